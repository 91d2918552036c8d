// CSlipcalData: one slope-stability item, everything that does not depend on
// how the soil is described: options, slope surface with surcharges, water
// lines, a given slip surface, reinforcement strips, search, solver and
// anchor-design parameters. The three soil descriptions derive from it.
//
// Coordinates: x into the slope, y upwards, the slope surface starts at the
// origin (the toe). Units: m, kPa, kN, degrees.
#pragma once

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "drawkit3d/chang.h"
#include "drawkit3d/geometry.h"

#include "drawkit3d/jsbasedata.h"
#include "slopemodel/SlipcalRecords.h"

// The slice-force record the slice methods work on; positions as GetPorePressure fills them.
struct CWDTuTiaoLi {
  float v[20] = {};
};

// The pore-pressure field of the current calculation: value slot 0 the
// pressure (kPa), 1 and 2 the horizontal and vertical quantities of the
// seepage force. The calculation empties it and loads the item's field when
// the item takes its pore pressures from one; it keeps the field until the
// next run, so what the engineer looks at after a run has the run's loads.
// An empty field reads 0 everywhere.
extern CChang G_KongXiShuiYaLiChang;
// The slice loads' own name for the one field.
extern CChang& g_KongXiChang;
// Appends the field stored at fieldPath to the end of the data file; a data
// file that cannot be opened or a missing field appends nothing. 1.
int AppendPorePressureField(const char* dataPath, const char* fieldPath);

// Six 32-bit values of a per-item result list.
struct CWDJieGuo {
  float v[6] = {};
};

// x of every crossing of a water line with the slope surface; rebuilt by Prepare.
extern std::vector<float> g_ShuiMianJiaoDian;

class CSlipcalData : public CJsBaseData {
 public:
  static constexpr int kMaxSegments = 100;  // slope, water and slip segments
  static constexpr int kMaxJinDai = 100;
  static constexpr int kTableSize = 120;
  static constexpr int kMaxFenDuan = 102;  // anchorage parts: one per layer boundary of both tables, and the last

  CSlipcalData();
  CSlipcalData(const CSlipcalData&) = default;
  CSlipcalData& operator=(const CSlipcalData&) = default;
  ~CSlipcalData() override;
  // ---- virtual operations ------------------------------------------------------
  virtual int Prepare();
  virtual void FreeCalcStorage();
  virtual float GetTuCengXiShu(float x, float y);
  virtual int Out_TuCeng(FILE* fp);
  virtual int ApplyQiangDuLeiXing();
  virtual int SetZuHeQiangDu(int on);
  int IsSanDianYuanHu() const;
  // Splits the anchorage of a strip by soil; the base has no soil and leaves the parts as they are.
  virtual void GetMaoGuFenDuan(int strip, int* parts);
  // Pull-out resistance (kN) of a strip beyond a slip surface it crosses at (xc, yc).
  virtual float GetMaoGuKangBaLi(int strip, float xc, float yc, float xe, float ye);

