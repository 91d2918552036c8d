// A vertical soil column under one abscissa of the cross-section.
//
// Levels are elevations in m that grow upward: a depth d below the top is the
// elevation -d. Layers are stored from the top down; each layer's top is the
// previous layer's bottom. The item's builders use one column for the ground
// (top 0 at the ground surface) and one for the embankment fill turned upside
// down (a height h above the base is the elevation -h). Stresses are kPa, unit
// weights kN/m3; water weighs 10 kN/m3.
//
// Cuts and inserts copy whole records bit for bit, so fields that the column
// does not read travel with their layer.
#pragma once

// One layer. Twenty four-byte fields, all zero after construction.
struct SoilLayerRec {
  int nLayer = 0;        // layer number in the item's list (0-based); negative for an inserted layer
  float fThick = 0;      // thickness, m
  int bNotDrain = 0;     // 1 when the layer is not a drainage layer (switch of the self-weight sums)
  float fGama = 0;       // natural unit weight, kN/m3
  float fGamaF = 0;      // buoyant unit weight (saturated - 10), kN/m3
  float fm = 0;          // consolidation strength growth coefficient
  float fReserved7 = 0;
  float fReserved8 = 0;
  float fC = 0;          // cohesion (or vane shear strength), kPa
  float fFai = 0;        // friction angle, degrees
  float fFai_g = 0;      // consolidated quick-shear friction angle, degrees
  float fC_g = 0;        // consolidated quick-shear cohesion, kPa
  int nItemLayer = 0;    // number of the item layer the record came from
  float fReserved14 = 0;
  float fReserved15 = 0;
  float fReserved16 = 0;
  float fC1 = 0;         // cohesion under water, kPa
  float fFai1 = 0;       // friction angle under water, degrees
  float fmm = 0;         // shear-strength growth coefficient
  float fFa_CZL = 0;     // bearing capacity, kPa
};
static_assert(sizeof(SoilLayerRec) == 80, "a layer record is twenty four-byte fields");

class CSoilColumn {
 public:
  CSoilColumn() = default;
  ~CSoilColumn();
  CSoilColumn(const CSoilColumn&) = delete;
  CSoilColumn& operator=(const CSoilColumn&) = delete;

  // Releases the old records and obtains n cleared ones (one when n <= 0);
  // the count becomes n (or 1). 1 when the records were obtained, else 0.
  int Prepare_Memery(int n);
  // Releases the records; count 0, levels unchanged.
  void free();

  // Index of the layer at elevation z; a level on a boundary belongs to the
  // layer above, the top to layer 0. -1 more than 0.00001 m above the top or
  // below the bottom.
  int get_soil_layer_id(float z) const;
  // dst (an empty column) becomes the part of this column below / above z.
  // Cuts report "Out of memery ..." (301) and stop when JS_ERROR_CODE is set.
  void get_soil_date_down_xy(CSoilColumn* dst, float z) const;
  void get_soil_date_up_xy(CSoilColumn* dst, float z) const;
  // Vertical self-weight stress (kPa) at the bottom of the column; below the
  // water level a layer weighs its buoyant weight + 10 when flag is non-zero
  // (total stress) and its buoyant weight when flag is 0 (effective stress).
  float get_soil_grav(int flag) const;
  // The same at elevation z; 0 at or above the top, and 0 when a cut set JS_ERROR_CODE.
  float get_soil_grav(float z, int flag) const;
  // Replaces the soil between z - thickness(rec) and z by rec; the number of
  // records taken from above z.
  int InsertLevel(const SoilLayerRec& rec, float z);
  // Makes z a layer boundary; records thinner than 0.001 m are dropped. 1.
  int SplitAtLevel(float z);
  // 1 and the top and bottom elevation of layer n; 0 (both at the column
  // bottom) when n is not a layer.
  int LayerBounds(int n, float* zTop, float* zBottom) const;

  // Names the item code uses for the same operations.
  int Allocate(int n) { return Prepare_Memery(n); }
  void Free() { free(); }
  int LayerIndexAt(float z) const { return get_soil_layer_id(z); }
  float SelfWeightStressAt(float z, int flag) const { return get_soil_grav(z, flag); }

  SoilLayerRec& operator[](int i) { return m_pLayers[i]; }
  const SoilLayerRec& operator[](int i) const { return m_pLayers[i]; }
  float BottomElevation() const;

  int m_nCount = 0;         // records in use
  float m_fTop = 0;         // elevation of the top of the first layer, m
  float m_fWater = 0;       // elevation of the free water surface, m (-10000: dry)
  float m_fLower = 0;       // a third level, carried by the cuts (-10000 from the builders)
  SoilLayerRec* m_pLayers = nullptr;

 private:
  // Most columns have a few layers and are built and dropped per slice edge:
  // they keep their records here instead of on the heap.
  static constexpr int kInlineLayers = 12;
  // Left unset until Prepare_Memery clears the records it hands out: the
  // slip circles build a column for nearly every slice edge, and clearing
  // all of them on every construction cost more than the build.
  union InlineRecords {
    InlineRecords() {}
    SoilLayerRec rec[kInlineLayers];
  } m_inline;
  void ReleaseRecords();
  // Index and boundary of the layer that a cut at z starts from.
  int CutLayer(float z, bool bottomFirst, float* bound) const;
  int CopyFrom(const CSoilColumn& src, int first, int count, const char* where);
};

// The names the settlement code uses.
using soil_date_xy = CSoilColumn;
using soil_layer_date = SoilLayerRec;

// The soil column of the current calculation point (one calculation at a time).
extern CSoilColumn G_CalcSoilColumn;
