// The design and check runs of a classic soil-nail wall, end to end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "nalc/drivers.h"
#include "suite/book_text.h"
#include "suite/test_support.h"

using namespace nalc;

namespace {
// 7 m in stiff clay, five nails of 2 m, three stages; the plain circle search.
CTDQData Item(const std::string& dir) {
  CTDQData w;
  w.m_nMethod = 1;
  w.m_fDigDepth = 7;
  w.m_PoXian[0].m_fDx = 0.7f;
  w.m_nLoadNum = 1;
  w.m_Load[0] = CLoad{};
  w.m_Load[0].m_nType = 0, w.m_Load[0].m_fValue = 10;
  CTuCeng& t = w.m_TuCengData.m_TuCeng[0];
  t.m_fHd = 40, t.m_fGama = t.m_fGamaSat = 19, t.m_fC = 16, t.m_fFai = 14, t.m_fQsNail = 50;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 40;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.0f : 1.4f, n.m_fSpaceH = 1.2f, n.m_fLength = 2, n.m_nHoleDia = 100;
  }
  w.m_nStepNum = 3, w.m_fStep[0] = 2.5f, w.m_fStep[1] = 2.5f, w.m_fStep[2] = 2;
  w.m_fMaxNailerLength = 15, w.m_fLengthStep = 0.5f;
  w.m_nYuanHuFa = 1, w.m_bJiaJin = 0, w.m_fCenterStep = 1, w.m_fSliceWidth = 0.4f;
  w.m_fSearchX1 = -6, w.m_fSearchY1 = 2, w.m_fSearchX2 = 6, w.m_fSearchY2 = 12;
  w.m_nNailerGrade = 3;
  G_strWorkPath = dir.c_str();
  w.SetFileName("W1");
  w.UpdateInvariants();
  return w;
}

std::string Read(const std::string& path) {
  FILE* fp = std::fopen(path.c_str(), "rb");
  if (!fp) return {};
  std::string s(1 << 16, '\0');
  s.resize(std::fread(s.data(), 1, s.size(), fp));
  std::fclose(fp);
  return s;
}

// ezdxf's audit of a drawing: errors and entity count; errors -2 when ezdxf is missing.
std::pair<int, int> Audit(const std::string& path) {
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "dxf_audit.py '" + path + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, 0};
  std::string out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  if (out.find("No module named") != std::string::npos) return {-2, 0};
  std::istringstream in(out);
  std::string tag, file;
  int errors = -1, entities = 0;
  in >> tag >> file >> errors >> entities;
  return {tag == "AUDIT" ? errors : -1, entities};
}

struct Cancel : NailerWizard {
  bool Design(CTDQData&) override { return false; }
  bool Check(CTDQData&) override { return false; }
};
}  // namespace

