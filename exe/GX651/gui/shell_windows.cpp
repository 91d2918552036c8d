/*
 * Holds the suite's launcher window with its work-path and about dialogs, and starts the
 * calculation modules as separate programs. A module button first makes sure of a usable work
 * folder, asking through the work-path dialog if needed, and then hands the module and folder to
 * CModuleLauncher, which remembers process id and start time to recognise a running one. The
 * current folder lives in the shared ShellState; the dialog edits a copy that comes back only when
 * accepted. The launcher and the work-path dialog have no window frame, so both install a
 * CLauncherMouse filter for dragging. Minimizing shrinks the launcher in timed steps and hides it
 * until ShowAgain restores the saved place.
 */
#include "ShellWindows.h"

#include <signal.h>

#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "mfc/paths.h"
#include "mfc/strings.h"

namespace gx651 {

// A captionless window's mouse on its client area: presses go to the dialog,
// and a drag that the window system does not take over moves the window here.
class CLauncherMouse : public QObject {
 public:
  // onPress (client x, y) tells whether the press drags the window.
  CLauncherMouse(CWnd& dlg, std::function<bool(int, int)> onPress) : m_dlg(dlg), m_onPress(std::move(onPress)) {}
  // Only a left press for which the callback returned true starts a drag, and the events of that
  // drag are consumed. Everything else passes on to the dialog.
  bool eventFilter(QObject* o, QEvent* e) override {
    QWidget* w = m_dlg.GetSafeHwnd();
    if (o != w) return false;
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    switch (t) {
      case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return false;
        // Keeps the distance from the window's corner to the pointer. With the window at (100,
        // 100) and a press at (130, 110) it is (30, 10), so a pointer at (150, 140) puts the
        // window at (120, 130).
        m_grab = m->globalPosition().toPoint() - w->pos();
        m_dragging = m_onPress(m->position().toPoint().x(), m->position().toPoint().y());
        return m_dragging;
      case QEvent::MouseMove:
        if (!m_dragging || !(m->buttons() & Qt::LeftButton)) return false;
        w->move(m->globalPosition().toPoint() - m_grab);
        return true;
      case QEvent::MouseButtonRelease:
        if (!m_dragging) return false;
        m_dragging = false;
        return true;
      default: return false;
    }
  }

  // A press in the top band drags: the window system's own move where it offers one.
  static bool DragFromBand(QWidget* w, int y, int band) {
    // The row at band itself still drags; the first one below it does not.
    if (y > band) return false;
    // Once the window system has taken the move over, false keeps the filter from moving the
    // window as well. The offscreen platform goes straight to the filter's own drag.
    if (w && w->windowHandle() && QGuiApplication::platformName() != "offscreen" && w->windowHandle()->startSystemMove())
      return false;
    return true;
  }

 private:
  CWnd& m_dlg;
  // Runs inside the press event and may open a menu there; m_dragging takes its answer afterwards.
  std::function<bool(int, int)> m_onPress;
  QPoint m_grab;
  bool m_dragging = false;
};

// The layouts and message captions use this text directly, while the painted title of the launcher
// takes it from the string table.
const char* const kSuiteTitle = "岩土工程计算系统";

namespace {
// The shell's string table, filled before anything can load from it.
const bool kStringsLoaded = [] {
  // Runs while this file's globals are initialised. The title is a pointer to a literal and is
  // ready before any such code runs.
  AfxSetStringResource(kSuiteTitleString, kSuiteTitle);
  return true;
}();
}  // namespace

QIcon ProgramIcon() {
  // A slope under a sky, drawn for each size so that the small one stays sharp.
  QIcon icon;
  for (const int size : {32, 16}) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture is laid out on a 32-unit grid. At 16 pixels s is 0.5, so the slope's upper
    // corner (22, 8) falls on (11, 4).
    const qreal s = size / 32.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 200));
    p.drawRoundedRect(QRectF(0, 0, size, size), 5 * s, 5 * s);
    const QPointF slope[] = {{0, 32 * s}, {0, 22 * s}, {10 * s, 22 * s}, {22 * s, 8 * s}, {32 * s, 8 * s}, {32 * s, 32 * s}};
    p.setBrush(QColor(150, 105, 60));
    p.drawPolygon(slope, 6);
    p.setPen(QPen(QColor(255, 255, 255), 1.5 * s));
    p.drawLine(QPointF(10 * s, 22 * s), QPointF(22 * s, 8 * s));
    icon.addPixmap(pm);
  }
  return icon;
}

// ---- starting modules ----

namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

// The start time of a process (clock ticks after boot), 0 when it is gone or
// has ended and waits to be reaped.
unsigned long long ProcessStartTime(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!in || !std::getline(in, stat)) return 0;
  // The command name may hold blanks and parentheses: the fields follow its last ')'.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips the parenthesis and the blank after it, so the first word read is the state, field 3.
  std::istringstream fields(stat.substr(close + 2));
  std::string state;
  fields >> state;
  if (state == "Z" || state == "X") return 0;
  std::string skip;
  for (int i = 0; i < 18; ++i) fields >> skip;  // fields 4 .. 21
  unsigned long long start = 0;
  // With field 3 read and 18 more dropped, this is field 22, the start time. A line that ends too
  // early leaves 0, which callers take as not running.
  fields >> start;
  return start;
}

}  // namespace

// Compares the recorded start time with the one the system reports now. A record of process 4000
// started at tick 9000 no longer counts when process 4000 shows 9500. Stale records are not
// removed here; Launch does that.
bool CModuleLauncher::IsRunning(int cmdId) const {
  auto it = m_started.find(cmdId);
  if (it == m_started.end() || it->second.pid <= 0) return false;
  // The same id with another start time is another program that took the id over.
  const unsigned long long now = ProcessStartTime(it->second.pid);
  return now != 0 && now == it->second.startTime;
}

CString CModuleLauncher::FailureText() const { return "不能运行文件"; }

