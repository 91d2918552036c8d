#include "dialogs/PileKindDlg.h"

#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <cstdio>

#include "drawkit3d/globals.h"
#include "mfc/gui/app.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"

namespace {

// The list's columns: title, width in pixels, alignment.
struct Column {
  const char* title;
  int width;
  Qt::Alignment align;
};
const Column kColumns[] = {{"序号", 60, Qt::AlignLeft},          {"编号", 50, Qt::AlignRight},
                           {"桩号", 50, Qt::AlignRight},         {"桩型", 50, Qt::AlignRight},
                           {"规格/桩径m", 90, Qt::AlignRight},   {"桩长m", 60, Qt::AlignRight},
                           {"埋深m", 60, Qt::AlignRight},        {"土质", 150, Qt::AlignRight},
                           {"地形", 50, Qt::AlignRight},         {"极限承载力kN", 120, Qt::AlignHCenter},
                           {"极限承载力平均值kN", 120, Qt::AlignLeft}};

QString Fixed(const char* format, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return QString::fromUtf8(buf);
}
QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

// The list's pictures, drawn here rather than shipped as bitmaps: a tested
// pile standing in the ground, at 32 and 16 pixels, and the state pictures
// (an empty and a ticked box) that a row's state bits choose.
QPixmap TestedPile(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 16.0, size / 16.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(176, 124, 72));
  p.drawRect(QRectF(0, 9, 16, 7));  // the ground
  p.setBrush(QColor(90, 96, 110));
  p.drawRect(QRectF(6, 2, 4, 13));  // the pile
  p.setPen(QPen(QColor(200, 30, 30), 1.4));
  p.drawLine(QPointF(1, 4.5), QPointF(5, 4.5));  // the test load against its head
  p.drawLine(QPointF(3.5, 3), QPointF(5, 4.5));
  p.drawLine(QPointF(3.5, 6), QPointF(5, 4.5));
  return pm;
}
QPixmap StateBox(bool ticked) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2.5, 2.5, 11, 11));
  if (ticked) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(4.5, 8), QPointF(7, 11));
    p.drawLine(QPointF(7, 11), QPointF(12, 5));
  }
  return pm;
}

// A list window the dialog's layout places; the tree inside is the dialog's.
class CListHost : public CWnd {};

}  // namespace

// ---------------------------------------------------------------- library

BEGIN_MESSAGE_MAP(CPileLibraryDlg, CDialog)
ON_BN_CLICKED(CPileLibraryDlg::IDC_EDIT, OnEditLibrary)
END_MESSAGE_MAP()

std::string CPileLibraryDlg::LibraryPath() { return mender::PileLibraryPath(); }

bool CPileLibraryDlg::LoadTold(CPileTestLibrary& library, const std::string& path) {
  int line = 0;
  if (library.Load(path.c_str(), &line) >= 0) return true;
  AfxMessageBox(("试验资料库文件 " + path + " 第" + std::to_string(line) + "行不是单桩试验资料，文件未读入 !").c_str(),
                MB_OK | MB_ICONWARNING);
  return false;
}

void CPileLibraryDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "单桩试验资料库列表";
  l.absolute = true;
  l.size = CSize(900, 480);
  l.Place(CtlKind::Static, IDC_STATIC, "抗滑桩水平静载荷试验资料一揽表", CRect(10, 8, 600, 30));
  l.Place(CtlKind::Custom, IDC_LIST, "", CRect(0, 34, 900, 430)).factory = [this](CWnd* owner, QWidget* host) -> CWnd* {
    static_cast<void>(owner);
    m_pList = new QTreeWidget(host);
    auto* wnd = new CListHost;
    wnd->Attach(m_pList, false);
    // The host window lives as long as the tree does.
    QObject::connect(m_pList, &QObject::destroyed, [wnd] { delete wnd; });
    return wnd;
  };
  l.Place(CtlKind::Button, IDC_EDIT, "编辑试验资料库", CRect(40, 440, 200, 468));
  l.Place(CtlKind::Button, IDOK, "确认", CRect(560, 440, 660, 468));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(680, 440, 780, 468));
}

BOOL CPileLibraryDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_pList) return TRUE;
  m_pList->setRootIsDecorated(false);
  m_pList->setAllColumnsShowFocus(true);
  m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_pList->setStyleSheet("QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }");
  QStringList titles;
  for (const Column& c : kColumns) titles << QString::fromUtf8(c.title);
  m_pList->setHeaderLabels(titles);
  for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i) {
    m_pList->header()->resizeSection(i, kColumns[i].width);
    m_pList->headerItem()->setTextAlignment(i, kColumns[i].align | Qt::AlignVCenter);
  }
  for (CPileTestRecord& r : m_library.m_Records) r.m_nXuanZhong = 0;
  m_images = {{TestedPile(32)}, {TestedPile(16)}, {StateBox(false), StateBox(true)}};
  m_pList->setIconSize(QSize(16, 16));
  FillList();
  return TRUE;
}

void CPileLibraryDlg::FillList() {
  if (!m_pList) return;
  m_pList->clear();
  int n = 0;
  for (const CPileTestRecord& r : m_library.m_Records) {
    const QStringList texts = {QString::number(++n), QString::number(r.m_nBianHao), Q(r.m_szZhuangHao),
                               Q(r.m_szZhuangXing), Q(r.SizeText()), Fixed("%.2f", r.m_fZhuangChang),
                               Fixed("%.2f", r.m_fMaiShen), Q(r.m_szTuZhi), Q(r.m_szDiXing),
                               Fixed("%.2f", r.m_fJiXianChengZai), Fixed("%.2f", r.m_fPingJunChengZai)};
    auto* item = new QTreeWidgetItem(m_pList, texts);
    for (int i = 0; i < texts.size(); ++i) item->setTextAlignment(i, kColumns[i].align | Qt::AlignVCenter);
    // Before the first column: the row's small picture 0. Rows are listed with
    // state 0, which has no state picture.
    item->setIcon(0, QIcon(m_images.small[0]));
  }
}

