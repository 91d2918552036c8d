// Reinforcement chosen by the crack-width limit.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "calcore/CrackRein.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {
void message(const char* text) {
  tell_error(-6666, "255");
  tell_error(0, text);
  tell_error(-6666, "0");
}

// Gross area of a section with the flanges its shape has. Only the shape
// code says which flanges exist: the data keep the sizes of a flange the
// shape does not have (from an earlier shape), and those must not count.
float gross_area(bool upper, bool lower, float b, float h, float bfUp, float hfUp, float bfLow, float hfLow) {
  float A = b * h;
  if (upper && bfUp > b && hfUp > 0) A += (bfUp - b) * hfUp;
  if (lower && bfLow > b && hfLow > 0) A += (bfLow - b) * hfLow;
  return A;
}

// Beam shapes: 1 I (both flanges), 2 T and 4 inverted L (upper flange),
// 3 L (lower flange), anything else a rectangle.
float beam_gross_area(const CLiangJMData& d) {
  const int s = d.m_nJieMian;
  return gross_area(s == 1 || s == 2 || s == 4, s == 1 || s == 3, d.m_fB, d.m_fH, d.m_fBfShang, d.m_fHfShang,
                    d.m_fBfXia, d.m_fHfXia);
}

// The bisection never needs more steps than this for any sensible tolerance;
// the cap keeps a zero tolerance from looping for ever.
constexpr int kMaxBisections = 200;
}  // namespace

CJiSuan_LieFengPeiJin::CJiSuan_LieFengPeiJin()
    : m_bDesign(1), m_nMemberKind(1), m_fTolerance(0.01f), m_pLiangData(nullptr), m_pZhuData(nullptr), m_fH(300),
      m_fB(1000), m_fC(30), m_nConcrete(20), m_fL0(1000), m_fAs(35), m_fAsC(35), m_bCrane(0), m_bRepeated(0), m_fN(0),
      m_fM(0), m_nLoadKind(3), m_nBarKind(0), m_fWLim(0.4f), m_fAreq(900), m_nDMin(12), m_nDMax(32), m_nSMin(70),
      m_nSMax(300), m_fAmax(-1), m_fW(0), m_fArea(0), m_pLiangResult(nullptr), m_pZhuResult(nullptr), m_nBarGrade(0) {
  std::memset(m_szTrial, 0, sizeof m_szTrial);
  std::memset(m_szResult, 0, sizeof m_szResult);
  std::snprintf(m_szTrial, sizeof m_szTrial, "%s", "D18@270");
}

CJiSuan_LieFengPeiJin::~CJiSuan_LieFengPeiJin() = default;

namespace {
LiangJiSuanMaker g_makeLiang = nullptr;
ZhuJiSuanMaker g_makeZhu = nullptr;

CLiangJMJiSuan* new_liang_jisuan() { return g_makeLiang ? g_makeLiang() : new CLiangJMJiSuan; }
CZhuJMJiSuan* new_zhu_jisuan() { return g_makeZhu ? g_makeZhu() : new CZhuJMJiSuan; }
}  // namespace

void SetLieFengPeiJinMakers(LiangJiSuanMaker beam, ZhuJiSuanMaker column) {
  g_makeLiang = beam;
  g_makeZhu = column;
}

int CJiSuan_LieFengPeiJin::LieFengPeiJin() {
  switch (m_nMemberKind) {
    case 0: return LieFengPeiJin_Liang();
    case 1: return LieFengPeiJin_Ban();
    case 2: return LieFengPeiJin_Zhu();
    case 3: return LieFengPeiJin_Other();
    default: message("裂缝控制配筋构件类型不存在！"); return -2;
  }
}

// ------------------------------------------------------------------ slab

