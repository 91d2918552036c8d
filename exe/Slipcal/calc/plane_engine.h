// The straight slip-surface engine: the wedge above a plane that leaves the
// slope face and rises into the slope, cut into strips between the breaks of
// the ground, the layers and the water lines.
#pragma once

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/SlipcalCalc.h"

namespace slipcal {

// The x of the face a plane at height y starts from. Where the ground sinks
// below the toe before it first rises (a channel) and reaches y there, the
// point where it rises through y again: the channel's bank, or the far end of
// its bottom when level at y. Elsewhere the item's own face lookup. *bank,
// when given, tells whether the channel's bank answered.
float PlaneFaceX(const CSlipcalData& d, float y, bool* bank = nullptr);

class CXiaHuaLiBase {
 public:
  explicit CXiaHuaLiBase(CSlipcalData* data) : m_pData(data) {}
  // Engines are made and ended as their kinds (MakePlaneEngine hands them out
  // through the base): the destructor must reach the kind.
  virtual ~CXiaHuaLiBase() = default;

  virtual void EndAnchorDesign() {}
  virtual void Draw_KCurve(CBase_SGT* /*c*/) {}
  // The design's last turn on the plane (h, angle) a search found with factor
  // K: a search again on the lengths designed so far, and a design of the
  // plane it finds when that still falls short. 1 the target is reached, 0
  // the design failed, 11 the redesigned plane still falls short.
  virtual int MaoGanSheJi(float K, float h, float angle);
  virtual int CheckSearch() { return 1; }
  virtual int Draw_Extra(CBase_SGT* /*c*/, float /*value*/) { return 1; }
  // The loads of the strip standing on the base (x1, y1)-(x2, y2).
  virtual int GetTuTiaoHeZai(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec);
  virtual float GetC(float /*x*/, float /*y*/) { return 10.0f; }
  virtual float GetFai(float /*x*/, float /*y*/) { return 20.0f; }
  // The book's angle between the plane and line i towards its end (degrees).
  virtual float GetJinDaiJiaoDu(int i, float ax, float ay, float bx, float by, float px, float py, float ex,
                                float ey);
  // Line i's force where it crosses the plane A-B at P, anchored towards E:
  // its parts along (t1) and across (t2) the plane.
  virtual int GetJinDaiLi(int i, float ax, float ay, float bx, float by, float px, float py, float ex, float ey,
                          float* t1, float* t2);
  // The plane's crossings with the layers, the ground and the water lines.
  virtual int AddFenJieDian(float /*ax*/, float /*ay*/, float /*bx*/, float /*by*/) { return 1; }

  // Inserts x into the ascending m_arrFenJieX unless a value within 0.00001
  // is there; 1 when inserted.
  int AddFenJieX(float x);
  // The end of the plane from (x0, y0) rising at angle (degrees): the farthest
  // ground segment it meets (1), else the far end of the ground (0).
  int IntersectSlipLine(float x0, float y0, float angle, float* x, float* y) const;
  // The x-range of the ground segment P-Q lying above the plane A-B; 1 when it
  // spans at least 0.001 within the plane.
  int Get_HuaMianDuan(float ax, float ay, float bx, float by, float px, float py, float qx, float qy, float* xs,
                      float* xe) const;
  // One strip of the plane from xs to xe: its sliding (T) and resisting (R) forces.
  int Cal_TuTiaoLi(float ax, float ay, float bx, float by, float xs, float xe, float* T, float* R);
  // The reinforcement crossing the plane: the sum of the parts along it
  // (drawn instead, with a canvas and the draw flag); block: one strip of a
  // straight block, whose sums gather in m_fKuaiJinDai*.
  float Cal_JinDaiLi(float ax, float ay, float bx, float by, int draw, float ox, float oy, int block);
  float Cal_K(float ax, float ay, float bx, float by);
  // Extent of the ground points from `first`, the last `skip` left out; 0 when none.
  int GetPoMianFanWei(int first, int skip, float* xmin, float* xmax, float* ymin, float* ymax) const;
  float SearchJiaoDu(float h, float* angle);
  float SearchGaoDu(float* h, float* angle);
  void Draw_Result(float ox, float oy, float ax, float ay, float bx, float by, int strips);
  void Out_TiaoFenBiaoTou(FILE* fp) const;
  // The straight-line search as a plain factor calculation on the lengths
  // designed so far; its smallest factor and plane.
  float SearchWithoutMaoGan(float* h, float* angle);
  // A design of the plane (h, angle) from the lengths designed so far, and
  // the search again; 0 the design failed, 1 the target is reached, 11 not.
  int MaoGanSheJiZhiXian(float K, float h, float angle);
  // One straight block A-B of the residual thrust: its strips from the upper
  // end down, each passing its residual to the next; the thrust comes in at
  // (*angle, *P) and leaves the same way. K enlarges the driving terms, or
  // divides the strength under the data's R/K model.
  int Cal_XiaHuaLi_ZhiXian(float ax, float ay, float bx, float by, float K, float angleIn, float Pin, float* angle,
                           float* P);
  // One strip xs..xe of a straight block; 0 (outputs = inputs) when there is none.
  int Cal_XiaHuaLi_TuTiao(float ax, float ay, float bx, float by, float xs, float xe, float K, float angleIn,
                          float Pin, float* angle, float* P);
  // The reinforcement holding one strip of a straight block: along the base
  // (*pt) and across it, each line's part times its normal-force coefficient (*pn).
  void Get_JinDaiLi_Kuai(float ax, float ay, float bx, float by, float* pt, float* pn);

