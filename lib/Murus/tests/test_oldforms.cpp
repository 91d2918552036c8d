// Older forms of the wall data files, damaged and oversized files. Each older
// form is made from a file of the current form by the change that form had,
// so the fixture shows exactly what differs.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "mfc/encoding.h"
#include "mfc/msgbox.h"
#include "murus/prefab.h"
#include "murus/walls.h"
#include "wall_test_util.h"

using namespace wall_test;

namespace {
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) out.push_back(l);
  return out;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  std::stringstream ss(line);
  std::string x;
  while (std::getline(ss, x, ',')) f.push_back(x);
  if (!line.empty() && line.back() == ',') f.push_back("");
  return f;
}

std::string JoinFields(const std::vector<std::string>& f) {
  std::string s;
  for (size_t i = 0; i < f.size(); ++i) s += (i ? "," : "") + f[i];
  return s;
}

// A saved model as lines (UTF-8), for editing into an older form.
template <class W>
std::vector<std::string> Saved(W& w, WorkFolder& wf) {
  std::string p = wf.File("current.dat");
  EXPECT_EQ(w.SaveData(P(p)), 1);
  return Lines(enc::GbkToUtf8(suite_test::ReadFile(p)));
}

template <class W>
int LoadLines(W& w, WorkFolder& wf, const std::vector<std::string>& lines) {
  std::string p = wf.File("old.dat");
  suite_test::WriteFile(p, enc::Utf8ToGbk(Join(lines)));
  return w.LoadData(P(p));
}

// Index of the first line starting with a prefix, after `from`.
int Find(const std::vector<std::string>& l, const std::string& prefix, int from = 0) {
  for (int i = from; i < static_cast<int>(l.size()); ++i)
    if (l[i].compare(0, prefix.size(), prefix) == 0) return i;
  ADD_FAILURE() << "no line " << prefix;
  return 0;
}

void DropLast(std::string& line, int n = 1) {
  auto f = Fields(line);
  f.resize(f.size() - n);
  line = JoinFields(f);
}

void SetField(std::string& line, int i, const std::string& v) {
  auto f = Fields(line);
  f[i] = v;
  line = JoinFields(f);
}

// Common line 1 of a gravity file is the line after the three own lines.
constexpr int kZlCommon1 = 4;
}  // namespace

TEST(CommonBlockOldForms, LineOneWithoutVersionRaisesTheIntensity) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_nLieDu = 2;
  auto l = Saved(w, wf);
  DropLast(l[kZlCommon1]);
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nLieDu, 3);
  EXPECT_EQ(r.m_DiZhen.m_nD, 2);
  CDTQ_ZhongLi s;
  s.m_nBiaoZhun = BZ_SHUILI;
  w.m_nLieDu = 0;  // intensity 6 in a file counted from 0
  l = Saved(w, wf);
  DropLast(l[kZlCommon1]);
  ASSERT_EQ(LoadLines(s, wf, l), 1);
  EXPECT_EQ(s.m_nLieDu, 2);  // water conservancy has no intensity 6
}

TEST(CommonBlockOldForms, WaterAboveTheWallTopIsKeptAndSegmentLengthZeroReadsTen) {
  // Under every standard the level reads back as saved, so an item opened and
  // saved again never loses its water.
  for (int standard : {BZ_TONGYONG, BZ_GONGLU, BZ_SHUILI}) {
    WorkFolder wf;
    CDTQ_ZhongLi w;
    w.m_fQiangDingBiaoGao = 100;
    w.m_fShuiWei_Nei = 120;
    w.m_fShuiWei_Wai = 101;
    w.m_fFenDuanChang = 0;
    auto l = Saved(w, wf);
    CDTQ_ZhongLi r;
    r.m_nBiaoZhun = standard;
    ASSERT_EQ(LoadLines(r, wf, l), 1);
    EXPECT_FLOAT_EQ(r.m_fShuiWei_Nei, 120) << standard;
    EXPECT_FLOAT_EQ(r.m_fShuiWei_Wai, 101) << standard;
    EXPECT_FLOAT_EQ(r.m_fFenDuanChang, 10);
  }
}

