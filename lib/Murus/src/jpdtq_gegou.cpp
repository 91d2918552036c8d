// The lattice anchored wall: its working grid, sections, springs, outline,
// layers, file block and input check.
#include "murus/jpdtq_gegou.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "codebook/material.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"

using murus::io::Clamp;

namespace {
constexpr float kRad = 3.1415927f / 180;
constexpr float kEps = 0.00001f;
constexpr int kLine = 290;

bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }
void Say(const char* text) { tell_error1(17, "%s", text); }
}  // namespace

// ReSet_Data runs last, because it derives the working grid from the input fields. After
// construction the grid matches the default inputs, so a query made before any file is read finds
// it filled.
CJPDTQ_GeGou::CJPDTQ_GeGou() {
  m_nType = 13;
  m_strKindTitle = "格构式锚杆挡墙";
  m_strKindTag = "jpgg";
  m_PeiJinCS.m_fAs = 50.0f;
  ReSet_Data();
}

// ---------------------------------------------------------------- working grid

int CJPDTQ_GeGou::ReSet_Data() {
  // Copies the inputs into the _JS working fields and derives the spans along the leaning face.
  // The grid is a snapshot: after a change of slope, height, beam count or anchor spacing it is
  // out of date until this runs again.
  const int R = Rows();
  m_fPoDu_JS = m_fPoDu;
  m_fQiangGao_JS = m_fQiangGao;
  m_fJianJu_JS[0] = m_fShuLiangJianJu;
  m_nPingLiangM1 = R - 1;
  m_nShuLiangM1 = Columns() - 1;
  const float beams[6] = {m_fShuLiangB, m_fShuLiangH, m_fPingLiangB, m_fPingLiangH, m_fZuoXuanL, m_fYouXuanL};
  std::copy(std::begin(beams), std::end(beams), m_fLiang_JS);
  m_fGamaLiang_JS = m_fGamaLiang;
  m_fZeta_JS = m_fZeta;
  m_bYiYuan_Shu = m_bYiYuan_Ping = 0;
  // Every horizontal beam carries one anchor row.
  m_nMaoGanNum = R;

  // Anchor spacings are entered as vertical distances, while the grid measures along the face, so
  // each is divided by the cosine of the lean. With a slope of 0.75 the cosine is 0.8, and a
  // spacing of 3 m becomes 3.75 m. The first spacing is the overhang above the top beam; the later
  // ones go to m_fJianJu_JS[1] onwards, since index 0 holds the spacing of the vertical beams.
  const float c = std::cos(std::atan(m_fPoDu_JS));
  float sum = 0;
  m_fShangL = 0;
  for (int k = 0; k < R; ++k) {
    const float d = m_MaoGan[k].m_fJianJu / c;
    if (k == 0)
      m_fShangL = d;
    else
      m_fJianJu_JS[k] = d;
    sum += d;
  }
  // The overhang below the lowest beam is what remains of the face. For a 10 m wall at slope 0.75
  // the face is 12.5 m long; rows at 2, 3 and 3 m use up 10 m, which leaves 2.5 m. Rows reaching
  // below the wall give a negative rest, which the next loop sets to zero.
  m_fXiaL = m_fQiangGao_JS / c - sum;

  // Overhangs shorter than 0.015 m count as absent. They are set to exactly zero here, so that
  // later tests and sums agree on which end spans exist.
  m_fWuCha = 0.015f;
  for (float* v : {&m_fShangL, &m_fXiaL, &m_fLiang_JS[4], &m_fLiang_JS[5]})
    if (*v < m_fWuCha) *v = 0;

  // m_fDuanL lists the existing spans from top to bottom without gaps. Its index therefore shifts
  // by one when there is no top overhang, and it can't be used as a beam number.
  std::fill(std::begin(m_fDuanL), std::end(m_fDuanL), 0.0f);
  int n = 0;
  if (m_fShangL >= m_fWuCha) m_fDuanL[n++] = m_fShangL;
  for (int k = 1; k < R; ++k) m_fDuanL[n++] = m_fJianJu_JS[k];
  if (m_fXiaL >= m_fWuCha) m_fDuanL[n++] = m_fXiaL;
  return 1;
}

// Two overhangs and the gaps between the vertical beams: four beams 3 m apart with 1 m on either
// side give 11 m.
float CJPDTQ_GeGou::Get_L_X() const {
  return m_fZuoXuanL + m_fYouXuanL + static_cast<float>(m_nShuLiangNum - 1) * m_fJianJu_JS[0];
}

