// The stage and post-construction settlement sections and the fill-time
// curves: the time list, the fill height at a time, and the sections of the
// default item with the drawings they leave beside the book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/Relayering.h"
#include "settlement/SettlementCalc.h"
#include "settlement/StressDiagram.h"
#include "suite/test_support.h"

namespace {

// The text written to a temporary stream, as UTF-8.
class Book {
 public:
  Book() : fp(std::tmpfile()) {}
  ~Book() {
    if (fp) std::fclose(fp);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;
  std::string Text() const {
    std::fflush(fp);
    std::rewind(fp);
    std::string gbk;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) gbk.append(buf, n);
    std::fseek(fp, 0, SEEK_END);
    return enc::GbkToUtf8(gbk);
  }
  FILE* fp;
};

size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) n++;
  return n;
}

std::vector<std::string> Lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// The table rows of four numbers ("%10.2f    %10.3f  %10.3f  %10.3f") after a header line.
std::vector<std::vector<float>> NumberRows(const std::string& text, const std::string& header, int columns) {
  std::vector<std::vector<float>> rows;
  const std::vector<std::string> lines = Lines(text);
  size_t i = 0;
  while (i < lines.size() && lines[i].find(header) == std::string::npos) ++i;
  for (i += 2; i < lines.size(); ++i) {
    std::istringstream in(lines[i]);
    std::vector<float> v(static_cast<size_t>(columns));
    bool ok = true;
    for (float& x : v) ok = ok && static_cast<bool>(in >> x);
    if (!ok) break;
    rows.push_back(v);
  }
  return rows;
}

// What ezdxf reads of one drawing.
struct Drawing {
  int audit = -1;
  int lines = 0;
  std::vector<std::string> texts;  // "colour|text"
};

std::map<std::string, Drawing> ReadWithEzdxf(const std::vector<std::string>& paths) {
  std::map<std::string, Drawing> out;
  std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "stage_dump.py";
  for (const std::string& p : paths) cmd += " " + p;
  cmd += " 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return out;
  std::string text;
  char buf[4096];
  while (size_t n = std::fread(buf, 1, sizeof buf, pipe)) text.append(buf, n);
  pclose(pipe);
  Drawing* d = nullptr;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("FILE ", 0) == 0) d = &out[line.substr(5)];
    else if (d && line.rfind("AUDIT ", 0) == 0) d->audit = std::stoi(line.substr(6));
    else if (d && line.rfind("LINES ", 0) == 0) d->lines = std::stoi(line.substr(6));
    else if (d && line.rfind("TEXT ", 0) == 0) d->texts.push_back(line.substr(5));
    else ADD_FAILURE() << "ezdxf: " << line;
  }
  return out;
}

bool HasText(const Drawing& d, const std::string& text) {
  for (const std::string& t : d.texts)
    if (t.find(text) != std::string::npos) return true;
  return false;
}

// ---- the time list and the fill height -------------------------------------------

TEST(AppendDivisionPoints, Cases) {
  struct Case {
    int n;
    float a, b;
    std::vector<float> expected;
  } cases[] = {
      {4, 0, 1, {0.25f, 0.5f, 0.75f, 1}},
      {10, 0, 6, {0.6f, 1.2f, 1.8f, 2.4f, 3.0f, 3.6f, 4.2f, 4.8f, 5.4f, 6}},
      {10, 5, 5, {5}},             // a stage of no duration adds its end once
      {10, 5, 5.000005f, {5.000005f}},
      {10, 5, 4, {4}},             // a backward interval gives its end alone
      {1, 2, 3, {3}},
  };
  for (const Case& c : cases) {
    std::vector<float> list = {-1};
    EXPECT_EQ(CSettlementCalc::AppendDivisionPoints(c.n, c.a, c.b, list), 1);
    ASSERT_EQ(list.size(), c.expected.size() + 1) << c.n << " " << c.a << " " << c.b;
    EXPECT_EQ(list[0], -1);
    for (size_t k = 0; k < c.expected.size(); ++k) EXPECT_NEAR(list[k + 1], c.expected[k], 1e-5f);
    EXPECT_EQ(list.back(), c.b) << "the interval ends exactly at its end";
  }
}

