// The anchored column as a continuous beam on its anchors, and the pile-row
// wall's two passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_paizhuang.h"
#include "murus/ztwd.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"
#include "slip_test_ground.h"

namespace {

struct RecordedBook : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
};

// A work folder of its own for the books and drawings of a run.
struct WorkRun {
  suite_test::TempDir dir{"jpjs_pz"};
  RecordedBook book;
  CString held = G_strWorkPath;
  WorkRun() { G_strWorkPath = dir.Folder().c_str(); }
  ~WorkRun() { G_strWorkPath = held; }
  std::vector<std::string> Dxf() const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
      if (e.path().extension() == ".DXF") r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
};

// What a node's restraint in the frame model's input makes of it.
enum class Z { Free, Spring, Fixed, Clamped };

// One stage of the frame model as the checks read it: node depths; per segment the line load
// of all its load cases at their characteristic factors (kN/m per column, at the segment's
// upper and lower end); per node the restraint, the spring (kN/m), the subgrade coefficient,
// the node's displacement and its support reaction (kN, positive holding the column back)
// under the characteristic combination; and the stage's result arrays.
struct Stage {
  std::vector<double> z, qTop, qBottom, k, coef, u, R;
  std::vector<Z> support;
  std::vector<double> uShang, uXia, soil, mShang, mXia, vShang, vXia, pa, paXia, pp, ppXia;
};

Stage Seen(CJP_LiZhuJiSuan_TX& tx, int s) {
  Stage b;
  const int n = tx.m_nNode;
  for (int i = 0; i < n; ++i) b.z.push_back(tx.m_pStiff[i].fDepth), b.coef.push_back(tx.m_pStiff[i].fCoef);
  for (const CJsNode* p : tx.m_FemData.m_cNode) {
    const int x = p->m_eYS[0];
    b.support.push_back(x == 1 ? Z::Spring : x == 2 ? (p->m_eYS[2] == 2 ? Z::Clamped : Z::Fixed) : Z::Free);
    b.k.push_back(x == 1 ? p->m_fYSValue[0] : 0);
  }
  for (const CJsLineGouJian* e : tx.m_FemData.m_cLineGJ) {
    double top = 0, bottom = 0;
    for (const CJsLineLoad* q : e->m_cLoad) top += q->m_fP[1], bottom += q->m_fP[2];
    b.qTop.push_back(top), b.qBottom.push_back(bottom);
  }
  double ones[100] = {1, 1, 1, 1, 1, 1};
  tx.Out_Disp(ones);
  for (int i = 0; i < n; ++i) {
    const CFemNode* p = tx.FindNode(0, -b.z[static_cast<size_t>(i)]);
    const double u = p ? p->m_dDisp[0] : 0;
    double r[6] = {};
    if (p && b.support[static_cast<size_t>(i)] != Z::Free) tx.GetNodeZhiFanLi(p->m_nNumber, r);
    if (b.support[static_cast<size_t>(i)] == Z::Spring) r[0] = -b.k[static_cast<size_t>(i)] * u;
    b.u.push_back(u), b.R.push_back(r[0]);
  }
  auto get = [n](const double* a) { return a ? std::vector<double>(a, a + n) : std::vector<double>(n); };
  b.uShang = get(tx.m_pGK_WeiYi_Shang[s]), b.uXia = get(tx.m_pGK_WeiYi_Xia[s]), b.soil = get(tx.m_pGK_TuFanLi[s]);
  b.mShang = get(tx.m_pGK_M_Shang_BZ[s]), b.mXia = get(tx.m_pGK_M_Xia_BZ[s]);
  b.vShang = get(tx.m_pGK_V_Shang_BZ[s]), b.vXia = get(tx.m_pGK_V_Xia_BZ[s]);
  b.pa = get(tx.m_pGK_ZD_Shang[s]), b.paXia = get(tx.m_pGK_ZD_Xia[s]);
  b.pp = get(tx.m_pGK_BD_Shang[s]), b.ppXia = get(tx.m_pGK_BD_Xia[s]);
  return b;
}

// The anchored walls' calculation with the engine of the combination it calculated last kept
// for the checks. The calculation deletes its engine when the combination's internal forces
// are done, so the kept one is run over the same stages again, on the same working model and
// pressure, right after it; each stage is read as it is solved, and the combination's tables
// are copied as they then stand.
template <class Wall>
struct Kept : Wall {
  std::unique_ptr<CJP_LiZhuJiSuan_TX> tx;
  std::unique_ptr<CJP_LiZhuJiSuan_JD> jd;
  int stages = 0;  // stages the kept engine calculated
  std::vector<Stage> seen;
  std::vector<CJP_NeiLiDian> bz, sj;

  int NeiLi_JiSuan_TX(CJPDTQ_MaoGan_Base* m, CRTF* rtf) override {
    const int ok = Wall::NeiLi_JiSuan_TX(m, rtf);
    KeepTables();
    jd.reset(), seen.clear();
    tx = std::make_unique<CJP_LiZhuJiSuan_TX>();
    tx->m_pJiSuan = this, tx->m_pMaoGan = m;
    const int n = std::clamp(m->m_nGongKuangNum, 1, CJP_LiZhuJiSuan_TX::kMaxStage);
    // The kept engine stands in work as the calculation's own did, for the key points it asks for.
    this->m_pLiZhuFem = tx.get();
    for (stages = 0; stages < n && tx->JiSuan(stages); ++stages) seen.push_back(Seen(*tx, stages));
    this->m_pLiZhuFem = nullptr;
    return ok;
  }
  int NeiLi_JiSuan_JD(CJPDTQ_MaoGan_Base* m, CRTF* rtf) override {
    const int ok = Wall::NeiLi_JiSuan_JD(m, rtf);
    KeepTables();
    tx.reset(), seen.clear();
    jd = std::make_unique<CJP_LiZhuJiSuan_JD>();
    jd->m_pJiSuan = this, jd->m_pMaoGan = m;
    jd->Ini_Data();
    stages = std::clamp(m->m_nGongKuangNum, 1, CJP_LiZhuJiSuan_JD::kMaxStage);
    for (int s = 0; s < stages; ++s) jd->JiSuan(s);
    return ok;
  }
  void KeepTables() {
    const int k = std::clamp(this->m_nCurGK, 0, CJPDTQ_JiSuan_MaoGan::kMaxZuHe - 1);
    const int n = std::max(this->m_nNeiLiDianZuHe[k], 0);
    bz = this->m_pNeiLiBZ[k] ? std::vector<CJP_NeiLiDian>(this->m_pNeiLiBZ[k], this->m_pNeiLiBZ[k] + n)
                             : std::vector<CJP_NeiLiDian>{};
    sj = this->m_pNeiLiSJ[k] ? std::vector<CJP_NeiLiDian>(this->m_pNeiLiSJ[k], this->m_pNeiLiSJ[k] + n)
                             : std::vector<CJP_NeiLiDian>{};
  }
};
using KeptPZ = Kept<CJPDTQ_JiSuan_PZ>;
using KeptBL = Kept<CJPDTQ_JiSuan_BL>;

// What the calculation said, one message a line.
std::string Said() {
  std::string t;
  for (const JsMessage& l : MessageLog()) t += std::string(l.text.GetString()) + "\n";
  return t;
}

// A column of one metre spacing whose owner pushes it with a uniform p (kPa) from the retained
// ground, dry, without passive pressure, dug to its foot at depth H in one stage, on rows at the
// given depths (rigid for method 2, springs of k MN/m for method 3) and with the given foot.
struct Frame {
  CJPDTQ_PaiZhuang m;
  CJPDTQ_JiSuan_PZ j;
  CJP_LiZhuJiSuan_TX tx;
  Frame(double H, double p, std::vector<double> rows, int method, int foot, double k = 15) {
    m.m_nHuanJing = 0;
    m.m_LiZhu.m_nMethod = method, m.m_LiZhu.m_nDiZhiCheng = foot;
    m.m_LiZhu.m_nShape = 1, m.m_LiZhu.m_fB = 1, m.m_LiZhu.m_fH = 0.5f, m.m_LiZhu.m_fJianJu = 1;
    m.m_LiZhu.m_fH1 = static_cast<float>(H), m.m_LiZhu.m_fHd = 0;
    m.m_bKaoLvGongKuang = 0, m.m_nGongKuangNum = 1;
    m.m_GongKuang[0].m_nType = 0, m.m_GongKuang[0].m_fDepth = static_cast<float>(H);
    m.m_nMaoGanNum = static_cast<int>(rows.size());
    double above = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
      m.m_MaoGan[r].m_fJianJu = static_cast<float>(rows[r] - above), m.m_MaoGan[r].m_fGangDu = static_cast<float>(k);
      m.m_MaoGan[r].m_fYuJiaLi = 0;
      above = rows[r];
    }
    j.m_pJPDTQ = &m, j.m_bBeiDong = 0, j.m_bZH_DiZhen = 0;
    j.m_nTYL = 2;
    j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = static_cast<float>(-H);
    j.m_fTYL_Shang[0] = 0, j.m_fTYL_Xia[0] = j.m_fTYL_Shang[1] = j.m_fTYL_Xia[1] = static_cast<float>(p);
    tx.m_pJiSuan = &j, tx.m_pMaoGan = &m;
  }
  int Node(double depth) const {
    for (int i = 0; i < tx.m_nNode; ++i)
      if (std::fabs(tx.m_pStiff[i].fDepth - depth) < 1e-6) return i;
    return -1;
  }
};

