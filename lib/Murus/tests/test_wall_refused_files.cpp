// A wall run refused part-way through its combinations, after the first of them
// drew, leaves every file of the work folder as the last good run left it: the
// book, the combinations' earth-pressure drawings, the slip-circle drawings and
// the members' result file, byte for byte, and no file of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_maogan.h"
#include "murus/jisuan_xieheban.h"
#include "murus/records.h"
#include "murus/walls.h"
#include "wall_test_util.h"

namespace {

std::map<std::string, std::string> Folder(const wall_test::WorkFolder& work) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(work.Folder()))
    files[e.path().filename().string()] = wall_test::ReadBytes(e.path().string());
  return files;
}

// Highway rules with two combinations of the engineer's own: the first takes every load, the
// second as given by `second`. The slip circle is checked in each, on a given circle.
template <class W>
W TwoCombinations(W w, const char* stem, const std::function<void(CDTQ_HeZaiZuHe&)>& second) {
  w.m_nBiaoZhun = BZ_GONGLU, w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0;
  w.m_nZuHeNum = 2;
  for (int c = 0; c < 2; ++c) {
    CDTQ_HeZaiZuHe& z = w.m_ZuHe[c];
    z.m_strZuHeMing.Format("组合%d", c + 1);
    z.m_fZuHeXiShu = 1;
    for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 1, z.m_fFenXiang[i] = 1;
  }
  second(w.m_ZuHe[1]);
  w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = 1.0f;
  w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
  w.m_strTitle = "保留结果";
  w.SetFileName(stem);
  return w;
}

// The second combination leaves every load out: its base carries no compression, refused once the
// first combination has drawn and checked its circle.
void NothingActs(CDTQ_HeZaiZuHe& z) {
  for (int i = 0; i < 9; ++i) z.m_bCanYu[i] = 0;
}
void EveryLoad(CDTQ_HeZaiZuHe&) {}

struct Case {
  const char* what;
  // The good run's model and the refused run's; the refused one draws its first combination
  // differently, so that a drawing not put back shows.
  std::function<int()> good, refused;
};

template <class J, class W>
int Run(W w) {
  J j;
  const int r = j.JiSuan(&w);
  if (!r) {
    EXPECT_FALSE(j.m_strError.IsEmpty());
  }
  return r;
}

// A body wall: the refused run's fill is weaker, its first combination pushes harder, and its
// circle is a larger one.
template <class J, class W>
Case Body(const char* what, const char* stem) {
  return {what, [stem] { return Run<J>(TwoCombinations(W(), stem, EveryLoad)); },
          [stem] {
            W w = TwoCombinations(W(), stem, NothingActs);
            w.m_fTianTu_Fai -= 5, w.m_fBanJing += 1;
            return Run<J>(w);
          }};
}

// An anchored wall refused in its column step: thin layers break the first combination's diagram,
// drawn already, into more loads than a span holds.
template <class J, class W>
Case Anchored(const char* what, const char* stem) {
  auto model = [stem] {
    W w = TwoCombinations(W(), stem, EveryLoad);
    w.m_nTuYaLiFangFa = 1, w.m_fTianTu_Fai = 35;
    return w;
  };
  return {what, [model] { return Run<J>(model()); },
          [model] {
            W w = model();
            w.m_nMaoGanNum = 1, w.m_fMaoGanJuDing[0] = 0;
            w.m_bFenCengTianTu = 1, w.m_nTuCengNum = 30;
            for (int i = 0; i < 30; ++i)
              w.m_TuCeng[i].m_fHou = 0.2f, w.m_TuCeng[i].m_fGama = 18.0f + i % 2, w.m_TuCeng[i].m_fFai = 30.0f + i % 2,
              w.m_TuCeng[i].m_fC = 0;
            return Run<J>(w);
          }};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      Body<CDTQ_JiSuan_BanZhongLi, CDTQ_BanZhongLi>("semi-gravity", "bzl"),
      Body<CDTQ_JiSuan_FuBi, CDTQ_FuBi>("counterfort", "fb"),
      Body<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("balance-weight", "hz"),
      Body<CDTQ_JiSuan_JiaJinTu, CDTQ_JiaJinTu>("reinforced earth", "jjt"),
      Body<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("relief shelf", "xhb"),
      Anchored<CDTQ_JiSuan_MaoGan, CDTQ_MaoGan>("anchored", "mg"),
      Anchored<CDTQ_JiSuan_MaoDingBan, CDTQ_MaoDingBan>("anchor plate", "mdb"),
  };
  return cases;
}

}  // namespace

TEST(WallRefusedRun, KeepsEveryFileOfTheLastGoodRun) {
  for (const Case& c : Cases()) {
    wall_test::WorkFolder work;
    ASSERT_EQ(c.good(), 1) << c.what;
    const auto before = Folder(work);
    // The good run drew both combinations and a circle for each (the reinforced body draws its
    // circles into result drawings of its own).
    size_t drawings = 0;
    for (const auto& [name, bytes] : before)
      if (name.size() > 4 && name.substr(name.size() - 4) == ".DXF") ++drawings;
    EXPECT_GE(drawings, 4u) << c.what;
    EXPECT_EQ(c.refused(), 0) << c.what;
    const auto after = Folder(work);
    for (const auto& [name, bytes] : after)
      EXPECT_TRUE(before.count(name)) << c.what << ": " << name << " left by the refused run";
    for (const auto& [name, bytes] : before) {
      const auto it = after.find(name);
      ASSERT_NE(it, after.end()) << c.what << ": " << name << " lost";
      EXPECT_TRUE(it->second == bytes) << c.what << ": " << name << " changed by the refused run";
    }
  }
}
