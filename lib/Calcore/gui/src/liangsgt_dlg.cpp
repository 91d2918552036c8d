// The edit dialog of a beam construction drawing.
#include <sys/stat.h>

#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calcore/LiangJM.h"
#include "calcore/XuanJinTool.h"
#include "calcore/gui/LiangSGTDlg.h"
#include "calcore/gui/XuanJinToolDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/paths.h"

namespace {

const char kFilter[] = "梁施工图文件(*.lsg)|*.lsg||";
const char kPattern[] = "*.lsg";

int Spans(const CLiangSGT& b) { return std::clamp(b.m_nKua, 1, CLiangSGT::kMaxKua); }

void Tip(CWnd* w, const char* tip) {
  if (w && w->m_hWnd) w->m_hWnd->setToolTip(QString::fromUtf8(tip));
}

}  // namespace

void RenumberDefaultAxisLabels(CLiangSGT& beam) {
  const int n = Spans(beam);
  for (int j = 0; j <= n; ++j)
    if (std::string(beam.m_ZhiZuo[j].szZhouHao) != "A") return;
  for (int j = 0; j <= n; ++j)
    std::snprintf(beam.m_ZhiZuo[j].szZhouHao, LiangSGT_ZhiZuo::kLabelSize, "%s", ContinuedAxisLabel("A", j).c_str());
}

void CopyLiangSGTWhole(CLiangSGT& dst, const CLiangSGT& src) {
  dst = src;
  dst.m_nLaJinHaoMax = src.m_nLaJinHaoMax;
  dst.m_bInsertCad = src.m_bInsertCad;
  dst.m_bDuLi = src.m_bDuLi;
  dst.m_bCloseAfterInsert = src.m_bCloseAfterInsert;
  std::copy(std::begin(src.m_bEdit), std::end(src.m_bEdit), std::begin(dst.m_bEdit));
  dst.m_strMsg = src.m_strMsg;
  for (int i = 0; i < CLiangSGT::kMaxKua; ++i) dst.m_Kua[i] = src.m_Kua[i];
  for (int j = 0; j < CLiangSGT::kMaxZhiZuo; ++j) dst.m_ZhiZuo[j] = src.m_ZhiZuo[j], dst.m_fZhouX[j] = src.m_fZhouX[j];
}

BEGIN_MESSAGE_MAP(CDlgLiangSGT, CDialog)
ON_BN_CLICKED(CDlgLiangSGT::IDC_REFRESH, OnRefresh)
ON_BN_CLICKED(CDlgLiangSGT::IDC_OK, OnOkButton)
ON_BN_CLICKED(CDlgLiangSGT::IDC_EXIT, OnExit)
ON_BN_CLICKED(CDlgLiangSGT::IDC_RESET_BARS, OnResetBars)
ON_BN_CLICKED(CDlgLiangSGT::IDC_UNDO, OnUndo)
ON_BN_CLICKED(CDlgLiangSGT::IDC_REDO, OnRedo)
ON_BN_CLICKED(CDlgLiangSGT::IDC_SAVE, OnSave)
ON_BN_CLICKED(CDlgLiangSGT::IDC_OPEN, OnOpen)
ON_BN_CLICKED(CDlgLiangSGT::IDC_XUANJIN, OnXuanJin)
ON_BN_CLICKED(CDlgLiangSGT::IDC_VIEW_SGT, OnViewSgt)
ON_BN_CLICKED(CDlgLiangSGT::IDC_VIEW_ZJ, OnViewZj)
ON_BN_CLICKED(CDlgLiangSGT::IDC_VIEW_CC, OnViewCc)
ON_BN_CLICKED(CDlgLiangSGT::IDC_LOCK, OnLock)
ON_NOTIFY(TCN_SELCHANGE, CDlgLiangSGT::IDC_TAB, OnTabChange)
ON_MESSAGE(WM_LIANGSGT_GEOMETRY, OnGeometryChanged)
ON_MESSAGE(WM_TABLE_REFRESH, OnNothing)
ON_MESSAGE(WM_TABLE_CURROW, OnNothing)
END_MESSAGE_MAP()

CDlgLiangSGT::CDlgLiangSGT() : CDialog(IDD, nullptr) {}

CDlgLiangSGT::~CDlgLiangSGT() = default;

