// The cement-soil, rigid and granular pile tables.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "tables/PileTables.h"

namespace {

constexpr float kBig = 10000000.0f;    // the common upper bound of lengths and values
constexpr float kSmall = 100000.0f;    // the rigid list's bound
constexpr float kHuge = 1e10f;
constexpr float kLeastModulus = 0.001f;

const char kOriginWidening[] = "    坐标原点为地面起始点，向右\n为正，向左为负。";
const char kOriginToe[] = "    坐标原点为左侧坡脚点，向右\n为正，向左为负。";
const char kHintPartial[] = "    通过改变此参数，可模拟\n局部加固的情况。";
const char kHintAboveGround[] = "    当此高度超出坡面时，自动按坡面的高度计算。";
const char kHintZoneRa[] = "Ra－单桩竖向承载力特征值(kN)。";

const char kHintRigidCapList[] =
    "注意：存在刚性承台时，\n     按路堤底部宽度布置桩，按实体基础方法计算地基承载力，\n"
    "     参考《公路桥涵地基与基础设计规范JTGD63-2007》；\n     不存在刚性承台时， \n"
    "     按路堤底部宽度布置桩，采用复合地基方法验算地基承载力，\n     参考《公路和城市道路设计手册》（上海市政）。\n";
const char kHintRigidCapZones[] =
    "注意：存在刚性承台时，\n     按刚性桩布置范围的实体基础方法计算地基承载力，\n"
    "     参考《公路桥涵地基与基础设计规范JTGD63-2007》；\n     不存在刚性承台时， \n"
    "     采用复合地基方法验算地基承载力，\n     参考《公路和城市道路设计手册》（上海市政）。\n";
const char kHintAngle[] = "一般为桩基所穿过土层的加权平均内摩擦角的1/4。";

const char* KindHint(int kind) {
  switch (kind) {
    case kPilePTC: return "预应力混凝土薄壁管桩";
    case kPilePHC: return "预应力高强混凝土管桩";
    case kPilePCC: return "现浇混凝土大直径管桩";
    default: return nullptr;
  }
}
const char* OuterDiameterHint(int kind) {
  if (kind == kPilePTC) return "桩外径宜为0.3-0.5m。";
  if (kind == kPilePCC) return "桩外径宜为1.0-1.5m。";
  return nullptr;
}
const char* WallHint(int kind) {
  if (kind == kPilePTC) return "壁厚宜为60-100mm。";
  if (kind == kPilePCC) return "壁厚宜为120-200mm。";
  return nullptr;
}

// ---- the cells of the lists and zone grids --------------------------------------------------
// Every pile list and zone grid is a table of cells below; one builder reads them, so
// a rule (a limit, a refused 0, a greyed cell) is written once for all pile kinds.

enum PileCellFlag : unsigned {
  kPositive = 1u << 0,      // refuses 0 and below (the layout divides by it; no pile has no size)
  kLeastLow = 1u << 1,      // lower limit kLeastModulus instead of 0
  kNoLimit = 1u << 2,
  kBelowSpacing = 1u << 3,  // upper limit: the zone's spacing when the grid is built
  kGreyNoCap = 1u << 4,     // greyed without a rigid cap
  kGreyFormula = 1u << 5,   // greyed under the stress-ratio composite form (no button then)
  kGreySolid = 1u << 6,     // greyed for the solid pile kinds
  kRefresh = 1u << 7,       // a change rebuilds the page's tables
  kKindList = 1u << 8,      // the drop-down lists the pile kinds, not the layout forms
  kCapCheck = 1u << 9,      // the rigid-cap flag of the data object
  kSizeCaption = 1u << 10,  // the caption names the size of the pile kind
  kRoadButton = 1u << 11,   // the button only for road items
  kDamWall = 1u << 12,      // a dam's pipe-pile wall: above 0 and below half the diameter (its settlement
                            // divides by the wall's section)
};

// Which list rows are built.
enum PileRowWhen { kAlways, kPlaced, kAboveGround, kRoadOnly, kWideningOnly, kHollowOnly };

template <class Rec>
struct PileCell {
  const char* caption = nullptr;          // the list caption or the grid's column title
  int width = 0;                          // grid column width
  float Rec::*value = nullptr;            // a number of the zone, or
  int Rec::*choice = nullptr;             // a drop-down of the zone, or
  float CSoftSoilData::*start = nullptr;  // the layout start of the data object
  float high = kBig;
  unsigned flags = 0;
  const char* hint = nullptr;
  const char* (*hintOf)(int kind) = nullptr;
  const char* format = "%.3f";
  int button = 0;
  PileRowWhen when = kAlways;
};

// What a builder needs besides the cells: the table, the object it edits, the page
// item (its type picks rows) and the table's refused-0 list.
struct PileCells {
  CEasyTableWnd& table;
  CSoftSoilData* data;
  const CSoftSoilData* item;
  std::function<CETCell*(CETCell*)> positive;
  int kind = kPilePTC;  // the pile kind of the row being built
};

CString StartHintFor(bool widening) {
  CString hint = "注意:\n";
  hint += widening ? kOriginWidening : kOriginToe;
  return hint;
}

// Column borders, as IniEasyTable takes them, from the widths (the first one 0).
std::vector<int> Borders(std::initializer_list<int> widths) {
  std::vector<int> pos(widths);
  pos.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(pos.data());
  return pos;
}

const std::vector<int> kListBorders = Borders({0, 220, 220});
// The band above the cement-soil and granular lists (and the drain list).
constexpr int kListTitleHeight = 30;
const std::vector<int> kRoadListBorders = Borders({0, 140, 80, 140, 80});
const std::vector<int> kZoneCountBorders = Borders({0, 140, 50, 150, 60});
const std::vector<int> kRigidZoneCountBorders = Borders({0, 140, 50, 150, 60, 120, 60});

// The borders, the first row count and the change message every pile table sends.
void StartTable(CEasyTableWnd& t, int rows, const int* positions, ETTitles titles = nullptr) {
  t.IniEasyTable(rows, 0, positions, titles);
  if (titles.HasTitleRow()) t.m_nTitleHeight = 40;
  t.AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
}

CETCell* AddCapCheck(CEasyTableWnd& t, int hang, int lie, CSoftSoilData* d, const char* hint) {
  CETCell* c = t.AddCheck(hang, lie, &d->m_bRigidCap, G_strYesNo);
  c->SetTiShi(hint);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  return c;
}

bool Applies(const PileCells& cx, PileRowWhen when) {
  switch (when) {
    case kPlaced: return !cx.item->IsSimpleSubgrade();
    case kAboveGround: return !cx.item->IsSimpleSubgrade() && !cx.item->IsComplexSubgrade();
    case kRoadOnly: return cx.item->IsRoadItem();
    case kWideningOnly: return cx.item->IsWidening();
    case kHollowOnly: return IsHollowPile(cx.kind);
    default: return true;
  }
}

template <class Rec>
CETCell* AddPileCell(PileCells& cx, int hang, int lie, Rec& z, const PileCell<Rec>& s) {
  CEasyTableWnd& t = cx.table;
  if (s.flags & kCapCheck) return AddCapCheck(t, hang, lie, cx.data, s.hint);
  CETCell* c = nullptr;
  if (s.choice) {
    c = s.flags & kKindList ? t.AddInt(hang, lie, &(z.*s.choice), G_strRigidPileKinds_N, G_strRigidPileKinds)
                            : t.AddInt(hang, lie, &(z.*s.choice), G_strLayoutForm_N, G_strLayoutForm);
  } else if (s.start) {
    c = t.AddFloat(hang, lie, &(cx.data->*s.start), s.format);
    c->SetTiShi(StartHintFor(false));
  } else {
    c = t.AddFloat(hang, lie, &(z.*s.value), s.format);
    const bool damWall = (s.flags & kDamWall) && cx.item->IsDam();
    float high = s.flags & kBelowSpacing ? z.m_fSpacing : s.high;
    if (damWall) high = std::nextafter(500 * z.m_fDiameter, 0.0f);
    if (!(s.flags & kNoLimit)) c->SetLimit(s.flags & kLeastLow ? kLeastModulus : 0.0f, high);
    if ((s.flags & kPositive) || damWall) cx.positive(c);
  }
  if (s.hint) c->SetTiShi(s.hint);
  if (s.hintOf)
    if (const char* h = s.hintOf(cx.kind)) c->SetTiShi(h);
  if (s.flags & kRefresh) c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  if ((s.flags & kGreyNoCap) && !cx.data->m_bRigidCap) c->SetState(ETCELL_STATE_DISABLE);
  if ((s.flags & kGreySolid) && !IsHollowPile(cx.kind)) c->SetState(ETCELL_STATE_DISABLE);
  if ((s.flags & kGreyFormula) && cx.data->m_nCompositeFormula == 1) c->SetState(ETCELL_STATE_DISABLE);
  else if (s.button && (!(s.flags & kRoadButton) || cx.item->IsRoadItem())) c->SetButton(1, s.button);
  return c;
}

// Caption and value rows from row 1 down, captions in column lie; the last row built.
template <class Rec, size_t N>
int AddListRows(PileCells& cx, Rec& z, const PileCell<Rec> (&rows)[N], int lie = 1) {
  int row = 0;
  for (const PileCell<Rec>& s : rows) {
    if (!Applies(cx, s.when)) continue;
    ++row;
    cx.table.AddText(row, lie, "%s", s.flags & kSizeCaption ? RigidPileSizeCaption(cx.kind) : s.caption);
    AddPileCell(cx, row, lie + 1, z, s);
  }
  return row;
}

// A zone grid: the zone number, then one column a cell.
template <class Rec, size_t N>
void BuildZoneGrid(PileCells& cx, Rec* zones, int count, const PileCell<Rec> (&columns)[N]) {
  const int n = ClampCount(count, 0, kMaxTreatmentZones);
  std::vector<int> pos{0, 30};
  std::vector<const char*> titles{"分区\n序号"};
  for (const PileCell<Rec>& s : columns) {
    pos.push_back(s.width);
    titles.push_back(s.caption);
  }
  pos.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(pos.data());
  StartTable(cx.table, n, pos.data(), titles);
  for (int i = 1; i <= n; ++i) {
    Rec& z = zones[i - 1];
    if constexpr (std::is_same_v<Rec, RigidPileZoneRec>) cx.kind = z.m_nPileType;
    cx.table.AddText(i, 1, "%d", i);
    for (size_t k = 0; k < N; ++k) AddPileCell(cx, i, static_cast<int>(k) + 2, z, columns[k]);
  }
  cx.table.SetHangNum(n);
}

// A list of the first zone's values; titleHeight > 1 leaves a band of that
// height above the first row (the page raises the list to make room for it).
template <class Rec, size_t N>
void BuildFirstZoneList(PileCells& cx, Rec& z, const PileCell<Rec> (&rows)[N], int titleHeight = 0) {
  StartTable(cx.table, static_cast<int>(N), kListBorders.data());
  if (titleHeight > 1) cx.table.m_nTitleHeight = titleHeight;
  cx.table.SetHangNum(AddListRows(cx, z, rows));
}

// Mode 0: the list of the first zone; otherwise the zone grid.
template <class Rec, size_t L, size_t Z>
void BuildListOrZones(PileCells& cx, int mode, Rec* zones, int count, const PileCell<Rec> (&list)[L],
                      const PileCell<Rec> (&grid)[Z]) {
  if (mode) BuildZoneGrid(cx, zones, count, grid);
  else BuildFirstZoneList(cx, zones[0], list, kListTitleHeight);
}

using Cement = CementSoilZoneRec;
using Rigid = RigidPileZoneRec;
using Granular = GranularZoneRec;

const PileCell<Cement> kCementList[] = {
    {.caption = "加固土桩布置方式", .choice = &Cement::m_nPattern},
    {.caption = "加固土桩间距(m)", .value = &Cement::m_fSpacing, .flags = kPositive},
    {.caption = "加固土桩的长度(m)", .value = &Cement::m_fLength},
    {.caption = "加固土桩桩土应力比(3~6)", .value = &Cement::m_fStressRatio},
    {.caption = "加固土桩直径(m)", .value = &Cement::m_fDiameter, .flags = kPositive},
    {.caption = "加固土桩抗剪强度(kPa)", .value = &Cement::m_fShearStrength},
    {.caption = "加固土桩布置起始X坐标(m)", .start = &CSoftSoilData::m_fCementStartX, .when = kPlaced},
    {.caption = "加固土桩布置宽度(m)", .value = &Cement::m_fWidth, .hint = kHintPartial, .when = kPlaced},
    {.caption = "加固土桩超出地面的高度(m)", .value = &Cement::m_fHeight, .hint = kHintAboveGround,
     .when = kAboveGround},
    {.caption = "单桩承载力Ra(kN)", .value = &Cement::m_fRa, .high = kHuge, .hint = "请交互加固土桩单桩承载力值Ra(kN)。",
     .button = kButtonCementSoilRa, .when = kRoadOnly},
};

const PileCell<Cement> kCementZones[] = {
    {.caption = "布置形式", .width = 70, .choice = &Cement::m_nPattern},
    {.caption = "间距\n(m)", .width = 60, .value = &Cement::m_fSpacing, .flags = kPositive},
    {.caption = "长度\n(m)", .width = 60, .value = &Cement::m_fLength},
    {.caption = "直径\n(m)", .width = 60, .value = &Cement::m_fDiameter, .flags = kPositive},
    {.caption = "布置宽度\n(m)", .width = 60, .value = &Cement::m_fWidth},
    {.caption = "抗剪强度\n(kPa)", .width = 60, .value = &Cement::m_fShearStrength},
    {.caption = "桩土\n应力比", .width = 60, .value = &Cement::m_fStressRatio},
    {.caption = "压缩模量\n(MPa)", .width = 60, .value = &Cement::m_fPileModulus, .flags = kLeastLow},
    {.caption = "Ra\n(kN)", .width = 60, .value = &Cement::m_fRa, .flags = kGreyFormula | kRoadButton,
     .hint = kHintZoneRa, .button = kButtonCementSoilZoneRa},
};

// The road items' list: two columns of rows.
const PileCell<Rigid> kRigidRoadLeft[] = {
    {.caption = "刚性桩种类", .choice = &Rigid::m_nPileType, .flags = kKindList | kRefresh, .hintOf = KindHint},
    {.caption = "存在刚性承台", .flags = kCapCheck, .hint = kHintRigidCapList},
    {.caption = "桩基础压力扩散角θ(°)", .value = &Rigid::m_fSpreadAngle, .flags = kNoLimit | kGreyNoCap,
     .hint = kHintAngle, .format = "%.2f"},
    {.caption = "布置方式", .choice = &Rigid::m_nPattern},
    {.caption = "桩间距(m)", .value = &Rigid::m_fSpacing, .high = kSmall, .flags = kPositive},
    {.caption = "刚性桩抗剪强度(kPa)", .value = &Rigid::m_fShearStrength, .high = kSmall,
     .hint = "桩体抗剪强度可取桩体混凝土28d无侧限抗压强度的1/2。"},
};
const PileCell<Rigid> kRigidRoadRight[] = {
    {.caption = "桩长度(m)", .value = &Rigid::m_fLength, .high = kSmall},
    {.value = &Rigid::m_fDiameter, .high = kSmall, .flags = kSizeCaption | kPositive, .hintOf = OuterDiameterHint},
    {.caption = "桩壁厚(mm)", .value = &Rigid::m_fWallThick, .high = kSmall, .hintOf = WallHint, .format = "%.f",
     .when = kHollowOnly},
    {.caption = "桩帽宽度b(m)", .value = &Rigid::m_fValue8, .high = kSmall},
    {.caption = "桩土应力比", .value = &Rigid::m_fStressRatio, .high = kSmall},
    {.caption = "桩压缩模量(MPa)", .value = &Rigid::m_fPileModulus, .flags = kLeastLow, .when = kWideningOnly},
    {.caption = "Ra(kN)", .value = &Rigid::m_fRa, .hint = kHintZoneRa, .button = kButtonRigidRa},
};

const PileCell<Rigid> kRigidList[] = {
    {.caption = "是否存在刚性承台", .flags = kCapCheck, .hint = kHintRigidCapList},
    {.caption = "桩基础压力扩散角θ(°)", .value = &Rigid::m_fSpreadAngle, .flags = kNoLimit | kGreyNoCap,
     .hint = kHintAngle, .format = "%.2f"},
    {.caption = "管桩布置方式", .choice = &Rigid::m_nPattern},
    {.caption = "管桩间距(m)", .value = &Rigid::m_fSpacing, .high = kSmall, .flags = kPositive},
    {.caption = "管桩的长度(m)", .value = &Rigid::m_fLength, .high = kSmall},
    {.caption = "管桩外径(m)", .value = &Rigid::m_fDiameter, .high = kSmall, .flags = kPositive},
    {.caption = "管桩壁厚(mm)", .value = &Rigid::m_fWallThick, .high = kSmall, .flags = kDamWall, .format = "%.f"},
    {.caption = "管桩桩土应力比", .value = &Rigid::m_fStressRatio, .high = kSmall, .when = kWideningOnly},
    {.caption = "管桩压缩模量(MPa)", .value = &Rigid::m_fPileModulus, .flags = kLeastLow, .when = kWideningOnly},
};

const PileCell<Rigid> kRigidZones[] = {
    {.caption = "布置形式", .width = 70, .choice = &Rigid::m_nPattern},
    {.caption = "间距\n(m)", .width = 60, .value = &Rigid::m_fSpacing, .flags = kPositive},
    {.caption = "长度\n(m)", .width = 60, .value = &Rigid::m_fLength},
    {.caption = "直径\n(m)", .width = 60, .value = &Rigid::m_fDiameter, .flags = kPositive},
    {.caption = "管桩壁厚\n(mm)", .width = 60, .value = &Rigid::m_fWallThick, .flags = kDamWall},
    {.caption = "布置宽度\n(m)", .width = 60, .value = &Rigid::m_fWidth},
    {.caption = "桩土\n应力比", .width = 60, .value = &Rigid::m_fStressRatio},
    {.caption = "压力扩散\n角(θ°)", .width = 60, .value = &Rigid::m_fSpreadAngle, .flags = kGreyNoCap},
    {.caption = "压缩模量\n(MPa)", .width = 60, .value = &Rigid::m_fPileModulus, .flags = kLeastLow},
    {.caption = "Ra\n(kN)", .width = 60, .value = &Rigid::m_fRa, .flags = kGreyFormula, .hint = kHintZoneRa},
};

const PileCell<Rigid> kRigidRoadZones[] = {
    {.caption = "布置形式", .width = 55, .choice = &Rigid::m_nPattern},
    {.caption = "刚性桩\n类型", .width = 55, .choice = &Rigid::m_nPileType, .flags = kKindList | kRefresh,
     .hintOf = KindHint},
    {.caption = "间距\n(m)", .width = 40, .value = &Rigid::m_fSpacing, .flags = kPositive},
    {.caption = "长度\n(m)", .width = 50, .value = &Rigid::m_fLength},
    {.caption = "桩外径或\n边长(m)", .width = 50, .value = &Rigid::m_fDiameter, .flags = kPositive,
     .hintOf = OuterDiameterHint},
    {.caption = "壁厚\n(mm)", .width = 50, .value = &Rigid::m_fWallThick, .flags = kGreySolid, .hintOf = WallHint},
    // The bound is the spacing when the grid is built; a later, smaller
    // spacing leaves a stored cap width as it is.
    {.caption = "桩帽宽\n度(m)", .width = 50, .value = &Rigid::m_fValue8, .flags = kBelowSpacing,
     .hint = "桩帽宽度需小于桩间距!"},
    {.caption = "布置宽\n度(m)", .width = 50, .value = &Rigid::m_fWidth},
    {.caption = "抗剪强\n度(kPa)", .width = 50, .value = &Rigid::m_fShearStrength, .high = kSmall},
    {.caption = "桩土\n应力比", .width = 50, .value = &Rigid::m_fStressRatio},
    {.caption = "压力扩散\n角(θ°)", .width = 50, .value = &Rigid::m_fSpreadAngle, .flags = kGreyNoCap},
    {.caption = "压缩模量\n(MPa)", .width = 50, .value = &Rigid::m_fPileModulus, .flags = kLeastLow},
    {.caption = "Ra\n(kN)", .width = 60, .value = &Rigid::m_fRa, .hint = kHintZoneRa, .button = kButtonRigidZoneRa},
};

const PileCell<Granular> kGranularList[] = {
    {.caption = "粒料桩布置方式", .choice = &Granular::m_nPattern},
    {.caption = "粒料桩间距(m)", .value = &Granular::m_fSpacing, .flags = kPositive},
    {.caption = "粒料桩的长度(m)", .value = &Granular::m_fLength},
    {.caption = "粒料桩桩土应力比(2~5)", .value = &Granular::m_fStressRatio},
    {.caption = "粒料桩直径(m)", .value = &Granular::m_fDiameter, .flags = kPositive},
    {.caption = "粒料桩的重度(kN/m3)", .value = &Granular::m_fGamma},
    {.caption = "粒料桩的内摩擦角(度)", .value = &Granular::m_fPhi},
    {.caption = "排水体当量直径折减系数", .value = &Granular::m_fDrainFactor, .flags = kPositive},
    {.caption = "粒料桩布置起始X坐标(m)", .start = &CSoftSoilData::m_fGranularStartX, .when = kPlaced},
    {.caption = "粒料桩布置宽度(m)", .value = &Granular::m_fWidth, .hint = kHintPartial, .when = kPlaced},
    {.caption = "粒料桩超出地面的高度(m)", .value = &Granular::m_fHeight, .hint = kHintAboveGround,
     .when = kAboveGround},
};

const PileCell<Granular> kGranularZones[] = {
    {.caption = "布置形式", .width = 70, .choice = &Granular::m_nPattern},
    {.caption = "间距\n(m)", .width = 50, .value = &Granular::m_fSpacing, .flags = kPositive},
    {.caption = "长度\n(m)", .width = 50, .value = &Granular::m_fLength},
    {.caption = "直径\n(m)", .width = 50, .value = &Granular::m_fDiameter, .flags = kPositive},
    {.caption = "布置宽度\n(m)", .width = 50, .value = &Granular::m_fWidth},
    {.caption = "重度\n(kN/m^3)", .width = 50, .value = &Granular::m_fGamma},
    {.caption = "内摩擦角\n(°)", .width = 50, .value = &Granular::m_fPhi},
    {.caption = "桩土\n应力比", .width = 50, .value = &Granular::m_fStressRatio, .hint = "粒料桩桩土应力比(2~5)"},
    {.caption = "排水体当量\n折减系数", .width = 60, .value = &Granular::m_fDrainFactor, .flags = kPositive},
    {.caption = "压缩模量\n(MPa)", .width = 60, .value = &Granular::m_fPileModulus, .flags = kLeastLow},
    {.caption = "fpk\n(kPa)", .width = 60, .value = &Granular::m_fFpk, .flags = kGreyFormula,
     .hint = "fpk－桩体承载力特征值(kPa)，宜通过单桩荷载实验确定。"},
};

}  // namespace

