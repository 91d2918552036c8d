// The column section result: the required areas of a design, its report
// values and statuses, the candidate bar schemes and the scheme chosen, kept
// in a result file of its own.
#pragma once

#include <cstdio>

#include "calcore/LiangJM.h"
#include "calcore/ZhuJM.h"
#include "drawkit3d/jsresultbase.h"
#include "drawkit3d/varstore.h"
#include "mfc/collections.h"

class CZhuJMResult;
class CPenSGT;

// One bar scheme of a column section: the bars of the four faces row by
// row, the ring of a round section, the stirrups of the two directions, the
// flange records of an I-section and the report lines of its checks.
class CZhuXuanJinRes {
 public:
  static constexpr int kMaxRowBars = 200;

  CZhuXuanJinRes() = default;
  CZhuXuanJinRes(const CZhuXuanJinRes& o) { *this = o; }
  // Copies everything but the owner, which stays the target's.
  CZhuXuanJinRes& operator=(const CZhuXuanJinRes& o);
  ~CZhuXuanJinRes() = default;

  // Equal when every bar text the engineer can edit is equal: the rows of
  // the five faces, both stirrups (text and legs) and both flanges.
  bool operator==(const CZhuXuanJinRes& o) const;
  bool operator!=(const CZhuXuanJinRes& o) const { return !(*this == o); }

  // One scheme record. Loading takes a complete record or gives 0 and
  // leaves the scheme as it was; the derived values are not in the record.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  // Completeness and format of the texts of a rectangle or I-section;
  // empties the rows that follow an empty row of a main face. Empty when
  // all is well.
  CString CheckszPJ();
  // The three row texts summed by diameter (at most six diameters).
  static CString GetOneEdgeszPJ(const CString& row1, const CString& row2, const CString& row3);
  // Brings the scheme back to a consistent state from its texts (rows from
  // their groups, summaries, row counts, stirrup and flange values, areas);
  // the first fault found, or empty. bCheck 1 also checks the bars against
  // the stirrup legs for the drawing. Bar positions are the drawing's.
  CString ResetGangJinPos(int bCheck);
  // Bar positions of every face (and the inner stirrup legs) for the
  // drawing from the row texts; the first face that cannot be laid out, or
  // empty. Part of ResetGangJinPos(1).
  CString LayOutBars();
  // Each row text split into its two group texts; 1.
  int ResetInputZJ();
  // The face's row texts rebuilt from its group texts, with each row's
  // counts and diameters; a grade mismatch between groups, or empty.
  CString SetZongJinOneEdge(CZongJinOneEdge& face, int nA[3], int nB[3], int dA[3], int dB[3]);
  // A diameter that tells two equal groups of a row apart; 1.
  static int SetVirtualD(int d, int& out);
  // Marks the bar groups, the stirrup and the flange records from the
  // input's first bar mark on; the next free mark, or 0 (nothing changed)
  // when that mark is 0 or less.
  int GetGangJinBianHao();
  // Provided areas, ratios, the a_s of the top and bottom faces; 1.
  int Get_A_as();
  // 1 when every row of the main faces (the ring) keeps 50 mm between its
  // bars; each row that does not is reported.
  int CheckDataOK();
  // CheckszPJ, then grade and size of the first rows and the stirrup legs;
  // empty or the first fault.
  CString CheckGangJin();
  // CheckszPJ, then the bars of each face against the stirrup legs that must
  // hold them, for the construction drawing; empty or the first fault.
  CString CheckDrawSGTData();
  // The grade of every group text against the design grade; empty or the
  // first fault.
  CString CheckGangJinUp2();
  // The book lines comparing provided with required reinforcement, into
  // m_vsZongJin and m_vsGuJin; needs both pointers.
  int Get_vs();
  // "单肢箍" .. "五肢箍" into buf (1 to 5 legs); other counts leave it.
  static int GetGJZhiString(int legs, char* buf, size_t size);

  CZhuJMData* m_pData = nullptr;
  CZhuJMResult* m_pResult = nullptr;
  CZongJinOneEdge m_ZJShang, m_ZJXia, m_ZJZuo, m_ZJYou;
  CZongJinOneEdge m_ZJAll;  // ring of a round section (row 1)
  CGuJin m_GuJin1;          // legs holding the main faces; a round section's only stirrup
  CGuJin m_GuJin2;
  CYiYuanJin m_YYJShang, m_YYJXia;
  CVarStore m_vsZongJin;
  CVarStore m_vsGuJin;
};

class CZhuJMResult : public CJsResultBase {
 public:
  // The input's identifier too: the two bodies differ from their first
  // record, so each loader still refuses the other's file as damaged.
  static constexpr const char* kFileTag = "ZhuJM20";
  // More candidates than a selection ever keeps mean a damaged file.
  static constexpr int kMaxFangAn = 100;

  CZhuJMResult();
  CZhuJMResult(const CZhuJMResult& o) : CZhuJMResult() { *this = o; }
  // Copies the design (areas, stores, statuses, schemes); the drawing sizes,
  // the crack values and the load state stay the target's. 1.
  int operator=(const CZhuJMResult& o);
  ~CZhuJMResult() = default;

  // The book's dimension-and-force picture: the input sketch and, beside
  // it, the design forces (none for a constructional rectangle); 1.
  int Draw_JianTu_SY(CPenSGT* pen) const;
  // The forces as arrows and arcs on an outline 1000 units deep, (x, y) its
  // lower-left corner (a round section's centre); m enters only the
  // width-to-depth ratio. 1.
  int Draw_JianTu_JB(float x, float y, CPenSGT* pen, float m) const;

