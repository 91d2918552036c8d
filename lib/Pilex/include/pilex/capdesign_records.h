// Records of the pile-anchor analysis model: pile, plates between piles,
// anchor block, soil layers, construction stages, the wall between piles, the
// locking collar and shaft lining, the landslide and back-analysis data and the
// load-combination table. Each record knows its defaults and its block of the
// item file.
//
// Readers return 0 for a null stream or a block cut short by the end of the
// file (the model then refuses the file and keeps what it held); a value that
// does not parse keeps the field's previous value. A count read from a file
// never lets a reader write beyond its arrays: the surplus blocks are read and
// dropped, so the lines after them stay in step, and a message says so.
#pragma once

#include <cstdio>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"
#include "pilex/huapo.h"

class CBase_SGT;

namespace pilex {
inline constexpr int kZmMaxLoads = 20;      // structural loads of the pile top, the plates, the wall
inline constexpr int kZmMaxBanKinds = 5;    // plate kinds
inline constexpr int kZmMaxLayers = 20;     // each soil-layer list
inline constexpr int kZmMaxAnchors = 50;    // anchor rows
// Two stages per anchor row and the final excavation, so that every stored
// anchor row gets its stages.
inline constexpr int kZmMaxStages = 2 * kZmMaxAnchors + 1;
inline constexpr int kZmMaxSegments = kHuaPoMaxSegments;
inline constexpr int kFfxMaxLayers = 10;
inline constexpr int kHeZaiKinds = 11;  // entry 0 is a placeholder, entries 1..10 the load kinds

// Reads `inFile` blocks into items[0..capacity) and drops the rest; a negative
// count reads nothing. Says when blocks were dropped (what: the kind of item).
// Returns the count kept, or −1 when the file ended inside the blocks.
template <class T>
int ReadZmBlocks(FILE* fp, int inFile, T* items, int capacity, const char* what);
void ReportZmSurplus(const char* what, int inFile, int capacity);
}  // namespace pilex

// A user-defined load on the pile top, a plate or the wall.
class CFuJiaLi_JieGou {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nLeiXing = 1;  // 0 dead, 1 live load
  int m_nXingShi = 0;  // 0 point force, 1 point moment
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fP = 0.0f;      // kN; on the pile top positive downwards
  float m_fJiaoDu = 0.0f;  // degrees from the horizontal
  float m_fM = 0.0f;      // kN·m, anticlockwise positive
};

// Concrete and bar grades and cover of a member.
class CPeiJinCS {
 public:
  virtual ~CPeiJinCS() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nHNTDj = 30;
  float m_fBaoHuCeng = 25.0f;  // mm, bar centroid to the concrete edge
  int m_nZhuJinDj = 3;
  int m_nGuJinDj = 2;
  int m_nBaoLiu = 100;
};

class CZM_Zhuang {
 public:
  CZM_Zhuang();
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Toe area (m2) and self-weight (kN).
  float Get_DiMianJi() const;
  float Get_ZiZhong() const;
  // Section size across the row: h of a rectangular pile, D of a round one (m).
  float Get_JieMianGao() const { return m_nJieMian == 1 ? m_fH : m_fD; }
  // Sketch (mm) with the pile's right edge at x and its top at y; the ground
  // in front at `angle` degrees; colour mode = the dialog page. 0 without a canvas.
  int Draw(CBase_SGT* c, float x, float y, float angle, int mode) const;

