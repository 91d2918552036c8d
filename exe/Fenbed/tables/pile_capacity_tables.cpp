// The grids of the single-pile capacity calculator: factors, layer
// resistances and the capacity at each locating point.
#include "stability/FoundationBearing.h"
#include "tables/PileTables.h"

namespace {

constexpr float kFactorBound = 100000.0f;
constexpr float kWideBound = 1000000.0f;
constexpr float kResistanceBound = 1e10f;

const char kHintPartialFactor[] =
    "根据《公路软土地基路堤设计与施工技术细则》JTG/TD31-02-2013\n"
    "              表5.8.11  γs、γp (γs=γp)\n"
    "┌────────┬────────┬────────┐\n"
    "│    桩   型     │   静载试验法   │   经验参数法   │\n"
    "├────────┼────────┼────────┤\n"
    "│   管桩、方桩   │      1.60      │      1.65      │\n"
    "├────────┼────────┼────────┤\n"
    "│   钻孔灌注桩   │      1.65      │      1.70      │\n"
    "├────────┼────────┼────────┤\n"
    "│  现浇薄壁管桩  │      1.70      │      1.75      │\n"
    "└────────┴────────┴────────┘\n";
const char kHintPlug[] =
    "当h/d ＜ 5时, λp = 0.16h/d;\n"
    "当h/d ≥ 5时, λp = 0.8;\n"
    "其中：h为桩端进入持力层深度;\n"
    "      d为空心桩直径。";
const char kHintFcu[] =
    "与加固土桩身水泥土配方相同的室内\n"
    "加固土试块(边长为70.7mm的边长,或\n"
    "边长为50mm的立方体)在标准养护条\n"
    "件下，90天龄期的立方体抗压强度\n"
    "平均值。";
const char kHintSizeFactor[] =
    "具体取值可参考《建筑桩基技术规范JGJ 94-2008》\n"
    "第5.3.6条相关规定。\n";

void TableReactions(CEasyTableWnd* t) {
  t->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
  t->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
}

}  // namespace

// ---- factors ----------------------------------------------------------------------------

int CPileFactorTable::ReSetCellData() {
  if (m_pData && m_pData->m_bCementSoil) ReSetCellData_CementSoil();
  else if (m_pData && m_pData->m_bRigidPiles) ReSetCellData_Rigid();
  else ClearEasyTable();
  return 1;
}

int CPileFactorTable::ReSetCellData_Rigid() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CSoftSoilData& d = *m_pData;
  static const int kPos[] = {0, 160, 280, -1};
  IniEasyTable(5, 0, kPos, nullptr);
  TableReactions(this);
  const bool hollow = IsHollowPile(m_nPileKind);
  int row = 1;
  Caption(row, "建筑物桩基重要性系数γ0");
  AddFloat(row, 2, &PileImportanceFactor(d))->SetLimit(0, kFactorBound);
  Caption(++row, "侧、端阻抗力分项系数γ");
  CETCell* c = AddFloat(row, 2, &PileResistanceFactor(d));
  c->SetLimit(0, kFactorBound);
  c->SetTiShi(kHintPartialFactor);
  if (hollow) {
    Caption(++row, "桩端土塞效应系数λp");
    c = AddFloat(row, 2, &PilePlugFactor(d));
    c->SetLimit(0, kFactorBound);
    c->SetTiShi(kHintPlug);
  }
  Caption(++row, RigidPileSizeCaption(m_nPileKind));
  AddFloat(row, 2, &m_fPileSize)->SetLimit(0, kFactorBound);
  if (hollow) {
    Caption(++row, "桩壁厚(mm)");
    // The bound follows the pile size as the grid was built.
    AddFloat(row, 2, &m_fWallThick, "%.f")->SetLimit(0, 1000 * m_fPileSize);
  }
  SetHangNum(row);
  return 1;
}

int CPileFactorTable::ReSetCellData_CementSoil() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CSoftSoilData& d = *m_pData;
  static const int kPos[] = {0, 160, 280, -1};
  IniEasyTable(4, 0, kPos, nullptr);
  TableReactions(this);
  Caption(1, "fcu(kPa)");
  CETCell* c = AddFloat(1, 2, &PileMaterialStrength(d));
  c->SetLimit(0, kFactorBound);
  c->SetTiShi(kHintFcu);
  Caption(2, "加固土桩直径(m)");
  c = AddFloat(2, 2, &m_fPileSize);
  c->SetLimit(0, kFactorBound);
  c->SetTiShi("用户可在此处修改，返回时自动改变原来的数值!");
  Caption(3, "桩身强度折减系数η");
  c = AddFloat(3, 2, &PileStrengthReduction(d));
  c->SetLimit(0, kWideBound);
  c->SetTiShi("粉喷法可取0.20~0.30，浆喷法可取0.25~0.33。\n");
  Caption(4, "桩端承载力折减系数α");
  c = AddFloat(4, 2, &PileTipReduction(d));
  c->SetLimit(0, kWideBound);
  c->SetTiShi("桩端天然地基土的承载力折减系数可取0.4~0.6,\n承载力高时取低值。\n");
  SetHangNum(4);
  return 1;
}

