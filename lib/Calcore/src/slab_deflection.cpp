/*
 * Finds a slab's deflection and judges it against a limit taken from the span. FlexCaculate clears
 * the result, then solves a one-way slab as a 1 m strip with CDanKuaLiang, while a two-way slab
 * goes to NAODU_PLT, which matches its edges to a table row and evaluates alpha*q*l^4/D. Both
 * paths share the data and result objects, and the load case currently set there decides which
 * loads are read. Sides are in metres and loads in kN/m², which makes the deflection and its limit
 * millimetres. DeflectionVerdict reads stored results, so FlexCaculate has to run first.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcore/BemPlt.h"
#include "calcore/CrossRecords.h"
#include "calcore/DanKuaLiang.h"
#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/NaoDu.h"
#include "calcore/SlabDeflection.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "mfc/msgbox.h"

namespace {

// Coefficients of f = alpha*q*l^4/D, in units of 1e-5.
const float kR11[11] = {0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f, 0.85f, 0.90f, 0.95f, 1.00f};
// The steps are uneven: 0.05 up to 1.00, then 0.10 up to 1.50, then 0.25. Columns read against
// this table need 22 values, those read against kR11 need 11.
const float kR22[22] = {0.30f, 0.35f, 0.40f, 0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.70f, 0.75f, 0.80f,
                        0.85f, 0.90f, 0.95f, 1.00f, 1.10f, 1.20f, 1.30f, 1.40f, 1.50f, 1.75f, 2.00f};

const float c1[] = {1013, 940, 867, 796, 727, 663, 603, 547, 496, 449, 406};
// An a/b pair serves the two sides of lx = ly. Both columns end on the same value at ratio 1.00,
// here 285, so the coefficient does not jump when one side overtakes the other.
const float c2a[] = {504, 492, 472, 448, 422, 399, 376, 352, 329, 306, 285};
const float c2b[] = {935, 848, 762, 680, 605, 536, 473, 417, 368, 324, 285};
const float c3a[] = {261, 259, 255, 250, 243, 236, 228, 220, 211, 201, 192};
const float c3b[] = {844, 743, 647, 560, 482, 413, 354, 303, 260, 223, 192};
const float c4[] = {253, 246, 236, 224, 211, 197, 182, 168, 153, 140, 127};
const float c5[] = {471, 454, 429, 399, 368, 340, 313, 286, 261, 237, 215};
const float c6a[] = {258, 255, 249, 240, 229, 219, 208, 196, 184, 172, 160};
const float c6b[] = {463, 437, 403, 365, 327, 294, 262, 233, 206, 182, 160};
const float c7[] = {152, 199, 248, 299, 351, 402, 452, 501, 547, 592, 634, 674, 711, 747, 780, 841, 894, 941, 983, 1020, 1095, 1151};
const float c8[] = {29, 48, 72, 102, 136, 174, 214, 256, 300, 344, 388, 431, 474, 515, 555, 630, 699, 762, 820, 871, 979, 1062};
const float c9[] = {87, 104, 120, 134, 147, 158, 169, 178, 187, 195, 202, 209, 215, 220, 225, 234, 240, 246, 250, 250, 258, 260};
const float c10[] = {24, 37, 52, 67, 81, 95, 109, 121, 133, 144, 155, 164, 183, 182, 189, 203, 215, 225, 233, 239, 250, 256};
const float c11[] = {1408, 1444, 1492, 1554, 1632, 1730, 1850, 1996, 2170, 2377, 2620};
const float c12[] = {366, 427, 493, 563, 637, 717, 803, 896, 997, 1106, 1223};
const float c13a[] = {1361, 1376, 1397, 1424, 1458, 1499, 1548, 1607, 1675, 1752, 1841};
const float c13b[] = {381, 454, 536, 629, 737, 860, 1004, 1170, 1362, 1584, 1841};
const float c15a[] = {506, 472, 436, 400, 365, 333, 303, 275, 250, 227, 205};
const float c15b[] = {543, 497, 453, 412, 374, 339, 307, 278, 252, 227, 205};
const float c16a[] = {284, 277, 265, 252, 237, 224, 211, 197, 184, 172, 159};
const float c16b[] = {530, 476, 426, 380, 338, 299, 264, 233, 205, 181, 159};
const float c17a[] = {224, 219, 211, 200, 188, 178, 168, 158, 147, 138, 128};
const float c17b[] = {456, 406, 359, 317, 280, 246, 216, 190, 167, 146, 128};
const float c18a[] = {131, 129, 127, 125, 122, 118, 114, 110, 106, 101, 96};
const float c18b[] = {437, 382, 331, 285, 245, 209, 179, 153, 131, 112, 96};
const float c19a[] = {423, 375, 327, 283, 243, 209, 180, 154, 133, 114, 99};
const float c19b[] = {163, 157, 149, 143, 135, 129, 122, 117, 111, 105, 99};
const float c20a[] = {261, 246, 226, 205, 184, 165, 147, 131, 116, 102, 90};
const float c20b[] = {163, 157, 149, 142, 134, 127, 119, 112, 104, 97, 90};
const float c21a[] = {206, 195, 180, 163, 146, 132, 118, 105, 94, 83, 73};
const float c21b[] = {146, 138, 130, 121, 113, 106, 99, 92, 85, 79, 73};
const float c22a[] = {127, 126, 121, 114, 106, 99, 92, 85, 78, 71, 64};
const float c22b[] = {146, 137, 129, 120, 111, 102, 94, 86, 78, 71, 64};
const float c23[] = {52, 69, 87, 106, 125, 145, 165, 185, 205, 224, 242, 261, 278, 295, 312, 343, 372, 399, 423, 446, 495, 534};
const float c24[] = {8, 14, 22, 31, 42, 55, 69, 83, 99, 115, 132, 149, 166, 183, 200, 234, 267, 298, 328, 356, 419, 472};
const float c25[] = {30, 37, 43, 49, 55, 61, 66, 72, 77, 82, 87, 91, 95, 99, 103, 109, 114, 119, 122, 125, 129, 130};
const float c26[] = {7, 11, 16, 21, 27, 32, 38, 43, 49, 54, 60, 65, 70, 75, 80, 89, 97, 103, 109, 114, 123, 127};

// How a row picks its column, ratio and length.
enum class Pick { Short, AWhenLxGreater, AWhenLxSmaller, LyOverLx, ShortLongerSpan, AWhenLxSmallerLonger };

// One tabulated support case. Edge codes are 0 free, 1 hinged, 2 fixed; a column code of 1 marks a
// column under that corner. Rows with a single column name it twice, so a and b are both set.
struct Row {
  int edge[4];  // bottom, right, top, left
  int column[4];  // bottom-left, bottom-right, top-right, top-left
  int load;
  const float* a;
  const float* b;
  Pick pick;
};

// The position in this list, counted from 1, is the row number that FindPattern returns and
// RowCoefficient looks up again, so a row inserted in the middle renumbers those behind it. Load 0
// is the uniform load and 1 the triangular one.
const Row kRows[26] = {
    {{1, 1, 1, 1}, {0, 0, 0, 0}, 0, c1, c1, Pick::Short},
    {{1, 1, 1, 2}, {0, 0, 0, 0}, 0, c2a, c2b, Pick::AWhenLxSmaller},
    {{1, 2, 1, 2}, {0, 0, 0, 0}, 0, c3a, c3b, Pick::AWhenLxSmaller},
    {{2, 2, 2, 2}, {0, 0, 0, 0}, 0, c4, c4, Pick::Short},
    {{2, 1, 1, 2}, {0, 0, 0, 0}, 0, c5, c5, Pick::Short},
    {{2, 2, 1, 2}, {0, 0, 0, 0}, 0, c6a, c6b, Pick::AWhenLxSmaller},
    {{1, 1, 0, 1}, {0, 0, 0, 0}, 0, c7, c7, Pick::LyOverLx},
    {{2, 1, 0, 1}, {0, 0, 0, 0}, 0, c8, c8, Pick::LyOverLx},
    {{1, 2, 0, 2}, {0, 0, 0, 0}, 0, c9, c9, Pick::LyOverLx},
    {{2, 2, 0, 2}, {0, 0, 0, 0}, 0, c10, c10, Pick::LyOverLx},
    {{0, 0, 0, 0}, {1, 1, 1, 1}, 0, c11, c11, Pick::ShortLongerSpan},
    {{0, 1, 1, 0}, {1, 0, 0, 0}, 0, c12, c12, Pick::ShortLongerSpan},
    {{0, 0, 1, 0}, {1, 1, 0, 0}, 0, c13a, c13b, Pick::AWhenLxSmallerLonger},
    {{1, 1, 1, 1}, {0, 0, 0, 0}, 2, c1, c1, Pick::Short},
    {{1, 1, 1, 1}, {0, 0, 0, 0}, 1, c15a, c15b, Pick::AWhenLxGreater},
    {{1, 1, 2, 1}, {0, 0, 0, 0}, 1, c16a, c16b, Pick::AWhenLxGreater},
    {{2, 1, 1, 1}, {0, 0, 0, 0}, 1, c17a, c17b, Pick::AWhenLxGreater},
    {{2, 1, 2, 1}, {0, 0, 0, 0}, 1, c18a, c18b, Pick::AWhenLxGreater},
    {{1, 2, 1, 2}, {0, 0, 0, 0}, 1, c19a, c19b, Pick::AWhenLxGreater},
    {{1, 2, 2, 2}, {0, 0, 0, 0}, 1, c20a, c20b, Pick::AWhenLxGreater},
    {{2, 2, 1, 2}, {0, 0, 0, 0}, 1, c21a, c21b, Pick::AWhenLxGreater},
    {{2, 2, 2, 2}, {0, 0, 0, 0}, 1, c22a, c22b, Pick::AWhenLxGreater},
    {{1, 1, 0, 1}, {0, 0, 0, 0}, 1, c23, c23, Pick::LyOverLx},
    {{2, 1, 0, 1}, {0, 0, 0, 0}, 1, c24, c24, Pick::LyOverLx},
    {{1, 2, 0, 2}, {0, 0, 0, 0}, 1, c25, c25, Pick::LyOverLx},
    {{2, 2, 0, 2}, {0, 0, 0, 0}, 1, c26, c26, Pick::LyOverLx},
};

// Interleaves corners and edges in one walk round the slab, starting at the bottom-left corner and
// going on by the bottom edge. A quarter turn of the slab is then a shift by two codes, which is
// what Match relies on.
Plate_bound MakeBound(const int* bottomRightTopLeft, const int* corner, int load) {
  Plate_bound p;
  const int* e = bottomRightTopLeft;
  const int codes[8] = {corner[0], e[0], corner[1], e[1], corner[2], e[2], corner[3], e[3]};
  std::copy(codes, codes + 8, p.m_nCode);
  p.m_nLoadType = load;
  return p;
}

// Coefficient and length of a matched row; lx, ly already turned.
void RowCoefficient(int row, float lx, float ly, float& alpha, float& l) {
  // Row numbers start at 1, so the caller must have turned away the -1 of a failed search before
  // this index is formed.
  const Row& t = kRows[row - 1];
  const bool wide = t.pick == Pick::LyOverLx;
  const float* r = wide ? kR22 : kR11;
  const int n = wide ? 22 : 11;
  const float shorter = std::min(lx, ly), longer = std::max(lx, ly);
  const float* col = t.a;
  float ratio = shorter / longer;
  l = shorter;
  switch (t.pick) {
    case Pick::Short: break;
    // Example for row 2: lx = 4 and ly = 5 read c2a at 0.80, giving 376e-5, while lx = 5 and ly =
    // 4 read c2b at 0.80, giving 473e-5. The length is 4 in both cases.
    case Pick::AWhenLxGreater:
      if (lx > ly) col = t.a, ratio = ly / lx;
      else col = t.b, ratio = lx / ly;
      break;
    case Pick::AWhenLxSmaller:
    case Pick::AWhenLxSmallerLonger:
      if (lx < ly) col = t.a, ratio = lx / ly;
      else col = t.b, ratio = ly / lx;
      // This row's coefficients go with the longer side, unlike the other a/b pairs. Since the
      // length enters to the fourth power, taking the wrong side changes the result strongly.
      if (t.pick == Pick::AWhenLxSmallerLonger) l = longer;
      break;
    // These rows have a free top edge, so the ratio is not symmetric and may exceed 1: lx = 6 and
    // ly = 3 read 0.50, lx = 3 and ly = 6 read 2.00. The length is lx, the side along the free
    // edge, even where ly is shorter.
    case Pick::LyOverLx:
      ratio = ly / lx;
      l = lx;
      break;
    case Pick::ShortLongerSpan: l = longer; break;
  }
  alpha = InterTable(r, col, n, ratio) * 1e-5f;
}

// GB 50010-2010 checks the deflection of a reinforced member under the
// quasi-permanent combination, with the stiffness of that combination; the
// other editions under the standard one. The elastic two-way rigidity is no
// code stiffness and keeps the standard loads.
int DeflectionLoadCase(const CJuXingBanData& d, bool oneWay) {
  // Here -1 selects the standard loads and -2 the quasi-permanent ones. A two-way slab under the
  // 2010 edition gets -2 only with deflection option 1, the long-term stiffness.
  if (G_guifan == 2010 && (oneWay || d.m_nDeflectionOption == 1)) return -2;
  return -1;
}

}  // namespace

// Reverses copies of both arrays when x falls, so that each pair stays together and the caller's
// tables are untouched. Only the first two x values decide the direction, so x has to be
// monotonic.
float InterTable(const float* x, const float* y, int n, float x0) {
  if (n >= 2 && x[0] > x[1]) {
    std::vector<float> rx(x, x + n), ry(y, y + n);
    std::reverse(rx.begin(), rx.end());
    std::reverse(ry.begin(), ry.end());
    return liner_inter(rx.data(), ry.data(), n, x0);
  }
  return liner_inter(x, y, n, x0);
}

// Tries the four quarter turns of this slab against the row and records the one that fits in
// m_nRotate as 1, 3, 5 or 7, or -1 when none does. Mirror images are not tried.
bool Plate_bound::Match(const Plate_bound& row) {
  m_nRotate = -1;
  if (m_nLoadType != row.m_nLoadType) return false;
  // Writing the eight codes twice lets a shifted comparison run past the end without wrapping the
  // index.
  int twice[16];
  for (int i = 0; i < 16; ++i) twice[i] = m_nCode[i % 8];
  for (int i = 0; i < 8; i += 2) {
    if (!std::equal(twice + i, twice + i + 8, row.m_nCode)) continue;
    // A triangular load keeps its direction: a turned slab is another case.
    if (m_nLoadType == 1 && i != 0) return false;
    m_nRotate = i + 1;
    return true;
  }
  return false;
}

// Keeps the order of kRows, because the position in this list becomes the index into that table.
NAODU_PLT::NAODU_PLT() {
  for (const Row& r : kRows) m_lstPattern.push_back(MakeBound(r.edge, r.column, r.load));
}

NAODU_PLT::~NAODU_PLT() { m_lstPattern.clear(); }

// A corner column counts only where both edges meeting at that corner are free. Match compares all
// codes exactly, so a column left standing beside a supported edge would keep an ordinary slab
// from finding its row. The edge order here differs from that of kRows, while the corners run
// bottom-left, bottom-right, top-right, top-left in both.
void NAODU_PLT::ClearCornerColumns(const int* e, int* c) {
  // e: left, right, top, bottom.
  const int left = e[0], right = e[1], top = e[2], bottom = e[3];
  if (!(left == 0 && bottom == 0)) c[0] = 0;
  if (!(bottom == 0 && right == 0)) c[1] = 0;
  if (!(right == 0 && top == 0)) c[2] = 0;
  if (!(top == 0 && left == 0)) c[3] = 0;
}

// Returns the first matching row counted from 1, or -1, with t as the turn from 1 to 4. A slab
// fixed at the bottom and hinged elsewhere reads 2,1,1,1 from the bottom edge; shifted by one edge
// it is 1,1,1,2, so it finds row 2 with t = 2.
int NAODU_PLT::FindPattern(const int* e, const int* c, int loadKind, int& t) {
  const int brtl[4] = {e[3], e[1], e[2], e[0]};
  Plate_bound slab = MakeBound(brtl, c, loadKind);
  t = 0;
  int n = 0;
  for (const Plate_bound& row : m_lstPattern) {
    ++n;
    if (slab.Match(row)) {
      t = (slab.m_nRotate + 1) / 2;
      return n;
    }
  }
  return -1;
}

// Gives the long-term stiffness of a 1 m strip in N*mm², or 0 when it cannot be formed. It reruns
// the slab to get its moments, so the load case and the model are not those the caller had set.
float NAODU_PLT::CalLongTermB() {
  if (!m_pData || !m_pResult) return 0.0f;
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  const int h = static_cast<int>(d.m_fThick);
  // Both depths are cut to whole millimetres: a slab of 120 with a cover of 25 gives h0 = 90.
  const int h0 = static_cast<int>(h - (d.m_fCoverBottom + 5));
  const float b = 1000.0f;
  float Mk = 0, Mq = 0;
  bool inX = true;
  {
    CJuXingBanJiSuan js;
    js.m_pData = m_pData;
    js.m_pResult = m_pResult;
    // A reference to the model, so each Cal_BanTan run overwrites what it shows. Mk must be taken
    // before the quasi-permanent run replaces the moments.
    const CBoxBanData& m = d.m_JsModel;
    d.SetLoadCase(-1);
    d.DataToJs();
    js.Cal_BanTan();
    Mk = m.m_fMx > m.m_fMy ? m.m_fMx : m.m_fMy;
    d.SetLoadCase(-2);
    d.DataToJs();
    js.Cal_BanTan();
    Mq = m.m_fMx > m.m_fMy ? m.m_fMx : m.m_fMy;
    // The quasi-permanent moments choose the direction whose bars are used below; equal moments
    // choose y.
    inX = m.m_fMx > m.m_fMy;
    // Runs the slab once more under load case 0, so that the model does not keep quasi-permanent
    // moments.
    d.SetLoadCase(0);
    d.DataToJs();
    js.Cal_BanTan();
  }
  Con_Prop con;
  Rein_Prop rein;
  if (!get_rc_property(d.m_nConcreteGrade, &con) || !get_rein_property(d.m_nSupportSteelGrade, &rein)) return 0.0f;
  const float As = inX ? r.m_fAsSelX : r.m_fAsSelY;
  const float AsC = inX ? r.m_fAsX[0] : r.m_fAsY[0];
  // Without bars, depth or a sagging moment the formulas divide by zero.
  if (!(As > 0) || h0 <= 0 || !(Mk > 0) || !(Mq >= 0) || !(con.Ec > 0)) return 0.0f;
  if (G_guifan == 2010 || G_guifan == 96) {
    // GB 50010-2010 takes B = Bs / theta with Bs of the quasi-permanent
    // moment, the 1996 hydraulic code its own Bs from the reinforcement
    // ratio: the beam's edition classes do exactly that.
    if (G_guifan == 2010 && !(Mq > 0)) return 0.0f;
    cross_nd s;
    s.type = 0;
    s.h = static_cast<float>(h);
    s.b = b;
    s.ftk = con.ftk;
    s.Ec = con.Ec;
    s.Es = rein.Es;
    s.fyk = rein.fyk;
    s.As = As;
    s.As_c = AsC;
    s.a_s = static_cast<float>(h - h0);
    s.l0 = 1.0f;
    s.use_mk = 0;
    CJsNaoDu nd;
    nd.m_bNoRouFloor = 0;
    // The moments are held in kN*m and passed on in N*mm, hence the factor 1e6.
    return nd.cqgd(Mk * 1e6f, Mq * 1e6f, &s);
  }
  const float alphaE = rein.Es / con.Ec;
  float rhoTe = As / (0.5f * b * h);
  // Thin reinforcement is lifted to 0.01: 393 mm² in a slab of 120 gives 393 / 60000 = 0.0066, and
  // 0.01 is used.
  if (rhoTe < 0.01f) rhoTe = 0.01f;
  const float rho = As / (b * h0);
  const float rhoC = AsC / (b * h0);
  const float sigma = Mk * 1e6f / (0.87f * As * h0);
  // With Mk = 5 kN*m, As = 393, h0 = 90 and ftk = 2.0, sigma is about 162 N/mm² and psi comes to
  // about 0.3. The bounds below matter at the extremes: a small stress would drive psi below zero.
  float psi = 1.1f - 0.65f * con.ftk / (rhoTe * sigma);
  if (psi > 1.0f) psi = 1.0f;
  if (psi < 0.2f) psi = 0.2f;
  // Compression bars reduce the long-term growth: theta is 2.0 without them and 1.6 when they
  // equal the tension bars.
  const float theta = 2.0f - 0.4f * rhoC / rho;
  const float Bs = rein.Es * As * h0 * static_cast<float>(h0) / (1.15f * psi + 0.2f + 6 * alphaE * rho);
  // Only the quasi-permanent share of the moment is enlarged by theta. Mk = 10, Mq = 8 and theta =
  // 2 give 10/18 of Bs, and Mq = 0 leaves Bs unchanged.
  return Mk * Bs / (Mq * (theta - 1) + Mk);
}

// Edges come as left, right, top, bottom. A return of 0 means bad input or no stiffness. A return
// of 1 means only that the stiffness was found: when no row fits, m_nTableRow is -1 and the
// deflection stays 0, so callers have to test both.
int NAODU_PLT::CalNaoDu(const int* edge, const int* cornerIn, float lx, float ly, float q, int loadKind, float E,
                        float nu, float h, float& deflection, int& spare) {
  int corner[4] = {cornerIn[0], cornerIn[1], cornerIn[2], cornerIn[3]};
  ClearCornerColumns(edge, corner);
  deflection = 0.0f;
  spare = 0;
  if (loadKind == 2) {
    AfxMessageBox("局部荷载作用下的挠度计算,经查表没有结果。");
    return 0;
  }
  if (nu < 0) {
    AfxMessageBox("[参数]: 泊松比不可为负数");
    return 0;
  }
  if (nu > 0.5f) {
    AfxMessageBox("[参数]: 泊松比不可大于 0.5 !");
    return 0;
  }
  // E in N/mm² with h in metres gives D in MN*m. For E = 30000, h = 0.1 and nu = 0.2 it is 30 /
  // 11.52 = 2.60.
  double D = static_cast<double>(E) * h * h * h / (12 * (1 - static_cast<double>(nu) * nu));
  // Option 1 replaces the elastic rigidity by one from the bars and moments. Both branches may
  // rerun the slab, but q arrived by value and is not affected.
  if (m_pData && m_pData->m_nDeflectionOption == 1) {
    if (G_guifan == 2008) {
      CJuXingBanData& d = *m_pData;
      Con_Prop con;
      Rein_Prop rein;
      get_rc_property(d.m_nConcreteGrade, &con);
      get_rein_property(d.m_nSupportSteelGrade, &rein);
      cross_nd s;
      s.type = 0;
      s.h = d.m_fThick;
      s.b = 1000;
      s.ftk = con.ftk;
      s.Ec = con.Ec;
      s.Es = rein.Es;
      s.fyk = rein.fy;
      s.a_s = d.m_fAsBottom;
      s.As = m_pResult ? m_pResult->m_fAsSelY : 0.0f;
      s.As_c = 0;
      s.l0 = 1.0f;
      float Mk = 0;
      {
        CJuXingBanJiSuan js;
        js.m_pData = m_pData;
        js.m_pResult = m_pResult;
        d.SetLoadCase(-1);
        d.DataToJs();
        js.Cal_BanTan();
        Mk = 1e6f * std::max(d.m_JsModel.m_fMx, d.m_JsModel.m_fMy);
      }
      float Bs = 0;
      if (s.As > 0 && Mk > 0) {
        CJsNaoDu nd;
        nd.m_bNoRouFloor = 1;
        Bs = nd.dqgd(Mk, &s);
      }
      // The strip stiffness is in N*mm² per metre of width, and dividing by 1e12 brings it to the
      // MN*m of the elastic D.
      D = 0.65 * Bs / 1e12;
    } else {
      D = CalLongTermB() / 1e12;
    }
  }
  // The negated test also catches NaN, which fails every comparison, so that D can be divided by
  // further down.
  if (!(D > 0) || !std::isfinite(D)) {
    tell_error(100, "截面长期刚度无法计算(无钢筋、无弯矩或截面高度不足),挠度未计算。");
    return 0;
  }
  int t = 0;
  m_nTableRow = FindPattern(edge, corner, loadKind, t);
  // A quarter or three-quarter turn exchanges the sides; a half turn, t = 3, leaves them. The
  // sides have to be exchanged before the row picks its ratio and length.
  if (t == 2 || t == 4) std::swap(lx, ly);
  if (m_nTableRow < 0) {
    tell_error(100, "该种约束条件的板无法查表计算挠度,参见<<结构静力手册>>");
    m_fCoef = 0.0f;
    return 1;
  }
  float alpha = 0, l = 0;
  RowCoefficient(m_nTableRow, lx, ly, alpha, l);
  // A square slab of 4 m hinged all round has alpha = 406e-5; with q = 5 and D = 2.60 this gives 5
  // * 256 * 0.00406 / 2.60, about 2.0 mm.
  deflection = static_cast<float>(q * std::pow(l, 4.0f) / D * alpha);
  m_fCoef = alpha;
  return 1;
}

// --------------------------------------------------------------- driver

int SlabStripDirection(const CJuXingBanData& d) {
  const int* e = d.m_nEdgeSupport;  // bottom, right, top, left
  if (e[0] && e[1] && e[2] && e[3]) return 2 * d.m_fLy < d.m_fLx ? 1 : 2;
  if (e[0] == 0 && e[2] == 0) return 3;
  if (e[3] == 0 && e[1] == 0) return 4;
  return 0;
}

// Gives 1 for a one-way slab and 2 otherwise. The test gets copies because it may change the
// supports it is handed, and the slab's own must stay as entered.
int CJuXingBanJiSuan::TellDirection() {
  int e[4], c[4];
  std::copy(m_pData->m_nEdgeSupport, m_pData->m_nEdgeSupport + 4, e);
  std::copy(m_pData->m_nCornerColumn, m_pData->m_nCornerColumn + 4, c);
  BEM_PLT plate;
  return plate.GetDanXiangBan(m_pData->m_fLx, m_pData->m_fLy, e, c) ? 1 : 2;
}

int CJuXingBanJiSuan::FlexCaculate() {
  if (!m_pData || !m_pResult) return 0;
  CJuXingBanResult& r = *m_pResult;
  // A previous run's values must not survive a run that cannot compute.
  r.m_fDeflection = 0.0f;
  r.m_bDeflectionDone = 0;
  r.m_bDeflectionValid = 0;
  r.m_nDeflectionRow = -1;
  r.m_fDeflectionCoef = 0.0f;
  m_pData->SetLoadCase(-1);
  // The factor is worked out under the standard loads set just before and reduces E for the strip
  // only; the two-way path is given 1, as NAODU_PLT handles its own stiffness.
  float f = 1.0f;
  DiscountCaculate(f);
  int ok = 0;
  if (TellDirection() == 1) {
    m_pData->SetLoadCase(DeflectionLoadCase(*m_pData, true));
    ok = SingleFlexCaculate(f);
    r.m_bDeflectionDone = 1;
  } else {
    ok = DoubleFlexCaculate(1.0f);
  }
  // The check leaves the standard combination set, or the design one where
  // the long-term stiffness reran the slab and its model holds that case;
  // the quasi-permanent loads it may have taken go.
  if (m_pData->m_nLoadCase != 0) m_pData->SetLoadCase(-1);
  return ok;
}

// Solves a 1 m strip in N and mm. A return of 1 says that the run got through; whether the value
// counts is told by m_bDeflectionValid, which stays 0 for a mechanism or a slab without load.
int CJuXingBanJiSuan::SingleFlexCaculate(float f) {
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  const int* e = d.m_nEdgeSupport;  // bottom, right, top, left
  const int direction = SlabStripDirection(d);
  if (direction == 0) return 0;
  const bool alongY = direction == 1 || direction == 4;
  const float span = alongY ? d.m_fLy : d.m_fLx;
  const int start = alongY ? e[0] : e[3], end = alongY ? e[2] : e[1];
  Con_Prop con;
  get_rc_property(d.m_nConcreteGrade, &con);
  const float E = con.Ec * f;
  if (!(E > 0) || !std::isfinite(E)) {
    tell_error(100, "截面长期刚度无法计算(无钢筋、无弯矩或截面高度不足),挠度未计算。");
    return 0;
  }
  r.m_fDeflectionSpan = span * 1000;
  // Translates the edge codes 0 free, 1 hinged, 2 fixed into the beam's end codes 2, 0, 1.
  auto endCode = [](int c) { return c == 0 ? 2 : (c == 1 ? 0 : 1); };
  CDanKuaLiang beam;
  beam.SetSpan(span * 1000);
  beam.SetSupport(endCode(start), endCode(end));
  beam.SetE(E);
  beam.SetDivision(30);
  beam.SetCaseCount(1);
  // SetSection multiplies the inertia by the E already held, so it follows SetE.
  beam.SetSection(1000, d.m_fThick);
  r.m_fDeflection = 0.0f;
  bool any = false;
  auto solve = [&](int kind, float q) {
    // The kind is written before SetSupport because a mirrored beam, such as one fixed at the
    // start only, exchanges kinds 3 and 4 in place. For that reason both are set anew for each
    // load.
    beam.m_nCaseKind[0] = kind;
    // A load in kN/m² on a strip 1000 mm wide has the same number in N/mm, so no factor is needed.
    beam.m_fLoadQ = q;
    beam.m_fLoadPos = 0;
    beam.m_fLoadLen = span * 1000;
    beam.SetSupport(endCode(start), endCode(end));
    beam.CalMaxNaoDu();
    if (beam.m_bMobile) return false;
    // Adds the peaks of the separate loads even where they lie at different points, so the sum is
    // not below the peak of the combined line.
    r.m_fDeflection += beam.m_fMaxNaoDu;
    return true;
  };
  // The standard uniform load already holds the slab's weight when the data
  // counts it; adding it again here would count it twice.
  const float w = d.m_fUniformLoad;
  // A mechanism adds nothing; a zero sum judged against the limit would read
  // as a pass, so such a strip gives no deflection at all.
  bool mobile = false;
  if (std::fabs(w) > 0.1f) {
    if (!solve(2, w)) mobile = true;
    any = true;
  }
  if (std::fabs(d.m_fTriangleLoad) > 0.1f) {
    // The triangular load is greatest at the bottom edge and falls towards the top. A strip along
    // y takes it as kind 4; a strip along x takes its mean, so 10 becomes a uniform 5.
    if (!solve(alongY ? 4 : 2, alongY ? d.m_fTriangleLoad : d.m_fTriangleLoad / 2)) mobile = true;
    any = true;
  }
  if (mobile) r.m_fDeflection = 0.0f;
  r.m_bDeflectionValid = any && !mobile ? 1 : 0;
  return 1;
}

int CJuXingBanJiSuan::DoubleFlexCaculate(float f) {
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  NAODU_PLT table;
  table.m_pData = m_pData;
  table.m_pResult = m_pResult;
  // The tables hold no case for local or point loads. Clearing the done flag as well sets this
  // apart from a slab that was looked up without success.
  if (std::fabs(d.m_fLocalLoad) > 0.1f || std::fabs(d.m_fPointLoad) > 0.1f) {
    r.m_bDeflectionDone = 0;
    r.m_bDeflectionValid = 0;
    return 0;
  }
  const int* s = d.m_nEdgeSupport;
  int corner[4] = {0, 0, 0, 0};
  // Corner columns matter only when at least one edge is free; otherwise they stay 0.
  if (!(s[0] && s[1] && s[2] && s[3])) std::copy(d.m_nCornerColumnDraw, d.m_nCornerColumnDraw + 4, corner);
  r.m_fDeflectionSpan = 1000 * std::min(d.m_fLx, d.m_fLy);
  Con_Prop con;
  get_rc_property(d.m_nConcreteGrade, &con);
  const float E = con.Ec * f;
  const float h = d.m_fThick / 1000;
  const int edge[4] = {s[3], s[1], s[2], s[0]};  // left, right, top, bottom
  const float lx = d.m_fLx, ly = d.m_fLy;
  r.m_fDeflection = 0.0f;
  bool all = true, any = false;
  const int loadCase = DeflectionLoadCase(d, false);
  // Adds one load's deflection to the result. Its two conditions mirror CalNaoDu, where a return
  // of 1 alone does not prove that a row was found.
  auto part = [&](int kind, float q) {
    float y = 0;
    int spare = 0;
    // The table object may rerun the slab and leave another load case set.
    d.SetLoadCase(loadCase);
    if (table.CalNaoDu(edge, corner, lx, ly, q, kind, E, d.m_fPoisson, h, y, spare) && table.m_nTableRow > 0) {
      r.m_fDeflection += y;
      any = true;
    } else {
      all = false;
    }
  };
  d.SetLoadCase(loadCase);
  // Both loads are read before the first part runs, since a stiffness rerun inside it can change
  // the load case.
  const float q = d.m_fUniformLoad, qt = d.m_fTriangleLoad;
  if (std::fabs(q) > 0.1f) part(0, q);
  if (std::fabs(qt) > 0.1f) part(1, qt);
  r.m_nDeflectionRow = table.m_nTableRow;
  r.m_fDeflectionCoef = table.m_fCoef;
  // A sum of which one part was not found would understate the deflection:
  // the slab then reads as one the tables do not cover.
  r.m_bDeflectionDone = 1;
  r.m_bDeflectionValid = all && any ? 1 : 0;
  if (!all) r.m_fDeflection = 0.0f;
  return 1;
}

int CJuXingBanJiSuan::DeflectionVerdict(float& limit) const {
  int cantilever = 0;
  return DeflectionVerdict(limit, cantilever);
}

// Returns 1 when the deflection is below the limit, 0 when it reaches or exceeds it, and -1 when
// there is nothing to judge: no valid deflection, bars not accepted, or no positive limit number.
int CJuXingBanJiSuan::DeflectionVerdict(float& limit, int& cantilever) const {
  limit = 0.0f;
  cantilever = 0;
  if (!m_pData || !m_pResult) return -1;
  const CJuXingBanData& d = *m_pData;
  const CJuXingBanResult& r = *m_pResult;
  if (r.m_bDeflectionDone != 1 || r.m_bDeflectionValid != 1 || r.m_bBarsOK != 1 || d.m_nDeflectionLimit <= 0)
    return -1;
  // The slab is judged as the one-way test sees it: a strip that test frees
  // of its side supports counts as the cantilever it then is.
  int e[4], c[4];
  std::copy(d.m_nEdgeSupport, d.m_nEdgeSupport + 4, e);
  std::copy(d.m_nCornerColumn, d.m_nCornerColumn + 4, c);
  BEM_PLT().GetDanXiangBan(d.m_fLx, d.m_fLy, e, c);
  // One fixed edge, the other three free, no column at the far corners.
  const bool isCantilever = (e[0] == 2 && !e[1] && !e[2] && !e[3] && !c[2] && !c[3]) ||
                            (e[1] == 2 && !e[0] && !e[2] && !e[3] && !c[0] && !c[3]) ||
                            (e[2] == 2 && !e[0] && !e[1] && !e[3] && !c[0] && !c[1]) ||
                            (e[3] == 2 && !e[0] && !e[1] && !e[2] && !c[1] && !c[2]);
  if (isCantilever) {
    cantilever = 1;
    const float L = (d.m_nEdgeSupport[0] == 2 || d.m_nEdgeSupport[2] == 2) ? d.m_fLy : d.m_fLx;
    // A cantilever is measured by twice its length: 1.5 m with a limit number of 200 allows 2 *
    // 1500 / 200 = 15 mm. An ordinary span of 4 m allows 20 mm.
    limit = 2 * L * 1000 / d.m_nDeflectionLimit;
  } else {
    limit = r.m_fDeflectionSpan / d.m_nDeflectionLimit;
  }
  if (!(limit > 0)) return -1;
  return r.m_fDeflection < limit ? 1 : 0;
}

const char* CJuXingBanJiSuan::DeflectionVerdictText(int verdict) {
  return verdict == 1 ? "满足" : (verdict == 0 ? "不满足" : "挠度未计算");
}
