// The anchored building-slope walls (pile-row and plate-rib): the anchor
// design of their rows, the column, the plates between the columns, the staged
// excavation cases, the file block, the input check and the queries of the
// calculation and the overall stability.
//
// Geometry: x from the column face toward the retained ground (0 at the face),
// y up with 0 at the column top; the embedment point lies H1 below the top.
#pragma once

#include <vector>

#include "murus/anchorbars.h"
#include "murus/jp_gangjin.h"
#include "murus/jpdtq.h"

class CJP_MaoGanCS {
 public:
  CJP_MaoGanCS() { m_nFlag[4] = 1; }
  int Set_XiShu();
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int& XiShuFa() { return m_nFlag[4]; }
  int XiShuFa() const { return m_nFlag[4]; }

  float m_fGama0 = 1.0f;
  float m_fXi1 = 1.0f;
  float m_fXi2 = 0.69f;
  float m_fXi3 = 0.6f;
  float m_fGamaQ = 1.3f;
  float m_fValue6 = 1.0f;
  float m_fEc = 3.0f;
  float m_fMaoGuLMin = 5.0f;
  float m_fZiYouLMin = 4.0f;
  float m_fChaoGuoL = 1.5f;
  int m_nGangJinDengJi = 2;
  float m_fFy = 300.0f;
  float m_fFpy = 1220.0f;
  float m_fFptk = 1720.0f;
  int m_nMaoSuoType = 0;  // 0 "1 × 7", 1 "1 × 3"
  float m_fEs = 2.0f;
  float m_fEp = 1.95f;
  int m_bYanZhi = 0;
  float m_fT = 0.0f;
  float m_fPoLieJiao = 40.0f;
  float m_fPoLieJiaoJS = 40.0f;
  int m_nFlag[20] = {};  // entry 4: 1 the safety-factor form
  float m_fK_GanTi = 1.8f;
  float m_fK_MaoGu = 2.0f;
  float m_fXiShu_HeZai = 1.0f;
  float m_fXiShu_GanTi = 1.0f;
  float m_fXiShu_MaoGu = 1.0f;
  float m_fXiShu_GangJiang = 1.0f;
};

class CJP_MaoGanItem {
 public:
  CJP_MaoGanItem() = default;
  CJP_MaoGanItem(const CJP_MaoGanItem&) = default;
  CJP_MaoGanItem& operator=(const CJP_MaoGanItem&) = default;
  virtual ~CJP_MaoGanItem() = default;
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  static float Get_GJX_ZhiJing(int type, float area);
  static float Get_GJX_As(int type, float d);

  int m_nType = 0;  // 0 anchor bar, 1 anchor cable
  float m_fBiaoGao = 2.0f;
  float m_fShuiPingJianJu = 2.0f;
  float m_fJianJu = 2.5f;
  float m_fJiaoDu = 10.0f;
  int m_nZhiJing = 400;
  float m_fChaoWa = 0.5f;
  float m_fValue8 = 310.0f;
  float m_fFb = 2100.0f;
  CJP_GangJin_T m_GangJin;
  float m_fMaoGuL = 5.0f;
  float m_fZiYouL = 5.0f;
  float m_fGangDu = 15.0f;
  float m_fYuJiaLi = 0.0f;
  float m_fZiYouL_Bak = 5.0f;
  float m_fMaoGuL_Bak = 5.0f;
  float m_fForce[8] = {100, 100, 100, 100, 100, 100, 100, 100};
  float m_fNd = 130.0f;
  float m_fAsReq = 120.0f;
  float m_fZiYouL_JS = 5.0f;
  float m_fMaoGuL_JS = 5.0f;
  float m_fKt = 15.0f;
};

class CBase_SGT;

class CJP_MaoGanSheJi {
 public:
  CJP_MaoGanSheJi();
  CJP_MaoGanSheJi(const CJP_MaoGanSheJi&) = default;
  CJP_MaoGanSheJi& operator=(const CJP_MaoGanSheJi&) = default;
  // Layer boundaries of the lower table (depths from the column top) and the heights.
  virtual int Draw_TuCeng(CBase_SGT* c);
  virtual int Cal_MaoGuL();
  virtual int Cal_PoLJ();
  virtual ~CJP_MaoGanSheJi() = default;
  // The anchors with the rupture plane; labels 1 adds bar texts and dimensions.
  // 0 without a canvas.
  int Draw_JianTu(CBase_SGT* c, int labels);