  CSlipcalData* m_pData;
  FILE* m_fpOut = nullptr;
  CBase_SGT* m_pSGT = nullptr;
  std::vector<float> m_arrFenJieX;
  // The item's straight-line target, failure point (height, angle) and the
  // search's steps and angle range.
  int m_nZhiXianMuBiao = 2;
  float m_fPoLieGaoDu = 0.0f, m_fPoLieJiaoDu = 30.0f, m_fGaoDuBuChang = 0.5f, m_fJiaoDuBuChang = 1.0f;
  float m_fJiaoDuMin = 0.0f, m_fJiaoDuMax = 0.0f;
  float m_fJinDaiFaXiang = 0.0f;
  // One record per strip of every plane evaluated: its corners, strength, weight,
  // the extra forces less the outside water's, the seismic forces, the pore
  // pressure at its base middle (in the pore-force field) and its base's normal
  // stress times the base length (in the normal force's).
  std::vector<CHuaMianDuan> m_vecTuTiao;
  float m_fKMin = 0.0f, m_fKMax = 0.0f;
  int m_nGaoDuNum = 0;
  float m_fGaoDu[1000] = {}, m_fGaoDuK[1000] = {};
  int m_nJiaoDuNum = 0;
  float m_fJiaoDu[1000] = {}, m_fJiaoDuK[1000] = {};
  int m_nPoXianNum = 4;
  float m_fPoXianX[200] = {-10000.0f, 0.0f, 20.0f, 10000.0f}, m_fPoXianY[200] = {0.0f, 0.0f, 10.0f, 10.0f};
  int m_nJinDaiNum = 0;
  float m_fJinDaiX1[500] = {}, m_fJinDaiY1[500] = {}, m_fJinDaiX2[500] = {}, m_fJinDaiY2[500] = {};
  float m_fFuJiaLi[3] = {};  // cleared for every plane and block
  float m_fZongXiaHuaLi = 0.0f, m_fZongKangLi = 0.0f, m_fTuXiaHuaLi = 0.0f, m_fTuKangLi = 0.0f;
  float m_fJinDaiQieXiang = 0.0f;
  float m_fKuaiJinDaiQieXiang = 0.0f, m_fKuaiJinDaiFaXiang = 0.0f;
  int m_nSheJiShiBai = 0;
  float m_fSheJiGaoDu = 0.0f, m_fSheJiJiaoDu = 0.0f;
  CMaoGanSheJi* m_pMaoGanSheJi = nullptr;
  int m_bGuDingCFai = 0;
  float m_fGuDingC = 0.0f, m_fGuDingFai = 0.0f;

  // The calculation window's progress bar counts the planes. A straight-line
  // search has no stop: it is short, and a close asked for meanwhile is the
  // window's once the run has ended.
  std::function<void(long tried, long total, float best)> m_Progress;

 protected:
  // A search's turn for one plane under anchor design: a plane that falls
  // short is designed; either way the engine then stands on the lengths
  // designed so far.
  void DesignInSearch(float K, float x0, float h, float x, float y);
  // Line i's parts through GetJinDaiLi, with a block's sums.
  float GetJinDaiLi_Sum(int i, float ax, float ay, float bx, float by, float px, float py, float ex, float ey,
                        float* t1, float* t2, int block);
  // The ground line and the reinforcement lines as the item gives them.
  void CopyFromData();

