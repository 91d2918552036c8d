// The simple-dam item (item type 2): an embankment dam or levee on soft ground.
// Its cross-section is two polylines of slope segments, one each side of the
// crest, with a working water level on each side that acts some months after
// completion and a phreatic line through the dam body between them. Stored in
// "*.ZQDF" files; the complex dam and the widening item derive from it.
//
// Coordinates: x (m) from the left toe of the dam (0) to the right, elevations
// (m) from the dam base (the ground surface, 0) upward; drawings in mm.
#pragma once

#include <cstdio>

#include "items/ComplexSubgradeData.h"

inline constexpr int kMaxSlopeSegments = 25;
inline constexpr int kMaxPhreaticSegments = 120;

// One slope segment of a dam side.
struct DamSlopeSegment {
  // One line "%f,%f,%f,%f,%f,%f\n": dx, dy and the four further values.
  // Read: 1, 0 when the stream ends first.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  float dx = 10.0f;     // horizontal projection, m
  float dy = 5.0f;      // vertical projection, m
  float angle = 45.0f;  // neither stored nor used
  float further[4] = {20.0f, 20.0f, 0.0f, 5.0f};  // stored and read back, used by no calculation
  int flags[2] = {1, 1};                          // not stored
};

// One segment of the phreatic line.
class PhreaticSegment {
 public:
  PhreaticSegment() = default;
  PhreaticSegment(float x, float y) : dx(x), dy(y) {}
  virtual ~PhreaticSegment() = default;
  // One line "%f,%f\n". Read: 1, 0 when the stream ends first.
  int Read(FILE* fp);
  int Write(FILE* fp) const;

  float dx = 0;         // m
  float dy = 0;         // m
  float angle = 45.0f;  // not stored
};

// Angle of a segment in degrees as the input tables show it: 90 for a vertical,
// 0 for a horizontal segment, else atan(dy/dx).
float SegmentAngleDegrees(float dx, float dy);

class CSimpleDamData : public CComplexSubgradeData {
 public:
  CSimpleDamData();
  CSimpleDamData(const CSimpleDamData& other);
  CSimpleDamData& operator=(const CSimpleDamData& other);
  ~CSimpleDamData() override;

  // "*.ZQDF": "DiFang_V40" (V10 ... V40 accepted), the soft-soil sections, the
  // complex-subgrade section, the dam section, the base block.
  int LoadFile(const char* path) override;
  int SaveFile(const char* path) override;
  // The dam calculation's result list (also the complex dam's).
  int SetResultFiles(const char* baseName) override;

  // Sum of dx of the left / right slope segments.
  float SlopeWidth() override;
  float SlopeWidthRight() override;
  // Groundwater level, or with m_bWorkingWater the working water and phreatic line.
  float WaterLevel(float x) override;
  // Left toe, the left slope points, the crest's right end, the right slope
  // points down to the right toe; left + right count + 2 points.
  int GetOutlinePoints(float* xs, float* ys, int mode) override;
  // The complex-subgrade breakpoints, plus with m_bWorkingWater the water-line ones.
  int CollectSliceBreakpoints(std::vector<float>& list, float xc, float yc, float R) override;
  CSoftSoilData* MakeCalcCopy() override;
  int DrawEmbankment(CBase_SGT* canvas) override;
  int DrawSketch(CBase_SGT* canvas) override;
  int HasRoadGeogrid() override { return 0; }
  int IsEpsRoad() override { return 0; }

  // Appended operations.
  // The last segment of each side closes the side to the design height. 1.
  virtual int FitSlopesToHeight();
  // Where the two working water levels meet the outline: x[0]/level[0] left,
  // x[1]/level[1] right (a level above H meets the crest end, a negative one the toe). 1.
  virtual int GetWaterLevels(float* x, float* level);
  // While a caller keeps the water levels (KeepWaterLevels(1) until
  // KeepWaterLevels(0)) it promises that the dam does not change: the working
  // levels' ends on the outline are then found once.
  void KeepWaterLevels(int keep) {
    m_bKeepWaterLevels = keep;
    m_bWaterLevelsKept = 0;
  }
  // The phreatic start point from the left working level. 1.
  virtual int SetWaterLineStart();
  virtual int DrawWaterLines(CBase_SGT* canvas);
  // The sketch; the water lines also when withWater is not 0.
  virtual int DrawSketch(CBase_SGT* canvas, int withWater);

  // Signs of the phreatic heights from the level difference (when
  // m_bPhreaticAutoSign) and the closing last segment.
  void NormaliseWaterLine();
  // (x0 - 300, y0), (x0, y0), each segment end, (last x + 300, last y);
  // segments + 3 points (arrays of at least kMaxPhreaticSegments + 3).
  int WaterLinePoints(float* xs, float* ys);
  // Keeps the first segment of each side; 1 when a list was shortened.
  int TruncateSegmentLists();

  // The input echo of the dam calculation book (nothing without a stream). 1.
  int EchoInput(FILE* fp);

  // The dam section of the dam files. Read: 1, 0 when the section is cut.
  int ReadDamSection(FILE* fp);
  int WriteDamSection(FILE* fp);

  // Members after those of the complex subgrade.
  int m_bWorkingWater = 0;  // working water acts (calculation copies only); not stored
  int m_nLeftSlopeCount = 3;
  DamSlopeSegment m_aLeftSlope[kMaxSlopeSegments];   // from the left toe up to the crest
  int m_nRightSlopeCount = 1;
  DamSlopeSegment m_aRightSlope[kMaxSlopeSegments];  // from the right toe up to the crest
  float m_fLeftWaterLevel = 14.0f;   // m above the dam base
  float m_fRightWaterLevel = 8.0f;   // m
  float m_fFillMonths = 2.0f;        // months from completion until the dam is filled
  int m_nPhreaticCount = 6;
  float m_fPhreaticX0 = 0;           // derived (SetWaterLineStart)
  float m_fPhreaticY0 = 0.5f;        // derived: the left working level
  PhreaticSegment m_aPhreatic[kMaxPhreaticSegments];
  int m_bPhreaticAutoSign = 1;       // "是否自动变换浸润线段高度正负"
  int m_bHydrostatic = 1;            // "是否考虑静水压力"

 protected:
  void CopyDam(const CSimpleDamData& other);

 private:
  // GetWaterLevels, or what it gave while the levels are kept.
  void WorkingLevelEnds(float* x, float* level);
  int m_bKeepWaterLevels = 0, m_bWaterLevelsKept = 0;
  float m_afKeptWaterX[2] = {}, m_afKeptWaterLevel[2] = {};
};

// dst becomes the mirror image of src (left and right exchanged). 1.
int MirrorSimpleDamData(CSimpleDamData* src, CSimpleDamData* dst);

// Identifier line of the "*.ZQDF" file.
inline constexpr const char* kSimpleDamTag = "DiFang_V40";
