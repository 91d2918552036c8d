// The lattice anchored wall: its working grid, sections, springs, checks and
// data file, and the sharing of the face pressure between the beams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "codebook/material.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/jpdtq_gegou.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

bool Said(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text == CString(text)) return true;
  return false;
}

TEST(LatticeWall, DefaultGridSectionsAndOutline) {
  CJPDTQ_GeGou g;
  EXPECT_EQ(g.m_nType, 13);
  EXPECT_EQ(g.TypeTag(), CString("jpgg"));
  EXPECT_EQ(g.m_nMaoGanNum, 3);
  // Rows 2.5 m apart vertically on a 1:0.2 face are 2.5 / cos θ apart along it.
  const float face = 2.5f / 0.980581f;
  EXPECT_NEAR(g.m_fShangL, face, 1e-4);
  EXPECT_NEAR(g.m_fJianJu_JS[1], face, 1e-4);
  EXPECT_NEAR(g.m_fJianJu_JS[2], face, 1e-4);
  EXPECT_NEAR(g.m_fXiaL, face, 1e-4);
  EXPECT_NEAR(g.Get_L_Y(), 10.1980f, 1e-4);
  EXPECT_FLOAT_EQ(g.Get_L_X(), 11.2f);
  EXPECT_NEAR(g.Get_H_Qiang(), 10.0f, 1e-5);
  EXPECT_EQ(g.Cal_BanType(), 4);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(g.m_fDuanL[k], face, 1e-4) << k;
  EXPECT_FLOAT_EQ(g.m_fDuanL[4], 0);

  EXPECT_FLOAT_EQ(g.Get_Area_X(), 0.32f);
  EXPECT_NEAR(g.Get_Iy_Y(), 0.017067f, 1e-6);
  EXPECT_NEAR(g.Get_It_X(), 0.011719f, 1e-6);
  float E, nu, G;
  g.GetMtrlPara(E, nu, G);
  Con_Prop c30;
  get_rc_property(30, &c30);
  EXPECT_FLOAT_EQ(E, c30.Ec);
  EXPECT_NEAR(G, E / (2 * (1 + nu)), 1e-3 * E);

  float x[4], y[4];
  ASSERT_EQ(g.GetQiangJiaoDian(x, y), 4);
  const float ex[4] = {0, 0.78446f, -1.21554f, -2}, ey[4] = {0, -0.15689f, -10.15689f, -10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-4) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-4) << i;
  }
  EXPECT_FLOAT_EQ(g.m_fZhiX, -2);
  EXPECT_FLOAT_EQ(g.m_fZhongY, y[2]);

  // Element lengths of the 3 × 3 grid: 20 horizontal elements, then 20 vertical ones.
  const struct {
    int e;
    float len;
  } lengths[] = {{1, 1.6f}, {2, 4.0f}, {4, 1.6f}, {5, 1.6f}, {20, 1.6f}, {21, face}, {25, face},
                 {26, face}, {30, face}, {31, face}, {36, face}, {40, face}};
  for (const auto& c : lengths) EXPECT_NEAR(g.JiSuan_Length(c.e), c.len, 1e-4) << c.e;
}

TEST(LatticeWall, GridEdgesFromTheAnchorRows) {
  // Rows reaching below the toe: no bottom span.
  CJPDTQ_GeGou low;
  for (int k = 0; k < 3; ++k) low.m_MaoGan[k].m_fJianJu = 3.5f;
  low.ReSet_Data();
  EXPECT_FLOAT_EQ(low.m_fXiaL, 0);
  EXPECT_EQ(low.Cal_BanType(), 3);
  EXPECT_FLOAT_EQ(low.m_fDuanL[3], 0);
  ClearMessageLog();
  EXPECT_EQ(low.CheckData(), 0);
  EXPECT_TRUE(Said("注意：锚杆(索)低于格构梁前坡线！"));

  // A first row at the top: no top span.
  CJPDTQ_GeGou top;
  top.m_MaoGan[0].m_fJianJu = 0;
  top.ReSet_Data();
  EXPECT_FLOAT_EQ(top.m_fShangL, 0);
  EXPECT_NEAR(top.m_fDuanL[0], top.m_fJianJu_JS[1], 1e-6);
  EXPECT_EQ(top.Cal_BanType(), 3);

  // A tiny overhang is absent from the working grid but kept as entered.
  CJPDTQ_GeGou tip;
  tip.m_fZuoXuanL = 0.01f;
  tip.ReSet_Data();
  EXPECT_FLOAT_EQ(tip.m_fLiang_JS[4], 0);
  EXPECT_FLOAT_EQ(tip.JiSuan_Length(1), 0.01f);
  EXPECT_FLOAT_EQ(tip.Get_L_X(), 0.01f + 1.6f + 8.0f);

  // Twenty beams with both end spans give 21 spans, all kept.
  CJPDTQ_GeGou tall;
  tall.m_nPingLiangNum = 20;
  tall.m_fQiangGao = 60;
  tall.m_fPoDu = 0;
  for (int k = 0; k < 20; ++k) tall.m_MaoGan[k].m_fJianJu = 2.5f;
  tall.ReSet_Data();
  EXPECT_EQ(tall.m_nMaoGanNum, 20);
  EXPECT_EQ(tall.Cal_BanType(), 21);
  EXPECT_FLOAT_EQ(tall.m_fDuanL[20], 10.0f);
  tall.Get_Ban_Info();
  EXPECT_EQ(tall.m_Ban.m_nBanTypeNum, 21);
  EXPECT_FLOAT_EQ(tall.m_Ban.m_BanType[20].m_fKuan, 1.0f);
}

TEST(LatticeWall, SpacingTexts) {
  const struct {
    const char* text;
    std::vector<float> values;
  } cases[] = {{"3@2,1.5", {2, 2, 2, 1.5f}}, {"2@3,,4", {3, 3}}, {"", {}}, {"@5", {5}}, {"x,2", {0, 2}},
               {"1.0,1.0,1.0", {1, 1, 1}}};
  for (const auto& c : cases) {
    CArray<float, float> v;
    CJPDTQ_GeGou::Form_JianjuArray(v, c.text);
    ASSERT_EQ(v.GetSize(), static_cast<int>(c.values.size())) << c.text;
    for (int i = 0; i < v.GetSize(); ++i) EXPECT_FLOAT_EQ(v[i], c.values[i]) << c.text;
  }
  // The row distances go through the text with one decimal.
  CJPDTQ_GeGou g;
  g.IniData_FromZT();
  EXPECT_EQ(g.m_strJianJu, CString("2.5,2.5,"));
  EXPECT_EQ(g.m_nPingLiangM1, 2);
  EXPECT_FLOAT_EQ(g.m_fJianJu_JS[2], 2.5f);
}

