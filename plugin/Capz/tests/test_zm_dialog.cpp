// The pile-anchor analysis dialog run modally through the layer's hook on a
// default model: its tabs, the control and pile grids (row sets, typed cells,
// limits), the pages that follow a change, and reading and saving model files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "capz/FfxDlg.h"
#include "capz/SkhbDlg.h"
#include "capz/ZmDlg.h"
#include "capz/exports.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

class ZmDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("&ZM_0001");
    G_strWorkPath = work.Folder().c_str();
    oldBoxes = SetMessageBoxHandler([this](const CString& t, const CString&, UINT) {
      boxes.push_back(S(t));
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalHook(nullptr);
    SetMessageBoxHandler(oldBoxes);
  }
  // Runs Dlg_ZM; act does what the engineer does; the dialog is left with
  // "返回" when act did not end it.
  int Run(const std::function<void(CZmDlg&)>& act) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        fileDialogs.push_back(f->IsOpenDialog() ? "open" : "save");
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CZmDlg*>(&d);
      if (!dlg) return other ? other(d) : static_cast<int>(IDCANCEL);
      act(*dlg);
      if (!dlg->IsEnded()) dlg->ClickButton(CZmDlg::IDC_RETURN);
      return dlg->GetModalResult();
    });
    const int r = Dlg_ZM(model.get());
    SetModalHook(nullptr);
    return r;
  }
  std::vector<std::string> Tabs(CZmDlg& d) {
    std::vector<std::string> t;
    for (int i = 0; i < d.Tabs().GetItemCount(); ++i) t.push_back(S(d.Tabs().GetItemText(i)));
    return t;
  }

  suite_test::TempDir work{"capz_dialog"};
  std::unique_ptr<CCapdesignData> model;
  MessageBoxHandler oldBoxes;
  std::vector<std::string> boxes, fileDialogs;
  std::string fileAnswer;
  // Plays the engineer in a dialog the analysis dialog opens.
  std::function<int(CDialog&)> other;
};

TEST_F(ZmDialog, ShowsEightTabsAndRenamesThePlateTabWithTheSupportType) {
  Run([&](CZmDlg& d) {
    EXPECT_EQ(Tabs(d), (std::vector<std::string>{"基本", "土层", "下滑力", "锚索", "桩间墙", "荷载", "其他", "锚墩"}));
    EXPECT_EQ(S(d.GetWindowText()), "抗滑桩综合分析");
    EXPECT_GE(d.SketchCount(), 1);
    CZmPage* plates = &d.GetPage(CZmDlg::kBanQiang);
    // The group around the page's bars or materials is named after what stands between the piles.
    auto group = [&] {
      CWnd* g = plates->GetDlgItem(2042);
      return g ? S(g->GetWindowText()) : std::string("(none)");
    };
    EXPECT_EQ(group(), "桩间墙物理参数");
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kZhiHu, 2, "桩＋板");
    EXPECT_EQ(model->m_nZhiHuType, 1);
    EXPECT_EQ(Tabs(d)[4], "桩间板");
    EXPECT_EQ(group(), "桩间板配筋参数");
    EXPECT_EQ(d.Tabs().GetItemCount(), 8);
    EXPECT_EQ(&d.GetPage(CZmDlg::kBanQiang), plates);  // the page stays, only its caption changes
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kZhiHu, 2, "桩＋墙");
    EXPECT_EQ(Tabs(d)[4], "桩间墙");
    EXPECT_EQ(group(), "桩间墙物理参数");
    // The soil page names its two layer tables and the water.
    std::vector<std::string> texts;
    for (QLabel* l : d.GetPage(CZmDlg::kTuCeng).m_hWnd->findChildren<QLabel*>()) texts.push_back(l->text().toStdString());
    for (const char* t : {"嵌固段以上地层", "嵌固段地层", "水位信息"})
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  });
}

TEST_F(ZmDialog, ReturnAnswersOneAndTheResultCommandsZero) {
  struct Case {
    UINT button;
    int result;
  };
  for (const Case& c : {Case{CZmDlg::IDC_RETURN, 1}, Case{CZmDlg::IDC_VIEW_DRAWING, 0}, Case{CZmDlg::IDC_VIEW_REPORT, 0}}) {
    SCOPED_TRACE(c.button);
    EXPECT_EQ(Run([&](CZmDlg& d) {
                if (c.button == CZmDlg::IDC_RETURN) d.ClickButton(c.button);
                else d.FindMenuAction(c.button)->trigger();
              }),
              c.result);
  }
  EXPECT_EQ(Dlg_ZM(nullptr), 0);
}

// The plates-or-wall page shows the grids of the support type in use, the plates' bars and the
// wall's material in one place, and swaps them when the support type changes.
TEST_F(ZmDialog, TheSupportTypeSwapsTheGridsOfThePlateWallPage) {
  model->m_nZhiHuType = 0;
  Run([&](CZmDlg& d) {
    auto shown = [](CEasyTableWnd& g) { return g.m_hWnd && !g.m_hWnd->isHidden(); };
    CZmPage* page = &d.GetPage(CZmDlg::kBanQiang);
    struct Grid {
      CEasyTableWnd* grid;
      bool forPlates;
    };
    const Grid grids[] = {{&d.m_tabQiangBan, true}, {&d.m_tabBanLeiXing, true}, {&d.m_tabBanPeiJin, true},
                          {&d.m_tabQiangBanWall, false}, {&d.m_tabQiangCaiLiao, false}};
    for (const char* support : {"桩＋墙", "桩＋板", "桩＋墙"}) {
      d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kZhiHu, 2, support);
      const bool plates = model->m_nZhiHuType == 1;
      for (const Grid& g : grids) EXPECT_EQ(shown(*g.grid), g.forPlates == plates) << support;
      EXPECT_EQ(S(page->GetDlgItem(2042)->GetWindowText()), plates ? "桩间板配筋参数" : "桩间墙物理参数");
      EXPECT_EQ(&d.GetPage(CZmDlg::kBanQiang), page);
    }
    EXPECT_EQ(d.m_tabQiangCaiLiao.m_hWnd->geometry(), d.m_tabBanPeiJin.m_hWnd->geometry());
    EXPECT_GT(d.m_tabQiangBanWall.GetHangNum(), 5) << "the wall's geometry";
  });
}

// A change on the plates-or-wall page is that page's own: its grids follow it, the
// other pages are not rebuilt from the model.
TEST_F(ZmDialog, AChangeOfTheWallStaysOnThePlateWallPage) {
  model->m_nBiaoZhun = 1;
  model->m_nZhiHuType = 0;
  model->m_Qiang.m_nQiTiLeiXing = 0;
  Run([&](CZmDlg& d) {
    const int pileRows = d.m_tabZhuang.GetHangNum();
    model->m_Zhuang.m_nJieMian = 1 - model->m_Zhuang.m_nJieMian;  // no grid has been told of this
    CZmQiangCaiLiaoTableWnd& g = d.m_tabQiangCaiLiao;
    const int kind = g.FindRow("砌体种类"), mortar = g.FindRow("水泥土砂浆强度等级");
    ASSERT_GT(kind, 0);
    ASSERT_GT(mortar, 0);
    EXPECT_NE(S(g.Text(mortar, 2)), "---");
    g.DealChangeData(kind, 2, "混凝土C20");
    EXPECT_EQ(model->m_Qiang.m_nQiTiLeiXing, 5);
    EXPECT_EQ(S(g.Text(mortar, 2)), "---") << "the page's own grid follows the kind";
    EXPECT_EQ(d.m_tabZhuang.GetHangNum(), pileRows) << "the pile's grid was not rebuilt";
    d.GetPage(CZmDlg::kJiBen).UpdateGrids();
    EXPECT_NE(d.m_tabZhuang.GetHangNum(), pileRows) << "a rebuilt pile grid follows the section";
  });
}

