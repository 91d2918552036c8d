// The cantilever wall's calculation against statics worked out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/jisuan_xuanbi.h"
#include "murus/walls.h"
#include "rebarc/WallCheck.h"
#include "wall_test_util.h"

namespace {
// The default cantilever: stem 0.4 m at the top, 2.0 m at its foot 8 m down, heel
// to x 4.5, toe to x −2.3, base 8.5 m down; level dry fill γ 18, φ 30°.
CDTQ_XuanBi Wall(int method) {
  CDTQ_XuanBi w;
  w.m_nBiaoZhun = BZ_TONGYONG, w.m_nHuanJing = 0, w.m_nTuYaLiFangFa = method;
  w.m_fTianTu_Fai = 30, w.m_fQiangBei_Delta = 15, w.m_fTianTu_Gama = 18, w.m_fTianTu_C = 0;
  w.m_fJiDiMoCa = 0.5f, w.m_fDiJi_Gama = 18, w.m_fMaiShen = 1.5f, w.m_fChengZaiLi = 500;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  return w;
}

// The run's book of the wall, under the item name `stem` in the work folder.
std::string RunBook(const wall_test::WorkFolder& work, CDTQ_XuanBi& w, CDTQ_JiSuan_XuanBi& j, const char* stem) {
  w.SetFileName(stem);
  if (wall_test::Calculate(j, &w) != 1) return {};
  std::ifstream in(work.File(std::string(stem) + "_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::GbkToUtf8(ss.str());
}

// What the book tells of a section: the number after `label` that follows the `nth` (from 0)
// heading `at` of `part`, after `from` (the case's heading, or nothing for a book of one part).
// NaN when the book does not have it.
float Told(const std::string& book, const std::string& from, const char* part, const char* at, int nth,
           const char* label) {
  size_t i = book.find(from);
  if (i != std::string::npos) i = book.find(part, i);
  for (int n = 0; n <= nth && i != std::string::npos; ++n) i = book.find(at, i + 1);
  if (i != std::string::npos) i = book.find(label, i);
  if (i != std::string::npos) i = book.find('=', i);
  return i == std::string::npos ? std::nanf("") : std::strtof(book.c_str() + i + 1, nullptr);
}

// The first case's service moment and height of a base-slab section: the toe's (slot 0), the
// heel's (1), the face haunch's (2) or the back haunch's (3) root.
float SlabTold(const std::string& book, int slot, const char* label, const std::string& from = "第 1 种情况:") {
  const bool heel = slot % 2 != 0, haunch = slot >= 2;
  return Told(book, from, heel ? "(五) 墙踵板强度计算" : "(四) 墙趾板强度计算",
              haunch ? "    [加腋根部]" : heel ? "    [踵板根部]" : "    [趾板根部]", 0, label);
}
float SlabMk(const std::string& book, int slot) { return SlabTold(book, slot, "M(标准值)"); }
float SlabH(const std::string& book, int slot) { return SlabTold(book, slot, "H'"); }
// The first case's service moment of stem section i.
float StemMk(const std::string& book, int i) {
  return Told(book, "第 1 种情况:", "(六) 立墙截面强度验算", "  [距离墙顶", i, "M(标准值)");
}
}  // namespace

TEST(CantileverWall, RankineDefaultWallMatchesStatics) {
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  wall_test::Calculate(j, &w);
  ASSERT_EQ(j.m_nGK, 1);
  // Thrust on the vertical through the heel end, 8.5 m high.
  const double H = 8.5, Ex = 0.5 * 18 * H * H / 3;
  EXPECT_NEAR(j.m_fEx, Ex, 0.005 * Ex);
  EXPECT_NEAR(j.m_fZy, H / 3, 0.01);
  EXPECT_NEAR(j.m_fZx, 6.8, 1e-4);
  EXPECT_NEAR(j.m_fQiangShen_W, 25 * 16.125, 0.05);
  EXPECT_NEAR(j.m_fQiangShen_X, 0.5975, 5e-4);
  // The soil between the stem's back and that vertical, over the heel: a trapezoid 8 m high.
  EXPECT_NEAR(j.m_fWSoil, 18 * (4.1 + 2.5) / 2 * 8, 0.05);
  EXPECT_NEAR(j.m_fXSoil, 2.8177, 5e-4);
  // Over the toe slab: 1.1 m of soil at its end, 1.0 m at the stem, 1.5 m long.
  EXPECT_NEAR(j.m_fWSoilToe, 18 * (1.1 + 1.0) / 2 * 1.5, 1e-3);
  EXPECT_NEAR(j.m_fZSoilToe, 1.5 * (1.1 + 2 * 1.0) / (3 * (1.1 + 1.0)), 1e-3);
  const double W = j.m_fQiangShen_W, Ws = j.m_fWSoil, Wt = j.m_fWSoilToe, N = W + Ws + Wt;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * N / Ex, 0.002);
  const double x6 = -2.3, My = W * (0.5975 - x6) + Ws * (2.8177 - x6) + Wt * j.m_fZSoilToe, Mo = Ex * H / 3;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], My / Mo, 0.005);
  const double B = 6.8, e = B / 2 - (My - Mo) / N;
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.002);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], N / B * (1 + 6 * e / B), 0.1);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], N / B * (1 - 6 * e / B), 0.1);
}

// The stem is a cantilever under the triangle of Rankine pressure 6z kPa: at depth
// z its shear is 3z² and its moment z³ (service), both times 1.2 for the design.
TEST(CantileverWall, StemMomentIsThatOfThePressureDiagram) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbm");
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double z = sec[i];
    EXPECT_NEAR(z, 2.0 * (i + 1), 1e-4);
    EXPECT_NEAR(StemMk(book, i), z * z * z, 0.002 * z * z * z) << z;
    EXPECT_NEAR(j.m_JieMianTab[0][0][i], 1.2 * z * z * z, 0.002 * 1.2 * z * z * z) << z;
    EXPECT_NEAR(j.m_JieMianTab[2][0][i], 1.2 * 3 * z * z, 0.002 * 3.6 * z * z) << z;
  }
  // The bars are those the section design gives for the same section and moment.
  float xb, xf;
  const float h = w.Get_B(8, xb, xf);
  EXPECT_NEAR(h, 2.8, 1e-4);  // the face leans 1:0.1 out to x −0.8
  DTQ_PJ pj;
  pj.m_fp = nullptr, pj.m_fD = w.m_fLieFengZhiJing, pj.m_fWLimit = -1;
  const int edition = G_guifan;
  G_guifan = 2010;
  pj.Set_Data(0, w.m_nHNTDengJi, w.m_nZongJin, 1, h, j.m_JieMianTab[0][0][3], 0, w.m_fAs, 1);
  pj.m_fAlfa = w.Get_Fai_GangJin(8);
  pj.JiSuan_Wan();
  G_guifan = edition;
  EXPECT_GT(j.m_JieMianTab[1][0][3], 0);
  EXPECT_NEAR(j.m_JieMianTab[1][0][3], std::max(pj.m_fAsWan, pj.m_fAsXie), 0.01 * pj.m_fAsWan);
  EXPECT_TRUE(j.m_nJieMianOK[3]);
}

// Under Coulomb the thrust acts on the plane from the heel's bottom end to the top
// of the back with the fill's own friction; the soil riding on the heel is the
// triangle between the stem's back and that plane.
TEST(CantileverWall, CoulombOnTheImaginaryBack) {
  CDTQ_XuanBi w = Wall(0);
  CDTQ_JiSuan_XuanBi j;
  wall_test::Calculate(j, &w);
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_NEAR(j.m_fEx, 215.29, 0.005 * 215.29);
  EXPECT_NEAR(j.m_fEy, 316.19, 0.005 * 316.19);
  const double xi = 4.5 - 4.1 * 0.5 / 8.5;  // where that plane crosses the heel's top
  // Corners: the back's top (0.4, 0), its foot (2.0, −8) and that crossing (xi, −8).
  const double A = 0.5 * 8 * (xi - 2.0);
  EXPECT_NEAR(j.m_fWSoil, 18 * A, 0.01 * 18 * A);
  EXPECT_NEAR(j.m_fXSoil, (0.4 + 2.0 + xi) / 3, 0.005);
  // Ey acts on that plane at the height of the thrust: its lever about the toe.
  EXPECT_NEAR(j.m_fZx, 6.8 - 4.1 / 8.5 * j.m_fZy, 1e-3);
  const double N = j.m_fQiangShen_W + j.m_fWSoil + j.m_fWSoilToe + j.m_fEy;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * N / j.m_fEx, 0.002);
}

// A run that ends settles the wall as it was calculated: no automatic design and no foundation
// (this wall stands on its own base), the combinations of the run with their names, and the
// edition of the bars its standard reads them by, which the next calculation and the program's
// hints then see. The loads on the slope are the engineer's still.
TEST(CantileverWall, RunSettlesTheModelAndTheEditionOfItsStandard) {
  // The edition is process-wide: later tests of this program get it back however this one ends.
  const struct Held {
    int v = G_guifan;
    ~Held() { G_guifan = v; }
  } held;
  const struct {
    int standard, before, after;
  } cases[] = {{BZ_TONGYONG, 2002, 2010}, {BZ_TIELU, 2004, 2010}, {BZ_SHUILI, 2004, 2010}, {BZ_GONGLU, 2010, 2004}};
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = c.standard;
    w.m_nJiSuanMuBiao = 1, w.m_nJiChuLeiXing = 3;
    w.m_nZuHeNum = 3;
    for (int i = 0; i < 3; ++i) {
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[i];
      for (int t = 0; t < 9; ++t) z.m_bCanYu[t] = 1, z.m_fFenXiang[t] = 1;
      z.m_fZuHeXiShu = 1;
    }
    w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 2, w.m_PoXian[0].m_TuZhu[0].m_fQ = 10;
    const CDTQ_XuanBi before = w;
    G_guifan = c.before;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(j.JiSuan(&w), 1) << c.standard << j.m_strError.GetString();
    EXPECT_EQ(G_guifan, c.after) << c.standard;
    EXPECT_EQ(j.m_pXuanBi, &w) << c.standard;
    EXPECT_EQ(w.m_nJiSuanMuBiao, 0) << c.standard;
    EXPECT_EQ(w.m_nJiChuLeiXing, 0) << c.standard;
    ASSERT_GT(j.m_nGK, 0) << c.standard;
    EXPECT_EQ(w.m_nZuHeNum, j.m_nGK) << c.standard;
    for (int i = 0; i < j.m_nGK; ++i)
      EXPECT_EQ(std::string(w.m_ZuHe[i].m_strZuHeMing.GetString()), j.m_strGK[i].GetString()) << c.standard << " " << i;
    EXPECT_EQ(w.m_PoXian[0].m_nTuZhuNum, 1) << c.standard;
    EXPECT_EQ(w.m_PoXian[0].m_TuZhu[0].m_nLeiXing, 2) << c.standard;
    EXPECT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fQ, before.m_PoXian[0].m_TuZhu[0].m_fQ) << c.standard;
    EXPECT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fH0, before.m_PoXian[0].m_TuZhu[0].m_fH0) << c.standard;
  }
}

// The slabs are cantilevers from the stem: the soil's pressure from below against
// their own weight and the soil on them, summed here slice by slice.
// The slabs' moments come through the calculation's trapezoid-moment operation, so a wall type
// that gives its own has it in the slab design as well.
TEST(CantileverWall, SlabMomentsGoThroughTheTrapezoidOperation) {
  struct NoTrapezoid : CDTQ_JiSuan_XuanBi {
    int calls = 0;
    float TiXingWanJu(float, float, float, float, float) override { return ++calls, 0.0f; }
  };
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1), plainWall = Wall(1);
  CDTQ_JiSuan_XuanBi plain;
  const std::string plainBook = RunBook(work, plainWall, plain, "xbp");
  ASSERT_FALSE(plainBook.empty()) << plain.m_strError.GetString();
  NoTrapezoid j;
  const std::string book = RunBook(work, w, j, "xbt");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  EXPECT_GT(j.calls, 0);
  // The toe's moment is the pressure under it less its slab and soil, every part a trapezoid; the
  // heel keeps the moment of the soil column over it.
  EXPECT_GT(std::fabs(SlabMk(plainBook, 0)), 1);
  EXPECT_NEAR(SlabMk(book, 0), 0, 1e-3);
  EXPECT_GT(std::fabs(SlabMk(book, 1) - SlabMk(plainBook, 1)), 1);
}

TEST(CantileverWall, SlabRootMomentsFromThePressureUnderThem) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbr");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  const double H = 8.5, Ex = 0.5 * 18 * H * H / 3, x6 = -2.3, B = 6.8;
  const double W = 25 * 16.125, Ws = 18 * 26.4, Wt = 18 * (1.1 + 1.0) / 2 * 1.5;
  const double zt = 1.5 * (1.1 + 2 * 1.0) / (3 * (1.1 + 1.0));
  const double N = W + Ws + Wt, M = W * (0.5975 - x6) + Ws * (2.8177 - x6) + Wt * zt - Ex * H / 3;
  const double e = B / 2 - M / N, st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B);
  auto sigma = [&](double s) { return st + (sh - st) * s / B; };
  double Mtoe = 0, Mheel = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double s = (i + 0.5) * 1.5 / n, ds = 1.5 / n;  // toe: 0.4 m thick at its end, 0.5 m at the stem
    const double h = 0.4 + 0.1 * s / 1.5;
    Mtoe += (sigma(s) - 25 * h - 18 * (1.5 - h)) * (1.5 - s) * ds;
    const double t = (i + 0.5) * 2.5 / n, dt = 2.5 / n;  // heel: 0.5 m thick from x 2.0 to 4.5
    Mheel += (sigma(B - 2.5 + t) - 25 * 0.5) * t * dt;
  }
  Mheel -= Ws * (2.8177 - 2.0);
  EXPECT_NEAR(SlabMk(book, 0), Mtoe, 0.002 * std::fabs(Mtoe));
  EXPECT_GT(Mtoe, 0);  // the toe bends up: tension at its bottom
  EXPECT_NEAR(SlabMk(book, 1), -Mheel, 0.002 * std::fabs(Mheel));
  EXPECT_GT(-Mheel, 0);  // the heel is pressed down by the soil on it: tension on top
  for (int s = 0; s < 2; ++s) {
    const auto& t = s ? j.m_QiangZhongTab : j.m_QiangZhiTab;
    EXPECT_GT(t[1][0], 0);
    EXPECT_GT(std::fabs(t[0][0]), std::fabs(SlabMk(book, s)));  // design factors above 1
  }
  EXPECT_TRUE(j.m_nQiangZhi);
  EXPECT_TRUE(j.m_nQiangZhong);
}

TEST(CantileverWall, BookHoldsEveryCheckOfEveryCase) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  w.m_strTitle = "悬臂一";
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  EXPECT_EQ(book.rfind("悬臂式挡土墙验算[执行标准：通用]\n计算项目： 悬臂一\n", 0), 0u);
  const size_t worst = book.find("    各组合最不利结果\n");
  ASSERT_NE(worst, std::string::npos);
  const std::string cases = book.substr(0, worst), summary = book.substr(worst);
  auto count = [](const std::string& t, const char* part) {
    size_t n = 0;
    for (size_t at = t.find(part); at != std::string::npos; at = t.find(part, at + 1)) ++n;
    return n;
  };
  for (const char* part : {"(一) 滑动稳定性验算", "(二) 倾覆稳定性验算", "(三) 地基应力及偏心距验算", "(四) 墙趾板强度计算",
                           "(五) 墙踵板强度计算", "(六) 立墙截面强度验算"})
    EXPECT_EQ(count(cases, part), 2u) << part;
  for (const char* part : {"(一) 滑移验算", "(二) 倾覆验算", "(四) 墙趾板强度计算", "(五) 墙踵板强度计算", "(六) 立墙截面强度验算"})
    EXPECT_EQ(count(summary, part), 1u) << part;
  // A slab's worst block ends with a blank line, a stem section's does not.
  ASSERT_FALSE(w.m_bLieFeng);
  for (const char* part : {"(四) 墙趾板强度计算", "(五) 墙踵板强度计算", "(六) 立墙截面强度验算"}) {
    const size_t crack = summary.find("      裂缝宽度: w = ", summary.find(part));
    ASSERT_NE(crack, std::string::npos) << part;
    const size_t eol = summary.find('\n', crack);
    EXPECT_EQ(summary.compare(eol, 2, "\n\n") == 0, std::string(part) != "(六) 立墙截面强度验算") << part;
  }
  // The governing bars of every section go to the item's record for the drawings.
  FILE* fp = std::fopen(work.File("xb1.RES").c_str(), "rt");
  ASSERT_NE(fp, nullptr);
  CDTQ_PJRes_XuanBi r;
  EXPECT_EQ(r.Load_Data(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(r.m_nPJ_HNT, 30);
  ASSERT_EQ(r.m_nLiQiangNum, 4);
  for (int s = 0; s < 4; ++s) {
    const float As = std::max(j.m_JieMianTab[1][0][s], j.m_JieMianTab[1][1][s]);
    EXPECT_NEAR(r.m_fLiQiang_As1[s] + r.m_fLiQiang_As2[s], As, 0.01f) << s;
  }
  EXPECT_NEAR(r.m_fZhi[1], 0.5f, 1e-4);
  EXPECT_NEAR(r.m_fZhong[2] + r.m_fZhong[3], std::max(j.m_QiangZhongTab[1][0], j.m_QiangZhongTab[1][1]), 0.01f);
  EXPECT_FLOAT_EQ(r.m_fZhong[2], 0);  // the heel's bars lie on its top face
  for (const char* f : {"xb1_XB_TYL1.DXF", "xb1_XB_TYL2.DXF"}) {
    EXPECT_TRUE(std::ifstream(work.File(f)).good()) << f;
    // The diagram's title is underlined in the title's own colour "2", from x 5000 to 15000.
    CBase_SGT d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(work.File(f).c_str()), 1) << f;
    int underlines = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - 5000) > 0.5f || std::fabs(l->m_fX2 - 15000) > 0.5f || std::fabs(l->m_fY1 + 1400) > 0.5f) continue;
      EXPECT_EQ(e->m_nColor, 2) << f;
      ++underlines;
    }
    d.Close();
    EXPECT_EQ(underlines, 1) << f;
  }
  // Only the seismic case carries the wall's inertia force.
  EXPECT_NE(book.find("全墙地震力="), std::string::npos);
  EXPECT_GT(j.m_fHuaYi_ZuHe[2][0], j.m_fHuaYi_ZuHe[2][1]);
}