TEST(CommonBlockOldForms, BlockEndingAtLineTenKeepsTheStabilitySettings) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_bZTWD = 1;
  w.m_fBanJing = 33;
  w.m_fTiGao_PingJun = 1.7f;
  auto l = Saved(w, wf);
  // Line 10 is the first line after "Reserved" with eight values ending in 2.
  int line10 = -1;
  for (int i = Find(l, "Reserved"); i < static_cast<int>(l.size()) && line10 < 0; ++i)
    if (Fields(l[i]).size() == 8 && Fields(l[i]).back() == "2") line10 = i;
  ASSERT_GT(line10, 0);
  l.erase(l.begin() + line10 + 1);  // line 11 gone, the base block follows at once
  CDTQ_ZhongLi r;
  r.m_bZTWD = 0;
  r.m_fBanJing = 12;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_FLOAT_EQ(r.m_fTiGao_PingJun, 1.7f);  // line 10 itself is read
  EXPECT_EQ(r.m_bZTWD, 0);
  EXPECT_FLOAT_EQ(r.m_fBanJing, 12);
}

TEST(CommonBlockOldForms, LineTwoWithoutItsLastValue) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_fTianTu_Fai = 33;
  w.m_fHengPo_Fai = 20;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  w.m_PoXian[0].m_TuZhu[0].m_fH0 = 1.5f;
  w.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 2;
  auto l = Saved(w, wf);
  DropLast(l[kZlCommon1 + 1]);
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_FLOAT_EQ(r.m_PoXian[0].m_TuZhu[0].m_fQ, 28.5f);  // 1.5 m x 19 kN/m3
  EXPECT_EQ(r.m_PoXian[0].m_TuZhu[0].m_nLeiXing, 0);
  EXPECT_FLOAT_EQ(r.m_fHengPo_Fai, 33);
  EXPECT_FLOAT_EQ(r.m_fFenDuanBiLi, 1.0f);
}

TEST(CommonBlockOldForms, ColumnLineWithoutVersionShiftsHighwayClasses) {
  WorkFolder wf;
  for (const auto& c : {std::pair<int, int>{9, 13}, {20, 15}, {5, 5}}) {
    CDTQ_ZhongLi w;
    w.m_PoXian[0].m_nTuZhuNum = 1;
    auto l = Saved(w, wf);
    const int seg = Find(l, "3.00000,2.00000,1,");
    SetField(l[seg + 1], 4, std::to_string(c.first));
    SetField(l[seg + 1], 6, "0");
    CDTQ_ZhongLi r;
    ASSERT_EQ(LoadLines(r, wf, l), 1);
    EXPECT_EQ(r.m_PoXian[0].m_TuZhu[0].m_nGongLu, c.second) << c.first;
  }
}

TEST(CommonBlockOldForms, SeismicBlockOfVersionFour) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_DiZhen.m_fKh[0] = 0.1f, w.m_DiZhen.m_fKh[1] = 0.2f, w.m_DiZhen.m_fKh[2] = 0.4f, w.m_DiZhen.m_fKh[3] = 0.7f;
  w.m_DiZhen.m_fKh[4] = 0.9f;
  auto l = Saved(w, wf);
  const int a = kZlCommon1 + 2;
  SetField(l[a], 0, "0");
  SetField(l[a], 9, " 4");
  // Line B in the older order: the angles of 7..9 degrees, the spare, then that of 6 degrees.
  l[a + 1] = "1.5,3,6,0,9,2.5,5,10,0,9";
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  const CDiZhenPara& d = r.m_DiZhen;
  EXPECT_FLOAT_EQ(d.m_fKh[0], 0.05f);
  EXPECT_FLOAT_EQ(d.m_fKh[1], 0.1f);
  EXPECT_FLOAT_EQ(d.m_fKh[4], 0.7f);
  EXPECT_FLOAT_EQ(d.m_fJiaoShang[0], 0);
  EXPECT_FLOAT_EQ(d.m_fJiaoShang[1], 1.5f);
  EXPECT_FLOAT_EQ(d.m_fJiaoXia[3], 10);
  EXPECT_EQ(d.m_nD, 1);
}

