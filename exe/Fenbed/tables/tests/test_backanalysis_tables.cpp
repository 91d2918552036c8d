// The back-analysis grids check every typed value by the current method and
// tell the window to refit (0x1610) and refresh (0x1601).
#include "mfc/msgbox.h"
#include "table_test_host.h"
#include "tables/BackAnalysisTables.h"

using namespace tables_test;

class BackAnalysisTables : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    method.m_pData = observations.m_pData = &data;
    Place(method, 10, 200);
    Place(observations, 220, 300);
    oldBox = SetMessageBoxHandler([this](const CString& text, const CString& caption, UINT) {
      asked.push_back(std::string(caption.GetString()) + ":" + text.GetString());
      return answer;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(oldBox);
    TableTest::TearDown();
  }
  void Choose(const char* text) { method.DealChangeData(1, 2, text); }

  CBackAnalysisData data;
  CBackAnalysisTable method;
  CObservationTable observations;
  MessageBoxHandler oldBox;
  std::vector<std::string> asked;
  int answer = IDNO;
};

TEST_F(BackAnalysisTables, HoshinoKeepsTheHyperbolaObservations) {
  const int count = data.m_nCount;
  const float t2 = data.m_fT[1];
  Choose("星野法预测沉降");
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(data.m_nMethod, CBackAnalysisData::kHoshino);
  EXPECT_EQ(data.m_nCount, count);
  EXPECT_FLOAT_EQ(data.m_fT[1], t2);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 1);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH), 1);
  EXPECT_EQ(Text(method, 3, 1), "假定瞬时时间（天）");
}

TEST_F(BackAnalysisTables, OtherMethodAsksAndLoadsItsExample) {
  answer = IDYES;
  Choose("三点法预测沉降");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "沉降反算:切换计算方法时，是否保存原有数据？");
  EXPECT_EQ(page.Count(WM_COMMAND, kCmdSaveBackAnalysis), 1);
  EXPECT_EQ(data.m_nMethod, CBackAnalysisData::kThreePoint);
  EXPECT_EQ(data.m_nCount, 3);
  EXPECT_EQ(observations.GetHangNum(), 3) << "the page refreshed the observations";
  // The three-point prediction is in the unit of its observations.
  EXPECT_EQ(Text(method, 6, 1), "预测沉降（cm）");

  answer = IDNO;
  Choose("沉降速率法预测沉降");
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(page.Count(WM_COMMAND, kCmdSaveBackAnalysis), 1);
  EXPECT_EQ(Text(observations, 0, 4), "沉降速率(mm/d)");
}

TEST_F(BackAnalysisTables, ObservationCountKeptBetweenThreeAndAHundred) {
  const struct {
    const char* typed;
    int count;
  } cases[] = {{"2", 3}, {"150", 100}, {"101", 100}, {"12", 12}, {"x", 12}};
  for (const auto& c : cases) {
    method.DealChangeData(2, 2, c.typed);
    EXPECT_EQ(data.m_nCount, c.count) << c.typed;
    EXPECT_EQ(observations.GetHangNum(), c.count) << c.typed;
  }
}

TEST_F(BackAnalysisTables, SettlementRateRowsRepeatTheLastObservation) {
  Choose("沉降速率法预测沉降");
  method.DealChangeData(2, 2, "10");
  data.m_fT[9] = 200;
  data.m_fS[9] = 0.4f;
  data.m_fP[9] = 120;
  method.DealChangeData(2, 2, "12");
  ASSERT_EQ(data.m_nCount, 12);
  for (int r = 11; r <= 12; ++r) {
    EXPECT_EQ(Text(observations, r, 2), Text(observations, 10, 2));
    EXPECT_EQ(Text(observations, r, 3), Text(observations, 10, 3));
    EXPECT_EQ(Text(observations, r, 4), Text(observations, 10, 4));
  }
}

struct ObsCase {
  const char* name;
  int method;
  int hang, lie;
  const char* typed;
  bool stored;
};

class ObservationRules : public BackAnalysisTables, public ::testing::WithParamInterface<ObsCase> {};

