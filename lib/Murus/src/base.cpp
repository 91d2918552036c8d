/*
 * Gives a retaining wall item its starting data and default answers, and does the work the wall
 * types share: key and passive pressure checks, surcharges on the slope line, sums of added
 * forces, and input checks. Most methods read and write the item's own members, so the standard,
 * wall type, environment and slope line steer nearly every result. YanChangQiangBei rewrites the
 * slope line in place, so anything read from that line afterwards sees the cut version. The
 * highway combinations are set aside and brought back by a pair of methods that depend on the
 * standard recorded at the last save.
 */
#include <cmath>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"
#include "murus/dtq_base.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;
// The position in this table is the load item number: kZuHeKinds runs parallel to it, and
// IsHeZaiLueGuo tests the same numbers. Moving an entry means changing all three.
const char* const kZuHeItems[9] = {"挡土墙结构重力", "填土重力",   "墙顶上的有效永久荷载", "墙顶与第二破裂面间有效荷载",
                                   "填土侧压力",     "车辆荷载引起的土侧压力", "计算水位的浮力", "计算水位的静水压力",
                                   "地震作用力"};
const int kZuHeKinds[9] = {0, 0, 0, 0, 0, 1, 0, 0, 4};
}  // namespace

// The body passes m_nBiaoZhun to Reset, so that member must already have its value when the body
// starts.
CDTQ_Base::CDTQ_Base() : m_DiZhen(0) {
  m_DiZhen.Reset(m_nBiaoZhun);
  m_DiZhen.SetD(0);
  m_nPoXianNum = 2;
  // The starting slope rises 2 over a run of 3, then runs level for 5, so it ends at (8, 2) from
  // its start.
  m_PoXian[0].m_fDx = 3.0f, m_PoXian[0].m_fDy = 2.0f;
  m_PoXian[1].m_fDx = 5.0f, m_PoXian[1].m_fDy = 0.0f;
  // Every slot is filled, not just the three in use, so raising m_nZuHeNum later exposes
  // combinations that already have names, items and factors of 1.
  for (int c = 0; c < kMaxZuHe; ++c) {
    CDTQ_HeZaiZuHe& z = m_ZuHe[c];
    z.m_nHeZaiNum = 9;
    z.m_fZuHeXiShu = 1.0f;
    z.m_strZuHeMing.Format("组合%d", c + 1);
    for (int i = 0; i < 9; ++i) {
      z.m_strHeZaiName[i] = kZuHeItems[i];
      z.m_aBiaoZhi[i] = kZuHeKinds[i];
      z.m_fFenXiang[i] = 1.0f;
      z.m_bCanYu[i] = 1;
    }
  }
  m_nZuHeNum = 3;
  for (int f = 0; f < kMaxWaiLi; ++f)
    for (int k = 0; k < CDTQ_WaiLi::kZuHe; ++k) m_WaiLi[f].m_strName[k].Format("附加集中力%d", f + 1);
  ClearResults();
  AddExcerpt("[土压力计算]", "基底压应力");
  AddExcerpt("各组合最不利结果", "地基平均承载力");
}

CDTQ_Base::~CDTQ_Base() = default;

// The char* overloads do nothing and report success; the item's data goes through the FILE*
// overloads.
int CDTQ_Base::LoadData(char*) { return 1; }
int CDTQ_Base::SaveData(char*) { return 1; }
int CDTQ_Base::SetFileName(CString name) { return CJsBaseData::SetFileName(name); }

// Under the highway standard the answer is 0 whatever the wall type; otherwise the type alone
// decides.
int CDTQ_Base::Is_HNT_GangJin() {
  if (m_nBiaoZhun == BZ_GONGLU) return 0;
  switch (m_nType) {
    case 4: case 5: case 6: case 7: case 8: case 9: case 12: case 20: case 21: return 1;
    default: return 0;
  }
}

// All three conditions must hold. The answer changes how YanChangQiangBei trims surcharges and
// whether Check_PoJiao tests anything at all.
int CDTQ_Base::IsDuoPoJuBuChaoZai() { return m_nBiaoZhun == BZ_SHUILI && m_nTuYaLiFangFa == 1 && m_bDuoPoJuBu == 1; }
int CDTQ_Base::IsJPDTQ() { return 0; }

