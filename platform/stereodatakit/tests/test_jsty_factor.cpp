// The wedge's factor of safety from the calculation object, against hand
// calculations of the wedge factor, and the cases it must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "drawkit3d/chang.h"
#include "drawkit3d/dxf.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "stereodatakit/jsty.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

namespace {

CWedge_TYEXT Wedge(float ddA, float dA, float phiA, float ddB, float dB, float phiB) {
  CWedge_TYEXT d;
  d.m_PlaneA = {ddA, dA, 0.0f, phiA, "A"};
  d.m_PlaneB = {ddB, dB, 0.0f, phiB, "B"};
  d.m_Face.fDipDir = 90;
  d.m_Face.fDip = 70;
  d.m_bHasTop = 1;
  d.m_Top.fDipDir = 90;
  d.m_Top.fDip = 5;
  return d;
}

TEST(StereoWedgeFactor, AgainstTheWedgeFactor) {
  const float kRad = 3.1415927f / 180.0f;
  // Symmetric wedges: FS = tan(phi) / (sin(xi/2) tan(psi_i)), xi the included angle.
  struct Case { float ddA, dA, ddB, dB, phi, expected; } cases[] = {
      {60, 50, 120, 50, 30, 0.606f},
      {60, 50, 120, 50, 40, 0.606f * std::tan(40 * kRad) / std::tan(30 * kRad)},
      {70, 60, 110, 60, 35, 0.0f},  // filled in below from the formula
  };
  // 070/60 and 110/60: the line plunges 90 at atan(tan60 cos20); xi from the normals.
  {
    const float psi = std::atan(std::tan(60 * kRad) * std::cos(20 * kRad));
    const float na[3] = {std::sin(60 * kRad) * std::sin(70 * kRad), std::sin(60 * kRad) * std::cos(70 * kRad), std::cos(60 * kRad)};
    const float nb[3] = {std::sin(60 * kRad) * std::sin(110 * kRad), std::sin(60 * kRad) * std::cos(110 * kRad), std::cos(60 * kRad)};
    const float xi = 3.1415927f - std::acos(na[0] * nb[0] + na[1] * nb[1] + na[2] * nb[2]);
    cases[2].expected = std::tan(35 * kRad) / (std::sin(xi / 2) * std::tan(psi));
  }
  for (const Case& c : cases) {
    CWedge_TYEXT d = Wedge(c.ddA, c.dA, c.phi, c.ddB, c.dB, c.phi);
    CWedge_JSTY_Base calc;
    calc.SetData(&d);
    float fs = 0;
    ASSERT_EQ(calc.Cal_SafetyFactor(fs, nullptr), 1) << c.ddA << "/" << c.dA;
    EXPECT_NEAR(fs, c.expected, 0.002f) << c.ddA << "/" << c.dA << " phi " << c.phi;
  }
}

TEST(StereoWedgeFactor, UnequalFrictionAngles) {
  // Each plane carries the normal force the equilibrium gives it: with equal
  // planes and friction angles 20 and 40 the factor is the mean of the factors
  // of 30-degree equivalents weighted by tan, i.e. (tan20 + tan40) / (2 tan30) x 0.606.
  const float kRad = 3.1415927f / 180.0f;
  CWedge_TYEXT d = Wedge(60, 50, 20, 120, 50, 40);
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  float fs = 0;
  ASSERT_EQ(calc.Cal_SafetyFactor(fs, nullptr), 1);
  EXPECT_NEAR(fs, 0.606f * (std::tan(20 * kRad) + std::tan(40 * kRad)) / (2 * std::tan(30 * kRad)), 0.002f);
}

TEST(StereoWedgeFactor, WritesIntoTheOpenBookAndRefusesWhatItCannotCompute) {
  suite_test::TempDir dir("stereo_factor");
  struct Case { const char* name; float c; int water; float ddB; int ok; const char* text; } cases[] = {
      {"dry", 0, 0, 120, 1, "Fs = 0.606"},
      {"cohesion", 20, 0, 120, 1, "X = "},
      {"water", 0, 1, 120, 1, "X = "},
      {"coinciding", 0, 0, 60, 0, "Fs ="},
  };
  for (const Case& c : cases) {
    CWedge_TYEXT d = Wedge(60, 50, 30, c.ddB, 50, 30);
    d.m_PlaneA.fC = c.c;
    d.m_bWater = c.water;
    CWedge_JSTY_Base calc;
    calc.SetData(&d);
    const std::string path = dir.File(std::string(c.name) + ".rtf");
    CRTF book;
    ASSERT_TRUE(book.Open(path.c_str()));
    float fs = -1;
    EXPECT_EQ(calc.Cal_SafetyFactor(fs, &book), c.ok) << c.name;
    book.Close();
    const bool written = suite_test::ReadFile(path).find(c.text) != std::string::npos;
    EXPECT_EQ(written, c.ok == 1) << c.name;
    if (!c.ok) {
      EXPECT_FLOAT_EQ(fs, -1) << c.name;
    }
  }
}

// The textbook wedge with cohesion and a full wedge of water (imperial units as
// published: lb/ft3, lb/ft2, ft): planes 45/105 and 70/235, face 65/185, top
// 12/195, H 100, cA 500, phiA 20, cB 1000, phiB 30, gamma 160, water 62.5.
// A friction angle of 90° or more is refused in the book, not turned into a
// factor (210° gave that of 30°, 90° gave -5.7e7).
TEST(StereoWedgeFactor, FrictionAnglesOutsideZeroToNinetyAreRefused) {
  struct Case { float phiA, phiB; int ok; const char* plane; } cases[] = {
      {210, 30, 0, "平面A"}, {30, 90, 0, "平面B"}, {-5, 30, 0, "平面A"}, {30, 89.5f, 1, nullptr}, {0, 0, 1, nullptr}};
  for (const Case& c : cases) {
    CWedge_TYEXT d = Wedge(60, 50, c.phiA, 120, 50, c.phiB);
    CWedge_JSTY_Base calc;
    calc.SetData(&d);
    float fs = -1;
    EXPECT_EQ(calc.Cal_SafetyFactor(fs, nullptr), c.ok) << c.phiA << " " << c.phiB;
    if (c.ok) {
      EXPECT_GE(fs, 0) << c.phiA << " " << c.phiB;
    }
  }
  suite_test::RecordingRtf book;
  CWedge_TYEXT d = Wedge(60, 50, 210, 120, 50, 30);
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  float fs = 0;
  EXPECT_EQ(calc.Cal_SafetyFactor(fs, &book), 0);
  EXPECT_NE(book.text.find("错误：平面A的内摩擦角应大于等于0度并小于90度！"), std::string::npos) << book.text;
}

TEST(StereoWedgeFactor, CohesionAndWaterFollowTheWedgesHeight) {
  CWedge_TYEXT d;
  d.m_PlaneA = {105, 45, 500, 20, "A"};
  d.m_PlaneB = {235, 70, 1000, 30, "B"};
  d.m_Face.fDipDir = 185;
  d.m_Face.fDip = 65;
  d.m_bHasTop = 1;
  d.m_Top.fDipDir = 195;
  d.m_Top.fDip = 12;
  d.m_fH = 100;
  d.m_fGamma = 160;
  d.m_fGammaW = 62.5f;
  d.m_bWater = 1;
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  float wet = 0;
  ASSERT_EQ(calc.Cal_SafetyFactor(wet, nullptr), 1);
  // By hand from the angles read on the net (to the degree): normals 101 apart, psi5
  // 31.2, theta24 65, theta45 25, theta2.na 50, theta13 62, theta35 31, theta1.nb 60
  // give X 3.336, Y 3.429, A 1.548, B 0.956 and FS 0.956 + 0.326 + 0.165 = 1.447.
  EXPECT_NEAR(wet, 1.447f, 0.012f);
  // Without cohesion or water the sized factor is the one of the normal forces alone.
  d.m_PlaneA.fC = d.m_PlaneB.fC = 0;
  d.m_bWater = 0;
  float plain = 0;
  ASSERT_EQ(calc.Cal_SafetyFactor(plain, nullptr), 1);
  d.m_PlaneA.fC = 1e-6f;
  float sized = 0;
  ASSERT_EQ(calc.Cal_SafetyFactor(sized, nullptr), 1);
  EXPECT_NEAR(sized, plain, 0.002f);
  // Water lowers the factor, cohesion raises it.
  d.m_bWater = 1;
  float wetOnly = 0;
  ASSERT_EQ(calc.Cal_SafetyFactor(wetOnly, nullptr), 1);
  EXPECT_LT(wetOnly, plain);
  EXPECT_GT(wet, wetOnly);
}

// Each calculation writes the book's second drawing anew into the work folder:
// the wedge when the planes form one, the density contours for statistics; a
// drawing left by an earlier run never survives it.
TEST(StereoSecondDrawing, EachCalculationWritesItAnew) {
  suite_test::TempDir dir("stereo_second");
  const CString keep = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  const auto entities = [](const std::string& path) {
    DXF dxf;
    return dxf.Read_FileDxf_To_Mem(path.c_str()) ? dxf.GetEntityCount() : -1;
  };
  struct Case {
    const char* name;
    int kind, statMethod;
    float ddB;   // plane B's dip direction: 060 makes it coincide with A
    bool some;   // something drawn
  } cases[] = {
      {"wedge", 7, 0, 120, true},
      {"no wedge", 7, 0, 60, false},
      {"rose", 8, 0, 120, true},
      {"contours", 8, 2, 120, true},
  };
  for (const Case& c : cases) {
    CWedge_TYEXT d = Wedge(60, 50, 30, c.ddB, 50, 30);
    d.m_nKind = c.kind;
    d.m_nStatMethod = c.statMethod;
    for (float dd : {85.0f, 90.0f, 95.0f, 270.0f}) {
      SPlaneRecord r;
      r.fDipDir = dd;
      r.fDip = 45;
      d.m_StatPlanes.push_back(r);
    }
    d.SetFileName("SECOND");
    const std::string second = dir.File(d.SecondDxf().GetString());
    suite_test::WriteFile(second, "an earlier run's drawing");
    CWedge_JSTY_Base calc;
    calc.SetData(&d);
    if (c.kind == 7) {
      CRTF book;
      ASSERT_TRUE(book.Open(dir.File("SECOND.RTF").c_str()));
      float fs = 0;
      calc.Cal_SafetyFactor(fs, &book);
      book.Close();
    } else {
      CChang field;
      EXPECT_EQ(calc.Statistics(&field, 0), 1) << c.name;
    }
    const int n = entities(second);
    ASSERT_GE(n, 0) << c.name << ": the earlier file is replaced by a drawing";
    if (c.some) {
      EXPECT_GE(n, c.kind == 7 ? 4 + 6 : 4) << c.name;
    } else {
      EXPECT_EQ(n, 0) << c.name;
    }
  }
  // Without a book the factor alone is asked for: no file.
  std::filesystem::remove(dir.File("SECOND_CPTY_JG.DXF"));
  CWedge_TYEXT d = Wedge(60, 50, 30, 120, 50, 30);
  d.SetFileName("ALONE");
  CWedge_JSTY_Base calc;
  calc.SetData(&d);
  float fs = 0;
  calc.Cal_SafetyFactor(fs, nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir.File(d.SecondDxf().GetString())));
  G_strWorkPath = keep;
}

}  // namespace
