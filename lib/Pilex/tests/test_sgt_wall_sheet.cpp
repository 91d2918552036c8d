// The retaining-wall construction sheet: section area, base-slab bars and
// their quantity table, the notes, and the sheet as a DXF file.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

struct Wall {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  CZM_SGT_Qiang q;
  explicit Wall(int foundation) {
    CZM_Qiang& w = model->m_Qiang;
    // A plain trapezoid: H 4, top 0.5, front 1:0.05, back 1:0.25 leaning out; no steps, key or base slope.
    w.m_fH = 4, w.m_fDingKuan = 0.5f, w.m_fMianPo = 0.05f, w.m_fBeiPo = 0.25f, w.m_fJiDiQingXie = 0;
    w.m_nTaiJie = 0, w.m_nTuQi = 0, w.m_fB3 = 0, w.m_fH3 = 0;
    w.m_nJiChu = foundation;
    w.m_fBanTiaoChu = 0.5f, w.m_fBanGenGao = 0.6f, w.m_fBanDuanGao = 0.4f, w.m_fSunKuan = 0.3f, w.m_fSunGao = 0.2f;
    w.m_fDuanChang = 10;
    q.m_pData = model.get();
    q.m_nHengJinZhiJing = 20, q.m_nHengJinJianJu = 100, q.m_nZongJinZhiJing = 8, q.m_nZongJinJianJu = 250;
  }
};

std::vector<std::string> Texts(CPenSGT& pen) {
  std::vector<std::string> v;
  for (DxfText* t = pen.FindText(); t; t = pen.FindText(nullptr, t)) v.push_back(t->m_strText.GetString());
  return v;
}

bool Has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(SgtWallSheet, SectionAreaAndSlabQuantities) {
  Wall w(1);
  CPenSGT pen;
  pen.SetCurBiLi(100);
  ASSERT_EQ(w.q.DrawSGT(&pen, 0, 0), 1);
  EXPECT_NEAR(w.q.m_fQiangMianJi, 4.4, 1e-4);  // (2·0.5 + 0.3·4)·4/2
  // Slab 0.5 + base width: the wall's base is 0.5 + 0.2 + 1.0 = 1.7 m wide.
  const float width = 0.5f + 1.7f;
  EXPECT_NEAR(w.q.m_fHengJinChang, width * 1000 - 100, 0.5);
  EXPECT_NEAR(w.q.m_fZongJinChang, 9900, 0.5);
  const float n1 = 9900 / 100 * (200 + width * 1000 - 100) / 1000.0f * (400 * 0.7853982f * 0.00786f);  // 99 bars of Ø20
  const float n2 = static_cast<int>((width * 1000 - 100) / 250) * 9.980f * (64 * 0.7853982f * 0.00786f);
  EXPECT_NEAR(w.q.m_fGangJinZhong, n1 + n2, 0.05);
  const std::vector<std::string> t = Texts(pen);
  EXPECT_TRUE(Has(t, "挡土墙断面图"));
  EXPECT_TRUE(Has(t, "底板断面配筋图"));
  EXPECT_TRUE(Has(t, "钢筋混凝土底板工程量表"));
  EXPECT_TRUE(Has(t, " 99"));
  EXPECT_TRUE(Has(t, "2.47"));  // Ø20 per metre
  // The slab's bars, call-outs and title are drawn once, in the slab's own view;
  // the section shows the slab by its outline alone.
  EXPECT_EQ(std::count(t.begin(), t.end(), "底板断面配筋图"), 1);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& s) { return s.rfind("N1:", 0) == 0; }), 1);
  CPenSGT section;
  ASSERT_EQ(w.q.Draw_DuanMian(&section, 0, 0), 1);
  for (const std::string& s : Texts(section)) EXPECT_TRUE(s.rfind("N1:", 0) && s.rfind("N2:", 0)) << s;
  EXPECT_FALSE(Has(Texts(section), "底板断面配筋图"));
  const float first = w.q.m_fGangJinZhong;
  CPenSGT again;
  w.q.DrawSGT(&again, 0, 0);
  EXPECT_FLOAT_EQ(w.q.m_fGangJinZhong, first);
  EXPECT_EQ(pen.Pop_ENV(), 0);

  suite_test::TempDir dir("sgt_wall");
  const std::string path = dir.File("wall.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }
}

TEST(SgtWallSheet, TableOfTheWorkedSlab) {
  // Slab 3.0 m wide, covers 50, N1 Ø20@100, N2 Ø8@250, segment 10 m.
  Wall w(1);
  w.q.m_fHengJinChang = 2900, w.q.m_fZongJinChang = 9900, w.q.m_fDiBanMianJi = 1.811f, w.q.m_fFenDuan = 10;
  CPenSGT pen;
  ASSERT_EQ(w.q.Draw_GongChengLiang(&pen, 0, 0), 1);
  const std::vector<std::string> t = Texts(pen);
  EXPECT_TRUE(Has(t, " 3100"));
  EXPECT_TRUE(Has(t, " 9980"));
  EXPECT_TRUE(Has(t, " 11"));
  EXPECT_TRUE(Has(t, "757.8"));
  EXPECT_TRUE(Has(t, "43.4"));
  EXPECT_TRUE(Has(t, "   钢筋合计: 801.20kg     C20混凝土: 18.11m^3")) << w.q.m_fGangJinZhong;
}

