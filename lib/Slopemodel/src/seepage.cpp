// The seepage program's interface file: slope line, soil, phreatic line and
// pore-pressure field; the phreatic line becomes the water line, joined to
// the outside water along the slope face.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "drawkit3d/chang.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalData.h"

using slipcal::kLineSize;

namespace {

constexpr float kTol = 0.00001f;
constexpr int kMaxPieceNodes = 1000;  // points kept of one phreatic piece
// Must occur in the first line read, or the file is rejected as having the wrong format.
const char* const kSeepageTag = "##Varnoth接口数据文件: 渗流 --> 边坡稳定";

// A plain line of the file (markers are lines too), as UTF-8.
char* PlainLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLineSize, fp, nullptr); }

// Reads past the marker's own line, so the caller's next PlainLine delivers the first data line.
// False means the section is absent, which callers treat as nothing to import.
bool FindSection(FILE* fp, const char* marker) {
  char line[kLineSize + 2];
  return Find_BiaoShi(fp, marker, 0, 999999999) && PlainLine(fp, line);
}

// Up to kMaxPieceNodes points of a piece of `count` point lines; 0 when the file ends first.
int ReadPiece(FILE* fp, int count, std::vector<float>& xs, std::vector<float>& ys) {
  char line[kLineSize + 2];
  xs.clear();
  ys.clear();
  // Points beyond kMaxPieceNodes are still read, so that the file stands at the next piece
  // afterwards.
  for (int i = 0; i < count; ++i) {
    if (!PlainLine(fp, line)) return 0;
    // A value the line does not supply stays 0.
    float x = 0, y = 0;
    vsscanf(line, "%f,%f", &x, &y);
    if (i < kMaxPieceNodes) {
      xs.push_back(x);
      ys.push_back(y);
    }
  }
  return 1;
}

// Every s-th point from the start (or from the end of a line drawn right to
// left), and the far end when the step did not reach it.
int Sample(int n, const float* xs, const float* ys, int most, std::vector<float>& ox, std::vector<float>& oy) {
  ox.clear();
  oy.clear();
  if (n <= 0) return 0;
  // Rounded up so that at most `most` points are stepped through. For n = 250 and most = 100 the
  // step is 3: 83 points up to index 246, then the far end 249, making 84. The far end can bring
  // the result to most + 1, as with n = 200, which gives 101.
  const int s = (n + most - 1) / most;
  const int m = std::min(n / s, most);
  const bool forward = xs[0] <= xs[n - 1];
  for (int k = 0; k < m; ++k) {
    const int i = forward ? k * s : n - 1 - k * s;
    ox.push_back(xs[i]);
    oy.push_back(ys[i]);
  }
  const int far = forward ? n - 1 : 0;
  if ((m - 1) * s != n - 1) {
    ox.push_back(xs[far]);
    oy.push_back(ys[far]);
  }
  // A point that steps back in x is moved to the x of the one before it, so the result never runs
  // left.
  for (size_t k = 1; k < ox.size(); ++k) ox[k] = std::max(ox[k], ox[k - 1]);
  return static_cast<int>(ox.size());
}

}  // namespace

// Collects the slope corners to the right of (x1, y1) up to x2, for a line that follows the slope
// face between two points. With corners at x = 10 and 15, going from 4 to 12 yields only the one
// at 10. The end points themselves are not included. The output arrays need room for the origin
// and kMaxSegments corners.
int CSlipcalData::GetSurfacePointsBetween(float x1, float y1, float x2, float y2, float* xs, float* ys) const {
  if (x1 > x2) return 0;
  // The start must lie on the slope surface. Both surface readings are used, so any height along a
  // vertical step qualifies.
  const float lo = std::min(Get_XsY(x1, 0), Get_XsY(x1, 1)) - kTol, hi = std::max(Get_XsY(x1, 0), Get_XsY(x1, 1)) + kTol;
  if (y1 < lo || y1 > hi || x2 <= -kTol) return 0;
  int n = 0;
  // Starting left of the slope, the path passes its first point, the origin.
  if (x1 < -kTol) {
    xs[n] = 0.0f;
    ys[n++] = 0.0f;
  }
  float x = 0.0f, y = 0.0f;
  for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) {
    x += m_PoXian[i].m_fDx;
    y += m_PoXian[i].m_fDy;
    if (x - x2 > kTol) break;
    if (x > x1 + kTol) {
      xs[n] = x;
      ys[n++] = y;
    }
  }
  if (std::fabs(x1 - x2) <= kTol && n > 0 && !(ys[0] > std::min(y1, y2) && ys[0] < std::max(y1, y2))) return 0;
  return n;
}