TEST(LatticeWall, AnchorSpringsAtTheNodes) {
  for (int C = 1; C <= 4; ++C) {
    CJPDTQ_GeGou g;
    g.m_nShuLiangNum = C;
    for (int r = 0; r < 3; ++r) g.m_MaoGan[r].m_fKt = 10.0f * (r + 1);
    g.m_TanHuang_Zhong[1].m_fKt = g.m_TanHuang_You[1].m_fKt = -1;  // stale values to be replaced
    g.ReSet_Data();
    g.Set_K_MG_TO_Model();
    g.Form_K_TanHuang();
    for (int r = 0; r <= 4; ++r)
      for (int j = 0; j <= C + 1; ++j) {
        const float want = (r >= 1 && r <= 3 && j >= 1 && j <= C) ? 10.0f * r : 0.0f;
        EXPECT_FLOAT_EQ(g.m_fK_JieDian[g.NodeNo(r, j)], want) << "C " << C << " node " << r << "," << j;
      }
    EXPECT_EQ(g.IsTanXingMaoGan(), 1);
  }
}

// A lattice that passes the building-slope checks: one back slope line for the Coulomb pressure.
CJPDTQ_GeGou Passing() {
  CJPDTQ_GeGou g;
  g.m_nPoXianNum = 1;
  return g;
}

TEST(LatticeWall, ChecksReportsAndStabilityAnchors) {
  CJPDTQ_GeGou ok = Passing();
  ClearMessageLog();
  EXPECT_EQ(ok.CheckData(), 1) << (MessageLog().empty() ? "" : MessageLog().front().text.GetString());

  const struct {
    const char* why;
    void (*change)(CJPDTQ_GeGou&);
    const char* message;
  } cases[] = {
      {"vertical beam of exactly 2as", [](CJPDTQ_GeGou& g) { g.m_fShuLiangH = 0.1f; }, "注意：竖梁高≤2as!"},
      {"horizontal beam below 2as", [](CJPDTQ_GeGou& g) { g.m_fPingLiangH = 0.09f; }, "注意：平梁高≤2as!"},
      {"plates lapping past half a beam",
       [](CJPDTQ_GeGou& g) { g.m_Ban.m_bHaveBan = 1, g.m_Ban.m_fDaJieLen = 0.21f; },
       "注意：挡板搭接长度大于0.5倍的竖梁宽!"},
      {"too many horizontal beams", [](CJPDTQ_GeGou& g) { g.m_nPingLiangNum = 21; }, "注意：格构平梁数应在1～20之间！"},
      {"no vertical beam", [](CJPDTQ_GeGou& g) { g.m_nShuLiangNum = 0; }, "注意：格构竖梁数至少为1！"},
      {"more nodes than the table", [](CJPDTQ_GeGou& g) { g.m_nShuLiangNum = 118; }, "注意：格构节点数超过600，请减少平梁数或竖梁数！"},
      {"flat beam", [](CJPDTQ_GeGou& g) { g.m_fPingLiangB = 0; }, "注意：墙高、竖梁间距及梁截面尺寸必须大于0！"},
      // The wall's anchor rows count, also beyond the beams the grid has not yet been refreshed to.
      {"a fourth anchor row below the toe",
       [](CJPDTQ_GeGou& g) {
         g.m_nMaoGanNum = 4;
         for (int k = 0; k < 4; ++k) g.m_MaoGan[k].m_fJianJu = k < 3 ? 3.0f : 2.0f;
       },
       "注意：锚杆(索)低于格构梁前坡线！"},
  };
  for (const auto& c : cases) {
    CJPDTQ_GeGou g = Passing();
    c.change(g);
    const CJPDTQ_GeGou before = g;
    ClearMessageLog();
    EXPECT_EQ(g.CheckData(), 0) << c.why;
    EXPECT_TRUE(Said(c.message)) << c.why;
    ASSERT_FALSE(MessageLog().empty()) << c.why;
    EXPECT_EQ(MessageLog().back().text, CString("数检失败：请检查输入数据！")) << c.why;
    EXPECT_EQ(g.m_nPingLiangNum, before.m_nPingLiangNum);
    EXPECT_FLOAT_EQ(g.m_fShuLiangH, before.m_fShuLiangH);
  }
  // Anchor rows the wall does not have do not count.
  CJPDTQ_GeGou fewer = Passing();
  fewer.m_nMaoGanNum = 2;
  for (int k = 0; k < 3; ++k) fewer.m_MaoGan[k].m_fJianJu = 4.0f;
  ClearMessageLog();
  EXPECT_EQ(fewer.CheckData(), 1);

  // The building-slope checks give their own verdict line before the lattice's steps run, and the
  // lattice's steps end with another.
  auto verdicts = [] {
    const auto log = MessageLog();
    return std::count_if(log.begin(), log.end(),
                         [](const JsMessage& m) { return m.text == CString("数检失败：请检查输入数据！"); });
  };
  CJPDTQ_GeGou base;  // no back slope line
  base.m_fShuLiangH = 0.1f;
  ClearMessageLog();
  EXPECT_EQ(base.CheckData(), 0);
  EXPECT_EQ(verdicts(), 2);
  EXPECT_TRUE(Said("注意：竖梁高≤2as!"));
  EXPECT_EQ(MessageLog().back().text, CString("数检失败：请检查输入数据！"));
  CJPDTQ_GeGou thin = Passing();
  thin.m_fShuLiangH = 0.1f;
  ClearMessageLog();
  EXPECT_EQ(thin.CheckData(), 0);
  EXPECT_EQ(verdicts(), 1);

  // Continuous plates may lap further.
  CJPDTQ_GeGou cont = Passing();
  cont.m_Ban.m_bHaveBan = 1, cont.m_Ban.m_nBanMoXing = 1, cont.m_Ban.m_fDaJieLen = 0.3f;
  ClearMessageLog();
  EXPECT_EQ(cont.CheckData(), 1);

  int n = 0;
  ok.OutJsContent(nullptr, n);
  EXPECT_EQ(n, 4);
  ok.m_Ban.m_bHaveBan = 1, ok.m_bZTWD = 1, n = 0;
  ok.OutJsContent(nullptr, n);
  EXPECT_EQ(n, 6);

  float x1[20], y1[20], x2[20], y2[20];
  ASSERT_EQ(ok.Get_JinDai_ZTWD(x1, y1, x2, y2), 3);
  const float al = 10 * 3.1415927f / 180;
  EXPECT_NEAR(x1[0], -0.5f + 5 * std::cos(al), 1e-4);
  EXPECT_NEAR(y1[0], -2.5f - 5 * std::sin(al), 1e-4);
  EXPECT_NEAR(x2[2], -1.5f + 10 * std::cos(al), 1e-4);
  EXPECT_NEAR(y2[2], -7.5f - 10 * std::sin(al), 1e-4);
  ok.m_nJinDaiZuoYong = 2;
  EXPECT_EQ(ok.Get_JinDai_ZTWD(x1, y1, x2, y2), 0);
}

