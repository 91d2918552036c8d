// The prefabricated-wall dialog run modally through the layer's hook on default
// walls of both kinds: its title and tabs, the grids' row sets, limits and
// dependent values, the pages that follow a row, the calculate command with its
// book and drawings, and the data-file commands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/gui/report_book.h"
#include "murus/jisuan_prefab.h"
#include "prew/ZpMainDlg.h"
#include "prew/exports.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"

namespace {

std::string S(const CString& s) { return s.GetString(); }

std::string BookText(const std::string& path) {
  QTextDocument doc;
  if (!LoadReportFile(path.c_str(), &doc)) return {};
  return doc.toPlainText().toStdString();
}

std::string Saved(CDTQ_XuanBi_ZP& w, const std::string& path) {
  std::string p = path;
  w.SaveData(p.data());
  return suite_test::ReadFile(path);
}

class ZpDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    G_strExePath = program.Folder().c_str();
    G_guifan = 2010;
    ClearMessageLog();
  }
  void TearDown() override { SetModalHook(nullptr); }
  void Use(std::unique_ptr<CDTQ_XuanBi_ZP> w) {
    wall = std::move(w);
    wall->SetFileName("ZP1");
    wall->m_strTitle = "装配式墙1";
  }
  // Runs Dlg_ZP; act does what the engineer does; the dialog is left with
  // "返回" when act did not end it.
  int Run(const std::function<void(CZpMainDlg&)>& act, int mode = 0) {
    SetModalHook([&](CDialog& d) {
      if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        if (fileAnswer.empty()) return static_cast<int>(IDCANCEL);
        f->SetPathName(fileAnswer.c_str());
        return static_cast<int>(IDOK);
      }
      auto* dlg = dynamic_cast<CZpMainDlg*>(&d);
      if (!dlg) return static_cast<int>(IDCANCEL);
      title = S(dlg->GetWindowText());
      act(*dlg);
      if (!dlg->IsEnded()) dlg->ClickButton(CZpMainDlg::IDC_RETURN);
      return dlg->GetModalResult();
    });
    const int r = Dlg_ZP(wall.get(), mode);
    SetModalHook(nullptr);
    return r;
  }
  // Whether a text was told, in a message box or in the calculation messages.
  bool Told(const std::string& part) {
    for (const std::string& t : boxes.texts)
      if (t.find(part) != std::string::npos) return true;
    for (const JsMessage& m : MessageLog())
      if (S(m.text).find(part) != std::string::npos) return true;
    return false;
  }

  suite_test::TempDir work{"prew_work"}, program{"prew_program"};
  suite_test::BoxRecorder boxes;
  std::unique_ptr<CDTQ_XuanBi_ZP> wall;
  std::string fileAnswer, title;
};

TEST_F(ZpDialog, TitleAndCalculationFollowTheWallsClassAndTheTabsStandInOrder) {
  struct Case {
    bool counterfort;
    int mode;
    const char* title;
  };
  // A wall handed over with the other kind's mode is still the wall it is, and is edited and
  // calculated as such.
  for (const Case& c : {Case{false, 0, "装配式悬臂挡土墙"}, Case{true, 1, "装配式扶壁挡土墙"}, Case{true, 0, "装配式扶壁挡土墙"},
                        Case{false, 1, "装配式悬臂挡土墙"}}) {
    SCOPED_TRACE(c.title);
    if (c.counterfort) Use(std::make_unique<CDTQ_FuBi_ZP>());
    else Use(std::make_unique<CDTQ_XuanBi_ZP>());
    std::vector<std::string> tabs;
    bool counterfort = false;
    EXPECT_EQ(Run(
                  [&](CZpMainDlg& d) {
                    for (int i = 0; i < d.Tabs().GetItemCount(); ++i) tabs.push_back(S(d.Tabs().GetItemText(i)));
                    counterfort = d.Counterfort();
                  },
                  c.mode),
              1);
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(counterfort, c.counterfort);
    EXPECT_EQ(tabs, (std::vector<std::string>{"基本信息", "荷载信息", "荷载组合", "材料参数", "整体稳定"}));
  }
  EXPECT_EQ(Dlg_ZP(nullptr, 0), 0);
}

TEST_F(ZpDialog, ReturnAnswersOneAndLeavesEveryEditInTheWall) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_nGuiFanYiJu = 1;
  G_guifan = 2002;
  EXPECT_EQ(Run([&](CZpMainDlg& d) {
              CZpBasicTable& t = d.Basic().m_tabBasic;
              t.DealChangeData(t.FindRow("挡土墙总高H(m)"), 2, "6.5");
              d.GetDlgItem(CZpMainDlg::IDC_NAME)->SetWindowText("北侧挡墙");
            }),
            1);
  EXPECT_FLOAT_EQ(wall->m_fH, 6.5f);
  EXPECT_EQ(S(wall->m_strTitle), "北侧挡墙");
  EXPECT_EQ(G_guifan, 2004);  // the edition of the wall's municipal standard, in which the caller goes on
}

TEST_F(ZpDialog, ADialogLeftWithoutAnEditKeepsTheWallsBytes) {
  for (bool counterfort : {false, true}) {
    SCOPED_TRACE(counterfort);
    if (counterfort) Use(std::make_unique<CDTQ_FuBi_ZP>());
    else Use(std::make_unique<CDTQ_XuanBi_ZP>());
    const std::string before = Saved(*wall, work.File("before.DAT"));
    Run([&](CZpMainDlg& d) {
      for (int page = 0; page < CZpMainDlg::kPages; ++page) d.Tabs().UserSelect(page);
    });
    EXPECT_EQ(Saved(*wall, work.File("after.DAT")), before);
  }
}

