/*
 * Turns a triangle mesh with one value per node into contour lines, and writes the same kind of
 * field as a binary file. Both classes load a ContourField from a text file or from a CPorflowFem
 * result, then move its arrays in through their own Take. The tracer finds the edges where each
 * level crosses a triangle and walks from triangle to triangle, handing each finished line to
 * EmitLine, which draws or stores it. The writer checks its input when constructed and writes in a
 * single Run.
 */
#include "PorflowContours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

#include "PorflowCalculate.h"
#include "PorflowFem.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr int kFieldLine = 290;  // 289 characters and the line break

// The first `count` comma-separated units of a line, as numbers; single
// precision ones are read as floats, not rounded twice through a double.
template <class T>
int Units(const char* line, T* out, int count) {
  // Returns how many numbers were read before the first gap. With count 3, "1,2.5" gives 2 and
  // "1,,3" gives 1, as nothing can be converted at the second comma; callers compare the result
  // with the count they need.
  int got = 0;
  const char* p = line;
  while (got < count && *p) {
    char* end = nullptr;
    T v;
    if constexpr (std::is_same_v<T, float>)
      v = std::strtof(p, &end);
    else
      v = std::strtod(p, &end);
    if (end == p) break;
    out[got++] = v;
    p = end;
    while (*p == ' ' || *p == '\t') ++p;
    if (*p != ',') break;
    ++p;
  }
  return got;
}

}  // namespace

// A field in arrays numbered from 1 (index 0 unused).
struct ContourField {
  std::vector<float> x, y, v;
  // Corner node numbers of triangle j, used directly as indices into x, y and v, so they have to
  // lie in 1..N.
  std::vector<int> n1, n2, n3;
  int N = 0, E = 0;
};

namespace {
enum class FieldRead { Whole, Damaged, NoMemory };

// Reads the field text file: a short line or a node number outside 1..N
// is a damaged field, and nothing of it is kept.
FieldRead ReadField(FILE* fp, ContourField& f) {
  char line[kFieldLine + 10];
  double u[3];
  // The first line holds the node and triangle counts. The negated comparisons also turn away NaN,
  // and the limit of 1e8 keeps the later casts to long and int in range. Zero counts pass.
  if (!fgets_skip_comment(line, kFieldLine, fp, nullptr) || Units(line, u, 2) < 2 || !(u[0] >= 0) || !(u[1] >= 0) ||
      u[0] > 1e8 || u[1] > 1e8)
    return FieldRead::Damaged;
  const long N = static_cast<long>(u[0]), E = static_cast<long>(u[1]);
  ContourField r;
  try {
    r.x.assign(size_t(N) + 1, 0.0f), r.y.assign(size_t(N) + 1, 0.0f), r.v.assign(size_t(N) + 1, 0.0f);
    r.n1.assign(size_t(E) + 1, 0), r.n2.assign(size_t(E) + 1, 0), r.n3.assign(size_t(E) + 1, 0);
  } catch (const std::bad_alloc&) {
    // Reported apart from Damaged so that the caller can choose the matching message.
    return FieldRead::NoMemory;
  }
  for (long i = 1; i <= N; ++i) {
    float xyz[3];
    if (!fgets_skip_comment(line, kFieldLine, fp, nullptr) || Units(line, xyz, 3) < 3) return FieldRead::Damaged;
    r.x[size_t(i)] = xyz[0], r.y[size_t(i)] = xyz[1], r.v[size_t(i)] = xyz[2];
  }
  for (long j = 1; j <= E; ++j) {
    if (!fgets_skip_comment(line, kFieldLine, fp, nullptr) || Units(line, u, 3) < 3) return FieldRead::Damaged;
    int* corner[3] = {&r.n1[size_t(j)], &r.n2[size_t(j)], &r.n3[size_t(j)]};
    for (int k = 0; k < 3; ++k) {
      // Tested as a double before the cast, since each number later indexes the node arrays
      // unchecked. A fraction is cut off: 2.9 becomes node 2.
      if (!(u[k] >= 1 && u[k] <= double(N))) return FieldRead::Damaged;
      *corner[k] = static_cast<int>(u[k]);
    }
  }
  r.N = static_cast<int>(N), r.E = static_cast<int>(E);
  // The caller's field is replaced only here, after the last line has passed.
  f = std::move(r);
  return FieldRead::Whole;
}

// Shifts the model's 0-based lists to arrays numbered from 1: m_aNode[0] becomes node 1. The
// corner numbers in m_nNode are copied unchanged, so they must already count from 1.
void FieldOf(const CPorflowFem& fem, const std::vector<float>& values, ContourField& f) {
  f.N = static_cast<int>(fem.m_aNode.size());
  f.E = static_cast<int>(fem.m_aEle.size());
  f.x.assign(size_t(f.N) + 1, 0.0f), f.y.assign(size_t(f.N) + 1, 0.0f), f.v.assign(size_t(f.N) + 1, 0.0f);
  for (int i = 1; i <= f.N; ++i) {
    const CPorflowNode& n = fem.m_aNode[size_t(i - 1)];
    f.x[size_t(i)] = n.m_fx, f.y[size_t(i)] = n.m_fy;
    // A value list shorter than the node list is filled up with 0.
    f.v[size_t(i)] = size_t(i - 1) < values.size() ? values[size_t(i - 1)] : 0.0f;
  }
  f.n1.assign(size_t(f.E) + 1, 0), f.n2.assign(size_t(f.E) + 1, 0), f.n3.assign(size_t(f.E) + 1, 0);
  for (int j = 1; j <= f.E; ++j) {
    const CPorflowElement& e = fem.m_aEle[size_t(j - 1)];
    f.n1[size_t(j)] = e.m_nNode[0], f.n2[size_t(j)] = e.m_nNode[1], f.n3[size_t(j)] = e.m_nNode[2];
  }
}

void TellNoMemory() { tell_error1(301, "内存不够 !"); }

// A field whose counts do not match its lines cannot be drawn from.
void TellDamaged() { tell_error1(301, "等值线数据文件有错 !"); }
}  // namespace

