// Bar selection for the construction drawings: slab bars at a spacing and
// longitudinal bars in rows, and the cantilever and counterfort walls' use of
// it on the areas of their calculation.
#include <algorithm>
#include <cmath>
#include <string>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "murus/sgt.h"
#include "murus/walls.h"

namespace {

// Ascending order matters: the index searches take the first match from one end, and the
// selections treat a higher index as a thicker bar. The loops and clamps below use the length 15
// as literals, so an added diameter means changing those too.
constexpr int kZhiJing[15] = {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50};
constexpr int kJianJu[11] = {70, 80, 100, 120, 150, 160, 180, 200, 220, 250, 300};
constexpr const char* kNone = "不计算配筋";
// Failure is reported through the returned text alone, and it differs from the text for an area
// that needs no bars.
constexpr const char* kFailed = "选筋失败";
// Each step moves one diameter; the window has 15, so a longer search can only be going round.
constexpr int kMaxSteps = 64;

// The factor is a quarter of pi, so a 20 mm bar gives 314.16 mm².
float BarArea(int d) { return (0.7853982f * static_cast<float>(d)) * static_cast<float>(d); }

// Bars needed for an area. The ratio is a single-precision quotient (an area
// just over a whole number of bars rounds there); only the count is taken wide,
// so that an absurd area cannot overflow.
int BarsFor(float As, float a) {
  // Adding 0.99 and truncating rounds up, except that an excess below about a hundredth of a bar
  // is dropped: 3.02 bars become 4, while 3.005 stay 3.
  const double n = static_cast<double>(As / a) + 0.99;
  return n > 1e6 ? 1000000 : std::max(1, static_cast<int>(n));
}

CString Described(const CGangJin& g, float As) {
  return g.ToString(0) + CStringFormat("(%.fmm^2~) > As=%.f", g.Area(), As);
}

}  // namespace

// Turns the diameter limits into an inclusive index window and a starting index, using the slab
// settings in mode 0 and the longitudinal ones otherwise. The defaults 18, 12 and 40 give start 6,
// lo 3 and hi 13. An output whose search finds no match is not written, so callers must initialise
// all three.
int CDTQ_XuanJin::GetZhiJin_index(int& lo, int& hi, int& start, const int* list) const {
  int st = 18, mn = 12, mx = 40;
  if (m_pXJData) {
    const CDTQ_SGTXJData& x = *m_pXJData;
    st = m_nMode ? x.m_nZongZhiJing : x.m_nBanZhiJing;
    mn = m_nMode ? x.m_nZongZhiJingMin : x.m_nBanZhiJingMin;
    mx = m_nMode ? x.m_nZongZhiJingMax : x.m_nBanZhiJingMax;
  }
  for (int i = 0; i < 15; ++i)
    if (list[i] >= mn) {
      lo = i;
      break;
    }
  for (int i = 14; i >= 0; --i)
    if (list[i] <= mx) {
      hi = i;
      break;
    }
  // Limits with no table diameter between them collapse to one size: a minimum of 20 and a maximum
  // of 19 leave 20 alone.
  if (hi <= lo) hi = lo;
  // Searching inside the window lifts a preferred diameter below the minimum to the first one
  // allowed.
  for (int i = lo; i <= hi; ++i)
    if (list[i] >= st) {
      start = i;
      break;
    }
  return 1;
}

// Clear distance between neighbouring bars in mm. For a 32 mm bar it is 32 with bottom set and 48
// without.
int CDTQ_XuanJin::JinJu(int d, int bottom) {
  return bottom ? std::max(d, 25) : std::max(static_cast<int>(1.5 * d), 30);
}

