// The input grids of the five calculation windows. Every grid edits the kind's
// data object in place: a value is the object's as soon as its cell is
// accepted, and each rebuild reads the rows the current options call for.
// The grids tell their window what a change needs through two notices: the
// rows or pictures may have to change, or the sketch has to be drawn again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/gui/easytable.h"

class COpenChannelData;
class CHydroTunnelData;
class CTunnelSegment;
class CDaoHongXiHydroData;
class CShuiZhaVOVData;
class CEnergyDissipatorData;

namespace canal_tables {
// The rows, grids or pictures may have to change: every grid is rebuilt.
constexpr UINT kRebuild = 0x1601;
// A value that the sketch shows changed: the sketch is drawn again.
constexpr UINT kSketch = 0x1610;
// A cell's button was pressed; lParam is the button's code.
constexpr UINT kCellButton = 0x1617;
}  // namespace canal_tables

class CCanalTable : public CEasyTableWnd {
 public:
  void DealChangeData(int hang, int lie, CString str) override;
  // The grid whose accepted edit is sending its notices now; null outside an edit.
  static CCanalTable* Committing() { return s_pCommitting; }
  CString Text(int hang, int lie);
  // The label column's texts, row by row.
  std::vector<std::string> Labels();

 protected:
  void Notify(UINT message);
  static inline CCanalTable* s_pCommitting = nullptr;
  // A labelled row: the label in column 1, the value cell (returned) in column 2.
  CETCell* Number(int& row, const char* label, float* value, const char* fmt = "%.3f");
  CETCell* Limited(int& row, const char* label, float* value, float low, float high, const char* fmt = "%.3f");
  CETCell* Choice(int& row, const char* label, int* value, int count, ETTexts texts);
  CETCell* Label(int& row, const char* label, const char* text);
  static CETCell* Both(CETCell* c);  // reacts with the sketch notice, then the rebuild
  static CETCell* Sketch(CETCell* c);
  static CETCell* Rebuild(CETCell* c);
  static CETCell* Tip(CETCell* c, const char* tip);
};

// ---- channel ---------------------------------------------------------------------------

class CChannelTable : public CCanalTable {
 public:
  COpenChannelData* m_pData = nullptr;
};

// The slope-by-slope compound section: clear water, uniform flow, discharge, compound section.
bool IsSlopeBySlopeCase(const COpenChannelData& d);
// The non-prismatic profile: clear water, non-uniform flow, non-prismatic channel.
bool IsNonPrismaticCase(const COpenChannelData& d);

class CChannelControlTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  // The rows after the channel type; text and cell are the caller's working tip
  // and last cell, row the last row added, which each advances. 1.
  virtual int AddClearWaterRows(CString text, CETCell* cell, int* row);
  virtual int AddSedimentRows(CString text, CETCell* cell, int* row);
};

class CChannelSectionTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The rows of each section kind; each starts the grid afresh.
  virtual int AddCompoundRows();
  virtual int AddCircularRows();
  virtual int AddParabolicRows();
  virtual int AddArcToeRows();
  virtual int AddArcBottomRows();
  virtual int AddTrapezoidRows();
  // The compound section given slope by slope, one row a segment.
  virtual int AddSegmentListRows();
  int CopySegmentsFromSection();

  // What the segment list edits: the zone section's lists, left to right,
  // written back to it after every change.
  std::vector<float> m_arDepthStep, m_arSlope, m_arWidth, m_arRoughness;

 private:
  void StartSectionRows();
  CETCell* WidthState(CETCell* c);
  CETCell* DepthState(CETCell* c);
  CETCell* RatioState(CETCell* c);
  CETCell* WaterDepthState(CETCell* c);
};

class CSlopeSegmentTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  int m_nSegments = 7;
};

