// The civil-air-defence column: the areas of one force set by the cases its
// design covers; the rest is the ordinary column calculation.
#include <algorithm>
#include <cmath>

#include "calcore/ZhuJMJiSuan.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace {

// The threshold applies to forces as entered, before they are scaled for the design objects. A
// moment of 0.00005 counts as absent.
constexpr float kPresent = 0.0001f;
bool Present(float v) { return std::fabs(v) >= kPresent; }

// The shear designs of one design object, into r (mm2/m); the biaxial
// formula belongs to the 2002 edition here.
template <class T>
void Shear(T& o, const CZhuJMData& d, CZhuJMResult& r) {
  const bool both = std::fabs(d.m_fVx) > kPresent && std::fabs(d.m_fVy) > kPresent;
  if (both && d.m_fN > -kPresent && G_guifan == 2002) {
    // The two one-way designs run first because their areas are the inputs of the combined one.
    // The values stored in r are those the object holds after LaYaJian_xy.
    o.LaYaJian_x();
    const float x = o.Asv_x;
    o.LaYaJian_y();
    const float y = o.Asv_y;
    o.LaYaJian_xy(x, y);
    // The factor 1000 turns mm2 per mm into mm2 per metre: 0.8 becomes 800.
    r.m_fAsvX = o.Asv_x * 1000;
  } else {
    if (both && d.m_fN < -kPresent && G_guifan == 2002)
      tell_error(0, "双向受剪受拉构件，规范无双向受剪承载力公式;\n  此处按两个方向分别进行抗剪计算。");
    o.LaYaJian_x();
    r.m_fAsvX = o.Asv_x * 1000;
    o.LaYaJian_y();
  }
  r.m_fAsvY = o.Asv_y * 1000;
}

}  // namespace

// The entry points of this class bind the civil-defence data before the ordinary calculation runs,
// and answer -1000 when that fails.
int CZhuJMJiSuan_RF::JiSuan_MianJi() {
  if (!BindData()) return -1000;
  return CZhuJMJiSuan::JiSuan_MianJi();
}

int CZhuJMJiSuan_RF::JiSuan_MianJi_XuanJin() {
  if (!BindData()) return -1000;
  return CZhuJMJiSuan::JiSuan_MianJi_XuanJin();
}

int CZhuJMJiSuan_RF::JiSuan_XuanJin() {
  if (!BindData()) return -1000;
  return CZhuJMJiSuan::JiSuan_XuanJin();
}

// Returns 1 when designed, 0 when the data cannot be bound or the case is refused, and -10 when
// flags[2] is set after the bending design; the areas are filled in that last case too.
int CZhuJMJiSuan_RF::CalColumn(COLUMN_TYPE type, CZhuJMResult& r) {
  if (!BindData()) return 0;
  CZhuJMData_RF& d = *m_pDataRF;
  // One distance serves all four faces: the largest, cut to a whole number, so 35.5 and 42.7 give
  // 42.
  const int a = static_cast<int>(std::max({d.m_fasShang, d.m_fasXia, d.m_fasZuo, d.m_fasYou}));
  // Moments and shears go in as magnitudes, so their signs are lost to the design object. The
  // signs are used again below to decide which face receives which area. N is passed with its sign
  // reversed.
  const float Mx = std::fabs(d.m_fMx) * 1e6f, Vx = std::fabs(d.m_fVx) * 1e3f, My = std::fabs(d.m_fMy) * 1e6f,
              Vy = std::fabs(d.m_fVy) * 1e3f, N = -d.m_fN * 1e3f, l0 = d.m_fL0 * 1000;
  const float jiaMi = d.m_bJiaMi == 1 ? 1.0f : 0.5f;
  const bool both = Present(d.m_fMx) && Present(d.m_fMy);
  // Round sections are handled in the symmetric branch only, so the flag is forced. It is written
  // into the bound data and stays set after the call.
  if (d.m_nJMType == 2) d.m_bDuiCheng = 1;
  // Areas left from an earlier design must not pass for this one's.
  if (d.m_nJMType == 1 || (d.m_nJMType == 0 && both)) {
    tell_error(0, d.m_nJMType == 1 ? "人防柱计算不能用于工字形截面!" : "人防柱计算不能用于双向偏心受力构件!");
    return 0;
  }
  if (d.m_bDuiCheng) {
    PJ_COLUMN& pj = m_pjColumn;
    pj.m_fVarFactor = jiaMi;
    pj.Ini(d.m_nHNTDengJi, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, a, 0, d.m_bHntZheJian, d.m_bDuiCheng, 0, 0);
    if (d.m_nJMType == 2) {
      // m_fB is the diameter of a round section; the radius is passed, with no height.
      pj.set_value(Mx, Vx, My, Vy, N, d.m_fB / 2, 0, l0, type, d.m_bDiZhen, 2);
      pj.PianLaYa();
      r.m_fAsAll = pj.As_all;
      pj.LaYaJian_x();
      r.m_fAsvX = r.m_fAsvY = pj.Asv_x * 1000;
      r.m_vsWan = pj.m_vsWan;
      r.m_vsJian = pj.m_vsJianNiu;
      return 1;
    }
    d.m_bDanXiang = Present(d.m_fMx) || Present(d.m_fMy) || d.m_nZhuType == 4 ? 1 : 0;
    pj.set_value(Mx, Vx, My, Vy, N, d.m_fB, d.m_fH, l0, type, d.m_bDiZhen, 2);
    pj.PianLaYa();
    // Read before Shear goes on working with the same object.
    const int over = pj.flags[2];
    r.m_fAsShang = r.m_fAsXia = pj.As_x;
    r.m_fAsZuo = r.m_fAsYou = pj.As_y;
    r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
    Shear(pj, d, r);
    r.m_vsWan = pj.m_vsWan;
    r.m_vsJian = pj.m_vsJianNiu;
    return over ? -10 : 1;
  }
  PJ_COLUMN_FDC_RF& o = m_pjColumnRF;
  d.m_bDanXiang = Present(d.m_fMx) || Present(d.m_fMy) ? 1 : 0;
  o.m_fRouVXiShu = jiaMi;
  o.Ini(d.m_nHNTDengJi, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, a, 0.8f, d.m_bHntZheJian);
  o.set_value(Mx, Vx, My, Vy, N, d.m_fB, d.m_fH, l0, type, d.m_bDiZhen);
  o.PianLaYa();
  const int over = o.flags[2];
  const float TB = o.As_x, TB2 = o.m_fAsX1, LR = o.As_y, LR2 = o.m_fAsY1;
  if (!Present(d.m_fMx)) {
    r.m_fAsShang = TB, r.m_fAsXia = TB2;
    // The sign of the moment picks the face: with My = -50 the left face gets LR2 and the right
    // LR. The small margin sends a moment that is practically zero down the positive branch, so
    // when both moments are absent this block and the next store the same areas.
    const bool py = d.m_fMy >= -kPresent;
    r.m_fAsZuo = py ? LR : LR2, r.m_fAsYou = py ? LR2 : LR;
  }
  if (!Present(d.m_fMy)) {
    r.m_fAsZuo = LR, r.m_fAsYou = LR2;
    const bool px = d.m_fMx >= -kPresent;
    r.m_fAsShang = px ? TB : TB2, r.m_fAsXia = px ? TB2 : TB;
  }
  r.m_fAsAll = r.m_fAsShang + r.m_fAsXia + r.m_fAsZuo + r.m_fAsYou;
  Shear(o, d, r);
  r.m_vsWan = o.vsWan;
  r.m_vsJian = o.vsJian;
  return over ? -10 : 1;
}
