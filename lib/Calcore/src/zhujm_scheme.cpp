// A column bar scheme brought back to a consistent state from its texts:
// rows from groups, summaries, marks, provided areas and ratios, the
// clear-spacing check and the book lines comparing provided with required.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calcore/ZhuJMJiSuan.h"
#include "calcore/ZhuJMResult.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/messages.h"

namespace {

constexpr float kPi = 3.1415927f;
// The literal is split because a hex escape takes in every hex digit that follows; joined, the
// digits after it would become part of the escape.
const char kWarn[] = "\xe3\x80\x80\x01" "06";  // the book's highlight mark

float BarArea(int d) { return kPi * d * d / 4; }

// An empty text stands for "no such group", which the numbering and the grade check test for.
CString Group(int grade, int n, int d) {
  if (n <= 0 || d <= 0) return CString();
  return CGangJin(0, n, grade, d).ToString(0);
}

// The order is bottom, top, left, right, and ResetGangJinPos relies on it when it treats 0 and 1
// as one pair and 2 and 3 as the other. The index is not checked and must be 0 to 3.
CZongJinOneEdge* Faces(CZhuXuanJinRes& s, int i) {
  CZongJinOneEdge* f[4] = {&s.m_ZJXia, &s.m_ZJShang, &s.m_ZJZuo, &s.m_ZJYou};
  return f[i];
}

bool IsRound(const CZhuJMData& d) { return d.m_nJMType == 2; }

// Stirrup area per metre of a record from its legs, diameter and spacing.
float PerMetre(const CGuJin& g) { return g.m_fAsv_s; }

}  // namespace

// Columns tell a second group of the same diameter apart as beams do.
int CZhuXuanJinRes::SetVirtualD(int d, int& out) { return CLiangXuanJinRes::SetVirtualD(d, out); }

// The inverse of SetZongJinOneEdge: splits each row text into its two group texts, which both take
// the row's single grade. A row of 4x25+2x20 becomes 4x25 and 2x20. A round section has one row,
// in m_ZJAll.
int CZhuXuanJinRes::ResetInputZJ() {
  auto split = [](CZongJinOneEdge& e, int rows) {
    for (int k = 0; k < rows; ++k) {
      CZongJinPai& p = e.m_Pai[k];
      if (e.m_szPaiPJ[k].IsEmpty()) {
        p.m_szPJ1.Empty(), p.m_szPJ2.Empty();
        continue;
      }
      CGangJin g;
      g.FromString(e.m_szPaiPJ[k]);
      p.m_szPJ1 = Group(g.m_nGrade, g.m_nCount1, g.m_nDiameter1);
      p.m_szPJ2 = Group(g.m_nGrade, g.m_nCount2, g.m_nDiameter2);
    }
  };
  if (m_pData && IsRound(*m_pData)) {
    split(m_ZJAll, 1);
    return 1;
  }
  for (int i = 0; i < 4; ++i) split(*Faces(*this, i), 3);
  return 1;
}

// Rebuilds the row texts from the group texts and hands counts and diameters back through the
// arrays. A grade mismatch is reported in the returned text, but the row is still written, with
// the first group's grade.
CString CZhuXuanJinRes::SetZongJinOneEdge(CZongJinOneEdge& face, int nA[3], int nB[3], int dA[3], int dB[3]) {
  CString msg;
  for (int k = 0; k < 3; ++k) {
    CGangJin a, b;
    a.FromString(face.m_Pai[k].m_szPJ1);
    b.FromString(face.m_Pai[k].m_szPJ2);
    nA[k] = a.m_nCount1, dA[k] = a.m_nDiameter1, nB[k] = b.m_nCount1, dB[k] = b.m_nDiameter1;
    if (!face.m_Pai[k].m_szPJ2.IsEmpty() && a.m_nGrade != b.m_nGrade) msg += "纵筋级别不匹配";
    if (nA[k] <= 0 && nB[k] <= 0) {
      face.m_szPaiPJ[k].Empty();
      continue;
    }
    CGangJin row(0, nA[k], a.m_nGrade, dA[k]);
    // Without second-group bars the diameter is zeroed too, so no half-filled group reaches the
    // text.
    row.m_nCount2 = nB[k], row.m_nDiameter2 = nB[k] > 0 ? dB[k] : 0;
    face.m_szPaiPJ[k] = row.ToString(0);
  }
  return msg;
}

