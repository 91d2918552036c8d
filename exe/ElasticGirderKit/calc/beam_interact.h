// The interaction method's item: a continuous beam whose stiffness and the
// foundation's are computed apart, on a Winkler bed, an elastic half-space,
// a layered soil or an elastic half-plane, with loads on its spans and on
// the ground beyond its ends; its ".DJL3" file and its result names, and
// the foundation its parameters describe.
#pragma once

#include <memory>
#include <vector>

#include "calc/beam_easy_model.h"
#include "calc/beam_fem.h"
#include "calc/beam_records.h"
#include "calc/beam_section.h"
#include "drawkit3d/jsbasedata.h"
#include "mfc/collections.h"
#include "settlement/layer_defo.h"

extern const char* const kInteractModelNames[4];  // "文克尔模型", "弹性半空间", "分层总和法", "弹性半平面"
extern const char* const kSoilKindNames[17];

constexpr int kInteractMaxSpans = 100;
constexpr int kInteractMaxLoads = 1000;

class CBase_SGT;
class CRTF;

class CBeamSpanEx {
 public:
  CBeamSpanEx() = default;
  CBeamSpanEx(const CBeamSpanEx& other) { *this = other; }
  CBeamSpanEx& operator=(const CBeamSpanEx& other);

  void ClearLoads();
  // The positions of its loads among the result positions (fractions of
  // the length): a force or a couple at X1, a symmetric trapezoid where it
  // stops rising and starts falling, a partial linear load at both ends.
  // Nothing on a span without length.
  void AddLoadPositions();
  // The span block. Reading fills a copy: a load count outside
  // 0 ... kInteractMaxLoads or fewer load lines than it says is refused
  // (0 after a message) and the span kept. Without a stream both do nothing.
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  int reservedSupport = 0;  // stored and copied only
  int rightSupport = 0;     // of the joint at its right end (the item's right support governs the last)
  float length = 10.0f;     // m
  CBeamSection section;
  // Stored and copied; the calculation takes the item's values.
  float values[7] = {25.0f, 20000.0f, 0.2f, 20.0f, 0.2f, 1500.0f, 1.0f};
  // Fractions of the length, ascending, none closer than 1e-5; rebuilt
  // before every collection of results.
  CArray<float, float> resultPositions;
  // Types 0 force, 1 couple, 2 uniform, 3 triangular, 4 trapezoidal, 5 partial linear.
  std::vector<std::unique_ptr<CBeamLoad>> loads;
};

class CBeamInteractItem : public CJsBaseData {
 public:
  static constexpr const char* kTag = "AQUAVERN_RUANJIAN_ELASTICGIRDERKIT_V12";
  static constexpr const char* kSuffix = ".DJL3";

  CBeamInteractItem();
  CBeamInteractItem(const CBeamInteractItem& other) : CJsBaseData(other) { *this = other; }
  // The copy keeps its own reinforcement parameters, and its name and
  // result files: a template copied into a new item must not write the
  // template's results.
  CBeamInteractItem& operator=(const CBeamInteractItem& other);

  void ClearSpans();
  // The ".DJL3" file, known by its identifier line whatever its name.
  // LoadData reads into a copy: a foreign identifier, a model, support or
  // count out of range, or a missing line is reported and leaves the item
  // unchanged (0). The result names come from the file's stem, never from
  // its result list.
  int LoadData(char* path) override;
  int LoadItemFile(const char* path);
  // Refuses (0) a name of the other methods' item files, "*.DJL" and "*.DJL2".
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override { return base.codeKind == 1 ? 1 : 0; }

  // Sum of the span lengths, m.
  float TotalLength() const;
  // Division of a span of length L (m): e (in: the minimum element length)
  // >= L gives one piece; k = int(L / e + 0.99) pieces of e (the last the
  // rest), or n of L / n when k exceeds the maximum n; at least 5 of L / 5.
  // 1, or 0 after a message for L or e not above 0 or n below 1, with n and
  // e as they were.
  int DivideSpan(float L, int& n, float& e) const;
  // Every span's result positions: its load positions, the division with at
  // most 100 pieces, 0.5 and 1. A span without length stops the rebuilding:
  // it and the spans after it keep what they hold. 1.
  int BuildResultPositions();
  // The foundation's flexibility at the model's nodes (n x n, row by row;
  // entry (i, j) the settlement at node j under a unit force at node i) for
  // the item's foundation model, from the nodes' co-ordinates (m), their
  // tributary areas and the tributary lengths tributaryLengths points at.
  // 1, or 0 after a message when the model number or the foundation's
  // values are refused: the foundation element is then not built.
  int BuildFlexibility(int n, const double* x, const double* y, const double* area, double* F) const;
  // The settlement the edge loads cause at every node, in the model's
  // sense (its vertical axis up: a settlement is negative; zero on a
  // Winkler bed): nodes from the left, x from the beam's left end (m). 1,
  // or 0 after a message.
  int BuildEdgeSettlement(int n, const double* x, const double* y, double* W) const;
  // The soil column of the layer-wise summation, moduli in kPa, cut at the
  // compression depth or its last layer thickened to reach it. 0 after a
  // message for a modulus below 1e-5, a thickness not above 0 or (cut) a
  // compression depth not above 0.
  int BuildSoilColumn(settlement::soil_date_xy& column, bool toDepth = true) const;
  // The compression-layer depth (m) of the layers under the whole beam (the
  // mean ground width of the spans by its length, a unit pressure, ratio
  // 0.025). Where the layers end first the last one is lengthened by the
  // column and the search repeated, while the column stays within
  // kMaxCompressionColumn; -1 after a message when the layers are refused
  // or no depth is found within it.
  float CalcCompressionDepth() const;
  static constexpr float kMaxCompressionColumn = 1000.0f;