// Default outline: a strip 0.1 wide and 10 deep. The return value is the number of points written,
// so x and y need room for at least that many; callers here pass arrays of 40.
int CDTQ_Base::GetQiangJiaoDian(float* x, float* y) {
  const float px[4] = {0, 0.1f, 0.1f, 0}, py[4] = {0, 0, -10, -10};
  for (int i = 0; i < 4; ++i) x[i] = px[i], y[i] = py[i];
  return 4;
}

// Gives the four corners of the key under the base. The result is a yes or no, not a point count,
// and on 0 the arrays are left untouched. With the toe at (0, -10), BT1 = 1, BT = 0.5 and HT =
// 0.8, the key spans x from 1 to 1.5 and y from -10 to -10.8.
int CDTQ_Base::GetQiangTuSun(float* x, float* y) {
  if (!m_bTuSun || !(m_nType == 1 || m_nType == 2 || m_nType == 5 || m_nType == 6)) return 0;
  // The toe point is the outline's; ask for it so it is never stale.
  float ox[40], oy[40];
  GetQiangJiaoDian(ox, oy);
  const float xt = m_fZhiX, yt = m_fZhiY;
  const float a = xt + m_fTuSun_BT1, b = a + m_fTuSun_BT;
  x[0] = b, y[0] = yt;
  x[1] = b, y[1] = yt - m_fTuSun_HT;
  x[2] = a, y[2] = yt - m_fTuSun_HT;
  x[3] = a, y[3] = yt;
  return 1;
}

// This is more than a query: it resets the foundation kind to 0, which also decides the foundation
// block WriteCommon stores.
int CDTQ_Base::GetJiChuJiaoDian(float, float, float, float, float*, float*) {
  m_nJiChuLeiXing = 0;
  return 0;
}

float CDTQ_Base::Get_H_Qiang() { return 2.0f; }

// Returns 1 when a load item does not apply, first by environment, then by wall type; a negative
// item counts as item 0. For type 3 in environment 0, items 6 to 8 fall to the first test and 1 to
// 3 to the last, leaving 0, 4 and 5.
int CDTQ_Base::IsHeZaiLueGuo(int item) {
  const int i = item < 0 ? 0 : item;
  const int e = m_nHuanJing, t = m_nType;
  if (e == 0 && (i == 6 || i == 7 || i == 8)) return 1;
  if (e == 1 && i == 8) return 1;
  if (e == 2 && (i == 6 || i == 7)) return 1;
  if ((t == 7 || t == 8 || t == 9) && (i <= 3 || i == 6 || i == 8)) return 1;
  if ((t == 1 || t == 4 || t == 10) && i == 1) return 1;
  if ((t == 2 || t == 5 || t == 6 || t == 12) && (i == 2 || i == 3)) return 1;
  if (t == 3 && (i == 1 || i == 2 || i == 3)) return 1;
  return 0;
}

int CDTQ_Base::Out_TiaoJian_FuJia(FILE*) { return 1; }
float CDTQ_Base::Get_X0Po(float) { return 0; }

// Rankine passive pressure in front of the wall over the depth h (kN/m), with cohesion;
// the wall friction angle is not used by this default.
namespace {
// Takes the friction angle in degrees. For 30 the tangent is that of 60 degrees, 1.732, and the
// coefficient is 3.
float KpRankine(float fai) {
  const float t = std::tan((fai / 2) * kPi / 180 + kPi / 4);
  return t * t;
}
}  // namespace

// With h = 2, gama = 18, fai = 30 and c = 10, the soil weight gives 0.5 * 18 * 4 * 3 = 108 and the
// cohesion 2 * 10 * 1.732 * 2 = 69.3, together about 177.3.
float CDTQ_Base::Get_Ep_QiangQian(float h, float gama, float fai, float c, float) {
  const float Kp = KpRankine(fai);
  return 0.5f * gama * h * h * Kp + 2 * c * std::sqrt(Kp) * h;
}

