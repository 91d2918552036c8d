// The records of a continuous beam's construction drawing: one per span, one
// per support and one per bar mark of its bar schedule, each with its line
// form in the drawing's result file.
#pragma once

#include <cstdio>

#include "calcore/LiangJM.h"

// One span: its sizes, required areas, the designed bars (from the default
// reinforcement of its section) and the drawn bars the engineer edits.
class LiangSGT_Kua {
 public:
  // Each reader takes a complete record or gives 0 and leaves the record
  // as it was.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float fL0 = 0;  // clear span
  int nKuaShangState = -1;  // mid-span top bars: -1 none, 0..2 by the lap steps
  float fL = 4500;  // between the support axes
  float fH = 450;
  float fB = 250;
  float fCanShu = 100;  // stored only
  float m_fSpare1 = 0, m_fSpare2 = 0;
  float fAsXia = 0;  // required bottom area
  float fAsShang = 0;  // required mid-span top area
  float fAsv = 0;  // required stirrups
  CZongJinOneEdge ZJShang0, ZJXia0;
  CGuJin GJ0;
  CYaoJin YJ0;
  CZongJinOneEdge ZJShang, ZJXia;
  CGuJin GJ;
  CYaoJin YJ;
  int nJiaMiJianJu = 100;  // stirrup spacing of the densified zones
  float fDongKouX = 0;  // extra densified zone along the clear span
  float fDongKouB = 0;  // 0: none
};

// One support: its kind, axis label, sizes, the link of its top bars to the
// next support and its designed and drawn top bars.
class LiangSGT_ZhiZuo {
 public:
  static constexpr int kLabelSize = 10;
  // Saving refuses (0) a label the file cannot hold back: too long or with
  // a comma.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  int nShangState = -1;  // arrangement applied toward the next span
  int nZhuTou = 1;  // 1 column, 0 other, 2 cantilever end
  char szZhouHao[kLabelSize] = "A";
  float fZuoKuan = 200;  // axis to the left face
  float fKuan = 400;  // along the beam
  int nLaTongKind = -1;  // through-bar arrangement when linked through
  int nShangMode = -1;  // 0 through, -1 erection bars, -2 lapped
  float fAs = 0;
  CZongJinOneEdge ZJ0, ZJ;
};

// One bar mark of the schedule.
class LiangSGT_GangJin {
 public:
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // Hooks of plain bars and the cut length; 1.
  int CalLength();
  // The same bar: shape and lengths equal (legs in either order); the count
  // and the place of the bar do not count.
  int IsSame(const LiangSGT_GangJin& o) const;

  int nD = 0;
  int nNum = 0;
  int nId = 0;
  int nHao = 0;
  int nShangXia = 0;  // 0 top, 1 bottom, 2 side
  int nWeiZhi = 0;  // 0 at a support, 1 in a span
  int nPai = 0;
  int nIndex = 0;
  float fX0 = 0;
  int nJiBie = 0;
  int bGou = 0;
  float fLen = 0;
  float fL1 = 0;
  float fDx = 0;
  float fDy = 0;
  float fL2 = 0;
  float fGou = 0;
};

class CPenSGT;
class CJsDataBase;

// One diameter of a bar-quantity list and its bar count.
struct nD_nNum {
  int nD = 0;
  int nNum = 0;
};

// Material quantity of one grade and diameter: length in m, weight in kg.
struct sGJ_All {
  int nJiBie = 0;
  int nD = 0;
  float fLen = 0;
  float fWeight = 0;
};

// The construction drawing of one continuous beam of at most 30 spans:
// geometry, the designed and the drawn bars, the bar list derived from the
// drawn bars with lengths and marks, and the drawing settings.
class CLiangSGT {
 public:
  enum LIANG_SGT_TYPE { LIANXU_LIANG = 0, KJ_ZHU_LIANG = 1, KJ_CI_LIANG = 2, QIANG_LIANG = 3 };
  static constexpr int kMaxKua = 30;
  static constexpr int kMaxZhiZuo = 31;
  static constexpr int kNameSize = 52;
  static constexpr int kEditFlags = 13;

