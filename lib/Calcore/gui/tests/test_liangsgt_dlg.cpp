// The beam construction-drawing dialog as a calling program opens it, driven
// through its window, headless.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QLineEdit>
#include <QTabBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calcore/gui/LiangSGTDlg.h"
#include "calcore/gui/XuanJinToolDlg.h"
#include "drawkit3d/messages.h"
#include "suite/box_recorder.h"
#include "suite/dxf_audit.h"
#include "suite/gui_test.h"
#include "suite/test_support.h"
#include "suite/window_test.h"

namespace {

// Three spans of 6 m of a frame beam with bars that pass the section rules.
CLiangSGT Beam(int n = 3) {
  CLiangSGT b;
  b.SetBaseValue(CLiangSGT::KJ_ZHU_LIANG, 0, n, 0, 30, 2, 1, 250, 250, 0, 0, 1, 0, 1, 0, 0);
  for (int i = 0; i < n; ++i) {
    b.SetKuaValue(i, 6000, 250, 500, 100);
    LiangSGT_Kua& k = b.m_Kua[i];
    k.ZJXia0.m_szPaiPJ[0] = "3D20";
    k.ZJShang0.m_szPaiPJ[0] = "2D14";
    k.GJ0.m_szPJ = "d8@200";
    k.ZJXia0.Reset(0);
    k.ZJShang0.Reset(0);
    k.GJ0.Reset();
    k.ZJXia = k.ZJXia0, k.ZJShang = k.ZJShang0, k.GJ = k.GJ0;
  }
  for (int j = 0; j <= n; ++j) {
    b.SetZhiZuoValue(j, 1, 400, 200, "A");
    b.m_ZhiZuo[j].ZJ0.m_szPaiPJ[0] = "2D20";
    b.m_ZhiZuo[j].ZJ0.Reset(0);
    b.m_ZhiZuo[j].ZJ = b.m_ZhiZuo[j].ZJ0;
  }
  return b;
}

std::string Saved(const CLiangSGT& b) {
  suite_test::TempDir dir("liangsgt_dlg");
  const std::string f = dir.File("b.lsg");
  if (!b.SaveFile(f.c_str())) return "(not saved)";
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// What a test does in the dialog, and how it answers the dialogs the edit dialog opens.
struct Script {
  std::function<void(CDlgLiangSGT&)> act;
  std::string fileToAnswer;                        // the name a file dialog is given ("" cancels it)
  std::function<void(CDlgXuanJinTool&)> xuanJin;   // the bar-selection tool
};

Script Act(std::function<void(CDlgLiangSGT&)> act) {
  Script s;
  s.act = std::move(act);
  return s;
}

int RunDialog(CLiangSGT& beam, const Script& s) {
  suite_test::ModalScope hook([&](CDialog& d) -> int {
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
      if (s.fileToAnswer.empty()) return IDCANCEL;
      f->SetPathName(s.fileToAnswer.c_str());
      return IDOK;
    }
    if (auto* tool = dynamic_cast<CDlgXuanJinTool*>(&d)) {
      if (s.xuanJin) s.xuanJin(*tool);
      if (!d.IsEnded()) d.ClickButton(CDlgXuanJinTool::IDC_CLOSE);
      return d.GetModalResult();
    }
    auto* dlg = dynamic_cast<CDlgLiangSGT*>(&d);
    if (!dlg) return IDCANCEL;
    suite_test::ShowForInput(d.m_hWnd);
    if (s.act) s.act(*dlg);
    if (!d.IsEnded()) d.ClickButton(IDCANCEL);
    return d.GetModalResult();
  });
  return RunModifyLiangSGT(&beam, nullptr);
}

void Click(CWnd* w) {
  ASSERT_TRUE(w && w->m_hWnd);
  ASSERT_TRUE(w->m_hWnd->isVisible());
  suite_test::ClickThroughWindow(w->m_hWnd, w->m_hWnd->rect().center());
}

// Clicks cell (hang, lie) of a grid in sight and types text with Enter.
void TypeInto(CTableWnd& g, int hang, int lie, const std::string& text) {
  const CRect rc = g.GetHangLieRect(hang, lie);
  suite_test::ClickThroughWindow(g.m_hWnd, QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2));
  ASSERT_EQ(g.GetCurHang(), hang);
  ASSERT_EQ(g.GetCurLie(), lie);
  if (auto* e = qobject_cast<QLineEdit*>(g.GetEditWidget())) e->selectAll();
  suite_test::TypeThroughWindow(g.m_hWnd->window()->windowHandle(), text);
}

