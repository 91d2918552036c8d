// The tunnel-lining calculation item: seismic, code, reinforcement, load and
// combination records and one object per section shape, with its data file.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/jsbasedata.h"
#include "item/LiningLoads.h"

namespace lining {
class CLiningSection;
}

struct CLiningSeismic {
  int m_bSeismic = 0;
  float m_fR0 = 3.0f;   // equivalent radius, m
  float m_fAh = 0.1f;   // horizontal acceleration coefficient, g
  float m_fTg = 0.2f;   // site period, s
  float m_fVp = 500, m_fVs = 500;  // wave velocities, m/s

  // Axial, shear and bending stresses (kPa) of the lining in the seismic wave
  // for the lining's E and G (MPa): 1, or 0 when a wave velocity was not
  // positive (it is then set to 0.00001 here, so the stresses stay finite).
  int GetSeismicStresses(float* out, float E, float G);
};

struct CLiningDesignCode {
  int m_nCode = 0;  // 0 SL191-2008 (K), 1 GB50010-2010 (γ0)
  float m_fGama0 = 1.0f;
  int m_nCombinations = 1;
  float m_fPsiPersistent = 1.0f, m_fPsiTransient = 0.95f, m_fPsiAccidental = 0.85f;
  float m_fGama0S = 1.0f;
};

struct CLiningReinforcement {
  int m_bTieBars = 1, m_bCrack = 1, m_bSymmetric = 1;
  int m_nConcrete = 25, m_nBarGrade = 2, m_nTieGrade = 1;
  float m_fTieSpacing = 100, m_fAdjust = 1.0f, m_fAs = 65, m_fCrackLimit = 0.4f, m_fCover = 50, m_fSpare = 1.0f;
  int m_nCrackOption = 0, m_nSeismicGrade = 0;
  int m_nInnerDia = 20, m_nOuterDia = 20;
  // The bar designations as the file holds them: one word, at most 99 bytes.
  char m_szInnerBars[100] = "12d20";
  char m_szOuterBars[100] = "12d20";

  // Results of the last calculation: largest inner and outer longitudinal
  // areas and tie-bar area (mm2), and whether every section passed its size
  // (shear) check.
  float m_fAsMax = 0, m_fAs1Max = 0, m_fAvMax = 0;
  int m_bShearOk = 1;
  int ResetResults();
  // The reinforcement input echo of the book (and the code's edition made
  // current); −1 for a null stream.
  int WriteReport(FILE* fp, int code) const;
  // The reinforcement results of the book; 0 for a null stream.
  int WriteResults(FILE* fp) const;
};

class CBase_SGT;

class CLiningItem : public CJsBaseData {
 public:
  CLiningItem();
  ~CLiningItem() override;
  CLiningItem(const CLiningItem&) = delete;
  CLiningItem& operator=(const CLiningItem&) = delete;
  // Takes every input and result of other, its sections' parameters
  // included; the item's own name, title and result list stay its own.
  void CopyFrom(const CLiningItem& other);

  static constexpr int kSectionTypes = 14;
  static constexpr int kMaxSegments = 1000;
  // The section object of a type, or null for a type outside 0..13.
  lining::CLiningSection* GetSection(int type) const;
  lining::CLiningSection* GetSection() const { return GetSection(m_nSectionType); }

  // The data file ("*.LQT" and the item file). Loading reads into a copy and
  // takes it only when the whole file was understood: 1; otherwise 0 with the
  // reason in LastFileError() and the item as it was. Saving writes a
  // temporary and puts it in place: 1, or 0 when the file cannot be written.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  const std::string& LastFileError() const { return m_strFileError; }
  // The result list of the item name: sketch, result drawing, deformed shape,
  // the seven diagrams and, with the intermediate results, their file (11
  // entries, else 10), all with the calculation book as their report.
  int SetFileName(CString name) override;
  // The calculation sketch of the current section: the lining, its loads and
  // water levels, titled "计算简图" as the section's title switch says. −1
  // without a section.
  int DrawSketch(CBase_SGT& c);

