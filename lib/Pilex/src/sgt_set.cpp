// The construction-drawing set: its data text, the pile's reinforcement from
// the required areas and the bar cut-off's inputs and outputs.
#include <algorithm>
#include <cmath>
#include <string>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "mfc/msgbox.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_set.h"

namespace pilex {

// Turns the required steel areas of the pile into bars for the drawings and passes drawing
// requests on to the sheet in question. IniData_FromModel gives the pile sheet its sizes and
// grades, and Get_PeiJinAs then lays out the bars. A round pile ends as two bar texts. A square
// pile goes through a row scheme and, if both sides fit, through the cut-off calculation, whose
// bar kinds are merged into one numbered list. Draw_SGT refuses a square pile's sheet until that
// layout has succeeded.
float SgtMinRatio(float modelRatio, int concreteGrade, int barGrade) {
  Con_Prop c;
  Rein_Prop r;
  get_rc_property(concreteGrade, &c);
  get_rein_property(barGrade, &r);
  // With ft = 1.43 and fy = 360 this is 0.0018, so the floor of 0.002 governs; with ft = 1.71 it
  // is 0.0021 and governs itself, unless the model asks for more. A strength of zero drops the
  // term instead of dividing by it.
  const float byStrength = r.fy > 0 ? 0.45f * c.ft / r.fy : 0.0f;
  return std::max({modelRatio, 0.002f, byStrength});
}

int SgtSpiralPitch(float required, int ds, int largest) {
  const float As = 3.1415927f * ds * ds / 4;
  // The requirement is Asv/s of every leg a section cuts, and each turn of the
  // spiral crosses a section once on either side: per metre of pile the spiral
  // gives two bar areas every s.
  if (!(required > 0) || As <= 0) return largest;
  // Rounding down can only add steel. A 10 mm bar has 78.5 square millimetres, so a requirement of
  // 1000 gives 157 mm; at 500 it would be 314, which the cap then limits to largest.
  const int s = std::max(1, static_cast<int>(2 * 1000 * As / required));
  return std::min(s, largest);
}

}  // namespace pilex

namespace {
constexpr float kPi = 3.1415927f;
}

// The four blocks follow one another in a fixed order, and LoadData reads them in the same one; a
// change here needs the same change there.
int CZM_SGT::SaveData(FILE* fp) const {
  if (!fp) return 0;
  m_Zhuang.SaveData(fp);
  m_MaoSuo.SaveData(fp);
  m_Ban.m_BanData.SaveData(fp);
  m_Qiang.SaveData(fp);
  return 1;
}

int CZM_SGT::LoadData(FILE* fp) {
  if (!fp) return 0;
  m_Zhuang.LoadData(fp);
  m_MaoSuo.LoadData(fp);
  m_Ban.m_BanData.LoadData(fp);
  m_Qiang.LoadData(fp);
  return 1;
}

int CZM_SGT::IniData_FromModel() {
  if (!m_pData) return 0;
  const CZM_Zhuang& pile = m_pData->m_Zhuang;
  CZM_SGT_Zhuang& z = m_Zhuang;
  z.m_pData = m_pData;
  // Metres in the model, millimetres on the sheet. A round pile uses its diameter for both sides,
  // so 1.2 m becomes 1200 by 1200.
  z.m_fL = (pile.m_fL1 + pile.m_fL2 + pile.m_fLe) * 1000;
  z.m_fB = (pile.m_nJieMian == 0 ? pile.m_fD : pile.m_fB) * 1000;
  z.m_fH = (pile.m_nJieMian == 0 ? pile.m_fD : pile.m_fH) * 1000;
  // This overwrites grades chosen for the drawing with those of the calculation.
  z.m_sdBei.m_nGrade = z.m_sdMian.m_nGrade = pile.m_nZhuJinDj;
  z.m_sdGuJin.m_nGrade = pile.m_nGuJinDj;
  return 1;
}