// Returns the number of crossings of the outside water level with the slope and gives the first or
// last of them; x is 0 when there is none.
int CSlipcalData::GetShuiMianJiaoDian(float* x, float* y, int last) const {
  *y = m_fPoWaiShuiWei;
  // The water flag is set to 1 for the AppendWaterCrossings call, whatever the user chose, and
  // then put back. Although const, the method therefore changes the object for a moment, so it
  // must not run while another thread uses the same object.
  CSlipcalData& self = const_cast<CSlipcalData&>(*this);
  const int water = self.m_bKaoLvShui;
  self.m_bKaoLvShui = 1;
  std::vector<float> crossings;
  AppendWaterCrossings(crossings, false);
  self.m_bKaoLvShui = water;
  *x = crossings.empty() ? 0.0f : last ? crossings.back() : crossings.front();
  return static_cast<int>(crossings.size());
}

// Finds where the outside water meets the slope, at the toe or, with atCrest, at the far end.
// Returns 1 only if the water stands above that end: above 0 at the toe, above the sum of all
// rises at the crest. For m_nDataKind 2 it writes x and y even when it returns 0.
int CSlipcalData::GetWaiShuiDian(float* x, float* y, int atCrest) const {
  float H = 0.0f;
  if (atCrest)
    for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) H += m_PoXian[i].m_fDy;
  if (H + kTol < m_fPoWaiShuiWei) {
    GetShuiMianJiaoDian(x, y, atCrest);
    return 1;
  }
  if (m_nDataKind == 2) {
    *x = atCrest ? GetCrestX() : 0.0f;
    *y = m_fPoWaiShuiWei;
  }
  return 0;
}

int CSlipcalData::ThinPointsToWaterLine(int n, float* xs, float* ys) {
  // No points leave the water line as it was.
  if (n <= 0) return 0;
  std::vector<float> ox, oy;
  // At most 101 points come back, and never more than went in, so they fit into the caller's
  // arrays. ReadSeepageSections relies on this overwriting when it passes the thinned points on.
  const int m = Sample(n, xs, ys, 100, ox, oy);
  std::copy(ox.begin(), ox.end(), xs);
  std::copy(oy.begin(), oy.end(), ys);
  // One segment fewer than points; a single point gives a line with a start and no segments.
  m_nShuiXianShu = std::min(m - 1, kMaxSegments);
  m_fShuiXianX0 = xs[0];
  m_fShuiXianY0 = ys[0];
  for (int k = 0; k < m_nShuiXianShu; ++k) {
    m_ShuiXian[k].m_fDx = xs[k + 1] - xs[k];
    m_ShuiXian[k].m_fDy = ys[k + 1] - ys[k];
  }
  return 1;
}

int CSlipcalData::ThinPoints20(int n, float* xs, float* ys, float xLimit) {
  std::vector<float> ox, oy;
  // At most 20 stepped points and the far end, so up to 21 per piece.
  const int m = Sample(n, xs, ys, 20, ox, oy);
  for (int k = 0; k < m; ++k)
    if (xs[k] > xLimit) {
      xs[k] = ox[k];
      ys[k] = oy[k];
    }
  return m;
}

