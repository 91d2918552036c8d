// Where the bars of a scheme lie across the section and which diameter each
// position takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calcore/BeamXuanJin.h"
#include "drawkit3d/globals.h"

namespace {

CZongJin RowOf(int n1, int d1, int n2 = 0, int d2 = 0) {
  CZongJin r;
  r.m_nNum1 = n1, r.m_nD1 = d1, r.m_nNum2 = n2, r.m_nD2 = d2;
  r.m_bTwoD = n2 > 0 && d2 != d1;
  return r;
}

std::vector<float> Positions(const CFangAn& f, int row, int n) {
  std::vector<float> out;
  for (int j = 0; j < n; ++j) out.push_back(f.m_GangJin[row][j].m_fX);
  return out;
}

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " bar " << i;
}

}  // namespace

// Two legs in a rectangle: even rows whose inner bars fall under row 1's.
TEST(BeamBarPositions, EvenRowsAlignUnderTheFirst) {
  CLiangJMData d;
  float A, B, C, D;
  GetDrawGangJin(A, B, C, D, 20);
  const float h = (d.m_fB - 2 * C - A) / 2;
  const float widths[3] = {0, 0, 0};
  struct Case {
    int first, second;
    std::vector<float> row1, row2;
  };
  const Case cases[] = {
      {4, 3, {-h, -h / 3, h / 3, h}, {-h, -h / 3, h}},
      {5, 3, {-h, -h / 2, 0, h / 2, h}, {-h, 0, h}},
      {4, 2, {-h, -h / 3, h / 3, h}, {-h, h}},
      {5, 4, {-h, -h / 2, 0, h / 2, h}, {-h, -h / 2, h / 2, h}},
  };
  for (const Case& c : cases) {
    CFangAn f;
    f.m_nPaiShu = 2;
    f.m_Pai1 = RowOf(c.first, 20);
    f.m_Pai23[0] = RowOf(c.second, 20);
    f.m_Data = d;
    ASSERT_EQ(f.GJPaiWei(2, widths), 1) << c.first << "/" << c.second;
    ExpectNear(Positions(f, 0, c.first), c.row1, "row 1");
    ExpectNear(Positions(f, 1, c.second), c.row2, "row 2");
    EXPECT_EQ(f.m_GangJin[0][0].m_nD, 20);
    EXPECT_EQ(f.m_GangJin[1][c.second].m_nD, 0);  // no bar beyond the row's count
  }
}

// Four legs in a rectangle: a second row of three bars between a first of six
// and a third of two takes the positions rows of one to three bars have
// (its middle bar then under the first row's bar left of the centre line);
// a short inner row does not make the scheme unplaceable.
TEST(BeamBarPositions, FourLegRectangleTakesShortInnerRows) {
  CLiangJMData d;
  const float widths[3] = {100, 100, 100};
  CFangAn f;
  f.m_nPaiShu = 3;
  f.m_Pai1 = RowOf(6, 20);
  f.m_Pai23[0] = RowOf(3, 20);
  f.m_Pai23[1] = RowOf(2, 20);
  f.m_Data = d;
  ASSERT_EQ(f.GJPaiWei(4, widths), 1);
  // The beam's own rules pack each side bar against the web's corner bar.
  float A, B, C, D;
  GetDrawGangJin(A, B, C, D, 20);
  const float side = 50 + A + B;
  ExpectNear(Positions(f, 0, 6), {-150, -side, -50, 50, side, 150}, "row 1");
  ExpectNear(Positions(f, 1, 3), {-150, -50, 150}, "row 2");
  ExpectNear(Positions(f, 2, 2), {-150, 150}, "row 3");
}

// The same for a T section by the column rules: rows of three and two bars
// under a first row of eight stand at the flange ends and the web's left
// corner, the middle one then under the first row's bar left of the centre.
TEST(BeamBarPositions, FlangedSectionTakesShortInnerRows) {
  CLiangJMData d;
  d.m_nJieMian = 2;
  d.m_bFromZhu = 1;
  const float widths[3] = {200, 300, 200};
  CFangAn f;
  f.m_nPaiShu = 3;
  f.m_Pai1 = RowOf(8, 20);
  f.m_Pai23[0] = RowOf(3, 20);
  f.m_Pai23[1] = RowOf(2, 20);
  f.m_Data = d;
  ASSERT_EQ(f.GJPaiWei(2, widths), 1);
  ExpectNear(Positions(f, 0, 8), {-350, -250, -150, -50, 50, 150, 250, 350}, "row 1");
  ExpectNear(Positions(f, 1, 3), {-350, -50, 350}, "row 2");
  ExpectNear(Positions(f, 2, 2), {-350, 350}, "row 3");
  EXPECT_EQ(f.m_GangJin[1][1].m_nD, 20);
}