QTabBar* Tabs(CDlgLiangSGT& d) { return qobject_cast<QTabBar*>(d.GetDlgItem(CDlgLiangSGT::IDC_TAB)->m_hWnd); }

bool Enabled(CDlgLiangSGT& d, UINT id) { return d.GetDlgItem(id)->m_hWnd->isEnabled(); }

// The temporary folder of the process, for the life of the scope.
class TempFolderScope {
 public:
  explicit TempFolderScope(const std::string& folder) {
    if (const char* t = std::getenv("TMPDIR")) m_had = true, m_old = t;
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TempFolderScope() {
    if (m_had) setenv("TMPDIR", m_old.c_str(), 1);
    else unsetenv("TMPDIR");
  }

 private:
  bool m_had = false;
  std::string m_old;
};

bool Logged(const std::string& part) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(part) != std::string::npos) return true;
  return false;
}

TEST(BeamDrawingDialog, OpensWithItsTitleTabsAndUnclippedControls) {
  CLiangSGT b = Beam();
  std::vector<std::string> cut;
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
     CString title;
     d.GetWindowText(title);
     EXPECT_STREQ(title.GetString(), "梁施工图配筋修改");
     QTabBar* tabs = Tabs(d);
     ASSERT_EQ(tabs->count(), 2);
     EXPECT_EQ(tabs->tabText(0).toStdString(), " 配筋信息");
     EXPECT_EQ(tabs->tabText(1).toStdString(), " 几何信息");
     EXPECT_TRUE(d.m_pagePeiJin.m_hWnd->isVisible());
     EXPECT_FALSE(d.m_pageJiHe.m_hWnd->isVisible());
     EXPECT_FALSE(d.GetDlgItem(CDlgLiangSGT::IDC_SAVE)->m_hWnd->isVisible());  // not stand-alone
     EXPECT_FALSE(Enabled(d, CDlgLiangSGT::IDC_UNDO));
     EXPECT_FALSE(Enabled(d, CDlgLiangSGT::IDC_REDO));
     EXPECT_FALSE(d.m_pagePeiJin.MessageShown());
     EXPECT_EQ(d.CurrentView(), CDlgLiangSGT::kViewShiGong);
     EXPECT_STREQ(b.m_ZhiZuo[3].szZhouHao, "D");  // the default labels numbered
     cut = suite_test::LookAtEveryTab(d, "liangsgt_dlg");
   }));
  EXPECT_TRUE(cut.empty()) << cut.front();
}

TEST(BeamDrawingDialog, RefusedDesignationShowsTheLineAndIsRestored) {
  CLiangSGT b = Beam();
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
    CDlgLiangSGTPeiJin& page = d.m_pagePeiJin;
    TypeInto(page.m_tabGJ, 2, 4, "2Q");
    ASSERT_TRUE(page.MessageShown());
    const std::string msg = page.Message().GetString();
    EXPECT_EQ(msg.rfind("非法修改: ", 0), 0u) << msg;
    EXPECT_GT(msg.size(), std::string("非法修改:  [*已恢复原值*]").size());
    EXPECT_EQ(msg.substr(msg.size() - std::string(" [*已恢复原值*]").size()), " [*已恢复原值*]");
    EXPECT_EQ(b.m_ZhiZuo[1].ZJ.m_szPaiPJ[0], "2D20");
    EXPECT_EQ(page.m_tabGJ.GetHangLieString(2, 4), "2D20");
    // The next accepted edit hides the line.
    TypeInto(page.m_tabGJ, 7, 3, "4D22");
    EXPECT_FALSE(page.MessageShown());
    EXPECT_EQ(b.m_Kua[0].ZJXia.m_szPaiPJ[0], "4D22");
    // Clicking into the line hides it at once.
    TypeInto(page.m_tabGJ, 7, 4, "5Q");
    ASSERT_TRUE(page.MessageShown());
    Click(page.GetDlgItem(CDlgLiangSGTPeiJin::IDC_MESSAGE));
    EXPECT_FALSE(page.MessageShown());
    EXPECT_TRUE(page.Message().IsEmpty());
  }));
}

