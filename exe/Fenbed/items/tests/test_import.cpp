// The site-investigation import through a stand-in converter script.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "items/SoilImport.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

namespace {

std::string Fixture(const char* name) { return std::string(SUITE_TEST_DATA) + name; }

// Answers the yes/no question and records every box.
struct Boxes {
  std::vector<std::string> texts;
  int answer;
  MessageBoxHandler old;
  explicit Boxes(int yesNoAnswer = IDYES) : answer(yesNoAnswer) {
    old = SetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
      texts.emplace_back(text.GetString());
      return (type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
    });
  }
  ~Boxes() { SetMessageBoxHandler(old); }
  bool Has(const char* text) const {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }
};

// The live processes whose command line names the given file.
int ProcessesRunning(const std::string& file) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "cmdline");
    const std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (cmdline.find(file) != std::string::npos) ++found;
  }
  return found;
}

// The stand-in converter and its exchange fixtures in a private folder.
class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.Ok());
    for (const char* name : {"import_converter.sh", "import_exchange.tmp", "import_exchange_no_mark.tmp",
                             "import_exchange_cut.tmp"})
      std::filesystem::copy_file(Fixture(name), m_dir.File(name));
    m_script = m_dir.File("import_converter.sh");
    chmod(m_script.c_str(), 0755);
    SetSurveyConverterProgram(m_script.c_str());
    SetSurveyConverterTimeLimit(60);
    unsetenv("FENBED_TEST_CONVERTER");
    unsetenv("FENBED_TEST_EXCHANGE");
    m_item.m_nStabMethod = 2;
    m_item.m_nSettleMethod = 0;
  }
  void TearDown() override {
    SetSurveyConverterProgram("");
    SetSurveyChoiceProvider(nullptr);
    unsetenv("FENBED_TEST_CONVERTER");
    unsetenv("FENBED_TEST_EXCHANGE");
  }
  bool ConverterRan() const { return paths::FileExists(m_dir.File("converter_ran").c_str()); }
  // The fields an import changes, to see that a failed one changed nothing.
  void ExpectUntouched() const {
    const CSoftSoilData fresh;
    EXPECT_EQ(m_item.m_nGroundLayerCount, fresh.m_nGroundLayerCount);
    EXPECT_EQ(m_item.m_nSharedPressureCount, fresh.m_nSharedPressureCount);
    EXPECT_FLOAT_EQ(m_item.m_aGroundLayers[0].m_fThick, fresh.m_aGroundLayers[0].m_fThick);
    EXPECT_EQ(m_item.m_aGroundLayers[0].SampleCount(), fresh.m_aGroundLayers[0].SampleCount());
  }

  suite_test::TempDir m_dir{"import"};
  std::string m_script;
  CSoftSoilData m_item;
};

TEST_F(ImportTest, FillsTheGroundLayers) {
  Boxes boxes;
  m_item.m_nBoreholeCount = 3;
  ASSERT_EQ(ImportSurveySoilData(m_item), 1);
  EXPECT_TRUE(boxes.Has("读入岩土接口成功 !"));
  EXPECT_EQ(m_item.m_nGroundLayerCount, 2);
  EXPECT_EQ(m_item.m_nBoreholeCount, 1);
  EXPECT_EQ(m_item.m_bSharedPressures, 0);
  EXPECT_EQ(m_item.m_nSharedPressureCount, 16);
  EXPECT_FLOAT_EQ(m_item.m_fSharedPressure[15], 25600.0f);

  const CFenbedTuCeng& first = m_item.m_aGroundLayers[0];
  ASSERT_EQ(first.SampleCount(), 2);
  EXPECT_FLOAT_EQ(first.m_fThick, 3.5f);  // the thickness of its last sample
  EXPECT_FLOAT_EQ(first.m_fBoreThick[0], 3.5f);
  const CFenbedTuCengSample& s = first.m_aSamples[0];
  EXPECT_EQ(s.m_nBorehole, 2);
  EXPECT_EQ(std::string(s.m_strLabel), "ZK-3");
  EXPECT_FLOAT_EQ(s.m_fDepth, 2.5f);
  EXPECT_FLOAT_EQ(s.m_fGama, 17.5f);
  EXPECT_FLOAT_EQ(s.m_fGama1, 19.5f);
  EXPECT_FLOAT_EQ(s.m_fm, 19.0f);
  EXPECT_FLOAT_EQ(s.m_fCv, 20.0f);
  EXPECT_FLOAT_EQ(s.m_fCh, 12.5f);
  EXPECT_FLOAT_EQ(s.m_fCsi, 0.05f);
  EXPECT_FLOAT_EQ(s.m_fPci, 80.0f);
  EXPECT_EQ(s.m_nPressureNum, 12);  // the last four void ratios are missing
  EXPECT_FLOAT_EQ(s.m_fP[11], 1600.0f);
  // The second block gives no swelling index and preconsolidation pressure:
  // they are not carried over from the first.
  const CFenbedTuCengSample& s2 = first.m_aSamples[1];
  EXPECT_FLOAT_EQ(s2.m_fCh, 7.5f);
  EXPECT_FLOAT_EQ(s2.m_fCsi, 0.0f);
  EXPECT_FLOAT_EQ(s2.m_fPci, 0.0f);
  EXPECT_EQ(s2.m_nPressureNum, 16);

  const CFenbedTuCengSample& lone = m_item.m_aGroundLayers[1].m_aSamples[0];
  EXPECT_EQ(lone.m_nPressureNum, 2);  // one test point only: the table stays
  EXPECT_FLOAT_EQ(lone.m_fe[5], 0.8f);
  EXPECT_FLOAT_EQ(lone.m_fe[0], -1.0f);
  EXPECT_FALSE(std::filesystem::exists(paths::TempFolder().GetString() + std::string("temp_soil.tmp")));
}