TEST(BeamBarPositions, DiametersByPosition) {
  CFangAn f;
  struct Case {
    int n1, n2;
    const char* pattern;  // c = 20, d = 16; nullptr: the split has no pattern
    const char* message;
  };
  const Case cases[] = {
      {2, 3, "cdddc", ""},  {1, 1, "cd", "钢筋根数无双数"}, {3, 1, nullptr, "钢筋根数无双数"},
      {2, 2, "cddc", ""},   {4, 2, "cdccdc", ""},            {5, 4, "cddcccddc", ""},
      {6, 4, nullptr, "钢筋根数错误"},
  };
  for (const Case& c : cases) {
    int dia[200] = {};
    EXPECT_EQ(f.DoPaiWeiD(dia, c.n1, c.n2, 20, 16, 1), CString(c.message)) << c.n1 << "+" << c.n2;
    if (!c.pattern) continue;
    std::string got;
    for (int i = 0; i < c.n1 + c.n2; ++i) got += dia[i] == 20 ? 'c' : dia[i] == 16 ? 'd' : '?';
    EXPECT_EQ(got, c.pattern) << c.n1 << "+" << c.n2;
  }
  // The larger diameter leads when asked to.
  f.m_bDaJinXian = 1;
  int dia[200] = {};
  EXPECT_EQ(f.DoPaiWeiD(dia, 3, 2, 16, 20, 1), CString(""));
  EXPECT_EQ(dia[0], 20);
  EXPECT_EQ(dia[1], 16);
}

// A split without a pattern leaves the scheme's positions as they were.
TEST(BeamBarPositions, UnplaceableRowKeepsThePositions) {
  CLiangJMData d;
  const float widths[3] = {0, 0, 0};
  CFangAn f;
  f.m_nPaiShu = 1;
  f.m_Pai1 = RowOf(3, 20, 1, 16);
  f.m_GangJin[0][0].m_fX = 123;
  f.m_Data = d;
  EXPECT_EQ(f.GJPaiWei(2, widths), 0);
  EXPECT_EQ(f.m_GangJin[0][0].m_fX, 123);
}

TEST(BeamBarPositions, FiveLegs) {
  CLiangJMData d;
  d.m_fB = 500;
  const float widths[3] = {0, 0, 0};
  struct Case {
    int n;
    int result;
  };
  for (const Case& c : {Case{6, 0}, Case{8, 0}, Case{5, 1}, Case{7, 1}, Case{11, 1}}) {
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1 = RowOf(c.n, 20);
    f.m_Data = d;
    EXPECT_EQ(f.GJPaiWei(5, widths), c.result) << c.n;
    if (c.result != 1) continue;
    const std::vector<float> p = Positions(f, 0, c.n);
    for (int j = 0; j < c.n; ++j) EXPECT_NEAR(p[j], -p[c.n - 1 - j], 1e-3f) << c.n << " symmetric";
    for (int j = 1; j < c.n; ++j) EXPECT_GT(p[j], p[j - 1]) << c.n << " in order";
    // The outer bars lie inside the outer legs, two leg pitches off the centre.
    const float F = (d.m_fB - 2 * f.m_fBian + f.m_fPenOff) / 4;
    if (c.n < 10) {
      EXPECT_NEAR(p[0], f.m_fDotD / 2 + f.m_fPenOff / 2 - 2 * F, 1e-3f) << c.n;
    }
  }
}

// Flanged edges: zones of the overhangs and the web, corners at their ends.
TEST(BeamBarPositions, FlangedZones) {
  struct Case {
    int shape;
    float w0, w1, w2;
    int n;
    float firstX, lastX;
  };
  const Case cases[] = {
      // One side zone: the first bar is the web's left corner.
      {3, 0, 200, 150, 5, -100, 250},
      {4, 0, 200, 150, 6, -100, 250},
      // Two side zones: the outer corners at the flange ends.
      {1, 100, 200, 100, 8, -200, 200},
  };
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_nJieMian = c.shape;
    const float widths[3] = {c.w0, c.w1, c.w2};
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1 = RowOf(c.n, 20);
    f.m_Data = d;
    ASSERT_NE(f.GJPaiWei(2, widths), 0) << c.shape;
    const std::vector<float> p = Positions(f, 0, c.n);
    EXPECT_NEAR(p.front(), c.firstX, 1e-3f) << c.shape;
    EXPECT_NEAR(p.back(), c.lastX, 1e-3f) << c.shape;
    for (int j = 1; j < c.n; ++j) EXPECT_GT(p[j], p[j - 1]) << c.shape << " bar " << j;
  }
}

