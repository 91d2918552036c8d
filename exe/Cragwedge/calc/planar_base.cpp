/*
 * Holds the ground line, rock layers, tendons and anchors of a planar sliding analysis and reads
 * and writes them as one text block. The slope is a chain of segments from the toe at (0,0). From
 * it and the layer sections come the layer boundaries at an x, and the weight above a sliding
 * plane and the bond along an anchor are integrated over those boundaries. Anchor forces and the
 * sizing of bond lengths, bars and strands rest on that bond. The methods share the member arrays
 * and their counts, so these must be set, with at least one segment and one layer, before a
 * geometric query.
 */
#include "planar_base.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr int kLine = 290;

bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }

// Strands the cable design chooses from, with their nominal areas (mm2).
struct Strand {
  float d, area;
};
// Sorted by diameter, which matters because DesignStrands takes the first entry that gives enough
// area. It also names the last entry by its position, 6, so a strand added here moves that index.
constexpr Strand kDesignStrands[] = {{8.6f, 37.7f},  {9.5f, 54.8f},  {10.8f, 58.9f}, {11.1f, 74.2f},
                                     {12.7f, 98.7f}, {12.9f, 84.8f}, {15.2f, 140.0f}};
// Further strands a user may enter, by their nominal areas.
constexpr Strand kOtherStrands[] = {{15.7f, 150.0f}, {17.8f, 191.0f}, {21.6f, 285.0f}};
// A strand's steel fills less than its circumscribed circle: about 0.77 for a
// seven-wire strand, 0.64 for a three-wire one. An unlisted diameter could be
// either, so it is credited with the thinnest fill of the listed strands, never
// with more steel than a strand of its size may have.
constexpr float StrandFill(const Strand& s) { return s.area / (kPi * (s.d / 2) * (s.d / 2)); }
constexpr float ThinnestStrandFill() {
  float fill = 1.0f;
  for (const Strand& s : kDesignStrands) fill = StrandFill(s) < fill ? StrandFill(s) : fill;
  for (const Strand& s : kOtherStrands) fill = StrandFill(s) < fill ? StrandFill(s) : fill;
  return fill;
}
constexpr float kStrandFill = ThinnestStrandFill();

constexpr int kBarDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};
// No bar or strand an anchor is made of is thicker, nor does one hold more of them.
constexpr float kMaxTendonDiameter = 100.0f;  // mm
constexpr int kMaxTendonCount = CAnchorBar::kMaxCount;
// The one range test behind the text entry of bars, CheckTendons and ReadBlock, so a tendon that
// passes before saving is not refused for its size at reading. A NaN diameter fails both
// comparisons and is refused.
bool TendonFits(int count, float diameter) {
  return count >= 0 && count <= kMaxTendonCount && diameter > 0 && diameter <= kMaxTendonDiameter;
}
// Highest count the two design methods try; they write one more than this to mark a tendon that
// needs too many pieces.
constexpr int kMaxTendons = 100;
}  // namespace

// An index outside 0 to 8 gives the empty text, as index 0 does, so the result can be printed
// without a check.
const char* RockBarGradeName(int grade) {
  static const char* const names[] = {"", "HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF335", "HRBF400", "HRBF500"};
  return grade >= 0 && grade <= 8 ? names[grade] : "";
}

// ------------------------------------------------------------------ tendon

CAnchorBar::CAnchorBar() { strText = ToString(); }

// A grade outside the range of the current code setting (1 to 8 for 2010, otherwise 0 to 3) leaves
// the former grade in place. Count and diameter are taken unchecked, so callers with outside data
// test them first.
int CAnchorBar::Set(int count, int grade, float diameter) {
  nCount = count;
  fDiameter = diameter;
  const int top = G_guifan == 2010 ? 8 : 3;
  const int bottom = G_guifan == 2010 ? 1 : 0;
  if (grade >= bottom && grade <= top) nGrade = grade;
  strText = ToString();
  return 1;
}

CString CAnchorBar::ToString() const {
  CString s;
  // Strands are written as count, the letter s and the diameter to one decimal, such as 3s15.2,
  // which FromString splits at the s. Bars lose the decimals of their diameter.
  if (nType == 1) {
    s.Format("%d%c%.1f", nCount, 's', fDiameter);
    return s;
  }
  // A diameter the tendon cannot have is refused where it comes in; the text never overflows on one.
  return CGangJin(0, nCount, nGrade, int(std::clamp(fDiameter, 0.0f, kMaxTendonDiameter))).ToString(0);
}

// Returns 1 or -1, and a refused text leaves the tendon as it was. A strand text without an s also
// changes nothing but returns 1.
int CAnchorBar::FromString(const char* text) {
  if (nType == 1) {
    std::string t = text ? text : "";
    const auto b = t.find_first_not_of(" \t");
    const auto e = t.find_last_not_of(" \t\r\n");
    t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    const auto s = t.find('s');
    if (s == std::string::npos) return 1;
    const int count = std::atoi(t.substr(0, s).c_str());
    // A count the file could not be read back with is refused here, not at the next opening.
    if (count < 0 || count > kMaxCount) return -1;
    nCount = count;
    // The limits are the thinnest and the thickest listed strand, so a diameter typed outside them
    // is pulled to the nearer one and not refused.
    fDiameter = std::clamp(float(std::atof(t.substr(s + 1).c_str())), 8.6f, 21.6f);
    strText = ToString();
    return 1;
  }
  // Parsing goes into a temporary that starts with the present grade; the members change after the
  // size test has passed.
  CGangJin g;
  g.m_nGrade = nGrade;
  if (g.FromString(text) != 1 || !TendonFits(g.m_nCount1, float(g.m_nDiameter1))) return -1;
  nCount = g.m_nCount1;
  nGrade = g.m_nGrade;
  fDiameter = float(g.m_nDiameter1);
  strText = ToString();
  return 1;
}

// Returns 0 for an unlisted diameter, which GetArea takes as the sign to estimate. The tolerance
// of 0.05 absorbs float rounding and still keeps 12.7 and 12.9 apart.
float StrandNominalArea(float diameter) {
  for (const Strand& s : kDesignStrands)
    if (std::fabs(s.d - diameter) < 0.05f) return s.area;
  for (const Strand& s : kOtherStrands)
    if (std::fabs(s.d - diameter) < 0.05f) return s.area;
  return 0.0f;
}

// Two strands of 15.2 give their nominal 2 * 140 = 280 mm2. One of 13.0 is not listed, so its
// circle of 132.7 mm2 times 0.643 gives about 85.3 mm2.
float CAnchorBar::GetArea() const {
  const float circle = nCount * kPi * (fDiameter / 2) * (fDiameter / 2);
  if (nType != 1) return circle;
  const float nominal = StrandNominalArea(fDiameter);
  return nominal > 0 ? nCount * nominal : kStrandFill * circle;
}

// Capacity per metre of bond length. Dividing by 1000 turns the diameter from mm into m, so fb in
// kN/m2 gives kN per metre. Each bar or strand counts with its full circumference.
float CAnchorBar::GetBondCapacity(float fb) const { return nCount * kPi * fDiameter * fb / 1000.0f; }

