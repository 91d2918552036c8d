// The building-slope retaining walls: the model that the building-slope code
// adds to the retaining-wall model (slope kind and grade, rock, outward-dipping
// planes, face-side slope lines, two layer lists, pressure methods, two sets of
// allowable values), its parts, the gravity, balance-weight, cantilever and
// counterfort types with their outlines, and their data files.
//
// Coordinates as the retaining-wall model's: origin at the top of the wall
// face, x toward the ground behind the wall, y up (m).
#pragma once

#include <cstdio>

#include "murus/dtq_base.h"
#include "murus/gongshifa.h"

class CBase_SGT;
class CMurusTuYaLi_LangKen;

// The vehicle-load classes of the highway vehicle-load conversion, indexed by the class number.
extern const char* const G_strCheLiangDengJi[14];

enum JPDTQ_BIANPO_TYPE { JP_TUZHI = 0, JP_YANZHI = 1 };
enum JPDTQ_TUYALI_FANGFA { JP_KULUN = 0, JP_LANGKEN = 1, JP_JINGZHI = 2, JP_XZ_KULUN = 3, JP_XZ_LANGKEN = 4, JP_ERJIE = 5 };
enum JPDTQ_YANSHI_FANGFA { JP_YS_ZHUDONG = 0, JP_YS_JINGZHI = 1, JP_YS_XIUZHENG = 2, JP_YS_ERJIE = 3 };

// Passive pressure of the soil in front of the wall.
class CEp {
 public:
  virtual ~CEp() = default;
  void IniData(float zheJian, float gama, float fai, float c, float h);
  // The resultant and its height above the bottom of the front soil; h > 0.
  void CalcuEp();
  int LoadData(FILE*) { return 1; }
  int SaveData(FILE*) const { return 1; }

  float m_fZheJian = 0.3f;
  float m_fH = 1.0f;
  float m_fGama = 23.0f;
  float m_fFai = 30.0f;
  float m_fC = 0.0f;
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  float m_fEp = 0.0f;
  float m_fAngle = 0.0f;
};

// A straight segment by its projections, inclination (degrees) and length.
class CXianDuan {
 public:
  CXianDuan() = default;
  CXianDuan(float dx, float dy) : m_fDx(dx), m_fDy(dy) { CalcuAngle(), CalcuLen(); }
  virtual ~CXianDuan() = default;
  void CalcuAngle();
  void CalcuLen();
  void CalcuDxDy();
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);

  float m_fDx = 1.0f;
  float m_fDy = 1.0f;
  float m_fJiaoDu = 45.0f;
  float m_fLen = 1.414f;
};

// An outward-dipping structural plane: its dip in the segment's inclination.
class CJieGouMian : public CXianDuan {
 public:
  CJieGouMian() = default;
  CJieGouMian(float dip, float start) : m_fQiDian(start) { m_fJiaoDu = dip; }
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);

  float m_fQiDian = 4.0f;
  float m_fC = 0.0f;
  float m_fFai = 30.0f;
};

class CYanCeng {
 public:
  virtual ~CYanCeng() = default;
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);

  float m_fGama = 25.0f;
  float m_fC = 0.0f;
  float m_fFai = 30.0f;
  float m_fDelta = 15.0f;
  int m_nK0Type = 0;  // 0 from Poisson's ratio, 1 entered
  float m_fK0 = 0.25f;
  float m_fMu = 0.2f;
  float m_fFrbk = 120.0f;
};

struct CJP_TuCengLayer {
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);

  int m_nType = 1;
  int m_nFlag = 0;
  float m_fHou = 2.0f;
  float m_fGama = 18.0f;
  float m_fGamaF = 10.0f;
  float m_fC = 10.0f;
  float m_fFai = 25.0f;
  float m_fValue7 = 10.0f;
  float m_fValue8 = 25.0f;
  float m_fFrbk = 120.0f;
  float m_fValue10 = 30.0f;
  int m_nKangLiMethod = 0;
  float m_fM = 10.0f;
  float m_fCm = 10.0f;
  float m_fK = 10.0f;
  float m_fValue15 = 600.0f;
  float m_fValue16 = 0.5f, m_fValue17 = 0.3f, m_fValue18 = 10.0f, m_fValue19 = 1.0f, m_fValue20 = 0.3f;
  int m_nFlag21 = 0;
  float m_fValue22 = 1.0f, m_fValue23 = 35.0f, m_fValue24 = 0.2f;
};

