// The anchor design of a vertical member (an anti-slide pile, the pile of a
// pile-anchor structure) tied back into the ground by inclined anchors: steel
// area and bar or strand choice, free length beyond the failure plane, bonded
// length through the ground layers and axial stiffness.
//
// The member's top is depth 0; the reference level lies H below it. Anchors
// leave the member's front face (x = 0) downwards at α below the horizontal and
// pass through the member (size B) into the ground behind it.
//
// The building-slope walls have anchor records of the same names and another
// layout, so these live in namespace pilex.
#pragma once

#include <cstdio>

#include "murus/jp_gangjin.h"

class CBase_SGT;

// The anti-slide library's name of the anchor bar set.
using CGangJin_T = CJP_GangJin_T;

namespace pilex {

// The free part above the reference level and up to 20 layers below it.
inline constexpr int kMaoGanMaxLayers = 21;

// Design settings; stored in the owner's item file as four lines.
class CJP_MaoGanCS {
 public:
  CJP_MaoGanCS();
  // Derives the effective factors from the form in use; 1.
  int Set_XiShu();
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  float m_fGama0 = 1.0f;
  float m_fKesi1 = 1.0f;
  float m_fKesi2 = 0.69f;
  float m_fKesi3 = 0.6f;
  float m_fGamaQ = 1.3f;
  float m_fBaoLiuXiShu = 1.0f;
  float m_fEc = 3.0f;  // 10^4 MPa
  float m_fMinMaoGuChang = 5.0f;
  float m_fMinZiYouChang = 4.0f;
  float m_fChaoChuChang = 1.5f;
  int m_nGangJinLeiBie = 2;  // 1 → 270, 2 or 6 → 300, 5 or 8 → 435, other → 360 MPa
  float m_fGangJinFy = 300.0f;
  float m_fJiaoXianFpy = 1220.0f;
  int m_nJiaoXianLeiXing = 0;  // 0 seven-wire, 1 three-wire
  float m_fEs = 2.0f;          // 10^5 MPa
  float m_fEp = 1.95f;         // 10^5 MPa
  int m_nKtFangFa = 0;         // 1 free length only
  float m_fPoLieShen = 0.0f;
  float m_fPoLieJiao = 40.0f;
  float m_fPoLieJiaoJiSuan = 40.0f;
  float m_fKb = 1.8f;
  float m_fKMaoGu = 2.0f;
  int m_nFlag[20] = {};  // index 4: 1 = the safety-factor form
  float m_fXiShuQ = 1.0f;
  float m_fXiShuAs = 1.0f;
  float m_fXiShuMaoGu = 1.0f;
  float m_fXiShuJiangTi = 1.0f;
};

// One anchor; its line in the item file holds the inputs only.
class CJP_MaoGanItem {
 public:
  CJP_MaoGanItem() = default;
  CJP_MaoGanItem(const CJP_MaoGanItem&) = default;
  CJP_MaoGanItem& operator=(const CJP_MaoGanItem&) = default;
  virtual ~CJP_MaoGanItem() = default;
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  // Nominal strand diameter (mm) that carries the area (mm2) under the current edition.
  static float Get_GJX_ZhiJing(int strandType, float area);