// Starts a module only if its earlier process is gone. For a running one it tries to bring the
// window forward, and answers StillStarting when no window of that class could be activated.
CModuleLauncher::Result CModuleLauncher::Launch(const ModuleEntry& module, const char* workPath) {
  if (IsRunning(module.cmdId))
    return AfxActivateRunningInstance(module.windowClass) ? Result::Raised : Result::StillStarting;
  // The stale record goes before the new start, so a failed start leaves nothing behind for
  // IsRunning to find.
  m_started.erase(module.cmdId);
  const LaunchCommand cmd = CommandFor(module, m_exeFolder, workPath);
  QStringList args;
  for (const CString& a : cmd.arguments) args << Q(a);
  qint64 pid = 0;
  // A detached process lives on after the launcher ends. Its id is needed afterwards, so a start
  // that yields none is treated as failed.
  if (!QProcess::startDetached(Q(cmd.program), args, QString(), &pid) || pid <= 0) return Result::Failed;
  Started s;
  s.pid = static_cast<pid_t>(pid);
  // Read right after the start, because the id alone would not identify the process later. A
  // result of 0 leaves no record, yet the caller still hears Started.
  s.startTime = ProcessStartTime(s.pid);
  // A program that ended before we looked is not running: the next click starts it again.
  if (s.startTime != 0) m_started[module.cmdId] = s;
  return Result::Started;
}

// ---- work-path dialog ----

BEGIN_MESSAGE_MAP(CDlgWorkPath, CDialog)
ON_EN_CHANGE(IDC_PATH, OnPathChange)
ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_CLOSE, OnCancel)
END_MESSAGE_MAP()

namespace {
// The template's label places, also where the background picture draws their texts.
struct WorkPathLabel {
  // Places and sizes are in dialog units; Background converts them to picture pixels itself.
  UINT id;
  const char* text;
  int x, y, cx, cy;
};
const WorkPathLabel kWorkPathLabels[] = {
    {CDlgWorkPath::IDC_LABEL_PATH, "工作路径", 4, 36, 36, 10},
    {CDlgWorkPath::IDC_LABEL_NAME, "工程名称", 4, 51, 36, 10},
    {CDlgWorkPath::IDC_LABEL_NUMBER, "工程编号", 4, 66, 36, 10},
    {CDlgWorkPath::IDC_LABEL_TIME, "设计时间", 4, 81, 36, 10},
    {CDlgWorkPath::IDC_LABEL_STANDARD, "执行标准", 4, 96, 36, 10},
};
constexpr int kWorkPathW = 229, kWorkPathH = 113;  // dialog units
// One horizontal dialog unit is exactly 2 picture pixels, one vertical unit a little under 1.9.
// OnPaint stretches the picture to the real client size, so drawn labels stay beside the edit
// fields.
constexpr int kPictureW = 458, kPictureH = 212;    // the background picture's pixels
}  // namespace

void CDlgWorkPath::BuildLayout(CDialogLayout& l) {
  l.caption = "工作目录";
  l.absolute = true;
  l.size = CSize(CDialogLayout::Dlu(0, 0, kWorkPathW, kWorkPathH).Width(),
                 CDialogLayout::Dlu(0, 0, kWorkPathW, kWorkPathH).Height());
  // These controls are hidden again in OnInitDialog, since the background carries their texts. A
  // label moved in the table moves in both places.
  for (const WorkPathLabel& lb : kWorkPathLabels)
    l.Place(CtlKind::Static, lb.id, lb.text, CDialogLayout::Dlu(lb.x, lb.y, lb.cx, lb.cy), WS_DISABLED);
  l.Place(CtlKind::Edit, IDC_PATH, "", CDialogLayout::Dlu(41, 34, 180, 12), ES_AUTOHSCROLL);
  l.Place(CtlKind::Edit, IDC_NAME, "", CDialogLayout::Dlu(41, 49, 180, 12));
  l.Place(CtlKind::Edit, IDC_NUMBER, "", CDialogLayout::Dlu(41, 64, 180, 12));
  l.Place(CtlKind::Edit, IDC_TIME, "", CDialogLayout::Dlu(41, 79, 180, 12));
  // The order of the entries is part of the stored data: the selected index is what m_nStandard
  // holds and what goes into the project file.
  l.Place(CtlKind::ComboList, IDC_STANDARD, "", CDialogLayout::Dlu(41, 94, 100, 60), WS_DISABLED).items = {
      "工民建标准", "铁路标准", "公路标准"};
  l.Place(CtlKind::Button, IDOK, "确认", CDialogLayout::Dlu(147, 92, 33, 11));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(189, 92, 33, 11));
  l.Place(CtlKind::Button, IDC_BROWSE, "选择>>", CDialogLayout::Dlu(187, 21, 33, 11));
  l.Place(CtlKind::Button, IDC_CLOSE, "X", CDialogLayout::Dlu(218, 1, 11, 11));
}

QImage CDlgWorkPath::Background() {
  QImage picture(kPictureW, kPictureH, QImage::Format_RGB32);
  QPainter p(&picture);
  QLinearGradient skin(0, 0, 0, kPictureH);
  skin.setColorAt(0, QColor(0, 62, 139));
  // The dark band keeps one colour down to a fifth of the height, about 42 of 212 pixels, and
  // turns light within the next hundredth.
  skin.setColorAt(0.2, QColor(0, 62, 139));
  skin.setColorAt(0.21, QColor(222, 234, 250));
  skin.setColorAt(1, QColor(196, 214, 242));
  p.fillRect(picture.rect(), skin);
  QFont font(QString::fromUtf8("宋体"));
  font.setPixelSize(22);
  p.setFont(font);
  p.setPen(Qt::white);
  // The division is done first and in whole numbers: 212 / 113 is 1, so the title's box is 1 * 25
  // + 10 = 35 pixels high.
  p.drawText(QRect(12, 0, 300, kPictureH / 113 * 25 + 10), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("工作目录"));
  p.setPen(QColor(0, 0, 96));
  // The standard is kept but not edited here: its name is not drawn.
  for (const WorkPathLabel& lb : kWorkPathLabels) {
    if (lb.id == IDC_LABEL_STANDARD) continue;
    // Multiplying before dividing keeps the fraction until the end. The path label at (4, 36)
    // sized 36 by 10 lands at (8, 67) with 72 by 18 pixels.
    const QRect r(lb.x * kPictureW / kWorkPathW, lb.y * kPictureH / kWorkPathH, lb.cx * kPictureW / kWorkPathW,
                  lb.cy * kPictureH / kWorkPathH);
    p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(lb.text));
  }
  return picture;
}

