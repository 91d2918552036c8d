// Plates between the piles: the arched plate against the two-hinged circular
// arch (flat arches included), the straight plate against the simply supported
// beam, the band cut above the fixing point and the shear of the concrete.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"

#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_ban.h"
#include "pilex_fixtures.h"

namespace {

constexpr double kPi = 3.14159265358979;

struct ArchCase {
  float l, h;
  double A1;
};

class HingedArchCoefficient : public ::testing::TestWithParam<ArchCase> {};

TEST_P(HingedArchCoefficient, ThrustCoefficientOfTheCircularArch) {
  CZM_JiSuan_Ban b;
  float M, V, N, f = 0, A1 = 0, k = 0, H = 0, aM, aV;
  ASSERT_EQ(b.Cal_HuBan(1, GetParam().l, GetParam().h, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
  EXPECT_NEAR(A1, GetParam().A1, 5e-5);
  EXPECT_NEAR(H, A1 * k * 50 * GetParam().l * GetParam().l / GetParam().h, 1e-3 * H);
}

// f 0.01, 0.1, 0.5 (semicircle); single precision loses the first (0.0875 instead of 0.125).
INSTANTIATE_TEST_SUITE_P(RiseRatios, HingedArchCoefficient,
                         ::testing::Values(ArchCase{10, 0.1f, 0.12499}, ArchCase{10, 1, 0.1243},
                                           ArchCase{10, 5, 0.1061}));

TEST(HingedArch, FlatArchCarriesTheLoadByThrustLikeACable) {
  // At f = 0.01 the arch is nearly a tie: H -> k q l² / (8 h); what the shortening gives
  // back is carried in bending, (1 - k) of the beam's moment.
  CZM_JiSuan_Ban b;
  float M, V, N, f, A1, k, H, aM, aV;
  ASSERT_EQ(b.Cal_HuBan(1, 10, 0.1f, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
  EXPECT_NEAR(H, k * 50 * 100 / (8 * 0.1), 0.002 * H);
  EXPECT_NEAR(M, (1 - k) * 50 * 100 / 8, 0.01 * 50 * 100 / 8);
  EXPECT_FLOAT_EQ(b.m_fTuiLi, H);
  // A thin plate shortens: the thrust falls below the rigid arch's.
  EXPECT_LT(k, 1);
  EXPECT_GT(k, 0);
}

TEST(HingedArch, WorkedPlate) {
  // l 3.5, h 0.5, q 50 kN/m, t 200 mm.
  CZM_JiSuan_Ban b;
  float M, V, N, f, A1, k, H, aM, aV;
  ASSERT_EQ(b.Cal_HuBan(1, 3.5f, 0.5f, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
  EXPECT_NEAR(A1, 0.12353, 5e-5);
  EXPECT_NEAR(k, 0.97776, 5e-5);
  EXPECT_NEAR(H, 147.96, 0.02);
  EXPECT_NEAR(M, 2.58, 0.01);
  EXPECT_NEAR(V, 3.88, 0.01);
  EXPECT_NEAR(N, 171.85, 0.02);
}

TEST(SimplySupportedArch, BeamMomentAndTheShearAlongTheArch) {
  CZM_JiSuan_Ban b;
  float M, V, N, f, A1, k, H, aM, aV;
  ASSERT_EQ(b.Cal_HuBan(0, 3.5f, 0.5f, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
  EXPECT_NEAR(M, 76.5625, 1e-3);
  EXPECT_NEAR(V, 74.29, 0.01);
  EXPECT_NEAR(aV * 180 / kPi, 58.11, 0.01);
  EXPECT_NEAR(N, 46.23, 0.01);
}

TEST(ArchedPlate, RiseThatCannotFormAnArchIsRefused) {
  CZM_JiSuan_Ban b;
  float M, V, N, f, A1, k, H, aM, aV;
  EXPECT_EQ(b.Cal_HuBan(1, 3, 0, 50, 200, M, V, N, f, A1, k, H, aM, aV), 0);
  // More than a semicircle: the radius comes back through M.
  EXPECT_EQ(b.Cal_HuBan(1, 3, 2, 50, 200, M, V, N, f, A1, k, H, aM, aV), 0);
  EXPECT_NEAR(M, (4 + 2.25) / 4, 1e-5);
  // A semicircle is accepted.
  EXPECT_EQ(b.Cal_HuBan(1, 3, 1.5f, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
}

TEST(PlateLoad, LargestPressureOverTheBandNeverNegative) {
  CZM_JiSuan_Ban b;
  const float z[3] = {0, 4, 10}, above[3] = {0, 20, 50}, below[3] = {-5, 30, 0};
  float q = 0;
  b.Get_HeZai(0, 2, 3, z, above, below, q);
  EXPECT_NEAR(q, 7.5, 1e-4);  // the value at 2 m, between -5 and 20
  b.Get_HeZai(3, 5, 3, z, above, below, q);
  EXPECT_NEAR(q, 30 + 20.0 / 6, 1e-4);  // the band's lower edge, beyond the step at 4 m
  const float suction[2] = {-10, -10}, zz[2] = {0, 5};
  b.Get_HeZai(0, 5, 2, zz, suction, suction, q);
  EXPECT_FLOAT_EQ(q, 0);
}

TEST(PlateShear, TensileStrengthTableAndItsEnds) {
  EXPECT_FLOAT_EQ(CZM_JiSuan_Ban::Get_ft(30), 1.43f);
  EXPECT_FLOAT_EQ(CZM_JiSuan_Ban::Get_ft(32), 1.43f);
  EXPECT_FLOAT_EQ(CZM_JiSuan_Ban::Get_ft(10), 0.91f);  // below the table: its first grade
  EXPECT_FLOAT_EQ(CZM_JiSuan_Ban::Get_ft(100), 2.22f);
}

// Straight plates on the default pile (L 4, b 1, lap 0.5: span 3.5 m) under a rectangle of thrust.
std::unique_ptr<CCapdesignData> PlateItem(float E) {
  auto m = std::make_unique<CCapdesignData>();
  m->m_nDiQu = 0;
  m->m_nZhiHuType = 1;
  m->m_Zhuang.m_fL1 = 8, m->m_Zhuang.m_fL2 = 2;
  m->m_fPoXianY0 = 8, m->m_fHuaXianY0 = -2;
  m->m_HuaPoData.m_nMuBiao = 4, m->m_HuaPoData.m_fXiaHuaLi = E, m->m_HuaPoData.m_nFenBu = 0;
  for (int row = 0; row < 2; ++row)
    for (CLoadOne& e : m->m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kBan][row]) e.m_fFenXiang = e.m_fTiaoZheng = 1;
  // A soil that stands by itself: the earth-pressure cases load nothing.
  for (CZM_TuCengLayer& L : m->m_TuCeng) L.m_fFai = 45, L.m_fC = 200;
  CZM_Ban& b = m->m_Ban;
  b.m_nLeiXing = 0, b.m_nKindNum = 2, b.m_fDaJie = 0.5f, b.m_fXiShu = 1;
  b.m_Kind[0].m_nHouDu = 200, b.m_Kind[0].m_fKuan = 0.6f, b.m_Kind[0].m_nShu = 10;
  b.m_Kind[1] = b.m_Kind[0];
  b.m_Kind[1].m_nShu = 20;  // would reach 18 m: cut at the fixing point
  return m;
}

TEST(StraightPlates, SpanBandsAndBarsOfEveryKind) {
  auto m = PlateItem(500);  // 50 kPa over 10 m
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  ASSERT_EQ(b.Cal_Ban(nullptr), 1);
  // q l / 2 with q 50 kN/m and l = 4 - 1 + 0.5.
  EXPECT_NEAR(b.m_fMaxF, 50 * 3.5 / 2, 1e-3);
  EXPECT_GT(m->m_Ban.m_Kind[0].m_fAs, 0);
  EXPECT_GT(m->m_Ban.m_Kind[1].m_fAs, 0);
  EXPECT_FLOAT_EQ(m->m_Ban.m_Kind[0].m_fAs, m->m_Ban.m_Kind[1].m_fAs);  // the same pressure on both bands
}

TEST(StraightPlates, KindThatCannotTakeItsMomentIsMarked) {
  auto m = PlateItem(5000);
  m->m_Ban.m_Kind[0].m_nHouDu = 100;
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  b.Cal_Ban(nullptr);
  EXPECT_TRUE(b.m_bBuGou[0]);
  EXPECT_FLOAT_EQ(m->m_Ban.m_Kind[0].m_fAs, 1000000 * 0.6f);
}

TEST(ArchedPlates, AnArchThatCannotBeFormedFailsTheCheck) {
  auto m = PlateItem(500);
  m->m_Ban.m_nLeiXing = 1, m->m_Ban.m_nGongZhiCheng = 1;
  m->m_Ban.m_Kind[0].m_fShiGao = 3;  // more than half the 3.5 m span
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  EXPECT_EQ(b.Cal_Ban(nullptr), 0);
  auto n = PlateItem(500);
  n->m_Ban.m_nLeiXing = 1, n->m_Ban.m_nGongZhiCheng = 1;
  n->m_Ban.m_Kind[0].m_fShiGao = n->m_Ban.m_Kind[1].m_fShiGao = 0.5f;
  CZM_JiSuan_Ban c;
  c.m_pData = n.get();
  EXPECT_EQ(c.Cal_Ban(nullptr), 1);
  EXPECT_GT(n->m_Ban.m_Kind[0].m_fAs, 0);
}

TEST(StraightPlates, TFlangesShortenTheSpanAndCarryTheReaction) {
  struct Recorded : CRTF {
    std::string text;
    int InsertTextV(const char* fmt, va_list args) override {
      char buf[2000];
      std::vsnprintf(buf, sizeof buf, fmt, args);
      text += buf;
      return 1;
    }
  } book;
  auto m = PlateItem(500);
  m->m_Zhuang.m_nTXing = 1, m->m_Zhuang.m_fDb = 0.5f, m->m_Zhuang.m_fHf = 0.3f;
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  ASSERT_EQ(b.Cal_Ban(&book), 1);
  // l = 4 - 1 - 2 × 0.5 + 0.5 = 2.5 m; F = q l / 2 with q 50 kN/m.
  EXPECT_NEAR(b.m_fMaxF, 50 * 2.5 / 2, 1e-3);
  // The flange root: F 62.5 kN a third of the lap inside the edge, d = 0.5 - 0.5/3, its bars designed.
  const size_t flange = book.text.find("桩T形翼缘计算");
  ASSERT_NE(flange, std::string::npos) << book.text;
  const std::string tail = book.text.substr(flange);
  EXPECT_NE(tail.find("翼缘根部最大弯矩 M = Fd = 20.833(kN·m)"), std::string::npos) << tail;
  EXPECT_NE(tail.find("配筋面积 As = "), std::string::npos) << tail;
  EXPECT_EQ(tail.find("单筋不够"), std::string::npos) << tail;
}

// A book that remembers the colour and weight each text was written in; the weight is read
// back from the book's own mark-up of a marker written in the style of the moment.
struct StyledBook : CRTF {
  struct Line {
    std::string text;
    int colour, bold;
  };
  pilex_test::WorkFolder work;
  std::vector<Line> lines;
  StyledBook() { Open((G_strWorkPath + "styled.rtf").GetString()); }
  int Marker(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const int r = CRTF::InsertTextV(fmt, ap);
    va_end(ap);
    return r;
  }
  int BoldNow() {
    Marker("%s", "@");
    const std::string t = GetRtfText();
    const size_t at = t.rfind('@'), open = t.rfind("{\\f", at);
    const std::string format = t.substr(open, at - open);
    return format.find("\\b ") != std::string::npos || format.find("\\b\\") != std::string::npos;
  }
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    lines.push_back({buf, GetCurColor(), BoldNow()});
    return 1;
  }
  const Line* Find(const std::string& part) const {
    for (const Line& l : lines)
      if (l.text.find(part) != std::string::npos) return &l;
    return nullptr;
  }
};

// The concrete of a plate kind carries the shear of one metre of plate height, at most: a
// plate 0.6 m wide takes its own width, one 1.5 m wide no more than the metre the shear
// acts on (its full width would pass 1.5 times the shear the strip can carry).
struct ShearWidthCase {
  float width;
  const char* b;
};
class PlateShearWidth : public ::testing::TestWithParam<ShearWidthCase> {};

TEST_P(PlateShearWidth, ConcreteStripOfAtMostOneMetre) {
  StyledBook book;
  auto m = PlateItem(500);
  m->m_Ban.m_PeiJin.m_nHNTDj = 30, m->m_Ban.m_PeiJin.m_fBaoHuCeng = 25;
  m->m_Ban.m_nKindNum = 1;
  m->m_Ban.m_Kind[0].m_fKuan = GetParam().width;
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  ASSERT_EQ(b.Cal_Ban(&book), 1);
  const std::string line = std::string("0.7×1.430×") + GetParam().b + "×175.000 = ";
  EXPECT_NE(book.Find(line), nullptr) << line;
}

INSTANTIATE_TEST_SUITE_P(Widths, PlateShearWidth,
                         ::testing::Values(ShearWidthCase{0.6f, "600.000"}, ShearWidthCase{1.5f, "1000.000"}));

// Each plate kind's heading is bold; a concrete that cannot carry the shear is reported in the
// highlight colour of the plate check and the plate designed all the same, its units those of
// the values it shows (N and kN).
TEST(StraightPlates, KindHeadingsBoldAndTheShearVerdictInTheHighlightColour) {
  StyledBook book;
  auto m = PlateItem(2000);  // 200 kPa: V = 350 kN over a strip of 600 × 175
  m->m_Ban.m_PeiJin.m_nHNTDj = 30, m->m_Ban.m_PeiJin.m_fBaoHuCeng = 25;
  m->m_Ban.m_Kind[0].m_nHouDu = 200;
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  b.Cal_Ban(&book);
  const StyledBook::Line* heading = book.Find("板类型号: 1");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->bold, 1);
  const StyledBook::Line* body = book.Find("板上荷载(取板段最大荷载力)");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bold, 0);
  const StyledBook::Line* verdict = book.Find("混凝土抗剪不满足要求");
  ASSERT_NE(verdict, nullptr);
  EXPECT_EQ(verdict->colour, 2);
  const StyledBook::Line* shear = book.Find("V > 0.7f`t~bh`0~");
  ASSERT_NE(shear, nullptr);
  EXPECT_NE(shear->text.find("(N) = 105.105(kN)"), std::string::npos) << shear->text;
  EXPECT_GT(m->m_Ban.m_Kind[0].m_fAs, 0);
}

// The cases stack downwards from 4000 below the empty drawing: the first case's title,
// drawn at (1000, 2000) on its own canvas, lands at (1000, -2000).
TEST(StraightPlates, FirstCaseGoesBelowTheEmptyDrawing) {
  pilex_test::WorkFolder work;
  auto m = PlateItem(500);
  m->SetFileName("P");
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  ASSERT_EQ(b.Cal_Ban(nullptr), 1);
  ASSERT_FALSE(m->GetDxfFileName(2).IsEmpty());
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  ASSERT_EQ(c->Read_FileDxf_To_Mem((G_strWorkPath + m->GetDxfFileName(2)).GetString()), 1);
  const DxfText* title = nullptr;
  for (DxfEntity* e = c->m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.GetString() == std::string("剩余下滑力作用"))
      title = static_cast<const DxfText*>(e);
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->m_fX, 1000, 1e-3);
  EXPECT_NEAR(title->m_fY, -2000, 1e-3);
}

// The working distribution takes the resultant, its point of action and direction and the
// points; its lever arm and rupture planes stay its own.
TEST(PlateLoad, WorkingResultCopiesTheDistributionNotThePlanes) {
  CTYL_Res from;
  from.fEa = 10, from.fEx = 8, from.fEy = 6, from.fZy = 2, from.fZx = 7, from.fAngle = 0.6f;
  from.fPoLieJiao1 = 0.5f, from.fPoLieJiao2 = 0.4f, from.nDiErPoLie = 1;
  from.n = 2, from.fh[1] = 3, from.fQ1[1] = 4, from.fQ2[0] = 5;
  CTYL_Res to;
  to.fZx = 1, to.fPoLieJiao1 = 0.1f, to.fPoLieJiao2 = 0.2f, to.nDiErPoLie = 0;
  CZM_JiSuan_Ban b;
  ASSERT_EQ(b.Get_Res(from, &to), 1);
  EXPECT_EQ(to.fEa, 10);
  EXPECT_EQ(to.fEx, 8);
  EXPECT_EQ(to.fEy, 6);
  EXPECT_EQ(to.fZy, 2);
  EXPECT_FLOAT_EQ(to.fAngle, 0.6f);
  EXPECT_EQ(to.n, 2);
  EXPECT_EQ(to.fh[1], 3);
  EXPECT_EQ(to.fQ1[1], 4);
  EXPECT_EQ(to.fQ2[0], 5);
  EXPECT_EQ(to.fZx, 1);
  EXPECT_FLOAT_EQ(to.fPoLieJiao1, 0.1f);
  EXPECT_FLOAT_EQ(to.fPoLieJiao2, 0.2f);
  EXPECT_EQ(to.nDiErPoLie, 0);
}

// An arch that cannot be formed on a flanged pile still shows what it was asked to carry:
// the flanged span 4 - 1 - 2 × 0.5 + 0.5 = 2.5 m, the load, the band bottom and the section.
TEST(ArchedPlates, AnArchThatCannotBeFormedShowsItsSpanLoadAndSection) {
  struct Recorded : CRTF {
    std::string text;
    int InsertTextV(const char* fmt, va_list args) override {
      char buf[2000];
      std::vsnprintf(buf, sizeof buf, fmt, args);
      text += buf;
      return 1;
    }
  } book;
  auto m = PlateItem(500);
  m->m_Zhuang.m_nTXing = 1, m->m_Zhuang.m_fDb = 0.5f, m->m_Zhuang.m_fHf = 0.3f;
  m->m_Ban.m_nLeiXing = 1, m->m_Ban.m_nGongZhiCheng = 1;
  m->m_Ban.m_Kind[0].m_fShiGao = 2;  // more than half the 2.5 m span
  CZM_JiSuan_Ban b;
  b.m_pData = m.get();
  EXPECT_EQ(b.Cal_Ban(&book), 0);
  const size_t stop = book.text.find("出现矢高h > 半径r");
  ASSERT_NE(stop, std::string::npos) << book.text;
  const std::string before = book.text.substr(0, stop);
  const size_t kind = before.rfind("板类型号: 1");
  ASSERT_NE(kind, std::string::npos) << book.text;
  const std::string section = before.substr(kind);
  for (const char* line : {"板的计算长度 l = 4.000-1.000-0.500×2+0.500 = 2.500 (m)", "板上荷载(取板段最大荷载力)：q = 50.000 (kN/m)",
                           "板下缘距顶距离：6.000 (m)", "板厚：b = 200 (mm)", "弧板矢高：h = 2.000 (m)", "弧半径：r = 1.391 (m)"})
    EXPECT_NE(section.find(line), std::string::npos) << line << "\n" << section;
}

// ---------------------------------------------------------------- sketches

std::unique_ptr<CBase_SGT> Sheet() {
  std::unique_ptr<CBase_SGT> c(NewMemDxf());
  c->New_MemDxf();
  return c;
}

bool HasLine(const CBase_SGT& c, float x1, float y1, float x2, float y2) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    auto at = [](float ax, float ay, float bx, float by) { return std::fabs(ax - bx) < 1 && std::fabs(ay - by) < 1; };
    if ((at(l->m_fX1, l->m_fY1, x1, y1) && at(l->m_fX2, l->m_fY2, x2, y2)) ||
        (at(l->m_fX1, l->m_fY1, x2, y2) && at(l->m_fX2, l->m_fY2, x1, y1)))
      return true;
  }
  return false;
}

int CountTexts(const CBase_SGT& c, const std::string& text) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.GetString() == text) ++n;
  return n;
}

const DxfText* TextAt(const CBase_SGT& c, const std::string& text) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<const DxfText*>(e)->m_strText.GetString() == text)
      return static_cast<const DxfText*>(e);
  return nullptr;
}