TEST(BeamDrawingDialog, EqualInputCopiesTheFirstColumnThroughTheWindow) {
  CLiangSGT b = Beam();
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
    suite_test::ChooseTab(Tabs(d), 1);
    ASSERT_TRUE(d.m_pageJiHe.m_hWnd->isVisible());
    CTabSize& size = d.m_pageJiHe.m_tabSize;
    EXPECT_EQ(size.GetCell(3, 3)->GetState(), ETCELL_STATE_READONLY);  // heights are the caller's
    const CRect check = size.GetHangLieRect(5, 2);
    suite_test::ClickThroughWindow(size.m_hWnd, QPoint((check.left + check.right) / 2, (check.top + check.bottom) / 2));
    ASSERT_EQ(size.m_bEqual[CTabSize::kSupportWidth], 1);
    TypeInto(size, 5, 3, "450");
    for (int j = 0; j <= 3; ++j) EXPECT_EQ(b.m_ZhiZuo[j].fKuan, 450) << j;
    EXPECT_EQ(size.GetCell(5, 4)->GetState(), ETCELL_STATE_READONLY);  // drawn again after the edit
  }));
  EXPECT_EQ(b.m_ZhiZuo[2].fKuan, 450);  // left with "返回": the edit stays in the caller's beam
}

TEST(BeamDrawingDialog, SixChangedRefreshesDropTheFirstState) {
  CLiangSGT b = Beam();
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
    d.ClickButton(CDlgLiangSGT::IDC_REFRESH);
    EXPECT_EQ(d.Top(), 0);  // nothing changed, nothing kept
    for (int k = 1; k <= 6; ++k) {
      std::snprintf(b.m_szName, sizeof b.m_szName, "L-%d", k + 1);
      Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    }
    EXPECT_EQ(d.Top(), 5);
    EXPECT_STREQ(d.UndoSlot(0)->m_szName, "L-2");
    EXPECT_TRUE(Enabled(d, CDlgLiangSGT::IDC_UNDO));
    EXPECT_FALSE(Enabled(d, CDlgLiangSGT::IDC_REDO));
    for (int k = 0; k < 5; ++k) Click(d.GetDlgItem(CDlgLiangSGT::IDC_UNDO));
    EXPECT_EQ(d.Top(), 0);
    EXPECT_STREQ(b.m_szName, "L-2");
    EXPECT_FALSE(Enabled(d, CDlgLiangSGT::IDC_UNDO));
    EXPECT_TRUE(Enabled(d, CDlgLiangSGT::IDC_REDO));
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REDO));
    EXPECT_STREQ(b.m_szName, "L-3");
    // A new state after undo takes the next slot only; the later states stay
    // and redo reaches them.
    std::snprintf(b.m_szName, sizeof b.m_szName, "%s", "KL-9");
    d.ClickButton(CDlgLiangSGT::IDC_REFRESH);
    EXPECT_EQ(d.Top(), 2);
    EXPECT_STREQ(d.UndoSlot(2)->m_szName, "KL-9");
    ASSERT_NE(d.UndoSlot(3), nullptr);
    EXPECT_STREQ(d.UndoSlot(3)->m_szName, "L-5");
    CString top;
    d.GetDlgItemText(CDlgLiangSGT::IDC_TOP, top);
    EXPECT_STREQ(top.GetString(), "2");
    EXPECT_TRUE(Enabled(d, CDlgLiangSGT::IDC_REDO));
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REDO));
    EXPECT_EQ(d.Top(), 3);
    EXPECT_STREQ(b.m_szName, "L-5");
  }));
}

