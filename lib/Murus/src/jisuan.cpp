// Load cases and design factors by standard, base pressures, the elastic
// surcharge pressure and the section numerals.
#include "murus/jisuan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/textfile.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "murus/dtq_base.h"

namespace {
constexpr float kPi = 3.1415927f;

int HeZaiShu(const CDTQ_Base* m) {
  int n = 0;
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i)
    n += std::clamp(m->m_PoXian[i].m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu);
  return n;
}

// Allowed base eccentricity (fraction of B) of a seismic case; -1 keeps the previous value.
float SeismicEccentricity(int index) {
  switch (index) {
    case 0: return 0.33333334f;
    case 1: return 0.25f;
    case 2: return 0.2f;
    case 3: return 0.16666667f;
    default: return -1;
  }
}
}  // namespace

std::string Get_ChineseNum(int n) {
  if (n > 100000000) return std::to_string(n);
  if (n == 100000000) return "一亿";
  if (n <= 0) return "";
  static const char* kDigit[] = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* kPos[] = {"", "十", "百", "千"};
  // Four digits at a time, so that the ten-thousands carry "万" once (110000 is
  // 一十一万, not 一十万一万); a run of zeros before a digit reads as one "〇", a one in
  // the units' tens as "十", while the ten-thousands keep "一十" (100000 is 一十万).
  auto group = [&](int g, int width, bool bareTen) {
    std::string s;
    int prev = 0;
    for (int i = 0; i < width; ++i, g /= 10) {
      const int d = g % 10;
      if (d != 0) s = (bareTen && i == 1 && d == 1) ? std::string(kPos[1]) + s : std::string(kDigit[d]) + kPos[i] + s;
      else if (i > 0 && prev != 0) s = std::string(kDigit[0]) + s;
      prev = d;
    }
    return s;
  };
  auto digits = [](int g) {
    int w = 0;
    for (; g > 0; g /= 10) ++w;
    return w;
  };
  const int high = n / 10000, low = n % 10000;
  if (high == 0) return group(low, digits(low), true);
  // An empty ten-thousands place before a thousands digit is a zero between two digits, as it is
  // inside a group: its "〇" follows the "万" (105000 is 一十万〇五千).
  const bool gap = high % 10 == 0 && low / 1000 != 0;
  return group(high, digits(high), false) + "万" + (gap ? kDigit[0] : "") + group(low, 4, true);
}

int CDTQ_JiSuan::Get_GongKuang(CDTQ_Base* m, int* codes, CString* names) {
  m->Save_HZZH_GongLu();
  int n = 0;
  auto add = [&](int code, const char* name) {
    if (n >= kMaxGK) return;
    codes[n] = code, names[n] = name;
    ++n;
  };
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      add(0, "一般情况");
      if (m->IsDiZhen()) add(1, "地震情况");
      break;
    case BZ_TIELU: {
      const int loads = HeZaiShu(m);
      add(0, "无荷载的情况");
      if (loads >= 1) add(1, "所有荷载都作用的情况");
      if (loads >= 2) add(2, "一线有荷二线无荷的情况"), add(3, "一线无荷二线有荷的情况");
      if (m->IsDiZhen()) {
        add(4, "地震时无荷载的情况");
        if (loads >= 1) add(5, "地震时所有荷载都作用的情况");
        if (loads >= 2) add(6, "地震时一线有荷二线无荷的情况"), add(7, "地震时一线无荷二线有荷的情况");
      }
      break;
    }
    case BZ_GONGLU:
      for (int i = 0; i < std::clamp(m->m_nZuHeNum, 0, CDTQ_Base::kMaxZuHe); ++i) {
        codes[n] = i;
        names[n].Format("%s", m->m_ZuHe[i].m_strZuHeMing.GetString());
        ++n;
      }
      return n;
    default:
      return 0;
  }
  for (int i = 0; i < n; ++i) m->m_ZuHe[i].m_strZuHeMing.Format("%s", names[i].GetString());
  m->m_nZuHeNum = n;
  return n;
}