void CJiSuan_LieFengPeiJin::prepare_slab() {
  Con_Prop con;
  // An unknown grade is only a note: the calculation goes on with a stand-in,
  // so the line is not marked like the failures are.
  int grade = m_nConcrete;
  if (!get_rc_property(grade, &con)) {
    tell_error(0, "混凝土标号错误");
    grade = 20;
    get_rc_property(grade, &con);
  }
  m_Cross.ftk = con.Value(7);
  m_GangJin.FromString(m_szTrial);
  m_nBarGrade = m_GangJin.Value(2);
  Rein_Prop rein;
  if (!get_rein_property(m_nBarGrade, &rein)) {
    tell_error(0, "钢筋标号错误");
    m_nBarGrade = 1;
    get_rein_property(1, &rein);
  }
  m_Cross.Es = rein.Value(5);
  m_Cross.fyk = rein.Value(4);
  m_Cross.nu = GF_GetGangJinVi(G_guifan, m_nBarGrade, 0);
  m_Cross.c = m_fC < 20 ? 20 : m_fC;
  m_Cross.type = 1;
  m_Cross.h = m_fH;
  m_Cross.b = m_fB;
  m_Cross.l0 = m_fL0;
  m_Cross.a_s = m_fAs;
  m_Cross.a_s_c = m_fAsC;
  m_Cross.crane = m_bCrane;
  m_Cross.repeated = m_bRepeated;
  if (G_guifan == 96) m_LieFen.set_value(1);
  m_LieFen.m_nBarKind = m_nBarKind;
  m_GangJin.SetValue(1, 1);
  if (m_fAmax < 0) {
    const float beta1 = grade <= 50 ? 0.8f : 0.8f - 0.06f * (grade - 50) / 30;
    const float fy = rein.Value(2), fc = con.Value(2);
    const float xib = beta1 / (1 + fy / (0.0033 * m_Cross.Es));
    m_fAmax = xib * fc / fy * m_fB * m_fH;
  }
}

bool CJiSuan_LieFengPeiJin::check_passes(float w) const {
  // Eccentric compression with a small eccentricity needs no crack check.
  // (Eccentric tension always does.)
  if (m_nLoadKind == 4 && std::fabs(m_fM / m_fN) / (m_fH - m_fAs) <= 0.55f) return true;
  return w < m_fWLim;
}

bool CJiSuan_LieFengPeiJin::check_slab() {
  m_Cross.d = static_cast<float>(m_GangJin.Value(4));
  CString text = m_GangJin.ToString(0);
  std::snprintf(m_szResult, sizeof m_szResult, "%s", text.GetString());
  const int flag = m_GangJin.Value(1);
  m_Cross.As = m_GangJin.FromString(m_szResult) == 1 ? m_GangJin.Area() : 0.0f;
  m_GangJin.SetValue(1, flag);
  m_fArea = m_Cross.As;
  float w = m_LieFen.CalLieFeng(m_fN, m_fM, m_nLoadKind, &m_Cross);
  if (m_nLoadKind == 4 && std::fabs(m_fM / m_fN) / (m_fH - m_fAs) <= 0.55f) w = 0;
  m_fW = w;
  return check_passes(w);
}

void CJiSuan_LieFengPeiJin::set_bars(int d, int spacing) {
  m_GangJin.SetValue(4, d);
  m_GangJin.SetValue(5, spacing);
}

int CJiSuan_LieFengPeiJin::Change_GJDiam(int diameter, int barGrade, int step) {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, barGrade, list, 1);
  std::vector<int> v;
  for (int i = 0; i < list.GetSize(); ++i) v.push_back(list[i]);
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  auto it = std::find(v.begin(), v.end(), diameter);
  if (it == v.end()) return 0;
  const long pos = (it - v.begin()) + step;
  if (pos < 0 || pos >= static_cast<long>(v.size())) return 0;
  return v[static_cast<size_t>(pos)];
}

int CJiSuan_LieFengPeiJin::SpacingForArea(float A, int d) {
  const float r = d / 2.0f;
  const int s = static_cast<int>(1000 / (A / (3.1415927f * r * r)));
  return s / 10 * 10;
}

int CJiSuan_LieFengPeiJin::LieFengPeiJin_Ban() {
  if (m_nMemberKind != 1) {
    message("裂缝控制配筋构件类型不是板类型！");
    return -2;
  }
  prepare_slab();
  std::snprintf(m_szResult, sizeof m_szResult, "%s", m_szTrial);
  if (check_slab()) return 1;
  if (!m_bDesign) return 0;

  // Smaller bars at the required area.
  int d = m_GangJin.Value(4);
  while (d > m_nDMin) {
    d = Change_GJDiam(d, m_nBarGrade, -1);
    if (d == 0) break;
    const int s = SpacingForArea(m_fAreq, d);
    if (s < m_nSMin || s > m_nSMax) break;
    set_bars(d, s);
    if (check_slab()) return 2;
  }

  // More steel, from the trial bars up.
  m_GangJin.FromString(m_szTrial);
  m_GangJin.SetValue(1, 1);
  d = m_GangJin.Value(4);
  int s = m_GangJin.Value(5);
  float A = m_GangJin.Area();
  for (int guard = 0; guard < 10000; ++guard) {
    if (m_GangJin.Area() >= m_fAmax) break;
    s -= 10;
    if (s < m_nSMin && d < m_nDMax) {
      d = Change_GJDiam(d, m_nBarGrade, +1);
      if (d == 0 || d > m_nDMax) break;
      s = SpacingForArea(A, d);
      s = std::clamp(s, m_nSMin, m_nSMax);
    }
    if (s < m_nSMin || s > m_nSMax) break;
    set_bars(d, s);
    if (m_GangJin.Area() > m_fAmax) break;
    if (check_slab()) return 2;
    A = m_GangJin.Area();
  }

  m_GangJin.FromString(m_szTrial);
  m_GangJin.SetValue(1, 1);
  check_slab();
  std::snprintf(m_szResult, sizeof m_szResult, "%s", m_szTrial);
  message("按裂缝控制配筋失败！");
  return -1;
}