std::vector<const DxfArc*> Arcs(const CBase_SGT& c) {
  std::vector<const DxfArc*> r;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC) r.push_back(static_cast<const DxfArc*>(e));
  return r;
}

// Straight plate of 3.5 m under 50 kN/m: the load of 11 arrows onto the plate, a pinned left
// and a sliding right support, and the beam's shear ql/2 = 87.5 kN written at both ends of its
// diagram and under both reactions.
TEST(PlateSketch, StraightPlateLoadSupportsAndShearAtBothEnds) {
  auto c = Sheet();
  CZM_JiSuan_Ban b;
  ASSERT_EQ(b.Draw_JianTu_ZhiBan(3.5f, 50, 2, c.get(), 0, 0), 1);
  for (int i = 0; i <= 10; ++i) EXPECT_TRUE(HasLine(*c, 350.0f * i, 500, 350.0f * i, 0)) << i;
  EXPECT_TRUE(HasLine(*c, 0, 500, 3500, 500));
  EXPECT_TRUE(HasLine(*c, 0, 0, -100, 100) && HasLine(*c, 0, 0, 100, 100));  // an arrow's head strokes
  EXPECT_TRUE(HasLine(*c, -300, -250, -300, 150));                           // the pinned side's ground
  EXPECT_FALSE(HasLine(*c, 3800, -250, 3800, 150));
  EXPECT_TRUE(HasLine(*c, -100, -600, 100, -400) && HasLine(*c, 3400, -600, 3600, -400));  // span slashes
  const DxfText* title = TextAt(*c, "板类型号2");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->m_fX, -1000);
  EXPECT_FLOAT_EQ(title->m_fY, 1000);
  ASSERT_NE(TextAt(*c, "简图"), nullptr);
  EXPECT_EQ(TextAt(*c, "简图")->m_nColor, 2);
  EXPECT_EQ(CountTexts(*c, "87.500kN"), 4);
  EXPECT_EQ(CountTexts(*c, "76.562kN*m") + CountTexts(*c, "76.563kN*m"), 1);
  // The shear ordinates: 500 below the base at the left end, 500 above it at the right end.
  EXPECT_TRUE(HasLine(*c, 0, -4500, 0, -5000) && HasLine(*c, 3500, -4500, 3500, -4000));
}

