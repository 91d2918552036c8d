// The precast walls' stability checks against statics worked out here by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/jisuan_prefab.h"
#include "murus/prefab.h"
#include "murus/tuyali.h"
#include "wall_test_util.h"

namespace {
// The two precast calculations are classes of their own: f runs on a new one of the kind named.
template <class F>
void OnCalculation(bool counterfort, F&& f) {
  if (counterfort) {
    auto j = std::make_unique<CDTQ_JiSuan_FuBi_ZP>();
    f(j);
  } else {
    auto j = std::make_unique<CDTQ_JiSuan_XuanBi_ZP>();
    f(j);
  }
}

// The model w (one of the kind the calculation j checks) as j's wall.
template <class J>
auto* AsModel(J& j, CDTQ_XuanBi_ZP* w) {
  return static_cast<typename std::remove_reference_t<decltype(*j)>::Model*>(w);
}

// The same on the calculation that checks the wall type W.
template <class W, class F>
void OnCalculationOf(F&& f) {
  if constexpr (std::is_same_v<W, CDTQ_FuBi_ZP>) {
    auto j = std::make_unique<CDTQ_JiSuan_FuBi_ZP>();
    f(j);
  } else {
    auto j = std::make_unique<CDTQ_JiSuan_XuanBi_ZP>();
    f(j);
  }
}
}  // namespace

namespace {
constexpr double kRad = 3.14159265358979 / 180;

// Panel 0.4 m thick standing 5 m on a 1 m slab, toe 1 m, heel 2 m: the imaginary
// back from the heel's bottom end to the panel's top leans 18.43° into the fill.
// Level dry fill γ 18, φ 30°, no surcharge; base μ 0.5, [σ] 500 kPa.
template <class W>
W Wall(int method) {
  W w;
  w.m_nGuiFanYiJu = 0, w.m_nTuYaLiFangFa = method;
  w.m_fH = 6, w.m_fHs = 5, w.m_fT = 0.4f, w.m_fB1 = 1, w.m_fB2 = 2, w.m_nGouZaoXingShi = 0, w.m_fGamaHNT = 25;
  w.m_fTianTu_Fai = 30, w.m_fTianTu_Gama = 18, w.m_fTianTu_GamaF = 10, w.m_fTianTu_C = 0, w.m_fQiangBei_Delta = 15;
  w.m_fJiDiMoCa = 0.5f, w.m_fChengZaiLi = 500, w.m_nWaiLiNum = 0, w.m_bTuSun = 0;
  w.m_nPoXianNum = 1, w.m_PoXian[0].m_fDx = 30, w.m_PoXian[0].m_fDy = 0, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_bZuHe1_CheLiang = 1, w.m_nChongJiNum = 0;
  for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 0;
  w.Fill_Added_Variant();
  return w;
}

// The statics of that wall under a thrust (Ex, Ey) at Zy above the heel point.
struct Statics {
  double G = 25 * 5.4, xg = (0.2 * 2 + 0.7 * 3.4) / 5.4;       // panel 2 m², slab 3.4 m²
  double Ws = 18 * 0.5 * 5 * (2.0 * 5 / 6), xs = 0.4 + (2.0 * 5 / 6) / 3;  // soil inside the imaginary back
  double B = 3.4, xToe = -1;
  double Ex, Ey, Zy, Zx;
  Statics(double ex, double ey, double zy, double zx) : Ex(ex), Ey(ey), Zy(zy), Zx(zx) {}
  double N() const { return G + Ey + Ws; }
  double My() const { return (xg - xToe) * G + Zx * Ey + (xs - xToe) * Ws; }
  double M0() const { return Zy * Ex; }
};

// Coulomb on a back leaning α into level fill with the fill's own friction on it.
double CoulombKa(double phi, double alpha, double delta) {
  const double r = std::sqrt(std::sin(phi + delta) * std::sin(phi) / (std::cos(alpha + delta) * std::cos(alpha)));
  return std::pow(std::cos(phi - alpha), 2) /
         (std::pow(std::cos(alpha), 2) * std::cos(alpha + delta) * std::pow(1 + r, 2));
}

std::string ReadBook(const wall_test::WorkFolder& work, const std::string& name) {
  std::ifstream in(work.File(name), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return enc::GbkToUtf8(ss.str());
}

// Combination k's pages of a prefabricated wall's book (k its index 0 to 3): from its heading to the
// next combination's; empty when the combination did not run.
std::string CombinationOfBook(const std::string& book, int k) {
  static const char* const kHead[4] = {"【荷载组合Ⅰ", "【荷载组合Ⅳ", "【荷载组合Ⅴ", "【荷载组合Ⅵ"};
  const size_t from = book.find(kHead[std::clamp(k, 0, 3)]);
  if (from == std::string::npos) return {};
  const size_t to = book.find("\n\n【", from + 1);
  return book.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The book the run j wrote last in the work folder, under its wall's own name. The run may have
// worked on a copy of the test's wall that is gone by now, so the book is found by its kind's
// ending rather than through the run's wall.
template <class J>
std::string BookOf(const wall_test::WorkFolder& work, const J&) {
  const std::string tag = std::is_base_of_v<CDTQ_JiSuan_FuBi_ZP, J> ? "_FBZP.TXT" : "_XBZP.TXT";
  std::filesystem::path latest;
  std::filesystem::file_time_type when{};
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(work.File("x")).parent_path(), ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() < tag.size() || name.compare(name.size() - tag.size(), tag.size(), tag) != 0) continue;
    const auto t = e.last_write_time(ec);
    if (latest.empty() || t > when) latest = e.path(), when = t;
  }
  return latest.empty() ? std::string() : ReadBook(work, latest.filename().string());
}

// Whether the run j checked combination k: the combination's pages are in the wall's book.
template <class J>
bool Ran(const wall_test::WorkFolder& work, const J& j, int k) {
  return !CombinationOfBook(BookOf(work, j), k).empty();
}

// The root section of the toe (or heel) slab as combination k's pages tell it: the first section
// after the slab's heading. NaN for what they do not tell.
struct SlabRoot {
  double H, M, Q, Mk, As;
};
SlabRoot SlabOfCombination(const std::string& book, int k, bool heel) {
  const std::string pages = CombinationOfBook(book, k);
  const size_t from = pages.find(heel ? "(五) 墙踵板强度计算" : "(四) 墙趾板强度计算");
  const std::string slab = from == std::string::npos ? std::string() : pages.substr(from, pages.find("\n(", from + 1) - from);
  // The moment's label is spaced one way on the cantilever and another on the counterfort.
  auto after = [&](const char* key) {
    const size_t at = slab.find(key);
    const size_t eq = at == std::string::npos ? at : slab.find('=', at);
    return eq == std::string::npos ? std::nan("") : std::strtod(slab.c_str() + eq + 1, nullptr);
  };
  auto bars = [&] {
    const size_t at = slab.find("纵向受拉钢筋：");
    const size_t mm = at == std::string::npos ? at : slab.find("mm2", at);
    const size_t eq = mm == std::string::npos ? mm : slab.rfind('=', mm);
    return eq == std::string::npos || eq < at ? std::nan("") : std::strtod(slab.c_str() + eq + 1, nullptr);
  };
  return {after("截面高度:"), after("截面弯矩:"), after("截面剪力:"), after("计算裂缝用截面弯矩:"), bars()};
}

// The panel sections a book tells, in its order: design moment and shear, the moment for the crack
// check and the bending bars. NaN for what a section does not tell.
struct PanelSection {
  double M, V, Mk, As;
};
std::vector<PanelSection> PanelSectionsOf(const std::string& text) {
  std::vector<PanelSection> out;
  auto number = [&](size_t at, const char* key, size_t end) {
    const size_t k = text.find(key, at);
    return k < end ? std::strtod(text.c_str() + k + std::strlen(key), nullptr) : std::nan("");
  };
  const char* const head = "      截面高度  H' = ";
  for (size_t at = text.find(head); at != std::string::npos;) {
    const size_t next = text.find(head, at + 1), end = next == std::string::npos ? text.size() : next;
    PanelSection s{number(at, "      截面弯矩  M  = ", end), number(at, "      截面剪力  Q  = ", end),
                   number(at, "      计算裂缝用弯矩 M' = ", end), std::nan("")};
    const size_t bars = text.find("纵向受拉钢筋：", at), mm = bars < end ? text.find("mm2", bars) : std::string::npos;
    const size_t eq = mm < end ? text.rfind('=', mm) : std::string::npos;
    if (eq != std::string::npos && eq > bars) s.As = std::strtod(text.c_str() + eq + 1, nullptr);
    out.push_back(s);
    at = next;
  }
  return out;
}

// A counterfort book's sections of one part of combination k (the part under its heading up to
// the next), in the book's order: each section's design moment and its shear (NaN where it has
// no shear check).
struct CounterfortSection {
  double M, V;
};
constexpr const char* kHeelPart = "(五) 墙踵板强度计算";
constexpr const char* kPanelPart = "(六) 立墙截面强度验算";
constexpr const char* kRibPart = "(七) 肋板截面强度验算";
std::vector<CounterfortSection> CounterfortSectionsOf(const std::string& book, int k, const char* part) {
  const std::string pages = CombinationOfBook(book, k);
  const size_t from = pages.find(part);
  std::vector<CounterfortSection> out;
  if (from == std::string::npos) return out;
  const size_t to = pages.find("\n(", from + 1);
  const std::string text = pages.substr(from, to == std::string::npos ? std::string::npos : to - from);
  const char* const kM = "      截面弯矩:       M   = ";
  const char* const kQ = "      截面剪力:       Q   = ";
  for (size_t at = text.find(kM); at != std::string::npos;) {
    const size_t next = text.find(kM, at + 1), q = text.find(kQ, at);
    out.push_back({std::strtod(text.c_str() + at + std::strlen(kM), nullptr),
                   q < next ? std::strtod(text.c_str() + q + std::strlen(kQ), nullptr) : std::nan("")});
    at = next;
  }
  return out;
}

// The design end pressure of the counterfort heel between the ribs that combination k's pages
// give (kPa); NaN where they give none.
double HeelEndPressureOf(const std::string& book, int k) {
  return wall_test::NumberAfter(CombinationOfBook(book, k), "      其结果为：设计值 = ");
}

// The characteristic earth pressure combination k's pages tell: the last thrust before the design
// thrust (Rankine) or before the sliding check; NaN where they tell none.
wall_test::Thrust ThrustOfCombination(const std::string& book, int k) {
  std::string c = CombinationOfBook(book, k);
  c = c.substr(0, std::min(c.find("    土压力设计值"), c.find("(一)")));
  wall_test::Thrust t;
  const size_t at = c.rfind("Ea=");
  if (at != std::string::npos)
    std::sscanf(c.c_str() + at, "Ea=%lf(kN) Ex=%lf(kN) Ey=%lf(kN) %*s Zy=%lf", &t.Ea, &t.Ex, &t.Ey, &t.Zy);
  return t;
}

// The seismic force of the whole wall that combination k's force analysis tells, and the level of
// its point of application (m, negative below the wall top); NaN where it tells none.
struct Quake {
  double F = std::nan(""), y = std::nan("");
};
Quake QuakeOfCombination(const std::string& book, int k) {
  const std::string c = CombinationOfBook(book, k);
  Quake q;
  double depth = std::nan("");
  const size_t at = c.find("    全墙地震力=");
  if (at != std::string::npos && std::sscanf(c.c_str() + at, "    全墙地震力=%lf(kN) 作用点距墙顶高度=%lf(m)", &q.F, &depth) == 2)
    q.y = -depth;
  return q;
}

// The soil riding on the heel that combination k's force analysis tells; NaN where it tells none.
double HeelSoilOfCombination(const std::string& book, int k) {
  return wall_test::NumberAfter(CombinationOfBook(book, k), "    整个墙踵上的土重 = ");
}

// Whether pages of a book tell a failed check: a check not met, or welds that cannot be sized. (A
// crack width beyond its limit is told in red too, but the bars are raised to meet it.)
bool TellsAFailure(const std::string& pages) {
  return pages.find("不满足") != std::string::npos || pages.find("焊缝计算力臂太小") != std::string::npos;
}

// End of the section booked from `from`: the end of its design's findings, the run of lines
// that begin with a tab.
size_t SectionEnd(const std::string& book, size_t from) {
  size_t line = book.find("\n\t", from);
  while (line != std::string::npos) {
    const size_t end = book.find('\n', line + 1);
    if (end == std::string::npos || end + 1 >= book.size() || book[end + 1] != '\t') return end;
    line = end;
  }
  return std::string::npos;
}

Statics CoulombStatics() {
  const double a = std::atan(2.0 / 6), phi = 30 * kRad;
  const double Ea = 0.5 * 18 * 36 * CoulombKa(phi, a, phi);
  return Statics(Ea * std::cos(a + phi), Ea * std::sin(a + phi), 2, 3.4 - 2 * std::tan(a));
}
}  // namespace

TEST(PrefabWall, CoulombCombinationMatchesStatics) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const Statics s = CoulombStatics();
  EXPECT_FALSE(j.m_bDiErPoLieMian);
  const wall_test::Thrust t = ThrustOfCombination(ReadBook(work, "book_XBZP.TXT"), 0);
  EXPECT_NEAR(t.Ex, s.Ex, 0.005 * s.Ex);
  EXPECT_NEAR(t.Ey, s.Ey, 0.005 * s.Ey);
  EXPECT_NEAR(t.Zy, 2, 0.01);
  EXPECT_NEAR(j.m_fQiangShen_W, s.G, 0.01);
  EXPECT_NEAR(j.m_fWSoil, s.Ws, 0.05);
  EXPECT_NEAR(j.m_fXSoil, s.xs, 0.001);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * s.N() / s.Ex, 0.01);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], s.My() / s.M0(), 0.01);
  const double M = s.My() - s.M0(), e = s.B / 2 - M / s.N();
  ASSERT_LT(std::fabs(e), s.B / 6);
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.005);
  EXPECT_NEAR(j.m_fYingLi_QiangZhi[0], s.N() / s.B * (1 + 6 * e / s.B), 0.5);
  EXPECT_NEAR(j.m_fYingLi_QiangZhong[0], s.N() / s.B * (1 - 6 * e / s.B), 0.5);
  // The default stability table asks 1.3 and 1.5, strictly exceeded.
  const std::string pages = CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 0);
  ASSERT_FALSE(pages.empty());
  const size_t kc = pages.find("Kc = ", pages.find("滑移验算"));
  ASSERT_NE(kc, std::string::npos) << pages;
  const size_t than = pages.find_first_of("><", kc);
  ASSERT_NE(than, std::string::npos);
  EXPECT_NEAR(std::strtod(pages.c_str() + pages.find(' ', than), nullptr), 1.3, 1e-6) << pages.substr(kc, 40);
  EXPECT_EQ(!TellsAFailure(pages), j.m_fHuaYi_ZuHe[2][0] > 1.3f && j.m_fQingFu_ZuHe[2][0] > 1.5f && j.m_bOK_DiJi && j.m_bOK_JieMian);
}

TEST(PrefabWall, RankineThrustOnTheVerticalThroughTheHeel) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const double Ex = 0.5 * 18 * 36 / 3;
  const wall_test::Thrust t = ThrustOfCombination(ReadBook(work, "book_XBZP.TXT"), 0);
  EXPECT_NEAR(t.Ex, Ex, 0.005 * Ex);
  EXPECT_NEAR(t.Ey, 0, 0.01);
  // All the fill over the heel rides on it.
  EXPECT_NEAR(j.m_fWSoil, 18 * 5 * 2, 0.05);
  Statics s(Ex, 0, 2, 3.4);
  s.Ws = 180, s.xs = 1.4;
  EXPECT_TRUE(j.m_strError.IsEmpty()) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], 0.5 * s.N() / Ex, 0.01);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], s.My() / s.M0(), 0.01);
}

// Under Rankine the book gives the design thrust after the characteristic one: here the earth
// pressure's factor times the characteristic thrust, at the same height.
TEST(PrefabWall, RankineBookFollowsTheThrustWithItsDesignValue) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_strBaseName = "rk";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  std::ifstream in(work.File("rk_XBZP.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const size_t standard = book.find("    按假想墙背计算得到：\n"), design = book.find("    土压力设计值：\n");
  ASSERT_NE(standard, std::string::npos) << book.substr(0, 2000);
  EXPECT_NE(book.find("  [土压力计算] 计算高度为 6.000(m)处的朗金主动土压力\n"), std::string::npos) << book.substr(0, 2000);
  ASSERT_NE(design, std::string::npos) << book.substr(0, 2000);
  EXPECT_LT(standard, design);
  // Both lines read back: the design thrust is the characteristic one raised, at its height.
  auto read = [&](size_t from, float v[4]) {
    const size_t at = book.find("        Ea=", from);
    return at != std::string::npos &&
           std::sscanf(book.c_str() + at, "        Ea=%f(kN) Ex=%f(kN) Ey=%f(kN) 作用点高度 Zy=%f(m)", &v[0], &v[1], &v[2], &v[3]) == 4;
  };
  float k[4], d[4];
  ASSERT_TRUE(read(standard, k));
  ASSERT_TRUE(read(design, d));
  EXPECT_NEAR(k[1], 0.5 * 18 * 36 / 3, 0.5);
  EXPECT_GT(d[1], k[1] * 1.01f);
  EXPECT_NEAR(d[3], k[3], 0.01);
  // The case drawing has both diagrams, the design one in a row below the characteristic one.
  CBase_SGT c;
  ASSERT_TRUE(c.Read_FileDxf_To_Mem(work.File("rk_XBZP_TYL1.DXF").c_str()));
  float ys = 1e9f, yd = 1e9f;
  std::vector<std::string> texts;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const auto* t = static_cast<DxfText*>(e);
      texts.push_back(t->m_strText.GetString());
      if (texts.back() == "全墙土压力-标准值") ys = t->m_fY;
      if (texts.back() == "全墙土压力-设计值") yd = t->m_fY;
    }
  ASSERT_LT(ys, 1e9f);
  ASSERT_LT(yd, 1e9f);
  EXPECT_NEAR(yd, ys - 10000, 1e-3);  // the design row 10 m below
  // Each row labels its own thrust: the characteristic one and the design one of the book.
  auto labelled = [&](float E) {
    char v[32];
    std::snprintf(v, sizeof v, "%.3fkN", E);
    return std::find(texts.begin(), texts.end(), v) != texts.end();
  };
  EXPECT_TRUE(labelled(k[0])) << k[0];
  EXPECT_TRUE(labelled(d[0])) << d[0];
  // The wall's figure stands where it stands whatever the toe's length: a longer toe leaves
  // the thrust and its label in place.
  auto labelX = [&](const char* stem, float B1) {
    auto v = Wall<CDTQ_XuanBi_ZP>(1);
    v.m_fB1 = B1, v.m_strBaseName = stem;
    CDTQ_JiSuan_XuanBi_ZP r;
    wall_test::Calculate(r, &v);
    CBase_SGT g;
    EXPECT_TRUE(g.Read_FileDxf_To_Mem(work.File(std::string(stem) + "_XBZP_TYL1.DXF").c_str()));
    char label[32];
    std::snprintf(label, sizeof label, "%.3fkN", k[0]);
    for (DxfEntity* e = g.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == label) return static_cast<DxfText*>(e)->m_fX;
    return -1e9f;
  };
  const float x1 = labelX("t1", 1), x2 = labelX("t2", 1.5f);
  ASSERT_GT(x1, -1e8f);
  EXPECT_NEAR(x2, x1, 1e-3);
}

// Each thrust diagram of a combination's drawing is titled and underlined in the title's colour
// (2), the title centred on x 10000 1200 below the row's origin, the line 1400 below it from
// 5000 to 15000; a Rankine wall's design diagram is the row 10000 below.
TEST(PrefabWall, ThrustDiagramsAreTitledAndUnderlinedInTheirRow) {
  struct Row {
    int method;
    const char* title;
    float y0;
  } rows[] = {{0, "全墙土压力(只有第一破裂面)", 0}, {1, "全墙土压力-标准值", 0}, {1, "全墙土压力-设计值", -10000}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.title);
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_XuanBi_ZP>(r.method);
    w.m_strBaseName = "rows";
    CDTQ_JiSuan_XuanBi_ZP j;
    wall_test::Calculate(j, &w);
    CBase_SGT c;
    ASSERT_TRUE(c.Read_FileDxf_To_Mem(work.File("rows_XBZP_TYL1.DXF").c_str()));
    const DxfText* title = nullptr;
    const DxfLine* line = nullptr;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == r.title) title = static_cast<DxfText*>(e);
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<DxfLine*>(e);
        if (std::fabs(l->m_fY1 - (r.y0 - 1400)) < 1e-3f && std::fabs(l->m_fY2 - (r.y0 - 1400)) < 1e-3f &&
            std::fabs(l->m_fX1 - 5000) < 1e-3f && std::fabs(l->m_fX2 - 15000) < 1e-3f)
          line = l;
      }
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(title->m_fY, r.y0 - 1200, 1e-3);
    EXPECT_NEAR(title->m_fHeight, 400, 1e-3);
    EXPECT_NEAR(title->m_fX, 10000 - enc::Utf8ToGbk(r.title).size() * 0.6 * 400 / 2, 1e-2);
    EXPECT_EQ(title->m_nColor, 2);
    EXPECT_EQ(line->m_nColor, 2);
  }
}

// A base inclined at 5° rising toward the toe (Δ = 3.4·tan 5° above the heel point): the
// forces split normal to and along the base, the thrust's lever shrinks by Δ.
TEST(PrefabWall, InclinedBaseTakesTheForcesAlongAndAcrossIt) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_nGouZaoXingShi = 1, w.m_fJiDiJiao = 5;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  const double a = 5 * kRad, B = 3.4, D = B * std::tan(a), Ex = 108;
  const double As = B * (2 - D) / 2, xs = -1 + B * ((1 - D) + 2) / (3 * ((1 - D) + 1));  // the slab, a trapezoid
  const double G = 25 * (2 + As), xg = (2 * 0.2 + As * xs) / (2 + As), V = G + 180;
  EXPECT_NEAR(j.m_fQiangShen_W, G, 0.01);
  EXPECT_NEAR(ThrustOfCombination(ReadBook(work, "book_XBZP.TXT"), 0).Ex, Ex, 0.005 * Ex);
  const double R = 0.5 * (V * std::cos(a) + Ex * std::sin(a)), S = Ex * std::cos(a) - V * std::sin(a);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / S, 0.005 * R / S);
  EXPECT_TRUE(j.m_bOK_HuaYi_DiJiTu);  // no plane through the soil below the base is asked of a precast wall
  const double Mo = (2 - D) * Ex, Mr = (xg + 1) * G + 2.4 * 180;
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / Mo, 0.005 * Mr / Mo);
  EXPECT_NEAR(j.m_fPianXinJu[0], B / 2 - (Mr - Mo) / V, 0.005);
}

// A key 0.5 m deep (0.6 m at its foot, sides 1 : 1) 1 m behind the toe: the thrust reaches the
// level base 5.5 m down; the key holds by the passive pressure in front of it (Kp = 3 under the
// mean pressure between toe and key front) and the friction behind its front.
TEST(PrefabWall, KeyedBaseHoldsByThePassivePressureInFrontOfTheKey) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_nGouZaoXingShi = 2, w.m_fHc = 0.5f, w.m_fBc = 0.6f, w.m_fM1 = 1, w.m_fChiCaoJuZhi = 1;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1, w.m_strBaseName = "key";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  const double H = 5.5, Ex = 0.5 * 18 * H * H / 3, Zy = H / 3, B = 3.4, l = 1;
  const double G = 25 * (2 + 1.7 + 0.55), xg = (2 * 0.2 + 1.7 * 0.7 + 0.55 * 0.8) / 4.25, N = G + 180;
  EXPECT_NEAR(j.m_fQiangShen_W, G, 0.01);
  EXPECT_NEAR(ThrustOfCombination(ReadBook(work, "key_XBZP.TXT"), 0).Ex, Ex, 0.005 * Ex);
  const double Mr = (xg + 1) * G + 2.4 * 180, M = Mr - Ex * Zy, e = B / 2 - M / N;
  ASSERT_LT(std::fabs(e), B / 6);
  const double s1 = N / B * (1 + 6 * e / B), s2 = N / B * (1 - 6 * e / B), sk = s1 + l * (s2 - s1) / B;
  const double R = (s1 + sk) / 2 * 3 * 0.5 + 0.5 * (sk + s2) / 2 * (B - l);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][0], R, 0.005 * R);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][0], R / Ex, 0.005 * R / Ex);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[2][0], Mr / (Ex * Zy), 0.005 * Mr / (Ex * Zy));
  EXPECT_NEAR(j.m_fPianXinJu[0], e, 0.005);
  // The book gives the levers the key's moment is made of, and the counterfort's pressures
  // each with its unit.
  char zy[64];
  std::snprintf(zy, sizeof zy, "    Ex的力臂 Zy = %.3f (m)\n", Zy);
  EXPECT_NE(ReadBook(work, "key_XBZP.TXT").find(zy), std::string::npos) << zy;
  auto f = Wall<CDTQ_FuBi_ZP>(1);
  f.m_nGouZaoXingShi = 2, f.m_fHc = 0.5f, f.m_fBc = 0.6f, f.m_fM1 = 1, f.m_fChiCaoJuZhi = 1;
  f.m_fDiJi_Fai = 30, f.m_fTuSun_Kp = 1, f.m_strBaseName = "key";
  CDTQ_JiSuan_FuBi_ZP jf;
  wall_test::Calculate(jf, &f);
  ASSERT_TRUE(Ran(work, jf, 0)) << jf.m_strError.GetString();
  const std::string book = ReadBook(work, "key_FBZP.TXT");
  const size_t at = book.find("    基础底压应力: 墙趾=");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(book.find("(kPa)  齿槽前沿=", at), std::string::npos) << book.substr(at, 120);
}

TEST(PrefabWall, ImpactOnTheParapetPushesInTheTrafficCombinationOnly) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_ZuHe[1].m_bJiSuan = 1, w.m_strBaseName = "impact";
  w.m_nChongJiNum = 2, w.m_fChongJiP[0] = 10, w.m_fChongJiH[0] = 0.4f, w.m_fChongJiP[1] = 15, w.m_fChongJiH[1] = 0.7f;
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0) && Ran(work, j, 1));
  // The same thrust in both: the impact adds its force and its moment about the toe 6 m down.
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][1], j.m_fHuaYi_ZuHe[0][0] + 25, 0.01);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[1][1], j.m_fHuaYi_ZuHe[1][0], 0.01);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][1], j.m_fQingFu_ZuHe[0][0] + 10 * 6.4 + 15 * 6.7, 0.05);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[2][1], j.m_fHuaYi_ZuHe[1][0] / (j.m_fHuaYi_ZuHe[0][0] + 25), 0.001);
  const Statics s = CoulombStatics();
  const double M = s.My() - s.M0() - (10 * 6.4 + 15 * 6.7);
  EXPECT_NEAR(j.m_fPianXinJu[1], s.B / 2 - M / s.N(), 0.005);
}

