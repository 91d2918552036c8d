// Construction-drawing data of the reinforced-concrete retaining walls
// (cantilever and counterfort): the bar texts of the stem segments, the base
// slabs, the shear key, the haunches and the counterfort ribs; the drawing
// settings; the selection of bars from the calculated steel areas; and the
// drawing data files.
//
// Bar texts are those the Codebook bar parser reads: "6d10" (count form 0) or
// "D12@250" (spacing form 1). Reinforcement lengths in mm, wall lengths in m.
#pragma once

#include <algorithm>
#include <cstdio>

#include "drawkit3d/jsbasedata.h"
#include "mfc/cstring.h"
#include "murus/pjres.h"

class CDTQ_Base;
class CPenSGT;
class CRTF;

constexpr int kSgtText = 300;
constexpr int kSgtMaxDuan = 5;

// The layout record of a drawing.
struct SGT_BuZhi {
  char m_szBuZhiGangJin[kSgtText] = "d14@1000";
  int m_nBaoLiu = 2;
  int m_nBuZhiFangShi = 0;  // 0 main bars on the bar line, 1 distribution bars on it
  float m_fBaoLiu1 = 75.0f;
  // Extension of the main bars past their end: stem front and back, toe top and bottom, heel top and bottom.
  float m_fShenChang[6] = {200, 200, 200, 200, 200, 200};
  float m_fShenChang6 = 200.0f;  // lap at a stem segment joint
  float m_fBaoLiu2 = 50.0f;
  int m_nTuFu = 2;  // sheet A0..A4
  int m_nHNTDengJi = 20;
  float m_fTuBaoHuCeng = 40.0f;
  int m_bChiCun = 1;
  int m_bBiaoZhu = 1;
  int m_bGangJinBiao = 1;
  int m_bTuKuang = 1;
  float m_fPouMianBiLi = 50.0f;
  float m_fXiangTuBiLi = 50.0f;
  float m_fTuKuangBiLi = 100.0f;
};

// One row of a bar table.
struct GangJinTable {
  int m_nBianHao = 0;
  int m_nJiBie = 0;
  int m_nZhiJing = 0;
  float m_fChangDu = 0;  // mm
  float m_fGenShu = 0;
  float m_fZongChang = 0;  // m
  float m_fDanZhong = 0;   // kg/m
  float m_fZongZhong = 0;  // kg
  float m_fChangDuMin = 0, m_fChangDuMax = 0;
  // Unit weight, total length and total weight from the diameter, length and count.
  void Totals();
};

// The four bars of one plate part. Stem: back vertical, back horizontal, front
// vertical, front horizontal. Slab: top transverse, top longitudinal, bottom
// transverse, bottom longitudinal. Bars 0 and 2 are the main bars.
struct SGT_PeiJin {
  int m_nJiBie[4] = {2, 2, 2, 2};
  char m_szGangJin[4][kSgtText] = {"D12@250", "D12@250", "D12@200", "D12@250"};
  float m_fGenShu[4] = {1, 1, 1, 1};
  float m_fChangDu[4] = {};
  int m_nBianHao[4] = {};

  void SetText(int k, const char* text);
  float GetZhiJing(int k) const;
  CString GetString(int k, int form) const;
  int GetGangJin(int k, int form, int& grade, int& diameter, int& countOrSpacing) const;
  void SetBianHao(int k, int mark);
  int GetBianHao(int k) const;
  GangJinTable& FillTable(int k, GangJinTable& row) const;
};

// The shear key's U bars and longitudinal bars.
struct SGT_TuSun {
  int m_nJiBieZong = 1;
  int m_nJiBieGu = 2;
  float m_fMaoGu = 200.0f;
  char m_szZongJin[kSgtText] = "6d10";
  char m_szGuJin[kSgtText] = "D12@200";
  int m_nBianHaoZong = 0;
  int m_nBianHaoGu = 0;
  int m_nGenShuZong = 1;
  int m_nGenShuGu = 1;
  float m_fChangZong = 1.0f;
  float m_fChangGuDi = 0;
  float m_fChangGuZhi = 0;
};

// The input of the bar selection.
class CDTQ_SGTXJData {
 public:
  virtual ~CDTQ_SGTXJData() = default;
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  float m_fBaoHuCeng = 50;
  int m_nZhuJinJiBie = 2;
  int m_nFuJinJiBie = 1;
  int m_nBanZhiJing = 18;
  int m_nBanZhiJingMin = 12;
  int m_nBanZhiJingMax = 40;
  int m_nJianJuMin = 80;
  int m_nJianJuMax = 250;
  int m_nZongZhiJing = 10;
  int m_nZongZhiJingMin = 8;
  int m_nZongZhiJingMax = 20;
};