  CLiangSGT();
  CLiangSGT(const CLiangSGT& src);
  ~CLiangSGT();
  // Copies the drawing; the target keeps its own dialog state (permissions,
  // insert and stand-alone flags, message, last tie-bar mark) and its
  // records beyond the source's span count.
  CLiangSGT& operator=(const CLiangSGT& src);
  // 1 when the two would draw the same beam: geometry, settings and drawn
  // top, bottom bars and stirrups; designed bars, side bars, the bar list
  // and the dialog's state take no part.
  int operator==(const CLiangSGT& other) const;

  // ---- model and data file ----
  int SetBaseValue(LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao, int nHunNingTu, int nZongJinJiBie,
                   int nGuJinJiBie, float fXuanTiaoHZuo, float fXuanTiaoHYou, int bXuanTiaoZuo, int bXuanTiaoYou,
                   int nOption, int nDaJieFangShi, int nPouMianHao, int bBanZuo, int bBanYou);
  int SetKuaValue(int i, float fL, float fB, float fH, float fCanShu);
  int SetZhiZuoValue(int i, int nZhuTou, float fKuan, float fZuoKuan, const char* szZhouHao);
  // nDir 1 takes the drawing settings from the document, any other value
  // gives them back (the close flag stays the document's).
  int SetFrameData(CJsDataBase* pDoc, int nDir);
  // The whole object on a stream the caller opened. Writing refuses (0) a
  // text the file could not give back; reading refuses (0) a file that is
  // cut, damaged or out of range and then leaves the object as it was.
  int SaveDataRes(FILE* fp) const;
  int LoadDataRes(FILE* fp);
  // The same by path; the file is written whole under a temporary name and
  // replaces the old one only when complete.
  int SaveFile(const char* path) const;
  int LoadFile(const char* path);
  // The base block alone.
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);

  // ---- bar layout and lengths ----
  int GetKuaL0();
  float GetZhiZuoGJLengthZuo(int i);
  float GetZhiZuoGJLengthYou(int i);
  int GetKuaShangFirstD(int i, int& nD, int& nJiBie);
  float GetKuaShangGJLengthZuo(int i);
  float GetKuaShangGJLength(int i);
  float GetKuaXiaGJLengthZuo(int i);
  float GetKuaXiaGJLength(int i);
  float GetGJMaoGuLength(int nD, int nJiBie, int nHunNingTu, int bFull);
  float GetGJMaoGuLength_JianZhi(int nD, int nJiBie);
  float GetGJDaJieLength(int nKind, int nD, int nJiBie, int nHunNingTu, int bLa);
  static float GetNumEnd50(float x);
  float GetMinZheWanLen(int nD);
  float GetLeftLen(int nId, int iZhou);
  int FindZongJinDMax(int i, int bZhiZuo);
  int ResetZongJinLength();
  float DaJieValid(float fLen, int i);
  int GetZongJinIndex(int nId) const;
  int GetZongJinIndexGB(int nHao, int nIndex) const;
  int RemoveZongJinHao(int nId);
  int ResetZongJinHao(int n = 0);
  int ResetZongJinHaoJM(int nOld, int nNew);
  // Each reference slot changes at most once; aDone marks the slots done,
  // [support or span][edge: 0 support top, 1 span top, 2 span bottom, 3 side
  // bars][row][group].
  int ResetZongJinHaoJM(int nOld, int nNew, int aDone[kMaxZhiZuo][4][3][2]);
  int RemoveZongJinJM(CZongJinOneEdge edge, int nMode);
  int AddZongJinZhiZuo(int i);
  int AddZongJinKuaShang(int i);
  int AddZongJinKuaXia(int i);
  int AddZongJinKuaYao(int i);
  int AddDNum(CArray<nD_nNum, const nD_nNum&>& list, const char* text);
  int FindMaxGuJinid(CLiangJMResult* results[3]);
  int FindMaxYaoJinid(CLiangJMResult* results[3]);

  // ---- bar list and top-bar modes ----
  int IniZongJinArray(int n = 0);
  int ResetShangZJ();
  int ResetShangZJ(int i);
  int SetZJLaTongAll(int i);
  int SetZJLaTongOnePai(int i);
  int SetZJLaTongOne(int i);
  int SetZJDaJie(int i);
  int SetZJDaJieAll(int i);
  int SetZJGouZao(int i);
  int ResetGouZaoDaJie(int i);
  int ModifyJMShangZJ(int iSuc, int iDes);

  // ---- numbering, stirrups and check ----
  int GJBianHaoGuiBing();
  int IniGuiBingBianHao();
  int SetGuJinHao();
  int SetGangJinStartHao(CLiangSGT& save, int nDir);
  int GetZongJinNum(int nHao) const;
  int GetGuJinNum(int nHao, int aCount[]);
  int GetLaJinNum(int nHao, int aCount[]) const;
  int GetGuJinD(int nHao) const;
  int GetLaJinD(int nHao) const;
  float GetGuJinJiaMiQuLen(int i);
  // The densified stirrup spacing span i is drawn and counted with: the
  // given one, within the seismic end-zone limit of a frame beam.
  int GetJiaMiJianJu(int i);
  // Seismic detailing of span p's bars as a whole (empty when sound).
  CString KangZhenCheck(int p);
  int GetDaJieDistJiaMiQu(int i, int bLa);
  int GetZongJinEnd_id(int k);
  int GetGJAll(CArray<sGJ_All, const sGJ_All&>& aAll, float aWeight[]);
  CString CheckRes();

  // ---- reselection beside through bars ----
  int AfterModifyZJ(int i, int nKind, int bKua, int nFlag, float fAs);
  int AdjustZJ(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs);
  int ReXuanJin(CZongJinOneEdge& edge, int i, int nKind, int bKua, int nFlag, float fAs);
  int XuanJin1Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua, int bNoWidth);
  int XuanJin23Pai(CZongJinOneEdge& edge, int i, float fAsNeed, int bKua);
  int GetDiam(int d, int nStep, int nGrade);
  float GetZhiZuoLaTongMaxAs(int iFrom, int iStart);
  int AddInto_aD(int aD[10], int d);

  // ---- drawings (elevation, diagram, dimensions, sections, schedule) ----
  int Draw_LiMian_PJ(CPenSGT* pen, float x, float y);
  int Draw_LiMian_JT(CPenSGT* pen, float x, float y);
  int Draw_LiMian_MoBan(CPenSGT* pen, float x, float y, int withHeights);
  int Draw_GuJin_PJ(CPenSGT* pen, float x, float y, float rowPitch);
  int Draw_ChiCun_PJ(CPenSGT* pen, float x, float y, float maxHeight, float rowPitch);
  int Draw_PouMian_PJ(CPenSGT* pen, float x, float y);
  int Draw_ZJBianHao(CPenSGT* pen, float x, float y, float markDx, float markDy, float rowPitch,
                     int aKuaStart[31][3][2], int aKuaEnd[31][3][2], int aZhiZuoStart[31][3][2],
                     int aZhiZuoEnd[31][3][2]);
  int Draw_GangJin_Biao(CPenSGT* pen, float x, float y);
  int DrawTabNum(CPenSGT* pen, float x, float y, float unit, const char* text);

  // ---- values of the calculation (clamped to the arrays) ----
  int Spans() const { return m_nKua < 0 ? 0 : (m_nKua > kMaxKua ? kMaxKua : m_nKua); }
  float L(int i) const { return i >= 0 && i < kMaxKua ? m_Kua[i].fL : 0; }
  float Ln(int i) const { return i >= 0 && i < kMaxKua ? m_Kua[i].fL0 : 0; }
  float H(int i) const { return i >= 0 && i < kMaxKua ? m_Kua[i].fH : 0; }
  float Z(int i) const { return i >= 0 && i < kMaxZhiZuo ? m_ZhiZuo[i].fZuoKuan : 0; }
  float W(int i) const { return i >= 0 && i < kMaxZhiZuo ? m_ZhiZuo[i].fKuan : 0; }
  float R(int i) const { return W(i) - Z(i); }
  // Least reach of support i's top bars past its face into the span.
  float ZhiZuoJieDuanMin(int i, int span);
  // Free length between the support bars of the span's two supports.
  float KuaShangGap(int i);
  // Anchorage of the span's bottom bars.
  float BottomAnchorage(int i);
  // The leg of a top bar at an end support (0 or n).
  float TopEndLeg(int support, int dTop, int grade, int row);
  // Appends the entries of an edge's groups and writes their ids into it.
  int AppendEdge(CZongJinOneEdge& edge, int index, int shangXia, int qu, float start, float length);
  // Every reference slot of the drawn bars with its place
  // (index, edge 0..3, row, group).
  template <class Visit>
  void ForEachRef(Visit visit) {
    const int n = Spans();
    for (int i = 0; i <= n; ++i) {
      for (int r = 0; r < 3; ++r) {
        visit(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao1, i, 0, r, 0);
        visit(m_ZhiZuo[i].ZJ.m_Pai[r].m_nBianHao2, i, 0, r, 1);
      }
      if (i == n) break;
      for (int r = 0; r < 3; ++r) {
        visit(m_Kua[i].ZJShang.m_Pai[r].m_nBianHao1, i, 1, r, 0);
        visit(m_Kua[i].ZJShang.m_Pai[r].m_nBianHao2, i, 1, r, 1);
        visit(m_Kua[i].ZJXia.m_Pai[r].m_nBianHao1, i, 2, r, 0);
        visit(m_Kua[i].ZJXia.m_Pai[r].m_nBianHao2, i, 2, r, 1);
      }
      visit(m_Kua[i].YJ.m_nBianHao, i, 3, 0, 0);
    }
  }
  // The through operations' common join over span i (kind 0 all bars,
  // 2 the first row, 1 the first group); the master support or -1.
  int JoinOver(int i, int kind);
  int LaTong(int i, int kind);
  // Cuts back second groups of lapped spans beside a run of first groups.
  int AdjustLappedNeighbours(int i);
  // The lap zone's stirrup spacing into the span, unless an opening zone
  // keeps a closer one.
  int SetLapSpacing(int i);
  // A new bar-list entry for the top bars of a support or span edge.
  int AddTopEntry(CZongJinOneEdge& edge, int i, int row, int group, int d, int count, int bKua, int grade);

  // ---- data ----
  LIANG_SGT_TYPE m_nType;
  int m_nKangZhen;
  int m_nKua;
  float m_fBiaoGao;
  int m_nHunNingTu;
  int m_nZongJinJiBie;
  int m_nGuJinJiBie;
  float m_fXuanTiaoHZuo;
  float m_fXuanTiaoHYou;
  int m_bXuanTiaoZuo;
  int m_bXuanTiaoYou;
  LiangSGT_Kua m_Kua[kMaxKua];
  LiangSGT_ZhiZuo m_ZhiZuo[kMaxZhiZuo];
  CArray<LiangSGT_GangJin, const LiangSGT_GangJin&> m_aGangJin;
  float m_fZhouX[kMaxZhiZuo];
  float m_fZhuBaoHu;
  float m_fLiangBaoHu;
  float m_fFuJinXiShu;
  float m_fLaTongJuLi;
  float m_fBanHou;
  int m_bBanZuo;
  int m_bBanYou;
  char m_szName[kNameSize];
  int m_nPouMianHao;
  int m_nGangJinHao;
  float m_fBiLiXiangTu;
  float m_fBiLiPouMian;
  float m_fBiLiTuZhi;
  int m_nOption;
  int m_nLaJinHaoMax;
  int m_nDaJieFangShi;
  int m_bInsertCad;
  int m_bDuLi;
  int m_bCloseAfterInsert;
  int m_bEdit[kEditFlags];
  CString m_strMsg;
  int m_nZongJinHaoMax;
  int m_nGuJinHaoMax;
};