// Numbers the bars from m_nFirstBH and returns the next free number, or 0 when there is no section
// or no positive start. Starting at 1, a rectangle with one group on each main face and bars on
// the sides gets 1 and 2, then 3 for both sides and 4 for the stirrup, and returns 5.
int CZhuXuanJinRes::GetGangJinBianHao() {
  if (!m_pData || m_pData->m_nFirstBH <= 0) return 0;
  const CZhuJMData& d = *m_pData;
  const int k0 = d.m_nFirstBH;
  // Old marks are wiped first, because the code below writes marks only for groups that exist; a
  // group since removed would otherwise keep its number.
  for (int i = 0; i < 4; ++i)
    for (CZongJinPai& p : Faces(*this, i)->m_Pai) p.m_nBianHao1 = p.m_nBianHao2 = 0;
  m_ZJAll.m_Pai[0].m_nBianHao1 = m_ZJAll.m_Pai[0].m_nBianHao2 = 0;
  m_GuJin1.m_nBianHao = 0;
  m_YYJShang.m_nBianHao1 = m_YYJShang.m_nBianHao2 = m_YYJXia.m_nBianHao1 = m_YYJXia.m_nBianHao2 = 0;
  int k = k0;
  if (IsRound(d)) {
    CZongJinPai& p = m_ZJAll.m_Pai[0];
    if (!p.m_szPJ1.IsEmpty()) p.m_nBianHao1 = k++;
    if (!p.m_szPJ2.IsEmpty()) p.m_nBianHao2 = k++;
  } else {
    const bool tb = d.m_nFangXiang == 1;
    CZongJinOneEdge& m1 = tb ? m_ZJXia : m_ZJZuo;
    CZongJinOneEdge& m2 = tb ? m_ZJShang : m_ZJYou;
    CZongJinOneEdge& s1 = tb ? m_ZJZuo : m_ZJXia;
    CZongJinOneEdge& s2 = tb ? m_ZJYou : m_ZJShang;
    for (CZongJinOneEdge* e : {&m1, &m2})
      for (CZongJinPai& p : e->m_Pai) {
        if (!p.m_szPJ1.IsEmpty()) p.m_nBianHao1 = k++;
        if (!p.m_szPJ2.IsEmpty()) p.m_nBianHao2 = k++;
      }
    // Both side faces carry the same bars: one mark for all their rows.
    bool any = false;
    // The first side face decides for both: where it has a row, the same row of the other face
    // gets the mark too. k stays put inside the loop and moves on once afterwards.
    for (int r = 0; r < 3; ++r)
      if (!s1.m_Pai[r].m_szPJ1.IsEmpty()) {
        s1.m_Pai[r].m_nBianHao1 = k;
        s2.m_Pai[r].m_nBianHao1 = k;
        any = true;
      }
    if (any) ++k;
  }
  m_GuJin1.m_nBianHao = k;
  int r = k + 1;
  if (d.m_nJMType != 1) return r;
  // One mark serves the longitudinal bars of both flanges, given as soon as either flange is about
  // 100 mm thick or more.
  if (d.m_fHf > 99.999f || d.m_fHf1 > 99.999f) {
    m_YYJShang.m_nBianHao1 = m_YYJXia.m_nBianHao1 = r;
    ++r;
  }
  // Equal flanges can share one stirrup mark, differing ones need two. With r = 6, differing
  // flanges get 6 below and 7 above and 8 is returned; equal flanges both get 6 and 7 is returned.
  const bool differ = std::fabs(d.m_fBf - d.m_fBf1) >= 0.0001f || std::fabs(d.m_fHf - d.m_fHf1) >= 0.0001f;
  if (differ) {
    m_YYJXia.m_nBianHao2 = r, m_YYJShang.m_nBianHao2 = r + 1;
    return r + 2;
  }
  m_YYJXia.m_nBianHao2 = m_YYJShang.m_nBianHao2 = r;
  return r + 1;
}