// The dialog opens maximised where the screen holds it, with its menu bar: the entries of "辅助功能" and "工具箱" run
// the commands, and only 计算 and 返回 are buttons as well.
TEST_F(ZmDialog, TheMenuBarCarriesTheCommandsAndTheDialogOpensMaximised) {
  struct Case {
    const char* head;
    UINT id;
    int result;  // of Dlg_ZM when the entry ends the dialog, else -1
  };
  const Case cases[] = {{"辅助功能", CZmDlg::IDC_CALC, -1},          {"辅助功能", CZmDlg::IDC_READ, -1},
                        {"辅助功能", CZmDlg::IDC_SAVE, -1},          {"辅助功能", CZmDlg::IDC_VIEW_DRAWING, 0},
                        {"辅助功能", CZmDlg::IDC_VIEW_REPORT, 0},    {"辅助功能", CZmDlg::IDC_STORE_EXAMPLE, -1},
                        {"辅助功能", CZmDlg::IDC_RETURN, 1},         {"工具箱", CZmDlg::IDC_BACK_ANALYSIS, -1},
                        {"工具箱", CZmDlg::IDC_COLLAR, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    bool maximised = false, fits = false, ended = false, button = false;
    std::string head;
    const int r = Run([&](CZmDlg& d) {
      maximised = d.m_hWnd->windowState().testFlag(Qt::WindowMaximized);
      // A screen smaller than the laid-out dialog would cut its commands off.
      const QSize room = d.m_hWnd->screen()->availableSize();
      fits = room.width() >= 1200 && room.height() >= 700 + d.GetMenuBar()->sizeHint().height();
      button = d.GetDlgItem(static_cast<int>(c.id)) != nullptr;
      QAction* entry = d.FindMenuAction(c.id);
      ASSERT_NE(entry, nullptr);
      for (QAction* top : d.GetMenuBar()->actions())
        if (top->menu() && top->menu()->actions().contains(entry)) head = top->text().toStdString();
      if (c.result < 0) return;
      entry->trigger();
      ended = d.IsEnded();
    });
    EXPECT_EQ(maximised, fits);
    EXPECT_EQ(head, c.head);
    EXPECT_EQ(button, c.id == CZmDlg::IDC_CALC || c.id == CZmDlg::IDC_RETURN);
    if (c.result >= 0) {
      EXPECT_TRUE(ended);
      EXPECT_EQ(r, c.result);
    }
  }
  // The tools run on the model from the menu.
  std::vector<std::string> dialogs;
  SetModalHook([&](CDialog& d) {
    if (auto* z = dynamic_cast<CZmDlg*>(&d)) {
      z->FindMenuAction(CZmDlg::IDC_COLLAR)->trigger();
      z->FindMenuAction(CZmDlg::IDC_BACK_ANALYSIS)->trigger();
      z->ClickButton(CZmDlg::IDC_RETURN);
      return z->GetModalResult();
    }
    dialogs.push_back(typeid(d).name());
    return static_cast<int>(IDCANCEL);
  });
  Dlg_ZM(model.get());
  SetModalHook(nullptr);
  EXPECT_EQ(dialogs, (std::vector<std::string>{typeid(CSkhbDlg).name(), typeid(CFfxDlg).name()}));
}

TEST_F(ZmDialog, ATabSwitchKeepsThePageInTheModelAndRedrawsTheSketch) {
  Run([&](CZmDlg& d) {
    const int before = d.SketchCount();
    d.Tabs().UserSelect(CZmDlg::kMaoSuo);
    EXPECT_EQ(model->m_nCurPage, int(CZmDlg::kMaoSuo));
    EXPECT_GT(d.SketchCount(), before);
    // Shown within the dialog (a modal hook never shows the dialog itself).
    EXPECT_FALSE(d.GetPage(CZmDlg::kMaoSuo).m_hWnd->isHidden());
    EXPECT_TRUE(d.GetPage(CZmDlg::kJiBen).m_hWnd->isHidden());
  });
}

// The selected page takes the focus; of the sketch's mouse events the dialog lets only the focus
// event through.
TEST_F(ZmDialog, TheSelectedPageTakesTheFocusAndTheSketchKeepsOnlyItsFocusEvent) {
  Run([&](CZmDlg& d) {
    suite_test::ShowForInput(d.m_hWnd);
    d.Tabs().UserSelect(CZmDlg::kTuCeng);
    QWidget* focus = QApplication::focusWidget();
    QWidget* page = d.GetPage(CZmDlg::kTuCeng).m_hWnd;
    EXPECT_TRUE(focus == page || page->isAncestorOf(focus)) << suite_test::Describe(focus);
    EXPECT_EQ(d.SendMessage(WM_DXFWND_MOUSE, 1, 0), 0);
    for (WPARAM event : {0, 2, 4}) EXPECT_EQ(d.SendMessage(WM_DXFWND_MOUSE, event, 0), 1) << event;
  });
}

// Typed texts land in the model's fields; refused ones leave the field and are
// told (a number beyond the limits, text that is no number).
struct TypedCell {
  const char* caption;
  const char* text;
  std::function<float(const CCapdesignData&)> field;
  float expected;  // the field afterwards
  bool told;
};

TEST_F(ZmDialog, TypedPileCellsLandInTheModelWithinTheirLimits) {
  const TypedCell cases[] = {
      {"桩前地面以上长度(m)", "9.5", [](const CCapdesignData& m) { return m.m_Zhuang.m_fL1; }, 9.5f, false},
      {"桩前地面以上长度(m)", "0", [](const CCapdesignData& m) { return m.m_Zhuang.m_fL1; }, 8.0f, true},
      {"嵌固点深度(m)", "0", [](const CCapdesignData& m) { return m.m_Zhuang.m_fL2; }, 0.0f, false},
      {"嵌固长度(m)", "7.25", [](const CCapdesignData& m) { return m.m_Zhuang.m_fLe; }, 7.25f, false},
      {"桩宽b(m)", "1.2", [](const CCapdesignData& m) { return m.m_Zhuang.m_fB; }, 1.2f, false},
      {"桩高h(m)", "abc", [](const CCapdesignData& m) { return m.m_Zhuang.m_fH; }, 1.5f, true},
      {"桩中心距(m)", "5", [](const CCapdesignData& m) { return m.m_Zhuang.m_fJianJu; }, 5.0f, false},
      {"桩底支承条件", "固定", [](const CCapdesignData& m) { return float(m.m_Zhuang.m_nZhiCheng); }, 2.0f, false},
      {"坡线数", "101", [](const CCapdesignData& m) { return float(m.m_nPoXianNum); }, 2.0f, true},
      {"坡线数", "5", [](const CCapdesignData& m) { return float(m.m_nPoXianNum); }, 5.0f, false},
  };
  for (const TypedCell& c : cases) {
    SCOPED_TRACE(std::string(c.caption) + " <- " + c.text);
    model = std::make_unique<CCapdesignData>();
    boxes.clear();
    Run([&](CZmDlg& d) {
      const int row = d.m_tabZhuang.FindRow(c.caption);
      ASSERT_GT(row, 0);
      d.m_tabZhuang.DealChangeData(row, 2, c.text);
    });
    EXPECT_FLOAT_EQ(c.field(*model), c.expected);
    EXPECT_EQ(!boxes.empty(), c.told);
  }
}

TEST_F(ZmDialog, TheCantileverFollowsItsTwoPartsAndIsReadOnly) {
  Run([&](CZmDlg& d) {
    CZmZhuangTableWnd& t = d.m_tabZhuang;
    d.m_tabZhuang.DealChangeData(t.FindRow("桩前地面以上长度(m)"), 2, "6");
    d.m_tabZhuang.DealChangeData(t.FindRow("嵌固点深度(m)"), 2, "1.5");
    const int row = t.FindRow("悬臂长度(m)");
    EXPECT_EQ(S(t.Text(row, 2)), "7.500");
    EXPECT_EQ(t.CanEdit(row, 2), 0);
    t.DealChangeData(row, 2, "99");
    EXPECT_EQ(S(t.Text(row, 2)), "7.500");
  });
}

// The pile grid's rows by section, support type, flange switch and cover-soil model.
struct PileRows {
  int section, support, flange, coverModel;
  std::vector<const char*> shown, hidden;
};

class PileGridRows : public ::testing::TestWithParam<PileRows> {};

TEST_P(PileGridRows, ShowOnlyTheRowsThatApply) {
  const PileRows& c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  m->m_Zhuang.m_nJieMian = c.section;
  m->m_nZhiHuType = c.support;
  m->m_Zhuang.m_nTXing = c.flange;
  m->m_nFuTuModel = c.coverModel;
  CZmZhuangTableWnd t;  // built without a window, as the calculation book builds it
  t.m_pData = m.get();
  t.UpdateTable();
  for (const char* r : c.shown) EXPECT_GT(t.FindRow(r), 0) << r;
  for (const char* r : c.hidden) EXPECT_EQ(t.FindRow(r), 0) << r;
  // Rows follow one another without gaps, the slope-line count last.
  EXPECT_EQ(t.FindRow("坡线数"), t.GetHangNum());
  const int rows = t.GetHangNum();
  t.UpdateTable();
  EXPECT_EQ(t.GetHangNum(), rows);
}

const PileRows kPileRows[] = {
    {0, 1, 1, 0, {"桩径D(m)"}, {"桩宽b(m)", "桩高h(m)", "T型翼缘", "初始弹性系数A(MN/m3)"}},
    {1, 0, 1, 0, {"桩宽b(m)", "桩高h(m)"}, {"桩径D(m)", "T型翼缘", "├翼缘宽度db'(m)"}},
    {1, 1, 0, 0, {"T型翼缘"}, {"├翼缘宽度db'(m)", "└翼缘厚hf'(m)"}},
    {1, 1, 1, 0, {"T型翼缘", "├翼缘宽度db'(m)", "└翼缘厚hf'(m)"}, {"桩径D(m)"}},
    {1, 0, 0, 1, {"初始弹性系数A(MN/m3)", "初始弹性系数A1(MN/m3)"}, {"T型翼缘"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PileGridRows, ::testing::ValuesIn(kPileRows));

// The thrust grid's rows by distribution, target, model, water switches and support type.
struct ThrustRows {
  int fenBu, muBiao, moXing, water, support;
  std::vector<const char*> shown, hidden;
};

class ThrustGridRows : public ::testing::TestWithParam<ThrustRows> {};

TEST_P(ThrustGridRows, ShowOnlyTheRowsThatApply) {
  const ThrustRows& c = GetParam();
  auto m = std::make_unique<CCapdesignData>();
  CHuaPoData& h = m->m_HuaPoData;
  h.m_nFenBu = c.fenBu, h.m_nMuBiao = c.muBiao, h.m_nMoXing = c.moXing;
  h.m_nDongShui = h.m_nChengYaShui = c.water;
  m->m_nZhiHuType = c.support;
  CZmTuiLiTableWnd t;
  t.m_pData = m.get();
  t.UpdateTable();
  for (const char* r : c.shown) EXPECT_GT(t.FindRow(r), 0) << r;
  for (const char* r : c.hidden) EXPECT_EQ(t.FindRow(r), 0) << r;
  EXPECT_EQ(t.FindRow("计算模型"), t.FindRow("计算目标") + 1);
}

const char kSearchEdge[] = "|-自动搜索时可动的滑动边号";
const ThrustRows kThrustRows[] = {
    {0, 0, 0, 0, 0, {"墙前剩余抗滑力水平分力(kN/m)"}, {"|-梯形荷载q1/q2", kSearchEdge, "|-滑体土的孔隙度", "滑面起点标高(m)"}},
    {2, 0, 0, 0, 1, {"|-梯形荷载q1/q2"}, {"墙前剩余抗滑力水平分力(kN/m)", kSearchEdge}},
    {0, 1, 1, 1, 0, {kSearchEdge, "|-自动搜索可动边上点数(1-3)", "|-自动搜索时步长(m)", "|-滑体土的孔隙度", "|-承压水水头高(m)"}, {}},
    {1, 4, 0, 0, 0, {"滑面起点标高(m)"}, {kSearchEdge, "|-梯形荷载q1/q2"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ThrustGridRows, ::testing::ValuesIn(kThrustRows));

TEST_F(ZmDialog, TheThrustGridFollowsItsChoicesAndKeepsItsLimits) {
  Run([&](CZmDlg& d) {
    CZmTuiLiTableWnd& t = d.m_tabTuiLi;
    t.DealChangeData(t.FindRow("计算目标"), 2, "自动搜索最危险滑面");
    EXPECT_EQ(model->m_HuaPoData.m_nMuBiao, 1);
    // The movable edge is one of the slip line's edges.
    const int edge = t.FindRow(kSearchEdge);
    ASSERT_GT(edge, 0);
    t.DealChangeData(edge, 2, std::to_string(model->m_nHuaXianNum + 1).c_str());
    EXPECT_EQ(model->m_HuaPoData.m_nBianHao, 1);
    t.DealChangeData(edge, 2, std::to_string(model->m_nHuaXianNum).c_str());
    EXPECT_EQ(model->m_HuaPoData.m_nBianHao, model->m_nHuaXianNum);
    // K may be 0 under KT, never under R/K.
    t.DealChangeData(t.FindRow("安全系数K"), 2, "0");
    EXPECT_FLOAT_EQ(model->m_HuaPoData.m_fK, 0.0f);
    t.DealChangeData(t.FindRow("安全系数K"), 2, "1.2");
    t.DealChangeData(t.FindRow("计算模型"), 2, "R/K模型");
    boxes.clear();
    t.DealChangeData(t.FindRow("安全系数K"), 2, "0");
    EXPECT_FLOAT_EQ(model->m_HuaPoData.m_fK, 1.2f);
    EXPECT_EQ(boxes.size(), 1u);
  });
}

TEST_F(ZmDialog, TheSlipStartTakenFromTheSlopeModelIsReadOnly) {
  model->m_HuaPoData.m_nMuBiao = 4;
  model->m_fHuaXianY0 = 3.0f;
  Run([&](CZmDlg& d) {
    CZmTuiLiTableWnd& t = d.m_tabTuiLi;
    const int row = t.FindRow("滑面起点标高(m)");
    ASSERT_GT(row, 0);
    EXPECT_EQ(row, t.GetHangNum());
    EXPECT_EQ(S(t.Text(row, 2)), "3.000");
    t.DealChangeData(row, 2, "9");
    EXPECT_FLOAT_EQ(model->m_fHuaXianY0, 3.0f);
  });
}

// Line headers: counts 1..100 taken, 0 and 101 refused with the limits shown.
struct CountCase {
  int type;
  const char* text;
  int expected;  // the count afterwards (each model starts at its default)
  bool told;
};

TEST_F(ZmDialog, LineCountsStayWithinOneToAHundred) {
  const CountCase cases[] = {{0, "1", 1, false},   {0, "100", 100, false}, {0, "0", 2, true},
                             {1, "101", 3, true},  {1, "7", 7, false},     {2, "100", 100, false},
                             {2, "0", 3, true}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " <- " + c.text);
    auto m = std::make_unique<CCapdesignData>();
    m->m_nDiQu = 1;  // water lines take input only in a water area
    CZmXianDuanShuTableWnd t;
    t.m_nType = c.type;
    t.m_pData = m.get();
    t.UpdateTable();
    boxes.clear();
    t.DealChangeData(1, 2, c.text);
    const int counts[] = {m->m_nPoXianNum, m->m_nHuaXianNum, m->m_nShuiXianNum};
    EXPECT_EQ(counts[c.type], c.expected);
    EXPECT_EQ(boxes.size(), c.told ? 1u : 0u);
  }
}

TEST_F(ZmDialog, SegmentsShowTheirLengthAndInclination) {
  model->m_PoXian[0].m_fDx = 3, model->m_PoXian[0].m_fDy = 4;
  model->m_PoXian[1].m_fDx = 3, model->m_PoXian[1].m_fDy = -4;
  CZmXianDuanTableWnd t;
  t.m_pData = model.get();
  t.UpdateTable();
  ASSERT_EQ(t.GetHangNum(), 2);
  EXPECT_EQ(S(t.Text(1, 4)), "5.000");
  EXPECT_EQ(S(t.Text(1, 5)), "53.130");
  EXPECT_EQ(S(t.Text(2, 5)), "306.870");  // a falling segment reads its angle in [0, 360)
  EXPECT_EQ(t.CanEdit(1, 4), 0);
  EXPECT_EQ(S(t.GetTitle(5)), "坡线仰角\n(°)");
}

TEST_F(ZmDialog, TheFirstSlopeSegmentNeverShrinksToNothingAlongItsAxis) {
  struct Case {
    float dx, dy;
    int column;  // the projection typed as 0
    bool taken;
  };
  for (const Case& c : {Case{0, 5, 3, false}, Case{5, 0, 2, false}, Case{5, 2, 2, true}, Case{5, 2, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy) + " col " + std::to_string(c.column));
    auto m = std::make_unique<CCapdesignData>();
    m->m_PoXian[0].m_fDx = c.dx, m->m_PoXian[0].m_fDy = c.dy;
    CZmXianDuanTableWnd t;
    t.m_pData = m.get();
    t.UpdateTable();
    t.DealChangeData(1, c.column, "0");
    const float typed = c.column == 2 ? m->m_PoXian[0].m_fDx : m->m_PoXian[0].m_fDy;
    EXPECT_EQ(typed == 0.0f, c.taken);
    // Later segments may be level or vertical.
    t.DealChangeData(2, c.column, "0");
    EXPECT_FLOAT_EQ(c.column == 2 ? m->m_PoXian[1].m_fDx : m->m_PoXian[1].m_fDy, 0.0f);
  }
}

TEST_F(ZmDialog, AThrustFromTheSlopeModelLeavesNoSlipLineToEdit) {
  model->m_HuaPoData.m_nMuBiao = 4;
  CZmXianDuanTableWnd segments;
  segments.m_nType = 1;
  segments.m_pData = model.get();
  EXPECT_EQ(segments.ReSetCellData(), 0);
  EXPECT_EQ(segments.GetHangNum(), 0);
  CZmXianDuanShuTableWnd header;
  header.m_nType = 1;
  header.m_pData = model.get();
  header.UpdateTable();
  header.DealChangeData(1, 4, "9");
  EXPECT_FLOAT_EQ(model->m_fHuaXianY0, 2.0f);
  model->m_HuaPoData.m_nMuBiao = 0;
  header.UpdateTable();
  header.DealChangeData(1, 4, "9");
  EXPECT_FLOAT_EQ(model->m_fHuaXianY0, 9.0f);
}

TEST_F(ZmDialog, WaterLinesOutsideWaterAreasAreFilledButTakeNoInput) {
  const float dx = model->m_ShuiXian[0].m_fDx;
  ASSERT_NE(dx, 7.0f);
  Run([&](CZmDlg& d) {
    EXPECT_EQ(d.m_tabShuiXian.GetHangNum(), model->m_nShuiXianNum);
    d.m_tabShuiXian.DealChangeData(1, 2, "7");
    d.m_tabShuiWei.DealChangeData(1, 2, "1");
    EXPECT_FLOAT_EQ(model->m_ShuiXian[0].m_fDx, dx);
    EXPECT_FLOAT_EQ(model->m_fShuiWeiQian, 2.0f);
    // Choosing a water area opens them at once.
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kDiQu, 2, "浸水地区");
    d.m_tabShuiXian.DealChangeData(1, 2, "7");
    d.m_tabShuiWei.DealChangeData(1, 2, "1");
  });
  EXPECT_FLOAT_EQ(model->m_ShuiXian[0].m_fDx, 7.0f);
  EXPECT_FLOAT_EQ(model->m_fShuiWeiQian, 1.0f);
}

TEST_F(ZmDialog, TheSlopeCountOnThePileGridResizesTheSegmentGrid) {
  Run([&](CZmDlg& d) {
    EXPECT_EQ(d.m_tabPoXian.GetHangNum(), 2);
    d.m_tabZhuang.DealChangeData(d.m_tabZhuang.FindRow("坡线数"), 2, "4");
    EXPECT_EQ(d.m_tabPoXian.GetHangNum(), 4);
  });
}

TEST_F(ZmDialog, SlopeLoadsHaveARowEachAndEndOnTheirSegment) {
  model->m_PoXian[0].m_fDx = 3, model->m_PoXian[0].m_fDy = 4;  // 5 m long
  Run([&](CZmDlg& d) {
    CZmPoXianHeZaiTableWnd& t = d.m_tabPoXianHeZai;
    EXPECT_EQ(t.GetHangNum(), 0);
    d.m_tabPoXian.DealChangeData(1, 6, "2");
    d.m_tabPoXian.DealChangeData(2, 6, "1");
    ASSERT_EQ(t.GetHangNum(), 3);
    EXPECT_EQ(S(t.Text(1, 1)), "1-1");
    EXPECT_EQ(S(t.Text(3, 1)), "2-1");
    // A concentrated load has neither P2 nor a width.
    EXPECT_EQ(t.CanEdit(1, 4), 0);
    EXPECT_EQ(t.CanEdit(1, 6), 0);
    t.DealChangeData(1, 2, "分布力");
    EXPECT_EQ(model->m_PoXian[0].m_FuJiaLi[0].m_nLeiXing, 1);
    EXPECT_NE(t.CanEdit(1, 6), 0);
    t.DealChangeData(1, 5, "1");
    boxes.clear();
    t.DealChangeData(1, 6, "4.5");  // 1 + 4.5 runs past the 5 m segment
    EXPECT_EQ(boxes.size(), 1u);
    t.DealChangeData(1, 6, "4");
    EXPECT_FLOAT_EQ(model->m_PoXian[0].m_FuJiaLi[0].m_fChangDu, 4.0f);
    t.DealChangeData(1, 3, "80");
    EXPECT_FLOAT_EQ(model->m_PoXian[0].m_FuJiaLi[0].m_fQ1, 80.0f);
    // The model keeps the load within the 3 m plan: the next rebuild narrows it.
    t.ReSetCellData();
    EXPECT_FLOAT_EQ(model->m_PoXian[0].m_FuJiaLi[0].m_fChangDu, 2.0f);
  });
}

TEST_F(ZmDialog, AnchorRowsFollowTheirCountAndMakeTheWorkConditions) {
  model->m_nLuJi = 0;  // a cutting: excavated in stages
  model->m_nMaoGanNum = 0;
  model->m_nGongKuangNum = 0;
  Run([&](CZmDlg& d) {
    EXPECT_EQ(d.m_tabMaoGan.GetHangNum(), 0);
    d.m_tabMaoGanShu.DealChangeData(1, 2, "3");
    EXPECT_EQ(model->m_nMaoGanNum, 3);
    EXPECT_EQ(d.m_tabMaoGan.GetHangNum(), 3);
    // Three anchor rows: excavate and anchor each, then the last excavation.
    EXPECT_EQ(model->m_nGongKuangNum, 7);
    EXPECT_EQ(d.m_tabGongKuang.GetHangNum(), 7);
    EXPECT_EQ(S(d.m_tabGongKuangShu.Text(1, 2)), "7");
    EXPECT_EQ(S(d.m_tabGongKuang.Text(1, 4)), "---");
    d.m_tabMaoGan.DealChangeData(1, 2, "锚索");
    d.m_tabMaoGanShu.DealChangeData(1, 2, "3");  // the same count again rebuilds the conditions
    EXPECT_EQ(S(d.m_tabGongKuang.Text(2, 4)), "1. 锚索");
    // The conditions only show.
    d.m_tabGongKuangShu.DealChangeData(1, 2, "2");
    d.m_tabGongKuang.DealChangeData(1, 3, "9");
    EXPECT_EQ(model->m_nGongKuangNum, 7);
    EXPECT_NE(model->m_GongKuang[0].m_fShenDu, 9.0f);
    // Twenty rows at most.
    boxes.clear();
    d.m_tabMaoGanShu.DealChangeData(1, 2, "21");
    EXPECT_EQ(model->m_nMaoGanNum, 3);
    EXPECT_EQ(boxes.size(), 1u);
  });
}

TEST_F(ZmDialog, TwentyAnchorRowsMakeFortyOneWorkConditionsAndAllAreShown) {
  model->m_nLuJi = 0;
  model->m_nFuTuModel = 1;
  model->m_nMaoGanNum = 20;
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kMaoSuo);
    EXPECT_TRUE(d.GetPage(CZmDlg::kMaoSuo).ClickButton(CZmDlg::IDC_WITH_STAGES));
    EXPECT_EQ(model->m_nGongKuangNum, 41);
    EXPECT_EQ(d.m_tabGongKuang.GetHangNum(), 41);
    EXPECT_EQ(S(d.m_tabGongKuang.Text(40, 4)), "20. 锚杆");
    EXPECT_EQ(S(d.m_tabGongKuang.Text(41, 4)), "---");
  });
}

