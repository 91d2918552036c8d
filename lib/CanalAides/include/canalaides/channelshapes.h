// Records of the cross-section shapes of a canal, one per section type the
// canal-system data names (in that order). They carry dimensions only; no
// calculation reads them yet.
#pragma once

class CBaseCSData {
 public:
  CBaseCSData() = default;
  CBaseCSData(const CBaseCSData&) = default;
  CBaseCSData& operator=(const CBaseCSData&) = default;
  virtual ~CBaseCSData() = default;

  float m_fB = 0;  // bottom width (m)
  float m_fH = 0;  // depth (m)
  float m_fN = 0;  // roughness coefficient
};

class CPolygonal : public CBaseCSData {};             // 复式断面
class CCircle : public CBaseCSData {                  // 圆形
 public:
  float m_fR = 0;  // radius (m)
};
class CParabola : public CBaseCSData {};              // 抛物线形
class CArcToeTrapezoidal : public CBaseCSData {};     // 弧形坡脚梯形断面
class CArcBottomTrapezoidal : public CBaseCSData {};  // 弧形底梯形断面
class CTrapezoidal : public CBaseCSData {             // 梯形
 public:
  float m_fM1 = 0;  // left side slope
  float m_fM2 = 0;  // right side slope
  float m_fTopB = 0;
  float m_fFreeboard = 0;
};
class CUShape : public CBaseCSData {};                // U形
