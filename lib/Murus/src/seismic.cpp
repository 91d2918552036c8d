/*
 * Holds a wall's seismic design values and hands them out by one shared row index, m_nD, where row
 * 0 stands for intensity 6. SetD picks the row, SetKh and GetKh work on its coefficient, and
 * ResetDZAngle derives the angle tables from the standard and that coefficient, so it has to run
 * after both are settled. GetJSD and GetCz store what they return, and later queries, the printed
 * conditions and the saved block use the stored values. SaveData and LoadData share one numbered
 * text format; older layouts are shifted into the present rows on reading.
 */
#include <cmath>

#include "murus/records.h"
#include "murus/wallio.h"

namespace {
bool Near(float a, float b, float tol) { return std::fabs(a - b) < tol; }
}  // namespace

// The highway flag keeps its default here; the owner's Reset sets it for the standard.
CDiZhenPara::CDiZhenPara(int standard) : m_nHangYe(standard) { ResetDZAngle(); }

// The standard goes in first because ResetDZAngle reads m_nHangYe to decide whether the
// building-slope adjustment applies.
void CDiZhenPara::Reset(int standard) {
  m_nHangYe = standard;
  m_bGongLu2013 = standard == BZ_GONGLU ? 1 : 0;
  ResetDZAngle();
}

void CDiZhenPara::ResetDZAngle() {
  const float above[4] = {0, 1.5f, 3, 6};
  const float below[4] = {0, 2.5f, 5, 10};
  for (int i = 0; i < 4; ++i) {
    m_fJiaoShang[i] = above[i];
    m_fJiaoXia[i] = below[i];
  }
  // Other standards keep the plain tables. After SetKh(0.15f) on row 1 the angles stay at 1.5 and
  // 2.5 until this runs again and makes them 2.3 and 3.8.
  if (m_nHangYe != BZ_JIANZHU) return;
  // The building-slope code ties the seismic angle to the coefficient of the
  // half-step intensities (0.15 g and 0.30 g).
  const float k = GetKh();
  const float tol = 1e-7f;
  if (Near(k, 0.1f, tol)) {
    m_fJiaoShang[1] = 1.5f;
    m_fJiaoXia[1] = 2.5f;
  } else if (Near(k, 0.15f, tol)) {
    m_fJiaoShang[1] = 2.3f;
    m_fJiaoXia[1] = 3.8f;
  }
  if (Near(k, 0.2f, tol)) {
    m_fJiaoShang[2] = 3;
    m_fJiaoXia[2] = 5;
  } else if (Near(k, 0.3f, tol)) {
    m_fJiaoShang[2] = 4.5f;
    m_fJiaoXia[2] = 7.5f;
  }
}

int CDiZhenPara::SetD(int intensity) {
  m_nD = intensity > 0 ? intensity - 1 : 0;
  return m_nD;
}

float CDiZhenPara::KhAt(int index) const { return m_fKh[murus::io::Clamp(index, 0, 3)]; }
float CDiZhenPara::GetKh() const { return KhAt(m_nD); }

void CDiZhenPara::SetKh(float kh) {
  if (m_nD >= 0 && m_nD <= 3) m_fKh[m_nD] = kh;
}

float CDiZhenPara::GetDZAngle(int aboveWater) const {
  if (m_nD < 0 || m_nD > 3) return 0;
  return aboveWater ? m_fJiaoShang[m_nD] : m_fJiaoXia[m_nD];
}

float CDiZhenPara::ZhongYao_GL(int grade) const { return m_fZhongYao_GL[murus::io::Clamp(grade, 0, 8)]; }
float CDiZhenPara::Cz_TL(int soilKind) const { return m_fCz_TL[murus::io::Clamp(soilKind, 0, 2)]; }

float CDiZhenPara::GetCz(int wallType) {
  m_fCz = (wallType == 1 || wallType == 2) ? 0.25f : 0.3f;
  return m_fCz;
}

// The vertical value depends on the horizontal one stored before it, so ask for the horizontal
// first. With row 2 and halfStep set, the first call stores 0.3 and the vertical call then returns
// 0.17; after a stored 0.2 it returns 0.1. A null index means the current row.
float CDiZhenPara::GetJSD(int horizontal, int halfStep, const int* index) {
  const int d = index ? *index : m_nD;
  if (horizontal) {
    float a = 0;
    switch (d) {
      case 0: a = 0.05f; break;
      case 1: a = halfStep ? 0.15f : 0.1f; break;
      case 2: a = halfStep ? 0.3f : 0.2f; break;
      case 3: a = 0.4f; break;
      default: a = 0; break;
    }
    m_fJSD = a;
    return a;
  }
  float a = 0;
  if (d == 2) a = std::fabs(std::fabs(m_fJSD) - 0.3f) < 0.00001f ? 0.17f : 0.1f;
  else if (d == 3) a = 0.25f;
  m_fJSD2 = a;
  return a;
}

