// The five calculation windows driven as an engineer drives them: the rows
// their grids show for the options, the fix-ups a change makes (the siphon's
// direction chain, the forced modes of the sluice and the dissipator), the
// row commands of the list grids, import and export of the data file, and the
// calculation from the window with its book and drawing. Screenshots of every
// window go beside the tests.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QTest>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <cstring>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "../canalwork_module.h"
#include "canalaides/gui/coefficientdlgs.h"
#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "codebook/pen.h"
#include "dialogs/CanalCalcDlg.h"
#include "dialogs/TunnelDialogs.h"
#include "dialogs/TunnelInfoPage.h"
#include "dialogs/SluicePage.h"
#include "dialogs/item_run.h"
#include "dialogs/DissipatorPage.h"
#include "dissipator/EnergyDissipator.h"
#include "drawkit3d/dxf_entity.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "suite/box_recorder.h"
#include "suite/module_window_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"
#include "tunnel/HydroTunnel.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;

std::string S(const CString& s) { return s.GetString(); }

// The text of an RTF book: its \\uN escapes as UTF-8, the code-page bytes after them dropped.
std::string RtfText(const std::string& rtf) {
  std::string out;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if (rtf.compare(i, 2, "\\u") == 0 && i + 2 < rtf.size() && (rtf[i + 2] == '-' || isdigit(rtf[i + 2]))) {
      size_t end = i + 2;
      long v = std::strtol(rtf.c_str() + end, nullptr, 10);
      while (end < rtf.size() && (rtf[end] == '-' || isdigit(rtf[end]))) ++end;
      while (rtf.compare(end, 2, "\\'") == 0) end += 4;
      const unsigned c = static_cast<unsigned>(v < 0 ? v + 65536 : v);
      if (c < 0x80) out += static_cast<char>(c);
      else if (c < 0x800) out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
      else out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
      i = end - 1;
    } else {
      out += rtf[i];
    }
  }
  return out;
}

bool Has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The width each column of a grid is shown with, 0 for a column left out.
std::vector<int> ShownWidths(CTableWnd& grid) {
  std::vector<int> out;
  for (int c = 1; c <= grid.GetLieNum(); ++c) out.push_back(grid.GetHangLieRect(0, c).Width());
  return out;
}

template <class T>
T* Find(CCanalCalcDlg& w) {
  for (CCanalTable* g : w.Grids())
    if (auto* t = dynamic_cast<T*>(g)) return t;
  return nullptr;
}

// The tunnel window's page, which holds its grids and answers their notices.
CTunnelInfoPage* TunnelPage(CCanalCalcDlg& w) {
  CTunnelFlowStateTable* state = Find<CTunnelFlowStateTable>(w);
  return state ? dynamic_cast<CTunnelInfoPage*>(state->GetParent()) : nullptr;
}

class CanalworkWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    G_strWorkPath = work.Folder().c_str();
    for (int k = 0; k < kCanalworkKinds; ++k) {
      CItemTypeOps& ops = *CanalworkSettings().types[k].ops;
      ops.ResetToDefault();
      ops.SetResultFiles("&WQH_0001");
      ops.Data()->m_strName = "例题";
    }
  }
  void TearDown() override { G_strWorkPath = ""; }

  // Runs the window of the kind; act works in it while it is open. A dialog the
  // window opens goes to nested (cancelled when there is none).
  int Run(int kind, const std::function<void(CCanalCalcDlg&)>& act, const std::function<int(CDialog&)>& nested = {}) {
    int depth = 0;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      if (dynamic_cast<CFileDialog*>(&d)) return static_cast<int>(IDCANCEL);
      if (depth > 0) return nested ? nested(d) : static_cast<int>(IDCANCEL);
      auto* w = dynamic_cast<CCanalCalcDlg*>(&d);
      if (!w) return static_cast<int>(IDCANCEL);
      ++depth;
      suite_test::ShowForInput(w->m_hWnd);
      act(*w);
      --depth;
      open = !w->IsEnded();
      if (!w->IsEnded()) w->ClickButton(IDCANCEL);
      return w->GetModalResult();
    });
    CItemTypeOps& ops = *CanalworkSettings().types[kind].ops;
    const int r = ops.designDialog(*ops.Data(), nullptr);
    suite_test::Pump();
    return r;
  }

  TempDir work{"canalwork_window"};
  suite_test::BoxRecorder boxes;
  bool open = false;
};

// ---- channel ---------------------------------------------------------------------------

TEST_F(CanalworkWindow, ChannelWindowHasItsFourPagesAndFollowsTheOptions) {
  COpenChannelData& d = G_ChannelItem();
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    ASSERT_EQ(w.m_tab.GetItemCount(), 4);
    const char* names[] = {"控制参数", "几何参数", "其它系数", "冲淤流速"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(S(w.m_tab.GetItemText(i)), names[i]);
    CChannelControlTable* control = Find<CChannelControlTable>(w);
    CChannelSectionTable* section = Find<CChannelSectionTable>(w);
    CSlopeSegmentTable* slopes = Find<CSlopeSegmentTable>(w);
    CChezyFormulaTable* chezy = Find<CChezyFormulaTable>(w);
    ASSERT_TRUE(control && section && slopes && chezy);
    EXPECT_EQ(S(w.m_strTitle), "例题");

    EXPECT_EQ(w.PictureId(0), 3009) << "the trapezoid's picture";
    EXPECT_EQ(w.PictureId(1), 3017) << "Manning's formula in the rough zone";
    // The compound section with the discharge target is given slope by slope.
    control->DealChangeData(4, 2, "复式断面");
    EXPECT_EQ(d.m_nSectionKind, 0);
    EXPECT_EQ(w.PictureId(0), 3029);
    w.m_tab.UserSelect(1);
    EXPECT_EQ(w.CurrentPage(), 1);
    EXPECT_EQ(section->GetHangNum(), 7) << "four sloped and three flat segments";
    EXPECT_EQ(S(section->Text(2, 2)), "---");
    EXPECT_EQ(S(section->Text(5, 2)), "-10.000") << "the right-hand heights are negative";
    EXPECT_TRUE(slopes->IsWindowVisible());
    EXPECT_TRUE(Has(control->Labels(), "计算流量方法"));
    slopes->DealChangeData(1, 2, "9");
    EXPECT_EQ(d.m_pSection->m_arRoughness.size(), 9u);
    EXPECT_EQ(d.m_pSection->m_arDepthStep.size(), 5u);
    EXPECT_EQ(d.m_pSection->m_arWidth.size(), 4u);
    EXPECT_FLOAT_EQ(d.m_pSection->m_arDepthStep.back(), 10.0f);
    EXPECT_FLOAT_EQ(d.m_pSection->m_arSlope.back(), 1.0f);
    EXPECT_FLOAT_EQ(d.m_pSection->m_arWidth.back(), 10.0f);
    EXPECT_FLOAT_EQ(d.m_pSection->m_arRoughness.back(), 0.014f);
    EXPECT_EQ(section->GetHangNum(), 9) << "the list shows the two new segments";
    slopes->DealChangeData(1, 2, "5");
    EXPECT_EQ(d.m_pSection->m_arRoughness.size(), 5u);
    EXPECT_EQ(section->GetHangNum(), 5);
    // An edit in the list goes into the zone section at once.
    section->DealChangeData(1, 5, "0.02");
    EXPECT_FLOAT_EQ(d.m_pSection->m_arRoughness[0], 0.02f);

    // The sediment channel has its fixed rows and the Manning formula.
    control->DealChangeData(1, 2, "挟沙水流渠道");
    EXPECT_EQ(control->Labels()[1], "水流运动状态");
    EXPECT_EQ(S(control->Text(2, 2)), "均匀流");
    EXPECT_EQ(S(control->Text(3, 2)), "梯形");
    EXPECT_EQ(S(chezy->Text(1, 2)), "manning公式");
    EXPECT_EQ(w.PictureId(0), 3009);
    EXPECT_EQ(w.PictureId(1), 3017);
    EXPECT_EQ(section->Labels(), (std::vector<std::string>{"边坡系数m", "堤顶超高(m)"}));
    control->DealChangeData(1, 2, "清水渠道");

    // A non-prismatic profile shows both ends, the end kind following the start kind.
    control->DealChangeData(2, 2, "非均匀流");
    control->DealChangeData(3, 2, "非棱柱形明渠水面曲线计算");
    control->DealChangeData(4, 2, "圆形断面");
    EXPECT_EQ(d.m_nStartKind, 1);
    EXPECT_EQ(d.m_nEndKind, 1);
    EXPECT_EQ(w.PictureId(0), 3012) << "the start section's kind";
    EXPECT_EQ(control->GetCell(5, 2)->GetState(), ETCELL_STATE_READONLY);
    EXPECT_TRUE(Find<CEndSectionTable>(w)->IsWindowVisible());
    EXPECT_FALSE(section->IsWindowVisible());
    control->DealChangeData(8, 2, "-25");
    EXPECT_FLOAT_EQ(d.m_fLength, -25.0f) << "a profile from the downstream end";
    CVelocityCheckTable* velocity = Find<CVelocityCheckTable>(w);
    EXPECT_EQ(d.m_nCheckVelocity, 1) << "a profile has no velocity check";
    EXPECT_EQ(velocity->GetCell(1, 2)->GetState(), ETCELL_STATE_READONLY);
    w.ClickButton(CCanalCalcDlg::IDC_RETURN_SHOW);
  });
  EXPECT_FALSE(open);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// The section picture, with the names the geometry grids use, stays in sight
// beside whichever page is shown, and no grid lies under it.
TEST_F(CanalworkWindow, ChannelSectionPictureIsInSightOnEveryPage) {
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    CWnd* picture = w.GetDlgItem(CCanalCalcDlg::IDC_SECTION_PICTURE);
    ASSERT_NE(picture, nullptr);
    for (int page = 0; page < w.PageCount(); ++page) {
      SCOPED_TRACE(page);
      w.m_tab.UserSelect(page);
      ASSERT_TRUE(picture->IsWindowVisible());
      const QRect at(picture->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), picture->m_hWnd->size());
      for (CCanalTable* g : w.Grids()) {
        if (!g->IsWindowVisible()) continue;
        const QRect grid(g->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), g->m_hWnd->size());
        EXPECT_FALSE(grid.intersects(at)) << "grid " << g->GetDlgCtrlID();
      }
    }
    w.m_tab.UserSelect(1);
    suite_test::SaveShot(w.m_hWnd, "channel_geometry_page");
  });
}

// The window's "当前作业" label, the title field's.
QLabel* TitleLabel(CCanalCalcDlg& w) {
  for (QLabel* l : w.m_hWnd->findChildren<QLabel*>())
    if (l->text() == QString::fromUtf8("当前作业")) return l;
  return nullptr;
}

// The channel window stands in its resource's dialog units: the sketch, the
// tabs, the section picture, the title and the buttons in the window; each
// page's grids, look-ups and formula picture at their units in the page, the
// page lying inside the tab control's area (2 across, 30 down).
TEST_F(CanalworkWindow, ChannelWindowStandsInItsDialogUnits) {
  using L = CDialogLayout;
  auto q = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    QWidget* client = w.m_hWnd;
    auto* menu = client->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    const QPoint origin(0, menu->height());
    EXPECT_EQ(client->size() - QSize(0, menu->height()), q(L::Dlu(0, 0, 390, 267)).size());
    auto at = [&](QWidget* c) { return c ? QRect(c->mapTo(client, QPoint(0, 0)) - origin, c->size()) : QRect(); };
    auto item = [&](UINT id) {
      CWnd* c = w.GetDlgItem(static_cast<int>(id));
      return at(c ? c->m_hWnd : nullptr);
    };
    const struct {
      UINT id;
      CRect place;
    } window[] = {{CCanalCalcDlg::IDC_SKETCH, L::Dlu(5, 0, 380, 107)},         {CCanalCalcDlg::IDC_SECTION_PICTURE, L::Dlu(197, 127, 186, 90)},
                  {CCanalCalcDlg::IDC_TITLE, L::Dlu(42, 250, 130, 12)},         {CCanalCalcDlg::IDC_CALC, L::Dlu(239, 250, 40, 12)},
                  {CCanalCalcDlg::IDC_RETURN_SHOW, L::Dlu(310, 250, 40, 12)}};
    for (const auto& c : window) EXPECT_EQ(item(c.id), q(c.place)) << c.id;
    EXPECT_EQ(at(TitleLabel(w)), q(L::Dlu(5, 252, 34, 10)));
    const QRect tabArea = q(L::Dlu(5, 113, 190, 132));
    const QRect tabs = at(w.m_tab.m_hWnd);
    EXPECT_EQ(tabs.topLeft(), tabArea.topLeft());
    EXPECT_EQ(tabs.width(), tabArea.width());
    const QPoint page = tabArea.topLeft() + QPoint(2, 30);
    // Grids by their order in the window; the look-ups and the formula picture by id.
    const struct {
      int page, grid;
      UINT id;
      CRect place;
    } inPage[] = {{0, 0, 0, L::Dlu(6, 6, 170, 98)},
                  {1, 1, 0, L::Dlu(4, 5, 179, 66)},
                  {1, 5, 0, L::Dlu(4, 76, 179, 44)},
                  {2, 8, 0, L::Dlu(10, 10, 158, 33)},
                  {2, 9, 0, L::Dlu(10, 63, 165, 12)},
                  {2, -1, CCanalCalcDlg::IDC_LOOKUP_VISCOSITY, L::Dlu(168, 21, 6, 11)},
                  {2, -1, CCanalCalcDlg::IDC_LOOKUP_ROUGHNESS, L::Dlu(168, 32, 6, 11)},
                  {2, -1, CCanalCalcDlg::IDC_FORMULA_PICTURE, L::Dlu(10, 78, 165, 40)},
                  {2, -1, CCanalCalcDlg::IDC_COEF_FRAME, L::Dlu(7, 0, 171, 50)},
                  {2, -1, CCanalCalcDlg::IDC_CHEZY_FRAME, L::Dlu(7, 53, 171, 69)},
                  {3, 10, 0, L::Dlu(7, 7, 171, 33)}};
    for (const auto& c : inPage) {
      SCOPED_TRACE(c.grid >= 0 ? c.grid : static_cast<int>(c.id));
      w.m_tab.UserSelect(c.page);
      const QRect shown = c.grid >= 0 ? at(w.Grids().at(static_cast<size_t>(c.grid))->m_hWnd) : item(c.id);
      EXPECT_EQ(shown, q(c.place).translated(page));
      if (c.grid >= 0) {
        // A group box around a grid lies beneath it: a click on a cell reaches the grid.
        QWidget* g = w.Grids().at(static_cast<size_t>(c.grid))->m_hWnd;
        const QPoint centre = g->mapTo(client, g->rect().center());
        QWidget* hit = client->childAt(centre);
        EXPECT_TRUE(hit == g || g->isAncestorOf(hit));
      }
    }
    // The group boxes of the coefficient page go with it; the section picture's stays.
    EXPECT_FALSE(w.GetDlgItem(CCanalCalcDlg::IDC_COEF_FRAME)->IsWindowVisible());
    EXPECT_FALSE(w.GetDlgItem(CCanalCalcDlg::IDC_CHEZY_FRAME)->IsWindowVisible());
    EXPECT_TRUE(w.GetDlgItem(CCanalCalcDlg::IDC_SECTION_FRAME)->IsWindowVisible());
    EXPECT_EQ(item(CCanalCalcDlg::IDC_SECTION_FRAME), q(L::Dlu(195, 120, 190, 99)));
    EXPECT_EQ(S(w.GetDlgItem(CCanalCalcDlg::IDC_CHEZY_FRAME)->GetWindowText()), "谢才系数");
  });
  // The slopes of a slope-by-slope section take their own place on the geometry page.
  COpenChannelData& d = G_ChannelItem();
  d.m_nWaterKind = d.m_nFlowKind = d.m_nTarget = d.m_nSectionKind = 0;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    w.m_tab.UserSelect(1);
    CCanalTable* slopes = w.Grids().at(4);
    ASSERT_TRUE(slopes->IsWindowVisible());
    const QRect page = QRect(q(L::Dlu(5, 113, 190, 132))).translated(2, 30);
    EXPECT_EQ(QRect(slopes->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)) - QPoint(0, w.m_hWnd->findChild<QMenuBar*>()->height()),
                    slopes->m_hWnd->size()),
              q(L::Dlu(4, 74, 179, 34)).translated(page.topLeft()));
  });
}

// The look-ups of the coefficient page show their tables and change nothing;
// the viscosity, no input of a profile, is not offered there.
TEST_F(CanalworkWindow, ChannelCoefficientLookupsShowTheirTables) {
  std::vector<std::string> shown;
  const COpenChannelData before = G_ChannelItem();
  Run(
      kChannelKind,
      [&](CCanalCalcDlg& w) {
        CWnd* viscosity = w.GetDlgItem(CCanalCalcDlg::IDC_LOOKUP_VISCOSITY);
        ASSERT_NE(viscosity, nullptr);
        EXPECT_FALSE(viscosity->IsWindowVisible()) << "on the coefficient page only";
        w.m_tab.UserSelect(2);
        ASSERT_TRUE(viscosity->IsWindowVisible());
        suite_test::ClickThroughWindow(viscosity->m_hWnd, viscosity->m_hWnd->rect().center());
        w.ClickButton(CCanalCalcDlg::IDC_LOOKUP_ROUGHNESS);
        Find<CChannelControlTable>(w)->DealChangeData(2, 2, "非均匀流");
        EXPECT_FALSE(viscosity->IsWindowEnabled());
      },
      [&](CDialog& d) {
        shown.push_back(d.m_hWnd->windowTitle().toStdString());
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(shown, (std::vector<std::string>{"水的动力粘滞系数和运动粘滞系数", "各种材料的等值粗糙高度K"}));
  EXPECT_FLOAT_EQ(G_ChannelItem().m_fNu, before.m_fNu);
  EXPECT_FLOAT_EQ(G_ChannelItem().m_fK, before.m_fK);
}

// Which rows the control grid shows for the target and section of uniform flow.
TEST_F(CanalworkWindow, ChannelControlRowsFollowTheTarget) {
  struct Case {
    int target, section;
    std::vector<std::string> tail;  // the rows after the section kind
    bool kindLocked;
  };
  const Case cases[] = {
      {0, 5, {"渠道底坡i"}, false},
      {0, 0, {"计算流量方法", "渠道底坡i"}, false},
      {1, 5, {"渠道流量Q(m3/s)"}, false},
      {3, 5, {"渠道流量Q(m3/s)", "渠道底坡i"}, false},
      {5, 5, {"渠道流量Q(m3/s)", "渠道底坡i"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    G_ChannelItem().m_nTarget = c.target;
    G_ChannelItem().m_nSectionKind = c.section;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CChannelControlTable* control = Find<CChannelControlTable>(w);
      std::vector<std::string> labels = control->Labels();
      ASSERT_GE(labels.size(), 4u);
      EXPECT_EQ(std::vector<std::string>(labels.begin() + 4, labels.end()), c.tail);
      EXPECT_EQ(control->GetCell(4, 2)->GetState() == ETCELL_STATE_DISABLE, c.kindLocked);
    });
  }
}

// The row of a grid's label; 0 when the grid has none.
int RowOf(CCanalTable& t, const std::string& label) {
  const std::vector<std::string> labels = t.Labels();
  const auto at = std::find(labels.begin(), labels.end(), label);
  return at == labels.end() ? 0 : static_cast<int>(at - labels.begin()) + 1;
}

// What the sizes of a channel item hold, and its file as written.
std::string ChannelBytes(COpenChannelData& d, const std::string& path) {
  std::string p = path;
  EXPECT_EQ(d.SaveData(p.data()), 1);
  return ReadFile(path);
}

// Opening the window, looking through its pages and leaving it derives nothing:
// the sizes a design seeks stay as the item holds them.
TEST_F(CanalworkWindow, ChannelWindowOpenedAndLeftKeepsTheItem) {
  struct Case {
    const char* what;
    int target, section;
  };
  const Case cases[] = {
      {"width of an arc-toe trapezoid", 2, 3},
      {"width and depth of an arc-bottom trapezoid", 4, 4},
      {"depth of a compound section", 3, 0},
      {"slope of a trapezoid", 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    COpenChannelData& d = G_ChannelItem();
    d.m_nTarget = c.target;
    d.m_nSectionKind = c.section;
    d.m_fB = 7.5f, d.m_fH = 2.2f, d.m_fH0 = 1.1f, d.m_fBH = 3.0f;
    const std::string before = ChannelBytes(d, work.File("before.WQB"));
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      for (int page : {1, 2, 3, 0}) w.m_tab.UserSelect(page);
      EXPECT_EQ(w.SketchRedraws(), 5) << "the opening and every tab drew the sketch";
    });
    EXPECT_EQ(ChannelBytes(d, work.File("after.WQB")), before);
  }
}

// A value or option changed on a page sets what that page derives from it
// before the sketch is drawn: the control page and the geometry page each
// their own.
TEST_F(CanalworkWindow, ChannelPagesDeriveTheirValuesBeforeTheSketch) {
  const float kept = std::nanf("");
  const float middle = -1;  // b at the middle of its trial range
  struct Case {
    const char* what;
    int target, section;
    bool geometry;  // the geometry page's grid, else the control grid
    const char* label;
    const char* typed;
    float b, h, h0;  // NaN: as before
  };
  const Case cases[] = {
      {"width and depth of a trapezoid: H is b over b/H, h0 is left", 4, 5, true, "边坡系数m1", "2", kept, 2.5f, kept},
      {"slope, a circle chosen: its water depth becomes H", 1, 5, false, "渠道断面类型", "圆形断面", kept, kept, 2.2f},
      {"slope of a trapezoid: h0 follows H", 1, 5, true, "边坡系数m1", "2", kept, kept, 2.2f},
      {"slope of a circle: the depth typed stays", 1, 1, true, "渠道中水深h0(m)", "0.9", kept, kept, 0.9f},
      {"width of an arc-toe trapezoid: b starts in its trial range", 2, 3, true, "渠道边坡系数m", "1.5", middle, kept,
       2.2f},
      {"discharge: nothing is derived", 0, 5, true, "边坡系数m1", "2", kept, kept, kept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    COpenChannelData& d = G_ChannelItem();
    d.m_nTarget = c.target;
    d.m_nSectionKind = c.section;
    d.m_fB = 7.5f, d.m_fH = 2.2f, d.m_fH0 = 1.1f, d.m_fBH = 3.0f;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CCanalTable* t = c.geometry ? static_cast<CCanalTable*>(Find<CChannelSectionTable>(w))
                                  : static_cast<CCanalTable*>(Find<CChannelControlTable>(w));
      ASSERT_NE(t, nullptr);
      if (c.geometry) w.m_tab.UserSelect(1);
      const int row = RowOf(*t, c.label);
      ASSERT_GT(row, 0) << c.label;
      const int drawn = w.SketchRedraws();
      t->DealChangeData(row, 2, c.typed);
      EXPECT_EQ(w.SketchRedraws(), drawn + 1);
    });
    float lo = 0, hi = 0;
    const float b = c.b == middle && d.GetWidthTrialRange(lo, hi) == 1 ? (lo + hi) / 2 : c.b;
    EXPECT_FLOAT_EQ(d.m_fB, std::isnan(b) ? 7.5f : b);
    EXPECT_FLOAT_EQ(d.m_fH, std::isnan(c.h) ? 2.2f : c.h);
    EXPECT_FLOAT_EQ(d.m_fH0, std::isnan(c.h0) ? 1.1f : c.h0);
  }
}

// Any option changed on the control page makes the end section kind the start
// section kind once a non-prismatic reach has been chosen, also while the flow
// is uniform, so that the reach comes back with one kind.
TEST_F(CanalworkWindow, ChannelControlOptionsKeepTheReachOfOneKind) {
  COpenChannelData& d = G_ChannelItem();
  d.m_nFlowKind = 0;
  d.m_nProfileKind = 1;
  d.m_nStartKind = 2;
  d.m_nEndKind = 3;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    EXPECT_EQ(d.m_nEndKind, 3) << "opening changes nothing";
    Find<CChannelControlTable>(w)->DealChangeData(3, 2, "计算底坡");
  });
  EXPECT_EQ(d.m_nTarget, 1);
  EXPECT_EQ(d.m_nEndKind, 2);
}

// "计算" on the defaults closes the window with the book and its drawing; a
// refused input keeps it open; Esc keeps the grid edits made so far.
TEST_F(CanalworkWindow, ChannelCalculatesFromItsWindow) {
  const int r = Run(kChannelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_EQ(r, static_cast<int>(IDOK));
  EXPECT_FALSE(open);
  const std::string book = ReadFile(work.File("&WQH_0001_JG.RTF"));
  EXPECT_EQ(book.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(book.find("916.37"), std::string::npos);
  EXPECT_EQ(book.find("VarnothScript"), std::string::npos);
  const std::string dxf = ReadFile(work.File("&WQH_0001_JG.DXF"));
  EXPECT_NE(dxf.find("SECTION"), std::string::npos) << "the section drawing of the discharge task";
  EXPECT_NE(dxf.find("EOF"), std::string::npos);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();

  G_ChannelItem().m_nTarget = 1;
  G_ChannelItem().m_fQ = 0;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    w.ClickButton(CCanalCalcDlg::IDC_CALC);
    EXPECT_FALSE(w.IsEnded());
    // Esc leaves with the grid edits made so far.
    Find<CChannelControlTable>(w)->DealChangeData(5, 2, "55");
  });
  EXPECT_TRUE(open);
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_NE(boxes.texts.front().find("渠道的设计流量为0，请重新输入。"), std::string::npos) << boxes.texts.front();
  EXPECT_FLOAT_EQ(G_ChannelItem().m_fQ, 55.0f);
}

// The discharge and slope tasks draw the section they were given: run again
// after the section changed, the drawing shows the new section, not the one
// an earlier run left in the work folder.
TEST_F(CanalworkWindow, ChannelDrawingFollowsTheSectionOfEachRun) {
  for (int target : {0, 1}) {
    SCOPED_TRACE(target == 0 ? "discharge" : "slope");
    SetUp();
    COpenChannelData& d = G_ChannelItem();
    d.m_nTarget = target;
    if (target == 1) d.m_fQ = 900;
    d.m_fB = 25;
    ASSERT_EQ(Run(kChannelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); }),
              static_cast<int>(IDOK));
    ASSERT_NE(ReadFile(work.File("&WQH_0001_JG.DXF")).find("\n25.000"), std::string::npos);
    d.m_fB = 31.5f;
    ASSERT_EQ(Run(kChannelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); }),
              static_cast<int>(IDOK));
    const std::string dxf = ReadFile(work.File("&WQH_0001_JG.DXF"));
    EXPECT_NE(dxf.find("\n31.500"), std::string::npos) << "the bottom width of this run";
    EXPECT_EQ(dxf.find("\n25.000"), std::string::npos) << "the bottom width of the run before";
  }
}

