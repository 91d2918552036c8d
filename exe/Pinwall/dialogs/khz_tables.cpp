// The input grids of the anti-slide pile and wall dialogs.
#include "dialogs/KhzTables.h"

#include <algorithm>
#include <cmath>

#include "dialogs/HuaPoTables.h"
#include "drawkit3d/geometry.h"
#include "pilex/khz_run.h"

using namespace khz_tables;

namespace {


// The position of a text in its list is the value stored in the model, and the code tests such
// numbers directly: shape 1 is the square pile, method 2 is K, site 3 is both seismic and flooded.
// Reordering a list changes the meaning of stored items, and the length passed along with a list
// must match it.
const char* const kShapes[] = {"圆桩", "方桩"};
const char* const kSupports[] = {"自由", "铰接", "固定"};
const char* const kMethods[] = {"M法", "C法", "K法"};
const char* const kThrustShapes[] = {"矩形", "三角形", "梯形"};
const char* const kSites[] = {"一般地区", "浸水地区", "抗震地区", "抗震浸水地区"};
const char* const kIntensities[] = {"不考虑地震", "设计烈度6度", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
const char* const kGrounds[] = {"土质地基", "岩石地基", "坚硬岩石地基"};
const char* const kAnchorKinds[] = {"锚杆", "锚索"};

using pinwall_tables::Fixed;
using pinwall_tables::Limited;

// A stored list index outside its list is brought into it, in the model.
int* Clamped(int* v, int n) {
  *v = std::clamp(*v, 0, n - 1);
  // Returning the same pointer lets the call stand inside the argument list of Choice. With n = 3,
  // a stored 7 becomes 2 and -1 becomes 0. The model is changed when the grid is built, even if
  // the user edits nothing; n must be at least 1.
  return v;
}

// A null cell passes through untouched, and the cell comes back so that calls can be chained.
CETCell* Disabled(CETCell* c) {
  if (c) c->SetState(ETCELL_STATE_DISABLE);
  return c;
}

// The reference the button opens is the table of the code edition the anchors are designed by.
const char* BondNote(int edition2013) {
  return edition2013 ? "注意：\n     即土体与锚杆的粘结强度，用于计算锚杆锚固长度；\n     点击右边按钮可查看取值范围表8.2.3，\n"
                       "     参见《建筑边坡工程技术规范》GB50330-2013。"
                     : "注意：\n     即土体与锚杆的粘结强度，用于计算锚杆锚固长度；\n     点击右边按钮可查看取值范围表7.2.3，\n"
                       "     参见《建筑边坡工程技术规范》GB50330-2002。";
}

}  // namespace

// ---- the family ------------------------------------------------------------------------------

CString CKhzTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

// Rows count from 1, so 0 is free to mean that no row has the caption. The first match wins, so a
// caption used twice finds the upper row.
int CKhzTable::RowOf(const char* caption) {
  for (int r = 1; r <= m_nRow; ++r)
    if (Text(r, 1) == caption) return r;
  return 0;
}

void CKhzTable::AfterDataChange(int hang, int) { Notify(CodeOf(hang)); }

// The grid is cleared before the model is tested, so without a model it stays empty and the caller
// must stop on false. Widths, headings flag and heading height are read here and have to be set
// before the call.
bool CKhzTable::BeginForm(int rows) {
  ClearEasyTable();
  m_nRow = 0;
  m_codes.clear();
  if (!m_pData) return false;
  // These are column edges, not widths, ended by -1: a caption width of 210 and a value width of
  // 100 give 0, 210, 310.
  m_form = {0, m_nCaptionWidth, m_nCaptionWidth + m_nValueWidth, -1};
  static const char* const kHeadings[] = {"参数名称", "参数值"};
  IniEasyTable(rows, 0, m_form.data(), m_bHeadings ? ETTitles(kHeadings) : ETTitles(nullptr));
  if (m_bHeadings) m_nTitleHeight = m_nHeadingHeight;
  return true;
}

// A row is a caption, a value cell and one entry in m_codes, where -1 means that an edit changes
// no other table. Code that builds a row by hand must push its entry too, or the codes shift
// against the rows.
CETCell* CKhzTable::Float(const char* caption, float* v, float low, float high, const char* fmt) {
  // The caption goes through "%s" so that a percent sign in it is not taken as a format.
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return Limited(AddFloat(m_nRow, 2, v, fmt), low, high);
}

CETCell* CKhzTable::Int(const char* caption, int* v, int low, int high) {
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  // The limits are passed as float, which holds whole numbers exactly up to 2^24, far above the
  // counts entered here.
  return Limited(AddInt(m_nRow, 2, v), float(low), float(high));
}

// No range is set on the cell, so callers in this code pass the index through Clamped first, with
// the same n.
CETCell* CKhzTable::Choice(const char* caption, int* v, const char* const* texts, int n) {
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return AddInt(m_nRow, 2, v, n, texts);
}

void CKhzTable::EndForm() {
  AddReact(ETCELL_REACT_RESETCELL);
  // The row count is set from the rows really added, as the number given to BeginForm is no more
  // than a starting value. A grid that wants to show fewer rows must set its count after this
  // call.
  SetHangNum(m_nRow);
}

// Without a window or a parent there is nobody to tell, and the edit stays in the model. A code of
// 0 or more asks for the tables to be updated before the sketch; -1 asks for the sketch alone.
void CKhzTable::Notify(int code) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (code >= 0) parent->SendMessage(pinwall_tables::kTableUpdate, WPARAM(code), 0);
  parent->SendMessage(pinwall_tables::kSketchUpdate, 0, 0);
}

