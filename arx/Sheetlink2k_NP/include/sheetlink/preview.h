// A preview of one drawing in a window of its own, through the host's
// graphics view: pan, orbit, realtime zoom, window zoom and wheel zoom with
// the mouse; zoom modes, preset views and shading from a context menu. The
// window itself belongs to the host program; this class takes its mouse
// messages (client pixels, y downwards) and keeps the view.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "objectarx/host.h"
#include "sheetlink/picking.h"

namespace VrShareArxFun {

struct Pixel {
  int x = 0, y = 0;
  bool operator==(const Pixel&) const = default;
};

class CVrAcDbPreviewCtrl {
 public:
  // Menu command ids.
  enum : unsigned {
    kWinZoom = 32768, kExtentZoom = 32769, kPanning = 32770, kRandomZoom = 32771, kFileSaveAs = 32772,
    kLockZoom = 32773, kWireFrame = 32774, kHideLine = 32775, kFlatShaded = 32776, kGouraudShaded = 32777,
    kFlatShadedWireFrame = 32778, kGouraudShadedWireFrame = 32779, kParallel = 32780, kPerspective = 32781,
    kTopView = 32782, kBottomView = 32783, kFrontView = 32784, kBackView = 32785, kLeftView = 32786,
    kRightView = 32787, kSWView = 32788, kSEView = 32789, kNEView = 32790, kNWView = 32791, kOrbiting = 32792
  };
  // Mode bits.
  enum : unsigned { kModePan = 0x01, kModeOrbit = 0x02, kModeZoom = 0x04, kModeWinZoom = 0x08, kModeLock = 0x10 };

  // The context menu: one popup whose items stand in this order; a
  // separator has id 0, a sub-menu item's path is "popup/item".
  struct MenuItem {
    unsigned id;
    const char* path;
  };
  static constexpr const char* kMenuTitle = "数据库查看";
  static const std::vector<MenuItem>& MenuItems();
  // The item's path, or null for an id the menu does not hold.
  static const char* Caption(unsigned id);

  explicit CVrAcDbPreviewCtrl(int clientWidth = 400, int clientHeight = 300);
  ~CVrAcDbPreviewCtrl();
  CVrAcDbPreviewCtrl(const CVrAcDbPreviewCtrl&) = delete;
  CVrAcDbPreviewCtrl& operator=(const CVrAcDbPreviewCtrl&) = delete;

  void Clear();
  // Null: the current drawing. The control does not own it.
  void SetAcDb(arx::Database* db);
  // The control owns what it read; a file that does not read shows an empty drawing.
  void SetAcDbFromFileName(const char* fileName);
  void ZoomExtent();

  void OnPaint();
  void OnSize(int width, int height);
  int OnMouseWheel(int delta, Pixel p);
  void OnLButtonDown(Pixel p);
  void OnLButtonUp(Pixel p);
  void OnMButtonDown(Pixel p);
  void OnMButtonUp(Pixel p);
  void OnMouseMove(Pixel p);
  // 1 when the context menu was shown.
  int OnRButtonUp(Pixel p);
  // A menu command by id; false for an id the menu does not hold.
  bool OnCommand(unsigned id);

  // What a host window and tests look at.
  arx::GsView* View() const { return m_pView.get(); }
  unsigned Mode() const { return m_nMode; }
  bool IsChecked(unsigned id) const;
  bool Captured() const { return m_bCaptured; }
  // The zoom window drawn by the last paint (closed outline), empty when none.
  const std::vector<Pixel>& ZoomWindow() const { return m_zoomWindow; }
  const arx::Database* Db() const { return m_pDb; }

 protected:
  // The working drawing's active viewport: its size, its target (the
  // drawing's view centre when useViewCenter is not 0), view direction and
  // twist. 0 with the outputs untouched when the drawing has no such record.
  // The stand-in's viewport record keeps no direction or twist: they are the
  // top view's (0, 0, 1) and 0.
  static int GetActiveViewPortInfo(double& height, double& width, arx::Point3& target, arx::Point3& viewDir,
                                   double& viewTwist, int useViewCenter);
  // 0 without a drawing or when its current space does not open.
  int InitCtrl(arx::Database* db);
  void InitGS();
  void GetIcon() {}
  // The context menu's commands, one handler each as the menu names them.
  void OnExtentZoom();
  void OnWinZoom();
  void OnPanning();
  void OnRandomZoom();
  void OnOrbiting();
  void OnLockZoom();
  void OnParallel();
  void OnPerspective() {}
  void OnWireFrame() { SetRenderMode(kWireFrame); }
  void OnHideLine() { SetRenderMode(kHideLine); }
  void OnFlatShareded() { SetRenderMode(kFlatShaded); }
  void OnGouraudSharded() { SetRenderMode(kGouraudShaded); }
  void OnFlatShardedWireFrame() { SetRenderMode(kFlatShadedWireFrame); }
  void OnGouraudShardedWireFrame() { SetRenderMode(kGouraudShadedWireFrame); }
  void OnTopView() { SetViewMode(kTopView); }
  void OnBottomView() { SetViewMode(kBottomView); }
  void OnFrontView() { SetViewMode(kFrontView); }
  void OnBackView() { SetViewMode(kBackView); }
  void OnLeftView() { SetViewMode(kLeftView); }
  void OnRightView() { SetViewMode(kRightView); }
  void OnSWView() { SetViewMode(kSWView); }
  void OnSEView() { SetViewMode(kSEView); }
  void OnNEView() { SetViewMode(kNEView); }
  void OnNWView() { SetViewMode(kNWView); }
  void OnFileSaveAs();
  void OnSetFocus() {}

 private:
  void SetChecked(unsigned id, unsigned how);
  void SetRenderMode(unsigned id);
  void SetViewMode(unsigned id);
  void DollyDevice(double dx, double dy);
  void StartDrag(Pixel p);

  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  std::map<unsigned, bool> m_menu;  // the context menu's items and their check marks
  std::unique_ptr<arx::GsView> m_pView;
  unsigned m_nMode = kModePan;
  bool m_bPanning = false, m_bOrbiting = false, m_bZooming = false, m_bWinZooming = false;
  Rect m_rcDrag;
  Extents m_extents;  // the current space's entities when initialised
  arx::Database* m_pDb = nullptr;
  bool m_bOwnDb = false;  // m_pDb was made here and goes with Clear
  bool m_bInit = false;
  float m_fZoom = 1.0f;
  int m_width, m_height;
  bool m_bCaptured = false;
  std::vector<Pixel> m_zoomWindow;
};

}  // namespace VrShareArxFun
