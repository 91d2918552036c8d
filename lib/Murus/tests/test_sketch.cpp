// Calculation sketches of the classic wall types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/shx.h"
#include "murus/jisuan.h"
#include "murus/prefab.h"
#include "murus/sketch.h"
#include "murus/slp_draw_hezai.h"
#include "murus/walls.h"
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

int CountColour(const CBase_SGT& c, int colour) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nColor == colour;
  return n;
}

// Box of the lines of one colour: {xmax, ymax}.
std::pair<float, float> Reach(const CBase_SGT& c, int colour) {
  float x = -1e30f, y = -1e30f;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != colour) continue;
    auto* l = static_cast<DxfLine*>(e);
    x = std::max({x, l->m_fX1, l->m_fX2}), y = std::max({y, l->m_fY1, l->m_fY2});
  }
  return {x, y};
}

bool HasText(CBase_SGT& c, const char* t) { return c.FindText(t) != nullptr; }

// The whole model as its data file writes it.
std::string Saved(CDTQ_Wall& w, const TempDir& dir, const std::string& name) {
  std::string path = dir.File(name);
  EXPECT_EQ(w.SaveData(path.data()), 1);
  return ReadFile(path);
}

struct WallCase {
  const char* name;
  std::function<CDTQ_Wall*()> make;
  const char* kinds;  // kinds the sketch must hold besides LINE and TEXT
};

const WallCase kWalls[] = {
    {"gravity", [] { return new CDTQ_ZhongLi; }, ""},
    {"balance_weight", [] { return new CDTQ_HengZhong; }, ""},
    {"relief_shelf", [] { return new CDTQ_XieHeBan; }, ""},
    {"semi_gravity", [] { return new CDTQ_BanZhongLi; }, "POLYLINE"},
    {"prestressed_anchor", [] { return new CDTQ_YuYingLi; }, "POLYLINE"},
    {"cantilever", [] { return new CDTQ_XuanBi; }, ""},
    {"counterfort", [] { return new CDTQ_FuBi; }, ""},
    {"reinforced_earth", [] { return new CDTQ_JiaJinTu; }, ""},
    {"anchored", [] { return new CDTQ_MaoGan; }, ""},
    {"anchor_plate", [] { return new CDTQ_MaoDingBan; }, "POLYLINE"},
    {"pile_plate", [] { return new CDTQ_ZhuangBan; }, ""},
};

// Every classic wall type gets a sketch from its default model: drawn on the
// caller's layer and colour, written and audited clean, with the model and the
// pen state left as they were.
TEST(WallSketch, EveryTypeDrawsAnAuditedSketchAndKeepsItsModel) {
  TempDir dir("murus");
  std::string files;
  for (const WallCase& wc : kWalls) {
    SCOPED_TRACE(wc.name);
    std::unique_ptr<CDTQ_Wall> w(wc.make());
    w->m_bZTWD = 1;  // the stability picture as well
    w->m_nZTWD_MuBiao = 2;
    w->m_bFenCengTianTu = 1;
    w->m_nTuCengNum = 2;
    w->m_TuCeng[0].m_fHou = 2;
    const std::string before = Saved(*w, dir, std::string(wc.name) + ".before");
    CBase_SGT c;
    c.SetCurLayer("JT");
    c.SetCurColor(5);
    c.m_fOrgY = 250;
    const float dimText = c.m_DimStyle.fTextSize;
    ASSERT_EQ(Draw_Sketch_DTQ(w.get(), &c), 1);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    EXPECT_EQ(c.m_nCurColor, 5);
    EXPECT_EQ(c.m_strCurLayer, CString("JT"));
    EXPECT_FLOAT_EQ(c.m_fOrgY, 250);  // the stability picture leaves the caller's origin
    EXPECT_FLOAT_EQ(c.m_DimStyle.fTextSize, dimText);
    EXPECT_EQ(Saved(*w, dir, std::string(wc.name) + ".after"), before);
    EXPECT_GT(Count(c, DXF_LINE), 10);
    EXPECT_GT(Count(c, DXF_TEXT), 0);  // dimension labels
    EXPECT_GT(Count(c, DXF_SOLID), 0);  // dimension arrow heads

    const std::string dxf = dir.File(std::string(wc.name) + ".dxf");
    ASSERT_EQ(c.Write_MemDxf_To_File(dxf.c_str()), 1);
    files += " " + dxf;
  }
  // One audit run for all the files keeps the test quick.
  const std::string out =
      RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "audit_dxf_layers.py" + files);
  if (out.find("No module named") != std::string::npos) GTEST_SKIP() << "ezdxf is not installed";
  for (const WallCase& wc : kWalls) {
    SCOPED_TRACE(wc.name);
    const size_t at = out.find(std::string("FILE ") + dir.File(std::string(wc.name) + ".dxf") + "\n");
    ASSERT_NE(at, std::string::npos) << out;
    const size_t end = out.find("FILE ", at + 5);
    const std::string part = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    EXPECT_NE(part.find("AUDIT 0\n"), std::string::npos) << part;
    for (const char* kind : {"LINE", "TEXT", "SOLID"}) EXPECT_NE(part.find(std::string("\n") + kind + " "), std::string::npos) << kind;
    if (*wc.kinds) {
      EXPECT_NE(part.find(std::string("\n") + wc.kinds + " "), std::string::npos) << part;
    }
    EXPECT_NE(part.find("LAYER JT "), std::string::npos) << part;
    EXPECT_EQ(part.find("LAYER 0 "), std::string::npos) << part;
  }
}

TEST(WallSketch, PrefabricatedTypesDrawOnlyTheirStabilityPicture) {
  CDTQ_XuanBi_ZP p;
  CBase_SGT c;
  EXPECT_EQ(Draw_HoldfastQiang(&p, &c), 1);
  EXPECT_EQ(c.GetEntityCount(), 0);
  EXPECT_EQ(Draw_HoldfastQiang_ZTWD(&p, &c), 1);
  EXPECT_EQ(c.GetEntityCount(), 0);  // the stability is not checked
  p.m_bZTWD = 1;
  EXPECT_EQ(Draw_HoldfastQiang_ZTWD(&p, &c), 1);
  EXPECT_GT(c.GetEntityCount(), 0);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  CDTQ_Base none;
  EXPECT_EQ(Draw_Sketch_DTQ(&none, &c), 0);
}

// ---------------------------------------------------------------- dimensions

std::vector<std::string> Texts(const CBase_SGT& c) {
  std::vector<std::string> t;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) t.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
  return t;
}