// Treats the area as mm² per metre of slab: the bar count for a diameter gives a spacing of
// 1000/n, and the diameter moves until that spacing fits the limits. With the default limits 1500
// mm² starts at 18 mm, needs 6 bars, has 166.7 mm between them and ends as 18 at 160.
CString CDTQ_XuanJin::BanJin_XuanJin(float As) {
  // The negated comparison also catches NaN, which must report failure; zero, tiny and negative
  // areas report that no bars are needed. Infinity passes this test and is stopped by the next
  // one.
  if (!(As >= 0.00001f)) return std::isnan(As) ? kFailed : kNone;
  if (!std::isfinite(As)) return kFailed;
  int lo = 0, hi = 0, cur = 0;
  GetZhiJin_index(lo, hi, cur, kZhiJing);
  const int sMin = m_pXJData ? m_pXJData->m_nJianJuMin : 80;
  // A maximum set below the minimum is raised to it, so the two limits cannot cross.
  const int sMax = std::max(m_pXJData ? m_pXJData->m_nJianJuMax : 250, sMin);
  int last = 0, d = 0, s = 0;
  for (int step = 0; step < kMaxSteps && cur >= lo && cur <= hi; ++step) {
    const int n = BarsFor(As, BarArea(kZhiJing[cur]));
    const float sp = 1000.0f / static_cast<float>(n);
    // Too many bars for the minimum spacing calls for a thicker one. At 4000 mm² and a minimum of
    // 80, 18 mm gives 62.5 and 20 mm gives 76.9, so the search reaches 22 mm, where 90.9 is
    // accepted and becomes 80.
    if (sp < static_cast<float>(sMin)) {
      if (cur == hi) break;
      last = cur++;
    } else if (sp > static_cast<float>(sMax)) {
      // The bar is thicker than needed, but either nothing thinner is allowed or the next thinner
      // one was just found too tight. Taking the maximum spacing here stops the search from
      // swinging between the two. 300 mm² goes down to 12 mm and ends as 12 at 250.
      if (cur == lo || cur - last == 1) {
        d = kZhiJing[cur], s = sMax;
        break;
      }
      --cur;
    } else {
      // Scanning from the widest spacing picks the largest table value not above the computed one,
      // so rounding adds steel. The 0.1 mm allowance keeps a value that falls just short of a
      // table spacing.
      for (int k = 10; k >= 0; --k)
        if (static_cast<double>(sp - static_cast<float>(kJianJu[k])) > -0.1) {
          d = kZhiJing[cur], s = kJianJu[k];
          break;
        }
      break;
    }
  }
  // A zero diameter means that the loop ended without a choice, for example when the thickest
  // allowed bar is still too tight.
  if (!d) return kFailed;
  CGangJin g;
  g.m_nKind = 1, g.m_nGrade = m_nGangJinJiBie, g.m_nDiameter1 = d, g.m_nSpacing = s, g.m_nCount1 = 1;
  return Described(g, As);
}

// Splits the bars into a full first row and a remainder. With a width of 400, a cover of 50 and 20
// mm bars, a row holds 300/45 + 1, cut to 7; 3000 mm² needs 10 bars, giving 7 and 3 in two rows.
// When rows exceeds 2, second still holds the whole remainder, so callers must check rows first.
int CDTQ_XuanJin::ZongJin_NumPai(int& first, int& second, int& rows, float As, int index, const int* list) const {
  const int i = std::clamp(index, 0, 14), d = list[i];
  const int t = JinJu(d, 1);
  const int p = std::max(1, static_cast<int>((m_fKuan - 2 * m_fBaoHu) / static_cast<float>(d + t) + 1));
  const int n = BarsFor(As, BarArea(d));
  rows = static_cast<int>(static_cast<double>(static_cast<float>(n) / static_cast<float>(p)) + 0.99);
  if (rows >= 2)
    first = p, second = n - p;
  else
    first = n, second = 0;
  return 1;
}