// Area in mm2 times strength in N/mm2, divided by 1000, is kN. The strength comes from the bar
// grade, so AnchorForce uses this for bars without a user strength and takes fFy for the rest.
float CAnchorBar::GetTensileCapacity(int design) const {
  Rein_Prop p;
  get_rein_property(nGrade, &p);
  return GetArea() * (design ? p.fy : p.fyk) / 1000.0f;
}

float CPlanarRockBase::BarDesignStrength(int grade) {
  Rein_Prop p;
  get_rein_property(grade, &p);
  return p.fy;
}

// ------------------------------------------------------------------ helpers

namespace rock {
// The array must already be ascending. A value within 1e-5 of an entry counts as a duplicate and
// returns 0, which keeps pieces of no width out of the integrations.
int InsertSortedUnique(std::vector<float>& array, float value) {
  for (float v : array)
    if (std::fabs(v - value) < 1e-5f) return 0;
  auto it = std::find_if(array.begin(), array.end(), [&](float v) { return v > value; });
  array.insert(it, value);
  return 1;
}
}  // namespace rock

// An x outside the two points extends the line: (0,0) and (10,5) give 6 at x = 12. If both points
// share one x there is no slope to divide by, and takeSecond chooses the end.
float InterpolateOrExtend(float x1, float y1, float x2, float y2, float x, int takeSecond) {
  if (std::fabs(x2 - x1) < 1e-5f) return takeSecond ? y2 : y1;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

// Both arrays are swapped together, so each y stays with its x.
void SortPairsAscending(int n, float* xs, float* ys) {
  for (int i = 0; i < n - 1; ++i) {
    int m = i;
    for (int j = i + 1; j < n; ++j)
      if (xs[j] < xs[m]) m = j;
    std::swap(xs[i], xs[m]);
    std::swap(ys[i], ys[m]);
  }
}

// The result lies above -90 and up to 90 degrees. Flatness is tested first, so a zero vector gives
// 0, and a plumb vector gives 90 whether it points up or down.
float GetVectorAngle(float x, float y) {
  if (std::fabs(y) < 1e-6f) return 0.0f;
  if (std::fabs(x) < 1e-6f) return 90.0f;
  return float(std::atan(y / x) * 180.0 / 3.1415926735);
}

float GetVectorLength(float x, float y) { return std::sqrt(x * x + y * y); }

// ------------------------------------------------------------------ data

CPlanarRockBase::CPlanarRockBase() {
  for (auto& s : m_Segs) s[0] = s[1] = 1.0f;
  m_Segs[0][0] = 1.0f;
  m_Segs[0][1] = 10.0f;
}

// GetLayerIndexAt returns the layer count for a point below the last boundary; the clamp turns
// that into the last layer, which thus reaches down without end.
const CRockLayer& CPlanarRockBase::LayerOrLast(int j) const {
  if (j < 0) j = 0;
  if (j >= m_nLayerCount) j = m_nLayerCount - 1;
  return m_Layers[j];
}

int CPlanarRockBase::WriteBlock(FILE* fp) const {
  // The order and grouping of these lines is the file format. ReadBlock takes them line by line,
  // so a change here needs the same change there.
  fprintf_exact(fp, "%f,%f,%f\n", m_fSlopeHeight, m_fTopAngle, m_fMaxCurveHeight);
  fprintf_exact(fp, "%f,%f,%f,%d,%d,%f\n", m_fSeisAccel, m_fSeisFactor, m_fSeisImportance, m_bSeismic, m_bVertSeismic,
                m_fVertSeisCoef);
  // The closing 2 is the version of the block. It makes ReadBlock expect the next line and keep
  // the m_fK and m_fKb found in it.
  fprintf_exact(fp, "%d,%f,%f,%d\n", m_nBarGrade, m_fBarLoadFactor, m_fAnchorAngle, 2);
  fprintf_exact(fp, "%f,%f,%f,%f,%d,%f,%f,%f,%f\n", m_fImportance, m_fXi1, m_fXi2, m_fXi3, m_bUserBarStrength,
                m_fReserved, m_fK, m_fKb, m_fSeisAngle);
  std::fprintf(fp, "%d\n", m_nSegCount);
  for (int i = 0; i < m_nSegCount; ++i) fprintf_exact(fp, "%f,%f\n", m_Segs[i][0], m_Segs[i][1]);
  std::fprintf(fp, "%d\n", m_nLayerCount);
  for (int i = 0; i < m_nLayerCount; ++i)
    fprintf_exact(fp, "%f,%f,%f\n", m_Layers[i].fY, m_Layers[i].fGama, m_Layers[i].fFrb);
  std::fprintf(fp, "%d\n", m_nSectionCount);
  for (int s = 0; s < m_nSectionCount; ++s) {
    fprintf_exact(fp, "%f\n", m_Sections[s].fX);
    // A section has one line for each layer, so the number of lines here depends on the layer
    // count written earlier.
    for (int j = 0; j < m_nLayerCount; ++j) fprintf_exact(fp, "%f\n", m_Sections[s].fThick[j]);
  }
  // The second number marks anchors that have a second line with fFy and fFb.
  std::fprintf(fp, "%d,%d\n", m_nAnchorCount, 2);
  for (int a = 0; a < m_nAnchorCount; ++a) {
    const CRockAnchor& r = m_Anchors[a];
    fprintf_exact(fp, "%f,%f,%f,%f,%f,%d,%d,%d,%f,%d\n", r.fHSpacing, r.fVSpacing, r.fAngle, r.fFreeLength,
                  r.fBondLength, r.nDiameter, r.bar.nCount, r.bar.nGrade, r.bar.fDiameter, r.bar.nType);
    fprintf_exact(fp, "%f,%f\n", r.fFy, r.fFb);
  }
  return 1;
}

// Returns the number, counted from 1, of the first anchor whose tendon is out of range, after
// telling the user, or 0 if all fit. The clamp keeps the loop inside the array whatever the count
// says.
int CPlanarRockBase::CheckTendons() const {
  for (int a = 0; a < std::clamp(m_nAnchorCount, 0, kMaxAnchors); ++a) {
    const CAnchorBar& b = m_Anchors[a].bar;
    if (TendonFits(b.nCount, b.fDiameter)) continue;
    tell_error1(301, "错误：第%d道锚杆(索)的配筋(%d根, 直径%.1fmm)超出范围(0~%d根, 直径0~%.0fmm)，数据不能保存！", a + 1,
                b.nCount, b.fDiameter, kMaxTendonCount, kMaxTendonDiameter);
    return a + 1;
  }
  return 0;
}

// Returns 1 for a complete block and 0 at the first missing, short or refused record. Values go
// straight into the members, so after a 0 the records read so far have already replaced the old
// data.
int CPlanarRockBase::ReadBlock(FILE* fp) {
  char buf[kLine];
  // need is the smallest number of fields a line must yield. Fields after it are optional and keep
  // the value they had before the line was read.
  auto line = [&](int need, const char* fmt, auto*... v) {
    return NextLine(fp, buf) && vsscanf(buf, fmt, v...) >= need;
  };
  int version = 0;
  if (!line(3, "%f,%f,%f", &m_fSlopeHeight, &m_fTopAngle, &m_fMaxCurveHeight)) return 0;
  if (!line(6, "%f,%f,%f,%d,%d,%f", &m_fSeisAccel, &m_fSeisFactor, &m_fSeisImportance, &m_bSeismic, &m_bVertSeismic,
            &m_fVertSeisCoef))
    return 0;
  // Blocks before the version field end the line after the anchor angle.
  if (!line(3, "%d,%f,%f,%d", &m_nBarGrade, &m_fBarLoadFactor, &m_fAnchorAngle, &version)) return 0;
  if (version > 0) {
    if (!line(9, "%f,%f,%f,%f,%d,%f,%f,%f,%f", &m_fImportance, &m_fXi1, &m_fXi2, &m_fXi3, &m_bUserBarStrength,
              &m_fReserved, &m_fK, &m_fKb, &m_fSeisAngle))
      return 0;
  }
  // Version 1 lines carry these two factors as well, but the fixed values replace them, so the
  // test must come after the line has been read.
  if (version < 2) {
    m_fK = 2.0f;
    m_fKb = 1.8f;
  }
  // Records beyond a clamped count are still in the file: they are read and
  // dropped, so the lines after them stay in step.
  int n = 0;
  if (!line(1, "%d", &n)) return 0;
  m_nSegCount = std::clamp(n, 1, kMaxSegments);
  for (int i = 0; i < std::max(n, 0); ++i) {
    float dx = 0, dy = 0;
    if (!line(2, "%f,%f", &dx, &dy)) return 0;
    if (i < kMaxSegments) m_Segs[i][0] = dx, m_Segs[i][1] = dy;
  }
  if (!line(1, "%d", &n)) return 0;
  m_nLayerCount = std::clamp(n, 1, kMaxLayers);
  // Kept unclamped because each section in the file lists a thickness for every layer of the file,
  // including layers that are dropped here.
  const int layersInFile = std::max(n, 0);
  for (int i = 0; i < layersInFile; ++i) {
    // Starting from the stored layer keeps the fields this line does not carry, such as fC and
    // fPhi.
    CRockLayer l = i < kMaxLayers ? m_Layers[i] : CRockLayer();
    if (!line(3, "%f,%f,%f", &l.fY, &l.fGama, &l.fFrb)) return 0;
    if (i < kMaxLayers) m_Layers[i] = l;
  }
  if (!line(1, "%d", &n)) return 0;
  m_nSectionCount = std::clamp(n, 0, kMaxSections);
  for (int s = 0; s < std::max(n, 0); ++s) {
    float x = 0;
    if (!line(1, "%f", &x)) return 0;
    if (s < kMaxSections) m_Sections[s].fX = x;
    for (int j = 0; j < layersInFile; ++j) {
      float t = 0;
      if (!line(1, "%f", &t)) return 0;
      if (s < kMaxSections && j < kMaxLayers) m_Sections[s].fThick[j] = t;
    }
  }
  int anchorVersion = 0;
  if (!line(1, "%d,%d", &n, &anchorVersion)) return 0;
  m_nAnchorCount = std::clamp(n, 0, kMaxAnchors);
  for (int a = 0; a < std::max(n, 0); ++a) {
    CRockAnchor r = a < kMaxAnchors ? m_Anchors[a] : CRockAnchor();
    // The tendon is read into locals so that it can be tested, and so that Set can apply its own
    // rule for the grade.
    int count = r.bar.nCount, grade = r.bar.nGrade, type = r.bar.nType;
    float d = r.bar.fDiameter;
    if (!line(10, "%f,%f,%f,%f,%f,%d,%d,%d,%f,%d", &r.fHSpacing, &r.fVSpacing, &r.fAngle, &r.fFreeLength,
              &r.fBondLength, &r.nDiameter, &count, &grade, &d, &type))
      return 0;
    if (anchorVersion > 0 && !line(2, "%f,%f", &r.fFy, &r.fFb)) return 0;
    if (!TendonFits(count, d)) {
      tell_error1(301, "错误：第%d道锚杆(索)的配筋(%d根, 直径%.1fmm)超出范围(0~%d根, 直径0~%.0fmm)，文件不能读入！", a + 1,
                  count, d, kMaxTendonCount, kMaxTendonDiameter);
      return 0;
    }
    // The type has to be in place before Set, which builds the text in the form for that type.
    r.bar.nType = type;
    r.bar.Set(count, grade, d);
    r.bar.strText = r.bar.ToString();
    if (a < kMaxAnchors) m_Anchors[a] = r;
  }
  return 1;
}

// ------------------------------------------------------------------ slope

float CPlanarRockBase::SumSegmentWidths() const {
  // With the toe at x = 0, the sum of the widths is the x of the crest.
  float s = 0;
  for (int i = 0; i < m_nSegCount; ++i) s += m_Segs[i][0];
  return s;
}

// An n at or beyond the segment count gives the crest, since the loop stops at the last segment.
void CPlanarRockBase::GetSegmentStart(int n, float& x, float& y) const {
  x = y = 0;
  for (int i = 0; i < n && i < m_nSegCount; ++i) x += m_Segs[i][0], y += m_Segs[i][1];
}

// The last rise is whatever the others leave of the slope height: for a height of 10 with rises of
// 3 and 4 before it, it becomes 3. It turns negative if the others exceed the height.
void CPlanarRockBase::FixLastSegment() {
  float others = 0;
  for (int i = 0; i < m_nSegCount - 1; ++i) others += m_Segs[i][1];
  m_Segs[m_nSegCount - 1][1] = m_fSlopeHeight - others;
}

float CPlanarRockBase::GetSegmentAngle(int s) const {
  if (s < 0 || s >= m_nSegCount) return 0;
  const float x = m_Segs[s][0], y = m_Segs[s][1];
  if (std::fabs(y) < 1e-5f) return 0.0f;
  if (std::fabs(x) < 1e-5f) return 90.0f;
  return float(std::atan(y / x) * 180.0 / 3.1415926735);
}

float CPlanarRockBase::GetSlopeYAtX(float x, int upper) const {
  // Height of the ground at x. On a vertical face upper chooses its top, otherwise its foot is
  // returned. In front of the toe the ground is level at 0, and beyond the crest it rises at the
  // top angle.
  const float H = m_fSlopeHeight, xc = SumSegmentWidths();
  if (x < -0.001f || (std::fabs(x) < 0.001f && !upper)) return 0.0f;
  if (std::fabs(x - xc) < 1e-5f) {
    if (upper) return H;
    // Seen from below, a vertical last segment ends at its foot, so its own rise is taken off the
    // slope height.
    const float* last = m_Segs[m_nSegCount - 1];
    if (std::fabs(last[0]) < 0.001f) return H - last[1];
  } else if (x > xc) {
    return m_fTopAngle >= 0.0001f ? H + (x - xc) * std::tan(m_fTopAngle * kRad) : H;
  }
  std::vector<float> px{-1000.0f, 0.0f}, py{0.0f, 0.0f};
  float cx = 0, cy = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    cx += m_Segs[i][0], cy += m_Segs[i][1];
    px.push_back(cx), py.push_back(cy);
  }
  px.push_back(xc + 1000.0f), py.push_back(H);
  const int n = int(px.size());
  // Points that share an x form a vertical face. They are handled before the interpolation, which
  // would otherwise pick one of them by order alone.
  for (int i = 0; i < n;) {
    int k = i;
    while (k + 1 < n && std::fabs(px[k + 1] - px[i]) < 1e-5f) ++k;
    if (k > i && std::fabs(x - px[i]) < 1e-5f) {
      float top = py[i], foot = py[i];
      for (int m = i; m <= k; ++m) top = std::max(top, py[m]), foot = std::min(foot, py[m]);
      return upper ? top : foot;
    }
    i = k + 1;
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (px[i] <= x && x <= px[i + 1]) {
      if (std::fabs(x - px[i]) < 1e-5f) return py[i];
      if (std::fabs(x - px[i + 1]) < 1e-5f) return py[i + 1];
      return py[i] + (x - px[i]) * (py[i + 1] - py[i]) / (px[i + 1] - px[i]);
    }
  }
  return 0.0f;
}

