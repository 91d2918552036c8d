#include "calc/beam_interact_calc.h"

#include "calc/beam_easy_model.h"
#include "calc/beam_interact_book.h"
#include "calc/beam_section_design.h"

#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

int DivideInteractSpan(float L, int& n, float& e) {
  if (!(L > 0) || !(e > 0) || n < 1) {
    tell_error1(201, "梁跨长度 %.3f m 或单元长度 %.3f m 不大于零，不能划分单元!", L, e);
    return 0;
  }
  if (e >= L - 1e-6f) e = L;
  const double k = std::floor(static_cast<double>(L) / e + 0.99);
  if (k > n) e = L / static_cast<float>(n);
  else n = static_cast<int>(k);
  if (n < 5) n = 5, e = L / 5;
  return 1;
}

int BuildResultPositions(const CBeamSpanEx& span, float minElementLength, std::vector<float>& positions) {
  positions.clear();
  const float L = span.length;
  int n = 100;
  float e = minElementLength;
  if (!DivideInteractSpan(L, n, e)) return 0;
  CArray<float, float> list;
  auto add = [&](float s) { AddOneX2Array(list, std::clamp(s, 0.0f, 1.0f), 0, 1e-5f); };
  for (const auto& l : span.loads) {
    if (l->kind == 0 || l->kind == 1) add(l->X1 / L);
    if (l->kind == 4) add(l->X1 / L), add(1 - l->X1 / L);
    if (l->kind == 5) add(l->X1 / L), add((l->X1 + l->X2) / L);
  }
  for (int j = 0; j < n; ++j) add(static_cast<float>(j) * e / L);
  add(0.5f);
  add(1.0f);
  for (int i = 0; i < list.GetSize(); ++i) positions.push_back(list[i]);
  return 1;
}

namespace {

// A force stands at the position s (fraction of the span): a point force, or
// an end of a partial linear load, within 1e-4 of it.
bool ForceStandsAt(const CBeamSpanEx& span, float s) {
  const float L = span.length;
  if (!(L >= 1e-6f)) return false;
  for (const auto& l : span.loads) {
    if (l->kind == 0 && std::fabs(l->X1 / L - s) < 1e-4f) return true;
    if (l->kind == 5 && (std::fabs(l->X1 / L - s) < 1e-4f || std::fabs((l->X1 + l->X2) / L - s) < 1e-4f)) return true;
  }
  return false;
}

}  // namespace

float ReactionAt(const std::vector<float>& nodeX, const std::vector<float>& nodeP, float x) {
  const size_t n = std::min(nodeX.size(), nodeP.size());
  for (size_t k = 0; k < n; ++k)
    if (std::fabs(x - nodeX[k]) < 1e-6f) return nodeP[k];
  for (size_t k = 0; k + 1 < n; ++k)
    if (nodeX[k] < x && x < nodeX[k + 1])
      return nodeP[k] + (x - nodeX[k]) * (nodeP[k + 1] - nodeP[k]) / (nodeX[k + 1] - nodeX[k]);
  return 0;
}

namespace {

// A span load as pieces of linear intensity (kN/m, downward positive) and
// point forces and couples, in span co-ordinates, factored.
struct Piece {
  float a, qa, b, qb;
};
struct Point {
  float x, P, M;
};

// 0 after a message when a load does not lie on its span.
int SpanPieces(const CBeamSpanEx& span, int index, float fDead, float fLive, std::vector<Piece>& pieces,
               std::vector<Point>& points) {
  const float L = span.length, tol = 1e-4f;
  for (size_t i = 0; i < span.loads.size(); ++i) {
    const CBeamLoad& l = *span.loads[i];
    const float f = l.loadClass == 1 ? fDead : fLive;
    bool on = true;
    switch (l.kind) {
      case 0:
      case 1:
        on = l.X1 >= -tol && l.X1 <= L + tol;
        if (on) points.push_back({std::clamp(l.X1, 0.0f, L), l.kind == 0 ? f * l.P1 : 0, l.kind == 1 ? f * l.P1 : 0});
        break;
      case 2:
        pieces.push_back({0, f * l.P1, L, f * l.P1});
        break;
      case 3:
        pieces.push_back({0, 0, L / 2, f * l.P1});
        pieces.push_back({L / 2, f * l.P1, L, 0});
        break;
      case 4:
        on = l.X1 >= 0 && l.X1 <= L / 2 + tol;
        if (on) {
          const float c = std::min(l.X1, L / 2);
          if (c > 0) pieces.push_back({0, 0, c, f * l.P1}), pieces.push_back({L - c, f * l.P1, L, 0});
          if (L - 2 * c > 0) pieces.push_back({c, f * l.P1, L - c, f * l.P1});
        }
        break;
      case 5:
        on = l.X1 >= -tol && l.X2 >= 0 && l.X1 + l.X2 <= L + tol;
        if (on && l.X2 > 0) pieces.push_back({l.X1, f * l.P1, std::min(l.X1 + l.X2, L), f * l.P2});
        break;
      default:
        on = false;
        break;
    }
    if (!on) {
      tell_error1(201, "第 %d 跨第 %d 个荷载（类型 %d）不在梁跨上，请修改数据再计算!", index + 1, static_cast<int>(i + 1),
                  l.kind);
      return 0;
    }
  }
  return 1;
}

}  // namespace