TEST(PrefabWall, EarthquakeCombinationAddsTheInertiaOfWallAndHeelSoil) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_ZuHe[3].m_bJiSuan = 1, w.m_nKZ_PianXin = 2, w.m_strBaseName = "eq";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0) && Ran(work, j, 3));
  const Quake q = QuakeOfCombination(ReadBook(work, "eq_XBZP.TXT"), 3);
  const double Fh = q.F, yFh = q.y;
  ASSERT_GT(Fh, 0);
  EXPECT_NEAR(j.m_fHuaYi_ZuHe[0][3], j.m_fHuaYi_ZuHe[0][0] + Fh, 0.01);
  // The inertia acts at the centroid of wall and heel soil together.
  const Statics s = CoulombStatics();
  EXPECT_NEAR(yFh, (s.G * j.m_fQiangShen_Y + s.Ws * j.m_fYSoil) / (s.G + s.Ws), 0.001);
  EXPECT_NEAR(j.m_fQingFu_ZuHe[0][3], j.m_fQingFu_ZuHe[0][0] + Fh * (yFh + 6), 0.05);
  // The earthquake's own requirements, as the last combination run holds them.
  EXPECT_FLOAT_EQ(j.m_fKc, w.m_Option.m_fValue[4]);
  EXPECT_FLOAT_EQ(j.m_fK0, w.m_Option.m_fValue[5]);
  EXPECT_FLOAT_EQ(j.m_fERatio, 0.2f);  // seismic eccentricity choice B/5
}

// Under Rankine pressure the lowest intensity the seismic set offers is the model's intensity 0;
// the earthquake combination still shakes the wall, its heel soil and the sections above their
// cut with that intensity's coefficient: the same force as the next intensity given the same Kh.
TEST(PrefabWall, EarthquakeCombinationShakesARankineWallAtTheLowestIntensity) {
  struct Case {
    const char* what;
    bool counterfort;
  };
  const Case cases[] = {{"cantilever", false}, {"counterfort", true}};
  for (const Case& c : cases) {
    double Fh[2] = {}, yFh[2] = {};
    std::string books[2];
    for (int index : {0, 1}) {
      wall_test::WorkFolder work;
      auto make = [&](auto w) {
        for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 3;
        w.m_DiZhen.m_nD = index;
        w.m_DiZhen.m_fKh[0] = w.m_DiZhen.m_fKh[1] = 0.1f;
        w.Fill_Added_Variant();
        OnCalculationOf<decltype(w)>([&](auto& j) {
          int result = 0;
          books[index] = wall_test::CalculateBook(work, *j, w, result);
          EXPECT_TRUE(Ran(work, *j, 3)) << c.what << " " << index;
          const Quake q = QuakeOfCombination(books[index], 3);
          Fh[index] = q.F, yFh[index] = q.y;
        });
      };
      if (c.counterfort) make(Wall<CDTQ_FuBi_ZP>(1));
      else make(Wall<CDTQ_XuanBi_ZP>(1));
    }
    EXPECT_GT(Fh[0], 1) << c.what;
    EXPECT_NEAR(Fh[0], Fh[1], 1e-4 * Fh[1]) << c.what;
    EXPECT_DOUBLE_EQ(yFh[0], yFh[1]) << c.what;
    // The sections above their cut take their share of the shaking as well.
    const std::string zero = "验算截面以上地震力=0.000(kN)";
    EXPECT_NE(books[0].find("验算截面以上地震力="), std::string::npos) << c.what;
    EXPECT_EQ(books[0].find(zero), std::string::npos) << c.what;
    EXPECT_EQ(books[1].find(zero), std::string::npos) << c.what;
  }
}

// The imaginary back from the heel's end to the panel's top runs through the fill: the fill's own
// friction acts on it, down to a wall without a heel, whose back is then the panel's.
TEST(PrefabWall, CoulombBackTakesTheFillsFrictionWithAndWithoutAHeel) {
  for (float B2 : {2.0f, 0.0f}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    w.m_fB2 = B2;
    w.Fill_Added_Variant();
    CDTQ_JiSuan_XuanBi_ZP j;
    int result = 0;
    const wall_test::Thrust t = ThrustOfCombination(wall_test::CalculateBook(work, j, w, result), 0);
    ASSERT_TRUE(Ran(work, j, 0)) << B2;
    const double a = std::atan(B2 / 6.0), phi = 30 * kRad;
    const double Ea = 0.5 * 18 * 36 * CoulombKa(phi, a, phi);
    EXPECT_NEAR(t.Ex, Ea * std::cos(a + phi), 0.005 * Ea) << B2;
    EXPECT_NEAR(t.Ey, Ea * std::sin(a + phi), 0.005 * Ea) << B2;
  }
}

// The earthquake raises Rankine's pressure by 3·Ci·Cz·Kh·tan φ at every depth (no cohesion, no
// surcharge in either combination), at the set's lowest intensity as at the next one.
TEST(PrefabWall, EarthquakeCombinationRaisesTheRankineThrustAtTheLowestIntensity) {
  const double rise = 3 * 1.0 * 0.25 * 0.1 * std::tan(30 * kRad);
  for (bool counterfort : {false, true})
    for (int index : {0, 1}) {
      wall_test::WorkFolder work;
      auto run = [&](auto w) {
        w.m_ZuHe[3].m_bJiSuan = 1;
        w.m_DiZhen.m_nD = index, w.m_DiZhen.m_fZhongYao = 1, w.m_DiZhen.m_fKh[index] = 0.1f;
        w.Fill_Added_Variant();
        OnCalculationOf<decltype(w)>([&](auto& j) {
          int result = 0;
          const std::string book = wall_test::CalculateBook(work, *j, w, result);
          ASSERT_TRUE(Ran(work, *j, 0) && Ran(work, *j, 3));
          const double Ex0 = ThrustOfCombination(book, 0).Ex, Ex3 = ThrustOfCombination(book, 3).Ex;
          ASSERT_GT(Ex0, 10);
          EXPECT_NEAR(Ex3 / Ex0, 1 + rise, 1e-4) << counterfort << " index " << index;
        });
      };
      if (counterfort) run(Wall<CDTQ_FuBi_ZP>(1));
      else run(Wall<CDTQ_XuanBi_ZP>(1));
    }
}

// The overall stability of the earthquake combination shakes at the set's lowest intensity as
// at the next one with the same coefficient, and holds less than without the earthquake.
TEST(PrefabWall, EarthquakeCombinationShakesTheSlipCircleAtTheLowestIntensity) {
  for (bool counterfort : {false, true}) {
    float K[3] = {};
    const int index[3] = {0, 1, 0};
    const float Kh[3] = {0.1f, 0.1f, 0};
    for (int i = 0; i < 3; ++i) {
      wall_test::WorkFolder work;
      auto run = [&](auto w) {
        for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 3;
        w.m_bZTWD = 1;
        w.m_DiZhen.m_nD = index[i], w.m_DiZhen.m_fKh[index[i]] = Kh[i];
        w.Fill_Added_Variant();
        OnCalculationOf<decltype(w)>([&](auto& j) {
          int result = 0;
          wall_test::CalculateBook(work, *j, w, result);
          ASSERT_TRUE(Ran(work, *j, 3));
          K[i] = j->m_fWD_K;
        });
      };
      if (counterfort) run(Wall<CDTQ_FuBi_ZP>(1));
      else run(Wall<CDTQ_XuanBi_ZP>(1));
    }
    ASSERT_GT(K[2], 0) << counterfort;
    EXPECT_FLOAT_EQ(K[0], K[1]) << counterfort;
    EXPECT_LT(K[1], K[2] - 0.01f) << counterfort;
  }
}

// A section's seismic mass is the panel above its cut and the soil on the heel down to the cut:
// the block B2 wide under Rankine, the wedge to the imaginary back (γ·h²·B2/2H) under Coulomb.
// Ci 1, Cz 0.25, Kh 0.1 and a uniform distribution make Fh = 0.025·(W + Ws).
TEST(PrefabWall, SectionsShakeWithTheHeelSoilAboveTheirCut) {
  struct Case {
    bool counterfort;
    int method;
  };
  const Case cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    std::string book;
    auto run = [&](auto w) {
      for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 3;
      w.m_DiZhen.m_nD = 1, w.m_DiZhen.m_fZhongYao = 1, w.m_DiZhen.m_fCz = 0.25f, w.m_DiZhen.m_fKh[1] = 0.1f;
      w.m_DiZhen.m_nFenBu = 0, w.m_DiZhen.m_bGongLu2013 = 0, w.m_fDiZhenTiaoZheng = 1;
      w.Fill_Added_Variant();
      OnCalculationOf<decltype(w)>([&](auto& j) {
        int result = 0;
        book = wall_test::CalculateBook(work, *j, w, result);
      });
    };
    if (c.counterfort) run(Wall<CDTQ_FuBi_ZP>(c.method));
    else run(Wall<CDTQ_XuanBi_ZP>(c.method));
    const std::string what = std::string(c.counterfort ? "counterfort " : "cantilever ") + (c.method ? "Rankine" : "Coulomb");
    std::istringstream in(book);
    std::string line;
    double h = 0;
    int seen = 0;
    while (std::getline(in, line)) {
      double d, Fh, y;
      if (std::sscanf(line.c_str(), "  [距离墙顶 %lf(m)处]", &d) == 1) h = d;
      const auto at = line.find("验算截面以上地震力=");
      if (at == std::string::npos) continue;
      ASSERT_EQ(std::sscanf(line.c_str() + at, "验算截面以上地震力=%lf(kN) 作用点距墙顶高度=%lf(m)", &Fh, &y), 2) << line;
      ASSERT_GT(h, 0) << what;
      const double W = 0.4 * h * 25, Ws = c.method ? 18 * 2 * h : 18 * h * h * 2 / 12;
      const double yc = (W * h / 2 + Ws * (c.method ? h / 2 : 2 * h / 3)) / (W + Ws);
      EXPECT_NEAR(Fh, 0.025 * (W + Ws), 0.0015) << what << " at " << h;
      EXPECT_NEAR(y, yc, 0.0015) << what << " at " << h;
      ++seen;
    }
    EXPECT_GE(seen, 4) << what;
  }
}

// Asked to stop at the first failure, a combination ends at the failed check: a base slab with
// no section left under the socket stops it before the panel sections, the overall stability
// and the socket; without stop every check runs whatever failed before it.
TEST(PrefabWall, StopAtTheFirstFailureEndsTheCombinationThere) {
  struct Case {
    bool counterfort;
    int stop;
    int result;
  };
  const Case cases[] = {{false, 1, 0}, {false, 0, 1}, {true, 1, 0}, {true, 0, 1}};
  for (const Case& c : cases) {
    auto run = [&](auto w) {
      w.m_fHk = 1, w.m_bZTWD = 1;  // the socket takes the slab's whole thickness
      OnCalculationOf<decltype(w)>([&](auto& j) {
        wall_test::WorkFolder work;
        j->m_pWall = AsModel(j, &w);
        j->JiSuan_OneZuhe(0, 0);
        j->m_fWD_K = -1;
        j->m_pFile = std::fopen(work.File("stop.txt").c_str(), "wt");
        ASSERT_TRUE(j->m_pFile);
        EXPECT_EQ(j->YanSuan(0, c.stop), c.result) << c.counterfort << c.stop;
        std::fclose(j->m_pFile), j->m_pFile = nullptr;
        const std::string pages = ReadBook(work, "stop.txt");
        EXPECT_TRUE(j->m_bOK_HuaYi && j->m_bOK_QingFu && j->m_bOK_DiJi) << c.counterfort;
        EXPECT_FALSE(j->m_nQiangZhi) << c.counterfort;
        const bool on = !c.stop;
        size_t sections = 0;
        for (size_t at = pages.find("  [距离墙顶 "); at != std::string::npos; at = pages.find("  [距离墙顶 ", at + 1)) ++sections;
        EXPECT_EQ(sections, on ? 4u : 0u) << c.counterfort << c.stop;
        EXPECT_EQ(j->m_fWD_K > 0, on) << c.counterfort << c.stop;
        if (!c.counterfort) {
          EXPECT_EQ(pages.find("面板嵌入深度计算") != std::string::npos, on) << c.stop;
        }
      });
    };
    if (c.counterfort) run(Wall<CDTQ_FuBi_ZP>(0));
    else run(Wall<CDTQ_XuanBi_ZP>(0));
  }
}

// The face panel's check has its say in the book, in the section design's own red lines; the
// panel member of the calculation is not its verdict and stays 1 before and after it, and a
// counterfort, which has no stem sections of its own, leaves the stem sections' verdict at 1.
TEST(PrefabWall, CounterfortPanelVerdictStaysInTheBookAndTheCombination) {
  struct Case {
    float Bx, t;
    bool panelHolds;
  };
  // A 0.12 m panel spanning 8 m between ribs cannot be reinforced for its fill.
  const Case cases[] = {{1.5f, 0.4f, true}, {8.0f, 0.12f, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    w.m_fBx = c.Bx, w.m_fT = c.t;
    w.Fill_Added_Variant();
    CDTQ_JiSuan_FuBi_ZP j;
    w.m_strBaseName = "book";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << c.Bx;
    ASSERT_TRUE(j.m_nLeiBan) << c.Bx;
    EXPECT_EQ(j.m_nMianBan, 1) << c.Bx;
    EXPECT_EQ(j.m_bOK_JieMian, 1) << c.Bx;
    // The panel's finding is the book's: its pages of the combination, and the combination's.
    const std::string pages = CombinationOfBook(ReadBook(work, "book_FBZP.TXT"), 0);
    const size_t panel = pages.find("(六) 立墙截面强度验算"), ribs = pages.find("(七) 肋板截面强度验算");
    ASSERT_NE(panel, std::string::npos) << c.Bx;
    ASSERT_NE(ribs, std::string::npos) << c.Bx;
    const std::string own = pages.substr(panel, ribs - panel);
    const std::string red = "%%%[VarnothScript%%%TextStyle=        255     1.000超ξb 超筋";
    EXPECT_EQ(own.find(red) != std::string::npos, !c.panelHolds) << c.Bx << own;
    // The design's findings are the panel's say: no verdict line of the calculation's own.
    EXPECT_EQ(own.find("截面验算满足"), std::string::npos) << c.Bx;
    EXPECT_EQ(own.find("截面验算不满足"), std::string::npos) << c.Bx;
  }
}

// The panel design answers that it ran, whatever its sections found: the panel's finding is the
// book's (the section design's own red lines), and the driver does not read the answer.
TEST(PrefabWall, CounterfortPanelDesignAnswersThatItRan) {
  struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
    using CDTQ_JiSuan_FuBi_ZP::m_pZuHe;
  };
  struct Case {
    float Bx, t;
    const char* finding;  // a red line of the section design, or none
  };
  const Case cases[] = {
      {1.5f, 0.4f, nullptr},
      {8.0f, 0.12f, "超ξb 超筋"},  // over-reinforced in bending, its shear holds
      {32.0f, 0.12f, "截面不足"},  // the support's shear over the section's limit
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    w.m_fBx = c.Bx, w.m_fT = c.t, w.m_strBaseName = "panel";
    w.Fill_Added_Variant();
    Counterfort j;
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << c.Bx;
    auto cantilever = CDTQ_JiSuan_FuBi_ZP::AsCantilever(w);
    const std::string path = work.File("panel.TXT");
    j.m_pFile = std::fopen(path.c_str(), "wb");
    ASSERT_NE(j.m_pFile, nullptr);
    j.m_pZuHe = cantilever.get();
    const int answer = j.MianBan_YanSuan(w.m_fHs, 0);
    j.m_pZuHe = nullptr;
    std::fclose(j.m_pFile);
    j.m_pFile = nullptr;
    EXPECT_EQ(answer, 1) << c.Bx;
    const std::string book = ReadBook(work, "panel.TXT");
    if (c.finding) EXPECT_NE(book.find(c.finding), std::string::npos) << c.Bx << book;
    else EXPECT_EQ(book.find("TextStyle=        255"), std::string::npos) << c.Bx << book;
  }
}

// The counterfort heel's design answers that it ran, like the panel's: what its sections found is
// in its part of the book, and the heel's verdict stays 1.
TEST(PrefabWall, CounterfortHeelDesignAnswersThatItRan) {
  struct Case {
    float Bx;
    const char* finding;  // a red line of the section design in the heel's part, or none
  };
  const Case cases[] = {{1.5f, nullptr}, {40.0f, "截面不足"}};  // the support's shear past the section's limit
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    w.m_fBx = c.Bx, w.m_strBaseName = "heel";
    CDTQ_JiSuan_FuBi_ZP j;
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << c.Bx;
    const std::string pages = CombinationOfBook(ReadBook(work, "heel_FBZP.TXT"), 0);
    const size_t from = pages.find(kHeelPart), to = pages.find(kPanelPart);
    ASSERT_LT(from, to) << c.Bx;
    const std::string heel = pages.substr(from, to - from);
    if (c.finding) EXPECT_NE(heel.find(c.finding), std::string::npos) << c.Bx << heel;
    else EXPECT_EQ(heel.find("TextStyle=        255"), std::string::npos) << c.Bx << heel;
    EXPECT_EQ(j.m_nQiangZhong, 1) << c.Bx;
  }
}

// A stem section of the cantilever that its bars cannot reinforce is told so by the section
// design's own red lines; the section's verdict is its shear result, as for every section.
TEST(PrefabWall, CantileverStemSectionIsJudgedByItsShear) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fT = 0.12f;
  w.Fill_Added_Variant();
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const size_t sections = wall_test::SectionDepths(w).size();
  ASSERT_GT(sections, 0u);
  for (size_t i = 0; i < sections; ++i) EXPECT_EQ(j.m_nJieMianOK[i], j.m_nJieMianJianSec[i]) << i;
  const std::string pages = CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 0);
  const size_t stem = pages.find("(六) 立墙截面强度验算"), socket = pages.find("面板嵌入深度计算");
  ASSERT_LT(stem, socket);
  const std::string own = pages.substr(stem, socket - stem);
  EXPECT_NE(own.find("TextStyle=        255     1.000超ξb 超筋"), std::string::npos) << own;
  EXPECT_EQ(own.find("      截面验算"), std::string::npos) << own;
  EXPECT_TRUE(j.m_bOK_JieMian);
}

// The run leaves its settings in the model it was given and the edition of its last
// combination; the drawings are named by the combinations' numbers.
TEST(PrefabWall, RunKeepsItsSettingsInTheModelAndNamesDrawingsByCombination) {
  struct Case {
    bool counterfort;
    int basis, type, typeAfter;
    int standard, edition;
  };
  const Case cases[] = {
      {true, 0, 2, 4, BZ_TONGYONG, 2010},   // the counterfort's converted loads become user-entered
      {true, 1, 2, 2, BZ_GONGLU, 2004},
      {false, 0, 2, 2, BZ_TONGYONG, 2010},  // the cantilever's keep their class
      {false, 1, 1, 1, BZ_GONGLU, 2004},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.counterfort ? "counterfort" : "cantilever") + " basis " + std::to_string(c.basis);
    wall_test::WorkFolder work;
    std::unique_ptr<CDTQ_XuanBi_ZP> w(c.counterfort ? new CDTQ_FuBi_ZP(Wall<CDTQ_FuBi_ZP>(0))
                                                    : new CDTQ_XuanBi_ZP(Wall<CDTQ_XuanBi_ZP>(0)));
    w->m_nGuiFanYiJu = c.basis, w->m_strBaseName = "wall";
    w->m_ZuHe[3].m_bJiSuan = 1;
    w->m_PoXian[0].m_nTuZhuNum = 1, w->m_PoXian[0].m_TuZhu[0].m_nGongLu = c.type;
    w->m_nBiaoZhun = c.standard == BZ_GONGLU ? BZ_TONGYONG : BZ_GONGLU, w->m_nHuanJing = 0, w->m_nCurZuHe = 1;
    G_guifan = 1999;
    OnCalculation(c.counterfort, [&](auto& j) {
      j->m_pWall = AsModel(j, w.get());
      EXPECT_EQ(j->JiSuan(), 1) << what;
      EXPECT_EQ(j->m_pWall, w.get()) << what;
      EXPECT_TRUE(Ran(work, *j, 0) && Ran(work, *j, 3)) << what;
      EXPECT_EQ(G_guifan, c.edition) << what;
      EXPECT_EQ(w->m_nBiaoZhun, c.standard) << what;
      EXPECT_EQ(w->m_nHuanJing, 2) << what;  // the earthquake combination came last
      EXPECT_EQ(w->m_nCurZuHe, 3) << what;
      EXPECT_EQ(w->m_PoXian[0].m_TuZhu[0].m_nGongLu, c.typeAfter) << what;
      EXPECT_EQ(w->m_nJiSuanMuBiao, 0) << what;
      EXPECT_EQ(w->m_nJiChuLeiXing, 0) << what;
      const std::string tag = c.counterfort ? "wall_FBZP" : "wall_XBZP";
      EXPECT_TRUE(std::filesystem::exists(work.File(tag + "_TYL1.DXF"))) << what;
      EXPECT_TRUE(std::filesystem::exists(work.File(tag + "_TYL4.DXF"))) << what;
      EXPECT_FALSE(std::filesystem::exists(work.File(tag + "_TYL2.DXF"))) << what;
      std::ifstream in(work.File(tag + ".TXT"), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string book = enc::GbkToUtf8(ss.str());
      EXPECT_NE(book.find("【荷载组合Ⅰ (车辆荷载+永久荷载)】"), std::string::npos) << what;
      EXPECT_NE(book.find("\n\n\n【荷载组合Ⅵ (永久荷载+地震力)】"), std::string::npos) << what;  // a blank line before each heading
      EXPECT_EQ(book.find("荷载组合Ⅳ"), std::string::npos) << what;
      if (c.counterfort) {
        EXPECT_NE(book.find("连接焊缝计算"), std::string::npos) << what;
      }
    });
  }
  G_guifan = 2010;
}

// A run that comes to no result, refused or with a book it cannot write, leaves the model it
// was given and the edition as they were.
TEST(PrefabWall, RunWithoutResultLeavesTheModelAsGiven) {
  struct Case {
    const char* what;
    bool counterfort;
    void (*change)(CDTQ_XuanBi_ZP&);
    bool bookBlocked;
  };
  const Case cases[] = {
      {"at-rest pressure refused", false, [](CDTQ_XuanBi_ZP& w) { w.m_nTuYaLiFangFa = 2; }, false},
      {"no panel refused", true, [](CDTQ_XuanBi_ZP& w) { w.m_fT = 0; }, false},
      {"cantilever book blocked", false, [](CDTQ_XuanBi_ZP&) {}, true},
      {"counterfort book blocked", true, [](CDTQ_XuanBi_ZP&) {}, true},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    std::unique_ptr<CDTQ_XuanBi_ZP> w(c.counterfort ? new CDTQ_FuBi_ZP(Wall<CDTQ_FuBi_ZP>(0))
                                                    : new CDTQ_XuanBi_ZP(Wall<CDTQ_XuanBi_ZP>(0)));
    w->m_strBaseName = "wall", w->m_strResultRtf[0] = "wall.RTF";
    w->m_ZuHe[3].m_bJiSuan = 1;
    w->m_PoXian[0].m_nTuZhuNum = 1, w->m_PoXian[0].m_TuZhu[0].m_nGongLu = 2;
    w->m_PoXian[0].m_TuZhu[0].m_nBaoLiuInt = 1;
    w->m_nBiaoZhun = BZ_GONGLU, w->m_nHuanJing = 1, w->m_nCurZuHe = 1, w->m_nJiChuLeiXing = 1;
    c.change(*w);
    // A folder where the book goes: it cannot be written.
    if (c.bookBlocked) std::filesystem::create_directory(work.File("wall.RTF"));
    G_guifan = 1999;
    OnCalculation(c.counterfort, [&](auto& j) {
      j->m_pWall = AsModel(j, w.get());
      EXPECT_EQ(j->JiSuan(), 0) << c.what;
      EXPECT_EQ(Ran(work, *j, 3) != 0, c.bookBlocked) << c.what;  // a blocked book comes after the whole run
      EXPECT_EQ(G_guifan, 1999) << c.what;
      EXPECT_EQ(w->m_nBiaoZhun, int(BZ_GONGLU)) << c.what;
      EXPECT_EQ(w->m_nHuanJing, 1) << c.what;
      EXPECT_EQ(w->m_nCurZuHe, 1) << c.what;
      EXPECT_EQ(w->m_nJiChuLeiXing, 1) << c.what;
      EXPECT_EQ(w->m_PoXian[0].m_TuZhu[0].m_nGongLu, 2) << c.what;
      EXPECT_EQ(w->m_PoXian[0].m_TuZhu[0].m_nBaoLiuInt, 1) << c.what;
    });
  }
  G_guifan = 2010;
}

// Under each combination's heading the book lists the load items that take part,
// numbered among themselves, with the coefficient the combination asks for.
TEST(PrefabWall, EachCombinationListsItsLoadItems) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_strBaseName = "items";
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  z.m_bCanYu[2] = 0;  // the favourable weight stays out: the items after it move up
  z.m_nHeZaiNum = 5, z.m_strHeZaiName[4] = "车辆荷载";
  z.m_aLeiXing[4] = "基本可变荷载", z.m_aXiShu1[4] = 0.7f, z.m_aXiShu2[4] = 0.4f, z.m_bCanYu[4] = 1;
  w.m_ZuHe[1].m_bJiSuan = 1;
  w.m_ZuHe[1].m_aLeiXing[4] = "基本可变荷载", w.m_ZuHe[1].m_bCanYu[4] = 1, w.m_ZuHe[1].m_nBiaoZhi = 1;
  w.m_ZuHe[1].m_aXiShu2[4] = 0.5f;
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  std::ifstream in(work.File("items_XBZP.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  const size_t one = book.find("【荷载组合Ⅰ"), four = book.find("【荷载组合Ⅳ");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(four, std::string::npos);
  const std::string first = book.substr(one, four - one), second = book.substr(four);
  char line[200];
  std::snprintf(line, sizeof line, "     1.%s，永久荷载，分项系数：%.3f\n", z.m_strHeZaiName[0].GetString(), z.m_fFenXiang[0]);
  EXPECT_NE(first.find(line), std::string::npos) << first.substr(0, 600);
  std::snprintf(line, sizeof line, "     3.%s，永久荷载，分项系数：%.3f\n", z.m_strHeZaiName[3].GetString(), z.m_fFenXiang[3]);
  EXPECT_NE(first.find(line), std::string::npos) << "numbered among the items that take part";
  std::snprintf(line, sizeof line, "     4.%s，基本可变荷载，分项系数：%.3f，频遇值系数：0.700\n", z.m_strHeZaiName[4].GetString(),
                z.m_fFenXiang[4]);
  EXPECT_NE(first.find(line), std::string::npos) << first.substr(0, 600);
  EXPECT_NE(second.find("，准永久值系数：0.500\n"), std::string::npos) << "the combination that asks for the quasi-permanent value";
}

// The book's head (the item's name, the time, the input) is the caller's: the calculation's pages
// begin at the first calculated combination's heading, and a run with every combination switched
// off adds nothing to the book.
TEST(PrefabWall, BookPagesBeginAtTheFirstCalculatedCombination) {
  struct Case {
    bool counterfort;
    int vehicle, combination;  // the only one switched on; -1 none
    const char* begins;
  } cases[] = {
      {false, 1, 0, "\n\n【荷载组合Ⅰ (车辆荷载+永久荷载)】\n\n     结构重要性系数：1."},
      {true, 0, 0, "\n\n【荷载组合Ⅰ (人群荷载+永久荷载)】\n\n     结构重要性系数：1."},
      {true, 1, 1, "\n\n【荷载组合Ⅳ (车辆荷载+永久荷载+车辆冲击力)】\n\n     结构重要性系数：1."},
      {false, 1, -1, ""},
      {true, 1, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.counterfort ? "counterfort " : "cantilever ") + std::to_string(c.combination));
    wall_test::WorkFolder work;
    auto run = [&](auto w, auto& j) {
      w.m_strBaseName = "pages", w.m_bZuHe1_CheLiang = c.vehicle;
      for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == c.combination;
      wall_test::Calculate(j, &w);
    };
    if (c.counterfort) {
      CDTQ_JiSuan_FuBi_ZP j;
      run(Wall<CDTQ_FuBi_ZP>(1), j);
    } else {
      CDTQ_JiSuan_XuanBi_ZP j;
      run(Wall<CDTQ_XuanBi_ZP>(1), j);
    }
    const std::string book = ReadBook(work, c.counterfort ? "pages_FBZP.TXT" : "pages_XBZP.TXT");
    if (*c.begins == 0) {
      EXPECT_EQ(book, "");
    } else {
      EXPECT_EQ(book.rfind(c.begins, 0), 0u) << book.substr(0, 300);
      EXPECT_EQ(book.find("计算项目"), std::string::npos);
    }
  }
}