TEST(ClassicRun, DesignedWallPassesItsCheck) {
  suite_test::TempDir tmp_run("nalc_run");
  const std::string dir = tmp_run.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = Item(dir);
  NailerRun d;
  ASSERT_EQ(NailerSheJi(&w, nullptr, &d), 1);
  ASSERT_EQ(d.stages.size(), static_cast<size_t>(w.GetNumGongKuang(0)));
  // Stages with nails reach their target; a first cut without any is only reported.
  for (size_t k = 0; k < d.stages.size(); ++k) {
    if (w.GetGongKuangNailer(static_cast<int>(k) + 1) > 0) {
      EXPECT_TRUE(d.stages[k].reached) << "stage " << k + 1;
    }
  }
  // Every nail carries its local design length, which the check below finds sufficient.
  for (int i = 0; i < 5; ++i) {
    EXPECT_GT(w.m_Nailer[i].m_fRes7, 0.0f) << "nail " << i + 1;
    EXPECT_GE(w.m_Nailer[i].m_fLength, w.m_Nailer[i].m_fRes7) << "nail " << i + 1;
  }
  EXPECT_EQ(d.bars, 1);
  for (int i = 0; i < 5; ++i) EXPECT_GE(w.m_Nailer[i].m_fLength, 2.0f);
  const std::string stored = Read(dir + "W1_TD_JT.RTF");
  // Plain lines and the coloured verdicts share the one encoding of the file.
  EXPECT_EQ(suite_test::BookTextEncodingFault(stored), "");
  const std::string book = enc::StoredToUtf8(stored, enc::DecideStoredEncoding(stored));
  // An automatic run selects the bars without writing their table.
  EXPECT_EQ(book.find("[ 土钉选筋计算结果 ]"), std::string::npos);
  for (const char* s : {"[ 设计结果 ]", "[ 内部稳定设计结果 ]", "[ 喷射混凝土面层计算 ]", "[ 外部稳定计算结果 ]"})
    EXPECT_NE(book.find(s), std::string::npos) << s;
  // Every stage's row gives its factor, centre and radius, the nails' lengths under it.
  for (size_t k = 0; k < d.stages.size(); ++k) {
    const NeiBuResult& r = d.stages[k];
    char row[96];
    std::snprintf(row, sizeof row, "\n%4d %9.3f %9.3f %10.3f %9.3f\n", static_cast<int>(k) + 1, r.K, r.x0, r.y0, r.R);
    const size_t at = book.find(row, book.find("[ 内部稳定设计结果 ]"));
    ASSERT_NE(at, std::string::npos) << row;
    for (size_t i = 0; i < r.lengths.size(); ++i) {
      char nail[96];
      std::snprintf(nail, sizeof nail, "%48s%3d %9.3f\n", "", static_cast<int>(i) + 1, r.lengths[i]);
      EXPECT_NE(book.find(nail, at), std::string::npos) << nail;
    }
  }

  for (const char* f : {"W1_TD_JT.DXF", "W1_TD_KL.DXF", "W1_TD_WD.DXF", "W1_SGT_JG.DXF"}) {
    ASSERT_TRUE(std::filesystem::exists(dir + f)) << f;
    const auto [errors, entities] = Audit(dir + f);
    if (errors == -2) continue;  // ezdxf is not installed here
    EXPECT_EQ(errors, 0) << f;
    EXPECT_GT(entities, 8) << f;
  }

  NailerRun c;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, &c), 1);
  for (size_t k = 0; k < c.stages.size(); ++k) {
    ASSERT_EQ(c.stages[k].ok, 1);
    if (w.GetGongKuangNailer(static_cast<int>(k) + 1) == 0) {
      EXPECT_NEAR(c.stages[k].K, d.stages[k].K, 1e-4) << "the unreinforced cut is the same circle";
      continue;
    }
    EXPECT_GE(c.stages[k].K, Get_k_NeiBuSlipcalSheJi(w, static_cast<int>(k) + 1) - 1e-3f) << "stage " << k + 1;
  }
  // The written-back lengths carry every condition's tension in the wall's own check.
  for (int k = 1; k <= w.GetNumGongKuang(1); ++k)
    for (const StageNail& r : JuBuKangLaYanSuan(w, k)) EXPECT_GE(r.pullFactor, 0.999f) << "condition " << k;
  const std::string checkedStored = Read(dir + "W1_TD_JT.RTF");
  EXPECT_EQ(suite_test::BookTextEncodingFault(checkedStored), "");
  const std::string checked = enc::StoredToUtf8(checkedStored, enc::DecideStoredEncoding(checkedStored));
  EXPECT_NE(checked.find("[ 验算结果 ]"), std::string::npos);
  // The check's stability section is its table, one row a stage with its critical circle;
  // the circles' slice tables are not the book's.
  const size_t table = checked.find("[ 内部稳定验算结果 ]");
  ASSERT_NE(table, std::string::npos);
  for (size_t k = 0; k < c.stages.size(); ++k) {
    char row[160];
    std::snprintf(row, sizeof row, "%4d %9.3f %9.3f %10.3f %9.3f\n", static_cast<int>(k) + 1, c.stages[k].K, c.stages[k].x0, c.stages[k].y0, c.stages[k].R);
    EXPECT_NE(checked.find(row, table), std::string::npos) << row;
  }
  EXPECT_EQ(checked.find("最不利滑动面"), std::string::npos);
  EXPECT_EQ(checked.find("滑动安全系数          = "), std::string::npos);
}

