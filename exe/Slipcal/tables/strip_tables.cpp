// The reinforcement grids.
#include <algorithm>

#include "codebook/gui/guifantable.h"
#include "drawkit3d/globals.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "tables/SlopeStripTables.h"

namespace {

const char* const kCountTip = "最多为100，点击右侧按钮可进行批量布置。\n";
// The factor tip is shared by the checking and design forms, which place the same field in
// different rows.
const char* const kFactorTip = "用于调整筋带力的大小。";
const char* const kXi1Tip = "注意：\n   锚固体与地层粘结工作条件系数，\n   对永久性锚杆取1.00，\n   对临时性锚杆取1.33。";
const char* const kXi2Tip = "注意：\n   锚筋抗拉工作条件系数，\n   对永久性锚杆(索)取0.69，\n   对临时性锚杆(索)取0.92。";
const char* const kHeightTip = "各道筋带的高度可按任意顺序输入，不影响计算结果。";
const char* const kSpacingTip = "水平间距(中到中)，筋带力按此折算到单位长度边坡上。";
const char* const kNormalTip = "   通过此参数可调节筋带在滑弧法向产生抗滑力的发挥，\n此参数为0-1之间，若为0，则不考虑法向力。\n";
// The bar grades are offered from the design code's own list, so the design's
// strength by grade number and the tip follow the edition in force.
const char* BarStrengthTip() {
  // Only the value 2010 selects the newer table; any other value falls through to the 2002 one.
  if (G_guifan == 2010)
    return "参照《混凝土结构设计规范》GB 50010-2010    \n"
           "┌──────────────────────────┬────────┐\n"
           "│ 种类                                             │ fy(N/mm2)      │\n"
           "├──────────────────────────┼────────┤\n"
           "│ HPB 300                                          │ 270            │\n"
           "│ HRB 335、HRBF 335                                │ 300            │\n"
           "│ HRB 400、HRBF 400、RRB 400                       │ 360            │\n"
           "│ HRB 500、HRBF 500                                │ 435            │\n"
           "└──────────────────────────┴────────┘";
  return "参照《混凝土结构设计规范》GB 50010-2002 P20\n"
         "┌──────────────────────────┬────────┐\n"
         "│ 种类                                             │ fy(N/mm2)      │\n"
         "├──────────────────────────┼────────┤\n"
         "│ HPB 235 (Q235)                                   │ 210            │\n"
         "│ HRB 335 (20MnSi)                                 │ 300            │\n"
         "│ HRB 400 (20MnSiV、20MnSiNb、20MnTi)              │ 360            │\n"
         "│ RRB 400 (K20MnSi)                                │ 360            │\n"
         "└──────────────────────────┴────────┘";
}

// The strand strength is typed in, so its table follows the edition in force.
const char* StrandStrengthTip() {
  // The same test as for the bars, so both tips quote the same edition.
  if (G_guifan == 2010)
    return "参照《混凝土结构设计规范》GB 50010-2010 表4.2.3-2\n"
           "┌────────┬────────┐\n"
           "│ 种类           │ fpy(N/mm2)     │\n"
           "├────────┼────────┤\n"
           "│ 钢绞线         │ 1110           │\n"
           "│                │ 1220           │\n"
           "│                │ 1320           │\n"
           "│                │ 1390           │\n"
           "└────────┴────────┘";
  return "参照《混凝土结构设计规范》GB 50010-2002 表4.2.3-2\n"
         "┌────────┬────────┐\n"
         "│ 种类           │ fpy(N/mm2)     │\n"
         "├────────┼────────┤\n"
         "│ 钢绞线 1×3     │ 1320           │\n"
         "│                │ 1220           │\n"
         "│                │ 1110           │\n"
         "│ 钢绞线 1×7     │ 1320           │\n"
         "│                │ 1220           │\n"
         "└────────┴────────┘";
}

// Which pull-out table applies depends on the code: the building-slope tables, or the
// dam-slope minimums for the others; both forms show the same one.
const char* PullOutTip(const CSlipcalData& d) {
  return d.UseKangBaAnQuanXiShu()
             ? "GB 50330-2013 表8.2.3-1 锚杆锚固体抗拔安全系数：一级 2.0/2.6，二级 1.8/2.4，三级 1.6/2.2（临时/永久）；\n"
               "第8.2.5条：地震工况下永久性锚杆的抗拔安全系数可乘以0.8"
             : "SL 386-2007 表E.0.3 锚固体最小抗拔安全系数：1级 1.8/2.2，2、3级 1.6/2.0，4、5级 1.4/1.8（临时/永久）；\n"
               "临时性指使用年限不超过2年";
}

// Decides whether the forms ask for the ξ coefficients or for safety factors. A set flag at index
// 5 rules ξ out for all three codes: code 8 with the flag clear gives true, code 8 with it set or
// code 1 gives false. Both forms call this, so they agree for the same data.
bool UsesXi(const CSlipcalData& d) { return !d.m_nGuiFanBan[5] && (d.m_nGuiFan == 0 || d.m_nGuiFan == 5 || d.m_nGuiFan == 8); }

// Adds a limited value cell with three decimals. Without a tip the cell's tip is left alone, and
// the cell is returned so that a caller can chain a list or reaction.
CETCell* Real(CEasyTableWnd& t, int row, int col, float* f, float lo, float hi, const char* tip = nullptr) {
  CETCell* c = t.AddFloat(row, col, f, "%.3f");
  c->SetLimit(lo, hi);
  if (tip) c->SetTiShi(tip);
  return c;
}

}  // namespace