// --------------------------------------------------------- other members

int CJiSuan_LieFengPeiJin::SetLieFengPeiJin_Other(float N, float M, int loadKind, const cross_lf& record,
                                                  int barKind) {
  m_nMemberKind = 3;
  m_fN = N;
  m_fM = M;
  m_nLoadKind = loadKind;
  m_Cross = record;
  m_nBarKind = barKind;
  m_LieFen.m_nBarKind = barKind;
  if (G_guifan == 96) m_LieFen.set_value(1);
  return 1;
}

int CJiSuan_LieFengPeiJin::GetLieFengPeiJin_Other(int diameter, float& area, float& width) {
  for (int i = 0; i < m_aDiam.GetSize(); ++i) {
    if (m_aDiam[i] != diameter) continue;
    if (m_aArea.GetSize() <= i || m_aW.GetSize() <= i) return 0;
    area = m_aArea[i];
    width = m_aW[i];
    return 1;
  }
  return 0;
}

int CJiSuan_LieFengPeiJin::LieFengPeiJin_Other() {
  m_aDiam.RemoveAll();
  m_aArea.RemoveAll();
  m_aW.RemoveAll();
  float w = m_LieFen.CalLieFeng(m_fN, m_fM, m_nLoadKind, &m_Cross);
  m_fW = w;
  m_aDiam.Add(static_cast<int>(m_Cross.d));
  m_aArea.Add(m_Cross.As);
  m_aW.Add(w);
  if (w <= m_fWLim) return 1;
  if (!m_bDesign) return 0;
  if (m_fAmax < 0) m_fAmax = 0.05f * m_Cross.b * m_Cross.h;
  m_aDiam.RemoveAll();
  m_aArea.RemoveAll();
  m_aW.RemoveAll();
  GF_GetGangJinDimList(G_guifan, 2, m_aDiam, 0);
  if (m_aDiam.GetSize() == 0) return 0;
  for (int i = 0; i < m_aDiam.GetSize(); ++i) {
    m_aArea.Add(-1.0f);
    m_aW.Add(-1.0f);
    m_Cross.d = static_cast<float>(m_aDiam[i]);
    float lo = 0, hi = m_fAmax;
    bool found = false;
    float bestA = 0, bestW = 0;
    while (hi - lo >= 1) {
      const float mid = (lo + hi) / 2;
      m_Cross.As = mid;
      const float wm = m_LieFen.CalLieFeng(m_fN, m_fM, m_nLoadKind, &m_Cross);
      if (wm >= m_fWLim) {
        lo = mid;
      } else {
        hi = mid;
        found = true;
        bestA = mid;
        bestW = wm;
      }
    }
    if (found) {
      m_aArea[i] = bestA;
      m_aW[i] = bestW;
    }
  }
  return 0;
}

// ------------------------------------------------------- beams and columns

int CJiSuan_LieFengPeiJin::LieFengPeiJin_Liang() {
  if (m_nMemberKind != 0) {
    message("裂缝控制配筋构件类型不是梁类型！");
    return -2;
  }
  return search_factor(false);
}

int CJiSuan_LieFengPeiJin::LieFengPeiJin_Zhu() {
  if (m_nMemberKind != 2) {
    message("裂缝控制配筋构件类型不是柱类型！");
    return -2;
  }
  return search_factor(true);
}