TEST_F(ZmDialog, TheStageButtonsMakeOrDropTheWorkConditions) {
  struct Case {
    int coverModel;
    UINT button;
    int conditions;
  };
  // The spring model of the cover soil knows one work condition only.
  for (const Case& c : {Case{1, CZmDlg::IDC_WITH_STAGES, 5}, Case{0, CZmDlg::IDC_WITH_STAGES, 0},
                        Case{1, CZmDlg::IDC_WITHOUT_STAGES, 0}}) {
    SCOPED_TRACE(std::to_string(c.coverModel) + " " + std::to_string(c.button));
    model = std::make_unique<CCapdesignData>();
    model->m_nLuJi = 0;
    model->m_nMaoGanNum = 2;
    model->m_nGongKuangNum = 3;
    model->m_nFuTuModel = c.coverModel;
    Run([&](CZmDlg& d) {
      d.Tabs().UserSelect(CZmDlg::kMaoSuo);
      EXPECT_TRUE(d.GetPage(CZmDlg::kMaoSuo).ClickButton(c.button));
      EXPECT_EQ(d.m_tabGongKuang.GetHangNum(), c.conditions);
    });
    EXPECT_EQ(model->m_nGongKuangNum, c.conditions);
  }
}

TEST_F(ZmDialog, TypedAnchorCellsLandInTheirRowWithinTheirLimits) {
  model->m_nMaoGanNum = 2;
  struct Case {
    int column;
    const char* text;
    std::function<float(const pilex::CJP_MaoGanItem&)> field;
    float expected;
  };
  const Case cases[] = {
      {3, "2.5", [](const pilex::CJP_MaoGanItem& a) { return a.m_fShuJianJu; }, 2.5f},
      {4, "91", [](const pilex::CJP_MaoGanItem& a) { return a.m_fJiaoDu; }, 10.0f},
      {4, "25", [](const pilex::CJP_MaoGanItem& a) { return a.m_fJiaoDu; }, 25.0f},
      {5, "150", [](const pilex::CJP_MaoGanItem& a) { return float(a.m_nMaoGuZhiJing); }, 150.0f},
      {6, "120", [](const pilex::CJP_MaoGanItem& a) { return a.m_fYuJiaLi; }, 120.0f},
      {7, "22.5", [](const pilex::CJP_MaoGanItem& a) { return a.m_fShuiPingGangDu; }, 22.5f},
      {8, "0.05", [](const pilex::CJP_MaoGanItem& a) { return a.m_fFb; }, 2100.0f},
      {9, "0.3", [](const pilex::CJP_MaoGanItem& a) { return a.m_fBaoLiu3; }, 0.3f},
  };
  Run([&](CZmDlg& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.column) + " <- " + c.text);
      d.m_tabMaoGan.DealChangeData(2, c.column, c.text);
      EXPECT_FLOAT_EQ(c.field(model->m_MaoGan[1]), c.expected);
    }
  });
  EXPECT_FLOAT_EQ(model->m_MaoGan[0].m_fJiaoDu, 10.0f);  // the other row is left
}

