// Overall stability of a wall by slip circles: vertical slices under a ground
// line, soil by regions (fill behind the wall, foundation soil below the base
// level), the wall body that no circle may cut, water lines, reinforcement and
// the least-factor searches.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "murus/slipcal.h"

class CDTQ_Base;
class CBase_SGT;

class CDTQ_ZTWD {
 public:
  struct Soil {
    float gama = 18, c = 0, fai = 30;
    float gamaF = -1;  // buoyant unit weight; below 0 the soil weighs the same under water
    float Saturated() const { return gamaF >= 0 ? gamaF + 10 : gama; }
  };
  // A circle that cuts the wall body, and a circle without driving force.
  static constexpr float kThroughWall = 1001;
  static constexpr float kNoDriving = 10001;

  CDTQ_ZTWD() = default;
  // Ground line and wall body of a wall model (outline frame: origin at the top front corner).
  int SetWall(CDTQ_Base& m);
  // The slope-line loads of a model whose slope line starts at x0.
  void Form_HeZai(CDTQ_Base& m, float x0);

  // The factor of one circle; m_fSumT / m_fSumP hold its resisting and driving sums.
  float Cal_AnQuanXiShu(float xc, float yc, float R);
  // Least factor over the grid of centres and the radii; the circle into xc, yc, R.
  float Search_Grid(float xmin, float xmax, float ymin, float ymax, float step, float rmin, float rmax,
                    float rstep, float& xc, float& yc, float& R);
  // Least factor over the radii at one centre, from rmax down by m_fBanJingBuChang and then
  // refined twice around the best; flag 1 when the first (largest) radius tried was the best.
  // A centre under the ground gives kNoCircle and leaves R as it was.
  virtual float SouSuo_BanJing(float xc, float yc, float rmin, float rmax, float& R, int& flag);
  // Least factor over a grid of centres (radius search at each, its range widened while the
  // largest radius wins); edge: 1 right, 2 top, 3 left, 4 bottom border of the best centre, -1 inside.
  virtual float SouSuo_FanWei(float xmin, float ymin, float xmax, float ymax, float& xc, float& yc, float& R,
                              int& edge);
  // Least factor of the automatic search: a grid box that follows the least factor until it lies
  // inside; the references stay -5, 10, 20 when no circle is found.
  virtual float SouSuo_ZiDong(float& xc, float& yc, float& R);
  // Box of the ground outline without its two far points (x widened to 2 m at least).
  int Get_FanWei(float& xmin, float& xmax, float& ymin, float& ymax) const;
  // The heel: the model's back bottom corner; without a model the farthest wall corner.
  float HeelX() const;
  virtual ~CDTQ_ZTWD() = default;

  static constexpr float kNoCircle = 1e10f;
  static constexpr float kInvalid = 10000;
  // Radius search: factors at or above m_fKValid are invalid; with m_bToeStep the radii keep the
  // circle through the toe (m_fToeX, m_fToeYPt). With m_bBoxFar the grids reach the far end of
  // the outline box instead of 10 m behind the heel.
  float m_fKValid = kInvalid;
  int m_bToeStep = 0, m_bBoxFar = 0;
  float m_fToeYPt = 0;
  float m_fYuanXinBuChang = 1;   // centre step of the grid
  float m_fBanJingBuChang = 0.5f;  // radius step
  float m_fKMin = 0, m_fKMax = 0;
  // Valid radius/factor pairs of the last radius search, from index 999 downwards.
  int m_nQuXianNum = 0;
  float m_fQuXianR[1000] = {}, m_fQuXianK[1000] = {};

  // With m_bXiShuText the grid searches keep the least factor of every centre they try; the
  // drawing writes them in the colours of Set_XiShuYanSe (their place between m_fKMin and m_fKMax).
  struct XiShu {
    float x, y, K;
    int colour;
  };
  int m_bXiShuText = 0;
  std::vector<XiShu> m_XiShu;
  int Set_XiShuYanSe();
  // Those factors as texts at their centres, in millimetres shifted by (x0, y0); the count written.
  int Draw_XiShu(CBase_SGT& c, float x0 = 0, float y0 = 0) const;