float CPlanarRockBase::GetSlopeXAtY(float y, int far) const {
  // The inverse of GetSlopeYAtX. Where the ground is level at y, far chooses the end away from the
  // toe; 10000 stands for a level top that does not end. Heights above the crest give the crest's
  // x.
  const float H = m_fSlopeHeight, xc = SumSegmentWidths();
  if (y < 1e-5f) return 0.0f;
  if (std::fabs(y - H) < 1e-5f) return (m_fTopAngle < 0.001f && far) ? 10000.0f : xc;
  if (y > H) return xc;
  float x = 0, yy = 0;
  // First pass, for level stretches at exactly this height. Adjoining level segments are taken as
  // one: a berm from x = 4 to 6 gives 4, or 6 with far.
  for (int i = 0; i < m_nSegCount;) {
    if (std::fabs(m_Segs[i][1]) < 0.0001f && std::fabs(yy - y) < 0.0001f) {
      float right = x;
      int k = i;
      while (k < m_nSegCount && std::fabs(m_Segs[k][1]) < 0.0001f) right += m_Segs[k][0], ++k;
      return far ? right : x;
    }
    x += m_Segs[i][0], yy += m_Segs[i][1], ++i;
  }
  x = yy = 0;
  // Second pass, for sloping segments. It goes from the toe, so a slope that dips and passes this
  // height several times gives the crossing nearest the toe.
  for (int i = 0; i < m_nSegCount; ++i) {
    const float dx = m_Segs[i][0], dy = m_Segs[i][1];
    if (std::fabs(y - yy) < 0.0001f) return x;
    if (std::fabs(y - (yy + dy)) < 0.0001f) return x + dx;
    if ((y > yy && y < yy + dy) || (y < yy && y > yy + dy)) return std::fabs(dy) > 1e-5f ? x + (y - yy) * dx / dy : x + dx;
    x += dx, yy += dy;
  }
  return 0.0f;
}

