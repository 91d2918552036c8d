// Ground layers from the site-investigation data of an outside converter.
//
// The converter is a separate program. The import starts it with an argument
// list (no shell) in a private temporary folder, waits for it within a time
// limit, and reads the soil layers it leaves in the exchange file
// "temp_soil.tmp" of that folder. The whole file is read and checked before the
// item is touched, so a damaged exchange file leaves the item as it was.
//
// The converter is started as
//     <program> <exchange file path>
// with the temporary folder as its working folder; it may write either the
// path it is given or "temp_soil.tmp" in its working folder.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "items/SoilLayers.h"
#include "mfc/cstring.h"

class CSoftSoilData;

// The 16 standard pressures (kPa) of the exchange file's curves.
inline constexpr int kSurveyPressureCount = 16;
inline constexpr float kSurveyPressures[kSurveyPressureCount] = {
    0, 50, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1600, 3200, 6400, 12800, 25600};
// Only this many ground layers of an exchange file are read.
inline constexpr int kSurveyMaxLayers = 50;
// The item's layer lists hold this many samples per layer at most (a file with
// more is refused rather than cut, so no sample silently goes missing).
inline constexpr int kSurveyMaxSamples = kMaxLayerSamples;

// One "###TuCeng" block of the exchange file: the values the import uses, in the
// order of the block's lines. Each block is read into a fresh record, so a
// shortened block never carries values over from the block before it.
struct SurveyLayerRec {
  virtual ~SurveyLayerRec() = default;
  float depth = 0;       // sampling depth (m), line c1
  float thickness = 0;   // layer thickness (m), line c2
  float gamma = 0;       // unit weight (kN/m3)
  float gammaSat = 0;    // saturated unit weight (kN/m3)
  float modulus[15] = {};   // compression modulus per pressure step, line c5
  float g[20] = {};         // strengths g1..g20 (g[0] = g1), lines c9..c13
  float ch = 0;          // horizontal consolidation coefficient, line c14
  float csi = 0;         // swelling index
  float pci = 0;         // preconsolidation pressure (kPa)
  float voidRatio[kSurveyPressureCount] = {};  // line c15
};

// One ground layer of the exchange file with its sample blocks.
struct SurveyLayer {
  std::vector<SurveyLayerRec> samples;
};

// The content of an exchange file.
struct SurveyData {
  int borehole = 1;     // line 1: borehole number given to every sample
  CString label;        // line 1: label text (UTF-8)
  std::vector<SurveyLayer> layers;  // at most kSurveyMaxLayers
};

// Reads a whole exchange file. 0 when the file is truncated or a block lacks
// its "###TuCeng" line (what went wrong goes to *why when given); data is then
// not to be used.
int ReadSurveyExchange(FILE* fp, SurveyData& data, CString* why = nullptr);

// Shear-strength choice of the import (the two choice dialogs of the design
// dialogs). For stability methods 0 and 1 only `vane` counts (0 in situ
// undisturbed, 1 in situ remoulded, 2 laboratory undisturbed, 3 laboratory
// remoulded vane strength); otherwise `testMethod` 0 direct shear with
// `directC`/`directPhiG` 0 quick, 1 consolidated quick, 2 slow, or 1 triaxial
// with `triaxC`/`triaxPhiG` 0 UU, 1 CU, 2 CU effective, 3 CD.
struct SurveyShearChoice {
  int vane = 0;
  int testMethod = 0;
  int directC = 0;
  int directPhiG = 0;
  int triaxC = 0;
  int triaxPhiG = 0;
};

// Asks for the shear-strength choice; gets the item's stability method and a
// choice holding the first entries. Returns false when the user cancels, which
// cancels the import. The GUI installs its dialogs; without a provider the
// first entries are taken.
using SurveyChoiceProvider = std::function<bool(int stabMethod, SurveyShearChoice& choice)>;
SurveyChoiceProvider SetSurveyChoiceProvider(SurveyChoiceProvider provider);

// The converter program. The GUI sets it from its profile; an empty setting
// means "CorixJK.Exe" in the program folder G_strExePath (matched without
// regard to letter case).
void SetSurveyConverterProgram(const char* path);
CString SurveyConverterProgram();

// Time limit of the converter run in seconds (default 600; at least 1). A run
// that exceeds it, or is cancelled, is stopped and the import fails.
void SetSurveyConverterTimeLimit(int seconds);
int SurveyConverterTimeLimit();
// Polled about 20 times a second while the converter runs; true stops it.
void SetSurveyConverterCancelCheck(std::function<bool()> cancelled);

// Starts the converter with the exchange path as its argument, in the folder of
// that path, and waits for it. 1 when it ran to its end within the limit; 0
// when it could not be started, was cancelled or ran too long (it is then
// stopped). Its exit status is not judged: the exchange file decides.
int RunSurveyConverter(const char* exchangePath);

// Keeps the steps of one curve column whose value is not below -0.00001, with
// their pressures, moved to the front; with at most one left, the step count
// becomes 2 and the table stays as it was. column 0: void ratios, 1: third
// curve values.
void CompactSampleCurve(CFenbedTuCengSample& sample, int column);

// Fills the item's ground layers from survey data (steps after the file was
// read); 1. Exposed for tests and for callers that have the data already.
int ApplySurveyData(CSoftSoilData& item, const SurveyData& data, const SurveyShearChoice& choice);

// The whole import on the item, for every item type: asks whether the
// stability and settlement methods are set (yes/no), runs the converter, reads
// its exchange file, asks for the shear-strength choice and fills the ground
// layers and samples, the layer count, the borehole count (1) and the shared
// pressure table. 1 when the item was filled; 0 when the user declined or
// cancelled, or with "读入岩土接口失败 !" when the converter could not be run or
// its file is missing or damaged; the item is then unchanged.
int ImportSurveySoilData(CSoftSoilData& item);
