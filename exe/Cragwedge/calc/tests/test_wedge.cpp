// The three-dimensional wedge: its data file, corner points and crack limit,
// the vector terms, the book's steps, the three targets, and the failures a
// calculation returns. The defaults are checked against the values worked by
// hand from the closed forms and the corner-point polyhedron; the symmetric
// wedges against the wedge factor k = sin(beta) / sin(xi / 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <functional>
#include <string>

#include "drawkit3d/dxf_3d.h"
#include "book_capture.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "stereodatakit/vector_calc.h"
#include "suite/dxf_audit.h"
#include "suite/box_recorder.h"
#include "suite/float_roundtrip.h"
#include "suite/test_support.h"
#include "planar_run.h"
#include "wedge_item.h"

namespace {

using rock_test::BookOf;

// The number after a label of the book ("安全系数F：" and the like); NaN when absent.
double ValueAfter(const std::string& book, const std::string& label) {
  const size_t at = book.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(book.c_str() + at + label.size(), nullptr);
}

double FactorOf(const CRockWedgeItem& item, int* result = nullptr) {
  const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); }, result);
  return ValueAfter(book, "安全系数F：");
}

bool Logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text.Find(text) >= 0) return true;
  return false;
}

// ------------------------------------------------------------------ data file

TEST(WedgeFile, NewItemWritesItsSecondLineAndNamesItsResults) {
  suite_test::TempDir dir;
  CRockWedgeItem item;
  const std::string path = dir.File("w.WDG");
  ASSERT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  const std::string text = suite_test::ReadFile(path);
  EXPECT_EQ(text.substr(0, text.find('\n')), "CRAGWEDGE_WG_GJ_V10");
  EXPECT_NE(text.find("\n0,0,0,1.500000,0,1,1,1.000000\n"), std::string::npos);
  item.SetFileName("&KZ_0003");
  ASSERT_EQ(item.GetResultNum(), 2);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(std::string(item.GetDxfFileName(k).GetString()), "&KZ_0003_KZ_WG_JT.DXF");
    EXPECT_EQ(std::string(item.GetRtfFileName(k).GetString()), "&KZ_0003_KZ_WG_JT.RTF");
  }
  EXPECT_EQ(std::string(item.GetResultTitle(0).GetString()), "计算简图");
  EXPECT_EQ(std::string(item.GetResultTitle(1).GetString()), "计算结果");
}

TEST(WedgeFile, RoundTripRestoresEveryField) {
  suite_test::TempDir dir;
  CRockWedgeItem a;
  a.m_nTarget = 2, a.m_bCrack = 1, a.m_bCrackWater = 1, a.m_fWaterFactor = 0.4f, a.m_fRequiredFS = 1.35f;
  a.m_Face = SMian3D(62, 178, 1, 2);
  a.m_Top = SMian3D(8, 182, 3, 4);
  a.m_CrackPlane = SMian3D(72, 160, 5, 6);
  a.m_PlaneA = SMian3D(44, 117, 51, 21);
  a.m_PlaneB = SMian3D(46, 243, 31, 11);
  a.m_Anchor = SXian3D(25, 350), a.m_Load = SXian3D(15, 10), a.m_Quake = SXian3D(0, 180);
  a.m_fH = 55.5f, a.m_fL = 33.25f, a.m_fReserved = 7.5f, a.m_fGamma = 25.5f, a.m_fT = 1200, a.m_fE = 800;
  a.m_bQuake = 1, a.m_fKh = 0.2f, a.m_fCz = 0.3f, a.m_fCi = 1.1f, a.m_bOverhang = 1, a.m_bShowAux = 0;
  a.m_strName = "楔体一";
  a.SetFileName("&KZ_0001");
  const std::string path = dir.File("a.WDG");
  ASSERT_EQ(a.SaveData(const_cast<char*>(path.c_str())), 1);
  CRockWedgeItem b;
  ASSERT_EQ(b.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_EQ(b.m_nTarget, 2);
  EXPECT_EQ(b.m_bCrack, 1);
  EXPECT_EQ(b.m_bCrackWater, 1);
  EXPECT_FLOAT_EQ(b.m_fWaterFactor, 0.4f);
  EXPECT_FLOAT_EQ(b.m_fRequiredFS, 1.35f);
  const SMian3D* pa[] = {&a.m_Face, &a.m_Top, &a.m_CrackPlane, &a.m_PlaneA, &a.m_PlaneB};
  const SMian3D* pb[] = {&b.m_Face, &b.m_Top, &b.m_CrackPlane, &b.m_PlaneA, &b.m_PlaneB};
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(pb[k]->fDip, pa[k]->fDip) << k;
    EXPECT_FLOAT_EQ(pb[k]->fDipDir, pa[k]->fDipDir) << k;
    EXPECT_FLOAT_EQ(pb[k]->fC, pa[k]->fC) << k;
    EXPECT_FLOAT_EQ(pb[k]->fPhi, pa[k]->fPhi) << k;
  }
  EXPECT_FLOAT_EQ(b.m_Anchor.fDip, 25);
  EXPECT_FLOAT_EQ(b.m_Load.fDipDir, 10);
  EXPECT_FLOAT_EQ(b.m_Quake.fDipDir, 180);
  EXPECT_FLOAT_EQ(b.m_fH, 55.5f);
  EXPECT_FLOAT_EQ(b.m_fL, 33.25f);
  EXPECT_FLOAT_EQ(b.m_fReserved, 7.5f);
  EXPECT_FLOAT_EQ(b.m_fGamma, 25.5f);
  EXPECT_FLOAT_EQ(b.m_fT, 1200);
  EXPECT_FLOAT_EQ(b.m_fE, 800);
  EXPECT_EQ(b.m_bQuake, 1);
  EXPECT_FLOAT_EQ(b.m_fKh, 0.2f);
  EXPECT_FLOAT_EQ(b.m_fCz, 0.3f);
  EXPECT_FLOAT_EQ(b.m_fCi, 1.1f);
  EXPECT_EQ(b.m_bOverhang, 1);
  EXPECT_EQ(b.m_bShowAux, 0);
  EXPECT_EQ(std::string(b.m_strName.GetString()), "楔体一");
  EXPECT_EQ(std::string(b.GetRtfFileName(1).GetString()), "&KZ_0001_KZ_WG_JT.RTF");
  // Saved again, the file is the same bytes.
  const std::string again = dir.File("b.WDG");
  ASSERT_EQ(b.SaveData(const_cast<char*>(again.c_str())), 1);
  EXPECT_EQ(suite_test::ReadFile(again), suite_test::ReadFile(path));
}

