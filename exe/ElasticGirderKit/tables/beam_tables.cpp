/*
 * Fills the input grids of the Guo table, Winkler and interaction beam methods, binding cells
 * straight to the fields of the beam item, so an accepted edit lands in the model without a copy
 * step. A ReSetCellData clears the grid, brings stored values into range where needed, then adds
 * cells with their limits, hints, states and reactions. ETCELL_REACT_RESETCELL rebuilds the grid
 * itself, while kChanged and kRefresh tell the parent window, which is how grids sharing one item
 * learn of each other's edits. The Winkler span and load grids also override DealChangeData, to
 * correct dependent values around the base class's own handling. Rebuilding may therefore write to
 * the model, and cells hold addresses inside it, so a grid must be rebuilt once the data under it
 * is replaced.
 */
#include "tables/BeamTables.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "mfc/msgbox.h"

using namespace egk_gui;

namespace {
// This helper and the two after it hand back the cell they were given, so limits, hints, states
// and reactions can be chained in one expression. A null cell passes through untouched, but a
// direct AddReact on the result still needs a real cell.
CETCell* Limited(CETCell* c, float low, float high) {
  if (c) c->SetLimit(low, high);
  return c;
}
CETCell* Hint(CETCell* c, const char* text) {
  if (c) c->SetTiShi(text);
  return c;
}
// Callers pass 1 where the field applies to the present choices, 0 where it does not, such as P2
// of a concentrated load, and 2 for values displayed for reference.
CETCell* State(CETCell* c, int state) {
  if (c) c->SetState(state);
  return c;
}
// Index 0 is the hydraulic code and index 1 the national one. Callers pick with codeKind == 1 ? 1
// : 0, so an unexpected codeKind still selects a valid entry.
const char* const kCodeHints[2] = {"执行水工砼规范SL191-2008", "执行砼规范GB50010-2010"};
constexpr int kSafetyFactorPicture = 2022;
const char* const kBedCoefficientHint =
    "1. 地基的基床系数K，又称为“垫层系数”或“沉陷系数”；\n2. 基床系数可根据实验或经验数据取值，对地基厚度为H、\n"
    "   地基压缩模量为Es的薄压缩层，基床系数K=Es/H。\n";
const char* const kNoYes[2] = {"否", "是"};

// The importance factor of the code in force: gamma0 of the national code, K of the hydraulic one.
// The interaction grid words its two hints slightly otherwise (`interact`).
CETCell* AddImportance(CEasyTableWnd& g, int row, CBeamBaseData& b, int lie = 1, bool interact = false) {
  CETCell* c = nullptr;
  // Both branches bind the same importanceFactor, so switching the code changes the label, hint
  // and suggested values but keeps the number: 1.20 chosen as K reappears as a gamma0 of 1.20.
  if (b.codeKind == 1) {
    g.AddText(row, lie, "结构重要性系数γ0");
    c = Limited(g.AddFloat(row, lie + 1, &b.importanceFactor, "%.2f"), 0, 1000);
    Hint(c, interact ? "结构重要性系数γ0:" : "结构重要性系数γ0：");
    c->SetSelectList("0.9,1.0,1.1");
  } else {
    g.AddText(row, lie, "承载力安全系数K");
    c = Limited(g.AddFloat(row, lie + 1, &b.importanceFactor, "%.2f"), 0, 1000);
    Hint(c, interact ? "承载力安全系数K取值，参考《水工混凝土结构设计规范》（SL 191-2008）p.12页：\n"
                     : "承载力安全系数K取值，参考《水工混凝土结构设计规范》(SL 191-2008) p.12页：\n");
    c->SetSelectList("1.00,1.15,1.20,1.35");
    // The factor depends on the building grade and the load combination: the table shows both.
    c->SetTiShi_BMP(kSafetyFactorPicture);
  }
  return c;
}

// A span load's positions brought onto a span of length L (interaction kinds).
// A span made shorter moves a local load back so that it keeps its length;
// a load being edited keeps its start and gives up length (`keepLength` false).
void KeepOnSpan(CBeamLoad& l, float L, bool keepLength = false) {
  // For kind 4, the full-span trapezoid, X1 may reach no further than midspan: on a 6 m span it is
  // cut to 3. The other kinds may use the whole length.
  const float limit = l.kind == 4 ? L / 2 : L;
  if (l.X1 > limit) l.X1 = limit;
  if (l.X1 < 0) l.X1 = 0;
  // Only the local load, kind 5, has a length to fit. With L = 5, X1 = 3 and X2 = 3, keepLength
  // moves the start to 2 and keeps the 3 m; without it the start stays at 3 and the length drops
  // to 2.
  if (l.kind == 5 && l.X1 + l.X2 > L) {
    if (keepLength) l.X1 = std::max(L - l.X2, 0.0f);
    // Still needed after a move, because a load longer than the span cannot keep its length: X2 =
    // 7 on L = 5 gives X1 = 0 above and X2 = 5 here.
    if (l.X1 + l.X2 > L) l.X2 = std::max(L - l.X1, 0.0f);
  }
}
}  // namespace

// Turns the item's code choice into the year that the tables store in the global G_guifan. A
// codeKind other than 1 counts as the hydraulic code.
int egk_gui::EditionOf(int codeKind) { return codeKind == 1 ? 2010 : 2008; }

// The cell is looked up first, so a row or column that has no cell yields an empty string instead
// of a request for its text.
CString CBeamGrid::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

void CBeamGrid::NotifyBoth() {
  // A grid without a window has no parent to ask for, so data can be changed before the grid is
  // created or after it is destroyed without a message going out.
  if (!m_hWnd) return;
  CWnd* parent = GetParent();
  if (!parent) return;
  // SendMessage returns only once the parent has handled the message, so kChanged is fully dealt
  // with before kRefresh arrives.
  parent->SendMessage(kChanged, 0, 0);
  parent->SendMessage(kRefresh, 0, 0);
}

// ---- table method ------------------------------------------------------------

int CGuoBasicTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamGuoSpan& s = m_pItem->span;
  CBeamBaseData& b = m_pItem->base;
  // G_guifan is a global shared by the grids, so a table showing items that depend on the code
  // sets it again from its own item on each rebuild instead of relying on what another grid left
  // there.
  G_guifan = EditionOf(b.codeKind);
  static const int kBorders[] = {0, 130, 240, 370, 480, -1};
  IniEasyTable(0, 0, kBorders, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  // Adds one row of the left half: the label in column 1 and the bound field in column 2, limited
  // to low..1e6. The label goes through "%s" so that its own characters are not read as a format.
  // The cell is returned so a state can be added.
  auto left = [&](int row, const char* label, float* v, const char* fmt, float low) {
    AddText(row, 1, "%s", label);
    return Limited(AddFloat(row, 2, v, fmt), low, 1e6f);
  };
  left(1, "梁半跨长l(m)", &s.halfLength, "%.3f", 0.001f);
  left(2, "梁高h(m)", &s.height, "%.3f", 0.001f);
  left(3, "梁宽(m)", &s.width, "%.3f", 0.001f);
  left(4, "梁弹性模量E(10^4~MPa)", &s.beamModulus, "%.1f", 0.001f);
  // A ground of no stiffness has no characteristic length: the cell refuses 0.
  left(5, "地基压缩模量E`0~(MPa)", &s.foundationModulus, "%.1f", 0.001f);
  // The unit weight matters only while self-weight is counted. The check in row 7 rebuilds this
  // grid, which is what makes this state follow it.
  State(left(6, "梁容重(kN/m^3~)", &s.unitWeight, "%.2f", 0), b.selfWeight ? 1 : 0);
  AddText(7, 1, "考虑自重");
  AddCheck(7, 2, &b.selfWeight)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(8, 1, "配筋");
  // The parent is told, not just this grid reset, because the same base.reinforce also decides
  // whether CReinforceTable is open.
  AddCheck(8, 2, &b.reinforce)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  static const char* const kReports[] = {"简单", "详细"};
  AddText(9, 1, "计算书类型");
  Hint(AddCheck(9, 2, &b.reportKind, kReports),
       "简单计算书：仅输出设计组合和标准组合计算结果\n详细计算书：输出单个荷载计算结果和组合后结果");

  AddText(1, 3, "选用混凝土规范");
  CETCell* code = AddInt(1, 4, &b.codeKind, 2, kBeamCodeNames);
  Hint(code, kCodeHints[b.codeKind == 1 ? 1 : 0]);
  // The concrete code and the importance factor serve the reinforcement design, so both cells
  // follow the reinforce check.
  State(code, b.reinforce ? 1 : 0);
  code->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  State(AddImportance(*this, 2, b, 3), b.reinforce ? 1 : 0);
  AddText(3, 3, "计算分段数(全梁)");
  Hint(Limited(AddInt(3, 4, &s.segmentCount), kGuoMinSegments, kGuoMaxSegments),
       "注意：\n    1.计算时划分的分段数量，该参数影响结果图的精度。\n    2.一般先取20~40之间的一个数计算,查看计算结果的合理性，\n      结果不满意可考虑增加该值重新计算。");
  AddText(4, 3, "局载计算单元长(m)");
  // The unit length may be at most the half-span. The inner max keeps the range valid for a tiny
  // or zero half-span: halfLength 5 gives 0.001..5, halfLength 0 gives 0.001..0.001 and not an
  // upper limit below the lower one.
  Hint(Limited(AddFloat(4, 4, &s.unitLength, "%.3f"), 0.001f, std::max(s.halfLength, 0.001f)),
       "注意：\n    1.此参数是指每个集中力代表分布荷载长度；\n    2.分布荷载简化成若干个集中力，查“郭氏表”\n"
       "      计算地基反力及梁的弯矩、剪力；\n    3.简化原则：大小等效、作用位置等效；\n"
       "    4.分布荷载包括梁上局部分布荷载及分布边荷载；\n    5.一般可取半跨梁的1/10计算，但不应超过半跨梁\n"
       "      的 1/5，查看计算结果的合理性，结果不满意可\n      考虑减小该值重新计算；\n    6.建议取值不小于0.01.\n");
  AddText(5, 3, "简图间距放大系数");
  Limited(AddFloat(5, 4, &b.spacingFactor, "%.1f"), 0.01f, 1e6f);
  AddText(6, 3, "交互柔度参数t");
  AddCheck(6, 4, &s.userT, kNoYes)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  AddText(7, 3, "梁的柔度参数t");
  CETCell* t = Limited(AddFloat(7, 4, &m_pItem->adoptedT, "%.3f"), 0, 1e6f);
  // t takes typing only while userT is on. That check asks for a kRefresh so the state is worked
  // out again.
  State(t, s.userT ? 1 : 0);
  Hint(t, "  点击右边按钮，可以计算该值");
  // The left half decides the height: it has nine rows, the right half seven.
  SetHangNum(9);
  return 1;
}

int CFlexibilityTable::ReSetCellData() {
  ClearEasyTable();
  static const int kBorders[] = {0, 130, 250, -1};
  IniEasyTable(0, 0, kBorders, nullptr);
  int row = 0;
  // The beam data are optional here: with an item the grid has four reference rows and t in row 5,
  // without one t is the only row.
  if (m_pItem) {
    CBeamGuoSpan& s = m_pItem->span;
    // Rows for reference: they are bound to the live fields of the item, but state 2 marks them as
    // shown values. The row counter is captured by reference, so each call takes the next row.
    auto shown = [&](const char* label, float* v, const char* fmt, float low) {
      AddText(++row, 1, "%s", label);
      State(Limited(AddFloat(row, 2, v, fmt), low, 1e6f), 2);
    };
    shown("梁半跨长l(m)", &s.halfLength, "%.3f", 0.001f);
    shown("梁高h(m)", &s.height, "%.3f", 0.001f);
    shown("梁弹性模量E(10^4~MPa)", &s.beamModulus, "%.1f", 0.001f);
    shown("地基压缩模量E0(MPa)", &s.foundationModulus, "%.1f", 0);
  }
  AddText(++row, 1, "梁的柔度参数t");
  // t is bound to the table's own m_fT and not to the item's adoptedT, so a value entered here
  // does not reach the item by itself.
  Limited(AddFloat(row, 2, &m_fT, "%.3f"), 0, 1e6f);
  SetHangNum(row);
  return 1;
}

int CGuoParamTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pBase) return 0;
  static const int kWinkler[] = {0, 140, 190, 290, 340, -1};
  static const int kOthers[] = {0, 180, 240, 360, 420, -1};
  // The mode changes only the column widths. The rows are the same for every method: a full-length
  // load on the left, its partial factor on the right.
  IniEasyTable(0, 0, m_nMode == 1 ? kWinkler : kOthers, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  AddText(1, 1, "满布恒载标准值(kN/m)");
  AddFloat(1, 2, &m_pBase->fullDeadLoad, "%.2f");
  AddText(1, 3, "恒载分项系数");
  AddFloat(1, 4, &m_pBase->deadFactor, "%.2f");
  AddText(2, 1, "满布活载标准值(kN/m)");
  AddFloat(2, 2, &m_pBase->fullLiveLoad, "%.2f");
  AddText(2, 3, "活载分项系数");
  AddFloat(2, 4, &m_pBase->liveFactor, "%.2f");
  SetHangNum(2);
  return 1;
}

int CGuoLoadTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  static const int kBorders[] = {0, 40, 90, 180, 240, 300, 360, 420, -1};
  static const char* const kTitles[] = {"编号", "类型", "荷载形式", "P1", "P2", "X1(m)", "X2(m)"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(25);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  static const char* const kP1[] = {"集中荷载\n标准值(kN)", "集中力偶\n标准值(kN.m)", "左端集中边荷载\n标准值(kN)",
                                    "右端集中边荷载\n标准值(kN)", "左端分布边荷载的\n左端标准值(kN/m)",
                                    "右端分布边荷载的\n左端标准值(kN/m)", "梁上分布荷载的\n左端标准值(kN/m)"};
  static const char* const kP2[] = {"左端分布边荷载的\n右端标准值(kN/m)", "右端分布边荷载的\n右端标准值(kN/m)",
                                    "梁上分布荷载的\n右端标准值(kN/m)"};
  // The origin of the Guo method's beam loads is the middle of the beam, so positions on the beam
  // run from -l to l.
  const float l = m_pItem->span.halfLength;
  int row = 0;
  for (auto& up : m_pItem->span.loads) {
    CBeamLoad& load = *up;
    ++row;
    // The clamp protects the lookups into the hint arrays below. load.kind itself is left as
    // stored.
    const int k = std::clamp(load.kind, 0, 6);
    // Kinds 2 to 5 lie beside the beam and X1 is their distance from its end, so a negative or
    // practically zero distance becomes exactly 0.
    if (k >= 2 && k <= 5 && load.X1 < 0.00001f) load.X1 = 0;
    if (k == 0 || k == 1 || k == 6) {
      // Loads on the beam are pulled back to its ends, which matters after the half-length was
      // reduced: with l = 5, a position of 5.2 becomes 5 and -6 becomes -5. The small tolerance
      // also settles 4.999995 on 5.
      if (load.X1 - l > -0.00001f) load.X1 = l;
      if (load.X1 + l < -0.00001f) load.X1 = -l;
    }
    AddText(row, 1, "  %d ", row);
    AddInt(row, 2, &load.loadClass, 2, kBeamLoadClassNames);
    // The kind decides the hints, the limits of X1 and X2 and whether P2 and X2 apply, so a new
    // choice has to rebuild the grid.
    AddInt(row, 3, &load.kind, 7, kGuoLoadKindNames)->AddReact(ETCELL_REACT_RESETCELL);
    Hint(AddFloat(row, 4, &load.P1, "%.2f"), kP1[k]);
    CETCell* p2 = AddFloat(row, 5, &load.P2, "%.2f");
    // Only the distributed kinds 4, 5 and 6 have a second intensity. kP2 starts at kind 4, hence
    // the offset: kind 6 reads kP2[2].
    if (k >= 4) Hint(p2, kP2[k - 4]);
    else State(p2, 0);
    static const char* const kX1[] = {
        "集中力作用点到梁中点\n的距离(m)；\n作用点在梁右侧为正，\n在梁左侧为负。",
        "集中力偶作用点到梁中\n点的距离(m)；\n作用点在梁右侧为正，\n在梁左侧为负。",
        "左端边荷载作用点\n到梁左端的距离(m)。",
        "右端边荷载作用点\n到梁右端的距离(m)。",
        "左端分布边荷载的\n右端作用点到梁\n左端的距离(m)。",
        "右端分布边荷载的\n左端作用点到梁\n右端的距离(m)。",
        "梁上分布荷载的左端作用\n点到梁中点的距离(m)；\n作用点在梁右侧为正，\n在梁左侧为负。"};
    CETCell* x1 = AddFloat(row, 6, &load.X1, "%.3f");
    const bool onBeam = k <= 1 || k == 6;
    // X1 is signed about midspan for loads on the beam, but a plain distance for edge loads, which
    // may lie up to a hundred half-spans away: l = 5 gives -5..5 in the first case and 0..500 in
    // the second.
    Limited(x1, onBeam ? -l : 0, onBeam ? l : 100 * l);
    Hint(x1, kX1[k]);
    // The length a load on the beam may have depends on where it starts.
    x1->AddReact(ETCELL_REACT_RESETCELL);
    CETCell* x2 = AddFloat(row, 7, &load.X2, "%.3f");
    if (k >= 4) {
      Hint(x2, "分布荷载的作用长度(m)。");
      // A load on the beam must end by its right end: with l = 5, a start at 2 leaves 3 m and a
      // start at -5 leaves the whole 10 m. The max avoids a negative limit.
      Limited(x2, 0, k == 6 ? std::max(l - load.X1, 0.0f) : 100 * l);
      x2->AddReact(ETCELL_REACT_RESETCELL);
    } else {
      State(x2, 0);
    }
  }
  SetHangNum(row);
  return 1;
}

// ---- reinforcement -------------------------------------------------------------

int CReinforceChoiceTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pBase) return 0;
  CBeamBaseData& b = *m_pBase;
  G_guifan = EditionOf(b.codeKind);
  static const int kBorders[] = {0, 107, 214, -1};
  IniEasyTable(0, 0, kBorders, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  AddText(1, 1, "是否配筋");
  AddCheck(1, 2, &b.reinforce)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  AddText(2, 1, "选用混凝土规范");
  CETCell* code = AddInt(2, 2, &b.codeKind, 2, kBeamCodeNames);
  Hint(code, kCodeHints[b.codeKind == 1 ? 1 : 0]);
  State(code, b.reinforce ? 1 : 0);
  code->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  AddImportance(*this, 3, b);
  AddText(4, 1, "是否考虑自重");
  AddCheck(4, 2, &b.selfWeight);
  AddText(5, 1, "最小单元长度(m)");
  // The cell stores the length as typed. The lower limit of 0.001 keeps it above zero, as it
  // divides the span length in the rule the hint describes.
  Hint(Limited(AddFloat(5, 2, &b.minElementLength, "%.3f"), 0.001f, 1e6f),
       "如果跨长/单元最小长度>100，\n则单元最小长度=跨长/100！\n");
  AddText(6, 1, "简图间距放大系数");
  Limited(AddFloat(6, 2, &b.spacingFactor, "%.1f"), 0.01f, 1e6f);
  SetHangNum(6);
  return 1;
}

int CReinforceTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || !m_pBase) return 0;
  CBeamReinforceData& r = *m_pData;
  const int code = m_pBase->codeKind;
  G_guifan = EditionOf(code);
  // Three things must agree before the grid opens: the reinforce check is on and, in the
  // interaction mode, the beam is of reinforced concrete. The choice of material exists only in
  // the derived base data, hence the dynamic_cast; if the cast fails, the check alone decides.
  bool on = m_pBase->reinforce == 1;
  if (m_nMode == 3)
    if (auto* ex = dynamic_cast<CBeamInteractBaseData*>(m_pBase); ex && ex->userMaterial == 1) on = false;
  SetTableState(on ? 1 : 0);
  // The grades the code in force does not have are brought onto its range.
  if (code == 0 && r.concreteGrade >= 60) r.concreteGrade = 60;
  // These limits are written into the stored data, so they outlast a change of code: grade 80
  // becomes 60 under the hydraulic code and is still 60 after going back to the national one.
  if (code == 1 && r.concreteGrade <= 15) r.concreteGrade = 15;
  // The hydraulic code offers four main bar grades and three stirrup grades, the national one
  // eight of each. A stored grade 7 thus becomes 4 for main bars and 3 for stirrups when the
  // hydraulic code is in force.
  r.mainBarGrade = std::clamp(r.mainBarGrade, 1, code == 0 ? 4 : 8);
  r.stirrupGrade = std::clamp(r.stirrupGrade, 1, code == 0 ? 3 : 8);
  static const int kWinkler[] = {0, 95, 155, -1};
  static const int kOthers[] = {0, 130, 240, -1};
  IniEasyTable(0, 0, m_nMode == 1 ? kWinkler : kOthers, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  int row = 0;
  static const char* const kArrangement[] = {"单筋", "双筋"};
  AddText(++row, 1, "配筋方式");
  AddCheck(row, 2, &r.arrangement, kArrangement)->AddReact(ETCELL_REACT_RESETCELL);
  // In the interaction mode the concrete grade has its cell in CInteractParamTable, so the row is
  // left out here and the following rows move up through the running counter.
  if (m_nMode != 3) {
    AddText(++row, 1, "混凝土等级");
    Add_HunNingTu_JieBie(row, 2, &r.concreteGrade)->AddReact(ETCELL_REACT_RESETCELL);
  }
  AddText(++row, 1, "纵筋级别");
  Add_ZongJin_JiBie(row, 2, &r.mainBarGrade)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(++row, 1, "箍筋计算");
  AddCheck(row, 2, &r.stirrups)->AddReact(ETCELL_REACT_RESETCELL);
  AddText(++row, 1, " ├箍筋级别");
  // Grade and spacing belong to the stirrup calculation. The check above rebuilds the grid, so
  // both cells open and close with it.
  State(Add_GuJin_JieBie(row, 2, &r.stirrupGrade), r.stirrups ? 1 : 0);
  AddText(++row, 1, " └箍筋间距(mm)");
  CETCell* s = Limited(AddFloat(row, 2, &r.stirrupSpacing, "%.f"), 5, 1e6f);
  Hint(s, " 箍筋间距s值仅影响计算所得Av值，\n Av/s值不变。");
  State(s, r.stirrups ? 1 : 0);
  AddText(++row, 1, "as(mm)");
  Hint(Limited(AddFloat(row, 2, &r.cover, "%.f"), 5, 200), "钢筋合力点至截面边缘的距离(mm)。");
  AddText(++row, 1, "配筋调整系数");
  CETCell* a = Limited(AddFloat(row, 2, &r.adjustFactor, "%.2f"), 0.1f, 1000);
  a->SetSelectList("0.5, 0.6, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.5");
  Hint(a, "配筋调整系数：\n选筋面积=计算配筋面积*调整系数。");
  if (m_nMode == 2 && !on) {
    AddText(++row, 1, " ");
    State(AddText(row, 2, "---"), 2);
  }
  SetHangNum(row);
  return 1;
}