// A calculation no wall has been given yet: no wall, combination Ⅰ, grade indices 0, no heel
// soil, column or further load, the wall weight and earth pressure at the calculation core's 1.2,
// the other factors at 1 (γEQ keeps its 1 until the first earthquake combination).
TEST(PrefabWall, ConstructedCalculationStartsFromTheCoresFactors) {
  CDTQ_JiSuan_FuBi_ZP b;
  for (bool counterfort : {false, true})
    OnCalculation(counterfort, [&](auto& j) {
      EXPECT_EQ(j->m_pWall, nullptr);
      EXPECT_EQ(j->m_nZuHe, 0);
      EXPECT_EQ(j->m_nHunNingTu + j->m_nZongJin + j->m_nFuJin, 0);
      for (float v : {j->m_fWSoil, j->m_fXSoil, j->m_fYSoil, j->m_fWSoil2, j->m_fWCol, j->m_fXCol, j->m_fYCol, j->m_fW2,
                      j->m_fX2, j->m_fY2})
        EXPECT_EQ(v, 0.0f);
      // No slab has been designed yet: neither verdict may read as a pass.
      EXPECT_EQ(j->m_nQiangZhi, 0);
      EXPECT_EQ(j->m_nQiangZhong, 0);
      for (float g : {j->m_fGammaG1, j->m_fGammaG2, j->m_fGammaE}) EXPECT_FLOAT_EQ(g, 1.2f);
      for (float g : {j->m_fGammaS, j->m_fGammaQ, j->m_fPsiQ, j->m_fGammaI, j->m_fGammaEQE, j->m_fGammaEQ, j->m_fPsi})
        EXPECT_FLOAT_EQ(g, 1.0f);
    });
  EXPECT_EQ(b.m_nMianBan + b.m_nLeiBan, 0);
}

// The base checks and the slab designs are open to any caller: without a wall to check they
// fail, never read one.
TEST(PrefabWall, BaseChecksWithoutAWallFail) {
  for (bool counterfort : {false, true})
    OnCalculation(counterfort, [&](auto& j) {
      EXPECT_EQ(j->HuaYi_YanSuan(), 0);
      EXPECT_EQ(j->QingFu_YanSuan(), 0);
      EXPECT_EQ(j->DiJi_YanSuan(), 0);
      EXPECT_EQ(j->QiangZhi_YanSuan(), 0);
      EXPECT_EQ(j->QiangZhong_YanSuan(), 0);
    });
}

TEST(PrefabWall, RouteNotCarriedIsRefusedWithoutResults) {
  struct Case {
    const char* what;
    void (*change)(CDTQ_XuanBi_ZP&);
  };
  const Case cases[] = {
      {"inclined base leaving no slab at the toe", [](CDTQ_XuanBi_ZP& w) { w.m_nGouZaoXingShi = 1, w.m_fJiDiJiao = 30; }},
      {"key reaching past the heel", [](CDTQ_XuanBi_ZP& w) { w.m_nGouZaoXingShi = 2, w.m_fChiCaoJuZhi = 3.2f; }},
      {"a second ground segment", [](CDTQ_XuanBi_ZP& w) { w.m_nPoXianNum = 2; }},
      {"at-rest pressure", [](CDTQ_XuanBi_ZP& w) { w.m_nTuYaLiFangFa = 2; }},
      {"no panel", [](CDTQ_XuanBi_ZP& w) { w.m_fT = 0; }},
      {"slab of no thickness", [](CDTQ_XuanBi_ZP& w) { w.m_fHs = w.m_fH; }},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    c.change(w);
    CDTQ_JiSuan_XuanBi_ZP j;
    EXPECT_EQ(wall_test::Calculate(j, &w), 0) << c.what;
    EXPECT_FALSE(Ran(work, j, 0)) << c.what;
    EXPECT_FALSE(j.m_strError.IsEmpty()) << c.what;
  }
}

// The precast types take no added forces: a data file whose common block still carries some is
// calculated as the same wall without them, book and results alike, in every combination.
TEST(PrefabWall, AddedForcesInTheFileDoNotActOnAPrecastWall) {
  struct Case {
    const char* what;
    bool counterfort;
    int basis;
    float x, y, P, angle;
    int passive;
  };
  const Case cases[] = {
      {"a push on the panel toward the face", false, 0, 0.4f, -2, 80, 180, 0},
      {"a lift behind the panel", false, 0, 1.5f, -1, 60, 90, 0},
      {"a passive force under the municipal basis", false, 1, -1, -5.5f, 120, 0, 1},
      {"a downward force on the counterfort's heel", true, 0, 2, -1, 90, 270, 0},
      {"a push on the counterfort under the municipal basis", true, 1, 0, -3, 70, 180, 0},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto run = [&](bool withForce, auto& j, std::string& book) {
      auto make = [&](auto w) {
        w.m_nGuiFanYiJu = c.basis;
        for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k != 2;
        if (withForce) {
          w.m_nWaiLiNum = 1;
          CDTQ_WaiLi& f = w.m_WaiLi[0];
          f.m_fX = c.x, f.m_fY = c.y, f.m_fP = c.P, f.m_fJiao = c.angle, f.m_bBeiDong = c.passive;
          for (int k = 0; k < CDTQ_WaiLi::kZuHe; ++k) f.m_bCanYu[k] = 1, f.m_fFenXiang[k] = 1.2f;
        }
        w.Fill_Added_Variant();
        int result = 0;
        book = wall_test::CalculateBook(work, j, w, result);
        return result;
      };
      return make(Wall<typename std::remove_reference_t<decltype(j)>::Model>(0));
    };
    OnCalculation(c.counterfort, [&](auto& a) {
      OnCalculation(c.counterfort, [&](auto& b) {
        std::string plain, loaded;
        const int r0 = run(false, *a, plain), r1 = run(true, *b, loaded);
        EXPECT_EQ(r1, r0) << c.what;
        EXPECT_TRUE(b->m_strError.IsEmpty()) << c.what << ": " << b->m_strError.GetString();
        ASSERT_FALSE(plain.empty()) << c.what;
        EXPECT_EQ(loaded, plain) << c.what;
        for (int k : {0, 1, 3}) {
          EXPECT_TRUE(Ran(work, *b, k)) << c.what << " " << k;
          EXPECT_FLOAT_EQ(b->m_fHuaYi_ZuHe[2][k], a->m_fHuaYi_ZuHe[2][k]) << c.what << " " << k;
          EXPECT_FLOAT_EQ(b->m_fQingFu_ZuHe[2][k], a->m_fQingFu_ZuHe[2][k]) << c.what << " " << k;
          EXPECT_FLOAT_EQ(b->m_fPianXinJu[k], a->m_fPianXinJu[k]) << c.what << " " << k;
          EXPECT_FLOAT_EQ(b->m_fYingLi_QiangZhi[k], a->m_fYingLi_QiangZhi[k]) << c.what << " " << k;
        }
      });
    });
  }
}

TEST(PrefabWall, VehiclesSideBySideOnTheRoadGiveTheSoilColumn) {
  // Road 7 m, shoulder 0.5 m, highway class: (7 − 2 + 0.7 + 0.6) / 3.1 = 2.03 vehicles;
  // two whole ones of 550 kN lie inside 7 m, the half one's wheels start at 7.2 m.
  struct Case {
    bool counterfort;
    int type;
    float B0, z, segment, SG, L0;
  };
  const double t30 = std::tan(30 * kRad);
  const Case cases[] = {
      {false, 0, 7, 3, 10, 1100, float(13 + 6 * t30)},
      {false, 1, 7, 3, 10, 1100, float(13 + 6 * t30)},
      // The counterfort counts the wheels of 0.6 m reaching 0.1 m into the breadth by share.
      {true, 0, 7, 3, 10, float(1100 + 2 * 60 / 6.0 + 2 * 70 / 6.0), float(13 + 6 * t30)},
      {false, 0, 7, 20, 10, 1100, 20},  // the spread is capped
      // City B, first wheels 1.1 m from the edge: (7 − 2.2 + 0.7 + 0.6) / 3.1 = 1.97, one
      // vehicle of 300 kN and half of one, 150 kN; spread at most 10 on a 10 m segment, else 15.
      {false, 3, 7, 10, 10, 450, 10},
      {false, 3, 7, 10, 10.5f, 450, 15},
  };
  for (const Case& c : cases) {
    CDTQ_XuanBi_ZP w;
    w.m_fTianTu_Gama = 18, w.m_fFenDuanChang = c.segment;
    CHuanSuanTuZhu t;
    t.m_nGongLu = c.type, t.m_fJuLi = 0.5f;
    OnCalculation(c.counterfort, [&](auto& j) {
      const float h0 = j->Get_h0(&w, &t, c.B0, 7, c.z, nullptr);
      EXPECT_NEAR(h0, c.SG / c.B0 / c.L0 / 18, 1e-4) << c.type << " " << c.z << " " << c.segment;
    });
  }
  EXPECT_NEAR(0.5303, 1100 / 7.0 / (13 + 6 * t30) / 18, 1e-4);
  CDTQ_XuanBi_ZP w;
  CHuanSuanTuZhu t;
  t.m_nGongLu = 0;
  CDTQ_JiSuan_XuanBi_ZP j;
  EXPECT_EQ(j.Get_h0(&w, &t, 0, 7, 3, nullptr), 0);
}

// Without the highway rules a standard-class load keeps its entered height and takes the breadth
// the unloaded wedge cuts from the road as its width; the crowd becomes its own soil layer over the
// road beyond its start, q / γ high. Both stay in the model after the run.
TEST(PrefabWall, NationalTrafficKeepsItsHeightAndTakesTheWedgesBreadth) {
  for (bool counterfort : {false, true}) {
    wall_test::WorkFolder work;
    auto run = [&](auto w) {
      w.m_PoXian[0].m_fDx = 7, w.m_PoXian[0].m_fRenQunQ = 3, w.m_PoXian[0].m_RenQun.m_fJuLi = 1;
      w.m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
      t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 1, t.m_fH0 = 0.8f;
      w.m_ZuHe[1].m_bJiSuan = 1;
      OnCalculationOf<decltype(w)>([&](auto& j) {
        j->m_pWall = AsModel(j, &w);
        ASSERT_EQ(j->JiSuan(), 1);
        EXPECT_FLOAT_EQ(t.m_fH0, 0.8f) << counterfort;
        if (!counterfort) {
          // The breadth from the panel's back to where the load-free wedge meets the road.
          EXPECT_GT(t.m_fB0, 1.5f);
          EXPECT_LT(t.m_fB0, 7);
        }
        EXPECT_NEAR(w.m_PoXian[0].m_RenQun.m_fH0, 3.0 / 18, 1e-5) << counterfort;
        EXPECT_FLOAT_EQ(w.m_PoXian[0].m_RenQun.m_fB0, 6) << counterfort;
      });
    };
    if (counterfort) run(Wall<CDTQ_FuBi_ZP>(0));
    else run(Wall<CDTQ_XuanBi_ZP>(0));
  }
}

TEST(PrefabWall, HighwayTrafficBecomesASoilColumnOverTheRoad) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_nGuiFanYiJu = 1, w.m_strBaseName = "road";
  w.m_PoXian[0].m_fDx = 7;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& t = w.m_PoXian[0].m_TuZhu[0];
  t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 1, t.m_fH0 = 3;
  w.m_ZuHe[3].m_bJiSuan = 1;
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0) && Ran(work, j, 3));
  std::ifstream in(work.File("road_XBZP.TXT"), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string book = enc::GbkToUtf8(ss.str());
  // The entered height is replaced by the wheels' own; the earthquake combination has none.
  EXPECT_GT(ThrustOfCombination(book, 0).Ex, ThrustOfCombination(book, 3).Ex * 1.05);
  EXPECT_NE(book.find("公路—Ⅰ级"), std::string::npos);
  const auto at = book.find("换算土柱高度 h0 = ");
  ASSERT_NE(at, std::string::npos);
  // The model keeps the conversion: the whole road as the load's width and the wheels' height.
  const double h0 = std::atof(book.c_str() + at + std::string("换算土柱高度 h0 = ").size());
  EXPECT_GT(h0, 0.1);
  EXPECT_NEAR(t.m_fH0, h0, 0.0006);
  EXPECT_FLOAT_EQ(t.m_fB0, 7);
  // A crowd instead of traffic needs no vehicles.
  w.m_bZuHe1_CheLiang = 0;
  CDTQ_JiSuan_XuanBi_ZP k;
  w.m_strBaseName = "crowd";
  wall_test::Calculate(k, &w);
  const std::string crowd = ReadBook(work, "crowd_XBZP.TXT");
  const double Ex0 = ThrustOfCombination(crowd, 0).Ex, Ex3 = ThrustOfCombination(crowd, 3).Ex;
  EXPECT_NEAR(Ex0 / Ex3, 1, 0.1);
  EXPECT_GT(Ex0, Ex3);
}

// A combination calculated on its own, as the driver's interface allows, takes the model's
// choice of crowd or traffic for combination Ⅰ: its thrust is the whole run's and its drawing is
// titled by it.
TEST(PrefabWall, CombinationCalculatedOnItsOwnTakesTheModelsCrowdOrTraffic) {
  struct Case {
    bool counterfort;
    int traffic;
    const char* title;
  };
  const Case cases[] = {{false, 0, "(人群+永久荷载)"}, {false, 1, "(车辆荷载+永久荷载)"}, {true, 0, "(人群+永久荷载)"}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto run = [&](auto w) {
      w.m_bZuHe1_CheLiang = c.traffic, w.m_PoXian[0].m_fRenQunQ = 9, w.m_strBaseName = "own";
      for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 0;
      // The whole run of the same model meets the same thrust: a crowd stands on the road as soil.
      float whole = 0, alone = 0;
      OnCalculationOf<decltype(w)>([&](auto& j) {
        auto copy = w;
        copy.m_strBaseName = "whole";
        wall_test::Calculate(*j, &copy);
        ASSERT_TRUE(Ran(work, *j, 0)) << c.counterfort << c.traffic;
        whole = j->m_fEx;
      });
      OnCalculationOf<decltype(w)>([&](auto& j) {
        j->m_pWall = AsModel(j, &w);
        j->JiSuan_OneZuhe(0, 0);
        alone = j->m_fEx;
      });
      EXPECT_GT(whole, 0) << c.counterfort << c.traffic;
      EXPECT_FLOAT_EQ(alone, whole) << c.counterfort << c.traffic;
    };
    if (c.counterfort) run(Wall<CDTQ_FuBi_ZP>(0));
    else run(Wall<CDTQ_XuanBi_ZP>(0));
    const std::string dxf = work.File(c.counterfort ? "own_FBZP_TYL1.DXF" : "own_XBZP_TYL1.DXF");
    EXPECT_GE(wall_test::CaptionOf(dxf, c.title).at, 0) << c.counterfort << c.traffic;
  }
}

// The verdicts of the checks are the combinations' own: the run that made them returns 1
// whether they pass or fail.
TEST(PrefabWall, VerdictsAreTheCombinationsAndTheRunReturnsOneEitherWay) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fJiDiMoCa = 0.9f, w.m_fHk = 0.6f;  // comfortably stable, the panel deep in its socket
  for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = 1;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "good";
  EXPECT_EQ(wall_test::Calculate(j, &w), 1);
  const std::string good = ReadBook(work, "good_XBZP.TXT");
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(Ran(work, j, k)) << k;
    EXPECT_FALSE(CombinationOfBook(good, k).empty()) << k;
    EXPECT_FALSE(TellsAFailure(CombinationOfBook(good, k))) << k;
  }
  // One failed check in one combination is a failure of the wall.
  w.m_fJiDiMoCa = 0.3f;
  CDTQ_JiSuan_XuanBi_ZP k;
  w.m_strBaseName = "slides";
  EXPECT_EQ(wall_test::Calculate(k, &w), 1);
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(Ran(work, k, c)) << c;
  const std::string slides = ReadBook(work, "slides_XBZP.TXT");
  EXPECT_TRUE(TellsAFailure(CombinationOfBook(slides, 0)));
  EXPECT_FALSE(TellsAFailure(CombinationOfBook(slides, 2)));  // lifting does not depend on the base
  // The counterfort twin passes the same way, with an element light enough to lift (panel
  // 84 kN, rib 60 kN); its welds need a lever arm.
  auto f = Wall<CDTQ_FuBi_ZP>(0);
  f.m_fJiDiMoCa = 0.9f, f.m_fHk = 0.6f, f.m_fBx = 1.5f;
  for (int k = 0; k < 4; ++k) f.m_ZuHe[k].m_bJiSuan = 1;
  CDTQ_JiSuan_FuBi_ZP jf;
  EXPECT_EQ(wall_test::Calculate(jf, &f), 1);
  float weight = 0;
  EXPECT_EQ(jf.Get_YuZhi_Zong_Zhong(weight, 147, 1), 1);
  EXPECT_NEAR(weight, 144, 1e-3);
  f.m_fHanFengLiBi = 0;
  CDTQ_JiSuan_FuBi_ZP jg;
  f.m_strBaseName = "welds";
  EXPECT_EQ(wall_test::Calculate(jg, &f), 1);
  // The welds' finding is the book's: the one change from the passing twin shows there.
  EXPECT_TRUE(TellsAFailure(CombinationOfBook(ReadBook(work, "welds_FBZP.TXT"), 0)));
}

TEST(PrefabWall, LiftedElementHangsFromItsPointsUnderItsOwnWeight) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fHk = 0.15f, w.m_fA1 = w.m_fA2 = 0.5f, w.m_strBaseName = "lift";
  for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 2;
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 2));
  EXPECT_FALSE(Ran(work, j, 0));
  // 0.4 × 2 × 5.15 m of concrete, booked and not kept: the check leaves the calculation as it
  // found it.
  float weight = 0;
  EXPECT_EQ(j.Get_YuZhi_Zong_Zhong(weight, 147, 1), 1);
  EXPECT_NEAR(weight, 0.4 * 2 * 5.15 * 25, 1e-3);
  const std::string book = ReadBook(work, "lift_XBZP.TXT");
  EXPECT_NE(book.find("重量为：103.000(kN) ,"), std::string::npos);
  // Along the height 5.15 m on points 0.5 m from its ends, 10 kN/m: overhangs 10·0.5²/2,
  // between the points 10·4.15²/8 less that; along the panel 2 m on points 0.5 m in. The
  // element lies face down: the overhangs pull its soil side, the span its face. Each is
  // booked as it is and designed at the lifting factor.
  const double g = w.m_ZuHe[2].m_fFenXiang[0];
  std::vector<double> booked, designed;
  for (size_t at = 0; (at = book.find("最大弯矩M = ", at)) != std::string::npos; ++at)
    booked.push_back(std::atof(book.c_str() + at + std::strlen("最大弯矩M = ")));
  for (size_t at = 0; (at = book.find("截面弯矩  M  = ", at)) != std::string::npos; ++at) {
    double m, f, d;
    ASSERT_EQ(std::sscanf(book.c_str() + at + std::strlen("截面弯矩  M  = "), "%lf * %lf = %lf", &m, &f, &d), 3);
    designed.push_back(d);
  }
  const double expect[] = {1.25, 10 * 4.15 * 4.15 / 8 - 1.25, 1.25, 0};
  ASSERT_EQ(booked.size(), 4u);
  ASSERT_EQ(designed.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(booked[i], expect[i], 0.001) << i;
    EXPECT_NEAR(designed[i], g * expect[i], 0.002) << i;
  }
  EXPECT_FALSE(TellsAFailure(CombinationOfBook(book, 2)));
  EXPECT_NE(CombinationOfBook(book, 2).find("    满足要求！"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work.File("lift_XBZP_TYL3.DXF")));
  {
    // The caption centred on its stored length: ten bytes, 200 units each.
    CBase_SGT d;
    ASSERT_TRUE(d.Read_FileDxf_To_Mem(work.File("lift_XBZP_TYL3.DXF").c_str()));
    float x = 1e9f, y = 1e9f;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == "(吊装验算)")
        x = static_cast<DxfText*>(e)->m_fX, y = static_cast<DxfText*>(e)->m_fY;
    EXPECT_NEAR(x, -1000, 1e-3);
    EXPECT_NEAR(y, 1500, 1e-3);
  }
  // The largest lifting weight is 147 kN, reaching it within 0.00001 still lifts.
  struct Case {
    float Bx;
    int ok;
  };
  for (const Case& c : {Case{2.8f, 1}, Case{2.9f, 0}}) {
    auto v = w;
    v.m_fHs = 5.1f, v.m_fH = 6.1f, v.m_fBx = c.Bx;  // 0.4 × 5.25 × 25 = 52.5 kN per metre
    CDTQ_JiSuan_XuanBi_ZP h;
    v.m_strBaseName = "heavy";
    wall_test::Calculate(h, &v);
    float weight = 0;
    EXPECT_EQ(h.Get_YuZhi_Zong_Zhong(weight, 147, 1), c.ok) << c.Bx;
    EXPECT_NEAR(weight, 52.5 * c.Bx, 1e-3) << c.Bx;
    const std::string lifting = CombinationOfBook(ReadBook(work, "heavy_XBZP.TXT"), 2);
    ASSERT_FALSE(lifting.empty()) << c.Bx;
    EXPECT_EQ(!TellsAFailure(lifting), c.ok != 0) << c.Bx;
  }
}

TEST(PrefabWall, PanelSectionsCarryThePressureAboveThemAsACantilever) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_ZuHe[1].m_bJiSuan = 1, w.m_fZhongYaoXing = 1.1f, w.m_fHk = 0.3f;
  w.m_nChongJiNum = 1, w.m_fChongJiP[0] = 10, w.m_fChongJiH[0] = 0.5f;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  // The pressure on the panel grows linearly with the depth, horizontally 18·z·Ka·cos(α + δ).
  const double a = std::atan(2.0 / 6), phi = 30 * kRad, p = 18 * CoulombKa(phi, a, phi) * std::cos(a + phi);
  const double gE = w.m_ZuHe[0].m_fFenXiang[0], gI = w.m_ZuHe[1].m_fFenXiang[4];
  const std::string book = ReadBook(work, "book_XBZP.TXT");
  const auto first = PanelSectionsOf(CombinationOfBook(book, 0)), traffic = PanelSectionsOf(CombinationOfBook(book, 1));
  ASSERT_EQ(first.size(), 4u);
  ASSERT_EQ(traffic.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double h = sec[i];
    EXPECT_NEAR(first[i].Mk, p * h * h * h / 6, 0.005 * p * h * h * h / 6 + 1e-3) << h;
    EXPECT_NEAR(first[i].M, 1.1 * gE * p * h * h * h / 6, 0.005 * p * h * h * h / 6 + 1e-3) << h;
    EXPECT_NEAR(first[i].V, 1.1 * gE * p * h * h / 2, 0.005 * p * h * h / 2 + 1e-3) << h;
    // The impact of the traffic combination acts on every section, with its lever to it (each
    // printed to the book's 0.001).
    EXPECT_NEAR(traffic[i].M - first[i].M, 1.1 * gI * 10 * (h + 0.5), 1e-2) << h;
    EXPECT_NEAR(traffic[i].V - first[i].V, 1.1 * gI * 10, 1.5e-3) << h;
    EXPECT_GT(first[i].As, 0);
  }
  EXPECT_EQ(sec[3], 5);
  // The socket holds the root moment per metre without γ0: Hk = √(M / 0.0833 fc), C30 14.3 MPa.
  const double M0 = gE * p * 125 / 6, M1 = M0 + gI * 10 * 5.5;
  const std::string pages = CombinationOfBook(book, 0);
  const char* const depth = "      面板嵌入基础深度：Hk = ";
  const double Hk0 = wall_test::NumberAfter(pages, depth), Hk1 = wall_test::NumberAfter(CombinationOfBook(book, 1), depth);
  EXPECT_NEAR(Hk0, std::sqrt(M0 / (0.0833 * 14300)), 1e-3);
  EXPECT_NEAR(Hk1, std::sqrt(M1 / (0.0833 * 14300)), 1e-3);
  // The depth needed is the answer, not a check against the 0.3 m entered: no verdict on it.
  ASSERT_GT(Hk0, 0.3);
  EXPECT_EQ(pages.find("面板嵌入深度满足"), std::string::npos);
  EXPECT_EQ(pages.find("面板嵌入深度不满足"), std::string::npos);
}

// Each panel section keeps the outcome of its own shear check beside its verdict: a heavy impact
// on the parapet pushes the deeper sections past the shear a 0.4 m C30 panel can take at all,
// 0.25·fc·b·h0 = 1251.25 kN with h0 = 350 mm.
TEST(PrefabWall, PanelSectionKeepsItsShearCheck) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 1;
  w.m_nChongJiNum = 1, w.m_fChongJiP[0] = 875, w.m_fChongJiH[0] = 0.5f;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 1));
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  const auto sections = PanelSectionsOf(CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 1));
  ASSERT_EQ(sections.size(), 4u);
  int held = 0;
  for (int i = 0; i < static_cast<int>(sec.size()); ++i) {
    const bool carried = sections[i].V <= 1251.25;
    EXPECT_EQ(j.m_nJieMianJianSec[i], carried ? 1 : 0) << sec[i];
    if (!carried) {
      EXPECT_EQ(j.m_nJieMianOK[i], 0) << sec[i];
    }
    held += carried;
  }
  EXPECT_TRUE(held > 0 && held < static_cast<int>(sec.size())) << held;
}