// A key 4 m behind the toe end: friction over the base behind its front and the passive
// pressure of the soil in front of it (Kp = 3 for φ 30°).
TEST(CantileverWall, ShearKeyAddsItsPassiveResistance) {
  CDTQ_XuanBi w = Wall(1);
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 4.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
  w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 5, w.m_fTuSun_JianYingLi = 5;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double H = 8.5, Ex = 0.5 * 18 * H * H / 3, B = 6.8, x6 = -2.3;
  // The key's own 0.25 m² weighs with the body, 4.25 m from the toe end.
  const double W = 25 * 16.125, Wk = 25 * 0.25, Ws = 18 * 26.4, Wt = 18 * (1.1 + 1.0) / 2 * 1.5, zt = 1.5 * 3.1 / 6.3;
  const double N = W + Wk + Ws + Wt, M = W * (0.5975 - x6) + Wk * 4.25 + Ws * (2.8177 - x6) + Wt * zt - Ex * H / 3;
  const double e = B / 2 - M / N, st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B);
  const double sk = st + (sh - st) * 4.0 / B, sp = (st + sk) / 2 * 3;
  const double R = (sh + sk) / 2 * (B - 4.0) * 0.5 + 0.5 * sp;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / Ex, 0.01);
  EXPECT_TRUE(j.m_bOK_HuaYi);
}

// Haunches on both sides: the toe and heel are designed at their roots and at the stem's
// faces, and the soil over the heel beyond the back haunch stands on the heel's root.
TEST(CantileverWall, HaunchRootsFromThePressureUnderTheSlabs) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nJiaYe = 3, w.m_fYB1 = w.m_fYH1 = w.m_fYB2 = w.m_fYH2 = 0.3f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbh");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  // The haunches push the slabs out: the back haunch ends at x 1.94 + 0.3 and the heel 2.5 m
  // further at 4.74; the toe ends at −0.77 − 0.3 − 1.5. Over the heel beyond the haunch the
  // soil stands 8 m deep.
  EXPECT_NEAR(j.m_fWSoilHeel, 18 * 2.5 * 8, 0.05);
  EXPECT_NEAR(j.m_fXSoilHeel, 2.24 + 1.25, 1e-3);
  EXPECT_NEAR(j.m_fYSoilHeel, -4.0, 1e-3);
  EXPECT_NEAR(SlabH(book, 2), 0.4 + 0.1 * 1.8 / 1.5, 1e-4);  // the toe's top line carried to the stem face
  EXPECT_NEAR(SlabH(book, 3), 0.5, 1e-4);
  const double x6 = -2.57, B = 4.74 - x6, H = 8.5, Ex = 0.5 * 18 * H * H / 3;
  const double W = j.m_fQiangShen_W, Ws = j.m_fWSoil, Wt = j.m_fWSoilToe;
  const double N = W + Ws + Wt, M = W * (j.m_fQiangShen_X - x6) + Ws * (j.m_fXSoil - x6) + Wt * j.m_fZSoilToe - Ex * H / 3;
  const double e = B / 2 - M / N, st = N / B * (1 + 6 * e / B), sh = N / B * (1 - 6 * e / B);
  auto sigma = [&](double s) { return st + (sh - st) * s / B; };
  double Mtoe = 0, Mheel = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double s = (i + 0.5) * 1.8 / n, ds = 1.8 / n;  // toe end to the stem face
    const double h = s < 1.5 ? 0.4 + 0.1 * s / 1.5 : 0.5 + 0.02 * (s - 1.5) / 0.3;
    Mtoe += (sigma(s) - 25 * h - 18 * std::max(0.0, 1.5 - h)) * (1.8 - s) * ds;
    const double t = (i + 0.5) * 2.8 / n, dt = 2.8 / n;  // stem back to the heel end, 0.5 m thick
    Mheel += (sigma(B - 2.8 + t) - 25 * 0.5) * t * dt;
  }
  Mheel -= Ws * (j.m_fXSoil - 1.94);
  EXPECT_NEAR(SlabMk(book, 2), Mtoe, 0.003 * std::fabs(Mtoe));
  EXPECT_NEAR(SlabMk(book, 3), -Mheel, 0.003 * std::fabs(Mheel));
}

// Water 2.5 m below the top behind the wall and 1 m above the base in front: the back's
// water pushes 180 kN over 6 m of height, weighs on the sloping back and the heel, and lifts
// the base on a trapezoid between the two heads.
TEST(CantileverWall, SubmergedWallTakesItsWater) {
  CDTQ_XuanBi w = Wall(1);
  w.m_fTianTu_GamaF = 8, w.m_fMaiShen = 0;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 97.5f, w.m_fShuiWei_Wai = 92.5f;
  w.m_fFuLiXiShu = 0.7f;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const CDTQ_JiSuan::ShuiLi &b = j.m_ShuiBei, &f = j.m_ShuiMian, &u = j.m_ShuiDi;
  EXPECT_NEAR(b[kPx], -0.5 * 10 * 6 * 6, 0.05);
  EXPECT_NEAR(b[kYp], -8.5 + 2, 0.01);
  // Over the back below the water (x 0.9 to 2.0) and over the heel 5.5 m deep.
  EXPECT_NEAR(b[kPy], -(10 * 0.5 * 1.1 * 5.5 + 10 * 5.5 * 2.5), 0.05);
  EXPECT_NEAR(f[kPx], 0.5 * 10 * 1 * 1, 0.01);
  EXPECT_NEAR(u[kPy], 0.7 * (60 + 10) / 2 * 6.8, 0.05);
  EXPECT_NEAR(u[kXp], -2.3 + 6.8 * (10 + 2 * 60) / (3 * (10 + 60)), 0.01);
  // Rankine with the buoyant weight under the water.
  const double Ka = 1.0 / 3, Ex = Ka * (0.5 * 18 * 2.5 * 2.5 + 18 * 2.5 * 6 + 0.5 * 8 * 36);
  EXPECT_NEAR(j.m_fEx, Ex, 0.01 * Ex);
  const double N = j.m_fQiangShen_W + j.m_fWSoil + j.m_fWSoilToe - (f[kPy] + b[kPy] + u[kPy]);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * N / (Ex - b[kPx] - f[kPx]), 0.01);
}

// Under highway the combination's own factors (earth pressure 1.4, importance 1.1) design
// the stem, and the highway section design takes the bars.
TEST(CantileverWall, HighwayCombinationDesignsTheStemWithItsFactors) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[1] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
  w.m_fZhongYaoXing = 1.1f;
  const struct Held {
    int v = G_guifan;
    ~Held() { G_guifan = v; }
  } edition;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbg");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  EXPECT_EQ(G_guifan, 2004);  // the highway's bars
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_NEAR(j.m_JieMianTab[0][0][3], 1.1 * 1.4 * 512, 0.005 * 1.1 * 1.4 * 512);
  EXPECT_NEAR(StemMk(book, 3), 512, 0.005 * 512);
  EXPECT_GT(j.m_JieMianTab[1][0][3], 0);
}

// A push of 30 kN/m toward the face 1 m below the top of the back and a load of 40 kN/m
// on the stem's top 0.2 m from the face, with a design factor of 1.4: the whole wall and
// each stem section take them by statics.
TEST(CantileverWall, AddedForcesOnTheStemAndTheWholeWall) {
  CDTQ_XuanBi plainWall = Wall(1);
  CDTQ_JiSuan_XuanBi plain;
  wall_test::Calculate(plain, &plainWall);
  CDTQ_XuanBi w = Wall(1);
  w.m_nWaiLiNum = 2;
  w.m_WaiLi[0].m_fP = 30, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 0.4f, w.m_WaiLi[0].m_fY = -1;
  w.m_WaiLi[1].m_fP = 40, w.m_WaiLi[1].m_fJiao = 270, w.m_WaiLi[1].m_fX = 0.2f, w.m_WaiLi[1].m_fY = 0;
  for (CDTQ_WaiLi& f : w.m_WaiLi) f.m_fFenXiang[0] = 1.4f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xba");
  ASSERT_EQ(j.m_nGK, 1) << j.m_strError.GetString();
  // About the toe (−2.3, −8.5): the push 7.5 m above it overturns, the load 2.5 m behind it holds.
  const double N0 = plain.m_fQiangShen_W + plain.m_fWSoil + plain.m_fWSoilToe, Ex = plain.m_fEx;
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * (N0 + 40) / (Ex + 30), 0.002);
  const double My = plain.m_fQingFu_ZuHe[1][0] + 40 * 2.5, Mo = plain.m_fQingFu_ZuHe[0][0] + 30 * 7.5;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], My / Mo, 0.005);
  EXPECT_NEAR(j.m_fPianXinJu[0], 6.8 / 2 - (My - Mo) / (N0 + 40), 0.002);
  // The stem's middle lies at 0.2 + 0.05z: the load stands 0.05z in front of it.
  for (int i = 0; i < 3; ++i) {
    const double z = wall_test::SectionDepths(w).at(i), Madd = 30 * (z - 1) + 40 * 0.05 * z;
    EXPECT_NEAR(StemMk(book, i), z * z * z + Madd, 0.002 * (z * z * z + Madd)) << z;
    EXPECT_NEAR(j.m_JieMianTab[0][0][i], 1.2 * z * z * z + 1.4 * Madd, 0.002 * (1.2 * z * z * z + 1.4 * Madd)) << z;
    EXPECT_NEAR(j.m_JieMianTab[2][0][i], 1.2 * 3 * z * z + 1.4 * 30, 0.002 * (3.6 * z * z + 42)) << z;
  }
}

// A key on an inclined base: where it acts it adds its passive resistance; where the base
// pressure ends short of it (a push at the top lifts the heel) the base holds the wall as
// an inclined base does, with the push still counted.
TEST(CantileverWall, KeyOnAnInclinedBaseActsOnlyWhereThePressureReachesIt) {
  auto wall = [](float keyFront, bool key) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fJiDiPoLv = 0.1f;
    w.m_bTuSun = key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = keyFront, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = 150, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 0.4f, w.m_WaiLi[0].m_fY = 0;
    return w;
  };
  auto run = [](CDTQ_XuanBi w) {
    CDTQ_JiSuan_XuanBi j;
    wall_test::Calculate(j, &w);
    EXPECT_EQ(j.m_nGK, 1) << j.m_strError.GetString();
    return j.m_fHuaYi_ZuHe[2][0];
  };
  const float none = run(wall(0, false)), shortOf = run(wall(6.5f, true)), reached = run(wall(1.0f, true));
  EXPECT_GT(none, 0);
  // Short of the pressure the key adds no passive force: only its own 6.25 kN of weight.
  EXPECT_GT(shortOf, none);
  EXPECT_NEAR(shortOf, none, 0.01 * none);
  EXPECT_GT(reached, none);
}

// Under an inclined base the wall may also slide with the soil wedge below it along the level
// through the heel; a key in the base, acting or still to be designed, leaves that wedge no plane
// of its own. A key the base pressure does not reach is as no key. The soil below is made weak
// (friction 0.05), so that the plane's check fails wherever it is made.
TEST(CantileverWall, SoilPlaneUnderAnInclinedBaseOnlyWithoutAKeyInIt) {
  const struct {
    const char* name;
    bool key;
    float front;
    int design;
    bool plane;
  } cases[] = {
      {"no key", false, 1.0f, 0, true},
      {"key short of the pressure", true, 6.5f, 0, true},
      {"key that acts", true, 1.0f, 0, false},
      {"key to be designed", true, 1.0f, 1, false},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fJiDiPoLv = 0.1f, w.m_fDiJiMoCa2 = 0.05f;
    w.m_bTuSun = c.key, w.m_nTuSunSheJi = c.design, w.m_fTuSun_BT1 = c.front, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = 150, w.m_WaiLi[0].m_fJiao = 180, w.m_WaiLi[0].m_fX = 0.4f, w.m_WaiLi[0].m_fY = 0;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_XuanBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.name << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 1) << c.name;
    EXPECT_EQ(book.find("地基土层水平向") != std::string::npos, c.plane) << c.name;
    if (c.plane) {
      EXPECT_GT(j.m_fHuaYi_DiJiTu_ZuHe[2][0], 0) << c.name;
      EXPECT_LT(j.m_fHuaYi_DiJiTu_ZuHe[2][0], 1.3f) << c.name;
      EXPECT_EQ(j.m_bOK_HuaYi_DiJiTu, 0) << c.name;
    } else {
      EXPECT_EQ(j.m_fHuaYi_DiJiTu_ZuHe[2][0], 0) << c.name;
      EXPECT_EQ(j.m_bOK_HuaYi_DiJiTu, 1) << c.name;
    }
  }
}

// An inclined base is checked over its inclined length or over its horizontal projection, as the
// wall asks; the summary's eccentricity limit takes the same width as the case's own (base 6.8 m
// across at 1:10: 6.834 m along the slope).
TEST(CantileverWall, InclinedBaseIsCheckedOverTheWidthTheWallAsksFor) {
  const struct {
    int option;
    const char *line, *width;
  } cases[] = {
      {0, "    取倾斜基底的倾斜宽度验算地基承载力和偏心距\n", "*6.834 = "},
      {1, "    取倾斜基底的水平投影宽度验算地基承载力和偏心距\n", "*6.800 = "},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fJiDiPoLv = 0.1f, w.m_nJiDiKuanDu = c.option;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_XuanBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.option << j.m_strError.GetString();
    EXPECT_NE(book.find(c.line), std::string::npos) << c.option;
    // The case's eccentricity line, then the summary's.
    const size_t summary = book.find("    各组合最不利结果\n");
    ASSERT_NE(summary, std::string::npos);
    const size_t first = book.find(c.width), second = book.find(c.width, summary);
    EXPECT_LT(first, summary) << c.option << book;
    EXPECT_NE(second, std::string::npos) << c.option << book.substr(summary);
    EXPECT_NE(book.find("作用于基底的合力偏心距验算", summary), std::string::npos);
  }
}

// A key that acts: the book states the resultant's distance from the toe once, and the sliding
// equation kept for the case takes the key's own share, 0.55 of the friction of the pressure behind
// its front (a full trapezoid here, so over B − BT1) and 0.3 of its passive force, against the
// thrust with its partial factor.
TEST(CantileverWall, KeyThatActsTakesItsShareInTheSlidingEquation) {
  CDTQ_XuanBi w = Wall(1);
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
  w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  const std::string zn = "    基础底面合力作用点距离墙趾点的距离 Zn = ";
  const size_t at = book.find(zn);
  ASSERT_NE(at, std::string::npos) << book;
  EXPECT_EQ(book.find(zn, at + 1), std::string::npos) << book.substr(at, 600);
  float st = 0, sk = 0, sh = 0, sp = 0;
  const size_t ps = book.find("    基础底压应力: 墙趾=");
  ASSERT_NE(ps, std::string::npos);
  ASSERT_EQ(std::sscanf(book.c_str() + ps, "    基础底压应力: 墙趾=%f  凸榫前沿=%f 墙踵=%f", &st, &sk, &sh), 3);
  const size_t pp = book.find("    凸榫前沿被动土压应力=");
  ASSERT_NE(pp, std::string::npos);
  ASSERT_EQ(std::sscanf(book.c_str() + pp, "    凸榫前沿被动土压应力=%f", &sp), 1);
  ASSERT_GT(sh, 0);  // the pressure reaches the heel
  const double B = 6.8, f = 0.5, eq = (sh + sk) * 0.55 * (B - 1.0) * f + 0.3 * 0.5 * sp - j.m_fFX_TuYaLi * j.m_fEx;
  EXPECT_NEAR(j.m_fHuaYiEq_Zh[0], eq, 0.005 * std::fabs(eq) + 0.01);
}