// Recomputes provided areas, ratios, row counts and stirrup values from the texts. It must run
// after the row texts are settled, since it reads them and not the groups.
int CZhuXuanJinRes::Get_A_as() {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  Rein_Prop p1, pg;
  get_rein_property(1, &p1);
  get_rein_property(d.m_nZJJiBie, &pg);
  // Strength ratio between grade 1 and the section's grade. With strengths of 270 and 360 it is
  // 0.75. A grade without a positive strength leaves areas unscaled.
  const float k = pg.fy > 0 ? p1.fy / pg.fy : 1;
  const float c = d.m_fBaoHuCeng;
  m_ZJAll.m_nPaiShu = 0;
  for (int i = 0; i < 4; ++i) {
    CZongJinOneEdge& e = *Faces(*this, i);
    e.m_fBaoHuCeng = c;
    e.m_nPaiShu = 0;
    e.m_fAs = 0;
    for (int r = 0; r < 3; ++r) {
      if (e.m_szPaiPJ[r].IsEmpty()) continue;
      // A row that is there counts for the row distance even when its text
      // gives no area.
      e.m_nPaiShu = r + 1;
      CGangJin g;
      if (g.FromString(e.m_szPaiPJ[r]) != 1) continue;
      float a = g.Area();
      // Scales when exactly one of the row and the section is grade 1, so a grade 1 row in a
      // stronger section counts at its reduced worth: 1000 mm2 at k = 0.75 count as 750. If the
      // section itself is grade 1, k is 1 and nothing changes.
      if ((g.m_nGrade == 1) != (d.m_nZJJiBie == 1)) a *= k;
      e.m_fAs += a;
    }
  }
  // The bar centroid of a face without bars stays at its first-row place.
  for (CZongJinOneEdge* e : {&m_ZJShang, &m_ZJXia}) {
    const int n = std::max(e->m_nPaiShu, 1);
    // One, two or three rows put the centroid 10, 35 or 60 beyond the cover; a cover of 25 with
    // two rows gives 60. An empty face is treated as one row.
    e->m_fas = c + (n == 1 ? 10 : n == 2 ? 35 : 60);
  }
  float A = d.m_fB * d.m_fH;
  // The flange parts use the width beyond the web, since the web is already in B times H. The
  // halved terms are the sloped transitions: with B 200, H 600, Bf 400 and Hf 100, the lower
  // flange adds 20000 to 120000, and a Dh of 50 a further 5000.
  if (d.m_nJMType == 1)
    A += (d.m_fBf - d.m_fB) * d.m_fHf + (d.m_fBf - d.m_fB) * d.m_fDh / 2 + (d.m_fBf1 - d.m_fB) * d.m_fHf1 +
         (d.m_fBf1 - d.m_fB) * d.m_fDh1 / 2;
  for (int i = 0; i < 4; ++i) {
    CZongJinOneEdge& e = *Faces(*this, i);
    // Stored as a fraction; Get_vs multiplies by 100 for the percentage.
    e.m_fPeiJinLv = A > 0 ? e.m_fAs / A : 0;
  }
  if (IsRound(d)) {
    m_ZJAll.m_fAs = 0;
    CGangJin g;
    if (!m_ZJAll.m_szPaiPJ[0].IsEmpty() && g.FromString(m_ZJAll.m_szPaiPJ[0]) == 1) {
      m_ZJAll.m_nPaiShu = 1;
      m_ZJAll.m_fAs = g.Area() * (g.m_nGrade != d.m_nZJJiBie ? k : 1);
    }
    const float ring = kPi * d.m_fB * d.m_fB / 4;
    m_ZJAll.m_fPeiJinLv = ring > 0 ? m_ZJAll.m_fAs / ring : 0;
  }
  CGangJin s;
  // The text overrides the stored diameter and spacing only when it can be read; otherwise the old
  // numbers stay. The ratios below are taken from m_fAsv_s after Reset.
  if (s.FromString(m_GuJin1.m_szPJ) == 1 && s.m_nDiameter1 > 0) m_GuJin1.m_nGuD = s.m_nDiameter1, m_GuJin1.m_nJianJu = s.m_nSpacing;
  m_GuJin1.Reset();
  m_GuJin2.Reset();
  // Each record's legs cross the faces it holds: the first record's ratio
  // is taken over the main faces' width, the second's over the other.
  const float across1 = d.m_nFangXiang == 1 ? d.m_fB : d.m_fH, across2 = d.m_nFangXiang == 1 ? d.m_fH : d.m_fB;
  // Area per metre is brought back to per mm before dividing by the width: 402 over 400 mm gives
  // about 0.001, or 0.10%.
  m_GuJin1.m_fPeiGuLv = across1 > 0 ? m_GuJin1.m_fAsv_s / 1000 / across1 : 0;
  m_GuJin2.m_fPeiGuLv = across2 > 0 ? m_GuJin2.m_fAsv_s / 1000 / across2 : 0;
  return 1;
}