TEST(PrefabWall, ToeAndHeelSlabsAreCantileversUnderTheFactoredBasePressure) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fZhongYaoXing = 1.1f, w.m_fHk = 0.2f;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const std::string book = ReadBook(work, "book_XBZP.TXT");
  const SlabRoot toe = SlabOfCombination(book, 0, false), heel = SlabOfCombination(book, 0, true);
  const float* f = w.m_ZuHe[0].m_fFenXiang;
  const double gE = f[0], gG1 = f[1], gG2 = f[2], gS = f[3], g0 = 1.1;
  Statics s = CoulombStatics();
  const double N = gG1 * s.G + gE * s.Ey + gS * s.Ws;
  const double M = gG1 * s.G * (s.xg - s.xToe) + gE * (s.Ey * s.Zx - s.Ex * s.Zy) + gS * s.Ws * (s.xs - s.xToe);
  const double B = s.B, e = B / 2 - M / N;
  ASSERT_LT(std::fabs(e), B / 6);
  auto sigma = [&](double x) { return N / B * (1 + 6 * e / B) - 12 * N * e / (B * B * B) * x; };
  // Toe 1 m long, 1 m thick: the pressure up against its weight (favourable).
  const double s1 = sigma(0), sr = sigma(1);
  const double Mtoe = sr / 2 + (s1 - sr) / 3 - gG2 * 25 * 0.5, Vtoe = (s1 + sr) / 2 - gG2 * 25;
  EXPECT_NEAR(toe.M, g0 * Mtoe, 0.05);
  EXPECT_NEAR(toe.Q, g0 * Vtoe, 0.05);
  // Heel 2 m from the panel's back at x 0.4: its weight, the soil on it and the thrust's
  // vertical part (at the thrust's own point, 2/3 of the heel out) press it down.
  const double h1 = sigma(1.4), h2 = sigma(B);
  const double Mp = h1 * 2 + (h2 - h1) * 4 / 3.0, Fp = (h1 + h2);
  const double Mheel = -(Mp - gG1 * 50 - gS * s.Ws * (s.xs - 0.4) - gE * s.Ey * 4 / 3.0);
  EXPECT_NEAR(heel.M, g0 * Mheel, 0.1);
  EXPECT_NEAR(heel.Q, g0 * std::fabs(Fp - gG1 * 50 - gS * s.Ws - gE * s.Ey), 0.1);
  // The socket takes the panel's embedment out of both root sections.
  EXPECT_DOUBLE_EQ(toe.H, 0.8);
  EXPECT_DOUBLE_EQ(heel.H, 0.8);
  EXPECT_GT(j.m_fAsQiangZhong, 0);
}

// Under Rankine pressure the crowd (9 kPa, a 0.5 m soil layer) and the soil take their own
// factors inside the pressure: on the panel 6z + 3 kPa, designed as 1.2·6z + 1.4·3.
TEST(PrefabWall, RankineMembersTakeTheSoilAndTheSurchargeFactorsApart) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 9;
  w.m_fZhongYaoXing = 1.1f, w.m_fHk = 0.2f;
  float* f = w.m_ZuHe[0].m_fFenXiang;
  f[0] = 1.2f, f[1] = 1.2f, f[2] = 1.0f, f[3] = 1.2f, f[5] = 1.4f;
  CDTQ_JiSuan_XuanBi_ZP j;
  w.m_strBaseName = "book";
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  const double gE = 1.2, gQ = 1.4, g0 = 1.1;
  const auto sections = PanelSectionsOf(CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 0));
  ASSERT_EQ(sections.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double h = sec[i];
    const double Mk = h * h * h + 1.5 * h * h, Md = gE * h * h * h + gQ * 1.5 * h * h, Vd = gE * 3 * h * h + gQ * 3 * h;
    EXPECT_NEAR(sections[i].Mk, Mk, 0.005 * Mk) << h;
    EXPECT_NEAR(sections[i].M, g0 * Md, 0.005 * g0 * Md) << h;
    EXPECT_NEAR(sections[i].V, g0 * Vd, 0.005 * g0 * Vd) << h;
  }
  // The socket holds the root moment 5 m down, without γ0.
  const double Mroot = gE * 125 + gQ * 1.5 * 25;
  EXPECT_NEAR(wall_test::NumberAfter(CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 0), "      面板嵌入基础深度：Hk = "),
              std::sqrt(Mroot / (0.0833 * 14300)), 1e-3);
  // The base under the design thrust on the vertical through the heel's end (6 m): the soil's
  // triangle at 2 m and the crowd's rectangle at 3 m above the base.
  const double ExD = gE * 108 + gQ * 18, ZyD = (gE * 108 * 2 + gQ * 18 * 3) / ExD;
  Statics s(ExD, 0, ZyD, 3.4);
  s.Ws = 18 * 5 * 2 + 9 * 2, s.xs = 1.4;  // the crowd on the heel rides with the soil
  const double N = 1.2 * s.G + 1.2 * s.Ws;
  const double M = 1.2 * s.G * (s.xg - s.xToe) + 1.2 * s.Ws * (s.xs - s.xToe) - ExD * ZyD;
  const double B = s.B, e = B / 2 - M / N;
  ASSERT_LT(std::fabs(e), B / 6);
  auto sigma = [&](double x) { return N / B * (1 + 6 * e / B) - 12 * N * e / (B * B * B) * x; };
  const double s1 = sigma(0), sr = sigma(1);
  const std::string book = ReadBook(work, "book_XBZP.TXT");
  EXPECT_NEAR(SlabOfCombination(book, 0, false).M, g0 * (sr / 2 + (s1 - sr) / 3 - 25 * 0.5), 0.05);
  // No thrust presses on the heel: only its weight and the soil and crowd on it.
  const double h1 = sigma(1.4), h2 = sigma(B);
  const double Mheel = -(h1 * 2 + (h2 - h1) * 4 / 3.0 - 1.2 * 50 - 1.2 * s.Ws * (s.xs - 0.4));
  EXPECT_NEAR(SlabOfCombination(book, 0, true).M, g0 * Mheel, 0.1);
}

TEST(PrefabWall, SocketDepthHasAMinimumAndNeedsAStrengthForTheGrade) {
  struct Case {
    int basis, grade;
    float Hs, Hk;
    float required;  // 0: no strength for the grade
  };
  const Case cases[] = {
      {0, 3, 1.0f, 0.25f, 0.25f},  // a low panel needs less than the minimum
      {1, 7, 5.0f, 1.0f, 0},       // the municipal strengths stop at the seventh grade
      {0, 14, 5.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    w.m_nGuiFanYiJu = c.basis, w.m_fHs = c.Hs, w.m_fH = c.Hs + 1, w.m_fHk = c.Hk;
    w.m_nHNT_GB = w.m_nHNT_GL = c.grade;
    CDTQ_JiSuan_XuanBi_ZP j;
    w.m_strBaseName = "book";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << c.grade;
    const std::string pages = CombinationOfBook(ReadBook(work, "book_XBZP.TXT"), 0);
    const double Hk = wall_test::NumberAfter(pages, "      面板嵌入基础深度：Hk = ");
    if (c.required > 0) {
      EXPECT_NEAR(Hk, c.required, 1e-6) << c.grade;
      EXPECT_NE(pages.find("       计算得Hk = "), std::string::npos) << c.grade;  // below the minimum first
    } else {
      EXPECT_TRUE(std::isnan(Hk)) << c.grade;
      EXPECT_NE(pages.find("      混凝土强度等级超出范围，无法计算面板嵌入深度。\n"), std::string::npos) << c.grade;
    }
  }
}

// The socket depth is a finding of the book, never a failed step: a grade without a strength
// writes its red line and the operation still answers 1, as with a depth sized.
TEST(PrefabWall, SocketDepthAnswersOneAlsoWithoutAStrength) {
  struct Probe : CDTQ_JiSuan_XuanBi_ZP {
    int Socket(CDTQ_XuanBi* c) {
      m_pZuHe = c;
      const int r = QianRu_YanSuan();
      m_pZuHe = nullptr;
      return r;
    }
  };
  struct Case {
    int basis, grade;
  } const cases[] = {{0, 3}, {1, 7}, {0, 14}, {1, -1}};
  for (const Case& c : cases) {
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    w.m_nGuiFanYiJu = c.basis;
    auto cantilever = CDTQ_JiSuan_XuanBi_ZP::AsCantilever(w);
    Probe j;
    j.m_pWall = &w, j.m_nHunNingTu = c.grade;
    EXPECT_EQ(j.Socket(cantilever.get()), 1) << c.basis << " " << c.grade;
  }
}

TEST(PrefabWall, CounterfortTwinDiffersByItsRibUnderRankine) {
  wall_test::WorkFolder work;
  for (int method : {0, 1}) {
    auto a = Wall<CDTQ_XuanBi_ZP>(method);
    auto b = Wall<CDTQ_FuBi_ZP>(method);
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    a.m_strBaseName = "a", b.m_strBaseName = "b";
    wall_test::Calculate(ja, &a);
    wall_test::Calculate(jb, &b);
    ASSERT_TRUE(Ran(work, ja, 0) && Ran(work, jb, 0));
    EXPECT_NEAR(ThrustOfCombination(ReadBook(work, "b_FBZP.TXT"), 0).Ex,
                ThrustOfCombination(ReadBook(work, "a_XBZP.TXT"), 0).Ex, 1e-3);
    if (method == 0) {
      EXPECT_NEAR(jb.m_fQiangShen_W, ja.m_fQiangShen_W, 1e-3);
      EXPECT_NEAR(jb.m_fHuaYi_ZuHe[2][0], ja.m_fHuaYi_ZuHe[2][0], 1e-5);
      continue;
    }
    float Wr, xr, yr, Ar;
    b.Get_LeiBan_G(Wr, xr, yr, Ar);
    ASSERT_GT(Wr, 0);
    EXPECT_NEAR(jb.m_fQiangShen_W, ja.m_fQiangShen_W + Wr, 1e-3);
    EXPECT_NEAR(jb.m_fWSoil, ja.m_fWSoil - 18 * Ar, 1e-3);
    // The rib is concrete where soil was: the vertical load grows by its excess weight.
    EXPECT_NEAR(jb.m_fHuaYi_ZuHe[1][0] - ja.m_fHuaYi_ZuHe[1][0], 0.5 * (Wr - 18 * Ar), 1e-2);
  }
}

TEST(PrefabWall, FilletWeldsTakeTheLargestOfTheirThreeLengths) {
  struct Case {
    float N, V, hf, l1, l2, l3, l;  // lengths in mm
  };
  // hf 8 mm, fw 160 N/mm², βf 1.22: throat 5.6 mm.
  const Case cases[] = {
      {50, 100, 8, 45.74f, 111.61f, 120.62f, 136.62f},
      {100, 50, 8, 91.49f, 55.80f, 107.16f, 123.16f},
      {0, 0, 8, 0, 0, 0, 16},
      {50, 100, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    CDTQ_JiSuan_FuBi_ZP_HanFeng r;
    r.N = c.N, r.V = c.V, r.hf = c.hf, r.fw = 160, r.BetaF = 1.22f;
    r.Caculate();
    EXPECT_NEAR(r.lw * 1000, std::max({c.l1, c.l2, c.l3}), 0.01) << c.N << " " << c.V;
    EXPECT_NEAR(r.l * 1000, c.l, 0.01) << c.N << " " << c.V;
  }
  // The vertical weld takes the shear across it, the horizontal one the tension.
  CDTQ_JiSuan_FuBi_ZP j;
  // Outside a calculation there is no wall or combination whose rib forces the welds carry.
  EXPECT_EQ(j.HanFeng_YanSuan(), 0);
  float Lv, Lh;
  j.Caculate_HanFeng(Lv, Lh, 100, 50, 8, 160, 1.22f);
  EXPECT_NEAR(Lv * 1000, 136.62, 0.01);
  EXPECT_NEAR(Lh * 1000, 123.16, 0.01);
  // A record calculated on its construction values (βf 1.0, fw 160 N/mm²) still converts its
  // strength: hf 10 mm, N 0, V 56 kN need 56 / (160000 · 0.007) = 0.05 m, 70 mm with the ends.
  CDTQ_JiSuan_FuBi_ZP_HanFeng d;
  EXPECT_STREQ(d.m_strText.GetString(), "1.0");
  d.V = 56, d.hf = 10;
  d.Caculate();
  EXPECT_FLOAT_EQ(d.fw, 160000);
  EXPECT_NEAR(d.lw * 1000, 50, 1e-3);
  EXPECT_NEAR(d.l * 1000, 70, 1e-3);
}

TEST(PrefabWall, CounterfortPanelAndRibsCarryTheEarthPressureOfTheirElement) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(0);
  // Ribs 3 m high from the slab: the panel stands 2 m free above them; elements 2 m long.
  w.m_fHs2 = 3, w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  w.m_fZhongYaoXing = 1.1f, w.m_nMianBanMoXing = 0, w.m_fHanFengLiBi = 0.5f, w.m_fHanJiao = 8;
  w.m_ZuHe[1].m_bJiSuan = 1, w.m_nChongJiNum = 1, w.m_fChongJiP[0] = 10, w.m_fChongJiH[0] = 0.5f;
  w.m_strBaseName = "cf";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0) && Ran(work, j, 1));
  // The panel's sections in the book's order: support, span, the vertical strip's two, above the
  // rib top, and in combination Ⅳ the horizontal check under the impact's support and span.
  const std::string pages = ReadBook(work, "cf_FBZP.TXT");
  const auto panel0 = CounterfortSectionsOf(pages, 0, kPanelPart), panel1 = CounterfortSectionsOf(pages, 1, kPanelPart);
  const auto rib0 = CounterfortSectionsOf(pages, 0, kRibPart), rib1 = CounterfortSectionsOf(pages, 1, kRibPart);
  ASSERT_EQ(panel0.size(), 5u);
  ASSERT_EQ(panel1.size(), 7u);
  const double a = std::atan(2.0 / 6), phi = 30 * kRad, p = 18 * CoulombKa(phi, a, phi) * std::cos(a + phi);
  const double gE = w.m_ZuHe[0].m_fFenXiang[0], gI = w.m_ZuHe[1].m_fFenXiang[4], g0 = 1.1, L = 1.7;
  // Between the ribs: the mean of the ordinates 0 and 5p over the panel's height, which carries
  // γ0 before the forces take it again (1.21 times with γ0 = 1.1); the span moment 12/20 of the
  // support's.
  const double q = gE * 2.5 * p;
  EXPECT_NEAR(panel0[0].M, g0 * g0 * q * L * L / 12, 1e-3);
  EXPECT_NEAR(panel0[0].V, g0 * g0 * q * L / 2, 1e-3);
  EXPECT_NEAR(panel0[1].M, g0 * g0 * q * L * L / 20, 1e-3);
  EXPECT_NEAR(panel0[3].M, g0 * 0.03 * gE * 5 * p * 5 * L, 1e-3);
  // The book's design ordinate is that mean with γ0 on it, the one the forces are made from.
  char mean[96];
  std::snprintf(mean, sizeof mean, "    简化土压力图形中，土压应力设计值 = %.3f(kPa)\n", g0 * q);
  EXPECT_NE(ReadBook(work, "cf_FBZP.TXT").find(mean), std::string::npos) << mean;
  // Above the rib top a cantilever 2 m high under a triangle of pressure: p·2³/6 and p·2²/2.
  EXPECT_NEAR(panel0[4].M, g0 * gE * p * 8 / 6, 1e-2);
  EXPECT_NEAR(panel0[4].V, g0 * gE * p * 2, 1e-2);
  EXPECT_NEAR(panel1[4].M - panel0[4].M, g0 * gI * 10 * 2.5, 1e-2);
  // With the impact the panel spans again 0.3 m under the rib top's level, under the ordinate there
  // and the impact's line load, which carry no γ0: the forces take it once.
  const double q2 = gE * 2.3 * p + gI * 10;
  EXPECT_NEAR(panel1[5].M, g0 * q2 * L * L / 12, 1e-2);
  EXPECT_NEAR(panel1[5].V, g0 * q2 * L / 2, 1e-2);
  // The rib of one element 2 m long, as a cantilever from the slab.
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  ASSERT_EQ(rib0.size(), 4u);
  ASSERT_EQ(rib1.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double d = sec[i];
    EXPECT_NEAR(rib0[i].M, g0 * gE * 2 * p * d * d * d / 6, 0.005 * p * d * d * d + 1e-3) << d;
    EXPECT_NEAR(rib0[i].V, g0 * gE * 2 * p * d * d / 2, 0.005 * p * d * d + 1e-3) << d;
    EXPECT_NEAR(rib1[i].M - rib0[i].M, g0 * gI * 2 * 10 * (d + 0.5), 1e-2) << d;
  }
  // The plate's welds hold the rib's foot moment as a couple over the lever arm.
  const double d = 5.15, M = g0 * gE * 2 * p * d * d * d / 6, Q = g0 * gE * 2 * p * d * d / 2;
  CDTQ_JiSuan_FuBi_ZP k;
  float Lv, Lh;
  k.Caculate_HanFeng(Lv, Lh, M / 0.5 / 2, Q / 2, 8, w.m_fHanFengQiangDu, w.m_fBetaF);
  // The lengths are kept in the book alone: the first combination's welds come first.
  const std::string book = ReadBook(work, "cf_FBZP.TXT");
  auto length = [&](const std::string& lead) {
    const size_t at = book.find(lead);
    return at == std::string::npos ? -1.0 : std::atof(book.c_str() + at + lead.size());
  };
  EXPECT_NEAR(length("     竖向焊缝实际长度："), Lv * 1000, 0.005 * Lv * 1000);
  EXPECT_NEAR(length("     水平焊缝实际长度："), Lh * 1000, 0.005 * Lh * 1000);
}

// The weld chapter's note stands in the report writer's colour 9 at letter height 20: in the text
// book a styled run whose colour is that palette entry and whose size factor makes 20 of the
// book's text size 21.
TEST(PrefabWall, TheWeldNoteIsInColourNineAtLetterHeightTwenty) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(0);
  w.m_fHs2 = 3, w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  w.m_fHanFengLiBi = 0.5f, w.m_fHanJiao = 8, w.m_strBaseName = "note";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const std::string book = ReadBook(work, "note_FBZP.TXT");
  const std::string note = "    注：钢板两侧按照对称设置焊缝，下面计算仅仅对一侧进行计算。";
  const size_t at = book.find(note);
  ASSERT_NE(at, std::string::npos);
  const std::string key = "TextStyle=";
  const size_t style = book.rfind(key, at);
  ASSERT_NE(style, std::string::npos) << book.substr(at - 100, 300);
  ASSERT_EQ(at, style + key.size() + 21) << book.substr(style, 200);
  unsigned long colour = 0;
  float factor = 0;
  ASSERT_EQ(std::sscanf(book.c_str() + style + key.size(), "%lu %f", &colour, &factor), 2);
  EXPECT_EQ(colour, CRTF::PaletteColor(9));
  EXPECT_EQ(static_cast<int>(21 * factor), 20);
  // The note's two line ends follow it, then the design values' heading.
  EXPECT_NE(book.find("\n\n     按设计值计算:", at), std::string::npos);
}

// The counterfort's panel and ribs under Rankine pressure with the crowd: the design
// pressure 1.2·6z + 1.4·3 kPa, the soil's and the crowd's parts each with its own factor.
TEST(PrefabWall, CounterfortMembersUnderRankineTakeTheirFactorsInThePressure) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(1);
  w.m_fHs2 = 3, w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  w.m_fZhongYaoXing = 1.1f, w.m_nMianBanMoXing = 0, w.m_fHanFengLiBi = 0.5f, w.m_fHanJiao = 8;
  w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 9, w.m_strBaseName = "rk";
  float* f = w.m_ZuHe[0].m_fFenXiang;
  f[0] = 1.2f, f[5] = 1.4f;
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const auto panel = CounterfortSectionsOf(ReadBook(work, "rk_FBZP.TXT"), 0, kPanelPart);
  const auto rib = CounterfortSectionsOf(ReadBook(work, "rk_FBZP.TXT"), 0, kRibPart);
  ASSERT_EQ(panel.size(), 5u);
  const double gE = 1.2, gQ = 1.4, g0 = 1.1, L = 1.7;
  auto pd = [&](double z) { return gE * 6 * z + gQ * 3; };
  const double q = (pd(0) + pd(5)) / 2;
  EXPECT_NEAR(panel[0].M, g0 * g0 * q * L * L / 12, 1e-2);
  EXPECT_NEAR(panel[0].V, g0 * g0 * q * L / 2, 1e-2);
  // Above the rib top a cantilever 2 m high: the soil's triangle and the crowd's rectangle.
  EXPECT_NEAR(panel[4].M, g0 * (gE * 6 * 8 / 6 + gQ * 3 * 2), 2e-2);
  EXPECT_NEAR(panel[4].V, g0 * (gE * 6 * 2 + gQ * 3 * 2), 2e-2);
  const std::vector<float> sec = wall_test::SectionDepths(w);
  ASSERT_EQ(sec.size(), 4u);
  ASSERT_EQ(rib.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const double d = sec[i], M = g0 * 2 * (gE * d * d * d + gQ * 1.5 * d * d);
    EXPECT_NEAR(rib[i].M, M, 0.005 * M) << d;
    EXPECT_NEAR(rib[i].V, g0 * 2 * (gE * 3 * d * d + gQ * 3 * d), 0.005 * M / d) << d;
  }
  const std::string book = ReadBook(work, "rk_FBZP.TXT");
  const std::string lead = "     竖向焊缝实际长度：";
  const size_t at = book.find(lead);
  ASSERT_NE(at, std::string::npos);
  EXPECT_GT(std::atof(book.c_str() + at + lead.size()), 2 * 8);  // more than the two end allowances
}

// Under Rankine pressure the panel's crack moments take the diagram's own ordinates at its ends.
// A cohesive fill (c 10 kPa, φ 30°) cracks to 1.92 m: the pressure is 0 at the top and
// 18·5/3 − 2·10·√(1/3) = 18.45 kPa at the panel's foot 5 m down; above the rib top (2 m) it is
// 12 − 11.55 = 0.45 kPa. The simplified diagram of the same resultant would give 11.35 at the foot.
TEST(PrefabWall, CounterfortPanelUnderRankineCracksUnderTheDiagramsOwnOrdinates) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(1);
  w.m_fTianTu_C = 10;
  w.m_fHs2 = 3, w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  w.m_nMianBanMoXing = 0, w.m_strBaseName = "cr";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  const std::string book = ReadBook(work, "cr_FBZP.TXT");
  const double L = 1.7, Hs = 5, foot = 30 - 20 / std::sqrt(3.0), qk = foot / 2;
  // Above the rib top the cantilever 2 m high carries the triangle from the crack depth.
  const double top = 12 - 20 / std::sqrt(3.0), z0 = 20 / std::sqrt(3.0) / 6;
  const double Mrib = (top / 2 * 2) * ((2 - z0) / 3);
  struct Case {
    const char* heading;
    double Mk;
  };
  const Case cases[] = {
      {"      最大负弯矩计算(支座处)\n", qk * L * L / 12},
      {"      最大正弯矩计算(跨中处)\n", qk * L * L / 20},
      {"      最大正弯矩计算(墙面坡侧距墙底1/4基础以上墙高范围):\n", 0.03 * foot * Hs * L / 4},
      {"      最大负弯矩计算(靠土侧距墙底1/4基础以下墙高范围):\n", 0.03 * foot * Hs * L},
      {"\n    竖向强度验算\n\n", Mrib},
  };
  for (const Case& c : cases) {
    const size_t a = book.find(c.heading);
    ASSERT_NE(a, std::string::npos) << c.heading;
    const size_t at = book.find("      计算裂缝用截面弯矩: M' = ", a);
    ASSERT_NE(at, std::string::npos) << c.heading;
    float Mk = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + at, "      计算裂缝用截面弯矩: M' = %f", &Mk), 1);
    EXPECT_NEAR(Mk, c.Mk, 0.01 + 0.005 * c.Mk) << c.heading;
  }
}

TEST(PrefabWall, CounterfortHeelSpansBetweenTheRibsUnderItsNetPressure) {
  struct Case {
    int model;  // 0 continuous between the ribs, 1 cantilever from each
    float Bz;
  };
  for (const Case& c : {Case{0, 1.5f}, Case{1, 1.5f}, Case{0, 2.0f}}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = c.Bz, w.m_fZhongYaoXing = 1.1f;
    w.m_nZhongBanMoXing = c.model, w.m_nZhongYaLiFangFa = 1;  // net pressure upwards from the base
    w.m_strBaseName = "heel";
    CDTQ_JiSuan_FuBi_ZP j;
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0));
    // The book states the root moment before its section; the toe its resultant's place. The
    // heel's sections: the span's before the support's between the ribs, then the one across.
    const std::string book = ReadBook(work, "heel_FBZP.TXT");
    const auto heel = CounterfortSectionsOf(book, 0, kHeelPart);
    const double Lt = 2 - c.Bz;
    ASSERT_EQ(heel.size(), (c.model == 0 ? 2u : 1u) + (Lt > 0.00001 ? 1u : 0u)) << c.model;
    const CounterfortSection& support = heel[c.model == 0 ? 1 : 0];
    char root[160];
    std::snprintf(root, sizeof root,
                  c.model == 0 ? "\n      支座弯矩:       M(设计值)  = %.3f(kN-m/m)，" : "\n    最大弯矩:       M(设计值)  = %.3f(kN-m/m)，",
                  support.M);
    EXPECT_NE(book.find(root), std::string::npos) << root;
    // The end pressure opens the longitudinal design, under its heading.
    EXPECT_NE(book.find("\n    [ 纵向配筋计算 ]\n      墙踵处的竖直压应力σ采用西南市政规定的方法计算,\n      方向向上为正\n"),
              std::string::npos)
        << book.substr(book.find("(五)"), 1200);
    EXPECT_NE(book.find("    基础底面合力作用点距离趾点的距离 Zn = "), std::string::npos);
    const size_t toe = book.find("    基础底压应力(乘分项系数后): 趾点=");
    ASSERT_NE(toe, std::string::npos);
    const std::string line = book.substr(toe, book.find('\n', toe) - toe);
    EXPECT_NE(line.find("(kPa)  踵点="), std::string::npos) << line;
    const float* f = w.m_ZuHe[0].m_fFenXiang;
    const double gE = f[0], gG1 = f[1], gS = f[3], g0 = 1.1, L = 1.7;
    const Statics s = CoulombStatics();
    const double N = gG1 * s.G + gE * s.Ey + gS * s.Ws;
    const double M = gG1 * s.G * (s.xg - s.xToe) + gE * (s.Ey * s.Zx - s.Ex * s.Zy) + gS * s.Ws * (s.xs - s.xToe);
    const double B = s.B, e = B / 2 - M / N;
    auto sigma = [&](double x) { return N / B * (1 + 6 * e / B) - 12 * N * e / (B * B * B) * x; };
    // Under the heel's root (1.4 m from the toe) and the rib's foot, less the slab and the soil on it.
    const double s4 = sigma(1.4 + c.Bz), load = gG1 * 25 + gS * s.Ws / 2;
    const double sd = g0 * ((sigma(1.4) + s4) / 2 - load);
    EXPECT_NEAR(HeelEndPressureOf(book, 0), sd, 0.01) << c.model;
    if (c.model == 0) {
      EXPECT_NEAR(support.M, sd * L * L / 12, 0.01);
      EXPECT_NEAR(heel[0].M, sd * L * L / 20, 0.01);
      EXPECT_NEAR(support.V, std::fabs(sd * L / 2), 0.01);
    } else {
      EXPECT_NEAR(support.M, sd * L * L / 8, 0.01);
      EXPECT_NEAR(support.V, std::fabs(sd * L / 2), 0.01);
    }
    // Beyond the rib foot a cantilever across to the heel end.
    const double p1 = g0 * (load - sigma(B)), p2 = g0 * (load - s4);
    if (Lt > 0.00001) {
      EXPECT_NEAR(heel.back().M, (2 * p1 + p2) * Lt * Lt / 6, 0.01) << c.Bz;
      EXPECT_NEAR(heel.back().V, std::fabs((p1 + p2) * Lt / 2), 0.01) << c.Bz;
    }
    // A heel no wider than the rib's foot has nothing beyond it to design: its message, then the panel.
    const size_t none = book.find("\n      计算长度 = 0.000m\n      计算长度太小不需要计算!\n(六) 立墙截面强度验算");
    EXPECT_EQ(none != std::string::npos, Lt < 0.00001) << c.Bz;
  }
}

