// Earth-pressure rows of the building-slope wall calculations: per pressure case
// the distribution diagram, the wall figure with the plane the pressure acts
// on, the rupture planes and the resultant, and a title. The calculation fills
// the result view (its adopted resultant, angles and tables) and owns the
// canvas; the balance-weight form splits the row into the upper and lower wall.
// The wall is drawn from a copy, so the item keeps its sizes.
#pragma once

#include <vector>

class CBase_SGT;
class CJPDTQ_Base;

class CJP_TuYaLiResultTu {
 public:
  virtual ~CJP_TuYaLiResultTu() = default;

  // One page row at y = -10000 * nCase; 0 without a canvas.
  virtual int Draw_TuYaLi_Tu(CJPDTQ_Base* wall, int nCase, const char* title);
  // Pressure over the height (z negative depths, m) at x0 + 6000; the arrays are not changed.
  static int Draw_TuYaLi_QuXian2(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* p1,
                                 const float* p2);
  // The resultant figure with the heel level on y0 and the toe on x0 - 2000.
  virtual int Draw_TuYaLi_HeLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);

  CBase_SGT* m_pSGT = nullptr;
  float m_fEa = 0, m_fEx = 0, m_fEy = 0, m_fZy = 0;  // kN, m above the base
  float m_fEa1 = 0, m_fZy1 = 0;
  float m_fPoLieJiao = 0;  // radians
  int m_bDiErPoLieMian = 0;
  float m_fDiErPoLieJiao = 0, m_fDiYiPoLieJiao = 0;
  float m_fEx2 = 0, m_fEy2 = 0;
  float m_fEa_Xia = 0, m_fEx_Xia = 0, m_fEy_Xia = 0, m_fZy_Xia = 0, m_fPoLieJiao_Xia = 0;
  std::vector<float> m_fTYL_Z, m_fTYL_P1, m_fTYL_P2;
  std::vector<float> m_fTYL_Z_Xia, m_fTYL_P1_Xia, m_fTYL_P2_Xia;

 protected:
  // The pressure acts on a plane searched by a Coulomb-type method; `twoStep`
  // counts the two-step soil method as one.
  static bool CoulombType(const CJPDTQ_Base& w, bool twoStep);
  void Title(CBase_SGT* c, float centre, float y, const char* title) const;
};

class CJP_TuYaLiResultTu_HZ : public CJP_TuYaLiResultTu {
 public:
  int Draw_TuYaLi_Tu(CJPDTQ_Base* wall, int nCase, const char* title) override;
  int Draw_TuYaLi_HeLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  int Draw_TuYaLi_HeLi_Xia(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
};
