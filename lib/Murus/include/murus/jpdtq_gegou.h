// The lattice anchored wall: a grid of concrete beams cast on the inclined
// slope face, horizontal beams along the anchor rows and vertical beams down
// the face, an anchor at every crossing; and the sharing of the earth pressure
// on the face between the beams.
//
// The lattice is laid out flat in the face plane: across the face from the
// left end of the horizontal beams, down the face from the wall top (m).
// Node rows 0..R+1 (0 the top, R+1 the toe), node columns 0..C+1 (0 and C+1
// the overhang ends); node i·(C+2)+j+1; horizontal element i·(C+1)+j+1 in
// node row i; vertical element Nh+i·(C+2)+j+1 below node row i in column j;
// panel r·(C+1)+c+1.
#pragma once

#include <algorithm>
#include <cmath>

#include "mfc/collections.h"
#include "murus/jpdtq_maogan.h"
#include "murus/wallio.h"

// The anchor spring at one lattice node (MN/m).
struct CJP_GG_TanHuang {
  float m_fKt = 15.5f;
  int m_nValue = 1;
};

class CBase_SGT;

class CJPDTQ_GeGou : public CJPDTQ_MaoGan_Base {
 public:
  static constexpr int kMaxPingLiang = 20;
  static constexpr int kMaxNodes = 600;
  // The vertical beams a lattice of R horizontal beams can have: its nodes number from 1 in 600 places.
  static int MaxShuLiang(int R) { return (kMaxNodes - 1) / (std::max(R, 0) + 2) - 2; }

  CJPDTQ_GeGou();
  MURUS_JPDTQ_COPY(CJPDTQ_GeGou)

  // The lattice block; the path-level save puts the identifier before it and the anchored-wall
  // block after it.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_Base::LoadData;
  using CJPDTQ_Base::SaveData;

  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return Height(); }
  float Get_H_Qiang_up() const override { return Height(); }
  float Get_QiangTi_Gama(int buoyant) override { return buoyant ? m_fGamaLiang - 10 : m_fGamaLiang; }
  float GetQiangBeiN1() override { return -m_fPoDu; }
  int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) override;
  int CheckData() override;
  int JPTuCengLayer_to_DTQTuCeng() override;
  int OutJsContent(CRTF* rtf, int& n) override;
  int IsTanXingMaoGan() const override { return m_bTanXing ? 1 : 0; }
  int Get_YiYuan_Data(int& flange, int& one, float& n, float& s, float& b, float& w) override;
  int Cal_BanType() override;
  int Get_Ban_Info() override;

  // The working grid from the input and the anchor rows; run before the grid is used.
  int ReSet_Data();
  float Get_L_X() const;
  float Get_L_Y() const;
  float JiSuan_Length(int element) const;
  float Get_Area_X() const { return m_fPingLiangB * m_fPingLiangH; }
  float Get_Area_Y() const { return m_fShuLiangB * m_fShuLiangH; }
  float Get_Iy_X() const { return m_fPingLiangB * m_fPingLiangH * m_fPingLiangH * m_fPingLiangH / 12; }
  float Get_Iy_Y() const { return m_fShuLiangB * m_fShuLiangH * m_fShuLiangH * m_fShuLiangH / 12; }
  float Get_It_X() const { return TorsionConstant(m_fPingLiangB, m_fPingLiangH); }
  float Get_It_Y() const { return TorsionConstant(m_fShuLiangB, m_fShuLiangH); }
  int GetMtrlPara(float& E, float& nu, float& G) const;
  int Set_K_MG_TO_Model();
  int Form_K_TanHuang();
  static int Form_JianjuArray(CArray<float, float>& values, CString text);
  int IniData_FromZT();
  int Get_MaoGan_BiaoGao(float&, float&) const { return 1; }
  using CJPDTQ_MaoGan_Base::Get_MaoGan_BiaoGao;
  // The lattice elevation laid out flat in the face plane, k drawing units a metre,
  // (x0, y0) its top-left corner in metres; 0 without a canvas.
  virtual int Draw_GeGouDTQ(float k, CBase_SGT* c, float x0, float y0);
  virtual int Draw_MGD_GeGou(float k, CBase_SGT* c, float x0, float y0);
  virtual int Draw_OneMGD_GeGou(float, CBase_SGT* c, float, float, int) { return c ? 1 : 0; }
  virtual int Draw_Liang_GeGou(int plates, float k, CBase_SGT* c, float x0, float y0);
  virtual int Draw_LiangBiaoZhu_GeGou(float k, CBase_SGT* c, float x0, float y0);
  virtual int Draw_LiangNumber_GeGou(float k, CBase_SGT* c, float x0, float y0);
  // The side view in the sketch (mm, origin at the face top).
  int Draw_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, float* px, float* py) override;
  int Draw_QiangTi_CeMianTu(CJPDTQ_Base* wall, CBase_SGT* c, float, float, float*, float*) override;
  int Draw_QiangTi_PingMianTu(CJPDTQ_Base*, CBase_SGT*, float, float, float*, float*) override { return 1; }
  int Draw_PoXian_Face(CJPDTQ_Base* wall, CBase_SGT* c, float x, float y, int) override;
  int Draw_Ban(CBase_SGT* c, float, float) override;
  int Draw_MaoGan(CBase_SGT* c, float x0, float y0) override;
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  // The lattice's anchor design sketch: section, ground, slope, dimensions, layers,
  // the anchors and the rupture line from the beam's foot, drawn from a copy.
  int Draw_MGJianTu(CJPDTQ_MaoGan_Base* wall, CBase_SGT* c) override;

  // Node number of node row i and node column j.
  int NodeNo(int i, int j) const { return i * (m_nShuLiangNum + 2) + j + 1; }

  float m_fPoDu = 0.2f;
  float m_fQiangGao = 10.0f;
  float m_fShuLiangJianJu = 4.0f;
  int m_nPingLiangNum = 3;
  int m_nShuLiangNum = 3;
  float m_fShuLiangB = 0.4f;
  float m_fShuLiangH = 0.8f;
  float m_fPingLiangB = 0.4f;
  float m_fPingLiangH = 0.8f;
  float m_fZuoXuanL = 1.6f;
  float m_fYouXuanL = 1.6f;
  CJP_PeiJinCS m_PeiJinCS;
  float m_fGamaLiang = 25.0f;
  float m_fZeta = 1.2f;
  int m_bTanXing = 1;  // 1 elastic anchor springs, 0 hinged nodes
  float m_fWuCha = 0.015f;
  float m_fPoDu_JS = 0;
  float m_fQiangGao_JS = 0;
  float m_fJianJu_JS[kMaxPingLiang + 1] = {};
  int m_nPingLiangM1 = 0;
  int m_nShuLiangM1 = 0;
  float m_fLiang_JS[6] = {};
  float m_fGamaLiang_JS = 0;
  float m_fZeta_JS = 0;
  float m_fShangL = 0;
  float m_fXiaL = 0;
  // Both end spans and 20 row gaps: one more than the beams.
  float m_fDuanL[kMaxPingLiang + 1] = {};
  int m_bYiYuan_Shu = 0;
  float m_fYiYuanT_Shu = 0.3f, m_fYiYuanB_Shu = 0.3f;
  int m_bYiYuan_Ping = 0;
  float m_fYiYuanT_Ping = 0.3f, m_fYiYuanB_Ping = 0.3f;
  CString m_strJianJu = "1.0,1.0,1.0";
  CJP_GG_TanHuang m_TanHuang_Zuo[30];
  CJP_GG_TanHuang m_TanHuang_Zhong[30];
  CJP_GG_TanHuang m_TanHuang_You[30];
  float m_fK_JieDian[kMaxNodes] = {};

 protected:
  const char* Tag() const override { return "DTQ_JPGG_V10"; }
  const char* SketchSuffix() const override { return "_GG_JT"; }
  const char* ReportSuffix() const override { return "_GG"; }
  const char* DiagramFormat() const override { return "%s_GG_TYL%d.DXF"; }

 private:
  static float TorsionConstant(float b, float h);
  float Height() const { return Get_L_Y() * std::cos(std::atan(m_fPoDu)); }
  // Depth of horizontal beam r (0-based) below the lattice top, along the face.
  float RowDepth(int r) const;
  int Rows() const { return murus::io::Clamp(m_nPingLiangNum, 0, kMaxPingLiang); }
  int Columns() const { return murus::io::Clamp(m_nShuLiangNum, 0, MaxShuLiang(Rows())); }
};