TEST(WedgeFile, OldFilesWithoutTheWaterMarkAndDamagedFiles) {
  suite_test::TempDir dir;
  CRockWedgeItem item;
  const std::string path = dir.File("w.WDG");
  ASSERT_EQ(item.SaveData(const_cast<char*>(path.c_str())), 1);
  std::string text = suite_test::ReadFile(path);
  const std::string line2 = "0,0,0,1.500000,0,1,1,1.000000";
  text.replace(text.find(line2), line2.size(), "0,1,1,1.500000,0,1,0,0.400000");
  suite_test::WriteFile(path, text);
  CRockWedgeItem old;
  ASSERT_EQ(old.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_FLOAT_EQ(old.m_fWaterFactor, 1.0f);  // a file without the mark has no water factor
  EXPECT_EQ(old.m_bCrack, 1);

  // A numeric line with fewer values fills those it holds and keeps the rest.
  std::string shortLines = text;
  shortLines.replace(shortLines.find("64.889999,40.000000"), 19, "30.5");
  shortLines.replace(shortLines.find("0.100000,0.250000,1.000000,0"), 28, "0.2");
  suite_test::WriteFile(path, shortLines);
  CRockWedgeItem part;
  part.m_fL = 12.0f, part.m_fCz = 0.3f, part.m_bQuake = 1;
  ASSERT_EQ(part.LoadData(const_cast<char*>(path.c_str())), 1);
  EXPECT_FLOAT_EQ(part.m_fH, 30.5f);
  EXPECT_FLOAT_EQ(part.m_fL, 12.0f);
  EXPECT_FLOAT_EQ(part.m_fKh, 0.2f);
  EXPECT_FLOAT_EQ(part.m_fCz, 0.3f);
  EXPECT_EQ(part.m_bQuake, 1);
  EXPECT_FLOAT_EQ(part.m_fGamma, 26.0f);

  // A foreign file and a file cut inside the records leave the item as it was.
  CRockWedgeItem kept;
  kept.m_fH = 12.0f;
  suite_test::WriteFile(path, "CRAGWEDGE_SP_GJ_V10\n0,0,0\n");
  EXPECT_EQ(kept.LoadData(const_cast<char*>(path.c_str())), 0);
  suite_test::WriteFile(path, text.substr(0, text.find(":\n") + 2));
  EXPECT_EQ(kept.LoadData(const_cast<char*>(path.c_str())), 0);
  EXPECT_FLOAT_EQ(kept.m_fH, 12.0f);
  EXPECT_EQ(kept.m_bCrack, 0);
  EXPECT_EQ(kept.LoadData(const_cast<char*>(dir.File("none.WDG").c_str())), 0);
}

// ------------------------------------------------------------------ geometry

void ExpectPoint(const SPoint3D& p, float x, float y, float z, float tol = 0.02f) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

TEST(WedgeGeometry, CornersAndCrackLimitOfTheDefaultItem) {
  CRockWedgeItem item;
  SPoint3D P[10];
  ASSERT_EQ(item.GetWedgePoints(P), 1);
  ExpectPoint(P[0], 0, 0, 0);
  ExpectPoint(P[1], -54.13f, 37.46f, 64.89f);
  ExpectPoint(P[2], 0, 236.65f, 100.01f);
  ExpectPoint(P[3], 54.13f, 37.46f, 64.89f);
  ExpectPoint(P[4], -43.79f, 75.52f, 71.60f);
  const float limit = item.GetCrackLimit();
  EXPECT_NEAR(limit, 209.4f, 0.05f);
  EXPECT_NEAR(CVectorCalculation::Get_LineSection_Length(P[1], P[2]), limit, 0.01f);
  // P4 on segment P1-P2, 40 m from P1; P5 on the line of intersection, P6 on plane B's top trace.
  EXPECT_NEAR(CVectorCalculation::Get_LineSection_Length(P[1], P[4]), 40.0f, 0.01f);
  EXPECT_NEAR(CVectorCalculation::Get_LineSection_Length(P[4], P[2]), limit - 40.0f, 0.02f);
  EXPECT_NEAR(P[5].x, 0.0f, 0.01f);
}

TEST(WedgeGeometry, SketchHasTheWedgeAndOptionalAuxiliaryPlanes) {
  auto lines = [](CRockWedgeItem& item) {
    CDXF_3D* dxf = NewMem3DDxf();
    dxf->New_MemDxf();
    dxf->Write_Tables();
    item.Draw(dxf);
    const int n = dxf->GetEntityCount();
    delete dxf;
    return n;
  };
  CRockWedgeItem item;
  item.m_bShowAux = 0;
  EXPECT_EQ(lines(item), 6);  // P0-P1-P2-P0, P0-P3-P2, P1-P3
  {
    // The corners are drawn where they are, in metres: the plan of the wedge
    // runs from P1 to P3 across and from the toe to P2 up the slope.
    CDXF_3D* dxf = NewMem3DDxf();
    dxf->New_MemDxf();
    dxf->Write_Tables();
    item.Draw(dxf);
    const CFRect box = dxf->GetFRect();
    delete dxf;
    EXPECT_NEAR(box.left, -54.13f, 0.02f);
    EXPECT_NEAR(box.right, 54.13f, 0.02f);
    EXPECT_NEAR(box.top, 0.0f, 0.02f);
    EXPECT_NEAR(box.bottom, 236.65f, 0.02f);
  }
  item.m_bCrack = 1;
  EXPECT_EQ(lines(item), 9);  // and the crack triangle
  item.m_bShowAux = 1;
  EXPECT_EQ(lines(item), 9 + 11);

  suite_test::TempDir dir;
  CDXF_3D* dxf = NewMem3DDxf();
  dxf->New_MemDxf();
  dxf->Write_Tables();
  item.Draw(dxf);
  const std::string path = dir.File("w.DXF");
  ASSERT_NE(dxf->Write_MemDxf_To_File(path.c_str()), 0);
  delete dxf;
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

TEST(WedgeGeometry, SlopeTopParallelToPlaneAWarnsAndStillGivesPoints) {
  ClearMessageLog();
  CRockWedgeItem item;
  item.m_Top = SMian3D(45, 115);
  SPoint3D P[10];
  EXPECT_EQ(item.GetWedgePoints(P), 1);
  EXPECT_TRUE(Logged("警告：面A和坡顶面的交线的矢量的长度 = 0！"));
  for (const SPoint3D& p : P) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

// ------------------------------------------------------------------ vector terms

TEST(WedgeTerms, DefaultItem) {
  CRockWedgeItem item;
  WedgeTerms w;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  const struct {
    const char* name;
    float value, expected, tol;
  } rows[] = {
      {"m", w.m, 0.491f, 5e-4f},       {"n", w.n, 0.491f, 5e-4f},     {"p", w.p, 0.220f, 5e-4f},
      {"q", w.q, 0.593f, 5e-4f},       {"r", w.r, 0.179f, 5e-4f},     {"lambda", w.lambda, 0.503f, 5e-4f},
      {"R", w.R, 0.984f, 5e-4f},       {"rho", w.rho, 1.033f, 5e-4f}, {"mu", w.mu, 1.033f, 5e-4f},
      {"nu", w.nu, 1.016f, 5e-4f},     {"h", w.h, 116.92f, 0.01f},    {"psi_i", w.psiI, 22.91f, 0.01f},
      {"A1", w.A1, 9057.5f, 0.5f},     {"A2", w.A2, 9057.5f, 0.5f},   {"W MN", w.W / 1000, 5446.0f, 0.1f},
      {"A5", w.A5, 0.0f, 0.0f},        {"V", w.V, 0.0f, 0.0f},        {"U1", w.U1, 0.0f, 0.0f},
  };
  for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, r.tol) << r.name;
}

TEST(WedgeTerms, CrackAndCrackWater) {
  CRockWedgeItem item;
  item.m_bCrack = 1;
  WedgeTerms w;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  EXPECT_NEAR(w.h5, 81.15f, 0.01f);
  EXPECT_NEAR(w.A1, 3950.0f, 0.5f);
  EXPECT_NEAR(w.A2, 4689.1f, 0.5f);
  EXPECT_NEAR(w.A5, 1947.5f, 0.5f);
  EXPECT_NEAR(w.W / 1000, 3321.2f, 0.1f);
  EXPECT_EQ(w.U1, 0.0f);
  // The crack water's mean pressure acts on all three faces.
  item.m_bCrackWater = 1;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  const float u = 10.0f * w.h5 * std::fabs(w.m5) / (3 * std::cos(10.0f * 3.1415927f / 180));
  const std::string book = BookOf([&](FILE* fp) { return item.CalcWedgeTerms(w, fp); });
  EXPECT_NEAR(ValueAfter(book, "平均水压："), u / 1000, 5e-4);
  EXPECT_NEAR(w.U1, u * w.A1, 1.0f);
  EXPECT_NEAR(w.U2, u * w.A2, 1.0f);
  EXPECT_GT(w.V, 0.0f);
  item.m_fWaterFactor = 0;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  EXPECT_EQ(w.U1, 0.0f);
  EXPECT_EQ(w.U2, 0.0f);
  EXPECT_EQ(w.V, 0.0f);
  // Crack water without a crack fills the wedge's joints; no crack force.
  item.m_bCrack = 0;
  item.m_fWaterFactor = 1;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  EXPECT_GT(w.U1, 0.0f);
  EXPECT_EQ(w.V, 0.0f);
}

// Planes symmetric about a trend have their line of intersection on it; due
// east or west the trend's tangent is infinite, and the angle must still be
// that trend, not one nudged off it.
TEST(WedgeTerms, LineOfIntersectionTrendsAlongTheSymmetryOfItsPlanes) {
  const struct {
    float dirA, dirB, face, trend;
  } rows[] = {{60, 120, 90, 90}, {240, 300, 270, 270}, {115, 245, 180, 180}};
  for (const auto& r : rows) {
    CRockWedgeItem item;
    item.m_PlaneA = SMian3D(50, r.dirA, 0, 30), item.m_PlaneB = SMian3D(50, r.dirB, 0, 30);
    item.m_Face = SMian3D(70, r.face), item.m_Top = SMian3D(0, r.face), item.m_fH = 20;
    WedgeTerms w;
    ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0) << r.trend;
    EXPECT_NEAR(w.alphaI, r.trend, 2e-5f) << r.trend;
  }
}

// The tangent of the trend knows the line but not which way it falls: a wedge
// in a slope facing north, north-east or north-west must still show the trend
// its line plunges toward, whichever of its planes is called A.
TEST(WedgeTerms, LineOfIntersectionTrendsTowardItsFallInEveryQuarter) {
  for (float face : {0.0f, 30.0f, 330.0f, 180.0f, 150.0f})
    for (int swapped : {0, 1}) {
      CRockWedgeItem item;
      item.m_Face = SMian3D(60, face), item.m_Top = SMian3D(10, face);
      float a = std::fmod(face + 295.0f, 360.0f), b = std::fmod(face + 65.0f, 360.0f);
      if (swapped) std::swap(a, b);
      item.m_PlaneA = SMian3D(45, a, 50, 20), item.m_PlaneB = SMian3D(45, b, 30, 10);
      WedgeTerms w;
      ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0) << face << " " << swapped;
      EXPECT_NEAR(w.alphaI, face, 1e-3f) << face << " " << swapped;
      EXPECT_NEAR(w.psiI, 22.91f, 0.01f) << face << " " << swapped;
    }
}