// ---------------------------------------------------------------- tracer

CContourTracer::CContourTracer(const char* fieldPath, CBase_SGT* drawing) : m_pDrawing(drawing) {
  FILE* fp = open_file(fieldPath ? fieldPath : "", "r");
  if (!fp) return;
  ContourField f;
  const FieldRead read = ReadField(fp, f);
  close_file(fp);
  if (read == FieldRead::NoMemory)
    TellNoMemory();
  else if (read == FieldRead::Damaged)
    TellDamaged();
  else
    Take(f);
}

CContourTracer::CContourTracer(const CPorflowFem& fem, const std::vector<float>& values, CBase_SGT* drawing)
    : m_pDrawing(drawing) {
  ContourField f;
  FieldOf(fem, values, f);
  Take(f);
}

// The work arrays are allocated before anything is moved, so running out of memory leaves the mesh
// members as they were.
void CContourTracer::Take(ContourField& f) {
  try {
    const size_t E = size_t(f.E) + 1;
    for (std::vector<int>* a : {&m_c1a, &m_c1b, &m_c2a, &m_c2b, &m_c3a, &m_c3b, &m_state}) a->assign(E, 0);
    // Room enough for the longest line: a walk uses each triangle at most once and so makes at
    // most E + 1 points.
    m_bx.assign(2 * size_t(f.E) + 10, 0.0f), m_by.assign(2 * size_t(f.E) + 10, 0.0f);
  } catch (const std::bad_alloc&) {
    return TellNoMemory();
  }
  m_nN = f.N, m_nE = f.E;
  m_x = std::move(f.x), m_y = std::move(f.y), m_v = std::move(f.v);
  m_n1 = std::move(f.n1), m_n2 = std::move(f.n2), m_n3 = std::move(f.n3);
  // The extents, as the nodes come.
  for (int i = 1; i <= m_nN; ++i) {
    m_fXmin = std::min(m_fXmin, m_x[size_t(i)]), m_fXmax = std::max(m_fXmax, m_x[size_t(i)]);
    m_fYmin = std::min(m_fYmin, m_y[size_t(i)]), m_fYmax = std::max(m_fYmax, m_y[size_t(i)]);
    m_fVmin = std::min(m_fVmin, m_v[size_t(i)]), m_fVmax = std::max(m_fVmax, m_v[size_t(i)]);
  }
}

void CContourTracer::MakeLevels() {
  // A field with no nodes keeps its extents at ±1e20: a negative step would
  // never reach the range of 1 to 10, so it has no levels at all.
  if (m_nN <= 0 || !(m_fVmax >= m_fVmin)) {
    m_nLevels = 0;
    m_levels.clear();
    return;
  }
  const std::vector<double> levels = MakeContourLevels(m_fVmin, m_fVmax);
  m_nLevels = static_cast<int>(levels.size());
  m_levels.assign(levels.begin(), levels.end());
}

