// The calculation sketch of every building-slope wall type: drawn by the model
// itself (made consistent, nothing else changed), audited clean, canvas state restored; water, surcharges, forces
// and structural planes drawn where the model asks for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_zhongli.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) out += buf;
  pclose(p);
  return out;
}

int Count(const CBase_SGT& c, int type, int colour = -1) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nType == type && (colour < 0 || e->m_nColor == colour);
  return n;
}

std::string Bytes(CJPDTQ_Base& w, const TempDir& dir, const char* name) {
  std::string path = dir.File(name);
  w.SaveData(path.data());
  return ReadFile(path);
}

struct TypeCase {
  const char* name;
  std::function<std::unique_ptr<CJPDTQ_Base>()> make;
};

const TypeCase kTypes[] = {
    {"gravity", [] { return std::make_unique<CJPDTQ_ZhongLi>(); }},
    {"balance-weight", [] { return std::make_unique<CJPDTQ_HengZhong>(); }},
    {"cantilever", [] { return std::make_unique<CJPDTQ_XuanBi>(); }},
    {"counterfort", [] { return std::make_unique<CJPDTQ_FuBi>(); }},
    {"lattice", [] { return std::make_unique<CJPDTQ_GeGou>(); }},
    {"pile-row", [] { return std::make_unique<CJPDTQ_PaiZhuang>(); }},
    {"plate-rib", [] { return std::make_unique<CJPDTQ_BanLei>(); }},
};

TEST(BuildingSlopeSketch, EveryTypeDrawsAnAuditedSketchAndOnlyMakesItsModelConsistent) {
  TempDir dir("jpsketch");
  std::string files;
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    std::unique_ptr<CJPDTQ_Base> w = t.make();
    w->m_nHuanJing = 1;  // submerged: water marks on both sides
    w->m_fShuiWei_Nei = w->m_fQiangDingBiaoGao - 2, w->m_fShuiWei_Wai = w->m_fQiangDingBiaoGao - 4;
    // Drawing makes the geometry consistent, as the calculation does; nothing else moves. The
    // lattice's own drawings refresh its working grid and its anchor springs (their own tests).
    std::unique_ptr<CJPDTQ_Base> consistent(w->NewDrawingCopy());
    consistent->Check_XieTiaoXing();
    const bool lattice = dynamic_cast<CJPDTQ_GeGou*>(w.get()) != nullptr;
    const std::string before = Bytes(*consistent, dir, "before.dat");
    CBase_SGT c;
    c.SetCurColor(6);
    ASSERT_EQ(w->Draw_HoldfastQiang(w.get(), &c), 1);
    if (!lattice) {
      EXPECT_EQ(Bytes(*w, dir, "after.dat"), before);
    }
    EXPECT_EQ(c.GetEnvDepth(), 0);
    EXPECT_EQ(c.m_nCurColor, 6);
    EXPECT_GT(Count(c, DXF_LINE), 10);
    EXPECT_EQ(Count(c, DXF_LINE, 5), 6);  // three water strokes on each side
    const std::string path = dir.File(std::string(t.name) + ".dxf");
    ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
    files += " " + path;
  }
  // One audit run over every sketch.
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf_layers.py" + files);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  size_t at = 0, audits = 0;
  while ((at = out.find("AUDIT ", at)) != std::string::npos) {
    EXPECT_EQ(out.compare(at, 8, "AUDIT 0\n"), 0) << out;
    ++audits, ++at;
  }
  EXPECT_EQ(audits, std::size(kTypes)) << out;
}

// The sketch is the model's own: a toe-step size entered without toe steps is cleared, the
// toe and heel points are those of the outline, and the stability ground-line option is put back.
TEST(BuildingSlopeSketch, TheModelDrawnIsMadeConsistentAndKeepsItsOutlinePoints) {
  CJPDTQ_ZhongLi w;
  w.m_bQiangZhiTaiJie = 0, w.m_fB1 = 0.5f, w.m_fH1 = 0.4f;
  w.m_bMaiShen = 0;
  w.m_fZhiX = w.m_fZhiY = w.m_fZhongX = w.m_fZhongY = 99;
  CJPDTQ_ZhongLi expected(w);
  expected.Check_XieTiaoXing();
  float x[20] = {}, y[20] = {};
  expected.GetQiangJiaoDian(x, y);
  CBase_SGT c;
  ASSERT_EQ(w.Draw_HoldfastQiang(&w, &c), 1);
  EXPECT_EQ(w.m_fB1, 0);
  EXPECT_EQ(w.m_fH1, 0);
  EXPECT_EQ(w.m_bMaiShen, 0);
  EXPECT_FLOAT_EQ(w.m_fZhiX, expected.m_fZhiX);
  EXPECT_FLOAT_EQ(w.m_fZhiY, expected.m_fZhiY);
  EXPECT_FLOAT_EQ(w.m_fZhongX, expected.m_fZhongX);
  EXPECT_FLOAT_EQ(w.m_fZhongY, expected.m_fZhongY);
  EXPECT_NE(w.m_fZhiY, 99);
}

// A building-slope calculation draws the model's sketch without its side view and leaves the
// model told so; the picture is the model's own sketch without the side view.
TEST(BuildingSlopeSketch, TheCalculationDrawsTheSketchWithoutTheSideView) {
  CJPDTQ_PaiZhuang w;
  w.m_bDrawCeMian = 1;
  CJPDTQ_JiSuan_ZL j;
  CBase_SGT page;
  ASSERT_EQ(j.Draw_QiangTi(&w, &page), 1);
  EXPECT_EQ(w.m_bDrawCeMian, 0);
  CJPDTQ_PaiZhuang own;
  own.m_bDrawCeMian = 0;
  CBase_SGT mine;
  ASSERT_EQ(own.Draw_HoldfastQiang(&own, &mine), 1);
  EXPECT_EQ(Count(page, DXF_LINE), Count(mine, DXF_LINE));
}

bool HasText(const DXF& d, const char* text, float* y = nullptr) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) {
      if (y) *y = static_cast<DxfText*>(e)->m_fY;
      return true;
    }
  return false;
}

