// The bond-strength reference tables of the four codes that give one.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "dialogs/ClassicWallDlg.h"

namespace {

struct BondRow {
  const char *soil, *state, *range;
};
struct BondTable {
  const char *button, *code, *title, *heads[3];
  const BondRow* rows;
  int count;
};

const BondRow kJgj[] = {
    {"填土", "", "16 ~ 20"},           {"淤泥", "", "10 ~ 16"},          {"淤泥质土", "", "16 ~ 20"},
    {"粘性土", "IL>1", "16 ~ 20"},      {"粘性土", "0.75<IL<=1.00", "30 ~ 40"}, {"粘性土", "0.50<IL<=0.75", "40 ~ 53"},
    {"粘性土", "0.25<IL<=0.50", "53 ~ 65"}, {"粘性土", "0.00<IL<=0.25", "65 ~ 73"}, {"粘性土", "IL<=0.00", "73 ~ 80"},
    {"粉土", "e > 0.90", "20 ~ 40"},    {"粉土", "0.75<e <=0.90", "40 ~ 60"}, {"粉土", "e < 0.75", "60 ~ 90"},
    {"粉细砂", "稍密", "20 ~ 40"},      {"粉细砂", "中密", "40 ~ 60"},     {"粉细砂", "密实", "60 ~ 80"},
    {"中砂", "稍密", "40 ~ 60"},        {"中砂", "中密", "60 ~ 70"},       {"中砂", "密实", "70 ~ 90"},
    {"粗砂", "稍密", "60 ~ 90"},        {"粗砂", "中密", "90 ~ 120"},      {"粗砂", "密实", "120 ~ 150"},
    {"砾砂", "中密、密实", "130 ~ 160"}};
const BondRow kCecs[] = {{"淤泥质土", "", "20 ~ 25"}, {"粘性土", "坚硬", "60 ~ 75"}, {"粘性土", "硬塑", "50 ~ 60"},
                         {"粘性土", "可塑", "40 ~ 50"}, {"粘性土", "软塑", "30 ~ 40"}, {"砂土", "松散", "50 ~ 80"},
                         {"砂土", "稍密", "90 ~ 150"}, {"砂土", "中密", "160 ~ 210"}, {"砂土", "密实", "220 ~ 300"}};
const BondRow kYb[] = {{"素填土", "", "30 ~ 60"},  {"粘性土", "软塑", "15 ~ 30"}, {"粘性土", "可塑", "30 ~ 50"},
                       {"粘性土", "硬塑", "50 ~ 70"}, {"粘性土", "坚硬", "70 ~ 90"}, {"粉土", "", "50 ~ 100"},
                       {"砂土", "松散", "70 ~ 90"},  {"砂土", "稍密", "90 ~ 120"}, {"砂土", "中密", "120 ~ 160"},
                       {"砂土", "密实", "160 ~ 200"}};
const BondRow kGz[] = {
    {"填土", "", "20 ~ 28"},           {"淤泥", "", "12 ~ 18"},          {"淤泥质土", "", "20 ~ 28"},
    {"粘性土", "IL>1", "22 ~ 38"},      {"粘性土", "0.75<IL<=1.00", "38 ~ 52"}, {"粘性土", "0.50<IL<=0.75", "52 ~ 68"},
    {"粘性土", "0.25<IL<=0.50", "68 ~ 84"}, {"粘性土", "0.00<IL<=0.25", "84 ~ 90"}, {"粘性土", "IL<=0.00", "90 ~ 100"},
    {"粉土", "e > 0.90", "22 ~ 44"},    {"粉土", "0.75<e <=0.90", "44 ~ 66"}, {"粉土", "e < 0.75", "66 ~ 88"},
    {"粉细砂", "稍密", "22 ~ 44"},      {"粉细砂", "中密", "44 ~ 66"},     {"粉细砂", "密实", "66 ~ 88"},
    {"中砂", "中密", "56 ~ 78"},        {"中砂", "密实", "78 ~ 100"},      {"粗砂", "中密", "78 ~ 100"},
    {"粗砂", "密实", "100 ~ 122"},      {"砾砂", "中密、密实", "122 ~ 144"}};

const BondTable kBondTables[CDingTuMoZuLiDlg::kTables] = {
    {"表6.1.4(JGJ 120-99)", "《建筑基坑支护技术规程》JGJ 120-99", "土钉锚固体与土体极限摩阻力标准值(表6.1.4)",
     {"土的名称", "土的状态", "qsik(kPa)"}, kJgj, int(std::size(kJgj))},
    {"表5.1.5(CECS 96:97)", "《基坑土钉支护技术规程》CECS96:97", "界面粘结强度标准值(表5.1.5)",
     {"土层种类", "土的状态", "τ(kPa)"}, kCecs, int(std::size(kCecs))},
    {"表12.2.7(YB 9258:97)", "《建筑基坑工程技术规范》YB 9258-97 ", "土体与锚固体间粘结强度标准值的推荐值(表12.2.7)",
     {"土层种类", "土的状态", "qs值(kPa)"}, kYb, int(std::size(kYb))},
    {"表6.8.6.1(广州规范)", "《广州地区建筑基坑支护技术规定》(送审稿)", "土体与锚固体极限摩阻力标准值(表6.8.6-1)",
     {"土的名称", "土的状态", "qsik(kPa)"}, kGz, int(std::size(kGz))}};

// The texts as the tables were set in a fixed-pitch page: the soil centred in 8
// places and the state in 14 (a Chinese character takes two), the range as two
// numbers of three places.
std::string Centred(const char* text, int places) {
  int width = 0;
  for (const char* c = text; *c; ++c)
    if ((*c & 0xC0) != 0x80) width += (*c & 0x80) ? 2 : 1;
  const int pad = width < places ? places - width : 0;
  return std::string(size_t(pad / 2), ' ') + text + std::string(size_t(pad - pad / 2), ' ');
}

std::string AlignedRange(const char* range) {
  int low = 0, high = 0;
  if (std::sscanf(range, "%d ~ %d", &low, &high) != 2) return range;
  char text[32];
  std::snprintf(text, sizeof text, "%3d ~ %3d", low, high);
  return text;
}

struct StoredRow {
  std::string soil, state, range;
};

// The four tables' texts, set out on the first opening and kept for the rest of the run.
const std::vector<StoredRow>& StoredTable(int table) {
  static std::vector<StoredRow> stored[CDingTuMoZuLiDlg::kTables];
  static bool built = false;
  if (!built) {
    for (int t = 0; t < CDingTuMoZuLiDlg::kTables; ++t)
      for (int i = 0; i < kBondTables[t].count; ++i) {
        const BondRow& r = kBondTables[t].rows[i];
        // A soil without a state leaves its cell empty; the interface-bond table keeps
        // four blanks there.
        stored[t].push_back({Centred(r.soil, 8), *r.state ? Centred(r.state, 14) : t == 1 ? "    " : "", AlignedRange(r.range)});
      }
    built = true;
  }
  return stored[table];
}

}  // namespace

