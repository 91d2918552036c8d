/*
 * Builds each dialog from its row of kCoefficientDialogs: BuildLayout places the controls and
 * placeholder frames, then OnInitDialog creates the drawing views and the table at those ids. A
 * dialog owns its drawing and lends the view a plain pointer, so the view has to let go before the
 * drawing is freed. The trash-rack table writes straight into the part it was given, and its
 * notices travel through the dialog to the window above the dialog's parent. The part's
 * coefficient is recomputed when the dialog ends with OK.
 */
#include "canalaides/gui/coefficientdlgs.h"

#include <algorithm>
#include <functional>

#include <QString>
#include <QTemporaryDir>

#include "canalaides/coefficientpictures.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/tablewnd.h"

namespace {

CRect Dlu(int x, int y, int cx, int cy) { return CDialogLayout::Dlu(x, y, cx, cy); }

// The picture of id into view, keeping the drawing the view shows.
void Show(CDxfWnd& view, std::unique_ptr<CBase_SGT>& keep, int id) {
  // The view gets the new drawing before the assignment to keep destroys the old one; the other
  // way round it would briefly point at a freed drawing.
  std::unique_ptr<CBase_SGT> next = DrawCoefficientPicture(id);
  view.SetDxf(next.get());
  keep = std::move(next);
  // Fitting is skipped while the view has no window.
  if (view.m_hWnd) view.All();
}

}  // namespace

// ---- the reference dialogs ---------------------------------------------------------------

CCoefficientPictureDlg::CCoefficientPictureDlg(int which, CWnd* parent)
    : CDialog(static_cast<UINT>(kCoefficientDialogs[which].templateId), parent),
      m_desc(kCoefficientDialogs[which]),
      m_nPicture(kCoefficientDialogs[which].picture) {}

// m_picture is declared after m_view and so is destroyed first; without this the view would
// outlive the drawing it points to.
CCoefficientPictureDlg::~CCoefficientPictureDlg() { m_view.SetDxf(nullptr); }

void CCoefficientPictureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_desc.caption;
  l.absolute = true;
  const CRect whole = Dlu(0, 0, m_desc.width, m_desc.height);
  l.size = CSize(whole.Width(), whole.Height());
  // The picture number doubles as the frame's control id, and OnInitDialog creates the view under
  // the same number.
  l.Place(CtlKind::Frame, static_cast<UINT>(m_nPicture), "",
          Dlu(m_desc.pictureX, m_desc.pictureY, m_desc.pictureWidth, m_desc.pictureHeight));
}

BOOL CCoefficientPictureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_view, static_cast<UINT>(m_nPicture), SW_SHOW);
  Show(m_view, m_picture, m_nPicture);
  return TRUE;
}

const DXF* CCoefficientPictureDlg::Picture() const { return m_picture.get(); }

// ---- equivalent roughness ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgK, CDialog)
ON_CBN_SELCHANGE(CDlgK::IDC_COM_K, OnSelchangeComK)
END_MESSAGE_MAP()

CDlgK::CDlgK(CWnd* parent) : CDialog(IDD, parent) {}

CDlgK::~CDlgK() { m_bmp.SetDxf(nullptr); }

void CDlgK::BuildLayout(CDialogLayout& l) {
  // Rows are picked by position: 0 to 3 belong to the picture dialogs, 4 to this one and 5 to the
  // trash rack, so reordering the table changes what each dialog shows.
  const CoefficientDialog& d = kCoefficientDialogs[4];
  l.caption = d.caption;
  l.absolute = true;
  const CRect whole = Dlu(0, 0, d.width, d.height);
  l.size = CSize(whole.Width(), whole.Height());
  std::vector<CString> names;
  for (const RoughnessMaterial& m : kRoughnessMaterials) names.emplace_back(m.name);
  // The entries keep the order of kRoughnessMaterials, because the selected index goes straight to
  // RoughnessPicture.
  l.Place(CtlKind::ComboList, IDC_COM_K, "", Dlu(7, 8, 228, 12)).items = std::move(names);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", Dlu(7, 20, 228, 194));
  l.Place(CtlKind::Static, IDC_STATIC, "《水工设计手册》第一卷“基础理论”", Dlu(52, 32, 180, 8));
  l.Place(CtlKind::Frame, IDC_BMP, "", Dlu(d.pictureX, d.pictureY, d.pictureWidth, d.pictureHeight));
}