// The same resultant with the pressures at the top and the bottom of the depth (kPa).
float CDTQ_Base::Get_Ep_FenBu_QiangQian(float h, float gama, float fai, float c, float, float& p1, float& p2) {
  const float Kp = KpRankine(fai);
  // Only cohesion acts at the top. For h = 2, gama = 18, fai = 30 and c = 10, p1 is 34.6 and p2 is
  // 142.6; the trapezoid between them has the same area as the closed formula in Get_Ep_QiangQian.
  p1 = 2 * c * std::sqrt(Kp);
  p2 = gama * h * Kp + 2 * c * std::sqrt(Kp);
  return 0.5f * (p1 + p2) * h;
}

// The verdicts come back in okBT1 and okBT2 with a sentence for each; the return value is 1
// whether or not the dimensions pass.
int CDTQ_Base::Check_TuSunDim(int& okBT1, int& okBT2, CString& text1, CString& text2) {
  float ox[40], oy[40];
  GetQiangJiaoDian(ox, oy);
  float fai = 0;
  // The angle comes from the subgrade or, for kind 3, from the replacement fill. Any other kind
  // leaves it at 0, which sends the BT2 check into the branch without friction.
  if (m_nJiChuLeiXing == 0) fai = m_fDiJi_Fai;
  else if (m_nJiChuLeiXing == 3) fai = m_JcHuanTianTu.m_fFai;
  const float rad = fai * kPi / 180;
  const float HT = m_fTuSun_HT;
  // With HT = 0.5 and an angle of 30 degrees, BT1 must reach 0.5 * 1.732 = 0.866; need2 below
  // comes to the same figure at that angle.
  const float need1 = HT * std::tan(kPi / 4 + rad / 2);
  const float BT1 = m_fTuSun_BT1;
  // BT2 is what remains of the base behind the key: a base of 4 with BT1 = 1 and a key 0.5 wide
  // leaves 2.5.
  const float BT2 = (m_fZhongX - m_fZhiX) - BT1 - m_fTuSun_BT;
  // A dimension short of its bound by no more than 0.001 m passes.
  okBT1 = BT1 >= need1 - 0.001f ? 1 : 0;
  text1.Format(okBT1 ? "BT1=%5.3f(m) ≥ HTtan(45+0.5φ)=%5.3f(m)。满足要求！" : "BT1=%5.3f(m) ＜ HTtan(45+0.5φ)=%5.3f(m)。不满足要求！",
               BT1, need1);
  // This branch must return before need2 is computed, because need2 divides by this tangent.
  if (std::fabs(std::tan(rad)) < 1e-6f) {
    // Without friction the passive wedge in front of the key has no finite length.
    okBT2 = HT < 0.001f ? 1 : 0;
    text2.Format(okBT2 ? "BT2=%5.3f(m)，凸榫高度为0。满足要求！" : "BT2=%5.3f(m)：地基土内摩擦角为0，HTcotφ无限大。不满足要求！", BT2);
    return 1;
  }
  const float need2 = HT / std::tan(rad);
  okBT2 = BT2 >= need2 - 0.001f ? 1 : 0;
  text2.Format(okBT2 ? "BT2=%5.3f(m) ≥ HTcotφ=%5.3f(m)。满足要求！" : "BT2=%5.3f(m) ＜ HTcotφ=%5.3f(m)。不满足要求！", BT2,
               need2);
  return 1;
}

int CDTQ_Base::Get_JinDai_ZTWD(float*, float*, float*, float*) { return 0; }
float CDTQ_Base::Get_QiangTi_Gama(int submerged) { return submerged ? 14.5f : 24.5f; }

namespace {
// A null result means no code is known for that standard; both OutGuiFan overloads then write
// nothing and still return 1.
const char* DesignCode(int standard) {
  if (standard == 0 || standard == 1 || standard == 3) return "《混凝土结构设计规范》(GB 50010-2010)";
  if (standard == 2) return "《公路钢筋混凝土与预应力混凝土桥涵设计规范》(JTG D62-2004)";
  return nullptr;
}
}  // namespace

int CDTQ_Base::OutGuiFan(FILE* fp, int&) {
  const char* code = DesignCode(m_nBiaoZhun);
  if (fp && code) fprintf_stored(fp, "%s%s\n", "\n钢筋混凝土配筋计算依据：", code);
  return 1;
}

