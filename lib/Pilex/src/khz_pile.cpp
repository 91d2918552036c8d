// The anti-slide pile with its anchors: item file, result names, anchor
// positions and the anchor design on the pile's own anchors and layers.
#include <algorithm>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/wallio.h"
#include "pilex/khz_models.h"

using murus::io::Reader;
using murus::io::Writer;

// ---------------------------------------------------------------- pile base

CKHZ_ZhuangBase::CKHZ_ZhuangBase() {
  m_nBiaoZhun = 0;
  // The anchors are designed by the 2013 edition of the slope code, in its safety-factor form.
  m_nGuiFanBan = 1;
  // These texts have the form of the headings the calculations print, including the two spaces
  // after the colon, so a change of the headings in JiSuan or PeiJin has to be matched here.
  AddExcerpt("第 1 种情况:  滑坡推力作用情况", "(二) 桩身配筋计算");
  AddExcerpt("第 2 种情况:  库仑土压力(一般情况)", "(二) 桩身配筋计算");
}

int CKHZ_ZhuangBase::Is_HNT_GangJin() { return m_nType == 16 || m_nType == 19 || m_nType == 22; }

int CKHZ_ZhuangBase::Out_TiaoJian_FuJia(FILE* fp) {
  if (!fp) return 0;
  fprintf_stored(fp, "    横坡角以上填土的土摩阻力(kPa): %.2f\n", m_fMoZuLi_Shang);
  fprintf_stored(fp, "    横坡角以下填土的土摩阻力(kPa): %.2f\n", m_fMoZuLi_Xia);
  return 1;
}

// ---------------------------------------------------------------- anti-slide pile

CKHZ_PinwallZhuang::CKHZ_PinwallZhuang() {
  m_nType = KHZ_PINWALLZHUANG;
  // Defaults go into all layer slots, not just those in use, so that raising the layer count finds
  // usable values. The last six fills match what ReadOwn puts into layers from older files, apart
  // from the friction arrays being set earlier in the list.
  std::fill(std::begin(m_fTuCengHou), std::end(m_fTuCengHou), 50.0f);
  std::fill(std::begin(m_fTuCengGama), std::end(m_fTuCengGama), 18.0f);
  std::fill(std::begin(m_fFai), std::end(m_fFai), 15.0f);
  std::fill(std::begin(m_fMoZuLi), std::end(m_fMoZuLi), 120.0f);
  std::fill(std::begin(m_fM), std::end(m_fM), 10.0f);
  std::fill(std::begin(m_fC), std::end(m_fC), 10.0f);
  std::fill(std::begin(m_fK), std::end(m_fK), 10.0f);
  std::fill(std::begin(m_fTuCengBaoLiu1), std::end(m_fTuCengBaoLiu1), 10.0f);
  std::fill(std::begin(m_fBeiDongXiShu), std::end(m_fBeiDongXiShu), 1.0f);
  std::fill(std::begin(m_nTuCengBaoLiu), std::end(m_nTuCengBaoLiu), 0);
  std::fill(std::begin(m_fTuCengBaoLiu2), std::end(m_fTuCengBaoLiu2), 20.0f);
  // The calculator works on this object's own anchors and settings, so it has to be tied to them
  // as soon as the object exists.
  Bind();
}

// The base part is copied by its own constructor and the rest by the assignment, which also ties
// the calculator to this copy's anchors.
CKHZ_PinwallZhuang::CKHZ_PinwallZhuang(const CKHZ_PinwallZhuang& o) : CKHZ_ZhuangBase(o) {
  *this = o;
}