TEST(AppendDivisionPoints, ListGrowsPast400) {
  std::vector<float> list;
  for (int i = 0; i < 45; ++i) CSettlementCalc::AppendDivisionPoints(10, static_cast<float>(i), i + 1.0f, list);
  ASSERT_EQ(list.size(), 450u);
  EXPECT_EQ(list[399], 40.0f);
  EXPECT_EQ(list.back(), 45.0f);
}

class StageCalc : public ::testing::Test {
 protected:
  void SetUp() override { calc.m_pItem = &item; }
  void TearDown() override { calc.m_pItem = nullptr; }
  CSoftSoilData item;
  CSettlementCalc calc;
};

TEST_F(StageCalc, FillHeightOverTheDefaultStages) {
  // Stages 0-6 months (18 m) and 10-14 months (0.7 m).
  const struct {
    float t, h;
  } cases[] = {{-1, 0}, {0, 0}, {3, 9.0f}, {6, 18.0f}, {8, 18.0f}, {12, 18.35f}, {14, 18.7f}, {20, 18.7f}, {500, 18.7f}};
  for (const auto& c : cases) {
    float h = -1, dh = -1;
    EXPECT_EQ(calc.FillHeightAtTime(c.t, h, dh), 1);
    EXPECT_NEAR(h, c.h, 1e-4f) << c.t;
    EXPECT_EQ(dh, 0) << c.t;
    EXPECT_NEAR(h, item.LoadAtTime(c.t), 1e-4f) << c.t;
  }
}

TEST_F(StageCalc, FillHeightCarriesTheCompensation) {
  calc.m_fCompensation[0] = 0.4f;
  calc.m_fCompensation[1] = 0.6f;
  const struct {
    float t, h, dh;
  } cases[] = {{3, 9.0f, 0.2f}, {6, 18.0f, 0.4f}, {8, 18.0f, 0.4f}, {12, 18.35f, 0.5f}, {30, 18.7f, 0.6f}};
  for (const auto& c : cases) {
    float h = 0, dh = 0;
    calc.FillHeightAtTime(c.t, h, dh);
    EXPECT_NEAR(h, c.h, 1e-4f) << c.t;
    EXPECT_NEAR(dh, c.dh, 1e-5f) << c.t;
  }

  // A stage of no duration is at its end values at its instant.
  item.m_fStageTime[1][0] = item.m_fStageTime[1][1] = 10;
  float h = 0, dh = 0;
  calc.FillHeightAtTime(10, h, dh);
  EXPECT_NEAR(h, 18.7f, 1e-4f);
  EXPECT_NEAR(dh, 0.6f, 1e-6f);
}

TEST_F(StageCalc, HeldPavementTakesItsMakeUpWhenTheSurchargeEnds) {
  // A compensating item that may not raise its pavement and preloads after
  // stage 1 for 2 months: the pavement's make-up is placed when the
  // surcharge comes off, and the pavement stage itself carries it throughout.
  item.m_bLastStageRaise = 0;
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  item.m_fPreloadTime = 2;
  calc.m_fCompensation[0] = 0.4f;
  calc.m_fCompensation[1] = 0.6f;
  const struct {
    float t, dh;
  } cases[] = {{7, 0.4f}, {8, 0.6f}, {9, 0.6f}, {12, 0.6f}, {14, 0.6f}};
  for (const auto& c : cases) {
    float h = 0, dh = 0;
    calc.FillHeightAtTime(c.t, h, dh);
    EXPECT_NEAR(dh, c.dh, 1e-6f) << c.t;
  }
}

TEST_F(StageCalc, VacuumPeriodFillHeight) {
  item.m_bVacuum = 1;
  item.m_Vacuum.m_fInterval = 1;
  item.m_Vacuum.m_fPressure = 70;
  item.m_Vacuum.m_fSurchargeQ = 20;
  item.m_Vacuum.m_bSurcharge = 1;
  item.PrepareStageLoads();
  float load = 0, area = 0;
  IntegrateStressDiagrams(&item, load, area);
  ASSERT_GT(area, 0.00001f);
  float h = 0, dh = 1;
  calc.FillHeightAtTime(-3, h, dh);
  EXPECT_NEAR(h, 90 / (load / area), 1e-3f);
  EXPECT_EQ(dh, 0);
  // After the vacuum period the stages rule again (before the first: nothing).
  calc.FillHeightAtTime(-0.5f, h, dh);
  EXPECT_EQ(h, 0);
}