// Under an inclined base with a key the water under the base lifts the wall and does not push it
// along: the sliding force is the thrust less the water on the face and the back.
TEST(CantileverWall, KeyUnderAnInclinedBaseLeavesTheUpliftOutOfTheSlidingForce) {
  for (const int design : {0, 1}) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fTianTu_GamaF = 8, w.m_fMaiShen = 0, w.m_fJiDiPoLv = 0.1f;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 97.5f, w.m_fShuiWei_Wai = 92.5f;
    w.m_fFuLiXiShu = 0.7f;
    w.m_bTuSun = 1, w.m_nTuSunSheJi = design, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_GT(std::fabs(j.m_ShuiDi[kPx]), 1.0f) << design;  // the inclined base's uplift has a push
    EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][0], j.m_fEx - j.m_ShuiMian[kPx] - j.m_ShuiBei[kPx], 0.01) << design;
  }
}

// Under the highway standard the vehicles on the road become soil columns over the width that the
// rupture plane of the unloaded fill cuts from the road; that plane is found on the wall's own back
// for every combination alike, so two combinations of the same loads have the same thrust.
TEST(CantileverWall, HighwayVehicleColumnsAlikeInEveryCombination) {
  CDTQ_XuanBi w = Wall(0);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
  for (int i = 0; i < 2; ++i) {
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[i];
    for (int t = 0; t < 9; ++t) z.m_bCanYu[t] = 1, z.m_fFenXiang[t] = 1;
    z.m_fZuHeXiShu = 1;
  }
  w.m_PoXian[0].m_nTuZhuNum = 1, w.m_PoXian[0].m_TuZhu[0].m_nGongLu = 0;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  ASSERT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  const std::string angle = "无荷载时的破裂角 = ";
  const size_t a = book.find(angle);
  ASSERT_NE(a, std::string::npos) << book;
  const size_t b = book.find(angle, a + 1);
  ASSERT_NE(b, std::string::npos);
  EXPECT_EQ(book.substr(a, 40), book.substr(b, 40));
  const double Ex0 = wall_test::ThrustOfCase(book, 0).Ex;
  EXPECT_GT(Ex0, 0);
  EXPECT_NEAR(wall_test::ThrustOfCase(book, 1).Ex, Ex0, 1e-3);
}

// A run that cannot end (here its book cannot be written: a folder stands where the book goes)
// leaves the results of the last run that did, its drawings and bar record byte for byte, and the
// caller's model as it was.
TEST(CantileverWall, RunThatCannotEndLeavesTheLastResults) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.SetFileName("xb2");
  CDTQ_JiSuan_XuanBi good;
  ASSERT_EQ(wall_test::Calculate(good, &w), 1) << good.m_strError.GetString();
  const std::vector<std::string> names = {"xb2_XB_TYL1.DXF", "xb2.RES"};
  std::vector<std::string> before;
  for (const std::string& n : names) {
    before.push_back(wall_test::ReadBytes(work.File(n)));
    ASSERT_FALSE(before.back().empty()) << n;
  }
  const std::string rtf = work.File(w.m_strResultRtf[0].GetString());
  ASSERT_EQ(std::remove(rtf.c_str()), 0);
  std::filesystem::create_directory(rtf);
  CDTQ_XuanBi other = w;
  other.m_fH = 7, other.m_nJiChuLeiXing = 3;
  CDTQ_JiSuan_XuanBi j;
  EXPECT_EQ(j.JiSuan(&other), 0);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(wall_test::ReadBytes(work.File(names[i])), before[i]) << names[i];
  EXPECT_EQ(other.m_nJiChuLeiXing, 3);
  EXPECT_EQ(other.m_nZuHeNum, w.m_nZuHeNum);
}

// A case drawing that cannot be put in place (a folder stands where it goes) leaves nothing of
// itself in the work folder: no temporary file beside the folder, which stays as it was.
TEST(CantileverWall, CaseDrawingThatCannotBePutInPlaceLeavesNoTemporaryFile) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.SetFileName("xb4");
  const std::string blocked = work.File("xb4_XB_TYL1.DXF");
  ASSERT_TRUE(std::filesystem::create_directory(blocked));
  CDTQ_JiSuan_XuanBi j;
  wall_test::Calculate(j, &w);
  EXPECT_TRUE(std::filesystem::exists(work.File("xb4_XB.TXT")));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  for (const auto& f : std::filesystem::directory_iterator(work.File("")))
    EXPECT_NE(f.path().extension(), ".tmp") << f.path();
}

// A shear key under the base is part of the wall: its 0.5 × 0.5 m of concrete weighs with the
// body, at its own centre 1.25 m from the toe end and 0.25 m below the base, and shakes with it in
// an earthquake. The stem above a section has no key under it.
TEST(CantileverWall, ShearKeyWeighsWithTheWall) {
  auto wall = [](bool key) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_bTuSun = key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    return w;
  };
  CDTQ_XuanBi plain = wall(false), keyed = wall(true);
  CDTQ_JiSuan_XuanBi j;
  float A0, W0, x0, y0, A, W, xk, yk, a, b, c, d, e, f, g, h;
  ASSERT_EQ(j.Get_JiSuanCanShu(&plain, A0, W0, x0, y0, a, b, c, d, e, f, g, h), 1);
  ASSERT_EQ(j.Get_JiSuanCanShu(&keyed, A, W, xk, yk, a, b, c, d, e, f, g, h), 1);
  EXPECT_NEAR(A, A0 + 0.25, 1e-4);
  EXPECT_NEAR(W, 25 * (A0 + 0.25), 1e-3);
  const float toeX = g, toeY = h;
  EXPECT_NEAR(xk, (A0 * x0 + 0.25 * (toeX + 1.25)) / (A0 + 0.25), 1e-4);
  EXPECT_NEAR(yk, (A0 * y0 + 0.25 * (toeY - 0.25)) / (A0 + 0.25), 1e-4);
  float F0, Fk, v, xc, yc;
  j.Get_Force_DiZhen(&plain, -1, F0, v, xc, yc);
  j.Get_Force_DiZhen(&keyed, -1, Fk, v, xc, yc);
  EXPECT_GT(F0, 0);
  EXPECT_GT(Fk, F0 * (A0 + 0.2) / A0);
  j.Get_Force_DiZhen(&plain, 4.0f, F0, v, xc, yc);
  j.Get_Force_DiZhen(&keyed, 4.0f, Fk, v, xc, yc);
  EXPECT_GT(F0, 0);
  EXPECT_FLOAT_EQ(Fk, F0);
}

// A fill rising steeper than its friction angle has no Rankine pressure for the slope-line loads
// of the water-conservancy route: the run is refused with the message that says so, writes no
// book, and still points at the wall it was given.
TEST(CantileverWall, SteepFillUnderRankineIsRefused) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_nBiaoZhun = BZ_SHUILI, w.m_bDuoPoJuBu = 1;
  w.m_PoXian[0].m_fDx = 1, w.m_PoXian[0].m_fDy = 1;
  w.m_fBeiPo = 0.05f;
  w.SetFileName("xb3");
  CDTQ_JiSuan_XuanBi j;
  // What an earlier run left: a cut's height, its start and angles, a canvas.
  CBase_SGT left;
  j.m_fH1 = 3, j.m_fDx0 = 0.7f, j.m_fAlfa = 0.4f, j.m_fDelta = 0.3f, j.m_pSGT = &left;
  EXPECT_EQ(j.JiSuan(&w), 0);
  EXPECT_EQ(j.m_pXuanBi, &w);
  // The run is set up on the whole wall before its input is refused.
  EXPECT_FLOAT_EQ(j.m_fH1, w.m_fH);
  EXPECT_FLOAT_EQ(j.m_fDx0, 0);
  EXPECT_FLOAT_EQ(j.m_fAlfa, std::atan(0.05f));
  EXPECT_FLOAT_EQ(j.m_fDelta, 15 * 3.1415927f / 180);
  EXPECT_EQ(j.m_pSGT, nullptr);
  EXPECT_EQ(std::string(j.m_strError.GetString()), "墙后填土坡线仰角大于填土内摩擦角或小于0(即出现反坡),\n建议采用库仑理论计算！");
  EXPECT_FALSE(std::ifstream(work.File(w.m_strResultRtf[0].GetString())).good());
  EXPECT_FALSE(std::ifstream(work.File("xb3_XB_TYL1.DXF")).good());
}

// A key design that finds no key is a result, not a failed run: the book says why, the case's
// record keeps state 1 with no sizes, and the run ends as every other does.
TEST(CantileverWall, KeyDesignThatFindsNoKeyEndsTheRun) {
  CDTQ_XuanBi w = Wall(1);
  w.m_fJiDiMoCa = 0.02f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fTuSun_Kp = 0.01f, w.m_fDiJi_Fai = 30;
  w.m_fTuSun_LaYingLi = 1.0f, w.m_fTuSun_JianYingLi = 1.0f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  int result = 0;
  const std::string book = wall_test::CalculateBook(work, j, w, result);
  EXPECT_EQ(result, 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_EQ(j.m_TuSun[0].m_nState, 1);
  EXPECT_EQ(j.m_TuSun[0].m_fBT, 0);
  EXPECT_NE(book.find("凸榫设计失败"), std::string::npos) << book;
  EXPECT_EQ(j.m_bOK_HuaYi, 0);
}

// A case's key record ties a base width only to a key that was designed: with no key needed
// (friction 0.9) or none found (0.02) the record holds no sizes and no width.
TEST(CantileverWall, KeyRecordWithoutAKeyHoldsNoBaseWidth) {
  struct Case {
    float friction;
    int state;
    const char* told;
  } const cases[] = {{0.9f, 0, "不需设置凸榫"}, {0.02f, 1, "凸榫设计失败"}};
  for (const Case& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fJiDiMoCa = c.friction;
    w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fTuSun_Kp = 0.01f, w.m_fDiJi_Fai = 30;
    w.m_fTuSun_LaYingLi = 1.0f, w.m_fTuSun_JianYingLi = 1.0f;
    wall_test::WorkFolder work;
    CDTQ_JiSuan_XuanBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << c.friction;
    const CTuSunDesign& d = j.m_TuSun[0];
    EXPECT_EQ(d.m_nState, c.state) << c.friction;
    EXPECT_NE(book.find(c.told), std::string::npos) << c.friction;
    for (const float v : {d.m_fB, d.m_fBT1, d.m_fBT, d.m_fHT}) EXPECT_EQ(v, 0) << c.friction;
  }
}

// A key to be designed under the default wall: with friction 0.3 the base alone slides
// (Kc 1.25); the key found, given to the wall, holds it.
TEST(CantileverWall, KeyDesignedForABaseThatSlidesHoldsWhenGiven) {
  CDTQ_XuanBi w = Wall(1);
  w.m_fJiDiMoCa = 0.3f;
  w.m_bTuSun = 1, w.m_nTuSunSheJi = 1, w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30;
  w.m_fTuSun_LaYingLi = 1.0f, w.m_fTuSun_JianYingLi = 1.0f;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_LT(j.m_fHuaYi_ZuHe[2][0], 1.3f);
  const CTuSunDesign& d = j.m_TuSun[0];
  ASSERT_GE(d.m_nState, 2);
  CDTQ_XuanBi keyed = w;
  keyed.m_nTuSunSheJi = 0, keyed.m_fTuSun_BT1 = d.m_fBT1, keyed.m_fTuSun_BT = d.m_fBT, keyed.m_fTuSun_HT = d.m_fHT;
  CDTQ_JiSuan_XuanBi k;
  wall_test::Calculate(k, &keyed);
  EXPECT_GT(k.m_fHuaYi_ZuHe[2][0], 1.3f);
  EXPECT_TRUE(k.m_bOK_HuaYi);
}

// With a back haunch the heel beyond it carries the surcharge standing over it: a 0.5 m
// soil column over the whole road adds 18·0.5·2.5 kN at the middle of that stretch.
TEST(CantileverWall, SurchargeOverTheHeelBeyondTheBackHaunch) {
  auto run = [](float h0) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nJiaYe = 2, w.m_fYB2 = w.m_fYH2 = 0.3f;
    if (h0 > 0) {
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
      w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = h0, t.m_fJuLi = 0, t.m_fB0 = 30;
    }
    CDTQ_JiSuan_XuanBi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    return std::pair<double, double>(j.m_fWSoilHeel, j.m_fXSoilHeel);
  };
  const auto [W0, x0] = run(0);
  const auto [W1, x1] = run(0.5f);
  const double dW = 18 * 0.5 * 2.5, xm = 2.24 + 1.25;
  EXPECT_NEAR(W1 - W0, dW, 0.01);
  EXPECT_NEAR((W1 * x1 - W0 * x0) / dW, xm, 0.01);
}

// Railway surcharge by the elastic method: the loaded case's wedge is the fill's alone (as in
// the case without load), the surcharge's own horizontal push on the stem and vertical
// pressure on the heel join the thrust, and no soil column rides on the heel.
TEST(CantileverWall, ElasticSurchargeJoinsTheFillsWedge) {
  CDTQ_XuanBi w = Wall(0);
  w.m_nBiaoZhun = BZ_TIELU, w.m_nChaoZaiFangFa = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_EQ(j.m_nGK, 2) << j.m_strError.GetString();  // without the load, then with it
  const TYL_FENBU* e = j.m_TuYaLi.m_TYL_CZTXF;
  const double Ph = e[0].m_fBiLi, Pv = e[1].m_fBiLi;
  EXPECT_GT(Ph, 1);
  EXPECT_GT(Pv, 1);
  // Both cases' wedges are the fill's: the loaded case, the last, adds the load's own pressures.
  const std::string book = enc::GbkToUtf8(wall_test::ReadBytes(work.File("book_XB.TXT")));
  const wall_test::Thrust t0 = wall_test::ThrustOfCase(book, 0), t1 = wall_test::ThrustOfCase(book, 1);
  EXPECT_NEAR(t1.Ex, t0.Ex, 1e-3);
  EXPECT_NEAR(t1.Ey, t0.Ey, 1e-3);
  EXPECT_NEAR(j.m_fEx, t0.Ex + Ph, 0.005 * j.m_fEx);
  EXPECT_NEAR(j.m_fEy, t0.Ey + Pv, 0.005 * j.m_fEy);
  // No soil column rides on the heel: it carries the same soil in both cases.
  const char* soil = "    整个墙踵上的土重(不包括超载) = ";
  EXPECT_NEAR(wall_test::NumberAfter(wall_test::CaseOfBook(book, 1), soil),
              wall_test::NumberAfter(wall_test::CaseOfBook(book, 0), soil), 1e-3);
  EXPECT_EQ(wall_test::CaseOfBook(book, 1).find("超载换算土柱重"), std::string::npos);
  EXPECT_NEAR(j.m_fWSoil, wall_test::NumberAfter(wall_test::CaseOfBook(book, 1), soil), 1e-3);
  // The stem's diagram holds the elastic pressure: its resultant down to the stem's foot.
  EXPECT_GT(j.m_JieMianTab[0][1][3], j.m_JieMianTab[0][0][3]);
  EXPECT_GE(e[2].m_nNum, 2);
}

