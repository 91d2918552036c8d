// The tunnel item's grids: the flow kind, the settings of each flow kind, the
// section of a free-surface or semi-pressure tunnel and the segment list of a
// pressure tunnel with its row commands.
#include <algorithm>
#include <cmath>

#include "mfc/msgbox.h"
#include "tables/CanalTables.h"
#include "tunnel/HydroTunnel.h"

namespace {
const char* const kSizeHint =
    "根据《水工隧洞设计规范》SD134-84：\n考虑到施工的需要，横断面的最小尺寸为：\n圆形断面的内径不宜小于1.8m，非圆形的断\n"
    "面高度不宜小于1.8m，宽度不宜小于1.5m。";
const char* const kArchAngleHint = "《水工隧洞设计规范》SD134-84建议：\n圆拱中心角为90~180，当需要加大\n拱端推力时，也可小于90度。";
const char* const kVelocityHint = "可取1.05-1.10。";
// Indexed by the flow regime, so the entries must stay in the order of kTunnelFlowStates; the
// clamp in CTunnelFlowStateTable has to follow if an entry is added.
const char* const kFlowStateHints[] = {
    "", "计算简图是静态的，不随交互参数的改变而改变。",
    "计算简图是静态的。只计算半有压短洞的情况。因为\n缓坡半有压长洞在工程实践中，一般按自由出流的有压洞计算。\n"
    "陡坡半有压长洞中发生有害的不稳定流，设计中应避免出现。"};
// Indexed by segment kind, which makes this the key to the bare kind numbers further down: 0
// inlet, 1 tunnel body, 2 slots and racks with a local loss, 3 transition, 4 bend, 5 outlet, 6
// gate.
const char* const kKindHints[] = {"进口", "洞身", "指闸槽、拦污栅等有局部阻力损失的结构。", "渐变段长度不小于1.5-2.0倍洞径。",
                                  "转弯段是指在垂直平面上的转弯。", "出口", "闸门一定设置在出口前。"};

// A check cell that opens its settings through a cell button while it is ticked.
CETCell* CheckWithButton(CEasyTableWnd& t, int row, const char* label, int* value, int code) {
  // The row is taken by value, so the caller advances its own counter with ++row before the call.
  // The code is handed to the button and differs for each kind of settings.
  t.AddText(row, 1, "%s", label);
  CETCell* c = t.AddCheck(row, 2, value);
  c->AddReact(5, canal_tables::kRebuild);
  // Whether the button is there is settled while the grid fills. That is why the check carries the
  // kRebuild reaction: without it a fresh tick would not bring up its button.
  if (*value == 1) c->SetButton(1, code);
  return c;
}
}  // namespace

int CTunnelFlowStateTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int columns[] = {0, 140, 280, -1};
  IniEasyTable(1, 0, columns, nullptr);
  int row = 0;
  // The hint is picked from the regime at fill time. The clamp guards the array index alone: a
  // stored regime of 7 reads entry 2, while the field keeps its 7.
  Tip(Both(Choice(row, "水工隧洞中水流流态", &m_pData->m_nFlowRegime, 3, kTunnelFlowStates)),
      kFlowStateHints[std::clamp(m_pData->m_nFlowRegime, 0, 2)]);
  SetHangNum(row);
  return 1;
}

