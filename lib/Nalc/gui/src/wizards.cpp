/*
 * Runs the dialogs that start a wall design or check, and those for its single steps. An opener
 * builds a CItemWizardDlg, sets its geometry, hosts its tables and hands it to Run, which loads
 * the ticks from the wall, shows the dialog and stores them back on OK. The dialog keeps its own
 * copy of the ticks; with m_composite set, clicks also go to the wall at once so that the hosted
 * tables can follow. The opener sets the title first, because the progress window takes it when
 * the first Progress call creates that window.
 */
#include "nalc/gui/wizards.h"

#include "nalc/gui/steps.h"

namespace nalc {

// The visible items take consecutive ids from IDC_ITEM0, and the range covers six of them. The
// composite wizards have a seventh item, but it is hidden and has its own id and entry.
BEGIN_MESSAGE_MAP(CItemWizardDlg, CDialog)
ON_COMMAND_RANGE(CItemWizardDlg::IDC_ITEM0, CItemWizardDlg::IDC_ITEM0 + 5, OnItem)
ON_COMMAND_RANGE(CItemWizardDlg::IDC_HIDDEN, CItemWizardDlg::IDC_HIDDEN, OnItem)
ON_COMMAND_RANGE(CItemWizardDlg::IDC_AUTO, CItemWizardDlg::IDC_AUTO, OnMode)
ON_COMMAND_RANGE(CItemWizardDlg::IDC_DETAIL, CItemWizardDlg::IDC_DETAIL, OnMode)
ON_BN_CLICKED(CItemWizardDlg::IDC_START, OnStart)
END_MESSAGE_MAP()

namespace {
// Hidden items all map to one id, so a wizard can hold at most one of them; a second would share
// its check box.
UINT BoxId(const CItemWizardDlg::Item& it, int i) { return it.hidden ? CItemWizardDlg::IDC_HIDDEN : CItemWizardDlg::IDC_ITEM0 + i; }

// Boxes at x and the given heights, reaching to the right edge of their group.
std::vector<DluBox> Column(int x, std::initializer_list<int> ys, const DluBox& group) {
  // The 3 keeps a margin inside the frame. With x = 143 and a group at 137 that is 98 wide, the
  // box is 137 + 98 - 143 - 3 = 89 wide.
  std::vector<DluBox> out;
  for (int y : ys) out.push_back({x, y, group.x + group.cx - x - 3, 10});
  return out;
}
}  // namespace

// m_value is sized from the member m_items, since the parameter has been moved from by then. This
// needs m_items to be declared ahead of m_value in the class.
CItemWizardDlg::CItemWizardDlg(UINT id, const char* caption, const char* group, std::vector<Item> items, int* detailFlag,
                               const char* autoText, const char* detailText, bool composite, CWnd* parent)
    : CDialog(id, parent),
      m_items(std::move(items)),
      m_value(m_items.size(), 0),
      m_caption(caption),
      m_group(group),
      m_autoText(autoText),
      m_detailText(detailText),
      m_pDetail(detailFlag),
      m_composite(composite) {}

// Tables, items and their rectangles are paired by index, and each loop stops at the shorter list.
// An item without a rectangle gets no control, although the other methods still look for its box,
// so the lists must be equally long.
void CItemWizardDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_caption;
  DluDialog(l, m_geo.cx, m_geo.cy);
  for (size_t i = 0; i < m_tables.size() && i < m_geo.tables.size(); ++i)
    DluPlace(l, CtlKind::Frame, m_tables[i].second, "", m_geo.tables[i]);
  DluPlace(l, CtlKind::GroupBox, IDC_STATIC, m_group, m_geo.group);
  for (size_t i = 0; i < m_items.size() && i < m_geo.items.size(); ++i)
    DluPlace(l, CtlKind::Check, BoxId(m_items[i], static_cast<int>(i)), m_items[i].text, m_geo.items[i]);
  DluPlace(l, CtlKind::GroupBox, IDC_STATIC, "选项", m_geo.options);
  // WS_GROUP on the first radio only makes the two one group, which DDX_Radio needs to map them to
  // mode 0 and mode 1.
  DluPlace(l, CtlKind::Radio, IDC_AUTO, m_autoText, m_geo.radios[0], WS_GROUP);
  DluPlace(l, CtlKind::Radio, IDC_DETAIL, m_detailText, m_geo.radios[1]);
  DluPlace(l, CtlKind::Button, IDC_START, "开始", m_geo.start);
  DluPlace(l, CtlKind::Button, IDCANCEL, "取消", m_geo.cancel);
}