TEST(ClassicRun, CancelAndInvalidDataLeaveTheResults) {
  suite_test::TempDir tmp_run2("nalc_run2");
  const std::string dir = tmp_run2.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = Item(dir);
  {
    FILE* fp = std::fopen((dir + "W1_TD_JT.RTF").c_str(), "w");
    std::fputs("old", fp);
    std::fclose(fp);
  }
  Cancel cancel;
  EXPECT_EQ(NailerSheJi(&w, &cancel), 0);
  EXPECT_EQ(NailerYanSuan(&w, &cancel), 0);
  EXPECT_EQ(Read(dir + "W1_TD_JT.RTF"), "old");
  w.m_nMethod = 0;  // not a classic method of this program
  EXPECT_EQ(NailerSheJi(&w), 0);
  EXPECT_EQ(Read(dir + "W1_TD_JT.RTF"), "old");
}

// An item without a name has no result files: a check of it runs, and nothing
// named "_TD_JT.RTF" appears in the work folder (or wherever the process runs).
TEST(ClassicRun, AnItemWithoutANameWritesNoBook) {
  suite_test::TempDir tmp("nalc_noname");
  CTDQData w = Item(tmp.Folder());
  w.m_strBaseName.Empty();
  w.m_bSGT = 0;
  // What an older build left where the tests run is not this run's doing.
  std::error_code ec;
  std::filesystem::remove("_TD_JT.RTF", ec);
  NailerRun c;
  ASSERT_EQ(NailerYanSuan(&w, nullptr, &c), 1);
  EXPECT_FALSE(c.stages.empty()) << "the check itself ran";
  EXPECT_TRUE(std::filesystem::is_empty(tmp.Path()));
  EXPECT_FALSE(std::filesystem::exists("_TD_JT.RTF"));
}

// The input echo shows every surcharge by its kind, both pipe lists, the anchor rows,
// the improved soil and the pile row as they were given.
TEST(ClassicRun, TheInputEchoShowsSurchargesPipesAnchorsAndTheImprovedSoil) {
  suite_test::TempDir tmp("nalc_echo");
  CTDQData w = Item(tmp.Folder());
  w.m_nLoadNum = 3;
  w.m_Load[1] = CLoad{1, 20, 0.5f, 1, 3, 6, 0};
  w.m_Load[2] = CLoad{2, 12, 0, 2, 4, 10, 1};
  w.m_nHuaGuanInNum = 1;
  w.m_HuaGuanIn[0] = CHuaGuan{};
  w.m_HuaGuanIn[0].m_fXiShu = 0.5f, w.m_HuaGuanIn[0].m_fTy = 80;
  w.m_nHuaGuanTopNum = 0;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0] = CMaoGan{};
  w.m_bJiaGu = 1, w.m_fJiaGuWidth = 3;
  w.m_JiaGuTu.m_fHd = 2, w.m_JiaGuTu.m_fC = 200;
  std::FILE* fp = std::tmpfile();
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(Out_TiaoJian(w, fp), 1);
  std::rewind(fp);
  std::string text(1 << 16, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), fp));
  std::fclose(fp);
  // The surcharge's kind and form fill their columns as the stored book counts bytes, two a character.
  const char* line = " 2       局部均布     20.000      0.500        3.000        1.000         矩形  6.000\n";
  for (const std::string& s : {std::string("超载数 3\n"), std::string(line), std::string("基坑内侧花管排数 1\n"),
                               std::string(" 1    1.000      1.000       90.0       100        5.000  0.500   80.0\n"), std::string("基坑外侧花管排数 0\n"),
                               std::string("锚杆道数 1\n"), std::string("[ 坑内土加固参数 ]"), std::string(" 2.000  3.000     18.000       18.000       200.000       35.0\n")})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("[ 坑内土不加固 ]"), std::string::npos);
}