QImage CDlgWorkPath::ButtonPicture(const char* caption, bool hovered, int width, int height) {
  // A size of zero or less would give a null image that cannot be painted on, so at least one
  // pixel is kept.
  QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  // The corners outside the rounded shape keep this blue, which OnInitDialog names as the
  // transparent colour. The two values must stay equal or the corners show.
  picture.fill(QColor(0, 62, 139));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(60, 90, 150));
  p.setBrush(hovered ? QColor(255, 226, 150) : QColor(236, 242, 251));
  p.drawRoundedRect(QRectF(0.5, 0.5, picture.width() - 1.0, picture.height() - 1.0), 3, 3);
  QFont font(QString::fromUtf8("宋体"));
  // The letters are 6 pixels smaller than the button but never below 8: a height of 20 gives 14, a
  // height of 10 gives 8.
  font.setPixelSize(std::max(8, picture.height() - 6));
  p.setFont(font);
  p.setPen(hovered ? QColor(0, 0, 200) : QColor(0, 0, 96));
  p.drawText(picture.rect(), Qt::AlignCenter, QString::fromUtf8(caption));
  return picture;
}

void CDlgWorkPath::OnPaint() {
  CPaintDC dc(this);
  if (IsIconic() || !dc.GetPainter()) return;
  CRect rc;
  GetClientRect(&rc);
  // Built at the first paint and then shared by every later dialog, since it depends on constants
  // alone.
  static const QImage picture = Background();
  dc.GetPainter()->drawImage(QRect(0, 0, rc.Width(), rc.Height()), picture);
}

// Copies the members to the controls. The opposite way exists only in OnOK, so text typed into the
// name, number and time fields is not in the members before that.
void CDlgWorkPath::ShowInfo() {
  m_bFilling = true;
  SetDlgItemText(IDC_NUMBER, m_strProjectNo);
  SetDlgItemText(IDC_NAME, m_strProjectName);
  SetDlgItemText(IDC_TIME, m_strDesignTime);
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_STANDARD))) list->SetCurSel(m_nStandard);
  m_bFilling = false;
}

ProjectInfo CDlgWorkPath::Info() const {
  ProjectInfo info;
  info.name = m_strProjectName;
  info.number = m_strProjectNo;
  info.time = m_strDesignTime;
  info.standard = m_nStandard;
  return info;
}

void CDlgWorkPath::TakeInfo(const ProjectInfo& info) {
  m_strProjectName = info.name;
  m_strProjectNo = info.number;
  m_strDesignTime = info.time;
  m_nStandard = info.standard;
}

namespace {
constexpr const char* kBoxDamaged = "工程信息文件不完整或已损坏，未被读入 : ";
constexpr const char* kBoxKept = "工程信息文件不完整或已损坏，未被改写 : ";
}  // namespace

// The standard list holds three entries; a stored index outside it leaves the
// list without a selection, which is written back as -1.
static int StandardSelection(int stored) { return stored >= 0 && stored < kStandardCount ? stored : -1; }

// The folder's information, or the defaults; true when its file is a damaged one.
bool CDlgWorkPath::ReadInfo(const char* folder, int keepStandard, bool* found) {
  bool damaged = false;
  // The members are overwritten whatever state the file is in. A caller that wants the earlier
  // values back has to save them first, as OnBrowse does.
  TakeInfo(ReadProjectInfo(folder, keepStandard, found, &damaged));
  m_nStandard = StandardSelection(m_nStandard);
  return damaged;
}

BOOL CDlgWorkPath::OnInitDialog() {
  CDialog::OnInitDialog();
  if (QWidget* w = GetSafeHwnd()) {
    // No caption: the picture's top band, 25 pixels high, drags the dialog.
    w->setWindowFlag(Qt::FramelessWindowHint, true);
    // The filter refers to this dialog and the widget refers to the filter, so the destructor
    // takes the filter off before the member goes.
    m_mouse = std::make_unique<CLauncherMouse>(
        *this, [this](int, int y) { return CLauncherMouse::DragFromBand(GetSafeHwnd(), y, kDragBand); });
    w->installEventFilter(m_mouse.get());
  }
  for (const WorkPathLabel& lb : kWorkPathLabels)
    if (CWnd* label = GetDlgItem(lb.id)) label->ShowWindow(SW_HIDE);
  if (CWnd* list = GetDlgItem(IDC_STANDARD)) list->ShowWindow(SW_HIDE);
  // A damaged file is reported once here, and the dialog goes on with the defaults it was given
  // instead.
  if (ReadInfo(m_strWorkPath, 0))
    AfxMessageBox(CString(kBoxDamaged) + ProjectInfoPath(m_strWorkPath), MB_OK | MB_ICONWARNING);
  // While the flag is up OnPathChange returns at once, so filling in the path is not taken for
  // typing.
  m_bFilling = true;
  SetDlgItemText(IDC_PATH, m_strWorkPath);
  m_bFilling = false;
  ShowInfo();
  // The pictures carry the captions; the buttons' own texts are emptied.
  const QColor transparent(0, 62, 139);
  // Ties each member button to its control; a null tip leaves that button without a tooltip.
  struct {
    CImageButton& button;
    UINT id;
    const char* tip;
  } looks[] = {{m_btnOK, IDOK, nullptr}, {m_btnCancel, IDCANCEL, nullptr},
               {m_btnBrowse, IDC_BROWSE, "选择路径"}, {m_btnClose, IDC_CLOSE, "关闭"}};
  for (auto& look : looks) {
    CWnd* item = GetDlgItem(look.id);
    if (!item || !look.button.SubclassDlgItem(look.id, this)) continue;
    CString caption;
    // The caption has to be read before the text is emptied at the end of the loop, because the
    // pictures are drawn from it.
    item->GetWindowText(caption);
    const QSize size = item->GetSafeHwnd() ? item->GetSafeHwnd()->size() : QSize();
    look.button.SetBitmapPair(ButtonPicture(caption, true, size.width(), size.height()), transparent,
                              ButtonPicture(caption, false, size.width(), size.height()), transparent);
    if (look.tip) look.button.SetTipText(look.tip);
    // The picture already holds its outline, so the button's own border is left out.
    look.button.m_bPlain = 1;
    look.button.SetCursorShape(Qt::PointingHandCursor);
    look.button.SetTransparent();
    // With no text, Paint centres the picture instead of reserving room beside it.
    item->SetWindowText("");
  }
  return TRUE;
}

// Each change rereads the folder and refills the name, number and time fields, which replaces
// anything typed there. The path is kept as typed; only the lookup uses its normalized form.
void CDlgWorkPath::OnPathChange() {
  if (m_bFilling) return;
  CString path;
  GetDlgItemText(IDC_PATH, path);
  m_strWorkPath = path;
  // Typing passes through folders on the way; only a folder chosen is told of.
  ReadInfo(paths::Normalize(path), m_nStandard);
  ShowInfo();
}

