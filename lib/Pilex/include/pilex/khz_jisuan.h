// The anti-slide calculations: the common base with its load cases and the
// factors of the module's option set, and the anti-slide pile and pile-plate
// wall calculations on the elastic-support pile of the support library.
//
// Pile frame: depths below the pile top (m), loads positive when they push the
// pile away from the slide (kPa per metre of wall), moments positive when the
// back (slide) side is in tension, displacements positive away from the slide.
#pragma once

#include <cstdio>
#include <memory>

#include "murmsh/Hpz.h"
#include "murus/jisuan.h"
#include "murus/records.h"
#include "pilex/khz_models.h"

class CBase_SGT;

// The option set of the anti-slide module: the retaining-wall factors on the
// module's own option file.
class CKHZ_Option : public CDTQ_Option {
 public:
  static constexpr const char* kHeader = "Varnoth PinwallZhuang Option File V1.0";
  static constexpr const char* kFile = "Pinwall.cfg";
  // From the user's data folder when saved there, else from the program folder.
  int LoadData();
  int SaveData() const;
};

extern CKHZ_Option G_VAV_Option;

namespace pilex {
// Report-script blocks written through the book's own text conversion, so a
// book opened as a converting stream holds them once in its encoding.
int Script(FILE* fp, const char* text);
int ScriptText(FILE* fp, const char* text, unsigned long colour, float factor = 1.0f);
// What the rupture-plane sketch of an earth-pressure figure needs: the model
// whose slope the wedge meets, the computing height h, the heel offset b and
// the back batter, the planes alfa and sita (rad, from the vertical), the
// resultant E with its friction angle delta (rad) and height ze above the heel.
struct EarthFigure {
  CDTQ_Base* model = nullptr;
  float h = 0, b = 0, batter = 0, alfa = 0, sita = 0, E = 0, delta = 0, ze = 0;
};
// The trial curves of the governing engine at (0, y0); 0 without a canvas.
int Draw_TuYaLi_Curves(CBase_SGT* c, const CMurusTuYaLi& engine, bool second, float y0);
// The rupture planes behind the back, the force polygon of the governing wedge
// and the caption with the plane that governs; 0 without a canvas.
int Draw_TuYaLi_Wedge(CBase_SGT* c, const CMurusTuYaLi& engine, bool second, float y0, const EarthFigure& f,
                      const CString& caption);
// The whole figure: curves, the distribution dist over the height, wedge and caption.
int Draw_TuYaLi_Figure(CBase_SGT* c, const CMurusTuYaLi& engine, bool second, float y0, const TYL_FENBU& dist,
                       const EarthFigure& f, const CString& caption);
// A distribution over the height by the retaining-wall diagram at (0, y0).
void Draw_FenBu(CBase_SGT* c, float y0, const TYL_FENBU& dist);
}  // namespace pilex

// Net water pressure at a depth below a top at elevation top: the water behind
// less the water in front, times factor (kPa); always 1.
int VAV_Get_pw(float top, float depth, float levelBack, float levelFront, float* p, float factor);
// The net water pressure added to the ordinates of n load points from depth
// start down; sign 0 subtracts it.
void VAV_AddWater_JiSuanNeiLi(float top, float start, float levelBack, float levelFront, const float* depth, int n,
                              float* above, float* below, float factor, int sign);

// The soil-reaction diagram of a pile at (x, y) with the passive reference
// lines ref1/ref2 in red behind it, on one range symmetric about zero.
void VAV_Draw_TuFanLi(CBase_SGT* c, float x, float y, int n, const float* z, const float* r1, const float* r2,
                      const float* ref1, const float* ref2, const char* caption);

class CKHZ_JiSuan : public CDTQ_JiSuan {
 public:
  CKHZ_JiSuan() = default;
  int Get_GongKuang(CDTQ_Base* m, int* codes, CString* names) override;
  int Set_RongXuXiShu(CDTQ_Base* m, int bDiZhen, int bZhuLi, int bZuHe12) override;
  int Get_JiSuanTiaoJian(CDTQ_Base* m, int code, int& bDiZhen, int& bZhuLi, int& bZuHe12) override;
  using CDTQ_JiSuan::Reset_h0_bDiZheng;
  // The working copy of a case without earthquake loses its earthquake.
  virtual int Reset_h0_bDiZheng(int code, CDTQ_Base* m, float, float, float, int);

  int m_nGongKuang = 0;