// ---- thrust on the pile ----------------------------------------------------------------------

namespace {

const char kShapeHint[] =
    "    当滑体的上层和下层的滑动速度大体\n一致时，可假定为矩形。\n    对于软塑或流塑土，底部滑速往往大\n"
    "于上部，可假定为三角形。\n    介于二者之间时，可假定为梯形。\n";
const char kStandardNote[] =
    "注意：\n    该值请交互标准值，程序依据推力分布\n类型及桩间距计算出单桩所承受的水平推力\n用于桩内力计算。\n"
    "    此处请直接填入“滑坡推力计算模块”\n所得剩余下滑力的水平分力。\n";
const char kRatioHint[] = "推力为梯形分布时，上面与下面分布推力的比值。";

}  // namespace

int CZhuangTuiLiTableWnd::ReSetCellData() {
  auto* p = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  m_nCaptionWidth = 210, m_nValueWidth = 100;
  if (!p || !BeginForm(1)) return 1;
  // The index is brought into range here, before the row for q1/q2 further down compares it with
  // 2.
  Choice("推力分布类型", Clamped(&p->m_nTuiLiFenBu, 3), kThrustShapes, 3)->SetTiShi(kShapeHint);
  // The limits of ±1e7 leave the sign open and hardly restrict the value; they differ from rows
  // such as q1/q2, where 0 to 2 is a real bound.
  Float("桩后剩余下滑力水平分力(kN/m)", &p->m_fTuiLi, -1e7f, 1e7f)->SetTiShi(kStandardNote);
  Float("桩前剩余抗滑力水平分力(kN/m)", &p->m_fQianKangLi, -1e7f, 1e7f)->SetTiShi(kStandardNote);
  // The ratio applies to the trapezoid alone. For a rectangle or triangle the row shows "---" and
  // the stored ratio is left as it is.
  FloatOr(p->m_nTuiLiFenBu == 2, "梯形荷载q1/q2(0-2.0)", &p->m_fQ1Q2, 0, 2)->SetTiShi(kRatioHint);
  AddText(++m_nRow, 1, "是否考虑桩前覆土被动土压力");
  m_codes.push_back(-1);
  AddCheck(m_nRow, 2, &p->m_nFuTuBeiDong)
      ->SetTiShi("  如果考虑，则在采用土压力计算时会自动考虑\n桩前嵌入深度以上的覆土产生的被动土压力。");
  AddText(++m_nRow, 1, "被动土压力参考线是否考虑上部覆土");
  m_codes.push_back(-1);
  AddCheck(m_nRow, 2, &p->m_nCanKaoXianFuTu)
      ->SetTiShi("  如果考虑，则土反力结果图中的被动土压力参\n考线的绘制会考虑上边覆土的作用。");
  Float("桩前覆土重度(kN/m3)", &p->m_fFuTuGama, -1e7f, 1e7f)->SetTiShi("桩前覆土指嵌入深度以上土层\n");
  Float("桩前覆土浮重度(kN/m3)", &p->m_fFuTuGamaF, -1e7f, 1e7f)->SetTiShi("被动土压力参考线计算不考虑水位影响\n");
  Float("桩前覆土内摩擦角(度)", &p->m_fFuTuFai, -1e7f, 1e7f);
  Float("桩前覆土粘聚力(kPa)", &p->m_fFuTuC, -1e7f, 1e7f);
  Float("桩前覆土被动土压力调整系数", &p->m_fFuTuXiShu, -1e7f, 1e7f);
  EndForm();
  return 1;
}

// ---- physical and seismic parameters ----------------------------------------------------------