TEST_F(StageCalc, CurveTimes) {
  std::vector<float> t;
  // 0; 10 points over each stage, 10 over the pause, 10 from 14 to 180 months.
  EXPECT_EQ(calc.BuildCurveTimes(t), 41);
  EXPECT_EQ(t.front(), 0);
  EXPECT_EQ(t.back(), 180);

  // The surcharge after stage 1 (2 months): its start and end listed twice.
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  item.m_fPreloadTime = 2;
  EXPECT_EQ(calc.BuildCurveTimes(t), 44);
  EXPECT_EQ(std::count(t.begin(), t.end(), 6.0f), 2);
  EXPECT_EQ(std::count(t.begin(), t.end(), 8.0f), 3);

  // The vacuum period in negative months, its edges 0.0001 month inside.
  item.m_bSurchargePreload = 0;
  item.m_bVacuum = 1;
  item.m_Vacuum.m_fDuration = 6;
  item.m_Vacuum.m_fInterval = 1;
  EXPECT_EQ(calc.BuildCurveTimes(t), 53);
  EXPECT_EQ(t[0], -7);
  EXPECT_NEAR(t[10], -1.0001f, 1e-6f);
  EXPECT_NEAR(t[11], -0.9999f, 1e-6f);
  EXPECT_NEAR(t[12], 0.0001f, 1e-7f);
  for (size_t k = 1; k < t.size(); ++k) EXPECT_LE(t[k - 1], t[k]) << k;
}

TEST_F(StageCalc, CurveTimesOfEighteenStagesAreAllKept) {
  item.m_nStageCount = kMaxStages;
  for (int i = 0; i < kMaxStages; ++i) {
    item.m_fStageTime[i][0] = 4.0f * static_cast<float>(i);
    item.m_fStageTime[i][1] = 4.0f * static_cast<float>(i) + 2;
    item.m_fStageFill[i] = 1;
  }
  item.m_bVacuum = 1;
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 3;
  item.m_fPreloadTime = 1;
  std::vector<float> t;
  // 13 vacuum times, 18 x 10 stage times, 17 x 10 pause steps, 3 surcharge
  // times and 10 after the last stage.
  EXPECT_EQ(calc.BuildCurveTimes(t), 13 + 180 + 170 + 3 + 10);
  EXPECT_EQ(t.back(), 180);
}

// ---- the sections of the default item ------------------------------------------------

// The calculation prepared as the driver prepares it, on a copy of the item.
class StageSections : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.Ok());
    m_oldWork = G_strWorkPath;
    G_strWorkPath = m_dir.Folder().c_str();
  }
  void TearDown() override {
    calc.m_pItem = nullptr;
    G_strWorkPath = m_oldWork;
  }
  void Prepare() {
    item.m_nBoreholeCount = 1;
    item.SetResultFiles("stage");
    copy.reset(item.MakeCalcCopy());
    ASSERT_EQ(RelayerByConsolidationSamples(&item, copy.get()), 1);
    copy->PrepareLayers();
    calc.m_pItem = copy.get();
    copy->ClipStageHeights();
    copy->PrepareStageLoads();
    ASSERT_EQ(copy->CheckStages(), 1);
    ASSERT_EQ(calc.BuildConsolidationBlocks(), 1);
  }
  std::string DrawingPath(int entry) const { return m_dir.File(item.GetDxfFileName(entry).GetString()); }

  suite_test::TempDir m_dir{"settle_stage"};
  CString m_oldWork;
  CSoftSoilData item;
  std::unique_ptr<CSoftSoilData> copy;
  CSettlementCalc calc;
};

