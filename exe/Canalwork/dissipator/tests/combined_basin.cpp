// The combined basin: the sill for a critical jump below it, the depth for a
// slightly drowned jump in the basin, and the checks of a given basin.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "book_file.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "mfc/encoding.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

constexpr double kG = 9.8;

double Sequent(double q, double h) { return h / 2 * (std::sqrt(1 + 8 * q * q / (kG * h * h * h)) - 1); }

// The contracted depth below a head T0, by bisection on the energy equation.
double Contracted(double q, double phi, double T0) {
  double lo = 1e-6, hi = T0;
  for (int i = 0; i < 200; ++i) {
    const double h = (lo + hi) / 2;
    const double E = h + q * q / (2 * kG * phi * phi * h * h);
    (E > T0 ? lo : hi) = h;
  }
  return (lo + hi) / 2;
}

double WeirHead(double q, double m) { return std::pow(q / (m * std::sqrt(2 * kG)), 2.0 / 3.0); }

CEnergyDissipatorData Combined() {
  CEnergyDissipatorData d;
  d.m_nKind = 2;
  return d;
}

TEST(CombinedBasin, DesignedSillGivesACriticalJumpBelowIt) {
  CEnergyDissipatorData d = Combined();
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunCombinedDesign(book.fp(), counter, g), 1);
  // The depth ahead of a jump that ends at the tail water (3 m), carried over
  // the sill: c + H10 = h1 + q^2/(2 g phi'^2 h1^2).
  const double q = 10.82, ht = 3.0;
  const double h1 = Sequent(q, ht);
  const double c = h1 + q * q / (2 * kG * 0.95 * 0.95 * h1 * h1) - WeirHead(q, 0.42);
  EXPECT_NEAR(h1, 1.696, 1e-3);
  EXPECT_NEAR(d.m_fSillHeight, c, 2e-3);
  EXPECT_NEAR(d.m_fSillHeight, 0.762, 2e-3);
  const std::string text = book.Text();
  EXPECT_NE(text.find("设计流量所对应的坎高为：0.762(m)。"), std::string::npos);
  EXPECT_NE(text.find("3、确定池深。"), std::string::npos);
  EXPECT_NE(text.find("4、计算池长。"), std::string::npos);
}

TEST(CombinedBasin, DesignedDepthDrownsTheJumpInTheBasin) {
  CEnergyDissipatorData d = Combined();
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  ASSERT_EQ(d.RunCombinedDesign(book.fp(), counter, g), 1);
  const double q = 10.82, S = d.m_fBasinDepth, c = d.m_fSillHeight;
  ASSERT_GT(S, 0.5);
  // At the depth found the sequent depth, raised by sigma, balances the sill
  // head, the sill and the depth: sigma hc' = H1 + c + S.
  const double T0 = 7.128 + S;
  const double hc2 = Sequent(q, Contracted(q, 0.95, T0));
  const double H1 = WeirHead(q, 0.42) - q * q / (2 * kG * (1.05 * hc2) * (1.05 * hc2));
  EXPECT_NEAR(1.05 * hc2, H1 + c + S, 0.01);
  EXPECT_NEAR(S, 1.028, 3e-3);
  // The basin length follows from the jump at that depth.
  EXPECT_GT(d.m_fBasinLength, 0.75f * 6.9f * static_cast<float>(hc2 - Contracted(q, 0.95, T0)) - 0.05f);
}

TEST(CombinedBasin, SillAboveTheUpstreamLevelEndsTheDesign) {
  CEnergyDissipatorData d = Combined();
  d.m_fSillM = 2.0f;  // a small sill head asks for a sill higher than the reservoir
  Book book;
  CEnergyDissipatorData::Groups g;
  int counter = 1;
  d.m_fDownLevels[0] = 28.0f;
  d.m_fUpLevels[0] = 30.0f;
  const int r = d.RunCombinedDesign(book.fp(), counter, g);
  const std::string text = book.Text();
  ASSERT_NE(text.find("远离水跃"), std::string::npos) << text;
  EXPECT_EQ(r, 0) << text;
  EXPECT_NE(text.find("此组数据不合理或不适宜修建综合式消力池"), std::string::npos);
  EXPECT_EQ(text.find("确定池深"), std::string::npos);
  EXPECT_FLOAT_EQ(d.m_fSillHeight, CEnergyDissipatorData::kInfeasibleSill);
}

