// Drawing data of the pile-anchor construction sheets that the engineer edits
// beyond the model: the pile drawing's texts, grades and scales, and the
// retaining wall's base-slab settings. Each has a text block of its own in the
// construction-drawing data; the blocks follow one another without separators.
//
// Lengths are millimetres of the structure, scales the denominators n of 1:n,
// bar grades 1-based grade numbers (1 the first grade of the rebar table).
#pragma once

#include <cstdio>
#include <vector>

#include "pilex/capdesign_maodun.h"
#include "mfc/cstring.h"
#include "rebarc/Scheme.h"

class CCapdesignData;
class CPenSGT;

namespace pilex {
// Most bar kinds a pile drawing keeps; a block asking for more is cut to it.
inline constexpr int kSgtMaxSteelKinds = 50;
// Longest bar text the drawings keep (without its terminating zero).
inline constexpr int kSgtTextMax = 299;

// The bar area of grade newGrade (mm²) that carries the tension of `area` of
// grade oldGrade, by the design strengths of the edition in force. Grades
// outside the edition's table count as its nearest end.
float SgtNewArea(int newGrade, int oldGrade, float area);
// Design tensile strength (N/mm²) the area conversion counts for a grade.
float SgtGradeStrength(int grade);
}  // namespace pilex

class CZM_SGT_Zhuang {
 public:
  CZM_SGT_Zhuang();
  virtual ~CZM_SGT_Zhuang();

  // The pile block: 0 for a null stream, else 1. A block whose scales or
  // cover are not positive is refused with a message and changes nothing.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float Get_NewArea(int newGrade, int oldGrade, float area) const {
    return pilex::SgtNewArea(newGrade, oldGrade, area);
  }
  // Diameter of bar kind i of m_arrSteel; 0 outside the table.
  int GetDia(int i) const;

  // Stirrups of a square pile: total != 0 first lays out the pile again (edge
  // distances, clearances, stirrup series, as a drawing would) and gives the
  // stirrup area per metre of pile (mm²/m, all legs at the average spacing);
  // total == 0 leaves out as it is.
  // Round pile. total != 0: the spiral's length (mm) over the pile less
  // 200 mm at either end; total == 0: the spiral's bar area per metre of pile
  // (mm²/m, both places a section cuts it, as for all legs), comparable with the
  // required stirrup area. A pitch that is not positive gives 0 (and, for the
  // area, a message).
  int Get_GuJinL(float& out, int total);
  // Round pile's erection ring: perLength 1 its steel per metre of pile
  // (mm²/m), else one ring's length with its lap (mm).
  int Get_YuanJLL(float& out, int perLength) const;

  // The round-pile sheet (elevation 2-2, section 1-1, quantity table, notes,
  // A2 border), its pieces and the quantity table and notes of both shapes.
  // The pen's scale is the sheet's; pieces of other scales are inserted scaled.
  int Draw_YuanZhuang_SGT(CPenSGT* pen, float x, float y);
  int Draw_YuanLiMian(CPenSGT* pen, float x, float y);
  int Draw_YuanSection_JT(CPenSGT* pen, float x, float y);
  int Draw_YuanGJBase(CPenSGT* pen, float x1, float x2, float y1, float y2, float skew, float pitch);
  int Draw_GJLine(CPenSGT* pen, int kind, int size, float x1, float y1, float x2, float y2);
  int Draw_Pile_GCL(CPenSGT* pen, float x, float y);
  int Draw_GJOneLine_Pile(CPenSGT* pen, float x, float y, const float* widths, int i);
  int Get_GJHeJi(CString& text, int grade, int n) const;
  int Draw_Shuoming(CPenSGT* pen, float x, float y);
  // The round pile's bar table: main bars, spiral, erection rings.
  int Form_YuanSteelAll();
  bool IsRound() const;

  // Square pile: the bar geometry the views share. Sides are 1 back, 0 face;
  // rows count from 1, the outermost row of a side.
  int Get_ZhuJin_Len(float& topGap, float& toeOffset) const;
  // Edge distances of the bundle axes; each side's bundle spacings are first
  // made one fewer than row 1's bundles.
  int Get_Lx_Zongjin();
  // Side faces to the outer bars (the stirrup lines): mode 0 and 2 bars of
  // 30 mm drawn, 1 of 50 mm, 2 the bars' own diameters where known.
  int Get_Lc_GuJin(int mode);
  // Row line to the centre of its bundles.
  int Get_Pai_Dis(int& out, int row, int mode, int side) const;
  // out[0] the least toe offset, out[1] the least gap to the pile top of a row's bars.
  int Get_Pai_DuanL(int out[2], int row, int side) const;
  // Geometry and the stirrup series; with withTable the bar table as well
  // (main bars, side bars, stirrups, tie bars).
  int PrePare_SGTData(int withTable);
  // Tie bars of row row + 1 of a side: the first one's distance from the top,
  // then the distances between them; 0 for row < 1.
  int Get_LaJieJin_JianJu(int row, int side);
  float Get_As(CRFSteelScheme& layout) const;
  int Get_FangJLL(float& out) const;
  // Stirrup spacings from the pile top over a zone: the series as far as it
  // fits, then its last spacing repeated.
  std::vector<int> StirrupSpacings(float zone) const;

  // The pile sheet of the model's section shape; the square one with its views.
  int Draw_Zhuang_SGT(CPenSGT* pen, float x, float y);
  int Draw_FangZhuang_SGT(CPenSGT* pen, float x, float y);
  int Draw_MianCe_SGT(CPenSGT* pen, float x, float y);
  int Draw_BeiCe_SGT(CPenSGT* pen, float x, float y);
  int Draw_CeMian_SGT(CPenSGT* pen, float x, float y);
  int Draw_GJXT_SGT(CPenSGT* pen, float x, float y);
  int Draw_BiaoZhu_LM(CPenSGT* pen, float x, float y);
  int Draw_HJM_SGT(CPenSGT* pen, float x, float y);
  int Draw_ZJ_DanCe_Fang(CPenSGT* pen, float x, float y, int side);
  int Draw_CeMian_GangJin(CPenSGT* pen, float x, float y);
  int Draw_HJM_GuJin(CPenSGT* pen, float x, float y);
  int Draw_ZJBZ_SGT(CPenSGT* pen, float x, float y);
  int Draw_ZJBZ_DanCe_Fang(CPenSGT* pen, float depth, float x, float y, int side, int broken);
  int Draw_CirText(CPenSGT* pen, float x, float y, float size, const char* text, float height);

  CCapdesignData* m_pData = nullptr;
  std::vector<int> m_arrGenShu;
  int m_nJiBie_ZhuJin = 2;
  char m_szZhuJin[300] = "12D20";
  int m_nJiBie_GuJin = 1;
  char m_szGuJin[300] = "d8@200";
  int m_nJiBie_JiaLi = 2;
  char m_szJiaLi[300] = "D14@2000";
  float m_fBiLi_LM = 100;  // elevations; the sheet is composed in it
  float m_fBiLi_XT = 50;   // sections and details
  float m_fBiLi_ZJ = 25;   // main-bar layout of a square pile
  float m_fL = 0;
  float m_fB = 1000;  // width of a square pile, diameter of a round one
  float m_fH = 2000;  // back face to face side
  float m_fBHC = 70;  // cover to the main bars' surface
  CSteelData m_sdBei, m_sdMian, m_sdJiaLi, m_sdGuJin;
  CZM_SGT_PeiJinOpt m_optBei, m_optMian;
  std::vector<COneSteel> m_arrSteel;
  CRFSteelScheme m_schemeBei, m_schemeMian;
  CSchemeShearSide m_sideGuJin, m_sideJiaLi;
  int m_nJiBie_LaJie = 2;
  char m_szLaJie[300] = "D16@900";
  std::vector<int> m_arrLaJie[2][2];
  int m_nLaJieNum = 0;
  int m_nBianJu_Zuo[2] = {0, 0};
  int m_nBianJu_You[2] = {0, 0};
  int m_nLc_Zuo = 0, m_nLc_You = 0;
  std::vector<COneSteel> m_arrSteelAll;
  std::vector<int> m_arrGuJinJianJu;

 private:
  int Get_FangGuJinL(float& out, int total);
  // The face-side or back-side elevation.
  int Draw_ZhengMian(CPenSGT* pen, float x, float y, int side);
  // Every bar of a side's rows at its drawn place (bars drawn d across):
  // tie(y) for each inner row's line, bar(x, y, number) for each bar.
  template <class Tie, class Bar>
  void PlaceBars(int side, float x, float yRow1, float d, Tie tie, Bar bar) const;
  // Width and height of the pile record (mm) and whether it has a T flange.
  float RecordB() const;
  float RecordH() const;
  bool Flanged() const;
};

