// The settlement-coefficient calculator and the train and vehicle load calculator.
#include "dialogs/ToolDialogs.h"

#include <QListWidget>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "drawkit3d/globals.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "mfc/paths.h"

// ---- settlement coefficient and pile modulus ---------------------------------------

float SettlementCoefficient(float gamma, float theta, float height, float v, float y) {
  const float gp = static_cast<float>(std::pow(static_cast<double>(gamma), static_cast<double>(0.7f)));
  const float hp = static_cast<float>(std::pow(static_cast<double>(height), static_cast<double>(0.2f)));
  float ms = 0.123f * gp * (theta * hp + v * height) + y;
  if (!(ms >= 0.01f)) ms = 0.01f;  // a NaN from a negative height is held at the floor too
  return ms;
}

float PileCompressionModulus(float qu) { return qu * 83.4f / 1000.0f; }

BEGIN_MESSAGE_MAP(CCementSoilStrengthDlg, CDialog)
ON_MESSAGE(WM_TABLE_CHANGED, OnTableMessage)
ON_MESSAGE(WM_TABLE_REFRESH, OnTableMessage)
END_MESSAGE_MAP()

CCementSoilStrengthDlg::CCementSoilStrengthDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CCementSoilStrengthDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "沉降系数计算";
  l.absolute = true;
  l.size = CSize(372, 236);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, 362, 186));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(170, 196, 260, 226));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(272, 196, 362, 226));
}

BOOL CCementSoilStrengthDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pData) {
    m_fMsOld = m_pData->m_fSettleFactor;
    m_fEpOld = m_pData->m_fPileModulus;
    const float g = m_pData->AverageFillUnitWeight(1);
    if (g > 0) m_fGama = g;
  }
  m_Table.m_pData = m_pData;
  m_Table.m_nMode = m_nMode;
  m_Table.m_fGama = m_fGama;
  CreateEasyTable(this, &m_Table, IDC_GRID, 5);
  if (m_nMode == 1) SetWindowText("桩身压缩强度计算");
  OnOK();
  return TRUE;
}

void CCementSoilStrengthDlg::Compute() {
  if (!m_pData) return;
  if (m_nMode == 0)
    m_fMs = SettlementCoefficient(m_fGama, m_pData->m_fMsTheta, m_pData->m_fEmbHeight, m_pData->m_fMsV,
                                  m_pData->m_fMsY);
  else
    m_fEp = PileCompressionModulus(m_pData->m_fEpsStrength);
}

void CCementSoilStrengthDlg::OnOK() {
  m_fGama = m_Table.m_fGama;
  Compute();
  m_Table.m_fMs = m_fMs;
  m_Table.m_fEp = m_fEp;
  if (m_Table.m_hWnd) m_Table.UpdateTable();
}

void CCementSoilStrengthDlg::OnCancel() {
  if (m_pData) {
    // Both modes ask under the pile calculator's caption, whichever result they computed.
    if (::MessageBox("是否接受计算结果？", "单桩承载力计算", MB_YESNO) == IDYES) {
      Compute();
      if (m_nMode == 0) m_pData->m_fSettleFactor = m_fMs;
      else m_pData->m_fPileModulus = m_fEp;
    } else if (m_nMode == 0) {
      m_pData->m_fSettleFactor = m_fMsOld;
    } else {
      m_pData->m_fPileModulus = m_fEpOld;
    }
  }
  EndDialog(IDCANCEL);
}

// ---- load-definition files ----------------------------------------------------------

BOOL ReadLoadClassFile(const char* path, std::vector<LoadClass>& classes) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return FALSE;
  classes.clear();
  // The file is read 289 stored bytes at a time, its line ends included; what
  // stands past them on a longer line is read as the next line. A part is
  // handed out as UTF-8, where a two-byte GBK character takes three bytes, so
  // the buffer is sized for the widest part: a narrower one would cut a long
  // Chinese name's numbers off and the class would be lost.
  constexpr int kStoredLine = 289;
  char line[(kStoredLine - 1) / 2 * 3 + 2];
  while (static_cast<int>(classes.size()) < CLoadPageDlg::kMaxClasses &&
         fgets_stored_bytes(line, sizeof line, kStoredLine, fp)) {
    if (std::strlen(line) < 5) continue;
    const char* comma = std::strchr(line, ',');
    if (!comma) continue;
    LoadClass c;
    c.name = CString(line, static_cast<int>(comma - line));
    if (vsscanf(comma + 1, "%f,%f,%f,%f", &c.value[0], &c.value[1], &c.value[2], &c.value[3]) != 4) continue;
    classes.push_back(c);
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  return TRUE;
}