TEST_F(StageSections, DefaultItemSectionsAndDrawings) {
  item.m_bConsolMap = 1;
  item.m_fConsolMapStep = 8;
  Prepare();
  Book book;
  ASSERT_EQ(calc.WriteStageSettlement(book.fp), 1);
  ASSERT_EQ(calc.WritePostConstructionSettlement(book.fp), 1);
  ASSERT_EQ(calc.WriteFillTimeSettlementCurve(book.fp), 1);
  ASSERT_EQ(calc.WriteFillTimeConsolidationCurve(book.fp), 1);
  ASSERT_EQ(calc.WriteConsolidationAtTime(book.fp), 1);
  const std::string text = book.Text();

  // (一): both stages; the compensation converged on the stage-end settlement.
  const std::string rule(76, '=');
  EXPECT_NE(text.find(rule + "\n(一) 各级加荷的沉降计算\n\n    第1级加荷，从0.0~6.0月\n"), std::string::npos);
  EXPECT_NE(text.find("    第2级加荷，从10.0~14.0月\n"), std::string::npos);
  EXPECT_EQ(Count(text, "加载开始时，路基计算高度 = "), 2u);
  EXPECT_GT(calc.m_fLastStageEnd, 0.01f);
  EXPECT_GE(calc.m_fLastStageEnd, calc.m_fLastStageStart);
  EXPECT_LT(std::fabs(calc.m_fCompensation[1] - calc.m_fLastStageEnd), 0.001f);
  char line[200];
  std::snprintf(line, sizeof line, "加载结束时，路基计算高度 = %.3f(m)，沉降 = %.3f(m)", 18.7f + calc.m_fCompensation[1],
                calc.m_fLastStageEnd);
  EXPECT_NE(text.find(line), std::string::npos) << line;

  // (二), reference from the end of the last stage (the default).
  EXPECT_NE(text.find(rule + "\n(二) 路面竣工时及以后的沉降计算\n\n基准期开始时刻: 最后一级加载(路面施工)结束时刻\n"),
            std::string::npos);
  EXPECT_NE(text.find("考虑沉降影响后，路堤的实际计算高度为 = "), std::string::npos);
  EXPECT_NE(text.find("基准期结束时,地基沉降 = "), std::string::npos);
  EXPECT_NE(text.find("最终地基总沉降 = "), std::string::npos);
  EXPECT_NE(text.find("\n路面竣工时,路基横断面各点的沉降(中线为原点)\n"), std::string::npos);
  EXPECT_NE(text.find("(1) 由各点计算沉降梯形积分方法得 ΔV = "), std::string::npos);
  EXPECT_NE(text.find("路堤顶面单侧加宽量:  ΔW = "), std::string::npos);
  EXPECT_NE(text.find("\n路基横断面各点的最终沉降(中线为原点)\n"), std::string::npos);
  EXPECT_NE(text.find("\n路面竣工时,距路基中线0.000(m)处各层的沉降\n"), std::string::npos);
  // Three section tables of 29 points, symmetric about the centre line.
  EXPECT_EQ(Count(text, "        坐标       当时沉降    两点间沉降   与路堤中心\n"), 3u);
  const auto section = NumberRows(text, "        坐标       当时沉降", 4);
  ASSERT_EQ(section.size(), 29u);
  EXPECT_NEAR(section[0][0], -1.4f * item.BaseWidth() / 2, 0.002f);
  EXPECT_FLOAT_EQ(section[14][0], 0);
  EXPECT_FLOAT_EQ(section[14][3], 0);
  for (int j = 0; j < 29; ++j) {
    EXPECT_NEAR(section[j][1], section[28 - j][1], 0.002f) << j;
    EXPECT_LE(section[j][1], section[14][1] + 0.0005f) << j;
  }

  // (三) and (四): 41 times from 0 to 180 months, neither column decreasing.
  const auto settle = NumberRows(text, "        时间(月)   设计填土高度  实际填土高度   当时沉降", 4);
  const auto degree = NumberRows(text, "        时间(月)   设计填土高度   固结度", 3);
  ASSERT_EQ(settle.size(), 41u);
  ASSERT_EQ(degree.size(), 41u);
  EXPECT_FLOAT_EQ(settle.front()[0], 0);
  EXPECT_FLOAT_EQ(settle.back()[0], 180);
  EXPECT_NEAR(settle.back()[1], 18.7f, 0.001f);
  for (size_t k = 1; k < settle.size(); ++k) {
    EXPECT_GE(settle[k][3], settle[k - 1][3]) << k;
    EXPECT_GE(degree[k][2], degree[k - 1][2]) << k;
    EXPECT_GE(settle[k][2], settle[k][1]) << "the actual height holds the make-up";
  }
  EXPECT_GT(degree.back()[2], degree.front()[2]);

  // The drawings: the given-time picture (entry 1), the four basins and the two curves.
  const int n = item.GetResultNum();
  std::vector<std::string> paths = {DrawingPath(1), DrawingPath(2), DrawingPath(3), DrawingPath(4), DrawingPath(5), DrawingPath(n - 2),
                                    DrawingPath(n - 1)};
  const auto dxf = ReadWithEzdxf(paths);
  ASSERT_EQ(dxf.size(), paths.size());
  for (const std::string& p : paths) {
    const Drawing& d = dxf.at(p);
    EXPECT_EQ(d.audit, 0) << p;
    EXPECT_GT(d.lines, 0) << p;
  }
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(1)), "时间为30.000月时地基各点固结度"));
  // The grid values of the given-time picture are coloured by their value.
  std::vector<std::pair<float, int>> degrees;
  for (const std::string& t : dxf.at(DrawingPath(1)).texts) {
    const size_t bar = t.find('|');
    const std::string value = t.substr(bar + 1);
    if (value.size() == 5 && value[1] == '.' && (value[0] == '0' || value == "1.000"))
      degrees.emplace_back(std::stof(value), std::stoi(t.substr(0, bar)));
  }
  ASSERT_GT(degrees.size(), 20u);
  std::sort(degrees.begin(), degrees.end());
  for (size_t k = 1; k < degrees.size(); ++k) EXPECT_GE(degrees[k].second, degrees[k - 1].second) << k;
  EXPECT_EQ(degrees.back().second, 200);
  EXPECT_LT(degrees.front().second, 100);
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(2)), "路面竣工时盆形沉降图"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(3)), "工后基准期结束时盆形沉降简图"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(4)), "工后基准期残余沉降量盆形曲线"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(5)), "最终沉降量盆形曲线"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(n - 2)), "填土--时间--沉降曲线"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(n - 1)), "填土--时间--固结度曲线"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(n - 2)), "计算点位置(x="));
  // The degree axis runs from 0 at the top down to half as far again as the
  // last degree, as the settlement axis does with the last settlement.
  const float uLast = degree.back()[2];
  ASSERT_GT(uLast, 0.05f);
  int degreeLabels = 0;
  for (const std::string& t : dxf.at(DrawingPath(n - 1)).texts) {
    const std::string value = t.substr(t.find('|') + 1);
    char* end = nullptr;
    const float v = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || *end) continue;
    for (int k = 1; k <= 5; ++k)
      if (std::fabs(v - 1.5f * uLast * k / 5) < 0.003f) ++degreeLabels;
  }
  EXPECT_GE(degreeLabels, 5) << uLast;
  // The centre label of the final basin is the centre's final settlement.
  const auto final = NumberRows(text.substr(text.find("路基横断面各点的最终沉降")), "        坐标       当时沉降", 4);
  ASSERT_EQ(final.size(), 29u);
  std::snprintf(line, sizeof line, "2|%.3fm", final[14][1]);
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(5)), line)) << line;
}

