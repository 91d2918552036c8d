/*
 * Sizes the ground anchors of a retaining structure: steel area, bars or strands, free length,
 * bonded length and horizontal stiffness. CJP_MaoGanCS holds the shared coefficients, each
 * CJP_MaoGanItem one anchor with its results, and CJP_MaoGanRows the soil layers counted down from
 * the top. SheJi checks the input and then runs the Cal_ steps in a fixed order, because each step
 * reads what earlier ones stored in the anchors: area, then bars, then free length, then bonded
 * length, then stiffness. The settings and anchors belong to the caller and are changed in place.
 */
#include "pilex/maogan.h"

#include "murus/jpdtq_maogan.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace pilex {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kRad = kPi / 180.0f;
constexpr int kLine = 290;

// The buffer must hold at least kLine characters, since that size is passed on as the limit.
bool Next(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }
// Rounds up to the next multiple of 0.5: 4.6 gives ceil(9.2) / 2 = 5.0, while 4.5 stays 4.5.
float UpToHalf(float x) { return std::ceil(2 * x) / 2; }
}  // namespace

// ---------------------------------------------------------------- settings

CJP_MaoGanCS::CJP_MaoGanCS() { m_nFlag[4] = 1; }

// Derives the working coefficients that the Cal_ steps multiply or divide by. SheJi calls it
// before any of them, so a changed factor takes effect at the next design run.
int CJP_MaoGanCS::Set_XiShu() {
  // The safety-factor form has no partial factors: the working coefficients and the load factor
  // are 1 in it, and are stored so.
  if (m_nFlag[4] == 1) {
    m_fXiShuQ = 1.0f;
    m_fXiShuAs = m_fKb;
    m_fXiShuMaoGu = m_fKMaoGu;
    m_fXiShuJiangTi = m_fKMaoGu;
    // This overwrites the partial factors themselves, so a later SaveData writes 1.00 for them.
    m_fKesi1 = m_fKesi2 = m_fKesi3 = m_fGamaQ = 1.0f;
    return 1;
  }
  m_fXiShuQ = m_fGamaQ;
  // A factor of zero would divide by zero; in that case the coefficient keeps its previous value.
  if (m_fKesi2 > 0.00001f) m_fXiShuAs = m_fGama0 / m_fKesi2;
  if (m_fKesi1 > 0.00001f) m_fXiShuMaoGu = 1 / m_fKesi1;
  if (m_fKesi3 > 0.00001f) m_fXiShuJiangTi = m_fGama0 / m_fKesi3;
  return 1;
}

int CJP_MaoGanCS::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.3f,%d,%d\n", m_fGama0, m_fKesi1, m_fKesi2, m_fKesi3, m_fGamaQ,
               m_fBaoLiuXiShu, m_fEc, m_nKtFangFa, m_nGangJinLeiBie);
  std::fprintf(fp, "%.2f,%.2f,%.2f,%.2f,%d,%.2f,%.2f,%.2f\n", m_fGangJinFy, m_fJiaoXianFpy, m_fMinMaoGuChang,
               m_fMinZiYouChang, m_nJiaoXianLeiXing, m_fEs, m_fEp, m_fChaoChuChang);
  // The closing 1 tells LoadData that one more record, with the two safety factors, follows.
  std::fprintf(fp, "%.3f,%.2f,%d\n", m_fPoLieShen, m_fPoLieJiao, 1);
  std::fprintf(fp, "%.3f,%.2f\n", m_fKb, m_fKMaoGu);
  return 1;
}

int CJP_MaoGanCS::LoadData(FILE* fp) {
  if (!fp) return 0;
  char buf[kLine];
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f,%f,%d,%d", &m_fGama0, &m_fKesi1, &m_fKesi2, &m_fKesi3, &m_fGamaQ, &m_fBaoLiuXiShu,
          &m_fEc, &m_nKtFangFa, &m_nGangJinLeiBie);
  // A stored category of 0 is read as 2, which SteelStrength maps to 300.
  if (m_nGangJinLeiBie == 0) m_nGangJinLeiBie = 2;
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%d,%f,%f,%f", &m_fGangJinFy, &m_fJiaoXianFpy, &m_fMinMaoGuChang, &m_fMinZiYouChang,
          &m_nJiaoXianLeiXing, &m_fEs, &m_fEp, &m_fChaoChuChang);
  if (!Next(fp, buf)) return 0;
  // Starts at 0 so that a record with only two values counts as having no safety-factor record;
  // m_fKb and m_fKMaoGu then keep their present values.
  int withFactors = 0;
  vsscanf(buf, "%f,%f,%d", &m_fPoLieShen, &m_fPoLieJiao, &withFactors);
  if (withFactors == 1) {
    if (!Next(fp, buf)) return 0;
    vsscanf(buf, "%f,%f", &m_fKb, &m_fKMaoGu);
  }
  return 1;
}

