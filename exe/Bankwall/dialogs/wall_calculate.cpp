// The calculate command: the book's opening, the calculation object of the wall
// type, and for the anchored walls the two passes around the anchor design.
#include "dialogs/WallDesignDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "framework/resultstaging.h"
#include "dialogs/AnchorDesignDlg.h"
#include <memory>

#include "murus/jisuan.h"
#include "murus/jpjs_gegou.h"
#include "murus/jpjs_paizhuang.h"
#include "murus/jpjs_zhongli.h"
#include "mfc/msgbox.h"

int CWallDesignDlg::Calculate() {
  if (!m_pModel || !Type()) return 0;
  CJPDTQ_Base& m = *m_pModel;
  // The result names are renewed for the present combinations; the item keeps its name.
  const CString base = m.m_strBaseName, name = m.m_strName;
  m.SetFileName(base);
  m.m_strName = name;
  // The new book and drawings are written apart and replace the old set only when
  // the run has come to its end; a failed run leaves the previous results.
  CResultStaging staging(base);
  CRTF book;
  if (!book.Open(G_strWorkPath + m.GetRtfFileName(0))) {
    tell_error1(0, "计算书%s无法写出。", m.GetRtfFileName(0).GetString());
    return 0;
  }
  book.InsertText("\n");
  int ok = 0;
  m_bKeyDesigned = 0;
  if (!m.IsMaoGanDTQ()) {
    WriteBookHeader(&book);
    std::unique_ptr<CJPDTQ_JiSuan_ZhongLi> calc;
    switch (m_nTypeIndex) {
      case 0: calc = std::make_unique<CJPDTQ_JiSuan_ZL>(); break;
      case 1: calc = std::make_unique<CJPDTQ_JiSuan_HZ>(); break;
      case 2: calc = std::make_unique<CJPDTQ_JiSuan_XB>(); break;
      case 3: calc = std::make_unique<CJPDTQ_JiSuan_FB>(); break;
      default: break;
    }
    if (calc) {
      calc->m_pJPDTQ = &m;
      calc->m_pRTF = &book;
      ok = calc->JiSuan();
      m_bKeyDesigned = calc->m_bTuSunSheJiJieShu;
    }
    // The key design is what the run was asked for: not a failure, though the run stops there.
    if (m_bKeyDesigned) ok = 1;
  } else {
    // One calculation object of the type carries both passes.
    std::unique_ptr<CJPDTQ_JiSuan_MaoGan> calc;
    switch (m_nTypeIndex) {
      case 4: calc = std::make_unique<CJPDTQ_JiSuan_PZ>(); break;
      case 5: calc = std::make_unique<CJPDTQ_JiSuan_BL>(); break;
      case 6: calc = std::make_unique<CJPDTQ_JiSuan_GG>(); break;
      default: break;
    }
    if (calc) ok = CalculateAnchored(calc.get(), &book);
    else AfxMessageBox(CStringFormat("%s的计算尚未提供。", Type()->name), MB_OK | MB_ICONWARNING);
  }
  const int closed = book.Close();
  if (ok != 1 || !closed) return 0;
  if (staging.Active() && !staging.Commit()) {
    AfxMessageBox("计算书或简图写不进工作目录!", MB_OK | MB_ICONWARNING);
    return 0;
  }
  return 1;
}

int CWallDesignDlg::CalculateAnchored(CJPDTQ_JiSuan_MaoGan* calc, CRTF* book) {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pModel);
  if (!m || !calc) return 0;
  calc->m_pJPDTQ = m;
  if (!m->CheckData_WaiQing()) return 0;
  const auto run = [calc] { return s_anchoredRun ? s_anchoredRun(*calc) : calc->JiSuan(nullptr); };
  // The first pass finds the anchor forces; it is given no writer, so nothing is written.
  calc->m_pRTF = nullptr;
  calc->m_bMaoGanSheJi = 1;
  if (run() != 1) return 0;
  if (m->m_nMaoGanNum > 0) {
    tell_error(-8899, "");
    CAnchorDesignDlg dlg;
    dlg.m_pOwner = this;
    dlg.m_pModel = m;
    m->m_MaoGanCS.m_fGama0 = m->m_fZhongYaoXing;
    if (dlg.DoModal() == IDCANCEL) return 0;
  }
  DrawSketch();
  OnPageRefresh(0, 0);
  WriteBookHeader(book);
  calc->m_pRTF = book;
  calc->m_bMaoGanSheJi = 0;
  if (run() != 1) return 0;
  tell_error(-8899, "");
  if (m->m_nMaoGanNum <= 0) return 1;
  if (book) {
    book->Push_ENV();
    book->SetCurZiTi(1);
    book->SetCurZiGao(25);
    const int chapter = calc->m_nZuHe + 2 + (m->m_Ban.m_bHaveBan ? 1 : 0);
    book->InsertText("\n%s、【锚杆设计】\n\n", Get_ChineseNum(chapter).c_str());
    book->Pop_ENV();
  }
  WriteAnchorDesign(*m, book);
  return 1;
}
