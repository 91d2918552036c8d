// An edited bar selection rebuilt from its bar texts: rows, positions,
// stirrups, side bars, areas and flange bars.
#include <algorithm>
#include <cmath>

#include "calcore/BeamXuanJin.h"
#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"

namespace {

constexpr float kPi = 3.1415927f;

// Starts each reading from fresh bars of the given kind and grade, so a variable can be used again
// for another text. Only a result of 1 means that bars were read.
int Parse(const CString& text, int kind, int grade, CGangJin& g) {
  g = CGangJin(kind, 0, grade, 0);
  return g.FromString(text.GetString());
}

// Grade 1 is held to the plain maximum and higher grades to the ribbed minimum; a diameter exactly
// at its limit is accepted.
bool OutsideSettings(int grade, int d) {
  return (grade == 1 && d > G_QkEnv.m_nMaxPlainD) || (grade > 1 && d < G_QkEnv.m_nMinRibbedD);
}

}  // namespace

// Splits a flange's width into zones for placing bars. With width 600, web 250, C = 25 and A = 8,
// shapes 1 and 2 give 175, 192 and 175, and shapes 3 and 4 give 0, 192 and 350. For other shapes
// the zones keep what the caller put in.
int CBeamXuanJin::Get3BPaiWei(float zones[3], float width) const {
  float A, B, C, D;
  GetDrawGangJin(A, B, C, D, DrawScaleOf(m_Data));
  const int shape = m_Data.m_nJieMian;
  if (shape == 3 || shape == 4) {
    zones[0] = 0;
    zones[1] = width - 2 * C - (width - m_Data.m_fB) - A;
    zones[2] = width - m_Data.m_fB;
  } else if (shape == 1 || shape == 2) {
    const float m = (width - m_Data.m_fB) / 2;
    zones[0] = m;
    zones[1] = width - 2 * C - 2 * m - A;
    zones[2] = m;
  }
  return 1;
}

