// Locking-collar drawing data: its block, the bar selection from the required
// areas and the distribution of the bars over the faces.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_skhb.h"
#include "sgt_io.h"

using pilex::SgtLine;
using pilex::SgtPositive;

namespace pilex {

// Holds the collar drawing's settings, reads and writes them as text, and works out how the bars
// spread over the faces. Cal_XuanJin derives hoop spacings and diameters from the required areas;
// Cal_GangJin then turns spacings into bar counts and end distances, so it should run after any
// change to them. CheckData guards loading and spreading, as the spacings are used as divisors.
SgtSpread SgtEvenSpread(float len, float s) {
  int P = static_cast<int>(len / s);
  const float Q = len - P * s;
  float end = 0;
  // A small remainder is shared out to the two end gaps; a large one adds a gap and shortens them.
  // For 1050 at 200, Q is 50 and the ends are 225 with 2 gaps between; for 1150, Q is 150 and the
  // ends are 175 with 3. The ends stay between 0.75 and 1.25 of s, and everything adds up to len -
  // s.
  if (s / 2 >= Q) {
    end = s + Q / 2;
  } else {
    ++P;
    end = s - (s - Q) / 2;
  }
  return {P - 3, end};
}

}  // namespace pilex

int CZM_SGT_SKHB::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,%f,%f\n", m_nJiBie_SK, m_nJiBie_HB, m_fZJ_N2, m_fZJ_N3);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fJJ_N23, m_fZJ_N6, m_fZJ_N7, m_fJJ_N67);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fZJ_N45, m_fJJ_N45, m_fZJ_N8, m_fJJ_N8);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fZJ_N1, m_fBHC_SK, m_fBHC_HB, m_fBiLi_AA);
  std::fprintf(fp, "%f,%f,%f\n", m_fBiLi_11, m_fBiLi_22, m_fBiLi_GJ);
  return 1;
}

int CZM_SGT_SKHB::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Values are read into a copy, so a missing line keeps the present setting and a set that fails
  // the check is dropped whole. The result is 1 in that case too.
  CZM_SGT_SKHB t = *this;
  char buf[pilex::kSgtLine];
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%f,%f", &t.m_nJiBie_SK, &t.m_nJiBie_HB, &t.m_fZJ_N2, &t.m_fZJ_N3);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &t.m_fJJ_N23, &t.m_fZJ_N6, &t.m_fZJ_N7, &t.m_fJJ_N67);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &t.m_fZJ_N45, &t.m_fJJ_N45, &t.m_fZJ_N8, &t.m_fJJ_N8);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &t.m_fZJ_N1, &t.m_fBHC_SK, &t.m_fBHC_HB, &t.m_fBiLi_AA);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f", &t.m_fBiLi_11, &t.m_fBiLi_22, &t.m_fBiLi_GJ);
  if (t.CheckData()) *this = t;
  return 1;
}

int CZM_SGT_SKHB::CheckData() const {
  const float positive[] = {m_fZJ_N1, m_fZJ_N2, m_fZJ_N3, m_fZJ_N45, m_fZJ_N6, m_fZJ_N7, m_fZJ_N8,
                            m_fBiLi_AA, m_fBiLi_11, m_fBiLi_22, m_fBiLi_GJ};
  const char* bad = nullptr;
  // The first group that fails gives the message its name, so one error is shown at a time.
  if (!SgtPositive(m_fJJ_N23) || !SgtPositive(m_fJJ_N45))
    bad = "锁口钢筋间距";
  else if (!SgtPositive(m_fJJ_N67) || !SgtPositive(m_fJJ_N8))
    bad = "护壁钢筋间距";
  else if (!std::all_of(std::begin(positive), std::end(positive), SgtPositive))
    bad = "锁口护壁钢筋直径和绘图比例";
  if (!bad) return 1;
  tell_error1(201, "%s必须大于0 !", bad);
  return 0;
}

namespace {

// Hoop spacing (mm) that gives both faces at least their required area per
// metre: the closer of the two faces' spacings.
float HoopSpacing(int d, float As1, float As2) {
  const float a = 3.1415927f * (d / 2.0f) * (d / 2.0f);
  auto spacing = [&](float As) {
    // Adding 1 before the cut gives at least one hoop per metre, even for no required area. With d
    // = 12 and 600 required, 600 / 113.1 + 1 gives 6; 1000 / 6 is 166, rounded down to 160.
    const int n = static_cast<int>(As / a + 1);
    return 10 * ((1000 / n) / 10);
  };
  return static_cast<float>(std::min(spacing(As1), spacing(As2)));
}

}  // namespace

int CZM_SGT_SKHB::Cal_XuanJin() {
  if (!m_pData) return 0;
  const CZM_SuoKouHuBi& sk = m_pData->m_SuoKouHuBi;
  // Both diameters must be positive, because HoopSpacing divides by the bar's area. Nothing is
  // changed otherwise.
  if (sk.m_nD1 <= 0 || sk.m_nD2 <= 0) return 0;
  m_fJJ_N23 = HoopSpacing(sk.m_nD1, sk.m_fAs[0], sk.m_fAs[1]);
  m_fZJ_N2 = m_fZJ_N3 = m_fZJ_N1 = static_cast<float>(sk.m_nD1);
  m_fJJ_N67 = HoopSpacing(sk.m_nD2, sk.m_fAs[2], sk.m_fAs[3]);
  m_fZJ_N6 = m_fZJ_N7 = static_cast<float>(sk.m_nD2);
  return 1;
}

int CZM_SGT_SKHB::Cal_GangJin() {
  if (!m_pData || !CheckData()) return 0;
  const CZM_SuoKouHuBi& sk = m_pData->m_SuoKouHuBi;
  const bool rect = sk.m_nXingZhuang == 1;
  // Any shape other than 1 is taken as round, and its diameter then serves for both directions.
  const float K = 1000 * (rect ? sk.m_fL : sk.m_fD);
  const float I = 1000 * (rect ? sk.m_fB : sk.m_fD);
  pilex::SgtSpread e = pilex::SgtEvenSpread(K, m_fJJ_N45);
  m_nNum_SKShu_L = e.count, m_fDuan_SKShu_L = e.end;
  e = pilex::SgtEvenSpread(I, m_fJJ_N45);
  m_nNum_SKShu_B = e.count, m_fDuan_SKShu_B = e.end;
  const float h1 = 1000 * sk.m_fL1 - m_fBHC_SK;
  // Here the remainder is kept as it is instead of being shared between the ends: a height of 965
  // at 160 gives 6 spaces and 5 left over.
  m_nNum_SKHeng = static_cast<int>(h1 / m_fJJ_N23);
  m_fYu_SKHeng = h1 - m_nNum_SKHeng * m_fJJ_N23;
  e = pilex::SgtEvenSpread(K, m_fJJ_N8);
  m_nNum_HBShu_L = e.count, m_fDuan_HBShu_L = e.end;
  e = pilex::SgtEvenSpread(I, m_fJJ_N8);
  m_nNum_HBShu_B = e.count, m_fDuan_HBShu_B = e.end;
  // The lining loses cover at both top and bottom, whereas the collar's height above is reduced
  // once.
  e = pilex::SgtEvenSpread(1000 * sk.m_fL2 - 2 * m_fBHC_HB, m_fJJ_N67);
  m_nNum_HBHeng = e.count, m_fDuan_HBHeng = e.end;
  return 1;
}
