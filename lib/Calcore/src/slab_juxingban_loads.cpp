/*
 * Turns the load rows of a slab into sums, combines the sums for a load case and passes the result
 * to the models for calculation and drawing. StaticLoad comes first: it splits the rows into dead
 * and live sums, which SetLoadCase and DataToDraw then multiply by their factors. The combined
 * loads are shared members, so DataToJs hands on those of the last call that set them.
 */
#include <algorithm>
#include <cmath>

#include "calcore/JuXingBanData.h"
#include "mfc/msgbox.h"

// Which rows count depends on the edges: kind 0 is summed for any edges, kind 1 as a local load
// only with all four codes 1, and every kind but 0 as a point load only with all four codes 2.
// Other rows are passed over.
void CJuXingBanData::StaticLoad() {
  int supportClass = 3;
  if (std::all_of(m_nEdgeSupport, m_nEdgeSupport + 4, [](int c) { return c == 1; })) supportClass = 1;
  else if (std::all_of(m_nEdgeSupport, m_nEdgeSupport + 4, [](int c) { return c == 2; })) supportClass = 2;
  float gT = 0, qT = 0, gL = 0, qL = 0, gP = 0, qP = 0, x0 = 0, y0 = 0;
  bool firstLocal = true;
  const int count = std::clamp(m_nLoadCount, 0, kMaxLoads);
  for (int i = 0; i < count; ++i) {
    const float v = m_fLoadValue[i];
    const bool dead = m_nLoadNature[i] == 0;
    if (m_nLoadKind[i] == 0) {
      (dead ? gT : qT) += v;
    } else if (supportClass == 1 && m_nLoadKind[i] == 1) {
      // The local loads act over one patch, the first row's; a row placed
      // otherwise is told to the engineer and summed all the same.
      if (firstLocal) {
        x0 = m_fLoadAx[i];
        y0 = m_fLoadAy[i];
        firstLocal = false;
      } else if (std::fabs(m_fLoadAx[i] - x0) > 0.5f || std::fabs(m_fLoadAy[i] - y0) > 0.5f) {
        AfxMessageBox("局部布置荷载的分布位置不一致");
      }
      (dead ? gL : qL) += v;
    } else if (supportClass == 2 && m_nLoadKind[i] != 0) {
      (dead ? gP : qP) += v;
    }
  }
  // Unless this flag is 1 the sums are not stored and the members keep their values.
  if (m_bUseAxisSpan == 1) {
    m_fLocalLoadAx = x0;
    m_fLocalLoadAy = y0;
    m_fLocalLoad = qL * m_fGammaQ + gL * m_fGammaG;
    m_fLocalDead = gL;
    m_fLocalLive = qL;
    if (std::fabs(m_fLocalLoad) > 0.0001f) m_bHasLocalLoad = 1;
    m_fTriangleLoad = qT * m_fGammaQ + gT * m_fGammaG;
    m_fTriangleDead = gT;
    m_fTriangleLive = qT;
    m_fPointLoad = qP * m_fGammaQ + gP * m_fGammaG;
    if (std::fabs(m_fPointLoad) > 0.0001f) m_bHasPointLoad = 1;
    m_fPointDead = gP;
    m_fPointLive = qP;
    m_fUniformLoad = m_fLiveLoad * m_fGammaQ + m_fDeadLoad * m_fGammaG;
  }
}

// Needs the sums of StaticLoad. A case other than 0, -1 and -2 brings up a message and leaves the
// loads as they were.
void CJuXingBanData::SetLoadCase(int c) {
  m_nLoadCase = c;
  float dead, live;
  switch (c) {
    case 0: dead = m_fGammaG, live = m_fGammaQ; break;
    case -1: dead = 1.0f, live = 1.0f; break;
    case -2: dead = 1.0f, live = m_fPsiQ; break;
    default:
      AfxMessageBox(c == 1 ? "恒载" : "未知工况号");
      return;
  }
  // The thickness is in mm, so a unit weight of 25 with 120 gives 3.0.
  const float sw = m_bSelfWeight ? m_fUnitWeight * m_fThick / 1000 : 0.0f;
  m_fLocalLoad = dead * m_fLocalDead + live * m_fLocalLive;
  m_fTriangleLoad = dead * m_fTriangleDead + live * m_fTriangleLive;
  m_fPointLoad = dead * m_fPointDead + live * m_fPointLive;
  // With 1.5 dead, 3.0 self-weight and 2.0 live, case 0 at 1.2 and 1.4 gives 8.2, case -1 gives
  // 6.5 and case -2 at 0.8 gives 6.1.
  m_fUniformLoad = dead * (m_fDeadLoad + sw) + live * m_fLiveLoad;
  m_bHasLocalLoad = std::fabs(m_fLocalLoad) > 0.001f ? 1 : 0;
  m_bHasPointLoad = std::fabs(m_fPointLoad) > 0.001f ? 1 : 0;
  if (m_nDataSource == 1000) m_fTriangleLoad = m_fPointLoad = m_fLocalLoad = 0.0f;
}

