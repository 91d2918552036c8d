#include "meshx/shell_element.h"
int CEleShellQua8Thick::DrawDXF(int, DXF*, float*) { return 1; }