TEST_F(ZpDialog, ATabSwitchRedrawsTheSketch) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  Run([&](CZpMainDlg& d) {
    const int before = d.SketchCount();
    d.Tabs().UserSelect(CZpMainDlg::kLoads);
    d.Tabs().UserSelect(CZpMainDlg::kBasic);
    EXPECT_EQ(d.SketchCount(), before + 2);
    EXPECT_TRUE(d.GetPage(CZpMainDlg::kBasic).IsWindowVisible());
    EXPECT_FALSE(d.GetPage(CZpMainDlg::kLoads).IsWindowVisible());
    // Enter and Escape inside a page close nothing: its own OK and Cancel are hidden and disabled.
    for (int id : {IDOK, IDCANCEL}) {
      CWnd* b = d.GetPage(CZpMainDlg::kBasic).GetDlgItem(id);
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(b->IsWindowVisible());
      EXPECT_FALSE(b->IsWindowEnabled());
    }
  });
}

// Edits on the basic page change the rows of other pages, which show them as they come into view.
TEST_F(ZpDialog, APageComingIntoViewShowsTheEditsOfTheOthers) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_nGuiFanYiJu = 0, wall->m_nTuYaLiFangFa = 0, wall->m_PoXian[0].m_nTuZhuNum = 1;
  wall->Init_LoadGroup(0);
  Run([&](CZpMainDlg& d) {
    CZpBasicTable& basic = d.Basic().m_tabBasic;
    basic.DealChangeData(1, 2, "市政");
    d.Tabs().UserSelect(CZpMainDlg::kLoads);
    EXPECT_FALSE(S(d.Loads().m_tabSoilColumns.Text(1, 5)).empty()) << "the municipal vehicle column";
    d.Tabs().UserSelect(CZpMainDlg::kBasic);
    basic.DealChangeData(2, 2, "郎金土压力");
    ASSERT_NE(wall->m_ZuHe[0].m_nHeZaiNum, 0);
    d.Tabs().UserSelect(CZpMainDlg::kCombinations);
    CZpLoadItemTable& items = d.Combinations().m_tabItems;
    EXPECT_EQ(items.GetHangNum(), wall->m_ZuHe[0].m_nHeZaiNum);
    EXPECT_EQ(S(items.Text(items.GetHangNum(), 2)), S(wall->m_ZuHe[0].m_strHeZaiName[wall->m_ZuHe[0].m_nHeZaiNum - 1]));
  });
}

// The data, template and leaving commands are in the dialog's one menu, which also calculates.
TEST_F(ZpDialog, TheMenuHoldsTheDialogsCommands) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  std::vector<std::string> entries;
  EXPECT_EQ(Run([&](CZpMainDlg& d) {
              QMenuBar* bar = d.GetMenuBar();
              ASSERT_NE(bar, nullptr);
              ASSERT_EQ(bar->actions().size(), 1);
              EXPECT_EQ(bar->actions()[0]->text().toStdString(), "辅助功能");
              for (QAction* a : bar->actions()[0]->menu()->actions()) entries.push_back(a->text().toStdString());
              for (UINT id : {CZpMainDlg::ID_READ, CZpMainDlg::ID_SAVE, CZpMainDlg::ID_TEMPLATE})
                EXPECT_EQ(d.GetDlgItem(static_cast<int>(id)), nullptr) << "no button of its own";
              d.GetDlgItem(CZpMainDlg::IDC_NAME)->SetWindowText("南侧挡墙");
              QAction* leave = d.FindMenuAction(CZpMainDlg::ID_RETURN);
              ASSERT_NE(leave, nullptr);
              leave->trigger();
              EXPECT_TRUE(d.IsEnded());
            }),
            1);
  EXPECT_EQ(entries, (std::vector<std::string>{"读取数据文件...", "数据存盘到文件...", "计算", "保存为模板...", "返回"}));
  EXPECT_EQ(S(wall->m_strTitle), "南侧挡墙");
}

// The dialog's frame: five tabs in its tab table, "计算" right of "返回", and the wheel
// zooming the sketch wherever the pointer is in the dialog.
TEST_F(ZpDialog, TheFrameHoldsItsTabsButtonsAndWheel) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  Run([&](CZpMainDlg& d) {
    EXPECT_EQ(d.TabCount(), 5);
    auto geo = [&](UINT id) { return d.GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); };
    EXPECT_GT(geo(CZpMainDlg::IDC_CALCULATE).left(), geo(CZpMainDlg::IDC_RETURN).right());
    // Each command is the dialog's own icon button over its control, lit under the pointer and with the focus.
    const struct {
      UINT id;
      CButtonST* button;
      int icon;
    } buttons[] = {{CZpMainDlg::IDC_CALCULATE, &d.CalculateButton(), CZpMainDlg::IDI_CALCULATE},
                   {CZpMainDlg::IDC_RETURN, &d.ReturnButton(), CZpMainDlg::IDI_RETURN}};
    for (const auto& c : buttons) {
      ASSERT_NE(c.button->m_hWnd, nullptr) << c.id;
      EXPECT_EQ(c.button->m_hWnd, d.GetDlgItem(static_cast<int>(c.id))->m_hWnd) << c.id;
      EXPECT_EQ(c.button->GetIconId(), c.icon) << c.id;
      EXPECT_FALSE(ButtonIcon(c.icon).isNull()) << c.id;
      COLORREF in = 0, focus = 0;
      c.button->GetColor(CButtonST::BTNST_COLOR_BK_IN, &in);
      c.button->GetColor(CButtonST::BTNST_COLOR_BK_FOCUS, &focus);
      EXPECT_EQ(in, RGB(192, 192, 255)) << c.id;
      EXPECT_EQ(focus, RGB(150, 150, 255)) << c.id;
      EXPECT_EQ(c.button->m_hWnd->cursor().shape(), Qt::PointingHandCursor) << c.id;
    }
    const float scale = d.SketchWnd().m_Coor.m_fScale;
    const QPointF over = d.m_hWnd->mapFromGlobal(d.GetPage(CZpMainDlg::kBasic).m_hWnd->mapToGlobal(QPoint(10, 10)));
    QWheelEvent wheel(over, d.m_hWnd->mapToGlobal(over), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.m_hWnd, &wheel);
    EXPECT_NE(d.SketchWnd().m_Coor.m_fScale, scale);
  });
}

