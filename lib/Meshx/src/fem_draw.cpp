// Model and result drawings of the analysis types.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/messages.h"
#include "meshx/fem_analysis.h"
#include "meshx/fem_symbols.h"

namespace {

constexpr float kPi = 3.1415927f;
// Nodes are placed in metres while the drawing is in millimetres.
constexpr float kMm = 1000.0f;
float F(double v) { return static_cast<float>(v); }

// Selects one load case for a result drawing: the nodes then hold that
// case's displacements and every element its factors (a copy of its own), so
// results asked after the drawing are those of the drawn case throughout.
class CaseSelection {
 public:
  CaseSelection(CFemBase& fem, int loadCase) {
    // An unsolved model is refused as well, even when the case number lies in range.
    m_bValid = loadCase >= 1 && loadCase <= fem.m_nLoadCaseNum && fem.m_bSolved;
    if (!m_bValid) {
      tell_error1(201, "错误：绘图的荷载工况号=%d，超出给定范围 1~%d", loadCase, fem.m_nLoadCaseNum);
      return;
    }
    // One factor per load case, with at least 100 entries. Case 3 sets entry 2 to 1 and leaves the
    // rest at 0, so only that case contributes.
    std::vector<double> factors(static_cast<size_t>(std::max(fem.m_nLoadCaseNum, 100)), 0.0);
    factors[static_cast<size_t>(loadCase) - 1] = 1.0;
    fem.Out_Disp(factors.data());
  }
  bool Valid() const { return m_bValid; }

 private:
  bool m_bValid = false;
};

bool OfType(const CFemElement* e, std::initializer_list<int> types) {
  return std::find(types.begin(), types.end(), e->m_nType) != types.end();
}

// The 2-D fixed-node symbol: a wall rotated 270° at the node.
void FixedSymbol(CBase_SGT* dxf, const CFemNode* n, float s) {
  std::unique_ptr<CBase_SGT> t(NewMemDxf(nullptr));
  t->SetCurColor(dxf->m_nCurColor);
  if (!dxf->m_strCurLType.IsEmpty()) t->SetCurLType(dxf->m_strCurLType);
  DrawFix(t.get(), 0, 0, 0.8f * s);
  dxf->InsertDxf(t.get(), F(n->m_dX * kMm), F(n->m_dY * kMm), 270, 1, 1);
}

void NodeNumber(CBase_SGT* dxf, const CFemNode* n, float s) {
  char t[32];
  std::snprintf(t, sizeof t, "%d", n->m_nNumber);
  // The box is measured in metres, the units the node stands in.
  const float h = s / 20, w = dxf->GetTextWidth(t, h, 0.75f, nullptr);
  // Half the box is taken off each way to centre the number on the node. With s = 0.2 the text is
  // 0.01 m high, so it is drawn 10 mm high and starts 5 mm below the node.
  dxf->Draw_Text(F((n->m_dX - w / 2) * kMm), F((n->m_dY - h / 2) * kMm), h * kMm, 0, t);
}

// A drawing may be asked before any calculation, so the numbers are set to place plus one here
// just as Prepare sets them.
void Numbers(CFemBase& fem) {
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) fem.m_aNode[i]->m_nNumber = static_cast<int>(i) + 1;
  for (size_t i = 0; i < fem.m_aElement.size(); ++i) fem.m_aElement[i]->m_nNumber = static_cast<int>(i) + 1;
}

template <class Canvas>
void DrawElements(CFemBase& fem, int kind, Canvas* dxf, float* p) {
  // What kind and p mean is up to each element type: displacements are kind 4 in the plane models
  // but kind 3 in the space frame.
  for (CFemElement* e : fem.m_aElement) e->DrawDXF(kind, dxf, p);
}

// Largest node-load component over the listed components (from 1e-7).
double MaxNodeLoad(CFemBase& fem, std::initializer_list<int> comps) {
  // The small start value keeps callers from dividing by zero when the model has no node loads.
  double m = 1e-7;
  for (CFemNode* n : fem.m_aNode)
    for (CFemNodeLoad* l : n->m_aLoad)
      for (int c : comps) m = std::max(m, std::fabs(l->m_dLoad[c]));
  return m;
}

