// The rock-pressure estimate dialog and its two grids.
#include <string>

#include "dialogs/RockPressureDlg.h"

#include "dialogs/LiningPictures.h"
#include "drawkit3d/gui/tablewnd.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"

namespace {

// The 150 recurs in TiShiShift, which moves the hints left by the same amount; change them
// together.
const int kEstimateForm[] = {0, 150, 420, -1};
const int kResultForm[] = {0, 150, 420, -1};
const char* const kClassify[] = {"行业", "计算方法"};
// m_nIndustry indexes both this list and kCodes, so their entries must keep the same order.
const char* const kIndustries[] = {"水利", "电力", "铁路", "公路"};
const char* const kMethods[] = {"普氏坍落拱理论", "太沙基理论", "浅埋松动岩柱法"};
const char* const kRailClasses[] = {"I", "II", "III", "IV", "V", "VI"};
const char* const kRoadClasses[] = {"IV", "V", "VI"};
const char* const kCodes[] = {"水工隧洞设计规范SL279-2002", "水工隧洞设计规范DL/T5195-2004",
                              "铁路隧道设计规范TB10003-2005", "公路隧道设计规范JTG D70-2004"};
// The formulas as their pictures show them.
const char kHydraulicFormula[] = "q_v=k_v·γ·B,  q_h=k_h·γ·H";
// Indexed by m_nFormula for railways; road tunnels always show the first one.
const char* const kRailFormulas[] = {"q_v=γh=0.45×2^{S-1}·ω·γ,  q_h=k_h·q_v", "q_v=γh=0.41×1.79^S·γ,  q_h=k_h·q_v"};
const char kShallowFormula[] = "q_v=γh(1-λh·tanθ/B),  q_h=λ·h_i·γ";
const char kTerzaghiFormula[] = "q_v=(b_1γ-c)(1-e^{-K·h/b_1})/K+p·e^{-K·h/b_1}";
const char kLoosenedFormula[] = "q_v=η·γ·h,  q_{h1}=k_h·q_v,  q_{h2}=k_h·(q_v+γH)";
const char kArchFormula[] = "q_v=γh,  q_{h1}=k_h·q_v,  q_{h2}=k_h·(q_v+γH)";
const char* const kOuterTip = "按衬砌外围尺寸自动计算得到，用户可修改。";

// Hands the cell back so that a limit can be set within the call that adds it.
CETCell* Ranged(CETCell* c, float low, float high) {
  c->SetLimit(low, high);
  return c;
}

}  // namespace

// ---- input grid ------------------------------------------------------------------------------

CString CRockEstimateInputTable::Text(int hang, int lie) {
  return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString("");
}

// Rows move with the choices made, so a row is found by its caption and not by a fixed number.
// Rows count from 1, which leaves 0 to mean not found; the first match wins.
int CRockEstimateInputTable::RowOf(const char* caption) {
  for (int r = 1; r <= GetHangNum(); ++r)
    if (Text(r, 1) == caption) return r;
  return 0;
}