  // Weight of the slice over the base (x1, y1)-(x2, y2) and the surcharge
  // forces on it (kN/m); the base class has no soil.
  virtual int GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py);
  // ---- slice loads ---------------------------------------------------------------
  // Forces of one surcharge over the stretch [s1, s2] of its segment (length L), added to fx, fy.
  int GetChaoZaiDuanLi(float L, const CWDChaoZai& q, float s1, float s2, float* fx, float* fy, float* lever) const;
  // Surcharges standing on the ground above a slice, and their seismic force.
  int GetChaoZaiLi(float x1, float y1, float x2, float y2, float* px, float* py, float* seismic);
  int GetChangShenTouLi(float* force, float* angle, float x1, float y1, float x2, float y2, float w1, float w2) const;
  // Every load of a slice into its record.
  int GetPorePressure(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec);

  // ---- reinforcement -----------------------------------------------------------
  // Head on the face and inner end of every strip.
  void CalcJinDaiDuanDian();
  // Whether (x, y) is nearer the strip's head than its inner end (after CalcJinDaiDuanDian).
  bool OuterPointIsHead(int strip, float x, float y) const;
  // Anchorage perimeter per unit diameter: pi for bars and cables; geotextile enters a perimeter.
  float GetZhouChangXiShu() const;
  // Bond resistance (kN) of the stretch of the part that holds distance s from the head.
  float GetMaoGuNianJieLi(int strip, float s, int parts) const;
  // Force of a strip crossing a slip surface at (xc, yc), towards (xe, ye) (kN per m of slope).
  float GetJinDaiLi(int strip, float xc, float yc, float xe, float ye);
  // The length a strip holds beyond a crossing (px, py) towards (ox, oy): never
  // more than the strip is long (m).
  float ClipJinDaiLength(int strip, float px, float py, float ox, float oy) const;
  int ValidateJinDai();
  int CheckMaoGanShu();
  // Messages of the anchor design when no bar is needed or none meets the
  // slip surface; 101 stops the design.
  int ReportZiRanAnQuan(int);
  int CheckZiRanAnQuan();
  int ReportMaoGanWuJiao();
  // A single given slip surface rather than a search.
  int IsDanYiHuaMian() const;
  int CalcGangJinZhiJing();
  // Required steel area of every strip (mm2) from the greatest force met.
  int CalcPeiJinMianJi();
  void Out_MaoGanSheJi(FILE* fp, int flag, float k) const;

  // ---- file block shared by the three kinds ---------------------------------
  int LoadCommonData(FILE* fp);
  int SaveCommonData(FILE* fp);

  // ---- option tests ----------------------------------------------------------
  int IsDiFang2013() const;
  int IsDiFang98() const;
  int IsDiFang13OrSL274() const;
  int IsBaPoGuiFan() const;
  int IsBaPoGuiFan2() const;
  int IsBianPo2002OrPaiTu() const;
  int IsJianZhuBianPo2013() const;
  // Whether the flow acts on the soil as a seepage force beside its buoyant
  // weight: water considered, its seepage force asked for, effective stresses.
  // Under total stresses the soil is weighed with the water in it and the water
  // outside, which hold what the flow does already.
  int SeepageForceActs() const { return m_bKaoLvShui && !m_bBuKaoLvShenTouLi && !m_bZongYingLi; }
  // Whether the slices' loads take the water outside from the outside level
  // up, the ground raised to that level: they then hold only the water above
  // it, and the still water below it over the ground is not in them.
  int LoadsRaiseGroundToOutsideLevel() const;
  int UseKangBaAnQuanXiShu() const;
  int UseZuHeQiangDu() const;
  int NeedPorePressureField() const;
  int NeedDrawdownWaterLine() const;
  int UpdateOptionFlags();
  int CheckOptions();
  int SetWaiCeJingShuiYa();
  float GetMaoGuXiShu() const;
  // Name of the design code in the calculation book.
  const char* GuiFanName() const;

  // ---- geometry --------------------------------------------------------------
  int GetPoMianPoints(float* xs, float* ys) const;   // count + 3 points with 300 m extensions
  int GetShuiXianPoints(float* xs, float* ys) const;  // the selected water line, likewise
  // The same list and its box: least x, least y, greatest x, greatest y.
  int GetShuiXianPointsBox(float* xs, float* ys, float box[4]) const;
  float Get_XsY(float x, int upper) const;
  float Get_YsX(float y, int far) const;
  float Get_ShuiWeiXian_Y(float x, int upper) const;
  float GetMaxSurfaceY() const;
  float GetCrestX() const;
  int GetHuaMianPoint(int i, float* x, float* y) const;
  int GetArcFromThreePoints(float* cx, float* cy, float* r) const;
  // Index of the slope segment over x (the last at a vertex or beyond).
  int GetPoXianIndex(float x) const;
  // Water head above (x, y), limited by the ground (m); 0 without water.
  float GetShuiTou(float x, float y, int upper) const;
  // Water force on a slice base from (x1, y1) to (x2, y2) (kN/m).
  float GetShuiYaLi(float x1, float y1, float x2, float y2) const;
  // Entry and exit of a circle on the slope surface, ordered by x; 0 when it has no exit.
  int GetArcEntryExit(float cx, float cy, float r, float* x1, float* y1, float* x2, float* y2) const;
  // 1 when a trial circle digs less deep than the least depth m_fZuiXiaoShiGao
  // (its mean depth: the area it cuts off over the chord's segment, times that
  // segment's height).
  int IsYuanHuTaiQian(float cx, float cy, float r) const;
  // x positions where the slices of a circular slip surface (arc a1..a2) or of
  // one straight slip segment must be split for the water: outside level,
  // water-line vertices and crossings below the ground, water/surface
  // crossings. 0 without water.
  int GetArcSurfaceIntersections(std::vector<float>& list, float cx, float cy, float r, float a1, float a2) const;
  int GetLineSurfaceIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2) const;
  int BuildShuiMianJiaoDian(std::vector<float>& list) const;
  // Replaces the given slip surface by the circle cut into n chords of equal width.
  int ArcToHuaMian(float cx, float cy, float r, int n);
  // The temporary water line of the construction period: saved and replaced
  // by the outside level, and put back.
  int GetWaterLineData(int* n, float* x0, float* y0, CWDXianDuan* first);
  int SetWaterLineData(int n, float x0, float y0, float dx, float dy, float ex0, float ey0, float ex1, float ey1,
                       int index);
  // Surface vertices between two points of the surface (count; up to kMaxSegments + 3).
  int GetSurfacePointsBetween(float x1, float y1, float x2, float y2, float* xs, float* ys) const;
  // One crossing of the current water line with the surface (the last or the first); the count.
  int GetShuiMianJiaoDian(float* x, float* y, int last) const;
  // Where the outside water level meets the slope, at the crest side or the toe side.
  int GetWaiShuiDian(float* x, float* y, int atCrest) const;

  // ---- the seepage program's interface file ------------------------------------
  // which[0..3]: slope line, soil, phreatic line, pore-pressure field.
  int ReadSeepageInterfaceFile(const char* path, const int which[4]);
  // The item's pore-pressure field file: work folder, item name, "_SLC.DAT";
  // empty when the item name cannot name a file there.
  CString PorePressureFieldPath() const;
  // Stores the field that follows in src as the item's field file; 0 when it cannot be written.
  int ConvertPorePressureField(FILE* src);
  // The item's field file read into `field` (emptied first); a missing or
  // damaged file is reported ("找不到孔隙水压力场文件: %s", the file named in
  // shownFolder when given) and gives 0.
  int LoadPorePressureField(CChang& field, const char* shownFolder = nullptr) const;
  // `field` written as the item's field file; 0 when it cannot be written.
  int SavePorePressureField(const CChang& field) const;
  int ThinPointsToWaterLine(int n, float* xs, float* ys);
  int ThinPoints20(int n, float* xs, float* ys, float xLimit);
  int SetWaterLineFromPoints(int n, const float* xs, const float* ys);
  // The soil section of the seepage interface file; kinds without regions read none.
  virtual int LoadTuCengJieKou(FILE* fp);
  // A copy of the whole item, of its own kind, and taking one over: readers
  // work on a copy so that a file that fails leaves the item as it was.
  virtual std::unique_ptr<CSlipcalData> Clone() const { return std::make_unique<CSlipcalData>(*this); }
  virtual void TakeOver(const CSlipcalData& other) { *this = other; }

  // Writes the left-right mirror of the slope, water line, given slip surface,
  // given circle and search ranges into out (counts already copied); (ax, ay)
  // the slope's extent.
  int MirrorSlope(CSlipcalData* out, float ax, float ay) const;
  // Distribution factor of the horizontal seismic acceleration at height h
  // (m) of a slope H high: rectangle, inverted trapezoid or polygon.
  float GetJiaSuDuXiShu(float h, float H) const;
  // Horizontal seismic force (kN/m) on a weight W: importance c1, combined
  // coefficient c2, distribution a, coefficient kh; aw the building-slope αw.
  float GetDiZhenLi(float c1, float c2, float a, float kh, float W, float aw) const;
  // Vertical acceleration coefficient of the highway seismic code by intensity.
  float GetShuXiangXiShu() const;

  // ---- echo ------------------------------------------------------------------
  int Out_TiaoJian(FILE* fp);

  // Clamps the counts into the tables.
  void ClampCounts();

  // A boundary the anchorage of a strip is cut at (m).
  struct Boundary {
    float x1, y1, x2, y2;
  };
  // Cuts strip `strip` (head and inner end in m_fJinDaiTou*/m_fJinDaiWei*) at
  // the boundaries in the order given; every part takes the bond strength
  // bondAt(x, y) of the soil at its middle. The parts go to m_fFenDuanJuLi
  // (end distance from the head) and m_fFenDuanQiangDu; their count to parts.
  template <class BondAt>
  void SplitAnchorage(int strip, const std::vector<Boundary>& bounds, BondAt bondAt, int* parts);

 protected:
  // Reads the identifier line and accepts the first tag it contains; 0 (after
  // the message) when none.
  static int CheckTag(FILE* fp, const char* const* tags, int n);
  // The message of a foreign, damaged or oversized file.
  static void ReportUnreadable();
  static void ReportDamaged();
  void OutJinDai(FILE* fp) const;
  void OutJiSuanTiaoJian(FILE* fp) const;
  void OutShuiMian(FILE* fp) const;
  void AppendWaterCrossings(std::vector<float>& out, bool withDrawdown = true) const;
  // Entry and exit of a circle, its crossings with the ground taken to tol.
  int ArcEntryExit(float cx, float cy, float r, float tol, float* x1, float* y1, float* x2, float* y2) const;
  int ReadSeepageSections(FILE* fp, const int which[4]);

 public:
  // ---- fields in declaration order ------------------------------------------
  float m_fCalcAux = 0.0f;
  float m_fSigma = 0.0f;
  int m_nShuiXianSel = 0;
  int m_nGuiFanBan[20] = {0, 1, 0, 0, 0, 1};
  int m_nDataKind = 0;
  int m_nGuiFan = 0;
  int m_nGongQi = 0;
  int m_nMuBiao = 0;
  int m_nHuaMian = 0;
  int m_bZheXianKeYong = 0;
  int m_nLieDu = 0;
  float m_fDZZongHe = 0.25f;
  float m_fDZZhongYao = 1.0f;
  int m_bDZZhiXin = 1;
  float m_fDZXiShu[5] = {0.1f, 0.2f, 0.4f, 0.4f, 0.4f};
  float m_fDZAlphaW[5] = {0.025f, 0.05f, 0.1f, 0.1f, 0.1f};
  int m_nJiaSuDuFenBu = 0;
  float m_fJiaSuDuDing = 2.0f;
  float m_fJiaSuDuDi = 1.0f;
  int m_bDZFaXiang = 0;
  int m_bShuXiangDiZhen = 0;
  int m_nShuXiangJiaSuDu = 0;
  float m_fShuXiangYuHe = 0.5f;
  int m_bZongYingLi = 1;
  int m_bBuKaoLvShenTouLi = 0;
  int m_nQiangDuLeiXing = 0;
  int m_bShenTouKongXiShuiYa = 0;
  int m_bWaiCeJingShuiYa = 0;
  float m_fBiaoZhuBiLi = 1.0f;
  float m_fMianJiXiShu = 1.0f;
  float m_fJinDaiLiTiaoZheng = 1.0f;
  int m_bShenTouZheJian = 0;
  float m_fShenTouZheJian = 1.0f;
  int m_nPoXianShu = 2;
  CWDPoXian m_PoXian[kTableSize];
  int m_bPrepared = 0;
  int m_bKaoLvShui = 0;
  float m_fPoWaiShuiWei = 3.0f;
  int m_nShuiXianShu = 6;
  float m_fShuiXianX0 = 0.0f, m_fShuiXianY0 = -0.5f;
  CWDXianDuan m_ShuiXian[kTableSize];
  int m_nShuiXianQianShu = 6;
  float m_fShuiXianQianX0 = 0.0f, m_fShuiXianQianY0 = 1.5f;
  CWDXianDuan m_ShuiXianQian[kTableSize];
  int m_nHuaMianXianShu = 5;
  float m_fHuaMianX0 = 0.0f, m_fHuaMianY0 = 0.0f;
  CWDHuaMianXianDuan m_HuaMianXian[kTableSize];
  int m_nJinDaiShu = 1;
  int m_nJinDaiLeiXing = 1;
  int m_bJinDaiFangXiang = 0;
  CWDMaoGan m_JinDai[kTableSize];
  int m_nYuanHuFangFa = 0;
  int m_nZheXianFangFa = 1;
  // How a calculation shows itself, set for the session and not kept in the item
  // file: 0 text, 1 graphic (the slices of the surface found are shown before
  // the results are written), with or without the search details.
  int m_nProcessDisplay = 0;
  int m_bSearchDetails = 0;
  CWDDieDaiCanShu m_DieDai;
  CWDZheXianSouSuo m_ZheXianSouSuo;
  int m_nJanbuCan1 = 0, m_nJanbuCan2 = 0;
  int m_nZheXianMuBiao = 1;
  int m_bTuTiaoFanXiang = 0;
  int m_nYuanHuMuBiao = 2;
  int m_nSanDianZhuangTai[3] = {0, 0, 3};
  float m_fSanDianX[3] = {}, m_fSanDianY[3] = {};
  float m_fYuanXinX = 5.0f, m_fYuanXinY = 12.0f, m_fBanJing = 15.0f;
  float m_fSouXMin = -5.0f, m_fSouYMin = 4.0f, m_fSouXMax = 5.0f, m_fSouYMax = 10.0f;
  float m_fBanJingMin = 1.0f, m_fBanJingMax = 25.0f;
  float m_fTuTiaoKuan = 1.0f;
  float m_fYuanXinBuChang = 1.0f, m_fBanJingBuChang = 0.5f;
  float m_fChuKouX0 = -5.0f, m_fChuKouX1 = 0.0f, m_fRuKouX0 = 10.0f, m_fRuKouX1 = 15.0f;
  float m_fChuKouBuChang = 1.0f, m_fRuKouBuChang = 1.0f;
  float m_fHuDiShang = 1000.0f, m_fHuDiXia = -1000.0f;
  float m_fZuiXiaoShiGao = 1.0f;
  int m_nZhiXianMuBiao = 0;
  float m_fPoLieDianGao = 0.0f;
  float m_fPoLieJiao = 30.0f;
  float m_fYBuChang = 0.5f, m_fJiaoBuChang = 1.0f;
  float m_fJiaoMin = 10.0f, m_fJiaoMax = 40.0f;
  int m_nShengYuMuBiao = 0;
  int m_nAnQuanFangFa = 0;
  float m_fShengYuK = 1.0f;
  int m_nKeDongBian = 1;
  int m_nKeDongDianShu = 1;
  float m_fHuTuTiaoKuan = 1.0f;
  float m_fShengYuBuChang = 1.0f;
  int m_bGaiBianC = 0;
  float m_fCMax = 100.0f, m_fFaiMax = 50.0f;
  int m_nBaoLiu0 = 0;
  float m_fPoMianJiao = 0.0f;
  float m_fChaoZaiDiZhenLi = 0.0f;
  float m_fChaoZaiLiJu = 0.0f;
  // The circle whose slice loads are being asked for (radius 0 when none): the
  // surcharges' seismic share is taken along its tangent, the item's given
  // circle standing in only where no circle is at work; not in the file.
  float m_fTiaoYuanXinY = 0.0f, m_fTiaoBanJing = 0.0f;
  float m_fKo = 1.3f;
  // An anchor design's factors before and after it, kept with the designed
  // lengths for the book and the window; not in the file.
  float m_fSheJiQianK = 0.0f, m_fSheJiHouK = 0.0f;
  // An anchor design is under way: whatever it calculates and books, its
  // searches as a plain factor calculation included, weighs the design's water,
  // with no drawdown, so that its factors before and after compare like with
  // like; not in the file.
  int m_bMaoGanSheJiZhong = 0;
  float m_fAnQuanXiShu = 0.0f;
  // Divisor of every safety factor (the code's structural factor); not in the file, the calculation refuses <= 0.
  float m_fAnQuanXiShuChuShu = 1.0f;
  float m_fK = 0.0f;
  int m_nGangJinDengJi = 2;
  float m_fGamma0 = 1.0f;
  float m_fGammaQ = 1.3f;
  float m_fXi1 = 1.0f;
  float m_fXi2 = 0.69f;
  float m_fKBa = 1.4f;
  float m_fKb = 2.0f;
  float m_fMaoGuBuChang = 0.5f;
  float m_fMaoGanMaxChang = 15.0f;
  float m_fMaoGanBaoLiu = 0.0f;
  float m_fGouZaoChang = 4.0f;
  int m_nMaoGanBaoLiu = 0;
  int m_nGangJiaoXian = 0;
  float m_fMaoSuoQiangDu = 1220.0f;
  float m_fZiYouChaoChu = 0.0f;
  std::vector<CWDJieGuo> m_JieGuoA[kTableSize], m_JieGuoB[kTableSize], m_JieGuoD[kTableSize];
  CWDJieGuo m_JieGuoC[kTableSize];
  float m_fJinDaiTouX[kTableSize] = {}, m_fJinDaiTouY[kTableSize] = {};
  float m_fJinDaiWeiX[kTableSize] = {}, m_fJinDaiWeiY[kTableSize] = {};
  float m_fFenDuanQiangDu[kMaxFenDuan] = {}, m_fFenDuanJuLi[kMaxFenDuan] = {};
  float m_fJinDaiZuiDaLi[kTableSize] = {};
  float m_fPeiJinMianJi[kTableSize] = {};
  int m_bPaiTuChang = 0;
  int m_nJanbuXianShi = -1;
  int m_bZheXianYunXu = 1;
  int m_nJanbuTiaoJianLi = 0;
  int m_bJanbuJianHua = 0;
};

