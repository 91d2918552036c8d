// Soil layers and samples: defaults, layer statistics and the sample checks.
#include <cmath>
#include <cstring>

#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "items/SoilLayers.h"

namespace {

constexpr float kDefaultPressures[kMaxPressureSteps] = {0,   50,   100,  200,  300,  400,   500,   600,
                                                         800, 1000, 1200, 1600, 3200, 6400, 12800, 25600};
constexpr float kDefaultVoidRatios[8] = {0.721f, 0.676f, 0.636f, 0.602f, 0.587f, 0.577f, 0.573f, 0.57f};
constexpr float kDefaultAv[15] = {0.45f, 0.39f, 0.33f, 0.28f, 0.25f, 0.23f, 0.21f, 0.2f,
                                  0.19f, 0.18f, 0.17f, 0.16f, 0.15f, 0.14f, 0.12f};

// Statistics select sample values by member name.
struct NamedValue {
  const char* name;
  float CFenbedTuCengSample::*member;
};
constexpr NamedValue kNamedValues[] = {
    {"m_fGama", &CFenbedTuCengSample::m_fGama},     {"m_fGama1", &CFenbedTuCengSample::m_fGama1},
    {"m_fTao", &CFenbedTuCengSample::m_fTao},       {"m_fmm", &CFenbedTuCengSample::m_fmm},
    {"m_fC", &CFenbedTuCengSample::m_fC},           {"m_fFai", &CFenbedTuCengSample::m_fFai},
    {"m_fC1", &CFenbedTuCengSample::m_fC1},         {"m_fFai1", &CFenbedTuCengSample::m_fFai1},
    {"m_fFai_g", &CFenbedTuCengSample::m_fFai_g},   {"m_fm", &CFenbedTuCengSample::m_fm},
    {"m_fCv", &CFenbedTuCengSample::m_fCv},         {"m_fCh", &CFenbedTuCengSample::m_fCh},
    {"m_fPci", &CFenbedTuCengSample::m_fPci},       {"m_fCsi", &CFenbedTuCengSample::m_fCsi},
    {"m_fCa", &CFenbedTuCengSample::m_fCa},         {"m_fCc", &CFenbedTuCengSample::m_fCc},
    {"m_fC_g", &CFenbedTuCengSample::m_fC_g},       {"m_fFa_CZL", &CFenbedTuCengSample::m_fFa_CZL},
    {"m_fk2_CZL", &CFenbedTuCengSample::m_fk2_CZL}, {"m_fkv", &CFenbedTuCengSample::m_fkv},
    {"m_fkh", &CFenbedTuCengSample::m_fkh},
};

// Same step count and pressures within 0.01.
bool SamePressureTable(const CFenbedTuCengSample& a, const CFenbedTuCengSample& b) {
  if (a.m_nPressureNum != b.m_nPressureNum) return false;
  for (int j = 0; j < a.m_nPressureNum && j < kPressureTableSize; ++j)
    if (std::fabs(a.m_fP[j] - b.m_fP[j]) > 0.01f) return false;
  return true;
}

int StepCount(const CFenbedTuCengSample& s) {
  return s.m_nPressureNum < 0 ? 0 : s.m_nPressureNum > kPressureTableSize ? kPressureTableSize : s.m_nPressureNum;
}

}  // namespace

CFenbedTuCengSample::CFenbedTuCengSample()
    : m_fDepth(2.0f),
      m_nBorehole(1),
      m_strLabel("1"),
      m_fGama(17.0f),
      m_fGama1(20.0f),
      m_fFa_CZL(80.0f),
      m_fk2_CZL(1.0f),
      m_fReserved{0.6f, 30.0f, 200.0f},
      m_fFactor{1.0f, 1.0f},
      m_fTao(10.0f),
      m_fmm(0),
      m_fC(25.0f),
      m_fFai(5.0f),
      m_fC1(25.0f),
      m_fFai1(5.0f),
      m_fFai_g(15.0f),
      m_fC_g(30.0f),
      m_fm(0.3f),
      m_fCv(15.0f),
      m_fCvReserved(1.0f),
      m_fCh(15.0f),
      m_fPci(60.0f),
      m_fCsi(0.2f),
      m_fkh(0.1f),
      m_fkv(0.1f),
      m_nPressureNum(9),
      m_fCa(0.03f),
      m_fCaReserved(0.1f),
      m_fCc(0.3f) {
  for (int j = 0; j < kPressureTableSize; ++j) {
    m_fP[j] = j < kMaxPressureSteps ? kDefaultPressures[j] : 0;
    m_fe[j] = j < 8 ? kDefaultVoidRatios[j] : j < 15 ? 0.57f : 0;
    m_fav[j] = j < 15 ? kDefaultAv[j] : 0;
  }
}

int CFenbedTuCengSample::IsStorableLabel(const char* label) {
  return label && !std::strpbrk(label, ",\r\n");
}