namespace {
const char kOmegaTip[] = "式中：\n    ω=1+i(B-5) 为宽度影响系数；\n    当B<5m时，取i=0.2；当B>5m时，取i=0.1。";
const char kKhTip[] = "式中：\n    Kh=(tan(45-0.5φ))^2~\n为侧向压力系数。\n";
const char kHalfWidthLine[] = "    b1=0.5(B+2H·tan(45-0.5φ))\n";
const char kKhRailTip[] =
    " 可按下表取值：\n"
    "┌────────┬────┬──────┬──────┬──────┬──────┐\n"
    "│围岩级别    │I、II   │III         │IV          │V           │VI          │\n"
    "├────────┼────┼──────┼──────┼──────┼──────┤\n"
    "│水平压力系数│0       │< 0.15      │0.15～0.3   │0.3～0.5    │0.5～1.0    │\n"
    "└────────┴────┴──────┴──────┴──────┴──────┘\n";
const char kKhRoadTip[] =
    " 可按下表取值：\n"
    "┌────────┬──────┬──────┬──────┐\n"
    "│围岩级别    │IV          │V           │VI          │\n"
    "├────────┼──────┼──────┼──────┤\n"
    "│水平压力系数│0.15～0.3   │0.3～0.5    │0.5～1.0    │\n"
    "└────────┴──────┴──────┴──────┘\n";
const char kThetaTip[] =
    " θ必须 < φc；若θ>=φc，自动取θ=0.9φc。\n\n 当无实测资料时，可参考下表取值。\n"
    "┌─────┬─────┬──────┬──────┬──────┐\n"
    "│围岩级别│I～III    │IV          │V           │VI          │\n"
    "├─────┼─────┼──────┼──────┼──────┤\n"
    "│θ值    │0.9φc     │(0.7～0.9)φc│(0.5～0.7)φc│(0.3～0.5)φc│\n"
    "└─────┴─────┴──────┴──────┴──────┘\n";
}  // namespace

