#include "bankwall_module.h"

#include <memory>
#include <type_traits>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "dialogs/BankwallTables.h"
#include "dialogs/WallDesignDlg.h"
#include "mfc/msgbox.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/wall_limits.h"

namespace {

// A wall type through the framework's item operations. The wall's reader keeps
// the wall it had when a file is foreign or damaged; the engineer is told.
class CWallOps : public CItemTypeOps {
 public:
  CWallOps(CJPDTQ_Base* wall, CJPDTQ_Base* second, std::function<void()> reset)
      : m_wall(wall), m_second(second), m_reset(std::move(reset)) {}
  CJsBaseData* Data() override { return m_wall; }
  CJsBaseData* SecondData() override { return m_second; }
  int LoadFile(const char* path) override {
    std::string p = path ? path : "";
    if (m_wall->LoadData(p.data())) return 1;
    AfxMessageBox(("项目文件读不出 : " + p).c_str(), MB_OK | MB_ICONWARNING);
    return 0;
  }
  int SaveFile(const char* path) override {
    std::string p = path ? path : "";
    return m_wall->SaveData(p.data());
  }
  // Result names come from the item's own base name; the item keeps its name.
  int SetResultFiles(const char* baseName) override {
    const CString name = m_wall->m_strName;
    m_wall->SetFileName(baseName ? baseName : "");
    m_wall->m_strName = name;
    return 1;
  }
  void ResetToDefault() override {
    const CString base = m_wall->m_strBaseName;
    m_reset();
    if (!base.IsEmpty()) SetResultFiles(base);
  }