void CDlgLiangSGT::BuildLayout(CDialogLayout& l) {
  l.caption = "梁施工图配筋修改";
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 534, 362);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Frame, IDC_DRAWING, "", CDialogLayout::Dlu(2, 2, 463, 150));
  l.Place(CtlKind::Tab, IDC_TAB, "", CDialogLayout::Dlu(2, 156, 463, 202));
  const int x = 470, w = 60;
  int y = 2;
  auto button = [&](UINT id, const char* text) {
    l.Place(CtlKind::Button, id, text, CDialogLayout::Dlu(x, y, w, 14));
    y += 17;
  };
  button(IDC_REFRESH, "刷  新   ");
  button(IDC_OK, "确认修改");
  button(IDCANCEL, "返回");
  button(IDC_EXIT, "退出");
  y += 6;
  button(IDC_RESET_BARS, "配筋初始化");
  l.Place(CtlKind::Button, IDC_UNDO, "Undo", CDialogLayout::Dlu(x, y, 22, 14));
  l.Place(CtlKind::Edit, IDC_TOP, "", CDialogLayout::Dlu(x + 23, y, 14, 14), ES_READONLY | ES_CENTER);
  l.Place(CtlKind::Button, IDC_REDO, "Redo", CDialogLayout::Dlu(x + 38, y, 22, 14));
  y += 17;
  button(IDC_XUANJIN, "选筋");
  button(IDC_SAVE, "保存");
  button(IDC_OPEN, "打开");
  y += 6;
  l.Place(CtlKind::Radio, IDC_VIEW_SGT, "施工图", CDialogLayout::Dlu(x, y, w, 12), WS_GROUP);
  y += 14;
  l.Place(CtlKind::Radio, IDC_VIEW_ZJ, "纵筋图", CDialogLayout::Dlu(x, y, w, 12));
  y += 14;
  l.Place(CtlKind::Radio, IDC_VIEW_CC, "尺寸图", CDialogLayout::Dlu(x, y, w, 12));
  y += 18;
  l.Place(CtlKind::Check, IDC_LOCK, "刷新时图锁定", CDialogLayout::Dlu(x, y, w + 2, 12), WS_GROUP);
}

void CDlgLiangSGT::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_TOP, m_nTop);
  DDX_Radio(dx, IDC_VIEW_SGT, m_nRadio);
  DDX_Check(dx, IDC_LOCK, m_bLock);
}

BOOL CDlgLiangSGT::OnInitDialog() {
  CDialog::OnInitDialog();
  CLiangSGT& b = *m_pLiang;
  Tip(GetDlgItem(IDC_REFRESH), "修改表格数据后,必须刷新使修改有效");
  Tip(GetDlgItem(IDC_RESET_BARS), "配筋及支座关联采用初始值");
  Tip(GetDlgItem(IDC_UNDO), "Undo");
  Tip(GetDlgItem(IDC_REDO), "Redo");
  if (!b.m_bDuLi) {
    GetDlgItem(IDC_OPEN)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_SAVE)->ShowWindow(SW_HIDE);
  }
  GetDlgItem(IDC_UNDO)->EnableWindow(FALSE);
  GetDlgItem(IDC_REDO)->EnableWindow(FALSE);
  m_wndDxf.m_crBackground = RGB(0, 0, 0);
  CreateDxfWnd(this, &m_wndDxf, IDC_DRAWING, SW_SHOW);
  RenumberDefaultAxisLabels(b);

  ResetLiangSGT();
  m_pUndo[0] = std::make_unique<CLiangSGT>(b);
  m_LiangBak = b;
  if (b.m_bDuLi) {
    b.m_bInsertCad = 1;
    std::fill(std::begin(b.m_bEdit), std::end(b.m_bEdit), 1);
  }
  if (b.m_bInsertCad) {
    GetDlgItem(IDC_OK)->SetWindowText("插入AutoCAD");
    Tip(GetDlgItem(IDC_OK), "没有可接收图形的AutoCAD: 图形写入私有临时文件夹");
  }

  // The pages.
  auto* tab = dynamic_cast<CTabCtrl*>(GetDlgItem(IDC_TAB));
  m_pagePeiJin.SetData(m_pLiang, &m_LiangBak);
  m_pageJiHe.SetData(m_pLiang);
  m_pageJiHe.m_pNotify = this;
  m_pages = {{" 配筋信息", &m_pagePeiJin}, {" 几何信息", &m_pageJiHe}};
  const CRect area = CDialogLayout::Dlu(2, 156, 463, 202);
  for (size_t i = 0; i < m_pages.size(); ++i) {
    tab->InsertItem(static_cast<int>(i), m_pages[i].title.GetString());
    m_pages[i].wnd->Create(m_pages[i].wnd->GetTemplateId(), this);
    m_pages[i].wnd->MoveWindow(CRect(area.left + 2, area.top + 30, area.right - 2, area.bottom - 4));
    m_pages[i].wnd->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
  }
  tab->SetMinTabWidth(10);
  tab->SetCurSel(0);
  m_pagePeiJin.Refresh();
  m_nRadio = 0;

  if (b.m_bDuLi) {
    IniPeiJin(0, Spans(b));
    IniLiangSGT();
    DrawAll();
    ShowView();
    RefreshPages();
    *m_pUndo[0] = b;
    m_LiangBak = b;
  }
  m_LiangStart = b;
  UpdateData(FALSE);
  return TRUE;
}