void CDlgWorkPath::OnBrowse() {
  CString path;
  GetDlgItemText(IDC_PATH, path);
  CFolderDialog dlg("选择目录", paths::Normalize(path), this);
  if (dlg.DoModal() != IDOK) return;
  const CString chosen = dlg.GetFolderPath();
  // Taken as typing, the new path would make OnPathChange replace the fields before they are saved
  // below.
  m_bFilling = true;
  SetDlgItemText(IDC_PATH, chosen);
  m_bFilling = false;
  m_strWorkPath = chosen;
  // A chosen folder without project information takes over the name, number
  // and time as they stand, edits included; a damaged one is told and taken
  // over the same way.
  const ProjectInfo shown = Info();
  bool found = false;
  const bool damaged = ReadInfo(chosen, m_nStandard, &found);
  if (!found || damaged) {
    // Puts back the members that ReadInfo overwrote. Returning without ShowInfo matters too: text
    // typed into the fields is still only in the controls, and a refill would lose it.
    TakeInfo(shown);
    if (damaged) AfxMessageBox(CString(kBoxDamaged) + ProjectInfoPath(chosen), MB_OK | MB_ICONWARNING);
    return;
  }
  ShowInfo();
}

// Takes the fields over only after the path is accepted; a refusal shows its reason and leaves the
// dialog open with nothing changed. After that the dialog always ends with IDOK, even if the
// project file is damaged or cannot be written, since the folder itself is usable.
void CDlgWorkPath::OnOK() {
  CString path, name, number, time;
  GetDlgItemText(IDC_PATH, path);
  GetDlgItemText(IDC_NUMBER, number);
  GetDlgItemText(IDC_NAME, name);
  GetDlgItemText(IDC_TIME, time);
  const CString refused = AcceptWorkPath(path);
  if (!refused.IsEmpty()) {
    AfxMessageBox(refused);
    return;
  }
  m_strWorkPath = path;
  m_strProjectNo = number;
  m_strProjectName = name;
  m_strDesignTime = time;
  // The list is hidden, so this normally returns what ShowInfo selected, and -1 when the stored
  // index had no entry.
  if (auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_STANDARD))) m_nStandard = list->GetCurSel();
  // A damaged file is left for the person to look at: the fields shown are
  // defaults, not what it held, and the path is taken all the same.
  bool damaged = false;
  // The values read are dropped; the call only finds out whether a damaged file is there, which
  // must not be overwritten below.
  ReadProjectInfo(path, m_nStandard, nullptr, &damaged);
  if (damaged) {
    AfxMessageBox(CString(kBoxKept) + ProjectInfoPath(path), MB_OK | MB_ICONWARNING);
    EndDialog(IDOK);
    return;
  }
  if (!WriteProjectInfo(path, Info()))
    AfxMessageBox(CString("工程信息文件不能写入 : ") + path + "GCXX.BOX", MB_OK | MB_ICONWARNING);
  EndDialog(IDOK);
}

// ---- about box ----

void CDlgContact::BuildLayout(CDialogLayout& l) {
  l.child = true;
  l.At(0, 0).Static("程序:");
  l.Static("岩土工程计算系统 GX651");
  l.NextRow().Static("说明:");
  l.Static("各计算模块的帮助文件位于程序目录。");
}

BEGIN_MESSAGE_MAP(CDlgAbout, CZoomDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_TABS, OnTabChange)
END_MESSAGE_MAP()

CDlgAbout::CDlgAbout(CWnd* parent) : CZoomDialog(IDD, parent) {
  // Opens a little inside the parent: a parent frame at (200, 100) puts the box at (215, 135).
  // Without a parent no origin is set.
  if (parent && parent->GetSafeHwnd()) {
    const QRect g = parent->GetSafeHwnd()->frameGeometry();
    SetOrigin(g.x() + 15, g.y() + 35);
  }
}

BOOL CDlgAbout::AddPage(const char* name, CDialog* page) {
  // The names and pages sit in fixed arrays, so a page beyond kMaxPages is refused. The box keeps
  // the bare pointer, and the page has to live as long as the box does.
  if (m_nPageCount >= kMaxPages || !page) return FALSE;
  // At most 49 bytes, never a split character.
  const std::string text = name ? name : "";
  // The loop below steps back over UTF-8 continuation bytes. Seventeen three-byte characters make
  // 51 bytes: the cut at 49 falls inside the last one, n drops to 48 and sixteen whole characters
  // remain.
  size_t n = std::min(text.size(), static_cast<size_t>(kPageNameSize - 1));
  while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  std::memcpy(m_szPageNames[m_nPageCount], text.data(), n);
  m_szPageNames[m_nPageCount][n] = '\0';
  m_pPages[m_nPageCount++] = page;
  return TRUE;
}

void CDlgAbout::BuildLayout(CDialogLayout& l) {
  l.caption = CString("关于") + kSuiteTitle;
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 189, 178);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Static, IDC_STATIC, kSuiteTitle, CDialogLayout::Dlu(30, 5, 126, 8));
  l.Place(CtlKind::Static, IDC_VERSION, "版本:", CDialogLayout::Dlu(30, 17, 126, 8));
  l.Place(CtlKind::Static, IDC_STATIC, "岩土与水工结构计算程序组", CDialogLayout::Dlu(30, 30, 157, 8));
  const CRect tabs = CDialogLayout::Dlu(0, 43, 187, 115);
  l.Place(CtlKind::Tab, IDC_TABS, "", tabs);
  l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(59, 161, 43, 14));
}

