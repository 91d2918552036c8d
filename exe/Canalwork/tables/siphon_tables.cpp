// The inverted-siphon item's grids: flow and section, friction, transitions,
// the segment count and the structure segments, with the fix-ups that keep the
// structure parts following the section and the axis direction.
#include <cmath>

#include "canalworkengine/siphon.h"
#include "tables/CanalTables.h"

namespace {
const char* const kTargets[] = {"计算流量", "设计截面"};
const char* const kShapes[] = {"圆形", "矩形"};
const char* const kTransitions[] = {"无", "反弯扭曲面形", "1/4圆弧形", "方头形", "直线扭曲面形"};
const char* const kMiddleKinds[] = {"直管", "折管", "弯管", "闸槽", "拦污栅", "其他结构"};
// Entry for entry with kMiddleKinds, and passed to the same AddInt call: the fourth name, 闸槽, goes
// with the value 5. Add a name and its value together, or the later names pair with the wrong
// kinds.
const char* const kMiddleValues[] = {"2", "3", "4", "5", "6", "7"};
const char* const kInletKinds[] = {"进口修圆", "进口直角", "进口切角", "管身直接插入挡土墙"};
const char* const kTurns[] = {"顺时针方向", "逆时针方向"};
const char* const kXiButtonTip = "点击右侧按钮查看计算依据。";

int Count(const CDaoHongXiHydroData& d) { return d.m_nSegmentCount; }
// The count indexes m_Segments and the part arrays, so each loop over the segments checks it
// first. With 0, or more than kMaxSegments, the callers return without touching a segment.
bool CountUsable(int n) { return n >= 1 && n <= CDaoHongXiHydroData::kMaxSegments; }
}  // namespace

// Sets the height of the inlet's mouth from the pipe size. Kinds 0 to 2 add the vertical
// projection m_fB: a size of 3 with m_fB = 2 gives 5. Kind 3 is a pipe pushed into the wall at an
// angle, so its mouth is the oblique cut, size over cosine: 3 at -30 degrees gives 3 / 0.866 =
// 3.46.
void SiphonInletOpening(CDaoHongXiHydroData& d) {
  CJinShuiKou& in = d.Inlet();
  // Near 90 degrees either way the cosine is practically zero and the quotient would explode, so
  // within 0.001 degree of it the plain size is kept. The segment grid accepts both -90 and 90, so
  // this case can be typed.
  if (in.m_nKind != 3) in.m_fH = d.m_fSize + in.m_fB;
  else if (std::fabs(std::fabs(in.m_fInsertAngle) - 90.0f) < 0.001f) in.m_fH = d.m_fSize;
  else in.m_fH = d.m_fSize / std::cos(in.m_fInsertAngle * 3.1415927f / 180.0f);
}

// Walks from inlet to outlet and hands each part the direction in which the one before it ends.
// dir carries the value: a pipe, fold or bend takes it as its start, works out its own end, and
// that end becomes the new dir. Gate slots, trash racks and other structures pass it on unchanged.
void SiphonDirectionChain(CDaoHongXiHydroData& d, bool askInlet) {
  const int n = Count(d);
  if (!CountUsable(n)) return;
  float dir = 0;
  for (int i = 0; i < n; ++i) {
    CBaseStructureData* part = nullptr;
    switch (d.m_Segments[i].m_nKind) {
      case DHX_JINSHUIKOU:
        // With askInlet the inlet updates its own record through GetEndDirection. Without it the
        // direction is read from the inlet's fields and nothing is written to them: the insertion
        // angle for kind 3, zero for the others.
        if (askInlet) {
          d.Inlet().GetEndDirection();
          dir = d.Inlet().m_fEndDirection;
        } else {
          dir = d.Inlet().m_nKind == 3 ? d.Inlet().m_fInsertAngle : 0.0f;
        }
        continue;
      case DHX_CHUSHUIKOU: d.Outlet().m_fStartDirection = dir; continue;
      // Each kind of part has its own array, indexed by the segment's number: a bend in segment 4
      // is m_WanGuan[4], however many bends come before it.
      case DHX_ZHIGUAN: part = &d.m_ZhiGuan[i]; break;
      case DHX_ZHEGUAN: part = &d.m_ZheGuan[i]; break;
      case DHX_WANGUAN: part = &d.m_WanGuan[i]; break;
      default: continue;
    }
    part->m_fStartDirection = dir;
    part->GetEndDirection();
    dir = part->m_fEndDirection;
  }
}