void CItemWizardDlg::DoDataExchange(CDataExchange* dx) {
  // Exchanges with m_value and not with the wall; LoadFromWall and StoreToWall are the bridge
  // between the two.
  for (size_t i = 0; i < m_items.size(); ++i) DDX_Check(dx, BoxId(m_items[i], static_cast<int>(i)), m_value[i]);
  DDX_Radio(dx, IDC_AUTO, m_nMode);
}

void CItemWizardDlg::LoadFromWall() {
  // A hidden item starts at 0 whatever the wall says, so it cannot enable the start button by
  // itself while the user sees no tick.
  for (size_t i = 0; i < m_items.size(); ++i) m_value[i] = m_items[i].hidden ? 0 : *m_items[i].flag;
  m_nMode = m_pDetail ? *m_pDetail : 0;
}

// By default a hidden item is skipped and the wall keeps its flag; withHidden writes the hidden 0
// over it.
void CItemWizardDlg::StoreToWall(bool withHidden) {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (withHidden || !m_items[i].hidden) *m_items[i].flag = m_value[i];
}

BOOL CItemWizardDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].hidden) GetDlgItem(IDC_HIDDEN)->ShowWindow(SW_HIDE);
  // Runs after the base class has created the controls and before the second transfer to the
  // screen. A disabled item loses its tick in m_value, so the box shows it cleared, the start
  // button does not count it, and a later StoreToWall writes 0 to the wall.
  for (int i : m_disabled) {
    m_value[i] = 0;
    GetDlgItem(BoxId(m_items[i], i))->EnableWindow(FALSE);
  }
  UpdateData(FALSE);
  UpdateStart();
  for (auto& [table, id] : m_tables) CreateEasyTable(this, table, id, 5);
  return TRUE;
}

// Takes the item's position in the constructor's list and only records it, so it must be called
// before the dialog is shown.
void CItemWizardDlg::Disable(int index) { m_disabled.push_back(index); }

// Items with counts off, such as the drawing output, do not make a run on their own: with only
// that box ticked the start button stays grey.
bool CItemWizardDlg::StartEnabled() const {
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].counts && m_value[i]) return true;
  return false;
}

void CItemWizardDlg::UpdateStart() {
  if (CWnd* b = GetDlgItem(IDC_START)) b->EnableWindow(StartEnabled());
}

void CItemWizardDlg::OnItem(UINT) {
  // m_value must take in the click before it is stored or used for the start button.
  UpdateData(TRUE);
  // The composite wizards show the wall's parameters of the ticked items, so the wall
  // follows every click (and its external-stability flag, never shown, falls to 0); a run
  // started without such a click leaves that flag as the item has it.
  if (m_composite) {
    // Stored before the tables are refreshed, because they choose their rows by the wall's flags
    // and would otherwise show the state before the click.
    StoreToWall(true);
    for (auto& t : m_tables) t.first->UpdateTable();
  }
  UpdateStart();
}

void CItemWizardDlg::OnMode(UINT id) {
  UpdateData(TRUE);
  // Written at the click without waiting for OK, so the chosen mode stays in the wall even if the
  // dialog is then cancelled.
  if (m_pDetail) *m_pDetail = m_nMode;
  OnItem(id);
}

BEGIN_MESSAGE_MAP(CGangGuanMianJiDlg, CDialog)
ON_BN_CLICKED(CGangGuanMianJiDlg::IDC_RECALC, OnRecalc)
ON_MESSAGE(0x1601, OnTableChanged)
END_MESSAGE_MAP()

