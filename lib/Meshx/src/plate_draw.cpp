#include "meshx/plate_elements.h"
int CElePlateTri3::DrawDXF(int, DXF*, float*) { return 1; }
int CElePlateQua4::DrawDXF(int, DXF*, float*) { return 1; }
int CElePlateQua8Thick::DrawDXF(int, DXF*, float*) { return 1; }
