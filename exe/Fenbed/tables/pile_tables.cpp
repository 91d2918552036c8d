// The cement-soil, rigid and granular pile tables.
#include <cmath>
#include <cstdlib>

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

CETCell* Hint(CETCell* c, const char* text) {
  if (text) c->SetTiShi(text);
  return c;
}

CETCell* Limited(CETCell* c, float lo, float hi) {
  c->SetLimit(lo, hi);
  return c;
}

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
    if (end != s && !(v > 0)) return;  // no layout has a spacing of 0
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

CString CZoneInputTable::StartHint() const {
  CString hint = "注意:\n";
  hint += m_pData && m_pData->IsWidening() ? kOriginWidening : kOriginToe;
  return hint;
}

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
  int pos[] = {0, 140, 50, 150, 60, -1};
  LieWid2LiePos(pos);
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  ZoneCountRow(&d->m_nCementZones, &d->m_fCementStartX, "加固土桩分区数",
               "加固土桩的分区数，不同区加固土桩可以有不同的\n布置方式和长度等。\n", "加固土桩布置起始X坐标(m)");
  SetHangNum(1);
  return 1;
}

int CCementSoilPileTable::ReSetCellData() {
  if (m_nMode) {
    CSoftSoilData* d = DataObject(kBindActiveRebuilt);
    ClearCells();
    if (!d) return 1;
    const int n = ClampCount(d->m_nCementZones, 0, kMaxTreatmentZones);
    int pos[] = {0, 30, 70, 60, 60, 60, 60, 60, 60, 60, 60, -1};
    LieWid2LiePos(pos);
    static const char* const kTitles[] = {"分区\n序号", "布置形式",       "间距\n(m)",      "长度\n(m)",
                                          "直径\n(m)",  "布置宽度\n(m)",  "抗剪强度\n(kPa)", "桩土\n应力比",
                                          "压缩模量\n(MPa)", "Ra\n(kN)"};
    IniEasyTable(n, 0, pos, kTitles);
    m_nTitleHeight = 40;
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    for (int i = 1; i <= n; ++i) {
      CementSoilZoneRec& z = d->m_aCementZones[i - 1];
      AddText(i, 1, "%d", i);
      AddInt(i, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
      Positive(Limited(AddFloat(i, 3, &z.m_fSpacing), 0, kBig));
      Limited(AddFloat(i, 4, &z.m_fLength), 0, kBig);
      Limited(AddFloat(i, 5, &z.m_fDiameter), 0, kBig);
      Limited(AddFloat(i, 6, &z.m_fWidth), 0, kBig);
      Limited(AddFloat(i, 7, &z.m_fShearStrength), 0, kBig);
      Limited(AddFloat(i, 8, &z.m_fStressRatio), 0, kBig);
      Limited(AddFloat(i, 9, &z.m_fPileModulus), kLeastModulus, kBig);
      CETCell* c = Limited(AddFloat(i, 10, &z.m_fRa), 0, kBig);
      c->SetTiShi(kHintZoneRa);
      if (d->m_nCompositeFormula == 1) c->SetState(ETCELL_STATE_DISABLE);
      else if (m_pData->IsRoadItem()) c->SetButton(1, kButtonCementSoilZoneRa);
    }
    SetHangNum(n);
    return 1;
  }

  CSoftSoilData* d = DataObject(kBindItem);
  ClearCells();
  if (!d) return 1;
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(10, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  CementSoilZoneRec& z = d->m_aCementZones[0];
  int row = 1;
  Caption(row, "加固土桩布置方式");
  AddInt(row, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
  Caption(++row, "加固土桩间距(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fSpacing), 0, kBig));
  Caption(++row, "加固土桩的长度(m)");
  Limited(AddFloat(row, 2, &z.m_fLength), 0, kBig);
  Caption(++row, "加固土桩桩土应力比(3~6)");
  Limited(AddFloat(row, 2, &z.m_fStressRatio), 0, kBig);
  Caption(++row, "加固土桩直径(m)");
  Limited(AddFloat(row, 2, &z.m_fDiameter), 0, kBig);
  Caption(++row, "加固土桩抗剪强度(kPa)");
  Limited(AddFloat(row, 2, &z.m_fShearStrength), 0, kBig);
  if (!d->IsSimpleSubgrade()) {
    Caption(++row, "加固土桩布置起始X坐标(m)");
    CString hint = "注意:\n";
    hint += kOriginToe;
    AddFloat(row, 2, &d->m_fCementStartX)->SetTiShi(hint);
    Caption(++row, "加固土桩布置宽度(m)");
    Limited(AddFloat(row, 2, &z.m_fWidth), 0, kBig)->SetTiShi(kHintPartial);
    if (!d->IsComplexSubgrade()) {
      Caption(++row, "加固土桩超出地面的高度(m)");
      Limited(AddFloat(row, 2, &z.m_fHeight), 0, kBig)->SetTiShi(kHintAboveGround);
    }
  }
  if (d->IsRoadItem()) {
    Caption(++row, "单桩承载力Ra(kN)");
    CETCell* c = Limited(AddFloat(row, 2, &z.m_fRa), 0, kHuge);
    c->SetTiShi("请交互加固土桩单桩承载力值Ra(kN)。");
    c->SetButton(1, kButtonCementSoilRa);
  }
  SetHangNum(row);
  return 1;
}

// ---- rigid piles --------------------------------------------------------------------------

int CRigidPileZoneTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  int pos[] = {0, 140, 50, 150, 60, 120, 60, -1};
  LieWid2LiePos(pos);
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  ZoneCountRow(&d->m_nRigidZones, &d->m_fRigidStartX, "刚性桩分区数",
               "刚性桩的分区数，不同区管桩有不同的\n布置方式和长度等。\n", "刚性桩布置起始X坐标(m)");
  AddText(1, 5, "%s", "是否存在刚性承台");
  CETCell* c = AddCheck(1, 6, &d->m_bRigidCap, G_strYesNo);
  c->SetTiShi(kHintRigidCapZones);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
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
  static const int kPos[] = {0, 140, 220, 360, 440, -1};
  IniEasyTable(7, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  RigidPileZoneRec& z = d->m_aRigidZones[0];
  const int kind = z.m_nPileType;

  // Left list.
  int left = 1;
  Caption(left, "刚性桩种类");
  CETCell* c = Hint(AddInt(left, 2, &z.m_nPileType, G_strRigidPileKinds_N, G_strRigidPileKinds), KindHint(kind));
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(++left, "存在刚性承台");
  c = AddCheck(left, 2, &d->m_bRigidCap, G_strYesNo);
  c->SetTiShi(kHintRigidCapList);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(++left, "桩基础压力扩散角θ(°)");
  c = AddFloat(left, 2, &z.m_fSpreadAngle, "%.2f");
  c->SetTiShi(kHintAngle);
  if (!d->m_bRigidCap) c->SetState(ETCELL_STATE_DISABLE);
  Caption(++left, "布置方式");
  AddInt(left, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
  Caption(++left, "桩间距(m)");
  Positive(Limited(AddFloat(left, 2, &z.m_fSpacing), 0, kSmall));
  Caption(++left, "刚性桩抗剪强度(kPa)");
  Limited(AddFloat(left, 2, &z.m_fShearStrength), 0, kSmall)->SetTiShi("桩体抗剪强度可取桩体混凝土28d无侧限抗压强度的1/2。");

  // Right list.
  int right = 1;
  AddText(right, 3, "%s", "桩长度(m)");
  Limited(AddFloat(right, 4, &z.m_fLength), 0, kSmall);
  ++right;
  AddText(right, 3, "%s", RigidPileSizeCaption(kind));
  c = Limited(AddFloat(right, 4, &z.m_fDiameter), 0, kSmall);
  if (IsHollowPile(kind)) Hint(c, OuterDiameterHint(kind));
  if (IsHollowPile(kind)) {
    ++right;
    AddText(right, 3, "%s", "桩壁厚(mm)");
    Hint(Limited(AddFloat(right, 4, &z.m_fWallThick, "%.f"), 0, kSmall), WallHint(kind));
  }
  ++right;
  AddText(right, 3, "%s", "桩帽宽度b(m)");
  Limited(AddFloat(right, 4, &z.m_fValue8), 0, kSmall);
  ++right;
  AddText(right, 3, "%s", "桩土应力比");
  Limited(AddFloat(right, 4, &z.m_fStressRatio), 0, kSmall);
  if (m_pData->IsWidening()) {
    ++right;
    AddText(right, 3, "%s", "桩压缩模量(MPa)");
    Limited(AddFloat(right, 4, &z.m_fPileModulus), kLeastModulus, kBig);
  }
  ++right;
  AddText(right, 3, "%s", "Ra(kN)");
  c = Limited(AddFloat(right, 4, &z.m_fRa), 0, kBig);
  c->SetTiShi(kHintZoneRa);
  c->SetButton(1, kButtonRigidRa);
  SetHangNum(std::max(left, right));
  return 1;
}

int CRigidPileTable::BuildList(CSoftSoilData* d) {
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(9, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  RigidPileZoneRec& z = d->m_aRigidZones[0];
  int row = 1;
  Caption(row, "是否存在刚性承台");
  CETCell* c = AddCheck(row, 2, &d->m_bRigidCap, G_strYesNo);
  c->SetTiShi(kHintRigidCapList);
  c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
  Caption(++row, "桩基础压力扩散角θ(°)");
  c = AddFloat(row, 2, &z.m_fSpreadAngle, "%.2f");
  c->SetTiShi(kHintAngle);
  if (!d->m_bRigidCap) c->SetState(ETCELL_STATE_DISABLE);
  Caption(++row, "管桩布置方式");
  AddInt(row, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
  Caption(++row, "管桩间距(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fSpacing), 0, kSmall));
  Caption(++row, "管桩的长度(m)");
  Limited(AddFloat(row, 2, &z.m_fLength), 0, kSmall);
  Caption(++row, "管桩外径(m)");
  Limited(AddFloat(row, 2, &z.m_fDiameter), 0, kSmall);
  Caption(++row, "管桩壁厚(mm)");
  Limited(AddFloat(row, 2, &z.m_fWallThick, "%.f"), 0, kSmall);
  if (m_pData->IsWidening()) {
    Caption(++row, "管桩桩土应力比");
    Limited(AddFloat(row, 2, &z.m_fStressRatio), 0, kSmall);
    Caption(++row, "管桩压缩模量(MPa)");
    Limited(AddFloat(row, 2, &z.m_fPileModulus), kLeastModulus, kBig);
  }
  SetHangNum(row);
  return 1;
}

int CRigidPileTable::BuildZones(CSoftSoilData* d) {
  const int n = ClampCount(d->m_nRigidZones, 0, kMaxTreatmentZones);
  int pos[] = {0, 30, 70, 60, 60, 60, 60, 60, 60, 60, 60, 60, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"分区\n序号",    "布置形式",       "间距\n(m)",       "长度\n(m)",
                                        "直径\n(m)",     "管桩壁厚\n(mm)", "布置宽度\n(m)",   "桩土\n应力比",
                                        "压力扩散\n角(θ°)", "压缩模量\n(MPa)", "Ra\n(kN)"};
  IniEasyTable(n, 0, pos, kTitles);
  m_nTitleHeight = 40;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int i = 1; i <= n; ++i) {
    RigidPileZoneRec& z = d->m_aRigidZones[i - 1];
    AddText(i, 1, "%d", i);
    AddInt(i, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
    Positive(Limited(AddFloat(i, 3, &z.m_fSpacing), 0, kBig));
    Limited(AddFloat(i, 4, &z.m_fLength), 0, kBig);
    Limited(AddFloat(i, 5, &z.m_fDiameter), 0, kBig);
    Limited(AddFloat(i, 6, &z.m_fWallThick), 0, kBig);
    Limited(AddFloat(i, 7, &z.m_fWidth), 0, kBig);
    Limited(AddFloat(i, 8, &z.m_fStressRatio), 0, kBig);
    CETCell* c = Limited(AddFloat(i, 9, &z.m_fSpreadAngle), 0, kBig);
    if (!d->m_bRigidCap) c->SetState(ETCELL_STATE_DISABLE);
    Limited(AddFloat(i, 10, &z.m_fPileModulus), kLeastModulus, kBig);
    c = Limited(AddFloat(i, 11, &z.m_fRa), 0, kBig);
    c->SetTiShi(kHintZoneRa);
    if (d->m_nCompositeFormula == 1) c->SetState(ETCELL_STATE_DISABLE);
  }
  SetHangNum(n);
  return 1;
}

int CRigidPileTable::BuildRoadZones(CSoftSoilData* d) {
  const int n = ClampCount(d->m_nRigidZones, 0, kMaxTreatmentZones);
  int pos[] = {0, 30, 55, 55, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 60, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {
      "分区\n序号",   "布置形式",      "刚性桩\n类型",    "间距\n(m)",       "长度\n(m)",
      "桩外径或\n边长(m)", "壁厚\n(mm)",   "桩帽宽\n度(m)",   "布置宽\n度(m)",   "抗剪强\n度(kPa)",
      "桩土\n应力比", "压力扩散\n角(θ°)", "压缩模量\n(MPa)", "Ra\n(kN)"};
  IniEasyTable(n, 0, pos, kTitles);
  m_nTitleHeight = 40;
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  for (int i = 1; i <= n; ++i) {
    RigidPileZoneRec& z = d->m_aRigidZones[i - 1];
    const int kind = z.m_nPileType;
    AddText(i, 1, "%d", i);
    AddInt(i, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
    CETCell* c = Hint(AddInt(i, 3, &z.m_nPileType, G_strRigidPileKinds_N, G_strRigidPileKinds), KindHint(kind));
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
    Positive(Limited(AddFloat(i, 4, &z.m_fSpacing), 0, kBig));
    Limited(AddFloat(i, 5, &z.m_fLength), 0, kBig);
    Hint(Limited(AddFloat(i, 6, &z.m_fDiameter), 0, kBig), OuterDiameterHint(kind));
    c = Hint(Limited(AddFloat(i, 7, &z.m_fWallThick), 0, kBig), WallHint(kind));
    if (!IsHollowPile(kind)) c->SetState(ETCELL_STATE_DISABLE);
    // The bound is the spacing when the grid is built; a later, smaller
    // spacing leaves a stored cap width as it is.
    c = Limited(AddFloat(i, 8, &z.m_fValue8), 0, z.m_fSpacing);
    c->SetTiShi("桩帽宽度需小于桩间距!");
    Limited(AddFloat(i, 9, &z.m_fWidth), 0, kBig);
    Limited(AddFloat(i, 10, &z.m_fShearStrength), 0, kSmall);
    Limited(AddFloat(i, 11, &z.m_fStressRatio), 0, kBig);
    c = Limited(AddFloat(i, 12, &z.m_fSpreadAngle), 0, kBig);
    if (!d->m_bRigidCap) c->SetState(ETCELL_STATE_DISABLE);
    Limited(AddFloat(i, 13, &z.m_fPileModulus), kLeastModulus, kBig);
    c = Limited(AddFloat(i, 14, &z.m_fRa), 0, kBig);
    c->SetTiShi(kHintZoneRa);
    c->SetButton(1, kButtonRigidZoneRa);
  }
  SetHangNum(n);
  return 1;
}

// ---- granular piles ----------------------------------------------------------------------

int CGranularPileZoneTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindActiveRebuilt);
  ClearCells();
  if (!d) return 1;
  int pos[] = {0, 140, 50, 150, 60, -1};
  LieWid2LiePos(pos);
  IniEasyTable(1, 0, pos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  ZoneCountRow(&d->m_nGranularZones, &d->m_fGranularStartX, "粒料桩分区数",
               "粒料桩的分区数，不同区粒料桩可以有不同的\n布置方式和长度等。\n注意：\n"
               "固结度计算只有数值解法才能支持分区的粒料桩\n体，其他方法只考虑第一区的排水体。",
               "粒料桩布置起始X坐标(m)");
  SetHangNum(1);
  return 1;
}

int CGranularPileTable::ReSetCellData() {
  if (m_nMode) {
    CSoftSoilData* d = DataObject(kBindActiveRebuilt);
    ClearCells();
    if (!d) return 1;
    const int n = ClampCount(d->m_nGranularZones, 0, kMaxTreatmentZones);
    int pos[] = {0, 30, 70, 50, 50, 50, 50, 50, 50, 50, 60, 60, 60, -1};
    LieWid2LiePos(pos);
    static const char* const kTitles[] = {"分区\n序号",       "布置形式",        "间距\n(m)",     "长度\n(m)",
                                          "直径\n(m)",        "布置宽度\n(m)",   "重度\n(kN/m^3)", "内摩擦角\n(°)",
                                          "桩土\n应力比",     "排水体当量\n折减系数", "压缩模量\n(MPa)", "fpk\n(kPa)"};
    IniEasyTable(n, 0, pos, kTitles);
    m_nTitleHeight = 40;
    AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
    for (int i = 1; i <= n; ++i) {
      GranularZoneRec& z = d->m_aGranularZones[i - 1];
      AddText(i, 1, "%d", i);
      AddInt(i, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
      Positive(Limited(AddFloat(i, 3, &z.m_fSpacing), 0, kBig));
      Limited(AddFloat(i, 4, &z.m_fLength), 0, kBig);
      Positive(Limited(AddFloat(i, 5, &z.m_fDiameter), 0, kBig));
      Limited(AddFloat(i, 6, &z.m_fWidth), 0, kBig);
      Limited(AddFloat(i, 7, &z.m_fGamma), 0, kBig);
      Limited(AddFloat(i, 8, &z.m_fPhi), 0, kBig);
      Limited(AddFloat(i, 9, &z.m_fStressRatio), 0, kBig)->SetTiShi("粒料桩桩土应力比(2~5)");
      Positive(Limited(AddFloat(i, 10, &z.m_fDrainFactor), 0, kBig));
      Limited(AddFloat(i, 11, &z.m_fPileModulus), kLeastModulus, kBig);
      CETCell* c = Limited(AddFloat(i, 12, &z.m_fFpk), 0, kBig);
      c->SetTiShi("fpk－桩体承载力特征值(kPa)，宜通过单桩荷载实验确定。");
      if (d->m_nCompositeFormula == 1) c->SetState(ETCELL_STATE_DISABLE);
    }
    SetHangNum(n);
    return 1;
  }

  CSoftSoilData* d = DataObject(kBindItem);
  ClearCells();
  if (!d) return 1;
  static const int kPos[] = {0, 220, 440, -1};
  IniEasyTable(11, 0, kPos, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  GranularZoneRec& z = d->m_aGranularZones[0];
  int row = 1;
  Caption(row, "粒料桩布置方式");
  AddInt(row, 2, &z.m_nPattern, G_strLayoutForm_N, G_strLayoutForm);
  Caption(++row, "粒料桩间距(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fSpacing), 0, kBig));
  Caption(++row, "粒料桩的长度(m)");
  Limited(AddFloat(row, 2, &z.m_fLength), 0, kBig);
  Caption(++row, "粒料桩桩土应力比(2~5)");
  Limited(AddFloat(row, 2, &z.m_fStressRatio), 0, kBig);
  Caption(++row, "粒料桩直径(m)");
  Positive(Limited(AddFloat(row, 2, &z.m_fDiameter), 0, kBig));
  Caption(++row, "粒料桩的重度(kN/m3)");
  Limited(AddFloat(row, 2, &z.m_fGamma), 0, kBig);
  Caption(++row, "粒料桩的内摩擦角(度)");
  Limited(AddFloat(row, 2, &z.m_fPhi), 0, kBig);
  Caption(++row, "排水体当量直径折减系数");
  Positive(Limited(AddFloat(row, 2, &z.m_fDrainFactor), 0, kBig));
  if (!d->IsSimpleSubgrade()) {
    Caption(++row, "粒料桩布置起始X坐标(m)");
    CString hint = "注意:\n";
    hint += kOriginToe;
    AddFloat(row, 2, &d->m_fGranularStartX)->SetTiShi(hint);
    Caption(++row, "粒料桩布置宽度(m)");
    Limited(AddFloat(row, 2, &z.m_fWidth), 0, kBig)->SetTiShi(kHintPartial);
    if (!d->IsComplexSubgrade()) {
      Caption(++row, "粒料桩超出地面的高度(m)");
      Limited(AddFloat(row, 2, &z.m_fHeight), 0, kBig)->SetTiShi(kHintAboveGround);
    }
  }
  SetHangNum(row);
  return 1;
}
