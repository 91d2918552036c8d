// The slab document and its construction-drawing panel: taking a slab over
// from the drawing program's exchange files and filling the panel.
#include <cmath>

#include "calcore/JuXingBanData.h"
#include "codebook/pen.h"
#include "mfc/msgbox.h"

namespace {

const char kSourceError[] = "矩形板源数据文件错误";

// Slab edge codes (0 free, 1 simply supported, 2 fixed) in the panel's coding
// (0 simply supported, 1 fixed, 2 free).
int ToPanelCode(int code) {
  switch (code) {
    case 0: return 2;
    case 1: return 0;
    case 2: return 1;
    default: return 100;
  }
}

// The panel as the exchange files left it can be taken over: positive
// finite spans and thickness, edge codes of the slab's coding.
bool PanelUsable(const CSingleQuadPlate& p) {
  const float sizes[] = {p.m_fAxisX, p.m_fAxisY, p.m_fThickness};
  for (float v : sizes)
    if (!std::isfinite(v) || v <= 0) return false;
  const float others[] = {p.m_fLeftBeamLeft, p.m_fLeftBeamRight, p.m_fRightBeamLeft, p.m_fRightBeamRight, p.m_fUpBeamUp,
                          p.m_fUpBeamDown,   p.m_fDownBeamUp,    p.m_fDownBeamDown,  p.m_fDeadLoad,       p.m_fLiveLoad,
                          p.m_fInsertX,      p.m_fInsertY,       p.m_fScaleFactor};
  for (float v : others)
    if (!std::isfinite(v)) return false;
  for (int c : {p.m_nLeftConstrain, p.m_nRightConstrain, p.m_nUpConstrain, p.m_nDownConstrain})
    if (c < 0 || c > 2) return false;
  return true;
}

}  // namespace

// Reads the exchange files through the panel and takes the slab over; false
// (and the document unchanged) when they are missing or unusable.
static bool TakeOverFromExchangeFiles(CJuXingBanData& d) {
  CSingleQuadPlate& p = d.m_QuadPlate;
  // The panel is read into a copy: a failed read must not leave half a
  // foreign slab in the panel either.
  CSingleQuadPlate read(p);
  if (!read.FillDataFromDiskFile(nullptr, nullptr) || !PanelUsable(read)) return false;
  p = read;
  d.m_fAxisLx = p.m_fAxisX / 1000;
  d.m_fAxisLy = p.m_fAxisY / 1000;
  // m_fBeamSize rows: left, right, top, bottom; [0] right of or above the
  // axis, [1] left of or below it.
  d.m_fBeamSize[0][0] = p.m_fLeftBeamRight, d.m_fBeamSize[0][1] = p.m_fLeftBeamLeft;
  d.m_fBeamSize[1][0] = p.m_fRightBeamRight, d.m_fBeamSize[1][1] = p.m_fRightBeamLeft;
  d.m_fBeamSize[2][0] = p.m_fUpBeamUp, d.m_fBeamSize[2][1] = p.m_fUpBeamDown;
  d.m_fBeamSize[3][0] = p.m_fDownBeamUp, d.m_fBeamSize[3][1] = p.m_fDownBeamDown;
  // The exchange file holds the slab's coding: copied as they are.
  d.m_nEdgeSupport[0] = p.m_nDownConstrain;
  d.m_nEdgeSupport[1] = p.m_nRightConstrain;
  d.m_nEdgeSupport[2] = p.m_nUpConstrain;
  d.m_nEdgeSupport[3] = p.m_nLeftConstrain;
  for (int& c : d.m_nCornerColumnDraw) c = 0;
  d.m_fInsertX = p.m_fInsertX;
  d.m_fInsertY = p.m_fInsertY;
  d.m_fThick = p.m_fThickness;
  d.m_fDeadLoad = p.m_fDeadLoad;
  d.m_fLiveLoad = p.m_fLiveLoad;
  d.m_fDrawScale = float(p.m_nDrawScale);
  d.m_fInsertScale = p.m_fScaleFactor;
  if (p.m_bHasAssist == 1) {
    // Record values: 1 method flag, 2 cover, 3 quasi-permanent coefficient,
    // 4 area factor, 5 length modulus, 6 top-bar grade, 7 concrete, 8 and 9
    // load factors, 10 unit weight, 11 beta, 12 Poisson's ratio, 13 to 18
    // (top, bottom) pairs of the smallest, preferred and largest diameter,
    // 19 and 20 the spacings, 25 the bottom-bar grade.
    d.m_fGammaG = p.m_fAssistDeadFactor;
    d.m_fGammaQ = p.m_fAssistLiveFactor;
    d.m_fCoverBottom = p.m_fAssist2;
    d.m_fAsBottom = p.m_fAssist2 + 5;
    d.m_fPsiQ = p.m_fAssist3;
    d.m_fAreaFactor = p.m_fAssist4;
    d.m_nCalMethod = p.m_nAssist1 != 0 ? 1 : 0;
    d.m_fUnitWeight = p.m_fAssist10;
    d.m_fRoundModulus = p.m_fAssistModulus;
    d.m_nSupportSteelGrade = p.m_nAssistTopGrade;
    d.m_nBottomSteelGrade = p.m_nAssistBottomGrade;
    d.m_nConcreteGrade = p.m_nAssistConcrete;
    d.m_fBeta = p.m_fAssist11;
    d.m_fPoisson = p.m_fAssist12;
    d.m_nSupportDiaMin = p.m_nAssistPair[0];
    d.m_nSupportDiaPref = p.m_nAssistPair[2];
    d.m_nSupportDiaMax = p.m_nAssistPair[4];
    d.m_nBottomDiaMin = p.m_nAssistPair[1];
    d.m_nBottomDiaPref = p.m_nAssistPair[3];
    d.m_nBottomDiaMax = p.m_nAssistPair[5];
    d.m_nSpacingMin = p.m_nAssist19;
    d.m_nSpacingMax = p.m_nAssist20;
  }
  if (p.m_nFirstSteelNo != 1) d.m_nFirstBarNo = p.m_nFirstSteelNo;
  return true;
}