TEST(BuildingSlopeSketch, DimensionsLabelTheSlopeTheSlabAndTheColumn) {
  CJPDTQ_ZhongLi w;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 3.25f, w.m_PoXian[0].m_fDy = 1.5f;
  w.m_PoXian[1].m_fDx = 6.75f, w.m_PoXian[1].m_fDy = 0;
  w.m_PoXian[1].m_nTuZhuNum = 1;
  w.m_PoXian[1].m_TuZhu[0].m_nLeiXing = 0, w.m_PoXian[1].m_TuZhu[0].m_fQ = 30;
  w.m_PoXian[1].m_TuZhu[0].m_fJuLi = 1.25f, w.m_PoXian[1].m_TuZhu[0].m_fB0 = 2.5f;
  w.m_nJiChuLeiXing = 1;
  w.m_JcHNTDiBan.m_fXuanTiaoChang = 0.85f, w.m_JcHNTDiBan.m_fGenBuGao = 0.65f, w.m_JcHNTDiBan.m_fDuanTouGao = 0.45f;
  CBase_SGT c;
  ASSERT_EQ(w.Draw_HoldfastQiang(&w, &c), 1);
  float y1 = 0, y2 = 0;
  // Runs of both segments on one level above the load's top (1.5 m rise + 30 kPa = 1500 units).
  ASSERT_TRUE(HasText(c, "3.25", &y1));
  ASSERT_TRUE(HasText(c, "6.75", &y2));
  EXPECT_NEAR(y1, y2, 400);
  float x[20] = {}, y[20] = {};
  CJPDTQ_ZhongLi copy(w);
  copy.Check_XieTiaoXing();
  copy.GetQiangJiaoDian(x, y);
  EXPECT_GT(y1, 1000 * y[1] + 1500 + 1500 - 400);
  for (const char* t : {"1.50", "1.25", "2.50", "30.00", "0.85", "0.65", "0.45"}) EXPECT_TRUE(HasText(c, t)) << t;

  CJPDTQ_PaiZhuang p;
  p.m_LiZhu.m_fH1 = 8.5f, p.m_LiZhu.m_fHd = 5.25f, p.m_LiZhu.m_nShape = 0, p.m_LiZhu.m_fD = 1.35f;
  CBase_SGT pc;
  ASSERT_EQ(p.Draw_HoldfastQiang(&p, &pc), 1);
  for (const char* t : {"8.50", "5.25", "1.35"}) EXPECT_TRUE(HasText(pc, t)) << t;
}

// The run dimensions stand 1000 above the highest surcharge top, each top reached along the
// segment by its distance times the sine of the segment's angle: over a 20 kPa load ending 3.75 m
// up a 3.75 m by 1.75 m segment they stand at 3585.82031, not the 3585.82056 its rise over its
// length gives.
TEST(BuildingSlopeSketch, RunDimensionsStandAboveTheHighestSurchargeTop) {
  CJPDTQ_ZhongLi w;
  w.m_fPoQiShiJuLi = 0;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 3.75f, w.m_PoXian[0].m_fDy = 1.75f;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& q = w.m_PoXian[0].m_TuZhu[0];
  q.m_nLeiXing = 0, q.m_fQ = 20, q.m_fJuLi = 1.25f, q.m_fB0 = 2.5f;
  CBase_SGT c;
  ASSERT_EQ(w.Draw_ChiCun_PoXian(&w, &c, 0, 0), 1);
  const float a = static_cast<float>(get_line_angle(0.0f, 0.0f, 3750.0f, 1750.0f));
  const float top = (1250.0f + 2500.0f) * std::sin(a) + 50 * 20.0f;
  int runs = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (l->m_fX1 == 0 && l->m_fX2 == 3750 && l->m_fY1 == l->m_fY2) {
      ++runs;
      EXPECT_EQ(l->m_fY1, top + 1000);
    }
  }
  EXPECT_EQ(runs, 1);
}

// The shear key's depth line stands at the toe plus the key's offset, plus its width, plus the
// clearance, added in that order, on the gravity, balance-weight and counterfort walls alike.
TEST(BuildingSlopeSketch, TheKeyDepthLineStandsPastTheKeyInItsWrittenOrder) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CJPDTQ_Base>()> make;
    int toe;          // corner of the toe
    float clearance;  // beyond the key
  };
  const Case cases[] = {
      {"gravity", [] { return std::make_unique<CJPDTQ_ZhongLi>(); }, 6, 1200},
      {"balance-weight", [] { return std::make_unique<CJPDTQ_HengZhong>(); }, 8, 1400},
      {"counterfort", [] { return std::make_unique<CJPDTQ_FuBi>(); }, 5, 1200},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Key sizes whose offset and width summed first put the line elsewhere than the running sum.
    float xk = 0, other = 0;
    std::unique_ptr<CJPDTQ_Base> w;
    for (int i = 1; i < 400 && xk == other; ++i) {
      w = k.make();
      w->m_nJiChuLeiXing = 0, w->m_bTuSun = 1;
      w->m_fTuSun_BT1 = 0.01f * i, w->m_fTuSun_BT = 0.37f, w->m_fTuSun_HT = 0.5f;
      std::unique_ptr<CJPDTQ_Base> copy(w->NewDrawingCopy());
      copy->Check_XieTiaoXing();
      float x[20] = {}, y[20] = {};
      copy->GetQiangJiaoDian(x, y);
      const float X = 1000 * x[k.toe], o = 1000 * w->m_fTuSun_BT1, bt = 1000 * w->m_fTuSun_BT;
      xk = X + o + bt + k.clearance;
      other = X + 1000 * (w->m_fTuSun_BT1 + w->m_fTuSun_BT) + k.clearance;
    }
    ASSERT_NE(xk, other);
    CBase_SGT c;
    ASSERT_EQ(w->Draw_ChiCun_QiangTi(w.get(), &c, 0, 0), 1);
    int at = 0, beside = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fX1 != l->m_fX2 || std::fabs(std::fabs(l->m_fY1 - l->m_fY2) - 500) > 0.01f) continue;
      at += l->m_fX1 == xk;
      beside += l->m_fX1 == other;
    }
    EXPECT_EQ(at, 1);
    EXPECT_EQ(beside, 0);
  }
}

TEST(BuildingSlopeSketch, BodyDimensionsOfEachTypeShowItsSizesAndRatios) {
  CJPDTQ_ZhongLi gravity;  // one toe step, level-free base
  CJPDTQ_HengZhong balance;
  CJPDTQ_XuanBi cantilever;
  cantilever.m_nJiaYe = 2, cantilever.m_fYB2 = 0.35f, cantilever.m_fYH2 = 0.45f;
  cantilever.m_bTuSun = 1, cantilever.m_fTuSun_BT1 = 0.55f, cantilever.m_fTuSun_BT = 0.6f, cantilever.m_fTuSun_HT = 0.65f;
  CJPDTQ_FuBi counterfort;
  const struct {
    const char* name;
    CJPDTQ_Base* wall;
    std::vector<const char*> labels;
  } cases[] = {
      {"gravity", &gravity, {"6.50", "0.66", "1:0.20", "0.20:1", "1:0.25", "0.30", "0.50"}},
      {"balance-weight", &balance, {"0.20:1", "1:0.20"}},
      {"cantilever", &cantilever, {"8.50", "0.40", "1:0.10", "1:0.20", "1.50", "2.50", "0.35", "0.45", "0.55", "0.60", "0.65"}},
      {"counterfort", &counterfort, {"0.40"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    CBase_SGT c;
    ASSERT_EQ(k.wall->Draw_ChiCun_QiangTi(k.wall, &c, 0, 0), 1);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    for (const char* t : k.labels) EXPECT_TRUE(HasText(c, t)) << t;
  }
  // A level cantilever base has no base ratio; a negative face slope shows its magnitude.
  CBase_SGT c;
  cantilever.m_fMianN = -0.15f;
  cantilever.Draw_ChiCun_QiangTi(&cantilever, &c, 0, 0);
  EXPECT_TRUE(HasText(c, "1:0.15"));
  EXPECT_FALSE(HasText(c, "0.00:1"));
  // A zero ratio reads 0.00 from either side of zero: the drawing writes its texts as formatted.
  for (const float zero : {-0.0f, -0.001f}) {
    SCOPED_TRACE(zero);
    CJPDTQ_ZhongLi g;
    g.m_fMianN = g.m_fBeiN1 = g.m_fDiN2 = zero;
    CBase_SGT z;
    ASSERT_EQ(g.Draw_ChiCun_QiangTi(&g, &z, 0, 0), 1);
    EXPECT_TRUE(HasText(z, "1:0.00"));
    EXPECT_TRUE(HasText(z, "0.00:1"));
    for (const DxfEntity* e = z.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      const std::string t = static_cast<const DxfText*>(e)->m_strText.GetString();
      EXPECT_EQ(t.find("-0.00"), std::string::npos) << t;
    }
  }
}

const DxfText* TextOf(const DXF& d, const char* text) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) return static_cast<DxfText*>(e);
  return nullptr;
}

