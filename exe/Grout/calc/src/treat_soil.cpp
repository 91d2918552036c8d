/*
 * Keeps two soil tables, the layers as entered and the layers used for calculation, and answers
 * depth questions about them. Loading fills both from text rows, or copies the input rows into the
 * calculation table when the block stores none. The depth lookup is the base for the rest:
 * overburden stress, corrected bearing capacity and the water test all find their layer through
 * it, measuring depth downward from the top of the first calculation layer. The report lists the
 * input rows, while the checks and the layer removal work on the calculation rows.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "grout/treat_item.h"
#include "treat_io.h"

// Indexed directly by a layer's m_nType, which is stored in files as a number, so a name inserted
// in the middle would rename the layers of saved data.
const char* const G_strTuLeiXing[20] = {"杂填土", "素填土", "淤泥",   "淤泥质土", "粘性土",   "红粘土",  "粉土",
                                        "湿陷性黄土", "粉砂", "细砂", "中砂",     "粗砂",     "砾砂",    "圆砾",
                                        "角砾",   "卵石",   "碎石",   "强风化岩", "中风化岩", "微风化岩"};

// Both tables start with the same five example rows, and Esp starts equal to Es.
CTreatSoilLayers::CTreatSoilLayers() {
  struct Example {
    int type;
    float thick, gama, c, phi, es, fak;
  };
  const Example examples[5] = {{1, 1.2f, 18.0f, 0.88f, 22.5f, 1.5f, 80.0f},
                               {2, 1.86f, 17.74f, 0.88f, 22.5f, 1.8f, 75.0f},
                               {3, 2.3f, 16.95f, 0.88f, 16.0f, 2.2f, 82.0f},
                               {3, 7.0f, 17.23f, 0.88f, 21.0f, 4.0f, 160.0f},
                               {4, 10.0f, 17.66f, 0.98f, 11.5f, 8.0f, 200.0f}};
  for (int i = 0; i < 5; ++i) {
    for (auto* table : {&m_Layers, &m_CalcLayers}) {
      CTreatSoilLayer& l = (*table)[i];
      l.m_nType = examples[i].type;
      l.m_fThick = examples[i].thick;
      l.m_fGama = examples[i].gama;
      l.m_fC = examples[i].c;
      l.m_fPhi = examples[i].phi;
      l.m_fEs = l.m_fEsp = examples[i].es;
      l.m_fFak = examples[i].fak;
    }
  }
}

namespace {

// The field order must stay the same as in ReadLayer, since the rows carry no field names. Only
// calculation rows get the fourteenth value, the source.
void WriteLayer(FILE* fp, const CTreatSoilLayer& l, bool withSource) {
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", l.m_nType, l.m_fThick, l.m_fGama, l.m_fGamaSat, l.m_fC,
                l.m_fPhi, l.m_fEs, l.m_fQsi, l.m_fQp, l.m_fFak, l.m_fEsp, l.m_fEtaB, l.m_fEtaD);
  if (withSource) std::fprintf(fp, ",%d", l.m_nSource);
  std::fprintf(fp, "\n");
}

// False when the line is damaged. Input layers of older files end after fak
// (no Esp, ηb, ηd); calculation layers are whole, with their source.
bool ReadLayer(FILE* fp, CTreatSoilLayer& l, bool withSource) {
  // Takes the place of the source when an input row is read, so the one format serves both kinds
  // of row and l.m_nSource stays untouched.
  int ignored = 0;
  const bool ok = grout_io::Line(fp, withSource ? 14 : 10, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d", &l.m_nType,
                                 &l.m_fThick, &l.m_fGama, &l.m_fGamaSat, &l.m_fC, &l.m_fPhi, &l.m_fEs, &l.m_fQsi,
                                 &l.m_fQp, &l.m_fFak, &l.m_fEsp, &l.m_fEtaB, &l.m_fEtaD,
                                 withSource ? &l.m_nSource : &ignored);
  // An Esp of practically zero counts as not given and takes the value of Es.
  if (l.m_fEsp < 0.00001f) l.m_fEsp = l.m_fEs;
  return ok;
}

}  // namespace

int CTreatSoilLayers::SaveData(FILE* fp) {
  // The member itself is clamped, so the count in the header and the number of rows written below
  // agree.
  m_nCalcLayers = std::clamp(m_nCalcLayers, 1, kMaxCalc);
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%d,%d\n", m_nLayers, m_fWaterDepth, m_fCompressDepth, m_fPsiS, m_fGroundElev, 2,
                m_nCalcLayers);
  fprintf_exact(fp, "%d,%f,%f\n", m_nBearingFormula, m_fB0, m_fD0);
  for (int i = 0; i < m_nLayers; ++i) WriteLayer(fp, m_Layers[i], false);
  for (int i = 0; i < m_nCalcLayers; ++i) WriteLayer(fp, m_CalcLayers[i], true);
  return 1;
}

// Returns 0 at the first damaged line; what was read up to then stays in the members, so a failed
// load leaves the object partly changed.
int CTreatSoilLayers::LoadData(FILE* fp) {
  int version = 2;
  // Older blocks end the first line before the version and the count.
  if (!grout_io::Line(fp, 5, "%d,%f,%f,%f,%f,%d,%d", &m_nLayers, &m_fWaterDepth, &m_fCompressDepth, &m_fPsiS,
                      &m_fGroundElev, &version, &m_nCalcLayers))
    return 0;
  if (m_nCalcLayers == 0 && m_nLayers != 0) m_nCalcLayers = m_nLayers;
  if (!grout_io::Whole(fp, "%d,%f,%f", &m_nBearingFormula, &m_fB0, &m_fD0)) return 0;
  // Has to come before the limit on the calculation layers, which is built from it: a file that
  // claims 9 calculation layers for 4 input layers is cut to 5.
  m_nLayers = std::clamp(m_nLayers, 1, kMaxInput);
  // A count from the file only says how many lines follow: no more calculation
  // layers than one split of the input layers can make.
  m_nCalcLayers = std::clamp(m_nCalcLayers, 1, m_nLayers + 1);
  for (int i = 0; i < m_nLayers; ++i) {
    if (!ReadLayer(fp, m_Layers[i], false)) return 0;
    // Version 0 rows get fixed factors whatever was read: no width correction, and a depth
    // correction at factor 1.
    if (version == 0) {
      m_Layers[i].m_fEtaB = 0.0f;
      m_Layers[i].m_fEtaD = 1.0f;
    }
  }
  if (version == 2) {
    for (int i = 0; i < m_nCalcLayers; ++i)
      if (!ReadLayer(fp, m_CalcLayers[i], true)) return 0;
  } else {
    // Any version but 2 has no calculation rows of its own, so each input layer becomes one
    // calculation layer that names itself as source.
    m_nCalcLayers = m_nLayers;
    for (int i = 0; i < m_nLayers; ++i) {
      m_CalcLayers[i] = m_Layers[i];
      m_CalcLayers[i].m_nSource = i;
    }
  }
  return 1;
}

// Walks down the layers, adding up thickness until z falls inside one. On a boundary, upper picks
// the layer above and 0 the layer below: with layers of 1.2 and 1.86, z = 1.2 gives index 0 or 1.
// A depth more than 0.001 above the surface reports an error yet returns 0, the same value as the
// first layer; -1 comes back only when no rule matches.
int CTreatSoilLayers::Get_TuCeng_id(float z, int upper) const {
  if (z < -0.001f) {
    tell_error(301, "土层计算高度超过坡顶！");
    return 0;
  }
  float top = 0.0f;
  for (int i = 0; i < m_nCalcLayers; ++i) {
    const float bottom = top + m_CalcLayers[i].m_fThick;
    if (z > top && z < bottom) return i;
    if (std::fabs(z - top) < 0.00001f) return (upper && i >= 1) ? i - 1 : i;
    if (std::fabs(z - bottom) < 0.00001f) return (!upper && i + 1 < m_nCalcLayers) ? i + 1 : i;
    top = bottom;
  }
  // Here top is the total thickness, so anything deeper counts as part of the last layer.
  if (m_nCalcLayers > 0 && z > top) return m_nCalcLayers - 1;
  tell_error(301, "Error in Get_TuCeng_id");
  return -1;
}

// On a bad index top and bottom are left as the caller set them.
int CTreatSoilLayers::GetLayerDepths(int n, float& top, float& bottom) const {
  if (n < 0 || n >= m_nCalcLayers) {
    tell_error(301, "土层号越界！");
    return 0;
  }
  top = 0.0f;
  for (int i = 0; i < n; ++i) top += m_CalcLayers[i].m_fThick;
  bottom = top + m_CalcLayers[n].m_fThick;
  return 1;
}

// Adds thickness times unit weight from z1 to z2, split at the water table. With total nonzero the
// soil below water weighs its saturated weight, otherwise 10 less per metre. For one layer of 18
// natural and 20 saturated, water at 1 and a range of 0 to 3, that is 18 + 40 = 58 in total, or 38
// with the 20 of uplift taken off.
float CTreatSoilLayers::GetSelfWeightStress(float z1, float z2, int total) const {
  if (z2 <= z1) return 0.0f;
  const float w = m_fWaterDepth;
  // Sum of the parts of the layers between a and b, each weighing its weight(layer).
  auto sum = [&](float a, float b, auto weight) {
    if (b <= a) return 0.0f;
    // The start takes the layer below a boundary and the end the layer above it, so layers that
    // only touch the range stay out.
    const int i1 = Get_TuCeng_id(a, 0), i2 = Get_TuCeng_id(b, 1);
    if (i1 < 0 || i2 < 0) return 0.0f;
    float s = 0.0f;
    for (int i = i1; i <= i2; ++i) {
      float top = 0, bottom = 0;
      GetLayerDepths(i, top, bottom);
      if (i == m_nCalcLayers - 1) bottom = std::max(bottom, b);  // the last layer reaches down
      const float from = std::max(top, a), to = std::min(bottom, b);
      if (to > from) s += (to - from) * weight(m_CalcLayers[i]);
    }
    return s;
  };
  auto natural = [](const CTreatSoilLayer& l) { return l.m_fGama; };
  auto under = [total](const CTreatSoilLayer& l) { return total ? l.m_fGamaSat : l.m_fGamaSat - 10.0f; };
  auto saturated = [](const CTreatSoilLayer& l) { return l.m_fGamaSat; };
  if (z2 <= w) return sum(z1, z2, natural);
  if (w <= z1) return sum(z1, z2, under);
  float s = sum(z1, w, natural) + sum(w, z2, saturated);
  // The saturated sum above still holds the water, so the uplift over the wet height is removed
  // here in one step.
  if (!total) s -= 10.0f * (z2 - w);
  return s;
}

// Adds a width and a depth term to fak for the layer at depth d; upper decides which layer counts
// when d lies on a boundary. Any formula other than 0 yields 0, as does a failed lookup.
float CTreatSoilLayers::GetCorrectedBearing(float b, float d, int upper) const {
  if (m_nBearingFormula != 0) return 0.0f;
  const int k = Get_TuCeng_id(d, upper);
  if (k < 0) return 0.0f;
  const CTreatSoilLayer& l = m_CalcLayers[k];
  const float gama = d > m_fWaterDepth ? l.m_fGamaSat - 10.0f : l.m_fGama;
  // The mean weight above the base uses the real depth, so it must be taken before d is raised to
  // d0 below.
  const float gamaM = d > 0.0f ? GetSelfWeightStress(0.0f, d, 0) / d : 0.0f;
  // Width counts only between 3 and 6, and raising b and d to their base values keeps both
  // differences from going negative. With b0 = 3, a width of 2 adds nothing and a width of 8
  // counts as 6, a difference of 3.
  b = std::clamp(b, 3.0f, 6.0f);
  if (b < m_fB0) b = m_fB0;
  if (d < m_fD0) d = m_fD0;
  return l.m_fFak + l.m_fEtaB * gama * (b - m_fB0) + l.m_fEtaD * gamaM * (d - m_fD0);
}

int CTreatSoilLayers::DiffusionAngleTable(float es1, float es2, float& theta25, float& theta50) {
  static const float ratio[3] = {3.0f, 5.0f, 10.0f}, t25[3] = {6.0f, 10.0f, 20.0f}, t50[3] = {23.0f, 25.0f, 30.0f};
  // A zero modulus below is treated as the largest ratio in the table, which avoids the division.
  const float r = es2 != 0.0f ? es1 / es2 : ratio[2];
  if (r <= ratio[0]) {
    theta25 = t25[0];
    theta50 = t50[0];
  } else if (r >= ratio[2]) {
    theta25 = t25[2];
    theta50 = t50[2];
  } else {
    // Linear between the two neighbouring ratios: r = 4 gives f = 0.5, hence 8 and 24 degrees.
    const int i = r < ratio[1] ? 0 : 1;
    const float f = (r - ratio[i]) / (ratio[i + 1] - ratio[i]);
    theta25 = t25[i] + f * (t25[i + 1] - t25[i]);
    theta50 = t50[i] + f * (t50[i + 1] - t50[i]);
  }
  return 0;
}

// Below a z/b of 0.25 there is no spread at all; at 0.25 the angle jumps to t25 and then grows
// linearly to t50 at 0.5. With a modulus ratio of 3 and z/b = 0.375 it is 6 + 17 * 0.5 = 14.5. A
// width of zero or less also gives 0.
float CTreatSoilLayers::LookupDiffusionAngle(float z, float b, float es1, float es2) {
  float t25 = 0, t50 = 0;
  DiffusionAngleTable(es1, es2, t25, t50);
  const float r = b > 0.0f ? z / b : 0.0f;
  if (r < 0.25f) return 0.0f;
  if (r > 0.5f) return t50;
  return t25 + (t50 - t25) * (r - 0.25f) / 0.25f;
}

// Takes the spread from the foundation base down to the bottom of layer n. m_pItem must be set
// before the call, as it is used without a test.
float CTreatSoilLayers::GetDiffusionAngle(int n) const {
  float top = 0, bottom = 0;
  if (!GetLayerDepths(n, top, bottom)) return 0.0f;
  const CTreatFoundation& f = m_pItem->m_Foundation;
  // The last layer has none below it: the soil under it is taken as its own.
  const float es2 = n + 1 < m_nCalcLayers ? m_CalcLayers[n + 1].m_fEs : m_CalcLayers[n].m_fEs;
  return LookupDiffusionAngle(bottom - f.m_fD, f.m_fB, m_CalcLayers[n].m_fEs, es2);
}

int CTreatSoilLayers::IsAboveWater(int n) const {
  // Without this test a table below all layers would be looked up as lying in the last one, and
  // that layer would count as wet.
  if (m_fWaterDepth > GetTotalThickness()) return 1;
  // The layer that holds the table is not above it. A table exactly on a boundary belongs to the
  // layer below, so the layer resting on it still counts as dry.
  return n < Get_TuCeng_id(m_fWaterDepth, 0) ? 1 : 0;
}

int CTreatSoilLayers::IsInputLayerAboveWater(int n) const {
  // Only with two pile zones is the input table walked on its own; otherwise n is used as a
  // calculation layer index.
  if (!m_pItem || !m_pItem->HasTwoPileZones()) return IsAboveWater(n);
  if (m_fWaterDepth < -0.001f) {
    tell_error(301, "土层计算高度超过坡顶！");
    return 0;
  }
  float total = 0.0f;
  for (int i = 0; i < m_nLayers; ++i) total += m_Layers[i].m_fThick;
  if (m_fWaterDepth > total) return 1;
  float top = 0.0f;
  // A table just above the surface that no boundary rule catches holds no
  // layer, so no layer is above it; one at the last bottom is in the last layer.
  int holding = -1;
  for (int i = 0; i < m_nLayers; ++i) {
    const float bottom = top + m_Layers[i].m_fThick;
    // Only the top is compared with a tolerance, because each bottom is the next layer's top and
    // is caught on the next pass.
    if (std::fabs(m_fWaterDepth - top) < 0.00001f || (m_fWaterDepth > top && m_fWaterDepth < bottom)) {
      holding = i;
      break;
    }
    top = bottom;
  }
  if (holding < 0 && m_fWaterDepth > 0.0f) holding = m_nLayers - 1;
  return n < holding ? 1 : 0;
}

int CTreatSoilLayers::WriteReport(FILE* fp) const {
  std::fprintf(fp, "\n\n[ 土层参数 ]\n\n");
  std::fprintf(fp, "    土层层数：\t\t%10d\n", m_nCalcLayers);
  std::fprintf(fp, "    地下水埋深：\t\t%10.3f(m)\n", m_fWaterDepth);
  std::fprintf(fp, "    压缩层底深度(压缩层底到地面的距离)：\t\t%10.3f(m)\n", m_fCompressDepth);
  std::fprintf(fp, "    沉降经验系数：\t%10.3f\n", m_fPsiS);
  // A type outside the table prints as an empty name instead of reading past the array.
  auto name = [](int type) { return (type >= 0 && type < 20) ? G_strTuLeiXing[type] : ""; };
  // This branch leaves out ηb and ηd, which GetCorrectedBearing uses only for formula 0.
  if (m_nBearingFormula != 0) {
    std::fprintf(fp, "    地基承载力修正公式：       5.2.5\n");
    std::fprintf(fp, "\n    序号  土类型   土层厚   容重   饱和容重 粘聚力 内摩擦角 压缩模量 承载力\n");
    std::fprintf(fp, "                     (m)   (kN/m^3) (kN/m^3)  (kPa)   (度)     (MPa)  (kPa) \n");
    for (int i = 0; i < m_nLayers; ++i) {
      const CTreatSoilLayer& l = m_Layers[i];
      std::fprintf(fp, "    %2d %*s %6.3f %7.1f %7.1f %7.1f %7.1f %7.3f %7.3f\n", i + 1,
                   StoredFieldWidth(10, name(l.m_nType)), name(l.m_nType), l.m_fThick,
                   l.m_fGama, l.m_fGamaSat, l.m_fC, l.m_fPhi, l.m_fEs, l.m_fFak);
    }
    return 1;
  }
  std::fprintf(fp, "    地基承载力修正公式：");
  VarnothScript(fp, "InsertBmp=285");
  std::fprintf(fp, "    承载力修正基准深度d0：%10.3f(m)\n", m_fD0);
  std::fprintf(fp, "\n    序号   土类型  土层厚   容重   饱和容重  压缩模量   承载力   ηb     ηd\n");
  std::fprintf(fp, "\t\t\t(m)   (kN/m^3)   (kN/m^3)    (MPa)      (kPa)");
  std::fprintf(fp, "\n     ");
  for (int i = 0; i < m_nLayers; ++i) {
    const CTreatSoilLayer& l = m_Layers[i];
    std::fprintf(fp, "    %3d %*s %6.3f %7.1f ", i + 1, StoredFieldWidth(10, name(l.m_nType)), name(l.m_nType), l.m_fThick,
                 l.m_fGama);
    // A layer above the water shows dashes in place of its saturated weight.
    if (IsInputLayerAboveWater(i))
      std::fprintf(fp, "    --- %9.3f %7.1f %7.3f %7.3f\n", l.m_fEs, l.m_fFak, l.m_fEtaB, l.m_fEtaD);
    else
      std::fprintf(fp, "%7.1f %9.3f %7.1f %7.3f %7.3f\n", l.m_fGamaSat, l.m_fEs, l.m_fFak, l.m_fEtaB, l.m_fEtaD);
  }
  std::fprintf(fp, "\n");
  std::fprintf(fp, "    ***ηb -- 基础宽度地基承载力修正系数\n");
  std::fprintf(fp, "    ***ηd -- 基础深度地基承载力修正系数\n");
  return 1;
}

// Returns -1 at the first error, while the unit weight warnings leave the result at 0. The water
// depth is tested before the loop because IsAboveWater would otherwise raise the lookup's own
// error for the layers.
int CTreatSoilLayers::Check() const {
  if (m_nCalcLayers <= 0) {
    tell_error1(201, "错误：土层数量少于1！");
    return -1;
  }
  if (m_fWaterDepth < -0.001f) {
    tell_error1(201, "错误：地下水埋深小于0！");
    return -1;
  }
  if (m_fPsiS < 0.001f) {
    tell_error1(201, "错误：沉降计算经验系数应大于0！");
    return -1;
  }
  for (int i = 0; i < m_nCalcLayers; ++i)
    if (!IsAboveWater(i) && m_CalcLayers[i].m_fGamaSat < m_CalcLayers[i].m_fGama)
      tell_error1(1, "警告：土层%d的饱和重度小于天然重度！", i + 1);
  return 0;
}

// Later layers move up one place together with their source index, so that index still points at
// the same input layer. The input table is not touched.
int CTreatSoilLayers::RemoveLayer(int n) {
  if (n < 0 || n >= m_nCalcLayers) return -1;
  for (int i = n; i + 1 < m_nCalcLayers; ++i) m_CalcLayers[i] = m_CalcLayers[i + 1];
  --m_nCalcLayers;
  return 0;
}

// After a removal i stays put, since the next layer has moved into that place; stepping on would
// skip the second of two thin neighbours. If all layers are thin, none remain, which Check reports
// as an error.
int CTreatSoilLayers::RemoveThinLayers() {
  int removed = 0;
  for (int i = 0; i < m_nCalcLayers;) {
    if (m_CalcLayers[i].m_fThick < 0.0001f) {
      RemoveLayer(i);
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

// Sums the calculation layers, not the input ones, so it follows every removal.
float CTreatSoilLayers::GetTotalThickness() const {
  float t = 0.0f;
  for (int i = 0; i < m_nCalcLayers; ++i) t += m_CalcLayers[i].m_fThick;
  return t;
}