int CDlgLiangSGT::IsDataChanged() {
  const CLiangSGT& a = *m_pLiang;
  const CLiangSGT& o = m_LiangBak;
  if (a.m_nType != o.m_nType) return 1;
  if (a.m_nType == CLiangSGT::KJ_ZHU_LIANG && a.m_nKangZhen != o.m_nKangZhen) return 1;
  if (a.m_nPouMianHao != o.m_nPouMianHao || a.m_bXuanTiaoZuo != o.m_bXuanTiaoZuo ||
      a.m_bXuanTiaoYou != o.m_bXuanTiaoYou || a.m_fXuanTiaoHZuo != o.m_fXuanTiaoHZuo ||
      a.m_fXuanTiaoHYou != o.m_fXuanTiaoHYou || a.m_fBiaoGao != o.m_fBiaoGao || a.m_bBanZuo != o.m_bBanZuo ||
      a.m_bBanYou != o.m_bBanYou || a.m_fBanHou != o.m_fBanHou || a.m_nKua != o.m_nKua)
    return 1;
  const int n = Spans(a);
  for (int j = 0; j <= n; ++j) {
    const LiangSGT_ZhiZuo &s = a.m_ZhiZuo[j], &t = o.m_ZhiZuo[j];
    const bool freeEnd = (j == 0 && a.m_bXuanTiaoZuo) || (j == n && a.m_bXuanTiaoYou);
    if (s.fZuoKuan != t.fZuoKuan || s.fKuan != t.fKuan || (!freeEnd && s.nZhuTou != t.nZhuTou) ||
        std::string(s.szZhouHao) != t.szZhouHao)
      return 1;
  }
  for (int i = 0; i < n; ++i) {
    const LiangSGT_Kua &s = a.m_Kua[i], &t = o.m_Kua[i];
    if (s.fL != t.fL || s.fH != t.fH || s.fB != t.fB) return 1;
  }
  return 0;
}

// ---- the refresh core --------------------------------------------------------------------

void CDlgLiangSGT::ResetLiangSGT() {
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  b.m_nKua = n;
  if (m_pUndo[m_nTop] && m_pUndo[m_nTop]->m_nKua < n) {
    const int old = std::max(m_pUndo[m_nTop]->m_nKua, 0);
    IniPeiJin(old, n);
    for (int i = old; i < n; ++i) {
      LiangSGT_Kua& k = b.m_Kua[i];
      k.ZJShang = k.ZJShang0;
      k.ZJXia = k.ZJXia0;
      k.GJ = k.GJ0;
      k.GJ.Reset();
      k.YJ = k.YJ0;
    }
    for (int j = old + 1; j <= n; ++j) b.m_ZhiZuo[j].ZJ = b.m_ZhiZuo[j].ZJ0;
    b.IniZongJinArray(1);
    b.GJBianHaoGuiBing();
  }
  if (b.m_nType == CLiangSGT::KJ_ZHU_LIANG && b.m_nKangZhen > 0) {
    b.IniZongJinArray(1);
  } else {
    int tong[CLiangSGT::kMaxZhiZuo], link[CLiangSGT::kMaxZhiZuo];
    for (int j = 0; j <= n; ++j) tong[j] = b.m_ZhiZuo[j].nLaTongKind, link[j] = b.m_ZhiZuo[j].nShangMode;
    b.IniZongJinArray(1);
    for (int j = 0; j <= n; ++j) b.m_ZhiZuo[j].nLaTongKind = tong[j], b.m_ZhiZuo[j].nShangMode = link[j];
    for (int i = 0; i < n; ++i)
      if (b.m_ZhiZuo[i].nLaTongKind != 0) b.ResetShangZJ(i);
  }
  b.GJBianHaoGuiBing();
  DrawAll();
  ShowView();
}

