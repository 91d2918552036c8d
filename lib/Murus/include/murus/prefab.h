// Prefabricated cantilever and counterfort walls: a precast panel set into a
// cast-in-place foundation slab (counterfort: with a precast rib behind it).
// Cross-section origin at the top of the panel's front face, x toward the fill.
#pragma once

#include "murus/walls.h"

class CBase_SGT;

class CDTQ_XuanBi_ZP : public CDTQ_Wall {
 public:
  static constexpr int kMaxChongJi = 10;
  CDTQ_XuanBi_ZP();
  MURUS_WALL_COPY(CDTQ_XuanBi_ZP)
  const char* WriteTag() const override { return "DTQ_XBZP_V10"; }
  const char* ReadTag() const override { return "DTQ_XBZP_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  // The stream forms carry only the type's own blocks.
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  int SetFileName(CString name) override;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_fH; }
  int Get_PoXian_ZTWD(float* x, float* y) override;
  float Get_QiangTi_Gama(int submerged) override { return submerged ? m_fGamaHNT - 10 : m_fGamaHNT; }
  virtual int Draw_JianTu(CBase_SGT* canvas, float x0, float y0, float scale);
  virtual int Draw_LiMian(CBase_SGT* canvas, float x0, float y0, float scale);
  virtual int Draw_PingMian(CBase_SGT* canvas, float x0, float y0, float scale);
  virtual int Draw_DiaoZhuang(CBase_SGT* canvas, float x0, float y0, float scale);
  virtual void Check_XieTiaoXing() {}
  virtual int IsValidData() const;

  int Init_LoadGroup(int method);
  void Fill_Added_Variant();
  // Deletes the result files of the item: names rebuilt from the item's stem, in the work folder only.
  int Delete_Old_Result();
  float Get_B_JiChu() const;
  static float Get_JiDi_PoJiao(float n);
  int GetSection(float* depth);
  int Get_MianBan_G(float& weight, float& xc, float& yc) const;
  int Get_JiChu_G(float& weight, float& xc, float& yc) const;
  float Get_H_QangZhi() const;
  float Get_H_QangZhong() const;
  float Get_Wtu_Hi(float depth, float& xc, float& yc) const;
  // The first slope segment with its surcharge columns; (x0, y0) the panel's top back corner.
  int Draw_TuZhu(CBase_SGT* canvas, float x0, float y0, float scale);
  // The same, only the surcharges of the combination being calculated (m_nCurZuHe).
  int Draw_TuZhu_Out(CBase_SGT* canvas, float x0, float y0, float scale);
  int Draw_FangZhuangLanGan(CBase_SGT* canvas, float x0, float y0, float scale);
  // 1 when the overall stability is not checked (nothing to draw), else 0.
  int Draw_Slipcal_DTQ(CBase_SGT* canvas);
  void SetCurDimStyle(CBase_SGT* canvas) const;
  // Lifting check of the panel along its height (results kept in m_fDZ_*) and along its length.
  int Cal_XuanTiaoBan(CBase_SGT* canvas, float a, float b, float c, float d, float e, float& Mpos, float& Mneg,
                      float& Qpos, float& Qneg);
  int Cal_XuanTiaoBan(CBase_SGT* canvas, float a, float b, float c, float& Mpos, float& Mneg, float& Qpos,
                      float& Qneg);

  float m_fY_ZhongDi = 0;
  float m_fDiaoZhuangTu_Y = 0;
  int m_nCurZuHe = 0;
  float m_fDZ_M[8] = {}, m_fDZ_Q[8] = {}, m_fDZ_X[4] = {};
  int m_nGuiFanYiJu = 1, m_nGouZaoXingShi = 0;
  float m_fH = 6.0f, m_fHs = 5.0f, m_fB1 = 0.5f, m_fB2 = 2.0f, m_fT = 0.4f, m_fBx = 2.0f;
  float m_fJiDiJiao = 5.0f, m_fJiDiPo = 0.1f, m_fChiCaoJuZhi = 0, m_fHc = 0.5f, m_fM1 = 1.0f, m_fBc = 0.6f;
  float m_fHk = 0.15f, m_fLanGanGao = 1.0f, m_fZengDaXiShu = 1.0f;
  int m_nHNT_GB = 3, m_nZongJin_GB = 3, m_nGuJin = 2, m_nHNT_GL = 3, m_nZongJin_GL = 3;
  float m_fD_MianBan = 20, m_fD_DiBan = 20, m_fD_LeiBan = 20, m_fAs = 50;
  int m_nBaoLiu = 0;
  float m_fLieFengXianZhi = 0.2f;
  int m_nChongJiNum = 2;
  float m_fChongJiP[kMaxChongJi], m_fChongJiH[kMaxChongJi];
  float m_fA1 = 0.5f, m_fA2 = 0.5f, m_fTextH = 0.15f, m_fBaoLiu = 1.0f;
  CDTQ_Option m_Option;
  int m_bZuHe1_CheLiang = 1;
  float m_fQiangShenKuan = 0, m_fQiangShenPo = 0, m_fZhiYeKuan = 0, m_fZhiYeGao = 0, m_fZhongYeKuan = 0,
        m_fZhongYeGao = 0;
  float m_fZhiKuan = 0, m_fZhiGenGao = 0, m_fZhiDuanGao = 0, m_fZhongKuan = 0, m_fZhongGenGao = 0,
        m_fZhongDuanGao = 0;
  float m_fChiCaoJu = 0, m_fChiCaoDingKuan = 0, m_fChiCaoShen = 0;
  int m_bChiCao = 0;
  float m_fGamaHNT = 25.0f;
  // The type's display name and short tag among the wall types.
  CString m_strTypeName = "装配式悬臂挡墙", m_strTypeTag = "zpxb";

 protected:
  ResultNames Names() const override;
  virtual const char* Tag2() const { return "_XBZP"; }
  // A distance in the model derived from the text height (m).
  float TextH2() const;
  int DrawColumns(CBase_SGT* canvas, float x0, float y0, float scale, bool onlyCase);
  // The cantilever block, shared by the counterfort wall's file.
  void ReadXuanBiBlock(murus::io::Reader& r);
  void WriteXuanBiBlock(murus::io::Writer& w);
};

class CDTQ_FuBi_ZP : public CDTQ_XuanBi_ZP {
 public:
  CDTQ_FuBi_ZP();
  MURUS_WALL_COPY(CDTQ_FuBi_ZP)
  const char* WriteTag() const override { return "DTQ_FBZP_V10"; }
  const char* ReadTag() const override { return "DTQ_FBZP_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  using CDTQ_XuanBi_ZP::LoadData;
  using CDTQ_XuanBi_ZP::SaveData;
  int Draw_LiMian(CBase_SGT* canvas, float x0, float y0, float scale) override;
  int Draw_PingMian(CBase_SGT* canvas, float x0, float y0, float scale) override;
  int GetLeiBanJiaoDian(float* x, float* y) const;
  int GetLeiBanJiaoDian2(float* x, float* y) const;
  int Get_LeiBan_G(float& weight, float& xc, float& yc, float& volume) const;

  float m_fHs2 = 4.0f, m_fBz = 1.5f, m_fBd = 0.5f, m_fHz = 0.4f, m_fT1 = 0.5f;
  float m_fHanJiao = 6.0f, m_fHanFengQiangDu = 200.0f, m_fBetaF = 1.0f, m_fHanFengLiBi = 1.0f;
  int m_nMianBanMoXing = 0, m_nZhongBanMoXing = 0, m_nZhongYaLiFangFa = 0;

 protected:
  const char* Tag2() const override { return "_FBZP"; }
};