int CPlanarRockBase::GetSegmentIndexAtY(float y, int upper) const {
  // Runs from the crest down, so the highest matching segment wins. At a corner upper chooses the
  // segment above it, and a level segment hands over to its neighbour if there is one. Above the
  // crest the result is the segment count, and -1 follows the error message when nothing matches.
  const float H = m_fSlopeHeight;
  const int n = m_nSegCount;
  if (std::fabs(y - H) < 1e-6f) return upper ? n : n - 1;
  if (y > H) return n;
  if (y < 0) return 0;
  for (int s = n - 1; s >= 0; --s) {
    float x0, y0;
    GetSegmentStart(s, x0, y0);
    const float y1 = y0 + m_Segs[s][1];
    if (std::fabs(m_Segs[s][1]) < 1e-5f) {
      if (std::fabs(y - y0) < 1e-5f) {
        const int k = upper ? s + 1 : s - 1;
        return k >= 0 && k < n ? k : s;
      }
      continue;
    }
    if (std::fabs(y - y1) < 1e-5f) return upper && s + 1 < n ? s + 1 : s;
    if (std::fabs(y - y0) < 1e-5f) return !upper && s - 1 >= 0 ? s - 1 : s;
    if (y0 < y && y < y1) return s;
  }
  tell_error(301, "查询坡线id时出错！");
  return -1;
}

// ------------------------------------------------------------------ layers

void CPlanarRockBase::SortSections(int rebuild) {
  // m_nSorted ends as the section indices in ascending x, leaving the storage as the user entered
  // it. With rebuild the sections themselves are rearranged too and m_nSorted becomes 0, 1, 2 and
  // so on.
  for (int i = 0; i < m_nSectionCount; ++i) m_nSorted[i] = i;
  for (int end = m_nSectionCount - 1; end > 0; --end) {
    int m = end;
    for (int i = 0; i < end; ++i)
      if (m_Sections[m_nSorted[i]].fX > m_Sections[m_nSorted[m]].fX) m = i;
    std::swap(m_nSorted[m], m_nSorted[end]);
  }
  if (!rebuild) return;
  // A separate array is needed because writing in place would overwrite sections still to be
  // moved. Copying all of it back also resets the unused slots to their defaults.
  CRockSection sorted[kMaxSections];
  for (int i = 0; i < m_nSectionCount; ++i) sorted[i] = m_Sections[m_nSorted[i]];
  for (int i = 0; i < kMaxSections; ++i) m_Sections[i] = sorted[i];
  for (int i = 0; i < m_nSectionCount; ++i) m_nSorted[i] = i;
}

void CPlanarRockBase::PrepareLastLayer() {
  // The copy goes into the slot behind the last layer and the count stays the same. With a full
  // array there is no such slot and nothing happens.
  if (m_nLayerCount >= kMaxLayers) return;
  m_Layers[m_nLayerCount] = m_Layers[m_nLayerCount - 1];
  m_Layers[m_nLayerCount].fY += 100.0f;
}

int CPlanarRockBase::FirstLayerAt(float x, int upper) const {
  // Finds the first layer whose lower boundary is below the ground at x; those before it are cut
  // away there. With boundaries at 6 and 2 and the ground at 4, layer 0 is gone and the result is
  // 1. If the ground is below all boundaries, the result is the layer count.
  const float S = GetSlopeYAtX(x, upper);
  const float X = GetSlopeXAtY(S, upper);
  for (int j = 0; j < m_nLayerCount; ++j) {
    const float Y = m_Layers[j].fY;
    if (Y >= S + 1e-5f) continue;
    // The boundary comes out at this very point. Looking up the slope, layer j begins here if the
    // ground rises at once; if a level stretch follows, or looking from below, the next layer is
    // at the surface.
    if (std::fabs(S - Y) < 1e-5f) return X > x ? j + 1 : (upper ? j : j + 1);
    return j;
  }
  return m_nLayerCount;
}