// An automatic run tells its progress step by step: the whole run's bar moves by the share
// of the chosen steps done, the stability step by the stages; a detailed run tells none.
TEST(ClassicRun, AutomaticRunsReportTheirProgress) {
  struct Recorder : NailerWizard {
    std::vector<std::string> steps;
    std::vector<int> overall, stability;
    void Progress(const char* step, int bar, int all) override {
      if (steps.empty() || steps.back() != step) steps.push_back(step);
      if (bar == 100) overall.push_back(all);
      if (std::string(step) == "内部稳定设计..." && bar < 100) stability.push_back(bar);
    }
  };
  suite_test::TempDir tmp("nalc_run_progress");
  const std::string dir = tmp.Folder();
  std::filesystem::create_directories(dir);
  CTDQData w = Item(dir);
  w.m_bDetailSheJi = w.m_bDetailYanSuan = 0;
  w.m_bSGT = 0;
  Recorder design;
  ASSERT_EQ(NailerSheJi(&w, &design), 1);
  EXPECT_EQ(design.steps, (std::vector<std::string>{"局部抗拉设计...", "内部稳定设计...", "计算土钉配筋...", "面层设计..."}));
  EXPECT_EQ(design.overall, (std::vector<int>{25, 50, 75, 100})) << "external stability runs without a step";
  std::vector<int> bars = {0};  // the step's start, then each stage as it begins
  for (int k = 1, n = w.GetNumGongKuang(0); k <= n; ++k) bars.push_back((k - 1) * 100 / n);
  EXPECT_EQ(design.stability, bars);

  Recorder check;
  ASSERT_EQ(NailerYanSuan(&w, &check), 1);
  EXPECT_EQ(check.steps, (std::vector<std::string>{"局部抗拉验算...", "内部稳定验算...", "外部稳定验算..."}));
  EXPECT_EQ(check.overall, (std::vector<int>{33, 66, 100}));
  w.m_bKangLaYanSuan = 0;  // a step not chosen is not counted
  Recorder two;
  ASSERT_EQ(NailerYanSuan(&w, &two), 1);
  EXPECT_EQ(two.overall, (std::vector<int>{50, 100}));

  w.m_bDetailYanSuan = 1;
  Recorder detailed;
  ASSERT_EQ(NailerYanSuan(&w, &detailed), 1);
  EXPECT_TRUE(detailed.steps.empty());
}

namespace {
struct DetailedNoStartLengths : NailerWizard {
  bool InitialLengths(CTDQData&) override { return false; }
};
}  // namespace

TEST(ClassicRun, ADeclinedChoiceOfStartingLengthsSkipsOnlyTheStabilityDesign) {
  suite_test::TempDir tmp("nalc_nostart");
  const std::string dir = tmp.Folder();
  CTDQData w = Item(dir);
  w.m_bDetailSheJi = 1;
  w.m_bWaiBuYanSuan = 0;
  DetailedNoStartLengths wizard;
  NailerRun run;
  ASSERT_EQ(NailerSheJi(&w, &wizard, &run), 1);
  EXPECT_TRUE(run.stages.empty());
  const std::string stored = Read(dir + "W1_TD_JT.RTF");
  const std::string book = enc::StoredToUtf8(stored, enc::DecideStoredEncoding(stored));
  EXPECT_EQ(book.find("[ 内部稳定设计结果 ]"), std::string::npos) << "no stability section";
  EXPECT_FALSE(std::filesystem::exists(dir + "W1_TD_WD.DXF"));
  EXPECT_NE(book.find("[ 局部抗拉设计结果 ]"), std::string::npos) << "the steps before it ran";
  EXPECT_NE(book.find("[ 喷射混凝土面层计算 ]"), std::string::npos) << "and the steps after it";
  EXPECT_NE(book.find("[ 土钉选筋计算结果 ]"), std::string::npos) << "a detailed run writes the bar table";
  EXPECT_TRUE(std::filesystem::exists(dir + "W1_SGT_JG.DXF"));
}

namespace {
// The engineer restarts the stability steps from 10 m typed in, designs the first two
// conditions and leaves; a check is left after its first two conditions.
struct LeftAfterTwoConditions : NailerWizard {
  std::vector<float> reached;
  int StabilitySteps(CTDQData& w, bool design) override {
    if (!design) return 2;
    for (int i = 0; i < w.m_nNailerNum; ++i) w.m_Nailer[i].m_fCalLength = 10.0f;
    for (int k = 1; k <= 2; ++k) w.NeiBuSlipcalSheJi_KOVA(k, nullptr, nullptr);
    for (int i = 0; i < w.m_nNailerNum; ++i) reached.push_back(w.m_Nailer[i].m_fNeiBuLength);
    return 2;
  }
};
}  // namespace

