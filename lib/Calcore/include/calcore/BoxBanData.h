// One rectangular slab panel as the slab calculation sees it: spans,
// thickness, supports, materials, loads, bar settings, and the moments, areas
// and crack widths the calculation writes back. Stored in "BOX_BAN_V30"
// files.
#pragma once

#include "drawkit3d/jsbasedata.h"

class CBoxBanData : public CJsBaseData {
 public:
  CBoxBanData();
  CBoxBanData(const CBoxBanData&) = default;
  CBoxBanData& operator=(const CBoxBanData&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;

  char m_szReportFile[32];
  int m_nCalMethod = 0;  // 0 elastic, 1 plastic
  float m_fMx = 0.0f;
  float m_fMy = 0.0f;
  float m_fMSupport[4] = {0, 0, 0, 0};       // bottom, right, top, left
  float m_fAsMid[2][2] = {};                 // x strip, y strip; each {top face, bottom face}
  float m_fAsSupport[4][2] = {};             // per edge {top face, bottom face}
  float m_fMFreeEdge[4][3] = {};             // strip along a free edge: first end, middle, second end
  float m_fAsFreeEdgeTop[4][3] = {};
  float m_fAsFreeEdgeBottom[4][3] = {};
  int m_nEdgeSupport[4] = {1, 1, 1, 1};      // 0 free, 1 hinged, 2 fixed
  int m_nCornerColumn[4] = {0, 0, 0, 0};
  int m_nConcreteGrade = 20;
  float m_fUniformLoad = 10.0f;
  float m_fLx = 6.0f;
  float m_fLy = 6.0f;
  int m_nThick = 200;
  float m_fPoisson = 0.2f;
  float m_fBeta = 1.0f;
  float m_fTriangleLoad = 0.0f;
  int m_nReserved4a = 0;
  int m_nAsBottom = 15;
  int m_nSupportSteelGrade = 1;
  int m_nBottomSteelGrade = 1;  // not stored in the file
  // Stored values no operation reads; kept so that a file read and written
  // again keeps them.
  float m_fReserved4[6] = {1.0f, 1.0f, 0, 0, 0, 0};
  int m_nReserved4b = 0;
  float m_fReserved4c = 200.0f;
  float m_fReserved5[8] = {8.0f, 100.0f, 25.0f, 2.0f, 100.0f, 20.0f, 1.5f, 130.0f};
  float m_fReserved6[8] = {20.0f, 0, 1000.0f, 100000.0f, 75.0f, 1.5f, 20.0f, 310.0f};
  int m_nReserved6[2] = {0, 0};
  int m_nBarDia[3] = {8, 10, 12};
  float m_fBarFactor = 1.0f;
  float m_fBeamSize[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  float m_fCrack[6] = {0, 0, 0, 0, 0, 0};  // left, x mid, right, bottom, y mid, top
};

class CBase_SGT;

// The panel's calculation sketch: the symbol of one support (2 fixed, any
// other code hinged) along the line p1 -> p2, drawn outside the panel, whose
// edges run anticlockwise.
void DrawBoxEdgeSymbol(CBase_SGT* canvas, int code, float x1, float y1, float x2, float y2);
// Supports of every edge that is not free, with the uniform and (elastic
// method) triangular loads when withLoads is set; base point (x0, y0).
void DrawBoxOutline(const CBoxBanData& panel, CBase_SGT* canvas, float x0, float y0, int withLoads);
// The canvas's two spacing values of the slab pictures (its first two
// dimension sizes): the loads' outline halves them, and the first places a
// picture drawn below another.
float& BoxPictureSpacing(CBase_SGT* canvas, int which);