TEST_F(StageSections, WithoutCompensationHeightsAreTheFillHeights) {
  item.m_bRaiseForSettlement = 0;
  item.m_nPostRefStart = 0;
  Prepare();
  Book book;
  calc.WriteStageSettlement(book.fp);
  calc.WritePostConstructionSettlement(book.fp);
  const std::string text = book.Text();
  EXPECT_EQ(calc.m_fCompensation[0], 0);
  EXPECT_EQ(calc.m_fCompensation[1], 0);
  EXPECT_NE(text.find("加载开始时，路基计算高度 = 18.000(m)"), std::string::npos);
  EXPECT_NE(text.find("加载结束时，路基计算高度 = 18.700(m)"), std::string::npos);
  EXPECT_NE(text.find("(二) 路面施工开始时及以后的沉降计算\n\n基准期开始时刻: 最后一级加载(路面施工)开始时刻\n"
                      "不考虑沉降影响，路堤的实际计算高度为 = 18.700(m)\n路面开始施工时,地基沉降 = "),
            std::string::npos);
  EXPECT_NE(text.find("\n路面施工开始时,路基横断面各点的沉降(中线为原点)\n"), std::string::npos);
  EXPECT_NE(text.find("    路面施工开始时，由于地基沉降引起路堤填筑面积增量:\n"), std::string::npos);
  EXPECT_EQ(copy->m_fMakeUpSettlement, 0) << "only a compensating item keeps its final settlement as its raising";
  EXPECT_TRUE(std::ifstream(DrawingPath(2)).good());
}