TEST(LatticeWall, LayersOverTheWallHeight) {
  CJPDTQ_GeGou g;
  g.m_nTuCengNum_Up = 3;
  g.m_TuCeng_Up[0].m_fHou = 4, g.m_TuCeng_Up[1].m_fHou = 8, g.m_TuCeng_Up[2].m_fHou = 3;
  g.m_TuCeng_Up[1].m_fFai = 33;
  g.JPTuCengLayer_to_DTQTuCeng();
  ASSERT_EQ(g.m_nTuCengNum, 2);
  EXPECT_FLOAT_EQ(g.m_TuCeng[0].m_fHou, 4);
  EXPECT_NEAR(g.m_TuCeng[1].m_fHou, 6, 1e-4);
  EXPECT_FLOAT_EQ(g.m_TuCeng[1].m_fFai, 33);
  g.m_nTuCengNum_Up = 1;
  g.JPTuCengLayer_to_DTQTuCeng();
  ASSERT_EQ(g.m_nTuCengNum, 1);
  EXPECT_NEAR(g.m_TuCeng[0].m_fHou, 10, 1e-4);
  // Without upper layers there is nothing to walk: the fill layers stay as they were.
  g.m_nTuCengNum = 2, g.m_TuCeng[0].m_fHou = 3, g.m_TuCeng[0].m_fFai = 28;
  g.m_nTuCengNum_Up = 0;
  g.JPTuCengLayer_to_DTQTuCeng();
  EXPECT_EQ(g.m_nTuCengNum, 2);
  EXPECT_FLOAT_EQ(g.m_TuCeng[0].m_fHou, 3);
  EXPECT_FLOAT_EQ(g.m_fTianTu_Fai, 28);

  g.m_nBianPoType = JP_YANZHI;
  g.m_YanCeng.m_fGama = 24;
  g.m_nTuCengNum_Down = 2;
  g.JPTuCengLayer_to_DTQTuCeng();
  ASSERT_EQ(g.m_nTuCengNum, 3);
  EXPECT_FLOAT_EQ(g.m_TuCeng[0].m_fGamaF, 14);
  EXPECT_NEAR(g.m_TuCeng[0].m_fHou, 10, 1e-4);
  EXPECT_FLOAT_EQ(g.m_fTianTu_Gama, 24);
}

TEST(LatticeWall, DataFileRoundTripAndRefusals) {
  TempDir dir("murus");
  CJPDTQ_GeGou g;
  g.m_nPingLiangNum = 4;
  g.m_nShuLiangNum = 5;
  g.m_fPoDu = 0.35f;
  g.m_fZeta = 1.45f;
  g.m_bTanXing = 0;
  g.m_TanHuang_Zhong[4].m_fKt = 21.25f;
  g.m_TanHuang_You[2].m_nValue = 3;
  g.m_PeiJinCS.m_nZongJinZhiJing = 25;
  g.m_MaoGan[3].m_fJiaoDu = 17;
  g.ReSet_Data();
  std::string a = dir.File("gg.a"), b = dir.File("gg.b");
  ASSERT_EQ(g.SaveData(a.data()), 1);
  const std::string text = ReadFile(a);
  EXPECT_EQ(text.rfind("DTQ_JPGG_V10\n0.350000,10.000000,4,5,", 0), 0u);
  CJPDTQ_GeGou r;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_nShuLiangNum, 5);
  EXPECT_FLOAT_EQ(r.m_fZeta, 1.45f);
  EXPECT_EQ(r.m_bTanXing, 0);
  EXPECT_FLOAT_EQ(r.m_TanHuang_Zhong[4].m_fKt, 21.25f);
  EXPECT_EQ(r.m_TanHuang_You[2].m_nValue, 3);
  EXPECT_EQ(r.m_PeiJinCS.m_nZongJinZhiJing, 25);
  EXPECT_FLOAT_EQ(r.m_MaoGan[3].m_fJiaoDu, 17);
  ASSERT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(b), text);

  // The stream forms hold the lattice's own block: the lines after the identifier, up to the
  // anchored-wall block; read back alone they give the lattice's fields.
  {
    const std::string blockPath = dir.File("gg.block");
    FILE* fp = std::fopen(blockPath.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(g.SaveData(fp), 1);
    std::fclose(fp);
    const std::string block = ReadFile(blockPath);
    EXPECT_EQ(text.compare(std::string("DTQ_JPGG_V10\n").size(), block.size(), block), 0) << block;
    EXPECT_EQ(block.find("DTQ_JPGG_V10"), std::string::npos);
    EXPECT_EQ(std::count(block.begin(), block.end(), '\n'), 2 + 3 * 4 + 2);
    CJPDTQ_GeGou s;
    fp = std::fopen(blockPath.c_str(), "r");
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(s.LoadData(fp), 1);
    std::fclose(fp);
    EXPECT_EQ(s.m_nShuLiangNum, 5);
    EXPECT_FLOAT_EQ(s.m_TanHuang_Zhong[4].m_fKt, 21.25f);
    EXPECT_EQ(s.m_PeiJinCS.m_nZongJinZhiJing, 25);
    EXPECT_EQ(s.LoadData(static_cast<FILE*>(nullptr)), 0);
  }

  // The building-slope block's older versions 2 and 4 still read.
  for (int version : {2, 4}) {
    std::string old = text;
    const size_t line = old.find("\n0,1,0,");
    ASSERT_NE(line, std::string::npos);
    const size_t fifth = old.find(",5,", line);
    ASSERT_NE(fifth, std::string::npos);
    old.replace(fifth, 3, "," + std::to_string(version) + ",");
    const size_t tail = old.rfind(", 0, 0\n");
    ASSERT_NE(tail, std::string::npos);
    old.replace(tail, 7, version == 2 ? "\n" : ", 0\n");
    std::string c = dir.File("old" + std::to_string(version));
    WriteFile(c, old);
    CJPDTQ_GeGou o;
    ASSERT_EQ(o.LoadData(c.data()), 1) << version;
    EXPECT_FLOAT_EQ(o.m_TanHuang_Zhong[4].m_fKt, 21.25f);
  }

  // A lattice block of version 0 has no reinforcement lines.
  {
    std::string old = text;
    const size_t first = old.find('\n') + 1, eol = old.find('\n', first);
    ASSERT_EQ(old.substr(eol - 2, 2), ",2");
    old.replace(eol - 2, 2, ",0");
    const std::string bars = "30,50.000000,3,2\n100,25,1,1\n";
    const size_t at = old.find(bars);
    ASSERT_NE(at, std::string::npos);
    old.erase(at, bars.size());
    std::string c = dir.File("v0");
    WriteFile(c, old);
    CJPDTQ_GeGou o;
    ASSERT_EQ(o.LoadData(c.data()), 1);
    EXPECT_EQ(o.m_PeiJinCS.m_nZongJinZhiJing, 20);
    EXPECT_FLOAT_EQ(o.m_PeiJinCS.m_fAs, 50);
  }

  // Oversized beam counts, a cut file and another type's file are refused; the model is kept.
  std::string big = text;
  big.replace(big.find(",4,5,"), 5, ",25,5,");
  size_t fifth = 0;
  for (int i = 0; i < 5; ++i) fifth = text.find('\n', fifth) + 1;
  std::string cut = text.substr(0, fifth);  // the spring lines end early
  CJPDTQ_PaiZhuang pile;
  std::string foreign = dir.File("pz");
  ASSERT_EQ(pile.SaveData(foreign.data()), 1);
  for (const std::string& bad : {big, cut, ReadFile(foreign)}) {
    std::string c = dir.File("bad");
    WriteFile(c, bad);
    CJPDTQ_GeGou held;
    held.m_fQiangGao = 7.75f;
    held.m_nPingLiangNum = 2;
    EXPECT_EQ(held.LoadData(c.data()), 0);
    EXPECT_FLOAT_EQ(held.m_fQiangGao, 7.75f);
    EXPECT_EQ(held.m_nPingLiangNum, 2);
  }
}

