// Calculation of one rectangular slab: moments of every design section by
// the elastic tables or the plastic formulas, and the areas each section
// needs as a strip 1000 mm wide.
#pragma once

#include <cstdio>

#include "calcore/JiSuanBase.h"
#include "calcore/JuXingBanResult.h"
#include "mfc/cstring.h"

class CJuXingBanData;
class CJuXingBanResult;

class CJuXingBanJiSuan : public CJiSuanBase {
 public:
  CJuXingBanJiSuan() = default;
  ~CJuXingBanJiSuan() = default;

  // 1 when the document can be calculated; each refusal is reported.
  int CheckData() override;
  int JiSuan() override;
  // After the bars were edited: crack widths (without revision) and deflection again; 1.
  int JiSuan_AfterModify() override;
  // Result picture `index` (0 moments, 1 areas, 2 bars, 3 crack widths) into
  // the caller's canvas; 0 when nothing was calculated.
  int CreateJt(int index, CBase_SGT* canvas, CChang*) override;
  int CreateJss(int kind, CRTF* book) override;
  // The brief and the detailed book; 1, or 0 when the calculation failed (the
  // book then stops after its conditions).
  int CreateJss_Brief(CRTF* pRtf);
  int CreateJss_Detail(CRTF* pRtf);
  // The short- and long-term stiffness derivation of the detailed book. It
  // works on copies of the slab and its result, so that nothing the book
  // prints afterwards, and nothing a later check reads, changes. 1.
  int CreateJss_Blong(CRTF* pRtf);
  int SetDefPeiJin() override { return 1; }
  // The construction drawing into the caller's drawing; 1.
  int DrawSGT(DXF* dxf, int, int) override;
  // The short summary "Prompt.txt" of the work folder; 0 when nothing was
  // calculated or the file cannot be written.
  int CreatePrompt() override;
  // The summary's text into an open writer; 0 when nothing was calculated.
  int CreatePrompt_rtf(CRTF* rtf);
  int ChengZaiLi_JiSuan() override { return 1; }
  int ChengZaiLi_YanSuan() override { return 1; }

  // One load case: moments and areas into the result; 0 when the moments
  // could not be computed.
  int Cal_JuXingBan(FILE*);
  int Cal_BanTan();
  int Cal_BanSu();
  int PJ_BanTan() { return 1; }
  int PJ_BanSu() { return 1; }
  int JsToRes();
  int Cal_BanTan_Add(float& mx, float& my, float& mSupX, float& mSupY);
  int IsXuanTiaoFreeSide(int edge);
  // Bars for every section of the current case from its required areas,
  // into the result; failures and over-reinforced sections are reported and
  // marked there. 1.
  int SelectBars();
  // The deflection and crack verdicts of the checks just run, into the
  // result (its "not computed" values when the checks did not run).
  void StoreServiceVerdicts();
  // Deflection, crack widths and verdicts back to "not computed".
  void ResetServiceResults();

  // Service checks. Crack widths of the six sections under the standard
  // moments, bars revised when the data asks for it; 1.
  int CrackCaculate();
  // Long-term stiffness of the sections over the uncracked plate stiffness;
  // 0 when no section gives a stiffness.
  void DiscountCaculate(float& factor);
  // 1 when a bar text differs from the copy taken after the last calculation.
  int bModifyRes();
  // Largest deflection under the standard case into the result; 1 when every
  // load part was computed. Otherwise the result says "not computed"
  // (m_bDeflectionDone 0), never a deflection that could read as a pass.
  int FlexCaculate();
  // 1 one-way, 2 two-way.
  int TellDirection();
  int SingleFlexCaculate(float f);
  int DoubleFlexCaculate(float f);
  // 1 within the limit, 0 over it, -1 not computed; limit in mm.
  int DeflectionVerdict(float& limit) const;
  // The same; cantilever 1 when the limit is 2L/C.
  int DeflectionVerdict(float& limit, int& cantilever) const;
  // "满足", "不满足" or "挠度未计算".
  static const char* DeflectionVerdictText(int verdict);
  // 1 below the limit, 0 at or above it, -1 no width to judge.
  static int CrackVerdict(float width, float limit);
  // "满足", "不满足" or "裂缝未计算".
  static const char* CrackVerdictText(int verdict);

  CJuXingBanData* m_pData = nullptr;
  CJuXingBanResult* m_pResult = nullptr;
  int m_bCaseDesign = 1, m_bCaseStandard = 1, m_bCaseQuasi = 1;
  int m_bSelectBars = 1;  // bars after the areas of every case
  int m_bOneWayRatio3 = 0;
  // Per edge, the middle moment of the strip along it when it is free, for
  // the crack check of that edge's section.
  float m_fFreeEdgeMidMoment[4] = {0, 0, 0, 0};
  int m_nCrackState[6] = {-5, -5, -5, -5, -5, -5};
  CJuXingBanResult m_Result;  // as it stood after the last calculation
};

// Moments of a central patch or point load on a slab.
class CPartLoadMoment {
 public:
  static int LocalLoad(float lx, float ly, float ax, float by, float q, float& mx, float& my);
  static int PointLoad(float lx, float ly, float F, float& mx, float& my, float& mSupX, float& mSupY);
  static int LocalLoadTwoWay(float l1, float l2, float a1, float a2, float q, float& m1, float& m2);
  static int PointLoadTwoWay(float l1, float l2, float F, float& m1, float& m2, float& s1, float& s2);
  static int LocalLoadOneWay(float lx, float ly, float ax, float by, float q, float& mx, float& my);
  static int PointLoadOneWay(float lx, float ly, float F, float& mx, float& my, float& mSupX, float& mSupY);
};

float MaxOfFloats(int n, const float* v);
float InterpTwoPoint(float x0, float x1, float x, float y0, float y1);
// "d10@150" -> "7d10": bars per metre, grade letter, diameter.
CString BarTextToCountText(const char* text, int grade);
// Rewrites a bar text in its standard form; the buffer holds `size` bytes.
void NormalizeGangJinString(char* text, int size = 50);