// Builds the grid afresh from the choices now stored in the estimate: classification first, then
// the rows of the chosen rule or method, then the rows common to them. The value cells are given
// the addresses of the estimate's fields. m_rowField is filled in step with the rows, so that
// AfterDataChange can tell which field a row edits.
int CRockEstimateInputTable::ReSetCellData() {
  ClearEasyTable();
  // Index 0 is a filler, because grid rows count from 1.
  m_rowField.assign(1, nullptr);
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kEstimateForm, nullptr);
  CRockPressureEstimate& e = m_pItem->m_Loads.m_RockEstimate;
  const RockEstimateLayout layout = RockEstimateLayoutOf(m_pItem);
  int row = 0;
  // New rows must start here: it advances row and m_rowField together, and a row added any other
  // way would pair the later rows with the wrong fields. A null field marks a row that holds no
  // input.
  auto caption = [&](const char* text, const void* field) {
    AddText(++row, 1, "%s", text);
    m_rowField.push_back(field);
  };
  // A choice moves rows and an input of an automatic value changes other
  // cells: such a cell asks the dialog to rebuild both grids.
  auto rebuilds = [](CETCell* c) {
    // The dialog maps this message to OnRowsChanged.
    c->AddReact(ETCELL_REACT_MESSAGE, int(lining_tables::kRowsChanged));
    return c;
  };
  // Set rebuild for a value that other cells are computed from. The cell is returned so that a
  // caller can make it read-only or give it a button.
  auto number = [&](const char* text, float* v, float low, float high, const char* tip = nullptr,
                    bool rebuild = false) {
    caption(text, v);
    CETCell* c = Ranged(AddFloat(row, 2, v, "%.3f"), low, high);
    if (rebuild) rebuilds(c);
    if (tip) c->SetTiShi(tip);
    return c;
  };
  auto choice = [&](const char* text, int* v, int count, const char* const* names) {
    caption(text, v);
    return rebuilds(AddInt(row, 2, v, count, names));
  };
  auto words = [&](const char* text, const char* value) {
    caption(text, nullptr);
    AddText(row, 2, "%s", value)->SetState(ETCELL_STATE_READONLY);
  };
  // A formula is shown as its picture, which the engineer reads but cannot change.
  auto formula = [&](const char* markup, const std::string& tip) {
    // The cell is a list of one picture, and its index m_nPicture belongs to the grid, not to the
    // estimate.
    caption("计算公式", nullptr);
    const int picture[] = {lining_pictures::FormulaPicture(markup)};
    CETCell* c = AddInt(row, 2, &m_nPicture, 1, nullptr, picture);
    c->SetState(ETCELL_STATE_READONLY);
    c->SetTiShi(tip.c_str());
  };
  // The left or sole height is kept in m_fH in all three cases; m_fHr gets a row when the layout
  // has two heights.
  auto widthAndHeights = [&] {
    number("洞室开挖宽度B(m)", &e.m_fB, 0, 100, kOuterTip, true);
    if (layout.TwoHeights()) {
      number("洞室左侧开挖高度Hl(m)", &e.m_fH, 0, 100, kOuterTip, true);
      number("洞室右侧开挖高度Hr(m)", &e.m_fHr, 0, 100, kOuterTip, true);
    } else {
      number(layout.LeftHeightOnly() ? "洞室左侧开挖高度Hl(m)" : "洞室开挖高度H(m)", &e.m_fH, 0, 100, kOuterTip,
             true);
    }
  };

  choice("分类", &e.m_nClassify, 2, kClassify);
  if (e.m_nClassify == CRockPressureEstimate::kByIndustry) {
    choice("行业", &e.m_nIndustry, 4, kIndustries);
    // A stored index outside 0 to 3 is read as 0, so kCodes is never indexed out of range. The
    // stored value itself is left alone.
    const int industry = e.m_nIndustry < 0 || e.m_nIndustry > 3 ? 0 : e.m_nIndustry;
    words("规范", kCodes[industry]);
    // The comparison relies on the order of the industry constants: those up to kPower share the
    // hydraulic formula, the later ones divide into deep and shallow.
    if (industry <= CRockPressureEstimate::kPower) {
      formula(kHydraulicFormula, "适用于能形成稳定拱、围岩为薄层状及碎裂散体结构。");
      widthAndHeights();
      number("垂直压力系数kv", &e.m_fKv, 0, 10, "规范规定kv＝0.2～0.3。");
      number("水平压力系数kh", &e.m_fKh, 0, 10, "规范规定kh＝0.05～0.1。");
    } else {
      caption("洞室是否深埋", &e.m_bDeep);
      rebuilds(AddCheck(row, 2, &e.m_bDeep));
      const bool rail = industry == CRockPressureEstimate::kRailway;
      if (e.m_bDeep) {
        if (rail) {
          // Railways have two deep formulas, so this row is a real choice and passes its field,
          // unlike the read-only formula rows.
          caption("计算公式", &e.m_nFormula);
          const int pictures[] = {lining_pictures::FormulaPicture(kRailFormulas[0]),
                                  lining_pictures::FormulaPicture(kRailFormulas[1])};
          CETCell* c = rebuilds(AddInt(row, 2, &e.m_nFormula, 2, nullptr, pictures));
          c->SetTiShi(e.m_nFormula == 1 ? "计算单线深埋隧道衬砌时可用此公式。" : kOmegaTip);
        } else {
          formula(kRailFormulas[0], kOmegaTip);
        }
        choice("围岩级别S", &e.m_nGrade, rail ? 6 : 3, rail ? kRailClasses : kRoadClasses);
        // Picking another class triggers a rebuild, which passes here and so renews m_nS.
        e.m_nS = e.ClassNumber();
        // The deep formulas take the height from the class; only the width
        // factor ω reads B, which the single-track formula does without.
        if (!rail || e.m_nFormula == 0) number("洞室开挖宽度B(m)", &e.m_fB, 0, 100, kOuterTip, true);
        // An automatic value the user may overwrite. No other cell is computed from it, so it asks
        // for no rebuild; the same holds for λ and η below.
        number("围岩压力计算高度h(m)", &e.m_fArchHeight, 0, 1000, "按上面公式自动计算得到，用户可修改。");
        number("水平压力系数kh", &e.m_fKhRail, 0, 10, rail ? kKhRailTip : kKhRoadTip);
      } else {
        formula(kShallowFormula, "式中：\n    hi为衬砌结构高度范围内，任一点i距地面的高度。");
        // The hint's formula for tanβ divides by tanφc − tanθ, so θ has to stay below φc; with φc
        // = 30 the fallback of 0.9φc is 27. Both angles feed λ, so a change to either rebuilds the
        // grid.
        number("围岩计算摩擦角φc(度)", &e.m_fPhi, 1, 89, "φc必须 > θ；若φc<=θ，自动取θ=0.9φc。\n", true);
        number("顶板土柱两侧摩擦角θ(度)", &e.m_fTheta, 0, 89, kThetaTip, true);
        number("侧压力系数λ", &e.m_fLambda, 0, 10,
               "按下面公式自动计算得到，用户可修改；\n"
               "    λ=(tanβ-tanφc)/(tanβ(1+tanβ(tanφc-tanθ)+tanφctanθ))\n"
               "    tanβ=tanφc+((1+(tanφc)^2~)tanφc/(tanφc-tanθ))^0.5~\n式中：\n    β为产生最大推力时的破裂角。");
        widthAndHeights();
        number("洞顶距地面高度h(m)", &e.m_fDepth, 0, 1000);
      }
    }
  } else {
    choice("计算方法", &e.m_nMethod, 3, kMethods);
    switch (e.m_nMethod) {
      case CRockPressureEstimate::kTerzaghi:
        formula(kTerzaghiFormula, std::string("式中：\n    K=K0*tanφ，为系数。\n") + kHalfWidthLine +
                                      "为洞室等效半宽。\n\n侧向围岩压力：\n    qh1=Kh*qv，qh2=Kh*(qv+γH)\n" + kKhTip);
        widthAndHeights();
        number("围岩粘聚力c(kN/m^2~)", &e.m_fC, 0, 10000);
        number("围岩内摩擦角φ(度)", &e.m_fPhi, 0, 360);
        number("拱顶距地面高度h(m)", &e.m_fDepth, 0, 1000);
        number("围岩侧压力系数K0", &e.m_fK0, 0, 10, "一般取1.0。");
        number("地面附加荷载p(kN/m^2~)", &e.m_fP, 0, 10000);
        break;
      case CRockPressureEstimate::kLoosenedColumn:
        formula(kLoosenedFormula, std::string(kKhTip) + "\n公式适用条件：φ<=30度且h<=b1/K；\n式中：\n    b1和K参见η中的解释。\n");
        widthAndHeights();
        number("围岩内摩擦角φ(度)", &e.m_fPhi, 0, 30, "限制条件：φ<=30度。", true);
        // By the hints, b1/K with φ = 30 and b1 = 5 is 5 / 0.192, about 26 m. K goes to zero with
        // φ and the limit grows without bound, hence the huge upper range.
        number("高度限制b1/K(m)", &e.m_fHLimit, 0, 1e10f)->SetState(ETCELL_STATE_READONLY);
        // η depends on h, so this input rebuilds. By the hint's formula η falls to 0.5 when h
        // reaches b1/K.
        number("拱顶距地面高度h(m)", &e.m_fDepth, 0, 1000,
               "    限制条件：h<=b1/K；\n    若h>b1/K，自动取h=b1/K。\n式中：\n    b1和K参见η中的解释。\n", true);
        number("垂直压力折减系数η", &e.m_fEta, 0, 10,
               (std::string("η按下面公式自动计算得到，用户可修改。\nη=1-hK/2b1，式中：\n    K=tanφ(tan(45-0.5φ))^2~\n为系数。\n") +
                kHalfWidthLine + "为洞室等效半宽。\n")
                   .c_str());
        break;
      // Also catches a stored method that matches neither case above, so the grid still gets a
      // full set of rows.
      default:
        formula(kArchFormula, kKhTip);
        widthAndHeights();
        // The button sends IDC_PICTURE as its code, and OnTableButton opens the firmness table for
        // it. By the hint's rule a strength of 60 MPa gives f = 6, the table's row for ordinary
        // sandstone.
        number("围岩坚固系数f", &e.m_fF, 0, 100,
               "    点击右侧按钮弹出坚固系数取值表，可按表中规定取值；\n"
               "    也可通过经验公式 f=Rc/10 计算得到，\n式中：\n    Rc为岩石单轴极限抗压强度(MPa)；\n"
               "    在实际应用中，还得考虑岩体的完整性和地下水的影响。\n", true)
            ->SetButton(1, CFirmnessTableDlg::IDC_PICTURE);
        // φ enters the arch height through b1. With B = H = 6, φ = 30 and f = 4, b1 = 0.5(6 +
        // 12·0.577) = 6.46 and h = 1.62.
        number("围岩内摩擦角φ(度)", &e.m_fPhi, 0, 360, nullptr, true);
        number("坍落拱矢高h(m)", &e.m_fArchHeight, 0, 1000,
               (std::string("h按下面公式自动计算得到，用户可修改。\nh=b1/f，式中：\n") + kHalfWidthLine + "为洞室等效半宽。\n").c_str());
        break;
    }
  }
  // No automatic value described in the hints contains γ, so changing it needs no rebuild.
  number("围岩容重γ(kN/m^3~)", &e.m_fGamma, 0, 1000);
  if (layout.LeftRight()) {
    number("垂直压力左中比值", &e.m_fRatioLeft, 0, 10, "从中间到左侧的垂直压力为线性分布。");
    number("垂直压力右中比值", &e.m_fRatioRight, 0, 10, "从中间到右侧的垂直压力为线性分布。");
  } else {
    // One ratio, kept in m_fRatioLeft, serves both sides.
    number("垂直压力侧中比值", &e.m_fRatioLeft, 0, 10, "从中间到两侧的垂直压力为线性分布。");
  }
  // The row count is known once the branches have run.
  SetHangNum(row);
  return 1;
}

