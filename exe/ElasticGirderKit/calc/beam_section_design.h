// The reinforcement of one cross-section of the interaction method: the
// longitudinal bars for a pair of moments (one may sag, the other hog) and
// the stirrups for a shear, by the building or the hydraulic concrete code.
// One calculator serves a whole calculation; its design object is made
// anew for every section because the shape decides which one designs it.
#pragma once

#include <memory>

#include "calc/beam_records.h"
#include "calc/beam_section.h"

class PJ_BEAM;

class CBeamSectionDesign {
 public:
  CBeamSectionDesign();
  virtual ~CBeamSectionDesign();
  CBeamSectionDesign(const CBeamSectionDesign&) = delete;
  CBeamSectionDesign& operator=(const CBeamSectionDesign&) = delete;

  void SetParams(const CBeamReinforceData* params) { m_pParams = params; }
  // Moments in N mm (bottom tension positive), shear in N; clears the flags.
  void SetForces(float moment1, float moment2, float shear);
  // The design object of the section's shape (rectangle, or flanged for
  // the other codes), built for the code edition m_nCodeChoice names.
  void CreateFacade();
  // Materials and covers of the parameters into the design object.
  void InitCode();
  // 1 after a design; 0, the previous results kept, when there is no
  // section, no design object or parameters, or the shape is not designed
  // (box, circle, ring).
  int Design();

  int m_nCodeChoice = 0;        // 1 GB 50010-2010, otherwise SL 191-2008
  float m_fHydroFactor = 1.2f;  // handed to the hydraulic code's design object
  const CBeamReinforceData* m_pParams = nullptr;
  const CBeamSection* m_pSection = nullptr;
  int m_nOption = 1;
  float m_fMoment1 = 0, m_fMoment2 = 0;  // N mm
  float m_fShear = 0;                    // N
  float m_fAsTop = 0, m_fAsBottom = 0;   // mm^2
  float m_fAvs = 0;                      // stirrup area over its spacing, mm^2/mm
  int m_bTopShort = 0, m_bBottomShort = 0;
  int m_bTopOverRatio = 0, m_bBottomOverRatio = 0;
  int m_bShearShort = 0;

 private:
  std::unique_ptr<PJ_BEAM> m_pFacade;
  int m_nFacadeShape = -1;  // the shape code the design object was made for
};