float CJPDTQ_GeGou::Get_L_Y() const { return m_fQiangGao / std::cos(std::atan(m_fPoDu)); }

// Gives the length of element e, counted from 1 on a grid that includes the four edge lines.
// Horizontal elements come first, row by row, followed by the vertical ones, span by span. With 3
// horizontal and 4 vertical beams there are 25 horizontal elements, 5 to a row, then 24 vertical
// ones, 6 to a span. Element 32 is the seventh vertical one, so it opens the second span and gets
// m_fJianJu_JS[1].
float CJPDTQ_GeGou::JiSuan_Length(int e) const {
  const int C1 = m_nShuLiangNum + 1, C2 = m_nShuLiangNum + 2;
  const int Nh = (m_nPingLiangNum + 2) * C1, Nv = (m_nPingLiangNum + 1) * C2;
  if (e == 1 || (e % C1 == 1 && e < Nh)) return m_fZuoXuanL;
  if (e % C1 == 0 && e <= Nh) return m_fYouXuanL;
  if (e - Nh > 0 && e - Nh <= C2) return m_fShangL;
  if (e > Nh + Nv - C2) return m_fXiaL;
  if (e < Nh) return m_fJianJu_JS[0];
  const int q = (e - Nh) / C2;
  // The last element of a span divides evenly by C2 and would otherwise be counted to the next
  // span. In the example above element 37 gives q = 2 with no remainder and still belongs to span
  // 1.
  const int k = (e - Nh) % C2 == 0 ? q - 1 : q;
  return m_fJianJu_JS[std::clamp(k, 0, kMaxPingLiang)];
}

// Torsion constant of a solid rectangle by the usual approximation, in which b is the shorter
// side. The sides are not sorted here, so the caller has to pass them in that order. A section of
// 0.3 by 0.6 m gives about 0.00371 m⁴; a zero height gives 0 instead of a division by zero.
float CJPDTQ_GeGou::TorsionConstant(float b, float h) {
  if (std::fabs(h) < kEps) return 0;
  const float r = b / h;
  return b * b * b * h / 16 * (5.3333335f - 3.36f * r * (1 - b * b * b * b / (12 * h * h * h * h)));
}

int CJPDTQ_GeGou::GetMtrlPara(float& E, float& nu, float& G) const {
  E = nu = G = 0;
  Con_Prop p;
  get_rc_property(m_PeiJinCS.m_nHntDengJi, &p);
  E = p.Ec, nu = p.nu;
  G = E / (2 * (1 + nu));
  return 1;
}

// ---------------------------------------------------------------- springs and spacing text

int CJPDTQ_GeGou::Set_K_MG_TO_Model() {
  // Anchor rows count from 0 and springs from 1, hence the r - 1. One column uses just the left
  // spring, two use left and right, and from three columns on the middle spring serves the columns
  // in between.
  const int C = Columns();
  for (int r = 1; r <= Rows(); ++r) {
    const float K = m_MaoGan[r - 1].m_fKt;
    m_TanHuang_Zuo[r].m_fKt = K;
    if (C >= 2) m_TanHuang_You[r].m_fKt = K;
    if (C >= 3) m_TanHuang_Zhong[r].m_fKt = K;
  }
  return 1;
}

// Spreads the row springs over the grid nodes. Rows 0 and R + 1 are the top and bottom edge lines,
// which carry no anchors and so get zero stiffness. With four columns, nodes 1 and 4 take the left
// and right springs, nodes 2 and 3 the middle one.
int CJPDTQ_GeGou::Form_K_TanHuang() {
  const int R = Rows(), C = Columns();
  for (int j = 1; j <= C; ++j) m_fK_JieDian[NodeNo(0, j)] = m_fK_JieDian[NodeNo(R + 1, j)] = 0;
  for (int r = 1; r <= R; ++r) {
    if (C == 1) {
      m_fK_JieDian[NodeNo(r, 1)] = m_TanHuang_Zuo[r].m_fKt;
      continue;
    }
    m_fK_JieDian[NodeNo(r, 1)] = m_TanHuang_Zuo[r].m_fKt;
    m_fK_JieDian[NodeNo(r, C)] = m_TanHuang_You[r].m_fKt;
    for (int j = 2; j < C; ++j) m_fK_JieDian[NodeNo(r, j)] = m_TanHuang_Zhong[r].m_fKt;
  }
  return 1;
}