// Looks for a diameter that fits one row and settles for two when thicker bars do not help. With a
// width of 400, a cover of 50 and the default diameters, 3000 mm² needs two rows at 18, 20 and 22
// mm; at 25 mm seven bars fit one row and are chosen.
CString CDTQ_XuanJin::ZongJin_XuanJin(float As) {
  if (!(As >= 0.00001f)) return std::isnan(As) ? kFailed : kNone;
  if (!std::isfinite(As)) return kFailed;
  int lo = 0, hi = 0, cur = 0;
  GetZhiJin_index(lo, hi, cur, kZhiJing);
  // The quotient is single precision, the allowance added to it double: a
  // width of 302.5 with a cover of 50 is 1.01 widths of 250 and gives 2.
  const int nMin = std::max(2, static_cast<int>(static_cast<double>((m_fKuan - m_fBaoHu) / 250) + 1.99));
  // Becomes 0 once some diameter has given two rows, which makes that arrangement available as a
  // fallback.
  int flag = 1, d = 0, n1 = 0, n2 = 0;
  for (int step = 0; step < kMaxSteps && cur >= lo && cur <= hi; ++step) {
    int first = 0, second = 0, rows = 0;
    ZongJin_NumPai(first, second, rows, As, cur, kZhiJing);
    // Too few bars to cover the width calls for a thinner diameter; at the thinnest, the minimum
    // count is used even though the area needs less.
    if (first < nMin) {
      if (cur == lo) {
        d = kZhiJing[cur], n1 = nMin, n2 = 0;
        break;
      }
      --cur;
    } else if (rows == 1) {
      d = kZhiJing[cur], n1 = first, n2 = 0;
      break;
    } else if (rows > 2) {
      // A thicker bar can need more rows because fewer fit side by side. After a two-row result
      // the search returns to the previous diameter; otherwise it keeps growing until the window
      // ends.
      if (flag == 0) {
        ZongJin_NumPai(first, second, rows, As, cur - 1, kZhiJing);
        d = kZhiJing[std::max(cur - 1, 0)], n1 = first, n2 = second;
        break;
      }
      if (++cur > hi) break;
    } else {
      flag = 0;
      if (cur == hi) {
        d = kZhiJing[cur], n1 = first, n2 = second;
        break;
      }
      ++cur;
    }
  }
  if (!d) return kFailed;
  CGangJin g;
  g.m_nKind = 0, g.m_nGrade = m_nGangJinJiBie, g.m_nCount1 = n1, g.m_nDiameter1 = d;
  g.m_nCount2 = n2, g.m_nDiameter2 = n2 > 0 ? d : 0;
  return Described(g, As);
}

// ---------------------------------------------------------------- the walls' selections

namespace {
// A grade number outside the current code's range leaves the existing setting in place.
void TakeGrades(CDTQ_SGTXJData& x, int main, int second) {
  const int g = GF_GetGradeCount(G_guifan, 1);
  if (main >= 1 && main <= g) x.m_nZhuJinJiBie = main;
  if (second >= 1 && second <= g) x.m_nFuJinJiBie = second;
}
}  // namespace

// Must run before the selection, which reads the areas stored here. A result of another type
// returns 0 before anything is changed.
int CDTQ_SGTXuanBi::Init_PeiJinRes() {
  const auto* R = dynamic_cast<const CDTQ_PJRes_XuanBi*>(m_pPJRes);
  if (!R) return 0;
  m_BuZhi.m_nHNTDengJi = R->m_nPJ_HNT;
  m_XJData.m_fBaoHuCeng = R->m_fPJ_As;
  TakeGrades(m_XJData, R->m_nPJ_ZongJin, R->m_nPJ_GuJin);
  const int n = std::clamp(R->m_nLiQiangNum, 0, CDTQ_PJRes_Base::kMaxSections);
  int best = -1;
  float top = 0;
  // The strict comparison keeps the first of equal sections and leaves best at -1 when no area is
  // positive.
  for (int i = 0; i < n; ++i)
    if (R->m_fLiQiang_As1[i] > top) top = R->m_fLiQiang_As1[i], best = i;
  m_Res.m_fAsBei = best >= 0 ? top : 0.0f;
  // Read at the section that governs the back face, not as a maximum of its own; section 0 serves
  // when none governs.
  m_Res.m_fAsMian = R->m_fLiQiang_As2[std::max(best, 0)];
  // The second set of toe results counts only when its flag is set, and then the larger area
  // governs. The heel follows the same rule.
  m_Res.m_fAsZhiShang = R->m_bZhiYe ? std::max(R->m_fZhi[3], R->m_fZhiYe[3]) : R->m_fZhi[3];
  m_Res.m_fAsZhiXia = R->m_bZhiYe ? std::max(R->m_fZhi[2], R->m_fZhiYe[2]) : R->m_fZhi[2];
  m_Res.m_fAsZhongShang = R->m_bZhongYe ? std::max(R->m_fZhong[3], R->m_fZhongYe[3]) : R->m_fZhong[3];
  m_Res.m_fAsZhongXia = R->m_bZhongYe ? std::max(R->m_fZhong[2], R->m_fZhongYe[2]) : R->m_fZhong[2];
  return 1;
}

