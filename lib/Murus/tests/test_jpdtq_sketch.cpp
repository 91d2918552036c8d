// The calculation sketch of every building-slope wall type: drawn from a copy
// of the model, audited clean, canvas state restored; water, surcharges, forces
// and structural planes drawn where the model asks for them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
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

TEST(BuildingSlopeSketch, EveryTypeDrawsAnAuditedSketchAndKeepsItsModel) {
  TempDir dir("jpsketch");
  std::string files;
  for (const TypeCase& t : kTypes) {
    SCOPED_TRACE(t.name);
    std::unique_ptr<CJPDTQ_Base> w = t.make();
    w->m_nHuanJing = 1;  // submerged: water marks on both sides
    w->m_fShuiWei_Nei = w->m_fQiangDingBiaoGao - 2, w->m_fShuiWei_Wai = w->m_fQiangDingBiaoGao - 4;
    const std::string before = Bytes(*w, dir, "before.dat");
    CBase_SGT c;
    c.SetCurColor(6);
    ASSERT_EQ(w->Draw_HoldfastQiang(w.get(), &c), 1);
    EXPECT_EQ(Bytes(*w, dir, "after.dat"), before);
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