// A toe step with only a width or only a height is built by the outline, but counts (and is
// dimensioned) only with both sizes; the ground line of the overall stability takes the upper
// step only with both its sizes, the lower step alone otherwise.
TEST(BuildingSlopeSketch, ToeStepsCountOnlyWithBothSizes) {
  const struct {
    float b1, h1, b2, h2;
    int steps;
    bool groundIsOutline;  // the ground line runs along the outline's toe
    bool faceOnFace;       // the face ratio's corner lies on the wall face
    std::vector<const char*> labels, absent;
  } cases[] = {
      {0.3f, 0.6f, 0, 0, 1, true, true, {"0.30", "0.60"}, {}},
      {0.3f, 0.6f, 0.45f, 0.55f, 2, true, true, {"0.30", "0.60", "0.45", "0.55"}, {}},
      {0.3f, 0.6f, 0.45f, 0, 1, false, false, {"0.30", "0.60"}, {"0.45"}},
      {0.3f, 0.6f, 0, 0.55f, 1, false, false, {"0.30", "0.60"}, {"0.55"}},
      {0, 0, 0.45f, 0.55f, 1, true, true, {"0.45", "0.55"}, {}},
      {0, 0, 0.45f, 0, 0, false, false, {}, {"0.45"}},
      {0.3f, 0, 0, 0, 0, true, false, {}, {}},
      {0, 0, 0, 0, 0, true, true, {}, {}},
  };
  CJPDTQ_ZhongLi gravity;
  CJPDTQ_HengZhong balance;
  const struct {
    const char* name;
    CJPDTQ_ZhongLi_Base* wall;
    int toe;  // the toe's corner number
  } walls[] = {{"gravity", &gravity, 6}, {"balance-weight", &balance, 8}};
  for (const auto& w : walls) {
    CJPDTQ_ZhongLi_Base& m = *w.wall;
    m.m_fMianN = 0.25f, m.m_bTaiJieTongPo = 0, m.m_fTaiJieN = 0.4f;
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << w.name << " " << k.b1 << " " << k.h1 << " " << k.b2 << " " << k.h2);
      m.m_fB1 = k.b1, m.m_fH1 = k.h1, m.m_fB2 = k.b2, m.m_fH2 = k.h2;
      EXPECT_EQ(m.Get_TaiJieNum(), k.steps);

      float x[40] = {}, y[40] = {}, gx[220] = {}, gy[220] = {};
      const int n = m.GetQiangJiaoDian(x, y);
      EXPECT_EQ(n - w.toe, k.b2 >= 0.001f || k.h2 >= 0.001f ? 5 : 3);
      m.Get_PoXian_ZTWD_New(gx, gy);
      if (k.groundIsOutline) {
        for (int i = w.toe; i < n; ++i) {
          EXPECT_FLOAT_EQ(gx[1 + i - w.toe], x[i]) << i;
          EXPECT_FLOAT_EQ(gy[1 + i - w.toe], y[i]) << i;
        }
      }
      if (!(k.b2 >= 0.001f && k.h2 >= 0.001f)) {
        // The lower step alone: toe, the step's outer top, the face at the step top; then the top.
        const float H = m.m_fH, fx = -(H - k.h1) * 0.25f;
        const float ex[4] = {fx - k.b1 - k.h1 * 0.4f, fx - k.b1, fx, 0}, ey[4] = {-H, -(H - k.h1), -(H - k.h1), 0};
        for (int i = 0; i < 4; ++i) {
          EXPECT_NEAR(gx[1 + i], ex[i], 1e-5) << i;
          EXPECT_NEAR(gy[1 + i], ey[i], 1e-5) << i;
        }
      }

      CBase_SGT c;
      m.Draw_ChiCun_QiangTi(&m, &c, 0, 0);
      for (const char* t : k.labels) EXPECT_TRUE(HasText(c, t)) << t;
      for (const char* t : k.absent) EXPECT_FALSE(HasText(c, t)) << t;
      const DxfText* face = TextOf(c, "1:0.25");
      ASSERT_NE(face, nullptr);
      // Where the counted steps end on the face, the face ratio lies along the face.
      if (k.faceOnFace) {
        const double along = std::fmod(face->m_fAngle + 360.0, 180.0);
        EXPECT_NEAR(along, std::atan2(1.0, 0.25) * 180 / M_PI, 0.5);
      }
    }
  }
}

// A single toe step whose lower step is 1 mm or less in width or height is dimensioned as the upper
// one: the gravity wall writes that step's corners whatever they hold, the balance-weight wall only
// when the upper step is more than 1 mm wide and high, else nothing of its face. A lower step of
// exactly 1 mm still counts, so the upper step is then none.
TEST(BuildingSlopeSketch, AOneMillimetreStepLeavesTheBalanceWeightFaceUndimensioned) {
  CJPDTQ_ZhongLi gravity;
  CJPDTQ_HengZhong balance;
  const struct {
    const char* name;
    CJPDTQ_ZhongLi_Base* wall;
    float b1, b2, h2;
    bool face;  // the face ratio and the upper step's sizes are written
  } cases[] = {{"gravity, lower step 1 mm wide", &gravity, 0.001f, 0, 0, true},
               {"balance-weight, lower step 1 mm wide", &balance, 0.001f, 0, 0, false},
               {"balance-weight, upper step 1 mm high", &balance, 0, 0.45f, 0.001f, false},
               {"balance-weight, upper step 2 mm high", &balance, 0, 0.45f, 0.002f, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    CJPDTQ_ZhongLi_Base& m = *k.wall;
    m.m_bQiangZhiTaiJie = 1, m.m_fMianN = 0.25f, m.m_bTaiJieTongPo = 0, m.m_fTaiJieN = 0.4f;
    m.m_fB1 = k.b1, m.m_fH1 = 0.6f, m.m_fB2 = k.b2, m.m_fH2 = k.h2;
    ASSERT_EQ(m.Get_TaiJieNum(), 1);
    CBase_SGT c;
    ASSERT_EQ(m.Draw_ChiCun_QiangTi(&m, &c, 0, 0), 1);
    EXPECT_EQ(HasText(c, "1:0.25"), k.face);
    EXPECT_EQ(HasText(c, "1:0.40"), k.face);
    EXPECT_FALSE(HasText(c, "0.60"));
  }
}

// The base slab's tenon rises along the toe step's face when the steps have a face slope of their
// own, along the wall face otherwise.
TEST(BuildingSlopeSketch, TheSlabTenonFollowsTheFaceItStandsUnder) {
  const struct {
    int sameSlope;
    float slope;  // horizontal per unit height of the tenon's front edge
  } cases[] = {{1, 0.25f}, {0, 0.5f}};
  for (const auto& k : cases) {
    CJPDTQ_ZhongLi w;
    w.m_nJiChuLeiXing = 1;
    w.m_bTuSun = 0, w.m_fDiN2 = 0;
    w.m_JcHNTDiBan.m_fSunTouKuan = 0.6f, w.m_JcHNTDiBan.m_fSunTouGao = 0.4f;
    w.m_bTaiJieTongPo = k.sameSlope, w.m_fTaiJieN = 0.5f;  // face slope 0.25
    CBase_SGT c;
    const float xt = -2000, yt = -6500;
    ASSERT_EQ(w.Draw_JiChu_HntDiBan(&w, &c, w.m_fMianN, xt, yt, 1000, yt), 1);
    bool found = false;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - xt) < 1 && std::fabs(l->m_fY1 - yt) < 1 && std::fabs(l->m_fY2 - (yt + 400)) < 1)
        found |= std::fabs(l->m_fX2 - (xt + 400 * k.slope)) < 1;
    }
    EXPECT_TRUE(found) << "same slope " << k.sameSlope;
  }
}

