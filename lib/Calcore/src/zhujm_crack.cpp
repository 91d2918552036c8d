// Crack width of a designed column section.
#include <cmath>
#include <string>
#include <vector>

#include "calcore/CrossRecords.h"
#include "calcore/LieFen.h"
#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJMJiSuan.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

// Calculates crack width and bar stress for a designed section and writes the verdicts.
// JiSuan_LieFeng drives it: it runs Cal_LieFeng for the top and bottom faces and, for rectangles,
// Cal_LieFeng_X for the sides, which turns the section by swapping shared data and calls
// Cal_LieFeng again. Each run overwrites the same width and stress in the result, so values have
// to be copied out before the next one. With several force sets the worst is kept, and the input
// forces are put back before the report is written.
constexpr float kTiny = 0.0001f;
// The report writer's highlight for a failed check.
const char* const kAlarm = "\xe3\x80\x80\x01"
                           "06";
// The book's verdict lines bring their own indent: the mark alone.
const char* const kMark = "\x01"
                          "06";

// One bar size with its total count n, diameter d and bond coefficient nu.
struct Group {
  int n, d;
  float nu;
};

// Equivalent diameter sum(n d^2) / sum(n nu d) of the bar groups of some
// row texts, with the formula the book prints.
float EquivalentDiameter(const std::vector<const CString*>& rows, char* text, size_t size) {
  std::vector<Group> entries;
  for (const CString* row : rows) {
    if (row->IsEmpty()) continue;
    CGangJin g;
    g.FromString(row->GetString());
    entries.push_back({g.m_nCount1, g.m_nDiameter1, 0});
    if (g.m_nCount2 > 0) entries.push_back({g.m_nCount2, g.m_nDiameter2, 0});
    // Only the one or two entries just added get their coefficient, because the grade comes from
    // this row's text and may differ from row to row.
    for (size_t i = entries.size() - (g.m_nCount2 > 0 ? 2 : 1); i < entries.size(); ++i)
      entries[i].nu = GF_GetGangJinVi(G_guifan, g.m_nGrade, 0);
  }
  std::vector<Group> groups;
  for (size_t i = 0; i < entries.size() && i < 13; ++i) {
    if (entries[i].d == 0) break;
    bool found = false;
    // Equal diameters are merged, so the printed formula shows each size once; the coefficient of
    // the first entry is kept.
    for (Group& g : groups)
      if (g.d == entries[i].d) {
        g.n += entries[i].n;
        found = true;
        break;
      }
    if (!found && groups.size() < 13) groups.push_back(entries[i]);
  }
  float deq = 0;
  std::string formula;
  char buf[200];
  if (groups.size() == 1) {
    const Group& g = groups[0];
    // With one size the count cancels out of n d^2 / (n nu d): 20 mm bars give 20 for nu = 1.0 and
    // 28.6 for nu = 0.7.
    deq = g.nu > 0 ? g.d / g.nu : 0;
    snprintf(buf, sizeof buf, "(%d**%d**%d)/(%d**%.1f**%d)=%.1f", g.n, g.d, g.d, g.n, static_cast<double>(g.nu),
             g.d, static_cast<double>(deq));
    formula = buf;
  } else if (groups.size() > 1) {
    float num = 0, den = 0;
    std::string top, bottom;
    for (size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      // Two bars of 25 and two of 20 with nu = 1 give (1250 + 800) / (50 + 40) = 22.8, nearer the
      // larger size than the plain mean.
      num += static_cast<float>(g.n * g.d * g.d);
      den += g.n * g.nu * g.d;
      snprintf(buf, sizeof buf, i ? "+%d**%d**%d" : "%d**%d**%d", g.n, g.d, g.d);
      top += buf;
      snprintf(buf, sizeof buf, i ? "+%d**%.1f**%d" : "%d**%.1f**%d", g.n, static_cast<double>(g.nu), g.d);
      bottom += buf;
    }
    deq = den > 0 ? num / den : 0;
    snprintf(buf, sizeof buf, "=%.1f", static_cast<double>(deq));
    formula = "(" + top + ")/(" + bottom + ")" + buf;
  }
  // The text is cut to the caller's buffer and empty when no bars were found, in which case the
  // diameter is 0.
  if (text && size) snprintf(text, size, "%s", formula.c_str());
  return deq;
}

}  // namespace

// Joins the three row texts of one face; empty rows are skipped further down, so the number of
// rows need not be known.
float CZhuJMJiSuan::GetDengXiaD(const CZongJinOneEdge& face, char* text, size_t size) const {
  return EquivalentDiameter({&face.m_szPaiPJ[0], &face.m_szPaiPJ[1], &face.m_szPaiPJ[2]}, text, size);
}