  // One calculation of the current section into the book (null: no book),
  // its result drawings and intermediate results into the work folder under
  // the names of the result list. The outcome as LastOutcome gives it;
  // kRunBadInput for a shape or load refused before anything was written.
  int Calculate(FILE* book);
  // Whether the last Calculate computed the states of every pass it ran and
  // wrote their figures: a run without them leaves no result set.
  bool HasResults() const;
  // The picture of the bar faces the book shows, written beside it.
  static std::string FacesPictureFile(const std::string& base);
  // The result entries whose drawings close the book, in the book's order.
  static const int* BookDrawingEntries(int* count);
  // The outcome of the last Calculate over its passes: with the crack pass,
  // 0 both passes succeeded, 1 only the crack pass failed, 2 only the design
  // pass failed, −2 both failed; without it, 0 or −1. A pass fails when any
  // of its runs did not end agreed.
  int LastOutcome() const { return m_nLastOutcome; }
  // The results of the design and crack passes of the last Calculate (0 each
  // run agreed, else the first other RunOutcome; −1 a pass that did not run).
  int LastPassResult(int pass) const { return pass == 0 || pass == 1 ? m_nPassResult[pass] : -1; }

  // Steps of Calculate, public for the program's own book and tests.
  int WriteReportHeader(FILE* report, const std::string& base) const;
  void WriteMidHeader(FILE* fp) const;
  // Runs the section over count combinations for one pass (0 design, 1
  // crack widths): captions into both streams, then the section's runs.
  int RunPasses(FILE* report, FILE* mid, lining::CLiningSection* section, int count, int pass);
  // The names of the section types, the two last without a shape of their
  // own; "" past them.
  static constexpr int kSectionTypeNames = 16;
  static const char* SectionTypeName(int type);
  // The item works in concrete and steel.
  int Is_HNT_GangJin() override { return 1; }
  // Refreshes m_bOpenSection and m_bStructSymmetric from the chosen shape;
  // a type outside the table leaves both as they are. Returns 1.
  int UpdateOpenSection();
  // Every section object reads the item's loads, code and bars through its
  // back-pointer: all fourteen point at this item.
  void BindSections();

  int m_nSectionType = 3;
  int m_nSegments = 10;
  int m_bIntermediate = 1;
  FILE* m_pMidFile = nullptr;  // the intermediate-results stream while calculating
  bool m_bFiguresWritten = false;  // the last Calculate's figures reached their files
  // The drawings of one Calculate, null outside it: the result drawing, the
  // enlarged outline with the bars (shown inside the result drawing, never on
  // its own) and the diagrams of axial force, shear, moment, tangential and
  // normal displacement, rotation, rock resistance and the deformed shape.
  CBase_SGT* m_pResultDxf = nullptr;
  CBase_SGT* m_pOutlineDxf = nullptr;
  CBase_SGT* m_pDiagramDxf[8] = {};
  CLiningSeismic m_Seismic;
  CLiningDesignCode m_Code;
  CLiningReinforcement m_Reinforcement;
  CLiningCombination m_Combination;
  CLiningLoads m_Loads;
  // The bar areas (mm2) the design pass chose for the inner and outer face of
  // each output section, in output order, and the crack pass's place in
  // them: the crack pass checks and raises those same areas.
  std::vector<int> m_arrInner, m_arrOuter;
  int m_nOutputIndex = 0;
  // Whether the chosen type stands open on two supports with a choice of
  // structure symmetry, and that choice (1 for the closed types).
  int m_bOpenSection = 0;
  int m_bStructSymmetric = 1;

 private:
  int ReadBody(FILE* fp);
  // One section's block; false when it is refused, the section unchanged.
  bool ReadSection(int type, FILE* fp);
  std::string SectionFileError(int type, const std::string& block);
  void WriteBody(FILE* fp) const;
  std::array<std::unique_ptr<lining::CLiningSection>, kSectionTypes> m_sections;
  std::string m_strFileError;
  int m_nLastOutcome = 0;
  int m_nPassResult[2] = {-1, -1};
};
