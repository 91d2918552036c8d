// Soil layers of a soft-soil item and the laboratory samples taken from them.
//
// A layer holds its thickness (also per borehole for the complex subgrade), a
// few flags, its samples, and one further sample with the layer's
// representative values: the calculations read only that one, which
// ComputeRepresentative fills from the samples before a calculation.
//
// Units: depths and thicknesses m, unit weights kN/m3, strengths and pressures
// kPa, angles degrees, consolidation coefficients 1e-4 cm2/s, permeabilities
// 1e-4 cm/s (older files held cm2/s and cm/s; the readers convert).
#pragma once

#include <cstdio>
#include <vector>

#include "mfc/collections.h"
#include "mfc/cstring.h"

// Room of a sample's pressure table; a test may use up to kMaxPressureSteps steps.
inline constexpr int kPressureTableSize = 20;
inline constexpr int kMaxPressureSteps = 16;
// Number of boreholes a layer keeps a thickness for.
inline constexpr int kMaxBoreholes = 5;
// Samples a layer may hold; a file announcing more is refused.
inline constexpr int kMaxLayerSamples = 200;

// Inserts value into an ascending list unless a value within 0.00001 is
// already there; 1 when inserted, 0 when the list is unchanged.
int InsertSortedUnique(std::vector<float>& list, float value);

// One laboratory sample of a soil layer.
class CFenbedTuCengSample {
 public:
  CFenbedTuCengSample();

  // The sample block of the item file. Read takes the block from the stream
  // (sample version, unit conversions and step limits included) and returns 1;
  // 0 when the stream ends inside the block (the sample may then be partly
  // read: callers read into a scratch object).
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  // Whether a label can be stored: the label sits between two commas of the
  // sample line, so it may not hold a comma (nor a line break).
  static int IsStorableLabel(const char* label);
  // Sets the label when it is storable; otherwise says so (level 201) and
  // keeps the old one. 1 when set.
  int SetLabel(const char* label);

  float m_fDepth;          // sampling depth below ground, m
  int m_nBorehole;         // 1-based borehole of the sample (not stored in the file)
  CString m_strLabel;      // shown in the borehole column of the sample table
  float m_fGama;           // unit weight
  float m_fGama1;          // saturated unit weight
  float m_fFa_CZL;         // basic allowed bearing capacity fa0, kPa
  float m_fk2_CZL;         // depth-correction coefficient of the bearing capacity
  float m_fReserved[3];    // stored, not interpreted
  float m_fFactor[2];      // further factors of the sample's last line
  float m_fTao;            // vane shear strength, kPa
  float m_fmm;             // shear-strength growth coefficient
  float m_fC, m_fFai;      // quick (direct) shear c, phi
  float m_fC1, m_fFai1;    // effective c, phi
  float m_fFai_g, m_fC_g;  // consolidated quick shear phi, c
  float m_fm;              // consolidation strength growth coefficient
  float m_fCv;             // vertical consolidation coefficient
  float m_fCvReserved;     // value of the one-line layer form of old files
  float m_fCh;             // horizontal consolidation coefficient
  float m_fPci;            // preconsolidation pressure, kPa
  float m_fCsi;            // swelling index
  float m_fkh, m_fkv;      // horizontal and vertical permeability
  int m_nPressureNum;      // pressure steps of the test
  float m_fP[kPressureTableSize];   // test pressures, kPa, ascending
  float m_fe[kPressureTableSize];   // void ratio at each pressure
  float m_fav[kPressureTableSize];  // av, or Es (MPa) for the modulus method
  float m_fCa;             // secondary consolidation coefficient
  float m_fCaReserved;     // stored with the sample, not interpreted
  float m_fCc;             // compression index
};

// One soil layer: embankment, ground or shallow-treatment layer.
class CFenbedTuCeng {
 public:
  CFenbedTuCeng();

  // Mean of one sample value over the samples (values below 0.00001 do not
  // count; 0 when none counts). For "m_fe" and "m_fav" the value at pressure p,
  // interpolated over each sample's steps; samples of one step are skipped.
  float TongJi(const char* name, float p = 0) const;
  // Fills the representative sample from the samples; method = stability method. 1.
  int ComputeRepresentative(int method);
  // Index of the first sample with more than one pressure step, -1 when none.
  int FirstCurveSample() const;
  // Gives every sample the same pressure steps (count clamped to 0..16).
  void SetSamplePressures(int count, const float* pressures);
  // Sample checks of the input check; n is the 1-based layer number, -1 for
  // the shallow-treatment layer. 1 when the samples pass, else 0 with a message.
  int CheckSamplePressures(int kind, int n) const;
  int CheckBoreholeSamples(int boreholeCount, const float* boreholeTops, int n) const;
  // Relative depths of the curve samples within the layer, added to levels. 1.
  int CollectSampleLevels(const float* boreholeTops, std::vector<float>& levels) const;

  // The layer block of the item file. Read recognises the one-line layer form
  // of the oldest files. 1; 0 when the stream ends inside the block.
  int Read(FILE* fp);
  int Write(FILE* fp) const;
  // The one-line layer form (a line with more than five commas). 1.
  int ReadOneLine(const char* line);

  int SampleCount() const { return m_aSamples.GetSize(); }

  CFenbedTuCengSample m_Sample;     // representative values, read by the calculations
  float m_fBoreThick[kMaxBoreholes];  // thickness at each borehole, m
  float m_fThick;                   // thickness, m (at the abscissa of the last column built)
  float m_fOcrAdjust;               // adjustment of the overconsolidation judgement
  int m_bDrainLayer;                // the layer is a drainage layer
  float m_fPrimaryEnd;              // end of primary consolidation, months
  CArray<CFenbedTuCengSample> m_aSamples;  // never empty after construction or reading
  int m_nWork[3];                   // working values; m_nWork[2] selects the echo's permeability columns
};