TEST_F(ImportTest, ModulusMethodTakes15Steps) {
  Boxes boxes;
  m_item.m_nSettleMethod = 2;
  ASSERT_EQ(ImportSurveySoilData(m_item), 1);
  const CFenbedTuCengSample& s = m_item.m_aGroundLayers[0].m_aSamples[0];
  EXPECT_EQ(s.m_nPressureNum, 15);
  EXPECT_FLOAT_EQ(s.m_fP[14], 12800.0f);
  EXPECT_NEAR(s.m_fav[14], 3.5f, 1e-5);
  EXPECT_EQ(m_item.m_nSharedPressureCount, 15);
}

struct ChoiceCase {
  int stabMethod;
  SurveyShearChoice choice;
  float c, phi, phiG;  // expected (phi and phiG -1: the sample default stays)
};

class ImportChoice : public ImportTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ImportChoice, StrengthFromTheChoice) {
  const ChoiceCase& k = GetParam();
  m_item.m_nStabMethod = k.stabMethod;
  int askedWith = -1;
  SetSurveyChoiceProvider([&](int method, SurveyShearChoice& c) {
    askedWith = method;
    c = k.choice;
    return true;
  });
  Boxes boxes;
  ASSERT_EQ(ImportSurveySoilData(m_item), 1);
  EXPECT_EQ(askedWith, k.stabMethod);
  const CFenbedTuCengSample& s = m_item.m_aGroundLayers[0].m_aSamples[0];
  const CFenbedTuCengSample defaults;
  EXPECT_FLOAT_EQ(s.m_fC, k.c);
  EXPECT_FLOAT_EQ(s.m_fFai, k.phi < 0 ? defaults.m_fFai : k.phi);
  EXPECT_FLOAT_EQ(s.m_fFai_g, k.phiG < 0 ? defaults.m_fFai_g : k.phiG);
}

// The fixture's strengths are g1 ... g20 = 1 ... 20.
const ChoiceCase kChoiceCases[] = {
    {0, {0, 0, 0, 0, 0, 0}, 15, -1, -1},  // vane in situ undisturbed
    {1, {3, 0, 0, 0, 0, 0}, 18, -1, -1},  // vane laboratory remoulded
    {2, {0, 0, 2, 2, 0, 0}, 5, 6, 6},     // direct slow shear for both
    {3, {0, 0, 0, 1, 0, 0}, 1, 2, 4},     // direct quick c-phi, consolidated quick phi_g
    {4, {0, 1, 0, 0, 3, 1}, 13, 14, 10},  // triaxial CD c-phi, CU phi_g
};

INSTANTIATE_TEST_SUITE_P(Cases, ImportChoice, ::testing::ValuesIn(kChoiceCases));

TEST_F(ImportTest, ConverterMayWriteIntoItsWorkingFolder) {
  setenv("FENBED_TEST_CONVERTER", "cwd", 1);
  Boxes boxes;
  EXPECT_EQ(ImportSurveySoilData(m_item), 1);
}

