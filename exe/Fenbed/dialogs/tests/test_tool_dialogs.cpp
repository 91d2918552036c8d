// The settlement-coefficient calculator writes ms or Ep into the item only when
// the engineer accepts; the load calculator recognises a stored surcharge and
// writes the chosen strip load into the record; the load classes come from
// files in the program folder.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "dialog_test_host.h"
#include "dialogs/ToolDialogs.h"
#include "drawkit3d/globals.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "mfc/paths.h"
#include "suite/test_support.h"

using namespace dialogs_test;

// ---- settlement coefficient --------------------------------------------------------------

TEST(SettlementCoefficient, FormulaAndFloor) {
  const struct {
    float gamma, theta, h, v, y, ms;
  } cases[] = {
      {18, 0.95f, 5, 0.025f, 0, 1.336f},
      {18, 0.95f, 0.01f, 0, -0.5f, 0.01f},  // below the floor
      {18, 0.95f, -1, 0, 0, 0.01f},         // no real power of a negative height
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SettlementCoefficient(c.gamma, c.theta, c.h, c.v, c.y), c.ms, 0.0005) << c.h << " " << c.y;
  EXPECT_NEAR(PileCompressionModulus(1200), 100.08f, 0.0001);
}

class CoefficientDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    item.m_fEmbHeight = 5;
    item.m_fMsTheta = 0.95f;
    item.m_fMsV = 0.025f;
    item.m_fMsY = 0;
    item.m_fSettleFactor = 1.2f;
    item.m_fPileModulus = 120;
    item.m_fEpsStrength = 1200;
  }
  // Runs the dialog; `script` works on it, then "返回" is pressed with `answer`.
  void Run(int mode, int answer, const std::function<void(CCementSoilStrengthDlg&)>& script) {
    boxes.answers = {answer};
    HookScope hook([&](CDialog& d) -> int {
      auto& dlg = static_cast<CCementSoilStrengthDlg&>(d);
      script(dlg);
      d.ClickButton(IDCANCEL);
      return IDCANCEL;
    });
    CCementSoilStrengthDlg dlg;
    dlg.m_pData = &item;
    dlg.m_nMode = mode;
    dlg.DoModal();
  }
  CSoftSoilData item;
  BoxScript boxes;
};

TEST_F(CoefficientDialog, AcceptUsesTheUnitWeightTakenOverByCalculate) {
  Run(0, IDYES, [](CCementSoilStrengthDlg& dlg) {
    EXPECT_EQ(dlg.GetWindowText(), "沉降系数计算");
    Type(dlg.m_Table, 2, 2, "18");
    dlg.ClickButton(IDOK);  // "计算" keeps the dialog open
    EXPECT_FALSE(dlg.IsEnded());
    EXPECT_EQ(Text(dlg.m_Table, 7, 2), "1.336");
    Type(dlg.m_Table, 2, 2, "25");  // typed, never taken over
    EXPECT_TRUE(Shot(dlg, "settlement_coefficient"));
  });
  EXPECT_NEAR(item.m_fSettleFactor, 1.336f, 0.0005);
  EXPECT_FLOAT_EQ(item.m_fPileModulus, 120);
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0], "单桩承载力计算:是否接受计算结果？");
}

TEST_F(CoefficientDialog, RefusingRestoresTheStoredValue) {
  const struct {
    int mode;
    const char* caption;
  } cases[] = {{0, "沉降系数计算"}, {1, "桩身压缩强度计算"}};
  for (const auto& c : cases) {
    Run(c.mode, IDNO, [&](CCementSoilStrengthDlg& dlg) {
      EXPECT_EQ(dlg.GetWindowText(), c.caption);
      item.m_fSettleFactor = 3;  // whatever happened meanwhile
      item.m_fPileModulus = 3;
      for (int i = 0; i < 3; ++i) dlg.ClickButton(IDOK);
    });
    EXPECT_FLOAT_EQ(c.mode == 0 ? item.m_fSettleFactor : item.m_fPileModulus, c.mode == 0 ? 1.2f : 120.0f)
        << c.mode;
    item.m_fSettleFactor = 1.2f;
    item.m_fPileModulus = 120;
  }
}

TEST_F(CoefficientDialog, PileModulusFromStrength) {
  Run(1, IDYES, [](CCementSoilStrengthDlg& dlg) {
    EXPECT_EQ(Text(dlg.m_Table, 3, 2), "100.080");
    Type(dlg.m_Table, 1, 2, "600");
    dlg.ClickButton(IDOK);
    EXPECT_EQ(Text(dlg.m_Table, 3, 2), "50.040");
    EXPECT_TRUE(Shot(dlg, "pile_modulus"));
  });
  EXPECT_NEAR(item.m_fPileModulus, 50.04f, 0.0001);
  EXPECT_FLOAT_EQ(item.m_fSettleFactor, 1.2f);
  EXPECT_EQ(boxes.asked.at(0), "单桩承载力计算:是否接受计算结果？");
}

