// Local compression check of the anchor block.
#include "pilex/capdesign_maodun.h"

#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/rtf.h"

namespace {
constexpr const char* kRule = "\n------------------------------------------------------------------------\n";
// Serves both as the smallest area that counts as present and as the margin in the force
// comparisons.
constexpr float kTol = 0.00001f;

// The literals are split after \x01 because a hex escape takes in all hex digits that follow;
// joined, the digits of the code would become part of the escape.
const char* Verdict(bool ok) { return ok ? "\x01" "02满足。\n" : "\x01" "06不满足。\n"; }
}  // namespace

// Falls linearly from 1 at grade 50 to 0.8 at grade 80 and is constant outside: grade 65 gives 1 -
// 15*0.2/30 = 0.9.
float CZM_JiSuan_MaoDun::Get_btc() const {
  const int g = m_pMaoDun->m_nHNTDj;
  if (g <= 50) return 1.0f;
  if (g >= 80) return 0.8f;
  return 1 - (g - 50) * 0.2f / 30;
}

// The same shape as Get_btc with a lower end of 0.85: grade 65 gives 0.925.
float CZM_JiSuan_MaoDun::Get_afa() const {
  const int g = m_pMaoDun->m_nHNTDj;
  if (g <= 50) return 1.0f;
  if (g >= 80) return 0.85f;
  return 1 - (g - 50) * 0.15f / 30;
}

// Square root of the area ratio: Ab = 360000 over Al = 40000 gives 3. Without a bearing area a
// huge number stands in for the division by zero; the checks then fail through their plate flag,
// whatever this value is.
float CZM_JiSuan_MaoDun::Get_btL() const {
  const float al = m_pMaoDun->Get_Al();
  return al > kTol ? std::sqrt(m_pMaoDun->Get_Ab() / al) : 1e10f;
}

// Takes the circular hole of diameter m_fd (pi/4*d*d) off the bearing area: 40000 with d = 100
// leaves about 32146. The lower limit keeps the area positive when the hole is larger than the
// plate.
float CZM_JiSuan_MaoDun::Get_Aln() const {
  const float d = m_pMaoDun->m_fd;
  return std::max(kTol, m_pMaoDun->Get_Al() - 0.7853982f * d * d);
}

// Stage 1, construction, uses the strength entered in the record; any other stage looks it up from
// the concrete grade.
float CZM_JiSuan_MaoDun::Get_fc(int stage) const {
  if (stage == 1) return m_pMaoDun->m_fFc;
  Con_Prop c;
  get_rc_property(m_pMaoDun->m_nHNTDj, &c);
  return c.fc;
}

// The core is the block less the edge distance on both sides, and counts for no more than Ab.
// Sides of 400 with edges of 50 give 300*300 = 90000; over Al = 40000 that is sqrt(2.25) = 1.5, if
// Ab is at least 90000.
float CZM_JiSuan_MaoDun::Get_btcor() const {
  const CZM_MaoDun& d = *m_pMaoDun;
  const float l1 = d.m_fA - 2 * d.m_fBianJu1, l2 = d.m_fB - 2 * d.m_fBianJu2;
  // Each side is tested by itself, since two negative sides would multiply to a positive area. The
  // factor then falls back to 1.
  if (l1 <= 0 || l2 <= 0 || l1 * l2 <= kTol || d.Get_Al() <= kTol) return 1.0f;
  return std::sqrt(std::min(l1 * l2, d.Get_Ab()) / d.Get_Al());
}

float CZM_JiSuan_MaoDun::Get_fy() const {
  Rein_Prop r;
  get_rein_property(m_pMaoDun->m_nGangJinDj, &r);
  return r.fy;
}

// The reinforcement check runs only after the section size has passed, so 1 means that both hold.
int CZM_JiSuan_MaoDun::JiSuan_JuYa() {
  if (!m_pMaoDun) return 0;
  const int size = YanSuan_Flu();
  const int result = size ? YanSuan_Flu_PJ() : 0;
  // The rule closes the report section in either case, with an extra line break when the second
  // check was left out.
  if (m_pRtf) m_pRtf->InsertText("%s%s", size ? "" : "\n", kRule);
  return result;
}

