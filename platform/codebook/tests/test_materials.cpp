#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "codebook/codebook.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace {

// Sets the process-wide edition for one scope.
class Edition {
 public:
  explicit Edition(int e) : saved_(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved_; }

 private:
  int saved_;
};

struct ConcreteCase {
  const char* code;
  int edition;
  int grade;
  int value;  // position in the record, from 1
  float expected;
};

// Published design, characteristic and modulus values.
const ConcreteCase kConcrete[] = {
    {"GB 50010-2002 T4.1.4 fc", 2002, 30, 2, 14.3f},
    {"GB 50010-2002 T4.1.4 fc", 2002, 80, 2, 35.9f},
    {"GB 50010-2002 T4.1.4 fc", 2002, 15, 2, 7.2f},
    {"GB 50010-2002 T4.1.4 ft", 2002, 30, 4, 1.43f},
    {"GB 50010-2002 T4.1.4 ft", 2002, 60, 4, 2.04f},
    {"GB 50010-2002 T4.1.3 fck", 2002, 40, 5, 26.8f},
    {"GB 50010-2002 T4.1.3 ftk", 2002, 25, 7, 1.78f},
    {"GB 50010-2002 T4.1.3 ftk", 2002, 80, 7, 3.11f},
    {"GB 50010-2002 T4.1.5 Ec", 2002, 25, 8, 2.80e4f},
    {"GB 50010-2010 T4.1.4-1 fc", 2010, 25, 2, 11.9f},
    {"GB 50010-2010 T4.1.4-1 fc", 2010, 50, 2, 23.1f},
    {"GB 50010-2010 T4.1.4-2 ft", 2010, 20, 4, 1.10f},
    {"GB 50010-2010 T4.1.3-1 fck", 2010, 30, 5, 20.1f},
    {"GB 50010-2010 T4.1.3-2 ftk", 2010, 35, 7, 2.20f},
    {"GB 50010-2010 T4.1.5 Ec", 2010, 60, 8, 3.60e4f},
    {"GB 50010-2010 4.1 Poisson", 2010, 30, 10, 0.2f},
    {"GBJ 10-89 T2.1.4 fc", 89, 20, 2, 10.0f},
    {"GBJ 10-89 T2.1.4 fcm", 89, 20, 3, 11.0f},
    {"GBJ 10-89 T2.1.4 ft", 89, 20, 4, 1.1f},
    {"GBJ 10-89 T2.1.3 ftk", 89, 20, 7, 1.5f},
    {"GBJ 10-89 T2.1.4 fc", 89, 25, 2, 12.5f},
    {"GBJ 10-89 T2.1.4 fcm", 89, 25, 3, 13.5f},
    {"GBJ 10-89 T2.1.3 ftk", 89, 25, 7, 1.75f},
    {"GBJ 10-89 T2.1.4 fc", 89, 30, 2, 15.0f},
    {"GBJ 10-89 T2.1.4 fcm", 89, 30, 3, 16.5f},
    {"GBJ 10-89 T2.1.4 ft", 89, 30, 4, 1.5f},
    {"GBJ 10-89 T2.1.3 ftk", 89, 30, 7, 2.0f},
    {"GBJ 10-89 T2.1.5 Ec", 89, 40, 8, 3.25e4f},
    {"DL/T 5057-1996 fc", 96, 30, 2, 15.0f},
    {"SL 191-2008 T4.1.4 fc", 2008, 30, 2, 14.3f},
    {"SL 191-2008 T4.1.3 ftk", 2008, 25, 7, 1.78f},
};

struct RebarCase {
  const char* code;
  int edition;
  int barGrade;
  float fy, fyc, fyk, Es;
};

