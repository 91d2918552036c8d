// Design of one reinforced-concrete beam or slab-strip cross-section: the
// input document (stored as a "LiangJM20" file and embedded in the files of
// other documents), the section result and the calculation object that turns
// the input into required bar areas through the beam design front ends of the
// code edition in force.
//
// The slab and column section designs build on the same calculation base
// (CJiSuanBase) and read the beam's input document by pointer; they extend
// these classes rather than keep their own copies.
#pragma once

#include <cstdio>

#include "calcore/BeamCivil.h"
#include "calcore/JiSuanBase.h"
#include "calcore/BeamFrontEnd.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/jsdatabase.h"
#include "drawkit3d/jsresultbase.h"
#include "drawkit3d/varstore.h"

class CRTF;
class CPenSGT;
class CBase_SGT;
class CChang;
class DXF;
class CFangAn;

// The writers of a book's heading and closing lines (title, project, codes,
// divider, version). They belong to the program's report frame, which lies
// outside the calculation library: a program that has one hands its writers
// here; a writer left unset writes the title as a heading, the divider as
// the book's own line and nothing for the rest.
struct CJssFrameWriters {
  int (*name)(CRTF*, const CString&) = nullptr;
  int (*project)(CRTF*) = nullptr;
  int (*codes)(CRTF*, int kinds) = nullptr;
  int (*divider)(CRTF*) = nullptr;
  int (*version)(CRTF*) = nullptr;
};
CJssFrameWriters& JssFrameWriters();

class CLiangJMData : public CJsDataBase {
 public:
  static constexpr const char* kFileTag = "LiangJM20";

  CLiangJMData();
  CLiangJMData(const CLiangJMData&) = default;
  CLiangJMData& operator=(const CLiangJMData&) = default;
  ~CLiangJMData() override = default;

  // The file by path: identifier line and body. Loading replaces the stored
  // edition by the process-wide one; a file that is not a complete
  // "LiangJM20" file is refused (0) and the document keeps its values.
  int bHaveCanShu() override { return 0; }
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // Sketch n of the calculation book: the base's name (also for a const
  // document).
  using CJsDataBase::GetJtFileName;
  CString GetJtFileName(int n) const;
  // The eight body lines at the stream's position (as other documents embed
  // them). Reading keeps the stored edition; a missing or damaged line gives 0
  // and leaves the document as it was.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  // Puts the diameter and spacing ranges in order; 1.
  int ResetData();
  // Proposes section sizes by trial designs; 1, or 0 with a message when no
  // size up to 4000 mm height (3000 mm flange width) is acceptable.
  int GetAutoSize();
  // One trial design of the current sizes; 1 when they are acceptable.
  // `danJin` is the caller's own single-reinforcement switch.
  int JiSuanAutoSize(int danJin);

  // Not stored in the file.
  float m_fAsXia;     // a_s of the bottom bars, mm (bar selection overwrites it)
  float m_fAsShang;   // a_s' of the top bars
  int m_bFromZhu;     // taken over from a column's data
  int m_bRealAs;      // reinforce by the real bar positions
  int m_bShowPaiShu;  // bar texts show the row counts
  int m_bCheckPeiJin;
  int m_bKeepInputZJ;
  int m_nReserved;
  // Stored.
  int m_bJian;     // shear
  int m_bLieFeng;  // crack width
  int m_bNiu;      // torsion
  int m_bWan;      // bending
  int m_nGuiFan;   // code edition of the data
  int m_nFileInt;
  int m_nGouJian;  // 0 beam, 1 slab, 2 frame beam
  int m_nJieMian;  // 0 rectangle, 1 I, 2 T (flange on top), 3 L (flange at the bottom), 4 inverted L
  int m_nKangZhen;
  int m_nKangZhenEx;
  int m_bDanJin;  // tension bars only
  float m_fZeta;
  float m_fL;  // span, m
  int m_bNoDuanBuXb;
  int m_bJiaMiQu;
  float m_fWlim;
  float m_fCXia;
  float m_fCShang;
  float m_fBiaoGao;
  int m_nZJJiBie;
  int m_nGJJiBie;
  int m_nHNT;
  int m_bDanWanJu;  // only the first moment pair is designed
  int m_bDiZhen;
  float m_fM;  // kN*m; above -0.0001 the bottom is in tension
  float m_fM2;
  float m_fV;
  float m_fT;
  float m_fMk;
  float m_fMk2;
  int m_bDiaoChe;
  int m_bChongFu;
  float m_fB;
  float m_fH;
  float m_fBfShang;
  float m_fHfShang;
  float m_fDhShang;
  float m_fBfXia;
  float m_fHfXia;
  float m_fDhXia;
  int m_nZJMinD;
  int m_nZJPreD;
  int m_nZJMaxD;
  int m_nGJMinD;
  int m_nGJPreD;
  int m_nGJMaxD;
  int m_nGJMinS;
  int m_nGJWorkS;
  int m_nGJMaxS;
  float m_fAsXiShu;  // factor on the required areas before bars are chosen
  int m_bLieFengPeiJin;
  int m_bAddZhiShu;  // stirrup legs may be increased
  int m_nJianZhuWuJiBie;

