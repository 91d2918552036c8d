// The locking collar and shaft lining as rings under a uniform external
// pressure against the closed forms of a rectangular frame and a circular ring.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "pilex/capdesign_records.h"
#include "pilex/zm_skhb.h"
#include "pilex_fixtures.h"
#include "suite/dxf_audit.h"
#include <unistd.h>

namespace {

CZM_SuoKouHuBi Hole(int shape) {
  CZM_SuoKouHuBi r;
  r.m_nXingZhuang = shape;
  r.m_fL = 1.5f, r.m_fB = 2.0f, r.m_fD = 2.0f;
  r.m_fB1 = 0.35f, r.m_fB2 = 0.3f, r.m_fP1 = 100, r.m_fP2 = 100, r.m_nHuBi = 1;
  r.m_fXiShu1 = r.m_fXiShu2 = 1;
  r.m_PeiJin1.m_nHNTDj = r.m_PeiJin2.m_nHNTDj = 30, r.m_PeiJin1.m_fBaoHuCeng = r.m_PeiJin2.m_fBaoHuCeng = 25;
  return r;
}

struct RingBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

float NumberAfter(const std::string& text, const std::string& key) {
  const size_t at = text.find(key);
  return at == std::string::npos ? std::nanf("") : std::strtof(text.c_str() + at + key.size(), nullptr);
}

TEST(Rings, RectangularFrameCornerAndSpanMoments) {
  pilex_test::WorkFolder work;  // the ring figures go to the work folder
  // Closed rectangular frame of centre lines Lx = t + L, Ly = t + B under p:
  // corner M = p (Lx³ + Ly³) / (12 (Lx + Ly)), spans p l² / 8 less the corner.
  CZM_SuoKouHuBi r = Hole(1);
  CZM_Fem_Gong g;
  g.m_pData = &r;
  ASSERT_EQ(g.JiSuan(0), 1);
  const double Lx = 1.85, Ly = 2.35, p = 100;
  const double Mc = p * (Lx * Lx * Lx + Ly * Ly * Ly) / (12 * (Lx + Ly));
  EXPECT_NEAR(Mc, 38.31, 0.01);
  EXPECT_NEAR(std::fabs(g.GetResult(3, 0.000001f, 1)), Mc, 0.01 * Mc);
  EXPECT_NEAR(std::fabs(g.GetResult(3, 0.999999f, 1)), p * Lx * Lx / 8 - Mc, 0.05);  // 4.47
  EXPECT_NEAR(std::fabs(g.GetResult(3, 0.000001f, 0)), p * Ly * Ly / 8 - Mc, 0.05);  // 30.72
  // Each side carries half the pressure on the other as its axial force.
  EXPECT_NEAR(std::fabs(g.GetResult(1, 0.5f, 0)), p * Lx / 2, 0.5);  // 92.5
  EXPECT_NEAR(std::fabs(g.GetResult(1, 0.5f, 1)), p * Ly / 2, 0.5);  // 117.5

  CZM_JiSuan_SKHB c;
  c.m_pData = &r;
  RingBook book;
  ASSERT_EQ(c.Cal_SKHB(&book, nullptr), 1);
  // The inner bars are designed for the larger of the two span moments (the collar's first).
  EXPECT_NEAR(NumberAfter(book.text, "跨中弯矩最大值：M`max2~ = "), p * Ly * Ly / 8 - Mc, 0.05);
  EXPECT_GT(r.m_fAs[1], 0);
  EXPECT_GT(r.m_fAs[3], 0);  // the lining too
}

TEST(Rings, CircularRingCarriesThePressureByItsRingForce) {
  pilex_test::WorkFolder work;  // the ring figures go to the work folder
  CZM_SuoKouHuBi r = Hole(0);
  CZM_Fem_Gong g;
  g.m_pData = &r;
  ASSERT_EQ(g.JiSuan(0), 1);
  const double R = (0.35 + 2) / 2;
  EXPECT_NEAR(std::fabs(g.GetResult(1, 0.5f, 0)), 100 * R, 0.01 * 100 * R);  // 117.5
  EXPECT_NEAR(g.GetResult(3, 0.5f, 0), 0, 0.5);
  CZM_JiSuan_SKHB c;
  c.m_pData = &r;
  RingBook book;
  c.Cal_SKHB(&book, nullptr);
  // The ring force as the solver gives it: the external pressure compresses the ring (p R,
  // the lining's R = (0.3 + 2) / 2).
  EXPECT_NEAR(NumberAfter(book.text, "锁口最大轴力 = "), -117.5, 1.2);
  EXPECT_NEAR(NumberAfter(book.text, "护壁最大轴力 = "), -115, 1.2);
  const size_t collar = book.text.find("[锁口]"), lining = book.text.find("[护壁]");
  ASSERT_NE(collar, std::string::npos);
  ASSERT_NE(lining, std::string::npos);
  const std::string collarCheck = book.text.substr(collar, lining - collar);
  // The ring force is given, not judged: the check section holds the shear check alone.
  EXPECT_EQ(collarCheck.find("环向"), std::string::npos) << collarCheck;
  // No bending: the concrete carries the (zero) shear.
  EXPECT_NE(collarCheck.find("混凝土抗剪满足要求"), std::string::npos) << collarCheck;
}

TEST(Rings, WithoutLiningOnlyTheCollarIsDesigned) {
  pilex_test::WorkFolder work;  // the ring figures go to the work folder
  CZM_SuoKouHuBi r = Hole(1);
  r.m_nHuBi = 0;
  r.m_fAs[2] = r.m_fAs[3] = 99;
  CZM_JiSuan_SKHB c;
  c.m_pData = &r;
  c.Cal_SKHB(nullptr, nullptr);
  EXPECT_GT(r.m_fAs[0], 0);
  EXPECT_FLOAT_EQ(r.m_fAs[2], 0);
  EXPECT_FLOAT_EQ(r.m_fAs[3], 0);
}

TEST(Rings, EachRingOfAnItemDrawsIntoItsOwnFile) {
  for (int shape : {1, 0}) {
    pilex_test::WorkFolder work;
    CZM_SuoKouHuBi r = Hole(shape);
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    c.m_strName = "P1";
    c.Cal_SKHB(nullptr, nullptr);
    const std::string dir = G_strWorkPath.GetString();
    for (const char* f : {"P1_SKHB_1.dxf", "P1_SKHB_2.dxf"}) {
      ASSERT_EQ(access((dir + f).c_str(), F_OK), 0) << f;
      const suite_test::DxfAudit a = suite_test::AuditDxf(dir + f);
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << f << a.output;
      }
    }
  }
}

}  // namespace