TEST(CantileverWall, BookEchoesTheInputThenTheSixPartialFactors) {
  wall_test::WorkFolder work;
  struct Case {
    int standard;
    bool note;
  } cases[] = {{BZ_TONGYONG, true}, {BZ_GONGLU, false}};
  for (const Case& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = c.standard;
    CDTQ_JiSuan_XuanBi j;
    w.m_strBaseName = "xb";
    wall_test::Calculate(j, &w);
    std::ifstream in(work.File("xb_XB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string t = enc::GbkToUtf8(ss.str());
    // The type's own lines and the common ones.
    const size_t echo = t.find("    场地环境: ", t.find("原始条件:\n\n 墙身尺寸: \n    墙身高: 8.500(m)\n"));
    ASSERT_NE(echo, std::string::npos) << t.substr(0, 400);
    // The note is written in the satisfied colour, the factors below it as plain lines.
    const size_t note = t.find(
        "TextStyle=   16711680     1.000注意：墙身内力配筋计算时,各种作用力采用的分项(安全)系数为:\n%%%VarnothScript]%%%\n"
        "重力不利时  = 1.200\n");
    EXPECT_EQ(note != std::string::npos, c.note) << c.standard;
    if (c.note) {
      EXPECT_GT(note, echo);
      EXPECT_LT(note, t.find("第 1 种情况"));
      EXPECT_NE(t.find("地震力      = 1.000\n", note), std::string::npos);
    }
  }
}

// Overall stability of each combination: section seven after the stem, the slip circle set below
// the combination's earth-pressure drawing, the governing combination closing the summary, and a
// failed circle fails the combination.
TEST(CantileverWall, OverallStabilityOfEveryCombination) {
  for (const float required : {1.0f, 1000.0f}) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.SetFileName("plain");
    CDTQ_JiSuan_XuanBi plain;
    ASSERT_EQ(wall_test::Calculate(plain, &w), 1);
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = required;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    w.SetFileName("xb1");
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    const size_t stem = book.find("(六) 立墙截面强度验算"), own = book.find("(七) 整体稳定验算");
    ASSERT_NE(own, std::string::npos);
    EXPECT_LT(stem, own);
    EXPECT_NE(book.find("(七) 整体稳定验算\n\n    整体稳定验算最不利为：组合1(", book.find("各组合最不利结果")),
              std::string::npos);
    const bool fails = required > 100;
    EXPECT_EQ(book.find("整体稳定验算不满足") != std::string::npos, fails) << book.substr(own, 800);
    EXPECT_EQ(j.m_bOK_JieMian == 0, fails);
    EXPECT_GT(j.m_fWD_K_ZuHe[0], 0.0f);
    CBase_SGT with, circle, without;
    ASSERT_EQ(with.Read_FileDxf_To_Mem(work.File("xb1_XB_TYL1.DXF").c_str()), 1);
    // The circle's drawing carries the combination's identifier (0 for the general case).
    ASSERT_EQ(j.m_nCode[0], 0);
    ASSERT_EQ(circle.Read_FileDxf_To_Mem(work.File("xb1_XB_ZTWD0.DXF").c_str()), 1);
    EXPECT_FALSE(std::ifstream(work.File("xb1_XB_ZTWD1.DXF")).good());
    ASSERT_EQ(without.Read_FileDxf_To_Mem(work.File("plain_XB_TYL1.DXF").c_str()), 1);
    CFRect rw{}, rc{}, ro{};
    with.GetFRect(rw), circle.GetFRect(rc), without.GetFRect(ro);
    EXPECT_NEAR(rw.top, std::min(ro.top, ro.top - rc.bottom - 3000 + 0.8f * rc.top), 1.0f);
  }
}

// The summary's sliding and overturning parts: the highway stability equations of their worst
// combinations, the foundation soil's sliding under an inclined base, and neither for a general
// wall on a level base.
TEST(CantileverWall, SummaryHasTheEquationsAndTheFoundationSoilsSliding) {
  struct Case {
    int standard;
    float baseSlope;
    bool equations, soil;
  } cases[] = {{BZ_GONGLU, 0.1f, true, true}, {BZ_TONGYONG, 0, false, false}, {BZ_TONGYONG, 0.1f, false, true}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = c.standard, w.m_fJiDiPoLv = c.baseSlope;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[1] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
    }
    w.SetFileName("xb1");
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    const size_t from = book.find("    各组合最不利结果"), to = book.find("(三) 地基", from);
    ASSERT_LT(from, to);
    const std::string part = book.substr(from, to - from);
    const size_t turn = part.find("(二) 倾覆验算");
    EXPECT_EQ(part.find("    滑动稳定方程验算最不利为：组合1(") < turn, c.equations) << part;
    EXPECT_EQ(part.find("    倾覆稳定方程验算最不利为：组合1(") != std::string::npos, c.equations) << part;
    EXPECT_EQ(part.find("地基土层水平向: 滑移验算") < turn, c.soil) << part;
    if (c.soil) {
      char expect[120];
      std::snprintf(expect, sizeof expect, "    抗滑力 = %.3f(kN),滑移力 = %.3f(kN)。\n", j.m_fHuaYi_DiJiTu_ZuHe[1][0], j.m_fHuaYi_DiJiTu_ZuHe[0][0]);
      EXPECT_NE(part.find(expect), std::string::npos) << expect << part;
    }
  }
}

// Coulomb on the imaginary back in the book: the one-plane solution with its rupture angle and
// thrust, then the verdict on a second rupture plane with that solution's angles and thrust.
TEST(CantileverWall, CoulombLinesOfTheCombination) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(0);
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const size_t from = book.find("第 1 种情况:"), to = book.find("(一) 滑动稳定性验算", from);
  ASSERT_LT(from, to);
  const std::string part = book.substr(from, to - from);
  std::vector<std::string> inOrder = {"  [土压力计算] 计算高度为 ", "    按假想墙背计算得到:\n", "        第1破裂角： ",
                                      "        Ea="};
  if (j.m_bDiErPoLieMian) {
    for (const char* t : {"    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面存在：\n", "        第2破裂角=",
                          "        Ea="})
      inOrder.push_back(t);
  } else {
    inOrder.push_back("    因为俯斜墙背，需判断第二破裂面是否存在，计算后发现第二破裂面不存在\n");
  }
  size_t at = 0;
  for (const std::string& t : inOrder) {
    const size_t next = part.find(t, at);
    ASSERT_NE(next, std::string::npos) << t << "\n" << part;
    at = next + 1;
  }
  char first[160];
  std::snprintf(first, sizeof first, "        Ea=%.3f(kN) Ex=%.3f(kN) Ey=%.3f(kN) 作用点高度 Zy=%.3f(m)\n", j.m_TuYaLi.m_fEa1,
                j.m_TuYaLi.m_fEx1, j.m_TuYaLi.m_fEy1, j.m_fZy1);
  EXPECT_NE(part.find(first), std::string::npos) << first << part;
}

// The base pressures are followed by their ratio while the whole base is pressed.
TEST(CantileverWall, BasePressuresWithTheirRatio) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const double toe = j.m_fYingLi_QiangZhi[0], heel = j.m_fYingLi_QiangZhong[0];
  ASSERT_GT(std::min(toe, heel), 1e-5);
  char line[200];
  std::snprintf(line, sizeof line, "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", toe,
                heel, std::max(toe, heel), std::min(toe, heel), std::max(toe, heel) / std::min(toe, heel));
  EXPECT_NE(book.find(line), std::string::npos) << line;
}

// Each slab states the base pressures it is designed for, by characteristic and by design values,
// before its sections.
TEST(CantileverWall, SlabsStateTheirBasePressures) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  for (const char* slab : {"(四) 墙趾板强度计算\n", "(五) 墙踵板强度计算\n"}) {
    size_t at = book.find(slab);
    ASSERT_NE(at, std::string::npos) << slab;
    for (const char* kind : {"标准值: \n", "设计值: \n"})
      for (const char* t : {kind, "    作用于基础底的总竖向力 = ", "    基础底面宽度   B  = ",
                            "    基础底面合力作用点距离趾点的距离 Zn = ", "    基础底压应力: 趾点="}) {
        const size_t next = book.find(t, at);
        ASSERT_NE(next, std::string::npos) << slab << t;
        at = next + 1;
      }
    EXPECT_LT(at, book.find(std::string(slab) == "(四) 墙趾板强度计算\n" ? "    [趾板根部]" : "    [踵板根部]", book.find(slab)));
  }
}

// Each slab section's force stands before the design it governs: the moment before the bending
// lines, the shear before the shear lines, the characteristic moment before the crack lines.
TEST(CantileverWall, SlabForceLinesLeadTheirDesigns) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_nJiaYe = 3, w.m_fYB1 = w.m_fYH1 = w.m_fYB2 = w.m_fYH2 = 0.3f;
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const size_t end = book.find("(六) 立墙截面强度验算");
  size_t at = book.find("(四) 墙趾板强度计算\n");
  ASSERT_NE(at, std::string::npos);
  int sections = 0;
  for (;;) {
    const size_t head = book.find("      截面高度:       H'  = ", at);
    if (head == std::string::npos || head > end) break;
    ++sections;
    const char* force[3] = {"      截面弯矩:       M  = ", "      截面剪力:       Q   = ", "      截面弯矩:       M(标准值)  = "};
    size_t from = book.find('\n', head) + 1;
    for (int i = 0; i < 3; ++i) {
      const size_t f = book.find(force[i], from);
      ASSERT_NE(f, std::string::npos) << i;
      if (i > 0) {
        EXPECT_GT(f, from) << "no design lines before " << force[i];
      }
      from = book.find('\n', f) + 1;
    }
    at = from;
  }
  EXPECT_EQ(sections, 4 * j.m_nGK);  // both slabs with both haunches, every combination
}

// The surcharge over the heel beyond the back haunch in the book: named by the back it stands
// behind, with both coordinates of its centroid.
TEST(CantileverWall, SurchargeOverTheHeelLineNamesItsBack) {
  for (const int method : {1, 0}) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(method);
    w.m_nJiaYe = 2, w.m_fYB2 = w.m_fYH2 = 0.3f;
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
    w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 0.5f, t.m_fJuLi = 0, t.m_fB0 = 30;
    w.SetFileName("xb1");
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    const std::string lead = method == 0 ? "    墙踵悬挑板上墙背与第二破裂面之间的超载换算土柱重 = "
                                         : "    墙踵悬挑板上墙背与假想墙背之间的超载换算土柱重 = ";
    const size_t at = book.find(lead);
    EXPECT_EQ(book.find("墙踵悬挑板上的超载换算土柱重"), std::string::npos);
    if (method == 0 && at == std::string::npos) continue;  // no column reaches past the haunch under Coulomb
    ASSERT_NE(at, std::string::npos) << method;
    float G = 0, x = 0, y = 1;
    ASSERT_EQ(std::sscanf(book.c_str() + at + lead.size(), "%f(kN) 重心坐标(%f,%f)", &G, &x, &y), 3)
        << book.substr(at, 200);
    if (method == 1) {
      EXPECT_NEAR(G, 18 * 0.5 * 2.5, 0.02);
      EXPECT_NEAR(x, 2.24 + 1.25, 0.01);
    }
    EXPECT_LT(std::fabs(y), 10.0f);
  }
}

namespace {
std::string CantileverBook(const wall_test::WorkFolder& work, CDTQ_XuanBi w, CDTQ_JiSuan_XuanBi& j) {
  w.SetFileName("xb1");
  wall_test::Calculate(j, &w);
  std::ifstream in(work.File("xb1_XB.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::GbkToUtf8(ss.str());
}
}  // namespace

// The sliding and overturning forces share their line with the verdict; an inclined base under
// the general standard splits its forces with two blanks before Wt and its base section names the
// base's total force; a given key states the levers and the resultant it is loaded by.
TEST(CantileverWall, StabilityLinesOfTheCombination) {
  struct Case {
    const char* name;
    float slope;
    int key;
    std::vector<const char*> lines;
  } cases[] = {
      {"inclined", 0.1f, 0, {"    Wn = ", "(kN)  Wt = ", "    滑移力= ", "(kN)\n%%%[VarnothScript%%%", "    倾覆力矩= ",
                             "(kN-m)\n%%%[VarnothScript%%%", "    作用于基础底的总竖向力 = "}},
      {"key", 0, 1, {"    基础底面宽度   B  = ", "    墙身重力的力臂 Zw = ", "    Ey的力臂 Zx = ", "    Ex的力臂 Zy = ",
                     "    作用于基础底的总竖向力 = ", "    基础底面合力作用点距离墙趾点的距离 Zn = ", "    基础底压应力: 墙趾="}},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_fJiDiPoLv = c.slope;
    w.m_bTuSun = c.key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 1.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    CDTQ_JiSuan_XuanBi j;
    const std::string book = CantileverBook(work, w, j);
    size_t at = book.find("(一) 滑动稳定性验算");
    ASSERT_NE(at, std::string::npos) << c.name << book;
    for (const char* t : c.lines) {
      const size_t next = book.find(t, at);
      ASSERT_NE(next, std::string::npos) << c.name << ": " << t << "\n" << book.substr(at, 1500);
      at = next + 1;
    }
    EXPECT_EQ(book.find("法向合力"), std::string::npos) << c.name;
  }
}

// A push of 500 kN towards the fill turns the sliding force negative, on the base and on the
// foundation soil's level below an inclined base: the note alone stands for each verdict.
TEST(CantileverWall, NegativeSlidingForceHasTheNoteAlone) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_fJiDiPoLv = 0.1f;
  w.m_nWaiLiNum = 1;
  w.m_WaiLi[0].m_fP = 500, w.m_WaiLi[0].m_fJiao = 0, w.m_WaiLi[0].m_fX = 0.4f, w.m_WaiLi[0].m_fY = -1;
  CDTQ_JiSuan_XuanBi j;
  const std::string book = CantileverBook(work, w, j);
  ASSERT_NE(book.find("(一) 滑动稳定性验算"), std::string::npos) << book;
  ASSERT_LT(j.m_fHuaYi_ZuHe[0][0], 0);
  ASSERT_LT(j.m_fHuaYi_DiJiTu_ZuHe[0][0], 0);
  size_t n = 0;
  for (size_t at = book.find("滑移力为负值，不计算抗滑移稳定安全系数！"); at != std::string::npos;
       at = book.find("滑移力为负值，不计算抗滑移稳定安全系数！", at + 1))
    ++n;
  EXPECT_GE(n, 2u);
  EXPECT_EQ(book.find("Kc =  100000000.000"), std::string::npos);
  EXPECT_EQ(book.find("Kc2 =  100000000.000"), std::string::npos);
  EXPECT_EQ(j.m_fHuaYi_ZuHe[2][0], 1e8f);
}

// A fill that meets the back 2 m below the top: the soil over the heel is closed by the line
// from the heel end up to that point, not by the line to the wall's top.
TEST(CantileverWall, SoilOverTheHeelClosedAtWhereTheFillMeetsTheBack) {
  CDTQ_XuanBi w = Wall(0);
  w.m_bPoQiQiangBei = 1, w.m_fPoQiShenDu = 2;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_FALSE(j.m_bDiErPoLieMian);
  float x[20], y[20];
  w.GetQiangJiaoDian(x, y);
  const double p1x = w.m_fB_Ding + w.Get_X0Po(2), p1y = -2;
  ASSERT_NEAR(y[3], y[4], 1e-5);  // a level heel top
  const double pix = x[5] + (p1x - x[5]) * (y[3] - y[5]) / (p1y - y[5]);
  const double px[4] = {p1x, x[2], x[3], pix}, py[4] = {p1y, y[2], y[3], y[3]};
  double a2 = 0;
  for (int i = 0; i < 4; ++i) a2 += px[i] * py[(i + 1) % 4] - px[(i + 1) % 4] * py[i];
  EXPECT_NEAR(j.m_fWSoil, 18 * std::fabs(a2) / 2, 0.01);
}

// With the seismic trace switch every seismic force tells its terms in the message window:
// Gi is the sum of its four parts and the force the product of the coefficients with Gi.
TEST(CantileverWall, SeismicTraceTellsItsTerms) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  auto traces = [&w] {
    ClearMessageLog();
    CDTQ_JiSuan_XuanBi j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::vector<std::string> lines;
    for (const JsMessage& l : MessageLog())
      if (l.level == 1 && std::string(l.text.GetString()).rfind("Gi = W+Wjc+Wtu+m_Wtu_Tmp = ", 0) == 0)
        lines.push_back(l.text.GetString());
    return lines;
  };
  EXPECT_TRUE(traces().empty());
  w.m_nDiZhenKaiGuan = 1;
  const std::vector<std::string> lines = traces();
  ASSERT_FALSE(lines.empty());
  const double W0 = 25 * (0.4 + 2.0) / 2 * 8;  // at least the stem's weight
  bool whole = false;
  for (const std::string& l : lines) {
    float W, Wj, Wt, Wp, G, hi, Ci, Cz, Kn, psi, G2, adj, E;
    ASSERT_EQ(std::sscanf(l.c_str(),
                          "Gi = W+Wjc+Wtu+m_Wtu_Tmp = %f+%f+%f+%f = %f, hi = %f, Ex = Ci×Cz×Kn×Ψi×Gi×地震力系数 = "
                          "%f×%f×%f×%f×%f×%f = %f",
                          &W, &Wj, &Wt, &Wp, &G, &hi, &Ci, &Cz, &Kn, &psi, &G2, &adj, &E),
              13)
        << l;
    EXPECT_NEAR(G, W + Wj + Wt + Wp, 0.002 + 1e-4 * G) << l;
    EXPECT_FLOAT_EQ(G2, G) << l;
    EXPECT_NEAR(E, Ci * Cz * Kn * psi * G * adj, 0.002 + 1e-3 * E) << l;
    EXPECT_GT(Kn, 0) << l;
    whole = whole || (W > W0 && Wt > 0);
  }
  EXPECT_TRUE(whole);  // the whole wall's force carries the soil over the heel
}

// The whole wall's seismic line names a foundation it includes (the types other than 0 and 3).
TEST(CantileverWall, SeismicLineNamesTheFoundationItIncludes) {
  const struct {
    int type;
    const char* line;
  } cases[] = {{0, "    全墙地震力="}, {3, "    全墙地震力="}, {1, "    全墙(包括基础)地震力="}, {2, "    全墙(包括基础)地震力="}};
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nHuanJing = 2, w.m_nLieDu = 3, w.m_nJiChuLeiXing = c.type;
    w.m_DiZhen.SetD(3);
    CDTQ_JiSuan_XuanBi j;
    j.m_bDiZhen = 1;
    FILE* fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(j.LiXi_JiSuan(&w, fp), 1);
    std::string raw;
    std::rewind(fp);
    for (int ch; (ch = std::fgetc(fp)) != EOF;) raw.push_back(static_cast<char>(ch));
    std::fclose(fp);
    const std::string book = enc::GbkToUtf8(raw);
    EXPECT_GT(j.m_fDiZhen_Px, 0) << c.type;
    EXPECT_NE(book.find(c.line), std::string::npos) << c.type << book;
    EXPECT_EQ(book.find("地震力="), book.rfind("地震力=")) << "one seismic line";
  }
}

