/*
 * Builds the grids and runs the dialogs of the ground treatment tools: single-pile capacity, pile
 * spacing, cushion angle, correction coefficients and the composite calculation. The editable
 * grids built here bind their cells to fields by pointer, so an accepted edit lands in the bound
 * object at once; the grid then notifies, and the dialog's kDataChanged handler refreshes what is
 * shown. Capacity and spacing are worked out on the calculate button, the cushion angle after each
 * change, and a question on leaving decides whether the result is taken. The spacing tool edits a
 * clone of the method, while the capacity and angle tools edit the item itself.
 */
#include "dialogs/ToolDlgs.h"

#include <algorithm>

#include "dialogs/TreatPictures.h"
#include "mfc/msgbox.h"

namespace {
// Column edges: three of them bound the caption and value columns, and -1 ends the list.
const int kCapacityColumns[] = {0, 175, 240, -1};
// The position in the list is the stored value: 0 is the formula and 1 the load test, which
// ReSetCellData compares against. The class names below are stored by position in the same way.
const char* const kBasis[] = {"公式", "静载荷试验"};
const char* const kClassNames[] = {"A", "B", "C"};
}  // namespace

// ---- single-pile capacity ----------------------------------------------------------------

int CTreatPileCapacityTable::ReSetCellData() {
  ClearEasyTable();
  // Without an item the grid is left empty, so the item must be set before the grid is built.
  if (!m_pItem) return 1;
  // Needs a code whose object is a CCfgPileMethod. Codes other than 3, 5 and 6 end in the last
  // branch below, which also casts to CMicroPileMethod.
  auto& m = static_cast<CCfgPileMethod&>(*m_pItem->MethodObject(m_nCode));
  IniEasyTable(0, 0, kCapacityColumns, nullptr);
  int row = 0;
  // Bound to the table's own m_nDiameter, unlike the other inputs, which write into the method. A
  // typed diameter therefore reaches the method through the dialog, when it calculates or the
  // result is taken.
  auto diameter = [&] {
    AddText(++row, 1, "桩直径(mm)");
    // Only the CFG pile's diameter has the narrow range; the other kinds go up to 1e6 mm.
    if (m_nCode == 3)
      AddInt(row, 2, &m_nDiameter)->SetLimit(1, 10000);
    else
      AddInt(row, 2, &m_nDiameter)->SetLimit(0.01f, 1e6f);
  };
  auto alpha = [&] {
    AddText(++row, 1, "桩端承载力折减系数α");
    CETCell* c = AddFloat(row, 2, &m.m_fAlphaP);
    // The factor is capped at 1 for the CFG pile, while the other kinds have in effect no upper
    // limit.
    c->SetLimit(0.0f, m_nCode == 3 ? 1.0f : 1e6f);
    if (m_nCode == 5 || m_nCode == 12) c->SetTiShi("可取0.4~0.6。\n");
  };
  // Puts the hint on the row added last, so it must be called after that row's value cell exists
  // and before the next row is added.
  auto hint = [&](const char* text) { GetCell(row, 2)->SetTiShi(text); };
  auto depthFlag = [&] {
    AddText(++row, 1, "是否考虑深度修正");
    AddCheck(row, 2, &m.m_nDepthCorrection);
  };
  // Adds nothing while the correction is off, so ticking the box changes the number of rows and
  // the grid has to be rebuilt.
  auto fspaRow = [&] {
    if (!m.m_nDepthCorrection) return;
    AddText(++row, 1, "复合地基承载力特征值fspa(kPa)");
    AddFloat(row, 2, &m.m_fFspa)->SetLimit(0.0f, 1e6f);
  };
  if (m_nCode == 3) {
    AddText(++row, 1, "计算依据");
    AddInt(row, 2, &m.m_nCapacityBasis, 2, kBasis);
    if (m.m_nCapacityBasis == 1) {
      AddText(++row, 1, "极限承载力Ruk(kN)");
      AddFloat(row, 2, &m.m_fRuk, "%.1f")->SetLimit(0.0f, 1e10f);
      hint("荷载试验中得到的单桩竖向极限承载力,\n该值除以安全系数得到承载力特征值。");
      AddText(++row, 1, "安全系数γsp");
      // The ultimate capacity is divided by this factor, so its lower limit stays above zero.
      AddFloat(row, 2, &m.m_fGammaSp)->SetLimit(0.001f, 100000.0f);
      hint("单桩竖向极限承载力除以安全系数得到承载力特征值。");
    } else {
      // A CFG pile's depth-correction choice stands right under its diameter.
      diameter();
      depthFlag();
      AddText(++row, 1, "fcu(MPa)");
      AddFloat(row, 2, &m.m_fFcu)->SetLimit(0.0f, 10000.0f);
      hint("桩身试块(边长为150mm的立方体)标准养护\n28d的立方体抗压强度平均值。\n");
      alpha();
      fspaRow();
    }
  } else if (m_nCode == 5 || m_nCode == 6) {
    AddText(++row, 1, "fcu(MPa)");
    AddFloat(row, 2, &m.m_fFcu, "%.1f")->SetLimit(0.0f, 1e10f);
    hint(m_nCode == 5 ? "与搅拌桩身水泥土配方相同的室内\n加固土试块(边长为70.7mm的边长,\n也可采用边长为50mm的立方体)在标\n准养护条件下，90天龄期的立方体\n抗压强度平均值。"
                      : "桩身试块(边长为150mm的立方体)标准养护\n28d的立方体抗压强度平均值。\n");
    diameter();
    if (m_nCode == 5) {
      AddText(++row, 1, "桩身强度折减系数η");
      AddFloat(row, 2, &static_cast<CMixingPileMethod&>(m).m_fEta)->SetLimit(0.0f, 1e6f);
      hint("干法可取0.20~0.25，湿法可取0.25。\n由桩身材料强度确定的单桩承载力应大于(或)\n等于由桩周土和桩端土的抗力所提供的单桩\n承载力，本程序取两种结果的小值。\n");
    }
    alpha();
    if (m_nCode == 6) {
      depthFlag();
      fspaRow();
    }
  } else {
    diameter();
    AddText(++row, 1, "桩侧阻力系数");
    AddFloat(row, 2, &static_cast<CMicroPileMethod&>(m).m_fSideFactor)->SetLimit(0.0f, 100.0f);
    // Only root piles are grouted a second time.
    if (static_cast<CMicroPileMethod&>(m).m_nPileType == 0) hint("当采用水泥砂浆二次注浆工艺时,桩侧阻力系数可取1.2~1.4。\n");
    alpha();
  }
  AddText(++row, 1, "承载力特征值Ra(kN)");
  // Shows the capacity last handed over by the dialog. It is not worked out here, so it stays the
  // same while inputs are edited, until the next calculation.
  AddText(row, 2, "%.1f", m_fRa)->SetState(ETCELL_STATE_READONLY);
  SetHangNum(row);
  return 1;
}

