/*
 * Designs the steel of one beam section at a time and gathers the largest amounts in the item's
 * reinforcement data. The constructor clears the earlier results, sets the global code edition and
 * then initialises one PJ_BEAM with the item's materials. Design reuses that object for left
 * bending, right bending and shear in turn, so the results of one run are taken out before the
 * next set_value. The item is held by reference and must outlive the design object.
 */
#include "calc/guo_rebar.h"

#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"

CGuoRebarDesign::CGuoRebarDesign(CBeamGuoItem& item) : m_item(item) {
  item.reinforcement.ResetResults();
  item.reinforcement.shearSectionOk = 1;
  G_guifan = item.base.codeKind == 1 ? 2010 : 2008;
  m_pBeam = std::make_unique<PJ_BEAM>();
  const CBeamReinforceData& r = item.reinforcement;
  const int cover = static_cast<int>(r.cover);
  m_pBeam->Ini(r.concreteGrade, r.mainBarGrade, r.stirrupGrade, 0, cover, cover, BEAM_ORDINARY, 1, 1);
}

// Defined here, where PJ_BEAM is a complete type, as the unique_ptr needs to delete it.
CGuoRebarDesign::~CGuoRebarDesign() = default;

GuoSectionRebar CGuoRebarDesign::Design(float ML, float QL, float MR, float QR) {
  GuoSectionRebar out;
  CBeamReinforceData& r = m_item.reinforcement;
  if (m_item.base.reinforce != 1) return out;
  m_item.base.ApplyFactor(&ML, &QL);
  m_item.base.ApplyFactor(&MR, &QR);
  // The face in tension is decided in N mm: a moment of a few N mm, as at a
  // free end, already puts the least steel on the face it stretches.
  ML *= 1e6f, MR *= 1e6f;
  const float b = m_item.span.width * 1000, h = m_item.span.height * 1000;
  const float V = std::max(std::fabs(QL), std::fabs(QR)) * 1000;
  PJ_BEAM& beam = *m_pBeam;
  auto bend = [&](float M, float Q) {
    beam.set_value(M, Q * 1000, 0, b, h, 1, 1.2f, 0, 0, 1.0f);
    if (r.arrangement == 0) beam.Bent_DJ();
    else beam.Bent_SJ();
  };
  bend(ML, QL);
  out.over = beam.m_bMsg[0] != 0;
  const float as = beam.m_fAs > 0.000001f ? beam.m_fAs : 0, as1 = beam.m_fAs1 > 0.000001f ? beam.m_fAs1 : 0;
  // A negative moment stretches the upper face, so the main steel as goes there and as1 to the
  // lower face; otherwise the two change places.
  if (ML <= -0.001f) out.upper = as, out.lower = as1, out.rhoOver = beam.m_bMsg[1] != 0;
  else out.upper = as1, out.lower = as;
  bend(MR, QR);
  if (beam.m_bMsg[0]) out.over = true;
  const float bs = beam.m_fAs, bs1 = beam.m_fAs1;
  const float upper = MR <= -0.001f ? bs : bs1, lower = MR <= -0.001f ? bs1 : bs;
  // Both moments act at the same section, so each face keeps the larger of its two demands.
  if (upper - out.upper > 0.000001f) out.upper = upper;
  if (lower - out.lower > 0.000001f) out.lower = lower;
  beam.set_value(0, V, 0, b, h, 1, 1.2f, 0, 0, 1.0f);
  beam.Sheer();
  out.shearFail = beam.m_bMsg[0] != 0;
  const float avs = beam.m_fAv > 0.000001f ? beam.m_fAv : 0;
  out.upper *= r.adjustFactor;
  out.lower *= r.adjustFactor;
  // Steel per unit length becomes steel per spacing: 0.5 at a spacing of 200 with a factor of 1.1
  // gives 110.
  out.Av = avs * r.stirrupSpacing * r.adjustFactor;
  // A section whose bending design failed does not enter the bending maxima; the stirrup maximum
  // below takes every designed section.
  if (!out.over && !(r.arrangement == 0 && out.rhoOver)) {
    if (out.lower - r.maxLowerAs > 0.000001f) r.maxLowerAs = out.lower;
    if (out.upper - r.maxUpperAs > 0.000001f) r.maxUpperAs = out.upper;
  }
  if (out.Av - r.maxAv > 0.000001f) r.maxAv = out.Av;
  if (out.shearFail) r.shearSectionOk = 0;
  return out;
}
