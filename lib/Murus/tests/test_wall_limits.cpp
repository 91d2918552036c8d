// What a building-slope wall can have: every type's defaults hold, and each value no
// structure can have is refused naming its field, bounds from other fields named too.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/wall_limits.h"

namespace {

std::string Refusal(const CJPDTQ_Base& w) { return FirstImpossibleInput(BankwallLimits(w)).GetString(); }

TEST(BankwallLimits, EveryTypesDefaultWallHolds) {
  std::unique_ptr<CJPDTQ_Base> walls[] = {
      std::make_unique<CJPDTQ_ZhongLi>(),   std::make_unique<CJPDTQ_HengZhong>(), std::make_unique<CJPDTQ_XuanBi>(),
      std::make_unique<CJPDTQ_FuBi>(),      std::make_unique<CJPDTQ_PaiZhuang>(), std::make_unique<CJPDTQ_BanLei>(),
      std::make_unique<CJPDTQ_GeGou>()};
  for (const auto& w : walls) {
    EXPECT_FALSE(BankwallLimits(*w).empty()) << w->m_nType;
    EXPECT_EQ(Refusal(*w), "") << w->m_nType;
  }
}

struct Case {
  const char* what;
  std::function<std::unique_ptr<CJPDTQ_Base>()> make;
  const char* field;  // named in the refusal
  const char* bound;  // the other field the bound comes from; empty: a number
};

template <class T>
std::function<std::unique_ptr<CJPDTQ_Base>()> Wall(std::function<void(T&)> edit) {
  return [edit] {
    auto w = std::make_unique<T>();
    edit(*w);
    return std::unique_ptr<CJPDTQ_Base>(std::move(w));
  };
}

TEST(BankwallLimits, AValueNoWallCanHaveIsNamed) {
  const Case cases[] = {
      {"gravity wall below ground", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fH = -6.5f; }), "墙身高(m)", ""},
      {"gravity wall without a top", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fB = 0; }), "墙顶宽(m)", ""},
      {"toe buried deeper than the wall", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fMaiShen = 7; }), "墙趾埋深(m)", "墙身高"},
      {"negative toe step", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fB1 = -0.3f; }), "台阶尺寸b1(m)", ""},
      {"weightless masonry", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fQiTi_Gama = 0; }), "墙体容重", ""},
      {"soil of no weight", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_TuCeng[0].m_fGama = -19; }), "重度(kN/m3)", ""},
      {"friction angle of 90", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_TuCeng[0].m_fFai = 90; }), "内摩擦角(度)", ""},
      {"no bearing capacity", Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_fChengZaiLi = 0; }), "修正后承载力特征值", ""},
      {"platform above the wall top", Wall<CJPDTQ_HengZhong>([](auto& w) { w.m_fH_up = 12; }), "上墙高(m)", "墙身高"},
      {"cantilever below ground", Wall<CJPDTQ_XuanBi>([](auto& w) { w.m_fH = -8.5f; }), "墙身高(m)", ""},
      {"toe slab higher than the wall", Wall<CJPDTQ_XuanBi>([](auto& w) { w.m_fDH = 9; }), "根部高DH(m)", "墙身高"},
      {"toe slab of no end", Wall<CJPDTQ_XuanBi>([](auto& w) { w.m_fDH0 = 0; }), "端部高DH0(m)", ""},
      {"counterforts thicker than their spacing", Wall<CJPDTQ_FuBi>([](auto& w) { w.m_fFuBiHou = 4; }), "厚度(m)", "扶壁间距"},
      {"columns overlapping", Wall<CJPDTQ_PaiZhuang>([](auto& w) { w.m_LiZhu.m_fJianJu = 0.5f * w.m_LiZhu.m_fD; }),
       "立柱中心距(m)", "立柱直径D"},
      {"column below ground", Wall<CJPDTQ_BanLei>([](auto& w) { w.m_LiZhu.m_fH1 = -8; }), "嵌固点以上立柱高(m)", ""},
      {"anchor below the column's top part",
       Wall<CJPDTQ_PaiZhuang>([](auto& w) { w.m_MaoGan[0].m_fJianJu = w.m_LiZhu.m_fH1 + 1; }), "第1道锚杆竖向间距(m)",
       "墙高"},
      {"anchor pointing up a cliff", Wall<CJPDTQ_BanLei>([](auto& w) { w.m_MaoGan[0].m_fJiaoDu = 90; }),
       "第1道锚杆入射角(度)", ""},
      {"lattice below ground", Wall<CJPDTQ_GeGou>([](auto& w) { w.m_fQiangGao = -10; }), "墙高(m)", ""},
      {"lattice beams overlapping", Wall<CJPDTQ_GeGou>([](auto& w) { w.m_fShuLiangJianJu = 0.3f; }), "间距(m)",
       "竖梁截面宽"},
      {"slices of no width",
       Wall<CJPDTQ_ZhongLi>([](auto& w) { w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 0, w.m_fZTWD_CanShu1 = 0; }),
       "条分法的土条宽度(m)", ""},
      {"a search centre stepping back",
       Wall<CJPDTQ_XuanBi>([](auto& w) { w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 1, w.m_fYuanXinBuChang = -1; }),
       "搜索时的圆心步长(m)", ""},
      {"a search radius standing still",
       Wall<CJPDTQ_PaiZhuang>([](auto& w) { w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 3, w.m_fBanJingBuChang = 0; }),
       "搜索时的半径步长(m)", ""},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<CJPDTQ_Base> w = c.make();
    const std::string said = Refusal(*w);
    EXPECT_NE(said.find(c.field), std::string::npos) << c.what << ": " << said;
    if (*c.bound) {
      EXPECT_NE(said.find(c.bound), std::string::npos) << c.what << ": " << said;
    }
  }
}

}  // namespace

// A step the chosen target does not search with is not the engineer's to fix; nor is any setting
// of a stability check that is switched off.
TEST(BankwallLimits, AStepTheStabilityTargetDoesNotUseIsNotAskedFor) {
  const struct {
    int on, target;
    float centre, radius;
  } cases[] = {{1, 2, 0, 0}, {1, 3, 0, 0.5f}, {0, 0, 0, 0}};
  for (const auto& c : cases) {
    CJPDTQ_ZhongLi w;
    w.m_bZTWD = c.on, w.m_nZTWD_MuBiao = c.target, w.m_fYuanXinBuChang = c.centre, w.m_fBanJingBuChang = c.radius;
    EXPECT_EQ(Refusal(w), "") << c.on << " " << c.target;
  }
}