// A detailed run keeps what the engineer did in the steps: the conditions designed there,
// from the lengths chosen there, and no more.
TEST(ClassicRun, ADetailedRunTakesTheConditionsTheStepsReached) {
  suite_test::TempDir tmp("nalc_steps_reached");
  const std::string dir = tmp.Folder();
  CTDQData w = Item(dir);
  w.m_bDetailSheJi = w.m_bDetailYanSuan = 1;
  ASSERT_GT(w.GetNumGongKuang(0), 2) << "the fixture must have conditions the steps leave";
  ASSERT_LT(w.GetGongKuangNailer(2), w.m_nNailerNum) << "and nails they do not reach";
  LeftAfterTwoConditions wizard;
  NailerRun run;
  ASSERT_EQ(NailerSheJi(&w, &wizard, &run), 1);
  EXPECT_EQ(run.stages.size(), 2u);
  bool longer = false;
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    const float local = w.m_Nailer[i].m_fRes7;
    EXPECT_FLOAT_EQ(w.m_Nailer[i].m_fLength, std::max(local, wizard.reached[i])) << "nail " << i + 1;
    if (i >= w.GetGongKuangNailer(2)) {
      EXPECT_LT(w.m_Nailer[i].m_fLength, 10.0f) << "a nail the steps did not reach, " << i + 1;
    }
    longer = longer || wizard.reached[i] > local;
  }
  EXPECT_TRUE(longer) << "the steps' lengths must matter for some nail";
  ASSERT_EQ(NailerYanSuan(&w, &wizard, &run), 1);
  EXPECT_EQ(run.stages.size(), 2u) << "the check reports the conditions its steps reached";
}

TEST(ClassicRun, WithoutAdoptingTheDesignTheNailLengthsStay) {
  suite_test::TempDir tmp("nalc_noadopt");
  CTDQData w = Item(tmp.Folder());
  w.m_bWriteBackLength = 0;
  NailerRun run;
  ASSERT_EQ(NailerSheJi(&w, nullptr, &run), 1);
  ASSERT_FALSE(run.stages.empty());
  for (int i = 0; i < w.m_nNailerNum; ++i) EXPECT_EQ(w.m_Nailer[i].m_fLength, 2.0f) << i;
  CTDQData adopt = Item(tmp.Folder());
  ASSERT_EQ(NailerSheJi(&adopt), 1);
  bool longer = false;
  for (int i = 0; i < adopt.m_nNailerNum; ++i) longer = longer || adopt.m_Nailer[i].m_fLength > 2.5f;
  EXPECT_TRUE(longer) << "the fixture's 2 m nails must be too short, or the first half proves nothing";
}

namespace {
// A wall whose own local design of a condition asks half a metre more of every nail.
struct LongerLocalDesign : CTDQData {
  int JuBuKangLaSheJi(int k, FILE* fp, CBase_SGT* canvas, CRTF* rtf) override {
    const int done = CTDQData::JuBuKangLaSheJi(k, fp, canvas, rtf);
    for (int i = 0; i < GetGongKuangNailer(k) && i < kLocalBars; ++i) m_Nailer[i].m_fRes7 = std::max(m_Nailer[i].m_fRes7, m_fJBKLSheJi[i][2] + 0.5f);
    return done;
  }
};
}  // namespace