CGangGuanMianJiDlg::CGangGuanMianJiDlg(CFuHeTDQData* data, CFuHeTDQResult* result, CWnd* parent)
    : CDialog(IDD, parent), m_pData(data), m_pResult(result) {
  // The table works on the same wall and result as the dialog, so its edits need no transfer on
  // closing. Both must outlive the dialog.
  m_table.m_pData = data, m_table.m_pResult = result;
}

void CGangGuanMianJiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土钉钢筋(钢管)面积";
  DluDialog(l, 311, 245);
  DluPlace(l, CtlKind::Frame, IDC_TABLE, "", {7, 7, 297, 162});
  DluPlace(l, CtlKind::Static, IDC_STATIC, " 提示：1、As1计算依据《建筑基坑支护技术规程 JGJ 120-2012》5.2.6；", {7, 173, 297, 10});
  DluPlace(l, CtlKind::Static, IDC_STATIC, "2、As2计算依据《建筑基坑支护技术规程 JGJ 120-2012》5.2.5-4；", {33, 185, 271, 10});
  DluPlace(l, CtlKind::Static, IDC_STATIC, "3、计算面积As 等于As1, As2两值中的较大值；", {33, 197, 271, 10});
  DluPlace(l, CtlKind::Static, 3039, "4、实配面积标红时，表明选不出合适的钢筋或钢管壁厚，请重新调整设计 。", {33, 209, 271, 10});
  DluPlace(l, CtlKind::Button, IDC_RECALC, "取计算值", {62, 222, 50, 14});
  DluPlace(l, CtlKind::Button, IDOK, "下一步", {196, 222, 50, 14});
}

BOOL CGangGuanMianJiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  return TRUE;
}

// Answers the message number that the table registers through AddReact. Refreshing the whole grid
// brings the provided area and its red mark in line with the edited cell.
LRESULT CGangGuanMianJiDlg::OnTableChanged(WPARAM, LPARAM) {
  m_table.UpdateTable();
  return 0;
}

void CGangGuanMianJiDlg::OnRecalc() {
  if (!m_pData) return;
  // The calculation changes the wall and also returns one record per nail. The table reads the
  // wall, so it can be refreshed even when there is no result to fill.
  const std::vector<CFuHeAreaRes> a = JiSuanNailerPeiJin(*m_pData);
  m_table.UpdateTable();
  if (!m_pResult) return;
  // Only bar nails are copied, since a non-zero kind is skipped, and nails beyond the result's
  // fixed number of slots are left out.
  for (size_t i = 0; i < a.size() && i < static_cast<size_t>(CFuHeTDQResult::kMaxNails); ++i)
    if (!a[i].kind) m_pResult->m_Area[i].bar = a[i].bar, m_pResult->m_Area[i].Aprov = a[i].Aprov;
}

BEGIN_MESSAGE_MAP(CXuanJinDlg, CDialog)
ON_BN_CLICKED(CXuanJinDlg::IDC_RECALC, OnRecalc)
ON_MESSAGE(0x1601, OnTableChanged)
END_MESSAGE_MAP()

LRESULT CXuanJinDlg::OnTableChanged(WPARAM, LPARAM) {
  m_table.UpdateTable();
  return 0;
}

CXuanJinDlg::CXuanJinDlg(CTDQData* data, CWnd* parent) : CDialog(IDD, parent), m_pData(data) { m_table.m_pData = data; }

void CXuanJinDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "土钉选筋";
  DluDialog(l, 208, 205);
  DluPlace(l, CtlKind::Frame, IDC_TABLE, "", {5, 5, 201, 178});
  DluPlace(l, CtlKind::Button, IDC_RECALC, "取计算值", {45, 187, 50, 14});
  DluPlace(l, CtlKind::Button, IDOK, "下一步", {136, 187, 50, 14});
}

BOOL CXuanJinDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  return TRUE;
}

void CXuanJinDlg::OnRecalc() {
  // This dialog holds no result record, so the new choice is kept in the wall alone.
  if (m_pData) m_pData->JiSuanNailerPeiJin(nullptr);
  m_table.UpdateTable();
}

void CNailerWizardDlgs::SelectBars(CTDQData& w) {
  CXuanJinDlg d(&w, m_pParent);
  d.DoModal();
}