const char* RigidPileSizeCaption(int kind) {
  if (kind == kPileSquare) return "桩边长(m)";
  if (kind == kPileBored) return "桩直径(m)";
  return "桩外径(m)";
}

// ---- the treatment base -----------------------------------------------------------------

void CZoneInputTable::DealChangeData(int hang, int lie, CString str) {
  for (const auto& p : m_positive) {
    if (p.first != hang || p.second != lie) continue;
    const char* s = str.GetString();
    char* end = nullptr;
    const double v = std::strtod(s, &end);
    if (end != s && !(v > 0)) {
      // No layout has a spacing of 0: the engineer is told, the value stays.
      CString why;
      why.Format("“%s”须大于 0，输入的 %s 未被采用，原值保留 !", FieldName(hang, lie).GetString(), s);
      InvalidateCell(hang, lie);
      AfxMessageBox(why, MB_OK | MB_ICONWARNING);
      return;
    }
    break;
  }
  CInputEasyTable::DealChangeData(hang, lie, str);
}

void CZoneInputTable::ClearCells() {
  ClearEasyTable();
  m_positive.clear();
}

CETCell* CZoneInputTable::Positive(CETCell* c) {
  m_positive.emplace_back(c->GetHang(), c->GetLie());
  return c;
}

CString CZoneInputTable::StartHint() const { return StartHintFor(m_pData && m_pData->IsWidening()); }