int CJiSuan_LieFengPeiJin::search_factor(bool column) {
  if (column ? (!m_pZhuData || !m_pZhuResult) : (!m_pLiangData || !m_pLiangResult)) {
    message("按裂缝控制配筋失败！");
    return -1;
  }
  std::unique_ptr<CLiangJMJiSuan> beamCalc(column ? nullptr : new_liang_jisuan());
  std::unique_ptr<CZhuJMJiSuan> colCalc(column ? new_zhu_jisuan() : nullptr);
  if (column ? !colCalc : !beamCalc) {
    message("按裂缝控制配筋失败！");
    return -1;
  }

  // The check of the caller's own bars.
  float wNow, wLim;
  if (column) {
    colCalc->m_pData = m_pZhuData;
    colCalc->m_pResult = m_pZhuResult;
    colCalc->JiSuan_LieFeng();
    wNow = m_pZhuResult->m_fLieFeng;
    wLim = m_pZhuData->m_fWlim;
  } else {
    beamCalc->m_pData = m_pLiangData;
    beamCalc->m_pResult = m_pLiangResult;
    beamCalc->JiSuan_LieFeng();
    wNow = m_pLiangResult->m_fWmax;
    wLim = m_pLiangData->m_fWlim;
  }
  if (wNow < wLim) return 1;
  if (!m_bDesign) return 0;

  // Trials run on copies, so the caller's section sees only the final factor.
  CZhuJMData zData;
  CZhuJMResult zRes;
  CLiangJMData lData;
  CLiangJMResult lRes;
  float gross, divisor, lo;
  float* factor;
  const float* wmax;
  if (column) {
    zData = *m_pZhuData;
    zRes = *m_pZhuResult;
    zRes.m_pData = &zData;
    colCalc->m_pData = &zData;
    colCalc->m_pResult = &zRes;
    gross = zData.m_nJMType == 2 ? 3.14159265f * zData.m_fB * zData.m_fB / 4
                                 : gross_area(zData.m_nJMType == 1, zData.m_nJMType == 1, zData.m_fB, zData.m_fH,
                                              zData.m_fBf1, zData.m_fHf1, zData.m_fBf, zData.m_fHf);
    divisor = zData.m_fMx >= 0 ? zRes.m_fAsShang : zRes.m_fAsXia;
    if (zData.m_nJMType == 0 && zData.m_fMy > 0.0001f)
      divisor = std::min(divisor, zRes.m_fAsZuo);
    else if (zData.m_fMy < -0.0001f)
      divisor = std::min(divisor, zRes.m_fAsYou);
    lo = zData.m_fFangDa;
    factor = &zData.m_fFangDa;
    wmax = &zRes.m_fLieFeng;
  } else {
    lData = *m_pLiangData;
    lRes = *m_pLiangResult;
    lRes.m_pData = &lData;
    beamCalc->m_pData = &lData;
    beamCalc->m_pResult = &lRes;
    gross = beam_gross_area(lData);
    divisor = lData.m_fM >= 0 ? lRes.m_fAsXiaZong : lRes.m_fAsShangZong;
    lo = lData.m_fAsXiShu;
    factor = &lData.m_fAsXiShu;
    wmax = &lRes.m_fWmax;
  }
  // Without a computed area on the governing face there is no factor to
  // search (the upper end would be infinite).
  if (!(divisor > 0)) {
    message("按裂缝控制配筋失败！");
    return -1;
  }
  auto design = [&]() { return column ? colCalc->JiSuan_MianJi_XuanJin() : beamCalc->JiSuan_MianJi_XuanJin(); };
  auto crack = [&]() { return column ? colCalc->JiSuan_LieFeng() : beamCalc->JiSuan_LieFeng(); };

  float hi = 0.05f * gross / divisor;
  float best = hi;
  bool found = false;
  tell_error(-8888, "FALSE");
  float mid = (lo + hi) / 2;
  for (int n = 0; hi - lo >= m_fTolerance && n < kMaxBisections; ++n) {
    *factor = mid;
    // A design that chose no bars (or bars that do not fit) is no answer.
    if (design() <= 0) {
      hi = mid;
    } else {
      crack();
      if (*wmax < wLim) {
        best = std::min(best, mid);
        found = true;
        hi = mid;
      } else {
        lo = mid;
      }
    }
    mid = (lo + hi) / 2;
  }
  tell_error(-8888, "TRUE");
  if (!found) {
    message("按裂缝控制配筋失败！");
    return -1;
  }
  if (column) {
    colCalc->m_pData = m_pZhuData;
    colCalc->m_pResult = m_pZhuResult;
    const float old = m_pZhuData->m_fFangDa;
    m_pZhuData->m_fFangDa = best;
    colCalc->JiSuan_MianJi_XuanJin();
    colCalc->JiSuan_LieFeng();
    m_pZhuData->m_fFangDa = old;
  } else {
    beamCalc->m_pData = m_pLiangData;
    beamCalc->m_pResult = m_pLiangResult;
    const float old = m_pLiangData->m_fAsXiShu;
    m_pLiangData->m_fAsXiShu = best;
    beamCalc->JiSuan_MianJi_XuanJin();
    beamCalc->JiSuan_LieFeng();
    m_pLiangData->m_fAsXiShu = old;
  }
  return 2;
}