// Copies member by member, so a new field must be added here by hand. The calculation runs on
// copies of the item; a forgotten field would silently hold its default there while the item
// itself shows the right value.
CKHZ_PinwallZhuang& CKHZ_PinwallZhuang::operator=(const CKHZ_PinwallZhuang& o) {
  if (this == &o) return *this;
  CKHZ_ZhuangBase::operator=(o);
  m_fL = o.m_fL, m_fQianRu = o.m_fQianRu, m_nJieMian = o.m_nJieMian, m_fZhuangKuan = o.m_fZhuangKuan;
  m_fZhuangGao = o.m_fZhuangGao, m_fZhuangJing = o.m_fZhuangJing, m_fJianJu = o.m_fJianJu;
  m_fHuaTuHou = o.m_fHuaTuHou, m_fMaoSuoK = o.m_fMaoSuoK, m_nTuiLiFenBu = o.m_nTuiLiFenBu, m_fTuiLi = o.m_fTuiLi;
  m_fQianKangLi = o.m_fQianKangLi, m_fQ1Q2 = o.m_fQ1Q2, m_nTuCengNum = o.m_nTuCengNum;
  std::copy(std::begin(o.m_fTuCengHou), std::end(o.m_fTuCengHou), m_fTuCengHou);
  std::copy(std::begin(o.m_fTuCengGama), std::end(o.m_fTuCengGama), m_fTuCengGama);
  std::copy(std::begin(o.m_fFai), std::end(o.m_fFai), m_fFai);
  std::copy(std::begin(o.m_fMoZuLi), std::end(o.m_fMoZuLi), m_fMoZuLi);
  std::copy(std::begin(o.m_fM), std::end(o.m_fM), m_fM);
  std::copy(std::begin(o.m_fC), std::end(o.m_fC), m_fC);
  std::copy(std::begin(o.m_fK), std::end(o.m_fK), m_fK);
  std::copy(std::begin(o.m_fTuCengBaoLiu1), std::end(o.m_fTuCengBaoLiu1), m_fTuCengBaoLiu1);
  std::copy(std::begin(o.m_fBeiDongXiShu), std::end(o.m_fBeiDongXiShu), m_fBeiDongXiShu);
  std::copy(std::begin(o.m_nTuCengBaoLiu), std::end(o.m_nTuCengBaoLiu), m_nTuCengBaoLiu);
  std::copy(std::begin(o.m_fTuCengBaoLiu2), std::end(o.m_fTuCengBaoLiu2), m_fTuCengBaoLiu2);
  m_nFuTuBeiDong = o.m_nFuTuBeiDong, m_nCanKaoXianFuTu = o.m_nCanKaoXianFuTu, m_fFuTuGama = o.m_fFuTuGama;
  m_fFuTuGamaF = o.m_fFuTuGamaF, m_fFuTuC = o.m_fFuTuC, m_fFuTuFai = o.m_fFuTuFai, m_fFuTuXiShu = o.m_fFuTuXiShu;
  m_nZhuangDi = o.m_nZhuangDi, m_nFangFa = o.m_nFangFa, m_fA1 = o.m_fA1, m_fA = o.m_fA, m_nJunYun = o.m_nJunYun;
  m_nZhuangHNT = o.m_nZhuangHNT, m_nZhuangZongJin = o.m_nZhuangZongJin, m_nZhuangGuJin = o.m_nZhuangGuJin;
  m_fGuJinJianJu = o.m_fGuJinJianJu, m_fLaQuJiao = o.m_fLaQuJiao, m_fYaLaBi = o.m_fYaLaBi;
  m_fZhuangBaoHu = o.m_fZhuangBaoHu, m_bMaoGanSheJi = o.m_bMaoGanSheJi, m_MaoGanCS = o.m_MaoGanCS;
  std::copy(std::begin(o.m_ZhiCheng), std::end(o.m_ZhiCheng), m_ZhiCheng);
  std::copy(std::begin(o.m_MaoGan), std::end(o.m_MaoGan), m_MaoGan);
  m_nMaoGanNum = o.m_nMaoGanNum, m_MaoGanSheJi = o.m_MaoGanSheJi, m_nMaoGanGK = o.m_nMaoGanGK;
  Bind();  // the copied calculator would still point at the source's anchors
  return *this;
}

// Gives the calculator the anchor count, the anchors and the settings. The count is limited to the
// array's capacity. Bind has to be called again after the count changes or the object is copied,
// as ReadOwn, FillCalculator and the assignment do.
void CKHZ_PinwallZhuang::Bind() {
  m_MaoGanSheJi.SetData(std::clamp(m_nMaoGanNum, 0, kMaxMaoGan), m_MaoGan, &m_MaoGanCS);
}