TEST(LiZhuBeam, TwoEqualSpansOnRigidSupportsMatchTheClosedForm) {
  // Rows at 0 and L, the foot hinged at 2L: two spans under q = −20 kN/m towards the pit.
  const double L = 4, q = -20;
  Frame f(2 * L, -q, {0, L}, 2, 1);
  ASSERT_EQ(f.tx.JiSuan(0), 1);
  const Stage b = Seen(f.tx, 0);
  const int mid = f.Node(L), half = f.Node(L / 2), foot = f.tx.m_nNode - 1;
  ASSERT_GT(mid, 0);
  ASSERT_GT(half, 0);
  // Reactions 3/8 qL, 10/8 qL, 3/8 qL, all holding the column back; the rows' forces are the
  // jumps of the shear, less the load between the two readings.
  const double e = 0.00001;
  EXPECT_NEAR(f.tx.m_fGK_MaoGan_BZ[0][0], 0.375 * -q * L - e * -q, 1e-6);
  EXPECT_NEAR(f.tx.m_fGK_MaoGan_BZ[0][1], 1.25 * -q * L - 2 * e * -q, 1e-6);
  EXPECT_NEAR(b.R[static_cast<size_t>(foot)], 0.375 * -q * L, 1e-4);
  // Moments and shears are read 0.00001 m inside each element: at x from an end support the
  // moment is 3/8·(−q)L·x + q·x²/2.
  auto M = [&](double x) { return 0.375 * -q * L * x + q * x * x / 2; };
  // The middle support stretches the back side by qL²/8; the spans stretch the face.
  EXPECT_NEAR(b.mShang[static_cast<size_t>(mid)], M(L - e), 1e-7);
  EXPECT_NEAR(b.mXia[static_cast<size_t>(mid)], M(L - e), 1e-7);
  EXPECT_NEAR(M(L), q * L * L / 8, 1e-9);
  // At mid-span: 3/8 qL·L/2 − q(L/2)²/2 = qL²/16, bowing towards the pit.
  EXPECT_NEAR(b.mXia[static_cast<size_t>(half)], M(L / 2 + e), 1e-7);
  EXPECT_NEAR(M(L / 2), -q * L * L / 16, 1e-9);
  EXPECT_LT(b.u[static_cast<size_t>(half)], 0);
}

// A node's displacement is taken on each side just inside the element there: the two sides
// differ by the slope over the two readings, they meet at the node, and the column's ends have
// the one side they own.
TEST(LiZhuBeam, DisplacementsAreReadInsideTheElementsOnEitherSide) {
  const double L = 3, q = -10;
  Frame f(2 * L, -q, {}, 2, 2);  // a cantilever clamped at its foot
  ASSERT_EQ(f.tx.JiSuan(0), 1);
  const Stage b = Seen(f.tx, 0);
  const size_t n = b.z.size();
  ASSERT_GT(n, 3u);
  EXPECT_EQ(b.uShang[0], 0);
  EXPECT_EQ(b.uXia[n - 1], 0);
  EXPECT_NEAR(b.uXia[0], b.u[0], 1e-7);
  for (size_t i = 1; i + 1 < n; ++i) {
    // The deflection of a clamped cantilever grows towards its free top: the side above, read
    // 0.00001 m higher, lies further out than the side below, read as much lower.
    const double slope = (b.u[i - 1] - b.u[i + 1]) / (b.z[i + 1] - b.z[i - 1]);
    EXPECT_NEAR(b.uShang[i] - b.uXia[i], 2 * 0.00001 * slope, 0.02 * std::fabs(2 * 0.00001 * slope) + 1e-13) << i;
    EXPECT_NE(b.uShang[i], b.uXia[i]) << i;
    EXPECT_NEAR((b.uShang[i] + b.uXia[i]) / 2, b.u[i], 1e-12) << i;
  }
}

// The deflection line of a 6 m cantilever clamped at its foot under 10 kN/m, a C30 column
// 1 m × 0.5 m: EI = 3.0e7 kPa · 1·0.5³/12 m⁴ = 312500 kN·m²; at x m below the free top
// v = q(x⁴ − 4L³x + 3L⁴)/(24EI), the top qL⁴/(8EI) = 5.184 mm, towards the pit. The top is
// read on the side its element gives; each side of a node 0.00001 m inside its element (the
// column's float section puts the solution 3e-8 of its value off the closed form).
TEST(LiZhuBeam, AClampedCantileverDeflectsAsTheClosedForm) {
  const double L = 6, q = 10, EI = 3.0e7 * 0.5 * 0.5 * 0.5 / 12;
  Frame f(L, q, {}, 2, 2);
  ASSERT_EQ(f.tx.JiSuan(0), 1);
  const Stage b = Seen(f.tx, 0);
  auto v = [&](double x) { return -q * (x * x * x * x - 4 * L * L * L * x + 3 * L * L * L * L) / (24 * EI); };
  EXPECT_NEAR(v(0), -0.005184, 1e-9);
  EXPECT_NEAR(b.uXia[0], v(0.00001), 5e-10);
  for (const double depth : {1.0, 3.0, 5.0}) {
    const int i = f.Node(depth);
    ASSERT_GT(i, 0) << depth;
    const size_t k = static_cast<size_t>(i);
    EXPECT_NEAR(b.uShang[k], v(depth - 0.00001), 5e-10) << depth;
    EXPECT_NEAR(b.uXia[k], v(depth + 0.00001), 5e-10) << depth;
  }
  EXPECT_NEAR(b.uShang.back(), 0, 1e-8);
}

TEST(LiZhuBeam, CantileverOnAClampedFootAndSpringSupport) {
  const double L = 3, q = -10;
  // Cantilever of length 2L, its foot clamped because no row holds it: foot moment q(2L)²/2,
  // reaction 2qL.
  Frame c(2 * L, -q, {}, 2, 0);
  ASSERT_EQ(c.tx.JiSuan(0), 1);
  const Stage a = Seen(c.tx, 0);
  EXPECT_EQ(a.support.back(), Z::Clamped);
  EXPECT_NEAR(a.R.back(), -q * 2 * L, 1e-4);
  EXPECT_NEAR(a.mShang.back(), q * 4 * L * L / 2, 1e-3);
  EXPECT_NEAR(a.mXia[0], 0, 1e-6);
  // An elastic row at the top shares the load with the clamped foot; the two balance the load.
  Frame s(2 * L, -q, {0}, 3, 2, 5);
  ASSERT_EQ(s.tx.JiSuan(0), 1);
  const Stage b = Seen(s.tx, 0);
  EXPECT_EQ(b.support[0], Z::Spring);
  EXPECT_NEAR(b.k[0], 5000, 1e-9);
  const double F = s.tx.m_fGK_MaoGan_BZ[0][0];
  EXPECT_GT(F, 0);
  EXPECT_LT(F, 3.0 / 8 * -q * 2 * L + 1e-6);  // never more than a rigid prop takes
  EXPECT_NEAR(F + b.R.back(), -q * 2 * L, 1e-3);
}

TEST(LiZhuBeam, APrestressForceIsCarriedByTheSupports) {
  // Stiff rows at 1 and 5 m, a soft row at 3 m pre-stressed by 50 kN, no earth pressure.
  Frame f(6, 0, {1, 3, 5}, 3, 0, 1e6);
  f.m.m_MaoGan[1].m_fGangDu = 1e-6f, f.m.m_MaoGan[1].m_fYuJiaLi = 50;
  ASSERT_EQ(f.tx.JiSuan(0), 1);
  const double top = f.tx.m_fGK_MaoGan_BZ[0][0], mid = f.tx.m_fGK_MaoGan_BZ[0][1], low = f.tx.m_fGK_MaoGan_BZ[0][2];
  EXPECT_NEAR(mid, 50, 1e-3);
  EXPECT_NEAR(top + low, -50, 1e-3);
  EXPECT_NEAR(top, low, 1e-3);
}

TEST(LiZhuBeam, AnUnsupportedOrMalformedBeamIsRefused) {
  // Soil springs asked for but no embedded ground and a free foot: nothing holds the column.
  Frame floating(4, 5, {}, 4, 0);
  EXPECT_EQ(floating.tx.JiSuan(0), 0);
  // A column of no length has a single node.
  Frame single(0, 5, {}, 2, 2);
  EXPECT_EQ(single.tx.JiSuan(0), 0);
  // Without its owner there is no pressure to stand under.
  Frame alone(4, 5, {}, 2, 2);
  alone.tx.m_pJiSuan = nullptr;
  EXPECT_EQ(alone.tx.JiSuan(0), 0);
}

// A pile row 8 m above the embedment point and 3 m below it in dry sand (Rankine, no cohesion
// above the embedment point), half the passive pressure counted, two anchor rows at 2.5 m and
// 5 m, calculated as a continuous beam on rigid anchors over its excavation stages.
CJPDTQ_PaiZhuang PileRow(int rows = 2) {
  CJPDTQ_PaiZhuang m;
  m.m_nTuYaLiMethod = JP_LANGKEN;
  for (auto& l : m.m_TuCeng_Up) l.m_fC = 0;
  m.m_nMaoGanNum = rows;
  for (int r = 0; r < rows; ++r) m.m_MaoGan[r].m_fJianJu = 2.5f;
  m.m_LiZhu.m_nMethod = 2;
  m.m_LiZhu.m_fHd = 3;
  m.m_fBeiDongZheJian = 0.5f;
  m.m_bKaoLvGongKuang = 1;
  m.Form_GongKuang();
  m.m_nZuHeNum = 2;
  m.SetFileName("pz");
  for (auto& a : m.m_MaoGan) std::fill(std::begin(a.m_fForce), std::end(a.m_fForce), 100.0f);
  return m;
}

