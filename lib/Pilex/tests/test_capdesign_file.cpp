// The pile-anchor item: defaults, reset by assignment, and its item file in the
// current and the older layouts, with counts beyond the storage.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "pilex/capdesign.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;
using Model = std::unique_ptr<CCapdesignData>;

// Hands the caller a heap model of its own. The tests use it both as the reader of a file and as
// the source of a reset, so a change to the constructor's defaults shifts what they expect.
Model Fresh() { return std::make_unique<CCapdesignData>(); }

// Sets values away from the fresh ones in the blocks the file tests look at, so that a block
// skipped or read out of step shows up as a default: m_fMaxC is 70 here against 100, the anchors
// are three against none.
Model Edited() {
  Model m = Fresh();
  m->m_strName = "桩锚一";
  m->m_nZhiHuType = 1, m->m_nDiQu = 3, m->m_nLuJi = 0, m->m_nLieDu = 2, m->m_nKangZhenDengJi = 2;
  m->m_fGama0 = 1.1f, m->m_fHengPoHou = 12;
  m->m_Zhuang.m_fL1 = 9, m->m_Zhuang.m_nFuJiaLiNum = 1, m->m_Zhuang.m_FuJiaLi[0].m_fP = 300;
  m->m_Ban.m_nKindNum = 2, m->m_Ban.m_Kind[1].m_nHouDu = 300;
  m->m_Qiang.m_fH = 6, m->m_Qiang.m_fQiangDu[2] = 0.4f;
  m->m_HuaPoData.m_fQianKangHua = 12.5f;
  m->m_nMaoGanNum = 3;
  m->m_MaoGan[2].m_fShuJianJu = 2.5f, m->m_MaoGan[2].m_nLeiXing = 1;
  m->m_MaoGanCS.m_fKb = 2.2f;
  m->m_MaoDun.m_fT = 350;
  m->m_nTuCengNum = 4, m->m_TuCeng[3].m_fFai = 33;
  m->m_nQianGuNum = 1, m->m_QianGu[0].m_fChengZai = 800;
  // The round trip relies on what this call leaves: seven stages, the one at index 5 of type 1.
  m->Form_GongKuang();
  m->m_DiZhen.m_fCz = 0.3f;
  m->m_nPoXianNum = 3, m->m_PoXian[2].m_fDx = 7, m->m_PoXian[1].m_nFuJiaLiNum = 1;
  m->m_PoXian[1].m_FuJiaLi[0].m_fQ1 = 25;
  // Index 10 is the uplift entry that Downgrade cuts out, so an older file has to give the default
  // 1.0 for it. Index 3, on the next line, is kept in each layout and has to survive.
  m->m_HeZaiZuHe.m_Load[2][1][10].m_fTiaoZheng = 0.8f;
  m->m_HeZaiZuHe.m_Load[0][0][3].m_bCanYu = 0;
  m->m_SuoKouHuBi.m_nD1 = 18;
  // Stored values that the records' own assignments keep from their targets.
  m->m_SuoKouHuBi.m_fXiShu1 = 1.3f, m->m_SuoKouHuBi.m_fMXiShu[2] = 0.9f;
  m->m_FFXData.m_fMaxC = 70, m->m_FFXData.m_fBaoLiuXiShu[1] = 7;
  // A distribution of 1 only comes back if the reader's m_nZhuangHouMax allows it; otherwise it is
  // read as 0.
  m->m_nFuTuModel = 1, m->m_nZhuangHouModel = 1;
  return m;
}

// The stored file as lines of UTF-8 text, and back.
std::vector<std::string> Lines(const std::string& path) {
  // Converted to UTF-8 first, because the headings searched for are UTF-8 literals in this source.
  std::istringstream in(enc::StoredToUtf8(ReadFile(path)));
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}
// The inverse of Lines: each line gets its newline back and the text returns to GBK, so that
// LoadData meets an edited file in its stored encoding.
void Store(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  WriteFile(path, enc::Utf8ToGbk(text));
}
// Matches the whole line, not a part of it. A miss is recorded as a failure but does not stop the
// test; the caller goes on with index 0.
size_t Find(const std::vector<std::string>& lines, const std::string& heading) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == heading) return i;
  ADD_FAILURE() << heading;
  return 0;
}
// Matches by prefix, as the heading may carry more text. The line just above it is the last one of
// the item's own data, which the callers reach as the result minus one.
size_t BaseBlock(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind("##JsBaseData", 0) == 0) return i;
  return lines.size();
}

