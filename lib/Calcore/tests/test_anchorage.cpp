/*
 * Checks the anchorage length of a bar, and the report that explains it, under several code
 * editions. A guard puts the edition into the global G_guifan, the case fills a fresh CMaoGuData,
 * and GetMaoGuLen returns the length in mm and leaves its working in m_arrText. The guard has to
 * come first, because the same input gives other lengths and lines by edition. Report texts are
 * matched byte for byte, line breaks included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calcore/MaoGu.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

namespace {

// Gives the former edition back on leaving the scope, also when an ASSERT ends the test early;
// nested guards undo in reverse order.
class Edition {
 public:
  explicit Edition(int e) : m_old(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = m_old; }

 private:
  int m_old;
};

std::string Joined(const CMaoGuData& m) {
  std::string s;
  for (int i = 0; i < m.m_arrText.GetSize(); ++i) s += m.m_arrText[i].GetString();
  return s;
}
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

TEST(Anchorage2002, DefaultsGiveTheBasicLengthUncorrected) {
  Edition e(2002);
  CMaoGuData m;
  // No field is set, so the figures below also pin the defaults: grade 2 bars, d 20, C25, tension.
  const float La = m.GetMaoGuLen();
  // 0.14 * 300 / 1.27 * 20 = 661.4 mm = 33 d
  EXPECT_NEAR(La, 661.4, 0.1);
  const std::string t = Joined(m);
  EXPECT_TRUE(Has(t, "=33d=661mm")) << t;
  EXPECT_TRUE(Has(t, "\r\nLa=La0=33d\r\n  =661mm")) << t;
  EXPECT_TRUE(Has(t, "fy=300N/mm2")) << t;
}

// The rows below fill this by position, so a field added in the middle would shift the later
// values of each row.
struct Case2002 {
  const char* what;
  int grade, d, concrete, type, gouJian, epoxy, disturbed, mech, small;
  float cover;
  float La;           // mm, tolerance 0.5
  const char* line;   // a text the report holds
};
// d 28 and d 25 stand on both sides of the thick-bar factor: 822.4 x 1.1 x 1.25 = 1130.8 mm, but d
// 25 stays at 734.3 mm. A cover of 70 is 3.5 d, enough for 0.8.
const Case2002 k2002[] = {
    {"d 28, epoxy: 1.1 x 1.25", 2, 28, 30, 0, 4, 1, 0, 0, 0, 25, 0.14f * 300 / 1.43f * 28 * 1.1f * 1.25f, "La=1.1×1.25La0"},
    {"d 25 C30 uncorrected", 2, 25, 30, 0, 4, 0, 0, 0, 0, 25, 0.14f * 300 / 1.43f * 25, "La=La0"},
    {"plain d 6: raised to 250", 1, 6, 25, 0, 4, 0, 0, 0, 0, 15, 250, "<250mm\r\nLa=250mm"},
    {"large cover: 0.8 La0", 2, 20, 25, 0, 4, 0, 0, 0, 0, 70, 0.8f * 661.4f, "La=0.8La0"},
    {"tension member: fy capped at 300", 3, 20, 25, 0, 0, 0, 0, 0, 0, 25, 661.4f, "fy=300N/mm2"},
    {"small compression section: 0.8 ft", 2, 20, 25, 0, 2, 0, 0, 0, 1, 25, 0.14f * 300 / (0.8f * 1.27f) * 20,
     "ft=0.8*1.27=1.02N/mm2"},
    {"mechanical anchorage: 0.7 La0", 2, 20, 25, 0, 4, 0, 0, 1, 0, 25, 0.7f * 661.4f, "La=0.7La0=23d"},
    {"compression: 0.7 La", 2, 20, 25, 1, 4, 0, 0, 0, 0, 25, 0.7f * 661.4f, "La=0.7La=23d"},
    {"C50 counts as C40", 2, 20, 50, 0, 4, 0, 0, 0, 0, 25, 0.14f * 300 / 1.71f * 20, "ft=1.71N/mm2"},
};

TEST(Anchorage2002, CorrectionsMinimaAndLimits) {
  Edition e(2002);
  for (const auto& c : k2002) {
    CMaoGuData m;
    m.m_nGangJinJiBie = c.grade, m.m_nD = c.d, m.m_nHunNingTu = c.concrete, m.m_nMaoGuType = c.type;
    m.m_nGouJian = c.gouJian, m.m_bHuanYang = c.epoxy, m.m_bRaoDong = c.disturbed, m.m_bJiXieMaoGu = c.mech;
    m.m_bXiaoJieMian = c.small, m.m_fBaoHu = c.cover;
    EXPECT_NEAR(m.GetMaoGuLen(), c.La, 0.5) << c.what;
    EXPECT_TRUE(Has(Joined(m), c.line)) << c.what << "\n" << Joined(m);
  }
}

TEST(Anchorage2002, CorrectedLengthNeverBelowSevenTenthsOfTheBasic) {
  Edition e(2002);
  CMaoGuData m;
  m.m_fBaoHu = 200;  // 0.8 applies; raising to 0.7 La0 must not lower anything
  m.m_nD = 32;
  // Only the floor is checked: basic is 1058 mm, so at least 741 mm must remain, whichever factors
  // are combined.
  const float basic = 0.14f * 300 / 1.27f * 32;
  EXPECT_GE(m.GetMaoGuLen(), 0.7f * basic);
}

// Basic anchorage lengths lab/d of GB 50010-2010 (8.3.1), as the detailing atlas tabulates them.
struct AtlasRow {
  int grade, concrete, labD;
};
const AtlasRow kAtlas[] = {{1, 30, 30}, {2, 30, 29}, {3, 30, 35}, {3, 25, 40}, {3, 40, 29}, {5, 25, 48}};

TEST(Anchorage2010, BasicLengthsMatchTheDetailingAtlas) {
  Edition e(2010);
  for (const auto& r : kAtlas) {
    CMaoGuData m;
    m.m_nGangJinJiBie = r.grade, m.m_nHunNingTu = r.concrete, m.m_nD = 20;
    const float La = m.GetMaoGuLen();
    // The atlas gives whole diameters, hence the half-diameter tolerance: grade 3 in C40 gives
    // 0.14 x 360 / 1.71 = 29.47 against 29.
    EXPECT_NEAR(La / 20, r.labD, 0.5) << r.grade << " C" << r.concrete;
  }
}

struct Cover2010 {
  float coverD;
  const char* factor;
  float zeta;
};
const Cover2010 kCovers[] = {{2, "1.0", 1.0f}, {3, "0.8", 0.8f}, {4, "0.75", 0.75f}, {5, "0.7", 0.7f}, {6, "0.7", 0.7f}};

TEST(Anchorage2010, CoverFactorAndItsText) {
  Edition e(2010);
  for (const auto& c : kCovers) {
    CMaoGuData m;
    m.m_nGangJinJiBie = 3, m.m_nHunNingTu = 30, m.m_nD = 20, m.m_fBaoHu = c.coverD * 20;
    const float Lab = 0.14f * 360 / 1.43f * 20;
    EXPECT_NEAR(m.GetMaoGuLen(), c.zeta * Lab, 0.5) << c.coverD;
    // The = and Lab around the factor keep 0.7 from matching a printed 0.75.
    EXPECT_TRUE(Has(Joined(m), (std::string("=") + c.factor + "Lab\r\n").c_str())) << Joined(m);
  }
}

TEST(Anchorage2010, CompressionMinimumAndMechanicalAnchorage) {
  Edition e(2010);
  CMaoGuData m;
  m.m_nGangJinJiBie = 3, m.m_nHunNingTu = 60, m.m_nD = 6, m.m_nMaoGuType = 1;
  // lab = 0.14 * 360 / 2.04 * 6 = 148 mm: raised to 200, then 0.7 of it.
  EXPECT_NEAR(m.GetMaoGuLen(), 140, 0.01);
  EXPECT_TRUE(Has(Joined(m), "<200\r\nLa=200mm"));
  // The order matters: 0.7 x 148 = 104 raised afterwards would give 200 instead of 140. 140 / 6 =
  // 23.3 prints as 23d.
  EXPECT_TRUE(Has(Joined(m), "La'=0.7La=23d=140mm"));
  CMaoGuData k;
  k.m_bJiXieMaoGu = 1, k.m_nHunNingTu = 30;
  EXPECT_NEAR(k.GetMaoGuLen(), 0.6f * 0.14f * 300 / 1.43f * 20, 0.5);
}

TEST(Anchorage, SupportAnchorageLines) {
  Edition e(2002);
  // k is the expected multiple of d, with d left at its default 20. vda 0 gives 5 d; with it set,
  // grade 2 takes 12 d, which jizhong lifts to 15 d in C25 but not in C30.
  struct {
    int grade, vda, jizhong, concrete, k;
  } cases[] = {{2, 0, 0, 25, 5}, {1, 1, 0, 30, 15}, {2, 1, 1, 25, 15}, {2, 1, 1, 30, 12}, {2, 1, 0, 25, 12}};
  for (const auto& c : cases) {
    CMaoGuData m;
    m.m_nMaoGuType = 2, m.m_nGangJinJiBie = c.grade, m.m_bVDa = c.vda, m.m_bJiZhong = c.jizhong;
    m.m_nHunNingTu = c.concrete, m.m_nKangZhen = 1;
    m.GetMaoGuLen();
    ASSERT_GE(m.m_arrText.GetSize(), 1);
    EXPECT_EQ(std::string(m.m_arrText[0].GetString()),
              "伸入支座内的锚固长度：\r\nLas=" + std::to_string(c.k) + "d=" + std::to_string(c.k * 20) + "mm\r\n");
    EXPECT_FALSE(Has(Joined(m), "LaE"));  // no seismic line for the support anchorage
  }
}

// Only the older rules give each type its own meaning: there a type beyond the
// three is no support anchorage and keeps the basic length with its seismic
// factor; the 2010 rules take every other type as the support anchorage.
TEST(Anchorage, TypeBeyondTheThreeByEdition) {
  struct {
    int edition;
    bool support;
  } cases[] = {{2002, false}, {2008, false}, {2010, true}};
  for (const auto& c : cases) {
    Edition e(c.edition);
    // The two differ in type and seismic grade alone: in 2002 that is 661.4 against 661.4 x 1.05 =
    // 694.5 mm, while in 2010 the grade must have no effect.
    CMaoGuData basic, other;
    basic.m_nMaoGuType = 2;
    other.m_nMaoGuType = 3, other.m_nKangZhen = 3;
    const float base = basic.GetMaoGuLen();  // the support path returns the basic length
    const float len = other.GetMaoGuLen();
    const std::string text = Joined(other);
    EXPECT_EQ(Has(text, "Las="), c.support) << c.edition << text;
    EXPECT_EQ(Has(text, "La0=a·fy/ft·d"), !c.support) << c.edition << text;
    EXPECT_NEAR(len, c.support ? base : 1.05f * base, 0.01) << c.edition;
  }
}

TEST(Anchorage, SeismicFactors) {
  struct {
    int edition, grade;
    float factor;
    const char* line;
  } cases[] = {{2002, 1, 1.15f, "\r\nLaE=1.15La="}, {2002, 3, 1.05f, "\r\nLaE=1.05La="}, {2002, 4, 1.0f, "\r\nLaE=La="},
               {2010, 2, 1.15f, "\r\nLaE=ζaE·La\r\n   =1.15La="}, {2010, 4, 1.0f, "=1.00La="}};
  for (const auto& c : cases) {
    Edition e(c.edition);
    // Compared with the same bar without a seismic grade, so the factor is tested apart from the
    // materials. At grade 4 the 2002 text prints no factor, the 2010 text 1.00.
    CMaoGuData plain, seismic;
    seismic.m_nKangZhen = c.grade;
    EXPECT_NEAR(seismic.GetMaoGuLen(), c.factor * plain.GetMaoGuLen(), 0.01) << c.edition << " " << c.grade;
    EXPECT_TRUE(Has(Joined(seismic), c.line)) << Joined(seismic);
  }
}

TEST(Anchorage, UnknownEditionIsRefusedAndLinesKept) {
  CMaoGuData m;
  {
    Edition e(2002);
    m.GetMaoGuLen();
  }
  const int lines = m.m_arrText.GetSize();
  // 2004 matches no known edition; the lines of the 2002 run are there to show that the refusal
  // leaves them alone.
  Edition e(2004);
  CString shown;
  auto old = SetMessageBoxHandler([&](const CString& text, const CString&, UINT) {
    shown = text;
    return IDOK;
  });
  EXPECT_EQ(m.GetMaoGuLen(), 0);
  // Put back before shown goes out of scope, because the handler holds a reference to it.
  SetMessageBoxHandler(old);
  EXPECT_STREQ(shown.GetString(), "规范版本错误!");
  EXPECT_EQ(m.m_arrText.GetSize(), lines);
}

TEST(Anchorage, MaterialsWithoutStrengthAreRefused) {
  Edition e(2002);
  // ft is a divisor in fy/ft·d, so a concrete without strength must end in 0 and a message, not in
  // an infinite length.
  for (int concrete : {0, 7, -5}) {
    CMaoGuData m;
    m.m_nHunNingTu = concrete;
    const float La = m.GetMaoGuLen();
    EXPECT_TRUE(std::isfinite(La));
    EXPECT_EQ(La, 0) << concrete;
    EXPECT_TRUE(Has(Joined(m), "无法计算锚固长度")) << concrete;
  }
  CMaoGuData zero;
  zero.m_nD = 0;
  EXPECT_EQ(zero.GetMaoGuLen(), 0);
}

TEST(Anchorage, MaterialOutsideTheEditionIsWarned) {
  Edition e(2002);
  CMaoGuData m;
  m.m_nGangJinJiBie = 5;  // no fifth grade before 2010
  const std::string w = m.GetCheckString().GetString();
  EXPECT_EQ(w.rfind("\r\n", 0), 0u) << w;
  EXPECT_TRUE(Has(w, "5")) << w;
  EXPECT_FALSE(Has(w.substr(2), "\n") && !Has(w.substr(2), "\r\n")) << w;
  Edition e2(2010);
  CMaoGuData ok;
  ok.GetMaoGuLen();
  EXPECT_EQ(std::string(ok.GetCheckString().GetString()), "");
}

}  // namespace
