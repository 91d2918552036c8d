// Checks of an edited bar selection and the calculation after an edit.
#include <algorithm>
#include <cmath>

#include "calcore/BeamXuanJin.h"
#include "calcore/CrackRein.h"
#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

// Replaces g wholesale before reading, so nothing from an earlier row survives in it. Callers take
// a negative result as unreadable text, 0 as a row without bars and 1 as bars read. Kind 2 is used
// for slab rows, 0 for beam rows.
int Parse(const CString& text, int kind, int grade, CGangJin& g) {
  g = CGangJin(kind, 0, grade, 0);
  return g.FromString(text.GetString());
}

}  // namespace

// Findings are collected line by line, so one call can report several. An unreadable row is the
// exception: it returns at once with that row alone and drops what was gathered. Without m_pData
// the result is empty, the same as for a selection with no findings.
CString CLiangXuanJinRes::CheckDataOK() const {
  CString out;
  if (!m_pData) return out;
  const CLiangJMData& d = *m_pData;
  // The small negative limit makes a moment of zero count as sagging, so a slab without moment is
  // checked on its bottom face.
  const bool slab = d.m_nGouJian == 1, sagging = d.m_fM > -0.0001f;
  const int shape = slab ? 0 : d.m_nJieMian;
  // An empty or unreadable row counts as 0 bars, so the leg and third-row checks pass over it.
  auto count = [&](const CString& row) {
    CGangJin g;
    return Parse(row, slab ? 2 : 0, d.m_nZJJiBie, g) == 1 ? g.m_nCount1 + g.m_nCount2 : 0;
  };
  if (m_GuJin.m_nZhiShu < 2 && (count(m_ZongJinXia.m_szPaiPJ[0]) > 1 || count(m_ZongJinShang.m_szPaiPJ[0]) > 1))
    out += "箍筋肢数不够!\n";
  const float c = std::min(d.m_fCXia, d.m_fCShang);
  for (int bottom = 0; bottom < 2; ++bottom) {
    const CZongJinOneEdge& e = bottom ? m_ZongJinXia : m_ZongJinShang;
    float avail = d.m_fB;
    // The row may use the flange's width where its own face has a flange: the bottom for shapes 1
    // and 3, the top for each flanged shape but 3. Otherwise it has only the web.
    if (shape != 0) {
      if (bottom)
        avail = (shape == 1 || shape == 3) ? d.m_fBfXia : d.m_fB;
      else
        avail = shape == 3 ? d.m_fB : d.m_fBfShang;
    }
    for (int r = 0; r < 3; ++r) {
      const CString& row = e.m_szPaiPJ[r];
      CGangJin g;
      const int parsed = Parse(row, slab ? 2 : 0, d.m_nZJJiBie, g);
      if (parsed < 0) {
        tell_error(201, "钢筋格式错误!");
        return row + "钢筋格式错误!";
      }
      if (parsed == 0) continue;
      // The larger of the two diameters sets the gap for the whole row, so a mixed row is measured
      // by its thicker bars.
      const float a = static_cast<float>(CBeamXuanJin::JinJu(std::max(g.m_nDiameter1, g.m_nDiameter2), bottom));
      float w = 0;
      if (!slab) {
        // Both covers, the gaps between bars and the bars themselves. With c = 25, a = 25 and four
        // bars of 20 this is 50 + 75 + 80 = 205, which fits a width of 250 but not one of 200.
        w = 2 * c + (g.m_nCount1 + g.m_nCount2 - 1) * a + g.m_nCount1 * g.m_nDiameter1 +
            g.m_nCount2 * g.m_nDiameter2;
      } else if (r == 0 && (bottom == 1) == sagging && g.m_nSpacing != 0) {
        // Only the first row on the slab's tension face is measured. A strip of 1000 with bars of
        // 10 at 100 and a = 25 needs 10 * 35 = 350 and fits. The test for a nonzero spacing above
        // guards this division.
        w = d.m_fB / g.m_nSpacing * (a + g.m_nDiameter1);
      }
      if (w > avail) {
        CString line;
        line.Format("%s第%d排钢筋净距太小，需调整!\n", bottom ? "下部" : "上部", r + 1);
        out += line;
      }
    }
  }
  // A third row lies between the bars of the first two, at least two of
  // their spacings apart.
  for (int bottom = 0; bottom < 2; ++bottom) {
    const CZongJinOneEdge& e = bottom ? m_ZongJinXia : m_ZongJinShang;
    const int n3 = count(e.m_szPaiPJ[2]);
    // Integer division rounds the half up: 6 or 5 bars in row 1 allow 3 in row 3, so a fourth is
    // reported. One or two bars in row 3 are accepted whatever row 1 holds.
    if (n3 > 2 && (count(e.m_szPaiPJ[0]) + 1) / 2 < n3)
      out += bottom ? "下部第三排纵筋间距不满足前两排的2倍!\n" : "上部第三排纵筋间距不满足前两排的2倍!\n";
  }
  return out;
}

