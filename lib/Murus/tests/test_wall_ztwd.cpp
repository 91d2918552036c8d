// Overall stability of the seven wall types: every combination gets its slip
// circle in its own section of the book, the circle's drawing beside the
// earth-pressure drawing, a verdict that follows the factor, and the governing
// combination in the closing part.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_maogan.h"
#include "murus/jisuan_xieheban.h"
#include "murus/wall_output.h"
#include "murus/walls.h"
#include "murus/ztwd.h"
#include "wall_test_util.h"

namespace {
std::string ReadAll(const std::string& path) {
  std::string s;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return s;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
  std::fclose(f);
  return s;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// Railway rules with two trains: four combinations. The circle is given, so each check is one
// evaluation; its centre stands over the back, the arc passes under the toe.
template <class W>
W Stable(W w, const char* stem, float required) {
  w.m_nBiaoZhun = BZ_TIELU;
  w.m_nHuanJing = 0, w.m_nJiChuLeiXing = 0, w.m_nTuYaLiFangFa = 1;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 2;
  for (int i = 0; i < 2; ++i) {
    CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[i];
    t.m_nLeiXing = 0, t.m_nTieLu = 20, t.m_fJuLi = 1.5f + 5 * i, t.m_fB0 = 3.5f, t.m_fH0 = 1.0f;
  }
  w.m_bZTWD = 1, w.m_nZTWD_MuBiao = 2, w.m_fZTWD_AnQuan = required;
  w.m_fYuanXinX = 1.0f, w.m_fYuanXinY = 4.0f, w.m_fBanJing = w.Get_H_Qiang() + 7;
  w.m_strTitle = "整体稳定";
  w.SetFileName(stem);
  return w;
}

struct Case {
  const char* stem;
  const char* tag;
  bool byId;  // the circle's drawing is numbered by the combination's identifier, not its position + 1
  const char* section;  // numeral of the stability section of a combination
  const char* worst;    // and of the closing part (null: the type has none)
  // keySizing: the item asks for its shear key to be sized.
  std::function<int(float required, FILE* book, float* K, int& n, int& allOK, bool keySizing)> run;
};

// The identifiers of the combinations of the last run.
std::vector<int>& Ids() {
  static std::vector<int> ids;
  return ids;
}

template <class J, class W>
int Run(W w, FILE* book, float* K, int& n, int& allOK) {
  J j;
  int r = 0;
  if constexpr (requires(W* p) { j.JiSuan(p); }) {
    // The calculation writes its own book, named by the model: its text goes where the test reads.
    const std::string rtf = std::string(G_strWorkPath.GetString()) + w.m_strResultRtf[0].GetString();
    std::remove(rtf.c_str());
    r = j.JiSuan(&w);
    const std::string text = enc::Utf8ToGbk(wall_test::RtfPlain(wall_test::ReadBytes(rtf)));
    if (book) std::fwrite(text.data(), 1, text.size(), book);
  } else {
    r = j.JiSuan(w, book);
  }
  n = j.m_nGK;
  if constexpr (requires { j.m_nCode; }) Ids().assign(j.m_nCode, j.m_nCode + std::clamp(n, 0, 20));
  else Ids().clear();
  for (int k = 0; k < n; ++k) K[k] = j.m_fWD_K_ZuHe[k];
  if constexpr (requires { j.m_bAllOK; }) allOK = j.m_bAllOK;
  else if constexpr (requires { j.m_bWenDingOK; }) allOK = j.m_bWenDingOK;
  else allOK = -1;
  return r;
}

template <class J, class W>
std::function<int(float, FILE*, float*, int&, int&, bool)> Runner(const char* stem) {
  return [stem](float required, FILE* book, float* K, int& n, int& allOK, bool keySizing) {
    W w = Stable(W(), stem, required);
    if (keySizing) w.m_bTuSun = 1, w.m_nTuSunSheJi = 1;
    if constexpr (std::is_same_v<W, CDTQ_MaoDingBan>) w.m_fTianTu_Fai = 35;
    return Run<J, W>(w, book, K, n, allOK);
  };
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"bzl", "_BZL", true, "六", "七", Runner<CDTQ_JiSuan_BanZhongLi, CDTQ_BanZhongLi>("bzl")},
      {"fb", "_FB", true, "八", "六", Runner<CDTQ_JiSuan_FuBi, CDTQ_FuBi>("fb")},
      // The default balance-weight and relief-shelf walls stand on a toe step.
      {"hz", "_HZ", true, "八", "七", Runner<CDTQ_JiSuan_HengZhong, CDTQ_HengZhong>("hz")},
      {"xhb", "_XHB", true, "十一", "十一", Runner<CDTQ_JiSuan_XieHeBan, CDTQ_XieHeBan>("xhb")},
      {"mg", "_MG", true, "四", nullptr, Runner<CDTQ_JiSuan_MaoGan, CDTQ_MaoGan>("mg")},
      {"mdb", "_MDB", true, "四", nullptr, Runner<CDTQ_JiSuan_MaoDingBan, CDTQ_MaoDingBan>("mdb")},
  };
  return cases;
}

