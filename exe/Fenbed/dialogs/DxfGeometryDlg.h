// The complex dam's geometry from a drawing: the LINE entities of a DXF file
// become closed regions, the engineer confirms where the two slope lines
// start and how many segments they have, and the outline, the additional
// nodes and the soil regions are written into the item.
//
// Choices:
// - The item's capacities are checked before anything is written: at most 25
//   segments a slope, 200 additional nodes, 100 regions and 300 nodes a
//   region. The start numbers must name points of the outer boundary and
//   each slope needs at least one segment. A drawing outside these limits is
//   refused with a message and the item keeps what it had.
// - The drawing window of the dialog fits the outline at its first drawing
//   and again when the unit changes; typing a start number keeps the view.
#pragma once

#include "drawkit3d/gui/dxfwnd.h"
#include "framework/RegionBuilder.h"
#include "mfc/collections.h"
#include "mfc/gui/afxgui.h"

class CBase_SGT;
class CComplexDamData;

class CDxfGeometryDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 252,
    IDC_DRAWING = 1131,
    IDC_LEFT_START = 1132,
    IDC_RIGHT_START = 1133,
    IDC_LEFT_COUNT = 1134,
    IDC_RIGHT_COUNT = 1135,
    IDC_UNIT = 1136,
  };
  explicit CDxfGeometryDlg(CWnd* parent = nullptr);
  ~CDxfGeometryDlg() override;

  void BuildLayout(CDialogLayout& layout) override;
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL DestroyWindow() override;

  void OnChangeNumbers();
  void OnSelChangeUnit();
  // Proposes the four numbers from the outer boundary; 1 when a crest end was found.
  int GuessSlopeStarts();
  void CreateDxfWindow();
  // Points, their numbers and the region outlines, in millimetres.
  void DrawOutline();

  CComboBox m_UnitCombo;
  int m_nLeftStart = 1;
  int m_nLeftCount = 1;
  int m_nRightStart = 3;
  int m_nRightCount = 1;
  CBase_SGT* m_pCanvas = nullptr;       // owned
  CRegionBuilder* m_pBuilder = nullptr;  // the caller's
  CDxfWnd m_DrawWnd;
  float m_fUnit = 1.0f;                  // metres per drawing unit

 private:
  bool m_bReady = false;  // EN_CHANGE of the first filling is not a change
};

// Writes slopes, dam height, crest width, additional nodes and regions of the
// builder (after TakeOuterLoopSplit) into the item. 1.
int ApplyDxfGeometry(CComplexDamData* item, CRegionBuilder* builder, CArray<int>& leftNodes,
                     CArray<int>& rightNodes, float unit);

// The clockwise outer loop of the builder (its index), -1 when there is none.
int FindOuterLoop(const CRegionBuilder& builder);

// Whether the numbers of the dialog fit the drawing and the item; 1, or 0 with
// the reason in `why` (the system's words).
int CheckDxfGeometryNumbers(const CRegionBuilder& builder, int leftStart, int leftCount, int rightStart,
                            int rightCount, CString& why);
// After TakeOuterLoopSplit: whether the nodes and regions fit the item; 1, or 0 with the reason.
int CheckDxfGeometryCounts(const CRegionBuilder& builder, int leftCount, int rightCount, CString& why);

// Steps of the import after the file was chosen: reads the LINE entities of
// the file, builds the regions, asks in the geometry dialog (owner: parent) and
// writes the result into the item. 1 when the item was changed; 0 when the
// drawing was refused (with a message) or the dialog was cancelled.
int ImportDxfGeometry(CComplexDamData* item, const char* path, CWnd* parent);

// The import's instructions, asked before the file dialog.
const char* DxfImportInstructions();