// One set of allowable values; the model holds an ordinary and a seismic set.
struct CJP_RongXuData {
  static CJP_RongXuData Seismic();
  int SaveData(murus::io::Writer& w) const;
  int LoadData(murus::io::Reader& r);
  // The program-wide default set in "JPDTQ.cfg" of the program folder.
  int SaveData() const;
  int LoadData();

  float m_fK_HuaYi = 1.3f;
  float m_fK_QingFu = 1.6f;
  float m_fE_TuZhi = 0.25f;
  float m_fE_YanZhi = 0.25f;
  float m_fE_QiTi = 0.3f;
  float m_fE_SuTong = 0.225f;
  float m_fValue7 = 0.2f;
  float m_fValue8 = 100.0f;
  float m_fK_YuanHu = 1.25f;
  float m_fK_PingMian = 1.3f;
  float m_fKZ_DiJi = 1.0f;
  float m_fKZ_QiTiYa = 1.0f;
  float m_fKZ_SuTongYa = 1.0f;
  float m_fKZ_QiTiJian = 1.0f;
  float m_fKZ_SuTongJian = 1.0f;
  float m_fValue16 = 1.0f;
  float m_fValue17 = 1.0f;
};

class CJPDTQ_Base : public CDTQ_Base {
 public:
  static constexpr int kMaxXianDuan = 20;
  static constexpr int kMaxJPTuCeng = 20;

  CJPDTQ_Base();
  CJPDTQ_Base(const CJPDTQ_Base&) = default;
  CJPDTQ_Base& operator=(const CJPDTQ_Base&) = default;
  ~CJPDTQ_Base() override = default;

  // The whole data file is a concrete type's: at this level nothing is read or written.
  int LoadData(char*) override { return 0; }
  int SaveData(char*) override { return 0; }
  int Is_HNT_GangJin() override;
  int IsJPDTQ() override { return 1; }
  // The building-slope block, with the common block and the trailing fill layers; a type's
  // own stream form puts the identifier and its block before it.
  int LoadData(FILE* fp) override;
  int SaveData(FILE* fp) override;
  float Get_H_Qiang() override { return 0; }
  float Get_X0Po(float) override { return 0; }
  float Get_QiangTi_Gama(int) override { return 0; }

  virtual int Set_JSCS(float& H, float& backAngle, float& delta, float& nF, float& nB, float& n2) { return 1; }
  virtual void Check_XieTiaoXing() {}
  // Whether the item can be calculated; every problem is reported (level 17).
  virtual int CheckData();
  virtual int CheckData_WaiQing();
  // 0, 1 a back slope segment steeper than the ground's friction angle, 2 a falling one.
  virtual int Check_PoJiao();
  virtual int Check_JGM_QiDian(CString& text);
  virtual int CheckFangPo(float m);
  virtual int CheckFangPo_Inter();
  virtual int CheckFangPo_JXQB(float x);
  virtual int CheckWater();
  virtual int Get_TaiJieNum() const { return 0; }
  virtual float Get_H_Qiang_up() const { return 0; }
  virtual float GetQiangBeiN1() { return 0; }
  virtual float GetQiangMianN() const { return 0; }
  virtual float GetQiangDiN2() const { return 0; }
  virtual int GetSection(float*) { return 0; }
  virtual int GetQiangJiHeCanShu(float& area, float& xc, float& yc);
  // The building-slope layer lists as the retaining-wall layers; the anchored walls convert theirs.
  virtual int JPTuCengLayer_to_DTQTuCeng() { return 1; }
  virtual int Get_PoXian_ZTWD_New(float*, float*) { return 0; }