int CTianTuDiJiTableWnd::ReSetCellData() {
  // Both columns, the value's cell button with them, within the page's 162 units.
  m_nCaptionWidth = 168, m_nValueWidth = 112;
  if (!BeginForm(1)) return 1;
  // The page rebuilds every grid and the dialog redraws on this request, so no sketch message follows.
  AddReact(ETCELL_REACT_MESSAGE, pinwall_tables::kTableUpdate, 0, 0);
  // The pointer can be followed here because BeginForm has already returned false for a missing
  // model.
  CDTQ_Base& m = *m_pData;
  // The pile cast chooses the captions and adds the friction rows; the plate test is needed as
  // well only to decide whether the foundation rows are hidden.
  auto* pile = dynamic_cast<CKHZ_ZhuangBase*>(m_pData);
  const bool plate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData) != nullptr;
  Choice("场地环境", Clamped(&m.m_nHuanJing, 4), kSites, 4);
  Float(pile ? "桩后填土内摩擦角(度)" : "墙后填土内摩擦角(度)", &m.m_fTianTu_Fai, 0, 89);
  Float(pile ? "桩与桩后填土摩擦角(度)" : "墙背与墙后填土摩擦角(度)", &m.m_fQiangBei_Delta, 0, 89);
  // The pile's anchors are bonded in the fill: the reference table sits behind a button.
  if (pile) {
    // The two rows differ in caption and field alone. Both buttons carry the same code, since they
    // open the same reference, and the note names the table of the edition stored in the pile.
    for (auto [caption, v] : {std::pair{"横坡角以上填土的土摩阻力(kPa)", &pile->m_fMoZuLi_Shang},
                              std::pair{"横坡角以下填土的土摩阻力(kPa)", &pile->m_fMoZuLi_Xia}}) {
      CETCell* c = Float(caption, v, 0, 1e6f, "%.2f");
      c->SetButton(1, kBondButton);
      c->SetTiShi(BondNote(pile->m_nGuiFanBan));
    }
  }
  Float(pile ? "桩后填土容重(kN/m3)" : "墙后填土容重(kN/m3)", &m.m_fTianTu_Gama, 1, 100);
  CETCell* buoyant = Float(pile ? "桩后填土浮容重(kN/m3)" : "墙后填土浮容重(kN/m3)", &m.m_fTianTu_GamaF, 0, 100);
  // A value that does not apply is disabled rather than left out, so the rows after it keep their
  // places.
  if (!m.IsJinShui()) Disabled(buoyant);
  // The water-conservancy standard has no intensity 6.
  static const char* const kNoSix[] = {"不考虑地震", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
  // The same stored index reads differently in the two lists: 1 is 7 degrees in the short one and
  // 6 degrees in the full one. IntensityOf makes up for this before the seismic set is told.
  const int levels = m.IsDisable6() ? 4 : 5;
  CETCell* intensity = Choice("地震烈度", Clamped(&m.m_nLieDu, levels), m.IsDisable6() ? kNoSix : kIntensities, levels);
  // AfterDataChange recognises the intensity by this row number, so it has to be taken directly
  // after the row is added and again at each build.
  m_nIntensityRow = m_nRow;
  if (!m.IsDiZhen()) Disabled(intensity);
  // A pile stands in its embedded soil: the foundation rows are the walls'. The
  // piles keep them, brought into their lists, below the rows they show.
  const int shown = pile || plate ? m_nRow : 0;
  {
    CETCell* water[] = {Float("面侧地震动水压力系数", &m.m_fDongShui_Mian, 0, 10),
                        Float("背侧地震动水压力系数", &m.m_fDongShui_Bei, 0, 10)};
    // The hydrodynamic factors need water and earthquake together, which is site 3, the last in
    // the list.
    if (m.m_nHuanJing != 3)
      for (CETCell* c : water) Disabled(c);
    Float("地基土容重(kN/m3)", &m.m_fDiJi_Gama, 1, 100);
    Float("修正后地基土容许承载力(kPa)", &m.m_fChengZaiLi, 1, 1e6f);
    // The foundation type changes the caption alone; both captions edit the same friction field.
    const bool footing = m.m_nJiChuLeiXing == 1 || m.m_nJiChuLeiXing == 4;
    CETCell* friction = Float(footing ? "基础底摩擦系数" : "墙底摩擦系数", &m.m_fJiDiMoCa, 0, 5);
    if (m.m_nJiChuLeiXing == 2) Disabled(friction);
    CETCell* uplift = Float("地基浮力系数", &m.m_fFuLiXiShu, 0, 1);
    if (!m.IsJinShui()) Disabled(uplift);
    Choice("地基土类型", Clamped(&m.m_nDiJiTuLeiXing, 3), kGrounds, 3);
    static const char* const kEccentricity[] = {"B/3", "B/4", "B/5", "B/6"};
    Choice("抗震基底容许偏心距", Clamped(&m.m_nKZ_PianXin, 4), kEccentricity, 4);
    CETCell* raise = Float("抗震地基容许承载力提高系数", &m.m_fKZ_TiGao, 0, 10, "%.2f");
    if (!m.IsDiZhen()) Disabled(raise);
    static const char* const kRailways[] = {"1级铁路", "2级铁路", "3级铁路", "1级工业企业铁路"};
    static const char* const kHighways[] = {"高速公路抗震重点工程", "高速公路一般工程", "1级公路抗震重点工程",
                                            "1级公路一般工程",     "2级公路抗震重点工程", "2级公路一般工程",
                                            "3级公路抗震重点工程", "3级公路一般工程",   "4级公路抗震重点工程"};
    // One row takes one of three forms: a list of 4 railway grades, a list of 9 highway grades, or
    // a plain factor. Just the chosen branch runs, so the index of the other standard is not
    // clamped.
    CETCell* grade = m.m_nBiaoZhun == BZ_TIELU    ? Choice("铁路等级", Clamped(&m.m_nTieLuDengJi, 4), kRailways, 4)
                     : m.m_nBiaoZhun == BZ_GONGLU ? Choice("公路等级及工程类别", Clamped(&m.m_nGongLuDengJi, 9), kHighways, 9)
                                                  : Float("墙身地震力调整系数", &m.m_fDiZhenTiaoZheng, 0, 10, "%.2f");
    if (!m.IsDiZhen()) Disabled(grade);
    Float("地基土内摩擦角(度)", &m.m_fDiJi_Fai, 0, 89);
  }
  EndForm();
  // EndForm has just set the count to all rows added, so the cut for piles must come after it. For
  // walls shown is 0 and the full form stays visible.
  if (shown > 0) SetHangNum(shown);
  return 1;
}

// The base method is not called: its Notify would send a second update on top of the request that
// ReSetCellData has attached to the grid.
void CTianTuDiJiTableWnd::AfterDataChange(int hang, int) {
  // The seismic set follows the intensity at once, for every item type.
  if (hang == m_nIntensityRow) UpdateSeismicSet(*m_pData);
}

