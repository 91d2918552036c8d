/*
 * Carries what the pile methods share: their block in the item file, the pile grid, the bearing
 * and moduli of the composite ground, the input checks and the printed chapters. A method object
 * works on its owner through m_pItem, which supplies the base depth and the soil layers.
 * GetCompositeBearing is the central step: modulus factors, layer checks and results go through
 * it, so a derived class changes them together by overriding it. Derived moduli reach the
 * settlement through m_fEsp, which StoreCompositeModuli fills and BuildCompositeLayers reads. Some
 * derived bearings write members while they calculate, so a query can alter the object.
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
constexpr float kPi = 3.1415927f;
float TanDeg(float deg) { return std::tan(deg * kPi / 180.0f); }
// Prints a line in the satisfied or the failed colour. The text must already say which it is,
// since ok selects only the colour.
void Verdict(FILE* fp, const char* text, bool ok) { VarnothScript_Text(fp, text, ok ? kSatisfiedColour : kFailedColour, 1.0f); }
void Picture(FILE* fp, int number) {
  char text[32];
  std::snprintf(text, sizeof text, "InsertBmp=%d", number);
  VarnothScript(fp, text);
}
}  // namespace

// Indexed by m_nLayout. Layouts 0 and 2 are staggered and 1 is a plain grid, which is why the
// spacing code below keeps treating 1 apart from the other two.
const char* const G_strPileLayout[3] = {"等腰三角形", "矩形", "正三角形"};

CTreatMethod::CTreatMethod() {
  m_fTheta.fill(15.0f);
  m_fRaise.fill(1.1f);
}

// Depth of the pile tips below ground in metres: the piles start under the cushion, not at the
// footing. With a base at 1.5, a cushion of 0.3 and piles of 8 the tips lie at 9.8.
float CTreatMethod::TipDepth() const { return m_pItem->m_Foundation.m_fD + CushionThick() + m_fLength; }

// ---- file block ------------------------------------------------------------------

// 0 when a line lacks a value of its format: the file is damaged.
int CTreatMethod::Read(FILE* fp) {
  // Must start at 0: Line accepts a first line with seven values, and the mark then keeps this
  // value, which identifies the older layout.
  int mark = 0;
  // Files written before the mark hold seven values on the first line.
  if (!grout_io::Line(fp, 7, "%d,%d,%f,%f,%f,%f,%f,%d", &m_nLayout, &m_nDiameter, &m_fSpacing, &m_fRowSpacing, &m_fLength,
                      &m_fFpk, &m_fReserved, &mark))
    return 0;
  // A stored 0.9 becomes 1.8 here. Write puts 1 in the mark, so a block saved again is not doubled
  // a second time.
  if (mark == 0 && m_nLayout == 0) m_fSpacing *= 2.0f;  // older files held half the spacing of staggered rows
  // The lines must be read in the order Write prints them. On a failure the members from earlier
  // lines have already been replaced, so a refused object no longer holds its former values.
  if (!grout_io::Whole(fp, "%d,%d,%d,%f,%f,%d,%d", &m_nFormula, &m_nCushionThick, &m_nCushionExtend, &m_fStressRatio,
                       &m_fEsFactor, &m_nRowsOutX, &m_nRowsOutY) ||
      !grout_io::Whole(fp, "%f,%f,%f,%f,%f,%f,%f", &m_fK1, &m_fLambda1, &m_fLambda2, &m_fPileCost, &m_fPileHours,
                       &m_fPileCostFactor, &m_fPileHoursFactor) ||
      !grout_io::Whole(fp, "%f,%f,%f,%f", &m_fCushionCost, &m_fCushionHours, &m_fCushionCostFactor, &m_fCushionHoursFactor))
    return 0;
  // The number of angle and raise lines is not stored in this block; it comes from the soil
  // layers. They must therefore be in place before Read is called, with the same count as when the
  // block was written, or the lines that follow are misread.
  const int n = std::clamp(m_pItem->m_SoilLayers.m_nCalcLayers, 0, kLayers);
  for (int i = 0; i < n; ++i)
    if (!grout_io::Whole(fp, "%f", &m_fTheta[i])) return 0;
  for (int i = 0; i < n; ++i)
    if (!grout_io::Whole(fp, "%f", &m_fRaise[i])) return 0;
  return 1;
}

// Mirrors Read line for line; a value added here needs its place in Read as well, and derived
// classes append their own lines after these.
int CTreatMethod::Write(FILE* fp) const {
  // The closing 1 is the mark that tells Read the spacing is held in full and must not be doubled.
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%d\n", m_nLayout, m_nDiameter, m_fSpacing, m_fRowSpacing, m_fLength, m_fFpk, m_fReserved,
                1);
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%d,%d\n", m_nFormula, m_nCushionThick, m_nCushionExtend, m_fStressRatio, m_fEsFactor,
                m_nRowsOutX, m_nRowsOutY);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f\n", m_fK1, m_fLambda1, m_fLambda2, m_fPileCost, m_fPileHours, m_fPileCostFactor,
                m_fPileHoursFactor);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fCushionCost, m_fCushionHours, m_fCushionCostFactor, m_fCushionHoursFactor);
  // The clamp matches the one in Read, so both sides agree on the number of lines and stay within
  // the kLayers entries of the two arrays.
  const int n = std::clamp(m_pItem->m_SoilLayers.m_nCalcLayers, 0, kLayers);
  for (int i = 0; i < n; ++i) fprintf_exact(fp, "%f\n", m_fTheta[i]);
  for (int i = 0; i < n; ++i) fprintf_exact(fp, "%f\n", m_fRaise[i]);
  return 1;
}

// ---- layout ----------------------------------------------------------------------

float CTreatMethod::GetReplacementRatio() const {
  const float D = Diameter();
  const float ap = kPi * D * D / 4.0f;
  // Ground area belonging to one pile. Only layout 2 derives the row distance from the spacing, as
  // 0.866 of it; the others use the entered one. A pile of 0.5 m has 0.196 m2, so on a grid of 1.5
  // by 1.5 the ratio is 0.196 / 2.25 = 0.087. An area of zero gives ratio 0 instead of a division
  // by zero.
  const float ae = m_nLayout == 2 ? m_fSpacing * (0.866f * m_fSpacing) : m_fSpacing * m_fRowSpacing;
  return ae > 0.0f ? ap / ae : 0.0f;
}

// Inverse of GetReplacementRatio: finds the spacing that yields ratio m for the current diameter.
// A ratio of zero or less returns 0; a tiny positive one is reported too, but the spacing is still
// worked out.
float CTreatMethod::SpacingFromRatio(float m) const {
  if (m < 1e-6f) {
    tell_error(301, "错误：计算桩间距时桩土置换率小于等于0!");
    JS_ERROR_CODE = 0;
    if (m <= 0.0f) return 0.0f;
  }
  const float D = Diameter();
  const float ae = (kPi * (D / 2.0f) * (D / 2.0f)) / m;
  // For staggered piles the area is s * 0.866 * s, so s is the root of ae / 0.866, and 1.07457 is
  // the root of 1 / 0.866. With D 0.5 and m 0.1, ae is 1.963 and s is 1.506; rows 1.304 apart give
  // the same 1.963 back.
  if (m_nLayout == 0 || m_nLayout == 2) return 1.07457f * std::sqrt(ae);
  if (m_nLayout == 1) return std::sqrt(ae);
  return 0.0f;
}

// Staggered layouts get rows at 0.866 of the spacing, a square grid gets equal distances. Layout 0
// is thus proposed as equilateral too, although its row spacing can be entered freely.
void CTreatMethod::SpacingFromLayout(float m, float& h, float& v) const {
  const float s = SpacingFromRatio(m);
  h = s;
  v = (m_nLayout == 0 || m_nLayout == 2) ? 0.866f * s : s;
}

// Returns the proposal as text for display; the layout members change only when store is set. A
// ratio that SpacingFromRatio refuses gives spacings of 0, which store would also write.
CString CTreatMethod::WriteSpacing(float m, int store) {
  float h = 0, v = 0;
  SpacingFromLayout(m, h, v);
  if (store) {
    m_fSpacing = h;
    m_fRowSpacing = v;
  }
  CString text;
  text.Format("水平间距：\t\t%6.3f(m)\n竖直间距：\t\t%6.3f(m)\n", h, v);
  return text;
}

// Steps of the drawing grid, not pile distances. In staggered layouts a column falls at every half
// spacing and only every second grid position carries a pile, so a spacing of 1.6 gives cx 0.8.
int CTreatMethod::GetDrawSteps(float& cx, float& cy) const {
  cx = m_nLayout == 1 ? m_fSpacing : m_fSpacing / 2.0f;
  cy = m_nLayout == 2 ? 0.866f * m_fSpacing : m_fRowSpacing;
  return 1;
}

// Counts the piles under the footing plus the extra rows outside it. For a strip the count covers
// stripLength metres; a rectangular footing uses its own length and ignores that argument. cols
// and rows are filled only when both pointers are given, and they count grid lines, not piles.
float CTreatMethod::GetPileCount(int* cols, int* rows, float stripLength) const {
  const CTreatFoundation& f = m_pItem->m_Foundation;
  float cx = 0, cy = 0;
  GetDrawSteps(cx, cy);
  // Whole steps fitting into the width, plus one for the line that closes the last step, plus the
  // outside columns on both sides. A width of 2 with steps of 0.8 and one outside column gives 2 +
  // 1 + 2 = 5.
  const int c = (cx > 0 ? static_cast<int>(f.m_fB / cx) : 0) + 1 + 2 * m_nRowsOutX;
  const float along = f.IsStrip() ? stripLength : f.m_fL;
  const int r = (cy > 0 ? static_cast<int>(along / cy) : 0) + 1 + 2 * m_nRowsOutY;
  if (cols && rows) {
    *cols = c;
    *rows = r;
  }
  // Negative outside rows draw only a warning in Check, so a count can fall to zero or below; no
  // piles are then reported.
  if (c <= 0 || r <= 0) return 0.0f;
  const long total = static_cast<long>(c) * r;
  if (m_nLayout == 1) return static_cast<float>(total);
  // Staggered rows: a pile stands at every grid position whose column and row
  // numbers add up to an even number.
  return static_cast<float>((total + 1) / 2);
}

// Plan size of the cushion: the distance between the outermost pile centres, one diameter to reach
// the pile edges, and the overhang on both sides. Square steps of 1.0 with 3 columns, D 0.5 and an
// overhang of 200 mm give 2.0 + 0.5 + 0.4 = 2.9 m. The length of a strip is taken for one metre of
// it.
void CTreatMethod::GetCushionPlanSize(float& width, float& length) const {
  const float a = m_nCushionExtend / 1000.0f;
  const float cx = m_nLayout == 1 ? m_fSpacing : m_fSpacing / 2.0f;
  const float cy = m_nLayout == 2 ? 2.0f * cx * 0.866f : m_fRowSpacing;
  int cols = 0, rows = 0;
  GetPileCount(&cols, &rows, 1.0f);
  width = cx * (cols - 1) + 2.0f * a + Diameter();
  length = 2.0f * a + (rows - 1) * cy + Diameter();
}

// ---- bearing ---------------------------------------------------------------------

void CTreatMethod::GetTreatedLayerRange(int& top, int& bottom) const {
  // The second argument settles a depth that lies on a layer boundary: 0 takes the layer below it,
  // 1 the one above. A base or a tip on a boundary therefore does not draw in a layer the piles
  // never enter. Either index is negative when no layer is found, so callers test or clamp both.
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  top = S.Get_TuCeng_id(m_pItem->m_Foundation.m_fD, 0);
  bottom = S.Get_TuCeng_id(TipDepth(), 1);
}

// Bearing of the soil between the piles at depth z, with upper choosing the side at a layer
// boundary. Returns 0 when no layer holds z.
float CTreatMethod::GetSoilBearing(float z, int upper) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  const int k = S.Get_TuCeng_id(z, upper);
  if (k < 0) return 0.0f;
  const float fak = S.m_CalcLayers[k].m_fFak;
  const float d = m_pItem->m_Foundation.m_fD, t = TipDepth();
  // The raise factor belongs to the ground between base and tips. At those two depths the side
  // decides: just above the base and just below the tips the soil is untreated and keeps its own
  // fak.
  bool raised = d <= z && z <= t;
  if (std::fabs(z - d) < 0.0001f && upper == 1) raised = false;
  if (std::fabs(z - t) < 0.0001f && upper == 0) raised = false;
  return raised ? fak * m_fRaise[k] : fak;
}

// The same bearing by layer instead of by depth: a layer the piles reach counts as raised as a
// whole, even where they end partway through it.
float CTreatMethod::GetLayerSoilBearing(int layer) const {
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  const float fak = m_pItem->m_SoilLayers.m_CalcLayers[layer].m_fFak;
  return (layer >= top && layer <= bottom) ? fak * m_fRaise[layer] : fak;
}

float CTreatMethod::FormulaBearing(float fsk) const {
  const float m = GetReplacementRatio();
  // Formula 0 takes the pile's own bearing m_fFpk, the other takes the pile as m_fStressRatio
  // times the soil. With m 0.1, fsk 100 and all factors 1, an m_fFpk of 2000 gives 200 + 90 = 290,
  // and a stress ratio of 3 gives 100 * (0.3 + 0.9) = 120.
  if (m_nFormula == 0) return m_fK1 * m_fLambda1 * m * m_fFpk + m_fLambda2 * (1.0f - m) * fsk;
  return fsk * (m_fK1 * m_fLambda1 * m * m_fStressRatio + m_fLambda2 * (1.0f - m));
}

float CTreatMethod::GetCompositeBearing(float z, int upper) { return FormulaBearing(GetSoilBearing(z, upper)); }

// Adds the depth correction to the composite bearing: the mean unit weight above z times the depth
// beyond m_fD0. At z 2.0 with m_fD0 0.5 and a self-weight stress of 36 the mean weight is 18,
// which adds 27 kPa. At or above m_fD0 nothing is added.
float CTreatMethod::GetCorrectedCompositeBearing(float z, int upper) {
  float fz = GetCompositeBearing(z, upper);
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  if (z > S.m_fD0) fz += (z - S.m_fD0) * S.GetSelfWeightStress(0.0f, z, 0) / z;
  return fz;
}

// The factor by which treatment raises a layer's modulus: composite bearing over the layer's own
// fak, for instance 180 / 120 = 1.5. A negative layer number or a fak near zero is reported and
// answered with 0.5, so the caller goes on with a usable number.
float CTreatMethod::GetModulusFactor(int layer) {
  if (layer < 0) {
    tell_error(301, "错误：计算复合地基的压缩系数时土层号0!");
    return 0.5f;
  }
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  layer = std::min(layer, S.m_nCalcLayers - 1);
  float top = 0, bottom = 0;
  S.GetLayerDepths(layer, top, bottom);
  const float d = m_pItem->m_Foundation.m_fD;
  // In the layer that holds the base the bearing is taken at the base, since the ground above it
  // is not treated; in a layer further down it is taken at the layer's top.
  const float depth = (bottom > d && top < d) ? d : top;
  const float fak = S.m_CalcLayers[layer].m_fFak;
  if (fak < 1e-6f) {
    tell_error(301, "错误：计算复合地基的压缩系数时土层的强度<=0!");
    return 0.5f;
  }
  return GetCompositeBearing(depth, 0) / fak;
}

// ---- per-layer tables --------------------------------------------------------------

void CTreatMethod::GetNaturalAngles(float* values) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  for (int i = 0; i < S.m_nCalcLayers; ++i) values[i] = S.GetDiffusionAngle(i);
}

void CTreatMethod::GetSoilBearings(float* values) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  for (int i = 0; i < S.m_nCalcLayers; ++i) values[i] = GetLayerSoilBearing(i);
}

void CTreatMethod::GetCompositeModuli(float* values) {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  // Untreated layers keep their natural modulus, and so does the whole table when the early return
  // below finds no treated range.
  for (int i = 0; i < S.m_nCalcLayers; ++i) values[i] = S.m_CalcLayers[i].m_fEs;
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  if (top < 0 || bottom < top) return;
  const bool multi = m_pItem->MethodObject(11) == this;
  // The factor of the topmost treated layer serves the whole treated depth. Only the object for
  // method 11 asks layer by layer, because its short piles may end before its long ones.
  const float zeta = GetModulusFactor(top);
  for (int i = top; i <= bottom; ++i) {
    float fspk = 0;
    const float z = multi ? GetLayerModulusFactor(i, top, fspk) : zeta;
    values[i] = S.m_CalcLayers[i].m_fEs * z;
  }
}

CTreatItem::CompositeModuli CTreatItem::DeriveCompositeModuli() const {
  CompositeModuli out;
  if (!GetMethod()) return out;
  // The bearing behind zeta leaves its intermediate values in the method
  // object, which the item file stores: they are worked out on a copy, so
  // that looking at the moduli changes nothing of the item.
  const CTreatItem scratch(*this);
  // The method object must come from the copy: asking this item's own object would write the
  // intermediate values into the data that gets saved.
  CTreatMethod* m = scratch.GetMethod();
  out.values.assign(CTreatSoilLayers::kRecords, 0.0f);
  m->GetCompositeModuli(out.values.data());
  m->GetTreatedLayerRange(out.top, out.bottom);
  out.top = std::max(out.top, 0);
  // Limits the range to existing layers. A bottom below the top means there is nothing to compare,
  // and HoldsCompositeModuli then answers false.
  out.bottom = std::min(out.bottom, scratch.m_SoilLayers.m_nCalcLayers - 1);
  return out;
}

// Tells whether the layers already hold the derived moduli. A range reaching past the present
// layers answers false, so a result derived from a longer layer table is not accepted.
bool CTreatItem::HoldsCompositeModuli(const CompositeModuli& m) const {
  if (m.bottom < m.top) return false;
  for (int i = m.top; i <= m.bottom; ++i) {
    if (i >= m_SoilLayers.m_nCalcLayers) return false;
    const float held = m_SoilLayers.m_CalcLayers[static_cast<size_t>(i)].m_fEsp, v = m.values[static_cast<size_t>(i)];
    // The grid shows three decimals: a value typed as shown is the value derived.
    if (std::fabs(held - v) > 0.0005f + 1e-5f * std::fabs(v)) return false;
  }
  return true;
}

// Writes the derived values into m_fEsp of the treated layers and returns how many were written.
// SyncLayerTreatment runs after the loop, so it works with the new values, and it runs even when
// none were written.
int CTreatItem::StoreCompositeModuli(const CompositeModuli& m) {
  int n = 0;
  for (int i = m.top; i <= m.bottom && i < m_SoilLayers.m_nCalcLayers; ++i, ++n)
    m_SoilLayers.m_CalcLayers[static_cast<size_t>(i)].m_fEsp = m.values[static_cast<size_t>(i)];
  SyncLayerTreatment();
  return n;
}

// Cuts the soil at the base and at the pile tips, so that treated ground forms records of its own.
// treated selects the moduli for these parts, m_fEsp or the natural m_fEs; the cuts are the same
// either way. Layers of 2, 6 and 4 m with the base at 1.0 and tips at 6.3 become 1.0, 1.0, 4.3,
// 1.7 and 4.0, of which the second and third are treated.
CTreatSoilLayers& CTreatMethod::BuildCompositeLayers(CTreatSoilLayers& out, int treated) const {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  CTreatSoilLayers L = S;
  const float d = m_pItem->m_Foundation.m_fD, t = TipDepth();
  const int i0 = S.Get_TuCeng_id(d, 0), i1 = S.Get_TuCeng_id(t, 1);
  // The two cuts add two records, so the table needs room for them. Without that room, or with
  // base or tips outside the layers, the caller gets an uncut copy.
  if (i0 < 0 || i1 < 0 || S.m_nCalcLayers + 2 > CTreatSoilLayers::kRecords) {
    out = L;
    return out;
  }
  float top0 = 0, bottom0 = 0, top1 = 0, bottom1 = 0;
  S.GetLayerDepths(i0, top0, bottom0);
  S.GetLayerDepths(i1, top1, bottom1);
  // The last layer reaches down past its entered bottom where the piles do.
  if (i1 == S.m_nCalcLayers - 1) bottom1 = std::max(bottom1, t);
  if (i0 == S.m_nCalcLayers - 1) bottom0 = std::max(bottom0, t);
  auto modulus = [&](int j) { return treated ? S.m_CalcLayers[j].m_fEsp : S.m_CalcLayers[j].m_fEs; };
  // Copies from the untouched S, never from L, because records of L are overwritten while the
  // parts move down. Treated parts carry their modulus in m_fEs of the copy.
  auto put = [&](int k, int j, float thick, bool treatedPart) {
    L.m_CalcLayers[k] = S.m_CalcLayers[j];
    L.m_CalcLayers[k].m_fThick = thick;
    if (treatedPart) L.m_CalcLayers[k].m_fEs = modulus(j);
  };
  L.m_nCalcLayers = S.m_nCalcLayers + 2;
  L.m_CalcLayers[i0].m_fThick = d - top0;
  // Base and tips in one layer: it splits into the part above the base, the treated part and the
  // rest under the tips, and later layers move down by two.
  if (i0 == i1) {
    put(i0 + 1, i0, CushionThick() + m_fLength, true);
    put(i0 + 2, i0, bottom0 - t, false);
    for (int j = i0 + 1; j < S.m_nCalcLayers; ++j) L.m_CalcLayers[j + 2] = S.m_CalcLayers[j];
  } else {
    put(i0 + 1, i0, bottom0 - d, true);
    for (int j = i0 + 1; j <= i1; ++j) put(j + 1, j, S.m_CalcLayers[j].m_fThick, true);
    // The loop gave the tip layer its full thickness; only the part down to the tips is treated,
    // so it is shortened here and the remainder follows as natural soil.
    L.m_CalcLayers[i1 + 1].m_fThick = t - top1;
    put(i1 + 2, i1, bottom1 - t, false);
    for (int j = i1 + 1; j < S.m_nCalcLayers; ++j) L.m_CalcLayers[j + 2] = S.m_CalcLayers[j];
  }
  // A base or a tip on a layer boundary leaves a part of zero thickness. The count after this call
  // can therefore be less than two above the original, which InitCompositeAngles has to allow for.
  L.RemoveThinLayers();
  // Piles through a boundary: the ground below them is taken as reaching far
  // down, so that the compressed zone never runs out of soil under the tips.
  if (i0 != i1 && L.m_nCalcLayers > 0) L.m_CalcLayers[static_cast<size_t>(L.m_nCalcLayers - 1)].m_fThick = 50.0f;
  out = L;
  return out;
}

// Builds the soil column for the settlement: the composite layers are cut off at the base level
// and then at the bottom of the compressed zone. With whole set, the second cut is left out and
// the item's compression depth stays untouched.
void CTreatMethod::GetSettlementSoil(settlement::soil_date_xy& out, int treated, int whole) {
  CTreatItem& item = *m_pItem;
  const float d = item.m_Foundation.m_fD;
  CTreatSoilLayers L;
  BuildCompositeLayers(L, treated);
  settlement::soil_date_xy Q, R;
  item.ToSettlementLayers(L, Q);
  Q.get_soil_date_down(R, -d);
  if (whole) {
    out = R;
    return;
  }
  // A reference into the item: raising a depth that is too shallow changes the stored value, and
  // later calculations see the raised one.
  float& f = item.m_fCalcCompressDepth;
  const float e = item.GetTreatmentDepth();
  if (f - e < 0.0001f) {
    tell_error1(101, "警告：压缩层深度太浅！由%.3f改为%.3f。", f, e);
    f = e;
  }
  // f is measured from the ground but the cut column starts at the base, hence f - d. With f 12
  // and d 1.5 the cut lies 10.5 below R.dmbg.
  float zc = R.dmbg - (f - d);
  float z1 = 0, z2 = 0;
  R.Get_Z1_Z2(R.Layer_num - 1, z1, z2);
  // Levels decrease downwards, so zc below z2 means the entered soil ends too early. The cut then
  // goes just above the bottom of the last layer, and the settlement runs over what soil there is.
  if (zc < z2) {
    tell_error(101, "输入的土层未达到规范要求的压缩层深度 !");
    zc = z2 + 0.0001f;
  }
  R.get_soil_date_up(out, zc);
}

// Proposes diffusion angles for the layers. Untreated layers get their natural angle; treated ones
// get the angle worked out from the composite layers. Called without values but with store, it
// fills m_fTheta directly.
void CTreatMethod::InitCompositeAngles(float* values, int store) {
  if (!values) {
    if (store) InitCompositeAngles(m_fTheta.data(), 0);
    return;
  }
  GetNaturalAngles(values);
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  CTreatSoilLayers C;
  BuildCompositeLayers(C, 1);
  C.m_pItem = m_pItem;
  std::vector<float> c(CTreatSoilLayers::kRecords, 0.0f);
  for (int k = 0; k < C.m_nCalcLayers; ++k) c[k] = C.GetDiffusionAngle(k);
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  const int n = S.m_nCalcLayers;
  for (int i = std::max(top, 0); i <= bottom && i < n; ++i) {
    // With both cuts kept, the part above the base pushes treated parts one place down, so layer i
    // is found at i + 1. With as many records as before, the places agree.
    if (C.m_nCalcLayers == n + 2) values[i] = c[i + 1];
    else if (C.m_nCalcLayers == n) values[i] = c[i];
    else if (C.m_nCalcLayers == n + 1) {
      float sTop = 0, sBottom = 0, cTop = 0, cBottom = 0;
      S.GetLayerDepths(top, sTop, sBottom);
      C.GetLayerDepths(top, cTop, cBottom);
      values[i] = std::fabs(sTop - cTop) >= 0.0001f ? c[i + 1] : c[i];
    }
  }
  // The usual splits leave the stored angles to the caller; only a split the
  // rules above do not place is taken over as a whole.
  const bool placed = C.m_nCalcLayers == n || C.m_nCalcLayers == n + 1 || C.m_nCalcLayers == n + 2;
  if (store && !placed)
    for (int k = 0; k < C.m_nCalcLayers && k < kLayers; ++k) m_fTheta[k] = values[k];
}

int CTreatMethod::HasTwoPileZones() const { return m_pItem->HasTwoPileZones(); }

// Returns -1 at the first error and 0 otherwise; warnings are reported and the checks go on.
// Derived classes run this first and then add their own conditions.
int CTreatMethod::Check() {
  const float D = Diameter();
  const float h = m_nLayout == 1 ? m_fSpacing : m_fSpacing / 2.0f;
  const float v = m_nLayout == 2 ? 0.866f * h : m_fRowSpacing;
  // In a staggered layout the nearest pile may stand diagonally. With D 0.5, spacing 0.8 and rows
  // 0.2 apart, the neighbour is at 0.4 across and 0.2 down, or 0.447 away, and the layout is
  // refused.
  const bool tooClose = (m_nLayout == 0 || m_nLayout == 1) ? (D / 2.0f > h || std::sqrt(h * h + v * v) < D) : D / 2.0f > h;
  if (tooClose) {
    tell_error(201, "错误：桩间距小于桩直径！");
    return -1;
  }
  if (m_nDiameter <= 9) {
    tell_error(201, "错误：桩直径太小！");
    return -1;
  }
  if (m_fLength < 0.1f) {
    tell_error(201, "错误：桩长太短！");
    return -1;
  }
  if (m_nCushionThick < 0) tell_error(101, "警告：垫层厚度小于0！");
  if (m_nCushionExtend < 0) tell_error(101, "警告：垫层超出最外排桩距离度小于0!");
  if (m_nRowsOutX < 0) tell_error(101, "警告：超出基础范围的桩数(水平)小于0！");
  if (m_nRowsOutY < 0) tell_error(101, "警告：超出基础范围的桩数(垂直)小于0！");
  if (m_pItem->m_bCost) {
    // The values and their messages are matched by position, so both lists must keep the same
    // order.
    const float values[8] = {m_fPileCost,   m_fPileHours,   m_fPileCostFactor,   m_fPileHoursFactor,
                             m_fCushionCost, m_fCushionHours, m_fCushionCostFactor, m_fCushionHoursFactor};
    static const char* const texts[8] = {"警告：单桩费用小于等于0!",         "警告：单桩工时小于等于0!",
                                         "警告：单桩费用系数小于等于0!",     "警告：单桩工时系数小于等于0!",
                                         "警告：垫层单位体积的费用小于等于0!", "警告：垫层单位体积的工时小于等于0!",
                                         "警告：垫层单位体积的费用系数小于等于0!", "警告：垫层单位体积的工时系数小于等于0!"};
    for (int i = 0; i < 8; ++i)
      if (values[i] < 0) tell_error1(101, "%s", texts[i]);
  }
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  for (int i = std::max(top, 0); i <= bottom && i < kLayers; ++i) {
    if (m_fTheta[i] < 0) {
      tell_error1(201, "错误：复合地基土层(%d)的压力扩散角小于0！", i + 1);
      return -1;
    }
    // Spreading uses the tangent of this angle, which grows without limit towards 90 degrees. Only
    // treated layers are checked, as the rest use natural angles.
    if (m_fTheta[i] > 89.99f) {
      tell_error1(201, "错误：复合地基土层(%d)的压力扩散角大于90！", i + 1);
      return -1;
    }
    if (m_fRaise[i] <= 0) {
      tell_error1(201, "错误：桩间土(%d)承载力提高系数小于0！", i + 1);
      return -1;
    }
  }
  return 0;
}

// ---- book ------------------------------------------------------------------------------

void CTreatMethod::WriteFrameHead(FILE* fp, const char* title, int picture1, int picture0, const char* formulaText) {
  std::fprintf(fp, "%s", title);
  // A layout number outside the table prints as an empty name instead of reading past the array.
  const char* layout = (m_nLayout >= 0 && m_nLayout < 3) ? G_strPileLayout[m_nLayout] : "";
  std::fprintf(fp, "    桩布置形式：             \t%*s\n", StoredFieldWidth(10, layout), layout);
  if (m_nLayout == 2) {
    std::fprintf(fp, "    桩间距：                 \t%10.3f(m)\n", m_fSpacing);
  } else {
    std::fprintf(fp, "    桩竖向间距：             \t%10.3f(m)\n", m_fRowSpacing);
    std::fprintf(fp, "    桩水平间距：             \t%10.3f(m)\n", m_fSpacing);
  }
  std::fprintf(fp, "    桩直径：                 \t%10d(mm)\n", m_nDiameter);
  std::fprintf(fp, "    桩长：                   \t%10.3f(m)\n", m_fLength);
  std::fprintf(fp, "%s", formulaText);
  Picture(fp, m_nFormula == 1 ? picture1 : picture0);
  if (m_nFormula == 1) std::fprintf(fp, "    桩土应力比：             \t%10.3f\n", m_fStressRatio);
}

void CTreatMethod::WriteCushionLines(FILE* fp) const {
  std::fprintf(fp, "    垫层厚度：              \t%10d(mm)\n", m_nCushionThick);
  std::fprintf(fp, "    垫层超出桩外侧的距离：  \t%10d(mm)\n", m_nCushionExtend);
}

void CTreatMethod::WriteRowLines(FILE* fp) const {
  std::fprintf(fp, "    基础边缘外桩的排数(横向)：\t%10d\n", m_nRowsOutX);
  std::fprintf(fp, "    基础边缘外桩的排数(竖向)：\t%10d\n", m_nRowsOutY);
}

int CTreatMethod::WriteParameters(FILE* fp) {
  if (!fp) return -1;
  WriteFrameHead(fp, "\n\n[ 复合桩基参数 ]\n\n", 314, 308, "    承载力计算公式： ");
  if (m_nFormula != 1) std::fprintf(fp, "    桩体承载力特征值(单位面积)：      \t%10.3f(kPa)\n", m_fFpk);
  std::fprintf(fp, "    桩体承载力修正系数k1：  \t%10.3f\n", m_fK1);
  std::fprintf(fp, "    桩体承载力发挥度λ1：   \t%10.3f\n", m_fLambda1);
  std::fprintf(fp, "    桩间土承载力发挥度λ2： \t%10.3f\n", m_fLambda2);
  WriteCushionLines(fp);
  std::fprintf(fp, "    复合地基Es提高系数：    \t%10.3f\n", m_fEsFactor);
  WriteRowLines(fp);
  return WriteLayerTable(fp);
}

int CTreatMethod::WriteLayerTable(FILE* fp) {
  const CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  // Sized for the largest layer table, because the getters fill one entry for each calculation
  // layer, not just for the treated ones printed below.
  std::vector<float> fsk(CTreatSoilLayers::kRecords, 0.0f), angles(CTreatSoilLayers::kRecords, 0.0f);
  GetSoilBearings(fsk.data());
  GetNaturalAngles(angles.data());
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  std::fprintf(fp, " \n\n[ 处理土层参数 ]\n\n");
  std::fprintf(fp, "    土层 原始土层f f提高系数k 桩间土fsk 原始土层Es 复合地基Es 原始土层θ 复合地基θ\n");
  for (int i = std::max(top, 0); i <= bottom && i < S.m_nCalcLayers; ++i) {
    const CTreatSoilLayer& l = S.m_CalcLayers[i];
    // m_nSource is the entered layer a calculation layer came from, counted from 0; the user sees
    // it counted from 1.
    std::fprintf(fp, "    %3d %8.1f %8.3f %10.1f %8.3f   %8.3f %8.1f %8.1f\n", l.m_nSource + 1, l.m_fFak, m_fRaise[i], fsk[i],
                 l.m_fEs, l.m_fEsp, angles[i], m_fTheta[i]);
  }
  std::fprintf(fp, "\n    ***f   -- 表示原始土层承载力特征值(kPa)\n");
  std::fprintf(fp, "    ***fsk -- 表示桩间土承载力特征值(kPa)\n");
  std::fprintf(fp, "    ***Es  -- 表示压缩模量(MPa)\n");
  std::fprintf(fp, "    ***θ  -- 表示压力扩散角(度)\n");
  std::fprintf(fp, "    ***    承载力提高系数和复合地基压力扩散角为交互参数；\n");
  std::fprintf(fp, "    ***    原始土层的承载力、压缩模量、压缩扩散角为土层参数，列在这里便于对比；\n");
  std::fprintf(fp, "    ***    复合地基压缩模量、压力扩散角和桩间土fsk为计算中间结果。\n");
  return 0;
}

// Follows the added stress from the base downwards and compares it with the bearing at the layer
// boundaries. It prints to fp, fills the two lists, or does both; the lists count only when both
// are given. The result is the number of the next chapter, starting from 2 because WriteResults
// prints chapter 1 itself.
int CTreatMethod::CheckTreatedLayers(FILE* fp, std::vector<float>* depthList, std::vector<float>* stressList) {
  if (!fp && !(depthList && stressList)) return 2;
  CTreatItem& item = *m_pItem;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  const CTreatFoundation& f = item.m_Foundation;
  const bool rect = !f.IsStrip();
  int c = 2;
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  const float d = f.m_fD, t = TipDepth();
  // Only the pressure beyond the weight of the soil dug out spreads downwards; the soil's own
  // weight is added again in each row as pcz.
  float pz = pk - S.GetSelfWeightStress(0.0f, d, 0);
  float B = f.m_fB, Lw = f.m_fL;
  auto append = [&](float z) {
    if (depthList && stressList) {
      depthList->push_back(z);
      stressList->push_back(pz);
    }
  };
  append(d);
  // Spreads the load over h metres at angle theta, widening the loaded area on both sides. A strip
  // 2 m wide with 100 kPa, h 3 and 20 degrees grows by 2.18 m and leaves 47.8 kPa. pz, B and Lw
  // carry over to the next call, so steps must run from top to bottom without gaps.
  auto step = [&](float h, float theta) {
    const float w = 2.0f * h * TanDeg(theta);
    pz = pz * B / (B + w);
    if (rect) pz *= Lw / (Lw + w);
    B += w;
    Lw += w;
  };
  // Must follow step, whose pz it reports. The value goes into the lists before the test of fp, so
  // a run without printing still collects the curve. Equality passes.
  auto row = [&](const char* label, float z, float theta, float fz) {
    const float pcz = S.GetSelfWeightStress(0.0f, z, 0);
    append(z);
    if (!fp) return;
    std::fprintf(fp, "%s %6.2f %6.1f %8.1f %8.1f %8.1f %8.1f", label, z, theta, pz, pcz, pz + pcz, fz);
    const bool ok = !(pz + pcz > fz);
    Verdict(fp, ok ? "    满足！\n" : "    不满足！\n", ok);
  };
  auto narrowHead = [&]() {
    std::fprintf(fp, "    土层号  深度   θ      pz       pcz    pz + pcz   fz    是否满足\n");
    std::fprintf(fp, "            (m)   (度)    (kPa)    (kPa)    (kPa)    (kPa)\n");
  };
  int top = 0, bottom = 0;
  GetTreatedLayerRange(top, bottom);
  if (top < 0 || bottom < 0) return c;
  const float T = S.GetTotalThickness();
  const bool layersEndAbove = T + 0.001f < t;
  float lastRowBottom = d;
  if (top == bottom) {
    if (layersEndAbove && fp) {
      std::fprintf(fp, "\n\n%d. 地基处理深度范围内土层的承载力验算\n\n", c);
      narrowHead();
      ++c;
    }
  } else {
    if (fp) {
      std::fprintf(fp, "\n\n%d. 地基处理深度范围内土层的承载力验算\n\n", c);
      std::fprintf(fp, "    土层号     深度   θ      pz       pcz    pz + pcz   fz    是否满足\n");
      std::fprintf(fp, "               (m)   (度)    (kPa)    (kPa)    (kPa)    (kPa)\n");
    }
    ++c;
    // Normally the loop stops before the tip layer, which is treated separately below. If the
    // entered soil ends above the tips, the bottom layer's lower edge is a boundary within the
    // treated depth and gets its row too.
    const int e = layersEndAbove ? bottom + 1 : bottom;
    for (int k = top; k < e && k < S.m_nCalcLayers; ++k) {
      float lt = 0, lb = 0;
      S.GetLayerDepths(k, lt, lb);
      // The first layer counts only from the base down, as the load starts there.
      const float h = k == top ? lb - d : S.m_CalcLayers[k].m_fThick;
      step(h, m_fTheta[k]);
      char label[64];
      if (HasTwoPileZones() && k + 1 < S.m_nCalcLayers) {
        const int src = S.m_CalcLayers[k + 1].m_nSource;
        std::snprintf(label, sizeof label, "    %d(%s)", src + 1, src == k + 1 ? "联合区" : "长桩区");
      } else {
        std::snprintf(label, sizeof label, "    %4d   ", S.m_CalcLayers[k].m_nSource + 2);
      }
      row(label, lb, m_fTheta[k], GetCorrectedCompositeBearing(lb, 0));
      lastRowBottom = lb;
    }
  }
  // The layer under the pile tips.
  const int u = S.Get_TuCeng_id(t, 0);
  // The stretch left between the last printed boundary and the tips. When the piles stay in one
  // layer no row came before, and the stretch is the whole way from the base.
  const float h = top == bottom ? CushionThick() + m_fLength : t - lastRowBottom;
  const int tipLayer = S.Get_TuCeng_id(t, 1);
  const float thetaTip = tipLayer >= 0 ? m_fTheta[tipLayer] : 0.0f;
  step(h, thetaTip);
  if (fp) {
    std::fprintf(fp, "\n\n%d. 下卧土层承载力验算\n\n", c);
    narrowHead();
  }
  ++c;
  char label[32];
  std::snprintf(label, sizeof label, "    %4d", S.m_CalcLayers[std::max(u, 0)].m_nSource + (layersEndAbove ? 2 : 1));
  // Under the tips the natural soil must carry the load, so the plain corrected bearing is used
  // here instead of the composite one.
  row(label, t, thetaTip, S.GetCorrectedBearing(S.m_fB0, t, 0));
  std::vector<float> a(CTreatSoilLayers::kRecords, 0.0f);
  GetNaturalAngles(a.data());
  // Each row checks the top of the layer below k, so the last layer needs none. The first step
  // starts at the tips, not at the layer's top, because the load has already spread that far.
  for (int k = std::max(u, 0); k <= S.m_nCalcLayers - 2; ++k) {
    float lt = 0, lb = 0;
    S.GetLayerDepths(k, lt, lb);
    if (lb <= t) continue;
    step(k == u ? lb - t : S.m_CalcLayers[k].m_fThick, a[k]);
    std::snprintf(label, sizeof label, "    %4d", S.m_CalcLayers[k].m_nSource + 2);
    row(label, lb, a[k], S.GetCorrectedBearing(S.m_fB0, lb, 0));
  }
  if (fp) {
    std::fprintf(fp, " \n");
    std::fprintf(fp, "    ***θ  -- 土层的应力扩散角\n");
    std::fprintf(fp, "    ***pz  -- 下卧层顶面处的附加应力值\n");
    std::fprintf(fp, "    ***pcz -- 下卧层顶面处土的自重压力值\n");
    std::fprintf(fp, "    ***fz  -- 下卧层顶面处经深度修正后的地基承载力特征值\n");
  }
  return c;
}

int CTreatMethod::WriteResults(FILE* fp) {
  if (!fp) return -1;
  CTreatItem& item = *m_pItem;
  // Runs before anything is calculated, because it sets the formula and the governing pile length
  // used by the rest of the chapter. The cast relies on the item calling this on its own object
  // for method 11.
  if (item.m_nMethod == 11) static_cast<CMultiPileMethod*>(this)->SyncPileKinds();
  const CTreatFoundation& f = item.m_Foundation;
  const CTreatSoilLayers& S = item.m_SoilLayers;
  std::fprintf(fp, "\n\n1. 基础底面处承载力计算\n\n");
  float pk = 0, pkmax = 0, pkmin = 0;
  item.GetBasePressure(pk, &pkmax, &pkmin);
  if (pkmin < 0.01f) {
    const char* note = !f.IsStrip() ? "    基础底面出现拉应力！\n"
                                    : (pkmax > 0 ? "    基础底面出现拉应力！按基底应力重分布计算基底最大压力和基底最小压力：\n"
                                                 : "    基础底面全部受拉，请检查交互的荷载是否正确或调整基础底面尺寸！\n");
    VarnothScript_Text(fp, note, kFailedColour, 1.0f);
  }
  const float d = f.m_fD;
  const float fspk = GetCompositeBearing(d, 0);
  const float m = GetReplacementRatio();
  const float fsk = GetSoilBearing(d, 0);
  const float pc = S.GetSelfWeightStress(0.0f, d, 0);
  const float fz = GetCorrectedCompositeBearing(d, 0);
  std::fprintf(fp, "    基底平均压力pk：          \t\t%10.1f(kPa)\n", pk);
  std::fprintf(fp, "    基底最大压力pkmax：       \t\t%10.1f(kPa)\n", pkmax);
  if (f.m_nPressureMode != 1) std::fprintf(fp, "    基底最小压力pkmin：       \t\t%10.1f(kPa)\n", pkmin);
  std::fprintf(fp, "    基底自重压力pc：          \t\t%10.1f(kPa)\n", pc);
  if (item.m_nMethod == 11) {
    const auto* multi = static_cast<const CMultiPileMethod*>(this);
    std::fprintf(fp, "    桩1置换率m1：                 \t\t%10.3f\n", multi->GetPileRatio(1));
    std::fprintf(fp, "    桩2置换率m2：                 \t\t%10.3f\n", multi->GetPileRatio(0));
  } else {
    std::fprintf(fp, "    置换率m：                 \t\t%10.3f\n", m);
  }
  std::fprintf(fp, "    桩间土承载力fsk：         \t\t%10.1f(kPa)\n", fsk);
  std::fprintf(fp, "    复合地基承载力特征值fspk：\t\t%10.1f(kPa)\n", fspk);
  std::fprintf(fp, "    修正后复合地基承载力特征值fz：\t\t%10.1f(kPa)\n\n", fz);
  // Both conditions must hold: the mean pressure against fz and the largest against 1.2 times fz.
  // With fz 200, a mean of 190 passes but an edge pressure of 250 fails against 240.
  const bool a = pk <= fz, b = pkmax <= 1.2f * fz;
  if (a && b) {
    Verdict(fp, "    pk <= fz, 满足！\n", true);
    Verdict(fp, "    pkmax <= 1.2*fz, 满足！\n", true);
    Verdict(fp, "    因此复合地基承载力满足要求！\n", true);
  } else {
    Verdict(fp, a ? "    pk <= fz，满足！\n" : "    pk > fz，不满足！\n", a);
    Verdict(fp, b ? "    pkmax <= 1.2*fz，满足！\n" : "    pkmax > 1.2*fz，不满足！\n", b);
    Verdict(fp, "    因此复合地基承载力不满足要求！\n", false);
  }
  // These two methods also compare the pile's capacity with what its body can bear. A difference
  // of up to 0.001 kN counts as satisfied, so rounding does not turn an equal value into a
  // failure.
  if (item.m_nMethod == 3 || item.m_nMethod == 6) {
    const auto* cfg = static_cast<const CCfgPileMethod*>(this);
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    根据桩身强度验算单桩竖向承载力: \n");
    const float R1 = cfg->StrengthBound();
    std::fprintf(fp, "    单桩承载力特征值(界面交互或计算)%.3fkN\n", cfg->m_fRa);
    std::fprintf(fp, "    由《建筑地基处理技术规范》JGJ-79-2012式7.1.6-1，根据复合地基增强体桩身抗压强度得到单桩承载力为%.3fkN\n", R1);
    auto strengthVerdict = [&](float R) {
      char text[160];
      const bool ok = !(cfg->m_fRa - R > 0.001f);
      if (ok) std::snprintf(text, sizeof text, "    %.3fkN ≥ %.3fkN, 满足规范要求!\n", R, cfg->m_fRa);
      else std::snprintf(text, sizeof text, "    %.3fkN < %.3fkN, 不满足规范要求!\n", R, cfg->m_fRa);
      Verdict(fp, text, ok);
    };
    strengthVerdict(R1);
    if (cfg->m_nDepthCorrection) {
      const float R2 = cfg->DepthCorrectedBound();
      std::fprintf(fp, "    由《建筑地基处理技术规范》JGJ-79-2012式7.1.6-2，根据复合地基承载力进行基础埋深修正得到单桩承载力为%.3fkN\n", R2);
      strengthVerdict(R2);
    }
    if (cfg->BearingCapacity() < cfg->m_fRa - 0.001f)
      std::fprintf(fp, "    复合地基承载力按桩身强度允许的单桩承载力%.3fkN计算\n", cfg->BearingCapacity());
  }
  // Takes over the chapter number, since the layer check prints one or two chapters depending on
  // where the piles end.
  int n = CheckTreatedLayers(fp, nullptr, nullptr);
  std::fprintf(fp, "\n\n%d. 沉降计算\n\n", n);
  ++n;
  item.WriteSettlement(fp, nullptr, nullptr, 1);
  if (pkmin < 0.01f)
    VarnothScript_Text(fp, "    由于基础底面出现拉应力，此时沉降量会出现负值，请用户核实交互的数据是否合理！\n", kFailedColour, 1.0f);
  if (item.m_bCost) {
    std::fprintf(fp, "\n\n\n%d. 工程造价和工时计算\n\n", n);
    item.WriteCostAndDuration(fp);
  }
  return 1;
}