// The hints are long: they open over the caption column so that they stay
// beside the cell they explain.
CPoint CRockEstimateInputTable::TiShiShift(int, int) { return CPoint(-150, 0); }

void CRockEstimateInputTable::AfterDataChange(int hang, int lie) {
  // Only a value drives automatic values, never a caption.
  if (!m_pItem || lie != 2 || hang < 1 || hang >= static_cast<int>(m_rowField.size())) return;
  // The estimate recognises the edited input by its address; caption-only rows pass null.
  m_pItem->m_Loads.m_RockEstimate.AfterInputChange(m_rowField[hang]);
}

// ---- result grid -----------------------------------------------------------------------------

CString CRockEstimateResultTable::Text(int hang, int lie) {
  return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString("");
}

// Shows the estimate's results in read-only cells tied to its fields. The layout decides between
// four rows for a section described by its sides and middle, and seven when left and right are
// listed apart.
int CRockEstimateResultTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  IniEasyTable(0, 0, kResultForm, nullptr);
  CRockPressureEstimate& e = m_pItem->m_Loads.m_RockEstimate;
  const RockEstimateLayout layout = RockEstimateLayoutOf(m_pItem);
  int row = 0;
  auto value = [&](const char* text, float* v) {
    AddText(++row, 1, "%s", text);
    AddFloat(row, 2, v, "%.3f")->SetState(ETCELL_STATE_READONLY);
  };
  if (!layout.LeftRight()) {
    value("顶部围岩压力(侧)(kN/m)", &e.m_fTopSide);
    value("顶部围岩压力(中)(kN/m)", &e.m_fQv);
    value("侧向围岩压力(上)(kN/m)", &e.m_fSideUpper);
    value("侧向围岩压力(下)(kN/m)", &e.m_fSideLower);
  } else {
    // With a symmetric structure the right-hand side rows read the left fields, so both sides show
    // the same pressure. The top right value keeps its own field.
    const bool sym = layout.structSymmetric;
    value("顶部围岩压力(左)(kN/m)", &e.m_fTopSide);
    value("顶部围岩压力(中)(kN/m)", &e.m_fQv);
    value("顶部围岩压力(右)(kN/m)", &e.m_fTopRight);
    value("侧向围岩压力(左上)(kN/m)", &e.m_fSideUpper);
    value("侧向围岩压力(左下)(kN/m)", &e.m_fSideLower);
    value("侧向围岩压力(右上)(kN/m)", sym ? &e.m_fSideUpper : &e.m_fRightUpper);
    value("侧向围岩压力(右下)(kN/m)", sym ? &e.m_fSideLower : &e.m_fRightLower);
  }
  SetHangNum(row);
  return 1;
}