int CDTQ_JiSuan::Set_FenXiangXiShu(CDTQ_Base* m, int code) {
  m_nTuYaLiFangFa = m->m_nTuYaLiFangFa;
  if (m_nTuYaLiFangFa > 0) m_TuYaLi_LangKen.m_fFenXiangXiShu = m->m_fZhuDongZengDa;
  float* f[9] = {&m_fFX_QiangZhong, &m_fFX_TianTu, &m_fFX_DingHeZai, &m_fFX_PoMianHeZai, &m_fFX_TuYaLi,
                 &m_fFX_CheLiang, &m_fFX_FuLi, &m_fFX_ShuiYaLi, &m_fFX_DiZhen};
  int* b[9] = {&m_bZH_QiangZhong, &m_bZH_TianTu, &m_bZH_DingHeZai, &m_bZH_PoMianHeZai, &m_bZH_TuYaLi,
               &m_bZH_CheLiang, &m_bZH_FuLi, &m_bZH_ShuiYaLi, &m_bZH_DiZhen};
  if (m->m_nBiaoZhun == BZ_GONGLU) {
    const CDTQ_HeZaiZuHe& z = m->m_ZuHe[std::clamp(code, 0, CDTQ_Base::kMaxZuHe - 1)];
    m_fZuHeXiShu = z.m_fZuHeXiShu;
    for (int i = 0; i < 9; ++i) *f[i] = z.m_fFenXiang[i], *b[i] = z.m_bCanYu[i];
    m_fFX_QiangZhong2 = m_fFX_QiangZhong;
    m_fZH_QiangZhong = z.m_aXiShu3[0], m_fZH_TuYaLi = z.m_aXiShu3[4];
  } else {
    m_fZuHeXiShu = 1;
    for (int i = 0; i < 9; ++i) *f[i] = 1, *b[i] = 1;
    m_fFX_QiangZhong2 = 1;
  }
  return 1;
}

int CDTQ_JiSuan::Get_JiSuanTiaoJian(CDTQ_Base* m, int code, int& bDiZhen, int& bZhuLi, int& bZuHe12) {
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      if (code == 0 || code == 1) bDiZhen = code, bZhuLi = 0, bZuHe12 = 0;
      break;
    case BZ_TIELU:
      bZuHe12 = 0, bZhuLi = 1, bDiZhen = code >= 4 ? 1 : 0;
      break;
    case BZ_GONGLU:
      bZhuLi = 0, bZuHe12 = 1, bDiZhen = (m->IsDiZhen() && m_bZH_DiZhen) ? 1 : 0;
      break;
    default:
      break;
  }
  return 1;
}