TEST(PileRowWall, StagesInstallTheAnchorsOneByOne) {
  CJPDTQ_PaiZhuang m = PileRow();
  ASSERT_EQ(m.m_nGongKuangNum, 5);  // dig, install, dig, install, final depth
  CJP_LiZhuJiSuan_TX tx;
  tx.m_pMaoGan = &m;
  const int active[5][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}};
  for (int s = 0; s < 5; ++s) {
    tx.SetMaoGanZT(s);
    EXPECT_EQ(tx.m_bMaoGanZT[0], active[s][0]) << s;
    EXPECT_EQ(tx.m_bMaoGanZT[1], active[s][1]) << s;
  }
  m.m_nGongKuangNum = 1;
  EXPECT_EQ(tx.SetMaoGanZT(0), 2);
}

TEST(PileRowWall, TwoPassesDesignTheAnchorsFirstAndWriteTheBookSecond) {
  WorkRun r;
  CJPDTQ_PaiZhuang m = PileRow();
  KeptPZ j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 1;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  // A writer given to this pass (the program gives none) gets each combination up to its
  // internal forces, and nothing of the design; no drawing is made.
  EXPECT_TRUE(r.book.Has("一、【组合1】"));
  EXPECT_TRUE(r.book.Has("二、【组合2】"));
  EXPECT_TRUE(r.book.Has("(一) 岩土压力计算"));
  EXPECT_TRUE(r.book.Has("(二) 立柱内力计算"));
  EXPECT_FALSE(r.book.Has("立柱配筋计算"));
  r.book.text.clear();
  EXPECT_TRUE(r.Dxf().empty());
  EXPECT_EQ(j.stages, 5);
  for (int c = 0; c < 2; ++c)
    for (int row = 0; row < 2; ++row) EXPECT_GT(m.m_MaoGan[row].m_fForce[c], 0) << c << row;
  // The slots of the combinations not run are cleared, not left at what the file held.
  EXPECT_EQ(m.m_MaoGan[0].m_fForce[2], 0);
  EXPECT_GT(m.m_MaoGan[0].m_fNd, 0);
  // Every stage's supports carry the stage's load: anchors and foot balance the pressure.
  for (int s = 0; s < 5; ++s) {
    const Stage& b = j.seen[s];
    double load = 0, held = 0;
    for (size_t i = 0; i + 1 < b.z.size(); ++i) load += (b.qTop[i] + b.qBottom[i]) / 2 * (b.z[i + 1] - b.z[i]);
    for (double R : b.R) held += R;
    EXPECT_NEAR(held, -load, 1e-3 * std::fabs(load)) << s;
  }
  // Stage 0 stands on its foot alone; the anchors take load only once installed.
  EXPECT_EQ(j.tx->m_fGK_MaoGan_BZ[0][0], 0);
  EXPECT_GT(j.tx->m_fGK_MaoGan_BZ[2][0], 0);
  EXPECT_EQ(j.tx->m_fGK_MaoGan_BZ[2][1], 0);
  EXPECT_GT(j.tx->m_fGK_MaoGan_BZ[4][1], 0);
  // The item keeps each row's largest force over the stages, never a pressed row's negative one.
  for (int row = 0; row < 2; ++row) {
    double top = 0;
    for (int s = 0; s < 5; ++s) top = std::max(top, j.tx->m_fGK_MaoGan_BZ[s][row]);
    EXPECT_NEAR(m.m_MaoGan[row].m_fForce[1], top, 1e-3 * top) << row;
  }

  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_TRUE(r.book.Has("一、【组合1】"));
  EXPECT_TRUE(r.book.Has("二、【组合2】"));
  // The excavation stages are shown, the installation stages are not: three of five.
  EXPECT_TRUE(r.book.Has("(3) 当前计算工况的开挖深度"));
  EXPECT_FALSE(r.book.Has("(4) 当前计算工况的开挖深度"));
  EXPECT_TRUE(r.book.Has("第2道锚杆(索)水平拉力"));
  EXPECT_EQ(r.Dxf(), (std::vector<std::string>{"pz_PZ_TYL1.DXF", "pz_PZ_TYL2.DXF"}));
}

// A combination's drawing goes in whole or not at all: where something else stands under its
// name the run still writes the other drawing and leaves no half-written file beside it.
TEST(PileRowWall, ADrawingThatCannotBePutInPlaceLeavesNoTemporaryFile) {
  WorkRun r;
  CJPDTQ_PaiZhuang m = PileRow();
  const std::filesystem::path blocked = std::filesystem::path(r.dir.Path()) / "pz_PZ_TYL1.DXF";
  ASSERT_TRUE(std::filesystem::create_directory(blocked));
  CJPDTQ_JiSuan_PZ j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(r.dir.Path()) / "pz_PZ_TYL2.DXF"));
  for (const auto& e : std::filesystem::directory_iterator(r.dir.Path()))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// Either pass starts from cleared anchor-force slots: a slot of a combination the run does not
// hold keeps nothing of what the file brought, and a run slot holds this run's forces only.
TEST(PileRowWall, EveryPassClearsTheAnchorForceSlots) {
  for (int pass : {1, 0}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow();  // every slot at 100 kN, as read from a file
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = pass;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << pass << j.m_strError.GetString();
    for (int row = 0; row < 2; ++row) {
      EXPECT_EQ(m.m_MaoGan[row].m_fForce[2], 0) << pass << row;
      EXPECT_EQ(m.m_MaoGan[row].m_fForce[7], 0) << pass << row;
      double top = 0;
      for (int s = 0; s < j.stages; ++s) top = std::max(top, j.tx->m_fGK_MaoGan_BZ[s][row]);
      EXPECT_NEAR(m.m_MaoGan[row].m_fForce[1], top, 1e-3 * top) << pass << row;
    }
  }
}

// A row's slot keeps its force, never below 0; on the frame methods also never below the row's
// prestress, which the node methods do not apply as a minimum.
TEST(PileRowWall, APrestressIsTheLeastForceOfAFrameRowOnly) {
  for (int method : {2, 1}) {
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method;
    m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_MaoGan[0].m_fYuJiaLi = 5000;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    double top = 0;  // the largest force of the shown stages
    for (int s = 0; s < j.stages; ++s) {
      if (m.m_GongKuang[s].m_nType != 0) continue;
      top = std::max(top, method == 1 ? j.jd->m_fGK_MaoGan_BZ[s][0] : j.tx->m_fGK_MaoGan_BZ[s][0]);
    }
    ASSERT_LT(top, 5000) << method;
    EXPECT_NEAR(m.m_MaoGan[0].m_fForce[0], method == 2 ? 5000 : top, 1e-2) << method;
  }
}

TEST(PileRowWall, WithoutAnchorsTheColumnIsACantileverInOneStage) {
  CJPDTQ_PaiZhuang m = PileRow(0);
  ASSERT_EQ(m.m_nGongKuangNum, 1);
  KeptPZ j;
  j.m_pJPDTQ = &m;
  // A free foot needs two anchor rows to stand; the run is refused before anything is calculated.
  ClearMessageLog();
  EXPECT_EQ(j.JiSuan(nullptr), 0);
  EXPECT_EQ(j.stages, 0);
  m.m_LiZhu.m_nDiZhiCheng = 2;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.stages, 1);
  const Stage& b = j.seen[0];
  // All the load goes to the clamped foot, which the back side's push stretches on its back.
  EXPECT_GT(b.R.back(), 0);
  EXPECT_LT(b.mShang.back(), 0);
}

// A model stored without stages holds only the default stage record (dug 1.0 m); it is one
// stage dug to the column's height above the embedment point, so that both rows hold the
// column and the ground in front starts at 8 m, and it keeps its count of no stages.
TEST(PileRowWall, AModelWithoutStagesIsOneStageDugToTheColumnsHeight) {
  for (int method : {2, 4}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow();
    m.m_LiZhu.m_nMethod = method, m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_bKaoLvGongKuang = 0, m.m_nGongKuangNum = 0;
    std::fill(std::begin(m.m_GongKuang), std::end(m.m_GongKuang), CJP_GongKuang{});
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    EXPECT_EQ(m.m_nGongKuangNum, 0) << method;
    EXPECT_EQ(j.stages, 1) << method;
    EXPECT_FLOAT_EQ(j.m_fKaiWaShenDu, 8.0f) << method;
    EXPECT_TRUE(r.book.Has("(1) 当前计算工况的开挖深度：8.000")) << method;
    EXPECT_FALSE(r.book.Has("开挖深度：1.000")) << method;
    for (int row = 0; row < 2; ++row) EXPECT_GT(j.tx->m_fGK_MaoGan_BZ[0][row], 0) << method << row;
    // No passive pressure acts above the excavation level.
    const Stage& b = j.seen[0];
    for (size_t i = 0; i < b.z.size(); ++i)
      EXPECT_TRUE(b.z[i] > 8 - 1e-6 || b.ppXia[i] == 0) << method << " " << b.z[i] << " " << b.ppXia[i];
  }
}