// Sets which bars the inner legs stand at and the widths between them, going by row 1 of the
// chosen edge. Only four legs need widths; for fewer, the old ones are left in place.
int CLiangJMJiSuan::SetGuJinWei(CLiangXuanJinRes& xj, int bottom) const {
  const CLiangJMData& d = *m_pData;
  const CZongJinOneEdge edge = bottom == 1 ? xj.m_ZongJinXia : xj.m_ZongJinShang;
  float a, v, c, unused;
  GetDrawGangJin(a, v, c, unused, DrawScaleOf(d));
  const float w = d.m_fB - 2 * c - a;
  CGangJin g;
  // If the row's text cannot be read, the count stored with the row is used instead.
  const int n = Parse(edge.m_szPaiPJ[0], 0, d.m_nZJJiBie, g) == 1 ? g.m_nCount1 + g.m_nCount2 : edge.m_Pai[0].m_nNum;
  // A single bar has no pitch, so the full width stands in and the division by n - 1 = 0 is
  // avoided.
  const float p = n > 1 ? w / (n - 1) : w;
  CGuJin& gj = xj.m_GuJin;
  if (gj.m_nZhiShu != 4) {
    gj.m_nNeiZhi1 = 0;
    gj.m_nNeiZhi2 = gj.m_nZhiShu == 3 ? 1 : 0;
    return 1;
  }
  struct Row {
    int n, i1, i2;
    float g1, g2, g3;
  };
  // In each line the three gaps add up to n - 1, so the widths add up to w. Six bars over w = 200
  // have a pitch of 40 and give 80, 40 and 80. A new line must keep that sum.
  static const Row kRows[] = {{4, 2, 1, 1, 1, 1}, {5, 3, 1, 1, 2, 1}, {6, 3, 2, 2, 1, 2},
                              {7, 4, 2, 2, 2, 2}, {9, 5, 3, 3, 2, 3}};
  bool found = false;
  for (const Row& r : kRows)
    if (r.n == n) {
      gj.m_nNeiZhi1 = r.i1, gj.m_nNeiZhi2 = r.i2;
      gj.m_fDuanKuan[0] = r.g1 * p, gj.m_fDuanKuan[1] = r.g2 * p, gj.m_fDuanKuan[2] = r.g3 * p;
      found = true;
    }
  if (!found && n == 8) {
    if (d.m_bFromZhu) {
      gj.m_nNeiZhi1 = 5, gj.m_nNeiZhi2 = 2;
      gj.m_fDuanKuan[0] = 2 * p, gj.m_fDuanKuan[1] = 3 * p, gj.m_fDuanKuan[2] = 2 * p;
    } else {
      gj.m_nNeiZhi1 = 4, gj.m_nNeiZhi2 = 3;
      gj.m_fDuanKuan[0] = gj.m_fDuanKuan[1] = gj.m_fDuanKuan[2] = w / 3;
    }
    found = true;
  }
  if (!found) {
    // Shares the n - 1 gaps as evenly as possible and symmetrically: one left over goes to the
    // middle, two go to the outer zones. Ten bars give 3, 3, 3, eleven give 3, 4, 3 and twelve
    // give 4, 3, 4.
    const int k = n / 3, q = (n - 1) / 3, e = (n - 1) % 3;
    gj.m_nNeiZhi1 = n - k - 1, gj.m_nNeiZhi2 = k;
    const float g1 = static_cast<float>(e == 2 ? q + 1 : q), g2 = static_cast<float>(e == 1 ? q + 1 : q);
    gj.m_fDuanKuan[0] = g1 * p, gj.m_fDuanKuan[1] = g2 * p, gj.m_fDuanKuan[2] = g1 * p;
  }
  // Here the widths found above are replaced by thirds and only the bar positions of the legs
  // stay. With width 250, c = 25, v = 8 and a = 20, u is 208 and the widths are about 69.3, 41.3
  // and 69.3.
  if (!d.m_bFromZhu) {
    const float u = d.m_fB - 2 * c + v;
    gj.m_fDuanKuan[0] = u / 3, gj.m_fDuanKuan[1] = u / 3 - a - v, gj.m_fDuanKuan[2] = u / 3;
  }
  return 1;
}

// Splits each row's text into its two groups, the reverse of SetZongJinOneEdge. A row that gives
// no bars loses its groups but keeps its text, which lets the later checks name an unreadable one.
int CLiangXuanJinRes::ResetInputZJ() {
  const int grade = m_pData ? m_pData->m_nZJJiBie : 2;
  for (CZongJinOneEdge* e : {&m_ZongJinXia, &m_ZongJinShang})
    for (int r = 0; r < 3; ++r) {
      CGangJin g;
      CZongJinPai& pai = e->m_Pai[r];
      if (Parse(e->m_szPaiPJ[r], 0, grade, g) != 1) {
        pai.m_szPJ1.Empty();
        pai.m_szPJ2.Empty();
        continue;
      }
      pai.m_szPJ1 = CGangJin(0, g.m_nCount1, g.m_nGrade, g.m_nDiameter1).ToString(0);
      pai.m_szPJ2 = g.m_nCount2 > 0 ? CGangJin(0, g.m_nCount2, g.m_nGrade, g.m_nDiameter2).ToString(0) : CString();
    }
  return 1;
}

// Grade 1 is accepted beside any section grade; a higher grade must equal the section's. The top
// edge is looked at first, and only the first finding is returned.
CString CLiangXuanJinRes::CheckGangJinUp2() const {
  const int grade = m_pData ? m_pData->m_nZJJiBie : 2;
  auto wrong = [&](const CString& text) {
    if (text.IsEmpty()) return false;
    CGangJin g;
    Parse(text, 0, grade, g);
    return g.m_nGrade >= 2 && g.m_nGrade != grade;
  };
  for (int top = 1; top >= 0; --top) {
    const CZongJinOneEdge& e = top ? m_ZongJinShang : m_ZongJinXia;
    for (const CZongJinPai& pai : e.m_Pai) {
      // A row is passed over as a whole when its first group is empty.
      if (pai.m_szPJ1.IsEmpty()) continue;
      if (wrong(pai.m_szPJ1) || wrong(pai.m_szPJ2)) return top ? "上纵筋级别错误!" : "下纵筋级别错误!";
    }
  }
  if (wrong(m_YaoJin.m_szPJ)) return "腰筋必须同纵筋级别或HPB235级";
  return "";
}

