#include "calcore/JuXingBanData.h"

int CJuXingBanData::DrawJianTu(CBase_SGT*) { return 1; }
int CJuXingBanData::Draw_JianTu(float, float, CBase_SGT*, float) { return 1; }
int CJuXingBanData::Draw_JianTu_F0(float, float, CBase_SGT*, float, int) { return 1; }
void CJuXingBanData::Draw_SupportBeam(CPenSGT*, float, float) {}
void CJuXingBanData::DrawHatch(CPenSGT*, float*, float*, int) {}
void CJuXingBanData::Draw_CornerColumn(CPenSGT*, float, float) {}