// On fixed anchor points a model without stages is one stage dug to its final excavation depth,
// the column's height less the soil left in front of it; the book names the depth calculated.
TEST(PileRowWall, AFixedPointModelWithoutStagesIsDugToItsFinalExcavationDepth) {
  for (int method : {0, 1}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method;
    m.m_bKaoLvGongKuang = 0, m.m_nGongKuangNum = 0;
    std::fill(std::begin(m.m_GongKuang), std::end(m.m_GongKuang), CJP_GongKuang{});
    m.m_fMaiShen = 1.5f;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString() << r.book.text;
    EXPECT_EQ(m.m_nGongKuangNum, 0) << method;
    EXPECT_FLOAT_EQ(j.m_fKaiWaShenDu, 6.5f) << method;
    EXPECT_TRUE(r.book.Has("(1) 当前计算工况的开挖深度：6.500\n")) << method << r.book.text;
    EXPECT_FALSE(r.book.Has("开挖深度：8.000")) << method;
  }
}

TEST(PileRowWall, TheGroundBelowTheEmbedmentPointActsAsSprings) {
  CJPDTQ_PaiZhuang m = PileRow(1);
  m.m_LiZhu.m_nMethod = 4;
  m.m_LiZhu.m_bAutoA = 0, m.m_LiZhu.m_fA = 5;
  // One metre by the m method (m 10), then a constant K of 20.
  m.m_nTuCengNum_Down = 2;
  m.m_TuCeng_Down[0].m_fHou = 1, m.m_TuCeng_Down[0].m_nKangLiMethod = 0, m.m_TuCeng_Down[0].m_fM = 10;
  m.m_TuCeng_Down[1].m_fHou = 10, m.m_TuCeng_Down[1].m_nKangLiMethod = 2, m.m_TuCeng_Down[1].m_fK = 20;
  KeptPZ j;
  j.m_pJPDTQ = &m;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const Stage& b = j.seen[2];
  const double H = m.m_LiZhu.m_fH1, b0 = 0.9 * (1.5 * 1.5 + 0.5);  // round column, under its 4 m spacing
  double load = 0, held = 0;
  for (size_t i = 0; i + 1 < b.z.size(); ++i) load += (b.qTop[i] + b.qBottom[i]) / 2 * (b.z[i + 1] - b.z[i]);
  for (double R : b.R) held += R;
  EXPECT_NEAR(held, -load, 1e-3 * std::fabs(load));
  int checked = 0;
  for (size_t i = 0; i < b.z.size(); ++i) {
    const double d = b.z[i] - H;
    if (d < -1e-6) {
      // Above the embedment point only the anchor (elastic here) holds.
      EXPECT_EQ(b.support[i] == Z::Spring, std::fabs(b.z[i] - 2.5) < 1e-6) << b.z[i];
      continue;
    }
    // The m value grows from the embedment point; on the boundary the two layers' mean; A on top.
    const double coef = (d < 1 - 1e-6 ? 10 * d : d < 1 + 1e-6 ? (10 + 20) / 2.0 : 20) + 5;
    EXPECT_NEAR(b.coef[i], coef, 1e-3) << b.z[i];
    const double below = i + 1 < b.z.size() ? b.z[i + 1] - b.z[i] : 0;
    const double above = d > 1e-6 ? b.z[i] - b.z[i - 1] : 0;
    if (i + 1 < b.z.size()) {
      EXPECT_EQ(b.support[i], Z::Spring) << b.z[i];
      EXPECT_NEAR(b.k[i], coef * (above + below) * b0 / 2 * 1000, 1e-3 * b.k[i]) << b.z[i];
    }
    // The reaction follows the displacement's sign: where the column moves towards the pit it is negative.
    // The node's displacement is the mean of its two sides; the foot has only the one above it.
    const double u = i + 1 < b.z.size() ? (b.uShang[i] + b.uXia[i]) / 2 : b.uShang[i];
    EXPECT_NEAR(b.soil[i], coef * u * 1000, 1e-6 + 1e-6 * std::fabs(b.soil[i])) << b.z[i];
    if (d < 1e-6) {
      EXPECT_LT(b.soil[i], 0) << "the column at the embedment point moves towards the pit";
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
  EXPECT_EQ(b.support.back(), Z::Free);  // a free foot stays free
  EXPECT_GT(m.m_MaoGan[0].m_fForce[0], 0);
  // Found automatically, the coefficient counts from the excavation level: 0.8 m above the
  // embedment point in the last stage.
  m.m_LiZhu.m_bAutoA = 1;
  m.m_nTuCengNum_Down = 1;
  m.m_TuCeng_Down[0] = CJP_TuCengLayer{};
  m.m_TuCeng_Down[0].m_fHou = 10, m.m_TuCeng_Down[0].m_fM = 10;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const Stage& a = j.seen[2];
  for (size_t i = 0; i < a.z.size(); ++i) {
    if (a.z[i] < H - 1e-6) continue;
    EXPECT_NEAR(a.coef[i], 10 * (a.z[i] - H + m.m_fMaiShen), 1e-3) << a.z[i];
  }
}

TEST(PileRowWall, EveryColumnMethodIsCalculated) {
  // On fixed anchor points the row's force comes from the staged search; both passes run and
  // the book shows the excavation stages.
  for (int method : {0, 1}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 1;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    EXPECT_EQ(j.stages, 3) << method;
    ASSERT_TRUE(j.jd) << method;
    EXPECT_GT(m.m_MaoGan[0].m_fForce[0], 0) << method;
    EXPECT_NEAR(m.m_MaoGan[0].m_fForce[0], j.jd->m_fGK_MaoGan_BZ[2][0], 1e-3) << method;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    EXPECT_TRUE(r.book.Has("(2) 当前计算工况的开挖深度")) << method;
    EXPECT_TRUE(r.book.Has("第1道锚杆(索)水平拉力")) << method;
  }
  // Elastic anchors give way: the row takes less than a rigid one would.
  double force[2];
  for (int method : {2, 3}) {
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method;
    m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_MaoGan[0].m_fGangDu = 5;  // MN/m
    CJPDTQ_JiSuan_PZ j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    force[method - 2] = m.m_MaoGan[0].m_fForce[0];
  }
  EXPECT_GT(force[1], 0);
  EXPECT_LT(force[1], force[0]);
}

// The pressure is shaped over the column from the resultant along its line of action; the
// column is loaded by its horizontal part only. With wall friction (Coulomb) the distribution
// the stages are loaded with sums to Ex = Ea·cos δ, not to Ea; without it (Rankine) both agree.
TEST(PileRowWall, TheColumnIsLoadedByTheHorizontalPartOfThePressure) {
  struct Case {
    int method, column, rows;
    float delta;
  };
  const Case cases[] = {{JP_KULUN, 2, 2, 20}, {JP_KULUN, 0, 1, 15}, {JP_LANGKEN, 2, 2, 20}};
  for (const Case& c : cases) {
    CJPDTQ_PaiZhuang m = PileRow(c.rows);
    m.m_nTuYaLiMethod = c.method;
    m.m_fQiangBei_Delta = c.delta;
    m.m_nPoXianNum = 1;  // Coulomb's wedge takes one back slope line
    m.m_LiZhu.m_nMethod = c.column;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    ClearMessageLog();
    ASSERT_EQ(j.JiSuan(nullptr), 1) << c.method << j.m_strError.GetString() << Said();
    const float Ea = std::hypot(j.m_fEx, j.m_fEy);
    ASSERT_GT(j.m_fEx, 10) << c.method;
    if (c.method == JP_KULUN) {
      EXPECT_GT(j.m_fEy, 0.2f * j.m_fEx) << c.method;
    }
    double sum = 0;
    for (int i = 0; i + 1 < j.m_nTYL; ++i)
      sum += (j.m_fTYL_Xia[i] + j.m_fTYL_Shang[i + 1]) / 2 * (j.m_fTYL_Y[i] - j.m_fTYL_Y[i + 1]);
    EXPECT_NEAR(sum, j.m_fEx, 0.005 * Ea) << c.method << " " << c.column;
    if (c.column != 2) continue;
    // The last stage's beam carries that distribution, per column of its spacing.
    const Stage& b = j.seen[j.stages - 1];
    double load = 0;
    for (size_t i = 0; i + 1 < b.z.size(); ++i) load += (b.paXia[i] + b.pa[i + 1]) / 2 * (b.z[i + 1] - b.z[i]);
    EXPECT_NEAR(load, j.m_fEx, 0.005 * Ea) << c.method;
  }
}

// On a rock slope, as on soil, the pressure reaches the column foot unless the ground below the
// embedment point works as springs (elastic-support method); the distribution ends where it acts.
TEST(PileRowWall, RockPressureActsOverTheWholeColumnWithoutSoilSprings) {
  const struct {
    int column;
    float bottom;  // lowest point of the distribution (m below the top)
  } cases[] = {{2, 11}, {3, 11}, {4, 8}};
  for (const auto& c : cases) {
    CJPDTQ_PaiZhuang m = PileRow();
    m.m_nBianPoType = JP_YANZHI, m.m_nYanShiYaLiMethod = JP_YS_ZHUDONG, m.m_bQiangBeiJGM = 0;
    m.m_nPoXianNum = 1;
    m.m_LiZhu.m_nMethod = c.column;
    m.m_nZuHeNum = 1;
    CJPDTQ_JiSuan_PZ j;
    j.m_pJPDTQ = &m;
    ClearMessageLog();
    ASSERT_EQ(j.JiSuan(nullptr), 1) << c.column << j.m_strError.GetString() << Said();
    ASSERT_GT(j.m_nTYL, 1) << c.column;
    EXPECT_NEAR(j.m_fTYL_Y[j.m_nTYL - 1], -c.bottom, 0.01) << c.column;
    EXPECT_GT(j.m_fEx, 0) << c.column;
  }
}

// Key points closer than a millimetre to the next merge into the first of their chain: the
// anchor row at 2.5 m and the two water levels 0.8 mm and 1.6 mm below it give one node.
TEST(PileRowWall, AChainOfCloseKeyPointsIsOneNode) {
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_nHuanJing = 1, m.m_nShuiMethod = 1;
  m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2.5008f, m.m_fShuiWei_Wai = -2.5016f;
  m.m_nZuHeNum = 1;
  KeptPZ j;
  j.m_pJPDTQ = &m;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const std::vector<double>& z = j.seen.at(static_cast<size_t>(j.stages - 1)).z;
  const auto near = std::count_if(z.begin(), z.end(), [](double v) { return v > 2.499 && v < 2.503; });
  EXPECT_EQ(near, 1);
  EXPECT_NE(std::find_if(z.begin(), z.end(), [](double v) { return std::fabs(v - 2.5) < 1e-4; }), z.end());
}

// Neighbours within a millimetre merge into the earlier one, which takes the flags of both but
// keeps its own last flag; a chain goes in one pass.
TEST(PileRowWall, CloseKeyPointsMergeIntoTheFirstWithTheirFlags) {
  const struct {
    std::vector<double> pos;
    std::vector<int> flag;  // the flag each point carries
    std::vector<double> kept;
    int merges;
  } cases[] = {
      {{0, 0.0005}, {0, 1}, {0}, 1},
      {{0, 0.0008, 0.0016}, {4, 5, 6}, {0}, 2},
      {{0, 0.002, 0.0025}, {0, 1, 7}, {0, 0.002}, 1},
      {{1, 2}, {0, 0}, {1, 2}, 0},
  };
  CJPDTQ_JiSuan_PZ j;
  for (const auto& c : cases) {
    std::vector<CJP_KeyPoint> keys;
    for (size_t i = 0; i < c.pos.size(); ++i) {
      CJP_KeyPoint k;
      k.m_fPos = c.pos[i], k.m_bFlag[c.flag[i]] = 1;
      keys.push_back(k);
    }
    EXPECT_EQ(j.Remove_Duplicate_Point(keys), c.merges) << c.pos.size();
    ASSERT_EQ(keys.size(), c.kept.size());
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i].m_fPos, c.kept[i]);
    // Every flag of a merged point but the last reaches the point it merged into.
    for (size_t i = 0; i < c.pos.size(); ++i) {
      const CJP_KeyPoint& into = keys[c.pos[i] > c.kept.back() - 1e-9 ? keys.size() - 1 : 0];
      if (c.flag[i] < 7) {
        EXPECT_EQ(into.m_bFlag[c.flag[i]], 1) << c.pos[i];
      }
    }
    for (const CJP_KeyPoint& k : keys) EXPECT_EQ(k.m_bFlag[7], 0) << k.m_fPos;
  }
  // The two values a point carries (its four further words) become the larger of the merged
  // points' values, each on its own; a point kept apart keeps its own.
  auto carrying = [](double pos, double a, double b) {
    CJP_KeyPoint k;
    k.m_fPos = pos;
    const double v[2] = {a, b};
    static_assert(sizeof v == sizeof k.m_nExtra);
    std::memcpy(k.m_nExtra, v, sizeof v);
    return k;
  };
  auto carried = [](const CJP_KeyPoint& k) {
    std::vector<double> v(2);
    std::memcpy(v.data(), k.m_nExtra, sizeof k.m_nExtra);
    return v;
  };
  std::vector<CJP_KeyPoint> keys = {carrying(0, 1.5, 7), carrying(0.0005, 2.5, 3), carrying(0.0009, -1, 4),
                                    carrying(1, 0.5, 0.25)};
  EXPECT_EQ(j.Remove_Duplicate_Point(keys), 2);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(carried(keys[0]), (std::vector<double>{2.5, 7}));
  EXPECT_EQ(carried(keys[1]), (std::vector<double>{0.5, 0.25}));
}

