// The point-versus-polyline position tool.
#include "dialogs/PositionToolDlg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/textfile.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "tables/SlopeCountTables.h"

namespace {
constexpr int kLineChars = 500;
const char kDefaultName[] = "default.papp";

bool EndsWithNoCase(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
  return true;
}
}  // namespace

int CPointPolylineData::Load(const char* path) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  char line[kLineChars + 2];
  CPointPolylineData read = *this;
  int count = 0, ok = 0;
  if (fgets_skip_comment(line, kLineChars, fp) &&
      vsscanf(line, "%f, %f, %d, %f, %d", &read.point.x, &read.point.y, &count, &read.tolerance, &read.snap) == 5 &&
      count >= 0) {
    read.line.clear();
    read.point.z = 0;
    ok = 1;
    for (int i = 0; i < count; ++i) {
      slope_position::CFPoint p;
      if (!fgets_skip_comment(line, kLineChars, fp) || vsscanf(line, "%f, %f", &p.x, &p.y) != 2) {
        ok = 0;
        break;
      }
      if (i < kMaxPoints) read.line.push_back(p);
    }
  }
  std::fclose(fp);
  if (!ok) return 0;
  read.snap = read.snap ? 1 : 0;
  *this = read;
  return 1;
}

int CPointPolylineData::Save(const char* path) const {
  CSaveFile out;
  FILE* fp = out.Open(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, "%.3f, %.3f, %d, %.7f, %d\n", point.x, point.y, static_cast<int>(line.size()), tolerance, snap);
  for (const slope_position::CFPoint& p : line) std::fprintf(fp, "%.3f, %.3f\n", p.x, p.y);
  return out.Commit() ? 1 : 0;
}

std::string PositionToolConfigPath() { return std::string(G_strWorkPath.GetString()) + "pappconfig.ini"; }

std::string PositionToolDataPath() {
  const std::string fallback = std::string(G_strWorkPath.GetString()) + kDefaultName;
  FILE* fp = std::fopen(PositionToolConfigPath().c_str(), "rt");
  if (!fp) return fallback;
  char line[kLineChars + 2] = {};
  const bool got = std::fgets(line, kLineChars, fp) != nullptr;
  std::fclose(fp);
  if (!got) return fallback;
  std::string name = line;
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  // A full path is taken only when it names a file of the work folder itself.
  const std::string work = G_strWorkPath.GetString();
  if (name.rfind(work, 0) == 0) name = name.substr(work.size());
  if (!paths::IsBareName(name.c_str()) || !EndsWithNoCase(name, ".papp")) return fallback;
  return work + name;
}

int CPointPolylineTable::ReSetCellData() {
  if (!m_pData) return 0;
  CPointPolylineData& d = *m_pData;
  if (m_nKind == kPoint) {
    static int pos[] = {0, 70, 140, 210, -1};
    IniEasyTable(1, 0, pos, nullptr);
    AddText(1, 1, "坐标点");
    AddFloat(1, 2, &d.point.x, "%.3f")->SetTiShi("X坐标");
    AddFloat(1, 3, &d.point.y, "%.3f")->SetTiShi("Y坐标");
  } else if (m_nKind == kCount) {
    static int pos[] = {0, 70, 140, -1};
    IniEasyTable(1, 0, pos, nullptr);
    m_nCount = static_cast<int>(d.line.size());
    AddText(1, 1, "段数");
    AddInt(1, 2, &m_nCount)->SetLimit(2, 100);
  } else if (m_nKind == kPolyline) {
    static int pos[] = {0, 70, 140, 210, -1};
    static const char* const titles[] = {"编号", "X坐标", "Y坐标"};
    const int n = static_cast<int>(d.line.size());
    IniEasyTable(n, 1, pos, titles);
    for (int i = 0; i < n; ++i) {
      AddText(i + 1, 1, "%d", i + 1);
      AddFloat(i + 1, 2, &d.line[i].x, "%.3f");
      AddFloat(i + 1, 3, &d.line[i].y, "%.3f");
    }
  } else {
    static int pos[] = {0, 70, 140, 210, -1};
    static const char* const snapTexts[] = {"捕捉已关闭", "捕捉已开启", nullptr};
    IniEasyTable(1, 0, pos, nullptr);
    AddText(1, 1, "设置");
    AddCheck(1, 2, &d.snap, snapTexts)->SetTiShi("修改坐标点时，是否开启捕捉点");
    AddFloat(1, 3, &d.tolerance, "%.7f")->SetTiShi("计算时的误差");
  }
  AddReact(5, kMsgTableUpdate, 0);
  return 1;
}

BEGIN_MESSAGE_MAP(CPointPolylineDlg, CDialog)
ON_BN_CLICKED(CPointPolylineDlg::IDC_CALC, OnCalculate)
ON_BN_CLICKED(CPointPolylineDlg::IDC_NEW, OnNew)
ON_BN_CLICKED(CPointPolylineDlg::IDC_OPEN, OnOpen)
ON_BN_CLICKED(CPointPolylineDlg::IDC_SAVE, OnSave)
ON_BN_CLICKED(CPointPolylineDlg::IDC_SAVE_AS, OnSaveAs)
ON_MESSAGE(kMsgTableUpdate, OnInputChanged)
END_MESSAGE_MAP()