// Target 2 is the design form and every other target the checking form. CTabJinDai makes the same
// choice, so the parameter grid and the strip grid stay in step.
int CTabJinDaiCanShu::ReSetCellData() { return m_pData->m_nMuBiao == 2 ? ReSetCellData_SheJi() : ReSetCellData_YanSuan(); }

// The checking form always has five rows; where a row does not apply its content changes instead
// of its number. That keeps the row numbers recorded at the end valid for AfterDataChange.
int CTabJinDaiCanShu::ReSetCellData_YanSuan() {
  CSlipcalData& d = *m_pData;
  LabelValueColumns(*this, 165, 215, kSeveralRows);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddText(1, 1, "材料类型");
  AddInt(1, 2, &d.m_nJinDaiLeiXing, 3, G_strJinDaiLeiXing)
      ->SetTiShi("土工布提供的筋带力等于其强度；锚杆(索)提供滑面以外锚固段的摩阻力，但不超过其强度。");
  // Type 0 is the geotextile; the other types are counted as anchors.
  AddText(2, 1, d.m_nJinDaiLeiXing ? "锚杆(索)数" : "筋带数");
  CETCell* n = AddInt(2, 2, &d.m_nJinDaiShu);
  n->SetLimit(0, CSlipcalData::kMaxJinDai);
  n->SetSelectList("0,1,2,3,4,5,6,7,8,9");
  n->SetButton(1, kLayOutStripsButton);
  n->SetTiShi(kCountTip);
  AddText(3, 1, "筋带拉力作用方向");
  // The direction of the pull is a choice for geotextiles only. Anchors show a dash and the stored
  // choice is kept.
  if (d.m_nJinDaiLeiXing == 0)
    AddInt(3, 2, &d.m_bJinDaiFangXiang, 2, G_strJinDaiLiFangXiang)
        ->SetTiShi("筋带力沿滑弧切线方向（土工布随滑弧弯曲），或沿筋带方向（保持原方向）。");
  else
    AddText(3, 2, "---");
  AddText(4, 1, "筋带力调整系数");
  Real(*this, 4, 2, &d.m_fJinDaiLiTiaoZheng, 0.0f, 1000000.0f, kFactorTip);
  if (UsesXi(d)) {
    AddText(5, 1, "系数ξ1");
    Real(*this, 5, 2, &d.m_fXi1, 0.01f, 1000.0f, kXi1Tip);
  } else {
    AddText(5, 1, "锚固体抗拔安全系数K");
    Real(*this, 5, 2, &d.m_fKBa, 0.01f, 1000.0f, PullOutTip(d));
  }
  // AfterDataChange recognises the edited row by these two numbers, so they must follow any change
  // in the row order above.
  m_nCountRow = 2;
  m_nFactorRow = 4;
  SetHangNum(5);
  return 1;
}

