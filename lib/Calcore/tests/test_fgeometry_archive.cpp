// Archive layouts of the geometry classes, checked against bytes written out
// by hand (little-endian IEEE single floats, signed 32-bit counts).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <filesystem>
#include <new>
#include <fstream>
#include <string>
#include <vector>

#include "calcore/FGeometry.h"
#include "mfc/file.h"
#include "suite/test_support.h"

namespace fs = std::filesystem;

// GCC pairs the inlined replacement delete with new and warns; they are a matched pair here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// The largest single allocation since the last reset, to show that a damaged
// count is refused before any vertex storage is made.
static std::size_t g_largest_new = 0;

void* operator new(std::size_t n) {
  g_largest_new = std::max(g_largest_new, n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Bytes = std::vector<unsigned char>;

struct TempDir : suite_test::TempDir {
  TempDir() : suite_test::TempDir("fgeom_archive") {}
  std::string file(const char* name) const { return File(name); }
};

template <class T>
Bytes store(T& obj) {
  TempDir d;
  const std::string p = d.file("obj.bin");
  {
    CFile f(p.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    obj.Serialize(ar);
    ar.Close();
    EXPECT_TRUE(f.Close());
  }
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Loads obj from the given bytes; returns the archive's error flag.
template <class T>
bool load(T& obj, const Bytes& bytes) {
  TempDir d;
  const std::string p = d.file("obj.bin");
  {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  CFile f(p.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  obj.Serialize(ar);
  return ar.IsError();
}

Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& b : parts) out.insert(out.end(), b.begin(), b.end());
  return out;
}

void expect_same(const CFShoot& a, const CFShoot& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.z, b.z);
  EXPECT_EQ(a.C, b.C);
}

}  // namespace

TEST(GeometryArchive, PointIsThreeFloats) {
  CFPoint p(1.0f, -2.0f, 0.5f);
  const Bytes want = {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x3F};
  EXPECT_EQ(store(p), want);
  CFPoint back(9.0f, 9.0f, 9.0f);
  EXPECT_FALSE(load(back, want));
  EXPECT_EQ(back.x, 1.0f);
  EXPECT_EQ(back.y, -2.0f);
  EXPECT_EQ(back.z, 0.5f);
}

TEST(GeometryArchive, ShapeIsPointThenRAB) {
  CFShape s(CFPoint(0.25f, 4.0f, 0.0f), -2.0f, 1.5f, -0.75f);
  s.P.z = 8.0f;
  const Bytes want = {0x00, 0x00, 0x80, 0x3E,   // x 0.25
                      0x00, 0x00, 0x80, 0x40,   // y 4
                      0x00, 0x00, 0x00, 0x41,   // z 8
                      0x00, 0x00, 0x00, 0xC0,   // R -2
                      0x00, 0x00, 0xC0, 0x3F,   // A 1.5
                      0x00, 0x00, 0x40, 0xBF};  // B -0.75
  EXPECT_EQ(store(s), want);
  CFShape back;
  EXPECT_FALSE(load(back, want));
  EXPECT_EQ(back.P.x, 0.25f);
  EXPECT_EQ(back.P.y, 4.0f);
  EXPECT_EQ(back.P.z, 8.0f);
  EXPECT_EQ(back.R, -2.0f);
  EXPECT_EQ(back.A, 1.5f);
  EXPECT_EQ(back.B, -0.75f);
}

const Bytes kShoot = {0x00, 0x00, 0x40, 0x40,   // x 3
                      0x00, 0x00, 0x00, 0x3F,   // y 0.5
                      0x00, 0x00, 0x00, 0x40,   // z 2
                      0x00, 0x00, 0x80, 0xBF};  // C -1

TEST(GeometryArchive, ShootIsPointThenC) {
  CFShoot v(3.0f, 0.5f, -1.0f);
  v.z = 2.0f;
  EXPECT_EQ(store(v), kShoot);
  CFShoot back;
  EXPECT_FALSE(load(back, kShoot));
  expect_same(back, v);
}

TEST(GeometryArchive, RegionIsCountThenVertices) {
  const Bytes second = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F,   // (0, 1)
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F};  // z 0, C 1.5
  const Bytes want = cat({{0x02, 0x00, 0x00, 0x00}, kShoot, second});
  CFRegion rg;
  CFShoot a(3.0f, 0.5f, -1.0f);
  a.z = 2.0f;
  rg.Add(a);
  rg.Add(CFShoot(0.0f, 1.0f, 1.5f));
  EXPECT_EQ(store(rg), want);

  CFRegion back;
  back.Add(CFShoot(7.0f, 7.0f, 7.0f));  // replaced by the loaded vertices
  EXPECT_FALSE(load(back, want));
  ASSERT_EQ(back.GetSize(), 2);
  expect_same(back[0], rg[0]);
  expect_same(back[1], rg[1]);

  CFRegion empty;
  EXPECT_EQ(store(empty), (Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_FALSE(load(back, Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(back.GetSize(), 0);
}

TEST(GeometryArchive, RegionRefusesDamagedCounts) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"three vertices announced, two present", cat({{0x03, 0x00, 0x00, 0x00}, kShoot, kShoot})},
      {"negative count", cat({{0xFF, 0xFF, 0xFF, 0xFF}, kShoot})},
      {"largest count", {0xFF, 0xFF, 0xFF, 0x7F}},
      {"count within the limit, far beyond the file", cat({{0x7F, 0x96, 0x98, 0x00}, kShoot})},
      {"count cut short", {0x01, 0x00}},
      {"empty file", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFRegion rg;
    rg.Add(CFShoot(1.0f, 2.0f, 0.0f));
    g_largest_new = 0;
    EXPECT_TRUE(load(rg, c.bytes));
    EXPECT_LT(g_largest_new, 1u << 20);
    ASSERT_EQ(rg.GetSize(), 1) << "a refused file leaves the region as it was";
    expect_same(rg[0], CFShoot(1.0f, 2.0f, 0.0f));
  }
}

TEST(GeometryArchive, RegionRefusesCountAboveLimitEvenWhenTheFileIsLargeEnough) {
  // A sparse file long enough for the announced vertices.
  TempDir d;
  const std::string p = d.file("big.bin");
  const int n = CFRegion::kMaxArchivedVertices + 1;
  {
    std::ofstream out(p, std::ios::binary);
    const unsigned char count[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                    static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    out.write(reinterpret_cast<const char*>(count), 4);
  }
  fs::resize_file(p, 4 + 16ull * n);
  CFile f(p.c_str(), CFile::modeRead);
  CArchive ar(&f, CArchive::load);
  CFRegion rg;
  rg.Serialize(ar);
  EXPECT_TRUE(ar.IsError());
  EXPECT_EQ(rg.GetSize(), 0);
}

// Little-endian bytes of a float.
Bytes f32(float v) {
  unsigned char b[4];
  std::memcpy(b, &v, 4);
  return Bytes(b, b + 4);
}

TEST(GeometryArchive, NonFiniteValuesAreRefusedAndTheObjectKept) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    Bytes shoot;  // x, y, z, C
  };
  const Case cases[] = {
      {"NaN x", cat({f32(nan), f32(1), f32(0), f32(0)})},
      {"infinite y", cat({f32(1), f32(inf), f32(0), f32(0)})},
      {"infinite z", cat({f32(1), f32(1), f32(-inf), f32(0)})},
      {"NaN bulge", cat({f32(1), f32(1), f32(0), f32(nan)})},
      {"infinite bulge", cat({f32(1), f32(1), f32(0), f32(-inf)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFShoot v(5.0f, 6.0f, 0.5f);
    EXPECT_TRUE(load(v, c.shoot));
    expect_same(v, CFShoot(5.0f, 6.0f, 0.5f));

    // The bad vertex second of two: the region keeps its own vertices.
    CFRegion rg;
    rg.Add(CFShoot(5.0f, 6.0f, 0.5f));
    EXPECT_TRUE(load(rg, cat({{0x02, 0x00, 0x00, 0x00}, kShoot, c.shoot})));
    ASSERT_EQ(rg.GetSize(), 1);
    expect_same(rg[0], CFShoot(5.0f, 6.0f, 0.5f));
  }

  CFPoint p(1.0f, 2.0f, 3.0f);
  EXPECT_TRUE(load(p, cat({f32(0), f32(nan), f32(0)})));
  EXPECT_EQ(p.y, 2.0f);
  CFShape s(CFPoint(0.0f, 0.0f, 0.0f), 2.0f, 0.0f, 0.0f);
  EXPECT_TRUE(load(s, cat({f32(0), f32(0), f32(0), f32(inf), f32(0), f32(0)})));
  EXPECT_EQ(s.R, 2.0f);
  EXPECT_TRUE(load(s, cat({f32(0), f32(0), f32(0), f32(1), f32(0), f32(nan)})));
  EXPECT_EQ(s.B, 0.0f);
}