// Rewrites a current file in an older layout: the version on line 2, the
// load table without its uplift entries, and what each older layout lacks.
void Downgrade(const std::string& path, int version) {
  std::vector<std::string> l = Lines(path);
  const size_t table = Find(l, "##荷载组合参数") + 1;
  // The table has two rows of eleven entries with three lines each, 66 in all. Leaving out k = 10
  // drops offsets 30 to 32 and 63 to 65, and 60 lines remain.
  std::vector<std::string> t(l.begin() + table, l.begin() + table + 66);
  std::vector<std::string> old;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 10; ++k)
      for (int s = 0; s < 3; ++s) old.push_back(t[row * 33 + k * 3 + s]);
  l.erase(l.begin() + table, l.begin() + table + 66);
  l.insert(l.begin() + table, old.begin(), old.end());
  // Taken after the table has shrunk, so the offsets fit the shorter text: 60 table lines, then 11
  // of the collar, then the back analysis up to the item's last line.
  const size_t collar = table + 60, ffx = collar + 11, line33 = BaseBlock(l) - 1;
  // The higher index goes first. For version 1 the next erase still ends at line33, which is
  // exclusive and now marks the start of the base block.
  if (version <= 2) l.erase(l.begin() + line33);
  if (version <= 1) l.erase(l.begin() + ffx, l.begin() + line33);
  l[1] = l[1].substr(0, l[1].rfind(',') + 1) + std::to_string(version);
  Store(path, l);
}

TEST(ZmModel, AFreshModelHoldsTheDefaultItem) {
  Model m = Fresh();
  EXPECT_EQ(m->m_nTuCengNum, 2);
  EXPECT_EQ(m->m_nQianGuNum, 3);
  EXPECT_EQ(m->m_nMaoGanNum, 0);
  EXPECT_EQ(m->m_nGongKuangNum, 0);
  ASSERT_EQ(m->m_nPoXianNum, 2);
  EXPECT_FLOAT_EQ(m->m_PoXian[0].m_fDx, 3);
  EXPECT_FLOAT_EQ(m->m_PoXian[0].m_fDy, 2);
  EXPECT_FLOAT_EQ(m->m_PoXian[1].m_fDx, 5);
  EXPECT_FLOAT_EQ(m->m_PoXian[1].m_fDy, 0);
  EXPECT_FLOAT_EQ(m->m_ShuiXian[2].m_fDy, 2);
  EXPECT_FLOAT_EQ(m->m_HuaXian[1].m_fDy, 3);
  EXPECT_FLOAT_EQ(m->m_PoXian[5].m_fDx, 5);  // the rest at the segment default
  EXPECT_FLOAT_EQ(m->m_fShuiXianY0, 5);
  EXPECT_FLOAT_EQ(m->m_fHuaXianY0, 2);
  EXPECT_FLOAT_EQ(m->m_fGama0, 1);
  EXPECT_FLOAT_EQ(m->m_fShuiWeiQian, 2);
  EXPECT_FLOAT_EQ(m->m_fDelta, 12.5f);
  EXPECT_FLOAT_EQ(m->m_fKaiWaShenDu, 8);
  EXPECT_TRUE(m->IsFuTuTanHuang());
  EXPECT_TRUE(m->IsZhuangHouLing());
  EXPECT_EQ(m->m_nOption[4], 1);
  EXPECT_EQ(m->Is_HNT_GangJin(), 1);
  EXPECT_EQ(m->m_strTitle, CString("抗滑桩综合分析"));
}

// Both conditions have to hold: areas 0 and 1 give 0 even at intensity 4, and areas 2 and 3 give 0
// at intensity 0.
TEST(ZmModel, SeismicOnlyInSeismicAreasWithAnIntensity) {
  struct Case {
    int area, intensity, expected;
  } cases[] = {{2, 0, 0}, {3, 0, 0}, {0, 4, 0}, {1, 4, 0}, {2, 1, 1}, {3, 4, 1}};
  Model m = Fresh();
  for (const Case& c : cases) {
    m->m_nDiQu = c.area, m->m_nLieDu = c.intensity;
    EXPECT_EQ(m->IsDiZhen(), c.expected) << c.area << "," << c.intensity;
  }
}