int CContourTracer::DrawAll() {
  MakeLevels();
  if (JS_ERROR_CODE != 0) return 0;
  return TraceAll();
}

// Empties m_aLines first, so it then holds this level's lines alone. m_nEmitted is not reset here,
// and the returned count carries on from earlier calls.
int CContourTracer::TraceLevel(float z) {
  m_aLines.clear();
  m_nLevels = 1;
  m_levels.assign(1, z);
  return TraceAll();
}

// The edge list is built once, as the mesh does not change between levels. For each level m_state
// steers the work: 0 is not crossed or already used, 1 is crossed and starts a line at an open
// end, 2 is crossed with no such start.
int CContourTracer::TraceAll() {
  if (m_nN <= 0 || m_nE <= 0) return 0;
  const float t = 0.001f;
  const int E = m_nE;
  // The triangles on each edge, lowest number first: "the triangles that
  // hold both nodes of an edge", found without walking the whole mesh.
  auto key = [](int p, int q) { return std::make_pair(std::min(p, q), std::max(p, q)); };
  using EdgeOf = std::pair<std::pair<int, int>, int>;
  std::vector<EdgeOf> edges;
  edges.reserve(size_t(E) * 3);
  for (int j = 1; j <= E; ++j) {
    const int nd[3] = {m_n1[size_t(j)], m_n2[size_t(j)], m_n3[size_t(j)]};
    for (int k = 0; k < 3; ++k) edges.push_back({key(nd[k], nd[(k + 1) % 3]), j});
  }
  std::sort(edges.begin(), edges.end());
  auto onEdge = [&](std::pair<int, int> k) {
    // Triangle numbers start at 1, so -1 sorts before every entry of the edge and the search lands
    // on its first one.
    auto lo = std::lower_bound(edges.begin(), edges.end(), EdgeOf{k, -1});
    auto hi = lo;
    while (hi != edges.end() && hi->first == k) ++hi;
    return std::make_pair(lo, hi);
  };
  for (int s = 1; s <= m_nLevels; ++s) {
    const float z = m_levels[size_t(s - 1)];
    if (m_nDrawMode == 1 && m_pDrawing) {
      char colour[16];
      std::snprintf(colour, sizeof colour, "%d", s == 8 ? 7 : s);
      m_pDrawing->SetCurColor(colour);
    }
    // Classify every triangle.
    for (int j = 1; j <= E; ++j) {
      const int nd[3] = {m_n1[size_t(j)], m_n2[size_t(j)], m_n3[size_t(j)]};
      m_state[size_t(j)] = 0;
      // References, so that a value moved below is changed in m_v itself: neighbouring triangles,
      // the interpolation and later levels all see the moved value.
      float& va = m_v[size_t(nd[0])];
      float& vb = m_v[size_t(nd[1])];
      float& vc = m_v[size_t(nd[2])];
      if (!(std::fabs(va - vb) >= t || std::fabs(vb - vc) >= t)) continue;
      // A node exactly on the level would make the product below zero and hide the crossing. For z
      // = 5 a node at 5 moves to about 5.00005; its edge to a node at 4 is then crossed, its edge
      // to one at 6 is not.
      for (float* v : {&va, &vb, &vc})
        if (std::fabs(*v - z) < t) *v *= 1.00001f;
      // Three slots, though a traced triangle uses two, so a third crossing can be stored before
      // the count is tested.
      int* ends[3][2] = {{&m_c1a[size_t(j)], &m_c1b[size_t(j)]},
                         {&m_c2a[size_t(j)], &m_c2b[size_t(j)]},
                         {&m_c3a[size_t(j)], &m_c3b[size_t(j)]}};
      int found = 0;
      for (int k = 0; k < 3; ++k) {
        const int p = nd[k], q = nd[(k + 1) % 3];
        if ((z - m_v[size_t(p)]) * (z - m_v[size_t(q)]) < 0) {
          *ends[found][0] = p, *ends[found][1] = q;
          ++found;
        }
      }
      if (found > 2) {
        // No level further is traced; what was emitted stays.
        TellDamaged();
        return m_nEmitted;
      }
      // A line has to enter and leave a triangle, so one with a single crossing takes no part.
      m_state[size_t(j)] = found == 2 ? 2 : 0;
    }
    // Line starts on the mesh boundary.
    auto onBoundary = [&](int p, int q) {
      int active = 0;
      // Counts just the crossed triangles on the edge; a single one means that the line cannot
      // continue past it.
      for (auto [it, end] = onEdge(key(p, q)); it != end; ++it) active += m_state[size_t(it->second)] != 0;
      return active == 1;
    };
    for (int j = 1; j <= E; ++j) {
      if (m_state[size_t(j)] != 2) continue;
      if (onBoundary(m_c1a[size_t(j)], m_c1b[size_t(j)])) {
        m_state[size_t(j)] = 1;
      } else if (onBoundary(m_c2a[size_t(j)], m_c2b[size_t(j)])) {
        // The walk begins at the first crossing, so the open end is swapped into that place.
        std::swap(m_c1a[size_t(j)], m_c2a[size_t(j)]), std::swap(m_c1b[size_t(j)], m_c2b[size_t(j)]);
        m_state[size_t(j)] = 1;
      }
    }
    // Linear interpolation along edge a-b. With values 4 and 6 and z = 5 the point lies halfway.
    // Crossed edges have z strictly between their values, which keeps the divisor from being zero.
    auto point = [&](int a, int b, int at) {
      const float va = m_v[size_t(a)], vb = m_v[size_t(b)];
      m_bx[size_t(at)] = m_x[size_t(a)] + (m_x[size_t(b)] - m_x[size_t(a)]) * (z - va) / (vb - va);
      m_by[size_t(at)] = m_y[size_t(a)] + (m_y[size_t(b)] - m_y[size_t(a)]) * (z - va) / (vb - va);
    };
    // Open lines from the boundary, then the closed ones.
    for (int pass = 1; pass <= 2; ++pass)
      for (int j = 1; j <= E; ++j) {
        // Used triangles are 0, so an open line is not traced again from its far end, and the
        // second pass meets only what the first left.
        if (m_state[size_t(j)] != pass) continue;
        int p = m_c1a[size_t(j)], q = m_c1b[size_t(j)];
        int n = 0;
        point(p, q, n++);
        while (true) {
          int next = -1, side = 0;
          // The starting triangle is still active and is found in the first turn. A closed line
          // ends when it is back at its starting edge with no active triangle left there, so its
          // last point repeats the first.
          for (auto [it, end] = onEdge(key(p, q)); it != end && next < 0; ++it) {
            const int k = it->second;
            if (m_state[size_t(k)] == 0) continue;
            if (key(m_c1a[size_t(k)], m_c1b[size_t(k)]) == key(p, q))
              next = k, side = 0;
            else if (key(m_c2a[size_t(k)], m_c2b[size_t(k)]) == key(p, q))
              next = k, side = 1;
          }
          if (next < 0) break;
          // Entered through one crossing, the triangle is left through the other.
          if (side)
            p = m_c1a[size_t(next)], q = m_c1b[size_t(next)];
          else
            p = m_c2a[size_t(next)], q = m_c2b[size_t(next)];
          point(p, q, n++);
          // Clearing the triangle keeps the walk from turning back and makes sure that it ends.
          m_state[size_t(next)] = 0;
        }
        EmitLine(n, z);
      }
  }
  return m_nEmitted;
}