void CNailerWizardDlgs::LocalSteps(CTDQData& w, bool design) {
  CJuBuKangLaStepDlg d(design, &w, m_pParent);
  d.DoModal();
}

// The return value is the dialog's m_nGK after closing, whichever button ended it.
int CNailerWizardDlgs::StabilitySteps(CTDQData& w, bool design) {
  CNeiBuWDStepDlg d(design, &w, m_pParent);
  d.DoModal();
  return d.m_nGK;
}

bool CNailerWizardDlgs::InitialLengths(CTDQData& w) {
  CChuShiChangDuDlg d(&w, m_pParent);
  // Leaving by anything but OK returns false.
  return d.DoModal() == IDOK;
}

// ---- the openers ----

namespace {
// `storeMode`: the opener also keeps the chosen mode (the classic check; the other
// wizards write it at each radio click only).
bool Run(CItemWizardDlg& dlg, int* storeMode = nullptr) {
  // Loading must come before DoModal, because OnInitDialog sends m_value to the boxes. On cancel
  // nothing is stored here, but mode clicks, table edits and, in the composite wizards, item
  // clicks have already reached the wall.
  dlg.LoadFromWall();
  if (dlg.DoModal() != IDOK) return false;
  dlg.StoreToWall();
  if (storeMode) *storeMode = dlg.m_nMode;
  return true;
}
}  // namespace

void CJinDuDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "Dialog";
  DluDialog(l, 187, 100);
  DluPlace(l, CtlKind::Static, IDC_TEXT, "局部抗拉设计", {12, 10, 163, 10});
  DluPlace(l, CtlKind::Progress, IDC_STEP, "", {12, 24, 163, 12});
  DluPlace(l, CtlKind::Static, IDC_STATIC, "总进度", {12, 52, 60, 10});
  DluPlace(l, CtlKind::Progress, IDC_TOTAL, "", {12, 66, 163, 12});
}

void CJinDuDlg::DoDataExchange(CDataExchange* dx) { DDX_Text(dx, IDC_TEXT, m_strText); }

void CJinDuDlg::Show(const char* step, int stepBar, int overall) {
  m_strText = step;
  UpdateData(FALSE);
  static_cast<CProgressCtrl*>(GetDlgItem(IDC_STEP))->SetPos(stepBar);
  static_cast<CProgressCtrl*>(GetDlgItem(IDC_TOTAL))->SetPos(overall);
  // Paints at once, since a long calculation on this thread would not return to the message loop
  // to do it.
  UpdateWindow();
}

int CJinDuDlg::StepPos() const { return static_cast<CProgressCtrl*>(GetDlgItem(IDC_STEP))->GetPos(); }
int CJinDuDlg::TotalPos() const { return static_cast<CProgressCtrl*>(GetDlgItem(IDC_TOTAL))->GetPos(); }
CString CJinDuDlg::StepText() const {
  CString t;
  GetDlgItemText(IDC_TEXT, t);
  return t;
}

CFuHeWizardDlgs::~CFuHeWizardDlgs() {
  // The window goes first, while its C++ object still exists; the pointer is null if no step was
  // ever reported.
  if (m_pJinDu) m_pJinDu->DestroyWindow();
  delete m_pJinDu;
}

namespace {
// The progress window, made at the run's first step with its title.
void ShowProgress(CJinDuDlg*& window, CWnd* parent, const char* title, const char* step, int stepBar, int overall) {
  // The pointer comes by reference, so the new window is kept by the caller and later steps reuse
  // it. It is modeless, which lets the calculation go on, and it needs deleting by its owner. The
  // title is used only at creation.
  if (!window) {
    window = new CJinDuDlg(parent);
    window->Create(CJinDuDlg::IDD, parent);
    window->SetWindowText(title);
    window->ShowWindow(SW_SHOW);
  }
  window->Show(step, stepBar, overall);
}
}  // namespace

void CFuHeWizardDlgs::Progress(const char* step, int stepBar, int overall) { ShowProgress(m_pJinDu, m_pParent, m_title, step, stepBar, overall); }

CNailerWizardDlgs::~CNailerWizardDlgs() {
  if (m_pJinDu) m_pJinDu->DestroyWindow();
  delete m_pJinDu;
}