TEST_F(ZmDialog, TheBondHintCarriesTheSlopeCodesTableOnlyUnderThatCode) {
  model->m_nMaoGanNum = 1;
  for (int code : {0, 1}) {
    model->m_nOption[4] = code;
    CZmMaoGanTableWnd t;
    t.m_nType = 1;
    t.m_pData = model.get();
    t.UpdateTable();
    const std::string hint = S(t.GetHangLieTiShi(1, 8));
    EXPECT_EQ(hint.rfind("    钢筋与砂浆间的粘结强度设计值\n", 0), 0u);
    EXPECT_EQ(hint.find("2.95") != std::string::npos, code == 1) << code;
  }
}

TEST_F(ZmDialog, TheSectionChoiceRebuildsThePileGrid) {
  Run([&](CZmDlg& d) {
    CZmZhuangTableWnd& t = d.m_tabZhuang;
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kZhiHu, 2, "桩＋板");
    t.DealChangeData(t.FindRow("T型翼缘"), 2, "1");
    EXPECT_GT(t.FindRow("├翼缘宽度db'(m)"), 0);
    t.DealChangeData(t.FindRow("截面形状"), 2, "圆形");
    EXPECT_EQ(model->m_Zhuang.m_nJieMian, 0);
    EXPECT_GT(t.FindRow("桩径D(m)"), 0);
    EXPECT_EQ(t.FindRow("T型翼缘"), 0);
  });
}