// Puts a pressure profile along the lattice face onto the beams by 45° lines
// from the beam crossings.
class CJP_GG_FenPei {
 public:
  static constexpr int kMaxPoints = 100;
  CJP_GG_FenPei();
  virtual ~CJP_GG_FenPei() = default;

  // The profile: positions along the face (0 at the top, negative below, decreasing)
  // and the values reached from above and left downward. 0 (and nothing taken)
  // for a profile of more points than the tables hold or not in decreasing order.
  int SetData(int n, float* heights, float* upper, float* lower, CJPDTQ_GeGou* lattice);
  int Set_GeGou(CJPDTQ_GeGou* lattice);
  // Six line loads and their ends for one element; a vertical element gets its
  // tributary widths in load[0] and load[3] and its break points recorded.
  int FenPei_XianHeZai(float* load, float* end, int element);
  // Resultant of the profile between the depths y1 and y2 (downward positive).
  float JiFen_YaLi(int n, const float* Z, const float* upper, const float* lower, float y1, float y2, int record);
  int Form_ShuLiang_YaLi(int element);

  float m_fWuCha = 0.015f;
  int m_nPingLiangM1 = 2;
  int m_nShuLiangM1 = 2;
  int m_nBanHang = 4;
  int m_nJieDianHang = 5;
  int m_nBanLie = 4;
  int m_nJieDianLie = 5;
  float m_fJianJu[21];
  float m_fZuoXuanL = 2.0f;
  float m_fYouXuanL = 2.0f;
  float m_fShangL = 2.0f;
  float m_fXiaL = 2.0f;
  int m_nYaLiNum = 0;
  float m_fYaLiY[kMaxPoints] = {};
  float m_fYaLiShang[kMaxPoints] = {};
  float m_fYaLiXia[kMaxPoints] = {};
  int m_nFenBuNum = 0;
  float m_fFenBuWeiZhi[kMaxPoints] = {};
  float m_fFenBuShang[kMaxPoints] = {};
  float m_fFenBuXia[kMaxPoints] = {};
  int m_bHaveBan = 0;

 private:
  struct Panel {
    float W, h, Y0;
    int row, col;
  };
  Panel PanelOf(int p) const;
  // The share of one panel for one element on its border, into three pieces.
  void FenPei_Ban(int panel, int element, int other, float* load, float* end);
  float F(float a, float b);
  int Nh() const { return m_nJieDianHang * m_nBanLie; }
  bool IsBeam(int element) const;
  void Depths(float* Z) const;
};