// On a level base the slab is drawn on the sketch itself from the toe, each line from where the
// last one ended: its bottom reaches the heel end the running sums give, to the last bit.
TEST(BuildingSlopeSketch, ALevelSlabRunsFromTheToeOnTheSketch) {
  CJPDTQ_ZhongLi w;
  w.m_nJiChuLeiXing = 1, w.m_fDiN2 = 0;
  CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
  s.m_fXuanTiaoChang = 0.85f, s.m_fGenBuGao = 0.65f, s.m_fDuanTouGao = 0.45f;
  s.m_fSunTouKuan = 0, s.m_fSunTouGao = 0;
  // The bottom runs L + xh − xt in that order: at the second pair of ends the overhang added to
  // the heel before the toe is taken off ends at 1377.81982, the overhang added to the base's
  // length at 1377.82007.
  const struct {
    float toe, heel;
  } ends[] = {{-1625.37f, 1377.81f}, {-1625.36f, 1377.82f}};
  for (const auto& e2 : ends) {
    SCOPED_TRACE(e2.toe);
    volatile float toe = e2.toe, heel = e2.heel;
    const float xt = toe, xh = heel, yt = -6500;
    CBase_SGT c;
    ASSERT_EQ(w.Draw_JiChu_HntDiBan(&w, &c, w.m_fMianN, xt, yt, xh, yt), 1);
    const float L = 1000 * s.m_fXuanTiaoChang, hr = 1000 * s.m_fGenBuGao, he = 1000 * s.m_fDuanTouGao;
    float x = xt, y = yt;
    std::vector<std::vector<float>> want;
    for (const auto& [dx, dy] :
         std::vector<std::pair<float, float>>{{-L, he - hr}, {0, -he}, {L + xh - xt, 0}, {0, hr}}) {
      const float x0 = x, y0 = y;
      x += dx, y += dy;
      want.push_back({x0, y0, x, y});
    }
    std::vector<std::vector<float>> got;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_LINE) {
        const auto* l = static_cast<const DxfLine*>(e);
        got.push_back({l->m_fX1, l->m_fY1, l->m_fX2, l->m_fY2});
      }
    EXPECT_EQ(got, want);
  }
}

// The slab's root height is measured down from the heel on a level base, and an inclined base's
// dimensions take the temporary drawing's own sizes, not the composition's.
TEST(BuildingSlopeSketch, SlabDimensionsStandWhereTheSlabIs) {
  auto slab = [](CJPDTQ_Base& w) {
    w.m_nJiChuLeiXing = 1;
    CDTQJc_HNTDiBan& s = w.m_JcHNTDiBan;
    s.m_fXuanTiaoChang = 1.0f, s.m_fGenBuGao = 0.6f, s.m_fDuanTouGao = 0.4f;
    s.m_fSunTouKuan = 0.5f, s.m_fSunTouGao = 0.3f;
  };
  auto hasLine = [](const CBase_SGT& c, float x1, float y1, float x2, float y2) {
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (std::fabs(l->m_fX1 - x1) < 1 && std::fabs(l->m_fY1 - y1) < 1 && std::fabs(l->m_fX2 - x2) < 1 &&
          std::fabs(l->m_fY2 - y2) < 1)
        return true;
    }
    return false;
  };
  auto textHeights = [](const CBase_SGT& c) {
    std::vector<float> h;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) h.push_back(static_cast<const DxfText*>(e)->m_fHeight);
    return h;
  };
  // A cantilever wall's base is dimensioned level, whatever its heel's level.
  CJPDTQ_XuanBi level;
  slab(level);
  CBase_SGT c;
  c.m_DimStyle.fTextSize = 1000;
  ASSERT_EQ(level.Draw_ChiCun_HntDiBan(&level, &c, 0, 0, 3000, -500), 1);
  EXPECT_TRUE(hasLine(c, 4000, -500, 4000, -1100));  // root height 0.60 down from the heel
  EXPECT_TRUE(hasLine(c, 4000, 300, 4000, 0));        // tenon height 0.30 up from the toe's level
  ASSERT_FALSE(textHeights(c).empty());
  for (float h : textHeights(c)) EXPECT_FLOAT_EQ(h, 250);  // the canvas's own sizes × 0.25
  EXPECT_FLOAT_EQ(c.m_DimStyle.fTextSize, 1000);

  CJPDTQ_ZhongLi inclined;  // base slope 0.2
  slab(inclined);
  CBase_SGT d;
  d.m_DimStyle.fTextSize = 1000;
  ASSERT_EQ(inclined.Draw_ChiCun_HntDiBan(&inclined, &d, 0, 0, 3000, -600), 1);
  ASSERT_FALSE(textHeights(d).empty());
  for (float h : textHeights(d)) EXPECT_FLOAT_EQ(h, DxfDimStyle().fTextSize * 0.25f);
  EXPECT_FLOAT_EQ(d.m_DimStyle.fTextSize, 1000);
}

