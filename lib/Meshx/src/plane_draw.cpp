#include "meshx/plane_elements.h"
int CElePlanTri3::DrawDXF(int, DXF*, float*) { return 1; }
int CElePlanQua4Rot::DrawDXF(int, DXF*, float*) { return 1; }
int CElePlanQua8DC::DrawDXF(int, DXF*, float*) { return 1; }
int CElePlanTri6DC::DrawDXF(int, DXF*, float*) { return 1; }
