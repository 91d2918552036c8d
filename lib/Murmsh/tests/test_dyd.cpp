// The pit-support exchange file: round trip, older files, and files that are
// foreign or damaged, which are refused with the data held kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstring>
#include <string>
#include <unistd.h>

#include "mfc/encoding.h"
#include "murmsh/DydFile.h"
#include "murmsh_fixtures.h"

using namespace murmsh_test;
namespace fs = std::filesystem;

namespace {

// Each test writes a support object with Write_DYD_File, checks the stored text, reads the file
// back with Read_DYD_File, or does several of these. Older and damaged inputs are made by editing
// the text of a file just written, so they differ from a valid one in a known place. The fixture
// gives each test a temporary folder named after the process id and removes it afterwards. Files
// hold GBK while the literals here are UTF-8, so contents pass through text() and write_text(). A
// successful read hands back an object of the class its m_nType names, which the test deletes as
// that class.
class DydFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("murmsh_dyd_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const char* name) const { return (dir_ / name).string(); }
  // Binary mode leaves line ends as stored, so the "\n" in the expected strings compares byte for
  // byte.
  static std::string text(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return enc::GbkToUtf8(s.str());
  }
  static void write_text(const std::string& p, const std::string& utf8) {
    std::ofstream out(p, std::ios::binary);
    out << enc::Utf8ToGbk(utf8);
  }
  fs::path dir_;
};

// The numbers have few decimals, so they survive the six-decimal text of the file, and
// neighbouring records differ, so that a swapped or dropped record shows up.
CWall_ShuJu site_wall() {
  CWall_ShuJu w;
  one_layer(w, 18.5f, 28, 12, 6);
  w.m_nSoilNum = 2;
  // Copying the first layer gives the second a full set of properties; the lines below then change
  // just what must differ.
  w.m_Soil[1] = w.m_Soil[0];
  w.m_Soil[1].m_nType = 1;
  w.m_Soil[1].m_fThick = 30;
  w.m_Soil[1].m_bCombined = 1;
  w.m_Soil[1].m_fM = 25;
  w.m_fZhongYao = 1.1f;
  w.m_fDepth = 9.5f;
  // Water levels are negative in memory but stored with the opposite sign: -3.25 here appears as
  // 3.250000 in the file.
  w.m_fWaterOut = -3.25f;
  w.m_fWaterIn = -10.0f;
  w.m_nSurNum = 2;
  w.m_Sur[0] = {1, 20, 0, 0, 0};
  // Initialisers go by member order: the fourth and fifth are m_fDistance and m_fWidth, read back
  // below as 2.0 and 4.0.
  w.m_Sur[1] = {3, 35, 0.5f, 2.0f, 4.0f};
  w.m_FangPo.m_nNum = 2;
  w.m_FangPo.m_fBerm[0] = 1.5f;
  w.m_FangPo.m_fHeight[0] = 2.0f;
  w.m_FangPo.m_fRatio[0] = 0.75f;
  w.m_FangPo.m_fBerm[1] = 2.5f;
  w.m_FangPo.m_fHeight[1] = 1.0f;
  w.m_FangPo.m_fRatio[1] = 1.25f;
  w.m_nRightPipes = 1;
  w.m_RightPipe[0].m_fLen = 6.5f;
  w.m_nMaoNum = 2;
  w.m_MaoGan[1].m_fPreForce = 120;
  w.m_MaoGan[1].m_nValue6 = 77;
  w.m_nStoreyNum = 2;
  w.m_fStorey[1] = 3.6f;
  w.m_nRingNum = 1;
  w.m_Ring[0].B = 300;
  w.m_fThick = 0.9f;
  w.m_fQRCD = 7.25f;
  w.m_fZDBG = -0.5f;
  w.m_bCapBeam = 1;
  w.m_fCapStiff = 12;
  w.m_nGrade = 35;
  return w;
}

TEST_F(DydFile, WallRoundTripsThroughItsSection) {
  const CWall_ShuJu w = site_wall();
  ASSERT_EQ(Write_DYD_File(&w, path("a.dyd").c_str(), 1), 1);
  const std::string t = text(path("a.dyd"));
  EXPECT_EQ(t.rfind("KOVA3.00 DATA FILE HEAD BY QRX 980101 DON'T CHANGE IT\n", 0), 0u);
  // The line holds one factor per support type. The wall is type 1 counted from 0, so its 1.1
  // stands second and the others are 1.0.
  EXPECT_NE(t.find("#基坑侧壁重要性系数 1.000000,1.100000,1.000000,1.000000,1.000000\n"), std::string::npos);
  // The stored code is the in-memory type plus one: wall type 1 becomes 2.
  EXPECT_NE(t.find("#当前支护类型代号 2\n"), std::string::npos);
  // Every section carries the site: five depth lines with the wall's values.
  size_t count = 0;
  for (size_t p = t.find("##基坑深度及地下水位标高 9.500000,3.250000,10.000000"); p != std::string::npos;
       p = t.find("##基坑深度及地下水位标高 9.500000,3.250000,10.000000", p + 1))
    ++count;
  EXPECT_EQ(count, 5u);
  CLiMian_BaseShuJu* read = nullptr;
  ASSERT_EQ(Read_DYD_File(&read, path("a.dyd").c_str()), 1);
  ASSERT_NE(read, nullptr);
  // This must hold before the cast below, which is valid only for a wall object.
  ASSERT_EQ(read->m_nType, 1);
  const CWall_ShuJu& r = *static_cast<CWall_ShuJu*>(read);
  EXPECT_FLOAT_EQ(r.m_fZhongYao, 1.1f);
  EXPECT_FLOAT_EQ(r.m_fWaterOut, -3.25f);
  ASSERT_EQ(r.m_nSoilNum, 2);
  EXPECT_EQ(r.m_Soil[1].m_nType, 1);
  EXPECT_EQ(r.m_Soil[1].m_bCombined, 1);
  EXPECT_FLOAT_EQ(r.m_Soil[1].m_fM, 25);
  EXPECT_FLOAT_EQ(r.m_Soil[0].m_fGama, 18.5f);
  ASSERT_EQ(r.m_nSurNum, 2);
  EXPECT_EQ(r.m_Sur[1].m_nType, 3);
  EXPECT_FLOAT_EQ(r.m_Sur[1].m_fDistance, 2.0f);
  EXPECT_FLOAT_EQ(r.m_Sur[1].m_fWidth, 4.0f);
  // Slope levels come back in their order although written from the highest.
  ASSERT_EQ(r.m_FangPo.m_nNum, 2);
  EXPECT_FLOAT_EQ(r.m_FangPo.m_fBerm[0], 1.5f);
  EXPECT_FLOAT_EQ(r.m_FangPo.m_fRatio[1], 1.25f);
  EXPECT_EQ(r.m_nRightPipes, 1);
  EXPECT_FLOAT_EQ(r.m_RightPipe[0].m_fLen, 6.5f);
  EXPECT_EQ(r.m_nMaoNum, 2);
  EXPECT_FLOAT_EQ(r.m_MaoGan[1].m_fPreForce, 120);
  EXPECT_EQ(r.m_MaoGan[1].m_nValue6, 77);
  EXPECT_EQ(r.m_nStoreyNum, 2);
  EXPECT_FLOAT_EQ(r.m_fStorey[1], 3.6f);
  EXPECT_EQ(r.m_Ring[0].B, 300);
  EXPECT_FLOAT_EQ(r.m_fThick, 0.9f);
  EXPECT_FLOAT_EQ(r.m_fQRCD, 7.25f);
  EXPECT_FLOAT_EQ(r.m_fZDBG, -0.5f);
  EXPECT_EQ(r.m_bCapBeam, 1);
  EXPECT_FLOAT_EQ(r.m_fCapStiff, 12);
  EXPECT_EQ(r.m_nGrade, 35);
  delete static_cast<CWall_ShuJu*>(read);
}

TEST_F(DydFile, OlderFilesWithoutPipesAndOutOfRangeTypeCodes) {
  CPile_ShuJu p;
  p.m_nRightPipes = 0;
  ASSERT_EQ(Write_DYD_File(&p, path("p.dyd").c_str(), 0), 1);
  std::string t = text(path("p.dyd"));
  // Older files lack these two count lines. Each key ends in its newline, so the whole line goes,
  // and the search repeats until no section has one left. strlen counts bytes, as std::string
  // positions do.
  for (const char* key : {"##右侧花管数 0\n", "##左侧花管数 0\n"}) {
    for (size_t at = t.find(key); at != std::string::npos; at = t.find(key)) t.erase(at, std::strlen(key));
  }
  struct Case {
    const char* code;
    int type;
  };
  // The code less one is held within 0 to 4: "0" gives -1 and becomes 0, "9" gives 8 and becomes
  // 4, while "3" is in range and gives 2.
  for (const Case c : {Case{"0", 0}, Case{"9", 4}, Case{"3", 2}}) {
    std::string u = t;
    const std::string line = "#当前支护类型代号 1";
    u.replace(u.find(line), line.size(), std::string("#当前支护类型代号 ") + c.code);
    write_text(path("old.dyd"), u);
    CLiMian_BaseShuJu* read = nullptr;
    ASSERT_EQ(Read_DYD_File(&read, path("old.dyd").c_str()), 1) << c.code;
    EXPECT_EQ(read->m_nType, c.type);
    EXPECT_EQ(read->m_nRightPipes, 0);
    EXPECT_EQ(read->m_nSoilNum, 1);
    // The object has to be deleted as the class it was created as, so the branch follows the type
    // that was read.
    switch (read->m_nType) {
      case 0: delete static_cast<CPile_ShuJu*>(read); break;
      case 2: delete static_cast<CSNT_ShuJu*>(read); break;
      default: delete static_cast<CTRFangPo_ShuJu*>(read); break;
    }
  }
}

TEST_F(DydFile, DamagedOrForeignFilesAreRefusedAndTheHeldDataKept) {
  const CWall_ShuJu w = site_wall();
  ASSERT_EQ(Write_DYD_File(&w, path("a.dyd").c_str(), 0), 1);
  const std::string good = text(path("a.dyd"));
  struct Damage {
    const char* name;
    std::string body;
    const char* message;  // nullptr: refused silently (not a file of this kind)
  };
  const std::string layers = "##土层数 2";
  // Only the first layer count is changed, and the two layer records stay. The expected message is
  // the range one, so the count itself has to be refused, not the lack of records.
  std::string too_many = good;
  too_many.replace(too_many.find(layers), layers.size(), "##土层数 31");
  std::string short_line = good;
  const size_t soil = short_line.find("###土数据:");
  // Cuts from the first comma of the first soil record up to its newline, leaving a line with one
  // field and the following lines intact.
  short_line.erase(short_line.find(',', soil), short_line.find('\n', soil) - short_line.find(',', soil));
  // 1e+30 is a readable number, but far above the largest 32-bit int, 2147483647, so it must be
  // refused before conversion to a whole number.
  std::string huge_count = good;
  huge_count.replace(huge_count.find(layers), layers.size(), "##土层数 1e+30");
  // A whole-number field no int can hold: the soil kind of the first layer.
  std::string huge_kind = good;
  // The field starts after the first space behind the tag and ends at the next comma.
  const size_t kind = huge_kind.find(' ', huge_kind.find("###土数据:")) + 1;
  huge_kind.replace(kind, huge_kind.find(',', kind) - kind, "1e+30");
  // The foreign case replaces the first line alone and keeps the rest valid, so the heading by
  // itself must cause the refusal.
  const Damage cases[] = {
      {"truncated", good.substr(0, good.size() * 2 / 3), "文件已损坏"},
      {"count beyond int", huge_count, "超出范围"},
      {"whole number beyond int", huge_kind, "超出范围"},
      {"count beyond capacity", too_many, "超出范围"},
      {"short record", short_line, "数据不全"},
      {"foreign", "SOME OTHER FILE\n" + good.substr(good.find('\n') + 1), nullptr},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    write_text(path("bad.dyd"), d.body);
    // The held object lives on the stack, so a failed read must neither delete it nor replace the
    // pointer to it.
    CWall_ShuJu held = site_wall();
    CLiMian_BaseShuJu* out = &held;
    // Clearing the log keeps a message from an earlier case from satisfying the check below.
    ClearMessageLog();
    EXPECT_EQ(Read_DYD_File(&out, path("bad.dyd").c_str()), 0);
    EXPECT_EQ(out, &held);
    EXPECT_FLOAT_EQ(held.m_fThick, 0.9f);
    if (d.message) {
      EXPECT_TRUE(logged(d.message));
    }
  }
  // With nothing held, a failed read must leave the pointer null.
  CLiMian_BaseShuJu* out = nullptr;
  EXPECT_EQ(Read_DYD_File(&out, path("missing.dyd").c_str()), 0);
  EXPECT_EQ(out, nullptr);
}

TEST_F(DydFile, CementSoilAndSoilNailSectionsRoundTrip) {
  CSNT_ShuJu s;
  s.m_nSecType = 1;  // 1-based in memory, 0-based in the file
  s.m_fThick = 1.5f;
  s.m_fGama = 21.0f;
  s.m_fZDBG = -0.3f;
  s.m_fQRCD = 6.5f;
  s.m_fFt = 0.25f;
  s.m_fE = 1.5f;
  s.m_fS = 0.45f;
  s.m_fT = 0.35f;
  s.m_fT1 = 0.3f;
  s.m_fT2 = 0.25f;
  s.m_fValue8 = 0.4f;
  ASSERT_EQ(Write_DYD_File(&s, path("s.dyd").c_str(), 0), 1);
  const std::string t = text(path("s.dyd"));
  EXPECT_NE(t.find("#当前支护类型代号 3\n"), std::string::npos);
  EXPECT_NE(t.find("##基本数据 墙厚,墙重,顶标高,嵌入深度:\n  1.500000,21.000000,-0.300000,6.500000\n"), std::string::npos);
  // The label names seven columns but eight values follow; the last, 0.400000, is m_fValue8. The
  // third is the section type, stored as 0 for 1 in memory.
  EXPECT_NE(t.find("##截面数据: 抗拉强度设计值,水泥土弹性模量,当前截面类型,s,t,t1,t2\n"
                   "  0.250000,1.500000,0,0.450000,0.350000,0.300000,0.250000,0.400000\n"),
            std::string::npos);
  CLiMian_BaseShuJu* read = nullptr;
  ASSERT_EQ(Read_DYD_File(&read, path("s.dyd").c_str()), 1);
  ASSERT_EQ(read->m_nType, 2);
  const CSNT_ShuJu& r = *static_cast<CSNT_ShuJu*>(read);
  EXPECT_EQ(r.m_nSecType, 1);
  EXPECT_FLOAT_EQ(r.m_fThick, 1.5f);
  EXPECT_FLOAT_EQ(r.m_fGama, 21.0f);
  EXPECT_FLOAT_EQ(r.m_fZDBG, -0.3f);
  EXPECT_FLOAT_EQ(r.m_fQRCD, 6.5f);
  EXPECT_FLOAT_EQ(r.m_fFt, 0.25f);
  EXPECT_FLOAT_EQ(r.m_fT, 0.35f);
  EXPECT_FLOAT_EQ(r.m_fT2, 0.25f);
  EXPECT_FLOAT_EQ(r.m_fValue8, 0.4f);
  delete static_cast<CSNT_ShuJu*>(read);

  CTDQ_ShuJu n;
  n.m_fAngle = 75.0f;
  n.m_nNailNum = 2;
  n.m_Nail[1].m_fV[0] = 3.5f;
  n.m_Nail[1].m_nV = 60;
  ASSERT_EQ(Write_DYD_File(&n, path("n.dyd").c_str(), 0), 1);
  const std::string u = text(path("n.dyd"));
  EXPECT_NE(u.find("##基本数据 坡角\n  75.000000\n##土钉道数 2\n"), std::string::npos);
  // In the nail record m_fV[0] comes first and m_nV sixth; the other values are those the object
  // had without being set here.
  EXPECT_NE(u.find("###土钉数据 3.500000,1.000000,0.500000,5.000000,15.000000,60,1.000000\n"), std::string::npos);
  ASSERT_EQ(Read_DYD_File(&read, path("n.dyd").c_str()), 1);
  ASSERT_EQ(read->m_nType, 3);
  const CTDQ_ShuJu& m = *static_cast<CTDQ_ShuJu*>(read);
  EXPECT_FLOAT_EQ(m.m_fAngle, 75.0f);
  ASSERT_EQ(m.m_nNailNum, 2);
  EXPECT_FLOAT_EQ(m.m_Nail[1].m_fV[0], 3.5f);
  EXPECT_EQ(m.m_Nail[1].m_nV, 60);
  delete static_cast<CTDQ_ShuJu*>(read);
}

TEST_F(DydFile, AnUnwritablePathIsReported) {
  const CWall_ShuJu w = site_wall();
  EXPECT_EQ(Write_DYD_File(&w, path("no/such/folder/a.dyd").c_str(), 0), 0);
  // The writer must fail without creating the missing folders on the way.
  EXPECT_FALSE(fs::exists(path("no")));
}

}  // namespace
