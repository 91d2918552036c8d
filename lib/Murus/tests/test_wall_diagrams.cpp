// The earth-pressure diagram of each wall type's calculation, drawn by its own routine onto the
// calculation's canvas: nothing without a canvas, the row and its title with one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "mfc/encoding.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_maogan.h"
#include "murus/jisuan_xieheban.h"
#include "murus/walls.h"
#include "wall_test_util.h"

TEST(WallDiagrams, EachTypeDrawsItsRowOnTheCalculationsCanvasOnly) {
  wall_test::WorkFolder work;
  struct Case {
    const char* what;
    // Calculates the type's default wall, then draws its row `row` with the title; the
    // calculation whose canvas it uses.
    std::function<int(CDTQ_JiSuan*& j)> calculate;
    std::function<int(int row, const char* title)> draw;
  };
  CDTQ_JiSuan_BanZhongLi bz;
  CDTQ_JiSuan_FuBi fb;
  CDTQ_JiSuan_HengZhong hz;
  CDTQ_JiSuan_JiaJinTu jj;
  CDTQ_JiSuan_MaoDingBan md;
  CDTQ_JiSuan_MaoGan mg;
  CDTQ_JiSuan_XieHeBan xh;
  CDTQ_BanZhongLi wbz;
  CDTQ_FuBi wfb;
  CDTQ_HengZhong whz;
  CDTQ_JiaJinTu wjj, wjj2;
  CDTQ_MaoDingBan wmd;
  CDTQ_MaoGan wmg;
  CDTQ_XieHeBan wxh;
  auto calc = [](auto& j, auto& w) {
    return [&j, &w](CDTQ_JiSuan*& c) {
      c = &j;
      return wall_test::Calculate(j, w);
    };
  };
  const Case cases[] = {
      {"semi-gravity", calc(bz, wbz), [&](int r, const char* t) { return bz.Draw_TuYaLi_Tu(&wbz, r, t); }},
      {"counterfort", calc(fb, wfb), [&](int r, const char* t) { return fb.Draw_TuYaLi_Tu(&wfb, r, t); }},
      {"balance-weight", calc(hz, whz), [&](int r, const char* t) { return hz.Draw_TuYaLi_Tu(&whz, r, t); }},
      {"reinforced earth", calc(jj, wjj), [&](int r, const char* t) { return jj.Draw_TuYaLi_Tu(&wjj, r, t, &wjj2); }},
      {"anchor plate", calc(md, wmd), [&](int r, const char* t) { return md.Draw_TuYaLi_Tu(&wmd, r, t); }},
      {"anchored", calc(mg, wmg), [&](int r, const char* t) { return mg.Draw_TuYaLi_Tu(&wmg, r, t); }},
      {"relief shelf", calc(xh, wxh), [&](int r, const char* t) { return xh.Draw_TuYaLi_Tu(&wxh, r, t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDTQ_JiSuan* j = nullptr;
    ASSERT_EQ(c.calculate(j), 1);
    ASSERT_NE(j, nullptr);
    // The run has closed its drawings: the calculation holds no canvas.
    ASSERT_EQ(j->m_pSGT, nullptr);
    EXPECT_EQ(c.draw(0, "甲行土压力"), 0);
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    j->m_pSGT = &canvas;
    EXPECT_EQ(c.draw(0, "甲行土压力"), 1);
    const int first = canvas.GetEntityCount();
    EXPECT_GT(first, 1);
    EXPECT_EQ(c.draw(1, "乙行土压力"), 1);
    EXPECT_GT(canvas.GetEntityCount(), first);
    j->m_pSGT = nullptr;
    const std::string path = work.File("rows.dxf");
    ASSERT_TRUE(canvas.Write_MemDxf_To_File(path.c_str()));
    const std::string dxf = enc::GbkToUtf8(wall_test::ReadBytes(path));
    EXPECT_NE(dxf.find("甲行土压力"), std::string::npos);
    EXPECT_NE(dxf.find("乙行土压力"), std::string::npos);
  }
}

// The Rankine figure names the thrust the wall's checks take: the calculation's resultant and
// the height of its point of action, not the engine's own height over its wall.
TEST(WallDiagrams, RankineFigureLabelsTheCalculationsResultant) {
  wall_test::WorkFolder work;
  CDTQ_JiSuan_BanZhongLi j;
  CDTQ_BanZhongLi w;
  w.m_nTuYaLiFangFa = 1;
  ASSERT_EQ(wall_test::Calculate(j, w), 1);
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  j.m_pSGT = &canvas;
  ASSERT_EQ(j.Draw_TuYaLi_Tu(&w, 0, "全墙的土压力"), 1);
  j.m_pSGT = nullptr;
  const std::string path = work.File("rankine.dxf");
  ASSERT_TRUE(canvas.Write_MemDxf_To_File(path.c_str()));
  const std::string dxf = wall_test::ReadBytes(path);
  char zy[32], engine[32], ea[32];
  std::snprintf(zy, sizeof zy, "%.3fm", j.m_fZy);
  std::snprintf(engine, sizeof engine, "%.3fm", j.m_TuYaLi_LangKen.m_fZy);
  std::snprintf(ea, sizeof ea, "%.3fkN", j.m_fEa);
  ASSERT_STRNE(zy, engine);  // the fixture tells the two apart
  EXPECT_NE(dxf.find(zy), std::string::npos) << zy;
  EXPECT_EQ(dxf.find(engine), std::string::npos) << engine;
  EXPECT_NE(dxf.find(ea), std::string::npos) << ea;
}

// A combination that leaves the earth pressure out still draws the reinforced body's pressure,
// but labels the thrust it takes: none.
TEST(WallDiagrams, RankineFigureOfACombinationWithoutEarthPressureLabelsNoThrust) {
  wall_test::WorkFolder work;
  CDTQ_JiaJinTu w, second;
  w.m_nTuYaLiFangFa = 1, w.m_nBiaoZhun = BZ_GONGLU, w.m_nZuHeNum = 1;
  CDTQ_HeZaiZuHe& z = w.m_ZuHe[0];
  for (int i = 0; i < 9; ++i) z.m_fFenXiang[i] = 1, z.m_bCanYu[i] = 1;
  z.m_fZuHeXiShu = 1, z.m_bCanYu[4] = 0;
  CDTQ_JiSuan_JiaJinTu j;
  ASSERT_EQ(wall_test::Calculate(j, w), 1);
  ASSERT_GT(j.m_TuYaLi_LangKen.m_fEa, 1.0f);  // the engine found a pressure the case leaves out
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  j.m_pSGT = &canvas;
  ASSERT_EQ(j.Draw_TuYaLi_Tu(&w, 0, "加筋体墙体后的土压力", &second), 1);
  j.m_pSGT = nullptr;
  const std::string path = work.File("fill.dxf");
  ASSERT_TRUE(canvas.Write_MemDxf_To_File(path.c_str()));
  const std::string dxf = wall_test::ReadBytes(path);
  char engine[32], height[32];
  std::snprintf(engine, sizeof engine, "%.3fkN", j.m_TuYaLi_LangKen.m_fEa);
  std::snprintf(height, sizeof height, "%.3fm", j.m_TuYaLi_LangKen.m_fZy);
  EXPECT_EQ(dxf.find(engine), std::string::npos) << engine;
  EXPECT_EQ(dxf.find(height), std::string::npos) << height;
  EXPECT_NE(dxf.find("0.000kN"), std::string::npos);
}