  float m_fGama = 25.0f;
  float m_fL1 = 8.0f;  // free length above the front ground
  float m_fL2 = 2.0f;  // fixing depth below the front ground
  float m_fLe = 6.0f;  // embedded length below the fixing point
  int m_nJieMian = 1;  // 0 round, 1 rectangular
  float m_fB = 1.0f;
  float m_fH = 1.5f;
  float m_fD = 1.5f;
  float m_fJianJu = 4.0f;
  int m_nZhiCheng = 0;  // toe: 0 free, 1 hinged, 2 fixed, 3 spring
  float m_fA1 = 0.0f;   // MN/m3, back side
  float m_fA = 0.0f;    // MN/m3, face side
  int m_nTXing = 0;
  float m_fBaoLiuL = 2.0f;
  float m_fDb = 0.5f;
  float m_fHf = 0.2f;
  float m_fBaoLiu = 0.0f;
  int m_nFuJiaLiNum = 0;
  CFuJiaLi_JieGou m_FuJiaLi[pilex::kZmMaxLoads];
  int m_nSheJiOption = 1;  // round piles: 1 symmetric, 0 asymmetric bars
  int m_nHNTDj = 30;
  int m_nZhuJinDj = 3;
  int m_nGuJinDj = 2;
  float m_fSheJiL = 200.0f;
  float m_fSheJiJiao = 90.0f;
  float m_fSheJiBi = 0.5f;
  float m_fBaoHuCeng = 100.0f;  // mm
  float m_fPeiJin = 0.0002f;    // result, not stored
  float m_fXiShu = 1.0f;
  int m_nBaoLiuInt[3] = {28, 28, 16};
  float m_fAsXu[3] = {100.0f, 100.0f, 100.0f};  // results, not stored
};

class CZM_BanShuJu {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nHouDu = 200;  // mm
  float m_fKuan = 0.6f;
  float m_fShiGao = 1.0f;  // rise of an arched plate (m)
  int m_nShu = 3;
  float m_fAs = 200.0f;  // result, not stored
};

class CZM_Ban {
 public:
  virtual ~CZM_Ban() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nLeiXing = 0;  // 0 straight, 1 arched
  int m_nKindNum = 1;
  int m_nGongZhiCheng = 0;
  CZM_BanShuJu m_Kind[pilex::kZmMaxBanKinds];
  int m_nFuJiaLiNum = 0;
  CFuJiaLi_JieGou m_FuJiaLi[pilex::kZmMaxLoads];
  float m_fDaJie = 0.5f;
  float m_fXiShu = 1.0f;
  int m_nXuanJinD = 14;
  CPeiJinCS m_PeiJin;
};

// Anchor block; sizes in mm.
class CZM_MaoDun {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp);
  float Get_Al() const;
  float Get_Ab() const;
  // Volume ratio of the mesh; the ratio of the two directions through `ratio`.
  float Get_RouV(float* ratio) const;

  int m_nHNTDj = 35;
  int m_nGangJinDj = 2;
  float m_fBianJu1 = 40.0f;
  float m_fBianJu2 = 40.0f;
  float m_fA = 500.0f;
  float m_fB = 500.0f;
  float m_fa = 200.0f;
  float m_fb = 200.0f;
  float m_fd = 72.0f;
  int m_nN1 = 6;
  int m_nD1 = 8;
  int m_nN2 = 6;
  int m_nD2 = 8;
  float m_fS = 80.0f;
  float m_fFc = 14.3f;  // MPa at tensioning
  float m_fT = 0.0f;
  float m_fTd = 0.0f;
};

class CZM_TuCengLayer {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nBaoLiu = 1;
  int m_nLeiXing = 0;  // 0 soil, 1 rock
  float m_fHou = 2.0f;
  float m_fGama = 18.0f;
  float m_fGamaF = 10.0f;
  float m_fC = 10.0f;
  float m_fFai = 25.0f;
  float m_fBaoLiu = 10.0f;
  float m_fFaiE = 25.0f;
  float m_fMoZu = 120.0f;  // kPa, ground-grout bond
  float m_fFaiZH = 30.0f;
  int m_nDiJiFa = 0;  // 0 m, 1 c, 2 K method
  float m_fM = 10.0f;
  float m_fCc = 10.0f;
  float m_fK = 10.0f;
  float m_fChengZai = 600.0f;
  float m_fKH = 0.5f;
  float m_fEta = 0.3f;
  float m_fR = 10.0f;
  float m_fTuYaXiShu = 1.0f;
  float m_fBaoLiu2 = 0.3f;
};

class CZM_GongKuang {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nLeiXing = 0;  // 0 excavation, 1 anchoring
  float m_fShenDu = 1.0f;
  float m_fXiShu[7] = {1, 1, 1, 1, 1, 1, 1};
  int m_nMaoGan = 0;
};