  // The arrangement of four-leg stirrups in flanged sections, not stored: 0
  // two stirrups each two thirds of the web stirrup, 1 over the corner bars.
  int m_nSiZhiGuType = 0;

  // The section's outline with its sizes and the level mark of its top,
  // lower left at (x0, y0), every size times `scale` (a slab strip as a
  // piece four times its height long). 1.
  int Draw_JianTu_JH(float x0, float y0, CPenSGT* pen, float scale) const;
  // The same outline at scale 1 on a canvas; 1 (0 without one).
  int DrawJianTu(CBase_SGT* canvas) override;
};

// The civil-air-defence input: one option more for the dynamic design.
class CLiangJMData_RF : public CLiangJMData {
 public:
  CLiangJMData_RF() = default;
  CLiangJMData_RF(const CLiangJMData_RF&) = default;
  CLiangJMData_RF& operator=(const CLiangJMData_RF&) = default;
  ~CLiangJMData_RF() override = default;

  int m_nRFOption = 0;
};

// The bar records of a section and of a construction drawing. Each writes
// and reads its own comma-separated line at the stream's position; a reader
// refuses (0) a line that is cut or damaged and leaves the record as it was.

// One bar of a row: its diameter (0: no bar) and the position of its centre
// across the section, from the web's centre line (negative to the left).
struct CDianGanJin {
  int m_nD = 0;
  float m_fX = 0;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// Stirrups of a bar selection.
struct CGuJin {
  CGuJin() = default;
  CGuJin(const CGuJin&) = default;
  int operator=(const CGuJin& o);
  int m_nZhiShu = 2;       // legs
  CString m_szPJ;          // designation, e.g. "d8@200"
  float m_fPeiGuLv = 0;    // stirrup ratio m_fAsv_s / 1000 / b (set by the bar selection)
  float m_fAsv_s = 0;      // area per metre of all legs, mm2/m
  int m_nNeiZhi1 = 0;      // row-1 bars the inner legs of four-leg stirrups hold
  int m_nNeiZhi2 = 0;
  int m_nGuD = 6;          // diameter, mm
  int m_nJianJu = 200;     // spacing, mm
  float m_fDuanKuan[3] = {0, 0, 0};  // widths between the legs, left to right
  int m_nBianHao = 0;      // mark on the drawings
  // Diameter and spacing from the text, then the area per metre. 1.
  int Reset();
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// Side bars on the two web faces.
struct CYaoJin {
  CYaoJin() = default;
  CYaoJin(const CYaoJin&) = default;
  int operator=(const CYaoJin& o);
  CString m_szPJ;      // designation of both faces, e.g. "4D12"
  int m_nJiBie = 0;    // grade
  int m_nJianJu = 250; // vertical spacing, mm
  int m_nNum = 0;      // bars per face
  int m_nYaoD = 8;     // diameter, mm
  float m_fAs = 0;     // area of one face, mm2 (derived)
  float m_fPeiJinLv = 0;  // ratio of one face to b·hw (derived)
  int m_nBianHao = 0;  // marks of the side bars and their tie bars on the drawings
  int m_nLaJinBianHao = 0;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// One row of an edge: its two bar groups with their marks.
struct CZongJinPai {
  CZongJinPai() = default;
  CZongJinPai(const CZongJinPai&) = default;
  int operator=(const CZongJinPai& o);
  int m_nNum = 0;      // bars of the row, both groups
  float m_fPaiJu = 0;  // centre distance to the next row inwards, mm
  CArray<CDianGanJin, const CDianGanJin&> m_arrGangJin;  // the row's bars, left to right; not stored
  CString m_szPJ1;     // first and second group texts
  CString m_szPJ2;
  int m_nBianHao1 = 0;  // marks of the two groups
  int m_nBianHao2 = 0;
  int m_nExt1 = 0;     // kept with the row for the construction drawing
  int m_nExt2 = 0;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// The longitudinal bars of one edge of a bar selection.
struct CZongJinOneEdge {
  CZongJinOneEdge() = default;
  CZongJinOneEdge(const CZongJinOneEdge& o) { *this = o; }
  int operator=(const CZongJinOneEdge& o);
  // 1 when a row's group texts or marks differ; positions, counts and
  // areas take no part.
  int operator!=(const CZongJinOneEdge& o) const;
  CString m_szPaiPJ[3];  // designation of each row, row 1 next to the face
  float m_fas = 35;      // distance of the bars' centroid from the face, mm
  float m_fPeiJinLv = 0;  // reinforcement ratio of the face (derived, not stored)
  float m_fAs = 0;       // bar area, mm2
  CString m_szPJ;        // designation of the edge, equal diameters added together
  int m_nPaiShu = 0;     // rows
  float m_fBaoHuCeng = 0;  // cover of the face the rows stand on, as the last area run took it, mm
  CZongJinPai m_Pai[3];  // rows with their groups
  // Row texts from the groups (combine nonzero) or groups from the row
  // texts, then counts, area, row count and the edge text. 1.
  int Reset(int combine);
  // Each row text from its two groups. 1.
  int CombineszPJ();
  // Each row's two groups from its text; 0 when row 1 has none (every group
  // text and mark cleared), else 1.
  int SplitszPJ();
  // The edge line and its rows' lines.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};

// Flange bars of a bar selection.
struct CYiYuanJin {
  CYiYuanJin() = default;
  CYiYuanJin(const CYiYuanJin&) = default;
  int operator=(const CYiYuanJin& o);
  int m_nLeiXing = 0;   // kept, saved and copied; nothing here reads it
  CString m_szZJ;       // longitudinal bars
  CString m_szGJ;       // flange stirrups
  int m_nGJ_D = 0;
  int m_nGJ_JianJu = 0;
  float m_fAs = 0;
  float m_fGJAsv_s = 0;  // flange stirrups per metre, two legs, mm2/m (derived, not stored)
  int m_nNum = 0;
  CArray<CDianGanJin, const CDianGanJin&> m_arrGangJin;  // positions of the flange bars; not stored
  int m_nBianHao1 = 0;  // marks of the flange bars and stirrups
  int m_nBianHao2 = 0;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
};
// One choice of bars for the whole section.
struct CLiangXuanJinRes {
  CLiangJMData* m_pData = nullptr;  // the input the bars belong to; not owned, not stored
  CLiangXuanJinRes() = default;
  CLiangXuanJinRes(const CLiangXuanJinRes& o) { *this = o; }
  // The input, both report stores and every kind of bars. 1.
  int operator=(const CLiangXuanJinRes& o);
  // Areas, centroid distances, row pitches and ratios of every kind of bars
  // from the bar texts and the input. 1; -2 when bottom rows of grade 1 bars
  // counted in a section of another grade by their strength (or the other
  // way round), -1 for such top rows, -3 for both; 0 without an input. With
  // the input's real distances the centroids are those of the rows as
  // placed, else they follow the row count.
  int Get_A_as();
  // Only the centroid distances of the top and bottom bars, by the rows
  // their texts fill; a slab's one layer lies half a bar inside its cover. 1.
  int GetOnly_as();
  // The report texts of the bars for the calculation book (after Get_A_as);
  // 1, or 0 without an input.
  int Get_vs();
  // Clear spacing of every row, legs against row 1 and the third-row rule;
  // every finding in one text, empty when the bars can be placed. A bar text
  // that cannot be read ends the check with its own message.
  CString CheckDataOK() const;
  // Web height of the section by this selection's bar distances, mm.
  float Get_hw() const;
  // Equivalent diameter of the bottom (nonzero) or top edge's bars, mm; 0
  // without bars. Rows naming no grade take the input's.
  float GetDengXiaD(int edge) const;
  // One text for the bars of an edge's rows: equal diameters added together
  // in the order they first appear ("3D20+1D18" and "2D20" give "5D20+1D18").
  CString GetOneEdgeszPJ(CString row1, CString row2, CString row3) const;
  // A second diameter unlike d for the arrangement of two groups of one row.
  static int SetVirtualD(int d, int& other);
  // Everything that follows from edited bar texts: row groups, edge texts
  // and row counts, bar positions (with `check` 1), stirrups, side bars,
  // areas and flange bars. Empty, or the message of the first failing step.
  CString ResetGangJinPos(int check);
  // A slab strip's tension bars at a spacing; empty, or the message.
  CString ResetBoardGangJin();
  // The group texts of every row from its row text.
  int ResetInputZJ();
  // Grades, diameters against the general settings, presence of bars and
  // stirrup legs; the first failure (rows behind an empty row are cleared).
  CString CheckGangJin();
  // Every bar text readable and within its limits; the first failure.
  CString CheckszPJ();
  // The row texts of an edge made again from their two groups; the groups'
  // counts and diameters go out by row. "纵筋级别不匹配" when the second
  // group of a row is of another grade than the first, else empty.
  CString SetZongJinOneEdge(CZongJinOneEdge& edge, int n1[3], int n2[3], int d1[3], int d2[3]) const;
  // The texts, then row 1 of each edge against the stirrup legs, before a
  // construction drawing; the first failure.
  CString CheckDrawSGTData();
  // Marks every kind of bars from the input's first mark on; the next free
  // mark, or 0 when the input numbers nothing.
  int GetGangJinBianHao();
  // Grades of the row groups and side bars; empty, or the first message.
  CString CheckGangJinUp2() const;
  // Same bars: rows, stirrups, flange input and side bars where there are any; 1 or 0.
  int operator==(const CLiangXuanJinRes& o) const;
  // The selection's block of the section result file: report texts, top and
  // bottom edges, side bars, stirrups, flange records. The input is not
  // written; reading takes the covers from it. LoadData answers 0 for a
  // damaged block and keeps the selection as it was.
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  CZongJinOneEdge m_ZongJinShang;
  CZongJinOneEdge m_ZongJinXia;
  CYaoJin m_YaoJin;
  CGuJin m_GuJin;
  CYiYuanJin m_YiYuanJinShang;
  CYiYuanJin m_YiYuanJinXia;
  CYiYuanJin m_YiYuanJinInput;
  CVarStore m_vsZongJin;  // report texts of the bars
  CVarStore m_vsGuJin;
};

// Every value of one design's result, copied whole; the result's own
// assignment keeps some of these for the target.
struct CLiangJMResultValues {
  // Required areas (mm2; stirrups and flange stirrups per metre).
  float m_fAsXiaZong = 0;    // bottom edge, torsion shares included
  float m_fAsShangZong = 0;  // top edge
  float m_fAsvZong = 0;      // all stirrups: 2 single torsion legs and the shear legs
  float m_fAsYiShang = 0;    // top flange: half of its torsion bars
  float m_fGJYiShang = 0;
  float m_fAsYiXia = 0;      // bottom flange: half of its torsion bars
  float m_fGJYiXia = 0;
  float m_fAsn = 0;          // side bars of both web faces
  int m_bAsnGouZao = 0;      // the side-bar area is the constructional one
  int m_bXiaM1 = 1;          // the first moment governs the bottom / top area
  int m_bShangM1 = 1;