// The bar between the sketch and the pages: the sketch gives room to the tabs, whose pages
// and buttons follow them; the pages' side keeps 400 pixels and the description 20.
TEST_F(ZpDialog, TheBarBetweenSketchAndPagesMovesTheirEdges) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  Run([&](CZpMainDlg& d) {
    auto geo = [&](UINT id) { return d.GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); };
    auto page = [&] { return d.GetPage(CZpMainDlg::kLoads).m_hWnd->geometry(); };
    const QRect sketch = geo(CZpMainDlg::IDC_SKETCH), tabs = geo(CZpMainDlg::IDC_TAB), calculate = geo(CZpMainDlg::IDC_CALCULATE);
    const QRect back = geo(CZpMainDlg::IDC_RETURN), name = geo(CZpMainDlg::IDC_NAME);
    EXPECT_EQ(d.Splitter().MoveBar(-200), -200);
    EXPECT_EQ(geo(CZpMainDlg::IDC_SKETCH).width(), sketch.width() - 200);
    EXPECT_EQ(geo(CZpMainDlg::IDC_NAME).right(), sketch.right() - 200);
    EXPECT_EQ(geo(CZpMainDlg::IDC_TAB).left(), tabs.left() - 200);
    EXPECT_EQ(page(), QRect(2, 30, tabs.width() + 200 - 4, tabs.height() - 14)) << "inside the tab control";
    EXPECT_EQ(geo(CZpMainDlg::IDC_RETURN), back) << "the buttons stay right-aligned";
    EXPECT_EQ(geo(CZpMainDlg::IDC_CALCULATE), calculate);
    EXPECT_EQ(d.Splitter().MoveBar(-5000), -(name.width() - 200 - 20)) << "the description, the narrower, keeps 20";
    EXPECT_EQ(d.Splitter().MoveBar(5000), tabs.width() + name.width() - 20 - 400);
    EXPECT_EQ(geo(CZpMainDlg::IDC_TAB).width(), 400);
    EXPECT_EQ(page().width(), 396);
  });
}

// At the pages' narrowest every page lays its grids across its own width: no grid runs past
// its page's edge, and the two-column grids split their own width.
TEST_F(ZpDialog, ThePagesLayTheirGridsOutToTheirWidth) {
  Use(std::make_unique<CDTQ_FuBi_ZP>());
  Run([&](CZpMainDlg& d) {
    EXPECT_EQ(d.GetPage(CZpMainDlg::kBasic).GetParent(), &d.Tabs());
    d.Splitter().MoveBar(5000);
    for (int p = 0; p < CZpMainDlg::kPages; ++p) {
      d.Tabs().UserSelect(p);
      CZpPage& page = d.GetPage(p);
      for (size_t i = 0; CZpTable* t = page.Grid(i); ++i) {
        SCOPED_TRACE(testing::Message() << "page " << p << " grid " << i);
        const QRect g(t->Grid().m_hWnd->mapTo(page.m_hWnd, QPoint()), t->Grid().m_hWnd->size());
        EXPECT_LE(g.right(), page.m_hWnd->width());
      }
    }
    // The material grid is the building code's grid, which offers the code's bar grades.
    static_assert(std::is_base_of_v<CGuiFanEasyTableWnd, CZpMaterialTable>);
    CZpMaterialTable& material = d.Materials().m_tabMaterial;
    CRect client;
    material.GetClientRect(&client);
    EXPECT_LT(client.Width(), 400);
    EXPECT_EQ(material.m_nValueRight, client.Width());
    EXPECT_EQ(material.m_nCaptionRight, std::clamp(client.Width() / 2, 120, 180));
    const QRect figure(d.Basic().Figure().m_hWnd->mapTo(d.Basic().m_hWnd, QPoint()), d.Basic().Figure().m_hWnd->size());
    EXPECT_LE(figure.right(), d.Basic().m_hWnd->width());
  });
}

// A new size of the dialog: the sketch and the tabs take it, the bar keeps its place, and
// the buttons stay in the right of their box at its foot.
TEST_F(ZpDialog, ANewSizeIsSharedBetweenTheSketchAndTheTabs) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  Run([&](CZpMainDlg& d) {
    auto geo = [&](UINT id) { return d.GetDlgItem(static_cast<int>(id))->m_hWnd->geometry(); };
    const QRect bar = geo(CZpMainDlg::IDC_SPLITTER);
    d.m_hWnd->showNormal();
    d.m_hWnd->resize(1400, 900);
    QCoreApplication::processEvents();
    const QSize size = d.m_hWnd->size();
    ASSERT_EQ(size, QSize(1400, 900));
    EXPECT_EQ(geo(CZpMainDlg::IDC_SPLITTER).left(), bar.left());
    EXPECT_EQ(geo(CZpMainDlg::IDC_TAB).right(), size.width() - 9);
    EXPECT_EQ(geo(CZpMainDlg::IDC_SKETCH).bottom(), size.height() - 11);
    EXPECT_EQ(geo(CZpMainDlg::IDC_CALCULATE).right(), geo(CZpMainDlg::IDC_TAB).right());
    EXPECT_GT(geo(CZpMainDlg::IDC_CALCULATE).top(), geo(CZpMainDlg::IDC_TAB).bottom());
    const QRect page = d.GetPage(CZpMainDlg::kBasic).m_hWnd->geometry();
    EXPECT_EQ(page.width(), geo(CZpMainDlg::IDC_TAB).width() - 4);
    EXPECT_EQ(page.height(), geo(CZpMainDlg::IDC_TAB).height() - 14);
    // Narrower than the pages and the description need: the bar gives way to the pages.
    d.m_hWnd->resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(geo(CZpMainDlg::IDC_TAB).width(), 400);
  });
}

