// Default walls of the seven types calculated from
// the item's names to the RTF book, one earth-pressure drawing per combination
// and, for the counterfort wall, the ".RES" record read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_maogan.h"
#include "murus/jisuan_xieheban.h"
#include "murus/jisuan_xuanbi.h"
#include "murus/jisuan_yuyingli.h"
#include "murus/jisuan_zhongli.h"
#include "murus/jisuan_zhuangban.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "murus/pjres.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "mfc/msgbox.h"
#include "suite/dxf_audit.h"
#include "wall_test_util.h"

namespace {

// Runs of 64 or more lower-case hex digits (an embedded picture's bytes)
// shown as one mark. A hand loop: the library's regex recurses per character
// and overflows the stack on a picture of some size.
std::string WithoutPictureBytes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || (text[j] >= 'a' && text[j] <= 'f'))) ++j;
    if (j - i >= 64) {
      out += "<picture>";
      i = j;
    } else if (j > i) {
      out.append(text, i, j - i);
      i = j;
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string ReadAll(const std::string& path) {
  std::string s;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return s;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

template <class W>
W Named(W w, const char* stem) {
  // Two train lines under the railway rules: four combinations, four drawings.
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_bZTWD = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 1.5f + 5 * i, t.m_fB0 = 3.5f, t.m_fH0 = 1.0f;
  }
  w.m_strTitle = "默认墙";
  w.SetFileName(stem);
  return w;
}

// The same item built on the heap, for tests that hold many items at once.
template <class W>
std::shared_ptr<W> NamedOnHeap(const char* stem) {
  return std::make_shared<W>(Named(W(), stem));
}

// One calculation of each of the seven wall types.
struct SevenWalls {
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_JiaJinTu jjt;
  CDTQ_JiSuan_MaoGan mg;
  CDTQ_JiSuan_MaoDingBan mdb;
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_XieHeBan xhb;
};

struct Case {
  const char* stem;
  const char* tag;
  std::function<int()> run;
};
}  // namespace

TEST(WallBooks, EveryTypeWritesItsBookAndOneDrawingPerCombination) {
  wall_test::WorkFolder work;
  SevenWalls calcs;
  auto& [bzl, fb, jjt, mg, mdb, hz, xhb] = calcs;
  auto mgWall = Named(CDTQ_MaoGan(), "mg");
  auto mdbWall = Named(CDTQ_MaoDingBan(), "mdb");
  mdbWall.m_fTianTu_Fai = 35;
  const std::vector<Case> cases = {
      {"bzl", "_BZL", [&] { return wall_test::Calculate(bzl, Named(CDTQ_BanZhongLi(), "bzl")); }},
      {"fb", "_FB", [&] { return wall_test::Calculate(fb, Named(CDTQ_FuBi(), "fb")); }},
      {"jjt", "_JJT", [&] { return wall_test::Calculate(jjt, Named(CDTQ_JiaJinTu(), "jjt")); }},
      {"mg", "_MG", [&] { return wall_test::Calculate(mg, mgWall); }},
      {"mdb", "_MDB", [&] { return wall_test::Calculate(mdb, mdbWall); }},
      {"hz", "_HZ", [&] { return wall_test::Calculate(hz, Named(CDTQ_HengZhong(), "hz")); }},
      {"xhb", "_XHB", [&] { return wall_test::Calculate(xhb, Named(CDTQ_XieHeBan(), "xhb")); }},
  };
  std::string rtfs;
  for (const Case& c : cases) {
    ASSERT_EQ(c.run(), 1) << c.stem;
    const std::string rtf = work.File(std::string(c.stem) + c.tag + ".RTF");
    const std::string text = ReadAll(rtf);
    EXPECT_EQ(text.rfind("{\\rtf", 0), 0u) << c.stem;
    rtfs += " '" + rtf + "'";
    const bool column = std::string(c.tag) == "_MG" || std::string(c.tag) == "_MDB";
    auto dxf = [&](int k) {
      return work.File(std::string(c.stem) + c.tag + (column ? "_JG" : "_TYL") + std::to_string(k) + ".DXF");
    };
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Exists(dxf(k))) << dxf(k);
    EXPECT_FALSE(Exists(dxf(5))) << c.stem;
    // The reinforced body is always checked by slip circles, each combination in a drawing of its own.
    if (std::string(c.tag) == "_JJT") {
      for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Exists(work.File("jjt_JJT_WD" + std::to_string(k) + ".DXF"))) << k;
    }
  }
  // The drawings pass the audit of an independent DXF reader.
  const std::string script = work.File("audit.py");
  {
    FILE* f = std::fopen(script.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "import sys, glob, ezdxf\n"
        "bad = 0\n"
        "files = glob.glob(sys.argv[1] + '*.DXF')\n"
        "for p in files:\n"
        "    doc = ezdxf.readfile(p)\n"
        "    a = doc.audit()\n"
        "    bad += len(a.errors)\n"
        "print('FILES %d ERRORS %d' % (len(files), bad))\n",
        f);
    std::fclose(f);
  }
  std::string out;
  if (FILE* p = popen((std::string(SUITE_SYSTEM_PYTHON) + " '" + script + "' '" + work.Folder() + "' 2>&1").c_str(), "r")) {
    char buf[1024];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  if (out.find("No module named") == std::string::npos) {
    EXPECT_NE(out.find("FILES 32 ERRORS 0"), std::string::npos) << out;
  }
  // And the books open in an office suite.
  const char* soffice = "/usr/bin/soffice";
  if (access(soffice, X_OK) != 0) GTEST_SKIP() << "LibreOffice is not installed";
  const std::string profile = "/tmp/murus-lo-" + std::to_string(getpid());
  std::system((std::string(soffice) + " --headless -env:UserInstallation=file://" + profile +
               " --convert-to txt:Text --outdir '" + work.Folder() + "lo'" + rtfs + " >/dev/null 2>&1")
                  .c_str());
  std::system(("rm -rf " + profile).c_str());
  for (const Case& c : cases) {
    const std::string text = ReadAll(work.Folder() + "lo/" + c.stem + c.tag + ".txt");
    EXPECT_NE(text.find("执行标准：铁路"), std::string::npos) << c.stem;
    EXPECT_NE(text.find("第 1 种情况"), std::string::npos) << c.stem;
  }
}

TEST(WallBooks, CounterfortBarsRoundTripThroughTheResultFile) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_FuBi fb;
  ASSERT_EQ(wall_test::Calculate(fb, Named(CDTQ_FuBi(), "ribbed")), 1) << fb.m_strError.GetString();
  FILE* f = std::fopen(work.File("ribbed.RES").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  CDTQ_PJRes_FuBi back;
  ASSERT_EQ(back.Load_Data(f), 1);
  std::fclose(f);
  const CDTQ_PJRes_FuBi& r = fb.m_PJRes;
  EXPECT_EQ(back.m_nPJ_BiaoZhun, BZ_TIELU);
  EXPECT_EQ(back.m_nPJ_HNT, 30);
  EXPECT_EQ(back.m_nLeiBanNum, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(back.m_fZhi[i], r.m_fZhi[i], 1e-3);
    EXPECT_NEAR(back.m_fMianBanShuZhi[i], r.m_fMianBanShuZhi[i], 1e-3);
    EXPECT_NEAR(back.m_fLei_H[i], r.m_fLei_H[i], 1e-3);
    EXPECT_NEAR(back.m_fLei_As1[i], r.m_fLei_As1[i], 1e-2);
  }
  EXPECT_GT(r.m_fZhi[2] + r.m_fZhi[3], 0);
  EXPECT_NEAR(r.m_fLei_H[3], 0.4 + 2.5, 1e-4);  // the deepest rib section reaches the heel end
}

TEST(WallBooks, AnItemNameWithSeparatorsWritesNothing) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, Named(CDTQ_BanZhongLi(), "../escape")), 1);
  EXPECT_FALSE(Exists(work.Folder() + "../escape_BZL.RTF"));
  EXPECT_FALSE(Exists(work.Folder() + "../escape_BZL_TYL1.DXF"));
}

// The Rankine figure names the thrust the combination takes: a highway combination that leaves the
// earth pressure out shows none, though the pressure diagram beside it is drawn all the same.
template <class W, class J>
void RankineFigureNamesTheThrustTheCombinationTakes(const char* what) {
  SCOPED_TRACE(what);
  for (const int takes : {1, 0}) {
    SCOPED_TRACE(takes);
    wall_test::WorkFolder work;
    W w = Named(W(), "rk");
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1, w.m_PoXian[0].m_nTuZhuNum = 0;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
    z.m_bCanYu[4] = takes, z.m_fZuHeXiShu = 1;
    J j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    const float engine = j.m_TuYaLi_LangKen.m_fEa;
    ASSERT_GT(engine, 10);
    CBase_SGT c;
    ASSERT_EQ(c.Read_FileDxf_To_Mem(work.File(w.m_strResultDxf[1].GetString()).c_str()), 1);
    const std::string shown = CStringFormat("%.3fkN", takes ? engine : 0.0f).GetString();
    EXPECT_NE(c.FindText(shown.c_str()), nullptr) << shown;
    if (!takes) {
      EXPECT_EQ(c.FindText(CStringFormat("%.3fkN", engine).GetString()), nullptr);
    }
  }
}

TEST(WallBooks, RankineFigureNamesTheThrustTheCombinationTakes) {
  RankineFigureNamesTheThrustTheCombinationTakes<CDTQ_BanZhongLi, CDTQ_JiSuan_BanZhongLi>("semi-gravity");
  RankineFigureNamesTheThrustTheCombinationTakes<CDTQ_FuBi, CDTQ_JiSuan_FuBi>("counterfort");
  RankineFigureNamesTheThrustTheCombinationTakes<CDTQ_MaoGan, CDTQ_JiSuan_MaoGan>("anchored");
  RankineFigureNamesTheThrustTheCombinationTakes<CDTQ_MaoDingBan, CDTQ_JiSuan_MaoDingBan>("anchor plate");
  RankineFigureNamesTheThrustTheCombinationTakes<CDTQ_HengZhong, CDTQ_JiSuan_HengZhong>("balance weight");
}

// The Rankine diagram is the engine's own table over its own depths: a table that reaches below
// the height the wall part is drawn for keeps its depths and pressures (heights to −10 m and
// 60 kPa), not squeezed into that height with its pressures raised.
TEST(WallBooks, RankineDiagramIsTheEnginesOwnTable) {
  CDTQ_HengZhong w;
  w.m_nTuYaLiFangFa = 1;
  CDTQ_JiSuan_HengZhong j;
  CMurusTuYaLi_LangKen& r = j.m_TuYaLi_LangKen;
  r.m_nKeyNum = 2;
  r.m_fKeyY[0] = 0, r.m_fKeyY[1] = 10;
  r.m_fP_Shang[0] = r.m_fP_Xia[0] = 0, r.m_fP_Shang[1] = r.m_fP_Xia[1] = 60;
  r.m_fEa = 300, r.m_fZy = 3.3f;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
  ASSERT_EQ(Murus_Draw_TuYaLi_Tu(j, c, &w, 0, "全墙的土压力", 8.0f, nullptr), 1);
  // The height axis reaches the table's 10 m; the pressure axis ends a tenth past its 60 kPa.
  EXPECT_NE(c.FindText("-10"), nullptr);
  EXPECT_NE(c.FindText("66"), nullptr);
  // The table itself is left as the engine has it.
  EXPECT_FLOAT_EQ(r.m_fKeyY[1], 10);
}