// The selected bars of the cantilever wall and their required areas (mm²).
class CDTQ_SGTXJRes {
 public:
  virtual ~CDTQ_SGTXJRes() = default;
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  float m_fAsZhiShang = 0, m_fAsZhiXia = 0, m_fAsZhongShang = 0, m_fAsZhongXia = 0, m_fAsMian = 0, m_fAsBei = 0;
  CString m_strZhi[2];    // toe top, bottom
  CString m_strZhong[2];  // heel top, bottom
  CString m_strLiBi[2];   // stem front, back
  int m_nXJFlag = 0;
};

class CDTQ_SGTXJRes_FuBi : public CDTQ_SGTXJRes {
 public:
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  float m_fBaoLiuZhong = 0;
  float m_fAsMianHeng = 0, m_fAsBeiHeng = 0;
  float m_fAsFLLa = 0, m_fAsFLYa = 0, m_fAvFL = 0;
  CString m_strLiBiHeng[2];  // front, back
  CString m_strFuLei[3];     // tension, compression, stirrups
};

// Turns a required steel area into a bar text.
class CDTQ_XuanJin {
 public:
  virtual ~CDTQ_XuanJin() = default;
  // Bars at a spacing for an area per metre (mm²/m).
  CString BanJin_XuanJin(float As);
  // Bars in one or two rows across the width m_fKuan for an area (mm²).
  CString ZongJin_XuanJin(float As);

  float m_fKuan = 400;
  float m_fBaoHu = 50;
  int m_nGangJinJiBie = 2;
  int m_nMode = 0;  // 0 the slab diameters, 1 the longitudinal ones
  const CDTQ_SGTXJData* m_pXJData = nullptr;

 private:
  // The diameter window of the list (15 ascending diameters).
  int GetZhiJin_index(int& lo, int& hi, int& start, const int* list) const;
  int ZongJin_NumPai(int& first, int& second, int& rows, float As, int index, const int* list) const;
  static int JinJu(int d, int bottom);
};

class CDTQ_SGTBase : public CJsBaseData {
 public:
  CDTQ_SGTBase();
  // The virtual operations in the order of the virtual table that the
  // programs built against these drawing objects rely on.
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // Bar table of `rows` candidate rows at (x, y) (its title's baseline).
  virtual int Draw_GangJinBiao(CPenSGT* pen, float x, float y, int rows);
  virtual int Init_FuLeiFenDuanChang() { return 1; }
  virtual float Get_LiBiChang() = 0;
  virtual float Get_FuLeiChang() = 0;
  // The whole sheet into the pen; the base only restarts the bar marks. The
  // wall model's input is only read.
  virtual int Draw_SGT(CPenSGT* pen) {
    m_nGJNum = 0, m_fCanKao = 10.0f;
    return pen ? 1 : 0;
  }
  virtual int Init_PeiJinRes() = 0;
  virtual int XuanJin_RTF(CRTF* rtf) = 0;
  virtual int XuanJin_Apply() = 0;
  virtual int Init_AllData();
  // The plain outline ((xi + x) * f, (yi + y) * f).
  virtual int Draw_Profile(CPenSGT* pen, float x, float y, float f);
  // One row of the bar table: fills the row and gives its shape (1 straight,
  // 2 U bar, 0 nothing).
  virtual int Get_GangJinTable_Data(GangJinTable& row, int index) = 0;
  virtual int Draw_ShuoMing(CPenSGT* pen, float x, float y);

  int Draw_JianTu(CPenSGT* pen) { return pen ? Draw_SGT(pen) : 0; }
  int Draw_GJOneLine(CPenSGT* pen, float x, float y, const float* widths, const GangJinTable& row, int shape);

  int FromStrToDuanChang_LB(CString text);
  int Init_LBFenDuanChang();
  int Init_FenDuanChang() {
    Init_LBFenDuanChang();
    return Init_FuLeiFenDuanChang();
  }
  static int Form_ZhiJin_JianJu(int& diameter, int& countOrSpacing, const char* text, int form);
  static int Form_GJNum(const char* text, int form);
  static CString Form_DrawString(const char* text, int grade, int form);
  static int Equal_GangJinStr(const char* a, const char* b, int form);
  int SetXJ_Rein_id() { return 1; }
  void SetDataPtr(CDTQ_Base* wall) { m_pDTQ = wall; }

