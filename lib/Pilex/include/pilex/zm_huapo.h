// The landslide of the pile-anchor analysis: the landslide thrust item with
// the soil layers behind the pile, so that a slice is weighed layer by layer,
// and the horizontal seismic coefficient of the load case. Built fresh from
// the pile-anchor model for each calculation; never stored.
#pragma once

#include "calcore/FShoot.h"
#include "mfc/collections.h"
#include "pilex/huapo.h"

class CZM_HuaPo : public CHuaPo {
 public:
  CZM_HuaPo() = default;
  CZM_HuaPo(const CZM_HuaPo& o) : CHuaPo(o) { *this = o; }
  CZM_HuaPo& operator=(const CZM_HuaPo& o);
  ~CZM_HuaPo() override = default;
  std::unique_ptr<CHuaPo> Clone() const override { return std::make_unique<CZM_HuaPo>(*this); }

  // The block's abscissas with the crossings of the slip surface with the layer tops, looked
  // for between x = -100 and 100 m.
  int Form_XList(float x1, float x2, CArray<float, float>& xs) override;
  // The block's strips weighed through the layers (the four-value weights below).
  int Get_A_A1_W_W1_fL_fD_fS_Up(float x1, float x2, float& A, float& A1, float& W, float& W1, float& Gs, float& Hs,
                                float& Vs, float& L, float& D, float& U, float& Afy, float& Asf) override;
  using CHuaPo::Get_ZiZhong;
  using CHuaPo::Get_ZiZhong1;
  // Layered weights of a column on the slip point y0 (hb, a berm height, is always 0 here).
  float Get_ZiZhong(float h, float hb, float hw, float y0) const;
  float Get_ZiZhong1(float h, float hb, float hw, float y0) const;

  // Layers from the lowest up: x γ, y γsat, z thickness, C top elevation.
  CArray<CFShoot, const CFShoot&> m_TuCeng;
  float m_fKh = 0.0f;

 private:
  float Column(float h, float hw, float y0, bool submergedOnly) const;
};