// Under Coulomb the case drawing of a surcharge taken by the elastic method shows its curve beside
// the fill's; the case without the load draws the fill's alone.
TEST(CantileverWall, TheCaseDrawingShowsTheElasticSurchargeCurve) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(0);
  w.m_nBiaoZhun = BZ_TIELU, w.m_nChaoZaiFangFa = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 1.0f, t.m_fB0 = 3.0f;
  w.SetFileName("xb1");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  for (int k : {1, 2}) {
    std::ifstream in(work.File("xb1_XB_TYL" + std::to_string(k) + ".DXF"), std::ios::binary);
    ASSERT_TRUE(in.good()) << k;
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string dxf = enc::GbkToUtf8(ss.str());
    EXPECT_EQ(dxf.find("填料土压力(白) 超载水平土压力(红)(kPa)") != std::string::npos, k == 2) << k;
  }
}

namespace {
// What a writer of the calculation puts on a book, as UTF-8.
template <class F>
std::string Written(F write) {
  FILE* fp = std::tmpfile();
  if (!fp) return {};
  write(fp);
  std::string raw;
  std::rewind(fp);
  for (int ch; (ch = std::fgetc(fp)) != EOF;) raw.push_back(static_cast<char>(ch));
  std::fclose(fp);
  return enc::GbkToUtf8(raw);
}
}  // namespace

// The overturning check states the lever of a soil weight only where there is soil: a wall without
// a toe slab carries none over its toe.
TEST(CantileverWall, OverturningStatesTheLeversOfTheSoilThereIs) {
  const struct {
    float toe;
    bool heelLine, toeLine;
  } cases[] = {{2.3f, true, true}, {0, true, false}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_fDL = c.toe;
    CDTQ_JiSuan_XuanBi j;
    const std::string book = CantileverBook(work, w, j);
    const size_t from = book.find("(二) 倾覆稳定性验算"), to = book.find("(三) 地基应力及偏心距验算");
    ASSERT_LT(from, to) << c.toe;
    const std::string part = book.substr(from, to - from);
    EXPECT_EQ(j.m_fWSoilToe > 0.00001f, c.toeLine) << c.toe;
    EXPECT_EQ(part.find("    相对于墙趾点，墙踵上土重的力臂 Zw1 = ") != std::string::npos, c.heelLine) << c.toe << part;
    EXPECT_EQ(part.find("    相对于墙趾点，墙趾上土重的力臂 Zw2 = ") != std::string::npos, c.toeLine) << c.toe << part;
  }
}

// The book opens with the wall kind and the standard it is checked to.
TEST(CantileverWall, BookOpensWithItsStandard) {
  const struct {
    int standard;
    const char* head;
  } cases[] = {{BZ_TONGYONG, "悬臂式挡土墙验算[执行标准：通用]\n"},
               {BZ_TIELU, "悬臂式挡土墙验算[执行标准：铁路]\n"},
               {BZ_GONGLU, "悬臂式挡土墙验算[执行标准：公路]\n"},
               {BZ_SHUILI, "悬臂式挡土墙验算[执行标准：水利]\n"}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = c.standard;
    if (c.standard == BZ_GONGLU) {
      w.m_nZuHeNum = 1;
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[1] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
    }
    CDTQ_JiSuan_XuanBi j;
    const std::string book = CantileverBook(work, w, j);
    EXPECT_EQ(book.rfind(std::string(c.head) + "计算项目： ", 0), 0u) << c.standard << book.substr(0, 200);
  }
}

// A key design run writes its book as "TuSunDesign.dat" in the work folder, named item or not,
// stops every combination after its sliding check and draws no combination.
TEST(CantileverWall, KeyDesignRunHasItsOwnBookAndNoDrawings) {
  for (const char* stem : {"kd", ""}) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    if (*stem) w.SetFileName(stem);
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    CDTQ_JiSuan_XuanBi j;
    j.m_bTuSunSheJi = 1;
    ASSERT_EQ(j.JiSuan(&w), 1) << stem << j.m_strError.GetString();
    ASSERT_EQ(j.m_nGK, 2) << stem;
    std::ifstream in(work.File("TuSunDesign.dat"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    size_t n = 0;
    for (size_t at = book.find("(一) 滑动稳定性验算"); at != std::string::npos; at = book.find("(一) 滑动稳定性验算", at + 1)) ++n;
    EXPECT_EQ(n, 2u) << stem << book;
    EXPECT_EQ(book.find("(二) 倾覆稳定性验算"), std::string::npos) << stem;
    EXPECT_EQ(book.find("各组合最不利结果"), std::string::npos) << stem;
    for (const auto& f : std::filesystem::directory_iterator(work.File("")))
      EXPECT_EQ(f.path().extension().string(), ".dat") << stem << " " << f.path();
  }
}

// A factor exactly at its requirement fails, for sliding as for overturning: the check is run again
// on the same case with the requirement set to the factor the case found.
TEST(CantileverWall, FactorAtItsRequirementFails) {
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(j.JiSuan(&w), 1) << j.m_strError.GetString();
  ASSERT_GT(j.m_fHuaYi_ZuHe[2][0], 1.0f);
  ASSERT_GT(j.m_fQingFu_ZuHe[2][0], 1.0f);
  const float Kc = j.m_fHuaYi_ZuHe[2][0], K0 = j.m_fQingFu_ZuHe[2][0];
  CDTQ_XuanBi a = w, b = w;
  j.m_fKc = Kc, j.m_fK0 = K0;
  int slides = -1, turns = -1;
  const std::string s = Written([&](FILE* fp) { j.m_pFile = fp, slides = j.HuaYi_YanSuan(&a), j.m_pFile = nullptr; });
  const std::string q = Written([&](FILE* fp) { j.m_pFile = fp, turns = j.QingFu_YanSuan(&b), j.m_pFile = nullptr; });
  EXPECT_EQ(slides, 0);
  EXPECT_EQ(turns, 0);
  char line[120];
  std::snprintf(line, sizeof line, "滑移验算不满足: Kc = %.3f <= %.3f", Kc, Kc);
  EXPECT_NE(s.find(line), std::string::npos) << s;
  std::snprintf(line, sizeof line, "倾覆验算不满足: K0 = %.3f <= %.3f", K0, K0);
  EXPECT_NE(q.find(line), std::string::npos) << q;
}

// Under the highway code the stability equations are written for a wall without a key; a wall
// with its key writes none, though the case keeps the sliding equation's value all the same. A key
// the base pressure does not reach is checked as no key, but the wall still has it: no equations.
TEST(CantileverWall, HighwayEquationsOnlyWithoutAKey) {
  for (const int key : {0, 1, 2}) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
    z.m_bCanYu[0] = z.m_bCanYu[1] = z.m_bCanYu[4] = 1, z.m_fFenXiang[4] = 1.4f, z.m_fZuHeXiShu = 1;
    w.m_bTuSun = key != 0, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = key == 2 ? 6.5f : 1.0f, w.m_fTuSun_BT = 0.5f;
    w.m_fTuSun_HT = 0.5f, w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = 50, w.m_fTuSun_JianYingLi = 50;
    if (key == 2) {
      // A push toward the face at the top leaves the base pressure a triangle short of the key.
      w.m_nWaiLiNum = 1;
      CDTQ_WaiLi& f = w.m_WaiLi[0];
      f.m_fP = 150, f.m_fJiao = 180, f.m_fX = 0.4f, f.m_fY = 0, f.m_bCanYu[0] = 1, f.m_fFenXiang[0] = 1;
    }
    CDTQ_JiSuan_XuanBi j;
    const std::string book = CantileverBook(work, w, j);
    const size_t from = book.find("(一) 滑动稳定性验算"), to = book.find("    各组合最不利结果");
    ASSERT_LT(from, to) << key;
    const std::string check = book.substr(from, to - from);
    EXPECT_EQ(check.find("凸榫不起作用") != std::string::npos, key == 2) << key << check;
    EXPECT_EQ(check.find("    滑动稳定方程验算：") != std::string::npos, key == 0) << key;
    EXPECT_EQ(check.find("    倾覆稳定方程验算：") != std::string::npos, key == 0) << key;
    EXPECT_NEAR(j.m_fHuaYiEq_Zh[0], j.m_fHuaYiEqR - j.m_fHuaYiEqS, 1e-3f) << key;
    EXPECT_GT(std::fabs(j.m_fHuaYiEq_Zh[0]), 1.0f) << key;
  }
}

// The summary names the first case of the least margin. The sliding search starts far above any
// margin a real wall has, so a wall whose every sliding force is nearly nothing (factors in the
// hundred thousands) still has its least-safe case named; the overturning search starts at 100000.
TEST(CantileverWall, SummaryNamesTheFirstCaseOfTheLeastMargin) {
  const struct {
    float kc[2], k0[2];
    const char *sliding, *overturning;
  } cases[] = {
      {{1.6f, 1.4f}, {1.8f, 2.0f}, "组合2(B)", "组合1(A)"},
      {{1.5f, 1.5f}, {2.0f, 2.0f}, "组合1(A)", "组合1(A)"},
      {{200001.3f, 150001.3f}, {200001.5f, 150001.5f}, "组合2(B)", "组合1(A)"},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    CDTQ_JiSuan_XuanBi j;
    j.m_pXuanBi = &w;
    w.m_nZuHeNum = 2, w.m_ZuHe[0].m_strZuHeMing = "A", w.m_ZuHe[1].m_strZuHeMing = "B";
    for (int i = 0; i < 2; ++i) {
      j.m_fHuaYi_ZuHe[2][i] = c.kc[i], w.m_ZuHe[i].m_fXiShuA = 1.3f, j.m_fHuaYi_ZuHe[0][i] = 10, j.m_fHuaYi_ZuHe[1][i] = 10 * c.kc[i];
      j.m_fQingFu_ZuHe[2][i] = c.k0[i], w.m_ZuHe[i].m_fXiShuB = 1.5f;
    }
    const std::string s = Written([&](FILE* fp) { EXPECT_EQ(j.Out_Result_Worst_HuaYi(fp), 1); });
    const std::string q = Written([&](FILE* fp) { EXPECT_EQ(j.Out_Result_Worst_QingFu(fp), 1); });
    EXPECT_NE(s.find(std::string("(一) 滑移验算\n\n    安全系数最不利为：") + c.sliding + "\n"), std::string::npos) << s;
    EXPECT_NE(q.find(std::string("(二) 倾覆验算\n\n    安全系数最不利为：") + c.overturning + "\n"), std::string::npos) << q;
  }
}

// The summary speaks of the combinations as the model's records hold them after the run: their
// count, names and each one's own required factors, whatever the calculation kept of an earlier run.
// Two combinations, the second (seismic) asked for less: its smaller factor is the lesser margin.
TEST(CantileverWall, SummaryTakesTheCombinationsFromTheModelsRecords) {
  const struct {
    int count;
    float kc[2], kcReq[2], k0[2], k0Req[2];
    const char *sliding, *slidingLine, *overturning, *overturningLine;
  } cases[] = {
      {2, {1.5f, 1.2f}, {1.3f, 1.1f}, {1.6f, 1.15f}, {1.5f, 1.2f}, "组合2(地震情况)", "滑移验算满足: Kc =  1.200 > 1.100",
       "组合2(地震情况)", "倾覆验算不满足: K0 = 1.150 <= 1.200"},
      // Only the combinations the model counts are looked at, whatever the tables hold beyond them.
      {1, {1.5f, 1.2f}, {1.3f, 1.1f}, {1.6f, 1.15f}, {1.5f, 1.2f}, "组合1(一般情况)", "滑移验算满足: Kc =  1.500 > 1.300",
       "组合1(一般情况)", "倾覆验算满足: K0 = 1.600 > 1.500"},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    CDTQ_JiSuan_XuanBi j;
    j.m_pXuanBi = &w;
    w.m_nZuHeNum = c.count, w.m_ZuHe[0].m_strZuHeMing = "一般情况", w.m_ZuHe[1].m_strZuHeMing = "地震情况";
    // What an earlier run of the same calculation left.
    j.m_nGK = 3, j.m_strGK[0] = "旧1", j.m_strGK[1] = "旧2", j.m_strGK[2] = "旧3";
    for (int i = 0; i < 2; ++i) {
      w.m_ZuHe[i].m_fXiShuA = c.kcReq[i], w.m_ZuHe[i].m_fXiShuB = c.k0Req[i];
      j.m_fHuaYi_ZuHe[2][i] = c.kc[i], j.m_fHuaYi_ZuHe[0][i] = 10, j.m_fHuaYi_ZuHe[1][i] = 10 * c.kc[i];
      j.m_fQingFu_ZuHe[2][i] = c.k0[i], j.m_fQingFu_ZuHe[0][i] = 100, j.m_fQingFu_ZuHe[1][i] = 100 * c.k0[i];
    }
    j.m_fHuaYi_ZuHe[2][2] = j.m_fQingFu_ZuHe[2][2] = 0.5f;
    const std::string s = Written([&](FILE* fp) { j.Out_Result_Worst_HuaYi(fp); });
    const std::string q = Written([&](FILE* fp) { j.Out_Result_Worst_QingFu(fp); });
    EXPECT_NE(s.find(std::string("安全系数最不利为：") + c.sliding + "\n"), std::string::npos) << c.count << s;
    EXPECT_NE(s.find(c.slidingLine), std::string::npos) << c.count << s;
    EXPECT_NE(q.find(std::string("安全系数最不利为：") + c.overturning + "\n"), std::string::npos) << c.count << q;
    EXPECT_NE(q.find(c.overturningLine), std::string::npos) << c.count << q;
    EXPECT_EQ(s.find("旧"), std::string::npos) << s;
  }
  // The slab and stem sections name their governing combinations from the same records.
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  j.m_pXuanBi = &w;
  w.m_nZuHeNum = 2, w.m_ZuHe[0].m_strZuHeMing = "一般情况", w.m_ZuHe[1].m_strZuHeMing = "地震情况";
  j.m_nGK = 0;
  j.m_QiangZhiTab[1][1] = 900, j.m_QiangZhiTab[8][1] = 50, j.m_QiangZhiTab[3][1] = 0.2f;
  const std::string toe = Written([&](FILE* fp) { j.Out_Result_Worst_QiangZhi(fp); });
  EXPECT_NE(toe.find("抗弯配筋面积最大值结果：组合2(地震情况)\n"), std::string::npos) << toe;
  EXPECT_NE(toe.find("抗剪配筋面积最大值结果：组合2(地震情况)\n"), std::string::npos) << toe;
  EXPECT_FLOAT_EQ(j.m_PJRes.m_fZhi[2], 900);
}

// The heel slab's base pressures, from the heel end: the whole base pressed, the resultant in the
// toe third (compressed from the toe end) and in the heel third, each edge of the middle third
// taking its triangle. Base 6 m, N 600 kN, heel slab 2 m, back haunch 0.5 m wide; the pressure at
// the stem back uses the model's haunch width even where the haunch type does not count it.
TEST(CantileverWall, HeelSlabPressuresByWhereTheResultantFalls) {
  const struct {
    float M;                                    // about the toe, kN·m
    float toe, heel, root, stem, compressed;    // kPa, m
  } cases[] = {
      {1500, 150, 50, 83.333f, 91.667f, 6},             // e = 0.5
      {1200, 200, 0, 66.667f, 83.333f, 6},              // e = B/6: toe-third branch
      {900, 266.667f, 0, 29.630f, 59.259f, 4.5f},       // e = 1.5: 3·Zn from the toe end
      {2400, 0, 200, 133.333f, 116.667f, 6},            // e = −B/6: heel-third branch
      {2700, 0, 266.667f, 148.148f, 118.519f, 4.5f},    // e = −1.5: 3·(B − Zn) from the heel end
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fDL1 = 2, w.m_fYB2 = 0.5f, w.m_nJiaYe = 0;
    CDTQ_JiSuan_XuanBi j;
    j.m_fQiangDi_B = 6;
    float B = 6, st, sh, sr, sy;
    ASSERT_EQ(j.Cal_JiDiYingLi_QiangZhong(&w, c.M, 600, B, st, sh, sr, sy, nullptr), 1);
    EXPECT_NEAR(st, c.toe, 0.01) << c.M;
    EXPECT_NEAR(sh, c.heel, 0.01) << c.M;
    EXPECT_NEAR(sr, c.root, 0.01) << c.M;
    EXPECT_NEAR(sy, c.stem, 0.01) << c.M;
    EXPECT_NEAR(B, c.compressed, 1e-4) << c.M;
    EXPECT_NEAR(j.m_fSigmaToe, c.toe, 0.01) << c.M;
    EXPECT_NEAR(j.m_fSigmaHeel, c.heel, 0.01) << c.M;
  }
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  j.m_fQiangDi_B = 6;
  float B = 6, st, sh, sr, sy;
  EXPECT_EQ(j.Cal_JiDiYingLi_QiangZhong(nullptr, 1500, 600, B, st, sh, sr, sy, nullptr), 0);
}