template <class BondAt>
void CSlipcalData::SplitAnchorage(int strip, const std::vector<Boundary>& bounds, BondAt bondAt, int* parts) {
  const float hx = m_fJinDaiTouX[strip], hy = m_fJinDaiTouY[strip];
  const float ex = m_fJinDaiWeiX[strip], ey = m_fJinDaiWeiY[strip];
  const float len = std::hypot(ex - hx, ey - hy);
  *parts = 0;
  if (m_nJinDaiLeiXing == 0) {
    m_fFenDuanJuLi[0] = len;
    m_fFenDuanQiangDu[0] = m_JinDai[strip].m_fNianJieQiangDu;
    *parts = 1;
    return;
  }
  float start = 0.0f;
  auto close = [&](float end) {
    // One part per boundary and the last: the table holds every boundary of both stacks.
    if (*parts >= kMaxFenDuan || len <= 0.0f) return;
    const float t = 0.5f * (start + end) / len;
    m_fFenDuanJuLi[*parts] = end;
    m_fFenDuanQiangDu[*parts] = bondAt(hx + (ex - hx) * t, hy + (ey - hy) * t);
    ++*parts;
    start = end;
  };
  for (const Boundary& b : bounds) {
    float x = 0.0f, y = 0.0f;
    if (JH_GetInterPoint_LineSection_LineSection(hx, hy, ex, ey, b.x1, b.y1, b.x2, b.y2, x, y, 0.00001f) == 1) {
      const float d = std::hypot(x - hx, y - hy);
      if (d > start + 0.00001f && d < len - 0.00001f) close(d);
    }
  }
  close(len);
}

// Design strength of the bar steel of a grade (MPa) and its name; 0 and "" for
// a grade the table does not hold. One table, so the book names the steel
// whose strength the design used.
const char* GangJinMingCheng(int grade);
