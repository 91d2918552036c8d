// Earth-pressure engines of the wall calculations: the trial-wedge (Coulomb)
// engine of one soil and the Rankine engine of layered soil.
//
// Coulomb frame: x into the fill, y up, origin at the top of the wall back the
// caller measures its offset from; depths are -y. Angles of lines through a
// heel are measured from the vertical, positive leaning into the fill as the
// line rises. Force directions are measured from +x, counter-clockwise.
#pragma once

#include <vector>

class CDTQ_Base;
class CDiZhenPara;
class CPoMianXianDuan;
class CHuanSuanTuZhu;

namespace murus {
// Water level behind / in front of the wall relative to the wall top (negative
// below it). Every routine takes its water head from here, so one datum holds.
float ShuiWei_Nei(const CDTQ_Base& m);
float ShuiWei_Wai(const CDTQ_Base& m);
// Abscissa of the top of the wall back (the second corner of the outline).
float BackTopX(CDTQ_Base* m);
}  // namespace murus

// A piecewise-linear pressure diagram over the height: depths below the top,
// ordinates just above and just below each point.
struct TYL_FENBU {
  static constexpr int kMax = 100;
  int m_nNum = 0;
  float m_fZ[kMax] = {};
  float m_fP_Shang[kMax] = {};
  float m_fP_Xia[kMax] = {};
  float m_fZy = 0;
  float m_fBiLi = 1.0f;
  // Appends a point; refused (0) once the diagram is full.
  int Add(float z, float pa, float pb);
};

class CMurusTuYaLi {
 public:
  CMurusTuYaLi();
  CMurusTuYaLi(const CMurusTuYaLi&) = default;
  CMurusTuYaLi& operator=(const CMurusTuYaLi&) = default;

 protected:
  virtual int Get_Area(CDTQ_Base* m, float H, float xh, float yh, float d, float e, float& A, float& Aw, float& L);

 public:
  virtual float Get_FenBuLi(CDTQ_Base* m, float H, float b, float alfa0, float Ea, float alfa, float sita);
  // The diagram of the lower wall of a shelf wall (upper height H1, back angles alfa1 and alfa2,
  // rupture angles t1 above and sita below) scaled to Ea; its resultant height, 0 when a rupture
  // line misses the ground.
  float Get_FenBuLi_XiaQiang(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float Ea, float t1,
                             float sita);

  int Ini_TYL_FenBu();
  int Ini_TYL_CZTXF();

  float Get_Delta(float a, float b, float c, float d, float e);
  float Get_DiZhen_Aita(CDTQ_Base* m, float H, int* flag = nullptr);
  float Get_Cur_Ea(CDTQ_Base* m, float H, float b, float alfa0, float alfa, float delta, float sita, float& R);
  float Js_TuYaLi1(CDTQ_Base* m, float H, float b, float alfa0, float alfa, float delta, float& sita, float& R);
  float Js_TuYaLi2(CDTQ_Base* m, float H, float b, float alfa0, float& alfa2, float& sita1, float& R);
  float Js_TuYaLi3(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1, float t1,
                   float& sita, float& R, float delta1);
  void Save_LiSanJiao1();
  void Save_LiSanJiao2();

  // Heel of a wall of height h with offset b and back angle alfa0.
  void Get_Heel(const CDTQ_Base* m, float h, float b, float alfa0, float& xh, float& yh) const;