  // Drawn sizes of the bars at the drawing scale: dot diameter, stirrup
  // width, stirrup centre line from the outline, distance between rows.
  float m_fDrawZongJinD = 20, m_fDrawGuJinW = 10, m_fDrawGuJinOffset = 10, m_fDrawPaiJu = 50;
  float m_fDrawYaoJinJu = 0;  // pitch of the side-bar levels of the last drawing
  // The slab beside a rectangular beam's top as the section drawing shows
  // it: the result's own drawing settings, travelling with it in its file.
  float m_fBanHou = 100;     // thickness, mm
  int m_nBanPos = 3;         // 0 both sides, 1 left, 2 right, 3 none
  CLiangJMData* m_pData = nullptr;
  int m_nDrawFlag = 0;       // read by the error and slab drawings; a calculation sets it
  int m_bFromFile = 0;       // read from a result file
  // A caller's texts for the width and the height dimension of the bar
  // call-out, written in place of the measured sizes when not empty; not stored.
  char m_szReserve1[100] = "";
  char m_szReserve2[100] = "";
  int m_nDrawMode = 0;       // drawing settings kept with the results; 2 hides the bar marks
  int m_bSGTGroups = 1;      // the construction drawing registers its member and detail kinds

  CVarStore m_vsWan;
  CVarStore m_vsJianNiu;
  CVarStore m_vsWan2;        // of the second moment
  CVarStore m_vsJianNiu2;