// Gives the pile's outline as four corners, with the origin at the top of the right face and y
// upwards. x and y need room for four values. A section 2 m deep and 15 m long gives (-2, 0), (0,
// 0), (0, -15), (-2, -15). The two lower corners are also stored as the wall's base points.
int CKHZ_PinwallZhuang::GetQiangJiaoDian(float* x, float* y) {
  const float d = SectionDepth();
  x[0] = -d, y[0] = 0;
  x[1] = 0, y[1] = 0;
  x[2] = 0, y[2] = -m_fL;
  x[3] = -d, y[3] = -m_fL;
  m_fZhongX = x[2], m_fZhongY = y[2];
  m_fZhiX = x[3], m_fZhiY = y[3];
  return 4;
}

// Builds the list of result files from the item's name. The order is a contract: JiSuan asks for
// name 0 for the sketch and i + 1 for case i. The list is cleared first, so naming the item again
// does not double the entries.
int CKHZ_PinwallZhuang::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  ClearResults();
  const CString rtf = name + "_VAV" + ".RTF";
  const char* titles[4] = {"计算简图", "滑坡推力作用结果", "库仑土压力作用结果(一般情况)", "库仑土压力作用结果(地震情况)"};
  AddResult(titles[0], name + "_VAV_JT" + ".DXF", rtf);
  for (int i = 1; i < 4; ++i) AddResult(titles[i], CStringFormat("%s_VAV_JG%d.DXF", name.GetString(), i), rtf);
  // The anchor results are listed only if the design is switched on at this moment, so the name
  // has to be set again after the switch changes.
  if (m_bMaoGanSheJi == 1) AddResult("锚杆计算结果", name + "_VAV_JG4.DXF", name + "_KHZMG" + ".RTF");
  return 1;
}

CDTQ_Wall::ResultNames CKHZ_PinwallZhuang::Names() const { return {"_VAV_JT", "_VAV", "", "", ""}; }

// Copies spacing, stiffness and prestress of the anchors to the supports. The pile solution, the
// depth check and the force table read spacing and stiffness from the supports, so an edited
// anchor has no effect on them until this has run.
void CKHZ_PinwallZhuang::SyncZhiCheng() {
  for (int i = 0; i < kMaxMaoGan; ++i) {
    m_ZhiCheng[i].m_fJianJu = m_MaoGan[i].m_fShuJianJu;
    m_ZhiCheng[i].m_fGangDu = m_MaoGan[i].m_fShuiPingGangDu;
    m_ZhiCheng[i].m_fYuJiaLi = m_MaoGan[i].m_fYuJiaLi;
  }
}

// Writes the pile's part of the item file in the order ReadOwn takes it. Both counts are limited
// first, so the number in the file agrees with the records that follow.
void CKHZ_PinwallZhuang::WriteOwn(Writer& w) {
  m_nMaoGanNum = std::clamp(m_nMaoGanNum, 0, kMaxMaoGan);
  m_nTuCengNum = std::clamp(m_nTuCengNum, 0, kMaxCeng);
  // The constant at the end of this line, like the 1 after the cable stiffness, the 2 in the
  // anchor line and the closing 1 of the last line, tells ReadOwn which layout follows. They must
  // change together with the reader.
  w.Line("%f,%f,%f,%f,%f,%f,%d,%f,%d,%d,%d\n", m_fL, m_fQianRu, m_fZhuangKuan, m_fZhuangGao, m_fJianJu, m_fZhuangJing,
         m_nJieMian, m_fHuaTuHou, m_nFuTuBeiDong, m_nCanKaoXianFuTu, 2);
  w.Line("%f,%f,%f,%f,%f\n", m_fFuTuGama, m_fFuTuC, m_fFuTuFai, m_fFuTuXiShu, m_fFuTuGamaF);
  w.Line("%d,%d,%d,%f,%f,%f,%d\n", m_nTuCengNum, m_nZhuangDi, m_nFangFa, m_fA1, m_fA, m_fMaoSuoK, 1);
  w.Line("%d,%d,%d\n", m_nMaoGanNum, 2, m_nMaoGanGK);
  w.Line("##锚杆设计相关参数---begin\n");
  w.Line("%.3f,%.3f\n", m_fMoZuLi_Shang, m_fMoZuLi_Xia);
  m_MaoGanCS.SaveData(w.File());
  for (int i = 0; i < m_nMaoGanNum; ++i) m_MaoGan[i].SaveData(w.File());
  w.Line("##锚杆设计相关参数---end\n");
  w.Line("%d,%f,%f,%f\n", m_nTuiLiFenBu, m_fTuiLi, m_fQianKangLi, m_fQ1Q2);
  for (int i = 0; i < m_nTuCengNum; ++i)
    w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f\n", m_fTuCengHou[i], m_fTuCengGama[i], m_fM[i], m_fC[i], m_fK[i], m_fFai[i],
           m_fMoZuLi[i], m_fTuCengBaoLiu1[i], m_fBeiDongXiShu[i], m_nTuCengBaoLiu[i], m_fTuCengBaoLiu2[i]);
  w.Line("%d,%d,%d,%d,%f,%f,%f,%f,1\n", m_nJunYun, m_nZhuangHNT, m_nZhuangZongJin, m_nZhuangGuJin, m_fGuJinJianJu,
         m_fLaQuJiao, m_fYaLaBi, m_fZhuangBaoHu);
}