// ---- dialog ----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRockPressureDlg, CDialog)
ON_BN_CLICKED(CRockPressureDlg::IDC_CALC, OnCalculate)
ON_MESSAGE(WM_TABLE_BUTTON, OnTableButton)
ON_MESSAGE(lining_tables::kRowsChanged, OnRowsChanged)
END_MESSAGE_MAP()

CRockPressureDlg::CRockPressureDlg(CLiningItem* item, CWnd* parent) : CDialog(IDD, parent), m_pItem(item) {}

CRockPressureEstimate& CRockPressureDlg::Estimate() const { return m_pItem->m_Loads.m_RockEstimate; }

// The code is the one given to SetButton in the input grid; other codes are ignored.
LRESULT CRockPressureDlg::OnTableButton(WPARAM, LPARAM code) {
  // The firmness table is to look at; nothing comes back from it.
  if (int(code) == CFirmnessTableDlg::IDC_PICTURE) {
    CFirmnessTableDlg table(this);
    table.DoModal();
  }
  return 0;
}

// Rebuilds both grids after a cell that moves rows or drives automatic values has changed. It does
// not call Calculate, which is left to the calculate button.
LRESULT CRockPressureDlg::OnRowsChanged(WPARAM, LPARAM) {
  m_InputTable.UpdateTable();
  m_ResultTable.UpdateTable();
  return 0;
}

void CRockPressureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "围岩压力";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 267, 343);
  l.size = CSize(area.Width(), area.Height());
  // The inputs above, the results below them, the commands under both.
  l.Place(CtlKind::GroupBox, IDC_INPUT_GROUP, "计算公式及参数", CDialogLayout::Dlu(7, 5, 253, 204));
  // This frame and the result frame mark the places where OnInitDialog creates the grids.
  l.Place(CtlKind::Frame, IDC_INPUT, "围岩压力计算参数", CDialogLayout::Dlu(13, 17, 240, 187));
  l.Place(CtlKind::GroupBox, IDC_RESULT_GROUP, "计算结果", CDialogLayout::Dlu(7, 213, 253, 104));
  l.Place(CtlKind::Frame, IDC_RESULT, "围岩压力计算结果", CDialogLayout::Dlu(13, 225, 240, 88));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CDialogLayout::Dlu(97, 323, 50, 14));
  l.Place(CtlKind::Button, IDOK, "应用", CDialogLayout::Dlu(153, 323, 50, 14));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CDialogLayout::Dlu(209, 323, 50, 14));
}

BOOL CRockPressureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The section may have changed since the item last looked at it.
  m_pItem->UpdateOpenSection();
  // Set before the grids are created: without an item ReSetCellData leaves a grid empty.
  m_InputTable.m_pItem = m_ResultTable.m_pItem = m_pItem;
  CreateEasyTable(this, &m_InputTable, IDC_INPUT, 5);
  CreateEasyTable(this, &m_ResultTable, IDC_RESULT, 5);
  return TRUE;
}

void CRockPressureDlg::OnCalculate() {
  // The result cells read the estimate's fields, so the calculation has to come before the
  // refresh.
  Estimate().Calculate();
  m_ResultTable.UpdateTable();
}

void CRockPressureDlg::OnOK() {
  // What the result grid shows is what the item receives.
  Estimate().ApplyToLoads();
  EndDialog(IDOK);
}