// ---- Winkler method -----------------------------------------------------------

int CWinklerSpanTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamWinklerItem& it = *m_pItem;
  // A beam of n spans has n + 1 supports: three spans need four. Supports added here start as 0
  // and surplus ones at the end are dropped, which makes the indexing by row below valid after
  // spans were added or removed.
  it.supports.resize(it.spans.size() + 1, 0);
  static const int kBorders[] = {0, 42, 102, 177, 240, 303, 366, 429, 504, 567, 642, 700, -1};
  static const char* const kTitles[] = {"编号",         "跨长\n(m)",          "惯性矩\n(10^-4~m^4~)", "截面底宽\n(m)",
                                        "截面高度\n(m)", "截面面积\n(m^2~)",    "材料容重\n(kN/m^3~)",  "基床系数\n(kN/m^3~)",
                                        "泊松比",       "梁弹性模量\n(MPa)", "支撑"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(40);
  const int n = static_cast<int>(it.spans.size());
  // Runs one step past the last span. Row i + 1 pairs span i with support i, and the final row
  // holds just the support that closes the beam.
  for (int i = 0; i <= n; ++i) {
    const int row = i + 1;
    AddText(row, 1, "  %d", row);
    if (i < n) {
      CBeamSpan& s = it.spans[static_cast<size_t>(i)];
      Limited(AddFloat(row, 2, &s.length, "%.3f"), 0.001f, 1e6f)->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
      // No section has a size, area or inertia of 0 or less: the cell refuses it.
      Hint(Limited(AddFloat(row, 3, &s.inertia, "%.3f"), 0.001f, 1e6f),
           "截面默认为矩形，当截面底宽与高度发生变化时，\n系统自动按I=B*H*H*H/12计算截面惯性矩；\n如果不是矩形截面，则直接输入惯性矩。");
      Hint(Limited(AddFloat(row, 4, &s.width, "%.3f"), 0.001f, 1e6f), "在计算单元刚度矩阵时使用,为必输参数。\n");
      Hint(Limited(AddFloat(row, 5, &s.height, "%.3f"), 0.001f, 1e6f), "此参数的变化会引起截面惯性矩与截面面积的变化，请注意\n")
          ->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
      Hint(Limited(AddFloat(row, 6, &s.area, "%.3f"), 0.001f, 1e6f),
           "截面默认为矩形，当截面底宽与高度发生变化时，\n系统自动按A=B*H计算截面面积；如果不是矩形截面，\n则直接输入截面面积。该值影响自重的计算");
      Limited(AddFloat(row, 7, &s.unitWeight, "%.2f"), 0, 1e6f)->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
      Hint(Limited(AddFloat(row, 8, &s.bedCoefficient, "%.1f"), 0.001f, 1e9f), kBedCoefficientHint)
          ->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
      Limited(AddFloat(row, 9, &s.poisson, "%.2f"), 0, 0.5f);
      Limited(AddFloat(row, 10, &s.modulus, "%.1f"), 0.001f, 1e9f);
    } else {
      // The dashes stand where a span's data would be. DealChangeData knows this text and ignores
      // it.
      for (int lie = 2; lie <= 10; ++lie) AddText(row, lie, "---");
    }
    AddInt(row, 11, &it.supports[static_cast<size_t>(i)], 3, kBeamSupportNames)
        ->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  }
  SetHangNum(n + 1);
  // Rows count from 1 and spans from 0, so span 2 is row 3. The clamp brings a selection left over
  // from removed spans back onto the grid.
  m_nCurHang = std::clamp(it.currentSpan + 1, 1, n + 1);
  return 1;
}

void CWinklerSpanTable::DealChangeData(int hang, int lie, CString str) {
  if (str == "---" || !m_pItem) return;
  const int span = hang - 1;
  // The closing row has a support but no span, so its edit goes to the base class with nothing to
  // recompute.
  if (span < 0 || span >= static_cast<int>(m_pItem->spans.size())) {
    CEasyTableWnd::DealChangeData(hang, lie, str);
    return;
  }
  CBeamSpan& s = m_pItem->spans[static_cast<size_t>(span)];
  // Taken before the base class writes the field. Comparing afterwards shows whether the typed
  // value was accepted and really differs, which the text alone cannot tell.
  const float oldLength = s.length, oldWidth = s.width, oldHeight = s.height;
  CEasyTableWnd::DealChangeData(hang, lie, str);
  // A refused width or height leaves the section as it was (a typed inertia too).
  if ((lie == 4 || lie == 5) && (s.width != oldWidth || s.height != oldHeight)) {
    // Inertia and area are derived again from the rectangle. By the formulas in the hints, 0.3 m
    // by 0.6 m gives an area of 0.18 m^2 and an inertia of 0.0054 m^4, shown as 54 in the column's
    // unit. UpdateTable then brings both cells up to date.
    s.UpdateSection();
    UpdateTable();
  } else if (lie == 2 && s.length != oldLength) {
    // The load grid shows the current span: its loads were placed on the old
    // lengths, so they go, whichever span's length was typed.
    const int cur = m_pItem->currentSpan;
    if (cur >= 0 && cur < static_cast<int>(m_pItem->spans.size())) m_pItem->spans[static_cast<size_t>(cur)].loads.clear();
    // The loads just removed were the ones the load grid's cells point into, so the parent must
    // hear of it at once.
    NotifyBoth();
  }
}