void CZoneInputTable::ZoneCountRow(int* count, float* start, const char* countCaption, const CString& countHint,
                                   const char* startCaption) {
  Caption(1, countCaption);
  CETCell* c = AddInt(1, 2, count, kMaxTreatmentZones, G_strZoneCounts, nullptr, G_strZoneCounts);
  c->SetLimit(1, kMaxTreatmentZones);
  c->SetTiShi(countHint);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  AddText(1, 3, "%s", startCaption);
  AddFloat(1, 4, start, "%.3f")->SetTiShi(StartHint());
}

// ---- cement-soil piles ------------------------------------------------------------------

int CCementSoilPileZoneTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  StartTable(*this, 1, kZoneCountBorders.data());
  ZoneCountRow(&d->m_nCementZones, &d->m_fCementStartX, "加固土桩分区数",
               "加固土桩的分区数，不同区加固土桩可以有不同的\n布置方式和长度等。\n", "加固土桩布置起始X坐标(m)");
  SetHangNum(1);
  return 1;
}

int CCementSoilPileTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(m_nMode ? kBindActiveRebuilt : kBindItem);
  ClearCells();
  if (!d) return 1;
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  BuildListOrZones(cx, m_nMode, d->m_aCementZones, d->m_nCementZones, kCementList, kCementZones);
  return 1;
}

