// The anti-slide items on the retaining-wall model: the gravity, prestressed-
// anchor and pile-plate anti-slide walls and the anti-slide pile with its
// anchors, each with its item file and result names.
//
// Wall frame: origin at the top of the face, x toward the slide, y up (m).
#pragma once

#include "murus/walls.h"
#include "pilex/maogan.h"

enum KHZ_TYPE { KHZ_PINWALLZHUANG = 16, KHZ_ZHONGLI = 17, KHZ_YUYINGLI = 18, KHZ_ZHUANGBAN = 19 };

// The two masonry anti-slide walls share their body, material and thrust
// members by name and meaning, each in its own declaration order; what works on
// both is written once over either type.
class CKHZ_ZhongLi : public CDTQ_Wall {
 public:
  CKHZ_ZhongLi();
  MURUS_WALL_COPY(CKHZ_ZhongLi)
  const char* WriteTag() const override { return "VAV_ZL_V10"; }
  const char* ReadTag() const override { return "VAV_ZL_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int SetFileName(CString name) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  // Corner points clockwise from the top of the face: 4, 6 or 8.
  int GetQiangJiaoDian(float* x, float* y) override;
  // The section with the shear key where there is one.
  int GetQiangJiHeCanShu(float& A, float& xc, float& yc) override;
  // The item's own input echo around the common one.
  int Out_TiaoJian(FILE* fp);

  float m_fH = 6.5f;
  float m_fDingKuan = 1.5f;
  float m_fMianPo = 0.35f;
  float m_fBeiPo = 0.2f;
  float m_fDiPo = 0.2f;
  float m_fB1 = 0.3f;
  float m_fH1 = 0.5f;
  float m_fBT1 = 0.0f;
  float m_fBT = 0.0f;
  float m_fHT = 0.0f;
  int m_nTaiJie = 1;
  int m_nTuSun = 0;
  float m_fB2 = 0.0f;
  float m_fH2 = 0.0f;
  float m_fGama = 23.0f;
  float m_fYaYingLi = 2100.0f;
  float m_fJianYingLi = 110.0f;
  float m_fLaYingLi = 150.0f;
  float m_fWanLaYingLi = 280.0f;
  int m_nQiTi_TL = 0;
  int m_nShaJiang_TL = 1;
  int m_nQiTi_GL = 0;
  int m_nShaJiang_GL = 2;
  int m_nShiLiao_GL = 2;
  float m_fMoCa_DiJi = 0.5f;
  float m_fMoCa_WuGong = 0.4f;
  int m_nTaiJieTongPo = 1;
  float m_fTaiJiePo = 0.35f;
  float m_fTuiLi = 100.0f;
  float m_fTuiLiJiao = 0.0f;
  float m_fTuiLiH = 4.0f;

 protected:
  ResultNames Names() const override;
};

class CKHZ_YuYingLi : public CDTQ_Wall {
 public:
  CKHZ_YuYingLi();
  MURUS_WALL_COPY(CKHZ_YuYingLi)
  const char* WriteTag() const override { return "VAV_YYL_V10"; }
  const char* ReadTag() const override { return "VAV_YYL_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int SetFileName(CString name) override;
  void Check_XieTiaoXing();
  int Get_TaiJieNum() const;
  // Corner points clockwise from the top of the face: 4, 6 or 8.
  int GetQiangJiaoDian(float* x, float* y) override;
  int GetQiangJiHeCanShu(float& A, float& xc, float& yc) override;
  // The item's own input echo around the common one.
  int Out_TiaoJian(FILE* fp);

  float m_fH = 6.5f;
  float m_fDingKuan = 1.5f;
  float m_fMianPo = 0.35f;
  float m_fBeiPo = 0.2f;
  float m_fDiPo = 0.2f;
  int m_nTaiJie = 0;
  float m_fB1 = 0.3f;
  float m_fH1 = 0.5f;
  float m_fB2 = 0.0f;
  float m_fH2 = 0.0f;
  float m_fMaoGanJianJu = 2.0f;
  float m_fYuLaLi = 100.0f;
  float m_fMaoGuL = 3.0f;
  float m_fMaoGanDingWei = 0.4f;
  float m_fGama = 23.0f;
  float m_fYaYingLi = 2100.0f;
  float m_fJianYingLi = 110.0f;
  float m_fLaYingLi = 150.0f;
  float m_fWanLaYingLi = 280.0f;
  int m_nQiTi_TL = 0;
  int m_nShaJiang_TL = 1;
  int m_nQiTi_GL = 0;
  int m_nShaJiang_GL = 2;
  int m_nShiLiao_GL = 2;
  float m_fMoCa_DiJi = 0.5f;
  float m_fMoCa_WuGong = 0.4f;
  int m_nTaiJieTongPo = 1;
  float m_fTaiJiePo = 0.35f;
  float m_fTuiLi = 100.0f;
  float m_fTuiLiJiao = 0.0f;
  float m_fTuiLiH = 4.0f;

 protected:
  ResultNames Names() const override;
};

class CKHZ_ZhuangBan : public CDTQ_Wall {
 public:
  static constexpr int kMaxBan = 5;
  static constexpr int kMaxCeng = 20;
  CKHZ_ZhuangBan();
  MURUS_WALL_COPY(CKHZ_ZhuangBan)
  const char* WriteTag() const override { return "VAV_ZB_V10"; }
  const char* ReadTag() const override { return "VAV_ZB_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int SetFileName(CString name) override;
  // The item's own input echo around the common one.
  int Out_TiaoJian(FILE* fp);

  float m_fL = 16.0f;
  float m_fQianRu = 6.0f;
  int m_nJieMian = 1;
  float m_fZhuangKuan = 1.0f;
  float m_fZhuangGao = 1.5f;
  float m_fZhuangJing = 1.5f;
  float m_fJianJu = 4.0f;
  int m_nTuiLiFenBu = 0;
  float m_fTuiLi = 500.0f;
  float m_fBaoLiu = 0.0f;
  float m_fQ1Q2 = 0.5f;
  float m_fMaoSuoK = 0.0f;
  int m_nBanNum = 2;
  float m_fBanHou[kMaxBan];
  float m_fBanKuan[kMaxBan];
  int m_nBanShu[kMaxBan];
  int m_nTuCengNum = 1;
  float m_fTuCengHou[kMaxCeng];
  float m_fTuCengGama[kMaxCeng];
  float m_fM[kMaxCeng];
  float m_fC[kMaxCeng];
  float m_fK[kMaxCeng];
  int m_nZhuangDi = 1;
  int m_nFangFa = 0;
  float m_fA1 = 0.0f;
  float m_fA = 0.0f;
  int m_nJunYun = 1;
  int m_nZhuangHNT = 30;
  int m_nZhuangZongJin = 3;
  int m_nZhuangGuJin = 2;
  float m_fGuJinJianJu = 200.0f;
  float m_fLaQuJiao = 90.0f;
  float m_fYaLaBi = 0.5f;
  float m_fZhuangBaoHu = 35.0f;
  float m_fBanBaoHu = 35.0f;
  int m_nBanHNT = 30;
  int m_nBanZongJin = 3;

 protected:
  ResultNames Names() const override;
};

// One anchor as an elastic support of the pile.
struct CKHZ_MaoGanZhiCheng {
  float m_fJianJu = 2.0f;    // vertical spacing to the anchor above (the pile top for the first)
  float m_fXiShu = 1.0f;     // not used
  float m_fGangDu = 15.0f;   // horizontal stiffness (MN/m)
  float m_fBaoLiu = 0.0f;    // not used
  float m_fLing = 0.0f;      // not used
  float m_fYuJiaLi = 0.0f;   // horizontal pre-force (kN)
};

// The pile base: the bond strengths of the fill above and below the ground's cross-slope line.
class CKHZ_ZhuangBase : public CDTQ_Wall {
 public:
  CKHZ_ZhuangBase();
  CKHZ_ZhuangBase(const CKHZ_ZhuangBase&) = default;
  CKHZ_ZhuangBase& operator=(const CKHZ_ZhuangBase&) = default;
  // The base has no item file of its own: each pile type reads and writes its own.
  int LoadData(char*) override { return 1; }
  int SaveData(char*) override { return 1; }
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  // Result names are the pile types' own; the base only records the name.
  int SetFileName(CString name) override { return CDTQ_Base::SetFileName(name); }
  int Is_HNT_GangJin() override;
  // No outline of its own.
  int GetQiangJiaoDian(float*, float*) override { return 0; }
  int Out_TiaoJian_FuJia(FILE* fp) override;
  CDTQ_Wall* NewCopy() const override { return new CKHZ_ZhuangBase(*this); }
  void TakeFrom(const CDTQ_Wall& o) override { *this = static_cast<const CKHZ_ZhuangBase&>(o); }

