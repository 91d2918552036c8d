// Overall stability of a wall by slip circles: vertical slices under a ground
// outline, soil by vertical columns (fill, wall body and ground above the
// foundation line, the foundation soil below it), water lines, reinforcement and
// the least-factor searches.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "murus/slipcal.h"

class CDTQ_Base;
class CBase_SGT;

// The data and the numerical machinery every wall's engine shares. The virtual questions answer
// with fixed defaults here; the engines of the wall types answer them from their models.
// Coordinates in m, x towards the fill, y upwards; forces kN per metre of wall.
class CDTQ_ZTWD_Base {
 public:
  CDTQ_ZTWD_Base();
  virtual ~CDTQ_ZTWD_Base();
  CDTQ_ZTWD_Base(const CDTQ_ZTWD_Base&) = default;
  CDTQ_ZTWD_Base& operator=(const CDTQ_ZTWD_Base&) = default;

  // A circle that cuts the wall body, and a circle without driving force.
  static constexpr float kThroughWall = 1001;
  static constexpr float kNoDriving = 10001;
  static constexpr float kNoCircle = 1e10f;
  static constexpr float kInvalid = 10000;
  static constexpr int kMaxPt = 240;
  static constexpr int kMaxPoXianPt = 200;  // points of the outline a wall gives
  static constexpr int kMaxJinDai = 500;

  CBase_SGT* m_pSGT = nullptr;  // canvas for trace output; not owned
  float m_fTuTiaoKuanDu = 0.5f;    // greatest slice width (m)
  float m_fYuanXinBuChang = 1.0f;  // centre step of the searches (m)
  float m_fBanJingBuChang = 1.0f;  // radius step of the searches (m)
  // 1: a slice whose weight pulls against the sliding (sin α < 0) adds that pull to the
  // resistance instead of taking it off the driving force.
  int m_nFuJiaoTuTiao = 0;
  // 1: building-slope water (the water on a slice base as a force, columns without buoyancy).
  int m_bJianZhuBianPo = 0;
  int m_nFangFa = 0;  // 0 ordinary (Swedish) slices, 1 simplified Bishop

  // The slices of the circle in hand, kept by the first Bishop pass that slices it so the later
  // passes need not slice it again: the numerator c b + tan φ max(0, W - U) (0 for a slice that
  // would lower the resistance), the driving component W sin α, the base angle α and the friction
  // angle φ (radians).
  struct TuTiao {
    float bishop, driving, alfa, fai;
  };
  std::vector<TuTiao> m_arrTuTiao;
  float m_fKs = 0;  // trial factor of the current Bishop pass
  float m_fKMin = 0, m_fKMax = 0;
  // Valid radius/factor pairs of the last radius search, from index 999 downwards.
  int m_nQuXianNum = 0;
  float m_fQuXianR[1000], m_fQuXianK[1000];
  // Ground outline; after Form_FenTiaoDian sorted by x with the break points among its vertices.
  int m_nPtNum = 0;
  float m_fPtX[kMaxPt], m_fPtY[kMaxPt];
  // Reinforcement lines: the start is the near end of the part that carries force; the free
  // length lies ahead of the start (anchors), 0 otherwise.
  int m_nJinDaiNum = 0;
  float m_fJinDaiX1[kMaxJinDai], m_fJinDaiY1[kMaxJinDai], m_fJinDaiX2[kMaxJinDai], m_fJinDaiY2[kMaxJinDai];
  float m_fJinDaiZiYouDuan[kMaxJinDai];
  // Sums of slice weight, weight times mid x and weight times centroid y (earthquake lever arm).
  float m_fSumW = 0, m_fSumWX = 0, m_fSumWY = 0;
  // Sums of the last circle (kN): driving and resisting, their soil parts, earthquake, reinforcement,
  // the cohesion on the two vertical sides of the sliding body.
  float m_fZongXiaHuaLi = 0, m_fZongKangLi = 0;
  float m_fTu_XiaHuaLi = 0, m_fTu_KangLi = 0;
  float m_fDiZhen_XiaHuaLi = 0, m_fDiZhen_KangLi = 0;
  float m_fJinDai_KangLi = 0;
  float m_fGuDu_Ti1 = 0, m_fGuDu_Ti2 = 0;
  CDTQ_Base* m_pDTQ = nullptr;  // the wall model; not owned

