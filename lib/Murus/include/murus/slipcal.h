// One layer of a vertical soil column handed to the overall-stability slice
// engine: thickness m, unit weights kN/m3, cohesion kPa, friction angle degrees,
// kind 1 wall body, 0 soil, 3 soil in front of the wall, -1 none.
#pragma once

class CSlipcalTuCeng {
 public:
  float m_fZhi = 0;  // the integrand the last column integral chose (one of the values below)
  float m_fHou = 2;
  float m_fGama = 18;
  float m_fGama_Bao = 25;
  float m_fBaoLiu = 20;
  float m_fC = 10;
  float m_fFai = 25;
  int m_nLeiXing = -1;
};