// A back slope that starts on the wall back below the top is drawn and dimensioned from there.
TEST(BuildingSlopeSketch, ASlopeStartingDownTheWallBackIsDrawnFromThere) {
  CJPDTQ_ZhongLi w;  // top width 0.66, back slope 0.2
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 5, w.m_PoXian[0].m_fDy = 1, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_bPoQiQiangBei = 1, w.m_fPoQiShenDu = 1.5f;
  const float sx = 660 + 1500 * 0.2f, sy = -1500;  // on the back 1.5 m down
  CBase_SGT c;
  ASSERT_EQ(w.Draw_PoXian(&w, &c, 660, 0, 1), 1);
  bool slope = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    slope |= std::fabs(l->m_fX1 - sx) < 1 && std::fabs(l->m_fY1 - sy) < 1 && std::fabs(l->m_fX2 - (sx + 5000)) < 1 &&
             std::fabs(l->m_fY2 - (sy + 1000)) < 1;
  }
  EXPECT_TRUE(slope);
  // The run dimension starts where the slope does.
  CBase_SGT d;
  ASSERT_EQ(w.Draw_ChiCun_PoXian(&w, &d, 660, 0), 1);
  float left = 1e9f;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) left = std::min(left, static_cast<const DxfLine*>(e)->m_fX1);
  EXPECT_NEAR(left, -2000, 400);  // the rise column stays at x = -2000
  bool run = false;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    run |= std::fabs(l->m_fY1 - l->m_fY2) < 1 && std::fabs(std::min(l->m_fX1, l->m_fX2) - sx) < 1 &&
           std::fabs(std::max(l->m_fX1, l->m_fX2) - (sx + 5000)) < 1;
  }
  EXPECT_TRUE(run);

  // Nor does the gravity wall dimension a start distance along its top then.
  auto labels = [](CJPDTQ_ZhongLi& m) {
    CBase_SGT b;
    m.Draw_ChiCun_QiangTi(&m, &b, 0, 0);
    int n = 0;
    for (DxfEntity* e = b.m_pHead; e; e = e->m_pNext)
      n += e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString("0.37");
    return n;
  };
  w.m_fPoQiShiJuLi = 0.37f;
  EXPECT_EQ(labels(w), 0);
  w.m_bPoQiQiangBei = 0;
  EXPECT_EQ(labels(w), 1);
}

// The loads on the back slope are drawn where they were entered: a triangular load as arrows
// rising from its start, a uniform one at its own start and width; where loads do not act
// locally only the uniform loads are shown.
// Highway loads: a standard vehicle class in band mode is a band of its class's height and colour to
// the segment's end; out of band mode it keeps its own sizes, so a class without a height is not
// drawn, and the user-entered load after it is red as every other load.
TEST(BuildingSlopeSketch, HighwayBandsTakeTheirClassesColourAndUserLoadsRed) {
  CJPDTQ_ZhongLi w;
  w.m_nBiaoZhun = BZ_GONGLU;
  w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
  w.m_nPoXianNum = 1;
  CPoMianXianDuan& seg = w.m_PoXian[0];
  seg.m_fDx = 8, seg.m_fDy = 0, seg.m_nTuZhuNum = 2;
  seg.m_TuZhu[0].m_nGongLu = 3, seg.m_TuZhu[0].m_fH0 = 0, seg.m_TuZhu[0].m_fJuLi = 1, seg.m_TuZhu[0].m_fB0 = 2;
  seg.m_TuZhu[1].m_nGongLu = 12, seg.m_TuZhu[1].m_fH0 = 0.5f, seg.m_TuZhu[1].m_fJuLi = 4, seg.m_TuZhu[1].m_fB0 = 2;
  // The band's top lines, by the height they stand at: {height, colour, from x, to x}.
  auto tops = [](const CBase_SGT& c) {
    std::vector<std::vector<float>> found;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      if (l->m_fY1 > 1 && std::fabs(l->m_fY1 - l->m_fY2) < 1)
        found.push_back({l->m_fY1, static_cast<float>(l->m_nColor), l->m_fX1, l->m_fX2});
    }
    return found;
  };
  auto expect = [](const std::vector<std::vector<float>>& got, const std::vector<std::vector<float>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
      for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(got[i][j], want[i][j], 0.01f) << "band " << i << " value " << j;
  };
  CBase_SGT band;
  ASSERT_EQ(w.Draw_PoXian(&w, &band, 0, 0, 1), 1);
  expect(tops(band), {{700, 3, 1000, 8000}, {500, 1, 4000, 6000}});
  CBase_SGT own;
  ASSERT_EQ(w.Draw_PoXian(&w, &own, 0, 0, 0), 1);
  expect(tops(own), {{500, 1, 4000, 6000}});
}

TEST(BuildingSlopeSketch, SlopeLoadsAreDrawnByKindWhereTheyWereEntered) {
  struct Arrow {
    float x, height;
  };
  const struct {
    int kind;
    int local;
    std::vector<Arrow> arrows;  // shafts on the level slope (y 0), x from the slope start
    float topX1, topY1;         // the line along the arrows' tops, from (topX1, topY1) to (3000, 1000)
  } cases[] = {
      {3, 1, {{1500, 250}, {2000, 500}, {2500, 750}, {3000, 1000}}, 1000, 0},
      {2, 1, {{1000, 1000}, {1500, 1000}, {2000, 1000}, {2500, 1000}, {3000, 1000}}, 1000, 1000},
      {0, 0, {{1000, 1000}, {1500, 1000}, {2000, 1000}, {2500, 1000}, {3000, 1000}}, 1000, 1000},
      {3, 0, {}, 0, 0},
  };
  for (const auto& k : cases) {
    CJPDTQ_ZhongLi w;
    w.m_nTuYaLiFangFa = 1, w.m_nChaoZaiFangFa = k.local;
    w.m_fPoQiShiJuLi = 0, w.m_bPoQiQiangBei = 0;
    w.m_nPoXianNum = 1;
    CPoMianXianDuan& seg = w.m_PoXian[0];
    seg.m_fDx = 8, seg.m_fDy = 0, seg.m_nTuZhuNum = 1;
    seg.m_TuZhu[0].m_nLeiXing = k.kind;
    seg.m_TuZhu[0].m_fQ = 20, seg.m_TuZhu[0].m_fJuLi = 1, seg.m_TuZhu[0].m_fB0 = 2;
    CBase_SGT c;
    ASSERT_EQ(w.Draw_PoXian(&w, &c, 0, 0, 1), 1);
    std::vector<Arrow> shafts;
    bool top = false;
    int lines = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE) continue;
      const auto* l = static_cast<const DxfLine*>(e);
      ++lines;
      if (std::fabs(l->m_fX1 - l->m_fX2) < 1 && std::fabs(l->m_fY1) < 1 && l->m_fY2 > 1)
        shafts.push_back({l->m_fX1, l->m_fY2});
      top |= std::fabs(l->m_fX1 - k.topX1) < 1 && std::fabs(l->m_fY1 - k.topY1) < 1 &&
             std::fabs(l->m_fX2 - 3000) < 1 && std::fabs(l->m_fY2 - 1000) < 1;
    }
    ASSERT_EQ(shafts.size(), k.arrows.size()) << "kind " << k.kind << " local " << k.local;
    for (size_t i = 0; i < shafts.size(); ++i) {
      EXPECT_NEAR(shafts[i].x, k.arrows[i].x, 1) << "kind " << k.kind << " arrow " << i;
      EXPECT_NEAR(shafts[i].height, k.arrows[i].height, 1) << "kind " << k.kind << " arrow " << i;
    }
    if (k.arrows.empty()) EXPECT_EQ(lines, 2) << "the slope and its dashed extension only";
    else EXPECT_TRUE(top) << "kind " << k.kind;
    // A load that is drawn is labelled with its value; one that is not drawn has no label.
    CBase_SGT d;
    ASSERT_EQ(w.Draw_ChiCun_PoXian(&w, &d, 0, 0), 1);
    int values = 0;
    for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
      values += e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString("20.00");
    EXPECT_EQ(values, k.arrows.empty() ? 0 : 1) << "kind " << k.kind << " local " << k.local;
  }
}