  void SetData(int n, CJP_MaoGanItem* rows, CJP_MaoGanCS* cs);
  // The whole design; keepAngle 1 keeps the stored rupture angle. 0 (and a
  // message) for rows that cannot be designed.
  int SheJi(int keepAngle);
  CString CheckInput() const;
  int Cal_As();
  int Cal_XuanJin();
  int Cal_ZiYouL();
  int Cal_Kt();
  float Get_ZiYouL(int i, float angle, float w) const;
  float Get_MaoGuL_GangJin(int i) const;
  int Get_GangJinJiBie(int strand) const;
  float BarStrength() const;

  CJP_MaoGanItem* m_pMaoGan = nullptr;
  CJP_MaoGanCS* m_pCS = nullptr;
  int m_nMaoGanNum = 2;
  int m_nZuHe = 0;
  CJP_MaoGanTuCeng m_TuCeng_Down;
  float m_fZhuHou = 1.0f;
  float m_fH1 = 10.0f;
  float m_fHd = 6.0f;
  float m_fT = 0.0f;
  float m_fPoGao = 0.0f;
  float m_fQingJiao = 0.0f;
  int m_bNoProject = 0;
  float m_fPoJiao = 20.0f;
  float m_fValue296 = 120.0f;
  CJP_MaoGanTuCeng m_TuCeng_Up;
};

struct CJP_GongKuang {
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int m_nType = 0;  // 0 excavation, 1 anchor row installed
  float m_fDepth = 1.0f;
  float m_fXiShu[7] = {1, 1, 1, 1, 1, 1, 1};
  int m_nMaoGanNo = 0;
};

class CJP_PeiJinCS {
 public:
  virtual ~CJP_PeiJinCS() = default;
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int m_nHntDengJi = 30;
  float m_fAs = 35.0f;
  int m_nZongJinJiBie = 3;
  int m_nGuJinJiBie = 2;
  int m_nValue5 = 100;
  int m_nZongJinZhiJing = 20;
  int m_nValue7 = 1;
  int m_nPeiJinFangShi = 1;
};

struct CJP_BanTypeItem {
  int SaveData(FILE* fp) const;
  int LoadData(FILE* fp);
  int m_nHou = 120;
  float m_fKuan = 1.2f;
  float m_fShiGao = 1.0f;
  int m_nNum = 7;
  float m_fValue4 = 200.0f;
};

class CJPDTQ_Ban {
 public:
  static constexpr int kMaxTypes = 25;
  virtual ~CJPDTQ_Ban() = default;
  // The plate block of the anchored wall's file: the first plate type, the plate line,
  // the further types and the plates' reinforcement parameters.
  int SaveData(FILE* fp);
  int LoadData(FILE* fp);
  float TotalHeight() const;
  float m_fHeZaiZheJian = 1.0f;
  int m_bHaveBan = 0;
  int m_nBanMoXing = 0;
  int m_nBanTypeNum = 1;
  int m_nGongJiaoYueShu = 0;
  CJP_BanTypeItem m_BanType[kMaxTypes];
  int m_nValue131 = 0;
  float m_fDaJieLen = 0.2f;
  float m_fValue133 = 1.0f;
  int m_nValue134 = 14;
  CJP_PeiJinCS m_PeiJinCS;
  int m_nValue145 = 0;
  int m_nValue146 = 0;
};

class CJP_LiZhu {
 public:
  // Section depth across the wall and width along it.
  float Depth() const { return m_nShape == 0 ? m_fD : m_fH; }
  float Width() const { return m_nShape == 0 ? m_fD : m_fB; }
  int GetQiangJiaoDian(float* x, float* y) const;
  float Get_H_Total() const { return m_fH1 + m_fHd; }
  // Side view (nothing to draw) and plan view of three columns with their spacing.
  int Draw_CeMian(CBase_SGT*) const { return 1; }
  int Draw_PingMian(CBase_SGT* c) const;
  float GetArea() const;
  float GetWeight() const;
  // Area, the two moments of inertia, the torsion constant and the two section moduli.
  int GetSectionPara(float& A, float& Ix, float& Iy, float& J, float& Wx, float& Wy) const;
  // Elastic modulus and design strength of the concrete, and the unit weight.
  int GetMtrlPara(float& E, float& fc, float& gama) const;

  float m_fGama = 25.0f;
  float m_fH1 = 8.0f;
  float m_fH0 = 0.0f;
  float m_fHd = 6.0f;
  int m_nShape = 1;  // 0 round, 1 rectangular
  float m_fB = 1.0f;
  float m_fH = 1.5f;
  float m_fD = 1.5f;
  float m_fJianJu = 4.0f;
  int m_nDiZhiCheng = 0;
  float m_fA = 0.0f;
  float m_fA2 = 0.0f;
  int m_bAutoA = 1;
  int m_nQianGuMethod = 1;
  int m_nMethod = 4;
  float m_fValue15 = 0.0f;
  CJP_PeiJinCS m_PeiJinCS;
  int m_nValue25[3] = {28, 28, 16};
  float m_fAsResult[3] = {100, 100, 100};
};