// ---------------------------------------------------------------- one anchor

int CJP_MaoGanItem::SaveData(FILE* fp) const {
  // The field order must match LoadData. The design force m_fSheJiLi is not in the record, so it
  // has to be set separately before SheJi reads it.
  std::fprintf(fp, "%f,%.2f,%.2f,%.2f,%.3f,%f,%d,%d,%.2f,%.3f\n", m_fShuJianJu, m_fBaoLiu2, m_fShuiPingGangDu, m_fJiaoDu,
               m_fGaoDu, m_fYuJiaLi, m_nLeiXing, m_nMaoGuZhiJing, m_fFb, m_fBaoLiu3);
  return 1;
}

int CJP_MaoGanItem::LoadData(FILE* fp) {
  char buf[kLine];
  if (!Next(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f,%d,%d,%f,%f", &m_fShuJianJu, &m_fBaoLiu2, &m_fShuiPingGangDu, &m_fJiaoDu, &m_fGaoDu,
          &m_fYuJiaLi, &m_nLeiXing, &m_nMaoGuZhiJing, &m_fFb, &m_fBaoLiu3);
  return 1;
}

// One strand-size table serves both anchor designs.
float CJP_MaoGanItem::Get_GJX_ZhiJing(int type, float a) { return ::CJP_MaoGanItem::Get_GJX_ZhiJing(type, a); }

// ---------------------------------------------------------------- layers

CJP_MaoGanRows::CJP_MaoGanRows() {
  std::fill(std::begin(m_fCengHou), std::end(m_fCengHou), 5.0f);
  std::fill(std::begin(m_fCengMoZu), std::end(m_fCengMoZu), 120.0f);
  std::fill(std::begin(m_fCengFai), std::end(m_fCengFai), 15.0f);
}

// Returns the zero-based index of the layer containing the depth, or -1 below the last layer. With
// layers of 5 and 5, depth 5 gives 0, depth 5.1 gives 1 and depth 11 gives -1.
int CJP_MaoGanRows::Get_TuCeng_ID(float depth) const {
  float z = 0;
  const int n = std::clamp(m_nCengShu, 0, kMaoGanMaxLayers);
  for (int i = 0; i < n; ++i) {
    z += m_fCengHou[i];
    // The small tolerance keeps a depth lying on an interface in the upper layer despite rounding
    // in the sum.
    if (z >= depth - 0.00001f) return i;
  }
  return -1;
}

// ---------------------------------------------------------------- the calculator

void CJP_MaoGanSheJi::SetData(int count, CJP_MaoGanItem* anchors, CJP_MaoGanCS* cs) {
  // Only the pointers are kept, so the array must have count entries and both objects must outlive
  // the calculations.
  m_nMaoGanShu = count;
  m_pMaoGan = anchors;
  m_pCS = cs;
}

// Returns an empty string when the input is usable, otherwise the first problem found. The later
// steps rely on it for their divisions by cosine, friction and diameter. The comparisons are
// written negated so that NaN, which fails every comparison, is rejected too.
CString CJP_MaoGanSheJi::CheckInput() const {
  CString why;
  if (!m_pMaoGan || !m_pCS) return "锚杆设计数据未设置 !";
  if (m_TuCeng.m_nCengShu < 1 || m_TuCeng.m_nCengShu > kMaoGanMaxLayers) {
    why.Format("锚杆设计的土层数应在1到%d之间 !", kMaoGanMaxLayers);
    return why;
  }
  for (int j = 0; j < m_TuCeng.m_nCengShu; ++j)
    if (!(m_TuCeng.m_fCengMoZu[j] > 0) || !(m_TuCeng.m_fCengHou[j] >= 0)) {
      why.Format("第%d层土的厚度或土摩阻力不正确，锚固体与土层的粘结强度必须大于0 !", j + 1);
      return why;
    }
  if (!(m_fMoZuLiShang > 0)) return "横坡角以上填土的土摩阻力必须大于0 !";
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    const CJP_MaoGanItem& a = m_pMaoGan[i];
    // A rising anchor is designed too (the pile-anchor calculator stops its bonded lengths at it);
    // only a vertical one has no horizontal force to carry.
    if (!(std::fabs(a.m_fJiaoDu) < 89.9f)) {
      why.Format("第%d根锚杆的倾角应在-90到90度之间 !", i + 1);
      return why;
    }
    if (a.m_nMaoGuZhiJing <= 0 || !(a.m_fFb > 0)) {
      why.Format("第%d根锚杆的锚固体直径和筋浆强度必须大于0 !", i + 1);
      return why;
    }
    if (!std::isfinite(a.m_fSheJiLi)) {
      why.Format("第%d根锚杆的设计内力不正确 !", i + 1);
      return why;
    }
  }
  return why;
}

