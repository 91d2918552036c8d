/*
 * Defines the analysis types by the node freedoms each keeps, the element types it loads and the
 * rotations it must restrain. A freedom has two indices: its position in the model, 0 to
 * m_nFreedom - 1, and its kind from 0 to 5, with m_nFreedomMap leading from position to kind.
 * Constraints are stored by position. The restraints from DealJiaoJie must be in place before
 * Calculate numbers the equations, because fixed positions get none. The space frame also asks the
 * user about members that cross without a common node.
 */
#include "meshx/fem_analysis.h"

#include <string>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "fem_internal.h"
#include "mfc/msgbox.h"

namespace {

// Restrains the rotation positions of nodes that no rigid element end reaches.
// rigid(element, k) answers whether the element holds its k-th node rigidly.
template <class Rigid>
void RestrainLooseRotations(CFemBase& fem, const int* positions, int count, Rigid rigid) {
  // Indexed by node number, which starts at 1, so entry 0 stays unused. A rotation that no element
  // stiffens would leave a zero on the matrix diagonal, hence the restraint below.
  std::vector<char> held(fem.m_aNode.size() + 1, 0);
  const int nodes = static_cast<int>(fem.m_aNode.size());
  for (CFemElement* el : fem.m_aElement)
    for (int k = 0; k < el->GetNodeNumberCount(); ++k) {
      const int a = el->GetNodeNumber(k);
      // Node numbers outside the model are passed over, which also keeps the write inside the
      // array.
      if (a >= 1 && a <= nodes && rigid(el, k)) held[a] = 1;
    }
  for (int i = 0; i < nodes; ++i)
    if (!held[i + 1])
      for (int k = 0; k < count; ++k) fem.m_aNode[i]->AddYueShu(positions[k], FEM_YUESHU_FIXED, 0.0);
}

bool BeamEndRigid(CFemElement* el, int k, int type) {
  // Only the two end nodes can be held, and a released end leaves the node's rotation loose.
  return el->m_nType == type && k < 2 && !FemBeamEndReleased(el, k);
}

}  // namespace

// ---- CFem3D ---------------------------------------------------------------------------
CFem3D::CFem3D() {
  m_nFreedom = 6;
  // With all six freedoms kept, position and kind are the same number.
  for (int i = 0; i < 6; ++i) m_nFreedomMap[i] = i;
}

int CFem3D::LoadElement(int count, FILE* fp) {
  static const int kTypes[] = {FEM_BEAM_3D};
  return LoadElementOf(count, fp, kTypes, 1, "CFem3D");
}

int CFem3D::SetNodeInElement() { return SetNodeInElementOf("CFem3D"); }

int CFem3D::DealJiaoJie() {
  static const int kPos[] = {3, 4, 5};
  RestrainLooseRotations(*this, kPos, 3, [](CFemElement* el, int k) { return BeamEndRigid(el, k, FEM_BEAM_3D); });
  return 1;
}