TEST_F(ZmDialog, TheAreaTypeBringsAndTakesTheWaterLoads) {
  auto flags = [&] {
    const CZM_HeZaiZuHe& h = model->m_HeZaiZuHe;
    std::vector<int> f;
    for (int comb = 0; comb < 2; ++comb) {
      for (int table : {CZM_HeZaiZuHe::kZhuang, CZM_HeZaiZuHe::kBan, CZM_HeZaiZuHe::kQiang})
        f.push_back(h.m_Load[table][comb][9].m_bYouXiao);
      f.push_back(h.m_Load[CZM_HeZaiZuHe::kQiang][comb][10].m_bYouXiao);
    }
    return f;
  };
  Run([&](CZmDlg& d) {
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kDiQu, 2, "浸水地区");
    EXPECT_EQ(flags(), std::vector<int>(8, 1));
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kDiQu, 2, "一般抗震地区");
    EXPECT_EQ(flags(), std::vector<int>(8, 0));
    d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kDiQu, 2, "浸水抗震地区");
    EXPECT_EQ(flags(), std::vector<int>(8, 1));
  });
  EXPECT_EQ(model->m_nDiQu, 3);
}

// A model read with water entries that do not fit its area type (a default
// model in a dry area carries the pile's static water): the combinations show
// what its area type allows, and leaving without an edit keeps the stored flags.
TEST_F(ZmDialog, TheCombinationsShowTheWaterLoadsOfTheAreaType) {
  struct Case {
    int area, stored, shown;
  };
  for (const Case c : {Case{0, 1, 0}, Case{2, 1, 0}, Case{1, 0, 1}, Case{3, 0, 1}}) {
    model = std::make_unique<CCapdesignData>();
    model->SetFileName("&ZM_0001");
    model->m_nDiQu = c.area;
    model->m_nZhiHuType = 0;
    CZM_HeZaiZuHe& h = model->m_HeZaiZuHe;
    for (int comb = 0; comb < 2; ++comb) {
      for (int table : {CZM_HeZaiZuHe::kZhuang, CZM_HeZaiZuHe::kBan, CZM_HeZaiZuHe::kQiang})
        h.m_Load[table][comb][9].m_bYouXiao = c.stored;
      h.m_Load[CZM_HeZaiZuHe::kQiang][comb][10].m_bYouXiao = c.stored;
    }
    bool pileWater = false, wallWater = false, wallUplift = false;
    Run([&](CZmDlg& d) {
      d.Tabs().UserSelect(CZmDlg::kHeZai);
      auto has = [](CZmHeZaiZuHeTableWnd& t, const char* name) {
        for (int row = 1; row <= t.GetHangNum(); ++row)
          if (S(t.Text(row, 2)).find(name) != std::string::npos) return true;
        return false;
      };
      pileWater = has(d.m_tabZuHeZhuang, "静水压力");
      wallWater = has(d.m_tabZuHeQiang, "静水压力");
      wallUplift = has(d.m_tabZuHeQiang, "扬压力");
    });
    EXPECT_EQ(pileWater, c.shown == 1) << "area " << c.area;
    EXPECT_EQ(wallWater, c.shown == 1) << "area " << c.area;
    EXPECT_EQ(wallUplift, c.shown == 1) << "area " << c.area;
    EXPECT_EQ(h.m_Load[CZM_HeZaiZuHe::kZhuang][0][9].m_bYouXiao, c.stored) << "area " << c.area;
    EXPECT_EQ(h.m_Load[CZM_HeZaiZuHe::kQiang][1][10].m_bYouXiao, c.stored) << "area " << c.area;
  }
}

