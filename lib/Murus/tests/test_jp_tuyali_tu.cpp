// Earth-pressure rows of the building-slope calculations: row placement and
// titles, the figure's scale and height, the resultant's angle, the
// balance-weight split, and the model left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq.h"
#include "murus/jpjs_zhongli.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

bool HasText(const DXF& d, const char* text, float* x = nullptr, float* y = nullptr) {
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) {
      if (x) *x = static_cast<DxfText*>(e)->m_fX;
      if (y) *y = static_cast<DxfText*>(e)->m_fY;
      return true;
    }
  return false;
}

std::string Bytes(CJPDTQ_Base& w, const TempDir& dir, const char* name) {
  std::string path = dir.File(name);
  w.SaveData(path.data());
  return ReadFile(path);
}

// The results a pressure case leaves in the calculation, as the rows read them.
void Fill(CJPDTQ_JiSuan_Base& r) {
  r.m_fEa = 120, r.m_fEx = 100, r.m_fEy = 30, r.m_fZy = 1.8f, r.m_fSita1 = 0.6f;
  r.m_fEa1 = 150, r.m_fZy1 = 2.1f;
  const float z[3] = {0, -2.5f, -5}, p1[3] = {0, 20, 50}, p2[3] = {0, 22, 48};
  r.m_nTYL = r.m_nTYL2 = 3;
  std::copy(z, z + 3, r.m_fTYL_Y), std::copy(p1, p1 + 3, r.m_fTYL_Shang), std::copy(p2, p2 + 3, r.m_fTYL_Xia);
  std::copy(z, z + 3, r.m_fTYL2_Y), std::copy(p1, p1 + 3, r.m_fTYL2_Shang), std::copy(p2, p2 + 3, r.m_fTYL2_Xia);
}

void Fill(CJPDTQ_JiSuan_HZ& r) {
  Fill(static_cast<CJPDTQ_JiSuan_Base&>(r));
  r.m_fEa_XiaQiang = 80, r.m_fEx_XiaQiang = 70, r.m_fEy_XiaQiang = 20, r.m_fZy_XiaQiang = 1.2f;
  r.m_TuYaLi_XiaQiang.m_fSita3 = 0.55f;
}

int Count(const DXF& d, const char* text) {
  int n = 0;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString(text)) ++n;
  return n;
}

TEST(BuildingSlopePressureRows, ARowSitsByItsCaseAndScalesTheWallToItsHeight) {
  TempDir dir("jptyl");
  CJPDTQ_ZhongLi w;
  w.m_fH = 5, w.m_fDiN2 = 0, w.m_bQiangZhiTaiJie = 0;
  // The figure reads the model's own outline, which makes its geometry consistent (no toe steps:
  // no step sizes); nothing else moves.
  CJPDTQ_ZhongLi consistent(w);
  consistent.Check_XieTiaoXing();
  const std::string before = Bytes(consistent, dir, "before.dat");
  CBase_SGT c;
  CJPDTQ_JiSuan_ZhongLi r;
  EXPECT_EQ(r.Draw_TuYaLi_Tu(&w, 2, "x"), 0);  // no canvas
  r.m_pSGT = &c;
  Fill(r);
  const std::vector<float> z(r.m_fTYL_Y, r.m_fTYL_Y + 3);
  ASSERT_EQ(r.Draw_TuYaLi_Tu(&w, 2, "扩展台阶以上的土压力"), 1);
  float x = 0, y = 0;
  ASSERT_TRUE(HasText(c, "扩展台阶以上的土压力", &x, &y));
  EXPECT_NEAR(x, 7600, 0.5f);
  EXPECT_NEAR(y, -20000 - 1200, 0.5f);
  EXPECT_TRUE(HasText(c, "5.000m"));  // the wall height at the heel, drawn 5000 high at scale 1
  EXPECT_TRUE(HasText(c, "120.000kN"));
  EXPECT_TRUE(HasText(c, "1.800m"));
  EXPECT_FLOAT_EQ(r.m_fDiYiPoLieJiao, r.m_fSita1);
  EXPECT_EQ(std::vector<float>(r.m_fTYL_Y, r.m_fTYL_Y + 3), z);
  EXPECT_EQ(c.GetEnvDepth(), 0);
  EXPECT_EQ(Bytes(w, dir, "after.dat"), before);

  // A horizontal resultant has no angle label; a rising one neither.
  for (float ey : {0.0f, -20.0f}) {
    CBase_SGT h;
    r.m_pSGT = &h;
    r.m_fEy = ey;
    r.Draw_TuYaLi_Tu(&w, 0, "t");
    EXPECT_FALSE(HasText(h, "16.70")) << ey;
  }
  CBase_SGT a;
  r.m_pSGT = &a;
  r.m_fEy = 30;
  r.Draw_TuYaLi_Tu(&w, 0, "t");
  EXPECT_TRUE(HasText(a, "16.70"));  // atan(30/100) in degrees

  // The figure asks the model itself for its outline, which leaves the heel and toe points in it.
  CJPDTQ_ZhongLi own;
  own.m_fH = 5, own.m_fDiN2 = 0, own.m_bQiangZhiTaiJie = 0;
  own.m_fZhongX = own.m_fZhongY = own.m_fZhiX = own.m_fZhiY = 99;
  CBase_SGT o;
  r.m_pSGT = &o;
  ASSERT_EQ(r.Draw_TuYaLi_Tu(&own, 0, "t"), 1);
  EXPECT_FLOAT_EQ(own.m_fZhongY, -5);
  EXPECT_FLOAT_EQ(own.m_fZhiY, -5);
}

