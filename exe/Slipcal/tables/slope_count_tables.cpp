// The slope geometry and count grids.
#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/SlipcalQingXie.h"
#include "tables/SlopeCountTables.h"

namespace {

// These are only choices to pick from; the accepted range comes from the SetLimit call of each
// cell that uses them.
const char* const kCountSuggestions = "1,2,3,4,5,6,7,8,9,10";

const char* const kPoMianTips[] = {
    "只分析向左滑动的边坡，向右滑动的边坡请镜像后输入；\n坡面线从坐标原点开始，第一段之前和最后一段之后的地面按水平延伸，无需输入。"};
const char* const kHuaMianTips[] = {
    "可计算由直线和圆弧组合成的滑面的剩余下滑力；\n滑面应按实际滑动情况分段，不要把一个滑面分成几个，\n因为块间不传递拉力，剩余下滑力为负时两种分法结果不同。",
    "相对坐标原点", "相对坐标原点"};
const char* const kTuCengTips[] = {
    "土层分为原点以上和原点以下两部分：原点以上的土层自下而上输入，最后一层向上无限延伸；\n原点以下的土层自上而下输入，最后一层按无限厚考虑。",
    "土层分为原点以上和原点以下两部分：原点以上的土层自下而上输入，最后一层向上无限延伸；\n原点以下的土层自上而下输入，最后一层按无限厚考虑。"};
const char* const kQingXieTips[] = {
    "土层分为原点以上和原点以下两部分，原点以上自下而上、原点以下自上而下输入，最后一层无限延伸；\n土层线相交时，上层土压住下层土。",
    "土层分为原点以上和原点以下两部分，原点以上自下而上、原点以下自上而下输入，最后一层无限延伸；\n土层线相交时，上层土压住下层土。"};
const char* const kQuYuTips[] = {
    "坡面上的点自动编号为 0, -1, -2, ...，这里只输入其余的点，最多200个。",
    "1. 土体用不同土性的多边形区域描述；\n2. 区域至少三条边，节点号按逆时针输入，程序自动闭合；\n"
    "3. 区域不能重叠（透镜体除外），重叠处取面积小的区域的土性；\n4. 空洞按参数为0的区域输入；\n"
    "5. 不在任何区域内的地方取最近区域的土性；\n6. 不同区域的边不能相交；\n7. 最多有100个区域。\n",
    "", "开启捕捉时，在边界附近拾取的附加点吸附到边界上。"};

}  // namespace

// Starts a label and value grid afresh. It clears the cells, so it has to run before any cell or
// reaction is added.
void LabelValueColumns(CEasyTableWnd& t, int labelWidth, int valueWidth, int first) {
  t.ClearEasyTable();
  // The entries are widths until LieWid2LiePos turns them into positions in place; -1 ends the
  // list.
  int pos[] = {0, labelWidth, valueWidth, -1};
  CEasyTableWnd::LieWid2LiePos(pos);
  t.IniEasyTable(first, 0, pos, nullptr);
}

// Only the value column has tips. The count n must match the length of the array passed in,
// because it is the only bound on the lookup; a row outside it gets the "not defined" text.
CString CSlopeTable::RowTip(int hang, int lie, const char* const* tips, int n) const {
  if (hang < 1 || hang > n) return "无定义";
  return lie == 2 ? CString(tips[hang - 1]) : CString("");
}

// ---- slope segments ------------------------------------------------------------

int CTabPoMianXianShu::ReSetCellData() {
  LabelValueColumns(101, 169, kFewRows);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddText(1, 1, "坡面线段数");
  CETCell* c = AddInt(1, 2, &m_pData->m_nPoXianShu);
  c->SetLimit(1, CSlipcalData::kMaxSegments);
  c->SetSelectList(kCountSuggestions);
  c->AddReact(5, WM_INPUT_CHANGED, 1);
  SetHangNum(1);
  return 1;
}

CString CTabPoMianXianShu::GetHangLieTiShi(int hang, int lie) { return RowTip(hang, lie, kPoMianTips, 1); }