// In the short list a stored 1 means 7 degrees and becomes 2, the place of 7 degrees in the full
// list. A 0 stays 0, as no earthquake has no degree to shift.
int IntensityOf(const CDTQ_Base& m) {
  // The water-conservancy list starts at 7 degrees; the seismic set is kept by the intensity itself.
  return m.m_nLieDu > 0 && m.IsDisable6() ? m.m_nLieDu + 1 : m.m_nLieDu;
}

// The intensity goes in first so that the two calls after it work on the new one. With a stored 0
// the set keeps its earlier intensity, and the copy into m_fKh at the end is skipped as well.
void UpdateSeismicSet(CDTQ_Base& m) {
  CDiZhenPara& d = m.m_DiZhen;
  if (m.m_nLieDu > 0) d.SetD(IntensityOf(m));
  d.GetCz(m.m_nType);
  d.GetJSD(1, 0, nullptr);
  // The index is tested before use. The slot of the current intensity takes m_fJSD, so that the Kh
  // edited for other trades starts from the same figure as the highway's Ah.
  if (m.m_nLieDu > 0 && d.m_nD >= 0 && d.m_nD < 5) d.m_fKh[d.m_nD] = d.m_fJSD;
}

int CDiZhenCanShuTableWnd::ReSetCellData() {
  m_bHeadings = true;
  m_nCaptionWidth = 190, m_nValueWidth = 100;
  if (!BeginForm()) return 1;
  CDTQ_Base& m = *m_pData;
  CDiZhenPara& d = m.m_DiZhen;
  // The set is matched to the stored intensity at every build, so the grid is right for an item
  // whose intensity has not been edited in this dialog.
  if (m.m_nLieDu > 0) d.SetD(IntensityOf(m));
  // The same clamped index picks the angles and gives the degree shown, I + 6: an m_nD of 1 reads
  // as 7.
  const int I = std::clamp(d.m_nD, 0, 4);
  AddText(++m_nRow, 1, "地震烈度");
  m_codes.push_back(-1);
  // The set is kept by the intensity itself (the water-conservancy list's shift is already in it).
  AddText(m_nRow, 2, "%d", I + 6);
  // Building slopes take the angles of their own code, by intensity and acceleration.
  const bool slope = m.m_nBiaoZhun == BZ_JIANZHU;
  const char kSlopeAngles[] =
      "    地震角ρ (GB 50330-2013 表6.2.11)：\n"
      "    7度(0.10g)：水上1.5°，水下2.5°\n"
      "    7度(0.15g)：水上2.3°，水下3.8°\n"
      "    8度(0.20g)：水上3.0°，水下5.0°\n"
      "    8度(0.30g)：水上4.5°，水下7.5°\n"
      "    9度(0.40g)：水上6.0°，水下10.0°";
  Float("水上地震角(度)", &d.m_fJiaoShang[I], 0, 180)
      ->SetTiShi(slope ? kSlopeAngles : "基本烈度7、8、9度，水上地震角1.5、3.0、6.0度。");
  Float("水下地震角(度)", &d.m_fJiaoXia[I], 0, 180)
      ->SetTiShi(slope ? kSlopeAngles : "基本烈度7、8、9度，水下地震角2.5、5.0、10.0度。");
  const bool highway = m.m_nBiaoZhun == BZ_GONGLU;
  const char kHighwayNote[] = "注: 公路行业可以参考上表取值, 其他行业请参照相关规定取值\n";
  // Highways edit the acceleration m_fJSD itself, the others the coefficient kept for the current
  // intensity. The first half of the tip is made a CString because two character arrays cannot be
  // joined with +.
  if (highway)
    Float("水平向Ah(g)", &d.m_fJSD, 0, 1e6f)
        ->SetTiShi(CString("水平向设计基本地震动峰值加速度Ah、竖向Av (JTG B02-2013 表3.3.2)：\n"
                           "    6度：Ah ≥0.05g，Av 0\n"
                           "    7度：Ah 0.10g、0.15g，Av 0\n"
                           "    8度：Ah 0.20g、0.30g，Av 0.10g、0.17g\n"
                           "    9度：Ah ≥0.4g，Av 0.25g\n") +
                   kHighwayNote);
  else Float("水平地震系数Kh", &d.m_fKh[std::min(I, 3)], 0, 1e6f)->SetTiShi("基本烈度7、8、9度，Kh为0.1(0.15)、0.2(0.3)、0.4。");
  // Highways keep one factor for each of the 9 grades in kHighways, and the others share a single
  // one. The index is clamped for the lookup without changing the model.
  CETCell* ci =
      Float("重要性修正系数Ci", highway ? &d.m_fZhongYao_GL[std::clamp(m.m_nGongLuDengJi, 0, 8)] : &d.m_fZhongYao, 0, 1e6f);
  if (highway)
    ci->SetTiShi(CString("重要性修正系数Ci (JTG B02-2013 表3.2.2)：\n"
                         "    高速公路、一级公路：重点工程1.7，一般工程1.3\n"
                         "    二级公路：重点工程1.3，一般工程1.0\n"
                         "    三级公路：重点工程1.0，一般工程0.8\n"
                         "    四级公路：0.8\n") +
                 kHighwayNote);
  // Railways keep one Cz per ground type, in the order of kGrounds, so the value edited here
  // changes with the ground chosen in the fill grid.
  CETCell* cz = Float("综合影响系数Cz", m.m_nBiaoZhun == BZ_TIELU ? &d.m_fCz_TL[std::clamp(m.m_nDiJiTuLeiXing, 0, 2)] : &d.m_fCz,
                      0, 1e6f);
  if (m.m_nBiaoZhun == BZ_TIELU) cz->SetTiShi("土质地基 0.25，岩石地基 0.25，坚硬岩石地基 0.20。");
  else
    cz->SetTiShi("1. 公路工程抗震规范（JTG B02-2013）7.2.3：\n"
                 "    重力式挡土墙取0.25，轻型挡土墙取0.3；\n"
                 "2. 其他行业按相应规范取值，一般取0.25。");
  // The factors a at the top and b at the foot describe the trapezoidal distribution, so the rows
  // are absent for any other distribution and for highways.
  if (!highway && d.m_nFenBu == 1) {
    Float("倒梯形分布图上部系数a", &d.m_fFenBuA, 0, 1e6f)->SetSelectList("2.0,2.5,3.0,4.0,5.0");
    Float("倒梯形分布图下部系数b", &d.m_fFenBuB, 0, 1e6f)->SetSelectList("1.0,2.0,3.0");
  }
  EndForm();
  return 1;
}