int CBeamInteractResult::Calculate(CBeamInteractItem& item) {
  spans.clear(), nodeX.clear(), nodeReaction.clear(), greatestReaction = 0;
  if (item.spans.empty()) return tell_error(201, "没有梁跨，不能计算!"), 0;
  const CBeamInteractBaseData& p = item.base;
  // The beam's material: the concrete of its grade, or the item's own values.
  float E = p.beamModulus * 1e4f, nu = p.beamPoisson;
  if (p.userMaterial == 0) {
    Con_Prop c;
    if (!get_rc_property(item.reinforce.concreteGrade, &c)) {
      tell_error1(201, "混凝土强度等级 C%d 不存在，不能计算!", item.reinforce.concreteGrade);
      return 0;
    }
    E = c.Ec, nu = c.nu;
  }
  const float q0 = p.deadFactor * p.fullDeadLoad + p.liveFactor * p.fullLiveLoad;
  // The beam as an easy input model: a node at each support, a line member
  // per span divided at today's cuts, its loads in load case 1.
  CBeamEasyModel model;
  model.quiet = item.quiet;
  CFemDataEasy2D& in = model.input;
  std::vector<std::vector<float>> positions(item.spans.size());
  std::vector<std::vector<int>> nodeAt(item.spans.size());  // model node index of each result position
  std::vector<float> nodeXExpected{0};
  auto jsNode = [&](double x, int support) {
    auto* n = new CJsNode;
    n->m_nID = static_cast<int>(in.m_cNode.size()) + 1, n->m_fx = x, n->m_fy = 0;
    if (support == 1) n->m_eYS[0] = n->m_eYS[1] = n->m_eYS[2] = FEM_YUESHU_FIXED;
    if (support == 2) n->m_eYS[0] = FEM_YUESHU_FIXED;
    in.m_cNode.push_back(n);
  };
  jsNode(0, item.leftSupport);
  double x0 = 0;
  int loadId = 1;
  for (size_t s = 0; s < item.spans.size(); ++s) {
    const CBeamSpanEx& sp = item.spans[s];
    const float L = sp.length;
    if (!(L > 1e-6f)) {
      tell_error1(201, "第 %d 跨的跨长 %.3f m 不大于零，不能计算!", static_cast<int>(s + 1), L);
      return 0;
    }
    std::vector<Piece> pieces;
    std::vector<Point> points;
    const float self = std::max(p.beamUnitWeight, 0.0f) * sp.section.m_fArea * 1e-6f * p.deadFactor *
                       (p.selfWeight == 1 ? 1.0f : 0.0f);
    pieces.push_back({0, self + q0, L, self + q0});
    if (!SpanPieces(sp, static_cast<int>(s), p.deadFactor, p.liveFactor, pieces, points)) return 0;
    // Nodes at the model's division and at every result position, so the
    // results are the element ends' and the loads' ends fall on nodes.
    int n = 1000;
    float e = p.minElementLength;
    if (!DivideInteractSpan(L, n, e) || !BuildResultPositions(sp, p.minElementLength, positions[s])) return 0;
    CArray<float, float> cuts;
    for (float r : positions[s]) AddOneX2Array(cuts, r * L, 0, 1e-5f * L);
    for (int j = 0; j < n; ++j) AddOneX2Array(cuts, static_cast<float>(j) * e, 0, 1e-5f * L);
    for (const Piece& pc : pieces) AddOneX2Array(cuts, pc.a, 0, 1e-5f * L), AddOneX2Array(cuts, pc.b, 0, 1e-5f * L);
    jsNode(x0 + L, s + 1 == item.spans.size() ? item.rightSupport : sp.rightSupport);
    auto* line = new CJsLine;
    line->m_nID = static_cast<int>(s) + 1;
    line->m_nNodeID[0] = static_cast<int>(s) + 1, line->m_nNodeID[1] = static_cast<int>(s) + 2;
    line->m_fDivLen = L;
    for (int i = 0; i < cuts.GetSize(); ++i) line->m_cFixedDivPoint.push_back(static_cast<double>(cuts[i]) / L);
    in.m_cLine.push_back(line);
    float w = 0;
    sp.section.GetBottomWidth(&w);
    auto* m = new CJsLineGouJian;
    m->m_nID = m->m_nJsLineID = static_cast<int>(s) + 1;
    // The section's values are single precision, as the books print them.
    m->m_fE = 1000 * E, m->m_fG = 1000 * E / (2 * nu + 2), m->m_fMju = nu;
    m->m_fA = sp.section.m_fArea * 1e-6f, m->m_fIy = m->m_fIt = sp.section.m_fInertia * 1e-12f;
    m->m_fB = w / 1000, m->m_fK = 0, m->m_fFai = 0;
    auto load = [&](int type, double p1, double p2, double p3, double p4) {
      auto* l = new CJsLineLoad;
      l->m_nID = loadId++, l->m_nGongKuangHao = 1, l->m_nType = type;
      l->m_fP[1] = p1, l->m_fP[2] = p2, l->m_fP[3] = p3, l->m_fP[4] = p4;
      m->m_cLoad.push_back(l);
    };
    // The model's vertical axis points up: the loads go in downward negative.
    for (const Piece& pc : pieces)
      if (pc.b - pc.a > 1e-6f * L) load(5, -pc.qa, -pc.qb, pc.a, pc.b - pc.a);
    for (const Point& pt : points) load(1, -pt.P, 0, pt.M, pt.x);
    in.m_cLineGJ.push_back(m);
    std::vector<float> nodeSpanX;
    for (int i = 0; i < cuts.GetSize(); ++i) nodeSpanX.push_back(cuts[i]);
    const size_t first = nodeXExpected.size() - 1;
    for (int i = 1; i < cuts.GetSize(); ++i) nodeXExpected.push_back(static_cast<float>(x0) + cuts[i]);
    for (float r : positions[s]) {
      size_t best = 0;
      for (size_t k = 1; k < nodeSpanX.size(); ++k)
        if (std::fabs(nodeSpanX[k] - r * L) < std::fabs(nodeSpanX[best] - r * L)) best = k;
      nodeAt[s].push_back(static_cast<int>(first + best));
    }
    x0 += L;
  }
  model.Clear(), model.Init();
  model.m_nLoadCaseNum = 1;
  if (BuildFoundationElement(model, item) != 1) {
    // A fill that failed has told why; only a model that got as far as its
    // foundation element failed in the solve.
    const bool built = std::any_of(model.m_aElement.begin(), model.m_aElement.end(),
                                   [](const CFemElement* e) { return e->m_nType == kFoundationElementType; });
    if (built) tell_error(201, "错误：梁与地基的有限元模型不能求解，请修改数据再计算!");
    return 0;
  }
  double factors[2] = {1.0, 1.0};
  if (!FoundationReactions(model, factors)) return 0;
  const std::vector<CEleBeamH2D*> beams = model.Beams();
  const size_t nn = model.m_aNode.size();
  if (nn != nodeXExpected.size() || beams.size() + 1 != nn) {
    tell_error(201, "错误：梁的有限元模型节点与梁跨划分不一致，不能计算!");
    return 0;
  }
  // End forces: with the vertical axis up the engine's are the books' signs
  // (moment positive with the bottom in tension, shear dM/dx).
  const size_t nb = beams.size();
  auto endForces = [&](std::vector<float>& mS, std::vector<float>& mE, std::vector<float>& qS,
                       std::vector<float>& qE) {
    mS.assign(nb, 0), mE.assign(nb, 0), qS.assign(nb, 0), qE.assign(nb, 0);
    for (size_t k = 0; k < nb; ++k)
      for (int kind : {7, 5}) {
        CArray<float, float> pos, left, right;
        beams[k]->GetCurveNeiLi(kind, 1, pos, left, right);
        if (pos.GetSize() < 2) continue;
        (kind == 7 ? mS : qS)[k] = right[0], (kind == 7 ? mE : qE)[k] = left[pos.GetSize() - 1];
      }
  };
  // The beam elements carry the ground's push along them since the
  // reactions were recovered: their end forces are the books' directly.
  std::vector<float> cMS, cME, cQS, cQE;
  endForces(cMS, cME, cQS, cQE);
  // Node values: element k starts at node k, the last element ends at the last node.
  std::vector<float> w(nn), M[2], Q[2];
  for (auto* v : {&M[0], &M[1], &Q[0], &Q[1]}) v->assign(nn, 0.0f);
  nodeX.resize(nn), nodeReaction.resize(nn);
  for (size_t k = 0; k < nb; ++k) {
    CEleBeamH2D* beam = beams[k];
    double xs[2], d[2];
    beam->GetCurveWeiYi(1, xs, d);
    w[k] = static_cast<float>(d[0]), w[k + 1] = static_cast<float>(d[1]);
    M[1][k] = cMS[k], Q[1][k] = cQS[k];
    M[0][k + 1] = cME[k], Q[0][k + 1] = cQE[k];
    nodeReaction[k] = static_cast<float>(beam->m_fFanLi[0]);
    nodeReaction[k + 1] = static_cast<float>(beam->m_fFanLi[1]);
  }
  M[0][0] = M[1][0], Q[0][0] = Q[1][0], M[1][nn - 1] = M[0][nn - 1], Q[1][nn - 1] = Q[0][nn - 1];
  for (size_t k = 0; k < nn; ++k) {
    nodeX[k] = static_cast<float>(model.m_aNode[k]->m_dX);
    greatestReaction = std::max(greatestReaction, std::fabs(nodeReaction[k]));
  }
  spans.assign(item.spans.size(), CBeamSpanResult());
  for (size_t s = 0; s < item.spans.size(); ++s) {
    CBeamSpanResult& res = spans[s];
    for (size_t i = 0; i < positions[s].size(); ++i) {
      const int k = nodeAt[s][i];
      CBeamPointResult pt;
      pt.x = nodeX[k];
      pt.w = w[k] * 1000;
      // The model's reactions are negative where the ground is pressed.
      pt.p = -ReactionAt(nodeX, nodeReaction, pt.x);
      // At a span's ends only the span's own side counts.
      const bool first = i == 0, last = i + 1 == positions[s].size();
      pt.moment[0] = first ? M[1][k] : M[0][k], pt.moment[1] = last ? M[0][k] : M[1][k];
      pt.shear[0] = first ? Q[1][k] : Q[0][k], pt.shear[1] = last ? Q[0][k] : Q[1][k];
      const int place = first ? 0 : last ? 2 : 1;
      for (int t : {place, 1}) {
        for (float m : pt.moment) {
          if (m > 1e-6f) res.positiveMoment[t] = std::max(res.positiveMoment[t], m);
          else res.negativeMoment[t] = std::min(res.negativeMoment[t], m);
        }
        for (float q : pt.shear)
          if (std::fabs(q) > std::fabs(res.shear[t])) res.shear[t] = q;
      }
      // Without a force at the point the two element ends differ only by the
      // discretisation: the point carries their mean.
      if (!ForceStandsAt(item.spans[s], positions[s][i])) pt.shear[0] = pt.shear[1] = (pt.shear[0] + pt.shear[1]) / 2;
      res.points.push_back(pt);
    }
  }
  DesignReinforcement(item);
  // The drawings and books of a finished calculation replace the last ones together.
  item.WriteSketchFile();
  DrawResults(item);
  WriteInteractBooks(item, *this);
  return 1;
}