// Lays out the rows that the target, the outflow state and the gate check call for. The longest
// form takes 11 of the 13 rows reserved: free outflow shows either the correction factor without a
// gate or the opening curve with one, never both. The clear comes before the null test, so a grid
// without an item ends up empty.
int CTunnelPressureTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 130, 200, -1};
  IniEasyTable(13, 0, columns, nullptr);
  int row = 0;
  Rebuild(Choice(row, "计算目标", &d->m_nPressureTarget, 2, kTunnelPressureGoals));
  Tip(Both(Choice(row, "隧洞水流的出流状态", &d->m_nOutflowState, 2, kTunnelOutflows)), "自由出流时，可计算出口有闸门或无闸门。");
  // A submerged outlet has no gate to open: one left ticked from free outflow
  // would contract the submerged jet in the calculation.
  if (d->m_nOutflowState == 1) d->m_nConsiderGate = 0;
  if (d->m_nOutflowState == 0) {
    CETCell* gate = CheckWithButton(*this, ++row, "计算时是否考虑闸门", &d->m_nConsiderGate, 10);
    if (d->m_nConsiderGate == 1) gate->SetTiShi("点击右侧按钮交互参数。");
  }
  // The target decides which quantity is an input: target 1 takes the discharge, the other the
  // upstream level. Either way one row is used.
  if (d->m_nPressureTarget == 1) Limited(row, "设计流量(m3/s)", &d->m_fDesignQ, 0.001f, 1000000);
  else Sketch(Number(row, "上游水位(m)", &d->m_fUpLevel));
  if (d->m_nOutflowState == 1) Sketch(Number(row, "下游水位(m)", &d->m_fDownLevel));
  Sketch(Number(row, "进口底板高程(m)", &d->m_fInletFloor));
  Number(row, "出口底板高程(m)", &d->m_fOutletFloor);
  // The factor belongs to free outflow without a gate, so both conditions are needed. A value
  // entered earlier stays in the item while its row is hidden.
  if (d->m_nOutflowState == 0 && d->m_nConsiderGate == 0)
    Tip(Limited(row, "修正系数", &d->m_fEnergyCorrection, 0, 1),
        "势能修正系数。用于不考虑闸门自由出流时的计算。\n出口水平扩散，取0.85；出口斜坡扩散取0.5-0.85。\n《灌溉与排水工程设计规范》建议取0.85。");
  Limited(row, "隧洞衬砌的粗糙系数", &d->m_fLiningRoughness, 0.0001f, 1, "%.5f");
  CheckWithButton(*this, ++row, "水位流量关系曲线", &d->m_nLevelCurve, 30);
  if (d->m_nConsiderGate == 1) CheckWithButton(*this, ++row, "闸门开度流量关系曲线", &d->m_nOpeningCurve, 40);
  CheckWithButton(*this, ++row, "是否验算压力余幅", &d->m_nCheckMargin, 50);
  CheckWithButton(*this, ++row, "是否验算空蚀", &d->m_nCheckCavitation, 60);
  // The counter now holds the last row used, so the grid is cut to the rows that were filled.
  SetHangNum(row);
  return 1;
}

int CTunnelFreeFlowTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 360, -1};
  IniEasyTable(10, 0, columns, nullptr);
  int row = 0;
  Rebuild(Choice(row, "计算目标", &d->m_nFreeTarget, 2, kTunnelFreeGoals));
  // The hint depends on the class chosen, so a change of class has to refill the grid to replace
  // the text as well as to add or drop the long tunnel rows.
  Tip(Rebuild(Choice(row, "无压隧洞类型", &d->m_nLengthClass, 2, kTunnelLengthClasses)),
      d->m_nLengthClass == 1 ? "长洞为洞口淹没，洞内未出现均匀流。\n若出现均匀流时，请按明渠水流计算。" : "短洞计算自由出流。");
  if (d->m_nFreeTarget == 1) Limited(row, "设计流量(m3/s)", &d->m_fDesignQ, 0.001f, 1000000);
  Sketch(Number(row, "上游水位(m)", &d->m_fUpLevel));
  Sketch(Number(row, "进口底板高程(m)", &d->m_fInletFloor));
  Tip(Limited(row, "流速分布系数", &d->m_fVelocityCoef, 0.1f, 10), kVelocityHint);
  Tip(Limited(row, "无压流的流量系数", &d->m_fDischargeCoef, 0, 1), "和进口轮廓形状、进口水深有关。");
  // Class 1 is the long tunnel with a submerged inlet, which needs the inlet loss and the
  // submergence factor. The factor can be typed only while its calculation is unticked.
  if (d->m_nLengthClass == 1) {
    Tip(Limited(row, "进口局部损失系数", &d->m_fInletLossCoef, 0, 1), "用于计算水流进洞后收缩断面的水深。");
    AddText(++row, 1, "是否计算淹没系数");
    Rebuild(AddCheck(row, 2, &d->m_nCalcSubmergence));
    if (d->m_nCalcSubmergence == 0) Limited(row, "淹没系数", &d->m_fSubmergence, 0, 1);
  }
  // The semi-pressure grid uses the same flag and the same button code 100. CTunnelLongShortTable
  // tells the two cases apart by the flow regime.
  CheckWithButton(*this, ++row, "是否验证长短洞", &d->m_nCheckLongShort, 100);
  AddText(++row, 1, "是否验证空间余幅");
  Rebuild(AddCheck(row, 2, &d->m_nCheckMargin));
  // m_nCheckMargin and m_fMinMargin are shared by the three regimes: free space above the water
  // here, clear height at the outlet in a semi-pressure tunnel, pressure margin in a pressure
  // tunnel. A value set under one regime shows up under the others.
  if (d->m_nCheckMargin == 1)
    Tip(Limited(row, "隧洞最小空间余幅(m)", &d->m_fMinMargin, 0, 100),
        "根据《水工隧洞设计规范》SD134-84：\n在低流速的无压隧洞中:若通气条件良好，在恒定流条件下洞内水面\n"
        "线以上的空间不宜小于隧洞断面面积的15%，其高度不应小于40cm。\n对较长的和不衬砌或喷锚衬砌的隧洞，上述数值可适当增加。\n"
        "对高流速的无压隧洞的净空，要考虑掺气的影响，掺气水面线以上的\n空间一般为横断面面积的15%-25%，且水面线不宜超出直墙范围。");
  SetHangNum(row);
  return 1;
}

int CTunnelSemiPressureTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 360, -1};
  IniEasyTable(8, 0, columns, nullptr);
  int row = 0;
  // No row of this grid depends on the slope class, so unlike the choices in the free-surface grid
  // it needs no refill.
  Choice(row, "隧洞坡度的类型", &d->m_nSlopeClass, 2, kTunnelSlopeClasses);
  Limited(row, "设计流量(m3/s)", &d->m_fDesignQ, 0.001f, 1000000);
  Sketch(Number(row, "上游水位(m)", &d->m_fUpLevel));
  Sketch(Number(row, "进口底板高程(m)", &d->m_fInletFloor));
  // The same field as the discharge coefficient of the free-surface grid, shown here with the
  // values advised for a semi-pressure inlet.
  Tip(Limited(row, "流量系数", &d->m_fDischargeCoef, 0, 1),
      "根据《灌溉与排水工程设计规范》：\n\n     进口型式      流量系数\n\n    圆锥形护坡      0.625  \n"
      "八字墙、曲线型翼墙  0.670  \n    走廊式翼墙      0.576  \n");
  Tip(Limited(row, "修正系数", &d->m_fSemiCorrection, 0, 1),
      "根据《灌溉与排水工程设计规范》：\n\n     进口型式      修正系数\n\n    圆锥形护坡      0.735  \n"
      "八字墙、曲线型翼墙  0.740  \n    走廊式翼墙      0.715  \n");
  Tip(Limited(row, "流速分布系数", &d->m_fVelocityCoef, 0, 10), kVelocityHint);
  CheckWithButton(*this, ++row, "是否验算水流状态", &d->m_nCheckFlowState, 600);
  CheckWithButton(*this, ++row, "是否验算长短洞", &d->m_nCheckLongShort, 100);
  AddText(++row, 1, "是否验算出口净空高度");
  Rebuild(AddCheck(row, 2, &d->m_nCheckMargin));
  if (d->m_nCheckMargin == 1) Limited(row, "最小出口净空高度(m)", &d->m_fMinMargin, 0, 100);
  SetHangNum(row);
  return 1;
}

int CTunnelGeometryTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 160, 320, -1};
  // Six rows is what an arch with given sizes needs: length, slope, section type, height, width
  // and angle. A circle with given sizes fills four.
  IniEasyTable(6, 0, columns, nullptr);
  int row = 0;
  Sketch(Limited(row, "隧洞长度(m)", &d->m_fLength, 0, 1000000));
  Tip(Sketch(Limited(row, "隧洞坡度", &d->m_fSlope, 0, 1)), "隧洞的底坡范围：0.0-1.0。");
  Rebuild(Choice(row, "隧洞断面类型", &d->m_nSectionType, 3, kTunnelShapes));
  // The free-surface target is the one section target the tunnel keeps, so a
  // semi-pressure tunnel shows the section as that target last left it.
  const bool design = d->m_nFreeTarget != 0;
  const int s = d->m_nSectionType;
  // With sizes given, each dimension is entered directly. In the design case the grid asks for
  // proportions instead: a height to width ratio for the rectangle, the ratio and the angle for
  // the arch, and nothing further for the circle.
  if (!design) {
    const char* const heights[] = {"圆形断面直径(m)", "矩形断面高度(m)", "拱形断面高度(m)"};
    // One field holds the diameter of a circle and the height of the other sections, so only the
    // label changes. The labels follow the section type order 0 circle, 1 rectangle, 2 arch.
    Tip(Sketch(Limited(row, heights[std::clamp(s, 0, 2)], &d->m_fHeight, 0.001f, 1000)), kSizeHint);
    if (s == 1) Tip(Limited(row, "矩形断面宽度(m)", &d->m_fWidth, 0.001f, 1000), kSizeHint);
    if (s == 2) {
      Tip(Limited(row, "拱形断面宽度(m)", &d->m_fWidth, 0.001f, 1000), kSizeHint);
      Tip(Limited(row, "拱形断面中心角(度)", &d->m_fArchAngle, 0.01f, 180, "%.1f"), kArchAngleHint);
    }
  } else if (s == 1) {
    Limited(row, "矩形断面高宽比", &d->m_fAspectRatio, 0.001f, 1000);
  } else if (s == 2) {
    Limited(row, "拱形断面高宽比", &d->m_fAspectRatio, 0.001f, 1000);
    Tip(Limited(row, "拱形断面中心角(度)", &d->m_fArchAngle, 0.01f, 180, "%.1f"), kArchAngleHint);
  }
  return 1;
}

// ---- segment list ----------------------------------------------------------------------

bool TunnelCellOn(const CTunnelSegment& s, int column) {
  // Decides whether a grid column applies to a segment: 4 height, 5 width, 6 arch angle, 7 length,
  // 8 slope, 9 bend angle, 10 bend radius, 11 loss coefficient. The grid uses it to enable cells
  // and NormaliseTunnelSegment to clear fields, so the column numbers must agree in all three
  // places.
  const int k = s.m_nKind;
  switch (column) {
    case 4: return k != 3;
    case 5: return s.m_nSectionType != 0 && k != 3;
    case 6: return s.m_nSectionType == 2;
    case 7: return k == 1 || k == 3 || k == 4;
    case 8: return k == 1 || k == 3;
    case 9:
    case 10: return k == 4;
    case 11: return k != 1;
    // The remaining columns are not ruled here: the grid itself switches off the section type for
    // a transition and the cavitation number while its check is unticked.
    default: return true;
  }
}

// Brings a segment into a consistent state after its kind or section type changes. Clearing is
// final: a body segment switched to an outlet loses its length and slope, and switching back finds
// them at 0.
void NormaliseTunnelSegment(CTunnelSegment& s) {
  // Entry i belongs to grid column i + 4, so column 9 reaches entry 5, the bend angle. Reordering
  // the list would clear the wrong fields.
  float* fields[] = {&s.m_fHeight, &s.m_fWidth, &s.m_fArchAngle, &s.m_fLength, &s.m_fSlope, &s.m_fTurnAngle, &s.m_fTurnRadius, &s.m_fLossCoef};
  for (int column = 4; column <= 11; ++column)
    if (!TunnelCellOn(s, column)) *fields[column - 4] = 0;
  // A bend's length is the arc along its centre line. The angle is signed by direction, hence the
  // absolute value: -90 degrees at a radius of 10 m gives 90 * 10 * 3.1415927 / 180 = 15.708 m.
  if (s.m_nKind == 4) s.m_fLength = std::fabs(s.m_fTurnAngle) * s.m_fTurnRadius * 3.1415927f / 180.0f;
}

// The clipboard starts out as a default segment, so a paste before the first copy has something to
// insert.
CTunnelSegmentTable::CTunnelSegmentTable() : m_pClipboard(std::make_unique<CTunnelSegment>()) {}
CTunnelSegmentTable::~CTunnelSegmentTable() = default;