// So is the Coulomb diagram: the balance-weight upper wall's table ends at the shelf (3.4 m) and is
// drawn to that depth with its own 60 kPa, though the wall drawn is 9.6 m high; its rupture sketch
// is of that 3.4 m upper wall.
TEST(WallBooks, CoulombDiagramIsTheSolutionsOwnTable) {
  CDTQ_HengZhong w;
  w.m_nTuYaLiFangFa = 0;
  CDTQ_JiSuan_HengZhong j;
  j.m_bDiErPoLieMian = 0;
  TYL_FENBU& f = j.m_TuYaLi.m_TYL_FenBu;
  f.m_nNum = 2;
  f.m_fZ[0] = 0, f.m_fZ[1] = 3.4f;
  f.m_fP_Shang[0] = f.m_fP_Xia[0] = 0, f.m_fP_Shang[1] = f.m_fP_Xia[1] = 60;
  j.m_TuYaLi.m_fCanShu[1] = 3.4f;  // the height the solution was found for
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
  ASSERT_EQ(Murus_Draw_TuYaLi_Tu(j, c, &w, 0, "全墙的土压力", 9.6f, nullptr), 1);
  EXPECT_NE(c.FindText("-3.4"), nullptr);
  EXPECT_NE(c.FindText("66"), nullptr);
  EXPECT_EQ(c.FindText("-9.6"), nullptr);
  // The rupture sketch is of that upper wall.
  EXPECT_NE(c.FindText("3.400"), nullptr);
  EXPECT_EQ(c.FindText("9.600"), nullptr);
  EXPECT_FLOAT_EQ(f.m_fZ[1], 3.4f);
}

TEST(WallBooks, DrawingTitleIsCentredByItsStoredBytesAndDrawingChangesNoResult) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi drawn, plain;
  CDTQ_BanZhongLi w = Named(CDTQ_BanZhongLi(), "t");
  ASSERT_EQ(wall_test::Calculate(drawn, w), 1);
  CBase_SGT c;
  ASSERT_EQ(c.Read_FileDxf_To_Mem(work.File("t_BZL_TYL1.DXF").c_str()), 1);
  // The case's caption: its number and name.
  const DxfText* t = c.FindText("第 1 种情况: 无荷载的情况");
  ASSERT_NE(t, nullptr) << drawn.m_strGK[0].GetString();
  // Ten Chinese characters of two bytes, one digit, three blanks and a colon: 25 bytes of 0.6 × 600.
  EXPECT_NEAR(t->m_fX, 10000 - 25 * 0.6 * 600 / 2, 1e-2);
  EXPECT_NEAR(t->m_fY, 7000, 1e-3);
  EXPECT_NEAR(t->m_fHeight, 600, 1e-3);
  // The same wall without result names draws nothing and gets the same results.
  CDTQ_BanZhongLi bare = w;
  bare.m_strBaseName.Empty();
  ASSERT_EQ(wall_test::Calculate(plain, bare), 1);
  for (int k = 0; k < drawn.m_nGK; ++k) {
    EXPECT_FLOAT_EQ(plain.m_fHuaYi_ZuHe[2][k], drawn.m_fHuaYi_ZuHe[2][k]) << k;
    EXPECT_FLOAT_EQ(plain.m_fQingFu_ZuHe[2][k], drawn.m_fQingFu_ZuHe[2][k]) << k;
    EXPECT_FLOAT_EQ(plain.m_fYingLi_QiangZhong[k], drawn.m_fYingLi_QiangZhong[k]) << k;
  }
}

namespace {
// Two of the inputs no wall can be calculated with: a slope line that starts on the back below
// the upper wall, and a water level above both the wall top and the end of the fill.
template <class W>
W StartsBelowTheUpperWall(W w) {
  w.m_bPoQiQiangBei = 1, w.m_fPoQiShenDu = w.m_fH_Shang + 0.5f;
  return w;
}
template <class W>
W WaterAboveTheTop(W w) {
  w.m_nBiaoZhun = BZ_SHUILI, w.m_nHuanJing = 1;
  w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 101, w.m_fShuiWei_Wai = 90;
  return w;
}
// Loads on a slope line rising more steeply than the fill's friction angle, by the Rankine route.
template <class W>
W SteeperThanTheFill(W w) {
  w.m_nBiaoZhun = BZ_SHUILI, w.m_nTuYaLiFangFa = 1, w.m_bDuoPoJuBu = 1, w.m_fTianTu_Fai = 35;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 2, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}
}  // namespace

TEST(WallBooks, InputsTheCalculationCannotTakeAreRefusedBeforeItStarts) {
  wall_test::WorkFolder work;
  std::vector<std::string> boxes;
  auto held = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(t.GetString());
    return static_cast<int>(IDOK);
  });
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_XieHeBan xhb;
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  const std::string start = "坡线起点必须在上墙范围内，请重新交互坡线起点。\n";
  const std::string water = "    目前不支持墙背侧或墙面侧水位既高于墙顶\n又高于所有坡线的情况，请重新交互水位。";
  const std::string slope = "墙后填土坡线仰角大于填土内摩擦角或小于0(即出现反坡),\n建议采用库仑理论计算！";
  struct Refusal {
    const char* what;
    std::function<int()> run;
    CString* error;
    const std::string* text;
  } cases[] = {
      {"balance weight, slope start", [&] { return wall_test::Calculate(hz, StartsBelowTheUpperWall(Named(CDTQ_HengZhong(), "a"))); },
       &hz.m_strError, &start},
      {"relief shelf, slope start", [&] { return wall_test::Calculate(xhb, StartsBelowTheUpperWall(Named(CDTQ_XieHeBan(), "b"))); },
       &xhb.m_strError, &start},
      {"semi-gravity, water", [&] { return wall_test::Calculate(bzl, WaterAboveTheTop(Named(CDTQ_BanZhongLi(), "c"))); },
       &bzl.m_strError, &water},
      {"counterfort, water", [&] { return wall_test::Calculate(fb, WaterAboveTheTop(Named(CDTQ_FuBi(), "d"))); }, &fb.m_strError,
       &water},
      {"semi-gravity, slope steeper than the fill", [&] { return wall_test::Calculate(bzl, SteeperThanTheFill(Named(CDTQ_BanZhongLi(), "f"))); },
       &bzl.m_strError, &slope},
  };
  for (const Refusal& c : cases) {
    boxes.clear();
    EXPECT_EQ(c.run(), 0) << c.what;
    EXPECT_EQ(std::string(c.error->GetString()), *c.text) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0], *c.text) << c.what;
  }
  // Nothing was written for any of them.
  for (const char* stem : {"a_HZ.RTF", "b_XHB.RTF", "c_BZL.RTF", "d_FB.RTF", "f_BZL.RTF"}) EXPECT_FALSE(Exists(work.File(stem))) << stem;
  // The same walls with the slope starting on the upper wall calculate.
  CDTQ_HengZhong ok = Named(CDTQ_HengZhong(), "e");
  ok.m_bPoQiQiangBei = 1, ok.m_fPoQiShenDu = ok.m_fH_Shang - 0.5f;
  boxes.clear();
  EXPECT_EQ(wall_test::Calculate(hz, ok), 1) << hz.m_strError.GetString();
  EXPECT_TRUE(boxes.empty());
  SetMessageBoxHandler(held);
}

// Highway rules with no combination of the engineer's own: nothing to calculate. Each wall says so
// in one box, before its book or a drawing is begun, and the last good run's book stays as it was.
TEST(WallBooks, AnItemWithNoCombinationToCalculateIsRefusedInOneBox) {
  wall_test::WorkFolder work;
  std::vector<std::string> boxes;
  auto held = SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    boxes.push_back(t.GetString());
    EXPECT_EQ(type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    return static_cast<int>(IDOK);
  });
  auto none = [](auto w) {
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 0;
    return w;
  };
  SevenWalls calcs;
  auto& [bzl, fb, jjt, mg, mdb, hz, xhb] = calcs;
  CDTQ_MaoDingBan plate = Named(CDTQ_MaoDingBan(), "mdb");
  plate.m_fTianTu_Fai = 35;
  struct Row {
    const char* book;
    std::function<int(bool)> run;
    CString* error;
  } rows[] = {
      {"bzl_BZL.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_BanZhongLi(), "bzl");
         return wall_test::Calculate(bzl, empty ? none(w) : w);
       },
       &bzl.m_strError},
      {"fb_FB.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_FuBi(), "fb");
         return wall_test::Calculate(fb, empty ? none(w) : w);
       },
       &fb.m_strError},
      {"jjt_JJT.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_JiaJinTu(), "jjt");
         return wall_test::Calculate(jjt, empty ? none(w) : w);
       },
       &jjt.m_strError},
      {"mg_MG.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_MaoGan(), "mg");
         return wall_test::Calculate(mg, empty ? none(w) : w);
       },
       &mg.m_strError},
      {"mdb_MDB.RTF", [&](bool empty) { return wall_test::Calculate(mdb, empty ? none(plate) : plate); },
       &mdb.m_strError},
      {"hz_HZ.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_HengZhong(), "hz");
         return wall_test::Calculate(hz, empty ? none(w) : w);
       },
       &hz.m_strError},
      {"xhb_XHB.RTF",
       [&](bool empty) {
         auto w = Named(CDTQ_XieHeBan(), "xhb");
         return wall_test::Calculate(xhb, empty ? none(w) : w);
       },
       &xhb.m_strError},
  };
  const std::string text = "没有需要计算的荷载组合（工况），请检查输入数据。";
  for (const Row& r : rows) {
    ASSERT_EQ(r.run(false), 1) << r.book << ": " << r.error->GetString();
    const std::string good = ReadAll(work.File(r.book));
    ASSERT_FALSE(good.empty()) << r.book;
    boxes.clear();
    EXPECT_EQ(r.run(true), 0) << r.book;
    EXPECT_EQ(std::string(r.error->GetString()), text) << r.book;
    ASSERT_EQ(boxes.size(), 1u) << r.book;
    EXPECT_EQ(boxes[0], text) << r.book;
    EXPECT_EQ(ReadAll(work.File(r.book)), good) << r.book;
  }
  SetMessageBoxHandler(held);
}