// The book of a run as UTF-8 text.
std::string Book(const wall_test::WorkFolder& work, const Case& c, float required, float* K, int& n, int& allOK,
                 int& result, bool keySizing = false) {
  const std::string path = work.File(std::string(c.stem) + ".txt");
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return {};
  result = c.run(required, f, K, n, allOK, keySizing);
  std::fclose(f);
  return enc::GbkToUtf8(ReadAll(path));
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}
}  // namespace

TEST(WallStability, EachCombinationHasItsSectionItsDrawingAndAVerdictThatFollowsTheFactor) {
  wall_test::WorkFolder work;
  for (const Case& c : Cases()) {
    float K[20] = {};
    int n = 0, allOK = 0, r = 0;
    const std::string text = Book(work, c, 1.0f, K, n, allOK, r);
    ASSERT_EQ(r, 1) << c.stem;
    ASSERT_EQ(n, 4) << c.stem;
    const std::string head = std::string("(") + c.section + ") 整体稳定验算";
    // Four combinations, and the closing part where it has the same numeral.
    const size_t closing = c.worst && std::string(c.worst) == c.section ? 1 : 0;
    EXPECT_EQ(Count(text, head), 4u + closing) << c.stem;
    // The circle is the one given, valued by the engine on the wall as the model describes it.
    for (int k = 0; k < n; ++k) {
      EXPECT_GT(K[k], 0.0f) << c.stem << " " << k;
      EXPECT_LT(K[k], 100.0f) << c.stem << " " << k;
      const int number = c.byId ? Ids()[k] : k + 1;
      const std::string wd = work.File(std::string(c.stem) + c.tag + "_ZTWD" + std::to_string(number) + ".DXF");
      EXPECT_TRUE(Exists(wd)) << wd;
    }
    // The least factor of all combinations is the governing one of the closing part.
    int w = 0;
    for (int k = 1; k < n; ++k)
      if (K[k] < K[w]) w = k;
    if (c.worst) {
      EXPECT_NE(text.find(std::string("(") + c.worst + ") 整体稳定验算\n\n    整体稳定验算最不利为：组合" + std::to_string(w + 1) + "("),
                std::string::npos)
          << c.stem;
    }
    // A required factor above every factor fails each combination, and the wall with it.
    float K2[20] = {};
    int n2 = 0, all2 = 0, r2 = 0;
    const float above = K[w] > 0 ? 2 * *std::max_element(K, K + n) : 10.0f;
    const std::string failed = Book(work, c, above, K2, n2, all2, r2);
    ASSERT_EQ(r2, 1) << c.stem;
    // Each combination and the closing part, which judges the least factor against the same requirement.
    EXPECT_EQ(Count(failed, "整体稳定验算不满足"), c.worst ? 5u : 4u) << c.stem;
    if (c.worst) {
      EXPECT_EQ(Count(failed, "      整体稳定验算不满足:  最小安全系数="), 1u) << c.stem;
    }
    EXPECT_EQ(Count(failed, "整体稳定验算满足"), 0u) << c.stem;
    for (int k = 0; k < n; ++k) EXPECT_FLOAT_EQ(K2[k], K[k]) << c.stem << " the factor does not depend on the required one";
    if (all2 >= 0) {
      EXPECT_EQ(all2, 0) << c.stem;
    }
  }
}

TEST(WallStability, SizingTheKeyChecksNoCircleAndReportsNone) {
  wall_test::WorkFolder work;
  for (const Case& c : Cases()) {
    if (!c.worst) continue;
    float K[20] = {};
    int n = 0, allOK = 0, r = 0;
    const std::string text = Book(work, c, 1.0f, K, n, allOK, r, true);
    ASSERT_EQ(r, 1) << c.stem << text;
    ASSERT_GT(n, 0) << c.stem;
    // No combination valued a circle, so there is no factor to call the worst.
    EXPECT_EQ(text.find("整体稳定验算"), std::string::npos) << c.stem << "\n" << text;
  }
}