// ---- grids --------------------------------------------------------------------

TEST_F(ZpDialog, BasicGridShowsTheRowsOfTheBaseFormAndTheWallKind) {
  struct Case {
    bool counterfort;
    int baseForm;
    const char* after;  // the row after "挡墙构造形式"
  };
  for (const Case& c : {Case{false, 0, "预制面板纵向长度Bx(m)"}, Case{true, 0, "基础顶面至肋板顶面高度Hs2(m)"},
                        Case{false, 1, " └基底倾斜坡度            1:"}, Case{true, 2, " ├齿槽距墙趾距离(m)"}}) {
    SCOPED_TRACE(c.after);
    std::unique_ptr<CDTQ_XuanBi_ZP> w;
    if (c.counterfort) w = std::make_unique<CDTQ_FuBi_ZP>();
    else w = std::make_unique<CDTQ_XuanBi_ZP>();
    w->m_nGouZaoXingShi = c.baseForm;
    CZpBasicTable t;
    t.m_pData = w.get();
    t.ReSetCellData();
    const int form = t.FindRow("挡墙构造形式");
    ASSERT_GT(form, 0);
    EXPECT_EQ(S(t.Text(form + 1, 1)), c.after);
    EXPECT_EQ(t.FindRow("肋板厚度t1(m)") > 0, c.counterfort);
  }
}

// The table index of a virtual member from its member pointer (Itanium ABI; the ARM
// variant marks a virtual in the adjustment); -1 for a member that is not virtual.
template <class M>
long VirtualSlot(M member) {
  struct Rep {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
  };
  static_assert(sizeof(M) == sizeof(Rep));
  Rep r;
  std::memcpy(&r, &member, sizeof r);
#if defined(__arm__) || defined(__aarch64__)
  return (r.adj & 1) ? static_cast<long>(r.ptr / sizeof(void*)) : -1;
#else
  return (r.ptr & 1) ? static_cast<long>((r.ptr - 1) / sizeof(void*)) : -1;
#endif
}

// A dialog built on the main dialog takes over its creation and its page set-up: the three
// are overridable, one after another in this order.
TEST(ZpMainDialogOperations, CreateInitAndRefreshArePlacesADerivedDialogTakesOver) {
  const long create = VirtualSlot(static_cast<BOOL (CZpMainDlg::*)()>(&CZpMainDlg::Create));
  ASSERT_GE(create, 0) << "Create is not overridable";
  EXPECT_EQ(VirtualSlot(&CZpMainDlg::InitPages), create + 1);
  EXPECT_EQ(VirtualSlot(&CZpMainDlg::RefreshPages), create + 2);
}

TEST(ZpTableColumns, CaptionColumnFollowsTheWidthWithinItsBounds) {
  struct Case {
    int width, caption, value;
  };
  for (const Case& c : {Case{400, 180, 400}, Case{300, 150, 300}, Case{200, 120, 200}, Case{100, 120, 120}}) {
    CZpSafetyTable t;
    t.FitColumns(c.width);
    EXPECT_EQ(t.m_nCaptionRight, c.caption) << c.width;
    EXPECT_EQ(t.m_nValueRight, c.value) << c.width;
  }
}

TEST_F(ZpDialog, BasicGridLimitsTheSlopeAndFollowsTheStandard) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  CDTQ_XuanBi_ZP& w = *wall;
  w.m_fH = 6, w.m_fHs = 5, w.m_fT = 0.3f, w.m_fB1 = 0.5f, w.m_fB2 = 1.2f, w.m_nGouZaoXingShi = 1;
  w.m_nGuiFanYiJu = 1, w.m_nGuJin = 4, w.m_fJiDiPo = 0.1f;
  Run([&](CZpMainDlg& d) {
    CZpBasicTable& t = d.Basic().m_tabBasic;
    const int slope = t.FindRow(" └基底倾斜坡度            1:");
    ASSERT_GT(slope, 0);
    t.DealChangeData(slope, 2, "0.6");  // beyond (H − Hs)/(t + B1 + B2) = 0.5
    EXPECT_FLOAT_EQ(w.m_fJiDiPo, 0.1f);
    t.DealChangeData(slope, 2, "0.5");
    EXPECT_FLOAT_EQ(w.m_fJiDiPo, 0.5f);
    EXPECT_NEAR(w.m_fJiDiJiao, 26.565f, 0.01f);
    t.DealChangeData(1, 2, "国标");
    EXPECT_EQ(w.m_nGuiFanYiJu, 0);
    EXPECT_EQ(w.m_nGuJin, 3);
    EXPECT_EQ(w.m_nBiaoZhun, int(BZ_TONGYONG));
    EXPECT_EQ(G_guifan, 2010);
    w.m_nDiJiTuLeiXing = 1;
    t.DealChangeData(1, 2, "市政");
    EXPECT_EQ(w.m_nBiaoZhun, int(BZ_GONGLU));
    EXPECT_FLOAT_EQ(w.m_Option.m_fValue[2], 0.2f);
  });
  EXPECT_FALSE(boxes.texts.empty());  // the refused slope was told
}

