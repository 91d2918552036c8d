// Precast walls, combination by combination: thrust and outline from the equivalent cantilever,
// everything the precast element adds on its own.
// The two precast walls' calculations share these definitions without sharing a base: this
// file defines the cantilever's, and jisuan_prefab_fubi.cpp compiles it once more for the
// counterfort. PREFAB_CALC names the class being defined; each class's own operations stand
// under its switch.
#include "murus/jisuan_prefab.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "murus/materials.h"
#include "murus/slope_sections.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "rebarc/WallCheck.h"
#include "imaginary_back.h"
#include "wall_calc.h"

#ifdef MURUS_PREFAB_COUNTERFORT
#define PREFAB_CALC CDTQ_JiSuan_FuBi_ZP
#else
#define PREFAB_CALC CDTQ_JiSuan_XuanBi_ZP
#endif

namespace murus {
struct PrefabTwin {
  const char* tag;      // "_XBZP": book "<stem>_XBZP.TXT", drawings "<stem>_XBZP_TYL<n>.DXF"
  bool ribsInRankine;   // the rib joins the wall and displaces heel soil under Rankine pressure
  bool nationalTypesUser;  // under the national basis every converted load counts as user-entered
  bool wheelsProRata;      // a wheel partly inside the wedge's breadth counts by its share
  bool trackByType;        // the track width follows the vehicle type (else always 1.8 m)
  bool widthInRankine;     // standard-class loads take the wedge's breadth under Rankine pressure too
  bool rib;                // a precast element is a panel with one rib (else the panel alone)
  const char* ztwdTag;     // overall-stability drawing "<stem><tag><combination>.DXF"
  int ztwdSection;         // its section number in the book
  float crackFrom;         // lifting sections ask for a crack width above this moment (kN·m)
  bool columnOwnFactor = false;  // under Rankine the slabs' design takes the column at the traffic's factor
};
}  // namespace murus

namespace {
using namespace murus::calc;

const murus::PrefabTwin kXuanBi{"_XBZP", false, false, false, false, true, false, "_XB_ZP_ZTWD", 7, 0.00001f, false};
const murus::PrefabTwin kFuBi{"_FBZP", true, true, true, true, false, true, "_FB_ZP_ZTWD", 8, 1.0f, true};

const char* const kBookTitle[4] = {"荷载组合Ⅰ (车辆荷载+永久荷载)", "荷载组合Ⅳ (车辆荷载+永久荷载+车辆冲击力)",
                                   "荷载组合Ⅴ (吊装验算)", "荷载组合Ⅵ (永久荷载+地震力)"};
const char* const kDrawTitle[4] = {"(车辆荷载+永久荷载)", "(车辆荷载+永久荷载+车辆冲击力)", "(吊装验算)",
                                   "(永久荷载+地震力)"};

// The counterfort's calculation where this file is compiled for it, else none.
[[maybe_unused]] CDTQ_JiSuan_FuBi_ZP* AsCounterfort(CDTQ_JiSuan_XuanBi_ZP*) { return nullptr; }
[[maybe_unused]] CDTQ_JiSuan_FuBi_ZP* AsCounterfort(CDTQ_JiSuan_FuBi_ZP* j) { return j; }
// Where the toe slab's shear result lives: the counterfort shares one with its other sections.
[[maybe_unused]] int& ToeShear(CDTQ_JiSuan_XuanBi_ZP& j) { return j.m_nQiangZhiJian; }
[[maybe_unused]] int& ToeShear(CDTQ_JiSuan_FuBi_ZP& j) { return j.m_nJianOK; }

bool PlainStem(const std::string& s) {
  return !s.empty() && s.find_first_of("/\\:") == std::string::npos && s.find("..") == std::string::npos;
}

// The lifting diagrams under their caption, written whole to "<stem><tag>_TYL3.DXF".
void WriteLiftingDrawing(CBase_SGT& c, const std::string& stem, const char* tag, float y) {
  const char* title = "(吊装验算)";
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  // Centred by the title's stored length, two bytes to a Chinese character.
  c.Draw_Text(-(static_cast<float>(enc::Utf8ToGbk(title).size()) * 200) / 2, y, 500, 0, title);
  c.Pop_ENV();
  const std::string file = stem + tag + "_TYL3.DXF";
  if (PlainStem(stem) && VarnothScript_IsSafeDxfName(file.c_str())) {
    Murus_WriteDrawing(c, std::string(G_strWorkPath.GetString()) + file);
  }
  c.Close();
}

// A line whose symbols carry sub- and superscript marks, as the text book carries it: the book
// is turned into the item's rich text with the marks off, so the marks would stand there as
// characters; the letters stand plain, as in the section findings.
std::string PlainLetters(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string PlainLetters(const char* fmt, ...) {
  char buf[1000];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  std::string text;
  for (const RtfMarkupRun& r : RtfParseMarkup(buf)) text += r.paragraph ? std::string("\n") : r.text;
  return text;
}

}  // namespace

#ifdef MURUS_PREFAB_COUNTERFORT
PREFAB_CALC::PREFAB_CALC() : m_Twin(kFuBi) {}
#else
PREFAB_CALC::PREFAB_CALC() : m_Twin(kXuanBi) {}
#endif
PREFAB_CALC::~PREFAB_CALC() = default;

const char* PREFAB_CALC::NotYetCalculated(const CDTQ_XuanBi_ZP& m) const {
  // A wall checked without a part of its loads or resistance would pass on the unsafe
  // side, and a degenerate section has no statics: both are refused.
  if (!(m.m_fT > 0) || !(m.m_fHs > 0) || !(m.m_fH > m.m_fHs) || m.m_fB1 < 0 || m.m_fB2 < 0)
    return "装配式挡土墙：墙高、面板厚度或底板尺寸不合理。";
  if (const auto* f = dynamic_cast<const CDTQ_FuBi_ZP*>(&m)) {
    if (!(f->m_fHs2 > 0) || f->m_fHs2 > f->m_fHs + 0.00001f || !(f->m_fT1 > 0) || !(f->m_fBx > f->m_fT1))
      return "装配式扶壁式挡土墙：肋板高度、厚度或面板纵向长度不合理。";
    // Under Rankine pressure the rib takes its place in the soil block on the heel: a rib that
    // would displace all of it (it stands out beyond the heel) leaves a heel soil no fill can
    // have, so the wall is refused before any combination is calculated.
    if (m_Twin.ribsInRankine && m.m_nTuYaLiFangFa == 1) {
      float Wr, xr, yr, Ar;
      f->Get_LeiBan_G(Wr, xr, yr, Ar);
      const float gamma = m.m_fTianTu_Gama;
      if (!(m.m_fB2 * m.m_fHs * gamma - Ar * gamma > 0.00001f)) return "装配式扶壁式挡土墙：肋板不在墙踵填土之内，尺寸不合理。";
    }
  }
  const float B = m.Get_B_JiChu();
  if (m.m_nGouZaoXingShi == 1) {
    const float a = m.m_fJiDiJiao * kPi / 180;
    if (!(a >= 0 && a < kPi / 3) || !(m.m_fH - B * std::tan(a) > m.m_fHs + 0.00001f))
      return "装配式挡土墙：倾斜基底的倾角或墙趾处底板厚度不合理。";
  }
  if (m.m_nGouZaoXingShi == 2 &&
      (!(m.m_fHc > 0) || m.m_fBc < 0 || m.m_fM1 < 0 || m.m_fChiCaoJuZhi < 0 || !(m.m_fH - m.m_fHc > m.m_fHs + 0.00001f) ||
       m.m_fChiCaoJuZhi + 2 * m.m_fHc * m.m_fM1 + m.m_fBc > B + 0.00001f))
    return "装配式挡土墙：齿槽尺寸不合理或超出基础范围。";
  if (m.m_nTuYaLiFangFa != 0 && m.m_nTuYaLiFangFa != 1) return "装配式挡土墙：只能按库仑或朗金理论计算土压力。";
  if (m.m_bTuSun) return "装配式挡土墙：凸榫的计算尚未提供。";
  if (m.m_nPoXianNum != 1) return "装配式挡土墙：墙后只能有一段填土路面。";
  return nullptr;
}

std::unique_ptr<CDTQ_XuanBi> PREFAB_CALC::AsCantilever(const CDTQ_XuanBi_ZP& p) {
  auto c = std::make_unique<CDTQ_XuanBi>();
  static_cast<CDTQ_Base&>(*c) = static_cast<const CDTQ_Base&>(p);
  c->m_nType = DTQ_XUANBI;
  // The panel is the stem, the cast slab both toe and heel; toe and heel ends are as
  // thick as the slab at the toe. An inclined base rises toward the toe from the heel
  // point; a key hangs below a level base, whose underside is then the heel point.
  const float rise = p.m_nGouZaoXingShi == 1 ? p.Get_B_JiChu() * std::tan(p.m_fJiDiJiao * kPi / 180) : 0.0f;
  const float key = p.m_nGouZaoXingShi == 2 ? p.m_fHc : 0.0f;
  const float H = p.m_fH - rise - key, slab = H - p.m_fHs;
  c->m_fH = H, c->m_fB_Ding = p.m_fT, c->m_fMianPo = c->m_fBeiPo = 0, c->m_nJiaYe = 0;
  c->m_fJiDiPoLv = p.m_nGouZaoXingShi == 1 ? std::tan(p.m_fJiDiJiao * kPi / 180) : 0.0f;
  c->m_nJiDiKuanDu = 1;  // the base is checked over its horizontal width under the vertical forces
  c->m_fDL = p.m_fB1, c->m_fDL1 = p.m_fB2, c->m_fDH = c->m_fDH0 = c->m_fDH1 = c->m_fDH2 = slab;
  c->m_fGama_HNT = p.m_fGamaHNT;
  // The precast walls carry no water, no toe soil and no key in their statics.
  c->m_fMaiShen = 0, c->m_bTuSun = 0, c->m_nJiChuLeiXing = 0, c->m_nJiSuanMuBiao = 0;
  // The precast types take no added forces (the model's sums give none for them): a file that
  // still carries some must not have them counted by the cantilever's statics.
  c->m_nWaiLiNum = 0, c->m_nWaiLiFenBuNum = 0;
  c->m_nBiaoZhun = BZ_TONGYONG;
  return c;
}

int PREFAB_CALC::Get_JiSuanCanShu(CDTQ_XuanBi_ZP* m, float& A, float& W, float& Xw, float& Yw, float& A2,
                                   float& W2, float& X2, float& Y2, float& xHeel, float& yHeel, float& xToe,
                                   float& yToe) {
  A = W = Xw = Yw = A2 = W2 = X2 = Y2 = xHeel = yHeel = xToe = yToe = 0;
  if (!m) return 0;
  float x[20], y[20];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 0, 20);
  if (n < 10) return 0;
  m->GetQiangJiHeCanShu(A, Xw, Yw);
  A = std::fabs(A);
  W = A * m->m_fGamaHNT;
  xHeel = x[4], yHeel = y[4], xToe = x[9], yToe = y[9];
  return 1;
}

int PREFAB_CALC::Cal_TuYaLi(int k, float) {
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m) return 0;
  // The equivalent cantilever has no haunch: the surcharge presses on the slab's heel alone.
  // The book shows the combination's surcharge as converted before the thrust it raises, and
  // the thrust under the height it is found over.
  return ImaginaryBackThrust(*this, k, m, "朗金主动", m->m_fDL1, true);
}

int PREFAB_CALC::Set_XiShu(int k) {
  CDTQ_XuanBi_ZP& m = *m_pWall;
  const float* o = m.m_Option.m_fValue;
  const bool municipal = m.m_nGuiFanYiJu == 1, seismic = k == 3;
  m.m_nBiaoZhun = municipal ? BZ_GONGLU : BZ_TONGYONG;
  m_nHunNingTu = municipal ? m.m_nHNT_GL : m.m_nHNT_GB;
  m_nZongJin = municipal ? m.m_nZongJin_GL : m.m_nZongJin_GB;
  m_nFuJin = m.m_nGuJin;
  m.m_nHuanJing = seismic ? 2 : 0;
  m_fKc = seismic ? o[4] : o[0];
  m_fK0 = seismic ? o[5] : o[1];
  m_fPianXin_JieMian = seismic && !municipal ? o[6] : o[3];
  static const float kByChoice[4] = {0.33333334f, 0.25f, 0.2f, 0.16666667f};
  if (seismic) m_fERatio = kByChoice[std::clamp(m.m_nKZ_PianXin, 0, 3)];
  else if (municipal) m_fERatio = m.m_nDiJiTuLeiXing == 0 ? 0.16666667f : m.m_nDiJiTuLeiXing == 1 ? 0.2f : 0.25f;
  else m_fERatio = o[2];
  m_fTiGao_Ya = seismic ? o[7] : 1, m_fTiGao_La = seismic ? o[8] : 1, m_fTiGao_Jian = seismic ? o[9] : 1;
  m_fKBearing = seismic ? m.m_fKZ_TiGao : 1;
  m_fPianXin_JiDi = m_fERatio;
  m_fTiGao_QiangZhi = m_fTiGao_QiangZhong = m_fTiGao_PingJun = m_fKBearing;
  // The converted loads of the first segment as this combination takes them; they stay in the model.
  CPoMianXianDuan& s = m.m_PoXian[0];
  const bool rankine = m.m_nTuYaLiFangFa == 1;
  for (int j = 0; j < std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
    CHuanSuanTuZhu& t = s.m_TuZhu[j];
    t.m_nBaoLiuInt = municipal && rankine && t.m_nGongLu >= 0 && t.m_nGongLu < 4;
    if (m_Twin.nationalTypesUser && !municipal) t.m_nGongLu = 4;
  }
  s.m_RenQun.m_nBaoLiuInt = municipal && rankine;
  const CDTQ_HeZaiZuHe& z = m.m_ZuHe[k];
  auto f = [&](int i) { return z.m_fFenXiang[std::clamp(i, 0, CDTQ_HeZaiZuHe::kItems - 1)]; };
  auto freq = [&](int i) { return z.m_aXiShu1[std::clamp(i, 0, CDTQ_HeZaiZuHe::kItems - 1)]; };
  m_fGammaG1 = m_fGammaG2 = m_fGammaE = m_fGammaS = m_fGammaQ = m_fPsiQ = m_fGammaI = m_fGammaEQE = 1;
  m_fPsi = z.m_fZuHeXiShu;
  m_fGammaE = f(0), m_fGammaG1 = f(1), m_fGammaG2 = f(2), m_fGammaS = f(3);
  if (rankine) {
    const int q = m.m_bZuHe1_CheLiang ? 4 : 5;
    if (k == 0) m_fGammaQ = f(q), m_fPsiQ = freq(q);
    if (k == 1) m_fGammaQ = f(4), m_fPsiQ = freq(4), m_fGammaI = f(5);
    if (k == 3) m_fGammaEQE = f(4), m_fGammaEQ = f(5);
  } else {
    if (k == 1) m_fGammaI = f(4);
    if (k == 3) m_fGammaEQ = f(4);
  }
  if (m_Twin.nationalTypesUser && k != 1) m_fGammaI = 0;
  // The wall's active-pressure increase raises every engine's thrust alike.
  m_TuYaLi.m_fZengDaXiShu = m_TuYaLi2.m_fZengDaXiShu = m_TuYaLi_XiaQiang.m_fZengDaXiShu = m.m_fZhuDongZengDa;
  m_TuYaLi_LangKen.m_fFenXiangXiShu = m.m_fZhuDongZengDa;
  // The checks of the equivalent cantilever take every action at its characteristic value.
  m_bZH_QiangZhong = m_bZH_TianTu = m_bZH_TuYaLi = m_bZH_CheLiang = m_bZH_DiZhen = 1;
  m_bZH_FuLi = m_bZH_ShuiYaLi = 0;
  m_fFX_TuYaLi = m_fFX_ShuiYaLi = m_fFX_FuLi = m_fFX_DiZhen = 1;
  return 1;
}

int PREFAB_CALC::Reset_h0_bDiZheng(int k, CDTQ_Base* m, float H, float x0, float y0, float, int lower) {
  if (!m || m->m_nPoXianNum < 1) return 1;
  CPoMianXianDuan& s = m->m_PoXian[0];
  for (int i = 1; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) m->m_PoXian[i].m_nTuZhuNum = 0;
  if (k == 0 && m_pWall && !m_pWall->m_bZuHe1_CheLiang) {
    // The crowd stands on the road as a soil layer of its own weight.
    s.SetRenQunHeZai(m->m_fTianTu_Gama);
    Line(m_pFile, "   人群荷载换算土柱高h0 = %.3fm\n", s.m_RenQun.m_fH0);
    s.m_TuZhu[0] = s.m_RenQun;
    s.m_TuZhu[0].m_nLeiXing = 0;
    s.m_nTuZhuNum = 1;
  } else if (k != 0 && k != 1) {
    s.m_nTuZhuNum = 0;
  } else {
    // The lower part of a broken back has its own conversion (the thrust of these walls never
    // asks for it).
    const int highway = m_pWall && m_pWall->m_nBiaoZhun != BZ_TONGYONG;
    if (lower) Cal_h0_GongLu_XiaQiang(highway, m, H, x0, y0);
    else Cal_h0_GongLu(highway, m, H, x0, y0);
  }
  return 1;
}