TEST(BeamDrawingDialog, HowItEndsDecidesWhatTheCallerKeeps) {
  // Every way out keeps the edits in the caller's beam; "返回" without an
  // edit gives the beam back byte for byte.
  struct Case {
    UINT button;
    int result;
    bool edit;
  };
  const Case cases[] = {{CDlgLiangSGT::IDC_EXIT, 30, true},
                        {CDlgLiangSGT::IDC_OK, 1, true},
                        {IDCANCEL, 0, true},
                        {IDCANCEL, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.result << (c.edit ? " edited" : " left"));
    CLiangSGT b = Beam();
    b.m_bEdit[7] = 1;
    const std::string before = Saved(b);
    int editsBefore[13];
    std::copy(std::begin(b.m_bEdit), std::end(b.m_bEdit), editsBefore);
    const int r = RunDialog(b, Act([&](CDlgLiangSGT& d) {
      if (c.edit) {
        TypeInto(d.m_pagePeiJin.m_tabGJ, 7, 3, "4D22");
        TypeInto(d.m_pagePeiJin.m_tabHuiTu, 1, 2, "KL-2");
        suite_test::ChooseTab(Tabs(d), 1);
        TypeInto(d.m_pageJiHe.m_tabZong, 1, 2, "4");
        Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
      }
      Click(d.GetDlgItem(c.button));
      EXPECT_TRUE(d.IsEnded());
    }));
    EXPECT_EQ(r, c.result);
    if (c.edit) {
      EXPECT_STREQ(b.m_szName, "KL-2");
      EXPECT_EQ(b.m_nKua, 4);
      EXPECT_EQ(b.m_Kua[0].ZJXia.m_szPaiPJ[0], "4D22");
      EXPECT_FALSE(b.m_Kua[3].ZJXia.m_szPaiPJ[0].IsEmpty());  // the new span got default bars
      EXPECT_EQ(b.m_Kua[3].nJiaMiJianJu, 100);
    } else {
      EXPECT_EQ(Saved(b), before);
      EXPECT_STREQ(b.m_szName, "L-1");
      EXPECT_STREQ(b.m_ZhiZuo[1].szZhouHao, "A");
      EXPECT_TRUE(std::equal(std::begin(b.m_bEdit), std::end(b.m_bEdit), editsBefore));
    }
  }
}

TEST(BeamDrawingDialog, StandAloneSaveAndOpenRoundTripResetsUndo) {
  suite_test::TempDir dir("liangsgt_dlg");
  const std::string file = dir.File("beam");  // the extension is added
  CLiangSGT b = Beam();
  b.m_bDuLi = 1;
  Script s;
  s.fileToAnswer = file;
  s.act = [&](CDlgLiangSGT& d) {
    EXPECT_TRUE(d.GetDlgItem(CDlgLiangSGT::IDC_SAVE)->m_hWnd->isVisible());
    EXPECT_TRUE(d.GetDlgItem(CDlgLiangSGT::IDC_OPEN)->m_hWnd->isVisible());
    EXPECT_EQ(b.m_bEdit[0], 1);  // every edit allowed
    EXPECT_FALSE(b.m_Kua[0].ZJXia.m_szPaiPJ[0].IsEmpty());
    TypeInto(d.m_pagePeiJin.m_tabHuiTu, 1, 2, "KL-5");
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_SAVE));
    ASSERT_TRUE(std::filesystem::exists(file + ".lsg"));
    TypeInto(d.m_pagePeiJin.m_tabHuiTu, 1, 2, "KL-6");
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    ASSERT_EQ(d.Top(), 2);
    s.fileToAnswer = file + ".lsg";
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_OPEN));
    EXPECT_STREQ(b.m_szName, "KL-5");
    EXPECT_EQ(d.Top(), 0);
    EXPECT_EQ(d.UndoSlot(1), nullptr);
    EXPECT_STREQ(d.UndoSlot(0)->m_szName, "KL-5");
    EXPECT_FALSE(Enabled(d, CDlgLiangSGT::IDC_UNDO));
    EXPECT_EQ(d.m_pagePeiJin.m_tabHuiTu.GetHangLieString(1, 2), "KL-5");
    d.ClickButton(CDlgLiangSGT::IDC_EXIT);
  };
  EXPECT_EQ(RunDialog(b, s), 30);
}