int CZM_SGT::Draw_SGT(CPenSGT* pen, float x, float y) {
  if (!pen || !m_pData) return 0;
  // The model pointer is handed to the parts before each drawing, so none of them works from an
  // earlier model.
  m_Zhuang.m_pData = m_Qiang.m_pData = m_Ban.m_pData = m_MaoSuo.m_pModel = m_pData;
  switch (m_nSGTType) {
    case 0:
      // A square pile's sheet draws its bars as laid out: none without both sides.
      if (m_pData->m_Zhuang.m_nJieMian != 0 && !(m_nSchemeOK[0] && m_nSchemeOK[1])) return 0;
      return m_Zhuang.Draw_Zhuang_SGT(pen, x, y);
    case 1:
      return m_MaoSuo.Draw_MaoSuo_SGT(pen, 0, 0);
    case 2:
      if (m_pData->m_nZhiHuType == 0) return m_Qiang.DrawSGT(pen, x, y);
      return m_Ban.DrawSGTBan(pen, x, y) > 0 ? 1 : 0;
    default:
      return 0;
  }
}

int CZM_SGT::Get_PeiJinAs() {
  if (!m_pData) return 0;
  return m_pData->m_Zhuang.m_nJieMian != 0 ? LayOutSquare() : LayOutRound();
}

// Returns 1 even when bars did not fit; the outcome is in m_nSchemeOK, in the order back, face,
// stirrups, side bars.
int CZM_SGT::LayOutSquare() {
  const CZM_Zhuang& pile = m_pData->m_Zhuang;
  CZM_SGT_Zhuang& z = m_Zhuang;
  // Stirrups run from the pile top down to the lowest bar end of the kinds held so far.
  float topGap = 0, lowest = 0;
  // Has to come before m_arrSteel is refilled below, because the stirrup length is meant to follow
  // the earlier kinds.
  z.Get_ZhuJin_Len(topGap, lowest);
  const float stirrupLen = (z.m_fL - lowest) / 1000;
  const int full = static_cast<int>(z.m_fL - 200);
  z.m_arrSteel = {COneSteel{1, z.m_sdBei.m_nGrade, z.m_sdBei.m_nDia, full, 100},
                  COneSteel{2, z.m_sdMian.m_nGrade, z.m_sdMian.m_nDia, full, 100}};
  const float asBei = Get_NewArea(z.m_sdBei.m_nGrade, pile.m_nZhuJinDj, pile.m_fAsXu[0]);
  const float asMian = Get_NewArea(z.m_sdMian.m_nGrade, pile.m_nZhuJinDj, pile.m_fAsXu[1]);
  const float asv = Get_NewArea(z.m_sdGuJin.m_nGrade, pile.m_nGuJinDj, pile.m_fAsXu[2]);
  CScheme scheme;
  scheme.SetData(static_cast<int>(z.m_fB), static_cast<int>(z.m_fH), stirrupLen, static_cast<int>(z.m_fBHC),
                 static_cast<int>(asBei), static_cast<int>(asMian), 0, static_cast<int>(asv), &z.m_sdBei,
                 &z.m_sdMian, &z.m_sdJiaLi, &z.m_sdGuJin);
  scheme.Scheme();
  std::copy(scheme.m_nResult, scheme.m_nResult + 4, m_nSchemeOK);
  static const char* const kFailed[4] = {"截面尺寸太小，无法布置背侧钢筋!", "截面尺寸太小，无法布置面侧钢筋!",
                                          "计算箍筋间距 < 箍筋最小间距，无法布置箍筋!",
                                          "架立筋间距取值过大，无法布置架立筋!"};
  CString message;
  bool any = false;
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && !m_nSchemeOK[i]) message += "\n";
    if (!m_nSchemeOK[i]) message += kFailed[i], any = true;
  }
  // All failures are collected into one message, so the user sees a single box.
  if (any) AfxMessageBox(message.GetString(), MB_OK);
  z.m_schemeBei = scheme.m_Back;
  z.m_schemeMian = scheme.m_Face;
  z.m_sideGuJin = scheme.m_Shear;
  z.m_sideJiaLi = scheme.m_Side;
  // Only the two main sides decide on the cut-off; a failure of stirrups or side bars is reported
  // but does not stop it.
  if (m_nSchemeOK[0] && m_nSchemeOK[1]) {
    PrepareData_CutSteel_Back(m_CutBei);
    PrepareData_CutSteel_Face(m_CutMian);
    m_CutBei.Cal_JieJin();
    m_CutMian.Cal_JieJin();
    // Goes last because it replaces the bar kinds and rows that PrepareCut takes its input from.
    OutputData_CutSteel(m_CutBei, m_CutMian);
  }
  return 1;
}