int CDTQ_Base::OutGuiFan(CRTF* rtf, int&) {
  const char* code = DesignCode(m_nBiaoZhun);
  if (rtf && code) rtf->InsertText("%s%s\n", "\n钢筋混凝土配筋计算依据：", code);
  return 1;
}

// Despite the name, the return value is not the answer. The call refreshes the flag in m_DiZhen
// from the current standard, so it has to be repeated after the standard changes.
int CDTQ_Base::IsGongLuKangZhen2013() {
  m_DiZhen.m_bGongLu2013 = m_nBiaoZhun == BZ_GONGLU ? 1 : 0;
  return 1;
}

// Wall types that accept added forces. For the others SumForces and MomentForces hand back zeros
// and return 0.
int CDTQ_Base::bCanFuJiaLi() const {
  switch (m_nType) {
    case 1: case 2: case 4: case 5: case 6: case 8: case 9: case 10: case 12: return 1;
    default: return 0;
  }
}

int CDTQ_Base::IsChaoZaiTanXingFa() const {
  return m_nBiaoZhun == BZ_TIELU && m_nTuYaLiFangFa == 0 && (m_nType == 5 || m_nType == 6 || m_nType == 7) &&
         m_nChaoZaiFangFa == 1;
}

int CDTQ_Base::HaveChaoZai() const {
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n; ++i)
    if (m_PoXian[i].m_nTuZhuNum > 0) return 1;
  return 0;
}

// Layer 0 takes over the four values of the plain fill; its other fields stay as they are.
int CDTQ_Base::SetFirstTuCeng() {
  m_TuCeng[0].m_fC = m_fTianTu_C;
  m_TuCeng[0].m_fFai = m_fTianTu_Fai;
  m_TuCeng[0].m_fGama = m_fTianTu_Gama;
  m_TuCeng[0].m_fGamaF = m_fTianTu_GamaF;
  return 1;
}

// Makes the stored data agree with the environment: 0 drops both water and earthquake, 1 only the
// earthquake, 2 only the water, and other values change nothing. Water is dropped by moving both
// levels 50 below the wall top, so the levels entered before are overwritten.
void CDTQ_Base::SetDiZhenShuiWei() {
  switch (m_nHuanJing) {
    case 0:
      m_fShuiWei_Nei = m_fShuiWei_Wai = m_fQiangDingBiaoGao - 50;
      m_nLieDu = 0;
      break;
    case 1: m_nLieDu = 0; break;
    case 2: m_fShuiWei_Nei = m_fShuiWei_Wai = m_fQiangDingBiaoGao - 50; break;
    default: break;
  }
}

// ---------------------------------------------------------------- slope

int CDTQ_Base::GetTuZhu_TieLu() {
  if (m_nBiaoZhun != BZ_TIELU) return 0;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < Clamp(m_PoXian[i].m_nTuZhuNum, 0, 10); ++j) m_PoXian[i].m_TuZhu[j].GetTuZhu_TieLu(m_fTianTu_Gama);
  return 1;
}

int CDTQ_Base::GetTuZhu_GongLu(float H) {
  if (m_nBiaoZhun != BZ_GONGLU) return 0;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    CPoMianXianDuan& s = m_PoXian[i];
    // The true length along the slope, not its horizontal run: a segment of 3 by 2 passes 3.606.
    const float len = std::sqrt(s.m_fDx * s.m_fDx + s.m_fDy * s.m_fDy);
    for (int j = 0; j < Clamp(s.m_nTuZhuNum, 0, 10); ++j) s.m_TuZhu[j].GetTuZhu_GongLu(H, len, m_fTianTu_Gama);
  }
  return 1;
}

// Gives the end of segment i measured from the start of the slope line; the offset from
// GetPoXianStart is not included. A bad index leaves x and y untouched, so callers must set them
// beforehand.
void CDTQ_Base::GetAbsCoord_Px(int i, float& x, float& y) const {
  if (i < 0 || i >= m_nPoXianNum || i >= kMaxPoXian) return;
  float sx = 0, sy = 0;
  for (int k = 0; k <= i; ++k) sx += m_PoXian[k].m_fDx, sy += m_PoXian[k].m_fDy;
  x = sx, y = sy;
}