// The bars stand where the section drawing puts them at its own scale: the
// outer bar centres lie C + A/2 inside the faces, and C and A grow with the
// scale, so a 250 mm beam drawn at 1:50 has its four bars closer together
// than at 1:20 (and its clear-spacing check follows them).
TEST(BeamBarPositions, PlacedAtTheDrawingScale) {
  struct Case {
    float scale;
    float outer, inner;  // right half of a row of four, mm from the centre line
  };
  const Case cases[] = {{20, 99, 33}, {50, 60, 20}};
  const float none[3] = {0, 0, 0};
  for (const Case& c : cases) {
    CLiangJMData d;
    d.m_fDrawScale = c.scale;
    CFangAn f;
    f.m_nPaiShu = 1;
    f.m_Pai1 = RowOf(4, 20);
    f.m_Data = d;
    // A copy places as its original: the section travels with the scheme.
    CFangAn copy;
    copy = f;
    ASSERT_EQ(copy.GJPaiWei(2, none), 1) << c.scale;
    EXPECT_NEAR(copy.m_GangJin[0][3].m_fX, c.outer, 1) << c.scale;
    ASSERT_EQ(f.GJPaiWei(2, none), 1) << c.scale;
    float A, B, C, D;
    GetDrawGangJin(A, B, C, D, c.scale);
    EXPECT_FLOAT_EQ(f.m_fBian, C) << c.scale;
    const float h = (d.m_fB - 2 * C - A) / 2;
    ExpectNear(Positions(f, 0, 4), {-h, -h / 3, h / 3, h}, "row 1");
    EXPECT_NEAR(f.m_GangJin[0][3].m_fX, c.outer, 1) << c.scale;
    EXPECT_NEAR(f.m_GangJin[0][2].m_fX, c.inner, 1) << c.scale;
  }

  // A flanged edge's web zone keeps clear of the drawn faces the same way.
  for (const float scale : {20.0f, 50.0f}) {
    CBeamXuanJin search;
    search.m_Data.m_nJieMian = 2;
    search.m_Data.m_fDrawScale = scale;
    float zones[3] = {0, 0, 0};
    ASSERT_EQ(search.Get3BPaiWei(zones, 650), 1);
    float A, B, C, D;
    GetDrawGangJin(A, B, C, D, scale);
    EXPECT_FLOAT_EQ(zones[0], 200) << scale;
    EXPECT_FLOAT_EQ(zones[1], 650 - 2 * C - 400 - A) << scale;
    EXPECT_FLOAT_EQ(zones[2], 200) << scale;
  }
}

// A flanged edge whose first row cannot be divided among its zones is not
// placeable under either rule set when further rows follow; as the last row
// it stands on its corners alone.
TEST(BeamBarPositions, UndividableFirstRowOfSeveral) {
  const float widths[3] = {100, 200, 100};
  for (const int fromColumn : {0, 1})
    for (const int rows : {1, 2}) {
      CLiangJMData d;
      d.m_nJieMian = 1;
      d.m_bFromZhu = fromColumn;
      CFangAn f;
      f.m_nPaiShu = rows;
      // Three legs need a middle bar; four bars are all corners.
      f.m_Pai1 = RowOf(4, 20);
      f.m_Pai23[0] = RowOf(2, 20);
      f.m_GangJin[0][0].m_fX = 123;
      f.m_Data = d;
      const int got = f.GJPaiWei(3, widths);
      if (rows == 2) {
        EXPECT_EQ(got, 0) << "rules " << fromColumn;
        EXPECT_EQ(f.m_GangJin[0][0].m_fX, 123) << "rules " << fromColumn;
      } else {
        ASSERT_NE(got, 0) << "rules " << fromColumn;
        ExpectNear(Positions(f, 0, 4), {-200, -100, 100, 200}, "corners");
      }
    }
}

// A four-leg stirrup's segments, on which the bars are placed, are taken at
// the same drawing scale as the bars (the beam's own rule: three equal
// pitches between the drawn stirrup's sides).
TEST(BeamBarPositions, StirrupSegmentsAtTheDrawingScale) {
  for (const float scale : {20.0f, 50.0f}) {
    CLiangJMData d;
    d.m_fDrawScale = scale;
    CLiangJMJiSuan calc;
    calc.m_pData = &d;
    CLiangXuanJinRes x;
    x.m_GuJin.m_nZhiShu = 4;
    x.m_ZongJinXia.m_szPaiPJ[0] = "4C20";
    x.m_ZongJinXia.m_Pai[0].m_nNum = 4;
    ASSERT_EQ(calc.SetGuJinWei(x, 1), 1);
    float A, B, C, D;
    GetDrawGangJin(A, B, C, D, scale);
    const float u = d.m_fB - 2 * C + B;
    EXPECT_FLOAT_EQ(x.m_GuJin.m_fDuanKuan[0], u / 3) << scale;
    EXPECT_FLOAT_EQ(x.m_GuJin.m_fDuanKuan[1], u / 3 - A - B) << scale;
  }
}