// Checks that bars have 50 mm clear between them. Returns 1 when they fit, and 0 after telling the
// user about a bad text or crowded rows.
int CZhuXuanJinRes::CheckDataOK() {
  if (!m_pData) return 0;
  const CZhuJMData& d = *m_pData;
  const float c = d.m_fBaoHuCeng;
  if (IsRound(d)) {
    CGangJin g;
    if (g.FromString(m_ZJAll.m_szPaiPJ[0]) == -1) {
      tell_error(201, "钢筋格式错误!");
      return 0;
    }
    const int dmax = std::max(g.m_nDiameter1, g.m_nCount2 > 0 ? g.m_nDiameter2 : 0);
    // The bars sit on the circle through their centres, and each needs its own diameter plus 50.
    // For B = 400, cover 30 and 20 mm bars the circle is about 1005 mm: 14 bars need 980 and pass,
    // 15 need 1050 and are refused.
    const float room = kPi * (d.m_fB - 2 * c - dmax);
    const float need = (g.m_nDiameter1 + 50.0f) * g.m_nCount1 + (g.m_nDiameter2 + 50.0f) * g.m_nCount2;
    if (need > room) {
      tell_error(0, "纵向钢筋净距太小，需调整!");
      return 0;
    }
    return 1;
  }
  const bool tb = d.m_nFangXiang == 1;
  const CZongJinOneEdge* faces[2] = {tb ? &m_ZJShang : &m_ZJZuo, tb ? &m_ZJXia : &m_ZJYou};
  const char* names[2] = {tb ? "上部" : "左部", tb ? "下部" : "右部"};
  int ok = 1;
  for (int f = 0; f < 2; ++f) {
    float width = tb ? d.m_fB : d.m_fH;
    // On a flanged section the bars lie in the flanges, so the flange width counts and not the
    // web's: m_fBf1 above, m_fBf below.
    if (tb && d.m_nJMType == 1) width = f == 0 ? d.m_fBf1 : d.m_fBf;
    for (int r = 0; r < 3; ++r) {
      CGangJin g;
      const int parsed = g.FromString(faces[f]->m_szPaiPJ[r]);
      if (parsed == -1) {
        tell_error(201, "钢筋格式错误!");
        return 0;
      }
      if (parsed == 0) continue;
      const int n = g.m_nCount1 + g.m_nCount2;
      // Two covers, a 50 mm gap between neighbours and the bars themselves. At cover 30, five 25
      // mm bars need 60+200+125 = 385 and fit a 400 mm face; six need 460 and do not.
      const float need = 2 * c + 50.0f * (n - 1) + g.m_nCount1 * g.m_nDiameter1 + g.m_nCount2 * g.m_nDiameter2;
      if (need > width) {
        tell_error1(0, "%s第%d排钢筋净距太小，需调整!", names[f], r + 1);
        // The loop goes on after a crowded row, so each one is reported; a text that cannot be
        // read ends the check at once.
        ok = 0;
      }
    }
  }
  return ok;
}

// Names the first face holding a group whose grade differs from the section's. Grade 1 is let
// through whatever the section's grade, which is the mixed case Get_A_as converts by strength.
CString CZhuXuanJinRes::CheckGangJinUp2() {
  if (!m_pData) return CString();
  const int grade = m_pData->m_nZJJiBie;
  const CZongJinOneEdge* faces[4] = {&m_ZJShang, &m_ZJXia, &m_ZJZuo, &m_ZJYou};
  const char* msgs[4] = {"上纵筋级别错误!", "下纵筋级别错误!", "左纵筋级别错误!", "右纵筋级别错误!"};
  for (int f = 0; f < 4; ++f)
    for (const CZongJinPai& p : faces[f]->m_Pai) {
      if (p.m_szPJ1.IsEmpty()) continue;
      for (const CString* t : {&p.m_szPJ1, &p.m_szPJ2}) {
        if (t->IsEmpty()) continue;
        CGangJin g;
        g.FromString(*t);
        if (g.m_nGrade > 1 && g.m_nGrade != grade) return msgs[f];
      }
    }
  return CString();
}