 protected:
  // Writes a line in the book in blue (ok) or red.
  void ColourLine(bool ok, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
  // The book of the run, closed by the destructor.
  void OpenBook(const CString& name);
  void CloseBook();

 public:
  ~CKHZ_JiSuan() override { CloseBook(); }
};

namespace pilex {
// What the elastic-support solution of one pile takes from its item (m, kPa, MN/m, mm).
struct PileInput {
  float h1, embed, spacing;
  int layers;
  const float *thick, *gama, *M, *C, *K;
  int method, toe, section;
  float b, h, d;
  int concrete, bar, stirrup;
  float stirrupSpace, cover, tensionAngle, ratio;
  int uniform;
  float A, A1, capK;
  int anchors;
  const CKHZ_MaoGanZhiCheng* supports;
};
// A result point of the pile, read in the pile frame.
struct PilePoint {
  float z, M, V, disp, react;
  // How far the pile has moved toward the face here, which stretches an anchor (mm).
  float Stretch() const { return -disp; }
};
}  // namespace pilex

class CKHZ_JiSuan_PinwallZhuang : public CKHZ_JiSuan {
 public:
  CKHZ_JiSuan_PinwallZhuang();
  ~CKHZ_JiSuan_PinwallZhuang() override;
  // 1 when every case was calculated; 0 when the data is invalid or a case
  // failed (the book says why).
  int JiSuan(CKHZ_PinwallZhuang* m);
  int JiSuan_OneZuhe(int code, int unused);
  int YanSuan(int code, int unused);
  int Cal_TuYaLi(int code, float unused, CKHZ_PinwallZhuang* m);
  int NeiLi_JiSuan(CKHZ_PinwallZhuang* m);
  // The method, maxima, anchor forces (stored in the item per case) and result table.
  void Write_NeiLi(CPile_ShuJu* d, FILE* fp);
  int PeiJin_JiSuan(CKHZ_PinwallZhuang* m);
  // The load figure of a case: for the earth-pressure cases the trial curves, the
  // distribution with the cover's passive values, the rupture plane and the force polygon.
  int Draw_TuYaLi_Tu(CKHZ_PinwallZhuang* m, int code, const char* caption);
  int Draw_TuYaLi_QuXian2_New(CBase_SGT* c, float x, float y, int passive);
  // Moment, shear, displacement and soil reaction with the passive reference lines.
  int Draw_NeiLi(CKHZ_PinwallZhuang* m, int row, const char* caption);
  // The soil column in front of the pile as passive reference lines at the result points.
  void PassiveReference(CKHZ_PinwallZhuang* m, float* upper, float* lower) const;

  // Point table of the load distribution (the engine's).
  TYL_FENBU& FenBu() { return m_TuYaLi.m_TYL_FenBu; }
  int PointNum() const;
  pilex::PilePoint GetPoint(int i) const;
  // Node of the elastic model nearest to depth z.
  int NodeAt(float z) const;

  CPile_ShuJu m_PileShuJu;
  std::unique_ptr<HPZ> m_Hpz;
  float m_fBeiDong_Shang[TYL_FENBU::kMax] = {};
  float m_fBeiDong_Xia[TYL_FENBU::kMax] = {};
  // The factored load table of the current case (kPa, positive pushing away from the slide).
  int m_nLoadNum = 0;
  float m_fLoadZ[TYL_FENBU::kMax] = {}, m_fLoadA[TYL_FENBU::kMax] = {}, m_fLoadB[TYL_FENBU::kMax] = {};
  CString m_strError;  // why the current case could not be calculated
  // Computing height of the last earth-pressure case (m); its resultant is the base's record.
  float m_fTuYaLiH = 0;
  CBase_SGT* m_pCanvas = nullptr;
  CKHZ_PinwallZhuang* m_pModel = nullptr;

 private:
  pilex::PileInput Input(CKHZ_PinwallZhuang* m) const;
};

class CKHZ_JiSuan_ZhuangBan : public CKHZ_JiSuan {
 public:
  CKHZ_JiSuan_ZhuangBan();
  ~CKHZ_JiSuan_ZhuangBan() override;
  int JiSuan(CKHZ_ZhuangBan* m);
  int JiSuan_OneZuhe(int code, int unused);
  int YanSuan(int code, int unused);
  int Cal_TuYaLi(int code, float unused, CKHZ_ZhuangBan* m);
  int NeiLi_JiSuan(CKHZ_ZhuangBan* m);
  void Write_NeiLi(CPile_ShuJu* d, FILE* fp);
  int PeiJin_JiSuan(CKHZ_ZhuangBan* m);
  int Ban_JiSuan(CKHZ_ZhuangBan* m);
  // The load figure of a case by the retaining-wall distribution diagram.
  int Draw_TuYaLi_Tu(CKHZ_ZhuangBan* m, int code, const char* caption);
  int Draw_NeiLi(CKHZ_ZhuangBan* m, int row, const char* caption);

  TYL_FENBU& FenBu() { return m_TuYaLi.m_TYL_FenBu; }
  int PointNum() const;
  pilex::PilePoint GetPoint(int i) const;
  int NodeAt(float z) const;

  CPile_ShuJu m_PileShuJu;
  std::unique_ptr<HPZ> m_Hpz;
  int m_nCurGongKuang = 0;
  int m_nLoadNum = 0;
  float m_fLoadZ[TYL_FENBU::kMax] = {}, m_fLoadA[TYL_FENBU::kMax] = {}, m_fLoadB[TYL_FENBU::kMax] = {};
  CString m_strError;
  float m_fTuYaLiH = 0;
  CBase_SGT* m_pCanvas = nullptr;
  CKHZ_ZhuangBan* m_pModel = nullptr;
  // Lower edge, load and bars of every plate type designed by the last Ban_JiSuan.
  int m_nBanDone = 0;
  float m_fBanZ[CKHZ_ZhuangBan::kMaxBan] = {}, m_fBanP[CKHZ_ZhuangBan::kMaxBan] = {},
        m_fBanM[CKHZ_ZhuangBan::kMaxBan] = {}, m_fBanAs[CKHZ_ZhuangBan::kMaxBan] = {};

 private:
  pilex::PileInput Input(CKHZ_ZhuangBan* m, float* gama) const;
};