namespace {
// The used sections in ascending x (the storage order is the user's).
int SortedSections(const CRockSection* sections, int count, int* order) {
  // Sorts indices in the caller's array, so const methods can use it and do not depend on
  // SortSections having run.
  for (int i = 0; i < count; ++i) order[i] = i;
  std::stable_sort(order, order + count, [&](int a, int b) { return sections[a].fX < sections[b].fX; });
  return count;
}
}  // namespace

void CPlanarRockBase::GetLayerBoundaries(float x, float* out, int upper) const {
  // out[j] receives the height of the lower boundary of layer j, so out needs room for all layers.
  // A layer missing at x normally gets the ground height and so has no thickness. The method calls
  // itself only at the toe or at a section, where it returns directly, so it goes no deeper.
  const int n = m_nLayerCount;
  const float S = GetSlopeYAtX(x, upper);
  const int f = FirstLayerAt(x, upper);
  // The rule without sections: boundaries run level at their fY. It also holds at the toe, which
  // makes the toe a fixed point for the interpolations on either side.
  auto rule1 = [&] {
    for (int j = 0; j < n; ++j) out[j] = j < f ? S : m_Layers[j].fY;
  };
  if (std::fabs(x) < 1e-5f || m_nSectionCount <= 0) return rule1();
  int order[kMaxSections];
  const int ns = SortedSections(m_Sections, m_nSectionCount, order);
  auto sx = [&](int i) { return m_Sections[order[i]].fX; };
  // On a section the entered thicknesses are taken off the ground height one after another: ground
  // at 10 with 3 and 4 gives 7 and 3. At a vertical face they count from its foot, and layers seen
  // in the face alone keep their fY.
  for (int i = 0; i < ns; ++i) {
    if (std::fabs(x - sx(i)) >= 1e-5f) continue;
    const CRockSection& sec = m_Sections[order[i]];
    const int f0 = FirstLayerAt(x, 0), f1 = FirstLayerAt(x, 1);
    const float S0 = GetSlopeYAtX(x, 0);
    float depth = 0;
    for (int j = 0; j < n; ++j) {
      if (j < f1) out[j] = S0;
      else if (j < f0) out[j] = m_Layers[j].fY;
      else depth += sec.fThick[j], out[j] = S0 - depth;
    }
    return;
  }
  float left[kMaxLayers], right[kMaxLayers];
  int neg = 0;
  while (neg < ns && sx(neg) < 0) ++neg;
  // In front of the toe the boundaries are interpolated between sections, with the toe as the last
  // point. Before the first section they continue level from it.
  if (x < 0) {
    if (neg == 0) return GetLayerBoundaries(0.0f, out, 0);
    if (x < sx(0)) return GetLayerBoundaries(sx(0), out, 0);
    int r = 0;
    while (r < neg && sx(r) < x) ++r;  // sx(r-1) < x < sx(r) or 0
    const float xl = sx(r - 1), xr = r < neg ? sx(r) : 0.0f;
    GetLayerBoundaries(xl, left, 1);
    GetLayerBoundaries(xr, right, 0);
    for (int j = 0; j < n; ++j) out[j] = j < f ? S : InterpolateOrExtend(xl, left[j], xr, right[j], x, upper);
    return;
  }
  if (neg == ns) return rule1();
  const float xlast = sx(ns - 1);
  // Behind the last section its boundaries continue level. Layers that appear because the ground
  // still rises have no value there and take their fY.
  if (x > xlast) {
    const int g = FirstLayerAt(xlast, 1);
    GetLayerBoundaries(xlast, right, 1);
    for (int j = 0; j < n; ++j) out[j] = f >= g ? right[j] : (j < f ? S : (j < g ? m_Layers[j].fY : right[j]));
    return;
  }
  // Between the toe and the first section a boundary starts where its level meets the slope face
  // and runs straight to its height on the section.
  if (x < sx(neg)) {
    const float xs = sx(neg);
    GetLayerBoundaries(xs, right, 0);
    const int h = FirstLayerAt(xs, 0), l = f;
    for (int j = 0; j < n; ++j) {
      const float Xj = GetSlopeXAtY(m_Layers[j].fY, 1), Yj = m_Layers[j].fY;
      if (j < std::min(h, l)) out[j] = S;
      else if (j < l) out[j] = Yj;
      else out[j] = InterpolateOrExtend(Xj, Yj, xs, right[j], x, upper);
    }
    return;
  }
  int r = neg;
  while (r < ns && sx(r) < x) ++r;
  const float xa = sx(r - 1), xb = sx(r);
  GetLayerBoundaries(xa, left, 1);
  GetLayerBoundaries(xb, right, 0);
  const int h = FirstLayerAt(xb, 0), l = FirstLayerAt(xa, 1);
  // Between two sections a boundary present on both is interpolated. One that comes out of the
  // face between them starts at that outcrop and runs to the right section.
  for (int j = 0; j < n; ++j) {
    if (j < h) out[j] = S;
    else if (j < l) {
      const float Xj = GetSlopeXAtY(m_Layers[j].fY, 1), Yj = m_Layers[j].fY;
      // An outcrop on the right section itself: the section's boundary holds.
      out[j] = std::fabs(xb - Xj) < 1e-5f ? right[j] : Yj + (x - Xj) * (right[j] - Yj) / (xb - Xj);
    } else {
      out[j] = InterpolateOrExtend(xa, left[j], xb, right[j], x, upper);
    }
  }
}

int CPlanarRockBase::GetLayerIndexAt(float x, float y, int onBoundaryUpper, int upper) const {
  // A point above the ground or in front of the face is given layer 0; the result does not tell
  // this from a point truly in layer 0.
  if (y > GetSlopeYAtX(x, 1) + 0.0001f || GetSlopeXAtY(y, upper) > x + 0.0001f) return 0;
  float b[kMaxLayers];
  GetLayerBoundaries(x, b, upper);
  for (int j = 0; j < m_nLayerCount; ++j) {
    // A point on a boundary belongs to both layers, and onBoundaryUpper takes the one above. Away
    // from boundaries it is unique: with boundaries at 7 and 3, a point at 5 is in layer 1.
    if (std::fabs(b[j] - y) < 1e-5f) return onBoundaryUpper ? j : j + 1;
    if (b[j] > y) continue;
    return j;
  }
  return m_nLayerCount;
}

float CPlanarRockBase::ComputeOnBoundaries(float x, int j, int upper) const {
  float b[kMaxLayers];
  GetLayerBoundaries(x, b, upper);
  return b[std::clamp(j, 0, m_nLayerCount - 1)];
}

namespace {
// Chooses what the integrals add up: 'a' gives plain area, 'g' weight. An unknown letter yields 0
// and so a zero integral.
float LayerProperty(const CRockLayer& l, char kind) {
  switch (kind) {
    case 'a': return 1.0f;
    case 'c': return l.fC;
    case 'f': return l.fPhi;
    case 'g': return l.fGama;
    default: return 0.0f;
  }
}
}  // namespace