TEST(CombinedBasin, CheckOfTheDesignedBasinHoldsAndOfAShallowOneFails) {
  CEnergyDissipatorData designed = Combined();
  {
    Book book;
    CEnergyDissipatorData::Groups g;
    int counter = 1;
    ASSERT_EQ(designed.RunCombinedDesign(book.fp(), counter, g), 1);
  }
  struct Case {
    float d, c, L;
    bool basin, sill, length;
  } cases[] = {
      {designed.m_fBasinDepth + 0.3f, designed.m_fSillHeight, designed.m_fBasinLength + 1.0f, true, true, true},
      // The check weighs the water over the sill as the design does: a hair
      // deeper than designed drowns the jump, a little shallower does not.
      {designed.m_fBasinDepth + 0.01f, designed.m_fSillHeight, designed.m_fBasinLength + 1.0f, true, true, true},
      {designed.m_fBasinDepth - 0.05f, designed.m_fSillHeight, designed.m_fBasinLength + 1.0f, false, true, true},
      // Neither depth nor sill: the jump in the basin is not drowned.
      {0.0f, 0.0f, 5.0f, false, true, false},
      // A 3 m sill drowns the basin but throws the jump below it far away.
      {0.0f, 3.0f, 30.0f, true, false, true},
  };
  for (const Case& k : cases) {
    CEnergyDissipatorData d = Combined();
    d.m_nTarget = 1;
    d.m_fBasinDepth = k.d;
    d.m_fSillHeight = k.c;
    d.m_fBasinLength = k.L;
    Book book;
    CEnergyDissipatorData::Groups g;
    int counter = 1;
    ASSERT_EQ(d.RunCombinedCheck(book.fp(), counter, g), 1);
    const std::string text = book.Text();
    const size_t sill = text.find("2、判断综合消力池坎后是否形成淹没水跃。");
    const size_t length = text.find("3、校核消力池的长度是否满足要求。");
    ASSERT_NE(sill, std::string::npos);
    ASSERT_NE(length, std::string::npos);
    const std::string basinPart = text.substr(0, sill), sillPart = text.substr(sill, length - sill),
                      lengthPart = text.substr(length);
    EXPECT_EQ(basinPart.find("不满足") == std::string::npos, k.basin) << k.d << "\n" << basinPart;
    EXPECT_EQ(sillPart.find("不满足") == std::string::npos, k.sill) << k.c << "\n" << sillPart;
    EXPECT_EQ(lengthPart.find("不满足") == std::string::npos, k.length) << k.L << "\n" << lengthPart;
  }
}

TEST(CombinedBasin, CalculationWritesTheWholeBook) {
  suite_test::TempDir dir;
  const CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  CEnergyDissipatorData d = Combined();
  d.m_strTitle = "综合池";
  d.SetFileName("zh");
  ASSERT_EQ(d.Calculate(), 1);
  const std::string book = enc::GbkToUtf8(suite_test::ReadFile(dir.File("zh_JT.RTF")));
  G_strWorkPath = previous;
  const char* const inOrder[] = {"[ 综合式消力池断面简图 ]", "    消能工类型:", "    坎后收缩断面处流速系数:0.950",
                                 "1、判断是否需要建消能工。", "2、确定坎高。", "3、确定池深。", "4、计算池长。",
                                 "海漫"};
  size_t at = 0;
  for (const char* part : inOrder) {
    const size_t found = book.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n" << book;
    at = found;
  }
}

}  // namespace

namespace {

TEST(DissipatorSketch, EachKindAndFrontHasItsPicture) {
  suite_test::TempDir dir;
  const CString previous = G_strWorkPath;
  G_strWorkPath = dir.Folder().c_str();
  struct {
    int kind, front;
    const char* name;
    const char* marks;
  } cases[] = {{0, 0, "XiaoLiChi_XiePo", "d|L|"},    {0, 1, "XiaoLiChi_DieKan", "d|L|"},
               {1, 0, "XiaoLiKan_XiePo", "c|L|"},    {1, 1, "XiaoLiKan_DieKan", "c|L|"},
               {2, 0, "ZongHeXLC_XiePo", "d|c|L|"},  {2, 1, "ZongHeXLC_DieKan", "d|c|L|"},
               {3, 0, "LianXuTiaoLiuBiKan", "θ|"}};
  for (const auto& c : cases) {
    CEnergyDissipatorData d;
    d.m_nKind = c.kind;
    d.m_nFrontType = c.front;
    EXPECT_STREQ(d.SketchName(), c.name);
    d.SetFileName(c.name);
    CBase_SGT pen;
    pen.New_MemDxf();
    pen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    pen.Write_Tables();
    pen.SetCurStyle("HZ");
    ASSERT_EQ(d.DrawFromResource(&pen), 1);
    const std::string file = dir.File(std::string(c.name) + "_JT.DXF");
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
    }
    DXF drawn;
    ASSERT_EQ(drawn.Read_FileDxf_To_Mem(file.c_str()), 1);
    std::string texts;
    for (const DxfEntity* e = drawn.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) texts += std::string(static_cast<const DxfText*>(e)->m_strText) + "|";
    EXPECT_NE(texts.find(std::string("上游水位|下游水位|") + c.marks), std::string::npos) << c.name << " " << texts;
    // Each water level carries its sign: a triangle standing on its tip on the
    // level, the surface line through the tip.
    std::vector<std::pair<float, float>> tips;
    for (const DxfEntity* e = drawn.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto& v = static_cast<const DxfPolyline*>(e)->m_aVertex;
      if (v.size() != 4 || v.front().x != v.back().x || v.front().y != v.back().y) continue;
      const bool standsOnTip = v[1].y > v[0].y && v[2].y > v[0].y;
      bool onSurface = false;
      for (const DxfEntity* l = drawn.m_pHead; l; l = l->m_pNext)
        if (l->m_nType == DXF_LINE) {
          const auto* line = static_cast<const DxfLine*>(l);
          onSurface = onSurface || (line->m_fY1 == v[0].y && line->m_fY2 == v[0].y && line->m_fX1 < v[0].x && line->m_fX2 > v[0].x);
        }
      if (standsOnTip && onSurface) tips.emplace_back(v[0].x, v[0].y);
    }
    EXPECT_EQ(tips, (std::vector<std::pair<float, float>>{{-20.0f, 20.0f}, {60.0f, 8.0f}})) << c.name;
  }
  G_strWorkPath = previous;
  EXPECT_EQ(CEnergyDissipatorData().DrawFromResource(nullptr), -1);
}

}  // namespace