// Covers the bars of all four faces, as needed when the whole section is in tension. Without a
// result the list is empty and the diameter 0.
float CZhuJMJiSuan::GetDengXiaD(char* text, size_t size) const {
  std::vector<const CString*> rows;
  if (m_pResult) {
    const CZhuXuanJinRes& s = m_pResult->m_XuanJinRes;
    for (const CZongJinOneEdge* e : {&s.m_ZJShang, &s.m_ZJXia, &s.m_ZJZuo, &s.m_ZJYou})
      for (const CString& r : e->m_szPaiPJ) rows.push_back(&r);
  }
  return EquivalentDiameter(rows, text, size);
}

// Checks bending about one axis, taking the top or bottom face as the tension side. It leaves its
// answer in m_fLieFeng and m_fSigmaSk, and returns 0 without data or for a shape it cannot treat.
int CZhuJMJiSuan::Cal_LieFeng() {
  if (!m_pData || !m_pResult) return 0;
  const CZhuJMData& d = *m_pData;
  CZhuJMResult& res = *m_pResult;
  CZhuXuanJinRes& s = res.m_XuanJinRes;
  s.m_pData = m_pData;
  Con_Prop con;
  // The default stands when the lookup fails: the error is reported but the calculation goes on.
  // Es and fyk below work the same way.
  float ftk = 1.5f;
  if (get_rc_property(d.m_nHNTDengJi, &con))
    ftk = con.ftk;
  else
    tell_error(0, "混凝土标号错误");
  Rein_Prop rein;
  float Es = 200000, fyk = 235;
  if (get_rein_property(d.m_nZJJiBie, &rein)) {
    Es = rein.Es, fyk = rein.fyk;
  } else {
    tell_error(0, "钢筋标号错误");
  }
  cross_lf x;
  if (d.m_nJMType == 0) {
    x.type = 1;
  } else if (d.m_nJMType == 1) {
    x.type = 4;
  } else {
    tell_error(0, "无此类形截面裂缝计算");
    // Clears both results so that the values of an earlier run are not taken for this section.
    res.m_fLieFeng = res.m_fSigmaSk = 0;
    return 0;
  }
  // A positive or zero moment puts the top face in tension. The tolerance keeps a tiny negative
  // value from flipping the faces.
  const bool topTension = d.m_fMxk > -kTiny;
  const CZongJinOneEdge& tension = topTension ? s.m_ZJShang : s.m_ZJXia;
  const CZongJinOneEdge& compression = topTension ? s.m_ZJXia : s.m_ZJShang;
  x.h = d.m_fH, x.b = d.m_fB;
  if (x.type == 4) {
    // The _c fields take the flange on the compression side, so the two flanges change places with
    // the sign of the moment.
    x.hf_c = topTension ? d.m_fHf : d.m_fHf1, x.bf_c = topTension ? d.m_fBf : d.m_fBf1;
    x.hf = topTension ? d.m_fHf1 : d.m_fHf, x.bf = topTension ? d.m_fBf1 : d.m_fBf;
  }
  char text[300];
  x.ftk = ftk;
  x.c = d.m_fBaoHuCeng;
  // Covers under 20 are counted as 20, except under the 2008 setting.
  if (x.c < 20 && G_guifan != 2008) x.c = 20;
  x.d = GetDengXiaD(tension, text, sizeof text);
  x.Es = Es, x.fyk = fyk;
  x.nu = 1.0f;  // the equivalent diameter already holds the bond
  x.As = tension.m_fAs;
  x.l0 = d.m_fL0 * 1000;
  x.a_s = tension.m_fas, x.a_s_c = compression.m_fas;
  x.crane = 0;
  x.repeated = d.m_nReserve7;
  // The load case follows the axial force: 3 without one, 4 in compression, 2 in tension with a
  // moment and 1 in pure tension.
  int kind;
  if (std::fabs(d.m_fNk) < kTiny) {
    kind = 3;
  } else if (d.m_fNk >= kTiny) {
    kind = 4;
  } else if (std::fabs(d.m_fMxk) >= kTiny) {
    kind = 2;
  } else {
    kind = 1;
    // In pure tension no face is the compression side, so the steel and equivalent diameter of the
    // tension face are replaced by those of all four faces.
    x.As = s.m_ZJShang.m_fAs + s.m_ZJXia.m_fAs + s.m_ZJZuo.m_fAs + s.m_ZJYou.m_fAs;
    x.d = GetDengXiaD(text, sizeof text);
  }
  CJsLieFen front;
  if (G_guifan == 96) front.set_value(1);
  // Forces go from kN to N and moments from kN*m to N*mm, to match the mm and N/mm2 in x.
  float w = front.CalLieFeng(d.m_fNk * 1000, d.m_fMxk * 1e6f, kind, &x);
  // Written as a negated test so that a NaN also becomes 0, not only a negative width.
  if (!(w > 0)) w = 0;
  res.m_fLieFeng = w;
  res.m_fSigmaSk = front.m_fStress;
  return 1;
}

