// The load calculator's tables and its dialog.
#include "dialogs/LoadCalculator.h"

#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"
#include "slopemodel/SlipcalRecords.h"

namespace {

constexpr float kWoodSleeper = 1.7f;  // kPa less under wood sleepers
constexpr float kMatch = 0.001f;

bool Near(float a, float b) { return std::fabs(a - b) <= kMatch; }

CString TableFolder() { return paths::UserDataFolder("Slipcal"); }

}  // namespace

const char* CLoadTable::FileName(int kind) { return kind == kHighway ? "HeZai_GongLu.Dat" : "HeZai_TieLu.Dat"; }

std::vector<CLoadGrade> CLoadTable::BuiltIn(int kind) {
  if (kind == kHighway)
    return {{"汽车-10级", 15.528f, 2.3f, 13.228f, 5.4f}, {"汽车-15级", 20.704f, 2.3f, 17.637f, 5.4f},
            {"汽车-20级", 22.321f, 2.4f, 19.481f, 5.5f}, {"汽车-超20级", 17.628f, 2.4f, 15.385f, 5.5f},
            {"履带-50", 34.722f, 3.2f, 31.746f, 7.0f},   {"挂车-80", 37.879f, 3.2f, 33.209f, 7.3f},
            {"挂车-100", 47.348f, 3.2f, 41.511f, 7.3f},  {"挂车-120", 56.818f, 3.2f, 49.813f, 7.3f},
            {"城-A级", 12.963f, 3.0f, 12.75f, 6.1f},     {"城-B级", 20.833f, 3.0f, 20.492f, 6.1f},
            {"公路Ⅰ级", 17.628f, 2.4f, 15.385f, 5.5f},   {"公路Ⅱ级", 17.628f, 2.4f, 15.385f, 5.5f}};
  return {{"铁路Ⅰ级(特重型)", 57.5f, 3.6f, 58.9f, 3.2f},
          {"铁路Ⅰ级(重 型)", 57.0f, 3.5f, 58.5f, 3.2f},
          {"铁路Ⅰ、Ⅱ级(次重型)", 57.2f, 3.5f, 58.9f, 3.1f},
          {"铁路Ⅱ级(中 型)", 57.4f, 3.4f, 58.8f, 3.1f},
          {"铁路Ⅲ级(轻 型)", 56.6f, 3.3f, 58.8f, 3.0f}};
}

int CLoadTable::Load(int kind) {
  m_nKind = kind;
  m_grades.clear();
  CString path = paths::FindNoCase(TableFolder(), FileName(kind));
  if (!paths::FileExists(path)) path = paths::FindNoCase(G_strExePath, FileName(kind));
  if (FILE* fp = std::fopen(path, "rt")) {
    // The limits count the table's own bytes (GBK, as it is written and edited), not
    // the longer UTF-8 a line becomes once read: room for 290 of them, then cut there.
    constexpr size_t kStoredLine = 290;
    char line[kStoredLine / 2 * 3 + 9];
    while (static_cast<int>(m_grades.size()) < kMaxGrades && fgets_skip_comment(line, sizeof line, fp, nullptr)) {
      line[std::strcspn(line, "\r\n")] = '\0';
      const std::string stored = enc::Utf8ToGbk(line);
      if (stored.size() <= 4) continue;
      if (stored.size() > kStoredLine) {
        const std::string kept = enc::GbkToUtf8(enc::GbkPrefix(stored, kStoredLine));
        std::memcpy(line, kept.c_str(), kept.size() + 1);
      }
      CLoadGrade g;
      char* comma = std::strchr(line, ',');
      if (comma) {
        *comma = '\0';
        std::sscanf(comma + 1, "%f,%f,%f,%f", &g.qA, &g.bA, &g.qB, &g.bB);
      }
      g.name = line;
      m_grades.push_back(g);
    }
    std::fclose(fp);
    return 1;
  }
  m_grades = BuiltIn(kind);
  // The engineer's copy to edit, in the user's data folder.
  CSaveFile out;
  std::error_code ec;
  std::filesystem::create_directories(TableFolder().GetString(), ec);
  if (FILE* fp = out.Open(TableFolder() + FileName(kind), "wt")) {
    for (const CLoadGrade& g : m_grades)
      fprintf_stored(fp, "%s,%.3f,%.3f,%.3f,%.3f\n", g.name.GetString(), g.qA, g.bA, g.qB, g.bB);
    out.Commit();
  }
  return 0;
}