// The rows of the start (left) and the end (right) section of a non-prismatic
// channel, one kind each; the row number given is advanced past the rows added.
class CChannelEndsTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  virtual int AddCompoundRows(void* unused, int* row);
  virtual int AddCircularRows(void* unused, int* row);
  virtual int AddParabolicRows(void* unused, int* row);
  virtual int AddArcToeRows(void* unused, int* row);
  virtual int AddArcBottomRows(void* unused, int* row);
  virtual int AddTrapezoidRows(void* unused, int* row);

 protected:
  virtual bool IsEndSection() const = 0;
};

class CStartSectionTable : public CChannelEndsTable {
 protected:
  bool IsEndSection() const override { return false; }
};

class CEndSectionTable : public CChannelEndsTable {
 protected:
  bool IsEndSection() const override { return true; }
};

class CChannelRoughnessTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  virtual int AddRoughnessRows(void* unused, int* row);
};

// The roughness of the start (left) and the end (right) section of a non-prismatic channel.
class CChannelEndsRoughnessTable : public CChannelTable {
 public:
  int ReSetCellData() override;
  virtual int AddCompoundRows(void* unused, int* row);
  virtual int AddCircularRows(void* unused, int* row);
  virtual int AddParabolicRows(void* unused, int* row);
  virtual int AddArcToeRows(void* unused, int* row);
  virtual int AddArcBottomRows(void* unused, int* row);
  virtual int AddTrapezoidRows(void* unused, int* row);

 protected:
  virtual bool IsEndSection() const = 0;

 private:
  int AddRows(int* row, int count);
};

class CStartRoughnessTable : public CChannelEndsRoughnessTable {
 protected:
  bool IsEndSection() const override { return false; }
};

class CEndRoughnessTable : public CChannelEndsRoughnessTable {
 protected:
  bool IsEndSection() const override { return true; }
};

class CChannelCoefficientTable : public CChannelTable {
 public:
  int ReSetCellData() override;
};

class CChezyFormulaTable : public CChannelTable {
 public:
  int ReSetCellData() override;
};

class CVelocityCheckTable : public CChannelTable {
 public:
  int ReSetCellData() override;
};

// ---- tunnel ----------------------------------------------------------------------------

class CTunnelTable : public CCanalTable {
 public:
  CHydroTunnelData* m_pData = nullptr;
};

class CTunnelFlowStateTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelPressureTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
  // Nothing to repair: every row that depends on another waits for the rebuild.
  void AfterDataChange(int hang, int lie) override;
};

class CTunnelFreeFlowTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelSemiPressureTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelGeometryTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

// One row a segment, from the inlet to the outlet, with the row commands.
class CTunnelSegmentTable : public CTunnelTable {
 public:
  CTunnelSegmentTable();
  ~CTunnelSegmentTable() override;
  int ReSetCellData() override;
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;

 private:
  void Refresh();
  std::unique_ptr<CTunnelSegment> m_pClipboard;
};

// The tunnel book's segment list, printed through the segment grid.
void PrintTunnelSegmentTable(FILE* fp, const CHydroTunnelData& item);

// Which of a segment's cells (columns 4 to 11) apply to its kind and section.
bool TunnelCellOn(const CTunnelSegment& s, int column);
// A cell that does not apply holds 0, so no stale number reaches the
// calculation (which reads every segment's length and loss coefficient); a
// bend's length is its arc. The cavitation number depends on the item's check,
// not on the segment, so the table clears it.
void NormaliseTunnelSegment(CTunnelSegment& s);

// The grids of the small settings dialogs that the tunnel page's cell buttons open.
class CTunnelGateTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelLevelRangeTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

// A row for each gate opening; changing their number rebuilds the rows.
class CTunnelGateOpeningTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelMarginTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

class CTunnelCavitationTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

// The long or short tunnel: one row set for free-surface flow, another for
// semi-pressure flow; under pressure flow the grid is left as it is.
class CTunnelLongShortTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
  virtual int FillFreeFlowRows();
  virtual int FillSemiPressureRows();
};

class CTunnelFlowCheckTable : public CTunnelTable {
 public:
  int ReSetCellData() override;
};

// ---- inverted siphon -------------------------------------------------------------------

