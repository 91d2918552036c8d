#include "calc/beam_section_design.h"

#include <algorithm>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"

CBeamSectionDesign::CBeamSectionDesign() = default;
CBeamSectionDesign::~CBeamSectionDesign() = default;

void CBeamSectionDesign::SetForces(float moment1, float moment2, float shear) {
  m_fMoment1 = moment1, m_fMoment2 = moment2, m_fShear = shear;
  m_bTopShort = m_bBottomShort = m_bTopOverRatio = m_bBottomOverRatio = m_bShearShort = 0;
}

void CBeamSectionDesign::CreateFacade() {
  int code = 0;
  if (m_pSection) m_pSection->GetDesignShape(&code);
  // A design object keeps the edition it was built under, so the edition
  // is chosen before it is built rather than only in InitCode.
  G_guifan = m_nCodeChoice == 1 ? 2010 : 2008;
  if (code == 0) m_pFacade = std::make_unique<PJ_BEAM>();
  else m_pFacade = std::make_unique<PJ_BEAM_I>();
  m_nFacadeShape = code;
}

void CBeamSectionDesign::InitCode() {
  G_guifan = m_nCodeChoice == 1 ? 2010 : 2008;
  if (!m_pFacade || !m_pParams) return;
  if (m_nCodeChoice != 1) m_pFacade->m_fSG2008A = m_fHydroFactor;
  const int a = static_cast<int>(m_pParams->cover);
  m_pFacade->Ini(m_pParams->concreteGrade, m_pParams->mainBarGrade, m_pParams->stirrupGrade, 0, a, a,
                 BEAM_ORDINARY, 1, 1);
}

int CBeamSectionDesign::Design() {
  if (!m_pSection || !m_pParams) return 0;
  int code = 0;
  if (!m_pSection->GetDesignShape(&code) || code < 0 || code > 3) return 0;
  if (!m_pFacade) return 0;
  float b = 0, h = 0, bf = 0, hf = 0, bft = 0, hft = 0;
  m_pSection->GetDesignSizes(&b, &h, &bf, &hf, &bft, &hft);
  PJ_BEAM& f = *m_pFacade;
  // A flanged section needs the flanged design object; one built for a
  // rectangle is used as a rectangle.
  auto* flanged = m_nFacadeShape != 0 ? dynamic_cast<PJ_BEAM_I*>(m_pFacade.get()) : nullptr;
  const bool single = m_pParams->arrangement == 0;
  float top[2] = {0, 0}, bottom[2] = {0, 0};
  const float moments[2] = {m_fMoment1, m_fMoment2};
  bool turned = false;
  for (int k = 0; k < 2; ++k) {
    const float M = moments[k];
    // The design object takes its upper flange as the compression flange.
    // A hogging moment compresses the bottom, so the section is handed over
    // turned upside down; otherwise the wide top flange of an I shape would
    // count as compression concrete where it is in tension, and the top bars
    // come out short.
    turned = flanged && M <= 1;
    if (turned) flanged->set_value(M, m_fShear, 0, b, h, bft, hft, bf, hf, m_nOption, 1.0f, 0, 0, 1.0f);
    else if (flanged) flanged->set_value(M, m_fShear, 0, b, h, bf, hf, bft, hft, m_nOption, 1.0f, 0, 0, 1.0f);
    else f.set_value(M, m_fShear, 0, b, h, m_nOption, 1.0f, 0, 0, 1.0f);
    if (single) {
      f.Bent_DJ();
      f.m_fAs1 = f.m_fRouMinYa * m_pSection->m_fArea;
    } else {
      f.Bent_SJ();
    }
    const int shortFlag = f.m_bMsg[0] != 0, overFlag = single && f.m_bMsg[1] != 0;
    if (M > 1) {
      bottom[k] = f.m_fAs, top[k] = f.m_fAs1;
      if (shortFlag) m_bBottomShort = 1;
      if (overFlag) m_bBottomOverRatio = 1;
    } else {
      top[k] = f.m_fAs, bottom[k] = f.m_fAs1;
      if (shortFlag) m_bTopShort = 1;
      if (overFlag) m_bTopOverRatio = 1;
    }
  }
  m_fAsTop = std::max(top[0], top[1]);
  m_fAsBottom = std::max(bottom[0], bottom[1]);
  // The web height of the shear check is that of the section as it stands.
  if (turned) flanged->set_value(m_fMoment2, m_fShear, 0, b, h, bf, hf, bft, hft, m_nOption, 1.0f, 0, 0, 1.0f);
  f.Sheer();
  m_fAvs = f.m_fAv;
  m_bShearShort = f.m_bMsg[0] != 0;
  return 1;
}
