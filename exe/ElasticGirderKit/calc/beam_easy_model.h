// The interaction method's model: the beam as line members of an easy 2D
// input model, meshed by the engine's converter, with no ground of their
// own; one foundation element joins every node.
#pragma once

#include <vector>

#include "calc/beam_fem.h"
#include "meshx/easy2d_convert.h"

// Its easy input is the item's, pointed at by each calculation.
class CBeamEasyModel : public CFemEasyH2D {
 public:
  CBeamEasyModel() = default;
  ~CBeamEasyModel() override { Clear(); }
  CBeamEasyModel(const CBeamEasyModel&) = delete;
  CBeamEasyModel& operator=(const CBeamEasyModel&) = delete;

  // The beam elements in the order of the members and along each line.
  std::vector<CEleBeamH2D*> Beams() const;

  // 0 lists the foundation matrices, the edge-load settlements and the
  // reaction vectors among the calculation messages.
  int quiet = 1;
};

class CBeamInteractItem;

// Fills the model from its input, joins the foundation element over every
// node (with the nodes' tributary areas and lengths) last and solves: the
// result of the solution (1 solved), 0 when the model cannot be filled or
// the foundation element not built.
int BuildFoundationElement(CBeamEasyModel& model, CBeamInteractItem& item);
// The displacements combined with the factors, then R = K U at the nodes
// and the reactions per unit length at both ends of the model's first
// n - 1 elements (element i from node i to node i + 1), less the edge
// loads' part, over the nodes' tributary lengths, stored on those beam
// elements; 1, or 0 after a message.
int FoundationReactions(CBeamEasyModel& model, double* factors);
