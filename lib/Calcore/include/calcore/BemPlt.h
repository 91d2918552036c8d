// Elastic moments of a rectangular plate under a uniform load, from thin-plate
// coefficient tables (plates on four supported edges), a beam strip (one-way
// plates) or the partial-height tables (three fixed edges).
#pragma once

#include "calcore/PlateForce.h"

class BEM_PLT {
 public:
  BEM_PLT() = default;
  BEM_PLT(const BEM_PLT&) = default;
  BEM_PLT& operator=(const BEM_PLT&) = default;

  // a along x, b along y (m); e: support code per edge, p: column flag per
  // corner; q (kN/m2); nu Poisson's ratio; h the height of a load over part
  // of the plate (below 0.001: the whole plate). The caller's codes are the
  // same on return.
  void Cal_Plate_Force_Use_Table(float a, float b, int* e, int* p, float q, float nu, Plate_force* result,
                                 float* out4, float* out1, float h);
  // 1 when the plate carries its load one way; may free the pair of edges the
  // strip ignores.
  int GetDanXiangBan(float a, float b, int* e, int* p);
  // 0 two-way, 1 a strip spanning x, 2 a strip spanning y.
  int GetBanType(float a, float b, int* e, int* p, float h);

  float m_fOneWayRatio = 0.35f;

 private:
  void J4(float l1, float l2, float q, float nu, float& o1, float& o2);
  void J3_G1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3);
  void J2_G2_D(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3);
  void J2_G2_L(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void J1_G3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void G4(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void Z2_G2_L(float l1, float l2, float q, float& o1, float& o2);
  // Free-edge plates; o1 and o2 the centre moments along l1 and l2.
  void Z4(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void Z3_J1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void Z2_J2_L(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void Z1_J3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3);
  void Z1_J2D_G1(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4);
  void Z1_J1_G2D(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4, float& o5);
  void Z1_G3(float l1, float l2, float q, float nu, float& o1, float& o2, float& o3, float& o4, float& o5,
             float& o6);
  // Fixed bottom and side edges, the top edge's code given, the load up to h
  // from the bottom; nu is held by the tables themselves.
  void PartLoad3G(float a, float b, int topCode, float q, float nu, float h, float& o1, float& o2, float& o3,
                  float& o4, float& o5, float& o6, float& o7);
};
