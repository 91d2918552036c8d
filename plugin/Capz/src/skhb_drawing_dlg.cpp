/*
 * Lets the user adjust the bars, spacings, covers and scales of the collar and lining and shows
 * the resulting construction sheet. The dialog's m_sgt holds the editable drawing settings and is
 * shared by the three grids, while the required steel areas and the lining flag are read from the
 * design model. Bars are selected once at start-up; after that each edit redraws the sheet and
 * refills the grids through two messages. Saving and inserting into CAD use the sheet last drawn,
 * kept in m_pPen.
 */
#include "capz/SkhbDrawingDlg.h"

#include <algorithm>

#include "capz/SgtDlg.h"
#include "button_icons.h"
#include "codebook/pen.h"
#include "pilex/capdesign.h"
#include "table_cells.h"

using capz::Limited;

namespace {

const char kDiameters[] = "6,8,10,12,14,16,18,20,22,25,28,32";
const int kEdges[] = {0, 200, 340, -1};

CETCell* Diameter(CEasyTableWnd& t, int row, float* d) {
  // Zero is accepted here; AreaRow then shows a provided area of 0, which is marked red as soon as
  // any steel is required.
  CETCell* c = Limited(t.AddFloat(row, 2, d, "%.0f"), 0, 100000);
  if (c) c->SetSelectList(kDiameters);
  return c;
}

// Bars of diameter d at spacing s per metre against the required area.
void AreaRow(CEasyTableWnd& t, int row, const char* caption, float d, float s, float required) {
  t.AddText(row, 1, "%s", caption);
  // Area of one bar times the number of bars in 1000 mm. Diameter 12 at spacing 150 gives 113.1 *
  // 1000 / 150 = 754, so a required 800 reads "754[800]" in red. A spacing of zero counts as no
  // steel instead of dividing by it. The comparison uses the unrounded values, so two equal
  // printed numbers can still be red.
  const float provided = s > 0 ? 3.1415927f * (d / 2) * (d / 2) * 1000 / s : 0;
  CETCell* c = t.AddText(row, 2, "%.0f[%.0f]", double(provided), double(required));
  if (c && provided < required) c->SetTextColor(RGB(255, 0, 0));
}

}  // namespace

int CSgtSuoKouGangJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || !m_pModel) return 1;
  IniEasyTable(9, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  CZM_SGT_SKHB& s = *m_pData;
  // Required areas by index: 0 and 1 are the inner and outer collar bars, 2 and 3 the inner and
  // outer lining bars used by the next grid. N2 and N3 share one spacing, so changing it alters
  // both area rows.
  const float* as = m_pModel->m_SuoKouHuBi.m_fAs;
  AddText(1, 1, "锁口处水平钢筋N1直径(mm)");
  Diameter(*this, 1, &s.m_fZJ_N1);
  AddText(2, 1, "横向钢筋N2(N3)间距(mm)");
  Limited(AddFloat(2, 2, &s.m_fJJ_N23, "%.0f"), 0, 100000);
  AddText(3, 1, "内侧横向钢筋N2直径(mm)");
  Diameter(*this, 3, &s.m_fZJ_N2);
  AreaRow(*this, 4, " |-N2实配[计算]面积(mm^2~)", s.m_fZJ_N2, s.m_fJJ_N23, as[0]);
  AddText(5, 1, "外侧横向钢筋N3直径(mm)");
  Diameter(*this, 5, &s.m_fZJ_N3);
  AreaRow(*this, 6, " |-N3实配[计算]面积(mm^2~)", s.m_fZJ_N3, s.m_fJJ_N23, as[1]);
  AddText(7, 1, "竖向钢筋N4(N5)直径(mm)");
  Diameter(*this, 7, &s.m_fZJ_N45);
  AddText(8, 1, "竖向钢筋间距(mm)");
  Limited(AddFloat(8, 2, &s.m_fJJ_N45, "%.0f"), 1, 100000);
  AddText(9, 1, "混凝土保护层厚度(mm)");
  Limited(AddFloat(9, 2, &s.m_fBHC_SK, "%.0f"), 0, 100000);
  SetHangNum(9);
  return 1;
}

int CSgtHuBiGangJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || !m_pModel) return 1;
  IniEasyTable(8, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  static const char* const kCaptions[] = {"横向钢筋N6(N7)间距(mm)", "内侧横向钢筋N6直径(mm)",
                                          " |-N6实配[计算]面积(mm^2~)", "外侧横向钢筋N7直径(mm)",
                                          " |-N7实配[计算]面积(mm^2~)", "竖向钢筋N8直径(mm)",
                                          "竖向钢筋间距(mm)", "混凝土保护层厚度(mm)"};
  if (!m_pModel->m_SuoKouHuBi.m_nHuBi) {
    // Without a lining the same eight captions stay in the same rows, but no cell is bound to a
    // setting, so nothing can be edited.
    for (int r = 0; r < 8; ++r) AddText(r + 1, 1, "%s", kCaptions[r]), AddText(r + 1, 2, "--");
    SetHangNum(8);
    return 1;
  }
  CZM_SGT_SKHB& s = *m_pData;
  const float* as = m_pModel->m_SuoKouHuBi.m_fAs;
  AddText(1, 1, "%s", kCaptions[0]);
  Limited(AddFloat(1, 2, &s.m_fJJ_N67, "%.0f"), 0, 100000);
  AddText(2, 1, "%s", kCaptions[1]);
  Diameter(*this, 2, &s.m_fZJ_N6);
  AreaRow(*this, 3, kCaptions[2], s.m_fZJ_N6, s.m_fJJ_N67, as[2]);
  AddText(4, 1, "%s", kCaptions[3]);
  Diameter(*this, 4, &s.m_fZJ_N7);
  AreaRow(*this, 5, kCaptions[4], s.m_fZJ_N7, s.m_fJJ_N67, as[3]);
  AddText(6, 1, "%s", kCaptions[5]);
  Diameter(*this, 6, &s.m_fZJ_N8);
  AddText(7, 1, "%s", kCaptions[6]);
  Limited(AddFloat(7, 2, &s.m_fJJ_N8, "%.0f"), 0, 100000);
  AddText(8, 1, "%s", kCaptions[7]);
  Limited(AddFloat(8, 2, &s.m_fBHC_HB, "%.0f"), 0, 100000);
  SetHangNum(8);
  return 1;
}

int CSgtSkhbBiLiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kFour[] = {0, 100, 170, 270, 340, -1};
  IniEasyTable(2, 0, kFour, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  CZM_SGT_SKHB& s = *m_pData;
  auto scale = [&](int r, int c, float* v) { Limited(AddFloat(r, c, v, "%.0f"), 1, 100000); };
  AddText(1, 1, "A-A截面图(1:n)");
  scale(1, 2, &s.m_fBiLi_AA);
  AddText(1, 3, "2-2截面图(1:n)");
  scale(1, 4, &s.m_fBiLi_22);
  AddText(2, 1, "1-1截面图(1:n)");
  scale(2, 2, &s.m_fBiLi_11);
  AddText(2, 3, "钢筋图(1:n)");
  scale(2, 4, &s.m_fBiLi_GJ);
  SetHangNum(2);
  return 1;
}