// Merges the three rows into one text by diameter, in the order the diameters first appear. Rows
// of 2 bars of 25 plus 2 of 20, then 2 of 25, give 4 of 25 plus 2 of 20. Unreadable rows are left
// out without a message.
CString CLiangXuanJinRes::GetOneEdgeszPJ(CString row1, CString row2, CString row3) const {
  const int grade = m_pData ? m_pData->m_nZJJiBie : 2;
  // Six places are enough, since three rows of two groups each can bring at most six different
  // diameters.
  int diameters[6] = {}, counts[6] = {}, n = 0;
  auto add = [&](int dia, int num) {
    if (dia <= 0 || num <= 0) return;
    for (int i = 0; i < n; ++i)
      if (diameters[i] == dia) {
        counts[i] += num;
        return;
      }
    if (n < 6) diameters[n] = dia, counts[n] = num, ++n;
  };
  for (const CString* row : {&row1, &row2, &row3}) {
    CGangJin g;
    if (Parse(*row, 0, grade, g) < 0) continue;
    add(g.m_nDiameter1, g.m_nCount1);
    add(g.m_nDiameter2, g.m_nCount2);
  }
  CString out;
  for (int i = 0; i < n; ++i) {
    if (i) out += "+";
    out += CGangJin(0, counts[i], grade, diameters[i]).ToString(0);
  }
  return out;
}

int CLiangXuanJinRes::SetVirtualD(int d, int& other) {
  if (d < G_QkEnv.m_nMinRibbedD)
    other = d == 8 ? 6 : 8;
  else
    other = d == 20 ? 18 : 20;
  return 1;
}

// Bars are compared as texts, so two spellings of the same bars count as different. Only the left
// operand's m_pData decides whether the slab rule applies, in which case just the first rows
// matter.
int CLiangXuanJinRes::operator==(const CLiangXuanJinRes& o) const {
  const bool slab = m_pData && m_pData->m_nGouJian == 1;
  if (slab)
    return m_ZongJinXia.m_szPaiPJ[0] == o.m_ZongJinXia.m_szPaiPJ[0] &&
                   m_ZongJinShang.m_szPaiPJ[0] == o.m_ZongJinShang.m_szPaiPJ[0]
               ? 1
               : 0;
  for (int r = 0; r < 3; ++r)
    if (m_ZongJinXia.m_szPaiPJ[r] != o.m_ZongJinXia.m_szPaiPJ[r] ||
        m_ZongJinShang.m_szPaiPJ[r] != o.m_ZongJinShang.m_szPaiPJ[r])
      return 0;
  if (m_GuJin.m_szPJ != o.m_GuJin.m_szPJ || m_GuJin.m_nZhiShu != o.m_GuJin.m_nZhiShu) return 0;
  if (m_YiYuanJinInput.m_szGJ != o.m_YiYuanJinInput.m_szGJ || m_YiYuanJinInput.m_szZJ != o.m_YiYuanJinInput.m_szZJ)
    return 0;
  // Two selections without side bars are equal even if a diameter is left over in one of them.
  if (m_YaoJin.m_nNum <= 0 && o.m_YaoJin.m_nNum <= 0) return 1;
  return m_YaoJin.m_nNum == o.m_YaoJin.m_nNum && m_YaoJin.m_nYaoD == o.m_YaoJin.m_nYaoD ? 1 : 0;
}

