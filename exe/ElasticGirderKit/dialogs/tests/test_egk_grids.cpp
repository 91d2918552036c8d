// What the input grids show and allow before any window is opened: the hint
// an engineer reads in a cell, which cells may be edited, and the limits that
// follow from the other values of the row or the item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "suite/box_recorder.h"
#include "tables/BeamTables.h"

namespace {

std::unique_ptr<CBeamLoad> Load(int kind, float X1, float X2 = 0) {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = kind, l->P1 = 10, l->P2 = 10, l->X1 = X1, l->X2 = X2;
  return l;
}

std::string Hint(CEasyTableWnd& g, int hang, int lie) {
  CETCell* c = g.GetCell(hang, lie);
  return c ? c->GetTiShi().GetString() : std::string("<no cell>");
}

int State(CEasyTableWnd& g, int hang, int lie) {
  CETCell* c = g.GetCell(hang, lie);
  return c ? c->GetState() : -1;
}

TEST(TableMethodGrids, EachLoadKindTellsWhereItsStartIsMeasuredFrom) {
  struct Case {
    int kind;
    const char* hint;
  } cases[] = {
      {0, "集中力作用点到梁中点\n的距离(m)；\n作用点在梁右侧为正，\n在梁左侧为负。"},
      {3, "右端边荷载作用点\n到梁右端的距离(m)。"},
      {4, "左端分布边荷载的\n右端作用点到梁\n左端的距离(m)。"},
      {5, "右端分布边荷载的\n左端作用点到梁\n右端的距离(m)。"},
      {6, "梁上分布荷载的左端作用\n点到梁中点的距离(m)；\n作用点在梁右侧为正，\n在梁左侧为负。"},
  };
  for (const Case& c : cases) {
    CBeamGuoItem item;
    item.span.loads.push_back(Load(c.kind, 1));
    CGuoLoadTable g;
    g.m_pItem = &item;
    ASSERT_EQ(g.ReSetCellData(), 1);
    EXPECT_EQ(Hint(g, 1, 6), c.hint) << c.kind;
  }
}

TEST(TableMethodGrids, MovingABeamLoadsStartShortensTheLengthItMayHave) {
  CBeamGuoItem item;
  item.span.halfLength = 5;
  item.span.loads.push_back(Load(6, 1, 2));
  CGuoLoadTable g;
  g.m_pItem = &item;
  g.ReSetCellData();
  ASSERT_FLOAT_EQ(g.GetCell(1, 7)->GetHigh(), 4.0f);
  g.DealChangeData(1, 6, "3");
  EXPECT_FLOAT_EQ(item.span.loads[0]->X1, 3.0f);
  EXPECT_FLOAT_EQ(g.GetCell(1, 7)->GetHigh(), 2.0f);
}

TEST(TableMethodGrids, TheCodeFactorFollowsTheReinforcementSwitchAndKShowsItsTable) {
  struct Case {
    int reinforce, codeKind;
    const char* label;
    int state, picture;
  } cases[] = {
      {0, 0, "承载力安全系数K", 0, 2022},
      {1, 0, "承载力安全系数K", 1, 2022},
      {1, 1, "结构重要性系数γ0", 1, 0},
  };
  for (const Case& c : cases) {
    CBeamGuoItem item;
    item.base.reinforce = c.reinforce, item.base.codeKind = c.codeKind;
    CGuoBasicTable g;
    g.m_pItem = &item;
    g.ReSetCellData();
    EXPECT_EQ(std::string(g.Text(2, 3).GetString()), c.label);
    EXPECT_EQ(State(g, 2, 4), c.state) << c.label << c.reinforce;
    EXPECT_EQ(g.GetCell(2, 4)->GetTiShiBmp(), c.picture) << c.label;
    EXPECT_EQ(g.GetHangNum(), 9);
  }
}

TEST(TableMethodGrids, TheControlHintsSayHowToChooseSegmentsAndTheUnitLength) {
  CBeamGuoItem item;
  CGuoBasicTable g;
  g.m_pItem = &item;
  g.ReSetCellData();
  EXPECT_NE(Hint(g, 3, 4).find("结果不满意可考虑增加该值重新计算。"), std::string::npos) << Hint(g, 3, 4);
  const std::string unit = Hint(g, 4, 4);
  EXPECT_NE(unit.find("    5.一般可取半跨梁的1/10计算，但不应超过半跨梁\n      的 1/5，"), std::string::npos) << unit;
  EXPECT_EQ(unit.substr(unit.size() - std::string("    6.建议取值不小于0.01.\n").size()), "    6.建议取值不小于0.01.\n");
}

TEST(TableMethodGrids, TheFlexibilityGridShowsTheBeamValuesTIsComputedFromAndEditsOnlyT) {
  CBeamGuoItem item;
  item.span.halfLength = 4, item.span.height = 0.8f, item.span.beamModulus = 2.6f, item.span.foundationModulus = 30;
  CFlexibilityTable g;
  g.SetItem(&item);
  g.m_fT = 12.5f;
  g.ReSetCellData();
  ASSERT_EQ(g.GetHangNum(), 5);
  const char* const labels[] = {"梁半跨长l(m)", "梁高h(m)", "梁弹性模量E(10^4~MPa)", "地基压缩模量E0(MPa)", "梁的柔度参数t"};
  const char* const values[] = {"4.000", "0.800", "2.6", "30.0", "12.500"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(std::string(g.Text(r, 1).GetString()), labels[r - 1]);
    EXPECT_EQ(std::string(g.Text(r, 2).GetString()), values[r - 1]);
    EXPECT_EQ(State(g, r, 2), r < 5 ? 2 : 1) << labels[r - 1];
  }
}

// The interaction parameter grid shows the base data and the reinforcement
// record it is given, wherever they live: the concrete grade it shows and
// takes is the record's.
TEST(ReinforcementGrids, TheInteractionParameterGridEditsTheRecordsItIsGiven) {
  CBeamInteractBaseData base;
  base.userMaterial = 0, base.codeKind = 0;
  CBeamReinforceData reinforce;
  reinforce.concreteGrade = 30;
  CInteractParamTable p;
  p.SetDataAndMode(&base, &reinforce, 1);
  ASSERT_EQ(p.ReSetCellData(), 1);
  EXPECT_EQ(std::string(p.Text(3, 1).GetString()), "混凝土等级");
  EXPECT_EQ(std::string(p.Text(3, 2).GetString()), "C30");
  p.DealChangeData(3, 2, "C35");
  EXPECT_EQ(reinforce.concreteGrade, 35);
}

TEST(ReinforcementGrids, TheHintsSayWhatTheFactorsDo) {
  CBeamWinklerItem winkler;
  CReinforceTable r;
  r.SetDataAndMode(&winkler.reinforce, &winkler.base, 1);
  r.ReSetCellData();
  const int last = r.GetHangNum();
  EXPECT_EQ(std::string(r.Text(last, 1).GetString()), "配筋调整系数");
  EXPECT_EQ(Hint(r, last, 2), "配筋调整系数：\n选筋面积=计算配筋面积*调整系数。");

  CBeamInteractItem interact;
  CInteractParamTable p;
  p.SetDataAndMode(&interact.base, &interact.reinforce, 1);
  p.ReSetCellData();
  EXPECT_EQ(Hint(p, 7, 2),
            "注：\n  1.如果跨长/单元最小长度>100，\n    则单元最小长度 = 跨长/100！\n  2.如果跨长/单元最小长度<5，\n"
            "    则单元最小长度 = 跨长/5！\n  3.建议最好整等分梁跨\n");
  interact.base.reinforce = 1, interact.base.codeKind = 0;
  CInteractParamTable code;
  code.SetDataAndMode(&interact.base, &interact.reinforce, 2);
  code.ReSetCellData();
  EXPECT_EQ(Hint(code, 2, 2), "承载力安全系数K取值，参考《水工混凝土结构设计规范》（SL 191-2008）p.12页：\n");
  EXPECT_EQ(code.GetCell(2, 2)->GetTiShiBmp(), 2022);
  interact.base.codeKind = 1;
  code.ReSetCellData();
  EXPECT_EQ(Hint(code, 2, 2), "结构重要性系数γ0:");
}

TEST(FoundationGrids, LayersAndDepthAreEditableOnlyForTheLayerWiseSummation) {
  for (int model = 0; model < 3; ++model) {
    CBeamInteractItem item;
    item.model = model;
    CBeamSupportTable g;
    g.SetItemAndMode(&item, 4);
    g.ReSetCellData();
    const int editable = model == 2 ? 1 : 0;
    EXPECT_EQ(State(g, 1, 2), editable) << model;
    EXPECT_EQ(State(g, 1, 4), editable) << model;
    EXPECT_EQ(g.GetCell(1, 4)->GetButtonCode(), egk_gui::kDepthButton);
    EXPECT_EQ(g.GetCell(1, 2)->GetSelectList().size(), 20u);
  }
  CBeamInteractItem item;
  CBeamSupportTable m;
  m.SetItemAndMode(&item, 3);
  m.ReSetCellData();
  EXPECT_EQ(m.GetCell(1, 2)->GetEntryCount(), 3) << "the half-plane model is not offered";
  item.model = 3;
  m.ReSetCellData();
  EXPECT_EQ(std::string(m.Text(1, 2).GetString()), kInteractModelNames[3]) << "an item read with it shows it";
}

// The one-row grids of the basic page by mode; the span-count mode, which no
// page uses, is a label and nothing one could type into.
TEST(FoundationGrids, EachOneRowGridShowsItsLabelAndTheSpanCountModeOnlyItsLabel) {
  struct Case {
    int mode;
    const char* label;
    bool value;
  } cases[] = {{1, "左端支撑", true}, {2, "右端支撑", true}, {3, "地基模型", true}, {4, "土层数", true}, {5, "总跨数", false}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    CBeamSupportTable g;
    g.SetItemAndMode(&item, c.mode);
    g.ReSetCellData();
    EXPECT_EQ(g.GetHangNum(), 1);
    EXPECT_EQ(std::string(g.Text(1, 1).GetString()), c.label);
    EXPECT_EQ(g.GetCell(1, 2) != nullptr, c.value) << c.mode;
  }
}

// The section grid holds the type row and the size rows of its kind, no
// more; each of its cells asks the dialog to redraw and to rebuild.
TEST(SectionGrid, EachKindShowsItsSizeRowsAndEveryCellAsksForARedrawAndARebuild) {
  struct Case {
    int type, rows;
    const char* lastLabel;
  } cases[] = {{1, 2, "h(mm)"}, {2, 5, "dh(mm)"}, {3, 4, "bf(mm)"}, {4, 3, "h0(mm)"}, {5, 2, "D(mm)"}, {6, 2, "D(mm)"}};
  for (const Case& c : cases) {
    CBeamSection section;
    section.m_nType = c.type;
    struct Probe : CSectionSizeTable {
      const std::vector<ETReact>& TableReacts() const { return m_tableReacts; }
    } g;
    g.SetSection(&section);
    g.ReSetCellData();
    SCOPED_TRACE(c.type);
    EXPECT_EQ(g.GetHangNum(), c.rows);
    EXPECT_EQ(std::string(g.Text(c.rows, 1).GetString()), c.lastLabel);
    EXPECT_EQ(std::string(g.Text(c.rows + 1, 1).GetString()), "");
    int changed = 0, refresh = 0;
    for (const ETReact& r : g.GetCell(1, 2)->GetReacts())
      changed += r.a == 0x1610, refresh += r.a == 0x1601;
    for (const ETReact& r : g.TableReacts())
      changed += r.a == 0x1610, refresh += r.a == 0x1601;
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(refresh, 1);
    // The section's own shape list: six names; the entry shown is the type's.
    const CETCell* type = g.GetCell(1, 2);
    ASSERT_EQ(type->GetEntryCount(), 6);
    EXPECT_EQ(std::string(type->GetEntryTexts()[5].GetString()), "圆环形");
    EXPECT_EQ(type->GetEntryIndex(), c.type - 1);
  }
}

TEST(FoundationGrids, TheFoundationRowShowsAllThreeValuesWithOnlyTheModelsOwnEditable) {
  struct Case {
    int model;
    int bed, modulus, poisson;
  } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 1}};
  for (const Case& c : cases) {
    CBeamInteractItem item;
    item.model = c.model;
    CSoilLayerTable g;
    g.m_pItem = &item;
    g.ReSetCellData();
    ASSERT_EQ(g.GetHangNum(), 1);
    EXPECT_EQ(State(g, 1, 2), c.bed) << c.model;
    EXPECT_EQ(State(g, 1, 3), c.modulus) << c.model;
    EXPECT_EQ(State(g, 1, 4), c.poisson) << c.model;
    EXPECT_NE(Hint(g, 1, 2).find("基床系数K=Es/H"), std::string::npos);
  }
  CBeamInteractItem layered;
  layered.model = 2, layered.base.layerCount = 3;
  CSoilLayerTable g;
  g.m_pItem = &layered;
  g.ReSetCellData();
  EXPECT_EQ(g.GetHangNum(), 3);
  EXPECT_EQ(g.GetCell(3, 2)->GetEntryCount(), 17);
  EXPECT_FLOAT_EQ(g.GetCell(3, 4)->GetLow(), 0.1f);
}

}  // namespace

