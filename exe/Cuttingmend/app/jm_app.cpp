#include "JMApp.h"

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
  return TRUE;
}