// One row per segment: the projections and the load count are edited in the segment itself, while
// length and angle are text worked out during the fill. They therefore show new projections only
// after the grid is filled again.
int CTabPoMianXian::ReSetCellData() {
  ClearEasyTable();
  int pos[] = {0, 32, 92, 152, 212, 272, 317, -1};
  const char* const titles[] = {"折线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "坡线\n长(m)", "坡线仰角\n(度)", "超载\n个数"};
  // The clamp keeps the loop inside the fixed segment array whatever the stored count is.
  const int n = std::clamp(m_pData->m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  IniEasyTable(kSeveralRows, 0, pos, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_REDRAW, 0);
  for (int i = 0; i < n; ++i) {
    CWDPoXian& s = m_pData->m_PoXian[i];
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    CETCell* dx = AddFloat(row, 2, &s.m_fDx, "%.3f");
    // Zero allows a vertical step, but no segment may run backwards, so X never decreases along
    // the slope line. The vertical projection has no such limit because the ground may fall.
    dx->SetLimit(0.0f, 10000000.0f);
    dx->AddReact(4);
    AddFloat(row, 3, &s.m_fDy, "%.3f")->AddReact(4);
    // For projections of 3 and 4 this shows 5.000.
    AddText(row, 4, "%.3f", get_dist(0.0f, 0.0f, s.m_fDx, s.m_fDy));
    // The factor is 180/π and turns radians into degrees.
    AddText(row, 5, "%.3f", get_line_angle(0.0f, 0.0f, s.m_fDx, s.m_fDy) * 57.295776f);
    CETCell* q = AddInt(row, 6, &s.m_nChaoZaiShu);
    q->SetLimit(0, CWDPoXian::kMaxChaoZai);
    q->AddReact(5, WM_INPUT_CHANGED, 2);
  }
  SetHangNum(n);
  return 1;
}

CString CTabPoMianXian::GetHangLieTiShi(int hang, int lie) {
  if (hang < 1 || hang > m_pData->m_nPoXianShu) return "";
  switch (lie) {
    case 2: return "要求此值 >= 0.0";
    case 3: return "    此值没有限制，例如：可以 < 0.0\n来模拟局部下坡的情况。\n";
    case 6: return "坡面上可以作用任意方向的梯形分布荷载，用于模拟超载、冲击力等；\n一段坡面上的多个荷载叠加计算。";
    case 1: case 4: case 5: return "";
    default: return "无定义";
  }
}

// ---- given slip surface ------------------------------------------------------

int CTabHuaMianXiaHuaLi::ReSetCellData() {
  LabelValueColumns(101, 169, kSeveralRows);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddReact(5, WM_INPUT_CHANGED, 0);
  // The three cells share one state, 1 when either condition holds and 2 otherwise: target 0 with
  // surface 2 gives 1, target 0 with surface 0 gives 2.
  const int state = m_pData->m_nMuBiao == 1 || m_pData->m_nHuaMian == 2 ? 1 : 2;
  AddText(1, 1, "滑面线段数");
  CETCell* n = AddInt(1, 2, &m_pData->m_nHuaMianXianShu);
  n->SetLimit(1, CSlipcalData::kMaxSegments);
  AddText(2, 1, "滑面线起始点X");
  CETCell* x = AddFloat(2, 2, &m_pData->m_fHuaMianX0, "%.3f");
  AddText(3, 1, "滑面线起始点Y");
  CETCell* y = AddFloat(3, 2, &m_pData->m_fHuaMianY0, "%.3f");
  for (CETCell* c : {n, x, y}) c->SetState(state);
  SetHangNum(3);
  return 1;
}

CString CTabHuaMianXiaHuaLi::GetHangLieTiShi(int hang, int lie) { return RowTip(hang, lie, kHuaMianTips, 3); }

// Keeps the given surface tied to the ground after an edit. It acts only for target 0 with surface
// kind 2; in the other modes the entered values stay untouched.
void CTabHuaMianXiaHuaLi::AfterDataChange(int hang, int) {
  CSlipcalData& d = *m_pData;
  if (d.m_nMuBiao != 0 || d.m_nHuaMian != 2) return;
  // A given polyline surface starts and ends on the slope surface.
  if (hang == 2) d.m_fHuaMianY0 = d.Get_XsY(d.m_fHuaMianX0, 1);
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments);
  // Without a segment there is no last one to correct, and n - 1 would index before the array.
  if (n == 0) return;
  float x = d.m_fHuaMianX0, y = d.m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    x += d.m_HuaMianXian[i].m_fDx;
    y += d.m_HuaMianXian[i].m_fDy;
  }
  // The whole gap goes into the last segment and the earlier ones keep their shape. From (0, 0),
  // segments (5, 1) and (5, 2) end at (10, 3); if the surface there is at 4, the last vertical
  // projection becomes 3.
  d.m_HuaMianXian[n - 1].m_fDy += d.Get_XsY(x, 0) - y;
}