TEST_F(ZmDialog, AnEmbankmentDropsTheWorkConditions) {
  model->m_nLuJi = 0;
  model->m_nGongKuangNum = 3;
  Run([&](CZmDlg& d) { d.m_tabKongZhi.DealChangeData(CZmKongZhiTableWnd::kLuJi, 2, "路堤"); });
  EXPECT_EQ(model->m_nLuJi, 1);
  EXPECT_EQ(model->m_nGongKuangNum, 0);
}

// A change of the ground slopes makes the work conditions from the anchor rows again; the soil
// page's other grids leave them as they are.
TEST_F(ZmDialog, TheGroundSlopesRemakeTheWorkConditionsAndTheLayersDoNot) {
  model->m_nLuJi = 0;
  model->m_nMaoGanNum = 2;
  model->m_nGongKuangNum = 0;
  model->m_nTuCengNum = 1;
  Run([&](CZmDlg& d) {
    d.m_tabTuCengShu.DealChangeData(1, 2, "2");
    EXPECT_EQ(model->m_nTuCengNum, 2);
    EXPECT_EQ(model->m_nGongKuangNum, 0);
    d.m_tabHengPo.DealChangeData(1, 2, "横坡较大");
    EXPECT_EQ(model->m_nHengPo, 1);
    EXPECT_EQ(model->m_nGongKuangNum, 5);
    EXPECT_EQ(d.m_tabGongKuang.GetHangNum(), 5);
    EXPECT_EQ(S(d.m_tabGongKuangShu.Text(1, 2)), "5");
  });
}

// The load page's two grids show the ordinary or the seismic combination by their
// push-like switches; the seismic one only while the model is seismic.
TEST_F(ZmDialog, TheSeismicCombinationIsEditedOnlyWhileTheModelIsSeismic) {
  model->m_nDiQu = 2, model->m_nLieDu = 2;
  const int wall = model->m_nZhiHuType == 1 ? CZM_HeZaiZuHe::kBan : CZM_HeZaiZuHe::kQiang;
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kHeZai);
    CZmPage& page = d.GetPage(CZmDlg::kHeZai);
    auto check = [&](UINT id) { return dynamic_cast<CButton*>(page.GetDlgItem(id))->GetCheck(); };
    EXPECT_EQ(check(CZmDlg::IDC_PILE_ORDINARY), BST_CHECKED);
    EXPECT_EQ(check(CZmDlg::IDC_WALL_ORDINARY), BST_CHECKED);
    ASSERT_TRUE(page.GetDlgItem(CZmDlg::IDC_WALL_SEISMIC)->IsWindowEnabled());
    page.ClickButton(CZmDlg::IDC_WALL_SEISMIC);
    EXPECT_EQ(check(CZmDlg::IDC_WALL_SEISMIC), BST_CHECKED);
    EXPECT_EQ(check(CZmDlg::IDC_WALL_ORDINARY), BST_UNCHECKED);
    EXPECT_EQ(d.m_tabZuHeQiang.m_nZuHe, 1);
    bool named = false;
    for (int row = 1; row <= d.m_tabZuHeQiang.GetHangNum(); ++row)
      named = named || S(d.m_tabZuHeQiang.GetHangLieString(row, 2)).find("地震") != std::string::npos;
    EXPECT_TRUE(named) << "the seismic loads are listed";
    // The first listed load of the seismic combination takes the typed factor.
    CLoadOne* first = nullptr;
    for (int k = 1; k < pilex::kHeZaiKinds && !first; ++k)
      if (model->m_HeZaiZuHe.m_Load[wall][1][k].m_bYouXiao) first = &model->m_HeZaiZuHe.m_Load[wall][1][k];
    ASSERT_NE(first, nullptr);
    const float ordinaryBefore = model->m_HeZaiZuHe.m_Load[wall][0][first - model->m_HeZaiZuHe.m_Load[wall][1]].m_fTiaoZheng;
    d.m_tabZuHeQiang.DealChangeData(1, 4, "0.8");
    EXPECT_FLOAT_EQ(first->m_fTiaoZheng, 0.8f);
    EXPECT_FLOAT_EQ(model->m_HeZaiZuHe.m_Load[wall][0][first - model->m_HeZaiZuHe.m_Load[wall][1]].m_fTiaoZheng, ordinaryBefore)
        << "the ordinary combination keeps its own";
    // The model stops being seismic: the grid goes back and the seismic switches are off.
    model->m_nLieDu = 0;
    d.SendMessage(capz::kTableUpdate, 0, 0);
    EXPECT_EQ(d.m_tabZuHeQiang.m_nZuHe, 0);
    EXPECT_EQ(check(CZmDlg::IDC_WALL_ORDINARY), BST_CHECKED);
    EXPECT_FALSE(page.GetDlgItem(CZmDlg::IDC_WALL_SEISMIC)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CZmDlg::IDC_PILE_SEISMIC)->IsWindowEnabled());
  });
}

// The custom loads are edited in dialogs of their own, opened from the load
// page; the wall's one serves the wall only, and is named after it.
TEST_F(ZmDialog, TheCustomLoadsAreEditedInTheirOwnDialogs) {
  struct Case {
    int support;
    const char* wallCaption;
    bool wallButton;
  };
  for (const Case c : {Case{0, "墙荷载组合", true}, Case{1, "板荷载组合", false}}) {
    model->m_nZhiHuType = c.support;
    model->m_Zhuang.m_nFuJiaLiNum = 0;
    std::vector<std::string> titles;
    int loadRows = -1;
    other = [&](CDialog& d) {
      titles.push_back(S(d.GetWindowText()));
      if (auto* top = dynamic_cast<CZmPileTopLoadDlg*>(&d)) {
        EXPECT_EQ(top->m_count.m_pData, model.get());
        top->m_count.DealChangeData(1, 2, "2");
        loadRows = top->m_loads.GetHangNum();
      }
      d.ClickButton(IDOK);
      return d.GetModalResult();
    };
    Run([&](CZmDlg& d) {
      d.Tabs().UserSelect(CZmDlg::kHeZai);
      CZmPage& page = d.GetPage(CZmDlg::kHeZai);
      EXPECT_EQ(S(page.GetDlgItem(CZmDlg::IDC_WALL_COMBINATION)->GetWindowText()), c.wallCaption);
      EXPECT_EQ(!page.GetDlgItem(CZmDlg::IDC_WALL_LOADS)->m_hWnd->isHidden(), c.wallButton);
      const int sketches = d.SketchCount();
      page.ClickButton(CZmDlg::IDC_PILE_TOP_LOADS);
      EXPECT_GT(d.SketchCount(), sketches) << "the sketch follows the loads on \"返回\"";
      if (c.wallButton) {
        page.ClickButton(CZmDlg::IDC_WALL_LOADS);
      } else {
        CZmWallLoadDlg plates(model.get(), &d);
        plates.DoModal();
      }
    });
    EXPECT_EQ(model->m_Zhuang.m_nFuJiaLiNum, 2);
    EXPECT_EQ(loadRows, 2) << "the loads' grid follows the count";
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0], "桩顶自定义荷载");
    EXPECT_EQ(titles[1], c.support == 1 ? "板身自定义荷载" : "墙身自定义荷载");
  }
}

