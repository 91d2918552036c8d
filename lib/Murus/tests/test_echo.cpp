// Input echo of a fixture model of every wall type against its golden text; the
// echo stores in the model only the values it derives while it prints them. The rows of the
// component records and the lines that frame a book, each against the exact text an engineer reads.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "murus/prefab.h"
#include "murus/walls.h"
#include "wall_test_util.h"

using namespace wall_test;

namespace {
// A model that walks the echo's branches: seismic and submerged site, layered
// fill, loads on the slope, an added force and a foundation where the type has one.
void Dress(CDTQ_Wall& w) {
  // Of the values used in these tests, 1 is set where the water levels are checked, 2 where the
  // seismic lines are checked, and 3 where both groups must appear in one echo.
  w.m_nHuanJing = 3;
  w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_bFenCengTianTu = 1;
  w.m_nTuCengNum = 2;
  // Only the second layer is dressed. The first keeps its constructed values, because the echo is
  // expected to overwrite it with the single-fill values, and the golden test needs to see that
  // happen.
  w.m_TuCeng[1].m_fHou = 4;
  w.m_TuCeng[1].m_fFai = 28;
  // This must differ from the first layer's m_fC as constructed. The golden test asserts the
  // difference before it echoes, so changing this number to the layer's own value stops that test.
  w.m_fTianTu_C = 5;
  w.m_fQiangDingBiaoGao = 100;
  w.m_fShuiWei_Nei = 101;  // above the top: kept, with a warning
  w.m_fShuiWei_Wai = 95;
  w.m_PoXian[1].m_nTuZhuNum = 1;
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fP = 12;
  w.m_WaiLi[0].m_bBeiDong = 1;
  w.m_bZTWD = 1;
  // Target 1 is dressed here. Targets 2 and 3, which work from a given centre, print other lines
  // and have their own cases in CommonEchoByMethodTargetAndType.
  w.m_nZTWD_MuBiao = 1;
  // The settings below are per type because the derived echoes branch on them. The cast to
  // CDTQ_FuBi holds only while m_nType agrees with the class that was really constructed.
  switch (w.m_nType) {
    case 1: w.m_nJiChuLeiXing = 2; break;
    case 2: w.m_nJiChuLeiXing = 3; break;
    case 4: w.m_nTuYaLiFangFa = 2; break;
    // The spacing feeds the derived overhang. With a counterfort 0.4 m thick it gives 0.41 * (3.0
    // - 0.4) = 1.066, the value StoreDerived writes, so the two must be changed together.
    case 6: static_cast<CDTQ_FuBi&>(w).m_fFuLeiJianJu = 3.0f; break;
    case 8: w.m_nTuYaLiFenBu = 1, w.m_nWaiLiFenBuNum = 1; break;
    case 9: w.m_nTuYaLiFenBu = 1; break;
    case 10: w.m_nJiChuLeiXing = 2; break;
    case 12: w.m_nJiChuLeiXing = 1, w.m_bTuSun = 1; break;
    default: break;
  }
}

// Picks the echo by m_nType and calls it through the matching derived type, so the type's own
// Out_TiaoJian runs even if the base does not declare it virtual. A new wall type with its own
// echo needs a case here, or the default prints only the common part for it.
int Echo(CDTQ_Wall& w, FILE* fp) {
  switch (w.m_nType) {
    case 1: return static_cast<CDTQ_ZhongLi&>(w).Out_TiaoJian(fp);
    case 2: return static_cast<CDTQ_HengZhong&>(w).Out_TiaoJian(fp);
    case 3: return static_cast<CDTQ_JiaJinTu&>(w).Out_TiaoJian(fp);
    case 4: return static_cast<CDTQ_BanZhongLi&>(w).Out_TiaoJian(fp);
    case 5: return static_cast<CDTQ_XuanBi&>(w).Out_TiaoJian(fp);
    case 6: return static_cast<CDTQ_FuBi&>(w).Out_TiaoJian(fp);
    case 7: return static_cast<CDTQ_ZhuangBan&>(w).Out_TiaoJian(fp);
    case 8: return static_cast<CDTQ_MaoGan&>(w).Out_TiaoJian(fp);
    case 9: return static_cast<CDTQ_MaoDingBan&>(w).Out_TiaoJian(fp);
    case 10: return static_cast<CDTQ_YuYingLi&>(w).Out_TiaoJian(fp);
    case 12: return static_cast<CDTQ_XieHeBan&>(w).Out_TiaoJian(fp);
    default: return w.Out_TiaoJian(fp);  // the prefabricated walls echo the common part
  }
}

// Runs one echo into echo.txt in the given folder and returns the text as UTF-8, so that it can be
// compared with the literals in this file. The echo also changes the model passed in, and several
// tests read those stored values after the call.
std::string EchoText(CDTQ_Wall& w, WorkFolder& wf) {
  const std::string p = wf.File("echo.txt");
  FILE* fp = open_file(p.c_str(), "wt");
  EXPECT_NE(fp, nullptr);
  EXPECT_EQ(Echo(w, fp), 1);
  std::fclose(fp);
  // The stream came from open_file, so the counter is lowered by hand to go with the plain fclose.
  // Tests that open their stream with fopen leave JS_OpenFileNum alone.
  --JS_OpenFileNum;
  return enc::GbkToUtf8(suite_test::ReadFile(p));
}
}  // namespace