BOOL CDlgAbout::OnInitDialog() {
  CZoomDialog::OnInitDialog();
  CString version;
  GetDlgItemText(IDC_VERSION, version);
  // The layout supplies only the label's beginning, and the number is added to whatever text
  // stands there.
  SetDlgItemText(IDC_VERSION, version + "6.5PB1");
  // The program's icon, the one the launcher's corner and the tray show.
  if (QWidget* w = GetSafeHwnd()) {
    const CRect r = CDialogLayout::Dlu(3, 4, 20, 20);
    // The label belongs to the window, which deletes it.
    auto* icon = new QLabel(w);
    icon->setPixmap(ProgramIcon().pixmap(std::min(r.Width(), r.Height())));
    icon->setGeometry(r.left, r.top, r.Width(), r.Height());
    icon->show();
  }
  m_tabs.SubclassDlgItem(IDC_TABS, this);
  // A page whose window could not be created is not added, so the loops below only meet pages that
  // can be shown.
  if (m_dlgContact.Create(this)) AddPage("基本", &m_dlgContact);
  CRect area;
  m_tabs.GetClientRect(&area);
  for (int i = 0; i < m_nPageCount; ++i) {
    m_tabs.InsertItem(m_tabs.GetItemCount(), m_szPageNames[i]);
    m_pPages[i]->SetParent(&m_tabs);
    // The page is now a child of the tab control, so these are places inside it. A client area of
    // 300 by 200 gives the page (2, 30) to (298, 196), leaving the top for the tabs.
    m_pPages[i]->MoveWindow(CRect(2, 30, 2 + area.Width() - 4, 30 + area.Height() - 34));
  }
  m_tabs.SetCurSel(0);
  for (int i = 0; i < m_nPageCount; ++i) m_pPages[i]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CDlgAbout::OnTabChange(NMHDR*, LRESULT*) {
  const int sel = m_tabs.GetCurSel();
  // Hiding all pages first means the earlier selection need not be remembered. If Page gives none
  // for the selection, the area stays empty.
  for (int i = 0; i < m_nPageCount; ++i) m_pPages[i]->ShowWindow(SW_HIDE);
  if (CDialog* p = Page(sel)) {
    p->ShowWindow(SW_SHOW);
    p->SetFocus();
  }
}

// ---- launcher ----

namespace {

// Dialog units; the height is the same for every module button and is given in BuildLayout. The
// ids have to lie in the range the message map sends to OnModuleButton.
struct ButtonPlace {
  UINT id;
  int x, y, w;
};
// The module buttons in two columns, as the skin's picture has room for them.
const ButtonPlace kModulePlaces[] = {
    {1041, 173, 51, 60},  {1042, 173, 71, 60},  {1044, 173, 93, 60},  {1049, 173, 116, 60},
    {1047, 173, 139, 60}, {1046, 173, 160, 60}, {1043, 173, 181, 60}, {1045, 173, 202, 60},
    {1048, 276, 53, 54},  {1051, 276, 75, 54},  {1053, 276, 96, 54},  {1054, 276, 117, 54},
    {1052, 276, 138, 54}, {1050, 276, 159, 54}, {1055, 276, 180, 54}, {1056, 276, 203, 54},
};

constexpr UINT kHideTimer = 1;

QString QText(const char* s) { return QString::fromUtf8(s); }

// The launcher's buttons over the skin: transparent, the hand cursor, the
// hover colour, and a tooltip where one is given.
void Look(CImageButton& b, QColor hover, const char* tip, bool plain, bool oneLine = false) {
  // The argument is the repaint flag: the button does become transparent, it is just not redrawn
  // yet. The same holds for the last argument of the other setters here.
  b.SetTransparent(false);
  if (oneLine) b.SetTextLayout(1, false);
  b.m_bPlain = plain ? 1 : 0;
  b.SetColor(CImageButton::kTextHover, hover, false);
  b.SetCursorShape(Qt::PointingHandCursor);
  if (tip) b.SetTipText(tip);
}

// SmallPicture fills with this colour and SetPictures names it as the one to clear, so the skin
// shows around the rounded corners.
const QColor kPictureTransparent(0, 62, 139);

// The small buttons' pictures (hovered and other), drawn at the button's size
// on the transparent colour: a sign for each button.
QImage SmallPicture(char sign, bool hovered, QSize size) {
  // A control that was not found has the size (-1, -1), which becomes a picture of one pixel here.
  QImage picture(std::max(size.width(), 1), std::max(size.height(), 1), QImage::Format_RGB32);
  picture.fill(kPictureTransparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // The half pixel puts the outline on pixel centres, so it stays one pixel wide and sharp.
  const QRectF box(0.5, 0.5, picture.width() - 1.0, picture.height() - 1.0);
  p.setPen(QColor(40, 80, 150));
  p.setBrush(hovered ? QColor(255, 226, 150) : QColor(226, 236, 250));
  p.drawRoundedRect(box, 3, 3);
  p.setPen(QPen(hovered ? QColor(0, 0, 200) : QColor(0, 40, 110), std::max(1.5, picture.height() / 9.0)));
  // The sign gets the middle 44 percent in each direction, with 28 percent left free on every
  // side.
  const QRectF in = box.adjusted(box.width() * 0.28, box.height() * 0.28, -box.width() * 0.28, -box.height() * 0.28);
  switch (sign) {
    case 'x':
      p.drawLine(in.topLeft(), in.bottomRight());
      p.drawLine(in.topRight(), in.bottomLeft());
      break;
    case '-': p.drawLine(QPointF(in.left(), in.bottom()), in.bottomRight()); break;
    case 'f':
      // A folder.
      p.setBrush(hovered ? QColor(250, 200, 60) : QColor(240, 190, 80));
      p.drawRect(in.adjusted(0, in.height() * 0.2, 0, 0));
      break;
    // Any other sign is drawn as its own bold character, so a new button needs no new case if a
    // letter will do.
    default: {
      QFont font(QText("宋体"));
      font.setPixelSize(std::max(8, picture.height() - 4));
      font.setBold(true);
      p.setFont(font);
      p.drawText(picture.rect(), Qt::AlignCenter, QString(QChar(sign)));
    }
  }
  return picture;
}

void SetPictures(CImageButton& b, char sign, QSize size) {
  b.SetBitmapPair(SmallPicture(sign, true, size), kPictureTransparent, SmallPicture(sign, false, size),
                  kPictureTransparent);
}

}  // namespace

// The skin of the launcher, 606 by 391 pixels: a darker band under the title
// and a light face below it.
QImage CDlgMain::SkinPicture() {
  QImage picture(606, 391, QImage::Format_RGB888);
  QPainter p(&picture);
  QLinearGradient skin(0, 0, 0, picture.height());
  skin.setColorAt(0, QColor(214, 228, 247));
  // Over 391 pixels the darker band ends between about rows 47 and 51, a quick change that reads
  // as an edge.
  skin.setColorAt(0.12, QColor(190, 210, 240));
  skin.setColorAt(0.13, QColor(236, 242, 251));
  skin.setColorAt(1, QColor(206, 222, 245));
  p.fillRect(picture.rect(), skin);
  return picture;
}

namespace {

// OnMakerMenu picks its entries by id range and lists them in table order. A new entry therefore
// needs an id inside the range of its menu. The first four letters of the target decide between
// web page and help file.
struct MakerEntry {
  UINT id;
  const char* text;
  const char* target;  // a help file in the program folder, or a web address
};
// The first entry also heads the module help menu, which takes it by position, so it has to stay
// first.
const MakerEntry kMakerEntries[] = {
    {33010, "销售服务", "varnoth.chm"},
    {33020, "合作方式", "varnoth.chm"},  {33021, "代理合作", "varnoth.chm"},  {33022, "技术合作", "varnoth.chm"},
    {33023, "培训服务", "varnoth.chm"},  {33024, "联系我们", "varnoth.chm"},
    {33030, "技术支持", "https://www.varnoth.com/support/"}, {33031, "用户论坛", "https://www.varnoth.com/forum/"},
    {33040, "产品简介", "varnoth.chm"},  {33041, "模块介绍", "varnoth.chm"},  {33042, "版本说明", "varnoth.chm"},
};

}  // namespace

CDlgWorkPath::CDlgWorkPath(CWnd* parent) : CDialog(IDD, parent) {}

CDlgWorkPath::~CDlgWorkPath() {
  if (QWidget* w = GetSafeHwnd(); w && m_mouse) w->removeEventFilter(m_mouse.get());
}

CDlgMain::CDlgMain(ShellState& state, CModuleLauncher& launcher)
    : CSkinDialog(IDD), m_state(state), m_launcher(launcher) {
  // The skin's picture is stretched over the window; with no picture the
  // shaded background set in OnInitDialog shows.
  m_Background.m_bStretch = 1;
}

// Matches by widget and not by id, and finds only buttons that OnInitDialog managed to attach;
// others give null.
CImageButton* CDlgMain::ImageButton(UINT id) const {
  for (const auto& b : m_buttons)
    if (b->Button() && GetDlgItem(id) && b->Button() == GetDlgItem(id)->GetSafeHwnd()) return b.get();
  return nullptr;
}

CDlgMain::~CDlgMain() {
  // The window may already be gone, in which case there is nothing to detach from.
  if (QWidget* w = GetSafeHwnd(); w && m_mouse) w->removeEventFilter(m_mouse.get());
}

// Buttons and menu commands with the same meaning share a handler, so closing goes through
// OnCancel and hiding through OnMinimize either way. For modules, help files and maker pages the
// handler looks the id up in a table, and an id in the range without an entry does nothing.
BEGIN_MESSAGE_MAP(CDlgMain, CDialog)
ON_COMMAND_RANGE(1041, 1056, OnModuleButton)
ON_BN_CLICKED(IDC_WORKPATH, ChooseWorkPath)
ON_BN_CLICKED(IDC_CLOSE, OnCancel)
ON_COMMAND(ID_EXIT, OnCancel)
ON_BN_CLICKED(IDC_HIDE, OnMinimize)
ON_COMMAND(ID_MINIMIZE, OnMinimize)
ON_BN_CLICKED(IDC_HELP_MODULES, OnModuleHelpMenu)
ON_COMMAND_RANGE(32978, 32991, OnModuleHelp)
ON_COMMAND_RANGE(65535, 65535, OnModuleHelp)
ON_COMMAND(ID_ABOUT, OnAbout)
ON_COMMAND_RANGE(CDlgMain::IDC_CONTACT, CDlgMain::IDC_PRODUCTS, OnMakerMenu)
ON_COMMAND_RANGE(CDlgMain::ID_SALES, CDlgMain::ID_PRODUCT_LAST, OnMakerPage)
END_MESSAGE_MAP()

void CDlgMain::BuildLayout(CDialogLayout& l) {
  l.caption = kSuiteTitle;
  l.absolute = true;
  const CRect all = CDialogLayout::Dlu(0, 0, 345, 226);
  l.size = CSize(all.Width(), all.Height());
  l.Place(CtlKind::Button, IDC_WORKPATH, "工作目录:", CDialogLayout::Dlu(3, 19, 52, 16));
  l.Place(CtlKind::Button, IDC_PATHTEXT, "", CDialogLayout::Dlu(59, 20, 142, 13));
  l.Place(CtlKind::Button, IDC_CLOSE, "关闭", CDialogLayout::Dlu(328, 2, 12, 12));
  l.Place(CtlKind::Button, IDC_HIDE, "最小化", CDialogLayout::Dlu(316, 2, 12, 12));
  l.Place(CtlKind::Button, IDC_HELP_MODULES, "问题解答", CDialogLayout::Dlu(241, 22, 15, 15));
  l.Place(CtlKind::Button, IDC_CONTACT, "合作联系", CDialogLayout::Dlu(259, 22, 15, 15));
  l.Place(CtlKind::Button, IDC_AIDS, "辅助功能", CDialogLayout::Dlu(277, 22, 15, 15));
  l.Place(CtlKind::Button, IDC_PRODUCTS, "产品介绍", CDialogLayout::Dlu(295, 22, 16, 15));
  for (const ButtonPlace& p : kModulePlaces) {
    // An id without a module entry still gets its button, with an empty caption.
    const ModuleEntry* m = FindModule(static_cast<int>(p.id));
    l.Place(CtlKind::Button, p.id, m ? m->caption : "", CDialogLayout::Dlu(p.x, p.y, p.w, 18));
  }
}

BOOL CDlgMain::OnInitDialog() {
  CDialog::OnInitDialog();
  if (QWidget* w = GetSafeHwnd()) {
    // No frame and no caption: the top band and the icon corner stand in for them.
    w->setWindowFlag(Qt::FramelessWindowHint, true);
    auto* icon = new QLabel(w);
    icon->setPixmap(ProgramIcon().pixmap(kIconRight - kIconLeft, kIconBottom - kIconTop - 6));
    icon->setGeometry(kIconLeft, kIconTop, kIconRight - kIconLeft, kIconBottom - kIconTop);
    // Lets presses on the icon through to the dialog, where OnPress opens the icon menu; the label
    // would otherwise be in the way.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_mouse = std::make_unique<CLauncherMouse>(*this, [this](int x, int y) { return OnPress(x, y, 0, 0); });
    w->installEventFilter(m_mouse.get());
  }
  m_Background.LoadBackground(SkinPicture());
  // Gives null when the control cannot be attached, and each use below checks for it. The returned
  // pointer stays good while the list grows, because the list moves its owning pointers and not
  // the buttons.
  auto button = [this](UINT id) -> CImageButton* {
    auto b = std::make_unique<CImageButton>();
    if (!b->SubclassDlgItem(id, this)) return nullptr;
    m_buttons.push_back(std::move(b));
    return m_buttons.back().get();
  };
  auto size = [this](UINT id) {
    CWnd* item = GetDlgItem(id);
    return item && item->GetSafeHwnd() ? item->GetSafeHwnd()->size() : QSize();
  };
  const QColor blue(10, 120, 255);
  if (CImageButton* b = button(IDC_PATHTEXT)) {
    b->m_bPlain = 1;
    b->SetTransparent(false);
    b->SetTextLayout(1, false);
  }
  if (CImageButton* b = button(IDC_WORKPATH)) {
    b->SetTextLayout(1, false);
    // A square two pixels less than the button's height: a height of 26 gives 24 by 24, which
    // leaves the rest of the width to the caption.
    const int side = std::max(1, size(IDC_WORKPATH).height() - 2);
    SetPictures(*b, 'f', QSize(side, side));
    b->SetTransparent(false);
    b->SetCursorShape(Qt::PointingHandCursor);
    b->SetColor(CImageButton::kTextHover, QColor(0, 0, 255), false);
    b->SetTipText(m_state.workPath);
  }
  for (const ModuleEntry& m : Modules())
    if (CImageButton* b = button(static_cast<UINT>(m.cmdId))) Look(*b, blue, nullptr, false, true);
  // The small buttons are their pictures alone.
  const struct {
    UINT id;
    char sign;
    const char* tip;
  } small[] = {{IDC_CLOSE, 'x', "关闭"},         {IDC_HIDE, '-', "最小化"}, {IDC_HELP_MODULES, '?', "问题解答"},
               {IDC_CONTACT, '@', "合作联系"}, {IDC_AIDS, '+', "辅助功能"}, {IDC_PRODUCTS, 'i', "产品介绍"}};
  for (const auto& s : small)
    if (CImageButton* b = button(s.id)) {
      Look(*b, blue, s.tip, true);
      SetPictures(*b, s.sign, size(s.id));
      // The tooltip now tells what the button does. Without text the picture is centred over the
      // whole button.
      GetDlgItem(s.id)->SetWindowText("");
    }
  // Comes after the buttons got their look and takes the modules that are not offered out of use;
  // OnModuleButton checks the same flag again.
  for (const ModuleEntry& m : Modules())
    if (!m.offered)
      if (CWnd* b = GetDlgItem(m.cmdId)) {
        b->ShowWindow(SW_HIDE);
        b->EnableWindow(FALSE);
      }
  ShowWorkPath();
  // The launcher stays behind the modules it starts, and behind what was open before.
  SetWindowPos(&wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return TRUE;
}

void CDlgMain::OnPaint() {
  CPaintDC dc(this);
  // The skin first, as erasing the background would leave it.
  OnEraseBkgnd(&dc);
  QPainter* p = dc.GetPainter();
  if (!p) return;
  QFont bold(QText("宋体"));
  bold.setPixelSize(13);
  bold.setBold(true);
  p->save();
  p->setFont(bold);
  CString suite;
  AfxLoadString(kSuiteTitleString, suite);
  const QString title = QText(suite) + ' ';
  // Measured with the very font that draws it, so the box fits the title and its trailing blank.
  const QSize size = QFontMetrics(bold).size(Qt::TextSingleLine, title);
  // White over black, one pixel up and left: the title stands out of the skin.
  const QRect shadow(30, 7, size.width(), size.height());
  p->setPen(Qt::black);
  p->drawText(shadow, Qt::AlignCenter, title);
  p->setPen(Qt::white);
  p->drawText(shadow.translated(-1, -1), Qt::AlignCenter, title);
  p->restore();
}

// Gets client coordinates from the mouse filter and tells whether the filter should drag the
// window. The icon corner, edges included, is tested before the band, so a press there opens the
// menu and never drags.
bool CDlgMain::OnPress(int x, int y, int, int) {
  if (x >= kIconLeft && x <= kIconRight && y >= kIconTop && y <= kIconBottom) {
    ShowIconMenu();
    return false;
  }
  return CLauncherMouse::DragFromBand(GetSafeHwnd(), y, kDragBand);
}

void CDlgMain::ShowIconMenu() {
  QWidget* w = GetSafeHwnd();
  if (!w) return;
  // The commands are wrapped in one outer popup, because GetSubMenu(0) fetches the first popup of
  // a menu and not the menu itself.
  CMenuItem popup("", {});
  popup.items.emplace_back("最小化", static_cast<UINT>(ID_MINIMIZE));
  popup.items.emplace_back("退出      (ALT+F4)", static_cast<UINT>(ID_EXIT));
  popup.items.emplace_back();
  popup.items.emplace_back("关于...", static_cast<UINT>(ID_ABOUT));
  CMenu menu;
  menu.LoadMenu({popup});
  const QRect g = w->frameGeometry();
  if (CMenu* sub = menu.GetSubMenu(0)) sub->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, g.left() + 4, g.top() + 25, this);
}

void CDlgMain::OnMakerMenu(UINT button) {
  // The contact range is the default, so a button other than the two tested below opens the
  // contact menu.
  UINT first = ID_CONTACT_FIRST, last = ID_CONTACT_LAST;
  if (button == IDC_AIDS) first = ID_WEB_FIRST, last = ID_WEB_LAST;
  if (button == IDC_PRODUCTS) first = ID_PRODUCT_FIRST, last = ID_PRODUCT_LAST;
  CMenuItem popup("", {});
  for (const MakerEntry& e : kMakerEntries)
    if (e.id >= first && e.id <= last) popup.items.emplace_back(e.text, e.id);
  CMenu menu;
  menu.LoadMenu({popup});
  // Twelve pixels below the pointer, so the menu does not open under it.
  const QPoint at = QCursor::pos() + QPoint(0, 12);
  if (CMenu* sub = menu.GetSubMenu(0)) sub->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x(), at.y(), this);
}

// A web address is returned as it stands, while a help file is looked up in the program folder. An
// unknown id gives an empty text, on which OnMakerPage does nothing.
CString CDlgMain::MakerTarget(UINT id) {
  for (const MakerEntry& e : kMakerEntries)
    if (e.id == id) return CString(e.target).Left(4) == "http" ? CString(e.target) : paths::FindNoCase(paths::ExeFolder(), e.target);
  return "";
}

void CDlgMain::OnMakerPage(UINT id) {
  const CString target = MakerTarget(id);
  if (target.IsEmpty()) return;
  // A handler set from outside replaces both ways of opening, and with them the message about a
  // page that cannot be opened.
  if (m_openPage) {
    m_openPage(target);
    return;
  }
  // The help file's topics are its pages: the desktop's opener shows the file.
  if (target.Left(4) != "http") OpenHelpFile(target);
  else if (!QDesktopServices::openUrl(QUrl(Q(target)))) AfxMessageBox(CString("不能打开网页 : ") + target, MB_OK);
}

// The button carries the display form of the path and the tooltip on the work-path button the full
// one. Has to be called after each change of the state's path, as nothing else refreshes them.
void CDlgMain::ShowWorkPath() {
  SetDlgItemText(IDC_PATHTEXT, DisplayPath(m_state.workPath));
  if (CWnd* b = GetDlgItem(IDC_WORKPATH)) b->GetSafeHwnd()->setToolTip(Q(m_state.workPath));
}

// Returns 1 when a folder was accepted and 0 on cancel, which leaves state, display and saved
// setting as they were.
int CDlgMain::ChooseWorkPath() {
  CDlgWorkPath dlg(this);
  dlg.m_strWorkPath = m_state.workPath;
  if (dlg.DoModal() != IDOK) return 0;
  // The path is stored in folder form before it is shown and saved, so both use the same text.
  m_state.workPath = paths::AsFolder(dlg.m_strWorkPath);
  ShowWorkPath();
  if (m_saveWorkPath) m_saveWorkPath(m_state.workPath);
  return 1;
}

// Asks only when the present folder is not usable. The answer 1 means the caller may go on.
int CDlgMain::CheckWorkPath() {
  if (IsUsableWorkFolder(m_state.workPath)) return 1;
  return ChooseWorkPath();
}

void CDlgMain::OnModuleButton(UINT id) {
  const ModuleEntry* m = FindModule(static_cast<int>(id));
  if (!m || !m->offered) return;
  // The path is settled first, even for a module already running, so every
  // click leaves the launcher with a work path it can start the next module on.
  if (CheckWorkPath() != 1) return;
  // Only a failed start is reported. A raised window speaks for itself, and a module that is still
  // starting gets no message, so an impatient second click stays quiet.
  if (m_launcher.Launch(*m, m_state.workPath) == CModuleLauncher::Result::Failed)
    MessageBox(m_launcher.FailureText(), CString(kSuiteTitle) + "  ", MB_OK);
}

void CDlgMain::OnModuleHelpMenu() {
  // The help entries in their own numbering; a module not shipped has none.
  std::vector<const ModuleEntry*> order;
  for (const ModuleEntry& m : Modules())
    if (m.offered) order.push_back(&m);
  // Compares the numbers that begin the captions, so 10 comes after 2, where a comparison as text
  // would put it first. A caption without a leading number counts as 0 and goes to the front.
  std::sort(order.begin(), order.end(),
            [](const ModuleEntry* a, const ModuleEntry* b) { return std::atoi(a->helpCaption) < std::atoi(b->helpCaption); });
  CMenuItem popup("问题解答", {});
  popup.items.emplace_back(kMakerEntries[0].text, kMakerEntries[0].id);
  popup.items.emplace_back();
  for (const ModuleEntry* m : order) popup.items.emplace_back(m->helpCaption, static_cast<UINT>(m->helpCmd));
  CMenu menu;
  menu.LoadMenu({popup});
  // Like the maker's menus: just under the cursor that pressed the button.
  const QPoint at = QCursor::pos() + QPoint(0, 12);
  if (CMenu* sub = menu.GetSubMenu(0)) sub->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x(), at.y(), this);
}

