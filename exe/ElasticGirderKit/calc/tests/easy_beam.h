// A free beam built as the interaction method builds it: one line member
// on the x axis, cut into elements, on one foundation element; solved, with
// the element ends' settlements and internal forces as the books read them.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "calc/beam_easy_model.h"
#include "calc/beam_interact.h"
#include "meshx/ele_beam2d.h"

// The model's foundation element, found as the reactions find it: the element
// of its type among the model's elements; none before it is built.
inline const CFoundationElement* FoundationOf(const CBeamEasyModel& m) {
  for (const CFemElement* e : m.m_aElement)
    if (e->m_nType == kFoundationElementType) return static_cast<const CFoundationElement*>(e);
  return nullptr;
}

// An interaction item whose foundation is a Winkler bed of K (kN/m^3).
inline std::unique_ptr<CBeamInteractItem> WinklerBed(double K) {
  auto item = std::make_unique<CBeamInteractItem>();
  item->model = 0, item->base.bedCoefficient = static_cast<float>(K);
  return item;
}

// One on an elastic half-space (model 1) or half-plane (3) of E0 (MPa) and
// mu0, under a beam of `length` m (its one span).
inline std::unique_ptr<CBeamInteractItem> ElasticGround(int model, double E0, double mu0, double length = 10) {
  auto item = std::make_unique<CBeamInteractItem>();
  item->model = model;
  item->base.foundationModulus = static_cast<float>(E0), item->base.foundationPoisson = static_cast<float>(mu0);
  item->spans.resize(1);
  item->spans[0].length = static_cast<float>(length);
  return item;
}

// A model with an input of its own, as the item holds the two side by side.
struct BeamModel : CBeamEasyModel {
  BeamModel() { m_pEasyData = &input; }
  CFemDataEasy2D input;
};

class EasyBeam {
 public:
  // From x = x0 to x1 (x1 < x0 draws it from its right end), cut into
  // `count` equal elements; E (kPa), I (m^4) and the contact width b (m).
  EasyBeam(double x0, double x1, int count, double E, double I, double b) {
    CFemDataEasy2D& in = model.input;
    for (int i = 0; i < 2; ++i) {
      auto* n = new CJsNode;
      n->m_nID = i + 1, n->m_fx = i == 0 ? x0 : x1, n->m_fy = 0;
      in.m_cNode.push_back(n);
    }
    auto* line = new CJsLine;
    line->m_nID = 1, line->m_nNodeID[0] = 1, line->m_nNodeID[1] = 2;
    line->m_fDivLen = std::fabs(x1 - x0);
    for (int j = 0; j < count; ++j) line->m_cFixedDivPoint.push_back(static_cast<double>(j) / count);
    in.m_cLine.push_back(line);
    member = new CJsLineGouJian;
    member->m_nID = member->m_nJsLineID = 1;
    member->m_fE = E, member->m_fG = E / 2.4, member->m_fMju = 0.2;
    member->m_fA = 1, member->m_fIy = member->m_fIt = I, member->m_fB = b;
    in.m_cLineGJ.push_back(member);
  }
  // Along the model's vertical axis (upward positive), at x (m) from the
  // line's first node.
  void Force(double P, double x) { Load(1, P, 0, 0, x); }
  void Spread(double q1, double q2, double x, double length) { Load(5, q1, q2, x, length); }

  // Built, solved and the reactions recovered: 1.
  int Solve(CBeamInteractItem& foundation) {
    if (BuildFoundationElement(model, foundation) != 1) return 0;
    double factors[2] = {1, 1};
    if (!FoundationReactions(model, factors)) return 0;
    beams = model.Beams();
    return 1;
  }

  // Element e's settlement, moment and shear just inside its start (end 0)
  // or its end (end 1), in the engine's signs.
  double W(size_t e, int end) const {
    double xs[2], w[2];
    beams[e]->GetCurveWeiYi(1, xs, w);
    return w[end];
  }
  double EndForce(size_t e, int end, int kind) const {
    CArray<float, float> pos, left, right;
    beams[e]->GetCurveNeiLi(kind, 1, pos, left, right);
    return end == 0 ? right[0] : left[pos.GetSize() - 1];
  }
  double Moment(size_t e, int end) const { return EndForce(e, end, 7); }
  double Shear(size_t e, int end) const { return EndForce(e, end, 5); }
  // The reaction per unit length at element e's start or end.
  double Reaction(size_t e, int end) const { return beams[e]->m_fFanLi[end]; }
  // What the ground pushes back at every node: reaction times tributary
  // length, plus the edge loads' part.
  double PushSum() const {
    const CFoundationElement& f = *FoundationOf(model);
    double sum = 0;
    for (int i = 0; i < f.count; ++i) {
      const double p = i + 1 < f.count ? Reaction(i, 0) : Reaction(i - 1, 1);
      sum += (f.length[i] > 0.000001 ? p * f.length[i] : p) + f.equivLoad[i];
    }
    return sum;
  }

  BeamModel model;
  CJsLineGouJian* member = nullptr;  // owned by the input
  std::vector<CEleBeamH2D*> beams;

 private:
  void Load(int type, double p1, double p2, double p3, double p4) {
    auto* l = new CJsLineLoad;
    l->m_nID = static_cast<int>(member->m_cLoad.size()) + 1, l->m_nGongKuangHao = 1, l->m_nType = type;
    l->m_fP[1] = p1, l->m_fP[2] = p2, l->m_fP[3] = p3, l->m_fP[4] = p4;
    member->m_cLoad.push_back(l);
  }
};