// ---- rigid piles --------------------------------------------------------------------------

int CRigidPileZoneTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  StartTable(*this, 1, kRigidZoneCountBorders.data());
  ZoneCountRow(&d->m_nRigidZones, &d->m_fRigidStartX, "刚性桩分区数",
               "刚性桩的分区数，不同区管桩有不同的\n布置方式和长度等。\n", "刚性桩布置起始X坐标(m)");
  AddText(1, 5, "%s", "是否存在刚性承台");
  AddCapCheck(*this, 1, 6, d, kHintRigidCapZones);
  SetHangNum(1);
  return 1;
}

int CRigidPileTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  const bool road = m_pData->IsRoadItem();
  if (m_nMode) return road ? BuildRoadZones(d) : BuildZones(d);
  return road ? BuildRoadList(d) : BuildList(d);
}

int CRigidPileTable::BuildRoadList(CSoftSoilData* d) {
  RigidPileZoneRec& z = d->m_aRigidZones[0];
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  cx.kind = z.m_nPileType;
  StartTable(*this, static_cast<int>(std::max(std::size(kRigidRoadLeft), std::size(kRigidRoadRight))),
             kRoadListBorders.data());
  const int left = AddListRows(cx, z, kRigidRoadLeft);
  const int right = AddListRows(cx, z, kRigidRoadRight, 3);
  SetHangNum(std::max(left, right));
  return 1;
}