// A heel pressed down harder than the base pushes it up has negative moments between the ribs
// (the book's own sign notes tell which face is in tension). The section lines keep that sign;
// the crack width is still checked, on whichever face the moment puts in tension.
TEST(PrefabWall, CounterfortHeelSectionsKeepTheMomentsSignAndCheckTheCrackEitherWay) {
  for (int model : {0, 1}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    // A short heel under a heavy crowd: the base pushes up less than slab, soil and crowd press down.
    w.m_fH = 5.5f, w.m_fB1 = 1, w.m_fB2 = 1.6f, w.m_fBx = 6, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fZhongYaoXing = 1.1f;
    w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 80;
    w.m_nZhongBanMoXing = model, w.m_nZhongYaLiFangFa = 1, w.m_strBaseName = "neg";
    CDTQ_JiSuan_FuBi_ZP j;
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
    const std::string book = ReadBook(work, "neg_FBZP.TXT");
    ASSERT_LT(HeelEndPressureOf(book, 0), -1) << "the fixture needs a heel pressed down";
    const auto heel = CounterfortSectionsOf(book, 0, kHeelPart);
    ASSERT_GE(heel.size(), model == 0 ? 2u : 1u);
    const float M = static_cast<float>(heel[model == 0 ? 1 : 0].M);
    ASSERT_LT(M, -1);
    const size_t at = book.find(model == 0 ? "\n      支座弯矩:" : "\n    最大弯矩:");
    ASSERT_NE(at, std::string::npos);
    char line[96];
    std::snprintf(line, sizeof line, "      截面弯矩:       M   = %.3f(kN-m)\n", M);
    const size_t sec = book.find("      截面弯矩:       M   = ", at);
    ASSERT_NE(sec, std::string::npos);
    EXPECT_EQ(book.substr(sec, std::strlen(line)), line) << model;
    const size_t crack = book.find("      计算裂缝用截面弯矩: M' = -", sec);
    EXPECT_NE(crack, std::string::npos) << model;
    // The face in tension under a negative moment has its crack width checked as well.
    const size_t next = book.find("截面高度", sec);
    EXPECT_NE(book.substr(sec, next - sec).find("裂缝宽度"), std::string::npos) << book.substr(sec, next - sec);
  }
}

// Under Coulomb pressure a combination has no surcharge item of its own: the converted column
// standing on the heel is effective soil there and takes the soil's factor, never 1.0. A 4 m
// heel under a crowd gives a second rupture plane and a column over the heel.
TEST(PrefabWall, CounterfortHeelTakesTheColumnOnItAsSoilUnderCoulomb) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(0);
  w.m_fB2 = 4, w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 9;
  float* f = w.m_ZuHe[0].m_fFenXiang;
  f[0] = 1.2f, f[1] = 1.2f, f[3] = 1.2f;
  w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fZhongYaoXing = 1.1f;
  w.m_nZhongBanMoXing = 0, w.m_nZhongYaLiFangFa = 1, w.m_strBaseName = "col";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  ASSERT_GT(j.m_fWCol, 1);
  const std::string book = ReadBook(work, "col_FBZP.TXT");
  const size_t at = book.find("    基础底压应力(设计值): 趾点σ1=");
  ASSERT_NE(at, std::string::npos);
  float s1, s2, s3, s4;
  ASSERT_EQ(std::sscanf(book.substr(at).c_str(),
                        "    基础底压应力(设计值): 趾点σ1=%f(kPa)  踵点σ2=%f(kPa)  踵根部σ3=%f(kPa)  肋板外端σ4=%f",
                        &s1, &s2, &s3, &s4),
            4)
      << book.substr(at, 200);
  const double g0 = 1.1, gG1 = 1.2, gS = 1.2, qs = j.m_fWSoil2 / 4, qc = j.m_fWCol / 4, slab = 25;
  // Between the ribs: upwards the base pressure, downwards slab, soil and surcharge.
  EXPECT_NEAR(HeelEndPressureOf(book, 0), g0 * ((s3 + s4) / 2 - gG1 * slab - gS * (qs + qc)), 0.01);
  // Beyond the rib foot, 2.5 m across to the heel end: the heel's last section.
  const double load = gG1 * slab + gS * (qs + qc), p1 = g0 * (load - s2), p2 = g0 * (load - s4);
  const auto heel = CounterfortSectionsOf(book, 0, kHeelPart);
  ASSERT_EQ(heel.size(), 3u);
  EXPECT_NEAR(heel[2].M, (2 * p1 + p2) * 2.5 * 2.5 / 6, 0.02);
  EXPECT_NEAR(heel[2].V, std::fabs((p1 + p2) * 2.5 / 2), 0.02);
}

// The handbook's end pressure under Coulomb pressure: the heel's end takes the vertical earth
// pressure at the end of the calculation back besides the toe's moment, the slab and the column.
// That pressure is the last ordinate of the thrust's vertical part over the heel, as the
// calculation holds the thrust when it is asked, not as an earlier heel design found it.
TEST(PrefabWall, CounterfortHeelEndPressureByTheHandbookUnderCoulomb) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(0);
  w.m_fB2 = 4, w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 9;
  float* f = w.m_ZuHe[0].m_fFenXiang;
  f[0] = 1.2f, f[1] = 1.2f, f[3] = 1.2f;
  w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fZhongYaoXing = 1.1f;
  w.m_nZhongBanMoXing = 0, w.m_nZhongYaLiFangFa = 0, w.m_strBaseName = "hbc";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  auto backPressure = [&j] {
    int n = 0;
    float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
    j.FengBu_TuYaLi(2, n, z, pa, pb, 0, 4, nullptr);
    return n > 0 ? static_cast<double>(pa[n - 1]) : 0.0;
  };
  const double p = backPressure();
  ASSERT_GT(p, 1);
  const std::string book = ReadBook(work, "hbc_FBZP.TXT");
  struct Case {
    int mode;
    const char* line;
    double gG1, gE, gS;
  };
  const Case cases[] = {{0, "    基础底压应力(设计值): 趾点σ1=", 1.2, 1.2, 1.2}, {1, "    基础底压应力(标准值): 趾点σ1=", 1, 1, 1}};
  const double B2 = 4, qs = j.m_fWSoil2 / B2, qc = j.m_fWCol / B2, slab = 25, g0 = 1.1;
  for (const Case& c : cases) {
    const size_t at = book.find(c.line);
    ASSERT_NE(at, std::string::npos) << c.line;
    float s1, s2, s3, s4;
    ASSERT_EQ(std::sscanf(book.c_str() + at + std::strlen(c.line), "%f(kPa)  踵点σ2=%f(kPa)  踵根部σ3=%f(kPa)  肋板外端σ4=%f",
                          &s1, &s2, &s3, &s4),
              4);
    const double Mt = c.mode == 0 ? j.m_fMToeD : j.m_fMToeK;
    // Along the wall between the ribs, at the rib foot's outer end.
    if (c.mode == 0) {
      const double sd = g0 * (-s4 + c.gE * p + 2.4 * (Mt / g0) / (B2 * B2) + c.gG1 * slab + c.gS * (qs + qc));
      EXPECT_NEAR(HeelEndPressureOf(book, 0), sd, 0.02);
    }
    // At the heel's very end, with the slab's end thickness and the column alone.
    float end = 0;
    j.Calc_FuBi_ZhongBan_Special_EndSigma(end, c.mode);
    EXPECT_NEAR(end, -s2 + c.gG1 * slab + c.gE * p + 2.4 * Mt / (B2 * B2) + c.gS * qc, 0.02) << c.mode;
  }
  // A thrust twice as strong held afterwards: the end pressure takes its ordinate, the base
  // pressures and the toe's moment staying those of the same forces.
  float before[2];
  for (int mode = 0; mode < 2; ++mode) j.Calc_FuBi_ZhongBan_Special_EndSigma(before[mode], mode);
  TYL_FENBU& d = j.m_bDiErPoLieMian ? j.m_TuYaLi2.m_TYL_FenBu : j.m_TuYaLi.m_TYL_FenBu;
  for (int i = 0; i < d.m_nNum; ++i) d.m_fP_Shang[i] *= 2, d.m_fP_Xia[i] *= 2;
  ASSERT_NEAR(backPressure(), 2 * p, 1e-3 * p);
  for (const Case& c : cases) {
    float end = 0;
    j.Calc_FuBi_ZhongBan_Special_EndSigma(end, c.mode);
    EXPECT_NEAR(end - before[c.mode], c.gE * p, 0.02) << c.mode;
  }
}

// Each counterfort section is booked with its height, its moment, its shear where it has one and
// its crack moment, each before the section design's own lines; a section without shear gets
// no shear check.
TEST(PrefabWall, CounterfortSectionsBookTheirForcesAndCheckShearOnlyWhereThereIsOne) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(0);
  w.m_fHs2 = 3, w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  w.m_nMianBanMoXing = 0, w.m_nZhongBanMoXing = 0, w.m_strBaseName = "sec";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const std::string book = ReadBook(work, "sec_FBZP.TXT");
  // The panel's and the ribs' sections in the book's order, each found again under its heading.
  const auto panel = CounterfortSectionsOf(book, 0, kPanelPart), ribs = CounterfortSectionsOf(book, 0, kRibPart);
  const auto heel = CounterfortSectionsOf(book, 0, kHeelPart);
  ASSERT_GE(panel.size(), 2u);
  ASSERT_GE(heel.size(), 2u);
  ASSERT_FALSE(ribs.empty());
  // The text from a heading up to the next section's verdict.
  auto section = [&](const std::string& heading) {
    const size_t a = book.find(heading);
    EXPECT_NE(a, std::string::npos) << heading;
    if (a == std::string::npos) return std::string();
    return book.substr(a, SectionEnd(book, a) - a);
  };
  auto line = [](const char* fmt, float v) {
    char b[128];
    std::snprintf(b, sizeof b, fmt, v);
    return std::string(b);
  };
  const char* kH = "      截面高度:       H'  = %.3f(m)\n";
  const char* kM = "      截面弯矩:       M   = %.3f(kN-m)\n";
  const char* kQ = "      截面剪力:       Q   = %.3f(kN)\n";
  struct Case {
    const char* heading;
    float h, M, Q;  // Q 0: the section has no shear
  };
  const Case cases[] = {
      {"      最大负弯矩计算(支座处)\n", w.m_fT, static_cast<float>(panel[0].M), static_cast<float>(panel[0].V)},
      {"      最大正弯矩计算(跨中处)\n", w.m_fT, static_cast<float>(panel[1].M), 0},
      {"      说明：跨中弯矩为正", w.m_fZhongGenGao, static_cast<float>(heel[0].M), 0},
      {"      说明：支座弯矩为正", w.m_fZhongGenGao, static_cast<float>(heel[1].M), static_cast<float>(heel[1].V)},
  };
  for (const Case& c : cases) {
    const std::string s = section(c.heading);
    const size_t h = s.find(line(kH, c.h)), m = s.find(line(kM, c.M));
    EXPECT_NE(h, std::string::npos) << c.heading << s;
    EXPECT_NE(m, std::string::npos) << c.heading << s;
    EXPECT_LT(h, m) << c.heading;
    EXPECT_NE(s.find("      计算裂缝用截面弯矩: M' = "), std::string::npos) << c.heading << s;
    if (c.Q > 0) {
      EXPECT_NE(s.find(line(kQ, c.Q)), std::string::npos) << c.heading << s;
      EXPECT_NE(s.find("\t抗剪截面验算："), std::string::npos) << c.heading << s;
    } else {
      EXPECT_EQ(s.find("      截面剪力:"), std::string::npos) << c.heading << s;
      EXPECT_EQ(s.find("\t抗剪截面验算："), std::string::npos) << c.heading << s;
    }
  }
  // A rib section above the rib top is the rib alone, t1 wide: the width is booked as well.
  const std::string rib = section("\n(七) 肋板截面强度验算\n");
  EXPECT_NE(rib.find(line("      截面宽度:       B   = %.3f(m)\n", w.m_fT1)), std::string::npos) << rib;
  EXPECT_NE(rib.find(line(kM, static_cast<float>(ribs[0].M))), std::string::npos) << rib;
}

// What the section design found reaches the book in the core's words for the wall's code: the
// national code names each finding, the municipal one gives the design's own texts; the shear
// only where the section was checked for it, the crack only above the twin's threshold moment.
// The design's own report lines stay out, and its rich-text marks never show as characters.
TEST(PrefabWall, SectionFindingsAreBookedInTheCoresWordsForTheCode) {
  struct Case {
    bool counterfort;
    const char* caption;  // the first section booked after it (last: after its last time)
    bool shear, crack, tee, last;
  };
  const Case cases[] = {
      {true, "    [趾板根部]\n", true, true, false, false},
      {true, "      说明：跨中弯矩为正", false, true, false, false},  // a span carries no shear
      {true, "      截面类型为 T 型\n", true, true, true, false},
      {true, "   面板外侧，弯矩M = ", true, false, false, false},     // lifted: below the threshold
      {false, "  [距离墙顶 ", true, true, false, false},
      {false, "   面板外侧，最大弯矩M = ", true, false, false, true},   // lifted: no moment at all
  };
  // A coloured finding's words, with the colour of its run (0: none).
  auto words = [](std::string l, unsigned& colour) {
    colour = 0;
    const std::string open = "%%%[VarnothScript%%%TextStyle=", close = "%%%VarnothScript]%%%";
    if (const size_t a = l.find(open); a != std::string::npos) {
      colour = static_cast<unsigned>(std::stoul(l.substr(a + open.size(), 11)));
      l.erase(a, open.size() + 21);
      l.erase(l.find(close), close.size());
    }
    return l;
  };
  for (int basis : {0, 1}) {
    wall_test::WorkFolder work;
    auto fb = Wall<CDTQ_FuBi_ZP>(0);
    fb.m_fHs2 = 3, fb.m_fBx = 2, fb.m_fT1 = 0.3f, fb.m_fBz = 1.5f, fb.m_fBd = 0.5f, fb.m_fHz = 0.4f;
    auto xb = Wall<CDTQ_XuanBi_ZP>(0);
    xb.m_fBx = 1.6f;
    for (CDTQ_XuanBi_ZP* w : {static_cast<CDTQ_XuanBi_ZP*>(&fb), static_cast<CDTQ_XuanBi_ZP*>(&xb)}) {
      w->m_nGuiFanYiJu = basis, w->m_fHk = 0.15f, w->m_fA1 = w->m_fA2 = 0.5f, w->m_strBaseName = "pj";
      for (int k = 0; k < 4; ++k) w->m_ZuHe[k].m_bJiSuan = k == 0 || k == 2;
    }
    fb.m_nMianBanMoXing = 0, fb.m_nZhongBanMoXing = 0;
    CDTQ_JiSuan_FuBi_ZP jf;
    CDTQ_JiSuan_XuanBi_ZP jx;
    wall_test::Calculate(jf, &fb);
    wall_test::Calculate(jx, &xb);
    ASSERT_TRUE(Ran(work, jf, 0) && Ran(work, jf, 2) && Ran(work, jx, 0) && Ran(work, jx, 2));
    // The face side of the counterfort's upper lifting point bends below its crack threshold.
    ASSERT_LE(fb.m_fDZ_M[4] * fb.m_fBx * 1.2f, 1.0f);
    const std::string books[2] = {ReadBook(work, "pj_XBZP.TXT"), ReadBook(work, "pj_FBZP.TXT")};
    // The cantilever's panel, lifted along its length, bends nothing on its face side.
    ASSERT_NE(books[0].find("   面板外侧，最大弯矩M = -0.000(kN-m)"), std::string::npos);
    for (const std::string& book : books) {
      for (const char* own : {"抗弯受拉筋:", "截面抗剪验算满足", "截面抗剪验算不满足", "最大裂缝宽度为:", "\x01"}) {
        EXPECT_EQ(book.find(own), std::string::npos) << basis << " " << own;
      }
    }
    for (const Case& c : cases) {
      const std::string& book = books[c.counterfort];
      const size_t from = c.last ? book.rfind(c.caption) : book.find(c.caption);
      ASSERT_NE(from, std::string::npos) << c.caption;
      std::istringstream in(book.substr(from, SectionEnd(book, from) - from));
      std::vector<std::string> found;
      for (std::string l; std::getline(in, l);) {
        unsigned colour;
        if (!l.empty() && l[0] == '\t') found.push_back(words(l, colour));
      }
      std::vector<std::string> want = {"\t纵向受拉钢筋"};
      if (c.shear && basis == 0) {
        want.push_back(c.tee ? "\t抗剪箍筋：" : "\t抗剪截面验算：");
        want.push_back(c.tee ? "\t抗剪截面验算：" : "\t抗剪箍筋：");
      }
      if (c.shear && basis == 1) want.push_back("\t");  // the design's own shear text, one line
      if (c.crack) want.push_back("\t钢筋应力"), want.push_back("\t最大裂缝宽度");
      ASSERT_EQ(found.size(), want.size()) << basis << " " << c.caption << "\n" << book.substr(from, 1500);
      for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(found[i].rfind(want[i], 0), 0u) << basis << " " << c.caption << " " << found[i];
        EXPECT_EQ(found[i].find_first_of("`^~"), std::string::npos) << found[i];
      }
      if (basis == 0) {
        EXPECT_EQ(found[0].rfind("\t纵向受拉钢筋：", 0), 0u) << found[0];
      } else if (c.shear) {
        EXPECT_TRUE(found[1].rfind("\t抗剪截面验算：", 0) != 0 && found[1].rfind("\t抗剪箍筋：", 0) != 0) << found[1];
      }
    }
    // A width the bars had to be raised for stays red on its line, the rest of the line as it was.
    const size_t deep = books[0].find("  [距离墙顶 5.000(m)处]");
    ASSERT_NE(deep, std::string::npos);
    std::istringstream in(books[0].substr(deep, SectionEnd(books[0], deep) - deep));
    unsigned colour = 0;
    for (std::string l; std::getline(in, l);)
      if (words(l, colour).rfind("\t最大裂缝宽度", 0) == 0) break;
    EXPECT_EQ(colour, 255u) << basis;
    // Each panel section is designed once, and carries no verdict line of the calculation's own.
    const size_t panel = books[0].find("(六) 立墙截面强度验算"), next = books[0].find("(七)", panel);
    const std::string sections = books[0].substr(panel, next - panel);
    size_t headings = 0, designs = 0;
    for (size_t p = sections.find("  [距离墙顶 "); p != std::string::npos; p = sections.find("  [距离墙顶 ", p + 1)) ++headings;
    for (size_t p = sections.find("\t纵向受拉钢筋"); p != std::string::npos; p = sections.find("\t纵向受拉钢筋", p + 1)) ++designs;
    EXPECT_GT(headings, 0u);
    EXPECT_EQ(designs, headings) << sections;
    EXPECT_EQ(sections.find("      截面验算"), std::string::npos) << sections;
  }
}

TEST(PrefabWall, RibSectionDeepensDownItsSlopingBack) {
  CDTQ_FuBi_ZP w;
  w.m_fHs = 5, w.m_fHs2 = 4, w.m_fT = 0.4f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f, w.m_fHk = 0.15f;
  struct Case {
    float d, W;
    int kind, ok;
  };
  // The rib top 1 m down, its sloping back reaching the heel 4.75 m down.
  const Case cases[] = {{0.5f, 0.4f, 0, 1}, {1, 0.4f, 0, 1}, {2, float(0.9 + 1.0 / 3.75), 1, 1},
                        {4.75f, 1.9f, 1, 1},  {5, 1.9f, 1, 1}, {-0.1f, 0, 0, 0}, {5.1f, 0, 0, 0}};
  CDTQ_JiSuan_FuBi_ZP j;
  float W = -1;
  JIEMIAN_TYPE kind = JIEMIAN_TXING;
  EXPECT_EQ(j.Get_JieMian_Width(1, W, kind), 0) << "no wall";
  EXPECT_EQ(W, 0);
  EXPECT_EQ(kind, JIEMIAN_JUXING);
  j.m_pWall = &w;
  for (const Case& c : cases) {
    EXPECT_EQ(j.Get_JieMian_Width(c.d, W, kind), c.ok) << c.d;
    EXPECT_NEAR(W, c.W, 1e-4) << c.d;
    EXPECT_EQ(kind, c.kind) << c.d;
  }
}

// The slip circle's verdict is the combination's section verdict once the panel's sections have
// had theirs: a circle that holds less than asked fails it, whatever the sections found.
TEST(PrefabWall, OverallStabilityGivesTheSectionVerdict) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fJiDiMoCa = 0.9f, w.m_fHk = 0.6f, w.m_strBaseName = "slip";
  w.m_bZTWD = 1, w.m_fZTWD_AnQuan = 1.0f;
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const float K = j.m_fWD_K;
  ASSERT_GT(K, 1.0f);
  EXPECT_TRUE(j.m_bOK_JieMian);
  EXPECT_TRUE(std::filesystem::exists(work.File("slip_XB_ZP_ZTWD0.DXF")));
  // The combination's drawing carries the circle's drawing below its figures.
  auto texts = [&](const std::string& name, CFRect& r) {
    CBase_SGT c;
    std::vector<std::string> t;
    EXPECT_TRUE(c.Read_FileDxf_To_Mem(work.File(name).c_str())) << name;
    c.GetFRect(r);
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) t.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
    return t;
  };
  CFRect rc, rs;
  const auto combination = texts("slip_XBZP_TYL1.DXF", rc), circle = texts("slip_XB_ZP_ZTWD0.DXF", rs);
  ASSERT_FALSE(circle.empty());
  for (const std::string& t : circle)
    EXPECT_NE(std::find(combination.begin(), combination.end(), t), combination.end()) << t;
  EXPECT_NE(std::find(combination.begin(), combination.end(), "(车辆荷载+永久荷载)"), combination.end());
  EXPECT_LT(rc.top, -1400 - 3000);
  // Asked for more than the circle gives, the combination fails by it although every other check
  // passes, its sections among them.
  w.m_fZTWD_AnQuan = K + 0.5f;
  CDTQ_JiSuan_XuanBi_ZP k;
  w.m_strBaseName = "asked";
  EXPECT_EQ(wall_test::Calculate(k, &w), 1);
  const std::string pages = CombinationOfBook(ReadBook(work, "asked_XBZP.TXT"), 0);
  EXPECT_NE(pages.find("整体稳定验算不满足"), std::string::npos);
  EXPECT_TRUE(k.m_bOK_HuaYi && k.m_bOK_QingFu && k.m_bOK_DiJi);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(k.m_nJieMianOK[i]) << i;
  EXPECT_FALSE(k.m_bOK_JieMian);
}

TEST(PrefabWall, DefaultWallsOfBothTwinsCalculateEndToEnd) {
  wall_test::WorkFolder work;
  CDTQ_XuanBi_ZP a;
  CDTQ_FuBi_ZP b;
  a.SetFileName("xb"), b.SetFileName("fb");
  CDTQ_JiSuan_XuanBi_ZP ja;
  CDTQ_JiSuan_FuBi_ZP jb;
  wall_test::Calculate(ja, &a);
  wall_test::Calculate(jb, &b);
  EXPECT_TRUE(ja.m_strError.IsEmpty()) << ja.m_strError.GetString();
  EXPECT_TRUE(jb.m_strError.IsEmpty()) << jb.m_strError.GetString();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Ran(work, ja, k), a.m_ZuHe[k].m_bJiSuan) << k;
    EXPECT_EQ(Ran(work, jb, k), b.m_ZuHe[k].m_bJiSuan) << k;
    if (a.m_ZuHe[k].m_bJiSuan) {
      EXPECT_TRUE(std::filesystem::exists(work.File("xb_XBZP_TYL" + std::to_string(k + 1) + ".DXF"))) << k;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(work.File("xb_XBZP.TXT")));
  EXPECT_TRUE(std::filesystem::exists(work.File("fb_FBZP.TXT")));
  // The books the items' result lists name, in RTF.
  for (const char* f : {"xb_XBZP.RTF", "fb_FBZP.RTF"}) {
    std::ifstream in(work.File(f), std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "{\\rtf") << f;
  }
}

// The allowed eccentricity of the base: in the earthquake combination by the wall's choice,
// under the municipal basis by the foundation soil, else the option table's value.
TEST(PrefabWall, AllowedEccentricityByCombinationBasisAndSoil) {
  struct Case {
    int basis, soil, choice, combination;
    float ratio;
  };
  const Case cases[] = {{0, 0, 0, 3, 0.33333334f}, {0, 0, 1, 3, 0.25f},  {0, 0, 2, 3, 0.2f},
                        {0, 0, 3, 3, 0.16666667f}, {1, 0, 0, 0, 0.16666667f}, {1, 1, 0, 0, 0.2f},
                        {1, 2, 0, 0, 0.25f}};
  for (const Case& c : cases) {
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    w.m_nGuiFanYiJu = c.basis, w.m_nDiJiTuLeiXing = c.soil, w.m_nKZ_PianXin = c.choice;
    CDTQ_JiSuan_XuanBi_ZP j;
    j.m_pWall = &w;
    j.Set_XiShu(c.combination);
    EXPECT_FLOAT_EQ(j.m_fERatio, c.ratio) << c.basis << c.soil << c.choice;
    j.m_pWall = nullptr;
  }
}