int CBeamLoadTable::ReSetCellData() {
  ClearEasyTable();
  // The selected span is checked before it is used as an index. Without a valid one the grid stays
  // empty, as there is no load list to show.
  if (!m_pItem || m_pItem->currentSpan < 0 || m_pItem->currentSpan >= static_cast<int>(m_pItem->spans.size()))
    return 0;
  static const int kBorders[] = {0, 30, 80, 140, 190, 240, 290, 340, -1};
  static const char* const kTitles[] = {"编号", "类型", "荷载形式", "P1", "P2", "X1(m)", "X2(m)"};
  static const char* const kForms[] = {"集中荷载", "分布荷载"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(25);
  int row = 0;
  for (auto& up : m_pItem->spans[static_cast<size_t>(m_pItem->currentSpan)].loads) {
    CBeamLoad& l = *up;
    // Only kind 0 is concentrated; every other value is treated as distributed and gets P2 and X2.
    const bool point = l.kind == 0;
    ++row;
    AddText(row, 1, "  %d", row);
    AddInt(row, 2, &l.loadClass, 2, kBeamLoadClassNames)->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    AddInt(row, 3, &l.kind, 2, kForms)->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    Hint(AddFloat(row, 4, &l.P1, "%.2f"), point ? "集中力(kN)" : "分布荷载左端强度(kN/m)")
        ->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    CETCell* p2 = AddFloat(row, 5, &l.P2, "%.2f");
    p2->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    if (point) State(p2, 0);
    else Hint(p2, "分布荷载右端强度(kN/m)");
    Hint(AddFloat(row, 6, &l.X1, "%.3f"), point ? "集中荷载到本跨左端的距离(m)" : "分布荷载左边到本跨左端的距离(m)")
        ->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    CETCell* x2 = AddFloat(row, 7, &l.X2, "%.3f");
    x2->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    if (point) State(x2, 0);
    else Hint(x2, "分布长度(m)");
  }
  SetHangNum(row);
  return 1;
}

void CBeamLoadTable::DealChangeData(int hang, int lie, CString str) {
  if (str == "---" || !m_pItem || m_pItem->currentSpan < 0 ||
      m_pItem->currentSpan >= static_cast<int>(m_pItem->spans.size()))
    return;
  CBeamSpan& s = m_pItem->spans[static_cast<size_t>(m_pItem->currentSpan)];
  // Rows map to loads by hang - 1, so a title row or a row past the last load must be turned away
  // before indexing.
  if (hang < 1 || hang > static_cast<int>(s.loads.size())) return;
  CBeamLoad& l = *s.loads[static_cast<size_t>(hang - 1)];
  const float L = s.length;
  if (lie == 3) {
    CEasyTableWnd::DealChangeData(hang, lie, str);
    // The base class has already stored the new kind, so l.kind is the form just chosen. Old
    // numbers would mean something else under it, so defaults replace them: 20 kN at midspan, or
    // 20 kN/m over the full span.
    if (l.kind == 0) l.P1 = 20, l.P2 = 0, l.X1 = L / 2, l.X2 = 0;
    else l.P1 = 20, l.P2 = 20, l.X1 = 0, l.X2 = L;
    UpdateTable();
    return;
  }
  if (lie == 6 || lie == 7) {
    char* end = nullptr;
    // Positions are read here ahead of the base class, so they can be fitted to the span before
    // being stored. Text with a number in front counts as that number.
    float v = std::strtof(str.GetString(), &end);
    if (end == str.GetString()) {
      CEasyTableWnd::DealChangeData(hang, lie, str);  // the grid says what it cannot read
      return;
    }
    if (v < 0) v = 0;
    if (lie == 6) {
      if (l.kind == 0) {
        v = std::min(v, L);
      } else {
        // A distributed load cannot start past the span's end. Returning before the base class is
        // called keeps the old start.
        if (v > L) return;
        if (l.X2 + v > L) {
          // No length would be left: the start is refused and the length kept.
          if (L - v < 0.000001f) return;
          // The new start wins and the length gives way: on a 6 m span, moving a 3 m load to X1 =
          // 4 leaves X2 = 2. X2 is written directly, past its own cell, so the UpdateTable at the
          // end is what shows it.
          l.X2 = L - v;
        }
      }
    } else if (v + l.X1 > L) {
      // A length typed too long is cut at the span's end: L = 6 and X1 = 4 turn 5 into 2. The
      // start is not moved.
      v = L - l.X1;
    }
    // The corrected value is put back into text so that it takes the normal way through the base
    // class: 7 typed as the position of a point load on a 6 m span is stored as 6.000.
    str.Format("%.3f", v);
  }
  CEasyTableWnd::DealChangeData(hang, lie, str);
  UpdateTable();
}

// ---- interaction method ---------------------------------------------------------

int CBeamSpanTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamInteractItem& it = *m_pItem;
  static const int kBorders[] = {0, 60, 120, 200, 280, -1};
  static const char* const kTitles[] = {" 跨号 ", "梁跨长\n(m)", "梁截面", "支撑类型"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(40);
  const int n = static_cast<int>(it.spans.size());
  for (int i = 0; i < n; ++i) {
    CBeamSpanEx& s = it.spans[static_cast<size_t>(i)];
    const int row = i + 1;
    // Loads are fitted before the grid is shown, because a span may have been shortened since.
    // Passing true favours the length of a local load over its position.
    for (auto& l : s.loads) KeepOnSpan(*l, s.length, true);
    AddText(row, 1, "  %d", row);
    CETCell* len = Limited(AddFloat(row, 2, &s.length, "%.3f"), 0.01f, 1000);
    len->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    // A length limits what the load grid may accept, so besides kChanged the parent is asked to
    // refresh the grids that depend on it.
    len->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
    // The section is shown by name and edited through the cell's button. The clamp covers the name
    // lookup only; the stored type is not altered.
    CETCell* sec = AddText(row, 3, "%s", G_strSectionTypeName[std::clamp(s.section.m_nType, 1, 6)]);
    sec->SetButton(1, kSectionButton);
    // The last span ends on the beam's right support, which its own grid sets:
    // that is shown, and the span's stored copy is left alone, so opening an
    // item leaves its file as it was.
    if (row == n) {
      State(AddText(row, 4, "%s", kBeamSupportNames[std::clamp(it.rightSupport, 0, 2)]), 0);
      continue;
    }
    CETCell* sup = AddInt(row, 4, &s.rightSupport, 3, kBeamSupportNames);
    Hint(sup, "本跨梁的右端支撑类型");
    sup->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  }
  SetHangNum(n);
  // With no spans the lower bound must drop to 0 too, since std::clamp requires a low no greater
  // than its high.
  m_nCurHang = std::clamp(it.currentSpan + 1, n > 0 ? 1 : 0, n);
  return 1;
}

int CBeamSupportTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamInteractItem& it = *m_pItem;
  static const int kTwo[] = {0, 60, 120, -1};
  static const int kModel[] = {0, 60, 140, -1};
  static const int kLayers[] = {0, 60, 100, 185, 256, -1};
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  // One class serves several one-row grids and the mode picks which: left support, right support,
  // foundation model, or the layer data. Any other mode gives just the label for the number of
  // spans.
  switch (m_nMode) {
    case 1:
      IniEasyTable(0, 0, kTwo, nullptr);
      AddText(1, 1, "左端支撑");
      AddInt(1, 2, &it.leftSupport, 3, kBeamSupportNames);
      break;
    case 2:
      IniEasyTable(0, 0, kTwo, nullptr);
      AddText(1, 1, "右端支撑");
      AddInt(1, 2, &it.rightSupport, 3, kBeamSupportNames);
      break;
    case 3:
      IniEasyTable(0, 0, kModel, nullptr);
      AddText(1, 1, "地基模型");
      // The half-plane model is not offered for new input; an item read with
      // it still shows it, rather than a model it does not have.
      Hint(AddInt(1, 2, &it.model, it.model == 3 ? 4 : 3, kInteractModelNames),
           "注：\n   1. 文克尔地基模型假定地基任一点所受的压力p和该点\n      的地基变形s成正比，而p不影响该点以外的变形；\n"
           "      适用于抗剪强度较低且压缩层较薄的地基。\n   2. 弹性半空间是指地基为弹性半空间的空间问题；\n"
           "      工程例子有条形基础或狭长筏基、箱形基础。\n   3. 分层总和法即为有限压缩层法，其计算深度H按分层\n"
           "      总和法的规定确定,这种模型能反映基底以下各土层\n      的特性变化，能得到比较满意的结果。")
          ->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
      break;
    case 4: {
      IniEasyTable(0, 0, kLayers, nullptr);
      // Layers and a compression depth mean something only to the layer-wise summation.
      const int state = it.model == 2 ? 1 : 0;
      AddText(1, 1, "土层数");
      // The layer count sets how many rows CSoilLayerTable has, hence the kRefresh. The list
      // offers up to 20, while the limit allows typing as many as kBeamMaxLayers.
      CETCell* count = Limited(AddInt(1, 2, &it.base.layerCount), 1, kBeamMaxLayers);
      count->SetSelectList("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
      Hint(count, "注意：\n    最多输入50层     ");
      State(count, state)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
      AddText(1, 3, "压缩层深度(m)");
      CETCell* depth = Limited(AddFloat(1, 4, &it.base.compressionDepth, "%.3f"), 0.01f, 1e8f);
      depth->SetButton(1, kDepthButton);
      Hint(depth, "点击右边按扭，\n可自动计算该值。");
      // The depth stays visible under the other models, but its state follows the model, which is
      // why the model cell in mode 3 also asks for a kRefresh.
      State(depth, state)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
      break;
    }
    default:
      IniEasyTable(0, 0, kTwo, nullptr);
      AddText(1, 1, "总跨数");
      break;
  }
  SetHangNum(1);
  return 1;
}

int CSoilLayerTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamInteractBaseData& b = m_pItem->base;
  static const int kBorders[] = {0, 60, 140, 240, 325, -1};
  const int model = m_pItem->model;
  // Every model except the layer-wise summation treats the ground as uniform, so one row is
  // enough. Model 0 uses the bed coefficient alone; the others use the modulus and Poisson's
  // ratio, and the cells not in use are set to state 0.
  if (model != 2) {
    static const char* const kTitles[] = {"层号", "基床系数K\n(kN/m^3~)", "地基变形模量\nE0(MPa)", "地基泊松比\nu0"};
    IniEasyTable(0, 0, kBorders, kTitles);
    SetTitleHeight(40);
    AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    AddText(1, 1, "  %d", 1);
    CETCell* k = Limited(AddFloat(1, 2, &b.bedCoefficient, "%.1f"), 0.1f, 1e6f);
    Hint(k, kBedCoefficientHint);
    State(k, model == 0 ? 1 : 0)->AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
    State(Limited(AddFloat(1, 3, &b.foundationModulus, "%.1f"), 0.1f, 1e6f), model == 0 ? 0 : 1);
    // A ratio of a half or more is no solid's: the half-space formulas turn it into a negative stiffness.
    State(Limited(AddFloat(1, 4, &b.foundationPoisson, "%.2f"), 0.01f, 0.499f), model == 0 ? 0 : 1);
    SetHangNum(1);
    return 1;
  }
  static const char* const kTitles[] = {"层号", "土类名称", "土层厚\n(m)", "地基压缩模量\nEs(MPa)"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(40);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  // The count comes from the item, so it is bounded again before it indexes the layer arrays. An
  // item without layers still gets one row, and the stored count is not changed.
  const int n = std::clamp(b.layerCount, 1, kBeamMaxLayers);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, "  %d", i + 1);
    AddInt(i + 1, 2, &b.layerSoilKind[i], 17, kSoilKindNames);
    Limited(AddFloat(i + 1, 3, &b.layerThickness[i], "%.3f"), 0.001f, 1e6f);
    Limited(AddFloat(i + 1, 4, &b.layerEs[i], "%.1f"), 0.1f, 1e6f);
  }
  SetHangNum(n);
  return 1;
}