namespace {

TEST(InteractionGrids, AShortenedSpanMovesItsLoadsBackWhileTheLoadGridShortensTheLoad) {
  struct Case {
    int kind;
    float X1, X2;
    float spanX1, spanX2;  // after the span grid
    float loadX1, loadX2;  // after the load grid
  } cases[] = {
      {4, 4, 0, 3, 0, 3, 0},  // a trapezoid's ramps end at mid-span
      {5, 5, 3, 3, 3, 5, 1},
      {5, 2, 9, 0, 6, 2, 4},  // longer than the span: it starts at the left end and ends at the right
      {0, 7, 0, 6, 0, 6, 0},
  };
  for (const Case& c : cases) {
    for (int grid = 0; grid < 2; ++grid) {
      CBeamInteractItem item;
      item.spans.resize(1);
      item.spans[0].length = 6;
      item.spans[0].loads.clear();
      auto l = std::make_unique<CBeamLoad>();
      l->kind = c.kind, l->P1 = 10, l->X1 = c.X1, l->X2 = c.X2;
      item.spans[0].loads.push_back(std::move(l));
      if (grid == 0) {
        CBeamSpanTable g;
        g.m_pItem = &item;
        g.ReSetCellData();
      } else {
        item.currentLoadGroup = 2;
        CBeamLoadTableEx g;
        g.SetItemAndMode(&item, 3);
        g.ReSetCellData();
      }
      const CBeamLoad& after = *item.spans[0].loads[0];
      EXPECT_FLOAT_EQ(after.X1, grid == 0 ? c.spanX1 : c.loadX1) << c.kind << " " << c.X1 << " grid " << grid;
      EXPECT_FLOAT_EQ(after.X2, grid == 0 ? c.spanX2 : c.loadX2) << c.kind << " " << c.X1 << " grid " << grid;
    }
  }
}

// An edge load is concentrated (kind 0) or distributed: its row disables P2
// and X2 of a concentrated one, still telling P2's unit, and building the
// rows leaves the stored kinds as they are.
TEST(InteractionGrids, EdgeLoadRowsShowTheKindAndKeepWhatIsStored) {
  CBeamInteractItem item;
  item.leftEdgeLoads.push_back(Load(0, 1.0f));
  item.leftEdgeLoads.push_back(Load(1, 1.0f, 2.0f));
  item.leftEdgeLoads.push_back(Load(3, 1.0f, 2.0f));
  item.currentLoadGroup = 0;
  CBeamLoadTableEx g;
  g.SetItemAndMode(&item, 3);
  ASSERT_EQ(g.ReSetCellData(), 1);
  ASSERT_EQ(g.GetHangNum(), 3);
  EXPECT_EQ(State(g, 1, 5), 0);
  EXPECT_EQ(Hint(g, 1, 5), "此参数为 P2(kN)，请输入标准值。\n");
  EXPECT_EQ(State(g, 1, 7), 0);
  EXPECT_EQ(Hint(g, 2, 5), "此参数为 P2(kN/m)，请输入标准值。\n");
  EXPECT_NE(State(g, 2, 7), 0);
  EXPECT_EQ(item.leftEdgeLoads[2]->kind, 3);
  EXPECT_NE(State(g, 3, 7), 0);
}

// The Winkler span grid refuses a section no beam has in the cell, naming the
// field; the height, inertia and area keep their values (a height of -0.5
// once gave Ix = -427.083 and A = -2.050).
TEST(WinklerGrids, ASectionValueOfZeroOrLessIsRefusedInItsCell) {
  const struct {
    int lie;
    const char* typed;
    const char* field;
  } cases[] = {{5, "-0.5", "截面高度"}, {4, "0", "截面底宽"}, {3, "-1", "惯性矩"},   {6, "-2", "截面面积"},
               {8, "0", "基床系数"},    {9, "0.7", "泊松比"},  {10, "-3", "梁弹性模量"}, {7, "-25", "材料容重"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    CBeamWinklerItem item;
    const CBeamSpan before = item.spans[0];
    CWinklerSpanTable g;
    g.m_pItem = &item;
    ASSERT_EQ(g.ReSetCellData(), 1);
    suite_test::BoxRecorder boxes;
    g.DealChangeData(1, c.lie, c.typed);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(c.field), std::string::npos) << boxes.texts[0];
    const CBeamSpan& s = item.spans[0];
    EXPECT_EQ(s.height, before.height);
    EXPECT_EQ(s.width, before.width);
    EXPECT_EQ(s.inertia, before.inertia);
    EXPECT_EQ(s.area, before.area);
    EXPECT_EQ(s.bedCoefficient, before.bedCoefficient);
    EXPECT_EQ(s.poisson, before.poisson);
    EXPECT_EQ(s.modulus, before.modulus);
    EXPECT_EQ(s.unitWeight, before.unitWeight);
  }
}


// The table method's ground cell refuses a modulus of 0: such a ground has
// no characteristic length, and the calculation could only refuse it later.
TEST(TableMethodGrids, TheGroundModulusCellRefusesZero) {
  CBeamGuoItem item;
  CGuoBasicTable g;
  g.m_pItem = &item;
  ASSERT_EQ(g.ReSetCellData(), 1);
  suite_test::BoxRecorder boxes;
  g.DealChangeData(5, 2, "0");
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("地基压缩模量"), std::string::npos) << boxes.texts[0];
  EXPECT_EQ(item.span.foundationModulus, 20.0f);
}

}  // namespace
