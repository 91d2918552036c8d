#include "calc/beam_interact_calc.h"

#include "calc/beam_interact_book.h"
#include "calc/beam_section_design.h"

#include <algorithm>
#include <cmath>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"

namespace {

// 0 after a message when a load of the span does not lie on it.
int LoadsLieOnSpan(const CBeamSpanEx& span, int index) {
  const float L = span.length, tol = 1e-4f;
  for (size_t i = 0; i < span.loads.size(); ++i) {
    const CBeamLoad& l = *span.loads[i];
    bool on = true;
    switch (l.kind) {
      case 0:
      case 1:
        on = l.X1 >= -tol && l.X1 <= L + tol;
        break;
      case 2:
      case 3:
        break;
      case 4:
        on = l.X1 >= 0 && l.X1 <= L / 2 + tol;
        break;
      case 5:
        on = l.X1 >= -tol && l.X2 >= 0 && l.X1 + l.X2 <= L + tol;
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

int CBeamInteractResult::Calculate(CBeamInteractItem& it) {
  item = &it;
  spans.clear(), nodeX.clear(), nodeReaction.clear(), greatestReaction = 0;
  spanCount = 0, beamElementCount = 0;
  if (it.spans.empty()) return tell_error(201, "没有梁跨，不能计算!"), 0;
  for (size_t s = 0; s < it.spans.size(); ++s) {
    const float L = it.spans[s].length;
    if (!(L > 1e-6f)) {
      tell_error1(201, "第 %d 跨的跨长 %.3f m 不大于零，不能计算!", static_cast<int>(s + 1), L);
      return 0;
    }
    if (!LoadsLieOnSpan(it.spans[s], static_cast<int>(s))) return 0;
  }
  const CBeamInteractBaseData& p = it.base;
  // The beam's material: the concrete of its grade, or the item's own values.
  float E = p.beamModulus * 1e4f, nu = p.beamPoisson;
  if (p.userMaterial == 0) {
    Con_Prop c;
    if (!get_rc_property(it.reinforce.concreteGrade, &c)) {
      tell_error1(201, "混凝土强度等级 C%d 不存在，不能计算!", it.reinforce.concreteGrade);
      return 0;
    }
    E = c.Ec, nu = c.nu;
  }
  const float G = E / (2 * nu + 2);
  spanCount = static_cast<int>(it.spans.size());
  CBeamEasyModel& fem = it.femModel;
  model = &fem, input = &it.easyInput;
  fem.m_pEasyData = input;
  fem.quiet = it.quiet;
  CFemDataEasy2D& in = *input;
  in.Clear(), in.Init();
  fem.Clear(), fem.Init();
  // Nodes at the joints, with their supports.
  float x = 0;
  for (int k = 0; k <= spanCount; ++k) {
    auto* n = new CJsNode;
    n->m_nID = k + 1, n->m_fx = x, n->m_fy = 0, n->m_fAngle = 0;
    const int support = k == 0 ? it.leftSupport : k == spanCount ? it.rightSupport : it.spans[k - 1].rightSupport;
    if (support == 1) n->m_eYS[0] = n->m_eYS[1] = n->m_eYS[2] = FEM_YUESHU_FIXED;
    if (support == 2) n->m_eYS[0] = FEM_YUESHU_FIXED;
    in.m_cNode.push_back(n);
    if (k < spanCount) x += it.spans[k].length;
  }
  int loadId = 1;
  for (int k = 0; k < spanCount; ++k) {
    const CBeamSpanEx& sp = it.spans[k];
    const float L = sp.length;
    // One line a span, divided only at its element points.
    auto* line = new CJsLine;
    line->m_nID = k + 1;
    line->m_nNodeID[0] = k + 1, line->m_nNodeID[1] = k + 2;
    line->m_bArc = 0;
    int n = 1000;
    float e = p.minElementLength;
    if (!it.DivideSpan(L, n, e)) return 0;
    for (int j = 0; j < n; ++j) line->m_cFixedDivPoint.push_back(static_cast<float>(j) * e / L);
    line->m_fDivLen = L;
    in.m_cLine.push_back(line);
    float w = 0;
    sp.section.GetBottomWidth(&w);
    auto* m = new CJsLineGouJian;
    m->m_nID = m->m_nJsLineID = k + 1;
    m->m_bVirtual = 0, m->m_bJiao[0] = m->m_bJiao[1] = 0;
    // The section's values are single precision, as the books print them.
    m->m_fE = 1000 * E, m->m_fG = 1000 * G, m->m_fMju = nu;
    m->m_fA = sp.section.m_fArea * 1e-6f, m->m_fIy = m->m_fIt = sp.section.m_fInertia * 1e-12f;
    m->m_fB = w / 1000, m->m_fK = 0, m->m_fFai = 0;
    auto load = [&](int type, double p1, double p2, double p3, double p4) {
      auto* l = new CJsLineLoad;
      l->m_nID = loadId++, l->m_nGongKuangHao = 1, l->m_nType = type;
      l->m_fP[1] = p1, l->m_fP[2] = p2, l->m_fP[3] = p3, l->m_fP[4] = p4;
      m->m_cLoad.push_back(l);
    };
    // The model's vertical axis points up: downward loads are negative.
    const float self = -(sp.section.m_fArea * 1e-6f * std::max(p.beamUnitWeight, 0.0f) * p.deadFactor) *
                       (p.selfWeight == 1 ? 1.0f : 0.0f);
    load(2, self, 0, 0, 0);
    load(2, -(p.deadFactor * p.fullDeadLoad), 0, 0, 0);
    load(2, -(p.liveFactor * p.fullLiveLoad), 0, 0, 0);
    for (const auto& l : sp.loads) {
      const float f = l->loadClass == 1 ? p.deadFactor : p.liveFactor;
      switch (l->kind) {
        case 0: load(1, -f * l->P1, 0, 0, l->X1); break;
        case 1: load(1, 0, 0, f * l->P1, l->X1); break;
        case 2: load(2, -f * l->P1, 0, 0, 0); break;
        case 3: load(4, -f * l->P1, 0, 0, 0); break;
        case 4: load(3, -f * l->P1, l->X1, 0, 0); break;
        case 5: load(5, -f * l->P1, -f * l->P2, l->X1, l->X2); break;
        default: break;
      }
    }
    in.m_cLineGJ.push_back(m);
  }
  fem.Clear(), fem.Init();
  fem.m_nLoadCaseNum = 1;
  if (BuildFoundationElement(fem, it) != 1) {
    // A fill that failed has told why; only a model that got as far as its
    // foundation element failed in the solve.
    const bool built = std::any_of(fem.m_aElement.begin(), fem.m_aElement.end(),
                                   [](const CFemElement* e) { return e->m_nType == kFoundationElementType; });
    if (built) tell_error(201, "错误：梁与地基的有限元模型不能求解，请修改数据再计算!");
    return 0;
  }
  beamElementCount = static_cast<int>(fem.m_aElement.size()) - 1;
  double factors[2] = {1.0, 1.0};
  if (!FoundationReactions(fem, factors) || beamElementCount + 1 != static_cast<int>(fem.m_aNode.size())) return 0;
  CollectSpanResults();
  MapReactions();
  DesignReinforcement();
  // The sketch's sizes come first, as its drawing would set them: the
  // result diagrams take their heights from them whether or not anything is
  // written. The drawings and books of a finished calculation replace the
  // last ones together; without a work folder nothing is written.
  it.DeriveDrawingSizes();
  if (G_strWorkPath.IsEmpty()) return 1;
  if (!it.WriteSketchFile())
    return tell_error1(201, "计算简图文件写不出 : %s", (G_strWorkPath + it.GetDxfFileName(0)).GetString()), 0;
  if (!DrawResults(it))
    return tell_error1(201, "计算结果图文件写不出 : %s", (G_strWorkPath + it.GetDxfFileName(1)).GetString()), 0;
  if (!WriteInteractBooks(it, *this))
    return tell_error1(201, "计算书文件写不出 : %s", (G_strWorkPath + it.GetRtfFileName(0)).GetString()), 0;
  return 1;
}

int CBeamInteractResult::CoupleStandsAt(int a, float s) const {
  const CBeamSpanEx& span = item->spans[a];
  const float L = span.length;
  if (!(L >= tolerance)) return 0;
  for (const auto& l : span.loads)
    if (l->kind == 1 && std::fabs(l->X1 / L - s) < 1e-4f) return 1;
  return 0;
}

int CBeamInteractResult::ForceStandsAt(int a, float s) const {
  const CBeamSpanEx& span = item->spans[a];
  const float L = span.length;
  if (!(L >= tolerance)) return 0;
  for (const auto& l : span.loads) {
    if (l->kind == 0 && std::fabs(l->X1 / L - s) < 1e-4f) return 1;
    if (l->kind == 5 && (std::fabs(l->X1 / L - s) < 1e-4f || std::fabs((l->X1 + l->X2) / L - s) < 1e-4f)) return 1;
  }
  return 0;
}

namespace {

// Shear (first) and moment (third) of a member at a fraction of its line.
float ShearAt(const CJsLineGouJian& m, double s) {
  double f[3];
  m.GetMidNeiLi(f, s);
  return static_cast<float>(f[0]);
}
float MomentAt(const CJsLineGouJian& m, double s) {
  double f[3];
  m.GetMidNeiLi(f, s);
  return static_cast<float>(f[2]);
}

}  // namespace

void CBeamInteractResult::CollectEndValues(int a, float s, int t) {
  const CJsLineGouJian& m = *input->m_cLineGJ[a];
  CBeamSpanResult& r = spans[a];
  const float dM = CoupleStandsAt(a, s) ? 1e-5f : 0.0f, dQ = ForceStandsAt(a, s) ? 1e-5f : 0.0f;
  for (float moment : {MomentAt(m, s - dM), MomentAt(m, s + dM)}) {
    if (moment > tolerance) r.positiveMoment[t] = std::max(r.positiveMoment[t], moment);
    else r.negativeMoment[t] = std::min(r.negativeMoment[t], moment);
  }
  const bool last = a + 1 == spanCount;
  const float q = s == 0 ? ShearAt(m, s + dQ) : last ? ShearAt(m, 1 - dQ) : ShearAt(m, s);
  if (std::fabs(q) > std::fabs(r.shear[t])) r.shear[t] = q;
}

void CBeamInteractResult::CollectSpanResults() {
  item->BuildResultPositions();
  spans.assign(static_cast<size_t>(spanCount), CBeamSpanResult());
  float x0 = 0;
  for (int a = 0; a < spanCount; ++a) {
    const CBeamSpanEx& span = item->spans[a];
    const CJsLineGouJian& m = *input->m_cLineGJ[a];
    const float L = span.length;
    CBeamSpanResult& r = spans[a];
    const int count = span.resultPositions.GetSize();
    r.points.assign(static_cast<size_t>(count), CBeamPointResult());
    for (int t = 0; t < 3; ++t) r.positiveMoment[t] = r.negativeMoment[t] = r.shear[t] = 0;
    CollectEndValues(a, 0, 0);
    CollectEndValues(a, 1, 2);
    for (int k = 0; k < count; ++k) {
      const float s = span.resultPositions[k];
      CBeamPointResult& pt = r.points[k];
      pt.x = s * L + x0;
      double w = 0;
      m.GetMidWeiYi(&w, nullptr, s, 0);
      pt.w = static_cast<float>(w * 1000);
      pt.moment[0] = MomentAt(m, s - 1e-6), pt.moment[1] = MomentAt(m, s + 1e-6);
      pt.shear[0] = ShearAt(m, k == 0 ? s + 1e-5 : s - 1e-5);
      pt.shear[1] = ShearAt(m, k + 1 == count ? s - 1e-5 : s + 1e-5);
      for (float moment : pt.moment) {
        if (moment > tolerance) r.positiveMoment[1] = std::max(r.positiveMoment[1], moment);
        else r.negativeMoment[1] = std::min(r.negativeMoment[1], moment);
      }
      for (float q : pt.shear)
        if (std::fabs(q) > std::fabs(r.shear[1])) r.shear[1] = q;
      // Without a force at the point the two sides differ only by the
      // discretisation: the point carries their mean.
      if (!ForceStandsAt(a, s)) pt.shear[0] = pt.shear[1] = (pt.shear[0] + pt.shear[1]) / 2;
    }
    x0 += L;
  }
}

void CBeamInteractResult::MapReactions() {
  const std::vector<CEleBeamH2D*> beams = model->Beams();
  const size_t n = model->m_aNode.size();
  nodeX.assign(n, 0.0f), nodeReaction.assign(n, 0.0f);
  greatestReaction = 0;
  if (n < 2 || beams.size() + 1 < n) return;
  for (size_t k = 0; k < n; ++k) {
    nodeX[k] = static_cast<float>(model->m_aNode[k]->m_dX);
    nodeReaction[k] = static_cast<float>(k + 1 < n ? beams[k]->m_fFanLi[0] : beams[n - 2]->m_fFanLi[1]);
    greatestReaction = std::max(greatestReaction, std::fabs(nodeReaction[k]));
  }
  // The minus turns the model's sign into compression positive.
  for (CBeamSpanResult& span : spans)
    for (CBeamPointResult& pt : span.points)
      for (size_t k = 0; k + 1 < n; ++k) {
        const float xk = nodeX[k], x1 = nodeX[k + 1], pk = nodeReaction[k], p1 = nodeReaction[k + 1];
        if (std::fabs(pt.x - xk) < 1e-6f) pt.p = -pk;
        else if (xk + 1e-6f < pt.x && pt.x < x1 + 1e-6f) pt.p = -(pk + (pt.x - xk) * (p1 - pk) / (x1 - xk));
      }
}

void CBeamInteractResult::DesignReinforcement() {
  CBeamInteractItem& item = *this->item;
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
    }
  }
}
