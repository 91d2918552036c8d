// The legend picture of the polygon soil-layer model.
#include "dialogs/SoilLegendDlg.h"

#include <QLabel>
#include <QPixmap>

#include "drawkit3d/gui/tablewnd.h"

CSoilLegendDlg::CSoilLegendDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CSoilLegendDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "堤坝土层图例";
  l.absolute = true;
  l.size = CSize(284, 200);
  l.Place(CtlKind::Static, IDC_PICTURE, "", CRect(8, 8, 276, 150));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(186, 160, 276, 190));
}

BOOL CSoilLegendDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The picture is the bitmap resource as the grids find their pictures.
  const CString file = TableBitmapFile(IDB_LEGEND);
  CWnd* picture = GetDlgItem(IDC_PICTURE);
  if (picture && picture->m_hWnd && !file.IsEmpty())
    if (auto* label = qobject_cast<QLabel*>(picture->m_hWnd)) {
      QPixmap pm(QString::fromUtf8(file.GetString()));
      if (!pm.isNull()) label->setPixmap(pm.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
  return TRUE;
}