  CDTQ_Base* m_pDTQ = nullptr;
  int m_nDTQType = 5;
  const CDTQ_PJRes_Base* m_pPJRes = nullptr;
  CDTQ_SGTXJData m_XJData;
  float m_fEps = 1e-6f;
  int m_nGJNum = 0;
  float m_fCanKao = 10.0f;
  float m_fDuanChang = 10.0f;
  SGT_BuZhi m_BuZhi;
  int m_nLBDuanShu = 1;
  CString m_strLBDuanChang = "8.5";
  float m_fLBDuanChang[kSgtMaxDuan] = {8.5f, 8.5f, 8.5f, 8.5f, 8.5f};
  SGT_PeiJin m_LiBi[kSgtMaxDuan];
  SGT_PeiJin m_DiBan[2];
  SGT_TuSun m_TuSun;

 protected:
  // Parses a segment text into lengths that add up to total (the last one recomputed);
  // a negative total (no wall model) takes the lengths as written.
  int FromStrToDuanChang(float* lengths, CString& text, float total, int count, const char* format = "%.2f");
  int FormAs(int& count, float diameter, float area) const;
  int JiSuan_WeiZhi(float* a, float* b, float& angle, float offset, float end, int kind) const;
  static float JiSuan_y_DB(const float* x, const float* y, float at);
  // The shear key's U bar and longitudinal bars from the toe bottom end (x0, y0).
  int Draw_TuSunPeiJin(CPenSGT* pen, float x0, float y0, float kx, float kw, float kh, int flag, int marks, float c);
  // The wall model's outline (its count; 0 without a cantilever or counterfort model).
  int WallPoints(float* x, float* y) const;
  // Section area of the wall model (m²; 0 without one).
  float WallArea() const;
  // The standard of the wall model (0 without one).
  int WallBiaoZhun() const;
  // The common block of every drawing file; 0 for a null file, a cut block or
  // counts beyond the tables.
  int SaveData(FILE* fp);
  int LoadData(FILE* fp);
  // The selected texts put into a bar text, or the failure added to the messages.
  static void Apply(const CString& selected, char* text, const char* failure, CString& messages);
  // A wall type's own blocks after the common one, called on this object.
  using OwnBlock = int (CDTQ_SGTBase::*)(FILE*);
  // Reads a drawing file into this object: identifier, the common block, the type's own blocks.
  int LoadFile(char* path, const char* tag, OwnBlock own = nullptr);
  int SaveFile(char* path, const char* tag, OwnBlock own = nullptr);
};

class CDTQ_SGTXuanBi : public CDTQ_SGTBase {
 public:
  CDTQ_SGTXuanBi();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  float Get_LiBiChang() override;
  float Get_FuLeiChang() override { return 0; }
  int Init_PeiJinRes() override;
  int XuanJin_RTF(CRTF* rtf) override;
  int XuanJin_Apply() override;

  int m_nJYJiBie = 2;
  int m_nJYFenBuJiBie = 2;
  char m_szJYGangJin[kSgtText] = "D14@200";
  char m_szJYFenBuJin[kSgtText] = "D12@250";
  float m_fJYShenChang = 200.0f;
  int m_nJYBianHao[4] = {};
  float m_fJYChangDu[4] = {};
  float m_fJYGenShu[4] = {};
  CDTQ_SGTXJRes m_Res;
  float m_fX[20] = {}, m_fY[20] = {};

  int Draw_SGT(CPenSGT* pen) override;
  int Draw_Profile(CPenSGT* pen, float x, float y, float f) override;
  int Get_GangJinTable_Data(GangJinTable& row, int index) override;
  // Candidate rows of the bar table: the fixed 18 and the main bars of each
  // further stem segment (front, then back).
  int TableRows() const { return 18 + 2 * (std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan) - 1); }
  int Draw_DBPeiJin(CPenSGT* pen, float x, float y);
  int Draw_LBPeiJin(CPenSGT* pen, float x, float y);

 protected:
  int Draw_DBDuanPeiJin(CPenSGT* pen, const float* xp, const float* yp, float e, int kind, int hook);
  int Draw_QiangZhongPJ(CPenSGT* pen, const float* xp, const float* yp, float e, int bar);
  int Draw_LBDuanPeiJin(CPenSGT* pen, const float* xp, const float* yp, float e, int kind, int segments);
  int Draw_JYPeiJin(CPenSGT* pen, int side, int marks);

  int SaveOwn(FILE* fp);
  int LoadOwn(FILE* fp);
};