// Stores the points as the water line after joining its lower end to the outside water: the right
// end when the line falls to the right, otherwise the left end. Between that end and the water the
// slope's corners are put in, so the line follows the face instead of cutting through the soil or
// air.
int CSlipcalData::SetWaterLineFromPoints(int n, const float* xs, const float* ys) {
  // A count below 1 is read as 1, so the arrays must hold at least one point.
  n = std::clamp(n, 1, kTableSize);
  std::vector<float> lx, ly;
  float sx[kMaxSegments + 3], sy[kMaxSegments + 3];
  float wx = 0.0f, wy = 0.0f;
  if (ys[0] > ys[n - 1]) {
    wx = xs[n - 1];
    wy = ys[n - 1];
    const int found = GetWaiShuiDian(&wx, &wy, 1);
    // GetWaiShuiDian may have written its outputs although it found nothing. Putting the line's
    // own end back makes the search below run from that point to itself, which adds no corners.
    if (!found) {
      wx = xs[n - 1];
      wy = ys[n - 1];
    }
    lx.assign(xs, xs + n);
    ly.assign(ys, ys + n);
    const int m = GetSurfacePointsBetween(xs[n - 1], ys[n - 1], wx, wy, sx, sy);
    lx.insert(lx.end(), sx, sx + m);
    ly.insert(ly.end(), sy, sy + m);
    // Added only when apart from the line's end, so that no zero-length segment arises.
    if (found && std::hypot(wx - xs[n - 1], wy - ys[n - 1]) > kTol) {
      lx.push_back(wx);
      ly.push_back(wy);
    }
  } else {
    wx = xs[0];
    wy = ys[0];
    const int found = GetWaiShuiDian(&wx, &wy, 0);
    if (!found) {
      wx = xs[0];
      wy = ys[0];
    }
    lx.push_back(wx);
    ly.push_back(wy);
    const int m = GetSurfacePointsBetween(wx, wy, xs[0], ys[0], sx, sy);
    lx.insert(lx.end(), sx, sx + m);
    ly.insert(ly.end(), sy, sy + m);
    for (int k = 0; k < n; ++k) {
      // When no separate water point was found, the point pushed first is already the line's own
      // start, so that start is skipped here.
      if (k == 0 && !(found && std::hypot(wx - xs[0], wy - ys[0]) > kTol)) continue;
      lx.push_back(xs[k]);
      ly.push_back(ys[k]);
    }
  }
  // The water queries take the line as a height over x: it never runs back.
  for (size_t k = 1; k < lx.size(); ++k) lx[k] = std::max(lx[k], lx[k - 1]);
  // m_nShuiXianSel chooses the target: 1 fills the m_ShuiXianQian set, any other value the
  // m_ShuiXian set. It must be right before the call.
  const bool before = m_nShuiXianSel == 1;
  CWDXianDuan* segs = before ? m_ShuiXianQian : m_ShuiXian;
  // Segments beyond kMaxSegments are dropped from the right end.
  const int count = std::clamp(static_cast<int>(lx.size()) - 1, 0, kMaxSegments);
  (before ? m_nShuiXianQianShu : m_nShuiXianShu) = count;
  (before ? m_fShuiXianQianX0 : m_fShuiXianX0) = lx[0];
  (before ? m_fShuiXianQianY0 : m_fShuiXianY0) = ly[0];
  for (int k = 0; k < count; ++k) {
    segs[k].m_fDx = lx[k + 1] - lx[k];
    segs[k].m_fDy = ly[k + 1] - ly[k];
  }
  return 1;
}

// Reads nothing and reports success, so the import goes on with the next section.
int CSlipcalData::LoadTuCengJieKou(FILE*) { return 1; }

CString CSlipcalData::PorePressureFieldPath() const {
  const char* name = m_strName;
  // The item name becomes part of a path in the work folder: a name that
  // leaves it names no field file.
  if (!name || !*name || std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, "..")) return "";
  // An empty path stands for "no field file": saving then returns 0 and loading reports the file
  // as not found.
  return G_strWorkPath + m_strName + "_SLC.DAT";
}

int CSlipcalData::ConvertPorePressureField(FILE* src) {
  CChang field;
  if (!field.LoadData(src)) return 0;
  // A field file that cannot be written leaves the item without a field: the
  // calculation that needs it names the missing file.
  SavePorePressureField(field);
  return 1;
}

int CSlipcalData::SavePorePressureField(const CChang& field) const {
  const CString path = PorePressureFieldPath();
  if (path.IsEmpty()) return 0;
  FILE* out = open_file(path, "wt");
  if (!out) return 0;
  // The file is closed with plain fclose, so the count of open files is lowered by hand.
  --JS_OpenFileNum;
  const int written = field.SaveData(out);
  // fclose comes first in the condition so that the file is closed even after a failed write. Its
  // own failure counts too, because buffered data may reach the disk only then.
  return fclose(out) == 0 && written ? 1 : 0;
}

// The field is emptied first, so a missing file cannot leave old values in it. shownFolder changes
// only the path named in the message, not the one read.
int CSlipcalData::LoadPorePressureField(CChang& field, const char* shownFolder) const {
  field.Clear();
  const CString path = PorePressureFieldPath();
  FILE* fp = path.IsEmpty() ? nullptr : std::fopen(path, "rt");
  const int ok = fp && field.LoadData(fp);
  if (fp) std::fclose(fp);
  // Read where the run reads (a staged run reads its own copy); named where
  // the engineer keeps the item's file.
  const CString shown = shownFolder && !path.IsEmpty() ? CString(shownFolder) + m_strName + "_SLC.DAT" : path;
  if (!ok) tell_error1(200, "找不到孔隙水压力场文件: %s", static_cast<const char*>(shown));
  return ok;
}

// Appends the field only if it loads completely; a missing or damaged field adds nothing. The
// result is 1 in every case, so it tells the caller nothing about success.
int AppendPorePressureField(const char* dataPath, const char* fieldPath) {
  FILE* data = dataPath ? std::fopen(dataPath, "at") : nullptr;
  if (!data) return 1;
  if (FILE* in = fieldPath ? std::fopen(fieldPath, "rt") : nullptr) {
    CChang field;
    if (field.LoadData(in)) field.SaveData(data);
    std::fclose(in);
  }
  std::fclose(data);
  return 1;
}