TEST(ZmModel, BearingUnderTheWallFollowsTheEmbeddedLayers) {
  Model m = Fresh();  // cantilever 10, embedded layers 2 m each
  // Bearing values of 100, 200 and 300 make the result tell which layer was picked.
  for (int i = 0; i < 3; ++i) m->m_QianGu[i].m_fChengZai = 100.0f * (i + 1);
  // The layers span 10 to 12, 12 to 14 and 14 to 16 m. A wall ending above them takes the first, a
  // boundary belongs to the layer above it (12 gives 100), and a wall deeper than 16 takes the
  // last.
  struct Case {
    float wallH, expected;
  } cases[] = {{9, 100}, {10, 100}, {12, 100}, {12.0001f, 200}, {30, 300}};
  for (const Case& c : cases) {
    m->m_Qiang.m_fH = c.wallH;
    EXPECT_FLOAT_EQ(m->Get_ChengZai_Qiang(), c.expected) << c.wallH;
  }
}

TEST(ZmModel, AssigningAFreshModelResetsTheItemsDataAndKeepsTheProgramsSettings) {
  Model m = Edited();
  m->m_SuoKouHuBi.m_fXiShu1 = 1.4f;
  m->m_nOption[4] = 0;
  m->m_nFuTuModel = 1, m->m_nZhuangHouMax = 2, m->m_nZhuangHouModel = 2, m->m_nBaoLiu2 = 7;
  // Of the fields set in this group only m_nCurPage is reset by the assignment; the others have to
  // keep their values.
  m->m_nOutTxt = 1, m->m_nMaoGanGK = 3, m->m_nDiZhenIndex = 2, m->m_nCurPage = 5;
  Model fresh = Fresh();
  *m = *fresh;
  // The collar's geometry is reset, its load factor is the item's own.
  EXPECT_FLOAT_EQ(m->m_SuoKouHuBi.m_fD, fresh->m_SuoKouHuBi.m_fD);
  EXPECT_FLOAT_EQ(m->m_SuoKouHuBi.m_fXiShu1, 1.4f);
  EXPECT_EQ(m->m_nMaoGanNum, 0);
  EXPECT_EQ(m->m_nCurPage, 0);
  EXPECT_EQ(m->m_strName, CString("桩锚一"));  // the base part stays the item's
  // Neither the file's last line nor the program's own settings are assigned.
  EXPECT_EQ(m->m_nFuTuModel, 1);  // "荷载模型" stays
  EXPECT_EQ(m->m_nZhuangHouModel, 2);
  EXPECT_EQ(m->m_nBaoLiu2, 7);
  EXPECT_EQ(m->m_nZhuangHouMax, 2);
  EXPECT_EQ(m->m_nOption[4], 0);
  EXPECT_EQ(m->m_nOutTxt, 1);
  EXPECT_EQ(m->m_nMaoGanGK, 3);
  EXPECT_EQ(m->m_nDiZhenIndex, 2);
}

TEST(ZmModel, MaterialRefreshOfTheWall) {
  Model m = Fresh();
  m->m_nBiaoZhun = 4;
  const float before = m->m_Qiang.m_fRongXu_Ya;
  m->Set_ShuZhi(1);
  EXPECT_FLOAT_EQ(m->m_Qiang.m_fRongXu_Ya, before);  // building slope: unchanged
  m->m_nBiaoZhun = 2;  // highway: computed from the chosen material, never left at 0
  m->Set_ShuZhi(1);
  EXPECT_GT(m->m_Qiang.m_fRongXu_Ya, 0);
  // m_fTuQi_Jian has to follow m_fRongXu_Jian in the same refresh, at a thousandth of it.
  EXPECT_FLOAT_EQ(m->m_Qiang.m_fTuQi_Jian, 0.001f * m->m_Qiang.m_fRongXu_Jian);
}

// The directory is declared before the paths because members are initialised in that order and
// both paths are built from it. Each test gets its own fixture, so no file carries over to the
// next.
class ZmFile : public ::testing::Test {
 protected:
  TempDir dir{"pilex_zm"};
  std::string a = dir.File("a.dat"), b = dir.File("b.dat");
};

