// The construction-drawing set: its data text, the pile's bars from the
// required areas, and the bar cut-off fed from the model's result records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_set.h"
#include "suite/dxf_audit.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

struct Edition {
  int saved = G_guifan;
  Edition() { G_guifan = 2010; }
  ~Edition() { G_guifan = saved; }
};

// Answers every message box and keeps the texts.
struct Boxes {
  std::vector<std::string> texts;
  MessageBoxHandler saved = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
    texts.push_back(t.GetString());
    return IDOK;
  });
  ~Boxes() { SetMessageBoxHandler(saved); }
};

std::string Saved(const CZM_SGT& s, TempDir& dir) {
  const std::string path = dir.File("set.txt");
  FILE* fp = std::fopen(path.c_str(), "w");
  EXPECT_EQ(s.SaveData(fp), 1);
  std::fclose(fp);
  return ReadFile(path);
}

struct Set {
  std::unique_ptr<CCapdesignData> model = std::make_unique<CCapdesignData>();
  std::unique_ptr<CZM_SGT> sgt = std::make_unique<CZM_SGT>();
  Set() {
    sgt->m_pData = model.get();
    sgt->m_Zhuang.m_fL = 16000;
  }
};

TEST(SgtSetData, BlocksFollowOneAnotherAndRoundTrip) {
  TempDir dir("sgt_set");
  Set a;
  a.sgt->m_Zhuang.m_fBiLi_LM = 80;
  a.sgt->m_MaoSuo.m_strJianjuL2 = "2@100,200";
  a.sgt->m_Ban.m_BanData.m_OneBan[2].m_nGjJianJu = 180;
  a.sgt->m_Qiang.m_nHengJinJianJu = 120;
  const std::string text = Saved(*a.sgt, dir);
  // Pile block first, the wall's heading line starts the last block.
  EXPECT_EQ(text.rfind("2,1,2\n12D20\n", 0), 0u);
  EXPECT_NE(text.find("\n##"), std::string::npos);
  Set b;
  const std::string path = dir.File("in.txt");
  WriteFile(path, text);
  FILE* fp = std::fopen(path.c_str(), "r");
  EXPECT_EQ(b.sgt->LoadData(fp), 1);
  std::fclose(fp);
  EXPECT_EQ(Saved(*b.sgt, dir), text);
  EXPECT_EQ(b.sgt->m_Ban.m_BanData.m_OneBan[2].m_nGjJianJu, 180);
  EXPECT_EQ(b.sgt->m_Qiang.m_nHengJinJianJu, 120);
  EXPECT_EQ(b.sgt->LoadData(nullptr), 0);
}

