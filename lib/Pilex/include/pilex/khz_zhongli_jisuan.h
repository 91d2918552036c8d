// The gravity anti-slide wall and the masonry wall held down by prestressed
// anchors: per load case the thrust of the slide or the Coulomb pressure, the
// forces on the wall, sliding, overturning, base pressure and the masonry
// sections, with the book and case drawings. Each calculation holds its own
// data and results; the work they do alike is shared as common operations.
//
// Wall frame: origin at the top corner of the face, x toward the slide, y up.
#pragma once

#include <memory>

#include "pilex/khz_jisuan.h"

class CKHZ_JiSuan_ZhongLi : public CKHZ_JiSuan {
 public:
  int JiSuan(CKHZ_ZhongLi* m);
  int JiSuan_OneZuhe(int code, int final);
  int YanSuan(int code, int stop);
  // The automatic design of one case on the wall in place: 0 when no top
  // width up to 10 m satisfies it.
  int SheJi(int code);
  int Ini_JieMian();
  int Reset_ChiCun();
  // One design step for each check that failed.
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JiChu();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();
  // Steps of the stepped foundation for the wall's base width and the ground's cross slope.
  int Cal_TaiJieChiCun();
  int m_bTaiJieKuan = 1;
  float m_fZn_TaiJie = 0;
  float m_fSheJiBuChang = 100;

  int Set_RongXuYingLi(CKHZ_ZhongLi* m);
  // The wall's area, weight and centroid, its foundation's (centroid from the wall toe), the heel and the toe.
  int Get_JiSuanCanShu(CKHZ_ZhongLi* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj,
                       float& xh, float& yh, float& xt, float& yt);
  // The water on the face, on the back and on the base (or the whole foundation): X, Y and their point.
  int Get_Force_Shui(CKHZ_ZhongLi* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb,
                     float& Xd, float& Yd, float& xd, float& yd);
  // The horizontal seismic force of the wall above a section (h <= 0: the whole wall with its
  // foundation); Fy, the vertical one, is 0.
  int Get_Force_DiZhen(CKHZ_ZhongLi* m, float h, float& Fe, float& Fy, float& xe, float& ye);
  int Cal_TuYaLi(int code, float h, CKHZ_ZhongLi* m);
  int LiXi_JiSuan(CKHZ_ZhongLi* m, FILE* fp);
  int HuaYi_YanSuan(CKHZ_ZhongLi* m);
  int QingFu_YanSuan(CKHZ_ZhongLi* m);
  int DiJi_YanSuan(CKHZ_ZhongLi* m);
  int JiChu_YanSuan(CKHZ_ZhongLi* m);
  int JieMian_YanSuan(CKHZ_ZhongLi* m, float hTop, float h, int level);
  // The earth-pressure figure of a level (0 whole wall, 8000 lower 1, above the toe steps) and the
  // thrust figure of case 0; 0 without a canvas.
  int Draw_TuYaLi_Tu(CKHZ_ZhongLi* m, int level, const char* title);
  int Draw_TuiLi(CKHZ_ZhongLi* m);