  int m_nRenQun = 0;
  float m_fZengDaXiShu = 1.0f;
  int m_nDieDai = 3;
  float m_fFenDuan = 50.0f;
  int m_bQuXian1 = 0, m_bQuXian2 = 0, m_bQuXian3 = 0;
  float m_fCanShu[7] = {};
  float m_fX0Po = 0;
  float m_fFuJiaZhong = 0;
  int m_nLiShu = 0;
  float m_fLi[10] = {}, m_fLiJiao[10] = {};
  int m_nLiShu1 = 0;
  float m_fLi1[10] = {}, m_fLiJiao1[10] = {};
  int m_nLiShu2 = 0;
  float m_fLi2[10] = {}, m_fLiJiao2[10] = {};
  float m_fSita1 = 0, m_fEa1 = 0, m_fEx1 = 0, m_fEy1 = 0, m_fR1 = 0;
  float m_fAlfa2 = 0, m_fSita2 = 0, m_fEa2 = 0, m_fEx2 = 0, m_fEy2 = 0, m_fR2 = 0;
  float m_fSita3 = 0, m_fEa3 = 0, m_fEx3 = 0, m_fEy3 = 0, m_fR3 = 0;
  int m_nQuXian1 = 0;
  float m_fQX1_Sita[100] = {}, m_fQX1_Ea[100] = {}, m_fQX1_Ex[100] = {}, m_fQX1_Ey[100] = {};
  int m_nQuXian2 = 0;
  float m_fQX2_Alfa[100] = {}, m_fQX2_Ea[100] = {}, m_fQX2_Ex[100] = {}, m_fQX2_Ey[100] = {}, m_fQX2_Sita[100] = {};
  int m_nQuXian3 = 0;
  float m_fQX3_Sita[100] = {}, m_fQX3_Ea[100] = {}, m_fQX3_Ex[100] = {}, m_fQX3_Ey[100] = {};
  TYL_FENBU m_TYL_FenBu;
  TYL_FENBU m_TYL_CZTXF[4];
  int m_nTouYing = 0;
  // Wedges valued since construction (or since the caller last cleared it).
  long m_nShiYanShu = 0;
  // Of those, the wedges that could be formed (the ground met both lines).
  long m_nChengGong = 0;

 protected:
  float Get_TuZhuGao(const CPoMianXianDuan* seg, float s) const;
  // Break distances of a ground segment: one kept once, in order; the load edges strictly between lo and hi.
  static void InsertBreak(std::vector<float>& r, float v);
  void AddLoadEdges(const CPoMianXianDuan& seg, float l, float lo, float hi, std::vector<float>& r) const;
  // Closes the diagram, scales its area to Ea and gives its resultant height.
  static float ScaleToThrust(TYL_FENBU& f, float Ea);
  int Get_Area_Special(CDTQ_Base* m, float H, float t1, float t, float& A, float& Aw, float& L);
  float Get_Cur_Ea_XiaQiang(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1, float t1,
                            float delta, float sita, float& R, float delta1);
  // Column area of the selected loads on [0, s] of a segment.
  float TuZhuMianJi(const CPoMianXianDuan& seg, float s) const;
  int LiPingHeng(int n, float* F, float* a);
  // Passes of the bracketed search; trial(angle) returns the compared value.
  template <class Trial, class Best>
  void Search(float lo, float hi, bool clampZero, Trial trial, Best best);
  static void Get_ZhongXin_HeLi(int n, const float* z, const float* pA, const float* pB, float& area, float& Zy);
};

// Coulomb pressure of a layered or cohesive fill: the single-soil searches run
// band by band on models whose overburden is carried as a soil column.
class CMurusTuYaLi_DCT : public CMurusTuYaLi {
 public:
  CMurusTuYaLi_DCT();
  float Get_FenBuLi(CDTQ_Base* m, float H, float b, float alfa0, float Ea, float alfa, float sita) override;
  float Js_TuYaLi1(CDTQ_Base* m, float H, float b, float alfa0, float alfa, float delta, float& sita, float& R);
  float Js_TuYaLi2(CDTQ_Base* m, float H, float b, float alfa0, float& alfa2, float& sita1, float& R);
  // The lower wall of a shelf wall (height H - H1 under an upper wall of height H1); the
  // arguments are the single-soil engine's. A layered fill is searched once on its
  // thickness-weighted soil over 0..H and each layer's factor applied to its part of the diagram.
  float Js_TuYaLi3(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float E1, float t1,
                   float& sita, float& R, float delta1);
  // Publishes the diagram of the last Js_TuYaLi3 (the arguments are not used) and returns the
  // height of its resultant above the lower wall's base.
  float Get_FenBuLi_XiaQiang(CDTQ_Base* m, float H, float H1, float b, float alfa1, float alfa2, float Ea, float t1,
                             float sita);