TEST(BuildingSlopePressureRows, TheBalanceWeightRowSplitsOnlyForCoulombTypeMethods) {
  CJPDTQ_HengZhong w;
  CJPDTQ_JiSuan_HZ r;
  Fill(r);
  CBase_SGT split;
  r.m_pSGT = &split;
  ASSERT_EQ(r.Draw_TuYaLi_Tu(&w, 1, "ignored"), 1);
  EXPECT_TRUE(HasText(split, "上墙土压力"));
  float x = 0;
  ASSERT_TRUE(HasText(split, "下墙土压力", &x));
  EXPECT_NEAR(x, 23800, 0.5f);
  EXPECT_FALSE(HasText(split, "ignored"));
  EXPECT_TRUE(HasText(split, "80.000kN"));

  w.m_nTuYaLiMethod = JP_LANGKEN;
  CBase_SGT whole;
  r.m_pSGT = &whole;
  ASSERT_EQ(r.Draw_TuYaLi_Tu(&w, 1, "ignored"), 1);
  EXPECT_TRUE(HasText(whole, "全墙土压力"));
  EXPECT_FALSE(HasText(whole, "下墙土压力"));
  EXPECT_TRUE(HasText(whole, "150.000kN"));  // the whole-wall value
  // The two-step method draws the whole wall for this type.
  w.m_nTuYaLiMethod = JP_ERJIE;
  CBase_SGT twoStep;
  r.m_pSGT = &twoStep;
  r.Draw_TuYaLi_Tu(&w, 0, "");
  EXPECT_TRUE(HasText(twoStep, "全墙土压力"));
}

