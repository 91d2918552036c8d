// The anchored building-slope walls: the anchor design, the staged cases, the
// file block, the checks and the anchorage force across a slip surface.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/slipcal.h"
#include "suite/test_support.h"

namespace {

constexpr float kPi = 3.1415927f;

class AnchorRows : public ::testing::Test {
 protected:
  void SetUp() override {
    m_edition = G_guifan;
    G_guifan = 2010;
    m_design.SetData(2, m_rows, &m_cs);
  }
  void TearDown() override { G_guifan = m_edition; }
  int m_edition = 0;
  CJP_MaoGanCS m_cs;
  CJP_MaoGanItem m_rows[2];
  CJP_MaoGanSheJi m_design;
};

TEST_F(AnchorRows, AreasBarsAndStrands) {
  m_rows[0].m_fNd = 0;
  ASSERT_EQ(m_design.SheJi(1), 1);
  EXPECT_FLOAT_EQ(m_rows[0].m_fAsReq, 0);
  EXPECT_EQ(m_rows[0].m_GangJin.GetNumber(), 1);
  EXPECT_FLOAT_EQ(m_rows[0].m_GangJin.GetDiameter(), 16);
  EXPECT_FLOAT_EQ(m_rows[0].m_fMaoGuL, 5.0f);
  // The safety-factor form reads its working factors back as 1.
  EXPECT_FLOAT_EQ(m_cs.m_fXi2, 1.0f);
  EXPECT_FLOAT_EQ(m_cs.m_fGamaQ, 1.0f);

  m_cs.m_nGangJinDengJi = 1;
  m_rows[1].m_fAsReq = 400;
  m_design.Cal_XuanJin();
  EXPECT_GE(m_rows[1].m_GangJin.GetNumber(), 2);
  EXPECT_LE(m_rows[1].m_GangJin.GetDiameter(), 22);

  m_rows[1].m_nType = 1;
  m_rows[1].m_fAsReq = 300;
  m_design.Cal_XuanJin();
  EXPECT_EQ(m_rows[1].m_GangJin.GetNumber(), 2);
  EXPECT_FLOAT_EQ(m_rows[1].m_GangJin.GetDiameter(), 17.8f);
  m_rows[1].m_nType = 3;
  EXPECT_EQ(m_design.Cal_XuanJin(), 0);
}

TEST_F(AnchorRows, StrandsCarryTheAreaInEveryEdition) {
  CJP_MaoGanItem& a = m_rows[0];
  a.m_nType = 1;
  for (int edition : {2010, 2002})
    for (int kind : {0, 1})
      for (float need : {40.0f, 300.0f, 749.0f, 3046.0f}) {
        G_guifan = edition;
        m_cs.m_nMaoSuoType = kind;
        a.m_fAsReq = need;
        ASSERT_EQ(m_design.Cal_XuanJin(), 1);
        const float provided = a.m_GangJin.GetNumber() * CJP_MaoGanItem::Get_GJX_As(kind, a.m_GangJin.GetDiameter());
        EXPECT_GE(provided, need) << edition << " kind " << kind << " " << a.m_GangJin.GetNumber() << " x "
                                  << a.m_GangJin.GetDiameter();
      }
}

TEST_F(AnchorRows, StrandsAreTakenFromTheDesignList) {
  struct Case {
    int edition, kind;
    float need;
    int count;
    float diameter;
  };
  // The edition's table gives a diameter that the design list then rounds up: a 6.2 or 8.74 mm
  // "1 × 3" strand becomes 8.6 or 10.8 mm, an 11.1 or 15.7 mm "1 × 7" strand 12.7 or 17.8 mm.
  const Case cases[] = {
      {2010, 0, 300, 2, 17.8f}, {2010, 1, 90, 2, 10.8f},  {2002, 1, 15, 1, 8.6f},   {2002, 1, 38, 1, 10.8f},
      {2002, 0, 60, 1, 12.7f},  {2002, 0, 145, 1, 17.8f}, {2002, 0, 200, 2, 15.2f}, {2002, 0, 1000, 6, 17.8f},
  };
  CJP_MaoGanItem& a = m_rows[0];
  a.m_nType = 1;
  for (const Case& c : cases) {
    G_guifan = c.edition;
    m_cs.m_nMaoSuoType = c.kind;
    a.m_fAsReq = c.need;
    a.m_GangJin = CJP_GangJin_T();
    ASSERT_EQ(m_design.Cal_XuanJin(), 1);
    EXPECT_EQ(a.m_GangJin.GetNumber(), c.count) << c.edition << " kind " << c.kind << " need " << c.need;
    EXPECT_FLOAT_EQ(a.m_GangJin.GetDiameter(), c.diameter) << c.edition << " kind " << c.kind << " need " << c.need;
  }
}

TEST_F(AnchorRows, RowsThatCannotBeAnchoredAreReported) {
  // An upward row stops the bonded-length step: the design says so instead of passing.
  m_rows[1].m_fJiaoDu = -5;
  ClearMessageLog();
  EXPECT_EQ(m_design.Cal_MaoGuL(), 0);
  ASSERT_FALSE(MessageLog().empty());
  EXPECT_NE(std::string(MessageLog().back().text.GetString()).find("第2道"), std::string::npos);

  // Ground without bond strength gives no length at all, not a short one.
  m_rows[1].m_fJiaoDu = 15;
  for (int k = 0; k < CJP_MaoGanTuCeng::kMax; ++k) m_design.m_TuCeng_Up.m_fFrbk[k] = m_design.m_TuCeng_Down.m_fFrbk[k] = 0;
  m_rows[0].m_fNd = m_rows[1].m_fNd = 200;
  m_rows[0].m_fMaoGuL_JS = m_rows[1].m_fMaoGuL_JS = 7.5f;
  ClearMessageLog();
  EXPECT_EQ(m_design.Cal_MaoGuL(), 0);
  EXPECT_FLOAT_EQ(m_rows[0].m_fMaoGuL_JS, 7.5f);
  EXPECT_EQ(MessageLog().size(), 2u);
}

TEST_F(AnchorRows, AHorizontalAnchorBondsAlongItsLengthToTheLayerBoundary) {
  // Column 10 m above the embedment point, 1 m deep; the boundary rises at 20° from (1, -10).
  // A level row 4 m down, 5 m free: bonded from x = 5 to the boundary at x = 1 + 6 / tan 20° = 17.485,
  // 12.485 m in the upper ground (frbk 120, D 0.4 m, K 2: 941.3 kN), then the lower ground.
  m_cs.Set_XiShu();
  m_cs.m_fMaoGuLMin = 0;
  CJP_MaoGanItem& a = m_rows[0];
  a.m_fJiaoDu = 0, a.m_fBiaoGao = 6, a.m_fZiYouL = 5, a.m_nZhiJing = 400;
  a.m_GangJin = CJP_GangJin_T(1, 36, 2);
  for (float force : {300.0f, 1000.0f}) {
    a.m_fNd = force;
    ASSERT_EQ(m_design.Cal_MaoGuL(), 1);
    // 300 kN: 300 · 2 / (π · 0.4 · 120) = 3.98 m; 1000 kN: 12.485 + 58.7 · 2 / (π · 0.4 · 120) = 13.26 m.
    EXPECT_FLOAT_EQ(a.m_fMaoGuL_JS, force < 500 ? 4.0f : 13.5f) << force;
  }
}

TEST_F(AnchorRows, FreeLengthRuptureAngleAndStiffness) {
  // A free length of 4.1 m with w / cos α = 0.6 m is kept as 5.0 m.
  m_cs.m_fChaoGuoL = 4.1f;
  m_cs.m_fZiYouLMin = 0;
  m_rows[0].m_fJiaoDu = 0;
  m_rows[0].m_fBiaoGao = -m_design.m_fT;  // no length beyond the rupture plane's own
  EXPECT_FLOAT_EQ(m_design.Get_ZiYouL(0, 40, 0.6f), 5.0f);

  // The rupture angle stays below 90° − ψ.
  m_design.m_fQingJiao = 30 * kPi / 180;
  m_design.m_TuCeng_Up.m_fFai[0] = m_design.m_TuCeng_Up.m_fFai[1] = 89;
  m_rows[0].m_fJiaoDu = 35;
  m_rows[1].m_fJiaoDu = 35;
  ASSERT_EQ(m_design.SheJi(0), 1);
  EXPECT_LE(m_cs.m_fPoLieJiao, 60.0f + 1e-4f);

  // Stiffness of one 36 mm bar, 11 m free and 5 m bonded, on a rock slope: 10 A E c² / (Lf·1000).
  CJP_MaoGanItem& a = m_rows[1];
  a.m_fJiaoDu = 10;
  a.m_GangJin = CJP_GangJin_T(1, 36, 2);
  a.m_fZiYouL = 11;
  a.m_fMaoGuL = 5;
  m_design.m_fQingJiao = 0;
  m_cs.m_bYanZhi = 1;
  m_design.Cal_Kt();
  const float A = kPi * 18 * 18, c = std::cos(10 * kPi / 180);
  EXPECT_NEAR(a.m_fKt, 10 * A * 20 * c * c / (11 * 1000), 1e-3);
}

TEST(AnchoredWall, StagesKeyHeightsAndChecks) {
  CJPDTQ_PaiZhuang w;
  EXPECT_EQ(w.m_nType, 14);
  EXPECT_EQ(w.m_LiZhu.m_nShape, 0);
  w.m_nMaoGanNum = 2;
  w.m_MaoGan[0].m_fJianJu = 2.0f;
  w.m_MaoGan[1].m_fJianJu = 3.0f;
  w.m_MaoGan[0].m_fChaoWa = w.m_MaoGan[1].m_fChaoWa = 0.5f;
  w.m_bKaoLvGongKuang = 1;
  w.Form_GongKuang();
  ASSERT_EQ(w.m_nGongKuangNum, 5);
  const float depths[5] = {2.5f, 2.5f, 5.5f, 5.5f, 8.0f};
  const int kinds[5] = {0, 1, 0, 1, 0}, rows[5] = {0, 0, 1, 1, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(w.m_GongKuang[k].m_fDepth, depths[k]) << k;
    EXPECT_EQ(w.m_GongKuang[k].m_nType, kinds[k]) << k;
    EXPECT_EQ(w.m_GongKuang[k].m_nMaoGanNo, rows[k]) << k;
  }
  // The most rows the wall holds are each staged, and the final excavation after them.
  CJPDTQ_PaiZhuang many = w;
  many.m_nMaoGanNum = CJPDTQ_MaoGan_Base::kMaxMaoGan;
  for (int r = 0; r < many.m_nMaoGanNum; ++r) many.m_MaoGan[r].m_fJianJu = 0.4f, many.m_MaoGan[r].m_fChaoWa = 0;
  many.Form_GongKuang();
  ASSERT_EQ(many.m_nGongKuangNum, 2 * CJPDTQ_MaoGan_Base::kMaxMaoGan + 1);
  EXPECT_EQ(many.m_GongKuang[2 * 19 + 1].m_nType, 1);
  EXPECT_EQ(many.m_GongKuang[2 * 19 + 1].m_nMaoGanNo, 19);
  EXPECT_FLOAT_EQ(many.m_GongKuang[2 * 19 + 1].m_fDepth, 8.0f);
  EXPECT_EQ(many.m_GongKuang[40].m_nType, 0);
  CJPDTQ_PaiZhuang fill = w;
  fill.m_nBianPoChengYin = 1;
  fill.Form_GongKuang();
  EXPECT_EQ(fill.m_nGongKuangNum, 1);

  EXPECT_FLOAT_EQ(w.Get_MaoGan_BiaoGao(7), 5.0f);
  EXPECT_FLOAT_EQ(w.Get_MaoGan_BiaoGao(-2), 2.0f);
  w.BackupMaoGanLen();
  w.m_MaoGan[1].m_fZiYouL += 0.000008f;  // within the tolerance
  EXPECT_EQ(w.EqualMaoGanLen(), 1);
  w.m_MaoGan[1].m_fZiYouL += 0.1f;
  EXPECT_EQ(w.EqualMaoGanLen(), 0);
  for (float& f : w.m_MaoGan[0].m_fForce) f = -3;
  w.MaoGan_NeiLi2();
  EXPECT_FLOAT_EQ(w.m_MaoGan[0].m_fNd, 0);

  std::vector<CJP_KeyPoint> keys;
  w.FindKeyPoints(keys);
  int anchors = 0;
  for (const CJP_KeyPoint& k : keys) anchors += k.m_bFlag[6];
  EXPECT_EQ(anchors, 2);

  // Plates overlapping exactly half a rib width pass; more does not.
  CJPDTQ_BanLei rib;
  rib.m_Ban.m_fDaJieLen = 0.3f;
  ClearMessageLog();
  rib.CheckData();
  for (const JsMessage& m : MessageLog()) EXPECT_NE(m.text, CString("注意：挡板搭接长度大于0.5倍的立柱宽！"));
  rib.m_Ban.m_fDaJieLen = 0.31f;
  ClearMessageLog();
  EXPECT_EQ(rib.CheckData(), 0);
  bool said = false;
  for (const JsMessage& m : MessageLog()) said |= m.text == CString("注意：挡板搭接长度大于0.5倍的立柱宽！");
  EXPECT_TRUE(said);
  EXPECT_EQ(MessageLog().back().text, CString("数检失败：请检查输入数据！"));
}

TEST(AnchoredWall, FilesRoundTripAndOlderBlocks) {
  suite_test::TempDir dir("murus");
  CJPDTQ_BanLei w;
  w.m_nMaoGanNum = 3;
  w.m_MaoGan[2].m_fJiaoDu = 22;
  w.m_Ban.m_nBanTypeNum = 2;
  w.m_Ban.m_BanType[1].m_nHou = 180;
  w.m_LiZhu.m_nMethod = 3;
  w.m_bYanChangQiangBei = 1;
  std::string a = dir.File("bl.a"), b = dir.File("bl.b");
  ASSERT_EQ(w.SaveData(a.data()), 1);
  CJPDTQ_BanLei r;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_FLOAT_EQ(r.m_MaoGan[2].m_fJiaoDu, 22);
  EXPECT_EQ(r.m_Ban.m_BanType[1].m_nHou, 180);
  EXPECT_EQ(r.m_LiZhu.m_nMethod, 3);
  EXPECT_EQ(r.m_bYanChangQiangBei, 1);
  ASSERT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(suite_test::ReadFile(a), suite_test::ReadFile(b));

  // Block version 0 has no pretension line: those values keep their defaults.
  std::string text = enc::GbkToUtf8(suite_test::ReadFile(a));
  const std::string pretension = "##锚杆预加力产生的土反力参数\n0,1.000000,0,0,1.000000,1\n";
  const size_t pre = text.find(pretension);
  ASSERT_NE(pre, std::string::npos);
  text.erase(pre, pretension.size());
  const size_t first = text.find('\n') + 1;
  const size_t eol = text.find('\n', first);
  ASSERT_EQ(text.substr(eol - 2, 2), ",2");
  text.erase(eol - 2, 2);
  suite_test::WriteFile(a, enc::Utf8ToGbk(text));
  CJPDTQ_BanLei old;
  ASSERT_EQ(old.LoadData(a.data()), 1);
  EXPECT_EQ(old.m_bYanChangQiangBei, 0);
  EXPECT_FLOAT_EQ(old.m_MaoGan[2].m_fJiaoDu, 22);

  // Another anchored type's file is refused.
  CJPDTQ_PaiZhuang pz;
  std::string c = dir.File("bl.b");
  EXPECT_EQ(pz.LoadData(c.data()), 0);
}

TEST(AnchoredWall, PlatesReadAndWriteTheirOwnBlock) {
  suite_test::TempDir dir("murus");
  CJPDTQ_Ban plates;
  plates.m_bHaveBan = 1;
  plates.m_nBanTypeNum = 3;
  plates.m_BanType[0].m_nHou = 150;
  plates.m_BanType[2].m_fKuan = 0.8f;
  plates.m_PeiJinCS.m_nHntDengJi = 35;
  const std::string a = dir.File("ban.a");
  FILE* fp = open_file(a.c_str(), "wt");
  ASSERT_NE(fp, nullptr);
  ASSERT_EQ(plates.SaveData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(enc::GbkToUtf8(suite_test::ReadFile(a)),
            "150,1.200000,7, 1.000000\n##板类型\n1,1.000000,0,3,0,0,0.200000,1,0\n"
            "120,1.200000,7, 1.000000\n120,0.800000,7, 1.000000\n35,35.000000,3,2\n100,20,1,1\n");
  CJPDTQ_Ban back;
  fp = open_file(a.c_str(), "rt");
  ASSERT_EQ(back.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(back.m_nBanTypeNum, 3);
  EXPECT_EQ(back.m_BanType[0].m_nHou, 150);
  EXPECT_FLOAT_EQ(back.m_BanType[2].m_fKuan, 0.8f);
  EXPECT_EQ(back.m_PeiJinCS.m_nHntDengJi, 35);

  // A plate line without its version holds no further types: the next lines are the reinforcement.
  suite_test::WriteFile(a, enc::Utf8ToGbk("150,1.2,7, 1.0\n1,1.0,0,3,0,0,0.2\n40,35,3,2\n100,20,1,0\n"));
  CJPDTQ_Ban old;
  fp = open_file(a.c_str(), "rt");
  ASSERT_EQ(old.LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(old.m_nBanTypeNum, 3);
  EXPECT_FLOAT_EQ(old.m_BanType[2].m_fKuan, 1.2f);
  EXPECT_EQ(old.m_PeiJinCS.m_nHntDengJi, 40);
  EXPECT_EQ(old.m_PeiJinCS.m_nPeiJinFangShi, 0);
  EXPECT_EQ(old.SaveData(nullptr), 0);
  EXPECT_EQ(old.LoadData(nullptr), 0);
}

// The slot of a virtual operation in its class's virtual table: under the Itanium C++ ABI a
// pointer to a virtual member holds 1 + its byte offset there.
template <class M>
long Slot(M m) {
  struct {
    std::ptrdiff_t ptr, adj;
  } rep;
  static_assert(sizeof(M) == sizeof(rep));
  std::memcpy(&rep, &m, sizeof rep);
  return static_cast<long>((rep.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*)));
}

// Programs built against the anchored walls call their added operations through the table, so
// they follow the building-slope base's own in this order, and the lattice's own come after them.
TEST(AnchoredWall, AddedOperationsFollowTheBasesInTheirTableOrder) {
#if !(defined(__x86_64__) || defined(__i386__)) || defined(_MSC_VER)
  GTEST_SKIP() << "the slot of a member pointer is read the Itanium way";
#endif
  using M = CJPDTQ_MaoGan_Base;
  // The base's last operation is protected: named through a derived class.
  struct Base : CJPDTQ_MaoGan_Base {
    static long Last() { return Slot(&Base::TakeFrom); }
  };
  const long first = Base::Last() + 1;
  const long order[] = {Slot(&M::IsTanXingMaoGan), Slot(&M::Is_YanChangQiangBeiFa), Slot(&M::Form_GongKuang),
                        Slot(&M::FindKeyPoints),   Slot(&M::Draw_MGJianTu),         Slot(&M::Get_YiYuan_Data),
                        Slot(&M::Cal_BanType),     Slot(&M::Get_Ban_Info)};
  for (long i = 0; i < 8; ++i) EXPECT_EQ(order[i], first + i) << "operation " << i;
  // The lattice overrides in place and appends its own six drawing operations.
  using G = CJPDTQ_GeGou;
  EXPECT_EQ(Slot(&G::Draw_MGJianTu), order[4]);
  const long lattice[] = {Slot(&G::Draw_GeGouDTQ),           Slot(&G::Draw_MGD_GeGou),
                          Slot(&G::Draw_OneMGD_GeGou),       Slot(&G::Draw_Liang_GeGou),
                          Slot(&G::Draw_LiangBiaoZhu_GeGou), Slot(&G::Draw_LiangNumber_GeGou)};
  for (long i = 0; i < 6; ++i) EXPECT_EQ(lattice[i], order[7] + 1 + i) << "lattice operation " << i;
}

TEST(AnchoredWall, AnchorageForceBeyondASlipSurface) {
  const int keep = G_guifan;
  G_guifan = 2010;
  CJPDTQ_PaiZhuang w;
  w.m_nMaoGanNum = 1;
  CJP_MaoGanItem& a = w.m_MaoGan[0];
  a.m_fJiaoDu = 10;
  a.m_fMaoGuL = 6;
  a.m_GangJin = CJP_GangJin_T(2, 28, 3);
  EXPECT_FLOAT_EQ(w.Get_JinDai_Ti(3, 0, 0, 1, 1), 0);
  // The part beyond the surface lies wholly below the embedment point in the first lower layer.
  const float x1 = 5, y1 = -9, L = 4;
  const float x2 = x1 + L * std::cos(10 * kPi / 180), y2 = y1 - L * std::sin(10 * kPi / 180);
  const float T = w.Get_JinDai_Ti(0, x1, y1, x2, y2);
  const float P = kPi * 0.4f * 120 * L / 2;                      // bond, divided by the pull-out factor 2
  const float S = 2 * kPi * 0.028f * 2100 * L / 2;               // bar-grout bond
  const float R = 360 * 1000 * 2 * kPi * 0.028f * 0.028f / 4 / 1.8f;  // bar tension, grade 3
  EXPECT_NEAR(T, std::min({P, S, R}) / 4.0f, 1e-2);
  w.m_LiZhu.m_fJianJu = 0;
  EXPECT_FLOAT_EQ(w.Get_JinDai_Ti(0, x1, y1, x2, y2), 0);

  // An anchor that passes the embedment level within the column's depth lies in the lower layers
  // all along the part beyond the column: its bond follows the lower layer, not the rock above.
  {
    CJPDTQ_PaiZhuang r;  // round column 1.5 m deep
    r.m_LiZhu.m_fH1 = 6;
    r.m_nBianPoType = JP_YANZHI;
    r.m_YanCeng.m_fFrbk = 1000;
    r.m_nTuCengNum_Down = 1;
    r.m_nMaoGanNum = 1;
    r.m_MaoGan[0].m_fJiaoDu = 45, r.m_MaoGan[0].m_fMaoGuL = 10;
    r.m_MaoGan[0].m_GangJin = CJP_GangJin_T(2, 28, 3);
    // The line y = -5.5 - x meets the level -6 at x = 0.5, inside the column.
    float low[2];
    for (int k = 0; k < 2; ++k) {
      r.m_TuCeng_Down[0].m_fFrbk = 1.0f + k;
      low[k] = r.Get_JinDai_Ti(0, 3, -8.5f, 5, -10.5f);
    }
    ASSERT_GT(low[0], 0);
    EXPECT_NEAR(low[1], 2 * low[0], 1e-3f * low[0]);
  }

  // A lattice row's anchors stand one vertical-beam spacing apart, whatever its column record says.
  CJPDTQ_GeGou g;
  g.m_MaoGan[0].m_GangJin = CJP_GangJin_T(2, 28, 3);
  float gx1[20], gy1[20], gx2[20], gy2[20];
  ASSERT_GT(g.Get_JinDai_ZTWD(gx1, gy1, gx2, gy2), 0);
  g.m_LiZhu.m_fJianJu = 4;
  g.m_fShuLiangJianJu = 4;
  const float at4 = g.Get_JinDai_Ti(0, gx1[0], gy1[0], gx2[0], gy2[0]);
  ASSERT_GT(at4, 0);
  g.m_fShuLiangJianJu = 2;
  EXPECT_NEAR(g.Get_JinDai_Ti(0, gx1[0], gy1[0], gx2[0], gy2[0]), 2 * at4, 1e-3f * at4);
  G_guifan = keep;
}

}  // namespace

namespace {

TEST(AnchoredWallGround, FoundationLayersLoseTheEmbeddedDepthOnlyUnderTheColumn) {
  CJPDTQ_PaiZhuang w;
  w.m_nTuCengNum_Down = 3;
  const float thick[3] = {2.0f, 3.0f, 4.0f};
  for (int i = 0; i < 3; ++i) w.m_TuCeng_Down[i].m_fHou = thick[i], w.m_TuCeng_Down[i].m_fC = 10.0f * (i + 1);
  w.m_LiZhu.m_fHd = 4.5f;
  CSlipcalTuCeng rec[CJPDTQ_Base::kMaxJPTuCeng];
  int n = 0;
  // Beside the column: every lower layer, the last one 1000 m deeper.
  for (float x : {0.0f, w.m_LiZhu.Width(), -3.0f}) {
    ASSERT_EQ(w.Form_DiJiTu(x, n, rec), 1);
    ASSERT_EQ(n, 3) << x;
    EXPECT_FLOAT_EQ(rec[0].m_fHou, 2);
    EXPECT_FLOAT_EQ(rec[2].m_fHou, 1004);
    EXPECT_FLOAT_EQ(rec[1].m_fGama_Bao, w.m_TuCeng_Down[1].m_fGamaF + 10);
  }
  // Under it: the first layer ends above 4.5 m and goes, the second keeps its lower 0.5 m.
  ASSERT_EQ(w.Form_DiJiTu(0.5f * w.m_LiZhu.Width(), n, rec), 1);
  ASSERT_EQ(n, 2);
  EXPECT_FLOAT_EQ(rec[0].m_fHou, 0.5f);
  EXPECT_FLOAT_EQ(rec[0].m_fC, 20);
  EXPECT_FLOAT_EQ(rec[1].m_fHou, 1004);
  // An embedment deeper than every layer leaves the deep remainder of the last one.
  w.m_LiZhu.m_fHd = 20;
  w.Form_DiJiTu(0.5f * w.m_LiZhu.Width(), n, rec);
  ASSERT_EQ(n, 1);
  EXPECT_FLOAT_EQ(rec[0].m_fHou, 1009 - 20);
}

// A rectangular column stands across the wall over its section depth h, not its width b: the
// ground under it loses the embedded depth wherever 0 < x < h.
TEST(AnchoredWallGround, TheColumnSpansItsSectionDepthAcrossTheWall) {
  CJPDTQ_BanLei w;  // b 0.6 along the wall, h 0.8 across it
  w.m_nTuCengNum_Down = 2;
  w.m_TuCeng_Down[0].m_fHou = 2.0f, w.m_TuCeng_Down[1].m_fHou = 4.0f;
  w.m_LiZhu.m_fHd = 3.0f;
  CSlipcalTuCeng rec[CJPDTQ_Base::kMaxJPTuCeng];
  const struct {
    float x;
    int n;
    float first;
  } cases[] = {{0.3f, 1, 1004 - 1}, {0.7f, 1, 1004 - 1}, {0.8f, 2, 2}, {0.0f, 2, 2}};
  for (const auto& c : cases) {
    int n = 0;
    ASSERT_EQ(w.Form_DiJiTu(c.x, n, rec), 1);
    EXPECT_EQ(n, c.n) << c.x;
    EXPECT_FLOAT_EQ(rec[0].m_fHou, c.first) << c.x;
  }
}

// The stability ground line of an anchored wall: the column's face below and above the
// embedment point, its top, then the back slope with its last segment carried 1000 m further
// across (its rise in proportion, dy * 1000 / dx) and a level run of 1000 m.
TEST(AnchoredWallGround, TheStabilityGroundLineRunsOnBeyondTheLastSegment) {
  CJPDTQ_BanLei w;
  w.m_LiZhu.m_fH1 = 6;
  const struct {
    float dx, dy, endX, endY;
  } cases[] = {{2, 1, 0.8f + 1002, 501}, {-2, 1, 0.8f + 998, -499}, {0, 3, 0.8f, 3}};
  for (const auto& c : cases) {
    w.m_nPoXianNum = 1;
    w.m_PoXian[0].m_fDx = c.dx, w.m_PoXian[0].m_fDy = c.dy;
    float x[200] = {}, y[200] = {};
    ASSERT_EQ(w.Get_PoXian_ZTWD_New(x, y), 6) << c.dx;
    EXPECT_FLOAT_EQ(x[0], -1000);
    EXPECT_FLOAT_EQ(y[1], -6);
    EXPECT_FLOAT_EQ(x[3], 0.8f);
    EXPECT_NEAR(x[4], c.endX, 1e-3f) << c.dx;
    EXPECT_NEAR(y[4], c.endY, 1e-3f) << c.dx;
    EXPECT_NEAR(x[5], c.endX + 1000, 1e-3f) << c.dx;
    EXPECT_NEAR(y[5], c.endY, 1e-3f) << c.dx;
  }
}

// A reduced fill is the mean over the height the ground acts on: above the embedment point on
// elastic supports (the table stops there), over the whole column otherwise.
TEST(AnchoredWallGround, TheReducedFillIsTheMeanOverTheHeightTheGroundActsOn) {
  CJPDTQ_PaiZhuang w;
  w.m_LiZhu.m_fH1 = 8, w.m_LiZhu.m_fHd = 6;
  w.m_nTuCengNum_Up = 2;
  w.m_TuCeng_Up[0].m_fHou = 4, w.m_TuCeng_Up[0].m_fFai = 20;
  w.m_TuCeng_Up[1].m_fHou = 2, w.m_TuCeng_Up[1].m_fFai = 30;
  w.m_nTuCengNum_Down = 1;
  w.m_TuCeng_Down[0].m_fFai = 35;
  const struct {
    int method;
    int qianGuLen;
    float fai;  // by hand
  } cases[] = {
      {4, 1, (4 * 20.0f + 4 * 30.0f) / 8},           // 4 m at 20 and the second layer to the 8 m
      {1, 0, (4 * 20.0f + 4 * 30.0f + 6 * 35) / 14},  // the lower layer over the 6 m embedded
  };
  for (const auto& c : cases) {
    CJPDTQ_PaiZhuang m = w;
    m.m_LiZhu.m_nMethod = c.method;
    EXPECT_EQ(m.IsQianGuLen(), c.qianGuLen) << c.method;
    m.JPTuCengLayer_to_DTQTuCeng();
    ASSERT_EQ(m.m_bFenCengTianTu, 1);
    CDTQ_TuCeng mean;
    m.JiaQuanTuCeng(&mean);
    EXPECT_NEAR(mean.m_fFai, c.fai, 1e-3) << c.method;
  }
  CJPDTQ_ZhongLi gravity;
  EXPECT_EQ(gravity.IsQianGuLen(), 0);
}

// The back slope of an anchored wall is judged against its own ground layers (the fill table
// is filled from them only when it is calculated), the weakest of the upper and lower lists.
TEST(AnchoredWallChecks, TheBackSlopeAgainstTheWeakestOfTheColumnsLayers) {
  CJPDTQ_PaiZhuang w;
  w.m_nTuYaLiFangFa = 1, w.m_nChaoZaiFangFa = 1;  // Rankine over several slope segments
  w.m_TuCeng_Up[0].m_fFai = 40;
  w.m_TuCeng_Down[0].m_fFai = 30;
  w.m_fTianTu_Fai = 10;  // a stale fill value must not decide
  const struct {
    float dx, dy;
    int expected;
  } cases[] = {
      {3, 1, 0},   // 18.4°
      {1, 1, 1},   // 45° beyond the lower layer's 30°
      {3, -1, 0},  // a falling segment is no fault here
  };
  for (const auto& c : cases) {
    w.m_nPoXianNum = 1;
    w.m_PoXian[0].m_fDx = c.dx, w.m_PoXian[0].m_fDy = c.dy;
    w.m_PoXian[0].m_nTuZhuNum = 0;
    EXPECT_EQ(w.Check_PoJiao(), c.expected) << c.dx << "," << c.dy;
  }
  ClearMessageLog();
  w.CheckData();
  for (const JsMessage& m : MessageLog()) EXPECT_NE(m.text, CString("注意：背侧坡线倾角不能小于0！"));
}

}  // namespace