// The crack water's force is carried into every contact case, so it is worked
// in single precision in the order it is written, u5 * A5 * eta * eps / |eps|:
// the sign factor taken first gives a force an ulp off on some cracks.
TEST(WedgeTerms, CrackWaterForceKeepsItsOrderOfOperations) {
  int checked = 0;
  for (float L : {12.5f, 20.0f, 27.3f, 33.0f, 40.0f, 47.9f, 55.0f, 61.7f, 70.0f, 85.1f})
    for (float xi : {1.0f, 0.7f, 0.35f})
      for (int overhang : {0, 1}) {
        CRockWedgeItem item;
        item.m_bCrack = 1, item.m_bCrackWater = 1, item.m_fL = L, item.m_fWaterFactor = xi;
        if (overhang) item.m_bOverhang = 1, item.m_Face = SMian3D(60, 0), item.m_Top = SMian3D(10, 0);
        WedgeTerms w;
        if (item.CalcWedgeTerms(w, nullptr) != 0) continue;
        const float dz = CVectorCalculation::Get_Face_Normal_Vector(item.m_Top).z;
        const float u5 = xi * 10.0f * w.h5 * std::fabs(w.m5) / (3 * dz);
        const float eta = overhang ? -1.0f : 1.0f;
        EXPECT_EQ(w.V, u5 * w.A5 * eta * w.eps / std::fabs(w.eps)) << "L " << L << " xi " << xi << " eta " << eta;
        ++checked;
      }
  EXPECT_GT(checked, 20);
}