TEST(CommonBlockOldForms, CombinationWithFourteenItemsKeepsTheFileInStep) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_ZuHe[0].m_nHeZaiNum = 14;
  w.m_fZhongYaoXing = 1.1f;
  auto l = Saved(w, wf);
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_ZuHe[0].m_nHeZaiNum, 11);
  EXPECT_STREQ(r.m_ZuHe[1].m_strZuHeMing, "组合2");
  EXPECT_FLOAT_EQ(r.m_fZhongYaoXing, 1.1f);
}

TEST(CommonBlockOldForms, CountsBeyondTheModelAreClampedAndTheirRecordsPassedOver) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_nZuHeNum = 20;
  w.m_fZhongYaoXing = 1.1f;
  w.m_bZTWD = 1;
  auto l = Saved(w, wf);
  // 33 combinations where the model holds 20: the extra 13 records follow.
  const int c = Find(l, "20", Find(l, "Reserved"));
  const int head = c + 1, per = 1 + 9;
  std::vector<std::string> extra(l.begin() + head, l.begin() + head + 13 * per);
  l[c] = "33";
  l.insert(l.begin() + head + 20 * per, extra.begin(), extra.end());
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nZuHeNum, 20);
  EXPECT_FLOAT_EQ(r.m_fZhongYaoXing, 1.1f);
  EXPECT_EQ(r.m_bZTWD, 1);
}

TEST(CommonBlockOldForms, WriterClampsLayersAndLoads) {
  WorkFolder wf;
  CDTQ_MaoGan w;
  w.m_bFenCengTianTu = 1;
  w.m_nTuCengNum = 8, w.m_nWaiLiNum = 7, w.m_nWaiLiFenBuNum = 9;
  auto l = Saved(w, wf);
  EXPECT_EQ(w.m_nTuCengNum, 5);
  EXPECT_EQ(w.m_nWaiLiNum, 5);
  EXPECT_EQ(w.m_nWaiLiFenBuNum, 5);
  CDTQ_MaoGan r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nTuCengNum, 5);
  EXPECT_EQ(r.m_nWaiLiFenBuNum, 5);
}

TEST(MasonryOldForms, OlderMaterialLineMapsGrades) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  w.m_nShaJiang_GL = 1, w.m_nKuaiCai_GL = 3, w.m_bSheJiZhi = 1, w.m_nQiTiZhongLei = 2;
  auto l = Saved(w, wf);
  SetField(l[2], 15, "0");  // version B of the material line: older form
  l[3] = "2.31,1.6,0.002";
  CDTQ_ZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nShaJiang_GL, 3);
  EXPECT_EQ(r.m_nKuaiCai_GL, 7);
  EXPECT_EQ(r.m_bSheJiZhi, 0);
  SetField(l[2], 5, "12");
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nQiTiZhongLei, 7);
}

TEST(MasonryOldForms, SemiGravityGradesWithoutVersions) {
  WorkFolder wf;
  CDTQ_BanZhongLi w;
  w.m_nHNTDengJi = 6, w.m_nGangJinJiBie = 3;
  auto l = Saved(w, wf);
  DropLast(l[2], 3);
  l.erase(l.begin() + 3);  // the strength line came with the versions
  CDTQ_BanZhongLi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nHNTDengJi, 5);
  EXPECT_EQ(r.m_nGangJinJiBie, 3);
}

