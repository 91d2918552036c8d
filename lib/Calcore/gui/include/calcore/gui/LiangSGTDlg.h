// The edit dialog of a beam construction drawing: the drawing of the beam in
// one of three views, its bars and geometry in six grids on two tab pages, and
// refresh, undo and redo, bar reset, the bar-selection tool, save and open.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calcore/LiangSGT.h"
#include "codebook/gui/guifantable.h"
#include "codebook/pen.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "drawkit3d/gui/easytable.h"
#include "mfc/gui/afxgui.h"

// 1 when the dialog ended with OK, 30 when it ended with "退出" (or after
// writing the drawing with the close-after-insert flag), 0 for "返回". On 0 the
// beam is put back as it was when the dialog opened; on 1 and 30 it keeps the
// edits. The parent is not used: the dialog opens without an owner.
int RunModifyLiangSGT(CLiangSGT* beam, CWnd* parent = nullptr);

// Sent by the geometry page to the dialog after one of its grids changed.
enum : UINT { WM_LIANGSGT_GEOMETRY = 0x1610 };

// ---- the six grids -------------------------------------------------------------

// Spans and supports: lengths, heights, axis labels, support widths, column
// heads (frame main beams) and the opening zones (wall beams).
class CTabSize : public CEasyTableWnd {
 public:
  enum Equal { kSpanLength, kSpanHeight, kLabels, kSupportWidth, kLeftPart, kColumnHead, kOpeningStart, kOpeningWidth };
  explicit CTabSize(CLiangSGT* beam = nullptr) : m_pLiang(beam) {}
  void DrawGrib(CDC* dc) override { CEasyTableWnd::DrawGrib(dc); }
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CLiangSGT* m_pLiang;
  int m_bEqual[8] = {0, 0, 0, 0, 0, 0, 0, 0};

 private:
  std::vector<int> m_aLiePos;
  float m_fKuaM[30] = {};  // the span lengths as shown, in m
  int m_nRowHead = 0, m_nRowOpening = 0;  // rows of the column heads and the opening zone, 0 when absent
};

// The beam as a whole: span count, width and slabs.
class CTabZong : public CEasyTableWnd {
 public:
  explicit CTabZong(CLiangSGT* beam = nullptr) : m_pLiang(beam) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CLiangSGT* m_pLiang;
};

// The two cantilevers and their free-end heights.
class CTabTiao : public CEasyTableWnd {
 public:
  explicit CTabTiao(CLiangSGT* beam = nullptr) : m_pLiang(beam) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CLiangSGT* m_pLiang;
};

// Beam kind and seismic grade.
class CTabQiTa : public CEasyTableWnd {
 public:
  explicit CTabQiTa(CLiangSGT* beam = nullptr) : m_pLiang(beam) {}
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CLiangSGT* m_pLiang;

 private:
  int m_nType = 0;  // the kind as the drop-down stores it
};

// The drawn bars of every support and span, checked on every edit: a
// designation the bar rules refuse is put back and the reason kept in
// m_strIllegal for the page to show.
class CTabGJ : public CGuiFanEasyTableWnd {
 public:
  enum Equal { kSupport1, kSupport2, kSupport3, kSupportMode, kBottom1, kBottom2, kBottom3, kStirrups, kDense };
  explicit CTabGJ(CLiangSGT* beam = nullptr, CLiangSGT* working = nullptr) : m_pLiang(beam), m_pLiangBak(working) {}
  void DrawGrib(CDC* dc) override { CGuiFanEasyTableWnd::DrawGrib(dc); }
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  CLiangSGT* m_pLiang;
  CLiangSGT* m_pLiangBak;
  int m_bEqual[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  CString m_strIllegal;

 private:
  // The edges as the grid last showed them, for putting a refused edit back.
  CZongJinOneEdge m_saveZhiZuo[31], m_saveXia[30], m_saveShang[30];
  CGuJin m_saveGuJin[30];
  std::vector<int> m_aLiePos;
  // Checks the edited edge of support (support true) or span k; restores it when refused.
  void CheckEdge(int k, bool support, int hang);
};

// Name, scales, first numbers, lap joint, materials (stand-alone) and top level.
class CTabHuiTu : public CGuiFanEasyTableWnd {
 public:
  explicit CTabHuiTu(CLiangSGT* beam = nullptr) : m_pLiang(beam) {}
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
  CLiangSGT* m_pLiang;
};

// ---- the two tab pages -----------------------------------------------------------

class CDlgLiangSGTPeiJin : public CDialog {
 public:
  enum : UINT { IDD = 32544, IDC_TAB_GJ = 32526, IDC_TAB_HUITU = 32528, IDC_MESSAGE = 32547 };
  CDlgLiangSGTPeiJin() : CDialog(IDD, nullptr) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // Both grids drawn again, the message line emptied and hidden.
  void Refresh();
  void SetData(CLiangSGT* beam, CLiangSGT* working);
  // What the message line shows ("" while hidden).
  CString Message() const { return m_strMsg; }
  bool MessageShown() const;
  // The engineer puts the focus into the message line.
  void OnMessageFocus();
  CTabGJ m_tabGJ;
  CTabHuiTu m_tabHuiTu;