// The design's local pull-out step is the wall's own local design of all its conditions,
// run once: every nail keeps what that pass wrote, and the stability design would start
// from the local length the wall itself gave, not from one reckoned again the plain way.
TEST(ClassicRun, TheLocalStepIsTheWallsOwnLocalDesignOnce) {
  suite_test::TempDir tmp("nalc_local_once");
  float plainLength[5] = {};
  for (int own : {0, 1}) {
    LongerLocalDesign probe, probeRef;
    CTDQData plain, plainRef;
    CTDQData& w = own ? static_cast<CTDQData&>(probe) : plain;
    CTDQData& ref = own ? static_cast<CTDQData&>(probeRef) : plainRef;
    w = Item(tmp.Folder());
    w.m_bZhengTiSheJi = w.m_bAreaCal = w.m_bMianCeng = w.m_bWaiBuYanSuan = w.m_bSGT = 0;
    w.m_bKangLaSheJi = w.m_bUseKLLength = 1, w.m_bWriteBackLength = 0;
    ref = w;
    ref.m_bSheJi = 1;
    for (int i = 0; i < ref.m_nNailerNum; ++i) {
      CNailer& n = ref.m_Nailer[i];
      n.m_fRes1 = n.m_fRes3 = n.m_fRes6 = n.m_fRes7 = n.m_fRes8 = n.m_fNeiBuLength = 0;
      n.m_nRes4 = 1;
      n.m_fCalLength = n.m_fLength;
    }
    ASSERT_EQ(ref.JuBuKangLaSheJi(nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(NailerSheJi(&w), 1);
    for (int i = 0; i < w.m_nNailerNum; ++i) {
      const CNailer &n = w.m_Nailer[i], &r = ref.m_Nailer[i];
      const std::string at = "nail " + std::to_string(i + 1) + (own ? ", the wall's own design" : ", plain wall");
      EXPECT_EQ(n.m_fRes7, r.m_fRes7) << at;
      EXPECT_EQ(n.m_nRes4, r.m_nRes4) << at;
      EXPECT_EQ(n.m_fRes3, r.m_fRes3) << at;
      EXPECT_EQ(n.m_fRes1, r.m_fRes1) << at << ": the tension of the controlling condition";
      EXPECT_EQ(n.m_fRes6, r.m_fRes6) << at << ": the pull factor";
      EXPECT_EQ(n.m_fCalLength, n.m_fRes7) << at << ": the stability design's start";
      if (own) {
        EXPECT_NEAR(n.m_fRes7, plainLength[i] + 0.5f, 1e-5f) << at;
      } else {
        EXPECT_GT(n.m_fRes7, 0.0f) << at;
        plainLength[i] = n.m_fRes7;
      }
    }
  }
}

// The trial lengths are working values no file keeps: a stability design that started
// from whatever the last run left in them would lengthen the same wall further each
// time it is designed. Each design starts from the nails as given.
TEST(ClassicRun, DesigningTheSameWallTwiceGivesTheSameLengths) {
  suite_test::TempDir tmp("nalc_twice");
  for (int local : {0, 1}) {
    CTDQData w = Item(tmp.Folder());
    w.m_bWriteBackLength = 0, w.m_bKangLaSheJi = local, w.m_bUseKLLength = 0;
    NailerRun first, second;
    ASSERT_EQ(NailerSheJi(&w, nullptr, &first), 1);
    ASSERT_FALSE(first.stages.empty());
    ASSERT_EQ(NailerSheJi(&w, nullptr, &second), 1);
    ASSERT_EQ(second.stages.size(), first.stages.size());
    for (size_t k = 0; k < first.stages.size(); ++k) EXPECT_EQ(second.stages[k].lengths, first.stages[k].lengths) << "stage " << k + 1 << ", local design " << local;
  }
}

// The check table marks a stage short of the code's own factor. Under the codes with an
// importance factor the checked factor has already been divided by γ0, so the mark
// compares it with γk alone; the stage factor of the design never enters.
TEST(ClassicRun, CheckTableMarksStagesShortOfTheCodesFactor) {
  const struct {
    int code;
    float K;
    bool marked;
  } cases[] = {{0, 1.35f, false}, {0, 1.25f, true}, {3, 1.32f, false}, {1, 1.29f, true}, {1, 1.31f, false}, {5, 1.15f, false}};
  for (const auto& c : cases) {
    CTDQData w;
    w.m_nMethod = c.code, w.m_fGama0 = 1.1f, w.m_fGamaK = 1.3f, w.m_fFs = 1.3f, w.m_fKNeiBu_W = 1.1f, w.m_fNBZheJian = 1.2f;
    float* v = w.m_YanSuanJieGuo[0].v;
    v[0] = c.K, v[1] = 1, v[2] = 9, v[3] = 9;
    suite_test::TempDir tmp("nalc_check_table");
    std::filesystem::create_directories(tmp.Folder());
    const std::string path = tmp.Folder() + "t.txt";
    FILE* fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(w.OutNeiBuSlipcalYanSuanResult(1, fp), 1);
    std::fclose(fp);
    const std::string text = Read(path);
    char row[96];
    std::snprintf(row, sizeof row, "%4d %9.3f %9.3f %10.3f %9.3f\n", 1, c.K, 1.0f, 9.0f, 9.0f);
    const size_t at = text.find(row);
    ASSERT_NE(at, std::string::npos) << c.code << " " << c.K;
    EXPECT_EQ(text.compare(at - 1, 1, "\n") != 0, c.marked) << "code " << c.code << " K " << c.K;
  }
}