void CNailerWizardDlgs::Progress(const char* step, int stepBar, int overall) { ShowProgress(m_pJinDu, m_pParent, m_title, step, stepBar, overall); }

void CFuHeWizardDlgs::SelectBars(CFuHeTDQData& w, CFuHeTDQResult* r) {
  CGangGuanMianJiDlg d(&w, r, m_pParent);
  d.DoModal();
}

void CFuHeWizardDlgs::LocalSteps(CFuHeTDQData& w, bool design) {
  CChengZaiLiStepDlg d(design, &w, m_pParent);
  d.DoModal();
}

int CFuHeWizardDlgs::StabilitySteps(CFuHeTDQData& w, bool design) {
  CNeiBuWDStepDlg d(design, &w, m_pParent);
  // Set before DoModal, so the shared step dialog already knows the composite case when it opens.
  d.m_bFuHe = 1;
  d.DoModal();
  return d.m_nGK;
}

bool CFuHeWizardDlgs::InitialLengths(CFuHeTDQData& w) {
  CChuShiChangDuDlg d(&w, m_pParent);
  d.m_bFuHe = 1;
  return d.DoModal() == IDOK;
}

bool CFuHeWizardDlgs::Design(CFuHeTDQData& w) {
  m_title = "设计进程";
  // Item order matters: Disable, the column of heights and the box ids all go by position. The
  // last item is hidden; it stays in the list so that a click can write its 0 to the wall.
  CItemWizardDlg d(3001, "设计", "项目",
                   {{"局部抗拉设计", &w.m_bKangLaSheJi, true},
                    {"整体稳定性设计", &w.m_bZhengTiSheJi, true},
                    {"土钉杆体截面积计算", &w.m_bAreaCal, true},
                    {"抗隆起验算", &w.m_bCheck[0], true},
                    {"抗渗流验算", &w.m_bCheck[1], true},
                    {"抗突涌验算", &w.m_bCheck[2], true},
                    {"外部稳定验算", &w.m_bWaiBuYanSuan, true, true}},
                   &w.m_bDetailSheJi, "自动设计", "详细设计", true, m_pParent);
  if (!w.m_bJSWM) d.Disable(4);  // no curtain, no seepage beside it
  CItemWizardDlg::Geometry& g = d.m_geo;
  g.cx = 242, g.cy = 217;
  g.group = {137, 6, 98, 111}, g.options = {137, 134, 98, 43};
  // The seventh height belongs to the hidden box. It would end at 114 + 10 = 124, below the
  // group's bottom edge at 6 + 111 = 117, which does not matter as it is not shown.
  g.items = Column(143, {18, 34, 50, 66, 82, 98, 114}, g.group);
  g.radios[0] = {145, 147, 86, 10}, g.radios[1] = {145, 163, 86, 10};
  g.start = {137, 194, 45, 14}, g.cancel = {191, 194, 44, 14};
  // Paired by position with the Host calls below: the upper rectangle takes the lengths, the lower
  // one the factors.
  g.tables = {{6, 4, 126, 79}, {6, 87, 126, 121}};
  CTabSJCS_FHTD lengths;
  CTabSJCS_FHTD_ADD factors;
  // Set before hosting, because the tables fill themselves from this wall. They live in this
  // function, which lasts until Run has closed the dialog.
  lengths.m_pData = factors.m_pData = &w;
  d.Host(&lengths, 3025);
  d.Host(&factors, 3026);
  // No mode pointer is passed: OnMode has already written the choice to the wall.
  return Run(d);
}