// Modified means different from the first scheme in m_arrFangAn; with no schemes there is nothing
// to differ from and the answer is 0. Both sides get m_pData first, because the comparison reads
// the member kind through it. The scheme is copied, so the stored one keeps its own pointer.
int CLiangJMResult::bModified() {
  m_XuanJin.m_pData = m_pData;
  if (m_arrFangAn.GetSize() == 0) return 0;
  CLiangXuanJinRes first = m_arrFangAn[0];
  first.m_pData = m_pData;
  return m_XuanJin == first ? 0 : 1;
}

// Only warns: the result is 1 whatever it finds, and slabs are passed over.
int CLiangJMJiSuan::CheckDataForLieFeng() {
  const CLiangJMData& d = *m_pData;
  if (d.m_nGouJian == 1) return 1;
  const float pairs[2][2] = {{d.m_fM, d.m_fMk}, {d.m_fM2, d.m_fMk2}};
  for (const auto& p : pairs) {
    // Skips a characteristic moment of zero, which would otherwise be a divisor in the next line.
    // A pair of 100 and -80 gives a negative ratio and is reported as opposed in direction.
    if (std::fabs(p[1]) < 1e-6f) continue;
    if (p[0] / p[1] < 0) tell_error(0, "弯矩设计值和标准值方向不一致!");
    if (std::fabs(p[1]) > std::fabs(p[0]) && d.m_bLieFeng) tell_error(0, "注意：裂缝计算弯矩标准值 > 弯矩设计值 !");
  }
  return 1;
}

int CLiangJMJiSuan::JiSuan_LieFengPeiJin() {
  CJiSuan_LieFengPeiJin lf;
  lf.m_nMemberKind = 0;
  lf.m_bDesign = 1;
  lf.m_pLiangData = m_pData;
  lf.m_pLiangResult = m_pResult;
  // Only 2 and -1 lead to a verdict below; with another result the old trial lines are still
  // removed, but no new line is written.
  const int r = lf.LieFengPeiJin();
  // The lines of the trials give way to the verdict of the search.
  for (int i = G_vsNewJss.GetEntryCount() - 1; i >= 0; --i) {
    // The loop runs backwards so that removing an entry does not shift those still to be visited.
    const CVarStore& e = G_vsNewJss.GetEntry(i);
    // The search word is also part of the failing text, so lines of passed and failed trials both
    // go. This has to come before the verdict is added, which contains the same word and would be
    // removed too.
    if (CVarStore_Ex::TypeMatches(e, "LIEFENG") && std::string(e.GetValue("LIEFENG").GetString()).find("满足") !=
                                                       std::string::npos)
      G_vsNewJss.RemoveEntry(i);
  }
  CLiangJMResult& res = *m_pResult;
  const float wlim = m_pData->m_fWlim;
  if (r == 2) {
    res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求", "W`max~=%.3fmm < W`lim~=%.3fmm, 满足(按裂缝控制配筋)。",
                       res.m_fWmax, wlim);
    G_vsNewJss.AddVar("LIEFENG", "InsertText", "　　W`max~=%.3fmm < W`lim~=%.3fmm, 满足(按裂缝控制配筋)。", res.m_fWmax,
                      wlim);
  } else if (r == -1) {
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows;
    // joined up, the 06 would become part of the escape.
    res.m_vsWan.SetVar("Wan.RTF.LieFeng", "裂缝宽度是否满足要求",
                       "\x01" "06W`max~=%.3fmm > W`lim~=%.3fmm, 不满足(按裂缝控制配筋失败)!~", res.m_fWmax, wlim);
    G_vsNewJss.AddVar("LIEFENG", "InsertText",
                      "　　\x01" "06W`max~=%.3fmm > W`lim~=%.3fmm, 不满足(按裂缝控制配筋失败)!~", res.m_fWmax, wlim);
  }
  return r;
}

// Findings on the bars are shown but do not stop the calculation. Only a missing data or result
// pointer gives 0.
int CLiangJMJiSuan::JiSuan_AfterModify() {
  if (!m_pData || !m_pResult) return 0;
  CLiangJMResult& res = *m_pResult;
  CLiangXuanJinRes& xj = res.m_XuanJin;
  // Must precede CheckDataOK, which returns an empty text when the pointer is not set.
  xj.m_pData = m_pData;
  const CString msg = xj.CheckDataOK();
  if (!msg.IsEmpty()) tell_error(0, msg.GetString());
  if (res.m_nXuanJinState == 1) {
    xj.Get_A_as();
    xj.Get_vs();
  }
  CheckDataForLieFeng();
  // An edited selection is only checked for cracks. The search for bars by crack width runs only
  // while the selection still equals the first scheme, so that it is not started over a user's
  // edit.
  if (res.bModified())
    JiSuan_LieFeng();
  else if (m_pData->m_bLieFengPeiJin)
    JiSuan_LieFengPeiJin();
  else
    JiSuan_LieFeng();
  return 1;
}

