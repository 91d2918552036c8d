// Column-and-tie walls: a row of vertical columns carrying horizontal plates
// and held back by rows of ties — tie rods ending in anchor plates, or grouted
// anchors. One column is a continuous beam on the tie rows; its support
// reactions are the tie forces.
#pragma once

#include <cstdio>
#include <vector>

#include "murus/jisuan.h"
#include "rebarc/ContBeam.h"

class CDTQ_MaoDingBan;
class CDTQ_MaoGan;
struct CDTQ_BanLeiXing;

// What the column, plate and tie steps read of either wall model.
struct LeiZhuCanShu {
  float H = 0, n = 0, b = 0, d = 0, s = 0;  // height, back batter, column width and depth, spacing
  int nRow = 0;
  const float* depth = nullptr;  // tie rows, depth below the top
  int foot = 1;                  // 0 free, 1 hinged, 2 fixed
  int hntZhu = 3, zjZhu = 3, gjZhu = 2;
  float asZhu = 35, gjJianJu = 200;
  int nBan = 0;
  const CDTQ_BanLeiXing* ban = nullptr;
  int hntBan = 3, zjBan = 3;
  float asBan = 35;
  float a = 1;       // earth-pressure amplification on the members
  int scaleK = 0;    // the horizontal factor also scales a triangular diagram
  int hasA = 0;      // the model carries the amplification factor (and the book shows it)
  int fenBu = 0;     // the Coulomb diagram's form: 1 a triangle down to r·H over a rectangle
  float r = 0.5f;
};

class CDTQ_JiSuan_LeiZhu : public CDTQ_JiSuan {
 public:
  static constexpr int kMaxRow = 31;
  // Earth pressure on the whole wall for the combination code; keeps a copy of the diagram.
  int Cal_TuYaLi_LZ(int code, CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f);
  // The column as a continuous beam on the tie rows; 0 with m_strError when refused (the
  // reactions are then cleared, so no tie is designed from an earlier beam).
  int NeiLi_JiSuan_LZ(CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f);
  // Plates of every type as simply supported slabs between two columns.
  int Ban_JiSuan_LZ(CDTQ_Base* m, const LeiZhuCanShu& c, FILE* f);
  // Tie force of every row from the reactions, following the kept spans.
  void Get_LaLi(const LeiZhuCanShu& c, float* T) const;
  // The combination's diagram where the earth-pressure step left it: the Rankine engine's or the
  // first Coulomb engine's, depths below the top (or negated, once drawn).
  struct FenBu {
    int n;
    const float *z, *a, *b;  // depth; value at the end of the segment above, at the start of the one below
  };
  FenBu Get_FenBu() const;
  // Diagram value at depth z (the larger of both sides), kPa along the pressure direction.
  float Get_p(float z) const;

  Box_LXL_STRUCT m_BoxLXL;
  float m_fZhiZuoFanLi[kMaxRow + 1] = {};
  float m_fPsi = 0;  // direction of the pressure from the horizontal

  // ---- per combination
  int m_nGK = 0;
  int m_nCode[kMaxGK] = {};
  CString m_strGK[kMaxGK];
  int m_bLaGan = 1;  // every tie row of the last tie step reached its factors
  // Plates of the last combination: moment per metre and bar area per metre.
  float m_fBan_M[8] = {}, m_fBan_As[8] = {};

 protected:
  // Loads of one span; 0 with the message once a span is full.
  int AddLoad(int span, int type, float v1, float v2, float a, float b);
};

class CDTQ_JiSuan_MaoDingBan : public CDTQ_JiSuan_LeiZhu {
 public:
  // The whole calculation of the caller's wall: the book and the drawings of every combination in
  // the work folder. 1 when it ran to its end, the model then left with no foundation and no
  // design switch (the columns have neither); 0 when refused, the model as it was given.
  int JiSuan(CDTQ_MaoDingBan* m);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_MaoDingBan* m, int row, const char* title);
  // Combination id (the current combination index set by JiSuan): its factors and allowables on
  // a working copy, then the full check; pass is not used (these walls are never designed).
  int JiSuan_OneZuhe(int id, int pass);
  // Earth pressure, columns, plates, ties and overall stability of combination id, each on a fresh
  // copy of the model; design is not used. 0 when a step refuses its input.
  int YanSuan(int id, int design);
  static LeiZhuCanShu CanShu(const CDTQ_MaoDingBan& m);
  int Cal_TuYaLi(int code, float unused, CDTQ_MaoDingBan* m);
  int NeiLi_JiSuan(CDTQ_MaoDingBan* m);
  int Ban_JiSuan(CDTQ_MaoDingBan* m);
  // Tie rods and anchor plates; 0 with m_strError when φ lies outside the factor tables.
  int MaoDingBan_JiSuan(CDTQ_MaoDingBan* m);
  // Shallow and deep burial factors at φ; 0 outside their tables.
  static int Get_K1K2(float phi, float& K1, float& K2);

  // Required pull-out factor of an anchor plate; the rod must carry its force.
  static constexpr float kKb_MaoDingBan = 3.0f;
  // Per row of the last combination.
  float m_fT[kMaxRow] = {}, m_fFs[kMaxRow] = {}, m_fFq[kMaxRow] = {}, m_fFd[kMaxRow] = {}, m_fHb[kMaxRow] = {};
  float m_fSigT[kMaxRow] = {}, m_fSigB[kMaxRow] = {}, m_fMh[kMaxRow] = {}, m_fVh[kMaxRow] = {},
        m_fMv[kMaxRow] = {}, m_fVv[kMaxRow] = {};
  int m_bRow[kMaxRow] = {};
  CDTQ_MaoDingBan* m_pMaoDingBan = nullptr;  // the model under calculation; not owned
};

class CDTQ_JiSuan_MaoGan : public CDTQ_JiSuan_LeiZhu {
 public:
  // As the anchor-plate wall's; an anchor at a right angle or beyond is refused first.
  int JiSuan(CDTQ_MaoGan* m);
  // The earth-pressure diagram of the current combination in row `row` of the calculation's
  // canvas, for the wall m whose pressure was just found; 0 (nothing drawn) without a canvas.
  int Draw_TuYaLi_Tu(CDTQ_MaoGan* m, int row, const char* title);
  int JiSuan_OneZuhe(int id, int pass);
  int YanSuan(int id, int design);
  static LeiZhuCanShu CanShu(const CDTQ_MaoGan& m);
  int Cal_TuYaLi(int code, float unused, CDTQ_MaoGan* m);
  int NeiLi_JiSuan(CDTQ_MaoGan* m);
  int Ban_JiSuan(CDTQ_MaoGan* m);
  int MaoGan_JiSuan(CDTQ_MaoGan* m);

  // Per anchor of the last combination: axial force, capacities, factor and verdict.
  float m_fN[kMaxRow] = {}, m_fFs[kMaxRow] = {}, m_fFb[kMaxRow] = {}, m_fFr[kMaxRow] = {}, m_fFmin[kMaxRow] = {},
        m_fK[kMaxRow] = {}, m_fKReq[kMaxRow] = {};
  int m_bRow[kMaxRow] = {};
  CDTQ_MaoGan* m_pMaoGan = nullptr;  // the model under calculation; not owned
};