TEST(ConcreteOldForms, CantileverGradesStoredFromZero) {
  WorkFolder wf;
  CDTQ_XuanBi w;
  w.m_nZongJin = 1, w.m_nKangJian = 2, w.m_bLieFeng = 1;
  auto l = Saved(w, wf);
  DropLast(l[3], 2);
  l.erase(l.begin() + 4);  // line 4 of the current form
  CDTQ_XuanBi r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nZongJin, 2);
  EXPECT_EQ(r.m_nKangJian, 3);
  EXPECT_EQ(r.m_bLieFeng, 0);  // the crack setting keeps the model's
}

TEST(ReinforcedEarthOldForms, TwelveSegmentsAndNoRowLines) {
  WorkFolder wf;
  CDTQ_JiaJinTu w;
  w.m_nFenDuanNum = 10;
  for (int i = 0; i < 10; ++i) w.m_fFenDuanGao[i] = 0.8f, w.m_fFenDuanChang[i] = 5.0f + i;
  w.m_nNeiBuFangFa = 1;
  auto l = Saved(w, wf);
  SetField(l[1], 0, "12");
  const int seg = Find(l, "0.800000,5.000000");
  l.insert(l.begin() + seg + 10, {"0.5,20", "0.5,21"});
  CDTQ_JiaJinTu r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nFenDuanNum, 10);
  EXPECT_FLOAT_EQ(r.m_fFenDuanChang[9], 14.0f);
  EXPECT_EQ(r.m_nNeiBuFangFa, 1);  // the lines after the segments are still in step

  auto m = Saved(w, wf);
  DropLast(m[1]);
  m.erase(m.begin() + 2, m.begin() + 3 + w.m_nJinDaiNum);  // no row-count line, no row depths
  CDTQ_JiaJinTu s;
  ASSERT_EQ(LoadLines(s, wf, m), 1);
  EXPECT_FLOAT_EQ(s.m_fFenDuanChang[9], 14.0f);
}

struct StripRowsCase {
  float spacing;
  int unequal, given;
  int widthLines;      // lines between the segment line and the search line
  float spacingAfter;  // the model's vertical spacing once read
};

// 6 m high: 0.75 m gives 8 rows; 0.01 m is raised to 0.03 m, 200 rows, of which the model holds
// 100; unequal spacing takes the rows given and keeps its spacing as stored.
const StripRowsCase kStripRows[] = {{0.75f, 0, 5, 8, 0.75f}, {0.01f, 0, 5, 100, 0.03f}, {0.01f, 1, 5, 5, 0.01f}};

class ReinforcedEarthRows : public ::testing::TestWithParam<StripRowsCase> {};

TEST_P(ReinforcedEarthRows, WidthLinesFollowTheModelsRowCount) {
  const StripRowsCase& c = GetParam();
  WorkFolder wf;
  CDTQ_JiaJinTu w;
  w.m_fH = 6, w.m_nFenDuanNum = 1, w.m_fFenDuanGao[0] = 6, w.m_fFenDuanChang[0] = 7.25f;
  w.m_fJianJu_ShuZhi = c.spacing, w.m_bJianJuBuDeng = c.unequal, w.m_nJinDaiNum = c.given;
  for (int i = 0; i < c.given; ++i) w.m_fJinDaiJuDing[i] = 1.0f + i;
  w.m_fJinDaiKuanDu[c.widthLines - 1] = 0.35f;
  w.m_nNeiBuFangFa = 1, w.m_nNeiBuMuBiao = 2;
  auto l = Saved(w, wf);
  const int seg = Find(l, "6.000000,7.250000");
  EXPECT_EQ(Find(l, "1,2,", seg) - seg - 1, c.widthLines);
  CDTQ_JiaJinTu r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_FLOAT_EQ(r.m_fJianJu_ShuZhi, c.spacingAfter);
  EXPECT_FLOAT_EQ(r.m_fJinDaiKuanDu[c.widthLines - 1], 0.35f);
  EXPECT_EQ(r.m_nNeiBuMuBiao, 2);  // the lines after the widths are read in step
  auto again = Saved(r, wf);
  EXPECT_EQ(Find(again, "1,2,", seg) - seg - 1, c.widthLines);
}