// Input of one span for the national-standard drawing: sizes and the three
// section results (left end, mid-span, right end).
struct LiangSGT_GB_Kua {
  float fL = 4500;
  float fH = 450;
  float fB = 250;
  float fCanShu = 100;
  CLiangJMResult JMRes[3];
  int nJiaMiJianJu = 100;
  float fDongKouX = 0;
  float fDongKouB = 0;
};

struct LiangSGT_GB_ZhiZuo {
  int nZhuTou = 1;
  char szZhouHao[12] = "A";
  float fZuoKuan = 200;
  float fKuan = 400;
  int nLaTongKind = 1;
  int nShangMode = 2;
};

// A position in the evening-out of required quantities.
struct CLiangArea_GB {
  int nIndex = 0;
  float fValue = 0;
  CLiangJMResult Res;
  int nD = 0;
};

struct CDCount_GB {
  int nD = 0;
  int nCount = 0;
};

// Turns three section results per span into a construction drawing and
// brings the edited drawing back into the results.
class CLiangSGT_GB {
 public:
  CLiangSGT_GB();
  CLiangSGT_GB(const CLiangSGT_GB&) = default;
  CLiangSGT_GB& operator=(const CLiangSGT_GB&) = default;
  ~CLiangSGT_GB() = default;

  int SetBaseValue(CLiangSGT::LIANG_SGT_TYPE nType, int nKangZhen, int nKua, float fBiaoGao, int nHunNingTu,
                   int nZongJinJiBie, int nGuJinJiBie, float fXuanTiaoHZuo, float fXuanTiaoHYou, int bXuanTiaoZuo,
                   int bXuanTiaoYou);
  int SetSGTParameter(const char* szName, int nPouMianHao, int nGangJinHao, float fBiLiXiangTu, float fBiLiPouMian,
                      float fBiLiTuZhi, int bInsertCad, int nOption, int nDaJieFangShi, float fBanHou, int bBanZuo,
                      int bBanYou, float fXiShu);
  int Data2LiangSGT(int bMerge, float fTol);
  int RestoreResult();