// What the echo of a dressed model stores: the layered fill's first layer takes the
// single-fill values, the counterfort overhang is 0.41 of the clear span between
// counterforts (3.0 - 0.4 m), and the prestressed-anchor wall on its stepped
// foundation has a level base.
void StoreDerived(CDTQ_Wall& w) {
  if (w.m_bFenCengTianTu) {
    // This repeats on the expected model what the echo should do to the real one. It has to run
    // after Dress, which sets both the layered-fill flag and m_fTianTu_C.
    w.m_TuCeng[0].m_fC = w.m_fTianTu_C, w.m_TuCeng[0].m_fFai = w.m_fTianTu_Fai;
    w.m_TuCeng[0].m_fGama = w.m_fTianTu_Gama, w.m_TuCeng[0].m_fGamaF = w.m_fTianTu_GamaF;
  }
  if (w.m_nType == 6) static_cast<CDTQ_FuBi&>(w).m_fXuanTiao = 1.066f;
  // Dress gives type 10 the foundation value 2, one of those for which the echo drops the slope
  // line and stores 0. With foundation 0 or 1 the entered slope would stay, and this line would be
  // wrong.
  if (w.m_nType == 10) static_cast<CDTQ_YuYingLi&>(w).m_fJiDiPoLv = 0;
}

class WallEcho : public ::testing::TestWithParam<WallKind> {};

// Two equal models are built and dressed. One gets the derived values by hand and is saved, the
// other is echoed and then saved, and the two data files must match byte for byte. A saved field
// that the echo changes without StoreDerived knowing of it therefore fails the test, as does a
// derived value that the echo no longer stores.
TEST_P(WallEcho, MatchesTheGoldenTextAndStoresOnlyWhatItDerives) {
  WorkFolder wf;
  auto w = GetParam().make(), expected = GetParam().make();
  Dress(*w);
  Dress(*expected);
  // If the two values were equal from the start, the file comparison would pass even when the echo
  // copied nothing into the first layer.
  ASSERT_NE(w->m_TuCeng[0].m_fC, w->m_fTianTu_C);  // the fixture's first layer differs until the echo
  StoreDerived(*expected);
  std::string want = wf.File("expected.dat"), after = wf.File("after.dat");
  ASSERT_EQ(expected->SaveData(P(want)), 1);
  const std::string text = EchoText(*w, wf);
  ASSERT_EQ(w->SaveData(P(after)), 1);
  EXPECT_EQ(suite_test::ReadFile(want), suite_test::ReadFile(after));
  // The file comparison only tells that something differs. This check names the overhang when that
  // is the value at fault.
  if (w->m_nType == 6) {
    EXPECT_NEAR(static_cast<CDTQ_FuBi&>(*w).m_fXuanTiao, 1.066f, 1e-6f);
  }

  const std::string golden = std::string(SUITE_TEST_DATA) + "echo_" + GetParam().name + ".txt";
  // With the variable set, the golden file is rewritten from the present echo and then compared
  // with itself, so such a run cannot fail on the text. Read the changes in the golden files
  // before keeping them.
  if (std::getenv("MURUS_WRITE_GOLDEN")) suite_test::WriteFile(golden, text);
  EXPECT_EQ(text, suite_test::ReadFile(golden)) << golden;
}

// The kind's name becomes the test name and also part of the golden file's name. Googletest wants
// such names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllWallTypes, WallEcho, ::testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EchoDetails, DerivedValuesAreStoredAsTheyArePrinted) {
  WorkFolder wf;
  CDTQ_FuBi f;
  // 3.0 m spacing less 0.4 m thickness leaves 2.6 m clear, and 0.41 of that is 1.066 m. The value
  // is checked twice, in the printed line and in the model after the echo.
  f.m_fFuLeiJianJu = 3.0f;
  f.m_fFuLeiHou = 0.4f;
  const std::string t = EchoText(f, wf);
  EXPECT_NE(t.find("扶壁两端墙面板悬挑长度: 1.066(m)"), std::string::npos);
  EXPECT_NEAR(f.m_fXuanTiao, 1.066f, 1e-6f);

  // The prestressed-anchor wall's base inclination (0.2 as entered) on each foundation.
  struct Case {
    int foundation;
    // Tells whether the slope line is expected in the text. The field after it is the slope the
    // model should hold once the echo has run: 0.2 where the line is printed, 0 where it is left
    // out.
    bool line;
    float after;
  };
  for (const Case c : {Case{0, true, 0.2f}, Case{1, true, 0.2f}, Case{2, false, 0}, Case{3, false, 0},
                       Case{4, false, 0}}) {
    CDTQ_YuYingLi y;
    y.m_nJiChuLeiXing = c.foundation;
    // The cases rest on the constructed slope being 0.2. Should that default change, the test
    // stops here instead of failing on the printed line.
    ASSERT_FLOAT_EQ(y.m_fJiDiPoLv, 0.2f);
    const std::string ty = EchoText(y, wf);
    EXPECT_EQ(ty.find("    墙底倾斜坡率: 0.200:1\n") != std::string::npos, c.line) << "foundation " << c.foundation;
    EXPECT_FLOAT_EQ(y.m_fJiDiPoLv, c.after) << "foundation " << c.foundation;
  }

  // Layered fill: no single-fill lines; the first row shows the single-fill values,
  // which then stand in the first layer.
  CDTQ_ZhongLi z;
  z.m_bFenCengTianTu = 1;
  z.m_fTianTu_Fai = 31, z.m_fTianTu_C = 7, z.m_fTianTu_Gama = 18.5f, z.m_fTianTu_GamaF = 9.5f;
  // Each value differs from its single-fill partner above, so a field that the echo forgets to
  // copy shows up in the checks below.
  z.m_TuCeng[0].m_fFai = 20, z.m_TuCeng[0].m_fC = 0, z.m_TuCeng[0].m_fGama = 17, z.m_TuCeng[0].m_fGamaF = 8;
  const std::string tz = EchoText(z, wf);
  EXPECT_NE(tz.find("     1    3.000   18.500     ---      31.000    7.000"), std::string::npos) << tz;
  EXPECT_EQ(tz.find("墙后填土内摩擦角"), std::string::npos);
  EXPECT_FLOAT_EQ(z.m_TuCeng[0].m_fFai, 31);
  EXPECT_FLOAT_EQ(z.m_TuCeng[0].m_fC, 7);
  EXPECT_FLOAT_EQ(z.m_TuCeng[0].m_fGama, 18.5f);
  // The buoyant weight is copied too, although the row above shows --- in its column. Printing and
  // storing are separate here: 9.5 reaches the layer without appearing in the text.
  EXPECT_FLOAT_EQ(z.m_TuCeng[0].m_fGamaF, 9.5f);

  // A strip spacing below 3 cm is shown as entered, then counted (and kept) as 3 cm.
  CDTQ_JiaJinTu j;
  // With the spacing counted as 0.03 m, a 2.0 m wall takes 2.0 / 0.03 = 66.7, so 66 whole strip
  // rows. At the entered 0.02 m there would be about 100, which is why row 66 must be found and
  // row 67 must not.
  j.m_fH = 2.0f;
  j.m_fJianJu_ShuZhi = 0.02f;
  const std::string tj = EchoText(j, wf);
  EXPECT_NE(tj.find("    筋带竖直方向间距: 0.020(m)\n"), std::string::npos);
  EXPECT_NE(tj.find("\n      66        0.200\n"), std::string::npos) << tj;
  EXPECT_EQ(tj.find("\n      67 "), std::string::npos);
  EXPECT_FLOAT_EQ(j.m_fJianJu_ShuZhi, 0.03f);
}