// A value typed with more decimals than a field's format keeps comes back as it was saved, in
// the lattice's own lines, the anchored walls' block and the building-slope base alike.
TEST(LatticeWall, ValuesBeyondTheirFieldsDecimalsComeBackWhole) {
  TempDir dir("murus");
  CJPDTQ_GeGou g;
  g.m_fPoDu = 0.0000125f;             // lattice line 1
  g.m_fPingLiangB = 0.3456789f;       // lattice line 2
  g.m_TanHuang_Zuo[1].m_fKt = 2.3456789f;
  g.m_PeiJinCS.m_fAs = 0.0012345f;    // bar record
  g.m_fGongKuangPara = 1.2345678f;    // anchored block
  g.m_Ban.m_BanType[0].m_fKuan = 1.2345678f;
  g.m_Ban.m_fDaJieLen = 0.0000125f;
  g.m_LiZhu.m_fH1 = 3.2345678f;
  g.m_LiZhu.m_fA = 0.0000125f;
  g.m_fYjlFanLi5 = 0.1234567f;
  g.m_fQiangDingBiaoGao = 0.0012345f;  // building-slope base
  std::string a = dir.File("gg.a"), b = dir.File("gg.b");
  ASSERT_EQ(g.SaveData(a.data()), 1);
  CJPDTQ_GeGou r;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_fPoDu, g.m_fPoDu);
  EXPECT_EQ(r.m_fPingLiangB, g.m_fPingLiangB);
  EXPECT_EQ(r.m_TanHuang_Zuo[1].m_fKt, g.m_TanHuang_Zuo[1].m_fKt);
  EXPECT_EQ(r.m_PeiJinCS.m_fAs, g.m_PeiJinCS.m_fAs);
  EXPECT_EQ(r.m_fGongKuangPara, g.m_fGongKuangPara);
  EXPECT_EQ(r.m_Ban.m_BanType[0].m_fKuan, g.m_Ban.m_BanType[0].m_fKuan);
  EXPECT_EQ(r.m_Ban.m_fDaJieLen, g.m_Ban.m_fDaJieLen);
  EXPECT_EQ(r.m_LiZhu.m_fH1, g.m_LiZhu.m_fH1);
  EXPECT_EQ(r.m_LiZhu.m_fA, g.m_LiZhu.m_fA);
  EXPECT_EQ(r.m_fYjlFanLi5, g.m_fYjlFanLi5);
  EXPECT_EQ(r.m_fQiangDingBiaoGao, g.m_fQiangDingBiaoGao);
  // Only the cut values take more digits: the rest of the line keeps its own format.
  const std::string text = ReadFile(a);
  EXPECT_NE(text.find("\n1.25e-05,"), std::string::npos) << text;
  EXPECT_NE(text.find("\n1,2.3456788\n1,15.500000\n"), std::string::npos) << text;
  ASSERT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(b), text);
}

TEST(LatticeWall, CopiesDesignTheirOwnAnchors) {
  auto* source = new CJPDTQ_GeGou;
  source->m_MaoGan[0].m_fNd = 200;
  source->MaoGanSheJi();
  CJPDTQ_GeGou copy(*source);
  CJPDTQ_GeGou assigned;
  assigned = *source;
  for (CJPDTQ_GeGou* w : {&copy, &assigned}) {
    EXPECT_EQ(w->m_MaoGanSheJi.m_pMaoGan, w->m_MaoGan);
    EXPECT_EQ(w->m_MaoGanSheJi.m_pCS, &w->m_MaoGanCS);
  }
  const float asSource = source->m_MaoGan[0].m_fAsReq;
  delete source;
  // The copy's design reaches only its own rows (a memory checker would see the freed source otherwise).
  copy.m_MaoGan[0].m_fNd = 400;
  copy.m_MaoGanSheJi.Cal_As();
  EXPECT_GT(copy.m_MaoGan[0].m_fAsReq, asSource);
}