// Fills every selection text even without a report, because XuanJin_Apply reads them afterwards.
// Only areas above the tolerance are printed.
int CDTQ_SGTXuanBi::XuanJin_RTF(CRTF* rtf) {
  CDTQ_XuanJin x;
  x.m_fBaoHu = m_XJData.m_fBaoHuCeng;
  x.m_pXJData = &m_XJData;
  x.m_nGangJinJiBie = m_XJData.m_nZhuJinJiBie;
  x.m_nMode = 0;
  x.m_fKuan = 400;
  const struct {
    float As;
    CString* out;
    const char* label;
  } rows[] = {{m_Res.m_fAsMian, &m_Res.m_strLiBi[0], "墙面板面侧竖向钢筋："},
              {m_Res.m_fAsBei, &m_Res.m_strLiBi[1], "墙面板背侧竖向钢筋："},
              {m_Res.m_fAsZhiShang, &m_Res.m_strZhi[0], "墙趾板上侧横向钢筋："},
              {m_Res.m_fAsZhiXia, &m_Res.m_strZhi[1], "墙趾板下侧横向钢筋："},
              {m_Res.m_fAsZhongShang, &m_Res.m_strZhong[0], "墙踵板上侧横向钢筋："},
              {m_Res.m_fAsZhongXia, &m_Res.m_strZhong[1], "墙踵板下侧横向钢筋："}};
  for (const auto& r : rows) {
    *r.out = x.BanJin_XuanJin(r.As);
    if (r.As > m_fEps && rtf) rtf->InsertText("%s\n", (CString(r.label) + *r.out).GetString());
  }
  return 1;
}

// Copies the selected texts into the drawing's bar slots. In the stem, slot 0 is the back face and
// slot 2 the front; in both base slabs, slot 0 is the top and slot 2 the bottom.
int CDTQ_SGTXuanBi::XuanJin_Apply() {
  const int g = m_XJData.m_nZhuJinJiBie, n = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan);
  for (int i = 0; i < n; ++i) m_LiBi[i].m_nJiBie[0] = m_LiBi[i].m_nJiBie[2] = g;
  for (SGT_PeiJin& s : m_DiBan) s.m_nJiBie[0] = s.m_nJiBie[2] = g;
  CString why;
  // The areas are the largest over the whole stem, so every segment gets the selected bars.
  for (int i = 0; i < n; ++i) {
    CString once;
    Apply(m_Res.m_strLiBi[0], m_LiBi[i].m_szGangJin[2], "墙面板面侧竖筋选筋失败！\n", once);
    Apply(m_Res.m_strLiBi[1], m_LiBi[i].m_szGangJin[0], "墙面板背侧竖筋选筋失败！\n", once);
    // The segments receive identical texts, so keeping the messages of the first avoids repeating
    // a failure for each segment.
    if (i == 0) why += once;
  }
  Apply(m_Res.m_strZhi[0], m_DiBan[0].m_szGangJin[0], "墙趾板上侧横筋选筋失败！\n", why);
  Apply(m_Res.m_strZhi[1], m_DiBan[0].m_szGangJin[2], "墙趾板下侧横筋选筋失败！\n", why);
  Apply(m_Res.m_strZhong[0], m_DiBan[1].m_szGangJin[0], "墙踵板上侧横筋选筋失败！\n", why);
  Apply(m_Res.m_strZhong[1], m_DiBan[1].m_szGangJin[2], "墙踵板下侧横筋选筋失败！\n", why);
  if (!why.IsEmpty()) tell_error1(301, "%s", why.GetString());
  return 1;
}