void CDTQ_Base::GetPoXianStart(float& x, float& y) {
  if (m_bPoQiQiangBei) {
    x = Get_X0Po(m_fPoQiShenDu);
    y = -m_fPoQiShenDu;
  } else {
    x = -m_fPoQiShiJuLi;
    y = 0;
  }
}

// Extends the wall back from (x0, y0), with a in radians from the vertical, until it meets the
// slope line, then makes the slope start at that point. Returns the 1-based number of the segment
// hit, or 0. The cut is permanent, and xi and yi are written only on a hit. A caller that needs
// the uncut slope must keep a copy.
int CDTQ_Base::YanChangQiangBei(float x0, float y0, float a, float& xi, float& yi) {
  const float tol = 0.00001f;
  const float x1 = x0 + 1000 * std::sin(a), y1 = y0 + 1000 * std::cos(a);
  float sx, sy;
  GetPoXianStart(sx, sy);
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    CPoMianXianDuan& seg = m_PoXian[i];
    float ex = sx + seg.m_fDx, ey = sy + seg.m_fDy;
    // The last segment is stretched, keeping its direction, so that it runs 2 past the crossing.
    // With a length of 5 and a crossing at 4 it is scaled by 6 / 5; with a crossing at 2 it stays
    // as it is.
    if (i == n - 1) {
      float ix, iy;
      if (JH_GetInterPoint_Line(sx, sy, ex, ey, x0, y0, x1, y1, ix, iy, tol)) {
        const float dIS = std::hypot(ix - sx, iy - sy), dES = std::hypot(ex - sx, ey - sy);
        if (dIS + 2 > dES && dES > 0) {
          const float f = (dIS + 2) / dES;
          seg.m_fDx *= f, seg.m_fDy *= f;
          ex = sx + seg.m_fDx, ey = sy + seg.m_fDy;
        }
      }
    }
    float cx, cy;
    const int hit = JH_GetInterPoint_LineSection(sx, sy, ex, ey, x0, y0, x1, y1, cx, cy, tol);
    // A crossing on the end point is left to the next segment, since cutting here would leave a
    // first segment of no length.
    if (!hit || (std::fabs(cx - ex) < tol && std::fabs(cy - ey) < tol)) {
      sx = ex, sy = ey;
      continue;
    }
    xi = cx, yi = cy;
    const float cut = std::hypot(cx - sx, cy - sy);
    // Only the line and its surcharges move; each place keeps its own crowd load.
    auto moveLine = [](CPoMianXianDuan& to, const CPoMianXianDuan& from) {
      to.m_fDx = from.m_fDx, to.m_fDy = from.m_fDy;
      to.m_nTuZhuNum = from.m_nTuZhuNum;
      for (int j = 0; j < CPoMianXianDuan::kMaxTuZhu; ++j) to.m_TuZhu[j] = from.m_TuZhu[j];
    };
    CPoMianXianDuan first = seg;
    first.m_fDx = ex - cx;
    first.m_fDy = ey - cy;
    const bool loads = IsDuoPoJuBuChaoZai() != 0;
    for (int j = 0; j < Clamp(first.m_nTuZhuNum, 0, 10); ++j) {
      CHuanSuanTuZhu& t = first.m_TuZhu[j];
      // Distances run from the start of the segment, so each shrinks by the length cut off. A
      // strip at distance 1 with width 3 and a cut of 2 goes to -1, then becomes distance 0 with
      // width 2. With a cut of 5 no width is left. In the local load mode a type 1 load has no
      // width to trim and simply loses its force once it falls before the cut.
      t.m_fJuLi -= cut;
      if (loads && t.m_nLeiXing == 1) {
        if (t.m_fJuLi < 0) t.m_fJuLi = 0, t.m_fP = 0;
      } else {
        if (t.m_fJuLi < 0) t.m_fB0 += t.m_fJuLi, t.m_fJuLi = 0;
        if (t.m_fB0 < 0) {
          t.m_fB0 = 0;
          if (loads) t.m_fQ = 0;
        }
      }
    }
    moveLine(m_PoXian[0], first);
    // Ascending order matters: each segment moves to a lower or equal index, so no source is
    // overwritten before it has been copied.
    for (int k = i + 1; k < n; ++k) moveLine(m_PoXian[k - i], m_PoXian[k]);
    m_nPoXianNum = n - i;
    return i + 1;
  }
  return 0;
}