int CFenbedTuCengSample::SetLabel(const char* label) {
  if (!IsStorableLabel(label)) {
    tell_error(201, "取样编号中不能有逗号，请改正 !");
    return 0;
  }
  m_strLabel = label;
  return 1;
}

CFenbedTuCeng::CFenbedTuCeng()
    : m_fBoreThick{2.0f, 2.0f, 2.0f, 2.0f, 2.0f},
      m_fThick(2.0f),
      m_fOcrAdjust(1.0f),
      m_bDrainLayer(0),
      m_fPrimaryEnd(100.0f),
      m_nWork{0, 0, 0} {
  m_aSamples.Add(CFenbedTuCengSample());
}

float CFenbedTuCeng::TongJi(const char* name, float p) const {
  const bool curve = name && (std::strcmp(name, "m_fe") == 0 || std::strcmp(name, "m_fav") == 0);
  float CFenbedTuCengSample::*member = nullptr;
  for (const NamedValue& v : kNamedValues)
    if (name && std::strcmp(name, v.name) == 0) member = v.member;

  double sum = 0;
  int counted = 0;
  for (int i = 0; i < m_aSamples.GetSize(); ++i) {
    const CFenbedTuCengSample& s = m_aSamples[i];
    float value;
    if (curve) {
      const int n = StepCount(s);
      if (n < 2) continue;
      value = liner_inter(s.m_fP, name[4] == '\0' ? s.m_fe : s.m_fav, n, p);
    } else if (member) {
      value = s.*member;
    } else {
      tell_error(201, "CFenbedTuCeng::TongJi() 错误 !");
      continue;
    }
    if (value >= 0.00001f) {
      sum += value;
      ++counted;
    }
  }
  return counted ? static_cast<float>(sum / counted) : 0.0f;
}

int CFenbedTuCeng::ComputeRepresentative(int method) {
  CFenbedTuCengSample& r = m_Sample;
  r.m_fGama = TongJi("m_fGama");
  r.m_fGama1 = TongJi("m_fGama1");
  switch (method) {
    case 0:
    case 1:
      r.m_fmm = TongJi("m_fmm");
      r.m_fC = TongJi("m_fTao");
      r.m_fFai = 0;
      r.m_fFai_g = 0;
      break;
    case 2:
      r.m_fC = TongJi("m_fC");
      r.m_fFai = TongJi("m_fFai");
      r.m_fFai_g = 0;
      break;
    case 3:
      r.m_fC = TongJi("m_fC");
      r.m_fFai = TongJi("m_fFai");
      r.m_fFai_g = TongJi("m_fFai_g");
      r.m_fC_g = TongJi("m_fC_g");
      break;
    case 4:
    case 5:
    case 6:
      r.m_fC = TongJi("m_fC1");
      r.m_fFai = TongJi("m_fFai1");
      r.m_fFai_g = 0;
      break;
    default:
      break;
  }
  static const char* const kMeans[] = {"m_fm",  "m_fCv", "m_fCh",      "m_fPci",     "m_fCsi", "m_fCa",
                                       "m_fCc", "m_fFa_CZL", "m_fk2_CZL", "m_fkh", "m_fkv"};
  float CFenbedTuCengSample::*const kTargets[] = {
      &CFenbedTuCengSample::m_fm,      &CFenbedTuCengSample::m_fCv,     &CFenbedTuCengSample::m_fCh,
      &CFenbedTuCengSample::m_fPci,    &CFenbedTuCengSample::m_fCsi,    &CFenbedTuCengSample::m_fCa,
      &CFenbedTuCengSample::m_fCc,     &CFenbedTuCengSample::m_fFa_CZL, &CFenbedTuCengSample::m_fk2_CZL,
      &CFenbedTuCengSample::m_fkh,     &CFenbedTuCengSample::m_fkv};
  for (size_t k = 0; k < sizeof kMeans / sizeof kMeans[0]; ++k) r.*kTargets[k] = TongJi(kMeans[k]);

  // Without a curve sample the representative curve keeps its previous steps
  // and values.
  const int first = FirstCurveSample();
  if (first >= 0) {
    const CFenbedTuCengSample& c = m_aSamples[first];
    r.m_nPressureNum = StepCount(c);
    for (int j = 0; j < r.m_nPressureNum; ++j) {
      r.m_fP[j] = c.m_fP[j];
      r.m_fe[j] = TongJi("m_fe", r.m_fP[j]);
      r.m_fav[j] = TongJi("m_fav", r.m_fP[j]);
    }
  }
  return 1;
}

int CFenbedTuCeng::FirstCurveSample() const {
  for (int i = 0; i < m_aSamples.GetSize(); ++i)
    if (m_aSamples[i].m_nPressureNum > 1) return i;
  return -1;
}