// Builds the rows for the chosen target and shape. Target 0 takes a given section and asks for its
// size; otherwise the section is to be designed, and the grid asks for discharge and a trial
// velocity instead. The row count follows: 8 for a given circle, 10 for a rectangle to be
// designed.
int CSiphonFlowTable::ReSetCellData() {
  ClearEasyTable();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 190, 300, -1};
  IniEasyTable(1, 0, columns, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  int row = 0;
  Choice(row, "计算目标:", &d->m_nTarget, 2, kTargets);
  AddText(++row, 1, "断面型式:");
  // Its button opens nothing; pressing it only rebuilds the grid.
  AddCheck(row, 2, &d->m_nSectionShape, kShapes)->SetButton(1, 99);
  const bool design = d->m_nTarget != 0, rectangle = d->m_nSectionShape == 1;
  if (design) {
    Limited(row, "设计流量Q(m3/s)", &d->m_fDesignQ, 0, 1000000);
    CETCell* c = Limited(row, "初步拟定适宜流速(m/s)", &d->m_fTrialVelocity, 0.001f, 100);
    c->SetButton(1, 10);
    Tip(c, "点右边按钮可计算不淤流速用于参考。\n管身断面的大小，主要以通过设计\n流量时要求的控制流速而定。一般\n取1.5~2.5m/s。"
           "对于含沙水流，则\n按流速大于管内挟沙流速进行核算。\n");
    if (rectangle) Limited(row, "矩形截面的宽高比", &d->m_fWidthHeightRatio, 0.001f, 1000);
  } else if (rectangle) {
    Limited(row, "矩形截面净高度h(m)", &d->m_fSize, 0.001f, 100);
    Limited(row, "矩形截面净底宽b(m)", &d->m_fWidth, 0.001f, 100);
  } else {
    Limited(row, "圆形截面内直径D(m)", &d->m_fSize, 0.001f, 100);
  }
  Number(row, "上游水位高程(m)", &d->m_fUpWaterLevel);
  Number(row, "下游水位高程(m)", &d->m_fDownWaterLevel);
  Number(row, "上游渠底高程(m)", &d->m_fUpBedLevel);
  CETCell* c = Limited(row, "管道的等值粗糙高度K(mm)", &d->m_fRoughnessK, 0, 100000);
  c->SetButton(1, 30);
  Tip(c, "表征结构表面的粗糙程度，单位mm。\n其值的参考资料比较多，应根据实际情况确定。\n程序中给出了《水工设计手册》中的资料，\n点击右侧按钮，可以查阅该值");
  c = Limited(row, "水的运动粘滞系数ν(10^-6~ m^2~/s)", &d->m_fNu, 0, 100000);
  c->SetButton(1, 40);
  Tip(c, "点右边按钮，可以查阅该值。");
  SetHangNum(row);
  return 1;
}

// Copies the shared flow data into the structure parts, which hold their own water levels and
// diameters. The levels are copied before the count is checked, so they reach the inlet and outlet
// even when the segments can't be walked.
void CSiphonFlowTable::AfterDataChange(int, int) {
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return;
  d->Inlet().m_fWaterLevel = d->m_fUpWaterLevel;
  d->Outlet().m_fWaterLevel = d->m_fDownWaterLevel;
  const int n = Count(*d);
  if (!CountUsable(n)) return;
  for (int i = 0; i < n; ++i) switch (d->m_Segments[i].m_nKind) {
      case DHX_JINSHUIKOU: SiphonInletOpening(*d); break;
      case DHX_CHUSHUIKOU: d->Outlet().m_fD = d->m_fSize; break;
      case DHX_ZHIGUAN: d->m_ZhiGuan[i].m_fD = d->m_fSize; break;
      case DHX_ZHEGUAN: d->m_ZheGuan[i].m_fD = d->m_fSize; break;
      case DHX_WANGUAN:
        // The bend gets its new diameter before its coefficient is recalculated. A fold takes just
        // the size here and keeps its coefficient.
        d->m_WanGuan[i].m_fD = d->m_fSize;
        d->m_WanGuan[i].JiSuanXiLocal();
        break;
      default: break;
    }
}