int CDTQ_SGTFuBi::Init_PeiJinRes() {
  const auto* R = dynamic_cast<const CDTQ_PJRes_FuBi*>(m_pPJRes);
  if (!R) return 0;
  m_BuZhi.m_nHNTDengJi = R->m_nPJ_HNT;
  m_XJData.m_fBaoHuCeng = R->m_fPJ_As;
  TakeGrades(m_XJData, R->m_nPJ_ZongJin, R->m_nPJ_GuJin);
  const int n = std::clamp(R->m_nLeiBanNum, 0, CDTQ_PJRes_Base::kMaxSections);
  float la = 0, ya = 0, av = 0;
  // The three rib maxima are independent and may come from different sections.
  for (int i = 0; i < n; ++i)
    la = std::max(la, R->m_fLei_As1[i]), ya = std::max(ya, R->m_fLei_As2[i]), av = std::max(av, R->m_fLei_Av[i]);
  m_Res.m_fAsFLLa = la, m_Res.m_fAsFLYa = ya, m_Res.m_fAvFL = av;
  m_Res.m_fAsZhiShang = R->m_fZhi[3], m_Res.m_fAsZhiXia = R->m_fZhi[2];
  m_Res.m_fAsZhongShang = R->m_fZhongWan[3], m_Res.m_fAsZhongXia = R->m_fZhongWan[2];
  m_Res.m_fAsMian = R->m_fMianBanShuZhi[3], m_Res.m_fAsBei = R->m_fMianBanShuZhi[2];
  m_Res.m_fAsMianHeng = R->m_fMianBanShuiPing[3], m_Res.m_fAsBeiHeng = R->m_fMianBanShuiPing[2];
  m_Res.m_fBaoLiuZhong = R->m_fZhongJian[2];
  return 1;
}

int CDTQ_SGTFuBi::XuanJin_RTF(CRTF* rtf) {
  CDTQ_XuanJin x;
  const auto* w = dynamic_cast<const CDTQ_FuBi*>(m_pDTQ);
  // The rib thickness is converted from metres to millimetres, as the row calculation expects; it
  // decides how many longitudinal bars fit side by side.
  if (w) x.m_fKuan = w->m_fFuLeiHou * 1000;
  x.m_pXJData = &m_XJData;
  x.m_nGangJinJiBie = m_XJData.m_nZhuJinJiBie;
  CDTQ_SGTXJRes_FuBi& r = m_Res;
  const struct {
    float As;
    CString* out;
    bool rows;
    const char* label;
  } table[] = {{r.m_fAsMian, &r.m_strLiBi[0], false, "墙面板面侧竖向钢筋："},
               {r.m_fAsBei, &r.m_strLiBi[1], false, "墙面板背侧竖向钢筋："},
               {r.m_fAsMianHeng, &r.m_strLiBiHeng[0], false, "墙面板面侧纵向钢筋："},
               {r.m_fAsBeiHeng, &r.m_strLiBiHeng[1], false, "墙面板面背侧纵向钢筋："},
               {r.m_fAsZhiShang, &r.m_strZhi[0], false, "墙趾板上侧横向钢筋："},
               {r.m_fAsZhiXia, &r.m_strZhi[1], false, "墙趾板下侧横向钢筋："},
               {r.m_fAsZhongShang, &r.m_strZhong[0], false, "墙踵板上侧水平钢筋："},
               {r.m_fAsZhongXia, &r.m_strZhong[1], false, "墙踵板下侧水平钢筋："},
               {r.m_fAsFLLa, &r.m_strFuLei[0], true, "扶肋背侧受拉纵筋："},
               {r.m_fAsFLYa, &r.m_strFuLei[1], true, "扶肋面侧受压纵筋："},
               {r.m_fAvFL, &r.m_strFuLei[2], false, "扶肋水平抗剪筋："}};
  std::string report;
  for (const auto& row : table) {
    // The shear bars switch to the secondary grade and the longitudinal diameter limits. Nothing
    // switches back, so this row must stay last in the table.
    if (row.out == &r.m_strFuLei[2]) x.m_nGangJinJiBie = m_XJData.m_nFuJinJiBie, x.m_nMode = 1;
    *row.out = row.rows ? x.ZongJin_XuanJin(row.As) : x.BanJin_XuanJin(row.As);
    if (row.As > m_fEps) report += std::string(row.label) + row.out->GetString() + "\n";
  }
  if (rtf && !report.empty()) rtf->InsertText("%s", report.c_str());
  return 1;
}

