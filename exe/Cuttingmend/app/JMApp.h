// The editor program: one model for the whole run, edited in one main window.
#pragma once

#include <memory>

#include "gui/JMView.h"
#include "mfc/gui/app.h"

class CJMApp : public CWinApp {
 public:
  CJMApp() : CWinApp("Cuttingmend") {}
  BOOL InitInstance() override;
  // The work folder: the whole command line (the slope program passes one
  // argument, which may hold blanks), else the profile's entry; ends with '/'.
  CString WorkPathFrom(const CString& commandLine);

  std::unique_ptr<CJMData> m_pModel;
  CJMMainFrame* m_pFrame = nullptr;
};
