// The landslide item's file, result names and geometry queries.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/huapo.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

CHuaPo Edited() {
  CHuaPo m;
  m.m_strTitle = "某滑坡";
  m.m_nMuBiao = 2;
  m.m_fAnQuanXiShu = 1.25f;
  m.m_nLieDu = 3;
  m.m_fKh[2] = 0.15f;
  m.m_nFanSuanC = 1;
  m.m_fMaxC = 60;
  m.m_nJiSuanFangFa = 1;
  m.m_PoMian[2].m_nFuJiaLiNum = 2;
  m.m_PoMian[2].m_FuJiaLi[0].m_fDingWei = 2.5f;
  m.m_PoMian[2].m_FuJiaLi[1].m_fPx = 35;
  m.m_PoMian[2].m_FuJiaLi[1].m_nLeiXing = 1;
  m.m_HuaMian[4].m_fNianJuLi = 14.5f;
  return m;
}

TEST(LandslideFile, AnEditedItemReadsBackWholeAndWritesTheSameBytes) {
  TempDir dir("pilex");
  std::string a = dir.File("a.hptl"), b = dir.File("b.hptl");
  CHuaPo m = Edited();
  ASSERT_EQ(m.SaveData(a.data()), 1);
  CHuaPo r;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_nMuBiao, 2);
  EXPECT_FLOAT_EQ(r.m_fAnQuanXiShu, 1.25f);
  EXPECT_EQ(r.m_nLieDu, 3);  // a current file keeps its code
  EXPECT_FLOAT_EQ(r.m_fKh[2], 0.15f);
  EXPECT_EQ(r.m_nJiSuanFangFa, 1);
  EXPECT_EQ(r.m_PoMian[2].m_nFuJiaLiNum, 2);
  EXPECT_FLOAT_EQ(r.m_PoMian[2].m_FuJiaLi[0].m_fDingWei, 2.5f);
  EXPECT_FLOAT_EQ(r.m_PoMian[2].m_FuJiaLi[1].m_fPx, 35);
  EXPECT_EQ(r.m_PoMian[2].m_FuJiaLi[1].m_nLeiXing, 1);
  EXPECT_FLOAT_EQ(r.m_HuaMian[4].m_fNianJuLi, 14.5f);
  EXPECT_EQ(r.m_strTitle, m.m_strTitle);
  ASSERT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(a), ReadFile(b));

  // Version 3, the seismic flag, and only the counted segments and loads.
  const std::string text = ReadFile(a);
  EXPECT_EQ(text.rfind("VAV_HPTL_V10\n", 0), 0u);
  EXPECT_NE(text.find(",2,3\n"), std::string::npos);  // target 2, version 3
  EXPECT_NE(text.find("0.400000,0.400000,1\n"), std::string::npos);
  // 9 ground, 4 water and 6 slip segments, each one line of five fields.
  const std::regex segment(R"(-?\d+\.\d{5},-?\d+\.\d{5},\d+,-?\d+\.\d{6},-?\d+\.\d{6})");
  int segmentLines = 0;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) segmentLines += std::regex_match(l, segment) ? 1 : 0;
  EXPECT_EQ(segmentLines, 9 + 4 + 6);
}

// Builds an older file from the current one: `version` in line 2, the lines
// that version lacks removed, and line 4's last field replaced.
std::string OlderFile(const std::string& current, int version, const char* seismicFlag) {
  std::string out;
  size_t pos = 0;
  int line = 0;
  while (pos < current.size()) {
    size_t end = current.find('\n', pos);
    std::string l = current.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    if (line == 2) l = l.substr(0, l.rfind(',') + 1) + std::to_string(version);
    if (line == 3 && version == 0) continue;
    if (line == 4) l = l.substr(0, l.rfind(',') + 1) + seismicFlag;
    out += l + "\n";
  }
  return out;
}