// Reads the pile's part of an item file, older layouts included. The local markers start at 0, so
// a line that ends before its marker counts as the oldest layout and the fields it lacks are
// derived or given defaults.
void CKHZ_PinwallZhuang::ReadOwn(Reader& r) {
  int cover = 0;
  r.Scan("%f,%f,%f,%f,%f,%f,%d,%f,%d,%d,%d", &m_fL, &m_fQianRu, &m_fZhuangKuan, &m_fZhuangGao, &m_fJianJu,
         &m_fZhuangJing, &m_nJieMian, &m_fHuaTuHou, &m_nFuTuBeiDong, &m_nCanKaoXianFuTu, &cover);
  if (cover > 0) {
    r.Scan("%f,%f,%f,%f,%f", &m_fFuTuGama, &m_fFuTuC, &m_fFuTuFai, &m_fFuTuXiShu, &m_fFuTuGamaF);
    // The first layout with cover had no weight for the part under water, so it is derived by
    // taking off the weight of water: 18 becomes 8.
    if (cover == 1) m_fFuTuGamaF = m_fFuTuGama - 10;
  }
  int withAnchors = 0;
  r.Scan("%d,%d,%d,%f,%f,%f,%d", &m_nTuCengNum, &m_nZhuangDi, &m_nFangFa, &m_fA1, &m_fA, &m_fMaoSuoK, &withAnchors);
  int block = 0;
  if (withAnchors == 1) {
    r.Scan("%d,%d,%d", &m_nMaoGanNum, &block, &m_nMaoGanGK);
    // A negative count or a case outside 0 to 2 marks the file as damaged. The case is later used
    // as an index into each anchor's forces.
    if (m_nMaoGanNum < 0 || m_nMaoGanGK < 0 || m_nMaoGanGK > 2) {
      r.MarkDamaged();
      return;
    }
    // The count in the file is kept beside the limited one, because all its records have to be
    // read to reach the lines after them. Those beyond capacity are loaded into a throwaway item.
    const int inFile = m_nMaoGanNum;
    m_nMaoGanNum = std::min(m_nMaoGanNum, kMaxMaoGan);
    if (block == 2) {
      r.Scan("%f,%f", &m_fMoZuLi_Shang, &m_fMoZuLi_Xia);
      if (!m_MaoGanCS.LoadData(r.File())) {
        r.MarkDamaged();
        return;
      }
    }
    if (!r.Holds(inFile)) return;
    for (int i = 0; i < inFile; ++i) {
      pilex::CJP_MaoGanItem surplus;
      pilex::CJP_MaoGanItem& a = i < kMaxMaoGan ? m_MaoGan[i] : surplus;
      if (!a.LoadData(r.File())) {
        r.MarkDamaged();
        return;
      }
      // Older anchor records lack these two values; they are set after LoadData so that they
      // override whatever it left there.
      if (block != 2) a.m_fFb = 2100.0f, a.m_nMaoGuZhiJing = 400;
      if (a.m_fShuiPingGangDu < 0.001f) a.m_fShuiPingGangDu = 0;
    }
  } else if (m_fMaoSuoK > 0.0001f) {
    // A file from before the anchors held one cable at the pile top as a stiffness.
    m_nMaoGanNum = 1;
    // The cable is placed 0.1 mm below the pile top, because IsDataValid refuses an anchor at a
    // depth of 0.00001 m or less.
    m_MaoGan[0].m_fShuJianJu = 0.0001f;
    m_MaoGan[0].m_fShuiPingGangDu = m_fMaoSuoK;
    // Input passes both the top spring and the supports, so the stiffness must be cleared here or
    // the cable would count twice.
    m_fMaoSuoK = 0;
  } else {
    m_nMaoGanNum = 0;
  }
  // The anchors are final at this point, whichever branch filled them, so the supports are brought
  // in line with them.
  SyncZhiCheng();
  r.Scan("%d,%f,%f,%f", &m_nTuiLiFenBu, &m_fTuiLi, &m_fQianKangLi, &m_fQ1Q2);
  if (m_nTuCengNum < 0) {
    r.MarkDamaged();
    return;
  }
  const int layers = m_nTuCengNum;
  m_nTuCengNum = std::min(m_nTuCengNum, kMaxCeng);
  for (int i = 0; i < m_nTuCengNum; ++i) {
    r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f", &m_fTuCengHou[i], &m_fTuCengGama[i], &m_fM[i], &m_fC[i], &m_fK[i],
           &m_fFai[i], &m_fMoZuLi[i], &m_fTuCengBaoLiu1[i], &m_fBeiDongXiShu[i], &m_nTuCengBaoLiu[i],
           &m_fTuCengBaoLiu2[i]);
    if (block != 2) {
      m_fFai[i] = 15, m_fMoZuLi[i] = 120, m_fTuCengBaoLiu1[i] = 10, m_fBeiDongXiShu[i] = 1;
      m_nTuCengBaoLiu[i] = 0, m_fTuCengBaoLiu2[i] = 20;
    }
  }
  // Layers beyond the pile's capacity are passed over, as far as the file holds them.
  r.Skip(static_cast<long long>(layers) - m_nTuCengNum);
  int grades = 0;
  r.Scan("%d,%d,%d,%d,%f,%f,%f,%f,%d", &m_nJunYun, &m_nZhuangHNT, &m_nZhuangZongJin, &m_nZhuangGuJin, &m_fGuJinJianJu,
         &m_fLaQuJiao, &m_fYaLaBi, &m_fZhuangBaoHu, &grades);
  // Older files hold list positions instead of grades: bar positions count from 0 and move up by
  // one, and concrete position 3 becomes 5 * 3 + 15 = 30.
  if (grades == 0) {
    ++m_nZhuangZongJin, ++m_nZhuangGuJin;
    m_nZhuangHNT = 5 * m_nZhuangHNT + 15;
  }
  Bind();
}

