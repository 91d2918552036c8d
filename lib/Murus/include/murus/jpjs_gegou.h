// The lattice anchored wall's frame: the grid of beams on the slope face held
// by an anchor at every crossing, as a grillage of the finite-element engine
// (loads normal to the face, positive towards the face side), its solution
// and the normal force of every anchor row.
#pragma once

#include "murus/jpjs_base.h"

class CFemDataEasy2D;
class CFemEasyH2D;
class CJPDTQ_GeGou;
class CJPDTQ_MaoGan_Base;

// The anchored walls' calculation: the run parameters the column and lattice calculations share.
class CJPDTQ_JiSuan_MaoGan : public CJPDTQ_JiSuan_Base {
 public:
  static constexpr int kMaxZuHe = 8;
  // The run: with m_bMaoGanSheJi the anchor-design pass (pressure and internal forces of every
  // combination, the largest row forces into the model, the model's anchor design; nothing
  // written or drawn), else the full pass with its book and one drawing per combination.
  int JiSuan(CBase_SGT* canvas);
  int YanSuan(int comb, int);
  virtual void Set_JSCS();
  // Internal forces of the combination on copy m, its anchor-row forces raised in the item's slots.
  virtual int NeiLi_JiSuan(CJPDTQ_MaoGan_Base*, CRTF*) { return 0; }
  virtual int TouYing_TuYaLiFenBu() { return 1; }
  float m_fH = 0;  // wall height (m)
  int m_bMaoGanSheJi = 1;
  int m_nZuHe = 0;
};

class CJPDTQ_JiSuan_GG : public CJPDTQ_JiSuan_MaoGan {
 public:
  // Load cases of the frame: self-weight, earth pressure, prestress, none, back and face water.
  static constexpr int kCases = 6;
  CJPDTQ_JiSuan_GG() = default;
  CJPDTQ_JiSuan_GG(const CJPDTQ_JiSuan_GG&) = delete;
  CJPDTQ_JiSuan_GG& operator=(const CJPDTQ_JiSuan_GG&) = delete;
  ~CJPDTQ_JiSuan_GG() override;

  void Set_JSCS() override;
  // The wall-back distribution laid onto the inclined face: positions along it, pressures normal to it.
  int TouYing_TuYaLiFenBu() override;
  int NeiLi_JiSuan(CJPDTQ_MaoGan_Base* m, CRTF* rtf) override;
  // The combination's earth-pressure diagram on the result canvas; 0 without one.
  int DrawPressureDiagram(CJPDTQ_MaoGan_Base* m);
  // Frame built, solved and its anchor-row forces found; 0 at the first step that fails.
  int JiSuan_GeGou(int slot);
  virtual int Gen_FemData();
  virtual int Gen_InitData();
  virtual int AddJsNode();
  virtual int AddJsLine();
  virtual int AddJsLineGouJian();
  virtual int AddJsNodeLoad();
  virtual int AddJsLineLoad();
  int AddJsLineLoad(int lc);
  // Solves the frame and combines the cases by factors (characteristic: all 1).
  virtual int FemJiSuan();
  int Combine(const double* factors);
  // Normal force of each anchor row (kN, positive pulling the face back) into m_dMaoGanLi[slot].
  int JiSuan_MaoGanLi(int slot);

  float JiSuan_Node_X(int col, int row) const;
  float JiSuan_Node_Y(int col, int row) const;
  int IS_Virtual(int seg, int R, int C, float top, float bottom, float left, float right) const;
  int Get_BH(float& b, float& h, int seg) const;
  int Get_Num_Liang_X() const;

  CJPDTQ_GeGou* Lattice() const;
  int m_nR = 0, m_nC = 0;
  float m_fMinLen = 0.015f;
  double m_dMaoGanLi[40][20] = {};
  CFemEasyH2D* m_pFem = nullptr;          // owned
  CFemDataEasy2D* m_pFemData = nullptr;  // owned
  double m_dFactor[100] = {};

 private:
  int Geometry();
  float m_fTop = 0, m_fBottom = 0, m_fLeft = 0, m_fRight = 0, m_fS = 0, m_fTheta = 0;
  float m_fD[21] = {};
};
