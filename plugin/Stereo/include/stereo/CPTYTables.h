// The two input grids of the projection dialog: the parameters of the chosen
// construction, and (stand-alone only) the structural planes with their
// attitudes. Both edit the data object in place and tell the dialog with the
// data-changed and table-edited messages.
#pragma once

#include <vector>

#include "drawkit3d/gui/easytable.h"
#include "stereodatakit/wedge_ty.h"

namespace stereo {
inline constexpr UINT kDataChanged = 0x1601, kTableEdited = 0x1610;
inline constexpr int kRefreshPlanes = 20120516, kRefreshParams = 20120517;
}  // namespace stereo

class CCPTYParamTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  virtual void FillTableHost();
  virtual void FillTableStandalone();

  CWedge_TYEXT* m_pData = nullptr;

 private:
  // The stand-alone rows whose edits resize the plane list and follow the
  // wedge planes: found by their cells, so that the host layout, whose rows of
  // the same numbers hold water and unit weights, never reaches those rules.
  int m_nSolidRow = -1, m_nTopRow = -1, m_nCountRow = -1;
};

class CCPTYPlaneTable : public CEasyTableWnd {
 public:
  int ReSetCellData() override;
  void DealChangeData(int hang, int lie, CString str) override;
  void AfterDataChange(int hang, int lie) override;
  // Red "Error" for an empty attitude or one with a blank, red for an invalid converter.
  void MarkAttitudeCell(CETCell* cell, CString& text, const CZhuanHuan& conv);

  CWedge_TYEXT* m_pData = nullptr;

 private:
  struct RowRef {
    float* dipDir = nullptr;
    float* dip = nullptr;
    CZhuanHuan* conv = nullptr;
  };
  RowRef Row(int hang);
  std::vector<CString> m_attitudes;  // what the attitude cells show, one per row
  std::vector<CString> m_names;
  float m_fOldDipDir = 0, m_fOldDip = 0;
  CString m_strOldAttitude;
};

// Copies projection planes 1 and 2 into the wedge planes A and B.
void FollowWedgePlanes(CWedge_TYEXT& d);
