// One slab panel for its construction drawing: a rectangle of two axis spans
// bounded by four edges (each on a beam or wall, or free), a column at each
// corner, its thickness, the required areas and the six bar texts. It works
// out clear spans, keeps and numbers the bars its drawing places, reads a
// panel from the exchange files a drawing program leaves in its work folder,
// selects the bar texts from the areas and draws the outline and the
// reinforcement plan.
//
// Lengths are millimetres; x grows to the right, y upwards; left, right, up
// (top) and down (bottom) name the edges. Edge codes: 0 simply supported,
// 1 fixed, 2 free.
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"

class CPenSGT;

// One bar the drawing places: its text, length (mm) and position (0 top, 1 bottom).
struct SteelItem {
  std::string m_strText;
  float m_fLength = 0;
  int m_nPosition = 0;
  // Same text (exactly), lengths within 5 mm and the same position.
  bool IsSame(const SteelItem& other) const;
};

class CSingleQuadPlate {
 public:
  CSingleQuadPlate();
  CSingleQuadPlate(const CSingleQuadPlate&) = default;
  CSingleQuadPlate& operator=(const CSingleQuadPlate&) = default;
  virtual ~CSingleQuadPlate();

  // --- geometry -------------------------------------------------------------
  // A false flag also zeroes that column's four extents.
  void SetCornerExist(bool c1, bool c2, bool c3, bool c4);
  // Extents from the axis intersection: left, right, down, up.
  void SetFirstColumn(float left, float right, float down, float up);
  void SetSecondColumn(float left, float right, float down, float up);
  void SetThirdColumn(float left, float right, float down, float up);
  void SetFourthColumn(float left, float right, float down, float up);
  void SetLeftBeam(float left, float right);
  void SetRightBeam(float left, float right);
  void SetUpBeam(float up, float down);
  void SetDownBeam(float up, float down);
  void SetAxisGrid(float x, float y);
  void SetEdgeConstrain(int left, int right, int up, int down);
  void SetThickness(float thickness);

  // Clear and calculation spans; the argument does not change them.
  void ComputeLength(int mode);
  // The smaller clear span with every beam's inner width deducted.
  void GetMinClearLength(float& length) const;
  void GetFreeEdgeNum(int& count) const;
  // Exactly two free edges meeting at a corner.
  bool isVicinageFree() const;
  // (px, py) moved by |d| off the line (x1, y1)-(x2, y2): a positive d below
  // an inclined or horizontal line, to the right of a vertical one.
  void GetOffsetPoint(float x1, float y1, float x2, float y2, float px, float py, float d, float& ox,
                      float& oy) const;
  // Moves the points by (-x0, -y0) and turns them a quarter turn clockwise.
  void ShiftAndRotateCoor(float x0, float y0, float* xs, float* ys, int n) const;

  // --- exchange files ---------------------------------------------------------
  // Reads the panel from the drawing program's work folder (named by its
  // profile "QK50.INI"). False when "JB_Data.txt" is not there; the other
  // files are optional and give defaults. The arguments are not used.
  bool FillDataFromDiskFile(const char* unused1, const char* unused2);
  // The drawing program's work folder ending in '/', or empty when the
  // profile names none or the folder does not exist.
  static CString ExchangeFolder();

  // --- bars -------------------------------------------------------------------
  void FillSteelStringData(const char* bottomX, const char* bottomY, const char* topLeft, const char* topRight,
                           const char* topUp, const char* topDown);
  // Selects the six bar texts from the required areas.
  void FillSteelStringData();
  // Rewrites a bar text in the rebar class's standard form, within size bytes.
  void TransferSteelStr(char* text, size_t size = 50) const;
  // Rounds up to a multiple of m_fLengthModulus (unchanged when it is not positive).
  void ToTenModulus(float& length) const;
  // Numbers the bar kinds of m_SteelList.
  void ResetSteelNum();

  // --- drawing ------------------------------------------------------------------
  void DrawJT(CPenSGT* pen, float a, float b, int unused, int withBeams);
  void DrawAxis(CPenSGT* pen, float a, float b);
  void DrawSupportBeam(CPenSGT* pen, float a, float b);
  void DrawCornerColumn(CPenSGT* pen, float a, float b);
  void DrawPendingSlabEdge(CPenSGT* pen, float a, float b);
  void DrawHatch(CPenSGT* pen, const float* xs, const float* ys, int n);
  void DrawObliqueHatch(CPenSGT* pen, const float* xs, const float* ys, int n, bool outlineOnly);
  void DrawSGT(CPenSGT* pen, float a, float b);
  void DrawUpHorizSteel(CPenSGT* pen, float a, float b);
  void DrawUpVerticalSteel(CPenSGT* pen, float a, float b);
  void DrawDownHorizSteel(CPenSGT* pen, float a, float b);
  void DrawDownVerticalSteel(CPenSGT* pen, float a, float b);
  void DrawAlignSteelText(CPenSGT* pen, float x1, float y1, float x2, float y2, int number, const char* text);
  void Draw_AlignDim(CPenSGT* pen, float x1, float y1, float x2, float y2, float tx, float ty);
  void Draw_AlignDimEx(CPenSGT* pen, float x1, float y1, float x2, float y2, int side);
  void DrawSectionHatchA(CPenSGT* pen, float a, float b, bool withBars);
  void DrawSectionHatch(CPenSGT* pen, int direction, float a, float b);
  void DrawSectionHatchX(CPenSGT* pen, float a, float b, bool withBars);
  void DrawSectionHatchY(CPenSGT* pen, float a, float b, bool withBars);
  void DrawSectionSteel(CPenSGT* pen, float a, float b);
  void DrawSupportCon(CPenSGT*, float, float) {}
  void DrawLoadJT(CPenSGT*, float, float) {}