TEST(LandslideFile, OlderVersionsAreConverted) {
  TempDir dir("pilex");
  std::string a = dir.File("a.hptl"), old = dir.File("old.hptl");
  CHuaPo m = Edited();
  m.m_nLieDu = 1;
  m.m_nJiSuanFangFa = 0;
  m.m_nPoMianNum = m.m_nShuiMianNum = m.m_nHuaMianNum = 1;  // the method line then is the last but the base block
  ASSERT_EQ(m.SaveData(a.data()), 1);
  const std::string current = ReadFile(a);

  struct Case {
    int version;
    const char* flag;
    int lieDu;
    float kh2;
  } cases[] = {{2, "1", 2, 0.15f}, {3, "1", 1, 0.15f}, {3, "0", 1, 0.2f}};
  for (const Case& c : cases) {
    WriteFile(old, OlderFile(current, c.version, c.flag));
    CHuaPo r;
    ASSERT_EQ(r.LoadData(old.data()), 1) << c.version;
    EXPECT_EQ(r.m_nLieDu, c.lieDu) << "version " << c.version;
    EXPECT_FLOAT_EQ(r.m_fKh[2], c.kh2) << "seismic flag " << c.flag;
  }

  // Version 0 has neither the back-analysis line nor the method line: the
  // method stays what the item held before reading.
  std::string v0 = OlderFile(current, 0, "1");
  const size_t methodLine = v0.find("\n0\n");
  ASSERT_NE(methodLine, std::string::npos);
  v0.erase(methodLine, 2);
  WriteFile(old, v0);
  CHuaPo r;
  r.m_nJiSuanFangFa = 1;
  r.m_nFanSuanC = 0;
  ASSERT_EQ(r.LoadData(old.data()), 1);
  EXPECT_EQ(r.m_nJiSuanFangFa, 1);
  EXPECT_EQ(r.m_nFanSuanC, 0);
  EXPECT_EQ(r.m_nLieDu, 2);
}

TEST(LandslideFile, ForeignCutOrOutOfRangeFilesLeaveTheItemAsItWas) {
  TempDir dir("pilex");
  std::string a = dir.File("a.hptl"), bad = dir.File("bad.hptl");
  CHuaPo m = Edited();
  ASSERT_EQ(m.SaveData(a.data()), 1);
  const std::string good = ReadFile(a);

  auto replaceLine = [&](int number, const std::string& with) {
    std::string out;
    size_t pos = 0;
    for (int line = 1; pos < good.size(); ++line) {
      size_t end = good.find('\n', pos);
      out += (line == number ? with : good.substr(pos, end - pos)) + "\n";
      pos = end + 1;
    }
    return out;
  };
  const std::string variants[] = {
      "VAV_ZL_V10\n" + good.substr(good.find('\n') + 1),      // another item's file
      good.substr(0, good.size() / 2),                         // cut short
      replaceLine(4, "9,0.25,1,1,1,0.5,0,0.05,0.1,0.2,0.4,0.4,1"),  // intensity code beyond the table
      replaceLine(5, "9,-4,6,6,2,0"),                          // a negative count
  };
  for (const std::string& v : variants) {
    WriteFile(bad, v);
    CHuaPo held;
    held.m_fHuaTiGama = 21.5f;
    held.m_nHuaMianNum = 3;
    EXPECT_EQ(held.LoadData(bad.data()), 0);
    EXPECT_FLOAT_EQ(held.m_fHuaTiGama, 21.5f);
    EXPECT_EQ(held.m_nHuaMianNum, 3);
  }

  // Loads beyond the ten a segment holds are read past, and the rest of the file is read in step.
  std::string many = good;
  const size_t seg = many.find("5.00000,4.00000,0,");
  ASSERT_NE(seg, std::string::npos);
  std::string loads;
  for (int i = 0; i < 12; ++i)
    loads += std::to_string(i + 1) + ".00000,0.00000,600.00000\n0,0.000,100.000,100.000,1.000\n";
  const size_t eol = many.find('\n', seg);
  many.replace(seg, eol - seg + 1, "5.00000,4.00000,12,10.000000,20.000000\n" + loads);
  WriteFile(bad, many);
  CHuaPo cut;
  ASSERT_EQ(cut.LoadData(bad.data()), 1);
  EXPECT_EQ(cut.m_PoMian[0].m_nFuJiaLiNum, 10);
  EXPECT_FLOAT_EQ(cut.m_PoMian[0].m_FuJiaLi[9].m_fDingWei, 10);
  EXPECT_EQ(cut.m_PoMian[2].m_nFuJiaLiNum, 2);
  EXPECT_FLOAT_EQ(cut.m_HuaMian[4].m_fNianJuLi, 14.5f);
}