const RebarCase kRebar[] = {
    {"GB 50010-2002 HPB235", 2002, 1, 210, 210, 235, 2.1e5f},
    {"GB 50010-2002 HRB335", 2002, 2, 300, 300, 335, 2.0e5f},
    {"GB 50010-2002 HRB400", 2002, 3, 360, 360, 400, 2.0e5f},
    {"GB 50010-2002 RRB400", 2002, 4, 360, 360, 400, 2.0e5f},
    {"GB 50010-2010 HPB300", 2010, 1, 270, 270, 300, 2.1e5f},
    {"GB 50010-2010 HRB335", 2010, 2, 300, 300, 335, 2.0e5f},
    {"GB 50010-2010 HRB400", 2010, 3, 360, 360, 400, 2.0e5f},
    {"GB 50010-2010 HRB500", 2010, 5, 435, 410, 500, 2.0e5f},
    {"GB 50010-2010 HRBF400", 2010, 7, 360, 360, 400, 2.0e5f},
    {"GBJ 10-89 grade I", 89, 1, 210, 210, 235, 2.1e5f},
    {"GBJ 10-89 grade II", 89, 2, 310, 310, 335, 2.0e5f},
    {"GBJ 10-89 grade IV", 89, 4, 500, 400, 540, 2.0e5f},
    {"SL 191-2008 HRB335", 2008, 2, 300, 300, 335, 2.0e5f},
};

TEST(Materials, ConcreteValuesFollowThePublishedTables) {
  for (const ConcreteCase& c : kConcrete) {
    Edition e(c.edition);
    Con_Prop p;
    ASSERT_EQ(get_rc_property(c.grade, &p), 1) << c.code << " C" << c.grade;
    EXPECT_FLOAT_EQ(p.Value(c.value), c.expected) << c.code << " C" << c.grade;
    EXPECT_FLOAT_EQ(p.grade, static_cast<float>(c.grade));
  }
}

TEST(Materials, BarValuesFollowThePublishedTables) {
  for (const RebarCase& c : kRebar) {
    Edition e(c.edition);
    Rein_Prop p;
    ASSERT_EQ(get_rein_property(c.barGrade, &p), 1) << c.code;
    EXPECT_FLOAT_EQ(p.Value(1), static_cast<float>(c.barGrade)) << c.code;
    EXPECT_FLOAT_EQ(p.Value(2), c.fy) << c.code;
    EXPECT_FLOAT_EQ(p.Value(3), c.fyc) << c.code;
    EXPECT_FLOAT_EQ(p.Value(4), c.fyk) << c.code;
    EXPECT_FLOAT_EQ(p.Value(5), c.Es) << c.code;
  }
}

// Guards every table row against entry slips: strengths grow with the grade and
// each characteristic value lies above its design value.
TEST(Materials, EveryTableIsOrderedByGrade) {
  for (int ed : {89, 96, 2002, 2008, 2010}) {
    Edition e(ed);
    Con_Prop prev;
    int rows = 0;
    for (int g = 1; g <= 100; ++g) {
      Con_Prop p;
      if (!get_rc_property(g, &p)) continue;
      ++rows;
      EXPECT_GT(p.fck, p.fc) << ed << " C" << g;
      EXPECT_GE(p.fcm, p.fc) << ed << " C" << g;
      EXPECT_GT(p.ftk, p.ft) << ed << " C" << g;
      EXPECT_NEAR(p.Gc, 0.4f * p.Ec, 1.0f) << ed << " C" << g;
      EXPECT_FLOAT_EQ(p.fcuk, static_cast<float>(g));
      if (rows > 1) {
        EXPECT_GT(p.fc, prev.fc) << ed << " C" << g;
        EXPECT_GT(p.ft, prev.ft) << ed << " C" << g;
        EXPECT_GT(p.ftk, prev.ftk) << ed << " C" << g;
        EXPECT_GT(p.fck, prev.fck) << ed << " C" << g;
        EXPECT_GT(p.Ec, prev.Ec) << ed << " C" << g;
      }
      prev = p;
    }
    EXPECT_GE(rows, 10) << ed;
    for (int code = 1; code <= GF_GetGradeCount(ed, 1); ++code) {
      Rein_Prop r;
      ASSERT_EQ(get_rein_property(code, &r), 1) << ed << " bar " << code;
      EXPECT_LT(r.fy, r.fyk) << ed << " bar " << code;
      EXPECT_LE(r.fyc, r.fy) << ed << " bar " << code;
    }
  }
}