// The wall between the piles.
class CZM_Qiang {
 public:
  CZM_Qiang();
  virtual ~CZM_Qiang() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Clears the values that the chosen options do not use.
  void Check_XieTiaoXing();
  // Corner points (m, origin at the upper face corner); room for 11; the count.
  // Clears the unused values first, so the record keeps them cleared.
  int GetQiangJiaoDian(float* x, float* y);
  int Out_TiaoJian(FILE* fp) const;
  // Sketch (mm) with the wall's upper left corner at (x0, y0), and its loads.
  // A base slab levels the record's base.
  int Draw_QiangTi(CBase_SGT* c, float x0, float y0, int mode);
  int Draw_FuJiaLi(CBase_SGT* c, float x0, float y0, int mode) const;

  float m_fH = 10.0f;
  float m_fDingKuan = 1.0f;
  float m_fMianPo = 0.2f;
  float m_fBeiPo = -0.1f;
  float m_fJiDiQingXie = 0.05f;
  float m_fB1 = 0.3f, m_fH1 = 0.5f;
  float m_fBT1 = 0.0f, m_fBT = 0.0f, m_fHT = 0.0f;
  int m_nTaiJie = 0;
  int m_nTuQi = 0;
  float m_fB2 = 0.0f, m_fH2 = 0.0f;
  float m_fB3 = 0.0f, m_fH3 = 0.0f;
  float m_fQiTiGama = 24.0f;
  float m_fRongXu_Ya = 2100.0f, m_fRongXu_Jian = 110.0f, m_fRongXu_La = 150.0f, m_fRongXu_WanLa = 280.0f;
  float m_fQiangDu[6] = {0.97f, 0.18f, 0.301f, 7.82f, 0.8f, 5.46f};
  int m_nQiTiLeiXing = 0;
  int m_nShaJiang = 1;
  int m_nTieLuDj = 0;
  float m_fDiJiMoCa = 0.5f;
  float m_fQiTiMoCa = 0.4f;
  int m_nTaiJiePoTong = 1;
  float m_fTaiJiePo = 0.2f;
  float m_fBaoLiu[3] = {2.31f, 1.6f, 0.002f};
  int m_nCaiLiao[4] = {5, 1, 2, 2};
  int m_nCaiLiaoOption = 1;
  int m_bShuiNiShaJiang = 0;
  float m_fBaoLiu4 = 0.0f;
  int m_nCaiLiaoFlag = 0;
  float m_fDuanChang = 10.0f;
  int m_nJiDiKuan = 0;
  float m_fChengZai = 500.0f;
  float m_fJiDiMoCa = 0.5f;
  float m_fFuLiXiShu = 0.5f;
  int m_nDiJiLeiXing = 0;
  int m_nDiZhenPianXin = 2;
  float m_fDiZhenChengZai = 1.25f;
  float m_fDiZhenLi = 1.0f;
  int m_nFuLiQingFu = 1;
  float m_fTiGao[5] = {1.3f, 1.2f, 1.625f, 1.5f, 1.0f};
  float m_fTuQi_WanLa = 0.5f;  // MPa
  float m_fTuQi_Jian = 0.99f;  // MPa
  float m_fTuQi_BeiDong = 1.0f;
  float m_fDongShui[2] = {1.0f, 1.0f};
  int m_nFuJiaLiNum = 0;
  CFuJiaLi_JieGou m_FuJiaLi[pilex::kZmMaxLoads];
  int m_nJiChu = 0;  // 0 natural ground, 1 base slab
  float m_fBanTiaoChu = 0.8f;
  float m_fBanGenGao = 0.6f;
  float m_fBanDuanGao = 0.45f;
  float m_fSunKuan = 0.0f;
  float m_fSunGao = 0.0f;
  float m_fJiChuGama = 23.0f;
  int m_nBanHNTDj = 25;
  int m_nBanGangJinDj = 2;
  float m_fBanFy = 0.0f;         // MPa, from the bar table
  float m_fBanZhuLa = 0.0f;      // MPa, concrete ft
  float m_fBanJian = 0.0f;       // MPa, 0.7 ft
  float m_fBanBaoHu = 50.0f;     // mm
  float m_fBanAs = 200.0f;       // result, not stored
  float m_fBanXiShu = 1.0f;
  float m_fZhuangQiangJu = 0.0f;
};

