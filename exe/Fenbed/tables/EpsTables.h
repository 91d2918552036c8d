// The EPS embankment tables: the six-layer build-up, the block-layer count with
// the slab interval, the vertical-stress and sliding check values, and the
// thickness estimate of one block layer. All bind to the item itself.
#pragma once

#include "tables/InputTables.h"

// Hint picture of the wrap-soil row: the typical geofoam section.
inline constexpr int kBmpEpsSection = 274;

// Thickness (m) of one EPS block layer that makes n block layers with the
// item's fixed layers and slabs reach the design height: the smallest multiple
// of 0.001 m past it. A slab interval below 1 (possible from an item file) is
// taken as 1, as the count table holds it. 0 when H <= 0 or n < 1.
float EstimateEpsBlockThickness(const CSoftSoilData* item, int n);

// Six rows, one per EPS layer kind: thickness (0 to H), unit weight, c, phi.
class CEpsLayerTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// "EPS层数" and "现浇板布置间隔层数". A count outside 1 to 999999 read from a
// file is held at the nearer bound when the table is built.
class CEpsCountTable : public CInputEasyTable {
 public:
  int ReSetCellData() override;
};

// The check values: mode 0 the vertical-stress and sliding checks, mode 1 the
// sliding check only (the foamed lightweight-soil page).
class CEpsStrengthTable : public CInputEasyTable {
 public:
  int m_nMode = 0;
  int ReSetCellData() override;
};

// The block-layer thickness estimate; the estimate dialog reads its values back.
class CEpsEstimateTable : public CInputEasyTable {
 public:
  int m_nEstLayers = 10;     // estimated number of block layers n
  int m_nCurLayers = 0;      // the current number, shown fixed
  float m_fEstThick = 0;     // estimated thickness of one block layer t, m

  int ReSetCellData() override;
  void AfterDataChange(int hang, int lie) override;

 private:
  void Estimate();
};