INSTANTIATE_TEST_SUITE_P(Spacings, ReinforcedEarthRows, ::testing::ValuesIn(kStripRows));

// The calculation and the sketch know only none, face, back and both; any other stored code is
// taken as none by them and is read as none.
TEST(ConcreteOldForms, CantileverHaunchCodeOutsideTheChoicesReadsAsNone) {
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"7", 0}, {"-1", 0}, {"3", 3}, {"2", 2}};
  for (const auto& c : cases) {
    WorkFolder wf;
    CDTQ_XuanBi w;
    auto l = Saved(w, wf);
    SetField(l[2], 0, c.stored);
    CDTQ_XuanBi r;
    ASSERT_EQ(LoadLines(r, wf, l), 1) << c.stored;
    EXPECT_EQ(r.m_nJiaYe, c.read) << c.stored;
  }
}

TEST(ColumnWallOldForms, ThirtyAnchorsAndVersionTwo) {
  WorkFolder wf;
  CDTQ_MaoGan w;
  w.m_nMaoGanNum = 25;
  for (int i = 0; i < 25; ++i) w.m_fMaoGanJuDing[i] = 0.3f * i;
  w.m_nHNT_LiZhu = 5;
  auto l = Saved(w, wf);
  SetField(l[2], 1, "30");
  const int last = Find(l, "15.000000,7.200000");
  l.insert(l.begin() + last + 1, 5, "15,9,4,6");
  CDTQ_MaoGan r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nMaoGanNum, 25);
  EXPECT_EQ(r.m_nHNT_LiZhu, 5);

  auto m = Saved(w, wf);
  const int rein = Find(m, "5,3,2,");
  SetField(m[rein], 8, "2");
  m.erase(m.begin() + rein + 1, m.begin() + rein + 4);
  CDTQ_MaoGan s;
  s.m_fK1 = 9;
  ASSERT_EQ(LoadLines(s, wf, m), 1);
  EXPECT_FLOAT_EQ(s.m_fK1, 9);  // no bond lines in that form
}

TEST(ColumnWallOldForms, PilePlateOlderIdentifierAndHighwayLayout) {
  WorkFolder wf;
  CDTQ_ZhuangBan w;
  w.m_nPeiJinXingShi = 0;
  auto l = Saved(w, wf);
  l[0] = "DTQ_ZB_V10";
  const int rein = Find(l, "0,3,3,2,");
  DropLast(l[rein]);
  l.erase(l.begin() + rein + 1, l.begin() + rein + 3);  // no embedded-soil block
  CDTQ_ZhuangBan r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nZongJin_Zhuang, 4);
  EXPECT_EQ(r.m_nGuJin_Zhuang, 3);
  EXPECT_EQ(r.m_nPeiJinXingShi, 0);
  CDTQ_ZhuangBan h;
  h.m_nBiaoZhun = BZ_GONGLU;
  ASSERT_EQ(LoadLines(h, wf, Saved(w, wf)), 1);
  EXPECT_EQ(h.m_nPeiJinXingShi, 1);
}

TEST(ColumnWallOldForms, PilePlateUnknownIdentifierAsksNoMoreThanOnce) {
  WorkFolder wf;
  int boxes = 0;
  auto prev = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    ++boxes;
    EXPECT_NE(std::string(text.GetString()).find("未知数据格式"), std::string::npos);
    return IDOK;
  });
  CDTQ_ZhuangBan w;
  auto l = Saved(w, wf);
  l[0] = "DTQ_MG_V10";
  EXPECT_EQ(LoadLines(w, wf, l), 0);
  EXPECT_EQ(boxes, 1);
  SetMessageBoxHandler(prev);
}