TEST_F(ZpDialog, LoadGridsFollowTheirCountsAndDeriveTheCrowdColumn) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  CDTQ_XuanBi_ZP& w = *wall;
  w.m_nGuiFanYiJu = 1, w.m_nTuYaLiFangFa = 0, w.m_fLanGanGao = 1.0f, w.m_nChongJiNum = 1;
  w.m_fTianTu_Gama = 20, w.m_PoXian[0].m_fRenQunQ = 10, w.m_PoXian[0].m_nTuZhuNum = 0;
  w.m_PoXian[0].m_fDx = 8, w.m_PoXian[0].m_RenQun.m_fJuLi = 1.5f, w.m_PoXian[0].m_RenQun.m_fB0 = 5;
  Run([&](CZpMainDlg& d) {
    EXPECT_EQ(S(d.Loads().m_tabCrowd.Text(1, 4)), "0.500");
    d.Loads().m_tabImpact.DealChangeData(1, 3, "1.2");  // above the crash barrier
    EXPECT_FLOAT_EQ(w.m_fChongJiH[0], 0.4f);
    d.Loads().m_tabImpactCount.DealChangeData(1, 2, "3");
    EXPECT_EQ(d.Loads().m_tabImpact.GetHangNum(), 3);
    d.Loads().m_tabSoilColumnCount.DealChangeData(1, 2, "1");
    ASSERT_EQ(d.Loads().m_tabSoilColumns.GetHangNum(), 1);
    d.Loads().m_tabSoilColumns.DealChangeData(1, 5, "城—A级");
    EXPECT_EQ(w.m_PoXian[0].m_TuZhu[0].m_nGongLu, 2);
    EXPECT_EQ(S(d.Loads().m_tabSoilColumns.Text(1, 3)), "满布");
    EXPECT_EQ(S(d.Loads().m_tabSoilColumns.Text(1, 4)), "未知");
    d.Loads().m_tabSoilColumns.DealChangeData(1, 5, "用户交互");
    d.Loads().m_tabSoilColumns.DealChangeData(1, 3, "2.5");
    EXPECT_FLOAT_EQ(w.m_PoXian[0].m_TuZhu[0].m_fB0, 2.5f);
    // Once edited, the crowd is kept in the item as the soil layer the grid shows.
    d.Loads().m_tabCrowd.DealChangeData(1, 5, "12");
    EXPECT_FLOAT_EQ(w.m_PoXian[0].m_RenQun.m_fH0, 0.6f);
    EXPECT_FLOAT_EQ(w.m_PoXian[0].m_RenQun.m_fB0, 6.5f);
    d.Loads().m_tabSeismic.DealChangeData(1, 2, "8");
    EXPECT_EQ(w.m_DiZhen.m_nD, 1);
    EXPECT_FLOAT_EQ(w.m_DiZhen.m_fKh[1], 0.1f);
    EXPECT_FLOAT_EQ(w.m_DiZhen.m_fCz, 0.3f);
  });
}

TEST_F(ZpDialog, CombinationChoiceSetsParticipationUnderRankineOnly) {
  for (int method : {0, 1}) {
    SCOPED_TRACE(method);
    Use(std::make_unique<CDTQ_XuanBi_ZP>());
    wall->m_nTuYaLiFangFa = method;
    wall->m_bZuHe1_CheLiang = 0;
    wall->Init_LoadGroup(method);
    const CDTQ_HeZaiZuHe before = wall->m_ZuHe[0];
    Run([&](CZpMainDlg& d) {
      CZpLoadCombPage& p = d.Combinations();
      p.m_tabComb.DealChangeData(1, 5, "只考虑车辆荷载");
      EXPECT_EQ(wall->m_bZuHe1_CheLiang, 1);
      if (method == 1) {
        EXPECT_EQ(wall->m_ZuHe[0].m_bCanYu[4], 1);
        EXPECT_EQ(wall->m_ZuHe[0].m_bCanYu[5], 0);
      } else {
        for (int i = 0; i < CDTQ_HeZaiZuHe::kItems; ++i) EXPECT_EQ(wall->m_ZuHe[0].m_bCanYu[i], before.m_bCanYu[i]);
      }
    });
  }
}

TEST_F(ZpDialog, SelectingACombinationShowsItsLoadItems) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_nTuYaLiFangFa = 1;
  wall->Init_LoadGroup(1);
  wall->m_ZuHe[0].m_nBiaoZhi = 1;  // combination Ⅰ takes quasi-permanent values
  Run([&](CZpMainDlg& d) {
    CZpLoadCombPage& p = d.Combinations();
    d.Tabs().UserSelect(CZpMainDlg::kCombinations);
    p.m_tabComb.MoveEdit(3, 1);
    EXPECT_EQ(p.m_tabItems.m_nCurComb, 2);
    EXPECT_EQ(p.m_hWnd->window()->focusWidget(), p.GetDlgItem(CZpLoadCombPage::IDC_NOTE)->m_hWnd)
        << "the note takes the focus from the grids";
    EXPECT_EQ(p.m_tabItems.GetHangNum(), wall->m_ZuHe[2].m_nHeZaiNum);
    EXPECT_EQ(S(p.m_tabItems.Text(1, 2)), S(wall->m_ZuHe[2].m_strHeZaiName[0]));
    p.m_tabComb.MoveEdit(1, 1);
    EXPECT_EQ(p.m_tabItems.m_nCurComb, 0);
    const int vehicle = 5;  // "车辆荷载", a variable load
    EXPECT_EQ(S(p.m_tabItems.Text(vehicle, 2)), "车辆荷载");
    EXPECT_EQ(S(p.m_tabItems.Text(vehicle, 6)), "---");
  });
}

