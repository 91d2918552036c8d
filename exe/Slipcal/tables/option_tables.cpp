// The options grid and the calculation-parameter grid of the slope page.
#include <algorithm>
#include <string>

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "tables/SlopeOptionTables.h"

namespace {

// Builds two label-and-value grids over the same CSlipcalData: the options, and the parameters of
// the calculation those options select. The options grid adds rows as they apply, so its row
// numbers shift. The parameter grid picks one of four forms through CurrentForm and holds rows in
// place by writing --- where a value does not apply. Its AfterDataChange and GetHangLieTiShi
// address rows by number, so moving a row means changing the fill, the corrections and the tips
// together.
const char* const kDistribution[] = {"矩形分布", "倒梯形分布", "多边形分布"};
const char* const kVertical[] = {"av = 2/3ah", "av = ah"};
const char* const kSeismicAt[] = {"土条底部", "土条质心处"};
const char* const kNormal[] = {"是", "否"};
const char* const kJanbuRules[] = {"原清华土力学", "原折线方法中P", "王复来法"};
const char* const kDrawdownNote =
    "注意：根据《碾压式土石坝设计规范SL274-2001》 p64页，\n      库水位降落期用总应力法计算安全系数时：“分子应采用\n"
    "      库水位降落前土条重，分母采用库水位降落后条块重。”\n      程序仅对圆弧滑动计算安全系数考虑此规范条文，\n"
    "      直线、折线滑动、下滑力计算部分不考虑此条文。\n";

bool In(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

// ---- options -------------------------------------------------------------------

// Label and value take one width each, as every slope item has shown them; a
// design code's full name may run past the value cell and is then read in its
// list or its tip.
constexpr int kOptionLabelWidth = 178, kOptionValueWidth = 178;

// row is the last row filled and each optional block raises it, so a row's number depends on the
// choices above it. AfterDataChange counts on the code being row 1 and on the period or the
// purpose following in row 2; a row inserted before them breaks that.
int CTabDiZhen::ReSetCellData() {
  CSlipcalData& d = *m_pData;
  LabelValueColumns(kOptionLabelWidth, kOptionValueWidth, kSeveralRows);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  int row = 0;
  // Entries 1 and 5 name the edition in force.
  CString* codes = m_strGuiFan;
  for (int i = 0; i < 9; ++i) codes[i] = G_strGuiFan[i];
  if (!d.m_nGuiFanBan[1]) codes[1] = "堤防工程设计规范(GB 50286-98)";
  if (!d.m_nGuiFanBan[5]) codes[5] = "建筑边坡工程技术规范(50330--2002)";
  AddText(++row, 1, "采用规范");
  AddInt(row, 2, &d.m_nGuiFan, 9, codes)
      ->SetTiShi("各规范均可分析直线和圆弧滑面；通用方法和碾压式土石坝设计规范(SL274-2001)\n还可分析复杂土层边坡的折线形滑面。");
  if (!In(d.m_nGuiFan, {0, 4, 5, 8})) {
    AddText(++row, 1, "└ 计算工期");
    CETCell* c = AddInt(row, 2, &d.m_nGongQi, 3, G_strJiSuanGongQi);
    if (d.m_nGongQi == 2) c->SetTiShi(kDrawdownNote);
  }
  AddText(++row, 1, "计算目标");
  AddInt(row, 2, &d.m_nMuBiao, d.m_nDataKind == 2 ? 3 : 2, G_strJiSuanYongTu)
      ->SetTiShi("安全系数计算：给定或搜索滑面的安全系数；剩余下滑力计算：直线、折线或圆弧滑面的剩余下滑力；\n锚杆(索)设计：按给定的安全系数设计锚杆(索)。");
  if (d.m_nDataKind == 2 && d.m_nMuBiao == 2) {
    AddText(++row, 1, "└ 安全系数K。");
    CETCell* c = AddFloat(row, 2, &d.m_fKo, "%.3f");
    c->SetLimit(0.01f, 10000.0f);
    c->SetTiShi("锚杆(索)设计参数");
  }
  if (d.m_nMuBiao != 1) {
    int shapes = d.m_bZheXianKeYong ? 3 : 2;
    if (d.m_nMuBiao == 2) {
      shapes = 2;
      // Purpose 2 offers two shapes, so a stored 2 would lie outside the list, and filling the
      // grid rewrites it to 1. This has to come before the AddInt below and before the seismic
      // rows, which test m_nHuaMian.
      if (d.m_nHuaMian == 2) d.m_nHuaMian = 1;
    }
    AddText(++row, 1, "滑裂面形状");
    AddInt(row, 2, &d.m_nHuaMian, shapes, G_strHuaMianXingZhuang)
        ->SetTiShi("粘性土中滑面一般接近圆弧，砂性土中接近直线，存在软弱夹层时为折线。");
  }
  AddText(++row, 1, "岩土参数指标");
  AddInt(row, 2, &d.m_nQiangDuLeiXing, 2, G_strTuCanShuZhiBiao)->SetTiShi("    当试验方法不同时，请选择此参数以便\n输入不同的试验结果。");
  // The row is recorded because it moves: with code 1 and purpose 0 the rows are code, period,
  // purpose, shape and this one, giving 5; with code 0 and purpose 1 the period and the shape drop
  // out and it is 3. AfterDataChange compares the edited row with it.
  m_nQiangDuHang = row;
  AddText(++row, 1, "地震烈度");
  CETCell* lieDu = AddInt(row, 2, &d.m_nLieDu, 4, G_strDiZhenLieDu);
  lieDu->AddReact(4);
  lieDu->SetTiShi("    如果在计算中考虑地震力的作用，\n则选择此参数。");
  if (d.m_nLieDu > 0) {
    // Intensity 0 has no seismic rows, so level 1 uses element 0 and level 3 uses element 2 of the
    // coefficient arrays. Each level up to 5 has its own element: switching levels brings up
    // another stored coefficient instead of overwriting the first. The clamp holds the index to 0
    // to 4.
    const int n = std::clamp(d.m_nLieDu, 1, 5) - 1;
    const bool alphaW = d.m_nGuiFanBan[5] && d.m_nGuiFan == 5;
    if (alphaW) {
      AddText(++row, 1, "├ 综合水平地震系数αw");
      CETCell* c = AddFloat(row, 2, &d.m_fDZAlphaW[n], "%.3f");
      c->SetLimit(0.01f, 10000.0f);
      c->SetTiShi("GB 50330-2013 表5.2.6：7度 0.10g 0.025，0.15g 0.038；8度 0.20g 0.050，0.30g 0.075；9度 0.40g 0.100");
    } else {
      AddText(++row, 1, "├ 地震作用综合影响系数");
      CETCell* c = AddFloat(row, 2, &d.m_fDZZongHe, "%.3f");
      c->SetLimit(0.01f, 10000.0f);
      c->SetTiShi("    此参数影响滑动土体地震力的计算,\n一般取0.25。");
      AddText(++row, 1, "├ 地震作用重要性修正系数");
      c = AddFloat(row, 2, &d.m_fDZZhongYao, "%.3f");
      c->SetLimit(0.01f, 10000.0f);
      c->SetTiShi("JTG B02-2013 表3.2.2：高速公路、一级公路 1.7/1.3，二级公路 1.3/1.0，三级公路 1.0/0.8，四级公路 0.8\n"
                  "注: 公路行业可以参考上表取值, 其他行业请参照相关规定取值");
      AddText(++row, 1, "├水平向地震系数");
      c = AddFloat(row, 2, &d.m_fDZXiShu[n], "%.3f");
      c->SetLimit(0.0f, 100000.0f);
      c->SetTiShi("基本烈度 7、8、9 度：水平地震系数Kh 0.1(0.15)、0.2(0.3)、0.4");
    }
    // Shape 1 gets neither this row nor the next; the normal component below is narrower still and
    // needs shape 0.
    if ((d.m_nHuaMian == 0 || d.m_nHuaMian == 2) && (d.m_nMuBiao == 0 || d.m_nMuBiao == 2)) {
      AddText(++row, 1, "├地震力作用位置");
      AddCheck(row, 2, &d.m_bDZZhiXin, kSeismicAt);
    }
    if (d.m_nHuaMian == 0 && (d.m_nMuBiao == 0 || d.m_nMuBiao == 2)) {
      AddText(++row, 1, "├是否考虑法向分力");
      AddCheck(row, 2, &d.m_bDZFaXiang, kNormal)->SetTiShi("选则'是',考虑水平地震力法向分力对抗滑力的影响，否则，反之。");
    }
    if (d.m_nGuiFan != 5) {
      AddText(++row, 1, d.IsBaPoGuiFan2() ? "├水平加速度系数(ah)分布" : "└水平加速度系数分布");
      CETCell* c = AddInt(row, 2, &d.m_nJiaSuDuFenBu, 3, kDistribution);
      c->AddReact(4);
      const char* tips[] = {"水平加速度分布系数始终为1。", "请交互梯形上下两头的系数,地面以下系数取1.0。",
                            "请交多边形上下两头的系数,地面以下系数取1.0；\n   距离底部0.6H处αi = 1.0+(αm-1)/3。"};
      c->SetTiShi(tips[std::clamp(d.m_nJiaSuDuFenBu, 0, 2)]);
      if (d.m_nJiaSuDuFenBu != 0) {
        const bool trapezoid = d.m_nJiaSuDuFenBu == 1;
        AddText(++row, 1, trapezoid ? "  ├倒梯形上部系数值" : "  └多边形上部系数值");
        c = AddFloat(row, 2, &d.m_fJiaSuDuDing, "%.3f");
        c->SetLimit(0.0f, 1000000.0f);
        c->SetSelectList("2.0,2.5,3.0,4.0,5.0");
        AddText(++row, 1, trapezoid ? "  ├倒梯形下部系数值" : "  └多边形下部系数值");
        c = AddFloat(row, 2, &d.m_fJiaSuDuDi, "%.3f");
        c->SetLimit(0.0f, 1000000.0f);
        c->SetSelectList("1.0,2.0,3.0");
      }
    }
    AddText(++row, 1, "├考虑竖向地震力");
    CETCell* v = AddCheck(row, 2, &d.m_bShuXiangDiZhen);
    // Under alphaW, AfterDataChange sets this switch back to 0 after an edit in column 2, so on
    // the next fill the two rows below take state 0 through the test on m_bShuXiangDiZhen.
    if (alphaW) v->SetState(2);
    AddText(++row, 1, "├竖向加速度系数(av)");
    CETCell* av = AddInt(row, 2, &d.m_nShuXiangJiaSuDu, 2, kVertical);
    AddText(++row, 1, "└竖向地震力遇合系数");
    CETCell* yh = AddFloat(row, 2, &d.m_fShuXiangYuHe, "%.2f");
    yh->SetLimit(0.01f, 10000.0f);
    yh->SetTiShi("竖向地震力遇合系数一般取0.5。");
    if (!d.m_bShuXiangDiZhen) {
      av->SetState(0);
      yh->SetState(0);
    }
  }
  SetHangNum(row);
  return 1;
}

void CTabDiZhen::AfterDataChange(int hang, int lie) {
  if (lie != 2) return;
  CSlipcalData& d = *m_pData;
  // The second row is the period where the code has one, else the purpose:
  // either re-derives the options of a code other than the general method.
  const bool code = hang == 1, second = hang == 2;
  if (code || (second && d.m_nGuiFan != 0)) d.UpdateOptionFlags();
  if (hang == m_nQiangDuHang) d.ApplyQiangDuLeiXing();
  // A new code, or a change in row 2 under a code for which IsBaPoGuiFan2 holds, resets the
  // combined-strength choice from the period: period 2 gives 1, another period gives 0. Edits in
  // other rows leave the choice as it was.
  if ((code || (second && d.IsBaPoGuiFan2())) && d.UseZuHeQiangDu()) d.SetZuHeQiangDu(d.m_nGongQi == 2 ? 1 : 0);
  if (d.m_nGuiFanBan[5] && d.m_nGuiFan == 5) d.m_bShuXiangDiZhen = 0;
}

// ---- calculation parameters ------------------------------------------------------

CTabJiSuanCanShu::Form CTabJiSuanCanShu::CurrentForm() const {
  const CSlipcalData& d = *m_pData;
  // Purposes 0 and 2 share the stability forms and are told apart by shape; another purpose shows
  // the residual form whatever m_nHuaMian holds. Shape values other than 1 and 2 fall to the arc
  // form.
  if (d.m_nMuBiao != 0 && d.m_nMuBiao != 2) return kResidual;
  return d.m_nHuaMian == 1 ? kStraight : d.m_nHuaMian == 2 ? kPolyline : kArc;
}

// Writes the label in either case and puts --- where the value does not apply, so later rows keep
// their numbers. The return is then null: callers that go on with the cell use Limit, test it, or
// pass a constant true for applies.
CETCell* CTabJiSuanCanShu::FloatRow(int row, const char* label, float* value, bool applies, const char* fmt) {
  AddText(row, 1, "%s", label);
  if (!applies) {
    AddText(row, 2, "---");
    return nullptr;
  }
  return AddFloat(row, 2, value, fmt);
}

CETCell* CTabJiSuanCanShu::IntRow(int row, const char* label, int* value, bool applies) {
  AddText(row, 1, "%s", label);
  if (!applies) {
    AddText(row, 2, "---");
    return nullptr;
  }
  return AddInt(row, 2, value);
}

int CTabJiSuanCanShu::ReSetCellData() {
  LabelValueColumns(kOptionLabelWidth, kOptionValueWidth, kSeveralRows);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  switch (CurrentForm()) {
    case kArc: FillArc(); break;
    case kStraight: FillStraight(); break;
    case kPolyline: FillPolyline(); break;
    case kResidual: FillResidual(); break;
  }
  return 1;
}

namespace {

// Accepts the null that FloatRow and IntRow return for a row that does not apply, so the fills can
// set a range in one expression.
void Limit(CETCell* c, float lo, float hi) {
  if (c) c->SetLimit(lo, hi);
}

}  // namespace

// Target t decides which rows are open. Besides the slice width, target 3 takes the centre (rows 4
// and 5), the radius step and bounds (13 to 15) and the minimum rise (24); the radius, the search
// box and the entry and exit rows show ---. The three-point case has a shorter layout of its own
// and returns early.
void CTabJiSuanCanShu::FillArc() {
  CSlipcalData& d = *m_pData;
  const int t = d.m_nYuanHuMuBiao;
  AddText(1, 1, "圆弧稳定计算目标");
  AddInt(1, 2, &d.m_nYuanHuMuBiao, 6, G_strYuanHuMuBiao);
  AddText(2, 1, "圆弧稳定分析方法");
  AddInt(2, 2, &d.m_nYuanHuFangFa, 3, G_strYuanHuFangFa);
  AddText(3, 1, "土条切向分力与滑动方向反向时");
  // The treatment of a reversed slice component can be chosen for method 0 under code 0; other
  // combinations keep the row as --- so that row 4 onward stays put.
  if (d.m_nYuanHuFangFa == 0 && d.m_nGuiFan == 0) AddInt(3, 2, &d.m_bTuTiaoFanXiang, 2, G_strFanXiangFenLi);
  else AddText(3, 2, "---");
  if (d.IsSanDianYuanHu()) {
    // The circle comes from the three points picked in the sketch.
    const int state = d.m_nSanDianZhuangTai[2] == 3 ? 2 : 0;
    for (CETCell* c : {FloatRow(4, "圆心X坐标(m)", &d.m_fYuanXinX, true), FloatRow(5, "圆心Y坐标(m)", &d.m_fYuanXinY, true),
                       FloatRow(6, "半径(m)", &d.m_fBanJing, true)}) {
      c->SetState(state);
      c->SetTiShi("点击右边按钮，支持在左边图形上连续捕捉三个点确定滑弧。");
    }
    Limit(FloatRow(7, "条分法的土条宽度(m)", &d.m_fTuTiaoKuan, true), 0.001f, 10000000.0f);
    SetHangNum(JanbuRows(8));
    return;
  }
  FloatRow(4, "圆心X坐标(m)", &d.m_fYuanXinX, t == 2 || t == 3);
  FloatRow(5, "圆心Y坐标(m)", &d.m_fYuanXinY, t == 2 || t == 3);
  Limit(FloatRow(6, "半径(m)", &d.m_fBanJing, t == 2), 0.001f, 1e10f);
  FloatRow(7, "搜索范围左下角点X(m)", &d.m_fSouXMin, t == 1);
  FloatRow(8, "搜索范围左下角点Y(m)", &d.m_fSouYMin, t == 1);
  FloatRow(9, "搜索范围右上角点X(m)", &d.m_fSouXMax, t == 1);
  FloatRow(10, "搜索范围右上角点Y(m)", &d.m_fSouYMax, t == 1);
  Limit(FloatRow(11, "条分法的土条宽度(m)", &d.m_fTuTiaoKuan, true), 0.001f, 10000000.0f);
  Limit(FloatRow(12, "搜索时的圆心步长(m)", &d.m_fYuanXinBuChang, t != 2 && t != 3), 0.001f, 10000000.0f);
  Limit(FloatRow(13, "搜索时的半径步长(m)", &d.m_fBanJingBuChang, t != 2 && t != 4), 0.001f, 10000000.0f);
  Limit(FloatRow(14, "搜索范围最小半径R(m)", &d.m_fBanJingMin, t == 3), 0.001f, 10000000.0f);
  Limit(FloatRow(15, "搜索范围最大半径R(m)", &d.m_fBanJingMax, t == 3), 0.001f, 10000000.0f);
  FloatRow(16, "圆弧入口起点x(m)", &d.m_fRuKouX0, t == 4);
  FloatRow(17, "圆弧入口终点x(m)", &d.m_fRuKouX1, t == 4);
  FloatRow(18, "圆弧出口起点x(m)", &d.m_fChuKouX0, t == 4);
  FloatRow(19, "圆弧出口终点x(m)", &d.m_fChuKouX1, t == 4);
  Limit(FloatRow(20, "入口搜索步长(m)", &d.m_fRuKouBuChang, t == 4), 0.001f, 10000000.0f);
  Limit(FloatRow(21, "出口搜索步长(m)", &d.m_fChuKouBuChang, t == 4), 0.001f, 10000000.0f);
  FloatRow(22, "搜索圆弧底的上限y(m)", &d.m_fHuDiShang, t == 4);
  FloatRow(23, "搜索圆弧底的下限y(m)", &d.m_fHuDiXia, t == 4);
  Limit(FloatRow(24, In(t, {0, 1, 3}) ? "贴坡圆弧限制最小矢高(m)" : "圆弧限制最小矢高(m)", &d.m_fZuiXiaoShiGao, In(t, {0, 1, 3, 4})),
        0.0f, 10000000.0f);
  SetHangNum(JanbuRows(25));
}

// Adds the two interslice rows starting at row and returns the last row filled, or row - 1 when
// none are added, so the caller can pass the result straight to SetHangNum. Called with 25 it
// returns 26 or 24.
int CTabJiSuanCanShu::JanbuRows(int row) {
  CSlipcalData& d = *m_pData;
  // The interslice rules are not kept in the item file and every load derives
  // them from the shape; offered while that switch holds, a choice would be
  // calculated with once and silently gone after the item is opened again.
  if (d.m_nYuanHuFangFa != 2 || d.m_nJanbuXianShi != 0) return row - 1;
  AddText(row, 1, "├Janbu法条间力计算");
  AddInt(row, 2, &d.m_nJanbuTiaoJianLi, 3, kJanbuRules)
      ->SetTiShi("原清华土力学：条间剪力由推力线求得；原折线方法中P：土条底面法向力计入条间剪力；\n"
                 "王复来法：土条的力平衡与推力线力矩平衡联立求解，未收敛时不给出安全系数。");
  AddText(++row, 1, "└条间力按简化Janbu法求解");
  AddCheck(row, 2, &d.m_bJanbuJianHua)->SetTiShi("先不计条间剪力迭代求安全系数，最后计入一次条间剪力。");
  return row;
}

// Target 0 searches height and angle, 1 searches the angle through a given height, and 2 takes
// both as given. Target 0 therefore shows --- in rows 2 and 3, and target 2 in rows 4 to 7.
// AfterDataChange knows the angle bounds as rows 6 and 7.
void CTabJiSuanCanShu::FillStraight() {
  CSlipcalData& d = *m_pData;
  const int t = d.m_nZhiXianMuBiao;
  AddText(1, 1, "直线稳定计算目标");
  AddInt(1, 2, &d.m_nZhiXianMuBiao, 3, G_strZhiXianMuBiao);
  FloatRow(2, "破裂点的高度(m)", &d.m_fPoLieDianGao, t == 1 || t == 2, "%.5f");
  Limit(FloatRow(3, "破裂面的角度(度)", &d.m_fPoLieJiao, t == 2, "%.5f"), 5.0f, 85.0f);
  Limit(FloatRow(4, "自动搜索时Y坐标增量(m)", &d.m_fYBuChang, t == 0, "%.5f"), 0.01f, 10000000.0f);
  Limit(FloatRow(5, "自动搜索时角度增量(度)", &d.m_fJiaoBuChang, t == 0 || t == 1, "%.5f"), 0.01f, 10000000.0f);
  Limit(FloatRow(6, "自动搜索的最小角度(度)", &d.m_fJiaoMin, t == 0 || t == 1, "%.5f"), 5.0f, 85.0f);
  Limit(FloatRow(7, "自动搜索时最大角度(度)", &d.m_fJiaoMax, t == 0 || t == 1, "%.5f"), 5.0f, 85.0f);
  SetHangNum(7);
}

void CTabJiSuanCanShu::FillPolyline() {
  CSlipcalData& d = *m_pData;
  CWDZheXianSouSuo& s = d.m_ZheXianSouSuo;
  CWDDieDaiCanShu& it = d.m_DieDai;
  // Method 0 alone opens the interslice function and the tolerance for the system of equations;
  // rows 6 and 8 show --- for the other methods.
  const bool mp = d.m_nZheXianFangFa == 0;
  AddText(1, 1, "折线形滑面稳定计算目标");
  AddInt(1, 2, &d.m_nZheXianMuBiao, 2, G_strZheXianMuBiao)->SetTiShi("若是指定滑面，请在滑面交互界面中交互指定的滑面");
  AddText(2, 1, "折线形滑面稳定分析方法");
  AddInt(2, 2, &d.m_nZheXianFangFa, 3, G_strZheXianFangFa, nullptr, G_strZheXianFangFaZhi);
  AddText(3, 1, "是否进行局部极值搜索");
  AddCheck(3, 2, &s.m_bJuBuSouSuo);
  Limit(IntRow(4, "局部极值搜索最大迭代次数", &s.m_nJuBuDieDai, s.m_bJuBuSouSuo), 10.0f, 100000.0f);
  Limit(FloatRow(5, "土条宽度(m)", &d.m_fTuTiaoKuan, true), 0.001f, 10000000.0f);
  AddText(6, 1, "条间力函数类型");
  if (mp) AddInt(6, 2, &it.m_nTiaoJianLi, 2, G_strTiaoJianLiHanShu, nullptr, G_strTiaoJianLiHanShuZhi);
  else AddText(6, 2, "---");
  Limit(FloatRow(7, "非线性方程求解容许误差", &it.m_fRongXu, true, "%.5f"), 0.00001f, 0.1f);
  Limit(FloatRow(8, "非线性方程组求解容许误差", &it.m_fRongXuZu, mp, "%.5f"), 0.00001f, 0.1f);
  Limit(IntRow(9, "方程求解允许的最大迭代次数", &it.m_nDieDaiShu, true), 1.0f, 1000.0f);
  // A given surface needs just the nine rows above and stops here; target 1 goes on with the
  // search settings in rows 10 to 21.
  if (d.m_nZheXianMuBiao != 1) {
    SetHangNum(9);
    return;
  }
  CETCell* c = IntRow(10, "搜索有效滑面数", &s.m_nYouXiaoShu, true);
  c->SetLimit(10.0f, 100000.0f);
  c->SetTiShi("  此处采用随机搜索方法，由滑面的出口点\n开始搜索，直到搜到合适的入口点。");
  AddText(11, 1, "交互滑面起始段夹角范围");
  AddCheck(11, 2, &s.m_bJiaoDuXian)
      ->SetTiShi("  该项指搜索滑面的起始线段，在逆时针方向和顺时\n针方向转动的最大可能取向与水平线的夹角。\n"
                 "夹角以逆时针为负，顺时针为正，如果不进行交\n互，程序自动取值5°和45°。");
  // The assignment is the test: FloatRow gives null while the angle range is switched off, and
  // then neither limit nor tip is set.
  if ((c = FloatRow(12, "与坡线的最小夹角(度)", &s.m_fJiaoDuShang, s.m_bJiaoDuXian))) {
    c->SetLimit(0.0f, 89.0f);
    c->SetTiShi("  此处交互起始线段在逆时针方向的最大转\n角与所在坡面的夹角。");
  }
  if ((c = FloatRow(13, "与水平线最大夹角(度)", &s.m_fJiaoDuXia, s.m_bJiaoDuXian))) {
    c->SetLimit(0.0f, 89.0f);
    c->SetTiShi("  此处交互起始线段在顺时针方向的最大转\n角与水平线的夹角。");
  }
  AddText(14, 1, "交互滑面段长范围");
  AddCheck(14, 2, &s.m_bDuanChangXian);
  Limit(FloatRow(15, "段长最小值(m)", &s.m_fDuanChangMin, s.m_bDuanChangXian), 0.001f, 1000000.0f);
  Limit(FloatRow(16, "段长最大值(m)", &s.m_fDuanChangMax, s.m_bDuanChangXian), 0.001f, 1000000.0f);
  AddText(17, 1, "交互滑面出入口范围");
  AddCheck(17, 2, &s.m_bChuRuKouXian);
  FloatRow(18, "入口点起始x坐标(m)", &s.m_fRuKouX0, s.m_bChuRuKouXian);
  FloatRow(19, "入口点结束x坐标(m)", &s.m_fRuKouX1, s.m_bChuRuKouXian);
  FloatRow(20, "出口点起始x坐标(m)", &s.m_fChuKouX0, s.m_bChuRuKouXian);
  FloatRow(21, "出口点结束x坐标(m)", &s.m_fChuKouX1, s.m_bChuRuKouXian);
  SetHangNum(21);
}

// Target t selects what is entered. Target 1 searches by moving an edge and opens rows 4, 5 and 7;
// 2 solves for a strength and opens rows 4 and 8 and one of 9 and 10; 3 solves for the safety
// factor, so row 3 shows ---.
void CTabJiSuanCanShu::FillResidual() {
  CSlipcalData& d = *m_pData;
  const int t = d.m_nShengYuMuBiao;
  AddText(1, 1, "剩余下滑力计算目标");
  AddInt(1, 2, &d.m_nShengYuMuBiao, 4, G_strXiaHuaLiMuBiao);
  AddText(2, 1, "安全系数使用方法");
  AddInt(2, 2, &d.m_nAnQuanFangFa, 2, G_strAnQuanXiShuMoXing);
  FloatRow(3, "剩余下滑力计算安全系数", &d.m_fShengYuK, t != 3);
  // The edge number runs from 1 to the count of slip segments; max keeps the upper limit at 1 when
  // there are none, so the range is not inverted.
  Limit(IntRow(4, t == 2 || t == 3 ? "可变C，Φ的滑动边号" : "自动搜索时可动的滑动边号", &d.m_nKeDongBian, t == 1 || t == 2), 1.0f,
        static_cast<float>(std::max(d.m_nHuaMianXianShu, 1)));
  IntRow(5, "自动搜索可动边上点数(<=3)", &d.m_nKeDongDianShu, t == 1);
  // A rise of 0.001 or less counts as a straight segment, so the slice width opens once at least
  // one segment within the clamped count is curved.
  bool arcs = false;
  for (int i = 0; i < std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments); ++i)
    arcs = arcs || d.m_HuaMianXian[i].m_fShiGao > 0.001f;
  Limit(FloatRow(6, "圆弧面条分法土条宽度(m)", &d.m_fHuTuTiaoKuan, arcs), 0.01f, 10000000.0f);
  Limit(FloatRow(7, "自动搜索时采用步长(m)", &d.m_fShengYuBuChang, t == 1), 0.01f, 10000000.0f);
  AddText(8, 1, "变化因素");
  if (t == 2) AddInt(8, 2, &d.m_bGaiBianC, 2, G_strBianHuaYinSu);
  else AddText(8, 2, "---");
  // One strength is solved for at a time: m_bGaiBianC at 1 opens the cohesion limit, at 0 the
  // friction limit. CTabHuaMian closes the matching cell of the movable edge by the same values.
  Limit(FloatRow(9, "最大的C (kPa)", &d.m_fCMax, t == 2 && d.m_bGaiBianC == 1), 0.0f, 10000000.0f);
  Limit(FloatRow(10, "最大的Φ (度)", &d.m_fFaiMax, t == 2 && d.m_bGaiBianC == 0), 0.0f, 89.0f);
  SetHangNum(10);
}

void CTabJiSuanCanShu::AfterDataChange(int hang, int) {
  CSlipcalData& d = *m_pData;
  if (d.m_nMuBiao != 0) return;
  const Form f = CurrentForm();
  if (f == kArc) {
    // A reversed range is opened again by one step from its start: with X0 at 20, a step of 1.5
    // and X1 typed as 12, X1 becomes 21.5. The end value is the one that moves, whichever of the
    // two was edited.
    if (d.m_fRuKouX1 < d.m_fRuKouX0) d.m_fRuKouX1 = d.m_fRuKouX0 + d.m_fRuKouBuChang;
    if (d.m_fChuKouX1 < d.m_fChuKouX0) d.m_fChuKouX1 = d.m_fChuKouX0 + d.m_fChuKouBuChang;
    if (d.m_fHuDiXia > d.m_fHuDiShang) d.m_fHuDiXia = d.m_fHuDiShang;
  } else if (f == kStraight && d.m_fJiaoMin > d.m_fJiaoMax) {
    // The value just typed gives way.
    if (hang == 6) d.m_fJiaoMin = d.m_fJiaoMax;
    if (hang == 7) d.m_fJiaoMax = d.m_fJiaoMin;
  }
}

// Tips are looked up by form and row number, so the cases must follow the order of rows in the
// Fill methods. The label column has none.
CString CTabJiSuanCanShu::GetHangLieTiShi(int hang, int lie) {
  if (lie != 2) return "";
  const CSlipcalData& d = *m_pData;
  // Rows another form adds after the ones listed here (the Janbu rules)
  // carry their own tips.
  auto own = [&](const char* past) -> CString {
    const CETCell* c = GetCell(hang, lie);
    if (c && !std::string(c->GetTiShi()).empty()) return c->GetTiShi();
    return past;
  };
  switch (CurrentForm()) {
    case kStraight:
      if (hang == 1)
        return "自动搜索最危险滑裂面：程序按Y坐标增量和角度增量搜索破裂点和破裂面；\n"
               "自动搜索过某点的最危险滑裂面：破裂点给定，程序只按角度增量搜索破裂面。";
      if (hang == 2) return "注意不要超过边坡的高度。";
      if (hang == 3) return "破裂面角度为破裂面与水平面的夹角，破裂面应在边坡内，破裂面角度的最小值为5度。";
      if (hang == 6 || hang == 7) return "该角度为破裂面与水平面的夹角。";
      return hang > 7 ? "无定义" : "";
    case kPolyline:
      switch (hang) {
        case 1:
          return "指定滑面请在滑面交互界面中交互；随机搜索每次的结果不同，\n"
                 "建议多搜索几次，增加有效滑面数，并进行局部极值搜索。";
        case 2: return "简化Bishop法和简化Janbu法计入水平条间力；\n摩根斯顿—普赖斯法计入条间力(法向力和切向力)。";
        case 3: return "在已知滑面附近进行局部极值搜索，可得到更好的结果。";
        case 4:
          return "滑面接近最危险滑面时收敛很快；否则迭代次数决定搜索的精度和速度，\n建议取100次以上。";
        case 7: return "指采用数值方法求解方程时的容许误差。";
        case 8: return "指力方程曲线和力矩方程曲线判定相交的容许误差。";
        case 10:
          return "有效滑面指在边坡范围内(或在给定的出入口范围内)的滑面，\n有效滑面数越多，精度越高，搜索时间越长。";
        case 11: return "程序默认与坡线夹角5度，与水平线夹角45度。";
        case 12: return "与坡线的顺时针夹角。\n";
        case 13: return "与水平线的顺时针夹角。\n";
        case 14: return "程序默认值为1/3~1/2坡高之间；也可用户交互。\n";
        case 17: return "给定出入口范围时，只在此范围内搜索；否则在整个边坡范围内搜索。";
        default: return "";
      }
    case kResidual:
      switch (hang) {
        case 1:
          return "计算剩余下滑力：按给定的安全系数计算滑面的剩余下滑力；\n"
                 "自动搜索最危险滑动面：滑面部分已知时搜索最危险的滑动面；\n"
                 "已知安全系数计算C,Φ：安全系数和滑面位置已知时反算C或Φ；\n"
                 "计算安全系数：求剩余下滑力为0时的安全系数。";
        case 3: return "安全系数影响每一条块的剩余下滑力。";
        case 4:
          return d.m_nShengYuMuBiao == 2 ? "注意：所选滑动边的参数取值须为\"取滑面\"，即该边的C,Φ取自滑面数据。" : "";
        case 5: return "计算量随点数按几何级数增长，程序最多采用3个点。";
        case 6: return "滑面中的圆弧按此宽度分成直线段计算。";
        case 7: return "步长越小精度越高，计算越慢。";
        default: return hang > 10 ? "无定义" : "";
      }
    case kArc:
    default: {
      const char* const slices =
          "土条宽度影响计算结果，土条过宽误差较大，一般取0.5m左右；\n"
          "可先用较宽的土条搜索，再缩小搜索范围并用较窄的土条计算。";
      const char* const range = "搜索范围可先取大一些，求得近似圆心后再缩小范围搜索。";
      // The three-point layout has to be told apart because its rows from 7 on hold other values
      // than the full form: row 7 is the slice width there but a search-box corner here, and row 8
      // may be the first Janbu row.
      const bool threePoint = d.IsSanDianYuanHu();
      switch (hang) {
        case 1:
          return "建议先自动搜索，求得近似圆心后，再在其附近给定范围搜索。\n"
                 "注意：自动搜索的范围有限，其最小安全系数不一定是最危险的。";
        case 2:
          return "瑞典条分法不计条间力；简化Bishop法计入水平条间力，计算较慢；Janbu法计入条间力，计算较慢。\n"
                 "Janbu法和简化Bishop法有时因理论原因不收敛，可改选其他方法。";
        case 3:
          return "土条重力的切向分力与滑动方向相反时，可看作减小下滑力，\n也可看作增大抗滑力，两种处理得到的安全系数不同。";
        case 4:
        case 5:
        case 6: return threePoint ? "点击右边按钮，支持在左边图形上连续捕捉三个点确定滑弧。" : "";
        case 7: return threePoint ? slices : range;
        default: break;
      }
      if (threePoint) return own("无定义");
      switch (hang) {
        case 8:
        case 9:
        case 10: return range;
        case 11: return slices;
        case 12: return "搜索时圆心每次移动的距离。";
        case 13: return "搜索时半径每次增加的长度。";
        case 16:
        case 18: return "注意：起点值不能大于终点值!\n";
        case 17:
        case 19: return "注意：终点值不能小于起点值!\n";
        case 20: return "搜索时入口点每次移动的距离。";
        case 21: return "搜索时出口点每次移动的距离。";
        case 22: return "搜索圆弧最低点(弧底)y坐标的上限。";
        case 23: return "搜索圆弧最低点(弧底)y坐标的下限。";
        case 24:
          return d.m_nYuanHuMuBiao == 4 ? "圆弧与出入口点连线之间的最小距离(矢高)，用于避免搜索到退化的圆弧。"
                                        : "圆弧与坡线两交点之间的最小矢高，用于避免搜索到退化的圆弧。";
        // Rows past 24 exist when JanbuRows has added them, and own then returns the tips set on
        // their cells; otherwise it falls back to the text passed in.
        default: return hang > 24 ? own("无定义") : "";
      }
    }
  }
}
