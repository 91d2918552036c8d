// Pile-wall exchange data: one plain value object per excavation support,
// filled by the calling program, read and written back by the elastic-support
// analysis and the reinforcement design, and stored in the DYD exchange file.
//
// The declaration order of the fields is shared with the importing programs:
// change it only together with them. Elevations are 0 at the natural ground
// (the top of any slope levels) and negative downward; lengths m, forces kN,
// pressures kPa, angles degrees; bar areas mm2.
#pragma once

#include <cstdio>

class soil_date_xy;

struct CSurPress {
  int m_nType = 1;        // 1 whole surface, 2 strip, 3 strip falling to 0, 4 strip rising from 0
  float m_fQ = 0;         // kPa
  float m_fDepth = 0;     // depth of the loaded plane below the top, m
  float m_fDistance = 0;  // clear distance from the pit edge to the load, m
  float m_fWidth = 0;     // m
  int IO_Txt(FILE* fp, int read);
};

struct CFangPo {
  int m_nNum = 0;              // 0..3 levels above the support top; level 0 is the lowest
  float m_fValue[3] = {};      // carried for the analysis, not in the exchange file
  float m_fBerm[3] = {};       // berm width in front of the level, m
  float m_fRatio[3] = {};      // horizontal per unit height
  float m_fHeight[3] = {};     // m
  int IO_Txt(FILE* fp, int read);
};

struct CSoil_Layer {
  int m_nType = 1;
  float m_fThick = 50.0f;
  float m_fGama = 18.0f;
  float m_fC = 10.0f;
  float m_fValue4 = 120.0f;
  float m_fFai = 15.0f;
  float m_fValue6 = 0.6f;
  float m_fKaFactor = 1.0f;
  float m_fKpFactor = 1.0f;
  float m_fKwFactor = 1.0f;
  int m_bCombined = 0;     // 0: water pressure taken separately below the water table
  float m_fM = 10.0f;      // MN/m4
  float m_fCValue = 10.0f;
  float m_fK = 10.0f;      // MN/m3
  float m_fCarry14 = 0, m_fCarry15 = 0;
  int m_nMethod = 0;       // subgrade method of this layer: 0 m, 1 C, 2 K
  float m_fKH = 0.5f;
  float m_fEta = 0.3f;
  float m_fRc = 600.0f;    // kPa
  int IO_Txt(FILE* fp, int read);
};

struct CMaoGan {
  float m_fSpace = 1.0f;      // horizontal spacing, m
  float m_fDist = 2.5f;       // vertical distance from the support above (the first: from the top), m
  float m_fStiff = 15.0f;     // MN/m
  float m_fOverDig = 0.5f;    // excavation below the support before it is installed, m
  float m_fValue5 = 15.0f;
  int m_nValue6 = 150;
  float m_fPreForce = 0;      // kN per support
  float m_fMaxForce[2] = {};  // largest force per support over the stages, result cases 0 and 1
  float m_fCarry = 0;
  float m_fA[3] = {120.0f, 20.0f, 15.0f};
  int m_nA[3] = {20, 4, 0};
  float m_fB[2] = {20.0f, 15.0f};
  int m_nB[2] = {20, 4};
  int IO_Txt(FILE* fp, int read);
};

struct CNailer {
  float m_fV[5] = {2.0f, 1.0f, 0.5f, 5.0f, 15.0f};
  int m_nV = 80;
  int m_nUnset = 0;
  int m_nCarry[7] = {};
  float m_fArea = 201.06f;
  int m_nDia = 16;
  int m_nCount = 1;
  int IO_Txt(FILE* fp, int read);
};

struct CHuaGuan {
  float m_fV[3] = {1.0f, 1.0f, 90.0f};
  int m_nV = 100;
  float m_fLen = 5.0f;
  float m_fV6 = 1.0f;
  int m_nRes[4] = {};
  int IO_Txt(FILE* fp, int read);
};

struct JKJS_PJ_STRUC {
  int JB = 2;    // grade index
  int ZJ = 16;   // diameter, mm
  int GS = 200;  // count, or spacing in mm for stirrups, ties and distribution bars
};