TEST(EchoDetails, WaterAboveTheTopIsNotedOnlyWhereTheStandardDoesNotTakeIt) {
  // The water-conservancy standard takes a level above the top as it is; the
  // others read such a level as entered, and the book says it is used so.
  const struct {
    int standard;
    bool noted;
  } kCases[] = {{BZ_TONGYONG, true}, {BZ_TIELU, true}, {BZ_GONGLU, true}, {BZ_SHUILI, false}};
  const std::string note = "    注意：水位标高高于墙顶标高，计算按交互的水位进行。";
  for (const auto& c : kCases) {
    WorkFolder wf;
    CDTQ_ZhongLi z;
    z.m_nBiaoZhun = c.standard;
    z.m_nHuanJing = 1;
    // The top stands at 100 and the inner water level at 120, so the level is 20 m above the wall
    // in each case. The level line itself is expected under all four standards, and only the note
    // depends on the standard.
    z.m_fQiangDingBiaoGao = 100;
    z.m_fShuiWei_Nei = 120;
    z.m_fShuiWei_Wai = 90;
    const std::string t = EchoText(z, wf);
    EXPECT_NE(t.find("    挡墙内侧常年水位标高: 120.000(m)"), std::string::npos) << c.standard;
    EXPECT_EQ(t.find(note) != std::string::npos, c.noted) << c.standard;
  }
}

TEST(EchoDetails, SeismicSiteWithoutIntensityAndAtRestRows) {
  WorkFolder wf;
  CDTQ_ZhongLi z;
  z.m_nHuanJing = 2;
  z.m_nLieDu = 0;
  z.m_nTuYaLiFangFa = 2;
  z.m_nTuCengNum = 2;
  // The first layer takes its coefficient as entered, 0.450, and shows --- for the angle. The
  // second keeps its constructed rule and angle, 1 - sin(35°) = 1 - 0.574 = 0.426, so one text
  // covers both kinds of row.
  z.m_TuCeng[0].m_nK0 = 2;
  z.m_TuCeng[0].m_fK0 = 0.45f;
  const std::string t = EchoText(z, wf);
  EXPECT_NE(t.find("地震烈度: 不考虑地震"), std::string::npos);
  EXPECT_EQ(t.find("水上地震角"), std::string::npos);
  EXPECT_NE(t.find("     1       ---         0.450       直接交互\n     2       35.000        0.426       K0 = 1 - sin(φ')"),
            std::string::npos)
      << t;

  // A model that holds no layer records shows no rows: the header runs into the closing line feed.
  z.m_nTuCengNum = 0;
  const std::string none = EchoText(z, wf);
  EXPECT_NE(none.find("  估算公式\n\n\n 坡线土柱:\n"), std::string::npos) << none;
}

// One index is past the end and the other is negative, so both bounds of the label lookup are
// tried. The label must still be printed with nothing after it, and the echo must run through to
// its end.
TEST(EchoDetails, OutOfRangeIndicesPrintNothing) {
  WorkFolder wf;
  CDTQ_ZhongLi z;
  z.m_nHuanJing = 9;
  z.m_nDiJiTuLeiXing = -4;
  const std::string t = EchoText(z, wf);
  EXPECT_NE(t.find("    场地环境: \n"), std::string::npos);
  EXPECT_NE(t.find("    地基土类型: \n"), std::string::npos);
}