// Strands take their strength from the settings, while bars take it from the category number.
// m_fGangJinFy plays no part here; Get_GangJinJiBie reads it for the grade.
float CJP_MaoGanSheJi::SteelStrength(const CJP_MaoGanItem& a) const {
  if (a.m_nLeiXing == 1) return m_pCS->m_fJiaoXianFpy;
  switch (m_pCS->m_nGangJinLeiBie) {
    case 1:
      return 270;
    case 2:
    case 6:
      return 300;
    case 5:
    case 8:
      return 435;
    default:
      return 360;
  }
}

// With flag 0 the failure-plane angle is computed and replaces the one in the settings; with any
// other flag the angle already there is used.
int CJP_MaoGanSheJi::SheJi(int flag) {
  const CString why = CheckInput();
  if (!why.IsEmpty()) {
    tell_error(201, why.GetString());
    return 0;
  }
  m_pCS->Set_XiShu();
  // Set here as well as in Cal_PoLJ, because that step is skipped for a nonzero flag and
  // Cal_ZiYouDuan still needs the value.
  m_fPoLieShenS = m_pCS->m_fPoLieShen;
  float sum = 0;
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    sum += m_pMaoGan[i].m_fShuJianJu;
    // Spacings are measured from the anchor above, the first from the top. With a height of 10 and
    // spacings 2 and 3, the anchors sit at 8 and 5 above the base.
    m_pMaoGan[i].m_fGaoDu = m_fXuanBiGao - sum;
  }
  Cal_As();
  Cal_XuanJin();
  if (flag == 0) {
    Cal_PoLJ();
    m_pCS->m_fPoLieJiao = m_pCS->m_fPoLieJiaoJiSuan;
  }
  Cal_ZiYouDuanAll();
  // Cal_MaoGuL and Cal_Kt read the working length, not the computed one, so the copy must come
  // before them.
  for (int i = 0; i < m_nMaoGanShu; ++i) m_pMaoGan[i].m_fZiYouChang = m_pMaoGan[i].m_fZiYouChangJS;
  const int result = Cal_MaoGuL();
  for (int i = 0; i < m_nMaoGanShu; ++i) m_pMaoGan[i].m_fMaoGuChang = m_pMaoGan[i].m_fMaoGuChangJS;
  Cal_Kt();
  const int grade = Get_GangJinJiBie(0);
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    m_pMaoGan[i].m_GangJin.SetDegree(grade);
    m_pMaoGan[i].m_GangJin.SetString();
  }
  return result;
}

int CJP_MaoGanSheJi::Cal_As() {
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    // The design force is horizontal, so dividing by the cosine gives the force along the axis.
    // For 100 at 15 degrees, coefficient 2 and strength 360, the area is 2 * 103.5 / 360 * 1000,
    // about 575. A negative force needs no steel.
    float n = a.m_fSheJiLi / std::cos(a.m_fJiaoDu * kRad);
    if (n < 0.00001f) n = 0;
    const float fy = SteelStrength(a);
    a.m_fAsXu = fy > 0.00001f ? m_pCS->m_fXiShuAs * n / fy * 1000 : 0.0f;
  }
  return 1;
}