// The ground line in front of the wall rises at its angle turned into radians as degrees × 3.1415927
// / 180, in that order: at 10° its end 3 m out stands where that angle puts it, to the last bit (the
// angle times a ready-made π/180 ends 0.00006 lower).
TEST(BuildingSlopeSketch, TheGroundAngleTurnsIntoRadiansInItsWrittenOrder) {
  CJPDTQ_ZhongLi w;
  w.m_fHengPoJiao = 10;
  CBase_SGT c;
  ASSERT_EQ(w.Draw_HengPo_ShuiWei(&w, &c, 0, 0, 5000, 0, 0), 1);
  ASSERT_NE(c.m_pHead, nullptr);
  ASSERT_EQ(c.m_pHead->m_nType, DXF_LINE);
  const auto* ground = static_cast<const DxfLine*>(c.m_pHead);
  volatile float degrees = 10;
  EXPECT_EQ(ground->m_fY2, 0.6f * 5000 * std::sin(degrees * 3.1415927f / 180));
}

TEST(BuildingSlopeSketch, NoModelNoSketch) { EXPECT_EQ(CJPDTQ_ZhongLi().Draw_HoldfastQiang(nullptr, nullptr), 0); }

TEST(BuildingSlopeSketch, SurchargesAndForcesAreScaledToTheirLargest) {
  CJPDTQ_ZhongLi w;
  w.m_nHuanJing = 0;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 8, w.m_PoXian[0].m_fDy = 0;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& q = w.m_PoXian[0].m_TuZhu[0];
  q.m_nLeiXing = 0, q.m_fQ = 20, q.m_fJuLi = 7, q.m_fB0 = 3;  // runs past the segment end: cut to it
  w.m_nWaiLiNum = 2;
  w.m_WaiLi[0].m_fP = 100, w.m_WaiLi[0].m_fJiao = 0, w.m_WaiLi[0].m_fX = 1, w.m_WaiLi[0].m_fY = -1;
  w.m_WaiLi[1].m_fP = 50, w.m_WaiLi[1].m_fJiao = -90, w.m_WaiLi[1].m_fX = 1, w.m_WaiLi[1].m_fY = -2;
  CBase_SGT c;
  ASSERT_EQ(w.Draw_HoldfastQiang(&w, &c), 1);
  // Five arrows of 20 kPa = 1000 units between 7 m and 8 m of the segment, and their top line.
  float x[20] = {}, y[20] = {};
  CJPDTQ_ZhongLi copy(w);
  copy.Check_XieTiaoXing();
  copy.GetQiangJiaoDian(x, y);
  int shafts = 0;
  float top = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
    auto* l = static_cast<DxfLine*>(e);
    if (std::fabs(l->m_fX1 - l->m_fX2) < 0.01f && std::fabs(l->m_fY2 - l->m_fY1 - 1000) < 0.01f) {
      ++shafts;
      EXPECT_GE(l->m_fX1, 1000 * x[1] + 7000 - 0.5f);
      EXPECT_LE(l->m_fX1, 1000 * x[1] + 8000 + 0.5f);
    }
    if (std::fabs(l->m_fY1 - l->m_fY2) < 0.01f && std::fabs(l->m_fY1 - (1000 * y[1] + 1000)) < 0.01f)
      top = std::fabs(l->m_fX2 - l->m_fX1);
  }
  EXPECT_EQ(shafts, 5);
  EXPECT_NEAR(top, 1000, 0.5f);
  // The larger force is 2000 units long, the other half of it.
  bool longest = false, half = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
    auto* l = static_cast<DxfLine*>(e);
    const float len = std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1);
    if (std::fabs(l->m_fX2 - 1000) < 0.5f && std::fabs(l->m_fY2 + 1000) < 0.5f && std::fabs(len - 2000) < 1) longest = true;
    if (std::fabs(l->m_fX2 - 1000) < 0.5f && std::fabs(l->m_fY2 + 2000) < 0.5f && std::fabs(len - 1000) < 1) half = true;
  }
  EXPECT_TRUE(longest);
  EXPECT_TRUE(half);
}

// A distributed force is labelled at each end whose intensity exceeds 0.001 in magnitude; one
// whose end intensity is just 0.001 is still drawn, without a label.
TEST(BuildingSlopeSketch, DistributedForcesAreLabelledOnlyAtEndsThatCarryAValue) {
  const struct {
    float p1, p2;
    std::vector<std::string> labels;
  } cases[] = {{5, 10, {"5.0", "10.0"}}, {0, 10, {"10.0"}}, {0, 0.001f, {}}, {-3, 0.001f, {"-3.0"}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.p2);
    CJPDTQ_ZhongLi w;
    w.m_nWaiLiFenBuNum = 1;
    CDTQ_WaiLi_FenBu& f = w.m_WaiLiFenBu[0];
    f.m_fX1 = 1, f.m_fY1 = -1, f.m_fX2 = 1, f.m_fY2 = -3, f.m_fQ1 = k.p1, f.m_fQ2 = k.p2, f.m_fJiao = 0;
    CBase_SGT c;
    ASSERT_EQ(w.Draw_WaiLi(&w, &c, 0, 0), 1);
    std::vector<std::string> texts;
    int lines = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType == DXF_TEXT) texts.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
      if (e->m_nType == DXF_LINE && e->m_nColor == 2) ++lines;
    }
    EXPECT_EQ(texts, k.labels);
    EXPECT_GE(lines, 1);  // the tail line at least
  }
}

TEST(BuildingSlopeSketch, RockPlanesAreDrawnOnlyWhereTheyMeetTheGround) {
  CJPDTQ_ZhongLi w;
  w.m_nBianPoType = JP_YANZHI;
  w.m_bQiangBeiJGM = 1;
  w.m_bLaLieXi = 0;
  w.m_QiangBeiJGM.m_fJiaoDu = 30, w.m_QiangBeiJGM.m_fQiDian = 3;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 20, w.m_PoXian[0].m_fDy = 0;
  CBase_SGT c;
  ASSERT_EQ(w.Draw_HoldfastQiang(&w, &c), 1);
  EXPECT_GE(Count(c, DXF_LINE, 2), 1);  // the plane from the wall back up to the ground
  // A plane dipping away from the ground never meets it: nothing in its colour.
  w.m_QiangBeiJGM.m_fJiaoDu = -30;
  CBase_SGT none;
  w.Draw_JieGouMian(&w, &none, 0, 0, 0.2f);
  EXPECT_EQ(Count(none, DXF_LINE, 2), 0);
}

}  // namespace