// ---------------------------------------------------------------- anchors

float CKHZ_PinwallZhuang::Get_MaoSuoH(int i) const {
  // The depth of anchor i is the sum of the spacings down to it: 2, 3 and 3 m put anchor 2 at 8 m.
  // An index past the last anchor gives the last one's depth, and a negative index gives 0.
  if (i < 0) return 0;
  if (i >= m_nMaoGanNum) i = m_nMaoGanNum - 1;
  i = std::min(i, kMaxMaoGan - 1);
  float h = m_ZhiCheng[0].m_fJianJu;
  for (int k = 1; k <= i; ++k) h += m_ZhiCheng[k].m_fJianJu;
  return h;
}

// Checks that the last anchor lies above the ground line and the first one below the pile top.
// Both are tested before returning, so the user sees all messages at once. With 10 m free, a last
// anchor at 9.9 m passes and one at 10 m does not. A pile without anchors is valid.
int CKHZ_PinwallZhuang::IsDataValid() const {
  if (m_nMaoGanNum <= 0) return 1;
  bool ok = true;
  if (!(Get_MaoSuoH(m_nMaoGanNum - 1) < m_fL - m_fQianRu - 0.00001f)) {
    tell_error(6, "有部分锚索位于地面或地面以下；");
    ok = false;
  }
  if (!(Get_MaoSuoH(0) > 0.00001f)) {
    tell_error(6, "有锚索位于桩顶或桩顶以上；");
    ok = false;
  }
  if (!ok) tell_error(6, "请检查并调整相应参数后重新计算!");
  return ok ? 1 : 0;
}

