// Drawing data of the anchor cable, the plates and the locking collar: their
// blocks, the spacing texts and what is derived from the model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban.h"
#include "pilex/sgt_maosuo.h"
#include "pilex/sgt_skhb.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

// The file is closed before it is read back, since buffered output might not have reached it yet.
// The name is fixed, so the next call in the same directory overwrites it.
template <class T>
std::string Saved(const T& obj, TempDir& dir) {
  const std::string path = dir.File("out.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  EXPECT_EQ(obj.SaveData(fp), 1);
  std::fclose(fp);
  return ReadFile(path);
}

// Returns what LoadData returned, which is 1 for a refused block too; a refusal shows in the
// message log and in the fields left as they were.
template <class T>
int Load(T& obj, TempDir& dir, const std::string& text) {
  const std::string path = dir.File("in.txt");
  WriteFile(path, text);
  FILE* fp = std::fopen(path.c_str(), "r");
  const int r = obj.LoadData(fp);
  std::fclose(fp);
  return r;
}

// Saves, loads into a fresh object, saves again: the same bytes, and what the fresh object holds.
template <class T>
T RoundTrip(const T& obj, TempDir& dir) {
  const std::string text = Saved(obj, dir);
  // A field that is not read back keeps its default, so comparing the bytes notices the loss only
  // if the caller changed that field first.
  T back;
  EXPECT_EQ(Load(back, dir, text), 1);
  EXPECT_EQ(Saved(back, dir), text);
  return back;
}

// Counts level 201 over the whole shared log, so a test has to call ClearMessageLog before the
// step it wants to measure.
int Refusals() {
  int n = 0;
  for (const JsMessage& m : MessageLog()) n += m.level == 201;
  return n;
}

std::unique_ptr<CCapdesignData> Model() { return std::make_unique<CCapdesignData>(); }

// --- anchor cable ---------------------------------------------------------------

// The parser is the block's own; the views and the tables read the texts through it.
struct CableText : CZM_SGT_MaoSuo {
  static std::vector<int> Values(const CString& text) {
    CArray<int, int> a;
    // The 99 is there to be dropped: the parser has to replace the array's content, not append to
    // it.
    a.Add(99);
    EXPECT_EQ(Form_JianjuArray(a, text), 1);
    return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
  }
};

TEST(SgtCableSpacings, ParserTable) {
  struct Case {
    const char* text;
    std::vector<int> values;
  };
  // N@v stands for v repeated N times. A missing count means once, a zero count or a missing value
  // adds nothing, and an empty entry ends the reading, so 50,,60 gives 50 alone.
  const Case cases[] = {{"3@100,50", {100, 100, 100, 50}}, {"50,,60", {50}}, {"2@", {}}, {"@60", {60}},
                        {"0@50,60", {60}},                  {"", {}},           {"70,70,120", {70, 70, 120}}};
  for (const Case& c : cases) EXPECT_EQ(CableText::Values(c.text), c.values) << c.text;
}

TEST(SgtCableSpacings, ARepeatIsLaidOutInFull) {
  // The layers of an 89° anchor at 20 mm, written as a repeat, are as many as written out.
  struct Case {
    const char* text;
    size_t count;
    int last;
  };
  const Case cases[] = {{"50,1140@20", 1141, 20}, {"1500@60,30", 1501, 30}, {"-3@60,40", 1, 40}};
  for (const Case& c : cases) {
    const std::vector<int> v = CableText::Values(c.text);
    ASSERT_EQ(v.size(), c.count) << c.text;
    EXPECT_EQ(v.back(), c.last) << c.text;
  }
}

TEST(SgtCableData, FromTheModelsAnchorBlock) {
  auto m = Model();
  m->m_nMaoGanNum = 1;
  m->m_MaoGan[0].m_fJiaoDu = 10;
  CZM_SGT_MaoSuo s;
  s.m_pModel = m.get();
  ASSERT_EQ(s.IniData_FromZT(), 1);
  EXPECT_EQ(s.m_nWangKuanL1, 420);
  EXPECT_EQ(s.m_nWangKuanL2, 420);
  EXPECT_EQ(s.m_nZhiJingL1, 8);
  // At 10° the depth 400 / cos θ is 406.2 mm; (406.2 − 100) / 80 = 3.8 gives 3 steps of 80 after
  // the first entry of 50. The 260 below is those 3 × 80 plus 20.
  EXPECT_STREQ(s.m_strCengJu.GetString(), "50,80,80,80");
  EXPECT_EQ(s.m_nJiaLiJinChang, 260);
  EXPECT_STREQ(s.m_strJianjuL1.GetString(), "70,70,120,70,70");
  EXPECT_STREQ(s.m_strJianjuL2.GetString(), "70,70,120,70,70");
  EXPECT_FLOAT_EQ(s.m_fQingJiao, 10);

  struct Bars {
    int k;
    const char* text;
  };
  // k bars leave k − 1 gaps, and the gaps add up to 400 mm, 20 less than the mesh width of 420;
  // seven bars give 5 × 60 + 100.
  const Bars bars[] = {{2, "400"}, {3, "290,110"}, {4, "150,100,150"}, {5, "100,100,100,100"},
                       {6, "70,70,120,70,70"}, {7, "60,60,60,100,60,60"}};
  for (const Bars& b : bars) {
    m->m_MaoDun.m_nN1 = b.k;
    s.IniData_FromZT();
    EXPECT_STREQ(s.m_strJianjuL1.GetString(), b.text) << b.k;
  }
}

TEST(SgtCableData, LayerCountFollowsTheDepthAlongTheAnchor) {
  auto m = Model();
  m->m_nMaoGanNum = 1;
  CZM_SGT_MaoSuo s;
  s.m_pModel = m.get();
  // The quotient is cut to a whole number before the first layer is added: at 10° and 1 mm, 306.17
  // gives 306 + 1 = 307 layers. A zero spacing has to give one layer instead of a division.
  struct Case {
    float angle, spacing;
    size_t layers;
  };
  // 1 + (400 / cos θ − 100) / s layers: 400 / cos 89° = 22919.5 gives 1141 at
  // 20 mm; at 90° the cosine (π as 3.1415927) is just below zero, one layer.
  // A near-vertical anchor: 400 / cos 89.9999° = 234212657 mm, eleven million layers, read back
  // in the time the others take.
  const Case cases[] = {{10, 0, 1},     {85, 80, 57},  {10, 1, 307},
                        {10, 0.1f, 3062}, {89, 20, 1141}, {90, 80, 1}, {89.9999f, 20, 11710628}};
  for (const Case& c : cases) {
    m->m_MaoGan[0].m_fJiaoDu = c.angle;
    m->m_MaoDun.m_fS = c.spacing;
    s.IniData_FromZT();
    EXPECT_EQ(CableText::Values(s.m_strCengJu).size(), c.layers) << c.angle << " " << c.spacing;
  }
  m->m_MaoGan[0].m_fJiaoDu = 89;
  m->m_MaoDun.m_fS = 20;
  s.IniData_FromZT();
  EXPECT_EQ(s.m_nJiaLiJinChang, 1140 * 20 + 20);
  m->m_MaoDun.m_fS = 0;
  s.IniData_FromZT();
  EXPECT_EQ(s.m_nJiaLiJinChang, 20);

  // A count past what an int holds is refused by name; the layers stay.
  const CString layers = s.m_strCengJu;
  ClearMessageLog();
  m->m_MaoGan[0].m_fJiaoDu = 89.9999f;
  // 234212657 mm at 0.0001 mm would be about 2.3 million million layers, past the 2147483647 of a
  // 32-bit int. The call still returns 1, so the log is what tells of the refusal.
  m->m_MaoDun.m_fS = 1e-4f;
  EXPECT_EQ(s.IniData_FromZT(), 1);
  EXPECT_STREQ(s.m_strCengJu.GetString(), layers.GetString());
  EXPECT_EQ(s.m_nJiaLiJinChang, 20);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_NE(std::string(MessageLog()[0].text.GetString()).find("锚墩网片层距"), std::string::npos);
  ClearMessageLog();
}

TEST(SgtCableBlock, FiveLinesThatReadBackWhole) {
  TempDir dir("sgt_md");
  CZM_SGT_MaoSuo s;
  const std::string fresh = Saved(s, dir);
  // The third line runs the three spacing texts together with no mark between them. Each mesh text
  // adds up to its width less 20, so taking 60,60,160,60,60 (400 mm) twice from the end, before
  // the closing 1, leaves 50,60,60 for the layers. The widths, 420 and 420, come only in the
  // fourth line.
  EXPECT_EQ(fresh,
            "400.000000,15.000000,45.000000,45.000000,0.000000,45.000000\n"
            "40.000000,100.000000,50.000000,20,200.000000,400.000000\n"
            "200.000000,1.000000,50,60,60,60,60,160,60,60,60,60,160,60,60,1\n"
            "8,8,420,420,140,8\n"
            "20.000000,10.000000,10.000000\n");
  RoundTrip(s, dir);
  // The texts part where the mesh widths say, whatever their entry counts:
  // a long layer text, a repeat entry and a narrower mesh along L2.
  struct Case {
    std::string layers;
    const char *l1, *l2;
    int w1, w2;
  };
  std::string many = "50";
  for (int i = 0; i < 300; ++i) many += ",8";
  const Case cases[] = {{many, "3@100,50", "60,60,160,60,60", 370, 420},
                        {"50", "400", "100,180,100", 420, 400},
                        {"50,80", "60,60,160,60,60", "380", 420, 400}};
  for (const Case& c : cases) {
    s.m_strCengJu = c.layers.c_str();
    s.m_strJianjuL1 = c.l1, s.m_strJianjuL2 = c.l2;
    s.m_nWangKuanL1 = c.w1, s.m_nWangKuanL2 = c.w2;
    s.m_nGangJinDengJi = 3, s.m_fFuYuChang = 1.5f, s.m_fZhiJiaBiLi = 5;
    const CZM_SGT_MaoSuo back = RoundTrip(s, dir);
    EXPECT_STREQ(back.m_strCengJu.GetString(), c.layers.c_str());
    EXPECT_STREQ(back.m_strJianjuL1.GetString(), c.l1);
    EXPECT_STREQ(back.m_strJianjuL2.GetString(), c.l2);
    EXPECT_EQ(back.m_nGangJinDengJi, 3);
    EXPECT_FLOAT_EQ(back.m_fFuYuChang, 1.5f);
    EXPECT_FLOAT_EQ(back.m_fZhiJiaBiLi, 5);
  }
  // Nothing of the next block is swallowed.
  const std::string text = Saved(s, dir) + "NEXT\n";
  const std::string path = dir.File("two.txt");
  WriteFile(path, text);
  FILE* fp = std::fopen(path.c_str(), "r");
  CZM_SGT_MaoSuo t;
  t.LoadData(fp);
  char line[16] = "";
  // LoadData has to stop right after its fifth line, because the next block is read from where it
  // leaves off.
  ASSERT_NE(std::fgets(line, sizeof line, fp), nullptr);
  EXPECT_STREQ(line, "NEXT\n");
  std::fclose(fp);
}

TEST(SgtCableBlock, RefusesZeroScalesAndSpacings) {
  TempDir dir("sgt_md");
  CZM_SGT_MaoSuo good;
  const std::string text = Saved(good, dir);
  // A zero scale, a zero layer spacing, and an empty entry in the spacing line. find takes the
  // first match, so the last two edits fall near the head of that line.
  const std::pair<std::string, std::string> edits[] = {
      {"20.000000,10.000000,10.000000", "20.000000,0.000000,10.000000"}, {",50,60,60,60,", ",50,0,60,60,"},
      {",60,60,60,60,160,60,60,", ",60,60,,60,60,"}};
  for (const auto& [from, to] : edits) {
    std::string bad = text;
    const size_t at = bad.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bad.replace(at, from.size(), to);
    ClearMessageLog();
    CZM_SGT_MaoSuo s;
    // 300 does not occur in the saved text; it survives only if the values are checked before they
    // are stored.
    s.m_fH1 = 300;
    EXPECT_EQ(Load(s, dir, bad), 1);
    EXPECT_EQ(Refusals(), 1) << to;
    EXPECT_FLOAT_EQ(s.m_fH1, 300);  // the whole block is refused
  }
  CZM_SGT_MaoSuo s;
  EXPECT_EQ(s.LoadData(nullptr), 0);
  EXPECT_EQ(s.SaveData(nullptr), 0);
}

// --- plates ---------------------------------------------------------------------

TEST(SgtPlateBlock, RoundTripsAndRefusesZeroSpacing) {
  TempDir dir("sgt_ban");
  CZM_SGT_BanData d;
  CZM_SGT_BanData back = RoundTrip(d, dir);
  EXPECT_FLOAT_EQ(back.m_OneBan[4].m_fBeiYong, 100);
  int lines = 0;
  for (char ch : Saved(d, dir)) lines += ch == '\n';
  EXPECT_EQ(lines, 17);
  d.m_OneBan[3].m_nGjJianJu = 150, d.m_OneBan[3].m_nZjBianHao = -1, d.m_fBiLi_ChiCun = 30, d.m_nGjJiBie = 2;
  back = RoundTrip(d, dir);
  EXPECT_EQ(back.m_OneBan[3].m_nGjJianJu, 150);
  EXPECT_EQ(back.m_OneBan[3].m_nZjBianHao, -1);

  struct Bad {
    int type;
    int count, spacing;
  };
  // A zero spacing, a zero count beside a good spacing, and a negative spacing. The good value in
  // each pair equals the default that the refusing object must keep.
  const Bad bads[] = {{2, 3, 0}, {0, 0, 200}, {4, 3, -5}};
  for (const Bad& b : bads) {
    CZM_SGT_BanData e;
    e.m_OneBan[b.type].m_nZjGenShu = b.count, e.m_OneBan[b.type].m_nGjJianJu = b.spacing;
    const std::string text = Saved(e, dir);
    ClearMessageLog();
    CZM_SGT_BanData f;
    Load(f, dir, text);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(f.m_OneBan[b.type].m_nGjJianJu, 200);
    EXPECT_EQ(f.m_OneBan[b.type].m_nZjGenShu, 3);
  }
}

TEST(SgtPlateDimensions, ArchedAndStraight) {
  auto m = Model();
  // The plate length follows from m_fJianJu less m_fB plus m_fDaJie: 5000 − 1500 + 500 = 4000 mm.
  m->m_Zhuang.m_nJieMian = 1, m->m_Zhuang.m_fB = 1.5f, m->m_Zhuang.m_fJianJu = 5.0f, m->m_Zhuang.m_nTXing = 0;
  m->m_Ban.m_fDaJie = 0.5f;
  m->m_Ban.m_nLeiXing = 1;
  m->m_Ban.m_Kind[0].m_nHouDu = 250, m->m_Ban.m_Kind[0].m_fKuan = 1.0f, m->m_Ban.m_Kind[0].m_fShiGao = 0.5f;
  CZM_SGT_BanData d;
  CZM_Ban_ChiCun r = pilex::SgtBanChiCun(*m, d, 0);
  EXPECT_NEAR(r.m_fBanChang, 4000, 0.1);
  EXPECT_NEAR(r.m_fBanJing, 4250, 0.5);  // (f² + L²/4) / 2f
  // 3882 agrees with the 4000 mm chord scaled by 4125 / 4250, a radius smaller by 125 mm, half the
  // thickness of 250.
  EXPECT_NEAR(r.m_fNeiXian, 3882, 1);
  EXPECT_NEAR(r.m_fZjTouYing, 70.4, 0.1);
  EXPECT_NEAR(r.m_fGjTouYing, 111.6, 0.1);
  EXPECT_NEAR(r.m_fGjJiao1 + r.m_fGjJiao2, 3.1415927, 1e-5);  // symmetric about the crown
  EXPECT_EQ(r.m_bHuBan, 1);
  // The literal is split because a hexadecimal escape takes in the hex digits that follow it;
  // joined, the 12 would become part of the character code.
  EXPECT_STREQ(r.m_pszGjText, "\x82" "12@200");

  // A straight plate, and a T-flanged pile shortening it by both flanges.
  m->m_Ban.m_nLeiXing = 0;
  // With no rise the radius formula would divide by 2f = 0, so the straight plate needs its own
  // path to the finite values checked below.
  m->m_Ban.m_Kind[0].m_fShiGao = 0;
  m->m_Zhuang.m_nTXing = 1, m->m_Zhuang.m_fDb = 0.3f;
  r = pilex::SgtBanChiCun(*m, d, 0);
  EXPECT_NEAR(r.m_fBanChang, 3400, 0.1);
  for (float v : {r.m_fNeiXian, r.m_fZjTouYing, r.m_fGjTouYing, r.m_fBanJing, r.m_fGjJiao1})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_FLOAT_EQ(r.m_fNeiXian, r.m_fBanChang);
  EXPECT_STREQ(r.m_pszZjText, "3\x83" "20");
}

// --- locking collar ---------------------------------------------------------------

TEST(SgtCollarSpread, EvenDistributionTable) {
  struct Case {
    float len, s;
    int count;
    float end;
  };
  // The table fits a count of len / s rounded to the nearest whole number, less 3: 1700 / 250 =
  // 6.8 gives 7 − 3 = 4, and each end gets (1700 − 5 × 250) / 2 = 225. A short face gives a
  // negative count, which must not be taken as a number of bars.
  const Case cases[] = {{1500, 250, 3, 250}, {1600, 250, 3, 300}, {1700, 250, 4, 225}, {300, 250, -2, 275}};
  for (const Case& c : cases) {
    const pilex::SgtSpread e = pilex::SgtEvenSpread(c.len, c.s);
    EXPECT_EQ(e.count, c.count) << c.len;
    EXPECT_FLOAT_EQ(e.end, c.end) << c.len;
    if (c.count >= 0) {
      EXPECT_FLOAT_EQ(2 * e.end + (c.count + 1) * c.s, c.len) << c.len;  // the bars fill the face
    }
  }
}

TEST(SgtCollarData, SelectionTakesTheCloserSpacing) {
  auto m = Model();
  m->m_SuoKouHuBi.m_nD1 = 14;
  // The larger area of a pair governs. 500 alone would need 4 bars a metre, 250 mm; 1000 / 153.9 =
  // 6.5 needs 7, and 1000 / 7 = 142.9 is rounded down to 140.
  m->m_SuoKouHuBi.m_fAs[0] = 1000, m->m_SuoKouHuBi.m_fAs[1] = 500;
  m->m_SuoKouHuBi.m_nD2 = 25;
  m->m_SuoKouHuBi.m_fAs[2] = 0, m->m_SuoKouHuBi.m_fAs[3] = 990;
  CZM_SGT_SKHB k;
  k.m_pData = m.get();
  ASSERT_EQ(k.Cal_XuanJin(), 1);
  // Ø14 at 140 gives 1100 mm²/m on the outer face; 250 would give 616.
  EXPECT_FLOAT_EQ(k.m_fJJ_N23, 140);
  EXPECT_FLOAT_EQ(k.m_fZJ_N1, 14);
  EXPECT_GE(1000.0f / k.m_fJJ_N23 * 3.1415927f * 49, 1000);
  // Ø25 (490.9 mm²): 990 needs 3 bars a metre -> 330; no area needs 1 -> 1000.
  EXPECT_FLOAT_EQ(k.m_fJJ_N67, 330);
  EXPECT_FLOAT_EQ(k.m_fZJ_N7, 25);
}

TEST(SgtCollarData, DistributionOfTheDefaultsAndZeroSpacing) {
  auto m = Model();
  CZM_SGT_SKHB k;
  k.m_pData = m.get();
  ASSERT_EQ(k.Cal_GangJin(), 1);
  // These are the spread rule's counts for sides of 1500 and 2000 mm at 250 mm: 6 − 3 = 3 and 8 −
  // 3 = 5.
  EXPECT_EQ(k.m_nNum_SKShu_L, 3);
  EXPECT_EQ(k.m_nNum_SKShu_B, 5);
  EXPECT_EQ(k.m_nNum_SKHeng, 6);
  EXPECT_FLOAT_EQ(k.m_fYu_SKHeng, 150);
  ClearMessageLog();
  k.m_fJJ_N67 = 0;
  // 77 is a marker: the zero spacing has to be found before this count is stored, or the refused
  // call would leave the collar partly recomputed.
  k.m_nNum_HBHeng = 77;
  EXPECT_EQ(k.Cal_GangJin(), 0);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_EQ(k.m_nNum_HBHeng, 77);
}

TEST(SgtCollarBlock, RoundTripsAndRefusesZeroSpacing) {
  TempDir dir("sgt_sk");
  CZM_SGT_SKHB k;
  k.m_nJiBie_SK = 3, k.m_fJJ_N23 = 175, k.m_fBiLi_GJ = 40;
  const CZM_SGT_SKHB back = RoundTrip(k, dir);
  EXPECT_EQ(back.m_nJiBie_SK, 3);
  EXPECT_FLOAT_EQ(back.m_fJJ_N23, 175);
  EXPECT_EQ(Saved(CZM_SGT_SKHB{}, dir),
            "1,1,14.000000,14.000000\n300.000000,14.000000,14.000000,300.000000\n"
            "10.000000,250.000000,10.000000,250.000000\n14.000000,50.000000,50.000000,25.000000\n"
            "25.000000,25.000000,50.000000\n");
  k.m_fJJ_N45 = 0;
  // Cleared before Saved, so the first check counts what writing logs and the second what reading
  // adds.
  ClearMessageLog();
  const std::string text = Saved(k, dir);
  EXPECT_EQ(Refusals(), 0);  // writing is not checked; reading is
  CZM_SGT_SKHB c;
  Load(c, dir, text);
  EXPECT_EQ(Refusals(), 1);
  EXPECT_FLOAT_EQ(c.m_fJJ_N45, 250);
}

}  // namespace