float CJuXingBanData::GetDetailSpan(CString& text) {
  const float a = m_fSupportWidthA / 1000, b = m_fSupportWidthB / 1000, h = m_fThick / 1000, Lo = m_fClearSpan;
  const float c = Lo + (a + b) / 2, e = std::max(a, b);
  const char* textHalf = a <= b ? "L＝Lo＋0.5×(h＋b), h为板厚" : "L＝Lo＋0.5×(h＋a), h为板厚";
  switch (m_nSpanRule) {
    case 0:
    case 2: text = "L＝Lo"; return Lo;
    case 1:
      if (e <= 0.1f * c) {
        text = "L＝Lo＋0.5×(a＋b)";
        return c;
      }
      text = "L＝1.1×Lo";
      return 1.1f * Lo;
    case 3:
      if (e <= 0.1f * c) {
        text = textHalf;
        return Lo + (h + e) / 2;
      }
      text = "L＝1.05×Lo＋0.5×h, h为板厚";
      return 1.05f * Lo + 0.5f * h;
    case 4:
      if (m_nCalMethod == 0) {
        text = textHalf;
        return Lo + (h + e) / 2;
      }
      text = "L＝Lo＋0.5×h, h为板厚";
      return Lo + 0.5f * h;
    default: return 0.0f;
  }
}

void CJuXingBanData::GetComputeLength(float& lx, float& ly) {
  // Axis sizes are in metres, the panel takes mm: 3.6 becomes 3600.
  lx = m_fAxisLx * 1000;
  ly = m_fAxisLy * 1000;
  // The panel gets the slab's own edge codes here; FillPlateData converts
  // them into the panel's coding before anything is drawn.
  m_QuadPlate.SetAxisGrid(lx, ly);
  m_QuadPlate.SetEdgeConstrain(m_nEdgeSupport[3], m_nEdgeSupport[1], m_nEdgeSupport[2], m_nEdgeSupport[0]);
  m_QuadPlate.SetThickness(m_fThick);
  m_QuadPlate.m_fComputeLengthX = lx;
  m_QuadPlate.m_fComputeLengthY = ly;
}

int CJuXingBanData::DataToJs() {
  CBoxBanData& m = m_JsModel;
  m.m_nCalMethod = m_nCalMethod;
  m.m_fLx = m_fLx;
  m.m_fLy = m_fLy;
  m.m_nThick = int(m_fThick);
  m.m_fPoisson = m_fPoisson;
  m.m_fBeta = m_fBeta;
  m.m_nConcreteGrade = m_nConcreteGrade;
  m.m_fUniformLoad = m_fUniformLoad;
  m.m_fTriangleLoad = m_fTriangleLoad;
  for (int k = 0; k < 4; ++k) m.m_nEdgeSupport[k] = m_nEdgeSupport[k], m.m_nCornerColumn[k] = m_nCornerColumn[k];
  m.m_nSupportSteelGrade = m_nSupportSteelGrade;
  m.m_nBottomSteelGrade = m_nBottomSteelGrade;
  m.m_nAsBottom = int(m_fAsBottom);
  m.m_fBeamSize[0] = m_fBeamSize[0][1];
  return 1;
}

int CJuXingBanData::DataToDraw(float, float) {
  FillPlateData();
  CBoxBanData& m = m_DrawModel;
  m.m_nCalMethod = m_nCalMethod;
  m.m_fLx = m_fAxisLx;
  m.m_fLy = m_fAxisLy;
  m.m_nThick = int(m_fThick);
  m.m_fPoisson = m_fPoisson;
  m.m_fBeta = m_fBeta;
  m.m_nConcreteGrade = m_nConcreteGrade;
  m.m_fUniformLoad = m_fLiveLoad * m_fGammaQ + m_fDeadLoad * m_fGammaG;
  if (m_bSelfWeight) m.m_fUniformLoad += m_fGammaG * m_fUnitWeight * m_fThick / 1000;
  m.m_fTriangleLoad = m_fTriangleLoad;
  for (int k = 0; k < 4; ++k) m.m_nEdgeSupport[k] = m_nEdgeSupport[k], m.m_nCornerColumn[k] = m_nCornerColumn[k];
  m.m_nSupportSteelGrade = m_nSupportSteelGrade;
  m.m_nBottomSteelGrade = m_nBottomSteelGrade;
  m.m_nAsBottom = int(m_fAsBottom);
  RefreshJSData();
  // Puts the design loads back, since SetLoadCase may have left those of another case.
  m_fLocalLoad = m_fLocalLive * m_fGammaQ + m_fLocalDead * m_fGammaG;
  m_fTriangleLoad = m_fTriangleLive * m_fGammaQ + m_fTriangleDead * m_fGammaG;
  m_fPointLoad = m_fPointLive * m_fGammaQ + m_fPointDead * m_fGammaG;
  return 1;
}

// Each drawn edge takes the largest of its beam extent and the outward extents of the columns at
// its two ends: 125 with columns of 200 and 150 gives 200. The other entries of the array are left
// alone.
void CJuXingBanData::RefreshJSData() {
  // Columns: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left; extents left, right, down, up.
  const auto& c = m_fColumnSize;
  float* w = m_DrawModel.m_fBeamSize;
  w[0] = std::max({m_fBeamSize[0][1], c[0][0], c[3][0]});
  w[3] = std::max({m_fBeamSize[1][0], c[1][1], c[2][1]});
  w[5] = std::max({m_fBeamSize[2][0], c[2][3], c[3][3]});
  w[6] = std::max({m_fBeamSize[3][1], c[0][2], c[1][2]});
}
