// Component records of the retaining-wall model: seismic parameters, slope
// segments with their surcharges, fill layers, added forces, foundations, load
// combinations and the safety-factor options. Every record is a plain value:
// copying copies everything and shares nothing, so the calculations can work on
// whole copies of a model.
//
// Units: m, kN per metre of wall, kPa, kN/m3, degrees. Slope coordinates are in
// the slope frame (origin at the top back corner of the wall, x toward the fill,
// y up); added forces are relative to the top front corner of the wall.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

namespace murus::io {
class Reader;
class Writer;
}  // namespace murus::io

// Design standards, site environments and earth-pressure methods as stored.
enum DTQ_BIAOZHUN { BZ_TONGYONG = 0, BZ_TIELU = 1, BZ_GONGLU = 2, BZ_SHUILI = 3, BZ_JIANZHU = 4 };

// ---------------------------------------------------------------- seismic
class CDiZhenPara {
 public:
  explicit CDiZhenPara(int standard = 0);

  void Reset(int standard);
  void ResetDZAngle();
  // intensity 1..4 for 6..9 degrees, 0 none; returns the 0-based index.
  int SetD(int intensity);
  float GetKh() const;
  void SetKh(float kh);
  float GetDZAngle(int aboveWater) const;
  float GetCz(int wallType);
  float GetJSD(int horizontal, int halfStep, const int* index);
  // Factor of the horizontal seismic action at height h above the base of a wall of height H.
  float Get_FenBuXiShu(float h, float H, float h1, float h2) const;
  // Checked look-ups of the code tables: an index outside a table gives its nearest entry.
  float ZhongYao_GL(int grade) const;
  float Cz_TL(int soilKind) const;
  float KhAt(int index) const;

  int Out_TiaoJian(FILE* fp, int, int);
  int Out_YUANSHUJU(FILE* fp, int);
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);

  int m_nHangYe = 0;
  int m_nD = 1;
  float m_fZhongYao = 1.0f;
  float m_fCz = 0.25f;
  float m_fKh[5] = {0.05f, 0.1f, 0.2f, 0.4f, 0.0f};
  float m_fCanShu = 1.0f;
  float m_fJiaoShang[5] = {};
  float m_fJiaoXia[5] = {};
  float m_fZhongYao_GL[10] = {1.7f, 1.3f, 1.7f, 1.3f, 1.3f, 1.0f, 1.0f, 0.8f, 0.8f, 0.0f};
  float m_fCz_TL[5] = {0.25f, 0.25f, 0.2f, 0.0f, 0.0f};
  int m_nFenBu = 0;
  float m_fFenBuA = 2.0f;
  float m_fFenBuB = 1.0f;
  float m_fJSD = 0.1f;
  float m_fJSD2 = 0.0f;
  int m_bGongLu2013 = 1;
};

// ---------------------------------------------------------------- slope
// One surcharge of a slope segment: a load or an equivalent soil column.
class CHuanSuanTuZhu {
 public:
  int GetTuZhu_TieLu(float gama);
  int GetTuZhu_GongLu(float H, float width, float gama);
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_Line(FILE* fp, int number, int standard, int method) const;

  int m_nBaoLiuInt = 0;
  int m_nLeiXing = 0;   // 0 strip of uniform load, 1 line load, 2 uniform over the segment
  float m_fP = 40.0f;   // kN/m
  float m_fQ = 20.0f;   // kPa
  float m_fJuLi = 1.0f; // start from the segment start (m)
  float m_fB0 = 1.0f;   // width (m)
  float m_fH0 = 1.0f;   // soil-column height (m)
  float m_fChangDu = 10.0f;
  int m_nTieLu = 0;     // railway class 0..19, 20 user input
  int m_nGongLu = 14;   // highway class 0..15
};

class CPoMianXianDuan {
 public:
  CPoMianXianDuan();
  int IsHor() const;
  int IsVer() const;
  int IsSlope() const;
  int SetRenQunHeZai(float gama);
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int SaveData_New(murus::io::Writer& w) const;
  int LoadData_New(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp, int number, int standard, int method) const;
  int Out_YUANSHUJU(FILE* fp, int number) const;