// ---- load calculator -----------------------------------------------------------------------

class LoadCalculator : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.Ok());
    oldExe = G_strExePath;
    G_strExePath = (dir.Folder() + "program/").c_str();
    std::filesystem::create_directories(G_strExePath.GetString());
    const char* home = std::getenv("XDG_DATA_HOME");
    oldHome = home ? home : "";
    setenv("XDG_DATA_HOME", (dir.Folder() + "data").c_str(), 1);
  }
  void TearDown() override {
    G_strExePath = oldExe;
    if (oldHome.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", oldHome.c_str(), 1);
  }
  // The engineer's copy of a load file.
  std::string Own(const char* name) { return (paths::UserDataFolder("Fenbed") + name).GetString(); }
  // Opens the calculator on the record; script sees it initialised and ends it.
  int Run(const std::function<void(CLoadCalculatorDlg&)>& script) {
    HookScope hook([&](CDialog& d) -> int {
      script(static_cast<CLoadCalculatorDlg&>(d));
      return IDCANCEL;
    });
    CLoadCalculatorDlg dlg(&rec);
    return static_cast<int>(dlg.DoModal());
  }
  std::string File(const char* name) { return enc::GbkToUtf8(suite_test::ReadFile(Own(name))); }

  suite_test::TempDir dir{"fenbed_loads"};
  CString oldExe;
  std::string oldHome;
  SurchargeRec rec;
};

TEST_F(LoadCalculator, RecognisesTheStoredLoad) {
  const struct {
    float q, b;
    int tab, sel, kind, sleeper;
    const char* intensity;
  } cases[] = {
      {57.6f, 3.5f, 0, 2, 0, 0, "57.6"},    // 铁路Ⅰ、Ⅱ级(次重型), concrete
      {57.3f, 3.0f, 0, 4, 1, 1, "57.3"},    // 铁路Ⅲ级(轻 型), permeable, timber (59.1 - 1.8)
      {57.4f, 3.1f, 0, 2, 1, 1, "57.4"},    // the first class in list order wins
      {15.385f, 5.5f, 1, 3, 1, -1, "15.385"},  // 汽车-超20级, two columns
      {1, 1, 0, 0, 0, 0, "59.2"},           // nothing matches: first class
  };
  for (const auto& c : cases) {
    rec.m_fValue = c.q;
    rec.m_fWidth = c.b;
    rec.m_fOffset = 2.5f;
    Run([&](CLoadCalculatorDlg& dlg) {
      EXPECT_EQ(dlg.SelectedTab(), c.tab) << c.q;
      CLoadPageDlg* page = dlg.Page(c.tab);
      EXPECT_TRUE(Shown(*page)) << c.q;
      EXPECT_FALSE(Shown(*dlg.Page(1 - c.tab))) << c.q;
      EXPECT_EQ(page->m_nSel, c.sel) << c.q;
      EXPECT_EQ(page->m_nKind, c.kind) << c.q;
      if (c.sleeper >= 0) {
        EXPECT_EQ(dlg.m_Railway.m_nSleeper, c.sleeper) << c.q;
      }
      EXPECT_EQ(DlgText(*page, CLoadPageDlg::IDC_INTENSITY), c.intensity) << c.q;
      EXPECT_EQ(DlgText(*page, CLoadPageDlg::IDC_DISTANCE), "2.5") << c.q;
      auto* list = static_cast<CListBox*>(page->GetDlgItem(CLoadPageDlg::IDC_LIST));
      EXPECT_EQ(list->GetCurSel(), c.sel) << c.q;
    });
  }
}

TEST_F(LoadCalculator, ConfirmWritesTheChosenHighwayLoad) {
  rec.m_bSettlement = 0;
  rec.m_bStability = 1;
  const int r = Run([](CLoadCalculatorDlg& dlg) {
    static_cast<CTabCtrl*>(dlg.GetDlgItem(CLoadCalculatorDlg::IDC_TAB))->UserSelect(1);
    EXPECT_TRUE(Shown(dlg.m_Highway));
    EXPECT_FALSE(Shown(dlg.m_Railway));
    auto* list = static_cast<CListBox*>(dlg.m_Highway.GetDlgItem(CLoadPageDlg::IDC_LIST));
    list->UserSelect(5);  // 挂车-80
    dlg.m_Highway.ClickButton(CHighwayLoadDlg::IDC_TWO_COLUMNS);
    EXPECT_EQ(DlgText(dlg.m_Highway, CLoadPageDlg::IDC_WIDTH), "7.3");
    dlg.m_Highway.ClickButton(CHighwayLoadDlg::IDC_ONE_COLUMN);
    EXPECT_EQ(DlgText(dlg.m_Highway, CLoadPageDlg::IDC_INTENSITY), "37.879");
    dlg.m_Highway.SetDlgItemText(CLoadPageDlg::IDC_DISTANCE, "1.5");
    EXPECT_TRUE(Shot(dlg, "load_calculator_highway"));
    dlg.ClickButton(IDOK);
  });
  EXPECT_EQ(r, IDOK);
  EXPECT_FLOAT_EQ(rec.m_fWidth, 3.2f);
  EXPECT_FLOAT_EQ(rec.m_fValue, 37.879f);
  EXPECT_FLOAT_EQ(rec.m_fValue2, 37.879f);
  EXPECT_FLOAT_EQ(rec.m_fOffset, 1.5f);
  EXPECT_EQ(rec.m_bSettlement, 0);
  EXPECT_EQ(rec.m_bStability, 1);
}

