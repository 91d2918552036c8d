#pragma once
// Rankine engine of the building-slope walls: uniform loads on the slope as a
// band between rupture lines, and the pressure behind a two-step vertical slope.
#include <vector>

#include "murus/gongshifa.h"
#include "murus/tuyali.h"

class CJPDTQ_Base;

class CJPDTQ_TuYaLi_LangKen : public CMurusTuYaLi_LangKen {
 public:
  CJPDTQ_TuYaLi_LangKen() = default;
  int Get_fQ_ChaoZai_SG(CDTQ_Base* m) override;
  ~CJPDTQ_TuYaLi_LangKen() override = default;

  // The formula parameters; a model given is linked (not owned) and gets them as well.
  int SetPara(const CJPDTQ_TuYaLi_GongShiFa_Para& p, CJPDTQ_Base* model);
  // Thrust behind the linked model's two-step vertical slope into the key table Y, PA, PB
  // (100 entries); pE, when given, is the thrust already known. Zy is the resultant's height
  // above the wall bottom. 0 without a model or a successful two-step check.
  float Cal_TuYaLi_ErJieZhiPo(float& Zy, float* Y, float* PA, float* PB, const float* pE);
  // The diagram (levels P, ordinates Q: top, the two ordinates at the bench, base) and its
  // ordinates at the keys in Y, PA, PB.
  int GetFenBuLi_ErJieZhiPo(std::vector<float>& P, std::vector<float>& Q, float* Y, float* PA, float* PB, float E);

  CJPDTQ_Base* m_pJPDTQ = nullptr;
  CJPDTQ_TuYaLi_GongShiFa_Para m_Para;
};
