/*
 * Stores and checks the footing data and designs a replacement cushion below it. WriteResults
 * leads the checks in report order: the cushion's own bearing, the soil at its bottom, its plan
 * size, the layers below and the settlement, with the cost last if wanted. BuildCushionLayers cuts
 * the cushion into a copy of the soil layers, which the bearing and settlement steps work on.
 * BottomPressure and CheckUnderlyingLayers carry the net base pressure downwards. Footing, soil
 * and cost settings are reached through m_pItem, which must be set before the checks and
 * calculations run.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "grout/treat_item.h"
#include "treat_io.h"
#include "drawkit3d/exactprint.h"

namespace {
// Angles are kept in degrees throughout and turned into radians only here.
constexpr float kPi = 3.1415927f;
float TanDeg(float deg) { return std::tan(deg * kPi / 180.0f); }
void Verdict(FILE* fp, const char* text, bool ok) { VarnothScript_Text(fp, text, ok ? kSatisfiedColour : kFailedColour, 1.0f); }
}  // namespace

// ---- foundation ----------------------------------------------------------------

int CTreatFoundation::Read(FILE* fp) {
  // The fields have no names in the file, so their order and number must match Write exactly.
  // Returns 1 when the record is read, otherwise 0.
  return grout_io::Whole(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d,%f,%f,%f,%f", &m_nType, &m_fD, &m_fB, &m_fL, &m_fN, &m_fMx,
                         &m_fMy, &m_fP, &m_nPressureMode, &m_fLs, &m_nCount, &m_fGama, &m_fPmax, &m_fX0, &m_fY0)
             ? 1
             : 0;
}

int CTreatFoundation::Write(FILE* fp) const {
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%d,%f,%f,%f,%f\n", m_nType, m_fD, m_fB, m_fL, m_fN, m_fMx, m_fMy, m_fP,
                m_nPressureMode, m_fLs, m_nCount, m_fGama, m_fPmax, m_fX0, m_fY0);
  return 1;
}

int CTreatFoundation::WriteParams(FILE* fp) const {
  static const char* const kType[2] = {"条形基础", "矩形基础"};
  std::fprintf(fp, "\n\n[ 基础参数 ]\n\n");
  const char* type = (m_nType == 0 || m_nType == 1) ? kType[m_nType] : "";
  // printf measures a %s field in bytes, not characters, so the width for the Chinese name is
  // worked out separately.
  std::fprintf(fp, "    基础类型：\t\t%*s\n", StoredFieldWidth(10, type), type);
  std::fprintf(fp, "    基础埋深：\t\t%10.3f(m)\n", m_fD);
  // For an unknown footing type nothing beyond the depth is reported.
  if (m_nType != 0 && m_nType != 1) return 1;
  std::fprintf(fp, "    基础宽度：\t\t%10.3f(m)\n", m_fB);
  if (m_nType == 1) std::fprintf(fp, "    基础长度：\t\t%10.3f(m)\n", m_fL);
  std::fprintf(fp, "    基础覆土容重：\t%10.3f(kN/m3)\n", m_fGama);
  // In mode 1 the base pressures were entered directly, so they are listed in place of the loads
  // and the function ends here.
  if (m_nPressureMode == 1) {
    std::fprintf(fp, "    基底压力平均值：\t%10.1f(kPa)\n", m_fP);
    std::fprintf(fp, "    基底压力最大值：\t%10.1f(kPa)\n", m_fPmax);
    return 1;
  }
  // Loads within 0.001 of zero are left out of the listing.
  if (std::fabs(m_fN) > 0.001f) std::fprintf(fp, "    竖向荷载：\t\t%10.1f(kN)\n", m_fN);
  if (m_nType == 0) {
    if (std::fabs(m_fMx) > 0.001f) std::fprintf(fp, "    弯矩：    \t\t%10.1f(kN.m)\n", m_fMx);
  } else {
    if (std::fabs(m_fMx) > 0.001f) std::fprintf(fp, "    弯矩Mx：  \t\t%10.1f(kN.m)\n", m_fMx);
    if (std::fabs(m_fMy) > 0.001f) std::fprintf(fp, "    弯矩My：  \t\t%10.1f(kN.m)\n", m_fMy);
  }
  return 1;
}

// Reports the first fault found and returns -1, or 0 when there is none. The length is tested only
// for a rectangle, and the entered pressures or the axial load only in the mode that uses them. A
// mean pressure equal to the maximum is accepted.
int CTreatFoundation::Check() const {
  const char* fault = nullptr;
  if (m_fD < 0.001f) fault = "警告：基础埋深小于0.0!";
  else if (m_fB < 0.001f) fault = "警告：基础宽度小于0.0!";
  else if (m_nType == 1 && m_fL < 0.001f) fault = "警告：基础长度小于0.0!";
  else if (m_nPressureMode == 1 && m_fP < 0) fault = "警告：基底压力小于0.0!";
  else if (m_nPressureMode == 1 && m_fP > m_fPmax) fault = "警告：基底压力最大值必须大于基底压力!";
  else if (m_nPressureMode != 1 && m_fN < 0) fault = "警告：基础轴力小于0.0!";
  else if (m_fGama < 0) fault = "警告：基础和覆土的平均容重小于0.0!";
  if (!fault) return 0;
  tell_error1(201, "%s", fault);
  return -1;
}

// ---- cushion ---------------------------------------------------------------------

void CTreatCushion::InitAngleTable() { m_fAngles = {0.0f, 20.0f, 30.0f, 0.0f, 6.0f, 23.0f, 28.0f}; }

int CTreatCushion::Read(FILE* fp) {
  // The angle in use follows the seven angles of the table; files written
  // before it was kept leave the item's angle as it was.
  return grout_io::Whole(fp, "%d,%f,%f,%f,%f,%f,%f,%f", &m_nClass, &m_fEs, &m_fZ, &m_fB1, &m_fB2, &m_fL1, &m_fL2,
                         &m_fFak) &&
                 grout_io::Line(fp, 7, "%f,%f,%f,%f,%f,%f,%f,%f", &m_fAngles[0], &m_fAngles[1], &m_fAngles[2],
                                &m_fAngles[3], &m_fAngles[4], &m_fAngles[5], &m_fAngles[6], &m_fTheta) &&
                 grout_io::Whole(fp, "%f,%f,%f,%f", &m_fUnitCost, &m_fUnitTime, &m_fCostFactor, &m_fTimeFactor)
             ? 1
             : 0;
}

int CTreatCushion::Write(FILE* fp) const {
  // Three records in the order Read expects; the angle in use comes eighth, after the table.
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%f,%f\n", m_nClass, m_fEs, m_fZ, m_fB1, m_fB2, m_fL1, m_fL2, m_fFak);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", m_fAngles[0], m_fAngles[1], m_fAngles[2], m_fAngles[3], m_fAngles[4],
                m_fAngles[5], m_fAngles[6], m_fTheta);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fUnitCost, m_fUnitTime, m_fCostFactor, m_fTimeFactor);
  return 1;
}

// Spread angle for a cushion of thickness z, taken from the material class and the ratio of z to
// the shorter side of the footing. An unknown class gives 0, which means no spread.
float CTreatCushion::GetDiffusionAngle(float z) const {
  // Class 2 has a single angle, the last in the table, whatever the thickness.
  if (m_nClass == 2) return m_fAngles[6];
  if (m_nClass != 0 && m_nClass != 1) return 0.0f;
  const CTreatFoundation& f = m_pItem->m_Foundation;
  const float b = f.IsStrip() ? f.m_fB : std::min(f.m_fB, f.m_fL);
  const float r = b > 0 ? z / b : 0.0f;
  // Classes 0 and 1 own three entries each, starting at 0 and 3.
  const float* a = &m_fAngles[m_nClass * 3];
  // Below a ratio of 0.25 the first entry holds, above 0.5 the third, and between them the angle
  // is linear. With 0, 20 and 30 degrees, z = 0.75 and b = 2 give r = 0.375 and 20 + 10 * 0.125 /
  // 0.25 = 25 degrees. At exactly 0.25 the angle is already the second entry.
  if (r < 0.25f) return a[0];
  if (r > 0.5f) return a[2];
  return a[1] + (a[2] - a[1]) * (r - 0.25f) / 0.25f;
}

// Only the first fault is reported, and it returns -1. Lengths matter for rectangles alone. The
// angle has to stay below 90 degrees because its tangent, used for the spread, grows without bound
// there.
int CTreatCushion::Check() const {
  const bool rect = !m_pItem->m_Foundation.IsStrip();
  const char* fault = nullptr;
  if (m_fEs < 0.01f) fault = "错误：换填垫层的压缩模量小于0!";
  else if (m_fZ < 0.0001f) fault = "错误：换填垫层厚度小于0!";
  else if (m_fB1 < 0.01f) fault = "错误：换填垫层顶面宽度小于0!";
  else if (m_fB2 < 0.01f) fault = "错误：换填垫层底面宽度小于0!";
  else if (rect && m_fL1 < 0.01f) fault = "错误：换填垫层顶面长度小于0!";
  else if (rect && m_fL2 < 0.01f) fault = "错误：换填垫层底面长度小于0!";
  else if (m_fFak < -0.01f) fault = "错误：换填垫层的承载力小于0!";
  else if (m_fTheta < -0.00001f) fault = "错误：换填垫层的压力扩散角小于0度!";
  else if (m_fTheta > 89.99f) fault = "错误：换填垫层的压力扩散角大于等于90度!";
  if (fault) {
    tell_error1(201, "%s", fault);
    return -1;
  }
  // Cost data cannot stop the calculation: each negative value brings its own warning, and the
  // result is still 0.
  if (m_pItem->m_bCost) {
    if (m_fUnitCost < 0) tell_error1(101, "警告：换填垫层单位体积的费用小于等于0!");
    if (m_fUnitTime < 0) tell_error1(101, "警告：换填垫层单位体积的工时小于等于0!");
    if (m_fCostFactor < 0) tell_error1(101, "警告：换填垫层单位体积的费用系数小于等于0!");
    if (m_fTimeFactor < 0) tell_error1(101, "警告：换填垫层单位体积的工时系数小于等于0!");
  }
  return 0;
}

int CTreatCushion::WriteParams(FILE* fp) const {
  static const char* const kClass[3] = {"A", "B", "C"};
  std::fprintf(fp, "\n\n[ 换填垫层参数 ]\n\n");
  if (m_nClass >= 0 && m_nClass < 3) std::fprintf(fp, "    材料类型：\t\t         %s\n", kClass[m_nClass]);
  std::fprintf(fp, "    ***A类：中砂、粗砂、砾砂、圆砾、角砾、石屑、卵石、碎石、矿渣等\n");
  std::fprintf(fp, "    ***B类：粉质粘土、粉煤灰等\n");
  std::fprintf(fp, "    ***C类：灰土等\n");
  std::fprintf(fp, "    压缩模量：\t\t%10.3f(MPa)\n", m_fEs);
  std::fprintf(fp, "    承载力：  \t\t%10.3f(kPa)\n", m_fFak);
  // The dimensions are listed as input only when the target is 1; the material values and the
  // angle are listed for any target.
  if (m_pItem->m_nTarget == 1) {
    std::fprintf(fp, "    厚度：    \t\t%10.3f(m)\n", m_fZ);
    std::fprintf(fp, "    顶面宽度：\t\t%10.3f(m)\n", m_fB1);
    std::fprintf(fp, "    底面宽度：\t\t%10.3f(m)\n", m_fB2);
    if (!m_pItem->m_Foundation.IsStrip()) {
      std::fprintf(fp, "    顶面长度：\t\t%10.3f(m)\n", m_fL1);
      std::fprintf(fp, "    底面长度：\t\t%10.3f(m)\n", m_fL2);
    }
  }
  std::fprintf(fp, "    压力扩散角： \t\t%10.3f(°)\n", m_fTheta);
  return 1;
}

// Finds the calculation layers that hold the top and bottom of the cushion. The last argument
// differs so that a face on a layer boundary is counted with the soil inside the cushion.
// BuildCushionLayers treats a negative index as not found.
void CTreatCushion::GetReplacedLayerRange(int& top, int& bottom) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  const float D = m_pItem->m_Foundation.m_fD;
  top = S.Get_TuCeng_id(D, 0);
  bottom = S.Get_TuCeng_id(D + m_fZ, 1);
}

// Returns a copy of the soil, cut at the footing base and at the cushion bottom; the item's own
// layers stay as they are. A nonzero treated puts the cushion's modulus and bearing into the
// pieces between the cuts, while zero makes the same cuts in natural soil.
CTreatSoilLayers CTreatCushion::BuildCushionLayers(int treated) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  CTreatSoilLayers L = S;
  const float D = m_pItem->m_Foundation.m_fD, bottomDepth = D + m_fZ;
  int f = -1, l = -1;
  GetReplacedLayerRange(f, l);
  // The two cuts add at most two layers, so there must be room for them in the table. Without
  // room, or without a layer at either face, the copy goes back uncut.
  if (f < 0 || l < 0 || S.m_nCalcLayers + 2 > CTreatSoilLayers::kRecords) return L;
  float topF = 0, botF = 0, topL = 0, botL = 0;
  S.GetLayerDepths(f, topF, botF);
  S.GetLayerDepths(l, topL, botL);
  // The last layer reaches down past its entered bottom where the cushion does.
  if (l == S.m_nCalcLayers - 1) botL = std::max(botL, bottomDepth);
  if (f == S.m_nCalcLayers - 1) botF = std::max(botF, bottomDepth);
  int k = 0;
  for (int i = 0; i < f; ++i) L.m_CalcLayers[k++] = S.m_CalcLayers[i];
  CTreatSoilLayer part = S.m_CalcLayers[f];
  // The soil above the base keeps its own values. This piece has no thickness when the base lies
  // on the layer's top; RemoveThinLayers deals with it later.
  part.m_fThick = D - topF;
  L.m_CalcLayers[k++] = part;
  // Appends one piece of the cushion. Apart from thickness, moduli and bearing it keeps the values
  // of the soil it replaces, such as unit weight and correction coefficients.
  auto cushionPart = [&](const CTreatSoilLayer& from, float thick) {
    CTreatSoilLayer c = from;
    c.m_fThick = thick;
    if (treated) {
      c.m_fEs = c.m_fEsp = m_fEs;
      c.m_fFak = m_fFak;
    }
    L.m_CalcLayers[k++] = c;
  };
  // A cushion within one layer splits it in three: a 6 m layer from the surface, with D = 1 and a
  // 2 m cushion, becomes 1, 2 and 3 m.
  if (f == l) {
    cushionPart(S.m_CalcLayers[f], m_fZ);
    part = S.m_CalcLayers[f];
    part.m_fThick = botF - bottomDepth;
    L.m_CalcLayers[k++] = part;
  } else {
    // Across boundaries each layer gives its own piece. With layers of 2 and 4 m, D = 1 and a 2 m
    // cushion, the pieces are 1 m of soil, 1 m and 1 m of cushion, and 3 m of soil.
    cushionPart(S.m_CalcLayers[f], botF - D);
    for (int i = f + 1; i < l; ++i) cushionPart(S.m_CalcLayers[i], S.m_CalcLayers[i].m_fThick);
    cushionPart(S.m_CalcLayers[l], bottomDepth - topL);
    part = S.m_CalcLayers[l];
    part.m_fThick = botL - bottomDepth;
    L.m_CalcLayers[k++] = part;
  }
  for (int i = l + 1; i < S.m_nCalcLayers; ++i) L.m_CalcLayers[k++] = S.m_CalcLayers[i];
  // The new count has to be in place before the thin pieces are removed, or the layers just added
  // would not be covered.
  L.m_nCalcLayers = k;
  L.RemoveThinLayers();
  // A cushion through a layer boundary leaves the last soil reaching 50 m down.
  if (f < l && L.m_nCalcLayers > 0) L.m_CalcLayers[static_cast<size_t>(L.m_nCalcLayers - 1)].m_fThick = 50.0f;
  return L;
}

// Fills list with the layers below the footing base for the settlement calculation. With whole set
// they run to the end of the soil, otherwise to the compressed-zone depth.
void CTreatCushion::BuildSettlementLayers(settlement::soil_date_xy& list, int treated, int whole) const {
  CTreatItem& item = *m_pItem;
  const float D = item.m_Foundation.m_fD;
  settlement::soil_date_xy all, below;
  item.ToSettlementLayers(BuildCushionLayers(treated), all);
  // Depths run down from the surface but elevations run up, hence the minus sign: a base at 1 m is
  // at -1.
  all.get_soil_date_down(below, -D);
  if (whole) {
    list = below;
    return;
  }
  // This is a reference into the item, so a depth corrected below stays in force for later steps
  // of the run, until Calculate resets it.
  float& zc = item.m_fCalcCompressDepth;
  const float t = item.GetTreatmentDepth();
  if (zc - t < 0.001f) {
    // The message names both depths, so it has to come before the old one is overwritten.
    tell_error1(101, "警告：压缩层底深度太浅！由%.3f改为%.3f。", zc, t);
    zc = t;
  }
  // Elevation of the lower limit, measured from the top of the remaining soil: with that top at
  // -1, D = 1 and zc = 9 it is -9.
  float cut = below.dmbg - (zc - D);
  float z1 = 0, z2 = 0;
  below.Get_Z1_Z2(below.Layer_num - 1, z1, z2);
  // When the limit lies below the last layer, a message is given and the limit is set 0.1 mm above
  // that layer's bottom, so the cut still falls inside the soil.
  if (cut < z2) {
    tell_error(101, "输入的土层未达到规范要求的压缩层深度 !");
    cut = z2 + 0.0001f;
  }
  below.get_soil_date_up(list, cut);
}

// The treated layers are needed here: at the depth of the footing base they hold the cushion's
// bearing value rather than that of the soil it replaced.
float CTreatCushion::GetCushionBearing() const {
  const CTreatSoilLayers layers = BuildCushionLayers(1);
  return layers.GetCorrectedBearing(layers.m_fB0, m_pItem->m_Foundation.m_fD, 0);
}

// Spreads the net base pressure through the cushion at the angle in use, widening it by w in
// total. For a strip, pressure times width stays constant: with net = 100, B = 2, z = 1 and a
// tangent of 0.5, w is 1 and pz = 66.7. A rectangle with L = 4 also spreads lengthwise, giving
// 53.3.
float CTreatCushion::BottomPressure(float net) const {
  const CTreatFoundation& f = m_pItem->m_Foundation;
  const float w = 2.0f * m_fZ * TanDeg(m_fTheta);
  float pz = net * f.m_fB / (f.m_fB + w);
  if (!f.IsStrip()) pz *= f.m_fL / (f.m_fL + w);
  return pz;
}

// Follows the added pressure from the cushion bottom down through the soil. With fp it writes a
// table row for each layer; with both vectors it collects depth and pressure pairs, beginning with
// the base and the cushion bottom. Either output may be null.
void CTreatCushion::CheckUnderlyingLayers(FILE* fp, std::vector<float>* depth, std::vector<float>* pressure) const {
  const CTreatItem& item = *m_pItem;
  const CTreatFoundation& f = item.m_Foundation;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  const float D = f.m_fD, pc = S.GetSelfWeightStress(0.0f, D, 0);
  const bool rect = !f.IsStrip();
  // b1 and l1 are the sides of the loaded area. They start at its size under the cushion and grow
  // with every layer passed.
  float b1 = f.m_fB + 2.0f * m_fZ * TanDeg(m_fTheta), l1 = f.m_fL + 2.0f * m_fZ * TanDeg(m_fTheta);
  float pz = BottomPressure(pk - pc);
  if (depth && pressure) {
    depth->push_back(D);
    pressure->push_back(pk - pc);
    depth->push_back(D + m_fZ);
    pressure->push_back(pz);
  }
  if (fp) {
    std::fprintf(fp, "    土层号  深度   θ      pz       pcz    pz + pcz   fz    是否满足\n");
    std::fprintf(fp, "            (m)   (度)    (kPa)    (kPa)    (kPa)    (kPa)\n");
  }
  std::vector<float> angles(CTreatSoilLayers::kRecords, 0.0f);
  item.GetLayerValues(angles.data());
  const float start = D + m_fZ;
  const int first = S.Get_TuCeng_id(start, 0);
  // When no layer is found at the cushion bottom, first is negative and the loop does not run at
  // all.
  for (int i = std::max(first, 0); i < S.m_nCalcLayers && first >= 0; ++i) {
    float top = 0, bottom = 0;
    S.GetLayerDepths(i, top, bottom);
    if (bottom <= start) continue;
    // The layer that holds the cushion bottom counts only with its part below it: for a layer from
    // 2 to 6 m and a start at 3 m, h is 3.
    const float h = bottom - std::max(top, start);
    const float th = angles[i], w = 2.0f * h * TanDeg(th);
    // The pressure falls by the ratio of the old width to the new, so b1 and l1 may grow only
    // afterwards. With pz = 60, b1 = 3 and w = 1 the pressure becomes 45 and b1 becomes 4.
    pz = pz * b1 / (b1 + w);
    if (rect) pz *= l1 / (l1 + w);
    b1 += w;
    l1 += w;
    const float pcz = S.GetSelfWeightStress(0.0f, bottom, 0);
    const float fz = S.GetCorrectedBearing(S.m_fB0, bottom, 0);
    // The row shows the layer found at this depth, numbered from 1, which need not be layer i that
    // the pressure has just crossed.
    const int used = S.Get_TuCeng_id(bottom, 0);
    if (fp) {
      std::fprintf(fp, "    %4d %6.2f %6.1f %8.1f %8.1f %8.1f %8.1f", used + 1, bottom, th, pz, pcz, pz + pcz, fz);
      // Equal values pass, here and in the same comparison at the cushion bottom.
      Verdict(fp, pz + pcz > fz ? "     不满足！\n" : "     满足！\n", !(pz + pcz > fz));
    }
    if (depth && pressure) {
      depth->push_back(bottom);
      pressure->push_back(pz);
    }
  }
  if (fp) {
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    ***θ  -- 土层的应力扩散角\n");
    std::fprintf(fp, "    ***pz  -- 下卧层顶面处的附加应力值\n");
    std::fprintf(fp, "    ***pcz -- 下卧层顶面处土的自重压力值\n");
    std::fprintf(fp, "    ***fz  -- 下卧层顶面处经深度修正后的地基承载力特征值\n");
  }
}

// Writes the numbered sections of the results. Returns -1 without a file and 1 otherwise, even
// when checks fail, since the verdicts appear only in the text.
int CTreatCushion::WriteResults(FILE* fp) {
  if (!fp) return -1;
  CTreatItem& item = *m_pItem;
  const CTreatFoundation& f = item.m_Foundation;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const bool rect = !f.IsStrip();
  std::fprintf(fp, "\n\n1. 垫层承载力验算\n\n");
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  const float fz = GetCushionBearing(), pc = S.GetSelfWeightStress(0.0f, f.m_fD, 0);
  // A minimum pressure near zero or below means that part of the base may lift off. For a strip
  // the note also tells partial uplift from a base wholly in tension, by the sign of the maximum.
  if (pkmin < 0.01f) {
    const char* note = rect ? "    基础底面出现拉应力!\n"
                            : (pkmax > 0 ? "    基础底面出现拉应力!按基底应力重分布计算基底最大压力和基底最小压力：\n"
                                         : "    基础底面全部受拉，请检查交互的荷载是否正确或调整基础底面尺寸！\n");
    VarnothScript_Text(fp, note, kFailedColour, 1.0f);
  }
  std::fprintf(fp, "    基底平均压力pk：       \t\t%10.1f(kPa)\n", pk);
  std::fprintf(fp, "    基底最大压力pkmax：    \t\t%10.1f(kPa)\n", pkmax);
  if (f.m_nPressureMode != 1) std::fprintf(fp, "    基底最小压力pkmin：    \t\t%10.1f(kPa)\n", pkmin);
  std::fprintf(fp, "    基底自重压力pc：       \t\t%10.1f(kPa)\n", pc);
  std::fprintf(fp, "    垫层承载力特征值fz：   \t\t%10.1f(kPa)\n", fz);
  // The mean pressure must stay within fz and the maximum within 1.2 fz, and both are needed. With
  // fz = 150, a mean of 140 passes, but a maximum of 185 exceeds 180 and fails the cushion.
  const bool a = pk <= fz, b = pkmax <= 1.2f * fz;
  if (a && b) {
    Verdict(fp, "    pk <= fz, 满足！\n", true);
    Verdict(fp, "    pkmax <= 1.2*fz, 满足！\n", true);
    Verdict(fp, "    因此换土垫层承载力满足要求！\n", true);
  } else {
    Verdict(fp, a ? "    pk <= fz，满足！\n" : "    pk > fz，不满足！\n", a);
    Verdict(fp, b ? "    pkmax <= 1.2*fz，满足！\n" : "    pkmax > 1.2*fz，不满足！\n", b);
    Verdict(fp, "    因此换土垫层承载力不满足要求！\n", false);
  }

  std::fprintf(fp, "\n\n2. 换填垫层底面处承载力验算\n\n");
  // Only the pressure beyond the soil's own weight spreads. The weight of the soil down to the
  // cushion bottom is added back unspread as pcz.
  const float pz = BottomPressure(pk - pc), pcz = S.GetSelfWeightStress(0.0f, f.m_fD + m_fZ, 0);
  const float fzb = S.GetCorrectedBearing(S.m_fB0, f.m_fD + m_fZ, 0);
  std::fprintf(fp, "    垫层应力扩散角θ：          \t%10.1f(度)\n", m_fTheta);
  std::fprintf(fp, "    垫层底附加应力pz：          \t%10.1f(kPa)\n", pz);
  std::fprintf(fp, "    垫层底自重应力pcz：         \t%10.1f(kPa)\n", pcz);
  std::fprintf(fp, "    垫层底pz + pcz：            \t%10.1f(kPa)\n", pz + pcz);
  std::fprintf(fp, "    垫层底地基土承载力特征值fz：\t%10.1f(kPa)\n", fzb);
  const bool bottomOk = !(pz + pcz - fzb > 0);
  Verdict(fp, bottomOk ? "    pz + pcz <= fz,垫层底面地基土的承载力满足要求！\n" : "    pz + pcz > fz,垫层底面地基土的承载力不满足要求！\n",
          bottomOk);

  std::fprintf(fp, "\n\n3. 垫层尺寸验算\n\n");
  // Same widening as in BottomPressure, so the size tested below is the area over which the
  // pressure was spread.
  const float spread = 2.0f * m_fZ * TanDeg(m_fTheta);
  // The top must reach 0.3 m beyond the footing on each side, 0.6 in all. The small tolerance lets
  // an exact fit such as 2.6 over 2.0 pass despite float rounding.
  auto wideEnough = [](float top, float base) { return top - 0.6f >= base || std::fabs(top - 0.6f - base) <= 0.00001f; };
  const bool b1ok = wideEnough(m_fB1, f.m_fB);
  if (!rect) {
    std::fprintf(fp, "    按构造要求验算垫层顶面宽度：\n");
    std::fprintf(fp, "    基础底面宽度B： \t\t\t%10.3f(m)\n", f.m_fB);
    std::fprintf(fp, "    垫层顶面宽度B1：\t\t\t%10.3f(m)\n", m_fB1);
    Verdict(fp, b1ok ? "    (B1-B)/2>=300mm，满足构造要求：垫层顶面宽度超出基础底边宽度不小于300mm！\n"
                     : "    (B1-B)/2<300mm，不满足构造要求：垫层顶面宽度超出基础底边宽度不小于300mm！\n",
            b1ok);
    std::fprintf(fp, "\n    按应力扩散角验算垫层底面宽度：\n");
    std::fprintf(fp, "    垫层底面宽度B2: \t\t\t%10.3f(m)\n", m_fB2);
    std::fprintf(fp, "    基底压力传递到垫层底的分布宽度B+2ztgθ：%7.3f(m)\n", f.m_fB + spread);
    const bool ok = m_fB2 >= f.m_fB + spread;
    Verdict(fp, ok ? "    B2 >= B + 2ztgθ,垫层底面宽度满足要求！\n" : "    B2 < B + 2ztgθ,垫层底面宽度不满足要求！\n", ok);
  } else {
    std::fprintf(fp, "    按照构造要求验算垫层顶面宽度和长度:\n");
    std::fprintf(fp, "    基础底面宽度B：\t\t%10.3f(m)\n", f.m_fB);
    std::fprintf(fp, "    垫层顶面宽度B1：\t\t%10.3f(m)\n", m_fB1);
    Verdict(fp, b1ok ? "    (B1-B)/2>=300mm，满足构造要求：垫层顶面宽度超出基础底边宽度不小于300mm！\n"
                     : "    (B1-B)/2<300mm，不满足构造要求：垫层顶面宽度超出基础底边宽度不小于300mm！\n",
            b1ok);
    const bool l1ok = wideEnough(m_fL1, f.m_fL);
    std::fprintf(fp, "    基础底面长度L：\t\t%10.3f(m)\n", f.m_fL);
    std::fprintf(fp, "    垫层顶面长度L1：\t\t%10.3f(m)\n", m_fL1);
    Verdict(fp, l1ok ? "    (L1-L)/2>=300mm，满足构造要求：垫层顶面长度超出基础底边宽度不小于300mm！\n"
                     : "    (L1-L)/2<300mm，不满足构造要求：垫层顶面长度超出基础底边宽度不小于300mm！\n",
            l1ok);
    std::fprintf(fp, "\n    按应力扩散角验算垫层底面宽度和长度:\n");
    std::fprintf(fp, "    垫层底面宽度B2:         \t\t%10.3f(m)\n", m_fB2);
    std::fprintf(fp, "    基底压应力传递到垫层底面处的应力分布宽度B + 2ztgθ:\t\t %10.3f(m)\n", f.m_fB + spread);
    const bool b2ok = m_fB2 >= f.m_fB + spread;
    Verdict(fp, b2ok ? "    垫层底面宽度B2 >= B + 2ztgθ,垫层底面满足应力扩散要求！\n"
                     : "    垫层底面宽度B2 < B + 2ztgθ,垫层底面不满足应力扩散要求！\n",
            b2ok);
    std::fprintf(fp, "    垫层底面长度L2:         \t\t%10.3f(m)\n", m_fL2);
    std::fprintf(fp, "    基底压应力传递到垫层底面处的应力分布长度L + 2ztgθ:\t\t %10.3f(m)\n", f.m_fL + spread);
    const bool l2ok = m_fL2 >= f.m_fL + spread;
    Verdict(fp, l2ok ? "    垫层底面长度L2 >= L + 2ztgθ,垫层底面满足应力扩散要求！\n"
                     : "    垫层底面长度L2 < L + 2ztgθ,垫层底面不满足应力扩散要求！\n",
            l2ok);
  }

  std::fprintf(fp, "\n\n4. 下卧层承载力验算\n\n\n");
  // Only the table is wanted here, so no vectors are passed.
  CheckUnderlyingLayers(fp, nullptr, nullptr);
  std::fprintf(fp, "\n\n5. 沉降计算\n\n");
  item.WriteSettlement(fp, nullptr, nullptr, 1);
  // WriteCostAndDuration tests the same flag, but testing it here also keeps the heading out of
  // the book.
  if (item.m_bCost) {
    std::fprintf(fp, "\n\n\n6. 工程造价和工时计算\n\n");
    item.WriteCostAndDuration(fp);
  }
  return 1;
}
