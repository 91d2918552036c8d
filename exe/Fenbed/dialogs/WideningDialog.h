// The design dialog of the widening item: CWideningDlg (dialog 243,
// "既有软土路堤拓宽设计", data files "*.ZQXP").
//
// It is the dam dialogs' frame (two tab controls over a live sketch, the
// item commands of the menu "辅助功能") with what a widening cross-section
// needs of its own: two embankments, the old one held by the item and the new
// one by its m_NewEmbankment, edited one at a time as chosen on the "控制"
// page; the treatment tab lists the pages of the embankment being edited
// (CWideningData::ActiveItem) and names it in its texts.
//
// Choices:
// - The treatment tab keeps its selected index across rebuilds (switching
//   between the embankments stays on the same tab when both have it); an
//   index beyond the rebuilt tab falls back to 0.
// - 返回 and Cancel leave the stop flag of the stability search alone: a
//   widening search always runs to its end.
// - Read offers "软土地基堤坝数据文件(*.ZQXP)", save "斜坡地基堤坝数据文件(*.ZQXP)":
//   the same file, named for the sloping ground a widening may stand on.
#pragma once

#include "dialogs/DamDialogs.h"
#include "dialogs/LightweightPages.h"

class CWideningData;

class CWideningDlg : public CDamDesignDlg {
  DECLARE_MESSAGE_MAP()
 public:
  enum { IDD = 243 };
  // Index of the first tab control's pages.
  enum { kWideBasic = 0, kWideSlope, kWideSurcharge, kWideStages, kWideParam1, kWideParam2, kWideParam3,
         kWideParam4 };
  explicit CWideningDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  CSimpleDamData* Item() const override;
  CWideningData* WideningItem() const { return m_pData; }
  CSoftSoilPage* DamLayerPage() override;
  CSoftSoilPage* GroundLayerPage() override { return &m_LocatingPage; }

  // The pages of both tabs, with the treatment tab listed for the embankment being edited.
  void CreateWideningPages();
  void BuildLowerTabs();
  // Refreshes (and with list set, lists) the treatment pages after position 1.
  void ListTreatmentPages(int list);
  void BindLowerPages();
  // The texts that name the edited embankment ("原路堤…", "新路堤…", "路堤…"):
  // the group text of "基本" and the caption of the treatment tab's item 1.
  void EditedNames(const char*& group, const char*& soil) const;
  void NameEditedEmbankment();
  // The special-material step after codes 1, 5 and 1313.
  void SyncSpecialFill();

  void OnWideningTabChange(NMHDR* nm, LRESULT* result);
  LRESULT OnWideningPageChanged(WPARAM wp, LPARAM lp);
  void OnWideningRead();
  void OnWideningCalculate();

  CWideningData* m_pData = nullptr;  // not owned
  CGroundLinePage m_GroundPage;
  CSpecialFillPage m_FillPage;
  CPolygonLayerPage m_PolygonPage;
  CLocatingPointPage m_LocatingPage;
  CEpsPage m_EpsPage;
  CEpsCheckPage m_FoamPage;
  int m_nLowerTabSel = 0;

 protected:
  const char* Caption() const override { return "既有软土路堤拓宽设计"; }
  void FileTypes(CString& filter, CString& initialName, bool widening) const override;
  void SaveFileTypes(CString& filter, CString& initialName) const override;
  int LoadItem(const char* path) override;
  CSimpleDamData* NewMirroredItem() const override { return nullptr; }
  int TemplateType() const override { return 4; }
  CSettlementCalc* NewCalculation() const override;
  int RunCalculation(CSettlementCalc* calc, FILE* fp) override;
  void BeforeSketch() override;
  // The road types have no water levels to enter, so none are drawn, as in the
  // sketch the calculation writes.
  int SketchWithWater() const override;
  void BuildMenu() override;
};

// The design dialog as the item-type table runs it (modal on the data object).
int RunWideningDialog(CWideningData& item, CWnd* owner);