// Finds the smallest number of bars or strands whose diameter fits the size table, then rounds the
// diameter up to a listed size. An anchor that fails is skipped with its m_GangJin untouched, and
// the remaining ones are still processed.
int CJP_MaoGanSheJi::Cal_XuanJin() {
  static constexpr float kBars[] = {16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
  static constexpr float kSeven[] = {9.5f, 12.7f, 15.2f, 17.8f, 21.6f};
  // The last size is repeated so that index 4 holds the largest diameter in both strand tables.
  static constexpr float kThree[] = {8.6f, 10.8f, 12.9f, 12.9f, 12.9f};
  int result = 1;
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    const float A = a.m_fAsXu;
    if (a.m_nLeiXing != 0 && a.m_nLeiXing != 1) {
      result = 0;
      continue;
    }
    if (!std::isfinite(A) || A < 0) {
      tell_error1(301, "第%d根锚杆的所需面积不正确，未能选筋 !", i + 1);
      result = 0;
      continue;
    }
    int n = 1;
    float d = 0;
    bool over = false;
    if (a.m_nLeiXing == 0) {
      // Category 1 bars stop at 22, the others at 50.
      const float dmax = kBars[m_pCS->m_nGangJinLeiBie == 1 ? 3 : 9];
      auto roundUp = [&](float x) {
        if (x <= kBars[0]) return kBars[0];
        for (int k = 0; k + 1 < 10; ++k)
          if (kBars[k] < x && x <= kBars[k + 1]) return kBars[k + 1];
        return x;
      };
      // The diameter is the one giving the area, plus 1. For an area of 3000 one bar needs 62.8,
      // above 50; two need floor(43.7 + 1) = 44, which becomes 50. A zero area gives 1 and so a
      // single 16 bar.
      d = std::sqrt(4 * A / kPi) + 1;
      if (d > dmax) {
        do {
          ++n;
          d = std::floor(std::sqrt(4 * A / (kPi * n)) + 1);
        } while (d > dmax && n < kMaoGanMaxBars);
      }
      // Still too large here means that the loop ended at kMaoGanMaxBars.
      over = d > dmax;
      d = roundUp(d);
    } else {
      const float* list = m_pCS->m_nJiaoXianLeiXing == 1 ? kThree : kSeven;
      const float lo = list[0], hi = list[4];
      const int type = m_pCS->m_nJiaoXianLeiXing;
      auto roundUp = [&](float x) {
        if (x <= lo) return lo;
        for (int k = 0; k < 3; ++k)
          if (list[k] < x && x <= list[k + 1]) return list[k + 1];
        return x;
      };
      d = CJP_MaoGanItem::Get_GJX_ZhiJing(type, A);
      while (d > hi && n < kMaoGanMaxBars) {
        ++n;
        d = CJP_MaoGanItem::Get_GJX_ZhiJing(type, A / n);
      }
      over = d > hi;
      d = roundUp(d);
    }
    if (over) {
      tell_error1(301, "第%d根锚杆所需钢筋(钢绞线)超过%d根，请调整锚杆间距或布置 !", i + 1, kMaoGanMaxBars);
      result = 0;
      continue;
    }
    a.m_GangJin.m_nType = a.m_nLeiXing;
    a.m_GangJin.Set(n, 2, d);
    a.m_GangJin.m_strText = a.m_GangJin.GetString(0);
  }
  return result;
}

// Takes the friction angle averaged over the depth z, weighted by thickness, and sets the plane at
// 45 degrees plus half of it. With m_fPoMianGao 0, z = 8 and layers of 5 at 20 and 5 at 30
// degrees, the mean is (100 + 90) / 8 = 23.75 and the angle 56.875.
int CJP_MaoGanSheJi::Cal_PoLJ() {
  m_fPoLieShenS = m_pCS->m_fPoLieShen;
  const float z = m_fXuanBiGao + m_pCS->m_fPoLieShen;
  const int n = std::clamp(m_TuCeng.m_nCengShu, 1, kMaoGanMaxLayers);
  int k = m_TuCeng.Get_TuCeng_ID(z);
  if (k < 0) k = n - 1;
  const float t0 = m_fPoMianGao;
  float S = t0 * m_TuCeng.m_fCengFai[0], above = 0;
  for (int i = 0; i < k; ++i) {
    S += m_TuCeng.m_fCengHou[i] * m_TuCeng.m_fCengFai[i];
    above += m_TuCeng.m_fCengHou[i];
  }
  S += (z - t0 - above) * m_TuCeng.m_fCengFai[k];
  // A failure plane that starts at the top has the friction of the first layer.
  const float mean = z > 0.00001f ? S / z : m_TuCeng.m_fCengFai[0];
  m_pCS->m_fPoLieJiaoJiSuan = 45 + mean / 2;
  return 1;
}