// The column's key points are the model's and the pressure distribution's, on the column only:
// a water level above the top gives none, a pressure point its own flag.
TEST(PileRowWall, TheKeyPointsAreThoseOfTheColumnAndItsPressure) {
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_nHuanJing = 1, m.m_nShuiMethod = 1;
  m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = 2, m.m_fShuiWei_Wai = -4.3f;
  CJPDTQ_JiSuan_PZ j;
  j.m_pJPDTQ = &m;
  j.m_nTYL = 3;
  j.m_fTYL_Y[0] = 0, j.m_fTYL_Y[1] = -3.33f, j.m_fTYL_Y[2] = -11;
  std::vector<CJP_KeyPoint> keys;
  ASSERT_EQ(j.FindKeyPoints(keys), 1);
  ASSERT_FALSE(keys.empty());
  EXPECT_GE(keys.front().m_fPos, 0);
  EXPECT_LE(keys.back().m_fPos, 11 + 1e-9);
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_GT(keys[i].m_fPos - keys[i - 1].m_fPos, 0.001) << i;
  auto at = [&](double z) {
    return std::find_if(keys.begin(), keys.end(), [z](const CJP_KeyPoint& k) { return std::fabs(k.m_fPos - z) < 1e-5; });
  };
  ASSERT_NE(at(3.33), keys.end());
  EXPECT_EQ(at(3.33)->m_bFlag[2], 1);
  ASSERT_NE(at(4.3), keys.end());
  EXPECT_EQ(at(4.3)->m_bFlag[1], 1);  // the face-side water level
  // The pressure's top and foot merge into the model's own points there, with both flags.
  EXPECT_EQ(at(0)->m_bFlag[2], 1);
  EXPECT_EQ(at(0)->m_bFlag[0], 1);
}

TEST(PileRowWall, WaterPressureOnEitherSide) {
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_nHuanJing = 1;
  m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -2, m.m_fShuiWei_Wai = -9;
  CJPDTQ_JiSuan_PZ j;
  j.m_pJPDTQ = &m;
  j.m_bMianShui = 1, j.m_bZH_ShuiYaLi = 1;
  struct Case {
    int method, side;
    float y, expected;
  };
  // Water on both sides ("水土分算"): 10 kN/m³ below each level, nothing below the limit b (11).
  // Water with the soil: only the face side, nothing below the limit a (8).
  const Case cases[] = {{1, 1, -5, 30}, {1, 0, -10, 10}, {1, 1, -1, 0}, {1, 1, -11.5f, 0},
                        {0, 1, -5, 0},  {0, 0, -8, 0},   {0, 0, -7.5f, 0}};
  for (const Case& c : cases) {
    m.m_nShuiMethod = c.method;
    EXPECT_NEAR(j.Get_pw(c.y, 8, 11, c.side), c.expected, 1e-4) << c.method << " " << c.side << " " << c.y;
  }
  m.m_nShuiMethod = 1;
  j.m_bZH_ShuiYaLi = 0;
  EXPECT_EQ(j.Get_pw(-5, 8, 11, 1), 0);
  m.m_nHuanJing = 0;
  EXPECT_EQ(j.Get_pw(-10, 8, 11, 0), 0);
}

// Every load of the first combination at the same partial factor: design values are that
// factor times the characteristic ones, whichever engine calculates the column.
TEST(PileRowWall, DesignTablesCarryTheCombinationsFactors) {
  for (int method : {1, 2}) {
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method, m.m_LiZhu.m_nDiZhiCheng = 2;
    for (int item : {4, 7, 8, 10}) m.m_ZuHe[0].m_fFenXiang[item] = 1.35f;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    ASSERT_FALSE(j.bz.empty());
    ASSERT_EQ(j.sj.size(), j.bz.size());
    double largest = 0;
    for (size_t i = 0; i < j.bz.size(); ++i) {
      const CJP_NeiLiDian &k = j.bz[i], &d = j.sj[i];
      EXPECT_EQ(d.fY, k.fY);
      EXPECT_LE(k.fY, 0);
      for (auto f : {&CJP_NeiLiDian::fMMax, &CJP_NeiLiDian::fMMin, &CJP_NeiLiDian::fVMax, &CJP_NeiLiDian::fVMin})
        EXPECT_NEAR(d.*f, 1.35 * (k.*f), 1e-3 * std::max(1.0f, std::fabs(k.*f))) << method << " " << k.fY;
      largest = std::max<double>(largest, std::max(k.fMMax, -k.fMMin));
    }
    EXPECT_GT(largest, 10) << method;
    // The envelope rows hold both tables.
    ASSERT_EQ(j.m_BaoLuo.size(), 1u);
    ASSERT_EQ(j.m_BaoLuo[0].size(), j.bz.size());
    const JP_EnvelopeRow& e = j.m_BaoLuo[0][j.bz.size() / 2];
    const CJP_NeiLiDian& k = j.bz[j.bz.size() / 2];
    EXPECT_EQ(e.h, k.fY);
    EXPECT_EQ(e.M[0], k.fMMax);
    EXPECT_EQ(e.M[2], k.fMMin);
    EXPECT_EQ(e.V[1], j.sj[j.bz.size() / 2].fVMax);
  }
}