int CDTQ_JiSuan::Set_RongXuXiShu(CDTQ_Base* m, int bDiZhen, int bZhuLi, int bZuHe12) {
  const float* o = G_DTQ_Option.m_fValue;
  if (m->m_nBiaoZhun != BZ_GONGLU && m->IsHNT()) {
    m_fFX_QiangZhong = o[16], m_fFX_QiangZhong2 = o[17], m_fFX_TuYaLi = o[18], m_fFX_ShuiYaLi = o[19];
    m_fFX_FuLi = o[20], m_fFX_DiZhen = o[21], m_fFX_TianTu = o[16];
  }
  auto seismicE = [&]() {
    const float e = SeismicEccentricity(m->m_nKZ_PianXin);
    if (e > 0) m_fPianXin_JiDi = e;
  };
  auto bearing = [&](bool seismic) {
    if (seismic) m_fTiGao_PingJun = m->m_fKZ_TiGao, m_fTiGao_QiangZhong = m->m_fKZ_TiGao_Zhong,
                 m_fTiGao_QiangZhi = m->m_fKZ_TiGao_Zhi;
    else m_fTiGao_PingJun = m->m_fTiGao_PingJun, m_fTiGao_QiangZhong = m->m_fTiGao_Zhong,
         m_fTiGao_QiangZhi = m->m_fTiGao_Zhi;
  };
  auto set = [&](float kc, float k0, float se, float ya, float la, float jian) {
    m_fKc = kc, m_fK0 = k0, m_fPianXin_JieMian = se, m_fTiGao_Ya = ya, m_fTiGao_La = la, m_fTiGao_Jian = jian;
  };
  const int soil = m->m_nDiJiTuLeiXing;
  bool known = true;
  switch (m->m_nBiaoZhun) {
    case BZ_TONGYONG:
    case BZ_SHUILI:
      if (!bDiZhen) set(o[0], o[1], o[3], 1, 1, 1), m_fPianXin_JiDi = o[2];
      else set(o[4], o[5], o[6], o[7], o[8], o[9]), seismicE();
      bearing(bDiZhen);
      break;
    case BZ_TIELU:
      if (bDiZhen) set(1.1f, 1.2f, 0.4f, 1.5f, 1, 1), seismicE();
      else if (bZhuLi) set(1.3f, 1.6f, 0.3f, 1, 1, 1), m_fPianXin_JiDi = soil == 0 ? 0.16666667f : 0.25f;
      else set(1.2f, 1.4f, 0.35f, 1.3f, 1, 1), m_fPianXin_JiDi = soil == 0 ? 0.16666667f : 0.25f;
      bearing(bDiZhen);
      break;
    case BZ_GONGLU:
      if (bDiZhen) set(1.3f, 1.3f, 0.3f, 1.5f, 1.5f, 1.5f), seismicE();
      else {
        if (bZuHe12) set(1.3f, 1.5f, 0.25f, 1, 1, 1);
        else set(1.3f, 1.3f, 0.3f, 1, 1, 1);
        m_fPianXin_JiDi = soil == 0 ? 0.16666667f : (soil == 1 ? 0.2f : 0.25f);
      }
      bearing(bDiZhen);
      break;
    case BZ_JIANZHU: {
      const bool k5 = m->m_nQiTiZhongLei == 5;
      if (bDiZhen) set(1.1f, 1.3f, k5 ? 0.225f : 0.3f, k5 ? 0.8f : 0.9f, 1, k5 ? 0.85f : 0.75f), seismicE();
      else set(1.3f, 1.6f, k5 ? 0.225f : 0.3f, 1, 1, 1), m_fPianXin_JiDi = 0.25f;
      bearing(bDiZhen);
      break;
    }
    default:
      known = false;
  }
  if (known) {
    CDTQ_HeZaiZuHe& z = m->m_ZuHe[std::clamp(m_nCurGK, 0, CDTQ_Base::kMaxZuHe - 1)];
    z.m_fXiShuA = m_fKc, z.m_fXiShuB = m_fK0, z.m_fXiShuC = m_fPianXin_JieMian, z.m_fXiShuD = m_fPianXin_JiDi;
    z.m_fXiShuF[0] = m_fTiGao_Ya, z.m_fXiShuF[1] = m_fTiGao_La, z.m_fXiShuF[2] = m_fTiGao_Jian;
    z.m_fXiShuF[3] = m_fTiGao_PingJun, z.m_fXiShuF[4] = m_fTiGao_QiangZhong, z.m_fXiShuF[5] = m_fTiGao_QiangZhi;
  }
  m_TuYaLi.m_nTouYing = m_TuYaLi2.m_nTouYing = m_TuYaLi_XiaQiang.m_nTouYing = 0;
  m_fWD_K_Req = m->m_fZTWD_AnQuan;
  return 1;
}

int CDTQ_JiSuan::Get_JiDi_sigma123(float N, float M, float B, float x, float& sToe, float& sHeel, float& sX,
                                   float& bHeelSide, float& bToeSide) {
  if (!(N > 0) || !(B > 0)) {
    // Without a compressive force (or a base) no base pressure exists: an input error, not a zero pressure.
    m_strError.Format("基底竖向力N=%.3f(kN)不大于0，无法计算基底应力，请检查输入数据。", N);
    tell_error(1, m_strError.GetString());
    sToe = sHeel = sX = bHeelSide = bToeSide = 0;
    return 0;
  }
  const float Zn = M / N, e = 0.5f * B - Zn;
  if (std::fabs(e) < B / 6) {
    bHeelSide = B - x, bToeSide = x;
    sToe = N / B * (1 + 6 * e / B);
    sHeel = N / B * (1 - 6 * e / B);
    sX = sToe + x * (sHeel - sToe) / B;
  } else if (e > 0) {
    const float L = 3 * Zn;
    bHeelSide = L - x, bToeSide = x;
    if (L - x < 0) bHeelSide = 0, bToeSide = L;
    sToe = 2 * N / (3 * Zn), sHeel = 0;
    sX = x < L ? sToe + x * (0 - sToe) / L : 0;
  } else {
    const float L = 3 * (B - Zn);
    bHeelSide = B - x, bToeSide = L - (B - x);
    if (B - x > L) bHeelSide = L, bToeSide = 0;
    sToe = 0, sHeel = 2 * N / L;
    sX = B - L > x ? 0 : sHeel / L * (x - (B - L));
  }
  return 1;
}