void CDlgLiangSGT::DrawAll() {
  CLiangSGT& b = *m_pLiang;
  b.m_strMsg.Empty();
  for (auto& p : m_pPen) p.reset();
  m_wndDxf.SetDxf(nullptr);
  auto detail = [&] {
    auto pen = std::make_unique<CPenSGT>();
    pen->AddGouJian(2);
    pen->AddXiangTu(5);
    pen->SetCurBiLi(b.m_fBiLiXiangTu);
    return pen;
  };
  m_pPen[kViewZongJin] = detail();
  b.Draw_LiMian_JT(m_pPen[kViewZongJin].get(), 0, -1000);
  m_pPen[kViewShiGong] = std::make_unique<CPenSGT>();
  b.Draw_LiMian_PJ(m_pPen[kViewShiGong].get(), 0, 0);
  m_pPen[kViewChiCun] = detail();
  b.Draw_LiMian_MoBan(m_pPen[kViewChiCun].get(), 0, 0, 50);
}

void CDlgLiangSGT::ShowView() {
  m_wndDxf.SetDxf(m_pPen[m_nView].get());
  if (!m_wndDxf.m_hWnd) return;
  if (m_bLock) m_wndDxf.Invalidate();
  else m_wndDxf.All();
}

void CDlgLiangSGT::RefreshPages() {
  if (m_pagePeiJin.m_hWnd) m_pagePeiJin.Refresh();
  if (m_pageJiHe.m_hWnd) m_pageJiHe.Refresh();
}

// ---- default and initial bars ----------------------------------------------------------------

void CDlgLiangSGT::IniPeiJin(int a, int b) {
  CLiangSGT& beam = *m_pLiang;
  a = std::clamp(a, 0, CLiangSGT::kMaxKua);
  b = std::clamp(b, a, CLiangSGT::kMaxKua);
  CLiangJMData data;
  CLiangJMResult res;
  CLiangJMJiSuan calc;
  calc.m_pData = &data;
  calc.m_pResult = &res;
  res.m_pData = &data;
  data.m_nZJJiBie = beam.m_nZongJinJiBie;
  data.m_nGJJiBie = beam.m_nGuJinJiBie;
  bool any = false;
  for (int i = a; i < b; ++i) {
    LiangSGT_Kua& k = beam.m_Kua[i];
    data.m_fB = k.fB;
    data.m_fH = k.fH;
    data.m_fL = k.fL * 0.001f;
    calc.SetDefPeiJin();
    k.ZJShang0 = res.m_XuanJin.m_ZongJinShang;
    k.ZJXia0 = res.m_XuanJin.m_ZongJinXia;
    k.GJ0 = res.m_XuanJin.m_GuJin;
    k.YJ0 = res.m_XuanJin.m_YaoJin;
    k.nJiaMiJianJu = 100;
    any = true;
  }
  if (!any) return;
  for (int j = a; j <= b && j < CLiangSGT::kMaxZhiZuo; ++j) beam.m_ZhiZuo[j].ZJ0 = res.m_XuanJin.m_ZongJinXia;
}

void CDlgLiangSGT::IniLiangSGT() {
  CLiangSGT& b = *m_pLiang;
  const int n = Spans(b);
  for (int i = 0; i < n; ++i) {
    LiangSGT_Kua& k = b.m_Kua[i];
    k.ZJShang = k.ZJShang0;
    k.ZJXia = k.ZJXia0;
    k.GJ = k.GJ0;
    k.GJ.Reset();
    k.YJ = k.YJ0;
  }
  for (int j = 0; j <= n; ++j) b.m_ZhiZuo[j].ZJ = b.m_ZhiZuo[j].ZJ0;
  b.IniZongJinArray(1);
  UpdateData(TRUE);
  b.GJBianHaoGuiBing();
}