namespace {

// The group texts go together with the row text, because SetZongJinOneEdge rebuilds the row from
// its groups and a leftover group would bring the row back.
void ClearRow(CZongJinOneEdge& e, int r) {
  e.m_szPaiPJ[r].Empty();
  e.m_Pai[r].m_szPJ1.Empty();
  e.m_Pai[r].m_szPJ2.Empty();
}

// Plain bars have an upper limit and ribbed bars a lower one. With limits of 10 and 12, a 12 in
// grade 1 and a 10 in grade 2 are both outside.
bool DiameterOutside(int grade, int d) {
  return (grade > 1 && d < G_QkEnv.m_nMinRibbedD) || (grade == 1 && d > G_QkEnv.m_nMaxPlainD);
}

}  // namespace

// Returns the first finding, or an empty text if there is none. It is not a pure check: where row
// 2 is empty, row 3 is cleared, since rows fill outward from the first.
CString CLiangXuanJinRes::CheckGangJin() {
  const CLiangJMData& d = *m_pData;
  const int g = d.m_nZJJiBie;
  CGangJin bottom, top;
  const int rb = Parse(m_ZongJinXia.m_szPaiPJ[0], 0, g, bottom);
  if (rb < 0) return "钢筋级别不匹配!";
  if (DiameterOutside(g, bottom.m_nDiameter1)) return "钢筋直径与总设置不匹配!";
  const int rt = Parse(m_ZongJinShang.m_szPaiPJ[0], 0, g, top);
  if (rt < 0) return "钢筋级别不匹配!";
  if (rt == 0) return "上部无钢筋!";
  if (DiameterOutside(g, top.m_nDiameter1)) return "钢筋直径与总设置不匹配!";
  if (d.m_nJieMian != 0 && m_GuJin.m_nZhiShu == 1) return "不允许单肢箍!";
  if (d.m_nJieMian != 0 && m_GuJin.m_nZhiShu == 0) return "不允许无箍筋!";
  if (m_ZongJinXia.m_szPaiPJ[0].IsEmpty()) {
    ClearRow(m_ZongJinXia, 1);
    ClearRow(m_ZongJinXia, 2);
    return "下部无钢筋,错误!";
  }
  if (m_ZongJinXia.m_szPaiPJ[1].IsEmpty()) ClearRow(m_ZongJinXia, 2);
  if (m_ZongJinShang.m_szPaiPJ[0].IsEmpty()) {
    ClearRow(m_ZongJinShang, 1);
    ClearRow(m_ZongJinShang, 2);
    return "上部无钢筋,错误!";
  }
  if (m_ZongJinShang.m_szPaiPJ[1].IsEmpty()) ClearRow(m_ZongJinShang, 2);
  return "";
}