namespace {
using Wheel = CDTQ_JiSuan::QiCheHeZai;
const Wheel kHighway[10] = {{0, 0.3f, 15}, {1.8f, 0.3f, 15}, {0, 0.6f, 60}, {1.8f, 0.6f, 60}, {0, 0.6f, 60},
                            {1.8f, 0.6f, 60}, {0, 0.6f, 70}, {1.8f, 0.6f, 70}, {0, 0.6f, 70}, {1.8f, 0.6f, 70}};
const Wheel kCityA[10] = {{0, 0.25f, 30}, {1.8f, 0.25f, 30}, {0, 0.6f, 70},  {1.8f, 0.6f, 70},  {0, 0.6f, 70},
                          {1.8f, 0.6f, 70}, {0, 0.6f, 100}, {1.8f, 0.6f, 100}, {0, 0.6f, 80}, {1.8f, 0.6f, 80}};
const Wheel kCityB[6] = {{0, 0.25f, 30}, {1.8f, 0.25f, 30}, {0, 0.6f, 60}, {1.8f, 0.6f, 60}, {0, 0.6f, 60},
                         {1.8f, 0.6f, 60}};
}  // namespace

float PREFAB_CALC::Get_SigmaG(int type, const QiCheHeZai* wheels, int n, float b, float c, float B0,
                                        float roadbed, FILE*) {
  const float w = !m_Twin.trackByType || type < 4 ? 1.8f : type == 4 ? 2.5f : 2.7f;
  const float s = type < 2 ? 0.5f : 0.6f;
  const float g = (roadbed - 2 * b + 2 * c + 0.6f) / (2 * c + w + 0.6f);
  const int N = static_cast<int>(std::floor(g));
  const bool half = g - N > 0.00001f;
  Line(m_pFile, "           路基面总宽= %.3f(m), 路肩宽=%.3f(m) 安全距离=%.3f(m)\n", roadbed, b - s, s);
  Line(m_pFile, "           单车车辆外侧车轮中心到车辆边缘距离= %.3f(m), 车与车之间距离=%.3f(m)\n", c, 0.6);
  if (half) Line(m_pFile, "           经计算得，路面上横向可排列此种车辆 %.1f列\n", N + 0.5);
  else Line(m_pFile, "           经计算得，路面上横向可排列此种车辆 %d列\n", N);
  Line(m_pFile, "           布置宽度= %.3f(m)\n", B0);
  Line(m_pFile, "           布置宽度范围内车轮及轮重列表:\n");
  auto head = [&] {
    Line(m_pFile, "                      中点距               全部      破裂体\n");
    Line(m_pFile, "               轮号  路边距离(m)  轮宽(m)  轮压(kN) 上轮压(kN)\n");
  };
  float SG = 0;
  auto count = [&](float r, int j) {
    const Wheel& q = wheels[j];
    const float u = r + q.offset, left = u - q.width / 2;
    float P = 0;
    if (u + q.width / 2 < B0) P = q.load;
    else if (m_Twin.wheelsProRata && left < B0 && q.width > 0) P = q.load * (B0 - left) / q.width;
    SG += P;
    Line(m_pFile, "               %02d  %10.3f %10.3f %10.3f %10.3f\n", j + 1, u, q.width, q.load, P);
  };
  float r = b;
  for (int i = 1; i <= N && r <= B0 + 0.5f; ++i, r += w + 2 * c + 0.6f) {
    Line(m_pFile, "             第%d列车:\n", i);
    head();
    for (int j = 0; j < n; ++j) count(r, j);
  }
  if (half && r <= B0 + 0.5f) {
    // Half a vehicle: one wheel of every axle.
    Line(m_pFile, "             最后半列车:\n");
    head();
    for (int j = 0; j < n; j += 2) count(r, j);
  }
  return SG;
}

float PREFAB_CALC::Get_h0(CDTQ_Base* m, CHuanSuanTuZhu* t, float B0, float roadbed, float z, FILE*) {
  const int T = t->m_nGongLu;
  const Wheel* wheels = T == 0 || T == 1 ? kHighway : T == 2 ? kCityA : T == 3 ? kCityB : nullptr;
  const int n = T == 3 ? 6 : 10;
  const float s = T < 2 ? 0.5f : 0.6f;
  const float SG = wheels ? Get_SigmaG(T, wheels, n, t->m_fJuLi + s, 0.35f, B0, roadbed, m_pFile) : 0;
  const float spread = 2 * z * std::tan(0.5235987901687622f);
  float L0 = 10;
  if (T == 0 || T == 1) L0 = std::min(13 + spread, 20.0f);
  else if (T == 2) L0 = std::min(18.2f + spread, 25.0f);
  else if (T == 3) L0 = std::min(5.05f + spread, m->m_fFenDuanChang > 10 ? 15.0f : 10.0f);
  const float h0 = B0 >= 0.0001f ? SG / B0 / L0 / Safe(m->m_fTianTu_Gama) : 0;
  Line(m_pFile, "           布置宽度B0=%.3f(m) 分布长度L0=%.3f(m) 荷载值SG=%.3f(kN)\n", B0, L0, SG);
  Line(m_pFile, "           换算土柱高度 h0 = %.3f(m)\n", h0);
  return h0;
}

int PREFAB_CALC::Cal_h0_GongLu_XiaQiang(int code, CDTQ_Base* m, float H, float x0, float y0) {
  if (!m_pWall || m_pWall->m_nBiaoZhun != BZ_GONGLU || m_pWall->m_nTuYaLiFangFa == 1) return 0;
  return CDTQ_JiSuan::Cal_h0_GongLu_XiaQiang(code, m, H, x0, y0);
}

int PREFAB_CALC::Cal_h0_GongLu(int highway, CDTQ_Base* m, float Hc, float x0, float y0) {
  if (!m) return 0;
  // The wedge that the traffic loads is the one the unloaded fill would form.
  CDTQ_Base bare(*m);
  for (int i = 0; i < std::clamp(bare.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
    for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) bare.m_PoXian[i].m_TuZhu[j].m_fH0 = 0;
  const bool rankine = m_pWall && m_pWall->m_nTuYaLiFangFa == 1;
  const float phi = m->m_fTianTu_Fai * kPi / 180;
  float theta0 = kPi / 4 - phi * 0.5f;
  if (!rankine) {
    const float delta = m_pWall ? m_pWall->m_fQiangBei_Delta * kPi / 180 : 0;
    CMurusTuYaLi_DCT one, two;
    float t1 = 0, R = 0;
    one.Js_TuYaLi1(&bare, Hc, 0, 0, 0, delta, t1, R);
    theta0 = t1;
    if (delta > 0.034906585f) {
      float t2 = 0, t1b = 0;
      two.Js_TuYaLi2(&bare, Hc, 0, 0, t2, t1b, R);
      if (t2 < 0.00001f) theta0 = t1b;
    }
    Line(m_pFile, "      无荷载时的破裂角 = %.3f(度)\n", theta0 * 180 / kPi);
  }
  float rx = 0, ry = 0;
  const int hit = GetJiaoDian_LineSection_PoMianXian(&bare, x0, y0, theta0, rx, ry);
  float sx, sy;
  m->GetPoXianStart(sx, sy);
  const float B2 = m_pWall ? m_pWall->m_fB2 : 0;
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    CPoMianXianDuan& seg = m->m_PoXian[i];
    const float ex = sx + seg.m_fDx, ey = sy + seg.m_fDy, angle = std::atan2(ey - sy, ex - sx);
    const float Lfull = std::hypot(ex - sx, ey - sy);
    float Lseg = Lfull, Leff = i + 1 == hit ? std::hypot(rx - sx, ry - sy) : Lfull;
    // Rankine's wedge starts over the heel's end.
    if (rankine) Lseg = Leff = Lfull - B2;
    for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      CHuanSuanTuZhu& t = seg.m_TuZhu[j];
      const bool standard = t.m_nGongLu >= 0 && t.m_nGongLu < 4;
      if (standard && (!rankine || m_Twin.widthInRankine)) t.m_fB0 = Leff;
      const float c = m_Twin.widthInRankine || !rankine ? t.m_fB0 / 2 + t.m_fJuLi : t.m_fB0 - Leff / 2;
      const float z = Hc / 2 + (sy + c * std::sin(angle));
      if (highway && standard) {
        Line(m_pFile, "        %s\n", G_strHeZi_ShiZheng[t.m_nGongLu]);
        t.m_fH0 = Get_h0(m, &t, Leff, Lseg, z, m_pFile);
        t.m_fB0 = Lfull;
      }
    }
    sx = ex, sy = ey;
  }
  return 1;
}

int PREFAB_CALC::Get_Force_DiZhen(CDTQ_XuanBi_ZP* m, float h, float& Fh, float& Fv, float& Xc, float& Yc) {
  Fh = Fv = Xc = Yc = 0;
  if (m_nZuHe != 3 || !m) return 1;
  // Above a cut the soil on the heel down to the cut shakes with the part of the wall above it:
  // it lies inside the imaginary back whose thrust the part carries.
  const float keep[3] = {m_fWSoil, m_fXSoil, m_fYSoil};
  if (h > 0) m_fWSoil = m->Get_Wtu_Hi(h, m_fXSoil, m_fYSoil);
  const std::unique_ptr<CDTQ_Wall> copy(m->NewCopy());
  auto* c = static_cast<CDTQ_XuanBi_ZP*>(copy.get());
  if (h > 0) {
    // The panel above a level cut.
    c->m_fH = c->m_fHs = h, c->m_fB1 = c->m_fB2 = 0, c->m_nGouZaoXingShi = 0, c->m_bTuSun = 0;
    c->m_fHc = c->m_fBc = c->m_fM1 = c->m_fChiCaoJuZhi = c->m_fJiDiJiao = 0;
  }
  float A, W, xw, yw, A2, W2, x2, y2, a, bb, cc, dd;
  Get_JiSuanCanShu(c, A, W, xw, yw, A2, W2, x2, y2, a, bb, cc, dd);
  const float G = std::max(W + W2 + m_fWSoil, 0.00001f);
  Xc = (m_fWSoil * m_fXSoil + W2 * x2 + W * xw) / G;
  Yc = (m_fWSoil * m_fYSoil + W2 * y2 + W * yw) / G;
  // The force is the seismic set's plain product whatever the code: the intensity's coefficient,
  // distributed over the height of the whole precast wall, from the key's or the sloped base's
  // lowest point, as every wall distributes over its own height.
  c->m_nBiaoZhun = BZ_TONGYONG;
  float t[4];
  Fh = SeismicForce(*c, m->m_fH, m->m_fH, Yc, G, t);
  if (m->m_nDiZhenKaiGuan)
    tell_error1(1,
                "Gi = W+Wjc+Wtu+m_Wtu_Tmp = %.3f+%.3f+%.3f+%.3f = %.3f, hi = %.3f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                "%.3f×%.3f×%.3f×%.3f×%.3f×%.3f = %.3f",
                W, W2, m_fWSoil, 0.0f, G, m->m_fH + Yc, t[0], t[1], t[2], t[3], G, c->m_fDiZhenTiaoZheng, Fh);
  m_fWSoil = keep[0], m_fXSoil = keep[1], m_fYSoil = keep[2];
  if (!m_Twin.rib && Fh < 0.00001f) Fh = 0;
  return 1;
}

int PREFAB_CALC::Get_Force_Shui(CDTQ_XuanBi_ZP* m, float& faceX, float& faceY, float& faceXc, float& faceYc,
                                float& backX, float& backY, float& backXc, float& backYc, float& baseX, float& baseY,
                                float& baseXc, float& baseYc) {
  faceX = faceY = faceXc = faceYc = backX = backY = backXc = backYc = baseX = baseY = baseXc = baseYc = 0;
  if (!m) return 0;
  float x[21], y[21];
  const int n = std::clamp(m->GetQiangJiaoDian(x, y), 7, 20);
  // The outline closed on its first point: the face side runs from the key's last corner round
  // the toe and up the face.
  x[n] = x[0], y[n] = y[0];
  const float df = murus::ShuiWei_Wai(*m), db = murus::ShuiWei_Nei(*m);
  Get_PxPyXpYp(n + 1 - 6, x + 6, y + 6, df, 1.0f, faceX, faceY, faceXc, faceYc);
  Get_PxPyXpYp(5, x + 1, y + 1, db, 1.0f, backX, backY, backXc, backYc);
  Get_PxPyXpYp_JiChu(2, x + 5, y + 5, 0, df, db, m->m_fFuLiXiShu, baseX, baseY, baseXc, baseYc);
  return 1;
}

int PREFAB_CALC::Get_M_ChongJi(float& M, float& F, float& arm) {
  M = F = arm = 0;
  if (m_nZuHe != 1 || !m_pWall) return 1;
  CDTQ_XuanBi_ZP& w = *m_pWall;
  // Levers above the toe point, which an inclined base or a key raises above the heel point.
  float x[20], y[20];
  w.GetQiangJiaoDian(x, y);
  for (int i = 0; i < std::clamp(w.m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi); ++i)
    F += w.m_fChongJiP[i], M += w.m_fChongJiP[i] * (w.m_fChongJiH[i] - y[9]);
  arm = F > 0.00001f ? M / F : 0;
  return 1;
}

int PREFAB_CALC::AddedForces(float& Fy, float& Mo, float& Mr) {
  Fy = Mo = Mr = 0;
  if (!m_pWall) return 0;
  // The model's own forces of the combination at every height, about the toe point; the
  // model says whether its type takes any.
  float X = 0;
  m_pWall->GetFuJiaLi_HuaYi(m_nZuHe, X, Fy, -10000000.0f);
  m_pWall->GetFuJiaLi_QingFu(m_nZuHe, m_fQiangDi_X2, m_fQiangDi_Y2, Mo, Mr, -10000000.0f);
  return 1;
}

int PREFAB_CALC::RankineDesignDiagram(CDTQ_XuanBi* c) {
  // Coulomb's design thrust is its characteristic value times the earth-pressure factor.
  m_fEa_SheJi = m_fGammaE * m_fEa, m_fEx_SheJi = m_fGammaE * m_fEx, m_fEy_SheJi = m_fGammaE * m_fEy;
  m_fZy_SheJi = m_fZy;
  if (m_nTuYaLiFangFa == 0) return 1;
  // Rankine's factors sit inside the diagram: the soil, the surcharge and the seismic
  // pressure each take their own.
  CMurusTuYaLi_LangKen& r = m_TuYaLi_LangKen;
  m_RankineK = r;
  float x[20], y[20];
  c->GetQiangJiaoDian(x, y);
  r.m_fXiShu_TuZhong = m_fGammaE, r.m_fXiShu_ChaoZai = m_fGammaQ, r.m_fXiShu_DiZhen = m_fGammaEQE;
  float Zy = 0;
  r.Js_TuYaLi1(c, -y[5], 0, Zy);
  r.m_fXiShu_TuZhong = r.m_fXiShu_ChaoZai = r.m_fXiShu_DiZhen = 1;
  const float f = static_cast<float>(m_bZH_TuYaLi);
  m_fEa_SheJi = r.m_fEa * f, m_fEx_SheJi = r.m_fEx * f, m_fEy_SheJi = r.m_fEy * f, m_fZy_SheJi = r.m_fZy;
  // The book follows the characteristic thrust with the design thrust the members are made for.
  Line(m_pFile, "    土压力设计值：\n");
  Line(m_pFile, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", m_fEa_SheJi, m_fEx_SheJi, m_fEy_SheJi,
       m_fZy_SheJi);
  m_RankineD = r;
  r = m_RankineK;
  return 1;
}

float PREFAB_CALC::ThrustAbove(CDTQ_XuanBi* m, float h, bool design, float& M) {
  if (m_nTuYaLiFangFa != 0) {
    // Rankine: the engine's resultant on the back down to the cut, at its height above the cut.
    float top, foot, z;
    const float E = std::fabs(RankineEnds(m, h, design, top, foot, z));
    M = E * z;
    return E;
  }
  // Coulomb: the diagram down the back to the heel point, its horizontal part above the cut.
  float x[20], y[20];
  m->GetQiangJiaoDian(x, y);
  const float H = -y[5];
  const float E = std::fabs(TuYaLi_HeLi(1, 0, H, 0, h, m));
  M = std::fabs(TuYaLi_WanJu(1, 0, H, 0, h, h, m));
  const float f = design ? m_fGammaE : 1.0f;
  M *= f;
  return E * f;
}