  // The ground, the wall and the circle as a drawing, in millimetres.
  // With curve set, the factor over the radius of the last radius search goes below it.
  int Draw(CBase_SGT& c, float xc, float yc, float R, int curve = 0) const;
  // The part of the ground segment A-B over the lower arc of the circle, as an x range clamped to
  // the circle; 0 when there is none (or it is shorter than 1 mm).
  int Get_TuTiao_FanWei(float xa, float ya, float xb, float yb, float xc, float yc, float R, float& x1,
                        float& x2) const;
  // The slip surface under the ground, segment by segment, in millimetres shifted by (x0, y0) (in
  // drawing units): its arcs, a radius to the first, the right vertical side and the ground lines
  // beyond the ends; the arc count.
  int Draw_HuaDongMian(CBase_SGT& c, float x0, float y0, float xc, float yc, float R) const;
  // The factor over the radius of the last radius search, drawn on the canvas below y0; 0 without
  // pairs.
  int Draw_QuXian(CBase_SGT& c, float y0 = -20000.0f) const;

  // Ground: x ascending; soil regions; the wall body (closed polygon).
  std::vector<float> m_GroundX, m_GroundY;
  std::vector<float> m_WallX, m_WallY;
  Soil m_Fill, m_DiJi;
  // Soil columns of the model: fill layers from the wall top (y = 0) down, foundation layers from
  // the top of the foundation soil down; the last layer of each reaches without end. An empty
  // column leaves its region to m_Fill or m_DiJi.
  struct TuCeng {
    Soil s;
    float hou;
  };
  std::vector<TuCeng> m_TianTuCeng, m_DiJiCeng;
  // The two soil columns under one x, as the model forms them there (under an anchored wall's
  // column only the ground below its embedment remains; a model-less engine forms them from its
  // lists): the upper column (fill, wall body and ground above the foundation line) from the
  // ground down, the foundation column from the foundation line down, the last record of each
  // reaching without end. Every property query forms them for its own x first, so no caller may
  // read columns formed for another point.
  static constexpr int kMaxTuZhu = 20;
  mutable CSlipcalTuCeng m_TuZhu[kMaxTuZhu + 1], m_DiJiTu[kMaxTuZhu + 1];  // room for the water split
  mutable int m_nTuZhuNum = 0, m_nDiJiTuNum = 0;
  mutable float m_fShuiWeiX = -10000;  // the phreatic level at the columns' x; -10000 without water
  int Form_TuZhu(float x, float y) const;
  // Each column takes its saturated unit weight below the phreatic level at x; the record across
  // it is split in two.
  int Form_TuZhu_Shui(float x, float y) const;
  // The record of a column at a depth below its top (a point on a boundary belongs to the record
  // below; beyond the last record the last one, at or above the top the first one).
  static int Get_TuCengID(const CSlipcalTuCeng* col, int n, float depth);
  // The sum over a column down to a depth of thickness times quantity: 0 unit weight, 1 spare
  // weight, 2 cohesion, 3 friction angle.
  static float Get_TuZhu_JiFen(const CSlipcalTuCeng* col, int n, float depth, int quantity);
  // Clear of the wall body a column's weight is the integral of the columns; an engine whose soils
  // come from its own SoilAt weighs by that instead.
  int m_bTuZhuJiFen = 1;
  // Cohesion (kPa) and friction angle (degrees) of the soil at a point.
  virtual float Get_C(float x, float y) const;
  virtual float Get_Fai(float x, float y) const;
  float m_fWall_Gama = 22;
  float m_fWall_C = 1000000;  // cohesion of the wall body on a vertical side through it
  float m_fDiJiY = 0;  // level of the top of the foundation soil without a wall model
  // The foundation line of a wall model: the toe level in front of the toe, the base between toe
  // and heel (or a level at m_fDiJiMid), the cross slope behind the heel.
  int m_bDiJiXian = 0;
  float m_fDiJi_ToeX = 0, m_fDiJi_ToeY = 0, m_fDiJi_HeelX = 0, m_fDiJi_HeelY = 0, m_fDiJi_Tan = 0;
  int m_bDiJiMid = 0;
  float m_fDiJiMid = 0;
  // Behind the heel of a building-slope wall (type above 6) the first foundation layer reaches
  // from the foundation line down to its own depth below the toe.
  int m_bDiJiHouJia = 0;
  // Left of m_fMaiX the soil in front of the wall above the foundation line is the first
  // foundation layer (the burial of the toe of a cantilever-type wall).
  int m_bMaiShen = 0;
  float m_fMaiX = 0;
  // Slices break where the circle meets the foundation level in front of a toe whose burial is
  // switched on (building slopes and cantilever-type walls).
  int m_bToeLine = 0;
  // Height of the foundation line at x.
  float Get_DiJiXian_Y(float x) const;
  // y put on the foundation line (lowered to the ground where the line is above it); 1 when the
  // point lay in the foundation soil.
  int Get_DiJiXian_Y(float x, float& y) const;
  int m_nFangFa = 0;   // 0 ordinary (Swedish), 1 simplified Bishop
  float m_fTuTiaoKuan = 0.5f;  // greatest slice width (m)
  // 1: in the ordinary method a slice whose weight pulls against the sliding (sin α < 0) adds that
  // pull to the resistance instead of taking it off the driving force.
  int m_nFuJiaoTuTiao = 0;
  float m_fKs = 1;
  float m_fSumT = 0, m_fSumP = 0;
  long m_nYuanShu = 0;  // circles valued
  int m_bShouLian = 1;  // the last Bishop iteration converged
  int m_nBishopPasses = 0;  // passes of the last Bishop iteration