// The refusal of an item with nothing to calculate is the calculation's, shown once. The closing
// part, asked of a calculation that holds no combination, has nothing to call the worst: it shows
// no box of its own, names no combination and leaves the calculation's message as it was.
TEST(WallBooks, TheClosingPartOfNoCombinationShowsNoBoxAndNamesNone) {
  wall_test::WorkFolder work;
  int boxes = 0;
  auto held = SetMessageBoxHandler([&](const CString&, const CString&, UINT) {
    ++boxes;
    return static_cast<int>(IDOK);
  });
  CDTQ_BanZhongLi bw = Named(CDTQ_BanZhongLi(), "bzl");
  CDTQ_FuBi fw = Named(CDTQ_FuBi(), "fb");
  CDTQ_JiaJinTu jw = Named(CDTQ_JiaJinTu(), "jjt");
  CDTQ_HengZhong hw = Named(CDTQ_HengZhong(), "hz");
  CDTQ_XieHeBan xw = Named(CDTQ_XieHeBan(), "xhb");
  SevenWalls calcs;
  auto& [bzl, fb, jjt, mg, mdb, hz, xhb] = calcs;
  bzl.m_pBanZhongLi = &bw, fb.m_pFuBi = &fw, jjt.m_pJiaJinTu = &jw, hz.m_pDTQ = &hw, xhb.m_pDTQ = &xw;
  struct Row {
    const char* what;
    CDTQ_JiSuan* j;
    std::function<int(FILE*)> closing;
  } rows[] = {{"semi-gravity", &bzl, [&](FILE* f) { return bzl.Out_Result_Worst(f); }},
              {"counterfort", &fb, [&](FILE* f) { return fb.Out_Result_Worst(f); }},
              {"reinforced earth", &jjt, [&](FILE* f) { return jjt.Out_Result_Worst(f); }},
              {"balance-weight", &hz, [&](FILE* f) { return hz.Out_Result_Worst(f); }},
              {"relief shelf", &xhb, [&](FILE* f) { return xhb.Out_Result_Worst(f); }}};
  for (const auto& [what, j, closing] : rows) {
    const std::string path = work.File("closing.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    boxes = 0;
    j->m_strError = "earlier";
    closing(f);
    std::fclose(f);
    EXPECT_EQ(boxes, 0) << what;
    EXPECT_EQ(std::string(j->m_strError.GetString()), "earlier") << what;
    EXPECT_EQ(ReadAll(path).find(enc::Utf8ToGbk("组合1")), std::string::npos) << what;
  }
  SetMessageBoxHandler(held);
}

// Forces spread along the wall are carried by the anchored walls only, and a reinforced body takes
// no added force at all: such records an item keeps from a wall type it once was neither stop these
// walls nor change a line of their books.
TEST(WallBooks, AddedForcesAWallTypeDoesNotTakeLeaveItsBookAsItIs) {
  wall_test::WorkFolder work;
  auto spread = [](auto w) {
    w.m_nWaiLiFenBuNum = 1;
    CDTQ_WaiLi_FenBu& q = w.m_WaiLiFenBu[0];
    q.m_fX1 = 0.3f, q.m_fY1 = -1, q.m_fQ1 = 30, q.m_fX2 = 0.3f, q.m_fY2 = -3, q.m_fQ2 = 50, q.m_fJiao = 180;
    return w;
  };
  auto point = [](auto w) {
    w.m_nWaiLiNum = 1;
    CDTQ_WaiLi& f = w.m_WaiLi[0];
    f.m_fX = 0.2f, f.m_fY = -1, f.m_fP = 40, f.m_fJiao = 180;
    return w;
  };
  struct Row {
    const char* what;
    std::function<std::string(bool)> book;
  } rows[] = {
      {"counterfort, spread",
       [&](bool loaded) {
         CDTQ_JiSuan_FuBi j;
         int r = 0;
         auto w = Named(CDTQ_FuBi(), "fb");
         std::string b = wall_test::CalculateBook(work, j, loaded ? spread(w) : w, r);
         return r == 1 ? b : std::string("refused: ") + j.m_strError.GetString();
       }},
      {"relief shelf, spread",
       [&](bool loaded) {
         CDTQ_JiSuan_XieHeBan j;
         int r = 0;
         auto w = Named(CDTQ_XieHeBan(), "xhb");
         std::string b = wall_test::CalculateBook(work, j, loaded ? spread(w) : w, r);
         return r == 1 ? b : std::string("refused: ") + j.m_strError.GetString();
       }},
      {"reinforced earth, spread and concentrated",
       [&](bool loaded) {
         CDTQ_JiSuan_JiaJinTu j;
         int r = 0;
         auto w = Named(CDTQ_JiaJinTu(), "jjt");
         std::string b = wall_test::CalculateBook(work, j, loaded ? point(spread(w)) : w, r);
         return r == 1 ? b : std::string("refused: ") + j.m_strError.GetString();
       }},
  };
  // Both books of a row are stamped with the same time, so that any difference is the forces'.
  mfc::SetNowForTesting(1767268800);
  for (const Row& r : rows) {
    const std::string plain = r.book(false);
    ASSERT_EQ(plain.rfind("refused: ", 0), std::string::npos) << r.what << " " << plain;
    ASSERT_FALSE(plain.empty()) << r.what;
    const std::string loaded = r.book(true);
    const size_t at = std::mismatch(plain.begin(), plain.end(), loaded.begin(), loaded.end()).first - plain.begin();
    EXPECT_EQ(loaded.size(), plain.size()) << r.what;
    EXPECT_EQ(at, plain.size()) << r.what << ": the books part at «" << plain.substr(at > 80 ? at - 80 : 0, 160) << "»";
  }
  mfc::SetNowForTesting(0);
}

using wall_test::RtfPlain;

TEST(WallBooks, ReinforcedConcreteWallsNoteThePartialFactorsAfterTheEcho) {
  wall_test::WorkFolder work;
  // The note heads the six in a line of its own colour.
  const std::string six = "注意：墙身内力配筋计算时,各种作用力采用的分项(安全)系数为:\n\n重力不利时  = 1.200\n"
                          "重力有利时  = 1.000\n主动土压力  = 1.200\n静水压力    = 1.200\n扬压力      = 1.200\n"
                          "地震力      = 1.000\n";
  const std::string one = "注意：内力计算时，库仑土压力分项(安全)系数 = 1.200\n";
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_MaoGan mg;
  CDTQ_JiSuan_MaoDingBan mdb;
  auto mdbWall = Named(CDTQ_MaoDingBan(), "mdb");
  mdbWall.m_fTianTu_Fai = 35;
  auto highway = Named(CDTQ_FuBi(), "fbgl");
  highway.m_nBiaoZhun = BZ_GONGLU, highway.m_PoXian[0].m_nTuZhuNum = 0;
  struct Note {
    const char* rtf;
    std::function<int()> run;
    const std::string* note;  // null: none
  } cases[] = {
      {"fb_FB.RTF", [&] { return wall_test::Calculate(fb, Named(CDTQ_FuBi(), "fb")); }, &six},
      {"mg_MG.RTF", [&] { return wall_test::Calculate(mg, Named(CDTQ_MaoGan(), "mg")); }, &one},
      {"mdb_MDB.RTF", [&] { return wall_test::Calculate(mdb, mdbWall); }, &one},
      {"fbgl_FB.RTF", [&] { return wall_test::Calculate(fb, highway); }, nullptr},
  };
  for (const Note& c : cases) {
    ASSERT_EQ(c.run(), 1) << c.rtf;
    const std::string text = RtfPlain(ReadAll(work.File(c.rtf)));
    const size_t echo = text.find("原始条件:"), first = text.find("第 1 种情况");
    ASSERT_NE(echo, std::string::npos) << c.rtf;
    if (!c.note) {
      EXPECT_EQ(text.find("分项(安全)系数"), std::string::npos) << c.rtf;
      continue;
    }
    const size_t at = text.find(*c.note);
    EXPECT_NE(at, std::string::npos) << c.rtf << "\n" << text.substr(0, 3000);
    EXPECT_GT(at, echo) << c.rtf;
    EXPECT_LT(at, first) << c.rtf;
  }
}

// Every wall's book names its calculation sketch in its echo, drawn or not yet drawn: the book
// shows the picture, or its frame until the sketch is drawn. A sketch name that leaves the work
// folder is not followed, and the echo holds no picture.
TEST(WallBooks, EveryWallsEchoShowsItsSketchDrawnOrNotAndNoneForAnUnsafeName) {
  // Runs the wall with its sketch name replaced (when given), the sketch drawn first (when asked),
  // and returns its book.
  using Run = std::function<std::string(const wall_test::WorkFolder&, const char* sketch, bool drawn)>;
  // The eleven models and their runs' copies stand on the heap: together they would not fit in
  // one stack frame under the address checks.
  auto run = [](auto wall, auto make, bool byPointer) -> Run {
    return [wall, make, byPointer](const wall_test::WorkFolder& work, const char* sketch, bool drawn) {
      auto w = std::make_unique<std::remove_cvref_t<decltype(*wall)>>(*wall);
      if (sketch) w->m_strResultDxf[0] = sketch;
      if (drawn) suite_test::WriteFile(work.File(w->m_strResultDxf[0].GetString()), "0\nEOF\n");
      auto j = make();
      const int done = byPointer ? wall_test::Calculate(*j, w.get()) : wall_test::Calculate(*j, *w);
      EXPECT_EQ(done, 1) << j->m_strError.GetString();
      return ReadAll(work.File(w->m_strResultRtf[0].GetString()));
    };
  };
  auto mdbWall = NamedOnHeap<CDTQ_MaoDingBan>("mdb");
  mdbWall->m_fTianTu_Fai = 35;
  auto yyl = std::make_shared<CDTQ_YuYingLi>();
  auto zb = std::make_shared<CDTQ_ZhuangBan>();
  yyl->SetFileName("yyl"), zb->SetFileName("zb");
  const struct Wall {
    const char* what;
    Run run;
  } walls[] = {
      {"semi-gravity", run(NamedOnHeap<CDTQ_BanZhongLi>("bzl"), [] { return std::make_unique<CDTQ_JiSuan_BanZhongLi>(); }, false)},
      {"counterfort", run(NamedOnHeap<CDTQ_FuBi>("fb"), [] { return std::make_unique<CDTQ_JiSuan_FuBi>(); }, false)},
      {"reinforced earth", run(NamedOnHeap<CDTQ_JiaJinTu>("jjt"), [] { return std::make_unique<CDTQ_JiSuan_JiaJinTu>(); }, false)},
      {"anchored", run(NamedOnHeap<CDTQ_MaoGan>("mg"), [] { return std::make_unique<CDTQ_JiSuan_MaoGan>(); }, false)},
      {"anchor plate", run(mdbWall, [] { return std::make_unique<CDTQ_JiSuan_MaoDingBan>(); }, false)},
      {"balance weight", run(NamedOnHeap<CDTQ_HengZhong>("hz"), [] { return std::make_unique<CDTQ_JiSuan_HengZhong>(); }, false)},
      {"relief shelf", run(NamedOnHeap<CDTQ_XieHeBan>("xhb"), [] { return std::make_unique<CDTQ_JiSuan_XieHeBan>(); }, false)},
      {"gravity", run(NamedOnHeap<CDTQ_ZhongLi>("zl"), [] { return std::make_unique<CDTQ_JiSuan_ZhongLi>(); }, true)},
      {"cantilever", run(NamedOnHeap<CDTQ_XuanBi>("xb"), [] { return std::make_unique<CDTQ_JiSuan_XuanBi>(); }, true)},
      {"prestressed anchor", run(yyl, [] { return std::make_unique<CDTQ_JiSuan_YuYingLi>(); }, true)},
      {"pile plate", run(zb, [] { return std::make_unique<CDTQ_JiSuan_ZhuangBan>(); }, true)},
  };
  const struct Sketch {
    const char* what;
    bool drawn;
    const char* name;  // replaces the item's own sketch name when given
    bool picture;
  } sketches[] = {
      {"drawn", true, nullptr, true},
      {"not drawn yet", false, nullptr, true},
      {"outside the work folder", false, "../x_JT.DXF", false},
  };
  for (const Wall& w : walls) {
    for (const Sketch& s : sketches) {
      SCOPED_TRACE(std::string(w.what) + ", sketch " + s.what);
      wall_test::WorkFolder work;
      const std::string text = WithoutPictureBytes(RtfPlain(w.run(work, s.name, s.drawn)));
      const size_t echo = text.find("原始条件:"), first = text.find("第 1 种情况");
      ASSERT_NE(echo, std::string::npos);
      ASSERT_NE(first, std::string::npos);
      const size_t picture = text.find("<picture>", echo);
      EXPECT_EQ(picture < first, s.picture) << text.substr(echo, 600);
      EXPECT_EQ(text.find("InsertDxf="), std::string::npos);
    }
  }
}

TEST(WallBooks, SemiGravityBookEchoesTheSketchAndTheDesignCodes) {
  wall_test::WorkFolder work;
  auto w = Named(CDTQ_BanZhongLi(), "bzl");
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_PoXian[0].m_nTuZhuNum = 0;
  std::FILE* sketch = std::fopen(work.File(w.m_strResultDxf[0].GetString()).c_str(), "wb");
  ASSERT_NE(sketch, nullptr);
  std::fputs("0\nEOF\n", sketch);
  std::fclose(sketch);
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const std::string text = RtfPlain(ReadAll(work.File("bzl_BZL.RTF")));
  const size_t echo = text.find("原始条件:"), codes = text.find("钢筋混凝土配筋计算依据：《混凝土结构设计规范》(GB 50010-2010)");
  ASSERT_NE(echo, std::string::npos);
  EXPECT_NE(codes, std::string::npos) << text.substr(0, 2000);
  EXPECT_GT(codes, echo);
  EXPECT_LT(codes, text.find("第 1 种情况"));
}

namespace {
// A wall of type W under the highway code with one combination of its own, its sketch in the
// work folder; its book's opening is compared with a golden text.
template <class W>
W OnTheHighway(const char* stem) {
  W w = Named(W(), stem);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[4] = 1, z.m_fFenXiang[0] = 1.2f, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
  w.SetFileName(stem);
  return w;
}

// The book from its heading through the first combination's heading block: its title line and
// the load items or notes that follow it.
std::string Opening(const std::string& text) {
  size_t at = text.find("第 1 种情况");
  if (at == std::string::npos) return text;
  at = text.find('\n', at) + 1;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    // A note in its own colour stands on a line of its own, after an empty one.
    const bool note = line.empty() && text.compare(end + 1, std::strlen("注意："), "注意：") == 0;
    const bool heading = note || line.rfind("=====", 0) == 0 || line.rfind("    组合系数", 0) == 0 || line.rfind("注意：", 0) == 0 ||
                         (line.size() > 5 && line.rfind("    ", 0) == 0 && std::isdigit(static_cast<unsigned char>(line[4])));
    if (!heading) break;
  }
  // From the heading on, the embedded picture's bytes shown as one mark.
  // The font table, the only text before the heading, ends in a semicolon.
  const size_t fonts = text.find_last_of(';', text.find("挡土墙验算["));
  const size_t from = fonts == std::string::npos ? 0 : fonts + 1;
  const std::string out = text.substr(from, at - from);
  return WithoutPictureBytes(out);
}
}  // namespace