// The edited cell does not matter: an edit may add or drop rows, so the dialog refreshes the grid
// as a whole.
void CTreatPileCapacityTable::AfterDataChange(int, int) { Notify(true); }

// The item's own method wins over the code passed in when it is one of these four kinds. The code
// counts for other methods, such as 11, where it names the kind of the pile being worked on.
CPileCapacityDlg::CPileCapacityDlg(CTreatItem& item, int code, CWnd* parent) : CDialog(IDD, parent), m_item(item), m_nCode(code) {
  const int method = item.m_nMethod;
  if (method == 3 || method == 5 || method == 6 || method == 12) m_nCode = method;
}

CCfgPileMethod& CPileCapacityDlg::Method() const { return static_cast<CCfgPileMethod&>(*m_item.MethodObject(m_nCode)); }

BEGIN_MESSAGE_MAP(CPileCapacityDlg, CDialog)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
END_MESSAGE_MAP()

void CPileCapacityDlg::BuildLayout(CDialogLayout& l) {
  static const char* const kCaption[13] = {"", "", "", "CFG桩单桩竖向承载力计算", "", "水泥土搅拌桩单桩承载力计算",
                                           "旋喷桩单桩承载力计算", "", "", "", "", "", "微型桩单桩承载力计算"};
  // The clamp keeps the index within the 13 entries; kinds without a tool of their own have an
  // empty caption.
  l.caption = kCaption[std::clamp(m_nCode, 0, 12)];
  l.absolute = true;
  l.size = CSize(300, 420);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, 290, 220));
  l.Place(CtlKind::Frame, IDC_LAYERS, "", CRect(10, 226, 290, 370));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(100, 382, 190, 410));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(200, 382, 290, 410));
}