void CLoadTable::Values(int grade, int choice, int sleeper, float* q, float* b) const {
  *q = *b = 0;
  if (grade < 0 || grade >= static_cast<int>(m_grades.size())) return;
  const CLoadGrade& g = m_grades[grade];
  *q = choice ? g.qB : g.qA;
  *b = choice ? g.bB : g.bA;
  if (m_nKind == kRailway && sleeper) *q -= kWoodSleeper;
}

int CLoadTable::Find(float q, float b, int* grade, int* choice, int* sleeper) const {
  for (int i = 0; i < static_cast<int>(m_grades.size()); ++i)
    for (int s = 0; s < (m_nKind == kRailway ? 2 : 1); ++s)
      for (int c = 0; c < 2; ++c) {
        const CLoadGrade& g = m_grades[i];
        // Under wood sleepers the surcharge is raised back to the grade's strength,
        // not the grade lowered: the two float sums differ at the tolerance's edge.
        const float given = s ? q + kWoodSleeper : q;
        if (Near(c ? g.qB : g.qA, given) && Near(c ? g.bB : g.bA, b)) {
          *grade = i, *choice = c, *sleeper = s;
          return 1;
        }
      }
  return 0;
}

BEGIN_MESSAGE_MAP(CLoadPage, CDialog)
ON_LBN_SELCHANGE(CLoadPage::IDC_LIST, OnChoice)
ON_BN_CLICKED(CLoadPage::IDC_CHOICE_A, OnChoice)
ON_BN_CLICKED(CLoadPage::IDC_CHOICE_B, OnChoice)
ON_BN_CLICKED(CLoadPage::IDC_CONCRETE, OnChoice)
ON_BN_CLICKED(CLoadPage::IDC_WOOD, OnChoice)
END_MESSAGE_MAP()

CLoadPage::CLoadPage(int kind)
    : CDialog(kind == CLoadTable::kHighway ? IDD_HIGHWAY : IDD_RAILWAY),
      m_nKind(kind == CLoadTable::kHighway ? CLoadTable::kHighway : CLoadTable::kRailway) {}

void CLoadPage::BuildLayout(CDialogLayout& l) {
  const bool road = m_nKind == CLoadTable::kHighway;
  l.child = true;
  l.absolute = true;
  l.size = CSize(432, 284);
  l.Place(CtlKind::ListBox, IDC_LIST, "", CRect(4, 4, 204, 280));
  l.Place(CtlKind::Radio, IDC_CHOICE_A, road ? "单列车队" : "非渗水土", CRect(216, 4, 428, 28)).style |= WS_GROUP;
  l.Place(CtlKind::Radio, IDC_CHOICE_B, road ? "双列车队" : "渗水土/岩石", CRect(216, 32, 428, 56));
  if (!road) {
    l.Place(CtlKind::Radio, IDC_CONCRETE, "混凝土枕", CRect(216, 68, 428, 92)).style |= WS_GROUP;
    l.Place(CtlKind::Radio, IDC_WOOD, "木枕", CRect(216, 96, 428, 120));
  }
  l.Place(CtlKind::Static, IDC_STATIC, "荷载强度(kPa):", CRect(216, 138, 324, 162)).style |= WS_GROUP;
  l.Place(CtlKind::Edit, IDC_STRENGTH, "", CRect(328, 136, 428, 162));
  l.Place(CtlKind::Static, IDC_STATIC, "分布宽度(m):", CRect(216, 172, 324, 196));
  l.Place(CtlKind::Edit, IDC_WIDTH, "", CRect(328, 170, 428, 196));
  l.Place(CtlKind::Static, IDC_STATIC, "路肩宽度(m):", CRect(216, 206, 324, 230));
  l.Place(CtlKind::Edit, IDC_SHOULDER, "", CRect(328, 204, 428, 230));
}

void CLoadPage::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_STRENGTH, m_fValue[kStrength]);
  DDX_Text(dx, IDC_WIDTH, m_fValue[kWidth]);
  DDX_Text(dx, IDC_SHOULDER, m_fValue[kShoulder]);
}

BOOL CLoadPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_table.Load(m_nKind);
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
  for (const CLoadGrade& g : m_table.m_grades) list->AddString(g.name);
  // The engineer is told where the list comes from, to edit or extend it.
  list->m_hWnd->setToolTip(QString::fromUtf8(m_nKind == CLoadTable::kHighway
                                                 ? "本列表的有关数据保存于软件目录的HeZai_GongLu.Dat中，用户可以修改或添加"
                                                 : "本列表的有关数据保存于软件目录的HeZai_TieLu.Dat中，用户可以修改或添加"));
  // A page given the focus hands it to its list, as a dialog gives it to its first control.
  m_hWnd->setFocusProxy(list->m_hWnd);
  Select(0, 0, 0);
  return TRUE;
}