// ---- buttons -----------------------------------------------------------------------------------

void CDlgLiangSGT::OnRefresh() {
  tell_error(-1111, "");
  UpdateData(TRUE);
  m_LiangBak = *m_pLiang;
  ResetLiangSGT();
  const CString check = m_pLiang->CheckRes();
  if (!check.IsEmpty()) tell_error(0, check.GetString());
  if (!m_pUndo[m_nTop] || !(*m_pLiang == *m_pUndo[m_nTop])) SaveUndo();
  RefreshPages();
  EnableUndoRedo();
  if (!m_pLiang->m_strMsg.IsEmpty()) tell_error(0, m_pLiang->m_strMsg.GetString());
}

// Six states are kept, the oldest dropped first. The states undo stepped back
// over stay in their slots: redo can still reach them after a new state.
void CDlgLiangSGT::SaveUndo() {
  if (m_nTop == kUndoSlots - 1) {
    for (int i = 0; i + 1 < kUndoSlots; ++i) m_pUndo[i] = std::move(m_pUndo[i + 1]);
    m_pUndo[kUndoSlots - 1] = std::make_unique<CLiangSGT>(*m_pLiang);
  } else {
    ++m_nTop;
    if (!m_pUndo[m_nTop]) m_pUndo[m_nTop] = std::make_unique<CLiangSGT>();
    *m_pUndo[m_nTop] = *m_pLiang;
  }
  UpdateData(FALSE);
}

void CDlgLiangSGT::EnableUndoRedo() {
  GetDlgItem(IDC_UNDO)->EnableWindow(m_nTop > 0);
  GetDlgItem(IDC_REDO)->EnableWindow(m_nTop < kUndoSlots - 1 && m_pUndo[m_nTop] && m_pUndo[m_nTop + 1]);
  UpdateData(FALSE);
}

void CDlgLiangSGT::OnUndo() {
  if (m_nTop > 0 && m_pUndo[m_nTop - 1]) {
    --m_nTop;
    *m_pLiang = *m_pUndo[m_nTop];
  }
  RefreshPages();
  DrawAll();
  ShowView();
  EnableUndoRedo();
}

void CDlgLiangSGT::OnRedo() {
  if (m_nTop + 1 < kUndoSlots && m_pUndo[m_nTop + 1]) {
    ++m_nTop;
    *m_pLiang = *m_pUndo[m_nTop];
  }
  RefreshPages();
  DrawAll();
  ShowView();
  EnableUndoRedo();
}

void CDlgLiangSGT::OnResetBars() {
  m_LiangBak = *m_pLiang;
  if (m_pLiang->m_bDuLi) IniPeiJin(0, Spans(*m_pLiang));
  IniLiangSGT();
  ResetLiangSGT();
  if (!m_pUndo[m_nTop] || !(*m_pLiang == *m_pUndo[m_nTop])) SaveUndo();
  RefreshPages();
  EnableUndoRedo();
}

void CDlgLiangSGT::OnOK() {
  OnRefresh();
  if (m_pLiang->m_bInsertCad != 1) {
    EndDialog(IDOK);
    return;
  }
  InsertIntoCad();
  if (m_pLiang->m_bCloseAfterInsert) EndDialog(30);
}

void CDlgLiangSGT::OnExit() { EndDialog(30); }

// There is no running CAD program to take the drawing: it is written into a
// folder of this dialog's own (made afresh, readable by the user only), so no
// other user can plant or swap the file, and its place is told.
void CDlgLiangSGT::InsertIntoCad() {
  CPenSGT* pen = m_pPen[m_nView].get();
  if (!pen || !pen->m_pHead) return;
  if (m_strDxfFolder.IsEmpty()) {
    std::string tmpl = std::string(paths::TempFolder().GetString()) + "liangsgt-XXXXXX";
    if (!mkdtemp(tmpl.data())) {
      tell_error(201, "无法建立临时文件夹, 图形没有写出");
      return;
    }
    m_strDxfFolder = paths::AsFolder(tmpl.c_str());
  }
  const CString file = m_strDxfFolder + "~qk50~.dxf";
  if (!pen->Write_MemDxf_To_File(file.GetString())) {
    tell_error1(201, "图形文件写入失败: %s", file.GetString());
    return;
  }
  m_strDxfFile = file;
  tell_error1(0, "没有运行中的AutoCAD, 图形已写入: %s", file.GetString());
}