BOOL CPileCapacityDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CCfgPileMethod& m = Method();
  // Remembered before anything is calculated, because OnCalculate overwrites the method's diameter
  // and a no has to bring this value back.
  m_nRestoreDiameter = m.m_nDiameter;
  m_table.m_pItem = &m_item;
  m_table.m_nCode = m_nCode;
  m_table.m_nDiameter = m_nRestoreDiameter;
  // The grid opens with the capacity for the current inputs. m_bCalculated is not set here, so
  // closing right away asks nothing.
  m_table.m_fRa = m.GetSinglePileCapacity();
  CreateEasyTable(this, &m_table, IDC_GRID, 5);
  m_layers.m_pItem = &m_item;
  CreateEasyTable(this, &m_layers, IDC_LAYERS, 5);
  return TRUE;
}

// Both grids are refreshed, since the basis chosen in the first also decides whether the
// resistances in the second can be edited. Ra is not recalculated here.
LRESULT CPileCapacityDlg::OnDataChanged(WPARAM, LPARAM) {
  m_table.UpdateTable();
  m_layers.UpdateTable();
  return 0;
}

// The capacity is worked out from the method's own fields, so the working diameter has to be
// written into the method first. It stays there until OnReturn keeps it or puts the old one back.
void CPileCapacityDlg::OnCalculate() {
  m_bCalculated = 1;
  CCfgPileMethod& m = Method();
  m.m_nDiameter = m_table.m_nDiameter;
  m_table.m_fRa = m.GetSinglePileCapacity();
  m_table.UpdateTable();
}

// Settles the diameter that OnCalculate left in the method. Starting from 500 mm with 400 tried, a
// yes keeps 400 and stores the new Ra, while a no restores 500 and leaves the stored Ra as it was.
// The other inputs were written as they were edited and do not depend on the answer.
void CPileCapacityDlg::OnReturn() {
  CCfgPileMethod& m = Method();
  if (m_bCalculated) {
    const bool yes = MessageBox("是否接受计算结果？", "单桩承载力计算", MB_YESNO | MB_ICONQUESTION) == IDYES;
    if (m_item.m_nMethod == 11) {
      // The two-pile method keeps the diameter and capacity of each pile of its own.
      auto& multi = static_cast<CMultiPileMethod&>(*m_item.MethodObject(11));
      // The result goes to the pile the dialog was opened for, and then only if that pile's kind
      // is still the one calculated. With neither true, the two-pile method is left unchanged.
      const bool first = m_nPile == 0 && multi.m_nMethod1 == m_nCode, second = m_nPile == 1 && multi.m_nMethod2 == m_nCode;
      m.m_nDiameter = yes ? m_table.m_nDiameter : m_nRestoreDiameter;
      // Must follow the line above, since the capacity depends on the diameter just set.
      const float ra = m.GetSinglePileCapacity();
      if (first) {
        multi.m_nDiameter1 = m.m_nDiameter;
        if (yes) multi.m_fRa1 = ra;
      } else if (second) {
        multi.m_nDiameter = m.m_nDiameter;
        if (yes) multi.m_fRa = ra;
      }
    } else if (yes && (m_item.m_nMethod == m_nCode || m_nCode == 12)) {
      m.m_nDiameter = m_table.m_nDiameter;
      // Calculated again rather than taken from the grid, so inputs edited since the last press of
      // 计算 are included.
      m.m_fRa = m.GetSinglePileCapacity();
    } else {
      m.m_nDiameter = m_nRestoreDiameter;
    }
  }
  // The dialog ends with IDCANCEL on a yes as well, so a caller cannot tell from the result
  // whether the capacity was taken.
  EndDialog(IDCANCEL);
}