// Adds thickness times property from the ground down to y. Ground at 10, boundaries at 7 and 3,
// unit weights 20 and 22 and y = 5 give 3 * 20 + 2 * 22 = 104. A point at or above the ground
// gives 0.
float CPlanarRockBase::ColumnIntegral(float x, float y, char kind, int upper) const {
  const float S = GetSlopeYAtX(x, upper);
  if (y >= S) return 0.0f;
  float b[kMaxLayers];
  GetLayerBoundaries(x, b, upper);
  float sum = 0, top = S;
  for (int j = FirstLayerAt(x, upper); j < m_nLayerCount; ++j) {
    const float p = LayerProperty(m_Layers[j], kind);
    if (y >= b[j]) return sum + (top - y) * p;
    sum += (top - b[j]) * p;
    top = b[j];
  }
  // Below the last boundary the last layer's property goes on down to y.
  if (top - y > 1e-6f) sum += (top - y) * LayerProperty(m_Layers[m_nLayerCount - 1], kind);
  return sum;
}

// Takes each boundary as straight between xa and xc, so no slope corner or section may lie between
// them. The arrays need room for one crossing per layer.
int CPlanarRockBase::GetLayerCrossings(float xa, float ya, float xc, float yc, float* xs, float* ys) const {
  float left[kMaxLayers], right[kMaxLayers];
  GetLayerBoundaries(xa, left, 1);
  GetLayerBoundaries(xc, right, 0);
  const int f = FirstLayerAt(xa, 1), g = FirstLayerAt(xc, 0);
  int first = f, last = m_nLayerCount - 1;
  // If the ends start in different layers, the search is limited to the boundaries of layers
  // present at one end and cut away at the other.
  if (f < g) last = g - 1;
  if (f > g) first = g, last = f - 1;
  int n = 0;
  for (int j = first; j <= last && j < m_nLayerCount; ++j) {
    if (j < 0) continue;
    float x, y;
    // Crossings at the ends are dropped, as splitting there would give a piece without width.
    if (JH_GetInterPoint_LineSection_LineSection(xa, left[j], xc, right[j], xa, ya, xc, yc, x, y, 1e-6f) == 1 &&
        std::fabs(x - xa) >= 1e-6f && std::fabs(x - xc) >= 1e-6f) {
      xs[n] = x, ys[n] = y, ++n;
    }
  }
  return n;
}

// Collects the x values where the ground or a boundary can change direction. The crest and the
// sections are added even outside xa to xc, so callers must skip the intervals out of their range.
void CPlanarRockBase::BreakAbscissas(float xa, float xc, std::vector<float>& breaks, bool) const {
  InsertSortedUnique(breaks, xa);
  InsertSortedUnique(breaks, xc);
  float x = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    if (x > xa && x < xc) InsertSortedUnique(breaks, x);
    x += m_Segs[i][0];
  }
  InsertSortedUnique(breaks, SumSegmentWidths());
  for (int s = 0; s < m_nSectionCount; ++s) InsertSortedUnique(breaks, m_Sections[s].fX);
  for (int j = 0; j < m_nLayerCount; ++j) {
    const float X = GetSlopeXAtY(m_Layers[j].fY, 1);
    if (X > xa && X < xc) InsertSortedUnique(breaks, X);
  }
}

// Splits the piece at its layer crossings, between which the column value changes linearly and the
// trapezoid rule fits. The left column looks to the right and the right one to the left, so a
// vertical face at an end counts on its proper side. The depth limit ends splitting that rounding
// could keep alive.
float CPlanarRockBase::PieceIntegral(float x1, float y1, float x2, float y2, char kind, int depth) const {
  if (std::fabs(x1 - x2) < 1e-6f || x1 > x2 + 1e-5f) return 0.0f;
  float xs[kMaxLayers + 2], ys[kMaxLayers + 2];
  const int n = depth < 3 ? GetLayerCrossings(x1, y1, x2, y2, xs, ys) : 0;
  if (n == 0) return (ColumnIntegral(x1, y1, kind, 1) + ColumnIntegral(x2, y2, kind, 0)) / 2 * (x2 - x1);
  SortPairsAscending(n, xs, ys);
  float sum = 0, px = x1, py = y1;
  for (int i = 0; i < n; ++i) sum += PieceIntegral(px, py, xs[i], ys[i], kind, depth + 1), px = xs[i], py = ys[i];
  return sum + PieceIntegral(px, py, x2, y2, kind, depth + 1);
}

// Needs xa left of xc, otherwise the result is 0. Within each interval between breaks the ground
// and the boundaries are straight, which PieceIntegral relies on.
float CPlanarRockBase::WeightAboveSegment(float xa, float ya, float xc, float yc, char kind) const {
  if (std::fabs(xa - xc) < 1e-6f || xa > xc + 1e-5f) return 0.0f;
  std::vector<float> breaks;
  BreakAbscissas(xa, xc, breaks, false);
  float sum = 0;
  for (size_t i = 0; i + 1 < breaks.size(); ++i) {
    const float x1 = breaks[i], x2 = breaks[i + 1];
    if (x1 < xa - 1e-7f) continue;
    if (x2 > xc + 1e-7f) break;
    const float y1 = ya + (x1 - xa) * (yc - ya) / (xc - xa), y2 = ya + (x2 - xa) * (yc - ya) / (xc - xa);
    sum += PieceIntegral(x1, y1, x2, y2, kind, 0);
  }
  return sum;
}

float CPlanarRockBase::BondPiece(float x1, float y1, float x2, float y2, int depth) const {
  const float L = GetVectorLength(x2 - x1, y2 - y1);
  if (L < 1e-9f) return 0.0f;
  if (m_nLayerCount == 1) return L * m_Layers[0].fFrb;
  // Each end is classed twice because it may lie on a boundary. The start prefers the layer below
  // and the end the layer above, so a piece falling from boundary 0 to boundary 1 is wholly in
  // layer 1. The two tests after the equal case cover pieces that run the other way.
  const int j1 = GetLayerIndexAt(x1, y1, 0, 1), j1b = GetLayerIndexAt(x1, y1, 1, 1);
  const int j2 = GetLayerIndexAt(x2, y2, 1, 0), j2b = GetLayerIndexAt(x2, y2, 0, 0);
  if (j1 == j2) return L * LayerOrLast(j1).fFrb;
  if (j1 != j1b && (j2 == j1 || j2 == j1b)) return L * LayerOrLast(j2).fFrb;
  if (j2 != j2b && (j1 == j2 || j1 == j2b)) return L * LayerOrLast(j1).fFrb;
  if (depth > 8) return L * std::min(LayerOrLast(j1).fFrb, LayerOrLast(j2).fFrb);
  // The ends are in different layers, so the lower boundary of the upper one is where the piece is
  // split.
  const int m = std::min(j1, j2);
  if (m >= m_nLayerCount) return L * LayerOrLast(m).fFrb;
  const float b1 = ComputeOnBoundaries(x1, m, 1), b2 = ComputeOnBoundaries(x2, m, 0);
  float x, y;
  const int r = JH_GetInterPoint_LineSection_LineSection(x1, b1, x2, b2, x1, y1, x2, y2, x, y, 1e-6f);
  if (r == 0) return 0.0f;
  if (r == 2) return L * std::min(LayerOrLast(m).fFrb, LayerOrLast(m + 1).fFrb);
  const float ux = (x2 - x1) / L, uy = (y2 - y1) / L;
  // A crossing at an end would split off nothing and repeat for ever. Moving that end 1 mm into
  // the piece takes it off the boundary, at the cost of the bond over that millimetre.
  if (GetVectorLength(x - x1, y - y1) < 1e-6f) return BondPiece(x1 + 0.001f * ux, y1 + 0.001f * uy, x2, y2, depth + 1);
  if (GetVectorLength(x - x2, y - y2) < 1e-6f) return BondPiece(x1, y1, x2 - 0.001f * ux, y2 - 0.001f * uy, depth + 1);
  return BondPiece(x1, y1, x, y, depth + 1) + BondPiece(x, y, x2, y2, depth + 1);
}