CEndRoughnessTable* FindEnd(CCanalCalcDlg& w) {
  CEndRoughnessTable* last = nullptr;
  for (CCanalTable* g : w.Grids())
    if (auto* t = dynamic_cast<CEndRoughnessTable*>(g)) last = t;
  return last;  // the end section's follows the start section's
}

// What a channel cell accepts follows the flow: a value beyond the row's
// limits for the options is refused and leaves the item as it was.
TEST_F(CanalworkWindow, ChannelCellsTakeTheLimitsOfTheFlow) {
  COpenChannelData& d = G_ChannelItem();
  struct Case {
    const char* what;
    int flow;        // 0 uniform, 1 prismatic profile
    int grid;        // 0 control, 1 roughness, 2 end roughness
    const char* label;
    const char* typed;
    float* member;
    float taken;     // the value kept afterwards (NaN: the typed one refused, the default stays)
    int profile = 0;  // with flow 1: 1 a non-prismatic reach
  };
  const float kept = std::nanf("");
  const Case cases[] = {
      {"a uniform flow needs a falling bed", 0, 0, "渠道底坡i", "-0.001", &d.m_fSlope, kept},
      {"a profile may run on an adverse bed", 1, 0, "渠道底坡i", "-0.001", &d.m_fSlope, -0.001f},
      {"uniform flow takes any discharge up to 1e10", 0, 0, "渠道流量Q(m3/s)", "200000", &d.m_fQ, 200000.0f},
      {"a profile's discharge stops at 100000", 1, 0, "渠道流量Q(m3/s)", "200000", &d.m_fQ, kept},
      {"no roughness of 0", 0, 1, "渠道底部的糙率n", "0", &d.m_fN, kept},
      {"no roughness above 1", 0, 1, "渠道底部的糙率n", "1.5", &d.m_fN, kept},
      {"a roughness inside its limits", 0, 1, "渠道底部的糙率n", "0.03", &d.m_fN, 0.03f},
      {"the end section's roughness has the same limits", 1, 2, "边坡糙率n", "1.5", &d.m_fEndN, kept},
      {"a reach's segments may be short", 1, 0, "水面曲线分段长度(m)", "0.0001", &d.m_fSegLen, 0.0001f, 1},
      {"no segment of 0", 1, 0, "水面曲线分段长度(m)", "0", &d.m_fSegLen, kept, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    d.m_nFlowKind = k.flow;
    d.m_nProfileKind = k.profile;
    d.m_nTarget = 2;
    const float before = *k.member;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CCanalTable* t = k.grid == 0   ? static_cast<CCanalTable*>(Find<CChannelControlTable>(w))
                       : k.grid == 1 ? static_cast<CCanalTable*>(Find<CChannelRoughnessTable>(w))
                                     : static_cast<CCanalTable*>(FindEnd(w));
      ASSERT_NE(t, nullptr);
      const std::vector<std::string> labels = t->Labels();
      const auto at = std::find(labels.begin(), labels.end(), k.label);
      ASSERT_NE(at, labels.end()) << k.label;
      t->DealChangeData(static_cast<int>(at - labels.begin()) + 1, 2, k.typed);
    });
    if (std::isnan(k.taken)) EXPECT_FLOAT_EQ(*k.member, before);
    else EXPECT_FLOAT_EQ(*k.member, k.taken);
  }
  // The kinetic-energy coefficient belongs to a profile, the viscosity to uniform flow.
  for (int flow : {0, 1}) {
    SetUp();
    d.m_nFlowKind = flow;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CChannelCoefficientTable* t = Find<CChannelCoefficientTable>(w);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->GetCell(1, 2)->GetState(), flow == 0 ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
      EXPECT_EQ(t->GetCell(2, 2)->GetState(), flow == 1 ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
    });
  }
}

// Each geometry and roughness grid lays its columns where its page's labels
// and values fit: the segment list by its five narrow columns, the two ends
// side by side in half the width.
TEST_F(CanalworkWindow, ChannelGeometryGridsLayTheirColumns) {
  COpenChannelData& d = G_ChannelItem();
  enum Grid { kSection = 1, kStart, kEnd, kSlopes, kRough, kStartRough, kEndRough };  // order of the page
  struct Case {
    const char* what;
    int flow, profile, target, section;
    Grid grid;
    std::vector<int> widths;
  };
  const Case cases[] = {
      {"the segment list", 0, 0, 0, 0, kSection, {40, 75, 75, 75, 75}},
      {"the segment count beside it", 0, 0, 0, 0, kSlopes, {100, 240}},
      {"a trapezoid's sizes", 0, 0, 2, 5, kSection, {185, 155}},
      {"a trapezoid's roughness", 0, 0, 2, 5, kRough, {185, 155}},
      {"the start section", 1, 1, 0, 5, kStart, {85, 65}},
      {"the end section", 1, 1, 0, 5, kEnd, {85, 65}},
      {"the start roughness", 1, 1, 0, 5, kStartRough, {85, 65}},
      {"the end roughness", 1, 1, 0, 5, kEndRough, {85, 65}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    d.m_nFlowKind = k.flow;
    d.m_nProfileKind = k.profile;
    d.m_nTarget = k.target;
    d.m_nSectionKind = d.m_nStartKind = d.m_nEndKind = k.section;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CCanalTable* g = w.Grids().at(k.grid);
      g->UpdateTable();
      EXPECT_EQ(g->m_LieWidth, k.widths);
    });
  }
}

// Each channel grid takes the id of its page's placeholder; the two ends of a
// non-prismatic reach share the section's and the roughness's places, one half each.
QRect In(CCanalCalcDlg& w, CCanalTable& g) { return QRect(g.m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), g.m_hWnd->size()); }

TEST_F(CanalworkWindow, ChannelGridsTakeTheirPlaceholdersIds) {
  COpenChannelData& d = G_ChannelItem();
  QRect whole[2];  // the section's and the roughness's place, where one grid fills it
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    const std::vector<UINT> ids = {206, 207, 207, 207, 2065, 2053, 2053, 2053, 1002, 210, 208};
    std::vector<UINT> grids;
    for (CCanalTable* g : w.Grids()) grids.push_back(g->GetDlgCtrlID());
    EXPECT_EQ(grids, ids) << "control; section, start, end, slopes, roughness, start, end; coefficients, Chezy; velocity";
    w.m_tab.UserSelect(1);
    whole[0] = In(w, *w.Grids().at(1));
    whole[1] = In(w, *w.Grids().at(5));
  });
  d.m_nFlowKind = 1;
  d.m_nProfileKind = 1;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    w.m_tab.UserSelect(1);
    for (int place : {0, 1}) {
      SCOPED_TRACE(place == 0 ? "the section's place" : "the roughness's place");
      CCanalTable* start = w.Grids().at(place == 0 ? 2 : 6);
      CCanalTable* end = w.Grids().at(place == 0 ? 3 : 7);
      ASSERT_TRUE(start->IsWindowVisible() && end->IsWindowVisible());
      const QRect& all = whole[place];
      const int half = all.width() / 2;
      EXPECT_EQ(In(w, *start), all.adjusted(0, 0, -half, 0));
      EXPECT_EQ(In(w, *end), all.adjusted(half, 0, 0, 0));
    }
  });
}

// What the section grid asks for follows the task: a size the task seeks is
// inactive, the ratio b/H only serves the width-and-depth design, and only
// the discharge takes the water depth as given.
TEST_F(CanalworkWindow, ChannelSectionRowsFollowTheTask) {
  COpenChannelData& d = G_ChannelItem();
  const int off = ETCELL_STATE_DISABLE, on = ETCELL_STATE_NORMAL;
  const std::vector<std::string> trapezoid = {"渠道底宽b(m)", "渠道宽深比(b/H)", "渠道深度H(m)", "渠底水深h0(m)",
                                              "边坡系数m1", "边坡系数m2", "堤顶超高(m)"};
  const std::vector<std::string> circle = {"圆形断面的直径d(m)", "渠道中水深h0(m)"};
  const std::vector<std::string> compound = {"渠道底宽b(m)", "左戗道宽度b1(m)", "右戗道宽度b2(m)", "宽深比(b/H)",
                                             "渠道深度H(m)", "渠底水深h0(m)", "左戗道深度h1(m)", "右戗道深度h2(m)",
                                             "边坡系数m1", "边坡系数m2", "边坡系数m3", "边坡系数m4", "堤顶超高(m)"};
  const std::vector<std::string> arcToe = {"渠道底宽b(m)", "渠底水平段宽度b1", "渠道的宽深比(b/H)", "渠道深度H(m)",
                                           "渠道水深h0(m)", "渠道边坡系数m", "堤顶超高(m)"};
  const std::vector<std::string> economic = {"边坡系数m", "堤顶超高(m)"};
  struct Case {
    const char* what;
    int water, flow, target, kind;
    const std::vector<std::string>* labels;
    std::vector<int> states;  // row by row, of the rows given; -1 not asked
  };
  const Case cases[] = {
      {"discharge: all given", 0, 0, 0, 5, &trapezoid, {on, off, on, on}},
      {"slope: the depth is found", 0, 0, 1, 5, &trapezoid, {on, off, on, off}},
      {"width design", 0, 0, 2, 5, &trapezoid, {off, off, on, off}},
      {"depth design", 0, 0, 3, 5, &trapezoid, {on, off, off, off}},
      {"width and depth by their ratio", 0, 0, 4, 5, &trapezoid, {off, on, off, off}},
      {"a profile keeps its sizes, its depth found", 0, 1, 4, 5, &trapezoid, {on, off, on, off}},
      {"the economic section", 0, 0, 5, 3, &economic, {on, on}},
      {"the sediment channel", 1, 0, 2, 2, &economic, {on, on}},
      {"compound, width and depth", 0, 1, 0, 0, &compound, {on, on, on, off, on, off}},
      {"compound sought by its ratio", 0, 0, 4, 0, &compound, {off, on, on, on, off, off}},
      {"arc toes sought by their ratio", 0, 0, 4, 3, &arcToe, {off, on, on, off, off}},
      {"circle: discharge", 0, 0, 0, 1, &circle, {on, on}},
      {"circle: slope", 0, 0, 1, 1, &circle, {on, on}},
      {"circle: diameter", 0, 0, 2, 1, &circle, {off, on}},
      {"circle: depth", 0, 0, 3, 1, &circle, {off, off}},
      {"circle in a profile", 0, 1, 3, 1, &circle, {on, off}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    d.m_nWaterKind = k.water;
    d.m_nFlowKind = k.flow;
    d.m_nProfileKind = 0;
    d.m_nTarget = k.target;
    d.m_nSectionKind = k.kind;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CChannelSectionTable* t = Find<CChannelSectionTable>(w);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->Labels(), *k.labels);
      for (size_t r = 0; r < k.states.size(); ++r) {
        if (k.states[r] >= 0) {
          EXPECT_EQ(t->GetCell(static_cast<int>(r) + 1, 2)->GetState(), k.states[r]) << (*k.labels)[r];
        }
      }
    });
  }
}

// Both ends of a non-prismatic channel show the rows of their kind under their
// own header; the start grid's cells tell the sketch beside the grid's notices.
TEST_F(CanalworkWindow, ChannelEndSectionsShowTheirKindsRows) {
  COpenChannelData& d = G_ChannelItem();
  struct Case {
    int kind;
    std::vector<std::string> start, end;  // labels after the header
    std::vector<int> ownNotice;           // start rows whose cell tells the sketch itself
  };
  const Case cases[] = {
      {0,
       {"渠道底宽b(m)", "左戗道宽b1(m)", "右戗道宽b2(m)", "渠道深H(m)", "左戗道深h1(m)", "右戗道深h2(m)", "边坡系数m1",
        "边坡系数m2", "边坡系数m3", "边坡系数m4", "堤顶超高(m)"},
       {"渠道底宽b(m)", "左戗道宽b1(m)", "右戗道宽b2(m)", "渠道深度H(m)", "左戗道深h1(m)", "右戗道深h2(m)", "边坡系数m1",
        "边坡系数m2", "边坡系数m3", "边坡系数m4", "堤顶超高(m)"},
       {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {1, {"圆形直径b(m)"}, {"圆形直径b(m)"}, {}},
      {2, {"上口宽度b(m)", "渠道深度H(m)", "堤顶超高(m)"}, {"上口宽度b(m)", "渠道深度H(m)", "堤顶超高(m)"}, {}},
      {3,
       {"渠道底宽b(m)", "渠道底宽b1(m)", "渠道深度H(m)", "边坡系数m", "堤顶超高(m)"},
       {"渠道底宽b(m)", "渠道底宽b1(m)", "渠道深度H(m)", "边坡系数m", "堤顶超高(m)"},
       {}},
      {4, {"上口宽b(m)", "渠道深H(m)", "边坡系数m1", "堤顶超高(m)"}, {"上口宽b(m)", "渠道深度H(m)", "边坡系数m1", "堤顶超高(m)"}, {}},
      {5,
       {"渠道底宽b(m)", "渠道深度H(m)", "边坡系数m1", "边坡系数m2", "堤顶超高(m)"},
       {"渠道底宽b(m)", "渠道深度H(m)", "边坡系数m1", "边坡系数m2", "堤顶超高(m)"},
       {6}},
  };
  auto ownSketch = [](CCanalTable* t, int row) {
    const std::vector<ETReact>& reacts = t->GetCell(row, 2)->GetReacts();
    return std::any_of(reacts.begin(), reacts.end(), [](const ETReact& r) {
      return r.kind == ETCELL_REACT_MESSAGE && r.a == static_cast<int>(canal_tables::kSketch);
    });
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    SetUp();
    d.m_nFlowKind = 1;
    d.m_nProfileKind = 1;
    d.m_nStartKind = d.m_nEndKind = k.kind;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CStartSectionTable* start = Find<CStartSectionTable>(w);
      CEndSectionTable* end = Find<CEndSectionTable>(w);
      ASSERT_TRUE(start && end);
      struct End {
        CCanalTable* t;
        const std::vector<std::string>* labels;
        const char *header, *side;
      };
      for (auto [t, labels, header, side] : {End{start, &k.start, "起始断面", "左边"}, End{end, &k.end, "末端断面", "右边"}}) {
        std::vector<std::string> shown = t->Labels();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), header);
        EXPECT_EQ(S(t->Text(1, 2)), side);
        EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()), *labels);
        for (int r = 2; r <= t->GetHangNum(); ++r) {
          const bool own = t == start && std::find(k.ownNotice.begin(), k.ownNotice.end(), r) != k.ownNotice.end();
          EXPECT_EQ(ownSketch(t, r), own) << shown[static_cast<size_t>(r) - 1];
          EXPECT_EQ(t->GetCell(r, 2)->GetState(), ETCELL_STATE_NORMAL);
        }
      }
    });
  }
}

// The segment count of the slope-by-slope section cuts or lengthens the zone
// lists: a new sloped segment is 10 m high at slope 1, a new flat one 10 m
// wide, each of roughness 0.014; what was there keeps its values.
TEST_F(CanalworkWindow, ChannelSegmentCountShapesTheZoneLists) {
  COpenChannelData& d = G_ChannelItem();
  using V = std::vector<float>;
  struct Case {
    const char* what;
    V roughness;  // the section's before, the default outline's heights, slopes and widths
    const char* typed;
    V depth, slope, width, roughnessAfter;
  };
  const V n7 = {0.025f, 0.025f, 0.014f, 0.014f, 0.014f, 0.025f, 0.025f};
  const Case cases[] = {
      {"two more", n7, "9", {10, 10, -10, -10, 10}, {2, 1, -1, -2, 1}, {30, 25, 30, 10}, {0.025f, 0.025f, 0.014f, 0.014f, 0.014f, 0.025f, 0.025f, 0.014f, 0.014f}},
      {"two fewer", n7, "5", {10, 10, -10}, {2, 1, -1}, {30, 25}, {0.025f, 0.025f, 0.014f, 0.014f, 0.014f}},
      {"one slope left", n7, "1", {10}, {2}, {}, {0.025f}},
      {"roughness given for five pieces of seven: the outline stays", {0.02f, 0.02f, 0.02f, 0.02f, 0.02f}, "7",
       {10, 10, -10, -10}, {2, 1, -1, -2}, {30, 25, 30}, {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.014f, 0.014f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    d.m_nSectionKind = 0;
    d.m_nTarget = 0;
    d.m_pSection->m_arRoughness = k.roughness;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CSlopeSegmentTable* slopes = Find<CSlopeSegmentTable>(w);
      CChannelSectionTable* list = Find<CChannelSectionTable>(w);
      ASSERT_TRUE(slopes && list);
      EXPECT_EQ(S(slopes->Text(1, 2)), std::to_string(k.roughness.size()));
      slopes->DealChangeData(1, 2, k.typed);
      EXPECT_EQ(d.m_pSection->m_arDepthStep, k.depth);
      EXPECT_EQ(d.m_pSection->m_arSlope, k.slope);
      EXPECT_EQ(d.m_pSection->m_arWidth, k.width);
      EXPECT_EQ(d.m_pSection->m_arRoughness, k.roughnessAfter);
      EXPECT_EQ(list->GetHangNum(), static_cast<int>(k.depth.size() + k.width.size()));
    });
  }
  // A count beyond 1 to 100 is refused and leaves the section as it was.
  SetUp();
  d.m_nSectionKind = 0;
  d.m_nTarget = 0;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    CSlopeSegmentTable* slopes = Find<CSlopeSegmentTable>(w);
    for (const char* typed : {"0", "101"}) slopes->DealChangeData(1, 2, typed);
    EXPECT_EQ(d.m_pSection->m_arRoughness.size(), 7u);
    // The count shown follows the section whenever the page is built again,
    // so that it never names more or fewer segments than the list shows.
    d.m_pSection->m_arRoughness.resize(5);
    d.m_pSection->m_arDepthStep.resize(3);
    d.m_pSection->m_arSlope.resize(3);
    d.m_pSection->m_arWidth.resize(2);
    slopes->DealChangeData(2, 2, "3");
    EXPECT_FLOAT_EQ(d.m_pSection->m_fDepth, 3.0f);
    EXPECT_EQ(S(slopes->Text(1, 2)), "5");
    EXPECT_EQ(Find<CChannelSectionTable>(w)->GetHangNum(), 5);
  });
  EXPECT_EQ(boxes.texts.size(), 2u) << "each refused count says why";
}

// The roughness grid names each face of the section by the picture's marks;
// the sediment channel and the economic section have one roughness only, and
// the two ends tell which is which.
TEST_F(CanalworkWindow, ChannelRoughnessRowsFollowTheSection) {
  COpenChannelData& d = G_ChannelItem();
  struct Case {
    const char* what;
    int water, flow, profile, target, kind;
    std::vector<std::string> labels;
    std::vector<bool> tips;
  };
  const Case cases[] = {
      {"the sediment channel", 1, 0, 0, 0, 0, {"渠道边坡的糙率n"}, {false}},
      {"the economic section", 0, 0, 0, 5, 0, {"渠道边坡的糙率n"}, {false}},
      {"a compound section's seven faces, n4 without its hint",
       0,
       0,
       0,
       1,
       0,
       {"渠道底部的糙率n", "渠道左下边坡的糙率n1", "渠道右下边坡的糙率n2", "渠道左上边坡的糙率n3", "渠道右上边坡的糙率n4",
        "渠道左戗道的糙率n5", "渠道右戗道的糙率n6"},
       {true, true, true, true, false, true, true}},
      {"a circle", 0, 0, 0, 1, 1, {"渠道内表面的糙率n"}, {false}},
      {"a parabola in a profile", 0, 1, 0, 5, 2, {"渠床的糙率n"}, {false}},
      {"arc toes",
       0,
       0,
       0,
       2,
       3,
       {"渠道底部的糙率n", "渠道左坡脚的糙率n1", "渠道右坡脚的糙率n2", "渠道左上边坡的糙率n3", "渠道右上边坡的糙率n4"},
       {true, true, true, true, true}},
      {"an arc bottom", 0, 0, 0, 2, 4, {"渠道弧形底的糙率n", "渠道左边坡的糙率n1", "渠道右边坡的糙率n2"}, {true, true, true}},
      {"a trapezoid", 0, 0, 0, 3, 5, {"渠道底部的糙率n", "渠道左边坡的糙率n1", "渠道右边坡的糙率n2"}, {true, true, true}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    d.m_nWaterKind = k.water;
    d.m_nFlowKind = k.flow;
    d.m_nProfileKind = k.profile;
    d.m_nTarget = k.target;
    d.m_nSectionKind = k.kind;
    Run(kChannelKind, [&](CCanalCalcDlg& w) {
      CChannelRoughnessTable* t = Find<CChannelRoughnessTable>(w);
      ASSERT_NE(t, nullptr);
      w.m_tab.UserSelect(1);
      EXPECT_TRUE(t->IsWindowVisible());
      EXPECT_EQ(t->Labels(), k.labels);
      for (size_t r = 0; r < k.tips.size() && r < k.labels.size(); ++r) {
        CETCell* c = t->GetCell(static_cast<int>(r) + 1, 2);
        EXPECT_EQ(S(c->GetTiShi()), k.tips[r] ? "对应位置参见下面位图。" : "") << k.labels[r];
        EXPECT_EQ(S(c->GetText()), "0.02500" ) << k.labels[r];
        EXPECT_TRUE(c->GetReacts().empty()) << "a roughness redraws nothing";
      }
    });
  }
  // The two ends: the start's header with its full stop, the end's without.
  const std::vector<std::string> faces = {"边坡糙率n", "边坡糙率n1", "边坡糙率n2"};
  SetUp();
  d.m_nFlowKind = 1;
  d.m_nProfileKind = 1;
  d.m_nStartKind = d.m_nEndKind = 4;
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    CStartRoughnessTable* start = Find<CStartRoughnessTable>(w);
    CEndRoughnessTable* end = Find<CEndRoughnessTable>(w);
    ASSERT_TRUE(start && end);
    std::vector<std::string> labels = start->Labels();
    EXPECT_EQ(labels, (std::vector<std::string>{"起始断面。", "边坡糙率n", "边坡糙率n1", "边坡糙率n2"}));
    EXPECT_EQ(S(start->Text(1, 2)), "左边");
    EXPECT_EQ(end->Labels(), (std::vector<std::string>{"末端断面", "边坡糙率n", "边坡糙率n1", "边坡糙率n2"}));
    EXPECT_EQ(S(end->Text(1, 2)), "右边");
    end->DealChangeData(3, 2, "0.03");
    EXPECT_FLOAT_EQ(d.m_fEndN1, 0.03f) << "the end's own roughness";
  });
}

