// The rectangular slab's result file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "suite/test_support.h"

namespace {
using suite_test::TempDir;

struct Calculated {
  CJuXingBanData data;
  CJuXingBanResult result;
  Calculated(int fixedEdge = 2) {
    const int edition = G_guifan;
    G_guifan = 2010;
    data.m_nEdgeSupport[0] = fixedEdge;
    data.m_nEdgeSupport[2] = 0;
    CJuXingBanJiSuan calc;
    calc.m_pData = &data;
    calc.m_pResult = &result;
    result.m_pData = &data;
    calc.JiSuan();
    G_guifan = edition;
    std::snprintf(result.m_strBarX, sizeof result.m_strBarX, "%s", "d10@150");
    std::snprintf(result.m_strBarSupport[2], sizeof result.m_strBarSupport[2], "%s", "d12@120");
    result.m_fAsSelX = 523.6f;
    result.m_fAsSelFreeMid[2] = 99.0f;
    ClearMessageLog();
  }
};

TEST(SlabResultFile, RoundTrip) {
  TempDir dir;
  Calculated a;
  ASSERT_EQ(a.result.m_bCalcOK, 1);
  std::string path = dir.File("slab.res");
  ASSERT_EQ(a.result.SaveData(path.data()), 1);
  CJuXingBanData data(a.data);
  data.m_JsModel = CBoxBanData();  // the model comes back from the file
  data.m_JsModel.m_nEdgeSupport[0] = 9;
  CJuXingBanResult b;
  b.m_pData = &data;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(b.m_fMx, a.result.m_fMx);
  EXPECT_FLOAT_EQ(b.m_fMSupport[0], a.result.m_fMSupport[0]);
  EXPECT_FLOAT_EQ(b.m_fMFreeMid[2], a.result.m_fMFreeMid[2]);
  EXPECT_FLOAT_EQ(b.m_fAsX[1], a.result.m_fAsX[1]);
  EXPECT_FLOAT_EQ(b.m_fAsFreeEnd[2], a.result.m_fAsFreeEnd[2]);
  EXPECT_FLOAT_EQ(b.m_fMStandard[1], a.result.m_fMStandard[1]);
  EXPECT_FLOAT_EQ(b.m_fRhoMin, a.result.m_fRhoMin);
  EXPECT_EQ(std::string(b.m_strBarX), "d10@150");
  EXPECT_EQ(std::string(b.m_strBarSupport[2]), "d12@120");
  EXPECT_FLOAT_EQ(b.m_fAsSelX, 523.6f);
  EXPECT_FLOAT_EQ(b.m_fAsSelFreeMid[2], 99.0f);
  EXPECT_EQ(data.m_JsModel.m_nEdgeSupport[0], 2);
  EXPECT_EQ(data.m_JsModel.m_nEdgeSupport[2], 0);
  EXPECT_FLOAT_EQ(data.m_JsModel.m_fMx, a.data.m_JsModel.m_fMx);
  EXPECT_FLOAT_EQ(data.m_JsModel.m_fAsFreeEdgeTop[2][0], a.data.m_JsModel.m_fAsFreeEdgeTop[2][0]);
  EXPECT_EQ(b.m_pData, &data);
  EXPECT_TRUE(MessageLog().empty());
}

// A C40 slab of HRB400 bars has a least ratio of 45 * 1.71 / 360 % =
// 0.0021375; six decimals would bring it back as 0.002138 (or 0.002137), and
// the book of a reopened result would show another minimum. Values six
// decimals hold keep their six decimals.
TEST(SlabResultFile, RatiosComeBackAsWritten) {
  TempDir dir;
  Calculated a;
  a.result.m_fRhoMin = 0.0021375f;
  a.result.m_fMx = 12.5f;
  std::string path = dir.File("slab.res");
  ASSERT_EQ(a.result.SaveData(path.data()), 1);
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_GT(lines.size(), 25u);
  EXPECT_EQ(lines[1].substr(0, 17), "1,1,1,300.000000,");
  EXPECT_NE(lines[1].find(",12.500000,"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[24].substr(lines[24].rfind(',') + 1), "0.0021375") << lines[24];
  CJuXingBanData data(a.data);
  CJuXingBanResult b;
  b.m_pData = &data;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  EXPECT_EQ(b.m_fRhoMin, 0.0021375f);
}

// Through the result documents' table: the slab result's own file, an
// extended save that writes nothing, and never a modified selection.
TEST(SlabResultFile, TheResultTableReachesTheResultsOwnFile) {
  TempDir dir;
  Calculated a;
  std::string path = dir.File("table.res"), ex = dir.File("table_ex.res");
  CJsResultBase& saved = a.result;
  ASSERT_EQ(saved.SaveData(path.data()), 1);
  EXPECT_EQ(saved.SaveData_Ex(ex.data()), 0);
  EXPECT_FALSE(std::filesystem::exists(ex));
  EXPECT_EQ(saved.bModified(), 0);
  CJuXingBanData data(a.data);
  CJuXingBanResult b;
  b.m_pData = &data;
  CJsResultBase& loaded = b;
  ASSERT_EQ(loaded.LoadData(path.data()), 1);
  EXPECT_EQ(std::string(b.m_strBarX), "d10@150");
}

// A reader without its slab, or given the result of another slab, refuses
// the file and leaves both the result and the slab data as they were.
TEST(SlabResultFile, ReaderChecksBeforeItWrites) {
  TempDir dir;
  Calculated a;
  std::string path = dir.File("slab.res");
  ASSERT_EQ(a.result.SaveData(path.data()), 1);

  CJuXingBanResult orphan;
  orphan.m_fMx = 7.0f;
  EXPECT_EQ(orphan.LoadData(path.data()), 0);
  EXPECT_EQ(orphan.m_fMx, 7.0f);

  struct Other {
    const char* name;
    void (*change)(CJuXingBanData&);
  };
  const Other others[] = {{"other span", [](CJuXingBanData& d) { d.m_fLx = 4.5f; }},
                          {"other supports", [](CJuXingBanData& d) { d.m_nEdgeSupport[1] = 2; }}};
  for (const Other& o : others) {
    ClearMessageLog();
    CJuXingBanData other;
    o.change(other);
    other.m_JsModel.m_fLx = 3.3f;
    CJuXingBanResult r;
    r.m_pData = &other;
    r.m_fMx = 7.0f;
    EXPECT_EQ(r.LoadData(path.data()), 0) << o.name;
    EXPECT_EQ(r.m_fMx, 7.0f) << o.name;
    EXPECT_FLOAT_EQ(other.m_JsModel.m_fLx, 3.3f) << o.name;
    ASSERT_FALSE(MessageLog().empty()) << o.name;
    EXPECT_EQ(MessageLog().back().level, 201) << o.name;
  }
  ClearMessageLog();
}

// A damaged line (letters where numbers belong, a value that is not finite)
// refuses the whole file: neither the result nor the slab's model changes.
TEST(SlabResultFile, DamagedFilesAreRefused) {
  TempDir dir;
  Calculated a;
  const std::string good = dir.File("slab.res");
  ASSERT_EQ(a.result.SaveData(const_cast<char*>(good.c_str())), 1);
  std::vector<std::string> lines;
  {
    std::ifstream in(good);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  ASSERT_EQ(lines.size(), 43u);
  const std::pair<int, const char*> damage[] = {
      {1, "x,y,z"}, {6, "inf,0,0,0"}, {19, "nan,1,2,3,4,5"}, {23, "10,0,abc"}, {38, "?"}};
  for (const auto& [at, text] : damage) {
    ClearMessageLog();
    std::vector<std::string> bad = lines;
    bad[at] = text;
    std::ofstream out(dir.File("bad.res"));
    for (const std::string& l : bad) out << l << "\n";
    out.close();
    CJuXingBanResult r;
    r.m_pData = &a.data;
    r.m_fMx = 7.0f;
    const float modelMx = a.data.m_JsModel.m_fMx;
    const std::string path = dir.File("bad.res");
    EXPECT_EQ(r.LoadData(const_cast<char*>(path.c_str())), 0) << at;
    EXPECT_EQ(r.m_fMx, 7.0f) << at;
    EXPECT_FLOAT_EQ(a.data.m_JsModel.m_fMx, modelMx) << at;
    ASSERT_FALSE(MessageLog().empty()) << at;
    EXPECT_EQ(MessageLog().back().text.str(), "矩形板结果文件已损坏，未读入!") << at;
  }
  ClearMessageLog();
}

TEST(SlabResultFile, LongBarTextsStayInTheirFields) {
  TempDir dir;
  Calculated a;
  std::string path = dir.File("slab.res");
  ASSERT_EQ(a.result.SaveData(path.data()), 1);
  // Replace line 12 (after the identifier) with oversized texts.
  std::ifstream in(path);
  std::string text, l;
  int n = 0;
  while (std::getline(in, l)) {
    if (n == 12) l = "d8@200," + std::string(200, 'd') + "," + std::string(200, 'e') + ",y";
    text += l + "\n";
    ++n;
  }
  in.close();
  std::ofstream(path) << text;
  CJuXingBanData data(a.data);
  CJuXingBanResult b;
  b.m_pData = &data;
  ASSERT_EQ(b.LoadData(path.data()), 1);
  EXPECT_EQ(std::string(b.m_strBarFreeStart[0]), std::string(49, 'd'));
  EXPECT_EQ(std::string(b.m_strBarFreeMid[0]), std::string(49, 'e'));
  EXPECT_EQ(std::string(b.m_strBarFreeEnd[0]), "y");
  // The repeated support texts of the next lines win over line 12's.
  EXPECT_EQ(std::string(b.m_strBarSupport[0]), std::string(a.result.m_strBarSupport[0]));
}

TEST(SlabResultFile, ForeignFileAndFreshResult) {
  TempDir dir;
  std::string path = dir.File("box.txt");
  std::ofstream(path) << "BOX_BAN_V30\n1,1,1,1\n";
  CJuXingBanData data;
  CJuXingBanResult r;
  r.m_pData = &data;
  EXPECT_EQ(r.LoadData(path.data()), 0);
  // Nothing calculated yet: no deflection, no selected areas, no cracks.
  EXPECT_EQ(r.m_bDeflectionDone, 0);
  EXPECT_EQ(r.m_bDeflectionValid, 0);
  EXPECT_EQ(r.m_fDeflection, 0.0f);
  EXPECT_EQ(r.m_fAsSelSection[5], 0.0f);
  EXPECT_EQ(r.m_fCrackMax, 0.0f);
  EXPECT_EQ(r.m_bCalcOK, 1);
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

}  // namespace