// The anchors of a lattice hang from its own height and start on the face of its vertical
// beams, whatever the design object held before: a design run after the anchor sketch (which
// writes its geometry into the design object) gives the rows a design gives before it.
TEST(LatticeWall, AnchorDesignReadsTheLatticesHeightAndBeamDepth) {
  struct Case {
    float height, depth;
  } cases[] = {{10.0f, 0.8f}, {6.0f, 0.5f}, {14.0f, 1.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    CJPDTQ_GeGou g;
    g.m_fQiangGao = c.height, g.m_fShuLiangH = c.depth;
    g.ReSet_Data();
    for (int i = 0; i < g.m_nMaoGanNum; ++i) g.m_MaoGan[i].m_fNd = 150;
    // What a column wall's design left behind in the object, as an item opened before would.
    g.m_MaoGanSheJi.m_fH1 = 8, g.m_MaoGanSheJi.m_fZhuHou = 1.5f;
    ASSERT_EQ(g.MaoGanSheJi(), 1);
    float z = 0;
    for (int i = 0; i < g.m_nMaoGanNum; ++i) {
      z += g.m_MaoGan[i].m_fJianJu;
      EXPECT_FLOAT_EQ(g.m_MaoGan[i].m_fBiaoGao, c.height - z) << i;
    }
    const CJPDTQ_GeGou first(g);
    CBase_SGT sketch;
    ASSERT_EQ(g.Draw_MGJianTu(&g, &sketch), 1);
    ASSERT_EQ(g.MaoGanSheJi(), 1);
    for (int i = 0; i < g.m_nMaoGanNum; ++i) {
      EXPECT_FLOAT_EQ(g.m_MaoGan[i].m_fZiYouL, first.m_MaoGan[i].m_fZiYouL) << i;
      EXPECT_FLOAT_EQ(g.m_MaoGan[i].m_fMaoGuL, first.m_MaoGan[i].m_fMaoGuL) << i;
    }
  }
}

// A lattice's rows carry the force normal to its leaning face; the steel is sized for the
// axial force, that normal force over cos(α − θ) with θ the face's lean, and not over cos α
// as on a vertical face (which would count the anchor's angle twice where the face leans with it).
TEST(LatticeWall, AnchorSteelIsSizedForTheAxialForceOfTheLeaningFace) {
  struct Case {
    float n, alpha, normal;
  } cases[] = {{0.0f, 15.0f, 300.0f}, {0.2f, 10.0f, 466.67f}, {0.5f, 0.0f, 250.0f}, {0.5f, 35.0f, 120.0f}};
  for (const Case& c : cases) {
    CJPDTQ_GeGou g;
    g.m_fPoDu = c.n;
    g.m_MaoGan[0].m_fJiaoDu = c.alpha;
    g.m_MaoGan[0].m_fForce[0] = c.normal;
    g.m_nNeiLiZuHe = 0;
    g.MaoGan_NeiLi();
    g.MaoGanSheJi();
    const CJP_MaoGanItem& a = g.m_MaoGan[0];
    const float axial = a.m_fNd / std::cos((c.alpha * 3.1415927f / 180) - std::atan(c.n));
    // The area over the axial force is the same (factor over strength) for every lean: that of
    // an anchor at right angles to an upright face, where normal and axial force are one.
    const float perKn = a.m_fAsReq / axial;
    CJPDTQ_GeGou upright;
    upright.m_fPoDu = 0;
    upright.m_MaoGan[0].m_fJiaoDu = 0;
    upright.m_MaoGan[0].m_fForce[0] = 100;
    upright.m_nNeiLiZuHe = 0;
    upright.MaoGan_NeiLi();
    upright.MaoGanSheJi();
    EXPECT_NEAR(perKn, upright.m_MaoGan[0].m_fAsReq / upright.m_MaoGan[0].m_fNd, 1e-4f * perKn)
        << "n " << c.n << " alpha " << c.alpha;
  }
}

// ---------------------------------------------------------------- load sharing

// One panel of the given class and size inside a lattice, under a uniform pressure.
struct PanelCase {
  const char* name;
  int row, col;  // panel row and column in a 3 × 3 lattice
  float W, h;
};

// A 3 × 3 lattice whose panel (row, col) is W × h, with all other spans 2.
CJPDTQ_GeGou LatticeFor(const PanelCase& c) {
  CJPDTQ_GeGou g;
  g.m_fPoDu = 0;
  const float hs[4] = {c.row == 0 ? c.h : 2, c.row == 1 ? c.h : 2, c.row == 2 ? c.h : 2, c.row == 3 ? c.h : 2};
  for (int k = 0; k < 3; ++k) g.m_MaoGan[k].m_fJianJu = hs[k];
  g.m_fQiangGao = hs[0] + hs[1] + hs[2] + hs[3];
  g.m_fZuoXuanL = c.col == 0 ? c.W : 2;
  g.m_fYouXuanL = c.col == 3 ? c.W : 2;
  g.m_fShuLiangJianJu = (c.col == 1 || c.col == 2) ? c.W : 2;
  g.ReSet_Data();
  return g;
}

// What one panel hands its beams: the integral of the horizontal pieces plus the
// vertical widths times the pressure over the panel's height.
float HandedOut(CJP_GG_FenPei& d, const PanelCase& c, float q, float h, std::vector<std::vector<float>>* pieces) {
  const int C1 = 4, C2 = 5, Nh = 20;
  float total = 0;
  // Horizontal elements above (node row r) and below (node row r + 1) the panel.
  for (int i : {c.row, c.row + 1}) {
    float load[6], end[6];
    d.FenPei_XianHeZai(load, end, i * C1 + c.col + 1);
    const int k0 = i == c.row ? 3 : 0;  // the panel lies below the upper element, above the lower one
    float from = 0;
    std::vector<float> seen;
    for (int k = k0; k < k0 + 3; ++k) {
      if (load[k] != 0) total += load[k] * (end[k] - from), seen.push_back(load[k]), seen.push_back(end[k]);
      from = end[k];
    }
    if (pieces) pieces->push_back(seen);
  }
  // Vertical elements left (node column c) and right (node column c + 1) of the panel.
  for (int j : {c.col, c.col + 1}) {
    float load[6], end[6];
    d.FenPei_XianHeZai(load, end, Nh + c.row * C2 + j + 1);
    const float w = j == c.col ? load[3] : load[0];
    total += w * q * h;
    if (pieces) pieces->push_back({w});
  }
  return total;
}

CJP_GG_FenPei Uniform(CJPDTQ_GeGou g, float q) {
  CJP_GG_FenPei d;
  float y[2] = {0, -100}, v[2] = {q, q};
  EXPECT_EQ(d.SetData(2, y, v, v, &g), 1);
  return d;
}

TEST(LatticeLoads, KnownPanels) {
  const struct {
    PanelCase c;
    std::vector<std::vector<float>> want;  // upper and lower horizontal (load, end pairs), left and right width
  } cases[] = {
      {{"interior 4 x 2", 1, 1, 4, 2}, {{5, 1, 10, 3, 5, 4}, {5, 1, 10, 3, 5, 4}, {0.5f}, {0.5f}}},
      {{"interior square", 1, 1, 2, 2}, {{5, 2}, {5, 2}, {0.5f}, {0.5f}}},
      {{"corner square", 0, 0, 2, 2}, {{}, {10, 2}, {0}, {1}}},
      {{"row edge 5 x 2", 0, 1, 5, 2}, {{}, {10, 2, 20, 3, 10, 5}, {1}, {1}}},
      {{"column edge 1.6 x 2.5", 1, 0, 1.6f, 2.5f}, {{12.5f, 0.35f, 6.25f, 1.6f}, {12.5f, 0.35f, 6.25f, 1.6f}, {0}, {0.625f}}},
  };
  for (const auto& k : cases) {
    CJPDTQ_GeGou g = LatticeFor(k.c);
    CJP_GG_FenPei d = Uniform(g, 10);
    std::vector<std::vector<float>> got;
    const float total = HandedOut(d, k.c, 10, k.c.h, &got);
    EXPECT_NEAR(total, k.c.W * k.c.h * 10, 1e-3) << k.c.name;
    ASSERT_EQ(got.size(), k.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].size(), k.want[i].size()) << k.c.name << " part " << i;
      for (size_t j = 0; j < got[i].size(); ++j) EXPECT_NEAR(got[i][j], k.want[i][j], 1e-4) << k.c.name << " " << i;
    }
  }
}