  float m_fasXia = 0;        // a_s of the design
  float m_fasShang = 0;
  float m_fAsWanXia = 0;     // bending alone
  float m_fAsWanShang = 0;
  float m_fAvS = 0;          // shear stirrups per metre, all legs
  float m_fAstXiaYi = 0;     // torsion longitudinal bars of the bottom flange, web, top flange
  float m_fAst = 0;
  float m_fAstShangYi = 0;
  float m_fAst1S = 0;        // one torsion stirrup leg per metre
  int m_nFangAnNum = 0;      // candidates in m_arrFangAn, which the file counts by it
  int m_nRes1 = 0;
  int m_nRes2 = 0;
  CArray<CLiangXuanJinRes, const CLiangXuanJinRes&> m_arrFangAn;  // bar choices, best first
  CLiangXuanJinRes m_XuanJin;  // the chosen one
  float m_fMu = 0;           // capacities of the chosen bars, kNm and kN
  float m_fVu = 0;
  float m_fRes3 = 0;
  float m_fWmax = 0;         // crack width of the chosen bars, mm
  float m_fSigmaSk = 0;
  // 1 designed / chosen; the design's and the selection's failures below it.
  int m_nMianJiState = 1;
  int m_nXuanJinState = 1;
  int m_nShangD = 14;        // preferred diameters the longitudinal search chose
  int m_nXiaD = 14;
  int m_nGuZhi = 1;          // stirrup legs

  float m_fK = 0;            // safety factor of the 2008 hydraulic code
  float m_fVc = 0;           // a slab strip's concrete shear capacity, kN
  int m_bDrawBiaoGao = 0;    // the level mark of the beam top is drawn
  int m_bChaoJin = 0;        // tension bars alone insufficient
};

// Required areas (mm2, per metre mm2/m) and the report stores of one design.
class CLiangJMResult : public CJsResultBase, public CLiangJMResultValues {
 public:
  // The input's identifier as well: which of the two a file holds shows in
  // its body, which each loader refuses when it is not its own.
  static constexpr const char* kFileTag = "LiangJM20";