// The height of the resultant is dimensioned with the figure's own settings: its text 0.6 of
// the figure's reference length (300), its end lines reaching the whole length past the
// dimension line and half of it towards the text.
TEST(BuildingSlopePressureRows, TheResultantsHeightDimensionTakesEveryOneOfTheFiguresSettings) {
  CJPDTQ_ZhongLi w;
  w.m_fH = 5, w.m_fDiN2 = 0, w.m_bQiangZhiTaiJie = 0;
  CBase_SGT c;
  CJPDTQ_JiSuan_ZhongLi r;
  r.m_pSGT = &c;
  Fill(r);
  ASSERT_EQ(r.Draw_TuYaLi_Tu(&w, 0, "t"), 1);
  float tx = 0, ty = 0, height = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT && static_cast<DxfText*>(e)->m_strText == CString("1.800m")) {
      auto* t = static_cast<DxfText*>(e);
      tx = t->m_fX, ty = t->m_fY, height = t->m_fHeight;
    }
  EXPECT_FLOAT_EQ(height, 180);
  // The end lines: horizontal, 450 long, one at each end of the vertical dimension line
  // (the text stands beside it, past the end lines' short side).
  int ends = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_LINE) continue;
    auto* l = static_cast<DxfLine*>(e);
    if (std::fabs(l->m_fY1 - l->m_fY2) > 0.01f || std::fabs(std::fabs(l->m_fX1 - l->m_fX2) - 450) > 0.5f) continue;
    if (std::fabs(std::max(l->m_fX1, l->m_fX2) - tx) < 200 && std::fabs(l->m_fY1 - ty) < 1800) ++ends;
  }
  EXPECT_EQ(ends, 2);
}

// A calculation draws its cases' rows one after another. A case whose pressure acts on a second
// plane has no first plane of its own to draw: the plane an earlier case of the same calculation
// found (0.6 rad, "34.38") must not reappear in its row, in the gravity row nor in either half of
// the balance-weight row.
// A row on a second plane draws the first plane its own pressure solution found with it (28.65
// degrees here), never the one an earlier case left (34.38); a solution that gives no first plane
// (the formulas) draws none.
TEST(BuildingSlopePressureRows, ARowOnASecondPlaneDrawsItsOwnFirstPlane) {
  CJPDTQ_ZhongLi gravity;
  gravity.m_fH = 5, gravity.m_fDiN2 = 0, gravity.m_bQiangZhiTaiJie = 0;
  CJPDTQ_HengZhong balance;
  CJPDTQ_JiSuan_ZhongLi g;
  CJPDTQ_JiSuan_HZ hz;
  Fill(g), Fill(hz);
  struct Case {
    const char* name;
    CJPDTQ_JiSuan_Base* calc;
    CJPDTQ_Base* wall;
    int firstPlanes;  // labels of the first plane in a row: the balance weight's lower figure repeats it
  } cases[] = {{"gravity", &g, &gravity, 1}, {"balance weight", &hz, &balance, 2}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CBase_SGT first;
    k.calc->m_pSGT = &first;
    k.calc->m_bDiErPoLieMian = 0;
    ASSERT_EQ(k.calc->Draw_TuYaLi_Tu(k.wall, 0, "t"), 1);
    EXPECT_EQ(Count(first, "34.38"), k.firstPlanes);
    EXPECT_FLOAT_EQ(k.calc->m_fDiYiPoLieJiao, 0.6f);

    // As the search leaves a second plane: its angle and the first plane with it.
    CBase_SGT second;
    k.calc->m_pSGT = &second;
    k.calc->m_bDiErPoLieMian = 1, k.calc->m_fAlfa2_PoLie = 0.1f, k.calc->m_fDiYiPoLieJiao = 0.5f;
    ASSERT_EQ(k.calc->Draw_TuYaLi_Tu(k.wall, 1, "t"), 1);
    EXPECT_EQ(Count(second, "5.73"), 1);  // the second plane is drawn...
    EXPECT_EQ(Count(second, "28.65"), k.firstPlanes);  // ...with its own first plane
    EXPECT_EQ(Count(second, "34.38"), 0);
    EXPECT_FLOAT_EQ(k.calc->m_fDiYiPoLieJiao, 0.5f);

    // As the formulas leave one: a second plane alone.
    CBase_SGT formula;
    k.calc->m_pSGT = &formula;
    k.calc->m_fDiYiPoLieJiao = 0;
    ASSERT_EQ(k.calc->Draw_TuYaLi_Tu(k.wall, 1, "t"), 1);
    EXPECT_EQ(Count(formula, "5.73"), 1);
    EXPECT_EQ(Count(formula, "28.65") + Count(formula, "34.38"), 0);
  }
}

}  // namespace