// The identifier is looked for in the first 290 characters of the first line only; a tag that
// stands further along belongs to no identifier line, and a long line after the tag is passed over.
TEST(ColumnWallOldForms, PilePlateIdentifierWithinTheFirstLinesHead) {
  const struct {
    std::string first;
    int accepted;
  } cases[] = {{std::string(280, 'x') + "DTQ_ZB_V10", 1},
               {std::string(281, 'x') + "DTQ_ZB_V20", 0},
               {std::string(300, 'x') + "DTQ_ZB_V20", 0},
               {"DTQ_ZB_V20" + std::string(400, 'x'), 1}};
  for (const auto& c : cases) {
    WorkFolder wf;
    int boxes = 0;
    auto prev = SetMessageBoxHandler([&](const CString&, const CString&, UINT) {
      ++boxes;
      return IDOK;
    });
    CDTQ_ZhuangBan w;
    w.m_fZhuangChang = 17.5f;
    auto l = Saved(w, wf);
    l[0] = c.first;
    CDTQ_ZhuangBan r;
    EXPECT_EQ(LoadLines(r, wf, l), c.accepted) << c.first.size();
    EXPECT_EQ(boxes, 1 - c.accepted) << c.first.size();
    EXPECT_FLOAT_EQ(r.m_fZhuangChang, c.accepted ? 17.5f : CDTQ_ZhuangBan().m_fZhuangChang);
    SetMessageBoxHandler(prev);
  }
}

TEST(PrefabOldForms, MarkersMissingAndTextHeightInMillimetres) {
  WorkFolder wf;
  CDTQ_XuanBi_ZP w;
  w.m_fTextH = 150;
  w.m_fD_DiBan = 25;
  auto l = Saved(w, wf);
  const int line4 = 4;
  EXPECT_EQ(l[line4].substr(l[line4].size() - 4), ",2,1");
  EXPECT_NE(Find(l, "0.150000,"), 0);
  DropLast(l[line4], 2);
  l.erase(l.begin() + line4 + 1);
  CDTQ_XuanBi_ZP r;
  r.m_fD_DiBan = 18;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_EQ(r.m_nZongJin_GB, 4);
  EXPECT_EQ(r.m_nGuJin, 3);
  EXPECT_FLOAT_EQ(r.m_fD_DiBan, 18);
  EXPECT_FLOAT_EQ(r.m_fTextH, 0.15f);
}

TEST(PrefabOldForms, OptionLineCarriesTheFirstTenValues) {
  WorkFolder wf;
  CDTQ_XuanBi_ZP w;
  w.m_Option.m_fValue[0] = 1.4f;
  w.m_Option.m_fValue[15] = 9;
  auto l = Saved(w, wf);
  CDTQ_XuanBi_ZP r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_FLOAT_EQ(r.m_Option.m_fValue[0], 1.4f);
  EXPECT_NEAR(r.m_Option.m_fValue[2], 1.0f / 6, 1e-6f);
  EXPECT_FLOAT_EQ(r.m_Option.m_fValue[15], 1.1f);
  CDTQ_FuBi_ZP f;
  auto fl = Saved(f, wf);
  EXPECT_EQ(fl[0], "DTQ_FBZP_V10");
  EXPECT_EQ(LoadLines(r, wf, fl), 0);  // the cantilever reader refuses it
}