int CZhuangPeiJinTableWnd::ReSetCellData() {
  // The pointers are looked up while still null, so one that is already set stays in use. The
  // model must be of one of the two types, or the grid shows no rows.
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  m_nCaptionWidth = 190, m_nValueWidth = 130;
  if ((!m_pPile && !m_pPlate) || !BeginForm(2)) return 1;
  const char kBars[] = "配筋计算参数";
  // Grades are offered as the design code in force lists them.
  enum Grade { kConcrete, kBar, kStirrup };
  // The three grade lists have different fillers but need the same caption and code entry, which
  // this lambda adds so that m_codes stays in step with the rows.
  auto grade = [this](const char* caption, int* v, Grade kind) {
    AddText(++m_nRow, 1, "%s", caption);
    m_codes.push_back(-1);
    return kind == kConcrete ? Add_HunNingTu_JieBie(m_nRow, 2, v)
           : kind == kBar    ? Add_ZongJin_JiBie(m_nRow, 2, v)
                             : Add_GuJin_JieBie(m_nRow, 2, v);
  };
  // The two pile types keep the same fields under the same names.
  auto rows = [&](auto& p, float lowestAngle) {
    grade("桩混凝土强度等级", &p.m_nZhuangHNT, kConcrete)->SetTiShi(kBars);
    Float("桩纵筋合力点到外皮距离(mm)", &p.m_fZhuangBaoHu, -1e7f, 1e7f, "%.0f")->SetTiShi(kBars);
    grade("桩纵筋级别", &p.m_nZhuangZongJin, kBar)->SetTiShi(kBars);
    grade("桩箍筋级别", &p.m_nZhuangGuJin, kStirrup)->SetTiShi(kBars);
    Float("桩箍筋间距(mm)", &p.m_fGuJinJianJu, -1e7f, 1e7f, "%.0f")->SetTiShi(kBars);
    // Only a round pile may gather its bars on the tension side.
    if (p.m_nJieMian != 0) return;
    AddText(++m_nRow, 1, "桩均匀配筋");
    m_codes.push_back(-1);
    AddCheck(m_nRow, 2, &p.m_nJunYun)->SetTiShi("该参数为圆形桩的纵筋配筋形式");
    // This leaves the lambda, not the method: with uniform bars the two rows for uneven bars are
    // left out, and the plate's rows below still follow.
    if (p.m_nJunYun) return;
    // The lower limit is what separates the two callers: 0 for the plain pile, 30 for the
    // pile-plate wall. The upper limit is 120 for both.
    CETCell* angle = Float("桩拉区纵筋配筋范围(度)", &p.m_fLaQuJiao, lowestAngle, 120);
    angle->SetSelectList("60,70,80,90,100,110,120");
    angle->SetTiShi("    圆形桩纵筋非对称时拉筋配筋\n范围，一般取60~120度。");
    // A ratio of 1 is outside the allowed range, so the limit stops at 0.99.
    Float("桩压区,拉区纵筋比", &p.m_fYaLaBi, 0, 0.99f)->SetTiShi("    圆形桩纵筋非对称时压区与拉区\n配筋面积比，取值范围为[0,1)。");
  };
  if (m_pPile) rows(*m_pPile, 0.0f);
  if (m_pPlate) {
    rows(*m_pPlate, 30.0f);
    grade("板混凝土强度等级", &m_pPlate->m_nBanHNT, kConcrete)->SetTiShi(kBars);
    Float("板纵筋合力点到外皮距离(mm)", &m_pPlate->m_fBanBaoHu, -1e7f, 1e7f, "%.0f")->SetTiShi(kBars);
    grade("板纵筋级别", &m_pPlate->m_nBanZongJin, kBar)->SetTiShi(kBars);
  }
  EndForm();
  return 1;
}

// The row's code is not consulted: any edit asks for both updates, because ticking uniform bars
// adds or removes rows in this grid.
void CZhuangPeiJinTableWnd::AfterDataChange(int, int) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  parent->SendMessage(pinwall_tables::kSketchUpdate, 0, 0);
  parent->SendMessage(pinwall_tables::kTableUpdate, 0, 0);
}