int CJPDTQ_GeGou::Form_JianjuArray(CArray<float, float>& values, CString text) {
  values.RemoveAll();
  std::string rest = text.str();
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string item = rest.substr(0, comma);
    rest = comma == std::string::npos ? std::string() : rest.substr(comma + 1);
    const size_t at = item.find('@');
    int count = 1;
    std::string value = item;
    if (at != std::string::npos) {
      const std::string head = item.substr(0, at);
      count = head.empty() ? 1 : std::atoi(head.c_str());
      value = item.substr(at + 1);
    }
    if (value.empty()) break;
    const float v = static_cast<float>(std::atof(value.c_str()));
    for (int i = 0; i < count && values.GetSize() < 1000; ++i) values.Add(v);
  }
  return 1;
}

int CJPDTQ_GeGou::IniData_FromZT() {
  // The spacings make a round trip through text with one decimal, so the working grid takes on the
  // rounded values: 3.12 comes back as 3.1. ReSet_Data restores the unrounded ones.
  std::string text;
  char item[64];
  for (int k = 1; k < Rows(); ++k) {
    std::snprintf(item, sizeof item, "%.1f,", m_fJianJu_JS[k]);
    text += item;
  }
  m_strJianJu = text;
  CArray<float, float> values;
  Form_JianjuArray(values, m_strJianJu);
  const int n = std::min(values.GetSize(), kMaxPingLiang);
  m_nPingLiangM1 = n;
  for (int k = 0; k < n; ++k) m_fJianJu_JS[k + 1] = values[k];
  return 1;
}

// ---------------------------------------------------------------- geometry queries

int CJPDTQ_GeGou::GetQiangJiaoDian(float* x, float* y) {
  // Corners run from the top of the face to the top of the back, the foot of the back and the foot
  // of the face. The back is set off by the beam height at right angles to the face: at slope 0.75
  // a 0.5 m beam puts its top corner at (0.4, -0.3).
  const float t = std::atan(m_fPoDu), c = std::cos(t), s = std::sin(t);
  const float h = m_fShuLiangH, n = m_fPoDu, H = m_fQiangGao;
  x[0] = 0, y[0] = 0;
  x[1] = h * c, y[1] = -h * s;
  x[2] = h * c - n * H, y[2] = -H - h * s;
  x[3] = -n * H, y[3] = -H;
  Record(x[2], y[2], x[3], y[3], x[2], y[2]);
  return 4;
}

int CJPDTQ_GeGou::Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) {
  if (m_nJinDaiZuoYong == 2) return 0;
  const int n = Clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  float z = 0;
  for (int k = 0; k < n; ++k) {
    const CJP_MaoGanItem& a = m_MaoGan[k];
    // Each row starts on the leaning face, so its x follows from its depth. The first point is the
    // end of the free length, the second the end of the bonded length.
    z += a.m_fJianJu;
    const float yk = -z, xk = yk * m_fPoDu_JS, al = a.m_fJiaoDu * kRad;
    x1[k] = xk + std::cos(al) * a.m_fZiYouL, y1[k] = yk - std::sin(al) * a.m_fZiYouL;
    x2[k] = x1[k] + std::cos(al) * a.m_fMaoGuL, y2[k] = y1[k] - std::sin(al) * a.m_fMaoGuL;
  }
  return n;
}

int CJPDTQ_GeGou::Get_YiYuan_Data(int& flange, int& one, float& n, float& s, float& b, float& w) {
  flange = m_bYiYuan_Shu, one = 1, n = m_fPoDu, s = m_fJianJu_JS[0], b = m_fYiYuanB_Shu, w = m_fShuLiangB;
  return 1;
}

// Counts the plate fields: the gaps between horizontal beams plus the two overhangs, less each
// overhang that is absent. Three beams without a lower overhang give 3.
int CJPDTQ_GeGou::Cal_BanType() {
  int n = m_nPingLiangM1 + 2;
  if (m_fShangL < m_fWuCha) --n;
  if (m_fXiaL < m_fWuCha) --n;
  return std::max(n, 0);
}

int CJPDTQ_GeGou::Get_Ban_Info() {
  m_Ban.m_nBanTypeNum = Clamp(Cal_BanType(), 1, CJPDTQ_Ban::kMaxTypes);
  for (int i = 0; i < m_Ban.m_nBanTypeNum; ++i) {
    m_Ban.m_BanType[i].m_nHou = m_Ban.m_BanType[0].m_nHou;
    m_Ban.m_BanType[i].m_fShiGao = m_Ban.m_BanType[0].m_fShiGao;
    m_Ban.m_BanType[i].m_fKuan = 1.0f;
  }
  return 1;
}