// Brings the scheme into agreement with its texts and returns an empty text, or the message of the
// first step that refuses. The order matters: row texts, summaries, layout, stirrup numbers,
// areas, then stirrup positions and flanges. After an early return the later steps have not run,
// so areas and positions can still belong to the previous texts. bCheck = 1 adds the layout and
// the bar-to-leg checks.
CString CZhuXuanJinRes::ResetGangJinPos(int bCheck) {
  if (!m_pData) return "截面形式错误";
  CZhuJMData& d = *m_pData;
  // Decides which side is the source. At 0 the row texts win and the groups are split from them;
  // otherwise the groups stand, and the row texts are rebuilt from them below.
  if (d.m_nReserve1 == 0) ResetInputZJ();
  int nA[3], nB[3], dA[3], dB[3];
  const bool round = IsRound(d);
  const bool tb = d.m_nFangXiang == 1;
  if (!round) {
    // Every face is rebuilt before a main face is refused: what the refusal
    // leaves is the same scheme whichever face is at fault.
    int mA[4][3], mB[4][3];
    for (int i = 0; i < 4; ++i) SetZongJinOneEdge(*Faces(*this, i), mA[i], mB[i], dA, dB);
    for (int i = 0; i < 4; ++i) {
      const bool main = tb ? (i == 0 || i == 1) : (i == 2 || i == 3);
      if (!main) continue;
      for (int r = 0; r < 3; ++r)
        if (mA[i][r] < 2 && mB[i][r] >= 1) return "第一种钢筋不得少于2根!";
    }
  } else {
    SetZongJinOneEdge(m_ZJAll, nA, nB, dA, dB);
    // A ring of two diameters needs equal numbers: 6 and 6 pass, 6 and 4 are refused.
    if (dA[0] >= 1 && dB[0] >= 1 && nA[0] != nB[0]) return "两种钢筋根数必须相等";
    if (nA[0] < 2 && nB[0] >= 1) return "第一种钢筋不得少于2根!";
  }
  if (d.m_bPeiJinOK == 1 && bCheck == 1) {
    const CString m = CheckDrawSGTData();
    if (!m.IsEmpty()) return m;
  }
  if (!round) {
    for (int i = 0; i < 4; ++i) {
      CZongJinOneEdge& e = *Faces(*this, i);
      e.m_szPJ = GetOneEdgeszPJ(e.m_szPaiPJ[0], e.m_szPaiPJ[1], e.m_szPaiPJ[2]);
      // Counts rows up to the first empty one. This value stands until Get_A_as sets the count
      // again further down.
      e.m_nPaiShu = e.m_szPaiPJ[0].IsEmpty() ? 0 : e.m_szPaiPJ[1].IsEmpty() ? 1 : e.m_szPaiPJ[2].IsEmpty() ? 2 : 3;
      for (int r = 0; r < 3; ++r) {
        CGangJin g;
        g.FromString(e.m_szPaiPJ[r]);
        e.m_Pai[r].m_nNum = g.m_nCount1 + g.m_nCount2;
      }
    }
  } else {
    m_ZJAll.m_szPJ = m_ZJAll.m_szPaiPJ[0];
    m_ZJAll.m_nPaiShu = 1;
    CGangJin g;
    g.FromString(m_ZJAll.m_szPaiPJ[0]);
    m_ZJAll.m_Pai[0].m_nNum = g.m_nCount1 + g.m_nCount2;
  }
  if (!round) {
    CLiangJMData beam;
    // Used as a test: the converted beam is not read afterwards, but a section that cannot be
    // converted ends the rebuild here.
    if (!d.GetLiangDataFromZhu(beam)) return "截面形式错误";
    if (bCheck == 1) {
      const CString m = LayOutBars();
      if (!m.IsEmpty()) return m;
    }
  }
  for (CGuJin* s : {&m_GuJin1, &m_GuJin2}) {
    if (s->m_szPJ.IsEmpty()) continue;
    CGangJin g;
    // The grade comes from the section setting and is put in before the text is read.
    g.m_nGrade = d.m_nGJJiBie;
    if (g.FromString_KnowReinID(s->m_szPJ.GetString()) != 1) continue;
    s->m_nGuD = g.m_nDiameter1, s->m_nJianJu = g.m_nSpacing;
    s->Reset();
    if (s->m_nJianJu < s->m_nGuD) return "箍筋间距太小";
  }
  Get_A_as();
  // Grade 1 has a largest diameter, the higher grades a smallest. The second stirrup record is
  // tested for rectangular sections only, as the condition below shows.
  auto badD = [&](int dia) {
    return (d.m_nGJJiBie == 1 && dia > G_QkEnv.m_nMaxPlainD) || (d.m_nGJJiBie > 1 && dia < G_QkEnv.m_nMinRibbedD);
  };
  if (badD(m_GuJin1.m_nGuD) || (d.m_nJMType == 0 && badD(m_GuJin2.m_nGuD))) return "箍筋直径与总设置不符!";
  if (!round) CZhuJMJiSuan::SetGuJinWei(*this);
  if (d.m_nJMType == 1) {
    for (CYiYuanJin* y : {&m_YYJXia, &m_YYJShang}) {
      if (y->m_szZJ.IsEmpty()) continue;
      CGangJin g;
      g.m_nGrade = d.m_nZJJiBie;
      if (g.FromString_KnowReinID(y->m_szZJ.GetString()) != 1) return "翼缘筋格式错误";
      if (g.m_nCount1 != 2) return "翼缘纵筋根数目前只能2根";
      y->m_nNum = g.m_nCount1;
      y->m_fAs = g.m_nCount1 * BarArea(g.m_nDiameter1);
    }
    for (CYiYuanJin* y : {&m_YYJXia, &m_YYJShang}) {
      CGangJin g;
      g.m_nGrade = d.m_nGJJiBie;
      if (g.FromString_KnowReinID(y->m_szGJ.GetString()) != 1) return y == &m_YYJXia ? "下翼缘箍筋错误" : "上翼缘箍筋错误";
      if (badD(g.m_nDiameter1)) return "翼缘箍筋直径与总设置不符";
      y->m_nGJ_D = g.m_nDiameter1, y->m_nGJ_JianJu = g.m_nSpacing;
      // Tested before the division that follows; with a positive diameter it also rules out a zero
      // spacing.
      if (y->m_nGJ_JianJu < y->m_nGJ_D) return "箍筋间距太小";
      // Two legs close each flange stirrup.
      y->m_fGJAsv_s = 2 * kPi * y->m_nGJ_D * y->m_nGJ_D / 4 * 1000 / y->m_nGJ_JianJu;
    }
  }
  return CheckGangJinUp2();
}

