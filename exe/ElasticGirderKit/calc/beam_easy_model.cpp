#include "calc/beam_easy_model.h"

#include "drawkit3d/messages.h"
#include "meshx/ele_beam2d.h"

std::vector<CEleBeamH2D*> CBeamEasyModel::Beams() const {
  std::vector<CEleBeamH2D*> beams;
  for (CFemElement* e : m_aElement)
    if (e->m_nType == FEM_BEAM_H2D) beams.push_back(static_cast<CEleBeamH2D*>(e));
  return beams;
}