TEST(PrefabStreams, CounterfortStreamCarriesItsOwnLinesThenTheCantilevers) {
  WorkFolder wf;
  CDTQ_FuBi_ZP w;
  w.m_fHs2 = 3.75f;  // the counterfort's own
  w.m_fH = 7.25f;    // the cantilever's
  const std::string path = wf.File("fbzp.part");
  FILE* fp = std::fopen(path.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(w.SaveData(fp), 1);
  std::fclose(fp);
  CDTQ_FuBi_ZP r;
  fp = std::fopen(path.c_str(), "rt");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(r.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_FLOAT_EQ(r.m_fHs2, 3.75f);
  EXPECT_FLOAT_EQ(r.m_fH, 7.25f);
}

TEST(ReliefShelfIdentifier, SharedTagReadsAsEitherShelfWallAndItsOwnTagStillRead) {
  WorkFolder wf;
  CDTQ_XieHeBan w;
  w.m_fXieHeBanChang = 3.25f;
  auto l = Saved(w, wf);
  EXPECT_EQ(l[0], "DTQ_HZ_V10,4.1");  // the balance-weight wall's identifier
  CDTQ_XieHeBan r;
  ASSERT_EQ(LoadLines(r, wf, l), 1);
  EXPECT_FLOAT_EQ(r.m_fXieHeBanChang, 3.25f);
  // The identifier passes a balance-weight reader, which finds its own values in
  // their places: the shelf as the balance shelf, the slopes and the common block.
  CDTQ_HengZhong h;
  h.m_fTaiKuan = 1.75f;
  w.m_fBeiPo_Xia = -0.3f;
  w.m_fZhongYaoXing = 1.1f;
  l = Saved(w, wf);
  ASSERT_EQ(LoadLines(h, wf, l), 1);
  EXPECT_FLOAT_EQ(h.m_fTaiKuan, 3.25f);
  EXPECT_FLOAT_EQ(h.m_fH, w.m_fH);
  EXPECT_FLOAT_EQ(h.m_fH_Shang, w.m_fH_Shang);
  EXPECT_FLOAT_EQ(h.m_fBeiPo_Xia, -0.3f);
  EXPECT_EQ(h.m_bTuSun, w.m_bTuSun);
  EXPECT_FLOAT_EQ(h.m_fQiTi_Gama, w.m_fQiTi_Gama);
  EXPECT_FLOAT_EQ(h.m_fZhongYaoXing, 1.1f);
  l[0] = "DTQ_XHB_V10,4.1";  // as the item was saved for a while
  CDTQ_XieHeBan o;
  ASSERT_EQ(LoadLines(o, wf, l), 1);
  EXPECT_FLOAT_EQ(o.m_fXieHeBanChang, 3.25f);
}

TEST(DamagedFiles, UnreadableNumberShortFileAndWriteRefusals) {
  WorkFolder wf;
  CDTQ_ZhongLi w;
  auto l = Saved(w, wf);
  CDTQ_ZhongLi r;
  r.m_fH = 7;
  auto bad = l;
  SetField(bad[1], 2, "abc");
  EXPECT_EQ(LoadLines(r, wf, bad), 0);
  EXPECT_FLOAT_EQ(r.m_fH, 7);
  auto cut = l;
  cut.resize(20);  // the base block is gone
  EXPECT_EQ(LoadLines(r, wf, cut), 0);
  EXPECT_FLOAT_EQ(r.m_fH, 7);
  std::string none = wf.File("missing.dat");
  EXPECT_EQ(r.LoadData(P(none)), 0);

  w.m_ZuHe[0].m_strZuHeMing = "组合,一";
  std::string p = wf.File("comma.dat");
  EXPECT_EQ(w.SaveData(P(p)), 0);
  EXPECT_FALSE(std::filesystem::exists(p));
  w.m_ZuHe[0].m_strZuHeMing = "组合1";
  std::string nodir = wf.File("no/such/folder/x.dat");
  EXPECT_EQ(w.SaveData(P(nodir)), 0);
}

TEST(DamagedFiles, LongTextsReadBackWhole) {
  WorkFolder wf;
  CDTQ_MaoGan w;
  std::string longName;
  for (int i = 0; i < 120; ++i) longName += "荷载";
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_strName[19] = longName.c_str();
  std::string p = wf.File("long.dat");
  ASSERT_EQ(w.SaveData(P(p)), 1);
  CDTQ_MaoGan r;
  ASSERT_EQ(r.LoadData(P(p)), 1);
  EXPECT_EQ(std::string(r.m_WaiLi[0].m_strName[19].GetString()), longName);
}
