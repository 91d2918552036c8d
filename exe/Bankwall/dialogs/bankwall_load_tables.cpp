// The lateral-pressure, combination and earthquake grids of the loads page.
#include <algorithm>
#include <cmath>

#include "dialogs/BankwallTables.h"
#include "murus/jpdtq_maogan.h"

namespace {

// Binds a cell to the model's own float, shown with three decimals and limited to low..high. The
// cell is returned so that callers can go on to set a state or a pick list; a null hint leaves the
// cell without a tip.
CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, "%.3f");
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

// Gives the calculation method of a type 14 or 15 wall and -1 for everything else, including a
// wall whose cast fails. Callers compare the result with 0 and 1, so -1 drops out of their special
// cases without a separate test.
int ColumnMethod(const CJPDTQ_Base& w) {
  const auto* a = dynamic_cast<const CJPDTQ_MaoGan_Base*>(&w);
  return a && (w.m_nType == 14 || w.m_nType == 15) ? a->m_LiZhu.m_nMethod : -1;
}

const char kBeta2Hint[] =
    "    可按《建筑边坡工程技术规范》(GB 50330-2013)表9.2.2取值。\n    锚杆挡墙侧向岩土压力修正系数β2。\n"
    "┌────┬────┬─────────┬─────────┐\n"
    "│锚杆类型│  非预应力锚杆      │    预应力锚杆                     │\n"
    "├────┼────┼────┬────┼────┬────┤\n"
    "│        │土层锚杆│自由段为│自由段为│自由段为│自由段为│\n"
    "│岩层类别│        │土层的岩│岩层的岩│土层时  │岩层时  │\n"
    "│        │        │石锚杆  │石锚杆  │        │        │\n"
    "├────┼────┼────┼────┼────┼────┤\n"
    "│   β2  │1.1-1.2 │1.1-1.2 │  1.0   │1.2-1.3 │  1.1   │\n"
    "└────┴────┴────┴────┴────┴────┘\n";
const char kSoilIncreaseHint[] =
    "    可按《建筑地基基础设计规范》(GB50007-2011)第6.7.3取值。\n主动土压力增大系数，土坡高度小于5m时宜取1.0；高度为5~8m时宜\n"
    "取1.1；高度大于8m时宜取1.2。\n";
const char kBeta1Hint2013[] =
    "   根据建坡规范2013：7.2.3、7.2.4。\n┌──────┬───┬───┬─────┬─────┐\n"
    "│ 岩体类型   │  Ⅰ  │  Ⅱ  │   Ⅲ    │   Ⅳ    │\n├──────┼───┼───┼─────┼─────┤\n"
    "│ 修正系数β1│ 1.30 │ 1.30 │1.30-1.45 │1.45-1.55 │\n└──────┴───┴───┴─────┴─────┘\n";
const char kBeta1HintOld[] =
    "┌──────┬─────┬─────┬─────┬─────┐\n│ 岩体类型   │    Ⅰ    │    Ⅱ    │   Ⅲ    │   Ⅳ    │\n"
    "├──────┼─────┼─────┼─────┼─────┤\n│ 折减系数β1│0.30-0.45 │0.40-0.55 │0.50-0.65 │0.65-0.85 │\n"
    "└──────┴─────┴─────┴─────┴─────┘\n";
const char kKhHint[] =
    "┌────┬─────┬─────┬────┐\n│基本烈度│    7     │    8     │   9    │\n"
    "├────┼─────┼─────┼────┤\n│   Kh   │0.1(0.15) │0.2(0.3)  │  0.4   │\n└────┴─────┴─────┴────┘\n";
