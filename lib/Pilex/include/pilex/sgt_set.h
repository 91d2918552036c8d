// The construction-drawing set of a pile-anchor model: one drawing object per
// member (pile, anchor cable, plates, wall), the pile's reinforcement laid out
// from the required areas the pile calculation left in the model, and, for a
// square pile, the bar cut-off of its back and face along the moment envelope.
//
// The pile calculation leaves its results in the model: the pile record's
// required areas (back, face in mm²; stirrups in mm²/m) and the work records
// of the drawings (moments: positions m, kN·m, cases 1, 2 normal, 3, 4 seismic;
// areas: positions, compression-bar area of the back and of the face, mm²).
#pragma once

#include <cstdio>

#include "pilex/sgt_ban.h"
#include "pilex/sgt_ban_sheet.h"
#include "pilex/sgt_blocks.h"
#include "pilex/sgt_cutsteel.h"
#include "pilex/sgt_maosuo.h"

class CCapdesignData;
class CPenSGT;

class CZM_SGT {
 public:
  CZM_SGT() = default;
  virtual ~CZM_SGT() = default;

  // The blocks pile, anchor cable, plates, wall; 0 for a null stream, else 1.
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float Get_NewArea(int newGrade, int oldGrade, float area) const {
    return pilex::SgtNewArea(newGrade, oldGrade, area);
  }
  // Lays out the pile's bars; 1, or 0 without a model. The failed parts of a
  // square pile's search are told in one message and flagged in m_nSchemeOK;
  // the cut-off runs only when the back and face bars were both laid out.
  int Get_PeiJinAs();
  int PrepareData_CutSteel_Back(CCutsteel& cut) const { return PrepareCut(cut, true); }
  int PrepareData_CutSteel_Face(CCutsteel& cut) const { return PrepareCut(cut, false); }
  // Takes the pile's length, section and bar grades from the model, as the
  // drawing dialog does when it opens.
  int IniData_FromModel();
  // Draws the selected drawing into the pen; the member's result, 0 for a
  // drawing that cannot be made (a square pile whose bars could not be laid
  // out, a kind of drawing not available) with nothing drawn.
  int Draw_SGT(CPenSGT* pen, float x, float y);
  // Merges both sides' kinds into the pile drawing's bar table and rows.
  int OutputData_CutSteel(const CCutsteel& back, const CCutsteel& face);

  int m_nSGTType = 0;  // 0 pile, 1 anchor cable, 2 plates or wall
  CCapdesignData* m_pData = nullptr;
  CZM_SGT_Zhuang m_Zhuang;
  CZM_SGT_MaoSuo m_MaoSuo;
  CZM_SGT_Ban m_Ban;
  CZM_SGT_Qiang m_Qiang;
  int m_nSchemeOK[4] = {0, 0, 0, 0};  // back, face, stirrups, side bars
  CCutsteel m_CutBei;
  CCutsteel m_CutMian;

 private:
  int PrepareCut(CCutsteel& cut, bool back) const;
  int LayOutSquare();
  int LayOutRound();
};

namespace pilex {
// Least tension reinforcement ratio of the pile for the bar cut-off: the
// model's value, but never below GB 50010 8.5.1's max(0.20 %, 45 ft/fy %).
float SgtMinRatio(float modelRatio, int concreteGrade, int barGrade);
// Spiral pitch (mm) that gives a round pile the required stirrup area per
// metre (mm²/m, both legs a section cuts) with bars of diameter ds, at most
// `largest`; `largest` when nothing is required.
int SgtSpiralPitch(float required, int ds, int largest);
}  // namespace pilex