// ---- layer and region counts -------------------------------------------------

namespace {

// Shared by the uniform and the inclined layer grids, which differ only in the counts they edit
// and the maximum. The caller sets up the columns first, and both pointers must outlive the cells
// that edit through them.
void TwoCountRows(CSlopeTable& t, int* upper, int* lower, int max) {
  t.AddReact(5, WM_INPUT_CHANGED, 1);
  t.AddReact(5, WM_INPUT_REDRAW, 0);
  t.AddText(1, 1, "原点以上土层数");
  CETCell* a = t.AddInt(1, 2, upper);
  t.AddText(2, 1, "原点以下土层数");
  CETCell* b = t.AddInt(2, 2, lower);
  // At least one layer is required on each side of the origin.
  for (CETCell* c : {a, b}) {
    c->SetLimit(1, static_cast<float>(max));
    c->SetSelectList(kCountSuggestions);
  }
  t.SetHangNum(2);
}

}  // namespace

int CTabTuCengShu::ReSetCellData() {
  // The cast is unchecked: this grid may be attached only to uniform-layer data.
  auto* d = static_cast<CSlipcalData_DengHou*>(m_pData);
  LabelValueColumns(101, 169, kFewRows);
  TwoCountRows(*this, &d->m_nShangCengShu, &d->m_nXiaCengShu, CSlipcalData_DengHou::kMaxCeng);
  return 1;
}

CString CTabTuCengShu::GetHangLieTiShi(int hang, int lie) { return RowTip(hang, lie, kTuCengTips, 2); }

int CTabTuCengShu_QingXie::ReSetCellData() {
  // Likewise this grid works only on inclined-layer data.
  auto* d = static_cast<CSlipcalData_QingXie*>(m_pData);
  LabelValueColumns(101, 169, kFewRows);
  TwoCountRows(*this, &d->m_nShangQingXieShu, &d->m_nXiaQingXieShu, CSlipcalData_QingXie::kMaxDef);
  return 1;
}

CString CTabTuCengShu_QingXie::GetHangLieTiShi(int hang, int lie) { return RowTip(hang, lie, kQingXieTips, 2); }

// Redraw is requested for the whole grid, but the change reaction only on the two counts and the
// snapping switch; the display scale in row 3 has none.
int CTabQuYuShu::ReSetCellData() {
  auto* d = static_cast<CSlipcalData_FuZa*>(m_pData);
  LabelValueColumns(150, 150, kSeveralRows);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddText(1, 1, "除坡面上点外的节点数");
  CETCell* nodes = AddInt(1, 2, &d->m_nJieDianShu);
  // Zero is valid, since regions can be drawn on the slope points alone, whereas at least one
  // region is required below.
  nodes->SetLimit(0, CSlipcalData_FuZa::kMaxJieDian);
  nodes->AddReact(5, WM_INPUT_CHANGED, 1);
  AddText(2, 1, "不同土性区域数");
  CETCell* regions = AddInt(2, 2, &d->m_nTuCengShu);
  regions->SetLimit(1, CSlipcalData_FuZa::kMaxTuCeng);
  regions->AddReact(5, WM_INPUT_CHANGED, 1);
  AddText(3, 1, "节点与区域号显示比例");
  AddFloat(3, 2, &d->m_fBiaoZhuBiLi, "%.3f")->SetLimit(0.001f, 10000000.0f);
  AddText(4, 1, "是否开启捕捉功能");
  AddCheck(4, 2, &d->m_bPoMianXiFu)->AddReact(5, WM_INPUT_CHANGED, 1);
  SetHangNum(4);
  return 1;
}

// The four tips follow the row order, and the empty third one holds the place of the display scale
// so that the snapping tip stays on row 4.
CString CTabQuYuShu::GetHangLieTiShi(int hang, int lie) { return RowTip(hang, lie, kQuYuTips, 4); }