float PREFAB_CALC::OrdinateAt(CDTQ_XuanBi*, float z, bool design) {
  const bool rankine = m_nTuYaLiFangFa != 0 && design;
  if (rankine) m_TuYaLi_LangKen = m_RankineD;
  // The diagram as it stands, not merged with a model's elastic surcharge.
  const float s = Get_Sigma_TYL(1, z, nullptr);
  if (rankine) m_TuYaLi_LangKen = m_RankineK;
  return design && !rankine ? m_fGammaE * s : s;
}

float PREFAB_CALC::RankineEnds(CDTQ_XuanBi* m, float depth, bool design, float& top, float& foot, float& z) {
  CMurusTuYaLi_LangKen r = m_RankineK;
  if (design) r.m_fXiShu_TuZhong = m_fGammaE, r.m_fXiShu_ChaoZai = m_fGammaQ, r.m_fXiShu_DiZhen = m_fGammaEQE;
  z = 0;
  const float E = r.Js_TuYaLi1(m, depth, 0, z);
  const int n = std::clamp(r.m_nKeyNum, 0, static_cast<int>(std::size(r.m_fP_Xia)));
  top = n > 0 ? r.m_fP_Xia[0] : 0, foot = n > 0 ? r.m_fP_Shang[n - 1] : 0;
  return E;
}

int PREFAB_CALC::Draw_TuYaLi_Tu(int a, char* title) {
  if (!m_pSGT || !m_pZuHe || !m_pWall || !title) return 0;
  CBase_SGT& d = *m_pSGT;
  const float y0 = -10000.0f * a;
  const bool rankine = m_nTuYaLiFangFa != 0;
  // The figures show the precast wall itself (its key, its road's loads as the combination
  // carries them) with the thrust found on its equivalent cantilever. The Rankine figure stands
  // at a fixed place whatever the toe; the design row shows the engine run with the design factors.
  if (rankine && a == 1) {
    const CMurusTuYaLi_LangKen keep = m_TuYaLi_LangKen;
    m_TuYaLi_LangKen = m_RankineD;
    DrawThrustFigures(*this, d, m_pWall, m_fDiagramH, 11000, y0);
    m_TuYaLi_LangKen = keep;
  } else {
    DrawThrustFigures(*this, d, m_pWall, m_fDiagramH, 11000, y0);
  }
  const std::string t = std::string(title) + (rankine                ? (a == 1 ? "-设计值" : "-标准值")
                                              : m_bDiErPoLieMian ? "(出现第二破裂面)"
                                                                 : "(只有第一破裂面)");
  DrawRowTitle(d, y0, t.c_str());
  return 1;
}