  int CheckSteels();
  int FillEmptyFA(CLiangJMResult& res);
  int GetSteels(int bMerge);
  int GetSJiaMi();
  int Merge(float fTol);
  int MergeAreas(float fTol);
  int MergeSteels();
  int Jihe2LiangSGT();
  int Steels2LiangSGT();
  int RestoreJihe();
  int RestoreSteels();
  int IniLiangArea(int n, CLiangArea_GB* aArea, CLiangJMResult* aRes, float* aValue, int* aD);
  int BubbleSortArea(int n, CLiangArea_GB* aArea, int nKind);
  int MergeAreaAndRestore(int n, CLiangArea_GB* aArea, float fTol, int nKind);
  int IniDCountD(CDCount_GB aCount[15]);
  int GetDFirst(int& d, int n, int* aD);
  int GetDFinallyAndRestore(int n, int d, CLiangJMResult* aRes, int nKind);
  // The span count, clamped to the arrays.
  int Spans() const;

  LiangSGT_GB_Kua m_Kua[30];
  LiangSGT_GB_ZhiZuo m_ZhiZuo[31];
  float m_fBiaoGao = 0, m_fXuanTiaoHZuo = 0, m_fXuanTiaoHYou = 0;
  int m_bXuanTiaoZuo = 0, m_bXuanTiaoYou = 0;
  int m_nReserved1 = 0;
  char m_szName[50] = "GB";
  int m_nPouMianHao = 1, m_nGangJinHao = 1;
  float m_fBiLiXiangTu = 40, m_fBiLiPouMian = 20, m_fBiLiTuZhi = 100;
  int m_bInsertCad = 0, m_nReserved2 = 0, m_nOption = 1, m_nDaJieFangShi = 0;
  float m_fBanHou = 100;
  int m_bBanZuo = 1, m_bBanYou = 1;
  int m_bData = 1;
  CLiangSGT m_Sgt;
  int m_nKua = 5, m_nKangZhen = 0;
  float m_fXiShu = 1.0f;
  CLiangJMResult m_ResKua[30], m_ResZhiZuo[31];
  CLiangJMResult m_ResKua2[30], m_ResZhiZuo2[31];
  CZongJinOneEdge m_ZJXia1[30];
  float m_fAsXia1[30];
  int m_nDXia1[30];
  CZongJinOneEdge m_ZJXia2[30];
  float m_fAsXia2[30];
  int m_nDXia2[30];
  int m_nDXia = 20;
  CGuJin m_GJ1[30];
  float m_fAsv1[30];
  int m_nDGJ1[30];
  CGuJin m_GJ2[30];
  float m_fAsv2[30];
  int m_nDGJ2[30];
  int m_nDGJ = 8;
  CYaoJin m_YJ1[30];
  float m_fYJ1[30];
  int m_nDYJ1[30];
  CYaoJin m_YJ2[30];
  float m_fYJ2[30];
  int m_nDYJ2[30];
  int m_nDYJ = 12;
  CZongJinOneEdge m_ZJShang1[31];
  float m_fAsShang1[31];
  int m_nDShang1[31];
  CZongJinOneEdge m_ZJShang2[31];
  float m_fAsShang2[31];
  int m_nDShang2[31];
  int m_nDShang = 20;
};