  int Ini_TYL_FenBu_DCT();
  void Ini_Result();
  float Get_ManBu_h0(const CDTQ_Base* m) const;
  float Get_LieFengDeep(CDTQ_Base* m, int bDeduct);
  void NewSoilDTQ(CDTQ_Base* m, float alfa, float hc, CDTQ_Base* out, float& shift, int bCut);
  void NewSoilDTQ_New(CDTQ_Base* m, float alfa, float h, CDTQ_Base* out, float& shift, int bCut);
  int ReMove_TuZhu_hc(CDTQ_Base* m, CDTQ_Base* copy);
  int Get_Everage_CanShu(CDTQ_Base* m, float z1, float z2);
  int Add_FenBuLi(float k);
  int Add_One_Point(float z);
  // The floats are not used: the layer factors come from the model alone.
  float FenBuLi_FenCeng(CDTQ_Base* m, float = 0, float = 0);
  float Get_TuCeng_Ratio(CDTQ_Base* m, float z1, float z2);
  int AddSW(float level);

  static constexpr int kMaxCeng = 30;
  int m_bFenCeng = 0;
  float m_fFai_JiSuan = 0;
  float m_fLieFengDeep = 0;
  int m_nCeng = 0;
  float m_fCeng_H[kMaxCeng] = {}, m_fCeng_Ea[kMaxCeng] = {}, m_fCeng_Ex[kMaxCeng] = {}, m_fCeng_Ey[kMaxCeng] = {};
  float m_fCeng_Sita[kMaxCeng] = {}, m_fCeng_R[kMaxCeng] = {}, m_fCeng_Zy[kMaxCeng] = {};
  TYL_FENBU m_TYL_FenBu_DCT;
  float m_fH_ShuiShang = 0, m_fH_ShuiXia = 0, m_fGama_Xia = 18;

 private:
  void Build(CDTQ_Base* m, float alfa, float hc, CDTQ_Base* out, float& shift, int bCut, bool next);
  // The accumulated diagram into the single-soil record; the bands' resultant height into it.
  void Publish();
  float ResultantHeight();
};

// Rankine pressure of layered soil on the imaginary wall back (the vertical
// through the heel). Heights are y, up from the wall top, while the key list is
// built; the finished diagram holds depths.
class CMurusTuYaLi_LangKen {
 public:
  CMurusTuYaLi_LangKen() = default;
  virtual ~CMurusTuYaLi_LangKen() = default;

  float Js_TuYaLi1(CDTQ_Base* m, float H, float unused, float& Zy);
  // The general distribution over H and the resultant of part of it: Js_TuYaLi3 of the keys down to
  // depth y0 (m below the top) into m_fEa_Xia, Js_TuYaLi2 of the keys from y0 down into m_fEa_Shang;
  // each as Ea, Ex, Ey (kN/m, along the first slope segment) and Zy (m above the part's lowest key).
  // Return Ea.
  float Js_TuYaLi2(CDTQ_Base* m, float H, float y0, float& Zy);
  float Js_TuYaLi3(CDTQ_Base* m, float H, float y0, float& Zy);
  float m_fEa_Shang[4] = {}, m_fEa_Xia[4] = {};
  float Get_FenBuLi(CDTQ_Base* m, float H);
  // The earlier form of the distribution: no zero points are put into the key list; negative
  // ordinates are cut before the surcharge is added (m_bChaoZaiXianJia 0) or after it (1).
  float Get_FenBuLi_old(CDTQ_Base* m, float H);
  // tan(45° − φ/2) at height y: the square root of the level-ground Ka.
  float GetKa_Std(CDTQ_Base* m, float y);
  // Seismic force of a mass W (kN): W · Ci · Cz · Kh of the intensity · ψ of the set.
  static float Get_DiZhenLi(float W, CDiZhenPara para);
  // The Rankine engine takes no vertical surcharge of its own: 0, out untouched.
  static int Get_ChaoZai_Z(CDTQ_Base* m, float* out);
  // The zero points of the last distribution to the message window (a trace for the developer).
  void TestZeroPts() const;

