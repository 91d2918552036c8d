// The safety-factor option file, and the load combinations of items that share
// one work folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "drawkit3d/textfile.h"
#include "murus/prefab.h"
#include "murus/wallio.h"
#include "murus/walls.h"
#include "wall_test_util.h"

using namespace wall_test;

namespace {
// The program folder and the user's data folder of one test: the option file is
// read from the user's copy when there is one, else from the program folder.
class ExeFolder {
 public:
  explicit ExeFolder(const std::string& f) : m_saved(G_strExePath) {
    G_strExePath = f.c_str();
    const char* d = std::getenv("XDG_DATA_HOME");
    m_hadData = d != nullptr;
    if (d) m_savedData = d;
    m_data = f + "userdata/";
    setenv("XDG_DATA_HOME", m_data.c_str(), 1);
  }
  ~ExeFolder() {
    G_strExePath = m_saved;
    if (m_hadData)
      setenv("XDG_DATA_HOME", m_savedData.c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
  }
  std::string UserFile() const { return m_data + "GeoSuite/Murus/Holdfast.cfg"; }

 private:
  CString m_saved;
  bool m_hadData = false;
  std::string m_savedData, m_data;
};
}  // namespace

TEST(OptionFile, DefaultsRoundTripAndMissingFile) {
  WorkFolder wf;
  ExeFolder exe(wf.Folder());
  CDTQ_Option o;
  const float expected[22] = {1.3f, 1.5f, 0.25f, 0.3f, 1.1f, 1.2f, 0.4f, 1.5f, 1.0f, 1.0f, 1.0f,
                              2.0f, 1.25f, 2.0f, 1.2f, 1.1f, 1.2f, 1.0f, 1.2f, 1.2f, 1.2f, 1.0f};
  for (int i = 0; i < 22; ++i) EXPECT_FLOAT_EQ(o.m_fValue[i], expected[i]) << i;
  EXPECT_EQ(o.LoadData(), 0);  // no file yet

  for (int i = 0; i < 22; ++i) o.m_fValue[i] = 0.5f + 0.125f * i;
  ASSERT_EQ(o.SaveData(), 1);
  EXPECT_FALSE(std::filesystem::exists(wf.File("Holdfast.cfg"))) << "nothing is written beside the program";
  const std::string text = suite_test::ReadFile(exe.UserFile());
  EXPECT_EQ(text.rfind("Varnoth HoldfastQiang Option File V1.0\n", 0), 0u);
  CDTQ_Option r;
  ASSERT_EQ(r.LoadData(), 1);
  for (int i = 0; i < 22; ++i) EXPECT_FLOAT_EQ(r.m_fValue[i], 0.5f + 0.125f * i) << i;
}

TEST(OptionFile, TheUsersCopyIsReadBeforeTheProgramsOwn) {
  WorkFolder wf;
  ExeFolder exe(wf.Folder());
  suite_test::WriteFile(wf.File("HOLDFAST.CFG"),
                        "Varnoth HoldfastQiang Option File V1.0\n2,2,2,2,2,2,2,2,2,2\n2,2,2,2,2,2\n2,2,2,2,2,2\n");
  CDTQ_Option shipped;
  ASSERT_EQ(shipped.LoadData(), 1) << "the program's copy, found whatever its letter case";
  EXPECT_FLOAT_EQ(shipped.m_fValue[0], 2);
  shipped.m_fValue[0] = 3;
  ASSERT_EQ(shipped.SaveData(), 1);
  CDTQ_Option r;
  ASSERT_EQ(r.LoadData(), 1);
  EXPECT_FLOAT_EQ(r.m_fValue[0], 3);
  EXPECT_NE(suite_test::ReadFile(wf.File("HOLDFAST.CFG")).find("2,2,2"), std::string::npos)
      << "the program's copy is left as shipped";
}

TEST(OptionFile, HeaderSubstringShortLineAndDamage) {
  WorkFolder wf;
  ExeFolder exe(wf.Folder());
  const std::string path = wf.File("Holdfast.cfg");
  suite_test::WriteFile(path, "## Varnoth HoldfastQiang Option File V1.0 (site copy)\n2,2,2,2\n3,3,3,3,3,3\n4,4,4,4,4,4\n");
  CDTQ_Option o;
  ASSERT_EQ(o.LoadData(), 1);
  EXPECT_FLOAT_EQ(o.m_fValue[3], 2);
  EXPECT_FLOAT_EQ(o.m_fValue[4], 1.1f);  // not on the short line
  EXPECT_FLOAT_EQ(o.m_fValue[10], 3);
  EXPECT_FLOAT_EQ(o.m_fValue[21], 4);

  suite_test::WriteFile(path, "\nVarnoth HoldfastQiang Option File V1.0\n1,1,1,1,1,1,1,1,1,1\n");
  CDTQ_Option h;
  EXPECT_EQ(h.LoadData(), 0);  // the header must stand on the first line
  EXPECT_FLOAT_EQ(h.m_fValue[0], 1.3f);

  suite_test::WriteFile(path, "Varnoth HoldfastQiang Option File V1.0\n1.4,x,1,1,1,1,1,1,1,1\n1,1,1,1,1,1\n1,1,1,1,1,1\n");
  CDTQ_Option d;
  EXPECT_EQ(d.LoadData(), 0);  // a value that is there but unreadable
  EXPECT_FLOAT_EQ(d.m_fValue[0], 1.3f);
}

TEST(OptionFile, AFileThatCannotBeCreatedIsToldByTheResultAlone) {
  WorkFolder wf;
  ExeFolder exe(wf.Folder());
  // The user's data folder stands where a plain file is: nothing can be created in it.
  suite_test::WriteFile(wf.File("userdata"), "not a folder\n");
  CDTQ_Option o;
  ClearMessageLog();
  EXPECT_EQ(o.SaveData(), 0);
  EXPECT_TRUE(MessageLog().empty()) << MessageLog().front().text.GetString();
}

TEST(ItemCombinations, TwoItemsOfOneFolderKeepTheirOwn) {
  WorkFolder wf;
  CDTQ_ZhongLi a;
  a.m_nBiaoZhun = BZ_GONGLU;
  a.m_nZuHeNum = 4;
  a.m_ZuHe[3].m_strZuHeMing = "公路组合A";
  CDTQ_XuanBi b;
  b.m_nZuHeNum = 2;
  b.m_ZuHe[1].m_strZuHeMing = "组合B";
  std::string pa = wf.File("A.dat"), pb = wf.File("B.dat");
  ASSERT_EQ(a.SaveData(P(pa)), 1);
  ASSERT_EQ(b.SaveData(P(pb)), 1);
  // Each calculation keeps its combinations too; order them against each other.
  a.Save_HZZH_GongLu();
  b.Save_HZZH_GongLu();

  CDTQ_XuanBi rb;
  ASSERT_EQ(rb.LoadData(P(pb)), 1);
  CDTQ_ZhongLi ra;
  ra.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(ra.LoadData(P(pa)), 1);
  EXPECT_EQ(ra.m_nZuHeNum, 4);
  EXPECT_STREQ(ra.m_ZuHe[3].m_strZuHeMing, "公路组合A");
  EXPECT_EQ(rb.m_nZuHeNum, 2);
  EXPECT_STREQ(rb.m_ZuHe[1].m_strZuHeMing, "组合B");
  EXPECT_FALSE(std::filesystem::exists(wf.File("glhzzh.tmp")));
  EXPECT_FALSE(std::filesystem::exists(wf.File("lastbiaozhun.tmp")));
}

TEST(ItemCombinations, HighwayTableComesBackAfterAnotherStandardWithoutTouchingOtherItems) {
  WorkFolder wf;
  CDTQ_ZhongLi a;
  a.m_nBiaoZhun = BZ_GONGLU;
  a.m_nZuHeNum = 5;
  a.m_ZuHe[4].m_strZuHeMing = "公路组合5";
  std::string pa = wf.File("A.dat"), pb = wf.File("B.dat");
  ASSERT_EQ(a.SaveData(P(pa)), 1);
  // The user turns A to the general standard, saves, then edits its combinations.
  a.m_nBiaoZhun = BZ_TONGYONG;
  ASSERT_EQ(a.SaveData(P(pa)), 1);
  a.m_nZuHeNum = 1;
  a.m_ZuHe[4].m_strZuHeMing = "通用";
  ASSERT_EQ(a.SaveData(P(pa)), 1);
  // Another item saved in between, once highway, now general.
  CDTQ_FuBi b;
  b.m_nBiaoZhun = BZ_GONGLU;
  b.m_nZuHeNum = 2;
  ASSERT_EQ(b.SaveData(P(pb)), 1);
  b.m_nBiaoZhun = BZ_TONGYONG;
  ASSERT_EQ(b.SaveData(P(pb)), 1);

  CDTQ_ZhongLi r;
  r.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(r.LoadData(P(pa)), 1);
  EXPECT_EQ(r.m_nZuHeNum, 5);
  EXPECT_STREQ(r.m_ZuHe[4].m_strZuHeMing, "公路组合5");
  CDTQ_ZhongLi g;
  ASSERT_EQ(g.LoadData(P(pa)), 1);
  EXPECT_EQ(g.m_nZuHeNum, 1);  // under the general standard its own table
}

TEST(ItemCombinations, OlderItemTakesTheFolderSideFileOnce) {
  WorkFolder wf;
  CDTQ_ZhongLi a;
  a.m_nBiaoZhun = BZ_GONGLU;
  std::string pa = wf.File("old.dat");
  ASSERT_EQ(a.SaveData(P(pa)), 1);
  // Cut the item's own block, as files of older versions end.
  std::string text = suite_test::ReadFile(pa);
  text = text.substr(0, text.find("HZZH_GongLu"));
  suite_test::WriteFile(pa, text);
  suite_test::WriteFile(wf.File("lastbiaozhun.tmp"), "0\n");
  CDTQ_HeZaiZuHe z;
  z.m_strZuHeMing = "旧组合";
  z.m_nHeZaiNum = 1;
  std::string side = wf.File("glhzzh.tmp");
  FILE* fp = open_file(side.c_str(), "wt");
  std::fprintf(fp, "公路荷载组合\n1\n");
  murus::io::Writer w(fp);
  z.SaveData(w);
  std::fclose(fp);
  --JS_OpenFileNum;
  CDTQ_ZhongLi r;
  r.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(r.LoadData(P(pa)), 1);
  EXPECT_EQ(r.m_nZuHeNum, 1);
  EXPECT_STREQ(r.m_ZuHe[0].m_strZuHeMing, "旧组合");
  // Saved again, the item carries its own block and no longer looks at the folder.
  ASSERT_EQ(r.SaveData(P(pa)), 1);
  suite_test::WriteFile(side, "公路荷载组合\n0\n");
  CDTQ_ZhongLi again;
  again.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(again.LoadData(P(pa)), 1);
  EXPECT_STREQ(again.m_ZuHe[0].m_strZuHeMing, "旧组合");
}

TEST(ItemCombinations, TheFolderSideTableGoesToOneOlderItemOnly) {
  WorkFolder wf;
  // Two highway items of an older version, each with its own combinations.
  std::string pa = wf.File("oldA.dat"), pb = wf.File("oldB.dat");
  for (std::string p : {pa, pb}) {
    CDTQ_ZhongLi a;
    a.m_nBiaoZhun = BZ_GONGLU;
    a.m_nZuHeNum = 2;
    a.m_ZuHe[1].m_strZuHeMing = p == pa ? "甲的组合" : "乙的组合";
    ASSERT_EQ(a.SaveData(P(p)), 1);
    std::string text = suite_test::ReadFile(p);
    suite_test::WriteFile(p, text.substr(0, text.find("HZZH_GongLu")));
  }
  suite_test::WriteFile(wf.File("lastbiaozhun.tmp"), "0\n");
  CDTQ_HeZaiZuHe z;
  z.m_strZuHeMing = "搁置的公路组合";
  z.m_nHeZaiNum = 1;
  const std::string side = wf.File("glhzzh.tmp");
  FILE* fp = open_file(side.c_str(), "wt");
  std::fprintf(fp, "公路荷载组合\n1\n");
  murus::io::Writer w(fp);
  z.SaveData(w);
  std::fclose(fp);
  --JS_OpenFileNum;

  CDTQ_ZhongLi ra;
  ra.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(ra.LoadData(P(pa)), 1);
  EXPECT_EQ(ra.m_nZuHeNum, 1);
  EXPECT_STREQ(ra.m_ZuHe[0].m_strZuHeMing, "搁置的公路组合");
  EXPECT_FALSE(std::filesystem::exists(side));
  CDTQ_ZhongLi rb;
  rb.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(rb.LoadData(P(pb)), 1);
  EXPECT_EQ(rb.m_nZuHeNum, 2);
  EXPECT_STREQ(rb.m_ZuHe[1].m_strZuHeMing, "乙的组合");
}

TEST(ResultNames, PerTypeEntriesAndHighwayTitles) {
  CDTQ_ZhongLi z;
  z.SetFileName("W1");
  EXPECT_EQ(z.GetResultNum(), 9);
  EXPECT_STREQ(z.GetResultTitle(3), "第3种情况的土压力");
  EXPECT_STREQ(z.GetDxfFileName(3), "W1_ZL_TYL3.DXF");
  EXPECT_STREQ(z.GetRtfFileName(3), "W1_ZL.RTF");
  z.m_nBiaoZhun = BZ_GONGLU;
  z.SetFileName("W1");
  EXPECT_EQ(z.GetResultNum(), 4);
  EXPECT_STREQ(z.GetResultTitle(2), "(2)组合2的土压力");
  CDTQ_JiaJinTu j;
  j.m_nBiaoZhun = BZ_GONGLU;
  j.SetFileName("J");
  EXPECT_EQ(j.GetResultNum(), 7);
  EXPECT_STREQ(j.GetResultTitle(6), "(3)组合3稳定计算");
  EXPECT_STREQ(j.GetDxfFileName(6), "J_JJT_WD3.DXF");
  CDTQ_MaoGan m;
  m.SetFileName("M");
  EXPECT_STREQ(m.GetDxfFileName(1), "M_MG_JG1.DXF");
  CDTQ_XuanBi_ZP p;
  p.SetFileName("P");
  EXPECT_EQ(p.GetResultNum(), 5);
  EXPECT_STREQ(p.GetDxfFileName(3), "P_XBZP_TYL3.DXF");
  for (int c = 0; c < 4; ++c) p.m_ZuHe[c].m_bJiSuan = 0;
  p.SetFileName("P");
  EXPECT_EQ(p.GetResultNum(), 1);
}

namespace {

struct NamesCase {
  std::function<std::unique_ptr<CDTQ_Wall>()> make;
  const char *sketch, *report, *perCase3, *highway2, *drawing;  // drawing: the name before the case number
};

template <class T>
std::unique_ptr<CDTQ_Wall> Make() {
  return std::make_unique<T>();
}

// Item "W" of each wall type: the sketch and book names, the third case's title, the second
// highway combination's title and the case drawings.
const NamesCase kNamesCases[] = {
    {Make<CDTQ_ZhongLi>, "W_ZL_JT.DXF", "W_ZL.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_ZL_TYL"},
    {Make<CDTQ_HengZhong>, "W_HZ_JT.DXF", "W_HZ.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_HZ_TYL"},
    {Make<CDTQ_BanZhongLi>, "W_BZL_JT.DXF", "W_BZL.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_BZL_TYL"},
    {Make<CDTQ_YuYingLi>, "W_YYL_JT.DXF", "W_YYL.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_YYL_TYL"},
    {Make<CDTQ_XuanBi>, "W_XB_JT.DXF", "W_XB.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_XB_TYL"},
    {Make<CDTQ_FuBi>, "W_FB_JT.DXF", "W_FB.RTF", "第3种情况的土压力", "(2)组合2的土压力", "W_FB_TYL"},
    {Make<CDTQ_XieHeBan>, "W_XHB_JT.DXF", "W_XHB.RTF", "第3种情况的计算结果", "(2)组合2的计算结果", "W_XHB_TYL"},
    {Make<CDTQ_MaoGan>, "W_MG_JT.DXF", "W_MG.RTF", "第3种情况计算结果", "(2)组合2计算结果", "W_MG_JG"},
    {Make<CDTQ_MaoDingBan>, "W_MDB_JT.DXF", "W_MDB.RTF", "第3种情况计算结果", "(2)组合2计算结果", "W_MDB_JG"},
    {Make<CDTQ_ZhuangBan>, "W_ZB_JT.DXF", "W_ZB.RTF", "第3种情况计算结果", "(2)组合2计算结果", "W_ZB_JG"},
};

}  // namespace

class ResultNamesPerType : public ::testing::TestWithParam<NamesCase> {};

// Under the highway standard the combinations take the first entries; the cases beyond them keep
// their general titles, and every entry writes into the one book.
TEST_P(ResultNamesPerType, SketchCasesAndHighwayCombinations) {
  const NamesCase& c = GetParam();
  auto w = c.make();
  w->SetFileName("W");
  ASSERT_EQ(w->GetResultNum(), 9);
  EXPECT_STREQ(w->GetResultTitle(0), "计算简图");
  EXPECT_STREQ(w->GetDxfFileName(0), c.sketch);
  EXPECT_STREQ(w->GetResultTitle(3), c.perCase3);
  EXPECT_EQ(std::string(w->GetDxfFileName(5).GetString()), std::string(c.drawing) + "5.DXF");
  for (int i = 0; i < 9; ++i) EXPECT_STREQ(w->GetRtfFileName(i), c.report) << i;
  w->m_nBiaoZhun = BZ_GONGLU, w->m_nZuHeNum = 2;
  w->SetFileName("W");
  ASSERT_EQ(w->GetResultNum(), 3);
  EXPECT_STREQ(w->GetResultTitle(2), c.highway2);
  EXPECT_EQ(std::string(w->GetDxfFileName(2).GetString()), std::string(c.drawing) + "2.DXF");
  EXPECT_STREQ(w->GetResultTitle(3), c.perCase3);  // beyond the count: the general title stays
  EXPECT_STREQ(w->GetDxfFileName(0), c.sketch);
}

INSTANTIATE_TEST_SUITE_P(Walls, ResultNamesPerType, ::testing::ValuesIn(kNamesCases));

// Two entries a combination: twenty highway combinations make 41 entries, more than other
// items list; all of them are named and come back from the item file.
TEST(ResultNames, AReinforcedEarthWallListsBothSheetsOfEveryHighwayCombination) {
  WorkFolder wf;
  CDTQ_JiaJinTu j;
  j.m_nBiaoZhun = BZ_GONGLU, j.m_nZuHeNum = CDTQ_Base::kMaxZuHe;
  for (int i = 0; i < CDTQ_Base::kMaxZuHe; ++i) j.m_ZuHe[i].m_strZuHeMing = CStringFormat("组合%d", i + 1);
  j.SetFileName("J");
  ASSERT_EQ(j.GetResultNum(), 41);
  EXPECT_STREQ(j.GetResultTitle(29), "(15)组合15的土压力");
  EXPECT_STREQ(j.GetResultTitle(39), "(20)组合20的土压力");
  EXPECT_STREQ(j.GetDxfFileName(39), "J_JJT_TYL20.DXF");
  EXPECT_STREQ(j.GetResultTitle(40), "(20)组合20稳定计算");
  EXPECT_STREQ(j.GetDxfFileName(40), "J_JJT_WD20.DXF");
  EXPECT_STREQ(j.GetRtfFileName(40), "J_JJT.RTF");
  std::string path = wf.File("j.dat");
  ASSERT_EQ(j.SaveData(P(path)), 1);
  CDTQ_JiaJinTu back;
  ASSERT_EQ(back.LoadData(P(path)), 1);
  ASSERT_EQ(back.GetResultNum(), 41);
  for (int i = 0; i < 41; ++i) {
    EXPECT_EQ(back.GetResultTitle(i), j.GetResultTitle(i)) << i;
    EXPECT_EQ(back.GetDxfFileName(i), j.GetDxfFileName(i)) << i;
  }
  // Other walls keep the list they always had.
  CDTQ_ZhongLi z;
  z.m_nBiaoZhun = BZ_GONGLU, z.m_nZuHeNum = CDTQ_Base::kMaxZuHe;
  z.SetFileName("Z");
  EXPECT_EQ(z.GetResultNum(), 21);
  EXPECT_EQ(z.GetResultMax(), CJsBaseData::kMaxResults);
}

TEST(ResultNames, OldResultsDeletedOnlyByNamesOfTheItemStem) {
  WorkFolder wf;
  CDTQ_FuBi_ZP p;
  p.SetFileName("P");
  suite_test::WriteFile(wf.File("P_FBZP_TYL2.DXF"), "x");
  suite_test::WriteFile(wf.File("P_FBZP.RTF"), "x");
  suite_test::WriteFile(wf.File("keep.txt"), "x");
  // A result list that names some other file must not get it deleted.
  p.SetResult(1, "x", "keep.txt", "keep.txt");
  p.Delete_Old_Result();
  EXPECT_FALSE(std::filesystem::exists(wf.File("P_FBZP_TYL2.DXF")));
  EXPECT_FALSE(std::filesystem::exists(wf.File("P_FBZP.RTF")));
  EXPECT_TRUE(std::filesystem::exists(wf.File("keep.txt")));
}

TEST(ResultNames, OldResultsAreTheFilesTheListNames) {
  // Combination V was not calculated: its drawing is not in the list, so it is
  // not the item's result any more than another file is, and stays.
  WorkFolder wf;
  CDTQ_XuanBi_ZP p;
  p.m_ZuHe[2].m_bJiSuan = 0;
  p.SetFileName("Q");
  suite_test::WriteFile(wf.File("Q_XBZP_TYL1.DXF"), "x");
  suite_test::WriteFile(wf.File("Q_XBZP_TYL3.DXF"), "x");
  suite_test::WriteFile(wf.File("Q_XBZP_JT.DXF"), "x");
  p.Delete_Old_Result();
  EXPECT_FALSE(std::filesystem::exists(wf.File("Q_XBZP_TYL1.DXF")));
  EXPECT_FALSE(std::filesystem::exists(wf.File("Q_XBZP_JT.DXF")));
  EXPECT_TRUE(std::filesystem::exists(wf.File("Q_XBZP_TYL3.DXF")));
}