// Both highway branches meet at 1.2 for h = 0.6 H. The limits come last and override either rule:
// below h1 the factor is 1, above H it is 0, while h = H itself still gets the top value.
float CDiZhenPara::Get_FenBuXiShu(float h, float H, float h1, float h2) const {
  if (h2 < 0) h2 = H;
  if (std::fabs(H) < 0.00001f) return 1;
  float f = 1;
  if (m_bGongLu2013) {
    // Highway seismic code: 1 at the base growing to 1.2 at 0.6 H, then to 1.8 at the top.
    f = (h < 0.6f * H + 0.00001f) ? 1 + (h / H) * 0.333333f : 1.5f * h / H + 0.3f;
  } else if (m_nFenBu == 1) {
    // The closed form of the interpolation; it also holds for h1 = h2.
    f = m_fFenBuB + (m_fFenBuA - m_fFenBuB) * h / H;
  }
  if (h < h1 || h < 0) f = 1;
  if (h > H) f = 0;
  return f;
}

int CDiZhenPara::Out_TiaoJian(FILE* fp, int, int) {
  if (!fp) return 0;
  fprintf_stored(fp, "                  地震烈度: %d\n", m_nD);
  fprintf_stored(fp, "            重要性修正系数: %.3f\n", m_fZhongYao);
  fprintf_stored(fp, "              综合影响系数: %.3f\n", m_fCz);
  fprintf_stored(fp, "水平设计基本地震动峰值加速度: %.3f(g)\n", GetJSD(1, 0, nullptr));
  return 1;
}

int CDiZhenPara::Out_YUANSHUJU(FILE* fp, int) { return Out_TiaoJian(fp, 0, 0); }

int CDiZhenPara::SaveData(murus::io::Writer& w) const {
  // The closing 5 is the format number that LoadData branches on; a changed layout needs a new
  // number and its own branch there.
  w.Line("%d,%f,%f,%f,%f,%f,%f,%f,%f, %d\n", m_nD, m_fZhongYao, m_fCz, m_fCanShu, m_fKh[0], m_fKh[1], m_fKh[2],
         m_fKh[3], m_fKh[4], 5);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fJiaoShang[0], m_fJiaoShang[1], m_fJiaoShang[2], m_fJiaoShang[3],
         m_fJiaoShang[4], m_fJiaoXia[0], m_fJiaoXia[1], m_fJiaoXia[2], m_fJiaoXia[3], m_fJiaoXia[4]);
  const float* g = m_fZhongYao_GL;
  const float* t = m_fCz_TL;
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d, %d\n", g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7],
         g[8], g[9], t[0], t[1], t[2], t[3], t[4], m_nFenBu, 5);
  w.Line("%f,%f\n", m_fFenBuA, m_fFenBuB);
  w.Line("%f,%f\n", m_fJSD, m_fJSD2);
  return 1;
}

int CDiZhenPara::LoadData(murus::io::Reader& r) {
  int v = 0;
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%f,%d", &m_nD, &m_fZhongYao, &m_fCz, &m_fCanShu, &m_fKh[0], &m_fKh[1], &m_fKh[2],
         &m_fKh[3], &m_fKh[4], &v);
  if (v <= 4) {
    // Blocks before intensity 6 was added start their tables at intensity 7.
    for (int i = 4; i >= 1; --i) m_fKh[i] = m_fKh[i - 1];
    m_fKh[0] = 0.05f;
  }
  if (v >= 2) {
    if (v >= 5) {
      r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fJiaoShang[0], &m_fJiaoShang[1], &m_fJiaoShang[2], &m_fJiaoShang[3],
             &m_fJiaoShang[4], &m_fJiaoXia[0], &m_fJiaoXia[1], &m_fJiaoXia[2], &m_fJiaoXia[3], &m_fJiaoXia[4]);
    } else {
      // The old first row lands in row 1, and the spare fifth value is parked in row 0, which is
      // then zeroed.
      r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fJiaoShang[1], &m_fJiaoShang[2], &m_fJiaoShang[3], &m_fJiaoShang[4],
             &m_fJiaoShang[0], &m_fJiaoXia[1], &m_fJiaoXia[2], &m_fJiaoXia[3], &m_fJiaoXia[4], &m_fJiaoXia[0]);
      m_fJiaoShang[0] = 0;
      m_fJiaoXia[0] = 0;
    }
    float* g = m_fZhongYao_GL;
    float* t = m_fCz_TL;
    int ignored = 0;
    r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d", &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6],
           &g[7], &g[8], &g[9], &t[0], &t[1], &t[2], &t[3], &t[4], &m_nFenBu, &ignored);
    r.Scan("%f,%f", &m_fFenBuA, &m_fFenBuB);
    if (v >= 3) r.Scan("%f,%f", &m_fJSD, &m_fJSD2);
  }
  // The row index moves up with the tables, so an old 0 (intensity 7) becomes 1.
  if (v <= 4) m_nD += 1;
  m_nD = murus::io::Clamp(m_nD, 0, 3);
  return 1;
}