// Holds the above-water and below-water rows together, so both angle cells of the earthquake grid
// can show the same text.
const char kAngleHint2013[] =
    "《建筑边坡工程技术规范》(GB 50330-2013)表6.2.11  地震角 ρ\n"
    "┌────┬────┬────┬────┬────┬────┐\n│        │  7度   │  7度   │  8度   │  8度   │  9度   │\n"
    "│        │ 0.10g  │ 0.15g  │ 0.20g  │ 0.30g  │ 0.40g  │\n├────┼────┼────┼────┼────┼────┤\n"
    "│  水上  │  1.5°  │  2.3°  │  3.0°  │  4.5°  │  6.0°  │\n├────┼────┼────┼────┼────┼────┤\n"
    "│  水下  │  2.5°  │  3.8°  │  5.0°  │  7.5°  │ 10.0°  │\n└────┴────┴────┴────┴────┴────┘\n";
const char kAboveHint[] =
    "┌────┬───┬───┬───┐\n│基本烈度│  7   │  8   │  9   │\n├────┼───┼───┼───┤\n"
    "│水上地震角│ 1.5  │ 3.0  │ 6.0  │\n└────┴───┴───┴───┘\n";
const char kBelowHint[] =
    "┌────┬───┬───┬───┐\n│基本烈度│  7   │  8   │  9   │\n├────┼───┼───┼───┤\n"
    "│水下地震角│ 2.5  │ 5.0  │ 10.0 │\n└────┴───┴───┴───┘\n";

}  // namespace

// ---- lateral pressure -------------------------------------------------------------------------------------