TEST(SketchDimensions, EachTypeLabelsItsOwnSizes) {
  struct Case {
    const char* name;
    std::function<CDTQ_Wall*()> make;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"gravity", [] { return new CDTQ_ZhongLi; }, {"6.50", "0.66", "1:0.20", "1:0.25", "0.20:1", "0.50", "0.30"}},
      // The lower back leans the other way (-0.2): shown by its magnitude.
      {"balance_weight", [] { return new CDTQ_HengZhong; }, {"9.60", "1.50", "3.40", "1:0.20", "1:0.15", "0.20:1"}},
      {"relief_shelf", [] { return new CDTQ_XieHeBan; }, {"10.00", "2.50", "4.00", "1.00", "1:0.15"}},
      {"semi_gravity", [] { return new CDTQ_BanZhongLi; }, {"6.50", "1.30", "0.60", "0.40", "1:0.25"}},
      {"prestressed_anchor", [] { return new CDTQ_YuYingLi; }, {"6.50", "0.40", "0.20:1"}},
      {"cantilever", [] { return new CDTQ_XuanBi; }, {"8.50", "0.40", "1:0.10", "1:0.20", "1.50", "2.50"}},
      {"counterfort", [] { return new CDTQ_FuBi; }, {"8.50", "0.40", "1.50", "2.50"}},
      {"reinforced_earth", [] { return new CDTQ_JiaJinTu; }, {"8.20"}},
      {"anchored", [] { return new CDTQ_MaoGan; }, {"8.50", "0.45", "15.00", "4.00", "6.00"}},
      {"anchor_plate", [] { return new CDTQ_MaoDingBan; }, {"8.50", "0.45", "7.00", "0.80"}},
      {"pile_plate", [] { return new CDTQ_ZhuangBan; }, {"16.00", "1.50", "6.00"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CDTQ_Wall> w(k.make());
    CBase_SGT c;
    ASSERT_EQ(Draw_Sketch_DTQ(w.get(), &c), 1);
    const std::vector<std::string> t = Texts(c);
    for (const std::string& l : k.labels) EXPECT_NE(std::find(t.begin(), t.end(), l), t.end()) << l;
    // The back slope: rise 2, runs 3 and 5.
    for (const char* l : {"2.00", "3.00", "5.00"}) EXPECT_NE(std::find(t.begin(), t.end(), l), t.end()) << l;
  }
}

TEST(SketchDimensions, BaseTextShearKeyAndFoundationExclude) {
  struct Case {
    int foundation, key;
    bool baseText, keyDims;
  };
  const Case cases[] = {{0, 0, true, false}, {0, 1, false, true}, {3, 1, false, true}, {1, 1, true, false},
                        {2, 0, false, false}, {4, 1, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.foundation * 10 + k.key);
    CDTQ_ZhongLi w;
    w.m_nJiChuLeiXing = k.foundation;
    w.m_bTuSun = k.key;
    w.m_fTuSun_BT1 = 0.35f, w.m_fTuSun_BT = 0.45f, w.m_fTuSun_HT = 0.55f;
    CBase_SGT c;
    ASSERT_EQ(Draw_HoldfastQiang(&w, &c), 1);
    EXPECT_EQ(HasText(c, "0.20:1"), k.baseText);
    EXPECT_EQ(HasText(c, "0.35"), k.keyDims);
    EXPECT_EQ(HasText(c, "0.55"), k.keyDims);
  }
  // A batter of exactly 0 counts as below the threshold: shown from its negation, sign and all.
  CDTQ_ZhongLi v;
  v.m_fBeiPo = 0;
  CBase_SGT c;
  Draw_HoldfastQiang(&v, &c);
  EXPECT_TRUE(HasText(c, "1:-0.00"));
  EXPECT_FALSE(HasText(c, "1:0.00"));
}

TEST(SketchDimensions, SlopeLabelsOfSurcharges) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 8, w.m_PoXian[0].m_fDy = 0;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& z = w.m_PoXian[0].m_TuZhu[0];
  z.m_fJuLi = 1.5f, z.m_fB0 = 2.25f, z.m_fH0 = 0.75f;
  CBase_SGT c;
  ASSERT_EQ(Draw_ChiCun_PoXian_DTQ(&w, &c, 660, 0), 1);
  for (const char* l : {"8.00", "1.50", "2.25", "0.75"}) EXPECT_TRUE(HasText(c, l)) << l;
  EXPECT_EQ(c.GetEnvDepth(), 0);
  // A standard highway load shows only its distance; the run dimension lies above its 1 m column.
  w.m_nBiaoZhun = 2, z.m_nGongLu = 3;
  CBase_SGT g;
  Draw_ChiCun_PoXian_DTQ(&w, &g, 660, 0);
  EXPECT_TRUE(HasText(g, "1.50"));
  EXPECT_FALSE(HasText(g, "2.25"));
  EXPECT_FALSE(HasText(g, "0.75"));
  EXPECT_GT(g.GetFRect().bottom, 2000);
  // The model's surcharge is left as it was.
  EXPECT_FLOAT_EQ(z.m_fH0, 0.75f);
}