int CSiphonFrictionTable::ReSetCellData() {
  ClearEasyTable();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 120, 360, -1};
  // The lists offer the formulas' pictures; the texts name them where a picture is missing.
  static const char* const lambdaFormulas[] = {"λ=0.25[lg(3.7×4R/K)]^-2~", "λ=0.11(K/4R)^0.25~", "λ=8g/C^2~"};
  // Entry for entry with lambdaFormulas. The order also gives m_nLambdaFormula its meaning: index
  // 2 is λ=8g/C², the value tested below before the Chezy rows are shown.
  static const int lambdaPictures[] = {2140, 2141, 2139};
  static const char* const chezyFormulas[] = {"C=R^y~/n, y=1/6", "C=R^y~/n, y=2.5√n-0.13-0.75√R(√n-0.1)"};
  static const int chezyPictures[] = {2135, 2134};
  IniEasyTable(1, 0, columns, nullptr);
  AddReact(5, canal_tables::kRebuild);
  int row = 0;
  AddText(++row, 1, "计算沿程阻力系数λ");
  AddCheck(row, 2, &d->m_bCalcLambda);
  if (d->m_bCalcLambda == 1) {
    Label(row, "水流状态", "紊流平方摩阻区");
    // A laminar flow has its own friction law, so no formula is offered for it;
    // the Chezy route is for the fully rough zone alone.
    if (d->m_nFlowState != LIUTAI_CENGLIU) {
      AddText(++row, 1, "λ的计算公式");
      AddInt(row, 2, &d->m_nLambdaFormula, 3, lambdaFormulas, lambdaPictures);
    }
    if (d->m_nFlowState == LIUTAI_WENLIU_CUCAO && d->m_nLambdaFormula == 2) {
      AddText(++row, 1, "谢才系数C计算公式");
      AddInt(row, 2, &d->m_nChezyFormula, 2, chezyFormulas, chezyPictures);
      CETCell* c = Limited(row, "管道的粗糙系数n", &d->m_fN, 0, 100000, "%.5f");
      c->SetButton(1, 20);
      Tip(c, "点右边按钮，可以查阅该值。");
    }
  } else {
    Limited(row, "沿程阻力系数", &d->m_fLambda, 0.001f, 1, "%.5f");
  }
  SetHangNum(row);
  return 1;
}

int CSiphonTransitionTable::ReSetCellData() {
  ClearEasyTable();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 290, -1};
  IniEasyTable(8, 0, columns, nullptr);
  AddReact(5, canal_tables::kRebuild);
  AddReact(5, canal_tables::kSketch);
  int row = 0;
  const char* const reference = "参考《水力计算手册》1980年";
  Tip(Choice(row, "进口渐变段型式", &d->m_nInletTransition, 5, kTransitions), reference);
  Tip(Limited(row, "├进口渐变段局部阻力系数", &d->m_fInletTransitionXi, 0, 100, "%.5f"),
      d->m_nInletTransition == 4 ? "0.05~0.3" : "该参数与进口渐变段型式选项有关，\n同时允许交互。\n参考《水力计算手册》");
  Tip(Limited(row, "├进口渐变段始端流速v1(m/s)", &d->m_fV1, 0, 1000), "可采用上游渠道断面平均流速。");
  Limited(row, "└进口渐变段末端流速v2(m/s)", &d->m_fV2, 0, 1000);
  Tip(Choice(row, "出口渐变段型式", &d->m_nOutletTransition, 5, kTransitions), reference);
  Tip(Limited(row, "├出口渐变段局部阻力系数", &d->m_fOutletTransitionXi, 0, 100, "%.5f"),
      d->m_nOutletTransition == 4 ? "0.3~0.5" : "该参数与出口渐变段型式选项有关，\n同时允许交互。\n参考《水力计算手册》");
  Tip(Limited(row, "├出口渐变段始端流速v(m/s)", &d->m_fV, 0, 1000), "可采用管道出口处流速。");
  // The upper limit is m_fV as it stands while the grid is built: with v = 2.5 the end velocity
  // accepts 0 to 2.5. A new v moves this limit at the next rebuild.
  Tip(Limited(row, "└出口渐变段末端流速v3(m/s)", &d->m_fV3, 0, d->m_fV), "可采用下游渠道断面平均流速。");
  SetHangNum(row);
  return 1;
}