const char* CDingTuMoZuLiDlg::ButtonText(int table) {
  return table >= 0 && table < kTables ? kBondTables[table].button : "";
}

void CDingTuMoZuLiDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "钉土摩阻力参数";
  l.absolute = true;
  l.size = CSize(480, 640);
  l.Place(CtlKind::Static, IDC_CODE, "", CRect(12, 10, 468, 32), SS_CENTER);
  l.Place(CtlKind::Static, IDC_TITLE, "", CRect(12, 34, 468, 56), SS_CENTER);
  l.Place(CtlKind::ListView, IDC_TABLE, "", CRect(12, 60, 468, 590), LVS_REPORT);
  l.Place(CtlKind::Button, IDOK, "OK", CRect(368, 600, 468, 628));
}

void CDingTuMoZuLiDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TABLE, m_list);
  DDX_Text(dx, IDC_CODE, m_strCode);
  DDX_Text(dx, IDC_TITLE, m_strTitle);
}

BOOL CDingTuMoZuLiDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // A code without a table shows an empty list and no lines.
  if (m_nTable >= 0 && m_nTable < kTables) {
    const BondTable& t = kBondTables[m_nTable];
    const std::vector<StoredRow>& rows = StoredTable(m_nTable);
    m_strCode = t.code;
    m_strTitle = t.title;
    m_list.DeleteAllItems();
    for (int c = 0; c < 3; ++c) m_list.InsertColumn(c, t.heads[c], LVCFMT_CENTER, 150);
    for (int i = 0; i < int(rows.size()); ++i) {
      m_list.InsertItem(i, rows[size_t(i)].soil.c_str());
      m_list.SetItemText(i, 1, rows[size_t(i)].state.c_str());
      m_list.SetItemText(i, 2, rows[size_t(i)].range.c_str());
    }
  }
  UpdateData(FALSE);
  return TRUE;
}
