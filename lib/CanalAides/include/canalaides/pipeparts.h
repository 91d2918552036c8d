// The structure parts a pressure conduit is built of, laid one after another
// along its axis. Directions are degrees of the axis counter-clockwise from the
// sketch's x axis; lengths in metres; g = 9.8 m/s2.
#pragma once

#include <cstdio>

#include "drawkit3d/varstore.h"

class CPenSGT;

class CBaseStructureData {
 public:
  CBaseStructureData();
  CBaseStructureData(const CBaseStructureData&) = default;
  CBaseStructureData& operator=(const CBaseStructureData&) = default;
  virtual ~CBaseStructureData() = default;

  // The two ends of the section line of the given width at (x, y).
  virtual int GetXYBegin(float x, float y, float direction, float width);
  virtual int GetEndDirection() = 0;
  // Local loss coefficient; the base keeps the given one.
  virtual int JiSuanXiLocal() { return 1; }
  // Local loss xi v^2/(2g).
  virtual int JiSuanLocalHL(float v);
  // The part's file record: its own line (if any), then the base line. The
  // reader gives 0 when a line lacks a value of its format (a damaged file).
  virtual int SaveData(FILE* fp);
  virtual int LoadData(FILE* fp);
  // The part's piece of the layout sketch, from the axis point (x, y) where it
  // begins; (x, y) moves to where the next part begins. Pen coordinates are
  // the sketch's times the scale. Without a pen nothing is drawn and 0 is
  // given.
  virtual int DrawJT(CPenSGT* pen, float& x, float& y, float scale) = 0;
  // The part's piece of the total head line from (x, y), which moves on. The
  // sketch must have been drawn first: it sets the horizontal extent.
  virtual int DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale);
  // The piezometric line is the total head line drawn from a lower start, so
  // every part's own piezometric piece draws nothing.
  virtual int DrawCeGuanHeadLine(CPenSGT* pen, float& x, float& y, float scale) = 0;

  CVarStore m_store;
  float m_fStartDirection = 0;
  float m_fEndDirection = 0;
  float m_fLength = 0;
  int m_nOption = 0;
  float m_fXi = 0.1f;
  float m_fLocalHL = 0;
  float m_fFrictHL = 0;
  float m_fCornerX[2] = {0, 0};
  float m_fCornerY[2] = {0, 0};
  int m_bDimension = 1;
  float m_fExtentX = 0;

 protected:
  int SaveBase(FILE* fp);
  int LoadBase(FILE* fp);
};

// Inlet kinds: 0 rounded mouth, 1 square-edged, 2 chamfered, 3 pipe inserted
// straight into the headwall at the insertion angle (-90 a vertical shaft).
class CJinShuiKou : public CBaseStructureData {
 public:
  CJinShuiKou();
  int GetEndDirection() override;
  int JiSuanXiLocal() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  int DrawJT(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  int m_nKind = 0;
  float m_fA = 2.0f;  // also the inlet's length for friction
  float m_fB = 0.5f;
  float m_fInsertAngle = 0;
  float m_fH = 1.0f;
  float m_fWaterLevel = 0;
  float m_fZ1 = 0;
};

class CZhiGuanDuan : public CBaseStructureData {
 public:
  CZhiGuanDuan();
  int GetEndDirection() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // -1 without a pen.
  int DrawJT(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  float m_fD = 1.0f;
  float m_fInclination = 0;
};

class CZheGuan : public CBaseStructureData {
 public:
  CZheGuan();
  int GetEndDirection() override;
  int JiSuanXiLocal() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // Length along the axis: the two legs.
  int JiSuanL();
  int DrawJT(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  float m_fD = 1.0f;
  float m_fA = 2.0f;
  float m_fB = 2.0f;
  float m_fTheta = 120.0f;
  float m_fCornerDx = 0;
  float m_fCornerDy = 0;
};

class CWanGuan : public CBaseStructureData {
 public:
  CWanGuan();
  int GetEndDirection() override;
  int JiSuanXiLocal() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // Length along the axis: the arc.
  int JiSuanL();
  int DrawJT(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  int m_bLeftTurn = 1;  // 1 counter-clockwise
  float m_fD = 1.0f;
  float m_fR = 20.0f;
  float m_fTheta = 30.0f;
};

class CChuShuiKou : public CBaseStructureData {
 public:
  CChuShuiKou();
  int GetEndDirection() override { return 1; }
  int JiSuanXiLocal() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // Hands back the lower corner of the pipe end: the outlet bottom.
  int DrawJT(CPenSGT* pen, float& x, float& y, float scale) override;
  // The point moves along the drop only; the rise by z2 is drawn, not carried on.
  int DrawTotalHeadLine(CPenSGT* pen, float& x, float& y, float scale) override;
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  float m_fD = 1.0f;
  float m_fWaterLevel = 0;
  float m_fZ2 = 0;
};

class CLanWuShan : public CBaseStructureData {
 public:
  CLanWuShan();
  int GetEndDirection() override { return 1; }
  int JiSuanXiLocal() override;
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // The shape factor of the bar shape; another shape keeps the previous one.
  int GetBeta();
  // No piece of the sketch: nothing is drawn and the point stays.
  int DrawJT(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  int m_nShape = 0;
  float m_fS = 0.2f;
  float m_fB = 0.3f;
  float m_fAlpha = 30.0f;
  float m_fBeta = 2.42f;
};

class CZhaCao : public CBaseStructureData {
 public:
  CZhaCao();
  int GetEndDirection() override { return 1; }
  int JiSuanXiLocal() override;
  // No piece of the sketch: nothing is drawn and the point stays.
  int DrawJT(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }
};

class CJianBianDuan : public CBaseStructureData {
 public:
  int GetEndDirection() override { return 1; }
  // Its own line only, no base line.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  // No piece of the sketch: nothing is drawn and the point stays.
  int DrawJT(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }
  int DrawCeGuanHeadLine(CPenSGT* pen, float&, float&, float) override { return pen ? 1 : 0; }

  int m_nValue = 0;
};
