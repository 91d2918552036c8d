// Landslide thrust of the pile-anchor analysis: the landslide built from the
// pile-anchor model (x from the pile away into the slide, y up from the pile
// top), the remaining sliding force carried block by block down to the pile by
// the transfer-coefficient method, the search of the most unfavourable slip
// surface, and the loads this puts on the pile: the thrust behind it (with the
// earth pressure of the soil below the slip surface) and the remaining
// resistance in front of it, each as a load diagram over depth below the pile top.
//
// Forces per metre of width (kN), angles in radians, depths m.
#pragma once

#include <memory>

#include "pilex/zm_huapo.h"
#include "pilex/zm_tyl.h"

class CRTF;
class CBase_SGT;
class CCapdesignData;

namespace pilex {
// The loads of a ground segment starting at abscissa x0 at `angle` (rad) as point loads of
// target, distributed loads cut at the vertices of the slip surface given; the part of a load
// beyond the slip surface's last vertex is left out, and pieces beyond the segment's room join
// its last one. Returns the count.
int CutGroundLoads(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0, float angle,
                   const CHuaMianXianDuan* slip, int slipNum);

// A slide body: ground line and slip line as points (x from 0 away from the pile, m;
// absolute elevations, m), drawn at `scale` units per metre with the first ground
// point at (x, y); the block boundaries go up from each slip vertex to the ground
// (its last segment carried on by 100 m). With block arrays (in the order of the
// calculation, the far block first) each slip segment carries the thrust leaving
// its block: an arrow towards the pile along the block's angle theta (rad) with the
// angle and the force (kN). `rise` > 0 ends a block boundary's search for the ground that
// many metres above its vertex. Returns 1; 0 without a canvas.
int DrawSlideBody(CBase_SGT* c, int nGround, const float* xg, const float* yg, int nSlip, const float* xs,
                  const float* ys, const float* thrust, const float* theta, float x, float y, float scale,
                  float rise = 0);

// One block of the pile-anchor landslide (segment i, 0-based) with the thrust P at angle beta
// from the block above; theta and E of the block out, report lines into fp when given.
// `method` 0 puts the safety factor on the driving forces, any other value on the resistance;
// `kh` is the horizontal seismic coefficient of a landslide with its seismic option set.
int ZmBlock(CZM_HuaPo* h, int i, float beta, float P, float& theta, float& E, int method, float kh, FILE* fp);
}  // namespace pilex

class CZM_JiSuan_HuaPo {
 public:
  CZM_JiSuan_HuaPo() = default;
  virtual ~CZM_JiSuan_HuaPo();
  CZM_JiSuan_HuaPo(const CZM_JiSuan_HuaPo&) = delete;
  CZM_JiSuan_HuaPo& operator=(const CZM_JiSuan_HuaPo&) = delete;

  // Fills a fresh landslide from the model; 1.
  int Get_HuaPo(CZM_HuaPo* h, int seismic);
  // The loads of a model ground segment as point loads of the landslide's segment,
  // distributed loads cut at the slip-surface vertices (pieces beyond the segment's room
  // are merged into its last one). Returns the count.
  int Get_PoXianHeZai(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0, float angle);
  int Cal_XiaHuaLi_OneKuai(CZM_HuaPo* h, int block, float beta, float P, float& theta, float& E, FILE* fp);
  // All blocks from the far end to the pile; the thrust leaving the last block.
  float Cal_XiaHuaLi(CZM_HuaPo* h, FILE* fp);
  // The most unfavourable slip surface into h; 0 when stopped or refused.
  int SouSuo(CZM_HuaPo* h);
  // The cohesion or friction angle of the chosen segment (0: all) for which the thrust at the
  // pile vanishes (within 1 kN) into h; 0, h unchanged, when no value in range gets there.
  int SouSuo_CFai(CZM_HuaPo* h);
  // The safety factor at which the thrust vanishes; h keeps its own. converged false when the
  // iteration ran out of steps.
  float ZeroThrustK(CZM_HuaPo* h, bool& converged);
  // The landslide-thrust book of h's calculation target (0 to 3) under its first result
  // entry, with its calculation sketch; 0 when the back calculation fails, else 1.
  int TuiLiJiSuan(CZM_HuaPo* h);

  // Thrust behind the pile into m_ResZhuangHou; remaining resistance in front
  // for a cover x thick above the fixing point into m_ResZhuangQian. 1.
  int Cal_HuPoTuiLi(CRTF* rtf, int seismic);
  int Cal_HuPoTuiLi_Qian(CRTF* rtf, float cover);
  // Thrust behind the wall between the piles into m_ResQiangHou (levers from the
  // wall toe), with the earth pressure of the soil below the slip surface in
  // m_ResQiangTYL and m_bTuYaLi set when the wall base lies below it; remaining
  // resistance in front of the wall for a cover x thick into m_ResQiangQian. 1.
  int Cal_HuPoTuiLi_Qiang(CRTF* rtf, int seismic);
  int Cal_HuPoTuiLi_QiangQian(CRTF* rtf, float cover);
  // Two-point diagram of force P over length h (behind: from the ground line's
  // start down to the slip surface's; in front: the last h above the fixing point).
  int Get_HuaPo_FenBuLi(float P, float h, CTYL_Res* r, int front);
  // The part of a diagram between depths from and to into m_Cut; its resultant and centroid depth.
  int Get_TYL_Res(int n, const float* fh, const float* fQ1, const float* fQ2, float from, float to, float& E,
                  float& zc);

  // The landslide of the last thrust entry with its remaining sliding forces, its top 200
  // below the canvas's origin (x and y are not read); 0 without a canvas or a landslide.
  int Draw_HuPoTuiLi(float x, float y, CBase_SGT* c);
  // The landslide of the last thrust entry with its block thrusts, at 500 units per
  // metre, the pile top at (x, y); 0 without a canvas or a landslide.
  int Draw_HuaPoTi(CBase_SGT* c, float x, float y);
  // The boundary thrusts of h against the slip surface's vertex abscissas, 1000 units per metre,
  // with its grid, values and title; 1 (nothing drawn without a canvas or a surface).
  int Draw_LeftE_QuXian(CZM_HuaPo* h, CBase_SGT* c);

  CCapdesignData* m_pData = nullptr;
  std::unique_ptr<CZM_HuaPo> m_pHuaPo;
  CTYL_Res m_Cut;
  CTYL_Res m_TuiLi;
  int m_bTuYaLi = 0;
  float m_fKuaiTuiLi[pilex::kHuaPoMaxSegments] = {};
  float m_fKuaiJiaoDu[pilex::kHuaPoMaxSegments] = {};
  CTYL_Res m_ResZhuangHou, m_ResQiangHou, m_ResZhuangQian, m_ResQiangQian, m_ResQiangTYL;

 private:
  // The thrust of a trial surface, every block through this object's block routine.
  float Thrust(CHuaPo* h);
  // Builds and runs the landslide of the model by its target; h, the thrust's range below the top.
  void RunLandslide(CRTF* rtf, int seismic, float& h);
  // Depth of the thrust's point of action below the top of its range, by the distribution shape.
  float ActionDepth() const;
};