// Hands the pile's geometry and soil to the anchor calculator. It binds first, so that the anchor
// count is the present one.
void CKHZ_PinwallZhuang::FillCalculator() {
  Bind();
  pilex::CJP_MaoGanSheJi& c = m_MaoGanSheJi;
  c.m_nHeZaiGK = m_nMaoGanGK;
  c.m_fXuanBiGao = m_fL - m_fQianRu;
  c.m_fMaoGuShen = m_fQianRu;
  c.m_fGouJianKuan = SectionDepth();
  c.m_fPoJiao = m_fHengPoJiao;
  c.m_fMoZuLiShang = m_fMoZuLi_Shang;
  // The slope's height is the sum of the rises of its segments, limited to those the array can
  // hold.
  float rise = 0;
  for (int i = 0; i < std::clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) rise += m_PoXian[i].m_fDy;
  c.m_fPoMianGao = rise;
  const int n = std::clamp(m_nTuCengNum, 0, kMaxCeng);
  // The calculator's layer 0 is the fill behind the free part, with its own friction values, so
  // the pile's layer i becomes i + 1 and the count grows by one.
  c.m_TuCeng.m_nCengShu = n + 1;
  c.m_TuCeng.m_fCengHou[0] = m_fL - m_fQianRu;
  c.m_TuCeng.m_fCengMoZu[0] = m_fMoZuLi_Xia;
  c.m_TuCeng.m_fCengFai[0] = m_fTianTu_Fai;
  for (int i = 0; i < n; ++i) {
    c.m_TuCeng.m_fCengHou[i + 1] = m_fTuCengHou[i];
    c.m_TuCeng.m_fCengMoZu[i + 1] = m_fMoZuLi[i];
    c.m_TuCeng.m_fCengFai[i + 1] = m_fFai[i];
  }
}

// The calculator tells what stops its design; the pile's calculation goes on regardless.
int CKHZ_PinwallZhuang::MaoGanSheJi() {
  // The calculator has to be filled anew before the design, since pile, soil or anchor count may
  // have changed since the last one.
  FillCalculator();
  m_MaoGanSheJi.SheJi(0);
  return 1;
}

// The redesign of the anchor dialog: the pile as the last design took it, the case and the
// failure angle the engineer has now.
int CKHZ_PinwallZhuang::Cal_RepMaoGan() {
  m_MaoGanSheJi.m_nHeZaiGK = m_nMaoGanGK;
  m_MaoGanSheJi.SheJi(1);
  return 1;
}

// The load factor is the one the settings last derived (their grid and the calculation derive it).
int CKHZ_PinwallZhuang::MaoGan_NeiLi() {
  // Takes the force of the one case chosen for the design, which Write_NeiLi stored during the
  // calculation. With a load factor of 1.3, a force of 200 gives a design force of 260.
  const int gk = std::clamp(m_nMaoGanGK, 0, 2);
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i)
    m_MaoGan[i].m_fSheJiLi = m_MaoGanCS.m_fXiShuQ * m_MaoGan[i].m_fNeiLi[gk];
  return 1;
}

// Like MaoGan_NeiLi, but for the worst of the first three cases instead of the chosen one. Forces
// of 150, 210 and 0 with a factor of 1.3 give 273; the 0 in the list keeps the design force from
// going negative.
int CKHZ_PinwallZhuang::MaoGan_NeiLi2() {
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    const float* f = m_MaoGan[i].m_fNeiLi;
    m_MaoGan[i].m_fSheJiLi = m_MaoGanCS.m_fXiShuQ * std::max({0.0f, f[0], f[1], f[2]});
  }
  return 1;
}

// Works on what the calculator already holds, without filling it again, so changes to the pile
// since the last design are not taken in.
int CKHZ_PinwallZhuang::Cal_MaoGanKt() {
  m_MaoGanSheJi.Cal_Kt();
  return 1;
}

// Passes on the calculator's own result, unlike the neighbouring calls, which return 1 whatever
// happens.
int CKHZ_PinwallZhuang::Cal_MaoGanXuanJin() { return m_MaoGanSheJi.Cal_XuanJin(); }

int CKHZ_PinwallZhuang::Cal_Soil_PoLJ() {
  m_MaoGanSheJi.Cal_PoLJ();
  return 1;
}
