// Back analysis of slip-surface strength: the cohesion, the friction angle, or
// one pair of both (from two slip surfaces of the same landslide) for which the
// landslide is just in limit equilibrium, its thrust at the toe within 1 kN of 0.
#pragma once

#include "pilex/zm_huapo.h"

class CRTF;
class CWnd;
class CBase_SGT;
class CCapdesignData;
class CFFXData;

class CZM_JiSuan_FanFenXi {
 public:
  CZM_JiSuan_FanFenXi() = default;
  virtual ~CZM_JiSuan_FanFenXi() = default;
  CZM_JiSuan_FanFenXi(const CZM_JiSuan_FanFenXi& o) = default;
  CZM_JiSuan_FanFenXi& operator=(const CZM_JiSuan_FanFenXi& o) = default;

  // The back analysis of the model's mode; 1 on success, 0 (with "计算失败!") otherwise.
  int Cal_FFX(CRTF* rtf, CBase_SGT* c);
  int Get_HuaPo(CZM_HuaPo* h) const;
  int Get_HuaPo2(CZM_HuaPo* h) const;
  int SouSuo_C_to_Fai(CZM_HuaPo* h, CRTF* rtf);
  int SouSuo_Fai_to_C(CZM_HuaPo* h, CRTF* rtf);
  int SouSuo_C_and_Fai(CZM_HuaPo* a, CZM_HuaPo* b, CRTF* rtf);
  // c on one surface for its present φ between lo and hi; 1 when the thrust reaches zero.
  // Without a zero thrust after the halvings c is the last trial and the result 0.
  int Get_Fai_to_C(CZM_HuaPo* h, int edge, float lo, float hi, float& c);
  // The loads of a ground segment of the first surface starting at x0 as point loads of
  // target, distributed loads cut at the first surface's slip vertices; the count.
  int Get_PoXianHeZai(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0, float angle) const;
  // One block of h with its lines into the book; the thrust and angle leaving it.
  int Cal_XiaHuaLi_OneKuai(CZM_HuaPo* h, int block, float beta, float P, float& theta, float& E, CRTF* rtf);
  float Cal_XiaHuaLi(CZM_HuaPo* h, CRTF* rtf);
  // The first surface with the block thrusts last calculated, 1000 units per metre from (x, y).
  int Draw_HuaPoTi(CBase_SGT* c, float x, float y);

  CCapdesignData* m_pData = nullptr;
  CZM_HuaPo m_HuaPo, m_HuaPo2;
  // Set by a caller with a window: the two-surface search then shows its progress (through
  // the progress maker the program installed, which gives the window its place).
  CWnd* m_pProgressParent = nullptr;
  float m_fKuaiTuiLi[pilex::kHuaPoMaxSegments] = {};
  float m_fKuaiJiaoDu[pilex::kHuaPoMaxSegments] = {};

 private:
  int Fill(CZM_HuaPo* h, int surface) const;
  // The surfaces found and the back-analysis model into the drawing; 0 without one.
  int Draw(CBase_SGT* c);
  int Sketch(CBase_SGT* c, const CZM_HuaPo& h, float x, float y) const;
  // One strength sought by bisection on a copy; 1 when h takes the copy.
  int Seek(CZM_HuaPo* h, bool cohesion, CRTF* rtf);
};