TEST(Materials, UnknownGradeGivesZeroAndAClearedRecord) {
  struct Miss {
    int edition, grade;
  };
  for (Miss m : {Miss{2002, 7}, Miss{2010, 0}, Miss{2010, -30}, Miss{2010, 85}, Miss{89, 65}, Miss{2008, 12}}) {
    Edition e(m.edition);
    Con_Prop p;
    for (int n = 1; n <= Con_Prop::kValues; ++n) p.SetValue(n, 99.0f);
    EXPECT_EQ(get_rc_property(m.grade, &p), 0) << m.edition << " C" << m.grade;
    for (int n = 1; n <= Con_Prop::kValues; ++n) EXPECT_EQ(p.Value(n), 0.0f) << n;
  }
  struct BarMiss {
    int edition, code;
  };
  for (BarMiss m : {BarMiss{2002, 5}, BarMiss{2010, 9}, BarMiss{2010, 0}, BarMiss{89, -1}}) {
    Edition e(m.edition);
    Rein_Prop r{1, 2, 3, 4, 5};
    EXPECT_EQ(get_rein_property(m.code, &r), 0) << m.edition << " bar " << m.code;
    for (int n = 1; n <= Rein_Prop::kValues; ++n) EXPECT_EQ(r.Value(n), 0.0f) << n;
  }
  EXPECT_EQ(get_rc_property(30, nullptr), 0);
  EXPECT_EQ(get_rein_property(2, nullptr), 0);
}

TEST(Materials, TheEditionInForceChoosesTheTable) {
  Con_Prop p;
  {
    Edition e(89);
    get_rc_property(30, &p);
    EXPECT_FLOAT_EQ(p.fc, 15.0f);
  }
  {
    Edition e(2002);
    get_rc_property(30, &p);
    EXPECT_FLOAT_EQ(p.fc, 14.3f);
  }
  // Highway editions read the national tables of their time; an unknown value the newest.
  Rein_Prop r;
  {
    Edition e(85);
    get_rein_property(2, &r);
    EXPECT_FLOAT_EQ(r.fy, 310.0f);
  }
  {
    Edition e(2004);
    get_rein_property(1, &r);
    EXPECT_FLOAT_EQ(r.fy, 210.0f);
  }
  {
    Edition e(1234);
    get_rein_property(1, &r);
    EXPECT_FLOAT_EQ(r.fy, 270.0f);
  }
}

TEST(Materials, ValuesByPositionMatchTheNamedFields) {
  Edition e(2010);
  Con_Prop p;
  get_rc_property(40, &p);
  EXPECT_EQ(p.Value(2), p.fc);
  EXPECT_EQ(p.Value(3), p.fcm);
  EXPECT_EQ(p.Value(4), p.ft);
  EXPECT_EQ(p.Value(7), p.ftk);
  EXPECT_EQ(p.Value(8), p.Ec);
  EXPECT_EQ(p.Value(11), p.alpha);
  EXPECT_EQ(p.Value(0), 0.0f);
  EXPECT_EQ(p.Value(12), 0.0f);
  p.SetValue(12, 5.0f);  // outside the record: ignored
  p.SetValue(4, 9.0f);
  EXPECT_EQ(p.ft, 9.0f);
  static_assert(sizeof(Con_Prop) == 11 * sizeof(float));
  static_assert(sizeof(Rein_Prop) == 5 * sizeof(float));
}

std::vector<int> Diameters(int edition, int grade) {
  CArray<int, int> list;
  list.Add(777);  // a stale entry must not survive
  int n = GF_GetGangJinDimList(edition, grade, list, 1);
  EXPECT_EQ(n, list.GetSize());
  return std::vector<int>(list.begin(), list.end());
}

TEST(Materials, DiameterListsByEditionAndGrade) {
  EXPECT_EQ(Diameters(2010, 1), (std::vector<int>{6, 8, 10, 12, 14, 16, 18, 20, 22}));
  EXPECT_EQ(Diameters(2002, 1).back(), 20);
  EXPECT_EQ(Diameters(2010, 2), (std::vector<int>{6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50}));
  EXPECT_EQ(Diameters(2010, 4).front(), 8);
  EXPECT_EQ(Diameters(2010, 4).back(), 40);
  EXPECT_EQ(Diameters(89, 4).back(), 28);
  EXPECT_TRUE(Diameters(2002, 5).empty());
  EXPECT_TRUE(Diameters(2010, 0).empty());
  CArray<int, int> list;
  EXPECT_EQ(GF_GetGangJinDimList(2002, 2, list, 0), GF_GetGangJinDimList(2002, 2, list, 1));
}