TEST(LandslideNames, BothEntriesShareTheReport) {
  CHuaPo m;
  m.SetFileName("N");
  ASSERT_EQ(m.GetResultNum(), 2);
  EXPECT_EQ(m.GetResultTitle(0), CString("计算简图"));
  EXPECT_EQ(m.GetDxfFileName(0), CString("N_HPTL_JT.DXF"));
  EXPECT_EQ(m.GetResultTitle(1), CString("剩余下滑力曲线"));
  EXPECT_EQ(m.GetDxfFileName(1), CString("N_HPTL_SYXHL.DXF"));
  EXPECT_EQ(m.GetRtfFileName(0), CString("N_HPTL.RTF"));
  EXPECT_EQ(m.GetRtfFileName(1), CString("N_HPTL.RTF"));
}

TEST(LandslideGeometry, ElevationsAtStepsAndBeyondTheEnds) {
  const float xs[] = {0, 2, 2, 2, 5};
  const float ys[] = {1, 1, 3, 4, 4};
  EXPECT_FLOAT_EQ(CHuaPo::Get_XsY(5, xs, ys, 2, 1), 4);  // after the step
  EXPECT_FLOAT_EQ(CHuaPo::Get_XsY(5, xs, ys, 2, 0), 1);  // before it
  EXPECT_FLOAT_EQ(CHuaPo::Get_XsY(5, xs, ys, 1, 1), 1);
  EXPECT_FLOAT_EQ(CHuaPo::Get_XsY(5, xs, ys, 3.5f, 0), 4);

  CHuaPo m;  // ground from 6 m: (5,4) first
  EXPECT_FLOAT_EQ(m.Get_XsY(-3, 1, 1), 6);
  EXPECT_FLOAT_EQ(m.Get_XsY(2.5f, 1, 1), 8);
  EXPECT_FLOAT_EQ(m.Get_XsY(1000, 1, 1), 6 + 4 + 2 + 6 + 0 + 4 + 2 + 2 + 2 + 2);
  EXPECT_FLOAT_EQ(m.Get_Max_X(0), 47);
}

TEST(LandslideGeometry, VirtualExtensionsOfGroundAndWater) {
  CHuaPo m;
  float x[103], y[103];
  // Water starts at 0: a point at −10 in front; it ends at 44 < 47 + 10: one appended.
  const int nw = m.Get_ZuoBiao_XuNi(x, y, 2);
  EXPECT_EQ(nw, 4 + 1 + 2);
  EXPECT_FLOAT_EQ(x[0], -10);
  EXPECT_FLOAT_EQ(y[0], 2);
  EXPECT_FLOAT_EQ(x[nw - 1], 57);
  EXPECT_FLOAT_EQ(y[nw - 1], y[nw - 2]);
  // The ground ends at 48 < 57: extended; the slip surface never is.
  const int ng = m.Get_ZuoBiao_XuNi(x, y, 1);
  EXPECT_EQ(ng, 9 + 1 + 1);
  EXPECT_FLOAT_EQ(x[ng - 1], 57);
  EXPECT_EQ(m.Get_ZuoBiao_XuNi(x, y, 0), 7);
  EXPECT_EQ(m.Get_ZuoBiao(x, y, 5), 1);
}

