// The single-pile capacity calculator (dialog 274): the vertical capacity of
// one pile of a rigid-pile or cement-soil pile zone at the locating points of
// the zone, checked against the pile-top load of a pile-supported embankment;
// on acceptance the chosen capacity becomes the zone's Ra.
//
// Choices:
// - A zone right of every locating point has no point range: nothing is
//   computed, and "返回" does not offer to accept (there is no capacity to
//   take); the zone keeps its Ra and gets back its opening dimensions.
// - A chosen point beyond the range (a radio the range does not show) is taken
//   as the last point of the range.
#pragma once

#include "dialogs/DesignPages.h"
#include "tables/PileTables.h"

class CRTF;

// The 1-based range of locating points of the zone [left, right] (tolerance
// 0.001 m) over the ascending abscissas x[0..n-1]: first and count; count 0
// when the zone lies right of every point.
void ZonePointRange(const float* x, int n, float left, float right, int& first, int& count);

class CRigidPileCapacityDlg : public CDialog {
  DECLARE_MESSAGE_MAP()
 public:
  enum {
    IDD = 274, IDC_FACTORS = 1103, IDC_RESISTANCE = 1104, IDC_CAPACITY = 1019, IDC_VIEW = 1161,
    IDC_POINT1 = 1120, IDC_POINT2 = 1121, IDC_POINT3 = 1122, IDC_POINT4 = 1123, IDC_POINT5 = 1160,
    IDC_GROUP = 1162
  };
  CRigidPileCapacityDlg(CSoftSoilData* item = nullptr, int zone = 0, CWnd* parent = nullptr);

  CSoftSoilData* m_pItem;     // the opener's item; not owned
  int m_nZone;                // 0-based
  int m_bCementSoil = 0;      // 1: cement-soil piles (the item's flag decides at opening)
  CSoftSoilData* m_pActive = nullptr;  // the item the zone belongs to
  float m_fPileSize = 0;      // m
  float m_fWallThick = 0;     // mm
  int m_nPileKind = 0;
  float m_fRa = 0;            // the zone's capacity at opening, kN
  float m_fRestoreSize = 0, m_fRestoreWall = 0;
  int m_nFirstPoint = 1, m_nPointCount = 1;
  int m_nChoice = 0;          // radio 1120 .. 1160 -> 0 .. 4
  float m_fCapacity[kMaxBoreholes] = {};  // per point of the range, kN
  float m_fSingle = 0;        // the capacity without a range
  float m_fLastR = 0, m_fLastLoad = 0;    // R and gamma0*Fcap of the last rigid calculation

  CPileFactorTable m_FactorTable;
  CPileResistanceTable m_ResistanceTable;
  CPileCapacityTable m_CapacityTable;

  void BuildLayout(CDialogLayout& l) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // "计算": the calculation without a book.
  void OnOK() override;
  // "返回": acceptance, then the dialog closes.
  void OnCancel() override;
  // "查看": the calculation book into a chosen RTF file.
  void OnView();
  // The zone's edges [left, right] (m).
  void ZoneEdges(float& left, float& right) const;
  // Sets m_nFirstPoint / m_nPointCount; 0 when the range is empty.
  int ComputeRange();
  // The calculation; book may be null. 1 when capacities were computed.
  int Calculate(CRTF* book);
  // Writes the calculation book; 1 when written.
  int WriteBook(const char* path);
  // The capacity acceptance would store.
  float ChosenCapacity() const;
  // 1 when the item has a point range (complex subgrade, complex dam, widening).
  int HasPointRange() const;

 private:
  void OnPoint1() { m_nChoice = 0; }
  void OnPoint2() { m_nChoice = 1; }
  void OnPoint3() { m_nChoice = 2; }
  void OnPoint4() { m_nChoice = 3; }
  void OnPoint5() { m_nChoice = 4; }
  LRESULT OnTableMessage(WPARAM, LPARAM) { return 0; }
  void ReadZone();
  void WriteDimensions(float size, float wall);
  int CalculateRigid(CRTF* book);
  int CalculateCementSoil(CRTF* book);
  void RefreshGrids();
};
