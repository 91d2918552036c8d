// One-node spring of the vertical plane model: a translational spring along
// a direction in the plane (kN/m) and a rotational spring (kN·m/rad) tying
// the node to the ground.
#pragma once

#include "meshx/fem_object.h"

class CEleSpring2D : public CFemElement {
 public:
  CEleSpring2D();
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  int GetNodeFreeNum() override { return 3; }
  int GetNodeFreeMap(int* kinds) override;
  int GetEleStiff(double* k) override;
  int GetEleLamda(double* lamda) override;
  int DrawDXF(int kind, DXF* target, float* params) override;
  int GetNodeXY(double& x, double& y);

  double m_fK = 0;      // translational stiffness along the spring axis
  double m_fAngle = 0;  // axis direction from global x (rad)
  double m_fKr = 0;     // rotational stiffness
};