  // Cohesion force of the vertical side from the ground down to y at x.
  virtual float Get_GuDu_Ti(float x, float y);
  // Weight of the slice whose base runs from angle t1 to t2 (radians, from the +x axis).
  virtual float Get_TuTiao_W(float xc, float yc, float R, float t1, float t2);
  // Water force on that slice base.
  virtual float Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2);
  // Earthquake driving and resisting force of the sliding body; 1.
  virtual int Get_DiZhen_XiaHuaLi(float xc, float yc, float R, float& P, float& T);
  // Cohesion (kPa) and friction angle (degrees) at a point.
  virtual float Get_C(float x, float y);
  virtual float Get_Fai(float x, float y);
  // The slices of [x1, x2] into the driving P and resisting T sums.
  virtual int Cal_TuTiao(float xc, float yc, float R, float x1, float x2, float& P, float& T);
  // Design force of line i whose part beyond the circle runs from (xs, ys) to (xe, ye).
  virtual float Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye);
  // The part of that force that the circle counts.
  virtual float Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe, float ye);
  // Resisting force of all lines crossing the circle; with draw set and a canvas, the lines and
  // their parts beyond the circle are drawn on it instead (shifted by (x0, y0) in drawing units,
  // coordinates times 1000), and the result is 0.
  virtual float Cal_JinDaiLi(float xc, float yc, float R, int draw = 0, float x0 = 0, float y0 = 0);
  // The factor of one circle; the sums above hold its forces.
  virtual float Cal_AnQuanXiShu(float xc, float yc, float R);
  // Least factor of the automatic search: a grid box over the outline that follows the least
  // factor until it lies inside; the references stay -5, 10, 20 when no circle is found.
  virtual float SouSuo_ZiDong(float& xc, float& yc, float& R);
  // Least factor over a grid of centres, the radii of each reaching the far end of the outline's
  // box; edge: 1 right, 2 top, 3 left, 4 bottom border of the best centre, -1 inside.
  virtual float SouSuo_FanWei(float xmin, float ymin, float xmax, float ymax, float& xc, float& yc, float& R,
                              int& edge);
  // Least factor over the radii at one centre; flag 1 when the first (largest) radius tried was
  // the best. A centre under the ground gives kNoCircle and leaves R as it was.
  virtual float SouSuo_BanJing(float xc, float yc, float rmin, float rmax, float& R, int& flag);
  // Puts the break points of the circle into the outline; the point count, -1 for a circle through
  // the wall.
  virtual int Form_FenTiaoDian(float xc, float yc, float R);

  // The outline as given; the drawing of the slip surface starts again from it.
  int Set_PoXian(const std::vector<float>& x, const std::vector<float>& y);
  int Reload_PoXian();
  std::vector<float> m_PoXianX, m_PoXianY;
  // Height of the ground outline at x.
  float Get_DiMian_Y(float x) const;
  // Abscissa of outline point k, the two end points moved out beyond the span xl..xr.
  float PtEndX(int k, float xl, float xr) const;
  // Box of the outline points first .. m_nPtNum - skip - 1 (x widened to 2 m at least); 0 when
  // no point lies there.
  int Get_FanWei(int first, int skip, float& xmin, float& ymin, float& xmax, float& ymax) const;
  // Base angles of the arc under x1..x2, from the downward vertical through the centre (radians).
  static void Get_HuJiao(float x1, float x2, float xc, float R, float& a1, float& a2);
  // The part of the ground segment A-B over the lower arc of the circle, as an x range clamped to
  // the circle; 0 when there is none (or it is shorter than 1 mm).
  int Get_TuTiao_FanWei(float xa, float ya, float xb, float yb, float xc, float yc, float R, float& x1,
                        float& x2) const;
  // With a canvas the grid searches write the least factor of every centre they try as a text at
  // the centre; this colours every text of the canvas by its place between m_fKMin and m_fKMax.
  // The count coloured.
  int Set_XiShuYanSe();
  // The slip surface under the ground, segment by segment, in millimetres shifted by (x0, y0) (in
  // drawing units): its arcs, a radius to the first, the right vertical side and the ground lines
  // beyond the ends; the arc count.
  int Draw_HuaDongMian(CBase_SGT& c, float x0, float y0, float xc, float yc, float R);
  // The same on the engine's canvas; nothing without one.
  void Draw_HuaDongMian(float x0, float y0, float xc, float yc, float R);
  // The factor over the radius of the last radius search, drawn on the canvas below y0; 0 without
  // pairs.
  int Draw_QuXian(CBase_SGT& c, float y0 = -20000.0f) const;
  // The lines in millimetres shifted by (x0, y0), and over them in another colour their parts
  // beyond the circle; the count of those parts.
  int Draw_JinDai(CBase_SGT& c, float x0, float y0, float xc, float yc, float R);
  // Each part of a line beyond the circle: the line, the crossing and the outer end.
  void ForEachJinDaiPart(float xc, float yc, float R,
                         const std::function<void(int, float, float, float, float)>& part) const;
  // Adds a reinforcement line; 0 when the capacity is full.
  int Add_JinDai(float x1, float y1, float x2, float y2, float free = 0);

  // The model's seismic coefficient of the sliding mass; -1 when the model has no earthquake.
  static float DiZhenXiShu(CDTQ_Base& m);

  // A soil's values as the engines copy them from the model: unit weight, cohesion, friction
  // angle and buoyant unit weight.
  struct Soil {
    float gama = 18, c = 0, fai = 30;
    float gamaF = -1;
  };

 protected:
  // One pass that slices a circle (and, under Bishop, records its slices). With joins set a ground
  // segment shorter than 1 mm that gives no interval is joined to the next one and each side of the
  // body is closed once; else each pair of points is taken, and every interval reaching a side.
  float SliceCircle(float xc, float yc, float R, bool joins);
  // The loads of the slope segment that holds the whole of [x1, x2], as vertical force on it: the
  // model's slope line starts at x0, each segment spanning its horizontal projection.
  float SliceLoads(float x0, float x1, float x2) const;
  // The slice's weight W into the sums of the mass, its centroid half its equivalent fill height
  // above the base midpoint.
  void AddToSums(float W, float b, float xm, float ym, float gama);
  // The earthquake of coefficient F on the mass the sums hold: its driving force about the centre;
  // the sums then hold its centroid.
  void DiZhenOfMass(float F, float yc, float R, float& P, float& T);
};

