// The editor started as the program starts it, for the window tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>

#include "JMApp.h"
#include "drawkit3d/globals.h"

// Posted layouts and repaints settle over a few rounds; a loaded machine needs more than one.
inline void Pump(int ms = 30) {
  for (int i = 0; i < 4; ++i) {
    QApplication::processEvents();
    usleep(ms * 1000);
  }
  QApplication::processEvents();
}

// The editor as the program starts it: the model's holder, the application with
// template 131, the main window and the child that 新建 opens in it. An editor
// made while another lives stands for a second program: it has a model and a
// work folder of its own and gives the first back both when it goes.
struct EditorWindow {
  std::string work;
  CJMDataHolder holder;
  CJMData& model = *holder.m_pData;
  std::unique_ptr<CWinApp> ownApp;
  CWinApp* app;
  CWnd* previousMain;
  CString previousWork = G_strWorkPath;
  CMainFrame* frame;
  CJMView* view;
  QPointer<QWidget> window;
  explicit EditorWindow(const char* folder = "cuttingmend work 1") {
    // One folder per test process: ctest runs the tests of this program side by side.
    work = (std::filesystem::temp_directory_path() / (std::string(folder) + " " + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(work);
    G_strWorkPath = work.c_str();
    if (!AfxGetApp()) {
      ownApp = std::make_unique<CWinApp>("Cuttingmend");
      AddEditorTemplate(*ownApp);
    }
    app = AfxGetApp();
    previousMain = app->m_pMainWnd;
    frame = new CMainFrame;
    EXPECT_TRUE(frame->LoadFrame(128));
    window = frame->m_hWnd;
    app->m_pMainWnd = frame;
    app->OnFileNew();
    view = frame->GetView();
    EXPECT_NE(view, nullptr);
    frame->MoveWindow(CRect(0, 0, 1000, 700));
    frame->ShowWindow(SW_SHOW);
    Pump();
    view->OnShowAll();
  }
  ~EditorWindow() {
    if (window && ownApp) {
      frame->SendMessage(WM_CLOSE, 0, 0);
    } else if (window) {
      // The second program's own documents go with its window; the first's stay.
      for (CMDIChildWnd* child : frame->GetMDIChildren())
        if (CDocument* doc = child->GetActiveDocument()) doc->OnCloseDocument();
      frame->DestroyWindow();
    }
    Pump();
    app->m_pMainWnd = previousMain;
    G_strWorkPath = previousWork;
    std::filesystem::remove_all(work);
  }
  // The main window is gone, as when the program ends.
  bool Closed() {
    Pump();
    return !window;
  }
};