float CPlanarRockBase::BondAlongSegment(float x1, float y1, float x2, float y2) const {
  // Bond per metre of hole circumference, already divided by m_fK, so callers must not apply that
  // factor again. A zone that starts in front of the toe, ends above the ground or runs back
  // towards the face gives 0.
  if (x1 < 0 || y2 > GetSlopeYAtX(x2, 0)) return 0.0f;
  float sum = 0;
  if (std::fabs(x1 - x2) >= 0.0001f) {
    if (x2 < x1) return 0.0f;
    std::vector<float> breaks;
    BreakAbscissas(x1, x2, breaks, false);
    for (size_t i = 0; i + 1 < breaks.size(); ++i) {
      const float a = breaks[i], b = breaks[i + 1];
      if (a < x1 - 1e-7f) continue;
      if (b > x2 + 1e-7f) break;
      const float ya = y1 + (a - x1) * (y2 - y1) / (x2 - x1), yb = y1 + (b - x1) * (y2 - y1) / (x2 - x1);
      sum += BondPiece(a, ya, b, yb, 0);
    }
  } else {
    const float top = std::max(y1, y2), bottom = std::min(y1, y2);
    const int j1 = m_nLayerCount == 1 ? 0 : GetLayerIndexAt(x1, y1, 0, 0);
    const int j2 = m_nLayerCount == 1 ? 0 : GetLayerIndexAt(x1, y2, 1, 0);
    if (m_nLayerCount == 1) {
      sum = (top - bottom) * m_Layers[0].fFrb;
    } else if (j1 == j2) {
      sum = (top - bottom) * LayerOrLast(j1).fFrb;
    } else if (j2 < j1) {
      // A zone that rises from its start bonds nothing.
      sum = 0;
    } else {
      // A vertical zone takes each layer's frb over its part of the zone.
      float b[kMaxLayers];
      GetLayerBoundaries(x1, b, 0);
      float upperEdge = top;
      for (int j = 0; j < m_nLayerCount && upperEdge > bottom; ++j) {
        const float lower = std::max(b[j], bottom);
        if (lower < upperEdge) sum += (upperEdge - lower) * m_Layers[j].fFrb, upperEdge = lower;
      }
      if (upperEdge > bottom) sum += (upperEdge - bottom) * m_Layers[m_nLayerCount - 1].fFrb;
    }
  }
  return sum / std::max(m_fK, 1e-6f);
}

// ------------------------------------------------------------------ anchors

int CPlanarRockBase::AnchorGeometry(int a, float& xh, float& yh, float& xs, float& ys, float& xe, float& ye, int own) {
  // Returns -1 for a bad index and leaves the outputs unset. Otherwise it gives the head, the
  // start of the bond zone and its end. With own, or in an item whose anchors are given, the
  // anchor's angle and bond length apply; in a design the common angle and the minimum length do.
  if (a < 0 || a >= m_nAnchorCount) return -1;
  const CRockAnchor& r = m_Anchors[a];
  const bool itsOwn = own || IsNotAnchorDesign() == 1;
  const float theta = itsOwn ? r.fAngle : m_fAnchorAngle;
  const float total = r.fFreeLength + (itsOwn ? r.fBondLength : m_fMinBondLength);
  float drop = 0;
  // Spacings add up from the crest: with a height of 10 and spacings of 2 and 3, the second head
  // is at 5.
  for (int i = 0; i <= a; ++i) drop += m_Anchors[i].fVSpacing;
  yh = m_fSlopeHeight - drop;
  xh = GetSlopeXAtY(yh, 1);
  // Angles are positive downwards while y points up, hence the minus.
  const float c = std::cos(theta * kRad), s = -std::sin(theta * kRad);
  const float fr = std::max(r.fFreeLength, 0.0f);
  xs = xh + fr * c, ys = yh + fr * s;
  xe = xh + total * c, ye = yh + total * s;
  return 0;
}

// The smallest of three resistances: rock bond of the hole, tension of the tendon, and bond
// between tendon and grout. An anchor that ends inside the sliding mass gives 0.
float CPlanarRockBase::AnchorForce(int a) {
  if (a < 0 || a >= m_nAnchorCount) return 0.0f;
  const CRockAnchor& r = m_Anchors[a];
  const float Li = GetAnchorInnerLength(a);
  const float total = r.fFreeLength + r.fBondLength;
  if (Li > total) return 0.0f;
  const float Le = total - Li;
  float xh, yh, xs, ys, xe, ye;
  AnchorGeometry(a, xh, yh, xs, ys, xe, ye, 1);
  // The slip surface cuts the bond zone, so only the part beyond it holds. With free length 5,
  // bond length 4 and 6 m inside the mass, 3 m remain and the zone starts 6 m from the head.
  if (Le < r.fBondLength) {
    const float ux = (xe - xh) / std::max(total, 1e-6f), uy = (ye - yh) / std::max(total, 1e-6f);
    xs = xe - Le * ux, ys = ye - Le * uy;
  }
  const float Rg = kPi * r.nDiameter / 1000.0f * BondAlongSegment(xs, ys, xe, ye);
  float Rt = (r.bar.nType == 0 && !m_bUserBarStrength) ? r.bar.GetTensileCapacity(1) : r.bar.GetArea() * r.fFy / 1000.0f;
  Rt /= std::max(m_fKb, 0.001f);
  float R = std::min(Rg, Rt);
  const float La = r.fBondLength > Le + 1e-6f ? Le : r.fBondLength;
  const float Rb = r.bar.GetBondCapacity(r.fFb) * La / std::max(m_fK, 1e-6f);
  if (R > Rb + 1e-6f) R = Rb;
  return R;
}