BOOL WriteLoadClassFile(const char* path, const std::vector<LoadClass>& classes) {
  FILE* fp = open_file_no_comment(path, "wt");
  if (!fp) return FALSE;
  for (const LoadClass& c : classes)
    std::fprintf(fp, "%s,%.3f,%.3f,%.3f,%.3f\n", c.name.GetString(), double(c.value[0]), double(c.value[1]),
                 double(c.value[2]), double(c.value[3]));
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? TRUE : FALSE;
}

const std::vector<LoadClass>& BuiltInRailwayLoads() {
  static const std::vector<LoadClass> table = {
      {"铁路Ⅰ级(特重型)", {59.2f, 3.6f, 60.4f, 3.2f}},
      {"铁路Ⅰ级(重 型)", {59.1f, 3.6f, 60.3f, 3.2f}},
      {"铁路Ⅰ、Ⅱ级(次重型)", {57.6f, 3.5f, 59.2f, 3.1f}},
      {"铁路Ⅱ级(中 型)", {57.7f, 3.4f, 59.2f, 3.1f}},
      {"铁路Ⅲ级(轻 型)", {56.9f, 3.3f, 59.1f, 3.0f}},
  };
  return table;
}

const std::vector<LoadClass>& BuiltInHighwayLoads() {
  static const std::vector<LoadClass> table = {
      {"汽车-10级", {15.528f, 2.3f, 13.228f, 5.4f}},  {"汽车-15级", {20.704f, 2.3f, 17.637f, 5.4f}},
      {"汽车-20级", {22.321f, 2.4f, 19.481f, 5.5f}},  {"汽车-超20级", {17.628f, 2.4f, 15.385f, 5.5f}},
      {"履带-50", {34.722f, 3.2f, 31.746f, 7.0f}},    {"挂车-80", {37.879f, 3.2f, 33.209f, 7.3f}},
      {"挂车-100", {47.348f, 3.2f, 41.511f, 7.3f}},   {"挂车-120", {56.818f, 3.2f, 49.813f, 7.3f}},
      {"城-A级", {12.963f, 3.0f, 12.75f, 6.1f}},      {"城-B级", {20.833f, 3.0f, 20.492f, 6.1f}},
      {"公路Ⅰ级", {17.628f, 2.4f, 15.385f, 5.5f}},    {"公路Ⅱ级", {17.628f, 2.4f, 15.385f, 5.5f}},
  };
  return table;
}

// ---- load pages ---------------------------------------------------------------------

namespace {

constexpr float kTolerance = 0.001f;
constexpr float kTimberReduction[2] = {1.7f, 1.8f};  // kPa, by fill kind

bool Near(float a, float b) { return std::fabs(a - b) < kTolerance; }

// The list, the load kind group and the three values; the railway page adds its sleepers.
void PlaceCommonControls(CDialogLayout& l) {
  l.Place(CtlKind::Static, IDC_STATIC, "荷载等级:", CRect(10, 8, 200, 26));
  l.Place(CtlKind::ListBox, CLoadPageDlg::IDC_LIST, "", CRect(10, 28, 200, 230));
  l.Place(CtlKind::Static, IDC_STATIC, "荷载强度(kPa)", CRect(214, 142, 330, 164));
  l.Place(CtlKind::Edit, CLoadPageDlg::IDC_INTENSITY, "", CRect(334, 140, 420, 166));
  l.Place(CtlKind::Static, IDC_STATIC, "分布宽度(m)", CRect(214, 174, 330, 196));
  l.Place(CtlKind::Edit, CLoadPageDlg::IDC_WIDTH, "", CRect(334, 172, 420, 198));
  l.Place(CtlKind::Static, IDC_STATIC, "距左路肩距离(m)", CRect(214, 206, 330, 228));
  l.Place(CtlKind::Edit, CLoadPageDlg::IDC_DISTANCE, "", CRect(334, 204, 420, 230));
}

}  // namespace