void CDlgLiangSGT::OnSave() {
  CFileDialog dlg(FALSE, "lsg", kPattern, OFN_OVERWRITEPROMPT, kFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  CString path = dlg.GetPathName();
  if (path.IsEmpty()) return;
  ConfirmFileExt(path, "lsg");
  if (!m_pLiang->SaveFile(path.GetString())) tell_error1(201, "梁施工图文件写入失败: %s", path.GetString());
}

void CDlgLiangSGT::OnOpen() {
  CFileDialog dlg(TRUE, "lsg", kPattern, OFN_FILEMUSTEXIST, kFilter, this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK && !dlg.GetPathName().IsEmpty())
    if (!m_pLiang->LoadFile(dlg.GetPathName().GetString()))
      tell_error1(201, "不是完整的梁施工图文件: %s", dlg.GetPathName().GetString());
  m_nView = kViewShiGong;
  m_nRadio = 0;
  ResetLiangSGT();
  if (m_wndDxf.m_hWnd) m_wndDxf.All();
  RefreshPages();
  m_nTop = 0;
  for (int i = 1; i < kUndoSlots; ++i) m_pUndo[i].reset();
  if (!m_pUndo[0]) m_pUndo[0] = std::make_unique<CLiangSGT>();
  *m_pUndo[0] = *m_pLiang;
  EnableUndoRedo();
}

void CDlgLiangSGT::OnXuanJin() {
  CXuanJinToolData data;
  data.m_nKind = 4;
  if (RunXuanJinTool(&data, nullptr) == 1 && data.m_resSel.m_fArea > 1)
    tell_error1(201, "选中方案: %s,  %.0f(mm2),  %.2f%%", data.m_resSel.m_szText, data.m_resSel.m_fArea,
                data.m_resSel.m_fError * 100);
}

void CDlgLiangSGT::OnView(int view) {
  UpdateData(TRUE);
  m_nView = std::clamp(view, 0, 2);
  if (m_pPen[m_nView]) ShowView();
}

void CDlgLiangSGT::OnLock() { UpdateData(TRUE); }

void CDlgLiangSGT::OnTabChange(NMHDR*, LRESULT* result) {
  auto* tab = dynamic_cast<CTabCtrl*>(GetDlgItem(IDC_TAB));
  const int t = tab ? tab->GetCurSel() : 0;
  for (Page& p : m_pages) p.wnd->ShowWindow(SW_HIDE);
  if (t >= 0 && t < static_cast<int>(m_pages.size())) {
    m_pages[static_cast<size_t>(t)].wnd->ShowWindow(SW_SHOW);
    m_pages[static_cast<size_t>(t)].wnd->SetFocus();
    if (t == 0) m_pagePeiJin.Refresh();
    else m_pageJiHe.Refresh();
  }
  if (result) *result = 0;
}

LRESULT CDlgLiangSGT::OnGeometryChanged(WPARAM, LPARAM) {
  if (m_nView == kViewChiCun) {
    m_pPen[kViewChiCun] = std::make_unique<CPenSGT>();
    m_pPen[kViewChiCun]->AddGouJian(2);
    m_pPen[kViewChiCun]->AddXiangTu(5);
    m_pPen[kViewChiCun]->SetCurBiLi(m_pLiang->m_fBiLiXiangTu);
    m_pLiang->Draw_LiMian_MoBan(m_pPen[kViewChiCun].get(), 0, 0, 50);
    ShowView();
  }
  return 0;
}

int RunModifyLiangSGT(CLiangSGT* beam, CWnd*) {
  if (!beam) return 0;
  // Every edit stays in the caller's beam however the dialog ends; only a
  // dialog left without one gives the beam back with the bytes it came with
  // (the start relabels the supports and rebuilds the bar list).
  CLiangSGT before;
  CopyLiangSGTWhole(before, *beam);
  int r = 0;
  bool edited = true;
  {
    CDlgLiangSGT dlg;
    dlg.m_pLiang = beam;
    r = static_cast<int>(dlg.DoModal());
    edited = !(*beam == dlg.m_LiangStart);
  }
  if (r == IDOK) return 1;
  if (r == 30) return 30;
  if (!edited) CopyLiangSGTWhole(*beam, before);
  return 0;
}
