#include "JMApp.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/shx.h"
#include "mfc/paths.h"

CString CJMApp::WorkPathFrom(const std::vector<CString>& arguments) {
  CString path;
  if (arguments.empty()) path = GetProfileString("CurWorkSeting", "CurWorkPath", "");
  else path = arguments.front();
  path.Trim();
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
  return path;
}

BOOL CJMApp::InitInstance() {
  m_pHolder = std::make_unique<CJMDataHolder>();
  // The arguments as they came: the joined command line would cut a folder at its blanks.
  std::vector<CString> arguments;
  const QStringList given = QCoreApplication::arguments();
  for (qsizetype i = 1; i < given.size(); ++i) arguments.emplace_back(given[i].toUtf8().constData());
  G_strWorkPath = WorkPathFrom(arguments);
  G_strExePath = paths::ExeFolder();
  G_ShapeFont.SetTxtFont(G_strExePath, "TXT.SHX");
  G_ShapeFont.SetHzFont(G_strExePath, "HZTXT.SHX");
  G_HightText = 300;
  AddEditorTemplate(*this);
  m_pFrame = new CMainFrame;
  if (!m_pFrame->LoadFrame(128)) return FALSE;
  m_pMainWnd = m_pFrame;
  OnFileNew();
  if (!m_pFrame->GetView()) return FALSE;
  m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
  m_pFrame->SendMessage(WM_COMMAND, ID_SHOW_ALL, 0);
  m_pFrame->DragAcceptFiles();
  PlayScriptFromEnvironment();
  return TRUE;
}

void CJMApp::PlayScriptFromEnvironment() {
  const char* path = std::getenv("CUTTINGMEND_SCRIPT");
  if (!path || !*path) return;
  std::ifstream in(path, std::ios::binary);
  std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CMainFrame* frame = m_pFrame;
  // After the window has its size, so clicks land where the drawing is and catch as far as on screen:
  // the child is maximised in the main window only once the main window is, so
  // the drawing's size is taken once it has stayed the same for a while.
  QTimer::singleShot(0, [frame, script] {
    CRect client, last;
    for (int i = 0, same = 0; i < 300 && same < 10; ++i) {
      if (CJMView* view = frame->GetView()) view->GetClientRect(&client);
      same = client.Width() > 100 && client.Height() > 100 && client == last ? same + 1 : 0;
      last = client;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(10);
    }
    PlayEditorScript(*frame, script, stdout);
  });
}