TEST(BeamDrawingDialog, BarResetTakesTheInitialBarsAgain) {
  CLiangSGT b = Beam();
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
    TypeInto(d.m_pagePeiJin.m_tabGJ, 7, 3, "4D22");
    TypeInto(d.m_pagePeiJin.m_tabGJ, 2, 3, "3D20");
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    ASSERT_EQ(d.Top(), 1);
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_RESET_BARS));
    EXPECT_EQ(b.m_Kua[0].ZJXia.m_szPaiPJ[0], "3D20");
    EXPECT_EQ(b.m_ZhiZuo[0].ZJ.m_szPaiPJ[0], "2D20");
    EXPECT_EQ(d.m_pagePeiJin.m_tabGJ.GetHangLieString(7, 3), "3D20");
    EXPECT_EQ(d.Top(), 2);
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_UNDO));
    EXPECT_EQ(b.m_Kua[0].ZJXia.m_szPaiPJ[0], "4D22");
  }));
}

TEST(BeamDrawingDialog, DamagedFileIsRefusedAndTheBeamKept) {
  suite_test::TempDir dir("liangsgt_dlg");
  const std::string file = dir.File("bad.lsg");
  {
    std::ofstream out(file);
    out << "KL-9\n1,1,0.000000\n99,0,0\n";
  }
  CLiangSGT b = Beam();
  b.m_bDuLi = 1;
  Script s;
  s.fileToAnswer = file;
  s.act = [&](CDlgLiangSGT& d) {
    const std::string before = Saved(b);
    ClearMessageLog();
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_OPEN));
    EXPECT_EQ(Saved(b), before);
    EXPECT_TRUE(Logged("不是完整的梁施工图文件"));
    EXPECT_EQ(d.Top(), 0);
  };
  RunDialog(b, s);
}

TEST(BeamDrawingDialog, InsertWritesThePrivateDxfAndStaysOpen) {
  suite_test::TempDir tmp("liangsgt_tmp");
  TempFolderScope scope(tmp.Path());
  CLiangSGT b = Beam();
  b.m_bInsertCad = 1;
  std::string written;
  const int r = RunDialog(b, Act([&](CDlgLiangSGT& d) {
    CString text;
    d.GetDlgItemText(CDlgLiangSGT::IDC_OK, text);
    EXPECT_STREQ(text.GetString(), "插入AutoCAD");
    ClearMessageLog();
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_OK));
    EXPECT_FALSE(d.IsEnded());
    written = d.DxfFile().GetString();
  }));
  EXPECT_EQ(r, 0);
  ASSERT_FALSE(written.empty()) << "nothing drawn to write";
  const std::filesystem::path f(written);
  EXPECT_EQ(f.filename(), "~qk50~.dxf");
  EXPECT_EQ(f.parent_path().parent_path(), std::filesystem::path(tmp.Path()));  // a folder of its own
  struct stat st {};
  ASSERT_EQ(stat(f.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(Logged(written));
  const suite_test::DxfAudit audit = suite_test::AuditDxf(written);
  if (!audit.skipped) {
    EXPECT_TRUE(audit.Clean()) << audit.output;
  }

  CLiangSGT c = Beam();
  c.m_bInsertCad = 1;
  c.m_bCloseAfterInsert = 1;
  EXPECT_EQ(RunDialog(c, Act([&](CDlgLiangSGT& d) { d.ClickButton(CDlgLiangSGT::IDC_OK); })), 30);
}

TEST(BeamDrawingDialog, BarSelectionReportsTheChosenScheme) {
  CLiangSGT b = Beam();
  Script s;
  s.xuanJin = [](CDlgXuanJinTool& t) {
    dynamic_cast<CListBox*>(t.Page(0)->GetDlgItem(CDlgXuanJinPage::IDC_LIST))->UserSelect(1);
    t.ClickButton(CDlgXuanJinTool::IDC_APPLY);
  };
  s.act = [&](CDlgLiangSGT& d) {
    ClearMessageLog();
    const std::string before = Saved(b);
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_XUANJIN));
    EXPECT_TRUE(Logged("选中方案: 4d16,  804(mm2),  0.53%")) << (MessageLog().empty() ? "" : MessageLog().back().text.GetString());
    EXPECT_EQ(Saved(b), before);  // the beam is not changed
  };
  RunDialog(b, s);
  // Closed without a pick: nothing said.
  s.xuanJin = nullptr;
  s.act = [&](CDlgLiangSGT& d) {
    ClearMessageLog();
    d.ClickButton(CDlgLiangSGT::IDC_XUANJIN);
    EXPECT_FALSE(Logged("选中方案"));
  };
  RunDialog(b, s);
}