TEST_F(ZmFile, TheCurrentLayoutReadsBackWholeAndWritesTheSameBytes) {
  Model m = Edited();
  ASSERT_EQ(m->SaveData(a.data()), 1);
  EXPECT_EQ(ReadFile(a).rfind("VAV_ZM_V10\n", 0), 0u);
  Model r = Fresh();
  r->m_nZhuangHouMax = 1;  // lets "一般分布" be read
  r->m_nOutTxt = 1;
  r->m_SuoKouHuBi.m_fAs[1] = 950;  // computed, never stored
  ASSERT_EQ(r->LoadData(a.data()), 1);
  EXPECT_FLOAT_EQ(r->m_SuoKouHuBi.m_fXiShu1, 1.3f);
  EXPECT_FLOAT_EQ(r->m_SuoKouHuBi.m_fMXiShu[2], 0.9f);
  EXPECT_FLOAT_EQ(r->m_SuoKouHuBi.m_fAs[1], 950);
  EXPECT_FLOAT_EQ(r->m_FFXData.m_fBaoLiuXiShu[1], 7);
  EXPECT_EQ(r->m_nZhiHuType, 1);
  EXPECT_EQ(r->m_nLieDu, 2);
  EXPECT_EQ(r->m_nKangZhenDengJi, 2);
  EXPECT_FLOAT_EQ(r->m_Zhuang.m_FuJiaLi[0].m_fP, 300);
  EXPECT_EQ(r->m_Ban.m_Kind[1].m_nHouDu, 300);
  EXPECT_FLOAT_EQ(r->m_Qiang.m_fQiangDu[2], 0.4f);
  EXPECT_FLOAT_EQ(r->m_HuaPoData.m_fQianKangHua, 12.5f);
  EXPECT_EQ(r->m_nMaoGanNum, 3);
  EXPECT_EQ(r->m_MaoGan[2].m_nLeiXing, 1);
  EXPECT_FLOAT_EQ(r->m_MaoGanCS.m_fKb, 2.2f);
  EXPECT_FLOAT_EQ(r->m_MaoDun.m_fT, 350);
  EXPECT_FLOAT_EQ(r->m_TuCeng[3].m_fFai, 33);
  EXPECT_EQ(r->m_nGongKuangNum, 7);
  EXPECT_EQ(r->m_GongKuang[5].m_nLeiXing, 1);
  EXPECT_FLOAT_EQ(r->m_DiZhen.m_fCz, 0.3f);
  EXPECT_FLOAT_EQ(r->m_PoXian[2].m_fDx, 7);
  EXPECT_FLOAT_EQ(r->m_PoXian[1].m_FuJiaLi[0].m_fQ1, 25);
  EXPECT_FLOAT_EQ(r->m_HeZaiZuHe.m_Load[2][1][10].m_fTiaoZheng, 0.8f);
  EXPECT_EQ(r->m_HeZaiZuHe.m_Load[0][0][3].m_bCanYu, 0);
  EXPECT_EQ(r->m_SuoKouHuBi.m_nD1, 18);
  EXPECT_FLOAT_EQ(r->m_FFXData.m_fMaxC, 70);
  EXPECT_EQ(r->m_nFuTuModel, 1);
  EXPECT_EQ(r->m_nZhuangHouModel, 1);
  EXPECT_EQ(r->m_strName, CString("桩锚一"));
  EXPECT_EQ(r->m_nOutTxt, 1);  // not stored: the reader's own
  // Saving what was read and comparing bytes also covers stored fields that have no check above,
  // as long as the edited model gives them a value other than the default.
  ASSERT_EQ(r->SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(a), ReadFile(b));
}