void CBeamInteractResult::DesignReinforcement(CBeamInteractItem& item) {
  if (item.base.reinforce != 1) return;
  CBeamReinforceData& r = item.reinforce;
  CBeamSectionDesign design;
  design.SetParams(&r);
  design.m_nCodeChoice = item.base.codeKind;
  design.m_fHydroFactor = item.base.structuralFactor;
  r.ResetResults();
  r.shearSectionOk = 1;
  const float factor = item.base.importanceFactor;
  for (size_t s = 0; s < spans.size() && s < item.spans.size(); ++s) {
    const CBeamSection& section = item.spans[s].section;
    int shape = 0;
    if (!section.GetDesignShape(&shape)) continue;
    CBeamSpanResult& res = spans[s];
    for (int t = 0; t < 3; ++t) {
      design.m_pSection = &section;
      design.SetForces(res.positiveMoment[t] * 1e6f * factor, res.negativeMoment[t] * 1e6f * factor,
                       res.shear[t] * 1e3f * factor);
      design.CreateFacade();
      design.InitCode();
      if (!design.Design()) break;
      res.designed = 1;
      res.topAs[t] = design.m_fAsTop, res.bottomAs[t] = design.m_fAsBottom;
      res.stirrupAs[t] = design.m_fAvs * r.stirrupSpacing;
      res.topShort[t] = design.m_bTopShort, res.bottomShort[t] = design.m_bBottomShort;
      res.topOverRatio[t] = design.m_bTopOverRatio, res.bottomOverRatio[t] = design.m_bBottomOverRatio;
      res.sectionFail[t] = design.m_bShearShort;
      r.maxUpperAs = std::max(r.maxUpperAs, res.topAs[t]);
      r.maxLowerAs = std::max(r.maxLowerAs, res.bottomAs[t]);
      r.maxAv = std::max(r.maxAv, res.stirrupAs[t]);
      if (res.sectionFail[t]) r.shearSectionOk = 0;
    }
  }
}