int CTunnelSegmentTable::ReSetCellData() {
  SetRowName("段");
  UseRowName(TRUE);
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  // These are widths, not the running positions the other grids declare. LieWid2LiePos works on
  // the array in place, so it cannot be a shared constant.
  int widths[] = {0, 20, 49, 40, 40, 49, 45, 55, 42, 45, 50, 45, 40, -1};
  LieWid2LiePos(widths);
  const int n = static_cast<int>(d->m_Segments.size());
  // An empty list leaves the grid cleared, without titles.
  if (n < 1) return 1;
  static const char* const titles[] = {"序\n号", "隧洞段\n名称", "断面\n类型", "高度\n(直径)\n(m)", "宽度\n(m)",
                                       "拱形\n中心角\n(度)", "长度\n(m)", "底坡", "转弯段\n转角\n(度)",
                                       "转弯段\n半径\n(m)", "局部\n阻力\n系数", "初生\n空化数"};
  IniEasyTable(n, 0, widths, titles);
  SetTitleHeight(50);
  AddReact(5, canal_tables::kSketch);
  for (int i = 0; i < n; ++i) {
    // A reference, not a copy: the cells are given addresses inside this element, so edits reach
    // the item itself.
    CTunnelSegment& s = d->m_Segments[static_cast<size_t>(i)];
    const int r = i + 1, k = s.m_nKind;
    auto set = [](CETCell* c, bool on) { c->SetState(on ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE); };
    // Builds a number cell with its limits and its state in one go, so a cell that does not apply
    // is disabled from the start.
    auto value = [&](int lie, float* v, const char* fmt, bool on, float low, float high) {
      CETCell* c = AddFloat(r, lie, v, fmt);
      c->SetLimit(low, high);
      set(c, on);
      return c;
    };
    // A cell that does not apply has nothing to advise on.
    auto hint = [](CETCell* c, const char* text) {
      if (c->GetState() == ETCELL_STATE_NORMAL) c->SetTiShi(text);
      return c;
    };
    AddText(r, 1, "%d", r);
    CETCell* c = Both(AddInt(r, 2, &s.m_nKind, 7, kTunnelSegmentKinds));
    c->SetTiShi(kKindHints[std::clamp(k, 0, 6)]);
    set(Rebuild(AddInt(r, 3, &s.m_nSectionType, 3, kTunnelShapes)), k != 3);
    hint(Sketch(value(4, &s.m_fHeight, "%.3f", TunnelCellOn(s, 4), 0, 1000)), kSizeHint);
    hint(value(5, &s.m_fWidth, "%.3f", TunnelCellOn(s, 5), 0, 1000), kSizeHint);
    hint(value(6, &s.m_fArchAngle, "%.1f", TunnelCellOn(s, 6), 0.01f, 180), kArchAngleHint);
    // Settling the segment before the length cell is added lets a bend show the arc length of its
    // current angle and radius.
    NormaliseTunnelSegment(s);
    c = Sketch(value(7, &s.m_fLength, "%.3f", TunnelCellOn(s, 7), 0, 1000000));
    // Must follow value(), which has just set the cell to normal because the length does apply to
    // a bend. It is derived, so it can be read but not typed.
    if (k == 4) c->SetState(ETCELL_STATE_READONLY);
    Tip(Sketch(value(8, &s.m_fSlope, "%.3f", TunnelCellOn(s, 8), 0, 1)), "隧洞的底坡范围：0.0～1.0。");
    // The angle and the radius feed the derived length, so an edit to either has to refill the
    // grid and not just redraw the sketch.
    hint(Both(value(9, &s.m_fTurnAngle, "%.1f", TunnelCellOn(s, 9), -90, 90)),
         "转角指转弯段两端横截面的夹角。转角的范围：-90度~90度。\n从始断面转向末断面，顺时针方向为正，逆时针方向为负。");
    hint(Both(value(10, &s.m_fTurnRadius, "%.3f", TunnelCellOn(s, 10), 0.001f, 1000)), "指从圆心到隧洞中心线的距离。\n最大取值为1000米。");
    value(11, &s.m_fLossCoef, "%.3f", TunnelCellOn(s, 11), 0, 1);
    // Like every cell that does not apply, a cavitation number without its check is cleared.
    if (d->m_nCheckCavitation != 1) s.m_fCavitationNumber = 0;
    c = AddFloat(r, 12, &s.m_fCavitationNumber, "%.3f");
    c->SetLimit(0, 1000);
    set(c, d->m_nCheckCavitation == 1);
    if (d->m_nCheckCavitation == 1)
      c->SetTiShi("当水流流经的边壁几何形状一定时，就有一个空化的临\n界初始发生点，这时的水流空化数即初生空化数。应通\n"
                  "过在减压箱或高速循环水洞中进行的模型试验来测定。\n");
  }
  SetHangNum(n);
  return 1;
}

