// The prefabricated cantilever and counterfort walls' calculation: the four load
// combinations of a precast wall (Ⅰ traffic or crowd, Ⅳ traffic with impact on the
// parapet, Ⅴ lifting, Ⅵ earthquake) and, for each, the thrust on the imaginary back
// through the heel, the forces on the wall, sliding, overturning and the base.
// The thrust and the outline's weight are worked on the cast-in-place cantilever with the same
// outline (a stem of constant thickness on a level slab); the soil and surcharge on the heel,
// the stability checks and the members are the precast walls' own.
#pragma once

#include <memory>

#include "mfc/cstring.h"
#include "murus/jisuan.h"
#include "murus/prefab.h"

class CDTQ_XuanBi;
// The section of a counterfort element at a depth: the panel alone, or the rib with the panel
// as its flange.
enum JIEMIAN_TYPE : int { JIEMIAN_JUXING = 0, JIEMIAN_TXING = 1 };
namespace murus {
struct PrefabTwin;  // what tells the two precast walls apart
}

class CDTQ_JiSuan_XuanBi_ZP : public CDTQ_JiSuan {
 public:
  using Model = CDTQ_XuanBi_ZP;  // the wall it checks
  CDTQ_JiSuan_XuanBi_ZP();
  ~CDTQ_JiSuan_XuanBi_ZP() override;
#include "murus/jisuan_prefab_twin.inc"

 public:
  // The heel slab as a cantilever from the panel, like the toe.
  int QiangZhong_YanSuan();
  // Depth the panel needs in its socket to hold its root moment, into the book (a concrete grade
  // without a strength to size it by is told there); always 1.
  int QianRu_YanSuan();
  int m_nQiangZhiJian = 1;  // the toe's shear result (the counterfort keeps it in m_nJianOK)

 protected:
  // The member designs of the combination after the stability checks: the slabs and the panel's
  // sections. With stop, 0 at a failed slab without the checks after it.
  int Members(int stop);
  // After the overall stability the panel's socket; with stop, 0 without it after failed sections.
  int Closing(int stop);
};

// One fillet weld on one side of the connecting plate: required and actual length from the
// forces perpendicular (N) and parallel (V) to it.
struct CDTQ_JiSuan_FuBi_ZP_HanFeng {
  // The record's text and its first and last two values are carried with it and read by no
  // calculation.
  CString m_strText = "1.0";
  float m_fValue1 = 0, m_fValue2 = 0;
  float N = 0, V = 0, BetaF = 1.0f, fw = 160.0f, hf = 0;  // kN; fw N/mm², hf mm as set
  float lw = 0, l = 0, he = 0;                              // m
  float m_fValue3 = 0, m_fValue4 = 0;
  // Converts fw and hf to kN/m² and m in place, then sets he, lw and l.
  int Caculate();

 private:
  int StandardUnit();
};

class CDTQ_JiSuan_FuBi_ZP : public CDTQ_JiSuan {
 public:
  using Model = CDTQ_FuBi_ZP;  // the wall it checks
  CDTQ_JiSuan_FuBi_ZP();
  ~CDTQ_JiSuan_FuBi_ZP() override;
#include "murus/jisuan_prefab_twin.inc"

 public:
  // The face panel between the ribs: horizontal slab, vertical strip and the part above the
  // rib top; 1 once designed (the sections' findings are in the book).
  // Hs is the height the panel stands above the base, i its section slot; both work on the
  // combination in progress (0 outside one).
  int MianBan_YanSuan(float Hs, int i);
  // The rib with the panel as its flange at depth d below the top; slot i's verdict, 0 where
  // d has no rib section.
  int LeiBan_YanSuan(float d, int i);
  // Depth of the rib section perpendicular to the panel at d; the panel alone or a T. 0 where d
  // has no section.
  int Get_JieMian_Width(float d, float& W, JIEMIAN_TYPE& kind) const;
  // Shear and moment of one element at depth d: design (mode 0, with γ0) or frequent (mode 1);
  // Me the thrust's part of the moment and Mq the earthquake's, as the combination gives them.
  int Calc_LeiBan_Q_And_M(float d, int unused, float& Q, float& Me, float& Mq, float& M, int mode);
  // The heel slab between the ribs along the wall (continuous or cantilever) under the net
  // vertical pressure at its end, and beyond the rib foot as a cantilever across; 1 once designed
  // (the sections' findings are in the book), 0 where the base takes no compression to design by.
  int QiangZhong_YanSuan();
  // The earlier heel design, kept for comparison: the heel between the ribs as a cantilever
  // from each under its end pressure by the handbook, on the forces of the last analysis and
  // the combination in progress (0 outside one); its verdict.
  int QiangZhong_YanSuan_Old();
  // The welds of the connecting plate under the rib's forces at the panel's foot in the
  // combination in progress (0 outside one).
  int HanFeng_YanSuan();
  int Caculate_HanFeng(float& Lv, float& Lh, float T, float Q, float hf, float fw, float betaF);
  // Every counterfort section goes to the section design through these, the object given its
  // crack bar diameter and limit by the caller; cover in m. The book names the section's height
  // (and its width when not 1 m) and its forces; a section without shear is given no shear
  // check. As is the bending reinforcement (mm²); the section's verdict is returned.
  int PeiJin(DTQ_PJ& pj, float cover, float b, float h, float V, float M, float Vk, float Mk, float& As);
  // Base pressure of the slab designs, design (mode 0) or frequent (other modes): at the toe, at
  // the heel end, at the heel root and at the rib foot's outer end; 0 where the base has lifted off.
  int Calc_DiJi_Sigma(float& toe, float& heel, float& root, float& ribEnd, int mode);
  // The vertical pressure on the heel's end by the handbook's method, design (mode 0) or frequent,
  // on the last combination's forces (kPa).
  int Calc_FuBi_ZhongBan_Special_EndSigma(float& sigma, int mode);
  // A slab strip l long cantilevered under q: its root moment and shear.
  int Calc_ZhongBan_ZongXiang(float q, float l, float& M, float& V);
  int PeiJin(DTQ_PJ_I& pj, float cover, float b, float h, float bf, float hf, float V, float M, float Vk, float Mk,
             float& As);

  int m_nMianBan = 0, m_nLeiBan = 0;
  int m_nJianOK = 1;  // the shear result of the last section that had a shear check
  // The toe root moment the heel's end pressure takes, design (with γ0) and frequent; the heel's
  // reinforcement along the wall at the span (continuous model).
  float m_fMToeD = 0, m_fMToeK = 0, m_fAsQiangZhongKua = 0;
  int m_nLeiBanJieMian[kMaxSec] = {};

 protected:
  // The member designs after the stability checks: the slabs, the face panel and the ribs; with
  // stop, 0 at a failed slab without the checks after it.
  int Members(int stop);
  // After the overall stability the welds; with stop, 0 without them after failed rib sections.
  int Closing(int stop);
};