void CDlgMain::OnModuleHelp(UINT id) {
  // The first module with this help command wins, so the commands have to differ between modules.
  for (const ModuleEntry& m : Modules())
    if (m.helpCmd == static_cast<int>(id)) {
      OpenHelpFile(paths::FindNoCase(paths::ExeFolder(), m.helpFile));
      return;
    }
}

void CDlgMain::OnAbout() {
  CDlgAbout dlg(this);
  dlg.DoModal();
}

void CDlgMain::OnMinimize() {
  // The path is saved on hiding as well as on closing, before anything else can return early.
  if (m_saveWorkPath) m_saveWorkPath(m_state.workPath);
  QWidget* w = GetSafeHwnd();
  if (!w) return;
  if (!m_bTrayShown) {
    // Without a tray the window would be lost: it goes to the task bar instead.
    w->showMinimized();
    return;
  }
  const QRect g = w->geometry();
  // ShowAgain returns the window to this place. It has to be taken before the first step, since
  // the timer changes the geometry.
  m_saved = {g.x(), g.y(), g.width(), g.height()};
  m_nStep = 0;
  // From here on m_saved holds a real place, which is what ShowAgain reads from this flag.
  m_bFirstShow = false;
  SetTimer(kHideTimer, 2);
}

void CDlgMain::OnTimer(UINT_PTR id) {
  if (id != kHideTimer) return;
  QWidget* w = GetSafeHwnd();
  // The count goes up before it is tested, so the steps drawn run from 1 to kHideSteps - 1 and the
  // last tick only hides the window. A missing window ends the timer too.
  if (++m_nStep >= kHideSteps || !w) {
    KillTimer(kHideTimer);
    if (w) w->hide();
    return;
  }
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  // A fixed size stands in when no screen is known, so the steps can still be worked out.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  const WindowRect r = HideStep(m_saved, area.width(), area.height(), m_nStep);
  w->setGeometry(r.x, r.y, r.w, r.h);
}

void CDlgMain::ShowAgain() {
  QWidget* w = GetSafeHwnd();
  if (!w) return;
  if (!m_bFirstShow) {
    // Stops a shrink that may still be running; its next ticks would go on resizing the window and
    // finally hide it again.
    KillTimer(kHideTimer);
    w->setGeometry(m_saved.x, m_saved.y, m_saved.w, m_saved.h);
  }
  // Clears only the minimized bit and keeps the other window states, such as maximized.
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
}

// Hides the window and does not end the dialog itself; what follows is left to m_onClose. The path
// is saved first, so that handler may end the program.
void CDlgMain::OnCancel() {
  if (m_saveWorkPath) m_saveWorkPath(m_state.workPath);
  if (QWidget* w = GetSafeHwnd()) w->hide();
  if (m_onClose) m_onClose();
}

}  // namespace gx651