class CZM_SuoKouHuBi {
 public:
  CZM_SuoKouHuBi() = default;
  CZM_SuoKouHuBi(const CZM_SuoKouHuBi&) = default;
  // Geometry, loads, lining flag and reinforcement parameters; the factors, bar diameters
  // and computed areas stay the target's.
  CZM_SuoKouHuBi& operator=(const CZM_SuoKouHuBi& o);
  virtual ~CZM_SuoKouHuBi() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Section sketch and plan view of the hole (mm); 1, 0 without a canvas.
  int Draw(CBase_SGT* c) const;
  int Draw_PingMianTu(CBase_SGT* c) const;

  float m_fD = 2.0f;
  float m_fL1 = 2.0f;
  float m_fL2 = 1.0f;
  float m_fB1 = 0.35f;
  float m_fB2 = 0.3f;
  float m_fA1 = 0.2f, m_fA2 = 0.4f, m_fH1 = 0.15f, m_fH2 = 0.4f;
  int m_nXingZhuang = 1;  // 0 round, 1 rectangular
  float m_fL = 1.5f;
  float m_fB = 2.0f;
  int m_nHuBi = 1;
  float m_fP1 = 100.0f;  // kPa on the collar
  float m_fP2 = 100.0f;  // kPa on the lining
  float m_fXiShu1 = 1.0f;
  float m_fXiShu2 = 1.0f;
  float m_fMXiShu[4] = {1, 1, 1, 1};
  int m_nD1 = 14;
  int m_nD2 = 14;
  float m_fAs[4] = {1, 1, 1, 1};  // results, not stored
  CPeiJinCS m_PeiJin1;
  CPeiJinCS m_PeiJin2;
};

class CZM_FFX_TuCeng {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float m_fGama = 19.0f;
  float m_fGamaSat = 25.0f;
  float m_fHou = 10.0f;
  float m_fBaoLiu = 0.0f;
};

// Input of the back analysis of slip-surface strength: two surfaces.
class CFFXData : public CJsBaseData {
 public:
  CFFXData();
  CFFXData(const CFFXData&) = default;
  CFFXData& operator=(const CFFXData& o);
  ~CFFXData() override = default;
  // Kept only inside the model's file.
  int LoadData(char*) override { return 1; }
  int SaveData(char*) override { return 1; }
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Points of a line of the first surface (0 slip, 1 slope, 2 water); the point count.
  int Get_ZuoBiao(float* x, float* y, int type) const;
  float Get_XsY(float x, int type, int flag) const;
  static float Get_XsY(int n, const float* x, const float* y, float X, int flag);
  // Sketches of the first and the second surface (mm); 0 without a canvas.
  int Draw_HuaPo(CBase_SGT* c) const;
  int Draw_HuaPo2(CBase_SGT* c) const;
  // Outline of the first slide body (ground line, slip line, block boundaries) at 500
  // units per metre, the ground's start at (x0, y0); 1, 0 without a canvas.
  int Draw_HuaPoTi(CBase_SGT* c, float x0, float y0) const;
  int Draw_PoDingXian(CBase_SGT* c, float x0, float y0) const;
  int Draw_PoDingXian2(CBase_SGT* c, float x0, float y0) const;
  int Draw_ShuiMianXian(CBase_SGT* c, float x0, float y0) const;
  int Draw_ShuiMianXian2(CBase_SGT* c, float x0, float y0) const;
  int Draw_HuaMianXian(CBase_SGT* c, float x0, float y0) const;
  int Draw_HuaMianXian2(CBase_SGT* c, float x0, float y0) const;
  int Draw_TuCeng(CBase_SGT* c, float x0, float y0) const;
  int Draw_TuCeng2(CBase_SGT* c, float x0, float y0) const;

  struct Surface {
    float m_fPoY0 = 6.0f, m_fShuiY0 = 2.0f, m_fHuaY0 = 0.0f;
    int m_nPoNum = 9, m_nShuiNum = 4, m_nHuaNum = 6;
    CHuaMianXianDuan m_Po[pilex::kZmMaxSegments];
    CHuaMianXianDuan m_Shui[pilex::kZmMaxSegments];
    CHuaMianXianDuan m_Hua[pilex::kZmMaxSegments];
    CZM_FFX_TuCeng m_TuCeng[pilex::kFfxMaxLayers];
    int m_nTuCengNum = 1;
    float m_fTuCengY0 = 0.0f;
    Surface();
  };