// ---- the anti-slide pile ---------------------------------------------------------------------

namespace {

const char kSupportHint[] =
    "    桩底支承条件影响桩的内力及配筋，常用自由、铰接两种：锚固段为土层或软质破碎岩层时取自由，"
    "桩底岩层完整而上部土层较坚硬、嵌入较浅时取铰接。";
const char kMethodHint[] = "    采用不同的弹性计算方法，\n影响其内力结果";
const char kResistanceHint[] = "   滑面处弹性抗力系数，应根据滑面埋深\n以及土质情况而定。";

}  // namespace

// What does not apply shows "---" and takes no input.
CETCell* CKhzTable::FloatOr(bool applies, const char* caption, float* v, float low, float high) {
  // Both branches add one row and one code, so later rows keep their numbers whether or not the
  // value applies. The "---" cell is returned like a normal one, so a tip can be set on it, and
  // the stored value is not touched.
  if (applies) return Float(caption, v, low, high);
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return Fixed(AddText(m_nRow, 2, "---"));
}

// The section and embedded-soil rows both pile types share, in their order.
template <class P>
void CKhzTable::PileRows(P& p, const char* embedCaption, const char* spacingCaption, int* plates) {
  Float("桩总长(m)", &p.m_fL, 0.1f, 1000)->SetTiShi("该值包括嵌入段长度");
  // The number is taken before the row exists, hence the + 1; the plate and layer rows below are
  // noted after being added and use m_nRow itself.
  m_nEmbedRow = m_nRow + 1;
  Float(embedCaption, &p.m_fQianRu, 0, 1000)->SetTiShi("    桩嵌入滑面以下稳定土层\n内的适宜锚固深度");
  Choice("截面形状", Clamped(&p.m_nJieMian, 2), kShapes, 2)
      ->SetTiShi("    常用方桩，一般边长2~3米，以\n1.5*2.0、2.0*3.0两种尺寸常见。\n截面不同，配筋计算不同。");
  // The shape opens the size rows of this grid only; the bar grid reads it when its page is shown.
  const bool square = p.m_nJieMian == 1;
  // Either width and height or the diameter takes input, and the others show "---". The spacing
  // row then uses the size that applies as its lower limit.
  FloatOr(square, "桩宽(m)", &p.m_fZhuangKuan, 0.01f, 100)->SetTiShi("桩沿纵向方向的长度(m)");
  FloatOr(square, "桩高(m)", &p.m_fZhuangGao, 0.01f, 100)->SetTiShi("桩沿横向方向的长度(m)");
  FloatOr(!square, "桩径(m)", &p.m_fZhuangJing, 0.01f, 100);
  // Piles closer than their own width would overlap.
  Float(spacingCaption, &p.m_fJianJu, std::max(0.01f, square ? p.m_fZhuangKuan : p.m_fZhuangJing), 1000);
  // The plain pile passes null and gets no plate row, so the rows below it sit one higher than in
  // the pile-plate wall. That is why the row numbers are stored instead of fixed.
  if (plates) {
    Int("挡土板的类型数(<=5)", plates, -1000, 1000)->SetTiShi("依板尺寸不同划分类型。限定为<=5");
    Marks(kRowsChanged);
    m_nPlateRow = m_nRow;
  }
  // The limits are wide on purpose, so that the cell accepts the number and ClampCounts can
  // correct it: a typed -3 becomes 1.
  Int("嵌入段土层数(<=20)", &p.m_nTuCengNum, -1000, 1000);
  Marks(kDependentChanged);
  m_nLayerRow = m_nRow;
  Choice("桩底支承条件", Clamped(&p.m_nZhuangDi, 3), kSupports, 3)->SetTiShi(kSupportHint);
  Choice("计算方法", Clamped(&p.m_nFangFa, 3), kMethods, 3)->SetTiShi(kMethodHint);
  // The method decides whether A and A1 apply and which coefficient column of the layer table is
  // open, so a change needs the tables rebuilt.
  Marks(kRowsChanged);
  // Methods M and C start from A and A1; K does not use them, and their rows show "---".
  const bool elastic = p.m_nFangFa != 2;
  FloatOr(elastic, "初始弹性系数A(MN/m3)", &p.m_fA, 0, 1e6f)->SetTiShi(kResistanceHint);
  FloatOr(elastic, "初始弹性系数A1(MN/m3)", &p.m_fA1, 0, 1e6f)->SetTiShi(kResistanceHint);
}

// Counts typed beyond their range are brought into it rather than refused.
void CKhzTable::ClampCounts(int hang, int* layers, int* plates) {
  // A null pointer means that the item has no such count. The lower bound is 1, so an item edited
  // here keeps at least one layer and, where it has plates, one plate type.
  if (hang == m_nLayerRow && layers) *layers = std::clamp(*layers, 1, CKHZ_PinwallZhuang::kMaxCeng);
  if (hang == m_nPlateRow && plates) *plates = std::clamp(*plates, 1, CKHZ_ZhuangBan::kMaxBan);
}