void CPileLibraryDlg::OnOK() {
  int ticked = 0;
  if (m_pList)
    for (QTreeWidgetItem* item : m_pList->selectedItems()) {
      const int at = m_pList->indexOfTopLevelItem(item);
      if (at < 0 || at >= static_cast<int>(m_library.m_Records.size())) continue;
      m_library.m_Records[size_t(at)].m_nXuanZhong = 1;
      ++ticked;
    }
  if (!ticked) {
    AfxMessageBox("请用鼠标选择至少一根桩 !", MB_OK);
    return;
  }
  EndDialog(IDOK);
}

void CPileLibraryDlg::OnEditLibrary() {
  // A library not yet written is begun empty, so that the editor has a file to open.
  if (!paths::FileExists(m_path.c_str())) {
    if (FILE* fp = std::fopen(m_path.c_str(), "ab")) std::fclose(fp);
  }
  if (!paths::FileExists(m_path.c_str())) {
    AfxMessageBox(("试验资料库文件不能建立 : " + m_path).c_str(), MB_OK | MB_ICONWARNING);
    return;
  }
  WatchLibrary();
  // The desktop's editor runs on its own: the list stays usable, and follows
  // the file whenever the editor saves it.
  if (ShellExecute(this, "open", m_path.c_str()) <= 32)
    AfxMessageBox(("试验资料库文件 " + m_path + " 打不开：系统中没有能打开它的程序。").c_str(),
                  MB_OK | MB_ICONEXCLAMATION);
}

// No change of the file may reach a dialog that is gone.
CPileLibraryDlg::~CPileLibraryDlg() { delete m_pWatcher.data(); }

void CPileLibraryDlg::WatchLibrary() {
  if (!m_pList) return;
  if (!m_pWatcher) {
    m_pWatcher = new QFileSystemWatcher(m_pList);
    QObject::connect(m_pWatcher, &QFileSystemWatcher::fileChanged, m_pList, [this] { LibraryChanged(); });
  }
  const QString file = QString::fromUtf8(m_path.c_str());
  if (!m_pWatcher->files().contains(file)) m_pWatcher->addPath(file);
}

void CPileLibraryDlg::LibraryChanged() {
  // An editor that saves by a new file and a rename ends the watch on the old one.
  WatchLibrary();
  LoadTold(m_library, m_path);
  FillList();
}

// ---------------------------------------------------------------- pile kinds

BEGIN_MESSAGE_MAP(CRepairPileKindBase, CDialog)
ON_MESSAGE(repair_grid::kDataChanged, OnDataChanged)
END_MESSAGE_MAP()

CRepairPileKindBase::CRepairPileKindBase(UINT idd, CRepairItem& item, CWnd* parent)
    : CDialog(idd, parent), m_item(item) {}

BOOL CRepairPileKindBase::OnInitDialog() {
  CDialog::OnInitDialog();
  m_gridCount.m_pItem = &m_item;
  m_gridKinds.m_pItem = &m_item;
  // The count has the kind table as its one neighbour; the page behind this
  // modal dialog redraws its sketch once the dialog has closed.
  m_gridCount.m_notices = {0, false};
  m_gridKinds.m_notices.itemChanged = false;
  if (HasCount()) CreateEasyTable(this, &m_gridCount, IDC_COUNT, 5);
  CreateEasyTable(this, &m_gridKinds, IDC_KINDS, 5);
  return TRUE;
}

LRESULT CRepairPileKindBase::OnDataChanged(WPARAM, LPARAM) {
  m_gridKinds.UpdateTable();
  return 0;
}

void CRepairPileKindBase::OnCancel() {
  CPileTestLibrary library;
  const std::string path = CPileLibraryDlg::LibraryPath();
  CPileLibraryDlg::LoadTold(library, path);
  CPileLibraryDlg dlg(library, path, this);
  if (dlg.DoModal() == IDOK) {
    BeforeAdding();
    m_item.AddPileKinds(library.Ticked());
  }
  if (HasCount()) m_gridCount.UpdateTable();
  m_gridKinds.UpdateTable();
}

void CRepairPileKindsDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "桩身参数列表";
  l.absolute = true;
  l.size = CSize(900, 380);
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(10, 10, 340, 34));
  l.Place(CtlKind::Frame, IDC_KINDS, "", CRect(10, 40, 890, 324));
  l.Place(CtlKind::Button, IDCANCEL, "从库中选择", CRect(200, 338, 330, 366));
  l.Place(CtlKind::Button, IDOK, "返回", CRect(580, 338, 700, 366));
}

void CRepairPileDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "桩身参数列表";
  l.absolute = true;
  l.size = CSize(900, 170);
  l.Place(CtlKind::Frame, IDC_KINDS, "", CRect(10, 12, 890, 112));
  l.Place(CtlKind::Button, IDCANCEL, "从库中选择", CRect(200, 128, 330, 156));
  l.Place(CtlKind::Button, IDOK, "返回", CRect(580, 128, 700, 156));
}