  CLiangJMResult() { IniVarStore(); }
  CLiangJMResult(const CLiangJMResult&) = default;
  // A design's values; the target keeps its own side-bar kind, drawing
  // sizes and working value, origin, drawing mode and groups, bar stress
  // and stirrup legs.
  CLiangJMResult& operator=(const CLiangJMResult& o);
  // Every value, for a working copy handed back or a result read or renewed.
  void AssignWhole(const CLiangJMResult& o) { CLiangJMResultValues::operator=(o); }
  virtual ~CLiangJMResult() = default;

  // The required areas of the faces, sides, flanges and stirrups from the
  // bending areas and the torsion bars of the design: above 350 mm of depth
  // the torsion bars go round the perimeter, below it to the two faces. 1.
  int SetZJFenPei();

  // The reinforced section of the chosen bars at (x, y), the bottom end of
  // the web's centre line: 1 drawn (a shape code outside 0..4 draws
  // nothing), 0 when a beam's bars have no rows or positions to draw.
  int Draw_JieMian(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_JX(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_GZX(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_TX(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_LX(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_DLX(float x, float y, CPenSGT* pen, float scale);
  int Draw_JieMian_DX_BOARD(float x, float y, CPenSGT* pen, float scale);
  int Draw_GangJin(float x, float y, CPenSGT* pen, float scale);
  // The call-outs of every row, the stirrups, flanges and side bars, the
  // dimensions and the level mark of a beam's drawn section. 1.
  int Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale) const;
  // One row of a face: its groups from the row's own texts and marks (_1_1),
  // or both from the face's row text with marks from `mark` (_1). 0 when the
  // face's first row has no bar.
  int Draw_GangJin_BiaoZhu_1_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                               CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;
  int Draw_GangJin_BiaoZhu_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                             CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;
  // The bare outline with its overall dimensions; the caller writes the message. 1.
  int Draw_JieMian_Error(float x, float y, CPenSGT* pen, float scale, CString message);

  // The calculation book's sketches: the design forces on a piece of the
  // member (at pen scale 80), the input's size sketch (scale 80). 1.
  int Draw_JianTu_SY1(CPenSGT* pen);
  int Draw_JianTu_SY2(CPenSGT* pen);
  // The force sketch with its lower left at (x, y), lengths times k. 1.
  int Draw_JianTu_JB(float x, float y, CPenSGT* pen, float k);
  // The chosen bars ("配筋简图", when there are valid bars) and above them
  // the required areas ("计算钢筋面积简图"), at pen scale h/18. 1.
  int Draw_JianTu_PJ(CPenSGT* pen);
  // One section sketch of its shape with the six labels: top, bottom,
  // stirrups, side bars, top and bottom flange; (x, y) is the foot of the
  // web's centre line. The rectangle also draws the slab strip. 1.
  int Draw_JianTu_PJ_JieMian_JX(float x, float y, char labels[6][100], CPenSGT* pen);
  int Draw_JianTu_PJ_JieMian_GZX(float x, float y, char labels[6][100], CPenSGT* pen);
  int Draw_JianTu_PJ_JieMian_TX(float x, float y, char labels[6][100], CPenSGT* pen);
  int Draw_JianTu_PJ_JieMian_LX(float x, float y, char labels[6][100], CPenSGT* pen);
  int Draw_JianTu_PJ_JieMian_DLX(float x, float y, char labels[6][100], CPenSGT* pen);

  // 1 when there are candidates and the chosen bars are not the first of them.
  int bModified() override;
  // The report variables of the bending and shear-torsion stores, each
  // registered with its placeholder value, so that a book reading a variable
  // the design did not give finds it; the stores hold nothing else after. 1.
  int IniVarStore();

  // The result file: identifier "LiangJM20", the areas and states, the bar
  // choices, the report stores and the recorded book lines. Reading refuses
  // (0) a foreign, cut or damaged file and keeps the result as it was; the
  // book lines are taken only for a section document of its own kind.
  int SaveData(const char* path) const;
  int LoadData(const char* path);
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  // The same through the result documents' operation table.
  int SaveData(char* path) override { return SaveData(static_cast<const char*>(path)); }
  int LoadData(char* path) override { return LoadData(static_cast<const char*>(path)); }

};

// The result of a civil-air-defence section: the same records.
class CLiangJMResult_RF : public CLiangJMResult {
 public:
  CLiangJMResult_RF() = default;
  CLiangJMResult_RF(const CLiangJMResult_RF&) = default;
  ~CLiangJMResult_RF() override = default;
  using CLiangJMResult::operator=;
  CLiangJMResult_RF& operator=(const CLiangJMResult_RF&) = default;
};

class CLiangJMJiSuan : public CJiSuanBase {
 public:
  CLiangJMJiSuan() = default;
  CLiangJMJiSuan(const CLiangJMJiSuan&) = default;
  // Takes the other calculation's working state, lists and switches; the
  // documents this one works on stay its own. 1.
  int operator=(const CLiangJMJiSuan& o);
  virtual ~CLiangJMJiSuan() = default;

  // An independent copy of a whole calculation: the destination documents
  // take the source's, this takes srcCalc's state and then works on the
  // destination documents. 1.
  int CopyJisuanData(CLiangJMData& srcData, CLiangJMResult& srcResult, CLiangJMJiSuan& srcCalc,
                     CLiangJMData& dstData, CLiangJMResult& dstResult);

  int CheckData() override { return 1; }
  // The full calculation; its real result (0 when the input was refused).
  int JiSuan() override;
  // After the bars were edited: their placement is checked and shown, their
  // texts refreshed and the crack width checked (or reinforced for when the
  // input asks and the bars are still the first candidate's); 1.
  int JiSuan_AfterModify() override;
  // Bars reinforced until the crack width keeps within its limit: 2 done,
  // 1 the bars already keep it, -1 failed (as the book then says).
  int JiSuan_LieFengPeiJin();
  // Warnings of moments whose design and characteristic values disagree; 1.
  int CheckDataForLieFeng();
  // One sketch of the book onto the canvas: 0 the reinforcement, 1 the
  // design forces, 2 the sizes; any other kind draws nothing. 1.
  int CreateJt(int sketch, CBase_SGT* canvas, CChang* unused) override;
  // The calculation book of the designed section into rtf: mode 1 the
  // detailed book of the recorded lines, 0 with the input's sketches, any
  // other without them. 0 without a book, an input or a result.
  int CreateJss(int mode, CRTF* rtf) override;
  // The sections of the book; n is the section number before this one, k
  // the subsection number before the first.
  int CreateJss_Data(int mode, CRTF* rtf, int n, int k);
  int CreateJss_BH(int mode, CRTF* rtf, int n, int k);
  int CreateJss_M(int mode, CRTF* rtf, int n, int k);
  int CreateJss_V(int mode, CRTF* rtf, int n, int k);
  int CreateJss_Res(int mode, CRTF* rtf, int n, int k);
  int CreateJss_LF(int mode, CRTF* rtf, int n, int k);
  int CreateJss_JT(int mode, CRTF* rtf, int n, int k);
  // The detailed book: the lines recorded during the calculation by kind.
  int CreateXiangXiJss(CRTF* rtf);
  int CreateXiangXiJss_Wan(CRTF* rtf);
  int CreateXiangXiJss_Jian(CRTF* rtf);
  int CreateXiangXiJss_JianNiu(CRTF* rtf);
  // 1 when the crack-width lines belong to the book (and were written), else 0.
  int CreateXiangXiJss_LieFeng(CRTF* rtf);

  // Detailed books kept as files "LJM_XX_JSS_<number>.rtf" of the work
  // folder, so that a larger book can take them in later. The numbers
  // written are remembered for the process until ClearXiangXiJSS.
  static int EnableXiangXiJSS(int on);
  // Writes the detailed book under its title; 0 when it cannot be written.
  int SaveXiangXiJSS(CString title, int number);
  // Appends a saved detailed book to rtf; a number never saved adds nothing. 1.
  static int InsertXiangXiJSS(CRTF* rtf, int number);
  static int ClearXiangXiJSS();
  static CString XiangXiJSSFile(int number);
  // The constructional bars of the section without forces, within the
  // widest limits of the general settings, into the result; the input keeps
  // its forces and limits. The value of the full calculation.
  int SetDefPeiJin() override;
  // The construction drawing of the section into the caller's pen (a
  // CPenSGT): 1 drawn, 0 when the edited bars fail their re-arrangement
  // (drawn bare with the message under it) or cannot be drawn even with the
  // default reinforcement. A mode other than 0 only re-arranges the bars.
  int DrawSGT(DXF* pen, int unused, int mode) override;
  // Capacities of the chosen bars into the result, each shown as a notice; 1.
  int ChengZaiLi_JiSuan() override;
  // The same, each against its design force (times K under the 2008
  // hydraulic code), and the crack width against its limit; 1.
  int ChengZaiLi_YanSuan() override;
  // Bending (kNm) and shear (kN) capacity of a bar selection; Tu is 0. 1.
  int BeamJMChengZai(CLiangXuanJinRes xj, float& Mu, float& Vu, float& Tu);
  // Bars for the areas already in the result: 1, 0 none, -100 they cannot
  // be placed; the input is left as it was but for the bar distances.
  virtual int JiSuan_XuanJin();
  // The short summary of the design into "Prompt.txt" of the work folder; 0
  // without a work folder or when it cannot be written.
  int CreatePrompt() override;
  int CreatePrompt_rtf(CRTF* rtf);
  // The summary's text: section check, each kind of bars against its
  // required area, the crack width.
  CString PromptText() const;
  // The book lines of one type key recorded during the calculation.
  int CreateXiangXiJss_(CRTF* rtf, const char* key) const;

  // Rectangle and slab strip; flanged shapes. 1, or -10 when tension bars
  // alone are insufficient.
  virtual int CalBeam(BEAM_TYPE type, CLiangJMResult& res);
  virtual int CalBeamI(BEAM_TYPE type, CLiangJMResult& res);
  // Required areas only; the input is left as it was.
  virtual int JiSuan_MianJi();
  // The full calculation: required areas and bars (a slab strip's bars are
  // chosen by the slab design; here it gets its areas).
  virtual int JiSuan_MianJi_XuanJin();
  // Crack width of the chosen bars into the result and the book, the larger
  // of both moment pairs when both are designed; its text says whether it
  // keeps within the limit.
  virtual int JiSuan_LieFeng();
  // One crack-width calculation of the chosen bars for Mk; 1.
  int Cal_LieFeng();
  // Equivalent diameter of an edge's bars, sum(n d^2) / sum(n nu d) in mm,
  // with the bond nu of each bar grade where the edition in force takes it
  // into the diameter (1 otherwise). `grade` is that of rows naming none.
  static float GetDengXiaD(const CZongJinOneEdge& edge, int grade = 2);
  // Whether the edition's crack width holds the bars' bond in the
  // equivalent diameter (1989 and 1996 scale the width by it instead).
  static bool BondInDiameter(int edition);

  // Runs the full calculation with one moment pair and stirrup legs that may
  // grow, on a copy of the input: the caller's settings stay as they were.
  int Cal_LiangJM(FILE* fp = nullptr);

  int CheckDataBase();
  int CheckDataForXuanJin();

  // Constructional limits of the code for the input's member.
  int Get_ZJ_GouZaoMinD() const;
  int Get_Board_ZJ_GouZaoMinD() const;
  int Get_GJ_GouZaoMinD(int unused = 0) const;
  int Get_JiaLiJinMinD() const;
  int Get_Board_ZJ_GouZaoMaxS() const;
  // In the densification zone of a frame beam the spacing also follows the
  // smallest longitudinal bar: with bFromBars 1 that of both edges of the
  // section result's selected bars, otherwise none is known; a note says
  // which seismic rule governs.
  int Get_GJ_GouZaoMaxS(int bFromBars, CString* note) const;

  // Candidate lists from the edition's diameters, the input's ranges and the
  // limits above (a range a limit narrows is written back); 1, or 0 with a notice.
  int SetZJList();
  int SetBoardZJList();
  int SetGJList(bool withSpacings = true);

  // Stirrups. The pre-check finds whether any stirrup of the lists carries
  // the required Asv (and the single-leg torsion share Ast1) and sets the
  // leg count the first candidate starts from; XuanGuJin fills one
  // candidate's stirrups and leaves its legs for the next. 1 found, 0 none.
  int XuanGuJin();
  // bFromBars as Get_GJ_GouZaoMaxS's: 1 reads the section result's selected bars.
  int XuanGuJin(CGuJin& gj, int bFromBars = 0);
  // A candidate's stirrups, the densified spacing bound by its own smallest
  // longitudinal bar of either edge.
  int XuanGuJin(CLiangXuanJinRes& xj);
  // Side bars for the result's required side-bar area (constructional ones
  // on a web of 450 mm and more); 1 chosen or none needed, 0 none fit.
  // webHeight: that of the candidate the side bars are for; below 0 the
  // section's by the input's distances.
  int XuanYaoJin(CYaoJin& yj, float webHeight = -1);
  // A candidate's side bars over the web its own bar distances leave.
  int XuanYaoJin(CLiangXuanJinRes& xj);
  // Flange bars for the flange areas; 1 chosen, 0 not.
  int XuanYiYuanJin(CLiangXuanJinRes& xj);
  // Every pair of a bottom and a top scheme (lists[0] bottom, lists[1] top)
  // that takes stirrups, side and flange bars and its legs goes into `out`,
  // the best pairs tried first; 1 when any did. Lists with no scheme leave
  // `out` as it was.
  int DataTransfer(CArray<CFangAn, const CFangAn&>* lists, CArray<CLiangXuanJinRes, const CLiangXuanJinRes&>& out);
  // The two schemes' bar points, areas, row count and row counts into the
  // edges of `res`; with `texts` 1 also their row, group and edge texts. 1.
  int AddIntoRes(CFangAn bottom, CFangAn top, CLiangXuanJinRes& res, int texts);
  // Longitudinal bars of both edges paired with stirrups, side and flange
  // bars into res's list of choices: 1, 0 none, -100 the bars cannot be placed.
  int XuanZongJin(CLiangJMResult& res);
  // The beam's scheme search on lists that allow one; a slab strip goes to
  // its own search.
  int BeamJMFangAn(CLiangJMResult& res);
  // Whether the candidate lists leave anything to choose from (each empty
  // list is told).
  int CheckXuanJinData() const;
  // The chosen bars against the code's constructional rules; every broken
  // rule is a notice, also collected into `notices` when given. 1 when all hold.
  int CheckGouZao(CString* notices = nullptr);
  // The design's report texts by face instead of by tension and
  // compression side, the second moment's merged where it governs; 1.
  int ResetPeiJinMsg();
  // Web height hw of the section for side bars and torsion.
  float Get_hw() const;
  // Bars of a slab strip at a spacing for its tension area into res's list
  // of choices (up to ten); 1 when there is one, 0 otherwise.
  int BoardJMFangAn(CLiangJMResult& res);
  // The inner legs of four-leg stirrups over row 1 of an edge (1 bottom)
  // and the widths between the legs; 1.
  int SetGuJinWei(CLiangXuanJinRes& xj, int bottom) const;
  // The stirrup legs need as many bars in row 1 of each edge.
  int TestLeague(CLiangXuanJinRes& xj, int correct);
  // The usual legs of the section: one for a web under 100 mm with a single
  // bar in row 1 of each edge, two under 300 mm, else four. 1.
  int SetGuJinZhi(CLiangXuanJinRes& xj) const;
  // The compression edge's area: at least the share of the tension bars
  // the seismic rules ask of frame beams (a quarter; a third for grades 2
  // and 3 and a half for grade 1 at hogging sections).
  float CompressionArea(float required, float tensionBars, bool sagging) const;
  // Safety factor K of the 2008 hydraulic code by the structure class, with
  // or without seismic action; `reinforced` when the tension face needs bars.
  static float SafetyFactorK(int jianZhuWuJiBie, int diZhen, bool reinforced);
  // K of the 2008 code for the designed section: the face in tension
  // decides whether the section counts as reinforced.
  float GetK2008() const;
  // Many bars a row and one diameter: wide members by their web or either
  // flange width (whether or not the shape uses it), or a single candidate
  // diameter.
  int IsWide() const;
  // The largest spacing for diameter d with n legs.
  int GuJinMaxS(int d, int n) const;

  CLiangJMData* m_pData = nullptr;
  CLiangJMResult* m_pResult = nullptr;
  CLiangJMResult m_Result;  // working copy the bar selection reads its (factored) areas from
  int m_nGuJinZhiShu = 2;   // legs every stirrup candidate starts from
  int m_nMaxFangAn = 3;
  float m_fBiLi2 = 100;     // the input's drawing scales, taken by the construction drawing
  float m_fBiLi = 20;
  CLiangJMData m_DataBak;   // the caller's input as an entry point found it
  PJ_BEAM m_Beam;
  PJ_BEAM_I m_BeamI;
  LCHZLJS m_ChengZai;       // capacity of chosen bars
  CLiangXuanJinRes m_XuanJinRes;
  int m_bAlwaysPJ = 1;
  int m_bMinPJ = 1;
  CArray<int, int> m_arrZJD;  // candidate longitudinal diameters
  CArray<int, int> m_arrGJD;  // candidate stirrup diameters
  CArray<int, int> m_arrGJS;  // candidate spacings (a slab's bar spacings)
  int m_bBoardStrict = 0;     // slab bars at least 10 mm, at most 200 mm apart
  int m_bXuanYaoJin = 1;      // side bars are chosen
  int m_bWide = 0;            // wide members: many bars a row, one diameter

 private:
  int DesignOnce(CLiangJMResult& res);
  // Areas to bars by the input's distance mode; a section left without
  // chosen bars keeps none of an earlier run's.
  int BeamJMPeiJin();
  // The areas and bars by the distances of the bars themselves: designs and
  // selections repeat until the distances assumed cover those of the bars.
  int BeamJMPeiJinReal_as(CLiangJMData& work);
  // The same by the rows of the bars: one row cover + 10, two + 35, three + 60.
  int BeamJMPeiJinVirtual_as(CLiangJMData& work);
  // Shear of a slab strip, carried by the concrete alone.
  void SlabShear(CLiangJMResult& res);
  // One design of the areas into res, enveloping the second moment when
  // both pairs are designed.
  int BeamJMJiSuan(CLiangJMResult& res);
  // The shared tail of the two designs: shear and torsion, required areas.
  template <class FrontEnd>
  int Design(FrontEnd& fe, BEAM_TYPE type, CLiangJMResult& res, bool flanged, float tfb, float tfh, float cfb,
             float cfh);

 protected:
  // The design with a design object already set up for the section.
  template <class FrontEnd>
  int DesignSetUp(FrontEnd& fe, CLiangJMResult& res, bool flanged, float tfh, float cfh);
};

// The civil-air-defence calculation: the rectangle is designed with the
// dynamic strengths and always with compression bars.
class CLiangJMJiSuan_RF : public CLiangJMJiSuan {
 public:
  CLiangJMJiSuan_RF() = default;
  CLiangJMJiSuan_RF(const CLiangJMJiSuan_RF&) = default;
  CLiangJMJiSuan_RF& operator=(const CLiangJMJiSuan_RF&) = default;
  ~CLiangJMJiSuan_RF() override = default;

  int CalBeam(BEAM_TYPE type, CLiangJMResult& res) override;
  // Each runs the base's on the civil-air-defence input.
  int JiSuan_MianJi() override;
  int JiSuan_MianJi_XuanJin() override;
  int JiSuan_XuanJin() override;

  PJ_BEAM_RF_2002 m_BeamRF;
  CLiangJMData_RF* m_pDataRF = nullptr;  // set by the caller, not owned
};

// The beam kind handed to the front ends for a member kind of the input.
BEAM_TYPE BeamTypeOf(int gouJian);