// ---------------------------------------------------------------- added forces

namespace {
// Says which added forces SumForces counts, judged by their passive mark.
enum class Pick { NotPassive, PassiveOnly, All };
}  // namespace

// X and Y are zeroed before anything else, so they are defined even on a 0 return. Forces applied
// below level h are skipped, and only the highway standard asks whether a force takes part in
// combination k. An out-of-range k uses the nearest valid combination.
static int SumForces(CDTQ_Base& m, int k, float& X, float& Y, float h, Pick pick, bool design) {
  X = Y = 0;
  if (!m.bCanFuJiaLi()) return 0;
  const int kk = Clamp(k, 0, CDTQ_WaiLi::kZuHe - 1);
  const bool highway = m.m_nBiaoZhun == BZ_GONGLU;
  for (int i = 0; i < Clamp(m.m_nWaiLiNum, 0, CDTQ_Base::kMaxWaiLi); ++i) {
    const CDTQ_WaiLi& f = m.m_WaiLi[i];
    if (f.m_fY < h) continue;
    if (highway && !f.m_bCanYu[kk]) continue;
    if (pick == Pick::NotPassive && f.m_bBeiDong) continue;
    if (pick == Pick::PassiveOnly && !f.m_bBeiDong) continue;
    float F = f.m_fP;
    // Design values take the factor of the combination. Otherwise a passive force under the
    // highway standard counts for 30 percent, so 100 enters as 30.
    if (design) F = f.m_fP * f.m_fFenXiang[kk];
    else if (pick != Pick::NotPassive && f.m_bBeiDong && highway) F = 0.3f * f.m_fP;
    const float a = f.m_fJiao * kPi / 180;
    // The sums use the opposite sign to the force's own angle: 100 at 0 degrees adds -100 to X.
    X -= F * std::cos(a);
    Y -= F * std::sin(a);
  }
  return 1;
}

// Selects and scales forces as SumForces does with Pick::All. Mo and Mr both collect magnitudes,
// so neither goes negative.
static int MomentForces(CDTQ_Base& m, int k, float x0, float y0, float& Mo, float& Mr, float h, bool design) {
  Mo = Mr = 0;
  if (!m.bCanFuJiaLi()) return 0;
  const int kk = Clamp(k, 0, CDTQ_WaiLi::kZuHe - 1);
  const bool highway = m.m_nBiaoZhun == BZ_GONGLU;
  for (int i = 0; i < Clamp(m.m_nWaiLiNum, 0, CDTQ_Base::kMaxWaiLi); ++i) {
    const CDTQ_WaiLi& f = m.m_WaiLi[i];
    if (f.m_fY < h) continue;
    if (highway && !f.m_bCanYu[kk]) continue;
    float F = design ? f.m_fP * f.m_fFenXiang[kk] : ((f.m_bBeiDong && highway) ? 0.3f * f.m_fP : f.m_fP);
    const float a = f.m_fJiao * kPi / 180;
    // Above the point a push toward the fill holds the wall; behind it a lift turns it over.
    const float m1 = (f.m_fY - y0) * F * std::cos(a);
    if (m1 > 0) Mr += m1;
    else Mo -= m1;
    const float m2 = (f.m_fX - x0) * F * std::sin(a);
    if (m2 > 0) Mo += m2;
    else Mr -= m2;
  }
  return 1;
}