TEST_F(StageSections, CrossSectionAtNeedsACanvasAndARun) {
  Prepare();
  std::unique_ptr<CBase_SGT> canvas(CreateSketchDxf());
  EXPECT_EQ(calc.WriteCrossSectionAt(0, 18.7f, 0, canvas.get(), nullptr), 0);
  calc.m_nCrossSectionMode = 2;
  EXPECT_EQ(calc.WriteCrossSectionSettlement(18.7f, 0, 180 * 2592000.0f, nullptr, nullptr), 1);
  EXPECT_EQ(calc.WriteCrossSectionAt(1, 18.7f, 0, nullptr, nullptr), 0);
  EXPECT_EQ(calc.WriteCrossSectionAt(1, 18.7f, 0, canvas.get(), nullptr), 1);
  const float* F = calc.SectionArray(3);
  const float* R = calc.SectionArray(2);
  for (int j = 0; j < kSectionPoints; ++j) EXPECT_GE(F[j], R[j]) << j;
}

TEST_F(StageSections, SurchargePreloadingRecordOnlyInItsPeriod) {
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  item.m_fPreloadTime = 2;
  item.m_fPreloadQ = 40;
  item.m_fPreloadWidth = 30;  // wider than the crest
  Prepare();
  const float month = 2592000.0f;
  const struct {
    float t;
    int added;
  } cases[] = {{5.9f, 0}, {6.0f, 1}, {7.9f, 1}, {8.0f, 0}};
  for (const auto& c : cases) {
    std::unique_ptr<CSoftSoilData> one(copy->MakeCalcCopy());
    one->m_nSurchargeCount = 0;
    EXPECT_EQ(calc.AddSurchargePreloading(one.get(), c.t * month), 1);
    ASSERT_EQ(one->m_nSurchargeCount, c.added) << c.t;
    if (c.added) {
      const SurchargeRec& r = one->m_aSurcharges[0];
      EXPECT_FLOAT_EQ(r.m_fWidth, one->m_fTopWidth);
      EXPECT_FLOAT_EQ(r.m_fOffset, (one->m_fTopWidth - 30) / 2);
      EXPECT_FLOAT_EQ(r.m_fValue, 40);
      EXPECT_FLOAT_EQ(r.m_fValue2, 40);
      EXPECT_EQ(r.m_bSettlement, 1);
    }
  }
  copy->m_nItemType = kItemSimpleDam;
  std::unique_ptr<CSoftSoilData> dam(copy->MakeCalcCopy());
  EXPECT_EQ(calc.AddSurchargePreloading(dam.get(), 7 * month), 0);
}