  float m_fMoZuLi_Shang = 120.0f;
  float m_fMoZuLi_Xia = 120.0f;

 protected:
  const char* WriteTag() const override { return ""; }
  const char* ReadTag() const override { return ""; }
  void ReadOwn(murus::io::Reader&) override {}
  void WriteOwn(murus::io::Writer&) override {}
  ResultNames Names() const override { return {"", "", "", "", ""}; }
};

class CKHZ_PinwallZhuang : public CKHZ_ZhuangBase {
 public:
  static constexpr int kMaxCeng = 20;
  static constexpr int kMaxMaoGan = 15;
  CKHZ_PinwallZhuang();
  CKHZ_PinwallZhuang(const CKHZ_PinwallZhuang& o);
  CKHZ_PinwallZhuang& operator=(const CKHZ_PinwallZhuang& o);
  ~CKHZ_PinwallZhuang() override = default;
  CDTQ_Wall* NewCopy() const override { return new CKHZ_PinwallZhuang(*this); }
  void TakeFrom(const CDTQ_Wall& o) override { *this = static_cast<const CKHZ_PinwallZhuang&>(o); }

  const char* WriteTag() const override { return "VAV_VAV_V10"; }
  const char* ReadTag() const override { return "VAV_VAV_V10"; }
  void ReadOwn(murus::io::Reader& r) override;
  void WriteOwn(murus::io::Writer& w) override;
  int LoadData(char* path) override { return CDTQ_Wall::LoadData(path); }
  int SaveData(char* path) override { return CDTQ_Wall::SaveData(path); }
  using CDTQ_Wall::LoadData;
  using CDTQ_Wall::SaveData;
  int SetFileName(CString name) override;
  // The pile outline (−d, 0), (0, 0), (0, −L), (−d, −L); the back of the pile is x = 0.
  int GetQiangJiaoDian(float* x, float* y) override;
  // The item's own input echo around the common one.
  int Out_TiaoJian(FILE* fp);