namespace {
// Under Rankine the crowd of 9 kPa is a 0.5 m soil layer: over the 2 m heel a column of 18 kN
// at x 1.4; the soil on the heel is the 2 m by 5 m block behind the panel, 180 kN at (1.4, −2.5).
template <class W>
W CrowdOnRankine() {
  auto w = Wall<W>(1);
  w.m_bZuHe1_CheLiang = 0, w.m_PoXian[0].m_fRenQunQ = 9;
  float* f = w.m_ZuHe[0].m_fFenXiang;
  f[0] = 1.2f, f[1] = 1.2f, f[2] = 1.0f, f[3] = 1.2f, f[5] = 1.4f;
  return w;
}
}  // namespace

// The water of the normal levels on the outline (H 6, panel 0.4 on a slab 1 m thick, toe 1, heel
// 2): the back's water 2 m below the top presses 10·3²/2 on the panel and 10·(3 + 4)/2 on the
// heel's end toward the face and 10·3·2 down on the heel, the face's 0.5 m above the underside
// lifts the base 10·0.5·3.4 and pushes 10·0.5²/2 on the toe's end; levels below the wall give none.
TEST(PrefabWall, NormalWaterLevelsActOnTheOutline) {
  struct Case {
    bool counterfort;
    float inner, outer;
    double faceX, faceY, faceXc, faceYc, backX, backY, backXc, backYc;
  };
  const Case cases[] = {
      {false, -2, -5.5f, 1.25, 17, 0.7, -6 + 0.5 / 3, -80, -60, 1.4, -(45 * 4 + 35 * (5 + 110.0 / 210)) / 80},
      {true, -2, -5.5f, 1.25, 17, 0.7, -6 + 0.5 / 3, -80, -60, 1.4, -(45 * 4 + 35 * (5 + 110.0 / 210)) / 80},
      {false, -50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto check = [&](auto w) {
      w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = c.inner, w.m_fShuiWei_Wai = c.outer;
      w.Fill_Added_Variant();
      OnCalculationOf<decltype(w)>([&](auto& j) {
        float f[12];
        ASSERT_EQ(j->Get_Force_Shui(&w, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]), 1);
        const double want[8] = {c.faceX, c.faceY, c.faceXc, c.faceYc, c.backX, c.backY, c.backXc, c.backYc};
        if (c.inner > -50) {
          for (int i = 0; i < 8; ++i) EXPECT_NEAR(f[i], want[i], 2e-3) << c.counterfort << " " << i;
        }
        // Without a key the base's two corners are one point: nothing acts between them.
        EXPECT_NEAR(f[8], 0, 1e-4);
        EXPECT_NEAR(f[9], 0, 1e-4);
        if (c.inner <= -50) {
          for (int i : {0, 1, 4, 5}) EXPECT_NEAR(f[i], 0, 1e-4) << i;
        }
      });
    };
    if (c.counterfort) check(Wall<CDTQ_FuBi_ZP>(0));
    else check(Wall<CDTQ_XuanBi_ZP>(0));
  }
  CDTQ_JiSuan_XuanBi_ZP j;
  float f[12];
  EXPECT_EQ(j.Get_Force_Shui(nullptr, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]), 0);
}

// The force analysis books the wall, the soil on the heel and the converted column over it each
// on its own line, the counterfort's rib between wall and soil.
TEST(PrefabWall, ForceAnalysisBooksSoilAndConvertedColumnApart) {
  for (const bool counterfort : {false, true}) {
    wall_test::WorkFolder work;
    auto a = CrowdOnRankine<CDTQ_XuanBi_ZP>();
    auto b = CrowdOnRankine<CDTQ_FuBi_ZP>();
    a.m_strBaseName = b.m_strBaseName = "fa";
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (counterfort) wall_test::Calculate(jb, &b);
    else wall_test::Calculate(ja, &a);
    ASSERT_TRUE(counterfort ? Ran(work, jb, 0) : Ran(work, ja, 0));
    const std::string book = ReadBook(work, counterfort ? "fa_FBZP.TXT" : "fa_XBZP.TXT");
    // Panel 2 m² at (0.2, −2.5), slab 3.4 m² at (0.7, −5.5).
    const char* wall = counterfort
                           ? "    墙身截面积 = 5.400(m2)  重量 = 135.000(kN)  重心坐标(0.515,-4.389)(相对于墙面坡上角点)\n"
                           : "    墙身截面积 = 5.400(m2)  重量 = 135.000 (kN)\n    墙身重心坐标（0.515,-4.389）(相对于墙面坡上角点)\n";
    double Ws = 180, xs = 1.4, ys = -2.5;
    if (counterfort) {
      float Wr, xr, yr, Ar;
      b.Get_LeiBan_G(Wr, xr, yr, Ar);
      ASSERT_GT(Ar, 0);
      const double Wd = 18 * Ar;
      xs = (Ws * xs - Wd * xr) / (Ws - Wd), ys = (Ws * ys - Wd * yr) / (Ws - Wd), Ws -= Wd;
    }
    char soil[160];
    std::snprintf(soil, sizeof soil, "    整个墙踵上的土重 = %.3f(kN) 重心坐标(%.3f,%.3f)(相对于墙面坡上角点)\n", Ws, xs, ys);
    const std::string column = std::string(counterfort ? "    墙踵范围内" : "    踵板范围内") +
                               "换算土柱重 = 18.000(kN) 重心坐标(1.400,0.000)(相对于墙面坡上角点)\n";
    const size_t at[3] = {book.find(wall), book.find(soil), book.find(column)};
    for (size_t p : at) {
      ASSERT_NE(p, std::string::npos) << counterfort << "\n" << soil << book.substr(0, 3000);
    }
    EXPECT_LT(at[0], at[1]);
    EXPECT_LT(at[1], at[2]);
    if (counterfort) {
      EXPECT_LT(book.find("    考虑肋板后墙身重 = "), at[1]);
    }
    // The combination's drawing is titled by the crowd it carries.
    CBase_SGT d;
    ASSERT_TRUE(d.Read_FileDxf_To_Mem(work.File(counterfort ? "fa_FBZP_TYL1.DXF" : "fa_XBZP_TYL1.DXF").c_str()));
    std::vector<std::string> titles;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) titles.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "(人群+永久荷载)"), titles.end());
    EXPECT_EQ(book.find("不包括超载"), std::string::npos);
    EXPECT_NEAR(counterfort ? jb.m_fWCol : ja.m_fWCol, 18, 1e-3);
    EXPECT_NEAR(counterfort ? jb.m_fXCol : ja.m_fXCol, 1.4, 1e-4);
    // The soil on the heel stays the soil alone; sliding takes soil and column together:
    // R = μ·(G + Ey + Ws + Wc) with μ 0.5.
    const CDTQ_JiSuan& j = counterfort ? static_cast<const CDTQ_JiSuan&>(jb) : ja;
    const float G = counterfort ? jb.m_fQiangShen_W : ja.m_fQiangShen_W, R = counterfort ? jb.m_fHuaYi_JiSuan[1] : ja.m_fHuaYi_JiSuan[1];
    EXPECT_NEAR(counterfort ? jb.m_fWSoil : ja.m_fWSoil, Ws, 1e-2);
    EXPECT_NEAR(R, 0.5 * (G + j.m_fEy + Ws + 18), 2e-2);
  }
}

// The converted column on the heel enters the slabs' frequent values at the crowd's frequent
// share; in the design the cantilever takes it at the soil's factor, the counterfort at the
// crowd's own.
TEST(PrefabWall, SlabsTakeTheConvertedColumnAtTheSurchargesShare) {
  const double psi = 0.6, gE = 1.2, gG1 = 1.2, gS = 1.2, gQ = 1.4, B = 3.4;
  const double G = 135, xg = (0.2 * 2 + 0.7 * 3.4) / 5.4, MEx = 108 * 2 + 18 * 3;  // soil and crowd thrusts
  const double MExD = gE * 108 * 2 + gQ * 18 * 3;
  auto sigma = [&](double N, double M) {
    const double e = B / 2 - M / N;
    EXPECT_LT(std::fabs(e), B / 6);
    return [=](double x) { return N / B * (1 + 6 * e / B) - 12 * N * e / (B * B * B) * x; };
  };
  {
    wall_test::WorkFolder work;
    auto w = CrowdOnRankine<CDTQ_XuanBi_ZP>();
    w.m_ZuHe[0].m_aXiShu1[5] = static_cast<float>(psi);
    CDTQ_JiSuan_XuanBi_ZP j;
    w.m_strBaseName = "book";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0));
    const std::string book = ReadBook(work, "book_XBZP.TXT");
    const double Wc = psi * 18, N = G + 180 + Wc, M = G * (xg + 1) + (180 + Wc) * 2.4 - MEx;
    const auto s = sigma(N, M);
    // The 1 m toe, 1 m thick, under the frequent base pressure.
    EXPECT_NEAR(SlabOfCombination(book, 0, false).Mk, s(1) / 2 + (s(0) - s(1)) / 3 - 25 * 0.5, 0.02);
    // The 2 m heel carries its weight, the soil and the column's frequent share.
    const double Mp = s(1.4) * 2 + (s(B) - s(1.4)) * 4 / 3.0;
    EXPECT_NEAR(SlabOfCombination(book, 0, true).Mk, -(Mp - 50 - (180 + Wc) * 1.0), 0.05);
  }
  {
    wall_test::WorkFolder work;
    auto w = CrowdOnRankine<CDTQ_FuBi_ZP>();
    w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fZhongYaoXing = 1.1f;
    w.m_nZhongBanMoXing = 0, w.m_nZhongYaLiFangFa = 1;
    CDTQ_JiSuan_FuBi_ZP j;
    w.m_strBaseName = "book";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0));
    float Wr, xr, yr, Ar;
    w.Get_LeiBan_G(Wr, xr, yr, Ar);
    const double Wd = 18 * Ar;
    const double N = gG1 * (G + Wr) + gS * (180 - Wd) + gQ * 18;
    const double M = gG1 * (G * (xg + 1) + Wr * (xr + 1)) + gS * (180 * 2.4 - Wd * (xr + 1)) + gQ * 18 * 2.4 - MExD;
    const auto s = sigma(N, M);
    // Between the ribs the heel carries its slab, the 5 m of fill and the 0.5 m crowd layer.
    const double sd = 1.1 * ((s(1.4) + s(2.9)) / 2 - gG1 * 25 - gS * 90 - gQ * 9);
    EXPECT_NEAR(HeelEndPressureOf(ReadBook(work, "book_FBZP.TXT"), 0), sd, 0.02);
  }
}

// The handbook's end pressure of the counterfort heel carries the toe's root moment round into
// the heel; the importance factor comes onto the end pressure once, not again on that moment.
// Under Rankine pressure no earth pressure bears down on the heel's end.
TEST(PrefabWall, CounterfortHeelEndPressureByTheHandbookTakesTheToeMomentOnce) {
  wall_test::WorkFolder work;
  auto w = CrowdOnRankine<CDTQ_FuBi_ZP>();
  w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fZhongYaoXing = 1.1f;
  w.m_nZhongBanMoXing = 0, w.m_nZhongYaLiFangFa = 0, w.m_strBaseName = "hb";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  // The toe's root moment kept for the heel is the one its section was designed for, and the
  // toe's bars cover at least what its bending needs.
  const SlabRoot toe = SlabOfCombination(ReadBook(work, "hb_FBZP.TXT"), 0, false);
  EXPECT_NEAR(j.m_fMToeD, toe.M, 0.0005);
  EXPECT_NEAR(j.m_fMToeK, toe.Mk, 0.0005);
  EXPECT_GT(j.m_fMToeD, 1);
  EXPECT_GE(j.m_fAsQiangZhi, toe.As);
  EXPECT_GT(j.m_fAsQiangZhong, 0);
  EXPECT_GT(j.m_fAsQiangZhongKua, 0);
  float s1, s2, s3, s4;
  j.Calc_DiJi_Sigma(s1, s2, s3, s4, 0);
  char line[200];
  std::snprintf(line, sizeof line, "    基础底压应力(设计值): 趾点σ1=%.3f(kPa)  踵点σ2=%.3f(kPa)  踵根部σ3=%.3f(kPa)  肋板外端σ4=%.3f(kPa)\n",
                s1, s2, s3, s4);
  EXPECT_NE(ReadBook(work, "hb_FBZP.TXT").find(line), std::string::npos) << line;
  float Wr, xr, yr, Ar;
  w.Get_LeiBan_G(Wr, xr, yr, Ar);
  const double g0 = 1.1, gG1 = 1.2, gS = 1.2, gQ = 1.4, B2 = 2;
  // Downwards: the toe moment spread over the heel, the slab, the 5 m of fill and the crowd layer.
  const double sd = g0 * (-s4 + 2.4 * (j.m_fMToeD / g0) / (B2 * B2) + gG1 * 25 + gS * 90 + gQ * 9);
  EXPECT_NEAR(HeelEndPressureOf(ReadBook(work, "hb_FBZP.TXT"), 0), sd, 0.02);
}

// The toe root's forces from a resultant at the middle of the 3.4 m base: 100 kPa under the 1 m
// toe against its 1 m slab of concrete; the design values take the favourable weight factor
// and γ0, and only they are booked.
TEST(PrefabWall, ToeRootForcesUnderAUniformBasePressure) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fZhongYaoXing = 1.1f, w.m_strBaseName = "toe";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  ASSERT_FLOAT_EQ(j.m_fQiangDi_B, 3.4f);
  const double gG2 = j.m_fGammaG2;
  struct Case {
    int mode;
    double Zn, V, M;
  };
  // With the resultant 0.2 m from the toe only its outer 0.6 m bears (a triangle up to
  // 1133.33 kPa: 340 kN at 0.8 m from the root), yet the whole slab still hangs from the root:
  // its weight is 25 kN at 0.5 m wherever the soil presses.
  const Case cases[] = {{0, 1.7, 100 - 25, 50 - 12.5},
                        {1, 1.7, 1.1 * (100 - 25 * gG2), 1.1 * (50 - 12.5 * gG2)},
                        {0, 0.2, 340 - 25, 272 - 12.5},
                        {1, 0.2, 1.1 * (340 - 25 * gG2), 1.1 * (272 - 12.5 * gG2)}};
  for (const Case& c : cases) {
    float V = 0, M = 0;
    EXPECT_EQ(j.QiangZhi_NeiLi(static_cast<float>(340 * c.Zn), 340, c.mode, V, M), 1);
    EXPECT_NEAR(V, c.V, 1e-2) << c.mode << " " << c.Zn;
    EXPECT_NEAR(M, c.M, 1e-2) << c.mode << " " << c.Zn;
    EXPECT_EQ(j.m_nQiangZhiNeiLi, 1);
  }
}

// The lifting chapter weighs one element against 147 kN in the words of its twin.
TEST(PrefabWall, LiftingBookWeighsTheElementInItsTwinsWords) {
  struct Case {
    bool counterfort;
    const char* format;
  };
  const Case cases[] = {{false, "    预制纵向长度为：1.600(m) 重量为：%.3f(kN) ,最大吊装重量 147.000(kN) (15(t))。\n"},
                        {true, "    预制纵向长度为：1.600(m) 重量为：%.3f(kN) ,最大吊装重量 147.000(kN)(15(t))。\n"}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto a = Wall<CDTQ_XuanBi_ZP>(0);
    auto b = Wall<CDTQ_FuBi_ZP>(0);
    for (CDTQ_XuanBi_ZP* w : {static_cast<CDTQ_XuanBi_ZP*>(&a), static_cast<CDTQ_XuanBi_ZP*>(&b)}) {
      w->m_fHk = 0.15f, w->m_fA1 = w->m_fA2 = 0.5f, w->m_fBx = 1.6f, w->m_strBaseName = "lw";
      for (int k = 0; k < 4; ++k) w->m_ZuHe[k].m_bJiSuan = k == 2;
    }
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (c.counterfort) {
      wall_test::Calculate(jb, &b);
    } else {
      wall_test::Calculate(ja, &a);
    }
    ASSERT_TRUE(c.counterfort ? Ran(work, jb, 2) : Ran(work, ja, 2));
    float weight = 0;
    if (c.counterfort) jb.Get_YuZhi_Zong_Zhong(weight, 147, 1);
    else ja.Get_YuZhi_Zong_Zhong(weight, 147, 1);
    ASSERT_LT(weight, 147);
    char line[200];
    std::snprintf(line, sizeof line, c.format, weight);
    EXPECT_NE(ReadBook(work, c.counterfort ? "lw_FBZP.TXT" : "lw_XBZP.TXT").find(line), std::string::npos) << line;
  }
}

// The weight's verdict stands indented like every verdict; a counterfort lifting section
// without the rib is booked as the element's own rectangle on both sides, the face side in
// its own words.
TEST(PrefabWall, LiftingBookIndentsTheWeightVerdictAndBooksRectangleSections) {
  struct Case {
    float Bx;
    const char* verdict;
  };
  for (const Case& c : {Case{1.6f, "1.000    满足要求！\n"}, Case{9.0f, "1.000    不满足要求！\n"}}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    w.m_fHs2 = 3, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_fBd = 0.5f, w.m_fHz = 0.4f;
    w.m_fHk = 0.15f, w.m_fA1 = w.m_fA2 = 0.5f, w.m_fBx = c.Bx, w.m_strBaseName = "lift";
    for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 2;
    CDTQ_JiSuan_FuBi_ZP j;
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 2));
    const std::string book = ReadBook(work, "lift_FBZP.TXT");
    EXPECT_NE(book.find(c.verdict), std::string::npos) << c.verdict;
    // The upper lifting point lies above the rib top, 2 m down.
    ASSERT_LT(w.m_fDZ_X[0], 2);
    char soil[160], face[160];
    std::snprintf(soil, sizeof soil, "   靠土侧， 弯矩M = %.3f(kN-m)，剪力Q = %.3f(kN)\n      截面宽度  B = %.3f(m)\n      截面高度  H = 0.400(m)\n",
                  w.m_fDZ_M[0] * c.Bx, std::max(w.m_fDZ_Q[0], w.m_fDZ_Q[4]) * c.Bx, c.Bx);
    std::snprintf(face, sizeof face, "   面板外侧，弯矩M = %.3f(kN-m)，剪力Q = %.3f(kN)\n      截面宽度  B = %.3f(m)\n      截面宽度  H = 0.400(m)\n",
                  w.m_fDZ_M[4] * c.Bx, std::max(w.m_fDZ_Q[0], w.m_fDZ_Q[4]) * c.Bx, c.Bx);
    EXPECT_NE(book.find(soil), std::string::npos) << soil;
    EXPECT_NE(book.find(face), std::string::npos) << face;
  }
}

// A keyed base books its forces without the key and their verdict on one line.
TEST(PrefabWall, KeyedBaseBooksTheVerdictWithoutTheKeyOnTheForcesLine) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_nGouZaoXingShi = 2, w.m_fHc = 0.5f, w.m_fBc = 0.6f, w.m_fM1 = 1, w.m_fChiCaoJuZhi = 1;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1, w.m_strBaseName = "key";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  const std::string book = ReadBook(work, "key_XBZP.TXT");
  const size_t a = book.find("    (1)不考虑齿槽时\n    滑移力= ");
  ASSERT_NE(a, std::string::npos);
  const std::string line = book.substr(a, book.find("\n    (2)考虑齿槽时", a) - a);
  // The forces' line ends in the resistance's unit and the verdict's mark follows it at once.
  const size_t unit = line.find("(kN)  抗滑力= ");
  ASSERT_NE(unit, std::string::npos) << line;
  const size_t end = line.find("(kN)", unit + 4);
  ASSERT_NE(end, std::string::npos) << line;
  EXPECT_EQ(line.substr(end, 6), "(kN)\n%") << line;
  EXPECT_NE(line.find("滑移验算满足: Kc =  "), std::string::npos) << line;
}

// Overturning and the base are booked in each twin's words: the lever arms, one bearing line
// for the larger pressure, and the pressures' ratio.
TEST(PrefabWall, StabilityAndBaseAreBookedInTheTwinsWords) {
  for (const bool counterfort : {false, true}) {
    wall_test::WorkFolder work;
    auto a = Wall<CDTQ_XuanBi_ZP>(0);
    auto b = Wall<CDTQ_FuBi_ZP>(0);
    a.m_strBaseName = b.m_strBaseName = "sb";
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (counterfort) {
      wall_test::Calculate(jb, &b);
    } else {
      wall_test::Calculate(ja, &a);
    }
    ASSERT_TRUE(counterfort ? Ran(work, jb, 0) : Ran(work, ja, 0));
    const CDTQ_JiSuan& j = counterfort ? static_cast<const CDTQ_JiSuan&>(jb) : ja;
    const std::string book = ReadBook(work, counterfort ? "sb_FBZP.TXT" : "sb_XBZP.TXT");
    const float s1 = j.m_fYingLi_QiangZhi[0], s2 = j.m_fYingLi_QiangZhong[0];
    ASSERT_GT(s1, s2);
    ASSERT_GT(s2, 0);
    char p[160], r[160], q[160];
    std::snprintf(p, sizeof p, counterfort ? "    基底压应力: 趾部=%.3f(kPa)  踵部=%.3f(kPa)\n" : "    基底压应力: 趾部=%.3f  踵部=%.3f(kPa)\n",
                  s1, s2);
    std::snprintf(r, sizeof r,
                  counterfort ? "    墙趾应力与墙踵应力之比 = %.3f / %.3f = %.3f\n" : "    最大应力与最小应力之比 = %.3f / %.3f = %.3f\n", s1,
                  s2, s1 / s2);
    std::snprintf(q, sizeof q, counterfort ? "地基承载力验算满足:  最大压应力=%.3f(kPa) <= 500.000(kPa)\n" : "地基承载力验算满足:  最大压应力=%.3f <= 500.000(kPa)\n", s1);
    const char* const lines[] = {p, r, q, "    相对于墙趾点，Ex的力臂 Zy = 2.000 (m)\n", "倾覆验算满足: K0 = "};
    for (const char* line : lines)
      EXPECT_NE(book.find(line), std::string::npos) << counterfort << " " << line;
    EXPECT_EQ(book.find("墙趾处地基承载力验算"), std::string::npos);
    EXPECT_EQ(book.find("墙踵上土重的力臂"), std::string::npos);
  }
}

// The counterfort's own panel section, which its calculation never asks for, takes the panel's
// forces as the cantilever twin does and books them as every counterfort section: its height and
// forces in the counterfort's words before the findings, judged by its shear.
TEST(PrefabWall, CounterfortPanelSectionReadsAsItsOtherSections) {
  wall_test::WorkFolder work;
  auto b = Wall<CDTQ_FuBi_ZP>(0);
  b.m_strBaseName = "jm";
  // The section is designed on the combination in progress: here the first one's cantilever.
  struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
    using CDTQ_JiSuan_FuBi_ZP::m_pZuHe;
  } j;
  wall_test::Calculate(j, &b);
  ASSERT_TRUE(Ran(work, j, 0));
  auto c = CDTQ_JiSuan_FuBi_ZP::AsCantilever(b);
  c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
  const std::string path = work.File("jm_sec.TXT");
  j.m_pFile = std::fopen(path.c_str(), "wb");
  ASSERT_NE(j.m_pFile, nullptr);
  j.m_nJieMianJianSec[2] = j.m_nJieMianOK[2] = -1;
  EXPECT_EQ(j.JieMian_YanSuan(3.0f, 2), 0) << "outside a combination";
  EXPECT_EQ(j.m_nJieMianOK[2], -1);
  j.m_pZuHe = c.get();
  const int verdict = j.JieMian_YanSuan(3.0f, 2);
  j.m_pZuHe = nullptr;
  std::fclose(j.m_pFile);
  j.m_pFile = nullptr;
  const std::string book = ReadBook(work, "jm_sec.TXT");
  EXPECT_EQ(verdict, 1);
  EXPECT_EQ(j.m_nJieMianJianSec[2], 1);
  EXPECT_EQ(j.m_nJieMianOK[2], 1);
  const auto sections = PanelSectionsOf(book);
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_GT(sections[0].As, 0);
  // The panel's forces first, then the section as the counterfort books it.
  const char* const order[] = {"      截面高度  H' = 0.400(m)\n", "      计算裂缝用弯矩 M' = ", "      截面高度:       H'  = 0.400(m)\n",
                               "      截面弯矩:       M   = ", "      截面剪力:       Q   = ", "      计算裂缝用截面弯矩: M' = ",
                               "\t纵向受拉钢筋", "\t抗剪截面验算："};
  size_t at = 0;
  for (const char* l : order) {
    const size_t next = book.find(l, at);
    ASSERT_NE(next, std::string::npos) << l << "\n" << book;
    at = next + 1;
  }
  EXPECT_EQ(book.find("      截面宽度:"), std::string::npos) << book;
}

// The book is text that becomes the item's rich text with the mark-up off: a symbol's subscript
// mark would stand there as characters. Every line of every combination, in both twins and under
// both codes, carries its symbols as plain letters.
TEST(PrefabWall, BooksCarryNoMarkupCharacters) {
  struct Case {
    bool counterfort;
    int standard;
  };
  for (const Case& c : {Case{false, BZ_TONGYONG}, Case{true, BZ_TONGYONG}, Case{false, BZ_GONGLU}, Case{true, BZ_GONGLU}}) {
    wall_test::WorkFolder work;
    auto a = Wall<CDTQ_XuanBi_ZP>(0);
    auto b = Wall<CDTQ_FuBi_ZP>(0);
    // The heel reaches past the rib, so the slab beyond it is designed crosswise too.
    b.m_fBx = 2, b.m_fT1 = 0.3f, b.m_fBz = 1.5f, b.m_nZhongBanMoXing = 0;
    for (CDTQ_XuanBi_ZP* w : {static_cast<CDTQ_XuanBi_ZP*>(&a), static_cast<CDTQ_XuanBi_ZP*>(&b)}) {
      w->m_nBiaoZhun = c.standard, w->m_strBaseName = "mk", w->m_fHk = 0.6f, w->m_fA1 = w->m_fA2 = 0.5f;
      for (int k = 0; k < 4; ++k) w->m_ZuHe[k].m_bJiSuan = 1;
    }
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (c.counterfort) {
      wall_test::Calculate(jb, &b);
    } else {
      wall_test::Calculate(ja, &a);
    }
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(c.counterfort ? Ran(work, jb, k) : Ran(work, ja, k)) << c.counterfort << " " << k;
    const std::string book = ReadBook(work, c.counterfort ? "mk_FBZP.TXT" : "mk_XBZP.TXT");
    std::istringstream in(book);
    for (std::string l; std::getline(in, l);)
      EXPECT_EQ(l.find_first_of("`^~"), std::string::npos) << c.counterfort << " " << c.standard << " " << l;
    std::vector<const char*> want = {": K0 = "};
    if (c.counterfort) want.insert(want.end(), {"(设计值): 趾点σ1=", "(标准值): 趾点σ1=", "      设计值：σ1=", "      标准值：σ1="});
    for (const char* w : want) EXPECT_NE(book.find(w), std::string::npos) << c.counterfort << " " << c.standard << " " << w;
  }
}