// Checks the left and right faces by turning the section a quarter and reusing Cal_LieFeng. Only
// width, depth, moment and faces are swapped, not the flanges, so it suits rectangles alone.
int CZhuJMJiSuan::Cal_LieFeng_X() {
  if (!m_pData || !m_pResult) return 0;
  CZhuJMData& d = *m_pData;
  CZhuXuanJinRes& s = m_pResult->m_XuanJinRes;
  const float Mxk = d.m_fMxk, b = d.m_fB, h = d.m_fH;
  // These must be copies, not references: the faces are overwritten just below and restored from
  // here afterwards.
  const CZongJinOneEdge top = s.m_ZJShang, bottom = s.m_ZJXia, left = s.m_ZJZuo, right = s.m_ZJYou;
  d.m_fMxk = d.m_fMyk;
  d.m_fB = h, d.m_fH = b;
  // The right face takes the place of the top one, so a positive Myk puts the right side in
  // tension.
  s.m_ZJShang = right, s.m_ZJXia = left, s.m_ZJZuo = top, s.m_ZJYou = bottom;
  Cal_LieFeng();
  m_pResult->m_nLieFengDir = 0;
  // No exit may be added between the swap and this restore, or the turned section would remain in
  // the shared data.
  d.m_fMxk = Mxk, d.m_fB = b, d.m_fH = h;
  s.m_ZJShang = top, s.m_ZJXia = bottom, s.m_ZJZuo = left, s.m_ZJYou = right;
  return 1;
}