TEST(WallBooks, EachTypesBookOpensWithTheWholeEchoItsCodesAndEachCombinationsLoads) {
  wall_test::WorkFolder work;
  SevenWalls calcs;
  auto& [bzl, fb, jjt, mg, mdb, hz, xhb] = calcs;
  auto mdbWall = OnTheHighway<CDTQ_MaoDingBan>("mdb");
  mdbWall.m_fTianTu_Fai = 35;
  // What the book of each type carries after its echo (the highway code prints no
  // partial-factor note of the option file; the anchored walls print theirs per combination).
  struct Case {
    const char* golden;
    const char* rtf;
    std::function<int()> run;
    bool codes, loads, columnNote;
  } cases[] = {
      {"semi_gravity", "bzl_BZL.RTF", [&] { return wall_test::Calculate(bzl, OnTheHighway<CDTQ_BanZhongLi>("bzl")); }, true, true, false},
      {"counterfort", "fb_FB.RTF", [&] { return wall_test::Calculate(fb, OnTheHighway<CDTQ_FuBi>("fb")); }, true, true, false},
      {"reinforced_earth", "jjt_JJT.RTF", [&] { return wall_test::Calculate(jjt, OnTheHighway<CDTQ_JiaJinTu>("jjt")); }, false, true,
       false},
      {"anchored", "mg_MG.RTF", [&] { return wall_test::Calculate(mg, OnTheHighway<CDTQ_MaoGan>("mg")); }, true, false, true},
      {"anchor_plate", "mdb_MDB.RTF", [&] { return wall_test::Calculate(mdb, mdbWall); }, true, false, true},
      {"balance_weight", "hz_HZ.RTF", [&] { return wall_test::Calculate(hz, OnTheHighway<CDTQ_HengZhong>("hz")); }, false, true, false},
      {"relief_shelf", "xhb_XHB.RTF", [&] { return wall_test::Calculate(xhb, OnTheHighway<CDTQ_XieHeBan>("xhb")); }, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // The sketch the program draws before it calculates.
    const std::string stem = std::string(c.rtf).substr(0, std::string(c.rtf).size() - 4);
    std::FILE* sketch = std::fopen(work.File(stem + "_JT.DXF").c_str(), "wb");
    ASSERT_NE(sketch, nullptr);
    std::fputs("0\nEOF\n", sketch);
    std::fclose(sketch);
    ASSERT_EQ(c.run(), 1);
    const std::string text = RtfPlain(ReadAll(work.File(c.rtf)));
    const size_t echo = text.find("原始条件:"), first = text.find("第 1 种情况");
    ASSERT_NE(echo, std::string::npos);
    ASSERT_NE(first, std::string::npos);
    const std::string rtf = ReadAll(work.File(c.rtf));
    // The sketch is embedded as a picture, after the heading and before the first combination.
    EXPECT_EQ(text.find("InsertDxf="), std::string::npos);
    EXPECT_NE(rtf.find("\\pict"), std::string::npos);
    const size_t codes = text.find("钢筋混凝土配筋计算依据：《公路钢筋混凝土与预应力混凝土桥涵设计规范》(JTG D62-2004)");
    EXPECT_EQ(codes != std::string::npos && codes > echo && codes < first, c.codes);
    const size_t loads = text.find("    组合系数: 1.000", first);
    EXPECT_EQ(loads != std::string::npos, c.loads);
    const size_t note = text.find("注意：内力计算时，库仑土压力分项(安全)系数 = 1.400", first);
    EXPECT_EQ(note != std::string::npos, c.columnNote);
    const std::string opening = suite_test::WithoutTimeStamps(Opening(text));
    const std::string golden = std::string(SUITE_TEST_DATA) + "book_" + c.golden + ".txt";
    if (std::getenv("MURUS_WRITE_GOLDEN")) suite_test::WriteFile(golden, opening);
    EXPECT_EQ(opening, suite_test::ReadFile(golden)) << golden;
  }
  // Every drawing these books name passes the audit of an independent reader.
  for (const auto& e : std::filesystem::directory_iterator(work.Folder())) {
    const std::string p = e.path().string();
    if (p.size() < 4 || p.substr(p.size() - 4) != ".DXF" || p.find("_JT.DXF") != std::string::npos) continue;
    const suite_test::DxfAudit a = suite_test::AuditDxf(p);
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << p << "\n" << a.output;
    EXPECT_GT(a.entities, 0) << p;
  }
}

namespace {
struct Text {
  std::string text;
  float x, y;
};
std::vector<Text> TextsOf(const std::string& path) {
  std::vector<Text> out;
  CBase_SGT c;
  if (!c.Read_FileDxf_To_Mem(path.c_str())) return out;
  for (const DxfText* t = c.FindText(); t; t = c.FindText(nullptr, const_cast<DxfText*>(t)))
    out.push_back({t->m_strText.GetString(), t->m_fX, t->m_fY});
  return out;
}
int Count(const std::vector<Text>& ts, const std::string& s) {
  return static_cast<int>(std::count_if(ts.begin(), ts.end(), [&](const Text& t) { return t.text == s; }));
}
bool EndsWith(const std::vector<Text>& ts, const std::string& s) {
  return std::any_of(ts.begin(), ts.end(), [&](const Text& t) {
    return t.text.size() > s.size() && t.text.compare(t.text.size() - s.size(), s.size(), s) == 0;
  });
}
// The baseline of a title of `row`, drawn 1200 below its row's origin.
const Text* TitleAt(const std::vector<Text>& ts, const std::string& start, float y) {
  for (const Text& t : ts)
    if (t.text.rfind(start, 0) == 0 && std::fabs(t.y - y) < 1e-2f) return &t;
  return nullptr;
}
}  // namespace

// The anchored walls' earth-pressure factor is a note in the satisfied colour, as the counterfort's
// six are: under the highway code in each combination, under the others once after the echo.
TEST(WallBooks, TheAnchoredWallsEarthPressureFactorIsAColouredNote) {
  wall_test::WorkFolder work;
  const std::string block = "TextStyle=   16711680     1.000注意：内力计算时，库仑土压力分项(安全)系数 = ";
  auto raw = [&](const std::function<int(FILE*)>& run, const char* stem) {
    const std::string path = work.File(std::string(stem) + ".txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return std::string();
    EXPECT_EQ(run(f), 1) << stem;
    std::fclose(f);
    return enc::GbkToUtf8(ReadAll(path));
  };
  auto count = [](const std::string& t, const std::string& what) {
    size_t n = 0;
    for (size_t p = t.find(what); p != std::string::npos; p = t.find(what, p + 1)) ++n;
    return n;
  };
  auto mdbWall = OnTheHighway<CDTQ_MaoDingBan>("mdbgl");
  mdbWall.m_fTianTu_Fai = 35;
  auto mgWall = OnTheHighway<CDTQ_MaoGan>("mggl");
  // The books the calculations write: the note is a run of its own in the satisfied colour.
  auto rtf = [&](auto& calc, auto& w) {
    auto copy = w;
    EXPECT_EQ(calc.JiSuan(&copy), 1) << calc.m_strError.GetString();
    return ReadAll(work.File(copy.m_strResultRtf[0].GetString()));
  };
  CDTQ_JiSuan_MaoDingBan mdbCalc;
  CDTQ_JiSuan_MaoGan mgCalc;
  const std::string mdb = rtf(mdbCalc, mdbWall), mg = rtf(mgCalc, mgWall);
  for (const std::string* r : {&mdb, &mg}) {
    const std::string t = wall_test::RtfPlain(*r);
    EXPECT_EQ(count(t, "第 1 种情况"), 1u);
    EXPECT_EQ(count(t, "库仑土压力分项(安全)系数"), 1u);
    size_t notes = 0;
    for (const auto& [colour, text] : wall_test::RtfRuns(*r))
      if (text == "注意：内力计算时，库仑土压力分项(安全)系数 = 1.400") {
        ++notes;
        EXPECT_EQ(colour, 0xFF0000u);
      }
    EXPECT_EQ(notes, 1u) << t.substr(0, 3000);
  }
  // Under the general code the echo's note carries the option's factor, in the same colour.
  CDTQ_JiSuan_MaoGan j;
  const std::string general = raw([&](FILE* f) {
    j.Out_FenXiangXiShu(f, Named(CDTQ_MaoGan(), "mg"), false);
    return 1;
  }, "mg");
  EXPECT_EQ(count(general, block + "1.200\n"), 1u) << general;
  const std::string highway = raw([&](FILE* f) {
    j.Out_FenXiangXiShu(f, mgWall, false);
    return 1;
  }, "mggl");
  EXPECT_EQ(highway, "");
}

// The reinforced-concrete members take their bars from the edition of their own standard, not from
// the one an earlier calculation of the session left set; the edition stays set after the run.
TEST(WallBooks, TheReinforcedConcreteWallsSetTheDesignCodeEditionOfTheirStandard) {
  wall_test::WorkFolder work;
  struct Row {
    const char* what;
    bool highway;
    std::function<int(bool)> run;
  };
  auto general = [](auto w) {
    w.m_nBiaoZhun = BZ_TONGYONG;
    return w;
  };
  auto mdb = [](auto w) {
    w.m_fTianTu_Fai = 35;
    return w;
  };
  const Row rows[] = {
      {"relief shelf", false,
       [&](bool) {
         CDTQ_JiSuan_XieHeBan j;
         return wall_test::Calculate(j, general(Named(CDTQ_XieHeBan(), "xhb")));
       }},
      {"relief shelf", true,
       [&](bool) {
         CDTQ_JiSuan_XieHeBan j;
         return wall_test::Calculate(j, OnTheHighway<CDTQ_XieHeBan>("xhbgl"));
       }},
      {"anchored", false,
       [&](bool) {
         CDTQ_JiSuan_MaoGan j;
         return wall_test::Calculate(j, general(Named(CDTQ_MaoGan(), "mg")));
       }},
      {"anchored", true,
       [&](bool) {
         CDTQ_JiSuan_MaoGan j;
         return wall_test::Calculate(j, OnTheHighway<CDTQ_MaoGan>("mggl"));
       }},
      {"anchor plate", false,
       [&](bool) {
         CDTQ_JiSuan_MaoDingBan j;
         return wall_test::Calculate(j, mdb(general(Named(CDTQ_MaoDingBan(), "mdb"))));
       }},
      {"anchor plate", true,
       [&](bool) {
         CDTQ_JiSuan_MaoDingBan j;
         return wall_test::Calculate(j, mdb(OnTheHighway<CDTQ_MaoDingBan>("mdbgl")));
       }},
      {"counterfort", false, [&](bool) {
         CDTQ_JiSuan_FuBi j;
         return wall_test::Calculate(j, general(Named(CDTQ_FuBi(), "fb")));
       }},
  };
  const int held = G_guifan;
  for (const Row& r : rows) {
    const int edition = r.highway ? 2004 : 2010;
    G_guifan = r.highway ? 2010 : 2004;
    EXPECT_EQ(r.run(r.highway), 1) << r.what;
    EXPECT_EQ(G_guifan, edition) << r.what << (r.highway ? " highway" : " general");
  }
  G_guifan = held;
}

TEST(WallBooks, EachCaseDrawsTheFiguresOfItsEarthPressure) {
  wall_test::WorkFolder work;
  auto coulomb = [](auto w) {
    w.m_nTuYaLiFangFa = 0;
    return w;
  };
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_JiaJinTu jjt;
  CDTQ_JiSuan_MaoGan mg;
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_XieHeBan xhb;
  auto elastic = coulomb(Named(CDTQ_FuBi(), "fbq"));
  elastic.m_nChaoZaiFangFa = 1;
  auto wedge = coulomb(Named(CDTQ_JiaJinTu(), "jjtw"));
  wedge.m_nNeiBuFangFa = 1;
  const float mgX0 = 1.5f * 1000 * CDTQ_MaoGan().m_fH;
  struct Case {
    const char* what;
    std::function<int()> run;
    const char* dxf;
    // Titles expected: text start and the y of its baseline.
    std::vector<std::pair<std::string, float>> titles;
    int trialCurves;   // axis captions of trial-wedge curves
    bool polygon;      // the force polygon's Ex caption
    bool rankine;      // the Rankine figure's resultant in kN
    bool surcharge;    // the surcharge diagram beside the fill's
  } cases[] = {
      {"semi-gravity, Coulomb", [&] { return wall_test::Calculate(bzl, coulomb(Named(CDTQ_BanZhongLi(), "bzl"))); },
       "bzl_BZL_TYL1.DXF", {{"全墙的土压力(", -1200}, {"悬挑墙趾以上截面的土压力(", -9200}}, 2, true, false, false},
      {"semi-gravity, Rankine", [&] { return wall_test::Calculate(bzl, Named(CDTQ_BanZhongLi(), "bzr")); }, "bzr_BZL_TYL1.DXF",
       {{"全墙的土压力", -1200}, {"悬挑墙趾以上截面的土压力", -9200}}, 0, false, true, false},
      // The first railway case carries no train.
      {"counterfort, elastic surcharge", [&] { return wall_test::Calculate(fb, elastic); }, "fbq_FB_TYL2.DXF",
       {{"全墙的土压力(", -1200}}, 1, true, false, true},
      {"balance weight, upper and lower wall", [&] { return wall_test::Calculate(hz, coulomb(Named(CDTQ_HengZhong(), "hz"))); },
       "hz_HZ_TYL1.DXF", {{"全墙的土压力(", -1200}, {"扩展台阶以上的土压力(", -17200}}, 4, true, false, false},
      {"relief shelf, its own diagram", [&] { return wall_test::Calculate(xhb, coulomb(Named(CDTQ_XieHeBan(), "xhb"))); },
       "xhb_XHB_TYL1.DXF", {{"全墙的土压力(", -1200}}, 0, false, false, false},
      {"reinforced earth, wedge method", [&] { return wall_test::Calculate(jjt, wedge); }, "jjtw_JJT_TYL1.DXF",
       {{"墙面板后的土压力", -1200}, {"加筋体墙体后的土压力", -9200}}, 2, true, false, false},
      {"anchored, Coulomb", [&] { return wall_test::Calculate(mg, coulomb(Named(CDTQ_MaoGan(), "mg"))); }, "mg_MG_JG1.DXF",
       {{"全墙的土压力(", -12000}}, 1, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.run(), 1);
    const std::vector<Text> ts = TextsOf(work.File(c.dxf));
    ASSERT_FALSE(ts.empty()) << c.dxf;
    for (const auto& [start, y] : c.titles) EXPECT_NE(TitleAt(ts, start, y), nullptr) << start;
    EXPECT_EQ(Count(ts, "第一破裂角(度)") + Count(ts, "第二破裂角(度)"), c.trialCurves);
    EXPECT_EQ(std::any_of(ts.begin(), ts.end(), [](const Text& t) { return t.text.rfind("Ex=", 0) == 0; }), c.polygon);
    std::string all;
    for (const Text& t : ts) all += t.text + " | ";
    EXPECT_EQ(EndsWith(ts, "kN"), c.rankine) << all;
    EXPECT_EQ(Count(ts, "填料土压力(白) 超载水平土压力(红)(kPa)"), c.surcharge ? 1 : 0) << all;
    const suite_test::DxfAudit a = suite_test::AuditDxf(work.File(c.dxf));
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
  }
  {
    // Each balance-weight row draws its lower wall 7000 below its upper one, the second row too.
    std::vector<float> ys;
    for (const Text& t : TextsOf(work.File("hz_HZ_TYL1.DXF")))
      if (t.text == "第一破裂角(度)" || t.text == "第二破裂角(度)") ys.push_back(t.y);
    std::sort(ys.begin(), ys.end());
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_NEAR(ys[3] - ys[2], 7000, 1e-2);
    EXPECT_NEAR(ys[1] - ys[0], 7000, 1e-2);
    EXPECT_NEAR(ys[3] - ys[1], 16000, 1e-2);
  }
  // The anchored walls' Coulomb title sits under their row, right of the column drawing.
  const std::vector<Text> ts = TextsOf(work.File("mg_MG_JG1.DXF"));
  const Text* t = TitleAt(ts, "全墙的土压力(", -12000);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->x, mgX0 + 6000 - static_cast<float>(enc::Utf8ToGbk(t->text).size()) * 0.6f * 400 / 2, 1e-2);
}

TEST(WallBooks, AShearKeyDesignRunWritesItsOwnBookAndNoDrawingAndEndsEachCaseAfterSliding) {
  // A caller asking for the key design alone: the book is "TuSunDesign.dat", the plain text in
  // the stored encoding, and no case gets further than its sliding check.
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_XieHeBan xhb;
  CDTQ_JiSuan_ZhongLi zl;
  CDTQ_JiSuan_XuanBi xb;
  CDTQ_ZhongLi zlWall = Named(CDTQ_ZhongLi(), "zl");
  CDTQ_XuanBi xbWall = Named(CDTQ_XuanBi(), "xb");
  struct Case {
    const char* what;
    CDTQ_JiSuan* calc;
    std::function<int()> run;
    const char* book;  // the book the same wall writes without the switch
    const char* drawing;
  } cases[] = {
      {"semi-gravity", &bzl, [&] { return wall_test::Calculate(bzl, Named(CDTQ_BanZhongLi(), "bzl")); }, "bzl_BZL.RTF", "bzl_BZL_TYL1.DXF"},
      {"counterfort", &fb, [&] { return wall_test::Calculate(fb, Named(CDTQ_FuBi(), "fb")); }, "fb_FB.RTF", "fb_FB_TYL1.DXF"},
      {"balance weight", &hz, [&] { return wall_test::Calculate(hz, Named(CDTQ_HengZhong(), "hz")); }, "hz_HZ.RTF", "hz_HZ_TYL1.DXF"},
      {"relief shelf", &xhb, [&] { return wall_test::Calculate(xhb, Named(CDTQ_XieHeBan(), "xhb")); }, "xhb_XHB.RTF",
       "xhb_XHB_TYL1.DXF"},
      {"gravity", &zl, [&] { return wall_test::Calculate(zl, &zlWall); }, "zl_ZL.RTF", "zl_ZL_TYL1.DXF"},
      {"cantilever", &xb, [&] { return wall_test::Calculate(xb, &xbWall); }, "xb_XB.RTF", "xb_XB_TYL1.DXF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wall_test::WorkFolder work;
    c.calc->m_bTuSunSheJi = 1;
    ASSERT_EQ(c.run(), 1) << c.calc->m_strError.GetString();
    const std::string raw = ReadAll(work.File("TuSunDesign.dat"));
    ASSERT_FALSE(raw.empty());
    EXPECT_TRUE(enc::IsValidGbk(raw));
    const std::string text = enc::GbkToUtf8(raw);
    EXPECT_NE(text.find("挡土墙验算[执行标准：铁路]"), std::string::npos) << text.substr(0, 300);
    EXPECT_NE(text.find("第 4 种情况"), std::string::npos);
    EXPECT_NE(text.find("滑动稳定性验算"), std::string::npos);
    EXPECT_EQ(text.find("倾覆稳定性验算"), std::string::npos);
    // The key design's book names the sketch as the full book does, though none is drawn yet.
    const std::string sketch = std::string(c.book).substr(0, std::strlen(c.book) - 4) + "_JT.DXF";
    EXPECT_NE(text.find("InsertDxf=" + sketch), std::string::npos) << text.substr(0, 600);
    EXPECT_FALSE(Exists(work.File(sketch)));
    EXPECT_FALSE(Exists(work.File(c.book)));
    EXPECT_FALSE(Exists(work.File(c.drawing)));
    // Without the switch the same wall writes its book and drawings and is checked in full.
    c.calc->m_bTuSunSheJi = 0;
    std::filesystem::remove(work.File("TuSunDesign.dat"));
    ASSERT_EQ(c.run(), 1);
    EXPECT_TRUE(Exists(work.File(c.book)));
    EXPECT_TRUE(Exists(work.File(c.drawing)));
    EXPECT_FALSE(Exists(work.File("TuSunDesign.dat")));
  }
  // The anchored walls have no sliding check: they keep their own book.
  wall_test::WorkFolder work;
  CDTQ_JiSuan_MaoGan mg;
  mg.m_bTuSunSheJi = 1;
  ASSERT_EQ(wall_test::Calculate(mg, Named(CDTQ_MaoGan(), "mg")), 1);
  EXPECT_TRUE(Exists(work.File("mg_MG.RTF")));
  EXPECT_FALSE(Exists(work.File("TuSunDesign.dat")));
}

namespace {
// The book of a run from its first combination on, time stamps masked; compared with (or, with
// MURUS_WRITE_GOLDEN set, written to) tests/data/<golden>.txt.
void ExpectCasesAsGolden(const std::string& text, const char* golden) {
  const size_t first = text.find("第 1 种情况");
  ASSERT_NE(first, std::string::npos);
  const std::string cases =
      WithoutPictureBytes(suite_test::WithoutTimeStamps(text.substr(first)));
  const std::string path = std::string(SUITE_TEST_DATA) + golden + ".txt";
  if (std::getenv("MURUS_WRITE_GOLDEN")) suite_test::WriteFile(path, cases);
  EXPECT_EQ(cases, suite_test::ReadFile(path)) << path;
}

// Every drawing in the work folder but the sketch passes the independent reader's audit.
void ExpectDrawingsAudited(const std::string& folder) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string p = e.path().string();
    if (p.size() < 4 || p.substr(p.size() - 4) != ".DXF" || p.find("_JT.DXF") != std::string::npos) continue;
    const suite_test::DxfAudit a = suite_test::AuditDxf(p);
    if (a.skipped) GTEST_SKIP() << "ezdxf is not installed";
    EXPECT_TRUE(a.Clean()) << p << "\n" << a.output;
    EXPECT_GT(a.entities, 0) << p;
    ++n;
  }
  EXPECT_GT(n, 0);
}
}  // namespace