TEST(WedgeTerms, RefusedWedgesAndCracks) {
  struct Case {
    const char* name;
    std::function<void(CRockWedgeItem&)> change;
    const char* message;
  };
  const Case cases[] = {
      {"overhanging face", [](CRockWedgeItem& i) { i.m_bOverhang = 1; }, "错误：不能形成楔体，停止计算！"},
      {"parallel planes", [](CRockWedgeItem& i) { i.m_PlaneB = SMian3D(45, 115, 30, 10); }, "错误：不能形成楔体，停止计算！"},
      {"line of intersection daylights behind the face",
       [](CRockWedgeItem& i) { i.m_Face = SMian3D(20, 180); }, "错误：不能形成楔体，停止计算！"},
      {"crack beyond the line of intersection",
       [](CRockWedgeItem& i) { i.m_bCrack = 1, i.m_fL = 230; }, "错误：张裂缝不成立，停止计算！"},
      {"crack parallel to plane A", [](CRockWedgeItem& i) { i.m_bCrack = 1, i.m_CrackPlane = SMian3D(45, 115); },
       "错误：张裂缝不成立，停止计算！"},
  };
  for (const Case& c : cases) {
    CRockWedgeItem item;
    c.change(item);
    ClearMessageLog();
    WedgeTerms w;
    EXPECT_EQ(item.CalcWedgeTerms(w, nullptr), -1) << c.name;
    EXPECT_TRUE(Logged(c.message)) << c.name;
    EXPECT_EQ(JS_ERROR_CODE, 0) << c.name;
  }
}

// ------------------------------------------------------------------ safety factor

TEST(WedgeFactor, CaseTable) {
  struct Case {
    const char* name;
    std::function<void(CRockWedgeItem&)> change;
    double fs;
  };
  auto symmetric = [](CRockWedgeItem& i) {
    i.m_PlaneA.fC = i.m_PlaneB.fC = 0;
    i.m_PlaneA.fPhi = i.m_PlaneB.fPhi = 30;
  };
  const Case cases[] = {
      {"defaults", [](CRockWedgeItem&) {}, 1.174},
      {"crack, dry", [](CRockWedgeItem& i) { i.m_bCrack = 1; }, 1.094},
      {"crack full of water", [](CRockWedgeItem& i) { i.m_bCrack = 1, i.m_bCrackWater = 1; }, 0.701},
      {"symmetric, friction only", symmetric, 1.780},
      {"symmetric, friction only, with a crack", [&](CRockWedgeItem& i) { symmetric(i), i.m_bCrack = 1; }, 1.780},
      {"060/50 and 120/50 under a 70-degree face",
       [](CRockWedgeItem& i) {
         i.m_PlaneA = SMian3D(50, 60, 0, 30), i.m_PlaneB = SMian3D(50, 120, 0, 30);
         i.m_Face = SMian3D(70, 90), i.m_Top = SMian3D(0, 90), i.m_fH = 20;
       },
       0.606},
  };
  for (const Case& c : cases) {
    CRockWedgeItem item;
    c.change(item);
    int r = 9;
    EXPECT_NEAR(FactorOf(item, &r), c.fs, 0.0015) << c.name;
    EXPECT_EQ(r, 0) << c.name;
  }
  // A frictional wedge on both planes needs no geometry beyond its planes: the
  // factor is the wedge factor times the plane factor.
  CRockWedgeItem item;
  symmetric(item);
  SXian3D i;
  CVectorCalculation::Get_Planes_InterSection_Line(item.m_PlaneA, item.m_PlaneB, i);
  const double rad = 3.14159265358979 / 180;
  const double xi = CVectorCalculation::Get_Wedge_Angle(item.m_PlaneA, item.m_PlaneB);
  EXPECT_NEAR(FactorOf(item), std::tan(30 * rad) / (std::sin(xi / 2 * rad) * std::tan(i.fDip * rad)), 0.0015);
}