 protected:
  LRESULT OnGridChanged(WPARAM, LPARAM);
  void ShowMessage();
  CString m_strMsg;
  CLiangSGT* m_pLiang = nullptr;
  CLiangSGT* m_pLiangBak = nullptr;
  DECLARE_MESSAGE_MAP()
};

class CDlgLiangSGTJiHe : public CDialog {
 public:
  enum : UINT { IDD = 32546, IDC_TAB_SIZE = 32540, IDC_TAB_ZONG = 32541, IDC_TAB_TIAO = 32542, IDC_TAB_QITA = 32543 };
  CDlgLiangSGTJiHe() : CDialog(IDD, nullptr) {}
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  // The four grids drawn again.
  void Refresh();
  void SetData(CLiangSGT* beam);
  // Where the geometry messages go (the edit dialog).
  CWnd* m_pNotify = nullptr;
  CTabSize m_tabSize;
  CTabZong m_tabZong;
  CTabTiao m_tabTiao;
  CTabQiTa m_tabQiTa;

 protected:
  LRESULT OnGridChanged(WPARAM, LPARAM);
  DECLARE_MESSAGE_MAP()
};

// ---- the edit dialog ------------------------------------------------------------

class CDlgLiangSGT : public CDialog {
 public:
  enum : UINT {
    IDD = 32519,
    IDC_OK = 32515,
    IDC_RESET_BARS = 32521,
    IDC_UNDO = 32524,
    IDC_TOP = 32530,
    IDC_SAVE = 32532,
    IDC_OPEN = 32533,
    IDC_REFRESH = 32536,
    IDC_XUANJIN = 32537,
    IDC_REDO = 32538,
    IDC_DRAWING = 32539,
    IDC_TAB = 32545,
    IDC_VIEW_SGT = 32548,
    IDC_VIEW_ZJ = 32549,
    IDC_VIEW_CC = 32550,
    IDC_LOCK = 32551,
    IDC_EXIT = 32560,
  };
  enum View { kViewZongJin = 0, kViewShiGong = 1, kViewChiCun = 2 };
  static constexpr int kUndoSlots = 6;

  CDlgLiangSGT();
  ~CDlgLiangSGT() override;
  void BuildLayout(CDialogLayout& l) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  // 1 when the beam's geometry differs from the working copy.
  int IsDataChanged();

  // The buttons' work.
  void OnRefresh();
  void OnUndo();
  void OnRedo();
  void OnResetBars();
  void OnSave();
  void OnOpen();
  void OnXuanJin();
  void OnExit();
  void OnView(int view);

  // What the tests look at.
  int Top() const { return m_nTop; }
  const CLiangSGT* UndoSlot(int i) const { return i >= 0 && i < kUndoSlots ? m_pUndo[i].get() : nullptr; }
  int CurrentView() const { return m_nView; }
  CPenSGT* Pen(int view) const { return view >= 0 && view < 3 ? m_pPen[view].get() : nullptr; }
  // The file the drawing was last written to for the CAD program ("" when none).
  const CString& DxfFile() const { return m_strDxfFile; }
  CDlgLiangSGTPeiJin m_pagePeiJin;
  CDlgLiangSGTJiHe m_pageJiHe;
  CDxfWnd m_wndDxf;

  CLiangSGT* m_pLiang = nullptr;  // the edited beam (the caller's)
  CLiangSGT m_LiangBak;           // the working copy, reference of IsDataChanged
  // The beam as the dialog first showed it: a dialog left without an edit
  // hands the caller's beam back as it came.
  CLiangSGT m_LiangStart;
  int m_nRadio = 0;
  int m_bLock = 0;

 protected:
  void ResetLiangSGT();
  void IniPeiJin(int a, int b);
  void IniLiangSGT();
  void DrawAll();
  void ShowView();
  void SaveUndo();
  void EnableUndoRedo();
  void RefreshPages();
  void InsertIntoCad();
  void OnTabChange(NMHDR*, LRESULT* result);
  LRESULT OnGeometryChanged(WPARAM, LPARAM);
  LRESULT OnNothing(WPARAM, LPARAM) { return 0; }
  void OnViewSgt() { OnView(kViewShiGong); }
  void OnViewZj() { OnView(kViewZongJin); }
  void OnViewCc() { OnView(kViewChiCun); }
  void OnLock();
  void OnOkButton() { OnOK(); }

  std::unique_ptr<CLiangSGT> m_pUndo[kUndoSlots];
  int m_nTop = 0;
  std::unique_ptr<CPenSGT> m_pPen[3];
  int m_nView = kViewShiGong;
  CString m_strDxfFile, m_strDxfFolder;
  struct Page {
    CString title;
    CDialog* wnd;
  };
  std::vector<Page> m_pages;
  DECLARE_MESSAGE_MAP()
};

// The beam's supports labelled "A" … "Z", then "A1", "B1", … when every label is
// still the default "A".
void RenumberDefaultAxisLabels(CLiangSGT& beam);
// The axis label of support j when labels run on from `first` ("3" gives
// "3", "4", …; "X" gives "X", "Y", "Z", "A1", …).
std::string ContinuedAxisLabel(const char* first, int j);
// Everything of src into dst, the members that assignment leaves out as well.
void CopyLiangSGTWhole(CLiangSGT& dst, const CLiangSGT& src);