// `between` runs after the concentrated loads: the plane types draw their
// distributed loads with smaller heads than the point loads they carry.
template <class Canvas, class Between>
void ElementLoads(CFemBase& fem, Canvas* dxf, std::initializer_list<int> types, const float* k1, const float* k2,
                  bool surface, Between between) {
  // Separate maxima for concentrated and distributed loads, so that one sort does not shrink the
  // other. With k1[0] = 0.8 and P = 40 the scale is 0.02, and the largest load comes out 0.8 long.
  double P = 1e-7, Q = 1e-7;
  for (CFemElement* e : fem.m_aElement)
    if (OfType(e, types)) P = std::max(P, e->GetMaxJiZhongLi()), Q = std::max(Q, e->GetMaxFenBuLi());
  dxf->SetCurColor("8");
  float p1[3] = {F(k1[0] / P), k1[1], k1[2]};
  DrawElements(fem, 1, dxf, p1);
  dxf->SetCurColor("8");
  between();
  float p2[3] = {F(k2[0] / Q), k2[1], k2[2]};
  DrawElements(fem, 2, dxf, p2);
  // Surface loads share the scale of the distributed loads.
  if (surface) DrawElements(fem, 3, dxf, p2);
}

void HalveArrows(CBase_SGT* dxf) { dxf->m_fArrowLen /= 2, dxf->m_fArrowWidth /= 2; }

void Reactions2D(CFemBase& fem, CBase_SGT* dxf, float h) {
  // Must stand before the IfGuLiDian calls it serves, and stay alive for the whole loop.
  CFemBase::UsedNodesScope used(fem);
  for (size_t i = 0; i < fem.m_aNode.size(); ++i) {
    CFemNode* n = fem.m_aNode[i];
    if (fem.IfGuLiDian(n) || !n->IsZhiZuo()) continue;
    double R[6] = {0, 0, 0, 0, 0, 0};
    // Reactions are asked by node number, which starts at 1, not by array index.
    fem.GetNodeZhiFanLi(static_cast<int>(i) + 1, R);
    char t[128];
    std::snprintf(t, sizeof t, "%.2f,%.2f,%.2f", R[0], R[1], R[2]);
    dxf->Draw_Text(F(n->m_dX * kMm), F(n->m_dY * kMm), h, 0, t);
  }
}

double MaxOver(CFemBase& fem, std::initializer_list<int> types, double start, double (*of)(CFemElement*, int),
               int arg) {
  // The start value must be above zero, since callers divide by the result. Elements of other
  // types do not affect it.
  double m = start;
  for (CFemElement* e : fem.m_aElement)
    if (OfType(e, types)) m = std::max(m, of(e, arg));
  return m;
}
// The unused int gives both functions the signature that MaxOver expects.
double MaxDispOf(CFemElement* e, int) { return e->GetMaxDisp(); }
double MaxNeiLiOf(CFemElement* e, int k) { return e->GetMaxNeiLi(k); }

}  // namespace

// ---- horizontal model ------------------------------------------------------------------
int CFemH2D::Draw_JianTu(CBase_SGT* dxf) {
  const float s = 0.2f;
  dxf->Push_ENV();
  dxf->SetCurColor("4");
  Numbers(*this);
  UsedNodesScope used(*this);
  for (CFemNode* n : m_aNode) {
    if (IfGuLiDian(n)) continue;
    const int* k = n->m_nYueShu;
    // Only a node with the value 2 in all three positions gets the single wall symbol; otherwise
    // each position is drawn on its own.
    if (k[0] == 2 && k[1] == 2 && k[2] == 2) {
      FixedSymbol(dxf, n, s);
    } else {
      // Position 0 is Uz, drawn as a translation symbol turned by 270°. The other two are
      // rotations, which the second argument 1 marks.
      DrawYueShu(k[0], 0, dxf, F(n->m_dX), F(n->m_dY), s, 3 * kPi / 2);
      DrawYueShu(k[1], 1, dxf, F(n->m_dX), F(n->m_dY), s, 0);
      DrawYueShu(k[2], 1, dxf, F(n->m_dX), F(n->m_dY), s, 0);
    }
    NodeNumber(dxf, n, s);
  }
  float p[2] = {0.02f, 1.0f};
  DrawElements(*this, 0, dxf, p);
  dxf->Pop_ENV();
  return 1;
}

