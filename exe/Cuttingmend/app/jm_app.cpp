#include "JMApp.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "codebook/material.h"
#include "drawkit3d/globals.h"

CString CJMApp::WorkPathFrom(const CString& commandLine) {
  CString path = commandLine;
  path.Trim();
  if (path.GetLength() >= 2 && path[0] == '"' && path[path.GetLength() - 1] == '"')
    path = path.Mid(1, path.GetLength() - 2);
  if (path.IsEmpty()) path = GetProfileString("CurWorkSeting", "CurWorkPath", "");
  if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
  return path;
}

BOOL CJMApp::InitInstance() {
  m_pModel = std::make_unique<CJMData>();
  G_strWorkPath = WorkPathFrom(m_lpCmdLine);
  G_HightText = 300;
  m_pFrame = new CJMMainFrame(m_pModel.get(), G_strWorkPath);
  if (!m_pFrame->LoadFrame(128)) return FALSE;
  m_pMainWnd = m_pFrame;
  m_pFrame->ShowWindow(SW_SHOWMAXIMIZED);
  m_pFrame->GetView()->OnShowAll();
  PlayScriptFromEnvironment();
  return TRUE;
}

void CJMApp::PlayScriptFromEnvironment() {
  const char* path = std::getenv("CUTTINGMEND_SCRIPT");
  if (!path || !*path) return;
  std::ifstream in(path, std::ios::binary);
  std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CJMMainFrame* frame = m_pFrame;
  // After the window has its size, so clicks land where the drawing is and catch as far as on screen.
  QTimer::singleShot(0, [frame, script] {
    CRect client;
    for (int i = 0; i < 200; ++i) {
      frame->GetView()->GetClientRect(&client);
      if (client.Width() > 100 && client.Height() > 100) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    PlayEditorScript(*frame, script, stdout);
  });
}