int CZhuangShenTableWnd::ReSetCellData() {
  m_bHeadings = true;
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  m_nCaptionWidth = 190, m_nValueWidth = 100;
  if (!m_pPile || !BeginForm()) return 1;
  CKHZ_PinwallZhuang& p = *m_pPile;
  PileRows(p, "嵌入段长度(m)", "桩中心距(m)", nullptr);
  Float("桩前嵌入面以上土层厚(m)", &p.m_fHuaTuHou, 0, 1000)->SetTiShi("桩前不稳定土体的高度");
  EndForm();
  return 1;
}

void CZhuangShenTableWnd::AfterDataChange(int hang, int lie) {
  // An embedded length of nothing would leave the pile without its support.
  if (hang == m_nEmbedRow && m_pPile->m_fQianRu < 0.00001f) m_pPile->m_fQianRu = 0.0001f;
  // The model is corrected before the base method sends its messages, so tables and sketch are
  // refreshed from valid values. A typed embedded length of 0 has become 0.0001 by then.
  ClampCounts(hang, &m_pPile->m_nTuCengNum, nullptr);
  CKhzTable::AfterDataChange(hang, lie);
}


// The bond strengths the engineer picks from, rock and soil, with the conditions under
// which the rock values hold.
const char kBondStrengthHint[] =
    "即岩土体与锚杆的粘结强度，用于计算锚杆锚固长度\n"
    "岩石与锚固体极限粘结强度标准值(kPa)(GB 50330-2013 表8.2.3-2)：\n"
    "  极软岩 270～360\n  软岩 360～760\n  较软岩 760～1200\n  较硬岩 1200～1800\n  坚硬岩 1800～2600\n"
    "  注：1 适用于注浆强度等级为M30；\n"
    "     2 仅适用于初步设计，施工时应通过试验检验；\n"
    "     3 岩体结构面发育时，粘结强度取表中下限值；\n"
    "     4 岩石类别根据天然单轴抗压强度fr划分：fr<5MPa为极软岩，5MPa≤fr<15MPa为软岩，"
    "15MPa≤fr<30MPa为较软岩，30MPa≤fr<60MPa为较硬岩，fr≥60MPa为坚硬岩。\n"
    "土体与锚固体极限粘结强度标准值(kPa)(GB 50330-2013 表8.2.3-3)：\n"
    "  黏性土：坚硬 65～100，硬塑 50～65，可塑 40～50，软塑 20～40\n"
    "  砂土：稍密 100～140，中密 140～200，密实 200～280\n"
    "  碎石土：稍密 120～160，中密 160～220，密实 220～300";

int CZhuangTuCengTableWnd::ReSetCellData() {
  // This grid has nine columns and is built without BeginForm, so it clears itself, and does so
  // before the test for a pile to leave nothing stale behind.
  ClearEasyTable();
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile) return 1;
  // Method and count are clamped in local copies for indexing; the stored values stay as they are.
  const int method = std::clamp(m_pPile->m_nFangFa, 0, 2);
  const int n = std::clamp(m_pPile->m_nTuCengNum, 0, CKHZ_PinwallZhuang::kMaxCeng);
  static const int kCols[] = {0, 32, 76, 121, 171, 224, 270, 322, 370, 450, -1};
  static const char* const kTitles[] = {"土层\n序号",     "土层厚\n(m)",   "重度\n(kN/m3)", "内摩擦角\n( °)",
                                        "土摩阻力\n(kPa)", "M\n(MN/m4)",    "C\n(MN/m3.5)",  "K\n(MN/m3)",
                                        "被动土压力\n调整系数"};
  IniEasyTable(0, 0, kCols, kTitles);
  CKHZ_PinwallZhuang& p = *m_pPile;
  // The order M, C, K is that of kMethods, so the method number picks both the array and the
  // column: method 1 opens column 7, the C values. The other two columns stay visible but
  // disabled.
  float* coef[] = {p.m_fM, p.m_fC, p.m_fK};
  for (int i = 0; i < n; ++i) {
    // Grid rows count from 1 and the arrays from 0, hence i + 1 beside [i].
    AddText(i + 1, 1, "%d", i + 1);
    AddFloat(i + 1, 2, &p.m_fTuCengHou[i], "%.2f");
    AddFloat(i + 1, 3, &p.m_fTuCengGama[i], "%.2f");
    AddFloat(i + 1, 4, &p.m_fFai[i], "%.2f")->SetTiShi("计算破裂角，以便计算锚杆自由长度");
    AddFloat(i + 1, 5, &p.m_fMoZuLi[i], "%.2f")->SetTiShi(kBondStrengthHint);
    // Only the method's own coefficient takes input.
    for (int k = 0; k < 3; ++k) {
      CETCell* c = AddFloat(i + 1, 6 + k, &coef[k][i]);
      if (k != method) c->SetState(ETCELL_STATE_DISABLE);
    }
    AddFloat(i + 1, 9, &p.m_fBeiDongXiShu[i])->SetTiShi("此参数用于调整各层被动土压力的计算结果!\n");
  }
  SetHangNum(n);
  return 1;
}