// The commands of "辅助功能" are each window's menu bar, in their order; its
// "返回" keeps the title typed, its "计算" calculates as the button does.
TEST_F(CanalworkWindow, EveryWindowHasTheAuxiliaryMenuBar) {
  const std::vector<std::string> entries{"读入数据文件", "数据存盘到文件", "查看计算图形结果", "查看计算报表结果", "计算", "-",
                                         "将此例题加入模板库", "-", "返回"};
  for (int kind = 0; kind < kCanalworkKinds; ++kind) {
    SCOPED_TRACE(kind);
    bool ended = false;
    Run(kind, [&](CCanalCalcDlg& w) {
      QMenuBar* bar = w.GetMenuBar();
      ASSERT_NE(bar, nullptr);
      ASSERT_EQ(bar->actions().size(), 1);
      QAction* head = bar->actions()[0];
      EXPECT_EQ(head->text().toStdString(), "辅助功能");
      ASSERT_NE(head->menu(), nullptr);
      std::vector<std::string> texts;
      for (QAction* a : head->menu()->actions()) texts.push_back(a->isSeparator() ? "-" : a->text().toStdString());
      EXPECT_EQ(texts, entries);
      EXPECT_EQ(w.GetDlgItem(CCanalCalcDlg::IDC_VIEW_REPORT), nullptr) << "no button row stands for the menu";
      // The file dialog of the import opens from the bar (and is cancelled).
      suite_test::ChooseMenuEntry(w, CCanalCalcDlg::IDC_READ_FILE);
      EXPECT_FALSE(w.IsEnded());
      w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->SetWindowText("菜单返回");
      suite_test::ChooseMenuEntry(w, CCanalCalcDlg::ID_MENU_RETURN);
      ended = w.IsEnded();
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(S(CanalworkSettings().types[kind].ops->Data()->m_strName), "菜单返回");
  }
  Run(kChannelKind, [&](CCanalCalcDlg& w) { suite_test::ChooseMenuEntry(w, CCanalCalcDlg::ID_MENU_CALC); });
  EXPECT_FALSE(open);
  EXPECT_NE(RtfText(ReadFile(work.File("&WQH_0001_JG.RTF"))).find("916.37"), std::string::npos);
}

// A window whose calculation gives the answer it is scripted to.
class CScriptedCalcDlg : public CCanalCalcDlg {
 public:
  CScriptedCalcDlg(CJsBaseData& d, int result) : CCanalCalcDlg(kChannelKind, d), m_nResult(result) {}
  int m_nRuns = 0;

 protected:
  void CreatePages() override {}
  std::unique_ptr<DXF> DrawSketch() override { return nullptr; }
  int Calculate() override {
    ++m_nRuns;
    const QCursor* cursor = QApplication::overrideCursor();
    m_bWaitCursor = cursor && cursor->shape() == Qt::WaitCursor;
    return m_nResult;
  }

 public:
  bool m_bWaitCursor = false;

 protected:
  int m_nResult;
};

// Only a calculation that found its result closes the window: one that ran
// and stopped without it (0, as a trial that did not settle answers) leaves
// the input open as a refused one does.
TEST_F(CanalworkWindow, OnlyACalculationWithItsResultClosesTheWindow) {
  for (int result : {0, -1, 1}) {
    SCOPED_TRACE(result);
    CScriptedCalcDlg dlg(G_ChannelItem(), result);
    bool ended = false;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      suite_test::ShowForInput(d.m_hWnd);
      d.ClickButton(CCanalCalcDlg::IDC_CALC);
      ended = d.IsEnded();
      if (!ended) d.ClickButton(IDCANCEL);
      return d.GetModalResult();
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_nRuns, 1);
    EXPECT_EQ(ended, result == 1);
    // The hourglass stands while the calculation runs, and only then.
    EXPECT_TRUE(dlg.m_bWaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// A task that ran without its result counts as refused: it is said, and the
// book of the last good run stays the item's book.
TEST_F(CanalworkWindow, ATaskWithoutItsResultIsRefusedAndTheLastGoodBookStays) {
  COpenChannelData& d = G_ChannelItem();
  for (int result : {1, 0}) {
    SCOPED_TRACE(result);
    const size_t told = boxes.texts.size();
    const int r = RunItemCalculation(d, [&] {
      FILE* fp = std::fopen((std::string(G_strWorkPath.GetString()) + d.GetRtfFileName(0).GetString()).c_str(), "w");
      if (!fp) return -1;
      std::fputs(result ? "found\n" : "the trial did not settle\n", fp);
      std::fclose(fp);
      return result;
    });
    EXPECT_EQ(r, result ? 1 : -1);
    EXPECT_NE(ReadFile(work.File("&WQH_0001_JG.RTF")).find("found"), std::string::npos);
    EXPECT_EQ(boxes.texts.size() > told, result == 0) << "a refusal is said, a result is not";
  }
}

// The data file goes out and comes back; a file of another kind changes
// nothing; after a read the results keep the item's names.
TEST_F(CanalworkWindow, ExportAndImportKeepTheItemsResultNames) {
  const std::string exported = work.File("渠道.WQB");
  const std::string siphon = work.File("倒虹吸.WQA");
  CItemTypeOps& siphonOps = *CanalworkSettings().types[kSiphonKind].ops;
  ASSERT_EQ(siphonOps.SaveFile(siphon.c_str()), 1);
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->SetWindowText("导出的渠道");
    Find<CChannelControlTable>(w)->DealChangeData(3, 2, "计算底坡");
    ASSERT_EQ(w.SaveDataFile(exported.c_str()), 1);
    EXPECT_EQ(S(G_ChannelItem().GetRtfFileName(0)), "&WQH_0001_JG.RTF");
    EXPECT_EQ(w.ReadDataFile(siphon.c_str()), 0);
    EXPECT_EQ(G_ChannelItem().m_nTarget, 1) << "a siphon file is not read into the channel";
    Find<CChannelControlTable>(w)->DealChangeData(3, 2, "计算流量");
    w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->SetWindowText("改过的");
    ASSERT_EQ(w.ReadDataFile(exported.c_str()), 1);
    EXPECT_EQ(G_ChannelItem().m_nTarget, 1);
    EXPECT_EQ(S(w.m_strTitle), "导出的渠道");
    EXPECT_EQ(S(G_ChannelItem().GetRtfFileName(0)), "&WQH_0001_JG.RTF");
    EXPECT_EQ(S(G_ChannelItem().GetDxfFileName(0)), "&WQH_0001_JG.DXF");
    // The control grid shows the target read.
    EXPECT_EQ(S(Find<CChannelControlTable>(w)->Text(3, 2)), "计算底坡");
  });
  EXPECT_NE(ReadFile(exported).find("AQUAVERN_RUANJIAN_CanalworkQD_V10"), std::string::npos);
}

// A siphon export gives the item its name back and leaves its result list as
// the item file gave it (a list of one result here), confirmed or cancelled.
TEST_F(CanalworkWindow, SiphonExportKeepsTheItemsNameAndResultList) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.ClearResults();
  d.AddResult("计算结果", "&WQH_0001_JG.DXF", "&WQH_0001_JG.RTF");
  const std::string exported = work.File("导出.WQA");
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    suite_test::ChooseMenuEntry(w, CCanalCalcDlg::IDC_SAVE_FILE);  // the file dialog cancelled
    EXPECT_EQ(S(d.m_strBaseName), "&WQH_0001");
    ASSERT_EQ(w.SaveDataFile(exported.c_str()), 1);
    EXPECT_EQ(S(d.m_strBaseName), "&WQH_0001");
    EXPECT_EQ(d.GetResultNum(), 1);
    EXPECT_EQ(S(d.GetDxfFileName(0)), "&WQH_0001_JG.DXF");
  });
  EXPECT_NE(ReadFile(exported).find("AQUAVERN_RUANJIAN_DaoHongXi_V20"), std::string::npos);
}

// Each kind's window is its own dialog, under its caption, with its pages.
TEST_F(CanalworkWindow, EachKindOpensItsOwnDialog) {
  struct Case {
    int kind;
    UINT id;
    const char* caption;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {{kSiphonKind, 201, "倒虹吸水力计算", {"基本参数", "结构段信息"}},
                        {kChannelKind, 3018, "渠道的水力计算", {"控制参数", "几何参数", "其它系数", "冲淤流速"}},
                        {kSluiceKind, 3020, "水闸水力计算", {"基本信息"}},
                        {kTunnelKind, 3024, "隧洞水力计算", {"基本信息"}},
                        {kDissipatorKind, 3035, "消能水力计算", {"基本信息"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Run(c.kind, [&](CCanalCalcDlg& w) {
      EXPECT_EQ(w.GetTemplateId(), c.id);
      CString caption;
      w.GetWindowText(caption);
      EXPECT_EQ(S(caption), c.caption);
      std::vector<std::string> tabs;
      for (int i = 0; i < w.m_tab.GetItemCount(); ++i) tabs.push_back(S(w.m_tab.GetItemText(i)));
      EXPECT_EQ(tabs, c.tabs);
    });
  }
}

// Only "返回" of the menu (and a calculation, an export or adding a template)
// makes a typed title the item's: Enter, Esc and the "返回" button leave it as
// it was, Enter and the button ending with OK, Esc with Cancel.
TEST_F(CanalworkWindow, OnlyTheMenuReturnTakesTheTypedTitle) {
  struct Case {
    const char* way;
    std::function<void(CCanalCalcDlg&)> leave;
    int result;
    const char* title;
  };
  const Case cases[] = {
      // The window has no OK button: the key answers as the dialog's OK.
      {"Enter", [](CCanalCalcDlg& w) { w.ClickButton(IDOK); }, IDOK, "例题"},
      {"Esc", [](CCanalCalcDlg& w) { QTest::keyClick(w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->m_hWnd, Qt::Key_Escape); },
       IDCANCEL, "例题"},
      {"返回 button", [](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_RETURN_SHOW); }, IDOK, "例题"},
      {"返回 of the menu", [](CCanalCalcDlg& w) { suite_test::ChooseMenuEntry(w, CCanalCalcDlg::ID_MENU_RETURN); }, IDOK,
       "新的标题"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    G_ChannelItem().m_strName = "例题";
    bool ended = false;
    const int r = Run(kChannelKind, [&](CCanalCalcDlg& w) {
      w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->SetWindowText("新的标题");
      c.leave(w);
      ended = w.IsEnded();
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(r, c.result);
    EXPECT_EQ(S(G_ChannelItem().m_strName), c.title);
  }
}

// A calculation fits the sketch to its drawing again where the kind's window
// does so (the tunnel, the siphon, the sluice, the dissipator), also when it
// refuses; the channel's keeps the view the engineer zoomed to.
// The sketch is drawn on the pen only where bars of a layout are drawn (the
// siphon); the other kinds draw on the plain canvas with the "HZ" text style.
TEST_F(CanalworkWindow, EachKindDrawsItsSketchOnItsOwnCanvas) {
  struct Case {
    int kind;
    bool pen;
  };
  const Case cases[] = {{kSiphonKind, true}, {kChannelKind, false}, {kSluiceKind, false}, {kTunnelKind, false},
                        {kDissipatorKind, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Run(c.kind, [&](CCanalCalcDlg& w) {
      const auto* canvas = dynamic_cast<const CBase_SGT*>(w.Sketch());
      ASSERT_NE(canvas, nullptr);
      EXPECT_EQ(dynamic_cast<const CPenSGT*>(w.Sketch()) != nullptr, c.pen);
      EXPECT_EQ(canvas->m_strCurStyle, CString("HZ"));
    });
  }
}

// A sketch the item cannot finish is shown as far as it was drawn: a tunnel
// whose first segment is a transition has nothing to join it to, yet its
// upstream level and the inlet face are drawn and stay in the window.
TEST_F(CanalworkWindow, AnUnfinishedSketchShowsWhatWasDrawn) {
  ASSERT_FALSE(G_TunnelItem().m_Segments.empty());
  G_TunnelItem().m_nFlowRegime = 0;
  G_TunnelItem().m_Segments.front().m_nKind = 3;
  int entities = -1;
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    ASSERT_NE(w.Sketch(), nullptr) << "the window keeps the drawing it was given";
    entities = 0;
    for (const DxfEntity* e = w.Sketch()->m_pHead; e; e = e->m_pNext) ++entities;
  });
  EXPECT_GT(entities, 0);
}

TEST_F(CanalworkWindow, ARefusedCalculationRefitsTheSketchOnlyWhereTheKindDoes) {
  struct Case {
    int kind;
    std::function<void()> refuse;
    bool refits;
  };
  const Case cases[] = {{kChannelKind, [] { G_ChannelItem().m_nTarget = 1, G_ChannelItem().m_fQ = 0; }, false},
                        {kTunnelKind, [] { G_TunnelItem().m_fUpLevel = G_TunnelItem().m_fInletFloor - 1; }, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.refuse();
    float fitted = 0, zoomed = 0, after = 0;
    Run(c.kind, [&](CCanalCalcDlg& w) {
      fitted = w.m_sketchWnd.m_Coor.m_fScale;
      w.m_sketchWnd.ZoomIn();
      zoomed = w.m_sketchWnd.m_Coor.m_fScale;
      w.ClickButton(CCanalCalcDlg::IDC_CALC);
      EXPECT_FALSE(w.IsEnded());
      after = w.m_sketchWnd.m_Coor.m_fScale;
    });
    ASSERT_NE(fitted, zoomed);
    EXPECT_FLOAT_EQ(after, c.refits ? fitted : zoomed);
  }
}

// Choosing a tab gives its page the keys: the first grid in sight on it.
TEST_F(CanalworkWindow, ATabChosenTakesTheFocus) {
  Run(kChannelKind, [&](CCanalCalcDlg& w) {
    for (int page : {2, 3, 1, 0}) {
      SCOPED_TRACE(page);
      w.m_tab.UserSelect(page);
      suite_test::Pump();
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      CCanalTable* owner = nullptr;
      for (CCanalTable* g : w.Grids())
        if (g->m_hWnd && (g->m_hWnd == focus || g->m_hWnd->isAncestorOf(focus))) owner = g;
      ASSERT_NE(owner, nullptr) << "the focus is on no grid";
      EXPECT_TRUE(owner->IsWindowVisible());
      if (page == 0) {
        EXPECT_NE(dynamic_cast<CChannelControlTable*>(owner), nullptr);
      }
      if (page == 2) {
        EXPECT_NE(dynamic_cast<CChannelCoefficientTable*>(owner), nullptr);
      }
      if (page == 3) {
        EXPECT_NE(dynamic_cast<CVelocityCheckTable*>(owner), nullptr);
      }
    }
  });
}

// ---- tunnel ----------------------------------------------------------------------------

// Each kind runs its own window: its own dialog and caption.
TEST_F(CanalworkWindow, EachKindRunsItsOwnWindow) {
  const struct {
    int kind;
    UINT dialog;
    const char* caption;
  } cases[] = {{0, 201, "倒虹吸水力计算"}, {1, 3018, "渠道的水力计算"}, {2, 3020, "水闸水力计算"},
               {3, 3024, "隧洞水力计算"},  {4, 3035, "消能水力计算"}};
  for (const auto& c : cases) {
    UINT dialog = 0;
    std::string caption;
    Run(c.kind, [&](CCanalCalcDlg& w) {
      dialog = w.GetTemplateId();
      caption = w.m_hWnd->windowTitle().toStdString();
    });
    EXPECT_EQ(dialog, c.dialog) << c.kind;
    EXPECT_EQ(caption, c.caption) << c.kind;
  }
}


// A tunnel window opened and left without an edit keeps the item's bytes, also
// where its grids would settle a value (a circle's width, a cavitation number
// without its check, a gate under submerged outflow); one edit stores the item
// as the grids settled it.
TEST_F(CanalworkWindow, TunnelWindowLeftWithoutAnEditKeepsTheItem) {
  auto bytes = [&](const char* name) {
    std::string path = work.File(name);
    EXPECT_EQ(G_TunnelItem().SaveData(path.data()), 1);
    return ReadFile(path);
  };
  CHydroTunnelData& d = G_TunnelItem();
  d.m_nFlowRegime = 0;
  d.m_nOutflowState = 1, d.m_nConsiderGate = 1;
  d.m_nCheckCavitation = 0;
  d.m_Segments[1].m_nKind = 1, d.m_Segments[1].m_nSectionType = 0;
  d.m_Segments[1].m_fWidth = 2.5f;
  d.m_Segments[1].m_fCavitationNumber = 0.3f;
  const std::string opened = bytes("opened.WQD");
  Run(kTunnelKind, [&](CCanalCalcDlg& w) { w.m_tab.UserSelect(0); });
  EXPECT_EQ(bytes("left.WQD"), opened);
  Run(kTunnelKind, [&](CCanalCalcDlg& w) { Find<CTunnelSegmentTable>(w)->DealChangeData(2, 8, "0.002"); });
  EXPECT_FLOAT_EQ(d.m_Segments[1].m_fSlope, 0.002f);
  EXPECT_FLOAT_EQ(d.m_Segments[1].m_fWidth, 0.0f);
  EXPECT_FLOAT_EQ(d.m_Segments[1].m_fCavitationNumber, 0.0f);
  EXPECT_EQ(d.m_nConsiderGate, 0);
}

// The three one-page windows opened and left without an edit give the item back
// as its file holds it, also where opening settles a value for the grids (an
// outflow state that has no row, a slab switch under checking, a tunnel gate
// under submerged outflow); a tab chosen again, Enter and Esc in a grid are no edit.
TEST_F(CanalworkWindow, OnePageWindowsLeftWithoutAnEditKeepTheItemsBytes) {
  struct Case {
    const char* what;
    int kind;
    const char* file;
    std::function<void()> fixture;
  };
  const Case cases[] = {
      {"sluice: flat gate, free outflow stored", kSluiceKind, "item.WQC",
       [] {
         CShuiZhaVOVData& d = G_SluiceItem();
         d.m_nWeirType = 0, d.m_nGateType = 0, d.m_nOutflowState = 0;
       }},
      {"sluice: WES weir, orifice flow, coefficients entered", kSluiceKind, "item.WQC",
       [] {
         CShuiZhaVOVData& d = G_SluiceItem();
         d.m_nWeirType = 2, d.m_nGateType = 1, d.m_nOutflowState = 0;
         d.m_nSubmergenceMode = d.m_nContractionMode = 0;
       }},
      {"dissipator: checking with the slab switch on", kDissipatorKind, "item.WQE",
       [] {
         CEnergyDissipatorData& d = G_DissipatorItem();
         d.m_nTarget = 1, d.m_nCalcSlab = 1;
         d.m_nJumpFormula = 1, d.m_fJumpCoef = 6.2f;
       }},
      {"tunnel: gate under submerged outflow", kTunnelKind, "item.WQD",
       [] {
         CHydroTunnelData& d = G_TunnelItem();
         d.m_nFlowRegime = 0, d.m_nOutflowState = 1, d.m_nConsiderGate = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.fixture();
    CJsBaseData& item = *CanalworkSettings().types[c.kind].ops->Data();
    auto bytes = [&](const std::string& name) {
      std::string path = work.File(name);
      EXPECT_EQ(item.SaveData(path.data()), 1);
      return ReadFile(path);
    };
    const std::string opened = bytes(std::string("opened-") + c.file);
    Run(c.kind, [&](CCanalCalcDlg& w) {
      w.m_tab.UserSelect(0);
      for (CCanalTable* g : w.Grids())
        if (g->IsWindowVisible()) {
          QTest::keyClick(g->m_hWnd, Qt::Key_Return);
          QTest::keyClick(g->m_hWnd, Qt::Key_Escape);
          break;
        }
    });
    EXPECT_EQ(bytes(std::string("left-") + c.file), opened);
  }
}

// A kind's page dialog lies below its tab, as the grids of the channel's pages
// do, and above the title: the tab's name stays in sight and takes the click.
TEST_F(CanalworkWindow, PageDialogsLieBelowTheirTab) {
  for (int kind : {kSluiceKind, kTunnelKind, kDissipatorKind}) {
    SCOPED_TRACE(kind);
    Run(kind, [&](CCanalCalcDlg& w) {
      CCanalPage* page = w.PageWindow(0);
      ASSERT_NE(page, nullptr);
      const QRect at(page->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), page->m_hWnd->size());
      const QRect tabs = w.m_tab.m_hWnd->geometry();
      const QRect title = w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->m_hWnd->geometry();
      EXPECT_GT(at.top(), tabs.bottom());
      EXPECT_LT(at.bottom(), title.top());
      EXPECT_EQ(at.size(), QSize(w.PageWindowRect().Width(), w.PageWindowRect().Height()));
      CRect tab;
      ASSERT_TRUE(w.m_tab.GetItemRect(0, &tab));
      const QPoint label = w.m_tab.m_hWnd->mapTo(w.m_hWnd, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
      EXPECT_EQ(w.m_hWnd->childAt(label), w.m_tab.m_hWnd);
    });
  }
}

// A refresh rebuilds only the grids of the flow kind in force: a free-surface
// item read from a file keeps its pressure-flow settings and its segment list
// as the file gave them, for the day it goes back to pressure flow.
TEST_F(CanalworkWindow, TunnelImportUnderFreeFlowKeepsThePressureSettings) {
  const std::string file = work.File("无压.WQD");
  {
    CHydroTunnelData d = G_TunnelItem();
    d.m_nFlowRegime = 1;
    d.m_nOutflowState = 1, d.m_nConsiderGate = 1;  // the pressure grid would drop this gate
    d.m_nCheckCavitation = 0;
    ASSERT_GE(d.m_Segments.size(), 2u);
    d.m_Segments[1].m_nKind = 1, d.m_Segments[1].m_nSectionType = 0;
    d.m_Segments[1].m_fWidth = 2.5f;       // a circle's width, a cell the segment table switches off
    d.m_Segments[1].m_fCavitationNumber = 0.3f;  // without the cavitation check
    std::string path = file;
    ASSERT_EQ(d.SaveData(path.data()), 1);
  }
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    ASSERT_EQ(w.ReadDataFile(file.c_str()), 1);
    const CHydroTunnelData& d = G_TunnelItem();
    EXPECT_EQ(d.m_nFlowRegime, 1);
    EXPECT_TRUE(Find<CTunnelFreeFlowTable>(w)->IsWindowVisible());
    EXPECT_EQ(d.m_nConsiderGate, 1);
    EXPECT_FLOAT_EQ(d.m_Segments[1].m_fWidth, 2.5f);
    EXPECT_FLOAT_EQ(d.m_Segments[1].m_fCavitationNumber, 0.3f);
  });
}

// Every grid of the tunnel window, under each flow kind, and of each settings
// dialog takes a click and a typed value through the window.
TEST_F(CanalworkWindow, TunnelGridsTakeClicksAndTyping) {
  std::vector<std::string> faults;
  int dialogs = 0;
  std::vector<CTunnelSegment> before;
  Run(
      kTunnelKind,
      [&](CCanalCalcDlg& w) {
        before = G_TunnelItem().m_Segments;
        for (const char* kind : {"有压流", "无压流", "半有压流"}) {
          Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, kind);
          for (CCanalTable* g : w.Grids()) {
            if (!g->IsWindowVisible()) continue;
            const std::string fault = suite_test::ClickAndType(*g);
            if (!fault.empty()) faults.push_back(std::string(kind) + " grid " + std::to_string(g->GetDlgCtrlID()) + ": " + fault);
          }
          const int state = G_TunnelItem().m_nFlowRegime;
          for (int code : {10, 30, 40, 50, 60, 100, 600}) {
            if (code == 100 && state == 0) continue;
            if (code == 600 && state != 2) continue;
            if (code <= 60 && state != 0) continue;
            TunnelPage(w)->SendMessage(canal_tables::kCellButton, 0, code);
          }
        }
      },
      [&](CDialog& dlg) {
        suite_test::ShowForInput(dlg.m_hWnd);
        ++dialogs;
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CTunnelTable*>(CWnd::FromHandle(q)))
            if (const std::string fault = suite_test::ClickAndType(*g); !fault.empty())
              faults.push_back("dialog grid " + std::to_string(g->GetDlgCtrlID()) + ": " + fault);
        return static_cast<int>(IDOK);
      });
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
  EXPECT_EQ(dialogs, 8) << "five under pressure flow, one free-surface, two semi-pressure";
  const std::vector<CTunnelSegment>& after = G_TunnelItem().m_Segments;
  ASSERT_EQ(after.size(), before.size());
  bool typed = false;
  for (size_t i = 0; i < after.size(); ++i)
    typed = typed || std::memcmp(&after[i], &before[i], sizeof(CTunnelSegment)) != 0;
  EXPECT_TRUE(typed) << "a value typed into the segment list reached the item";
}

// The grids of each flow kind sit inside the page's frame, and a click on a
// cell reaches the grid, not the frame.
TEST_F(CanalworkWindow, TunnelLowerGridsSitInTheirFrame) {
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    CWnd* frame = TunnelPage(w)->GetDlgItem(2035);
    ASSERT_NE(frame, nullptr);
    for (const char* kind : {"有压流", "无压流", "半有压流"}) {
      SCOPED_TRACE(kind);
      Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, kind);
      ASSERT_TRUE(frame->IsWindowVisible());
      const QRect at(frame->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), frame->m_hWnd->size());
      int lower = 0;
      for (CCanalTable* g : w.Grids()) {
        if (!g->IsWindowVisible() || dynamic_cast<CTunnelFlowStateTable*>(g)) continue;
        ++lower;
        const QRect grid(g->m_hWnd->mapTo(w.m_hWnd, QPoint(0, 0)), g->m_hWnd->size());
        EXPECT_TRUE(at.contains(grid)) << "grid " << g->GetDlgCtrlID();
        QWidget* hit = w.m_hWnd->childAt(grid.center());
        EXPECT_TRUE(hit == g->m_hWnd || g->m_hWnd->isAncestorOf(hit)) << "grid " << g->GetDlgCtrlID();
      }
      EXPECT_EQ(lower, 2);
    }
  });
}

TEST_F(CanalworkWindow, TunnelFlowKindsShowTheirGrids) {
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    struct Case {
      const char* kind;
      bool pressure, segments, free, semi, geometry;
    };
    const std::vector<UINT> ids = {2010, 2003, 2011, 2005, 2005, 2012};
    std::vector<UINT> grids;
    for (CCanalTable* g : w.Grids()) grids.push_back(g->GetDlgCtrlID());
    EXPECT_EQ(grids, ids) << "flow state, pressure, segments, free surface, semi-pressure, geometry";
    const Case cases[] = {{"无压流", false, false, true, false, true},
                          {"半有压流", false, false, false, true, true},
                          {"有压流", true, true, false, false, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.kind);
      const int sketches = w.SketchRedraws();
      Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, c.kind);
      EXPECT_GT(w.SketchRedraws(), sketches);
      EXPECT_EQ(Find<CTunnelPressureTable>(w)->IsWindowVisible() != FALSE, c.pressure);
      EXPECT_EQ(Find<CTunnelSegmentTable>(w)->IsWindowVisible() != FALSE, c.segments);
      EXPECT_EQ(Find<CTunnelFreeFlowTable>(w)->IsWindowVisible() != FALSE, c.free);
      EXPECT_EQ(Find<CTunnelSemiPressureTable>(w)->IsWindowVisible() != FALSE, c.semi);
      EXPECT_EQ(Find<CTunnelGeometryTable>(w)->IsWindowVisible() != FALSE, c.geometry);
    }
  });
}

// The tunnel's grids live on its page, which refreshes them by the flow kind
// and passes their notices on to the window; a flow kind outside the list
// changes no grid's place.
TEST_F(CanalworkWindow, TunnelPageHoldsItsGridsAndPassesTheirNoticesOn) {
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    CTunnelInfoPage* page = TunnelPage(w);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateId(), 3025u);
    EXPECT_EQ(page->GetParent(), &w);
    for (CCanalTable* g : w.Grids()) EXPECT_EQ(g->GetParent(), page) << "grid " << g->GetDlgCtrlID();
    auto shown = [&] {
      std::vector<bool> out;
      for (CCanalTable* g : w.Grids()) out.push_back(g->IsWindowVisible() != FALSE);
      return out;
    };
    const int sketches = w.SketchRedraws();
    page->SendMessage(canal_tables::kSketch, 0, 0);
    EXPECT_EQ(w.SketchRedraws(), sketches + 1) << "a changed value redraws the sketch through the window";
    CHydroTunnelData& d = G_TunnelItem();
    d.m_nFlowRegime = 2;
    page->SendMessage(canal_tables::kRebuild, 0, 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, true, true}));
    EXPECT_EQ(Find<CTunnelFlowStateTable>(w)->Text(1, 2), CString("半有压流")) << "the flow-state grid rebuilt";
    d.m_nFlowRegime = 5;
    page->ShowTablesForFlowKind();
    page->UpdateTable();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, true, true}));
    d.m_nFlowRegime = 0;
    page->ShowTablesForFlowKind();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, false, false, false}));
  });
}

// Enter and Esc typed in the tunnel page's grids, under each flow kind, end
// neither the page nor the window: the engineer is mid-way through the input.
TEST_F(CanalworkWindow, TunnelPageKeepsTheWindowOpenOnEnterAndEsc) {
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    CTunnelInfoPage* page = TunnelPage(w);
    ASSERT_NE(page, nullptr);
    for (const char* kind : {"有压流", "无压流", "半有压流"}) {
      Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, kind);
      for (CCanalTable* g : w.Grids()) {
        if (!g->IsWindowVisible()) continue;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
          QTest::keyClick(g->m_hWnd, key);
          EXPECT_FALSE(w.IsEnded()) << kind << " grid " << g->GetDlgCtrlID() << " key " << key;
          EXPECT_TRUE(page->IsWindowVisible()) << kind << " grid " << g->GetDlgCtrlID() << " key " << key;
        }
      }
    }
  });
  EXPECT_TRUE(open) << "the window was still open when the test left it";
}