// The "基本" page pictures the pile's section and follows its changes.
TEST_F(ZmDialog, ThePilePageShowsTheSectionOfThePile) {
  struct Case {
    int shape, plates, flange;
    const char* size;     // a size only this section names
    const char* notThere;
  };
  Run([&](CZmDlg& d) {
    for (const Case c : {Case{1, 1, 1, "db'", "D"}, Case{1, 1, 0, "h", "db'"}, Case{0, 1, 1, "D", "h"},
                         Case{1, 0, 1, "h", "hf"}}) {
      model->m_Zhuang.m_nJieMian = c.shape;
      model->m_nZhiHuType = c.plates;
      model->m_Zhuang.m_nTXing = c.flange;
      d.GetPage(CZmDlg::kJiBen).SendMessage(capz::kTableUpdate, 0, 0);
      ASSERT_NE(d.m_pSection, nullptr);
      EXPECT_EQ(d.m_sectionWnd.m_pDxf, d.m_pSection.get());
      EXPECT_EQ(d.m_nSection, CZmDlg::SectionFigure(*model));
      EXPECT_NE(d.m_pSection->FindText(c.size), nullptr) << c.size;
      EXPECT_EQ(d.m_pSection->FindText(c.notThere), nullptr) << c.notThere;
    }
    const QRect figure = d.m_sectionWnd.m_hWnd->geometry();
    EXPECT_FALSE(figure.intersects(d.m_tabPoXianHeZai.m_hWnd->geometry())) << "beside the grids, not over them";
  });
}

// What a page passes on decides which other pages follow: the thrust, load and
// anchor-block pages keep their changes; the seismic and reinforcement page has
// every page follow, whatever its grid's code.
TEST_F(ZmDialog, ThePagesPassOnOnlyTheChangesOthersFollow) {
  struct Case {
    int page;
    WPARAM code;
    bool othersFollow;
  };
  Run([&](CZmDlg& d) {
    int thrust = 0, soil = 0;
    d.GetPage(CZmDlg::kXiaHuaLi).AfterRefresh([&] { ++thrust; });
    d.GetPage(CZmDlg::kTuCeng).AfterRefresh([&] { ++soil; });
    for (const Case c : {Case{CZmDlg::kXiaHuaLi, 0, false}, Case{CZmDlg::kHeZai, 0, false},
                         Case{CZmDlg::kMaoDun, 0, false}, Case{CZmDlg::kQiTa, capz::kAreaTypeChanged, true}}) {
      thrust = soil = 0;
      d.GetPage(c.page).SendMessage(capz::kTableUpdate, c.code, 0);
      EXPECT_EQ(soil > 0, c.othersFollow) << c.page;
      // Every page follows the seismic page, the thrust page too (as an area-type change it would not).
      if (c.page == CZmDlg::kQiTa) {
        EXPECT_GT(thrust, 0);
      }
      if (c.page == CZmDlg::kXiaHuaLi) {
        EXPECT_EQ(thrust, 1) << "its own grids once";
      }
    }
  });
}

TEST_F(ZmDialog, TheAnchorBlockPageShowsTheBlocksPictureBesideItsGrids) {
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kMaoDun);
    ASSERT_NE(d.m_anchorBlockWnd.m_hWnd, nullptr);
    EXPECT_FALSE(d.m_anchorBlockWnd.m_hWnd->isHidden());
    EXPECT_EQ(d.m_anchorBlockWnd.m_pDxf, d.m_pAnchorBlock.get());
    CFRect extent;
    EXPECT_EQ(d.m_anchorBlockWnd.GetDrawExtent(extent), 1) << "the picture has something to show";
    const QRect picture = d.m_anchorBlockWnd.m_hWnd->geometry();
    EXPECT_FALSE(picture.intersects(d.m_tabMaoDun.m_hWnd->geometry())) << "beside the grids, not over them";
  });
}

// The block's sizes stand on placeholder 2011 and its control values on 2012: code that
// finds the page's grids by their places reaches the one it means.
TEST_F(ZmDialog, TheAnchorBlockPagesGridsStandOnTheirOwnPlaceholders) {
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kMaoDun);
    CZmPage& page = d.GetPage(CZmDlg::kMaoDun);
    const struct {
      UINT id;
      CZmMaoGanTableWnd* grid;
      int type;
    } cases[] = {{2011, &d.m_tabMaoDun, 2}, {2012, &d.m_tabMaoDunCanShu, 3}};
    for (const auto& c : cases) {
      CWnd* ph = page.GetDlgItem(static_cast<int>(c.id));
      ASSERT_NE(ph, nullptr) << c.id;
      ASSERT_NE(ph->m_hWnd, nullptr) << c.id;
      EXPECT_EQ(c.grid->m_nType, c.type) << c.id;
      // The grid sits in its placeholder (or over its rectangle when the page has no room).
      const QWidget* g = c.grid->m_hWnd;
      EXPECT_TRUE(g->parentWidget() == ph->m_hWnd || g->geometry() == ph->m_hWnd->geometry()) << c.id;
    }
  });
}

TEST_F(ZmDialog, OpeningAndClosingWithoutAnEditKeepsTheModelsBytes) {
  const std::string before = work.Folder() + "before.zm", after = work.Folder() + "after.zm";
  CString p1 = before.c_str(), p2 = after.c_str();
  ASSERT_TRUE(model->SaveData(p1.GetBuffer()));
  Run([&](CZmDlg& d) { d.Tabs().UserSelect(CZmDlg::kHeZai); });
  ASSERT_TRUE(model->SaveData(p2.GetBuffer()));
  EXPECT_EQ(suite_test::ReadFile(before), suite_test::ReadFile(after));
}

TEST_F(ZmDialog, AModelFileReadOrSavedKeepsTheItemsResultNames) {
  // A model saved from the dialog under another name, then read back.
  fileAnswer = work.Folder() + "other.zm";
  Run([&](CZmDlg& d) {
    d.SetDlgItemText(CZmDlg::IDC_JOB, "某滑坡");
    d.FindMenuAction(CZmDlg::IDC_SAVE)->trigger();
  });
  EXPECT_EQ(S(model->m_strBaseName), "&ZM_0001");
  EXPECT_EQ(S(model->m_strName), "某滑坡");
  EXPECT_EQ(suite_test::ReadFile(fileAnswer).rfind("VAV_ZM_V10", 0), 0u);

  model = std::make_unique<CCapdesignData>();
  model->SetFileName("&ZM_0002");
  Run([&](CZmDlg& d) {
    d.FindMenuAction(CZmDlg::IDC_READ)->trigger();
    CString job;
    d.GetDlgItemText(CZmDlg::IDC_JOB, job);
    EXPECT_EQ(S(job), "某滑坡");
  });
  EXPECT_EQ(S(model->m_strName), "某滑坡");
  EXPECT_EQ(S(model->m_strBaseName), "&ZM_0002");
  EXPECT_EQ(S(model->m_strResultDxf[0]), "&ZM_0002_MZ_JT.DXF");
  EXPECT_EQ(fileDialogs, (std::vector<std::string>{"save", "open"}));
}

TEST_F(ZmDialog, ACancelledOrFailedReadLeavesTheModel) {
  model->m_Zhuang.m_fL1 = 7.0f;
  suite_test::WriteFile(work.Folder() + "bad.zm", "NOT A MODEL\n");
  for (const std::string& answer : {std::string(), work.Folder() + "bad.zm"}) {
    fileAnswer = answer;
    Run([&](CZmDlg& d) { d.FindMenuAction(CZmDlg::IDC_READ)->trigger(); });
    EXPECT_FLOAT_EQ(model->m_Zhuang.m_fL1, 7.0f);
    EXPECT_EQ(S(model->m_strBaseName), "&ZM_0001");
  }
}

