// Friction head loss of conduits and the open-channel flow formulas the
// hydraulics items share. Every result is also kept as a finished sentence of
// the calculation book in a report store the caller copies into its report.
// Units: metres; the equivalent roughness K in millimetres; the kinematic
// viscosity in 1e-6 m2/s; g = 9.8 m/s2.
#pragma once

#include "drawkit3d/varstore.h"

enum SHUILIULIUTAI : int {
  LIUTAI_CENGLIU = 0,         // laminar
  LIUTAI_WENLIU_GUANGHUA = 1, // smooth turbulent
  LIUTAI_WENLIU_GUODU = 2,    // transitional turbulent
  LIUTAI_WENLIU_CUCAO = 3,    // rough, complete turbulence
};

class CHeadLoss {
 public:
  CHeadLoss() = default;
  CHeadLoss(const CHeadLoss&) = default;
  CHeadLoss& operator=(const CHeadLoss&) = default;

  // The method goes to the method of that regime (ignored for laminar flow).
  int IniData(SHUILIULIUTAI regime, int method, int flag, float L, float R, float Re, float K, float n);
  // Sets lambda by the regime's formula; an unknown regime computes nothing.
  int JiSuan_LambdaFrict();
  int JiSuan_LambdaFrict_CengLiu();
  int JiSuan_LambdaFrict_WenLiuGuangHua();
  int JiSuan_LambdaFrict_WenLiuGuoDu();
  int JiSuan_LambdaFrict_WenLiuCuCao();
  // The laminar inlet-length coefficient B for x = L/(4R Re).
  float Get_B(float x);
  // Friction loss of the length L at mean velocity v with the current lambda.
  int JiSuanFrictHL(float v);

  CVarStore m_store;
  SHUILIULIUTAI m_regime = LIUTAI_WENLIU_CUCAO;
  float m_fLambda = 0;
  float m_fFrictHL = 0;
  int m_nSmoothMethod = 0;  // 0 Prandtl-Nikuradse smooth-pipe law, otherwise Blasius
  int m_nTransMethod = 0;   // one formula only
  int m_nRoughMethod = 0;   // 0 Prandtl-Nikuradse, 1 Shifrinson, 2 through the Chezy coefficient
  int m_nPavlovsky = 0;     // rough method 2: 0 Manning exponent 1/6, otherwise Pavlovsky's y
  float m_fL = 0;
  float m_fR = 0;
  float m_fRe = 0;
  float m_fK = 0;
  float m_fn = 0;
};

class COpenChannelFlow {
 public:
  COpenChannelFlow() = default;
  COpenChannelFlow(const COpenChannelFlow&) = default;
  COpenChannelFlow& operator=(const COpenChannelFlow&) = default;
  virtual ~COpenChannelFlow() = default;

  // Sets R = A/P and the Chezy coefficient by the chosen formula.
  virtual int JiSuanChezyCoefficient();
  virtual int JsChezyGuangHua();
  virtual int JsChezyGuoDu();
  virtual int JsChezyManning();
  virtual int JsChezyBaFuLuoFu();
  virtual int JsChezyFoHeHaiMo();
  virtual int JsChezyKuLiGang();
  // Re = 4(A/P)(Q/A)/nu, nu in 1e-6 m2/s; no side effect.
  virtual float JsReyond(float A, float P, float Q, float nu);
  // The same from the fields, kept in Re with its sentence.
  virtual int JsReyond();

  int m_bSolved = 1;
  CVarStore m_storeChezy;
  CVarStore m_storeReyond;
  CVarStore m_storeFlowType;
  float m_fQ = 0;
  float m_fA = 0;
  float m_fP = 0;
  float m_fR = 0;
  float m_fRe = 0;
  float m_fn = 0;
  float m_fK = 0;
  float m_fNu = 0;
  float m_fC = 0;
  // 0 smooth region, 1 transitional region, 2 Manning, 3 Pavlovsky, 4 Forchheimer, 5 rough region
  int m_nFormula = 2;
  int m_bInRange = 1;
};

class CUniformFlow : public COpenChannelFlow {
 public:
  // 0, storing nothing, without an area or a wetted perimeter.
  virtual int SetValue(int formula, float A, float P, float n, float K, float Q, float nu, float i);
  // Q = A C sqrt(R i); a Chezy coefficient without solution keeps the previous Q.
  virtual int JiSuanQ();
  // 0 smooth, 1 transitional, 2 rough, from X = Re K/(4R) (K in mm).
  virtual int JudgeFlowType(float Re, float K, float R);

  CVarStore m_storeQ;
  float m_fi = 0;
};
