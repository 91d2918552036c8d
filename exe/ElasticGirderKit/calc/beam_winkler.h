// The Winkler method's beam: spans with their sections, foundation and
// loads, supports at the span ends; calculated by finite elements on a
// Winkler foundation, with its calculation book and result drawing.
#pragma once

#include "drawkit3d/chang.h"

#include <memory>
#include <vector>

#include "calc/beam_fem.h"
#include "drawkit3d/jsbasedata.h"

extern const char* const kBeamSupportNames[3];  // "自由", "固定", "铰支"

class CBeamSpan {
 public:
  CBeamSpan() = default;
  CBeamSpan(const CBeamSpan& other) { *this = other; }
  CBeamSpan& operator=(const CBeamSpan& other);

  // I and A of the rectangle B x H.
  void UpdateSection();
  // A new distributed load over the whole span, 20 kN/m.
  std::unique_ptr<CBeamLoad> NewDistributedLoad() const;

  void ClearLoads();
  // The span block of the item file: end codes, values and loads; 0, or 1
  // without a stream (nothing done). Reading fills a copy, so a refused
  // block leaves the span as it was: a load count outside
  // 0 ... kWinklerMaxLoads, fewer load lines than it says or a missing line
  // (-1 after a message).
  int WriteText(FILE* fp) const;
  int ReadText(FILE* fp);

  // Support codes of its ends; the calculation sets them from the item's.
  int leftSupport = 1, rightSupport = 1;
  // A rectangle 4.1 m wide and 0.5 m high.
  float length = 10.0f;       // m
  float inertia = 427.083f;   // 10^-4 m^4
  float reserved = 1.0f;      // stored and copied only
  float width = 4.1f;         // B (m)
  float bedCoefficient = 1500.0f;  // K (kN/m^3)
  float modulus = 20000.0f;   // E (MPa)
  float height = 0.5f;        // H (m)
  float unitWeight = 25.0f;   // kN/m^3
  float area = 2.05f;         // m^2
  float poisson = 0.2f;
  // Kind 0 concentrated (P1 at X1), 1 distributed (P1 to P2 from X1 over
  // X2); positions from the span's left end.
  std::vector<std::unique_ptr<CBeamLoad>> loads;
};

// Whether the path ends in the suffix, in any case.
bool BeamFileHasSuffix(const char* path, const char* suffix);
// The item's name from its file: the file name without folder and suffix.
CString BeamItemStem(const char* path);

// Bounds a file's counts are checked against.
constexpr int kWinklerMaxSpans = 100;
constexpr int kWinklerMaxLoads = 1000;
// Regular elements a span is divided into at most.
constexpr int kWinklerMaxRegularElements = 100;

// The division positions of a span (m from its left end, ascending, none
// closer than 0.00001): its load ends brought onto the span, 0, step,
// 2 step, ... below L, L and L/2. When L / step rounds to more than 100 the
// step becomes L / 100 and is handed back for the following spans. A span
// not longer than 0.001 m or a step not above 0 is refused (0 after a
// message, positions empty); 1 otherwise.
int DivideWinklerSpan(const CBeamSpan& span, float& step, std::vector<float>& positions);

// One element's end results of the design combination, in the books'
// signs: moments positive with the bottom in tension, displacements (m)
// downward.
struct WinklerMember {
  float xi = 0, xj = 0;  // m from the beam's left end
  float Qi = 0, Qj = 0, Mi = 0, Mj = 0, Di = 0, Dj = 0;
};

class CRTF;
class CBase_SGT;

class CBeamWinklerItem : public CJsBaseData {
 public:
  static constexpr const char* kTag = "AQUAVERN_RUANJIAN_ELASTICGIRDERKIT_V10";
  static constexpr const char* kSuffix = ".DJL";

  CBeamWinklerItem();
  // The copy keeps its own reinforcement parameters, and its name and
  // result files: a template copied into a new item must not write the
  // template's results.
  CBeamWinklerItem& operator=(const CBeamWinklerItem& other);
  CBeamWinklerItem(const CBeamWinklerItem& other) : CJsBaseData(other) { *this = other; }

  // The ".DJL" file, known by its identifier line whatever its name. LoadData
  // reads into a copy: a foreign identifier, a count out of range, a missing
  // line or a minimum element length not above 0 is reported and leaves the
  // item unchanged (0). The result names come from the file's stem, never
  // from its result list.
  int LoadData(char* path) override;
  int LoadItemFile(const char* path);
  // Refuses (0) a name of the other methods' item files, "*.DJL2" and "*.DJL3".
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override { return base.codeKind == 1 ? 1 : 0; }
  // Deletes the spans and empties the support codes.
  void ClearSpans();
  // 0 on success; after a message 1 when no model could be set up (no
  // span, or a span no beam can have), 2 when the model could not be solved,
  // 3 when its drawing or book could not be written.
  // The item's input stays as it was, apart from the spans' end codes, which
  // follow the item's supports.
  int Calculate();

  int currentSpan = 0;  // the span the load table edits (0-based)
  CBeamReinforceData reinforce;
  // The positions the span being divided is cut at (m from its left end);
  // after a calculation those of the last span.
  std::vector<float> divisions;
  // The names the item's tables give its codes: supports 0 free, 1 fixed,
  // 2 hinged; no and yes; load forms 0 concentrated, 1 distributed; load
  // kinds 0 live, 1 dead.
  CString supportNames[3] = {"自由", "固定", "铰支"};
  CString yesNoNames[2] = {"否", "是"};
  CString loadFormNames[2] = {"集中荷载", "分布荷载"};
  CString loadKindNames[2] = {"活载", "恒载"};
  std::vector<CBeamSpan> spans;
  std::vector<int> supports;  // span count + 1 entries, indices of kBeamSupportNames
  CBeamBaseData base;
  // The model of the last calculation, its nodes and elements with their
  // loads and end results, and the solver that solved it; replaced by the
  // next calculation.
  std::unique_ptr<CBeamFemModelData> model;
  CBeamFemModel solver;
  std::vector<WinklerMember> members;    // every element of the design combination, left to right
  // The displacement (mm), moment and shear (both / 1000) of the last
  // calculation as colour fields over the beam's elevation at the drawing
  // scale over 1000: two triangles per element, each corner carrying its
  // element end's value. Empty before a calculation. The item gives them no
  // file names, so they stay in memory for the program to show.
  CChang fields[3];
  void BuildColourFields();
  // The model of the last calculation as text: spans, nodes, elements and
  // their loads, for the program's calculation information.
  CString listing;

  // The drawing sizes of the calculation parameters from the beam, its
  // loads and, after a calculation, its greatest results. 0.
  int UpdateDrawingParams();
  // The calculation sketch with the left beam end on the axis at (x0, y0):
  // foundation, self weight, full-length and span loads, elevation. 0.
  int DrawSketch(float x0, float y0, CBase_SGT& canvas);
  // The sketch at the origin over the displacement, moment and shear
  // diagrams of the last calculation (none before one). 0.
  int DrawResultDrawing(CBase_SGT& canvas);

  // The calculation book of the last calculation into the item's first
  // report of the work folder, showing its first drawing. 0; 1 after a
  // message when the report cannot be opened or written.
  int WriteBook();
  // The book's sections into an open report, the result drawing named by
  // its file.
  void WriteBookSections(CRTF& rtf, const CString& drawing);

 private:
  int ReadBody(FILE* fp);
  int Solve();
  void WriteListing(const CBeamFemModelData& data);
  int WriteResults();
};