// ---- pile spacing ---------------------------------------------------------------------------

int CPileSpacingTable::ReSetCellData() {
  ClearEasyTable();
  // The clone exists for methods 2 and 8; for the rest the grid stays empty.
  if (!m_pCopy) return 1;
  static const char* const kLayouts[] = {"正三角形", "正方形"};
  static const char* const kGround[] = {"松散粉土和砂土地基"};
  if (m_nMethod == 2) {
    static const int kCols[] = {0, 120, 250, -1};
    IniEasyTable(0, 0, kCols, nullptr);
    // Cells are bound to the clone, so edits do not reach the item's method until the result is
    // accepted.
    auto& sand = static_cast<CSandPileMethod&>(*m_pCopy);
    AddText(1, 1, "布置形式");
    AddInt(1, 2, &sand.m_nLayout, 2, kLayouts);
    AddText(2, 1, "地基类型");
    AddInt(2, 2, &sand.m_nGroundType, 1, kGround)->SetTiShi("根据《建筑地基处理技术规范》JGJ79-2012第7.2.2条规定!");
    AddText(3, 1, "桩径d(mm)");
    AddInt(3, 2, &sand.m_nDiameter)->SetLimit(1, 10000);
    // The ground type decides which inputs apply: loose ground uses the void ratios and the
    // correction factor in rows 5 to 9, other ground the replacement ratio in row 4. The rows stay
    // in place either way, so their numbers are fixed.
    const bool loose = sand.m_nGroundType == 0;
    AddText(4, 1, "桩土置换率m");
    if (loose) NotApplicable(4, 2);
    else AddFloat(4, 2, m_pRatio)->SetLimit(0.0f, 1.0f);
    static const char kVoidHint[] = "可按现行国家标准《土工试验方法\n标准》GBJ 123的有关规定确定。";
    struct Row {
      const char* text;
      float* value;
      const char* hint;
    } rows[] = {{"处理前的孔隙比e0", &sand.m_fE0, "可按原状土样试验确定，也可根据\n动力或静力触探等对比试验确定。"},
                {"最大孔隙比emax", &sand.m_fEmax, kVoidHint},
                {"最小孔隙比emin", &sand.m_fEmin, kVoidHint},
                {"要求的相对密实度Dr1", &sand.m_fDr1, "地基挤密后要求砂土达到的\n相对密度，可取0.70~0.85。"},
                {"修正系数ξ", &sand.m_fXi, "当考虑振动下沉迷密实作用时，可取1.1~1.2；\n不考虑振动下沉密实作用时，可取1.0"}};
    for (int i = 0; i < 5; ++i) {
      AddText(5 + i, 1, "%s", rows[i].text);
      // The void ratios and the relative density run up to 1. The last row, ξ, is a multiplier
      // that can exceed 1, so it has a limit of its own.
      if (loose) AddFloat(5 + i, 2, rows[i].value)->SetLimit(0.0f, i == 4 ? 100.0f : 1.0f);
      else NotApplicable(5 + i, 2);
      // Fetched by position because the cell was made by one of two calls above; the hint is set
      // in both cases.
      GetCell(5 + i, 2)->SetTiShi(rows[i].hint);
    }
    SetHangNum(9);
    return 1;
  }
  static const int kCols[] = {0, 165, 250, -1};
  IniEasyTable(0, 0, kCols, nullptr);
  auto& comp = static_cast<CCompactionPileMethod&>(*m_pCopy);
  AddText(1, 1, "布置形式");
  AddInt(1, 2, &comp.m_nLayout, 2, kLayouts);
  AddText(2, 1, "桩直径d(mm)");
  // Shown for reference; in this tool the diameter is an input for sand piles but not for
  // compaction piles.
  AddText(2, 2, "%d", comp.m_nDiameter)->SetState(ETCELL_STATE_READONLY);
  AddText(3, 1, "处理前的土的平均干密度ρd");
  AddFloat(3, 2, &comp.m_fRhoD)->SetLimit(0.0f, 1e6f);
  AddText(4, 1, "挤密后土的最大干密度ρdmax");
  AddFloat(4, 2, &comp.m_fRhoDmax)->SetLimit(0.0f, 1e6f);
  AddText(5, 1, "平均挤密系数ηc");
  AddFloat(5, 2, &comp.m_fEtaC)->SetLimit(0.0f, 1.0f);
  GetCell(5, 2)->SetTiShi("对重要工程不宜小于0.93，\n一般工程不宜小于0.90。\n");
  SetHangNum(5);
  return 1;
}

