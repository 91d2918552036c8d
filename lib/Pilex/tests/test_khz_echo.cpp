// The input echo of the four anti-slide items: which lines each switch brings.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "mfc/encoding.h"
#include "pilex/khz_models.h"

namespace {

// Lets the item write its echo to a temporary file and hands it back as UTF-8. The rewind is
// needed between writing and reading the same stream. Conversion waits until all blocks are
// joined, since a two-byte character may lie across the border of two 4096-byte reads.
template <class M>
std::string Echo(M& m) {
  FILE* fp = std::tmpfile();
  EXPECT_EQ(m.Out_TiaoJian(fp), 1);
  std::rewind(fp);
  std::string raw;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) raw.append(buf, n);
  std::fclose(fp);
  return enc::StoredToUtf8(raw);
}

bool Has(const std::string& s, const char* t) { return s.find(t) != std::string::npos; }

TEST(AntiSlideEcho, GravityWallStepsAndShearKey) {
  struct Row {
    int taiJie;
    float b1, h1, b2, h2;
    int tuSun;
    const char* has;
    const char* hasNot;
  };
  // The number of steps follows from the sizes, not from the switch alone: with only b2 and h2 set
  // the echo speaks of one step, with both pairs of two. Switched off, the sizes 0.3 and 0.5 are
  // left out. A shear key takes the place of the base slope line.
  const Row rows[] = {
      {1, 0, 0, 0.4f, 0.6f, 0, "采用1个扩展墙址台阶:\n    墙趾台阶b2: 0.400(m)\n    墙趾台阶h2: 0.600(m)", "墙趾台阶b1"},
      {1, 0.3f, 0.5f, 0.4f, 0.6f, 0, "采用2个扩展墙址台阶", "采用1个"},
      {0, 0.3f, 0.5f, 0, 0, 0, "墙底倾斜坡率: 0.200:1", "扩展墙址台阶"},
      {0, 0.3f, 0.5f, 0, 0, 1, "设防滑凸榫:\n    防滑凸榫尺寸BT1:", "墙底倾斜坡率"},
  };
  for (const Row& r : rows) {
    CKHZ_ZhongLi m;
    m.m_nTaiJie = r.taiJie, m.m_fB1 = r.b1, m.m_fH1 = r.h1, m.m_fB2 = r.b2, m.m_fH2 = r.h2, m.m_nTuSun = r.tuSun;
    const std::string e = Echo(m);
    EXPECT_TRUE(Has(e, r.has)) << r.has << "\n" << e;
    EXPECT_FALSE(Has(e, r.hasNot)) << r.hasNot;
    EXPECT_TRUE(Has(e, "    剩余下滑力                 100.000(kN/m)\n"));
    EXPECT_TRUE(Has(e, "场地环境"));  // the common echo in between
  }
  CKHZ_YuYingLi y;
  const std::string e = Echo(y);
  EXPECT_TRUE(Has(e, "背坡倾斜坡度: 1:0.200\n    墙底倾斜坡率: 0.200:1\n"));
  EXPECT_TRUE(Has(e, "    锚杆有效预拉力: 100.000(kN)\n"));
  EXPECT_TRUE(Has(e, "    推力与水平面夹角             0.000(度)\n"));
}

TEST(AntiSlideEcho, PileSectionMethodAndAnchors) {
  // Both lists matter: has shows that a switch brings its lines, hasNot that the lines of the
  // other choice are gone.
  struct Row {
    int section, uniform, method, anchors;
    std::vector<const char*> has, hasNot;
  };
  // The method picks the ground coefficient echoed: 0 the initial elastic coefficient A, 1 the C
  // and 2 the K. Without anchors the count is still written, but no row of the anchor table.
  const Row rows[] = {
      {1, 1, 0, 3, {"方桩\n    桩宽: 1.000(m)", "初始弹性系数A:", "     1       锚杆  "}, {"桩配筋形式"}},
      {0, 0, 2, 0, {"圆桩\n    桩径: 1.500(m)", "纵筋非均匀配筋", "桩拉区纵筋配筋范围: 90.000(度)", "K(MN/m3)", "锚杆道数: 0 \n"},
       {"初始弹性系数A", "     1       锚杆  "}},
      {0, 1, 1, 1, {"纵筋均匀配筋", "C(MN/m3.5)"}, {"桩拉区纵筋配筋范围"}},
  };
  for (const Row& r : rows) {
    CKHZ_PinwallZhuang m;
    m.m_nJieMian = r.section, m.m_nJunYun = r.uniform, m.m_nFangFa = r.method, m.m_nMaoGanNum = r.anchors;
    const std::string e = Echo(m);
    for (const char* s : r.has) EXPECT_TRUE(Has(e, s)) << s << "\n" << e;
    for (const char* s : r.hasNot) EXPECT_FALSE(Has(e, s)) << s;
    EXPECT_TRUE(Has(e, "桩纵筋级别: HRB400"));
    EXPECT_TRUE(Has(e, "横坡角以上填土的土摩阻力"));
  }
  CKHZ_ZhuangBan zb;
  zb.m_nFangFa = 2;
  // Distribution 2 is the trapezoid, which adds the line with the load ratio q1/q2.
  zb.m_nTuiLiFenBu = 2;
  const std::string e = Echo(zb);
  EXPECT_TRUE(Has(e, "初始弹性系数A:"));  // the plate wall writes them for every method
  EXPECT_TRUE(Has(e, "       1        0.150      0.600       8\n"));
  EXPECT_TRUE(Has(e, "    推力分布类型                梯形\n"));
  EXPECT_TRUE(Has(e, "    梯形荷载(q1/q2)             0.500\n"));
}

}  // namespace