// A key height of the result diagrams with its kind flags.
struct CJP_KeyPoint {
  double m_fPos = 0;
  int m_bFlag[8] = {};
  int m_nExtra[4] = {};
  void SetValue(int a, int b, int c, int d, int e, int f, int g, int h);
  void Clear();
  bool operator<(const CJP_KeyPoint& o) const { return m_fPos < o.m_fPos; }
};

class CJPDTQ_MaoGan_Base : public CJPDTQ_Base {
 public:
  static constexpr int kMaxMaoGan = 20;
  // Every row is dug to and installed, then the final excavation: room for the most rows.
  static constexpr int kMaxGongKuang = 2 * kMaxMaoGan + 1;
  CJPDTQ_MaoGan_Base();
  CJPDTQ_MaoGan_Base(const CJPDTQ_MaoGan_Base& o);
  CJPDTQ_MaoGan_Base& operator=(const CJPDTQ_MaoGan_Base& o);

  int GetQiangJiaoDian(float* x, float* y) override;
  float Get_H_Qiang() override { return m_LiZhu.m_fH1 + m_LiZhu.m_fHd; }
  float Get_H_Qiang_up() const override { return m_LiZhu.m_fH1; }
  int IsQianGuLen() const override;
  float Get_QiangTi_Gama(int buoyant) override { return buoyant ? m_LiZhu.m_fGama - 10 : m_LiZhu.m_fGama; }
  int Get_JinDai_ZTWD(float* x1, float* y1, float* x2, float* y2) override;
  int Get_PoXian_ZTWD_New(float* x, float* y) override;
  // The foundation layers below the embedment point for the overall stability at
  // abscissa x (m): the lower layers, the last 1000 m deeper; within a pile-row or
  // plate-rib column (0 < x < width) the embedded depth is taken off the top.
  // rec holds at least kMaxJPTuCeng records.
  int Form_DiJiTu(float x, int& n, CSlipcalTuCeng* rec) override;
  // Height above the embedment point, column section and embedded depth.
  int Draw_ChiCun_QiangTi(CJPDTQ_Base* wall, CBase_SGT* c, float x0, float y0) override;
  // Plates stacked down from (x, y); anchor rows from one spacing below (x0, y0).
  int Draw_Ban(CBase_SGT* c, float x, float y) override;
  int Draw_MaoGan(CBase_SGT* c, float x0, float y0) override;
  int Draw_QiangTi_CeMianTu(CJPDTQ_Base* wall, CBase_SGT* c, float, float, float*, float*) override;
  // The column plan view hung below what the canvas holds.
  int Draw_QiangTi_PingMianTu(CJPDTQ_Base* wall, CBase_SGT* c, float, float, float*, float*) override;

  int OutJsContent(CRTF* rtf, int& n) override;
  int CheckData() override;
  // Against the weakest of the column's own ground layers; a falling back slope is allowed.
  int Check_PoJiao() override;
  // The anchored-wall block, ending with the building-slope block.
  int SaveData(FILE* fp) override;
  int LoadData(FILE* fp) override;
  using CJPDTQ_Base::LoadData;
  using CJPDTQ_Base::SaveData;

  virtual int IsTanXingMaoGan() const { return m_LiZhu.m_nMethod == 3 || m_LiZhu.m_nMethod == 4; }
  virtual int Is_YanChangQiangBeiFa() const {
    return m_nBiaoZhun == 2 && m_bYanChangQiangBei == 1 && m_nBianPoType == JP_TUZHI;
  }
  virtual int Form_GongKuang();
  virtual int FindKeyPoints(std::vector<CJP_KeyPoint>& out);
  // The anchor design sketch: wall, ground, slope, dimensions and layers with the
  // designed anchors and the rupture plane; the sketch's geometry stays in the design object.
  virtual int Draw_MGJianTu(CJPDTQ_MaoGan_Base* wall, CBase_SGT* c);
  virtual int Get_YiYuan_Data(int&, int&, float&, float&, float&, float&) { return 0; }
  virtual int Cal_BanType() { return m_Ban.m_nBanTypeNum; }
  virtual int Get_Ban_Info() { return 1; }
  int JPTuCengLayer_to_DTQTuCeng() override;