struct HUAN_LIANG {
  float BG = 0;
  int B = 200, H = 500;  // mm
  JKJS_PJ_STRUC AS1, AS2, AS3;
  int IO_Txt(FILE* fp, int read);
};

class CLiMian_BaseShuJu {
 public:
  // The exchange reader hands out the record of the file's kind through this base:
  // deleting it there must reach the kind's own destructor.
  virtual ~CLiMian_BaseShuJu() = default;
  float m_fZhongYao = 1.0f;    // importance factor of the pit side
  int m_bFactorSwitch = 0;     // nonzero: 1.0 for every layer's pressure factors
  int m_nType = 0;             // 0 pile, 1 diaphragm wall, 2 cement-soil wall, 3 soil-nail wall, 4 slope
  float m_fDepth = 12.0f;      // pit depth, m
  int m_nSurNum = 0;
  CSurPress m_Sur[6];
  CFangPo m_FangPo;
  float m_fWaterOut = -6.0f;   // elevation, m
  float m_fWaterIn = -15.0f;   // elevation, m
  int m_nSoilNum = 1;
  CSoil_Layer m_Soil[30];
  int m_nWordA = 0, m_nWordB = 1;
  int m_nRightPipes = 0;
  CHuaGuan m_RightPipe[20];
  int m_nLeftPipes = 0;
  CHuaGuan m_LeftPipe[20];
  int m_nWordC = 0;
  char m_strText[3][300] = {};

  static constexpr int kMaxSur = 6, kMaxSoil = 30, kMaxPipes = 20, kMaxSlope = 3;

  int Soil_GetID(float z) const;
  float Soil_GetWeight(float zlo, float zhi, int flag, float zw) const;
  int Create_soil_date_xy(soil_date_xy* out) const;
  float Get_PoJiao_x(int j) const;
  float Get_q0(float z, float d, float a, float qa, float qb, float b) const;
  float Get_q0_FangPo(float z, float d, float x, float q, float b) const;
  float Get_q0(float z, const soil_date_xy* soil, float x0) const;
  int SetStaticData(const CLiMian_BaseShuJu* src);
  int IO_Txt(FILE* fp, int read);
};

class CLiMian_ZQSNTShuJu : public CLiMian_BaseShuJu {
 public:
  float m_fQRCD = 4.0f;        // embedment below the pit bottom, m
  float m_fZDBG = 0;           // elevation of the support top, m
  int m_nMaoNum = 3;
  CMaoGan m_MaoGan[15];
  int m_nStoreyNum = 0;
  float m_fStorey[15] = {4.0f, 5.0f};
  int m_nMethod = 0;           // 0 m, 1 C, 2 K method
  int m_nSetting2 = 2, m_nSetting3 = 1;
  int m_nDW1 = 1;
  float m_fDW2 = 0.85f, m_fDW3 = 1.25f;
  int m_nCover = 35;           // cover to the bar centroid, mm
  float m_fDW5 = 1.0f, m_fDW6 = 1.0f, m_fDW7 = 1.0f;
  int m_nDW8 = 1, m_nDW9 = 1;
  float m_fDW10 = 310.0f, m_fDW11 = 2.0f, m_fDW12 = 1.25f, m_fDW13 = 1.3f, m_fDW14 = 3.0f;
  int m_bResults = 0;          // 1 when the internal forces exist
  float m_fEnvelope[6] = {};   // |M-|, M+, |V| of case 0, then of case 1; kN*m, kN
  float m_fDesignM1 = 0, m_fDesignM2 = 0, m_fDesignV = 0;  // kN*m, kN
  int m_nStageNum = 0;
  // Per result case and stage: |M-| and depth, M+ and depth, |V| and depth,
  // top displacement, dig-level displacement, largest displacement and depth.
  float m_fStage[10][2][30] = {};
  int m_bPeiJinDone = 0;
  int m_nCarry[14] = {};
  int m_nRingNum = 1;
  int m_nWordD = 1;
  HUAN_LIANG m_Ring[16];

  static constexpr int kMaxMao = 15, kMaxStorey = 15, kMaxRing = 16, kStageColumns = 30;
  enum StageValue { kMNeg, kMNegDepth, kMPos, kMPosDepth, kQ, kQDepth, kDispTop, kDispDig, kDispMax, kDispMaxDepth };