int CJuXingBanData::ReadFromDiskFile() {
  // Without usable exchange files the panel's leftovers would replace the
  // slab's spans and supports by zeros: the slab stays as it is.
  if (!TakeOverFromExchangeFiles(*this)) {
    AfxMessageBox(kSourceError);
    return 0;
  }
  m_bSourceRead = 1;
  m_fLocalLoad = m_fTriangleLoad = m_fPointLoad = 0;
  return 1;
}

void CJuXingBanData::RefreshSteelRange() {
  int smallest = 0, largest = 0;
  switch (m_nSupportSteelGrade) {
    case 1: smallest = 8, largest = G_QkEnv.m_nMaxPlainD; break;
    case 2:
    case 3: smallest = G_QkEnv.m_nMinRibbedD, largest = 50; break;
    case 4: smallest = G_QkEnv.m_nMinRibbedD, largest = 40; break;
    default: break;  // no fallback: the diameters stay as they are
  }
  if (smallest > 0) {
    if (m_nSupportDiaMin > m_nSupportDiaMax) m_nSupportDiaMin = smallest;
    if (m_nSupportDiaPref < m_nSupportDiaMin) m_nSupportDiaPref = m_nSupportDiaMin;
    if (m_nSupportDiaMin > m_nSupportDiaMax) m_nSupportDiaMax = largest;
    if (m_nSupportDiaPref > m_nSupportDiaMax) m_nSupportDiaPref = m_nSupportDiaMax;
    if (m_nSupportDiaPref < m_nSupportDiaMin) m_nSupportDiaPref = m_nSupportDiaMin;
  }
  if (m_nSpacingMin > m_nSpacingMax) m_nSpacingMin = 50;
  if (m_nSpacingMin > m_nSpacingMax) m_nSpacingMax = 400;
}

int CJuXingBanData::FillPlateData() {
  CSingleQuadPlate& p = m_QuadPlate;
  p.SetAxisGrid(m_fAxisLx * 1000, m_fAxisLy * 1000);
  p.SetLeftBeam(m_fBeamSize[0][1], m_fBeamSize[0][0]);
  p.SetRightBeam(m_fBeamSize[1][1], m_fBeamSize[1][0]);
  p.SetUpBeam(m_fBeamSize[2][0], m_fBeamSize[2][1]);
  p.SetDownBeam(m_fBeamSize[3][0], m_fBeamSize[3][1]);
  if (m_nDataSource == 1 && m_bSourceRead == 0) {
    // A failed read leaves m_bSourceRead 0, so that the next call tries again.
    if (!TakeOverFromExchangeFiles(*this)) {
      AfxMessageBox(kSourceError);
    } else {
      if (p.m_bHasAssist == 1) {
        // 21 the dimension style, 23 the deflection limit C, 24 the crack limit.
        m_nDimStyle = p.m_nDimStyle;
        m_bAssistRead = 1;
        m_nDeflectionLimit = p.m_nAssist23;
        m_fCrackLimit = p.m_fAssist24;
        RefreshSteelRange();
      }
      m_bSourceRead = 1;
    }
  }
  p.SetEdgeConstrain(ToPanelCode(m_nEdgeSupport[3]), ToPanelCode(m_nEdgeSupport[1]), ToPanelCode(m_nEdgeSupport[2]),
                     ToPanelCode(m_nEdgeSupport[0]));
  p.SetThickness(m_fThick);
  p.SetCornerExist(m_nCornerColumnDraw[0] == 1, m_nCornerColumnDraw[1] == 1, m_nCornerColumnDraw[2] == 1,
                   m_nCornerColumnDraw[3] == 1);
  const auto& c = m_fColumnSize;
  p.SetFirstColumn(c[0][0], c[0][1], c[0][2], c[0][3]);
  p.SetSecondColumn(c[1][0], c[1][1], c[1][2], c[1][3]);
  p.SetThirdColumn(c[2][0], c[2][1], c[2][2], c[2][3]);
  p.SetFourthColumn(c[3][0], c[3][1], c[3][2], c[3][3]);
  p.m_bDrawJT = m_bDrawPlan != 0;
  p.m_bDrawSection = m_bDrawSectionA != 0;
  p.m_bDrawSectionSteel = m_bDrawSectionBars != 0;
  return 1;
}

void CJuXingBanData::InitialData() {
  float lx = 0, ly = 0;
  GetComputeLength(lx, ly);
  m_fLx = lx / 1000;
  m_fLy = ly / 1000;
  DataToDraw(0, 0);
  FillPlateData();
}