// Arches of 3.5 m with a rise of 0.5 m (r = 3.3125 m): the plate and every diagram base are the
// arc through the supports, moved down; the held arch is pinned at both ends and shows its
// thrust at both supports.
TEST(PlateSketch, ArchesAreDrawnAsTheArcAndHeldArchShowsItsThrust) {
  CZM_JiSuan_Ban b;
  float M = 0, V = 0, N = 0, f = 0, A1 = 0, k = 0, H = 0, aM = 0, aV = 0;
  ASSERT_EQ(b.Cal_HuBan(1, 3.5f, 0.5f, 50, 200, M, V, N, f, A1, k, H, aM, aV), 1);
  auto held = Sheet(), free = Sheet();
  ASSERT_EQ(b.Draw_JianTu_HuBan2(3.5f, 0.5f, 50, 1, M, V, N, H, aM, aV, held.get(), 0, 0), 1);
  float M0 = 0, V0 = 0, N0 = 0, f0 = 0, A0 = 0, k0 = 0, H0 = 0, aM0 = 0, aV0 = 0;
  ASSERT_EQ(b.Cal_HuBan(0, 3.5f, 0.5f, 50, 200, M0, V0, N0, f0, A0, k0, H0, aM0, aV0), 1);
  ASSERT_EQ(b.Draw_JianTu_HuBan1(3.5f, 0.5f, 50, 1, V0, N0, aV0, free.get(), 0, 0), 1);
  for (const CBase_SGT* c : {held.get(), free.get()}) {
    const auto arcs = Arcs(*c);
    ASSERT_EQ(arcs.size(), 5u);
    const float downs[5] = {0, 2500, 4500, 6500, 8500};
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(arcs[i]->m_fCX, 1750, 0.5);
      EXPECT_NEAR(arcs[i]->m_fCY, (0.5 - 3.3125) * 1000 - downs[i], 0.5);
      EXPECT_NEAR(arcs[i]->m_fR, 3312.5, 0.5);
      // From the right support to the left one.
      EXPECT_NEAR(arcs[i]->m_fA2, 180 - arcs[i]->m_fA1, 0.01);
      EXPECT_NEAR(std::cos(arcs[i]->m_fA2 * kPi / 180) * 3312.5, -1750, 1);
    }
    const DxfText* title = TextAt(*c, "板类型号1");
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->m_fY, 1500);
    EXPECT_TRUE(HasLine(*c, 0, 1100, 3500, 1100) && HasLine(*c, 0, 700, 3500, 700));  // tails and heads joined
    EXPECT_TRUE(HasLine(*c, -300, -250, -300, 150));
  }
  EXPECT_TRUE(HasLine(*held, 3800, -250, 3800, 150));
  EXPECT_FALSE(HasLine(*free, 3800, -250, 3800, 150));
  CString h;
  h.Format("%.3fkN", H);
  EXPECT_EQ(CountTexts(*held, h.GetString()), 2);
  EXPECT_TRUE(HasLine(*held, -1000, -8500, 0, -8500) && HasLine(*held, 4500, -8500, 3500, -8500));
  EXPECT_EQ(TextAt(*held, "支座反力")->m_fX, -2000);
  EXPECT_EQ(TextAt(*free, "支座反力")->m_fX, -1000);
}

}  // namespace