// A slab has one row given by spacing, on the tension face chosen by the sign of the moment. Bars
// of 10 at 100 over a strip of 1000 give about 785 mm2. Get_A_as is called last, after the edge's
// area has been set.
CString CLiangXuanJinRes::ResetBoardGangJin() {
  const CLiangJMData& d = *m_pData;
  const bool sagging = d.m_fM > -0.0001f;
  CZongJinOneEdge& e = sagging ? m_ZongJinXia : m_ZongJinShang;
  CGangJin g;
  const int r = Parse(e.m_szPaiPJ[0], 2, d.m_nZJJiBie, g);
  e.m_szPJ = e.m_szPaiPJ[0];
  if (r < 0) return e.m_szPaiPJ[0] + "钢筋格式错误!";
  // Also catches a text without a spacing, since 0 is less than the diameter read.
  if (g.m_nSpacing < g.m_nDiameter1) return "钢筋间距太小!";
  if (OutsideSettings(d.m_nZJJiBie, g.m_nDiameter1)) return "钢筋直径与总设置不符!";
  // The area over the strip's width, as the strip was designed.
  e.m_fAs = g.m_nSpacing > 0 ? kPi * g.m_nDiameter1 * g.m_nDiameter1 / 4 * d.m_fB / g.m_nSpacing : 0;
  Get_A_as();
  return "";
}

// Fills the counts and diameters of both groups and writes each row's text again from them, so the
// two agree. Differing grades within a row are returned as a message, but the remaining rows are
// still processed.
CString CLiangXuanJinRes::SetZongJinOneEdge(CZongJinOneEdge& edge, int n1[3], int n2[3], int d1[3], int d2[3]) const {
  const int grade = m_pData ? m_pData->m_nZJJiBie : 2;
  CString message;
  for (int r = 0; r < 3; ++r) {
    n1[r] = n2[r] = d1[r] = d2[r] = 0;
    const CZongJinPai& pai = edge.m_Pai[r];
    CGangJin a, b;
    const int ra = Parse(pai.m_szPJ1, 0, grade, a), rb = Parse(pai.m_szPJ2, 0, grade, b);
    CGangJin probe;
    // A row whose groups say nothing (its own text unreadable, or a group
    // text that is) keeps its text, so that the checks name it.
    if (ra < 0 || rb < 0 || (ra != 1 && rb != 1 && Parse(edge.m_szPaiPJ[r], 0, grade, probe) < 0)) continue;
    if (ra == 1) n1[r] = a.m_nCount1, d1[r] = a.m_nDiameter1;
    if (rb == 1) n2[r] = b.m_nCount1, d2[r] = b.m_nDiameter1;
    if (ra == 1 && rb == 1 && n2[r] > 0 && b.m_nGrade != a.m_nGrade) message = "纵筋级别不匹配";
    // Without bars in either group the row's text is emptied, so that a row removed through its
    // groups does not live on as text.
    if (n1[r] <= 0 && n2[r] <= 0) {
      edge.m_szPaiPJ[r].Empty();
      continue;
    }
    // A second group standing alone moves to first place in the row's text, while the arrays still
    // hold it as the second.
    CGangJin row(0, n1[r] > 0 ? n1[r] : n2[r], ra == 1 ? a.m_nGrade : b.m_nGrade, n1[r] > 0 ? d1[r] : d2[r]);
    if (n1[r] > 0 && n2[r] > 0) row.m_nCount2 = n2[r], row.m_nDiameter2 = d2[r];
    edge.m_szPaiPJ[r] = row.ToString(0);
  }
  return message;
}