// Calculate runs this before Prepare and stops on 0, which comes from a failed base check or from
// the user declining to go on.
int CFem3D::CheckData() {
  if (!CFemBase::CheckData()) return 0;
  std::string text;
  int pairs = 0;
  auto ends = [](CFemElement* el, float* a, float* b) {
    const CFemNode *p = el->m_aNode[0], *q = el->m_aNode[1];
    a[0] = float(p->m_dX), a[1] = float(p->m_dY), a[2] = float(p->m_dZ);
    b[0] = float(q->m_dX), b[1] = float(q->m_dY), b[2] = float(q->m_dZ);
  };
  for (size_t i = 0; i < m_aElement.size(); ++i) {
    CFemElement* ei = m_aElement[i];
    if (ei->m_nType != FEM_BEAM_3D || ei->m_aNode.size() < 2) continue;
    // Starting at i + 1 tests each pair once and never a member against itself.
    for (size_t k = i + 1; k < m_aElement.size(); ++k) {
      CFemElement* ek = m_aElement[k];
      if (ek->m_nType != FEM_BEAM_3D || ek->m_aNode.size() < 2) continue;
      float a1[3], a2[3], b1[3], b2[3], p[3];
      ends(ei, a1, a2);
      ends(ek, b1, b2);
      if (get_break_point(a1, a2, b1, b2, p, float(m_dMinNodeDist)) != 1) continue;
      if (text.empty()) text = "警告：\n    两杆件相交而未在交点断开，请判断是否计算模型有错误 !\n";
      // Lists the first 19 crossings at most; later ones are counted but not printed, which keeps
      // the message box readable.
      if (++pairs < 20) {
        char line[200];
        // Element numbers are rewritten only after the checks: the places are what they become.
        std::snprintf(line, sizeof line, "      杆件%d与杆件%d交点坐标:(%.2f %.2f %.2f)\n", static_cast<int>(i) + 1,
                      static_cast<int>(k) + 1, p[0], p[1], p[2]);
        text += line;
      }
    }
  }
  if (text.empty()) return 1;
  text += "      如果确实为模型错误，请利用“简图线断线功能”将这两条线在交点打断!";
  text += "\n\n是否继续计算 ?";
  return AfxMessageBox(text.c_str(), MB_YESNO) == IDYES ? 1 : 0;
}

// ---- CFemH2D ---------------------------------------------------------------------------
CFemH2D::CFemH2D() {
  m_nFreedom = 3;
  // Kinds 2, 3 and 4: the deflection Uz and the rotations θx and θy.
  m_nFreedomMap[0] = 2, m_nFreedomMap[1] = 3, m_nFreedomMap[2] = 4;
}

int CFemH2D::LoadElement(int count, FILE* fp) {
  static const int kTypes[] = {FEM_BEAM_H2D, FEM_PLATE_TRI3};
  return LoadElementOf(count, fp, kTypes, 2, "CFemH2D");
}

int CFemH2D::SetNodeInElement() { return SetNodeInElementOf("CFemH2D"); }

int CFemH2D::DealJiaoJie() {
  // Positions, not kinds: 1 and 2 stand for θx and θy in this model.
  static const int kPos[] = {1, 2};
  RestrainLooseRotations(*this, kPos, 2, [](CFemElement* el, int k) {
    // A triangular plate holds the rotations at its three corners, so a node it touches needs no
    // restraint.
    return BeamEndRigid(el, k, FEM_BEAM_H2D) || (el->m_nType == FEM_PLATE_TRI3 && k < 3);
  });
  return 1;
}

// ---- CFemV2D ---------------------------------------------------------------------------
CFemV2D::CFemV2D() {
  m_nFreedom = 3;
  m_nFreedomMap[0] = 0, m_nFreedomMap[1] = 1, m_nFreedomMap[2] = 5;
}

int CFemV2D::LoadElement(int count, FILE* fp) {
  static const int kTypes[] = {FEM_BEAM_V2D, FEM_SPRING_2D};
  return LoadElementOf(count, fp, kTypes, 2, "CFemV2D");
}

int CFemV2D::SetNodeInElement() { return SetNodeInElementOf("CFemV2D"); }

int CFemV2D::DealJiaoJie() {
  // Position 2 is θz here. Springs are not counted as rigid, so a node reached only by springs has
  // this rotation fixed.
  static const int kPos[] = {2};
  RestrainLooseRotations(*this, kPos, 1, [](CFemElement* el, int k) { return BeamEndRigid(el, k, FEM_BEAM_V2D); });
  return 1;
}

// ---- CFemModel ---------------------------------------------------------------------------
CFemModel::CFemModel(int freedoms, const int* kinds) {
  m_nFreedom = freedoms;
  // The caller's kinds array must hold an entry for each freedom, up to six.
  for (int i = 0; i < freedoms && i < 6; ++i) m_nFreedomMap[i] = kinds[i];
}

int CFemModel::LoadElement(int count, FILE* fp) { return LoadElementOf(count, fp, nullptr, 0, "CFemModel"); }
int CFemModel::SetNodeInElement() { return SetNodeInElementOf("CFemModel"); }