int CLateralPressureTable::ReSetCellData() {
  // Clearing comes before the null test, so a table without a model ends up empty and does not
  // keep cells of the previous one.
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  int widths[] = {0, 140, 80, 140, 80, -1};
  LieWid2LiePos(widths);
  IniEasyTable(3, 0, widths, nullptr);
  AddUpdateReacts();
  const bool anchored = w->IsMaoGanDTQ(), rock = w->m_nBianPoType == JP_YANZHI;
  const char* factorHint = anchored ? kBeta2Hint : (!rock ? kSoilIncreaseHint : nullptr);
  // The grid is two independent panels: columns 3 and 4 are filled downwards by right, columns 1
  // and 2 by left. Each counter is raised just before its row is written, so optional rows leave
  // no gaps.
  int right = 0;
  if (!rock) {
    AddText(++right, 3, "土压力计算方法");
    const int column = ColumnMethod(*w);
    static const char* const kMethods[] = {"库仑", "朗肯", "静止", "修正库仑", "修正朗肯"};
    static const char* const kRankine[] = {"朗肯"};
    static const char* const kOne[] = {"1"};
    // With the two-stage slope option the method is displayed but cannot be changed here, and the
    // stored value is not overridden.
    if (w->IsSelErJieZhiPo()) {
      AddInt(right, 4, &w->m_nTuYaLiMethod)->SetState(ETCELL_STATE_DISABLE);
    } else if (column == 0 || column == 1) {
      // Column methods 0 and 1 work with Rankine pressure only, so building the grid writes that
      // choice into the model and offers a list of one. Any other method stored before is lost.
      w->m_nTuYaLiMethod = JP_LANGKEN;
      AddInt(right, 4, &w->m_nTuYaLiMethod, 1, kRankine, nullptr, kOne)->SetState(ETCELL_STATE_READONLY);
    } else {
      AddInt(right, 4, &w->m_nTuYaLiMethod, 5, kMethods);
    }
    // The copy has to follow the branches above, since one of them may just have replaced the
    // method.
    w->m_nTuYaLiFangFa = w->m_nTuYaLiMethod;
    const int m = w->m_nTuYaLiMethod;
    // At-rest pressure takes no increase factor, so its row is left out.
    if (m != JP_JINGZHI) {
      AddText(++right, 3, anchored ? "侧向岩土压力修正系数" : "主动岩土压力增大系数");
      Real(*this, right, 4, &w->m_fZengDaXiShu, 1, 100, factorHint);
    }
    // The limited-fill option belongs to plain Coulomb without the search. Ticking it brings in a
    // second factor, held apart from the general one.
    if (m == JP_KULUN && !w->m_bKuLunSouSuo) {
      AddText(++right, 3, "有限范围填土土压力");
      AddCheck(right, 4, &w->m_bYouXianTianTu)
          ->SetTiShi("    注意：根据《建筑边坡工程技术规范》(GB 50330-2013)\n公式(6.2.8)，有限范围填土土压力没有考虑地表荷载的影响。\n");
      if (w->m_bYouXianTianTu) {
        AddText(++right, 3, " └增大系数");
        Real(*this, right, 4, &w->m_fZengDaXiShu2, 1, 100,
             "\t《建筑边坡工程技术规范GB 50330-2013》7.1.1、7.2.5规定： \n抗震烈度为7度及7度以下地区取1.3、建筑物位于岩土质边坡塌滑区、\n"
             "土质边坡1倍边坡高度高度范围的边坡工程取1.3。");
      }
    } else if (m == JP_LANGKEN) {
      // The surcharge method is not a choice of the user here; it follows from the pressure
      // method. Rankine and JP_ERJIE set 1, modified Rankine sets 0, and the remaining methods
      // leave the stored value as it is.
      w->m_nChaoZaiFangFa = 1;
      static const char* const kCuts[] = {"等效超载法", "规范附录法"};
      static const char* const kCutValues[] = {"0", "1"};
      AddText(++right, 3, "放坡计算方法");
      AddInt(right, 4, &w->m_nFangPoMethod, 2, kCuts, nullptr, kCutValues)
          ->SetTiShi("1. 等效超载法：把放坡转换为等效的超载（三角形荷载、局部均载）\n   计算放坡土压力；"
                     "2. 规范附录法：根据《建筑边坡工程技术规范 GB50330-2012》\n   附录B.0.3之规定计算放坡土压力。");
    } else if (m == JP_XZ_KULUN) {
      // Modified Coulomb excludes both the search and limited fill. The flags are cleared in the
      // model, not just hidden, so they stay off if plain Coulomb is chosen again.
      w->m_bKuLunSouSuo = 0, w->m_bYouXianTianTu = 0;
    } else if (m == JP_XZ_LANGKEN) {
      w->m_nChaoZaiFangFa = 0;
    } else if (m == JP_ERJIE) {
      w->m_nChaoZaiFangFa = 1;
    }
  } else {
    AddText(++right, 3, "岩石压力计算方法");
    static const char* const kRock[] = {"主动", "静止", "修正"};
    if (w->IsSelErJieZhiPo()) AddInt(right, 4, &w->m_nYanShiYaLiMethod)->SetState(ETCELL_STATE_DISABLE);
    else AddInt(right, 4, &w->m_nYanShiYaLiMethod, 3, kRock);
    const int m = w->m_nYanShiYaLiMethod;
    // Of the three listed choices, only at-rest pressure (1) goes without the increase factor.
    if (m == 0 || m == 2 || m == 3) {
      AddText(++right, 3, "主动岩土压力增大系数");
      Real(*this, right, 4, &w->m_fZengDaXiShu, 1, 100, anchored ? kBeta2Hint : nullptr);
      if (w->m_bQiangBeiJGM) {
        AddText(++right, 3, "增大系数");
        Real(*this, right, 4, &w->m_fZengDaXiShu2, 1, 100,
             "    有外倾结构面岩石压力增大系数。\n\t《建筑边坡工程技术规范GB 50330-2013》7.1.1、7.2.5规定： \n"
             "抗震烈度为7度及7度以下地区取1.3、建筑物位于岩土质边坡塌滑区、\n岩质边坡0.5倍边坡高度范围的边坡工程取1.15。");
      }
    }
    // The two editions use β1 differently and keep it in separate fields. Under the 2013 one it is
    // a correction of active pressure with table values above 1; otherwise it reduces at-rest
    // pressure with values below 1. Changing edition therefore does not carry a value of one kind
    // into the other.
    if (m == 2) {
      if (w->IsGuiFan2013()) {
        AddText(++right, 3, "主动岩石压力修正系数β1");
        Real(*this, right, 4, &w->m_fXiuZhengBeta1, 0, 100, kBeta1Hint2013);
      } else {
        AddText(++right, 3, "静止侧压力折减系数β1");
        Real(*this, right, 4, &w->m_fJingZhiBeta1, 0, 100, kBeta1HintOld);
      }
    }
  }
  // The value list makes the stored number differ from the list position: the second entry is kept
  // as 4, not 1.
  if (anchored && !w->IsSelErJieZhiPo()) {
    static const char* const kForms[] = {"三角形", "上三角下矩形"};
    static const char* const kFormValues[] = {"0", "4"};
    AddText(++right, 3, "岩土压力分布");
    AddInt(right, 4, &w->m_nYaLiFenBu, 2, kForms, nullptr, kFormValues);
  }
  if (w->m_nType == 14 || w->m_nType == 15) {
    AddText(++right, 3, "被动岩土压力折减系数");
    Real(*this, right, 4, &w->m_fBeiDongZheJian, 0, 1);
  }

  int left = 0;
  AddText(++left, 1, "场地环境");
  if (!rock) {
    static const char* const kSites[] = {"一般地区", "浸水地区", "一般抗震地区", "浸水抗震地区"};
    AddInt(left, 2, &w->m_nHuanJing, 4, kSites);
  } else {
    static const char* const kSites[] = {"一般地区", "一般抗震地区"};
    static const char* const kSiteValues[] = {"0", "2"};
    // A rock slope knows the dry sites only.
    if (w->m_nHuanJing == 1) w->m_nHuanJing = 0;
    // Site 3, immersed and seismic, becomes 2, so the earthquake half of the choice survives. Both
    // replacements must come before the cell is added, because its list knows only the values 0
    // and 2.
    if (w->m_nHuanJing == 3) w->m_nHuanJing = 2;
    AddInt(left, 2, &w->m_nHuanJing, 2, kSites, nullptr, kSiteValues);
  }
  // The wall top level has to stay the first of these rows. The site takes row 1, so the top lands
  // in row 2, and AfterDataChange recognises it by that position.
  if (w->IsJinShui()) {
    AddText(++left, 1, "墙顶标高(m)"), Real(*this, left, 2, &w->m_fQiangDingBiaoGao, -100000, 100000);
    // The upper limit is the wall top as it stands when the grid is built. A later change of the
    // top is dealt with in AfterDataChange.
    AddText(++left, 1, "墙背常年水位标高(m)"), Real(*this, left, 2, &w->m_fShuiWei_Nei, -100000, w->m_fQiangDingBiaoGao);
    AddText(++left, 1, "墙面常年水位标高(m)"), Real(*this, left, 2, &w->m_fShuiWei_Wai, -100000, w->m_fQiangDingBiaoGao);
    static const char* const kWater[] = {"水土分算", "水土合算"};
    static const char* const kWaterValues[] = {"1", "0"};
    AddText(++left, 1, "水的考虑方法");
    AddInt(left, 2, &w->m_nShuiMethod, 2, kWater, nullptr, kWaterValues);
  }
  // The longer panel decides the row count, as either may be the taller one.
  SetHangNum(std::max(left, right));
  return 1;
}