int CZM_SGT::LayOutRound() {
  const CZM_Zhuang& pile = m_pData->m_Zhuang;
  CZM_SGT_Zhuang& z = m_Zhuang;
  const int d = z.m_sdBei.m_nDia;
  z.m_nJiBie_ZhuJin = z.m_sdBei.m_nGrade;
  // The requirement is in the calculation's grades; bars of a weaker drawing
  // grade would otherwise be counted as if they were as strong.
  const float asMain = Get_NewArea(z.m_sdBei.m_nGrade, pile.m_nZhuJinDj, pile.m_fAsXu[0]);
  // Rounds up, except for an excess under about a hundredth of a bar. With 25 mm bars of 490.9 and
  // 6000 required, 12.22 + 0.99 gives 13, which the next line makes an even 14. A diameter of zero
  // gives no bars.
  int n = d > 0 ? static_cast<int>(asMain / (kPi * d * d / 4) + 0.99f) : 0;
  if (n % 2) ++n;
  CString text = CGangJin(0, n, z.m_nJiBie_ZhuJin, d).ToString(0);
  std::snprintf(z.m_szZhuJin, sizeof z.m_szZhuJin, "%s", text.GetString());

  const int ds = z.m_sdGuJin.m_nDia;
  z.m_nJiBie_GuJin = z.m_sdGuJin.m_nGrade;
  const float asv = Get_NewArea(z.m_sdGuJin.m_nGrade, pile.m_nGuJinDj, pile.m_fAsXu[2]);
  // The spacing entered for the stirrups acts as the upper limit of the pitch.
  const int s = pilex::SgtSpiralPitch(asv, ds, z.m_sdGuJin.m_nDis);
  CGangJin spiral(2, 0, z.m_nJiBie_GuJin, ds);
  spiral.m_nSpacing = s;
  text = spiral.ToString(0);
  std::snprintf(z.m_szGuJin, sizeof z.m_szGuJin, "%s", text.GetString());
  return 1;
}

int CZM_SGT::PrepareCut(CCutsteel& cut, bool back) const {
  if (!m_pData) return 0;
  const CCapdesignData& m = *m_pData;
  const CZM_Zhuang& pile = m.m_Zhuang;
  const CZM_SGT_Zhuang& z = m_Zhuang;
  cut.m_nKZDengJi = m.m_nKangZhenDengJi;
  cut.m_nZuoYong = m.m_nDiQu;
  cut.m_bDiZhen = m.m_nLieDu != 0;
  cut.m_fB = z.m_fB, cut.m_fH = z.m_fH;
  cut.m_fL = z.m_fL / 1000;
  cut.m_nBhc = static_cast<int>(z.m_fBHC);
  const pilex::CZM_DrawWork2* M = back ? m.m_DrawWorkA : m.m_DrawWorkB;
  const pilex::CZM_DrawWork3* A = m.m_DrawWorkC;
  const bool dz = cut.HasDiZhen();
  // One envelope of two cases: the larger moment (the back), the larger magnitude (the face).
  auto pick = [back](float a, float b) { return back ? std::max(a, b) : std::max(std::fabs(a), std::fabs(b)); };
  // A list shorter than the moment curve counts as zero beyond its end, so lists of unequal length
  // do not cause a read out of range.
  auto at = [](const CArray<float, float>& l, int i) { return i < l.GetSize() ? l[i] : 0.0f; };
  // The number of stations always comes from case 0. Moments are scaled by a million along with
  // lengths by a thousand, so 1500 becomes 1.5e9. With zero set, the curve keeps its stations but
  // has no moment, and cases c1 and c2 are not read.
  auto envelope = [&](CCutsteel_QuXian& e, int c1, int c2, bool zero) {
    const int n = std::max(0, M[0].m_nNum);
    e.Resize(n);
    for (int i = 0; i < n; ++i) {
      e.m_fX[i] = at(M[zero ? 0 : c1].m_List1, i) * 1000;
      e.m_fY[i] = zero ? 0.0f : pick(at(M[c1].m_List2, i), at(M[c2].m_List2, i)) * 1.0e6f;
    }
  };
  envelope(cut.m_WanJu, 0, 1, false);
  envelope(cut.m_WanJuDZ, 2, 3, !dz);
  const int n = cut.m_WanJu.m_nNum;
  cut.m_MianJi.assign(n, 0.0f);
  cut.m_MianJiDZ.assign(n, 0.0f);
  for (int i = 0; i < n; ++i) {
    auto area = [&](int c) { return at(back ? A[c].m_List2 : A[c].m_List3, i); };
    cut.m_MianJi[i] = std::max(area(0), area(1));
    // Without an earthquake case the areas stay at the zeros assigned above, matching the zero
    // moment curve.
    if (dz) cut.m_MianJiDZ[i] = std::max(area(2), area(3));
  }
  // Anchorage follows the pile's own concrete.
  cut.m_nHnt = pile.m_nHNTDj;
  cut.m_fZ = z.m_fH - 2 * pile.m_fBaoHuCeng;
  const CSteelData& sd = back ? z.m_sdBei : z.m_sdMian;
  cut.m_fAs = Get_NewArea(sd.m_nGrade, pile.m_nZhuJinDj, pile.m_fAsXu[back ? 0 : 1]);
  // Uses the grade of the bars on the drawing, since the minimum depends on the strength of the
  // steel really placed.
  cut.m_fPeiJinLv = pilex::SgtMinRatio(pile.m_fPeiJin, pile.m_nHNTDj, sd.m_nGrade);
  const size_t kind = back ? 0 : 1;
  if (kind < z.m_arrSteel.size()) cut.m_Steel = z.m_arrSteel[kind];
  const CRFSteelScheme& rows = back ? z.m_schemeBei : z.m_schemeMian;
  cut.m_nPaiShu = std::clamp(rows.m_nRow, 0, 3);
  cut.m_Opt = back ? z.m_optBei : z.m_optMian;
  // Rows beyond the scheme's count are emptied, so none are left over from an earlier run.
  for (int r = 0; r < 3; ++r) cut.m_Pai[r] = r < cut.m_nPaiShu ? rows.m_listRow[r] : std::vector<CWiresSteel>{};
  return 1;
}