// A ring calculation with no work folder writes nothing: not into the folder the
// process runs in, nor anywhere else; the message log says why.
TEST(Rings, WithoutAWorkFolderNoFigureIsWritten) {
  suite_test::TempDir cwd("pilex_cwd");
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(chdir(cwd.Path().c_str()), 0);
  const CString saved = G_strWorkPath;
  G_strWorkPath = "";
  ClearMessageLog();
  for (int shape : {1, 0}) {
    CZM_SuoKouHuBi r = Hole(shape);
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    EXPECT_EQ(c.Cal_SKHB(nullptr, nullptr), 1);
  }
  G_strWorkPath = saved;
  ASSERT_EQ(chdir(before), 0);
  EXPECT_TRUE(std::filesystem::is_empty(cwd.Path())) << "figures written into the current folder";
  bool said = false;
  for (const JsMessage& m : MessageLog()) said = said || m.text.Find("没有指定工作路径") >= 0;
  EXPECT_TRUE(said);
}

// A ring calculation that solved its rings and wrote its figures empties the message window
// at its end; one that could not write them keeps why (above).
TEST(Rings, ACleanRunEmptiesTheMessageWindow) {
  for (int shape : {1, 0}) {
    pilex_test::WorkFolder work;
    ClearMessageLog();
    tell_error(101, "earlier line");
    CZM_SuoKouHuBi r = Hole(shape);
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    ASSERT_EQ(c.Cal_SKHB(nullptr, nullptr), 1);
    EXPECT_TRUE(MessageLog().empty()) << shape;
  }
}

// The figure of a rectangular ring holds its load, moment and shear diagrams, a
// round ring's its load and ring-force diagrams, each with its title and ticks.
TEST(Rings, FiguresHoldTheLoadAndForceDiagrams) {
  struct Figure {
    int shape;
    std::vector<std::string> titles;
    int leastLines;  // ticks, arrowheads and sampled curve pieces
  } figures[] = {{1, {"锁口受力图(单位kPa)", "锁口弯矩图(单位kN*m)", "锁口剪力图(单位kN)", "护壁剪力图(kN)"}, 2 * 126 + 2 * 80},
                 {0, {"锁口受力图(单位kPa)", "锁口轴力图(单位kN)", "护壁轴力图(单位kN)"}, 36 * 3 + 72}};
  for (const Figure& f : figures) {
    pilex_test::WorkFolder work;
    CZM_SuoKouHuBi r = Hole(f.shape);
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    c.m_strName = "F";
    ASSERT_EQ(c.Cal_SKHB(nullptr, nullptr), 1);
    std::string both;
    for (const char* name : {"F_SKHB_1.dxf", "F_SKHB_2.dxf"}) {
      const std::string path = std::string(G_strWorkPath.GetString()) + name;
      const std::string dxf = enc::GbkToUtf8(suite_test::ReadFile(path));
      both += dxf;
      int lines = 0;
      for (size_t at = dxf.find("\nLINE"); at != std::string::npos; at = dxf.find("\nLINE", at + 1)) ++lines;
      EXPECT_GE(lines, f.leastLines / 2) << name;
      const suite_test::DxfAudit a = suite_test::AuditDxf(path);
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << name << a.output;
      }
    }
    for (const std::string& t : f.titles) EXPECT_NE(both.find(t), std::string::npos) << f.shape << ": " << t;
  }
}

