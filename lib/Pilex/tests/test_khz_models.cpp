// The anti-slide item models: outlines, consistency rules, item files and the pile's anchors.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "pilex/khz_models.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

TEST(AntiSlideWallOutline, DefaultWallsByHand) {
  CKHZ_ZhongLi g;
  float x[20], y[20];
  ASSERT_EQ(g.GetQiangJiaoDian(x, y), 6);
  EXPECT_NEAR(x[2], 3.0240, 1e-4);
  EXPECT_NEAR(y[2], -7.6198, 1e-4);
  // The toe is the face's run of 6.5 * 0.35 = 2.275 plus the step's width of 0.3. The step's top
  // lies 0.5 higher, where the face has run only 2.1.
  EXPECT_NEAR(x[3], -2.575, 1e-5);
  EXPECT_NEAR(y[3], -6.5, 1e-5);
  EXPECT_NEAR(x[4], -2.4, 1e-5);
  EXPECT_NEAR(x[5], -2.1, 1e-5);
  EXPECT_NEAR(y[5], -6.0, 1e-5);
  float A, xc, yc;
  g.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 24.528, 1e-3);
  EXPECT_NEAR(xc, 0.5211, 1e-3);
  EXPECT_NEAR(yc, -4.2261, 1e-3);
  EXPECT_NEAR(A * g.m_fGama, 564.15, 0.05);

  CKHZ_YuYingLi p;
  // No toe step here, so there are four corners and the base starts at -2.275. The same equation
  // then gives 7.255 / 0.96 = 7.5573 for the heel.
  ASSERT_EQ(p.GetQiangJiaoDian(x, y), 4);
  EXPECT_NEAR(x[2], 3.0115, 1e-4);
  EXPECT_NEAR(y[2], -7.5573, 1e-4);
  p.GetQiangJiHeCanShu(A, xc, yc);
  EXPECT_NEAR(A, 24.052, 1e-3);
}

TEST(AntiSlideWallOutline, StepsKeyAndFoundationRules) {
  float x[20], y[20];
  // Steps on with every dimension 0: the one-step rule with the step points at the toe.
  CKHZ_ZhongLi zero;
  // The outline keeps its six corners even for a step of no size, while Get_TaiJieNum counts 0
  // steps. The number of corners therefore does not tell how many steps there are.
  zero.m_fB1 = zero.m_fH1 = 0;
  ASSERT_EQ(zero.GetQiangJiaoDian(x, y), 6);
  for (int i = 3; i <= 5; ++i) {
    EXPECT_FLOAT_EQ(x[i], -6.5f * 0.35f);
    EXPECT_FLOAT_EQ(y[i], -6.5f);
  }
  EXPECT_EQ(zero.Get_TaiJieNum(), 0);

  // Only the upper step: one step counted, the two-step outline with a zero lower step.
  CKHZ_ZhongLi upper;
  upper.m_fB1 = upper.m_fH1 = 0;
  upper.m_fB2 = 0.4f, upper.m_fH2 = 0.6f;
  EXPECT_EQ(upper.Get_TaiJieNum(), 1);
  EXPECT_EQ(upper.GetQiangJiaoDian(x, y), 8);

  // A foundation removes the key and levels the base; a key levels it too.
  CKHZ_ZhongLi founded;
  // The key and its width are set on purpose along with the foundation, so that the consistency
  // rule has something to clear. It works on the fields themselves, not just on the outline.
  founded.m_nJiChuLeiXing = 2;
  founded.m_nTuSun = 1;
  founded.m_fBT = 1;
  founded.Check_XieTiaoXing();
  EXPECT_EQ(founded.m_nTuSun, 0);
  EXPECT_FLOAT_EQ(founded.m_fDiPo, 0);
  EXPECT_FLOAT_EQ(founded.m_fBT, 0);

  CKHZ_ZhongLi keyed;
  keyed.m_nTuSun = 1;
  keyed.m_fBT1 = 0.5f, keyed.m_fBT = 0.8f, keyed.m_fHT = 0.6f;
  keyed.GetQiangJiaoDian(x, y);
  // The default base slope would put the heel deeper than 6.5. With a key the outline ignores that
  // slope without any call of the consistency rule.
  EXPECT_FLOAT_EQ(y[2], -6.5f);
  float A0, A, xc, yc;
  CKHZ_ZhongLi plain = keyed;
  plain.m_nTuSun = 0;
  // The reference wall needs its slope set to 0 by hand, because without the key the outline would
  // use it again and the two areas would differ by more than the key.
  plain.m_fDiPo = 0;
  plain.GetQiangJiHeCanShu(A0, xc, yc);
  keyed.GetQiangJiHeCanShu(A, xc, yc);
  // The key adds its width times its height, 0.8 * 0.6 = 0.48. Its position m_fBT1 has no part in
  // the area.
  EXPECT_NEAR(A - A0, 0.48, 1e-4);

  CKHZ_ZhongLi square;
  square.m_nTaiJie = 0;
  square.m_fDiPo = 0, square.m_fBeiPo = 0;
  square.GetQiangJiaoDian(x, y);
  // With an upright back the heel lies straight below the back edge of the top, at the top width
  // 1.5.
  EXPECT_FLOAT_EQ(x[2], 1.5f);
  EXPECT_FLOAT_EQ(y[2], -6.5f);
}