TEST(WedgeFactor, ContactCases) {
  CRockWedgeItem item;
  WedgeTerms w;
  ASSERT_EQ(item.CalcWedgeTerms(w, nullptr), 0);
  const WedgeContact c = item.Contact(w, 0, 0, 0);
  EXPECT_NEAR(c.Na, c.Nb, 1.0f);
  EXPECT_GT(c.Na, 0);
  // A large anchor pulling along plane A's normal lifts the wedge off A and
  // leaves B's reaction as it was (the planes are symmetric).
  item.m_Anchor = SXian3D(-45, 115);
  item.m_fT = 4.0e6f;
  std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  EXPECT_NE(book.find("楔形体与A面失去接触！"), std::string::npos);
  EXPECT_FALSE(std::isnan(ValueAfter(book, "安全系数F：")));
  // The factor rule.
  EXPECT_EQ(CRockWedgeItem::SafetyFactor(10, 0), 999.0f);
  EXPECT_EQ(CRockWedgeItem::SafetyFactor(-1, 5), 0.0f);
  EXPECT_EQ(CRockWedgeItem::SafetyFactor(10, 4), 2.5f);
}

TEST(WedgeFactor, CrackDistanceCheck) {
  CRockWedgeItem item;
  item.m_bCrack = 1;
  EXPECT_EQ(item.CheckCrackDistance(), 0);
  item.m_fL = 210;
  ClearMessageLog();
  EXPECT_EQ(item.CheckCrackDistance(), -1);
  EXPECT_TRUE(Logged("错误：张裂缝距离不合适！请更改L值后再算。"));
  item.m_bCrack = 0;
  EXPECT_EQ(item.CheckCrackDistance(), 0);
}

// A friction angle of 90° or more has no tangent a plane can take: refused
// before the calculation, plane named.
TEST(WedgeFactor, FrictionAnglesBelowNinetyDegrees) {
  struct Case {
    float phiA, phiB;
    const char* message;
  } cases[] = {{210, 30, "错误：平面A的内摩擦角应大于等于0度并小于90度！"},
               {30, 90, "错误：平面B的内摩擦角应大于等于0度并小于90度！"},
               {-1, 30, "错误：平面A的内摩擦角应大于等于0度并小于90度！"},
               {0, 89.5f, nullptr}};
  for (const Case& c : cases) {
    CRockWedgeItem item;
    item.m_PlaneA.fPhi = c.phiA;
    item.m_PlaneB.fPhi = c.phiB;
    ClearMessageLog();
    EXPECT_EQ(item.CheckCrackDistance(), c.message ? -1 : 0) << c.phiA << " " << c.phiB;
    if (c.message) {
      EXPECT_TRUE(Logged(c.message)) << c.message;
    }
  }
}

// ------------------------------------------------------------------ book

TEST(WedgeBook, StepsAndHeadOfEachTarget) {
  const char* const steps[] = {"一、平面法向矢量", "二、", "三、平面交线的方向矢量", "四、向量夹角余弦", "五、各种系数",
                               "六、平面A和B交线的倾角和倾向", "七、检查楔形体的几何形状", "八、楔面的面积", "九、裂隙水压力", "十、"};
  for (int target = 0; target <= 2; ++target) {
    CRockWedgeItem item;
    item.m_strName = "楔体";
    item.SetFileName("&KZ_0003");
    item.m_nTarget = target;
    item.m_bQuake = 1;
    item.m_fE = target == 2 ? 500000.0f : 0.0f;
    int r = 9;
    const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); }, &r);
    EXPECT_EQ(r, 0) << target;
    size_t at = book.find("[ 计算结果 ]");
    ASSERT_NE(at, std::string::npos);
    for (const char* s : steps) {
      const size_t next = book.find(s, at);
      ASSERT_NE(next, std::string::npos) << target << " " << s;
      at = next;
    }
    EXPECT_EQ(book.find("nan"), std::string::npos) << book;
    EXPECT_NE(book.find("计算项目：楔体\n"), std::string::npos);
    EXPECT_NE(book.find("InsertDxf=&KZ_0003_KZ_WG_JT.DXF"), std::string::npos);
    EXPECT_NE(book.find("地震力：             "), std::string::npos);
    EXPECT_EQ(book.find("锚杆(索)力   ") == std::string::npos, target == 1) << target;
    EXPECT_EQ(book.find("计算用安全系数：") != std::string::npos, target == 1) << target;
    EXPECT_EQ(book.find("外荷载         ---") != std::string::npos, target == 2) << target;
    // Target 1 leaves the anchor terms out, target 2 the load terms.
    EXPECT_EQ(book.find("(a , t )S") == std::string::npos, target == 1) << target;
    EXPECT_EQ(book.find("(a , e )Se") == std::string::npos, target == 2) << target;
  }
  // Without a crack the crack lines are left out.
  CRockWedgeItem item;
  const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  EXPECT_EQ(book.find("f5 裂隙面"), std::string::npos);
  EXPECT_EQ(book.find("裂隙面的水压力"), std::string::npos);
  EXPECT_NE(book.find("\n二、锚杆(索)和荷载作用的方向矢量\n"), std::string::npos);
  EXPECT_NE(book.find("安全系数F：               1.174\n"), std::string::npos);
}

// ------------------------------------------------------------------ targets 1 and 2