 private:
  long m_nTried = 0, m_nTotal = 0;
  float m_fShownBest = kNoSliding;
};

template <class D>
class CXiaHuaLi_T : public CXiaHuaLiBase {
 public:
  explicit CXiaHuaLi_T(D* data) : CXiaHuaLiBase(data), m_pDataKind(data) { CopyFromData(); }
  int GetTuTiaoHeZai(float x1, float y1, float x2, float y2, CWDTuTiaoLi* rec) override {
    m_pDataKind->GetPorePressure(x1, y1, x2, y2, rec);
    return 1;
  }
  float GetC(float x, float y) override { return m_pDataKind->GetC_At(x, y); }
  float GetFai(float x, float y) override { return m_pDataKind->GetFai_At(x, y); }
  int GetJinDaiLi(int i, float ax, float ay, float bx, float by, float px, float py, float ex, float ey, float* t1,
                  float* t2) override;
  int AddFenJieDian(float ax, float ay, float bx, float by) override {
    std::vector<float> list;
    m_pDataKind->GetLineLayerIntersections(list, ax, ay, bx, by);
    m_pDataKind->GetLineSurfaceIntersections(list, ax, ay, bx, by);
    for (float x : list) AddFenJieX(x);
    return 1;
  }
  D* m_pDataKind;
};

using CXiaHuaLi_DengHou = CXiaHuaLi_T<CSlipcalData_DengHou>;
using CXiaHuaLi_QingXie = CXiaHuaLi_T<CSlipcalData_QingXie>;
// The complex layers carry the anchor design.
class CXiaHuaLi_FuZa : public CXiaHuaLi_T<CSlipcalData_FuZa> {
 public:
  using CXiaHuaLi_T::CXiaHuaLi_T;
  // Takes the process's designer: every anchor at length 0, its end at its
  // head; a given plane is designed once, a search's planes as they come.
  virtual void BeginAnchorDesign();
  // The designed lengths into the item, and each anchor's end moved to them.
  void EndAnchorDesign() override;
  int Draw_Extra(CBase_SGT* c, float value) override;
  // The factor curve of the last search: over its heights, or over the angles
  // through a given point; a given plane has none.
  void Draw_KCurve(CBase_SGT* c) override;
  // The design's part of the book for the plane (h, angle): the factors
  // before, asked and after, the failed planes when failed is set, the
  // plane's strips and sums on the designed lengths, and the anchor table.
  virtual int Out_MaoGanSheJi(FILE* fp, float h, float angle, int failed);
};

// What the book states of one strip or slice of a residual block.
struct StripLines {
  float x1, x2, Pin, thIn, c, fai, W, Px, Py, Pt, J;
  int totalPressure;
  float water, Eh, Ev, L, S, N, F, cL, E, alpha;
};
void WriteStripLines(FILE* book, const StripLines& s);

// The depths of the still water over the ground at the two sides of a strip
// or slice from x1 (ground g1) to x2 (ground g2), summed: to the item's water
// line, or to the outside level where the loads raise the ground to it.
float StillWaterDepths(const CSlipcalData& d, float x1, float g1, float x2, float g2, bool outsideLevel);

// Whether still water stands on the ground over a strip or slice from x1
// (ground g1) to x2 (ground g2): by the weight of it the loads hold, or, with
// the outside water's pressure left out (the loads then hold none of it), by
// the water line over the ground at its two sides. It stands there from a
// millimetre of depth at its sides, summed: the hair a level line leaves over
// the ground it meets is none.
bool StillWaterStandsOverGround(const CSlipcalData& d, const CWDTuTiaoLi& rec, float x1, float g1, float x2,
                                float g2);

// Whether the water in a strip or slice from x1 to x2 is still: the water line
// stands at the level of the water outside the slope (to half a millimetre)
// at both its sides and where the ground begins, in front of the slope (the
// dike and dam rules' outside level, elsewhere the water line's own level in
// front of the slope). A line above or below that level, or level with it
// behind the crest but not in front, is a flow's. Not where the pore
// pressures come from a seepage field. Water standing on the ground is
// still by the same test: over the ground too a line above the outside level
// flows.
// The residual thrust's strips and slices take the still level as the lower
// of the entered level and the line in front where the two part (see below).
bool StillWaterInStrip(const CSlipcalData& d, float x1, float x2, bool lowerOfTheTwo = false);

// Whether the water in the soil can stand still anywhere, as the strips'
// test above takes it, and at which level: no seepage field, the water line
// at the outside level where the ground begins. The water outside is the
// water at the slope: how its line runs far out in front does not hold the
// water at the toe any less still. The still share of a flowing strip's base
// water is cut at the same level. With lowerOfTheTwo, a dike or dam code's
// entered level off the line in front still holds the water below the lower
// of the two (the residual thrust's form).
bool StillLevelInSoil(const CSlipcalData& d, float* level, bool lowerOfTheTwo = false);

// The level of the still water outside the slope: the dike and dam rules'
// entered level, elsewhere the water line's own height at the toe.
float StillLevelOutside(const CSlipcalData& d);

// Whether a water line's height y stands at the still level: to half a
// millimetre, far below any rise the water flows by, so that the plane's
// strips and the circle's slices take one line alike.
constexpr float kStillLevel = 0.0005f;
inline bool AtStillLevel(float y, float level) { return std::fabs(y - level) <= kStillLevel; }

// The base water's force normal to a strip's or slice's base under total
// pressures, from its base water u and the base's cosine ca: still water
// presses the sides as well as the base, and the two close on the buoyancy of
// the soil below the level, u cos α; flowing water keeps the base's own, u / cos α.
float BaseWaterNormal(float u, float ca, bool still);
// The same for flowing water of which the part us stands below the still
// water in front of the slope: that part closes as still water, the rest
// keeps the base's own.
float BaseWaterNormal(float u, float ca, bool still, float us);

// The part, 0 to 1, of the base water of a strip or slice with its base from
// (x1, y1) to (x2, y2) that stands below the still water in front of the
// slope: its heads at the two sides cut at that level, over the whole heads.
// None where no still water stands in front.
float StillShareOfBaseWater(const CSlipcalData& d, float x1, float y1, float x2, float y2,
                            bool lowerOfTheTwo = false);

// The straight slip-surface engine of the item's own kind.
std::unique_ptr<CXiaHuaLiBase> MakePlaneEngine(CSlipcalData* data);

}  // namespace slipcal