TEST(LatticeLoads, TheProfileIsReadFromTheDistributorsFields) {
  // A caller may fill the profile fields itself after handing over the grid.
  const PanelCase c{"interior 4 x 2", 1, 1, 4, 2};
  CJPDTQ_GeGou g = LatticeFor(c);
  CJP_GG_FenPei d;
  ASSERT_EQ(d.Set_GeGou(&g), 1);
  d.m_nYaLiNum = 2;
  d.m_fYaLiY[0] = 0, d.m_fYaLiY[1] = -100;
  d.m_fYaLiShang[0] = d.m_fYaLiShang[1] = d.m_fYaLiXia[0] = d.m_fYaLiXia[1] = 10;
  EXPECT_NEAR(HandedOut(d, c, 10, c.h, nullptr), 80, 1e-3);
  // A new profile in the fields replaces the old one.
  d.m_fYaLiShang[0] = d.m_fYaLiShang[1] = d.m_fYaLiXia[0] = d.m_fYaLiXia[1] = 20;
  EXPECT_NEAR(HandedOut(d, c, 20, c.h, nullptr), 160, 1e-3);
}

TEST(LatticeLoads, AProfileIsRefusedOnlyWhereItWouldBeReadBackwards) {
  // A profile may start above the face (water standing over the top); once it has gone below
  // the top it must keep falling.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    const char* name;
    std::vector<float> y, p;
    bool taken;
  } cases[] = {
      {"falling", {0, -1, -100}, {0, 10, 1000}, true},
      {"water over the top", {0, 1, -99}, {0, 0, 1000}, true},
      {"rising inside the face", {0, -4, -2}, {0, 40, 20}, false},
      {"back over the top from below it", {0, -1, 1, -99}, {0, 0, 0, 1000}, false},
      {"not a number", {0, nan, -100}, {0, 10, 1000}, false},
      {"a pressure not a number", {0, -1, -100}, {0, nan, 1000}, false},
  };
  const PanelCase c{"interior 4 x 2", 1, 1, 4, 2};
  for (const auto& k : cases) {
    CJPDTQ_GeGou g = LatticeFor(c);
    CJP_GG_FenPei d;
    std::vector<float> y = k.y, p = k.p;
    ClearMessageLog();
    ASSERT_EQ(d.SetData(static_cast<int>(y.size()), y.data(), p.data(), p.data(), &g), k.taken ? 1 : 0) << k.name;
    EXPECT_EQ(Said("注意：格构面上的土压力分布数据有误（点数超过100或位置未自上而下排列），无法分配荷载！"), !k.taken)
        << k.name;
  }
}

TEST(LatticeLoads, TheBandBetweenTheTrianglesCarriesTheMeanOfTheTwoHalves) {
  // A corner panel 2 wide and 0.56 high under a pressure falling from 45.07 at the top to 6.12
  // at 100 m: the band beside the beam's triangle takes h/2·(pu + pl) from the two half-height
  // means, which here differs in the last place from the resultant over the whole height.
  CJPDTQ_GeGou g;
  g.m_fPoDu = 0, g.m_fZuoXuanL = 2;
  g.m_MaoGan[0].m_fJianJu = 0.56f;
  g.ReSet_Data();
  ASSERT_FLOAT_EQ(g.m_fShangL, 0.56f);
  CJP_GG_FenPei d;
  float y[2] = {0, -100}, v[2] = {45.07f, 6.12f};
  ASSERT_EQ(d.SetData(2, y, v, v, &g), 1);
  float load[6], end[6];
  d.FenPei_XianHeZai(load, end, 5);  // node row 1, left overhang: panel 1 above it
  float Z[2] = {0, 100}, up[2] = {45.07f, 6.12f}, lo[2] = {45.07f, 6.12f};
  const float h = 0.56f, half = h / 2;
  const float pu = d.JiFen_YaLi(2, Z, up, lo, 0, half, 0) / half, pl = d.JiFen_YaLi(2, Z, up, lo, half, h, 0) / half;
  ASSERT_NE(half * (pu + pl), d.JiFen_YaLi(2, Z, up, lo, 0, h, 0));
  EXPECT_EQ(load[0], half * (pu + pl));
  EXPECT_FLOAT_EQ(end[0], 2 - h);
}

TEST(LatticeLoads, EveryPanelClassHandsOutTheWholePanel) {
  std::mt19937 rng(20261219);
  std::uniform_real_distribution<float> size(0.2f, 6.0f), pressure(1.0f, 80.0f);
  const struct {
    const char* name;
    int row, col;
  } places[] = {{"corner left top", 0, 0},   {"corner right top", 0, 3}, {"corner left bottom", 3, 0},
                {"corner right bottom", 3, 3}, {"row edge top", 0, 1},   {"row edge bottom", 3, 2},
                {"column edge left", 1, 0},   {"column edge right", 2, 3}, {"interior", 1, 2}};
  // Random sizes plus the borders between the rules.
  std::vector<std::pair<float, float>> sizes = {{2, 2}, {4, 2}, {2, 4}, {1, 2}, {1, 0.5f}, {0.4f, 2}, {5, 2}, {2, 1.00005f}};
  for (int i = 0; i < 40; ++i) sizes.push_back({size(rng), size(rng)});
  for (const auto& p : places)
    for (const auto& [W, h] : sizes) {
      const PanelCase c{p.name, p.row, p.col, W, h};
      const float q = pressure(rng);
      CJPDTQ_GeGou g = LatticeFor(c);
      CJP_GG_FenPei d = Uniform(g, q);
      EXPECT_NEAR(HandedOut(d, c, q, h, nullptr), W * h * q, 2e-4f * W * h * q) << p.name << " W " << W << " h " << h;
    }
}

