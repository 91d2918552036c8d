// What the plane, plate and shell element classes share: reading their own
// load records with the class's message, the largest values they report, and
// the float arithmetic of the drawings.
#pragma once

#include <cmath>
#include <cstdio>
#include <vector>

#include "meshx/fem_object.h"

namespace meshx_detail {

using LoadMaker = CFemEleLoad* (*)(int type);

// The load count and the load records. A type the element does not read is
// reported with `message` (element number, 1-based load position) and stops
// the reading; the loads read before stay with the element.
int ReadElementLoads(CFemElement& element, FILE* fp, LoadMaker make, const char* message);

// Largest |value| of the element's nodal displacements (all entries).
double MaxAbsDisp(CFemElement& element);

inline double MaxAbsF(double current, double v) {
  return std::fmax(current, std::fabs(static_cast<double>(static_cast<float>(v))));
}

template <class... T>
int read_all(FILE* fp, T&... v) {
  return (FemRead(fp, v) && ...);
}
template <class... T>
int write_all(FILE* fp, const T&... v) {
  return (FemWrite(fp, v) && ...);
}

// An equivalent load that the element cannot place is a modelling error the
// engineer must see; it adds nothing to the solution. `what` names the load.
void report_unplaced_load(const CFemElement* element, const char* what);

// Node coordinates in node order.
void NodeXYZ(const CFemElement& element, double* x, double* y, double* z);

}  // namespace meshx_detail
