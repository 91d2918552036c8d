// The analysis types: they fix the node degrees of freedom, the element types
// a model file may hold and the rotations that no rigid element end reaches.
//   CFem3D   space frames (6 DOFs: Ux Uy Uz θx θy θz), beams 70
//   CFemH2D  horizontal plane models, x-y plane, loads along z (3 DOFs: Uz θx θy), beams 50, plate triangles 60
//   CFemV2D  vertical plane frames (3 DOFs: Ux Uy θz, θz and moments clockwise positive), beams 40, springs 80
//   CFemModel  any degrees of freedom, any registered element type: for
//            models built directly in code (plane, plate and shell meshes)
#pragma once

#include "meshx/fem_base.h"

class CBase_SGT;
class CDXF_3D;

class CFem3D : public CFemBase {
 public:
  CFem3D();
  int CheckData() override;
  int SetNodeInElement() override;
  int LoadElement(int count, FILE* fp) override;
  int DealJiaoJie();

  int Draw_JianTu(CDXF_3D* dxf);
  int Draw_HeZai(CDXF_3D* dxf);
  int Draw_Disp(CDXF_3D* dxf, int loadCase);
  int Draw_NeiLi(int component, CDXF_3D* dxf, int loadCase);
  int Draw_ZhiFanLi(CDXF_3D* dxf, int loadCase);
};

class CFemH2D : public CFemBase {
 public:
  CFemH2D();
  int SetNodeInElement() override;
  int LoadElement(int count, FILE* fp) override;
  int DealJiaoJie();

  int Draw_JianTu(CBase_SGT* dxf);
  int Draw_HeZai(CBase_SGT* dxf);
  int Draw_Disp(CBase_SGT* dxf, int loadCase);
  int Draw_NeiLi(int kind, CBase_SGT* dxf, int loadCase);
  int Draw_ZhiFanLi(CBase_SGT* dxf, int loadCase);
};

class CFemV2D : public CFemBase {
 public:
  CFemV2D();
  int SetNodeInElement() override;
  int LoadElement(int count, FILE* fp) override;
  int DealJiaoJie();

  int Draw_JianTu(CBase_SGT* dxf);
  int Draw_HeZai(CBase_SGT* dxf);
  int Draw_Disp(CBase_SGT* dxf, int loadCase);
  int Draw_NeiLi(int kind, CBase_SGT* dxf, int loadCase);
  int Draw_ZhiFanLi(CBase_SGT* dxf, int loadCase);
};

// A model of n degrees of freedom with the given kinds, accepting every
// element type that is registered.
class CFemModel : public CFemBase {
 public:
  CFemModel(int freedoms, const int* kinds);
  int SetNodeInElement() override;
  int LoadElement(int count, FILE* fp) override;
};