namespace {

TEST(AnchoredWallDrawings, AnchorRowsPlatesAndColumnPlanSitWhereTheSizesPutThem) {
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 2;
  w.m_MaoGan[0].m_fJianJu = 2.5f, w.m_MaoGan[1].m_fJianJu = 2.0f;
  w.m_MaoGan[0].m_fYuJiaLi = 120, w.m_MaoGan[1].m_fYuJiaLi = 0.00005f;
  CBase_SGT anchors;
  ASSERT_EQ(w.Draw_MaoGan(&anchors, 0, 0), 1);
  int heads = 0;
  for (DxfEntity* e = anchors.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE) {
      const auto& v = static_cast<DxfPolyline*>(e)->m_aVertex;
      if (std::fabs(v[0].x) < 0.01f && (std::fabs(v[0].y + 2500) < 0.01f || std::fabs(v[0].y + 4500) < 0.01f)) ++heads;
    }
  EXPECT_EQ(heads, 2);
  EXPECT_TRUE(HasText(anchors, " 120.000"));
  EXPECT_TRUE(HasText(anchors, "2.50"));
  EXPECT_TRUE(HasText(anchors, "2.00"));
  EXPECT_EQ(Count(anchors, DXF_TEXT), 3);  // one pretension label only

  w.m_Ban.m_nBanTypeNum = 2;
  w.m_Ban.m_BanType[0].m_nNum = 3, w.m_Ban.m_BanType[0].m_fKuan = 1.2f;
  w.m_Ban.m_BanType[1].m_nNum = 2, w.m_Ban.m_BanType[1].m_fKuan = 1.0f;
  CBase_SGT plates;
  ASSERT_EQ(w.Draw_Ban(&plates, 0, 0), 1);
  EXPECT_NEAR(plates.GetFRect().top, -5600, 0.5f);
  EXPECT_EQ(w.Draw_Ban(nullptr, 0, 0), 0);

  w.m_LiZhu.m_nShape = 0, w.m_LiZhu.m_fD = 1.5f, w.m_LiZhu.m_fJianJu = 4.0f;
  CBase_SGT plan;
  ASSERT_EQ(w.m_LiZhu.Draw_PingMian(&plan), 1);
  // Each round column is a ring 1000 wide: a closed polyline of two half circles.
  int circles = 0;
  for (DxfEntity* e = plan.m_pHead; e; e = e->m_pNext) {
    EXPECT_NE(e->m_nType, DXF_CIRCLE);
    if (e->m_nType != DXF_POLYLINE) continue;
    auto* p = static_cast<DxfPolyline*>(e);
    if (p->m_aVertex.size() != 2 || p->m_aVertex[0].bulge != 1) continue;
    const DxfVertex &a = p->m_aVertex[0], &b = p->m_aVertex[1];
    EXPECT_NEAR((b.x - a.x) / 2, 750, 0.01f);
    EXPECT_NEAR((a.x + b.x) / 2, 750, 0.01f);
    EXPECT_NEAR(a.y, -1750 - 4000.0f * circles, 0.01f);
    EXPECT_FLOAT_EQ(a.startWidth, 1000);
    ++circles;
  }
  EXPECT_EQ(circles, 3);
  EXPECT_TRUE(HasText(plan, "1.50"));
  EXPECT_TRUE(HasText(plan, "4.00"));
}

// An anchor's inclination turns into radians as degrees × 3.1415927 / 180, in that order: each
// anchor ends where that angle puts it, to the last bit (a ready-made π/180 puts the 20° anchor of
// the anchored walls 0.0005 higher, a degrees-per-radian divisor the 25° lattice anchor lower).
TEST(AnchoredWallDrawings, AnchorAnglesTurnIntoRadiansInTheirWrittenOrder) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<CJPDTQ_MaoGan_Base>()> make;
    float degrees;
  };
  const Case cases[] = {
      {"pile-row", [] { return std::make_unique<CJPDTQ_PaiZhuang>(); }, 20},
      {"lattice", [] { return std::make_unique<CJPDTQ_GeGou>(); }, 25},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CJPDTQ_MaoGan_Base> w = k.make();
    w->m_nMaoGanNum = 1;
    w->m_MaoGan[0].m_fJiaoDu = k.degrees;
    w->m_MaoGan[0].m_fZiYouL = 5, w->m_MaoGan[0].m_fMaoGuL = 5;
    CBase_SGT c;
    ASSERT_EQ(w->Draw_MaoGan(&c, 0, 0), 1);
    volatile float degrees = k.degrees;
    const float a = degrees * 3.1415927f / 180;
    const DxfPolyline* anchor = nullptr;
    for (DxfEntity* e = c.m_pHead; e && !anchor; e = e->m_pNext)
      if (e->m_nType == DXF_POLYLINE) anchor = static_cast<DxfPolyline*>(e);
    ASSERT_NE(anchor, nullptr);
    ASSERT_EQ(anchor->m_aVertex.size(), 2u);
    const DxfVertex &head = anchor->m_aVertex[0], &end = anchor->m_aVertex[1];
    EXPECT_EQ(end.x, head.x + 10000 * std::cos(a));
    EXPECT_EQ(end.y, head.y + -10000 * std::sin(a));
  }

  // The design sketch draws each anchor and the rupture line the same way.
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 1;
  w.m_MaoGan[0].m_fJiaoDu = 20, w.m_MaoGan[0].m_fJianJu = 2;
  w.m_MaoGan[0].m_fZiYouL = 5, w.m_MaoGan[0].m_fMaoGuL = 5;
  w.m_MaoGanCS.m_fPoLieJiao = 20;
  CJP_MaoGanSheJi& d = w.m_MaoGanSheJi;
  d.m_pMaoGan = w.m_MaoGan, d.m_pCS = &w.m_MaoGanCS, d.m_nMaoGanNum = 1;
  CBase_SGT c;
  ASSERT_EQ(d.Draw_JianTu(&c, 0), 1);
  volatile float degrees = 20;
  const float a = degrees * 3.1415927f / 180;
  bool anchor = false, rupture = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (l->m_fX1 == 0 && l->m_fY1 == -2000) {
      anchor = true;
      EXPECT_EQ(l->m_fY2, -2000 + 10000 * -std::sin(a));
    } else if (l->m_fY1 != l->m_fY2) {
      // Below 45° the rupture line runs its depth across and rises by the depth times tan θ.
      rupture = true;
      const float depth = 1000 * (d.m_fH1 + d.m_fT);
      EXPECT_EQ(l->m_fY1, -depth);
      EXPECT_EQ(l->m_fY2, -depth + depth * std::tan(a));
    }
  }
  EXPECT_TRUE(anchor);
  EXPECT_TRUE(rupture);
}