  // The reinforced section of the current scheme with its grid-axis
  // intersection at (x, y): outline, stirrups, bars, call-outs, dimensions
  // and axes. 0 (nothing drawn) when the scheme lacks the rows its shape
  // needs. Marks and axis labels are as before on every return.
  int Draw_JieMian(float x, float y, CPenSGT* pen, float scale);
  // Outline and stirrups with the bottom centre at (t, u); 1.
  int Draw_JieMian_JX(float t, float u, CPenSGT* pen, float scale) const;
  int Draw_JieMian_GZX(float t, float u, CPenSGT* pen, float scale) const;
  // The round section about (t, u), with its call-outs, dimensions and axes
  // when withLabels; 0 for more bars than a ring can be drawn with.
  int Draw_JieMian_YX(float t, float u, CPenSGT* pen, float scale, int withLabels) const;
  // Bar dots of a rectangle or I-section; 1.
  int Draw_GangJin(float t, float u, CPenSGT* pen, float scale) const;
  // The plain section with its overall dimensions; the message is the
  // caller's to write. 1.
  int Draw_JieMian_Error(float x, float y, CPenSGT* pen, float scale, const CString& message) const;
  // Dimensions, axes and call-outs of a rectangle or I-section; 1.
  int Draw_GangJin_BiaoZhu(float x, float y, CPenSGT* pen, float scale) const;
  // Call-outs of one row of a top or bottom (_1_1) or left or right (_2_2)
  // face: 0 when the face's first row has no bar.
  int Draw_GangJin_BiaoZhu_1_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                               CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;
  int Draw_GangJin_BiaoZhu_2_2(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                               CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;
  // The same for a row named by its row text, the marks taken from `mark`
  // onwards (it advances by each call-out).
  int Draw_GangJin_BiaoZhu_1(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                             CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;
  int Draw_GangJin_BiaoZhu_2(float x, float y, CPenSGT* pen, float scale, int& mark, float off1, float off2,
                             CZongJinOneEdge face, int row, float rowOffset, int& farSide, int farRequest) const;

  // The book's reinforcement picture: the chosen bars (when selected) and
  // the required areas; 0, nothing drawn, when a main face has no bar.
  // Recomputes the current scheme's areas and ratios.
  static constexpr int kLabelLen = 100;
  int Draw_JianTu_PJ(CPenSGT* pen);
  int Draw_JianTu_PJ_JieMian_JX(float x, float y, char labels[][kLabelLen], CPenSGT* pen, int areaSketch) const;
  int Draw_JianTu_PJ_JieMian_GZX(float x, float y, char labels[][kLabelLen], CPenSGT* pen) const;
  // The bars (barSketch 1) or the centre dot of the area picture; 0 for more
  // bars than a ring can be drawn with.
  int Draw_JianTu_PJ_JieMian_YX(float x, float y, char labels[][kLabelLen], CPenSGT* pen, int barSketch) const;

  // 1 when the chosen scheme differs from the first candidate.
  int bModified() override;

  // Files by path are written whole under a temporary name. A file that is
  // foreign, damaged or cut is refused (0, reported) and changes nothing.
  int LoadData(const char* path);
  int SaveData(const char* path) const;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;
  // The same through the result documents' operation table.
  int LoadData(char* path) override { return LoadData(static_cast<const char*>(path)); }
  int SaveData(char* path) override { return SaveData(static_cast<const char*>(path)); }

  float m_fDrawZongJinD = 20, m_fDrawGuJinW = 10, m_fDrawGuJinOffset = 10, m_fDrawPaiJu = 50,
        m_fDrawReserve = 20;
  CZhuJMData* m_pData = nullptr;
  int m_bHaveResult = 0;
  int m_nDrawMode = 0;
  int m_bGouJian = 1;
  CVarStore m_vsWan;   // bending design
  CVarStore m_vsJian;  // shear design
  float m_fasXia = 0, m_fasShang = 0, m_fasZuo = 0, m_fasYou = 0;
  float m_fAsShang = 0, m_fAsXia = 0, m_fAsZuo = 0, m_fAsYou = 0;  // mm2
  float m_fAsvX = 0, m_fAsvY = 0;                                  // mm2/m
  float m_fResReserve1 = 0, m_fResReserve2 = 0;
  float m_fAsAll = 0;
  float m_fAvt = 0;  // one torsion leg, mm2/m
  int m_nFangAnNum = 0;
  int m_nResReserve2 = 0;
  CArray<CZhuXuanJinRes, const CZhuXuanJinRes&> m_arFangAn;
  CZhuXuanJinRes m_XuanJinRes;
  float m_fLieFeng = 0;  // mm
  float m_fSigmaSk = 0;  // N/mm2
  int m_nLieFengDir = 1;  // 1 top and bottom, 0 left and right
  int m_nMianJiOK = 1;
  int m_nXuanJinOK = 1;  // 1 selected, 0 not, -100 the bars do not fit
};

// The civil-air-defence column result: the same document.
class CZhuJMResult_RF : public CZhuJMResult {
 public:
  CZhuJMResult_RF() = default;
  CZhuJMResult_RF(const CZhuJMResult_RF& o) : CZhuJMResult(o) {}
  virtual ~CZhuJMResult_RF() = default;
  CZhuJMResult_RF& operator=(const CZhuJMResult_RF& o) {
    CZhuJMResult::operator=(o);
    return *this;
  }
};