// The tables fold only the stages the book shows; the folded moment is the worst of them.
TEST(PileRowWall, TheTableIsTheEnvelopeOfTheShownStages) {
  CJPDTQ_PaiZhuang m = PileRow(2);
  m.m_LiZhu.m_nMethod = 1;
  m.m_nZuHeNum = 1;
  KeptPZ j;
  j.m_pJPDTQ = &m;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const CJP_LiZhuJiSuan_JD& jd = *j.jd;
  for (size_t i = 1; i + 1 < j.bz.size(); ++i) {
    float worst = 0;
    for (int s : {0, 2, 4}) {
      ASSERT_EQ(static_cast<size_t>(jd.m_nGK_Num[s]), j.bz.size());
      // Inside the column the mean of the two sides, stretching the face positive.
      worst = std::max(worst, -(jd.m_fGK_M_Shang_BZ[s][i] + jd.m_fGK_M_Xia_BZ[s][i]) / 2);
    }
    EXPECT_NEAR(j.bz[i].fMMax, worst, 1e-3) << i;
    EXPECT_NEAR(j.bz[i].fY, -jd.m_fGK_Z[4][i], 1e-6) << i;
  }
}

// The stage paragraph: extremes, the anchors' forces (a frame row keeps at least its
// pre-stress for the design, a fixed point does not) and the points with the printed moment
// stretching the back.
TEST(PileRowWall, TheStageParagraphOfTheBook) {
  for (int method : {1, 3}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method, m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_MaoGan[0].m_fYuJiaLi = 100000;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    EXPECT_TRUE(r.book.Has("背侧最大弯矩(标准值)")) << method;
    EXPECT_EQ(r.book.Has("最 大  位 移"), method == 3) << method;
    if (method == 3) {
      EXPECT_EQ(m.m_MaoGan[0].m_fForce[0], 100000) << "pressed back by its own pre-stress";
      continue;
    }
    const CJP_LiZhuJiSuan_JD& jd = *j.jd;
    double top = 0;
    for (int s = 0; s < 3; ++s) top = std::max<double>(top, jd.m_fGK_MaoGan_BZ[s][0]);
    EXPECT_NEAR(m.m_MaoGan[0].m_fForce[0], top, 1e-3);
    const int n = jd.m_nGK_Num[2];
    const CString last = CStringFormat("   %4d %10.3f   %10.3f   %10.3f\n", n, jd.m_fGK_Z[2][n - 1],
                                       jd.m_fGK_M_Shang_BZ[2][n - 1], -jd.m_fGK_V_Shang_BZ[2][n - 1]);
    EXPECT_TRUE(r.book.Has(last.GetString())) << last.GetString();
  }
}

// The water paragraph: the face side always, the back side only with water on both sides.
TEST(PileRowWall, WaterParagraphOfTheCombination) {
  for (int twoSided : {0, 1}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_nHuanJing = 1, m.m_nShuiMethod = twoSided;
    m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -3, m.m_fShuiWei_Wai = -9;
    m.m_nZuHeNum = 1;
    CJPDTQ_JiSuan_PZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << twoSided << j.m_strError.GetString();
    // Heads over the column bottom (11 m) with water on both sides, else over the embedment point (8 m).
    EXPECT_TRUE(r.book.Has(twoSided ? "水头高相对于结构底部" : "水头高相对于嵌入点")) << twoSided;
    EXPECT_TRUE(r.book.Has(twoSided ? "\t墙面坡侧:       2.000      20.00" : "\t墙面坡侧:       0.000       0.00"))
        << twoSided;
    EXPECT_EQ(r.book.Has("\t墙背坡侧:       8.000      80.00"), twoSided == 1) << twoSided;
  }
}

// In a seismic combination without excavation stages the column carries its own inertia:
// importance 1.2 × Cz 0.25 × Kh 0.2 × γ 25 × the round section's π·1.5²/4, uniform over it.
TEST(PileRowWall, SeismicForceOnTheColumn) {
  WorkRun r;
  CJPDTQ_PaiZhuang m = PileRow(1);
  m.m_bKaoLvGongKuang = 0;
  m.Form_GongKuang();
  m.m_LiZhu.m_nDiZhiCheng = 2;
  m.m_nHuanJing = 2, m.m_nLieDu = 2;
  m.m_nTuYaLiMethod = JP_KULUN;  // Rankine knows no seismic site, Coulomb one slope line
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 100, m.m_PoXian[0].m_fDy = 0;
  m.m_DiZhen.m_bGongLu2013 = 0, m.m_DiZhen.m_nFenBu = 0;
  m.m_DiZhen.m_fZhongYao = 1.2f, m.m_DiZhen.m_fCz = 0.25f;
  m.m_DiZhen.SetKh(0.2f);
  m.m_nZuHeNum = 1;
  m.m_ZuHe[0].m_bCanYu[9] = 1;
  CJPDTQ_JiSuan_PZ j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ClearMessageLog();
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString() << Said();
  const float expected = 1.2f * 0.25f * 0.2f * 25 * 3.1415927f * 1.5f * 1.5f / 4;
  for (float y : {-0.5f, -4.0f, -10.0f}) EXPECT_NEAR(j.Get_SigmaZ_DZL(&m, y), expected, 1e-4) << y;
  // The passive resultant of the stage is reported in the seismic combination.
  EXPECT_TRUE(r.book.Has("按朗肯公式计算被动岩土压力"));
  ASSERT_EQ(r.Dxf().size(), 1u);
  EXPECT_NE(suite_test::ReadFile(r.dir.File(r.Dxf()[0])).find("\xb5\xd8\xd5\xf0\xc1\xa6"), std::string::npos);
  // With the stages considered, or outside the seismic item, there is none.
  m.m_bKaoLvGongKuang = 1;
  EXPECT_EQ(j.Get_SigmaZ_DZL(&m, -4), 0);
  m.m_bKaoLvGongKuang = 0;
  j.m_bZH_DiZhen = 0;
  EXPECT_EQ(j.Get_SigmaZ_DZL(&m, -4), 0);
}

// Water on both sides pushes with the difference of its heads (levels 3 m and 9 m below the
// top, four metres between columns). On a beam resting on soil springs it is counted down to
// the embedment point (8 m) only, where the earth pressure ends too; on a clamped foot it acts
// down to the foot.
TEST(PileRowWall, TheWaterReachesTheFootOnlyWithoutSoilSprings) {
  for (int method : {2, 4}) {
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nMethod = method, m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_nHuanJing = 1, m.m_nShuiMethod = 1;
    m.m_fQiangDingBiaoGao = 0, m.m_fShuiWei_Nei = -3, m.m_fShuiWei_Wai = -9;
    m.m_nZuHeNum = 1;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    const Stage& b = j.seen[2];
    const double H = m.m_LiZhu.m_fH1, S = m.m_LiZhu.m_fJianJu;
    int below = 0;
    for (size_t i = 0; i + 1 < b.z.size(); ++i) {
      const double z = b.z[i];
      if (z < H - 1e-6) continue;
      const double heads = 10 * (z - 3) - 10 * std::max(0.0, z - 9);
      const double water = b.qTop[i] - S * (b.ppXia[i] - b.paXia[i]);
      // The water of a segment is read just above its upper node: the one from the embedment
      // point down still starts with the heads there.
      const bool reached = method != 4 || z < H + 1e-6;
      EXPECT_NEAR(water, reached ? -S * heads : 0, 1e-3) << method << " " << z;
      if (!reached) {
        EXPECT_EQ(b.qTop[i], 0) << z;
      }
      ++below;
    }
    EXPECT_GT(below, 10) << method;
  }
}

// The stage's passive resultant is calculated, and reported in a seismic combination, even
// where the combination leaves the passive pressure off the column.
TEST(PileRowWall, ThePassiveResultantIsReportedWithoutThePassiveLoad) {
  for (int passive : {1, 0}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(1);
    m.m_LiZhu.m_nDiZhiCheng = 2;
    m.m_nHuanJing = 2, m.m_nLieDu = 2;
    m.m_nTuYaLiMethod = JP_KULUN;
    m.m_nPoXianNum = 1;
    m.m_PoXian[0].m_fDx = 100, m.m_PoXian[0].m_fDy = 0;
    m.m_nZuHeNum = 1;
    m.m_ZuHe[0].m_bCanYu[9] = 1, m.m_ZuHe[0].m_bCanYu[10] = passive;
    KeptPZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << passive << j.m_strError.GetString();
    EXPECT_TRUE(r.book.Has("按朗肯公式计算被动岩土压力")) << passive;
    EXPECT_GT(j.m_fEp, 0) << passive;
    const Stage& b = j.seen[2];
    double pp = 0;
    for (double v : b.ppXia) pp = std::max(pp, v);
    EXPECT_EQ(pp > 0, passive == 1) << passive;
  }
}

// A drawing per combination with every shown stage's pressure and forces and the envelope;
// ezdxf audits clean the drawing of each kind of diagram (fixed points; beam with soil springs).
TEST(PileRowWall, ResultDrawingsOfEveryMethod) {
  for (int method : {0, 1, 2, 3, 4}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(method == 0 ? 1 : 2);
    m.m_LiZhu.m_nMethod = method;
    CJPDTQ_JiSuan_PZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    ASSERT_EQ(r.Dxf().size(), 2u) << method;
    for (const std::string& f : r.Dxf()) {
      const std::string text = suite_test::ReadFile(r.dir.File(f));
      // Shown stages only: 1, 3 (and 5) of the excavation; the envelope beside them.
      EXPECT_NE(text.find("\xb5\xda 1\xb2\xbd"), std::string::npos) << method << f;  // "第 1步" in GBK
      EXPECT_EQ(text.find("\xb5\xda 2\xb2\xbd"), std::string::npos) << method << f;
      EXPECT_NE(text.find("\xb0\xfc\xc2\xe7"), std::string::npos) << method << f;   // "包络"
      if ((method != 1 && method != 4) || f != r.Dxf().front()) continue;
      const suite_test::DxfAudit a = suite_test::AuditDxf(r.dir.File(f));
      if (!a.skipped) {
        EXPECT_TRUE(a.Clean()) << method << f << a.output;
      }
    }
  }
}