// The design form has two label and value pairs side by side: columns 1 and 2 always take six
// rows, columns 3 and 4 take four or six depending on the code.
int CTabJinDaiCanShu::ReSetCellData_SheJi() {
  CSlipcalData& d = *m_pData;
  // The design is of anchors: a geotextile becomes bar anchors.
  if (d.m_nJinDaiLeiXing == 0) d.m_nJinDaiLeiXing = 1;
  ClearEasyTable();
  // Running positions rather than widths, so they are used without conversion.
  int pos[] = {0, 130, 190, 320, 380, -1};
  IniEasyTable(kSeveralRows, 0, pos, nullptr);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  const bool bar = d.m_nJinDaiLeiXing == 1;
  AddText(1, 1, "材料类型");
  AddInt(1, 2, &d.m_nJinDaiLeiXing, 2, G_strMaoGanLeiXing, nullptr, G_strMaoGanLeiXingZhi);
  AddText(2, 1, bar ? "锚杆数" : "锚索数");
  CETCell* n = AddInt(2, 2, &d.m_nJinDaiShu);
  n->SetLimit(0, CSlipcalData::kMaxJinDai);
  n->SetSelectList("0,1,2,3,4,5,6,7,8,9");
  n->SetButton(1, kLayOutStripsButton);
  n->SetTiShi(kCountTip);
  // Bars are entered as a grade and cables as a strength, in two separate fields, so switching the
  // type does not overwrite the other one's entry.
  if (bar) {
    AddText(3, 1, "锚杆钢筋等级");
    CETCell* g = CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, 3, 2, &d.m_nGangJinDengJi, 0, 0);
    g->AddReact(5, WM_INPUT_CHANGED, 0);
    g->SetTiShi(BarStrengthTip());
  } else {
    AddText(3, 1, "锚索钢筋强度(MPa)");
    Real(*this, 3, 2, &d.m_fMaoSuoQiangDu, 0.01f, 1e10f, StrandStrengthTip());
  }
  const bool xi = UsesXi(d);
  if (xi) {
    AddText(4, 1, "系数ξ1");
    Real(*this, 4, 2, &d.m_fXi1, 0.01f, 1000.0f, kXi1Tip);
    AddText(5, 1, "系数ξ2");
    Real(*this, 5, 2, &d.m_fXi2, 0.01f, 1000.0f, kXi2Tip);
  } else {
    AddText(4, 1, "锚固体抗拔安全系数K");
    Real(*this, 4, 2, &d.m_fKBa, 0.01f, 1000.0f, PullOutTip(d));
    AddText(5, 1, "锚杆抗拉安全系数K`b~");
    Real(*this, 5, 2, &d.m_fKb, 0.01f, 1000.0f,
         "GB 50330-2013 表8.2.2 锚筋抗拉安全系数：一级 1.8/2.2，二级 1.6/2.0，三级 1.4/1.8（临时/永久）；\n"
         "第8.2.5条：地震工况下永久性锚杆的抗拉安全系数可乘以0.8");
  }
  AddText(6, 1, "筋带力调整系数");
  Real(*this, 6, 2, &d.m_fJinDaiLiTiaoZheng, 0.0f, 1000000.0f, kFactorTip);
  // A separate row counter for the right-hand pair. Its first two rows exist only with the ξ
  // coefficients, so the maximum length is in row 3 with them and in row 1 without.
  int row = 0;
  if (xi) {
    AddText(++row, 3, "边坡工程重要性系数");
    Real(*this, row, 4, &d.m_fGamma0, 0.01f, 1000.0f, "边坡重要性系数γ0：")->SetSelectList("1.0,1.1");
    AddText(++row, 3, "荷载分项系数γ`Q~");
    Real(*this, row, 4, &d.m_fGammaQ, 0.01f, 1000.0f, "用于公式：内力设计值 ＝ 内力计算值×荷载分项系数 ")
        ->AddReact(5, WM_INPUT_CHANGED, 0);
  }
  AddText(++row, 3, bar ? "锚杆最大长度(m)" : "锚索最大长度(m)");
  Real(*this, row, 4, &d.m_fMaoGanMaxChang, 0.01f, 100.0f, "注意：\n   设计中当安全系数不满足时\n   增加锚杆(索)长度的最大限定值。");
  AddText(++row, 3, bar ? "锚杆锚固构造长度(m)" : "锚索锚固构造长度(m)");
  Real(*this, row, 4, &d.m_fGouZaoChang, 0.01f, 100.0f, "注意：\n   锚杆(索)设计过程中锚固长度的最小值。");
  AddText(++row, 3, "锚固增加步长(m)");
  Real(*this, row, 4, &d.m_fMaoGuBuChang, 0.01f, 10.0f, "注意：\n   当稳定计算安全系数不满足时,\n   锚杆(索)长度增加的步长。");
  AddText(++row, 3, "自由长超过滑面长度");
  Real(*this, row, 4, &d.m_fZiYouChaoChu, 0.01f, 100.0f, "自由长度超过滑裂面的最小长度要求");
  m_nCountRow = 2;
  // The factor is in row 6 here but in row 4 of the checking form, which is why AfterDataChange
  // uses the stored number.
  m_nFactorRow = 6;
  // The taller side decides: without ξ the right side ends at row 4, but the left one still needs
  // 6.
  SetHangNum(std::max(row, 6));
  return 1;
}