int CJPDTQ_GeGou::JPTuCengLayer_to_DTQTuCeng() {
  // Fills the wall's layer table from the slope's own layers. For rock, layer 0 is the rock over
  // the full wall height and the lower layers follow it; for soil, the upper layers are cut off at
  // the wall height.
  const float Hw = Get_H_Qiang_up();
  if (m_nBianPoType == JP_YANZHI) {
    CDTQ_TuCeng& t = m_TuCeng[0];
    t.m_fC = m_YanCeng.m_fC, t.m_fFai = m_YanCeng.m_fFai, t.m_fGama = m_YanCeng.m_fGama;
    t.m_fGamaF = m_YanCeng.m_fGama - 10, t.m_fHou = Hw;
    // The lower layers lie below the wall; they follow the rock so that no layer is left undefined.
    const int nd = std::min(Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng), kMaxTuCeng - 1);
    for (int i = 0; i < nd; ++i) {
      const CJP_TuCengLayer& l = m_TuCeng_Down[i];
      CDTQ_TuCeng& d = m_TuCeng[i + 1];
      d.m_fC = l.m_fC, d.m_fFai = l.m_fFai, d.m_fGama = l.m_fGama, d.m_fGamaF = l.m_fGamaF, d.m_fHou = l.m_fHou;
    }
    m_nTuCengNum = nd + 1;
  } else {
    const int nu = Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng);
    float z0 = 0;
    for (int k = 0; k < nu; ++k) {
      const CJP_TuCengLayer& l = m_TuCeng_Up[k];
      CDTQ_TuCeng& t = m_TuCeng[k];
      t.m_fC = l.m_fC, t.m_fFai = l.m_fFai, t.m_fGama = l.m_fGama, t.m_fGamaF = l.m_fGamaF;
      const float z = z0 + l.m_fHou;
      // The layer that reaches the wall's foot, or the last one of a table that ends too early, is
      // fitted to end exactly there. Layers of 3, 4 and 6 m behind an 8 m wall become 3, 4 and 1
      // m.
      if (z > Hw - kEps || k == nu - 1) {
        t.m_fHou = Hw - z0;
        m_nTuCengNum = k + 1;
        break;
      }
      t.m_fHou = l.m_fHou;
      z0 = z;
    }
  }
  m_fTianTu_C = m_TuCeng[0].m_fC, m_fTianTu_Fai = m_TuCeng[0].m_fFai;
  m_fTianTu_Gama = m_TuCeng[0].m_fGama, m_fTianTu_GamaF = m_TuCeng[0].m_fGamaF;
  CJP_TuCengLayer mean;
  GetAveParaTuCeng(10.0f, Clamp(m_nTuCengNum_Down, 1, kMaxJPTuCeng), m_TuCeng_Down, &mean);
  m_fDiJi_C = mean.m_fC, m_fDiJi_Fai = mean.m_fFai, m_fDiJi_Gama = mean.m_fGama, m_fDiJi_GamaF = mean.m_fGamaF;
  return 1;
}

int CJPDTQ_GeGou::OutJsContent(CRTF* rtf, int& n) {
  // n carries on the numbering of the base list. Without an rtf the lines are still counted, so a
  // caller gets the same n either way.
  CJPDTQ_Base::OutJsContent(rtf, n);
  auto line = [&](const char* fmt) {
    ++n;
    if (rtf) rtf->InsertText(fmt, n);
  };
  line("（%d）格构梁内力及位移计算\n");
  line("（%d）格构梁配筋及裂缝计算\n");
  if (m_Ban.m_bHaveBan) line("（%d）挡土板内力及配筋计算\n");
  if (m_bZTWD) line("（%d）整体稳定验算\n");
  line("（%d）锚杆（索）设计计算\n");
  return 1;
}

// ---------------------------------------------------------------- input check