// The toe slab's base pressures under its root and at the stem face, with the compressed lengths
// between the toe end and those points: a short triangle (3·Zn = 1.2 m) leaves both unpressed.
// Base 6 m, N 600 kN, toe slab 1.5 m, face haunch 0.3 m.
TEST(CantileverWall, ToeSlabPressuresWithTheirCompressedLengths) {
  const struct {
    float M, toe, heel, root, stem, Lr, Ly;
  } cases[] = {
      {1500, 150, 50, 125, 120, 1.5f, 1.8f},
      {240, 1000, 0, 0, 0, 1.2f, 1.2f},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fDL = 1.5f, w.m_fYB1 = 0.3f;
    CDTQ_JiSuan_XuanBi j;
    j.m_fQiangDi_B = 6;
    float B = 6, st, sh, sr, sy, Lr, Ly;
    const std::string book = Written([&](FILE* fp) {
      ASSERT_EQ(j.Cal_JiDiYingLi_QiangZhi(&w, c.M, 600, B, st, sh, sr, sy, Lr, Ly, fp), 1);
    });
    EXPECT_NEAR(st, c.toe, 0.01) << c.M;
    EXPECT_NEAR(sh, c.heel, 0.01) << c.M;
    EXPECT_NEAR(sr, c.root, 0.01) << c.M;
    EXPECT_NEAR(sy, c.stem, 0.01) << c.M;
    EXPECT_NEAR(Lr, c.Lr, 1e-4) << c.M;
    EXPECT_NEAR(Ly, c.Ly, 1e-4) << c.M;
    char last[100];
    std::snprintf(last, sizeof last, "    基础底压应力: 趾点=%.3f  踵点=%.3f(kPa)\n", c.toe, c.heel);
    EXPECT_NE(book.find(last), std::string::npos) << book;
    EXPECT_EQ(book.find("    作用于基础底的总竖向力 = 600.000(kN)"), 0u) << book;
  }
}

// The summary's slab and stem sections fill the bar record even without a book: the governing
// area goes on the face its moment pulls (toe and stem: a negative moment to area B; heel: a
// positive moment, tension on top, to area B). The stem's block gives its height in its own form.
TEST(CantileverWall, WorstSectionsFillTheBarRecord) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nJiaYe = 0;
  CDTQ_JiSuan_XuanBi j;
  j.m_pXuanBi = &w;
  w.m_nZuHeNum = 2, w.m_ZuHe[0].m_strZuHeMing = "A", w.m_ZuHe[1].m_strZuHeMing = "B";
  j.m_QiangZhiTab[1][0] = 500, j.m_QiangZhiTab[0][0] = 40, j.m_QiangZhiTab[1][1] = 700, j.m_QiangZhiTab[0][1] = -30;
  j.m_QiangZhongTab[1][0] = 800, j.m_QiangZhongTab[0][0] = 60, j.m_QiangZhongTab[1][1] = 800, j.m_QiangZhongTab[0][1] = -60;
  float depth[15];
  const int n = w.GetSection(depth);
  for (int s = 0; s < n; ++s) j.m_JieMianTab[1][1][s] = 100.0f * (s + 1), j.m_JieMianTab[0][1][s] = s == 2 ? -5.0f : 5.0f;
  EXPECT_EQ(j.Out_Result_Worst_QiangZhi(nullptr), 1);
  EXPECT_EQ(j.Out_Result_Worst_QiangZhong(nullptr), 1);
  EXPECT_EQ(j.Out_Result_Worst_JieMian(nullptr), 1);
  const CDTQ_PJRes_XuanBi& r = j.m_PJRes;
  EXPECT_FLOAT_EQ(r.m_fZhi[0], 1.0f);
  EXPECT_NEAR(r.m_fZhi[1], w.m_fDH, 1e-5);
  EXPECT_FLOAT_EQ(r.m_fZhi[2], 0);
  EXPECT_FLOAT_EQ(r.m_fZhi[3], 700);
  // Equal heel areas: the first case governs, its moment positive.
  EXPECT_FLOAT_EQ(r.m_fZhong[2], 0);
  EXPECT_FLOAT_EQ(r.m_fZhong[3], 800);
  ASSERT_EQ(r.m_nLiQiangNum, n);
  for (int s = 0; s < n; ++s) {
    float xb, xf;
    EXPECT_NEAR(r.m_fLiQiang_H[s], w.Get_B(depth[s], xb, xf), 1e-5) << s;
    EXPECT_FLOAT_EQ(r.m_fLiQiang_As1[s], s == 2 ? 0 : 100.0f * (s + 1)) << s;
    EXPECT_FLOAT_EQ(r.m_fLiQiang_As2[s], s == 2 ? 100.0f * (s + 1) : 0) << s;
  }
  const std::string stem = Written([&](FILE* fp) { j.Out_Result_Worst_JieMian(fp); });
  EXPECT_NE(stem.find("  [距离墙顶 "), std::string::npos) << stem;
  EXPECT_NE(stem.find("m)处]\n      截面高度  H' = "), std::string::npos) << stem;
  EXPECT_EQ(stem.find("截面高度:"), std::string::npos) << stem;
  const std::string toe = Written([&](FILE* fp) { j.Out_Result_Worst_QiangZhi(fp); });
  EXPECT_EQ(toe.find("(四) 墙趾板强度计算\n    [趾板根部]\n      截面高度:       H'  = "), 0u) << toe;
}

// Each slab design takes the case's forces afresh: what an earlier step left in the calculation
// (here the soil over the toe and the heel wiped) does not reach the slabs.
TEST(CantileverWall, SlabDesignsTakeTheForcesOfTheCaseAfresh) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbf");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const float toe = SlabMk(book, 0), heel = SlabMk(book, 1);
  ASSERT_GT(std::fabs(toe), 1);
  CDTQ_XuanBi own = Wall(1);
  j.m_pXuanBi = &own, j.m_nCurGK = 0, j.m_pFile = nullptr;
  // Each design opens its own paragraph.
  auto design = [&](int (CDTQ_JiSuan_XuanBi::*slab)(CDTQ_XuanBi*)) {
    return Written([&](FILE* fp) {
      j.m_pFile = fp;
      j.m_fWSoilToe = j.m_fWSoil = j.m_fWSoilHeel = 0;
      EXPECT_EQ((j.*slab)(&own), 1);
      j.m_pFile = nullptr;
    });
  };
  const std::string toeBook = design(&CDTQ_JiSuan_XuanBi::QiangZhi_YanSuan);
  EXPECT_NEAR(SlabTold(toeBook, 0, "M(标准值)", ""), toe, 1e-3 * std::fabs(toe));
  EXPECT_EQ(toeBook.find("(四) 墙趾板强度计算\n标准值: \n"), 0u) << toeBook;
  const std::string heelBook = design(&CDTQ_JiSuan_XuanBi::QiangZhong_YanSuan);
  EXPECT_NEAR(SlabTold(heelBook, 1, "M(标准值)", ""), heel, 1e-3 * std::fabs(heel));
  EXPECT_EQ(heelBook.find("(五) 墙踵板强度计算\n标准值: \n"), 0u) << heelBook;
  j.m_pXuanBi = nullptr;
}

// A stem section is designed whatever the heel end's height, and a heel end that does not rise
// above the base is told each time.
TEST(CantileverWall, StemSectionTellsAnUnreasonableHeelEnd) {
  for (const float dh2 : {0.5f, -0.1f}) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ClearMessageLog();
    CDTQ_XuanBi own = Wall(1);
    own.m_fDH2 = dh2;
    j.m_pXuanBi = &own, j.m_nCurGK = 0, j.m_pFile = nullptr;
    j.m_JieMianTab[1][0][3] = 0;
    j.JieMian_YanSuan(&own, 8, 3);
    EXPECT_GT(j.m_JieMianTab[1][0][3], 0) << dh2;
    EXPECT_EQ(wall_test::LogHas("悬臂式挡土墙尺寸不合理!"), dh2 < 0) << dh2;
    j.m_pXuanBi = nullptr;
  }
}

// The earth-pressure figures of a case: nothing without a canvas; the caption names whether a
// second rupture plane forms under Coulomb and is the title alone under Rankine or at rest, centred
// on x 10000 by its stored width, 1200 units below its row, each row 8000 units below the last.
TEST(CantileverWall, EarthPressureDiagramCaptionByMethodAndRow) {
  const struct {
    int method;
    float heelLonger;
    int row;
    const char* caption;
  } cases[] = {
      {0, 0, 0, "T(只有第一破裂面)"},
      {0, 1.5f, 1, "T(出现第二破裂面)"},  // the imaginary back steeper than 45° − φ/2
      {1, 0, 1, "T"},
      {2, 0, 2, "T"},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(c.method);
    w.m_fDL1 += c.heelLonger;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    CDTQ_XuanBi own = w;
    j.m_pSGT = nullptr;
    char title[] = "T";
    EXPECT_EQ(j.Draw_TuYaLi_Tu(&own, c.row, title), 0);
    CBase_SGT sgt;
    sgt.New_MemDxf();
    sgt.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    sgt.Write_Tables();
    j.m_pSGT = &sgt;
    EXPECT_EQ(j.Draw_TuYaLi_Tu(&own, c.row, title), 1);
    j.m_pSGT = nullptr;
    int found = 0;
    const float width = static_cast<float>(enc::Utf8ToGbk(c.caption).size()) * 0.6f * 400;
    for (DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const auto* t = static_cast<DxfText*>(e);
      if (std::string(t->m_strText.GetString()) != c.caption) continue;
      EXPECT_NEAR(t->m_fY, -8000.0f * c.row - 1200, 1e-3) << c.caption;
      EXPECT_NEAR(t->m_fX, 10000 - width / 2, 1e-3) << c.caption;
      ++found;
    }
    EXPECT_EQ(found, 1) << c.method << " " << c.caption;
    sgt.Close();
  }
}

// Under Rankine the diagram on the wall is labelled with the case's own resultant, the one its
// checks use: a highway combination without the active earth pressure has none, though the
// engine found the fill's.
TEST(CantileverWall, RankineDiagramShowsTheCasesResultant) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
  z.m_bCanYu[0] = z.m_bCanYu[1] = 1, z.m_fZuHeXiShu = 1;
  const int edition = G_guifan;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  G_guifan = edition;
  ASSERT_EQ(j.m_nGK, 1);
  EXPECT_NEAR(j.m_TuYaLi_LangKen.m_fEa, 0.5 * 18 * 8.5 * 8.5 / 3, 0.5);
  EXPECT_EQ(j.m_fEa, 0);
  EXPECT_NEAR(j.m_fZy, j.m_TuYaLi_LangKen.m_fZy, 1e-4);  // its point is the engine's: H/3
  CDTQ_XuanBi own = w;
  CBase_SGT sgt;
  sgt.New_MemDxf();
  sgt.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  sgt.Write_Tables();
  j.m_pSGT = &sgt;
  char title[] = "T";
  EXPECT_EQ(j.Draw_TuYaLi_Tu(&own, 0, title), 1);
  j.m_pSGT = nullptr;
  char ea[40], engine[40];
  std::snprintf(ea, sizeof ea, "%.3fkN", j.m_fEa);
  std::snprintf(engine, sizeof engine, "%.3fkN", j.m_TuYaLi_LangKen.m_fEa);
  int found = 0, stale = 0;
  for (DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_TEXT) continue;
    const std::string s = static_cast<DxfText*>(e)->m_strText.GetString();
    found += s == ea, stale += s == engine;
  }
  EXPECT_EQ(found, 1) << ea;
  EXPECT_EQ(stale, 0) << engine;
  sgt.Close();
}

// A stem section's seismic force is that of the stem above it, without the soil over the heel,
// and the calculation keeps the last section's: after a seismic run it holds the stem foot's force
// and no soil over the heel, until the next force analysis sets the whole wall's again.
TEST(CantileverWall, StemSectionsLeaveTheirSeismicForceInTheCalculation) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nHuanJing = 2, w.m_nLieDu = 3;
  w.m_DiZhen.SetD(3);
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_bDiZhen, 1);
  EXPECT_FLOAT_EQ(j.m_fWSoil, 0);
  const float stem = j.m_fDiZhen_Px;
  EXPECT_GT(stem, 0);
  CDTQ_XuanBi own = w;
  j.m_pFile = nullptr;
  ASSERT_EQ(j.LiXi_JiSuan(&own, nullptr), 1);
  EXPECT_GT(j.m_fWSoil, 0);
  EXPECT_GT(j.m_fDiZhen_Px, stem);
}

// After a run the checks hold the last case's forces as well as its table entries: on the default
// wall the sliding force is the Rankine thrust and the overturning moment its moment about the toe
// level; a base check run again leaves its own pressures over the slabs' ones.
TEST(CantileverWall, ChecksKeepTheLastCasesForces) {
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  const double H = 8.5, Ex = 0.5 * 18 * H * H / 3, B = 6.8;
  EXPECT_NEAR(j.m_fHuaYi_JiSuan[0], Ex, 0.005 * Ex);
  EXPECT_FLOAT_EQ(j.m_fHuaYi_JiSuan[0], j.m_fHuaYi_ZuHe[0][0]);
  EXPECT_FLOAT_EQ(j.m_fHuaYi_JiSuan[1], j.m_fHuaYi_ZuHe[1][0]);
  EXPECT_NEAR(j.m_fHuaYi_JiSuan[1] / j.m_fHuaYi_JiSuan[0], j.m_fHuaYi_ZuHe[2][0], 1e-4);
  EXPECT_NEAR(j.m_fHuaYiEqR - j.m_fHuaYiEqS, j.m_fHuaYiEq_Zh[0], 1e-2);
  EXPECT_GT(j.m_fHuaYiEqS, 0);
  EXPECT_NEAR(j.m_fQingFu_JiSuan[0], Ex * H / 3, 0.005 * Ex * H / 3);
  EXPECT_FLOAT_EQ(j.m_fQingFu_JiSuan[1], j.m_fQingFu_ZuHe[1][0]);
  EXPECT_NEAR(j.m_fQingFu_JiSuan[1] / j.m_fQingFu_JiSuan[0], j.m_fQingFu_ZuHe[2][0], 1e-4);
  EXPECT_NEAR(j.m_fQingFuEqS - j.m_fQingFuEqO, j.m_fQingFuEq_Zh[0], 1e-2);
  // A level base: no plane in the foundation soil.
  EXPECT_EQ(j.m_fHuaYi_DiJiTu_JiSuan[0], 0);
  EXPECT_EQ(j.m_fHuaYi_DiJiTu_JiSuan[2], 0);
  EXPECT_NEAR(j.m_fDiJiB, B, 1e-4);
  EXPECT_FLOAT_EQ(j.m_fDiJiE, j.m_fPianXinJu[0]);
  EXPECT_NEAR(j.m_fDiJiZn, B / 2 - j.m_fDiJiE, 1e-4);
  EXPECT_NEAR(j.m_fDiJiN / j.m_fDiJiB, j.m_fYingLi_PingJun[0], 1e-3);
  EXPECT_NEAR(j.m_fDiJiM / j.m_fDiJiN, j.m_fDiJiZn, 1e-4);

  CDTQ_XuanBi own = Wall(1);
  j.m_pXuanBi = &own, j.m_nCurGK = 0, j.m_pFile = nullptr;
  j.m_fSigmaToe = j.m_fSigmaHeel = -1;
  j.LiXi_JiSuan(&own, nullptr);
  j.DiJi_YanSuan(&own);
  EXPECT_FLOAT_EQ(j.m_fSigmaToe, j.m_fYingLi_QiangZhi[0]);
  EXPECT_FLOAT_EQ(j.m_fSigmaHeel, j.m_fYingLi_QiangZhong[0]);
  EXPECT_GT(j.m_fSigmaToe, 0);
  j.m_pXuanBi = nullptr;
}

// A case is held with its key only while the wall holds in sliding and the key stands: a key
// strong enough, one that breaks in bending, and no key at all (no key's strength was checked).
TEST(CantileverWall, CaseHeldWithItsKeyOnlyWhileTheKeyStands) {
  const struct {
    const char* what;
    int key;
    float tension, shear;  // the key's allowable stresses (MPa)
    int held;
  } cases[] = {
      {"strong key", 1, 5, 5, 1},
      {"key that breaks", 1, 0.001f, 5, 0},
      {"no key", 0, 5, 5, 0},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_bTuSun = c.key, w.m_nTuSunSheJi = 0, w.m_fTuSun_BT1 = 4.0f, w.m_fTuSun_BT = 0.5f, w.m_fTuSun_HT = 0.5f;
    w.m_fTuSun_Kp = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_LaYingLi = c.tension, w.m_fTuSun_JianYingLi = c.shear;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << c.what;
    EXPECT_EQ(j.m_nHuaYiTuSun_Zh[0], c.held) << c.what;
  }
}