  CLiMian_ZQSNTShuJu();
  int IO_Txt(FILE* fp, int read);

 protected:
  int IO_Supports(FILE* fp, int read);
};

class CPile_ShuJu : public CLiMian_ZQSNTShuJu {
 public:
  float ZHIJING = 0.8f;        // diameter, m
  float JIANJU = 1.6f;         // spacing, m
  int m_nGrade = 30;
  int m_bCapBeam = 0;
  float m_fCapB = 1.0f, m_fCapH = 0.8f, m_fCapStiff = 0;
  int m_bUniform = 1;          // 1 bars uniform round the circumference
  float m_fTensionAngle = 90.0f;
  float m_fAreaRatio = 0.5f;
  int m_nMainGrade = 2, m_nStirGrade = 1, m_nStirSpace = 150;
  int m_bRect = 1;             // nonzero: analysed as a rectangle b x h
  float m_fRectB = 0.6f, m_fRectH = 0.6f;
  int m_nBottom = 1;           // pile foot: 0 free, 1 hinged, 2 fixed
  int m_bGivenI = 0;
  float m_fGivenI = 1.0f;      // m4
  int m_bGivenE = 0;
  float m_fGivenE = 1.0f;      // kPa
  float m_fAsAll = 0, m_fAsTension = 0, m_fAsComp = 0, m_fAsv = 0;
  JKJS_PJ_STRUC m_Bars[13];

  CPile_ShuJu();
  int IO_Txt(FILE* fp, int read);
};

class CWall_ShuJu : public CLiMian_ZQSNTShuJu {
 public:
  float m_fThick = 0.8f;
  int m_nGrade = 30;
  int m_bCapBeam = 0;
  float m_fCapB = 1.0f, m_fCapH = 0.8f, m_fCapStiff = 0;
  int m_nMainGrade = 2;
  int m_bSymmetric = 1;
  int m_nDistGrade = 2, m_nDistSpace = 200;
  float m_fAs1 = 0, m_fAs2 = 0, m_fAsv = 0;
  JKJS_PJ_STRUC m_Bars[11];

  CWall_ShuJu();
  int IO_Txt(FILE* fp, int read);
};

class CSNT_ShuJu : public CLiMian_ZQSNTShuJu {
 public:
  int m_nSecType = 2;          // 1-based
  float m_fThick = 1.2f;
  float m_fS = 0.5f, m_fT1 = 0.4f, m_fT2 = 0.4f, m_fT = 0.4f;
  float m_fGama = 22.0f;
  float m_fFt = 5.0f;
  float m_fE = 1.75f;          // x 1e7 kPa
  float m_fValue8 = 0.3f;
  int m_nCarryA[2] = {};
  int m_nCarryB[42] = {};
  int m_nCarryC = 0;

  CSNT_ShuJu();
  int IO_Txt(FILE* fp, int read);
};

class CTDQ_ShuJu : public CLiMian_BaseShuJu {
 public:
  int m_nNailNum = 3;
  float m_fAngle = 80.0f;
  int m_nCarry = 2;
  CNailer m_Nail[50];
  struct ResultBlock {
    int flags[2] = {1, 1};
    float vectors[4][51] = {};
    float grids[2][51][51] = {};
  } m_Res[2];
  int m_nTail[5] = {};

  static constexpr int kMaxNail = 50;
  CTDQ_ShuJu();
  int IO_Txt(FILE* fp, int read);
};

class CTRFangPo_ShuJu : public CLiMian_BaseShuJu {
 public:
  int m_nCarry[2] = {0, 1};
  float m_fArrays[6][33] = {};

  CTRFangPo_ShuJu();
  int IO_Txt(FILE* fp, int read);
};

// 1 when every surcharge lies within the soil, else 0 after a message.
int Check_Data(const CLiMian_BaseShuJu* data);

// The section's own first field (wall or cement-soil thickness, m); the
// reinforcement reads it for every type other than a pile.
float Get_Section_Thick(const CLiMian_ZQSNTShuJu* data);