void CPileSpacingTable::AfterDataChange(int, int) { Notify(true); }

BEGIN_MESSAGE_MAP(CPileSpacingDlg, CDialog)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
END_MESSAGE_MAP()

void CPileSpacingDlg::BuildLayout(CDialogLayout& l) {
  l.caption = m_item.m_nMethod == 8 ? "土或灰土挤密桩间距估算" : "砂石桩间距估算";
  l.absolute = true;
  l.size = CSize(300, 380);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, 290, 220));
  l.Place(CtlKind::Static, IDC_STATIC, "计算结果", CRect(10, 226, 290, 246));
  l.Place(CtlKind::Edit, IDC_RESULT, "", CRect(10, 248, 290, 330), ES_MULTILINE | ES_READONLY);
  l.Place(CtlKind::Button, IDOK, "计算", CRect(100, 342, 190, 370));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(200, 342, 290, 370));
}

// Prepares a clone so that trial inputs can be dropped by closing the dialog. For methods other
// than 2 and 8 there is no clone, and the calculate and return handlers then do nothing with a
// result.
BOOL CPileSpacingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  const int method = m_item.m_nMethod;
  if (method == 2 || method == 8) {
    CTreatMethod& own = *m_item.GetMethod();
    if (method == 2) m_fRatio = own.GetReplacementRatio();
    m_pCopy = own.Clone();
    m_pCopy->m_pItem = &m_item;
    // The tool offers the equilateral and the square grid: an item's equilateral layout enters as the first.
    if (m_pCopy->m_nLayout == 2) m_pCopy->m_nLayout = 0;
  }
  m_table.m_pItem = &m_item;
  m_table.m_nMethod = method;
  // The table keeps raw pointers to the clone and to m_fRatio, so the clone must not be replaced
  // while the grid is in use.
  m_table.m_pCopy = m_pCopy.get();
  m_table.m_pRatio = &m_fRatio;
  CreateEasyTable(this, &m_table, IDC_GRID, 5);
  return TRUE;
}

LRESULT CPileSpacingDlg::OnDataChanged(WPARAM, LPARAM) {
  m_table.UpdateTable();
  return 0;
}

// Works on the clone in both modes. With store 0 the text is for display; store 1 is used on
// acceptance, so that the clone holds the spacing before it is copied to the item. Sand piles go
// by void ratios on loose ground and by the replacement ratio otherwise.
CString CPileSpacingDlg::Estimate(int store) {
  if (!m_pCopy) return CString();
  if (m_item.m_nMethod == 8) return static_cast<CCompactionPileMethod&>(*m_pCopy).CalcSpacing(store);
  auto& sand = static_cast<CSandPileMethod&>(*m_pCopy);
  return sand.m_nGroundType == 0 ? sand.CalcSpacing(store) : sand.WriteSpacing(m_fRatio, store);
}

void CPileSpacingDlg::OnCalculate() {
  if (!m_pCopy) return;
  m_bCalculated = 1;
  m_strResult = Estimate(0);
  SetDlgItemText(IDC_RESULT, m_strResult);
  m_table.UpdateTable();
}