// Each combination's drawing is titled by the combination's name (at 0, 7000, height 600,
// colour 3) and writes its texts in style "HZ"; a caller's canvas collects the combinations' drawings at x 10000, each 3000 below
// what the canvas already holds, at 0.8 of their size.
TEST(PileRowWall, ResultDrawingsAreTitledByTheCombinationAndCollectedOnTheCallersCanvas) {
  WorkRun r;
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_ZuHe[0].m_strZuHeMing = "一般", m.m_ZuHe[1].m_strZuHeMing = "暴雨";
  CJPDTQ_JiSuan_PZ j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  std::unique_ptr<CBase_SGT> out(NewMemDxf());
  out->New_MemDxf();
  ASSERT_EQ(j.JiSuan(out.get()), 1) << j.m_strError.GetString();
  ASSERT_EQ(r.Dxf().size(), 2u);
  const char* names[] = {"一般", "暴雨"};
  float y0 = 0, low = 0;  // insertion y of the drawing and the canvas's lower edge before it
  for (int c = 0; c < 2; ++c) {
    CBase_SGT d;
    ASSERT_EQ(d.Read_FileDxf_To_Mem(r.dir.File(r.Dxf()[static_cast<size_t>(c)]).c_str()), 1) << c;
    const DxfText* t = d.FindText(names[c]);
    ASSERT_TRUE(t) << c;
    EXPECT_NEAR(t->m_fX, 0, 0.01) << c;
    EXPECT_NEAR(t->m_fY, 7000, 0.01) << c;
    EXPECT_NEAR(t->m_fHeight, 600, 0.01) << c;
    EXPECT_EQ(t->m_nColor, 3) << c;
    // Every text of the drawing is in the drawing's own style "HZ".
    int texts = 0, otherStyle = 0;
    for (const DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) {
        const auto* x = static_cast<const DxfText*>(e);
        EXPECT_EQ(std::string(x->m_strText.GetString()).find("种情况"), std::string::npos);
        ++texts, otherStyle += std::string(x->m_strStyle.GetString()) != "HZ";
      }
    EXPECT_GT(texts, 10) << c;
    EXPECT_EQ(otherStyle, 0) << c;
    const CFRect box = d.GetFRect();
    y0 = low - box.bottom - 3000;
    const DxfText* placed = out->FindText(names[c]);
    ASSERT_TRUE(placed) << c;
    EXPECT_NEAR(placed->m_fX, 10000, 1) << c;
    EXPECT_NEAR(placed->m_fY, y0 + 0.8f * 7000, 1) << c;
    low = y0 + 0.8f * box.top;
  }
  EXPECT_NEAR(out->GetFRect().top, low, 1);
}

TEST(PlateRibWall, TheRibIsCalculatedAsTheColumn) {
  CJPDTQ_BanLei m;
  static_cast<CJPDTQ_MaoGan_Base&>(m) = PileRow();
  m.SetFileName("bl");
  KeptBL j;
  j.m_pJPDTQ = &m;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  EXPECT_EQ(j.stages, 5);
  EXPECT_GT(m.m_MaoGan[1].m_fForce[0], 0);
}

}  // namespace

// The full pass designs the column in every combination and closes with the envelope over
// them, whose largest areas become the item's final column bars; a pile row has no plates.
TEST(PileRowWall, TheFullPassDesignsTheColumn) {
  for (int method : {1, 2}) {
    WorkRun r;
    CJPDTQ_PaiZhuang m = PileRow(2);
    m.m_LiZhu.m_nMethod = method;
    m.m_Ban.m_bHaveBan = 1;
    const bool round = method == 1;
    m.m_LiZhu.m_nShape = round ? 0 : 1;
    CJPDTQ_JiSuan_PZ j;
    j.m_pJPDTQ = &m;
    j.m_pRTF = &r.book;
    j.m_bMaoGanSheJi = 0;
    ASSERT_EQ(j.JiSuan(nullptr), 1) << method << j.m_strError.GetString();
    const size_t first = r.book.text.find("(三) 立柱配筋计算"), second = r.book.text.find("二、【组合2】");
    ASSERT_NE(first, std::string::npos) << method;
    EXPECT_LT(first, second) << method;
    EXPECT_NE(r.book.text.find("(三) 立柱配筋计算", second), std::string::npos) << method;
    const size_t chapter = r.book.text.find("三、【立柱各点配筋包络结果】");
    ASSERT_NE(chapter, std::string::npos) << method;
    EXPECT_GT(chapter, second) << method;
    EXPECT_FALSE(r.book.Has("板配筋最终结果")) << method;
    EXPECT_FALSE(r.book.Has("挡土板内力配筋计算")) << method;
    // Round bars all round are one area; symmetric rectangular bars alike on both faces.
    const float* As = m.m_LiZhu.m_fAsResult;
    EXPECT_GT(As[0], 100) << method;
    EXPECT_EQ(As[1], round ? 0 : As[0]) << method;
    EXPECT_GT(As[2], 100) << method;
    const char* line = round ? "    纵筋面积最大为%.0f(mm^2~)\n" : "    背侧纵筋面积最大为%.0f(mm^2~)\n";
    EXPECT_TRUE(r.book.Has(CStringFormat(line, As[0]).GetString())) << method;
  }
}