// Copies the common pull factor to every strip in the count. A changed count triggers it too, so
// added strips get the factor: going from 3 to 5 strips with 0.8 sets all five to 0.8. Neither
// strip grid has a column for this value, so this is where it reaches the strips from these grids.
void CTabJinDaiCanShu::AfterDataChange(int hang, int lie) {
  if (lie != 2 || (hang != m_nCountRow && hang != m_nFactorRow)) return;
  CSlipcalData& d = *m_pData;
  for (int i = 0; i < std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai); ++i) d.m_JinDai[i].m_fLiTiaoZheng = d.m_fJinDaiLiTiaoZheng;
}

int CTabJinDai::ReSetCellData() { return m_pData->m_nMuBiao == 2 ? ReSetCellData_SheJi() : ReSetCellData_YanSuan(); }

// The columns depend on the material. Geotextiles use eleven; anchors have no bond strength
// column, so their later columns move left by one and the last title is empty. AfterDataChange
// repeats this numbering and must be changed together with it.
int CTabJinDai::ReSetCellData_YanSuan() {
  CSlipcalData& d = *m_pData;
  const bool geo = d.m_nJinDaiLeiXing == 0;
  ClearEasyTable();
  int widths[] = {0, 32, 45, 45, 40, 40, 45, 45, 45, 55, 55, 55, -1};
  LieWid2LiePos(widths);
  const char* const titles[] = {"序号", "定位高\n度(m)", "水平间\n距(m)", "总长\n(m)", "倾角\n(度)", "抗拉力\n(kN)", "锚固长\n度(m)",
                                geo ? "锚固周\n长(m)" : "锚固直\n径(m)", geo ? "粘结强\n度(kPa)" : "抗拔力最\n小值(kN)",
                                geo ? "抗拔力最\n小值(kN)" : "法向力发\n挥系数", geo ? "法向力发\n挥系数" : ""};
  const int n = std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai);
  IniEasyTable(kSeveralRows, 0, widths, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  for (int i = 0; i < n; ++i) {
    CWDMaoGan& s = d.m_JinDai[i];
    const int row = i + 1;
    auto real = [&](int col, float* f, float lo, float hi) {
      CETCell* c = AddFloat(row, col, f, "%.2f");
      c->SetLimit(lo, hi);
      return c;
    };
    AddText(row, 1, "%d", row);
    real(2, &s.m_fGaoDu, 0.0f, 10000000.0f)->SetTiShi(kHeightTip);
    real(3, &s.m_fJianJu, 0.001f, 10000000.0f)->SetTiShi(kSpacingTip);
    // A total length shorter than the anchorage, or an anchorage longer than the strip, is refused.
    CETCell* total = real(4, &s.m_fZongChang, s.m_fMaoGuChang, 10000000.0f);
    if (geo) total->SetTiShi("注意：这部分不包括土工布端头构造长度。\n");
    real(5, &s.m_fQingJiao, 0.0f, 10000000.0f);
    real(6, &s.m_fKangLaLi, 0.0f, 10000000.0f)->SetTiShi("土工布或锚杆(索)的强度，提供的筋带力不能超过此值。");
    real(7, &s.m_fMaoGuChang, 0.0f, s.m_fZongChang)
        ->SetTiShi(geo ? "此长度不包括土工布端头构造长度，计算摩阻力需要此参数。" : "计算摩阻力需要此参数。");
    // One field serves both materials: the anchorage perimeter for a geotextile and the anchorage
    // diameter for an anchor. Switching the material keeps the number but changes its meaning.
    real(8, &s.m_fMaoGuZhiJing, 0.0f, 10000000.0f)->SetTiShi("计算摩阻力需要此参数。");
    if (geo) {
      real(9, &s.m_fNianJieQiangDu, 0.0f, 10000000.0f);
      real(10, &s.m_fKangBaZuiXiao, 0.0f, 10000000.0f)->SetTiShi("土工布端头构造部分提供的最小抗拔力。\n");
    } else {
      // The minimum pull-out force is a value of the geotextile's end detail, so anchors show a
      // dash under that title.
      AddText(row, 9, "---");
    }
    // The normal-force factor is the last column in use for either material.
    const int normal = geo ? 11 : 10;
    // A given polyline surface takes no normal-force factor; the stored value is kept and shows
    // again for another surface kind.
    if (d.m_nHuaMian == 2) AddText(row, normal, "---");
    else real(normal, &s.m_fFaXiangXiShu, 0.0f, 1.0f)->SetTiShi(kNormalTip);
  }
  SetHangNum(n);
  return 1;
}