class CSiphonTable : public CCanalTable {
 public:
  CDaoHongXiHydroData* m_pData = nullptr;
};

class CSiphonFlowTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CSiphonFrictionTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
};

class CSiphonTransitionTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
};

class CSiphonSegmentCountTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  int m_nLast = 0;
};

class CSiphonSegmentTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The first row of each segment as the last build laid them out; the outlet's
  // entry is the grid's last row.
  std::vector<int> m_first;
};

// The sediment of the control-velocity dialog; the dialog recomputes the fall
// velocity and the non-silting velocity when the grid asks for its rebuild.
class CSiphonSedimentTable : public CSiphonTable {
 public:
  int ReSetCellData() override;
};

// The inlet's opening from the section size and the inlet's form.
void SiphonInletOpening(CDaoHongXiHydroData& d);
// The axis direction carried from the inlet through every segment to the outlet.
// askInlet false: the inlet's direction is read from its form and angle and
// nothing is written into the inlet.
void SiphonDirectionChain(CDaoHongXiHydroData& d, bool askInlet = true);

// ---- sluice ----------------------------------------------------------------------------

class CSluiceTableBase : public CCanalTable {
 public:
  CShuiZhaVOVData* m_pData = nullptr;
};

class CSluiceTable : public CSluiceTableBase {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The rows of each weir type after the target's; row is the last row made,
  // which each advances. 1.
  virtual int AddNoSillRows(int& row);
  virtual int AddSillRows(int& row);
  virtual int AddWesRows(int& row);
};

class CSluiceCoefTable : public CSluiceTableBase {
 public:
  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;
  // The rows under a calculated coefficient, by weir type, flow and openings;
  // row is the last row made, which each advances. 1.
  virtual int AddNoSillDischargeRows(int& row);
  virtual int AddSillDischargeRows(int& row);
  virtual int AddWesDischargeRows(int& row);
  virtual int AddNoSillContractionRows(int& row);
  virtual int AddNoSillSingleOpeningRows(int& row);
  virtual int AddNoSillMultiOpeningRows(int& row);
  virtual int AddBreastWallRows(int& row);
  virtual int AddSillContractionRows(int& row);
  virtual int AddSillSingleOpeningRows(int& row);
  virtual int AddSillMultiOpeningRows(int& row);
  virtual int AddSillOrificeRows(int& row);
  virtual int AddWesContractionRows(int& row);
};

// ---- energy dissipator -----------------------------------------------------------------

class CDissipatorTableBase : public CCanalTable {
 public:
  CEnergyDissipatorData* m_pData = nullptr;
};

class CDissipatorTable : public CDissipatorTableBase {
 public:
  int ReSetCellData() override;
  // The rows of each kind and target, each after the running row; 1.
  virtual int AddBasinRows(int& row);
  virtual int AddExcavatedBasinRows(int& row);
  virtual int AddSlabRows(int& row);
  virtual int AddBasinSizeRows(int& row);
  virtual int AddSillBasinRows(int& row);
  virtual int AddCombinedBasinRows(int& row);
  virtual int AddSkiJumpRows(int& row);
};

class CDissipatorGroupTable : public CDissipatorTableBase {
 public:
  int ReSetCellData() override;
  int DealMenuCmdAdd() override;
  int DealMenuCmdDel(int hang) override;
  int DealMenuCmdIns(int hang) override;
  int DealMenuCmdCopy(int hang) override;
  int DealMenuCmdPaste(int hang) override;

 private:
  void Move(int to, int from);
  float m_clip[4] = {};
};

// The groups of a dissipator's book: a group grid bound to the item, the
// uplift column only where a floor is calculated, printed as a text table.
void PrintDissipatorGroupTable(FILE* fp, CEnergyDissipatorData& item);

class CJumpLengthTable : public CDissipatorTableBase {
 public:
  int ReSetCellData() override;
};

class CBasinSlabTable : public CDissipatorTableBase {
 public:
  int ReSetCellData() override;
};