float CDTQ_JiSuan::Cal_Sigama_hi(float x1, float z, float q, float b) {
  if (std::fabs(z) < 0.00001f) z = 0.00001f;
  const float x2 = x1 + b;
  return q / kPi * (x1 * z / (x1 * x1 + z * z) - x2 * z / (z * z + x2 * x2) + std::atan(x2 / z) - std::atan(x1 / z));
}

float CDTQ_JiSuan::Cal_Sigama_bi(float z, float x, float q, float b) {
  const float g = (2 * x + b) / (2 * z), l = (2 * x - b) / (2 * z);
  return q / kPi * (std::atan(g) - std::atan(l) + g / (g * g + 1) - l / (l * l + 1));
}

namespace {
// Positions of the surcharge items of the slope line: start, horizontal width, centre depth and intensity.
struct StripItem {
  float x1, b, zc, q;
};
std::vector<StripItem> StripItems(const CDTQ_Base* m) {
  std::vector<StripItem> v;
  const float s0 = m->m_bPoQiQiangBei ? m->m_fPoQiShenDu : 0;
  float X0 = 0, Y0 = 0;
  for (int i = 0; i < std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); ++i) {
    const CPoMianXianDuan& seg = m->m_PoXian[i];
    const float L = std::hypot(seg.m_fDx, seg.m_fDy);
    const float beta = L > 0 ? std::acos(std::clamp(seg.m_fDx / L, -1.0f, 1.0f)) : 0;
    for (int j = 0; j < std::clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); ++j) {
      const CHuanSuanTuZhu& t = seg.m_TuZhu[j];
      float Bp = t.m_fB0, q = t.m_fH0 * m->m_fTianTu_Gama;
      if (t.m_fJuLi + t.m_fB0 > L) Bp = L - t.m_fJuLi;
      if (Bp < 0) Bp = 0, q = 0;
      v.push_back({X0 + std::cos(beta) * t.m_fJuLi, std::cos(beta) * Bp, s0 - Y0 - std::sin(beta) * (t.m_fJuLi + Bp / 2), q});
    }
    X0 += seg.m_fDx, Y0 += seg.m_fDy;
  }
  return v;
}
}  // namespace

int CDTQ_JiSuan::Cal_ChaoZaiTuYaLi(CDTQ_Base* m, float H) {
  const float s0 = m->m_bPoQiQiangBei ? m->m_fPoQiShenDu : 0;
  const float Hp = H - s0;
  // Points at 0.2 m; a height that would need more than the diagram holds is
  // divided evenly so that the intervals cover it exactly once.
  int steps = static_cast<int>(Hp / 0.2f);
  float step = 0.2f;
  int n = steps + 2;
  const bool even = n > TYL_FENBU::kMax;
  if (even) n = TYL_FENBU::kMax, step = Hp / (n - 1);
  TYL_FENBU& f = m_TuYaLi.m_TYL_CZTXF[0];
  f = TYL_FENBU();
  f.m_nNum = n;
  for (int k = 0; k < n; ++k) f.m_fZ[k] = k == n - 1 ? s0 + Hp : s0 + k * step;
  for (const StripItem& it : StripItems(m)) {
    for (int k = 0; k < n; ++k) {
      const float dz = f.m_fZ[k] - it.zc;
      if (dz - 0.001f > 0) f.m_fP_Shang[k] += Cal_Sigama_hi(it.x1, dz - 0.001f, it.q, it.b);
      if (dz + 0.001f > 0) f.m_fP_Xia[k] += Cal_Sigama_hi(it.x1, dz + 0.001f, it.q, it.b);
    }
  }
  // Every interval is one step wide but the last, which closes the height.
  const float r = even ? step : Hp - 0.2f * steps;
  float E = 0, Ez = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const float w = k + 2 == n ? r : step;
    const float F = (f.m_fP_Xia[k] + f.m_fP_Shang[k + 1]) / 2 * w;
    E += F, Ez += F * (f.m_fZ[k] + f.m_fZ[k + 1]) / 2;
  }
  // Only a diagram without any load has no resultant; an unloading one still has its depth.
  f.m_fZy = E != 0 ? Ez / E : 0;
  f.m_fBiLi = E;
  return 1;
}