// The base OnInitDialog runs this exchange, so m_comK is usable only after that call.
void CDlgK::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_COM_K, m_comK); }

BOOL CDlgK::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_bmp, IDC_BMP, SW_SHOW);
  // The picture is there to be read, not pressed.
  m_bmp.EnableWindow(FALSE);
  // Selecting from code sends no CBN_SELCHANGE, so the first picture is shown explicitly.
  m_comK.SetCurSel(0);
  ShowPicture(RoughnessPicture(0));
  return TRUE;
}

void CDlgK::OnSelchangeComK() {
  // A result of 0 leaves the current picture and m_nPicture as they are.
  const int picture = RoughnessPicture(m_comK.GetCurSel());
  if (picture) ShowPicture(picture);
}

void CDlgK::ShowPicture(int id) {
  m_nPicture = id;
  Show(m_bmp, m_picture, id);
}

const DXF* CDlgK::Picture() const { return m_picture.get(); }

// ---- trash rack -------------------------------------------------------------------------

int CTabLanWuShan::ReSetCellData() {
  ClearEasyTable();
  // The value column takes what the placeholder leaves of its width.
  static const int columns[] = {0, 175, 424, -1};
  IniEasyTable(1, 0, columns, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH);
  // Without a part the table keeps its columns and reactions but gets no rows.
  if (!m_pLanWuShan) return 1;
  CLanWuShan& p = *m_pLanWuShan;
  for (int i = 0; i < kTrashRackRows; ++i) {
    const TrashRackRow& r = kTrashRackRowList[i];
    AddText(i + 1, 1, "%s", r.label);
    if (r.choice) {
      AddInt(i + 1, 2, &p.m_nShape, 7, nullptr, kTrashRackShapePictures);
      continue;
    }
    // The field follows from the row's position, so kTrashRackRowList must keep its order: i = 2
    // fills table row 3 and edits m_fB. The cell holds the field's address, so the part must
    // outlive the table.
    float* value = i == 1 ? &p.m_fS : i == 2 ? &p.m_fB : &p.m_fAlpha;
    AddFloat(i + 1, 2, value, r.format)->SetLimit(r.low, r.high);
  }
  m_fXi = p.m_fXi;
  SetHangNum(kTrashRackRows);
  return 1;
}

void CTabLanWuShan::AfterDataChange(int, int) {}

// The bar shapes as images for the shape cell's drop-down, in front of the
// lookup the host has, which comes back when the dialog goes.
class CDlgLanWuShan::LentShapes {
 public:
  LentShapes() : m_previous(GetTableBitmapLookup()) {
    // If the temporary folder could not be made, m_files stays empty and every id goes to the
    // previous lookup.
    if (m_folder.isValid())
      for (int id : kTrashRackShapePictures) {
        std::unique_ptr<CBase_SGT> drawing = DrawCoefficientPicture(id);
        const QString file = m_folder.filePath(QString("%1.png").arg(id));
        if (drawing && DxfToImage(*drawing, QSize(120, 20)).save(file, "PNG"))
          m_files[id] = CString(file.toUtf8().constData());
      }
    // The lookup captures this, so it must be replaced before the object dies.
    SetTableBitmapLookup([this, previous = m_previous](int id) {
      if (auto it = m_files.find(id); it != m_files.end()) return it->second;
      return previous ? previous(id) : CString();
    });
  }
  // Runs before the members are destroyed, so the lookup is gone before QTemporaryDir deletes the
  // images. Since it puts back what was found at construction, overlapping dialogs must be
  // destroyed in reverse order of creation.
  ~LentShapes() { SetTableBitmapLookup(m_previous); }
  LentShapes(const LentShapes&) = delete;
  LentShapes& operator=(const LentShapes&) = delete;