  static constexpr int kMaxTuZhu = 10;
  float m_fDx = 5.0f;
  float m_fDy = 2.5f;
  int m_nTuZhuNum = 0;
  CHuanSuanTuZhu m_TuZhu[kMaxTuZhu];
  CHuanSuanTuZhu m_RenQun;
  float m_fRenQunQ = 2.0f;
};

// ---------------------------------------------------------------- fill layers
class CDTQ_TuCeng {
 public:
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp, int number, int submerged, int bondColumn) const;

  float m_fC = 0.0f;
  float m_fFai = 35.0f;
  float m_fGama = 19.0f;
  float m_fGamaF = 9.0f;
  float m_fHou = 3.0f;
  float m_fTiaoZheng = 1.0f;
  float m_fFrb = 120.0f;
  int m_nK0 = 0;  // 0: 1 - sin phi', 1: 0.95 - sin phi', 2: given
  float m_fK0 = 1.0f;
  float m_fFaiYouXiao = 35.0f;
};

// ---------------------------------------------------------------- added forces
// A force P at angle theta acts with components (-P cos theta, -P sin theta).
class CDTQ_WaiLi {
 public:
  static constexpr int kZuHe = 20;
  CDTQ_WaiLi();
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp, int number) const;

  float m_fX = 0, m_fY = 0, m_fP = 0, m_fJiao = 0;
  int m_bBeiDong = 0;
  int m_nZuHeZhi[kZuHe] = {};
  CString m_strName[kZuHe];
  float m_fFenXiang[kZuHe];
  int m_bCanYu[kZuHe];
  float m_fXiShu5[kZuHe][5];
  float m_fXiShuA[kZuHe];
  float m_fXiShuB[kZuHe];
};

class CDTQ_WaiLi_FenBu {
 public:
  static constexpr int kZuHe = 20;
  CDTQ_WaiLi_FenBu();
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp, int number) const;

  float m_fX1 = 0, m_fY1 = 0, m_fQ1 = 0, m_fX2 = 0, m_fY2 = 0, m_fQ2 = 0, m_fJiao = 0;
  int m_nZuHeZhi[kZuHe] = {};
  CString m_strName[kZuHe];
  float m_fFenXiang[kZuHe];
  int m_bCanYu[kZuHe];
  float m_fXiShu5[kZuHe][5];
};

// ---------------------------------------------------------------- foundations
// Outlines are clockwise, in the outline frame or relative to the toe end of the base.
class CDTQJc_HNTDiBan {
 public:
  int GetJiaoDian(float L, float* x, float* y, float n) const;
  int GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y) const;
  int GetJiHeCanShu(float L, float& area, float& xc, float& yc, float n) const;
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp) const;

  float m_fXuanTiaoChang = 0.8f;
  float m_fGenBuGao = 0.6f;
  float m_fDuanTouGao = 0.45f;
  float m_fSunTouKuan = 0.0f;
  float m_fSunTouGao = 0.0f;
  float m_fGama = 23.0f;
  float m_fFy = 150.0f;
  float m_fZhuLaYingLi = 0.53f;
  float m_fJianYingLi = 0.8f;
  float m_fAs = 50.0f;
  float m_fBaoLiu = 0.0f;
  int m_nHNT = 30;
  int m_nGangJin = 3;
};

class CDTQJc_TaiJie {
 public:
  static constexpr int kMax = 10;
  static constexpr int kMaxStored = 5;
  CDTQJc_TaiJie();
  int Set_TaiJie_BH(float L);
  int GetJiaoDian(float L, float* x, float* y);
  int GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y);
  int GetJiHeCanShu(float L, float& area, float& xc, float& yc);
  int GetMaoGanXY(float L, int k, float& x, float& y);
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp) const;

  float m_fGama = 23.0f;
  int m_nJieShu = 3;
  float m_fH[kMax];
  float m_fB[kMax];
  float m_fJiXiongPoDu = 0.3f;
  float m_fJinBian = 0.2f;
  float m_fZhongBian = 0.1f;
  float m_fD1 = 0.3f;
  float m_fD2 = 0.5f;
  int m_nMaoGanNum = 3;
  float m_fMaoGanJiao[kMax];
  float m_fMaoGanJuJiDing[kMax];
  float m_fJiNeiChang[kMax];
  float m_fMaoGuChang[kMax];
  float m_fShuiPingJianJu[kMax];
  float m_fGangJinZhiJing = 20.0f;
  float m_fMaoKongZhiJing = 100.0f;
  float m_fFy = 235000.0f;
  float m_fC_ShaJiangYanShi = 123.0f;
  float m_fC_GangJinShaJiang = 124.0f;
};

