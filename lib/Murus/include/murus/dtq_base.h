// The retaining-wall model: the data of one wall item common to every wall type.
//
// Coordinates: the outline frame has its origin at the top front corner of the
// wall, x toward the fill, y up (the body lies at y <= 0); the slope frame has
// the same axes with its origin at the top back corner. Lengths m, forces kN per
// metre of wall, pressures kPa, angles degrees.
//
// The model is a plain value. Calculations and the input echo work on copies
// (operator=) and never change the user's model.
#pragma once

#include <cstdio>

#include "drawkit3d/jsbasedata.h"
#include "murus/records.h"

class CRTF;
class CSlipcalTuCeng;

enum DTQ_TYPE {
  DTQ_NONE = 0,
  DTQ_ZHONGLI = 1,
  DTQ_HENGZHONG = 2,
  DTQ_JIAJINTU = 3,
  DTQ_BANZHONGLI = 4,
  DTQ_XUANBI = 5,
  DTQ_FUBI = 6,
  DTQ_ZHUANGBAN = 7,
  DTQ_MAOGAN = 8,
  DTQ_MAODINGBAN = 9,
  DTQ_YUYINGLI = 10,
  DTQ_XIEHEBAN = 12,
  DTQ_KHZ_ZHONGLI = 17,
  DTQ_KHZ_YUYINGLI = 18,
  DTQ_XUANBI_ZP = 20,
  DTQ_FUBI_ZP = 21,
};

class CDTQ_Base : public CJsBaseData {
 public:
  static constexpr int kMaxPoXian = 100;
  static constexpr int kMaxTuCeng = 50;
  static constexpr int kMaxTuCengStored = 5;
  static constexpr int kMaxWaiLi = 50;
  static constexpr int kMaxWaiLiStored = 5;
  static constexpr int kMaxZuHe = 20;

  CDTQ_Base();
  CDTQ_Base(const CDTQ_Base&) = default;
  CDTQ_Base& operator=(const CDTQ_Base&) = default;

