/*
 * Runs the grids of the formula-based levee calculation, whose cells are not bound to data.
 * CGongShiTable answers each text request from Caption and Value, and passes typed text through
 * DealChangeData to Store, which checks it and writes the shared CPorflowData_GongShi record. The
 * target chosen in the levee grid decides which rows the parameter grid gets from ParamRows, and
 * the two-layer case decides whether the weak-layer segment grids accept input. Since one edit can
 * change the other grids, it ends with a reload and a redraw message to the parent.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

#include "mfc/msgbox.h"
#include "tables/PorflowTables.h"

namespace porflow_gui {

namespace {

constexpr DWORD kDropDownList = 0x0003;
const char* const kDash = "---";

// The position in each list is the number stored in the record, and the code tests these numbers:
// target 0 is the general case, 1 the two-layer foundation, 2 rising water and 3 falling water.
const std::vector<CString> kTargets = {"一般稳定渗流计算", "双层地基稳定渗流计算", "水位上升过程中不稳定渗流计算",
                                       "水位降落过程中不稳定渗流计算"};
const std::vector<CString> kLeveeTypes = {"均质土堤", "心墙式土堤", "斜墙式土堤"};
const std::vector<CString> kFoundations = {"不透水堤基", "透水堤基"};
// Index 1 is a drainage pad and 2 a prism; ParamRows chooses its drainage rows by these numbers.
const std::vector<CString> kDrainages = {"无排水设备或有贴坡式排水", "褥垫式排水", "棱体排水"};
const std::vector<CString> kTwoLayerCases = {"等厚背水侧无限长", "等厚背水侧有限长", "不等厚非均质"};

const char* const kSoilK =
    "土的种类   渗透系数（m/d）\n  粘土         <0.005    \n 粘壤土     0.005-0.1    \n轻粘壤土      0.1-0.5    \n"
    "  黄土       0.25-0.5    \n  粉砂        0.5-1.0    \n  细砂        1.0-5.0    \n  中砂        5.0-20.0   \n"
    "  粗砂       20.0-50.0   \n  圆砾       50.0-100.0  \n  卵石      100.0-500.0  \n";
const char* const kSource = "摘自《渗流计算原理及应用》Quellmar\n";

CString SoilHintWithSource(const char* lead) { return CString(lead) + kSoilK + kSource; }
CString EffectiveDepthHint() { return "透水地基的有效深度系数，参见规范公式E.3.2-8，\n规范推荐值为0.5~1.0。\n"; }

CString F3(float v) {
  CString s;
  s.Format("%.3f", v);
  return s;
}

// Matches the whole text. The callers treat -1 as no choice and keep the stored index.
int IndexOf(const std::vector<CString>& list, const CString& text) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return -1;
}

// A value typed as text. A text that does not start with a number is no value
// at all: taken as 0 it would pass every cell that accepts 0 and overwrite a
// level or a width with it, so it fails every range instead.
float Typed(const CString& text) {
  const char* begin = text.GetString();
  char* end = nullptr;
  const double v = std::strtod(begin, &end);
  // Only the beginning of the text has to be a number: "12m" gives 12, while "abc" and blank text
  // give NaN.
  return end == begin ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(v);
}

// The values a cell takes: from lo to hi, each end in or out of the range; no
// top when topless.
struct Bound {
  // The defaults describe any value greater than 0, without a top.
  float lo = 0, hi = 0;
  bool loIn = false, hiIn = true, topless = true;
  // Every comparison with NaN is false, so unreadable input fails here even when there is no top.
  // Should hi lie below lo, no value passes.
  bool Holds(float v) const { return (loIn ? v >= lo : v > lo) && (topless || (hiIn ? v <= hi : v < hi)); }
  // Writes the range in interval notation for the message: a square bracket includes the end, a
  // round one leaves it out. Above(0) reads "(0, ∞)" and Between(0, 5, false, true) reads "(0,
  // 5]".
  CString Text() const {
    CString t;
    if (topless) t.Format("%s%g, ∞)", loIn ? "[" : "(", lo);
    else t.Format("%s%g, %g%s", loIn ? "[" : "(", lo, hi, hiIn ? "]" : ")");
    return t;
  }
};

Bound Above(float lo) { return {lo, 0, false, true, true}; }
Bound Between(float lo, float hi, bool loIn, bool hiIn) { return {lo, hi, loIn, hiIn, false}; }

// A value the cell does not take is refused with the range it must lie in, and
// the cell keeps its value.
bool Accepts(const Bound& b, float v, const CString& field, const CString& typed) {
  if (b.Holds(v)) return true;
  CString text;
  text.Format("“%s”的输入值 %s 超出允许范围 %s，未被采用，原值保留 !", field.GetString(), typed.GetString(),
              b.Text().GetString());
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
  return false;
}

}  // namespace

// ---- the family ----------------------------------------------------------------------

CGongShiTable::~CGongShiTable() {
  // The table owns its drop-downs. Rows without choices hold null, and a window is destroyed while
  // its object still exists.
  for (CTabCombo* c : m_combos) {
    if (c && c->m_hWnd) c->DestroyWindow();
    delete c;
  }
}

// Creates the drop-downs for the rows that offer choices, which can only be rows 1 to 4. It runs
// after the base call because they are child windows of this one. The list keeps a null for a
// plain row so that the index stays hang - 1, and a drop-down that already exists is not made
// twice.
int CGongShiTable::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  for (int hang = 1; hang <= 4; ++hang) {
    const std::vector<CString>* list = Choices(hang);
    if (static_cast<int>(m_combos.size()) < hang) m_combos.resize(hang, nullptr);
    if (!list || m_combos[hang - 1]) continue;
    auto* c = new CTabCombo;
    c->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), this, 0);
    for (const CString& e : *list) c->AddString(e);
    m_combos[hang - 1] = c;
  }
  return 0;
}

CTabCombo* CGongShiTable::ComboOf(int hang) {
  return hang >= 1 && hang <= static_cast<int>(m_combos.size()) ? m_combos[hang - 1] : nullptr;
}

// Value thus decides both what a row shows and whether it opens: a row that returns "---" is
// locked.
int CGongShiTable::CanEdit(int hang, int lie) {
  if (hang < 1 || lie <= 1) return 0;
  return GetHangLieString(hang, lie) != kDash;
}

// Caption and Value are reached with a record and an existing row, so their overrides use m_pItem
// without testing it. Column 1 is the caption, any further column the value.
CString CGongShiTable::GetHangLieString(int hang, int lie) {
  if (!m_pItem || hang < 1 || hang > m_nHangNum || lie < 1 || lie > Columns()) return "";
  return lie == 1 ? Caption(hang) : Value(hang);
}

// A drop-down cell stays one while it shows "---": the grid never opens a cell
// it cannot edit, so the choice is not offered there anyway.
int CGongShiTable::UseCombo(int hang, int lie) {
  // ComboOf is null until OnCreate has run, so no cell counts as a drop-down before that.
  if (lie != 2 || !m_pItem || hang < 1 || hang > m_nHangNum || !ComboOf(hang)) return 0;
  return IsDropDown(hang);
}

CComboBox* CGongShiTable::GetComboPtr(int hang, int lie) { return UseCombo(hang, lie) ? ComboOf(hang) : nullptr; }

// What the drop-down shows now is the choice; the grid's index is not asked.
CString CGongShiTable::GetComboText(int hang, int lie, int index) {
  (void)index;
  CComboBox* c = GetComboPtr(hang, lie);
  if (!c) return "";
  // With nothing selected the index is negative and the text empty. Store finds no such choice and
  // leaves the record as it is.
  const int shown = c->GetCurSel();
  return shown >= 0 && shown < c->GetCount() ? c->GetLBText(shown) : CString();
}

// The text "---" is never stored. Both messages go out even if Store refused the input, so that
// the cell shows the kept value again in place of the typed one.
void CGongShiTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == kDash || hang > m_nHangNum) return;
  if (lie == 2) Store(hang, str);
  SendToParent(WM_GRID_RELOAD, 0, 0);
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

// ---- the levee grid --------------------------------------------------------------------

void CGongShiTuDiTable::InitialAllData() {
  SetLieWidth({150, 160});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  // The number of rows is fixed. A row that does not apply shows "---", so row numbers mean the
  // same in Caption, Value and Store.
  m_nHangNum = 11;
}

// Null marks a row that is typed. The lists live as long as the program, so the pointers may be
// kept.
const std::vector<CString>* CGongShiTuDiTable::Choices(int hang) {
  switch (hang) {
    case 1: return &kTargets;
    case 2: return &kLeveeTypes;
    case 3: return &kFoundations;
    case 4: return &kDrainages;
    default: return nullptr;
  }
}

CString CGongShiTuDiTable::Caption(int hang) {
  static const char* const captions[] = {"计算目标", "土堤型式", "堤基型式", "下游排水条件", "土堤顶部高度(h)(m)",
                                         "土堤顶部宽度(b)(m)", "土堤上游坡坡率(1:m1)", "土堤下游坡坡率(1:m2)",
                                         "土堤土的渗透系数(k)(m/d)", "上游水位(H1)(m)", "下游水位(H2)(m)"};
  return hang >= 1 && hang <= 11 ? captions[hang - 1] : "无定义";
}

CString CGongShiTuDiTable::Value(int hang) {
  CPorflowData_GongShi& d = *m_pItem;
  // Indices from a file are cut into their lists before a choice row shows one.
  if (hang >= 1 && hang <= 4) {
    // The corrected index is written back to the record, so merely showing a choice row can change
    // it: a stored target of 9 becomes 3. Without this the lookups below would read past their
    // lists.
    d.m_nJiSuanMuBiao = std::clamp(d.m_nJiSuanMuBiao, 0, 3);
    d.m_nTuDiType = std::clamp(d.m_nTuDiType, 0, 2);
    d.m_nDiJiType = std::clamp(d.m_nDiJiType, 0, 1);
    d.m_nPaiShui = std::clamp(d.m_nPaiShui, 0, 2);
  }
  // Levee type, foundation and drainage are choices of the general target only; the others show
  // "---" for them.
  const bool general = d.m_nJiSuanMuBiao == 0;
  switch (hang) {
    case 1: return kTargets[d.m_nJiSuanMuBiao];
    case 2: return general ? kLeveeTypes[d.m_nTuDiType] : CString(kDash);
    case 3: return general ? kFoundations[d.m_nDiJiType] : CString(kDash);
    case 4: return general ? kDrainages[d.m_nPaiShui] : CString(kDash);
    case 5: return F3(d.m_fTuDi_h);
    case 6: return F3(d.m_fTuDi_b);
    case 7: return F3(d.m_fShangYou_m);
    case 8: return F3(d.m_fXiaYou_m);
    case 9: return F3(d.m_fTuDi_k);
    case 10: return F3(d.m_fShangYou_H);
    case 11:
      // The downstream level is not asked for with a drainage pad or with rising water. Returning
      // "---" also locks the cell.
      if ((general && d.m_nPaiShui == 1) || d.m_nJiSuanMuBiao == 2) return kDash;
      return F3(d.m_fXiaYou_H);
    default: return "无定义";
  }
}

void CGongShiTuDiTable::Store(int hang, const CString& text) {
  CPorflowData_GongShi& d = *m_pItem;
  // For rows 1 to 4 the text is a choice, so this is normally NaN and is not used there.
  const float v = Typed(text);
  switch (hang) {
    case 1: {
      const int i = IndexOf(kTargets, text);
      if (i < 0) return;
      d.m_nJiSuanMuBiao = i;
      // The other targets hide these three choices, so they go back to their first entries and
      // cannot steer a calculation unseen. Returning to the general target starts from there.
      if (i != 0) d.m_nTuDiType = d.m_nDiJiType = d.m_nPaiShui = 0;
      return;
    }
    case 2:
      if (int i = IndexOf(kLeveeTypes, text); i >= 0) d.m_nTuDiType = i;
      return;
    case 3:
      if (int i = IndexOf(kFoundations, text); i >= 0) d.m_nDiJiType = i;
      return;
    case 4:
      if (int i = IndexOf(kDrainages, text); i >= 0) d.m_nPaiShui = i;
      return;
    // The range is open at 0, so a height of 0 is refused as well as a negative one. The next four
    // rows follow the same rule.
    case 5: if (Accepts(Above(0), v, Caption(hang), text)) d.m_fTuDi_h = v; return;
    case 6: if (Accepts(Above(0), v, Caption(hang), text)) d.m_fTuDi_b = v; return;
    case 7: if (Accepts(Above(0), v, Caption(hang), text)) d.m_fShangYou_m = v; return;
    case 8: if (Accepts(Above(0), v, Caption(hang), text)) d.m_fXiaYou_m = v; return;
    case 9: if (Accepts(Above(0), v, Caption(hang), text)) d.m_fTuDi_k = v; return;
    case 10:
      // The upstream level may reach the crest but not pass it: with a height of 8, the value 8 is
      // taken and 8.1 refused.
      if (Accepts(Between(0, d.m_fTuDi_h, true, true), v, Caption(hang), text)) d.m_fShangYou_H = v;
      return;
    case 11: {
      // The downstream level may not exceed the upstream one, nor the top of a drainage prism if
      // there is one. An upstream level of 6 and a prism height of 2.5 give the range [0, 2.5].
      float top = d.m_fShangYou_H;
      if (d.m_nJiSuanMuBiao == 0 && d.m_nPaiShui == 2) top = std::min(top, d.m_fLengTi_h);
      if (Accepts(Between(0, top, true, true), v, Caption(hang), text)) d.m_fXiaYou_H = v;
      return;
    }
    default: return;
  }
}

CString CGongShiTuDiTable::GetHangLieTiShi(int hang, int lie) {
  if (lie != 2) return "";
  switch (hang) {
    case 5: return "土堤堤顶高程。\n";
    case 6:
      return "堤顶宽度应根据防汛、管理、施工、构造及其他要求确定。\n一级堤防堤顶宽度不宜小于8m；二级堤防堤顶宽度不宜小于6m；\n"
             "三级及以下堤防堤顶宽度不宜小于3m。\n";
    case 7:
    case 8:
      return "堤坡应根据堤防等级、堤身结构、堤基、筑堤土质、风浪情况、\n护坡型式、堤高、施工及运用条件，经稳定计算确定。一级二级\n"
             "土堤的堤坡不宜陡于1:3.0。海堤临水侧应按其防护型式，确定其坡度。\n";
    case 9: return CString("土堤堤身土的渗透系数，根据其种类，平均值为：\n") + kSoilK;
    case 10: return "上游水位必须小于等于土堤堤顶高程。\n";
    case 11: return "下游水位必须小于等于上游水位。\n";
    default: return "";
  }
}

// ---- the parameter grid --------------------------------------------------------------

namespace {

// One row of the parameter grid: its caption, the member it shows (null:
// "---") and the rule a typed value must meet.
struct ParamRow {
  CString caption;
  // Points into the record, so writing through it changes the data. The row does not own it and
  // must not outlive the record.
  float* value = nullptr;
  Bound bound;
  CString hint;
  const char* format = "%.3f";
  float shownFactor = 1.0f;  // the saturation is typed in per cent
};

// Lists the rows of the current target in display order, row 1 at index 0. The bounds are copies
// of values the record has now, and the captions depend on the choices, so the callers build the
// list again for each request and do not keep it. The number of rows must agree with
// InitialAllData.
std::vector<ParamRow> ParamRows(CPorflowData_GongShi& d) {
  const bool permeable = d.m_nDiJiType == 1, pad = d.m_nPaiShui == 1, prism = d.m_nPaiShui == 2;
  const Bound positive = Above(0);
  auto B = [&d] { return d.GetBottomWidth(); };
  const CString fk = SoilHintWithSource("透水地基的渗透系数，根据土的种类，平均值为：\n");
  std::vector<ParamRow> rows;
  auto add = [&](const char* caption, float* value, Bound bound, CString hint = "") {
    rows.push_back({caption, value, bound, std::move(hint)});
  };
  // The foundation's three rows of every levee type.
  auto foundation = [&](const char* depth, const char* k) {
    // On an impervious foundation the rows stay and show "---". Leaving them out would shift the
    // rows after them and break the fixed row count.
    add(depth, permeable ? &d.m_fDiJi_T : nullptr, positive);
    add(k, permeable ? &d.m_fDiJi_k : nullptr, positive, fk);
    add("透水地基有效深度系数(ke)", permeable ? &d.m_fDiJi_ke : nullptr, positive, EffectiveDepthHint());
  };
  // The wall levees share two drainage rows: a pad's length and height or a prism's height and top width.
  auto drainage = [&](bool prismBelowCrest, bool prismWidthBounded, const char* slope) {
    // With neither pad nor prism the value is null and the row keeps the pad's caption. The flag
    // turns into an open or closed upper end: for a downstream level of 2 and a levee height of 8,
    // the core wall gives [2, 8) and the inclined wall [2, 8].
    add(prism ? "排水棱体高度(m)" : "排水褥垫长度(m)", pad ? &d.m_fRuDian_L0 : (prism ? &d.m_fLengTi_h : nullptr),
        pad ? Between(0, B(), false, true) : Between(d.m_fXiaYou_H, d.m_fTuDi_h, true, !prismBelowCrest),
        prism ? CString() : CString("排水褥垫的长度从背水坡坡脚开始计算。\n"));
    add(prism ? "排水棱体顶部宽度(m)" : "排水褥垫高度(m)", pad ? &d.m_fRuDian_h : (prism ? &d.m_fLengTi_b : nullptr),
        pad ? Between(0, d.m_fTuDi_h, false, true) : (prismWidthBounded ? Between(0, B(), false, true) : positive));
    add(slope, prism ? &d.m_fLengTi_m : nullptr, positive);
  };
  switch (d.m_nJiSuanMuBiao) {
    case 0:
      if (d.m_nTuDiType == 0) {
        foundation("透水地基深度(T0)(m)", "透水地基渗透系数(k0)(m/d)");
        add("排水褥垫长度(L0)(m)", pad ? &d.m_fRuDian_L0 : nullptr, Between(0, B(), false, true),
            "排水褥垫的长度从背水坡坡脚开始计算。\n");
        add("排水褥垫高度(m)", pad ? &d.m_fRuDian_h : nullptr, Between(0, d.m_fTuDi_h, false, true));
        add("排水棱体高度(m)", prism ? &d.m_fLengTi_h : nullptr,
            Between(d.m_fXiaYou_H, d.m_fTuDi_h, true, true));
        add("排水棱体顶部宽度(m)", prism ? &d.m_fLengTi_b : nullptr, Between(0, B(), false, true));
        add("排水棱体临水坡坡率(1:m3)", prism ? &d.m_fLengTi_m : nullptr, positive);
      } else if (d.m_nTuDiType == 1) {
        // The core has to fit into the crest, so this value and the core's top width limit each
        // other. A crest of 6 and a top width of 2 leave [0, 4] here.
        add("心墙顶部(B0)(m)", &d.m_fXinQiang_B0,
            Between(0, d.m_fTuDi_b - d.m_fXinQiang_B1, true, true));
        add("心墙顶部宽度(B1)(m)", &d.m_fXinQiang_B1,
            Between(0, d.m_fTuDi_b - d.m_fXinQiang_B0, true, true));
        add("心墙底部宽度(B2)(m)", &d.m_fXinQiang_B2, Between(0, B(), false, false));
        add("心墙的渗透系数(m/d)", &d.m_fXinQiang_k, positive,
            SoilHintWithSource("心墙的渗透系数，根据土的种类，平均值为：\n"));
        foundation("透水地基深度(T0)(m)", "透水地基渗透系数(K0)(m/d)");
        drainage(true, true, "排水棱体临水坡坡率(1:m)");
      } else if (d.m_nTuDiType == 2) {
        add("斜墙顶部宽度(B1)(m)", &d.m_fXieQiang_B1, Between(0, d.m_fTuDi_b, false, false));
        add("斜墙底部宽度(B2)(m)", &d.m_fXieQiang_B2, Between(0, B(), false, false));
        add("斜墙的渗透系数(m/d)", &d.m_fXieQiang_k, positive,
            SoilHintWithSource("斜墙的渗透系数，根据土的种类，平均值为：\n"));
        foundation("透水地基深度(m)", "透水地基渗透系数(m/d)");
        drainage(false, false, "排水棱体临水坡坡率(1:m3)");
      }
      break;
    case 1: {
      const bool uneven = d.m_nShuangCengType == 2;
      // Holds the place and the caption of the drop-down. Value and Store handle this row before
      // they look at the list, so the null does not appear as "---".
      add("双层地基类型(弱透水层)", nullptr, positive);
      add("强透水层的厚度(m)", &d.m_fQiangTouShui_T, positive);
      add("强透水层的渗透系数(m/d)", &d.m_fQiangTouShui_k, positive,
          SoilHintWithSource("双层地基强透水层的渗透系数，应\n比弱透水层的渗透系数大100倍以上。\n根据土的种类，平均值为：\n"));
      // In the uneven case the weak layer is described segment by segment in the segment grids, so
      // the single values do not apply.
      add("弱透水层的厚度(m)", uneven ? nullptr : &d.m_fRuoTouShui_t, positive);
      add("弱透水层的渗透系数(m/d)", uneven ? nullptr : &d.m_fRuoTouShui_k, positive,
          uneven ? CString()
                 : SoilHintWithSource(
                       "双层地基弱透水层的渗透系数，应\n比强透水层的渗透系数小100倍以上。\n根据土的种类，平均值为：\n"));
      add("弱透水层的上游长度(m)", uneven ? nullptr : &d.m_fRuoTouShui_L1, positive);
      // Only the case with a finite land side has a downstream length.
      add("弱透水层的下游长度(m)", d.m_nShuangCengType == 1 ? &d.m_fRuoTouShui_L2 : nullptr, positive);
      break;
    }
    case 2:
      add("土堤土的孔隙率n", &d.m_fTuDi_n, Between(0, 1, false, false),
          "根据土的种类，孔隙率一般为：\n   土的种类       孔隙率n   \n     砾石          0.249   \n"
          "     粗砂          0.314   \n     中砂          0.323   \n     细砂          0.336   \n"
          "    极细砂         0.336   \n摘自《渗流计算原理及应用》Quellmar\n");
      add("土堤土的饱和度Sw(%)", &d.m_fTuDi_Sw, Between(0, 100, false, false));
      // These settings apply to the row added last, so they must directly follow its add call.
      rows.back().format = "%.1f";
      rows.back().shownFactor = 100.0f;
      add("洪水持续时间(天)", &d.m_fHongShui_T, positive);
      rows.back().format = "%.1f";
      break;
    case 3:
      add("土堤土的给水度u", &d.m_fTuDi_u, Between(0, 1, false, false),
          "土堤土的给水度，根据土的种类、渗透系数和孔隙率，一般为：\n"
          "   岩土类别    渗透系数（cm/s ）   孔隙率n      给水度    \n"
          "      砾                  240        0.371       0.354  \n"
          "     粗砂                 160        0.431       0.338  \n"
          "     砂砾                0.76        0.327       0.251  \n"
          "     砂砾                0.17        0.265       0.182  \n"
          "     砂砾               0.072        0.335       0.161  \n"
          "    中粗砂              0.048        0.394       0.180  \n"
          "     砂砾               0.0024       0.302       0.078  \n"
          "    中细砂      0.0017-0.00061 0.438-0.392 0.074-0.039  \n"
          "  含粘土的砂           0.00011       0.397      0.0052  \n"
          "含1%粘土的砂砾        0.000023       0.394      0.0036  \n"
          "含16%粘土的砂砾      0.0000025       0.342      0.0021  \n"
          "摘自《堤防工程设计规范》GB 50286-98\n");
      add("上游水位下降速度(m/d)", &d.m_fShangYou_V, positive);
      // The lowest level must lie below the starting one, so the upper end is left out.
      add("上游降到的最低水位(m)", &d.m_fShangYou_Hmin, Between(0, d.m_fShangYou_H, true, false));
      break;
    default: break;
  }
  return rows;
}

}  // namespace

void CGongShiCanShuTable::InitialAllData() {
  SetLieWidth({150, 160});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  // Without a record the row count stays as it was.
  if (!m_pItem) return;
  const CPorflowData_GongShi& d = *m_pItem;
  // These counts repeat the length of the list ParamRows builds: homogeneous 3 + 5, core wall 4 +
  // 3 + 3, inclined wall 3 + 3 + 3. A row added there needs the same change here, or it stays out
  // of reach.
  static const int generalRows[3] = {8, 10, 9};
  if (d.m_nJiSuanMuBiao == 0 && d.m_nTuDiType >= 0 && d.m_nTuDiType <= 2) m_nHangNum = generalRows[d.m_nTuDiType];
  else if (d.m_nJiSuanMuBiao == 1) m_nHangNum = 7;
  else if (d.m_nJiSuanMuBiao == 2 || d.m_nJiSuanMuBiao == 3) m_nHangNum = 3;
}

// The drop-down is created for row 1 whatever the target is, because the target can change later.
// IsDropDown then decides whether it is used.
const std::vector<CString>* CGongShiCanShuTable::Choices(int hang) {
  return hang == 1 ? &kTwoLayerCases : nullptr;
}

int CGongShiCanShuTable::IsDropDown(int hang) { return hang == 1 && m_pItem->m_nJiSuanMuBiao == 1; }

CString CGongShiCanShuTable::Caption(int hang) {
  const std::vector<ParamRow> rows = ParamRows(*m_pItem);
  return hang >= 1 && hang <= static_cast<int>(rows.size()) ? rows[hang - 1].caption : CString("无定义");
}

CString CGongShiCanShuTable::Value(int hang) {
  CPorflowData_GongShi& d = *m_pItem;
  if (d.m_nJiSuanMuBiao == 1 && hang == 1) {
    // Corrects the stored index in the record before it is used as a position in the list.
    d.m_nShuangCengType = std::clamp(d.m_nShuangCengType, 0, 2);
    return kTwoLayerCases[d.m_nShuangCengType];
  }
  const std::vector<ParamRow> rows = ParamRows(d);
  if (hang < 1 || hang > static_cast<int>(rows.size())) return "无定义";
  const ParamRow& r = rows[hang - 1];
  if (!r.value) return kDash;
  CString s;
  s.Format(r.format, *r.value * r.shownFactor);
  return s;
}

void CGongShiCanShuTable::Store(int hang, const CString& text) {
  CPorflowData_GongShi& d = *m_pItem;
  if (d.m_nJiSuanMuBiao == 1 && hang == 1) {
    if (int i = IndexOf(kTwoLayerCases, text); i >= 0) d.m_nShuangCengType = i;
    return;
  }
  const std::vector<ParamRow> rows = ParamRows(d);
  if (hang < 1 || hang > static_cast<int>(rows.size())) return;
  const ParamRow& r = rows[hang - 1];
  const float v = Typed(text);
  // The range is checked against the number as typed and the division comes after it. A saturation
  // of 85 is tested against (0, 100), stored as 0.85 and shown again as 85.0. A row without a
  // member ignores the input.
  if (r.value && Accepts(r.bound, v, r.caption, text)) *r.value = v / r.shownFactor;
}

CString CGongShiCanShuTable::GetHangLieTiShi(int hang, int lie) {
  if (lie != 2 || !m_pItem) return "";
  const std::vector<ParamRow> rows = ParamRows(*m_pItem);
  return hang >= 1 && hang <= static_cast<int>(rows.size()) ? rows[hang - 1].hint : CString();
}

// ---- weak-layer segments ---------------------------------------------------------------

namespace {
// The segment grids hold data only for the two-layer target with the uneven case; otherwise their
// values show "---".
bool Segmented(const CPorflowData_GongShi& d) { return d.m_nJiSuanMuBiao == 1 && d.m_nShuangCengType == 2; }
}  // namespace

void CFenDuanShuTable::InitialAllData() {
  SetLieWidth({150, 130});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = 1;
}

CString CFenDuanShuTable::Caption(int) { return m_bLand ? "背水侧弱透水层分段数" : "临水侧弱透水层分段数"; }

CString CFenDuanShuTable::Value(int) {
  if (!Segmented(*m_pItem)) return kDash;
  // A reference, so the clamp repairs the stored count too. m_bLand selects the land side or the
  // water side, which lets one class serve both.
  int& n = m_bLand ? m_pItem->m_nBeiShuiCount : m_pItem->m_nLinShuiCount;
  n = std::clamp(n, 1, kLeveeMaxSegments);
  CString s;
  s.Format("%d", n);
  return s;
}

void CFenDuanShuTable::Store(int, const CString& text) {
  if (!Segmented(*m_pItem)) return;
  int& n = m_bLand ? m_pItem->m_nBeiShuiCount : m_pItem->m_nLinShuiCount;
  // Corrected without a message, unlike the values with a range: 0 or unreadable text becomes 1.
  n = std::clamp(std::atoi(text.GetString()), 1, kLeveeMaxSegments);
}

void CFenDuanTable::InitialAllData() {
  SetLieWidth({20, 87, 87, 87});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  // The rows follow the count alone, not the two-layer case. When segments do not apply, the
  // numbered rows remain and their values show "---".
  if (m_pItem)
    m_nHangNum = std::clamp(m_bLand ? m_pItem->m_nBeiShuiCount : m_pItem->m_nLinShuiCount, 0, kLeveeMaxSegments);
}

// Answers its cells itself, because it has a title row and three values per row, while Caption and
// Value know only one. The titles come before the record test, so they show even without a record.
CString CFenDuanTable::GetHangLieString(int hang, int lie) {
  if (hang == 0) {
    static const char* const titles[] = {"序\n号", "长度(m)", "厚度(m)", "渗透系数\n(m/d)"};
    return lie >= 1 && lie <= 4 ? titles[lie - 1] : "";
  }
  if (!m_pItem || hang < 1 || hang > m_nHangNum || lie < 1 || lie > 4) return "";
  CString s;
  if (lie == 1) {
    s.Format("%d", hang);
    return s;
  }
  if (!Segmented(*m_pItem)) return kDash;
  // Segments are stored from the one farthest from the levee toe inwards, so row 1 is the
  // outermost.
  const CGongShiSeg& g = (m_bLand ? m_pItem->m_BeiShuiSeg : m_pItem->m_LinShuiSeg)[hang - 1];
  return F3(lie == 2 ? g.m_fL : (lie == 3 ? g.m_fT : g.m_fK));
}

CString CFenDuanTable::GetHangLieTiShi(int hang, int lie) {
  if (lie == 2 && hang == 1) return m_bLand ? "从离背水坡脚最远的分段开始。" : "从离临水坡脚最远的分段开始。";
  if (lie == 4)
    return CString("双层地基弱透水层的渗透系数，应\n比强透水层的渗透系数小100倍以上。\n根据土的种类，平均值为：\n") + kSoilK;
  return "";
}

void CFenDuanTable::DealChangeData(int hang, int lie, CString str) {
  if (!m_pItem || str == kDash || hang < 1 || hang > m_nHangNum) return;
  const float v = Typed(str);
  CGongShiSeg& g = (m_bLand ? m_pItem->m_BeiShuiSeg : m_pItem->m_LinShuiSeg)[hang - 1];
  // Indexed by column. The two blank entries stand for column numbers 0 and 1, which are never
  // checked.
  static const char* const kHeadings[] = {"", "", "长度(m)", "厚度(m)", "渗透系数(m/d)"};
  if (lie >= 2 && lie <= 4 && Accepts(Above(0), v, kHeadings[lie], str)) {
    if (lie == 2) g.m_fL = v;
    else if (lie == 3) g.m_fT = v;
    else g.m_fK = v;
  }
  // Sent after refused input too, so that the typed text gives way to the stored value.
  SendToParent(WM_GRID_RELOAD, 0, 0);
  SendToParent(WM_GRID_REDRAW, 0, 0);
}

// Not used by this grid's own text and edit methods, which go to the segments directly. The three
// bodies are therefore empty.
CString CFenDuanTable::Caption(int) { return ""; }
CString CFenDuanTable::Value(int) { return ""; }
void CFenDuanTable::Store(int, const CString&) {}

}  // namespace porflow_gui
