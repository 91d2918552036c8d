// The grids of the construction drawings: the pile's bar layout, its bar-row
// schemes, stirrups and bar kinds, the plates' bars and the wall's scales and
// base slab. They edit the drawing records in place and read the required
// areas of the analysis from the model.
#pragma once

#include "capz/ZmTables.h"
#include "pilex/sgt_set.h"

namespace capz {
// The area of drawing grade `drawingGrade` (mm²) that carries what `area` of
// analysis grade `analysisGrade` carries, by the design strengths of the
// edition in force. Grades outside the edition's table count as its nearest end.
float HuanSuanAs(int analysisGrade, int drawingGrade, float area);
}  // namespace capz

// A grid on the pile drawing (which leads to the model).
template <class Base>
class CSgtZhuangGrid : public CCapzGrid<Base> {
 public:
  CZM_SGT_Zhuang* m_pData = nullptr;
};
using CSgtZhuangTable = CSgtZhuangGrid<CEasyTableWnd>;
using CSgtZhuangGuiFanTable = CSgtZhuangGrid<CGuiFanEasyTableWnd>;

// The bar-layout dialog: bars, rows and bundle spacings of both sides.
class CSgtZhuangShuTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
};
// The bar-layout dialog: stirrups and erection bars.
class CSgtZhuangGuJinTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int, int) override {}
};
// The bar-layout dialog: the cut-off rules of both sides.
class CSgtZhuangJieJinTableWnd : public CSgtZhuangTable {
 public:
  int ReSetCellData() override;
};
// The bar-row scheme of one side (m_nType 0 back, 1 face); an edit that parses
// redraws the sheet, one that does not leaves it as it was.
class CSgtZhuangFangAnTableWnd : public CSgtZhuangTable {
 public:
  int m_nType = 0;
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
// The stirrup and erection-bar texts with their areas.
class CSgtZhuangKangJianTableWnd : public CSgtZhuangTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};
// The kinds of main bars: grade, diameter, length and distance from the top.
class CSgtZhuGangJinTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
};
// Cover and scales of the pile sheet (and the tie bars of a square pile with inner rows).
class CSgtZhuangHuiTuTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
};

// A round pile's bar choice: main bars, spiral and erection rings with their areas.
class CSgtZhuangXuanJinTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
};
// A round pile's layout rules: the grades, diameters and the spiral's largest pitch.
class CSgtZhuangGangJinTableWnd : public CSgtZhuangGuiFanTable {
 public:
  int ReSetCellData() override;
};

// The plates: one column of bars per plate kind.
class CSgtBanGangJinTableWnd : public CCapzTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_BanData* m_pData = nullptr;
  int ReSetCellData() override;
};
// The plate sheets' scales, grades and covers (the first kind's covers hold for all).
class CSgtBanCanShuTableWnd : public CCapzGuiFanTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_BanData* m_pData = nullptr;
  int ReSetCellData() override;
};
// The two scales of the plate sheets' bar layout and schematic, finely given.
class CSgtBanBiLiTableWnd : public CCapzTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_BanData* m_pData = nullptr;
  int ReSetCellData() override;
};
// The wall sheet: 0 scales (and the base slab's concrete and covers), 1 the base slab's bars.
class CSgtQiangTableWnd : public CCapzGuiFanTable {
 public:
  CCapdesignData* m_pModel = nullptr;
  CZM_SGT_Qiang* m_pData = nullptr;
  int m_nType = 0;
  int ReSetCellData() override;
};

// The anchor block of the cable sheet: 0 its sizes, angles and mesh, 1 the
// anchor head and the drawing scales. A mesh spacing list that is not plain
// digits and commas is refused and the last accepted text comes back.
class CSgtMaoDunTableWnd : public CCapzGuiFanTable {
 public:
  CZM_SGT_MaoSuo* m_pData = nullptr;
  int m_nType = 0;
  CString m_strLast[3];  // layer spacing, L1 and L2 spacings as last accepted
  // The last accepted texts from the record (before the grid is made).
  void TakeLastValid();
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

namespace capz {
// 1 when `text` holds only digits and commas (an empty text too); else the message and 0.
int CheckShuZiDouHao(const char* text);
// Main bars of each plate kind from the analysis' areas with the model's bar
// diameter (the counts edited before are replaced).
void SeedPlateBars(const CCapdesignData& m, CZM_SGT_BanData& b);
}  // namespace capz