// Each check leaves what it booked in the calculation: the sliding force and resistance (of the
// keyed base, those with the key), the overturning and restoring moments, the base's force and
// moment with its two verdicts. The slab designs after the base check leave their factored base
// pressures in the base's members, the last one booked.
TEST(PrefabWall, ChecksLeaveTheirBookedResults) {
  struct Case {
    bool counterfort;
    int form;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 0}, Case{false, 2}, Case{true, 2}}) {
    wall_test::WorkFolder work;
    auto run = [&](auto w) {
      for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 0;
      w.m_nGouZaoXingShi = c.form, w.m_fHc = 0.5f, w.m_fBc = 0.5f, w.m_fM1 = 0, w.m_fChiCaoJuZhi = 1;
      w.Fill_Added_Variant();
      OnCalculationOf<decltype(w)>([&](auto& j) {
        int result = 0;
        const std::string book = wall_test::CalculateBook(work, *j, w, result);
        ASSERT_TRUE(Ran(work, *j, 0)) << c.counterfort << c.form;
        const size_t one = book.find("(一) 滑动稳定性验算"), two = book.find("(二) 倾覆稳定性验算");
        const size_t three = book.find("(三) 地基应力及偏心距验算"), four = book.find("(四) 墙趾板强度计算");
        ASSERT_TRUE(one < two && two < three && three < four) << c.counterfort << c.form;
        double S, R, M0, My, N, M;
        const size_t slide = book.rfind("滑移力= ", two);
        ASSERT_GT(slide, one);
        ASSERT_EQ(std::sscanf(book.c_str() + slide, "滑移力= %lf(kN)  抗滑力= %lf(kN)", &S, &R), 2);
        ASSERT_EQ(std::sscanf(book.c_str() + book.find("倾覆力矩= ", two), "倾覆力矩= %lf(kN-m)  抗倾覆力矩= %lf(kN-m)", &M0, &My), 2);
        ASSERT_EQ(std::sscanf(book.c_str() + book.find("作用于基础底的总竖向力 = ", three),
                              "作用于基础底的总竖向力 = %lf(kN) 作用于墙趾下点的总弯矩=%lf(kN-m)", &N, &M),
                  2);
        const std::string what = std::to_string(c.counterfort) + " form " + std::to_string(c.form);
        EXPECT_NEAR(j->m_fHuaYi_JiSuan[0], S, 1e-3) << what;
        EXPECT_NEAR(j->m_fHuaYi_JiSuan[1], R, 1e-3) << what;
        EXPECT_NEAR(j->m_fQingFu_JiSuan[0], M0, 1e-3) << what;
        EXPECT_NEAR(j->m_fQingFu_JiSuan[1], My, 1e-3) << what;
        EXPECT_NEAR(j->m_fDiJiN, N, 1e-3) << what;
        EXPECT_NEAR(j->m_fDiJiM, M, 1e-3) << what;
        EXPECT_TRUE(j->m_nDiJiEcc && j->m_nDiJiBearing) << what;
        EXPECT_EQ(j->m_bOK_DiJi, 1) << what;
        EXPECT_NEAR(j->m_fDiJiE, j->m_fDiJiB / 2 - j->m_fDiJiZn, 1e-5) << what;
        if (!c.counterfort) {
          // The heel's design comes last: its factored pressures stand in the base's members.
          double toe, heel;
          const char* line = "    基础底压应力(乘分项系数后): 趾点=%lf  踵点=%lf(kPa)";
          ASSERT_EQ(std::sscanf(book.c_str() + book.rfind("    基础底压应力(乘分项系数后)"), line, &toe, &heel), 2) << what;
          EXPECT_NEAR(j->m_fSigmaToe, toe, 1e-3) << what;
          EXPECT_NEAR(j->m_fSigmaHeel, heel, 1e-3) << what;
          EXPECT_NE(j->m_fSigmaToe, j->m_fYingLi_QiangZhi[0]) << what;  // not the checked pressure
        }
      });
    };
    if (c.counterfort) run(Wall<CDTQ_FuBi_ZP>(0));
    else run(Wall<CDTQ_XuanBi_ZP>(0));
  }
}

// A resultant outside the base leaves no pressure to bear on: warned, and the base fails.
TEST(PrefabWall, ResultantOutsideTheBaseFailsTheBearing) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(0);
  w.m_fB1 = 0, w.m_fB2 = 0.2f, w.m_fChengZaiLi = 1e6f, w.m_strBaseName = "out";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  ASSERT_GT(std::fabs(j.m_fPianXinJu[0]), 0.3f);
  EXPECT_FALSE(j.m_bOK_DiJi);
  EXPECT_NE(ReadBook(work, "out_XBZP.TXT").find("严重不合理：合力作用点超出基础范围，所得地基应力将没有意义!"), std::string::npos);
}

// The wall's active-pressure increase raises the thrust of either theory by its factor.
TEST(PrefabWall, ActivePressureIncreaseRaisesTheThrust) {
  for (const int method : {0, 1}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_XuanBi_ZP>(method);
    CDTQ_JiSuan_XuanBi_ZP a;
    w.m_strBaseName = "a";
    wall_test::Calculate(a, &w);
    w.m_fZhuDongZengDa = 1.2f;
    CDTQ_JiSuan_XuanBi_ZP b;
    w.m_strBaseName = "b";
    wall_test::Calculate(b, &w);
    ASSERT_TRUE(Ran(work, a, 0) && Ran(work, b, 0));
    const double Ea = ThrustOfCombination(ReadBook(work, "a_XBZP.TXT"), 0).Ex,
                 Eb = ThrustOfCombination(ReadBook(work, "b_XBZP.TXT"), 0).Ex;
    EXPECT_NEAR(Eb, 1.2 * Ea, 1e-3 * Ea) << method;
    EXPECT_NEAR(b.m_fHuaYi_ZuHe[0][0], 1.2 * a.m_fHuaYi_ZuHe[0][0], 1e-3 * a.m_fHuaYi_ZuHe[0][0]) << method;
  }
}

// Under Rankine the soil riding on the heel is the block behind the panel down from the
// wall-top level, the level the thrust on the vertical back is measured from, also under a
// fill that rises behind the wall (1 : 10 here).
TEST(PrefabWall, RankineHeelSoilIsTheBlockBelowTheWallTopLevel) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_PoXian[0].m_fDy = 3, w.m_strBaseName = "rise";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
  EXPECT_NEAR(j.m_fWSoil2, 18 * 2 * 5, 1e-2);
  EXPECT_NEAR(j.m_fXSoil2, 1.4, 1e-4);
  EXPECT_NEAR(j.m_fYSoil2, -2.5, 1e-4);
}

// The earthquake combination carries no surcharge: no converted column over the heel, also
// after the crowd's combination put one there.
TEST(PrefabWall, EarthquakeCombinationHasNoConvertedColumn) {
  wall_test::WorkFolder work;
  auto w = CrowdOnRankine<CDTQ_XuanBi_ZP>();
  w.m_ZuHe[3].m_bJiSuan = 1, w.m_strBaseName = "eq";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0) && Ran(work, j, 3));
  EXPECT_EQ(j.m_fWCol, 0);
  // The combination's heel soil as its force analysis found it (the panel sections take it off
  // the wall afterwards).
  const std::string book = ReadBook(work, "eq_XBZP.TXT");
  EXPECT_NEAR(HeelSoilOfCombination(book, 3), 180, 1e-2);
  const size_t first = book.find("换算土柱重 = "), quake = book.find("【荷载组合Ⅵ");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(quake, std::string::npos);
  EXPECT_LT(first, quake);
  EXPECT_EQ(book.find("换算土柱重 = ", quake), std::string::npos);
  EXPECT_NE(book.find("    全墙地震力=", quake), std::string::npos);
}

// The key is part of the base that shakes: the earthquake acts at the centroid of the whole
// outline, key included, with the soil on the heel.
TEST(PrefabWall, EarthquakeShakesTheKeyWithTheWall) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_XuanBi_ZP>(1);
  w.m_nGouZaoXingShi = 2, w.m_fHc = 0.5f, w.m_fBc = 0.6f, w.m_fM1 = 1, w.m_fChiCaoJuZhi = 1;
  w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1, w.m_DiZhen.m_nD = 1;
  for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 3;
  w.m_strBaseName = "key";
  CDTQ_JiSuan_XuanBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 3)) << j.m_strError.GetString();
  const double G = 25 * (2 + 1.7 + 0.55);
  ASSERT_NEAR(j.m_fQiangShen_W, G, 0.01);
  const Quake q = QuakeOfCombination(ReadBook(work, "key_XBZP.TXT"), 3);
  ASSERT_GT(q.F, 0);
  EXPECT_NEAR(q.y, (G * j.m_fQiangShen_Y + 180 * -2.5) / (G + 180), 1e-3);
}

// The earthquake of a precast wall is distributed over the whole wall's height, from the lowest
// point of its key or sloped base, as every wall's is over its own: with the seismic set's linear
// distribution (1.0 at the base, 1.5 at the top), Ci 1, Cz 0.25, Kh 0.1, worked by hand for the
// wall of Wall() (H 6, panel 0.4 × 5, toe 1, heel 2) on three bases:
// - key 0.5 deep (0.6 at its foot, sides 1 : 1, 1 m from the toe): outline 4.25 m² at y −4.0157,
//   106.25 kN; Rankine block 2 × 5 on the heel, 180 kN at −2.5: together 286.25 kN at −3.0626,
//   ψ = 1 + 0.5 × (6 − 3.0626) / 6 = 1.2448, Fh = 0.025 × 1.2448 × 286.25 = 8.908 kN;
//   under Coulomb the wedge inside the imaginary back from the key's top (2.4, −5.5) to the
//   panel's top, 0.5 × 1.8182 × 5 × 18 = 81.818 kN at −3.333: 188.07 kN at −3.7188, Fh 5.595 kN;
// - base sloped 5° (toe end 0.2975 higher): outline 4.8943 m² at −4.2327, 122.36 kN; with the
//   Rankine block 302.36 kN at −3.2012, Fh = 9.322 kN;
// - level base: 5.4 m² at −4.3889, 315 kN at −3.3095, Fh 9.641 kN (one height either way).
// The first panel section, 1.25 m down: panel 12.5 kN and heel soil 45 kN, both at −0.625:
// ψ = 1 + 0.5 × 5.375 / 6, Fh = 0.025 × 1.4479 × 57.5 = 2.081 kN whatever the base.
TEST(PrefabWall, EarthquakeIsDistributedOverThePrecastWallsOwnHeight) {
  struct Case {
    const char* what;
    bool counterfort;
    int method, base;  // base: 0 level, 1 sloped, 2 keyed
    double Ws, Fh, yFh, Fh1;  // Fh1 < 0: the section is not looked at
  };
  const Case cases[] = {
      {"keyed, Rankine", false, 1, 2, 180, 8.908, 3.063, 2.081},
      {"keyed, Coulomb, counterfort", true, 0, 2, 81.818, 5.595, 3.719, -1},
      {"sloped, Rankine", false, 1, 1, 180, 9.322, 3.201, 2.081},
      {"level, Rankine", false, 1, 0, 180, 9.641, 3.310, 2.081},
  };
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    std::string book;
    float Ws = 0;
    auto run = [&](auto w) {
      w.m_nGouZaoXingShi = c.base, w.m_fJiDiJiao = 5;
      w.m_fHc = 0.5f, w.m_fBc = 0.6f, w.m_fM1 = 1, w.m_fChiCaoJuZhi = 1, w.m_fDiJi_Fai = 30, w.m_fTuSun_Kp = 1;
      for (int k = 0; k < 4; ++k) w.m_ZuHe[k].m_bJiSuan = k == 3;
      w.m_DiZhen.m_nD = 1, w.m_DiZhen.m_fZhongYao = 1, w.m_DiZhen.m_fCz = 0.25f, w.m_DiZhen.m_fKh[1] = 0.1f;
      w.m_DiZhen.m_nFenBu = 1, w.m_DiZhen.m_fFenBuA = 1.5f, w.m_DiZhen.m_fFenBuB = 1.0f;
      w.m_DiZhen.m_bGongLu2013 = 0, w.m_fDiZhenTiaoZheng = 1;
      w.Fill_Added_Variant();
      OnCalculationOf<decltype(w)>([&](auto& j) {
        int result = 0;
        book = wall_test::CalculateBook(work, *j, w, result);
        Ws = static_cast<float>(HeelSoilOfCombination(book, 3));
      });
    };
    if (c.counterfort) run(Wall<CDTQ_FuBi_ZP>(c.method));
    else run(Wall<CDTQ_XuanBi_ZP>(c.method));
    EXPECT_NEAR(Ws, c.Ws, 0.01) << c.what;
    const auto at = book.find("全墙地震力=");
    ASSERT_NE(at, std::string::npos) << c.what;
    double Fh = 0, y = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + at, "全墙地震力=%lf(kN) 作用点距墙顶高度=%lf(m)", &Fh, &y), 2) << c.what;
    EXPECT_NEAR(Fh, c.Fh, 0.0015) << c.what;
    EXPECT_NEAR(y, c.yFh, 0.0015) << c.what;
    if (c.Fh1 < 0) continue;
    const auto cut = book.find("  [距离墙顶 1.250(m)处]");
    ASSERT_NE(cut, std::string::npos) << c.what;
    const auto line = book.find("验算截面以上地震力=", cut);
    ASSERT_NE(line, std::string::npos) << c.what;
    double F1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(book.c_str() + line, "验算截面以上地震力=%lf(kN) 作用点距墙顶高度=%lf(m)", &F1, &y1), 2);
    EXPECT_NEAR(F1, c.Fh1, 0.0015) << c.what;
    EXPECT_NEAR(y1, 0.625, 0.0015) << c.what;
  }
}

// The prefabricated walls have no lower back: the lower-wall conversion converts nothing
// outside the highway rules or under Rankine's wedge, whichever model it is handed, and
// otherwise answers as the core does for the wall it is handed.
TEST(PrefabWall, TheLowerWallConversionRunsOnlyForAHighwayCoulombWall) {
  struct Row {
    int standard, method, expected;
  } rows[] = {{BZ_TONGYONG, 0, 0}, {BZ_GONGLU, 1, 0}, {BZ_GONGLU, 0, 1}};
  for (const Row& r : rows) {
    CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(r.method);
    CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(r.method);
    w.m_nBiaoZhun = wf.m_nBiaoZhun = r.standard;
    CDTQ_Base handed(w);
    handed.m_nBiaoZhun = BZ_GONGLU;  // the core alone would convert for this one
    for (int fb = 0; fb < 2; ++fb) {
      OnCalculation(fb, [&](auto& j) {
        j->m_pWall = AsModel(j, fb ? &wf : &w);
        CDTQ_JiSuan& core = *j;
        EXPECT_EQ(core.Cal_h0_GongLu_XiaQiang(1, &handed, 5, 0.4f, 0), r.expected)
            << r.standard << " " << r.method << " " << fb;
      });
    }
  }
}

// Each of the three stability checks and the two slab designs runs the force analysis again
// under its own heading, so that it works on the combination's fresh forces: the analysis'
// lines stand after the combination's own and once more after every heading, and the traffic
// combination's impact is the checks' own, not a push booked among the forces.
TEST(PrefabWall, EachStabilityCheckStartsFromItsOwnForceAnalysis) {
  struct Case {
    bool counterfort;
    int base;  // 0 level, 2 with a key
  } const cases[] = {{false, 0}, {true, 0}, {false, 2}, {true, 2}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto a = Wall<CDTQ_XuanBi_ZP>(0);
    auto b = Wall<CDTQ_FuBi_ZP>(0);
    for (CDTQ_XuanBi_ZP* w : {static_cast<CDTQ_XuanBi_ZP*>(&a), static_cast<CDTQ_XuanBi_ZP*>(&b)}) {
      w->m_strBaseName = "fc";
      w->m_ZuHe[1].m_bJiSuan = 1;
      w->m_nChongJiNum = 1, w->m_fChongJiP[0] = 10, w->m_fChongJiH[0] = 0.4f;
      if (c.base == 2) w->m_nGouZaoXingShi = 2, w->m_fHc = 0.5f, w->m_fBc = 0.5f, w->m_fM1 = 0.2f, w->m_fChiCaoJuZhi = 1,
        w->m_fDiJi_Fai = 30, w->m_fTuSun_Kp = 1;
      w->Fill_Added_Variant();
    }
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (c.counterfort) wall_test::Calculate(jb, &b);
    else wall_test::Calculate(ja, &a);
    ASSERT_TRUE(c.counterfort ? Ran(work, jb, 0) && Ran(work, jb, 1) : Ran(work, ja, 0) && Ran(work, ja, 1)) << c.counterfort << c.base;
    const std::string book = ReadBook(work, c.counterfort ? "fc_FBZP.TXT" : "fc_XBZP.TXT");
    const std::string wall = "    墙身截面积 = ";
    const std::string soil = "    整个墙踵上的土重 = ";
    const size_t second = book.find("【荷载组合Ⅳ");
    ASSERT_NE(second, std::string::npos);
    for (const std::string& page : {book.substr(0, second), book.substr(second)}) {
      // The combination's own analysis before the first heading.
      const size_t first = page.find("\n(一) 滑动稳定性验算\n");
      ASSERT_NE(first, std::string::npos);
      EXPECT_LT(page.find(wall), first);
      struct Heading {
        const char* heading;
        const char* next;  // the check's first own line
      } const headings[] = {{"\n(一) 滑动稳定性验算\n", "    基底摩擦系数   = "},
                            {"\n(二) 倾覆稳定性验算\n", "    相对于墙趾点，墙身重力的力臂 Zw = "},
                            {"\n(三) 地基应力及偏心距验算\n", "    基础为天然地基，验算墙底偏心距及压应力\n"},
                            {"\n(四) 墙趾板强度计算\n", "    作用于基础底的总竖向力 = "},
                            {"\n(五) 墙踵板强度计算\n", c.counterfort ? "    基础底压应力(设计值)" : "    作用于基础底的总竖向力 = "}};
      for (const Heading& h : headings) {
        const size_t at = page.find(h.heading), next = page.find(h.next, at);
        ASSERT_NE(at, std::string::npos) << h.heading;
        ASSERT_NE(next, std::string::npos) << h.next;
        const std::string between = page.substr(at, next - at);
        EXPECT_NE(between.find(wall), std::string::npos) << c.counterfort << c.base << h.heading << between;
        EXPECT_NE(between.find(soil), std::string::npos) << c.counterfort << c.base << h.heading;
      }
      size_t n = 0;
      for (size_t p = page.find(wall); p != std::string::npos; p = page.find(wall, p + 1)) ++n;
      EXPECT_EQ(n, 6u) << c.counterfort << c.base;
    }
    EXPECT_EQ(book.find("车辆冲击力 = "), std::string::npos);
    // The impact stays in the checks: 10 kN at 0.4 m above the wall top, which stands 6 m over
    // the toe of a level base and 5.5 m over the toe of a keyed one.
    const auto& s = c.counterfort ? jb.m_fHuaYi_ZuHe[0] : ja.m_fHuaYi_ZuHe[0];
    const auto& m0 = c.counterfort ? jb.m_fQingFu_ZuHe[0] : ja.m_fQingFu_ZuHe[0];
    EXPECT_NEAR(s[1], s[0] + 10, 0.01) << c.counterfort << c.base;
    EXPECT_NEAR(m0[1], m0[0] + 10 * (c.base == 2 ? 5.9 : 6.4), 0.05) << c.counterfort << c.base;
  }
}

// A toe slab too thin for its shear keeps that finding as its shear result, and the toe fails
// by it; a slab that holds keeps 1 (a 1.5 m toe 80 mm deep: V 132.76 kN over 107.25 kN).
TEST(PrefabWall, ToeSlabKeepsItsShearResult) {
  struct Case {
    bool counterfort;
    float Hk;  // the panel's embedment takes the toe section down to H − Hs − Hk
    int shear;
  } const cases[] = {{false, 0, 1}, {false, 0.92f, 0}, {true, 0, 1}, {true, 0.92f, 0}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto a = Wall<CDTQ_XuanBi_ZP>(0);
    auto b = Wall<CDTQ_FuBi_ZP>(0);
    for (CDTQ_XuanBi_ZP* w : {static_cast<CDTQ_XuanBi_ZP*>(&a), static_cast<CDTQ_XuanBi_ZP*>(&b)}) {
      w->m_strBaseName = "sh", w->m_fHk = c.Hk, w->m_fB1 = 1.5f;
      w->Fill_Added_Variant();
    }
    CDTQ_JiSuan_XuanBi_ZP ja;
    CDTQ_JiSuan_FuBi_ZP jb;
    if (c.counterfort) wall_test::Calculate(jb, &b);
    else wall_test::Calculate(ja, &a);
    ASSERT_TRUE(c.counterfort ? Ran(work, jb, 0) : Ran(work, ja, 0));
    const std::string book = ReadBook(work, c.counterfort ? "sh_FBZP.TXT" : "sh_XBZP.TXT");
    const size_t toe = book.find("(四) 墙趾板强度计算"), heel = book.find("(五) 墙踵板强度计算");
    ASSERT_NE(toe, std::string::npos);
    const std::string part = book.substr(toe, heel - toe);
    // The counterfort's shear result is that of the last section checked, a later one's by now.
    if (!c.counterfort) {
      EXPECT_EQ(ja.m_nQiangZhiJian, c.shear) << c.Hk << part;
    }
    EXPECT_EQ(part.find("截面不足") == std::string::npos, c.shear == 1) << c.counterfort << c.Hk << part;
    EXPECT_EQ(c.counterfort ? jb.m_nQiangZhi : ja.m_nQiangZhi, c.shear) << c.counterfort << c.Hk;
  }
}

// The counterfort's toe shares its shear result with every later section (m_nJianOK); a toe
// result of its own would be one nothing writes, and a reader of it would see 1 whatever the toe did.
template <class J>
concept KeepsItsOwnToeShear = requires(J& j) { j.m_nQiangZhiJian; };
TEST(PrefabWall, OnlyTheCantileverKeepsItsOwnToeShearResult) {
  EXPECT_TRUE(KeepsItsOwnToeShear<CDTQ_JiSuan_XuanBi_ZP>);
  EXPECT_FALSE(KeepsItsOwnToeShear<CDTQ_JiSuan_FuBi_ZP>);
}

// The combination's surcharge is converted before its thrust is found, and the book says so in
// that order: the unloaded wedge's angle, the vehicles' lines and the soil column (or the crowd's
// layer) stand above the thrust's heading, in each twin and under either pressure.
TEST(PrefabWall, SurchargeIsBookedAsConvertedBeforeTheThrust) {
  struct Case {
    int method;
    bool crowd;
    std::vector<std::string> before;  // lines that precede the heading
  } cases[] = {
      {0, false, {"      无荷载时的破裂角 = ", "        公路—Ⅰ级\n", "           换算土柱高度 h0 = "}},
      {1, false, {"        公路—Ⅰ级\n", "           换算土柱高度 h0 = "}},
      {1, true, {"   人群荷载换算土柱高h0 = "}},
      {0, true, {"   人群荷载换算土柱高h0 = "}},
  };
  for (const Case& c : cases) {
    for (int fb = 0; fb < 2; ++fb) {
      wall_test::WorkFolder work;
      CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(c.method);
      CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(c.method);
      CDTQ_XuanBi_ZP& m = fb ? static_cast<CDTQ_XuanBi_ZP&>(wf) : w;
      m.m_nGuiFanYiJu = 1, m.m_strBaseName = "order";
      m.m_PoXian[0].m_fDx = 7, m.m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
      t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 1, t.m_fH0 = 3;
      m.m_bZuHe1_CheLiang = !c.crowd, m.m_PoXian[0].m_fRenQunQ = 9;
      OnCalculation(fb, [&](auto& j) {
        wall_test::Calculate(*j, AsModel(j, &m));
        ASSERT_TRUE(Ran(work, *j, 0));
      });
      const std::string book = ReadBook(work, fb ? "order_FBZP.TXT" : "order_XBZP.TXT");
      const size_t heading = book.find("  [土压力计算] 计算高度为 ");
      ASSERT_NE(heading, std::string::npos) << c.method << c.crowd << fb;
      for (const std::string& line : c.before) {
        const size_t at = book.find(line);
        ASSERT_NE(at, std::string::npos) << line << c.method << c.crowd << fb;
        EXPECT_LT(at, heading) << line << c.method << c.crowd << fb;
      }
      // The thrust's own lines follow the heading.
      EXPECT_LT(heading, book.find("    按假想墙背计算得到")) << c.method << c.crowd << fb;
    }
  }
}

// The conversion for the lower part of a broken back is the one a caller asks for with the lower
// switch: under the general standard it converts nothing, where the upper conversion gives a
// standard-class load the loaded wedge's breadth.
TEST(PrefabWall, LowerSwitchTakesTheLowerWallConversion) {
  for (int lower = 0; lower < 2; ++lower) {
    for (int fb = 0; fb < 2; ++fb) {
      CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(0);
      CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(0);
      CDTQ_XuanBi_ZP& m = fb ? static_cast<CDTQ_XuanBi_ZP&>(wf) : w;
      m.m_nBiaoZhun = BZ_TONGYONG;
      m.m_PoXian[0].m_fDx = 7, m.m_PoXian[0].m_nTuZhuNum = 1;
      CHuanSuanTuZhu& t = m.m_PoXian[0].m_TuZhu[0];
      t.m_nGongLu = 0, t.m_fJuLi = 0.5f, t.m_fB0 = 1, t.m_fH0 = 3;
      CDTQ_Base copy(m);
      OnCalculation(fb, [&](auto& j) {
        j->m_pWall = AsModel(j, &m);
        EXPECT_EQ(j->Reset_h0_bDiZheng(1, &copy, 6, 2, -6, 6, lower), 1);
      });
      const CHuanSuanTuZhu& r = copy.m_PoXian[0].m_TuZhu[0];
      EXPECT_FLOAT_EQ(r.m_fH0, 3) << lower << fb;
      if (lower) EXPECT_FLOAT_EQ(r.m_fB0, 1) << fb;
      else EXPECT_GT(std::fabs(r.m_fB0 - 1), 0.1f) << fb;
    }
  }
}

// Under Rankine pressure the counterfort's rib displaces soil on the heel (panel 5 m, heel 2 m: a
// block of 10 m², 180 kN). A rib 4 m wide over the full height, 0.9 m thick every 1 m, would
// displace 18 m², 324 kN: the heel's soil would weigh −144 kN. Such a wall is refused before
// any combination is calculated, leaving no book; under Coulomb the rib is not in the statics,
// and a rib inside the block is calculated.
TEST(PrefabWall, RibDisplacingTheWholeHeelSoilIsRefused) {
  struct Case {
    int method;
    float Bz;
    bool refused;
  } cases[] = {{1, 4.0f, true}, {0, 4.0f, false}, {1, 1.5f, false}};
  for (const Case& c : cases) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(c.method);
    w.m_fBz = w.m_fBd = c.Bz, w.m_fHs2 = 5, w.m_fHz = 0.1f, w.m_fHk = 0.2f, w.m_fT1 = 0.9f, w.m_fBx = 1;
    w.m_strBaseName = "rib";
    w.Fill_Added_Variant();
    float Wr, xr, yr, Ar;
    w.Get_LeiBan_G(Wr, xr, yr, Ar);
    if (c.Bz > 2) {
      ASSERT_NEAR(Ar, 18, 1e-3);
    }
    CDTQ_JiSuan_FuBi_ZP j;
    EXPECT_EQ(wall_test::Calculate(j, &w), c.refused ? 0 : 1) << c.method << " " << c.Bz;
    EXPECT_EQ(Ran(work, j, 0), c.refused ? 0 : 1) << c.method << " " << c.Bz;
    EXPECT_EQ(j.m_strError == "装配式扶壁式挡土墙：肋板不在墙踵填土之内，尺寸不合理。", c.refused) << c.method << " " << c.Bz;
    EXPECT_EQ(std::filesystem::exists(work.File("rib_FBZP.TXT")), !c.refused) << c.method << " " << c.Bz;
  }
}