int CZM_SGT::OutputData_CutSteel(const CCutsteel& B, const CCutsteel& F) {
  CZM_SGT_Zhuang& z = m_Zhuang;
  const int NB = static_cast<int>(B.m_OutSteel.size());
  const int NF = static_cast<int>(F.m_OutSteel.size());
  // The rows must be copied before the renumbering below, which works on the face's own kind
  // numbers.
  for (int r = 0; r < std::clamp(z.m_schemeBei.m_nRow, 0, 3); ++r) z.m_schemeBei.m_listRow[r] = B.m_OutPai[r];
  for (int r = 0; r < std::clamp(z.m_schemeMian.m_nRow, 0, 3); ++r) z.m_schemeMian.m_listRow[r] = F.m_OutPai[r];
  // Kind 1 of both sides is the full-length kind: one kind when the bars are alike.
  const bool shared = NB > 0 && NF > 0 && B.m_nJiBie == F.m_nJiBie && B.m_nZhiJing == F.m_nZhiJing;
  for (std::vector<CWiresSteel>& row : z.m_schemeMian.m_listRow)
    for (CWiresSteel& w : row)
      for (int& k : w.m_nSteel)
        if (k > 0 && !(shared && k == 1)) k += shared ? NB - 1 : NB;
  z.m_arrSteel = B.m_OutSteel;
  // Starting at 1 skips the shared kind already in the list. The numbers given here must agree
  // with the shift applied to the rows: the first one added after 3 back kinds is number 4.
  for (int k = shared ? 1 : 0; k < NF; ++k) {
    COneSteel s = F.m_OutSteel[k];
    s.m_nNo = static_cast<int>(z.m_arrSteel.size()) + 1;
    z.m_arrSteel.push_back(s);
  }
  z.m_arrGenShu = B.m_OutGenShu;
  for (int k = shared ? 1 : 0; k < NF; ++k) z.m_arrGenShu.push_back(F.m_OutGenShu[k]);
  // The shared kind stands once in the list, so its count has to take in the bars of both sides.
  if (shared && !z.m_arrGenShu.empty() && !F.m_OutGenShu.empty()) z.m_arrGenShu[0] += F.m_OutGenShu[0];
  return 1;
}