// Takes the first n points of m_bx and m_by. The line is counted before anything else, so it
// counts even without a drawing or when it is too short to be stored.
void CContourTracer::EmitLine(int n, float z) {
  ++m_nEmitted;
  if (m_nDrawMode == 1) {
    if (!m_pDrawing) return;
    CBase_SGT& d = *m_pDrawing;
    d.Push_ENV();
    if (m_nOneColour) d.SetCurColor("0");
    constexpr float kUnits = 1000.0f;  // metres to drawing units
    for (int k = 0; k + 1 < n; ++k)
      d.Draw_Line(m_bx[size_t(k)] * kUnits, m_by[size_t(k)] * kUnits, m_bx[size_t(k + 1)] * kUnits,
                  m_by[size_t(k + 1)] * kUnits);
    // The label stands on segment n/2; a line of two points has none.
    const int m = n / 2;
    // With n = 5 the label sits midway between points 2 and 3, counted from 0; with n = 2, m is 1
    // and no segment starts there.
    if (m + 1 < n) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", static_cast<double>(z));
      d.Draw_Text((m_bx[size_t(m)] + m_bx[size_t(m + 1)]) / 2 * kUnits,
                  (m_by[size_t(m)] + m_by[size_t(m + 1)]) / 2 * kUnits, m_fTextHeight, 0.0f, text);
    }
    d.Pop_ENV();
    return;
  }
  CContourLine line(size_t(std::max(n, 0)));
  // Stored points stay in metres, with 0 as third coordinate; the level itself is not kept in the
  // line.
  for (int k = 0; k < n; ++k) line[size_t(k)] = {m_bx[size_t(k)], m_by[size_t(k)], 0.0f};
  if (line.size() >= 2) m_aLines.push_back(std::move(line));
}

