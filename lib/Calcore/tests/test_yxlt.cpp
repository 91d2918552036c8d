// The shear-torsion design of a member with two moments.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "calcore/VarStoreEx.h"
#include "calcore/YXLTPeiJin.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_fixture.h"
#include "suite/dxf_audit.h"
#include "suite/recording_rtf.h"
#include "suite/test_support.h"

using liangjm_test::Edition;
using liangjm_test::LogHas;

namespace {

std::unique_ptr<CYXLTPeiJin> Member(float b, float h, float Vn, float Vr, float T) {
  auto m = std::make_unique<CYXLTPeiJin>();
  m->m_nHNTDengJi = 30;
  m->m_fB = b, m->m_fH = h, m->m_fVn = Vn, m->m_fVr = Vr, m->m_fT = T;
  m->m_fMn = 20e6f, m->m_fMr = 30e6f, m->m_fN = -200e3f;
  return m;
}

// The two-way section check against hand values: 300 x 500, cover 15
// (a 25, h0 475, b0 275), Wt = b^2 (3h - b) / 6 = 1.8e7 mm3,
// tau = sqrt((100000/300/475)^2 + (50000/500/275 + 1e7/0.8/1.8e7)^2) = 1.270
// against 0.25 x 14.3 = 3.575 (C30).
TEST(YXLTPeiJin, TwoWaySectionCheck) {
  Edition ed(2002);
  struct Case {
    const char* what;
    float b, h, Vn, Vr, T;
    const char* text;
    int insufficient;
  } cases[] = {
      {"hand values", 300, 500, 100e3f, 50e3f, 10e6f, " =1.27 < 0.25β`c~f`c~=3.58 截面满足", 0},
      // hw/b = 500/100 = 5: k = 0.225, limit 3.2175.
      {"deep web", 100, 525, 10e3f, 5e3f, 1e6f, "β`c~f`c~=3.22 截面满足", 0},
      {"too small", 200, 300, 400e3f, 300e3f, 30e6f, "截面不足", 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto m = Member(k.b, k.h, k.Vn, k.Vr, k.T);
    m->JiSuan();
    const std::string t = m->m_Beam.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian1").GetString();
    EXPECT_NE(t.find(k.text), std::string::npos) << t;
    EXPECT_EQ(m->m_bShuangXiang, k.insufficient);
    EXPECT_EQ(m->m_bJieMianBuZu, k.insufficient);
  }
  // Without a second shear the beam's own section check decides.
  auto m = Member(300, 500, 100e3f, 0, 10e6f);
  m->JiSuan();
  EXPECT_EQ(m->m_bShuangXiang, 0);
  EXPECT_EQ(m->m_bJieMianBuZu, m->m_bJianJieMian);
  EXPECT_TRUE(m->m_Beam.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian1").IsEmpty());
}

TEST(YXLTPeiJin, AreasCombine) {
  Edition ed(2002);
  auto t = Member(300, 500, 100e3f, 0, 40e6f);
  t->JiSuan();
  EXPECT_GT(t->m_fAst, 0);
  EXPECT_GT(t->m_fAvt, 0);
  EXPECT_FLOAT_EQ(t->m_fAsX, t->m_fAsr + t->m_fAst / 2);
  EXPECT_FLOAT_EQ(t->m_fAsv, 2 * t->m_fAvt + t->m_fAv);
  EXPECT_GT(t->m_fAsn, 0);
  // No torsion: no torsion bars, the stirrups are the shear's.
  auto s = Member(300, 500, 100e3f, 0, 0);
  s->JiSuan();
  EXPECT_FLOAT_EQ(s->m_fAst, 0);
  EXPECT_FLOAT_EQ(s->m_fAsv, s->m_fAv);
  EXPECT_FLOAT_EQ(s->m_fAsX, s->m_fAsr);
  // Torsion adds to what the shear alone needs.
  EXPECT_GE(t->m_fAv + 1e-3f, s->m_fAv);
  // More than 2.5 % of bars for Mr and N is flagged.
  for (float Mr : {30e6f, 400e6f}) {
    auto c = Member(300, 500, 100e3f, 0, 0);
    c->m_fMr = Mr;
    c->JiSuan();
    EXPECT_EQ(c->m_bChaoPeiJin, c->m_fAsr / (300 * 500) > 0.025f ? 1 : 0) << Mr;
    if (Mr > 1e8f) {
      EXPECT_EQ(c->m_bChaoPeiJin, 1);
    }
  }
  // Two load cases of one section: the side bars of the first, the
  // stirrups of the second, in the book and in the drawing alike.
  CYXLTPeiJin both;
  both.m_fB = 300, both.m_fH = 500, both.m_nHNTDengJi = 30;
  both.JiSuan();
  ASSERT_EQ(both.CombineResult(*s, *t), 1);
  EXPECT_STREQ(both.m_ZJZuoYou.m_szPJ.GetString(), s->m_ZJZuoYou.m_szPJ.GetString());
  EXPECT_FLOAT_EQ(both.m_fAsn, s->m_fAsn);
  EXPECT_STREQ(both.m_GuJin.m_szPJ.GetString(), t->m_GuJin.m_szPJ.GetString());
  EXPECT_EQ(both.m_nGuJinZhi, t->m_nGuJinZhi);
  EXPECT_STREQ(both.m_LiangResult.m_XuanJin.m_GuJin.m_szPJ.GetString(), t->m_GuJin.m_szPJ.GetString());
}

TEST(YXLTPeiJin, SplitString) {
  struct Case {
    const char* text;
    const char* sep;
    int keep, result;
    const char* left;
    const char* right;
  } cases[] = {
      {"V=100 < 0.25fcbh0", "<", 0, 1, "V=100", "< 0.25fcbh0"},
      {"AB；C", "；", 1, 1, "AB；", "C"},
      {"A；B", "；", 0, 0, "A；B", ""},  // at position 1
      {"甲乙且丙", "且", 0, 1, "甲", "且丙"},  // the character before it goes whole
      {"none", "<", 1, 0, "none", ""},
  };
  for (const Case& k : cases) {
    CString l, r;
    EXPECT_EQ(CYXLTPeiJin::SplitString(k.text, k.sep, l, r, k.keep), k.result) << k.text;
    EXPECT_STREQ(l.GetString(), k.left) << k.text;
    EXPECT_STREQ(r.GetString(), k.right) << k.text;
  }
}

TEST(YXLTPeiJin, DataBlockRoundTrip) {
  Edition ed(2002);
  suite_test::TempDir dir;
  const std::string path = dir.File("m.dat");
  auto m = Member(300, 500, 100e3f, 50e3f, 10e6f);
  m->JiSuan();
  std::snprintf(m->m_szTuMing, sizeof m->m_szTuMing, "%s", "2-2");
  FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(f);
  m->SaveData(f);
  std::fclose(f);
  CYXLTPeiJin back;
  f = std::fopen(path.c_str(), "r");
  EXPECT_EQ(back.LoadData(f), 1);
  std::fclose(f);
  EXPECT_NEAR(back.m_fVr, 50e3f, 0.01f);
  EXPECT_NEAR(back.m_fAsX, m->m_fAsX, 0.001f);
  EXPECT_STREQ(back.m_szTuMing, "2-2");
  // The bars of the selection come back with their section.
  EXPECT_FLOAT_EQ(back.m_LiangData.m_fB, m->m_LiangData.m_fB);
  EXPECT_STREQ(back.m_LiangResult.m_XuanJin.m_ZongJinXia.m_szPJ.GetString(),
               m->m_LiangResult.m_XuanJin.m_ZongJinXia.m_szPJ.GetString());
  EXPECT_EQ(back.m_LiangResult.m_XuanJin.m_pData, &back.m_LiangData);
  // A cut block changes nothing.
  f = std::fopen(path.c_str(), "w");
  std::fprintf(f, "1,2,3,4,5,6\n7,8\n");
  std::fclose(f);
  f = std::fopen(path.c_str(), "r");
  EXPECT_EQ(back.LoadData(f), 0);
  std::fclose(f);
  EXPECT_NEAR(back.m_fVr, 50e3f, 0.01f);
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

TEST(YXLTPeiJin, BookSections) {
  Edition ed(2002);
  auto m = Member(300, 500, 100e3f, 50e3f, 10e6f);
  m->JiSuan();
  suite_test::RecordingRtf rtf;
  int n = 3;
  EXPECT_EQ(m->CreateJss(&rtf, n), 1);
  EXPECT_EQ(n, 8);
  for (const char* h : {"3)根据T,Vn,Vr,验算截面尺寸：", "4)根据Mn进行受弯承载力计算", "5)根据Vn,T进行抗剪扭承载力计算",
                        "6)根据Mr,N进行偏拉压承载力计算", "7)配筋计算结果："})
    EXPECT_NE(rtf.text.find(h), std::string::npos) << h;
  EXPECT_NE(rtf.text.find("截面满足"), std::string::npos);
  // The result lines name the chosen bars.
  EXPECT_EQ(rtf.text.find("选筋失败!"), std::string::npos);
  EXPECT_NE(rtf.text.find("肢箍"), std::string::npos);
}

// Bars for the combined areas: each face and the stirrups cover what they
// must carry; bars that cannot be found leave their records empty and the
// book says so.
TEST(YXLTPeiJin, BarsForTheCombinedAreas) {
  Edition ed(2002);
  auto m = Member(300, 500, 100e3f, 50e3f, 10e6f);
  m->CalPeiJin();
  m->JieMianYanSuan();
  ASSERT_GT(m->m_fAsX, 0);
  ASSERT_GT(m->m_fAsn, 0);
  ASSERT_EQ(m->XuanJin(), 1);
  EXPECT_GE(m->m_ZJShangXia.m_fAs, m->m_fAsX);
  EXPECT_GE(m->m_ZJZuoYou.m_fAs, m->m_fAsn);
  EXPECT_FALSE(m->m_ZJShangXia.m_szPJ.IsEmpty());
  EXPECT_GE(m->m_GuJin.m_fAsv_s, m->m_fAsv);
  EXPECT_EQ(m->m_nGuJinZhi, m->m_GuJin.m_nZhiShu);

  // Far more steel than a 300 mm face takes in three rows.
  m->m_fAsX = 60000;
  EXPECT_EQ(m->XuanJin(), 0);
  EXPECT_TRUE(m->m_ZJShangXia.m_szPJ.IsEmpty());
  EXPECT_FALSE(m->m_ZJZuoYou.m_szPJ.IsEmpty());
  suite_test::RecordingRtf rtf;
  int n = 1;
  m->CreateJss(&rtf, n);
  EXPECT_NE(rtf.text.find("上下纵筋AsX=Asr+Ast/2=60000mm^2~, "), std::string::npos);
  EXPECT_NE(rtf.text.find("选筋失败!"), std::string::npos);
}

// The selection runs on the beam document as the member sets it, whatever
// the document held before (a data block read back, an earlier drawing):
// the detailing check on, the member's drawing scale.
TEST(YXLTPeiJin, SelectionSettlesTheBeamDocument) {
  Edition ed(2002);
  struct Case {
    const char* what;
    float b, h, Vn, T;
  } cases[] = {{"wide", 1200, 200, 100e3f, 20e6f}, {"square", 300, 500, 100e3f, 10e6f}, {"narrow", 250, 600, 150e3f, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto fresh = Member(k.b, k.h, k.Vn, 0, k.T), stale = Member(k.b, k.h, k.Vn, 0, k.T);
    fresh->m_fBiLi = stale->m_fBiLi = 25;
    stale->m_LiangData.m_bCheckPeiJin = 0;
    stale->m_LiangData.m_fDrawScale = 50;
    fresh->JiSuan();
    stale->JiSuan();
    EXPECT_EQ(stale->m_LiangData.m_bCheckPeiJin, 1);
    EXPECT_FLOAT_EQ(stale->m_LiangData.m_fDrawScale, 25);
    EXPECT_FLOAT_EQ(fresh->m_LiangData.m_fDrawScale, 25);
    EXPECT_EQ(std::string(stale->m_GuJin.m_szPJ.GetString()), fresh->m_GuJin.m_szPJ.GetString());
    EXPECT_EQ(stale->m_GuJin.m_nZhiShu, fresh->m_GuJin.m_nZhiShu);
    EXPECT_EQ(std::string(stale->m_ZJShangXia.m_szPJ.GetString()), fresh->m_ZJShangXia.m_szPJ.GetString());
  }
}


// The detailed book: the section check and the results as in the short
// one, between them the bending, shear and shear-torsion designs as the
// beam design recorded them; the torsion section only with a torque.
TEST(YXLTPeiJin, DetailedBook) {
  Edition ed(2010);
  struct Case {
    float T;
    int detailed;
    std::vector<const char*> headings;
  } const cases[] = {
      {10e6f, 1,
       {"1)根据T,Vn,Vr,验算截面尺寸：", "2)根据Mn进行受弯承载力计算,求纵筋面积Asn：", "3)根据Vn进行抗剪承载力计算,求箍筋面积Asv)：",
        "4)根据Vn,T进行抗剪扭承载力计算,求箍筋面积Asv,及纵筋面积Ast：", "5)根据Mr,N进行偏拉压承载力计算，求纵筋面积Asr：",
        "6)配筋计算结果："}},
      {0, 1,
       {"1)根据T,Vn,Vr,验算截面尺寸：", "2)根据Mn进行受弯承载力计算,求纵筋面积Asn：", "3)根据Vn进行抗剪承载力计算,求箍筋面积Asv)：",
        "4)根据Mr,N进行偏拉压承载力计算，求纵筋面积Asr：", "5)配筋计算结果："}},
      {10e6f, 0, {"4)根据Vn,T进行抗剪扭承载力计算", "6)配筋计算结果："}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.T) + (c.detailed ? " detailed" : ""));
    G_vsNewJss.ClearEx();
    G_vsNewJss.Disable();
    auto m = Member(300, 500, 100e3f, 0, c.T);
    m->m_bXiangXi = c.detailed;
    m->JiSuan();
    suite_test::RecordingRtf rtf;
    int n = 1;
    ASSERT_EQ(m->CreateXiangXiJss(&rtf, n), 1);
    EXPECT_EQ(n, c.T > 0 ? 7 : 6);
    size_t at = 0;
    for (const char* h : c.headings) {
      at = rtf.text.find(h, at);
      EXPECT_NE(at, std::string::npos) << h;
    }
    // Without a second shear the code's own section check is cited.
    EXPECT_NE(rtf.text.find(std::string("按") + GF_GetGuiFanName(2010, 1, 1) + "公式(7.6.1)"), std::string::npos);
    suite_test::RecordingRtf section;
    if (!c.detailed) {
      EXPECT_EQ(m->CreateXiangXiJss_Asy(&section), 0);
      EXPECT_EQ(m->CreateXiangXiJss_Asv(&section), 0);
      EXPECT_EQ(m->CreateXiangXiJss_Asvt(&section), 0);
      EXPECT_EQ(m->CreateXiangXiJss_Asx(&section), 0);
      EXPECT_TRUE(section.text.empty());
      continue;
    }
    // Each design's recorded lines stand in their own section.
    for (const char* key : {"WAN", "JIAN", "JIANNIU"}) {
      suite_test::RecordingRtf recorded;
      ReplayRecordedBook(&recorded, key);
      if (std::string(key) == "JIANNIU" && c.T == 0) {
        EXPECT_TRUE(recorded.text.empty());
        continue;
      }
      ASSERT_FALSE(recorded.text.empty()) << key;
      EXPECT_NE(rtf.text.find(recorded.text), std::string::npos) << key;
    }
    EXPECT_NE(rtf.text.find("Asr="), std::string::npos);
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

// A construction pen that counts the bars and the call-outs it is asked for.
class CountingPen : public CPenSGT {
 public:
  void Draw_DotSteel(float x, float y, float angle, int n, const float* spacings) override {
    dots += 1 + (spacings ? n : 0);
    CPenSGT::Draw_DotSteel(x, y, angle, n, spacings);
  }
  void Draw_LeaderSteelDim(float x, float y, float p1, float p2, float p3, float angle, const char* text,
                           const char* key, int mark, int flag, const char* text2, const char* layer,
                           const char* color) override {
    leaders.push_back(text);
    CPenSGT::Draw_LeaderSteelDim(x, y, p1, p2, p3, angle, text, key, mark, flag, text2, layer, color);
  }
  bool HasText(const std::string& part) const {
    for (DxfEntity* e = m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT && std::string(static_cast<DxfText*>(e)->m_strText.GetString()).find(part) != std::string::npos)
        return true;
    return false;
  }
  void Draw_RectBinder(float x, float y, float w, float h, float angle, float r1, int r2) override {
    ++binders;
    CPenSGT::Draw_RectBinder(x, y, w, h, angle, r1, r2);
  }
  int dots = 0, binders = 0;
  std::vector<std::string> leaders;
};

int Bars(const CZongJinOneEdge& e) { return e.m_Pai[0].m_nNum + e.m_Pai[1].m_nNum + e.m_Pai[2].m_nNum; }

// The reinforced section: both faces' rows (with their corner bars), the
// side bars between them on both sides, a call-out for each face, the
// stirrups and each side, the two sizes and the title; the design keeps its
// bars. Bars that were not selected draw nothing; bars that cannot be
// placed give 0 and their message.
// An assigned member is a design of its own: it writes the same book and
// draws the same section once the original is gone, and its column design
// runs again on its own design object.
TEST(YXLTPeiJin, AssignedMemberStandsAlone) {
  for (int edition : {2002, 2010}) {
    SCOPED_TRACE(edition);
    Edition ed(edition);
    CYXLTPeiJin copy;
    std::string book;
    size_t leaders = 0;
    {
      auto m = Member(300, 500, 100e3f, 50e3f, 10e6f);
      m->m_bXiangXi = 1;
      std::snprintf(m->m_szTuMing, sizeof m->m_szTuMing, "%s", "3-3");
      m->JiSuan();
      suite_test::RecordingRtf rtf;
      int n = 1;
      m->CreateJss(&rtf, n);
      book = rtf.text;
      CountingPen pen;
      ASSERT_EQ(m->DrawJM_SGT(&pen), 1);
      leaders = pen.leaders.size();
      copy = *m;
    }
    EXPECT_EQ(copy.m_fB, 300);
    EXPECT_EQ(copy.m_bXiangXi, 1);
    EXPECT_STREQ(copy.m_szTuMing, "3-3");
    EXPECT_EQ(copy.m_LiangResult.m_pData, &copy.m_LiangData);
    EXPECT_EQ(copy.m_LiangJiSuan.m_pResult, &copy.m_LiangResult);
    EXPECT_EQ(copy.m_LiangJiSuanWan.m_pData, &copy.m_LiangDataWan);
    EXPECT_EQ(copy.m_LiangJiSuanJian.m_pResult, &copy.m_LiangResultJian);
    suite_test::RecordingRtf rtf;
    int n = 1;
    copy.CreateJss(&rtf, n);
    EXPECT_EQ(rtf.text, book);
    CountingPen pen;
    ASSERT_EQ(copy.DrawJM_SGT(&pen), 1);
    EXPECT_EQ(pen.leaders.size(), leaders);
    EXPECT_TRUE(pen.HasText("3-3"));
    const float asr = copy.m_fAsr;
    copy.CalPeiJin();
    EXPECT_FLOAT_EQ(copy.m_fAsr, asr);
    EXPECT_GT(asr, 0);
  }
  G_vsNewJss.ClearEx();
  G_vsNewJss.Disable();
}

TEST(YXLTPeiJin, SectionDrawing) {
  Edition ed(2010);
  suite_test::TempDir dir;
  struct Case {
    float b, h;
  } const cases[] = {{300, 500}, {1200, 200}, {400, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.b) + " x " + std::to_string(c.h));
    auto m = Member(c.b, c.h, 100e3f, 50e3f, 10e6f);
    m->JiSuan();
    const CLiangXuanJinRes& x = m->m_LiangResult.m_XuanJin;
    ASSERT_FALSE(m->m_ZJShangXia.m_szPJ.IsEmpty());
    const std::string designed = x.m_ZongJinXia.m_szPJ.GetString();
    CountingPen pen;
    ASSERT_EQ(m->DrawJM_SGT(&pen), 1);
    const int rows = x.m_ZongJinXia.m_nPaiShu + x.m_ZongJinShang.m_nPaiShu;
    const int side = Bars(m->m_ZJZuoYou);
    EXPECT_EQ(pen.dots, Bars(x.m_ZongJinXia) + Bars(x.m_ZongJinShang) + 2 * rows + 2 * side);
    ASSERT_EQ(pen.leaders.size(), side > 0 ? 5u : 3u);
    const int legs = x.m_GuJin.m_nZhiShu;
    EXPECT_EQ(pen.binders, legs == 4 ? 2 : legs >= 2 ? 1 : 0) << legs << " legs";
    // The bottom face's call-out counts its corner bars.
    const std::string count = std::to_string(x.m_ZongJinXia.m_Pai[0].m_nNum + 2);
    EXPECT_EQ(pen.leaders[0].rfind(count, 0), 0u) << pen.leaders[0];
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(pen.leaders[0][count.size()]))) << pen.leaders[0];
    EXPECT_TRUE(pen.HasText(std::to_string(static_cast<int>(c.b))));
    EXPECT_TRUE(pen.HasText(std::to_string(static_cast<int>(c.h))));
    EXPECT_TRUE(pen.HasText("1-1"));
    EXPECT_EQ(pen.GetGouJian(), std::vector<int>{8});
    EXPECT_EQ(pen.GetXiangTu(), std::vector<int>{4});
    EXPECT_EQ(x.m_ZongJinXia.m_szPJ.GetString(), designed);
    const std::string file = dir.File("yxlt" + std::to_string(static_cast<int>(c.b)) + ".dxf");
    ASSERT_EQ(pen.Write_MemDxf_To_File(file.c_str()), 1);
    const suite_test::DxfAudit a = suite_test::AuditDxf(file);
    if (!a.skipped) {
      EXPECT_TRUE(a.Clean()) << a.output;
      EXPECT_EQ(a.entities, pen.GetEntityCount());
    }
  }
  auto m = Member(300, 500, 100e3f, 50e3f, 10e6f);
  m->JiSuan();
  m->m_szTuMing[0] = 0;
  m->m_LiangResult.m_nXuanJinState = 0;
  CountingPen none;
  EXPECT_EQ(m->DrawJM_SGT(&none), 1);
  EXPECT_EQ(none.GetEntityCount(), 0);
  m->m_LiangResult.m_nXuanJinState = 1;
  m->m_LiangResult.m_XuanJin.m_GuJin.m_szPJ = "d8";  // no spacing
  ClearMessageLog();
  CountingPen broken;
  EXPECT_EQ(m->DrawJM_SGT(&broken), 0);
  EXPECT_EQ(broken.dots, 0);
  EXPECT_TRUE(LogHas("d8钢筋格式错误!"));
}

}  // namespace