// The 8.2 m wall under the highway code with a 履带-50 load 0.4 m from the start of a 7 m road
// (fill γ 18, φ 35°, segment 5 m): the strips and the body's checks each take the whole road's
// column, h0 = 750/(7·9.2343·18) = 0.645 m (the rules themselves: ReinforcedEarthHighway). Rankine
// on the body's back, Ka = tan²(27.5°) = 0.27099:
// Ea = Ka·(½·18·8.2² + 18·0.6446·8.2) = 163.99 + 25.78 = 189.77 kN.
TEST(WallBooks, AReinforcedEarthWallUnderHighwayVehiclesTakesTheirColumns) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = OnTheHighway<CDTQ_JiaJinTu>("jjtv");
  w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 35, static_cast<CDTQ_Base&>(w).m_fFenDuanChang = 5;
  w.m_nPoXianNum = 2, w.m_PoXian[0].m_fDx = 7, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[1].m_fDx = 20;
  w.m_PoXian[1].m_fDy = 0, w.m_PoXian[1].m_nTuZhuNum = 0, w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  t = CHuanSuanTuZhu();
  t.m_nGongLu = 4, t.m_nLeiXing = 0, t.m_fJuLi = 0.4f, t.m_fB0 = 2, t.m_fH0 = 0;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  z.m_bCanYu[1] = z.m_bCanYu[3] = z.m_bCanYu[5] = 1;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const double Ka = std::pow(std::tan(27.5 * 3.14159265358979 / 180), 2), h0 = 750 / (7 * 9.23427 * 18);
  EXPECT_NEAR(j.m_fEa, Ka * (0.5 * 18 * 8.2 * 8.2 + 18 * h0 * 8.2), 0.05);
  const std::string text = RtfPlain(ReadAll(work.File("jjtv_JJT.RTF")));
  EXPECT_EQ(text.find("尚未提供"), std::string::npos);
  for (const char* s : {"履带-50级(验算荷载)", "实际换算土柱高度取 0.645(m)", "换算土柱高度 h0 = 0.645(m)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  ExpectCasesAsGolden(text, "cases_reinforced_earth_vehicles");
  ExpectDrawingsAudited(work.Folder());
}

// Twenty combinations fill 41 entries; the last combinations draw their sheets as the first do.
TEST(WallBooks, AReinforcedEarthWallDrawsBothSheetsOfItsTwentiethCombination) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w = OnTheHighway<CDTQ_JiaJinTu>("jjt20");
  w.m_nZuHeNum = CDTQ_Base::kMaxZuHe;
  for (int i = 1; i < w.m_nZuHeNum; ++i) w.m_ZuHe[i] = w.m_ZuHe[0];
  w.SetFileName("jjt20");
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  for (int k : {14, 15, 20}) {
    EXPECT_TRUE(Exists(work.File("jjt20_JJT_TYL" + std::to_string(k) + ".DXF"))) << k;
    EXPECT_TRUE(Exists(work.File("jjt20_JJT_WD" + std::to_string(k) + ".DXF"))) << k;
  }
}