// The engine of the wall types that describe their stability geometry through the model's
// stability queries (ground outline, reinforcement lines, soil columns, foundation soil).
class CDTQ_ZTWD : public CDTQ_ZTWD_Base {
 public:
  // The engine of a wall model with the model's stability settings; the model outlives it.
  explicit CDTQ_ZTWD(CDTQ_Base* m);

  float m_fShuiWeiX = -10000;  // the phreatic level at the columns' x; -10000 without water
  // The two soil columns under one x, as the model forms them there: the upper column (fill, wall
  // body and ground above the foundation line) from the ground down, the foundation column from
  // the foundation line down, the last record of each reaching without end. Every property query
  // forms them for its own x first, so no caller may read columns formed for another point.
  static constexpr int kMaxTuZhu = 20;
  int m_nTuZhuNum = 0;
  CSlipcalTuCeng m_TuZhu[kMaxTuZhu + 1];  // room for the water split
  int m_nDiJiTuNum = 0;
  CSlipcalTuCeng m_DiJiTu[kMaxTuZhu + 1];
  int m_bTestInfo = 0;   // trace lines to the message window
  int m_bShuiZhong = 1;  // the slices also carry the water between the front level and the phreatic line
  int m_bDiZhen = 1;     // earthquake switch of the load case
  int m_bShuiWei = 1;    // water switch of the load case: the pore water on a building slope's slice bases
  int m_nCurGK = 0;      // the caller's load case; kept for the caller