TEST(WedgeTargets, LeastAnchorForceRaisesTheFactorToTheRequiredOne) {
  CRockWedgeItem item;
  item.m_nTarget = 1;
  item.m_fT = 123456;  // an anchor force from an earlier run plays no part
  const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  const double T = ValueAfter(book, "Tmin：");
  const double tx = ValueAfter(book, "锚固力矢量X分量tx："), ty = ValueAfter(book, "锚固力矢量Y分量ty："),
               tz = ValueAfter(book, "锚固力矢量Z分量tz：");
  EXPECT_NEAR(T, 445.9, 0.05);
  EXPECT_EQ(book.find("锚杆(索)锚固力T1"), std::string::npos);  // both normal reactions are positive
  item.m_fT = 0;
  EXPECT_EQ(BookOf([&](FILE* fp) { return item.Calculate(fp); }), book);
  // That anchor along that direction gives the required factor.
  CRockWedgeItem anchored;
  SXian3D dir;
  CVectorCalculation::Get_Line_From_Vector(SVector(float(-tx), float(-ty), float(-tz)), dir);
  dir.fDip = -dir.fDip, dir.fDipDir += 180;  // the anchor pulls upward into the slope
  anchored.m_Anchor = dir;
  anchored.m_fT = float(T * 1000);
  EXPECT_NEAR(FactorOf(anchored), 1.5, 0.005);
  // A required factor below the current one gives a negative force, as computed.
  item.m_fRequiredFS = 1.0f;
  EXPECT_LT(ValueAfter(BookOf([&](FILE* fp) { return item.Calculate(fp); }), "Tmin："), 0.0);
}

TEST(WedgeTargets, LeastAnchorForceOfAWedgeOnOnePlane) {
  // A load pulling along one plane's normal leaves the unanchored wedge on the
  // other plane: the single-plane candidate is formed and the least one chosen.
  const struct {
    const char* name;
    SXian3D load;
    const char* heading;
    const char* candidate;
    const char* before;  // a line the listing prints before the candidate
  } cases[] = {
      {"off plane B", SXian3D(-45, 245), "锚杆(索)锚固力为零时，N2' < 0", "锚杆(索)锚固力T1：", "抗滑力Qa'："},
      {"off plane A", SXian3D(-45, 115), "锚杆(索)锚固力为零时，N1' < 0", "锚杆(索)锚固力T2：", "抗滑力Qb'："},
  };
  for (const auto& c : cases) {
    CRockWedgeItem item;
    item.m_nTarget = 1;
    item.m_Load = c.load;
    item.m_fE = 4.0e6f;
    int r = 9;
    const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); }, &r);
    const size_t head = book.find(c.heading), cand = book.find(c.candidate), before = book.find(c.before);
    ASSERT_NE(head, std::string::npos) << c.name;
    ASSERT_NE(cand, std::string::npos) << c.name;
    EXPECT_LT(head, before) << c.name;
    EXPECT_LT(before, cand) << c.name;
    EXPECT_EQ(book.find("nan"), std::string::npos) << c.name;
    EXPECT_EQ(r, 0) << c.name;
    // A book that ends without a regular result names no least force.
    if (book.find("未能计算出正常结果") == std::string::npos) {
      const double chosen = ValueAfter(book, "Tmin：");
      const double single = ValueAfter(book, c.candidate), both = ValueAfter(book, "锚杆(索)锚固力T3：");
      EXPECT_NEAR(chosen, std::min(single, both), 0.05) << c.name;
    }
  }
}

TEST(WedgeTargets, LeastFactorUnderAGivenLoad) {
  CRockWedgeItem item;
  item.m_nTarget = 2;
  item.m_fE = 0;
  std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  EXPECT_NEAR(ValueAfter(book, "施加E后的安全系数F3："), ValueAfter(book, "安全系数F3''："), 1e-6);
  EXPECT_NEAR(ValueAfter(book, "安全系数F3''："), 1.174, 0.0005);

  item.m_fE = 500000;
  book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  const double F3 = ValueAfter(book, "施加E后的安全系数F3：");
  EXPECT_NEAR(F3, 0.936, 0.0005);
  EXPECT_NE(book.find("校核N1 > 0  N2 > 0满足！"), std::string::npos);
  // The load along the direction found gives that factor.
  CRockWedgeItem loaded;
  SXian3D dir;
  CVectorCalculation::Get_Line_From_Vector(SVector(float(ValueAfter(book, "E方向矢量X分量ex：")),
                                                   float(ValueAfter(book, "E方向矢量Y分量ey：")),
                                                   float(ValueAfter(book, "E方向矢量Z分量ez："))),
                                           dir);
  loaded.m_Load = dir;
  loaded.m_fE = 500000;
  EXPECT_NEAR(FactorOf(loaded), F3, 0.01);
  // So does the load put at the plunge and trend the book names for it.
  loaded.m_Load = SXian3D(float(ValueAfter(book, "E的倾角ψe3：")), float(ValueAfter(book, "E的倾向αe3：")));
  EXPECT_NEAR(FactorOf(loaded), F3, 0.01);

  // Early stops: a load beyond D, and a wedge already below a factor of 1.
  const double D = ValueAfter(book, "D：");
  item.m_fE = float(D * 1000 * 1.001);
  book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  EXPECT_NE(book.find("E > D, 施加E后,楔形体和两个面上都失去了接触,F=0,停止计算!"), std::string::npos);
  item.m_fE = 1000;
  item.m_bCrack = 1, item.m_bCrackWater = 1;
  book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
  EXPECT_NE(book.find("施加E=0,已有安全系数F<1,停止计算!"), std::string::npos);
  EXPECT_EQ(book.find("施加E后的安全系数"), std::string::npos);
}