// A batter text is laid along its face from `from` to `to` and centred on it by the start the
// canvas is given, in hundredths of the face: 50 - 50 * (text width) / (face length), truncated.
TEST(SketchDimensions, BatterTextsCentredAndLaidAlongTheirFace) {
  struct Case {
    const char* name;
    std::function<CDTQ_Wall*()> make;
    const char* text;
    int from, to;  // outline points
  };
  auto steps = [](auto* w, float b1, float h1, float b2, float h2, float n) {
    w->m_bTaiJie = 1, w->m_bTaiJieMianPoTong = 0, w->m_fTaiJieMianPo = n;
    w->m_fB1 = b1, w->m_fH1 = h1, w->m_fB2 = b2, w->m_fH2 = h2;
    return w;
  };
  const Case cases[] = {
      // Back batter "P2-P1": a positive value reads from the top corner down.
      {"gravity back", [] { auto* w = new CDTQ_ZhongLi; w->m_fBeiPo = 0.31f; return w; }, "1:0.31", 1, 2},
      // The gravity wall's lower step face keeps its direction, toe up to the step's corner.
      {"gravity step", [&] { return steps(new CDTQ_ZhongLi, 0.3f, 0.5f, 0, 0, 0.37f); }, "1:0.37", 6, 7},
      {"gravity step negative", [&] { return steps(new CDTQ_ZhongLi, 0.3f, 0.5f, 0, 0, -0.37f); }, "1:0.37", 6, 7},
      // The balance-weight step face "P9-P8" reads from the toe up, or down for a negative batter.
      {"balance step", [&] { return steps(new CDTQ_HengZhong, 0.3f, 0.5f, 0, 0, 0.37f); }, "1:0.37", 8, 9},
      {"balance step negative", [&] { return steps(new CDTQ_HengZhong, 0.3f, 0.5f, 0, 0, -0.37f); }, "1:0.37", 9, 8},
      // Two steps of a relief-shelf wall: the upper face "P13-P12".
      {"relief two steps", [&] { return steps(new CDTQ_XieHeBan, 0.3f, 0.5f, 0.3f, 0.5f, 0.37f); }, "1:0.37", 12, 13},
      {"relief two steps negative", [&] { return steps(new CDTQ_XieHeBan, 0.3f, 0.5f, 0.3f, 0.5f, -0.37f); },
       "1:0.37", 13, 12},
      // The prestressed-anchor wall: a single lower step "P4-P3", the upper of two "P6-P5".
      {"prestressed step", [&] { return steps(new CDTQ_YuYingLi, 0.3f, 0.5f, 0, 0, 0.37f); }, "1:0.37", 3, 4},
      {"prestressed two steps negative", [&] { return steps(new CDTQ_YuYingLi, 0.3f, 0.5f, 0.3f, 0.5f, -0.37f); },
       "1:0.37", 6, 5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CDTQ_Wall> w(k.make());
    CBase_SGT c;
    ASSERT_EQ(Draw_Sketch_DTQ(w.get(), &c), 1);
    float x[kSketchMaxPoints], y[kSketchMaxPoints];
    std::unique_ptr<CDTQ_Wall> q(k.make());
    ASSERT_GT(q->GetQiangJiaoDian(x, y), std::max(k.from, k.to));
    const float ax = 1000 * x[k.from], ay = 1000 * y[k.from], bx = 1000 * x[k.to], by = 1000 * y[k.to];
    const float len = std::hypot(bx - ax, by - ay);
    const int pos = static_cast<int>(50 - 50 * G_ShapeFont.GetTxtWidth(k.text, 200, 0.75f) / len);
    CBase_SGT ref;
    const DxfText* want = ref.Draw_Text_Along_Line(ax, ay, bx, by, 100, pos, k.text, 200, 100);
    const DxfText* got = c.FindText(k.text);
    ASSERT_NE(got, nullptr);
    EXPECT_NEAR(got->m_fX, want->m_fX, 0.5f);
    EXPECT_NEAR(got->m_fY, want->m_fY, 0.5f);
    EXPECT_NEAR(got->m_fAngle, want->m_fAngle, 0.01f);
  }
}

// The sizing the dimensions call is done on the model handed to them: a railway class sizes the
// surcharge's own soil column, and the stepped foundation's last width is fitted to the base.
TEST(SketchDimensions, SizingCallsFillTheModelsOwnRecords) {
  CDTQ_ZhongLi w;
  w.m_nBiaoZhun = 1;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 8, w.m_PoXian[0].m_fDy = 0.0008f;  // a rise under a millimetre is still dimensioned
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& z = w.m_PoXian[0].m_TuZhu[0];
  z.m_nTieLu = 3, z.m_fB0 = 1, z.m_fH0 = 1;
  CHuanSuanTuZhu sized = z;
  sized.GetTuZhu_TieLu(w.m_fTianTu_Gama);
  CBase_SGT c;
  ASSERT_EQ(Draw_ChiCun_PoXian_DTQ(&w, &c, 660, 0), 1);
  EXPECT_FLOAT_EQ(z.m_fB0, sized.m_fB0);
  EXPECT_FLOAT_EQ(z.m_fH0, sized.m_fH0);
  EXPECT_TRUE(HasText(c, "0.00"));

  w.m_nJiChuLeiXing = 2;
  w.m_JcTaiJie.m_fB[w.m_JcTaiJie.m_nJieShu - 1] = 0.123f;
  CDTQJc_TaiJie fitted = w.m_JcTaiJie;
  fitted.Set_TaiJie_BH(2.5f);
  CBase_SGT f;
  ASSERT_EQ(Draw_JiChu_TaiJie_DTQ(&w, &f, 0.25f, 0, -6500, 2500, -6500), 1);
  EXPECT_FLOAT_EQ(w.m_JcTaiJie.m_fB[w.m_JcTaiJie.m_nJieShu - 1], fitted.m_fB[fitted.m_nJieShu - 1]);
  EXPECT_NE(fitted.m_fB[fitted.m_nJieShu - 1], 0.123f);
}

// ---------------------------------------------------------------- wall bodies

template <class T>
std::function<int(CDTQ_Wall*, CBase_SGT*, float*, float*)> BodyOf(int (*f)(T*, CBase_SGT*, float, float, float*,
                                                                           float*)) {
  return [f](CDTQ_Wall* w, CBase_SGT* c, float* x, float* y) { return f(static_cast<T*>(w), c, 0, 0, x, y); };
}

TEST(SketchBodies, KeyPointsShearKeyGroundAndOrder) {
  // The key points handed back are outline points by the wall type.
  struct Case {
    const char* name;
    std::function<CDTQ_Wall*()> make;
    std::function<int(CDTQ_Wall*, CBase_SGT*, float*, float*)> body;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"gravity", [] { return new CDTQ_ZhongLi; },
       BodyOf(Draw_QiangShen_ZhongLi),
       {0, 1, 4, 6}},
      {"balance_weight", [] { return new CDTQ_HengZhong; },
       BodyOf(Draw_QiangShen_HengZhong),
       {0, 1, 2, 3, 6, 8}},
      {"relief_shelf", [] { return new CDTQ_XieHeBan; },
       BodyOf(Draw_QiangShen_XieHeBan),
       {0, 1, 2, 3, 8, 10}},
      {"cantilever", [] { return new CDTQ_XuanBi; },
       BodyOf(Draw_QiangShen_XuanBi),
       {0, 1, 5, 6}},
      {"counterfort", [] { return new CDTQ_FuBi; },
       BodyOf(Draw_QiangShen_FuBi),
       {0, 1, 4, 5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CDTQ_Wall> w(k.make());
    float x[kSketchMaxPoints], y[kSketchMaxPoints];
    w->GetQiangJiaoDian(x, y);
    float px[8], py[8];
    std::fill(px, px + 8, -1e9f), std::fill(py, py + 8, -1e9f);
    CBase_SGT c;
    ASSERT_EQ(k.body(w.get(), &c, px, py), 1);
    for (size_t i = 0; i < k.keys.size(); ++i) {
      EXPECT_NEAR(px[i], 1000 * x[k.keys[i]], 0.5f) << i;
      EXPECT_NEAR(py[i], 1000 * y[k.keys[i]], 0.5f) << i;
    }
  }
  // The cantilever's shear key is drawn in the caller's colour, the green front ground after it.
  CDTQ_XuanBi v;
  v.m_bTuSun = 1, v.m_fTuSun_BT1 = 0.2f, v.m_fTuSun_BT = 0.4f, v.m_fTuSun_HT = 0.3f;
  CBase_SGT c;
  c.SetCurColor(5);
  float px[8], py[8];
  ASSERT_EQ(Draw_QiangShen_XuanBi(&v, &c, 0, 0, px, py), 1);
  int keyAt = -1, groundAt = -1, i = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext, ++i) {
    if (e->m_nType != DXF_LINE) continue;
    auto* l = static_cast<DxfLine*>(e);
    if (keyAt < 0 && std::fabs(l->m_fX1 - (px[3] + 200)) < 0.5f && std::fabs(l->m_fY2 - (py[3] - 300)) < 0.5f) {
      keyAt = i;
      EXPECT_EQ(e->m_nColor, 5);
    }
    if (groundAt < 0 && e->m_nColor == 3) groundAt = i;
  }
  ASSERT_GE(keyAt, 0);
  EXPECT_GT(groundAt, keyAt);
  // The anchored wall's column comes first, its anchors next.
  CDTQ_MaoGan m;
  CBase_SGT a;
  ASSERT_EQ(Draw_QiangShen_MaoGan(&m, &a, 0, 0, px, py), 1);
  ASSERT_GE(a.GetEntityCount(), 5);
  int k = 0;
  for (DxfEntity* e = a.m_pHead; e && k < 4; e = e->m_pNext, ++k) EXPECT_NE(e->m_nColor, 1) << k;
}

// ---------------------------------------------------------------- foundations

TEST(SketchFoundations, EachKindUnderAGravityWall) {
  struct Case {
    int kind;
    const char* label;  // a dimension the kind shows
    int magenta;        // drilled holes drawn in magenta
  };
  const Case cases[] = {{0, nullptr, 0}, {1, "0.80", 0}, {2, "0.20", 3}, {3, "2.00", 0}, {4, "3.00", 6}, {7, nullptr, 0}};
  CBase_SGT plain;
  {
    CDTQ_ZhongLi w;
    Draw_HoldfastQiang(&w, &plain);
  }
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    CDTQ_ZhongLi w;
    w.m_nJiChuLeiXing = k.kind;
    w.m_JcTaiJie.m_fB[2] = 0.123f;  // the fitted last step width is the drawing's, not the model's
    CBase_SGT c;
    ASSERT_EQ(Draw_HoldfastQiang(&w, &c), 1);
    EXPECT_FLOAT_EQ(w.m_JcTaiJie.m_fB[2], 0.123f);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    if (k.label) {
      EXPECT_TRUE(HasText(c, k.label));
    }
    if (k.kind == 0 || k.kind == 7) {
      EXPECT_EQ(CountColour(c, 3), CountColour(plain, 3));
      EXPECT_EQ(CountColour(c, 6), CountColour(plain, 6));
      continue;
    }
    EXPECT_GT(CountColour(c, 3), CountColour(plain, 3));
    // One hole per anchor of the steps (three lines each) or per pile row (three lines each).
    EXPECT_EQ(CountColour(c, 6) - CountColour(plain, 6), 3 * k.magenta);
  }
}

TEST(SketchFoundations, InclinedBaseTurnsTheSlabAboutTheToe) {
  CDTQ_ZhongLi w;  // base slope 0.2:1
  w.m_nJiChuLeiXing = 1;
  w.m_bTuSun = 0;
  float x[kSketchMaxPoints], y[kSketchMaxPoints];
  CDTQ_ZhongLi q(w);
  q.GetQiangJiaoDian(x, y);
  const float xt = 1000 * q.m_fZhiX, yt = 1000 * q.m_fZhiY, xh = 1000 * q.m_fZhongX, yh = 1000 * q.m_fZhongY;
  CBase_SGT c;
  ASSERT_EQ(Draw_JiChu_HntDiBan_DTQ(&w, &c, w.m_fMianPo, xt, yt, xh, yh), 1);
  // The slab's bottom runs parallel to the base, root height below the heel end.
  const float a = std::atan(0.2f), hr = 600;
  bool found = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    auto* l = static_cast<DxfLine*>(e);
    if (std::fabs(l->m_fX2 - (xh - hr * std::sin(a))) < 2 && std::fabs(l->m_fY2 - (yh - hr * std::cos(a))) < 2)
      found = true;
  }
  EXPECT_TRUE(found);
  w.m_fJiDiPoLv = 0;  // level: drawn straight, bottom level under the whole base
  CDTQ_ZhongLi lv(w);
  lv.GetQiangJiaoDian(x, y);
  CBase_SGT d;
  Draw_JiChu_HntDiBan_DTQ(&lv, &d, lv.m_fMianPo, 1000 * lv.m_fZhiX, 1000 * lv.m_fZhiY, 1000 * lv.m_fZhongX,
                          1000 * lv.m_fZhongY);
  EXPECT_NEAR(d.GetFRect().top, 1000 * lv.m_fZhiY - 600, 1);
}