int CFemH2D::Draw_HeZai(CBase_SGT* dxf) {
  dxf->Push_ENV();
  // Only the force sets the scale; moments below have a fixed size of 0.4. With Fm = 50 a force of
  // -25 gets the length -0.6.
  const double Fm = MaxNodeLoad(*this, {0});
  dxf->SetCurColor("1");
  for (CFemNode* n : m_aNode)
    for (CFemNodeLoad* l : n->m_aLoad) {
      const float x = F(n->m_dX), y = F(n->m_dY);
      DrawOne2DJiZhongLi(dxf, x, y, 0, F(l->m_dLoad[0]), F(1.2 / Fm * l->m_dLoad[0]), 0.05f, kPi / 2);
      DrawOne2DJiZhongLi(dxf, x, y, 1, F(l->m_dLoad[1]), 0.4f, 0.05f, 0);
      DrawOne2DJiZhongLi(dxf, x, y, 1, F(l->m_dLoad[2]), 0.4f, 0.05f, 0);
    }
  const float k1[3] = {0.8f, 0.1f, 0.4f}, k2[3] = {0.4f, 0.1f, 0.1f};
  ElementLoads(*this, dxf, {FEM_BEAM_H2D, FEM_PLATE_TRI3}, k1, k2, true, [dxf] { HalveArrows(dxf); });
  dxf->Pop_ENV();
  return 1;
}

int CFemH2D::Draw_Disp(CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  dxf->SetCurColor("2");
  // No scale is derived from the results here, unlike in the vertical and space models.
  float p[2] = {0.0f, 0.05f};
  DrawElements(*this, 4, dxf, p);
  return 1;
}

int CFemH2D::Draw_NeiLi(int kind, CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  // The same number picks the force component and the drawing kind. Only beams set the scale, and
  // their largest value is drawn with length 1.
  const double M = MaxOver(*this, {FEM_BEAM_H2D}, 1e-30, MaxNeiLiOf, kind);
  dxf->SetCurColor("2");
  float p[2] = {F(1.0 / M), 0.05f};
  DrawElements(*this, kind, dxf, p);
  return 1;
}

int CFemH2D::Draw_ZhiFanLi(CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  Reactions2D(*this, dxf, 100);
  return 1;
}