// Saves, loads into a new object, saves that one and compares the two files. A field that is
// written but not read back shows up as a difference if its value is off the default, which is why
// the callers change some first. A field that SaveData leaves out would not be noticed. The first
// file stays in the folder as name.a, and later steps load it again.
template <class T>
std::string RoundTrip(T& m, const TempDir& dir, const char* name) {
  std::string a = dir.File(std::string(name) + ".a"), b = dir.File(std::string(name) + ".b");
  EXPECT_EQ(m.SaveData(a.data()), 1);
  T r;
  EXPECT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(a), ReadFile(b)) << name;
  return ReadFile(a);
}

TEST(AntiSlideFiles, EveryTypeRoundTripsByteForByte) {
  TempDir dir("pilex");
  CKHZ_ZhongLi g;
  g.m_fTuiLi = 321.5f;
  g.m_nTuSun = 1;
  g.m_fBT = 0.7f;
  const std::string gText = RoundTrip(g, dir, "g");
  EXPECT_EQ(gText.rfind("VAV_ZL_V10\n", 0), 0u);
  CKHZ_YuYingLi p;
  p.m_fYuLaLi = 250;
  RoundTrip(p, dir, "p");
  CKHZ_ZhuangBan zb;
  zb.m_nBanNum = 3;
  zb.m_fBanHou[2] = 0.25f;
  RoundTrip(zb, dir, "zb");
  CKHZ_PinwallZhuang pile;
  pile.m_MaoGan[1].m_fJiaoDu = 18;
  pile.m_MaoGanCS.m_fKb = 2.0f;
  pile.m_fTuCengBaoLiu2[0] = 33;
  pile.m_nTuCengNum = 2;
  // The file is stored in GBK and the text searched for is UTF-8, so the bytes are converted
  // before the search.
  const std::string text = enc::GbkToUtf8(RoundTrip(pile, dir, "pile"));
  EXPECT_NE(text.find("##锚杆设计相关参数---begin\n"), std::string::npos);

  CKHZ_PinwallZhuang r;
  std::string path = dir.File("pile.a");
  ASSERT_EQ(r.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(r.m_MaoGan[1].m_fJiaoDu, 18);
  EXPECT_FLOAT_EQ(r.m_MaoGanCS.m_fKb, 2.0f);
  EXPECT_FLOAT_EQ(r.m_fTuCengBaoLiu2[0], 33);
  // The supports used by the calculation take their spacing from the anchors during loading. If
  // the two differed, the design and the pile calculation would work with different anchor
  // positions.
  EXPECT_FLOAT_EQ(r.m_ZhiCheng[1].m_fJianJu, r.m_MaoGan[1].m_fShuJianJu);

  // A gravity-wall file is not a pile file; the pile held stays.
  CKHZ_PinwallZhuang held;
  // Not the default length, so a load that is refused too late would be seen here.
  held.m_fL = 22;
  std::string gPath = dir.File("g.a");
  EXPECT_EQ(held.LoadData(gPath.data()), 0);
  EXPECT_FLOAT_EQ(held.m_fL, 22);
}

TEST(AntiSlideFiles, CountsAreClampedAndOlderFilesConverted) {
  TempDir dir("pilex");
  CKHZ_ZhuangBan zb;
  zb.m_nBanNum = 7;
  std::string a = dir.File("zb");
  ASSERT_EQ(zb.SaveData(a.data()), 1);
  // Saving clamps the count in the object itself, not just in the file. This is also why the items
  // are handed to SaveData as objects that may change.
  EXPECT_EQ(zb.m_nBanNum, 5);
  CKHZ_ZhuangBan zr;
  ASSERT_EQ(zr.LoadData(a.data()), 1);
  EXPECT_EQ(zr.m_nBanNum, 5);

  CKHZ_PinwallZhuang pile;
  // Both counts are above what the pile holds, 15 anchors and 20 layers, and both are cut back by
  // saving.
  pile.m_nMaoGanNum = 18;
  pile.m_nTuCengNum = 25;
  std::string b = dir.File("pile");
  ASSERT_EQ(pile.SaveData(b.data()), 1);
  EXPECT_EQ(pile.m_nMaoGanNum, 15);
  EXPECT_EQ(pile.m_nTuCengNum, 20);

  // An old pile-plate file: grades from 0 and the concrete class index.
  CKHZ_ZhuangBan old;
  // These numbers are meant in the old way: class index 3 is to be read as 30, and a bar grade of
  // 2, counted from 0, as 3.
  old.m_nZhuangHNT = 3;
  old.m_nBanHNT = 3;
  old.m_nZhuangZongJin = 2;
  std::string c = dir.File("old");
  ASSERT_EQ(old.SaveData(c.data()), 1);
  std::string oldText = ReadFile(c);
  const size_t at = oldText.find(",3,1\n");  // plate grade, then the grade version
  ASSERT_NE(at, std::string::npos);
  // Drops the version mark at the end of the line, which leaves the line as an old file has it.
  // The plate's grade 3 before it stays and must be read as 4.
  oldText.replace(at, 5, ",3\n");
  WriteFile(c, oldText);
  CKHZ_ZhuangBan oldRead;
  ASSERT_EQ(oldRead.LoadData(c.data()), 1);
  EXPECT_EQ(oldRead.m_nZhuangHNT, 30);
  EXPECT_EQ(oldRead.m_nBanHNT, 30);
  EXPECT_EQ(oldRead.m_nZhuangZongJin, 3);
  EXPECT_EQ(oldRead.m_nBanZongJin, 4);

  // An old pile file without the anchor block: a top cable stiffness becomes one anchor.
  for (float k : {12.5f, 0.0f}) {
    CKHZ_PinwallZhuang p;
    p.m_fMaoSuoK = k;
    std::string d = dir.File("oldpile");
    ASSERT_EQ(p.SaveData(d.data()), 1);
    std::string t = enc::GbkToUtf8(ReadFile(d));
    const size_t begin = t.find("##锚杆设计相关参数---begin");
    // Searching backwards from the anchor block finds the last line end with a 1 before it, the
    // flag that says a block follows.
    const size_t flagLine = t.rfind(",1\n", begin);
    ASSERT_NE(flagLine, std::string::npos);
    const size_t countStart = flagLine + 3;
    const size_t end = t.find("##锚杆设计相关参数---end\n") + std::string("##锚杆设计相关参数---end\n").size();
    // Flag and block go together: the text from the flag to the end of the closing marker's line
    // becomes a plain 0. A 1 left behind would announce a block that is no longer there.
    t.replace(flagLine, end - flagLine, ",0\n");
    (void)countStart;
    WriteFile(d, enc::Utf8ToGbk(t));
    CKHZ_PinwallZhuang r;
    // Set before loading so that the default 15 below can only come from the load, not from the
    // constructor.
    r.m_fFai[0] = 33;
    ASSERT_EQ(r.LoadData(d.data()), 1) << k;
    if (k > 0) {
      EXPECT_EQ(r.m_nMaoGanNum, 1);
      // The anchor sits a hair below the pile top. At exactly 0 the pile's own data check would
      // refuse it as lying on the top.
      EXPECT_FLOAT_EQ(r.m_ZhiCheng[0].m_fJianJu, 0.0001f);
      EXPECT_FLOAT_EQ(r.m_ZhiCheng[0].m_fGangDu, 12.5f);
      // The stiffness has moved to the support and must not remain here as well, or the cable
      // would count twice.
      EXPECT_FLOAT_EQ(r.m_fMaoSuoK, 0);
    } else {
      EXPECT_EQ(r.m_nMaoGanNum, 0);
    }
    EXPECT_FLOAT_EQ(r.m_fFai[0], 15);  // layer columns of older files take their defaults
  }
}

TEST(AntiSlideNames, ResultEntriesOfEachType) {
  struct Case {
    std::unique_ptr<CJsBaseData> item;
    int count;
    const char* sketch;
    const char* second;
    const char* report;
  };
  // Without the anchor design the pile has four results instead of five; the one that goes is the
  // last, so the places of the other four stay the same.
  auto pileWithout = std::make_unique<CKHZ_PinwallZhuang>();
  pileWithout->m_bMaoGanSheJi = 0;
  Case cases[] = {
      {std::make_unique<CKHZ_ZhongLi>(), 4, "N_ZLKHZ_JT.DXF", "N_ZLKHZ_JG1.DXF", "N_ZLKHZ.RTF"},
      {std::make_unique<CKHZ_YuYingLi>(), 4, "N_YYLKHZ_JT.DXF", "N_YYLKHZ_JG1.DXF", "N_YYLKHZ.RTF"},
      {std::make_unique<CKHZ_ZhuangBan>(), 4, "N_ZBKHZ_JT.DXF", "N_ZBKHZ_JG1.DXF", "N_ZBKHZ.RTF"},
      {std::make_unique<CKHZ_PinwallZhuang>(), 5, "N_VAV_JT.DXF", "N_VAV_JG1.DXF", "N_VAV.RTF"},
      {std::move(pileWithout), 4, "N_VAV_JT.DXF", "N_VAV_JG1.DXF", "N_VAV.RTF"},
  };
  // By reference, because each case owns its item and cannot be copied.
  for (Case& c : cases) {
    c.item->SetFileName("N");
    ASSERT_EQ(c.item->GetResultNum(), c.count) << c.sketch;
    EXPECT_EQ(c.item->GetDxfFileName(0), CString(c.sketch));
    EXPECT_EQ(c.item->GetDxfFileName(1), CString(c.second));
    EXPECT_EQ(c.item->GetRtfFileName(3), CString(c.report));
  }
  CKHZ_PinwallZhuang pile;
  pile.SetFileName("N");
  // Place 4 exists only while the anchor design is on. Its report has a name of its own, not built
  // from the pile's.
  EXPECT_EQ(pile.GetResultTitle(4), CString("锚杆计算结果"));
  EXPECT_EQ(pile.GetDxfFileName(4), CString("N_VAV_JG4.DXF"));
  EXPECT_EQ(pile.GetRtfFileName(4), CString("N_KHZMG.RTF"));
}

// The pile types' common base stands on its own without a file or an outline: a path
// handed to it is neither read nor written, whatever lies there.
TEST(AntiSlidePileBase, HoldsNoFileAndNoOutlineOfItsOwn) {
  TempDir dir("pilex");
  CKHZ_PinwallZhuang pile;
  pile.m_fMoZuLi_Shang = 44;
  std::string path = dir.File("pile.a"), fresh = dir.File("base.a");
  ASSERT_EQ(pile.SaveData(path.data()), 1);
  const std::string bytes = ReadFile(path);

  CKHZ_ZhuangBase base;
  EXPECT_EQ(base.m_nBiaoZhun, 0);
  EXPECT_EQ(base.m_nGuiFanBan, 1);
  base.m_fMoZuLi_Shang = 33;
  // A 1 from the base does not mean that a file was read or written. Only the values and the bytes
  // compared around these calls can tell.
  EXPECT_EQ(base.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(base.m_fMoZuLi_Shang, 33) << "the pile's file is not read into the base";
  EXPECT_EQ(base.SaveData(path.data()), 1);
  EXPECT_EQ(ReadFile(path), bytes) << "nor written over";
  // A path with no file yet shows the other half: saving does not even create an empty one.
  EXPECT_EQ(base.SaveData(fresh.data()), 1);
  EXPECT_FALSE(std::filesystem::exists(fresh));
  float x[20], y[20];
  EXPECT_EQ(base.GetQiangJiaoDian(x, y), 0);
  base.SetFileName("N");
  EXPECT_EQ(base.GetResultNum(), 0) << "result names are the pile types' own";

  // The pile itself still reads its file through the base.
  CKHZ_PinwallZhuang back;
  ASSERT_EQ(back.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(back.m_fMoZuLi_Shang, 44);
}

TEST(AntiSlidePileAnchors, PositionsChecksAndCopies) {
  CKHZ_PinwallZhuang pile;
  // The depth of an anchor is the sum of the spacings down to it. An index below 0 gives 0, the
  // pile top, and one past the end gives the depth of the last anchor.
  EXPECT_FLOAT_EQ(pile.Get_MaoSuoH(-1), 0);
  EXPECT_FLOAT_EQ(pile.Get_MaoSuoH(1), 4);
  EXPECT_FLOAT_EQ(pile.Get_MaoSuoH(7), 6);  // beyond the anchors: the last one
  // The message log is shared by everything that runs, so it is emptied before each check whose
  // messages are counted.
  ClearMessageLog();
  EXPECT_EQ(pile.IsDataValid(), 1);
  EXPECT_TRUE(MessageLog().empty());

  struct Case {
    int n;
    float first, rest;
    const char* text;
  } cases[] = {{1, 0, 0, "有锚索位于桩顶或桩顶以上；"}, {2, 5, 5, "有部分锚索位于地面或地面以下；"}};
  // The first case puts its single anchor at depth 0, on the pile top. The second puts two at 5
  // and 10, and 10 is the cantilever's length, so the lower one lies at ground level. Each refusal
  // writes its reason first and then the general request to adjust the data.
  for (const Case& c : cases) {
    CKHZ_PinwallZhuang p;
    p.m_nMaoGanNum = c.n;
    p.m_ZhiCheng[0].m_fJianJu = c.first;
    p.m_ZhiCheng[1].m_fJianJu = c.rest;
    ClearMessageLog();
    EXPECT_EQ(p.IsDataValid(), 0);
    const std::vector<JsMessage> log = MessageLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].text, CString(c.text));
    EXPECT_EQ(log[1].text, CString("请检查并调整相应参数后重新计算!"));
  }
  CKHZ_PinwallZhuang none;
  // Anchors that are switched off by the count are not checked, and a pile without them is valid.
  none.m_nMaoGanNum = 0;
  EXPECT_EQ(none.IsDataValid(), 1);

  // A copy's calculator works on the copy's anchors, also after the source is gone.
  auto source = std::make_unique<CKHZ_PinwallZhuang>();
  source->m_MaoGan[0].m_GangJin = CGangJin_T(1, 36, 2);
  CKHZ_PinwallZhuang copy(*source);
  copy.m_MaoGan[0].m_fZiYouChang = 11;
  copy.m_MaoGan[0].m_fMaoGuChang = 5;
  // The source is destroyed before the copy calculates. A calculator still bound to the source's
  // anchors would now work on freed memory, so copying must bind it to the new pile.
  source.reset();
  ASSERT_EQ(copy.Cal_MaoGanKt(), 1);
  EXPECT_GT(copy.m_MaoGan[0].m_fKt, 0);
  CKHZ_PinwallZhuang assigned;
  assigned = copy;
  // The same must hold for assignment: a change in the assigned pile may not reach the one it came
  // from.
  assigned.m_MaoGan[0].m_fKt = -1;
  EXPECT_GT(copy.m_MaoGan[0].m_fKt, 0);

  // Design forces: the chosen case, or the largest of the three and never below 0.
  pile.m_nMaoGanGK = 1;
  pile.m_MaoGan[0].m_fNeiLi[1] = 80;
  pile.MaoGan_NeiLi();
  EXPECT_FLOAT_EQ(pile.m_MaoGan[0].m_fSheJiLi, 80);
  // With all three forces at -5 the largest is still negative, and the design force is held at 0.
  for (float& f : pile.m_MaoGan[2].m_fNeiLi) f = -5;
  pile.MaoGan_NeiLi2();
  EXPECT_FLOAT_EQ(pile.m_MaoGan[2].m_fSheJiLi, 0);
}

TEST(AntiSlidePileAnchors, TheDesignRunsOnThePileAndItsLayers) {
  CKHZ_PinwallZhuang pile;
  pile.m_nJieMian = 0;
  pile.m_fZhuangJing = 1.8f;
  // Different friction angles in the fill and the two layers, 30, 25 and 35, show which of them
  // the failure angle uses: 45 + 30 / 2 = 60.
  pile.m_nTuCengNum = 2;
  pile.m_fTuCengHou[0] = 3;
  pile.m_fFai[0] = 25;
  pile.m_fFai[1] = 35;
  pile.m_fTianTu_Fai = 30;
  pile.m_nPoXianNum = 0;
  ASSERT_EQ(pile.MaoGanSheJi(), 1);
  const pilex::CJP_MaoGanSheJi& c = pile.m_MaoGanSheJi;
  EXPECT_FLOAT_EQ(c.m_fGouJianKuan, 1.8f);  // a round pile's diameter
  // The three layers are the fill along the free part, 10 m thick, followed by the two embedded
  // ones. The calculator's layer index is thus one ahead of the pile's.
  EXPECT_EQ(c.m_TuCeng.m_nCengShu, 3);
  EXPECT_FLOAT_EQ(c.m_TuCeng.m_fCengHou[0], 10);
  // The failure plane from the pile foot at 10 m: the free part's friction alone.
  EXPECT_FLOAT_EQ(pile.m_MaoGanCS.m_fPoLieJiaoJiSuan, 45 + 30.0f / 2);
  float x[4], y[4];
  pile.GetQiangJiaoDian(x, y);
  EXPECT_FLOAT_EQ(x[0], -1.8f);
  EXPECT_FLOAT_EQ(pile.m_fZhiY, -16);
  // The design may leave no anchor with less than 5 m of anchorage.
  for (int i = 0; i < pile.m_nMaoGanNum; ++i) EXPECT_GE(pile.m_MaoGan[i].m_fMaoGuChang, 5.0f);
}

// The anchor dialog's redesign and failure angle work on the pile as its last design took it,
// and the pile's anchor operations answer 1: a refused design is told by the calculator.
TEST(AntiSlidePileAnchors, TheRedesignKeepsThePileTheLastDesignTook) {
  CKHZ_PinwallZhuang pile;
  pile.m_nPoXianNum = 0;
  pile.m_fTianTu_Fai = 30;
  ASSERT_EQ(pile.MaoGanSheJi(), 1);
  // A reference, so the checks below see what each later call has done to the calculator.
  const pilex::CJP_MaoGanSheJi& c = pile.m_MaoGanSheJi;
  ASSERT_FLOAT_EQ(c.m_fXuanBiGao, 10);
  // Three changes, of which the redesign may take only the case. Taking the length too would give
  // a cantilever of 20 - 6 = 14 instead of 10, and the new friction an angle of 55 instead of 60.
  pile.m_fL = 20, pile.m_fTianTu_Fai = 20, pile.m_nMaoGanGK = 1;
  EXPECT_EQ(pile.Cal_RepMaoGan(), 1);
  EXPECT_EQ(c.m_nHeZaiGK, 1) << "the case chosen in the dialog";
  EXPECT_FLOAT_EQ(c.m_fXuanBiGao, 10);
  EXPECT_FLOAT_EQ(c.m_TuCeng.m_fCengFai[0], 30);
  EXPECT_EQ(pile.Cal_Soil_PoLJ(), 1);
  EXPECT_FLOAT_EQ(pile.m_MaoGanCS.m_fPoLieJiaoJiSuan, 45 + 30.0f / 2);

  // A friction of 0 cannot be designed. The calls still answer 1, so a caller has to look at the
  // message log to learn of the refusal.
  pile.m_fMoZuLi_Shang = 0;
  ClearMessageLog();
  EXPECT_EQ(pile.MaoGanSheJi(), 1);
  EXPECT_FLOAT_EQ(c.m_fXuanBiGao, 14) << "a new design takes the pile anew";
  const std::vector<JsMessage> log = MessageLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().text, CString("横坡角以上填土的土摩阻力必须大于0 !"));
  ClearMessageLog();
  // The redesign now works on the pile the refused design took, friction 0 included, and must tell
  // the refusal again.
  EXPECT_EQ(pile.Cal_RepMaoGan(), 1);
  EXPECT_FALSE(MessageLog().empty());
}

}  // namespace