int CRigidPileTable::BuildList(CSoftSoilData* d) {
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  BuildFirstZoneList(cx, d->m_aRigidZones[0], kRigidList);
  return 1;
}

int CRigidPileTable::BuildZones(CSoftSoilData* d) {
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  BuildZoneGrid(cx, d->m_aRigidZones, d->m_nRigidZones, kRigidZones);
  return 1;
}

int CRigidPileTable::BuildRoadZones(CSoftSoilData* d) {
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  BuildZoneGrid(cx, d->m_aRigidZones, d->m_nRigidZones, kRigidRoadZones);
  return 1;
}

// ---- granular piles ----------------------------------------------------------------------

int CGranularPileZoneTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  StartTable(*this, 1, kZoneCountBorders.data());
  ZoneCountRow(&d->m_nGranularZones, &d->m_fGranularStartX, "粒料桩分区数",
               "粒料桩的分区数，不同区粒料桩可以有不同的\n布置方式和长度等。\n注意：\n"
               "固结度计算只有数值解法才能支持分区的粒料桩\n体，其他方法只考虑第一区的排水体。",
               "粒料桩布置起始X坐标(m)");
  SetHangNum(1);
  return 1;
}

int CGranularPileTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(m_nMode ? kBindActiveRebuilt : kBindItem);
  ClearCells();
  if (!d) return 1;
  PileCells cx{*this, d, m_pData, [this](CETCell* c) { return Positive(c); }};
  BuildListOrZones(cx, m_nMode, d->m_aGranularZones, d->m_nGranularZones, kGranularList, kGranularZones);
  return 1;
}