TEST_P(ObservationRules, StoredOnlyWhenTheMethodAllowsIt) {
  const ObsCase& k = GetParam();
  data.m_nMethod = k.method;
  data.SetDefaults();
  data.m_nCount = std::max(data.m_nCount, 4);
  for (int i = 0; i < 4; ++i) {
    data.m_fT[i] = 10.0f * static_cast<float>(i + 1);
    data.m_fS[i] = 5.0f * static_cast<float>(i + 1);
    data.m_fP[i] = 20.0f * static_cast<float>(i + 1);
  }
  observations.UpdateTable();
  CBackAnalysisData before = data;
  page.Clear();
  observations.DealChangeData(k.hang, k.lie, k.typed);
  float* arrays[] = {nullptr, nullptr, data.m_fT, data.m_fP, data.m_fS};
  float* was[] = {nullptr, nullptr, before.m_fT, before.m_fP, before.m_fS};
  const float now = arrays[k.lie][k.hang - 1];
  if (k.stored) EXPECT_FLOAT_EQ(now, std::strtof(k.typed, nullptr)) << k.name;
  else EXPECT_FLOAT_EQ(now, was[k.lie][k.hang - 1]) << k.name;
  EXPECT_TRUE(page.got.empty()) << "the window decides when to refit";
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ObservationRules,
    ::testing::Values(ObsCase{"rate: earlier time", 1, 3, 2, "15", false}, ObsCase{"rate: equal time", 1, 3, 2, "20", true},
                      ObsCase{"rate: first time 0", 1, 1, 2, "0", false}, ObsCase{"rate: lower load", 1, 2, 3, "10", false},
                      ObsCase{"rate: equal load", 1, 2, 3, "20", true}, ObsCase{"rate: zero rate", 1, 2, 4, "0", false},
                      ObsCase{"three-point: rising time", 3, 2, 2, "25", true},
                      ObsCase{"three-point: equal time", 3, 2, 2, "10", false},
                      ObsCase{"three-point: equal value", 3, 3, 4, "10", false},
                      ObsCase{"three-point: fourth row", 3, 4, 2, "99", false},
                      ObsCase{"three-point: first at 0", 3, 1, 4, "0", true},
                      ObsCase{"hyperbola: first at 0", 0, 1, 2, "0", true},
                      ObsCase{"hyperbola: later at 0", 0, 2, 2, "0", false},
                      ObsCase{"hyperbola: load column", 0, 2, 3, "7", false},
                      ObsCase{"hyperbola: not a number", 0, 2, 4, "abc", false},
                      ObsCase{"pore pressure: value", 4, 2, 4, "33", true}));

TEST_F(BackAnalysisTables, PorePressureInputsCheckedAndRefitted) {
  answer = IDNO;
  Choose("反算固结系数(孔隙水压力时程曲线)");
  page.Clear();
  method.DealChangeData(4, 2, "1");
  EXPECT_FLOAT_EQ(data.m_fN, 10.0f) << "n must exceed 1";
  method.DealChangeData(4, 2, "12");
  EXPECT_FLOAT_EQ(data.m_fN, 12.0f);
  method.DealChangeData(3, 2, "0");
  EXPECT_FLOAT_EQ(data.m_fH, 0.3f);
  EXPECT_EQ(page.Count(WM_TABLE_REFRESH), 3);
  EXPECT_EQ(page.Count(WM_TABLE_CHANGED), 0);
  EXPECT_FALSE(method.CanEdit(7, 2)) << "results are not edited";
}

TEST_F(BackAnalysisTables, PredictionTimeGivesANewPrediction) {
  data.Calculate();
  method.DealChangeData(3, 2, "500");
  EXPECT_FLOAT_EQ(data.m_fTPred, 500.0f);
  EXPECT_FLOAT_EQ(data.m_fSPred, data.SettlementAt(500.0f));
  CString shown;
  shown.Format("%.2f", static_cast<double>(data.m_fSPred));
  EXPECT_EQ(Text(method, 4, 2), shown.GetString());
  EXPECT_FALSE(method.CanEdit(4, 2));
}