TEST(SgtWallSheet, NaturalGroundUnknownFoundationAndZeroSpacing) {
  Wall w(0);
  CPenSGT pen;
  ASSERT_EQ(w.q.DrawSGT(&pen, 0, 0), 1);
  std::vector<std::string> t = Texts(pen);
  EXPECT_FALSE(Has(t, "钢筋混凝土底板工程量表"));
  EXPECT_TRUE(Has(t, "5.挡土墙身横截面积为4.4m^2,挡土墙分段长度为10.0m,砌体方量为44.0m^3."));

  Wall odd(2);
  CPenSGT empty;
  EXPECT_EQ(odd.q.DrawSGT(&empty, 0, 0), 0);
  EXPECT_EQ(empty.GetEntityCount(), 0);

  Wall zero(1);
  zero.q.m_nZongJinJianJu = 0;
  ClearMessageLog();
  CPenSGT none;
  EXPECT_EQ(zero.q.DrawSGT(&none, 0, 0), 0);
  EXPECT_EQ(none.GetEntityCount(), 0);
  EXPECT_EQ(MessageLog().size(), 1u);
}

TEST(SgtWallSheet, SlabSpansTheBaseNotTheLeaningBack) {
  // The back leans over the heel (1:-0.25): the top is 1.5 m wide but the base
  // runs from the toe at -0.2 to the heel at 0.5, 0.7 m; with the 0.5 m
  // overhang the slab is 1.2 m wide.
  Wall w(1);
  w.model->m_Qiang.m_fDingKuan = 1.5f, w.model->m_Qiang.m_fBeiPo = -0.25f;
  CPenSGT pen;
  ASSERT_EQ(w.q.DrawSGT(&pen, 0, 0), 1);
  EXPECT_NEAR(w.q.m_fHengJinChang, 1200 - 100, 0.5);
  EXPECT_NEAR(w.q.m_fDiBanMianJi, 1.2f * 0.6f - 0.5f * 0.2f / 2 + 0.2f * (0.05f * 0.2f + 0.6f) / 2, 1e-4);
  EXPECT_TRUE(Has(Texts(pen), "700"));  // the base width
}

TEST(SgtWallSheet, SectionDimensionsStepsAndKey) {
  // Two toe steps (0.3 x 0.5, 0.2 x 0.4), a heel step 0.4 x 0.6 and a key 0.3
  // from the toe, 0.4 wide and 0.5 deep on natural ground.
  Wall w(0);
  CZM_Qiang& q = w.model->m_Qiang;
  q.m_nTaiJie = 1, q.m_fB1 = 0.3f, q.m_fH1 = 0.5f, q.m_fB2 = 0.2f, q.m_fH2 = 0.4f;
  q.m_nTaiJiePoTong = 0, q.m_fTaiJiePo = 0.1f;
  q.m_fB3 = 0.4f, q.m_fH3 = 0.6f;
  q.m_nTuQi = 1, q.m_fBT1 = 0.3f, q.m_fBT = 0.4f, q.m_fHT = 0.5f;
  CPenSGT pen;
  ASSERT_EQ(w.q.Draw_DuanMian(&pen, 0, 0), 1);
  const std::vector<std::string> t = Texts(pen);
  for (const char* v : {"300", "500", "200", "400", "600"}) EXPECT_TRUE(Has(t, v)) << v;
  EXPECT_TRUE(Has(t, "1:0.10"));  // the risers' own batter
  // On a base inclined 0.2 the back meets the base 0.2 · Bw lower than the toe,
  // Bw = 1.7 / (1 - 0.2 · 0.25) = 1.789: the back is 4358 high.
  Wall inclined(0);
  inclined.model->m_Qiang.m_fJiDiQingXie = 0.2f;
  CPenSGT slope;
  ASSERT_EQ(inclined.q.Draw_DuanMian(&slope, 0, 0), 1);
  EXPECT_TRUE(Has(Texts(slope), "4358"));
  // Without a key or steps none of those sizes is dimensioned.
  Wall plain(0);
  CPenSGT bare;
  ASSERT_EQ(plain.q.Draw_DuanMian(&bare, 0, 0), 1);
  const std::vector<std::string> b = Texts(bare);
  for (const char* v : {"300", "600", "1:0.10"}) EXPECT_FALSE(Has(b, v)) << v;
  // A key the model keeps with no depth is still drawn by its three lines, the
  // bottom one on the base: the key's flag decides, not its size.
  Wall flat(0);
  flat.model->m_Qiang.m_nTuQi = 1, flat.model->m_Qiang.m_fBT1 = 0.3f, flat.model->m_Qiang.m_fBT = 0.4f;
  flat.model->m_Qiang.m_fHT = 0;
  CPenSGT keyed;
  ASSERT_EQ(flat.q.Draw_DuanMian(&keyed, 0, 0), 1);
  EXPECT_EQ(keyed.GetEntityCount() - bare.GetEntityCount(), 3);
}

}  // namespace