TEST_F(StageSections, SurchargeAndAHeldPavement) {
  // The item preloads 100 kPa for 2 months after stage 1 and may not raise
  // its pavement: the pavement's make-up is fixed at the stage start.
  item.m_bLastStageRaise = 0;
  item.m_bSurchargePreload = 1;
  item.m_nPreloadStage = 1;
  item.m_fPreloadTime = 2;
  item.m_fPreloadQ = 100;
  Prepare();
  Book book;
  calc.WriteStageSettlement(book.fp);
  calc.WriteFillTimeSettlementCurve(book.fp);
  const std::string text = book.Text();
  EXPECT_GT(calc.m_fCompensation[1], 0.01f);
  EXPECT_LT(std::fabs(calc.m_fCompensation[1] - calc.m_fLastStageStart), 0.001f);
  char line[200];
  std::snprintf(line, sizeof line, "加载开始时，路基计算高度 = %.3f(m)", 18 + calc.m_fCompensation[1]);
  EXPECT_NE(text.find(line), std::string::npos) << line;
  std::snprintf(line, sizeof line, "加载结束时，路基计算高度 = %.3f(m)", 18.7f + calc.m_fCompensation[1]);
  EXPECT_NE(text.find(line), std::string::npos) << line;

  // The surcharge is shown as fill of the unit weight at its level (22 kN/m3
  // above 18 m) from its second start row to its first end row.
  const auto rows = NumberRows(text, "        时间(月)   设计填土高度  实际填土高度   当时沉降", 4);
  ASSERT_EQ(rows.size(), 44u);
  std::vector<std::pair<float, float>> around;  // (time, design height) from 6 to 8 months
  for (const auto& r : rows)
    if (r[0] >= 5.99f && r[0] <= 8.01f) around.emplace_back(r[0], r[1]);
  const float up = 18 + 100 / 22.0f;
  const std::vector<std::pair<float, float>> expected = {{6, 18},  {6, up},   {6.4f, up}, {6.8f, up}, {7.2f, up},
                                                         {7.6f, up}, {8, up}, {8, 18},    {8, 18}};
  ASSERT_EQ(around.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_NEAR(around[k].first, expected[k].first, 0.005f) << k;
    EXPECT_NEAR(around[k].second, expected[k].second, 0.001f) << k;
  }
  for (size_t k = 1; k < rows.size(); ++k) EXPECT_GE(rows[k][3], rows[k - 1][3]) << k;
}

TEST_F(StageSections, VacuumPreloadingAddsItsBlockDrawingAndRows) {
  item.m_bVacuum = 1;
  item.m_bDrains = 1;  // the membrane acts over the drained strip
  item.m_Vacuum.m_fDuration = 6;
  item.m_Vacuum.m_fInterval = 1;
  Prepare();
  Book book;
  calc.WriteStageSettlement(book.fp);
  EXPECT_GT(calc.m_fVacuumEnd, 0);
  EXPECT_GE(calc.m_fLastStageEnd, calc.m_fVacuumEnd);
  calc.WritePostConstructionSettlement(nullptr);
  // No section point lies above its vacuum-end settlement.
  EXPECT_GE(calc.SectionArray(2)[14], calc.m_fVacuumEnd);
  EXPECT_GE(calc.SectionArray(1)[14], calc.m_fVacuumEnd);
  calc.WriteFillTimeSettlementCurve(book.fp);
  // The curve starts from the vacuum-end state again, read in the vacuum
  // mode: the degrees relative to the vacuum's own final settlement.
  EXPECT_NEAR(calc.m_fLastStageEnd, calc.m_fVacuumEnd, 1e-4f);
  const std::string text = book.Text();
  const std::string rule(76, '=');
  const size_t vacuum = text.find(rule + "\n真空预压结束时的沉降计算\n\n");
  ASSERT_NE(vacuum, std::string::npos);
  EXPECT_LT(vacuum, text.find("(一) 各级加荷的沉降计算"));
  EXPECT_NE(text.find("    真空预压持续6.000月后，沉降 = "), std::string::npos);
  // The vacuum period is listed in negative months; rows 0.0002 month apart are thinned.
  EXPECT_NE(text.find("         -7.00      真空预压      真空预压"), std::string::npos);
  EXPECT_EQ(Count(text, "真空预压      真空预压"), 11u);
  // One more drawing: the vacuum-end basin is entry 2.
  const auto dxf = ReadWithEzdxf({DrawingPath(2), DrawingPath(3)});
  ASSERT_EQ(dxf.size(), 2u);
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(2)), "真空预压结束时盆形沉降图"));
  EXPECT_TRUE(HasText(dxf.at(DrawingPath(3)), "路面竣工时盆形沉降图"));
}

}  // namespace