float CPlanarRockBase::RequiredBondLength(int a, float N) {
  if (a < 0 || a >= m_nAnchorCount) return 0.0f;
  // Walks outwards from the slip surface in steps of 1 cm until the bond exceeds N. On success it
  // overwrites the anchor's free and bond lengths; on -1 it leaves them as they were.
  N = std::max(N, 0.0f);
  CRockAnchor& r = m_Anchors[a];
  const float Li = GetAnchorInnerLength(a);
  float xh, yh, xs, ys, xe, ye;
  AnchorGeometry(a, xh, yh, xs, ys, xe, ye, 1);
  const float theta = r.fAngle * kRad;
  const float ux = std::cos(theta), uy = -std::sin(theta);
  // The walk ends by itself wherever the anchor keeps meeting bonding rock.
  // It is stopped only where no step can bond again: in front of the toe
  // heading away; above the ground beyond the crest (or plumb) rising at least
  // as steeply as the top; or beyond every section and crest, where the layers
  // lie level, in a layer it can no longer leave and whose frb is 0.
  const float xc = SumSegmentWidths();
  float xFar = xc;
  for (int i = 0; i < m_nSectionCount; ++i) xFar = std::max(xFar, m_Sections[i].fX);
  const float topSlope = m_fTopAngle >= 0.0001f ? std::tan(m_fTopAngle * kRad) : 0.0f;
  // Both flags guard the divisions by ux below and keep rounding in the cosine or sine from
  // passing as a real direction.
  const bool plumb = std::fabs(ux) < 1e-6f, level = std::fabs(uy) < 1e-6f;
  const auto goneForGood = [&](float x, float y) {
    if (x < 0) return ux <= 0;
    const float ground = GetSlopeYAtX(x, 1);
    if (y > ground) return plumb ? uy > 0 : x > xc && ux > 0 && uy / ux >= topSlope;
    const bool rising = uy > 0 && !level;
    if (!plumb && (x <= xFar || ux < 0)) return false;
    float b[kMaxLayers];
    GetLayerBoundaries(x, b, 1);
    const float lowest = *std::min_element(b, b + m_nLayerCount), highest = *std::max_element(b, b + m_nLayerCount);
    if (level) return true;
    if (!rising) return y < lowest;
    return !plumb && y > highest && uy / ux < topSlope;
  };
  constexpr float kStep = 0.01f;
  double sum = 0;
  float walked = 0;
  for (long steps = 0; sum <= N + 0.0001; ) {
    // Distances come from the step count and not from repeated addition, so rounding does not
    // build up and each step begins where the last one ended.
    const float s0 = Li + walked, s1 = Li + float(steps + 1) * kStep;
    const float bond = BondAlongSegment(xh + s0 * ux, yh + s0 * uy, xh + s1 * ux, yh + s1 * uy);
    if (bond <= 0 && goneForGood(xh + s1 * ux, yh + s1 * uy)) {
      tell_error1(301, "错误：第%d道锚杆(索)无论多长都达不到所需锚固力%.1fkN！", a + 1, N);
      JS_ERROR_CODE = 0;
      return -1.0f;
    }
    sum += kPi * r.nDiameter / 1000.0f * bond;
    walked = float(++steps) * kStep;
  }
  // Rounds up to a whole centimetre. The small deduction keeps a walk of 3.00 m that floats hold
  // as 300.0001 cm from becoming 3.01.
  float bond = std::ceil(walked * 100.0f - 1e-3f) / 100.0f;
  bond = std::max(bond, m_fMinBondLength);
  // The free part now reaches exactly to the slip surface, from which the bond length was counted.
  r.fFreeLength = Li;
  r.fBondLength = bond;
  return bond;
}

// The length at which the tendon's bond to the grout carries N with the factor m_fK, rounded up to
// the centimetre: 100 * 2 / 60 gives 3.34. The anchor is not changed, and the minimum length is
// not applied.
float CPlanarRockBase::RequiredBondLengthBarGrout(int a, float N) {
  if (a < 0 || a >= m_nAnchorCount) return 0.0f;
  const CRockAnchor& r = m_Anchors[a];
  const float cap = std::max(r.bar.GetBondCapacity(r.fFb), 1e-6f);
  return std::ceil(N * std::max(m_fK, 1e-6f) / cap * 100.0f - 1e-3f) / 100.0f;
}

int CPlanarRockBase::DesignBars(int a, float N, FILE* fp) {
  if (a < 0 || a >= m_nAnchorCount) return 0;
  CRockAnchor& r = m_Anchors[a];
  const float fy = m_bUserBarStrength == 1 ? std::max(r.fFy, 1e-6f) : std::max(BarDesignStrength(m_nBarGrade), 1e-6f);
  // Without a force to carry, the present tendon stays.
  if (N < 1e-5f) return 0;
  const float As = N * 1000.0f * m_fKb / fy;
  if (fp) std::fprintf(fp, "\n锚杆%d计算面积  %.2f\n", a + 1, As);
  // Counts are the outer loop, so the fewest bars win and then the thinnest that do. For 200 kN,
  // m_fKb 1.8 and fy 360 the area is 1000 mm2: one 32 gives 804, so one 36 with 1018 is taken.
  for (int count = 1; count <= kMaxTendons; ++count)
    for (int d : kBarDiameters)
      if (count * kPi * (d / 2.0f) * (d / 2.0f) > As) return r.bar.Set(count, m_nBarGrade, float(d)), 0;
  if ((kMaxTendons + 1) * kPi * 36.0f > As) r.bar.Set(kMaxTendons + 1, m_nBarGrade, 12.0f);
  return 0;
}

int CPlanarRockBase::DesignStrands(int a, float N, FILE* fp) {
  if (a < 0 || a >= m_nAnchorCount) return 0;
  CRockAnchor& r = m_Anchors[a];
  // Strands take their strength from the anchor's fFy, whatever the switch for user bar strength
  // says.
  const float fy = std::max(r.fFy, 1e-6f);
  if (N < 1e-5f) return 0;
  const float As = N * 1000.0f * m_fKb / fy;
  if (fp) std::fprintf(fp, "\n锚索%d计算面积  %.2f\n", a + 1, As);
  // Same order of search as for bars. An area of 200 mm2 is beyond one strand, and of two only the
  // 15.2 mm strands with 280 are enough.
  for (int count = 1; count <= kMaxTendons; ++count)
    for (const Strand& s : kDesignStrands)
      if (count * s.area > As) return r.bar.Set(count, m_nBarGrade, s.d), 0;
  // More than a hundred strands is no cable: the designation says so.
  r.bar.Set(kMaxTendons + 1, m_nBarGrade, kDesignStrands[6].d);
  return 0;
}

int CPlanarRockBase::CountGroundCrossings(float x1, float y1, float x2, float y2) const {
  // Counts the distinct points where the segment meets the ground, which is drawn as a level line
  // before the toe, the slope segments and a 10000 long top line.
  std::vector<float> xs, ys;
  auto cross = [&](float ax, float ay, float bx, float by) {
    float x, y;
    if (JH_GetInterPoint_LineSection_LineSection(x1, y1, x2, y2, ax, ay, bx, by, x, y, 1e-6f) == 1)
      InsertSortedUnique(xs, x), InsertSortedUnique(ys, y);
  };
  cross(0, 0, -10000.0f, 0);
  float x = 0, y = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    cross(x, y, x + m_Segs[i][0], y + m_Segs[i][1]);
    x += m_Segs[i][0], y += m_Segs[i][1];
  }
  cross(x, y, x + 10000.0f, y + 10000.0f * std::tan(m_fTopAngle * kRad));
  // Crossings on a vertical face share their x and those on level ground share their y, so the
  // longer list is the one that has not merged them.
  return int(std::max(xs.size(), ys.size()));
}