// Every direction the targets print points where its own vector points,
// whichever way the slope faces: the same wedge turned about the vertical by a
// quarter turn at a time turns each printed trend by that quarter turn, and
// the printed plunge and trend rebuild the printed vector. The single-plane
// directions follow the printed sliding force: the anchor's with it, the
// load's against it.
TEST(WedgeTargets, PrintedTrendsFollowTheirVectorsInEveryQuadrant) {
  // Stronger planes and an anchor pulling one plane free: the unloaded wedge
  // rests on the other plane with a factor above 1.
  static const auto StrongAnchored = [](CRockWedgeItem& i, float anchorTrend) {
    i.m_nTarget = 2, i.m_Anchor = SXian3D(-45, anchorTrend), i.m_fT = 4.0e6f, i.m_fE = 100000;
    i.m_PlaneA.fC = i.m_PlaneB.fC = 100, i.m_PlaneA.fPhi = i.m_PlaneB.fPhi = 40;
  };
  struct Turned {
    const char* name;
    std::function<void(CRockWedgeItem&)> set;
    const char* trend;
    const char* plunge;  // with the vector printed above it, or nullptr
    const char* vx;
    double sense;  // +1 along, -1 against the horizontal force (Sx, Sy); 0: none
  };
  const Turned cases[] = {
      {"worst load on both planes", [](CRockWedgeItem& i) { i.m_nTarget = 2, i.m_fE = 500000; }, "E的倾向αe3：",
       "E的倾角ψe3：", "E方向矢量X分量ex：", 0},
      {"load that lifts the wedge off both planes", [](CRockWedgeItem& i) { i.m_nTarget = 2, i.m_fE = 500000; },
       "αe：", nullptr, nullptr, 0},
      {"least anchor on both planes", [](CRockWedgeItem& i) { i.m_nTarget = 1; }, "锚固力方向倾向αt3：",
       "锚固力方向倾角ψt3：", "锚固力矢量X分量tx：", 0},
      {"least anchor chosen", [](CRockWedgeItem& i) { i.m_nTarget = 1; }, "\n倾向：", nullptr, nullptr, 0},
      {"least anchor on plane A",
       [](CRockWedgeItem& i) { i.m_nTarget = 1, i.m_Load = SXian3D(-45, 245), i.m_fE = 4.0e6f; }, "锚固力倾角αt1：",
       nullptr, "Na'在x轴向分力Sx：", 1},
      {"least anchor on plane B",
       [](CRockWedgeItem& i) { i.m_nTarget = 1, i.m_Load = SXian3D(-45, 115), i.m_fE = 4.0e6f; }, "锚固力倾角αt2：",
       nullptr, "Nb'在x轴向分力Sx：", 1},
      {"worst load on plane A", [](CRockWedgeItem& i) { StrongAnchored(i, 245); },
       "E的倾向αe1：", nullptr, "Na'在x轴向分力Sx：", -1},
      {"worst load on plane B", [](CRockWedgeItem& i) { StrongAnchored(i, 115); },
       "E的倾向αe2：", nullptr, "Nb'在x轴向分力Sx：", -1},
  };
  for (const Turned& c : cases) {
    double first = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
      const float turn = 90.0f * quarter;
      CRockWedgeItem item;
      c.set(item);
      for (SMian3D* p : {&item.m_PlaneA, &item.m_PlaneB, &item.m_Top, &item.m_Face, &item.m_CrackPlane})
        p->fDipDir += turn;
      for (SXian3D* l : {&item.m_Anchor, &item.m_Load, &item.m_Quake}) l->fDipDir += turn;
      const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
      const double alpha = ValueAfter(book, c.trend);
      const std::string at = std::string(c.name) + " turned " + std::to_string(int(turn));
      ASSERT_FALSE(std::isnan(alpha)) << at;
      // The form's own range: a quarter either side of north, else a half turn on.
      EXPECT_GE(alpha, -90.0) << at;
      EXPECT_LE(alpha, 270.0) << at;
      const double a = alpha * M_PI / 180;
      if (quarter == 0) first = alpha;
      EXPECT_NEAR(std::remainder(alpha - turn - first, 360.0), 0.0, 0.05) << at;
      if (c.plunge) {
        const double psi = ValueAfter(book, c.plunge) * M_PI / 180;
        const size_t v = book.find(c.vx);
        const double x = ValueAfter(book, c.vx);
        const double y = ValueAfter(book.substr(book.find('\n', v)), "：");
        const double z = ValueAfter(book.substr(book.find('\n', book.find('\n', v) + 1)), "：");
        EXPECT_NEAR(std::cos(psi) * std::sin(a), x, 0.002) << at;
        EXPECT_NEAR(std::cos(psi) * std::cos(a), y, 0.002) << at;
        EXPECT_NEAR(-std::sin(psi), z, 0.002) << at;
      }
      if (c.sense != 0) {
        const size_t v = book.find(c.vx);
        ASSERT_NE(v, std::string::npos) << at;
        const double sx = ValueAfter(book, c.vx), sy = ValueAfter(book.substr(book.find('\n', v)), "：");
        const double h = std::hypot(sx, sy);
        EXPECT_NEAR(std::sin(a), c.sense * sx / h, 0.002) << at;
        EXPECT_NEAR(std::cos(a), c.sense * sy / h, 0.002) << at;
      }
    }
  }
}

// The least anchor force that leaves a plane without contact has no regular
// result: the book ends saying so and is the calculation's answer, so the
// engineer reads why no least force is given. Both a wedge whose planes keep
// contact without the anchor and one whose load lifts it off plane B.
TEST(WedgeTargets, LeastAnchorForceWithoutARegularResultEndsTheBook) {
  const struct {
    const char* name;
    std::function<void(CRockWedgeItem&)> change;
    const char* negative;
  } cases[] = {
      {"required factor far below the current one",
       [](CRockWedgeItem& i) {
         i.m_PlaneA = SMian3D(45, 100, 50, 30), i.m_PlaneB = SMian3D(52.5f, 200, 30, 10);
         i.m_fRequiredFS = 0.3f;
       },
       "N1 < 0\n"},
      {"load lifting the wedge off plane B",
       [](CRockWedgeItem& i) { i.m_Load = SXian3D(-45, 245), i.m_fE = 4.0e6f; },
       "N2 < 0\n"},
  };
  for (const auto& c : cases) {
    CRockWedgeItem item;
    item.m_nTarget = 1;
    c.change(item);
    int r = 9;
    const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); }, &r);
    EXPECT_EQ(r, 0) << c.name;
    const std::string end = "未能计算出正常结果,停止计算！";
    ASSERT_GE(book.size(), end.size()) << c.name;
    EXPECT_EQ(book.substr(book.size() - end.size()), end) << c.name;
    EXPECT_NE(book.find(c.negative), std::string::npos) << c.name;
    EXPECT_EQ(book.find("Tmin："), std::string::npos) << c.name;
  }
}