// The slab's dimensions on an inclined base are drawn at the size of those on a level one: a
// quarter of a new canvas's dimension text.
TEST(SketchFoundations, InclinedSlabDimensionsAtTheLevelSize) {
  for (float nb : {0.0f, 0.2f}) {
    SCOPED_TRACE(nb);
    CDTQ_ZhongLi w;
    w.m_nJiChuLeiXing = 1, w.m_bTuSun = 0, w.m_fJiDiPoLv = nb;
    w.m_JcHNTDiBan.m_fSunTouKuan = 0.3f, w.m_JcHNTDiBan.m_fSunTouGao = 0.2f;
    float x[kSketchMaxPoints], y[kSketchMaxPoints];
    w.GetQiangJiaoDian(x, y);
    CBase_SGT c;
    ASSERT_EQ(Draw_ChiCun_HntDiBan_DTQ(&w, &c, 1000 * w.m_fZhiX, 1000 * w.m_fZhiY, 1000 * w.m_fZhongX,
                                       1000 * w.m_fZhongY),
              1);
    const std::vector<std::string> t = Texts(c);
    ASSERT_EQ(t.size(), 5u);
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_TEXT) continue;
      EXPECT_FLOAT_EQ(static_cast<DxfText*>(e)->m_fHeight, 0.25f * DxfDimStyle{}.fTextSize);
    }
    EXPECT_FLOAT_EQ(c.m_DimStyle.fTextSize, DxfDimStyle{}.fTextSize);
  }
}

// Only the gravity, balance-weight and relief-shelf wall types lend the foundation their base
// slope, and the type number says which wall it is: a replaced-fill cushion under a base of slope
// 0.2 runs its front side (toe to heel 3 m, heel 0.6 m lower) down 0.6 m + H, under a level base H.
TEST(SketchFoundations, TheWallTypeNumberChoosesTheBaseSlope) {
  struct Case {
    const char* name;
    std::function<CDTQ_Wall*()> make;
    int type;     // the model's wall type number, as stored
    float depth;  // the front spread line's depth below the toe
  };
  const Case cases[] = {
      {"gravity", [] { return new CDTQ_ZhongLi; }, DTQ_ZHONGLI, 2600},
      {"balance_weight", [] { return new CDTQ_HengZhong; }, DTQ_HENGZHONG, 2600},
      {"relief_shelf", [] { return new CDTQ_XieHeBan; }, DTQ_XIEHEBAN, 2600},
      {"gravity_body_of_another_type", [] { return new CDTQ_ZhongLi; }, DTQ_YUYINGLI, 2000},
      {"prestressed_anchor", [] { return new CDTQ_YuYingLi; }, DTQ_YUYINGLI, 2000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::unique_ptr<CDTQ_Wall> w(k.make());
    w->m_nType = k.type;
    if (auto* z = dynamic_cast<CDTQ_ZhongLi*>(w.get())) z->m_fJiDiPoLv = 0.2f;
    if (auto* h = dynamic_cast<CDTQ_HengZhong*>(w.get())) h->m_fJiDiPoLv = 0.2f;
    if (auto* x = dynamic_cast<CDTQ_XieHeBan*>(w.get())) x->m_fJiDiPoLv = 0.2f;
    if (auto* y = dynamic_cast<CDTQ_YuYingLi*>(w.get())) y->m_fJiDiPoLv = 0.2f;
    w->m_JcHuanTianTu.m_fH = 2;
    CBase_SGT c;
    ASSERT_EQ(Draw_JiChu_HuanTianTu_DTQ(w.get(), &c, 0.25f, 0, 0, 3000, -600), 1);
    bool found = false;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
      auto* l = static_cast<DxfLine*>(e);
      if (l->m_fX1 == 0 && l->m_fY1 == 0) {
        found = true;
        EXPECT_NEAR(l->m_fY2, -k.depth, 0.5f);
      }
    }
    EXPECT_TRUE(found);
  }
}

// Angles are turned into radians as degrees × 3.1415927 / 180, in that order: the spread line of a
// cushion 2 m deep under a spread angle of 26° ends where that angle puts it, to the last bit (the
// angle times a ready-made π/180 ends 0.00006 away).
TEST(SketchFoundations, AnglesTurnIntoRadiansInTheirWrittenOrder) {
  CDTQ_ZhongLi w;
  w.m_fJiDiPoLv = 0;
  w.m_JcHuanTianTu.m_fH = 2, w.m_JcHuanTianTu.m_fKuoSanJiao = 26;
  CBase_SGT c;
  ASSERT_EQ(Draw_JiChu_HuanTianTu_DTQ(&w, &c, 0.25f, 0, 0, 3000, 0), 1);
  volatile float degrees = 26;
  const float run = -std::tan(degrees * 3.1415927f / 180) * 2000;
  bool found = false;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE || e->m_nColor != 1) continue;
    auto* l = static_cast<DxfLine*>(e);
    if (l->m_fX1 == 0 && l->m_fY1 == 0) {
      found = true;
      EXPECT_EQ(l->m_fX2, run);
    }
  }
  EXPECT_TRUE(found);
}

// ---------------------------------------------------------------- fill layers and added forces

TEST(SketchLayersAndForces, BoundariesFromTheWallBackAndForcesByTheirValue) {
  CDTQ_ZhongLi w;  // 6.5 m high
  CBase_SGT c;
  EXPECT_EQ(Draw_TuCeng_DTQ(&w, &c, 0, 0), 0);
  w.m_bFenCengTianTu = 1;
  w.m_nTuCengNum = 1;
  EXPECT_EQ(Draw_TuCeng_DTQ(&w, &c, 0, 0), 1);
  EXPECT_EQ(c.GetEntityCount(), 0);  // the bottom of the last layer is never drawn
  w.m_nTuCengNum = 4;
  w.m_TuCeng[0].m_fHou = 2, w.m_TuCeng[1].m_fHou = 6, w.m_TuCeng[2].m_fHou = 30;
  ASSERT_EQ(Draw_TuCeng_DTQ(&w, &c, 0, 0), 1);
  ASSERT_EQ(Count(c, DXF_LINE, 3), 2);  // the third boundary lies deeper than twice the wall
  auto* top = static_cast<DxfLine*>(c.m_pHead);
  auto* deep = static_cast<DxfLine*>(top->m_pNext);
  EXPECT_FLOAT_EQ(top->m_fY1, -2000);
  EXPECT_NEAR(top->m_fX1, 660 + 2000 * 0.2f, 1);  // on the wall back
  EXPECT_FLOAT_EQ(deep->m_fY1, -8000);
  EXPECT_LT(deep->m_fX1, -1900);  // below the base: from left of the wall

  CBase_SGT f;
  EXPECT_EQ(Draw_WaiLi_DTQ(&w, &f, 0, 0), 1);
  EXPECT_EQ(f.GetEntityCount(), 0);
  w.m_nWaiLiNum = 3;
  w.m_WaiLi[0].m_fP = 50, w.m_WaiLi[0].m_fX = 1, w.m_WaiLi[0].m_fY = -1;
  w.m_WaiLi[1].m_fP = 25, w.m_WaiLi[1].m_fJiao = 90;
  w.m_WaiLi[2].m_fP = 0;
  w.m_nWaiLiFenBuNum = 2;
  CDTQ_WaiLi_FenBu& q = w.m_WaiLiFenBu[0];
  q.m_fX1 = 0, q.m_fY1 = -1, q.m_fX2 = 0, q.m_fY2 = -3, q.m_fQ1 = 10, q.m_fQ2 = 10;
  w.m_WaiLiFenBu[1].m_fQ1 = 30;  // no end intensity: not drawn at all
  ASSERT_EQ(Draw_WaiLi_DTQ(&w, &f, 0, 0), 1);
  EXPECT_TRUE(HasText(f, "50.0"));
  EXPECT_TRUE(HasText(f, "25.0"));
  EXPECT_FALSE(HasText(f, "0.0"));
  EXPECT_FALSE(HasText(f, "30.0"));
  EXPECT_EQ(Count(f, DXF_TEXT, 2), 2);  // both ends of the uniform load
  // The largest force is 2000 long and ends at its point.
  auto* l = static_cast<DxfLine*>(f.m_pHead);
  EXPECT_NEAR(l->m_fX2 - l->m_fX1, 2000, 1);
  EXPECT_NEAR(l->m_fX2, 1000, 1);

  CDTQ_JiaJinTu r;
  r.m_nWaiLiNum = 1;
  r.m_WaiLi[0].m_fP = 10;
  EXPECT_EQ(Draw_WaiLi_DTQ(&r, &f, 0, 0), 0);
  EXPECT_EQ(f.GetEnvDepth(), 0);
}

