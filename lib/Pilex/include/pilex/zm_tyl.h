// Earth pressure of the pile-anchor analysis: the soil behind the pile (and in
// front of it) described as the retained soil of a retaining wall and handed
// to the retaining-wall library's engines — layered Coulomb behind, Rankine
// passive for the cover soil in front.
//
// Depths are below the pile top (m), forces per metre of width (kN), angles in
// radians, pressures kPa.
#pragma once

#include <cstdio>
#include <memory>

#include "murus/dtq_base.h"
#include "murus/tuyali.h"
#include "pilex/huapo.h"

class CRTF;
class CBase_SGT;
class CCapdesignData;
class CZM_TuCengLayer;

// Resultant of an earth-pressure or thrust calculation with its load diagram:
// between points k and k + 1 the intensity runs from fQ2[k] to fQ1[k + 1].
struct CTYL_Res {
  static constexpr int kMax = 100;
  float fEa = 0, fEx = 0, fEy = 0;
  float fZy = 0;  // height of the point of action above the bottom of the loaded range (m)
  float fZx = 0;  // lever arm from the wall toe (wall records only)
  float fAngle = 0;
  float fPoLieJiao1 = 0, fPoLieJiao2 = 0;
  int nDiErPoLie = 0;
  int n = 0;
  float fh[kMax] = {};
  float fQ1[kMax] = {};
  float fQ2[kMax] = {};
  // Appends a point; 0 once the diagram is full (nothing changed).
  int Add(float h, float q1, float q2);
  int Get_HeLi(int, float*, float*, float*, float&, float&, float&) { return 1; }
};

// The layered Coulomb engine in the form of the pile-anchor analysis: the
// submerged part of a trial wedge is bounded by the water line behind the
// structure (a polyline, not a level), and the distribution carries no water
// pressure (the pile and wall calculations add the water themselves).
class CMurusTuYaLi_ZM : public CMurusTuYaLi_DCT {
 public:
  static constexpr int kMaxShuiMian = 20;
  float Get_FenBuLi(CDTQ_Base* m, float H, float b, float alfa0, float Ea, float alfa, float sita) override;

  CCapdesignData* m_pData = nullptr;
  float m_fShuiMian = 0;  // where the water line meets the back, in the wall model's vertical frame
  int m_nShuiMian = 0;
  CHuaMianXianDuan m_ShuiMian[kMaxShuiMian];

 protected:
  int Get_Area(CDTQ_Base* m, float H, float xh, float yh, float d, float e, float& A, float& Aw, float& L) override;
};

namespace pilex {
// Layers of the list `layers` (from the fixing point upward) between heights
// z0 and z1 above the fixing point, written top first into the wall model
// from its layer `first` on; the submerged unit weight is the buoyant one for
// the back list, the unit weight for the embedded list. Every layer is taken
// (the stored lists hold 20 each). Returns the count written.
int ClipZmLayers(const CZM_TuCengLayer* layers, int n, float z0, float z1, CDTQ_Base* out, int first, bool buoyant);
}  // namespace pilex

class CZM_JiSuan_TYL {
 public:
  CZM_JiSuan_TYL();
  virtual ~CZM_JiSuan_TYL();
  CZM_JiSuan_TYL(const CZM_JiSuan_TYL&) = delete;
  CZM_JiSuan_TYL& operator=(const CZM_JiSuan_TYL&) = delete;

  int InitData() { return 1; }
  // Active pressure behind the pile into m_ResZH; the book may be null.
  int Cal_TYL_ZH(CRTF* rtf, int seismic);
  // Passive pressure of a cover a deep in front of the pile into m_ResZQ.
  int Cal_TYL_ZQ(float a, CRTF* rtf, int seismic);