// ------------------------------------------------------------------ failures

// The geometry check writes each finding as it is made: a refused wedge leaves
// the check's heading only, a refused crack also the formed wedge.
TEST(WedgeBook, RefusedCheckLeavesWhatWasFoundBeforeIt) {
  struct Case {
    const char* name;
    std::function<void(CRockWedgeItem&)> change;
    bool wedge;
  };
  const Case cases[] = {
      {"overhanging face", [](CRockWedgeItem& i) { i.m_bOverhang = 1; }, false},
      {"crack beyond the line of intersection", [](CRockWedgeItem& i) { i.m_bCrack = 1, i.m_fL = 230; }, true},
  };
  for (const Case& c : cases) {
    CRockWedgeItem item;
    c.change(item);
    const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); });
    const size_t at = book.find("\n七、检查楔形体的几何形状\n");
    ASSERT_NE(at, std::string::npos) << c.name;
    const std::string tail = book.substr(at + std::strlen("\n七、检查楔形体的几何形状\n"));
    EXPECT_EQ(tail, c.wedge ? "形成楔形体！\n" : "") << c.name;
  }
}

TEST(WedgeFailures, ACalculationWithoutAWedgeFails) {
  // No wedge is formed: every target fails, and the book has no step 十.
  for (int target = 0; target <= 2; ++target) {
    CRockWedgeItem item;
    item.m_nTarget = target;
    item.m_bOverhang = 1;
    int r = 0;
    const std::string book = BookOf([&](FILE* fp) { return item.Calculate(fp); }, &r);
    EXPECT_EQ(r, -1) << target;
    EXPECT_EQ(book.find("十、"), std::string::npos) << target;
  }
  CRockWedgeItem item;
  // A target the item does not know.
  item.m_nTarget = 5;
  EXPECT_EQ(item.Calculate(std::tmpfile()), -1);
  EXPECT_EQ(item.CheckCrackDistance(), -1);
  EXPECT_EQ(item.Calculate(nullptr), -1);
}
// ------------------------------------------------------------------ run

class WedgeRun : public ::testing::Test {
 protected:
  void SetUp() override { saved = G_strWorkPath; }
  void TearDown() override { G_strWorkPath = saved; }
  CString saved;
};

TEST_F(WedgeRun, WritesTheSketchAndTheBookOnlyWhenTheCalculationSucceeds) {
  namespace fs = std::filesystem;
  suite_test::TempDir dir("crag_wedge");
  CRockWedgeItem item;
  item.m_strName = "三维楔形体";
  item.SetFileName("&KZ_0003");
  item.m_bCrack = 1;
  ASSERT_EQ(RunWedge(item, dir.Folder().c_str()), 0);
  const std::string rtf = dir.File("&KZ_0003_KZ_WG_JT.RTF"), dxf = dir.File("&KZ_0003_KZ_WG_JT.DXF");
  ASSERT_TRUE(fs::exists(rtf));
  const std::string book = suite_test::ReadFile(rtf);
  EXPECT_EQ(book.rfind("{\\rtf", 0), 0u);
  EXPECT_EQ(book.find("VarnothScript"), std::string::npos);
  ASSERT_TRUE(fs::exists(dxf));
  const suite_test::DxfAudit audit = suite_test::AuditDxf(dxf);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
  EXPECT_FALSE(fs::exists(dir.File(".&KZ_0003_calc")));

  // A crack beyond its limit and a wedge that is not formed leave the previous
  // set; without a work folder nothing is written.
  const std::string before = suite_test::ReadFile(rtf);
  item.m_fL = 210;
  EXPECT_EQ(RunWedge(item, dir.Folder().c_str()), -1);
  item.m_fL = 40;
  item.m_bOverhang = 1;
  EXPECT_EQ(RunWedge(item, dir.Folder().c_str()), -1);
  EXPECT_EQ(suite_test::ReadFile(rtf), before);
  EXPECT_FALSE(fs::exists(dir.File(".&KZ_0003_calc")));
  // A least anchor force without a regular result is an answer: its book
  // replaces the set and says why.
  item.m_bOverhang = 0;
  item.m_bCrack = 0;
  item.m_nTarget = 1;
  item.m_PlaneA = SMian3D(45, 100, 50, 30);
  item.m_PlaneB = SMian3D(52.5f, 200, 30, 10);
  item.m_fRequiredFS = 0.3f;
  EXPECT_EQ(RunWedge(item, dir.Folder().c_str()), 0);
  const std::string stopped = suite_test::ReadFile(rtf);
  EXPECT_TRUE(stopped != before);
  EXPECT_NE(stopped.find("N1 < 0"), std::string::npos);
  EXPECT_EQ(stopped.find("Tmin"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir.File(".&KZ_0003_calc")));
  CRockWedgeItem other;
  other.SetFileName("&KZ_0004");
  EXPECT_EQ(RunWedge(other, ""), -1);
}
}  // namespace

// Six decimals kept 0.0000125 as 0.000012: every float of the item file now
// reads back to the float that was written.
TEST(RockWedgeFile, EveryFloatReadsBackToTheFloatWritten) {
  suite_test::TempDir dir("wedge_floats");
  suite_test::BoxRecorder boxes;
  CRockWedgeItem item;
  const suite_test::FloatRoundTrip r = suite_test::CheckItemFloats(dir, item, 1);
  EXPECT_TRUE(r.losses.empty()) << r.losses.size() << " fields, first " << r.losses.front();
  EXPECT_GE(r.checked, 37) << "float fields read back";
}