  CKHZ_ZhongLi* m_pQiang = nullptr;
  // Allowable stresses of the masonry (kPa): compression, shear, tension, bending tension.
  float m_fYa = 0, m_fJian = 0, m_fLa = 0, m_fWanLa = 0;
  // Weights and geometry of the case.
  float m_fA = 0, m_fW = 0, m_fXw = 0, m_fYw = 0, m_fXh = 0, m_fYh = 0, m_fXt = 0, m_fYt = 0, m_fB = 0;
  float m_fAj = 0, m_fWj = 0, m_fXj = 0, m_fYj = 0;  // base slab, centroid from the wall toe
  float m_fDiBanAs = 0;                              // slab bars, mm2/m
  int m_bJiChuJian = 1, m_bJiChuLa = 1, m_bSunTou = 1;
  float m_fDingZai = 0, m_fDingZaiX = 0, m_fDingZaiY = 0, m_fDingTu = 0, m_fDingTuX = 0, m_fDingTuY = 0;
  // The soil wedge between the back and a second rupture plane, and its centroid; 0 without the plane.
  float m_fTuXie = 0, m_fTuXieX = 0, m_fTuXieY = 0;
  float m_fFe = 0, m_fXe = 0, m_fYe = 0;
  // Water on the face, the back and the base: X, Y, x, y.
  float m_fWf[4] = {}, m_fWb[4] = {}, m_fWd[4] = {};
  // Governing thrust or pressure: E, Ex, Ey, Zy above the heel, rupture angles.
  float m_fE = 0, m_fEx_ = 0, m_fEy = 0, m_fZy = 0, m_fSita1 = 0, m_fSita2 = 0;
  // Check results of the case.
  float m_fT = 0, m_fR = 0, m_fKc_ = 0, m_fT2 = 0, m_fR2 = 0, m_fKc2 = 0;
  float m_fMo = 0, m_fMr = 0, m_fK0_ = 0;
  float m_fN = 0, m_fM = 0, m_fBw = 0, m_fE0 = 0, m_fZn = 0, m_fSigmaToe = 0, m_fSigmaHeel = 0;
  float m_fWn = 0, m_fEn = 0;
  bool m_bInclinedN = false;
  struct Section {
    float h = 0, B = 0, e = 0, Zn = 0, s1 = 0, s2 = 0, tau = 0;
    bool ok = true;
  } m_JieMian[2];
  int m_bHuaDong = 1, m_bQingFu = 1, m_bDiJi = 1, m_bJiChu = 1, m_bJieMianOK = 1;
  CBase_SGT* m_pCanvas = nullptr;

  // What the shared masonry-wall operations reach of the run.
  using Model = CKHZ_ZhongLi;
  static constexpr bool kYuYingLi = false;
  using CKHZ_JiSuan::ColourLine;
  using CKHZ_JiSuan::OpenBook;
  using CKHZ_JiSuan::CloseBook;
  std::unique_ptr<CKHZ_ZhongLi> Copy(const CKHZ_ZhongLi* m) const;
  // The wall's shear key when it acts, and switching it off for a section.
  const CKHZ_ZhongLi* Key(const CKHZ_ZhongLi* m) const;
  void KeyOff(CKHZ_ZhongLi* m) const;
  void CheckModel(CKHZ_ZhongLi* m) const;
  void Echo(CKHZ_ZhongLi* m, FILE* fp) const;
  // Why the wall cannot be calculated, empty when it can.
  CString CheckData(CKHZ_ZhongLi* m) const;
  // Loads on the wall top besides the soil: none.
  void TopLoad(CKHZ_ZhongLi*, FILE*) {}
};

// The masonry wall held down by vertical prestressed anchors near its back.
class CKHZ_JiSuan_YuYingLi : public CKHZ_JiSuan {
 public:
  int JiSuan(CKHZ_YuYingLi* m);
  // The soil on the top with the anchors' prestress per metre, and its point.
  float m_fDingTuYuLa = 0, m_fDingTuYuLaX = 0, m_fDingTuYuLaY = 0;
  int JiSuan_OneZuhe(int code, int final);
  int YanSuan(int code, int stop);
  // The automatic design of one case on the wall in place: 0 when no top
  // width up to 10 m satisfies it.
  int SheJi(int code);
  int Ini_JieMian();
  int Reset_ChiCun();
  // One design step for each check that failed.
  int Reset_ChiCun_HuaYi();
  int Reset_ChiCun_QingFu();
  int Reset_ChiCun_DiJi();
  int Reset_ChiCun_JieMian();
  int Tell_ManZu();
  float m_fSheJiBuChang = 100;