TEST(SgtSetRoundPile, BarCountAndSpiralPitch) {
  Edition ed;
  Set s;
  s.model->m_Zhuang.m_nJieMian = 0;
  s.model->m_Zhuang.m_nZhuJinDj = 2, s.model->m_Zhuang.m_nGuJinDj = 1;  // the drawing's grades
  CZM_SGT_Zhuang& z = s.sgt->m_Zhuang;
  z.m_sdBei.m_nDia = 20, z.m_sdBei.m_nGrade = 2;
  const float bar = 3.1415927f * 100;
  struct Case {
    float area;
    const char* text;
  };
  const Case cases[] = {{4 * bar, "4D20"}, {4.005f * bar, "4D20"}, {4.02f * bar, "6D20"}, {0, ""}};
  for (const Case& c : cases) {
    s.model->m_Zhuang.m_fAsXu[0] = c.area;
    s.sgt->Get_PeiJinAs();
    EXPECT_STREQ(z.m_szZhuJin, c.text) << c.area;
  }
  z.m_sdBei.m_nDia = 28;
  s.model->m_Zhuang.m_fAsXu[0] = 3000;
  s.sgt->Get_PeiJinAs();
  EXPECT_STREQ(z.m_szZhuJin, "6D28");

  // The pitch gives at least the required area per metre, counted as the pile
  // calculation counts its stirrup legs (a section cuts every turn twice), up
  // to the largest pitch.
  z.m_sdGuJin.m_nDia = 10, z.m_sdGuJin.m_nGrade = 1;
  struct Pitch {
    float required;
    int largest;
    const char* text;
  };
  const Pitch pitches[] = {{1000, 200, "d10@157"}, {1000, 50, "d10@50"}, {0, 150, "d10@150"}, {100, 200, "d10@200"},
                           {2000, 200, "d10@78"}};
  for (const Pitch& p : pitches) {
    s.model->m_Zhuang.m_fAsXu[2] = p.required;
    z.m_sdGuJin.m_nDis = p.largest;
    s.sgt->Get_PeiJinAs();
    EXPECT_STREQ(z.m_szGuJin, p.text) << p.required << " " << p.largest;
  }
  // Designed in HRB400, drawn in weaker bars: the requirement is carried over first.
  // 4 bar areas of HRB400 are 4.8 of HRB335, so 6 bars; 1000 mm²/m of HRB400
  // stirrups are 1333 of HPB300, so @117.
  s.model->m_Zhuang.m_nZhuJinDj = 3, s.model->m_Zhuang.m_nGuJinDj = 3;
  z.m_sdBei.m_nDia = 20;
  s.model->m_Zhuang.m_fAsXu[0] = 4 * bar, s.model->m_Zhuang.m_fAsXu[2] = 1000;
  z.m_sdGuJin.m_nDis = 200;
  s.sgt->Get_PeiJinAs();
  EXPECT_STREQ(z.m_szZhuJin, "6D20");
  EXPECT_STREQ(z.m_szGuJin, "d10@117");
  const int s157 = pilex::SgtSpiralPitch(1000, 10, 1000);
  EXPECT_GE(2 * 1000.0f / s157 * 78.54f, 1000.0f);
  EXPECT_LT(2 * 1000.0f / (s157 + 1) * 78.54f, 1000.0f);
}