// ---- layer resistances --------------------------------------------------------------------

int CPileResistanceTable::ReSetCellData() {
  const int zone = ClampCount(m_nZone, 0, kMaxTreatmentZones - 1);
  if (m_pData && m_pData->m_aRigidZones[zone].m_nPileType == kPilePCC) ReSetCellData_FiveColumns();
  else ReSetCellData_ThreeColumns();
  return 1;
}

namespace {

// One row per ground layer: number, side and end resistance, and the two
// size-effect coefficients when sized.
void ResistanceRows(CPileResistanceTable* t, CSoftSoilData* d, bool sized) {
  const int n = ClampCount(d->m_nGroundLayerCount, 0, kMaxSoilLayers);
  CString hint;
  for (int k = 1; k <= n; ++k) {
    CFenbedTuCeng& layer = d->m_aGroundLayers[k - 1];
    t->AddText(k, 1, "%d", k);
    CETCell* c = t->AddFloat(k, 2, &LayerSideResistance(layer));
    c->SetLimit(0, kResistanceBound);
    hint.Format("桩在第%d层地基土中的侧阻力特征值!", k);
    c->SetTiShi(hint);
    c = t->AddFloat(k, 3, &LayerEndResistance(layer));
    c->SetLimit(0, kResistanceBound);
    hint.Format("桩端在第%d层地基土中的未修正的端阻力特征值!", k);
    c->SetTiShi(hint);
    if (!sized) continue;
    c = t->AddFloat(k, 4, &LayerSideSizeFactor(layer));
    c->SetLimit(0, kResistanceBound);
    c->SetTiShi(kHintSizeFactor);
    c = t->AddFloat(k, 5, &LayerEndSizeFactor(layer));
    c->SetLimit(0, kResistanceBound);
    c->SetTiShi(kHintSizeFactor);
  }
  t->SetHangNum(n);
}

}  // namespace

int CPileResistanceTable::ReSetCellData_ThreeColumns() {
  ClearEasyTable();
  if (!m_pData) return 1;
  int pos[] = {0, 20, 130, 130, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"层\n号", "侧阻力\n特征值(kPa)", "端阻力\n特征值(kPa)"};
  IniEasyTable(ClampCount(m_pData->m_nGroundLayerCount, 0, kMaxSoilLayers), 0, pos, kTitles);
  m_nTitleHeight = 30;
  TableReactions(this);
  ResistanceRows(this, m_pData, false);
  return 1;
}

int CPileResistanceTable::ReSetCellData_FiveColumns() {
  ClearEasyTable();
  if (!m_pData) return 1;
  int pos[] = {0, 20, 65, 65, 65, 65, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {"层\n号", "侧阻力特\n征值(kPa)", "端阻力特\n征值(kPa)", "侧阻力尺寸\n效应系数",
                                        "端阻力尺寸\n效应系数"};
  IniEasyTable(ClampCount(m_pData->m_nGroundLayerCount, 0, kMaxSoilLayers), 0, pos, kTitles);
  m_nTitleHeight = 30;
  TableReactions(this);
  ResistanceRows(this, m_pData, true);
  return 1;
}

// ---- capacities at the locating points -----------------------------------------------------

int CPileCapacityTable::ReSetCellData() {
  ClearEasyTable();
  // Points outside 1..kMaxBoreholes have no capacity slot.
  const int first = m_nFirstPoint < 1 ? 1 : m_nFirstPoint;
  const int n = ClampCount(m_nPointCount, 0, std::max(0, kMaxBoreholes - first + 1));
  static const int kPos[] = {0, 60, 140, -1};
  static const char* const kTitles[] = {"计算位置", "Ra(kN)"};
  IniEasyTable(n, 0, kPos, kTitles);
  m_nTitleHeight = 20;
  TableReactions(this);
  for (int r = 1; r <= n; ++r) {
    const int point = first + r - 1;
    AddText(r, 1, "定位点%d", point);
    CETCell* c = AddFloat(r, 2, &m_fCapacity[point - 1]);
    c->SetState(ETCELL_STATE_READONLY);
    c->SetTiShi("请选取其中一个定位点对应地层计算出的Ra,\n作为处置措施中单桩承载力，以此计算桩的\n地基承载力!");
  }
  SetHangNum(n);
  return 1;
}