// The dissipator's page is a page like the tunnel's: a key no grid takes
// ends neither the page nor the window (Esc in the jump grid ended the window).
TEST_F(CanalworkWindow, DissipatorPageKeepsTheWindowOpenOnEnterAndEsc) {
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    CCanalPage* page = w.PageWindow(0);
    ASSERT_NE(page, nullptr);
    for (CCanalTable* g : w.Grids()) {
      if (!g->IsWindowVisible()) continue;
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        QTest::keyClick(g->m_hWnd, key);
        EXPECT_FALSE(w.IsEnded()) << "grid " << g->GetDlgCtrlID() << " key " << key;
        EXPECT_TRUE(page->IsWindowVisible()) << "grid " << g->GetDlgCtrlID() << " key " << key;
      }
    }
  });
  EXPECT_TRUE(open) << "the window was still open when the test left it";
}

// The sluice coefficient grid advises on the velocity coefficient and the
// radial gate over a sill, and on the correction factor typed in.
TEST_F(CanalworkWindow, SluiceCoefficientGridHintsItsInputs) {
  CShuiZhaVOVData d;
  CSluiceCoefTable coef;
  coef.m_pData = &d;
  auto hintOf = [&](const std::string& caption) -> std::string {
    coef.ReSetCellData();
    for (int r = 1; r <= coef.GetHangNum(); ++r)
      if (const CETCell* c = coef.GetCell(r, 1); c && S(c->GetText()) == caption)
        return coef.GetCell(r, 2) ? S(coef.GetCell(r, 2)->GetTiShi()) : "";
    return "(no row " + caption + ")";
  };
  const char* const radius = "因为只有c/R=0.1、0.5、0.9的情况可以查流量系数，\n所以，程序中只处理c/R=0.1、0.5、0.9的情况";
  d.m_nWeirType = 1, d.m_nFlowKind = 1, d.m_nGateType = 0, d.m_nQCoefMode = 1;
  EXPECT_EQ(hintOf("┕孔流流速系数"),
            "认为收缩断面发生在坎顶上距闸门(2~2.5)he的地方。\n闸门完全打开时的宽顶堰流，一般取为：0.85~0.95。\n"
            "闸门完全打开时的无坎跌水，一般取为：0.97~1.0。\n");
  d.m_nGateType = 1;
  EXPECT_EQ(hintOf("┝弧形闸门的半径R(m)"), radius);
  EXPECT_EQ(hintOf("┕弧形闸门门轴的高度c(m)"), std::string("距离堰顶。\n") + radius);
  d.m_nOutflowState = 0, d.m_nCorrectionMode = 0;
  EXPECT_EQ(hintOf("┕修正因数值"), "适用于有底坎宽顶堰上弧形闸门孔流自由出流时的计算。");
}

// A radial gate over a sill under free orifice outflow asks for the sill's
// correction where other gates ask for the submergence; a weir without a sill
// under weir flow shows its fixed discharge coefficient, which takes no typing.
TEST_F(CanalworkWindow, SluiceCoefficientGridAsksForTheCorrectionOrShowsTheFixedCoefficient) {
  struct Case {
    const char* what;
    int crest, gate, outflow, correction;
    float e;  // 1 m: orifice flow under 3 m of water; 2.5 m: weir flow
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"sill, radial, free, calculated", 1, 1, 0, 1, 1.0f,
       {"流量系数", "┝弧形闸门的半径R(m)", "┕弧形闸门门轴的高度c(m)", "考虑坎高影响的修正因数", "┕弧形闸门落点距坎首的距离L(m)"}},
      {"sill, radial, free, entered", 1, 1, 0, 0, 1.0f,
       {"流量系数", "┝弧形闸门的半径R(m)", "┕弧形闸门门轴的高度c(m)", "考虑坎高影响的修正因数", "┕修正因数值"}},
      {"sill, radial, submerged", 1, 1, 1, 1, 1.0f,
       {"流量系数", "┝弧形闸门的半径R(m)", "┕弧形闸门门轴的高度c(m)", "淹没系数"}},
      {"no sill, radial, free", 0, 1, 0, 1, 1.0f, {"流量系数", "┕弧门下唇切线与水平方向的夹角α(度)"}},
      {"sill, radial, weir flow", 1, 1, 0, 1, 2.5f,
       {"流量系数", "┕进口边缘型式", "收缩系数", "┝反映墩子形状影响的系数", "┕堰上游距堰3H至4H处的宽度(m)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CShuiZhaVOVData d;
    d.m_nWeirType = c.crest, d.m_nGateType = c.gate, d.m_fE = c.e, d.m_nCorrectionMode = c.correction;
    d.IniData();
    d.m_nOutflowState = c.outflow;
    CSluiceCoefTable coef;
    coef.m_pData = &d;
    coef.ReSetCellData();
    EXPECT_EQ(coef.Labels(), c.labels);
  }

  CShuiZhaVOVData d;
  d.m_nWeirType = 0, d.m_fE = 2.5f, d.m_fQCoef = 1.0f;
  d.IniData();
  ASSERT_EQ(d.m_nFlowKind, 0) << "weir flow";
  CSluiceCoefTable coef;
  coef.m_pData = &d;
  coef.ReSetCellData();
  ASSERT_EQ(S(coef.Text(2, 1)), "┕流量系数值");
  EXPECT_EQ(S(coef.Text(2, 2)), "0.385");
  coef.DealChangeData(2, 2, "0.5");
  EXPECT_EQ(S(coef.Text(2, 2)), "0.385");
  EXPECT_FLOAT_EQ(d.m_fQCoef, 1.0f);
}

// The weir type's rows come through its own row builder, so that a grid
// derived for another weir form changes only the builders it replaces.
TEST_F(CanalworkWindow, SluiceGridsBuildTheWeirTypesRowsThroughTheirBuilders) {
  struct MainGrid : CSluiceTable {
    std::vector<std::string> calls;
    int AddNoSillRows(int& row) override { return calls.push_back("noSill"), CSluiceTable::AddNoSillRows(row); }
    int AddSillRows(int& row) override { return calls.push_back("sill"), CSluiceTable::AddSillRows(row); }
    int AddWesRows(int& row) override { return calls.push_back("wes"), CSluiceTable::AddWesRows(row); }
  };
  struct CoefGrid : CSluiceCoefTable {
    std::vector<std::string> calls;
    int AddNoSillDischargeRows(int& r) override { return calls.push_back("noSillQ"), CSluiceCoefTable::AddNoSillDischargeRows(r); }
    int AddSillDischargeRows(int& r) override { return calls.push_back("sillQ"), CSluiceCoefTable::AddSillDischargeRows(r); }
    int AddWesDischargeRows(int& r) override { return calls.push_back("wesQ"), CSluiceCoefTable::AddWesDischargeRows(r); }
    int AddBreastWallRows(int& r) override { return calls.push_back("breastWall"), CSluiceCoefTable::AddBreastWallRows(r); }
    int AddNoSillSingleOpeningRows(int& r) override { return calls.push_back("noSill1"), CSluiceCoefTable::AddNoSillSingleOpeningRows(r); }
    int AddNoSillMultiOpeningRows(int& r) override { return calls.push_back("noSillN"), CSluiceCoefTable::AddNoSillMultiOpeningRows(r); }
    int AddSillOrificeRows(int& r) override { return calls.push_back("sillOrifice"), CSluiceCoefTable::AddSillOrificeRows(r); }
    int AddSillSingleOpeningRows(int& r) override { return calls.push_back("sill1"), CSluiceCoefTable::AddSillSingleOpeningRows(r); }
    int AddSillMultiOpeningRows(int& r) override { return calls.push_back("sillN"), CSluiceCoefTable::AddSillMultiOpeningRows(r); }
    int AddWesContractionRows(int& r) override { return calls.push_back("wesEps"), CSluiceCoefTable::AddWesContractionRows(r); }
  };
  struct Case {
    int crest, openings;
    float e;  // 1 m: orifice flow under 3 m of water; 2.5 m: weir flow
    std::vector<std::string> main, coef;
    const char* lastRow;
  };
  const Case cases[] = {
      {0, 1, 1.0f, {"noSill"}, {"noSillQ", "breastWall"}, "┕胸墙底圆弧半径R(m)"},
      {0, 1, 2.5f, {"noSill"}, {"noSillQ", "noSill1"}, "┕上游河道宽度bs(m)"},
      {0, 3, 2.5f, {"noSill"}, {"noSillQ", "noSillN"}, "┕中墩厚度dz(m)"},
      {1, 1, 1.0f, {"sill"}, {"sillQ", "sillOrifice"}, "收缩系数"},
      {1, 1, 2.5f, {"sill"}, {"sillQ", "sill1"}, "┕堰上游距堰3H至4H处的宽度(m)"},
      {1, 3, 2.5f, {"sill"}, {"sillQ", "sillN"}, "┕边墩距河岸的距离(m)"},
      {2, 3, 2.5f, {"wes"}, {"wesQ", "wesEps"}, "┕边墩的半径R(m)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "weir " << c.crest << ", " << c.openings << " openings, he " << c.e);
    CShuiZhaVOVData d;
    d.m_nWeirType = c.crest, d.m_nOpenings = c.openings, d.m_fE = c.e, d.m_nOutflowState = 0;
    d.IniData();
    MainGrid main;
    CoefGrid coef;
    main.m_pData = coef.m_pData = &d;
    // The coefficient grid first: the main grid sets a hidden outflow state to submerged.
    coef.ReSetCellData();
    main.ReSetCellData();
    EXPECT_EQ(main.calls, c.main);
    EXPECT_EQ(coef.calls, c.coef);
    const std::vector<std::string> labels = coef.Labels();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), c.lastRow);
  }
}

// The ski-jump bucket's scour-hole slope hint ends with the code's rule.
TEST_F(CanalworkWindow, SkiJumpBackSlopeHintGivesTheRule) {
  CEnergyDissipatorData d;
  d.m_nKind = 3;
  CDissipatorTable params;
  params.m_pData = &d;
  params.ReSetCellData();
  std::string hint = "(no row)";
  for (int r = 1; r <= params.GetHangNum(); ++r)
    if (const CETCell* c = params.GetCell(r, 1); c && S(c->GetText()) == "许可的冲刷坑最大后坡")
      hint = S(params.GetCell(r, 2)->GetTiShi());
  EXPECT_EQ(hint, "冲刷坑后坡定义为：T/L'。\n其中：T为冲刷坑深度；\n      L'为冲刷坑最低点距坝趾的距离。\n\n根据规范：L'应大于2.5倍坑深。");
}

// The segment list: a bend's length follows its angle and radius; the inlet
// and outlet stay; the row commands keep the list within its maximum.
// The tunnel grids give the code's advice where the engineer chooses a value; a
// hint is looked up by its row's caption so that rows which come and go keep theirs.
TEST_F(CanalworkWindow, TunnelGridsHintTheirInputs) {
  auto hintOf = [](CEasyTableWnd& t, const std::string& caption) -> std::string {
    t.ReSetCellData();
    for (int r = 1; r <= t.GetHangNum(); ++r)
      if (const CETCell* c = t.GetCell(r, 1); c && S(c->GetText()) == caption)
        return t.GetCell(r, 2) ? S(t.GetCell(r, 2)->GetTiShi()) : "";
    return "(no row " + caption + ")";
  };
  CHydroTunnelData d;
  auto bind = [&](CTunnelTable& t) -> CTunnelTable& {
    t.m_pData = &d;
    return t;
  };
  CTunnelFlowStateTable state;
  bind(state);
  const std::pair<int, std::string> states[] = {{0, ""}, {1, "计算简图是静态的，不随交互参数的改变而改变。"}};
  for (const auto& [kind, hint] : states) {
    d.m_nFlowRegime = kind;
    EXPECT_EQ(hintOf(state, "水工隧洞中水流流态"), hint) << kind;
  }
  d.m_nFlowRegime = 2;
  EXPECT_EQ(hintOf(state, "水工隧洞中水流流态").rfind("计算简图是静态的。只计算半有压短洞的情况。", 0), 0u);

  CTunnelPressureTable pressure;
  bind(pressure);
  d.m_nOutflowState = 0, d.m_nConsiderGate = 1;
  EXPECT_EQ(hintOf(pressure, "隧洞水流的出流状态"), "自由出流时，可计算出口有闸门或无闸门。");
  EXPECT_EQ(hintOf(pressure, "计算时是否考虑闸门"), "点击右侧按钮交互参数。");
  d.m_nConsiderGate = 0;
  EXPECT_EQ(hintOf(pressure, "计算时是否考虑闸门"), "") << "the button's hint only while it is there";
  EXPECT_EQ(hintOf(pressure, "修正系数").rfind("势能修正系数。", 0), 0u);

  CTunnelFreeFlowTable free;
  bind(free);
  d.m_nLengthClass = 0;
  EXPECT_EQ(hintOf(free, "无压隧洞类型"), "短洞计算自由出流。");
  d.m_nLengthClass = 1, d.m_nCheckMargin = 1;
  EXPECT_EQ(hintOf(free, "无压隧洞类型"), "长洞为洞口淹没，洞内未出现均匀流。\n若出现均匀流时，请按明渠水流计算。");
  EXPECT_EQ(hintOf(free, "流速分布系数"), "可取1.05-1.10。");
  EXPECT_EQ(hintOf(free, "无压流的流量系数"), "和进口轮廓形状、进口水深有关。");
  EXPECT_EQ(hintOf(free, "进口局部损失系数"), "用于计算水流进洞后收缩断面的水深。");
  EXPECT_EQ(hintOf(free, "隧洞最小空间余幅(m)").rfind("根据《水工隧洞设计规范》SD134-84：\n在低流速的无压隧洞中", 0), 0u);

  CTunnelSemiPressureTable semi;
  bind(semi);
  EXPECT_NE(hintOf(semi, "流量系数").find("圆锥形护坡      0.625"), std::string::npos);
  EXPECT_NE(hintOf(semi, "修正系数").find("走廊式翼墙      0.715"), std::string::npos);
  EXPECT_EQ(hintOf(semi, "流速分布系数"), "可取1.05-1.10。");

  CTunnelGeometryTable geometry;
  bind(geometry);
  d.m_nFlowRegime = 1, d.m_nFreeTarget = 0, d.m_nSectionType = 2;
  EXPECT_EQ(hintOf(geometry, "拱形断面宽度(m)").rfind("根据《水工隧洞设计规范》SD134-84：\n考虑到施工的需要", 0), 0u);
  EXPECT_EQ(hintOf(geometry, "拱形断面中心角(度)").rfind("《水工隧洞设计规范》SD134-84建议：", 0), 0u);
  d.m_nFreeTarget = 1;
  EXPECT_EQ(hintOf(geometry, "拱形断面高宽比"), "");
  EXPECT_EQ(hintOf(geometry, "拱形断面中心角(度)").rfind("《水工隧洞设计规范》SD134-84建议：", 0), 0u);

  CTunnelMarginTable margin;
  CTunnelLongShortTable longShort;
  CTunnelFlowCheckTable flowCheck;
  const struct {
    CTunnelTable* grid;
    int flowState;
    const char* caption;
    const char* start;
  } tools[] = {{&margin, 0, "隧洞最小压力余幅(m)", "根据《水工隧洞设计规范》SD134-84：\n有压隧洞全线洞顶处"},
               {&longShort, 1, "缓坡隧洞洞长与进口水深的关系系数", "根据《灌溉与排水工程设计规范》：对于缓坡隧洞，"},
               {&longShort, 1, "陡坡隧洞洞长与进口水深的关系系数", "根据《灌溉与排水工程设计规范》：对于陡坡隧洞，"},
               {&longShort, 2, "进口段长度与洞高的关系系数", "根据《水力计算手册》：\n对自由出流隧洞：长度=1.4倍的洞高。"},
               {&longShort, 2, "出口段长度与洞高的关系系数", "根据《水力计算手册》：\n对自由出流缓坡隧洞：长度=1.3倍的洞高。"},
               {&flowCheck, 2, "无压转换为半有压的界限值", "与进口两侧边墙的形式、尺寸"},
               {&flowCheck, 2, "陡坡洞半有压转换为有压的界限值", "由试验决定。在工程中常用1.5。"}};
  for (const auto& t : tools) {
    d.m_nFlowRegime = t.flowState, d.m_nCalcMildLimit = 0;
    CTunnelTable& grid = bind(*t.grid);
    EXPECT_EQ(hintOf(grid, t.caption).rfind(t.start, 0), 0u) << t.caption << ": " << hintOf(grid, t.caption);
  }
  d.m_nCalcMildLimit = 1;
  CTunnelTable& check = bind(flowCheck);
  EXPECT_EQ(hintOf(check, "局部阻力系数之和"), "范围自进口上游渐变流断面到隧洞出口断面");
  EXPECT_EQ(hintOf(check, "出口断面的佛汝德数平方").rfind("根据《水力计算手册》，其值为：", 0), 0u);
}

// Each page grid of the tunnel lays its label and value columns to its own
// texts, and the section grid keeps its six rows whatever the section asks.
TEST_F(CanalworkWindow, TunnelPageGridsLayTheirColumnsAndRows) {
  CHydroTunnelData d;
  CTunnelFlowStateTable state;
  CTunnelPressureTable pressure;
  CTunnelFreeFlowTable free;
  CTunnelSemiPressureTable semi;
  CTunnelGeometryTable geometry;
  const struct {
    const char* what;
    CTunnelTable* grid;
    int flowState;
    std::vector<int> widths;
    int rows;
  } cases[] = {{"flow state", &state, 0, {140, 140}, 1},
               {"pressure flow", &pressure, 0, {130, 70}, 11},
               {"free surface", &free, 1, {180, 180}, 9},
               {"semi-pressure", &semi, 2, {180, 180}, 11},
               {"section", &geometry, 1, {160, 160}, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.m_nFlowRegime = c.flowState;
    c.grid->m_pData = &d;
    c.grid->ReSetCellData();
    EXPECT_EQ(c.grid->m_LieWidth, c.widths);
    EXPECT_EQ(c.grid->GetHangNum(), c.rows);
  }
  // A circle designed for its discharge needs no size: three rows in use, three blank.
  d.m_nFlowRegime = 1, d.m_nFreeTarget = 1, d.m_nSectionType = 0;
  geometry.ReSetCellData();
  EXPECT_EQ(geometry.GetHangNum(), 6);
  EXPECT_EQ(geometry.Labels(), (std::vector<std::string>{"隧洞长度(m)", "隧洞坡度", "隧洞断面类型", "", "", ""}));
}

// The free-surface target decides the section's rows under semi-pressure flow
// as well: a section left at "designed" there shows the design's rows.
TEST_F(CanalworkWindow, TunnelSectionRowsFollowTheFreeSurfaceTargetUnderEveryFlowKind) {
  CHydroTunnelData d;
  CTunnelGeometryTable geometry;
  geometry.m_pData = &d;
  const std::vector<std::string> head = {"隧洞长度(m)", "隧洞坡度", "隧洞断面类型"};
  const struct {
    int target, shape;
    std::vector<std::string> rest;
  } cases[] = {{0, 0, {"圆形断面直径(m)", "", ""}},
               {0, 1, {"矩形断面高度(m)", "矩形断面宽度(m)", ""}},
               {0, 2, {"拱形断面高度(m)", "拱形断面宽度(m)", "拱形断面中心角(度)"}},
               {1, 0, {"", "", ""}},
               {1, 1, {"矩形断面高宽比", "", ""}},
               {1, 2, {"拱形断面高宽比", "拱形断面中心角(度)", ""}}};
  for (int flow : {1, 2})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "flow kind " << flow << ", target " << c.target << ", shape " << c.shape);
      d.m_nFlowRegime = flow, d.m_nFreeTarget = c.target, d.m_nSectionType = c.shape;
      geometry.ReSetCellData();
      std::vector<std::string> want = head;
      want.insert(want.end(), c.rest.begin(), c.rest.end());
      EXPECT_EQ(geometry.Labels(), want);
    }
}

// Of the section's sizes only the height is drawn in the sketch; the width
// and the arch angle change nothing there.
TEST_F(CanalworkWindow, TunnelSectionSizesRedrawOnlyByTheHeight) {
  CHydroTunnelData d;
  CTunnelGeometryTable geometry;
  geometry.m_pData = &d;
  auto sketches = [&](int row) {
    const CETCell* c = geometry.GetCell(row, 2);
    int n = 0;
    for (const ETReact& r : c->GetReacts()) n += r.a == static_cast<int>(canal_tables::kSketch);
    return n;
  };
  d.m_nFlowRegime = 1, d.m_nFreeTarget = 0, d.m_nSectionType = 2;
  geometry.ReSetCellData();
  ASSERT_EQ(S(geometry.Text(6, 1)), "拱形断面中心角(度)");
  EXPECT_EQ(sketches(4), 1) << "height";
  EXPECT_EQ(sketches(5), 0) << "width";
  EXPECT_EQ(sketches(6), 0) << "arch angle";
  d.m_nFreeTarget = 1;
  geometry.ReSetCellData();
  ASSERT_EQ(S(geometry.Text(5, 1)), "拱形断面中心角(度)");
  EXPECT_EQ(sketches(5), 0) << "arch angle of a designed section";
}

// The settings dialogs' grids lay their columns to their texts; the long or
// short tunnel asks what the flow kind needs and, under pressure flow, keeps
// what it shows.
TEST_F(CanalworkWindow, TunnelSettingsGridsLayTheirColumnsAndRows) {
  CHydroTunnelData d;
  CTunnelGateTable gate;
  CTunnelLevelRangeTable range;
  CTunnelGateOpeningTable openings;
  CTunnelMarginTable margin;
  CTunnelCavitationTable cavitation;
  CTunnelLongShortTable longShort;
  CTunnelFlowCheckTable flowCheck;
  const struct {
    const char* what;
    CTunnelTable* grid;
    int flowState;
    std::vector<int> widths;
    int rows;
  } cases[] = {{"gate", &gate, 0, {140, 60}, 2},
               {"level range", &range, 0, {100, 100}, 3},
               {"gate openings", &openings, 0, {100, 100}, 2},
               {"pressure margin", &margin, 0, {130, 70}, 1},
               {"cavitation", &cavitation, 0, {140, 60}, 2},
               {"long or short, free surface", &longShort, 1, {200, 60}, 3},
               {"long or short, semi-pressure", &longShort, 2, {200, 60}, 2},
               {"flow-state check", &flowCheck, 2, {260, 100}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    d.m_nFlowRegime = c.flowState;
    c.grid->m_pData = &d;
    c.grid->ReSetCellData();
    EXPECT_EQ(c.grid->m_LieWidth, c.widths);
    EXPECT_EQ(c.grid->GetHangNum(), c.rows);
  }
  d.m_nFlowRegime = 1;
  longShort.ReSetCellData();
  d.m_nFlowRegime = 0;
  longShort.ReSetCellData();
  EXPECT_EQ(longShort.Labels(), (std::vector<std::string>{"缓坡隧洞洞长与进口水深的关系系数", "陡坡隧洞洞长与进口水深的关系系数",
                                                          "隧洞衬砌的粗糙系数"}));
}

// The number of gate openings gives a row to each opening, up to a hundred.
TEST_F(CanalworkWindow, TunnelGateOpeningsTakeOneToAHundred) {
  suite_test::BoxRecorder boxes;
  CHydroTunnelData d;
  CTunnelGateOpeningTable openings;
  openings.m_pData = &d;
  d.m_nOpeningCount = 3;
  openings.ReSetCellData();
  EXPECT_EQ(openings.GetHangNum(), 4);
  openings.DealChangeData(1, 2, "100");
  openings.ReSetCellData();
  EXPECT_EQ(d.m_nOpeningCount, 100);
  EXPECT_EQ(openings.GetHangNum(), 101);
  EXPECT_EQ(S(openings.Text(101, 1)), "闸门开度(m)");
  for (const char* typed : {"101", "0"}) {
    SCOPED_TRACE(typed);
    boxes.texts.clear();
    openings.DealChangeData(1, 2, typed);
    EXPECT_EQ(d.m_nOpeningCount, 100);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts.front().find("闸门开度的个数"), std::string::npos) << boxes.texts.front();
  }
}

// The target decides the pressure grid's fourth row, and a ticked check
// brings the button of its settings at the next build, an unticked one
// takes it away.
TEST_F(CanalworkWindow, TunnelRowsAndButtonsFollowTheirDecidingCells) {
  CHydroTunnelData d;
  CTunnelPressureTable pressure;
  pressure.m_pData = &d;
  const std::pair<const char*, const char*> targets[] = {{"计算流量", "上游水位(m)"}, {"校核上游水位", "设计流量(m3/s)"}};
  for (const auto& [target, fourth] : targets) {
    SCOPED_TRACE(target);
    pressure.ReSetCellData();
    pressure.DealChangeData(1, 2, target);
    pressure.ReSetCellData();
    EXPECT_EQ(S(pressure.Text(4, 1)), fourth);
  }

  CTunnelSemiPressureTable semi;
  semi.m_pData = &d;
  d.m_nFlowRegime = 2, d.m_nCheckFlowState = 0;
  semi.ReSetCellData();
  ASSERT_EQ(S(semi.Text(8, 1)), "是否验算水流状态");
  EXPECT_FALSE(semi.IsButton(8, 2));
  semi.SetCheck(8, 2, 1);
  semi.ReSetCellData();
  EXPECT_EQ(d.m_nCheckFlowState, 1);
  ASSERT_TRUE(semi.IsButton(8, 2));
  EXPECT_EQ(semi.GetButtonID(8, 2), 600);
  semi.SetCheck(8, 2, 0);
  semi.ReSetCellData();
  EXPECT_FALSE(semi.IsButton(8, 2));
}