// Writes the lines comparing provided with required steel into the two text sets. It computes no
// areas, so Get_A_as must have run before and m_pResult must hold the required values. Failing
// lines start with the highlight mark.
int CZhuXuanJinRes::Get_vs() {
  if (!m_pData || !m_pResult) return 0;
  const CZhuJMData& d = *m_pData;
  const CZhuJMResult& r = *m_pResult;
  // Diameter of the first group in the first row, taken below as that of the corner bars.
  auto firstD = [](const CZongJinOneEdge& e) {
    CGangJin g;
    g.FromString(e.m_szPaiPJ[0]);
    return g.m_nDiameter1;
  };
  // F1 compares the value x handed in and prints the face's own area. Equality passes, though the
  // line still shows ">".
  auto F1 = [&](const char* name, const char* cap, const CZongJinOneEdge& e, float x, float Ar) {
    const bool ok = x >= Ar;
    m_vsZongJin.SetVar(name, cap, "%s%s(%.0fmm^2~ ρ=%.2f%%) %s As=%.0fmm^2~，%s", ok ? "" : kWarn, e.m_szPJ.GetString(),
                       e.m_fAs, e.m_fPeiJinLv * 100, ok ? ">" : "<", Ar, ok ? "配筋满足。" : "配筋不满足!");
  };
  // For faces whose countable area differs from their own bars: prints both, with kind naming how
  // the corner bars were shared.
  auto F2 = [&](const char* name, const char* cap, const CZongJinOneEdge& e, float x, float Ar, const char* kind) {
    const bool ok = x >= Ar;
    m_vsZongJin.SetVar(name, cap, "%s%s(%.0fmm^2~ ρ=%.2f%%)%sAs=%.0fmm^2~ %s As=%.0fmm^2~，%s", ok ? "" : kWarn,
                       e.m_szPJ.GetString(), e.m_fAs, e.m_fPeiJinLv * 100, kind, x, ok ? ">" : "<", Ar,
                       ok ? "配筋满足。" : "配筋不满足!");
  };
  // For a side face without bars of its own, where the corner bars alone provide the area.
  auto F3 = [&](const char* name, const char* cap, float x, float Ar, const char* kind) {
    const bool ok = x >= Ar;
    m_vsZongJin.SetVar(name, cap, "%s%sAs=%.0fmm^2~ %s As=%.0fmm^2~，%s", ok ? "" : kWarn, kind, x, ok ? ">" : "<", Ar,
                       ok ? "配筋满足。" : "配筋不满足!");
  };
  // Repeats a finished line under another name, so the source line has to be written first.
  auto copy = [&](const char* to, const char* cap, const char* from) {
    m_vsZongJin.SetVar(to, cap, "%s", m_vsZongJin.GetValue(from).GetString());
  };
  auto stirrup = [&](const char* name, const char* cap, const CGuJin& g, float need, float across, bool legsWord) {
    const float a = PerMetre(g);
    const float rho = across > 0 ? a / 1000 / across : 0;
    char legs[32] = "";
    if (legsWord) GetGJZhiString(g.m_nZhiShu, legs, sizeof legs);
    if (a >= need)
      m_vsGuJin.SetVar(name, cap, "%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%) > Asv/s=%.0fmm^2~/m，配筋满足。", g.m_szPJ.GetString(),
                       legs, a, rho * 100, need);
    else
      m_vsGuJin.SetVar(name, cap, "%s%s%s(%.0fmm^2~/m ρ`sv~=%.2f%%) < Asv/s=%.0fmm^2~/m，配筋不满足!", kWarn,
                       g.m_szPJ.GetString(), legs, a, rho * 100, need);
  };
  const char* kShang = "Zhu.XuanJin.RTF.AsShang";
  const char* kXia = "Zhu.XuanJin.RTF.AsXia";
  const char* kZuo = "Zhu.XuanJin.RTF.AsZuo";
  const char* kYou = "Zhu.XuanJin.RTF.AsYou";
  if (d.m_nJMType == 1) {
    F1(kShang, "上部配筋", m_ZJShang, m_ZJShang.m_fAs, r.m_fAsShang);
    F1(kXia, "下部配筋", m_ZJXia, m_ZJXia.m_fAs, r.m_fAsXia);
    stirrup("Zhu.XuanJin.RTF.Avy", "腹板箍筋", m_GuJin1, r.m_fAsvY, d.m_fB, true);
    return 1;
  }
  if (IsRound(d)) {
    const bool ok = m_ZJAll.m_fAs >= r.m_fAsAll;
    if (ok)
      m_vsZongJin.SetVar("Zhu.XuanJin.RTF.AsAll", "全部纵筋", "%s(%.0fmm^2~ ρ=%.2f%%) > As=%.0fmm^2~，配筋满足。",
                         m_ZJAll.m_szPJ.GetString(), m_ZJAll.m_fAs, m_ZJAll.m_fPeiJinLv * 100, r.m_fAsAll);
    else
      m_vsZongJin.SetVar("Zhu.XuanJin.RTF.AsAll", "全部纵筋", "%s%s(%.0fmm^2~ ρ=%.2f%%) < As=%.0fmm^2~，配筋不满足!",
                         kWarn, m_ZJAll.m_szPJ.GetString(), m_ZJAll.m_fAs, m_ZJAll.m_fPeiJinLv * 100, r.m_fAsAll);
    stirrup("Zhu.XuanJin.RTF.Avy", "圆箍筋", m_GuJin1, r.m_fAsvY, d.m_fB, false);
    return 1;
  }
  // With bottom and top as main faces the top comes first here, whereas GetGangJinBianHao starts
  // with the bottom.
  const bool tb = d.m_nFangXiang == 1;
  // Main faces m1, m2 with their names; side faces s1 (written), s2 (copied
  // or its own line).
  const CZongJinOneEdge& m1 = tb ? m_ZJShang : m_ZJZuo;
  const CZongJinOneEdge& m2 = tb ? m_ZJXia : m_ZJYou;
  const CZongJinOneEdge& s1 = tb ? m_ZJZuo : m_ZJXia;
  const CZongJinOneEdge& s2 = tb ? m_ZJYou : m_ZJShang;
  const char* n1 = tb ? kShang : kZuo;
  const char* n2 = tb ? kXia : kYou;
  const char* ns1 = tb ? kZuo : kXia;
  const char* ns2 = tb ? kYou : kShang;
  const char* c1 = tb ? "上部配筋" : "左部配筋";
  const char* c2 = tb ? "下部配筋" : "右部配筋";
  const char* cs1 = tb ? "左部配筋" : "下部配筋";
  const char* cs2 = tb ? "右部配筋" : "上部配筋";
  const float r1 = tb ? r.m_fAsShang : r.m_fAsZuo, r2 = tb ? r.m_fAsXia : r.m_fAsYou;
  const float rs1 = tb ? r.m_fAsZuo : r.m_fAsXia, rs2 = tb ? r.m_fAsYou : r.m_fAsShang;
  if (d.m_bDanXiang == 1) {
    F1(n1, c1, m1, m1.m_fAs, r1);
    F1(n2, c2, m2, m2.m_fAs, r2);
    // A side face ends in one corner bar of each main face, and half of each is credited to it.
    // With 25 mm and 20 mm corners that is (491 + 314) / 2, about 402 mm2.
    const float x = (BarArea(firstD(m1)) + BarArea(firstD(m2))) / 2;
    if (s1.m_fAs > 1)
      F2(ns1, cs1, s1, s1.m_fAs + x, rs1, "分配");
    else
      F3(ns1, cs1, x, rs1, "分配");
    copy(ns2, cs2, ns1);
  } else {
    // T selects full counting: corner bars then count whole for both faces they touch, instead of
    // being split between them.
    const bool T = std::fabs(d.m_fMx) > 0.001f && std::fabs(d.m_fMy) > 0.001f && d.m_fN > 0;
    // When split, a main face gives up half of each of its two corner bars, one whole bar
    // together: 4x25 falls from 1963 to about 1473 mm2.
    const float net1 = T ? m1.m_fAs : m1.m_fAs - BarArea(firstD(m1));
    const float net2 = T ? m2.m_fAs : m2.m_fAs - BarArea(firstD(m2));
    if (T) {
      F1(n1, c1, m1, net1, r1);
      F1(n2, c2, m2, net2, r2);
    } else {
      F2(n1, c1, m1, net1, r1, "分配");
      F2(n2, c2, m2, net2, r2, "分配");
    }
    float x = BarArea(firstD(m1)) + BarArea(firstD(m2));
    // Whole corner bars for the side when T holds, halves otherwise, to match the main faces
    // above.
    if (!T) x /= 2;
    const float v1 = s1.m_fAs + x, v2 = s2.m_fAs + x;
    if (s1.m_fAs > 1) {
      if (T) {
        F2(ns1, cs1, s1, v1, rs1, "全侧配筋");
        if (d.m_bDuiCheng == 1)
          copy(ns2, cs2, ns1);
        else
          F2(ns2, cs2, s2, v2, rs2, "全侧配筋");
      } else {
        F2(ns1, cs1, s1, v1, rs1, "分配");
        copy(ns2, cs2, ns1);
      }
    } else {
      F3(ns1, cs1, v1, rs1, T ? "全侧配筋" : "分配");
      copy(ns2, cs2, ns1);
    }
  }
  const CZhuXuanJinRes& cur = r.m_XuanJinRes;
  // The first stirrup record belongs to the main direction: with direction 1 it is held against
  // m_fAsvY over the width, otherwise against m_fAsvX over the height. This is the pairing
  // Get_A_as uses for the ratios.
  if (tb) {
    stirrup("Zhu.XuanJin.RTF.Avy", "竖向箍筋", cur.m_GuJin1, r.m_fAsvY, d.m_fB, true);
    stirrup("Zhu.XuanJin.RTF.Avx", "水平箍筋", cur.m_GuJin2, r.m_fAsvX, d.m_fH, true);
  } else {
    stirrup("Zhu.XuanJin.RTF.Avx", "水平箍筋", cur.m_GuJin1, r.m_fAsvX, d.m_fH, true);
    stirrup("Zhu.XuanJin.RTF.Avy", "竖向箍筋", cur.m_GuJin2, r.m_fAsvY, d.m_fB, true);
  }
  return 1;
}