int CDTQ_JiSuan::Cal_KangHua_KangQing(float W, float xW, float Ex, float zEx, float Ey, float xEy, float mu,
                                      float& Kc, float& K0, float& N, float& M) {
  N = W + Ey;
  const float Ms = W * xW + Ey * xEy, Mo = Ex * zEx;
  M = Ms - Mo;
  Kc = Ex > 1e-6f ? mu * N / Ex : 100000;
  K0 = Mo > 1e-6f ? Ms / Mo : 100000;
  return 1;
}

int CDTQ_JiSuan::Check_ShuRu(CDTQ_Base& m, float hUpper) {
  if (!m.Check_PoJiao()) {
    m_strError = "墙后填土坡线仰角大于填土内摩擦角或小于0(即出现反坡),\n建议采用库仑理论计算！";
    // The engineer must change the slope line or the method before anything can be calculated.
    AfxMessageBox(m_strError.GetString(), MB_OK);
    return 0;
  }
  // These two show their own message box.
  if (m.Check_ShuiWei()) {
    m_strError = "    目前不支持墙背侧或墙面侧水位既高于墙顶\n又高于所有坡线的情况，请重新交互水位。";
    return 0;
  }
  if (hUpper >= 0 && m.Check_PoXian_StartPt(hUpper)) {
    m_strError = "坡线起点必须在上墙范围内，请重新交互坡线起点。\n";
    return 0;
  }
  return 1;
}

bool CDTQ_JiSuan::KeyOnly(const CDTQ_Base& m) const {
  return (m.m_bTuSun && m.m_nTuSunSheJi) || m_bTuSunSheJi;
}

void CDTQ_JiSuan::Out_FenXiangXiShu(FILE* f, const CDTQ_Base& m, bool all) {
  if (!f || m.m_nBiaoZhun == BZ_GONGLU) return;
  const float* o = G_DTQ_Option.m_fValue;
  if (!all) {
    VarnothScript_Text(f, CStringFormat("注意：内力计算时，库仑土压力分项(安全)系数 = %.3f\n", o[18]).GetString(), 16711680ul,
                       1.0f, 1);
    return;
  }
  // The note heads the factors in the satisfied colour, as a verdict line is written.
  VarnothScript_Text(f, "注意：墙身内力配筋计算时,各种作用力采用的分项(安全)系数为:\n", 16711680ul, 1.0f, 1);
  fprintf_stored(f, "重力不利时  = %.3f\n", o[16]);
  fprintf_stored(f, "重力有利时  = %.3f\n", o[17]);
  fprintf_stored(f, "主动土压力  = %.3f\n", o[18]);
  fprintf_stored(f, "静水压力    = %.3f\n", o[19]);
  fprintf_stored(f, "扬压力      = %.3f\n", o[20]);
  fprintf_stored(f, "地震力      = %.3f\n", o[21]);
}

void CDTQ_JiSuan::Out_JianTu(FILE* f, const CDTQ_Base& m) {
  // The sketch is named whether or not it has been drawn yet: until it is, the book shows its
  // frame. A name that would reach outside the work folder is not followed.
  const CString sketch = m.m_strResultDxf[0];
  if (f && VarnothScript_IsSafeDxfName(sketch.GetString())) VarnothScript(f, (CString("InsertDxf=") + sketch).GetString());
}

void CDTQ_JiSuan::Out_ZuHeTiaoJian(FILE* f, CDTQ_Base& m, int k) {
  if (f && m.m_nBiaoZhun == BZ_GONGLU) m.OutLoadGroupTiaoJian(k, f);
}