int CJPDTQ_GeGou::CheckData() {
  // The building-slope checks end with their own verdict line when they fail.
  int ok = CJPDTQ_Base::CheckData();
  // The grid indexes fixed tables and divides by the section sizes.
  if (m_nPingLiangNum < 1 || m_nPingLiangNum > kMaxPingLiang) Say("注意：格构平梁数应在1～20之间！"), ok = 0;
  if (m_nShuLiangNum < 1) Say("注意：格构竖梁数至少为1！"), ok = 0;
  if (m_nShuLiangNum > MaxShuLiang(m_nPingLiangNum)) Say("注意：格构节点数超过600，请减少平梁数或竖梁数！"), ok = 0;
  // The comparisons are written as !(x > kEps) so that a value that is not a number fails as well.
  if (!(m_fQiangGao > kEps) || (m_nShuLiangNum > 1 && !(m_fShuLiangJianJu > kEps)) || !(m_fShuLiangB > kEps) ||
      !(m_fPingLiangB > kEps) || !(m_fShuLiangH > kEps) || !(m_fPingLiangH > kEps) || m_fZuoXuanL < 0 ||
      m_fYouXuanL < 0)
    Say("注意：墙高、竖梁间距及梁截面尺寸必须大于0！"), ok = 0;
  float sum = 0;
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) sum += m_MaoGan[i].m_fJianJu;
  if (sum > m_fQiangGao) Say("注意：锚杆(索)低于格构梁前坡线！"), ok = 0;
  if (m_Ban.m_bHaveBan && m_Ban.m_nBanMoXing != 1 && m_Ban.m_fDaJieLen - 0.5f * m_fShuLiangB > kEps)
    Say("注意：挡板搭接长度大于0.5倍的竖梁宽!"), ok = 0;
  // as is in millimetres and the beam heights in metres. A height equal to 2as fails too: with as
  // = 50 a beam 0.1 m high is refused.
  const float t = 2 * m_PeiJinCS.m_fAs;
  auto thin = [&](float h) { return 1000 * h < t || std::fabs(1000 * h - t) < 0.0001f; };
  if (thin(m_fShuLiangH)) Say("注意：竖梁高≤2as!"), ok = 0;
  if (thin(m_fPingLiangH)) Say("注意：平梁高≤2as!"), ok = 0;
  if (!ok) Say("数检失败：请检查输入数据！");
  return ok;
}

// ---------------------------------------------------------------- file block

int CJPDTQ_GeGou::SaveData(FILE* fp) {
  if (!fp) return 0;
  const int R = Rows();
  // The closing 2 is the version number. LoadData reads the reinforcement record when it is above
  // zero, so the value and the call below belong together.
  fprintf_exact(fp, "%f,%f,%d,%d,%f,%f,%f,%d\n", m_fPoDu, m_fQiangGao, R, m_nShuLiangNum, m_fShuLiangJianJu,
               m_fZuoXuanL, m_fYouXuanL, 2);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%d\n", m_fPingLiangB, m_fPingLiangH, m_fShuLiangB, m_fShuLiangH, m_fGamaLiang,
               m_fZeta, m_bTanXing);
  for (const CJP_GG_TanHuang* side : {m_TanHuang_Zuo, m_TanHuang_You, m_TanHuang_Zhong})
    for (int r = 1; r <= R; ++r) fprintf_exact(fp, "%d,%f\n", side[r].m_nValue, side[r].m_fKt);
  m_PeiJinCS.SaveData(fp);
  return std::ferror(fp) ? 0 : 1;
}

// The working grid is left to ReSet_Data: the file is read as it stands.
int CJPDTQ_GeGou::LoadData(FILE* fp) {
  if (!fp) return 0;
  char buf[kLine];
  int version = 0;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d,%d,%f,%f,%f,%d", &m_fPoDu, &m_fQiangGao, &m_nPingLiangNum, &m_nShuLiangNum,
          &m_fShuLiangJianJu, &m_fZuoXuanL, &m_fYouXuanL, &version);
  // The spring lines follow the beam count, and the grid's tables hold 20 beams each way.
  if (m_nPingLiangNum < 0 || m_nPingLiangNum > kMaxPingLiang || m_nShuLiangNum < 0 ||
      m_nShuLiangNum > MaxShuLiang(m_nPingLiangNum)) {
    tell_error(201, "格构式锚杆挡墙数据文件中的格构梁数超出范围，数据未读入！");
    return 0;
  }
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f,%d", &m_fPingLiangB, &m_fPingLiangH, &m_fShuLiangB, &m_fShuLiangH, &m_fGamaLiang,
          &m_fZeta, &m_bTanXing);
  // The sides come in the order in which SaveData writes them. A missing line ends the reading
  // with 0, and the fields read up to then keep their new values.
  for (CJP_GG_TanHuang* side : {m_TanHuang_Zuo, m_TanHuang_You, m_TanHuang_Zhong})
    for (int r = 1; r <= m_nPingLiangNum; ++r) {
      if (!Next(fp, buf)) return 0;
      vsscanf(buf, "%d,%f", &side[r].m_nValue, &side[r].m_fKt);
    }
  if (version > 0 && !m_PeiJinCS.LoadData(fp)) return 0;
  return 1;
}