// Each slab section keeps its design moment, bars, shear, crack width and stirrups in its own rows
// of its slab's table, as the section design gives them for that section's forces and height, with
// its shear design's result: the toe and heel roots and both haunch roots of a haunched wall.
TEST(CantileverWall, EverySlabSectionKeepsItsResultsInItsRows) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nJiaYe = 3, w.m_fYB1 = w.m_fYH1 = w.m_fYB2 = w.m_fYH2 = 0.3f;
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi j;
  const std::string book = RunBook(work, w, j, "xbe");
  ASSERT_FALSE(book.empty()) << j.m_strError.GetString();
  const struct {
    const char* what;
    bool heel;
    int row, av, slot, part;
  } cases[] = {
      {"toe root", false, 0, 8, 0, 0},
      {"face haunch root", false, 4, 9, 2, 1},
      {"heel root", true, 0, 8, 1, 0},
      {"back haunch root", true, 4, 9, 3, 1},
  };
  const int edition = G_guifan;
  G_guifan = 2010;
  for (const auto& c : cases) {
    const auto& t = c.heel ? j.m_QiangZhongTab : j.m_QiangZhiTab;
    const float h = SlabH(book, c.slot), M = t[c.row][0], Q = t[c.row + 2][0], Mk = SlabMk(book, c.slot);
    ASSERT_GT(h, 0) << c.what;
    EXPECT_GT(std::fabs(M), 1) << c.what;
    EXPECT_GT(Q, 1) << c.what;
    DTQ_PJ pj;
    pj.m_fp = nullptr, pj.m_fD = w.m_fLieFengZhiJing, pj.m_fWLimit = -1;
    pj.Set_Data(0, w.m_nHNTDengJi, w.m_nZongJin, 1, h, M, 0, w.m_fAs, 1);
    pj.m_fAlfa = 0;  // a level base and level slab tops
    pj.JiSuan_Wan();
    pj.Set_Data(0, w.m_nHNTDengJi, w.m_nKangJian, 1, h, 0, Q, w.m_fAs, 1);
    const int jian = pj.JiSuan_Jian();
    pj.Set_Data(0, w.m_nHNTDengJi, w.m_nZongJin, 1, h, Mk, 0, w.m_fAs, 1);
    pj.JiSuan_LieFeng();
    EXPECT_NEAR(t[c.row + 1][0], std::max(pj.m_fAsWan, pj.m_fAsXie), 0.01 * pj.m_fAsWan + 0.01) << c.what;
    EXPECT_NEAR(t[c.av][0], pj.m_fAv, 0.01 * std::fabs(pj.m_fAv) + 1e-3) << c.what;
    EXPECT_NEAR(t[c.row + 3][0], pj.m_fW, 1e-4) << c.what;
    EXPECT_GT(t[c.row + 3][0], 0) << c.what;
    EXPECT_EQ((c.heel ? j.m_nQiangZhongJian : j.m_nQiangZhiJian)[c.part], jian) << c.what;
  }
  G_guifan = edition;
  // The stem's sections keep their shear designs' results by slot, and the verdicts follow them.
  ASSERT_FALSE(wall_test::SectionDepths(w).empty());
  for (size_t s = 0; s < wall_test::SectionDepths(w).size(); ++s) {
    EXPECT_EQ(j.m_nJieMianJianSec[s], 1) << s;
    EXPECT_GT(j.m_JieMianTab[3][0][s], 0) << s;
  }
}

// The stem above a section is cut level at the section's depth, whatever the slope of the base
// below it: its seismic force and point are those of the same stem on a level base.
TEST(CantileverWall, StemAboveACutIgnoresTheBasesSlope) {
  auto wall = [](float slope) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_fJiDiPoLv = slope;
    return w;
  };
  for (const float depth : {4.0f, 8.0f}) {
    CDTQ_XuanBi level = wall(0);
    CDTQ_JiSuan_XuanBi j;
    float F0, v, x0, y0;
    j.Get_Force_DiZhen(&level, depth, F0, v, x0, y0);
    ASSERT_GT(F0, 0) << depth;
    for (const float slope : {0.1f, 0.2f}) {
      CDTQ_XuanBi inclined = wall(slope);
      float F, x, y;
      j.Get_Force_DiZhen(&inclined, depth, F, v, x, y);
      EXPECT_FLOAT_EQ(F, F0) << depth << " " << slope;
      EXPECT_NEAR(x, x0, 1e-5) << depth << " " << slope;
      EXPECT_NEAR(y, y0, 1e-5) << depth << " " << slope;
    }
  }
}

// Every check takes the case's own loads: in the railway case without loads the wall is checked
// as the same wall that has none, and in the case with all loads the soil column over the heel
// weighs in; the caller's wall keeps its load.
TEST(CantileverWall, ChecksTakeTheLoadsTheirCaseLeaves) {
  auto wall = [](int loads) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_TIELU;
    w.m_PoXian[0].m_nTuZhuNum = loads, w.m_PoXian[0].m_TuZhu[0].m_nLeiXing = 2, w.m_PoXian[0].m_TuZhu[0].m_fQ = 10;
    return w;
  };
  CDTQ_XuanBi loaded = wall(1), bare = wall(0);
  CDTQ_JiSuan_XuanBi j, b;
  ASSERT_EQ(j.JiSuan(&loaded), 1) << j.m_strError.GetString();
  ASSERT_EQ(b.JiSuan(&bare), 1) << b.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  ASSERT_GE(b.m_nGK, 1);
  EXPECT_EQ(loaded.m_PoXian[0].m_nTuZhuNum, 1);
  const struct {
    const char* what;
    float a, b;
  } unloaded[] = {
      {"sliding force", j.m_fHuaYi_ZuHe[0][0], b.m_fHuaYi_ZuHe[0][0]},
      {"resistance", j.m_fHuaYi_ZuHe[1][0], b.m_fHuaYi_ZuHe[1][0]},
      {"restoring moment", j.m_fQingFu_ZuHe[1][0], b.m_fQingFu_ZuHe[1][0]},
      {"eccentricity", j.m_fPianXinJu[0], b.m_fPianXinJu[0]},
  };
  for (const auto& u : unloaded) EXPECT_NEAR(u.a, u.b, 1e-3 * std::fabs(u.b) + 1e-4) << u.what;
  EXPECT_GT(j.m_fHuaYi_ZuHe[1][1], j.m_fHuaYi_ZuHe[1][0] + 1);
  EXPECT_GT(j.m_fQingFu_ZuHe[1][1], j.m_fQingFu_ZuHe[1][0] + 1);
}

// A combination's drawing stores its earth-pressure figures first and its caption after them, the
// order in which the combination is drawn and then captioned.
TEST(CantileverWall, CombinationDrawingHasItsCaptionAfterItsFigures) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.SetFileName("order");
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  CBase_SGT sgt;
  ASSERT_EQ(sgt.Read_FileDxf_To_Mem(work.File("order_XB_TYL1.DXF").c_str()), 1);
  auto is = [](const DxfEntity* e, const std::string& text) {
    if (e->m_nType != DXF_TEXT) return false;
    const std::string s = static_cast<const DxfText*>(e)->m_strText.GetString();
    return s == text || s == enc::Utf8ToGbk(text);
  };
  int at = 0, caption = -1, title = -1, first = -1;
  for (const DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext, ++at) {
    if (first < 0) first = at;
    if (is(e, "第 1 种情况: 一般情况")) caption = at;
    if (is(e, "全墙的土压力")) title = at;
  }
  sgt.Close();
  ASSERT_GE(caption, 0);
  ASSERT_GE(title, 0);
  EXPECT_GT(caption, title);
  EXPECT_GT(caption, first);
}

// A wall under a standard that gives it no load combination is refused before anything is
// written, and the calculation still points at the caller's wall, never at its own copy.
TEST(CantileverWall, WallWithoutCombinationsIsRefusedPointingAtTheCallersWall) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_nBiaoZhun = BZ_JIANZHU;
  w.SetFileName("nocase");
  CDTQ_JiSuan_XuanBi j;
  EXPECT_EQ(j.JiSuan(&w), 0);
  EXPECT_EQ(j.m_pXuanBi, &w);
  EXPECT_NE(std::string(j.m_strError.GetString()).find("没有需要计算的荷载组合"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(work.File("nocase_XB.TXT")));
  EXPECT_FALSE(std::filesystem::exists(work.File(w.m_strResultRtf[0].GetString())));
}

// The slabs' verdicts and shear results hold nothing until a slab is designed: a new calculation
// has them 0, and a slab too short to design leaves its own shear results as they were, while
// its verdict says it stands.
// A calculation not yet run holds no failure of its own: the base check's and every stem section's
// verdicts and shear results stand at 1 until a case finds otherwise.
TEST(CantileverWall, ConstructedCalculationHoldsNoFailedVerdict) {
  CDTQ_JiSuan_XuanBi fresh;
  EXPECT_EQ(fresh.m_nDiJiEcc, 1);
  EXPECT_EQ(fresh.m_nDiJiStep, 1);
  for (int s = 0; s < CDTQ_JiSuan_XuanBi::kMaxSec; ++s) {
    EXPECT_EQ(fresh.m_nJieMianOK[s], 1) << s;
    EXPECT_EQ(fresh.m_nJieMianJianSec[s], 1) << s;
  }
}

TEST(CantileverWall, SlabVerdictsStartEmptyAndAShortSlabLeavesItsShearResults) {
  CDTQ_JiSuan_XuanBi fresh;
  for (const int v : {fresh.m_nQiangZhi, fresh.m_nQiangZhong, fresh.m_nQiangZhiJian[0], fresh.m_nQiangZhiJian[1],
                      fresh.m_nQiangZhongJian[0], fresh.m_nQiangZhongJian[1]})
    EXPECT_EQ(v, 0);
  CDTQ_XuanBi w = Wall(1);
  w.m_fDL = 0;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_nQiangZhi, 1);
  EXPECT_EQ(j.m_nQiangZhiJian[0], 0);
  EXPECT_EQ(j.m_nQiangZhiJian[1], 0);
  EXPECT_EQ(j.m_nQiangZhongJian[0], 1);
}

// The slip circle of a case bears the loads the case leaves on the fill, as every other check
// does: a railway wall's unloaded case is as stable as the same wall without its load, and the
// case with every load on, its strip 10 to 13 m behind the top of the back where the circle
// rises steeply to the ground, is the less stable.
TEST(CantileverWall, SlipCircleTakesTheLoadsItsCaseLeaves) {
  auto wall = [](int loads) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_TIELU;
    CHuanSuanTuZhu& q = w.m_PoXian[0].m_TuZhu[0];
    w.m_PoXian[0].m_nTuZhuNum = loads, q.m_nLeiXing = 2, q.m_fQ = 100, q.m_fJuLi = 10, q.m_fB0 = 3;
    w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
    w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
    return w;
  };
  CDTQ_XuanBi loaded = wall(1), bare = wall(0);
  CDTQ_JiSuan_XuanBi j, b;
  ASSERT_EQ(j.JiSuan(&loaded), 1) << j.m_strError.GetString();
  ASSERT_EQ(b.JiSuan(&bare), 1) << b.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  ASSERT_GT(b.m_fWD_K_ZuHe[0], 0);
  EXPECT_NEAR(j.m_fWD_K_ZuHe[0], b.m_fWD_K_ZuHe[0], 1e-4 * b.m_fWD_K_ZuHe[0]);
  EXPECT_LT(j.m_fWD_K_ZuHe[1], j.m_fWD_K_ZuHe[0] * 0.999f);
  EXPECT_EQ(loaded.m_PoXian[0].m_nTuZhuNum, 1);
}

// A case asked to stop at its first failure ends with 0 when its only failure is in the stem:
// a stem 0.15 m thick over 8 m cannot carry the thrust, while its rough base still holds it.
TEST(CantileverWall, CaseAskedToStopEndsAtAFailedStem) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi w = Wall(1);
  w.m_fB_Ding = 0.15f, w.m_fMianPo = 0, w.m_fBeiPo = 0, w.m_fJiDiMoCa = 0.9f;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 1);
  ASSERT_TRUE(j.m_bOK_HuaYi && j.m_bOK_HuaYi_DiJiTu && j.m_bOK_QingFu && j.m_bOK_DiJi)
      << j.m_bOK_HuaYi << j.m_bOK_HuaYi_DiJiTu << j.m_bOK_QingFu << j.m_bOK_DiJi;
  ASSERT_TRUE(j.m_nQiangZhi && j.m_nQiangZhong) << j.m_nQiangZhi << j.m_nQiangZhong;
  ASSERT_FALSE(j.m_bOK_JieMian);
  j.m_pFile = nullptr;
  EXPECT_EQ(j.YanSuan(j.m_nCode[0], 0), 1);
  EXPECT_EQ(j.YanSuan(j.m_nCode[0], 1), 0);
  EXPECT_FALSE(j.m_bOK_JieMian);
  // The default wall's stem holds: the case asked to stop runs to its end.
  CDTQ_XuanBi d = Wall(1);
  CDTQ_JiSuan_XuanBi k;
  ASSERT_EQ(wall_test::Calculate(k, &d), 1) << k.m_strError.GetString();
  k.m_pFile = nullptr;
  EXPECT_EQ(k.YanSuan(k.m_nCode[0], 1), 1);
}

// The base check keeps its eccentricity verdict apart from the bearing: a resultant within the
// allowed eccentricity on a weak soil, one beyond it on a strong soil, and both within.
TEST(CantileverWall, BaseCheckKeepsItsEccentricityVerdict) {
  CDTQ_XuanBi w = Wall(1);
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const float e = std::fabs(j.m_fDiJiE), B = j.m_fDiJiB;
  ASSERT_GT(e, 0.01f);
  const struct {
    const char* what;
    float ratio, bearing;
    int ecc, base;
  } cases[] = {
      {"within, strong soil", 2 * e / B, 2000, 1, 1},
      {"beyond, strong soil", 0.5f * e / B, 2000, 0, 0},
      {"within, weak soil", 2 * e / B, 1, 1, 0},
  };
  for (const auto& c : cases) {
    CDTQ_XuanBi own = Wall(1);
    own.m_fChengZaiLi = c.bearing;
    j.m_pXuanBi = &own, j.m_nCurGK = 0, j.m_pFile = nullptr;
    j.m_fPianXin_JiDi = c.ratio;
    j.m_nDiJiEcc = -1, j.m_nDiJiStep = 0;
    EXPECT_EQ(j.DiJi_YanSuan(&own), c.base) << c.what;
    EXPECT_EQ(j.m_nDiJiEcc, c.ecc) << c.what;
    EXPECT_EQ(j.m_nDiJiStep, 1) << c.what;
    j.m_pXuanBi = nullptr;
  }
}

// A sliding force below the smallest one the factor is formed with counts as that force, whichever
// way it points: a wall on almost weightless fill whose thrust an added push toward the fill all
// but cancels has a large factor and the ordinary verdict line; a real push back into the fill has
// the note and 1.0e8.
TEST(CantileverWall, SlidingForceTooSmallToTellTakesTheLeastForce) {
  CDTQ_XuanBi light = Wall(1);
  light.m_fTianTu_Gama = 0.001f, light.m_fTianTu_GamaF = 0.001f;
  CDTQ_JiSuan_XuanBi plain;
  ASSERT_EQ(wall_test::Calculate(plain, &light), 1) << plain.m_strError.GetString();
  const float T0 = plain.m_fHuaYi_JiSuan[0];
  ASSERT_GT(T0, 0.001f);
  const struct {
    const char* what;
    float push;  // kN toward the fill beyond the thrust
    bool note;
  } cases[] = {{"all but cancelled", 5e-6f, false}, {"pushed back", 1.0f, true}};
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = light;
    w.SetFileName("tiny");
    w.m_nWaiLiNum = 1;
    w.m_WaiLi[0].m_fP = T0 + c.push, w.m_WaiLi[0].m_fJiao = 0, w.m_WaiLi[0].m_fX = 0.4f, w.m_WaiLi[0].m_fY = -1;
    CDTQ_JiSuan_XuanBi j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_EQ(result, 1) << j.m_strError.GetString();
    const float T = j.m_fHuaYi_ZuHe[0][0];
    ASSERT_LT(T, 0) << c.what;
    ASSERT_EQ(std::fabs(T) < 1e-5f, !c.note) << c.what << " " << T;
    EXPECT_TRUE(j.m_bOK_HuaYi) << c.what;
    // The combination's own check (the summary after it judges by the force's sign alone).
    const std::string check = book.substr(0, book.find("各组合最不利结果"));
    EXPECT_EQ(check.find("滑移力为负值，不计算抗滑移稳定安全系数！") != std::string::npos, c.note) << c.what;
    EXPECT_EQ(check.find("    滑移验算满足: Kc =  ") != std::string::npos, !c.note) << c.what;
    EXPECT_FLOAT_EQ(j.m_fHuaYi_ZuHe[2][0], c.note ? 1e8f : j.m_fHuaYi_ZuHe[1][0] / 1e-5f) << c.what;
  }
}

// A base that takes no compressive force has no pressures: its combination keeps its own refusal and
// the summary speaks only of the combinations whose base pressures were found. A highway wall whose
// stem top is lifted by 5000 kN in some of its two combinations.
TEST(CantileverWall, SummaryPassesByABaseWithoutCompression) {
  const struct {
    int lifted[2];
    const char* worst;  // every bearing block's worst combination; null: none to name
  } cases[] = {
      {{0, 1}, "组合1(一般)"},
      {{1, 0}, "组合2(地震)"},
      {{1, 1}, nullptr},
  };
  for (const auto& c : cases) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 2;
    w.m_ZuHe[0].m_strZuHeMing = "一般", w.m_ZuHe[1].m_strZuHeMing = "地震";
    for (int n = 0; n < 2; ++n) {
      CDTQ_HeZaiZuHe& z = w.m_ZuHe[n];
      for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0, z.m_fFenXiang[i] = 1;
      z.m_bCanYu[0] = z.m_bCanYu[1] = z.m_bCanYu[4] = 1, z.m_fZuHeXiShu = 1;
    }
    w.m_nWaiLiNum = 1;
    CDTQ_WaiLi& f = w.m_WaiLi[0];
    f.m_fP = 5000, f.m_fJiao = 90, f.m_fX = 0.2f, f.m_fY = 0;
    f.m_bCanYu[0] = c.lifted[0], f.m_bCanYu[1] = c.lifted[1];
    CDTQ_JiSuan_XuanBi j;
    const std::string book = CantileverBook(work, w, j);
    wall_test::ExpectBearingSummaryOfLiftedBases(book, j, c.lifted, c.worst);
  }
}