TEST_F(ImportTest, DeclinedQuestionStartsNothing) {
  Boxes boxes(IDNO);
  EXPECT_EQ(ImportSurveySoilData(m_item), 0);
  EXPECT_FALSE(ConverterRan());
  ExpectUntouched();
}

TEST_F(ImportTest, CancelledChoiceChangesNothing) {
  SetSurveyChoiceProvider([](int, SurveyShearChoice&) { return false; });
  Boxes boxes;
  EXPECT_EQ(ImportSurveySoilData(m_item), 0);
  ExpectUntouched();
}

TEST_F(ImportTest, FailuresAreReportedAndChangeNothing) {
  struct Case {
    const char* name;
    const char* mode;
    const char* exchange;
    bool missingProgram;
  };
  const Case cases[] = {
      {"no converter", nullptr, nullptr, true},
      {"no exchange file", "silent", nullptr, false},
      {"block without its mark", nullptr, "import_exchange_no_mark.tmp", false},
      {"cut exchange file", nullptr, "import_exchange_cut.tmp", false},
  };
  for (const Case& c : cases) {
    SetSurveyConverterProgram(c.missingProgram ? m_dir.File("CorixJK.Exe").c_str() : m_script.c_str());
    if (c.mode) setenv("FENBED_TEST_CONVERTER", c.mode, 1);
    else unsetenv("FENBED_TEST_CONVERTER");
    if (c.exchange) setenv("FENBED_TEST_EXCHANGE", c.exchange, 1);
    else unsetenv("FENBED_TEST_EXCHANGE");
    Boxes boxes;
    EXPECT_EQ(ImportSurveySoilData(m_item), 0) << c.name;
    EXPECT_TRUE(boxes.Has("读入岩土接口失败 !")) << c.name;
    ExpectUntouched();
  }
}

// An overrunning converter is stopped, not waited for: it never gets to its
// last line, and no process of it is left running once the import refuses.
TEST_F(ImportTest, SlowConverterIsStoppedAtTheTimeLimit) {
  setenv("FENBED_TEST_CONVERTER", "slow", 1);
  SetSurveyConverterTimeLimit(1);
  Boxes boxes;
  EXPECT_EQ(ImportSurveySoilData(m_item), 0);
  EXPECT_FALSE(ConverterRan());
  EXPECT_EQ(ProcessesRunning(m_script), 0);
  EXPECT_TRUE(boxes.Has("读入岩土接口失败 !"));
  ExpectUntouched();
}

TEST_F(ImportTest, CancelCheckStopsTheConverter) {
  setenv("FENBED_TEST_CONVERTER", "slow", 1);
  SetSurveyConverterCancelCheck([] { return true; });
  Boxes boxes;
  EXPECT_EQ(ImportSurveySoilData(m_item), 0);
  SetSurveyConverterCancelCheck(nullptr);
  ExpectUntouched();
}

TEST(ImportSettings, DefaultConverterIsInTheProgramFolder) {
  suite_test::TempDir dir("import_exe");
  const CString saved = G_strExePath;
  G_strExePath = dir.Folder().c_str();
  suite_test::WriteFile(dir.File("corixjk.exe"), "");
  SetSurveyConverterProgram("");
  EXPECT_EQ(std::string(SurveyConverterProgram()), dir.File("corixjk.exe"));
  G_strExePath = saved;
}

TEST(ImportCurve, CompactSampleCurve) {
  struct Row {
    std::vector<float> values;
    int steps;
    float p1;  // pressure of the second step afterwards
  };
  const Row rows[] = {
      {{0.9f, -1, 0.8f, 0.7f}, 3, 100},
      {{-1, -1, 0.8f, -1}, 2, 50},  // one point: the table stays
      {{0.9f, 0.85f, 0.8f, 0.75f}, 4, 50},
  };
  for (const Row& r : rows) {
    CFenbedTuCengSample s;
    s.m_nPressureNum = static_cast<int>(r.values.size());
    for (size_t i = 0; i < r.values.size(); ++i) s.m_fav[i] = r.values[i];
    CompactSampleCurve(s, 1);
    EXPECT_EQ(s.m_nPressureNum, r.steps);
    EXPECT_FLOAT_EQ(s.m_fP[1], r.p1);
  }
}

}  // namespace