TEST_F(LoadCalculator, TimberSleepersReduceTheIntensity) {
  Run([](CLoadCalculatorDlg& dlg) {
    CRailwayLoadDlg& p = dlg.m_Railway;
    static_cast<CListBox*>(p.GetDlgItem(CLoadPageDlg::IDC_LIST))->UserSelect(4);  // 铁路Ⅲ级(轻 型)
    p.ClickButton(CRailwayLoadDlg::IDC_TIMBER);
    EXPECT_EQ(DlgText(p, CLoadPageDlg::IDC_INTENSITY), "55.2");  // 56.9 - 1.7
    p.ClickButton(CRailwayLoadDlg::IDC_PERMEABLE);
    EXPECT_EQ(DlgText(p, CLoadPageDlg::IDC_INTENSITY), "57.3");  // 59.1 - 1.8
    EXPECT_EQ(DlgText(p, CLoadPageDlg::IDC_WIDTH), "3");
    EXPECT_EQ(p.IsDlgButtonChecked(CRailwayLoadDlg::IDC_NONPERMEABLE), 0u);
    EXPECT_TRUE(Shot(dlg, "load_calculator_railway"));
  });
}

TEST_F(LoadCalculator, CancelLeavesTheRecord) {
  const SurchargeRec before = rec;
  const int r = Run([](CLoadCalculatorDlg& dlg) {
    static_cast<CListBox*>(dlg.m_Railway.GetDlgItem(CLoadPageDlg::IDC_LIST))->UserSelect(1);
    dlg.ClickButton(IDCANCEL);
  });
  EXPECT_EQ(r, IDCANCEL);
  EXPECT_FLOAT_EQ(rec.m_fValue, before.m_fValue);
  EXPECT_FLOAT_EQ(rec.m_fWidth, before.m_fWidth);
  EXPECT_FLOAT_EQ(rec.m_fOffset, before.m_fOffset);
}

TEST_F(LoadCalculator, ClassesComeFromTheEngineersFileElseTheProgramFolder) {
  // A file shipped beside the program serves while the engineer has none.
  suite_test::WriteFile((G_strExePath + "HeZai_TieLu.Dat").GetString(), enc::Utf8ToGbk("随机带,61.000,3.700,62.000,3.300\n"));
  Run([](CLoadCalculatorDlg& dlg) {
    ASSERT_EQ(dlg.m_Railway.m_aClasses.size(), 1u);
    EXPECT_EQ(dlg.m_Railway.m_aClasses[0].name, "随机带");
  });
  EXPECT_FALSE(paths::FileExists(Own("HeZai_TieLu.Dat").c_str())) << "a file that was read is not copied";
  std::filesystem::remove((G_strExePath + "HeZai_TieLu.Dat").GetString());

  // A missing file is written with the built-in classes, into the user's data
  // folder (the program folder is not written).
  Run([](CLoadCalculatorDlg& dlg) { EXPECT_EQ(dlg.m_Railway.m_aClasses.size(), 5u); });
  EXPECT_TRUE(std::filesystem::is_empty(G_strExePath.GetString()));
  const std::string railway = File("HeZai_TieLu.Dat");
  EXPECT_EQ(railway.substr(0, railway.find('\n') + 1), "铁路Ⅰ级(特重型),59.200,3.600,60.400,3.200\n");
  EXPECT_NE(File("HeZai_GongLu.Dat").find("公路Ⅱ级,17.628,2.400,15.385,5.500\n"), std::string::npos);

  // An edited file replaces the built-in classes; lines that are not classes are passed over.
  suite_test::WriteFile(Own("HeZai_TieLu.Dat"),
                        enc::Utf8ToGbk("重载线,70.000,3.800,72.000,3.400\r\n\nab\n没有逗号\n坏数,1,x,2,3\n,1,2,3,4\n"));
  suite_test::WriteFile(Own("HeZai_GongLu.Dat"), "");
  rec.m_fValue = 72;
  rec.m_fWidth = 3.4f;
  Run([](CLoadCalculatorDlg& dlg) {
    ASSERT_EQ(dlg.m_Railway.m_aClasses.size(), 2u);
    EXPECT_EQ(dlg.m_Railway.m_aClasses[0].name, "重载线");
    EXPECT_EQ(dlg.m_Railway.m_aClasses[1].name, "") << "the name is whatever stands before the comma";
    EXPECT_EQ(dlg.m_Railway.m_nKind, 1);
    // An empty file gives an empty list, and the values stay as they were.
    EXPECT_TRUE(dlg.m_Highway.m_aClasses.empty());
    EXPECT_EQ(DlgText(dlg.m_Highway, CLoadPageDlg::IDC_INTENSITY), "0");
  });

  // Deleting the file brings the built-in classes back.
  std::filesystem::remove(Own("HeZai_TieLu.Dat"));
  Run([](CLoadCalculatorDlg& dlg) { EXPECT_EQ(dlg.m_Railway.m_aClasses.size(), 5u); });
}

