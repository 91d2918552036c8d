/*
 * Holds the data side of the slab panel: it takes geometry, edge codes and bar texts from setters
 * or from the exchange folder's text files, and derives clear lengths, bar strings and bar numbers
 * from them. FillDataFromDiskFile finds the folder through ExchangeFolder and reads the files one
 * by one, where a value that is not reached keeps its old content. FillSteelStringData either
 * copies given bar texts or has CFloorPlate choose them from the steel areas. ResetSteelNum works
 * on m_SteelList, which must be filled in drawing order first. The geometry helpers here support
 * the drawing code.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "calcore/FloorPlate.h"
#include "calcore/SingleQuadPlate.h"
#include "codebook/gangjin.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "mfc/profile.h"

namespace {

// A quarter turn in radians, used both for the normal of a line and to turn a section.
constexpr float kQuarter = 1.5707963f;

// Cuts the text to leave room for the closing zero, and treats a null source as empty text. The
// copy is done with memcpy, so the source must not overlap the target.
void CopyText(char* dst, size_t size, const char* src) {
  if (!dst || size == 0) return;
  const std::string_view cut = enc::Utf8Prefix(src ? src : "", size - 1);
  std::memcpy(dst, cut.data(), cut.size());
  dst[cut.size()] = '\0';
}

// Accepts a number at the start of the token and ignores what follows, so "120mm" gives 120.
// Without a leading number, or with one that is infinite or NaN, out keeps its value;
// FillDataFromDiskFile relies on that.
bool ParseFloat(const std::string& t, float& out) {
  char* end = nullptr;
  const float v = std::strtof(t.c_str(), &end);
  if (end == t.c_str() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Stops at the first character that is not a digit, so "2.7" gives 2; a token without a leading
// number leaves out unchanged.
bool ParseInt(const std::string& t, int& out) {
  char* end = nullptr;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (end == t.c_str()) return false;
  out = static_cast<int>(v);
  return true;
}

// The whole content is gathered before the encoding is decided, since the decision looks at all
// the bytes. A file that cannot be opened gives empty text.
std::string ReadWhole(const CString& path) {
  std::ifstream in(path.GetString(), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  const std::string whole = s.str();
  return enc::StoredToUtf8(whole, enc::DecideStoredEncoding(whole));
}

}  // namespace

// Lengths less than 5 apart count as equal: 1000 and 1004 match, 1000 and 1005 do not. The match
// does not carry over, as 1004 also matches 1008, so the grouping in ResetSteelNum depends on the
// list order.
bool SteelItem::IsSame(const SteelItem& other) const {
  return m_strText == other.m_strText && std::fabs(m_fLength - other.m_fLength) < 5 &&
         m_nPosition == other.m_nPosition;
}

CSingleQuadPlate::CSingleQuadPlate() = default;

CSingleQuadPlate::~CSingleQuadPlate() { m_SteelList.clear(); }

void CSingleQuadPlate::SetCornerExist(bool c1, bool c2, bool c3, bool c4) {
  const bool f[4] = {c1, c2, c3, c4};
  float* cols[4] = {m_fFirstColumn, m_fSecondColumn, m_fThirdColumn, m_fFourthColumn};
  for (int k = 0; k < 4; ++k) {
    m_bCornerExist[k] = f[k];
    // The slab edge and bar formulas take the larger column extent without asking whether the
    // column exists, so a missing one must count as 0. Setting a column's size after this call
    // would bring its extents back.
    if (!f[k]) std::fill(cols[k], cols[k] + 4, 0.0f);
  }
}

// This index order is the one the drawing code reads: 0 left, 1 right, 2 down, 3 up, each measured
// from the axis crossing.
static void SetColumn(float* c, float left, float right, float down, float up) {
  c[0] = left;
  c[1] = right;
  c[2] = down;
  c[3] = up;
}

void CSingleQuadPlate::SetFirstColumn(float l, float r, float d, float u) { SetColumn(m_fFirstColumn, l, r, d, u); }
void CSingleQuadPlate::SetSecondColumn(float l, float r, float d, float u) { SetColumn(m_fSecondColumn, l, r, d, u); }
void CSingleQuadPlate::SetThirdColumn(float l, float r, float d, float u) { SetColumn(m_fThirdColumn, l, r, d, u); }
void CSingleQuadPlate::SetFourthColumn(float l, float r, float d, float u) { SetColumn(m_fFourthColumn, l, r, d, u); }

void CSingleQuadPlate::SetLeftBeam(float left, float right) {
  m_fLeftBeamLeft = left;
  m_fLeftBeamRight = right;
}
void CSingleQuadPlate::SetRightBeam(float left, float right) {
  m_fRightBeamLeft = left;
  m_fRightBeamRight = right;
}
void CSingleQuadPlate::SetUpBeam(float up, float down) {
  m_fUpBeamUp = up;
  m_fUpBeamDown = down;
}
// The first width, up, faces the panel here; in SetUpBeam it is the second one, down, that does.
void CSingleQuadPlate::SetDownBeam(float up, float down) {
  m_fDownBeamUp = up;
  m_fDownBeamDown = down;
}
void CSingleQuadPlate::SetAxisGrid(float x, float y) {
  m_fAxisX = x;
  m_fAxisY = y;
}
// A code of 2 makes the edge free, which removes its beam and support bars from the drawing and
// lets the slab edge be drawn instead.
void CSingleQuadPlate::SetEdgeConstrain(int left, int right, int up, int down) {
  m_nLeftConstrain = left;
  m_nRightConstrain = right;
  m_nUpConstrain = up;
  m_nDownConstrain = down;
}
void CSingleQuadPlate::SetThickness(float thickness) { m_fThickness = thickness; }

void CSingleQuadPlate::ComputeLength(int) {
  // i is the beam's width towards the panel and o the width away from it. Normally i is deducted.
  // A negative i means that the beam lies wholly outside the axis: i = -50 with o = 300 deducts
  // -50, so the clear length grows by 50. A negative o means that it lies wholly inside: i = 300
  // with o = -100 deducts 300, up to its far face.
  auto deduction = [](int code, float i, float o) -> float {
    if (code == 0) return 0;
    if (i > 0 && o > 0) return i;
    if (o > 0 && i < 0) return -std::min(o, -i);
    if (o < 0 && i > 0) return std::max(i, -o);
    return -o;
  };
  const float left = deduction(m_nLeftConstrain, m_fLeftBeamRight, m_fLeftBeamLeft);
  const float right = deduction(m_nRightConstrain, m_fRightBeamLeft, m_fRightBeamRight);
  const float top = deduction(m_nUpConstrain, m_fUpBeamDown, m_fUpBeamUp);
  const float bottom = deduction(m_nDownConstrain, m_fDownBeamUp, m_fDownBeamDown);
  m_fClearLengthX = m_fAxisX - left - right;
  m_fClearLengthY = m_fAxisY - bottom - top;
  m_fComputeLengthX = m_fClearLengthX;
  m_fComputeLengthY = m_fClearLengthY;
}

// Works from the axis lengths and the beam widths facing the panel, so ComputeLength need not have
// run. Spans of 6000 and 4500 with beams of 125 each way give 4250.
void CSingleQuadPlate::GetMinClearLength(float& length) const {
  length = std::min(m_fAxisX - m_fLeftBeamRight - m_fRightBeamLeft, m_fAxisY - m_fDownBeamUp - m_fUpBeamDown);
}

void CSingleQuadPlate::GetFreeEdgeNum(int& count) const {
  count = (m_nLeftConstrain == 2) + (m_nRightConstrain == 2) + (m_nUpConstrain == 2) + (m_nDownConstrain == 2);
}

// True only when exactly two edges are free and they meet at a corner. With the count fixed at
// two, ruling out the two opposite pairs is enough.
bool CSingleQuadPlate::isVicinageFree() const {
  int n = 0;
  GetFreeEdgeNum(n);
  if (n != 2) return false;
  const bool opposite = (m_nLeftConstrain == 2 && m_nRightConstrain == 2) || (m_nUpConstrain == 2 && m_nDownConstrain == 2);
  return !opposite;
}

// Moves a point off a line by the distance d, measured square to it. A positive d goes below a
// level or slanted line and to the right of an upright one; a negative d goes the other way.
// Distances under 1 leave the point where it is.
void CSingleQuadPlate::GetOffsetPoint(float x1, float y1, float x2, float y2, float px, float py, float d, float& ox,
                                      float& oy) const {
  if (std::fabs(d) < 1) {
    ox = px;
    oy = py;
    return;
  }
  if (std::fabs(y1 - y2) < 1e-5f) {
    ox = px;
    oy = py - d;
    return;
  }
  if (std::fabs(x1 - x2) < 1e-5f) {
    ox = px + d;
    oy = py;
    return;
  }
  const float t = std::atan2(y2 - y1, x2 - x1) + kQuarter;
  const float ax = px + d * std::cos(t), ay = py + d * std::sin(t);
  const float bx = px - d * std::cos(t), by = py - d * std::sin(t);
  const float s = std::tan(t - kQuarter);
  // Points a and b lie on either side of the line, and the tests find the one beneath it by
  // comparing heights at the same x. For a rising 45 degree line and d = 20, a falls above, so the
  // second test holds and picks b, below.
  if (y1 + s * (ax - x1) > ay) {
    ox = d > 0 ? ax : bx;
    oy = d > 0 ? ay : by;
  } else if (y1 + s * (bx - x1) > by) {
    ox = d > 0 ? bx : ax;
    oy = d > 0 ? by : ay;
  }
}

void CSingleQuadPlate::ShiftAndRotateCoor(float x0, float y0, float* xs, float* ys, int n) const {
  // The turn is about the origin, so (x0, y0) has to be brought there first to act as the pivot.
  // The points stay around the origin afterwards, and the caller moves them on.
  shift_points(n, xs, ys, -x0, -y0);
  rotate_points(n, xs, ys, kQuarter);
}

void CSingleQuadPlate::FillSteelStringData(const char* bottomX, const char* bottomY, const char* topLeft,
                                           const char* topRight, const char* topUp, const char* topDown) {
  CopyText(m_szBottomXSteel, sizeof m_szBottomXSteel, bottomX);
  CopyText(m_szBottomYSteel, sizeof m_szBottomYSteel, bottomY);
  CopyText(m_szTopLeftSteel, sizeof m_szTopLeftSteel, topLeft);
  CopyText(m_szTopRightSteel, sizeof m_szTopRightSteel, topRight);
  CopyText(m_szTopUpSteel, sizeof m_szTopUpSteel, topUp);
  CopyText(m_szTopDownSteel, sizeof m_szTopDownSteel, topDown);
}

void CSingleQuadPlate::FillSteelStringData() {
  CFloorPlate fp;
  fp.SetSteelDistance(m_nMinDistance, m_nMaxDistance);
  fp.SetMaterialGrade(m_nTopGrade, m_nAssistBottomGrade, m_nConcreteGrade);
  // This order is the index order used with CFloorPlate: bottom x, bottom y, top up, top down, top
  // left, top right. The copies from m_strSteel below follow it.
  const float as[6] = {m_fAsBottomX, m_fAsBottomY, m_fAsTopUp, m_fAsTopDown, m_fAsTopLeft, m_fAsTopRight};
  for (int i = 0; i < 6; ++i) fp.m_fAs[i] = as[i];
  fp.SetFangDa(1.0f);
  fp.m_nLimitMode = 0;
  auto run = [&fp](const int* dia) {
    fp.SetSteelDiameter(dia[0], dia[1], dia[2]);
    fp.SelectSteelSolution();
    for (int i = 0; i < 6; ++i)
      if (fp.m_nStatus[i] == -10) tell_error(0, "选筋失败!");
  };
  // Each run solves all six positions with one set of diameters, and only those that the set
  // belongs to are kept. The top texts must be copied before the second run, which fills
  // m_strSteel again.
  run(m_nTopDiameter);
  CopyText(m_szTopUpSteel, sizeof m_szTopUpSteel, fp.m_strSteel[2]);
  CopyText(m_szTopDownSteel, sizeof m_szTopDownSteel, fp.m_strSteel[3]);
  CopyText(m_szTopLeftSteel, sizeof m_szTopLeftSteel, fp.m_strSteel[4]);
  CopyText(m_szTopRightSteel, sizeof m_szTopRightSteel, fp.m_strSteel[5]);
  run(m_nBottomDiameter);
  CopyText(m_szBottomXSteel, sizeof m_szBottomXSteel, fp.m_strSteel[0]);
  CopyText(m_szBottomYSteel, sizeof m_szBottomYSteel, fp.m_strSteel[1]);
}

// The text is both input and output, so it must be a writable buffer of size bytes; a longer
// result is cut to fit.
void CSingleQuadPlate::TransferSteelStr(char* text, size_t size) const {
  if (!text || size == 0) return;
  CGangJin g;
  g.m_nKind = 1;
  g.FromString(text);
  const CString s = g.ToString(1);
  CopyText(text, size, s.GetString());
}

void CSingleQuadPlate::ToTenModulus(float& length) const {
  const float m = m_fLengthModulus;
  // Written this way round so that a NaN modulus is caught along with zero and negative ones; the
  // length then stays unrounded.
  if (!(m > 0)) return;
  const float q = length / m;
  const float n = std::trunc(q);
  // Rounds up to the next multiple: with a modulus of 50, 875 becomes 900 and 900 stays. The
  // tolerance keeps float noise in the quotient from adding a whole step.
  length = q - n > 0.00001f ? m * (n + 1) : m * n;
}

// Gathers the different bars in order of first appearance, then gives each of the first six list
// places the number of its kind. A list of A, B, A yields 1, 2, 1 and two kinds. NextNumber reads
// these slots by drawing order.
void CSingleQuadPlate::ResetSteelNum() {
  std::vector<SteelItem> kinds;
  const size_t limit = 500;
  size_t considered = 0;
  for (const SteelItem& item : m_SteelList) {
    if (considered == limit) {
      AfxMessageBox("数组越界。");
      break;
    }
    ++considered;
    if (std::none_of(kinds.begin(), kinds.end(), [&](const SteelItem& k) { return k.IsSame(item); }))
      kinds.push_back(item);
  }
  for (size_t j = 0; j < 6; ++j) {
    // Places beyond the end of the list stay 0, so no number from an earlier drawing is left in
    // them.
    m_nSteelNo[j] = 0;
    if (j >= m_SteelList.size()) continue;
    for (size_t k = 0; k < kinds.size(); ++k)
      if (kinds[k].IsSame(m_SteelList[j])) {
        m_nSteelNo[j] = static_cast<int>(k) + 1;
        break;
      }
  }
  m_nSteelKindNum = static_cast<int>(kinds.size());
}

// Gives the folder with forward slashes and a closing slash, ready for a file name, or an empty
// string when the profile names none or it does not exist. The profile itself is looked up in the
// current directory.
CString CSingleQuadPlate::ExchangeFolder() {
  const CString ini = paths::FindNoCase("./", "QK50.INI");
  std::string folder = GetPrivateProfileString("CurWorkSeting", "CurWorkPath", "", ini).GetString();
  // Only an existing folder that the profile names is read from or written to:
  // an empty key must not turn the names into ones of the current folder.
  if (folder.empty()) return CString();
  std::replace(folder.begin(), folder.end(), '\\', '/');
  if (folder.back() != '/') folder += '/';
  if (!paths::FolderExists(folder.c_str())) return CString();
  return CString(folder);
}

// The two arguments are not used. The result says only whether JB_Data.txt was there, not how much
// of it could be read; the other files are tried in either case.
bool CSingleQuadPlate::FillDataFromDiskFile(const char*, const char*) {
  const CString folder = ExchangeFolder();
  // Folds a missing folder and a missing file into one empty string, so each reader below needs a
  // single test.
  auto file = [&folder](const char* name) -> CString {
    if (folder.IsEmpty()) return CString();
    const CString p = paths::FindNoCase(folder.GetString(), name);
    return paths::FileExists(p.GetString()) ? p : CString();
  };

  bool found = false;
  const CString data = file("JB_Data.txt");
  if (!data.IsEmpty()) {
    std::istringstream in(ReadWhole(data));
    std::vector<std::string> tok;
    for (std::string t; in >> t;) tok.push_back(t);
    // A token that is absent or not a number leaves its field alone, but it still counts as a
    // place, so one extra word in the file shifts all the values after it.
    auto f = [&tok](size_t i, float& v) {
      if (i < tok.size()) ParseFloat(tok[i], v);
    };
    auto n = [&tok](size_t i, int& v) {
      if (i < tok.size()) ParseInt(tok[i], v);
    };
    if (!tok.empty()) CopyText(m_szPlateName, sizeof m_szPlateName, tok[0].c_str());
    // Token places: name, two tokens, label and spans, label, four beams of a
    // label and two widths each (top and bottom: the width below the axis
    // first), label, label and insertion point, label, label and loads, two
    // tokens, label and thickness, seven tokens, label and the edge codes.
    f(4, m_fAxisX), f(5, m_fAxisY);
    f(8, m_fLeftBeamLeft), f(9, m_fLeftBeamRight);
    f(11, m_fRightBeamLeft), f(12, m_fRightBeamRight);
    f(14, m_fUpBeamDown), f(15, m_fUpBeamUp);
    f(17, m_fDownBeamDown), f(18, m_fDownBeamUp);
    f(21, m_fInsertX), f(22, m_fInsertY);
    f(25, m_fDeadLoad), f(26, m_fLiveLoad);
    f(30, m_fThickness);
    n(39, m_nLeftConstrain), n(40, m_nRightConstrain), n(41, m_nUpConstrain), n(42, m_nDownConstrain);
    found = true;
  }

  // Cleared first, so the flag stays 0 when the file is absent or cannot be opened.
  m_bHasAssist = 0;
  const CString assist = file("Assist.txt");
  if (!assist.IsEmpty()) {
    if (std::FILE* fp = std::fopen(assist.GetString(), "rt")) {
      // The arguments must keep the order of the format. Values 13 to 18 are three pairs joined by
      // commas, value 21 is the dimension style that the drawing code switches on, and the last is
      // a grade that FillSteelStringData passes on. Reading stops at the first value that does not
      // fit.
      const int r = std::fscanf(fp, "%d %f %f %f %f %d %d %f %f %f %f %f %d,%d %d,%d %d,%d %d %d %d %d %d %f %d",
                                &m_nAssist1, &m_fAssist2, &m_fAssist3, &m_fAssist4, &m_fAssistModulus,
                                &m_nAssistTopGrade, &m_nAssistConcrete, &m_fAssistDeadFactor, &m_fAssistLiveFactor,
                                &m_fAssist10, &m_fAssist11, &m_fAssist12, &m_nAssistPair[0], &m_nAssistPair[1],
                                &m_nAssistPair[2], &m_nAssistPair[3], &m_nAssistPair[4], &m_nAssistPair[5],
                                &m_nAssist19, &m_nAssist20, &m_nDimStyle, &m_nAssist22, &m_nAssist23, &m_fAssist24,
                                &m_nAssistBottomGrade);
      (void)r;  // a short record keeps the values it did not reach
      std::fclose(fp);
      m_bHasAssist = 1;
    }
  }

  // A missing file gives the defaults; one that is there but unreadable
  // leaves the values it did not reach as they were.
  const CString first = file("JBFirst.txt");
  std::FILE* firstFile = first.IsEmpty() ? nullptr : std::fopen(first.GetString(), "rt");
  if (firstFile) {
    (void)std::fscanf(firstFile, "%d", &m_nFirstSteelNo);
    std::fclose(firstFile);
  } else {
    m_nFirstSteelNo = 1;
  }

  // The scale file is named after the panel: only a plain name may form it.
  CString scale;
  // The name may have just come from JB_Data.txt, so this has to follow that block. A panel named
  // B1 looks for B1_Scale.txt.
  if (m_szPlateName[0] && paths::IsBareName(m_szPlateName)) {
    const std::string name = std::string(m_szPlateName) + "_Scale.txt";
    scale = file(name.c_str());
  }
  std::FILE* scaleFile = scale.IsEmpty() ? nullptr : std::fopen(scale.GetString(), "rt");
  if (scaleFile) {
    (void)std::fscanf(scaleFile, "%d %f %d", &m_nDrawScale, &m_fScaleFactor, &m_nScaleOption);
    std::fclose(scaleFile);
  } else {
    // Only the scale and its factor fall back to defaults; m_nScaleOption keeps the value it had.
    m_nDrawScale = 100;
    m_fScaleFactor = 1.0f;
  }
  return found;
}