void CFenbedTuCeng::SetSamplePressures(int count, const float* pressures) {
  if (count < 0) count = 0;
  if (count > kMaxPressureSteps) count = kMaxPressureSteps;
  for (int i = 0; i < m_aSamples.GetSize(); ++i) {
    CFenbedTuCengSample& s = m_aSamples[i];
    s.m_nPressureNum = count;
    for (int j = 0; j < count; ++j) s.m_fP[j] = pressures[j];
  }
}

int CFenbedTuCeng::CheckSamplePressures(int kind, int n) const {
  const bool shallow = n < 0;
  const int count = m_aSamples.GetSize();
  const int first = FirstCurveSample();
  // Told, not refused: without a curve sample the layer's representative
  // keeps the curve it holds.
  if (first < 0) {
    if (shallow)
      tell_error1(201, "浅层处置土层取样中压力级别输入错误(至少一个样压力级数应>1)，请改正 !");
    else
      tell_error1(201, "第%d层土取样压力级别输入错误(至少一个样压力级数应>1)，请改正 !", n);
  }
  if (count <= 1) return 1;

  for (int i = 0; i < count; ++i) {
    const CFenbedTuCengSample& s = m_aSamples[i];
    for (int j = 1; j < StepCount(s); ++j) {
      if (s.m_fP[j] - s.m_fP[j - 1] <= 0.001f) {
        if (shallow)
          tell_error1(201, "浅层处置第%d个取样压力级别未按递增输入，请改正 !", i + 1);
        else
          tell_error1(201, "第%d层土第%d个取样压力级别未按递增输入，请改正 !", n, i + 1);
        return 0;
      }
    }
  }
  if (kind == 1 && !shallow) return 1;
  // Only curve samples are compared with the first of them.
  if (first < 0) return 1;

  const CFenbedTuCengSample& ref = m_aSamples[first];
  for (int i = 0; i < count; ++i) {
    const CFenbedTuCengSample& s = m_aSamples[i];
    if (s.m_nPressureNum <= 1 || i == first) continue;
    if (s.m_nPressureNum != ref.m_nPressureNum) {
      if (shallow)
        tell_error1(201, "浅层处置第%d个取样压力级数与第%d个取样不对应，请改正 !", i + 1, first + 1);
      else
        tell_error1(201, "第%d层土第%d个取样压力级数与第%d个取样不对应，请改正 !", n, i + 1, first + 1);
      return 0;
    }
    if (!SamePressureTable(s, ref)) {
      if (shallow)
        tell_error1(201, "浅层处置第%d个取样试验压力与第%d个取样不对应，请改正 !", i + 1, first + 1);
      else
        tell_error1(201, "第%d层土第%d个取样试验压力与第%d个取样不对应，请改正 !", n, i + 1, first + 1);
      return 0;
    }
  }
  return 1;
}

int CFenbedTuCeng::CheckBoreholeSamples(int boreholeCount, const float* boreholeTops, int n) const {
  const int count = m_aSamples.GetSize();
  if (count <= 1) return 1;
  bool shared = true;
  for (int i = 1; i < count && shared; ++i) shared = SamePressureTable(m_aSamples[i], m_aSamples[0]);
  if (shared) return 1;

  const int bore = m_aSamples[0].m_nBorehole;
  if (bore < 1 || bore > boreholeCount || bore > kMaxBoreholes) {
    tell_error1(201, "采用e-logp法计算沉降时，第%d层土取样的孔号超界，请改正 !", n);
    return 0;
  }
  for (int i = 1; i < count; ++i) {
    if (m_aSamples[i].m_nBorehole != bore) {
      tell_error1(201, "采用e-logp法计算沉降时，第%d层土各个取样的孔号必需一致，请改正 !", n);
      return 0;
    }
  }
  const float top = boreholeTops[bore - 1];
  const float bottom = top + m_fBoreThick[bore - 1];
  for (int i = 0; i < count; ++i) {
    const float d = m_aSamples[i].m_fDepth;
    if (d < top || d > bottom) {
      tell_error1(201, "采用e-logp法计算沉降时，第%d层土第%d个取样的取样深度不正确(正确范围:%.3f~%.3f)，请改正 !", n, i + 1,
                  top, bottom);
      return 0;
    }
  }
  return 1;
}

int CFenbedTuCeng::CollectSampleLevels(const float* boreholeTops, std::vector<float>& levels) const {
  const int count = m_aSamples.GetSize();
  bool shared = true;
  for (int i = 1; i < count && shared; ++i) shared = SamePressureTable(m_aSamples[i], m_aSamples[0]);
  if (shared) return 1;
  for (int i = 0; i < count; ++i) {
    const CFenbedTuCengSample& s = m_aSamples[i];
    if (s.m_nPressureNum <= 1) continue;
    int b = s.m_nBorehole - 1;
    if (b < 0 || b >= kMaxBoreholes) b = 0;
    const float thick = m_fBoreThick[b];
    if (std::fabs(thick) < 0.00001f) continue;
    InsertSortedUnique(levels, (s.m_fDepth - boreholeTops[b]) / thick);
  }
  return 1;
}