void CPileSpacingDlg::OnReturn() {
  if (m_bCalculated && m_pCopy) {
    const char* caption = m_item.m_nMethod == 8 ? "土或灰土桩间距计算" : "砂石桩间距计算";
    if (MessageBox("是否接受计算结果？", caption, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      // Must come before the assignment below, which carries the stored spacing over to the item.
      // The returned text is not needed here.
      Estimate(1);
      CTreatMethod& own = *m_item.GetMethod();
      // Read before the assignment overwrites own.m_nLayout. An item with layout 2 whose clone
      // still has 0 gets 2 back; if the square grid was chosen, the clone's 1 is kept.
      const bool equilateral = own.m_nLayout == 2 && m_pCopy->m_nLayout == 0;
      // The casts to the concrete class matter: assigning through CTreatMethod would copy the base
      // fields and lose those of the pile kind.
      if (m_item.m_nMethod == 8)
        static_cast<CCompactionPileMethod&>(own) = static_cast<CCompactionPileMethod&>(*m_pCopy);
      else
        static_cast<CSandPileMethod&>(own) = static_cast<CSandPileMethod&>(*m_pCopy);
      if (equilateral) own.m_nLayout = 2;
      // The assignment also copied the clone's pointers, so the item's links are set up again
      // afterwards.
      m_item.LinkMembers();
    }
  }
  EndDialog(IDCANCEL);
}

// ---- cushion angle -------------------------------------------------------------------------

int CCushionAngleTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  static const int kCols[] = {0, 85, 130, 175, 220, -1};
  static const char* const kTitles[] = {"z/b", "A", "B", "C"};
  IniEasyTable(0, 0, kCols, kTitles);
  // 类别 stands over A, B and C: the title is a picture two lines high.
  m_nTitlePicture = treat_pictures::kCushionAngleTitle;
  m_nTitleHeight = treat_pictures::kTitlePictureHeight;
  static const char* const kRows[] = {"<0.25", "0.25", "≥0.50"};
  auto& a = m_pItem->m_Cushion.m_fAngles;
  for (int r = 0; r < 3; ++r) {
    AddText(r + 1, 1, "%s", kRows[r]);
    // The limit keeps the angle below 90 degrees, where its tangent has no finite value.
    AddFloat(r + 1, 2, &a[r], "%.1f")->SetLimit(0.0f, 89.99f);
    AddFloat(r + 1, 3, &a[3 + r], "%.1f")->SetLimit(0.0f, 89.99f);
    // Class C has one angle for all ratios. It is edited in the first row, and the other two rows
    // repeat it read-only.
    if (r == 0) AddFloat(1, 4, &a[6], "%.1f")->SetLimit(0.0f, 89.99f);
    else AddText(r + 1, 4, "%.1f", a[6])->SetState(ETCELL_STATE_READONLY);
  }
  SetHangNum(3);
  return 1;
}

void CCushionAngleTable::AfterDataChange(int, int) { Notify(true); }

// Shows how the angle comes about and offers the class as its one input. A thickness of 1 m under
// a 3 m strip gives z/b = 0.333.
int CCushionAngleCalcTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  static const int kCols[] = {0, 110, 220, -1};
  IniEasyTable(0, 0, kCols, nullptr);
  const CTreatFoundation& f = m_pItem->m_Foundation;
  m_fZ = m_pItem->m_Cushion.m_fZ;
  // A strip has no length to compare, so its width is used alone; otherwise b is the shorter side.
  m_fB = f.IsStrip() ? f.m_fB : std::min(f.m_fB, f.m_fL);
  // Without a width the ratio is shown as 0 instead of dividing by zero.
  m_fRatio = m_fB > 0 ? m_fZ / m_fB : 0.0f;
  AddText(1, 1, "换填垫层厚度z(m)");
  AddText(1, 2, "%.3f", m_fZ)->SetState(ETCELL_STATE_READONLY);
  AddText(2, 1, "基础宽度b(m)");
  AddText(2, 2, "%.3f", m_fB)->SetState(ETCELL_STATE_READONLY);
  AddText(3, 1, "z/b");
  AddText(3, 2, "%.3f", m_fRatio)->SetState(ETCELL_STATE_READONLY);
  AddText(4, 1, "计算类别");
  // Writes the class straight into the item's cushion, where GetDiffusionAngle is called for the
  // new angle after the change.
  AddInt(4, 2, &m_pItem->m_Cushion.m_nClass, 3, kClassNames)
      ->SetTiShi("计算压力扩散角时，无试验资料而又\n存在软弱下卧层时，中砂、粗砂、砾\n砂、圆砾、角砾、石屑垫层的θ值可\n按A类选用；粉质粘土、粉煤灰垫层 \n可按B类选用；灰土、卵石、碎石、 \n矿渣垫层可按C类采用；\n通过改变以下三行的数据，可改变垫\n层的压力扩散角。");
  AddText(5, 1, "压力扩散角(度)");
  AddText(5, 2, "%.1f", m_pTheta ? *m_pTheta : 0.0f)->SetState(ETCELL_STATE_READONLY);
  SetHangNum(5);
  return 1;
}