// Storing the item as an example: a new number, the item file and the index;
// an unreadable index is never replaced and an example never overwritten.
struct ExampleCase {
  const char* index;     // bytes of an index already there, or null
  bool exampleThere;     // a file of number 1 already there
  int answer;            // to "是否要将当前的数据存入模板库 ?"
  bool stored;
  const char* lastBox;
};
const ExampleCase kExampleCases[] = {
    {nullptr, false, IDYES, true, "保存模板成功，此例题对应的模板名字为：\n     例题一"},
    {nullptr, false, IDNO, false, "是否要将当前的数据存入模板库 ?"},
    {"not an index", false, IDYES, false, "模板库索引文件无法读取，不能保存模板 !"},
    {nullptr, true, IDYES, false, "不能保存模板 !"},
};
class StoreExample : public ZmDialog, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(StoreExample, StoresANewExampleOnlyWhereNothingIsLost) {
  const ExampleCase c = GetParam();
  suite_test::TempDir data{"capz_xdg"}, program{"capz_prog"};
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
  const CString oldExe = G_strExePath;
  G_strExePath = program.Folder().c_str();
  const std::string folder = data.Folder() + "GeoSuite/Pinwall/Template/";
  std::filesystem::create_directories(folder);
  if (c.index) suite_test::WriteFile(folder + "Pinwall.MB", c.index);
  if (c.exampleThere) {
    std::filesystem::create_directories(program.Folder() + "Template");
    suite_test::WriteFile(program.Folder() + "Template/Pinwall_0001.DAT", "an example");
  }
  std::vector<std::string> texts;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT type) {
    texts.push_back(S(t));
    return (type & 0xF) == MB_YESNO ? c.answer : static_cast<int>(IDOK);
  });
  model->m_strName = "例题一";
  Run([&](CZmDlg& d) { d.FindMenuAction(CZmDlg::IDC_STORE_EXAMPLE)->trigger(); });
  G_strExePath = oldExe;
  if (oldXdg) {
    setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), "是否要将当前的数据存入模板库 ?");
  EXPECT_EQ(texts.back(), c.lastBox);
  const std::string example = suite_test::ReadFile(folder + "Pinwall_0001.DAT");
  EXPECT_EQ(example.rfind("VAV_ZM_V10", 0) == 0, c.stored);
  if (c.index) {
    EXPECT_EQ(suite_test::ReadFile(folder + "Pinwall.MB"), c.index);
  }
  if (c.exampleThere) {
    EXPECT_EQ(suite_test::ReadFile(program.Folder() + "Template/Pinwall_0001.DAT"), "an example");
  }
  if (c.stored) {
    EXPECT_EQ(suite_test::ReadFile(folder + "Pinwall.MB").size(), 50u + 4u * 5050u);
  }
}
INSTANTIATE_TEST_SUITE_P(Cases, StoreExample, ::testing::ValuesIn(kExampleCases));

TEST_F(ZmDialog, TheAnchorBlockPageEditsTheBlockAndHidesItsNumber) {
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kMaoDun);
    CZmMaoGanTableWnd& block = d.m_tabMaoDun;
    EXPECT_EQ(block.GetHangNum(), 1);
    EXPECT_EQ(S(block.Text(1, 1)), " 1 ");
    EXPECT_EQ(block.m_LieWidth.empty() ? -1 : block.m_LieWidth[0], 0);  // the number column has no width
    block.DealChangeData(1, 2, "650");
    EXPECT_FLOAT_EQ(model->m_MaoDun.m_fA, 650);
    block.DealChangeData(1, 7, "0");  // n1 at least 1
    EXPECT_EQ(model->m_MaoDun.m_nN1, 6);
    CZmMaoGanTableWnd& p = d.m_tabMaoDunCanShu;
    EXPECT_EQ(p.GetHangNum(), 7);
    EXPECT_EQ(S(p.Text(5, 1)), "锚墩钢筋网片间距s(mm)");
    p.DealChangeData(5, 2, "60");
    EXPECT_FLOAT_EQ(model->m_MaoDun.m_fS, 60);
  });
  EXPECT_EQ(boxes.size(), 1u);
}

// The block's diameter cells offer the diameters of the block's own bar grade,
// whichever grade that is.
TEST(ZmBlock, TheBlocksDiametersFollowItsBarGrade) {
  auto m = std::make_unique<CCapdesignData>();
  CZmMaoGanTableWnd block;
  block.m_pData = m.get();
  block.m_nType = 2;
  int checked = 0;
  for (int grade = 1; grade <= GF_GetGradeCount(G_guifan, 1); ++grade) {
    CArray<int, int> list;
    if (GF_GetGangJinDimList(G_guifan, grade, list, 0) == 0) continue;
    m->m_MaoDun.m_nGangJinDj = grade;
    block.ReSetCellData();
    for (int col : {8, 10}) {
      const std::vector<CString>& offered = block.GetCell(1, col)->GetSelectList();
      ASSERT_EQ(int(offered.size()), list.GetSize()) << "grade " << grade << ", column " << col;
      for (int i = 0; i < list.GetSize(); ++i) EXPECT_EQ(std::atoi(offered[size_t(i)].GetString()), list[i]);
    }
    if (list[list.GetSize() - 1] > 25) ++checked;  // beyond a fixed list that stops at 25
  }
  EXPECT_GT(checked, 0);
}

// A wall of concrete put on a base slab starts again from the first masonry kind
// under the standards that number concrete among their kinds; masonry stays.
TEST_F(ZmDialog, ABaseSlabUnderAConcreteWallResetsItsKind) {
  const struct {
    int standard, kind, after;
  } cases[] = {{2, 8, 0}, {2, 1, 1}, {1, 5, 0}, {1, 2, 2}};
  for (const auto& c : cases) {
    model = std::make_unique<CCapdesignData>();
    model->m_nBiaoZhun = c.standard;
    model->m_nZhiHuType = 0;
    model->m_Qiang.m_nJiChu = 0;
    model->m_Qiang.m_nQiTiLeiXing = c.kind;
    Run([&](CZmDlg& d) {
      if (c.standard == 2) {
        d.m_tabQiangBanWall.DealChangeData(1, 4, "钢筋砼底板");
      } else {
        const int row = d.m_tabQiangCaiLiao.FindRow("基础类型");
        ASSERT_GT(row, 0);
        d.m_tabQiangCaiLiao.DealChangeData(row, 2, "钢筋混凝土底板");
      }
    });
    EXPECT_EQ(model->m_Qiang.m_nJiChu, 1) << "standard " << c.standard << ", kind " << c.kind;
    EXPECT_EQ(model->m_Qiang.m_nQiTiLeiXing, c.after) << "standard " << c.standard << ", kind " << c.kind;
  }
}

TEST_F(ZmDialog, TheBearingButtonTakesTheCapacityUnderTheWall) {
  model->m_Qiang.m_fChengZai = 1;
  Run([&](CZmDlg& d) {
    d.Tabs().UserSelect(CZmDlg::kBanQiang);
    CZmQiangCaiLiaoTableWnd& g = d.m_tabQiangCaiLiao;
    const int row = g.FindRow("修正后地基土容许承载力(kPa)");
    ASSERT_GT(row, 0);
    d.GetPage(CZmDlg::kBanQiang).SendMessage(WM_TABLE_BUTTON, WPARAM(row) * 65536 + 2,
                                              CZmQiangCaiLiaoTableWnd::kBearingButton);
    EXPECT_FLOAT_EQ(model->m_Qiang.m_fChengZai, model->Get_ChengZai_Qiang());
    EXPECT_NE(model->m_Qiang.m_fChengZai, 1.0f);
    EXPECT_EQ(g.GetCurHang(), row);
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