void CLateralPressureTable::AfterDataChange(int hang, int lie) {
  CJPDTQ_Base* w = m_pModel;
  if (w && hang == 2 && lie == 2) {
    // Lowering the wall top pulls both water levels down with it. With a new top of 10 m, a level
    // of 12 becomes 10, while 10.0005 is within the 0.001 tolerance and stays.
    if (w->m_fShuiWei_Nei - w->m_fQiangDingBiaoGao > 0.001f) w->m_fShuiWei_Nei = w->m_fQiangDingBiaoGao;
    if (w->m_fShuiWei_Wai - w->m_fQiangDingBiaoGao > 0.001f) w->m_fShuiWei_Wai = w->m_fQiangDingBiaoGao;
  }
  // The base handler runs last, so it already finds the corrected levels in the model.
  CBankwallTable::AfterDataChange(hang, lie);
}

// Tells whether the chosen pressure method needs Ko at all. For soil these are list positions 2 to
// 4 (at-rest, modified Coulomb, modified Rankine); for rock they are 1 and 2 (at-rest, modified).
// ReSetCellData greys the inputs when the answer is false.
bool CRestPressureCoefTable::InUse() const {
  const CJPDTQ_Base* w = m_pModel;
  if (!w) return false;
  if (w->m_nBianPoType == JP_TUZHI) return w->m_nTuYaLiMethod >= 2 && w->m_nTuYaLiMethod <= 4;
  return w->m_nYanShiYaLiMethod == 1 || w->m_nYanShiYaLiMethod == 2;
}

int CRestPressureCoefTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const bool rock = w->m_nBianPoType == JP_YANZHI, use = InUse();
  static const char* const kSoilTitles[] = {"岩土\n层号", "有效内摩擦角\nφ'(度)", "静止土压力\n系数Ko", "静止土压力系数\n估算公式"};
  static const char* const kRockTitles[] = {"岩土\n层号", "泊松比ν", "静止岩石压力\n系数Ko", "静止岩石压力系数\n估算公式"};
  int widths[] = {0, 40, 100, 80, 140, -1};
  LieWid2LiePos(widths);
  // Rock is a single layer. Soil shows at most five, and the clamp also turns a negative count
  // into an empty grid; the model's own count is not altered.
  const int n = rock ? 1 : std::clamp(w->m_nTuCengNum, 0, 5);
  IniEasyTable(n, 0, widths, rock ? kRockTitles : kSoilTitles);
  SetTitleHeight(35);
  AddUpdateReacts();
  if (rock) {
    CYanCeng& y = w->m_YanCeng;
    AddText(1, 1, "1");
    // A Ko typed in directly needs no Poisson's ratio, so dashes replace the input. The 0.999
    // limit keeps the divisor 1 - ν above zero.
    CETCell* nu = y.m_nK0Type == 1 ? AddText(1, 2, "---") : Real(*this, 1, 2, &y.m_fMu, 0, 0.999f, "    宜采用实测数据或当地经验数据。\n");
    if (!use) {
      AddText(1, 3, "---");
    } else if (y.m_nK0Type == 1) {
      Real(*this, 1, 3, &y.m_fK0, 0, 100);
    } else {
      // A ratio of 1 or more is no rock's (the cell takes at most 0.999): the stored Ko is kept.
      if (y.m_fMu < 1) y.m_fK0 = y.m_fMu / (1 - y.m_fMu);
      // Shows the value just stored in the model: ν = 0.2 gives 0.2 / 0.8 = 0.250.
      AddText(1, 3, "%.3f", double(y.m_fK0));
    }
    static const char* const kModes[] = {"K0 = ν/(1-ν)", "直接交互"};
    CETCell* mode = AddInt(1, 4, &y.m_nK0Type, 2, kModes);
    if (!use) nu->SetState(ETCELL_STATE_DISABLE), mode->SetState(ETCELL_STATE_DISABLE);
    SetHangNum(1);
    return 1;
  }
  for (int i = 0; i < n; ++i) {
    CDTQ_TuCeng& t = w->m_TuCeng[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    CETCell* phi = t.m_nK0 == 2 ? AddText(r, 2, "---") : Real(*this, r, 2, &t.m_fFaiYouXiao, 0, 100000);
    // The angle is held in degrees. For φ' = 30 the sine is 0.5, so mode 0 shows 0.500 and mode 1
    // shows 0.450. These results are only displayed; m_fK0 keeps the value typed under mode 2.
    const float s = std::sin(t.m_fFaiYouXiao * 3.14159265f / 180);
    if (!use) AddText(r, 3, "---");
    else if (t.m_nK0 == 2) Real(*this, r, 3, &t.m_fK0, 0, 100000);
    else AddText(r, 3, "%.3f", double(t.m_nK0 == 0 ? 1 - s : 0.95f - s));
    static const char* const kModes[] = {"K0 = 1 - sin(φ')", "K0 = 0.95 - sin(φ')", "直接交互"};
    CETCell* mode = AddInt(r, 4, &t.m_nK0, 3, kModes);
    mode->SetTiShi("\t   静止土压力系数宜由试验确定。当无试验条件时，\n对砂土可取0.34-0.45，对粘性土可取0.5-0.7。也可用\n"
                   "下述经验公式估算：\n砂性土  K0 = 1 - sin(φ')\n粘性土  K0 = 0.95 - sin(φ')");
    if (!use) phi->SetState(ETCELL_STATE_DISABLE), mode->SetState(ETCELL_STATE_DISABLE);
  }
  SetHangNum(n);
  return 1;
}