int CDTQ_SGTFuBi::XuanJin_Apply() {
  const int A = m_XJData.m_nZhuJinJiBie, B = m_XJData.m_nFuJinJiBie;
  const int nl = std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan), nf = std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan);
  for (int i = 0; i < nl; ++i) std::fill(std::begin(m_LiBi[i].m_nJiBie), std::end(m_LiBi[i].m_nJiBie), A);
  m_DiBan[0].m_nJiBie[0] = m_DiBan[0].m_nJiBie[2] = A;
  // The heel slab uses slots 1 and 3 here, unlike the toe's 0 and 2, and the heel texts below go
  // to the same slots.
  m_DiBan[1].m_nJiBie[1] = m_DiBan[1].m_nJiBie[3] = A;
  // The rib's shear bars in slot 2 take the secondary grade, matching the grade they were selected
  // with.
  for (int i = 0; i < nf; ++i) m_FuLei[i].m_nJiBie[0] = m_FuLei[i].m_nJiBie[1] = A, m_FuLei[i].m_nJiBie[2] = B;
  const CDTQ_SGTXJRes_FuBi& r = m_Res;
  CString why;
  // The areas are the largest over the whole plate and the whole rib, so every segment gets the selected bars.
  for (int i = 0; i < nl; ++i) {
    CString once;
    Apply(r.m_strLiBi[0], m_LiBi[i].m_szGangJin[2], "墙面板面侧竖筋选筋失败！\n", once);
    Apply(r.m_strLiBi[1], m_LiBi[i].m_szGangJin[0], "墙面板背侧竖筋选筋失败！\n", once);
    Apply(r.m_strLiBiHeng[0], m_LiBi[i].m_szGangJin[3], "墙面板面侧纵向钢筋选筋失败！\n", once);
    Apply(r.m_strLiBiHeng[1], m_LiBi[i].m_szGangJin[1], "墙面板背侧纵向钢筋选筋失败！\n", once);
    if (i == 0) why += once;
  }
  Apply(r.m_strZhi[0], m_DiBan[0].m_szGangJin[0], "墙趾板上侧横筋选筋失败！\n", why);
  Apply(r.m_strZhi[1], m_DiBan[0].m_szGangJin[2], "墙趾板下侧横筋选筋失败！\n", why);
  Apply(r.m_strZhong[0], m_DiBan[1].m_szGangJin[1], "墙踵板上侧纵向钢筋选筋失败！\n", why);
  Apply(r.m_strZhong[1], m_DiBan[1].m_szGangJin[3], "墙踵板下侧纵向钢筋选筋失败！\n", why);
  for (int i = 0; i < nf; ++i) {
    CString once;
    Apply(r.m_strFuLei[0], m_FuLei[i].m_szGangJin[0], "扶肋背侧受拉钢筋选筋失败！\n", once);
    Apply(r.m_strFuLei[1], m_FuLei[i].m_szGangJin[1], "扶肋面侧受压钢筋选筋失败！\n", once);
    Apply(r.m_strFuLei[2], m_FuLei[i].m_szGangJin[2], "扶肋水平抗剪箍筋选筋失败！\n", once);
    if (i == 0) why += once;
  }
  if (!why.IsEmpty()) tell_error1(301, "%s", why.GetString());
  return 1;
}