// A submerged outlet has no gate to consider: the grid drops it, so that no
// gate left ticked from free outflow contracts the submerged jet.
TEST_F(CanalworkWindow, TunnelSubmergedOutflowDropsTheGate) {
  CHydroTunnelData d;
  CTunnelPressureTable pressure;
  pressure.m_pData = &d;
  auto rows = [&] {
    pressure.ReSetCellData();
    std::vector<std::string> out;
    for (int r = 1; r <= pressure.GetHangNum(); ++r)
      if (const CETCell* c = pressure.GetCell(r, 1)) out.push_back(S(c->GetText()));
    return out;
  };
  auto has = [](const std::vector<std::string>& v, const char* s) { return std::find(v.begin(), v.end(), s) != v.end(); };
  d.m_nConsiderGate = 1, d.m_nOpeningCurve = 1, d.m_nOutflowState = 1;
  const std::vector<std::string> submerged = rows();
  EXPECT_EQ(d.m_nConsiderGate, 0);
  EXPECT_FALSE(has(submerged, "计算时是否考虑闸门"));
  EXPECT_FALSE(has(submerged, "闸门开度流量关系曲线"));
  EXPECT_FALSE(has(submerged, "修正系数"));
  EXPECT_TRUE(has(submerged, "下游水位(m)"));
  d.m_nOutflowState = 0;
  const std::vector<std::string> free = rows();
  EXPECT_TRUE(has(free, "计算时是否考虑闸门"));
  EXPECT_TRUE(has(free, "修正系数")) << "the gate comes back unticked";
  EXPECT_FALSE(has(free, "下游水位(m)"));
}

TEST_F(CanalworkWindow, TunnelSegmentRowsAndCommands) {
  CHydroTunnelData& d = G_TunnelItem();
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    CTunnelSegmentTable* t = Find<CTunnelSegmentTable>(w);
    ASSERT_EQ(t->GetHangNum(), 10);
    EXPECT_EQ(S(t->Text(7, 2)), "转弯段");
    EXPECT_EQ(S(t->Text(7, 7)), "31.416") << "bend -45 degrees, radius 40";
    EXPECT_EQ(t->GetCell(7, 7)->GetState(), ETCELL_STATE_READONLY);
    t->DealChangeData(7, 9, "30");
    EXPECT_EQ(S(t->Text(7, 7)), "20.944");
    // A body turned into a transition: no section size, coefficient asked for.
    t->DealChangeData(3, 2, "渐变段");
    EXPECT_FLOAT_EQ(d.m_Segments[2].m_fHeight, 0.0f);
    EXPECT_EQ(t->GetCell(3, 3)->GetState(), ETCELL_STATE_DISABLE);
    EXPECT_EQ(t->GetCell(3, 11)->GetState(), ETCELL_STATE_NORMAL);
    EXPECT_EQ(S(t->GetCell(2, 12)->GetTiShi()).rfind("当水流流经的边壁几何形状一定时，就有一个空化的临\n界初始发生点", 0), 0u)
        << "the incipient cavitation number says how it is found";
    // Without the cavitation check no segment carries an incipient cavitation
    // number: every row's cell goes off and its number is cleared.
    d.m_Segments[1].m_fCavitationNumber = 0.5f;
    d.m_Segments[8].m_fCavitationNumber = 0.25f;
    Find<CTunnelPressureTable>(w)->DealChangeData(Find<CTunnelPressureTable>(w)->GetHangNum(), 2, "否");
    for (int r = 1; r <= t->GetHangNum(); ++r) {
      EXPECT_EQ(t->GetCell(r, 12)->GetState(), ETCELL_STATE_DISABLE) << r;
      EXPECT_FLOAT_EQ(d.m_Segments[static_cast<size_t>(r - 1)].m_fCavitationNumber, 0.0f) << r;
    }

    boxes.texts.clear();
    EXPECT_EQ(t->DealMenuCmdDel(10), 1);
    EXPECT_EQ(t->DealMenuCmdDel(1), 1);
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"出口不能删除！", "进口不能删除！"}));
    EXPECT_EQ(d.m_Segments.size(), 10u);
    EXPECT_EQ(t->DealMenuCmdCopy(3), 1);
    EXPECT_EQ(t->DealMenuCmdPaste(5), 1);
    ASSERT_EQ(d.m_Segments.size(), 11u);
    EXPECT_EQ(d.m_Segments[4].m_nKind, d.m_Segments[2].m_nKind);
    EXPECT_EQ(t->GetHangNum(), 11);
    EXPECT_EQ(t->DealMenuCmdDel(5), 1);
    while (static_cast<int>(d.m_Segments.size()) < 99) ASSERT_EQ(t->DealMenuCmdAdd(), 1);
    EXPECT_EQ(t->DealMenuCmdAdd(), 1);
    EXPECT_EQ(d.m_Segments.back().m_nKind, 1) << "a body segment after the outlet";
    EXPECT_EQ(t->DealMenuCmdAdd(), 0) << "a full list";
    EXPECT_EQ(t->DealMenuCmdIns(3), 0);
    EXPECT_EQ(d.m_Segments.size(), 100u);
    // The row menu speaks of segments.
    std::vector<std::string> entries;
    for (const CString& e : t->RowMenuTexts())
      if (!e.IsEmpty()) entries.push_back(e.GetString());
    EXPECT_EQ(entries, (std::vector<std::string>{"添加段", "插入段", "删除段", "复制段", "粘贴段"}));
  });
}

// A segment's cells advise only where the engineer types: a cell that does not
// apply to the segment's kind or section shows no hint, except the slope's
// range, which every row gives.
TEST_F(CanalworkWindow, TunnelSegmentHintsFollowTheCellsThatApply) {
  CHydroTunnelData d;
  d.m_Segments.assign(4, CTunnelSegment{});
  d.m_Segments[0].m_nKind = 0;  // inlet, circle
  d.m_Segments[1].m_nKind = 3;  // transition
  d.m_Segments[2].m_nKind = 4, d.m_Segments[2].m_nSectionType = 2;  // arched bend
  d.m_Segments[3].m_nKind = 1, d.m_Segments[3].m_nSectionType = 1;  // rectangular body
  CTunnelSegmentTable t;
  t.m_pData = &d;
  t.ReSetCellData();
  const struct {
    int row, column;
    bool hinted;
  } cases[] = {{1, 4, true},  {1, 5, false}, {1, 6, false}, {1, 8, true},  {1, 9, false}, {1, 10, false},
               {2, 4, false}, {2, 5, false}, {2, 8, true},  {3, 5, true},  {3, 6, true},  {3, 9, true},
               {3, 10, true}, {4, 5, true},  {4, 6, false}, {4, 9, false}, {4, 10, false}};
  for (const auto& c : cases)
    EXPECT_EQ(!t.GetCell(c.row, c.column)->GetTiShi().IsEmpty(), c.hinted) << "row " << c.row << " column " << c.column;
}

// The section type chosen for a body segment decides its cells at once: a
// circle has no width, an arch asks for its central angle.
TEST_F(CanalworkWindow, TunnelSegmentSectionTypeSwitchesItsCells) {
  CHydroTunnelData& d = G_TunnelItem();
  d.m_nFlowRegime = 0;
  d.m_Segments[1].m_nKind = 1, d.m_Segments[1].m_nSectionType = 1, d.m_Segments[1].m_fWidth = 2.0f;
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    CTunnelSegmentTable* t = Find<CTunnelSegmentTable>(w);
    EXPECT_EQ(t->GetCell(2, 5)->GetState(), ETCELL_STATE_NORMAL);
    t->DealChangeData(2, 3, "圆形");
    EXPECT_FLOAT_EQ(d.m_Segments[1].m_fWidth, 0.0f);
    EXPECT_EQ(t->GetCell(2, 5)->GetState(), ETCELL_STATE_DISABLE);
    EXPECT_EQ(t->GetCell(2, 6)->GetState(), ETCELL_STATE_DISABLE);
    t->DealChangeData(2, 3, "拱形");
    EXPECT_EQ(t->GetCell(2, 5)->GetState(), ETCELL_STATE_NORMAL);
    EXPECT_EQ(t->GetCell(2, 6)->GetState(), ETCELL_STATE_NORMAL);
  });
}

// Each cell button of the tunnel page opens its settings; what is typed there
// stays in the item, also when the dialog is cancelled.
TEST_F(CanalworkWindow, TunnelCellButtonsOpenTheirSettings) {
  CHydroTunnelData& d = G_TunnelItem();
  std::vector<std::string> opened;
  std::vector<UINT> ids, grids;
  Run(
      kTunnelKind,
      [&](CCanalCalcDlg& w) {
        for (int code : {10, 30, 40, 50, 60}) TunnelPage(w)->SendMessage(canal_tables::kCellButton, 0, code);
        Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, "半有压流");
        for (int code : {100, 600, 7}) TunnelPage(w)->SendMessage(canal_tables::kCellButton, 0, code);
      },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd->windowTitle().toStdString());
        ids.push_back(dlg.GetTemplateId());
        suite_test::ShowForInput(dlg.m_hWnd);
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CTunnelTable*>(CWnd::FromHandle(q))) {
            grids.push_back(g->GetDlgCtrlID());
            if (dynamic_cast<CTunnelLevelRangeTable*>(g)) g->DealChangeData(3, 2, "5");
            if (dynamic_cast<CTunnelGateOpeningTable*>(g)) {
              g->DealChangeData(1, 2, "3");
              EXPECT_EQ(g->GetHangNum(), 4) << "a row for each opening";
            }
            if (dynamic_cast<CTunnelLongShortTable*>(g)) {
              EXPECT_EQ(S(g->Text(1, 1)), "进口段长度与洞高的关系系数");
            }
            if (dynamic_cast<CTunnelFlowCheckTable*>(g)) {
              g->DealChangeData(3, 2, "计算");
              EXPECT_EQ(g->GetHangNum(), 6) << "the mild tunnel's limit calculated from its three inputs";
            }
          }
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(opened, (std::vector<std::string>{"计算时考虑闸门", "水位-流量关系曲线", "闸门开度-流量关系曲线", "验算隧洞余幅", "空蚀计算",
                                              "验算长短洞", "流态验算"}));
  EXPECT_EQ(ids, (std::vector<UINT>{3033, 3026, 3027, 3032, 3028, 3031, 3030}));
  EXPECT_EQ(grids, (std::vector<UINT>{2036, 2024, 2025, 2026, 2027, 2031, 2030}));
  EXPECT_FLOAT_EQ(d.m_fLevelStep, 5.0f);
  EXPECT_EQ(d.m_nOpeningCount, 3);
}

// A grid whose columns are wider than its place shows every row's value: at
// least its top row stands whole where no bar covers it, an upright bar reaches
// the rows that do not, and moving to a row's last column brings that cell
// whole into the uncovered part, scrolling down past a bar and sideways to a
// column beyond the place, but no further than the last column.
void ExpectEveryValueReachable(CTableWnd& grid) {
  ASSERT_TRUE(grid.HasHScroll()) << "the columns are wider than the place";
  QWidget* win = grid.m_hWnd;
  auto open = [&] {
    QRect r = win->rect();
    for (QScrollBar* k : win->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!k->isVisibleTo(win)) continue;
      if (k->orientation() == Qt::Horizontal) r.setBottom(std::min(r.bottom(), k->geometry().top() - 1));
      else r.setRight(std::min(r.right(), k->geometry().left() - 1));
    }
    return r;
  };
  auto q = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
  const int rows = grid.GetHangNum(), last = grid.GetLieNum();
  int whole = 0;
  for (int r = grid.GetTopHang(); r <= rows && grid.GetHangLieRect(r, 1).bottom <= open().bottom() + 1; ++r) ++whole;
  EXPECT_GE(whole, 1) << "the sideways bar covers the top row";
  if (whole < rows) {
    EXPECT_TRUE(grid.HasVScroll()) << "only " << whole << " of " << rows << " rows show and nothing reaches the others";
  }
  for (int r = 1; r <= rows; ++r) {
    grid.MoveEdit(r, last);
    grid.EndEdit(FALSE);
    suite_test::Pump();
    const QRect cell = q(grid.GetHangLieRect(r, last)), room = open();
    EXPECT_TRUE(room.contains(cell)) << "row " << r << ": the value cell (" << cell.x() << "," << cell.y() << " "
                                     << cell.width() << "x" << cell.height() << ") is not whole in the uncovered "
                                     << room.width() << "x" << room.height();
  }
  // Scrolled as far as it goes, the last column ends at the uncovered part's edge, no blank strip beyond it.
  grid.SetLeftX(grid.GetNeedWidth());
  EXPECT_EQ(grid.GetHangLieRect(grid.GetTopHang(), last).right, open().right() + 1);
}

// The seven settings dialogs stand in their resources' dialog units: the
// dialog, its grid over the placeholder and the two buttons below it. A grid
// whose columns are wider than its place scrolls sideways to every value.
TEST_F(CanalworkWindow, TunnelSettingsDialogsStandInTheirDialogUnits) {
  struct Case {
    UINT id;
    CRect dialog, grid, ok, cancel;
  };
  using L = CDialogLayout;
  const Case cases[] = {
      {3033, L::Dlu(0, 0, 114, 54), L::Dlu(7, 7, 100, 23), L::Dlu(25, 36, 24, 11), L::Dlu(64, 36, 25, 11)},
      {3026, L::Dlu(0, 0, 114, 65), L::Dlu(7, 7, 100, 34), L::Dlu(20, 47, 25, 11), L::Dlu(68, 47, 25, 11)},
      {3027, L::Dlu(0, 0, 120, 129), L::Dlu(7, 7, 100, 98), L::Dlu(21, 111, 25, 11), L::Dlu(67, 111, 25, 11)},
      {3032, L::Dlu(0, 0, 114, 38), L::Dlu(7, 7, 100, 12), L::Dlu(20, 23, 25, 11), L::Dlu(68, 23, 25, 11)},
      {3028, L::Dlu(0, 0, 114, 49), L::Dlu(7, 7, 100, 23), L::Dlu(22, 34, 25, 11), L::Dlu(67, 34, 25, 11)},
      {3031, L::Dlu(0, 0, 144, 71), L::Dlu(7, 7, 130, 45), L::Dlu(33, 56, 25, 11), L::Dlu(86, 56, 25, 11)},
      {3030, L::Dlu(0, 0, 194, 97), L::Dlu(7, 7, 180, 66), L::Dlu(46, 79, 25, 11), L::Dlu(122, 79, 25, 11)},
  };
  auto place = [](CDialog& dlg, UINT id) {
    CWnd* c = dlg.GetDlgItem(id);
    return c && c->m_hWnd ? QRect(c->m_hWnd->mapTo(dlg.m_hWnd, QPoint(0, 0)), c->m_hWnd->size()) : QRect();
  };
  auto q = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
  std::vector<UINT> seen;
  Run(
      kTunnelKind,
      [&](CCanalCalcDlg& w) {
        for (int code : {10, 30, 40, 50, 60}) TunnelPage(w)->SendMessage(canal_tables::kCellButton, 0, code);
        Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, "半有压流");
        for (int code : {100, 600}) TunnelPage(w)->SendMessage(canal_tables::kCellButton, 0, code);
      },
      [&](CDialog& dlg) {
        suite_test::ShowForInput(dlg.m_hWnd);
        const UINT id = dlg.GetTemplateId();
        seen.push_back(id);
        for (const Case& c : cases) {
          if (c.id != id) continue;
          SCOPED_TRACE(id);
          EXPECT_EQ(dlg.m_hWnd->size(), QSize(c.dialog.Width(), c.dialog.Height()));
          CTunnelTable& table = dynamic_cast<CTunnelSettingsDlg&>(dlg).Grid();
          EXPECT_EQ(place(dlg, table.GetDlgCtrlID()), q(c.grid));
          // Every one of these grids is wider than its place: the value column is reached by scrolling.
          ExpectEveryValueReachable(table);
          EXPECT_EQ(place(dlg, IDOK), q(c.ok));
          EXPECT_EQ(place(dlg, IDCANCEL), q(c.cancel));
        }
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(seen, (std::vector<UINT>{3033, 3026, 3027, 3032, 3028, 3031, 3030}));
}

// The tunnel window and its page stand in their resources' dialog units: the
// sketch, the tabs, the title and the two buttons in the window; the page inside
// the tab control's area (2 across, 30 down, 4 narrower, 34 lower); each grid
// over its placeholder's rectangle in the page. A grid wider than its place
// scrolls sideways, so nothing is out of reach.
TEST_F(CanalworkWindow, TunnelWindowAndPageStandInTheirDialogUnits) {
  using L = CDialogLayout;
  auto q = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
  auto in = [](CWnd* c, CWnd& parent) {
    return c && c->m_hWnd ? QRect(c->m_hWnd->mapTo(parent.m_hWnd, QPoint(0, 0)), c->m_hWnd->size()) : QRect();
  };
  Run(kTunnelKind, [&](CCanalCalcDlg& w) {
    // The menu bar sits above the dialog units' area, as the resource's would.
    QWidget* client = w.m_hWnd;
    auto* menu = client->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(menu, nullptr);
    const QPoint origin(0, menu->height());
    EXPECT_EQ(client->size() - QSize(0, menu->height()), q(L::Dlu(0, 0, 400, 325)).size());
    auto at = [&](UINT id) {
      CWnd* c = w.GetDlgItem(static_cast<int>(id));
      return c && c->m_hWnd ? QRect(c->m_hWnd->mapTo(client, QPoint(0, 0)) - origin, c->m_hWnd->size()) : QRect();
    };
    EXPECT_EQ(at(CCanalCalcDlg::IDC_SKETCH), q(L::Dlu(5, 0, 387, 108)));
    EXPECT_EQ(at(CCanalCalcDlg::IDC_TITLE), q(L::Dlu(40, 308, 153, 12)));
    EXPECT_EQ(at(CCanalCalcDlg::IDC_CALC), q(L::Dlu(240, 308, 40, 12)));
    EXPECT_EQ(at(CCanalCalcDlg::IDC_RETURN_SHOW), q(L::Dlu(289, 308, 40, 12)));
    // The label's place is the resource's; it gives no size, so only where it starts is held.
    QLabel* label = TitleLabel(w);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->mapTo(client, QPoint(0, 0)) - origin, q(L::Dlu(5, 310, 34, 10)).topLeft());
    const QRect tabArea = q(L::Dlu(5, 111, 387, 195));
    const QRect tabs(w.m_tab.m_hWnd->mapTo(client, QPoint(0, 0)) - origin, w.m_tab.m_hWnd->size());
    EXPECT_EQ(tabs.topLeft(), tabArea.topLeft());
    EXPECT_EQ(tabs.width(), tabArea.width());
    CTunnelInfoPage* page = TunnelPage(w);
    ASSERT_NE(page, nullptr);
    const QRect pageAt(page->m_hWnd->mapTo(client, QPoint(0, 0)) - origin, page->m_hWnd->size());
    EXPECT_EQ(pageAt, tabArea.adjusted(2, 30, -2, -4));
    EXPECT_EQ(in(page->GetDlgItem(CTunnelInfoPage::IDC_LOWER_FRAME), *page), q(L::Dlu(7, 13, 376, 162)));
    const struct {
      CCanalTable* grid;
      CRect place;
      const char* kind;
    } grids[] = {
        {&page->m_state, L::Dlu(12, 1, 140, 12), "有压流"},      {&page->m_pressure, L::Dlu(10, 25, 100, 140), "有压流"},
        {&page->m_segments, L::Dlu(113, 25, 262, 140), "有压流"}, {&page->m_free, L::Dlu(16, 25, 180, 140), "无压流"},
        {&page->m_semi, L::Dlu(16, 25, 180, 140), "半有压流"},    {&page->m_geometry, L::Dlu(214, 25, 160, 109), "无压流"},
    };
    for (const auto& g : grids) {
      SCOPED_TRACE(g.grid->GetDlgCtrlID());
      Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, g.kind);
      ASSERT_TRUE(g.grid->IsWindowVisible());
      EXPECT_EQ(in(g.grid, *page), q(g.place));
    }
    // The pressure-flow settings' values lie beyond the 100 units of their place.
    Find<CTunnelFlowStateTable>(w)->DealChangeData(1, 2, "有压流");
    EXPECT_TRUE(page->m_pressure.HasHScroll());
  });
}