// ---------------------------------------------------------------- field file

CContourFieldWriter::CContourFieldWriter(const char* fieldPath, const char*, const char* contourPath, const char*) {
  // The input stream stays open until the destructor closes it, also after a damaged field.
  m_pIn = open_file(fieldPath ? fieldPath : "", "r");
  if (!m_pIn) return;
  ContourField f;
  const FieldRead read = ReadField(m_pIn, f);
  if (read != FieldRead::Whole) {
    read == FieldRead::NoMemory ? TellNoMemory() : TellDamaged();
    return;
  }
  // Opened only for a field read whole: a stream closed unwritten would put
  // an empty file over the contour field already there.
  m_pOut = open_file(contourPath ? contourPath : "", "wb");
  if (m_pOut) Take(f);
}

CContourFieldWriter::CContourFieldWriter(const CPorflowFem& fem, const std::vector<float>& values,
                                         const char* contourPath) {
  m_pOut = open_file(contourPath ? contourPath : "", "wb");
  if (!m_pOut) return;
  ContourField f;
  FieldOf(fem, values, f);
  Take(f);
}

void CContourFieldWriter::Take(ContourField& f) {
  m_nN = f.N, m_nE = f.E;
  m_x = std::move(f.x), m_y = std::move(f.y), m_v = std::move(f.v);
  m_n1 = std::move(f.n1), m_n2 = std::move(f.n2), m_n3 = std::move(f.n3);
  // Run refuses to write until this is set.
  m_bRead = true;
}

CContourFieldWriter::~CContourFieldWriter() {
  if (m_pIn) close_file(m_pIn);
  if (m_pOut) close_file(m_pOut);
}

// Layout, in 4-byte items: a zero, the six extents, N, then x, y, value per node, E, then three
// corner numbers per triangle. That makes 36 + 12N + 12E bytes, 84 for one triangle with three
// nodes. A reader depends on this order.
int CContourFieldWriter::Run() {
  if (!m_pOut || !m_bRead) return 0;
  for (int i = 1; i <= m_nN; ++i) {
    m_fVmax = std::max(m_fVmax, m_v[size_t(i)]), m_fVmin = std::min(m_fVmin, m_v[size_t(i)]);
    m_fXmax = std::max(m_fXmax, m_x[size_t(i)]), m_fXmin = std::min(m_fXmin, m_x[size_t(i)]);
    m_fYmax = std::max(m_fYmax, m_y[size_t(i)]), m_fYmin = std::min(m_fYmin, m_y[size_t(i)]);
  }
  const int32_t lines = 0, N = m_nN, E = m_nE;
  const float head[6] = {m_fVmax, m_fVmin, m_fXmax, m_fYmax, m_fXmin, m_fYmin};
  // The first short write clears ok and skips the remaining ones, yet the stream is still closed
  // below.
  bool ok = fwrite(&lines, 4, 1, m_pOut) == 1 && fwrite(head, 4, 6, m_pOut) == 6 && fwrite(&N, 4, 1, m_pOut) == 1;
  for (int i = 1; ok && i <= m_nN; ++i) {
    const float node[3] = {m_x[size_t(i)], m_y[size_t(i)], m_v[size_t(i)]};
    ok = fwrite(node, 4, 3, m_pOut) == 3;
  }
  ok = ok && fwrite(&E, 4, 1, m_pOut) == 1;
  for (int j = 1; ok && j <= m_nE; ++j) {
    const int32_t tri[3] = {m_n1[size_t(j)], m_n2[size_t(j)], m_n3[size_t(j)]};
    ok = fwrite(tri, 4, 3, m_pOut) == 3;
  }
  // The file is put in place only when it closes whole.
  const bool closed = close_file(m_pOut) == 0;
  // Cleared so that the destructor does not close the stream a second time; a further Run returns
  // 0.
  m_pOut = nullptr;
  return ok && closed ? 1 : 0;
}