// Rows 1 and 5 hold the two type choices, and a change there loads that type's usual coefficient.
// Edits in the other rows leave the coefficients alone, so a value typed in row 2 or 6 stands.
// Inserting a row above row 5 means changing these numbers.
void CSiphonTransitionTable::AfterDataChange(int hang, int) {
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return;
  // Indexed like kTransitions, from 无 with a coefficient of 0. Index 4, 直线扭曲面形, gives 0.1 at the
  // inlet and 0.4 at the outlet, both inside the ranges shown in their tips.
  static const float inlet[] = {0, 0.1f, 0.15f, 0.3f, 0.1f};
  static const float outlet[] = {0, 0.2f, 0.25f, 0.75f, 0.4f};
  if (hang == 1 && d->m_nInletTransition >= 0 && d->m_nInletTransition < 5) d->m_fInletTransitionXi = inlet[d->m_nInletTransition];
  if (hang == 5 && d->m_nOutletTransition >= 0 && d->m_nOutletTransition < 5) d->m_fOutletTransitionXi = outlet[d->m_nOutletTransition];
}

int CSiphonSegmentCountTable::ReSetCellData() {
  ClearEasyTable();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  int widths[] = {0, 150, 180, -1};
  LieWid2LiePos(widths);
  IniEasyTable(1, 0, widths, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  m_nLast = d->m_nSegmentCount - 1;
  AddText(1, 1, "结构段数");
  CETCell* c = AddInt(1, 2, &d->m_nSegmentCount);
  c->SetLimit(2, CDaoHongXiHydroData::kMaxSegments);
  c->SetTiShi("最大段数不超过100。");
  SetHangNum(1);
  return 1;
}

// Moves the outlet to the new last segment; m_nLast still holds its index from before the edit.
// Going from 5 to 7 segments turns segment 4 into a straight pipe and segment 6 into the outlet.
// m_nLast must be at least 1, because segment 0 is the inlet and must not become a pipe.
void CSiphonSegmentCountTable::AfterDataChange(int, int) {
  CDaoHongXiHydroData* d = m_pData;
  const int n = d ? d->m_nSegmentCount : 0;
  if (!CountUsable(n)) return;
  // The former outlet becomes a pipe; the last segment is the outlet now.
  if (m_nLast >= 1 && m_nLast < CDaoHongXiHydroData::kMaxSegments && m_nLast != n - 1)
    d->m_Segments[m_nLast].m_nKind = DHX_ZHIGUAN;
  d->m_Segments[n - 1].m_nKind = DHX_CHUSHUIKOU;
  for (int i = 0; i < n; ++i)
    if (d->m_Segments[i].m_nKind == DHX_ZHIGUAN) d->m_ZhiGuan[i].m_fD = d->m_fSize;
  // A count change edits no inlet field, so the inlet's record is left as it is.
  SiphonDirectionChain(*d, false);
  m_nLast = n - 1;
}

int CSiphonSegmentTable::ReSetCellData() {
  ClearEasyTable();
  // Cleared before the early returns, so a grid without segments leaves m_first empty and
  // AfterDataChange does nothing.
  m_first.clear();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  int widths[] = {0, 50, 150, 130, -1};
  LieWid2LiePos(widths);
  IniEasyTable(1, 0, widths, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  const int n = Count(*d);
  if (!CountUsable(n)) return 1;
  d->Inlet().m_nOption = 0;
  int row = 0;
  auto line = [&](const char* label, float* v, float low, float high, const char* fmt = "%.3f") {
    AddText(++row, 2, "%s", label);
    CETCell* c = AddFloat(row, 3, v, fmt);
    c->SetLimit(low, high);
    return c;
  };
  auto xi = [&](float* v, int code, const char* tip) {
    CETCell* c = line("└局部阻力系数ξ", v, 0, 1000, "%.5f");
    if (code) c->SetButton(1, code);
    c->SetTiShi(tip);
  };
  for (int i = 0; i < n; ++i) {
    m_first.push_back(row + 1);
    AddText(++row, 1, "第%d段", i + 1);
    AddText(row, 2, "结构类型");
    // A local copy, since the first and last segments are drawn as inlet and outlet whatever kind
    // is stored for them, and the stored kind is not altered here.
    int kind = d->m_Segments[i].m_nKind;
    if (i == 0) {
      AddText(row, 3, "进水口");
      kind = DHX_JINSHUIKOU;
    } else if (i == n - 1) {
      AddText(row, 3, "出水口");
      kind = DHX_CHUSHUIKOU;
    } else {
      AddInt(row, 3, &d->m_Segments[i].m_nKind, 6, kMiddleKinds, nullptr, kMiddleValues);
    }
    switch (kind) {
      case DHX_JINSHUIKOU: {
        CJinShuiKou& in = d->Inlet();
        AddText(++row, 2, "├进水口类型");
        AddInt(row, 3, &in.m_nKind, 4, kInletKinds);
        if (in.m_nKind == 0) {
          line("├修圆部分的水平投影a(m)", &in.m_fA, 0.001f, 1000);
          line("├修圆部分的垂直投影b(m)", &in.m_fB, 0.001f, 1000);
        } else if (in.m_nKind == 2) {
          line("├切角的水平投影a(m)", &in.m_fA, 0.001f, 1000);
          line("├切角的垂直投影b(m)", &in.m_fB, 0.001f, 1000);
        } else if (in.m_nKind == 3) {
          line("├管身插入角度(度)", &in.m_fInsertAngle, -90, 90)->SetTiShi("取值从-90度到90度。");
        }
        xi(&in.m_fXi, 10, "点击右侧按钮参考该值。");
        break;
      }
      case DHX_CHUSHUIKOU: xi(&d->Outlet().m_fXi, 60, "点击右侧按钮参考该值。"); break;
      case DHX_ZHIGUAN: line("├管段长度(m)", &d->m_ZhiGuan[i].m_fLength, 0.001f, 1000000); break;
      case DHX_ZHEGUAN: {
        CZheGuan& z = d->m_ZheGuan[i];
        line("├左段轴线长度(m)", &z.m_fA, 0.001f, 1000);
        line("├右段轴线长度(m)", &z.m_fB, 0.001f, 1000);
        line("├折管的折角α(度)", &z.m_fTheta, 1, 360)->SetTiShi("从折管的起始轴线逆时针转到终止轴线的角度。\n");
        xi(&z.m_fXi, 20, kXiButtonTip);
        break;
      }
      case DHX_WANGUAN: {
        CWanGuan& w = d->m_WanGuan[i];
        AddText(++row, 2, "弯道方向");
        AddCheck(row, 3, &w.m_bLeftTurn, kTurns)->SetTiShi("从起始截面到终止截面的方向。\n只考虑圆弧情况。");
        line("├弯道轴线的转弯半径R(m)", &w.m_fR, 0.001f, 1000000);
        line("├弯道的圆心角α(度)", &w.m_fTheta, 0, 360)->SetTiShi("从起始截面沿圆弧到终止截面的夹角，为正值\n");
        xi(&w.m_fXi, 30, kXiButtonTip);
        break;
      }
      case DHX_ZHACAO: xi(&d->m_ZhaCao[i].m_fXi, 0, "0.05~0.20之间，一般用0.1。"); break;
      case DHX_LANWUSHAN: xi(&d->m_LanWuShan[i].m_fXi, 40, "点击右侧按钮计算该值。"); break;
      default:
        // The remaining kind has no part array of its own: its length and coefficient sit in the
        // segment record itself.
        line("├本段长度(m)", &d->m_Segments[i].m_fLength, 0, 1000000);
        xi(&d->m_Segments[i].m_fXi, 0, "");
        break;
    }
  }
  // The outlet's entry marks the grid's end: a change there belongs to no segment.
  m_first.back() = row;
  SetHangNum(row);
  return 1;
}

// Finds the edited segment from m_first, the starting rows noted when the grid was built. With
// m_first = {1, 4, 7}, row 5 belongs to segment 1, while row 7 belongs to none and leaves seg at
// -1. The segment's derived values are then refreshed.
void CSiphonSegmentTable::AfterDataChange(int hang, int) {
  CDaoHongXiHydroData* d = m_pData;
  if (!d || m_first.empty()) return;
  const int n = static_cast<int>(m_first.size());
  int seg = -1;
  for (int i = 0; i + 1 < n; ++i)
    if (hang >= m_first[static_cast<size_t>(i)] && hang < m_first[static_cast<size_t>(i) + 1]) seg = i;
  if (seg == 0) {
    CJinShuiKou& in = d->Inlet();
    if (hang == m_first[0] + 1) {
      struct Defaults { float xi, a, b, angle; };
      // Indexed by the inlet kind, for kinds 0 to 2. Kind 3 is set separately: it clears both
      // projections, starts at -30 degrees and keeps the coefficient already there.
      static const Defaults kDefaults[] = {{0.1f, 2, 2, 0}, {0.5f, 0, 0, 0}, {0.25f, 2, 2, 0}};
      if (in.m_nKind >= 0 && in.m_nKind < 3) {
        const Defaults& f = kDefaults[in.m_nKind];
        in.m_fXi = f.xi;
        in.m_fA = f.a;
        in.m_fB = f.b;
        in.m_fInsertAngle = f.angle;
      } else if (in.m_nKind == 3) {
        in.m_fA = in.m_fB = 0;
        in.m_fInsertAngle = -30;
      }
    }
    SiphonInletOpening(*d);
  } else if (seg > 0) {
    // For a fold and a bend alike the coefficient is the fifth row: the type row, three rows of
    // geometry, then ξ. A segment starting at row 4 has it at row 8. Adding a row to either layout
    // in ReSetCellData shifts this offset.
    const int coefficientRow = m_first[static_cast<size_t>(seg)] + 4;
    switch (d->m_Segments[seg].m_nKind) {
      case DHX_ZHIGUAN: d->m_ZhiGuan[seg].m_fD = d->m_fSize; break;
      case DHX_ZHEGUAN:
        // A coefficient typed by hand stands until the bend itself changes.
        if (hang != coefficientRow) d->m_ZheGuan[seg].JiSuanXiLocal();
        d->m_ZheGuan[seg].m_fD = d->m_fSize;
        break;
      case DHX_WANGUAN:
        if (hang != coefficientRow) d->m_WanGuan[seg].JiSuanXiLocal();
        d->m_WanGuan[seg].m_fD = d->m_fSize;
        break;
      default: break;
    }
  }
  // Runs whichever row was edited, because a new kind or angle in one segment turns the axis of
  // those after it.
  SiphonDirectionChain(*d);
}

int CSiphonSedimentTable::ReSetCellData() {
  ClearEasyTable();
  CDaoHongXiHydroData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 180, 272, -1};
  IniEasyTable(1, 0, columns, nullptr);
  AddReact(5, canal_tables::kRebuild);
  int row = 0;
  Tip(Limited(row, "沉降泥沙颗粒的直径d(mm)", &d->m_fSedimentD, 0.000001f, 100), "沉降泥沙粒径的大小决定了计算泥沙沉降速度的公式。");
  // Each grain class has its own fall-velocity formula and asks for what it uses.
  const int grain = d->Get_W0id();
  // Class 1 asks for the viscosity and class 2 for the temperature; any other class shows neither
  // row.
  if (grain == 1) {
    CETCell* c = Limited(row, "动力粘滞系数μ(g*s/cm2)*1e-5", &d->m_fMu, 0.001f, 10, "%.5f");
    c->SetButton(1, 10);
    Tip(c, "点击右边按钮，可参考该值。注意单位的换算。");
  }
  // The lower limit is the water's unit weight at build time, so with γw = 1 a grain lighter than
  // 1 is refused.
  Tip(Limited(row, "泥沙颗粒么重γs(g/cm3)", &d->m_fGammaS, d->m_fGammaW, 100), "一般为2.65g/cm3。");
  Limited(row, "水的么重γw(g/cm3)", &d->m_fGammaW, 0.001f, 100);
  if (grain == 2) Limited(row, "温度(℃)", &d->m_fTemperature, -50, 100);
  Number(row, "泥沙沉降速度ω(cm/s)", &d->m_fOmega)->SetState(ETCELL_STATE_READONLY);
  Tip(Limited(row, "挟沙水流中含沙量ρ(%)", &d->m_fRho, 0.001f, 1000), "以重量百分比计算。");
  Tip(Limited(row, "挟沙粒径d75(mm)", &d->m_fD75, 0.00001f, 100), " 以重量计小于该粒径的沙占75%。");
  Number(row, "挟沙流速Vnp(m/s)", &d->m_fVnp)->SetState(ETCELL_STATE_READONLY);
  SetHangNum(row);
  return 1;
}