// The window grids lower than a row and a bar, or than three rows, over
// columns wider than their place.
TEST_F(CanalworkWindow, LowGridsKeepEveryValueReachable) {
  const struct {
    int kind, page;
    UINT id;
    int rows;
  } cases[] = {
      {kTunnelKind, 0, CTunnelInfoPage::IDC_FLOW_STATE, 1},
      {kChannelKind, 2, 210, 1},
      {kChannelKind, 2, 1002, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Run(c.kind, [&](CCanalCalcDlg& w) {
      w.m_tab.UserSelect(c.page);
      suite_test::Pump();
      CCanalTable* grid = nullptr;
      for (CCanalTable* g : w.Grids())
        if (static_cast<UINT>(g->GetDlgCtrlID()) == c.id && g->IsWindowVisible()) grid = g;
      ASSERT_NE(grid, nullptr);
      EXPECT_EQ(grid->GetHangNum(), c.rows);
      ExpectEveryValueReachable(*grid);
    });
  }
}

// Each settings dialog opened by a click on its cell button, under the flow
// kind whose grid holds it, shows its controls whole at the size it opens at:
// a grid one row high keeps that row readable above its sideways bar.
TEST_F(CanalworkWindow, TunnelSettingsOpenedFromTheirCellButtonsShowNothingCut) {
  CHydroTunnelData& d = G_TunnelItem();
  d.m_nOutflowState = 0;
  d.m_nConsiderGate = d.m_nLevelCurve = d.m_nOpeningCurve = d.m_nCheckMargin = d.m_nCheckCavitation = 1;
  d.m_nCheckLongShort = d.m_nCheckFlowState = 1;
  std::vector<UINT> seen;
  std::vector<std::string> cut;
  for (int regime : {0, 1, 2}) {
    d.m_nFlowRegime = regime;
    Run(
        kTunnelKind,
        [&](CCanalCalcDlg& w) {
          for (CCanalTable* g : w.Grids()) {
            if (!g->IsWindowVisible()) continue;
            for (int hang = 1; hang <= g->GetHangNum(); ++hang)
              for (int lie = 1; lie <= g->GetLieNum(); ++lie) {
                if (!g->IsButton(hang, lie)) continue;
                // The button is the box at the cell's right end, brought into the part no bar covers.
                auto box = [&] {
                  const CRect rc = g->GetHangLieRect(hang, lie);
                  return QPoint(rc.right - 8, (rc.top + rc.bottom) / 2);
                };
                auto uncovered = [&] {
                  QRect r = g->m_hWnd->rect();
                  for (QScrollBar* k : g->m_hWnd->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
                    if (k->isVisibleTo(g->m_hWnd)) {
                      if (k->orientation() == Qt::Horizontal) r.setBottom(std::min(r.bottom(), k->geometry().top() - 1));
                      else r.setRight(std::min(r.right(), k->geometry().left() - 1));
                    }
                  return r;
                };
                if (!uncovered().contains(box())) g->SetTopHang(hang);
                if (box().x() > uncovered().right()) g->SetLeftX(g->GetLeftX() + box().x() - uncovered().right() + 8);
                suite_test::Pump();
                ASSERT_TRUE(uncovered().contains(box())) << "the button of row " << hang << " is out of reach";
                suite_test::ClickThroughWindow(g->m_hWnd, box());
              }
          }
        },
        [&](CDialog& dlg) {
          const std::string id = std::to_string(dlg.GetTemplateId());
          seen.push_back(dlg.GetTemplateId());
          for (const std::string& c : suite_test::LookAtEveryTab(dlg, "canalwork_tunnel_" + id)) cut.push_back(id + ": " + c);
          return static_cast<int>(IDCANCEL);
        });
  }
  EXPECT_EQ(seen, (std::vector<UINT>{3033, 3026, 3027, 3032, 3028, 3031, 3030, 3031}));
  for (const std::string& c : cut) ADD_FAILURE() << c;
}

// The sluice's and the dissipator's pages hold their grids at their
// placeholders' dialog units, and the window's page area holds the whole page,
// so no grid's lower rows are cut off by it.
TEST_F(CanalworkWindow, KindPagesHoldTheirGridsInTheirDialogUnits) {
  using L = CDialogLayout;
  auto q = [](const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); };
  const struct {
    int kind;
    CRect page;
    std::vector<std::pair<UINT, CRect>> grids;
  } cases[] = {
      {kSluiceKind, L::Dlu(0, 0, 385, 167), {{206, L::Dlu(5, 6, 183, 150)}, {207, L::Dlu(194, 6, 186, 150)}}},
      {kDissipatorKind,
       L::Dlu(0, 0, 387, 197),
       {{2037, L::Dlu(6, 1, 181, 195)}, {2038, L::Dlu(203, 1, 180, 127)}, {2039, L::Dlu(203, 133, 180, 55)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Run(c.kind, [&](CCanalCalcDlg& w) {
      CCanalPage* page = w.PageWindow(0);
      ASSERT_NE(page, nullptr);
      const QRect shown(QPoint(0, 0), page->m_hWnd->size());
      EXPECT_TRUE(shown.contains(q(c.page))) << "the page area holds the page";
      for (const auto& [id, place] : c.grids) {
        SCOPED_TRACE(id);
        CCanalTable* grid = nullptr;
        for (CCanalTable* g : page->PageGrids())
          if (g->m_hWnd && g->GetDlgCtrlID() == id) grid = g;
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(QRect(grid->m_hWnd->mapTo(page->m_hWnd, QPoint(0, 0)), grid->m_hWnd->size()), q(place));
      }
      // The title and its buttons stay below the page.
      const QRect title = w.GetDlgItem(CCanalCalcDlg::IDC_TITLE)->m_hWnd->geometry();
      EXPECT_GT(title.top(), page->m_hWnd->geometry().bottom());
    });
  }
}

// Each flow state calculates from its window into its book and sketch; pressure
// flow also draws its head lines. An upstream level below the inlet is refused
// with the calculation's own message, nothing is written and the window stays.
TEST_F(CanalworkWindow, TunnelCalculatesEveryFlowStateFromItsWindow) {
  const struct {
    int state;
    const char* kind;
    bool headLines;
  } cases[] = {{0, "有压流", true}, {1, "无压流", false}, {2, "半有压流", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    TempDir folder("canalwork_tunnel_state");
    G_strWorkPath = folder.Folder().c_str();
    G_TunnelItem().m_nFlowRegime = c.state;
    // The default levels give free flow no discharge (a failure, told in
    // its book); five metres over the inlet floor give one.
    if (c.state == 1) G_TunnelItem().m_fUpLevel = G_TunnelItem().m_fInletFloor + 5;
    const int r = Run(kTunnelKind, [&](CCanalCalcDlg& w) {
      ASSERT_NE(w.Sketch(), nullptr) << "the sketch of the flow state";
      EXPECT_FALSE(std::filesystem::exists(folder.File("&WQH_0001_JT.DXF"))) << "a sketch alone writes nothing";
      w.ClickButton(CCanalCalcDlg::IDC_CALC);
    });
    EXPECT_EQ(r, static_cast<int>(IDOK));
    EXPECT_FALSE(open);
    const std::string book = RtfText(ReadFile(folder.File("&WQH_0001_JT.RTF")));
    EXPECT_NE(book.find(std::string("水工隧洞中的水流流态:") + c.kind), std::string::npos) << book.substr(0, 2000);
    EXPECT_NE(book.find("[ 计算过程 ]"), std::string::npos);
    EXPECT_EQ(book.find("尚不能"), std::string::npos);
    EXPECT_EQ(book.find("VarnothScript"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder.File("&WQH_0001_JT.DXF")));
    EXPECT_EQ(std::filesystem::exists(folder.File("&WQH_0001_STX.DXF")), c.headLines);
    EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  }

  TempDir folder("canalwork_tunnel_refused");
  G_strWorkPath = folder.Folder().c_str();
  G_TunnelItem().m_nFlowRegime = 1;
  G_TunnelItem().m_fUpLevel = G_TunnelItem().m_fInletFloor - 1;
  Run(kTunnelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("上游水位小于等于进口底板高程"), std::string::npos) << boxes.texts[0];
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  // An arch of no central angle, as a file may hold it: refused before the run
  // in a box naming the segment, in the tunnel's own words (which go to the
  // calculation log, and from there into a box).
  boxes.texts.clear();
  G_TunnelItem().m_fUpLevel = 340;
  G_TunnelItem().m_nFlowRegime = 0;
  G_TunnelItem().m_Segments[2].m_nSectionType = 2;
  G_TunnelItem().m_Segments[2].m_fArchAngle = 0;
  Run(kTunnelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "错误！第3段拱形断面的中心角不能等于0！请修改参数。");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  G_TunnelItem().m_Segments[2].m_nSectionType = 1;
  G_TunnelItem().m_Segments[2].m_fArchAngle = 0;
  G_TunnelItem().m_nFlowRegime = 1;

  // A flat free-flow tunnel carries no discharge: the calculation ran but
  // found nothing, so its book, shown in the report pane, says why, the window
  // stays open and no result file is written.
  TempDir flat("canalwork_tunnel_flat");
  G_strWorkPath = flat.Folder().c_str();
  G_TunnelItem().m_fUpLevel = G_TunnelItem().m_fInletFloor + 5;
  G_TunnelItem().m_fSlope = 0;
  Run(kTunnelKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_TRUE(open);
  EXPECT_FALSE(std::filesystem::exists(flat.File("&WQH_0001_JT.RTF")));
}

// ---- inverted siphon -------------------------------------------------------------------

TEST_F(CanalworkWindow, SiphonSegmentsFollowTheCountAndTheDirectionChain) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    CSiphonSegmentTable* segments = Find<CSiphonSegmentTable>(w);
    CSiphonSegmentCountTable* count = Find<CSiphonSegmentCountTable>(w);
    ASSERT_EQ(segments->m_first.size(), 11u);
    EXPECT_EQ(S(segments->Text(segments->m_first[1], 1)), "第2段");
    EXPECT_EQ(S(segments->Text(segments->GetHangNum() - 1, 3)), "出水口");
    count->DealChangeData(1, 2, "12");
    EXPECT_EQ(d.m_Segments[10].m_nKind, DHX_ZHIGUAN) << "the former outlet is a pipe";
    EXPECT_EQ(d.m_Segments[11].m_nKind, DHX_CHUSHUIKOU);
    EXPECT_EQ(segments->m_first.size(), 12u);
    count->DealChangeData(1, 2, "10");
    EXPECT_EQ(d.m_Segments[9].m_nKind, DHX_CHUSHUIKOU);

    // A mitre of 90 after direction 0 turns down; a counter-clockwise bend of 30 turns back up.
    d.m_Segments[1].m_nKind = DHX_ZHEGUAN;
    d.m_ZheGuan[1].m_fTheta = 90;
    d.m_Segments[2].m_nKind = DHX_WANGUAN;
    d.m_WanGuan[2].m_bLeftTurn = 1;
    d.m_WanGuan[2].m_fTheta = 30;
    SiphonDirectionChain(d);
    EXPECT_FLOAT_EQ(d.m_ZheGuan[1].m_fEndDirection, -90.0f);
    EXPECT_FLOAT_EQ(d.m_WanGuan[2].m_fStartDirection, -90.0f);
    EXPECT_FLOAT_EQ(d.m_WanGuan[2].m_fEndDirection, -60.0f);

    // The inlet form sets its defaults; an insertion into the headwall shows only its angle.
    segments->UpdateTable();
    const int type = segments->m_first[0] + 1;
    segments->DealChangeData(type, 3, "进口直角");
    EXPECT_FLOAT_EQ(d.Inlet().m_fXi, 0.5f);
    EXPECT_FLOAT_EQ(d.Inlet().m_fA, 0.0f);
    segments->DealChangeData(type, 3, "管身直接插入挡土墙");
    EXPECT_FLOAT_EQ(d.Inlet().m_fInsertAngle, -30.0f);
    EXPECT_EQ(S(segments->Text(type + 1, 2)), "├管身插入角度(度)");
    EXPECT_EQ(S(segments->Text(type + 2, 2)), "└局部阻力系数ξ");
  });
}

// The segment page tells the rules of a segment chain under its grid, and only there.
TEST_F(CanalworkWindow, SiphonSegmentPageExplainsTheChain) {
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    const UINT group = 3043, first = 3044;
    w.ShowPage(1);
    ASSERT_NE(w.GetDlgItem(group), nullptr);
    EXPECT_EQ(S(w.GetDlgItem(group)->GetWindowText()), "说明：");
    EXPECT_TRUE(w.GetDlgItem(group)->IsWindowVisible());
    std::vector<std::string> notes;
    for (UINT id = first; id < first + 6; ++id) notes.push_back(S(w.GetDlgItem(id)->GetWindowText()));
    EXPECT_EQ(notes.front(), "    1、第一段必须是进口、最后一段必须是出口。");
    EXPECT_EQ(notes[4], "    5、没有的结构用“其他结构”模拟，可考虑沿程损失和局部损失。");
    EXPECT_EQ(notes.back(), "    6、整体坐标系x轴以水平向右为正，y轴以垂直向上为正。");
    w.ShowPage(0);
    EXPECT_FALSE(w.GetDlgItem(group)->IsWindowVisible()) << "the notes belong to the segment page";
  });
}

// Each siphon grid takes the place and the id of its page's placeholder, on its page.
TEST_F(CanalworkWindow, SiphonGridsTakeTheirPlaceholdersIds) {
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    struct Case {
      CCanalTable* grid;
      int id, page;
    };
    const Case cases[] = {{Find<CSiphonFlowTable>(w), 206, 0},         {Find<CSiphonFrictionTable>(w), 205, 0},
                          {Find<CSiphonTransitionTable>(w), 2051, 0},  {Find<CSiphonSegmentTable>(w), 2042, 1},
                          {Find<CSiphonSegmentCountTable>(w), 2047, 1}};
    for (const Case& c : cases) {
      ASSERT_NE(c.grid, nullptr) << c.id;
      EXPECT_EQ(c.grid->GetDlgCtrlID(), c.id);
      for (int page : {0, 1}) {
        w.ShowPage(page);
        EXPECT_EQ(c.grid->IsWindowVisible() != 0, page == c.page) << c.id << " on page " << page;
      }
    }
  });
}

TEST_F(CanalworkWindow, SiphonBasicPageRowsAndTransitionDefaults) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    CSiphonFlowTable* flow = Find<CSiphonFlowTable>(w);
    EXPECT_EQ(S(flow->Text(3, 1)), "圆形截面内直径D(m)");
    flow->DealChangeData(1, 2, "设计截面");
    EXPECT_EQ(S(flow->Text(3, 1)), "设计流量Q(m3/s)");
    EXPECT_EQ(S(flow->Text(4, 1)), "初步拟定适宜流速(m/s)");
    flow->DealChangeData(2, 2, "矩形");
    EXPECT_EQ(S(flow->Text(5, 1)), "矩形截面的宽高比");
    CSiphonFrictionTable* friction = Find<CSiphonFrictionTable>(w);
    EXPECT_EQ(friction->GetHangNum(), 5);
    friction->DealChangeData(1, 2, "否");
    EXPECT_EQ(friction->Labels(), (std::vector<std::string>{"计算沿程阻力系数λ", "沿程阻力系数"}));
    CSiphonTransitionTable* transition = Find<CSiphonTransitionTable>(w);
    struct Case {
      int row;
      const char* form;
      float* xi;
      float value;
    };
    const Case cases[] = {{1, "方头形", &d.m_fInletTransitionXi, 0.3f}, {5, "方头形", &d.m_fOutletTransitionXi, 0.75f},
                          {1, "反弯扭曲面形", &d.m_fInletTransitionXi, 0.1f}, {5, "直线扭曲面形", &d.m_fOutletTransitionXi, 0.4f}};
    for (const Case& c : cases) {
      transition->DealChangeData(c.row, 2, c.form);
      EXPECT_FLOAT_EQ(*c.xi, c.value) << c.form;
    }
    EXPECT_EQ(S(transition->GetCell(6, 2)->GetTiShi()), "0.3~0.5");
    transition->DealChangeData(2, 2, "0.2");
    EXPECT_FLOAT_EQ(d.m_fInletTransitionXi, 0.2f) << "a typed coefficient stays";
  });
}

// The friction grid offers the formula pictures; which formula rows it asks
// for follows the flow zone the item assumes (read from its file).
TEST_F(CanalworkWindow, SiphonFrictionRowsFollowTheFlowZone) {
  struct Case {
    SHUILIULIUTAI zone;
    int formula;
    std::vector<std::string> labels;
  };
  const std::string check = "计算沿程阻力系数λ", state = "水流状态", lambda = "λ的计算公式", chezy = "谢才系数C计算公式",
                    n = "管道的粗糙系数n";
  const Case cases[] = {{LIUTAI_WENLIU_CUCAO, 2, {check, state, lambda, chezy, n}},
                        {LIUTAI_WENLIU_CUCAO, 0, {check, state, lambda}},
                        {LIUTAI_WENLIU_GUODU, 2, {check, state, lambda}},
                        {LIUTAI_CENGLIU, 2, {check, state}}};
  for (const Case& c : cases) {
    CDaoHongXiHydroData& d = G_SiphonItem();
    d.m_nFlowState = c.zone;
    d.m_nLambdaFormula = c.formula;
    Run(kSiphonKind, [&](CCanalCalcDlg& w) {
      CSiphonFrictionTable* friction = Find<CSiphonFrictionTable>(w);
      EXPECT_EQ(friction->Labels(), c.labels) << "zone " << c.zone << ", formula " << c.formula;
      EXPECT_EQ(S(friction->Text(2, 2)), "紊流平方摩阻区");
      if (c.labels.size() >= 3) {
        EXPECT_EQ(friction->GetCell(3, 2)->GetEntryPictures(), (std::vector<int>{2140, 2141, 2139}));
      }
      if (c.labels.size() >= 4) {
        EXPECT_EQ(friction->GetCell(4, 2)->GetEntryPictures(), (std::vector<int>{2135, 2134}));
      }
    });
  }
}

// The section-shape cell carries a button that opens nothing: pressing it only
// rebuilds the flow grid from the data.
TEST_F(CanalworkWindow, SiphonSectionShapeButtonOnlyRebuilds) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  int dialogs = 0;
  Run(
      kSiphonKind,
      [&](CCanalCalcDlg& w) {
        CSiphonFlowTable* flow = Find<CSiphonFlowTable>(w);
        ASSERT_EQ(S(flow->Text(2, 1)), "断面型式:");
        EXPECT_TRUE(flow->IsButton(2, 2));
        EXPECT_EQ(flow->GetButtonID(2, 2), 99);
        d.m_nTarget = 1;
        w.SendMessage(canal_tables::kCellButton, 2 * 65536 + 2, 99);
        EXPECT_EQ(S(flow->Text(3, 1)), "设计流量Q(m3/s)") << "the grid follows the data after the press";
      },
      [&](CDialog&) {
        ++dialogs;
        return static_cast<int>(IDOK);
      });
  EXPECT_EQ(dialogs, 0);
}

// Every fill of the segment grid clears the inlet's flag; the outlet's entry of
// the first-row table is the grid's last row.
TEST_F(CanalworkWindow, SiphonSegmentGridClearsTheInletFlagAndEndsAtTheOutlet) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.Inlet().m_nOption = 5;
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    CSiphonSegmentTable* segments = Find<CSiphonSegmentTable>(w);
    EXPECT_EQ(d.Inlet().m_nOption, 0);
    ASSERT_EQ(segments->m_first.size(), 11u);
    EXPECT_EQ(segments->m_first.back(), segments->GetHangNum());
    EXPECT_EQ(S(segments->Text(segments->m_first.back(), 2)), "└局部阻力系数ξ");
    d.Outlet().m_fXi = 0.7f;
    segments->DealChangeData(segments->m_first.back(), 3, "0.9");
    EXPECT_FLOAT_EQ(d.Outlet().m_fXi, 0.9f);
    EXPECT_EQ(S(segments->Text(segments->m_first.back() - 1, 3)), "出水口");
  });
}

// A count change moves the outlet and carries the inlet's insertion angle
// along the new chain, the former outlet included.
TEST_F(CanalworkWindow, SiphonCountChangeCarriesTheInletAngle) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.Inlet().m_nKind = 3;
  d.Inlet().m_fInsertAngle = -30;
  for (int i = 1; i < 11; ++i) d.m_Segments[i].m_nKind = DHX_ZHIGUAN;
  d.m_Segments[10].m_nKind = DHX_CHUSHUIKOU;
  Run(kSiphonKind, [&](CCanalCalcDlg& w) {
    CSiphonSegmentCountTable* count = Find<CSiphonSegmentCountTable>(w);
    count->DealChangeData(1, 2, "12");
    EXPECT_FLOAT_EQ(d.m_ZhiGuan[1].m_fStartDirection, -30.0f);
    EXPECT_FLOAT_EQ(d.m_ZhiGuan[10].m_fEndDirection, -30.0f) << "the former outlet is a pipe on the chain";
    EXPECT_FLOAT_EQ(d.Outlet().m_fStartDirection, -30.0f);
  });
}

// The dialog recomputes the sediment velocities once an edit asks for its
// rebuild: a v_np of zero is told once, not once by the grid and again by the dialog.
TEST_F(CanalworkWindow, SiphonSedimentZeroVelocityIsToldOnce) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.m_nTarget = 1;
  const std::string warning = "警告：\n计算所得挟沙流速（不淤极限流速）为0！\n请检查交互参数是否正确！";
  Run(
      kSiphonKind, [&](CCanalCalcDlg& w) { w.SendMessage(canal_tables::kCellButton, 0, 10); },
      [&](CDialog& dlg) {
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CSiphonSedimentTable*>(CWnd::FromHandle(q))) {
            g->DealChangeData(1, 2, "0.05");
            const std::vector<std::string> labels = g->Labels();
            const int gammaS = static_cast<int>(std::find(labels.begin(), labels.end(), "泥沙颗粒么重γs(g/cm3)") - labels.begin()) + 1;
            EXPECT_LE(gammaS, static_cast<int>(labels.size()));
            boxes.texts.clear();
            g->DealChangeData(gammaS, 2, "1.0");  // as heavy as the water: nothing settles
          }
        return static_cast<int>(IDOK);
      });
  EXPECT_FLOAT_EQ(d.m_fVnp, 0.0f);
  EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), warning), 1);
}

// The trial velocity's button opens the control-velocity dialog: the fall
// velocity follows the grain class, whose formula decides the rows asked for.
TEST_F(CanalworkWindow, SiphonControlVelocityFollowsTheGrain) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.m_nTarget = 1;
  std::vector<std::string> rows;
  Run(
      kSiphonKind,
      [&](CCanalCalcDlg& w) { w.SendMessage(canal_tables::kCellButton, 0, 10); },
      [&](CDialog& dlg) {
        EXPECT_EQ(dlg.m_hWnd->windowTitle().toStdString(), "控制流速计算");
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CSiphonSedimentTable*>(CWnd::FromHandle(q))) {
            g->DealChangeData(1, 2, "0.05");
            rows = g->Labels();
            EXPECT_EQ(S(g->Text(5, 2)), "0.223") << "Stokes' fall velocity, cm/s";
            EXPECT_EQ(g->GetCell(5, 2)->GetState(), ETCELL_STATE_READONLY);
            g->DealChangeData(1, 2, "1.0");
            EXPECT_TRUE(Has(g->Labels(), "温度(℃)"));
            EXPECT_FALSE(Has(g->Labels(), "动力粘滞系数μ(g*s/cm2)*1e-5"));
          }
        return static_cast<int>(IDOK);
      });
  ASSERT_FALSE(rows.empty());
  EXPECT_TRUE(Has(rows, "动力粘滞系数μ(g*s/cm2)*1e-5"));
  EXPECT_FALSE(Has(rows, "温度(℃)"));
  EXPECT_GT(d.m_fVnp, 0.0f);
}

// Fine grains fall by the water's viscosity: its row offers the viscosity table.
TEST_F(CanalworkWindow, SiphonSedimentViscosityButtonOpensTheTable) {
  G_SiphonItem().m_nTarget = 1;
  std::vector<std::string> opened;
  Run(
      kSiphonKind, [&](CCanalCalcDlg& w) { w.SendMessage(canal_tables::kCellButton, 0, 10); },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd->windowTitle().toStdString());
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CSiphonSedimentTable*>(CWnd::FromHandle(q))) {
            g->DealChangeData(1, 2, "0.05");
            EXPECT_EQ(S(g->Text(2, 1)), "动力粘滞系数μ(g*s/cm2)*1e-5");
            EXPECT_TRUE(g->IsButton(2, 2));
            EXPECT_EQ(g->GetButtonID(2, 2), 10);
            dlg.SendMessage(canal_tables::kCellButton, 2 * 65536 + 2, 10);
          }
        return static_cast<int>(IDOK);
      });
  EXPECT_EQ(opened, (std::vector<std::string>{"控制流速计算", "水的动力粘滞系数和运动粘滞系数"}));
}

// A cell button of the basic page, pressed in its grid, opens its dialog; the
// flow grid is then rebuilt, so its rows follow the data as the dialog left it.
TEST_F(CanalworkWindow, SiphonBasicButtonsRebuildTheFlowGrid) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.m_nTarget = 1;
  d.m_nSectionShape = 0;
  struct Case {
    int code;
    const char* dialog;
    int section;  // what the data holds when the dialog ends
  };
  // The section shape's button opens nothing: it only shows the grid anew,
  // here after the shape was changed behind its back.
  const Case cases[] = {{10, "控制流速计算", 1},
                        {20, "粗糙系数n值", 0},
                        {30, "各种材料的等值粗糙高度K", 1},
                        {40, "水的动力粘滞系数和运动粘滞系数", 0},
                        {99, nullptr, 1}};
  const Case* now = nullptr;
  std::vector<std::string> opened;
  Run(
      kSiphonKind,
      [&](CCanalCalcDlg& w) {
        CSiphonFlowTable* flow = Find<CSiphonFlowTable>(w);
        ASSERT_NE(flow, nullptr);
        for (const Case& c : cases) {
          SCOPED_TRACE(c.code);
          now = &c;
          CCanalTable* grid = nullptr;
          int row = 0;
          for (CCanalTable* g : w.Grids())
            for (int hang = 1; g->IsWindowVisible() && hang <= g->GetHangNum(); ++hang)
              if (g->IsButton(hang, 2) && g->GetButtonID(hang, 2) == c.code) grid = g, row = hang;
          ASSERT_NE(grid, nullptr);
          grid->SetTopHang(row);
          if (!c.dialog) d.m_nSectionShape = c.section;
          const CRect cell = grid->GetHangLieRect(row, 2);
          suite_test::ClickThroughWindow(grid->m_hWnd, QPoint(cell.right - 3, (cell.top + cell.bottom) / 2));
          EXPECT_EQ(Has(flow->Labels(), "矩形截面的宽高比"), c.section == 1);
          EXPECT_EQ(d.m_nSectionShape, c.section);
        }
      },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd->windowTitle().toStdString());
        if (now) d.m_nSectionShape = now->section;
        return static_cast<int>(IDOK);
      });
  std::vector<std::string> expected;
  for (const Case& c : cases)
    if (c.dialog) expected.push_back(c.dialog);
  EXPECT_EQ(opened, expected);
}

// The default siphon calculates into a book whose head the window writes; a
// The structure page's coefficient buttons open their dialogs; the trash
// rack's settings reach the part of the segment pressed, with the coefficient
// recomputed, only on OK.
TEST_F(CanalworkWindow, SiphonStructureButtonsOpenTheirDialogs) {
  CDaoHongXiHydroData& d = G_SiphonItem();
  ASSERT_GE(d.m_nSegmentCount, 3);
  d.m_Segments[1].m_nKind = DHX_LANWUSHAN;
  const float kept = d.m_LanWuShan[1].m_fXi;
  std::vector<std::string> opened;
  bool confirm = false;
  Run(
      kSiphonKind,
      [&](CCanalCalcDlg& w) {
        w.ShowPage(1);
        CSiphonSegmentTable* segments = Find<CSiphonSegmentTable>(w);
        int rack = 0;
        for (int hang = 1; hang <= segments->GetHangNum(); ++hang)
          if (segments->IsButton(hang, 3) && segments->GetButtonID(hang, 3) == 40) rack = hang;
        ASSERT_GT(rack, segments->m_first[1]);
        for (int code : {10, 20, 30, 60}) w.SendMessage(canal_tables::kCellButton, 0, code);
        // The trash rack's button is pressed in its cell: the segment is the row the grid stands on.
        auto press = [&] {
          segments->SetTopHang(rack);
          const CRect cell = segments->GetHangLieRect(rack, 3);
          suite_test::ClickThroughWindow(segments->m_hWnd, QPoint(cell.right - 3, (cell.top + cell.bottom) / 2));
        };
        const int sketches = w.SketchRedraws();
        press();
        EXPECT_EQ(segments->GetCurHang(), rack);
        EXPECT_GT(w.SketchRedraws(), sketches) << "the trash rack's change reached the window";
        EXPECT_FLOAT_EQ(d.m_LanWuShan[1].m_fS, 0.2f) << "cancelled: the part as it was";
        EXPECT_FLOAT_EQ(d.m_LanWuShan[1].m_fXi, kept);
        confirm = true;
        press();
      },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd->windowTitle().toStdString());
        suite_test::ShowForInput(dlg.m_hWnd);
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CTabLanWuShan*>(CWnd::FromHandle(q))) {
            std::vector<std::string> labels;
            for (int hang = 1; hang <= g->GetHangNum(); ++hang) labels.push_back(g->GetHangLieString(hang, 1).GetString());
            EXPECT_EQ(labels, (std::vector<std::string>{"栅条形状", "栅条宽度s(m)", "栅条间距b(m)", "拦污栅与水平面夹角α(度)"}));
            g->DealChangeData(2, 2, "0.05");
            g->DealChangeData(3, 2, "-1");  // outside its limits: refused
          }
        // Ended by its buttons, as the user ends it: OK recomputes the coefficient.
        dlg.ClickButton(confirm ? IDOK : IDCANCEL);
        return dlg.GetModalResult();
      });
  EXPECT_EQ(opened, (std::vector<std::string>{"进口局部阻力系数", "折管局部阻力系数计算", "折管局部阻力系数计算", "出水口局部阻力系数",
                                              "拦污栅", "拦污栅"}));
  EXPECT_FLOAT_EQ(d.m_LanWuShan[1].m_fS, 0.05f);
  EXPECT_FLOAT_EQ(d.m_LanWuShan[1].m_fB, 0.3f);
  // xi = 2.42 (0.05 / 0.3)^(4/3) sin 30°
  EXPECT_NEAR(d.m_LanWuShan[1].m_fXi, 0.1110f, 0.0005f);
  for (int i : {0, 2}) EXPECT_FLOAT_EQ(d.m_LanWuShan[i].m_fS, 0.2f) << "only the segment pressed";
}

// refused check keeps the window open.
TEST_F(CanalworkWindow, SiphonCalculatesFromItsWindow) {
  const int r = Run(kSiphonKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_EQ(r, static_cast<int>(IDOK));
  const std::string book = ReadFile(work.File("&WQH_0001_JG.RTF"));
  EXPECT_EQ(book.rfind("{\\rtf", 0), 0u);
  const std::string text = RtfText(book);
  EXPECT_NE(text.find("计算项目：例题"), std::string::npos);
  EXPECT_NE(book.find("\\pict"), std::string::npos) << "the sketch is in the book";
  // The head's four input tables: flow, transitions, friction, segments.
  for (const char* label : {"上游水位高程(m)", "进口渐变段型式", "计算沿程阻力系数", "结构类型"})
    EXPECT_NE(text.find(label), std::string::npos) << label;
  EXPECT_NE(text.find("假定的水流状态正确"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work.File("&WQH_0001_JG.DXF")));
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();

  // A refused run keeps the calculated book, not the head it had begun.
  G_SiphonItem().m_fSize = 0;
  Run(kSiphonKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_TRUE(open);
  EXPECT_FALSE(boxes.texts.empty());
  EXPECT_TRUE(ReadFile(work.File("&WQH_0001_JG.RTF")) == book) << "the previous book stays";
}

// ---- sluice ----------------------------------------------------------------------------

TEST_F(CanalworkWindow, SluiceRowsAndTheDesignHeadFollowTheData) {
  CShuiZhaVOVData& d = G_SluiceItem();
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    CSluiceTable* main = Find<CSluiceTable>(w);
    CSluiceCoefTable* coef = Find<CSluiceCoefTable>(w);
    EXPECT_EQ(main->Labels(),
              (std::vector<std::string>{"闸坎型式", "闸门型式", "计算目标", "判断水流状态的标准he/H", "上游水位(m)", "下游水位(m)",
                                        "堰顶高程(m)", "行进流速水头(m)", "闸门开启高度he(m)", "闸孔数", "单孔净宽(m)",
                                        "判断高淹没度的标准hs/H0"}));
    EXPECT_EQ(d.m_nOutflowState, 1);
    EXPECT_EQ(coef->Labels(),
              (std::vector<std::string>{"流量系数", "┕孔流流速系数", "收缩系数", "┕胸墙底圆弧半径R(m)", "淹没系数"}));
    main->DealChangeData(5, 2, "97");
    EXPECT_FLOAT_EQ(d.m_fDesignHead, 4.0f) << "the design head follows the head over the crest";
    main->DealChangeData(2, 2, "弧形闸门");
    EXPECT_TRUE(Has(main->Labels(), "出流状态"));
    main->DealChangeData(3, 2, "计算闸门开启高度");
    EXPECT_FALSE(Has(main->Labels(), "闸门开启高度he(m)"));
    EXPECT_TRUE(Has(main->Labels(), "设计流量Q(m3/s)"));
    coef->DealChangeData(1, 2, "交互");
    EXPECT_EQ(S(coef->Text(2, 1)), "┕流量系数值");

    // Orifice flow under a radial gate on a WES weir: no outflow or approach row,
    // its coefficients come from the calculation.
    d.m_nContractionMode = d.m_nSubmergenceMode = 0;
    main->DealChangeData(3, 2, "计算泄流能力");
    main->DealChangeData(1, 2, "WES实用堰");
    EXPECT_EQ(d.m_nFlowKind, 1);
    EXPECT_FALSE(Has(main->Labels(), "出流状态"));
    EXPECT_FALSE(Has(main->Labels(), "行进流速水头(m)"));
    EXPECT_EQ(d.m_nContractionMode, 1);
    EXPECT_EQ(d.m_nSubmergenceMode, 1);
    EXPECT_FALSE(Has(coef->Labels(), "收缩系数"));
    EXPECT_FALSE(Has(coef->Labels(), "淹没系数"));
  });
}

