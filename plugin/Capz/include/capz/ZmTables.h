// The input grids of the pile-anchor analysis. Each grid binds its cells to the
// caller's model and rebuilds them from it, so rows that do not apply to the
// model's present state are left out and the rows below move up. A value beyond
// a cell's limits is refused with the limit shown; the field keeps its value.
#pragma once

#include <algorithm>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/gui/easytable.h"
#include "pilex/capdesign.h"

namespace capz {
// A grid stored an edit that changes what other grids show (wParam: the code).
constexpr UINT kTableUpdate = 0x1601;
// A grid stored an edit: the sketch is drawn again.
constexpr UINT kSketchUpdate = 0x1610;
// Codes of the control grid's changes, by which the dialog knows which pages follow.
constexpr int kAreaTypeChanged = 1001;
constexpr int kSupportTypeChanged = 1002;
constexpr int kRoadFormChanged = 1003;
// The anchor count changed (the anchor page tells it under the area type's code,
// so the dialog knows the sender by the page).
constexpr int kAnchorsChanged = 1001;
// Sent in lParam by the ground-slope grid, the first of the soil page: its changes
// alone go on to the dialog, which rebuilds the work conditions from them.
constexpr int kFromGroundSlopes = 0x4850;
// Rows the anchor table offers.
constexpr int kMaxAnchorRows = 20;
}  // namespace capz

// What every grid of the library offers its callers and the books, on either
// base: the plain cell list, or the one whose cells offer the design code's grades.
// A grid whose window a maximised dialog makes wider than laid out widens its columns
// with it, so that its cells take the room and none stands empty beside the last column.
class CCapzWidening {
 public:
  virtual ~CCapzWidening() = default;
  // `factor`: the window's width over its width as laid out (1 or more); the columns
  // follow at the next refresh.
  virtual void SetWiden(double factor) = 0;
};

template <class Base>
class CCapzGrid : public Base, public CCapzWidening {
 public:
  void SetWiden(double factor) override { m_fWiden = std::max(1.0, factor); }
  void InitialAllData() override {
    Base::InitialAllData();
    if (m_fWiden > 1.0)
      for (int& w : this->m_LieWidth) w = static_cast<int>(w * m_fWiden);
  }
  // The text of a cell, or "" for a cell the grid does not have.
  CString Text(int hang, int lie) { return this->GetCell(hang, lie) ? this->GetHangLieString(hang, lie) : CString(""); }
  // The row whose caption (column 1) is `caption`, 0 when there is none.
  int FindRow(const char* caption) {
    for (int row = 1; row <= this->m_nHangNum; ++row)
      if (this->GetCell(row, 1) && this->GetHangLieString(row, 1) == caption) return row;
    return 0;
  }

 private:
  double m_fWiden = 1.0;
};
using CCapzTable = CCapzGrid<CEasyTableWnd>;
using CCapzGuiFanTable = CCapzGrid<CGuiFanEasyTableWnd>;

template <class Base>
class CZmGrid : public CCapzGrid<Base> {
 public:
  CCapdesignData* m_pData = nullptr;
  int m_nType = 0;  // layout selector of a class that serves two tables
};
using CZmTable = CZmGrid<CEasyTableWnd>;
// The grids with cells of concrete or bar grades.
using CZmGuiFanTable = CZmGrid<CGuiFanEasyTableWnd>;

// Road form, area type and support type: the choices that shape every page.
class CZmKongZhiTableWnd : public CZmTable {
 public:
  enum Row { kLuJi = 1, kDiQu, kZhiHu };
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The pile's lengths, section, toe support and the slope-line count.
class CZmZhuangTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The landslide thrust: its distribution, target, model, water and search settings.
class CZmTuiLiTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The loads on the slope line, one row per load of each segment.
class CZmPoXianHeZaiTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The anchors: 0 their count, 1 one row per anchor, 2 the anchor block's sizes
// and bars, any other selector the block's loads and materials.
class CZmMaoGanTableWnd : public CZmGuiFanTable {
 public:
  int ReSetCellData() override;

 private:
  int FillBlock();
  int FillBlockParameters();
};

// The work conditions the model derives from the anchor rows: 0 their count,
// any other selector the list. Both only show: the page's buttons make them.
class CZmGongKuangTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The header of a line: its segment count and start (0 slope, 1 slip, 2 water
// line, 3 the water level in front of the pile).
class CZmXianDuanShuTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The segments of a line, one row each (0 slope, 1 slip, 2 water line).
class CZmXianDuanTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The layer counts behind the pile: above the fixed length, and of it.
class CZmTuCengShuTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};
class CZmQianGuTuCengShuTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The layers above the fixed length: the spring model of the cover soil asks
// for the lateral resistance of each, the load model for the soil only.
class CZmTuCengTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The layers of the fixed length; rock layers have their own conversion factors.
class CZmQianGuTuCengTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
  static bool HasRock(const CCapdesignData& m);
};

// The transverse slopes in front of and behind the pile, and the wall friction.
class CZmHengPoTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The pile's design factor, concrete, cover, unit weight and bar grades.
class CZmPeiJinTableWnd : public CZmGuiFanTable {
 public:
  int ReSetCellData() override;
};

// The seismic parameters; only a seismic area with an intensity uses them.
// Choosing the intensity sets its acceleration as its coefficient.
class CZmDiZhenTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

// The custom loads on the pile top (at most two) and on the wall or plates.
class CZmZhuangDingHeZaiShuTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};
class CZmZhuangDingHeZaiTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};
class CZmQiangHeZaiShuTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};
class CZmQiangHeZaiTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The load combination of the pile (m_nTable 0) or of the wall or plates, ordinary
// or seismic (m_nZuHe 1); m_nGongKuang 0 the thrust case, 1 the earth-pressure
// case, -1 all loads.
class CZmHeZaiZuHeTableWnd : public CZmTable {
 public:
  int m_nTable = 0;
  int m_nZuHe = 0;
  int m_nGongKuang = -1;
  int ReSetCellData() override;
};

// With plates their options; with a wall its geometry (and, outside the railway
// and general standards, its foundation beside it).
class CZmQiangBanTableWnd : public CZmGuiFanTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  int FillOtherWall();
};

// The plate kinds: thickness, width, rise of arched plates and count (none with a wall).
class CZmBanLeiXingTableWnd : public CZmTable {
 public:
  int ReSetCellData() override;
};

// The plates' design factor, concrete, cover, bar grade and bar diameter.
class CZmBanPeiJinTableWnd : public CZmGuiFanTable {
 public:
  int ReSetCellData() override;
};

// The wall's masonry, friction, bearing, ground and foundation (the railway and
// general standards share a table, the highway standard has its own). The
// bearing cell's button takes the value of the layer under the wall. A new
// masonry kind or grade takes the tables' design values again.
class CZmQiangCaiLiaoTableWnd : public CZmTable {
 public:
  static constexpr int kBearingButton = 2008;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  int FillHighway();
  int m_nFoundationRow = 0;
};

// Water loads apply to the pile, plate and wall only in areas with water.
void ApplyWaterLoads(CCapdesignData& m);
// The applicable flag of load entry k of a combination table as the area type
// settles it: the stored flag, except for the water entries, which follow the
// area type even where the model still holds flags of another area.
int WaterSettledApplicable(const CCapdesignData& m, int table, int combination, int k);