void CCushionAngleCalcTable::AfterDataChange(int, int) { Notify(true); }

BEGIN_MESSAGE_MAP(CCushionAngleDlg, CDialog)
ON_BN_CLICKED(CCushionAngleDlg::IDC_RETURN, OnReturn)
ON_BN_CLICKED(CCushionAngleDlg::IDC_DEFAULTS, OnCodeDefaults)
ON_MESSAGE(treat_tables::kDataChanged, OnDataChanged)
END_MESSAGE_MAP()

void CCushionAngleDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "换填垫层压力扩散角";
  l.absolute = true;
  l.size = CSize(560, 300);
  l.Place(CtlKind::Frame, IDC_TABLE, "", CRect(10, 10, 250, 110));
  l.Place(CtlKind::Frame, IDC_CALC_GRID, "", CRect(10, 120, 250, 240));
  l.Place(CtlKind::Static, IDC_STATIC,
          "注：\nz: 换填垫层的厚度\nb: 基础宽度，对于矩形基础取长度和\n宽度的小值\n换填材料\nA类：中砂、粗砂、砾砂、圆砾、角砾\n"
          "石屑、卵石、碎石、矿渣\nB类：粉质粘土、粉煤灰\nC类：灰土\n当0.25<z/b<0.5时，θ值可内插求得。",
          CRect(262, 10, 550, 240));
  l.Place(CtlKind::Button, IDC_DEFAULTS, "取规范默认值", CRect(340, 256, 450, 288));
  l.Place(CtlKind::Button, IDC_RETURN, "返回", CRect(460, 256, 550, 288));
}

BOOL CCushionAngleDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Done before the grids are created, because the title of the angle table refers to one of these
  // pictures.
  treat_pictures::InstallPictures();
  m_fTheta = m_item.m_Cushion.GetDiffusionAngle(m_item.m_Cushion.m_fZ);
  m_table.m_pItem = m_calc.m_pItem = &m_item;
  // The grid reads the angle through this pointer, so it shows the current m_fTheta at each
  // refresh.
  m_calc.m_pTheta = &m_fTheta;
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  CreateEasyTable(this, &m_calc, IDC_CALC_GRID, 5);
  return TRUE;
}

// The angle is recomputed before the grids refresh, since the lower one displays it. Setting
// m_bChanged here makes OnReturn ask its question.
LRESULT CCushionAngleDlg::OnDataChanged(WPARAM, LPARAM) {
  m_fTheta = m_item.m_Cushion.GetDiffusionAngle(m_item.m_Cushion.m_fZ);
  m_table.UpdateTable();
  m_calc.UpdateTable();
  m_bChanged = 1;
  return 0;
}

void CCushionAngleDlg::OnCodeDefaults() {
  m_item.m_Cushion.InitAngleTable();
  // Takes the same path as an edit in the grid, so the angle is renewed and leaving asks whether
  // to use it.
  SendMessage(treat_tables::kDataChanged, 0, 0);
}