TEST_F(ZpDialog, MaterialAndSafetyRowsFollowTheWallKindAndTheWeldButtonToggles) {
  struct Case {
    bool counterfort;
    int safetyRows;
  };
  for (const Case& c : {Case{false, 11}, Case{true, 14}}) {
    SCOPED_TRACE(c.counterfort);
    if (c.counterfort) Use(std::make_unique<CDTQ_FuBi_ZP>());
    else Use(std::make_unique<CDTQ_XuanBi_ZP>());
    Run([&](CZpMainDlg& d) {
      CZpMaterialPage& p = d.Materials();
      EXPECT_EQ(p.m_tabSafety.GetHangNum(), c.safetyRows);
      EXPECT_EQ(p.m_tabMaterial.FindRow("肋板裂缝计算钢筋直径(mm)") > 0, c.counterfort);
      EXPECT_EQ(p.m_tabMaterial.FindRow("焊缝焊脚尺寸hf(mm)") > 0, c.counterfort);
      if (!c.counterfort) return;
      p.SendMessage(WM_TABLE_BUTTON, 0, prew::kWeldLegendButton);
      ASSERT_TRUE(p.LegendOpen());
      CRect client;
      p.Legend()->GetClientRect(&client);
      EXPECT_EQ(p.Legend()->Figure().m_hWnd->size(), QSize(client.Width(), client.Height())) << "the picture fills the legend";
      // The three grids stand one above the other.
      auto geo = [&](CZpTable& t) { return QRect(t.Grid().m_hWnd->mapTo(p.m_hWnd, QPoint()), t.Grid().m_hWnd->size()); };
      EXPECT_LT(geo(p.m_tabFoundation).bottom(), geo(p.m_tabMaterial).top());
      EXPECT_LT(geo(p.m_tabMaterial).bottom(), geo(p.m_tabSafety).top());
      p.SendMessage(WM_TABLE_BUTTON, 0, prew::kWeldLegendButton);
      EXPECT_FALSE(p.LegendOpen());
      // Closed by its own close box, the next press opens it again.
      p.SendMessage(WM_TABLE_BUTTON, 0, prew::kWeldLegendButton);
      ASSERT_TRUE(p.LegendOpen());
      p.Legend()->OnCancel();
      EXPECT_FALSE(p.LegendOpen());
      p.SendMessage(WM_TABLE_BUTTON, 0, prew::kWeldLegendButton);
      EXPECT_TRUE(p.LegendOpen());
    });
  }
  // No legend figure in the program folder: told at each opening.
  ASSERT_EQ(boxes.texts.size(), 3u);
  EXPECT_EQ(boxes.texts[0], "在" + program.Folder() + "wmf下找不到HanFengTuLi.wmf文件");
}

TEST_F(ZpDialog, FoundationTypeSetsTheBaseEccentricityAndStabilityRowsFollowTheFlag) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_nGuiFanYiJu = 1, wall->m_bZTWD = 1, wall->m_nZTWD_MuBiao = 0;
  Run([&](CZpMainDlg& d) {
    CZpFoundationTable& f = d.Materials().m_tabFoundation;
    EXPECT_EQ(f.FindRow("地基土类型"), 10);
    f.DealChangeData(10, 2, "坚硬岩石地基");
    EXPECT_FLOAT_EQ(wall->m_Option.m_fValue[2], 0.25f);
    CZpStabilityTable& s = d.Stability().m_tabStability;
    EXPECT_GT(s.GetHangNum(), 1);
    s.DealChangeData(s.FindRow("稳定计算目标"), 2, "给定圆心计算安全系数");
    EXPECT_GT(s.FindRow("搜索范围最小半径R(m)"), 0);
    EXPECT_EQ(s.FindRow("搜索时的圆心步长(m)"), 0);
    s.DealChangeData(1, 2, "否");
    EXPECT_EQ(s.GetHangNum(), 1);
  });
}

TEST_F(ZpDialog, TheWallFigureGivesWayToTheLiftingFigureOnItsRows) {
  Use(std::make_unique<CDTQ_FuBi_ZP>());
  Run([&](CZpMainDlg& d) {
    CZpBasicPage& p = d.Basic();
    EXPECT_NE(S(p.FigureShown()).find("Tulifubi.wmf"), std::string::npos);
    p.m_tabBasic.MoveEdit(p.m_tabBasic.FindRow("吊点距面板两侧边缘距离a1(m)"), 1);
    EXPECT_NE(S(p.FigureShown()).find("DiaoZhuangTu.wmf"), std::string::npos);
    p.m_tabBasic.MoveEdit(1, 1);
    EXPECT_NE(S(p.FigureShown()).find("Tulifubi.wmf"), std::string::npos);
    // The figure, on white, stands below the grid.
    EXPECT_EQ(p.Figure().m_crBackground, RGB(255, 255, 255));
    auto top = [&](CWnd& w) { return w.m_hWnd->mapTo(p.m_hWnd, QPoint()).y(); };
    EXPECT_LT(top(p.m_tabBasic) + p.m_tabBasic.m_hWnd->height(), top(p.Figure()));
  });
}

// ---- calculate and data files -------------------------------------------------

class ZpCalculation : public ZpDialog, public ::testing::WithParamInterface<bool> {};

