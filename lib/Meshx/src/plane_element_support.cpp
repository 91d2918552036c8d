/*
 * Holds the load reading, the warning and the node and displacement queries that the element
 * classes call on a CFemElement.
 */
#include "plane_element_support.h"

#include "drawkit3d/messages.h"

namespace meshx_detail {

int ReadElementLoads(CFemElement& element, FILE* fp, LoadMaker make, const char* message) {
  int32_t count = 0;
  if (!FemRead(fp, count) || count < 0 || count > kFemMaxRecordCount) return 0;
  for (int i = 0; i < count; ++i) {
    CFemEleLoad* load = make(GetNextType(fp));
    if (!load) {
      tell_error1(201, message, element.m_nNumber, i + 1);
      return 0;
    }
    // The load joins the element before its data is read, so a record that fails in LoadData still
    // stays in the element's list.
    element.m_aLoad.push_back(load);
    if (!load->LoadData(fp)) return 0;
  }
  return 1;
}

void report_unplaced_load(const CFemElement* element, const char* what) {
  tell_error1(1, "第%d号单元的%s不在单元上，未计入 !", element->m_nNumber, what);
}

double MaxAbsDisp(CFemElement& element) {
  std::vector<double> u(element.GetNumFreedom());
  element.GetGlobalDisp(u.data());
  double m = 0;
  // fmax passes over a NaN entry, so such a displacement does not show in the result.
  for (double v : u) m = std::fmax(m, std::fabs(v));
  return m;
}

void NodeXYZ(const CFemElement& element, double* x, double* y, double* z) {
  // Needs the node pointers to be linked, and room in the arrays for each of them; a null z skips
  // that coordinate.
  for (size_t i = 0; i < element.m_aNode.size(); ++i) {
    x[i] = element.m_aNode[i]->m_dX;
    y[i] = element.m_aNode[i]->m_dY;
    if (z) z[i] = element.m_aNode[i]->m_dZ;
  }
}

}  // namespace meshx_detail