// Tidies the rows as it goes, so even a call that ends in a finding may have cleared texts. The
// later checks then read each row, the side bars, the stirrups and the flange bars in that order.
CString CLiangXuanJinRes::CheckszPJ() {
  const CLiangJMData& d = *m_pData;
  const int g = d.m_nZJJiBie, dmax1 = G_QkEnv.m_nMaxPlainD;
  if (m_ZongJinXia.m_szPaiPJ[0].IsEmpty()) {
    ClearRow(m_ZongJinXia, 1);
    ClearRow(m_ZongJinXia, 2);
    return "下部无钢筋,错误!";
  }
  if (m_ZongJinXia.m_szPaiPJ[1].IsEmpty()) ClearRow(m_ZongJinXia, 2);
  if (m_ZongJinShang.m_szPaiPJ[0].IsEmpty()) {
    ClearRow(m_ZongJinShang, 1);
    ClearRow(m_ZongJinShang, 2);
    return "上部无钢筋,错误!";
  }
  if (m_ZongJinShang.m_szPaiPJ[1].IsEmpty()) ClearRow(m_ZongJinShang, 2);
  for (const CZongJinOneEdge* e : {&m_ZongJinShang, &m_ZongJinXia})
    for (const CString& row : e->m_szPaiPJ) {
      CGangJin bars;
      if (Parse(row, 0, g, bars) < 0) return row + "钢筋格式错误!";
      // Both groups count together: 120 + 80 passes, 120 + 81 does not.
      if (bars.m_nCount1 + bars.m_nCount2 >= 201) {
        CString msg;
        msg.Format("一排钢筋根数超过%d根! 超出程序目前可处理范围.", 200);
        return msg;
      }
      if (g == 1 && (bars.m_nDiameter1 > dmax1 || bars.m_nDiameter2 > dmax1)) return "纵筋级别与直径不对应!";
    }
  if (g == 1 && m_YaoJin.m_nYaoD > dmax1 && m_YaoJin.m_nNum >= 1) return "腰筋级别与直径不对应!";
  if (m_GuJin.m_szPJ.IsEmpty()) return "腹板箍筋不应空";
  const int shape = d.m_nJieMian;
  const bool top = shape == 1 || shape == 2 || shape == 4, bottom = shape == 1 || shape == 3;
  // A flange the shape does not have is a null entry and is skipped, so leftover texts of an
  // absent flange raise no finding.
  for (const CYiYuanJin* f : {top ? &m_YiYuanJinShang : nullptr, bottom ? &m_YiYuanJinXia : nullptr}) {
    if (!f) continue;
    if (f->m_szGJ.IsEmpty()) return "翼缘筋不应空";
    if (f->m_szZJ.IsEmpty()) return "翼缘内侧纵筋不应空";
    CGangJin bars;
    if (Parse(f->m_szZJ, 0, g, bars) < 0) return f->m_szZJ + "钢筋格式错误";
    if (g == 1 && bars.m_nDiameter1 > dmax1) return "翼缘筋级别与直径不对应!";
  }
  return "";
}

// Runs CheckszPJ first and so also clears rows as that does. Afterwards only the first rows
// matter, compared with the number of stirrup legs.
CString CLiangXuanJinRes::CheckDrawSGTData() {
  const CString texts = CheckszPJ();
  if (!texts.IsEmpty()) return texts;
  const CLiangJMData& d = *m_pData;
  const int g = d.m_nZJJiBie, shape = d.m_nJieMian, legs = m_GuJin.m_nZhiShu;
  CGangJin bottom, top;
  if (Parse(m_ZongJinXia.m_szPaiPJ[0], 0, g, bottom) < 0) return "钢筋级别不匹配!";
  const int rt = Parse(m_ZongJinShang.m_szPaiPJ[0], 0, g, top);
  if (rt < 0) return "钢筋级别不匹配!";
  if (rt == 0) return "上部无钢筋!";
  if (shape != 0 && legs == 1) return "不允许单肢箍!";
  // Unlike CheckGangJin, this refuses a rectangle without stirrups as well.
  if (legs == 0) return "不允许无箍筋!";
  // Row 1 needs a bar at every leg, and a flange's corners besides.
  struct Need {
    int four, three;
    const char* fourMsg;
    const char* threeMsg;
    int least;  // 0: one bar needs a single leg
    const char* leastMsg;
  };
  // The message for the given leg count comes before the general minimum. In a rectangle, 3 bars
  // with 4 legs fail the first test, 1 bar with 2 legs fails the third, and 1 bar with 1 leg
  // passes.
  auto check = [&](int n, const Need& need) -> CString {
    if (legs == 4 && n < need.four) return need.fourMsg;
    if (legs == 3 && n < need.three) return need.threeMsg;
    if (need.least == 0 && n == 1 && legs != 1) return need.leastMsg;
    if (need.least > 0 && n < need.least) return need.leastMsg;
    return "";
  };
  const int nt = top.m_nCount1 + top.m_nCount2, nb = bottom.m_nCount1 + bottom.m_nCount2;
  Need topNeed{4, 3, "上部纵筋小于4根~四肢箍 不匹配!", "上部纵筋小于3根~三肢箍 不匹配!", 0, "上部纵筋1根~非单肢箍 不匹配!"};
  // A flange on both sides of the web adds two bars to each limit, from 4, 3 and 2 to 6, 5 and 4.
  // A flange on one side adds one, giving 5, 4 and 3.
  if (shape == 1 || shape == 2)
    topNeed = {6, 5, "上部纵筋小于6根~四肢箍 不匹配!", "上部纵筋小于5根~三肢箍 不匹配!", 4, "上部纵筋小于4根 不匹配!"};
  else if (shape == 4)
    topNeed = {5, 4, "上部纵筋小于5根~四肢箍 不匹配!", "上部纵筋小于4根~三肢箍 不匹配!", 3, "上部纵筋小于3根 不匹配!"};
  Need bottomNeed{4, 3, "下部纵筋小于4根~四肢箍 不匹配!", "下部纵筋小于3根~三肢箍 不匹配!", 0,
                  "下部纵筋1根~非单肢箍 不匹配!"};
  if (shape == 1)
    bottomNeed = {6, 5, "下部纵筋小于6根~四肢箍 不匹配!", "下部纵筋小于5根~三肢箍 不匹配!", 4, "下部纵筋小于4根 不匹配!"};
  else if (shape == 3)
    bottomNeed = {5, 4, "下部纵筋小于5根~四肢箍 不匹配!", "下部纵筋小于4根~三肢箍 不匹配!", 3, "下部纵筋小于3根 不匹配!"};
  const CString t = check(nt, topNeed);
  if (!t.IsEmpty()) return t;
  return check(nb, bottomNeed);
}