int CDTQ_JiSuan::Check_GongKuangShu(int n) {
  if (n > 0) return 1;
  m_strError = "没有需要计算的荷载组合（工况），请检查输入数据。";
  tell_error(1, m_strError.GetString());
  // Nothing is calculated: the engineer must add a combination before a run can give anything.
  AfxMessageBox(m_strError.GetString(), MB_OK);
  return 0;
}

int CDTQ_JiSuan::Cal_TuYaLi(CDTQ_Base* m, float H, float alfa0, float heelX, float& Ea, float& Ex, float& Ey,
                            float& Zy) {
  Ea = Ex = Ey = Zy = 0;
  if (m->m_nTuYaLiFangFa == 0) {
    const long before = m_TuYaLi.m_nChengGong;
    float sita, R;
    const float delta = m->m_fQiangBei_Delta * kPi / 180;
    Ea = m_TuYaLi.Js_TuYaLi1(m, H, 0, alfa0, alfa0, delta, sita, R);
    if (m_TuYaLi.m_nChengGong == before || !std::isfinite(Ea) || Ea < 0) {
      m_strError = "土压力计算失败：破裂面与坡面线不相交，无法形成破裂楔体，本工况停止计算。";
      tell_error(1, m_strError.GetString());
      return 0;
    }
    Ex = m_TuYaLi.m_fEx1, Ey = m_TuYaLi.m_fEy1;
    Zy = m_TuYaLi.Get_FenBuLi(m, H, 0, alfa0, Ea, alfa0, sita);
    m_fEa1 = Ea, m_fEx1 = Ex, m_fEy1 = Ey, m_fZy1 = Zy;
    m_bDiErPoLieMian = 0;
    // A back leaning over the fill by more than 2 degrees may let the wedge slide on a plane in the soil.
    if (alfa0 > 0.034906585f) {
      float a2, s1, R2;
      const float E2 = m_TuYaLi2.Js_TuYaLi2(m, H, 0, alfa0, a2, s1, R2);
      if (a2 < alfa0 - 1e-5f && std::isfinite(E2) && E2 > 0) {
        m_bDiErPoLieMian = 1;
        Ea = E2, Ex = m_TuYaLi2.m_fEx2, Ey = m_TuYaLi2.m_fEy2;
        Zy = m_TuYaLi2.Get_FenBuLi(m, H, 0, alfa0, E2, a2, s1);
      }
    }
    return 1;
  }
  m_TuYaLi_LangKen.m_fJXQB_X = heelX;
  m_TuYaLi_LangKen.m_bDiZhenHeLi = 0;
  Ea = m_TuYaLi_LangKen.Js_TuYaLi1(m, H, 0, Zy);
  for (int i = 0; i < m_TuYaLi_LangKen.m_nKeyNum; ++i)
    if (!std::isfinite(m_TuYaLi_LangKen.m_fP_Xia[i])) Ea = -1;
  if (!std::isfinite(Ea) || Ea < 0) {
    m_strError = "土压力计算失败：土压力系数为负，本工况停止计算。";
    tell_error(1, m_strError.GetString());
    return 0;
  }
  Ex = m_TuYaLi_LangKen.m_fEx, Ey = m_TuYaLi_LangKen.m_fEy;
  return 1;
}

