// The mapping between world coordinates and device pixels, with an optional
// parallel projection of space onto the drawing plane.
//
// A world point is first projected (turn about z, then tilt; tilt pi/2 is the
// plan view, 0 the elevation), then offset by the origin, scaled and, with the
// reverse-y flag, mirrored so that device y grows downwards.
#pragma once

#include "calcore/FPoint.h"
#include "mfc/types.h"

class CFRect;

class CFCoor {
 public:
  CFPoint m_Origin;           // world point at device pixel (0, 0)
  float m_fScale = 1.0f;      // device pixels per world unit
  BYTE m_bReverseY = 1;       // 1: device y grows downwards
  CRect m_rcDevice;           // device area of the view; no mapping reads it
  float m_fTurn = 0.0f;       // rotation of the view about z (radians)
  float m_fTilt = fgeom::kPlanTilt;  // tilt of the view (radians)

  // Plan view: origin 0, scale 1, reversed y.
  CFCoor() = default;
  // Elevation view (turn and tilt 0).
  CFCoor(const CFPoint& o, float scale, int reverse);
  CFCoor(const CFCoor&) = default;
  CFCoor& operator=(const CFCoor&) = default;
  ~CFCoor();

  // Origin x and y, scale and flag; origin z, the device area and the angles stay.
  void Init(const CFPoint& o, float scale, int reverse);
  void SetOrigin(const CFPoint& o);
  const CFPoint& GetOrigin() const { return m_Origin; }
  void SetScale(float s) { m_fScale = s; }
  float GetScale() const { return m_fScale; }
  void SetReverse(int reverse) { m_bReverseY = static_cast<BYTE>(reverse); }
  int IsReverseY() const { return m_bReverseY; }
  void SetTurn(float a) { m_fTurn = a; }
  float GetTurn() const { return m_fTurn; }
  void SetTilt(float a) { m_fTilt = a; }
  float GetTilt() const { return m_fTilt; }
  void SetDeviceRect(const CRect& r) { m_rcDevice = r; }
  const CRect& GetDeviceRect() const { return m_rcDevice; }

  // Parallel projection of (x, y, z) onto the drawing plane (u, v).
  void TouYing3Dto2D(float x, float y, float z, float turn, float tilt, float& u, float& v) const;
  // Back-projection of (u, v) onto the plane z = 0; in a horizontal view
  // (sin tilt ~ 0) onto the vertical plane of the view direction instead.
  void FanTouYing2Dto3D(float u, float v, float turn, float tilt, float& x, float& y, float& z) const;
  // (u, v, 0) with this mapping's angles.
  CFPoint PointTouYing(CFPoint p) const;

  // A world length in pixels, rounded half up for positive lengths.
  int FPtoDP(double len) const;
  // Device point of p without projection.
  CPoint FP2toDP(const CFPoint& p) const;
  // Device point of p after projection with this mapping's angles.
  CPoint FPtoDP(const CFPoint& p) const;
  // Device box that covers the projected corners of a world rectangle
  // (left <= right, top <= bottom).
  CRect FPtoDP(const CFRect& r) const;

  double DPtoFP(int n) const;
  // World point in the drawing plane (no back-projection); origin z is added.
  CFPoint DPtoFP(const CPoint& d) const;
  // World point on the plane z = 0 under the device point.
  CFPoint DPtoFP3(const CPoint& d) const;
};