BEGIN_MESSAGE_MAP(CLoadPageDlg, CDialog)
ON_LBN_SELCHANGE(CLoadPageDlg::IDC_LIST, OnSelchangeList)
END_MESSAGE_MAP()

CLoadPageDlg::CLoadPageDlg(UINT templateId, const std::vector<LoadClass>& builtIn, const char* fileName,
                           const char* hint)
    : CDialog(templateId), m_builtIn(builtIn), m_strFile(fileName), m_strHint(hint) {}

// The program folder is read-only once installed, so the engineer's classes
// live in the user's data folder; a file shipped beside the program still serves
// until the engineer has a copy.
CString CLoadPageDlg::EditablePath() const { return paths::UserDataFolder("Fenbed") + m_strFile; }

CString CLoadPageDlg::FilePath() const {
  const CString own = paths::FindNoCase(paths::UserDataFolder("Fenbed"), m_strFile);
  if (paths::FileExists(own)) return own;
  return paths::FindNoCase(G_strExePath, m_strFile);
}

BOOL CLoadPageDlg::OnInitDialog() {
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
  if (list) list->ResetContent();
  const CString path = FilePath();
  if (!ReadLoadClassFile(path, m_aClasses)) {
    m_aClasses = m_builtIn;
    std::error_code ec;
    std::filesystem::create_directories(paths::UserDataFolder("Fenbed").GetString(), ec);
    WriteLoadClassFile(EditablePath(), m_aClasses);  // a folder that cannot be written still gets the built-in classes
  }
  if (list) {
    for (const LoadClass& c : m_aClasses) list->AddString(c.name);
    if (list->m_hWnd) list->m_hWnd->setToolTip(QString::fromUtf8(m_strHint.GetString()));
  }
  m_nSel = m_aClasses.empty() ? -1 : 0;
  ApplySelection();
  UpdateData(FALSE);
  return TRUE;
}

void CLoadPageDlg::DoDataExchange(CDataExchange* dx) {
  DDX_LBIndex(dx, IDC_LIST, m_nSel);
  DDX_Text(dx, IDC_INTENSITY, m_fIntensity);
  DDX_Text(dx, IDC_WIDTH, m_fWidth);
  DDX_Text(dx, IDC_DISTANCE, m_fDistance);
}

void CLoadPageDlg::ApplySelection() {
  if (m_nSel < 0 || m_nSel >= static_cast<int>(m_aClasses.size())) return;
  const int k = m_nKind == 1 ? 1 : 0;
  m_fIntensity = m_aClasses[m_nSel].value[2 * k];
  m_fWidth = m_aClasses[m_nSel].value[2 * k + 1];
}

void CLoadPageDlg::Choose(void (*set)(CLoadPageDlg&)) {
  if (!UpdateData(TRUE)) return;
  if (set) set(*this);
  ApplySelection();
  UpdateData(FALSE);
}

void CLoadPageDlg::OnSelchangeList() { Choose(nullptr); }

// ---- railway page ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRailwayLoadDlg, CLoadPageDlg)
ON_BN_CLICKED(CRailwayLoadDlg::IDC_NONPERMEABLE, OnNonPermeable)
ON_BN_CLICKED(CRailwayLoadDlg::IDC_PERMEABLE, OnPermeable)
ON_BN_CLICKED(CRailwayLoadDlg::IDC_CONCRETE, OnConcrete)
ON_BN_CLICKED(CRailwayLoadDlg::IDC_TIMBER, OnTimber)
END_MESSAGE_MAP()

CRailwayLoadDlg::CRailwayLoadDlg()
    : CLoadPageDlg(IDD, BuiltInRailwayLoads(), "HeZai_TieLu.Dat",
                   "本列表的有关数据保存于软件目录的HeZai_TieLu.Dat中，用户可以修改或添加") {}

void CRailwayLoadDlg::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(430, 240);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", CRect(210, 4, 424, 66));
  l.Place(CtlKind::Radio, IDC_NONPERMEABLE, "非渗水土", CRect(220, 18, 420, 40), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_PERMEABLE, "渗水土/岩石", CRect(220, 40, 420, 62));
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", CRect(210, 70, 424, 132));
  l.Place(CtlKind::Radio, IDC_CONCRETE, "混凝土枕", CRect(220, 84, 420, 106), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_TIMBER, "木枕", CRect(220, 106, 420, 128));
  PlaceCommonControls(l);
}