  // ---- slope-line route (water-conservancy walls whose surcharges are loads on the slope
  // segments): each segment from the imaginary back outward gives its own Rankine profile as if
  // its line reached the back; the profiles are merged where they cross and every load adds a
  // polyline between the friction-angle and rupture lines from its edges. Returns Zy.
  float Get_FenBuLi_SG(CDTQ_Base* m, float H);
  int Get_JXQB_SG(CDTQ_Base* m, float H);
  int Get_IntersecPt_PoXian_and_JXQB(CDTQ_Base* m);
  int Get_Ka_SG(CDTQ_Base* m);
  virtual int Get_fQ_ChaoZai_SG(CDTQ_Base* m);
  int Find_KeyPoint_SG(CDTQ_Base* m, std::vector<float>& keys);
  int Get_fQ_DuoPo_SG(CDTQ_Base* m, float H, std::vector<float>& keys);
  float Get_rhi_SG(CDTQ_Base* m, float y, int seg);
  int Merge_fQ_DuoPo_SG(CDTQ_Base* m, std::vector<float>& keys);
  int Merge_fQ_ChaiZaiandDuoPo_SG(CDTQ_Base* m, std::vector<float>& keys);
  // The layers replaced by one soil averaged down to the wall's lowest corner (the model changes).
  int TransferDuoCengTutoDanCengTu(CDTQ_Base* m, float H);
  // The layers' mean c, phi, gamma down to -m_fYDi into the _Ave members (the model unchanged).
  int GetAveParaTuCeng(CDTQ_Base* m);
  static constexpr int kMaxSeg = 100, kMaxLoad = 10;
  float m_fYDi = 0, m_fYDing = 0;
  int m_nPoJX = 0;          // the segment the imaginary back meets
  float m_fPoJX_Dx = 0;     // from that segment's start to the back, horizontally
  float m_fPoJX_Y[kMaxSeg] = {};  // where each segment's line meets the back
  float m_fKa_Po[kMaxSeg] = {};
  // Per segment and load, the four (height, ordinate) points of its pressure polyline.
  float m_fCzY[kMaxSeg][kMaxLoad][4] = {}, m_fCzP[kMaxSeg][kMaxLoad][4] = {};
  // Per segment, the ordinates just above and just below each key.
  std::vector<std::vector<float>> m_fPoP_Shang, m_fPoP_Xia;
  std::vector<float> m_arrP_Shang, m_arrP_Xia;
  float m_fC_Ave = 0, m_fFai_Ave = 35, m_fGama_Ave = 19;
  void Ini_Result();
  void SetPouFen(float H);

  int Get_TuCeng_ID(CDTQ_Base* m, float y);
  float Get_Faii(CDTQ_Base* m, float y);
  float Get_Ci(CDTQ_Base* m, float y);
  float Get_rhi(CDTQ_Base* m, float y, int seg);
  float Get_Beita_TianLiao(CDTQ_Base* m, int i);
  float Get_Ka(CDTQ_Base* m, float y, int seg);
  float Get_Kp(CDTQ_Base* m, float y);
  float Get_Ea_K(CDTQ_Base* m, float y);
  float Get_Ea_FenBu(CDTQ_Base* m, float y);
  float Get_Ea_DiZhen(CDTQ_Base* m, float y);
  // Passive ordinate at y: Kp sigma + 2 c sqrt(Kp), never below 1e-5, factored.
  float Get_Ep_FenBu(CDTQ_Base* m, float y);
  float Get_JXQB_y(CDTQ_Base* m);
  float Get_JXQB_B(CDTQ_Base* m);
  float Get_TuZhuGao(CDTQ_Base* m, int seg);
  int Add_One_Key(std::vector<float>& list, float v);
  // The key list of a distribution over H, after placing the back at the slope-start depth; its size.
  int GetKeyPt(CDTQ_Base* m, float H, std::vector<float>& list);
  int Find_KeyPoint(CDTQ_Base* m, float H, std::vector<float>& list);
  int FindZeroPoint(int n, const float* y, const float* pA, const float* pB, std::vector<float>& out);
  int AddZeroPoint(int& n, float* y, float* pA, float* pB);
  // Keys and their soil and surcharge ordinates (heights y); the key count.
  int KeyOrdinates(CDTQ_Base* m, float H, std::vector<float>& keys, float* qa, float* qb);
  static void Get_ZhongXin_HeLi(int n, const float* z, const float* pA, const float* pB, float& E, float& Zy);