  // --- the calculation sketch (drawing units: model metres x 1000, the wall's
  // top-front corner at the origin, y up). The composition draws from a copy of
  // the wall and restores the canvas state; the parts are the model's own so
  // that the anchored and lattice walls can replace them.
  virtual int Draw_HoldfastQiang(CJPDTQ_Base* wall, CBase_SGT* c);
  // A copy for drawings that must leave the item as it is (the outline queries
  // normalise the item's sizes); the caller deletes it.
  CJPDTQ_Base* NewDrawingCopy() const { return NewCopy(); }
  virtual int Draw_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
  virtual int Draw_QiangTi_CeMianTu(CJPDTQ_Base*, CBase_SGT*, float, float, float*, float*) { return 1; }
  virtual int Draw_QiangTi_PingMianTu(CJPDTQ_Base*, CBase_SGT*, float, float, float*, float*) { return 1; }
  virtual int Draw_PoXian(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0, int bBand);
  virtual int Draw_PoXian_Face(CJPDTQ_Base* wall, CBase_SGT* c, float x, float y, int);
  virtual int Draw_JiChu(CJPDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
  virtual int Draw_TuCeng(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
  virtual int Draw_WaiLi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
  virtual int Draw_Ban(CBase_SGT*, float, float) { return 1; }
  virtual int Draw_MaoGan(CBase_SGT*, float, float) { return 1; }
  virtual int Draw_TuCeng_up(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
  virtual int Draw_TuCeng_down(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
  virtual int Draw_TuSun(CJPDTQ_Base* wall, CBase_SGT* c, float x, float y);
  virtual int Draw_HengPo_ShuiWei(CJPDTQ_Base* wall, CBase_SGT* c, float xh, float yh, float h, float xt, float yt);
  virtual int Draw_JiChu_HntDiBan(CJPDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
  virtual int Draw_JieGouMian(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb, float k);
  virtual int Draw_JieGouMian_DiJi(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb, float xf, float yf);
  // Dimensions: the wall body (by type), the back slope with its surcharges and the
  // base slab; labels in metres, "%.2f".
  virtual int Draw_ChiCun(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0);
  virtual int Draw_ChiCun_QiangTi(CJPDTQ_Base*, CBase_SGT*, float, float) { return 1; }
  virtual int Draw_ChiCun_PoXian(CJPDTQ_Base* wall, CBase_SGT* c, float xb, float yb);
  virtual int Draw_ChiCun_JiChu(CJPDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh);
  virtual int Draw_ChiCun_HntDiBan(CJPDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh);
  virtual int Draw_LieXiShui(CJPDTQ_Base* wall, CBase_SGT* c, float, float y);
  virtual int OutJsContent(CRTF* rtf, int& n);
  // Water-level mark of size s at (x, y) labelled with the value v.
  static int Draw_ShuiWei(CBase_SGT* c, float x, float y, float s, float v);

  int IsGuiFan2013() const { return m_nGuiFanBan == 1 ? 1 : 0; }
  int IsMaoGanDTQ() const { return m_nType == 13 || m_nType == 14 || m_nType == 15; }
  // The name of the wall type ("重力式挡墙") and its file tag ("jpzl").
  const CString& TypeName() const { return m_strKindTitle; }
  const CString& TypeTag() const { return m_strKindTag; }


  // ---- checks and queries
  int IsHeZaiLueGuo(int load) override;
  int IsDuoPoJuBuChaoZai() override;
  int Get_PoXian_ZTWD(float* x, float* y) override;
  int OutGuiFan(CRTF* rtf, int& n) override;
  using CDTQ_Base::OutGuiFan;
  // The checks without the closing line, for the types that add their own.
  int CheckSteps();
  int Check_Cragwedge_ZTWD();

  int IsSelErJieZhiPo() const;
  int IsOnePx() const;
  int IsKuLunSouSuo() const;
  // Whether the wall's ground ends at the embedment point (an anchored wall whose column is
  // calculated on elastic supports): its fill is averaged over the height above that point.
  virtual int IsQianGuLen() const { return 0; }
  int HaveDiZhenLi() const;
  float GetQBSlope();
  float GetPoGao() const;
  float GetCZ(float& q) const;
  int IsSimpleXiePo() const { return 1; }
  int IsSupErJieZhiPo() const { return 0; }

  int GetZhiBiao(float h, float& c, float& fai, float& gama, int reset);
  int UsingWQJGM(float& c, float& fai, float& depth) const;
  int JiaQuanTuCeng(CDTQ_TuCeng* result);
  int ResetTuCeng(int separate);
  int ResetSoilSlope();
  // The earlier reduction of the fill before the pressure methods: on a dry site only the modified
  // Coulomb method averages the layers.
  int ResetSoilSlope_old();
  int ResetCragwedge();
  int ChaoZai_to_TuZhu();
  using CDTQ_Base::GetFuJiaLi_HuaYi;
  using CDTQ_Base::GetFuJiaLi_QingFu;
  int GetFuJiaLi_HuaYi(int zuhe, float& sumX, float& sumY, float yMin, int design, int unitFactor);
  int GetFuJiaLi_QingFu(int zuhe, float x0, float y0, float& mResist, float& mOverturn, float yMin, int design,
                        int unitFactor);
  int Get_QT_YsX(float y, int side, float& x);

  int IsErJieZhiPo();
  int GetErJieZhiPo_Len(float& sum, int horizontal, int start) const;
  int GetErJieZhiPo_Len2(float& a, float& h2, int report) const;
  int GetErJieZhiPo_PLJ(float& angle);

  int Get_TuCeng_ID(float depth) const;
  int Get_TuCeng_ID_QianGu(float depth) const;
  int Get_Z1_Z2(int i, float& z1, float& z2) const;
  int Get_Z1_Z2_QianGu(int i, float& z1, float& z2) const;

  // ---- fields, in declaration order
  float m_fFuJiaLiXiShu = 1.0f;
  int m_nBianPoType = JP_TUZHI;
  int m_nBianPoDengJi = 1;
  int m_nBianPoChengYin = 0;
  int m_bErJieZhiPo = 0;
  int m_nFangPoMethod = 0;
  // 1: the Rankine engine draws the strips a cut slope is turned into ("czbyfangpo.dxf") for the book.
  int m_bOutCzByFangPo = 1;
  CYanCeng m_YanCeng;
  int m_bQiangBeiJGM = 0;
  CJieGouMian m_QiangBeiJGM{45.0f, 4.0f};
  int m_bLaLieXi = 1;
  float m_fLaLieXiDist = 4.0f;
  int m_nReserved1 = 0;
  float m_fReserved2 = 0.0f;
  int m_nXianDuanNum = 1;
  CXianDuan m_XianDuan[kMaxXianDuan];
  int m_nTuYaLiMethod = JP_KULUN;
  int m_nYanShiYaLiMethod = JP_YS_ZHUDONG;
  int m_bYouXianTianTu = 0;
  int m_bKuLunSouSuo = 0;
  int m_nShuiMethod = 1;
  float m_fTiaoZhengXiShu = 1.0f;
  float m_fZengDaXiShu = 1.0f;
  float m_fJingZhiBeta1 = 0.5f;
  float m_fBeiDongZheJian = 1.0f;
  float m_fXiuZhengBeta1 = 1.3f;
  int m_nReserved4 = 0;
  int m_nYaLiFenBu = 0;
  float m_fReserved5 = 1.0f;
  int m_nMianCePoXianNum = 2;
  CXianDuan m_MianCePoXian[kMaxXianDuan];
  int m_bZhengTiJGM = 0;
  CJieGouMian m_ZhengTiJGM{30.0f, 10.0f};
  int m_bLieXiMian = 1;
  float m_fLieXiDist = 12.0f;
  float m_fZongHeGama = 20.0f;
  int m_bLieXiShui = 0;
  float m_fLieXiShuiDepth = 0.0f;
  float m_fQiangJiaoX = 0.0f, m_fQiangJiaoY = 0.0f;
  int m_nTuCengNum_Up = 1;
  CJP_TuCengLayer m_TuCeng_Up[kMaxJPTuCeng];
  int m_nTuCengNum_Down = 1;
  CJP_TuCengLayer m_TuCeng_Down[kMaxJPTuCeng];
  CJP_RongXuData m_RongXu[2];
  float m_fZengDaXiShu2 = 1.3f;
  int m_bZengDaKongZhi = 0;
  int m_bDrawCeMian = 1;
  int m_bDrawPingMian = 1;
  int m_bErJieZhiPoOK = 0;
  float m_fErJie_H1 = 0, m_fErJie_H2 = 0, m_fErJie_B = 0, m_fErJie_PLJ = 0;
  CJPDTQ_TuYaLi_GongShiFa_Para m_GongShiFaPara;
  // Friction angle between the fill and the stable face behind it.
  float m_fGuMianDelta = 17.5f;

  // ---- the back slope as cut slopes of the Rankine engine
  // Distance of the imaginary back from the start of the slope line, from the wall geometry.
  float Get_JXQB_B();
  // Whether the back slope is a cut slope the Rankine route carries as such.
  int HasFangPo();
  // The held cut slope of engine (a fresh one on this model when null) as a face triangle (place 0)
  // and a top strip (place 1): intensities q, widths b, distances x from the slope line's start.
  int TransFp2Cz(int cut, float q[2], float b[2], float x[2], const CMurusTuYaLi_LangKen* engine = nullptr);

 protected:
  // Identifier written and checked, and the result-name suffixes of the type.
  virtual const char* Tag() const = 0;
  virtual const char* SketchSuffix() const = 0;
  virtual const char* ReportSuffix() const = 0;
  virtual const char* DiagramFormat() const = 0;
  // The whole file, from the identifier on, as the path-level load and save hand it over.
  virtual int WriteFile(FILE* fp) { return SaveData(fp); }
  virtual int ReadFile(FILE* fp) { return LoadData(fp); }
  virtual CJPDTQ_Base* NewCopy() const = 0;
  virtual void TakeFrom(const CJPDTQ_Base& other) = 0;
  // The path-level load and save and the result names that every concrete type hands on to:
  // the file read into a copy, written whole, and the names from the item name and the active
  // load combinations.
  int LoadPath(char* path);
  int SavePath(char* path);
  int ResultNames(CString name);
  // Reads the identifier line; 0 (and the message) for another type's file.
  int ReadTag(FILE* fp);
  // The building-slope block, the common block and the trailing fill layers.
  int WriteJP(FILE* fp);
  int ReadJP(FILE* fp);
  // Heel-side corner, toe corner and heel of an outline.
  void Record(float zx, float zy, float tx, float ty, float kx, float ky);
};

#define MURUS_JPDTQ_COPY(T)                                                          \
  CJPDTQ_Base* NewCopy() const override { return new T(*this); }                     \
  void TakeFrom(const CJPDTQ_Base& o) override { *this = static_cast<const T&>(o); } \
  int LoadData(char* path) override { return LoadPath(path); }                       \
  int SaveData(char* path) override { return SavePath(path); }                       \
  int SetFileName(CString name) override { return ResultNames(name); }

// Thickness-weighted means of layers over 0..depth (the last layer counts 1000 m thick).
int GetAveParaTuCeng(float depth, int n, const CDTQ_TuCeng* layers, CDTQ_TuCeng* result);
int GetAveParaTuCeng(float depth, int n, const CJP_TuCengLayer* layers, CJP_TuCengLayer* result);

class CJPDTQ_ZhongLi_Base : public CJPDTQ_Base {
 public:
  CJPDTQ_ZhongLi_Base();
  // The gravity block (three lines); 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_Base::LoadData;
  using CJPDTQ_Base::SaveData;
  int Get_PoXian_ZTWD_New(float* x, float* y) override;
  int OutGuiFan(CRTF* rtf, int& n) override;
  int OutJsContent(CRTF* rtf, int& n) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_QiangTi_Gama(int wet) override { return wet ? m_fQiTi_Gama - 10 : m_fQiTi_Gama; }
  float Get_X0Po(float depth) override;
  int Set_JSCS(float& H, float& backAngle, float& delta, float& nF, float& nB, float& n2) override;
  void Check_XieTiaoXing() override;
  int Get_TaiJieNum() const override;
  // The body's own sizes first: an outline that folds over itself has no area to weigh.
  int CheckData() override;
  // 1 when toe step k (0 the lower, 1 the upper) is on: steps on and a width or a height.
  int Has_TaiJie(int k) const;
  float GetQiangBeiN1() override { return m_fBeiN1; }
  float GetQiangMianN() const override { return m_fMianN; }
  float GetQiangDiN2() const override { return m_fDiN2; }

  float m_fH = 6.5f;
  float m_fB = 0.66f;
  float m_fMianN = 0.25f;
  float m_fBeiN1 = 0.2f;
  float m_fDiN2 = 0.2f;
  int m_bQiangZhiTaiJie = 1;
  float m_fB1 = 0.3f, m_fH1 = 0.5f;
  float m_fB2 = 0.0f, m_fH2 = 0.0f;
  int m_bTaiJieTongPo = 1;
  float m_fTaiJieN = 0.25f;
  int m_bQiangZhongTaiJie = 0;
  float m_fB3 = 0.0f, m_fH3 = 0.0f;
  int m_bKuoZhanJiChu = 0;
  float m_fH_up = 3.4f;
  float m_fB_Tai = 1.5f;
  float m_fBeiN_up = 0.2f;
  int m_nCaiLiao = 0;  // 0 masonry, 1 plain concrete
  int m_nHntGrade = 20;
  float m_fQiTi_f = 0.61f;
  float m_fValueA = 0.07f;
  float m_fQiTi_fv = 0.16f;
  float m_fValueB = 1.0f;
  float m_fValueC = 0.64f;
  float m_fZhouLiXiShu = 0.12f;
  float m_fGamaBeta = 1.5f;
  float m_fAlphaSJ = 0.0015f;
  int m_nFlagA = 1;
  int m_nFlagB = 0;
  int m_bJianZhouLi = 0;

 protected:
  // Toe corner T first, then the step corners up to the face.
  int ToePoints(float* x, float* y) const;
};

class CJPDTQ_ZhongLi : public CJPDTQ_ZhongLi_Base {
 public:
  // Height, widths, slab, step and key sizes and the slope ratios of the body.
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  CJPDTQ_ZhongLi();
  MURUS_JPDTQ_COPY(CJPDTQ_ZhongLi)
  // Identifier, the gravity block and the building-slope block; 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_ZhongLi_Base::LoadData;
  using CJPDTQ_ZhongLi_Base::SaveData;
  int GetQiangJiaoDian(float* x, float* y) override;

 protected:
  const char* Tag() const override { return "DTQ_JPZL_V10"; }
  const char* SketchSuffix() const override { return "_ZL_JT"; }
  const char* ReportSuffix() const override { return "_ZL"; }
  const char* DiagramFormat() const override { return "%s_ZL_TYL%d.DXF"; }
};

class CJPDTQ_HengZhong : public CJPDTQ_ZhongLi_Base {
 public:
  // Height, widths, slab, step and key sizes and the slope ratios of the body.
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  CJPDTQ_HengZhong();
  MURUS_JPDTQ_COPY(CJPDTQ_HengZhong)
  // Identifier, the gravity block and the building-slope block; 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_ZhongLi_Base::LoadData;
  using CJPDTQ_ZhongLi_Base::SaveData;
  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_X0Po(float depth) override;
  float Get_H_Qiang_up() const override { return m_fH_up; }

 protected:
  const char* Tag() const override { return "DTQ_JPHZ_V10"; }
  const char* SketchSuffix() const override { return "_HZ_JT"; }
  const char* ReportSuffix() const override { return "_HZ"; }
  const char* DiagramFormat() const override { return "%s_HZ_TYL%d.DXF"; }
};

class CJPDTQ_XuanBi_Base : public CJPDTQ_Base {
 public:
  CJPDTQ_XuanBi_Base();
  // The cantilever block (three lines); 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_Base::LoadData;
  using CJPDTQ_Base::SaveData;
  int Get_PoXian_ZTWD_New(float* x, float* y) override;
  int OutGuiFan(CRTF* rtf, int& n) override;
  int OutJsContent(CRTF* rtf, int& n) override;
  float Get_H_Qiang() override { return m_fH; }
  float Get_QiangTi_Gama(int wet) override { return wet ? m_fGamaQiang - 10 : m_fGamaQiang; }
  int Set_JSCS(float& H, float& backAngle, float& delta, float& nF, float& nB, float& n2) override;
  void Check_XieTiaoXing() override;
  float GetQiangBeiN1() override;
  float GetQiangMianN() const override { return m_fMianN; }
  float GetQiangDiN2() const override { return m_fDiN2; }
  // Base-slope heights at five outline points (m).
  virtual int GetDH_QingXie(float* dh) = 0;
  // Stem width at a depth, with the back and face crossings.
  virtual float Get_B(float depth, float& xBack, float& xFace);
  // Counterfort section depth and flange width at a level y below the slab top.
  virtual int Get_H_T(float y, float& h, float& b) const;
  // Inclination of the stem back (or the counterfort's back edge) to the vertical (rad).
  virtual float Get_Sita_GangJin(float unused = 0) = 0;

  float m_fH = 8.5f;
  float m_fB = 0.4f;
  float m_fMianN = 0.1f;
  float m_fBeiN1 = 0.2f;
  float m_fDL = 1.5f;
  float m_fDH = 0.5f;
  float m_fDH0 = 0.4f;
  float m_fDL1 = 2.5f;
  float m_fDH1 = 0.5f;
  float m_fDH2 = 0.5f;
  int m_nJiaYe = 0;
  float m_fYB1 = 0, m_fYH1 = 0, m_fYB2 = 0, m_fYH2 = 0;
  float m_fFuBiJianJu = 0.0f;
  float m_fFuBiHou = 0.0f;
  float m_fFuBiXuanTiao = 0.0f;
  float m_fDiN2 = 0.0f;
  float m_fGamaQiang = 25.0f;
  int m_nHntGrade = 30;
  int m_nZongJinGrade = 3;
  int m_nGuJinGrade = 2;
  float m_fZongJinD = 20.0f;
  float m_fAs = 50.0f;
  int m_nFlagC = 0;
  float m_fValueD = 0.2f;

 protected:
};

class CJPDTQ_XuanBi : public CJPDTQ_XuanBi_Base {
 public:
  // Height, widths, slab, step and key sizes and the slope ratios of the body.
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  CJPDTQ_XuanBi();
  MURUS_JPDTQ_COPY(CJPDTQ_XuanBi)
  // Identifier, the cantilever block and the building-slope block; 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_XuanBi_Base::LoadData;
  using CJPDTQ_XuanBi_Base::SaveData;
  int GetQiangJiaoDian(float* x, float* y) override;
  void Check_XieTiaoXing() override;
  int GetSection(float* depth) override;
  int GetDH_QingXie(float* dh) override;
  float Get_Sita_GangJin(float unused = 0) override;

 protected:
  const char* Tag() const override { return "DTQ_JPXB_V10"; }
  const char* SketchSuffix() const override { return "_XB_JT"; }
  const char* ReportSuffix() const override { return "_XB"; }
  const char* DiagramFormat() const override { return "%s_XB_TYL%d.DXF"; }

 private:
  int Outline(float* x, float* y);
};

class CJPDTQ_FuBi : public CJPDTQ_XuanBi_Base {
 public:
  // Height, widths, slab, step and key sizes and the slope ratios of the body.
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  CJPDTQ_FuBi();
  MURUS_JPDTQ_COPY(CJPDTQ_FuBi)
  // Identifier, the cantilever block and the building-slope block; 0 for a null stream.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_XuanBi_Base::LoadData;
  using CJPDTQ_XuanBi_Base::SaveData;
  int GetQiangJiaoDian(float* x, float* y) override;
  void Check_XieTiaoXing() override;
  int GetSection(float* depth) override;
  int GetDH_QingXie(float* dh) override;
  float Get_Sita_GangJin(float unused = 0) override;

 protected:
  const char* Tag() const override { return "DTQ_JPFB_V10"; }
  const char* SketchSuffix() const override { return "_FB_JT"; }
  const char* ReportSuffix() const override { return "_FB"; }
  const char* DiagramFormat() const override { return "%s_FB_TYL%d.DXF"; }
};