TEST_P(ZpCalculation, CalculatesTheWallWritesBookAndDrawingsAndCloses) {
  const bool counterfort = GetParam();
  if (counterfort) Use(std::make_unique<CDTQ_FuBi_ZP>());
  else Use(std::make_unique<CDTQ_XuanBi_ZP>());
  const std::string tag = counterfort ? "_FBZP" : "_XBZP";
  EXPECT_EQ(Run([](CZpMainDlg& d) { d.ClickButton(CZpMainDlg::IDC_CALCULATE); }, counterfort ? 1 : 0), 0);
  const std::string book = work.File("ZP1" + tag + ".RTF");
  ASSERT_TRUE(std::filesystem::exists(book)) << book;
  const std::string text = BookText(book);
  for (const char* part : {"[ 简图 ]", "[ 已知条件 ]", "1. 基本信息", "2. 荷载信息", "4. 材料信息", "[ 计算结果 ]"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  // The input is printed from the grids, the calculation's own pages follow it.
  const size_t input = text.find("[ 已知条件 ]"), results = text.find("[ 计算结果 ]");
  for (const char* row : {"挡土墙总高H(m)", "墙后填土容重(kN/m3)", "滑动稳定安全系数", "组合名称"}) {
    const size_t at = text.find(row, input);
    EXPECT_TRUE(at != std::string::npos && at < results) << row;
  }
  // The calculation's pages begin right below the results' caption, at the first combination's
  // heading: the head of the book is the dialog's alone.
  const size_t first = text.find("【荷载组合Ⅰ (车辆荷载+永久荷载)】", results);
  ASSERT_NE(first, std::string::npos);
  const std::string between = text.substr(results + std::strlen("[ 计算结果 ]"), first - results - std::strlen("[ 计算结果 ]"));
  EXPECT_EQ(between.find_first_not_of("-\r\n "), std::string::npos) << between;
  EXPECT_FALSE(std::filesystem::exists(work.File("ZP1" + tag + ".TXT")));
  ASSERT_GT(wall->GetResultNum(), 1);
  for (int i = 0; i < wall->GetResultNum(); ++i) {
    const std::string dxf = work.File(S(wall->GetDxfFileName(i)));
    ASSERT_TRUE(std::filesystem::exists(dxf)) << dxf;
    const suite_test::DxfAudit a = suite_test::AuditDxf(dxf);
    if (a.skipped) continue;
    EXPECT_TRUE(a.Clean()) << dxf << a.output;
  }
}


// The calculation settles its own values on the model it runs (a combination's standard and site,
// the converted loads, the counterfort's type under the national basis); the dialog runs it on the
// item itself, so the item the engineer saves next is the one calculated, byte for byte what the
// same calculation leaves in a wall of its own.
TEST_P(ZpCalculation, TheItemKeepsWhatTheCalculationSettled) {
  const bool counterfort = GetParam();
  for (const int basis : {0, 1}) {
    SCOPED_TRACE(basis);
    if (counterfort) Use(std::make_unique<CDTQ_FuBi_ZP>());
    else Use(std::make_unique<CDTQ_XuanBi_ZP>());
    wall->m_nGuiFanYiJu = basis;
    const std::string entered = Saved(*wall, work.File("entered.DAT"));
    std::string calculated;
    {
      const std::unique_ptr<CDTQ_Wall> alone(wall->NewCopy());
      auto calculate = [&](auto& run) {
        run.m_pWall = dynamic_cast<typename std::remove_reference_t<decltype(run)>::Model*>(alone.get());
        ASSERT_NE(run.m_pWall, nullptr);
        EXPECT_EQ(run.JiSuan(), 1);
      };
      if (counterfort) {
        CDTQ_JiSuan_FuBi_ZP run;
        calculate(run);
      } else {
        CDTQ_JiSuan_XuanBi_ZP run;
        calculate(run);
      }
      calculated = Saved(*dynamic_cast<CDTQ_XuanBi_ZP*>(alone.get()), work.File("alone.DAT"));
    }
    // The run alone wrote the item's book under the item's name: the dialog's run must write its own.
    const std::string rtf = work.File(std::string("ZP1") + (counterfort ? "_FBZP" : "_XBZP") + ".RTF");
    std::filesystem::remove(rtf);
    // The counterfort's converted loads become the engineer's own under the national basis.
    if (counterfort && basis == 0) {
      EXPECT_NE(calculated, entered);
    }
    G_guifan = 2010;
    EXPECT_EQ(Run([](CZpMainDlg& d) { d.ClickButton(CZpMainDlg::IDC_CALCULATE); }, counterfort ? 1 : 0), 0);
    EXPECT_TRUE(std::filesystem::exists(rtf));
    EXPECT_EQ(Saved(*wall, work.File("after.DAT")), calculated);
  }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, ZpCalculation, ::testing::Bool());

TEST_F(ZpDialog, AnImpactAboveTheBarrierStopsTheCommandBeforeAnythingIsDeleted) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_nChongJiNum = 1, wall->m_fLanGanGao = 1.0f, wall->m_fChongJiH[0] = 1.5f;
  const std::string old = work.File("ZP1_XBZP_JT.DXF");
  suite_test::WriteFile(old, "old");
  bool open = false;
  EXPECT_EQ(Run([&](CZpMainDlg& d) {
              d.ClickButton(CZpMainDlg::IDC_CALCULATE);
              open = !d.IsEnded();
            }),
            1);
  EXPECT_TRUE(open);
  EXPECT_EQ(suite_test::ReadFile(old), "old");
  EXPECT_TRUE(Told("第1个冲击荷载超出了防撞栏干高度"));
}

// A wall the calculation refuses is told, the previous book and drawings stay as
// they were, and the dialog stays open for corrections.
TEST_F(ZpDialog, ARefusedWallKeepsTheDialogOpen) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_fT = 0;
  const std::string entered = Saved(*wall, work.File("entered.DAT"));
  const std::string oldBook = work.File("ZP1_XBZP.RTF"), oldSketch = work.File("ZP1_XBZP_JT.DXF");
  suite_test::WriteFile(oldBook, "old book");
  suite_test::WriteFile(oldSketch, "old sketch");
  bool open = false;
  EXPECT_EQ(Run([&](CZpMainDlg& d) {
              d.ClickButton(CZpMainDlg::IDC_CALCULATE);
              open = !d.IsEnded();
            }),
            1);
  EXPECT_TRUE(open);
  EXPECT_TRUE(Told("墙高、面板厚度或底板尺寸不合理"));
  EXPECT_EQ(Saved(*wall, work.File("after.DAT")), entered);
  EXPECT_EQ(suite_test::ReadFile(oldBook), "old book");
  EXPECT_EQ(suite_test::ReadFile(oldSketch), "old sketch");
}

