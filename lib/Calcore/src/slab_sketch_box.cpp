#include "calcore/BoxBanData.h"

void DrawBoxEdgeSymbol(CBase_SGT*, int, float, float, float, float) {}
void DrawBoxOutline(const CBoxBanData&, CBase_SGT*, float, float, int) {}
