// The pile of the pile-anchor analysis: per load case the loads behind it
// (landslide thrust or Coulomb pressure) and in front of it (remaining
// resistance or passive cover), the staged solution as a beam on elastic
// supports with its anchors, the force envelope over the steps, the toe bearing
// and the reinforcement of every calculation point, into one book and one drawing.
//
// Pile frame: depths below the pile top (m); the support library's signs
// (retained side loads negative, moments and shears as it leaves them).
#pragma once

#include <memory>
#include <vector>

#include "murmsh/Hpz.h"
#include "pilex/zm_jisuan_huapo.h"
#include "pilex/zm_tyl.h"

class CRTF;
class CBase_SGT;
class CCapdesignData;

namespace pilex {
// How the work folder is shown in the desktop's file browser when the pile calculation has
// written its diagnostic files; the program installs it, a headless run shows nothing.
using FolderOpener = void (*)(const char* folder);
void SetFolderOpener(FolderOpener opener);
}  // namespace pilex

// One calculation point: depth, shears (largest positive, smallest negative and
// their copies, kN), moments (the same, kN·m), and bars: face side, back side or
// all bars of a symmetric round pile (mm²), stirrups (mm²/m).
struct CZM_PointRes {
  float z = 0;
  float Vmax = 0, Vmin = 0, Vmax2 = 0, Vmin2 = 0;
  float Mmax = 0, Mmin = 0, Mmax2 = 0, Mmin2 = 0;
  float AsFace = 0, AsBack = 0, Asv = 0;
};

class CZM_JiSuan_Zhuang {
 public:
  CZM_JiSuan_Zhuang();
  virtual ~CZM_JiSuan_Zhuang();
  CZM_JiSuan_Zhuang(const CZM_JiSuan_Zhuang&) = delete;
  CZM_JiSuan_Zhuang& operator=(const CZM_JiSuan_Zhuang&) = delete;

  // The whole calculation; 0 when the input check refuses the model or a case
  // could not be solved (the book says why), else 1.
  int JiSuan(CCapdesignData* m);
  // The layers between the front ground and the fixing point as spring layers, top first; their count.
  int AddTuCengBack(CCapdesignData* m, CSoil_Layer* out) const;

  CCapdesignData* m_pData = nullptr;
  CPile_ShuJu m_ShuJu;
  std::vector<CZM_PointRes> m_BaoLuo;  // envelope of the current case
  std::vector<CZM_PointRes> m_Points;  // largest bars over all cases
  int m_nPointNum = 0;
  HPZ_ZM m_Hpz;
  CZM_JiSuan_TYL m_TYL;
  CZM_JiSuan_HuaPo m_HuaPo;
  float m_fDiLi = 0;  // vertical resultant at the toe of the current step (kN)
  CRTF* m_pRtf = nullptr;
  CBase_SGT* m_pCanvas = nullptr;
  int m_nGongKuang = 0;
  float m_fShengYuH = 0;
  int m_nCaseNum = 0;
  CString m_strCase[4];
  // Cases of this run that could not be solved (each says why in the book and the messages).
  int m_nFailedCases = 0;

 protected:
  // The steps of JiSuan, which alone starts a run.

  // The case names and kinds; the number of cases (2, or 4 with earthquake).
  int Get_GongKuang(CCapdesignData* m, int* kinds, CString* names);
  int JiSuan_OneZuhe(int kind, int unused);
  int YanSuan(int unused1, int unused2);
  int NeiLi_JiSuan(CCapdesignData* m);
  // Factors behind, in front, of the dead and the live pile-top loads of the current case.
  int Get_HZXS(float& behind, float& front, float& dead, float& live) const;
  int Cal_TuYaLi(int, float, CCapdesignData*) { return 1; }
  int Form_BaoLuoRes_Step();
  void Write_NeiLi(int step, CLiMian_ZQSNTShuJu* data, CRTF* rtf);
  int YanSuan_DJCZL(CRTF* rtf);
  // The loads of a step behind and in front of the pile as the supports were given them (the
  // records are those they came from), on one value range; 0 without a canvas.
  int Draw_TuYaLi_Tu(int step, const CTYL_Res* behind, const CTYL_Res* front);
  // Moment, shear, displacement and soil-reaction figures of a step of a case, with its title;
  // 0 without a canvas.
  int Draw_NeiLi(CCapdesignData* m, int gongKuang, int step, const char* title);
  int PeiJin_JiSuan(CCapdesignData* m);
  // Two pairs of curves over the depths z on one value range, the second pair in colour 1
  // without captions; 0 without a canvas.
  static int Draw_NeiLi_QuXian2(CBase_SGT* c, float x, float y, int n, const float* z, const float* a1, const float* a2,
                                const float* b1, const float* b2, const char* title);

 private:
  bool Seismic() const { return m_nGongKuang >= 2; }
  bool Landslide() const { return m_nGongKuang == 0 || m_nGongKuang == 2; }
  float Factor(int entry, bool withPartial) const;
  static void CopyLayer(const CZM_TuCengLayer& L, CSoil_Layer& s, int crossSlope);
  void Draw_Envelope(int steps);
  void Summary();
  // Diagnostic text files of the current case (only with the model's switch on).
  CString TxtPath(bool nodes) const;
  void Txt_Layers();
  void Txt_Nodes(int step);
};
