// The plates between the piles of a pile-anchor item: per load case the
// pressure behind them (landslide thrust or earth pressure, with water), each
// plate kind designed for the largest pressure over its band of height as a
// simply supported straight plate or a circular arch, with a concrete shear
// check and its tension bars. Forces per metre of plate height.
#pragma once

#include <memory>

#include "pilex/zm_jisuan_huapo.h"
#include "pilex/zm_tyl.h"

class CRTF;
class CCapdesignData;
class CZM_Ban;
class CBase_SGT;

class CZM_JiSuan_Ban {
 public:
  CZM_JiSuan_Ban();
  virtual ~CZM_JiSuan_Ban();
  CZM_JiSuan_Ban(const CZM_JiSuan_Ban&) = delete;
  CZM_JiSuan_Ban& operator=(const CZM_JiSuan_Ban&) = delete;

  int Get_Ban() { return 1; }
  // The root of a T-flanged pile's flange as a cantilever under the largest plate reaction.
  int Cal_YiYuan(CRTF* rtf);
  // The whole check; 0 when a plate kind could not be calculated (an arch that cannot be
  // formed), otherwise 1 (a plate found insufficient is reported, not a failure).
  int Cal_Ban(CRTF* rtf);
  // All kinds of one case; 0 when an arched plate cannot be formed.
  int Cal_Ban_One(CZM_Ban* ban, int caseIndex, CRTF* rtf, CBase_SGT* c = nullptr);
  // Largest pressure over the band z1..z2 of a diagram (never below 0).
  int Get_HeZai(float z1, float z2, int n, const float* depth, const float* above, const float* below, float& q) const;
  // Forces of an arched plate, in double precision so that a flat arch keeps its
  // true thrust (kN, kN·m, m, mm, rad); 0 when the rise is not above 0 or more
  // than the radius through the supports (M then holds the radius, or 0).
  int Cal_HuBan(int model, float l, float h, float q, float t, float& M, float& V, float& N, float& f, float& A1,
                float& k, float& H, float& angleM, float& angleV);
  // The sheet of one plate kind (mm; origin (x0, y0) at the left support): the plate with its
  // supports, load and span, and the diagrams of its forces and reactions below it; the
  // forces are characteristic. 0 without a canvas (or, for an arch, without a rise).
  int Draw_JianTu_ZhiBan(float l, float q, int n, CBase_SGT* c, float x0, float y0) const;
  int Draw_JianTu_HuBan1(float l, float h, float q, int n, float V, float N, float aV, CBase_SGT* c, float x0,
                         float y0) const;
  int Draw_JianTu_HuBan2(float l, float h, float q, int n, float M, float V, float N, float H, float aM, float aV,
                         CBase_SGT* c, float x0, float y0) const;
  // Copies a pressure distribution: the resultant, its components, point of action and
  // direction, and the points; the target keeps its own lever arm and rupture planes. 1.
  int Get_Res(CTYL_Res from, CTYL_Res* to) const;
  // Concrete design tensile strength by grade (N/mm²); grades outside the table take its nearest end.
  static float Get_ft(int grade);

  CCapdesignData* m_pData = nullptr;
  float m_fTuiLi = 0;
  float m_fMaxF = 0;
  float m_fAs[10] = {};
  bool m_bBuGou[10] = {};
  bool m_bFailed = false;
  std::unique_ptr<CZM_JiSuan_TYL> m_pTYL;
  std::unique_ptr<CZM_JiSuan_HuaPo> m_pHuaPo;
  CTYL_Res m_Res;

 private:
  // The net water pressure, times the water factor, added from depth a down (immersed sites only).
  void AddSYL(float a, float water, CTYL_Res* res, CRTF* rtf) const;
  void AdjustTYL(float factor, CTYL_Res* res) const;
};