TEST(BeamDrawingDialog, ViewsAndGeometryEditsRedrawTheDimensionDrawing) {
  CLiangSGT b = Beam();
  RunDialog(b, Act([&](CDlgLiangSGT& d) {
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_VIEW_CC));
    EXPECT_EQ(d.CurrentView(), CDlgLiangSGT::kViewChiCun);
    EXPECT_EQ(d.m_nRadio, 2);
    EXPECT_EQ(d.m_wndDxf.m_pDxf, d.Pen(CDlgLiangSGT::kViewChiCun));
    const CPenSGT* pen = d.Pen(CDlgLiangSGT::kViewChiCun);
    const CPenSGT* other = d.Pen(CDlgLiangSGT::kViewShiGong);
    suite_test::ChooseTab(Tabs(d), 1);
    TypeInto(d.m_pageJiHe.m_tabSize, 5, 3, "500");
    EXPECT_EQ(b.m_ZhiZuo[0].fKuan, 500);
    EXPECT_NE(d.Pen(CDlgLiangSGT::kViewChiCun), pen);  // drawn again at once
    EXPECT_EQ(d.Pen(CDlgLiangSGT::kViewShiGong), other);  // the others wait for the refresh
    EXPECT_EQ(d.m_wndDxf.m_pDxf, d.Pen(CDlgLiangSGT::kViewChiCun));
    EXPECT_EQ(d.IsDataChanged(), 1);  // against the state of the last refresh
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    EXPECT_EQ(d.IsDataChanged(), 0);
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_VIEW_ZJ));
    EXPECT_EQ(d.CurrentView(), CDlgLiangSGT::kViewZongJin);
    EXPECT_EQ(d.m_nRadio, 1);
  }));
}

TEST(BeamDrawingDialog, EveryGridOnBothTabsTakesTypedValues) {
  CLiangSGT b = Beam();
  b.m_bDuLi = 1;
  std::vector<std::string> lines;
  RunDialog(b, Act([&](CDlgLiangSGT& d) { lines = suite_test::ClickEveryGrid(d); }));
  EXPECT_GE(lines.size(), 6u);
  // The walk types a letter into the first bar cell; the bar grid refuses it
  // in the page's message line rather than in a box (the line is tested above).
  std::vector<std::string> faults;
  for (const std::string& f : suite_test::Faults(lines))
    if (f.find("grid 32526: typed A ") == std::string::npos) faults.push_back(f);
  EXPECT_TRUE(faults.empty()) << faults.front();
}

