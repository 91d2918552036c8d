#include "meshx/fem_analysis.h"

int CFem3D::Draw_JianTu(CDXF_3D*) { return 1; }
int CFem3D::Draw_HeZai(CDXF_3D*) { return 1; }
int CFem3D::Draw_Disp(CDXF_3D*, int) { return 1; }
int CFem3D::Draw_NeiLi(int, CDXF_3D*, int) { return 1; }
int CFem3D::Draw_ZhiFanLi(CDXF_3D*, int) { return 1; }
int CFemH2D::Draw_JianTu(CBase_SGT*) { return 1; }
int CFemH2D::Draw_HeZai(CBase_SGT*) { return 1; }
int CFemH2D::Draw_Disp(CBase_SGT*, int) { return 1; }
int CFemH2D::Draw_NeiLi(int, CBase_SGT*, int) { return 1; }
int CFemH2D::Draw_ZhiFanLi(CBase_SGT*, int) { return 1; }
int CFemV2D::Draw_JianTu(CBase_SGT*) { return 1; }
int CFemV2D::Draw_HeZai(CBase_SGT*) { return 1; }
int CFemV2D::Draw_Disp(CBase_SGT*, int) { return 1; }
int CFemV2D::Draw_NeiLi(int, CBase_SGT*, int) { return 1; }
int CFemV2D::Draw_ZhiFanLi(CBase_SGT*, int) { return 1; }
