// Small seepage items for the analysis tests.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calc/PorflowCalculate.h"
#include "calc/PorflowFem.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/textfile.h"
#include "model/PorflowItem.h"

namespace porflow_test {

// A rectangle w × h standing on (0, 0): slope points 0 (0, 0), -1 (0, h),
// -2 (w, h), -3 (w, 0); one region of permeability k; no nodes, no point
// items; water levels below the section.
inline std::unique_ptr<CPorflowData_YXY> Block(float w, float h, float k, float mesh) {
  auto d = std::make_unique<CPorflowData_YXY>();
  d->m_nSegment = 3;
  d->m_Segment[0] = {0.0f, h};
  d->m_Segment[1] = {w, 0.0f};
  d->m_Segment[2] = {0.0f, -h};
  d->m_nNode = 0;
  d->m_nRegion = 1;
  d->m_Region[0] = CYXYTuCeng();
  d->m_Region[0].m_nCorner = 4;
  const int corners[4] = {0, -3, -2, -1};
  for (int i = 0; i < 4; ++i) d->m_Region[0].m_nNode[i] = corners[i];
  d->m_Region[0].m_fKx = d->m_Region[0].m_fKy = k;
  d->m_nPoint = 0;
  d->m_nFace = 0;
  d->m_fLeftLevel = d->m_fRightLevel = -1000.0f;
  d->m_fMeshLength = mesh;
  return d;
}

inline void AddFace(CPorflowData_YXY& d, int kind, int a, int b, float va, float vb) {
  CYXYMianBianJie& f = d.m_Face[d.m_nFace++];
  f = CYXYMianBianJie();
  f.m_nKind = kind, f.m_nStart = a, f.m_nEnd = b, f.m_fStart = va, f.m_fEnd = vb;
}

// A rectangular dam w long and h high of permeability k, water h1 on the left
// and h2 on the right, the face above the tailwater a possible seepage face.
inline std::unique_ptr<CPorflowData_YXY>
RectangularDam(float w, float h, float k, float h1, float h2, float mesh) {
  auto d = Block(w, h, k, mesh);
  d->m_fLeftLevel = h1;
  d->m_fRightLevel = h2;
  // -4 is the left water point (0, h1), -5 the right one (w, h2).
  AddFace(*d, kBoundHead, 0, -4, h1, h1);
  AddFace(*d, kBoundHead, -5, -3, h2, h2);
  AddFace(*d, kBoundSeepage, -2, -5, 0.0f, 0.0f);
  d->m_nMaxIter = 100;
  d->m_fTolerance = 0.01f;
  return d;
}

// The small dam: 10 m long, 8 m high, k 1 m/d, water 6 m and 1 m.
inline std::unique_ptr<CPorflowData_YXY> Dam(float mesh) {
  return RectangularDam(10.0f, 8.0f, 1.0f, 6.0f, 1.0f, mesh);
}

// A run's result stream as the driver keeps it: handed to the analysis as a
// stream, read back as bytes or copied to a file.
struct ResultStream {
  FILE* fp = CPorflowFem::NewResultStream();
  ResultStream() = default;
  ResultStream(const ResultStream&) = delete;
  ResultStream& operator=(const ResultStream&) = delete;
  ~ResultStream() {
    if (fp) fclose(fp);
  }
  operator FILE*() const { return fp; }
  std::vector<char> Bytes() const {
    std::vector<char> b;
    if (!fp || fflush(fp) != 0 || fseek(fp, 0, SEEK_SET) != 0) return b;
    char buf[65536];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, fp)) > 0) b.insert(b.end(), buf, buf + got);
    return b;
  }
  int Write(const std::string& path) const { return CPorflowFem::CopyResultStream(fp, path); }
};

// Loads one step of the result file at `path`, as the program's readers do.
inline int SeekStep(CPorflowFem& fem, const std::string& path, int step, float time) {
  FILE* fp = open_file_no_comment(path.c_str(), "rb");
  const int loaded = fem.SeekResultStep(fp, step, time);
  if (fp) close_file(fp);
  return loaded;
}

// Draws one content of a step from the result file at `path`, as the query
// window does with the file it has opened.
inline int DrawStep(int step, int content, CBase_SGT& pen, const CPorflowData_YXY& item, const std::string& path) {
  FILE* fp = open_file_no_comment(path.c_str(), "rb");
  const int drawn = DrawYXYStepResult(step, content, pen, item, fp);
  if (fp) close_file(fp);
  return drawn;
}

}  // namespace porflow_test
