// The complex-subgrade item (item type 1): an embankment on soft ground whose
// layers are described at up to five boreholes across the section, so that the
// layer thicknesses vary along it, optionally with a borrow pit beside the left
// embankment edge. Stored in "*.ZQE" files.
//
// Coordinates as the soft-soil item: x (m) from the left toe to the right,
// y (m) upward from the ground surface; drawings in mm.
#pragma once

#include <cstdio>
#include <vector>

#include "items/SoftSoilData.h"

class CComplexSubgradeData : public CSoftSoilData {
 public:
  CComplexSubgradeData();
  CComplexSubgradeData(const CComplexSubgradeData& other);
  CComplexSubgradeData& operator=(const CComplexSubgradeData& other);
  ~CComplexSubgradeData() override;

  // The item file: "RuanTie_V40" (V10 ... V40 accepted), the soft-soil
  // sections, the borehole section, the base block. 1; 0 when the file cannot
  // be opened or is foreign, damaged or cut (the item then keeps what it held).
  int LoadFile(const char* path) override;
  int SaveFile(const char* path) override;

  // With a borrow pit its four points come first, so every surface query built
  // on the outline sees the pit.
  int GetOutlinePoints(float* xs, float* ys, int mode) override;
  // Ground column at x with the layer thicknesses interpolated between the
  // boreholes (at least 0.001 m).
  int ComposeGroundColumnAt(float x, CSoilColumn* column, GroundColumnFacts& facts, int withShallow = 1) override;
  // The base breakpoints plus layer-bottom and water-line crossings with the
  // outline and the borehole abscissas.
  int CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) override;
  CSoftSoilData* MakeCalcCopy() override;
  // left/right in mm: the section, the pit and the boreholes, widened by 10 m.
  int GetDrawingRange(float& left, float& right) override;
  int DrawSketch(CBase_SGT* canvas) override;

  // The item's own section (after the soft-soil sections); 1, 0 on a damaged
  // or cut section.
  int WriteBoreholeSection(FILE* fp);
  int ReadBoreholeSection(FILE* fp);
  // The pit's three sides as wide polyline steps from its embankment-side edge.
  int DrawBorrowPit(CBase_SGT* canvas);
  // The input echo of the calculation book (nothing without a stream). 1.
  int EchoInput(FILE* fp);
  // Horizontal extent of one pit side and the pit's outer top edge.
  float PitSideExtent() const { return m_fPitDepth * m_fPitSlope; }
  float PitOuterEdgeX() const { return m_fPitEdgeX - (2 * PitSideExtent() + m_fPitWidth); }

  // While a caller keeps the layer lines (KeepLayerLines(1) until
  // KeepLayerLines(0)) it promises that the item does not change: the bottom
  // lines of the ground layers and the slice breakpoints that do not depend
  // on the circle (where those lines, the water line and the boreholes meet
  // the outline) are taken as they were last worked out when what they are
  // built from is as it was then, else worked out afresh. A copy or an
  // assignment keeps nothing.
  void KeepLayerLines(int keep) {
    m_nKeepLayerLines = keep;
    m_bLayerLinesChecked = 0;
  }

  // Own fields, after the soft-soil fields.
  int m_bBorrowPit = 0;       // a borrow pit lies beside the left embankment edge
  float m_fPitEdgeX = -5.0f;  // abscissa of the pit's top edge on the embankment side (m)
  float m_fPitDepth = 3.8f;   // pit depth (m)
  float m_fPitWidth = 12.0f;  // pit bottom width (m)
  float m_fPitSlope = 1.0f;   // pit side slope ratio m (1:m)

 protected:
  // The bottom line of ground layer k: (borehole abscissa, bottom elevation),
  // extended 100 m beyond the outer boreholes with their elevations; the
  // point count (0 without boreholes). Arrays of at least 7 points.
  int LayerBottomPolyline(int k, float* xs, float* ys);
  void CopyOwn(const CComplexSubgradeData& other);

 private:
  int LayerBottomPolylineNow(int k, float* xs, float* ys);
  // The line of LayerBottomPolyline in (lx, ly): the kept one, or worked out into (xs, ys).
  int LayerBottomLine(int k, float* xs, float* ys, const float*& lx, const float*& ly);
  // The layer lines as kept, formed at the first ask.
  void FormLayerLines();
  int m_nKeepLayerLines = 0, m_bLayerLinesChecked = 0, m_bLayerLinesFormed = 0;
  std::vector<float> m_aLayerLineInputs;  // what the kept lines were built from
  int m_nKeptBottoms = 0;
  int m_aKeptBottomPoints[kMaxSoilLayers] = {};
  float m_aKeptBottomX[kMaxSoilLayers][7] = {}, m_aKeptBottomY[kMaxSoilLayers][7] = {};
  std::vector<float> m_aKeptCrossings;  // in the order they are inserted
};

// Text of a calculation target (m_nCalcTarget) in the input echoes.
const char* CalcTargetText(int target);

// Identifier line of the "*.ZQE" file.
inline constexpr const char* kComplexSubgradeTag = "RuanTie_V40";

// Opening, identifying, refusing and closing the item files of the derived items.
namespace derived_file {
inline constexpr int kLineSize = 290;
// Text reading; nullptr without a message when the file cannot be opened.
FILE* OpenForReading(const char* path);
// Text writing to a temporary put in place on closing; nullptr when it cannot be created.
FILE* OpenForWriting(const char* path);
// Reads the first line; 1 when it contains one of the n tags.
int CheckTag(FILE* fp, const char* const* tags, int n);
// Shows "文件内容错误 !", closes the file; 0.
int Refuse(FILE* fp);
void CloseRead(FILE* fp);
// 1 when everything written reached the file.
int CloseWritten(FILE* fp);
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace derived_file
