// A module program on a copy of a project, used as a person uses it: every item of
// every type opened with its item bar's "算" and its design dialog left with Esc.
// For the tests of the programs (they link the framework); header only.
#pragma once

#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "suite/gui_test.h"
#include "suite/fresh_frames.h"
#include "suite/test_support.h"

namespace suite_test {

// What an item file was: its bytes and its time.
struct FileState {
  std::string bytes;
  std::filesystem::file_time_type time;
  bool operator==(const FileState&) const = default;
};

inline FileState StateOf(const std::string& path) {
  std::error_code ec;
  return {ReadFile(path), std::filesystem::last_write_time(path, ec)};
}

// The item files ("&<prefix>_nnnn.DAT") of a work folder, each set a day back so
// that a rewrite, even of the same bytes, shows in its time.
inline std::map<std::string, FileState> AgedItemFiles(const std::string& folder, const CModuleSettings& m) {
  std::map<std::string, FileState> out;
  const std::string prefix = "&" + std::string(m.itemPrefix.GetString()) + "_";
  const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(26);
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || e.path().extension() != ".DAT") continue;
    std::filesystem::last_write_time(e.path(), past);
    out[name] = StateOf(e.path().string());
  }
  return out;
}

// Starts the program on the folder (all item types chosen when it asks), runs
// `each` with every item document once its items are listed, and closes it. The
// program's own design dialogs get Esc (after `design`, when given, has acted
// in the dialog; it does not see the dialogs a design dialog opens); a file
// dialog or a template choice is cancelled; message boxes are answered OK and
// kept in `boxes`.
inline bool RunProgramOn(CModuleApp& app, const std::string& folder, const std::string& cfgFolder,
                         const std::function<void(CBbDoc&)>& each, std::vector<std::string>& boxes,
                         int* dialogsLeft = nullptr, const std::function<void(CDialog&)>& design = {}) {
  int depth = 0;
  auto oldBoxes = SetMessageBoxHandler([&](const CString& t, const CString&, UINT) {
    boxes.push_back(t.GetString());
    return static_cast<int>(IDOK);
  });
  SetModalHook([&](CDialog& d) {
    if (auto* items = dynamic_cast<CCalcItemsDlg*>(&d)) {
      auto* list = static_cast<CListBox*>(items->GetDlgItem(CCalcItemsDlg::IDC_LIST));
      for (int i = 0; i < list->GetCount(); ++i) list->SetSel(i, TRUE);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (d.GetTemplateId() == CTemplateChoiceDlg::IDD && Module().templateCancelAddsNothing) {
      // Where leaving the choice adds nothing, the engineer takes the first
      // template to have an item at all.
      if (auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(CTemplateChoiceDlg::IDC_LIST))) list->SetCurSel(0);
      d.ClickButton(IDOK);
      return d.GetModalResult();
    }
    if (dynamic_cast<CFileDialog*>(&d) || d.GetTemplateId() == CTemplateChoiceDlg::IDD) return static_cast<int>(IDCANCEL);
    if (design && depth == 0) {
      ++depth;
      design(d);
      --depth;
      if (d.IsEnded()) return d.GetModalResult();
    }
    // The design dialog: Esc, as a person leaves it.
    QTest::keyClick(d.m_hWnd, Qt::Key_Escape);
    if (dialogsLeft) ++*dialogsLeft;
    return d.IsEnded() ? d.GetModalResult() : static_cast<int>(IDCANCEL);
  });
  app.SetProfilePath((cfgFolder + "program.ini").c_str());
  app.m_lpCmdLine = folder.c_str();
  const bool started = app.InitInstance() && GetMainFrame();
  if (started) {
    std::vector<CBbDoc*> docs;
    for (CDocTemplate* t : app.GetDocTemplates())
      for (CDocument* d : t->GetDocuments())
        if (auto* b = dynamic_cast<CBbDoc*>(d)) docs.push_back(b);
    for (CBbDoc* doc : docs) each(*doc);
  }
  SetModalHook(nullptr);
  SetMessageBoxHandler([](const CString&, const CString&, UINT) { return static_cast<int>(IDNO); });
  if (CBaseMFrame* f = GetMainFrame()) f->SendMessage(WM_CLOSE);
  Pump();
  app.m_pMainWnd = nullptr;
  AfxReleaseInstance(Module().mainWndClass);
  // The next start in the same test program begins with no project held.
  G_ProjectData.Reset();
  SetMessageBoxHandler(oldBoxes);
  return started;
}

// "算" on every item of the document, one after the other.
inline void CalculateEveryItem(CBbDoc& doc) {
  CComboBox* items = doc.ItemCombo();
  auto* frame = static_cast<CSplitterFrame*>(doc.GetFrames().front());
  for (int i = 0; items && i < items->GetCount(); ++i) {
    items->SetCurSel(i);
    static_cast<CButton*>(frame->m_wndBar.GetDlgItem(int(Module().calcItemId)))->Click();
    Pump();
  }
}

}  // namespace suite_test