  // Local surcharges behind the imaginary back of a building-slope wall: entry
  // types 2 uniform strip, 4 growing strip, 5 line load at distance b, width c.
  float Get_JiaQuan_Fai(CDTQ_Base* m);
  int Get_ChaoZaiX(CDTQ_Base* m, float& z1, float& z2, int type, float b, float c, float d);
  float Get_Fujiali(CDTQ_Base* m, float z, int type, float value, float b, float c, float d);
  // Rankine coefficient of ground inclined at 1 : m (phi in degrees); 1 for a vertical face.
  static float Get_FPZT_Alf(float m, float phi);
  // A slope load spread over the width x (m) as a full-width pressure (kPa): a strip's q b / x, a
  // line load's P / x (0 for x at most 0.00001), a full-width load's q; 0 for any other kind.
  static float ConvertCzToManbu(CHuanSuanTuZhu* t, float x);
  // The 45-degree spread of load j of horizontal segment k over the faces below it.
  int ExtendCz(CHuanSuanTuZhu& out, CDTQ_Base* m, int k, int j);

  // ---- the cut slope of a building-slope wall: platform in front, face, platform on top
  // The cut slope on the slope line into the record; the number found (0, 1 or 2: a second one is
  // only marked).
  int ConvertPxToJKFangPo(CDTQ_Base* m);
  // Cut slope k from the platform in front (b1, h1), the face (b2, h2) and the top (b3, h3); next.
  int SetFangPo(CDTQ_Base* m, int k, float b1, float h1, float b2, float h2, float b3, float h3, int next);
  // The face cut where the imaginary back crosses it; 1 when cut.
  int SplitFangPo(CDTQ_Base* m, int k);
  // Surcharge entries of the cut slope (type 2 top strip, type 4 growing face strip); their number.
  int ConvertFpToJKCz(CDTQ_Base* m, int* types, float* values, float* dists, float* widths, float* offsets);
  int GetKeyPtPlus(CDTQ_Base* m, float H, std::vector<float>& keys);
  // Depths z1..z2 over which the weight of the cut slope grows on the back by the surcharge method,
  // zH the wall height and q its intensity at z2 (or at the base when z2 lies below it).
  int Get_FangPoX_ChaoZaiFa(CDTQ_Base* m, int k, float& z1, float& z2, float& zH, float& q);
  // The pressure line of the cut slope by the graphical method (heights Z up from the wall top,
  // pressures P): the wall-top-level Rankine line, the inclined-ground line and, with a top
  // platform, the crest-level line, joined at their crossings over the height m_fH plus the split
  // rounded down to whole slice steps. 1 when the last crossing was found; 0 and empty lists off a
  // building-slope wall. The soil is the weighted layer of the model.
  int Get_FangPoX_ZuoTuFa(CDTQ_Base* m, std::vector<float>& Z, std::vector<float>& P);
  // On a building-slope model 1, and n (the caller passes m_nFangPo) the cut slopes left to the
  // graphical method: none with the model's graphical option off or a face steeper than the soil's
  // friction angle. 0 and n unchanged on other models.
  int IsJianPo2013_ZT(CDTQ_Base* m, int& n);
  // Key heights (negative below the wall top) where the pressure of the cut slope and of the local
  // loads starts and ends; with flag set only those of the cut slope. Returns their number.
  int AddKeys_Cz(CDTQ_Base* m, std::vector<float>& list, int flag);
  // Load j of segment k is a full-width load of a level first segment (its q, else q = 0).
  int IsManbuByJs(float& q, CDTQ_Base* m, int k, int j);
  // Surcharge entries of segment k measured from the imaginary back, preceded for k = 0 by nFp
  // cut-slope strips (face strip first); places without an entry get type 0. Returns the places used.
  int ConvertFPCzToJKCz(CDTQ_Base* m, int k, int nFp, int* types, float* values, float* dists, float* widths,
                        float* offsets);
  // Ordinates of the local loads and of the cut slope just above and just below each key height.
  int GetFenBuLi_FangPo_Jubu(CDTQ_Base* m, const std::vector<float>& keys, std::vector<float>& above,
                             std::vector<float>& below);
  // Ordinates of the soil and the full-width loads at the keys of a building-slope wall.
  int GetFenBuLi_ManBu(CDTQ_Base* m, const std::vector<float>& keys, std::vector<float>& above,
                       std::vector<float>& below);
  // 0 when the graphical construction of the cut slope already carries the soil's own weight.
  int IsTuZiZhong_TYL(CDTQ_Base* m);
  // The whole distribution of a building-slope wall; returns Zy.
  float GetFenBuLi_DuoPoJuBu(CDTQ_Base* m, float H);
  // The strips of a cut slope as a drawing, "czbyfangpo.dxf" in the temporary folder (the report
  // shows it); written by the building-slope distribution when the model's m_bOutCzByFangPo is set.
  void OutDXF_CzByFangPo(CDTQ_Base* m);
  // The distance of the imaginary back from the slope line's start that the cut slope is cut at:
  // the farther of the engine's and the building-slope model's.
  float FangPo_B(CDTQ_Base* m);
  // Cohesion, friction angle and unit weight the cut-slope rules use: the building-slope model's
  // weighted layer, or the fill weighted over m_fH on other models.
  void FangPo_Soil(CDTQ_Base* m, float& c, float& fai, float& gama);
  struct FangPoCz {
    float q = 0, w = 0, d = 0;
  };
  int m_bFangPoDuo = 0, m_nFangPo = 0;
  float m_fFangPo_PoLv = 0, m_fFangPo_B0 = 0, m_fFangPo_H = 0, m_fFangPo_BDing = 0;
  FangPoCz m_CzDing, m_CzPo;
  int m_bFangPoSplit = 0;
  float m_fFangPoSplit_Y = 0;