 private:
  std::function<CString(int)> m_previous;
  QTemporaryDir m_folder;
  std::map<int, CString> m_files;
};

BEGIN_MESSAGE_MAP(CDlgLanWuShan, CDialog)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableNeedRedraw)
ON_MESSAGE(WM_TABLE_CHANGED, OnTuNeedRedraw)
END_MESSAGE_MAP()

CDlgLanWuShan::CDlgLanWuShan(CWnd* parent) : CDialog(IDD, parent), m_shapes(std::make_unique<LentShapes>()) {}

CDlgLanWuShan::~CDlgLanWuShan() { m_view.SetDxf(nullptr); }

void CDlgLanWuShan::BuildLayout(CDialogLayout& l) {
  const CoefficientDialog& d = kCoefficientDialogs[5];
  l.caption = d.caption;
  l.absolute = true;
  const CRect whole = Dlu(0, 0, d.width, d.height);
  l.size = CSize(whole.Width(), whole.Height());
  l.Place(CtlKind::Frame, IDC_TABLE, "", Dlu(7, 7, 245, 42));
  l.Place(CtlKind::Frame, IDC_PICTURE, "", Dlu(d.pictureX, d.pictureY, d.pictureWidth, d.pictureHeight));
  l.Place(CtlKind::Button, IDOK, "确定", Dlu(69, 161, 50, 14));
  l.Place(CtlKind::Button, IDCANCEL, "取消", Dlu(139, 161, 50, 14));
}

BOOL CDlgLanWuShan::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateTabs();
  CreateDxfWnd(this, &m_view, IDC_PICTURE, SW_SHOW);
  // IDC_PICTURE serves both as control id and as picture number.
  m_picture = DrawCoefficientPicture(IDC_PICTURE);
  m_view.SetDxf(m_picture.get());
  m_view.All();
  return TRUE;
}

void CDlgLanWuShan::CreateTabs() {
  CWnd* holder = GetDlgItem(IDC_TABLE);
  if (!holder) return;
  CRect r;
  holder->GetWindowRect(&r);
  // GetWindowRect gives screen coordinates, while the table is placed as a child in the dialog's
  // client area.
  ScreenToClient(&r);
  holder->ShowWindow(SW_HIDE);
  // Every row in sight: the placeholder is a few pixels short of four rows.
  r.bottom = std::max(r.bottom, r.top + kTrashRackRows * 20 + 2);
  // Set before the table is filled, since the cells are bound to this part's fields.
  m_tab.m_pLanWuShan = m_pLanWuShan;
  m_tab.Create(r, this, IDC_TABLE);
  m_tab.ShowWindow(SW_SHOW);
  m_tab.UpdateTable();
}

void CDlgLanWuShan::OnOK() {
  CDialog::OnOK();
  // Ending a modal dialog only stops its loop, so the part is still updated before DoModal returns
  // to the caller.
  if (m_pLanWuShan) m_pLanWuShan->JiSuanXiLocal();
}

// Values already typed stay in the part; nothing is rolled back here.
void CDlgLanWuShan::OnCancel() { CDialog::OnCancel(); }

void CDlgLanWuShan::UpdateTable() { m_tab.UpdateTable(); }

void CDlgLanWuShan::PassOn(UINT message) {
  // A modal dialog is a window of its own; its parent is the one it was made for.
  CWnd* parent = m_pParentWnd ? m_pParentWnd : GetParent();
  // With no window at that level the notice is dropped.
  if (CWnd* owner = parent ? parent->GetParent() : nullptr) owner->SendMessage(message, 0, 0);
}

LRESULT CDlgLanWuShan::OnTableNeedRedraw(WPARAM, LPARAM) {
  PassOn(WM_TABLE_REFRESH);
  return 0;
}

LRESULT CDlgLanWuShan::OnTuNeedRedraw(WPARAM, LPARAM) {
  PassOn(WM_TABLE_CHANGED);
  return 0;
}

const DXF* CDlgLanWuShan::Picture() const { return m_picture.get(); }