BEGIN_MESSAGE_MAP(CSkhbDrawingDlg, CDialog)
ON_BN_CLICKED(CSkhbDrawingDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CSkhbDrawingDlg::IDC_SAVE_DXF, OnSaveDxf)
ON_BN_CLICKED(CSkhbDrawingDlg::IDC_CAD, OnInsertCad)
ON_MESSAGE(capz::kTableUpdate, OnTableUpdate)
ON_MESSAGE(capz::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CSkhbDrawingDlg::CSkhbDrawingDlg(CCapdesignData* model, CWnd* parent) : CDialog(IDD, parent), m_pData(model) {}

CSkhbDrawingDlg::~CSkhbDrawingDlg() = default;

void CSkhbDrawingDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "锁口护壁施工图";
  l.absolute = true;
  l.size = CSize(1200, 720);
  l.Place(CtlKind::Frame, IDC_DRAWING, "施工图", CRect(420, 8, 1192, 670));
  l.Place(CtlKind::GroupBox, 0, "锁口配筋", CRect(8, 8, 412, 300));
  l.Place(CtlKind::Frame, IDC_COLLAR, "", CRect(14, 26, 406, 294));
  l.Place(CtlKind::GroupBox, 0, "护壁配筋", CRect(8, 306, 412, 560));
  l.Place(CtlKind::Frame, IDC_LINING, "", CRect(14, 324, 406, 554));
  l.Place(CtlKind::GroupBox, 0, "绘图比例", CRect(8, 566, 412, 660));
  l.Place(CtlKind::Frame, IDC_SCALES, "", CRect(14, 584, 406, 654));
  l.Place(CtlKind::Button, IDC_CAD, "插入AutoCAD", CRect(766, 680, 940, 710));
  l.Place(CtlKind::Button, IDC_SAVE_DXF, "图形保存为DXF文件", CRect(946, 680, 1100, 710));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(1112, 680, 1192, 710));
}

BOOL CSkhbDrawingDlg::OnInitDialog() {
  // The bar selection works on m_sgt, so the model is attached first. Both steps come before the
  // first Redraw and the grids, which then start out with the selected values.
  m_sgt.m_pData = m_pData;
  // The spacings are chosen once, from the required areas; edits are kept after that.
  m_sgt.Cal_XuanJin();
  CDialog::OnInitDialog();
  CreateDxfWnd(this, &m_view, IDC_DRAWING, 1);
  Redraw();
  // Set before the grids are created, since they stay empty while a pointer is null. The scales
  // grid needs only the drawing settings, so it gets no design model.
  m_collar.m_pModel = m_lining.m_pModel = m_pData;
  m_collar.m_pData = m_lining.m_pData = m_scales.m_pData = &m_sgt;
  CreateEasyTable(this, &m_collar, IDC_COLLAR, 5);
  CreateEasyTable(this, &m_lining, IDC_LINING, 5);
  CreateEasyTable(this, &m_scales, IDC_SCALES, 5);
  capz::DressButton(m_btnReturn, this, IDC_RETURN, capz::kIconReturn);
  capz::DressButton(m_btnCad, this, IDC_CAD, capz::kIconCad);
  return TRUE;
}

int CSkhbDrawingDlg::Redraw() {
  auto pen = std::make_unique<CPenSGT>();
  pen->SetCurStyle("HZ");
  m_sgt.m_pData = m_pData;
  const int drawn = m_sgt.Draw_SKHB(pen.get(), 0, 0);
  // The view takes the new sheet before the move releases the previous one, so it never shows a
  // freed drawing. m_pPen owns the sheet from then on, and the save and CAD buttons read it from
  // there.
  m_view.SetDxf(pen.get());
  m_pPen = std::move(pen);
  if (m_view.m_hWnd) m_view.All();
  return drawn;
}

LRESULT CSkhbDrawingDlg::OnTableUpdate(WPARAM, LPARAM) {
  // The casts give the list one element type, as the three grids are of different classes.
  // Provided areas are plain text worked out during a fill, so they follow an edit only through
  // this refill.
  for (CEasyTableWnd* t : {static_cast<CEasyTableWnd*>(&m_collar), static_cast<CEasyTableWnd*>(&m_lining),
                           static_cast<CEasyTableWnd*>(&m_scales)})
    if (t->m_hWnd) t->UpdateTable();
  return 0;
}

LRESULT CSkhbDrawingDlg::OnSketchUpdate(WPARAM, LPARAM) {
  Redraw();
  return 0;
}

void CSkhbDrawingDlg::OnSaveDxf() { capz::SaveSheetAs(this, m_pPen.get()); }

void CSkhbDrawingDlg::OnInsertCad() { capz::InsertDrawingIntoCad(this, m_pPen.get()); }