// A 6 m balance-weight wall (upper wall 2.5 m, top 1.5 m, shelf 1.0 m) whose lower back leans
// into the fill (k2 = 0.1: shelf edge (2.5, −2.5), heel (2.85, −6)), level fill γ 18, γ' 10 at
// its top, back water 3 m down, Rankine. The fill between the lower back and the vertical through
// the heel rests on the wall: the trapezoid 0.35·(2.5 + 6)/2 = 1.4875 m², of which the triangle
// below the water, (2.55, −3), (2.85, −6), (2.85, −3), is 0.45 m² and buoyant:
// W' = 18·1.4875 − (18 − 10)·0.45 = 23.175 kN. The shelf's fill (1.0·2.5, above the water) adds
// 18·2.5 = 45 kN.
TEST(WallBooks, ASubmergedBalanceWeightWallLeaningIntoItsFillCarriesTheBuoyantFillOnItsLowerBack) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Named(CDTQ_HengZhong(), "hzw");
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_PoXian[0].m_nTuZhuNum = 0, w.m_PoXian[0].m_fDx = 10;
  w.m_fH = 6, w.m_fH_Shang = 2.5f, w.m_fB_Ding = 1.5f, w.m_fTaiKuan = 1.0f;
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = 0.1f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fQiTi_Gama = 23, w.m_fTianTu_Gama = 18, w.m_fTianTu_GamaF = 10, w.m_fTianTu_Fai = 30, w.m_fJiDiMoCa = 0.5f;
  w.m_bFenCengTianTu = 0;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -3, w.m_fShuiWei_Wai = -6, w.m_fFuLiXiShu = 1;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_fW_Tu, 45 + 23.175, 0.02);
  const std::string text = RtfPlain(ReadAll(work.File("hzw_HZ.RTF")));
  EXPECT_NE(text.find("下墙背和假想墙背之间的填料重(包括超载) = 23.175(kN)"), std::string::npos);
  ExpectCasesAsGolden(text, "cases_balance_weight_leaning_submerged");
  ExpectDrawingsAudited(work.Folder());
}

// A 10 m relief-shelf wall (top 1 m, vertical upper back 3 m, shelf 2 m long, end 0.3 m thick,
// root 0.2 m more, 0.5 m into the wall and 0.3 m back under it, lower back −0.2): corners
// 1 (1, 0), 2 (1, −3), 3 (3, −3), 4 (3, −3.3), 5 (0.8, −3.5). The face water stands 0.5 m over
// the top, the back water at the base; the fill starts on the back d below the top. The face
// water wets the back down to that start: Px = −10·((0.5 + d)² − 0.5²)/2 whatever the path, and
// Py = −Σ p·dx along it (the shelf's top pressed down, its underside and the lower back lifted):
//   d = 3, at the shelf end's top: 1-2-3: Py = −10·3.5·2 = −70
//   d = 3.15, on the end (the band between the shelf's top and bottom, taken so): 1-2-3-S: −70
//   d = 3.4, under the root's slope, S (1.9, −3.4): Py = −70 + 10·3.85·1.1 = −27.65
//   d = 4.5, on the lower back, S (0.6, −4.5): Py = −70 + 10·3.9·2.2 + 10·4.5·0.2 = 24.8
// A start below the upper wall is refused before the calculation, so only the first reaches a
// book; the deeper ones are the forces of the wall as it stands.
CDTQ_XieHeBan ReliefShelfInFaceWater(float d) {
  CDTQ_XieHeBan w = Named(CDTQ_XieHeBan(), "xhbw");
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_fH = 10, w.m_fH_Shang = 3, w.m_fB_Ding = 1, w.m_fXieHeBanChang = 2;
  w.m_fBan_h1 = 0.3f, w.m_fBan_h2 = 0.2f, w.m_fBan_l1 = 0.5f, w.m_fBan_l2 = 0.3f;
  w.m_fMianPo = 0.1f, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = -0.2f, w.m_fJiDiPoLv = 0;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0, w.m_fQiangDingWanJu = 0;
  w.m_fTianTu_Gama = 18, w.m_fTianTu_GamaF = 10, w.m_fTianTu_Fai = 30, w.m_bFenCengTianTu = 0;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Wai = 0.5f, w.m_fShuiWei_Nei = -10;
  w.m_bPoQiQiangBei = 1, w.m_fPoQiShenDu = d;
  return w;
}

TEST(WallBooks, AReliefShelfWallInFaceWaterOverItsTopTakesThatWaterDownToWhereTheFillStarts) {
  struct {
    float d;
    double Px, Py;
  } cases[] = {{3, -5 * (3.5 * 3.5 - 0.25), -70},
               {3.15f, -5 * (3.65 * 3.65 - 0.25), -70},
               {3.4f, -5 * (3.9 * 3.9 - 0.25), -27.65},
               {4.5f, -5 * (5.0 * 5.0 - 0.25), 24.8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    CDTQ_XieHeBan w = ReliefShelfInFaceWater(c.d);
    CDTQ_JiSuan_XieHeBan j;
    j.Set_FenXiangXiShu(&w, 0);
    ASSERT_EQ(j.LiXi_JiSuan(&w, nullptr), 1);
    EXPECT_NEAR(j.m_ShuiBei[kPx], c.Px, 0.01);
    EXPECT_NEAR(j.m_ShuiBei[kPy], c.Py, 0.01);
  }
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, ReliefShelfInFaceWater(3)), 1) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_ShuiBei[kPx], -60, 0.01);
  const std::string text = RtfPlain(ReadAll(work.File("xhbw_XHB.RTF")));
  ExpectCasesAsGolden(text, "cases_relief_shelf_fill_at_shelf_face_water");
  ExpectDrawingsAudited(work.Folder());
  CDTQ_JiSuan_XieHeBan deep;
  EXPECT_EQ(wall_test::Calculate(deep, ReliefShelfInFaceWater(3.15f)), 0);
  EXPECT_EQ(std::string(deep.m_strError.GetString()), "坡线起点必须在上墙范围内，请重新交互坡线起点。\n");
}

// The balance-weight wall of the leaning-back case, dry, on a base sloping 0.1 up toward the heel,
// with the lower wall by the equivalent surcharge: the section at the wall's base carries the
// Rankine thrust of the 6 m above a level base, ½·18·(1/3)·6² = 108 kN at 6/3 = 2 m, drawn in the
// case's second row under "墙底面以上的土压力"; the whole wall's thrust reaches the sloped base.
TEST(WallBooks, TheBalanceWeightWallBaseSectionTakesAndDrawsTheThrustAboveTheWallBase) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong w = Named(CDTQ_HengZhong(), "hzb");
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_PoXian[0].m_nTuZhuNum = 0, w.m_PoXian[0].m_fDx = 10;
  w.m_fH = 6, w.m_fH_Shang = 2.5f, w.m_fB_Ding = 1.5f, w.m_fTaiKuan = 1.0f;
  w.m_fMianPo = 0, w.m_fBeiPo_Shang = 0, w.m_fBeiPo_Xia = 0.1f, w.m_fJiDiPoLv = 0.1f;
  w.m_bTaiJie = 0, w.m_fB1 = w.m_fH1 = w.m_fB2 = w.m_fH2 = w.m_fB3 = w.m_fH3 = 0;
  w.m_fQiTi_Gama = 23, w.m_fTianTu_Gama = 18, w.m_fTianTu_Fai = 30, w.m_fJiDiMoCa = 0.5f, w.m_bFenCengTianTu = 0;
  w.m_nXiaQiangFangFa = 1;
  CDTQ_JiSuan_HengZhong j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const std::string text = RtfPlain(ReadAll(work.File("hzb_HZ.RTF")));
  const size_t base = text.find("(六) 墙底截面强度验算");
  ASSERT_NE(base, std::string::npos);
  const size_t thrust = text.find("Ea=", base);
  ASSERT_NE(thrust, std::string::npos);
  EXPECT_EQ(text.substr(thrust, text.find('\n', thrust) - thrust),
            "Ea=108.000(kN) Ex=108.000(kN) Ey=0.000(kN) 作用点高度 Zy=2.000(m)");
  EXPECT_LT(text.find("Ea="), base);
  EXPECT_EQ(text.find("Ea=108.000"), thrust);  // the whole wall's thrust is another
  const std::vector<Text> ts = TextsOf(work.File("hzb_HZ_TYL1.DXF"));
  EXPECT_NE(TitleAt(ts, "全墙的土压力", -1200), nullptr);
  EXPECT_NE(TitleAt(ts, "墙底面以上的土压力", -9200), nullptr);
  ExpectCasesAsGolden(text, "cases_balance_weight_base_section");
  ExpectDrawingsAudited(work.Folder());
}