// Checks the size for the construction and service stages; both must pass. The results are worked
// out before any text, so a null report changes nothing in the return value.
int CZM_JiSuan_MaoDun::YanSuan_Flu() {
  if (!m_pMaoDun) return 0;
  const CZM_MaoDun& d = *m_pMaoDun;
  CRTF* r = m_pRtf;
  const float bc = Get_btc(), bl = Get_btL(), aln = Get_Aln(), fc1 = Get_fc(1), fc0 = Get_fc(0);
  // Without a bearing plate there is no bearing area: the check cannot pass.
  const bool plate = d.Get_Al() > kTol;
  // Strength in N/mm^2 times area in mm^2 gives N, hence the 0.001 before comparing with forces in
  // kN. With factors 1 and 2, fc = 20 and an area of 30000, f1 is 1620000 N or 1620 kN, which
  // covers 1.2T up to T = 1350.
  const float f1 = 1.35f * bc * bl * fc1 * aln, f2 = 1.35f * bc * bl * fc0 * aln;
  // The tension force T is raised by 1.2, while Td is already a design value and is compared as it
  // is. The small margin lets a capacity equal to the demand pass in spite of rounding.
  const bool ok1 = plate && f1 * 0.001f - 1.2f * d.m_fT > -kTol;
  const bool ok2 = plate && f2 * 0.001f - d.m_fTd > -kTol;
  if (r) {
    r->SetCurLeftMargin(0);
    r->InsertText("2.局压截面尺寸验算：\n");
    r->SetCurLeftMargin(4);
    if (!plate) r->InsertText("\x01" "06承压板面积为零，无法进行局压验算！\n");
    r->InsertText("局压承载力计算公式：\n");
    r->InsertText("[F`lu ~] = 1.35β`c~β`l~f`c~A`ln~\n");
    r->InsertText("其中β`c~ = %.3f，β`l~ = %.3f，A`ln~ = %.f(mm^2~)\n", bc, bl, aln);
    r->InsertText("1) 施工阶段砼抗压强度f`c~ = %.2f(N/mm^2~)\n", fc1);
    r->InsertText("   施工阶段局压承载力：\n");
    r->InsertText("\t\t[F`lu ~] = 1.35β`c~β`l~f`c~A`ln~\n");
    r->InsertText("\t\t      = 1.35×%.3f×%.3f×%.3f×%.f\n", bc, bl, fc1, aln);
    r->InsertText("\t\t      = %.3f(N)\n", f1);
    r->InsertText("\t\t      = %.3f(kN)\n", f1 * 0.001f);
    r->InsertText("   施工阶段张拉控制力T = %.2f(kN)\n", d.m_fT);
    r->InsertText(ok1 ? "故[F`lu ~] >= 1.2T=%.3f，\n" : "故[F`lu ~] < 1.2T=%.3f，\n", 1.2f * d.m_fT);
    r->InsertText("\t  施工阶段局压截面尺寸验算%s", Verdict(ok1));
    r->InsertText("2) 使用期砼抗压强度f`c~ = %.2f(N/mm^2~)\n", fc0);
    r->InsertText("   使用期局压承载力：\n");
    r->InsertText("\t\t[F`lu ~] = 1.35β`c~β`l~f`c~A`ln~\n");
    r->InsertText("\t\t      = 1.35×%.3f×%.3f×%.3f×%.f\n", bc, bl, fc0, aln);
    r->InsertText("\t\t      = %.3f(N)\n", f2);
    r->InsertText("\t\t      = %.3f(kN)\n", f2 * 0.001f);
    r->InsertText("   使用期最大锚杆力设计值Td = %.2f(kN)\n", d.m_fTd);
    r->InsertText(ok2 ? "故[F`lu ~] >= Td，\n" : "故[F`lu ~] < Td，\n");
    r->InsertText("\n故局压截面尺寸验算%s", Verdict(ok1 && ok2));
  }
  return ok1 && ok2 ? 1 : 0;
}