float CJP_MaoGanSheJi::Cal_ZiYouDuan(int i, float theta, float B) {
  const CJP_MaoGanItem& a = m_pMaoGan[i];
  const float alfa = a.m_fJiaoDu * kRad, th = theta * kRad;
  const float s = std::sin(th + alfa);
  float L0 = m_pCS->m_fChaoChuChang;
  // Law of sines in the triangle of member, failure plane and anchor: the angle at the plane's
  // foot is 90 - theta, the one at the crossing theta + alfa. For a height of 6, theta 60 and alfa
  // 15 this adds 3.11. An anchor rising too steeply to meet the plane gets no such part.
  if (s > 0.00001f) L0 += (a.m_fGaoDu + m_fPoLieShenS) * std::sin(kPi / 2 - th) / s;
  L0 = std::max(L0, m_pCS->m_fMinZiYouChang);
  // The minimum applies to the length behind the member; the slanted path through its width B is
  // added afterwards, before rounding.
  return UpToHalf(B / std::cos(alfa) + L0);
}

int CJP_MaoGanSheJi::Cal_ZiYouDuanAll() {
  for (int i = 0; i < m_nMaoGanShu; ++i)
    m_pMaoGan[i].m_fZiYouChangJS = Cal_ZiYouDuan(i, m_pCS->m_fPoLieJiao, m_fGouJianKuan);
  return 1;
}

// Bonded length needed between steel and grout: axial force over the bars' total perimeter times
// m_fFb. It needs the bars from Cal_XuanJin; with a zero number or diameter it returns 1e10
// instead of dividing by zero.
float CJP_MaoGanSheJi::Cal_MaoGuL_GangJin(int i) {
  const CJP_MaoGanItem& a = m_pMaoGan[i];
  const float den = a.m_GangJin.GetNumber() * kPi * (a.m_GangJin.GetDiameter() / 1000) * a.m_fFb;
  if (den <= 0.00001f) return 1e10f;
  const float L = m_pCS->m_fXiShuJiangTi * (std::max(a.m_fSheJiLi, 0.0f) / std::cos(a.m_fJiaoDu * kRad)) / den;
  return std::min(L, 1e10f);
}

int CJP_MaoGanSheJi::Cal_MaoGuL() {
  const int nLayers = std::clamp(m_TuCeng.m_nCengShu, 1, kMaoGanMaxLayers);
  const float H = m_fXuanBiGao, B = m_fGouJianKuan;
  const float kM = m_pCS->m_fXiShuMaoGu;
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    const float alfa = a.m_fJiaoDu * kRad;
    // For a level or rising anchor the sine is held at a tiny positive value, so the slant length
    // in its layer becomes huge and the anchor is treated as staying in that layer.
    const float sa = std::max(std::sin(alfa), 0.0000001f), ca = std::cos(alfa);
    const float Lf = a.m_fZiYouChang;
    const float D = a.m_nMaoGuZhiJing / 1000.0f;
    // Depth of the start of the bonded part, below the top.
    const float zb = (H - a.m_fGaoDu) + std::sin(alfa) * Lf;
    int k = m_TuCeng.Get_TuCeng_ID(zb);
    if (k < 0) k = nLayers - 1;
    const float Nax = std::max(a.m_fSheJiLi, 0.0f) / ca;

    // Where the anchor's axis crosses the boundary line behind the member.
    float xi = 1e10f;
    {
      float a1, b1, c1, a2, b2, c2, x = 0, y = 0;
      const float y0 = -(H - a.m_fGaoDu), beta = m_fPoJiao * kRad;
      // Coordinates start at the top of the member's front, with y upwards, hence the negative
      // depths.
      line_func(0, y0, ca, y0 - std::sin(alfa), a1, b1, c1);
      line_func(B, -H, B + std::cos(beta), -H + std::sin(beta), a2, b2, c2);
      if (line_func_inter(a1, b1, c1, a2, b2, c2, x, y)) xi = x;
    }

    float C = 0, L = 0, z = 0;
    bool done = false;
    // Adds a stretch of length l with friction fr to the resistance C, or just the part still
    // needed. With Nax 100, D 0.1 and kM 2, a stretch of 2 at friction 100 gives 31.4; the next, 3
    // at 200, would give 94.2, so only 68.6 * 2 / 62.8 = 2.18 of it is used and L ends at 4.18.
    auto take = [&](float l, float fr) {
      const float q = kPi * D * fr * l / kM;
      if (C + q > Nax) {
        L += (Nax - C) * kM / (kPi * D * fr);
        done = true;
      } else {
        C += q;
        L += l;
      }
    };
    for (int j = 0; j < nLayers && !done; ++j) {
      z += m_TuCeng.m_fCengHou[j];
      if (z <= zb) continue;
      // The layer where the bonded part starts counts only from zb down; deeper ones count in
      // full.
      const float thick = j == k ? z - zb : m_TuCeng.m_fCengHou[j];
      float l = thick / sa;
      if (j == 0 && ca * Lf < xi) {
        // The bonded part before the crossing lies in the fill above the boundary line.
        const float lUp = std::min((xi - ca * Lf) / ca, l);
        take(lUp, m_fMoZuLiShang);
        if (done) break;
        l -= lUp;
      }
      take(l, m_TuCeng.m_fCengMoZu[j]);
    }
    if (!done) {
      tell_error(301, "土层深度不足, 程序按最后一层加厚土层计算!");
      // The remaining force is carried by extending the last layer without limit.
      L += (Nax - C) * kM / (kPi * D * m_TuCeng.m_fCengMoZu[nLayers - 1]);
    }
    // The longest of three demands governs: soil friction, steel bond and the set minimum.
    L = std::max({L, Cal_MaoGuL_GangJin(i), m_pCS->m_fMinMaoGuChang});
    a.m_fMaoGuChangJS = UpToHalf(L);
  }
  return 1;
}

