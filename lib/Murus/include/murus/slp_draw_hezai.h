// One load on a sketch: a concentrated load as one arrow, a distributed one
// (uniform or trapezoidal) as a row of arrows on its base line under a tail
// line, with the values written at both ends. The load may lie on any line.
#pragma once

#include "mfc/cstring.h"

class CBase_SGT;

class CSlp_DrawHeZai {
 public:
  CSlp_DrawHeZai();
  // Base point (x, y), extent len along the direction angle (rad), the two
  // values; type 1 a concentrated load. Lengths times scale; arrows scale*kq per unit of load.
  CSlp_DrawHeZai(float x, float y, float len, float angle, float q1, float q2, int type, float scale, float kq);
  // A load on the line (x1, y1)-(x2, y2): data = q1, q2, start distance along the line, extent.
  CSlp_DrawHeZai(float x1, float y1, float x2, float y2, float* data, int type, float scale, float kq);

  void Draw(CBase_SGT* pen);
  void SetLineColor(int c) { m_nLineColor = c; }
  void SetLabelColor(int c) { m_nLabelColor = c; }
  void SetLabelUnit(CString u) { m_strLabelUnit = u; }
  void SetArrowNum(int n) { m_nArrowNum = n; }

  float m_fX = 0, m_fY = 0, m_fLen = 0, m_fAngle = 0, m_fQ1 = 0, m_fQ2 = 0;
  float m_fScaleQ = 1.0f;
  int m_nType = 0;
  float m_fArrowAngle = 0.5235988f;
  float m_fArrowSize = 0;
  float m_fTextHeight = 1.0f;
  int m_nLineColor = 0;
  int m_nLabelColor = 2;
  CString m_strLabelUnit;
  int m_nArrowNum = 0;

 private:
  void Ini();
  int CheckData();
  void SetEnvironment();
  int GetJiaDian(float* x, float* y);
  void DrawArrow(CBase_SGT* pen, float xt, float yt, float xp, float yp);
  void DrawLabel(CBase_SGT* pen, float x1, float y1, float x2, float y2, float q1, float q2);
};