// The plate between two piles as one member: straight and simply supported it
// carries q l / 2 at each end and q l² / 8 at mid-span; as a semicircular arch
// hinged at both ends its forces are symmetric about the crown.
TEST(PlateBetweenPiles, SimplySupportedAndArchedMembers) {
  CZM_Fem_Ban straight;
  ASSERT_EQ(straight.Cal_Fem(0), 1);
  const double q = 20, l = 4;
  EXPECT_NEAR(straight.m_fVmax, q * l / 2, 0.01 * q * l / 2);
  EXPECT_NEAR(std::fabs(straight.GetResult(3, 0.5)), q * l * l / 8, 0.01 * q * l * l / 8);
  float V = 0, Mend = 1;
  EXPECT_EQ(straight.Find_Max(V, Mend), 1);
  EXPECT_NEAR(Mend, 0, 0.05) << "a hinged end carries no moment";
  EXPECT_FLOAT_EQ(V, straight.m_fVmax);

  CZM_Fem_Ban arch;
  EXPECT_EQ(arch.JiSuan(1), 1);
  EXPECT_GT(arch.m_fVmax, 0);
  for (const double t : {0.1, 0.25, 0.4})
    EXPECT_NEAR(std::fabs(arch.GetResult(3, t)), std::fabs(arch.GetResult(3, 1 - t)), 0.01 * q * l * l / 8) << t;
  EXPECT_EQ(arch.GetResult(0, 0.5), 0) << "kind 0 is no result of the plate";
}

namespace {

// The collar's load figure: 21 ticks along the 1.85 m sides, round(20 × 2.35 / 1.85) + 1 = 26
// along the 2.35 m ones, on both sides. A round collar and lining write their ring force
// p R (R = 1.175 m for the collar, compressive) beside the ring-force diagram, and the lining's
// three result lines stand together.
TEST(Rings, FigureTicksRingForceTextAndTheLiningsResultLines) {
  pilex_test::WorkFolder work;
  {
    CZM_SuoKouHuBi r = Hole(1);
    r.m_nHuBi = 0;
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
    canvas->New_MemDxf();
    ASSERT_EQ(c.Cal_SKHB(nullptr, canvas.get()), 1);
    int across = 0, down = 0;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fY1 - l->m_fY2) < 0.01f && std::fabs(std::fabs(l->m_fX1 - l->m_fX2) - 500) < 0.01f) ++across;
      if (std::fabs(l->m_fX1 - l->m_fX2) < 0.01f && std::fabs(std::fabs(l->m_fY1 - l->m_fY2) - 500) < 0.01f) ++down;
    }
    EXPECT_EQ(down, 2 * 21);
    EXPECT_EQ(across, 2 * 26);
  }
  {
    CZM_SuoKouHuBi r = Hole(0);
    CZM_JiSuan_SKHB c;
    c.m_pData = &r;
    std::unique_ptr<CBase_SGT> canvas(NewMemDxf());
    canvas->New_MemDxf();
    RingBook book;
    ASSERT_EQ(c.Cal_SKHB(&book, canvas.get()), 1);
    bool title = false, value = false;
    for (DxfEntity* e = canvas->m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const std::string t = static_cast<const DxfText*>(e)->m_strText.GetString();
      title = title || t == "锁口轴力图(单位kN)";
      value = value || t == "-117.500";
    }
    EXPECT_TRUE(title && value);
    EXPECT_NE(book.text.find("\n        锁口最大弯矩 = 0.0kN·m\n\n        锁口最大剪力 = 0.0kN\n\n        锁口最大轴力 = -117.500kN\n"),
              std::string::npos)
        << book.text;
    EXPECT_NE(book.text.find("\n        护壁最大弯矩 = 0.0kN·m\n        护壁最大剪力 = 0.0kN\n        护壁最大轴力 = "),
              std::string::npos)
        << book.text;
  }
}

}  // namespace