// Passes a round section unchecked. For the others it goes through CheckszPJ, so it too can clear
// rows beyond a gap.
CString CZhuXuanJinRes::CheckGangJin() {
  if (!m_pData || IsRound(*m_pData)) return CString();
  const CZhuJMData& d = *m_pData;
  const CString m = CheckszPJ();
  if (!m.IsEmpty()) return m;
  for (const CZongJinOneEdge* e : {&m_ZJXia, &m_ZJShang}) {
    CGangJin g;
    if (g.FromString(e->m_szPaiPJ[0]) == -1) return "钢筋级别不匹配!";
    const int dia = g.m_nDiameter1;
    // An empty first row gives no diameter, and the dia > 0 test keeps it from being taken for a
    // bar that is too thin.
    if ((d.m_nZJJiBie > 1 && dia > 0 && dia < G_QkEnv.m_nMinRibbedD) ||
        (d.m_nZJJiBie == 1 && dia > G_QkEnv.m_nMaxPlainD))
      return "钢筋直径与总设置不匹配!";
  }
  if (d.m_nJMType != 1) {
    if (m_GuJin1.m_nZhiShu == 1) return "单肢箍!";
    if (m_GuJin1.m_nZhiShu == 0) return "无箍筋!";
  }
  return CString();
}

// Tests whether the stirrup legs can be tied to first-row bars, as the section drawing needs.
// Returns an empty text when they can.
CString CZhuXuanJinRes::CheckDrawSGTData() {
  if (!m_pData || IsRound(*m_pData)) return CString();
  const CZhuJMData& d = *m_pData;
  const CString m = CheckszPJ();
  if (!m.IsEmpty()) return m;
  if (m_GuJin1.m_nZhiShu == 1 && d.m_nJMType != 1) return "单肢箍!";
  if (m_GuJin1.m_nZhiShu == 0) return "无箍筋!";
  auto count = [](const CZongJinOneEdge& e) {
    CGangJin g;
    g.FromString(e.m_szPaiPJ[0]);
    return g.m_nCount1 + g.m_nCount2;
  };
  const int L1 = m_GuJin1.m_nZhiShu, L2 = m_GuJin2.m_nZhiShu;
  const char* kMismatch = "纵筋根数和箍筋肢数不匹配";
  if (d.m_nJMType == 1) {
    const int t = count(m_ZJShang), u = count(m_ZJXia);
    // The web stirrup lies inside the flange bars, so each flange row needs two bars more than
    // there are legs. An odd number of legs has a middle leg and needs a middle bar: 3 legs accept
    // 5 bars but not 6.
    const bool fit = t >= L1 + 2 && u >= L1 + 2 && (L1 % 2 == 0 || (t % 2 == 1 && u % 2 == 1));
    // A misfit is refused only while both rows have at most nine bars; longer rows pass.
    if (!fit && t <= 9 && u <= 9) return kMismatch;
    return CString();
  }
  const bool tb = d.m_nFangXiang == 1;
  const int c = count(tb ? m_ZJShang : m_ZJZuo), b = count(tb ? m_ZJXia : m_ZJYou);
  // Here as many bars as legs are enough, with the same rule for odd legs: 4 legs accept 5 bars, 3
  // legs refuse 4.
  const bool fit = c >= L1 && b >= L1 && (L1 % 2 == 0 || (c % 2 == 1 && b % 2 == 1));
  if (!fit && c < 10 && b < 10) return kMismatch;
  // The side face holds the other legs between its corner bars.
  const int e = count(tb ? m_ZJZuo : m_ZJXia), f = L2 - 2;
  // The two outer legs sit at the corners, so f counts the inner ones. Four legs leave 2 and need
  // at least two side bars; three leave 1 and need an odd number of them; two leave 0 and accept
  // an empty side.
  if (e < 10 && (e < f || (e % 2 == 0 && f % 2 == 1))) return kMismatch;
  return CString();
}