TEST_F(ZmFile, OlderLayouts) {
  // Edited stores intensity 2, which versions 1 to 3 read as 3 and version 4 as 2. fuTu counts
  // only for versions 1 and 2, which lack the last line.
  struct Case {
    int version, intensity, fuTu;
    bool ffxRead;
  } cases[] = {{4, 2, 1, true}, {3, 3, 1, true}, {2, 3, 1, true}, {1, 3, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Model m = Edited();
    // The writer stores 0 and a fresh reader also holds 0, so the 1 expected for versions 1 and 2
    // can only come from the loader's own fallback.
    m->m_nFuTuModel = 0, m->m_nGongKuangNum = 0;
    ASSERT_EQ(m->SaveData(a.data()), 1);
    Downgrade(a, c.version);
    Model r = Fresh();
    ASSERT_EQ(r->LoadData(a.data()), 1);
    EXPECT_EQ(r->m_nLieDu, c.intensity);  // layouts up to 3 counted one lower
    // Without the last line the cover soil is a load; 3 and 4 read it (springs).
    EXPECT_EQ(r->m_nFuTuModel, c.version >= 3 ? 0 : c.fuTu);
    EXPECT_FLOAT_EQ(r->m_HeZaiZuHe.m_Load[2][1][10].m_fTiaoZheng, 1.0f);  // uplift keeps its default
    EXPECT_EQ(r->m_HeZaiZuHe.m_Load[0][0][3].m_bCanYu, 0);
    // The collar follows the load table directly, so this value is right only if the loader took
    // 60 lines for the table and not 66.
    EXPECT_EQ(r->m_SuoKouHuBi.m_nD1, 18);
    EXPECT_FLOAT_EQ(r->m_FFXData.m_fMaxC, c.ffxRead ? 70 : 100);
    EXPECT_EQ(r->m_strName, CString("桩锚一"));
  }
}

TEST_F(ZmFile, TheOldestLayoutHasTheCollarAndBackAnalysisAfterTheWall) {
  Model m = Edited();
  ASSERT_EQ(m->SaveData(a.data()), 1);
  // Version 4 only loses the uplift entries; the blocks are moved by hand below.
  Downgrade(a, 4);
  std::vector<std::string> l = Lines(a);
  // After the 60-line table: the collar (11 lines), the back analysis, line 33.
  const size_t collar = Find(l, "##荷载组合参数") + 61;
  const size_t line33 = BaseBlock(l) - 1;
  // Holds the collar and the back analysis without the item's last line, which the erase below
  // removes for good.
  std::vector<std::string> moved(l.begin() + collar, l.begin() + line33);
  l.erase(l.begin() + collar, l.begin() + line33 + 1);
  const size_t landslide = Find(l, "##滑坡参数");
  // Collar right after the wall; the back analysis after the landslide block (6 lines).
  l.insert(l.begin() + landslide + 6, moved.begin() + 11, moved.end());
  // Goes in after the back analysis because it lies lower in the file: put in first, its 11 lines
  // would push the landslide block down and landslide + 6 would no longer be its end.
  l.insert(l.begin() + landslide, moved.begin(), moved.begin() + 11);
  l[1] = l[1].substr(0, l[1].rfind(','));  // five values
  l[2] = l[2].substr(0, l[2].rfind(','));  // six values
  Store(a, l);
  Model r = Fresh();
  r->m_nKangZhenDengJi = 1;
  ASSERT_EQ(r->LoadData(a.data()), 1);
  EXPECT_EQ(r->m_nLieDu, 2);  // no shift in the oldest layout
  EXPECT_EQ(r->m_nKangZhenDengJi, 1);
  EXPECT_EQ(r->m_SuoKouHuBi.m_nD1, 18);
  EXPECT_FLOAT_EQ(r->m_HuaPoData.m_fQianKangHua, 12.5f);
  EXPECT_FLOAT_EQ(r->m_FFXData.m_fMaxC, 70);
  EXPECT_EQ(r->m_nMaoGanNum, 3);
  EXPECT_FLOAT_EQ(r->m_PoXian[1].m_FuJiaLi[0].m_fQ1, 25);
  EXPECT_EQ(r->m_HeZaiZuHe.m_Load[0][0][3].m_bCanYu, 0);
  EXPECT_EQ(r->m_nFuTuModel, 0);  // no last line: the reader's settings stay
  EXPECT_EQ(r->m_strName, CString("桩锚一"));
}

TEST_F(ZmFile, TheDistributionBehindThePileIsLimitedByTheItem) {
  struct Case {
    // A stored distribution above the limit falls back to 0 and is not lowered to the limit: 2
    // with a limit of 1 gives 0, not 1.
    int stored, allowed, expected;
  } cases[] = {{2, 0, 0}, {1, 0, 0}, {1, 1, 1}, {2, 1, 0}, {2, 2, 2}};
  for (const Case& c : cases) {
    Model m = Fresh();
    m->m_nZhuangHouModel = c.stored;
    ASSERT_EQ(m->SaveData(a.data()), 1);
    Model r = Fresh();
    // Has to be set before loading, as the stored value is checked against the reader's limit.
    r->m_nZhuangHouMax = c.allowed;
    ASSERT_EQ(r->LoadData(a.data()), 1);
    EXPECT_EQ(r->m_nZhuangHouModel, c.expected) << c.stored << "," << c.allowed;
  }
}

TEST_F(ZmFile, CountsBeyondTheStorageAreDroppedWithAMessageAndTheRestStaysInStep) {
  Model m = Edited();
  // 50 anchors and 20 layers fill the storage exactly, so the rows added to the text below are the
  // ones beyond it.
  m->m_nMaoGanNum = 50;
  m->m_nTuCengNum = 20;
  ASSERT_EQ(m->SaveData(a.data()), 1);
  std::vector<std::string> l = Lines(a);
  size_t rows = Find(l, "##锚杆参数");
  while (rows < l.size() && l[rows] != "1,50") ++rows;
  ASSERT_LT(rows, l.size());
  ++rows;
  l[rows - 1] = "1,53";
  // An anchor takes one line, so three copies of the first row after the 50th make the file agree
  // with its count of 53.
  l.insert(l.begin() + rows + 50, 3, l[rows]);
  const size_t layers = Find(l, "##桩后土层");
  // The layer count stands on the line just above the layers' heading.
  const size_t counts = layers - 1;
  l[counts] = l[counts].replace(l[counts].find(",20,"), 4, ",22,");
  l.insert(l.begin() + layers + 1 + 80, l.begin() + layers + 1, l.begin() + layers + 9);
  Store(a, l);
  // The log is shared, so entries left from earlier work would be counted below.
  ClearMessageLog();
  Model r = Fresh();
  ASSERT_EQ(r->LoadData(a.data()), 1);
  EXPECT_EQ(r->m_nMaoGanNum, 50);
  EXPECT_EQ(r->m_nTuCengNum, 20);
  EXPECT_FLOAT_EQ(r->m_MaoDun.m_fT, 350);  // the block after the rows
  // The surplus rows have to be read and thrown away. If the loader stopped at the storage size,
  // later blocks would take their values from the wrong lines.
  EXPECT_EQ(r->m_nQianGuNum, 1);
  EXPECT_FLOAT_EQ(r->m_QianGu[0].m_fChengZai, 800);
  EXPECT_FLOAT_EQ(r->m_FFXData.m_fMaxC, 70);
  int warnings = 0;
  for (const JsMessage& msg : MessageLog()) warnings += msg.level == 101;
  // One message for each list that is too long, not one for each of the five dropped records.
  EXPECT_EQ(warnings, 2);
}

TEST_F(ZmFile, ForeignCutAndMissingFilesLeaveTheItemAsItWas) {
  Model m = Edited();
  ASSERT_EQ(m->SaveData(a.data()), 1);
  std::string text = ReadFile(a);
  // Only the first line changes; the rest stays a valid item, so the refusal has to come from that
  // mark.
  WriteFile(b, "VAV_HPTL_V10\n" + text.substr(text.find('\n') + 1));
  Model r = Fresh();
  // Unlike the 9 in the file, so a value that slipped through would show. The same reader goes
  // through all three failed loads, and the checks at the end cover them together.
  r->m_Zhuang.m_fL1 = 4.5f;
  EXPECT_EQ(r->LoadData(b.data()), 0);
  std::vector<std::string> l = Lines(a);
  // Keeps the heading and one line after it. Whatever was read before the cut must not have
  // reached the item.
  l.resize(Find(l, "##嵌固土层") + 2);  // cut inside the embedded layers
  Store(b, l);
  EXPECT_EQ(r->LoadData(b.data()), 0);
  std::string missing = dir.File("none.dat");
  EXPECT_EQ(r->LoadData(missing.data()), 0);
  EXPECT_FLOAT_EQ(r->m_Zhuang.m_fL1, 4.5f);
  EXPECT_EQ(r->m_nMaoGanNum, 0);
}

}  // namespace