void CLoadPage::Select(int grade, int choice, int sleeper) {
  m_nGrade = grade, m_nChoice = choice ? 1 : 0;
  m_nSleeper = m_nKind == CLoadTable::kRailway && sleeper ? 1 : 0;
  static_cast<CListBox*>(GetDlgItem(IDC_LIST))->SetCurSel(m_nGrade);
  CheckRadioButton(IDC_CHOICE_A, IDC_CHOICE_B, m_nChoice ? IDC_CHOICE_B : IDC_CHOICE_A);
  if (m_nKind == CLoadTable::kRailway) CheckRadioButton(IDC_CONCRETE, IDC_WOOD, m_nSleeper ? IDC_WOOD : IDC_CONCRETE);
  Recompute();
}

void CLoadPage::Recompute() {
  m_table.Values(m_nGrade, m_nChoice, m_nSleeper, &m_fValue[kStrength], &m_fValue[kWidth]);
  UpdateData(FALSE);
}

void CLoadPage::OnChoice() {
  UpdateData(TRUE);  // the shoulder width typed stays
  const int sel = static_cast<CListBox*>(GetDlgItem(IDC_LIST))->GetCurSel();
  if (sel >= 0) m_nGrade = sel;
  auto checked = [this](UINT id) {
    auto* b = static_cast<CButton*>(GetDlgItem(id));
    return b && b->GetCheck() ? 1 : 0;
  };
  m_nChoice = checked(IDC_CHOICE_B);
  m_nSleeper = checked(IDC_WOOD);
  Recompute();
}

BEGIN_MESSAGE_MAP(CLoadCalculatorDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CLoadCalculatorDlg::IDC_TAB, OnTabChange)
END_MESSAGE_MAP()

CLoadCalculatorDlg::CLoadCalculatorDlg(CWDChaoZai& surcharge, CWnd* parent) : CDialog(IDD, parent), m_rec(surcharge) {}

void CLoadCalculatorDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "荷载计算器";
  l.absolute = true;
  l.size = CSize(460, 380);
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(12, 12, 448, 330));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(240, 340, 340, 370));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(348, 340, 448, 370));
}

void CLoadCalculatorDlg::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_TAB, m_Tab); }

BOOL CLoadCalculatorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Tab.SetMinTabWidth(10);
  CRect client;
  m_Tab.GetClientRect(&client);
  const char* const captions[] = {"铁路", "公路"};
  for (int k = 0; k < 2; ++k) {
    CLoadPage& p = m_pages[k];
    p.Create(this);
    // Each page stands inside the tab control, under its row of tabs.
    p.SetParent(&m_Tab);
    m_Tab.InsertItem(k, captions[k]);
    p.MoveWindow(2, 30, client.Width() - 4, client.Height() - 34, FALSE);
  }
  // Open on the grade that gave the present surcharge, railway first.
  int page = 0, grade = 0, choice = 0, sleeper = 0;
  if (m_pages[0].m_table.Find(m_rec.m_fQ1, m_rec.m_fKuanDu, &grade, &choice, &sleeper)) {
    m_pages[0].Select(grade, choice, sleeper);
  } else if (m_pages[1].m_table.Find(m_rec.m_fQ1, m_rec.m_fKuanDu, &grade, &choice, &sleeper)) {
    m_pages[1].Select(grade, choice, 0);
    page = 1;
  }
  ShowPage(page);
  return TRUE;
}

void CLoadCalculatorDlg::ShowPage(int page) {
  m_nPage = page == 1 ? 1 : 0;
  if (m_Tab.GetCurSel() != m_nPage) m_Tab.SetCurSel(m_nPage);
  for (CLoadPage& p : m_pages) p.ShowWindow(SW_HIDE);
  m_pages[m_nPage].ShowWindow(SW_SHOW);
  // The page chosen is the one typed into next.
  m_pages[m_nPage].SetFocus();
}

void CLoadCalculatorDlg::OnTabChange(NMHDR*, LRESULT* result) {
  ShowPage(m_Tab.GetCurSel());
  if (result) *result = 0;
}

void CLoadCalculatorDlg::OnOK() {
  CLoadPage& p = m_pages[m_nPage];
  if (!p.UpdateData(TRUE)) return;
  m_rec.m_fJuLi = p.m_fValue[CLoadPage::kShoulder];
  m_rec.m_fKuanDu = p.m_fValue[CLoadPage::kWidth];
  m_rec.m_fQ1 = m_rec.m_fQ2 = p.m_fValue[CLoadPage::kStrength];
  m_rec.m_fJiaoDu = 270.0f;
  EndDialog(IDOK);
}
