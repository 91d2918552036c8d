// The wall between the piles of a pile-anchor item, checked as a gravity
// retaining wall of the railway standard: the model's wall part, soil, ground,
// water and seismic data turned into a gravity-wall model; per load case
// (landslide thrust, Coulomb pressure, and both with earthquake) its loads from
// the wall table of the load combinations, the forces on the wall, sliding,
// overturning, the base pressure against the allowable bearing, the base slab
// and the masonry of the wall-base section.
//
// Wall frame: origin at the upper corner of the face, x toward the back, y up;
// forces kN per metre of wall, moments kN·m, stresses kPa.
#pragma once

#include <memory>

#include "murus/jisuan_zhongli.h"
#include "murus/walls.h"
#include "pilex/zm_jisuan_huapo.h"
#include "pilex/zm_tyl.h"

class CRTF;
class CBase_SGT;
class CCapdesignData;
class CLoadOne;

class CZM_JiSuan_ZJQ : public CDTQ_JiSuan_ZhongLi {
 public:
  CZM_JiSuan_ZJQ();

  // The whole wall; 1.
  int JiSuan_ZJQ(CDTQ_ZhongLi* W);
  int Get_GongKuang_ZJQ(CDTQ_Base* m, int* kinds, CString* names);
  int Out_KaoLvHeZai(CRTF* rtf, int kind);
  int Reset_FenXiangXiShu();
  int Get_JiSuanTiaoJian_ZJQ(CDTQ_ZhongLi* m, int kind, int* seismic, int* second, int* third);
  // Loads of one case into the wall model, then its checks; 1.
  int JiSuan_OneZuhe(CBase_SGT* c, int kind, int);
  // The checks of a case in order; with stop set, 0 at the first that fails.
  int YanSuan_ZJQ(int kind, int stop);
  int Get_TuSun_Phi();
  // Resultant E of the case's pressure diagram between depths z1 and z2 and the depth Zc of its
  // point of action; 0 for an empty diagram. The whole range counts, the part before the first
  // point inside it included.
  int Get_FenBu_HeLi(const float* z, const float* q1, const float* q2, float z1, float z2, float* E, float* Zc) const;
  // The wall part's outline in wall coordinates (7, 9 or 11 points).
  int Get_QiangJiaoDian(float* x, float* y) const;
  float Get_ShuiWei_PoLie(float a);

  // Forces of the case on the wall (the book may be null); 1.
  int LiXi_JiSuan(CDTQ_ZhongLi* m, FILE* fp, CRTF* rtf) override;
  // Side water of the foundation is not counted: only its bottom face carries water.
  int Get_PxPyXpYp(int, float*, float*, float, float, float&, float&, float&, float&) override { return 1; }
  int Get_Force_Shui(CDTQ_Base* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb,
                     float& yb, float& Xd, float& Yd, float& xd, float& yd);
  // Hydrostatic pressure on one side polyline (side 0 face, 1 back) up to the level L.
  int Get_PxPyXpYp_ZJQ(int side, int n, const float* x, const float* y, float L, float, float& X, float& Y,
                       float& Xc, float& Yc) const;

  // The checks; each forms the forces again and returns its verdict (1 satisfied).
  int HuaYi_YanSuan(int kind, CDTQ_ZhongLi* m);
  int QingFu_YanSuan(int kind, CDTQ_ZhongLi* m);
  int DiJi_YanSuan(CDTQ_ZhongLi* m);
  int JiChu_YanSuan(CDTQ_ZhongLi* m);
  int JieMian_YanSuan(CDTQ_ZhongLi* m, float d0, float hs, int section);
  // The section at the top of the toe steps with the loads of the part above it.
  int TaiDing_YanSuan(int kind);

  CCapdesignData* m_pData = nullptr;
  CZM_JiSuan_TYL m_TuYaLi;
  CZM_JiSuan_HuaPo m_HuaPo;
  int m_bHuaPoTuiLi = 0;
  float m_fHuaMianH = 0;
  float m_fXiShu[10] = {};
  int m_nHuaPoLi0 = 0, m_nHuaPoLi1 = 0;
  int m_nFenBu = 0;
  float m_fFenBuZ[100] = {}, m_fFenBuQ1[100] = {}, m_fFenBuQ2[100] = {};
  float m_fTuYaLiJiao = 0, m_fHuaPoJiao = 0, m_fXiaTuYaLiJiao = 0;
  float m_fTuSunPhi = 0;

  // The case's earth pressure (m_fEa, m_fEx, m_fEy, m_fZy), its second rupture plane
  // (m_bDiErPoLieMian, m_fAlfa2_PoLie), the participation switches m_bZH_*, the seismic-case
  // switch m_bDiZhen and the five verdicts m_bOK_* are the base calculation's.

  // The values of the last force formation are the base calculation's: the wall body's area,
  // weight and centroid, the foundation's (its centroid's x from the wall toe), the base corners
  // 4 and 6 with the base width, the back foot (x5 - x6, y5), the water on the face, the back
  // and the base, the soil the wall carries and the seismic force. Forces names them.
  struct Forces {
    float &A, &W, &Xc, &Yc, &Aj, &Wj, &xj, &yj;
    float &x4, &y4, &x6, &y6, &B0, &a5, &y5;
    float &Xf, &Yf, &xf, &yf, &Xb, &Yb, &xb, &yb, &Xd, &Yd, &xd, &yd;
    float &Ws, &xs, &ys, &Fe, &xe, &ye;
  };
  Forces Held();

 private:
  const CLoadOne& Entry(int kind) const;
  // Resultants and moments of the added forces of the case about (x0, y0).
  void Added(CDTQ_ZhongLi* m, float x0, float y0, float lowest, float& H, float& V, float& Mres, float& Mov) const;
  void Verdict(bool ok, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  int m_nVerdictIndent = 4;  // blanks before a verdict line
  // The part of the wall above depth hs, as a wall of its own.
  static void CutAt(CDTQ_ZhongLi* m, float hs);
  float Zx(CDTQ_ZhongLi* m, float Zy, bool overturning) const;
};

class CZM_JiSuan_Qiang {
 public:
  CZM_JiSuan_Qiang();
  virtual ~CZM_JiSuan_Qiang();
  // Fills a fresh gravity-wall model from the pile-anchor model; 1.
  int Get_ZhongLiDTQ(CDTQ_ZhongLi* w);
  // The whole wall check into the book (may be null); 1.
  int Cal_ZJQ(CRTF* rtf);

  CCapdesignData* m_pData = nullptr;
  CZM_JiSuan_ZJQ m_Calc;
};