// ---- load combinations ------------------------------------------------------------------------------------

int CCombinationCountTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  // These are running column positions already, unlike the widths in other tables, so
  // LieWid2LiePos is not called.
  const int cols[] = {0, 140, 440, -1};
  IniEasyTable(1, 0, cols, nullptr);
  AddUpdateReacts();
  AddText(1, 1, "荷载组合数");
  CETCell* c = AddInt(1, 2, &w->m_nZuHeNum);
  c->SetLimit(1, 8);
  c->SetSelectList("1,2,3,4,5,6,7,8");
  c->SetTiShi("荷载组合数最多为8个。");
  SetHangNum(1);
  return 1;
}

int CCombinationTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const bool anchored = w->IsMaoGanDTQ();
  const int n = std::clamp(w->m_nZuHeNum, 0, 8);
  static const char* const kTitles[] = {"序号", "组合名称", "组合系数"};
  // Anchored walls have no combination factor, so their layout ends after the name column and the
  // third title has no place.
  int anchoredCols[] = {0, 40, 400, -1}, cols[] = {0, 40, 330, 70, -1};
  LieWid2LiePos(anchored ? anchoredCols : cols);
  IniEasyTable(n, 0, anchored ? anchoredCols : cols, kTitles);
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  const int custom = std::clamp(w->m_nWaiLiNum, 0, 5);
  for (int i = 0; i < n; ++i) {
    CDTQ_HeZaiZuHe& z = w->m_ZuHe[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    AddCString(r, 2, &z.m_strZuHeMing)
        ->SetTiShi("    组合名称可根据包含的荷载类型命名,\n例如\"组合Ⅲ\"，但组合中包含的荷载与\n选择的挡土墙类型有关，比如只有地震\n"
                   "地区的挡土墙，才会有地震力。");
    if (!anchored) {
      CETCell* f = Real(*this, r, 3, &z.m_fZuHeXiShu, 0, 100, "  用于该组合中所有附加力(类型为可变荷载或偶然荷载)。");
      // The factor acts on custom loads of variable (1) or accidental (2) type. It can be edited
      // only if at least one custom load in use has such a type in combination i; with no custom
      // loads it is disabled.
      bool variable = false;
      for (int k = 0; k < custom; ++k) variable = variable || w->m_WaiLi[k].m_nZuHeZhi[i] == 1 || w->m_WaiLi[k].m_nZuHeZhi[i] == 2;
      if (!variable) f->SetState(ETCELL_STATE_DISABLE);
    }
    // The first twenty records, in use or kept behind the count, carry the combination's
    // factors, so a load added later starts with them.
    for (int j = 0; j < std::min(20, int(CDTQ_Base::kMaxWaiLi)); ++j)
      w->m_WaiLi[j].m_fXiShuA[i] = z.m_fZuHeXiShu, w->m_WaiLi[j].m_fXiShuB[i] = z.m_fXiShuA;
  }
  SetHangNum(n);
  return 1;
}

int CCombinationLoadTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  static const char* const kTitles[] = {"序号", "荷载名称", "荷载类型", "是否参与", "分项系数"};
  int cols[] = {0, 40, 180, 80, 70, 70, -1};
  LieWid2LiePos(cols);
  IniEasyTable(1, 0, cols, kTitles);
  SetTitleHeight(35);
  AddReact(ETCELL_REACT_MESSAGE, bankwall::kTableUpdate, 0, 0);
  // The selected combination is clamped to a valid record, because k indexes both the combinations
  // and the per-combination arrays of each custom load.
  const int k = std::clamp(m_nZuHe, 0, CDTQ_Base::kMaxZuHe - 1);
  CDTQ_HeZaiZuHe& z = w->m_ZuHe[k];
  const int builtIn = std::clamp(z.m_nHeZaiNum, 0, CDTQ_HeZaiZuHe::kItems);
  const int custom = std::clamp(w->m_nWaiLiNum, 0, 5);
  static const char* const kTypes[] = {"永久荷载", "可变荷载", "偶然荷载"};
  // These column methods find the embedment from the passive pressure in front.
  const int column = ColumnMethod(*w);
  // Zero means load 4 has no row; real rows start at 1.
  m_nLoad4Row = 0;
  int r = 0;
  // One index covers both kinds of load: built-in ones first, then custom ones at j - builtIn.
  for (int j = 0; j < builtIn + custom; ++j) {
    // A skipped load uses up no row, so row and load index drift apart. If only load 1 is skipped,
    // load 4 sits in row 4 and not 5, which is why its row is recorded.
    if (w->IsHeZaiLueGuo(j)) continue;
    ++r;
    if (j == 4) m_nLoad4Row = r;
    AddText(r, 1, "%d", r);
    if (j < builtIn) {
      AddText(r, 2, "%s", w->m_nType == 13 && j == 9 ? "地震引起的岩土侧压力" : z.m_strHeZaiName[j].GetString())
          ->SetState(ETCELL_STATE_READONLY);
      // The record keeps a built-in load's type as its text; the read-only list shows that entry.
      m_nLeiXing[j] = 0;
      // Text that matches no entry leaves 0, the permanent type. The index lives in a member
      // because the cell is given its address.
      for (int t = 0; t < 3; ++t)
        if (z.m_aLeiXing[j] == kTypes[t]) m_nLeiXing[j] = t;
      AddInt(r, 3, &m_nLeiXing[j], 3, kTypes)->SetState(ETCELL_STATE_READONLY);
      // For column methods 0 and 1, load 10 must take part. It is ticked in the model and its box
      // locked, as are the boxes of the first five loads, though those keep their stored state.
      const bool forced = column >= 0 && column <= 1 && j == 10;
      if (forced) z.m_bCanYu[j] = 1;
      CETCell* part = AddCheck(r, 4, &z.m_bCanYu[j]);
      if (j <= 4 || forced) part->SetState(ETCELL_STATE_READONLY);
      CETCell* f = Real(*this, r, 5, &z.m_fFenXiang[j], 0, 100);
      if (w->m_nType == 13 && j == 0) f->SetTiShi("结构自重影响梁内力及整体稳定");
      else if (j == 5 || (w->m_nType == 13 && j == 9)) f->SetState(ETCELL_STATE_READONLY);
      if (!z.m_bCanYu[j]) f->SetState(ETCELL_STATE_DISABLE);
    } else {
      // A custom load stores type, participation and factor separately for each combination, hence
      // the index k. The type set here also decides whether CCombinationTable opens its factor
      // cell.
      CDTQ_WaiLi& c = w->m_WaiLi[j - builtIn];
      AddText(r, 2, "%s", c.m_strName[0].GetString())->SetState(ETCELL_STATE_READONLY);
      AddInt(r, 3, &c.m_nZuHeZhi[k], 3, kTypes);
      AddCheck(r, 4, &c.m_bCanYu[k]);
      CETCell* f = Real(*this, r, 5, &c.m_fFenXiang[k], 0, 100);
      if (!c.m_bCanYu[k]) f->SetState(ETCELL_STATE_DISABLE);
    }
  }
  SetHangNum(r);
  return 1;
}