// Every value a contraction formula reads has its row in the coefficient grid,
// and a value typed there changes the coefficient as the formula says; a row the
// formula leaves alone is not offered.
TEST_F(CanalworkWindow, SluiceContractionRowsReachTheirFormulas) {
  CShuiZhaVOVData& d = G_SluiceItem();
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    CSluiceCoefTable* coef = Find<CSluiceCoefTable>(w);
    // The weir form, the openings and the mode; a gate opened 2.5 m under 3 m of
    // water lets the weir flow over it.
    auto setUp = [&](int crest, int openings, int mode, float e) {
      d.m_nWeirType = crest, d.m_nGateType = 0, d.m_nOpenings = openings, d.m_nContractionMode = mode, d.m_fE = e;
      d.m_fDesignHead = 3.0f, d.m_fAbutmentRadius = 0.5f;
      d.IniData();
      coef->ReSetCellData();
    };
    auto type = [&](const char* label, const char* value) {
      const std::vector<std::string> labels = coef->Labels();
      const auto at = std::find(labels.begin(), labels.end(), label);
      ASSERT_NE(at, labels.end()) << label;
      coef->DealChangeData(static_cast<int>(at - labels.begin()) + 1, 2, value);
      d.IniData();
    };
    struct Case {
      int crest, openings, mode;
      float e;
      const char* label;
      const char* value;
      std::vector<std::string> absent;
    };
    auto wdkWeir = [&] {
      float eps = 0;
      d.JS_XS_ShouSuo_KDY_WDK_Yan(eps, d.m_fB);
      return eps;
    };
    auto wdkOrifice = [&] {
      float eps = 0;
      d.JS_XS_ShouSuo_KDY_WDK_Kong(eps, d.m_fE);
      return eps;
    };
    auto ydkWeir = [&] {
      float eps = 0;
      d.JS_XS_ShouSuo_KDY_YDK_Yan(eps, d.m_fB);
      return eps;
    };
    auto wesAbutment = [&] {
      float k = 0;
      d.JS_XS_ShouSuo_WES_Yan_bian(k);
      return k;
    };
    auto wesPier = [&] {
      float k = 0;
      d.JS_XS_ShouSuo_WES_Yan_zhong(k);
      return k;
    };
    const struct {
      Case c;
      std::function<float()> coefficient;
    } cases[] = {
        {{0, 1, 1, 2.5f, "┕上游河道宽度bs(m)", "4", {"┝边墩厚度bb(m)"}}, wdkWeir},
        {{0, 3, 1, 2.5f, "┝边墩厚度bb(m)", "3", {"┕上游河道宽度bs(m)"}}, wdkWeir},
        {{0, 3, 1, 2.5f, "┕中墩厚度dz(m)", "3", {}}, wdkWeir},
        {{0, 3, 0, 2.5f, "┕收缩系数值", "0.9", {"┕中墩厚度dz(m)"}}, wdkWeir},
        {{0, 1, 1, 1.0f, "┕胸墙底圆弧半径R(m)", "0.1", {}}, wdkOrifice},
        {{1, 1, 1, 2.5f, "┝反映墩子形状影响的系数", "0.1", {}}, ydkWeir},
        {{1, 1, 1, 2.5f, "┕堰上游距堰3H至4H处的宽度(m)", "12", {"┝边墩厚度(m)"}}, ydkWeir},
        {{1, 3, 1, 2.5f, "┝边墩厚度(m)", "1.5", {"┕堰上游距堰3H至4H处的宽度(m)"}}, ydkWeir},
        {{1, 3, 1, 2.5f, "┝中墩厚度(m)", "1.6", {}}, ydkWeir},
        {{1, 3, 1, 2.5f, "┕边墩距河岸的距离(m)", "5", {}}, ydkWeir},
        {{2, 3, 1, 2.5f, "┝中墩的型式", "4型", {"┕收缩系数值"}}, wesPier},
        {{2, 3, 1, 2.5f, "┕边墩的半径R(m)", "0.3", {}}, wesAbutment},
        {{2, 3, 1, 2.5f, "┝边墩的型式", "不过水的土坝坝段作为边墩", {}}, wesAbutment},
        {{2, 1, 0, 2.5f, "┕边墩收缩系数值", "0.1", {"┕中墩收缩系数值", "┕收缩系数值"}}, wesAbutment},
        {{2, 3, 0, 2.5f, "┝边墩收缩系数值", "0.2", {}}, wesAbutment},
        {{2, 3, 0, 2.5f, "┕中墩收缩系数值", "-0.05", {}}, wesPier},
    };
    for (const auto& k : cases) {
      const Case& c = k.c;
      SCOPED_TRACE(c.label);
      setUp(c.crest, c.openings, c.mode, c.e);
      d.m_nAbutmentKind = 0;
      coef->ReSetCellData();
      ASSERT_EQ(d.m_nFlowKind, c.e > 2 ? 0 : 1);
      for (const std::string& gone : c.absent) EXPECT_FALSE(Has(coef->Labels(), gone)) << gone;
      const float before = k.coefficient();
      type(c.label, c.value);
      EXPECT_NE(k.coefficient(), before);
    }
    // The typed coefficients are the ones the WES formulas take.
    setUp(2, 3, 0, 2.5f);
    type("┝边墩收缩系数值", "0.2");
    type("┕中墩收缩系数值", "-0.05");
    EXPECT_FLOAT_EQ(wesAbutment(), 0.2f);
    EXPECT_FLOAT_EQ(wesPier(), -0.05f);
  });
}

// The sluice window is its own dialog with its one page of two grids.
TEST_F(CanalworkWindow, SluiceWindowIsItsOwnDialog) {
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    EXPECT_EQ(w.GetTemplateId(), 3020u);
    EXPECT_EQ(w.m_hWnd->windowTitle().toStdString(), "水闸水力计算");
    EXPECT_EQ(w.PageCount(), 1);
    EXPECT_NE(Find<CSluiceTable>(w), nullptr);
    EXPECT_NE(Find<CSluiceCoefTable>(w), nullptr);
  });
}

// The page "基本信息" is a dialog of its own in the tabs' area, the two grids on
// it side by side over its placeholders; Enter and Esc typed in a grid end
// neither the page nor the window.
TEST_F(CanalworkWindow, SluicePageHoldsBothGridsAndKeepsTheWindowOpenOnEnterAndEsc) {
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    auto* page = dynamic_cast<CSluiceInfoPage*>(w.PageWindow(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetTemplateId(), 3041u);
    EXPECT_EQ(page->GetParent(), &w);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(Find<CSluiceTable>(w), &page->m_main);
    EXPECT_EQ(Find<CSluiceCoefTable>(w), &page->m_coef);
    struct Place {
      CCanalTable* grid;
      int id;
      CRect rect;
    };
    for (const Place& p : {Place{&page->m_main, 206, CDialogLayout::Dlu(5, 6, 183, 150)},
                           Place{&page->m_coef, 207, CDialogLayout::Dlu(194, 6, 186, 150)}}) {
      EXPECT_EQ(p.grid->GetParent(), page);
      EXPECT_EQ(p.grid->GetDlgCtrlID(), p.id);
      const QPoint at = p.grid->m_hWnd->mapTo(page->m_hWnd, QPoint(0, 0));
      EXPECT_EQ(QRect(at, p.grid->m_hWnd->size()), QRect(p.rect.left, p.rect.top, p.rect.Width(), p.rect.Height()));
      EXPECT_TRUE(p.grid->IsWindowVisible());
    }
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
      QTest::keyClick(page->m_main.m_hWnd, key);
      QTest::keyClick(page->m_hWnd, key);
      EXPECT_FALSE(w.IsEnded()) << key;
      EXPECT_FALSE(page->IsEnded()) << key;
      EXPECT_TRUE(page->IsWindowVisible()) << key;
    }
  });
}

// A changed option reaches the window through the page, which rebuilds both
// grids itself after the window has: the coefficient grid follows the main
// grid's gate, and orifice flow over a WES weir takes its coefficient modes
// from the calculation before the grids are shown again.
TEST_F(CanalworkWindow, SluicePageRebuildsBothGridsAfterTheWindow) {
  CShuiZhaVOVData& d = G_SluiceItem();
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    auto* page = dynamic_cast<CSluiceInfoPage*>(w.PageWindow(0));
    ASSERT_NE(page, nullptr);
    const int sketches = w.SketchRedraws();
    page->m_main.DealChangeData(2, 2, "弧形闸门");
    EXPECT_EQ(w.SketchRedraws(), sketches + 1) << "the sketch is drawn once for the change";
    EXPECT_TRUE(Has(page->m_main.Labels(), "出流状态"));
    EXPECT_TRUE(Has(page->m_coef.Labels(), "┕弧门下唇切线与水平方向的夹角α(度)"));
    d.m_nWeirType = 2;
    d.m_nContractionMode = d.m_nSubmergenceMode = 0;
    page->UpdateTable();
    EXPECT_EQ(d.m_nFlowKind, 1);
    EXPECT_EQ(d.m_nContractionMode, 1);
    EXPECT_EQ(d.m_nSubmergenceMode, 1);
    EXPECT_EQ(page->SendMessage(CSluiceInfoPage::kIgnored, 0, 0), 0);
  });
}

// Coefficients show five decimals, lengths and angles three: the places a
// coefficient is read to in the calculation.
TEST_F(CanalworkWindow, SluiceCoefficientGridShowsCoefficientsToFiveDecimals) {
  CShuiZhaVOVData& d = G_SluiceItem();
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    CSluiceCoefTable* coef = Find<CSluiceCoefTable>(w);
    struct Case {
      int crest;
      float e;  // 1 m: orifice flow under 3 m of water; 2.5 m: weir flow
      const char* label;
      const char* typed;
      const char* shown;
    };
    const Case cases[] = {
        {0, 1.0f, "┕孔流流速系数", "0.955", "0.95500"},
        {1, 1.0f, "┕孔流流速系数", "0.97", "0.97000"},
        {1, 2.5f, "┝反映墩子形状影响的系数", "0.1", "0.10000"},
        {0, 1.0f, "┕胸墙底圆弧半径R(m)", "0.25", "0.250"},
        {1, 2.5f, "┕堰上游距堰3H至4H处的宽度(m)", "12", "12.000"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.label);
      d.m_nWeirType = c.crest, d.m_nGateType = 0, d.m_nOpenings = 1, d.m_nQCoefMode = d.m_nContractionMode = 1, d.m_fE = c.e;
      d.IniData();
      coef->ReSetCellData();
      const std::vector<std::string> labels = coef->Labels();
      const auto at = std::find(labels.begin(), labels.end(), c.label);
      ASSERT_NE(at, labels.end());
      const int row = static_cast<int>(at - labels.begin()) + 1;
      coef->DealChangeData(row, 2, c.typed);
      coef->ReSetCellData();
      EXPECT_EQ(S(coef->Text(row, 2)), c.shown);
    }
  });
}

// A calculation does not rewrite the item's choices: orifice flow over a WES
// weir takes no submergence coefficient, and a choice stored with the item
// stays until the page next refreshes.
TEST_F(CanalworkWindow, SluiceCalculationKeepsTheStoredCoefficientChoices) {
  EXPECT_EQ(LoadSluiceCharts(), 7);
  CShuiZhaVOVData& d = G_SluiceItem();
  d.m_nWeirType = 2, d.m_nSubmergenceMode = 0;
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    ASSERT_EQ(d.m_nFlowKind, 1);
    w.ClickButton(CCanalCalcDlg::IDC_CALC);
  });
  EXPECT_EQ(d.m_nSubmergenceMode, 0);
}

// The sluice calculates from its window with the charts the program ships: the
// book holds the input, the flow state and the discharge, beside its sketch.
// Data the calculation refuses is told, nothing is written and the window stays.
TEST_F(CanalworkWindow, SluiceCalculatesFromItsWindow) {
  EXPECT_EQ(LoadSluiceCharts(), 7);
  const int r = Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    ASSERT_NE(w.Sketch(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(work.File("&WQH_0001_JG.DXF"))) << "a sketch alone writes nothing";
    w.ClickButton(CCanalCalcDlg::IDC_CALC);
  });
  EXPECT_EQ(r, static_cast<int>(IDOK));
  EXPECT_FALSE(open);
  const std::string book = RtfText(ReadFile(work.File("&WQH_0001_JG.RTF")));
  for (const char* part : {"计算项目：例题", "[ 水闸型式简图 ]", "单孔净宽(m)", "所以属于孔流", "经计算过堰流量为：58.411(m"})
    EXPECT_NE(book.find(part), std::string::npos) << part;
  EXPECT_EQ(book.find("VarnothScript"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(work.File("&WQH_0001_JG.DXF")));
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();

  TempDir folder("canalwork_sluice_refused");
  G_strWorkPath = folder.Folder().c_str();
  G_SluiceItem().m_fUpLevel = G_SluiceItem().m_fDownLevel - 0.5f;
  Run(kSluiceKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("上游水位小于下游水位"), std::string::npos) << boxes.texts[0];
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// The book's sketch is the drawing the window shows, byte for byte: the
// calculation writes the window's sketch, it does not draw another. The weir
// is changed behind the window's back, so a second drawing would show the
// other weir.
TEST_F(CanalworkWindow, SluiceBookEmbedsTheWindowsSketch) {
  EXPECT_EQ(LoadSluiceCharts(), 7);
  TempDir shown("canalwork_sluice_shown");
  Run(kSluiceKind, [&](CCanalCalcDlg& w) {
    ASSERT_NE(w.Sketch(), nullptr);
    ASSERT_EQ(w.Sketch()->Write_MemDxf_To_File(shown.File("sketch.dxf").c_str()), 1);
    G_SluiceItem().m_nWeirType = G_SluiceItem().m_nWeirType == 0 ? 1 : 0;
    w.ClickButton(CCanalCalcDlg::IDC_CALC);
  });
  EXPECT_FALSE(open);
  const std::string written = ReadFile(work.File("&WQH_0001_JG.DXF"));
  ASSERT_FALSE(written.empty());
  EXPECT_TRUE(written == ReadFile(shown.File("sketch.dxf"))) << "the result drawing is another drawing than the sketch";
}

// A search that finds no opening says so in its book, and that book is the
// run's result: it is shown and the window closes as after any calculation.
TEST_F(CanalworkWindow, SluiceBookThatFindsNoOpeningIsShown) {
  EXPECT_EQ(LoadSluiceCharts(), 7);
  G_SluiceItem().m_nTarget = 2;  // the defaults pass 86 m3/s as an orifice, 112 as a weir: none passes 100
  const int r = Run(kSluiceKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); });
  EXPECT_EQ(r, static_cast<int>(IDOK));
  EXPECT_FALSE(open);
  const std::string book = RtfText(ReadFile(work.File("&WQH_0001_JG.RTF")));
  EXPECT_NE(book.find("没有满足流量要求的闸孔开启度"), std::string::npos) << book;
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
}

// ---- energy dissipator -----------------------------------------------------------------

// A new item opens on its one page with the excavated basin designed for one
// group, the slab calculated (the uplift column shown) and the jump-length
// grid in sight; each grid answers to its own control id.
TEST_F(CanalworkWindow, DissipatorWindowOpensOnANewItem) {
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    ASSERT_EQ(w.m_tab.GetItemCount(), 1);
    EXPECT_EQ(S(w.m_tab.GetItemText(0)), "基本信息");
    CDissipatorTable* params = Find<CDissipatorTable>(w);
    CDissipatorGroupTable* groups = Find<CDissipatorGroupTable>(w);
    CJumpLengthTable* jump = Find<CJumpLengthTable>(w);
    ASSERT_TRUE(params && groups && jump);
    EXPECT_EQ(params->GetDlgCtrlID(), 2037);
    EXPECT_EQ(groups->GetDlgCtrlID(), 2038);
    EXPECT_EQ(jump->GetDlgCtrlID(), 2039);
    EXPECT_EQ(S(params->Text(1, 2)), "下挖式消力池");
    EXPECT_EQ(S(params->Text(2, 2)), "设计尺寸");
    EXPECT_EQ(S(params->Text(3, 2)), "1");
    EXPECT_EQ(groups->GetHangNum(), 1);
    EXPECT_EQ(groups->GetLieNum(), 5);
    EXPECT_EQ(S(groups->GetTitle(5)), "扬压力\n(kPa)");
    EXPECT_EQ(ShownWidths(*groups), (std::vector<int>{40, 80, 80, 80, 80}));
    EXPECT_TRUE(jump->IsWindowVisible());
  });
}

// The page is a window of its own between the dissipator window and its grids:
// the grids lie over its placeholders, the groups and the jump length stacked
// right of the parameters, and the page answers them. A changed value goes on
// to the window, which draws its sketch again; a cell button other than the
// scour coefficient's opens nothing.
TEST_F(CanalworkWindow, DissipatorPageStandsBetweenTheWindowAndItsGrids) {
  std::vector<std::string> opened;
  Run(
      kDissipatorKind,
      [&](CCanalCalcDlg& w) {
        CDissipatorTable* params = Find<CDissipatorTable>(w);
        CDissipatorGroupTable* groups = Find<CDissipatorGroupTable>(w);
        CJumpLengthTable* jump = Find<CJumpLengthTable>(w);
        ASSERT_TRUE(params && groups && jump);
        auto* page = dynamic_cast<CDissipatorInfoPage*>(params->GetParent());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(groups->GetParent(), page);
        EXPECT_EQ(jump->GetParent(), page);
        EXPECT_EQ(page->GetParent(), &w);
        EXPECT_TRUE(page->IsWindowVisible());
        auto place = [&](CWnd* g) { return QRect(g->m_hWnd->mapTo(page->m_hWnd, QPoint(0, 0)), g->m_hWnd->size()); };
        EXPECT_LT(place(params).right(), place(groups).left());
        EXPECT_EQ(place(groups).left(), place(jump).left());
        EXPECT_LT(place(groups).bottom(), place(jump).top());
        EXPECT_GT(place(params).height(), place(groups).height() + place(jump).height());

        const int before = w.SketchRedraws();
        groups->DealChangeData(1, 2, "9.5");
        EXPECT_FLOAT_EQ(G_DissipatorItem().m_fUnitQ[0], 9.5f);
        EXPECT_EQ(w.SketchRedraws(), before + 1);
        page->SendMessage(canal_tables::kCellButton, 0, 7);

        // The ski jump hides the uplift column by its kind: the slab switch stays.
        params->DealChangeData(1, 2, "连续式挑流鼻坎");
        EXPECT_EQ(G_DissipatorItem().m_nCalcSlab, 1);
        EXPECT_EQ(ShownWidths(*groups), (std::vector<int>{39, 107, 107, 107, 0}));
        EXPECT_FALSE(jump->IsWindowVisible());
      },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd ? dlg.m_hWnd->windowTitle().toStdString() : "");
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_TRUE(opened.empty());
}

// The ski jump's scour coefficient has a button beside it: a click opens the
// reference table; closing it leaves the item as it was.
TEST_F(CanalworkWindow, RockScourButtonOpensTheReferenceTable) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  d.m_nKind = 3;
  const std::string before = work.File("before.WQE"), after = work.File("after.WQE");
  ASSERT_EQ(d.SaveData(const_cast<char*>(before.c_str())), 1);
  std::vector<std::string> opened;
  Run(
      kDissipatorKind,
      [&](CCanalCalcDlg& w) {
        CDissipatorTable* params = Find<CDissipatorTable>(w);
        ASSERT_NE(params, nullptr);
        const std::vector<std::string> rows = params->Labels();
        const int row = static_cast<int>(std::find(rows.begin(), rows.end(), "基岩冲刷系数") - rows.begin()) + 1;
        ASSERT_LE(row, params->GetHangNum());
        // The value column reaches past the grid's place: scrolled to first, as by its bar.
        ASSERT_TRUE(params->HasHScroll());
        params->SetLeftX(params->GetNeedWidth());
        const CRect cell = params->GetHangLieRect(row, 2);
        ASSERT_LE(cell.right, params->m_hWnd->width());
        suite_test::ClickThroughWindow(params->m_hWnd, QPoint(cell.right - 4, (cell.top + cell.bottom) / 2));
      },
      [&](CDialog& dlg) {
        opened.push_back(dlg.m_hWnd ? dlg.m_hWnd->windowTitle().toStdString() : "");
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_EQ(opened, (std::vector<std::string>{"基岩冲刷系数k值"}));
  ASSERT_EQ(d.SaveData(const_cast<char*>(after.c_str())), 1);
  EXPECT_EQ(ReadFile(after), ReadFile(before));
}

// The parameter grid asks for what the kind and the target need: the basin
// sizes only when they are checked, the slab's coefficients only while its
// thickness is calculated, the ski jump neither target nor basin.
TEST_F(CanalworkWindow, DissipatorParameterRowsFollowKindAndTarget) {
  const std::vector<std::string> basin = {"消能工类型",         "计算目标",           "水位流量的组数",     "上游底部高程(m)",
                                          "下游底部高程(m)",    "消力池首端宽度(m)", "消力池末端宽度(m)", "水流的动能校正系数"};
  const std::vector<std::string> slab = {"是否计算消能工底板的厚度", "消能工底板计算系数K1", "消能工底板安全系数K2",
                                         "消能工底板的饱和重度(kN/m^3~)", "脉动压强系数"};
  const std::vector<std::string> apron = {"海漫长度计算系数Ks", "河床土质允许不冲流速(m/s)"};
  auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  const std::vector<std::string> excavated = {"泄水建筑物下游收缩断面处流速系数", "消力池出流流速系数", "水跃淹没系数"};
  const std::vector<std::string> sill = {"泄水建筑物下游收缩断面处流速系数", "消力坎后收缩断面处流速系数", "过坎水流的流量系数",
                                         "水跃淹没系数"};
  const std::vector<std::string> combined = {"泄水建筑物下游收缩断面处流速系数", "坎后收缩断面处流速系数", "过坎水流的流量系数",
                                             "水跃淹没系数"};
  struct Case {
    int kind, goal, slab;
    std::vector<std::string> rows;
  } cases[] = {
      {0, 0, 1, join({basin, excavated, slab, apron})},
      {0, 0, 0, join({basin, excavated, {slab[0]}, apron})},
      {0, 1, 0, join({basin, excavated, {"消力池深度(m)", "消力池长度(m)"}})},
      {1, 0, 1, join({basin, sill, slab, apron})},
      {1, 1, 0, join({basin, {"消力坎坎高(m)", "消力坎前池长(m)"}, sill})},
      {2, 0, 1, join({basin, combined, slab, apron})},
      {2, 1, 0, join({basin, combined, {"综合消力池深度(m)", "综合消力池坎高(m)", "综合消力池长度(m)"}})},
      {3, 1, 1,
       {"消能工类型", "水位流量的组数", "挑流鼻坎顶部高程(m)", "鼻坎的挑角(度)", "下游河床高程(m)", "堰面流速系数",
        "基岩冲刷系数", "许可的冲刷坑最大后坡"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " goal " << c.goal << " slab " << c.slab);
    CEnergyDissipatorData d;
    d.m_nKind = c.kind, d.m_nTarget = c.goal, d.m_nCalcSlab = c.slab;
    CDissipatorTable params;
    params.m_pData = &d;
    params.ReSetCellData();
    EXPECT_EQ(params.Labels(), c.rows);
  }
}

// The contracted section's velocity coefficient may be 0 only in the combined
// basin; the other basins refuse it, naming the row, and keep the value.
TEST_F(CanalworkWindow, OnlyTheCombinedBasinTakesAZeroVelocityCoefficient) {
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    boxes.texts.clear();
    CEnergyDissipatorData d;
    d.m_nKind = kind;
    CDissipatorTable params;
    params.m_pData = &d;
    params.ReSetCellData();
    const std::vector<std::string> rows = params.Labels();
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), "泄水建筑物下游收缩断面处流速系数") - rows.begin()) + 1;
    ASSERT_LE(row, params.GetHangNum());
    params.DealChangeData(row, 2, "0");
    if (kind == 2) {
      EXPECT_FLOAT_EQ(d.m_fPhi, 0);
      EXPECT_TRUE(boxes.texts.empty());
    } else {
      EXPECT_FLOAT_EQ(d.m_fPhi, 0.95f);
      ASSERT_EQ(boxes.texts.size(), 1u);
      EXPECT_NE(boxes.texts[0].find("泄水建筑物下游收缩断面处流速系数"), std::string::npos) << boxes.texts[0];
    }
  }
}