 private:
  CJPDTQ_Base* m_wall;
  CJPDTQ_Base* m_second;
  std::function<void()> m_reset;
};

// Two objects per type for the whole run, made on first use (their defaults come
// from tables of other libraries).
template <class T>
T* Walls() {
  static T walls[2];
  return walls;
}

struct TypeEntry {
  CJPDTQ_Base* first;
  CJPDTQ_Base* second;
  std::function<void()> reset;
};

// The built-in example of a type: the model's defaults, with the Coulomb wedge
// searched on a soil slope, so its default back slope of two segments calculates,
// and the pile-row and plate-rib walls under Rankine pressure, which the column on
// its soil springs (the model's own column method) takes below the embedment point.
template <class T>
T Example() {
  T w;
  if (w.m_nBianPoType == JP_TUZHI && w.m_nTuYaLiMethod == JP_KULUN) w.m_bKuLunSouSuo = 1;
  if constexpr (std::is_base_of_v<CJPDTQ_MaoGan_Base, T>)
    if (w.m_nType == 14 || w.m_nType == 15) w.m_nTuYaLiMethod = JP_LANGKEN, w.m_bKuLunSouSuo = 0;
  // As the design dialog would leave it, so opening the dialog on a new item changes nothing.
  bankwall::FillWritingGrids(w);
  return w;
}

template <class T>
TypeEntry Entry() {
  static const bool once = [] { return Walls<T>()[0] = Example<T>(), true; }();
  (void)once;
  return {&Walls<T>()[0], &Walls<T>()[1], [] { Walls<T>()[0] = Example<T>(); }};
}

const std::vector<TypeEntry>& Entries() {
  static const std::vector<TypeEntry> e = {Entry<CJPDTQ_ZhongLi>(), Entry<CJPDTQ_HengZhong>(), Entry<CJPDTQ_XuanBi>(),
                                           Entry<CJPDTQ_FuBi>(),    Entry<CJPDTQ_PaiZhuang>(), Entry<CJPDTQ_BanLei>(),
                                           Entry<CJPDTQ_GeGou>()};
  return e;
}

// The picture an item frame of wall type index carries: the wall's section against its
// fill, so the engineer tells the seven item windows apart at a glance.
QImage WallTypeIcon(int index) {
  QImage icon(32, 32, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor soil(176, 132, 80), wall(120, 120, 120), anchor(200, 30, 30);
  const auto fill = [&p](const QColor& c, std::initializer_list<QPointF> points) {
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPolygon(QPolygonF(QList<QPointF>(points)));
  };
  const auto line = [&p](const QColor& c, qreal w, QPointF a, QPointF b) {
    p.setPen(QPen(c, w));
    p.drawLine(a, b);
  };
  // The ground in front of the wall.
  line(soil.darker(130), 2, {0, 30}, {32, 30});
  switch (index) {
    case 0:  // gravity: a trapezoid, the fill behind its sloping back
      fill(soil, {{18, 6}, {31, 6}, {31, 29}, {26, 29}});
      fill(wall, {{8, 29}, {14, 6}, {19, 6}, {26, 29}});
      break;
    case 1:  // balance weight: a shelf half-way up the back
      fill(soil, {{17, 4}, {31, 4}, {31, 29}, {22, 29}});
      fill(wall, {{9, 29}, {13, 4}, {18, 4}, {18, 15}, {25, 15}, {22, 29}});
      break;
    case 2:  // cantilever: a stem on a base slab
      fill(soil, {{16, 4}, {31, 4}, {31, 25}, {16, 25}});
      fill(wall, {{13, 4}, {16, 4}, {16, 25}, {28, 25}, {28, 29}, {6, 29}, {6, 25}, {13, 25}});
      break;
    case 3:  // counterfort: the stem braced by a buttress on the slab
      fill(soil, {{16, 4}, {31, 4}, {31, 25}, {16, 25}});
      fill(wall, {{13, 4}, {16, 4}, {16, 25}, {28, 25}, {28, 29}, {6, 29}, {6, 25}, {13, 25}});
      fill(wall.lighter(125), {{16, 8}, {27, 25}, {16, 25}});
      break;
    case 4:  // pile row: a pile down into the ground, held by two anchors
      fill(soil, {{13, 4}, {31, 4}, {31, 30}, {13, 30}});
      fill(wall, {{9, 4}, {13, 4}, {13, 31}, {9, 31}});
      line(anchor, 2, {13, 10}, {29, 15});
      line(anchor, 2, {13, 19}, {29, 24});
      break;
    case 5:  // plate rib: thin plates between the ribs, each rib anchored
      fill(soil, {{12, 4}, {31, 4}, {31, 29}, {12, 29}});
      fill(wall.lighter(125), {{7, 4}, {10, 4}, {10, 29}, {7, 29}});
      fill(wall, {{10, 4}, {13, 4}, {13, 29}, {10, 29}});
      line(anchor, 2, {13, 9}, {29, 14});
      line(anchor, 2, {13, 18}, {29, 23});
      break;
    default:  // lattice: the beams on the slope face, anchored at their crossings
      fill(soil, {{4, 30}, {24, 2}, {31, 2}, {31, 30}});
      line(wall, 3, {5, 29}, {24, 2});
      for (qreal t : {0.2, 0.5, 0.8}) {
        const QPointF at(5 + 19 * t, 29 - 27 * t);
        line(wall, 2, at - QPointF(2.5, 1.8), at + QPointF(2.5, 1.8));
        line(anchor, 2, at, at + QPointF(12, 3));
      }
      break;
  }
  return icon;
}

// The commands the item documents send for the seven types.
// Clear of the frame's own commands (32818 opens the project, 32826 chooses the item types).
constexpr UINT kFirstTypeCommand = 32901;

}  // namespace

CJPDTQ_Base* G_BankwallModel(int index) {
  return index >= 0 && index < static_cast<int>(Entries().size()) ? Entries()[index].first : nullptr;
}

CJPDTQ_Base* G_BankwallSecondModel(int index) {
  return index >= 0 && index < static_cast<int>(Entries().size()) ? Entries()[index].second : nullptr;
}

int RegisterWallTypes(CModuleSettings& project) {
  project.programName = "Bankwall";
  project.itemPrefix = "JPDTQ";
  project.mainWndClass = "VR_Geoxa_JPDTQ_MAINWND";
  project.frameTitle = "建筑边坡挡土墙设计软件(%s)";
  project.productTitle = "Varnoth岩土工程系列软件--";
  project.programTitle = "建筑边坡挡土墙";
  project.version = "6.5";
  project.aboutTitleId = 1181;
  project.aboutVersionId = 1184;
  project.aboutMenuText = "关于 Bankwall(&A)...";
  project.helpFile = "bankwall.chm";
  project.projectFile = "Bankwall.PRJ";
  project.backupFile = "Bankwall.BAK";
  project.projectHeader = "Varnoth Bankwall Project v1.0";
  project.templateIndex = "Bankwall.MB";
  project.templateHeader = "Varnoth Bankwall MoBan v1.0";
  project.templateFile = "Bankwall_%04d.DAT";
  project.defaultProjectName = "****工程建筑边坡挡土墙设计";
  project.defaultProjectNumber = "990001";
  // The frame library's start: the frame is sent its start commands.
  project.startByFrameCommands = true;
  project.typeCount = 7;
  for (int i = 0; i < 7; ++i) {
    auto ops = std::make_shared<CWallOps>(Entries()[i].first, Entries()[i].second, Entries()[i].reset);
    ops->designDialog = [i](CJsBaseData&, CWnd* owner) { return RunWallDesignDialog(i, G_BankwallModel(i), owner); };
    ops->inputLimits = [](const CJsBaseData& data) {
      const auto* wall = dynamic_cast<const CJPDTQ_Base*>(&data);
      return wall ? BankwallLimits(*wall) : CInputLimits{};
    };
    project.types.push_back({kBankwallTypes[i].name, kFirstTypeCommand + UINT(i), i, ops});
    project.types.back().frameIcon = [i] { return WallTypeIcon(i); };
  }
  return 1;
}

CModuleSettings& BankwallSettings() {
  static CModuleSettings s = [] {
    CModuleSettings m;
    RegisterWallTypes(m);
    return m;
  }();
  return s;
}

CBankwallApp::CBankwallApp() : CModuleApp("Bankwall") { SetModuleSettings(&BankwallSettings()); }

CBaseMFrame* CBankwallApp::CreateMainFrame() { return new CMainFrame; }

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CBaseMFrame::PreCreateWindow(cs)) return FALSE;
  // The caption before a project is open: the product line and the program's frame title.
  m_strTitle = Module().productTitle + "建筑边坡挡土墙设计软件";
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT cs) { return CBaseMFrame::OnCreate(cs) == -1 ? -1 : 0; }

int CMainFrame::RunTypeDialog(int type) { return RunWallDesignDialog(type, G_BankwallModel(type), nullptr); }

CBankwallApp theApp;