// The relief-shelf wall of the face-water case, dry, on a base sloping 0.1, with the uniform
// lower-wall distribution: the wall-base section takes the thrust of the wall above a level base,
// the very table the same wall on a level base gets for its whole height (the upper wall's part by
// hand: ½·18·(1/3)·3² = 27 kN), drawn in the case's second row under "墙底面以上的土压力".
TEST(WallBooks, TheReliefShelfWallBaseSectionTakesAndDrawsTheThrustAboveTheWallBase) {
  auto table = [](const std::string& text, size_t from) {
    // The Rankine table has no heading of its own: it starts at its column heads.
    const size_t a = text.find("\t位置              Ea(kN)", from), b = text.find(" 注：", a);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
  };
  std::string level;
  {
    wall_test::WorkFolder work;
    CDTQ_XieHeBan w = ReliefShelfInFaceWater(0);
    w.m_nHuanJing = 0, w.m_bPoQiQiangBei = 0, w.m_fPoQiShenDu = 0, w.m_nTuYaLiFenBu = 1;
    CDTQ_JiSuan_XieHeBan j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    level = table(RtfPlain(ReadAll(work.File("xhbw_XHB.RTF"))), 0);
  }
  ASSERT_FALSE(level.empty());
  EXPECT_NE(level.find("上墙土压力            27.000     27.000"), std::string::npos) << level;
  wall_test::WorkFolder work;
  CDTQ_XieHeBan w = ReliefShelfInFaceWater(0);
  w.m_nHuanJing = 0, w.m_bPoQiQiangBei = 0, w.m_fPoQiShenDu = 0, w.m_fJiDiPoLv = 0.1f, w.m_nTuYaLiFenBu = 1;
  CDTQ_JiSuan_XieHeBan j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
  const std::string text = RtfPlain(ReadAll(work.File("xhbw_XHB.RTF")));
  const size_t base = text.find("(八) 墙底截面强度验算");
  ASSERT_NE(base, std::string::npos);
  EXPECT_EQ(table(text, base), level);
  EXPECT_NE(table(text, 0), level);  // the sloped base lies deeper at the heel
  const std::vector<Text> ts = TextsOf(work.File("xhbw_XHB_TYL1.DXF"));
  EXPECT_NE(TitleAt(ts, "墙底面以上的土压力", -9200), nullptr);
  ExpectCasesAsGolden(text, "cases_relief_shelf_base_section");
  ExpectDrawingsAudited(work.Folder());
}

namespace {
// The angle in degrees written after `label` in the book; NaN when the book has no such line.
double AngleAfter(const std::string& book, const std::string& label) {
  const size_t at = book.find(label);
  return at == std::string::npos ? std::nan("") : std::atof(book.c_str() + at + label.size());
}

// A highway wall type on level fill by Coulomb, one class-II vehicle column 0.5 m behind the top.
template <class W>
W WithOneVehicle(const char* stem) {
  W w = OnTheHighway<W>(stem);
  w.m_nTuYaLiFangFa = 0;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  t = CHuanSuanTuZhu();
  t.m_nLeiXing = 0, t.m_nGongLu = 9, t.m_fJuLi = 0.5f, t.m_fB0 = 10, t.m_fH0 = 0;
  return w;
}
}  // namespace

// The road a vehicle column covers is the part inside the wedge the fill alone would slide on,
// and that wedge is the one the wall's thrust is found on: on the real back with its friction
// (semi-gravity, anchored and anchor-plate walls) or on the imaginary back from the heel end, soil
// on soil (counterfort). The load-free angle the book states is therefore the first rupture angle
// of the same wall with an empty road. A back taken vertical and smooth gives another angle and another road.
TEST(WallBooks, HighwayVehiclesAreSpreadOverTheWedgeOfTheWallsOwnBack) {
  wall_test::WorkFolder work;
  struct Row {
    const char* name;
    std::function<std::string(bool loaded)> book;
  } rows[] = {
      {"semi-gravity",
       [&](bool loaded) {
         auto w = WithOneVehicle<CDTQ_BanZhongLi>("bzlcl");
         if (!loaded) w.m_PoXian[0].m_nTuZhuNum = 0;
         CDTQ_JiSuan_BanZhongLi j;
         int result = 0;
         std::string b = wall_test::CalculateBook(work, j, w, result);
         EXPECT_EQ(result, 1) << j.m_strError.GetString();
         return b;
       }},
      {"counterfort",
       [&](bool loaded) {
         auto w = WithOneVehicle<CDTQ_FuBi>("fbcl");
         if (!loaded) w.m_PoXian[0].m_nTuZhuNum = 0;
         CDTQ_JiSuan_FuBi j;
         int result = 0;
         std::string b = wall_test::CalculateBook(work, j, w, result);
         EXPECT_EQ(result, 1) << j.m_strError.GetString();
         return b;
       }},
      {"anchored",
       [&](bool loaded) {
         auto w = WithOneVehicle<CDTQ_MaoGan>("mgcl");
         if (!loaded) w.m_PoXian[0].m_nTuZhuNum = 0;
         CDTQ_JiSuan_MaoGan j;
         int result = 0;
         std::string b = wall_test::CalculateBook(work, j, w, result);
         EXPECT_EQ(result, 1) << j.m_strError.GetString();
         return b;
       }},
      {"anchor-plate",
       [&](bool loaded) {
         auto w = WithOneVehicle<CDTQ_MaoDingBan>("mdbcl");
         w.m_fTianTu_Fai = 35;  // inside the plates' pull-out tables
         if (!loaded) w.m_PoXian[0].m_nTuZhuNum = 0;
         CDTQ_JiSuan_MaoDingBan j;
         int result = 0;
         std::string b = wall_test::CalculateBook(work, j, w, result);
         EXPECT_EQ(result, 1) << j.m_strError.GetString();
         return b;
       }},
  };
  for (const Row& r : rows) {
    const std::string loaded = r.book(true), empty = r.book(false);
    // Without a second plane the wall's wedge is the one of its first rupture angle.
    ASSERT_EQ(empty.find("第2破裂角"), std::string::npos) << r.name;
    const double wedge = AngleAfter(empty, "第1破裂角： ");
    ASSERT_FALSE(std::isnan(wedge)) << r.name;
    const double loadFree = AngleAfter(loaded, "无荷载时的破裂角 = ");
    EXPECT_NEAR(loadFree, wedge, 2e-3) << r.name << "\n" << loaded.substr(0, 4000);
  }
}

// The shear-key resultant of the semi-gravity, counterfort and balance-weight walls is their own
// model's: asked through the core's slot, which takes any model, it is the core's empty answer.
TEST(WallBooks, TheKeyResultantOfAMasonryWallIsAskedOnItsOwnModel) {
  wall_test::WorkFolder work;
  auto bzlWall = WithOneVehicle<CDTQ_BanZhongLi>("bzlwm");
  auto fbWall = WithOneVehicle<CDTQ_FuBi>("fbwm");
  auto hzWall = WithOneVehicle<CDTQ_HengZhong>("hzwm");
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_HengZhong hz;
  struct Row {
    const char* name;
    CDTQ_JiSuan& core;
    CDTQ_Base* model;
    std::function<int(float&, float&)> own;
    std::function<float()> vertical;  // weight, thrust and soil on the wall
  } rows[] = {
      {"semi-gravity", bzl, &bzlWall, [&](float& N, float& M) { return bzl.Get_W_and_M(&bzlWall, N, M); },
       [&] { return bzl.m_fQiangShen_W + bzl.m_fEy + bzl.m_fW_Tu; }},
      {"counterfort", fb, &fbWall, [&](float& N, float& M) { return fb.Get_W_and_M(&fbWall, N, M); },
       [&] { return fb.m_fQiangShen_W + fb.m_fEy + fb.m_fW_Tu + fb.m_fW_Tu2; }},
      {"balance-weight", hz, &hzWall, [&](float& N, float& M) { return hz.Get_W_and_M(&hzWall, N, M); },
       [&] { return hz.m_fQiangShen_W + hz.m_fEy + hz.m_fEy_XiaQiang + hz.m_fW_Tu - hz.ShuiPy(); }},
  };
  ASSERT_EQ(wall_test::Calculate(bzl, bzlWall), 1) << bzl.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(fb, fbWall), 1) << fb.m_strError.GetString();
  ASSERT_EQ(wall_test::Calculate(hz, hzWall), 1) << hz.m_strError.GetString();
  for (const Row& r : rows) {
    float N = -1, M = -1;
    ASSERT_EQ(r.own(N, M), 1) << r.name;
    EXPECT_GT(N, 0) << r.name;
    EXPECT_NEAR(N, r.vertical(), 1e-3 * r.vertical()) << r.name;
    float N0 = -1, M0 = -1;
    r.core.Get_W_and_M(r.model, N0, M0);
    EXPECT_EQ(N0, 0) << r.name;
    EXPECT_EQ(M0, 0) << r.name;
  }
}

// Asked for the key alone, every combination of these walls ends with its sliding check: the
// closing summary shows sliding and nothing that no combination calculated.
TEST(WallBooks, AKeyOnlyRunClosesWithTheSlidingItCheckedAlone) {
  const auto closing = [](auto j, auto w, bool keyOnly) {
    wall_test::WorkFolder work;
    j.m_bTuSunSheJi = keyOnly;
    int result = 0;
    const std::string text = wall_test::CalculateBook(work, j, w, result);
    EXPECT_EQ(result, 1) << j.m_strError.GetString();
    const size_t worst = text.find("各组合最不利结果");
    return worst == std::string::npos ? std::string() : text.substr(worst);
  };
  struct Case {
    const char* what;
    std::function<std::string(bool)> run;
  } cases[] = {
      {"counterfort", [&](bool k) { return closing(CDTQ_JiSuan_FuBi(), OnTheHighway<CDTQ_FuBi>("fb"), k); }},
      {"balance_weight", [&](bool k) { return closing(CDTQ_JiSuan_HengZhong(), OnTheHighway<CDTQ_HengZhong>("hz"), k); }},
      {"relief_shelf", [&](bool k) { return closing(CDTQ_JiSuan_XieHeBan(), OnTheHighway<CDTQ_XieHeBan>("xhb"), k); }},
  };
  for (const Case& c : cases) {
    for (const bool keyOnly : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (keyOnly ? ", key alone" : ", in full"));
      const std::string text = c.run(keyOnly);
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.find("(一) 滑移验算"), std::string::npos) << text;
      for (const char* later : {"(二) 倾覆验算", "(三) 地基验算"})
        EXPECT_EQ(text.find(later) == std::string::npos, keyOnly) << later << "\n" << text;
    }
  }
}