// Needed after each change to the list: adding, inserting or erasing moves vector elements, and
// the cells were given addresses inside them. The refill binds them again, then the sketch is
// redrawn.
void CTunnelSegmentTable::Refresh() {
  Notify(canal_tables::kRebuild);
  Notify(canal_tables::kSketch);
}

// Appends a default segment at the end of the list, after the outlet if that is last. Returns 0
// without a change when the item is missing or the list is at m_nMaxSegments.
int CTunnelSegmentTable::DealMenuCmdAdd() {
  if (!m_pData || static_cast<int>(m_pData->m_Segments.size()) >= m_pData->m_nMaxSegments) return 0;
  m_pData->m_Segments.emplace_back();
  Refresh();
  return 1;
}

int CTunnelSegmentTable::DealMenuCmdDel(int hang) {
  if (!m_pData) return 0;
  auto& list = m_pData->m_Segments;
  // Rows count from 1 and the list from 0. The range is tested before the kind is read; a row
  // outside it falls through to the return of 0 below.
  if (hang >= 1 && hang <= static_cast<int>(list.size())) {
    const int kind = list[static_cast<size_t>(hang - 1)].m_nKind;
    // A refused inlet or outlet returns 1, not 0, although nothing was deleted: the user has
    // already had the message.
    if (kind == 5) {
      AfxMessageBox("出口不能删除！", MB_OK);
      return 1;
    }
    if (kind == 0) {
      AfxMessageBox("进口不能删除！", MB_OK);
      return 1;
    }
  }
  // The last remaining segment stays, whatever its kind, so this command cannot empty the list.
  if (list.size() <= 1 || hang < 1 || hang > static_cast<int>(list.size())) return 0;
  list.erase(list.begin() + (hang - 1));
  Refresh();
  return 1;
}

// Inserts a duplicate of the given row in front of it: with rows A, B, C and row 2 the list
// becomes A, B, B, C. An empty list has no row to duplicate and returns 0.
int CTunnelSegmentTable::DealMenuCmdIns(int hang) {
  if (!m_pData) return 0;
  auto& list = m_pData->m_Segments;
  if (static_cast<int>(list.size()) >= m_pData->m_nMaxSegments || hang < 1 || hang > static_cast<int>(list.size()))
    return 0;
  const CTunnelSegment copy = list[static_cast<size_t>(hang - 1)];
  list.insert(list.begin() + (hang - 1), copy);
  Refresh();
  return 1;
}

// The clipboard keeps its own copy of the values, so later edits to the row or its deletion do not
// affect what is pasted.
int CTunnelSegmentTable::DealMenuCmdCopy(int hang) {
  if (!m_pData || hang < 1 || hang > static_cast<int>(m_pData->m_Segments.size())) return 0;
  *m_pClipboard = m_pData->m_Segments[static_cast<size_t>(hang - 1)];
  Refresh();
  return 1;
}

int CTunnelSegmentTable::DealMenuCmdPaste(int hang) {
  // Opens a slot through the insert command, which also brings the checks for the item, the row
  // and the maximum. The former segment moves down one row and the duplicate left at this row is
  // overwritten next.
  if (DealMenuCmdIns(hang) != 1) return 0;
  m_pData->m_Segments[static_cast<size_t>(hang - 1)] = *m_pClipboard;
  // The insert has already refreshed, but with the duplicate in place, so the grid must fill again
  // to show the pasted segment.
  Refresh();
  return 1;
}

// The segment list in the tunnel book, as the grid shows it: the grid fills
// from a copy, since filling settles the cells that do not apply and the book
// must not change the item it reports on.
void PrintTunnelSegmentTable(FILE* fp, const CHydroTunnelData& item) {
  CHydroTunnelData shown(item);
  CTunnelSegmentTable grid;
  // The grid holds a plain pointer to the copy. The copy is declared first and so outlives the
  // grid.
  grid.m_pData = &shown;
  grid.InitialAllData();
  static const int kOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1};
  grid.ReSetLieXu(kOrder);
  grid.OutPutTable(fp, 5, 90, 1);
}