// An edit carries the listed anchors into the pile's supports, so the sketch and
// the run see them as typed; an item only opened keeps its file as it was.
void CMaoGanTableWnd::AfterDataChange(int, int) {
  // Spacing, horizontal stiffness and preload are copied for the anchors in use; supports beyond
  // the count keep what they had. The copy comes before Notify so that the redraw already sees it.
  if (m_pPile)
    for (int i = 0; i < std::clamp(m_pPile->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan); ++i) {
      CKHZ_MaoGanZhiCheng& support = m_pPile->m_ZhiCheng[i];
      support.m_fJianJu = m_pPile->m_MaoGan[i].m_fShuJianJu;
      support.m_fGangDu = m_pPile->m_MaoGan[i].m_fShuiPingGangDu;
      support.m_fYuJiaLi = m_pPile->m_MaoGan[i].m_fYuJiaLi;
    }
  // Code 0 is enough to ask for the tables as well as the sketch.
  Notify(0);
}

int CMaoGanShuTableWnd::ReSetCellData() {
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile || !BeginForm()) return 1;
  Int("锚杆(索)道数", &m_pPile->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan)->SetSelectList("0,1,2,3,4,5,6,7,8,9");
  // The number of anchors sets the number of rows in the anchor table, so a change has to rebuild
  // more than this grid.
  Marks(kRowsChanged);
  EndForm();
  return 1;
}

int CMaoGanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile) return 1;
  // Nine edges bound eight columns, one for each title, and -1 ends the list. The cells below are
  // addressed by the named column numbers, which have to stay in this order.
  static const int kCols[] = {0, 40, 95, 150, 195, 250, 305, 360, 415, -1};
  static const char* const kTitles[] = {"锚杆号", "锚杆类型", "竖向间距\n(m)", "入射角\n(°)", "锚固体\n直径(mm)",
                                        "水平预加\n力(kN)", "水平刚度\n(MN/m)", "筋浆强度\nfb(kPa)"};
  const char kFbLine[] = "    钢筋与砂浆间的粘结强度设计值\n";
  // The 2013 edition of the slope code tabulates fb by grout grade and bar kind.
  const CString fbHint = m_pPile->m_nGuiFanBan == 1
                             ? CString(kFbLine) +
                                   "参见《建筑边坡工程技术规范》GB50330-2013 表8.2.4 (MPa)：\n"
                                   "    水泥砂浆或水泥结石体强度等级 M25 / M30 / M35\n"
                                   "    普通钢筋：2.10 / 2.40 / 2.70\n"
                                   "    预应力螺纹钢筋、钢绞线、高强钢丝：2.75 / 2.95 / 3.40\n"
                                   "注：两根钢筋点焊成束时乘以0.85，三根时乘以0.70；成束钢筋不宜超过三根，\n"
                                   "    钢筋截面总面积不应超过锚孔面积的20%。"
                             : CString(kFbLine);
  IniEasyTable(0, 0, kCols, kTitles);
  // With a count of 0 the loop adds nothing and the grid shows its headings alone.
  const int n = std::clamp(m_pPile->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan);
  for (int i = 0; i < n; ++i) {
    pilex::CJP_MaoGanItem& a = m_pPile->m_MaoGan[i];
    AddText(i + 1, kNo, " %d ", i + 1);
    // The kind is stored as the index into kAnchorKinds, 0 for a rod and 1 for a cable.
    AddInt(i + 1, kKind, &a.m_nLeiXing, 2, kAnchorKinds);
    Limited(AddFloat(i + 1, kSpacing, &a.m_fShuJianJu, "%.2f"), 0.001f, 1e6f);
    // A vertical anchor holds the pile with nothing, and its bonded length divides by the cosine.
    Limited(AddFloat(i + 1, kAngle, &a.m_fJiaoDu, "%.2f"), 0, 89);
    Limited(AddInt(i + 1, kDiameter, &a.m_nMaoGuZhiJing), 1, 1e6f);
    Limited(AddFloat(i + 1, kPreForce, &a.m_fYuJiaLi), 0, 1e6f);
    Limited(AddFloat(i + 1, kStiffness, &a.m_fShuiPingGangDu, "%.2f"), 0, 1e6f);
    // An anchor without bond would need an endless bonded length.
    Limited(AddFloat(i + 1, kFb, &a.m_fFb, "%.2f"), 0.1f, 1e6f)->SetTiShi(fbHint);
  }
  SetHangNum(n);
  return 1;
}

// ---- the pile-plate wall ---------------------------------------------------------------------

int CZhuangBanZhuangShenTableWnd::ReSetCellData() {
  m_bHeadings = true;
  // The heading height is read by BeginForm and has to be set before it, like the widths.
  m_nHeadingHeight = 36;
  m_nCaptionWidth = 139, m_nValueWidth = 62;
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  if (!m_pPlate || !BeginForm()) return 1;
  CKHZ_ZhuangBan& p = *m_pPlate;
  // Passing the plate count adds the plate row and sets m_nPlateRow, which lets ClampCounts
  // recognise an edit of it.
  PileRows(p, "嵌入深度(m)", "桩间距(m)", &p.m_nBanNum);
  Float("桩顶锚索水平刚度(MN/m)", &p.m_fMaoSuoK, 0, 1e6f)->SetTiShi("    该值影响桩的内力计算，\n范围0.1~50MN/m");
  EndForm();
  return 1;
}

// Both counts are brought into range before the base method reports the edit, so the rebuilt
// tables do not see a number beyond their arrays.
void CZhuangBanZhuangShenTableWnd::AfterDataChange(int hang, int lie) {
  ClampCounts(hang, &m_pPlate->m_nTuCengNum, &m_pPlate->m_nBanNum);
  CKhzTable::AfterDataChange(hang, lie);
}