TEST(EchoDetails, CombinationBlockClampsItsIndexAndSkipsOmittedItems) {
  WorkFolder wf;
  CDTQ_ZhongLi z;
  z.m_nBiaoZhun = BZ_GONGLU;
  // The two factors differ so that the text tells which record an index ended on: -3 goes to
  // record 0 and prints 0.900, and 25 goes to record 2 and prints 0.700.
  z.m_ZuHe[0].m_fZuHeXiShu = 0.9f;
  z.m_ZuHe[2].m_fZuHeXiShu = 0.7f;
  z.m_nWaiLiNum = 1;
  const std::string p = wf.File("zh.txt");
  FILE* fp = open_file(p.c_str(), "wt");
  z.OutLoadGroupTiaoJian(-3, fp);
  z.OutLoadGroupTiaoJian(25, fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  const std::string t = enc::GbkToUtf8(suite_test::ReadFile(p));
  EXPECT_NE(t.find("组合系数: 0.900"), std::string::npos);
  EXPECT_NE(t.find("组合系数: 0.700"), std::string::npos);
  // General site, gravity wall: items 2, 7, 8, 9 are left out; the added force follows as number 6.
  EXPECT_NE(t.find("    2. 墙顶上的有效永久荷载 分项系数 = 1.000 √"), std::string::npos) << t;
  // With items 2, 7, 8 and 9 gone, items 1, 3, 4, 5 and 6 are numbered 1 to 5 without gaps. That
  // is why the third item appears as number 2 and the first added force as number 6.
  EXPECT_NE(t.find("    6. 附加集中力1 分项系数 = 1.000 √"), std::string::npos) << t;
  EXPECT_EQ(t.find("填土重力"), std::string::npos);
}

TEST(EchoDetails, DesignCodeAndDateLines) {
  WorkFolder wf;
  CDTQ_XuanBi x;
  const std::string p = wf.File("gf.txt");
  FILE* fp = open_file(p.c_str(), "wt");
  int n = 0;
  x.m_nBiaoZhun = BZ_TIELU;
  x.OutGuiFan(fp, n);
  x.m_nBiaoZhun = BZ_GONGLU;
  x.OutGuiFan(fp, n);
  x.m_nBiaoZhun = BZ_JIANZHU;
  x.OutGuiFan(fp, n);
  x.Out_Date(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  const std::string t = enc::GbkToUtf8(suite_test::ReadFile(p));
  EXPECT_NE(t.find("\n钢筋混凝土配筋计算依据：《混凝土结构设计规范》(GB 50010-2010)\n"), std::string::npos);
  // The date follows the highway line directly, although OutGuiFan ran once more in between. This
  // shows that the call under BZ_JIANZHU wrote nothing, not even a line feed.
  EXPECT_NE(t.find("(JTG D62-2004)\n计算时间："), std::string::npos);
  EXPECT_NE(t.find(" 星期"), std::string::npos);
}

TEST(EchoDetails, InputDataEchoOfAnAntiSlideGravityWall) {
  WorkFolder wf;
  CDTQ_Base m;
  m.m_nType = DTQ_KHZ_ZHONGLI;
  m.m_nHuanJing = 3;
  m.m_nLieDu = 2;
  m.m_bFenCengTianTu = 1;
  const std::string p = wf.File("yssj.txt");
  FILE* fp = open_file(p.c_str(), "wt");
  EXPECT_EQ(m.Out_YUANSHUJU(fp), 1);
  std::fclose(fp);
  --JS_OpenFileNum;
  const std::string t = enc::GbkToUtf8(suite_test::ReadFile(p));
  EXPECT_NE(t.find("    墙后填土内摩擦角: 35.000(度)\n"), std::string::npos);  // even with layered fill
  // The positions are compared in a chain to fix the order of the lines. A label that is not found
  // gives npos, the largest size_t, so once buoyant is known to be found, a missing label before
  // it breaks one of the comparisons.
  const size_t friction = t.find("    地基土内摩擦角"), intensity = t.find("    地震烈度: 设计烈度7度"),
               eccentric = t.find("    抗震基底容许偏心距: B/5"), adjust = t.find("    墙身地震力调整系数"),
               buoyant = t.find("    墙后填土浮容重"), coefficient = t.find("    地基浮力系数");
  ASSERT_NE(buoyant, std::string::npos);
  EXPECT_LT(friction, intensity);
  EXPECT_LT(intensity, eccentric);
  EXPECT_LT(eccentric, adjust);
  EXPECT_LT(adjust, buoyant);
  EXPECT_LT(buoyant, coefficient);
  EXPECT_NE(t.find("\n 坡线与滑坡推力:\n"), std::string::npos);
}

// A report book is often a plain stream that several writers append to (the
// echo, the coloured lines, the results); every line must come out in the one
// stored encoding whatever stream the caller opened.
TEST(EchoDetails, EveryLineOfAPlainReportStreamIsGbk) {
  WorkFolder wf;
  const std::string p = wf.File("book.txt");
  // The stream is opened with fopen in binary mode and not with open_file, so no setting of the
  // stream can do the conversion. Each writer has to turn its text into GBK by itself.
  FILE* fp = std::fopen(p.c_str(), "wb");
  ASSERT_NE(fp, nullptr);
  CDTQ_ZhongLi z;
  z.m_nHuanJing = 2;
  z.m_nLieDu = 2;
  EXPECT_EQ(z.Out_TiaoJian(fp), 1);
  EXPECT_EQ(VarnothScript_Text(fp, "抗滑稳定验算不满足要求", 255, 1.0f), 1);
  int n = 0;
  z.m_nBiaoZhun = BZ_GONGLU;
  z.OutGuiFan(fp, n);
  z.Out_Date(fp);
  std::fclose(fp);

  const std::string raw = suite_test::ReadFile(p);
  ASSERT_FALSE(raw.empty());
  EXPECT_TRUE(enc::IsValidGbk(raw));
  // UTF-8 Chinese text (three-byte sequences) would show its own bytes in the file.
  EXPECT_EQ(raw.find("墙"), std::string::npos);
  EXPECT_EQ(raw.find("地震"), std::string::npos);
  size_t at = 0, lines = 0;
  while (at < raw.size()) {
    // The min lets a last line without a line feed end at the end of the text, and at then passes
    // the size and stops the loop. Cutting at the line feed cannot split a character, since the
    // second byte of a GBK pair is never below 0x40.
    const size_t end = std::min(raw.find('\n', at), raw.size());
    const std::string line = raw.substr(at, end - at);
    EXPECT_TRUE(enc::IsValidGbk(line)) << "line " << lines;
    at = end + 1, ++lines;
  }
  // The loop would also pass on a text of a line or two, so this makes sure that a real echo was
  // checked.
  EXPECT_GT(lines, 20u);
  const std::string text = enc::GbkToUtf8(raw);
  EXPECT_NE(text.find("抗滑稳定验算不满足要求"), std::string::npos);
  EXPECT_NE(text.find("地震烈度"), std::string::npos);
  EXPECT_NE(text.find("计算时间："), std::string::npos);
}

namespace {
// What one writer puts into a plain report stream, read back as UTF-8.
std::string Written(const std::function<void(FILE*)>& write) {
  WorkFolder wf;
  const std::string p = wf.File("part.txt");
  FILE* fp = std::fopen(p.c_str(), "wb");
  EXPECT_NE(fp, nullptr);
  // Googletest's ASSERT macros cannot be used in a function that returns a value. The failure is
  // recorded by the EXPECT above, and this return keeps the writer from being called with a null
  // stream.
  if (!fp) return {};
  write(fp);
  std::fclose(fp);
  return enc::GbkToUtf8(suite_test::ReadFile(p));
}

struct SlopeLoadCase {
  const char* name;
  // The standard and method decide which of the other selectors counts. Water conservancy with
  // method 1 reads kind (0 strip, 1 line, 2 full), railway reads railway, and highway reads
  // highway. The general case carries railway 3 and highway 9 and must show neither class.
  int standard, method, kind, railway, highway;
  const char* line;  // the load's line after the segment row
};

// One load 1.5 m along the segment, 2 m wide, a 0.8 m soil column, 40 kN/m or 20 kPa.
const SlopeLoadCase kSlopeLoads[] = {
    {"General", BZ_TONGYONG, 0, 1, 3, 9, "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m)\n"},
    {"WaterRankineStrip", BZ_SHUILI, 1, 0, 0, 0, "           第1个: 局部均载,距离1.500(m),宽度2.000(m),荷载值20.000(kPa)\n"},
    {"WaterRankineLine", BZ_SHUILI, 1, 1, 0, 0, "           第1个: 集中荷载,距离1.500(m),宽度2.000(m),荷载值40.000(kN/m)\n"},
    {"WaterRankineFull", BZ_SHUILI, 1, 2, 0, 0, "           第1个: 满布均载,距离1.500(m),宽度2.000(m),荷载值20.000(kPa)\n"},
    {"WaterCoulombIsASoilColumn", BZ_SHUILI, 0, 1, 0, 0, "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m)\n"},
    {"RailwayUserInput", BZ_TIELU, 0, 0, 20, 0, "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m)(用户输入)\n"},
    {"RailwayClass", BZ_TIELU, 0, 0, 3, 0, "           第1个: 距离1.500(m) 2级中型,渗水土,砼枕\n"},
    {"HighwayUserDesignLoad", BZ_GONGLU, 0, 0, 0, 12,
     "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m)(用户输入的计算荷载)\n"},
    {"HighwayUserCheckLoad", BZ_GONGLU, 0, 0, 0, 13,
     "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m)(用户输入的验算荷载)\n"},
    {"HighwayVehicleByHeight", BZ_GONGLU, 0, 0, 0, 14,
     "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m) 2004路基规范挡土墙车辆荷载\n"},
    {"HighwayCrowd", BZ_GONGLU, 0, 0, 0, 15,
     "           第1个: 距离1.500(m),宽度2.000(m),高度0.800(m) 2004路基规范挡土墙人群荷载\n"},
    {"HighwayClassOnlyPlaced", BZ_GONGLU, 0, 0, 0, 9, "           第1个: 定位距离1.500(m) 公路-II级\n"},
};
}  // namespace

class SlopeLoadEcho : public ::testing::TestWithParam<SlopeLoadCase> {};

TEST_P(SlopeLoadEcho, RowThenOneLineByStandardMethodAndClass) {
  const SlopeLoadCase& c = GetParam();
  CPoMianXianDuan s;
  s.m_fDx = 6, s.m_fDy = 1.5f, s.m_nTuZhuNum = 1;
  CHuanSuanTuZhu& l = s.m_TuZhu[0];
  // The same load is used in all cases, with distinct numbers for height, line load and pressure,
  // so the printed figure tells which field was read: 0.800 is m_fH0, 40.000 is m_fP and 20.000 is
  // m_fQ.
  l.m_fJuLi = 1.5f, l.m_fB0 = 2, l.m_fH0 = 0.8f, l.m_fP = 40, l.m_fQ = 20;
  l.m_nLeiXing = c.kind, l.m_nTieLu = c.railway, l.m_nGongLu = c.highway;
  std::string t = Written([&](FILE* fp) { EXPECT_EQ(s.Out_TiaoJian(fp, 3, c.standard, c.method), 1); });
  EXPECT_EQ(t, std::string("       3           6.000           1.500            1\n") + c.line);
  // The input-data form prints the bare segment row. Neither the load count nor the load's own
  // line may appear, although the segment still holds one load.
  t = Written([&](FILE* fp) { EXPECT_EQ(s.Out_YUANSHUJU(fp, 3), 1); });
  EXPECT_EQ(t, "       3           6.000           1.500\n");
}

INSTANTIATE_TEST_SUITE_P(Standards, SlopeLoadEcho, ::testing::ValuesIn(kSlopeLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RecordEcho, LayerRowsShowTheBuoyantColumnOnlyWhenSubmerged) {
  CDTQ_TuCeng l;
  l.m_fHou = 3, l.m_fGama = 19, l.m_fGamaF = 9, l.m_fFai = 30, l.m_fC = 5, l.m_fFrb = 120, l.m_fTiaoZheng = 1;
  const struct {
    // The two flags act differently on the row. Without submerged the buoyant column stays and
    // shows ---, while without bond the 120.000 column is left out altogether and the last value
    // moves up.
    int submerged, bond;
    const char* row;
  } cases[] = {
      {1, 1, "        2    3.000   19.000    9.000   30.000    5.000  120.000    1.000\n"},
      {1, 0, "        2    3.000   19.000    9.000   30.000    5.000    1.000\n"},
      {0, 1, "        2    3.000   19.000     ---      30.000    5.000  120.000    1.000\n"},
      {0, 0, "        2    3.000   19.000     ---      30.000    5.000    1.000\n"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Written([&](FILE* fp) { EXPECT_EQ(l.Out_TiaoJian(fp, 2, c.submerged, c.bond), 1); }), c.row)
        << c.submerged << c.bond;
}

TEST(RecordEcho, AddedForcesMarkPassivePressureAndStepsWithoutAnchorsKeepTheirHeading) {
  CDTQ_WaiLi f;
  f.m_fX = 0.5f, f.m_fY = -1.2f, f.m_fP = 12, f.m_fJiao = 15;
  f.m_bBeiDong = 1;
  EXPECT_EQ(Written([&](FILE* fp) { f.Out_TiaoJian(fp, 1); }), "        1    0.500   -1.200   12.000   15.000        √\n");
  f.m_bBeiDong = 0;
  // The mark for a force that is not passive is the Bopomofo letter ㄨ, not a multiplication sign.
  // The two look alike but are different characters, so retyping it would break the comparison.
  EXPECT_EQ(Written([&](FILE* fp) { f.Out_TiaoJian(fp, 1); }), "        1    0.500   -1.200   12.000   15.000        ㄨ\n");

  CDTQJc_TaiJie steps;
  steps.m_nJieShu = 1, steps.m_nMaoGanNum = 0;
  const std::string t = Written([&](FILE* fp) { EXPECT_EQ(steps.Out_TiaoJian(fp), 1); });
  // rfind with position 0 looks at the start alone, so this requires the text to begin with the
  // heading.
  EXPECT_EQ(t.rfind("\n 基础类型: 台阶式基础\n", 0), 0u) << t;
  EXPECT_NE(t.find("    锚杆数: 0\n    锚杆    距基顶距离(m)    入射角(度)\t   锚固长度(m)    水平间距(m)\n    锚孔直径: "),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("    台阶号    高度(m)    宽度(m)\n      1  "), std::string::npos) << t;
}

namespace {
// A report document that keeps the texts it is given.
struct KeptDocument : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[1000];
    // vsnprintf cuts at the buffer's size, so a single text longer than 999 bytes would be kept
    // only in part. The lines checked here are far shorter.
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

// Puts the clock at noon of a local day and gives it back afterwards.
struct FixedNoon {
  explicit FixedNoon(int day) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so this is January 2026. With tm_isdst at -1,
    // mktime works out daylight saving itself, and the printed hour is 12 in whatever time zone
    // the test runs.
    t.tm_year = 2026 - 1900, t.tm_mon = 0, t.tm_mday = day, t.tm_hour = 12, t.tm_isdst = -1;
    mfc::SetNowForTesting(std::mktime(&t));
  }
  ~FixedNoon() { mfc::SetNowForTesting(0); }
};
}  // namespace

TEST(BookFrame, CalculationTimeNamesTheWeekdayFromSunday) {
  // 4 January 2026 is a Sunday.
  const char* const names[7] = {"日", "一", "二", "三", "四", "五", "六"};
  CDTQ_ZhongLi z;
  for (int d = 0; d < 7; ++d) {
    // The clock stays fixed until the end of the loop body, so the stream and the document get the
    // same time. For d = 2 the date is 2026-01-06, a Tuesday, and the line ends in 星期二.
    FixedNoon noon(4 + d);
    char date[16];
    std::snprintf(date, sizeof date, "2026-01-%02d", 4 + d);
    const std::string line = std::string("计算时间：") + date + " 12:00:00 星期" + names[d] + "\n";
    EXPECT_EQ(Written([&](FILE* fp) { EXPECT_EQ(z.Out_Date(fp), 1); }), line);
    KeptDocument doc;
    EXPECT_EQ(z.Out_Date(&doc), 1);
    EXPECT_EQ(doc.text, line);
  }
  // Without a target both forms still report success. The casts are needed because a bare nullptr
  // fits both overloads.
  EXPECT_EQ(z.Out_Date(static_cast<FILE*>(nullptr)), 1);
  EXPECT_EQ(z.Out_Date(static_cast<CRTF*>(nullptr)), 1);
}

TEST(BookFrame, DesignCodeLineByStandardInBothForms) {
  const char* const concrete = "\n钢筋混凝土配筋计算依据：《混凝土结构设计规范》(GB 50010-2010)\n";
  const struct {
    int standard;
    const char* line;
  } cases[] = {
      {0, concrete},
      {1, concrete},
      {2, "\n钢筋混凝土配筋计算依据：《公路钢筋混凝土与预应力混凝土桥涵设计规范》(JTG D62-2004)\n"},
      {3, concrete},
      {4, ""},
  };
  CDTQ_XuanBi x;
  for (const auto& c : cases) {
    x.m_nBiaoZhun = c.standard;
    // Set anew for each case to a value that no code list would give by chance, so a count changed
    // by either form shows at the end of the loop.
    int n = 7;
    EXPECT_EQ(Written([&](FILE* fp) { EXPECT_EQ(x.OutGuiFan(fp, n), 1); }), c.line) << c.standard;
    KeptDocument doc;
    EXPECT_EQ(x.OutGuiFan(&doc, n), 1);
    EXPECT_EQ(doc.text, c.line) << c.standard;
    EXPECT_EQ(n, 7);  // the wall model keeps no numbered list of codes
  }
}

// The type echoes' own edge cases: which lines a setting brings or keeps out, and where
// the reinforced-earth wall's lines stand against the common echo.
TEST(EchoDetails, TypeEchoEdgeCases) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CDTQ_Wall>()> make;
    // Many of these strings run over several lines, so they also fix the order of neighbouring
    // lines and that nothing stands between them. A line added to an echo can therefore fail a
    // case that does not name it.
    std::vector<const char*> has, hasNot;
  };
  const std::vector<Case> cases = {
      {"gravity, second step only",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         // The first step has no size, so the echo counts one step but keeps the second one's own
         // labels b2 and h2 instead of renumbering it.
         w->m_bTaiJie = 1, w->m_fB1 = w->m_fH1 = 0, w->m_fB2 = w->m_fH2 = 0.5f;
         return w;
       },
       {"    采用1个扩展墙址台阶:\n    墙趾台阶b2: 0.500(m)\n    墙趾台阶h2: 0.500(m)\n"},
       {"墙趾台阶b1", "采用2个"}},
      {"gravity, key designed",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         w->m_bTuSun = 1, w->m_nTuSunSheJi = 1;
         return w;
       },
       {"    设防滑凸榫:\n    防滑凸榫被动土压力修正系数: ", "    防滑凸榫容许剪应力: "},
       {"防滑凸榫尺寸"}},
      {"balance-weight, key designed",
       [] {
         auto w = std::make_unique<CDTQ_HengZhong>();
         // These are the settings of the gravity case above with the opposite result: this wall
         // prints the key's sizes even when the key is designed, while the gravity wall leaves
         // them out.
         w->m_bTuSun = 1, w->m_nTuSunSheJi = 1;
         return w;
       },
       {"    设防滑凸榫:\n    防滑凸榫尺寸BT1: ", "    防滑凸榫尺寸HT: "},
       {}},
      {"cantilever, base all but level",
       [] {
         auto w = std::make_unique<CDTQ_XuanBi>();
         // A slope this small counts as level, so its line is dropped. At three decimals it would
         // otherwise read 0.000:1. The next case, at 0.1, shows the line.
         w->m_fJiDiPoLv = 0.000005f;
         return w;
       },
       {"    墙踵端部高DH2: "},
       {"墙底倾斜坡率"}},
      {"cantilever, inclined base",
       [] {
         auto w = std::make_unique<CDTQ_XuanBi>();
         w->m_fJiDiPoLv = 0.1f;
         return w;
       },
       {"    墙底倾斜坡率:  0.100:1\n    加腋类型:"},
       {}},
      {"pile-plate, grade index 0",
       [] {
         auto w = std::make_unique<CDTQ_ZhuangBan>();
         // The grade tables of the two walls start at different indices: HPB300 is index 0 for the
         // pile-plate wall and index 1 for the anchored wall in the next case.
         w->m_nZongJin_Zhuang = 0;
         return w;
       },
       {"    桩纵筋级别: HPB300\n"},
       {}},
      {"anchored, grade index 1",
       [] {
         auto w = std::make_unique<CDTQ_MaoGan>();
         w->m_nZongJin_LiZhu = 1;
         return w;
       },
       {"    立柱纵筋级别: HPB300\n"},
       {}},
      {"highway anchored, layered fill",
       [] {
         auto w = std::make_unique<CDTQ_MaoGan>();
         w->m_nBiaoZhun = BZ_GONGLU, w->m_bFenCengTianTu = 1;
         return w;
       },
       {"    墙后第一层填土与注浆体间粘结强度设计值frb: "},
       {"    墙后填土与注浆体间粘结强度设计值frb: "}},
      {"reinforced earth, general",
       [] { return std::make_unique<CDTQ_JiaJinTu>(); },
       {"    土与筋带之间的摩擦系数: 0.400\n    场地环境: "},
       {"筋带材料抗拉性能的分项系数"}},
      {"reinforced earth, highway",
       [] {
         auto w = std::make_unique<CDTQ_JiaJinTu>();
         w->m_nBiaoZhun = BZ_GONGLU;
         return w;
       },
       {"    筋带材料抗拉性能的分项系数: 1.250\n    \n    场地环境: "},
       {}},
  };
  WorkFolder wf;
  for (const Case& c : cases) {
    auto w = c.make();
    const std::string t = EchoText(*w, wf);
    for (const char* s : c.has) EXPECT_NE(t.find(s), std::string::npos) << c.name << ": " << s << "\n" << t;
    for (const char* s : c.hasNot) EXPECT_EQ(t.find(s), std::string::npos) << c.name << ": " << s;
    if (w->m_nType == 3) {
      // The internal-stability lines close the echo, after the whole common part.
      const size_t common = t.find("    墙顶标高: "), internal = t.find("    内部稳定分析采用方法: ");
      ASSERT_NE(internal, std::string::npos) << c.name;
      EXPECT_LT(common, internal) << c.name;
      // Compares the tail of the text, so nothing may be printed after the internal-stability
      // lines. The subtraction counts bytes, which suits UTF-8 on both sides.
      EXPECT_EQ(t.substr(t.size() - std::string("当作下滑力对待\n").size()), "当作下滑力对待\n") << c.name;
    }
  }
}