  float m_fXiShu_ChaoZai = 1, m_fXiShu_TuZhong = 1, m_fXiShu_DiZhen = 1, m_fFenXiangXiShu = 1;
  int m_bDiZhenHeLi = 1;
  float m_fH = 0;
  int m_nRenQun = 0;
  int m_bJXQB_QiangDing = 0;
  int m_bBeiDong = 0;
  float m_fEa = 0, m_fEx = 0, m_fEy = 0;
  static constexpr int kMaxKey = 100;
  int m_nKeyNum = 0;
  float m_fKeyY[kMaxKey] = {}, m_fP_Shang[kMaxKey] = {}, m_fP_Xia[kMaxKey] = {};
  float m_fZy = 0, m_fBeita = 0;
  float m_fJXQB_X = 0;
  // Rise of the ground above the wall top where the slope-line route met the imaginary back,
  // less the slope-start depth (m); 0 after any other route.
  float m_fJXQB_DH = 0;
  float m_fX0Po = 0;
  float m_fPouFen = 0.5f;
  int m_bChaoZaiXianJia = 1;
  std::vector<float> m_arrZero;

 protected:
  // The load polylines of the slope-line route; with band a uniform load gives Ka q between the
  // rupture lines from its two edges instead of the friction-angle and overlap construction.
  int LoadPolylines(CDTQ_Base* m, bool band);
  // Resultant of count keys of the finished diagram from key first into out (Ea, Ex, Ey, Zy); Ea.
  float PartResultant(CDTQ_Base* m, int first, int count, float* out, float& Zy);
  // The resultant of the n keys of the diagram, its height and components; returns Zy.
  float Resultant(CDTQ_Base* m, float H, int n);
  // Vertical stress at y from soil starting at height top (layers above it contribute nothing).
  float RhiFrom(CDTQ_Base* m, float y, float top);
  // Segment walk to the imaginary back: the segment it meets, the offset in it and the ground height there.
  void WalkToBack(CDTQ_Base* m, int& seg, float& dx, float& h);
  // Start of segment j relative to the imaginary back (j from m_nPoJX on).
  void SegStart(CDTQ_Base* m, int j, float& x, float& y);
  // Ordinate at y of segment j's profile.
  float SegOrdinate(CDTQ_Base* m, float y, int j, bool seismic);
  // The ordinates take the seismic form: a seismic site, the switch or an intensity, active, not at rest.
  bool SeismicOrdinates(CDTQ_Base* m) const;
  // Surcharge ordinates just above and just below height y ((1 + K) times h gamma1 Ka, factored);
  // none above the top key.
  void SurchargeAt(CDTQ_Base* m, float y, bool top, float& qa, float& qb);
};