CPointPolylineDlg::CPointPolylineDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CPointPolylineDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "点与多段线位置关系判断";
  l.absolute = true;
  l.size = CSize(520, 460);
  l.Place(CtlKind::Edit, IDC_PATH, "", CRect(12, 12, 508, 38), ES_READONLY);
  l.Place(CtlKind::Frame, IDC_POINT, "", CRect(12, 46, 232, 76));
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(240, 46, 390, 76));
  l.Place(CtlKind::Static, IDC_STATIC, "多段线信息", CRect(12, 84, 232, 106));
  l.Place(CtlKind::Frame, IDC_LINE, "", CRect(12, 110, 232, 400));
  l.Place(CtlKind::Frame, IDC_SETTINGS, "", CRect(240, 110, 460, 140));
  l.Place(CtlKind::Button, IDC_NEW, "新建", CRect(240, 150, 330, 178));
  l.Place(CtlKind::Button, IDC_OPEN, "打开", CRect(336, 150, 426, 178));
  l.Place(CtlKind::Button, IDC_SAVE, "保存", CRect(240, 184, 330, 212));
  l.Place(CtlKind::Button, IDC_SAVE_AS, "另存为", CRect(336, 184, 426, 212));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(300, 420, 400, 450));
  l.Place(CtlKind::Button, IDOK, "关闭", CRect(408, 420, 508, 450));
}

BOOL CPointPolylineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string config = PositionToolConfigPath();
  if (paths::FileExists(config.c_str())) {
    m_strPath = PositionToolDataPath();
    m_data.Load(m_strPath.c_str());
  } else {
    SetCurrentPath(std::string(G_strWorkPath.GetString()) + kDefaultName);
  }
  SetDlgItemText(IDC_PATH, m_strPath.c_str());
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->m_pData = &m_data;
  CreateEasyTable(this, &m_Point, IDC_POINT, 5);
  CreateEasyTable(this, &m_Count, IDC_COUNT, 5);
  CreateEasyTable(this, &m_Line, IDC_LINE, 5);
  CreateEasyTable(this, &m_Settings, IDC_SETTINGS, 5);
  return TRUE;
}

void CPointPolylineDlg::SetCurrentPath(const std::string& path) {
  m_strPath = path;
  // The configuration names the file only by its name in the work folder.
  CSaveFile out;
  if (FILE* fp = out.Open(PositionToolConfigPath().c_str(), "wt")) {
    std::fputs(path.c_str(), fp);
    out.Commit();
  }
  if (m_hWnd) SetDlgItemText(IDC_PATH, m_strPath.c_str());
}

void CPointPolylineDlg::Resize() {
  const int n = std::clamp(m_Count.m_nCount, 2, 100);
  m_data.line.resize(static_cast<size_t>(n));
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->UpdateTable();
}

LRESULT CPointPolylineDlg::OnInputChanged(WPARAM, LPARAM) {
  Resize();
  return 0;
}

void CPointPolylineDlg::OnCalculate() {
  float along = 0;
  const int r = slope_position::PointPolylinePosition(m_data.point, m_data.line, 1, m_data.tolerance);
  if (r > 0) along = slope_position::PointToPolylineDistance(m_data.point, m_data.line);
  CString text;
  if (r == 0) text = "点与多段线重合！";
  else if (r == 1) text.Format("点在线上(%.3f)", along);
  else if (r == 2) text.Format("点在线下(%.3f)", along);
  else text = "数检失败！";
  MessageBox(text, "提示", MB_OK);
}

void CPointPolylineDlg::OnSave() {
  m_data.Save(m_strPath.c_str());
  SetDlgItemText(IDC_PATH, m_strPath.c_str());
}

void CPointPolylineDlg::OnSaveAs() {
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.papp|*.papp|", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) m_data.Save(dlg.GetPathName());
}

void CPointPolylineDlg::OnNew() {
  m_data.Save(m_strPath.c_str());
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "*.papp|*.papp|", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  SetCurrentPath(dlg.GetPathName().GetString());
  const CPointPolylineData fresh;
  m_data.point = fresh.point;
  m_data.line = fresh.line;
  m_data.Save(m_strPath.c_str());
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->UpdateTable();
}

void CPointPolylineDlg::OnOpen() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "*.papp|*.papp|", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  if (!m_data.Load(dlg.GetPathName())) {
    MessageBox("读取数据失败！", "提示", MB_OK);
    return;
  }
  SetCurrentPath(dlg.GetPathName().GetString());
  for (CPointPolylineTable* t : {&m_Point, &m_Count, &m_Line, &m_Settings}) t->UpdateTable();
}

void CPointPolylineDlg::OnOK() {
  m_data.Save(m_strPath.c_str());
  EndDialog(IDOK);
}

void CPointPolylineDlg::OnCancel() { m_data.Save(m_strPath.c_str()); }