// ---------------------------------------------------------------- back slope, ground and water

TEST(SketchSlope, SurchargesAsColumnsOrArrows) {
  CDTQ_ZhongLi w;
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  w.m_PoXian[0].m_nTuZhuNum = 1;
  CHuanSuanTuZhu& z = w.m_PoXian[0].m_TuZhu[0];
  z.m_fJuLi = 2, z.m_fB0 = 3, z.m_fH0 = 0.8f;
  struct Case {
    int standard, kind, symbolic;
    float height;  // column height drawn, mm
    int colour;
    float end;     // column end along the segment, mm from its start
  };
  const Case cases[] = {
      {0, 14, 1, 800, 1, 5000},     // a stored soil column
      {2, 2, 1, 600, 3, 10000},     // a vehicle load drawn symbolically to the segment end
      {2, 9, 1, 1300, 2, 10000},    // a grade load
      {2, 9, 0, 800, 2, 5000},      // the stored values
      {2, 13, 1, 800, 1, 5000},     // a user load keeps its size
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    w.m_nBiaoZhun = k.standard;
    z.m_nGongLu = k.kind;
    CBase_SGT c;
    ASSERT_EQ(Draw_PoXian(&w, &c, 660, 0, k.symbolic), 1);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    const auto [right, top] = Reach(c, k.colour);
    EXPECT_NEAR(top, k.height, 1);
    EXPECT_EQ(Count(c, DXF_LINE, k.colour), 3);
    EXPECT_NEAR(right, 660 + k.end, 1) << "column cut at the segment end";
  }
  // Under the water-conservancy rule the loads are arrows: 10 kPa, 500 long, five of them.
  w.m_nBiaoZhun = 3, w.m_nTuYaLiFangFa = 1, w.m_nChaoZaiFangFa = 1;
  ASSERT_TRUE(w.IsDuoPoJuBuChaoZai());
  {
    z.m_nLeiXing = 0, z.m_fQ = 10, z.m_fB0 = 20;
    CBase_SGT c;
    Draw_PoXian(&w, &c, 0, 0, 1);
    const auto [right, top] = Reach(c, 1);
    EXPECT_NEAR(top, 500, 1);
    EXPECT_EQ(Count(c, DXF_LINE, 1), 5 * 3 + 1);
    EXPECT_NEAR(right, 10000 + 40, 1);  // the width is cut at the segment end
  }
}

TEST(SketchSlope, WaterMarksOnlyWithinReachOfTheWall) {
  CDTQ_ZhongLi w;
  w.m_nHuanJing = 1;
  auto marks = [&](float h) {
    CBase_SGT c;
    Draw_HengPo_ShuiWei(&w, &c, 2000, -6500, h, -1900, -6500);
    return Count(c, DXF_LINE, 2);
  };
  EXPECT_EQ(marks(6500), 0);   // default levels 50 m down
  EXPECT_EQ(marks(34000), 6);  // both sides for a wall over 33.3 m
  w.m_fShuiWei_Nei = -3;
  EXPECT_EQ(marks(6500), 3);
  w.m_nHuanJing = 2;
  EXPECT_EQ(marks(6500), 0);
  // A level or falling cross slope is drawn as a practically level line to the right.
  w.m_fHengPoJiao = -10;
  CBase_SGT c;
  Draw_HengPo_ShuiWei(&w, &c, 0, 0, 5000, 0, 0);
  auto* g = static_cast<DxfLine*>(c.m_pHead);
  EXPECT_NEAR(g->m_fX2, 3000, 1);
  EXPECT_NEAR(g->m_fY2, 100, 1);
  EXPECT_EQ(c.GetEntityCount(), 1 + 6);  // six hatch ticks over 3 m
}

// ---------------------------------------------------------------- overall stability

TEST(SketchStability, AxesAndTargets) {
  CDTQ_FuBi w;
  w.m_fH = 10;
  CBase_SGT a;
  ASSERT_EQ(Draw_Axis(&w, &a), 1);
  EXPECT_EQ(a.GetEnvDepth(), 0);
  EXPECT_FLOAT_EQ(a.m_fArrowLen, 300);
  DxfText* x = a.FindText("X");
  ASSERT_NE(x, nullptr);
  EXPECT_FLOAT_EQ(x->m_fHeight, 400);
  EXPECT_FLOAT_EQ(x->m_fX, 2000);

  CBase_SGT c;
  EXPECT_EQ(Draw_Slipcal_DTQ(&w, &c), 0);
  EXPECT_EQ(c.GetEntityCount(), 0);
  w.m_bZTWD = 1;
  struct Case {
    int mode;
    int arcs;  // slip circles drawn (at least one arc each)
  };
  int previous = -1;
  for (const Case k : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{7, 0}}) {
    SCOPED_TRACE(k.mode);
    w.m_nZTWD_MuBiao = k.mode;
    w.m_fYuanXinX = 0, w.m_fYuanXinY = 2, w.m_fBanJing = 12, w.m_fRMin = 12, w.m_fRMax = 12;
    CBase_SGT s;
    ASSERT_EQ(Draw_Slipcal_DTQ(&w, &s), 1);
    EXPECT_EQ(s.GetEnvDepth(), 0);
    EXPECT_TRUE(HasText(s, "X"));
    const int arcs = Count(s, DXF_ARC) + Count(s, DXF_POLYLINE);
    if (k.arcs == 0) {
      EXPECT_EQ(Count(s, DXF_ARC), 0);
    } else {
      EXPECT_GT(arcs, 0);
    }
    if (k.mode == 3) {
      EXPECT_GT(s.GetEntityCount(), previous);  // the same circle twice
    }
    if (k.mode == 1) {
      EXPECT_GE(Count(s, DXF_LINE, 6), 4);  // the search range
    }
    previous = s.GetEntityCount();
  }
}

TEST(SketchStability, AnchorsOfAnAnchoredWallCrossingTheCircle) {
  CDTQ_MaoGan w;
  w.m_bZTWD = 1;
  w.m_nZTWD_MuBiao = 0;
  CBase_SGT far;
  Draw_Slipcal_DTQ(&w, &far);
  // The stability engine draws them: every line in colour 7, the parts the circle cuts in 2.
  EXPECT_EQ(Count(far, DXF_LINE, 2), 0);  // the automatic search shows no crossing parts
  EXPECT_GE(Count(far, DXF_LINE, 7), 3);  // but every anchor
  w.m_nZTWD_MuBiao = 2;
  w.m_fYuanXinX = 0, w.m_fYuanXinY = 0, w.m_fBanJing = 100;
  CBase_SGT big;
  Draw_Slipcal_DTQ(&w, &big);
  EXPECT_GT(Count(big, DXF_LINE, 2), 0);

  // Drawn at the canvas's own origin whatever the caller's vertical origin was, which it gets back.
  CBase_SGT moved;
  moved.m_fOrgY = 3000;
  Draw_Slipcal_DTQ(&w, &moved);
  EXPECT_FLOAT_EQ(moved.m_fOrgY, 3000);
  EXPECT_EQ(Texts(moved), Texts(big));
  DxfText* y = moved.FindText("Y");
  ASSERT_NE(y, nullptr);
  EXPECT_NEAR(y->m_fY, big.FindText("Y")->m_fY, 1e-3);
}