TEST(AnchoredWallDrawings, TheDesignSketchDrawsTheAnchorsAndKeepsTheModel) {
  TempDir dir("jpsketch");
  CJPDTQ_BanLei w;
  w.m_MaoGanCS.m_fPoLieJiao = 30;
  w.m_fHengPoJiao = 5;
  w.m_MaoGanSheJi.m_fH1 = w.m_MaoGanSheJi.m_fHd = w.m_MaoGanSheJi.m_fPoJiao = -1;
  const std::string before = Bytes(w, dir, "before.dat");
  CBase_SGT c;
  ASSERT_EQ(w.Draw_MGJianTu(&w, &c), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  // The wall's inputs stay; the design object keeps the sketch's geometry, bound to the wall's rows.
  EXPECT_EQ(Bytes(w, dir, "after.dat"), before);
  EXPECT_FLOAT_EQ(w.m_MaoGanSheJi.m_fH1, w.m_LiZhu.m_fH1 + w.m_LiZhu.m_fH0);
  EXPECT_FLOAT_EQ(w.m_MaoGanSheJi.m_fHd, w.m_LiZhu.m_fHd);
  EXPECT_FLOAT_EQ(w.m_MaoGanSheJi.m_fPoJiao, w.m_fHengPoJiao);
  EXPECT_EQ(w.m_MaoGanSheJi.m_pMaoGan, w.m_MaoGan);
  EXPECT_EQ(w.m_MaoGanSheJi.m_pCS, &w.m_MaoGanCS);
  EXPECT_TRUE(HasText(c, "30.00%%d"));  // the rupture angle, below 45 degrees
  EXPECT_EQ(w.Draw_MGJianTu(&w, nullptr), 0);

  // With labels the design's own sketch writes the bonded and free lengths of each row.
  CJP_MaoGanSheJi d = w.m_MaoGanSheJi;
  d.SetData(w.m_nMaoGanNum, w.m_MaoGan, &w.m_MaoGanCS);
  CBase_SGT l;
  ASSERT_EQ(d.Draw_JianTu(&l, 1), 1);
  CString bonded;
  bonded.Format("%.2f", static_cast<double>(w.m_MaoGan[0].m_fMaoGuL));
  EXPECT_TRUE(HasText(l, bonded));
  // The lattice's own design sketch: its inputs stay too (its side view refreshes only the
  // working grid), and its design object keeps the lattice's geometry (the face length as
  // height, the vertical beam's depth, no embedment).
  CJPDTQ_GeGou lattice;
  lattice.m_fQiangGao = 12;  // not yet refreshed into the working grid
  lattice.m_MaoGanSheJi.m_fH1 = lattice.m_MaoGanSheJi.m_fHd = lattice.m_MaoGanSheJi.m_fZhuHou = -1;
  const std::string latticeBefore = Bytes(lattice, dir, "lattice.dat");
  CBase_SGT lc;
  ASSERT_EQ(lattice.Draw_MGJianTu(&lattice, &lc), 1);
  EXPECT_GT(lc.GetEntityCount(), 10);
  EXPECT_EQ(lc.GetEnvDepth(), 0);
  EXPECT_EQ(Bytes(lattice, dir, "lattice2.dat"), latticeBefore);
  EXPECT_FLOAT_EQ(lattice.m_MaoGanSheJi.m_fH1, 12);
  EXPECT_FLOAT_EQ(lattice.m_MaoGanSheJi.m_fZhuHou, lattice.m_fShuLiangH);
  EXPECT_FLOAT_EQ(lattice.m_MaoGanSheJi.m_fHd, 0);
  EXPECT_FLOAT_EQ(lattice.m_MaoGanSheJi.m_fPoJiao, lattice.m_fHengPoJiao);
  CString angle;
  angle.Format("%.2f%%%%d", static_cast<double>(lattice.m_MaoGanCS.m_fPoLieJiao));
  EXPECT_TRUE(HasText(lc, angle));

  const std::string path = dir.File("mg.dxf");
  ASSERT_EQ(c.Write_MemDxf_To_File(path.c_str()), 1);
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf_layers.py " + path);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  EXPECT_NE(out.find("AUDIT 0\n"), std::string::npos) << out;
}

// Horizontal lines of a colour at a level: their x extents.
std::vector<std::pair<float, float>> LevelLines(const CBase_SGT& c, float y, int colour = -1) {
  std::vector<std::pair<float, float>> out;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || (colour >= 0 && e->m_nColor != colour)) continue;
    const auto* l = static_cast<const DxfLine*>(e);
    if (std::fabs(l->m_fY1 - y) < 0.01f && std::fabs(l->m_fY2 - y) < 0.01f)
      out.emplace_back(std::min(l->m_fX1, l->m_fX2), std::max(l->m_fX1, l->m_fX2));
  }
  return out;
}

TEST(AnchoredWallDrawings, TheLabelledDesignDimensionsTheRowSpacingFromItsPoints) {
  CJPDTQ_BanLei w;
  CJP_MaoGanSheJi d = w.m_MaoGanSheJi;
  d.SetData(1, w.m_MaoGan, &w.m_MaoGanCS);
  CBase_SGT c;
  ASSERT_EQ(d.Draw_JianTu(&c, 1), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  // The lengths along the anchor stand 600 off it; the row spacing at x = -2000 has end lines
  // that start on its points and reach outward only.
  const float z = 1000 * w.m_MaoGan[0].m_fJianJu;
  for (const float y : {-z, 0.0f}) {
    int ends = 0;
    for (const auto& [x1, x2] : LevelLines(c, y))
      if (x1 > -2500 && x2 < -1500) {
        EXPECT_NEAR(x2, -2000, 0.01f) << y;
        EXPECT_NEAR(x1, -2000 - c.m_DimStyle.fExtBeyond, 0.01f) << y;
        ++ends;
      }
    EXPECT_EQ(ends, 1) << y;
  }
}

TEST(AnchoredWallDrawings, TheDesignsLayerBoundaries) {
  const struct {
    const char* why;
    std::vector<float> thick;
    std::vector<float> drawn, left;  // depths (m) with and without a boundary line
  } cases[] = {
      {"within twice the height", {2, 3, 20}, {2, 5}, {25}},
      {"a first layer deeper than twice the height", {12, 1}, {12}, {13}},
      {"an empty table", {}, {}, {0}},
  };
  for (const auto& k : cases) {
    CJP_MaoGanSheJi d;
    d.m_fH1 = 5, d.m_fHd = 0, d.m_fT = 1;  // W = 5000: lines from -1250 to 1250, none from 10000 down
    d.m_TuCeng_Down.m_nNum = static_cast<int>(k.thick.size());
    std::copy(k.thick.begin(), k.thick.end(), d.m_TuCeng_Down.m_fHou);
    CBase_SGT c;
    ASSERT_EQ(d.Draw_TuCeng(&c), 1) << k.why;
    for (const float y : k.drawn) {
      const auto lines = LevelLines(c, -1000 * y, 3);
      ASSERT_EQ(lines.size(), 1u) << k.why << " " << y;
      EXPECT_NEAR(lines[0].first, -1250, 0.01f) << k.why;
      EXPECT_NEAR(lines[0].second, 1250, 0.01f) << k.why;
    }
    for (const float y : k.left) EXPECT_TRUE(LevelLines(c, -1000 * y, 3).empty()) << k.why << " " << y;
    EXPECT_TRUE(HasText(c, "t=1.00")) << k.why;
  }
}

}  // namespace