// The bars' record is this run's result as the drawings are: a run that could not open its book
// still replaces the record an earlier calculation of the item left, so the construction drawing
// never takes the bars of a wall the engineer has since changed.
TEST(WallBooks, CounterfortBarsFileIsThisRunsAlsoWithoutABook) {
  wall_test::WorkFolder work;
  const auto load = [&] {
    CDTQ_PJRes_FuBi r;
    FILE* f = std::fopen(work.File("ribbed.RES").c_str(), "rb");
    if (!f) return r;
    r.Load_Data(f);
    std::fclose(f);
    return r;
  };
  CDTQ_JiSuan_FuBi first;
  ASSERT_EQ(wall_test::Calculate(first, Named(CDTQ_FuBi(), "ribbed")), 1) << first.m_strError.GetString();
  ASSERT_TRUE(std::filesystem::exists(work.File("ribbed.RES")));
  const CDTQ_PJRes_FuBi before = load();
  ASSERT_GT(before.m_fZhi[1], 0.0f);

  const char* held = std::getenv("TMPDIR");
  const std::string saved = held ? held : "";
  // The book's text is written in the system's temporary folder first: one that is not there.
  setenv("TMPDIR", (work.Folder() + "/no-such-folder").c_str(), 1);
  CDTQ_FuBi higher = Named(CDTQ_FuBi(), "ribbed");
  higher.m_fH = 10.5f, higher.m_fDH = 0.8f;
  std::filesystem::remove(work.File("ribbed_FB.RTF"));
  CDTQ_JiSuan_FuBi fb;
  const int r = wall_test::Calculate(fb, higher);
  if (held) setenv("TMPDIR", saved.c_str(), 1);
  else unsetenv("TMPDIR");
  ASSERT_EQ(r, 1) << fb.m_strError.GetString();
  EXPECT_FALSE(std::filesystem::exists(work.File("ribbed_FB.RTF")));
  ASSERT_GT(fb.m_PJRes.m_nLeiBanNum, 0);
  const CDTQ_PJRes_FuBi after = load();
  EXPECT_NE(after.m_fZhi[1], before.m_fZhi[1]);
  EXPECT_FLOAT_EQ(after.m_fZhi[1], fb.m_PJRes.m_fZhi[1]);
  EXPECT_FLOAT_EQ(after.m_fZhi[2], fb.m_PJRes.m_fZhi[2]);
  EXPECT_EQ(after.m_nLeiBanNum, fb.m_PJRes.m_nLeiBanNum);
  for (int i = 0; i < after.m_nLeiBanNum; ++i) EXPECT_FLOAT_EQ(after.m_fLei_As1[i], fb.m_PJRes.m_fLei_As1[i]) << i;
}

// The summaries and the callers read a wall's sliding and overturning of every case from the
// calculation core, whatever the wall type: the rows must hold the forces each case was judged by
// and the factor they give, and the current-case values those of the case calculated last.
TEST(WallBooks, EachTypeKeepsTheSlidingAndOverturningOfEveryCaseInTheCoresRows) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_ZhongLi zl;
  CDTQ_JiSuan_XuanBi xb;
  CDTQ_JiSuan_YuYingLi yy;
  SevenWalls calcs;
  auto& [bzl, fb, jjt, mg, mdb, hz, xhb] = calcs;
  struct Row {
    const char* stem;
    std::function<int()> run;
    const CDTQ_JiSuan* core;
  };
  const std::vector<Row> rows = {
      {"zl", [&] { return wall_test::Calculate(zl, Named(CDTQ_ZhongLi(), "zl")); }, &zl},
      {"xb", [&] { return wall_test::Calculate(xb, Named(CDTQ_XuanBi(), "xb")); }, &xb},
      {"yy", [&] { return wall_test::Calculate(yy, Named(CDTQ_YuYingLi(), "yy")); }, &yy},
      {"bzl", [&] { return wall_test::Calculate(bzl, Named(CDTQ_BanZhongLi(), "bzl")); }, &bzl},
      {"fb", [&] { return wall_test::Calculate(fb, Named(CDTQ_FuBi(), "fb")); }, &fb},
      {"jjt", [&] { return wall_test::Calculate(jjt, Named(CDTQ_JiaJinTu(), "jjt")); }, &jjt},
      {"hz", [&] { return wall_test::Calculate(hz, Named(CDTQ_HengZhong(), "hz")); }, &hz},
      {"xhb", [&] { return wall_test::Calculate(xhb, Named(CDTQ_XieHeBan(), "xhb")); }, &xhb},
  };
  for (const Row& r : rows) {
    ASSERT_EQ(r.run(), 1) << r.stem;
    const CDTQ_JiSuan& c = *r.core;
    // Four railway cases: without load, with both lines loaded, and with one line each.
    for (int k = 0; k < 4; ++k) {
      const float T = c.m_fHuaYi_ZuHe[0][k], R = c.m_fHuaYi_ZuHe[1][k], Kc = c.m_fHuaYi_ZuHe[2][k];
      const float Mo = c.m_fQingFu_ZuHe[0][k], Mr = c.m_fQingFu_ZuHe[1][k], K0 = c.m_fQingFu_ZuHe[2][k];
      ASSERT_GT(T, 1) << r.stem << " case " << k;
      ASSERT_GT(Mo, 1) << r.stem << " case " << k;
      EXPECT_NEAR(Kc, R / T, 1e-4f * Kc) << r.stem << " case " << k;
      EXPECT_NEAR(K0, Mr / Mo, 1e-4f * K0) << r.stem << " case " << k;
    }
    // Loads on the fill push harder than none.
    EXPECT_GT(c.m_fHuaYi_ZuHe[0][1], c.m_fHuaYi_ZuHe[0][0]) << r.stem;
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(c.m_fHuaYi_JiSuan[i], c.m_fHuaYi_ZuHe[i][3]) << r.stem << " " << i;
      EXPECT_FLOAT_EQ(c.m_fQingFu_JiSuan[i], c.m_fQingFu_ZuHe[i][3]) << r.stem << " " << i;
    }
  }
}

// The Rankine pressure behind the reinforced body is found over the height from the ground above
// its back down to its base; its diagram is drawn against the wall, its heights from the wall's
// top: a slope rising behind the facing puts the diagram's top above the top of the wall, and its
// foot on the base whatever the slope.
TEST(WallBooks, ReinforcedEarthRankineDiagramStandsOnTheWallsBase) {
  const struct {
    float rise;  // of the ground over the 30 m behind the facing
    const char *top, *foot;
    float thrustY;  // of the first case's thrust label: its Zy over the height from that ground
  } cases[] = {{0, "0", "-8.2", 1516.67f}, {3, "0.6", "-8.2", 1621.67f}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_JiaJinTu w = Named(CDTQ_JiaJinTu(), "jjr");
    w.m_nTuYaLiFangFa = 1, w.m_PoXian[0].m_fDy = c.rise;
    CDTQ_JiSuan_JiaJinTu j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    ASSERT_FLOAT_EQ(w.m_fH, 8.2f);
    // The engine is handed the height from the ground above the back, not left with none for the
    // figure to make up.
    EXPECT_NEAR(j.m_TuYaLi_LangKen.m_fH, 8.2f + c.rise / 5, 1e-4f) << c.rise;
    const std::vector<Text> ts = TextsOf(work.File("jjr_JJT_TYL1.DXF"));
    ASSERT_NE(TitleAt(ts, "加筋体墙体后的土压力", -1200), nullptr) << c.rise;
    EXPECT_EQ(Count(ts, c.top), 1) << c.rise;
    EXPECT_EQ(Count(ts, c.foot), 1) << c.rise;
    EXPECT_EQ(Count(ts, "-8.8"), 0) << c.rise;
    const auto thrust = std::find_if(ts.begin(), ts.end(), [](const Text& t) { return EndsWith({t}, "kN"); });
    ASSERT_NE(thrust, ts.end()) << c.rise;
    EXPECT_NEAR(thrust->y, c.thrustY, 0.05f) << c.rise;
  }
}

// A counterfort's base falling to its heel end lowers the imaginary back below the wall's height;
// the Rankine figure is scaled to the whole back the pressure acts on, so the back stands in it at
// its offset over that height, not over the wall's.
TEST(WallBooks, CounterfortRankineFigureSpansTheBackToItsHeelEnd) {
  for (const float slope : {0.0f, 0.2f}) {
    wall_test::WorkFolder work;
    CDTQ_FuBi w = Named(CDTQ_FuBi(), "fbr");
    w.m_nTuYaLiFangFa = 1, w.m_fJiDiPoLv = slope;
    CDTQ_JiSuan_FuBi j;
    ASSERT_EQ(wall_test::Calculate(j, w), 1) << j.m_strError.GetString();
    float x[20], y[20];
    w.GetQiangJiaoDian(x, y);
    const std::vector<Text> ts = TextsOf(work.File("fbr_FB_TYL1.DXF"));
    const auto thrust = std::find_if(ts.begin(), ts.end(), [](const Text& t) { return EndsWith({t}, "kN"); });
    ASSERT_NE(thrust, ts.end()) << slope;
    // The label starts four of its 300-unit steps beside the back, the figure 10000 less the toe.
    const float back = thrust->x - 1200 - (10000 - 1000 * x[5]);
    EXPECT_NEAR(back, 5000 * (x[4] - x[1]) / -y[4], 0.5f) << slope;
  }
}


// Each combination's Rankine figure is drawn as soon as its pressure is found, before the forces
// are summed: its thrust stands at that pressure's point of action above the heel, the foot of the
// figure, not at a height left by another combination or none (the first).
TEST(WallBooks, RankineThrustStandsAtItsOwnCombinationsPointOfAction) {
  CDTQ_BanZhongLi bw = Named(CDTQ_BanZhongLi(), "bzr");
  CDTQ_FuBi fw = Named(CDTQ_FuBi(), "fbr");
  bw.m_nTuYaLiFangFa = fw.m_nTuYaLiFangFa = 1;
  fw.m_fJiDiPoLv = 0.2f;
  CDTQ_JiSuan_BanZhongLi bzl;
  CDTQ_JiSuan_FuBi fb;
  struct Row {
    const char* what;
    std::function<int()> run;
    CDTQ_Base* wall;
    int heel;  // corner the imaginary back stands on
    const char *book, *drawing;
    int perCase;  // pressures the book tells per combination: the whole wall's first
    const char* drawings;  // each combination's figure, by its number
  } rows[] = {{"semi-gravity", [&] { return wall_test::Calculate(bzl, bw); }, &bw, 2, "bzr_BZL.RTF", "bzr_BZL_TYL1.DXF", 2,
               "bzr_BZL_TYL"},
              {"counterfort", [&] { return wall_test::Calculate(fb, fw); }, &fw, 4, "fbr_FB.RTF", "fbr_FB_TYL1.DXF", 1,
               "fbr_FB_TYL"}};
  for (const Row& r : rows) {
    wall_test::WorkFolder work;
    ASSERT_EQ(r.run(), 1) << r.what;
    // The first combination's point of action, as its book gives it: the first Ea line's.
    const std::string book = ReadAll(work.File(r.book));
    const size_t at = book.find("Zy=");
    ASSERT_NE(at, std::string::npos) << r.what;
    const float zy = std::stof(book.substr(at + 3, 12));
    ASSERT_GT(zy, 1) << r.what;
    float x[20], y[20];
    r.wall->GetQiangJiaoDian(x, y);
    // In a figure 5000 high over the pressure's height on level ground; the label sits half its
    // 300-unit step below the point.
    const std::vector<Text> ts = TextsOf(work.File(r.drawing));
    const auto thrust = std::find_if(ts.begin(), ts.end(), [](const Text& t) { return t.y > -1000 && EndsWith({t}, "kN"); });
    ASSERT_NE(thrust, ts.end()) << r.what;
    EXPECT_NEAR(thrust->y, 5000 * zy / -y[r.heel] - 150, 1.0f) << r.what;
    // A later combination's figure takes its own pressure's height, not the one the combination
    // before it left.
    std::vector<float> zys;
    for (size_t z = book.find("Zy="); z != std::string::npos; z = book.find("Zy=", z + 1))
      zys.push_back(std::stof(book.substr(z + 3, 12)));
    const int cases = static_cast<int>(zys.size()) / r.perCase;
    ASSERT_GE(cases, 2) << r.what;
    for (int c = 1; c < cases; ++c) {
      const std::vector<Text> tc = TextsOf(work.File(std::string(r.drawings) + std::to_string(c + 1) + ".DXF"));
      const auto t = std::find_if(tc.begin(), tc.end(), [](const Text& x) { return x.y > -1000 && EndsWith({x}, "kN"); });
      ASSERT_NE(t, tc.end()) << r.what << " " << c;
      EXPECT_NEAR(t->y, 5000 * zys[c * r.perCase] / -y[r.heel] - 150, 1.0f) << r.what << " " << c + 1;
    }
  }
}