// Rebuilds everything that follows from the bar texts and returns the first finding, or an empty
// text. The steps write into this object as they go, so after a finding the earlier steps' changes
// remain.
CString CLiangXuanJinRes::ResetGangJinPos(int check) {
  if (!m_pData) return "";
  CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) return ResetBoardGangJin();
  // Unless the groups themselves are the input, they are derived from the row texts. This must
  // come before SetZongJinOneEdge, which writes the rows from the groups.
  if (!d.m_bKeepInputZJ) ResetInputZJ();
  CLiangJMJiSuan calc;
  calc.m_pData = m_pData;
  const int g = d.m_nZJJiBie, gs = d.m_nGJJiBie;

  // Rows of both edges from their groups, then the edge text and the row count.
  int n1[2][3] = {}, n2[2][3] = {}, d1[2][3] = {}, d2[2][3] = {};
  CZongJinOneEdge* edges[2] = {&m_ZongJinXia, &m_ZongJinShang};
  for (int e = 0; e < 2; ++e) SetZongJinOneEdge(*edges[e], n1[e], n2[e], d1[e], d2[e]);
  // With two or more legs a row of 1 bar of 25 plus 2 of 20 is refused, as is a row holding only a
  // second group.
  for (int r = 0; r < 3; ++r)
    for (int e = 0; e < 2; ++e)
      if (m_GuJin.m_nZhiShu >= 2 && n1[e][r] < 2 && n2[e][r] >= 1) return "第一种钢筋不得少于2根!";
  if (d.m_bCheckPeiJin == 1 && check == 1) {
    const CString findings = CheckDrawSGTData();
    if (!findings.IsEmpty()) return findings;
  }
  CFangAn schemes[2];
  for (int e = 0; e < 2; ++e) {
    CZongJinOneEdge& edge = *edges[e];
    CString text = GetOneEdgeszPJ(edge.m_szPaiPJ[0], edge.m_szPaiPJ[1], edge.m_szPaiPJ[2]);
    const int rowsBefore = edge.m_nPaiShu;
    const int counts[3] = {n1[e][0] + n2[e][0], n1[e][1] + n2[e][1], n1[e][2] + n2[e][2]};
    // A bottom edge with 4 bars in row 1 and 2 in row 2 gets \" 2/4\", a top edge with the same
    // rows \" 4/2\".
    if (d.m_bShowPaiShu && (rowsBefore == 2 || rowsBefore == 3)) {
      CString tail;
      // Counts from the top of the section downwards.
      if (e == 0)
        rowsBefore == 2 ? tail.Format(" %d/%d", counts[1], counts[0])
                        : tail.Format(" %d/%d/%d", counts[2], counts[1], counts[0]);
      else
        rowsBefore == 2 ? tail.Format(" %d/%d", counts[0], counts[1])
                        : tail.Format(" %d/%d/%d", counts[0], counts[1], counts[2]);
      text += tail;
    }
    edge.m_szPJ = text;
    // Counts the filled rows up to the first empty one.
    edge.m_nPaiShu = edge.m_szPaiPJ[0].IsEmpty() ? 0 : edge.m_szPaiPJ[1].IsEmpty() ? 1 : edge.m_szPaiPJ[2].IsEmpty() ? 2 : 3;
    for (int r = 0; r < 3; ++r) edge.m_Pai[r].m_nNum = counts[r];
    CFangAn& f = schemes[e];
    f.m_nPaiShu = edge.m_nPaiShu;
    // The scheme keeps row 1 apart from rows 2 and 3; the list of pointers lets one loop fill them
    // all.
    CZongJin* rows[3] = {&f.m_Pai1, &f.m_Pai23[0], &f.m_Pai23[1]};
    for (int r = 0; r < 3; ++r) {
      CZongJin& z = *rows[r];
      z.m_nNum1 = n1[e][r], z.m_nD1 = d1[e][r], z.m_nNum2 = n2[e][r], z.m_nD2 = d2[e][r];
      // Two groups of one diameter still take apart positions.
      if (z.m_nD1 == z.m_nD2 && z.m_nD1 != 0) SetVirtualD(z.m_nD1, z.m_nD2);
    }
  }
  const bool sagging = d.m_fM > -0.0001f;
  // Needed before the bars are placed, because the placing below takes its zones from the widths
  // between the legs.
  calc.SetGuJinWei(*this, sagging ? 1 : 0);

  if (check == 1) {
    const int shape = d.m_nJieMian, legs = m_GuJin.m_nZhiShu;
    float stirrupZones[3] = {m_GuJin.m_fDuanKuan[0], m_GuJin.m_fDuanKuan[1], m_GuJin.m_fDuanKuan[2]};
    // The total is kept but shared equally: 80, 40 and 80 become about 66.7 each. Only the face
    // without a flange in a flanged section uses these zones.
    if (d.m_bFromZhu) std::fill(stirrupZones, stirrupZones + 3, (stirrupZones[0] + stirrupZones[1] + stirrupZones[2]) / 3);
    CBeamXuanJin search;
    search.m_Data = d;
    for (int e = 0; e < 2; ++e) {
      const bool flange = e == 0 ? (shape == 1 || shape == 3) : (shape == 1 || shape == 2 || shape == 4);
      float zones[3] = {m_GuJin.m_fDuanKuan[0], m_GuJin.m_fDuanKuan[1], m_GuJin.m_fDuanKuan[2]};
      CLiangJMData placed = d;
      if (flange) {
        search.Get3BPaiWei(zones, e == 0 ? d.m_fBfXia : d.m_fBfShang);
      } else if (shape != 0) {
        // The edge without a flange is placed as a rectangle's.
        placed.m_nJieMian = 0;
        std::copy(stirrupZones, stirrupZones + 3, zones);
      }
      // The scheme gets its data before GJPaiWei is called, with the shape possibly changed to a
      // rectangle for this edge alone; the section's own data stay as they are.
      schemes[e].m_Data = placed;
      if (schemes[e].GJPaiWei(legs, zones) == 0) return e == 0 ? "下部纵筋根数组合不合适!" : "上部纵筋根数组合不合适!";
    }
  }
  calc.AddIntoRes(schemes[0], schemes[1], *this, 0);
  if (calc.TestLeague(*this, 0) != 1) return "选筋错误!";

  // Stirrups.
  CGangJin bars;
  // A text that gives no spacing is an error of the text, never a spacing of 0.
  if (Parse(m_GuJin.m_szPJ, 2, gs, bars) != 1 || bars.m_nSpacing <= 0) return m_GuJin.m_szPJ + "钢筋格式错误!";
  m_GuJin.m_nGuD = bars.m_nDiameter1;
  m_GuJin.m_nJianJu = bars.m_nSpacing;
  m_GuJin.Reset();
  if (m_GuJin.m_nJianJu < m_GuJin.m_nGuD) return "箍筋间距太小!";
  if (OutsideSettings(gs, m_GuJin.m_nGuD)) return "箍筋直径与总设置不符!";
  // The leg positions are worked out again now that the schemes have been entered and the stirrup
  // has its diameter and spacing.
  calc.SetGuJinWei(*this, sagging ? 1 : 0);

  // Side bars: an even number, half on each face.
  if (m_GuJin.m_nZhiShu < 2) {
    m_YaoJin.m_fAs = 0;
    m_YaoJin.m_nNum = 0;
    m_YaoJin.m_szPJ.Empty();
  } else if (!m_YaoJin.m_szPJ.IsEmpty()) {
    Parse(m_YaoJin.m_szPJ, 0, gs, bars);
    // Side bars may be of grade 1 or lower; anything higher takes the grade of the longitudinal
    // bars.
    m_YaoJin.m_nJiBie = bars.m_nGrade <= 1 ? bars.m_nGrade : g;
    // Three bars become four, the text is rewritten to match, and m_nNum holds the 2 on each face.
    if (bars.m_nCount1 % 2) ++bars.m_nCount1;
    m_YaoJin.m_szPJ = bars.ToString(0);
    m_YaoJin.m_nYaoD = bars.m_nDiameter1;
    m_YaoJin.m_nNum = bars.m_nCount1 / 2;
  }
  if (m_YaoJin.m_nNum >= 1) {
    // The bars of an edge take its cover and the pitches between its rows.
    auto height = [](const CZongJinOneEdge& e) {
      float y = e.m_fBaoHuCeng;
      for (int r = 0; r + 1 < e.m_nPaiShu && r < 2; ++r) y += e.m_Pai[r].m_fPaiJu;
      return y;
    };
    const float yBot = (d.m_nJieMian == 1 || d.m_nJieMian == 3) ? d.m_fHfXia : height(m_ZongJinXia);
    const float yTop = (d.m_nJieMian == 1 || d.m_nJieMian == 2 || d.m_nJieMian == 4) ? d.m_fHfShang
                                                                                     : height(m_ZongJinShang);
    const float H = d.m_fH - yBot - yTop;
    // The spacing is only ever reduced. For 2 bars per face over a clear height of 450, 3 * 200 =
    // 600 is too much, so the spacing becomes 150; fractions are cut off so that the bars still
    // fit.
    if ((m_YaoJin.m_nNum + 1) * m_YaoJin.m_nJianJu > H) m_YaoJin.m_nJianJu = static_cast<int>(H / (m_YaoJin.m_nNum + 1));
  }
  Get_A_as();

  // Flange bars: two longitudinal bars and two-leg stirrups in each flange.
  if (d.m_nJieMian != 0) {
    CYiYuanJin& in = m_YiYuanJinInput;
    if (Parse(in.m_szZJ, 0, g, bars) < 0) return "翼缘筋格式错误";
    if (bars.m_nCount1 != 2) return "翼缘纵筋根数目前只能2根";
    in.m_nNum = bars.m_nCount1;
    // Two bars of 12 give about 226 mm2.
    in.m_fAs = bars.m_nCount1 * kPi * bars.m_nDiameter1 * bars.m_nDiameter1 / 4;
    CGangJin st;
    // A stirrup text without a spacing is an error of the text, never a spacing of 0.
    if (Parse(in.m_szGJ, 2, gs, st) < 0 || st.m_nSpacing <= 0) return "下翼缘箍筋错误";
    if ((gs == 1 && st.m_nDiameter1 > G_QkEnv.m_nMaxPlainD) || (gs != 1 && st.m_nDiameter1 < G_QkEnv.m_nMinRibbedD))
      return "翼缘箍筋直径与总设置不符";
    in.m_nGJ_D = st.m_nDiameter1;
    in.m_nGJ_JianJu = st.m_nSpacing;
    // The area of two legs per metre: diameter 8 at 200 gives 2 * 50.3 * 1000 / 200, about 503
    // mm2. The spacing was checked to be positive above.
    in.m_fGJAsv_s = 2 * kPi * st.m_nDiameter1 * st.m_nDiameter1 / 4 * 1000 / st.m_nSpacing;
    const bool bottom = d.m_nJieMian == 1 || d.m_nJieMian == 3, top = d.m_nJieMian != 3;
    // One input serves both flanges. Shape 1 receives it at top and bottom, shape 3 only at the
    // bottom, and the other flanged shapes only at the top.
    for (CYiYuanJin* f : {bottom ? &m_YiYuanJinXia : nullptr, top ? &m_YiYuanJinShang : nullptr}) {
      if (!f) continue;
      f->m_nNum = in.m_nNum, f->m_fAs = in.m_fAs, f->m_szZJ = in.m_szZJ;
      f->m_szGJ = in.m_szGJ, f->m_nGJ_D = in.m_nGJ_D, f->m_nGJ_JianJu = in.m_nGJ_JianJu, f->m_fGJAsv_s = in.m_fGJAsv_s;
    }
  }
  // The limit applies to the bars on one face, so 100 per face, or 200 in all, still passes.
  if (m_YaoJin.m_nNum > 100) return "腰筋根数超过限制!";
  return CheckGangJinUp2();
}