TEST(WallStability, TheClosingPartWalksTheModelsCombinationsAgainstItsFactor) {
  wall_test::WorkFolder work;
  CDTQ_ZhongLi w;
  w.m_nZuHeNum = 2, w.m_fZTWD_AnQuan = 1.3f;
  w.m_ZuHe[0].m_strZuHeMing = "一般情况", w.m_ZuHe[1].m_strZuHeMing = "地震情况";
  struct Row {
    float K[3];
    float left;  // required factor the last combination left in the calculation
    const char* worst;
    const char* verdict;
    int result;
  };
  // A third factor beyond the model's combinations is left from an earlier item.
  const Row rows[] = {
      {{1.4f, 1.28f, 0.5f}, 1.25f, "组合2(地震情况)", "      整体稳定验算不满足:  最小安全系数=1.280 < 1.300\n", 2},
      {{1.3f, 1.3f, 0.5f}, 1.5f, "组合1(一般情况)", "      整体稳定验算满足:  最小安全系数=1.300 >= 1.300\n", 1},
  };
  for (const Row& row : rows) {
    CDTQ_JiSuan j;
    std::copy(row.K, row.K + 3, j.m_fWD_K_ZuHe);
    j.m_fWD_K_Req = row.left;
    const std::string path = work.File("worst.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Murus_Out_Worst_ZTWD(j, f, &w, 5), row.result) << row.worst;
    std::fclose(f);
    const std::string text = enc::GbkToUtf8(ReadAll(path));
    EXPECT_NE(text.find(std::string("(五) 整体稳定验算\n\n    整体稳定验算最不利为：") + row.worst + "\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find(row.verdict), std::string::npos) << text;
  }
  CDTQ_JiSuan j;
  EXPECT_EQ(Murus_Out_Worst_ZTWD(j, nullptr, &w, 5), 0);
}

TEST(WallStability, TheCircleIsDrawnBelowTheEarthPressureOfItsCombination) {
  wall_test::WorkFolder work;
  const Case& c = Cases()[0];
  auto extent = [&](const std::string& name) {
    CBase_SGT d;
    CFRect r;
    EXPECT_EQ(d.Read_FileDxf_To_Mem(work.File(name).c_str()), 1) << name;
    d.GetFRect(r);
    return r;
  };
  float K[20] = {};
  int n = 0, all = 0, r = 0;
  Book(work, c, 1.0f, K, n, all, r);
  ASSERT_EQ(r, 1);
  ASSERT_FALSE(Ids().empty());
  const CFRect with = extent("bzl_BZL_TYL1.DXF"), circle = extent("bzl_BZL_ZTWD" + std::to_string(Ids()[0]) + ".DXF");
  // Without the check the earth-pressure drawing reaches only the wall and its diagram.
  CDTQ_BanZhongLi plain = Stable(CDTQ_BanZhongLi(), "plain", 1.0f);
  plain.m_bZTWD = 0;
  CDTQ_JiSuan_BanZhongLi j;
  ASSERT_EQ(wall_test::Calculate(j, plain), 1);
  const CFRect without = extent("plain_BZL_TYL1.DXF");
  // Inserted at x 10000 and at 3000 below the drawing less the inserted drawing's upper edge, at
  // 0.8 of its size: both drawings in millimetres.
  ASSERT_GT(circle.right - circle.left, 10000);
  EXPECT_NEAR(with.top, std::min(without.top, without.top - circle.bottom - 3000 + 0.8f * circle.top), 1.0f);
  EXPECT_NEAR(with.right, std::max(without.right, 10000 + 0.8f * circle.right), 1.0f);
}

namespace {
// The entities of a stored drawing in their order.
std::vector<const DxfEntity*> Entities(const CBase_SGT& d) {
  std::vector<const DxfEntity*> e;
  for (const DxfEntity* p = d.m_pHead; p; p = p->m_pNext) e.push_back(p);
  return e;
}
}  // namespace

// Each combination's drawing is made whole before it is stored: its diagram rows, then its caption,
// then the slip-circle drawing of its stability check, in that order in the file, and nothing left
// under a temporary name. The reinforced-earth wall sets no circle into its drawing.
TEST(WallStability, TheCombinationDrawingHoldsItsRowsThenItsCaptionThenItsCircle) {
  wall_test::WorkFolder work;
  std::vector<Case> walls = Cases();
  walls.push_back({"jjt", "_JJT", false, "四", "四", [](float required, FILE* book, float* K, int& n, int& allOK, bool) {
                     CDTQ_JiaJinTu w = Stable(CDTQ_JiaJinTu(), "jjt", required);
                     w.m_bZTWD = 0;
                     return ::Run<CDTQ_JiSuan_JiaJinTu, CDTQ_JiaJinTu>(w, book, K, n, allOK);
                   }});
  for (const Case& c : walls) {
    float K[20] = {};
    int n = 0, all = 0;
    ASSERT_EQ(c.run(1.0f, nullptr, K, n, all, false), 1) << c.stem;
    ASSERT_EQ(n, 4) << c.stem;
    const bool circle = std::string(c.stem) != "jjt";
    for (int k = 0; k < n; ++k) {
      // The anchored walls name their combinations' drawings as results, the others as pressures.
      const bool anchored = std::string(c.stem) == "mg" || std::string(c.stem) == "mdb";
      const std::string name = std::string(c.stem) + c.tag + (anchored ? "_JG" : "_TYL") + std::to_string(k + 1) + ".DXF";
      CBase_SGT d;
      ASSERT_EQ(d.Read_FileDxf_To_Mem(work.File(name).c_str()), 1) << name;
      const std::vector<const DxfEntity*> e = Entities(d);
      const std::string caption = "第 " + std::to_string(k + 1) + " 种情况: ";
      std::vector<size_t> at;
      for (size_t i = 0; i < e.size(); ++i)
        if (const auto* t = dynamic_cast<const DxfText*>(e[i]); t && std::string(t->m_strText.GetString()).rfind(caption, 0) == 0)
          at.push_back(i);
      ASSERT_EQ(at.size(), 1u) << name;
      // The diagrams come first: something stands before the caption.
      EXPECT_GT(at[0], 0u) << name;
      size_t tail = 0;
      if (circle) {
        CBase_SGT wd;
        const int number = c.byId ? Ids()[k] : k + 1;
        const std::string wdName = std::string(c.stem) + c.tag + "_ZTWD" + std::to_string(number) + ".DXF";
        ASSERT_EQ(wd.Read_FileDxf_To_Mem(work.File(wdName).c_str()), 1) << wdName;
        const std::vector<const DxfEntity*> w = Entities(wd);
        ASSERT_GT(w.size(), 0u) << wdName;
        tail = w.size();
        // Right after the caption, the circle's drawing entity by entity, and nothing after it.
        ASSERT_EQ(e.size(), at[0] + 1 + tail) << name;
        for (size_t i = 0; i < tail; ++i) EXPECT_EQ(e[at[0] + 1 + i]->m_nType, w[i]->m_nType) << name << " " << i;
      }
      EXPECT_EQ(at[0], e.size() - 1 - tail) << name << ": the caption follows every diagram entity";
    }
    for (const auto& f : std::filesystem::directory_iterator(work.File("")))
      EXPECT_NE(f.path().extension(), ".tmp") << c.stem << " " << f.path();
  }
}

// The anchored walls check their circles also in a run that designs only a shear key (they have
// none to design), but such a run draws no diagram of its own: the combinations' drawings of the
// last full run stay as they were, no circle set into them again.
template <class J, class W>
void KeyRunKeepsTheDrawings(const wall_test::WorkFolder& work, const char* stem) {
  W w = Stable(W(), stem, 1.0f);
  if constexpr (std::is_same_v<W, CDTQ_MaoDingBan>) w.m_fTianTu_Fai = 35;
  const W given = w;
  J full;
  ASSERT_EQ(full.JiSuan(&w), 1) << stem << full.m_strError.GetString();
  ASSERT_GT(full.m_nGK, 0) << stem;
  std::vector<std::string> drawn;
  for (int k = 1; k <= full.m_nGK; ++k) {
    drawn.push_back(ReadAll(work.File(w.m_strResultDxf[k].GetString())));
    ASSERT_FALSE(drawn.back().empty()) << stem << k;
  }
  W again = given;
  J key;
  key.m_bTuSunSheJi = 1;
  ASSERT_EQ(key.JiSuan(&again), 1) << stem << key.m_strError.GetString();
  for (int k = 1; k <= full.m_nGK; ++k)
    EXPECT_EQ(ReadAll(work.File(w.m_strResultDxf[k].GetString())), drawn[k - 1]) << stem << " combination " << k;
}

TEST(WallStability, ARunThatDrawsNoDiagramLeavesTheLastRunsDrawings) {
  wall_test::WorkFolder work;
  KeyRunKeepsTheDrawings<CDTQ_JiSuan_MaoGan, CDTQ_MaoGan>(work, "mg");
  KeyRunKeepsTheDrawings<CDTQ_JiSuan_MaoDingBan, CDTQ_MaoDingBan>(work, "mdb");
}

TEST(WallStability, ReinforcedEarthChecksItsCirclesThroughTheStrips) {
  wall_test::WorkFolder work;
  // A circle from in front of the toe up through the strips, leaving most of them inside their
  // bonded length (heights from the toe).
  auto circle = [](CDTQ_JiaJinTu w) {
    w.m_nNeiBuMuBiao = 2, w.m_fNeiBu_X0 = -2, w.m_fNeiBu_Y0 = 10, w.m_fNeiBu_R = 10;
    return w;
  };
  auto run = [&](float K[20], int& all, std::string& text) {
    CDTQ_JiaJinTu w = circle(Stable(CDTQ_JiaJinTu(), "jjt", 1.0f));
    CDTQ_JiSuan_JiaJinTu j;
    int r = 0;
    text = wall_test::CalculateBook(work, j, w, r);
    for (int k = 0; k < j.m_nGK; ++k) K[k] = j.m_fWD_K_ZuHe[k];
    all = j.m_bAllOK;
    return r == 1 ? j.m_nGK : -1;
  };
  float K[20] = {};
  int all = 0;
  std::string text;
  ASSERT_EQ(run(K, all, text), 4);
  EXPECT_EQ(Count(text, "(四) 整体稳定验算"), 4u + 1);  // and the closing part
  EXPECT_EQ(Count(text, "整体稳定验算满足") + Count(text, "整体稳定验算不满足"), 4u);
  for (int k = 1; k <= 4; ++k) EXPECT_TRUE(Exists(work.File("jjt_JJT_WD" + std::to_string(k) + ".DXF"))) << k;
  int w = 0;
  for (int k = 0; k < 4; ++k) {
    EXPECT_GT(K[k], 0.0f) << k;
    EXPECT_LT(K[k], 100.0f) << k;
    if (K[k] < K[w]) w = k;
  }
  char least[40];
  std::snprintf(least, sizeof least, "最小安全系 = %.3f", K[w]);
  EXPECT_NE(text.find("(四) 整体稳定验算\n\n    整体稳定验算最不利为：组合" + std::to_string(w + 1) + "("), std::string::npos);
  EXPECT_NE(text.find(least), std::string::npos);
  // The strips the circle cuts hold it beyond the bare soil's factor.
  CDTQ_JiaJinTu bare = circle(Stable(CDTQ_JiaJinTu(), "bare", 1.0f));
  bare.m_nNeiBu_BaoLiu = 2;
  CDTQ_JiSuan_JiaJinTu jb;
  ASSERT_EQ(wall_test::Calculate(jb, bare), 1);
  for (int k = 0; k < 4; ++k) EXPECT_LT(jb.m_fWD_K_ZuHe[k], K[k] - 1e-3f) << k << " " << K[k];
}
// Water over the top changes no circle's factor once it covers all the soil: with equal levels on
// both sides the soil weighs its buoyant weight either way, the water itself adds no drive.
template <class J, class W>
float WetFactor(W w, float level) {
  w.m_nHuanJing = 1, w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = w.m_fShuiWei_Wai = level;
  J j;
  return wall_test::Calculate(j, w) == 1 ? j.m_fWD_K_ZuHe[0] : -1.0f;
}

TEST(WallStability, WaterOverTheTopChangesNoFactorOnceItCoversTheSoil) {
  wall_test::WorkFolder work;
  CDTQ_HengZhong hz = Stable(CDTQ_HengZhong(), "hz", 1.0f);
  hz.m_fBeiPo_Xia = -0.1f;  // a lower back leaning out takes no water
  const std::vector<std::pair<const char*, std::function<float(float)>>> walls = {
      {"bzl", [](float h) { return WetFactor<CDTQ_JiSuan_BanZhongLi>(Stable(CDTQ_BanZhongLi(), "bzl", 1.0f), h); }},
      {"fb", [](float h) { return WetFactor<CDTQ_JiSuan_FuBi>(Stable(CDTQ_FuBi(), "fb", 1.0f), h); }},
      {"xhb", [](float h) { return WetFactor<CDTQ_JiSuan_XieHeBan>(Stable(CDTQ_XieHeBan(), "xhb", 1.0f), h); }},
      {"hz", [hz](float h) { return WetFactor<CDTQ_JiSuan_HengZhong>(hz, h); }},
  };
  for (const auto& [name, factor] : walls) {
    const float at = factor(0), over = factor(1.5f), below = factor(-3);
    ASSERT_GT(at, 0) << name;
    ASSERT_GT(below, 0) << name;
    EXPECT_NEAR(over, at, 1e-3 * at) << name;
  }
}