// Runs the crack check and writes the width and stress verdicts. Returns 0 when nothing is
// checked, as for type 2 sections or with the check switched off.
int CZhuJMJiSuan::JiSuan_LieFeng() {
  if (!m_pData || !m_pResult) return 0;
  CZhuJMData& d = *m_pData;
  CZhuJMResult& res = *m_pResult;
  if (d.m_nJMType == 2 || d.m_bLieFeng == 0) return 0;
  const float wlim = d.m_fWlim;
  // Both directions of a rectangle are checked for every force set, so that
  // a set cracking across the width is not passed over.
  auto checkBoth = [&](float& wLR, float& wTB) {
    wLR = 0;
    if (d.m_nJMType == 0) {
      Cal_LieFeng_X();
      // Must be copied now, because the next Cal_LieFeng overwrites the same field.
      wLR = res.m_fLieFeng;
    }
    Cal_LieFeng();
    wTB = res.m_fLieFeng;
    res.m_nLieFengDir = 1;
    if (wLR > wTB) res.m_fLieFeng = wLR;
  };
  float N = d.m_fNk, M = d.m_nFangXiang == 1 ? d.m_fMxk : d.m_fMyk;
  if (d.m_nNeiLiNum > 0) {
    // The calculation reads its forces from the data, so each set is placed there in turn and the
    // originals are kept for the restore after the loop.
    const float Nk = d.m_fNk, Mxk = d.m_fMxk, Myk = d.m_fMyk;
    // Widths are never negative, so -1 lets the first set always be recorded, even at width 0. The
    // strict comparison keeps the earlier of two equal sets.
    float best = -1, bestSk = 0;
    int at = 0;
    // Cuts the count to the size of the fixed force arrays.
    const int count = std::min(d.m_nNeiLiNum, CZhuJMData::kMaxNeiLi);
    for (int i = 0; i < count; ++i) {
      d.m_fNk = d.m_NeiLiK[i].m_fN, d.m_fMxk = d.m_NeiLiK[i].m_fMx, d.m_fMyk = d.m_NeiLiK[i].m_fMy;
      float w1, w2;
      checkBoth(w1, w2);
      if (res.m_fLieFeng > best) best = res.m_fLieFeng, bestSk = res.m_fSigmaSk, at = i;
    }
    d.m_fNk = Nk, d.m_fMxk = Mxk, d.m_fMyk = Myk;
    res.m_fLieFeng = best, res.m_fSigmaSk = bestSk;
    const float w = best;
    if (w <= wlim)
      res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "W`max~=%.3fmm < W`lim~=%.3fmm, 满足。",
                         static_cast<double>(w), static_cast<double>(wlim));
    else
      res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "%sW`max~=%.3fmm > Wmax`lim~=%.3fmm, 不满足!~",
                         kAlarm, static_cast<double>(w), static_cast<double>(wlim));
    // N and M of the governing set; from here on they only select which stress formula is printed.
    N = d.m_NeiLiK[at].m_fN;
    M = d.m_nFangXiang == 1 ? d.m_NeiLiK[at].m_fMx : d.m_NeiLiK[at].m_fMy;
  } else {
    // Chapter number in the report: torsion puts one more chapter before this one. With j the
    // headings run 5.1, 5.2, 5.3 or 6.1, 6.2, 6.3.
    const int k = std::fabs(d.m_fT) > kTiny ? 6 : 5;
    int j = 1;
    const char* lead = "\xe3\x80\x80  \xe3\x80\x80";
    if (d.m_nJMType == 1) {
      Cal_LieFeng();
      res.m_nLieFengDir = 1;
    } else {
      // The heading is added before the calculation it introduces, so the report entries keep
      // their order.
      G_vsNewJss.AddVar("LIEFENG", "InsertText", "%d.%d 左右侧裂缝计算", k, j++);
      Cal_LieFeng_X();
      const float w1 = res.m_fLieFeng;
      G_vsNewJss.AddVar("LIEFENG", "InsertText", "%d.%d 上下侧裂缝计算", k, j++);
      Cal_LieFeng();
      const float w2 = res.m_fLieFeng;
      res.m_nLieFengDir = 1;
      res.m_fLieFeng = w1 > w2 ? w1 : w2;
      G_vsNewJss.AddVar("LIEFENG", "InsertText", "%d.%d 裂缝计算结果", k, j++);
      const double a = w1, b = w2, w = res.m_fLieFeng, l = wlim;
      if (res.m_fLieFeng <= wlim)
        G_vsNewJss.AddVar("LIEFENG", "InsertText", "%sW`max~=max{%.3f, %.3f}=%.3fmm < W`lim~=%.3fmm, 满足。", lead, a,
                          b, w, l);
      else
        G_vsNewJss.AddVar("LIEFENG", "InsertText", "%sW`max~=max{%.3f, %.3f}=%.3fmm > W`lim~=%.3fmm, %s不满足!~",
                          lead, a, b, w, l, kMark);
    }
    const double w = res.m_fLieFeng, l = wlim;
    if (res.m_fLieFeng <= wlim)
      res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "\tW`max~=%.3fmm < W`lim~=%.3fmm, 满足。", w, l);
    else
      res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "%sW`max~=%.3fmm > Wmax`lim~=%.3fmm, 不满足!~",
                         kAlarm, w, l);
    if (d.m_nJMType == 1) {
      if (res.m_fLieFeng <= wlim)
        G_vsNewJss.AddVar("LIEFENG", "InsertText", "%sW`max~=%.3fmm < W`lim~=%.3fmm, 满足。", lead, w, l);
      else
        G_vsNewJss.AddVar("LIEFENG", "InsertText", "%sW`max~=%.3fmm > W`lim~=%.3fmm, %s不满足!~", lead, w, l, kMark);
    }
  }
  // The bar stress of the governing check against fyk.
  const char* formula = "--";
  // Follows the same split by axial force as the load case in Cal_LieFeng, so the printed formula
  // fits the case calculated.
  if (std::fabs(N) < kTiny)
    formula = "M`k~/(0.87h`0~A`s~)";
  else if (N >= kTiny)
    formula = std::fabs(M) >= kTiny ? "N`k~(e-z)/(A`s~z)" : "0";
  else
    formula = std::fabs(M) >= kTiny ? "N`k~e'/(A`s~(h`0~-as'))" : "N`k~/A`s~";
  Rein_Prop rein;
  const float fyk = get_rein_property(d.m_nZJJiBie, &rein) ? rein.fyk : 235;
  const double sk = res.m_fSigmaSk, fy = fyk;
  // The text "0" marks compression without a moment, where no bar is in tension. It is tested
  // first, so the stress comparison is skipped and the flag stays 0.
  if (std::string(formula) == "0") {
    res.m_vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 0);
    res.m_vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "σ`sk~=%.2fN/mm^2~ < fyk=%.0fN/mm^2~。\n", sk, fy);
  } else if (res.m_fSigmaSk > fyk) {
    res.m_vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 1);
    res.m_vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "%sσ`sk~=%s=%.2fN/mm^2~ > fyk=%.0fN/mm^2~，不满足!\n",
                       kAlarm, formula, sk, fy);
  } else {
    res.m_vsWan.SetVar("Wan.bChaoStress", "是否超钢筋应力", "%d", 0);
    res.m_vsWan.SetVar("Wan.RTF.Stress", "裂缝计算时钢筋应力", "σ`sk~=%s=%.2fN/mm^2~ < fyk=%.0fN/mm^2~。\n", formula,
                       sk, fy);
  }
  return 1;
}