// A jump coefficient typed in and stored is the item's until the page next
// refreshes: opening the window keeps it, a change of the grids puts the
// formula's own back.
TEST_F(CanalworkWindow, DissipatorKeepsATypedJumpCoefficientUntilTheNextRefresh) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  d = CEnergyDissipatorData();
  d.m_nJumpFormula = 1;
  d.m_fJumpCoef = 6.2f;
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    EXPECT_FLOAT_EQ(d.m_fJumpCoef, 6.2f);
    CDissipatorTable* params = Find<CDissipatorTable>(w);
    params->DealChangeData(3, 2, "2");
    EXPECT_EQ(d.m_nGroupCount, 2);
    EXPECT_FLOAT_EQ(d.m_fJumpCoef, 6.0f);
  });
}

TEST_F(CanalworkWindow, DissipatorForcesItsSettingsAndEditsItsGroups) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    CJumpLengthTable* jump = Find<CJumpLengthTable>(w);
    CDissipatorTable* params = Find<CDissipatorTable>(w);
    const int formula = jump->GetHangNum() - 2;
    struct Case {
      const char* formula;
      float coefficient;
    };
    for (const Case& c : {Case{"Lj=(5.9~6.15)h″c", 6.0f}, Case{"Lj=9.4(Fr-1)hc", 9.4f}, Case{"Lj=6.9(h″c-hc)", 6.9f}}) {
      jump->DealChangeData(formula, 2, c.formula);
      EXPECT_FLOAT_EQ(d.m_fJumpCoef, c.coefficient) << c.formula;
    }
    // Checking a basin calculates no slab.
    params->DealChangeData(2, 2, "校核消能能力");
    EXPECT_EQ(d.m_nCalcSlab, 0);
    EXPECT_EQ(ShownWidths(*Find<CDissipatorGroupTable>(w)), (std::vector<int>{39, 107, 107, 107, 0}))
        << "no uplift column without a slab";
    params->DealChangeData(1, 2, "连续式挑流鼻坎");
    EXPECT_FALSE(jump->IsWindowVisible());

    CDissipatorGroupTable* groups = Find<CDissipatorGroupTable>(w);
    auto set = [&](std::vector<float> q) {
      d.m_nGroupCount = static_cast<int>(q.size());
      for (size_t i = 0; i < q.size(); ++i) d.m_fUnitQ[i] = q[i];
    };
    auto got = [&] { return std::vector<float>(d.m_fUnitQ, d.m_fUnitQ + d.m_nGroupCount); };
    set({1, 2, 3});
    EXPECT_EQ(groups->DealMenuCmdIns(2), 1);
    EXPECT_EQ(got(), (std::vector<float>{1, 2, 2, 3}));
    set({1, 2, 3});
    EXPECT_EQ(groups->DealMenuCmdDel(1), 1);
    EXPECT_EQ(got(), (std::vector<float>{2, 3}));
    EXPECT_EQ(groups->DealMenuCmdAdd(), 1);
    EXPECT_EQ(got(), (std::vector<float>{2, 3, 3}));
    set({1, 2, 3});
    EXPECT_EQ(groups->DealMenuCmdCopy(1), 1);
    EXPECT_EQ(groups->DealMenuCmdPaste(3), 1);
    EXPECT_EQ(got(), (std::vector<float>{1, 2, 1, 3}));
    set({1});
    EXPECT_EQ(groups->DealMenuCmdDel(1), 0);
    d.m_nGroupCount = 100;
    EXPECT_EQ(groups->DealMenuCmdAdd(), 0);
    EXPECT_EQ(groups->DealMenuCmdIns(1), 0);
    d.m_nGroupCount = 1;
  });
}

// The row menus of the group grid and of the slab grid speak of groups.
TEST_F(CanalworkWindow, DissipatorGroupMenusNameGroups) {
  CEnergyDissipatorData d;
  CDissipatorGroupTable groups;
  CBasinSlabTable slab;
  groups.m_pData = slab.m_pData = &d;
  for (CCanalTable* g : std::initializer_list<CCanalTable*>{&groups, &slab}) {
    g->ReSetCellData();
    std::vector<std::string> entries;
    for (const CString& e : g->RowMenuTexts())
      if (!e.IsEmpty()) entries.push_back(e.GetString());
    EXPECT_EQ(entries, (std::vector<std::string>{"添加组", "插入组", "删除组", "复制组", "粘贴组"}));
  }
}

// No group count below 1 is taken; an item holding none (a damaged file) shows
// empty group and slab grids rather than rows of nothing.
TEST_F(CanalworkWindow, DissipatorGroupCountBelowOne) {
  CEnergyDissipatorData d;
  CDissipatorTable params;
  params.m_pData = &d;
  params.ReSetCellData();
  ASSERT_EQ(S(params.Text(3, 1)), "水位流量的组数");
  params.DealChangeData(3, 2, "0");
  EXPECT_EQ(d.m_nGroupCount, 1);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_NE(boxes.texts[0].find("水位流量的组数"), std::string::npos) << boxes.texts[0];
  d.m_nGroupCount = 0;
  CDissipatorGroupTable groups;
  CBasinSlabTable slab;
  groups.m_pData = slab.m_pData = &d;
  groups.ReSetCellData();
  slab.ReSetCellData();
  EXPECT_EQ(groups.GetHangNum(), 0);
  EXPECT_EQ(slab.GetHangNum(), 0);
}

// A paste the list cannot take still refreshes the page: a typed jump
// coefficient gives way to the formula's own.
TEST_F(CanalworkWindow, DissipatorGroupPasteRefusedStillRefreshesThePage) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    CDissipatorGroupTable* groups = Find<CDissipatorGroupTable>(w);
    ASSERT_NE(groups, nullptr);
    d.m_nJumpFormula = 1;
    d.m_fJumpCoef = 6.2f;
    d.m_nGroupCount = 100;
    EXPECT_EQ(groups->DealMenuCmdPaste(1), 0);
    EXPECT_EQ(d.m_nGroupCount, 100);
    EXPECT_FLOAT_EQ(d.m_fJumpCoef, 6.0f) << "the refused paste refreshed the page";
    d.m_nGroupCount = 1;
  });
}

// A copy takes any group slot of the capacity, also one past the groups in use.
TEST_F(CanalworkWindow, DissipatorGroupCopyTakesAnySlotOfTheCapacity) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) {
    CDissipatorGroupTable* groups = Find<CDissipatorGroupTable>(w);
    ASSERT_NE(groups, nullptr);
    d.m_nGroupCount = 3;
    d.m_fUnitQ[49] = 7.5f, d.m_fUpLevels[49] = 40, d.m_fDownLevels[49] = 31, d.m_fUplift[49] = 2;
    EXPECT_EQ(groups->DealMenuCmdCopy(50), 1);
    EXPECT_EQ(groups->DealMenuCmdPaste(1), 1);
    EXPECT_EQ(d.m_nGroupCount, 4);
    EXPECT_EQ((std::vector<float>{d.m_fUnitQ[0], d.m_fUpLevels[0], d.m_fDownLevels[0], d.m_fUplift[0]}),
              (std::vector<float>{7.5f, 40, 31, 2}));
    for (int row : {0, 101}) EXPECT_EQ(groups->DealMenuCmdCopy(row), 0) << row;
    d.m_nGroupCount = 1;
  });
}

// The basin design asks for the slab loads: Cancel stops the calculation with
// the window open; OK lets it finish and close.
TEST_F(CanalworkWindow, DissipatorAsksForTheSlabLoads) {
  std::vector<std::string> asked;
  auto slab = [&](int answer) {
    return [&, answer](CDialog& d) {
      asked.push_back(d.m_hWnd ? d.m_hWnd->windowTitle().toStdString() : "");
      return answer;
    };
  };
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); }, slab(IDCANCEL));
  EXPECT_TRUE(open);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "计算消力池底板厚度");
  const int r = Run(kDissipatorKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); }, slab(IDOK));
  EXPECT_EQ(r, static_cast<int>(IDOK));
  EXPECT_FALSE(open);
  EXPECT_EQ(ReadFile(work.File("&WQH_0001_JT.RTF")).rfind("{\\rtf", 0), 0u);
}

// Cancelling the basin-slab dialog is the engineer's own stop, not a refusal:
// no box follows it, the window stays open, and the book and drawing of the
// last good calculation stay on disk byte for byte.
TEST_F(CanalworkWindow, CancelledSlabDialogPutsUpNoBoxAndKeepsTheLastResults) {
  auto answer = [](int a) { return [a](CDialog&) { return a; }; };
  auto calculate = [](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); };
  ASSERT_EQ(Run(kDissipatorKind, calculate, answer(IDOK)), static_cast<int>(IDOK));
  const std::string book = ReadFile(work.File("&WQH_0001_JT.RTF"));
  const std::string drawing = ReadFile(work.File("&WQH_0001_JT.DXF"));
  ASSERT_FALSE(book.empty());
  G_DissipatorItem().m_fUnitQ[0] = 9;  // a different basin, so a new book would differ
  boxes.texts.clear();
  Run(kDissipatorKind, calculate, answer(IDCANCEL));
  EXPECT_TRUE(open);
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  EXPECT_EQ(ReadFile(work.File("&WQH_0001_JT.RTF")), book);
  EXPECT_EQ(ReadFile(work.File("&WQH_0001_JT.DXF")), drawing);
}

// A load typed into the basin-slab dialog is the item's at once: cancelling
// stops the calculation, the window stays open and the typed load stays.
TEST_F(CanalworkWindow, CancelledSlabDialogKeepsTheLoadsTyped) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  std::string typed = "(no grid)";
  std::vector<float> loads;
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); },
      [&](CDialog& dlg) {
        suite_test::ShowForInput(dlg.m_hWnd);
        loads = {d.m_fUplift[0], d.m_fWaterWeight[0], d.m_fPulsation[0]};
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CBasinSlabTable*>(CWnd::FromHandle(q))) typed = suite_test::ClickAndType(*g);
        return static_cast<int>(IDCANCEL);
      });
  EXPECT_TRUE(open);
  EXPECT_EQ(typed, "");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_NE((std::vector<float>{d.m_fUplift[0], d.m_fWaterWeight[0], d.m_fPulsation[0]}), loads);
}

// The basin-slab dialog proposes the basin found, by kind, with three
// decimals; it waits for its own answer (no close box) in the middle of the screen.
TEST_F(CanalworkWindow, BasinSlabDialogProposesTheBasinFound) {
  const std::string head = "经过计算，建议消力池尺寸为：\r\n";
  const std::string tail =
      "池长10.000(m)。\r\n\r\n根据此尺寸计算作用在底板顶面的水重；\r\n根据《水工建筑物荷载设计规范》计算脉动压力。\r\n\r\n"
      "可以根据需要在表中调整水重、脉动压力、扬压力值。";
  struct Case {
    int kind;
    const char* size;
  } cases[] = {{0, "    池深2.000(m)，"}, {1, "    坎高0.000(m)，"}, {2, "    池深2.000(m)，坎高0.000(m)，"}, {3, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CEnergyDissipatorData d;
    d.m_nKind = c.kind, d.m_fBasinDepth = 2, d.m_fSillHeight = 0, d.m_fBasinLength = 10;
    CString text;
    bool closeBox = true;
    QPoint centre, screen;
    suite_test::ModalScope hook([&](CDialog& dlg) -> int {
      if (CWnd* edit = dlg.GetDlgItem(2040)) edit->GetWindowText(text);
      closeBox = dlg.m_hWnd->windowFlags().testFlag(Qt::WindowCloseButtonHint);
      centre = dlg.m_hWnd->frameGeometry().center();
      screen = QGuiApplication::primaryScreen()->availableGeometry().center();
      return static_cast<int>(IDOK);
    });
    EXPECT_EQ(RunBasinSlabDialog(d), static_cast<int>(IDOK));
    // The edit box keeps its lines; a Qt edit hands them back ended by "\n" alone.
    std::string want = head + c.size + tail;
    for (size_t at; (at = want.find("\r\n")) != std::string::npos;) want.erase(at, 1);
    EXPECT_EQ(S(text), want);
    EXPECT_FALSE(closeBox);
    EXPECT_LE((centre - screen).manhattanLength(), 2);
  }
}

// The dissipator's two small dialogs keep their resources' proportions: the
// slab dialog its suggestion over the load grid, the scour table its picture
// filling the dialog but for a margin.
TEST_F(CanalworkWindow, TheDissipatorsSmallDialogsStandInTheirDialogUnits) {
  struct Control {
    int id;
    CRect units;
  };
  struct Case {
    const char* what;
    std::function<int()> run;
    CRect dialog;
    std::vector<Control> controls;
  };
  CEnergyDissipatorData d;
  d.m_fBasinDepth = 2, d.m_fBasinLength = 10;
  const Case cases[] = {
      {"basin slab", [&] { return RunBasinSlabDialog(d); }, CDialogLayout::Dlu(0, 0, 205, 219),
       {{2040, CDialogLayout::Dlu(7, 7, 190, 70)}, {2039, CDialogLayout::Dlu(7, 86, 190, 84)}}},
      {"rock scour", [] { return RunRockScourDialog(); }, CDialogLayout::Dlu(0, 0, 299, 196),
       {{2051, CDialogLayout::Dlu(7, 7, 285, 182)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QSize size;
    std::vector<QRect> places;
    suite_test::ModalScope hook([&](CDialog& dlg) -> int {
      suite_test::ShowForInput(dlg.m_hWnd);
      size = dlg.m_hWnd->size();
      for (const Control& k : c.controls) {
        CWnd* ctl = dlg.GetDlgItem(static_cast<UINT>(k.id));
        places.push_back(ctl && ctl->m_hWnd
                             ? QRect(ctl->m_hWnd->mapTo(dlg.m_hWnd, QPoint(0, 0)), ctl->m_hWnd->size())
                             : QRect());
      }
      return static_cast<int>(IDCANCEL);
    });
    c.run();
    EXPECT_EQ(size, QSize(c.dialog.Width(), c.dialog.Height()));
    ASSERT_EQ(places.size(), c.controls.size());
    for (size_t i = 0; i < places.size(); ++i) {
      const CRect& r = c.controls[i].units;
      EXPECT_EQ(places[i], QRect(r.left, r.top, r.Width(), r.Height())) << c.controls[i].id;
    }
  }
}

// A group whose jump is drowned needs no basin: the slab grid says so and
// offers nothing to type for it.
TEST_F(CanalworkWindow, TheSlabGridOffersOnlyTheGroupsThatNeedABasin) {
  CEnergyDissipatorData& d = G_DissipatorItem();
  d.m_nGroupCount = 2;
  d.m_fUnitQ[1] = d.m_fUnitQ[0], d.m_fUpLevels[1] = d.m_fUpLevels[0];
  d.m_fDownLevels[1] = 33.9f;
  std::vector<std::string> second, first;
  int editable = -1;
  Run(kDissipatorKind, [&](CCanalCalcDlg& w) { w.ClickButton(CCanalCalcDlg::IDC_CALC); },
      [&](CDialog& dlg) {
        suite_test::ShowForInput(dlg.m_hWnd);
        for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
          if (auto* g = dynamic_cast<CBasinSlabTable*>(CWnd::FromHandle(q))) {
            for (int lie = 2; lie <= 5; ++lie) {
              first.push_back(S(g->Text(1, lie)));
              second.push_back(S(g->Text(2, lie)));
            }
            editable = 0;
            for (int lie = 2; lie <= 5; ++lie) editable += g->CanEdit(2, lie);
          }
        return static_cast<int>(IDCANCEL);
      });
  ASSERT_EQ(d.m_nNeedDissipator[0], 1);
  ASSERT_NE(d.m_nNeedDissipator[1], 1);
  EXPECT_EQ(second, (std::vector<std::string>{"不需要消能工", "", "", ""}));
  EXPECT_EQ(editable, 0);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0], "10.820");
}

// ---- every window ----------------------------------------------------------------------

// The reference tables are pictures drawn into the dialog: each shows the
// values to read (the inlet's forms with their sketches and coefficients, the
// outlet's, the bends' formulas and figures), and "确定" closes it.
TEST_F(CanalworkWindow, ReferencePicturesShowTheirValues) {
  struct Case {
    const char* what;
    int (*run)();
    std::vector<std::string> texts;
    bool ok;
  } cases[] = {
      {"inlet", RunInletLossDialog, {"进口直角(锐缘)", "0.50", "0.25", "0.05~0.10", "0.5+0.3sinβ+0.2sin²β", "β"}, false},
      {"outlet", RunOutletLossDialog, {"1.00", "(1-A/A2)²", "A2"}, false},
      {"mitre", RunMitreBendLossDialog, {"θ = 180° - α", "ζ = 0.946 sin²(θ/2) + 2.05 sin⁴(θ/2)", "α", "θ"}, true},
      {"bend", RunCurvedBendLossDialog, {"逆时针方向", "顺时针方向", "R", "D", "参考《水力计算手册》"}, true},
      {"rock scour", RunRockScourDialog, {"难冲", ">150", "块状结构", "裂隙性质", "多张开，黏土充填，胶结很差", "0.6~0.9", "1.8", "适用于水舌入水角在30°~70°之间。"}, false},
      // The roughness heights open on the first material's table.
      {"roughness height", RunRoughnessHeightDialog, {"无缝金属管及玻璃管", "新的无缝钢管", "0.04~0.17"}, false},
      {"viscosity", RunWaterViscosityDialog, {"20", "1.002", "1.004"}, false},
      {"pipe roughness", RunPipeRoughnessDialog, {"新铸铁管", "0.012~0.013"}, false},
  };
  int shot = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<std::string> texts;
    int lines = 0;
    bool button = false;
    suite_test::ModalScope hook([&](CDialog& d) -> int {
      suite_test::ShowForInput(d.m_hWnd);
      CDxfWnd* view = nullptr;
      for (QObject* o : d.m_hWnd->findChildren<QObject*>())
        if (CWnd* w = CWnd::FromHandle(qobject_cast<QWidget*>(o)))
          if (auto* v = dynamic_cast<CDxfWnd*>(w)) view = v;
      EXPECT_NE(view, nullptr) << "a picture, not a text";
      if (view && view->m_pDxf)
        for (const DxfEntity* e = view->m_pDxf->m_pHead; e; e = e->m_pNext) {
          if (e->m_nType == DXF_TEXT) texts.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
          lines += e->m_nType == DXF_LINE || e->m_nType == DXF_ARC;
        }
      suite_test::SaveShot(d.m_hWnd, "canalwork_reference" + std::to_string(shot++));
      // The program's own picture dialogs close by their "确定" (241).
      CWnd* ok = d.GetDlgItem(241);
      button = ok && S(ok->GetWindowText()) == "确定";
      if (button) d.ClickButton(241);
      else d.EndDialog(IDCANCEL);
      return d.GetModalResult();
    });
    const int r = k.run();
    if (k.ok) {
      EXPECT_EQ(r, static_cast<int>(IDOK));
    }
    for (const std::string& t : k.texts) EXPECT_TRUE(Has(texts, t)) << t;
    EXPECT_GE(lines, 8);
    EXPECT_EQ(button, k.ok);
  }
}

// The control-velocity dialog shows the formulas its velocity comes from,
// the fall velocity's by the grain class, which follows the diameter typed;
// the trash-rack dialog shows the bar shapes it offers.
TEST_F(CanalworkWindow, GridDialogsShowTheirFormulaPictures) {
  auto texts = [](CDialog& d) {
    std::vector<std::string> out;
    for (QObject* o : d.m_hWnd->findChildren<QObject*>())
      if (CWnd* w = CWnd::FromHandle(qobject_cast<QWidget*>(o)))
        if (auto* v = dynamic_cast<CDxfWnd*>(w); v && v->m_pDxf)
          for (const DxfEntity* e = v->m_pDxf->m_pHead; e; e = e->m_pNext)
            if (e->m_nType == DXF_TEXT) out.push_back(static_cast<const DxfText*>(e)->m_strText.GetString());
    return out;
  };
  auto grid = [](CDialog& d) -> CCanalTable* {
    for (QObject* o : d.m_hWnd->findChildren<QObject*>())
      if (CWnd* w = CWnd::FromHandle(qobject_cast<QWidget*>(o)))
        if (auto* t = dynamic_cast<CCanalTable*>(w)) return t;
    return nullptr;
  };
  // The control-velocity dialog's controls: the two formula pictures, the
  // label over the first, the note, the grid, and "确定" alone to end it.
  auto controls = [](CDialog& dlg) {
    std::vector<std::string> out;
    for (UINT id : {247u, 248u, 249u}) {
      std::string kind = "none";
      for (QWidget* q : dlg.m_hWnd->findChildren<QWidget*>())
        if (CWnd* w = CWnd::FromHandle(q); w && w->GetDlgCtrlID() == id && q->isVisible())
          kind = dynamic_cast<CDxfWnd*>(w) ? "picture" : dynamic_cast<CCanalTable*>(w) ? "grid" : "other";
      out.push_back(kind);
    }
    CWnd* ok = dlg.GetDlgItem(250);
    out.push_back(ok ? S(ok->GetWindowText()) : "none");
    out.push_back(dlg.GetDlgItem(IDCANCEL) ? "cancel" : "no cancel");
    for (QLabel* q : dlg.m_hWnd->findChildren<QLabel*>()) out.push_back(q->text().toStdString());
    return out;
  };
  CDaoHongXiHydroData& d = G_SiphonItem();
  d.m_fSedimentD = 0.05f;
  std::vector<std::vector<std::string>> seen;
  std::vector<std::string> parts;
  suite_test::ModalScope hook([&](CDialog& dlg) -> int {
    suite_test::ShowForInput(dlg.m_hWnd);
    seen.push_back(texts(dlg));
    const bool velocity = dlg.GetTemplateId() == 206;
    if (velocity) parts = controls(dlg);
    if (CCanalTable* t = grid(dlg); t && velocity) {
      for (const char* dia : {"1.0", "2.0"}) {
        t->DealChangeData(1, 2, dia);
        suite_test::Pump();
        seen.push_back(texts(dlg));
      }
    }
    suite_test::SaveShot(dlg.m_hWnd, "canalwork_formula" + std::to_string(seen.size()));
    dlg.ClickButton(velocity ? 250 : IDOK);
    return dlg.GetModalResult();
  });
  EXPECT_EQ(RunSiphonSedimentDialog(d), static_cast<int>(IDOK));
  ASSERT_EQ(seen.size(), 3u);
  ASSERT_GE(parts.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.begin() + 5),
            (std::vector<std::string>{"picture", "grid", "picture", "确定", "no cancel"}));
  EXPECT_TRUE(Has(parts, "有压管流挟沙流速计算公式:"));
  EXPECT_TRUE(Has(parts, "    此为满足设计流量的不淤流速，若通过小流量时，仍产生淤积，则采用多管布置。"));
  EXPECT_TRUE(Has(seen[0], "vnp = (ω0 · ρ^(1/6) · (4Q / (π d75²))^(1/4))^(1/1.25)"));
  EXPECT_TRUE(Has(seen[0], "d≤0.1mm：ω0 = (γs - γw) / (1800μ) · d²"));
  EXPECT_TRUE(Has(seen[1], "0.1mm<d≤1.5mm：ω0 = 6.77 (γs - γw)/γw · d + (γs - γw)/(1.92γw) · (t/26 - 1)"));
  EXPECT_TRUE(Has(seen[2], "d>1.5mm：ω0 = 33.1 · sqrt((γs - γw)/(10γw) · d)"));
  EXPECT_FLOAT_EQ(d.m_fSedimentD, 2.0f);
  seen.clear();
  RunTrashRackDialog(d.m_LanWuShan[1]);
  ASSERT_EQ(seen.size(), 1u);
  for (const char* t : {"β=2.42", "β=1.035", "β=1.79", "7"}) EXPECT_TRUE(Has(seen[0], t)) << t;
}

// The trash-rack dialog edits a copy of the segment's rack: OK gives the rack
// the edits with the coefficient recomputed, Cancel leaves it as it was.
TEST_F(CanalworkWindow, TrashRackDialogChangesTheRackOnlyOnOk) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    CLanWuShan rack;
    rack.m_fXi = 0.5f;
    bool edited = false;
    suite_test::ModalScope hook([&](CDialog& dlg) -> int {
      auto* d = dynamic_cast<CDlgLanWuShan*>(&dlg);
      if (!d || !d->m_pLanWuShan) return IDCANCEL;
      // The dialog's table works on its own copy, not on the segment's rack.
      EXPECT_NE(d->m_pLanWuShan, &rack);
      d->m_pLanWuShan->m_nShape = 6;
      d->m_pLanWuShan->m_fS = 0.1f;
      d->m_pLanWuShan->m_fAlpha = 90.0f;
      edited = true;
      dlg.ClickButton(ok ? IDOK : IDCANCEL);
      return dlg.GetModalResult();
    });
    EXPECT_EQ(RunTrashRackDialog(rack), ok ? IDOK : IDCANCEL);
    ASSERT_TRUE(edited);
    if (ok) {
      EXPECT_EQ(rack.m_nShape, 6);
      EXPECT_FLOAT_EQ(rack.m_fS, 0.1f);
      // Kirschmer for the bars of shape 6 (beta 1.79): 1.79 (0.1 / 0.3)^(4/3) sin 90°.
      EXPECT_NEAR(rack.m_fXi, 1.79 * std::pow(0.1 / 0.3, 4.0 / 3.0), 1e-4);
    } else {
      EXPECT_EQ(rack.m_nShape, 0);
      EXPECT_FLOAT_EQ(rack.m_fS, 0.2f);
      EXPECT_FLOAT_EQ(rack.m_fAlpha, 30.0f);
      EXPECT_FLOAT_EQ(rack.m_fXi, 0.5f);
    }
  }
}

TEST_F(CanalworkWindow, EveryGridTakesInputThroughTheWindow) { suite_test::ExpectEveryGridTakesInput(CanalworkSettings()); }

TEST_F(CanalworkWindow, EveryDialogAToolOpensTakesInput) {
  suite_test::ExpectEveryNestedDialogTakesInput(CanalworkSettings(), "canalwork");
}

TEST_F(CanalworkWindow, EveryWindowShowsItsPagesWholeAndIsPhotographed) {
  suite_test::ExpectNothingClippedAtTheDefaultSize(CanalworkSettings(), "canalwork");
}

}  // namespace

int main(int argc, char** argv) {
  char tmpl[] = "/tmp/canalwork-window-test-XXXXXX";
  std::string dir = mkdtemp(tmpl) ? tmpl : "/tmp";
  std::string run = dir + "/run";
  mkdir(run.c_str(), 0700);
  setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