  float Get_GuDu_Ti(float x, float y) override;
  // The slice weighs the mean of its two edge columns over its width, with the slope-line loads on it.
  float Get_TuTiao_W(float xc, float yc, float R, float t1, float t2) override;
  float Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2) override;
  int Get_DiZhen_XiaHuaLi(float xc, float yc, float R, float& P, float& T) override;
  float Get_C(float x, float y) override;
  float Get_Fai(float x, float y) override;
  // The base's slices, then the water held in them above the front level.
  int Cal_TuTiao(float xc, float yc, float R, float x1, float x2, float& P, float& T) override;
  float Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye) override;
  float Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe, float ye) override;
  int Form_FenTiaoDian(float xc, float yc, float R) override;
  // The heel: the model's back bottom corner (a back leaning into the fill puts its top corner
  // farther out).
  float HeelX() const;
  // The searches bounded by the heel: the automatic box and the radii of every centre reach 10 m
  // behind it.
  float SouSuo_ZiDong(float& xc, float& yc, float& R) override;
  float SouSuo_FanWei(float xmin, float ymin, float xmax, float ymax, float& xc, float& yc, float& R,
                      int& edge) override;
  // The ordinary factor, or the simplified Bishop iteration from it.
  float Cal_AnQuanXiShu(float xc, float yc, float R) override;

 protected:
  // One pass over a circle: slices it (and, under Bishop, records its slices), or under Bishop with
  // slices recorded values those again at the trial factor m_fKs.
  float Cal_AnQuanXiShu_DanCi(float xc, float yc, float R);
  // The simplified Bishop iteration of the circle from its ordinary factor K0; its first pass
  // slices the circle unless its slices are recorded already.
  float BishopIteration(float xc, float yc, float R, float K0);

 public:

  // A vertex at x on the ground (unless one lies within tol of x); 1 when added.
  int Add_YuanJiaoDian(float x, float tol = 0.00099f);
  // A vertex at (x, y) off the ground line.
  int Add_YuanJiaoDian(float x, float y, float tol);
  // The crossings of segment A-B with the lower half of the circle as vertices; the count added.
  int Add_YuanJiaoDian(float xa, float ya, float xb, float yb, float xc, float yc, float R);
  // The outline sorted by x; of points within 1e-6 of each other the earlier stays first.
  void Sort_YuanJiaoDian();

  // The foundation line at x: y put on it (lowered to the ground where the line is above it); 1
  // when the point lay in the foundation soil.
  int Get_DiJiXian_Y(float x, float& y);
  float Get_DiJiXian_Y(float x);
  int Form_TuZhu(float x, float y);
  // Each column takes its saturated unit weight below the phreatic level at x; the record across
  // it is split in two.
  int Form_TuZhu_Shui(float x, float y);
  // The record of a column at a depth below its top (a point on a boundary belongs to the record
  // below; beyond the last record the last one, at or above the top the first one).
  static int Get_TuCengID(const CSlipcalTuCeng* col, int n, float depth);
  // The sum over a column down to a depth of thickness times quantity: 0 unit weight, 1 spare
  // weight, 2 cohesion, 3 friction angle.
  static float Get_TuZhu_JiFen(CSlipcalTuCeng* col, int n, float depth, int quantity);
  // The crossing x of a water level with the wall's front face (side 0) or back face (side 1); 0
  // when the level does not meet it (x then 0).
  int Get_ShuiWeiJiaoDian(float level, int side, float& x);
  // Height of the phreatic line at x; -100000 without water.
  float Get_JinRunXian_Y(float x);
  // The point where the front (side 0) or back (side 1) level meets the wall outline.
  int Get_ShuiWeiQiangJiaoDian(float& x, float& y, int side);
  // Levels that cross the wall in the wrong order make a phreatic line that turns back: 0 with
  // the message, else 1.
  int Check_ShuiWeiXian();
  // Weight of the water between the front level and the phreatic line over one slice.
  float Get_TuTiao_ShuiZhong(float x1, float y1, float x2, float y2);

  // Water stands on the wall (the model's water switch).
  int IsJinShui() const;
  // The crossings of the front and back levels with the wall; the toe and the heel where a level
  // does not meet it.
  float XQian();
  float XHou();

 private:
  int SetWall(CDTQ_Base& m);
  // Thicknesses of the layers whose boundaries break the slices: above the base level (the fill,
  // or a building slope's rock and soil layers) and below it (a pile-plate wall's or an anchored
  // building slope's foundation layers).
  std::vector<float> FillLayers();
  std::vector<float> FoundationLayers();
  bool CutsWall(float xc, float yc, float R) const;
};
