// The report view's dialogs for find, replace, paste special, object
// properties and font and colour.
#pragma once

#include <vector>

#include "mfc/gui/afxgui.h"

class CFindTextDlg : public CDialog {
 public:
  enum { IDD = 140, IDC_WHAT = 1001, IDC_CASE = 1002 };
  CFindTextDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  CString m_strWhat;
  int m_bMatchCase = 0;
};

class CReplaceTextDlg : public CDialog {
 public:
  enum { IDD = 141, IDC_WHAT = 1001, IDC_CASE = 1002, IDC_WITH = 1003, IDC_ALL = 1004 };
  CReplaceTextDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  CString m_strWhat, m_strWith;
  int m_bMatchCase = 0;
  int m_bAll = 0;
};

// The clipboard's contents offered in the forms the report can take.
enum PasteForm { kPastePicture = 0, kPasteFormatted = 1, kPastePlain = 2 };

class CPasteSpecialDlg : public CDialog {
 public:
  enum { IDD = 142, IDC_FORM = 1001 };
  CPasteSpecialDlg(std::vector<PasteForm> forms, CWnd* parent = nullptr)
      : CDialog(IDD, parent), m_forms(std::move(forms)) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  std::vector<PasteForm> m_forms;
  int m_nChoice = 0;  // index into m_forms
};

class CObjectPropsDlg : public CDialog {
 public:
  enum { IDD = 143, IDC_WIDTH = 1001, IDC_HEIGHT = 1002 };
  CObjectPropsDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  int m_nWidth = 0, m_nHeight = 0;  // pixels
};

class CFontColorDlg : public CDialog {
 public:
  enum { IDD = 144, IDC_FACE = 1001, IDC_SIZE = 1002, IDC_RED = 1003, IDC_GREEN = 1004, IDC_BLUE = 1005 };
  CFontColorDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& layout) override;
  void DoDataExchange(CDataExchange* dx) override;
  CString m_strFace;
  float m_fSize = 10;
  int m_nRed = 0, m_nGreen = 0, m_nBlue = 0;
};