  int m_nGaoLiang = 0;
  int m_nMuBiao = 0;  // 0 φ sought, 1 c sought, 2 both from two surfaces
  int m_nMoXing = 0;  // 0 KT, 1 R/K
  float m_fBaoLiu1 = 19.0f;
  float m_fBaoLiu2 = 25.0f;
  float m_fK = 1.0f;
  int m_nDongShui = 1;
  float m_fKongXiDu = 0.1f;
  int m_nJingShui = 0;
  int m_nChengYaShui = 0;
  float m_fChengYaShuiTou = 0.0f;
  int m_nLieDu = 0;
  float m_fZongHe = 0.25f;
  float m_fZhongYao = 1.0f;
  Surface m_S1;
  Surface m_S2;
  int m_nBianHao = 1;
  int m_nBianHao2 = 1;
  float m_fMaxC = 100.0f;
  float m_fMaxFai = 50.0f;
  float m_fBaoLiuXiShu[2] = {1.0f, 1.0f};
};

// A soil layer of a landslide as four values; exported with its assignment for the
// library's users, the pile-anchor calculations keep their layers elsewhere.
class CZM_HuaPo_TuCeng {
 public:
  CZM_HuaPo_TuCeng() = default;
  CZM_HuaPo_TuCeng(const CZM_HuaPo_TuCeng&) = default;
  CZM_HuaPo_TuCeng& operator=(const CZM_HuaPo_TuCeng& o);

  float m_fGama = 0.0f;
  float m_fGamaSat = 0.0f;
  float m_fHou = 0.0f;
  float m_fDingGao = 0.0f;
};

// Options of the landslide thrust behind and in front of the pile.
class CHuaPoData {
 public:
  CHuaPoData();
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int m_nMuBiao = 0;  // 0 given surface, 1 search, 4 forces given
  int m_nBaoLiu = 0;
  int m_nMoXing = 0;  // 0 KT, 1 R/K
  int m_nFenBu = 0;   // 0 rectangle, 1 triangle, 2 trapezoid
  float m_fTiXingBi = 0.0f;
  float m_fK = 1.0f;
  int m_nDongShui = 0;
  float m_fKongXiDu = 0.1f;
  int m_nJingShui = 0;
  int m_nChengYaShui = 0;
  float m_fChengYaShuiTou = 0.0f;
  float m_fBaoLiu2 = 0.0f;
  int m_nHuaNum = 6;
  CHuaMianXianDuan m_Hua[pilex::kZmMaxSegments];
  int m_nBianHao = 1;
  int m_nDianShu = 1;
  float m_fBuChang = 0.5f;
  float m_fXiaHuaLi = 0.0f;
  float m_fKangHuaLi = 0.0f;
  float m_fQianKangHua = 0.0f;      // in front of the pile
  float m_fQiangQianKangHua = 0.0f;  // in front of the wall
};

// Load kinds of the combination table.
extern const char* const G_ZM_HeZaiName[12];

// Held by value in its table and never deleted through a pointer: the reader
// and the writer are its only virtual operations.
class CLoadOne {
 public:
  virtual int LoadData(FILE* fp);
  virtual int SaveData(FILE* fp) const;

  CString m_strName = "HZ";
  int m_nKind = 1;
  float m_fFenXiang = 1.0f;
  float m_fXiShu2 = 1.0f;
  float m_fTiaoZheng = 1.0f;
  int m_bYouXiao = 1;  // applicable
  int m_bCanYu = 1;    // takes part
  int m_nBaoLiu = 1;
};

// Pile, plate and wall tables; row 0 ordinary, 1 seismic.
class CZM_HeZaiZuHe {
 public:
  enum { kZhuang = 0, kBan = 1, kQiang = 2 };
  CZM_HeZaiZuHe();
  virtual ~CZM_HeZaiZuHe() = default;
  virtual int LoadData_old(FILE* fp);
  virtual int LoadData(FILE* fp);
  virtual int SaveData(FILE* fp) const;

  CLoadOne m_Load[3][2][pilex::kHeZaiKinds];

 private:
  int Load(FILE* fp, int entries);
};