// The seismic lines of the common echo and the seismic paragraph under each standard: which
// code table gives the importance and combined factors, and which lines a standard adds.
TEST(EchoDetails, SeismicLinesByStandard) {
  struct Case {
    int standard;
    const char* has;
    std::vector<const char*> hasNot;
  };
  const Case cases[] = {
      {BZ_TONGYONG,
       "\t水平地震系数: 0.20\n\t重要性修正系数: 1.10\n\t综合影响系数: 0.30\n\t水平地震作用沿竖向分布形式: 倒梯形\n"
       "\t倒梯形分布图上部系数a: 2.00\n\t倒梯形分布图下部系数b: 1.00\n    抗震基底容许偏心距:B/5\n    地震力调整系数: 1.000\n",
       {"铁路等级", "公路等级", "抗震地基容许承载力提高系数", "修正后地基土容许承载力"}},
      {BZ_TIELU,
       "\t重要性修正系数: 1.10\n\t综合影响系数: 0.20\n\t水平地震作用沿竖向分布形式: 倒梯形\n\t倒梯形分布图上部系数a: 2.00\n"
       "\t倒梯形分布图下部系数b: 1.00\n    抗震基底容许偏心距:B/5\n    抗震地基容许承载力提高系数: 1.250\n    铁路等级: 2级铁路\n",
       {"地震力调整系数", "公路等级", "修正后地基承载力特征值"}},
      {BZ_GONGLU,
       "\t重要性修正系数: 1.30\n\t综合影响系数: 0.30\n    抗震基底容许偏心距:B/5\n    公路等级及工程类别: 1级公路一般工程\n",
       {"分布形式", "地震力调整系数", "铁路等级", "抗震地基容许承载力提高系数"}},
      {BZ_SHUILI, "\t综合影响系数: 0.30\n\t水平地震作用沿竖向分布形式: 倒梯形\n", {"铁路等级", "公路等级"}},
  };
  WorkFolder wf;
  for (const Case& c : cases) {
    CDTQ_ZhongLi z;
    z.m_nBiaoZhun = c.standard, z.m_nHuanJing = 2, z.m_nLieDu = 3;
    // The three grades are set in every case, so the text shows which one a standard reads.
    // Railway index 1 prints as 2级铁路 and highway index 3 as 1级公路一般工程, and the other standards must
    // print neither.
    z.m_nDiJiTuLeiXing = 2, z.m_nGongLuDengJi = 3, z.m_nTieLuDengJi = 1;
    // The stored factors 1.1 and 0.3 are not always the ones printed. Railway shows a combined
    // factor of 0.20 and highway an importance factor of 1.30, while the general standard shows
    // both as stored.
    z.m_DiZhen.m_fZhongYao = 1.1f, z.m_DiZhen.m_fCz = 0.3f, z.m_DiZhen.m_nFenBu = 1;
    const std::string t = EchoText(z, wf);
    EXPECT_NE(t.find("    地震烈度: 设计烈度8度\n\t水上地震角: "), std::string::npos) << c.standard << "\n" << t;
    EXPECT_NE(t.find(c.has), std::string::npos) << c.standard << "\n" << t;
    for (const char* s : c.hasNot) EXPECT_EQ(t.find(s), std::string::npos) << c.standard << ": " << s;
  }
}