  float Get_MaoGan_BiaoGao(int i) const;
  int MaoGanSheJi();
  int MaoGan_NeiLi();
  int MaoGan_NeiLi2();
  int Cal_MaoGanKt();
  int Cal_MaoGanXuanJin();
  int Cal_RepMaoGan();
  int Cal_Soil_PoLJ();
  int HaveMaoGan() const;
  int HaveMaoSuo() const;
  void BackupMaoGanLen();
  void ResumeMaoGanLen();
  int EqualMaoGanLen() const;
  int JPTuCengLayer_to_DTQTuCeng_QGSD();
  // Design anchorage force per metre of wall of row i beyond a slip surface from (x1, y1) to (x2, y2).
  float Get_JinDai_Ti(int i, float x1, float y1, float x2, float y2);
  // Horizontal distance between the anchors of a row: the column spacing, or for a
  // lattice the vertical-beam spacing (an anchor stands at every crossing).
  float AnchorSpacing() const;

  int m_bShowFemTu = 0;
  int m_bKaoLvGongKuang = 0;
  float m_fGongKuangPara = 0.5f;
  int m_nGongKuangNum = 6;
  CJP_GongKuang m_GongKuang[kMaxGongKuang];
  CJP_LiZhu m_LiZhu;
  CJPDTQ_Ban m_Ban;
  int m_nMaoGanPara = 1;
  int m_nMaoGanNum = 2;
  CJP_MaoGanCS m_MaoGanCS;
  CJP_MaoGanItem m_MaoGan[kMaxMaoGan];
  CJP_MaoGanSheJi m_MaoGanSheJi;
  int m_nNeiLiZuHe = 0;
  int m_nValue1 = 0;
  float m_fValue2 = 1.0f;
  int m_nValue3 = 0;
  float m_fValue4 = 500.0f;
  float m_fValue5 = 0.5f;
  int m_nYjlFanLi1 = 0;
  float m_fYjlFanLi2 = 1.0f;
  int m_nYjlFanLi3 = 0;
  int m_nYjlFanLi4 = 0;
  float m_fYjlFanLi5 = 1.0f;
  int m_bYanChangQiangBei = 0;
  int m_nValue6[3] = {};
  int m_bQianGuDuan = 0;

 protected:
  // Identifier, the type's own block (its stream form: nothing for the pile-row and plate-rib
  // walls), then the anchored-wall block.
  int WriteFile(FILE* fp) override;
  int ReadFile(FILE* fp) override;
  int WriteMaoGanBlock(FILE* fp);
  int ReadMaoGanBlock(FILE* fp);
  // Fills the design object's geometry and layers from the wall and binds it to the wall's rows.
  void FillDesign();

 private:
  // Every field of this class; kept in step with the field list above.
  void CopyOwn(const CJPDTQ_MaoGan_Base& o);
};

class CJPDTQ_PaiZhuang : public CJPDTQ_MaoGan_Base {
 public:
  CJPDTQ_PaiZhuang();
  MURUS_JPDTQ_COPY(CJPDTQ_PaiZhuang)
  // No block of its own: the path-level load and save run the anchored-wall block.
  int SaveData(FILE* fp) override { return fp ? 1 : 0; }
  int LoadData(FILE* fp) override { return fp ? 1 : 0; }
  using CJPDTQ_MaoGan_Base::LoadData;
  using CJPDTQ_MaoGan_Base::SaveData;

 protected:
  const char* Tag() const override { return "DTQ_JPPZ_V10"; }
  const char* SketchSuffix() const override { return "_PZ_JT"; }
  const char* ReportSuffix() const override { return "_PZ"; }
  const char* DiagramFormat() const override { return "%s_PZ_TYL%d.DXF"; }
};

class CJPDTQ_BanLei : public CJPDTQ_MaoGan_Base {
 public:
  CJPDTQ_BanLei();
  MURUS_JPDTQ_COPY(CJPDTQ_BanLei)
  // No block of its own: the path-level load and save run the anchored-wall block.
  int SaveData(FILE* fp) override { return fp ? 1 : 0; }
  int LoadData(FILE* fp) override { return fp ? 1 : 0; }
  using CJPDTQ_MaoGan_Base::LoadData;
  using CJPDTQ_MaoGan_Base::SaveData;

 protected:
  const char* Tag() const override { return "DTQ_JPBL_V10"; }
  const char* SketchSuffix() const override { return "_BL_JT"; }
  const char* ReportSuffix() const override { return "_BL"; }
  const char* DiagramFormat() const override { return "%s_BL_TYL%d.DXF"; }
};