// The answer decides about m_fTheta alone. The edited angles and the class are already in the item
// and remain there after a no.
void CCushionAngleDlg::OnReturn() {
  if (m_bChanged && MessageBox("是否采用这里得到的θ？", "换填垫层的压力扩散角", MB_YESNO | MB_ICONQUESTION) == IDYES)
    m_item.m_Cushion.m_fTheta = m_fTheta;
  EndDialog(IDOK);
}

// ---- bearing correction table ------------------------------------------------------------------

void CBearingCorrectionDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "地基承载力修正系数表";
  l.absolute = true;
  l.size = CSize(640, 470);
  l.Place(CtlKind::Frame, IDC_TABLE, "", CRect(10, 10, 630, 420));
  l.Place(CtlKind::Button, IDOK, "关闭", CRect(540, 432, 630, 460));
}

BOOL CBearingCorrectionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_table, IDC_TABLE, 5);
  return TRUE;
}

// A fixed table of text with no item behind it: 11 rows of coefficients, followed by the notes in
// rows 12 to 15. The values are strings, so 0.15 and 3.0 appear exactly as written.
int CBearingCorrectionTable::ReSetCellData() {
  ClearEasyTable();
  struct Row {
    const char* kind;
    const char* detail;
    const char* etaB;
    const char* etaD;
  };
  static const Row kRows[] = {
      {"淤泥和淤泥质土", "", "0", "1.0"},
      {"人工填土", "e或IL大于等于0.85的粘性土", "0", "1.0"},
      {"红粘土", "含水比αw>0.8", "0", "1.2"},
      {"红粘土", "含水比αw≤0.8", "0.15", "1.4"},
      {"大面积压实填土", "压实系数大于0.95、粘粒含量ρc≥10%的粉土", "0", "1.5"},
      {"大面积压实填土", "最大干密度大于2100kg/m³的级配砂石", "0", "2.0"},
      {"粉土", "粘粒含量ρc≥10%的粉土", "0.3", "1.5"},
      {"粉土", "粘粒含量ρc<10%的粉土", "0.5", "2.0"},
      {"粘性土", "e及IL均小于0.85的粘性土", "0.3", "1.6"},
      {"粉砂、细砂", "不包括很湿与饱和时的稍密状态", "2.0", "3.0"},
      {"中砂、粗砂、砾砂和碎石土", "", "3.0", "4.4"},
  };
  static const char* const kNotes[] = {
      "注：1 强风化和全风化的岩石，可参照所风化成的相应土类取值，其他状态下的岩石不修正；",
      "    2 地基承载力特征值按深层平板载荷试验确定时ηd取0；",
      "    3 含水比是指土的天然含水量与液限的比值；",
      "    4 大面积压实填土是指填土范围大于两倍基础宽度的填土。",
  };
  static const char* const kTitles[] = {"土的类别", "", "ηb", "ηd"};
  static const int kCols[] = {0, 190, 500, 555, 610, -1};
  IniEasyTable(0, 0, kCols, kTitles);
  int row = 0;
  for (const Row& r : kRows) {
    ++row;
    AddText(row, 1, "%s", r.kind);
    // Passed through %s and not as the format, because some of these texts contain a percent sign,
    // as in 粘粒含量ρc≥10%的粉土.
    AddText(row, 2, "%s", r.detail);
    AddText(row, 3, "%s", r.etaB);
    AddText(row, 4, "%s", r.etaD);
  }
  // The notes use the first column and go on from the last coefficient row, so row must not be
  // reset in between.
  for (const char* n : kNotes) AddText(++row, 1, "%s", n);
  SetHangNum(row);
  return 1;
}

// ---- composite tool --------------------------------------------------------------------------------

void CCompositeToolDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "复合地基计算工具";
  l.absolute = true;
  l.size = CSize(400, 230);
  l.Place(CtlKind::Frame, IDC_GRID, "", CRect(10, 10, 390, 180));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(300, 192, 390, 220));
}

// The table is given no item, so the tool works on the table's own values and leaves without a
// question.
BOOL CCompositeToolDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CreateEasyTable(this, &m_table, IDC_GRID, 5);
  return TRUE;
}