TEST(SgtSetSquarePile, LaysOutAndCutsBars) {
  Edition ed;
  Boxes boxes;
  Set s;
  CZM_Zhuang& pile = s.model->m_Zhuang;
  pile.m_fAsXu[0] = 12000, pile.m_fAsXu[1] = 6000, pile.m_fAsXu[2] = 500;
  pile.m_nZhuJinDj = 2;
  CZM_SGT_Zhuang& z = s.sgt->m_Zhuang;
  z.m_sdBei.m_nGrade = z.m_sdMian.m_nGrade = 2;
  z.m_sdBei.m_nDia = z.m_sdMian.m_nDia = 28;
  // Back moments peak at mid-length; the face carries half of it.
  for (int side = 0; side < 2; ++side) {
    pilex::CZM_DrawWork2* rec = side == 0 ? s.model->m_DrawWorkA : s.model->m_DrawWorkB;
    for (int c = 0; c < 4; ++c) {
      rec[c].m_nNum = 3;
      rec[c].m_List1.RemoveAll(), rec[c].m_List2.RemoveAll();
      for (float x : {0.0f, 8.0f, 16.0f}) rec[c].m_List1.Add(x);
      const float peak = side == 0 ? 4000.0f : -2000.0f;
      for (float v : {0.0f, c == 1 ? peak : peak / 2, 0.0f}) rec[c].m_List2.Add(v);
    }
  }
  ASSERT_EQ(s.sgt->Get_PeiJinAs(), 1);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts[0];
  EXPECT_EQ(s.sgt->m_nSchemeOK[0], 1);
  EXPECT_EQ(s.sgt->m_nSchemeOK[1], 1);
  // The envelopes: the larger case on the back, the larger magnitude on the face, N·mm.
  EXPECT_FLOAT_EQ(s.sgt->m_CutBei.m_WanJu.m_fY[1], 4.0e9f);
  EXPECT_FLOAT_EQ(s.sgt->m_CutMian.m_WanJu.m_fY[1], 2.0e9f);
  EXPECT_FLOAT_EQ(s.sgt->m_CutBei.m_WanJu.m_fX[2], 16000);
  // The bars of both sides are scheduled: every bar has a kind, kind 1 shared.
  int bars = 0;
  for (int n : z.m_arrGenShu) bars += n;
  EXPECT_EQ(bars, s.sgt->m_CutBei.m_nZongGenShu + s.sgt->m_CutMian.m_nZongGenShu);
  EXPECT_EQ(z.m_arrSteel.size(), s.sgt->m_CutBei.m_OutSteel.size() + s.sgt->m_CutMian.m_OutSteel.size() - 1);
  EXPECT_EQ(z.m_arrSteel[0].m_nExtra1, 15800);
  for (size_t k = 0; k < z.m_arrSteel.size(); ++k) EXPECT_EQ(z.m_arrSteel[k].m_nNo, static_cast<int>(k) + 1);
  for (const std::vector<CWiresSteel>& row : z.m_schemeMian.m_listRow)
    for (const CWiresSteel& w : row)
      for (int k : w.m_nSteel) EXPECT_LE(k, static_cast<int>(z.m_arrSteel.size()));

  // A section too small for its bars: one message, the two full-length kinds stay.
  z.m_fB = 200, z.m_fH = 200;
  pile.m_fAsXu[0] = 60000;
  s.sgt->Get_PeiJinAs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("截面尺寸太小，无法布置背侧钢筋!", 0), 0u);
  EXPECT_EQ(s.sgt->m_nSchemeOK[0], 0);
  ASSERT_EQ(z.m_arrSteel.size(), 2u);
  EXPECT_EQ(z.m_arrSteel[1].m_nNo, 2);

  // Stirrups alone failing: the message starts on a new line and the bars are still cut.
  z.m_fB = 1000, z.m_fH = 2000;
  pile.m_fAsXu[0] = 12000, pile.m_fAsXu[2] = 1.0e6f;
  s.sgt->Get_PeiJinAs();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[1], "\n计算箍筋间距 < 箍筋最小间距，无法布置箍筋!");
  EXPECT_EQ(s.sgt->m_nSchemeOK[2], 0);
  EXPECT_GT(z.m_arrSteel.size(), 2u);
}

TEST(SgtSetCutInputs, AnchorageFollowsThePilesConcrete) {
  Edition ed;
  Set s;
  s.model->m_Zhuang.m_nHNTDj = 25;
  CCutsteel cut;
  s.sgt->PrepareData_CutSteel_Back(cut);
  EXPECT_EQ(cut.m_nHnt, 25);
  cut.Set_GangJin();
  cut.Cal_MaoGu();
  EXPECT_NEAR(cut.m_fLa, 0.14f * 300 / 1.27f * 32, 0.5);  // C25, HRB335 Ø32
  // The model's 0.0002 is far below the code's least ratio for a flexural member.
  EXPECT_NEAR(cut.m_fPeiJinLv, 0.45f * 1.27f / 270, 1e-6);  // the back record's HPB300
  EXPECT_FLOAT_EQ(pilex::SgtMinRatio(0.0002f, 30, 3), 0.002f);
  EXPECT_FLOAT_EQ(pilex::SgtMinRatio(0.004f, 30, 3), 0.004f);
  EXPECT_FLOAT_EQ(cut.m_fZ, 2000 - 2 * 100.0f);
  EXPECT_FLOAT_EQ(cut.m_fL, 16);
}