class CDTQ_SGTFuBi : public CDTQ_SGTBase {
 public:
  CDTQ_SGTFuBi();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int Init_FuLeiFenDuanChang() override;
  float Get_LiBiChang() override;
  float Get_FuLeiChang() override { return Get_LiBiChang(); }
  int Init_PeiJinRes() override;
  int XuanJin_RTF(CRTF* rtf) override;
  int XuanJin_Apply() override;
  int FromStrToDuanChang_FL(CString* text);
  static char Get_GangJinString(int grade);

  int m_nFLDuanShu = 1;
  CString m_strFLDuanChang = "10.0";
  float m_fFLDuanChang[kSgtMaxDuan] = {10, 10, 10, 10, 10};
  SGT_PeiJin m_FuLei[kSgtMaxDuan];
  float m_fZhiXiaJin[2] = {};
  float m_fFLLaJin[3] = {};
  CDTQ_SGTXJRes_FuBi m_Res;

  int Get_GangJinTable_Data(GangJinTable& row, int index) override;
  // Rib stirrups and rib vertical bars of one wall segment: count, shortest and
  // longest single length (mm), total length (m), grade and diameter.
  int Get_FuLei_HTongJi(float& count, float& shortest, float& longest, float& total, int& grade, int& diameter);
  int Get_FuLei_VTongJi(float& count, float& shortest, float& longest, float& total, int& grade, int& diameter);
  // The counterfort's own bar table (the sheet draws it through this overload).
  virtual int Draw_GangJinBiao(CPenSGT* pen, float x, float y);
  using CDTQ_SGTBase::Draw_GangJinBiao;
  int Draw_Cell_GangJin(CPenSGT* pen, int index, float x1, float y1, float x2, float y2);
  int Draw_SGT(CPenSGT* pen) override;
  // Cross section with all its bars; issues the bar marks from 1.
  int Draw_Profile(CPenSGT* pen, float x0, float y0, float f) override;
  // Plan section 1-1 through the wall plate and two ribs.
  int Draw_PouMian_1(CPenSGT* pen, float x0, float y0, float f);
  // The 12 corners of section 1-1 (mm), S0 first.
  int Get_JiaoDian_PouMian_1(float* x, float* y) const;
  // Vertical drop from a face line of angle phi (radians) to the bar line at inset a.
  static float get_DltXorY(float phi, float a);
  // Candidate rows of the bar table: the fixed 18, four per further wall-plate
  // segment and one per further rib segment.
  int TableRows() const {
    return 18 + 4 * (std::clamp(m_nLBDuanShu, 1, kSgtMaxDuan) - 1) + (std::clamp(m_nFLDuanShu, 1, kSgtMaxDuan) - 1);
  }
  // The bar a table row index stands for (rows after a through heel bar move up).
  int RowBar(int index) const;
  // The highest mark the bar table lists: m_nGJNum, and the two key bars on top of it.
  int LastTableMark() const;
  // Concrete of one wall segment, ribs included (m³).
  float ConcreteVolume() const;

 protected:
  int SaveOwn(FILE* fp);
  int LoadOwn(FILE* fp);

 private:
  // The bars of the cross section; `mark` is the section's running bar mark,
  // angles are in radians.
  int Draw_LiBi_GangJin(CPenSGT* pen, float& x, float& y, float a, float b, float lap, int side, int& mark);
  int Draw_Dot_GangJin(CPenSGT* pen, float& x, float& y, float p1, float p2, float angle, float length, int& mark,
                       int slab, int bar, const char* key, int atStart);
  int Draw_FuLei_GangJin(CPenSGT* pen, float& x, float& y, float a, float lap, int& mark, float theta);
  int Draw_FuLei_HandV(CPenSGT* pen, float xf, float ys, float xm, float yb, float xr, float yr, float theta,
                       float beta, int& mark);
  int Draw_FuLei_PouV(CPenSGT* pen, float xa, float yA, float xe, float yB, float e, float g, int upper);
};

class CDTQ_SGTFactory {
 public:
  CDTQ_SGTFactory() = default;
  CDTQ_SGTFactory(const CDTQ_SGTFactory&) = delete;
  CDTQ_SGTFactory& operator=(const CDTQ_SGTFactory&) = delete;
  virtual ~CDTQ_SGTFactory() { Clear(); }
  int Clear();
  // A new drawing object for m_nWallType (4 cantilever, 5 counterfort); 0 for other types.
  int NewSGTData();

  int m_nWallType = 0;
  CDTQ_SGTXuanBi* m_pXuanBi = nullptr;
  CDTQ_SGTFuBi* m_pFuBi = nullptr;
};