TEST(LatticeLoads, PlatesFreeEdgesAndProfiles) {
  CJPDTQ_GeGou g = LatticeFor({"interior", 1, 1, 4, 2});
  g.m_Ban.m_bHaveBan = 1;
  CJP_GG_FenPei d = Uniform(g, 10);
  float load[6], end[6];
  d.FenPei_XianHeZai(load, end, 1 * 4 + 1 + 1);
  for (float v : load) EXPECT_FLOAT_EQ(v, 0);
  d.FenPei_XianHeZai(load, end, 20 + 1 * 5 + 1 + 1);
  EXPECT_FLOAT_EQ(load[0], 2.0f);      // the overhang hands over its whole width
  EXPECT_FLOAT_EQ(load[3], 4.0f / 2);  // an interior panel half of it

  // Elements that are no beams (top row, left ends) and panels lower than the tolerance get nothing.
  CJP_GG_FenPei u = Uniform(LatticeFor({"interior", 1, 1, 2, 2}), 10);
  for (int e : {1, 2, 4, 21, 25, 41, 0, -3}) {
    u.FenPei_XianHeZai(load, end, e);
    for (int k = 0; k < 6; ++k) {
      EXPECT_FLOAT_EQ(load[k], 0) << e;
      EXPECT_FLOAT_EQ(end[k], 0) << e;
    }
  }
  CJPDTQ_GeGou flat;
  flat.m_MaoGan[0].m_fJianJu = 0.01f;
  flat.ReSet_Data();
  CJP_GG_FenPei f = Uniform(flat, 10);
  f.FenPei_XianHeZai(load, end, 4 + 2);  // node row 1, below the missing top span
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(load[k], 0);

  // A linear profile with a jump: resultants and break points.
  CJP_GG_FenPei p;
  float y[3] = {-1, -3, -6}, up[3] = {0, 20, 50}, lo[3] = {0, 30, 50};
  ASSERT_EQ(p.SetData(3, y, up, lo, &flat), 1);
  const float Z[3] = {1, 3, 6};
  EXPECT_NEAR(p.JiFen_YaLi(3, Z, up, lo, 0, 6, 0), 20 + 120, 1e-3);  // starts at the first point
  EXPECT_NEAR(p.JiFen_YaLi(3, Z, up, lo, 2, 4, 1), (10 + 20) / 2.0f + (30 + 36.6667f) / 2, 1e-3);
  ASSERT_EQ(p.m_nFenBuNum, 3);
  EXPECT_FLOAT_EQ(p.m_fFenBuWeiZhi[1], 3);
  EXPECT_FLOAT_EQ(p.m_fFenBuShang[1], 20);
  EXPECT_FLOAT_EQ(p.m_fFenBuXia[1], 30);
  EXPECT_FLOAT_EQ(p.JiFen_YaLi(3, Z, up, lo, 7, 9, 0), 0);  // below the profile's end
  EXPECT_FLOAT_EQ(p.JiFen_YaLi(1, Z, up, lo, 0, 6, 0), 0);
  EXPECT_FLOAT_EQ(p.JiFen_YaLi(3, Z, up, lo, 4, 2, 1), 0);
  EXPECT_EQ(p.m_nFenBuNum, 3);  // a reversed range records nothing

  // A vertical element records the break points over its own gap.
  CJPDTQ_GeGou plain;
  plain.m_fPoDu = 0;
  plain.ReSet_Data();  // spans 2.5 each
  ASSERT_EQ(p.SetData(3, y, up, lo, &plain), 1);
  p.FenPei_XianHeZai(load, end, 20 + 1 * 5 + 2);  // below node row 1: depths 2.5 .. 5
  ASSERT_EQ(p.m_nFenBuNum, 3);
  EXPECT_FLOAT_EQ(p.m_fFenBuWeiZhi[0], 2.5f);
  EXPECT_FLOAT_EQ(p.m_fFenBuWeiZhi[2], 5.0f);
  EXPECT_NEAR(p.m_fFenBuShang[2], 30 + 20 * 2 / 3.0f, 1e-3);

  // Profiles the tables cannot hold, or out of order, are refused.
  std::vector<float> many(101, 0.0f), vals(101, 1.0f);
  for (int i = 0; i < 101; ++i) many[i] = -0.1f * i;
  ClearMessageLog();
  EXPECT_EQ(p.SetData(101, many.data(), vals.data(), vals.data(), &plain), 0);
  float rising[2] = {-2, -1};
  EXPECT_EQ(p.SetData(2, rising, vals.data(), vals.data(), &plain), 0);
  EXPECT_EQ(p.m_nYaLiNum, 3);
  EXPECT_FALSE(MessageLog().empty());
}


// ---------------------------------------------------------------- drawings

std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  return out;
}

bool HasText(CBase_SGT& c, const char* text) { return c.FindText(text) != nullptr; }

int Count(const CBase_SGT& c, int type) {
  int n = 0;
  for (DxfEntity* e = c.m_pHead; e; e = e->m_pNext) n += e->m_nType == type;
  return n;
}