  // --- data ---------------------------------------------------------------------
  float m_fLeftBeamLeft = 0, m_fLeftBeamRight = 0;
  float m_fRightBeamLeft = 0, m_fRightBeamRight = 0;
  float m_fUpBeamUp = 0, m_fUpBeamDown = 0;
  float m_fDownBeamUp = 0, m_fDownBeamDown = 0;
  float m_fDeadLoad = 0, m_fLiveLoad = 0;  // kN/m2, from the exchange file
  int m_nFirstSteelNo = 1;
  float m_fAxisX = 0, m_fAxisY = 0;
  int m_nLeftConstrain = 0, m_nRightConstrain = 0, m_nUpConstrain = 0, m_nDownConstrain = 0;
  float m_fThickness = 0;
  float m_fFirstColumn[4] = {0, 0, 0, 0};   // bottom-left, at the origin
  float m_fSecondColumn[4] = {0, 0, 0, 0};  // bottom-right
  float m_fThirdColumn[4] = {0, 0, 0, 0};   // top-right
  float m_fFourthColumn[4] = {0, 0, 0, 0};  // top-left
  bool m_bCornerExist[4] = {false, false, false, false};
  float m_fLegOffset = 0;  // subtracted from a beam's width when a support bar's leg is worked out
  float m_fBeamHeight[4] = {400, 400, 400, 400};  // below the slab: left, right, bottom, top beam
  float m_fLengthParam = 3600;
  float m_fLengthModulus = 10;  // support-bar projections are rounded up to it
  int m_bSectionAlongY = 0;     // the last section drawn: 0 along x, nonzero along y
  float m_fAsBottomX = 0, m_fAsBottomY = 0, m_fAsTopLeft = 0, m_fAsTopRight = 0, m_fAsTopUp = 0,
        m_fAsTopDown = 0;
  int m_nShowAs = 0;  // 1: each required area is written under its bar
  char m_szPlateName[60] = {};
  int m_nAssist23 = 0;
  float m_fAssist24 = 0;
  int m_nAssist22 = 0;
  float m_fClearLengthX = 0, m_fClearLengthY = 0;
  float m_fComputeLengthX = 0, m_fComputeLengthY = 0;
  bool m_bDrawJT = true, m_bDrawSection = true, m_bDrawSectionSteel = true;
  float m_fInsertX = 0, m_fInsertY = 0;
  std::vector<SteelItem> m_SteelList;
  int m_nSteelNo[6] = {0, 0, 0, 0, 0, 0};
  bool m_bNumberSteel = false;
  int m_nStartSteelNo = 1;
  int m_nDrawScale = 100;
  float m_fScaleFactor = 1.0f;
  int m_nScaleOption = 0;
  // The "Assist.txt" record, values 1 to 12 and 25 (see FillDataFromDiskFile).
  int m_nAssist1 = 0;
  float m_fAssist2 = 0, m_fAssist3 = 0, m_fAssist4 = 0;
  float m_fAssistModulus = 10;  // 5: handed back as the length modulus by the slab data
  int m_nAssistTopGrade = 0;    // 6
  int m_nAssistBottomGrade = 1; // 25: the bottom bars' grade of the bar selection
  int m_nAssistConcrete = 0;    // 7
  float m_fAssistDeadFactor = 0, m_fAssistLiveFactor = 0;  // 8, 9
  float m_fAssist10 = 0, m_fAssist11 = 0, m_fAssist12 = 0;
  int m_bHasAssist = 0;
  int m_nSteelKindNum = 0;
  // Values 13 to 18: top and bottom value of three bar-selection settings; 19, 20.
  int m_nAssistPair[6] = {0, 0, 0, 0, 0, 0};
  int m_nAssist19 = 0, m_nAssist20 = 0;
  int m_nDimStyle = 1;  // 1: aligned dimensions of top bar pieces; other: leader texts
  char m_szBottomXSteel[50] = {}, m_szBottomYSteel[50] = {}, m_szTopLeftSteel[50] = {},
       m_szTopRightSteel[50] = {}, m_szTopUpSteel[50] = {}, m_szTopDownSteel[50] = {};
  float m_fHookLength = 0;
  bool m_bTwoSupportBarsX = false, m_bTwoSupportBarsY = false, m_bBottomBarX = false, m_bBottomBarY = false;
  int m_nDrawIndex = 0;
  int m_nTopDiameter[3] = {8, 8, 14};     // smallest, start and largest of the top bars
  int m_nBottomDiameter[3] = {8, 8, 14};  // the same of the bottom bars
  int m_nMinDistance = 100, m_nMaxDistance = 200;
  int m_nTopGrade = 1, m_nConcreteGrade = 25;

 private:
  // The bar number written beside the bar drawn now, or -1.
  int NextNumber();
  float Leg(float beamWidth) const;
  float Projection() const;
};
