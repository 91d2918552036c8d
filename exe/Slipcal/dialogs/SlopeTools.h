// The input tools of the calculation windows: the seepage program's interface
// file, the mirror of a complex-layer model into a new data file, and the
// complex-layer geometry read from the LINE entities of a drawing.
//
// Choices:
// - The drawing import checks the model's capacities before anything is
//   written: at most 100 slope segments, 200 additional nodes, 100 regions;
//   a region of more than 300 nodes keeps its first 300 (told). The start
//   node must lie on the outer boundary, else the slope stays as it was.
// - The mirror's pore-pressure field is written beside the new file (its
//   name and ".SLC"), never over the item's own field.
#pragma once

#include <memory>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/gui/dxfwnd.h"
#include "framework/RegionBuilder.h"
#include "mfc/gui/afxgui.h"

class CSlipcalData;
class CSlipcalData_FuZa;

// The region builder of the drawing import. Sections are drawn by hand in
// metres: ends within a centimetre are meant to meet, a stub under a
// millimetre is a slip of the mouse and goes before anything is numbered
// (its neighbours meet at its end), and after every cut the points are tried
// against the lines again before the next crossing is looked for: the order
// of the lines, and so the numbering of the regions, depends on it. A region
// is a closed ring: a dangling line walked there and back is taken out of it
// also where the walk began at the line's free end.
class CArcRegionBuilder : public CRegionBuilder {
 public:
  CArcRegionBuilder();
  int BuildRegions();

 protected:
  float TurnInDegrees(float radians) const override { return radians * 57.295776f; }

 private:
  void CollapseShortLines();
  void CleanRegions();
};

// "读入选项": which parts of the seepage interface file are taken.
class CDuRuXuanXiangDlg : public CDialog {
 public:
  enum { IDD = 224, IDC_SLOPE = 1106, IDC_SOIL = 1107, IDC_PHREATIC = 1108, IDC_FIELD = 1109 };
  explicit CDuRuXuanXiangDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  int m_nKind = 2;      // 0 uniform, 1 inclined, 2 complex layers: the window's, set before it opens
  int m_which[4] = {1, 1, 1, 1};
};

// Reads the chosen parts of an interface file into the data; 1 when the reader took the file.
int ImportSeepageInterface(CSlipcalData& data, const char* path, const int which[4]);
// The complex layers' note on the outside water level read from the file.
void ShowSeepageWaterLevelNote(const CSlipcalData& data);

// Writes the mirror image of the data to path (with the field's companion); 1 on success.
int WriteMirroredModel(const CSlipcalData_FuZa& data, const CString& description, const CString& path);

// The geometry of the builder's regions into the complex-layer data: the slope
// from the outer boundary's run of segments + 1 points beginning at `start`
// (the builder's 1-based point number), the other points as additional nodes,
// every inner region as a region. 0 (nothing changed) when the model cannot hold it.
int ApplyDxfModel(CRegionBuilder& builder, int start, int segments, CSlipcalData_FuZa& data, CString& why);

// The builder's regions in millimetres, each node circled and numbered by its
// place in the builder's point list, each region closed: what the engineer
// picks the slope's start point from.
std::unique_ptr<CBase_SGT> DrawDxfModelRegions(const CRegionBuilder& builder);

// "读入DXF文件形成坡线、节点、土层数据": the caller's drawing of the regions (the
// caller keeps it), the number of points found, the slope's start point and
// segment count.
class CDxfModelDlg : public CDialog {
 public:
  enum { IDD = 102, IDC_DRAWING = 1000, IDC_START = 1006, IDC_SEGMENTS = 1007, IDC_POINTS = 1008 };
  CDxfModelDlg(CBase_SGT* drawing, int points, CWnd* parent = nullptr);
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  CBase_SGT* m_pDrawing;
  int m_nPoints;
  int m_nStart = 1;
  int m_nSegments = 1;
  CDxfWnd m_DrawWnd;
};

// "土柱位置误差": how near two soil columns of a complex-layer search must lie for
// the second to reuse the first (m); 0 calculates every column exactly.
class CTuZhuWuChaDlg : public CDialog {
 public:
  enum { IDD = 226, IDC_TOLERANCE = 1006, IDC_HELP = 1007 };
  explicit CTuZhuWuChaDlg(float tolerance, CWnd* parent = nullptr) : CDialog(IDD, parent), m_fTolerance(tolerance) {}
  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  float m_fTolerance;
};

// "筋带布置": the count and the common values of the strips asked in one box;
// the strips are then laid out from the first one's height upwards by the
// vertical spacing, each otherwise a copy of the first. 1 when confirmed.
int LayOutStrips(CSlipcalData& data);
// "圆弧转为折线": the circle of the calculation parameters (editable) cut into
// the given number of chords, which become the given slip surface. 1 when the
// surface was replaced; 0 for a cancel, no segments or an arc missing the slope.
int ConvertArcToPolyline(CSlipcalData& data);
// Whether a value typed into a strip's row follows into the rows below it; one
// switch for the program's run, on when it starts.
extern int g_bJinDaiZiDongXiangDeng;

// The object under the pointer of a complex-layer preview, as its hover found it
// (a strip, the water line, the slope line or a soil region, hit within 0.3 m).
struct SlopeObjectUnderCursor {
  int kind = 0;  // 0 none, 1 soil region, 2 slope segment, 3 water-line segment, 4 strip
  // The index each hit test found, from 0; the slope and water lines' -1 is
  // the level extension before the line, their count the one after it.
  int region = -1, slope = -1, water = -1, strip = -1;
  bool aboveWater = true;  // also where the item has no water
  bool vane = false;       // the region's strength is the vane-shear kind
};
SlopeObjectUnderCursor SlopeObjectAt(CSlipcalData_FuZa& data, float x, float y);
// What the hover shows over the point (x, y) (m); empty over nothing. found,
// when given, takes the object.
CString SlopeObjectInfo(CSlipcalData_FuZa& data, float x, float y, SlopeObjectUnderCursor* found = nullptr);
// The input box of an object: a region's weight and strength (under water when
// the pointer was), a slope or water segment's projections, the water line's
// start, a strip's values. 1 when confirmed. opened, when given, tells whether a
// box was shown at all (none over an empty spot or the slope line's extensions).
int EditSlopeObject(CSlipcalData_FuZa& data, const SlopeObjectUnderCursor& object, bool* opened = nullptr);
// The same for the object under (x, y).
int EditSlopeObjectAt(CSlipcalData_FuZa& data, float x, float y, bool* opened = nullptr);

// Reads the LINE entities of a drawing into the builder and builds its regions; the number of
// lines, -1 (nothing added) when the file is no drawing that can be read.
int ReadDxfLines(const char* path, CArcRegionBuilder& builder);
