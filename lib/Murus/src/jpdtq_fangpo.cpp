// The building-slope model's side of the cut slope: where the imaginary back
// stands, whether the cut slope can be calculated by the way the user chose,
// and the cut slope as the two strip surcharges of the equivalent-surcharge way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "murus/jpdtq.h"
#include "murus/tuyali.h"

namespace {
constexpr float kEps = 0.00001f;

// Depth of the heel below the wall top; the outline is laid out first so that the heel is that of
// the current dimensions.
float HeelDepth(CJPDTQ_Base& m) {
  float x[100], y[100];
  m.GetQiangJiaoDian(x, y);
  return std::fabs(m.m_fZhongY);
}
}  // namespace

float CJPDTQ_Base::Get_JXQB_B() {
  // The imaginary back stands at the outermost point of the heel side; anchored walls have none of
  // their own and take the back-top corner.
  float x[100] = {}, y[100] = {};
  const int n = GetQiangJiaoDian(x, y);
  float offset = 0;
  if (!IsMaoGanDTQ()) {
    if (m_nType == DTQ_ZHONGLI || m_nType == DTQ_XUANBI || m_nType == DTQ_FUBI)
      offset = std::max(m_fZhongX, n > 1 ? x[1] : 0.0f);
    else if (m_nType == DTQ_HENGZHONG && n > 7)
      offset = std::max(x[3], x[7]);
  }
  CMurusTuYaLi_LangKen e;
  e.m_fH = Get_H_Qiang();
  e.m_fJXQB_X = offset;
  return e.Get_JXQB_B(this);
}

int CJPDTQ_Base::CheckFangPo_JXQB(float x) {
  bool level = true;
  for (int i = 0; i < std::clamp(m_nPoXianNum, 0, kMaxPoXian); ++i)
    if (!m_PoXian[i].IsHor()) level = false;
  return level || x > Get_JXQB_B() - kEps ? 1 : 0;
}

int CJPDTQ_Base::TransFp2Cz(int cut, float q[2], float b[2], float x[2], const CMurusTuYaLi_LangKen* engine) {
  for (int i = 0; i < 2; ++i) q[i] = b[i] = x[i] = 0;
  CMurusTuYaLi_LangKen own;
  if (!engine) {
    own.m_fH = HeelDepth(*this);
    own.ConvertPxToJKFangPo(this);
    engine = &own;
  }
  if (cut != 0 || engine->m_nFangPo < 1) return 0;
  const float m = engine->m_fFangPo_PoLv, s = engine->m_fFangPo_B0, h = engine->m_fFangPo_H;
  const float w = engine->m_fFangPo_BDing < kEps ? 0 : engine->m_fFangPo_BDing;
  if (h < kEps) return 1;
  CDTQ_TuCeng mean;
  JiaQuanTuCeng(&mean);
  // The soil of the cut slope weighs on the face as a triangle rising to the crest and on the top
  // platform with its full height.
  q[0] = mean.m_fGama * h, b[0] = h * m, x[0] = s;
  if (w > kEps) q[1] = mean.m_fGama * h, b[1] = w, x[1] = s + h * m;
  return 1;
}

int CJPDTQ_Base::CheckWater() {
  if (m_nFangPoMethod == 0 || !IsJinShui()) return 1;
  CMurusTuYaLi_LangKen e;
  e.m_fH = HeelDepth(*this);
  std::vector<float> keys;
  e.AddKeys_Cz(this, keys, 1);
  const float water = murus::ShuiWei_Nei(*this);
  for (float k : keys)
    if (k < water - kEps) return 0;
  return 1;
}

int CJPDTQ_Base::HasFangPo() {
  CMurusTuYaLi_LangKen e;
  e.m_fH = HeelDepth(*this);
  e.ConvertPxToJKFangPo(this);
  return e.m_nFangPo >= 1 ? 1 : 0;
}

int CJPDTQ_Base::CheckFangPo_Inter() {
  CMurusTuYaLi_LangKen e;
  e.m_fH = HeelDepth(*this);
  e.ConvertPxToJKFangPo(this);
  int n = e.m_nFangPo;
  if (!e.IsJianPo2013_ZT(this, n) || e.m_nFangPo < 1) return 0;
  std::vector<float> Z, P;
  return e.Get_FangPoX_ZuoTuFa(this, Z, P) == 1 ? 1 : 0;
}