void CRailwayLoadDlg::DoDataExchange(CDataExchange* dx) {
  CLoadPageDlg::DoDataExchange(dx);
  DDX_Radio(dx, IDC_NONPERMEABLE, m_nKind);
  DDX_Radio(dx, IDC_CONCRETE, m_nSleeper);
}

void CRailwayLoadDlg::ApplySelection() {
  if (m_nSel < 0 || m_nSel >= static_cast<int>(m_aClasses.size())) return;
  CLoadPageDlg::ApplySelection();
  if (m_nSleeper == 1) m_fIntensity -= kTimberReduction[m_nKind == 1 ? 1 : 0];
}

BOOL CRailwayLoadDlg::Recognise(float q, float b) {
  for (int i = 0; i < static_cast<int>(m_aClasses.size()); ++i) {
    const float* v = m_aClasses[i].value;
    // (kind, sleeper) in the order tried: concrete first, then timber.
    const struct {
      int kind, sleeper;
      float q, b;
    } tries[] = {{0, 0, v[0], v[1]},
                 {1, 0, v[2], v[3]},
                 {0, 1, v[0] - kTimberReduction[0], v[1]},
                 {1, 1, v[2] - kTimberReduction[1], v[3]}};
    for (const auto& t : tries)
      if (Near(t.q, q) && Near(t.b, b)) {
        m_nSel = i;
        m_nKind = t.kind;
        m_nSleeper = t.sleeper;
        ApplySelection();
        if (m_hWnd) UpdateData(FALSE);
        return TRUE;
      }
  }
  return FALSE;
}

void CRailwayLoadDlg::OnNonPermeable() {
  CheckRadioButton(IDC_PERMEABLE, IDC_NONPERMEABLE, IDC_NONPERMEABLE);
  Choose([](CLoadPageDlg& p) { p.m_nKind = 0; });
}
void CRailwayLoadDlg::OnPermeable() {
  CheckRadioButton(IDC_PERMEABLE, IDC_NONPERMEABLE, IDC_PERMEABLE);
  Choose([](CLoadPageDlg& p) { p.m_nKind = 1; });
}
void CRailwayLoadDlg::OnConcrete() {
  CheckRadioButton(IDC_TIMBER, IDC_CONCRETE, IDC_CONCRETE);
  Choose([](CLoadPageDlg& p) { static_cast<CRailwayLoadDlg&>(p).m_nSleeper = 0; });
}
void CRailwayLoadDlg::OnTimber() {
  CheckRadioButton(IDC_TIMBER, IDC_CONCRETE, IDC_TIMBER);
  Choose([](CLoadPageDlg& p) { static_cast<CRailwayLoadDlg&>(p).m_nSleeper = 1; });
}

// ---- highway page ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CHighwayLoadDlg, CLoadPageDlg)
ON_BN_CLICKED(CHighwayLoadDlg::IDC_ONE_COLUMN, OnOneColumn)
ON_BN_CLICKED(CHighwayLoadDlg::IDC_TWO_COLUMNS, OnTwoColumns)
END_MESSAGE_MAP()

CHighwayLoadDlg::CHighwayLoadDlg()
    : CLoadPageDlg(IDD, BuiltInHighwayLoads(), "HeZai_GongLu.Dat",
                   "本列表的有关数据保存于软件目录的HeZai_GongLu.Dat中，用户可以修改或添加") {}

void CHighwayLoadDlg::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.absolute = true;
  l.size = CSize(430, 240);
  l.Place(CtlKind::GroupBox, IDC_STATIC, "", CRect(210, 4, 424, 66));
  l.Place(CtlKind::Radio, IDC_ONE_COLUMN, "单列车队", CRect(220, 18, 420, 40), WS_GROUP);
  l.Place(CtlKind::Radio, IDC_TWO_COLUMNS, "双列车队", CRect(220, 40, 420, 62));
  PlaceCommonControls(l);
}