  int m_nLeiXing = 0;  // 0 bar "锚杆", 1 strand "锚索"
  float m_fGaoDu = 2.0f;
  float m_fBaoLiu2 = 2.0f;
  float m_fShuJianJu = 2.0f;
  float m_fJiaoDu = 10.0f;
  int m_nMaoGuZhiJing = 400;  // mm
  float m_fBaoLiu3 = 0.5f;
  float m_fBaoLiu4 = 310.0f;
  float m_fFb = 2100.0f;  // kPa
  CGangJin_T m_GangJin;
  float m_fMaoGuChang = 5.0f;
  float m_fZiYouChang = 5.0f;
  float m_fShuiPingGangDu = 15.0f;  // MN/m
  float m_fYuJiaLi = 0.0f;
  float m_fBaoLiu5 = 0.0f;  // held in its place for the row's layout; no step reads it
  // One per load case; the anti-slide pile has three, the pile-anchor analysis four.
  float m_fNeiLi[4] = {100.0f, 100.0f, 100.0f, 100.0f};
  float m_fSheJiLi = 130.0f;
  float m_fAsXu = 120.0f;
  float m_fZiYouChangJS = 5.0f;
  float m_fMaoGuChangJS = 5.0f;
  float m_fKt = 15.0f;
};

// Ground layers of the design from the member top down.
class CJP_MaoGanRows {
 public:
  CJP_MaoGanRows();
  // The first layer whose bottom is at least `depth` (less 0.00001); −1 below all.
  int Get_TuCeng_ID(float depth) const;

  int m_nCengShu = 2;
  float m_fCengHou[kMaoGanMaxLayers];
  float m_fCengMoZu[kMaoGanMaxLayers];
  float m_fCengFai[kMaoGanMaxLayers];
};

// The calculator, bound to its owner's anchors and settings by SetData.
class CJP_MaoGanSheJi {
 public:
  CJP_MaoGanSheJi() = default;
  CJP_MaoGanSheJi(const CJP_MaoGanSheJi&) = default;
  CJP_MaoGanSheJi& operator=(const CJP_MaoGanSheJi&) = default;
  virtual ~CJP_MaoGanSheJi() = default;

  // Layer boundaries and the depth dimensions of the sketch.
  virtual void Draw_TuCeng(CBase_SGT* c);
  virtual int Cal_MaoGuL();
  virtual int Cal_PoLJ();

  // The design sketch (mm): member, failure plane, boundary line, anchors and
  // layers; flag 1 adds each anchor's texts and dimensions. 0 without a canvas.
  int Draw_JianTu(CBase_SGT* c, int flag);

  void SetData(int count, CJP_MaoGanItem* anchors, CJP_MaoGanCS* cs);
  // The whole design; flag 1 keeps the failure-plane angle in use. 0 (and a
  // message) when the input cannot be designed, otherwise 1.
  int SheJi(int flag);
  // Why the bound anchors and layers cannot be designed, or empty.
  CString CheckInput() const;

  int Cal_As();
  int Cal_XuanJin();
  int Cal_ZiYouDuanAll();
  float Cal_ZiYouDuan(int i, float theta, float B);
  float Cal_MaoGuL_GangJin(int i);
  int Cal_Kt();
  int Get_GangJinJiBie(int unused) const;
  // Design strength of the anchor's steel (MPa).
  float SteelStrength(const CJP_MaoGanItem& a) const;

  CJP_MaoGanItem* m_pMaoGan = nullptr;
  CJP_MaoGanCS* m_pCS = nullptr;
  int m_nMaoGanShu = 2;
  int m_nHeZaiGK = 0;
  CJP_MaoGanRows m_TuCeng;
  float m_fGouJianKuan = 1.0f;
  float m_fXuanBiGao = 10.0f;
  float m_fMaoGuShen = 6.0f;
  float m_fPoLieShenS = 0.0f;
  float m_fPoMianGao = 0.0f;
  float m_fPoJiao = 20.0f;
  float m_fMoZuLiShang = 120.0f;
};

// The calculator of the pile-anchor analysis: the ground above the reference
// level in its own table (m_TuCeng2, counted from the level upwards), the
// layers below it in m_TuCeng (counted from the level downwards).
class CJP_MaoGanSheJi_ZM : public CJP_MaoGanSheJi {
 public:
  void Draw_TuCeng(CBase_SGT* c) override;
  int Cal_MaoGuL() override;
  int Cal_PoLJ() override;

  CJP_MaoGanRows m_TuCeng2;
};

// Bars or strands in one anchor at most; a larger need is refused.
inline constexpr int kMaoGanMaxBars = 100;

}  // namespace pilex