class CDTQJc_HuanTianTu {
 public:
  int GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y) const;
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp) const;

  float m_fC = 0.2f;
  float m_fHuiTu = 1.0f;
  float m_fH = 2.0f;
  float m_fFai = 45.0f;
  float m_fGama = 18.0f;
  float m_fKuoSanJiao = 30.0f;
  float m_fChengZaiLi = 500.0f;
  float m_fMoCaXiShu = 0.5f;
};

class CDTQJc_MaoZhuang {
 public:
  static constexpr int kMax = 20;
  CDTQJc_MaoZhuang();
  int GetJiaoDian(float L, float* x, float* y) const;
  int GetJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y) const;
  int GetJiHeCanShu(float L, float& area, float& xc, float& yc) const;
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  int Out_TiaoJian(FILE* fp) const;

  float m_fJinBian = 0.5f;
  float m_fGao = 1.0f;
  float m_fGama = 25.0f;
  float m_fZongXiangJianJu = 3.0f;
  int m_nPaiShu = 6;
  float m_fMaoRuJiChu = 0.8f;
  float m_fYouXiaoShenDu = 3.0f;
  float m_fGangJinZhiJing = 20.0f;
  float m_fMaoKongZhiJing = 100.0f;
  float m_fJuBianYuan[kMax];
  float m_fRongXuLa = 225000.0f;
  float m_fRongXuJian_KongBi = 123.0f;
  float m_fRongXuJian = 120000.0f;
};

// ---------------------------------------------------------------- load combinations
class CDTQ_HeZaiZuHe {
 public:
  static constexpr int kItems = 20;
  static constexpr int kItemsUsed = 11;
  CDTQ_HeZaiZuHe();
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  // Passes over n combinations a file holds beyond the item's capacity, each by
  // its own item count, without building them.
  static void SkipSurplus(murus::io::Reader& r, long long n);

  CString m_strZuHeMing = "组合1";
  float m_fZuHeXiShu = 1.0f;
  int m_bJiSuan = 1;
  int m_nBaoLiu = 0;
  int m_nHeZaiNum = 10;
  float m_fXiShuA = 1.3f, m_fXiShuB = 1.5f, m_fXiShuC = 0.25f, m_fXiShuD = 1.0f;
  int m_nBiaoZhi = 0;
  float m_fXiShuE = 1.25f;  // kept in the model, not in the file
  float m_fXiShuF[7] = {1, 1, 1, 1, 1, 1, 1};
  CString m_aLeiXing[kItems];
  CString m_strHeZaiName[kItems];
  int m_bCanYu[kItems];
  float m_fFenXiang[kItems];
  float m_aXiShu1[kItems], m_aXiShu2[kItems], m_aXiShu3[kItems];
  int m_aBiaoZhi[kItems];
  float m_aXiShu4[kItems];
};

// ---------------------------------------------------------------- safety-factor options
class CDTQ_Option {
 public:
  static constexpr int kNum = 22;
  static constexpr const char* kHeader = "Varnoth HoldfastQiang Option File V1.0";
  CDTQ_Option();
  // The option file "Holdfast.cfg": read from the user's data folder when the user
  // has saved one, else from the program folder G_strExePath; saved to the user's
  // data folder.
  int LoadData();
  int SaveData() const;
  // Values 1-10 as one line of an item file.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  int LoadData(murus::io::Reader& r);
  int SaveData(murus::io::Writer& w) const;

  float m_fValue[kNum];
};

extern CDTQ_Option G_DTQ_Option;