// Repeats the two-stage check with the share of the reinforcement mesh added to that of the
// concrete.
int CZM_JiSuan_MaoDun::YanSuan_Flu_PJ() {
  if (!m_pMaoDun) return 0;
  const CZM_MaoDun& d = *m_pMaoDun;
  CRTF* r = m_pRtf;
  // Filled by Get_RouV along with its return value; used only for the layout remark in the report.
  float ratio = 0;
  const float rv = d.Get_RouV(&ratio);
  const float bc = Get_btc(), bl = Get_btL(), aln = Get_Aln(), fc1 = Get_fc(1), fc0 = Get_fc(0);
  const float a = Get_afa(), bcor = Get_btcor(), fy = Get_fy();
  const bool plate = d.Get_Al() > kTol;
  // The bracket adds concrete and steel stresses before the area is applied. With bc = 1, bl = 2,
  // fc = 20, a = 1, rv = 0.01, bcor = 1.5 and fy = 300 it is 40 + 9 = 49; over 30000 mm^2 this
  // gives 0.9*49*30000 = 1323000 N.
  const float f1 = 0.9f * (bc * bl * fc1 + 2 * a * rv * bcor * fy) * aln;
  const float f2 = 0.9f * (bc * bl * fc0 + 2 * a * rv * bcor * fy) * aln;
  const bool ok1 = plate && f1 * 0.001f - 1.2f * d.m_fT > -kTol;
  const bool ok2 = plate && f2 * 0.001f - d.m_fTd > -kTol;
  if (r) {
    // The mesh counts as well laid out when the ratio is strictly between 0.5 and 2. This appears
    // in the report but does not affect the returned result.
    const bool mesh = ratio > 0.5f && ratio < 2.0f;
    r->SetCurLeftMargin(0);
    r->InsertText("3.局压截面配筋验算：\n");
    r->SetCurLeftMargin(4);
    r->InsertText("钢筋网布置合理性检查：\n");
    r->InsertText("钢筋网布置%s", mesh ? "\x01" "02合理\n" : "\x01" "06不合理\n");
    r->InsertText("局压承载力计算公式：\n");
    r->InsertText("[F`lu ~] = 0.9(β`c~β`l~f`c~+2αρ`v~β`cor~f`y~)A`ln~\n");
    r->InsertText("其中β`c~，β`L~，A`ln~，f`c~ 取值同上；\n");
    r->InsertText("其他α = %.2f，ρ`v~ = %.2f%%，β`cor~ = %.2f，f`y~ = %.2f(N/mm^2~)\n", a, rv * 100, bcor, fy);
    // Index 0 is construction and 1 is service, the order the loop prints them in; both arrays
    // must keep it.
    const float fcs[2] = {fc1, fc0}, fs[2] = {f1, f2};
    for (int stage = 0; stage < 2; ++stage) {
      r->InsertText(stage == 0 ? "1) 施工阶段验算\n" : "2) 使用期验算\n");
      r->InsertText(stage == 0 ? "   施工阶段局压承载力：\n" : "   使用期局压承载力：\n");
      r->InsertText("\t\t[F`lu ~] = 0.9(β`c~β`l~f`c~+2αρ`v~β`cor~f`y~)A`ln~\n");
      r->InsertText("\t\t      = 0.9×(%.3f×%.3f×%.3f＋2×%.2f×%.2f%%×%.2f×%.2f)×%.f\n", bc, bl, fcs[stage], a, rv * 100,
                    bcor, fy, aln);
      r->InsertText("\t\t      = %.3f(N)\n", fs[stage]);
      r->InsertText("\t\t      = %.3f(kN)\n", fs[stage] * 0.001f);
      if (stage == 0) {
        r->InsertText("   施工阶段张拉控制力T = %.2f(kN)\n", d.m_fT);
        r->InsertText(ok1 ? "故[F`lu ~] >= 1.2T=%.3f，\n" : "故[F`lu ~] < 1.2T=%.3f，\n", 1.2f * d.m_fT);
        r->InsertText("\t  施工阶段局压截面配筋验算%s", Verdict(ok1));
      } else {
        r->InsertText("   使用期最大锚杆力设计值Td = %.2f(kN)\n", d.m_fTd);
        r->InsertText(ok2 ? "故[F`lu ~] >= Td，\n" : "故[F`lu ~] < Td，\n");
      }
    }
    // The service stage prints no verdict of its own; this closing line covers both stages
    // together.
    r->InsertText("\n故局压截面配筋验算%s", Verdict(ok1 && ok2));
  }
  return ok1 && ok2 ? 1 : 0;
}