int CSlipcalData::ReadSeepageInterfaceFile(const char* path, const int which[4]) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  --JS_OpenFileNum;
  char line[kLineSize + 2];
  if (!PlainLine(fp, line) || !std::strstr(line, kSeepageTag)) {
    fclose(fp);
    AfxMessageBox("文件格式错误 !", MB_OK);
    return 0;
  }
  // The sections are read into a copy that is taken over only when all of them succeed, so a
  // damaged file leaves this item as it was.
  auto read = Clone();
  const int ok = read->ReadSeepageSections(fp, which);
  fclose(fp);
  if (!ok) {
    ReportDamaged();
    return 0;
  }
  TakeOver(*read);
  return 1;
}

// The flags in `which` stand for slope, soil, phreatic line and pore pressure, in that order. A
// section that is not wanted or not present is skipped; 0 is returned only when a section that was
// found cannot be read.
int CSlipcalData::ReadSeepageSections(FILE* fp, const int which[4]) {
  char line[kLineSize + 2];
  {
    if (which[0] && FindSection(fp, "##坡线数据")) {
      if (!PlainLine(fp, line)) return 0;
      int n = 0;
      // Both levels start from the present one, which stays for a value the line omits. The lower
      // of the two is kept: "5,3.0,1.5" gives 1.5.
      float l1 = m_fPoWaiShuiWei, l2 = m_fPoWaiShuiWei;
      vsscanf(line, "%d,%f,%f", &n, &l1, &l2);
      // Takes the segments beyond kMaxSegments: they are read to stay in step with the file, then
      // dropped.
      CWDPoXian surplus;
      for (int i = 0; i < std::max(n, 0); ++i)
        if (!(i < kMaxSegments ? m_PoXian[i] : surplus).LoadData(fp)) return 0;
      m_nPoXianShu = std::clamp(n, 0, kMaxSegments);
      m_fPoWaiShuiWei = std::min(l1, l2);
    }
    if (which[1] && FindSection(fp, "##土层数据") && !LoadTuCengJieKou(fp)) return 0;
    if (which[2] && FindSection(fp, "##浸润线")) {
      if (!PlainLine(fp, line)) return 0;
      int pieces = 0;
      vsscanf(line, "%d", &pieces);
      std::vector<float> xs, ys;
      if (pieces < 2) {
        int count = 0;
        if (pieces == 1) {
          if (!PlainLine(fp, line)) return 0;
          vsscanf(line, "%d", &count);
          if (!ReadPiece(fp, std::max(count, 0), xs, ys)) return 0;
        }
        // With no points the present water line stays. Joining to the outside water is needed only
        // when the line does not already start at that level.
        if (ThinPointsToWaterLine(static_cast<int>(xs.size()), xs.data(), ys.data()) &&
            std::fabs(m_fShuiXianY0 - m_fPoWaiShuiWei) > 0.0001f) {
          // The arrays now hold the thinned points, so only as many as the stored line has are
          // passed on.
          const int m = m_nShuiXianShu + 1;
          SetWaterLineFromPoints(m, xs.data(), ys.data());
        }
      } else {
        std::vector<float> allX, allY;
        float limit = -100000.0f;
        for (int p = 0; p < pieces; ++p) {
          if (!PlainLine(fp, line)) return 0;  // a count beyond the file ends here
          int count = 0;
          vsscanf(line, "%d", &count);
          if (!ReadPiece(fp, std::max(count, 0), xs, ys)) return 0;
          const int m = ThinPoints20(static_cast<int>(xs.size()), xs.data(), ys.data(), limit);
          if (m == 0) continue;
          if (!allX.empty()) {
            float sx[kMaxSegments + 3], sy[kMaxSegments + 3];
            // The gap between two pieces is bridged along the slope face, from the end of the last
            // piece to the start of this one.
            const int k = GetSurfacePointsBetween(allX.back(), allY.back(), xs[0], ys[0], sx, sy);
            allX.insert(allX.end(), sx, sx + k);
            allY.insert(allY.end(), sy, sy + k);
          }
          allX.insert(allX.end(), xs.begin(), xs.begin() + m);
          allY.insert(allY.end(), ys.begin(), ys.begin() + m);
          limit = std::max(limit, xs[m - 1]);
        }
        for (size_t k = 1; k < allX.size(); ++k) allX[k] = std::max(allX[k], allX[k - 1]);
        if (!allX.empty()) SetWaterLineFromPoints(static_cast<int>(allX.size()), allX.data(), allY.data());
      }
    }
    // Kept last because it writes the field file to disk, which discarding the copy could not
    // undo: by now all the other sections have been read.
    if (which[3] && FindSection(fp, "##孔隙水压力场")) {
      m_bShenTouKongXiShuiYa = 1;
      if (!ConvertPorePressureField(fp)) return 0;  // a damaged field: the import is refused
    }
    return 1;
  }
}