int PREFAB_CALC::YanSuan(int k, int stop) {
  m_bOK_HuaYi = m_bOK_HuaYi_DiJiTu = m_bOK_QingFu = m_bOK_DiJi = m_bOK_JieMian = m_nQiangZhi = m_nQiangZhong = 1;
  m_nCurGK = k;
  if (!m_pWall) return 0;
  if (!m_pCantilever) m_pCantilever = AsCantilever(*m_pWall);
  auto c = std::make_unique<CDTQ_XuanBi>(*m_pCantilever);
  // The thrust acts on the imaginary back from the heel's end to the panel's top, a plane in
  // the fill even where no heel stands out behind the panel.
  c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
  struct Release {
    PREFAB_CALC& j;
    ~Release() { j.m_pSGT = nullptr, j.m_pZuHe = nullptr; }
  } release{*this};
  m_pZuHe = c.get();
  if (!Cal_TuYaLi(k, -1)) return 0;
  // The conversion of the road's loads stays with the model: the overall stability, the later
  // combinations and the item after the run see the widths and heights it gave.
  CPoMianXianDuan& road = m_pWall->m_PoXian[0];
  if (k == 1 || (k == 0 && m_pWall->m_bZuHe1_CheLiang))
    for (int j = 0; j < std::clamp(road.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j)
      road.m_TuZhu[j].m_fB0 = c->m_PoXian[0].m_TuZhu[j].m_fB0, road.m_TuZhu[j].m_fH0 = c->m_PoXian[0].m_TuZhu[j].m_fH0;
  road.SetRenQunHeZai(m_pWall->m_fTianTu_Gama);
  RankineDesignDiagram(c.get());
  if (!ForceAnalysis()) return 0;
  float x[20], y[20];
  c->GetQiangJiaoDian(x, y);
  // The combination's drawing: its title, the thrust's figures and, under Rankine, the design
  // diagram in a row of its own below the characteristic one (the members are made for it, and
  // it has factors of its own). It is written once the overall stability has drawn its circle.
  CBase_SGT drawing;
  drawing.New_MemDxf();
  drawing.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  drawing.Write_Tables();
  // The diagrams are drawn on the combination's copy of the outline, the design one of a
  // Rankine wall a row below the characteristic one.
  m_pSGT = &drawing, m_fDiagramH = -y[5];
  char title[] = "全墙土压力";
  Draw_TuYaLi_Tu(0, title);
  if (m_nTuYaLiFangFa != 0) Draw_TuYaLi_Tu(1, title);
  m_pSGT = nullptr;
  WallBack();
  // The combination's title over its diagrams.
  {
    const char* t = k == 0 && !m_pWall->m_bZuHe1_CheLiang ? "(人群+永久荷载)" : kDrawTitle[k];
    drawing.Push_ENV();
    drawing.SetCurStyle("HZ");
    drawing.SetCurColor("3");
    drawing.Draw_Text(10000 - static_cast<float>(enc::Utf8ToGbk(t).size()) * 0.6f * 600 / 2, 7000, 600, 0, t);
    drawing.Pop_ENV();
  }
  const std::string stem = m_pWall->m_strBaseName.GetString();
  const std::string ztwd = PlainStem(stem) ? stem + m_Twin.ztwdTag + std::to_string(k) + ".DXF" : "";
  auto write = [&] {
    if (!PlainStem(stem)) return;
    if (m_pWall->m_bZTWD && !ztwd.empty()) {
      // The overall stability's circle at 0.8 below the combination's figures.
      CBase_SGT slip;
      slip.New_MemDxf();
      slip.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
      slip.Write_Tables();
      CFRect rs, rd;
      if (slip.Read_FileDxf_To_Mem((std::string(G_strWorkPath.GetString()) + ztwd).c_str()) && drawing.GetFRect(rs) &&
          slip.GetFRect(rd))
        drawing.InsertDxf(&slip, 10000, rs.top - rd.bottom - 3000, 0, 0.8f, 0.8f);
      slip.Close();
    }
    const std::string file = stem + m_Twin.tag + "_TYL" + std::to_string(k + 1) + ".DXF";
    if (!VarnothScript_IsSafeDxfName(file.c_str())) return;
    Murus_WriteDrawing(drawing, std::string(G_strWorkPath.GetString()) + file);
  };
  struct Flush {
    std::function<void()> f;
    ~Flush() { f(); }
  } flush{write};
  m_bOK_HuaYi = HuaYi_YanSuan();
  if (stop && !m_bOK_HuaYi) return 0;
  m_bOK_QingFu = QingFu_YanSuan();
  if (stop && !m_bOK_QingFu) return 0;
  m_bOK_DiJi = DiJi_YanSuan();
  if (stop && !m_bOK_DiJi) return 0;
  m_bOK_JieMian = m_nQiangZhi = m_nQiangZhong = 1;
  if (!Members(stop)) return 0;
  // The slip circle through fill, wall and foundation: its verdict takes the place of the
  // sections' (each section keeps its own), its least factor stays in m_fWD_K.
  if (!stop && m_pWall->m_bZTWD) {
    std::unique_ptr<CDTQ_Wall> copy(m_pWall->NewCopy());
    m_fWD_K_Req = m_pWall->m_fZTWD_AnQuan;
    m_bOK_JieMian = ZhengTi_Slipcal_YanSuan(copy.get(), k, m_Twin.ztwdSection, CString(ztwd.c_str()));
  }
  return Closing(stop);
}

void PREFAB_CALC::WallBack() {
  // The thrust's own imaginary back and the fill's friction on it serve its figures; what the
  // run keeps for the vehicle routines is the wall's back through the panel: the whole height,
  // no offset, no lean and the wall's friction on the fill.
  m_fH1 = m_pWall->m_fH, m_fDx0 = 0, m_fAlfa = 0, m_fDelta = m_pWall->m_fQiangBei_Delta * kPi / 180;
}

int PREFAB_CALC::ForceAnalysis() {
  // On a scratch copy of the wall, so that the force analysis cannot change the model.
  const std::unique_ptr<CDTQ_Wall> scratch(m_pWall->NewCopy());
  return LiXi_JiSuan(static_cast<CDTQ_XuanBi_ZP*>(scratch.get()), nullptr);
}

int PREFAB_CALC::LiXi_JiSuan(CDTQ_XuanBi_ZP* m, FILE*) {
  // The forces act with the thrust of the combination being checked, found before.
  if (!m || !m_pZuHe) return 0;
  const CDTQ_XuanBi_ZP& w = *m;
  const bool rankine = w.m_nTuYaLiFangFa == 1;
  // These walls stand in no water.
  Get_JiSuanCanShu(m, m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y, m_fJiChu_A, m_fJiChu_W,
                   m_fJiChu_X, m_fJiChu_Y, m_fQiangDi_X1, m_fQiangDi_Y1, m_fQiangDi_X2, m_fQiangDi_Y2);
  m_fQiangDi_B = m_fQiangDi_X1 - m_fQiangDi_X2;
  ShuiLi_Clear({m_ShuiMian, m_ShuiBei, m_ShuiDi, m_ShuiDing});
  if (m_Twin.rib) {
    Line(m_pFile, "    墙身截面积 = %.3f(m2)  重量 = %.3f(kN)  重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fQiangShen_A, m_fQiangShen_W, m_fQiangShen_X,
         m_fQiangShen_Y);
  } else {
    Line(m_pFile, "    墙身截面积 = %.3f(m2)  重量 = %.3f (kN)\n", m_fQiangShen_A, m_fQiangShen_W);
    Line(m_pFile, "    墙身重心坐标（%.3f,%.3f）(相对于墙面坡上角点)\n", m_fQiangShen_X, m_fQiangShen_Y);
  }
  float Wr = 0, xr = 0, yr = 0, Ar = 0;
  const auto* fb = dynamic_cast<const CDTQ_FuBi_ZP*>(m);
  const bool rib = m_Twin.ribsInRankine && fb && rankine;
  if (rib) {
    fb->Get_LeiBan_G(Wr, xr, yr, Ar);
    Line(m_pFile, "    肋板面积 = %.3f(m2)  肋板重 = %.3f(kN)   重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", Ar, Wr, xr, yr);
    if (m_fQiangShen_W + Wr <= 0.00001f) return RibOutsideFill();
    m_fQiangShen_X = (m_fQiangShen_W * m_fQiangShen_X + Wr * xr) / (m_fQiangShen_W + Wr), m_fQiangShen_Y = (m_fQiangShen_W * m_fQiangShen_Y + Wr * yr) / (m_fQiangShen_W + Wr);
    m_fQiangShen_W += Wr;
    Line(m_pFile, "    考虑肋板后墙身重 = %.3f(kN)   重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fQiangShen_W, m_fQiangShen_X, m_fQiangShen_Y);
  }
  // The soil riding on the heel: under Rankine the block behind the panel up to the wall-top
  // level, its far side the vertical back the thrust acts on; under Coulomb the wedge between
  // the panel and the imaginary back (or the second rupture plane up to the ground).
  float X[20], Y[20];
  m->GetQiangJiaoDian(X, Y);
  const float t = w.m_fT;
  const bool second = !rankine && m_bDiErPoLieMian;
  float px[5] = {X[1], X[2], X[3], X[3], 0}, py[5] = {Y[1], Y[2], Y[3], Y[1], 0};
  int n = 4;
  bool hasQ = false;
  if (!rankine) {
    const float ex = second ? X[4] - 100 * std::sin(m_fAlfa2_PoLie) : X[1], ey = second ? Y[4] + 100 * std::cos(m_fAlfa2_PoLie) : Y[1];
    float ix, iy;
    if (JH_GetInterPoint_LineSection_LineSection(X[2], Y[2], X[3], Y[3], X[4], Y[4], ex, ey, ix, iy, 0.00001f))
      px[3] = ix, py[3] = iy;
    else
      px[3] = X[3], py[3] = Y[3];
    float rx, ry;
    if (second && GetJiaoDian_LineSection_PoMianXian(m, px[3] - t, py[3], -m_fAlfa2_PoLie, rx, ry))
      px[4] = rx + t, py[4] = ry, n = 5, hasQ = true;
  }
  const float gamma = w.m_fTianTu_Gama;
  m_fWSoil = std::fabs(area_poli(n, px, py)) * gamma;
  m_fXSoil = m_fYSoil = 0;
  if (m_fWSoil > 0) centroid_poli(n, px, py, m_fXSoil, m_fYSoil);
  if (rib) {
    const float Wd = Ar * gamma;
    if (m_fWSoil - Wd <= 0.00001f) return RibOutsideFill();
    m_fXSoil = (m_fWSoil * m_fXSoil - Wd * xr) / (m_fWSoil - Wd), m_fYSoil = (m_fWSoil * m_fYSoil - Wd * yr) / (m_fWSoil - Wd);
    m_fWSoil -= Wd;
  }
  if (m_fWSoil > 0.001f)
    Line(m_pFile, "    整个墙踵上的土重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", m_fWSoil, m_fXSoil, m_fYSoil);
  // The surcharge standing over the same stretch, as its converted soil column.
  m_fWCol = m_fXCol = m_fYCol = 0;
  const float Bc = rankine ? w.m_fB2 : hasQ ? px[4] - t : 0;
  if (m_nZuHe == 0 || m_nZuHe == 1) {
    m_fWCol = Get_TuZhu_G(m, Bc, m_fXCol, m_fYCol, m_nZuHe == 1 || m_pWall->m_bZuHe1_CheLiang ? 1 : 0);
    m_fXCol += t;
  }
  if (m_fWCol > 0.001f)
    Line(m_pFile,
         m_Twin.rib ? "    墙踵范围内换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n"
                    : "    踵板范围内换算土柱重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n",
         m_fWCol, m_fXCol, m_fYCol);
  m_fWSoil2 = m_fWSoil, m_fXSoil2 = m_fXSoil, m_fYSoil2 = m_fYSoil;
  m_fW2 = m_fX2 = m_fY2 = 0;
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (w.IsDiZhen() && m_bDiZhen) {
    Get_Force_DiZhen(m, -1, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    if (!m_Twin.rib && m_fDiZhen_Px < 0.00001f) m_fDiZhen_Px = 0;
    Line(m_pFile, "    全墙地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
  }
  return 1;
}

float PREFAB_CALC::ColumnFactor() const {
  // Coulomb folds the traffic into the thrust's factors; its column on the heel goes with the soil.
  return m_Twin.columnOwnFactor && m_pWall->m_nTuYaLiFangFa == 1 ? m_fGammaQ : m_fGammaS;
}

int PREFAB_CALC::RibOutsideFill() {
  m_strError = "装配式扶壁式挡土墙：肋板不在墙踵填土之内，尺寸不合理。";
  tell_error(1, m_strError.GetString());
  return 0;
}

int PREFAB_CALC::HuaYi_YanSuan() {
  if (!m_pWall) return m_bOK_HuaYi = 0;
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  Line(m_pFile, "\n(一) 滑动稳定性验算\n");
  if (!ForceAnalysis()) return m_bOK_HuaYi = 0;
  if (w.m_nGouZaoXingShi == 2) return HuaYi_ChiCao();
  const int k = m_nCurGK;
  float Mi, Fi, arm;
  Get_M_ChongJi(Mi, Fi, arm);
  const float mu = w.m_fJiDiMoCa, V = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWCol;
  Line(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  float R = mu * V, S = m_fEx + m_fDiZhen_Px + Fi;
  if (w.m_nGouZaoXingShi == 1) {
    const float a = w.m_fJiDiJiao * kPi / 180, c = std::cos(a), sn = std::sin(a);
    R = mu * (V * c + m_fEx * sn) + mu * m_fDiZhen_Px * sn + mu * Fi * sn;
    S = m_fEx * c - V * sn + m_fDiZhen_Px * c + Fi * c;
  }
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", S, R);
  const float Kc = R / (S < 0.00001f ? 0.00001f : S);
  m_bOK_HuaYi = Kc > m_fKc;
  CheckLine(m_pFile, m_bOK_HuaYi, m_bOK_HuaYi ? "    滑移验算满足: Kc =  %.3f > %.3f\n" : "    滑移验算不满足: Kc = %.3f <= %.3f\n", Kc,
            m_fKc);
  m_fHuaYi_JiSuan[0] = S, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYi_ZuHe[0][k] = S, m_fHuaYi_ZuHe[1][k] = R, m_fHuaYi_DiJiTu_ZuHe[2][k] = 0, m_fHuaYiEq_Zh[k] = 0;
  m_bOK_HuaYi_DiJiTu = 1;
  return m_bOK_HuaYi;
}

int PREFAB_CALC::QingFu_YanSuan() {
  const int k = m_nCurGK;
  if (!m_pWall) return m_bOK_QingFu = 0;
  Line(m_pFile, "\n(二) 倾覆稳定性验算\n");
  if (!ForceAnalysis() || m_pWall->m_fH < 0.0001f) return m_bOK_QingFu = 0;
  float Mi, Fi, arm;
  Get_M_ChongJi(Mi, Fi, arm);
  // Levers about the toe point, which an inclined base raises by D above the heel point.
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zy = m_fZy - (m_fQiangDi_Y2 - m_fQiangDi_Y1);
  Line(m_pFile, "    相对于墙趾点，墙身重力的力臂 Zw = %.3f (m)\n", Zw);
  Line(m_pFile, "    相对于墙趾点，Ey的力臂 Zx = %.3f (m)\n", m_fZx);
  Line(m_pFile, "    相对于墙趾点，Ex的力臂 Zy = %.3f (m)\n", Zy);
  Line(m_pFile, "    验算挡土墙绕墙趾的倾覆稳定性\n");
  float Fy, Mo, Mr;
  AddedForces(Fy, Mo, Mr);
  const float My = Zw * m_fQiangShen_W + m_fZx * m_fEy + (m_fXSoil - m_fQiangDi_X2) * m_fWSoil +
                   (m_fXCol - m_fQiangDi_X2) * m_fWCol + Mr;
  const float M0 = Zy * m_fEx + (m_fDiZhen_Yp - m_fQiangDi_Y2) * m_fDiZhen_Px + Mo + Mi;
  Line(m_pFile, "    倾覆力矩= %.3f(kN-m)  抗倾覆力矩= %.3f(kN-m)\n", M0, My);
  const float K0 = My / (std::fabs(M0) < 0.00001f ? 0.00001f : M0);
  m_bOK_QingFu = K0 > m_fK0;
  CheckLine(m_pFile, m_bOK_QingFu, "%s",
            PlainLetters(m_bOK_QingFu ? "    倾覆验算满足: K`0~ = %.3f > %.3f\n" : "    倾覆验算不满足: K`0~ = %.3f <= %.3f\n",
                         K0, m_fK0)
                .c_str());
  m_fQingFu_JiSuan[0] = M0, m_fQingFu_JiSuan[1] = My, m_fQingFu_JiSuan[2] = K0;
  m_fQingFu_ZuHe[2][k] = K0, m_fQingFu_ZuHe[0][k] = M0, m_fQingFu_ZuHe[1][k] = My, m_fQingFuEq_Zh[k] = 0;
  return m_bOK_QingFu;
}

int PREFAB_CALC::DiJi_YanSuan() {
  if (!m_pWall) return m_bOK_DiJi = 0;
  const int k = m_nCurGK;
  const bool counterfort = m_Twin.rib;
  Line(m_pFile, "\n(三) 地基应力及偏心距验算\n");
  if (!ForceAnalysis()) return m_bOK_DiJi = 0;
  float Mi, Fi, arm;
  Get_M_ChongJi(Mi, Fi, arm);
  Line(m_pFile, "    基础为天然地基，验算墙底偏心距及压应力\n");
  const float Zy = m_fZy - (m_fQiangDi_Y2 - m_fQiangDi_Y1), B = m_fQiangDi_B;
  float M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + m_fZx * m_fEy - Zy * m_fEx + (m_fXSoil - m_fQiangDi_X2) * m_fWSoil +
            (m_fXCol - m_fQiangDi_X2) * m_fWCol - (m_fDiZhen_Yp - m_fQiangDi_Y2) * m_fDiZhen_Px - Mi;
  float Fy, Mo, Mr;
  AddedForces(Fy, Mo, Mr);
  M += Mr - Mo;
  const float N = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWCol + Fy;
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  const float Zn = M / Safe(N), e = B / 2 - Zn;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", Zn);
  const bool inside = std::fabs(e) <= B / 2;
  if (!inside) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  float s1, s2;
  if (std::fabs(e) < B / 6) s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B);
  else if (e > 0) s1 = 2 * N / (3 * Zn), s2 = 0;
  else s1 = 0, s2 = 2 * N / (3 * (B - Zn));
  Line(m_pFile, counterfort ? "    基底压应力: 趾部=%.3f(kPa)  踵部=%.3f(kPa)\n" : "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n", s1, s2);
  const float hi = std::max(s1, s2), lo = std::min(s1, s2);
  if (lo > 0.00001f)
    Line(m_pFile, counterfort ? "    墙趾应力与墙踵应力之比 = %.3f / %.3f = %.3f\n" : "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", hi,
         lo, hi / lo);
  m_fDiJiM = M, m_fDiJiN = N, m_fDiJiB = B, m_fDiJiE = e, m_fDiJiZn = Zn, m_fSigmaToe = s1, m_fSigmaHeel = s2;
  m_fB_JiDi = B, m_fPianXinJu[k] = e, m_fYingLi_QiangZhi[k] = s1, m_fYingLi_QiangZhong[k] = s2;
  m_fYingLi_PingJun[k] = N / B, m_fYingLi_Max[k] = hi;
  const bool eok = std::fabs(e) <= m_fERatio * B;
  if (counterfort)
    CheckLine(m_pFile, eok,
              eok ? "    作用于基底的合力偏心距验算满足:   e=%.3f(m) <= %.3f*%.3f = %.3f(m)\n"
                  : "    作用于基底的合力偏心距验算不满足:  e=%.3f(m) > %.3f*%.3f = %.3f(m)\n",
              e, m_fERatio, B, m_fERatio * B);
  else
    CheckLine(m_pFile, eok,
              eok ? "    作用于基底的合力偏心距验算满足:   e=%.3f <= %.3f*%.3f = %.3f(m)\n"
                  : "    作用于基底的合力偏心距验算不满足:  e=%.3f > %.3f*%.3f = %.3f(m)\n",
              e, m_fERatio, B, m_fERatio * B);
  const float allowed = m_pWall->m_fChengZaiLi * m_fKBearing;
  m_fRongXu_QiangZhi[k] = m_fRongXu_QiangZhong[k] = m_fRongXu_PingJun[k] = allowed;
  // Pressures worked out for a resultant outside the base mean nothing: the base does not bear.
  const bool bok = inside && N > 0 && hi <= allowed;
  if (counterfort)
    CheckLine(m_pFile, bok, bok ? "    地基承载力验算满足:  最大压应力=%.3f(kPa) <= %.3f(kPa)\n" : "    地基承载力验算不满足:  最大压应力=%.3f(kPa) > %.3f(kPa)\n",
              hi, allowed);
  else
    CheckLine(m_pFile, bok, bok ? "    地基承载力验算满足:  最大压应力=%.3f <= %.3f(kPa)\n" : "    地基承载力验算不满足:  最大压应力=%.3f > %.3f(kPa)\n",
              hi, allowed);
  m_bChengZai_OK = bok;
  m_nDiJiEcc = eok, m_nDiJiBearing = bok;
  m_bOK_DiJi = eok && bok;
  return m_bOK_DiJi;
}

int PREFAB_CALC::HuaYi_ChiCao() {
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  const float mu = w.m_fJiDiMoCa, B = m_fQiangDi_B, l = w.m_fChiCaoJuZhi, Hc = w.m_fHc;
  const int k = m_nCurGK;
  float Mi, Fi, arm;
  Get_M_ChongJi(Mi, Fi, arm);
  // The impact pushes the key as it pushes the base (an unsafe sliding factor without it).
  const float V = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWCol, S = m_fEx + m_fDiZhen_Px + Fi;
  Line(m_pFile, "    基底摩擦系数   = %.3f\n", mu);
  Line(m_pFile, "    采用基底齿槽增强抗滑动稳定性,计算过程如下:\n");
  Line(m_pFile, "\n    (1)不考虑齿槽时\n");
  const float R1 = mu * V, Kc1 = R1 / std::max(S, 0.00001f);
  // The verdict without the key follows on the forces' own line.
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)", S, R1);
  CheckLine(m_pFile, Kc1 > 1.1f, Kc1 > 1.1f ? "    滑移验算满足: Kc =  %.3f > 1.100\n" : "    滑移验算不满足: Kc = %.3f <= 1.100\n", Kc1);
  Line(m_pFile, "\n    (2)考虑齿槽时\n");
  float Fy, Mo, Mr;
  AddedForces(Fy, Mo, Mr);
  float N = m_fQiangShen_W + m_fEy + m_fWSoil + m_fWCol + Fy;
  float M = (m_fQiangShen_X - m_fQiangDi_X2) * m_fQiangShen_W + m_fZx * m_fEy - m_fZy * m_fEx +
            (m_fXSoil - m_fQiangDi_X2) * m_fWSoil + (m_fXCol - m_fQiangDi_X2) * m_fWCol;
  M -= (m_fDiZhen_Yp - m_fQiangDi_Y2) * m_fDiZhen_Px + Mi;
  M += Mr - Mo;
  const float Zn = M / N, e = B / 2 - Zn;
  Line(m_pFile, "    基础底面宽度   B  = %.3f (m)\n", B);
  Line(m_pFile, "    墙身重力的力臂 Zw = %.3f (m)\n", m_fQiangShen_X - m_fQiangDi_X2);
  Line(m_pFile, "    Ey的力臂 Zx = %.3f (m)\n", m_fZx);
  Line(m_pFile, "    Ex的力臂 Zy = %.3f (m)\n", m_fZy);
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  Line(m_pFile, "    基础底面合力作用点距离墙趾点的距离 Zn = %.3f(m)\n", Zn);
  if (!(N > 0)) {
    CheckLine(m_pFile, false, "    基底无压应力，无法计算齿槽的抗滑力!\n");
    m_fHuaYi_JiSuan[0] = S, m_fHuaYi_JiSuan[1] = 0, m_fHuaYi_JiSuan[2] = 0;
    m_fHuaYi_ZuHe[2][k] = 0, m_fHuaYi_ZuHe[0][k] = S, m_fHuaYi_ZuHe[1][k] = 0, m_bOK_HuaYi = 0;
    return 0;
  }
  // The pressure under the base, the soil taking no tension, and the loaded length behind the
  // key's front: where the front lies outside the compressed stretch the key takes nothing there.
  float s1, s2, sk, L;
  if (std::fabs(e) < B / 6) {
    s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B), sk = s1 + l * (s2 - s1) / B, L = B - l;
  } else if (e > 0) {
    const float c = 3 * Zn;
    s1 = 2 * N / c, s2 = 0;
    sk = l <= c ? s1 * (1 - l / c) : 0, L = std::max(c - l, 0.0f);
  } else {
    const float c = 3 * (B - Zn);
    s1 = 0, s2 = 2 * N / c;
    if (B - c <= l) sk = s2 * (l - (B - c)) / c, L = B - l;
    else sk = 0, L = c;
  }
  const float kp = std::tan(kPi / 4 + w.m_fDiJi_Fai * kPi / 360), Ep = (s1 + sk) / 2 * kp * kp * w.m_fTuSun_Kp;
  Line(m_pFile, m_Twin.rib ? "    基础底压应力: 墙趾=%.3f(kPa)  齿槽前沿=%.3f(kPa) 墙踵=%.3f(kPa)\n"
                           : "    基础底压应力: 墙趾=%.3f  齿槽前沿=%.3f 墙踵=%.3f(kPa)\n",
       s1, sk, s2);
  Line(m_pFile, "    齿槽前沿被动土压力=%.3f(kPa)\n", Ep);
  const float R = Ep * Hc + mu * (sk + s2) / 2 * L - mu * Fy;
  Line(m_pFile, "    滑移力= %.3f(kN)  抗滑力= %.3f(kN)\n", S, R);
  const float Kc = R / std::max(S, 0.00001f);
  m_bOK_HuaYi = Kc > m_fKc;
  CheckLine(m_pFile, m_bOK_HuaYi, m_bOK_HuaYi ? "    滑移验算满足: Kc =  %.3f > %.3f\n" : "    滑移验算不满足: Kc = %.3f <= %.3f\n", Kc,
            m_fKc);
  m_fHuaYi_JiSuan[0] = S, m_fHuaYi_JiSuan[1] = R, m_fHuaYi_JiSuan[2] = Kc;
  m_fHuaYi_ZuHe[2][k] = Kc, m_fHuaYi_ZuHe[0][k] = S, m_fHuaYi_ZuHe[1][k] = R;
  m_bOK_HuaYi_DiJiTu = 1;
  return m_bOK_HuaYi;
}

#ifndef MURUS_PREFAB_COUNTERFORT
int PREFAB_CALC::Members(int stop) {
  m_nQiangZhi = QiangZhi_YanSuan();
  if (stop && !m_nQiangZhi) return 0;
  m_nQiangZhong = QiangZhong_YanSuan();
  if (stop && !m_nQiangZhong) return 0;
  m_fDiZhen_Px = m_fDiZhen_Py = 0;
  Line(m_pFile, "\n(六) 立墙截面强度验算\n");
  float depth[kMaxSec];
  const int sections = std::clamp(m_pWall->GetSection(depth), 0, static_cast<int>(kMaxSec));
  for (int i = 0; i < sections; ++i) {
    Line(m_pFile, "  [距离墙顶 %.3f(m)处]\n", depth[i]);
    m_bOK_JieMian = JieMian_YanSuan(depth[i], i) && m_bOK_JieMian;
  }
  return 1;
}
#endif

#ifndef MURUS_PREFAB_COUNTERFORT
int PREFAB_CALC::Closing(int stop) {
  if (stop && !m_bOK_JieMian) return 0;
  QianRu_YanSuan();
  return 1;
}
#endif

namespace {
int SectionKind(const CDTQ_XuanBi_ZP& w) { return w.m_nBiaoZhun == BZ_GONGLU ? 4 : w.m_nBiaoZhun; }

// The precast book is written as text and turned into the item's book afterwards, while the
// section design leaves its findings as texts for the rich-text writer. This page takes them
// into the text: a coloured stretch becomes a coloured run of its line, and sub- and
// superscripts, which the text cannot carry, stand as plain letters.
class SectionPage : public CRTF {
 public:
  SectionPage(CDTQ_JiSuan& j, FILE* fp) : m_j(j), m_fp(fp) {}
  int InsertTextV(const char* fmt, va_list args) override {
    if (!m_fp || !fmt) return 0;
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    // A subscript splits a stretch of one colour into runs: they are written as one.
    std::string text;
    int colour = -1;
    auto flush = [&] {
      if (text.empty()) return;
      if (colour > 1) m_j.VarnothScript_Text(m_fp, text.c_str(), CRTF::PaletteColor(colour), 1.0f, 0);
      else fprintf_stored(m_fp, "%s", text.c_str());
      text.clear();
    };
    for (const RtfMarkupRun& r : RtfParseMarkup(buf)) {
      const int c = r.paragraph || r.colour <= 1 ? -1 : r.colour;
      if (c != colour) flush(), colour = c;
      if (r.paragraph) flush(), fprintf_stored(m_fp, "\n");
      else text += r.text;
    }
    flush();
    return 1;
  }

 private:
  CDTQ_JiSuan& m_j;
  FILE* m_fp;
};

// The section design's findings into the book, as the core words them for the wall's code.
template <class PJ>
void SectionFindings(CDTQ_JiSuan& j, FILE* fp, const CDTQ_XuanBi_ZP& w, PJ& pj, int shear, int crack) {
  SectionPage page(j, fp);
  j.Out_PJ_Result(&page, &pj, w.m_nBiaoZhun, shear, 1, crack, 0, 0);
}

// One precast section through the section design: bending, shear and crack width; a T when
// the flange (bf, hf) has a width. Crack widths below the threshold moment are not asked for.
int DesignSection(CDTQ_JiSuan& j, FILE* fp, const CDTQ_XuanBi_ZP& w, float barD, int concrete, int bar, int stirrup,
                  float b, float h, float bf, float hf, float M, float V, float Mk, float crackFrom = 0.00001f,
                  float* As = nullptr, float* Av = nullptr, float* crack = nullptr, int* shear = nullptr) {
  const int kind = SectionKind(w);
  int jian = 1;
  float as, av, cw;
  auto run = [&](auto& pj, auto set) {
    pj.m_fD = barD;
    pj.m_fWLimit = w.m_fLieFengXianZhi;
    set(bar, M, 0.0f);
    pj.JiSuan_Wan();
    set(stirrup, 0.0f, V);
    jian = pj.JiSuan_Jian();
    set(bar, Mk, 0.0f);
    if (Mk > crackFrom) pj.JiSuan_LieFeng();
    as = std::max(pj.m_fAsWan, pj.m_fAsXie), av = pj.m_fAv, cw = pj.m_fW;
    SectionFindings(j, fp, w, pj, 1, Mk > crackFrom ? 1 : 0);
  };
  if (bf > 0) {
    DTQ_PJ_I pj;
    run(pj, [&](int g, float m, float v) { pj.Set_Data(kind, concrete, g, b, h, bf, hf, m, v, w.m_fAs, 1.0f); });
  } else {
    DTQ_PJ pj;
    run(pj, [&](int g, float m, float v) { pj.Set_Data(kind, concrete, g, b, h, m, v, w.m_fAs, 1.0f); });
  }
  if (As) *As = as;
  if (Av) *Av = av;
  if (crack) *crack = cw;
  if (shear) *shear = jian;
  // The section's verdict is its shear result; too much or too little steel, and a crack width
  // the bars had to be raised for, the design tells in its own lines.
  return jian;
}

int Design(CDTQ_JiSuan& j, FILE* fp, const CDTQ_XuanBi_ZP& w, float barD, int concrete, int bar, int stirrup, float h,
           float M, float V, float Mk, float& As, float& Av, float& crack, int* shear = nullptr) {
  return DesignSection(j, fp, w, barD, concrete, bar, stirrup, 1.0f, h, 0, 0, M, V, Mk, 0.00001f, &As, &Av, &crack, shear);
}

// The base pressure by distance s from the toe: linear over the compressed stretch [s0, s1].
struct Stretch {
  float s0 = 0, s1 = 0, p0 = 0, p1 = 0;
  float At(float s) const { return s1 - s0 > 1e-9f ? p0 + (p1 - p0) * (s - s0) / (s1 - s0) : 0; }
  // Resultant and moment about r of the pressure between a and b (a nearer r).
  void Load(CDTQ_JiSuan& j, float a, float b, float r, float& F, float& M) const {
    F = M = 0;
    const float u = std::max(std::min(a, b), s0), v = std::min(std::max(a, b), s1);
    if (v - u < 1e-6f) return;
    F = (At(u) + At(v)) / 2 * (v - u);
    const float du = std::fabs(u - r), dv = std::fabs(v - r);
    M = du < dv ? j.TiXingWanJu(At(u), du, At(v), dv, 0) : j.TiXingWanJu(At(v), dv, At(u), du, 0);
  }
};

Stretch Compressed(float N, float M, float B) {
  const float Zn = M / N, e = B / 2 - Zn;
  if (std::fabs(e) < B / 6) return {0, B, N / B * (1 + 6 * e / B), N / B * (1 - 6 * e / B)};
  if (e > 0) return {0, 3 * Zn, 2 * N / (3 * Zn), 0};
  return {B - 3 * (B - Zn), B, 0, 2 * N / (3 * (B - Zn))};
}
}  // namespace

int PREFAB_CALC::Slab_WM(float& M, float& N, int design) {
  const float Zw = m_fQiangShen_X - m_fQiangDi_X2, Zx = m_fZx, Zy = m_fZy, xs = m_fXSoil2 - m_fQiangDi_X2, xc = m_fXCol - m_fQiangDi_X2;
  if (!design) {
    // Frequent values: the permanent actions with the thrust and the surcharge at its frequent
    // share, no seismic or impact push.
    N = m_fQiangShen_W + m_fEy + m_fWSoil2 + m_fPsiQ * m_fWCol;
    M = m_fQiangShen_W * Zw + m_fEy * Zx - m_fEx * Zy + xs * m_fWSoil2 + m_fPsiQ * xc * m_fWCol;
    return 1;
  }
  const float gC = ColumnFactor();
  N = m_fGammaG1 * m_fQiangShen_W + m_fEy_SheJi + m_fGammaS * m_fWSoil2 + gC * m_fWCol;
  M = m_fGammaG1 * m_fQiangShen_W * Zw + (m_fEy_SheJi * Zx - m_fEx_SheJi * m_fZy_SheJi) + m_fGammaS * xs * m_fWSoil2 +
      gC * xc * m_fWCol;
  float Mi, Fi, arm;
  Get_M_ChongJi(Mi, Fi, arm);
  M -= m_fGammaI * m_fPsi * Mi + m_fGammaEQ * m_fPsi * m_fDiZhen_Px * (m_fDiZhen_Yp - m_fQiangDi_Y2);
  float Fy, Mo, Mr;
  AddedForces(Fy, Mo, Mr);
  M += Mr - Mo, N += Fy;
  return 1;
}

int PREFAB_CALC::QiangZhi_YanSuan() {
  return Slab_YanSuan(m_pZuHe, 0);
}

#ifndef MURUS_PREFAB_COUNTERFORT
int PREFAB_CALC::QiangZhong_YanSuan() {
  return Slab_YanSuan(m_pZuHe, 1);
}
#endif

int PREFAB_CALC::QiangZhi_NeiLi(float M, float N, int mode, float& V, float& Mroot) {
  return Slab_NeiLi(m_pSlabModel, 0, M, N, mode, V, Mroot);
}

#ifndef MURUS_PREFAB_COUNTERFORT
int PREFAB_CALC::QiangZhong_NeiLi(float M, float N, int mode, float& V, float& Mroot) {
  return Slab_NeiLi(m_pSlabModel, 1, M, N, mode, V, Mroot);
}
#endif

int PREFAB_CALC::Slab_NeiLi(CDTQ_XuanBi* m, int heel, float M, float N, int mode, float& V, float& Mroot) {
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  const float L = heel ? w.m_fB2 : w.m_fB1, B = m_fQiangDi_B;
  (heel ? m_nQiangZhongNeiLi : m_nQiangZhiNeiLi) = 1;
  // The slab's shear result stands until its section check finds otherwise.
  (heel ? m_nQiangZhongJian : ToeShear(*this)) = 1;
  V = Mroot = 0;
  if (!(N > 0)) return 1;
  const float hRoot = heel ? w.m_fZhongGenGao : w.m_fZhiGenGao, hEnd = heel ? w.m_fZhongDuanGao : w.m_fZhiDuanGao;
  const float gc = w.m_fGamaHNT, g0 = w.m_fZhongYaoXing;
  // The slab as a cantilever from the panel: pressure under its compressed stretch
  // against its weight and (heel) the soil and the thrust's vertical part on it.
  const float root = heel ? B - L : L, end = heel ? B : 0;
  // Under Rankine pressure the back stands over the heel's end: no thrust bears down on the heel.
  const bool onHeel = heel && w.m_nTuYaLiFangFa == 0 && m;
  const float Ev = onHeel ? TuYaLi_HeLi(2, 0, L, 0, L, m) : 0, Mv = onHeel ? TuYaLi_WanJu(2, 0, L, 0, L, 0, m) : 0;
  const float Fw = (hRoot + hEnd) / 2 * L * gc, Mw = TiXingWanJu(hRoot * gc, 0, hEnd * gc, L, 0);
  const float xr = m_fQiangDi_X1 - L;
  const float Ms = heel ? (m_fXSoil2 - xr) * m_fWSoil2 : 0, Mc = heel ? (m_fXCol - xr) * m_fWCol : 0;
  const float Ws = heel ? m_fWSoil2 : 0, Wc = heel ? m_fWCol : 0;
  const bool design = mode == 1;
  const float gW = !design ? 1 : heel ? m_fGammaG1 : m_fGammaG2, gS = design ? m_fGammaS : 1;
  const float gC = design ? ColumnFactor() : m_fPsiQ, gE = design ? m_fGammaE : 1, g = design ? g0 : 1;
  const Stretch p = Compressed(N, M, B);
  m_fDiJiB = B, m_fDiJiZn = M / N, m_fDiJiE = B / 2 - m_fDiJiZn;
  m_fSigmaToe = p.At(0) * (p.s0 < 1e-6f), m_fSigmaHeel = p.At(B) * (p.s1 > B - 1e-6f);
  float F, Mp;
  p.Load(*this, root, end, root, F, Mp);
  V = g * std::fabs(F - gW * Fw - gS * Ws - gC * Wc - gE * Ev);
  // Positive: tension at the bottom of the toe, at the top of the heel.
  Mroot = g * (heel ? -(Mp - gW * Mw - gS * Ms - gC * Mc - gE * Mv) : Mp - gW * Mw);
  if (!design) return 1;
  Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  Line(m_pFile,
       m_Twin.rib ? "    基础底压应力(乘分项系数后): 趾点=%.3f(kPa)  踵点=%.3f(kPa)\n"
                  : "    基础底压应力(乘分项系数后): 趾点=%.3f  踵点=%.3f(kPa)\n",
       p.At(0) * (p.s0 < 1e-6f), p.At(B) * (p.s1 > B - 1e-6f));
  Line(m_pFile, heel ? "    [踵板根部]\n" : "    [趾板根部]\n");
  return 1;
}

int PREFAB_CALC::Slab_YanSuan(CDTQ_XuanBi* m, int heel) {
  if (!m_pWall) return 0;
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  Line(m_pFile, heel ? "\n(五) 墙踵板强度计算\n" : "\n(四) 墙趾板强度计算\n");
  // Like the stability checks, each slab design starts from the combination's fresh forces.
  if (!ForceAnalysis()) return 0;
  float Mk0, Nk, Md0, Nd;
  Slab_WM(Mk0, Nk, 0);
  Slab_WM(Md0, Nd, 1);
  if (!(Nk > 0) || !(Nd > 0)) {
    CheckLine(m_pFile, false, "    基底无压应力，无法计算底板内力!\n");
    return 0;
  }
  const float hSec = heel ? w.Get_H_QangZhong() : w.Get_H_QangZhi();
  float Vk, Mk, Vd, Md;
  // The root forces take the combination's copy for the thrust on the heel.
  m_pSlabModel = m;
  heel ? QiangZhong_NeiLi(Mk0, Nk, 0, Vk, Mk) : QiangZhi_NeiLi(Mk0, Nk, 0, Vk, Mk);
  heel ? QiangZhong_NeiLi(Md0, Nd, 1, Vd, Md) : QiangZhi_NeiLi(Md0, Nd, 1, Vd, Md);
  m_pSlabModel = nullptr;
  auto* const f = AsCounterfort(this);
  if (f && !heel) f->m_fMToeD = Md, f->m_fMToeK = Mk;
  if (f && !(hSec > 0)) {
    CheckLine(m_pFile, false, "    底板扣除面板嵌入深度后的截面高度不足!\n");
    return 0;
  }
  if (f) {
    DTQ_PJ pj;
    pj.m_fD = w.m_fD_DiBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
    const int ok = f->PeiJin(pj, w.m_fAs / 1000, 1.0f, hSec, Vd, Md, Vk, Mk, heel ? m_fAsQiangZhong : m_fAsQiangZhi);
    return ok && f->m_nJianOK && (heel ? m_nQiangZhongNeiLi : m_nQiangZhiNeiLi);
  }
  Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", hSec);
  Line(m_pFile, "      截面弯矩:       M  = %.3f(kN-m)\n", Md);
  Line(m_pFile, "      截面剪力:       Q   = %.3f(kN)\n", Vd);
  Line(m_pFile, "      计算裂缝用截面弯矩: M' = %.3f(kN-m)\n", Mk);
  if (!(hSec > 0)) {
    CheckLine(m_pFile, false, "    底板扣除面板嵌入深度后的截面高度不足!\n");
    return 0;
  }
  int& shear = heel ? m_nQiangZhongJian : ToeShear(*this);
  float Av, crack;
  const int ok = Design(*this, m_pFile, w, w.m_fD_DiBan, m_nHunNingTu, m_nZongJin, m_nFuJin, hSec, Md, Vd, Mk,
                        heel ? m_fAsQiangZhong : m_fAsQiangZhi, Av, crack, &shear);
  return ok && shear && (heel ? m_nQiangZhongNeiLi : m_nQiangZhiNeiLi);
}

void PREFAB_CALC::PanelAbove(CDTQ_XuanBi* m, float h, float& M, float& V, float& Mk) {
  // The seismic force of the part above the cut (the heel soil off the wall first), none
  // outside the earthquake combination.
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  if (m->IsDiZhen() && m_bDiZhen) {
    m_fWSoil = 0;
    Get_Force_DiZhen(m_pWall, h, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    Line(m_pFile, "      验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
  }
  const float Fh = m_fDiZhen_Px, yF = m_fDiZhen_Yp;
  ThrustAbove(m, h, false, Mk);
  V = ThrustAbove(m, h, true, M);
  M += (h + yF) * Fh * m_fGammaEQ * m_fPsi, V += Fh * m_fGammaEQ * m_fPsi;
  // Water and the model's own forces at or above the cut, about the section's centre.
  float Mw, Vw;
  Get_WanJu_JianLi_Shui(m_pWall, h, Mw, Vw);
  M += Mw, V += Vw;
  float X = 0, Y = 0, Mo = 0, Mr = 0;
  m_pWall->GetFuJiaLi_HuaYi(m_nZuHe, X, Y, -h);
  m_pWall->GetFuJiaLi_QingFu(m_nZuHe, m_pWall->m_fT / 2, -h, Mo, Mr, -h);
  M += Mo - Mr, V += X;
  if (m_nZuHe == 1)
    for (int j = 0; j < std::clamp(m_pWall->m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi); ++j) {
      const float F = m_pWall->m_fChongJiP[j] * m_fGammaI * m_fPsi;
      M += (h + m_pWall->m_fChongJiH[j]) * F, V += F;
    }
}

int PREFAB_CALC::JieMian_YanSuan(float h, int i) {
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m || !m_pWall) return 0;
  const int s = std::clamp(i, 0, kMaxSec - 1);
  m_nJieMianOK[s] = 0;
  const float t = m_pWall->m_fT, g0 = m_pWall->m_fZhongYaoXing;
  float M, V, Mk;
  PanelAbove(m, h, M, V, Mk);
  M *= g0, V *= g0;
  Line(m_pFile, "      截面高度  H' = %.3f(m)\n", t);
  Line(m_pFile, "      截面弯矩  M  = %.3f(kN-m)\n", M);
  Line(m_pFile, "      截面剪力  Q  = %.3f(kN)\n", V);
  Line(m_pFile, "      计算裂缝用弯矩 M' = %.3f(kN-m)\n", Mk);
  float As;
#ifdef MURUS_PREFAB_COUNTERFORT
  // A counterfort section reads in the book as every other counterfort section does; the panel
  // section holds where its shear does.
  DTQ_PJ pj;
  pj.m_fD = m_pWall->m_fD_MianBan, pj.m_fWLimit = m_pWall->m_fLieFengXianZhi;
  m_nJianOK = 1;
  PeiJin(pj, m_pWall->m_fAs / 1000, 1.0f, t, V, M, 0, Mk, As);
  m_nJieMianJianSec[s] = m_nJianOK;
  m_nJieMianOK[s] = m_nJianOK;
#else
  float Av, crack;
  const int ok = Design(*this, m_pFile, *m_pWall, m_pWall->m_fD_MianBan, m_nHunNingTu, m_nZongJin, m_nFuJin, t, M, V, Mk,
                        As, Av, crack, &m_nJieMianJianSec[s]);
  // The design has booked the section's verdict; the panel's section is not judged twice.
  m_nJieMianOK[s] = ok;
#endif
  return m_nJieMianOK[s];
}

#ifndef MURUS_PREFAB_COUNTERFORT
int PREFAB_CALC::QianRu_YanSuan() {
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m || !m_pWall) return 0;
  Line(m_pFile, m_pWall->m_bZTWD ? "\n(八) 面板嵌入深度计算\n" : "\n(七) 面板嵌入深度计算\n");
  // The root moment as the panel's sections take it, without γ0.
  float M, V, Mk;
  PanelAbove(m, m_pWall->m_fHs, M, V, Mk);
  const float Bx = m_pWall->m_fBx;
  Line(m_pFile, "      计算单元根部弯矩（预制板宽度范围)：M  = %.3f(kN-m)\n", M * Bx);
  Line(m_pFile, "      预制面板纵向宽度：Bx = %.3f(m)\n", Bx);
  static const float kFc[14] = {7.2f, 9.6f, 11.9f, 14.3f, 16.7f, 19.1f, 21.1f, 23.1f, 25.3f, 27.5f, 29.7f, 31.8f, 33.8f, 35.9f};
  static const float kRa[7] = {8.5f, 11.0f, 14.5f, 17.5f, 23.0f, 28.5f, 32.5f};
  const bool municipal = m_pWall->m_nGuiFanYiJu == 1;
  const int g = m_nHunNingTu;
  if (g < 0 || g >= (municipal ? 7 : 14)) {
    // The strength table has no value for this grade: nothing to size the socket by. The book
    // tells it; the socket depth is a finding, not a step the combination can fail on.
    CheckLine(m_pFile, false, "      混凝土强度等级超出范围，无法计算面板嵌入深度。\n");
    return 1;
  }
  const float f = municipal ? kRa[g] : kFc[g];
  Line(m_pFile, municipal ? "      混凝土轴心抗压强度：Ra = %.3f(MPa)\n" : "      混凝土轴心抗压强度：fc = %.3f(MPa)\n", f);
  float Hk = std::sqrt(std::max(M, 0.0f) / (0.0833f * f * 1000));
  if (Hk < 0.25f) {
    Line(m_pFile, "       计算得Hk = %.3f(m) < 0.25(m)\n", Hk);
    Hk = 0.25f;
  }
  // The depth the panel needs is the design's answer; the engineer sets the socket by it.
  Line(m_pFile, "      面板嵌入基础深度：Hk = %.3f(m)\n", Hk);
  return 1;
}
#endif

int PREFAB_CALC::JiSuan_OneZuhe(int k, int) {
  m_nZuHe = k;
  m_bDiZhen = k == 3;
  m_pWall->m_nCurZuHe = k;
  Set_XiShu(k);
  m_pCantilever = AsCantilever(*m_pWall);
  // The lowest intensity of the seismic set is the model's intensity 0 under Rankine pressure,
  // which the pressure engines read as no earthquake: the earthquake combination has one.
  if (k == 3) m_pCantilever->m_nLieDu = std::max(m_pCantilever->m_nLieDu, 1);
  m_nTuYaLiFangFa = m_pWall->m_nTuYaLiFangFa;
  // The combination's verdicts stay with its results and its pages; the run itself goes on.
  YanSuan(k, 0);
  return 1;
}

void PREFAB_CALC::WriteLoadItems(const CDTQ_HeZaiZuHe& z) {
  // The items that take part, numbered among themselves; a variable load shows the
  // coefficient the combination asks for (quasi-permanent or frequent).
  int n = 0;
  for (int i = 0; i < std::clamp(z.m_nHeZaiNum, 0, static_cast<int>(CDTQ_HeZaiZuHe::kItems)); ++i) {
    if (!z.m_bCanYu[i]) continue;
    ++n;
    const CString& kind = z.m_aLeiXing[i];
    const char* name = z.m_strHeZaiName[i].GetString();
    if (kind == "永久荷载" || kind == "偶然荷载")
      Line(m_pFile, "     %d.%s，%s，分项系数：%.3f\n", n, name, kind.GetString(), z.m_fFenXiang[i]);
    else if (z.m_nBiaoZhi)
      Line(m_pFile, "     %d.%s，%s，分项系数：%.3f，准永久值系数：%.3f\n", n, name, kind.GetString(), z.m_fFenXiang[i],
           z.m_aXiShu2[i]);
    else
      Line(m_pFile, "     %d.%s，%s，分项系数：%.3f，频遇值系数：%.3f\n", n, name, kind.GetString(), z.m_fFenXiang[i],
           z.m_aXiShu1[i]);
  }
  Line(m_pFile, "\n");
}

int PREFAB_CALC::JiSuan() {
  CDTQ_XuanBi_ZP* const p = m_pWall;
  if (!p) return 0;
  if (const char* refused = NotYetCalculated(*p)) {
    m_strError = refused;
    tell_error(1, refused);
    return 0;
  }
  // The run leaves its settings in the model and the edition (the engineer's next run and the
  // saved item start from them); a run that comes to no result leaves both as they were given.
  const int edition = G_guifan;
  const std::unique_ptr<CDTQ_Wall> given(p->NewCopy());
  auto unchanged = [&] {
    if (auto* rib = dynamic_cast<CDTQ_FuBi_ZP*>(p)) *rib = static_cast<const CDTQ_FuBi_ZP&>(*given);
    else *p = static_cast<const CDTQ_XuanBi_ZP&>(*given);
    G_guifan = edition;
    return 0;
  };
  if (!Check_ShuRu(*m_pWall)) return unchanged();
  m_pWall->m_nJiSuanMuBiao = 0, m_pWall->m_nJiChuLeiXing = 0;
  m_pWall->Fill_Added_Variant();
  WallBack();
  m_pFile = nullptr;
  // A report the caller holds open gets these pages after its own head and input. The core's
  // checks also write to an attached report directly; it is held back over the run so that each
  // line comes once, in the pages' order.
  CRTF* const report = m_pRTF;
  struct Held {
    CRTF*& slot;
    CRTF* held;
    ~Held() { slot = held; }
  } const heldBack{m_pRTF, report};
  m_pRTF = nullptr;
  const std::string stem = m_pWall->m_strBaseName.GetString();
  // The pages' text file is "<stem><tag>.TXT" in the work folder, written only for a plain item
  // stem; the pages become the item's book, or go onto the report the caller holds open.
  CString book;
  if (PlainStem(stem)) book = m_pWall->m_strBaseName + m_Twin.tag + ".TXT";
  if (!book.IsEmpty()) m_pFile = OpenBook(book);
  // The book's head (the item, the time, the sketch and the input) is the caller's: these pages
  // follow it, so a run with every combination switched off adds nothing.
  int handed = 1;
  for (int k = 0; k < kZuHe; ++k) {
    if (!p->m_ZuHe[k].m_bJiSuan) continue;
    const bool crowd = k == 0 && !p->m_bZuHe1_CheLiang;
    const char* const title = crowd ? "荷载组合Ⅰ (人群荷载+永久荷载)" : kBookTitle[k];
    if (report && m_pFile) {
      // In the caller's report a combination opens with its heading in the report's own
      // heading style, which a text line cannot carry: the pages so far go in first.
      handed = AppendBook(m_pFile, *report, book) && handed;
      if (!(m_pFile = OpenBook(book))) handed = 0;
      report->InsertText("\n");
      report->Push_ENV();
      report->SetCurZiTi(1), report->SetCurZiGao(25), report->SetCurColor(9);
      report->InsertText("\n【%s】\n\n", title);
      report->Pop_ENV();
    } else {
      Line(m_pFile, "\n\n【%s】\n\n", title);
    }
    Line(m_pFile, "     结构重要性系数：%.3f\n", m_pWall->m_fZhongYaoXing);
    if (k != 2) Line(m_pFile, "     组合系数：%.3f\n", m_pWall->m_ZuHe[k].m_fZuHeXiShu);
    WriteLoadItems(m_pWall->m_ZuHe[k]);
    G_guifan = m_pWall->m_nGuiFanYiJu == 1 ? 2004 : 2010;
    if (k == 2) {
      m_nZuHe = 2, m_pWall->m_nCurZuHe = 2;
      Set_XiShu(2);
      CBase_SGT canvas;
      canvas.New_MemDxf();
      canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
      canvas.Write_Tables();
      DiaoZhuang_YanSuan(&canvas);
      WriteLiftingDrawing(canvas, stem, m_Twin.tag, m_Twin.rib ? 3000.0f : 1500.0f);
      continue;
    }
    JiSuan_OneZuhe(k, 0);
  }
  // The checks' verdicts are in the book; only a book that could not be
  // written makes the run a failure.
  const int written = report ? AppendBook(m_pFile, *report, book) && handed : CloseBook(m_pFile, *m_pWall, book);
  m_pCantilever.reset();
  return written ? 1 : unchanged();
}

#ifdef MURUS_PREFAB_COUNTERFORT
// ---------------------------------------------------------------- counterfort members

int CDTQ_JiSuan_FuBi_ZP::Members(int stop) {
  m_nQiangZhi = QiangZhi_YanSuan();
  if (stop && !m_nQiangZhi) return 0;
  m_nQiangZhong = QiangZhong_YanSuan();
  if (stop && !m_nQiangZhong) return 0;
  m_fDiZhen_Px = m_fDiZhen_Py = 0;
  Line(m_pFile, "\n(六) 立墙截面强度验算\n\n");
  // The panel check's verdict goes to its book section only; m_nMianBan is not set by it, nor
  // is the stem sections' verdict (a counterfort has none).
  m_nMianBan = 1;
  MianBan_YanSuan(m_pWall->m_fHs, 0);
  m_nLeiBan = 1;
  Line(m_pFile, "\n(七) 肋板截面强度验算\n");
  float depth[kMaxSec];
  const int sections = std::clamp(m_pWall->GetSection(depth), 0, static_cast<int>(kMaxSec));
  for (int i = 0; i < sections; ++i) {
    m_nLeiBanJieMian[i] = 0;
    Line(m_pFile, "  [距离墙顶 %.3f(m)处]\n", depth[i]);
    LeiBan_YanSuan(depth[i], i);
    m_nLeiBan = m_nLeiBan && m_nLeiBanJieMian[i];
  }
  return 1;
}

namespace {
template <class PJ, class Set>
int CounterfortSection(CDTQ_JiSuan_FuBi_ZP& j, PJ& pj, Set set, float V, float M, float Mk, float& As) {
  Line(j.m_pFile, "      截面弯矩:       M   = %.3f(kN-m)\n", M);
  set(j.m_nZongJin, M, 0.0f);
  pj.JiSuan_Wan();
  int jian = 1;
  if (V > 0.00001f) {
    Line(j.m_pFile, "      截面剪力:       Q   = %.3f(kN)\n", V);
    set(j.m_nFuJin, 0.0f, V);
    jian = j.m_nJianOK = pj.JiSuan_Jian();
  }
  Line(j.m_pFile, "      计算裂缝用截面弯矩: M' = %.3f(kN-m)\n", Mk);
  // A negative moment tensions the other face; its crack width is checked all the same, for
  // the moment's size, so that no tensioned face goes without a width.
  const float crack = std::fabs(Mk);
  set(j.m_nZongJin, crack, 0.0f);
  if (crack > 0.00001f) pj.JiSuan_LieFeng();
  As = std::max(pj.m_fAsWan, pj.m_fAsXie);
  SectionFindings(j, j.m_pFile, *j.m_pWall, pj, V > 0.00001f ? 1 : 0, crack > 0.00001f ? 1 : 0);
  // The section's verdict is its shear result; the design tells of over-limit steel in its own lines.
  return jian;
}
}  // namespace

int CDTQ_JiSuan_FuBi_ZP::PeiJin(DTQ_PJ& pj, float cover, float b, float h, float V, float M, float, float Mk,
                                float& As) {
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  const int kind = SectionKind(w);
  if (std::fabs(b - 1.0f) > 0.0001f) Line(m_pFile, "      截面宽度:       B   = %.3f(m)\n", b);
  Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", h);
  return CounterfortSection(
      *this, pj, [&](int g, float m, float v) { pj.Set_Data(kind, m_nHunNingTu, g, b, h, m, v, cover * 1000, 1.0f); }, V,
      M, Mk, As);
}

int CDTQ_JiSuan_FuBi_ZP::PeiJin(DTQ_PJ_I& pj, float cover, float b, float h, float bf, float hf, float V, float M,
                                float, float Mk, float& As) {
  const int kind = SectionKind(*m_pWall);
  return CounterfortSection(
      *this, pj,
      [&](int g, float m, float v) { pj.Set_Data(kind, m_nHunNingTu, g, b, h, bf, hf, m, v, cover * 1000, 1.0f); }, V,
      M, Mk, As);
}

int CDTQ_JiSuan_FuBi_ZP::Closing(int stop) {
  if (stop && !m_nLeiBan) return 0;
  // The welds' findings are the book's; the combination goes on whatever they are.
  HanFeng_YanSuan();
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::MianBan_YanSuan(float Hs, int) {
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m || !m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const int k = m_nZuHe;
  const float t = w.m_fT, L = w.m_fBx - w.m_fT1, a = L / 2, g0 = w.m_fZhongYaoXing;
  float As;
  // The sections' findings are the book's; the panel's verdict stays the driver's.
  auto design = [&](float V, float M, float Mk) {
    DTQ_PJ pj;
    pj.m_fD = w.m_fD_MianBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
    PeiJin(pj, w.m_fAs / 1000, 1.0f, t, V, M, V, Mk, As);
  };
  // The panel spans between the ribs under the mean ordinate of the simplified diagram; the
  // importance factor goes on the forces, also where the ordinate already carries it (γ0²).
  auto horizontal = [&](float q, float qk) {
    if (w.m_nMianBanMoXing == 1) {
      Line(m_pFile, "\n      采用悬臂模型\n      最大弯矩计算\n");
      design(g0 * std::fabs(q * a), g0 * q * a * a / 2, qk * a * a / 2);
    } else {
      Line(m_pFile, "\n      采用连续梁模型\n      最大负弯矩计算(支座处)\n");
      design(g0 * std::fabs(q * L / 2), g0 * q * L * L / 12, qk * L * L / 12);
      Line(m_pFile, "\n      最大正弯矩计算(跨中处)\n");
      design(0, g0 * q * L * L / 20, qk * L * L / 20);
    }
  };
  // Under Rankine pressure the characteristic ordinates are the diagram's own at the panel's ends.
  const bool rankine = w.m_nTuYaLiFangFa == 1;
  float sk0 = OrdinateAt(m, 0, false), skH = OrdinateAt(m, Hs, false), zHs;
  if (rankine) RankineEnds(m, Hs, false, sk0, skH, zHs);
  float sd0, sdH;
  if (rankine) {
    // The design diagram down to the panel's foot, read as its simplified trapezoid.
    CMurusTuYaLi_LangKen r = m_RankineK;
    r.m_fXiShu_TuZhong = m_fGammaE, r.m_fXiShu_ChaoZai = m_fGammaQ, r.m_fXiShu_DiZhen = m_fGammaEQE;
    float z = 0;
    r.Js_TuYaLi1(m, Hs, 0, z);
    const CMurusTuYaLi_LangKen keep = m_TuYaLi_LangKen;
    m_TuYaLi_LangKen = r;
    sd0 = Get_Sigma_TYL(1, 0, nullptr), sdH = Get_Sigma_TYL(1, Hs, nullptr);
    m_TuYaLi_LangKen = keep;
  } else {
    sd0 = OrdinateAt(m, 0, true), sdH = OrdinateAt(m, Hs, true);
  }
  const float q = g0 * (sd0 + sdH) / 2, qk = (sk0 + skH) / 2;
  Line(m_pFile, "    简化土压力图形中，土压应力设计值 = %.3f(kPa)\n", q);
  Line(m_pFile, "\n    [水平向强度验算]\n");
  horizontal(q, qk);
  Line(m_pFile, "\n    [竖向强度验算]\n");
  Line(m_pFile, "\n      最大正弯矩计算(墙面坡侧距墙底1/4基础以上墙高范围):\n");
  design(0, g0 * 0.03f * sdH * Hs * L / 4, 0.03f * skH * Hs * L / 4);
  Line(m_pFile, "\n      最大负弯矩计算(靠土侧距墙底1/4基础以下墙高范围):\n");
  design(0, g0 * 0.03f * sdH * Hs * L, 0.03f * skH * Hs * L);
  const float Hp = Hs - w.m_fHs2;
  if (Hp > 0.00001f) {
    Line(m_pFile, "\n    [肋板以上强度验算]\n\n      肋板以上面板高度为：%.3fm\n\n    竖向强度验算\n\n", Hp);
    // A cantilever up from the rib top: the pressure over its height Hp, at its centroid.
    auto resultant = [&](bool design, float& F, float& z) {
      float p0, pp;
      if (rankine) {
        RankineEnds(m, Hp, design, p0, pp, z);
      } else {
        p0 = OrdinateAt(m, 0, design), pp = OrdinateAt(m, Hp, design);
        z = p0 + pp > 0.00001f ? (2 * p0 + pp) / (p0 + pp) * Hp / 3 : 0;
      }
      F = (p0 + pp) / 2 * Hp;
    };
    float Fk, zk, Fd, zd;
    resultant(false, Fk, zk);
    resultant(true, Fd, zd);
    float M = Fd * zd, Mk = Fk * zk, V = Fd, Vk = Fk, Fi = 0, Fik = 0;
    if (k == 1)
      for (int j = 0; j < std::clamp(w.m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi); ++j) {
        const float F = w.m_fChongJiP[j];
        M += (Hp + w.m_fChongJiH[j]) * F * m_fGammaI * m_fPsi, Mk += (Hp + w.m_fChongJiH[j]) * F;
        V += F * m_fGammaI * m_fPsi, Vk += F;
        Fi += F * m_fGammaI * m_fPsi, Fik += F;
      }
    design(g0 * V, g0 * M, Mk);
    (void)Vk;
    if (k == 1 && Fik > 0) {
      // The impact spreads as a line load along the panel just under the parapet.
      Line(m_pFile, "\n    水平向强度验算\n");
      float sd = OrdinateAt(m, Hp + 0.3f, true), sk = OrdinateAt(m, Hp + 0.3f, false), top, z;
      if (rankine) RankineEnds(m, Hp + 0.3f, true, top, sd, z), RankineEnds(m, Hp + 0.3f, false, top, sk, z);
      horizontal(sd + Fi, sk + Fik);
    }
  }
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::Get_JieMian_Width(float d, float& W, JIEMIAN_TYPE& kind) const {
  W = 0, kind = JIEMIAN_JUXING;
  if (!m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const float C = w.m_fHs - w.m_fHs2, D = w.m_fHs - (w.m_fHz - w.m_fHk);
  if (d < 0 || d > w.m_fHs || std::fabs(D - C) < 0.00001f) return 0;
  if (d < C || std::fabs(d - C) < 0.00001f) {
    W = w.m_fT;
    return 1;
  }
  kind = JIEMIAN_TXING;
  if (d > D && std::fabs(d - D) >= 0.00001f) W = w.m_fT + w.m_fBz;
  else W = w.m_fT + w.m_fBd + (d - C) * (w.m_fBz - w.m_fBd) / (D - C);
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::Calc_LeiBan_Q_And_M(float d, int, float& Q, float& Me, float& Mq, float& M, int mode) {
  Q = Mq = M = 0;
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m || !m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const float Bx = w.m_fBx;
  if (m->IsDiZhen() && m_bDiZhen) {
    m_fWSoil = 0;
    Get_Force_DiZhen(m_pWall, d, m_fDiZhen_Px, m_fDiZhen_Py, m_fDiZhen_Xp, m_fDiZhen_Yp);
    if (mode == 1) Line(m_pFile, "      验算截面以上地震力=%.3f(kN) 作用点距墙顶高度=%.3f(m)\n", m_fDiZhen_Px, -m_fDiZhen_Yp);
  }
  float Mt;
  Q = ThrustAbove(m, d, mode == 0, Mt) * Bx;
  M = Mt * Bx;
  // Under Rankine pressure the moment is the engine's resultant at its lever, not a part apart.
  if (m_nTuYaLiFangFa == 0) Me = M;
  if (mode == 0) {
    const float s = m_fGammaEQ * m_fPsi;
    Mq = m_fDiZhen_Px * Bx * (d + m_fDiZhen_Yp) * s;
    Q += m_fDiZhen_Px * Bx * s, M += Mq;
  }
  // Water and the model's own forces at or above the cut, about the panel's face there.
  float Mw, Vw;
  Get_WanJu_JianLi_Shui(m_pWall, d, Mw, Vw);
  M += Mw * Bx, Q += Vw * Bx;
  float X = 0, Y = 0, Mo = 0, Mr = 0;
  m_pWall->GetFuJiaLi_HuaYi(m_nZuHe, X, Y, -d);
  m_pWall->GetFuJiaLi_QingFu(m_nZuHe, 0, -d, Mo, Mr, -d);
  M += Mo - Mr, Q += X;
  if (mode == 1) return 1;
  for (int j = 0; j < std::clamp(w.m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi); ++j) {
    const float F = w.m_fChongJiP[j] * Bx * m_fGammaI * m_fPsi;
    M += (d + w.m_fChongJiH[j]) * F, Q += F;
  }
  // The rib carries the wall's importance like every other member.
  Q *= w.m_fZhongYaoXing, M *= w.m_fZhongYaoXing;
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::LeiBan_YanSuan(float d, int i) {
  if (!m_pZuHe || !m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const int s = std::clamp(i, 0, kMaxSec - 1);
  m_fDiZhen_Px = m_fDiZhen_Py = m_fDiZhen_Xp = m_fDiZhen_Yp = 0;
  float W;
  JIEMIAN_TYPE kind;
  if (!Get_JieMian_Width(d, W, kind)) return 0;
  float Qk, Mek, Mqk, Mk, Qd, Med, Mqd, Md;
  Calc_LeiBan_Q_And_M(d, i, Qk, Mek, Mqk, Mk, 1);
  Calc_LeiBan_Q_And_M(d, i, Qd, Med, Mqd, Md, 0);
  const float t = w.m_fT, t1 = w.m_fT1, e = d - (w.m_fHs - w.m_fHs2);
  const float BT =
      std::fabs(w.m_fHs) > 0.000001f ? std::min(t1 + (w.m_fBx - t1) * e / w.m_fHs2, t1 + 12 * t * e / w.m_fHs2) : 0.0f;
  if (kind == JIEMIAN_TXING) {
    Line(m_pFile, "      截面类型为 T 型\n      截面宽度  B  = %.3f(m)\n      截面高度  H  = %.3f(m)\n", t1, W);
    Line(m_pFile, "      翼缘宽度  BT = %.3f(m)\n      翼缘高度  HT = %.3f(m)\n", BT, t);
  } else {
    Line(m_pFile, "      截面类型为矩形\n      截面宽度  B  = %.3f(m)\n      截面高度  H  = %.3f(m)\n", t1, W);
  }
  float As;
  int ok;
  if (kind == JIEMIAN_TXING) {
    DTQ_PJ_I pj;
    pj.m_fD = w.m_fD_LeiBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
    ok = PeiJin(pj, w.m_fAs / 1000, t1, W, BT, t, Qd, Md, Qk, Mk, As);
  } else {
    DTQ_PJ pj;
    pj.m_fD = w.m_fD_LeiBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
    ok = PeiJin(pj, w.m_fAs / 1000, t1, t, Qd, Md, Qk, Mk, As);
  }
  m_nLeiBanJieMian[s] = ok;
  return ok;
}

int CDTQ_JiSuan_FuBi_ZP_HanFeng::StandardUnit() {
  hf *= 0.001f, fw *= 1000;
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP_HanFeng::Caculate() {
  StandardUnit();
  he = 0.7f * hf;
  const bool n = std::fabs(BetaF * fw * he) > 0.000001f;
  const float l1 = n ? N / (BetaF * fw * he) : 0, l2 = n ? V / (fw * he) : 0;
  float l3 = 0;
  if (std::fabs(he * BetaF) > 0.000001f && std::fabs(he) > 0.000001f && fw * fw > 0.000001f)
    l3 = std::sqrt(((N / (he * BetaF)) * (N / (he * BetaF)) + (V / he) * (V / he)) * (1 / (fw * fw)));
  lw = std::max({l1, l2, l3});
  if (lw < 0.000001f) lw = 0;
  l = lw + 2 * hf;
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::Caculate_HanFeng(float& Lv, float& Lh, float T, float Q, float hf, float fw, float betaF) {
  auto one = [&](const char* name, float N, float V) {
    CDTQ_JiSuan_FuBi_ZP_HanFeng r;
    r.N = N, r.V = V, r.hf = hf, r.fw = fw, r.BetaF = betaF;
    Line(m_pFile, "\n     [%s焊缝长度计算]：\n     已知参数：\n", name);
    Line(m_pFile, "     垂直于焊缝的力：%.3f(kN)\n     平行于焊缝的力：%.3f(kN)\n", N, V);
    Line(m_pFile, "     焊角尺寸：%.3f(mm)\n     焊缝强度设计值：%.3f(N/mm2)\n     设计值增大系数：%.2f\n", hf, fw, betaF);
    r.Caculate();
    Line(m_pFile, "     计算结果：\n     %s焊缝计算长度：%.3f(mm)\n     %s焊缝实际长度：%.3f(mm)\n", name, r.lw * 1000, name,
         r.l * 1000);
    return r.l;
  };
  // The vertical weld takes the shear across it and the tension along it; the horizontal the reverse.
  Lv = one("竖向", Q, T);
  Lh = one("水平", T, Q);
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::HanFeng_YanSuan() {
  if (!m_pZuHe || !m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  Line(m_pFile, w.m_bZTWD ? "\n(九) 连接焊缝计算\n" : "\n(八) 连接焊缝计算\n");
  // The note in the writer's colour 9 at letter height 20 on the book's text size 21 (the factor
  // is taken in the middle of the size's step, as the book's reader rounds it down).
  VarnothScript_Text(m_pFile, "    注：钢板两侧按照对称设置焊缝，下面计算仅仅对一侧进行计算。", CRTF::PaletteColor(9),
                     20.5f / 21, 0);
  Line(m_pFile, "\n\n");
  if (std::fabs(w.m_fHanFengLiBi) < 0.000001f) {
    CheckLine(m_pFile, false, "     焊缝计算力臂太小\n");
    return 0;
  }
  Line(m_pFile, "     按设计值计算:\n");
  float Q, Me, Mq, M;
  Calc_LeiBan_Q_And_M(w.m_fHs + w.m_fHk, 0, Q, Me, Mq, M, 0);
  const float T = M / w.m_fHanFengLiBi;
  // The lengths are the book's alone.
  float Lv, Lh;
  return Caculate_HanFeng(Lv, Lh, T / 2, Q / 2, w.m_fHanJiao, w.m_fHanFengQiangDu, w.m_fBetaF);
}

// ---------------------------------------------------------------- lifting

#endif

int PREFAB_CALC::Get_YuZhi_Zong_Zhong(float& W, float limit, float factor) const {
  const CDTQ_XuanBi_ZP& w = *m_pWall;
  W = w.m_fT * w.m_fBx * (w.m_fHs + w.m_fHk) * w.m_fGamaHNT;
  if (const auto* f = dynamic_cast<const CDTQ_FuBi_ZP*>(&w); f && m_Twin.rib)
    W += ((f->m_fBz + f->m_fBd) * (f->m_fHs2 - (f->m_fHz - f->m_fHk)) / 2 + f->m_fBz * f->m_fHz) * f->m_fT1 * f->m_fGamaHNT;
  W *= factor;
  return !(W >= limit && std::fabs(limit - W) >= 0.00001f);
}

int PREFAB_CALC::DiaoZhuang_YanSuan(CBase_SGT* canvas) {
  CDTQ_XuanBi_ZP& w = *m_pWall;
  const float g = w.m_ZuHe[2].m_fFenXiang[0], t = w.m_fT, Bx = w.m_fBx, limit = 147.0f;
  Line(m_pFile, "(一)吊装验算\n\n1.超重验算\n");
  float weight = 0;
  const int light = Get_YuZhi_Zong_Zhong(weight, limit, 1.0f);
  // The two twins' books differ by a blank before the tonnage.
  if (m_Twin.rib)
    Line(m_pFile, light ? "    预制纵向长度为：%.3f(m) 重量为：%.3f(kN) ,最大吊装重量 %.3f(kN)(15(t))。\n"
                        : "    预制纵向长度为：%.3f(m) 重量为：%.3f(kN) 超过了最大吊装重量 %.3f(kN)(15(t))。\n",
         Bx, weight, limit);
  else
    Line(m_pFile, light ? "    预制纵向长度为：%.3f(m) 重量为：%.3f(kN) ,最大吊装重量 %.3f(kN) (15(t))。\n"
                        : "    预制纵向长度为：%.3f(m) 重量为：%.3f(kN) 超过了最大吊装重量 %.3f(kN) (15(t))。\n",
         Bx, weight, limit);
  CheckLine(m_pFile, light, light ? "    满足要求！\n" : "    不满足要求！\n");
  int ok = light;
  auto design = [&](float b, float h, float bf, float M, float Q) {
    Line(m_pFile, "      截面弯矩  M  = %.3f * %.3f = %.3f(kN-m)\n", M, g, M * g);
    Line(m_pFile, "      截面剪力  Q  = %.3f * %.3f = %.3f(kN)\n", Q, g, Q * g);
    ok = DesignSection(*this, m_pFile, w, w.m_fD_MianBan, m_nHunNingTu, m_nZongJin, m_nFuJin, b, h, bf, t, M * g, Q * g,
                       M, m_Twin.crackFrom) &&
         ok;
  };
  const auto* f = m_Twin.rib ? dynamic_cast<const CDTQ_FuBi_ZP*>(&w) : nullptr;
  float M1, M2, Q1, Q2;
  if (f) {
    Line(m_pFile, "\n2.沿墙高方向强度验算\n");
    w.Cal_XuanTiaoBan(canvas, w.m_fGamaHNT * f->m_fT1 / Bx, w.m_fHs - f->m_fHs2, f->m_fBd, f->m_fBz, f->m_fHz, M1, M2, Q1,
                      Q2);
    for (int i = 0; i < 4; ++i) {
      const float d = w.m_fDZ_X[i], Ms = w.m_fDZ_M[i] * Bx, Mf = w.m_fDZ_M[i + 4] * Bx;
      const float Q = std::max(w.m_fDZ_Q[i], w.m_fDZ_Q[i + 4]) * Bx;
      float W = 0;
      JIEMIAN_TYPE kind = JIEMIAN_JUXING;
      if (const auto* self = AsCounterfort(this)) self->Get_JieMian_Width(d, W, kind);
      Line(m_pFile, i == 3 ? "   弯矩最大处截面（距墙顶%.3f(m)）\n" : "   距墙顶%.3f(m)处截面\n", d);
      for (int side = 0; side < 2; ++side) {
        const float M = side == 0 ? Ms : Mf;
        Line(m_pFile, side == 0 ? "   靠土侧， 弯矩M = %.3f(kN-m)，剪力Q = %.3f(kN)\n" : "   面板外侧，弯矩M = %.3f(kN-m)，剪力Q = %.3f(kN)\n",
             M, Q);
        if (kind == JIEMIAN_TXING) {
          Line(m_pFile, "      截面宽度  B  = %.3f(m)\n      截面高度  H  = %.3f(m)\n", f->m_fT1, W);
          Line(m_pFile, "      翼缘宽度  BT = %.3f(m)\n      翼缘高度  HT = %.3f(m)\n", Bx, t);
          design(f->m_fT1, W, Bx, M, Q);
        } else {
          Line(m_pFile, side == 0 ? "      截面宽度  B = %.3f(m)\n      截面高度  H = %.3f(m)\n"
                                  : "      截面宽度  B = %.3f(m)\n      截面宽度  H = %.3f(m)\n",
               Bx, t);
          design(Bx, t, 0, M, Q);
        }
      }
      Line(m_pFile, "\n");
    }
  } else {
    Line(m_pFile, "\n2.沿墙高方向强度验算（每沿米）\n");
    w.Cal_XuanTiaoBan(canvas, 0, w.m_fHs + w.m_fHk, 0, 0, 0, M1, M2, Q1, Q2);
    const float Q = std::max(Q1, Q2);
    Line(m_pFile, "   靠土侧， 最大弯矩M = %.3f(kN-m)，最大剪力Q = %.3f(kN)\n      截面高度  H' = %.3f(m)\n", M1, Q, t);
    design(1.0f, t, 0, M1, Q);
    Line(m_pFile, "   面板外侧，最大弯矩M = %.3f(kN-m)，最大剪力Q = %.3f(kN)\n      截面高度  H' = %.3f(m)\n", M2, Q, t);
    design(1.0f, t, 0, M2, Q);
  }
  Line(m_pFile, "\n3.沿面板纵向强度验算（每沿米）\n");
  if (f) w.Cal_XuanTiaoBan(canvas, w.m_fGamaHNT, f->m_fT1, f->m_fBz, M1, M2, Q1, Q2);
  else w.Cal_XuanTiaoBan(canvas, 0, 0, 0, M1, M2, Q1, Q2);
  const float Q = std::max(Q1, Q2);
  Line(m_pFile, "   靠土侧， 最大弯矩M = %.3f(kN-m)，最大剪力Q = %.3f(kN)\n      截面高度  H' = %.3f(m)\n", M1, Q, t);
  design(1.0f, t, 0, M1, Q);
  Line(m_pFile, "   面板外侧，最大弯矩M = %.3f(kN-m)，最大剪力Q = %.3f(kN)\n      截面高度  H' = %.3f(m)\n", M2, Q, t);
  design(1.0f, t, 0, M2, Q);
  // An element too heavy to lift is a failure the caller must see, not only a line in the book.
  return ok;
}

#ifdef MURUS_PREFAB_COUNTERFORT
namespace {
// The vertical earth pressure at the heel's end, where the calculation back meets the base: the
// last ordinate of the thrust's vertical part over the heel, as the calculation holds the thrust
// now. Under Rankine pressure the back stands over the heel's end and presses nothing down.
float HeelEndBackPressure(CDTQ_JiSuan_FuBi_ZP& j, const CDTQ_FuBi_ZP& w, float B2, CDTQ_XuanBi* m) {
  if (w.m_nTuYaLiFangFa != 0) return 0;
  int n = 0;
  float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
  j.FengBu_TuYaLi(2, n, z, pa, pb, 0, B2, m);
  n = std::clamp(n, 0, static_cast<int>(TYL_FENBU::kMax));
  return n > 0 ? pa[n - 1] : 0;
}
}  // namespace

int CDTQ_JiSuan_FuBi_ZP::Calc_DiJi_Sigma(float& toe, float& heel, float& root, float& ribEnd, int mode) {
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const float B = m_fQiangDi_B, B2 = w.m_fB2;
  float M, N;
  Slab_WM(M, N, mode == 0 ? 1 : 0);
  toe = heel = root = ribEnd = 0;
  if (!(N > 0)) return 1;
  const Stretch p = Compressed(N, M, B);
  // At distance d from the heel end.
  auto at = [&](float d) {
    const float s = B - d;
    return s < p.s0 - 1e-6f || s > p.s1 + 1e-6f ? 0.0f : p.At(s);
  };
  toe = at(B), heel = at(0), root = at(B2), ribEnd = at(B2 - w.m_fBz);
  m_fDiJiB = B, m_fDiJiZn = M / N, m_fDiJiE = B / 2 - m_fDiJiZn, m_fSigmaToe = toe, m_fSigmaHeel = heel;
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::Calc_FuBi_ZhongBan_Special_EndSigma(float& sigma, int mode) {
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  float toe, heel, root, ribEnd;
  Calc_DiJi_Sigma(toe, heel, root, ribEnd, mode);
  const float B2 = std::max(w.m_fB2, 0.00001f);
  const bool design = mode == 0;
  // The column on the heel at the factor the slab designs give it.
  const float g = design ? m_fGammaG1 : 1, gE = design ? m_fGammaE : 1, gC = design ? ColumnFactor() : 1;
  const float Mt = design ? m_fMToeD : m_fMToeK;
  const float p = HeelEndBackPressure(*this, w, B2, m_pZuHe);
  sigma = -heel + g * w.m_fZhongDuanGao * w.m_fGamaHNT + gE * p + 2.4f * Mt / (B2 * B2) + gC * m_fWCol / B2;
  Line(m_pFile, design ? "    设计值 = %.3f(kPa)" : "    标准值 = %.3f(kPa)", sigma);
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::QiangZhong_YanSuan_Old() {
  CDTQ_XuanBi* const m = m_pZuHe;
  if (!m || !m_pWall) return 0;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  Line(m_pFile, "\n(五) 墙踵板强度计算\n");
  m_nQiangZhongNeiLi = m_nQiangZhongJian = 1;
  // The design forces about the toe point: the thrust's vertical part on the line from the
  // panel's top to the heel point whatever the theory, the soil at the wall weight's factor, no
  // column, and every impact load wherever it stands.
  const float B = m_fQiangDi_B, H = w.m_fH, Zy = m_fZy, xToe = m_fQiangDi_X2;
  const float Zx = B - Zy * (m_fQiangDi_X1 - w.m_fT) / std::max(H, 0.00001f);
  float M = m_fGammaG1 * m_fQiangShen_W * (m_fQiangShen_X - xToe) + m_fGammaE * (m_fEy * Zx - m_fEx * Zy) +
            m_fGammaG1 * m_fWSoil2 * (m_fXSoil2 - xToe) -
            m_fGammaEQ * m_fDiZhen_Px * (m_fDiZhen_Yp - m_fQiangDi_Y2);
  float N = m_fGammaG1 * m_fQiangShen_W + m_fGammaE * m_fEy + m_fGammaG1 * m_fWSoil2;
  for (int j = 0; j < std::clamp(w.m_nChongJiNum, 0, CDTQ_XuanBi_ZP::kMaxChongJi); ++j)
    M -= w.m_fChongJiP[j] * (w.m_fChongJiH[j] + H);
  float Fy, Mo, Mr;
  AddedForces(Fy, Mo, Mr);
  M += Mr - Mo, N += Fy;
  if (!(N > 0)) {
    CheckLine(m_pFile, false, "    基底无压应力，无法计算底板内力!\n");
    return 0;
  }
  const float Zn = M / N, e = B / 2 - Zn;
  Write_B_e(0, m_pFile, nullptr, B, e);
  Line(m_pFile, "    基础底面合力作用点距离基础趾点的距离 Zn = %.3f(m)\n", Zn);
  if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  float s1, s2;
  if (std::fabs(e) < B / 6) s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B);
  else if (e > 0) s1 = 2 * N / (3 * Zn), s2 = 0;
  else s1 = 0, s2 = 2 * N / (3 * (B - Zn));
  m_fDiJiB = B, m_fDiJiE = e, m_fDiJiZn = Zn, m_fSigmaToe = s1, m_fSigmaHeel = s2;
  Line(m_pFile, "    基础底压应力(乘分项系数后): 趾点=%.3f(kPa)  踵点=%.3f(kPa)\n", s1, s2);
  const float B2 = std::max(w.m_fB2, 0.00001f), hRoot = w.m_fZhongGenGao;
  const float p = HeelEndBackPressure(*this, w, B2, m);
  const float sigma = 2.4f * m_fMToeD / (B2 * B2) + m_fGammaE * p + w.m_fZhongDuanGao * w.m_fGamaHNT * m_fGammaG1 - s2;
  Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", hRoot);
  Line(m_pFile, "      踵板边缘的法向应力  = %.3f(kPa)\n", sigma);
  // Between the ribs each half span hangs from its rib.
  const float a = (w.m_fBx - w.m_fT1) / 2, V = std::fabs(sigma * a), Ms = sigma * a * a / 2;
  DTQ_PJ pj;
  pj.m_fD = w.m_fD_DiBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
  Line(m_pFile, "      踵板与肋结合处剪力:       Q   = %.3f(kN/m)\n", V);
  pj.Set_Data(4, m_nHunNingTu, m_nFuJin, 1.0f, hRoot, 0, V, w.m_fAs, 1.0f);
  m_nQiangZhongJian = pj.JiSuan_Jian();
  Line(m_pFile, "      支座弯矩:       M  = %.3f(kN-m/m)\n", Ms);
  pj.Set_Data(4, m_nHunNingTu, m_nZongJin, 1.0f, hRoot, Ms, 0, w.m_fAs, 1.0f);
  pj.JiSuan_Wan();
  if (std::fabs(Ms) > 0.00001f) pj.JiSuan_LieFeng();
  m_fAsQiangZhong = std::max(pj.m_fAsWan, pj.m_fAsXie);
  SectionFindings(*this, m_pFile, w, pj, 1, std::fabs(Ms) > 0.00001f ? 1 : 0);
  return m_nQiangZhongJian && m_nQiangZhongNeiLi;
}

int CDTQ_JiSuan_FuBi_ZP::QiangZhong_NeiLi(float M, float N, int mode, float& V, float& Mroot) {
  V = Mroot = 0;
  m_nQiangZhongNeiLi = m_nQiangZhongJian = 1;
  if (!m_pWall || !(N > 0)) return 1;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  const float L = w.m_fB2, B = m_fQiangDi_B, hRoot = w.m_fZhongGenGao, hEnd = w.m_fZhongDuanGao, gc = w.m_fGamaHNT;
  const bool design = mode == 1;
  const Stretch p = Compressed(N, M, B);
  const float Zn = M / N, e = B / 2 - Zn;
  m_fDiJiB = B, m_fDiJiZn = Zn, m_fDiJiE = e;
  auto at = [&](float s) { return s < p.s0 - 1e-6f || s > p.s1 + 1e-6f ? 0.0f : p.At(s); };
  const float s1 = at(0), s2 = at(B), sr = at(B - L);
  m_fSigmaToe = s1, m_fSigmaHeel = s2;
  if (design) {
    Line(m_pFile, "    作用于基础底的总竖向力 = %.3f(kN) 作用于墙趾下点的总弯矩=%.3f(kN-m)\n", N, M);
    Write_B_e(0, m_pFile, nullptr, B, e);
    Line(m_pFile, "    基础底面合力作用点距离趾点的距离 Zn = %.3f(m)\n", Zn);
    if (std::fabs(e) > B / 2) CheckLine(m_pFile, false, "      严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!\n");
  }
  Line(m_pFile, "    基础底压应力(乘分项系数后): 趾点=%.3f(kPa)  踵点=%.3f(kPa)\n", s1, s2);
  Line(m_pFile, "    [踵板根部]\n");
  Line(m_pFile, "      截面高度:       H'  = %.3f(m)\n", hRoot);
  // The heel as a cantilever from the panel: the base pressure over its whole length against its
  // weight, the soil and the column on it and, under Coulomb pressure, the thrust's vertical part.
  CDTQ_XuanBi* const m = m_pZuHe;
  const bool coulomb = w.m_nTuYaLiFangFa == 0 && m;
  const float Ev = coulomb ? TuYaLi_HeLi(2, 0, L, 0, L, m) : 0, Mv = coulomb ? TuYaLi_WanJu(2, 0, L, 0, L, 0, m) : 0;
  const float Fw = (hRoot + hEnd) / 2 * L * gc, Mw = TiXingWanJu(hRoot * gc, 0, hEnd * gc, L, 0);
  const float Fs = (sr + s2) / 2 * L, Ms = TiXingWanJu(sr, 0, s2, L, 0), xr = m_fQiangDi_X1 - L;
  const float Ws = m_fWSoil2, Wc = m_fWCol, Mws = (m_fXSoil2 - xr) * Ws, Mc = (m_fXCol - xr) * Wc;
  const float gW = design ? m_fGammaG1 : 1, gS = design ? m_fGammaS : 1, gC = design ? m_fGammaQ : m_fPsiQ;
  const float gE = design ? m_fGammaE : 1, g = design ? w.m_fZhongYaoXing : 1;
  V = g * std::fabs(Fs - gW * Fw - gS * Ws - gC * Wc - gE * Ev);
  // Positive: tension at the top of the heel.
  Mroot = -g * (Ms - gW * Mw - gS * Mws - gC * Mc - gE * Mv);
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::Calc_ZhongBan_ZongXiang(float q, float l, float& M, float& V) {
  V = q * l, M = q * l * l / 2;
  return 1;
}

int CDTQ_JiSuan_FuBi_ZP::QiangZhong_YanSuan() {
  if (!m_pWall) return 0;
  CDTQ_XuanBi* const m = m_pZuHe;
  const CDTQ_FuBi_ZP& w = static_cast<const CDTQ_FuBi_ZP&>(*m_pWall);
  Line(m_pFile, "\n(五) 墙踵板强度计算\n");
  if (!ForceAnalysis()) return 0;
  m_fAsQiangZhong = m_fAsQiangZhongKua = 0;
  const float B2 = std::max(w.m_fB2, 0.00001f), g0 = w.m_fZhongYaoXing, gc = w.m_fGamaHNT;
  float Mk0, Nk, Md0, Nd;
  Slab_WM(Mk0, Nk, 0);
  Slab_WM(Md0, Nd, 1);
  if (!(Nk > 0) || !(Nd > 0)) {
    CheckLine(m_pFile, false, "    基底无压应力，无法计算底板内力!\n");
    return 0;
  }
  float s1, s2, s3, s4, s1k, s2k, s3k, s4k;
  Calc_DiJi_Sigma(s1, s2, s3, s4, 0);
  Calc_DiJi_Sigma(s1k, s2k, s3k, s4k, 1);
  Line(m_pFile, "%s",
       PlainLetters("    基础底压应力(设计值): 趾点σ`1~=%.3f(kPa)  踵点σ`2~=%.3f(kPa)  踵根部σ`3~=%.3f(kPa)  肋板外端σ`4~=%.3f(kPa)\n",
                    s1, s2, s3, s4)
           .c_str());
  Line(m_pFile, "%s",
       PlainLetters("    基础底压应力(标准值): 趾点σ`1~=%.3f(kPa)  踵点σ`2~=%.3f(kPa)  踵根部σ`3~=%.3f(kPa)  肋板外端σ`4~=%.3f(kPa)\n",
                    s1k, s2k, s3k, s4k)
           .c_str());
  const float hRoot = w.m_fZhongGenGao, hEnd = w.m_fZhongDuanGao, L = w.m_fBx - w.m_fT1;
  // Between the ribs the slab carries the whole depth of fill, also where a rib displaces it elsewhere.
  const float qs = w.m_nTuYaLiFangFa == 1 ? w.m_fTianTu_Gama * w.m_fHs : m_fWSoil / B2, qc = m_fWCol / B2;
  const float qw = (hRoot + hEnd) / 2 * gc, gC = ColumnFactor();
  float sd, sk;
  const bool southwest = w.m_nZhongYaLiFangFa == 1;
  if (southwest) {
    sd = (s3 + s4) / 2 - m_fGammaG1 * qw - m_fGammaS * qs - gC * qc, sk = (s3k + s4k) / 2 - qw - qs - qc;
  } else {
    // The handbook's end pressure: the toe's root moment carried round into the heel's end.
    const float p = HeelEndBackPressure(*this, w, B2, m);
    // γ0 comes onto the end pressure once, below.
    const float MtD = m_fMToeD / std::max(g0, 0.00001f), MtK = m_fMToeK;
    sd = -s4 + m_fGammaE * p + 2.4f * MtD / (B2 * B2) + m_fGammaG1 * qw + m_fGammaS * qs + gC * qc;
    sk = -s4k + p + 2.4f * MtK / (B2 * B2) + qw + qs + qc;
  }
  sd *= g0;
  // The end pressure is the first finding of the longitudinal design.
  Line(m_pFile, "\n    [ 纵向配筋计算 ]");
  Line(m_pFile, "\n      墙踵处的竖直压应力σ采用%s规定的方法计算,\n      %s\n", southwest ? "西南市政" : "铁路或公路手册",
       southwest ? "方向向上为正" : "方向向下为正");
  Line(m_pFile, "      其结果为：设计值 = %.3f(kPa), 标准值 = %.3f(kPa)\n", sd, sk);
  float As;
  // The sections' findings are the book's red lines; the heel, once designed, answers 1.
  auto design = [&](int slot, float h, float V, float M, float Mk) {
    DTQ_PJ pj;
    pj.m_fD = w.m_fD_DiBan, pj.m_fWLimit = w.m_fLieFengXianZhi;
    PeiJin(pj, w.m_fAs / 1000, 1.0f, h, V, M, V, Mk, As);
    if (slot == 0) m_fAsQiangZhong = As;
    if (slot == 1) m_fAsQiangZhongKua = As;
  };
  if (w.m_nZhongBanMoXing == 1) {
    const float a = L / 2;
    Line(m_pFile, "\n      采用悬臂模型");
    Line(m_pFile, "\n    最大弯矩:       M(设计值)  = %.3f(kN-m/m)，M(标准值)  = %.3f(kN-m/m)\n", sd * a * a / 2, sk * a * a / 2);
    Line(m_pFile, "      剪力:       Q(设计值)  = %.3f(KN/m)，  Q(标准值)  = %.3f(kN/m)\n", std::fabs(sd * a), std::fabs(sk * a));
    design(0, hRoot, std::fabs(sd * a), sd * a * a / 2, sk * a * a / 2);
  } else {
    Line(m_pFile, "\n      采用连续梁模型");
    Line(m_pFile, "\n      纵向配筋按连续梁计算，跨长取%.3fm\n", L);
    Line(m_pFile, "\n      跨中弯矩:   M(设计值)  = %.3f(kN-m/m)，M(标准值)  = %.3f(kN-m/m)\n", sd * L * L / 20, sk * L * L / 20);
    Line(m_pFile, "      说明：跨中弯矩为正，踵板上部受拉；为负，踵板底部受拉。\n");
    design(1, hRoot, 0, sd * L * L / 20, sk * L * L / 20);
    Line(m_pFile, "\n      支座弯矩:       M(设计值)  = %.3f(kN-m/m)，M(标准值)  = %.3f(kN-m/m)\n", sd * L * L / 12, sk * L * L / 12);
    Line(m_pFile, "      说明：支座弯矩为正，踵板底部受拉；为负，踵板上部受拉。\n");
    Line(m_pFile, "      支座剪力:       Q(设计值)  = %.3f(KN/m)，  Q(标准值)  = %.3f(kN/m)\n", std::fabs(sd * L / 2),
         std::fabs(sk * L / 2));
    design(0, hRoot, std::fabs(sd * L / 2), sd * L * L / 12, sk * L * L / 12);
  }
  Line(m_pFile, "\n    [ 横向配筋计算 ]取肋板范围以外部分按悬臂梁计算。");
  const float Lt = w.m_fB2 - w.m_fBz;
  Line(m_pFile, "\n      计算长度 = %.3fm", Lt);
  if (Lt < 0.00001f) {
    Line(m_pFile, "\n      计算长度太小不需要计算!");
    return 1;
  }
  const float hRib = hRoot + (hEnd - hRoot) * w.m_fBz / B2, qw2 = (hRib + hEnd) / 2 * gc;
  const float load = m_fGammaG1 * qw2 + m_fGammaS * qs + gC * qc, loadK = qw2 + qs + qc;
  const float p1 = g0 * (load - s2), p2 = g0 * (load - s4), p1k = loadK - s2k, p2k = loadK - s4k;
  Line(m_pFile, "\n      肋板范围外墙踵法向应力分别为：\n");
  Line(m_pFile, "%s", PlainLetters("      设计值：σ`1~=%.3f(kPa)  σ`2~=%.3f(kPa)\n", p1, p2).c_str());
  Line(m_pFile, "%s", PlainLetters("      标准值：σ`1~=%.3f(kPa)  σ`2~=%.3f(kPa)\n", p1k, p2k).c_str());
  design(2, hRib, std::fabs((p1 + p2) * Lt / 2), (2 * p1 + p2) * Lt * Lt / 6, (2 * p1k + p2k) * Lt * Lt / 6);
  return 1;
}
#endif