namespace {
// Initialising this constant runs the lambda, which registers the print function with
// CHydroTunnelData during program start. The item can then print its segments through the pointer
// without knowing the grid classes; the value itself is not read here.
[[maybe_unused]] const bool kSegmentTablePrinted = [] {
  CHydroTunnelData::SegmentTable() = &PrintTunnelSegmentTable;
  return true;
}();
}  // namespace

// ---- the small dialogs' grids ----------------------------------------------------------

void CTunnelPressureTable::AfterDataChange(int, int) {}

// Both rows are present in every case, so the two reserved rows need no trimming at the end.
int CTunnelGateTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 140, 200, -1};
  IniEasyTable(2, 0, columns, nullptr);
  int row = 0;
  Tip(Limited(row, "闸门开度(m)", &d->m_fGateOpening, 0, 100), "闸门开启高度。");
  Tip(Limited(row, "闸门的垂直收缩系数", &d->m_fGateContraction, 0, 1), "可参考《水力计算手册》中数值。");
  return 1;
}

int CTunnelLevelRangeTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 100, 200, -1};
  IniEasyTable(3, 0, columns, nullptr);
  int row = 0;
  Number(row, "最高水位(m)", &d->m_fMaxLevel);
  Number(row, "最低水位(m)", &d->m_fMinLevel);
  Limited(row, "水位间隔(m)", &d->m_fLevelStep, 0.1f, 10);
  return 1;
}

int CTunnelGateOpeningTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  // A count from a damaged file shows no more openings than there are.
  const int n = std::clamp(d->m_nOpeningCount, 0, CHydroTunnelData::kMaxOpenings);
  static const int columns[] = {0, 100, 200, -1};
  // One row for the count and one for each opening: a count of 3 gives 4 rows, a count of 0 the
  // count row alone.
  IniEasyTable(n + 1, 0, columns, nullptr);
  int row = 0;
  AddText(++row, 1, "闸门开度的个数");
  // The number of rows follows this value, so a change has to refill the grid. The cell edits the
  // stored count, not the clamped n.
  CETCell* c = Rebuild(AddInt(row, 2, &d->m_nOpeningCount));
  c->SetLimit(1, CHydroTunnelData::kMaxOpenings);
  c->SetTiShi("不同闸门开启高度的个数。");
  // Openings past the count are not shown, but their values stay in the array and return when the
  // count is raised again.
  for (int i = 0; i < n; ++i) Tip(Limited(row, "闸门开度(m)", &d->m_fOpenings[i], 0, 100), "不同的闸门开启高度值。");
  return 1;
}

int CTunnelMarginTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 130, 200, -1};
  IniEasyTable(1, 0, columns, nullptr);
  int row = 0;
  // The same field as the minimum margin of the free-surface and semi-pressure grids, here read as
  // metres of pressure head at the tunnel crown.
  Tip(Limited(row, "隧洞最小压力余幅(m)", &d->m_fMinMargin, 0, 100),
      "根据《水工隧洞设计规范》SD134-84：\n有压隧洞全线洞顶处的最小压力值\n在最不利的运行条件下不宜小于2m。");
  return 1;
}

int CTunnelCavitationTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 140, 200, -1};
  IniEasyTable(2, 0, columns, nullptr);
  int row = 0;
  // These two heads apply to the whole tunnel. The incipient cavitation number is entered per
  // segment in the segment list, where the same check opens its column.
  Number(row, "大气压压力水柱(m)", &d->m_fAtmosphericHead);
  Tip(Number(row, "水的气化压力水柱(m)", &d->m_fVapourHead), "和水温有关，可参考《水工隧洞设计规范》SD134-84中的数据。");
  return 1;
}

int CTunnelLongShortTable::ReSetCellData() {
  if (!m_pData) return 1;
  // One dialog grid serves two regimes. The two fill methods use m_pData without testing it, so
  // the null test above is their precondition.
  if (m_pData->m_nFlowRegime == 1) return FillFreeFlowRows();
  if (m_pData->m_nFlowRegime == 2) return FillSemiPressureRows();
  return 1;
}