class CZM_SGT_Qiang {
 public:
  CZM_SGT_Qiang() = default;
  virtual ~CZM_SGT_Qiang() = default;

  // The base-slab block: 0 for a null stream, else 1. Spacings, diameters and
  // scales that are not positive refuse the block with a message.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // 1 when bar diameters, spacings and scales are positive; else the message and 0.
  int CheckData() const;

  // The wall sheet: section, and with a base slab its bars and quantity
  // table, notes, A2 border; 1, or 0 without a model or for an unknown
  // foundation type (nothing drawn).
  int DrawSGT(CPenSGT* pen, float x, float y);
  int Draw_DuanMian(CPenSGT* pen, float x, float y);
  int Draw_DiBan(CPenSGT* pen, float x, float y);
  int Draw_GongChengLiang(CPenSGT* pen, float x, float y);
  int Draw_GongChengLiang_Row(CPenSGT* pen, float x, float y, int row);
  int Draw_ShuoMing(CPenSGT* pen, float x, float y);

  CCapdesignData* m_pData = nullptr;
  float m_fBiLi = 50;
  int m_nHntDiBan = 20;
  int m_nBhcZuo = 50, m_nBhcYou = 50, m_nBhcDi = 50;
  int m_nZongJinZhiJing = 8;
  int m_nZongJinJianJu = 250;
  float m_fZongJinChang = 0;
  int m_nHengJinZhiJing = 20;
  int m_nHengJinJianJu = 100;
  float m_fHengJinChang = 0;
  float m_fGangJinZhong = 0;  // kg
  int m_nZongJinJiBie = 1;
  int m_nHengJinJiBie = 2;
  float m_fDiBanMianJi = 0;  // m²
  float m_fQiangMianJi = 0;  // m²
  float m_fFenDuan = 10.0f;  // m
  float m_fBiLiDiBan = 25;
};