// Get_FuJiaLi_XY and Get_Ep_XY split the forces by their passive mark, so their results add up to
// that of GetFuJiaLi_HuaYi.
int CDTQ_Base::Get_FuJiaLi_XY(int k, float& X, float& Y, float h) { return SumForces(*this, k, X, Y, h, Pick::NotPassive, false); }
int CDTQ_Base::Get_Ep_XY(int k, float& X, float& Y, float h) { return SumForces(*this, k, X, Y, h, Pick::PassiveOnly, false); }
int CDTQ_Base::GetFuJiaLi_HuaYi(int k, float& X, float& Y, float h) { return SumForces(*this, k, X, Y, h, Pick::All, false); }
int CDTQ_Base::GetFuJiaLi_HuaYi_SheJi(int k, float& X, float& Y, float h) {
  return SumForces(*this, k, X, Y, h, Pick::All, true);
}
int CDTQ_Base::GetFuJiaLi_QingFu(int k, float x0, float y0, float& Mo, float& Mr, float h) {
  return MomentForces(*this, k, x0, y0, Mo, Mr, h, false);
}
int CDTQ_Base::GetFuJiaLi_QingFu_SheJi(int k, float x0, float y0, float& Mo, float& Mr, float h) {
  return MomentForces(*this, k, x0, y0, Mo, Mr, h, true);
}

int CDTQ_Base::OutJSS_SYL(FILE* fp, float y) {
  if (!fp) return 0;
  if (!IsJinShui()) return 1;
  // Heads are measured from level y and stop at zero when the water lies below it. A level of 3
  // with y = -2 gives a head of 5 and prints 50 kPa.
  const float hf = std::fmax(0.0f, m_fShuiWei_Wai - y), hb = std::fmax(0.0f, m_fShuiWei_Nei - y);
  fprintf_stored(fp, "\n    [水压力计算] 地下水作用水头及压强(水头相对于嵌固段点)\n");
  fprintf_stored(fp, "            水头高(m)     桩底水压(kPa)\n");
  fprintf_stored(fp, "    墙面坡侧：%.3f        %.3f\n", hf, 10 * hf);
  fprintf_stored(fp, "    墙背坡侧：%.3f        %.3f\n\n", hb, 10 * hb);
  return 1;
}

// ---------------------------------------------------------------- highway combinations per item

int CDTQ_Base::Save_HZZH_GongLu() {
  // Leaving the highway standard: keep its combinations with the item.
  if (m_nBiaoZhun != BZ_GONGLU && m_nLastBiaoZhun == BZ_GONGLU) {
    m_bZuHe_GongLu = 1;
    m_nZuHeNum_GongLu = Clamp(m_nZuHeNum, 0, kMaxZuHe);
    for (int i = 0; i < kMaxZuHe; ++i) m_ZuHe_GongLu[i] = m_ZuHe[i];
  }
  // Updated on every save, so the copy above is made only at the first save after leaving the
  // highway standard. Later saves under the other standard leave the kept table alone.
  m_nLastBiaoZhun = m_nBiaoZhun;
  return 1;
}

int CDTQ_Base::Load_HZZH_GongLu() {
  // Back to the highway standard: the combinations kept for it return.
  if (m_nBiaoZhun == BZ_GONGLU && m_nLastBiaoZhun != BZ_GONGLU && m_bZuHe_GongLu) {
    // Needs m_nLastBiaoZhun and the kept table as read from the item, so LoadData calls this last.
    // The last standard is not changed here; the next save does that.
    m_nZuHeNum = Clamp(m_nZuHeNum_GongLu, 0, kMaxZuHe);
    for (int i = 0; i < kMaxZuHe; ++i) m_ZuHe[i] = m_ZuHe_GongLu[i];
  }
  return 1;
}

// ---------------------------------------------------------------- checks

int CDTQ_Base::Check_PoJiao() {
  if (!IsDuoPoJuBuChaoZai()) return 1;
  // The slope-line loads of the Rankine route need every segment flatter than the weakest fill.
  float faiMin = m_fTianTu_Fai;
  if (m_bFenCengTianTu) {
    faiMin = m_TuCeng[0].m_fFai;
    for (int i = 1; i < Clamp(m_nTuCengNum, 1, kMaxTuCeng); ++i) faiMin = std::fmin(faiMin, m_TuCeng[i].m_fFai);
  }
  const float eps = 1e-5f;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  for (int i = 0; i < n; ++i) {
    const CPoMianXianDuan& s = m_PoXian[i];
    const float len = std::sqrt(s.m_fDx * s.m_fDx + s.m_fDy * s.m_fDy);
    // A segment of no length has no direction and would divide by zero.
    if (len < eps) continue;
    float c = s.m_fDx / len;
    // Rounding can push the cosine just past 1, where acos gives no number.
    c = std::fmax(-1.0f, std::fmin(1.0f, c));
    const float ang = std::acos(c) * 180 / kPi;
    // A segment of 3 by 2 stands at 33.7 degrees and fails against a fill of 30. Because the angle
    // comes from the run alone, a falling segment is judged like a rising one.
    if (ang > faiMin + eps || ang < -eps) return 0;
  }
  return 1;
}