  float SectionDepth() const { return m_nJieMian == 1 ? m_fZhuangGao : m_fZhuangJing; }
  float Get_MaoSuoH(int i) const;
  // 1 when every anchor lies on the free part of the pile; reports otherwise.
  int IsDataValid() const;
  int MaoGanSheJi();
  int MaoGan_NeiLi();
  int MaoGan_NeiLi2();
  int Cal_MaoGanKt();
  int Cal_MaoGanXuanJin();
  int Cal_RepMaoGan();
  int Cal_Soil_PoLJ();
  // The anchor design sketch with the slope line above the pile; 0 without a canvas.
  int Draw_MGJianTu(CBase_SGT* c, int flag);

  float m_fL = 16.0f;
  float m_fQianRu = 6.0f;
  int m_nJieMian = 1;
  float m_fZhuangKuan = 1.0f;
  float m_fZhuangGao = 1.5f;
  float m_fZhuangJing = 1.5f;
  float m_fJianJu = 4.0f;
  float m_fHuaTuHou = 8.0f;
  float m_fMaoSuoK = 0.0f;
  int m_nTuiLiFenBu = 0;
  float m_fTuiLi = 500.0f;
  float m_fQianKangLi = 0.0f;
  float m_fQ1Q2 = 0.5f;
  int m_nTuCengNum = 1;
  float m_fTuCengHou[kMaxCeng];
  float m_fTuCengGama[kMaxCeng];
  float m_fFai[kMaxCeng];
  float m_fMoZuLi[kMaxCeng];
  float m_fM[kMaxCeng];
  float m_fC[kMaxCeng];
  float m_fK[kMaxCeng];
  float m_fTuCengBaoLiu1[kMaxCeng];
  float m_fBeiDongXiShu[kMaxCeng];
  int m_nTuCengBaoLiu[kMaxCeng];
  float m_fTuCengBaoLiu2[kMaxCeng];
  int m_nFuTuBeiDong = 0;
  int m_nCanKaoXianFuTu = 0;
  float m_fFuTuGama = 18.0f;
  float m_fFuTuGamaF = 8.0f;
  float m_fFuTuC = 0.0f;
  float m_fFuTuFai = 15.0f;
  float m_fFuTuXiShu = 0.1f;
  int m_nZhuangDi = 1;
  int m_nFangFa = 0;
  float m_fA1 = 0.0f;
  float m_fA = 0.0f;
  int m_nJunYun = 1;
  int m_nZhuangHNT = 30;
  int m_nZhuangZongJin = 3;
  int m_nZhuangGuJin = 2;
  float m_fGuJinJianJu = 200.0f;
  float m_fLaQuJiao = 90.0f;
  float m_fYaLaBi = 0.5f;
  float m_fZhuangBaoHu = 35.0f;
  int m_bMaoGanSheJi = 1;
  pilex::CJP_MaoGanCS m_MaoGanCS;
  CKHZ_MaoGanZhiCheng m_ZhiCheng[kMaxMaoGan];
  pilex::CJP_MaoGanItem m_MaoGan[kMaxMaoGan];
  int m_nMaoGanNum = 3;
  pilex::CJP_MaoGanSheJi m_MaoGanSheJi;
  int m_nMaoGanGK = 0;

 protected:
  ResultNames Names() const override;

 private:
  // The calculator always works on this object's own anchors and settings.
  void Bind();
  void FillCalculator();
  // The support rows follow the anchors they stand for.
  void SyncZhiCheng();
};