// A stored line is read at most 289 bytes (its line end included) at a time:
// what stands past them is read as a line of its own, and a character the
// limit would split goes whole into that next part.
TEST_F(LoadCalculator, LongLinesAreReadInPartsOf289StoredBytes) {
  const std::string numbers = ",1.000,2.000,3.000,4.000", next = "长,7.000,8.000,9.000,9.500\n";
  struct Class {
    std::string name;
    float first, last;
  };
  const struct {
    const char* what;
    std::string line;  // UTF-8, stored as GBK
    std::vector<Class> classes;
  } cases[] = {
      {"289 bytes, then a class of its own", std::string(265, 'a') + numbers + next,
       {{std::string(265, 'a'), 1, 4}, {"长", 7, 9.5f}}},
      {"the limit falls inside a character", std::string(264, 'a') + numbers + next,
       {{std::string(264, 'a'), 1, 4}, {"长", 7, 9.5f}}},
      {"the numbers run past the limit: no class", std::string(280, 'a') + numbers + "\n", {}},
  };
  std::filesystem::create_directories(paths::UserDataFolder("Fenbed").GetString());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    suite_test::WriteFile(Own("HeZai_TieLu.Dat"), enc::Utf8ToGbk(c.line + "重载线,70.000,3.800,72.000,3.400\n"));
    Run([&](CLoadCalculatorDlg& dlg) {
      const std::vector<LoadClass>& got = dlg.m_Railway.m_aClasses;
      ASSERT_EQ(got.size(), c.classes.size() + 1);
      for (size_t i = 0; i < c.classes.size(); ++i) {
        EXPECT_EQ(std::string(got[i].name.GetString()), c.classes[i].name) << i;
        EXPECT_FLOAT_EQ(got[i].value[0], c.classes[i].first) << i;
        EXPECT_FLOAT_EQ(got[i].value[3], c.classes[i].last) << i;
      }
      EXPECT_EQ(got.back().name, "重载线") << "the next stored line reads as before";
    });
  }
}

// A stored class line may hold 289 bytes with its line end; a long Chinese
// name takes half again as many bytes once read, and the class must still come
// whole, its numbers included.
TEST_F(LoadCalculator, LongChineseNamesAreReadWhole) {
  const std::string numbers = ",59.200,3.600,60.400,3.300";
  auto name = [](int chinese, const char* tail) {
    std::string n;
    for (int i = 0; i < chinese; ++i) n += "软";
    return n + tail;
  };
  const struct {
    std::string name;
    size_t stored;  // GBK bytes with the line end
  } cases[] = {
      {name(99, "A"), 226},
      {name(131, ""), 289},  // the longest line a file holds
  };
  std::string file;
  for (const auto& c : cases) {
    const std::string line = enc::Utf8ToGbk(c.name + numbers + "\n");
    ASSERT_EQ(line.size(), c.stored) << "the fixture's line length";
    file += line;
  }
  file += enc::Utf8ToGbk("重载线,70.000,3.800,72.000,3.400\n");
  std::filesystem::create_directories(paths::UserDataFolder("Fenbed").GetString());
  suite_test::WriteFile(Own("HeZai_TieLu.Dat"), file);
  Run([&](CLoadCalculatorDlg& dlg) {
    const std::vector<LoadClass>& got = dlg.m_Railway.m_aClasses;
    ASSERT_EQ(got.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(std::string(got[i].name.GetString()), cases[i].name) << cases[i].stored << " bytes";
      EXPECT_FLOAT_EQ(got[i].value[0], 59.2f) << cases[i].stored << " bytes";
      EXPECT_FLOAT_EQ(got[i].value[3], 3.3f) << cases[i].stored << " bytes";
    }
    EXPECT_EQ(got[2].name, "重载线");
  });
}