// A reinforced-earth wall's own stability picture: its engine's frame has the origin at the
// wall foot, so its circle and range stand the wall height below the sketch's origin.
TEST(SketchStability, AReinforcedEarthWallsCircleStandsTheWallHeightLower) {
  CDTQ_JiaJinTu w;
  w.m_fH = 6;
  w.m_nNeiBuMuBiao = 2;
  w.m_fNeiBu_X0 = 1, w.m_fNeiBu_Y0 = 8, w.m_fNeiBu_R = 9;
  CBase_SGT c;
  ASSERT_EQ(Draw_Slipcal(&w, &c), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  EXPECT_FLOAT_EQ(c.m_fOrgY, 0);
  int arcs = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_ARC) {
      const auto* a = static_cast<DxfArc*>(e);
      EXPECT_FLOAT_EQ(a->m_fCX, 1000);
      EXPECT_FLOAT_EQ(a->m_fCY, 8000 - 6000);
      EXPECT_FLOAT_EQ(a->m_fR, 9000);
      ++arcs;
    }
  EXPECT_GT(arcs, 0);
  EXPECT_FALSE(HasText(c, "X"));  // no axes
  // The search range too.
  w.m_nNeiBuMuBiao = 1;
  w.m_fNeiBu_Xmin = -1, w.m_fNeiBu_Ymin = 7, w.m_fNeiBu_Xmax = 2, w.m_fNeiBu_Ymax = 9;
  CBase_SGT r;
  ASSERT_EQ(Draw_Slipcal(&w, &r), 1);
  int bottom = 0;  // the range's lower side, from (-1, 7) to (2, 7) in the engine's frame
  for (DxfEntity* e = r.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<DxfLine*>(e);
    bottom += std::fabs(l->m_fY1 - 1000) < 0.5f && std::fabs(l->m_fY2 - 1000) < 0.5f &&
              std::fabs(std::min(l->m_fX1, l->m_fX2) + 1000) < 0.5f && std::fabs(std::max(l->m_fX1, l->m_fX2) - 2000) < 0.5f;
  }
  EXPECT_EQ(bottom, 1);
}

// ---------------------------------------------------------------- load arrows

std::vector<DxfLine*> Lines(const CBase_SGT& c) {
  std::vector<DxfLine*> v;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE) v.push_back(static_cast<DxfLine*>(e));
  return v;
}

float Length(const DxfLine* l) { return std::hypot(l->m_fX2 - l->m_fX1, l->m_fY2 - l->m_fY1); }

TEST(LoadArrows, ConcentratedDistributedAndRefused) {
  {  // a concentrated load takes the larger magnitude, twice at the base point
    CSlp_DrawHeZai q(1, 2, 4, 0, -5, 3, 1, 1, 1);
    q.SetLabelUnit("kN");
    CBase_SGT c;
    q.Draw(&c);
    EXPECT_EQ(c.GetEnvDepth(), 0);
    const auto l = Lines(c);
    ASSERT_EQ(l.size(), 1u + 2 * 3);  // the tail line (a point) and two arrows with their heads
    EXPECT_NEAR(Length(l[1]), 5, 1e-4);
    EXPECT_NEAR(l[1]->m_fX2, 1, 1e-4);
    EXPECT_NEAR(l[1]->m_fY2, 2, 1e-4);
    EXPECT_EQ(Count(c, DXF_TEXT), 2);
    EXPECT_TRUE(HasText(c, "5.00kN"));
  }
  {  // opposite signs: nothing
    CSlp_DrawHeZai q(0, 0, 10, 0, 10, -10, 0, 1, 1);
    CBase_SGT c;
    q.Draw(&c);
    EXPECT_EQ(c.GetEntityCount(), 0);
  }
  {  // a triangle: no start arrow, the others rising linearly
    CSlp_DrawHeZai q(0, 0, 10, 0, 0, 20, 0, 1, 1);
    q.SetArrowNum(3);
    CBase_SGT c;
    q.Draw(&c);
    std::vector<float> shafts;
    for (DxfLine* l : Lines(c))
      if (std::fabs(l->m_fX1 - l->m_fX2) < 1e-4 && Length(l) > 1) shafts.push_back(Length(l));
    ASSERT_EQ(shafts.size(), 4u);
    EXPECT_NEAR(shafts[0], 20, 1e-3);  // the end arrow
    for (int i = 1; i <= 3; ++i) EXPECT_NEAR(shafts[i], 5.0f * i, 1e-3);
    EXPECT_TRUE(HasText(c, "0.00"));
    EXPECT_TRUE(HasText(c, "20.00"));
  }
}

TEST(LoadArrows, LabelsHeadsAndInclinedLines) {
  {  // negative loads: labels a text height below the tail line, arrows from below
    CSlp_DrawHeZai q(0, 0, 10, 0, -4, -4, 0, 1, 1);
    q.m_fTextHeight = 2;
    CBase_SGT c;
    q.Draw(&c);
    DxfText* t = c.FindText("4.00");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->m_fY, -4 - 2, 1e-4);
    EXPECT_NEAR(t->m_fX, 0, 1e-4);
  }
  {  // heads shortened to two thirds of the shortest arrow
    CSlp_DrawHeZai q(0, 0, 10, 0, 2, 6, 0, 1, 1);
    q.m_fTextHeight = 12;
    CBase_SGT c;
    q.Draw(&c);
    EXPECT_NEAR(q.m_fArrowSize, 4.0f / 3, 1e-5);
    int heads = 0;
    for (DxfLine* l : Lines(c)) heads += std::fabs(Length(l) - 4.0f / 3) < 1e-4;
    EXPECT_EQ(heads, 4);
  }
  {  // the second label ends at the end of the tail line, a Chinese character counted two wide
    for (const auto& [unit, width] : std::vector<std::pair<const char*, int>>{{"kN", 6}, {"吨", 6}, {"千牛/米", 11}}) {
      CSlp_DrawHeZai q(0, 0, 10, 0, 4, 5, 0, 1, 1);
      q.m_fTextHeight = 2;
      q.SetLabelUnit(unit);
      CBase_SGT c;
      q.Draw(&c);
      DxfText* t = c.FindText(CStringFormat("5.00%s", unit));
      ASSERT_NE(t, nullptr) << unit;
      // The tail line runs from (0, 4) to (10, 5); the text starts its own width short of its end.
      const float d = std::sqrt(101.0f), along = d - static_cast<float>(width) * 0.45f * 2;
      EXPECT_NEAR(t->m_fX, along * 10 / d, 1e-3) << unit;
      EXPECT_NEAR(t->m_fY, 4 + along / d, 1e-3) << unit;
    }
  }
  {  // on an inclined line: base point along it, arrows across it
    float data[4] = {3, 3, 2, 4};
    CSlp_DrawHeZai q(0, 0, 10, 10, data, 0, 1000, 0.5f);
    EXPECT_NEAR(q.m_fX, 2000 * std::cos(0.7853982f), 0.1f);
    EXPECT_NEAR(q.m_fY, 2000 * std::sin(0.7853982f), 0.1f);
    EXPECT_NEAR(q.m_fLen, 4000, 1e-3);
    EXPECT_NEAR(q.m_fTextHeight, 1000.0f / 12, 1e-3);
    CBase_SGT c;
    q.Draw(&c);
    const auto l = Lines(c);
    ASSERT_GE(l.size(), 2u);
    // The tail line runs parallel to the load line, 3 * 500 off it to the upper left.
    EXPECT_NEAR(get_line_angle(l[0]->m_fX1, l[0]->m_fY1, l[0]->m_fX2, l[0]->m_fY2), 0.7853982f, 1e-4);
    EXPECT_NEAR(l[0]->m_fX1, q.m_fX - 1500 * std::sin(0.7853982f), 0.1f);
    EXPECT_NEAR(l[0]->m_fY1, q.m_fY + 1500 * std::cos(0.7853982f), 0.1f);
  }
}