std::vector<std::unique_ptr<CBeamLoad>>* CBeamLoadTableEx::Loads() {
  if (!m_pItem) return nullptr;
  CBeamInteractItem& it = *m_pItem;
  // Groups 0 and 1 are the loads beside the left and right ends; from 2 on they are spans, so
  // group 4 means spans[2]. The null results, for no item or for a span group on a beam without
  // spans, must be checked by the caller.
  if (it.currentLoadGroup == 0) return &it.leftEdgeLoads;
  if (it.currentLoadGroup == 1) return &it.rightEdgeLoads;
  if (it.spans.empty()) return nullptr;
  // A choice past the last span (spans were removed) shows the last span.
  if (it.currentLoadGroup - 2 >= static_cast<int>(it.spans.size()))
    it.currentLoadGroup = static_cast<int>(it.spans.size()) + 1;
  return &it.spans[static_cast<size_t>(it.currentLoadGroup - 2)].loads;
}

int CBeamLoadTableEx::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 0;
  CBeamInteractItem& it = *m_pItem;
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  static const int kOne[] = {0, 80, 160, -1};
  if (m_nMode == 1) {
    IniEasyTable(0, 0, kOne, nullptr);
    // The order must match the numbering that Loads() decodes: with two spans the entries stand
    // for groups 0 to 3. The list is a member, so the array handed to the cell outlives this call.
    m_choices = {"左边载", "右边载"};
    for (size_t i = 0; i < it.spans.size(); ++i) m_choices.push_back(CString(std::to_string(i + 1).c_str()));
    AddText(1, 1, "当前跨号");
    AddInt(1, 2, &it.currentLoadGroup, static_cast<int>(m_choices.size()), m_choices.data())
        ->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
    SetHangNum(1);
    return 1;
  }
  if (m_nMode == 2) {
    IniEasyTable(0, 0, kOne, nullptr);
    AddText(1, 1, "考虑梁自重");
    AddCheck(1, 2, &it.base.selfWeight);
    SetHangNum(1);
    return 1;
  }
  static const int kBorders[] = {0, 40, 90, 200, 255, 310, 365, 420, -1};
  static const char* const kTitles[] = {"荷载号", "类型", "荷载形式", "P1", "P2", "X1(m)", "X2(m)"};
  IniEasyTable(0, 0, kBorders, kTitles);
  SetTitleHeight(25);
  // Must come before currentLoadGroup is used below: Loads() also corrects a group past the last
  // span, for example 7 to 4 on a beam of three spans, and the span length is then read with the
  // corrected value.
  auto* loads = Loads();
  if (!loads) return 1;
  const bool edge = it.currentLoadGroup < 2;
  const float L = edge ? 1e10f : it.spans[static_cast<size_t>(it.currentLoadGroup - 2)].length;
  static const char* const kEdgeForms[] = {"集中荷载", "分布荷载"};
  static const char* const kSpanForms[] = {"集中力", "集中力偶", "满跨均布", "满跨三角形", "满跨梯形", "局部线性分布"};
  // Pictures of the kinds: a single arrow, a couple, a uniform band over the
  // span, a triangle and a trapezoid over it, a local band from P1 to P2.
  static const int kEdgePictures[] = {3007, 132};
  static const int kSpanPictures[] = {3007, 125, 127, 130, 131, 132};
  int row = 0;
  for (auto& up : *loads) {
    CBeamLoad& l = *up;
    ++row;
    // An edit of X1 or X2 rebuilds the grid and so passes through here. Unlike in CBeamSpanTable
    // the start is kept and the length shortened, since the user is working on this very load.
    if (!edge) KeepOnSpan(l, L);
    AddText(row, 1, "%d", row);
    AddInt(row, 2, &l.loadClass, 2, kBeamLoadClassNames);
    if (edge) {
      // Any kind but a concentrated one is distributed; the stored kind stays.
      const bool point = l.kind == 0;
      CETCell* form = AddInt(row, 3, &l.kind, 2, kEdgeForms, kEdgePictures);
      form->AddReact(ETCELL_REACT_RESETCELL);
      form->AddReact(ETCELL_REACT_MESSAGE, kCurrentRow, 0, 0);  // the page's picture follows the kind
      Hint(AddFloat(row, 4, &l.P1, "%.2f"), point ? "此参数为 P1(kN)，请输入标准值。\n" : "此参数为 P1(kN/m)，请输入标准值。\n");
      CETCell* p2 = Hint(AddFloat(row, 5, &l.P2, "%.2f"),
                         point ? "此参数为 P2(kN)，请输入标准值。\n" : "此参数为 P2(kN/m)，请输入标准值。\n");
      if (point) State(p2, 0);
      Hint(Limited(AddFloat(row, 6, &l.X1, "%.3f"), 0, 1e10f), "此参数为 X1(m)，注意不能大于跨长。\n");
      CETCell* x2 = Limited(AddFloat(row, 7, &l.X2, "%.3f"), 0, 1e10f);
      if (point) State(x2, 0);
      else Hint(x2, "    此参数为 X2(m)，注意不能大于跨长。\n且X1+X2不能大于跨长。\n");
    } else {
      // Hints and states use the bounded copy, while the cell stays bound to the stored kind.
      const int k = std::clamp(l.kind, 0, 5);
      CETCell* form = AddInt(row, 3, &l.kind, 6, kSpanForms, kSpanPictures);
      form->AddReact(ETCELL_REACT_RESETCELL);
      form->AddReact(ETCELL_REACT_MESSAGE, kCurrentRow, 0, 0);
      Hint(AddFloat(row, 4, &l.P1, "%.2f"),
           k == 0 ? "此参数为 P1(kN)，请输入标准值。\n" : k == 1 ? "此参数为 P1(kN.m)，请输入标准值。\n"
                                                               : "此参数为 P1(kN/m)，请输入标准值。\n");
      CETCell* p2 = AddFloat(row, 5, &l.P2, "%.2f");
      if (k == 5) Hint(p2, "此参数为 P2(kN/m)，请输入标准值。\n");
      else State(p2, 0);
      // The cell itself allows the whole span for every kind. The half-span rule of the trapezoid
      // is applied by KeepOnSpan on the rebuild this reaction causes: 4 typed on a 6 m span comes
      // back as 3.
      CETCell* x1 = Limited(AddFloat(row, 6, &l.X1, "%.3f"), 0, L);
      x1->AddReact(ETCELL_REACT_RESETCELL);
      // Uniform and triangular loads cover the full span and need no position. X2 goes further and
      // applies to kind 5 alone, the only one with a free length.
      if (k == 2 || k == 3) State(x1, 0);
      else Hint(x1, k == 4 ? "此参数为 X1(m)，注意不能大于跨长的一半。\n" : "此参数为 X1(m)，注意不能大于跨长。\n");
      CETCell* x2 = Limited(AddFloat(row, 7, &l.X2, "%.3f"), 0, L);
      x2->AddReact(ETCELL_REACT_RESETCELL);
      if (k == 5) Hint(x2, "    此参数为 X2(m)，注意不能大于跨长。\n且X1+X2不能大于跨长。\n");
      else State(x2, 0);
    }
  }
  SetHangNum(row);
  return 1;
}

int CInteractParamTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pBase || !m_pReinforce) return 0;
  CBeamInteractBaseData& b = *m_pBase;
  G_guifan = EditionOf(b.codeKind);
  static const int kBorders[] = {0, 125, 240, -1};
  IniEasyTable(0, 0, kBorders, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  // Decides between the two sets of material input: for reinforced concrete the code and the grade
  // are open, for another material the modulus and Poisson's ratio are.
  const bool concrete = b.userMaterial == 0;
  int row = 0;
  if (m_nMode == 1) {
    static const char* const kMaterials[] = {"钢筋混凝土", "其它"};
    AddText(++row, 1, "梁材料");
    AddInt(row, 2, &b.userMaterial, 2, kMaterials)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
    AddText(++row, 1, "选用混凝土规范");
    CETCell* code = AddInt(row, 2, &b.codeKind, 2, kBeamCodeNames);
    Hint(code, kCodeHints[b.codeKind == 1 ? 1 : 0]);
    code->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
    State(code, concrete ? 1 : 0);
    AddText(++row, 1, "混凝土等级");
    // Bound to the reinforcement data and not to the base data, so this is the same grade that the
    // design uses; CReinforceTable omits its own row for it in the interaction mode.
    State(Add_HunNingTu_JieBie(row, 2, &m_pReinforce->concreteGrade), concrete ? 1 : 0);
    AddText(++row, 1, "梁弹性模量E(10^4~MPa)");
    State(Limited(AddFloat(row, 2, &b.beamModulus, "%.1f"), 0.001f, 1e6f), concrete ? 0 : 1);
    AddText(++row, 1, "梁泊松比u");
    State(Limited(AddFloat(row, 2, &b.beamPoisson, "%.1f"), 0.001f, 1e6f), concrete ? 0 : 1);
    AddText(++row, 1, "梁容重(kN/m^3~)");
    Limited(AddFloat(row, 2, &b.beamUnitWeight, "%.2f"), 0, 1e6f);
    AddText(++row, 1, "最小单元长度(m)");
    Hint(Limited(AddFloat(row, 2, &b.minElementLength, "%.3f"), 0.001f, 1e6f),
         "注：\n  1.如果跨长/单元最小长度>100，\n    则单元最小长度 = 跨长/100！\n  2.如果跨长/单元最小长度<5，\n    则单元最小长度 = 跨长/5！\n  3.建议最好整等分梁跨\n");
    AddText(++row, 1, "简图间距放大系数");
    Limited(AddFloat(row, 2, &b.spacingFactor, "%.1f"), 0.01f, 1e6f);
  } else {
    // The second grid is about reinforcement, which another material does not have, so the table
    // as a whole follows the material. The factor in the last row depends on the reinforce check
    // as well.
    SetTableState(concrete ? 1 : 0);
    AddText(++row, 1, "是否配筋");
    State(AddCheck(row, 2, &b.reinforce), concrete ? 1 : 0)->AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
    State(AddImportance(*this, ++row, b, 1, true), b.reinforce ? 1 : 0);
  }
  SetHangNum(row);
  return 1;
}

