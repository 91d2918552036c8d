// The legend and column-method picture windows.
#include "dialogs/LegendDlgs.h"

#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

// A picture of the program's "wmf" folder; folder and file are matched without regard to letter case.
CString ProgramPicture(const char* name) { return paths::FindNoCase(paths::FindNoCase(G_strExePath, "wmf"), name); }

}  // namespace

void CPictureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_strCaption;
  l.absolute = true;
  l.size = CSize(480, 420);
  l.Place(CtlKind::Frame, m_nFrame, "", CRect(0, 0, 480, 420));
}

BOOL CPictureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_wndPicture, m_nFrame, 5);
  // The window keeps only a plain pointer while m_pPicture owns the picture. Assigning a new one
  // destroys any earlier one, so the window must let go first.
  m_wndPicture.SetMetaFile(nullptr);
  m_pPicture = std::make_unique<CVrMetaFile>();
  const CString path = PicturePath();
  // An empty path from PicturePath, meaning a type without a picture, comes through here too.
  // MissingFormat must hold exactly one string placeholder, filled with the program folder.
  if (!m_pPicture->LoadData(path)) {
    CString text;
    text.Format(MissingFormat(), G_strExePath.GetString());
    AfxMessageBox(text, MB_OK);
    return FALSE;
  }
  m_wndPicture.m_crBackground = 0xFFFFFF;
  m_wndPicture.SetMetaFile(m_pPicture.get());
  m_wndPicture.All();
  return TRUE;
}

// A size message can arrive while the dialog is still being created, so both windows are tested
// before they are moved. All() refits the picture to the new size and has to follow the move.
void CPictureDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  CWnd* frame = GetDlgItem(m_nFrame);
  if (!frame || !frame->m_hWnd) return;
  CRect r;
  GetClientRect(&r);
  frame->MoveWindow(r.left, r.top, r.Width(), r.Height());
  if (!m_wndPicture.m_hWnd) return;
  m_wndPicture.MoveWindow(r.left, r.top, r.Width(), r.Height());
  m_wndPicture.All();
  m_wndPicture.Invalidate(TRUE);
  m_wndPicture.UpdateWindow();
}

CString CLegendDlg::PicturePath() const {
  static const char* const kFiles[] = {"ZhongLI.wmf",   "HengZhong.wmf", "XuanBi.wmf", "FuBi.wmf",
                                       "PaiZhuang.wmf", "BanLei.wmf",    "GeGou.wmf"};
  // The bound 6 is the last index of kFiles and must change with the table: 3 gives FuBi.wmf, 7 an
  // empty path.
  if (m_nTypeIndex < 0 || m_nTypeIndex > 6) return CString();
  return ProgramPicture(kFiles[m_nTypeIndex]);
}

CString CColumnMethodDlg::PicturePath() const {
  if (m_nTypeIndex != 4 && m_nTypeIndex != 5) return CString();
  return ProgramPicture("LiZhuJiSuanMoXing_CK.wmf");
}