  // ---- virtual operations, in slot order
  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  int Is_HNT_GangJin() override;
  virtual int IsDuoPoJuBuChaoZai();
  virtual int IsJPDTQ();
  ~CDTQ_Base() override;
  // The common block of the wall data file at the current position. The reader
  // returns 0 for a damaged block (the model is then partly read: the path
  // readers read into a copy and keep the model they had).
  virtual int LoadData(FILE* fp);
  virtual int SaveData(FILE* fp);
  virtual int GetQiangJiaoDian(float* x, float* y);
  virtual int GetQiangTuSun(float* x, float* y);
  virtual int GetJiChuJiaoDian(float x1, float y1, float x2, float y2, float* x, float* y);
  virtual float Get_H_Qiang();
  virtual int OutLoadGroupTiaoJian(int zuhe, FILE* fp);
  virtual int IsHeZaiLueGuo(int item);
  virtual int Out_TiaoJian_FuJia(FILE* fp);
  virtual float Get_X0Po(float depth);
  virtual float Get_Ep_QiangQian(float h, float gama, float fai, float c, float delta);
  virtual float Get_Ep_FenBu_QiangQian(float h, float gama, float fai, float c, float delta, float& p1, float& p2);
  virtual int Check_TuSunDim(int& okBT1, int& okBT2, CString& text1, CString& text2);
  virtual int Get_PoXian_ZTWD(float* x, float* y);
  virtual int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2);
  virtual int Form_TuZhu_ZTWD(float x, int& nDiJi, CSlipcalTuCeng* diji, int& nTuZhu, CSlipcalTuCeng* tuzhu);
  virtual int Form_DiJiTu(float x, int& n, CSlipcalTuCeng* rec);
  virtual float Get_QiangTi_Gama(int submerged);
  virtual int OutGuiFan(FILE* fp, int& number);
  virtual int OutGuiFan(CRTF* rtf, int& number);

  // ---- queries
  int IsJinShui() const { return m_nHuanJing == 1 || m_nHuanJing == 3; }
  int IsDiZhen() const { return m_nHuanJing == 2 || m_nHuanJing == 3; }
  int IsHNT() const { return m_nType >= 5 && m_nType <= 9; }
  int IsDisable6() const { return m_nBiaoZhun == BZ_SHUILI; }
  int IsGongLuGG() const { return m_nBiaoZhun == BZ_GONGLU && m_nType == 13; }
  int IsGongLuKangZhen2013();
  int IsGuangYi_HengZhong() const { return m_fPoQiShiJuLi > 0.1f; }
  int bNianXingTu() const { return m_fTianTu_C > 0.001f; }
  int bCanFuJiaLi() const;
  int bCanFuJiaLi_FenBu() const { return m_nType == 8 || m_nType == 9; }
  int IsChaoZaiTanXingFa() const;
  int HaveChaoZai() const;
  int SetFirstTuCeng();
  void SetDiZhenShuiWei();

  // ---- slope and added forces
  int GetTuZhu_TieLu();
  int GetTuZhu_GongLu(float H);
  void GetAbsCoord_Px(int i, float& x, float& y) const;
  // Start of the slope polyline in the slope frame.
  void GetPoXianStart(float& x, float& y);
  int YanChangQiangBei(float x0, float y0, float a, float& xi, float& yi);
  // Added forces of combination k at or above level h. A force acts in its direction θ
  // (degrees, counter-clockwise from +x, the fill side); X is its part toward the face and
  // Y its part downward (kN/m); Mo and Mr are the parts of its moment about (x0, y0) that
  // turn the wall toward its face and that hold it back (kN·m/m, both ≥ 0).
  int Get_FuJiaLi_XY(int k, float& X, float& Y, float h);
  int Get_Ep_XY(int k, float& X, float& Y, float h);
  int GetFuJiaLi_HuaYi(int k, float& X, float& Y, float h);
  int GetFuJiaLi_QingFu(int k, float x0, float y0, float& Mo, float& Mr, float h);
  int GetFuJiaLi_HuaYi_SheJi(int k, float& X, float& Y, float h);
  int GetFuJiaLi_QingFu_SheJi(int k, float x0, float y0, float& Mo, float& Mr, float h);
  int OutJSS_SYL(FILE* fp, float y);

  // Highway design strengths of the wall material (highway standard only).
  int Get_SheJiCanShu();

  // ---- highway combinations kept across a change of standard, per item
  int Save_HZZH_GongLu();
  int Load_HZZH_GongLu();

  // ---- checks
  int Check_PoJiao();
  // 1 when the water levels cannot be handled (shown in a message box).
  int Check_ShuiWei();
  int Check_PoXian_StartPt(float hUpper);
  // Height of the slope line at x, the line starting level at (x0, y0); at a vertical step
  // the height of its top for flag 1, of its foot otherwise.
  float Get_XsY(float x0, float y0, float x, int flag);
  // Whether every text of the model can be stored (no commas); reports the first that cannot.
  int CheckTexts() const;

  // ---- input echo (writes to a calculation book; the model is not changed)
  int Out_TiaoJian(FILE* fp);
  int Out_DiZhenPara(FILE* fp);
  int Out_YUANSHUJU(FILE* fp);
  int Out_Date(FILE* fp);
  int Out_Date(CRTF* rtf);

  // ---- members (declaration order is the copy order)
  int m_nType = DTQ_NONE;
  int m_nJiSuanMuBiao = 0;
  int m_nHuanJing = 0;
  int m_nBiaoZhun = 0;
  // The edition of the building-slope code in force: 1 the 2013 edition, 0 the 2002 one.
  int m_nGuiFanBan = 1;
  int m_nJiDiKuanDu = 0;
  int m_bDuoPoJuBu = 1;
  int m_nChaoZaiFangFa = 0;
  int m_nTuSunSheJi = 0;
  int m_bTuSun = 0;
  float m_fTuSun_BT1 = 0, m_fTuSun_BT = 0, m_fTuSun_HT = 0;
  int m_nLastBiaoZhun = 0;
  float m_fZhongX = 0, m_fZhongY = 0;  // heel bottom point, kept by the outline
  float m_fZhiX = 0, m_fZhiY = 0;      // toe bottom point, kept by the outline
  int m_nPoXianNum = 2;
  // Set by a host that can take one back slope line only; the slope-line grid then holds the count at 1.
  int m_bDanPoXian = 0;
  float m_fPoQiShiJuLi = 0;
  int m_bPoQiQiangBei = 0;
  float m_fPoQiShenDu = 1.0f;
  CPoMianXianDuan m_PoXian[kMaxPoXian];
  float m_fHengPoJiao = 0;
  float m_fQiangDingBiaoGao = 0;
  float m_fShuiWei_Nei = -50;
  float m_fShuiWei_Wai = -50;
  float m_fFenDuanChang = 10;
  float m_fDongShui_Mian = 1.0f;
  float m_fDongShui_Bei = 1.0f;
  float m_fTuSun_Kp = 1.0f;
  int m_nQingFuKaiGuan = 1;
  CDiZhenPara m_DiZhen;
  float m_fTianTu_Fai = 35;
  float m_fQiangBei_Delta = 17.5f;
  float m_fTianTu_Gama = 19;
  float m_fTianTu_GamaF = 9;
  int m_nLieDu = 0;
  float m_fDiJi_Gama = 18;
  float m_fChengZaiLi = 500;
  float m_fJiDiMoCa = 0.5f;
  float m_fFuLiXiShu = 0.7f;
  int m_nDiJiTuLeiXing = 0;
  int m_nKZ_PianXin = 2;
  float m_fKZ_TiGao = 1.25f;
  int m_bEr_Delta = 1;
  int m_bHengPoHuaDong = 1;
  float m_fEr_Beta = 0;
  float m_fHengPo_Beta = 0;
  float m_fHengPo_Fai = 35;
  float m_fTiGao_Zhong = 1.3f;
  float m_fTiGao_Zhi = 1.2f;
  float m_fKZ_TiGao_Zhong = 1.625f;
  float m_fKZ_TiGao_Zhi = 1.5f;
  float m_fTiGao_PingJun = 1.0f;
  float m_fTuSun_LaYingLi = 0.5f;
  float m_fTuSun_JianYingLi = 0.99f;
  float m_fDiZhenTiaoZheng = 1.0f;
  int m_nGongLuDengJi = 0;
  int m_nTieLuDengJi = 0;
  float m_fDiJi_Fai = 30;
  float m_fDiJi_C = 10;
  float m_fMaiShen = 0;
  int m_bMaiShen = 0;
  int m_bZTWD = 0;
  float m_fDiJi_GamaF = 10;
  float m_fQiangTi_Fai = 80;
  float m_fQiangTi_C = 1000000;
  int m_nZTWD_MuBiao = 0;
  float m_fYuanXinX = 0, m_fYuanXinY = 0, m_fBanJing = 10;
  float m_fXMin = -5, m_fYMin = -5, m_fXMax = 5, m_fYMax = 5;
  float m_fRMin = 5, m_fRMax = 15;
  float m_fZTWD_CanShu1 = 1.0f;
  float m_fYuanXinBuChang = 1.0f;
  float m_fBanJingBuChang = 1.0f;
  int m_nJinDaiZuoYong = 0;
  int m_nZTWD_CanShu2 = 0;
  float m_fZTWD_AnQuan = 1.25f;
  int m_bFenCengTianTu = 0;
  float m_fTianTu_C = 0;
  int m_nTuCengNum = 1;
  CDTQ_TuCeng m_TuCeng[kMaxTuCeng];
  int m_nWaiLiNum = 0;
  CDTQ_WaiLi m_WaiLi[kMaxWaiLi];
  int m_nWaiLiFenBuNum = 0;
  CDTQ_WaiLi_FenBu m_WaiLiFenBu[kMaxWaiLi];
  int m_nJiChuLeiXing = 0;
  CDTQJc_HNTDiBan m_JcHNTDiBan;
  CDTQJc_TaiJie m_JcTaiJie;
  CDTQJc_HuanTianTu m_JcHuanTianTu;
  CDTQJc_MaoZhuang m_JcMaoZhuang;
  float m_fQiangDingWanJu = 0;
  int m_nZuHeNum = 3;
  CDTQ_HeZaiZuHe m_ZuHe[kMaxZuHe];
  float m_fZhongYaoXing = 1.0f;
  int m_nRongXuKaiGuan = 0;
  int m_nTuYaLiFangFa = 0;
  int m_nTuYaLiFenBu = 0;
  float m_fFenDuanBiLi = 0.5f;
  float m_fShuiPingZengDa = 1.0f;
  int m_bJiChuDiQiSuan = 0;
  float m_fZhuDongZengDa = 1.0f;
  float m_fQiTi_Gama = 23;
  float m_fRongXu_Ya = 2100;
  float m_fRongXu_Jian = 110;
  float m_fRongXu_La = 150;
  float m_fRongXu_WanLa = 280;
  int m_nQiTiZhongLei = 0;
  int m_nShaJiang = 1;
  int m_nCaiLiao_GL = 0;
  int m_nCaiLiao_JZ = 0;
  int m_nShaJiang_GL = 4;
  int m_nKuaiCai_GL = 6;
  int m_nHNT_GL = 2;
  int m_nLiaoShi_GL = 0;
  int m_bSheJiZhi = 0;
  float m_fSheJi_Ya = 0.825f;
  float m_fDiJiMoCa2 = 0.5f;
  float m_fQiTiMoCa = 0.4f;
  float m_fKangLiXiShu = 2.31f;
  float m_fJiXian_Ya = 1.6f;
  float m_fAlphaS = 0.002f;
  int m_nCaiLiaoKaiGuan = 0;
  int m_nDiZhenKaiGuan = 0;
  // Highway combinations kept while the item stands under another standard
  // (stored in the item's own file, never in a file shared by the work folder).
  int m_bZuHe_GongLu = 0;
  int m_nZuHeNum_GongLu = 0;
  CDTQ_HeZaiZuHe m_ZuHe_GongLu[kMaxZuHe];

 protected:
  // Path operations shared by the wall types: read into a copy of the model and
  // take it over only when the file is sound, so a failed read keeps the model.
  template <class T>
  static int LoadPath(T& self, const char* path);
  template <class T>
  static int SavePath(T& self, const char* path);
  // Compatibility hooks written and read after the base block.
  int SaveData_JianRong(FILE* fp);
  int LoadData_JianRong(int version, FILE* fp);
  // The common block proper.
  int ReadCommon(murus::io::Reader& r);
  void WriteCommon(murus::io::Writer& w);

 public:
  // Older items kept their highway combinations in files of the work folder;
  // read them once for an item whose file has none.
  int Load_HZZH_OldSideFiles();
  // The file had the per-item block of the standard and highway combinations.
  int m_bHaveOwnHZZH = 0;
};

// Common reading of "<tag>" identifier lines and the report of a damaged file.
namespace murus {
void ReportDamagedFile(const char* path, int line);
void ReportWriteFailure(const char* path);
}  // namespace murus

// Rebar grade names of the national code (2010) and of the highway code (2004).
extern const char* G_GangJin_JiBie_GB2010[8];
extern const char* G_GangJin_JiBie_GL2004[4];