bool CFuHeWizardDlgs::Check(CFuHeTDQData& w) {
  m_title = "验算进程";
  CItemWizardDlg d(3002, "验算", "项目",
                   {{"局部抗拉验算", &w.m_bKangLaYanSuan, true},
                    {"整体稳定性验算", &w.m_bZhengTiYanSuan, true},
                    {"土钉杆体截面积验算", &w.m_bAreaCal, true},
                    {"抗隆起验算", &w.m_bCheck[0], true},
                    {"抗渗流验算", &w.m_bCheck[1], true},
                    {"抗突涌验算", &w.m_bCheck[2], true},
                    {"外部稳定验算", &w.m_bWaiBuYanSuan, true, true}},
                   &w.m_bDetailYanSuan, "自动验算", "详细验算", true, m_pParent);
  // Item 4 is the seepage check here too, so both lists must keep it in that place.
  if (!w.m_bJSWM) d.Disable(4);
  CItemWizardDlg::Geometry& g = d.m_geo;
  g.cx = 243, g.cy = 191;
  g.group = {139, 7, 98, 111}, g.options = {139, 122, 98, 43};
  g.items = Column(145, {19, 34, 49, 64, 79, 94, 109}, g.group);
  g.radios[0] = {147, 135, 86, 10}, g.radios[1] = {147, 150, 86, 10};
  g.start = {136, 170, 42, 14}, g.cancel = {193, 170, 42, 14};
  g.tables = {{7, 7, 127, 177}};
  // Only the factors are hosted; a check works with the given nail lengths and has no length
  // limits to ask for.
  CTabSJCS_FHTD_ADD factors;
  factors.m_pData = &w;
  d.Host(&factors, 32523);
  return Run(d);
}

bool CNailerWizardDlgs::Design(CTDQData& w) {
  m_title = "设计进程";
  // With composite off the ticks reach the wall only on OK. The last item does not count towards a
  // run, so it cannot enable the start button alone.
  CItemWizardDlg d(32505, "设计", "项目",
                   {{"局部抗拉设计", &w.m_bKangLaSheJi, true},
                    {"内部稳定设计", &w.m_bZhengTiSheJi, true},
                    {"土钉选筋", &w.m_bAreaCal, true},
                    {"面层验算", &w.m_bMianCeng, true},
                    {"外部稳定验算", &w.m_bWaiBuYanSuan, true},
                    {"生成施工图", &w.m_bSGT, false}},
                   &w.m_bDetailSheJi, "自动设计", "详细设计", false, m_pParent);
  if (w.m_nMethod == 2) d.Disable(0);  // this code has no local pull-out design
  CItemWizardDlg::Geometry& g = d.m_geo;
  g.cx = 236, g.cy = 189;
  g.group = {148, 7, 81, 104}, g.options = {148, 115, 81, 45};
  g.items = Column(159, {22, 37, 51, 66, 81, 96}, g.group);
  g.radios[0] = {160, 127, 66, 10}, g.radios[1] = {160, 144, 66, 10};
  g.start = {71, 167, 40, 15}, g.cancel = {144, 167, 40, 15};
  g.tables = {{10, 10, 133, 150}};
  CTabSJCS_PuTong lengths;
  lengths.m_pData = &w;
  d.Host(&lengths, 32523);
  return Run(d);
}

bool CNailerWizardDlgs::Check(CTDQData& w) {
  m_title = "验算进程";
  CItemWizardDlg d(32510, "验算", "验算项目",
                   {{"局部抗拉验算", &w.m_bKangLaYanSuan, true},
                    {"内部稳定验算", &w.m_bZhengTiYanSuan, true},
                    {"外部稳定验算", &w.m_bWaiBuYanSuan, true},
                    {"面层验算", &w.m_bMianCeng, true},
                    {"生成施工图", &w.m_bSGT, false}},
                   &w.m_bDetailYanSuan, "自动验算", "详细验算", false, m_pParent);
  // Item 0 is the local pull-out check, left out for the same method as in the design wizard.
  if (w.m_nMethod == 2) d.Disable(0);
  CItemWizardDlg::Geometry& g = d.m_geo;
  g.cx = 197, g.cy = 116;
  g.group = {7, 7, 100, 84}, g.options = {114, 7, 76, 45};
  g.items = Column(15, {20, 34, 48, 62, 76}, g.group);
  g.radios[0] = {122, 20, 64, 10}, g.radios[1] = {122, 35, 64, 10};
  g.start = {40, 96, 40, 15}, g.cancel = {117, 96, 40, 15};
  // This wizard hosts no table, so its rectangles are only the group, the boxes and the buttons.
  // The mode is stored again on OK, which gives the same value as the last radio click.
  return Run(d, &w.m_bDetailYanSuan);
}

}  // namespace nalc