int CTunnelLongShortTable::FillFreeFlowRows() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  static const int columns[] = {0, 200, 260, -1};
  IniEasyTable(10, 0, columns, nullptr);
  int row = 0;
  // By the rule in the hint, a coefficient of 60 and an inlet depth of 2 m put the limit at 120 m:
  // a mild tunnel up to that length counts as short.
  Tip(Limited(row, "缓坡隧洞洞长与进口水深的关系系数", &d->m_fMildLongCoef, 0, 200),
      "根据《灌溉与排水工程设计规范》：对于缓坡隧洞，\n洞长L≤(52-83)h1(进口水深)为短洞；反之为长洞。\n");
  Tip(Limited(row, "陡坡隧洞洞长与进口水深的关系系数", &d->m_fSteepLongCoef, 0, 200),
      "根据《灌溉与排水工程设计规范》：对于陡坡隧洞，\n洞长L≥4h1(进口水深)时，均按短洞进行水力计算。\n");
  Limited(row, "隧洞衬砌的粗糙系数", &d->m_fLiningRoughness, 0.0001f, 1, "%.5f");
  SetHangNum(row);
  return 1;
}

int CTunnelLongShortTable::FillSemiPressureRows() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  static const int columns[] = {0, 200, 260, -1};
  IniEasyTable(2, 0, columns, nullptr);
  int row = 0;
  // The coefficient multiplies the tunnel height: 1.4 with a height of 3 m gives an inlet reach of
  // 4.2 m.
  Tip(Limited(row, "进口段长度与洞高的关系系数", &d->m_fInletReachCoef, 0, 10),
      "根据《水力计算手册》：\n对自由出流隧洞：长度=1.4倍的洞高。\n可依据实际情况交互其值。");
  Tip(Limited(row, "出口段长度与洞高的关系系数", &d->m_fOutletReachCoef, 0, 10),
      "根据《水力计算手册》：\n对自由出流缓坡隧洞：长度=1.3倍的洞高。\n对自由出流陡坡隧洞：长度=0~0.5倍的洞高。\n可依据实际情况交互其值。");
  return 1;
}

int CTunnelFlowCheckTable::ReSetCellData() {
  ClearEasyTable();
  CHydroTunnelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 260, 360, -1};
  IniEasyTable(2, 0, columns, nullptr);
  int row = 0;
  Tip(Limited(row, "无压转换为半有压的界限值", &d->m_fFreeToSemiLimit, 0, 10),
      "与进口两侧边墙的形式、尺寸，隧洞断面的形式、\n尺寸，隧洞底坡和泄流量都有关，均由试验决定。\n变动范围：1.1-1.3，一般取1.2作为判别界限值。");
  Tip(Limited(row, "陡坡洞半有压转换为有压的界限值", &d->m_fSteepSemiLimit, 0, 10), "由试验决定。在工程中常用1.5。");
  Rebuild(Choice(row, "是否计算缓坡洞半有压转换为有压的界限值", &d->m_nCalcMildLimit, 2, kTunnelGivenOrComputed));
  // A given limit takes a single row. When it is to be computed, the sum of losses, the outlet
  // Froude number squared and the roughness take its place, so the grid ends at 4 or 6 rows.
  if (d->m_nCalcMildLimit == 0) {
    Limited(row, "缓坡洞半有压转换为有压的界限值", &d->m_fMildSemiLimit, 0, 100);
  } else {
    Tip(Limited(row, "局部阻力系数之和", &d->m_fLossSum, 0, 100), "范围自进口上游渐变流断面到隧洞出口断面");
    Tip(Limited(row, "出口断面的佛汝德数平方", &d->m_fOutletFroude2, 0, 10),
        "根据《水力计算手册》，其值为：\n当出口断面周边为大气时，由试验得1.62；\n当出口断面下游有底板时，取值1.0。");
    // The roughness is one field shared with the pressure grid and the long or short tunnel check,
    // with the same limits and format in each. A change made here shows there too.
    Limited(row, "隧洞衬砌的粗糙系数", &d->m_fLiningRoughness, 0.0001f, 1, "%.5f");
  }
  SetHangNum(row);
  return 1;
}