TEST_F(ZpDialog, ReadingADataFileKeepsTheItemsNames) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  CDTQ_XuanBi_ZP other;
  other.SetFileName("OTHER");
  other.m_fH = 7.25f;
  fileAnswer = work.File("other.DAT");
  Saved(other, fileAnswer);
  const std::string rtf = S(wall->m_strResultRtf[0]);
  const std::filesystem::path started = std::filesystem::current_path();
  std::filesystem::current_path(program.Path());
  Run([&](CZpMainDlg& d) {
    d.SendMessage(WM_COMMAND, CZpMainDlg::ID_READ, 0);
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), work.Path())) << "back in the work folder";
    EXPECT_FLOAT_EQ(d.Basic().m_tabBasic.m_pData->m_fH, 7.25f);
    EXPECT_EQ(S(d.Basic().m_tabBasic.Text(d.Basic().m_tabBasic.FindRow("挡土墙总高H(m)"), 2)), "7.250");
  });
  EXPECT_FLOAT_EQ(wall->m_fH, 7.25f);
  EXPECT_EQ(S(wall->m_strBaseName), "ZP1");
  EXPECT_EQ(S(wall->m_strResultRtf[0]), rtf);
  std::filesystem::current_path(started);
}

TEST_F(ZpDialog, ADamagedDataFileIsToldAndTheWallKept) {
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  wall->m_fH = 5.5f;
  fileAnswer = work.File("bad.DAT");
  suite_test::WriteFile(fileAnswer, "NOT_A_WALL\n1,2,3\n");
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_READ, 0); });
  EXPECT_FLOAT_EQ(wall->m_fH, 5.5f);
  EXPECT_EQ(S(wall->m_strBaseName), "ZP1");
  EXPECT_TRUE(Told("bad.DAT")) << MessageLog().size();
}

TEST_F(ZpDialog, SavingADataFileWritesTheWallAndKeepsItsNames) {
  Use(std::make_unique<CDTQ_FuBi_ZP>());
  fileAnswer = work.File("saved.DAT");
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_SAVE, 0); });
  CDTQ_FuBi_ZP back;
  std::string p = fileAnswer;
  EXPECT_EQ(back.LoadData(p.data()), 1);
  EXPECT_EQ(S(wall->m_strBaseName), "ZP1");
  // Nor is a file written in a mode that is neither kind's.
  fileAnswer = work.File("other.DAT");
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_SAVE, 0); }, 2);
  EXPECT_FALSE(std::filesystem::exists(fileAnswer));
}

// "保存为模板...": the wall stored as a new example of its kind in the retaining-wall program's
// example library (in the user's data folder), numbered after those there; an index that cannot
// be read is kept and nothing stored.
TEST_F(ZpDialog, SavingAsATemplateStoresANewExampleOfTheWallsKind) {
  suite_test::TempDir data{"prew_xdg"};
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
  std::vector<std::string> texts;
  SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    texts.push_back(S(t));
    return static_cast<int>(IDYES);
  });
  const std::string folder = data.Folder() + "GeoSuite/Holdfast/Template/";
  auto count = [&](int type) {
    const std::string index = suite_test::ReadFile(folder + "Holdfast.MB");
    if (index.size() < 50u + 4u * 5050u) return -1;
    const unsigned char* c = reinterpret_cast<const unsigned char*>(index.data()) + 50 + 4 * type;
    return int(c[0] | c[1] << 8 | c[2] << 16 | c[3] << 24);
  };
  Use(std::make_unique<CDTQ_XuanBi_ZP>());
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_TEMPLATE, 0); });
  Use(std::make_unique<CDTQ_FuBi_ZP>());
  wall->m_strTitle = "扶壁例题";
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_TEMPLATE, 0); }, 1);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "是否要将当前的数据存入模板库 ?");
  EXPECT_EQ(texts[3], "保存模板成功，此例题对应的模板名字为：\n     扶壁例题");
  EXPECT_EQ(suite_test::ReadFile(folder + "Holdfast.MB").substr(0, 27), "Varnoth Holdfast MoBan v1.0");
  EXPECT_EQ(count(11), 1);
  EXPECT_EQ(count(12), 1);
  CDTQ_FuBi_ZP back;
  std::string example = folder + "Holdfast_0002.DAT";
  EXPECT_EQ(back.LoadData(example.data()), 1);
  EXPECT_EQ(S(back.m_strTitle), "扶壁例题");
  EXPECT_TRUE(std::filesystem::exists(folder + "Holdfast_0001.DAT"));
  // A mode the retaining-wall program does not give files the wall with the cantilevers.
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_TEMPLATE, 0); }, 2);
  EXPECT_EQ(count(11), 2);
  EXPECT_EQ(count(12), 1);

  suite_test::WriteFile(folder + "Holdfast.MB", "not an index");
  texts.clear();
  Run([&](CZpMainDlg& d) { d.SendMessage(WM_COMMAND, CZpMainDlg::ID_TEMPLATE, 0); }, 1);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "不能保存模板 !");
  EXPECT_EQ(suite_test::ReadFile(folder + "Holdfast.MB"), "not an index");
  EXPECT_FALSE(std::filesystem::exists(folder + "Holdfast_0004.DAT"));
  SetMessageBoxHandler(nullptr);
  if (old) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace

SUITE_GUI_TEST_MAIN()
