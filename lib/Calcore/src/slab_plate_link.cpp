#include "calcore/JuXingBanData.h"

namespace {
// The quadrilateral slab numbers its edge supports otherwise: 0 hinged, 1 fixed, 2 free.
int ToPlateCode(int code) {
  switch (code) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return 100;
  }
}
}  // namespace

int CJuXingBanData::FillPlateData() {
  CSingleQuadPlate& q = m_QuadPlate;
  q.SetAxisGrid(m_fAxisLx * 1000, m_fAxisLy * 1000);
  // Beam extents are kept per beam as positive side, negative side.
  q.SetLeftBeam(m_fBeamSize[0][1], m_fBeamSize[0][0]);
  q.SetRightBeam(m_fBeamSize[1][1], m_fBeamSize[1][0]);
  q.SetUpBeam(m_fBeamSize[2][0], m_fBeamSize[2][1]);
  q.SetDownBeam(m_fBeamSize[3][0], m_fBeamSize[3][1]);
  q.SetEdgeConstrain(ToPlateCode(m_nEdgeSupport[3]), ToPlateCode(m_nEdgeSupport[1]), ToPlateCode(m_nEdgeSupport[2]),
                     ToPlateCode(m_nEdgeSupport[0]));
  q.SetThickness(m_fThick);
  q.SetCornerExist(m_nCornerColumnDraw[0] == 1, m_nCornerColumnDraw[1] == 1, m_nCornerColumnDraw[2] == 1,
                   m_nCornerColumnDraw[3] == 1);
  const auto& c = m_fColumnSize;
  q.SetFirstColumn(c[0][0], c[0][1], c[0][2], c[0][3]);
  q.SetSecondColumn(c[1][0], c[1][1], c[1][2], c[1][3]);
  q.SetThirdColumn(c[2][0], c[2][1], c[2][2], c[2][3]);
  q.SetFourthColumn(c[3][0], c[3][1], c[3][2], c[3][3]);
  q.m_bDrawJT = m_bDrawPlan != 0;
  q.m_bDrawSection = m_bDrawSectionA != 0;
  q.m_bDrawSectionSteel = m_bDrawSectionBars != 0;
  return 1;
}