  // Surcharge strips of the slope line: x range and vertical load per horizontal metre (kPa).
  struct HeZai {
    float x1, x2, q;
  };
  std::vector<HeZai> m_HeZai;
  // Line loads on a building slope's slope line: abscissa and vertical force (kN/m).
  struct XianHeZai {
    float x, Q;
  };
  std::vector<XianHeZai> m_XianHeZai;
  float m_fGuDu_Ti1 = 0, m_fGuDu_Ti2 = 0;  // cohesion on the vertical sides of the last circle
  // Horizontal seismic coefficient of the sliding mass (0 without earthquake) and its switch.
  float m_fDiZhenXiShu = 0;
  int m_bDiZhen = 1;
  float m_fSumW = 0, m_fSumWX = 0, m_fSumWY = 0, m_fDiZhen_XiaHuaLi = 0;

  // Water in the wall's coordinates: the front level holds left of its crossing with the wall,
  // the back level right of its crossing, the phreatic line runs straight between them.
  int m_bShuiWei = 0;
  float m_fShuiWei_Qian = -10000, m_fShuiWei_Hou = -10000;
  float m_fShuiX_Qian = 0, m_fShuiX_Hou = 0;
  float m_fToeX = 0;  // front bottom corner of the wall
  float m_fToeY = 0, m_fHeelY = 0;  // heights of the toe and of the back bottom corner
  // The crossing of a level with the wall's front face (side 0: the rising edges from the toe
  // corner on, the greatest crossing) or back face (side 1: the falling edges before the toe
  // corner, the least crossing); the top corners for a level at the top, else toe or heel.
  float Get_ShuiWeiQiangJiaoDian(float level, int side) const;
  // Levels that cross the wall in the wrong order make a phreatic line that turns back: 0 with
  // the message, else 1.
  int Check_ShuiWeiXian() const;
  // Sums of the last circle: driving and resisting, their soil parts, reinforcement, earthquake.
  float m_fZongXiaHuaLi = 0, m_fZongKangLi = 0, m_fTu_XiaHuaLi = 0, m_fTu_KangLi = 0, m_fJinDai_KangLi = 0;
  // Height of the phreatic line at x; -100000 without water.
  float Get_JinRunXian_Y(float x) const;
  // A building slope: slices weigh their total weight, the pore water of the base (Get_TuTiao_Wf)
  // comes off the friction, and no water is held above the front level.
  int m_bJianZhuBianPo = 0;
  // Water force on the base of the slice between the angles t1 and t2 of the circle: the level runs
  // from the front one at the toe to the back one at the heel; 0 but on a wet building slope.
  virtual float Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2) const;
  // Weight of the water between the front level and the phreatic line over one slice, the part
  // of the pore water that the buoyant weight leaves out (seepage towards the front).
  float Get_TuTiao_ShuiZhong(float x1, float y1, float x2, float y2) const;

  // Reinforcement across the sliding body: anchors and tie rods from the model, the bonded part
  // from (x1, y1) to (x2, y2) with the free length ahead of it.
  struct JinDai {
    float x1, y1, x2, y2, free;
  };
  std::vector<JinDai> m_JinDai;
  int m_nJinDaiZuoYong = 0;        // 0 the force along the arc, 1 along the line, 2 ignored
  CDTQ_Base* m_pModel = nullptr;   // the model of SetWall, which gives the design force of its lines
  float m_fJinDaiLi = 0;           // resistance of the reinforcement of the last circle
  // Total resisting force of the lines beyond the slip surface of a circle.
  virtual float Cal_JinDaiLi(float xc, float yc, float R);
  // The lines in millimetres shifted by (x0, y0), and over them in another colour their parts
  // beyond the circle; the count of those parts.
  int Draw_JinDai(CBase_SGT& c, float x0, float y0, float xc, float yc, float R) const;
  // Each part of a line beyond the circle: the line, the crossing and the outer end.
  void ForEachJinDaiPart(float xc, float yc, float R,
                         const std::function<void(int, float, float, float, float)>& part) const;
  // Design force of line i whose part beyond the circle runs from (xs, ys) to (xe, ye).
  virtual float Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye);
  // The part of that force that the circle counts.
  virtual float Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe, float ye);

  float GroundY(float x) const;
  // Abscissa of ground point k, the two end points moved out beyond the span xl..xr.
  float GroundEndX(std::size_t k, float xl, float xr) const;
  // Weight of the vertical column from y up to the ground at x (wall body, fill, foundation soil),
  // saturated below the phreatic line and less the pore water there (the buoyant weight).
  float ColumnWeight(float x, float y) const;
  // Cohesion along a vertical side from y up to the ground at x.
  float Get_GuDu_Ti(float x, float y) const;
  virtual const Soil& SoilAt(float x, float y) const;
  // Levels from y up to g at x where the soil changes (y and g included, ascending).
  virtual std::vector<float> SoilBreaks(float x, float y, float g) const;

 protected:
  // bishop: the slice's Bishop numerator cb + W tan φ, fixed by the first Bishop pass (0 where that
  // pass found it lowering the resistance); the later passes divide it by their own m.
  struct TuTiao {
    float cL, cb, Wtan, Wsin, alfa, fai, bishop = 0;
  };
  // The first Bishop pass at the trial factor m_fKs: records each slice's numerator.
  void FixBishopNumerators();
  std::vector<TuTiao> m_arrTuTiao;
  // The simplified Bishop iteration over the slices in m_arrTuTiao from the ordinary factor K0.
  float BishopIteration(float K0);

  // Abscissae no slice may straddle for the circle: wall corners and edges, the foundation line,
  // layer boundaries and water lines where the circle meets them (into m_FenTiaoDian, ascending).
  virtual void FenTiaoDian(float xc, float yc, float R);
  std::vector<float> m_FenTiaoDian;
  // One slice [u, u + b] of base angles a1..a2 into the records and the sums; its base's soil is
  // read at the arc's middle (xm, ym).
  virtual void SliceOf(float xc, float yc, float R, float u, float b, float a1, float a2, float alfa, float xm,
                       float ym);
  // The slope-line loads that stand on [u, u + b].
  float SliceLoads(float u, float b) const;
  // The slice's weight W into the sums of the mass, its centroid half its equivalent fill height
  // above the base midpoint.
  void AddToSums(float W, float b, float xm, float ym);
  // Weight of the column from y up to the ground g at x, piece by piece of one soil, saturated
  // below level (the total weight: no pore water taken off).
  float PieceWeight(float x, float y, float g, float level) const;

 private:
  int Slice(float xc, float yc, float R);
  // One pass over the slices; records: a pass that reads the slices of a Bishop iteration again.
  float Pass(bool records) const;
  bool CutsWall(float xc, float yc, float R) const;
  // The columns are formed again only for another x (the water split depends on x alone).
  mutable bool m_bTuZhuX = false;
  mutable float m_fTuZhuX = 0;
  mutable Soil m_SoilPt;
};
