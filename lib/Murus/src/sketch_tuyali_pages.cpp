// Earth-pressure pages of one load case: a layered-soil engine computes the
// pressure and its tables, and the four figures are laid out in a row.
#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "murus/dtq_base.h"
#include "murus/sketch.h"
#include "murus/tuyali.h"

namespace {

// Degrees to radians in the order the sketches write it: the degrees times pi, then over 180.
inline float Rad(float degrees) { return degrees * 3.1415927f / 180; }

// Offsets of the figures from the row origin and their sizes (page units).
constexpr float kCurveX = 0, kWallX = 11000, kWallY = 3000, kWallSize = 2000;
constexpr float kPolyX = 17000, kPolySize = 3000;
constexpr float kLowerWallSize = 4000, kLowerPolyX = 18500, kLowerPolySize = 4000;

// The pressure over the height from the engine's diagram: its depths go in as they are, the
// diagram turns them into heights below the top as every other pressure page does.
void DrawDiagram(CBase_SGT* c, float x0, float y0, const TYL_FENBU& f) {
  const int n = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
  Draw_TuYaLi_QuXian2(c, x0 + kCurveX, y0, n, f.m_fZ, f.m_fP_Shang, f.m_fP_Xia, 0, nullptr, nullptr, nullptr);
}

void DrawTrials(CBase_SGT* c, float x0, float y0, const CMurusTuYaLi& e) {
  if (e.m_nQuXian1 > 0)
    Draw_TuYaLi_QuXian1(c, x0 + kCurveX, y0, std::min(e.m_nQuXian1, 100), e.m_fQX1_Sita, e.m_fQX1_Ea, e.m_fQX1_Ex,
                        e.m_fQX1_Ey, 0);
  else if (e.m_nQuXian2 > 0)
    Draw_TuYaLi_QuXian1(c, x0 + kCurveX, y0, std::min(e.m_nQuXian2, 100), e.m_fQX2_Sita, e.m_fQX2_Ea, e.m_fQX2_Ex,
                        e.m_fQX2_Ey, 1);
}

void DrawPolygon(CBase_SGT* c, float x, float y, float size, const CMurusTuYaLi& e, int bRc) {
  Draw_LiDuoBianXing(x, y, size, std::min(e.m_nLiShu, 10), e.m_fLi, e.m_fLiJiao, c, bRc);
}

void RecordCurves(CMurusTuYaLi& e) { e.m_bQuXian1 = e.m_bQuXian2 = e.m_bQuXian3 = 1; }

}  // namespace

int Draw_TuYaLi0(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, float alfa, float theta, float g,
                 CBase_SGT* c) {
  if (!wall || !c) return 1;
  CMurusTuYaLi_DCT e;
  RecordCurves(e);
  float R = 0;
  const float Ea = e.Get_Cur_Ea(wall, h, b, std::atan(n), alfa, g, theta, R);
  // Given planes are valued on the single soil, so its diagram is the single-soil one.
  const float Zy = e.CMurusTuYaLi::Get_FenBuLi(wall, h, b, std::atan(n), Ea, alfa, theta);
  DrawDiagram(c, x0, y0, e.m_TYL_FenBu);
  // The resultant leans as the engine found it: the pressure surface's angle plus the friction.
  Draw_PoLieMian(x0 + kWallX, y0 + kWallY, kWallSize, wall, h, b, n, alfa, theta, Ea, e.m_fLiJiao[0], Zy, c);
  DrawPolygon(c, x0 + kPolyX, y0 + kWallY, kPolySize, e, 0);
  return 1;
}

int Draw_TuYaLi1(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, CBase_SGT* c) {
  if (!wall || !c) return 1;
  CMurusTuYaLi_DCT e;
  RecordCurves(e);
  const float back = std::atan(n), delta = Rad(wall->m_fQiangBei_Delta);
  float sita = 0, R = 0;
  const float Ea = e.Js_TuYaLi1(wall, h, b, back, back, delta, sita, R);
  const float Zy = e.Get_FenBuLi(wall, h, b, back, Ea, back, sita);
  // The pressure surface through the heel, no steeper than the engine's limit.
  float surface = h > 0.001f ? std::atan((h * n + b) / h) : 1.5707964f;
  surface = std::min(surface, Rad(e.m_fFenDuan));
  DrawTrials(c, x0, y0, e);
  DrawDiagram(c, x0, y0, e.m_TYL_FenBu);
  Draw_PoLieMian(x0 + kWallX, y0 + kWallY, kWallSize, wall, h, b, n, surface, sita, Ea, delta, Zy, c);
  DrawPolygon(c, x0 + kPolyX, y0 + kWallY, kPolySize, e, 0);
  return 1;
}

int Draw_TuYaLi2(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, CBase_SGT* c) {
  if (!wall || !c) return 1;
  CMurusTuYaLi_DCT e;
  RecordCurves(e);
  const float back = std::atan(n);
  float alfa2 = 0, sita1 = 0, R = 0;
  const float Ea = e.Js_TuYaLi2(wall, h, b, back, alfa2, sita1, R);
  const float Zy = e.Get_FenBuLi(wall, h, b, back, Ea, alfa2, sita1);
  DrawTrials(c, x0, y0, e);
  DrawDiagram(c, x0, y0, e.m_TYL_FenBu);
  Draw_PoLieMian(x0 + kWallX, y0 + kWallY, kWallSize, wall, h, b, n, alfa2, sita1, Ea,
                 Rad(wall->m_fQiangBei_Delta), Zy, c);
  DrawPolygon(c, x0 + kPolyX, y0 + kWallY, kPolySize, e, 0);
  return 1;
}

int Draw_TuYaLi3(float x0, float y0, CDTQ_Base* wall, float h, float h1, float b, float nU, float nL, CBase_SGT* c) {
  if (!wall || !c) return 1;
  CMurusTuYaLi_DCT e;
  RecordCurves(e);
  float alfa2 = 0, t1 = 0, R = 0;
  const float E1 = e.Js_TuYaLi2(wall, h1, b, std::atan(nU), alfa2, t1, R);
  const float delta = Rad(wall->m_fQiangBei_Delta);
  float sita = 0;
  const float Ea = e.Js_TuYaLi3(wall, h, h1, b, std::atan(nU), std::atan(nL), E1, t1, sita, R, delta);
  const float Zy = e.Get_FenBuLi_XiaQiang(wall, h, h1, b, std::atan(nU), std::atan(nL), Ea, t1, sita);
  // The lower wall's own trial wedges, among which its rupture angle was found.
  if (e.m_nQuXian3 > 0)
    Draw_TuYaLi_QuXian1(c, x0 + kCurveX, y0, std::min(e.m_nQuXian3, 100), e.m_fQX3_Sita, e.m_fQX3_Ea, e.m_fQX3_Ex,
                        e.m_fQX3_Ey, 0);
  DrawDiagram(c, x0, y0, e.m_TYL_FenBu);
  Draw_PoLieMian_XiaQiang(x0 + kWallX, y0 + kWallY, kLowerWallSize, wall, h, h1, b, nU, nL, t1, sita, Ea, delta, Zy, c,
                          0);
  DrawPolygon(c, x0 + kLowerPolyX, y0 + kWallY, kLowerPolySize, e, 1);
  return 1;
}