// One section result of the national-standard design with its chosen bars.
CLiangJMResult Section(const char* top, const char* bottom, float asTop, float asBottom) {
  CLiangJMResult r;
  CLiangXuanJinRes& x = r.m_XuanJin;
  x.m_ZongJinShang.m_szPaiPJ[0] = top;
  x.m_ZongJinXia.m_szPaiPJ[0] = bottom;
  x.m_GuJin.m_szPJ = "d8@200";
  x.m_ZongJinShang.Reset(0);
  x.m_ZongJinXia.Reset(0);
  x.m_GuJin.Reset();
  r.m_fAsShangZong = asTop;
  r.m_fAsXiaZong = asBottom;
  r.m_fAsvZong = 200;
  r.m_arrFangAn.Add(x);
  r.m_nMianJiState = r.m_nXuanJinState = 1;
  return r;
}

TEST(BeamDrawingDialog, NationalStandardFrameBeamEndToEnd) {
  CLiangSGT_GB gb;
  gb.SetBaseValue(CLiangSGT::KJ_ZHU_LIANG, 2, 3, 0, 30, 2, 1, 250, 250, 0, 0);
  gb.SetSGTParameter("KL-1", 1, 1, 40, 20, 100, 0, 1, 0, 100, 1, 1, 1.0f);
  for (int i = 0; i < 3; ++i) {
    gb.m_Kua[i].fL = 6000, gb.m_Kua[i].fH = 500, gb.m_Kua[i].fB = 250;
    gb.m_Kua[i].JMRes[0] = Section("3D20", "2D18", 900, 400);
    gb.m_Kua[i].JMRes[1] = Section("2D14", "3D20", 200, 900);
    gb.m_Kua[i].JMRes[2] = Section("3D20", "2D18", 900, 400);
  }
  ASSERT_EQ(gb.Data2LiangSGT(0, 5), 1);
  CLiangSGT& beam = gb.m_Sgt;
  ASSERT_EQ(beam.m_nKua, 3);
  const std::string before = Saved(beam);
  int r = RunDialog(beam, Act([&](CDlgLiangSGT& d) {
    CString title;
    d.GetWindowText(title);
    EXPECT_STREQ(title.GetString(), "梁施工图配筋修改");
    EXPECT_EQ(Tabs(d)->tabText(0).toStdString(), " 配筋信息");
    EXPECT_EQ(Tabs(d)->tabText(1).toStdString(), " 几何信息");
    EXPECT_NE(d.Pen(CDlgLiangSGT::kViewShiGong)->m_pHead, nullptr);
    CTabGJ& bars = d.m_pagePeiJin.m_tabGJ;
    // A seismic frame beam runs its top bars through: the mode is fixed.
    EXPECT_EQ(bars.GetCell(5, 3)->GetState(), ETCELL_STATE_READONLY);
    const CString kept = beam.m_Kua[1].ZJXia.m_szPaiPJ[0];
    TypeInto(bars, 7, 4, "3Q20");
    EXPECT_EQ(d.m_pagePeiJin.Message().Find("非法修改: "), 0);
    EXPECT_EQ(beam.m_Kua[1].ZJXia.m_szPaiPJ[0], kept);
    const CRect check = bars.GetHangLieRect(7, 2);
    suite_test::ClickThroughWindow(bars.m_hWnd, QPoint((check.left + check.right) / 2, (check.top + check.bottom) / 2));
    TypeInto(bars, 7, 3, "4D22");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(beam.m_Kua[i].ZJXia.m_szPaiPJ[0], "4D22") << i;
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_REFRESH));
    EXPECT_EQ(d.Top(), 1);
  }));
  EXPECT_EQ(r, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(beam.m_Kua[i].ZJXia.m_szPaiPJ[0], "4D22") << i;  // "返回" keeps the edits
  EXPECT_NE(Saved(beam), before);
  r = RunDialog(beam, Act([&](CDlgLiangSGT& d) {
    TypeInto(d.m_pagePeiJin.m_tabGJ, 7, 3, "4D22");
    Click(d.GetDlgItem(CDlgLiangSGT::IDC_OK));
  }));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(beam.m_Kua[0].ZJXia.m_szPaiPJ[0], "4D22");
  EXPECT_GT(beam.m_aGangJin.GetSize(), 0);
}

}  // namespace

SUITE_GUI_TEST_MAIN()