// ---------------------------------------------------------------- earth-pressure figures

TEST(PressureFigures, CurvesLeaveTheCallersArrays) {
  const float z[3] = {0, -2, -4}, p1[3] = {0, 10, 20}, p2[3] = {5, 5, 5};
  CBase_SGT a, b;
  EXPECT_EQ(Draw_TuYaLi_QuXian2(&a, 0, 0, 3, z, p1, p2, 0, nullptr, nullptr, nullptr), 1);
  EXPECT_FLOAT_EQ(z[1], -2);  // the depths are not turned round in the caller's array
  Draw_TuYaLi_QuXian2(&b, 0, 0, 3, z, p1, p2, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(Texts(a), Texts(b));  // a second call draws the same diagram
  EXPECT_GT(a.GetEntityCount(), 0);
  EXPECT_GT(a.GetFRect().left, 5000);  // beside the rupture-angle curves
  EXPECT_EQ(a.GetEnvDepth(), 0);
  EXPECT_EQ(a.m_nCurColor, 0);  // the pen keeps the curves' colour for the figures after them
  // A second set of a negative count still names both sets, with no curve of its own.
  CBase_SGT neg;
  Draw_TuYaLi_QuXian2(&neg, 0, 0, 3, z, p1, p2, -1, z, p1, p2);
  EXPECT_TRUE(HasText(neg, "填料土压力(白) 超载水平土压力(红)(kPa)"));
  EXPECT_FALSE(HasText(neg, "分布土压力(kPa)"));
  EXPECT_EQ(neg.GetEntityCount(), a.GetEntityCount());

  CBase_SGT none;
  EXPECT_EQ(Draw_TuYaLi_QuXian1(&none, 0, 0, 0, z, p1, p2, p2, 0), 1);
  EXPECT_EQ(none.GetEntityCount(), 0);
  const float th[3] = {0.9f, 0.7f, 0.5f};  // descending, drawn as given
  CBase_SGT q;
  EXPECT_EQ(Draw_TuYaLi_QuXian1(&q, 0, 0, 3, th, p1, p2, p2, 1), 1);
  EXPECT_GT(CountColour(q, 1), 0);  // Ex in red
  EXPECT_GT(CountColour(q, 2), 0);  // Ey in yellow
  EXPECT_EQ(q.GetEnvDepth(), 0);
}

TEST(PressureFigures, ForcePolygonPlaces) {
  struct Case {
    int n;
    float dir3;
    int rc;
    std::vector<const char*> shown, hidden;
  };
  const float force[6] = {100, 150, 200, 30, 40, 50};
  const Case cases[] = {
      {2, 0, 0, {}, {"G=200.000"}},
      {3, 0, 1, {"G=200.000", "R=150.000", "Ea=100.0000"}, {"Rc="}},  // no Rc beyond the table
      {4, 3.1416f, 0, {"F=30.000"}, {"CL="}},
      {4, 3.0f, 0, {"CL=30.000"}, {"F="}},
      {5, 3.1416f, 1, {"F=30.000", "Rc=40.000"}, {"CL="}},
      {6, 3.1416f, 1, {"F=30.000", "Rc=40.000", "CL=50.000"}, {}},
      {6, 0, 2, {"Rc=30.000", "CL=50.000"}, {"F="}},  // the flag's value moves CL on
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.n * 10 + k.rc);
    const float angle[6] = {0.3f, 2.0f, -1.5707964f, k.dir3, 1.0f, 0.5f};
    CBase_SGT c;
    EXPECT_EQ(Draw_LiDuoBianXing(17000, 3000, 3000, k.n, force, angle, &c, k.rc), k.n >= 3 ? 1 : 0);
    for (const char* t : k.shown) EXPECT_TRUE(HasText(c, t)) << t;
    const auto texts = Texts(c);
    for (const char* t : k.hidden)
      for (const std::string& s : texts) EXPECT_EQ(s.rfind(t, 0), std::string::npos) << s;
    EXPECT_EQ(c.GetEnvDepth(), 0);
    EXPECT_FLOAT_EQ(c.m_fOrgX, 0);
  }
}

TEST(PressureFigures, WallFigureScaleAndLabels) {
  CDTQ_ZhongLi w;
  CBase_SGT c;
  c.m_fOrgX = 7, c.m_fScale = 2;
  // A 1.2 m wall is scaled as if 1.5 m high; a vertical pressure surface is labelled 0.00.
  ASSERT_EQ(Draw_PoLieMian(11000, 3000, 2000, &w, 1.2f, 0, 0, 0, 0.6f, 12.5f, 0.3f, 0.4f, &c), 1);
  EXPECT_FLOAT_EQ(c.m_fOrgX, 7);
  EXPECT_FLOAT_EQ(c.m_fScale, 2);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  EXPECT_TRUE(HasText(c, "0.00"));
  EXPECT_TRUE(HasText(c, "12.500"));
  EXPECT_TRUE(HasText(c, "34.38"));  // the rupture angle in degrees
  // Each plane's angle is told once, by its angle dimension.
  const std::vector<std::string> shown = Texts(c);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "34.38"), 1);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "0.00"), 1);
  EXPECT_TRUE(HasText(c, "0.400"));
  // The resultant's two heights are told in its colour.
  for (const char* t : {"0.400", "1.200"}) {
    ASSERT_TRUE(HasText(c, t)) << t;
    EXPECT_EQ(c.FindText(t)->m_nColor, 1) << t;
  }
  // The wall top starts at the page point; its base lies 1.2 / 1.5 of the figure size below.
  bool base = false;
  for (DxfLine* l : Lines(c)) base |= std::fabs(l->m_fY1 - (3000 - 2000 * 1.2f / 1.5f)) < 1;
  EXPECT_TRUE(base);

  CDTQ_HengZhong hz;
  CBase_SGT d;
  ASSERT_EQ(Draw_PoLieMian_XiaQiang(11000, 3000, 4000, &hz, 9.6f, 3.4f, 1.5f, 0.2f, -0.2f, 0.6f, 0.5f, 80, 0.3f, 2,
                                    &d, 1),
            1);
  EXPECT_EQ(d.GetEnvDepth(), 0);
  EXPECT_TRUE(HasText(d, "80.000"));
  EXPECT_GT(Count(d, DXF_LINE, 2), 0);  // the lower plane against the shifted slope
  for (const char* t : {"2.000", "9.600"}) {  // the lower wall's resultant height and its whole height
    ASSERT_TRUE(HasText(d, t)) << t;
    EXPECT_EQ(d.FindText(t)->m_nColor, 1) << t;
  }
}