TEST(SgtSetCutOutputs, SidesShareTheFullLengthKind) {
  CCutsteel B, F;
  B.m_nJiBie = F.m_nJiBie = 2;
  B.m_nZhiJing = F.m_nZhiJing = 28;
  B.m_OutSteel = {{1, 2, 28, 15800, 100}, {2, 2, 28, 9000, 3000}, {3, 2, 28, 6000, 5000}};
  B.m_OutGenShu = {4, 4, 4};
  F.m_OutSteel = {{1, 2, 28, 15800, 100}, {2, 2, 28, 7000, 4000}};
  F.m_OutGenShu = {2, 2};
  F.m_OutPai[0] = {CWiresSteel{0, 2, {1, 2, 0}}, CWiresSteel{0, 2, {2, 1, 0}}};
  CZM_SGT s;
  s.m_Zhuang.m_schemeMian.m_nRow = 1;
  s.m_Zhuang.m_schemeBei.m_nRow = 1;
  s.OutputData_CutSteel(B, F);
  const std::vector<COneSteel>& t = s.m_Zhuang.m_arrSteel;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3].m_nNo, 4);
  EXPECT_EQ(t[3].m_nExtra1, 7000);
  const std::vector<CWiresSteel>& row = s.m_Zhuang.m_schemeMian.m_listRow[0];
  EXPECT_EQ(row[0].m_nSteel[0], 1);
  EXPECT_EQ(row[0].m_nSteel[1], 4);
  EXPECT_EQ(row[0].m_nSteel[2], 0);
  EXPECT_EQ(s.m_Zhuang.m_arrGenShu, (std::vector<int>{6, 4, 4, 2}));

  // Other bars on the face: its kinds follow the back's.
  F.m_nZhiJing = 25;
  CZM_SGT u;
  u.m_Zhuang.m_schemeMian.m_nRow = 1;
  u.OutputData_CutSteel(B, F);
  ASSERT_EQ(u.m_Zhuang.m_arrSteel.size(), 5u);
  EXPECT_EQ(u.m_Zhuang.m_schemeMian.m_listRow[0][0].m_nSteel[0], 4);
  EXPECT_EQ(u.m_Zhuang.m_schemeMian.m_listRow[0][0].m_nSteel[1], 5);
}

}  // namespace

namespace {

TEST(SgtSetDrawing, DefaultItemGetsItsSheets) {
  Edition ed;
  Set s;
  s.model->m_Zhuang.m_nJieMian = 0;  // a round pile; the default structure between piles is a wall
  s.model->m_Qiang.m_nJiChu = 1;
  ASSERT_EQ(s.sgt->IniData_FromModel(), 1);
  EXPECT_FLOAT_EQ(s.sgt->m_Zhuang.m_fL, 16000);
  EXPECT_FLOAT_EQ(s.sgt->m_Zhuang.m_fB, 1500);
  s.sgt->Get_PeiJinAs();
  suite_test::TempDir dir("sgt_draw");
  const struct {
    int tab;
    const char* title;
  } sheets[] = {{0, "2-2"}, {2, "挡土墙断面图"}};
  for (const auto& sh : sheets) {
    s.sgt->m_nSGTType = sh.tab;
    CPenSGT pen;
    ASSERT_EQ(s.sgt->Draw_SGT(&pen, 0, 0), 1) << sh.tab;
    EXPECT_NE(pen.FindText(sh.title), nullptr) << sh.tab;
    const std::string path = dir.File("sheet" + std::to_string(sh.tab) + ".dxf");
    ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
    const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
    if (!audit.skipped) {
      EXPECT_TRUE(audit.Clean()) << audit.output;
    }
  }
  // What cannot be drawn draws nothing and says so.
  for (int tab : {1, 3}) {
    s.sgt->m_nSGTType = tab;
    CPenSGT pen;
    EXPECT_EQ(s.sgt->Draw_SGT(&pen, 0, 0), 0) << tab;
    EXPECT_EQ(pen.GetEntityCount(), 0) << tab;
  }
}

}  // namespace