namespace {

// A plate-rib wall's full pass: in every combination the rib's reinforcement, then the plates
// between the ribs, each under its own heading once; the envelope and the plates' final result
// once each after the last combination.
TEST(PlateRibWall, TheFullPassDesignsTheRibThenThePlatesOnce) {
  WorkRun r;
  CJPDTQ_BanLei m;
  static_cast<CJPDTQ_MaoGan_Base&>(m) = PileRow();
  m.SetFileName("bl");
  m.m_Ban.m_bHaveBan = 1;
  CJPDTQ_JiSuan_BL j;
  j.m_pJPDTQ = &m;
  j.m_pRTF = &r.book;
  j.m_bMaoGanSheJi = 0;
  ASSERT_EQ(j.JiSuan(nullptr), 1) << j.m_strError.GetString();
  const std::string& t = r.book.text;
  auto count = [&](const std::string& s) {
    size_t n = 0;
    for (size_t at = t.find(s); at != std::string::npos; at = t.find(s, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("(三) 立柱配筋计算"), 2u);
  EXPECT_EQ(count("(四) 挡土板内力配筋计算"), 2u);
  EXPECT_EQ(count("立柱各点配筋包络结果"), 1u);
  EXPECT_EQ(count("板配筋最终结果"), 1u);
  const size_t second = t.find("二、【组合2】");
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(t.find("(三) 立柱配筋计算"), t.find("(四) 挡土板内力配筋计算"));
  EXPECT_LT(t.find("(四) 挡土板内力配筋计算"), second);
  EXPECT_LT(t.find("三、【立柱各点配筋包络结果】"), t.find("四、【板配筋最终结果】"));
  // Each combination's sections in their order, the pressure's resultant before its distribution.
  size_t at = 0;
  for (const char* h : {"(一) 岩土压力计算\n", "  (1) 合力\n", "  (2) 分布\n", "\t岩土压力分布见左侧结果图。\n\n",
                        "(二) 立柱内力计算\n", "(三) 立柱配筋计算\n"}) {
    at = t.find(h, at);
    ASSERT_LT(at, second) << h;
  }
}

}  // namespace

namespace {

// With the overall stability asked for, every combination of the anchored walls closes with
// the stability check under its own number and puts the stability drawing under its result
// drawing; without it, neither appears.
// One combination's plate result as a section of the book: the largest plate area, a dash when a
// plate kind has no feasible bars, nothing for a pile row or a wall without plates.
TEST(PlateRibWall, OneCombinationsPlateResultAsASection) {
  const struct {
    int pileRow, plates;
    float a, b;
    const char* text;
  } cases[] = {{0, 1, 300, 450, "\n(三) 板配筋最终结果\n\n     板的最终配筋结果: 450(mm2/m)\n"},
               {0, 1, 1000001, 450, "\n(三) 板配筋最终结果\n\n     板的最终配筋结果: ---\n"},
               {0, 0, 300, 450, ""},
               {1, 1, 300, 450, ""}};
  for (const auto& c : cases) {
    CJPDTQ_BanLei rib;
    CJPDTQ_PaiZhuang row;
    CJPDTQ_MaoGan_Base& m = c.pileRow ? static_cast<CJPDTQ_MaoGan_Base&>(row) : rib;
    m.m_Ban.m_bHaveBan = c.plates, m.m_Ban.m_nBanTypeNum = 2;
    m.m_Ban.m_BanType[0].m_fValue4 = c.a, m.m_Ban.m_BanType[1].m_fValue4 = c.b;
    CJPDTQ_JiSuan_BL j;
    j.m_pJPDTQ = &m;
    RecordedBook book;
    EXPECT_EQ(j.Out_Result_ZuHeOne_FinalPeiJin_Ban(&book, 3), 1) << c.text;
    EXPECT_EQ(book.text, c.text);
    EXPECT_EQ(j.Out_Result_ZuHeOne_FinalPeiJin_Ban(nullptr, 3), 0) << c.text;
  }
}

TEST(AnchoredWall, TheOverallStabilityIsCheckedInEveryCombination) {
  for (int type : {14, 15}) {
    for (int asked : {0, 1}) {
      WorkRun r;
      CJPDTQ_PaiZhuang pz = PileRow();
      CJPDTQ_BanLei bl;
      static_cast<CJPDTQ_MaoGan_Base&>(bl) = PileRow();
      bl.SetFileName("bl");
      CJPDTQ_MaoGan_Base& m = type == 14 ? static_cast<CJPDTQ_MaoGan_Base&>(pz) : bl;
      m.m_bZTWD = asked;
      std::unique_ptr<CJPDTQ_JiSuan_MaoGan> j;
      if (type == 14) j.reset(new CJPDTQ_JiSuan_PZ);
      else j.reset(new CJPDTQ_JiSuan_BL);
      j->m_pJPDTQ = &m;
      j->m_pRTF = &r.book;
      j->m_bMaoGanSheJi = 0;
      ASSERT_EQ(j->JiSuan(nullptr), 1) << type << j->m_strError.GetString();
      const std::string& t = r.book.text;
      const std::string stem = type == 14 ? "pz" : "bl";
      const size_t second = t.find("二、【组合2】");
      ASSERT_NE(second, std::string::npos);
      // The section after the column's reinforcement (no plates in this wall).
      const size_t first = t.find("(四) 整体稳定验算");
      const std::vector<std::string> files = r.Dxf();
      const bool drawn0 = std::count(files.begin(), files.end(), stem + "_ZL_ZTWD0.DXF") == 1;
      const bool drawn1 = std::count(files.begin(), files.end(), stem + "_ZL_ZTWD1.DXF") == 1;
      if (!asked) {
        EXPECT_EQ(first, std::string::npos) << type;
        EXPECT_FALSE(drawn0 || drawn1) << type;
        continue;
      }
      ASSERT_NE(first, std::string::npos) << type << t.substr(0, 3000);
      EXPECT_LT(first, second) << type;
      EXPECT_NE(t.find("(四) 整体稳定验算", second), std::string::npos) << type;
      EXPECT_NE(t.find("最小安全系数="), std::string::npos) << type;
      EXPECT_GT(j->m_fWD_K_ZuHe[0], 0.5f) << type;
      EXPECT_LT(j->m_fWD_K_ZuHe[0], 20.0f) << type;
      EXPECT_TRUE(drawn0 && drawn1) << type;
      // The result drawing holds the inserted stability drawing: larger than one without it.
      WorkRun plain;
      m.m_bZTWD = 0;
      std::unique_ptr<CJPDTQ_JiSuan_MaoGan> k;
      if (type == 14) k.reset(new CJPDTQ_JiSuan_PZ);
      else k.reset(new CJPDTQ_JiSuan_BL);
      k->m_pJPDTQ = &m;
      k->m_bMaoGanSheJi = 0;
      ASSERT_EQ(k->JiSuan(nullptr), 1);
      const std::string result = stem + (type == 14 ? "_PZ_TYL1.DXF" : "_BL_TYL1.DXF");
      const std::string with = suite_test::ReadFile(r.dir.File(result));
      const std::string without = suite_test::ReadFile(plain.dir.File(result));
      ASSERT_FALSE(without.empty()) << result;
      EXPECT_GT(with.size(), without.size() + 1000) << type;
    }
  }
}

}  // namespace

namespace {

// The stability engine asks for the foundation soil where each point lies: under the column
// only the ground below its embedment remains, beside it the whole layered ground.
TEST(AnchoredWall, TheStabilityEngineReadsTheFoundationLayersUnderEachPoint) {
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_nTuCengNum_Down = 2;
  m.m_TuCeng_Down[0].m_fHou = 2, m.m_TuCeng_Down[0].m_fC = 10, m.m_TuCeng_Down[0].m_fFai = 20;
  m.m_TuCeng_Down[1].m_fHou = 20, m.m_TuCeng_Down[1].m_fC = 50, m.m_TuCeng_Down[1].m_fFai = 30;
  ASSERT_GT(m.m_LiZhu.m_fHd, 2);  // the column reaches into the second layer
  CDTQ_ZTWD z(&m);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  const float w = m.m_LiZhu.Width();
  ASSERT_GT(w, 0.1f);
  const float beside = w + 1, under = w / 2;
  EXPECT_FLOAT_EQ(z.Get_C(beside, z.Get_DiJiXian_Y(beside) - 1), 10);
  EXPECT_FLOAT_EQ(z.Get_C(beside, z.Get_DiJiXian_Y(beside) - 3), 50);
  EXPECT_FLOAT_EQ(z.Get_C(under, z.Get_DiJiXian_Y(under) - 1), 50);
  // Asked again beside the column after a point under it, the answer is the one beside it.
  EXPECT_FLOAT_EQ(z.Get_C(beside, z.Get_DiJiXian_Y(beside) - 1), 10);
}

// The anchors of a building-slope wall hold a circle that cuts them by their own design force, and
// a circle through their free length takes the whole bonded part.
TEST(AnchoredWall, TheStabilityEngineCountsTheAnchorsOfTheWall) {
  CJPDTQ_PaiZhuang m = PileRow();
  m.m_nJinDaiZuoYong = 0;
  CDTQ_ZTWD z(&m);
  ASSERT_GE(slip_test::CornerCount(*z.m_pDTQ), 3);
  ASSERT_EQ(z.m_nJinDaiNum, 2);
  struct Line {
    float x1, y1, x2, y2, free;
  };
  auto line = [&](int i) {
    return Line{z.m_fJinDaiX1[i], z.m_fJinDaiY1[i], z.m_fJinDaiX2[i], z.m_fJinDaiY2[i], z.m_fJinDaiZiYouDuan[i]};
  };
  for (int i = 0; i < 2; ++i) {
    const Line a = line(i);
    EXPECT_FLOAT_EQ(a.free, m.m_MaoGan[i].m_fZiYouL) << i;
    const float F = m.Get_JinDai_Ti(i, a.x1, a.y1, a.x2, a.y2);
    ASSERT_GT(F, 1) << i;
    EXPECT_FLOAT_EQ(z.Get_JinDai_Ti(i, a.x1, a.y1, a.x2, a.y2), F) << i;
  }
  // A circle about the wall top through the middle of the first anchor's free length.
  const Line a = line(0);
  const float L = std::hypot(a.x2 - a.x1, a.y2 - a.y1), ux = (a.x2 - a.x1) / L, uy = (a.y2 - a.y1) / L;
  const float mx = a.x1 - a.free / 2 * ux, my = a.y1 - a.free / 2 * uy;
  const float xc = mx, yc = my + 6, R = 6;
  const float sum = z.Cal_JinDaiLi(xc, yc, R);
  EXPECT_GE(sum, m.Get_JinDai_Ti(0, a.x1, a.y1, a.x2, a.y2) - 1e-3f);
}


// The run's wall parameters: the wall's height in the core's own wall height with 0 next to it;
// the column walls take the surface loads into their pressure as fill columns, the lattice
// loads its frame with them and keeps them as they are.
TEST(AnchoredWall, TheRunsWallHeightAndWhereTheSurfaceLoadsGo) {
  CJPDTQ_PaiZhuang pz = PileRow();
  CJPDTQ_BanLei bl;
  CJPDTQ_GeGou gg;
  CJPDTQ_JiSuan_PZ jpz;
  CJPDTQ_JiSuan_BL jbl;
  CJPDTQ_JiSuan_GG jgg;
  struct Case {
    CJPDTQ_MaoGan_Base* m;
    CJPDTQ_JiSuan_MaoGan* j;
    bool fill;  // a 30 kPa load becomes a fill column of 30/γ of the run's fill
  } cases[] = {{&pz, &jpz, true}, {&bl, &jbl, true}, {&gg, &jgg, false}};
  for (const Case& c : cases) {
    CJPDTQ_MaoGan_Base& m = *c.m;
    m.m_nPoXianNum = std::max(m.m_nPoXianNum, 1);
    m.m_PoXian[0].m_nTuZhuNum = 1;
    CHuanSuanTuZhu& load = m.m_PoXian[0].m_TuZhu[0];
    load.m_nLeiXing = 0, load.m_fQ = 30, load.m_fH0 = 0;
    c.j->m_pJPDTQ = &m;
    c.j->m_fH1 = -1, c.j->m_fDx0 = 7;
    c.j->Set_JSCS();
    ASSERT_GT(m.Get_H_Qiang(), 0) << m.m_nType;
    EXPECT_FLOAT_EQ(c.j->m_fH1, m.Get_H_Qiang()) << m.m_nType;
    EXPECT_EQ(c.j->m_fDx0, 0) << m.m_nType;
    ASSERT_GT(m.m_fTianTu_Gama, 1) << m.m_nType;
    EXPECT_NEAR(m.m_PoXian[0].m_TuZhu[0].m_fH0, c.fill ? 30 / m.m_fTianTu_Gama : 0, 1e-5) << m.m_nType;
    EXPECT_EQ(m.m_PoXian[0].m_TuZhu[0].m_fQ, 30) << m.m_nType;
  }
}

}  // namespace
