/*
 * Treats the ground as a stack of layers below the elevation m_fDMBG, whose boundaries are found
 * by subtracting layer thicknesses from the top. An elevation is first turned into a layer index,
 * and Integrate goes down from that layer to sum a property over a depth range. Weights, cohesion
 * sums and averages are built on that sum. The layers are saved, loaded and reported one text line
 * each.
 */
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "nalc/wall.h"

namespace nalc {

namespace {
constexpr float kTol = 0.00001f;
constexpr float kWater = 10.0f;  // kN/m3
}  // namespace

// On a boundary, upper chooses the layer above it and 0 the one below. With m_fDMBG 10 and
// thicknesses 3 and 4, y = 7 gives index 0 with upper set and 1 without. With no layers it reports
// an error and returns -1, which a caller must test before indexing.
int CTuCengData::Get_TuCeng_id(float y, int upper) const {
  if (m_nNum < 1) {
    tell_error(301, "Error in Get_TuCeng_id");
    return -1;
  }
  if (y > m_fDMBG) y = m_fDMBG;
  float top = m_fDMBG;
  for (int i = 0; i < m_nNum; ++i) {
    const float bottom = top - m_TuCeng[i].m_fHd;
    if (std::fabs(y - top) <= kTol) return (upper && i > 0) ? i - 1 : i;
    if (std::fabs(y - bottom) <= kTol) return (upper || i == m_nNum - 1) ? i : i + 1;
    if (bottom < y && y < top) return i;
    top = bottom;
  }
  return m_nNum - 1;
}

int CTuCengData::Get_Y1_Y2(int i, float& top, float& bottom) const {
  if (i < 0 || i >= m_nNum) return 0;
  float t = m_fDMBG;
  for (int j = 0; j < i; ++j) t -= m_TuCeng[j].m_fHd;
  top = t;
  bottom = t - m_TuCeng[i].m_fHd;
  return 1;
}

float CTuCengData::Get_Ci(float y, int upper) const {
  const int i = Get_TuCeng_id(y, upper);
  return i < 0 ? 0 : m_TuCeng[i].m_fC;
}

float CTuCengData::Get_Faii(float y, int upper) const {
  const int i = Get_TuCeng_id(y, upper);
  return i < 0 ? 0 : m_TuCeng[i].m_fFai;
}

// Walks the pieces of [yBottom, yTop] cut at layer boundaries; the last layer
// continues downward without end.
template <class F>
float CTuCengData::Integrate(float yTop, float yBottom, F value) const {
  if (yTop <= yBottom) return 0;
  // Looked up with upper 0, so a range starting on a boundary begins in the layer below and gets
  // nothing from the one above.
  const int first = Get_TuCeng_id(yTop, 0);
  if (first < 0) return 0;
  float sum = 0, y = yTop;
  for (int i = first; i < m_nNum && y > yBottom; ++i) {
    float top = 0, bottom = 0;
    Get_Y1_Y2(i, top, bottom);
    // With boundaries at 10, 7 and 3, the range 8 to 1 takes 1 m of the first layer and 6 m of the
    // second, 2 m of them below its stored bottom.
    const float low = (i == m_nNum - 1) ? yBottom : std::max(bottom, yBottom);
    if (low < y) sum += value(m_TuCeng[i]) * (y - low);
    y = low;
  }
  return sum;
}

float CTuCengData::Get_TuZhong(float yTop, float yBottom, int total, int outside) const {
  const float w = outside ? m_fDXSBG_Out : m_fDXSBG_In;
  auto dry = [](const CTuCeng& t) { return t.m_fGama; };
  auto wet = [total](const CTuCeng& t) { return total ? t.m_fGamaSat : t.m_fGamaSat - kWater; };
  if (yBottom >= w) return Integrate(yTop, yBottom, dry);
  // For one layer of 18 dry and 20 saturated with water at 7, the range 10 to 5 gives 54 + 20 =
  // 74, or 94 with total set, which leaves buoyancy out.
  if (w < yTop) return Integrate(yTop, w, dry) + Integrate(w, yBottom, wet);
  return Integrate(yTop, yBottom, wet);
}

float CTuCengData::Get_CiLi(float yTop, float yBottom) const {
  if (yTop <= yBottom) return 0;
  if (Get_TuCeng_id(yTop, 1) > Get_TuCeng_id(yBottom, 1)) {
    tell_error(101, "计算土层的cili时出错，上面土层序号大于下面土层序号！");
    return 0;
  }
  return Integrate(yTop, yBottom, [](const CTuCeng& t) { return t.m_fC; });
}

float CTuCengData::EvenOf(float yTop, float yBottom, float CTuCeng::*field) const {
  // The ends are looked up facing inward, so a range that exactly fills one layer gives a == b and
  // returns the stored value without integrating.
  const int a = Get_TuCeng_id(yTop, 0), b = Get_TuCeng_id(yBottom, 1);
  if (a < 0 || b < 0) return 0;
  // This also keeps the division below away from a zero or negative length.
  if (a == b || yTop - yBottom <= kTol) return m_TuCeng[a].*field;
  return Integrate(yTop, yBottom, [field](const CTuCeng& t) { return t.*field; }) / (yTop - yBottom);
}

float CTuCengData::Get_Even_C(float t, float b) const { return EvenOf(t, b, &CTuCeng::m_fC); }
float CTuCengData::Get_Even_Fai(float t, float b) const { return EvenOf(t, b, &CTuCeng::m_fFai); }
float CTuCengData::Get_Even_Gama_TianRan(float t, float b) const { return EvenOf(t, b, &CTuCeng::m_fGama); }
float CTuCengData::Get_Even_Gama_BaoHe(float t, float b) const { return EvenOf(t, b, &CTuCeng::m_fGamaSat); }

float CTuCengData::Get_Even_Gama(float yTop, float yBottom, int total) const {
  const float w = m_fDXSBG_Out;
  const float sub = total ? 0 : kWater;
  if (w <= yBottom) return Get_Even_Gama_TianRan(yTop, yBottom);
  if (w >= yTop) return Get_Even_Gama_BaoHe(yTop, yBottom) - sub;
  // The water level can fall inside a range thinner than the tolerance, and dividing by that
  // length would blow up rounding errors.
  if (yTop - yBottom <= kTol) {
    const int i = Get_TuCeng_id(yTop, 1);
    return i < 0 ? 0 : m_TuCeng[i].m_fGama;
  }
  return (Get_Even_Gama_TianRan(yTop, w) * (yTop - w) + (Get_Even_Gama_BaoHe(w, yBottom) - sub) * (w - yBottom)) /
         (yTop - yBottom);
}

int CTuCengData::SaveData(FILE* fp) {
  m_nNum = std::clamp(m_nNum, 1, kMaxLayers);
  std::fprintf(fp, "%d\n", m_nNum);
  for (int i = 0; i < m_nNum; ++i) {
    const CTuCeng& t = m_TuCeng[i];
    std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f\n", t.m_nType, t.m_fHd, t.m_fGama, t.m_fGamaSat, t.m_fC, t.m_fFai,
                 t.m_fQsNail, t.m_fQsMaoGan, t.m_bHeSuan ? 1 : 0, t.m_fMu, t.m_fE);
  }
  return 1;
}