  // Active pressure behind the wall between the piles into m_ResQB (second
  // rupture plane checked behind a back leaning into the soil); passive pressure
  // of the ground in front of the wall into m_ResQQ.
  int Cal_TYL_QB(CRTF* rtf, FILE* trace, int seismic, int);
  int Cal_TYL_QQ(CRTF* rtf, int seismic);
  // The figures of the last calculation behind the pile or the wall in a row from
  // (x0, y0), drawing units of mm: the trial wedges, the distribution, the planes with
  // the resultant and the force polygon; 0 without a canvas. The wall's row is drawn in
  // colour 7 and gives the caller's pen back as it found it. The passive cover in front has
  // no wedge to show.
  int Draw_TYL_ZH(float x0, float y0, CBase_SGT* c);
  int Draw_TYL_QH(float x0, float y0, CBase_SGT* c);
  int Draw_TYL_ZQ(float, float, CBase_SGT*) { return 1; }
  // The row's four figures. The distribution's depths are turned into heights in the
  // caller's list, so a list drawn twice comes out the other way up the second time.
  int Draw_TuYaLi_QuXian1(CBase_SGT* c, float x, float y, int n, float* angles, float* Ea, float* Ex, float* Ey,
                          int second);
  int Draw_TuYaLi_QuXian2(CBase_SGT* c, float x, float y, int n, float* depths, float* upper, float* lower);
  // The model with the planes from its heel at fa and fb (radians off the vertical) and the
  // resultant E from the direction psiE at Zy above the heel; a plane that misses the
  // ground is left out.
  int Draw_PoLieMian(float x, float y, float size, CDTQ_Base* wall, float H, float b, float m, float fa, float fb,
                     float E, float psiE, float Zy, CBase_SGT* c);
  // 0 and nothing drawn for fewer than three forces.
  int Draw_LiDuoBianXing(float x, float y, float size, int n, float* forces, float* directions, CBase_SGT* c,
                         int withRc);
  // The ground line of a model with its surcharge strips; schematic strips show the highway
  // load class by their height.
  int Draw_PoXian(CDTQ_Base* wall, CBase_SGT* c, float x, float y, int schematic);
  // Corner points of the model's wall part as they stand (room for 11).
  int GetQiangJiaoDian(float* x, float* y);

  // Wall models of the soil behind the pile, behind the wall, and of the covers in front.
  int GetDTQ_ZhuangHou(CDTQ_Base* t, int seismic);
  int GetDTQ_QiangHou(float Hw, CDTQ_Base* t, int seismic);
  int GetDTQ_ZhuangQian(CDTQ_Base* t, float a, int seismic);
  int GetDTQ_QiangQian(CDTQ_Base* t, float a, int seismic);
  // A point at a water level inside the behind diagram; 0 when none was added.
  int AddSWPt(float z);
  // The water level (m above the pile top, negative below it) where the water line
  // behind the pile meets the second rupture plane of a wall Hw high whose plane
  // stands theta2 (radians) off the vertical at the heel; -1000 when they do not meet.
  float Get_ShuiWei_BG(float Hw, float theta2) const;
  // Hands an engine the water surface behind a wall Hw high: its level where the water line
  // meets the wall back and the line from there into the soil; 1.
  int Get_ShuiMian(float Hw, CMurusTuYaLi_ZM* e) const;
  // The soil of a wall model as the book lists it: layers, ground segments, start and
  // cross slope; 1.
  int printDTQ(CRTF* rtf, const CDTQ_Base& wall) const;
  // A wall model readied for one of the eight load cases of a railway wall: train loads
  // turned into soil columns, the seismic data dropped below case 4, and the ground loads
  // the case leaves out (all of them in cases 0 and 4, the second in 2 and 6, the first
  // in 3 and 7) taken off; 1.
  int Reset_h0_bDiZheng(int gk, CDTQ_Base* wall);
  // The front model for a cover a deep, without its seismic data; 1.
  int Get_JiaQuan_TuCeng(float a, float, float, float);

  CCapdesignData* m_pData = nullptr;
  std::unique_ptr<CDTQ_Base> m_DTQ_Hou, m_DTQ_Qian;
  float m_fH = 0, m_fX0 = 0, m_fAlfa = 0, m_fDeltaR = 0;
  float m_fEa = 0, m_fEx = 0, m_fEy = 0, m_fZy = 0;
  float m_fEa1 = 0, m_fEx1 = 0, m_fEy1 = 0, m_fPoLieJiao1 = 0, m_fZy1 = 0;
  float m_fEa2 = 0, m_fEx2 = 0, m_fEy2 = 0, m_fPoLieJiao2 = 0, m_fPoLieJiao21 = 0, m_fZy2 = 0;
  std::unique_ptr<CMurusTuYaLi_ZM> m_TuYaLi1, m_TuYaLi2;
  std::unique_ptr<CMurusTuYaLi_LangKen> m_LangKen;
  int m_bDiErPoLie = 0;
  CTYL_Res m_ResZH, m_ResQB, m_ResZQ, m_ResQQ;

 private:
  int Draw_TYL(float x0, float y0, CBase_SGT* c, float m);
  void Environment(CDTQ_Base* t, int seismic) const;
  void Seismic(CDTQ_Base* t, int seismic) const;
  void GroundLine(CDTQ_Base* t, float xs) const;
  // A fresh engine with the model's water line from the back of the structure on.
  std::unique_ptr<CMurusTuYaLi_ZM> Engine(float level) const;
  // The layers of the embedded list appended below the fixing point down to depth r below it.
  int ExtendBelow(CDTQ_Base* t, int first, float r) const;
};
