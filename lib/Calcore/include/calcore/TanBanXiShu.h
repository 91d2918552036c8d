// Moment coefficients of elastic plates fixed on the bottom and both side
// edges, the top edge free, hinged or fixed, under a uniform or triangular
// pressure over the lower quarter, half, three quarters or the whole height.
// Row 0 of a table is lx/ly; rows 1.. are coefficients of q * lx^2
// (Poisson's ratio 0.2).
#pragma once

#include "drawkit3d/numerics.h"

class CTanBanXiShu {
 public:
  CTanBanXiShu() = default;
  CTanBanXiShu(const CTanBanXiShu&) {}
  CTanBanXiShu& operator=(const CTanBanXiShu&) { return *this; }
  virtual ~CTanBanXiShu() = default;

  // topCode 0 free, 1 hinged, 2 fixed; load 1 uniform, 0 triangular; band
  // 0..3. 0 and the matrix untouched for any selector out of range.
  static int GetTabRectBoardSide0G1G3G(VrJGFunEx::CFMatrix& m, int topCode, int load, int band);

 protected:
  static int GetTabRectBoardJunSide0G1G3G2Z0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2J0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2G0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2Z1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2J1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2G1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2Z2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2J2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2G2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2Z3(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2J3(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardJunSide0G1G3G2G3(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2Z0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2J0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2G0(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2Z1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2J1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2G1(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2Z2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2J2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2G2(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2Z3(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2J3(VrJGFunEx::CFMatrix& m);
  static int GetTabRectBoardSanSide0G1G3G2G3(VrJGFunEx::CFMatrix& m);
};

// n floats from src to dst; nothing when either is null.
void CopyFloats(int n, const float* src, float* dst);
// The first n floats of dst set to value; nothing when dst is null.
void FillFloats(int n, float* dst, const float& value);