// The design form edits the same strip records but leaves out lengths and tensile strength. Its
// column numbers differ from the checking form: column 4 is the inclination here and the total
// length there.
int CTabJinDai::ReSetCellData_SheJi() {
  CSlipcalData& d = *m_pData;
  ClearEasyTable();
  int widths[] = {0, 50, 60, 60, 60, 70, 80, -1};
  LieWid2LiePos(widths);
  const char* const titles[] = {"序号", "定位高\n度(m)", "水平间\n距(m)", "倾角\n(度)", "锚固直\n径(m)", "法向力发\n挥系数"};
  const int n = std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai);
  IniEasyTable(kSeveralRows, 0, widths, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  for (int i = 0; i < n; ++i) {
    CWDMaoGan& s = d.m_JinDai[i];
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    CETCell* c = AddFloat(row, 2, &s.m_fGaoDu, "%.2f");
    c->SetLimit(0.0f, 10000000.0f);
    c->SetTiShi(kHeightTip);
    c = AddFloat(row, 3, &s.m_fJianJu, "%.2f");
    c->SetLimit(0.001f, 10000000.0f);
    c->SetTiShi(kSpacingTip);
    AddFloat(row, 4, &s.m_fQingJiao, "%.2f")->SetLimit(0.0f, 10000000.0f);
    AddFloat(row, 5, &s.m_fMaoGuZhiJing, "%.2f")->SetLimit(0.0f, 10000000.0f);
    c = AddFloat(row, 6, &s.m_fFaXiangXiShu, "%.2f");
    c->SetLimit(0.0f, 1.0f);
    c->SetTiShi(kNormalTip);
  }
  SetHangNum(n);
  return 1;
}