namespace {

TEST(SgtSetDrawing, DefaultRectangularItemGetsItsPileSheet) {
  Edition ed;
  Boxes boxes;
  Set s;
  ASSERT_EQ(s.model->m_Zhuang.m_nJieMian, 1);  // a new item's pile is rectangular
  s.sgt->IniData_FromModel();
  ASSERT_EQ(s.sgt->Get_PeiJinAs(), 1);
  ASSERT_EQ(s.sgt->m_nSchemeOK[0] && s.sgt->m_nSchemeOK[1], 1);
  CPenSGT pen;
  ASSERT_EQ(s.sgt->Draw_SGT(&pen, 0, 0), 1);
  const char* const titles[] = {"D-D截面", "A-A截面", "B-B截面", "竖向钢筋详图", "C-C 截面",
                                "C-C 截面箍筋图", "桩竖向主筋布置图", "单桩工程量表", "附注:"};
  DxfText* last = nullptr;
  for (const char* t : titles) {
    DxfText* found = pen.FindText(t, last);
    ASSERT_NE(found, nullptr) << t;  // each after the one before
    last = found;
  }
  EXPECT_NEAR(pen.GetFRect().Width(), 59400, 1);
  // Every bar kind of the table is scheduled with its bars.
  const CZM_SGT_Zhuang& z = s.sgt->m_Zhuang;
  ASSERT_EQ(z.m_arrSteelAll.size(), z.m_arrSteel.size() + 3);
  for (size_t i = 0; i < z.m_arrSteel.size(); ++i) {
    CString total;
    total.Format(" %.1f", z.m_arrGenShu[i] * z.m_arrSteelAll[i].m_nExtra1 / 1000.0f);
    EXPECT_NE(pen.FindText(total.GetString()), nullptr) << total.GetString();
  }
  TempDir dir("sgt_square_set");
  const std::string path = dir.File("pile.dxf");
  ASSERT_EQ(pen.Write_MemDxf_To_File(path.c_str()), 1);
  const suite_test::DxfAudit audit = suite_test::AuditDxf(path);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }

  // Bars that could not be laid out are not drawn.
  s.sgt->m_Zhuang.m_fB = s.sgt->m_Zhuang.m_fH = 200;
  s.model->m_Zhuang.m_fAsXu[0] = 60000;
  s.sgt->Get_PeiJinAs();
  CPenSGT failed;
  EXPECT_EQ(s.sgt->Draw_SGT(&failed, 0, 0), 0);
  EXPECT_EQ(failed.GetEntityCount(), 0);
}

}  // namespace

namespace {

// The cut-off of each side takes the grouping settings of its own record: a fresh drawing hands
// 2, 4, 1000, 3 and 500 to both (not the cut-off's own 5000 and 0), and the second record moves
// only the face.
TEST(SgtSetCutOptions, EachSideTakesItsOwnRecord) {
  struct Expect {
    int kept, steps;
    float lower;
    int group;
    float gap;
  };
  auto check = [](const CCutsteel& c, const Expect& e, const char* side) {
    EXPECT_EQ(c.m_Opt.m_nTongChangMin, e.kept) << side;
    EXPECT_EQ(c.m_Opt.m_nFenLeiShu, e.steps) << side;
    EXPECT_FLOAT_EQ(c.m_Opt.m_fChangDuMin, e.lower) << side;
    EXPECT_EQ(c.m_Opt.m_nGenShuMin, e.group) << side;
    EXPECT_FLOAT_EQ(c.m_Opt.m_fChaZhiMin, e.gap) << side;
  };
  Set s;
  CCutsteel back, face;
  ASSERT_EQ(s.sgt->PrepareData_CutSteel_Back(back), 1);
  ASSERT_EQ(s.sgt->PrepareData_CutSteel_Face(face), 1);
  check(back, {2, 4, 1000, 3, 500}, "back");
  check(face, {2, 4, 1000, 3, 500}, "face");
  CZM_SGT_PeiJinOpt& o = s.sgt->m_Zhuang.m_optMian;
  o.m_nMinGenShu = 3, o.m_nFenDuan = 6, o.m_fXiaXian = 1500, o.m_nMinZuGenShu = 2, o.m_fMinJianJu = 800;
  CCutsteel back2, face2;
  ASSERT_EQ(s.sgt->PrepareData_CutSteel_Back(back2), 1);
  ASSERT_EQ(s.sgt->PrepareData_CutSteel_Face(face2), 1);
  check(back2, {2, 4, 1000, 3, 500}, "back");
  check(face2, {3, 6, 1500, 2, 800}, "face");
}

}  // namespace