// ---- vertical model ----------------------------------------------------------------------
int CFemV2D::Draw_JianTu(CBase_SGT* dxf) {
  const float s = 1.0f;
  dxf->Push_ENV();
  dxf->SetCurColor("4");
  Numbers(*this);
  UsedNodesScope used(*this);
  for (CFemNode* n : m_aNode) {
    if (IfGuLiDian(n)) continue;
    const int* k = n->m_nYueShu;
    const float x = F(n->m_dX), y = F(n->m_dY);
    if (k[0] == 2 && k[1] == 2 && k[2] == 2) {
      FixedSymbol(dxf, n, s);
    } else {
      const int cs = n->m_nCoordinate;
      // Supports turn with the node's own axes. A system number outside the list, which starts at
      // 1, means no turn.
      const float c = cs >= 1 && cs <= int(m_aCoordinate.size()) ? F(m_aCoordinate[cs - 1]->m_dAngle[0]) : 0.0f;
      // Draws two equal supports at s / 8 on either side of the node and a thick bar between them,
      // showing that rotation is held along with one translation. With s = 1 they stand 125 mm
      // from the node and the bar is 50 mm wide.
      auto clamp = [&](float off, int kind, float symAngle) {
        const float p1x = x + s / 8 * std::cos(c + off), p1y = y + s / 8 * std::sin(c + off);
        const float p2x = x + s / 8 * std::cos(c + off + kPi), p2y = y + s / 8 * std::sin(c + off + kPi);
        DrawYueShu(kind, 0, dxf, p1x, p1y, s, symAngle);
        DrawYueShu(kind, 0, dxf, p2x, p2y, s, symAngle);
        dxf->Draw_Pline(p1x * kMm, p1y * kMm, p2x * kMm, p2y * kMm, s / 20 * kMm, s / 20 * kMm, 1.0f);
      };
      // With position 0 and the rotation held but position 1 free, the pair is set at right angles
      // to the node's first axis; in the mirrored case it lies along that axis. Every other
      // combination draws its symbols singly.
      if (k[2] == 2 && k[0] == 2 && k[1] == 0) clamp(kPi / 2, k[0], c);
      else if (k[2] == 2 && k[1] == 2 && k[0] == 0) clamp(0, k[1], c + 3 * kPi / 2);
      else {
        DrawYueShu(k[0], 0, dxf, x, y, s, c);
        DrawYueShu(k[1], 0, dxf, x, y, s, c + kPi / 2);
        DrawYueShu(k[2], 1, dxf, x, y, s, 0);
      }
    }
    NodeNumber(dxf, n, s);
  }
  // For springs p[0] is the height of the stiffness text, here 300 mm, and p[1] the size of the
  // symbol.
  float p[2] = {0.3f, 0.01f};
  DrawElements(*this, 0, dxf, p);
  dxf->Pop_ENV();
  return 1;
}

int CFemV2D::Draw_HeZai(CBase_SGT* dxf) {
  dxf->Push_ENV();
  // Both force directions share one maximum, so their arrows can be compared in length.
  const double Fm = MaxNodeLoad(*this, {0, 1});
  dxf->SetCurColor("1");
  for (CFemNode* n : m_aNode)
    for (CFemNodeLoad* l : n->m_aLoad) {
      const float x = F(n->m_dX), y = F(n->m_dY);
      DrawOne2DJiZhongLi(dxf, x, y, 0, F(l->m_dLoad[0]), F(1.2 / Fm * l->m_dLoad[0]), 0.25f, 0);
      DrawOne2DJiZhongLi(dxf, x, y, 0, F(l->m_dLoad[1]), F(1.2 / Fm * l->m_dLoad[1]), 0.25f, kPi / 2);
      DrawOne2DJiZhongLi(dxf, x, y, 1, F(l->m_dLoad[2]), 0.4f, 0.25f, 0);
    }
  const float k1[3] = {0.8f, 0.25f, 0.4f}, k2[3] = {0.4f, 0.3f, 0.25f};
  ElementLoads(*this, dxf, {FEM_BEAM_V2D}, k1, k2, false, [dxf] { HalveArrows(dxf); });
  dxf->Pop_ENV();
  return 1;
}

int CFemV2D::Draw_Disp(CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  const double D = MaxOver(*this, {FEM_BEAM_V2D}, 1e-30, MaxDispOf, 0);
  dxf->SetCurColor("2");
  // The largest beam displacement is drawn 1.8 long: with D = 0.009 the scale is 200.
  float p[2] = {F(1.8 / D), 0.3f};
  DrawElements(*this, 4, dxf, p);
  return 1;
}

int CFemV2D::Draw_NeiLi(int kind, CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  const double M = MaxOver(*this, {FEM_BEAM_V2D}, 1e-30, MaxNeiLiOf, kind);
  dxf->SetCurColor("2");
  // Scaled like the displacements, so the largest internal force of the chosen kind also reaches
  // 1.8.
  float p[2] = {F(1.8 / M), 0.3f};
  DrawElements(*this, kind, dxf, p);
  return 1;
}

int CFemV2D::Draw_ZhiFanLi(CBase_SGT* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  Reactions2D(*this, dxf, 250);
  return 1;
}