namespace {
// Size indices of CBeamSection::m_fSize.
enum SectionSize { kB = 1, kBf = 2, kBft = 3, kH = 4, kHf = 5, kDh = 6, kDht = 7, kHft = 8, kD = 9, kB0 = 10, kH0 = 11 };
}  // namespace

int CSectionSizeTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pSection) return 0;
  CBeamSection& s = *m_pSection;
  // Has to run before the cells are made: the limits of the inner sizes below are computed from
  // the outer sizes, which this may raise.
  NormalizeAndTell();
  static const int kBorders[] = {0, 60, 120, 180, 240, -1};
  IniEasyTable(0, 0, kBorders, nullptr);
  // The dialog redraws the section on the first and rebuilds this grid, whose
  // sizes are then made consistent again, on the second.
  AddReact(ETCELL_REACT_MESSAGE, kChanged, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, kRefresh, 0, 0);
  AddText(1, 1, "截面类型");
  // The section's own list of shapes and codes; the cell keeps copies.
  char** names = nullptr;
  char** codes = nullptr;
  const int shapes = CBeamSection::GetTypeList(&names, &codes);
  AddInt(1, 2, &s.m_nType, shapes, names, nullptr, codes);
  // GetTypeList allocates the strings and both arrays, and this function has to release them,
  // strings first and only after AddInt has taken its copies.
  for (int i = 0; i < shapes; ++i) delete[] names[i], delete[] codes[i];
  delete[] names;
  delete[] codes;
  // One input cell of a shape. A row holds two label and value pairs: pair 0 uses columns 1 and 2,
  // pair 1 columns 3 and 4. index is the place in m_fSize, and outer the index of the enclosing
  // size, with 0 for none, which is free because the named sizes start at 1.
  struct Size {
    int row, pair, index;
    const char* label;
    float low, high;  // a high of 0: one below the size the inner one lies in
    int outer;
  };
  constexpr float kMax = 100000;
  static const Size kRect[] = {{2, 0, kH, "h(mm)", 40, kMax, 0}, {2, 1, kB, "b(mm)", 40, kMax, 0}};
  static const Size kI[] = {{2, 0, kH, "h(mm)", 40, kMax, 0},    {2, 1, kB, "b(mm)", 40, kMax, 0},
                            {3, 0, kBf, "bf(mm)", 40, kMax, 0},  {3, 1, kBft, "bf'(mm)", 40, kMax, 0},
                            {4, 0, kHf, "hf(mm)", 0, kMax, 0},   {4, 1, kHft, "hf'(mm)", 0, kMax, 0},
                            {5, 0, kDh, "dh(mm)", 0, kMax, 0},   {5, 1, kDht, "dh'(mm)", 0, kMax, 0}};
  static const Size kT[] = {{2, 0, kH, "h(mm)", 40, kMax, 0},  {2, 1, kB, "b(mm)", 40, kMax, 0},
                            {3, 0, kHf, "hf(mm)", 0, kMax, 0}, {3, 1, kDh, "dh(mm)", 0, kMax, 0},
                            {4, 0, kBf, "bf(mm)", 40, kMax, 0}};
  static const Size kBox[] = {{2, 0, kH, "h(mm)", 40, kMax, 0},
                              {2, 1, kB, "b(mm)", 40, kMax, 0},
                              {3, 0, kH0, "h0(mm)", 0, 0, kH},
                              {3, 1, kB0, "b0(mm)", 0, 0, kB}};
  // D shares the field of h.
  static const Size kCircle[] = {{2, 0, kH, "D(mm)", 40, kMax, 0}};
  static const Size kRing[] = {{2, 0, kH, "D(mm)", 40, kMax, 0}, {2, 1, kD, "d(mm)", 0, 0, kH}};
  std::span<const Size> sizes;
  // Type 1 and any unknown type fall to the rectangle, so there are always sizes to show.
  switch (s.m_nType) {
    case 2: sizes = kI; break;
    case 3: sizes = kT; break;
    case 4: sizes = kBox; break;
    case 5: sizes = kCircle; break;
    case 6: sizes = kRing; break;
    default: sizes = kRect; break;
  }
  int row = 1;
  for (const Size& z : sizes) {
    AddText(z.row, 1 + 2 * z.pair, "%s", z.label);
    // An inner size must stay at least 1 mm below the one around it: a ring with D = 500 accepts d
    // up to 499. The limit is fixed when the cell is made, so a new outer size takes effect with
    // the next rebuild.
    const float high = z.outer ? std::max(s.m_fSize[z.outer] - 1, 0.0f) : z.high;
    Limited(AddFloat(z.row, 2 + 2 * z.pair, &s.m_fSize[z.index], "%.0f"), z.low, high);
    // Shapes fill different numbers of rows, from 2 for the circle to 5 for the I-section, so the
    // height is the highest row used.
    row = std::max(row, z.row);
  }
  SetHangNum(row);
  return 1;
}

void CSectionSizeTable::NormalizeAndTell() {
  CBeamSection& s = *m_pSection;
  // Cleared first, so a message from an earlier edit does not remain once the sizes fit.
  m_strNote = "";
  float typed[15];
  // Normalize changes the sizes in place, so the entered values are saved for the comparison
  // below. The buffer has to be at least as long as m_fSize.
  std::copy(std::begin(s.m_fSize), std::end(s.m_fSize), typed);
  s.Normalize();
  // The properties are computed from the corrected sizes, hence after Normalize.
  s.CalcProperties();
  // The sizes the section raises to hold its parts, with what raised them.
  struct Raise {
    int type, index;
    const char* name;
    const char* why;
  };
  static const Raise kRaises[] = {{2, kH, "h", "翼缘与加腋高度之和hf+dh+hf'+dh'"},
                                  {3, kH, "h", "翼缘与加腋高度之和hf+dh"},
                                  {4, kH, "h", "内部高度h0"},
                                  {4, kB, "b", "内部宽度b0"},
                                  {6, kH, "D", "内径d"}};
  // Only entries of the current shape are looked at. A size must have grown by more than half a
  // millimetre, as the sizes are shown in whole millimetres: 100 raised to 130 is reported, 100 to
  // 100.4 is not.
  for (const Raise& r : kRaises)
    if (r.type == s.m_nType && s.m_fSize[r.index] > typed[r.index] + 0.5f)
      m_strNote.Format("注意：%s由%.0fmm增大为%.0fmm，以容下%s。", r.name, typed[r.index], s.m_fSize[r.index], r.why);
}