void CCombinationLoadTable::AfterDataChange(int hang, int lie) {
  CJPDTQ_Base* w = m_pModel;
  // Testing m_nLoad4Row first keeps row 0 from matching when load 4 is not listed. Column 5 is the
  // partial factor.
  if (w && m_nLoad4Row && hang == m_nLoad4Row && lie == 5) {
    CDTQ_HeZaiZuHe& z = w->m_ZuHe[std::clamp(m_nZuHe, 0, CDTQ_Base::kMaxZuHe - 1)];
    // Loads 5 and 9 follow load 4: entering 1.2 there gives all three 1.2. This is how the
    // read-only factor of load 5 gets its value.
    z.m_fFenXiang[5] = z.m_fFenXiang[9] = z.m_fFenXiang[4];
  }
  CBankwallTable::AfterDataChange(hang, lie);
}

// ---- earthquake -------------------------------------------------------------------------------------------

int CSeismicTable::ReSetCellData() {
  ClearEasyTable();
  CJPDTQ_Base* w = m_pModel;
  if (!w) return 1;
  const int cols[] = {0, 180, 280, -1};
  IniEasyTable(1, 0, cols, nullptr);
  AddUpdateReacts();
  CDiZhenPara& d = w->m_DiZhen;
  const bool seismic = w->IsDiZhen() != 0;
  static const char* const kIntensities[] = {"不考虑", "7度", "8度", "9度"};
  AddText(1, 1, "地震烈度");
  CETCell* level = AddInt(1, 2, &w->m_nLieDu, 4, kIntensities);
  if (!seismic) level->SetState(ETCELL_STATE_DISABLE);
  // The list counts from "not considered", the stored index from 7 degrees, so 8 degrees is 2 in
  // the list and 1 here. Choosing "not considered" leaves the last index in place.
  if (w->m_nLieDu > 0 && w->m_nLieDu <= 3) d.m_nD = w->m_nLieDu - 1;
  // Without a usable intensity the grid stops after its first row. This also guarantees that k
  // below lies in 0 to 2.
  if (!seismic || w->m_nLieDu <= 0 || w->m_nLieDu > 3) {
    SetHangNum(1);
    return 1;
  }
  // Kh and both angles are kept per intensity, so switching from 7 to 8 degrees shows another set
  // and leaves the first untouched.
  const int k = w->m_nLieDu - 1;
  const bool building = w->m_nBiaoZhun == 4;
  AddText(2, 1, "重要性修正系数Ci"), Real(*this, 2, 2, &d.m_fZhongYao, 0, 100);
  AddText(3, 1, "综合影响系数Cz"), Real(*this, 3, 2, &d.m_fCz, 0, 100);
  AddText(4, 1, "水平地震系数Kh"), Real(*this, 4, 2, &d.m_fKh[k], 0, 100, kKhHint);
  AddText(5, 1, "水上地震角(度)"), Real(*this, 5, 2, &d.m_fJiaoShang[k], 0, 180, building ? kAngleHint2013 : kAboveHint);
  AddText(6, 1, "水下地震角(度)"), Real(*this, 6, 2, &d.m_fJiaoXia[k], 0, 180, building ? kAngleHint2013 : kBelowHint);
  static const char* const kForms[] = {"矩形", "倒梯形"};
  AddText(7, 1, "水平地震作用沿墙高分布形式");
  AddInt(7, 2, &d.m_nFenBu, 2, kForms)->SetTiShi("选择矩形分布时，φiw = 1。");
  // Only the inverted trapezoid has the ratios a and b, which makes nine rows instead of seven.
  // With the rectangle their stored values remain but are not shown.
  if (d.m_nFenBu == 1) {
    AddText(8, 1, "倒梯形分布图上部系数a");
    CETCell* a = Real(*this, 8, 2, &d.m_fFenBuA, 0, 100, "系数a：      ");
    a->SetSelectList("2.0, 2.5, 3.0, 4.0, 5.0");
    AddText(9, 1, "倒梯形分布图下部系数b");
    CETCell* b = Real(*this, 9, 2, &d.m_fFenBuB, 0, 100, "系数b：           ");
    b->SetSelectList("1.0, 2.0, 3.0");
    SetHangNum(9);
  } else {
    SetHangNum(7);
  }
  return 1;
}