int CDTQ_JiSuan::Cal_ChaoZaiTuYaLi_V(CDTQ_Base* m, float length, float zLine, float xLine) {
  int steps = static_cast<int>(length / 0.1f);
  float step = 0.1f;
  int n = steps + 2;
  const bool even = n > TYL_FENBU::kMax;
  if (even) n = TYL_FENBU::kMax, step = length / (n - 1);
  TYL_FENBU& f = m_TuYaLi.m_TYL_CZTXF[1];
  f = TYL_FENBU();
  f.m_nNum = n;
  for (int k = 0; k < n; ++k) f.m_fZ[k] = k == n - 1 ? length : k * step;
  for (const StripItem& s : StripItems(m)) {
    const float dz = zLine - s.zc;
    if (!(std::fabs(dz) > 0)) continue;
    for (int k = 0; k < n; ++k) {
      const float xk = f.m_fZ[k];
      f.m_fP_Shang[k] += Cal_Sigama_bi(dz, std::fabs(s.b / 2 + s.x1 - xLine - (xk - 0.001f)), s.q, s.b);
      f.m_fP_Xia[k] += Cal_Sigama_bi(dz, std::fabs(s.b / 2 + s.x1 - xLine - (xk + 0.001f)), s.q, s.b);
    }
  }
  const float r = even ? step : length - 0.1f * steps;
  float E = 0, Ez = 0;
  for (int k = 0; k + 1 < n; ++k) {
    const float F = (f.m_fP_Xia[k] + f.m_fP_Shang[k + 1]) / 2 * (k + 2 == n ? r : step);
    E += F, Ez += F * (f.m_fZ[k] + f.m_fZ[k + 1]) / 2;
  }
  f.m_fZy = E != 0 ? Ez / E : 0;
  f.m_fBiLi = E;
  return 1;
}

int CDTQ_JiSuan::Merge_TYL(int& n, float* levels, float* pShang, float* pXia, float angle, int mode) {
  n = 0;
  if (mode != 0 && mode != 1) return 1;
  TYL_FENBU E = m_bDiErPoLieMian ? m_TuYaLi2.m_TYL_FenBu : m_TuYaLi.m_TYL_FenBu;
  const TYL_FENBU& S = m_TuYaLi.m_TYL_CZTXF[mode];
  if (mode == 0) {
    for (int i = 0; i < E.m_nNum; ++i) E.m_fP_Shang[i] *= std::cos(angle), E.m_fP_Xia[i] *= std::cos(angle);
  } else if (E.m_nNum > 1 && S.m_nNum > 1) {
    const float c = (S.m_fZ[S.m_nNum - 1] - S.m_fZ[0]) / std::max(E.m_fZ[E.m_nNum - 1] - E.m_fZ[0], 1e-6f);
    const float z0 = E.m_fZ[0];
    for (int i = 0; i < E.m_nNum; ++i) {
      E.m_fZ[i] = (E.m_fZ[i] - z0) * c;
      E.m_fP_Shang[i] *= std::sin(angle) / std::max(c, 1e-6f), E.m_fP_Xia[i] *= std::sin(angle) / std::max(c, 1e-6f);
    }
  }
  std::vector<float> t(S.m_fZ, S.m_fZ + S.m_nNum);
  for (int i = 0; i < E.m_nNum; ++i) {
    const float v = E.m_fZ[i];
    if (std::any_of(t.begin(), t.end(), [v](float w) { return std::fabs(w - v) < 0.00001f; })) continue;
    auto it = std::find_if(t.begin(), t.end(), [v](float w) { return w - 0.00001f > v; });
    t.insert(it, v);
  }
  // Value of a diagram at a level: at a point its own ordinates, inside an interval the interpolation.
  auto add = [](const TYL_FENBU& D, float z, float& a, float& b) {
    if (D.m_nNum == 0 || !(D.m_fZ[0] - 0.00001f < z && z < D.m_fZ[D.m_nNum - 1] + 0.00001f)) return;
    for (int i = 0; i < D.m_nNum; ++i)
      if (std::fabs(D.m_fZ[i] - z) < 0.00001f) {
        a += D.m_fP_Shang[i], b += D.m_fP_Xia[i];
        return;
      }
    for (int i = 0; i + 1 < D.m_nNum; ++i)
      if (D.m_fZ[i] < z && z < D.m_fZ[i + 1]) {
        const float v = D.m_fP_Xia[i] + (D.m_fP_Shang[i + 1] - D.m_fP_Xia[i]) * (z - D.m_fZ[i]) / (D.m_fZ[i + 1] - D.m_fZ[i]);
        a += v, b += v;
        return;
      }
  };
  for (float z : t) {
    if (n >= TYL_FENBU::kMax) break;  // the caller's arrays hold one diagram
    float a = 0, b = 0;
    add(S, z, a, b), add(E, z, a, b);
    levels[n] = z, pShang[n] = a, pXia[n] = b;
    ++n;
  }
  return 1;
}