TEST(Materials, GradeCounts) {
  EXPECT_EQ(GF_GetGradeCount(2010, 1), 8);
  EXPECT_EQ(GF_GetGradeCount(2002, 1), 4);
  EXPECT_EQ(GF_GetGradeCount(89, 1), 4);
  EXPECT_EQ(GF_GetGradeCount(2008, 1), 4);
  EXPECT_EQ(GF_GetGradeCount(2010, 0), 14);
  EXPECT_EQ(GF_GetGradeCount(89, 0), 11);
  EXPECT_EQ(GF_GetGradeCount(2010, 7), 0);
}

TEST(Materials, CodeNames) {
  struct Name {
    int edition, kind, form;
    const char* expected;
  };
  const Name cases[] = {
      {2010, 1, 0, "GB 50010-2010"},
      {2002, 1, 0, "GB 50010-2002"},
      {89, 1, 0, "GBJ 10-89"},
      {96, 1, 0, "DL/T 5057-1996"},
      {2008, 1, 0, "SL 191-2008"},
      {2004, 1, 0, "JTG D62-2004"},
      {2010, 4096, 0, "JGJ 3-2010"},
      {2008, 4096, 0, "JGJ 3-2002"},
      {2010, 1, 1, "《混凝土结构设计规范》"},
      {2010, 1, 3, "《混凝土结构设计规范》GB 50010-2010"},
      {31, 1, 0, "GB 50010-2010"},
      {2010, 5, 0, ""},
  };
  for (const Name& c : cases)
    EXPECT_STREQ(GF_GetGuiFanName(c.edition, c.kind, c.form), c.expected) << c.edition << " " << c.kind;
}

TEST(Materials, GradeSignsAndNames) {
  EXPECT_STREQ(GF_GetGangJinSign(2010, 3, 0), "HRB400");
  EXPECT_STREQ(GF_GetGangJinSign(2002, 1, 0), "HPB235");
  EXPECT_STREQ(GF_GetGangJinSign(89, 2, 0), "II级");
  EXPECT_STREQ(GF_GetGangJinSign(2002, 5, 0), "");
  EXPECT_STREQ(GF_GetGangJinSign(2010, 1, 1), "d");
  EXPECT_STREQ(GF_GetGangJinSign(2010, 4, 1), "F");
  EXPECT_STREQ(GF_GetGangJinSign(2010, 2, 2), "\x83");
  EXPECT_STREQ(GF_GetGangJinSign(2010, 9, 2), "");
  EXPECT_EQ(GetGradeFromString_HNT(30), "C30");
  EXPECT_EQ(GetGradeFromString_HNT(0), "");
  Edition e(2010);
  EXPECT_EQ(GetGradeFromString_GJ(5), "HRB500");
  EXPECT_EQ(GetGradeFromString_GJ(12), "");
  EXPECT_EQ(GetGradeFromString("4E20", 0), 3);
  EXPECT_EQ(GetGradeFromString("d8@200", 1), 1);
  EXPECT_EQ(GetGradeFromString("4Φ20", 0), 0);
  EXPECT_EQ(GetGradeFromString("---", 1), 0);
  EXPECT_FLOAT_EQ(G_HightText, 1.0f);
}

}  // namespace

// Stirrup and slab spacings are taken from this text: ascending, whole
// millimetres, readable value by value, under every edition.
TEST(Materials, StandardStirrupSpacingText) {
  for (int edition : {89, 96, 2002, 2008, 2010}) {
    Edition ed(edition);
    const CString text = CGuiFanString().m_strGJJianJu;
    std::vector<int> values;
    int pos = 0;
    while (pos < text.GetLength()) {
      const CString unit = read_one_unit_from_string(text.GetString(), pos);
      values.push_back(atoi(unit.GetString()));
    }
    ASSERT_GE(values.size(), 10u) << edition;
    EXPECT_EQ(values.front(), 50) << edition;
    EXPECT_EQ(values.back(), 400) << edition;
    for (size_t i = 1; i < values.size(); ++i) EXPECT_LT(values[i - 1], values[i]) << edition << " at " << i;
    for (int common : {100, 150, 200, 250, 300}) EXPECT_NE(std::find(values.begin(), values.end(), common), values.end());
  }
}
