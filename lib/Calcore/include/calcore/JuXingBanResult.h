// Result of one rectangular slab calculation: moments and required areas
// per section, bars, combination moments and service-check results, stored
// in "JuXingBan20" result files. Members the calculation fills later start
// at zero (texts empty), so that a summary or book asked for before a check
// ran reads no stale values.
#pragma once

#include <cstdio>

#include "drawkit3d/jsresultbase.h"

class CBase_SGT;
class CJuXingBanData;

class CJuXingBanResult : public CJsResultBase {
 public:
  static constexpr int kBarText = 50;

  int bModified() override { return 0; }
  // Clears the moments, required areas and main bar texts before a load case; 1.
  int ResetRes();
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  // The stream forms. Reading refuses (0, nothing changed) a result without
  // its slab data or one whose spans or supports are not those of the data.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp);

  // One result picture of the calculation model: type 1 areas, 2 moments
  // (with the load sketch), 3 crack widths, any other the selected bars; its
  // title only when the bars were selected. 1; 0 without slab data.
  int Draw_JianTu_Res(float x0, float y0, CBase_SGT* canvas, float scale, int type);
  // The selected bars along the strips; 0 (nothing drawn) when the bar
  // selection failed.
  int Draw_JianTu_PJ(float x0, float y0, CBase_SGT* canvas, float scale);

  CJuXingBanData* m_pData = nullptr;
  int m_bCalcOK = 1;
  int m_bBarsOK = 1;
  int m_bDrawLoads = 1;
  float m_fTextHeight = 300.0f;
  int m_bShowTop = 1, m_bShowBottom = 1;
  float m_fMx = 0, m_fMy = 0;
  float m_fMSupport[4] = {0, 0, 0, 0};
  float m_fMFreeStart[4] = {0, 0, 0, 0}, m_fMFreeMid[4] = {0, 0, 0, 0}, m_fMFreeEnd[4] = {0, 0, 0, 0};
  float m_fAsX[2] = {0, 0}, m_fAsY[2] = {0, 0};  // {top face, bottom face}
  float m_fAsSupport[4][2] = {};
  float m_fAsFreeStart[4] = {0, 0, 0, 0}, m_fAsFreeMid[4] = {0, 0, 0, 0}, m_fAsFreeEnd[4] = {0, 0, 0, 0};
  char m_strBarX[kBarText] = "", m_strBarY[kBarText] = "";
  char m_strBarSupport[4][kBarText] = {};
  char m_strBarFreeStart[4][kBarText] = {}, m_strBarFreeMid[4][kBarText] = {}, m_strBarFreeEnd[4][kBarText] = {};
  float m_fAsSelX = 0, m_fAsSelY = 0;
  float m_fAsSelSupport[4] = {0, 0, 0, 0};
  float m_fAsSelFreeStart[4] = {0, 0, 0, 0}, m_fAsSelFreeMid[4] = {0, 0, 0, 0}, m_fAsSelFreeEnd[4] = {0, 0, 0, 0};
  float m_fDeflection = 0;
  float m_fCrackMax = 0;
  float m_fCrack[6] = {0, 0, 0, 0, 0, 0};
  // Section moments per case, in section order: left support, x mid-span,
  // right support, bottom support, y mid-span, top support.
  float m_fMDesign[6] = {0, 0, 0, 0, 0, 0};
  float m_fMQuasi[6] = {0, 0, 0, 0, 0, 0};
  float m_fMStandard[6] = {0, 0, 0, 0, 0, 0};
  float m_fAsSelSection[6] = {0, 0, 0, 0, 0, 0};
  int m_bDeflectionDone = 0;
  int m_nDeflectionRow = -1;
  float m_fDeflectionCoef = 0;
  int m_bDeflectionValid = 0;
  float m_fDeflectionSpan = 0;
  float m_fMxPattern = 0, m_fMyPattern = 0;
  int m_bNoOverRein = 1;
  float m_fPictureRatio[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  float m_fMxElastic = 0, m_fMyElastic = 0, m_fMSupportElastic[4] = {0, 0, 0, 0};
  float m_fCrackSupportMax = 0, m_fCrackMidMax = 0;
  float m_fRhoMin = 0;

  // The service checks as the calculation left them, for the summary and the
  // books. Not stored: a result read from its file has not been checked.
  // Verdicts: 1 within the limit, 0 over it, -1 not computed.
  int m_bServiceChecked = 0;        // the checks ran on the bars now held
  int m_nDeflectionVerdict = -1;
  float m_fDeflectionLimit = 0;     // mm, span/C, or 2L/C for a cantilever
  int m_bDeflectionCantilever = 0;  // the limit is 2L/C
  int m_nCrackSupportVerdict = -1;  // no verdict where no width was found
  int m_nCrackMidVerdict = -1;
};