  int Set_RongXuYingLi(CKHZ_YuYingLi* m);
  // The wall's area, weight and centroid, its foundation's (centroid from the wall toe), the heel and the toe.
  int Get_JiSuanCanShu(CKHZ_YuYingLi* m, float& A, float& W, float& xW, float& yW, float& Aj, float& Wj, float& xj, float& yj,
                       float& xh, float& yh, float& xt, float& yt);
  // The water on the face, on the back and on the base (or the whole foundation): X, Y and their point.
  int Get_Force_Shui(CKHZ_YuYingLi* m, float& Xf, float& Yf, float& xf, float& yf, float& Xb, float& Yb, float& xb, float& yb,
                     float& Xd, float& Yd, float& xd, float& yd);
  // The horizontal seismic force of the wall above a section (h <= 0: the whole wall with its
  // foundation); Fy, the vertical one, is 0.
  int Get_Force_DiZhen(CKHZ_YuYingLi* m, float h, float& Fe, float& Fy, float& xe, float& ye);
  int Cal_TuYaLi(int code, float h, CKHZ_YuYingLi* m);
  int LiXi_JiSuan(CKHZ_YuYingLi* m, FILE* fp);
  int HuaYi_YanSuan(CKHZ_YuYingLi* m);
  int QingFu_YanSuan(CKHZ_YuYingLi* m);
  int DiJi_YanSuan(CKHZ_YuYingLi* m);
  int JieMian_YanSuan(CKHZ_YuYingLi* m, float hTop, float h, int level);
  // The earth-pressure figure of a level (0 whole wall, 8000 lower 1, above the toe steps) and the
  // thrust figure of case 0; 0 without a canvas.
  int Draw_TuYaLi_Tu(CKHZ_YuYingLi* m, int level, const char* title);
  int Draw_TuiLi(CKHZ_YuYingLi* m);

  CKHZ_YuYingLi* m_pQiang = nullptr;
  // Allowable stresses of the masonry (kPa): compression, shear, tension, bending tension.
  float m_fYa = 0, m_fJian = 0, m_fLa = 0, m_fWanLa = 0;
  // Weights and geometry of the case.
  float m_fA = 0, m_fW = 0, m_fXw = 0, m_fYw = 0, m_fXh = 0, m_fYh = 0, m_fXt = 0, m_fYt = 0, m_fB = 0;
  float m_fAj = 0, m_fWj = 0, m_fXj = 0, m_fYj = 0;  // base slab, centroid from the wall toe
  float m_fDingZai = 0, m_fDingZaiX = 0, m_fDingZaiY = 0, m_fDingTu = 0, m_fDingTuX = 0, m_fDingTuY = 0;
  // The soil wedge between the back and a second rupture plane, and its centroid; 0 without the plane.
  float m_fTuXie = 0, m_fTuXieX = 0, m_fTuXieY = 0;
  float m_fFe = 0, m_fXe = 0, m_fYe = 0;
  // Water on the face, the back and the base: X, Y, x, y.
  float m_fWf[4] = {}, m_fWb[4] = {}, m_fWd[4] = {};
  // Governing thrust or pressure: E, Ex, Ey, Zy above the heel, rupture angles.
  float m_fE = 0, m_fEx_ = 0, m_fEy = 0, m_fZy = 0, m_fSita1 = 0, m_fSita2 = 0;
  // Check results of the case.
  float m_fT = 0, m_fR = 0, m_fKc_ = 0, m_fT2 = 0, m_fR2 = 0, m_fKc2 = 0;
  float m_fMo = 0, m_fMr = 0, m_fK0_ = 0;
  float m_fN = 0, m_fM = 0, m_fBw = 0, m_fE0 = 0, m_fZn = 0, m_fSigmaToe = 0, m_fSigmaHeel = 0;
  float m_fWn = 0, m_fEn = 0;
  bool m_bInclinedN = false;
  struct Section {
    float h = 0, B = 0, e = 0, Zn = 0, s1 = 0, s2 = 0, tau = 0;
    bool ok = true;
  } m_JieMian[2];
  int m_bHuaDong = 1, m_bQingFu = 1, m_bDiJi = 1, m_bJieMianOK = 1;
  CBase_SGT* m_pCanvas = nullptr;

  // What the shared masonry-wall operations reach of the run.
  using Model = CKHZ_YuYingLi;
  static constexpr bool kYuYingLi = true;
  using CKHZ_JiSuan::ColourLine;
  using CKHZ_JiSuan::OpenBook;
  using CKHZ_JiSuan::CloseBook;
  std::unique_ptr<CKHZ_YuYingLi> Copy(const CKHZ_YuYingLi* m) const;
  // The wall has no shear key.
  const CKHZ_ZhongLi* Key(const CKHZ_YuYingLi*) const { return nullptr; }
  void KeyOff(CKHZ_YuYingLi*) const {}
  void CheckModel(CKHZ_YuYingLi* m) const;
  void Echo(CKHZ_YuYingLi* m, FILE* fp) const;
  CString CheckData(CKHZ_YuYingLi* m) const;
  // The anchors' prestress on the wall top with the soil there.
  void TopLoad(CKHZ_YuYingLi* m, FILE* fp);
};