// The lower plane of a balance-weight wall against its slope moved to the shelf end: the moved
// slope is the wall's own (its slope start on the back below the top included), drawn from the
// shelf end whether or not the upper plane reaches the slope.
TEST(PressureFigures, ShiftedLowerPlaneSlopeIsTheWallsOwn) {
  auto starts = [](const CBase_SGT& c, float x, float y) {
    int n = 0;
    for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
      if (e->m_nType != DXF_LINE || e->m_nColor != 4) continue;
      auto* l = static_cast<DxfLine*>(e);
      n += std::fabs(l->m_fX1 - x) < 1 && std::fabs(l->m_fY1 - y) < 1;
    }
    return n;
  };
  CDTQ_HengZhong hz;  // 9.6 m, upper wall 3.4 m at 1:0.2, shelf 1.5 m
  hz.m_bPoQiQiangBei = 1, hz.m_fPoQiShenDu = 1;  // the slope leaves the upper back 1 m down, 0.2 m in
  const int segments = hz.m_nPoXianNum;
  struct Case {
    float theta1;
    int shift, slopeLines;
  };
  // Drawn at scale 1 (size 9600 for 9.6 m): the shelf end is (2180, -3400). The upper plane at
  // 0.6 meets the second segment, so the moved slope keeps one; at -1.5 it misses, and the moved
  // slope keeps them all.
  for (const Case& k : {Case{0.6f, 0, segments}, Case{0.6f, 1, 2 * segments - 1}, Case{-1.5f, 1, 2 * segments}}) {
    SCOPED_TRACE(k.theta1 * 10 + k.shift);
    CBase_SGT d;
    ASSERT_EQ(Draw_PoLieMian_XiaQiang(0, 0, 9600, &hz, 9.6f, 3.4f, 1.5f, 0.2f, -0.2f, k.theta1, 0.5f, 80, 0.3f, 2, &d,
                                      k.shift),
              1);
    EXPECT_EQ(Count(d, DXF_LINE, 4), k.slopeLines);
    EXPECT_EQ(starts(d, 200, -1000), 1);  // the wall's own slope
    EXPECT_EQ(starts(d, 2380, -4400), k.shift);  // the moved one, 1 m down and 0.2 m in from the shelf end
  }
}

TEST(PressureFigures, InternalForcesSymmetricAxisAndUnchangedHeights) {
  const float z[3] = {0, -3, -6}, m[3] = {-80, 0, 20}, q[3] = {10, -5, 0};
  CBase_SGT a, b;
  EXPECT_EQ(Draw_NeiLi_QuXian(&a, 0, 0, 3, z, m, q, "M Q"), 1);
  EXPECT_FLOAT_EQ(z[2], -6);
  Draw_NeiLi_QuXian(&b, 0, 0, 3, z, m, q, "M Q");
  EXPECT_EQ(Texts(a), Texts(b));
  bool axis = false;
  for (const std::string& t : Texts(a)) axis |= t.find("96") != std::string::npos;
  EXPECT_TRUE(axis);  // the value axis runs from -96 to 96 around the larger magnitude 80
}

TEST(PressureFigures, RankineFigureScaleArrowAndAngle) {
  CDTQ_FuBi w;  // 8.5 m
  w.m_nPoXianNum = 1;
  w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 0;
  const float H = 5;
  CBase_SGT c;
  ASSERT_EQ(Draw_TuYaLi_LangKen(&w, &c, 0, 0, 123.4567f, 1.5f, 0, H, nullptr, 0, 0, nullptr), 1);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  EXPECT_TRUE(HasText(c, "123.457kN"));
  EXPECT_TRUE(HasText(c, "1.500m"));
  EXPECT_EQ(CountColour(c, 1), 0);  // a level surface: no angle
  EXPECT_EQ(c.m_nCurColor, 8);  // the pen keeps the plane's colour, set before the figure saved its state
  // Scale 1 for a 5 m figure: the top-back corner at the figure top, the 8.5 m body 8500 below it.
  EXPECT_NEAR(c.GetFRect().top, 5000 - 8500, 2);

  w.m_PoXian[0].m_fDy = 5;  // 1:2 surface
  CBase_SGT d;
  Draw_TuYaLi_LangKen(&w, &d, 0, 0, 50, 2, 2, H, nullptr, 0, 0, nullptr);
  EXPECT_TRUE(HasText(d, "26.57"));
  EXPECT_GT(CountColour(d, 1), 0);
}

// The x of the dashed pressure plane and the highest outline point of a Rankine figure.
float PlaneX(const CBase_SGT& c) {
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_LINE && e->m_nColor == 8) return static_cast<DxfLine*>(e)->m_fX1;
  return NAN;
}
float OutlineTop(const CBase_SGT& c) {
  float top = -1e30f;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_POLYLINE)
      for (const DxfVertex& v : static_cast<DxfPolyline*>(e)->m_aVertex) top = std::max(top, v.y);
  return top;
}

// Under the water-conservancy standard with loads on the slope segments the figure rises to
// the ground the engine found at the imaginary back, past the level first segment.
TEST(PressureFigures, RankineFigureRisesToTheGroundTheEngineFound) {
  CDTQ_ZhongLi w;  // 5 m
  w.m_fH = 5;
  w.m_nBiaoZhun = BZ_SHUILI, w.m_nTuYaLiFangFa = 1, w.m_nChaoZaiFangFa = 1;
  w.m_nPoXianNum = 2;
  w.m_PoXian[0].m_fDx = 3, w.m_PoXian[0].m_fDy = 0;
  w.m_PoXian[1].m_fDx = 10, w.m_PoXian[1].m_fDy = 1;
  w.m_PoXian[0].m_nTuZhuNum = w.m_PoXian[1].m_nTuZhuNum = 0;
  float x[40], y[40];
  w.GetQiangJiaoDian(x, y);
  CDTQ_JiSuan j;
  j.m_TuYaLi_LangKen.m_fJXQB_X = x[1] + 5;
  float Zy;
  j.m_TuYaLi_LangKen.Js_TuYaLi1(&w, 5, 0, Zy);
  ASSERT_NEAR(j.m_TuYaLi_LangKen.m_fJXQB_DH, 0.2, 1e-4);  // 2 m into the 1:10 segment

  CBase_SGT c;
  ASSERT_EQ(Draw_TuYaLi_LangKen(&w, &c, 0, 0, 80, 1, 5, 5, &j, 0, 0, nullptr), 1);
  const float k = 5000 / 5200.0f;
  EXPECT_NEAR(PlaneX(c), 5000 * k, 0.5);
  EXPECT_NEAR(OutlineTop(c), 5000 - 200 * k, 0.5);

  // Without the engine's walk the first segment's level ground gives no rise.
  CBase_SGT d;
  Draw_TuYaLi_LangKen(&w, &d, 0, 0, 80, 1, 5, 5, nullptr, 0, 0, nullptr);
  EXPECT_NEAR(PlaneX(d), 5000, 0.5);
  EXPECT_NEAR(OutlineTop(d), 5000, 0.5);
}

// A precast panel: the plane at its heel end, the height it stands above a grooved base, a
// level surface whatever the slope, and its columns on the figure.
TEST(PressureFigures, RankineFigureOfAPrecastPanel) {
  const struct {
    int base;
    float height;
  } cases[] = {{0, 6}, {2, 5.5f}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.base);
    CDTQ_XuanBi_ZP w;
    w.m_fH = 6, w.m_fB2 = 2, w.m_fHc = 0.5f, w.m_nGouZaoXingShi = t.base;
    w.m_nPoXianNum = 1;
    w.m_PoXian[0].m_fDx = 10, w.m_PoXian[0].m_fDy = 5;
    const TempDir dir;
    const std::string before = Saved(w, dir, "before.dat");
    CBase_SGT c;
    ASSERT_EQ(Draw_TuYaLi_LangKen(&w, &c, 0, 0, 60, 2, 99, 99, nullptr, 0, 0, nullptr), 1);
    const float k = 5000 / (1000 * t.height);
    EXPECT_NEAR(PlaneX(c), 2000 * k, 0.5);
    EXPECT_NEAR(OutlineTop(c), 5000, 0.5);
    EXPECT_EQ(CountColour(c, 1), 0);  // no angle
    EXPECT_EQ(Saved(w, dir, "after.dat"), before);
  }
}

TEST(PressureFigures, TwoSlopesSideBySideWrittenToAFile) {
  TempDir dir("murus");
  CDTQ_ZhongLi a, b;
  b.m_nPoXianNum = 1;
  const std::string path = dir.File("duibi.dxf");
  EXPECT_EQ(Show_PoXian_DuiBi(&a, &b, 0.2f, 6, 2, path.c_str()), 1);
  EXPECT_FALSE(ReadFile(path).empty());
  EXPECT_EQ(Show_PoXian_DuiBi(&a, &b, 0.2f, 6, 2, (dir.File("none") + "/x.dxf").c_str()), 0);
}

}  // namespace