  // The start of both calculation books: the header, the calculation
  // conditions, the load information and the other information. 1.
  int WriteBookIntro(CRTF& rtf) const;
  void WriteBookHeader(CRTF& rtf) const;
  void WriteConditions(CRTF& rtf) const;
  void WriteLoadInfo(CRTF& rtf) const;
  void WriteOtherInfo(CRTF& rtf) const;

  // The dialog's sketch with its left beam end at (x, y): the load sketch
  // when sketchSelector is 1, else the calculation sketch. 1.
  int DrawSketch(float x, float y, CBase_SGT& canvas);
  // Both sketches, the load sketch below the calculation sketch, into the
  // drawing of result entry 1 in the work folder; nothing without one. 1
  // when written.
  int WriteSketchFile();

  // The sizes the sketches and the result diagrams draw with, into the
  // calculation parameters: the beam's drawn length T, the longest span's
  // h and from it the texts, arrow heads, arrow spacing and supports.
  void DeriveDrawingSizes();
  // Support code 0 free (nothing), 1 fixed, 2 hinged, with its ground line,
  // at the joint (x, y). 1.
  int DrawSupport(float x, float y, int code, CBase_SGT& canvas) const;
  // The ground from P1 to P2 with its strokes `size` apart below it. 1.
  int DrawGroundStrip(float x1, float y1, float x2, float y2, float size, CBase_SGT& canvas) const;
  // How far the edge loads of a side (0 left, 1 right) reach beyond its
  // beam end, drawing units.
  float EdgeExtent(int side) const;
  // The two sketches with the left beam end at (x, y), and the spans they
  // share (kind 0 calculation, 1 load sketch). 1.
  int DrawCalcSketch(float x, float y, CBase_SGT& canvas);
  int DrawLoadSketch(float x, float y, CBase_SGT& canvas);
  int DrawSpans(float x, float y, CBase_SGT& canvas, int kind) const;
  // Drawing units a metre; a stored scale of no size draws at the default.
  float DrawingScale() const { return base.drawScale > 0 ? base.drawScale : 1000.0f; }

  int sketchSelector = 0;    // the window's tab shown (0 ... 2); its load tab 1 draws the load sketch
  int currentLoadGroup = 2;  // 0 left edge loads, 1 right edge loads, k + 2 span k
  int currentSpan = 0;
  int quiet = 1;             // not stored
  // The nodes' tributary lengths (m) while the foundation element asks for
  // the flexibility; not stored, not copied.
  const double* tributaryLengths = nullptr;
  // The models every calculation empties and rebuilds; not stored, not copied.
  CBeamEasyModel femModel;
  CFemDataEasy2D easyInput;
  CBeamInteractBaseData base;
  CBeamReinforceData reinforce;
  std::vector<CBeamSpanEx> spans;
  std::vector<std::unique_ptr<CBeamLoad>> leftEdgeLoads, rightEdgeLoads;
  int leftSupport = 2, rightSupport = 2;
  int model = 0;  // 0 Winkler, 1 half-space, 2 layer-wise summation, 3 half-plane
  // Names of the codes in the item's tables.
  CString supportNames[3] = {"自由", "固定", "铰支"};
  CString noYesNames[2] = {"否", "是"};
  CString loadKindNames[2] = {"活载", "恒载"};
  CString modelNames[4] = {kInteractModelNames[0], kInteractModelNames[1], kInteractModelNames[2],
                           kInteractModelNames[3]};
  float tolerance = 1e-6f;  // the smallest admissible length, area, modulus and stiffness

 private:
  int ReadBody(FILE* fp);
  // The edge loads' settlements, downward positive.
  int EdgeSettlementDown(int n, const double* x, const double* y, double* W) const;
  // Each foundation model's course of the two routines above.
  int WinklerFlexibility(int n, const double* area, double* F) const;
  int HalfSpaceFlexibility(int n, const double* x, const double* area, double* F) const;
  int LayeredFlexibility(int n, const double* x, const double* y, const double* area, double* F) const;
  int HalfPlaneFlexibility(int n, const double* x, double* F) const;
  // The kernel sum of the elastic models' edge loads before their factor:
  // a force P at D gives P k(D); a distributed load the integral the
  // settlement routines give (half-space 0, half-plane 1).
  int EdgeLoadSum(int n, const double* x, int halfPlane, double reference, double* W) const;
  int LayeredEdgeSettlement(int n, const double* x, const double* y, double* W) const;
};

// The settlement d along the beam from the centre of a c x b rectangle (c
// along the beam) of an elastic half-space under the pressure q, rq = r q:
// the corner closed form of Boussinesq's r / rho, superposed.
double HalfSpaceRectangleSettlement(double rq, double d, double c, double b);