// Horizontal stiffness from the chosen steel and the final lengths, so it must come last among the
// Cal_ steps. The squared cosine projects both force and displacement onto the horizontal.
int CJP_MaoGanSheJi::Cal_Kt() {
  for (int i = 0; i < m_nMaoGanShu; ++i) {
    CJP_MaoGanItem& a = m_pMaoGan[i];
    const bool strand = a.m_nLeiXing == 1;
    const float As = a.m_GangJin.GetAs(strand ? m_pCS->m_nJiaoXianLeiXing : 0);
    const float E = strand ? m_pCS->m_fEp : m_pCS->m_fEs;
    const float c = std::cos(a.m_fJiaoDu * kRad);
    const float Lf = a.m_fZiYouChang, La = a.m_fMaoGuChang;
    if (m_pCS->m_nKtFangFa == 1) {
      // For an area of 1000, E of 2, a free length of 5 and a level anchor this gives 200000 /
      // 5000 = 40.
      a.m_fKt = Lf > 0 ? c * c * As * E * 100 / (1000 * Lf) : 0.0f;
      continue;
    }
    const float D = static_cast<float>(a.m_nMaoGuZhiJing);
    const float A = kPi * D * D / 4;
    // Modulus of the steel and grout section, weighted by area. The factor 10 brings E to the unit
    // of m_fEc.
    const float Ec = (As * E * 10 + (A - As) * m_pCS->m_fEc) / A;
    // The bonded length adds flexibility; with La zero the result reduces to the formula of method
    // 1.
    const float den = (3 * A * Ec * Lf + As * E * 10 * La) * 1000;
    a.m_fKt = den > 0 ? c * c * 3 * A * Ec * As * E * 100 / den : 0.0f;
  }
  return 1;
}

// Maps the bar strength to a grade number; the int argument is ignored. Upper bounds are
// inclusive: under 2010, 300 gives 2 and 360 gives 3, while values outside the listed ranges give
// 1.
int CJP_MaoGanSheJi::Get_GangJinJiBie(int) const {
  const float fy = m_pCS->m_fGangJinFy;
  if (G_guifan == 2010) {
    if (fy > 270 && fy <= 300) return 2;
    if (fy > 300 && fy <= 360) return 3;
    if (fy > 360 && fy <= 435) return 4;
    return 1;
  }
  if (fy <= 210) return 1;
  if (fy <= 300) return 2;
  if (fy <= 360) return 3;
  return 4;
}

}  // namespace pilex
