#include "bankwall_module.h"

#include <memory>
#include <type_traits>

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
  CWallOps(CJPDTQ_Base* wall, std::function<void()> reset) : m_wall(wall), m_reset(std::move(reset)) {}
  CJsBaseData* Data() override { return m_wall; }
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
  return {&Walls<T>()[0], [] { Walls<T>()[0] = Example<T>(); }};
}

const std::vector<TypeEntry>& Entries() {
  static const std::vector<TypeEntry> e = {Entry<CJPDTQ_ZhongLi>(), Entry<CJPDTQ_HengZhong>(), Entry<CJPDTQ_XuanBi>(),
                                           Entry<CJPDTQ_FuBi>(),    Entry<CJPDTQ_PaiZhuang>(), Entry<CJPDTQ_BanLei>(),
                                           Entry<CJPDTQ_GeGou>()};
  return e;
}

// The commands the item documents send for the seven types.
// Clear of the frame's own commands (32818 opens the project, 32826 chooses the item types).
constexpr UINT kFirstTypeCommand = 32901;

}  // namespace

CJPDTQ_Base* G_BankwallModel(int index) {
  return index >= 0 && index < static_cast<int>(Entries().size()) ? Entries()[index].first : nullptr;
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
  project.typeCount = 7;
  for (int i = 0; i < 7; ++i) {
    auto ops = std::make_shared<CWallOps>(Entries()[i].first, Entries()[i].reset);
    ops->designDialog = [i](CJsBaseData&, CWnd* owner) { return RunWallDesignDialog(i, G_BankwallModel(i), owner); };
    ops->inputLimits = [](const CJsBaseData& data) {
      const auto* wall = dynamic_cast<const CJPDTQ_Base*>(&data);
      return wall ? BankwallLimits(*wall) : CInputLimits{};
    };
    project.types.push_back({kBankwallTypes[i].name, kFirstTypeCommand + UINT(i), i, ops});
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

CBankwallApp theApp;