void CHighwayLoadDlg::DoDataExchange(CDataExchange* dx) {
  CLoadPageDlg::DoDataExchange(dx);
  DDX_Radio(dx, IDC_ONE_COLUMN, m_nKind);
}

BOOL CHighwayLoadDlg::Recognise(float q, float b) {
  for (int i = 0; i < static_cast<int>(m_aClasses.size()); ++i)
    for (int k = 0; k < 2; ++k)
      if (Near(m_aClasses[i].value[2 * k], q) && Near(m_aClasses[i].value[2 * k + 1], b)) {
        m_nSel = i;
        m_nKind = k;
        ApplySelection();
        if (m_hWnd) UpdateData(FALSE);
        return TRUE;
      }
  return FALSE;
}

void CHighwayLoadDlg::OnOneColumn() {
  CheckRadioButton(IDC_ONE_COLUMN, IDC_TWO_COLUMNS, IDC_ONE_COLUMN);
  Choose([](CLoadPageDlg& p) { p.m_nKind = 0; });
}
void CHighwayLoadDlg::OnTwoColumns() {
  CheckRadioButton(IDC_ONE_COLUMN, IDC_TWO_COLUMNS, IDC_TWO_COLUMNS);
  Choose([](CLoadPageDlg& p) { p.m_nKind = 1; });
}

// ---- the calculator -----------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLoadCalculatorDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CLoadCalculatorDlg::IDC_TAB, OnSelchangeTab)
END_MESSAGE_MAP()

CLoadCalculatorDlg::CLoadCalculatorDlg(SurchargeRec* record, CWnd* parent) : CDialog(IDD, parent), m_pRecord(record) {}

void CLoadCalculatorDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "荷载计算器";
  l.absolute = true;
  l.size = CSize(456, 330);
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(8, 8, 448, 282));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(256, 292, 346, 322));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(358, 292, 448, 322));
}

int CLoadCalculatorDlg::SelectedTab() const {
  auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_TAB));
  return tab ? tab->GetCurSel() : 0;
}

CLoadPageDlg* CLoadCalculatorDlg::Page(int tab) {
  if (tab == 0) return &m_Railway;
  if (tab == 1) return &m_Highway;
  return nullptr;
}

void CLoadCalculatorDlg::ShowPage(int tab) {
  for (int i = 0; i < 2; ++i) Page(i)->ShowWindow(SW_HIDE);
  if (CLoadPageDlg* p = Page(tab)) {
    p->ShowWindow(SW_SHOW);
    p->SetFocus();
  }
}

BOOL CLoadCalculatorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  auto* tab = static_cast<CTabCtrl*>(GetDlgItem(IDC_TAB));
  if (!tab) return TRUE;
  tab->SetMinTabWidth(10);
  CRect rc;
  tab->GetWindowRect(&rc);
  ScreenToClient(&rc);
  const float distance = m_pRecord ? m_pRecord->m_fOffset : 0.5f;
  const char* captions[] = {"铁路", "公路"};
  for (int i = 0; i < 2; ++i) {
    CLoadPageDlg* p = Page(i);
    p->m_fDistance = distance;
    p->Create(this);
    tab->InsertItem(i, captions[i]);
    p->MoveWindow(rc.left + 2, rc.top + 30, rc.Width() - 4, rc.Height() - 34);
  }
  tab->SetCurSel(0);
  ShowPage(0);
  if (m_pRecord && !m_Railway.Recognise(m_pRecord->m_fValue, m_pRecord->m_fWidth) &&
      m_Highway.Recognise(m_pRecord->m_fValue, m_pRecord->m_fWidth)) {
    tab->SetCurSel(1);
    ShowPage(1);
  }
  return TRUE;
}

void CLoadCalculatorDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(SelectedTab());
  if (result) *result = 0;
}

void CLoadCalculatorDlg::OnOK() {
  CLoadPageDlg* p = Page(SelectedTab());
  if (!p || !p->UpdateData(TRUE)) return;
  if (m_pRecord) {
    m_pRecord->m_fOffset = p->m_fDistance;
    m_pRecord->m_fWidth = p->m_fWidth;
    m_pRecord->m_fValue = m_pRecord->m_fValue2 = p->m_fIntensity;
  }
  EndDialog(IDOK);
}