// ---- space frame ----------------------------------------------------------------------------
int CFem3D::Draw_JianTu(CDXF_3D* dxf) {
  dxf->Push_ENV();
  dxf->SetCurColor("4");
  Numbers(*this);
  UsedNodesScope used(*this);
  // Unit vectors of the model axes. Index i % 3 picks the axis and i >= 3 marks a rotation, so i =
  // 4 is the rotation about Y.
  const float e[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (CFemNode* n : m_aNode) {
    if (IfGuLiDian(n)) continue;
    for (int i = 0; i < 6; ++i)
      Draw3DYueShu(n->m_nYueShu[i], i >= 3, dxf, F(n->m_dX), F(n->m_dY), F(n->m_dZ), 1.0f, e[i % 3][0], e[i % 3][1],
                   e[i % 3][2]);
  }
  float p[2] = {0.3f, 1.0f};
  DrawElements(*this, 0, dxf, p);
  dxf->Pop_ENV();
  return 1;
}

int CFem3D::Draw_HeZai(CDXF_3D* dxf) {
  dxf->Push_ENV();
  // Moments, components 3 to 5, are left out of the maximum so that they cannot shrink the force
  // arrows.
  const double Fm = MaxNodeLoad(*this, {0, 1, 2});
  dxf->SetCurColor("1");
  for (CFemNode* n : m_aNode)
    for (CFemNodeLoad* l : n->m_aLoad) {
      float c[6];
      for (int i = 0; i < 6; ++i) c[i] = F(l->m_dLoad[i]);
      DrawSix3DJiZhongLi(c, dxf, F(1.2 / Fm), 0.25f, 0.4f, F(n->m_dX), F(n->m_dY), F(n->m_dZ), nullptr);
    }
  const float k1[3] = {1.2f, 0.25f, 0.4f}, k2[3] = {1.0f, 0.25f, 0.25f};
  // The empty step leaves the arrow heads as they are, while the plane models halve them before
  // the distributed loads.
  ElementLoads(*this, dxf, {FEM_BEAM_3D}, k1, k2, false, [] {});
  dxf->Pop_ENV();
  return 1;
}

int CFem3D::Draw_Disp(CDXF_3D* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  const double D = MaxOver(*this, {FEM_BEAM_3D}, 1e-30, MaxDispOf, 0);
  dxf->SetCurColor("1");
  float p[2] = {F(1.8 / D), 0.25f};
  // Kind 3 means displacements for this beam. The plate models use it for surface loads, which the
  // space frame does not request.
  DrawElements(*this, 3, dxf, p);
  return 1;
}

int CFem3D::Draw_NeiLi(int component, CDXF_3D* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  const double M = MaxOver(*this, {FEM_BEAM_3D}, 1e-30, MaxNeiLiOf, component);
  dxf->SetCurColor("1");
  float p[2] = {F(1.8 / M), 0.25f};
  // Kinds 0 to 3 already stand for the model, two sorts of load and the displacements, so force
  // component 0 is drawn as kind 4, component 1 as kind 5 and so on. The maximum above takes the
  // component without this shift.
  DrawElements(*this, component + 4, dxf, p);
  return 1;
}

int CFem3D::Draw_ZhiFanLi(CDXF_3D* dxf, int c) {
  CaseSelection sel(*this, c);
  if (!sel.Valid()) return 0;
  UsedNodesScope used(*this);
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    CFemNode* n = m_aNode[i];
    // Reactions are written only at supports that belong to the structure; isolated nodes are
    // skipped.
    if (IfGuLiDian(n) || !n->IsZhiZuo()) continue;
    double R[6];
    GetNodeZhiFanLi(static_cast<int>(i) + 1, R);
    char t[200];
    std::snprintf(t, sizeof t, "%.1f,%.1f,%.1f,%.1f,%.1f,%.1f", R[0], R[1], R[2], R[3], R[4], R[5]);
    dxf->Draw_Text(F(n->m_dX * kMm), F(n->m_dY * kMm), F(n->m_dZ * kMm), 250, 0, t);
  }
  return 1;
}