// Numbers the bars in a fixed order and returns the next free number, so a following member can go
// on from there. Starting at 1 with one group in each edge, the stirrups get 3, side bars and
// their ties 4 and 5, and a rectangle returns 6.
int CLiangXuanJinRes::GetGangJinBianHao() {
  // A first number of zero or less switches numbering off; the numbers already stored then stay as
  // they are.
  if (!m_pData || m_pData->m_nFirstBH <= 0) return 0;
  const CLiangJMData& d = *m_pData;
  // All numbers are cleared first, so that bars absent this time do not keep one from an earlier
  // run.
  for (CZongJinOneEdge* e : {&m_ZongJinXia, &m_ZongJinShang})
    for (CZongJinPai& pai : e->m_Pai) pai.m_nBianHao1 = pai.m_nBianHao2 = 0;
  m_GuJin.m_nBianHao = 0;
  m_YaoJin.m_nBianHao = m_YaoJin.m_nLaJinBianHao = 0;
  for (CYiYuanJin* f : {&m_YiYuanJinXia, &m_YiYuanJinShang}) f->m_nBianHao1 = f->m_nBianHao2 = 0;
  int k = d.m_nFirstBH;
  for (CZongJinOneEdge* e : {&m_ZongJinXia, &m_ZongJinShang})
    for (CZongJinPai& pai : e->m_Pai) {
      if (!pai.m_szPJ1.IsEmpty()) pai.m_nBianHao1 = k++;
      if (!pai.m_szPJ2.IsEmpty()) pai.m_nBianHao2 = k++;
    }
  m_GuJin.m_nBianHao = k++;
  if (!m_YaoJin.m_szPJ.IsEmpty()) {
    m_YaoJin.m_nBianHao = k++;
    m_YaoJin.m_nLaJinBianHao = k++;
  }
  switch (d.m_nJieMian) {
    case 3:
      m_YiYuanJinXia.m_nBianHao1 = k++;
      m_YiYuanJinXia.m_nBianHao2 = k++;
      break;
    case 2:
    case 4:
      m_YiYuanJinShang.m_nBianHao1 = k++;
      m_YiYuanJinShang.m_nBianHao2 = k++;
      break;
    case 1: {
      m_YiYuanJinXia.m_nBianHao1 = m_YiYuanJinShang.m_nBianHao1 = k++;
      // Flanges of equal width and height share both numbers. If the next number is 4, equal
      // flanges use 4 and 5, while different ones share 4 and take 5 and 6 for their second bars.
      const bool differ = std::fabs(d.m_fBfXia - d.m_fBfShang) >= 0.0001f || std::fabs(d.m_fHfXia - d.m_fHfShang) >= 0.0001f;
      if (differ) {
        m_YiYuanJinXia.m_nBianHao2 = k++;
        m_YiYuanJinShang.m_nBianHao2 = k++;
      } else {
        m_YiYuanJinXia.m_nBianHao2 = m_YiYuanJinShang.m_nBianHao2 = k++;
      }
      break;
    }
    default: break;
  }
  return k;
}
