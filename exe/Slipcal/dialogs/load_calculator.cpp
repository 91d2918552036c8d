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

BEGIN_MESSAGE_MAP(CLoadCalculatorDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, CLoadCalculatorDlg::IDC_TAB, OnTabChange)
ON_LBN_SELCHANGE(CLoadCalculatorDlg::IDC_LIST, OnChoice)
ON_BN_CLICKED(CLoadCalculatorDlg::IDC_CHOICE_A, OnChoice)
ON_BN_CLICKED(CLoadCalculatorDlg::IDC_CHOICE_B, OnChoice)
ON_BN_CLICKED(CLoadCalculatorDlg::IDC_CONCRETE, OnChoice)
ON_BN_CLICKED(CLoadCalculatorDlg::IDC_WOOD, OnChoice)
END_MESSAGE_MAP()

CLoadCalculatorDlg::CLoadCalculatorDlg(CWDChaoZai& surcharge, CWnd* parent) : CDialog(IDD, parent), m_rec(surcharge) {}

void CLoadCalculatorDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "荷载计算器";
  l.absolute = true;
  l.size = CSize(460, 380);
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(12, 12, 448, 40));
  l.Place(CtlKind::ListBox, IDC_LIST, "", CRect(12, 46, 220, 330));
  l.Place(CtlKind::Radio, IDC_CHOICE_A, "非渗水土", CRect(232, 46, 448, 70)).style |= WS_GROUP;
  l.Place(CtlKind::Radio, IDC_CHOICE_B, "渗水土/岩石", CRect(232, 74, 448, 98));
  l.Place(CtlKind::Radio, IDC_CONCRETE, "混凝土枕", CRect(232, 110, 448, 134)).style |= WS_GROUP;
  l.Place(CtlKind::Radio, IDC_WOOD, "木枕", CRect(232, 138, 448, 162));
  l.Place(CtlKind::Static, IDC_STATIC, "荷载强度(kPa):", CRect(232, 180, 340, 204)).style |= WS_GROUP;
  l.Place(CtlKind::Edit, IDC_STRENGTH, "", CRect(344, 178, 448, 204));
  l.Place(CtlKind::Static, IDC_STATIC, "分布宽度(m):", CRect(232, 214, 340, 238));
  l.Place(CtlKind::Edit, IDC_WIDTH, "", CRect(344, 212, 448, 238));
  l.Place(CtlKind::Static, IDC_STATIC, "路肩宽度(m):", CRect(232, 248, 340, 272));
  l.Place(CtlKind::Edit, IDC_SHOULDER, "", CRect(344, 246, 448, 272));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(240, 340, 340, 370));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(348, 340, 448, 370));
}

void CLoadCalculatorDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_Tab);
  DDX_Text(dx, IDC_STRENGTH, m_fValue[m_nPage][kStrength]);
  DDX_Text(dx, IDC_WIDTH, m_fValue[m_nPage][kWidth]);
  DDX_Text(dx, IDC_SHOULDER, m_fValue[m_nPage][kShoulder]);
}

BOOL CLoadCalculatorDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_Tab.SetMinTabWidth(10);
  m_Tab.InsertItem(0, "铁路");
  m_Tab.InsertItem(1, "公路");
  for (int k = 0; k < 2; ++k) m_tables[k].Load(k);
  // Open on the grade that gave the present surcharge, railway first.
  int page = 0, grade = 0, choice = 0, sleeper = 0;
  if (m_tables[0].Find(m_rec.m_fQ1, m_rec.m_fKuanDu, &grade, &choice, &sleeper)) {
    m_nGrade[0] = grade, m_nChoice[0] = choice, m_nSleeper = sleeper;
  } else if (m_tables[1].Find(m_rec.m_fQ1, m_rec.m_fKuanDu, &grade, &choice, &sleeper)) {
    m_nGrade[1] = grade, m_nChoice[1] = choice, page = 1;
  }
  for (int k = 0; k < 2; ++k)
    m_tables[k].Values(m_nGrade[k], m_nChoice[k], k ? 0 : m_nSleeper, &m_fValue[k][kStrength], &m_fValue[k][kWidth]);
  ShowPage(page);
  return TRUE;
}

void CLoadCalculatorDlg::ShowPage(int page) {
  m_nPage = page == 1 ? 1 : 0;
  m_Tab.SetCurSel(m_nPage);
  const CLoadTable& t = m_tables[m_nPage];
  auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
  list->ResetContent();
  for (const CLoadGrade& g : t.m_grades) list->AddString(g.name);
  list->SetCurSel(m_nGrade[m_nPage]);
  // The engineer is told where the list comes from, to edit or extend it.
  if (list->m_hWnd)
    list->m_hWnd->setToolTip(QString::fromUtf8(m_nPage ? "本列表的有关数据保存于软件目录的HeZai_GongLu.Dat中，用户可以修改或添加"
                                                       : "本列表的有关数据保存于软件目录的HeZai_TieLu.Dat中，用户可以修改或添加"));
  SetDlgItemText(IDC_CHOICE_A, m_nPage ? "单列车队" : "非渗水土");
  SetDlgItemText(IDC_CHOICE_B, m_nPage ? "双列车队" : "渗水土/岩石");
  for (UINT id : {IDC_CONCRETE, IDC_WOOD}) GetDlgItem(id)->ShowWindow(m_nPage ? SW_HIDE : SW_SHOW);
  CheckRadioButton(IDC_CHOICE_A, IDC_CHOICE_B, m_nChoice[m_nPage] ? IDC_CHOICE_B : IDC_CHOICE_A);
  CheckRadioButton(IDC_CONCRETE, IDC_WOOD, m_nSleeper ? IDC_WOOD : IDC_CONCRETE);
  UpdateData(FALSE);
}

void CLoadCalculatorDlg::Recompute() {
  float* v = m_fValue[m_nPage];
  m_tables[m_nPage].Values(m_nGrade[m_nPage], m_nChoice[m_nPage], m_nPage ? 0 : m_nSleeper, &v[kStrength], &v[kWidth]);
  UpdateData(FALSE);
}

void CLoadCalculatorDlg::OnChoice() {
  UpdateData(TRUE);  // the shoulder width typed stays
  const int sel = static_cast<CListBox*>(GetDlgItem(IDC_LIST))->GetCurSel();
  if (sel >= 0) m_nGrade[m_nPage] = sel;
  auto checked = [this](UINT id) { return static_cast<CButton*>(GetDlgItem(id))->GetCheck() ? 1 : 0; };
  m_nChoice[m_nPage] = checked(IDC_CHOICE_B);
  if (!m_nPage) m_nSleeper = checked(IDC_WOOD);
  Recompute();
}

void CLoadCalculatorDlg::OnTabChange(NMHDR*, LRESULT* result) {
  UpdateData(TRUE);  // into the page left, which keeps it
  ShowPage(m_Tab.GetCurSel());
  // The page chosen is the one typed into next.
  if (CWnd* list = GetDlgItem(IDC_LIST)) list->SetFocus();
  if (result) *result = 0;
}

void CLoadCalculatorDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  const float* v = m_fValue[m_nPage];
  m_rec.m_fJuLi = v[kShoulder];
  m_rec.m_fKuanDu = v[kWidth];
  m_rec.m_fQ1 = m_rec.m_fQ2 = v[kStrength];
  m_rec.m_fJiaoDu = 270.0f;
  EndDialog(IDOK);
}