int CTuCengData::LoadData(FILE* fp) {
  char buf[290];
  if (fgets_skip_comment(buf, sizeof buf, fp)) vsscanf(buf, "%d", &m_nNum);
  m_nNum = std::clamp(m_nNum, 1, kMaxLayers);
  for (int i = 0; i < m_nNum; ++i) {
    CTuCeng& t = m_TuCeng[i];
    // A missing row ends the reading; the layers after it keep the values they had, and the method
    // still returns 1.
    if (!fgets_skip_comment(buf, sizeof buf, fp)) break;
    vsscanf(buf, "%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f", &t.m_nType, &t.m_fHd, &t.m_fGama, &t.m_fGamaSat, &t.m_fC, &t.m_fFai,
            &t.m_fQsNail, &t.m_fQsMaoGan, &t.m_bHeSuan, &t.m_fMu, &t.m_fE);
    t.m_bHeSuan = t.m_bHeSuan ? 1 : 0;
  }
  return 1;
}

int CTuCengData::Out_TiaoJian(FILE* fp) const {
  std::fprintf(fp, "\n[ 土层参数 ]\n土层层数 %d\n", m_nNum);
  std::fprintf(fp, "序号 土类型   土层厚   容重   饱和容重 粘聚力 内摩擦角 钉土摩阻力 锚杆土摩阻力 水土 泊松比 变形模量\n");
  std::fprintf(fp, "                (m)  (kN/m^3) (kN/m^3)  (kPa)   (度)      (kPa)       (kPa)\n");
  for (int i = 0; i < m_nNum; ++i) {
    const CTuCeng& t = m_TuCeng[i];
    const char* kind = SoilKindName(t.m_nType);
    const char* water = t.m_bHeSuan ? "合算" : "分算";
    std::fprintf(fp, "%2d %*s %6.3f %7.1f %7.1f %7.1f %7.1f   %7.1f     %7.1f     %*s %7.3f %7.3f\n", i + 1,
                 StoredFieldWidth(10, kind), kind, t.m_fHd, t.m_fGama, t.m_fGamaSat, t.m_fC, t.m_fFai, t.m_fQsNail,
                 t.m_fQsMaoGan, StoredFieldWidth(4, water), water, t.m_fMu, t.m_fE);
  }
  return 1;
}

}  // namespace nalc