// 1 when the water levels cannot be handled (the message has been shown), else 0.
int CDTQ_Base::Check_ShuiWei() {
  if (m_nBiaoZhun != BZ_SHUILI || !IsJinShui()) return 0;
  const float w1 = m_fShuiWei_Nei - m_fQiangDingBiaoGao, w2 = m_fShuiWei_Wai - m_fQiangDingBiaoGao;
  if (w1 <= 0 && w2 <= 0) return 0;
  const int n = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  // Only a slope line that ends level, or has no segments, can be refused.
  if (n > 0 && std::fabs(m_PoXian[n - 1].m_fDy) >= 0.001f) return 0;
  float h = 0;
  for (int i = 0; i < n; ++i) h += m_PoXian[i].m_fDy;
  // h is the height of the slope's end above the wall top. A rise of 2 starting 0.5 down the wall
  // back gives 1.5, so water 1.8 above the top is refused and 1.2 passes.
  if (m_bPoQiQiangBei) h -= m_fPoQiShenDu;
  if ((w1 > 0 && w1 > h) || (w2 > 0 && w2 > h)) {
    AfxMessageBox("    目前不支持墙背侧或墙面侧水位既高于墙顶\n又高于所有坡线的情况，请重新交互水位。", MB_OK);
    return 1;
  }
  return 0;
}

// 1 when the slope line starts on the wall back below the upper wall of height h (the message has
// been shown), else 0.
int CDTQ_Base::Check_PoXian_StartPt(float h) {
  if (m_bPoQiQiangBei && h + 1e-5f < m_fPoQiShenDu) {
    AfxMessageBox("坡线起点必须在上墙范围内，请重新交互坡线起点。\n", MB_OK);
    return 1;
  }
  return 0;
}

// Commas separate fields and line breaks separate records in the data file, so a name holding
// either would shift all that follows. Slots beyond the counts in use are checked too. SaveData
// calls this before it writes anything.
int CDTQ_Base::CheckTexts() const {
  auto bad = [](const CString& s) { return !murus::io::IsStorableText(s); };
  for (int c = 0; c < kMaxZuHe; ++c) {
    const CDTQ_HeZaiZuHe* sets[2] = {&m_ZuHe[c], &m_ZuHe_GongLu[c]};
    for (const CDTQ_HeZaiZuHe* z : sets) {
      // The comma operator shows the message and then returns 0, whatever tell_error1 gives back.
      if (bad(z->m_strZuHeMing)) return tell_error1(201, "组合名称“%s”中不能含有逗号或换行。", z->m_strZuHeMing.GetString()), 0;
      for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i)
        if (bad(z->m_aLeiXing[i]) || bad(z->m_strHeZaiName[i]))
          return tell_error1(201, "荷载名称“%s”中不能含有逗号或换行。", z->m_strHeZaiName[i].GetString()), 0;
    }
  }
  for (int f = 0; f < kMaxWaiLi; ++f)
    for (int k = 0; k < CDTQ_WaiLi::kZuHe; ++k) {
      if (bad(m_WaiLi[f].m_strName[k]))
        return tell_error1(201, "附加力名称“%s”中不能含有逗号或换行。", m_WaiLi[f].m_strName[k].GetString()), 0;
      if (bad(m_WaiLiFenBu[f].m_strName[k]))
        return tell_error1(201, "附加力名称“%s”中不能含有逗号或换行。", m_WaiLiFenBu[f].m_strName[k].GetString()), 0;
    }
  return 1;
}
