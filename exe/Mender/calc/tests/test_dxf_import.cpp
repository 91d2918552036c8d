// Slip, slope and water lines read from a drawing of coloured polylines.
#include <gtest/gtest.h>

#include <string>

#include "drawkit3d/base_sgt.h"
#include "mender/repair_draw.h"
#include "mender/repair_item.h"
#include "suite/test_support.h"

using suite_test::TempDir;
using suite_test::WriteFile;

namespace {

void Polyline(CBase_SGT& cv, int colour, std::initializer_list<std::pair<float, float>> pts) {
  std::vector<float> xs, ys;
  for (const auto& p : pts) xs.push_back(p.first), ys.push_back(p.second);
  cv.SetCurColor(colour);
  cv.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 0);
}

TEST(MenderDxfImport, ColouredPolylinesInMillimetres) {
  TempDir dir;
  CBase_SGT cv;
  cv.New_MemDxf();
  cv.Write_Tables();
  // The slip line starts at (100 m, 50 m) of the drawing.
  Polyline(cv, 2, {{100000, 50000}, {110000, 51000}, {120000, 58000}});
  Polyline(cv, 3, {{104000, 50400}, {108000, 60000}, {124000, 62000}});
  Polyline(cv, 5, {{98000, 49000}, {130000, 55000}});
  Polyline(cv, 1, {{0, 0}, {5000, 5000}});  // another colour: not a line of the item
  const std::string path = dir.File("lines.dxf");
  ASSERT_EQ(cv.Write_MemDxf_To_File(path.c_str()), 1);

  CRepairItem it;
  CString error;
  ASSERT_EQ(mender::ImportRepairLines(it, path.c_str(), 0.001f, error), 1) << error.GetString();
  EXPECT_EQ(it.m_nHuaMianNum, 2);
  EXPECT_NEAR(it.m_HuaMian[0].m_fDx, 10, 1e-3);
  EXPECT_NEAR(it.m_HuaMian[0].m_fDy, 1, 1e-3);
  EXPECT_NEAR(it.m_HuaMian[1].m_fDy, 7, 1e-3);
  EXPECT_EQ(it.m_nPoMianNum, 2);
  EXPECT_NEAR(it.m_fPoMianX0, 4, 1e-3);
  EXPECT_NEAR(it.m_PoMian[1].m_fDx, 16, 1e-3);
  EXPECT_EQ(it.m_nShuiMianNum, 1);
  EXPECT_NEAR(it.m_fShuiMianX0, -2, 1e-3);
  EXPECT_NEAR(it.m_fShuiMianY0, -1, 1e-3);
}

// A polyline of one vertex is a line of no segments, its start still taken;
// the sketch of such an item draws without the line.
TEST(MenderDxfImport, OneVertexGivesALineOfNoSegments) {
  TempDir dir;
  auto pline = [](int colour, std::initializer_list<std::pair<int, int>> pts) {
    std::string t = "  0\nPOLYLINE\n  8\n0\n 62\n" + std::to_string(colour) + "\n 66\n1\n";
    for (const auto& p : pts)
      t += "  0\nVERTEX\n  8\n0\n 10\n" + std::to_string(p.first) + "\n 20\n" + std::to_string(p.second) + "\n";
    return t + "  0\nSEQEND\n";
  };
  const std::string path = dir.File("point.dxf");
  WriteFile(path, "  0\nSECTION\n  2\nENTITIES\n" + pline(2, {{10, 5}, {20, 6}}) + pline(5, {{4, 3}}) +
                      "  0\nENDSEC\n  0\nEOF\n");
  CRepairItem it;
  CString error;
  ASSERT_EQ(mender::ImportRepairLines(it, path.c_str(), 1, error), 1) << error.GetString();
  EXPECT_EQ(it.m_nHuaMianNum, 1);
  EXPECT_EQ(it.m_nShuiMianNum, 0);
  EXPECT_NEAR(it.m_fShuiMianX0, -6, 1e-4);
  EXPECT_NEAR(it.m_fShuiMianY0, -2, 1e-4);
  CBase_SGT sketch;
  DrawRepairSketch(it, sketch);
}

TEST(MenderDxfImport, Refusals) {
  TempDir dir;
  CRepairItem it;
  const CRepairItem before = it;
  CString error;
  WriteFile(dir.File("bad.dxf"), "not a drawing");
  EXPECT_EQ(mender::ImportRepairLines(it, dir.File("bad.dxf").c_str(), 1, error), 0);
  EXPECT_FALSE(error.IsEmpty());
  // A block named by a NUL byte: a damaged drawing, refused in the program's words.
  WriteFile(dir.File("nul.dxf"),
            std::string("  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\n\0B\n  0\nENDBLK\n  0\nENDSEC\n  0\nEOF\n", 70));
  error = "";
  EXPECT_EQ(mender::ImportRepairLines(it, dir.File("nul.dxf").c_str(), 1, error), 0);
  EXPECT_STREQ(error.GetString(), "读取DXF失败，请保存为R12版本的DXF再试!");

  CBase_SGT none;
  none.New_MemDxf();
  none.Write_Tables();
  Polyline(none, 1, {{0, 0}, {5, 5}});
  none.Write_MemDxf_To_File(dir.File("none.dxf").c_str());
  error = "";
  EXPECT_EQ(mender::ImportRepairLines(it, dir.File("none.dxf").c_str(), 1, error), 0);
  EXPECT_FALSE(error.IsEmpty());

  // Drawn right to left the blocks would all be empty; refused with a message.
  CBase_SGT back;
  back.New_MemDxf();
  back.Write_Tables();
  Polyline(back, 2, {{20, 5}, {10, 2}, {0, 0}});
  back.Write_MemDxf_To_File(dir.File("back.dxf").c_str());
  error = "";
  EXPECT_EQ(mender::ImportRepairLines(it, dir.File("back.dxf").c_str(), 1, error), 0);
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(it.m_nHuaMianNum, before.m_nHuaMianNum);
  EXPECT_FLOAT_EQ(it.m_HuaMian[0].m_fDx, before.m_HuaMian[0].m_fDx);
}

}  // namespace