TEST(LandslideGeometry, AddOneXKeepsAnOrderedListWithoutNearDuplicates) {
  CArray<float, float> xs;
  xs.Add(1);
  xs.Add(4);
  EXPECT_EQ(CHuaPo::Add_OneX(1, 4, 2.5f, xs), 1);
  EXPECT_EQ(CHuaPo::Add_OneX(1, 4, 2.500005f, xs), 0);
  EXPECT_EQ(CHuaPo::Add_OneX(1, 4, 4.5f, xs), 0);
  EXPECT_EQ(CHuaPo::Add_OneX(1, 4, 0.5f, xs), 0);
  EXPECT_EQ(CHuaPo::Add_OneX(1, 4, 1.5f, xs), 1);
  ASSERT_EQ(xs.GetSize(), 4);
  EXPECT_FLOAT_EQ(xs[1], 1.5f);
  EXPECT_FLOAT_EQ(xs[2], 2.5f);

  // The strips of a block include the crossings of the water with the slip surface.
  CHuaPo m;
  CArray<float, float> list;
  m.Form_XList(10, 16, list);
  ASSERT_GE(list.GetSize(), 2);
  EXPECT_FLOAT_EQ(list[0], 10);
  EXPECT_FLOAT_EQ(list[list.GetSize() - 1], 16);
  for (int i = 0; i + 1 < list.GetSize(); ++i) EXPECT_LT(list[i], list[i + 1]);
}

TEST(LandslideEcho, TargetsAndTheHiddenBackAnalysedValue) {
  TempDir dir("pilex");
  const std::string path = dir.File("echo.txt");
  CHuaPo m = Edited();
  m.m_nBianHao = 5;
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_EQ(m.Out_TiaoJian(fp), 1);
  std::fclose(fp);
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("    分析方法\t\t= R/K法\n"), std::string::npos);
  EXPECT_NE(text.find("    考虑地震力,地震烈度为8度\n"), std::string::npos);
  EXPECT_NE(text.find("    地震力计算水平地震系数Kh = 0.150\n"), std::string::npos);
  EXPECT_NE(text.find("     5       6.000       6.000         ---      20.000  \n"), std::string::npos);
  EXPECT_NE(text.find("     4       8.000       4.000      10.000      20.000  \n"), std::string::npos);
  EXPECT_NE(text.find("     计算目标：已知安全系数计算\n"), std::string::npos);
  EXPECT_NE(text.find("     最大的C(kPa)：60.000\n"), std::string::npos);
  EXPECT_NE(text.find("          2  定位距离=     1.000(m)  Px=    35.000  Py=   600.000(kN)\n"), std::string::npos);
  EXPECT_EQ(m.Out_TiaoJian(nullptr), 0);
}

// A new item's soil is one the calculation accepts: the saturated weight is the
// most the moist soil and its pores can hold (19 + 10 × 0.1), the rest as given.
TEST(LandslideEcho, ANewItemsInputHead) {
  TempDir dir("pilex");
  const std::string path = dir.File("new.txt");
  CHuaPo m;
  FILE* fp = std::fopen(path.c_str(), "w");
  ASSERT_EQ(m.Out_TiaoJian(fp), 1);
  std::fclose(fp);
  const std::string text = ReadFile(path);
  EXPECT_EQ(text.substr(0, text.find("\n    坡面线段数")),
            "    分析方法\t\t= KT法\n"
            "    滑动体重度\t\t= 19.000(kN/m3)\n"
            "    滑动体饱和重度\t= 20.000(kN/m3)\n"
            "    安全系数\t\t= 1.000\n"
            "    考虑动水压力和浮托力, 滑体土的孔隙度 = 0.100\n"
            "    不考虑承压水的浮托力\n"
            "    不考虑坡面外的静水压力的作用\n"
            "    不考虑地震力\n");
  EXPECT_NE(text.find("    坡面线段数: 9, 起始点标高 6.000(m)\n"), std::string::npos);
  EXPECT_NE(text.find("    水面线段数: 4, 起始点标高 2.000(m)\n"), std::string::npos);
  EXPECT_NE(text.find("    滑动面线段数: 6, 起始点标高 0.000(m)\n"), std::string::npos);
  EXPECT_NE(text.find("     计算目标：按指定滑面计算推力\n"), std::string::npos);
}

}  // namespace