// With automatic equalising on, an edited value is copied to all strips below it, and those above
// keep theirs. The field is found from the column number, so the two switches must mirror the two
// fill methods.
void CTabJinDai::AfterDataChange(int hang, int lie) {
  CSlipcalData& d = *m_pData;
  const int n = std::clamp(d.m_nJinDaiShu, 0, CSlipcalData::kMaxJinDai);
  // The last row has nothing below it, and column 2 is left out because each strip keeps its own
  // height.
  if (!m_bZiDongXiangDeng || hang < 1 || hang >= n || lie == 2) return;
  const CWDMaoGan& src = d.m_JinDai[hang - 1];
  const bool design = d.m_nMuBiao == 2, geo = d.m_nJinDaiLeiXing == 0;
  // Row numbers start at 1 and records at 0, so index hang is already the next row: an edit in row
  // 2 of 5 reaches records 2, 3 and 4. The source is never among the targets.
  for (int i = hang; i < n; ++i) {
    CWDMaoGan& t = d.m_JinDai[i];
    // Design columns are handled first and the continue skips the checking switch, where the same
    // number can stand for another field.
    if (design) {
      switch (lie) {
        case 3: t.m_fJianJu = src.m_fJianJu; break;
        case 4: t.m_fQingJiao = src.m_fQingJiao; break;
        case 5: t.m_fMaoGuZhiJing = src.m_fMaoGuZhiJing; break;
        case 6: t.m_fFaXiangXiShu = src.m_fFaXiangXiShu; break;
        default: break;
      }
      continue;
    }
    switch (lie) {
      case 3: t.m_fJianJu = src.m_fJianJu; break;
      case 4: t.m_fZongChang = src.m_fZongChang; break;
      case 5: t.m_fQingJiao = src.m_fQingJiao; break;
      case 6: t.m_fKangLaLi = src.m_fKangLaLi; break;
      case 7: t.m_fMaoGuChang = src.m_fMaoGuChang; break;
      case 8: t.m_fMaoGuZhiJing = src.m_fMaoGuZhiJing; break;
      // For anchors this column is only a dash, so there is nothing to copy.
      case 9: if (geo) t.m_fNianJieQiangDu = src.m_fNianJieQiangDu; break;
      case 10:
        // Column 10 is the minimum pull-out force for a geotextile but the normal-force factor for
        // an anchor; the geotextile's factor follows in column 11.
        if (geo) t.m_fKangBaZuiXiao = src.m_fKangBaZuiXiao;
        else t.m_fFaXiangXiShu = src.m_fFaXiangXiShu;
        break;
      case 11: if (geo) t.m_fFaXiangXiShu = src.m_fFaXiangXiShu; break;
      default: break;
    }
  }
}

// Returns the address of the grid's data pointer, not the data, so a caller can also point the
// grid at other data. A null grid or one of another class gives null, which the caller has to test
// before dereferencing.
CSlipcalData** SlopeDataOf(CEasyTableWnd* grid) {
  if (auto* g = dynamic_cast<CSlopeTable*>(grid)) return &g->m_pData;
  if (auto* g = dynamic_cast<CTabJinDaiCanShu*>(grid)) return &g->m_pData;
  if (auto* g = dynamic_cast<CTabJinDai*>(grid)) return &g->m_pData;
  return nullptr;
}