// An inclined base under the railway code with an added force marked as passive earth pressure:
// the force is split normal to and along the base (Epn, Ept) and written; the friction takes Epn,
// and Ept comes off after the first clamp at 0. The driving forces are those of the wall without
// it, so its own share is (Epn·f − Ept) on R and nothing on T.
TEST(CantileverWall, PassiveForceInFrontOfAnInclinedBaseIsSplitAlongIt) {
  auto wall = [](bool passive) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_TIELU, w.m_fJiDiPoLv = 0.1f;
    if (passive) {
      w.m_nWaiLiNum = 1;
      CDTQ_WaiLi& f = w.m_WaiLi[0];
      f.m_fP = 50, f.m_fJiao = 200, f.m_fX = -2.3f, f.m_fY = -8.0f, f.m_bBeiDong = 1;
      for (int i = 0; i < CDTQ_WaiLi::kZuHe; ++i) f.m_bCanYu[i] = 1, f.m_fFenXiang[i] = 1;
    }
    return w;
  };
  wall_test::WorkFolder work;
  CDTQ_JiSuan_XuanBi bare, with;
  const std::string a = CantileverBook(work, wall(false), bare), b = CantileverBook(work, wall(true), with);
  ASSERT_EQ(bare.m_nGK, 1) << bare.m_strError.GetString();
  ASSERT_EQ(with.m_nGK, 1) << with.m_strError.GetString();
  CDTQ_XuanBi w = wall(true);
  float px = 0, py = 0;
  w.Get_Ep_XY(0, px, py, -1.0e7f);
  ASSERT_GT(std::fabs(px), 1.0f);
  const double a0 = std::atan(0.1), Epn = py * std::cos(a0) + px * std::sin(a0), Ept = px * std::cos(a0) - py * std::sin(a0);
  char line[120];
  std::snprintf(line, sizeof line, "    Epn = %.3f(kN) Ept = %.3f(kN)\n", Epn, Ept);
  EXPECT_EQ(a.find("    Epn = "), std::string::npos) << a;
  EXPECT_NE(b.find(line), std::string::npos) << line << b.substr(b.find("(一)"), 900);
  const double f = 0.5, R0 = bare.m_fHuaYi_ZuHe[1][0];
  ASSERT_GT(R0, 1.0);
  EXPECT_NEAR(with.m_fHuaYi_ZuHe[1][0], std::max(0.0, R0 + Epn * f - Ept), 0.002 * R0);
  EXPECT_NEAR(with.m_fHuaYi_ZuHe[0][0], bare.m_fHuaYi_ZuHe[0][0], 1e-3);
}

// The highway overturning equation counts the moments of the vertical water forces on the
// overturning side with the option on and takes them off the resisting side with it off:
// Mw = ((Xcb − x6)·Yb + (Xcf − x6)·Yf)·γW + (Xcu − x6)·γU·Yu moves from one side to the other.
TEST(CantileverWall, HighwayOverturningEquationPutsTheWatersMomentWhereTheOptionSays) {
  auto run = [](int option, CDTQ_JiSuan_XuanBi& j) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 1, z.m_fFenXiang[i] = 1.2f;
    z.m_fZuHeXiShu = 1;
    w.m_fTianTu_GamaF = 8, w.m_fMaiShen = 0, w.m_fFuLiXiShu = 0.7f;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 97.5f, w.m_fShuiWei_Wai = 92.5f;
    w.m_nQingFuKaiGuan = option;
    return wall_test::Calculate(j, &w);
  };
  CDTQ_JiSuan_XuanBi on, off;
  ASSERT_EQ(run(1, on), 1) << on.m_strError.GetString();
  ASSERT_EQ(run(0, off), 1) << off.m_strError.GetString();
  const CDTQ_JiSuan::ShuiLi &b = on.m_ShuiBei, &f = on.m_ShuiMian, &u = on.m_ShuiDi;
  const double x6 = on.m_fQiangDi_X2, gW = on.m_fFX_ShuiYaLi, gU = on.m_fFX_FuLi;
  const double Mw = ((b[kXp] - x6) * b[kPy] + (f[kXp] - x6) * f[kPy]) * gW + (u[kXp] - x6) * gU * u[kPy];
  ASSERT_GT(std::fabs(Mw), 10.0);
  EXPECT_NEAR(on.m_fQingFuEqO - off.m_fQingFuEqO, Mw, 1e-3 * std::fabs(Mw));
  EXPECT_NEAR(off.m_fQingFuEqS - on.m_fQingFuEqS, -Mw, 1e-3 * std::fabs(Mw));
  EXPECT_NEAR(on.m_fQingFuEq_Zh[0], off.m_fQingFuEq_Zh[0], 1e-3 * std::fabs(Mw));
  // The factor and its moments do not depend on the option.
  EXPECT_FLOAT_EQ(on.m_fQingFu_ZuHe[2][0], off.m_fQingFu_ZuHe[2][0]);
}

// The item's highway seismic switch (which the item sets from its standard) alone chooses the
// highway rules for the wall's seismic force, whatever the standard: with it on, the design
// acceleration 0.1 and ψ = 1 + (hi/H)/3 at the centroid hi above the base; off, the intensity's
// coefficient 0.2 with ψ = 1. Ci 1, Cz 0.25 (railway: its table's value for the foundation soil).
TEST(CantileverWall, TheHighwaySeismicSwitchAloneChoosesTheHighwayRules) {
  struct Case {
    int standard, highwayRules;
  } cases[] = {{BZ_TONGYONG, 0}, {BZ_TONGYONG, 1}, {BZ_TIELU, 1}, {BZ_GONGLU, 1}, {BZ_GONGLU, 0}};
  for (const Case& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nBiaoZhun = c.standard, w.m_nHuanJing = 2, w.m_nLieDu = 3;
    w.m_DiZhen.SetD(3);
    w.m_DiZhen.m_fZhongYao = 1.0f, w.m_DiZhen.m_fCz = 0.25f, w.m_nDiJiTuLeiXing = 0;
    w.m_DiZhen.m_bGongLu2013 = c.highwayRules, w.m_DiZhen.m_fJSD = 0.1f;
    CDTQ_JiSuan_XuanBi j;
    j.m_pXuanBi = &w;
    float A, W, xw, yw, a, b, cc, d, e, f, g, h;
    ASSERT_EQ(j.Get_JiSuanCanShu(&w, A, W, xw, yw, a, b, cc, d, e, f, g, h), 1);
    const double H = w.m_fH, hi = H + yw;
    ASSERT_LT(hi, 0.6 * H);
    const double Ci = c.standard == BZ_GONGLU ? w.m_DiZhen.ZhongYao_GL(w.m_nGongLuDengJi) : 1.0;
    const double Cz = c.standard == BZ_TIELU ? w.m_DiZhen.Cz_TL(0) : 0.25;
    const double expected = c.highwayRules ? Ci * Cz * 0.1 * (1 + hi / H * 0.333333) * W : Ci * Cz * 0.2 * W;
    float F, v, xc, yc;
    j.Get_Force_DiZhen(&w, -1, F, v, xc, yc);
    EXPECT_NEAR(F, expected, 1e-3 * expected) << c.standard << " " << c.highwayRules;
  }
}

// The elastic surcharge presses on the heel out to the stem's back whenever the back is haunched
// (type 2 or 3), however narrow the haunch: a 1 mm haunch of type 3 gives the heel the same
// vertical pressure, at the same place, as the same haunch of type 2.
TEST(CantileverWall, ElasticSurchargeTakesTheBackHaunchOfEitherType) {
  auto run = [](int type, float& Pv, float& xPv, float& Ey) {
    CDTQ_XuanBi w = Wall(0);
    w.m_nBiaoZhun = BZ_TIELU, w.m_nChaoZaiFangFa = 1;
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
    w.m_PoXian[0].m_nTuZhuNum = 1, t.m_nLeiXing = 0, t.m_fH0 = 1.0f, t.m_fJuLi = 0.2f, t.m_fB0 = 3.0f;
    w.m_nJiaYe = type, w.m_fYB1 = w.m_fYH1 = 0, w.m_fYB2 = w.m_fYH2 = 0.001f;
    CDTQ_JiSuan_XuanBi j;
    wall_test::Calculate(j, &w);
    ASSERT_EQ(j.m_nGK, 2) << j.m_strError.GetString();
    Pv = j.m_TuYaLi.m_TYL_CZTXF[1].m_fBiLi, xPv = j.m_TuYaLi.m_TYL_CZTXF[1].m_fZy, Ey = j.m_fEy;  // the loaded case's
  };
  float Pv2, x2, Ey2, Pv3, x3, Ey3;
  run(2, Pv2, x2, Ey2);
  run(3, Pv3, x3, Ey3);
  EXPECT_GT(Pv2, 1);
  EXPECT_FLOAT_EQ(Pv3, Pv2);
  EXPECT_FLOAT_EQ(x3, x2);
  EXPECT_FLOAT_EQ(Ey3, Ey2);
}

// The soil over the heel against the back-side water: a level exactly at the region's lowest
// corners leaves it dry; a level exactly at the back's top (no rupture plane closes the region
// higher up) submerges it whole, with the pore water of its area. Coulomb, no second plane: the
// triangle of the back's top (0.4, 0), its foot (2.0, −8) and where the imaginary back crosses the
// heel's top, γ 18, γ' 8.
TEST(CantileverWall, SoilOverTheHeelAtTheBoundsOfTheWater) {
  const double xi = 4.5 - 4.1 * 0.5 / 8.5, A = 0.5 * 8 * (xi - 2.0);
  struct Case {
    float level;
    double W, pore;
  } cases[] = {{92, 18 * A, 0}, {100, 8 * A, 10 * A}};
  for (const Case& c : cases) {
    CDTQ_XuanBi w = Wall(0);
    w.m_fTianTu_GamaF = 8;
    w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = c.level, w.m_fShuiWei_Wai = 90;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    ASSERT_FALSE(j.m_bDiErPoLieMian);
    EXPECT_NEAR(j.m_fWSoil, c.W, 0.01 * c.W) << c.level;
    EXPECT_NEAR(j.m_Wtu_Tmp, c.pore, 0.01 * A) << c.level;
  }
}

// Without a heel the wall's own back carries the thrust, with the wall's friction δ 15°, not the
// fill's φ 30° that acts on an imaginary back in the fill: the one-plane thrust leans δ′ from the
// back's normal.
TEST(CantileverWall, WithoutAHeelTheThrustTakesTheBacksFriction) {
  for (const float heel : {0.0f, 2.5f}) {
    CDTQ_XuanBi w = Wall(0);
    w.m_fDL1 = heel;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const double lean = std::atan2(j.m_TuYaLi.m_fEy1, j.m_TuYaLi.m_fEx1) - j.m_fAlfa;
    EXPECT_NEAR(lean * 180 / 3.1415927, heel > 0 ? 30 : 15, 0.01) << heel;
  }
}

// The second rupture plane is looked for only under an imaginary back leaning more than 2° over
// the fill: a vertical back with a heel of 0.29 m leans 1.95° over its 8.5 m and its book has no
// second-plane line; a heel of 0.31 m leans 2.09° and has one.
TEST(CantileverWall, SecondPlaneOnlyUnderABackLeaningOverTwoDegrees) {
  wall_test::WorkFolder work;
  for (const float heel : {0.29f, 0.31f}) {
    CDTQ_XuanBi w = Wall(0);
    w.m_fBeiPo = 0, w.m_fDL1 = heel;
    w.SetFileName("xb2");
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    std::ifstream in(work.File("xb2_XB.TXT"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string book = enc::GbkToUtf8(ss.str());
    ASSERT_NE(book.find("        第1破裂角： "), std::string::npos);
    EXPECT_EQ(book.find("    因为俯斜墙背，需判断第二破裂面是否存在") != std::string::npos, heel > 0.3f) << heel;
  }
}

// A soil region over the heel slab that weighs nothing (a weightless fill) keeps the centroid
// (0, 0) it starts from, as the whole heel's region does, not a corner of the slab.
TEST(CantileverWall, WeightlessSoilOverTheHeelSlabKeepsNoCentroid) {
  CDTQ_XuanBi w = Wall(1);
  w.m_nJiaYe = 2, w.m_fYB2 = w.m_fYH2 = 0.3f;
  w.m_fTianTu_Gama = w.m_fTianTu_GamaF = 0;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.m_fWSoil, 0);
  EXPECT_EQ(j.m_fXSoil, 0);
  EXPECT_EQ(j.m_fWSoilHeel, 0);
  EXPECT_EQ(j.m_fXSoilHeel, 0);
  EXPECT_EQ(j.m_fYSoilHeel, 0);
}

// The second plane's test keeps the angle it found even when that plane does not exist (the
// default back leans 25.7°, its second plane would lie behind the imaginary back).
TEST(CantileverWall, SecondPlaneTestKeepsItsAngle) {
  CDTQ_XuanBi w = Wall(0);
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  ASSERT_FALSE(j.m_bDiErPoLieMian);
  EXPECT_GT(j.m_fAlfa2_PoLie, 0);
  EXPECT_FLOAT_EQ(j.m_fAlfa2_PoLie, j.m_TuYaLi2.m_fAlfa2);
  EXPECT_GE(j.m_fAlfa2_PoLie, j.m_fAlfa - 0.00001f);
}

// A toe overhang of 1.0e-5 m is too short to design and leaves its table column empty; 1.1e-5 m is
// designed and writes its bars and shear.
TEST(CantileverWall, ToeDesignedFromJustAboveTheShortLimit) {
  for (const float DL : {1.0e-5f, 1.1e-5f}) {
    CDTQ_XuanBi w = Wall(1);
    w.m_fDL = DL;
    CDTQ_JiSuan_XuanBi j;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    const bool designed = DL > 1.05e-5f;
    EXPECT_EQ(j.m_nQiangZhiJian[0], designed ? 1 : 0) << DL;
    EXPECT_EQ(j.m_QiangZhiTab[1][0] > 0, designed) << DL;
    EXPECT_EQ(j.m_QiangZhiTab[2][0] > 0, designed) << DL;
  }
}

// The face haunch counts for type 1 whatever its width, and for type 3 only wider than 1 mm: a
// type-1 haunch of no width gives a haunch section at the root, with the root's height and forces;
// a type-3 haunch of 1 mm gives none.
TEST(CantileverWall, FaceHaunchCountsByItsTypeAndWidth) {
  struct Case {
    int type;
    float YB1;
    bool counts;
  } cases[] = {{1, 0.0f, true}, {3, 0.001f, false}};
  for (const Case& c : cases) {
    CDTQ_XuanBi w = Wall(1);
    w.m_nJiaYe = c.type, w.m_fYB1 = c.YB1, w.m_fYH1 = 0, w.m_fYB2 = w.m_fYH2 = 0;
    CDTQ_JiSuan_XuanBi j;
    w.m_strBaseName = "xb";
    wall_test::WorkFolder work;
    ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
    EXPECT_EQ(j.m_PJRes.m_bZhiYe, c.counts ? 1 : 0) << c.type;
    const auto& t = j.m_QiangZhiTab;
    if (c.counts) {
      EXPECT_FLOAT_EQ(j.m_PJRes.m_fZhiYe[1], j.m_PJRes.m_fZhi[1]);
      for (int r = 0; r < 4; ++r) EXPECT_FLOAT_EQ(t[4 + r][0], t[r][0]) << r;
    } else {
      for (int r = 4; r < 8; ++r) EXPECT_EQ(t[r][0], 0) << r;
    }
  }
}

// Water behind the wall 1 m above its top, below a fill rising 1:3 to where the vertical through
// the heel end meets it, 4.1/3 m up: only the soil under the water is buoyant and holds pore
// water; the small triangle above the water (3.4 to 4.5 m across, up to 1.367 m) weighs dry. The
// region: the back's top (0.4, 0), its foot (2.0, −8), the heel end (4.5, −8), the ground (4.5, 1.367).
TEST(CantileverWall, SoilOverTheHeelAboveTheWaterWeighsDry) {
  CDTQ_XuanBi w = Wall(1);
  w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 10;
  w.m_fTianTu_GamaF = 8;
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 100, w.m_fShuiWei_Nei = 101, w.m_fShuiWei_Wai = 90;
  CDTQ_JiSuan_XuanBi j;
  ASSERT_EQ(wall_test::Calculate(j, &w), 1) << j.m_strError.GetString();
  const double above = 0.5 * 1.1 * (4.1 / 3 - 1), all = 0.5 * (-3.2 + 20 + 4.5 * (4.1 / 3 + 8) - 0.4 * 4.1 / 3);
  const double below = all - above;
  EXPECT_NEAR(j.m_fWSoil, 18 * above + 8 * below, 0.01);
  EXPECT_NEAR(j.m_Wtu_Tmp, 10 * below, 0.01);
}