// The thrust's figures draw the precast wall itself: under Rankine the wall's outline in the
// figure is the precast one, so a 0.5 m key shows below the heel's underside. The figure is
// scaled by 5000 over the 5.5 m the pressure acts on: the heel's underside at the row's origin,
// the key's bottom 0.5·5000/5.5 = 454.5 below it.
TEST(PrefabWall, ThrustFiguresShowThePrecastWallWithItsKey) {
  for (int fb = 0; fb < 2; ++fb) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(1);
    CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(1);
    CDTQ_XuanBi_ZP& m = fb ? static_cast<CDTQ_XuanBi_ZP&>(wf) : w;
    m.m_nGouZaoXingShi = 2, m.m_fHc = 0.5f, m.m_fBc = 0.6f, m.m_fM1 = 1, m.m_fChiCaoJuZhi = 1;
    m.m_strBaseName = "key";
    m.Fill_Added_Variant();
    OnCalculation(fb, [&](auto& j) {
      wall_test::Calculate(*j, AsModel(j, &m));
      ASSERT_TRUE(Ran(work, *j, 0));
    });
    CBase_SGT c;
    ASSERT_TRUE(c.Read_FileDxf_To_Mem(work.File(fb ? "key_FBZP_TYL1.DXF" : "key_XBZP_TYL1.DXF").c_str()));
    // The outline: the figure's polyline of the wall's 13 corner points in the characteristic row.
    const DxfPolyline* outline = nullptr;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_POLYLINE) continue;
      const auto* p = static_cast<const DxfPolyline*>(e);
      if (p->m_aVertex.size() == 13 && p->m_aVertex[0].x > 10000 && p->m_aVertex[0].y > -1000) outline = p;
    }
    ASSERT_NE(outline, nullptr) << fb;
    float low = 1e9f;
    for (const DxfVertex& v : outline->m_aVertex) low = std::min(low, v.y);
    EXPECT_NEAR(low, -0.5f * 5000 / 5.5f, 1.0f) << fb;
  }
}

// The run keeps, as the back of its vehicle routines, the wall's own: its whole height, no offset,
// no lean and the wall's friction on the fill (δ 15°), not the imaginary back the thrust was found
// on (a keyed wall: 5.5 m high, leaning atan(2/5.5), with the fill's 30°).
TEST(PrefabWall, RunKeepsTheWallsOwnBackForTheVehicleRoutines) {
  wall_test::WorkFolder work;
  for (int method : {0, 1}) {
    for (int fb = 0; fb < 2; ++fb) {
      CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(method);
      CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(method);
      CDTQ_XuanBi_ZP& m = fb ? static_cast<CDTQ_XuanBi_ZP&>(wf) : w;
      m.m_nGouZaoXingShi = 2, m.m_fHc = 0.5f, m.m_fBc = 0.6f, m.m_fM1 = 1, m.m_fChiCaoJuZhi = 1, m.m_strBaseName = "back";
      m.Fill_Added_Variant();
      OnCalculation(fb, [&](auto& j) {
        wall_test::Calculate(*j, AsModel(j, &m));
        ASSERT_TRUE(Ran(work, *j, 0));
        EXPECT_FLOAT_EQ(j->m_fH1, 6) << method << fb;
        EXPECT_FLOAT_EQ(j->m_fDx0, 0) << method << fb;
        EXPECT_FLOAT_EQ(j->m_fAlfa, 0) << method << fb;
        EXPECT_NEAR(j->m_fDelta, 15 * kRad, 1e-6) << method << fb;
      });
    }
  }
}

// The Rankine thrust is booked under the height it is found over, the heel's underside 6 m below
// the top, whatever the road's rise over the heel (a road rising 3 m over 30 m stands 0.2 m higher
// above the heel's end).
TEST(PrefabWall, RankineThrustIsBookedUnderItsCalculationHeight) {
  for (int fb = 0; fb < 2; ++fb) {
    wall_test::WorkFolder work;
    CDTQ_XuanBi_ZP w = Wall<CDTQ_XuanBi_ZP>(1);
    CDTQ_FuBi_ZP wf = Wall<CDTQ_FuBi_ZP>(1);
    CDTQ_XuanBi_ZP& m = fb ? static_cast<CDTQ_XuanBi_ZP&>(wf) : w;
    m.m_PoXian[0].m_fDy = 3, m.m_strBaseName = "rise";
    OnCalculation(fb, [&](auto& j) {
      wall_test::Calculate(*j, AsModel(j, &m));
      ASSERT_TRUE(Ran(work, *j, 0));
    });
    const std::string book = ReadBook(work, fb ? "rise_FBZP.TXT" : "rise_XBZP.TXT");
    EXPECT_NE(book.find("  [土压力计算] 计算高度为 6.000(m)处的朗金主动土压力\n"), std::string::npos) << fb;
  }
}

// A panel standing in water carries the water above its cut as it carries the thrust: the
// cantilever's panel sections (with γ0) and its socket (without), the counterfort's panel
// section and its rib (one element, Bx long). Inner water 2 m below the top, none in front:
// at 3 m down 10 × 1²/2 = 5 kN and 5/3 kN·m, at the 5 m root 45 kN·m. The rib's forces also
// keep the thrust's part of the moment apart, and no earthquake's outside combination Ⅵ.
TEST(PrefabWall, PanelAndRibTakeTheWaterAboveTheirCut) {
  auto check = [](auto& j, auto& w, bool counterfort) {
    const std::string what = counterfort ? "counterfort" : "cantilever";
    wall_test::WorkFolder work;
    w.m_fZhongYaoXing = 1.1f, w.m_fBx = 2, w.m_strBaseName = "wet";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << what;
    auto c = std::remove_reference_t<decltype(j)>::AsCantilever(w);
    c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
    j.m_pZuHe = c.get();
    w.m_fQiangDingBiaoGao = 0, w.m_fShuiWei_Nei = -2, w.m_fShuiWei_Wai = -50;
    struct Forces {
      float M, V, Q = 0, Me = 0, Mq = -1, Mr = 0, Qd = 0, Med = 0, Mqd = -1, Md = 0, root = 0;
    };
    auto at = [&](int environment) {
      w.m_nHuanJing = environment;
      Forces f{};
      const std::string cut = work.File("wet_cut.TXT");
      j.m_pFile = std::fopen(cut.c_str(), "wb");
      j.JieMian_YanSuan(3.0f, 2);
      std::fclose(j.m_pFile);
      j.m_pFile = nullptr;
      const auto sections = PanelSectionsOf(ReadBook(work, "wet_cut.TXT"));
      EXPECT_EQ(sections.size(), 1u) << what;
      if (!sections.empty()) f.M = static_cast<float>(sections[0].M), f.V = static_cast<float>(sections[0].V);
      if constexpr (requires { j.Calc_LeiBan_Q_And_M(3.0f, 0, f.Q, f.Me, f.Mq, f.Mr, 1); }) {
        j.Calc_LeiBan_Q_And_M(3.0f, 0, f.Q, f.Me, f.Mq, f.Mr, 1);
        j.Calc_LeiBan_Q_And_M(3.0f, 0, f.Qd, f.Med, f.Mqd, f.Md, 0);
      } else {
        const std::string path = work.File("wet_root.TXT");
        j.m_pFile = std::fopen(path.c_str(), "wb");
        j.QianRu_YanSuan();
        std::fclose(j.m_pFile);
        j.m_pFile = nullptr;
        const std::string book = ReadBook(work, "wet_root.TXT");
        const char* key = "计算单元根部弯矩（预制板宽度范围)：M  = ";
        const size_t k = book.find(key);
        EXPECT_NE(k, std::string::npos) << book;
        if (k != std::string::npos) f.root = std::strtof(book.c_str() + k + std::strlen(key), nullptr);
      }
      return f;
    };
    const Forces dry = at(0), wet = at(1);
    j.m_pZuHe = nullptr;
    const double g0 = 1.1, Bx = 2;
    EXPECT_NEAR(wet.M - dry.M, g0 * 5 / 3.0, 1e-3) << what;
    EXPECT_NEAR(wet.V - dry.V, g0 * 5, 1e-3) << what;
    if (counterfort) {
      EXPECT_NEAR(wet.Mr - dry.Mr, 5 / 3.0 * Bx, 1e-3);
      EXPECT_NEAR(wet.Q - dry.Q, 5 * Bx, 1e-3);
      EXPECT_NEAR(wet.Md - dry.Md, g0 * 5 / 3.0 * Bx, 1e-3);
      EXPECT_NEAR(wet.Qd - dry.Qd, g0 * 5 * Bx, 1e-3);
      EXPECT_NEAR(dry.Me, dry.Mr, 1e-4);
      EXPECT_NEAR(dry.Md, g0 * dry.Med, 1e-3);
      EXPECT_EQ(dry.Mq, 0);
      EXPECT_EQ(dry.Mqd, 0);
    } else {
      EXPECT_NEAR(wet.root - dry.root, 45 * Bx, 2e-3) << dry.root;
    }
  };
  struct Cantilever : CDTQ_JiSuan_XuanBi_ZP {
    using CDTQ_JiSuan_XuanBi_ZP::m_pZuHe;
  };
  struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
    using CDTQ_JiSuan_FuBi_ZP::m_pZuHe;
  };
  {
    auto w = Wall<CDTQ_XuanBi_ZP>(0);
    Cantilever j;
    check(j, w, false);
  }
  {
    auto w = Wall<CDTQ_FuBi_ZP>(0);
    Counterfort j;
    check(j, w, true);
  }
}

// A wall without a toe slab still books its toe design: the base's resultant and pressures,
// the root, and a section with no moment and no shear on it, which holds.
TEST(PrefabWall, WallWithoutAToeBooksItsToeRootUnloaded) {
  for (const bool counterfort : {false, true}) {
    wall_test::WorkFolder work;
    std::string book;
    int toe = -1;
    auto run = [&](auto w) {
      w.m_fB1 = 0, w.m_strBaseName = "notoe";
      OnCalculationOf<decltype(w)>([&](auto& j) {
        int result = 0;
        book = wall_test::CalculateBook(work, *j, w, result);
        toe = j->m_nQiangZhi;
      });
    };
    if (counterfort) run(Wall<CDTQ_FuBi_ZP>(0));
    else run(Wall<CDTQ_XuanBi_ZP>(0));
    const size_t at = book.find("(四) 墙趾板强度计算"), end = book.find("(五) 墙踵板强度计算");
    ASSERT_NE(at, std::string::npos) << counterfort;
    ASSERT_NE(end, std::string::npos) << counterfort;
    const std::string part = book.substr(at, end - at);
    for (const char* line : {"    作用于基础底的总竖向力 = ", "    基础底面合力作用点距离趾点的距离 Zn = ", "    [趾板根部]\n",
                             counterfort ? "      截面弯矩:       M   = 0.000(kN-m)\n" : "      截面弯矩:       M  = 0.000(kN-m)\n",
                             "      计算裂缝用截面弯矩: M' = 0.000(kN-m)\n"})
      EXPECT_NE(part.find(line), std::string::npos) << counterfort << " " << line << "\n" << part;
    EXPECT_EQ(toe, 1) << counterfort;
  }
}

// The counterfort's earlier heel design, called by no calculation: on the combination in
// progress the heel between the ribs hangs from each rib (half the clear span) under the
// handbook's edge pressure 2.4·Mtoe/B2² + γE·p + hend·γc·γG1 − σ2 (p 0 under Rankine pressure).
TEST(PrefabWall, CounterfortEarlierHeelDesignHangsTheHeelFromTheRibs) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(1);
  w.m_fBx = 2, w.m_fT1 = 0.3f, w.m_fBz = 1.5f, w.m_strBaseName = "old";
  struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
    using CDTQ_JiSuan_FuBi_ZP::m_pZuHe;
  } j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  EXPECT_EQ(j.QiangZhong_YanSuan_Old(), 0) << "outside a combination";
  auto c = CDTQ_JiSuan_FuBi_ZP::AsCantilever(w);
  c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
  j.m_pZuHe = c.get();
  const std::string path = work.File("old_heel.TXT");
  j.m_pFile = std::fopen(path.c_str(), "wb");
  ASSERT_NE(j.m_pFile, nullptr);
  const int verdict = j.QiangZhong_YanSuan_Old();
  std::fclose(j.m_pFile);
  j.m_pFile = nullptr, j.m_pZuHe = nullptr;
  const std::string book = ReadBook(work, "old_heel.TXT");
  auto value = [&](const char* key) {
    const size_t at = book.find(key);
    EXPECT_NE(at, std::string::npos) << key << "\n" << book;
    return at == std::string::npos ? -1e9 : std::strtod(book.c_str() + at + std::strlen(key), nullptr);
  };
  ASSERT_EQ(book.rfind("\n(五) 墙踵板强度计算\n", 0), 0u) << book;
  const double s2 = value("(kPa)  踵点="), sigma = value("      踵板边缘的法向应力  = ");
  const double gG1 = w.m_ZuHe[0].m_fFenXiang[1], B2 = 2, a = (2 - 0.3) / 2;
  EXPECT_NEAR(sigma, 2.4 * j.m_fMToeD / (B2 * B2) + w.m_fZhongDuanGao * 25 * gG1 - s2, 2e-3);
  EXPECT_NEAR(value("      截面高度:       H'  = "), w.m_fZhongGenGao, 1e-3);
  EXPECT_NEAR(value("      踵板与肋结合处剪力:       Q   = "), std::fabs(sigma * a), 2e-3);
  EXPECT_NEAR(value("      支座弯矩:       M  = "), sigma * a * a / 2, 2e-3);
  EXPECT_NE(book.find("\t纵向受拉钢筋"), std::string::npos) << book;
  EXPECT_EQ(verdict, j.m_nQiangZhongJian);
  EXPECT_GT(j.m_fAsQiangZhong, 0);
}

// The counterfort's own heel-root forces, called by no calculation: under a uniform 100 kPa the
// whole 2 m heel presses up against its slab, the soil on it and the column (at its frequent
// share, or its own factor in design); the pressure and root lines stand in both modes, with
// the root's thickness, the resultant's only in design.
TEST(PrefabWall, CounterfortHeelRootForcesUnderAUniformBasePressure) {
  wall_test::WorkFolder work;
  auto w = Wall<CDTQ_FuBi_ZP>(1);
  w.m_fZhongYaoXing = 1.1f, w.m_strBaseName = "root";
  CDTQ_JiSuan_FuBi_ZP j;
  wall_test::Calculate(j, &w);
  ASSERT_TRUE(Ran(work, j, 0));
  ASSERT_FLOAT_EQ(j.m_fQiangDi_B, 3.4f);
  const double hr = w.m_fZhongGenGao, he = w.m_fZhongDuanGao, L = 2, xr = j.m_fQiangDi_X1 - L;
  const double Fw = (hr + he) / 2 * L * 25, Mw = 25 * (hr * L * L / 2 + (he - hr) * L * L / 3);
  const double Ws = j.m_fWSoil2, Ms = Ws * (j.m_fXSoil2 - xr), Wc = j.m_fWCol, Mc = Wc * (j.m_fXCol - xr);
  for (const int mode : {0, 1}) {
    const double g = mode ? 1.1 : 1, gW = mode ? j.m_fGammaG1 : 1, gS = mode ? j.m_fGammaS : 1;
    const double gC = mode ? j.m_fGammaQ : j.m_fPsiQ;
    const std::string path = work.File("root.TXT");
    j.m_pFile = std::fopen(path.c_str(), "wb");
    float V = 0, M = 0;
    EXPECT_EQ(j.QiangZhong_NeiLi(340 * 1.7f, 340, mode, V, M), 1);
    std::fclose(j.m_pFile);
    j.m_pFile = nullptr;
    EXPECT_NEAR(V, g * std::fabs(100 * L - gW * Fw - gS * Ws - gC * Wc), 2e-2) << mode;
    EXPECT_NEAR(M, -g * (100 * L * L / 2 - gW * Mw - gS * Ms - gC * Mc), 2e-2) << mode;
    const std::string book = ReadBook(work, "root.TXT");
    char height[80];
    std::snprintf(height, sizeof height, "    [踵板根部]\n      截面高度:       H'  = %.3f(m)\n", hr);
    EXPECT_NE(book.find("    基础底压应力(乘分项系数后): 趾点=100.000(kPa)  踵点=100.000(kPa)\n"), std::string::npos) << book;
    EXPECT_NE(book.find(height), std::string::npos) << book;
    EXPECT_EQ(book.find("作用于基础底的总竖向力") != std::string::npos, mode == 1) << book;
  }
}

// Under Rankine pressure a panel section and a rib take the resultant the Rankine engine gives
// for a back as high as the cut, at its own height above the cut; behind a fill rising at 10°
// that is not the upper part of the whole back's diagram (the fill above the wall top presses
// on the panel's top already). A level fill gives the same either way (the other Rankine tests).
TEST(PrefabWall, RankineSectionsTakeTheEnginesResultantForTheirHeight) {
  const double slope = std::tan(10 * kRad);
  auto check = [&](auto& j, auto& w) {
    wall_test::WorkFolder work;
    w.m_PoXian[0].m_fDy = static_cast<float>(30 * slope), w.m_fBx = 2;
    w.m_strBaseName = "book";
    wall_test::Calculate(j, &w);
    ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
    auto c = std::remove_reference_t<decltype(j)>::AsCantilever(w);
    c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
    const std::vector<float> sec = wall_test::SectionDepths(w);
    ASSERT_GT(sec.size(), 1u);
    const auto sections = PanelSectionsOf(CombinationOfBook(BookOf(work, j), 0));
    for (int s = 0; s < static_cast<int>(sec.size()); ++s) {
      const float h = sec[s];
      CMurusTuYaLi_LangKen r = j.m_RankineK;
      float z = 0;
      const double E = r.Js_TuYaLi1(c.get(), h, 0, z), Mk = E * z;
      ASSERT_GT(Mk, 0);
      if constexpr (requires { j.m_nLeiBanJieMian; }) {
        float Q, Me, Mq, M;
        j.m_pZuHe = c.get();
        j.Calc_LeiBan_Q_And_M(h, s, Q, Me, Mq, M, 1);
        j.m_pZuHe = nullptr;
        EXPECT_NEAR(Q, E * 2, 1e-3 * E) << h;
        EXPECT_NEAR(M, Mk * 2, 1e-3 * Mk) << h;
      } else {
        ASSERT_EQ(sections.size(), sec.size());
        EXPECT_NEAR(sections[s].Mk, Mk, 1e-3 * Mk) << h;
      }
    }
  };
  struct Cantilever : CDTQ_JiSuan_XuanBi_ZP {
    using CDTQ_JiSuan_XuanBi_ZP::m_RankineK;
  };
  struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
    using CDTQ_JiSuan_FuBi_ZP::m_pZuHe;
    using CDTQ_JiSuan_FuBi_ZP::m_RankineK;
  };
  {
    auto w = Wall<CDTQ_XuanBi_ZP>(1);
    Cantilever j;
    check(j, w);
  }
  {
    auto w = Wall<CDTQ_FuBi_ZP>(1);
    Counterfort j;
    check(j, w);
  }
}

// Under Rankine pressure the face panel's mean design ordinate is that of the design diagram
// down to the panel's foot, as its trapezoid: q·Hs/γ0 is that diagram's horizontal thrust, also
// behind a fill rising at 10°, where the whole back's diagram read at Hs gives another.
TEST(PrefabWall, CounterfortPanelUnderRankineTakesTheDiagramDownToItsFoot) {
  for (const double degrees : {0.0, 10.0}) {
    wall_test::WorkFolder work;
    auto w = Wall<CDTQ_FuBi_ZP>(1);
    w.m_PoXian[0].m_fDy = static_cast<float>(30 * std::tan(degrees * kRad));
    w.m_fBx = 2, w.m_fZhongYaoXing = 1.1f, w.m_strBaseName = "rk";
    struct Counterfort : CDTQ_JiSuan_FuBi_ZP {
      using CDTQ_JiSuan_FuBi_ZP::m_RankineK;
    } j;
    int result = 0;
    const std::string book = wall_test::CalculateBook(work, j, w, result);
    ASSERT_TRUE(Ran(work, j, 0)) << j.m_strError.GetString();
    const char* key = "    简化土压力图形中，土压应力设计值 = ";
    const size_t at = book.find(key);
    ASSERT_NE(at, std::string::npos);
    const double q = std::strtod(book.c_str() + at + std::strlen(key), nullptr);
    auto c = CDTQ_JiSuan_FuBi_ZP::AsCantilever(w);
    c->m_fQiangBei_Delta = c->m_fTianTu_Fai;
    CMurusTuYaLi_LangKen r = j.m_RankineK;
    r.m_fXiShu_TuZhong = j.m_fGammaE, r.m_fXiShu_ChaoZai = j.m_fGammaQ, r.m_fXiShu_DiZhen = j.m_fGammaEQE;
    float z = 0;
    r.Js_TuYaLi1(c.get(), 5, 0, z);
    EXPECT_NEAR(q * 5 / 1.1, r.m_fEx, 2e-3 * r.m_fEx) << degrees;
  }
}

// A caller that holds the book open hands it over: the pages follow what the caller wrote, each
// line once (the overall stability writes to an attached report as well as to the pages), and no
// text file is left in the work folder. The pages are those the item's own book would hold.
TEST(PrefabWall, AnOpenBookTakesThePagesAfterTheCallersHead) {
  for (bool counterfort : {false, true}) {
    SCOPED_TRACE(counterfort);
    wall_test::WorkFolder work;
    auto run = [&](auto w) {
      w.m_bZTWD = 1;
      w.m_strBaseName = "zp";
      w.SetFileName("zp");
      std::string own;
      OnCalculationOf<decltype(w)>([&](auto& j) {
        int result = 0;
        own = wall_test::CalculateBook(work, *j, w, result);
        ASSERT_EQ(result, 1);
      });
      OnCalculationOf<decltype(w)>([&](auto& j) {
        const std::string path = work.File("handed.rtf");
        CRTF book;
        ASSERT_TRUE(book.Open(path.c_str()));
        book.InsertText("HEAD OF THE CALLER\n");
        auto copy = w;
        j->m_pWall = &copy;
        j->m_pRTF = &book;
        ASSERT_EQ(j->JiSuan(), 1);
        EXPECT_EQ(j->m_pRTF, &book) << "the caller's report stays attached";
        ASSERT_TRUE(book.Close());
        const std::string handed = wall_test::RtfPlain(wall_test::ReadBytes(path));
        const size_t head = handed.find("HEAD OF THE CALLER");
        ASSERT_NE(head, std::string::npos);
        EXPECT_LT(head, handed.find("【"));
        auto count = [](const std::string& s, const std::string& part) {
          int n = 0;
          for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
          return n;
        };
        const int verdicts = count(own, "最小安全系数");
        ASSERT_GT(verdicts, 0);
        EXPECT_EQ(count(handed, "最小安全系数"), verdicts);
        EXPECT_EQ(count(handed, "Kc = "), count(own, "Kc = "));
        EXPECT_NE(handed.find(own.substr(own.find("【"), 200)), std::string::npos);
        for (const auto& e : std::filesystem::directory_iterator(work.File("")))
          EXPECT_NE(e.path().extension().string(), ".TXT") << e.path();
      });
    };
    if (counterfort) run(Wall<CDTQ_FuBi_ZP>(1));
    else run(Wall<CDTQ_XuanBi_ZP>(1));
  }
}

// In the caller's report each combination opens with its heading in the report's heading style,
// font 1 at size 25 in colour 9, and the text round it in the style the caller left; the heading
// stands after the lines of the combination before it.
TEST(PrefabWall, AnOpenBookTakesEachCombinationsHeadingInColourNine) {
  struct Styled : CRTF {
    struct Call {
      std::string text;
      int font, size, colour;
    };
    std::vector<Call> calls;
    int InsertTextV(const char* fmt, va_list args) override {
      va_list copy;
      va_copy(copy, args);
      char buf[2000];
      std::vsnprintf(buf, sizeof buf, fmt, copy);
      va_end(copy);
      calls.push_back({buf, GetCurZiTi(), GetCurZiGao(), GetCurColor()});
      return CRTF::InsertTextV(fmt, args);
    }
  };
  for (bool counterfort : {false, true}) {
    SCOPED_TRACE(counterfort);
    wall_test::WorkFolder work;
    auto run = [&](auto w) {
      w.m_strBaseName = "zp";
      for (auto& z : w.m_ZuHe) z.m_bJiSuan = 1;
      w.SetFileName("zp");
      OnCalculationOf<decltype(w)>([&](auto& j) {
        const std::string path = work.File("handed.rtf");
        Styled book;
        ASSERT_TRUE(book.Open(path.c_str()));
        book.SetCurColor(1);
        auto copy = w;
        j->m_pWall = &copy;
        j->m_pRTF = &book;
        ASSERT_EQ(j->JiSuan(), 1);
        std::vector<std::string> headings;
        for (const auto& c : book.calls) {
          if (c.text.find("【") == std::string::npos) continue;
          headings.push_back(c.text);
          EXPECT_EQ(c.font, 1) << c.text;
          EXPECT_EQ(c.size, 25) << c.text;
          EXPECT_EQ(c.colour, 9) << c.text;
        }
        ASSERT_EQ(headings.size(), 4u);
        EXPECT_EQ(headings[0], "\n【荷载组合Ⅰ (车辆荷载+永久荷载)】\n\n");
        EXPECT_EQ(headings[3], "\n【荷载组合Ⅵ (永久荷载+地震力)】\n\n");
        EXPECT_EQ(book.GetCurColor(), 1);
        ASSERT_TRUE(book.Close());
        // The first combination's lines stand between its heading and the next one.
        const std::string plain = wall_test::RtfPlain(wall_test::ReadBytes(path));
        const size_t one = plain.find("【荷载组合Ⅰ"), sliding = plain.find("(一)", one), four = plain.find("【荷载组合Ⅳ");
        ASSERT_NE(one, std::string::npos);
        EXPECT_LT(sliding, four);
        EXPECT_NE(plain.find("     结构重要性系数：", one), std::string::npos);
      });
    };
    if (counterfort) run(Wall<CDTQ_FuBi_ZP>(1));
    else run(Wall<CDTQ_XuanBi_ZP>(1));
  }
}