// The elevation draws the working grid as it stands (the side view refreshes it) and leaves
// the anchor springs following the anchors; nothing else of the model changes.
TEST(LatticeDrawings, ElevationNumbersBubblesAndLeavesTheSpringsFollowingTheAnchors) {
  TempDir dir("murus");
  CJPDTQ_GeGou g;
  g.m_MaoGan[0].m_fKt = 33;  // springs not yet refreshed from the anchors
  g.m_MaoGan[1].m_fJianJu = 2.0f;  // a grid not yet refreshed
  const float shang = g.m_fJianJu_JS[1];
  ASSERT_FLOAT_EQ(g.m_TanHuang_Zuo[1].m_fKt, 15.5f);
  CJPDTQ_GeGou expected(g);
  expected.Set_K_MG_TO_Model();
  CBase_SGT c;
  EXPECT_EQ(g.Draw_GeGouDTQ(1000, nullptr, 0, 0), 0);
  EXPECT_FLOAT_EQ(g.m_TanHuang_Zuo[1].m_fKt, 15.5f);  // no canvas, nothing done
  ASSERT_EQ(g.Draw_GeGouDTQ(1000, &c, 0, 0), 1);
  EXPECT_FLOAT_EQ(g.m_fJianJu_JS[1], shang);
  EXPECT_FLOAT_EQ(g.m_TanHuang_Zuo[1].m_fKt, 33);
  EXPECT_FLOAT_EQ(g.m_TanHuang_You[1].m_fKt, 33);
  EXPECT_FLOAT_EQ(g.m_TanHuang_Zhong[1].m_fKt, 33);
  std::string drawn = dir.File("drawn"), springs = dir.File("springs");
  ASSERT_EQ(g.SaveData(drawn.data()), 1);
  ASSERT_EQ(expected.SaveData(springs.data()), 1);
  EXPECT_EQ(ReadFile(drawn), ReadFile(springs));

  // Horizontal elements 1..12 (four per row), vertical ones 13..24 (three per span).
  for (int e = 1; e <= 12; ++e) EXPECT_TRUE(HasText(c, CStringFormat(" %d", e))) << e;
  for (int e = 13; e <= 24; ++e) EXPECT_TRUE(HasText(c, CStringFormat("%d", e))) << e;
  EXPECT_FALSE(HasText(c, "25"));
  EXPECT_FALSE(HasText(c, " 13"));
  for (const char* b : {" 1", " 2", " 3", " A", " B", " C"}) EXPECT_TRUE(HasText(c, b)) << b;
  EXPECT_FALSE(HasText(c, " D"));
  EXPECT_TRUE(HasText(c, "10.20"));  // the face length
  EXPECT_TRUE(HasText(c, "11.20"));  // the width

  std::string dxf = dir.File("elevation.dxf");
  ASSERT_EQ(c.Write_MemDxf_To_File(dxf.c_str()), 1);
  const std::string out = RunCommand(std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA +
                                     "audit_dxf_kinds.py " + dxf);
  EXPECT_NE(out.find("AUDIT 0"), std::string::npos) << out;
  EXPECT_NE(out.find("CIRCLE 6"), std::string::npos) << out;  // the axis bubbles
  EXPECT_NE(out.find("POLYLINE 33"), std::string::npos) << out;  // 24 beam elements and 9 anchor points
  EXPECT_NE(out.find("TEXT"), std::string::npos) << out;
  EXPECT_NE(out.find("LINE"), std::string::npos) << out;

  // Thirty columns carry double letters from the 27th on; no overhangs number no end segments.
  CJPDTQ_GeGou wide;
  wide.m_nShuLiangNum = 30;
  wide.m_fZuoXuanL = wide.m_fYouXuanL = 0.01f;
  wide.ReSet_Data();  // as the side view does before the elevation is drawn
  CBase_SGT w;
  wide.Draw_GeGouDTQ(1000, &w, 0, 0);
  for (const char* b : {" Z", " A1", " B1", " C1", " D1"}) EXPECT_TRUE(HasText(w, b)) << b;
  EXPECT_FALSE(HasText(w, " E1"));
  EXPECT_TRUE(HasText(w, " 87"));  // 29 segments in each of the three rows
  EXPECT_FALSE(HasText(w, " 88"));
}

TEST(LatticeDrawings, SideViewPlatesAnchorsAndDimensions) {
  CJPDTQ_GeGou g;
  CBase_SGT c;
  ASSERT_EQ(g.Draw_QiangTi(&g, &c, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(c.GetEntityCount(), 4);  // one rectangle per span
  const CFRect r = c.GetFRect();
  EXPECT_NEAR(r.top, -10000 - 800 * 0.196116f, 2);
  EXPECT_NEAR(r.left, -2000, 2);

  // The side view refreshes the model's working grid from its inputs, and draws that.
  CJPDTQ_GeGou edited;
  edited.m_fQiangGao = 12;
  ASSERT_FLOAT_EQ(edited.m_fQiangGao_JS, 10);
  CBase_SGT e;
  ASSERT_EQ(edited.Draw_QiangTi(&edited, &e, 0, 0, nullptr, nullptr), 1);
  EXPECT_FLOAT_EQ(edited.m_fQiangGao_JS, 12);
  EXPECT_NEAR(e.GetFRect().top, -12000 - 800 * 0.196116f, 2);

  g.m_MaoGan[1].m_fYuJiaLi = 50;
  CBase_SGT a;
  ASSERT_EQ(g.Draw_MaoGan(&a, 0, 0), 1);
  EXPECT_TRUE(HasText(a, " 50.000"));
  EXPECT_TRUE(HasText(a, "2.50"));
  EXPECT_EQ(Count(a, DXF_TEXT) >= 1, true);

  EXPECT_EQ(g.Draw_Ban(nullptr, 0, 0), 0);
  CBase_SGT b;
  ASSERT_EQ(g.Draw_Ban(&b, 0, 0), 1);
  ASSERT_EQ(g.Draw_ChiCun_QiangTi(&g, &b, 0, 0), 1);
  EXPECT_TRUE(HasText(b, "10.00"));
  EXPECT_TRUE(HasText(b, "0.80"));
  // The height dimension stands at x = -6000 - 1000 * H * n and spans the height it is labelled
  // with, from the toe up to the face top (the top of the beam's back lies lower).
  int spans = 0;
  for (DxfEntity* en = b.m_pHead; en; en = en->m_pNext) {
    if (en->m_nType != DXF_LINE) continue;
    const auto* l = static_cast<const DxfLine*>(en);
    if (std::fabs(l->m_fX1 + 8000) > 0.5f || std::fabs(l->m_fX2 + 8000) > 0.5f) continue;
    EXPECT_NEAR(std::min(l->m_fY1, l->m_fY2), -10000, 0.5f);
    EXPECT_NEAR(std::max(l->m_fY1, l->m_fY2), 0, 0.5f);
    ++spans;
  }
  EXPECT_EQ(spans, 1);

  // The elevation goes below what the sketch holds.
  const int held = b.GetEntityCount();
  ASSERT_EQ(g.Draw_QiangTi_CeMianTu(&g, &b, 0, 0, nullptr, nullptr), 1);
  EXPECT_GT(b.GetEntityCount(), held);
  EXPECT_LT(b.GetFRect().top, -10000);
}

}  // namespace