// Branches of the common echo that the fixtures above do not take: the second at-rest rule,
// the railway surcharge treatment, the slope-load header, the two given-centre targets and
// the relief shelf's lower-wall distribution.
TEST(EchoDetails, CommonEchoByMethodTargetAndType) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CDTQ_Wall>()> make;
    std::vector<const char*> has, hasNot;
  };
  const std::vector<Case> cases = {
      {"at rest, reduced rule",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         w->m_nTuYaLiFangFa = 2, w->m_nTuCengNum = 1;
         // The effective angle of 30 degrees gives 0.95 - sin(30°) = 0.450. The other rule would
         // give 0.500, so the number as well as the formula text shows which rule was used.
         w->m_TuCeng[0].m_nK0 = 1, w->m_TuCeng[0].m_fFaiYouXiao = 30;
         return w;
       },
       {"     1       30.000        0.450       K0 = 0.95 - sin(φ')\n\n\n 坡线土柱:\n"},
       {"K0 = 1 - sin"}},
      {"railway cantilever, Coulomb",
       [] {
         auto w = std::make_unique<CDTQ_XuanBi>();
         w->m_nBiaoZhun = BZ_TIELU, w->m_nTuYaLiFangFa = 0, w->m_nChaoZaiFangFa = 1;
         return w;
       },
       {"    超载处理方法: 弹性理论法\n"},
       {}},
      {"railway gravity, Coulomb",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         // The same settings as the cantilever before it, so the wall type alone decides that the
         // surcharge line is left out.
         w->m_nBiaoZhun = BZ_TIELU, w->m_nTuYaLiFangFa = 0, w->m_nChaoZaiFangFa = 1;
         return w;
       },
       {},
       {"超载处理方法"}},
      {"water conservancy, Rankine, slope loads",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         // This pairing renames the last column to a count of loads, in line with the load rows
         // checked in SlopeLoadEcho. The next case keeps method 1 but the general standard, and
         // the column stays a count of soil columns.
         w->m_nBiaoZhun = BZ_SHUILI, w->m_nTuYaLiFangFa = 1, w->m_bDuoPoJuBu = 1;
         return w;
       },
       {"    主动土压力增大系数: ", "    折线序号    水平投影长(m)    竖向投影长(m)    坡线荷载数\n"},
       {"换算土柱数"}},
      {"general, Rankine",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         w->m_nTuYaLiFangFa = 1, w->m_bDuoPoJuBu = 1;
         return w;
       },
       {"    竖向投影长(m)    换算土柱数\n"},
       {"坡线荷载数"}},
      {"given centre and radius",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         // With the radius given there is nothing to search, so no step or range lines may appear.
         // Target 3 below turns this round: it prints the step and the range 5 to 15, and no fixed
         // radius.
         w->m_bZTWD = 1, w->m_nZTWD_MuBiao = 2, w->m_fYuanXinX = 1, w->m_fYuanXinY = 2, w->m_fBanJing = 10;
         return w;
       },
       {"    稳定计算目标: 给定圆心,半径计算安全系数\n    圆心X坐标: 1.000(m)\n    圆心Y坐标: 2.000(m)\n"
        "    半径: 10.000(m)\n    筋带对稳定的作用: "},
       {"搜索时的", "搜索范围"}},
      {"given centre, radius searched",
       [] {
         auto w = std::make_unique<CDTQ_ZhongLi>();
         w->m_bZTWD = 1, w->m_nZTWD_MuBiao = 3, w->m_fYuanXinX = 1, w->m_fYuanXinY = 2;
         w->m_fBanJingBuChang = 1, w->m_fRMin = 5, w->m_fRMax = 15;
         return w;
       },
       {"    稳定计算目标: 给定圆心计算安全系数\n    圆心X坐标: 1.000(m)\n    圆心Y坐标: 2.000(m)\n"
        "    搜索时的半径步长: 1.000\n    搜索范围最小半径为: 5.000\n    搜索范围最大半径为: 15.000\n"
        "    筋带对稳定的作用: "},
       {"    半径: ", "圆心步长"}},
      {"relief shelf, rectangular lower wall",
       [] {
         auto w = std::make_unique<CDTQ_XieHeBan>();
         // The rectangular form needs no segment ratio, so that line has to be absent while the
         // distribution line follows directly on the method line.
         w->m_nTuYaLiFangFa = 0, w->m_nTuYaLiFenBu = 1;
         return w;
       },
       {"    土压力计算方法: 库仑\n    下墙土压力分布形式: 矩形分布\n"},
       {"土压力分段比例"}},
  };
  WorkFolder wf;
  for (const Case& c : cases) {
    auto w = c.make();
    const std::string t = EchoText(*w, wf);
    for (const char* s : c.has) EXPECT_NE(t.find(s), std::string::npos) << c.name << ": " << s << "\n" << t;
    for (const char* s : c.hasNot) EXPECT_EQ(t.find(s), std::string::npos) << c.name << ": " << s;
  }
}
