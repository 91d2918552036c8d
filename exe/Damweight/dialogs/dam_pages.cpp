#include <algorithm>

#include "dialogs/DamTables.h"

namespace {
const char* const kParamHint = "参数意义请点击\n\"参数说明\"按钮\n查看";
const char* const kIncreaseHint = "考虑地震作用\n时的提高系数";

const int kLabelValue[] = {0, 200, 340, -1};
const int kTwoPairs[] = {0, 120, 170, 290, 340, -1};

// A cell that applies only while `on`.
CETCell* OnlyWhile(CETCell* c, bool on) {
  if (c && !on) c->SetState(ETCELL_STATE_DISABLE);
  return c;
}
}  // namespace

// ---- materials -------------------------------------------------------------------------

namespace {
const int kMaterialColumns[] = {0, 100, 160, 220, 280, 340, -1};
const char* const kStrengthTitles[2][5] = {{"", "混凝土\n标准值", "混凝土\n提高系数", "基岩\n标准值", "基岩\n提高系数"},
                                            {"", "混凝土\n极限值", "混凝土\n提高系数", "基岩\n允许值", "基岩\n提高系数"}};
const char* const kShearTitles[2][5] = {
    {"", "抗剪摩擦系数\n标准值", "抗剪摩擦系数\n提高系数", "抗剪粘聚力(MPa)\n标准值", "抗剪粘聚力(MPa)\n提高系数"},
    {"", "摩擦系数\n指标", "摩擦系数\n提高系数", "凝聚力(MPa)\n指标", "凝聚力(MPa)\n提高系数"}};

void AddMaterialPair(CEasyTableWnd& t, int row, int column, float* value, float* increase) {
  t.AddFloat(row, column, value, "%.2f")->SetLimit(0.0f, 1e9f);
  CETCell* c = t.AddFloat(row, column + 1, increase, "%.2f");
  c->SetLimit(0.0f, 1e9f);
  c->SetTiShi(kIncreaseHint);
}
}  // namespace

int CMaterialTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  const int code = m_pItem->m_nCode == 1 ? 1 : 0;
  IniEasyTable(code == 0 ? 3 : 2, 0, kMaterialColumns, kStrengthTitles[code]);
  int row = 1;
  AddText(row, 1, "抗压强度(MPa)");
  AddMaterialPair(*this, row, 2, &d->m_fConcreteCompressive, &d->m_fSeismicIncrease[0]);
  AddMaterialPair(*this, row, 4, &d->m_fRockCompressive, &d->m_fSeismicIncrease[2]);
  if (code == 0) {
    AddText(++row, 1, "抗拉强度(MPa)");
    AddMaterialPair(*this, row, 2, &d->m_fConcreteTensile, &d->m_fSeismicIncrease[1]);
    AddText(row, 4, "%s", "");
    AddText(row, 5, "%s", "");
  }
  AddText(++row, 1, "容重(kN/m3)");
  AddFloat(row, 2, &d->m_fConcreteGamma, "%.2f")->SetLimit(0.0f, 1e9f);
  for (int c = 3; c <= 5; ++c) AddText(row, c, "%s", "");
  SetHangNum(row);
  return 1;
}

int CShearTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  const int code = m_pItem->m_nCode == 1 ? 1 : 0;
  IniEasyTable(3, 0, kMaterialColumns, kShearTitles[code]);
  static const char* const labels[2][3] = {{"混凝土层面", "坝基面", "基岩"}, {"混凝土层面", "坝基抗剪", "坝基抗剪断"}};
  float* friction[3] = {&d->m_fJointFriction, &d->m_fBaseFriction, &d->m_fRockFriction};
  float* cohesion[3] = {&d->m_fJointCohesion, &d->m_fBaseCohesion, &d->m_fRockCohesion};
  for (int r = 0; r < 3; ++r) {
    AddText(r + 1, 1, "%s", labels[code][r]);
    AddMaterialPair(*this, r + 1, 2, friction[r], &d->m_fSeismicIncrease[3 + 2 * r]);
    AddMaterialPair(*this, r + 1, 4, cohesion[r], &d->m_fSeismicIncrease[4 + 2 * r]);
  }
  SetHangNum(3);
  return 1;
}

int CShearFactorTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 110, 225, 340, -1};
  static const char* const titles[] = {"", "抗剪摩擦系数项", "抗剪粘聚力项"};
  static const char* const labels[] = {"混凝土/基岩", "混凝土/混凝土", "基岩/基岩", "软弱结构面"};
  IniEasyTable(4, 0, columns, titles);
  for (int r = 0; r < 4; ++r) {
    AddText(r + 1, 1, "%s", labels[r]);
    AddFloat(r + 1, 2, &d->m_fMatFactorFriction[r], "%.2f")->SetLimit(0.01f, 1e10f);
    AddFloat(r + 1, 3, &d->m_fMatFactorCohesion[r], "%.2f")->SetLimit(0.01f, 1e10f);
  }
  SetHangNum(4);
  return 1;
}

int CStrengthFactorTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 110, 170, 280, 340, -1};
  IniEasyTable(2, 0, columns, nullptr);
  AddText(1, 1, "混凝土抗压强度");
  AddFloat(1, 2, &d->m_fMatFactorConcreteCompressive, "%.2f")->SetLimit(0.01f, 1e10f);
  AddText(1, 3, "混凝土抗拉强度");
  AddFloat(1, 4, &d->m_fMatFactorConcreteTensile, "%.2f")->SetLimit(0.01f, 1e10f);
  AddText(2, 1, "基岩抗压强度");
  AddFloat(2, 2, &d->m_fMatFactorRockCompressive, "%.2f")->SetLimit(0.01f, 1e10f);
  AddText(2, 3, "%s", "");
  AddText(2, 4, "%s", "");
  SetHangNum(2);
  return 1;
}

// ---- equipment and additional loads ----------------------------------------------------

int CEquipmentTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 40, 140, 240, 340, -1};
  static const char* const titles[] = {"编号", "设备重量P(kN)", "x(m)", "y(m)"};
  const int n = static_cast<int>(d->m_arrEquipment.size());
  IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    CDamEquipment& e = d->m_arrEquipment[static_cast<size_t>(i)];
    AddText(i + 1, 1, "  %d", i + 1);
    AddFloat(i + 1, 2, &e.m_fWeight, "%.2f")->SetTiShi(kParamHint);
    AddFloat(i + 1, 3, &e.m_fX, "%.3f")->SetTiShi(kParamHint);
    AddFloat(i + 1, 4, &e.m_fY, "%.3f")->SetTiShi(kParamHint);
  }
  SetHangNum(n);
  return 1;
}

void CEquipmentTable::AfterDataChange(int hang, int lie) {
  // The weight is not drawn; its position is.
  if (lie == 3 || lie == 4) Notify(dam_tables::kSketch, dam_tables::Where(hang, lie));
}

void CEquipmentTable::AddEquipment() {
  CDamData* d = Data();
  if (!d) return;
  d->m_arrEquipment.push_back(CDamEquipment());
  const int n = static_cast<int>(d->m_arrEquipment.size());
  UpdateTable();
  SetCurRow(n);
  Notify(dam_tables::kSketch, dam_tables::Where(n, 1));
}

bool CEquipmentTable::DeleteEquipment() {
  CDamData* d = Data();
  if (!d || d->m_arrEquipment.empty()) return false;
  const int r = GetCurHang();
  const bool removed = r >= 1 && r <= static_cast<int>(d->m_arrEquipment.size());
  if (removed) d->m_arrEquipment.erase(d->m_arrEquipment.begin() + (r - 1));
  UpdateTable();
  Notify(dam_tables::kSketch, dam_tables::Where(static_cast<int>(d->m_arrEquipment.size()), 1));
  return removed;
}

int CExtraLoadTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 20, 55, 90, 140, 180, 220, 270, 310, 350, -1};
  static const char* const titles[] = {"编号", "荷载类型", "α", "P1", "x1", "y1", "P2", "x2", "y2"};
  const int n = static_cast<int>(d->m_arrExtraLoads.size());
  IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    CDamExtraLoad& e = d->m_arrExtraLoads[static_cast<size_t>(i)];
    const int row = i + 1;
    const bool distributed = e.m_nKind == 1;
    AddText(row, 1, "%d", row);
    AddInt(row, 2, &e.m_nKind, 2, d->m_strExtraLoadKindNames)->SetTiShi(distributed ? "分布力" : "集中力");
    AddFloat(row, 3, &e.m_fAngle, "%.1f")
        ->SetTiShi("与水平方向的夹角,顺时针为正,单位:度\n详细意义请点击\"参数说明\"按钮查看");
    AddFloat(row, 4, &e.m_fQ1, "%.2f")->SetTiShi(kParamHint);
    AddFloat(row, 5, &e.m_fX1, "%.3f")->SetTiShi(kParamHint);
    AddFloat(row, 6, &e.m_fY1, "%.3f")->SetTiShi(kParamHint);
    OnlyWhile(AddFloat(row, 7, &e.m_fQ2, "%.2f"), distributed)->SetTiShi(kParamHint);
    OnlyWhile(AddFloat(row, 8, &e.m_fX2, "%.3f"), distributed)->SetTiShi(kParamHint);
    OnlyWhile(AddFloat(row, 9, &e.m_fY2, "%.3f"), distributed)->SetTiShi(kParamHint);
  }
  SetHangNum(n);
  return 1;
}

void CExtraLoadTable::AfterDataChange(int hang, int lie) {
  if (lie < 2 || lie > 9) return;
  Notify(dam_tables::kSketch, dam_tables::Where(hang, lie));
  if (lie == 2) {
    Notify(dam_tables::kRefresh, dam_tables::Where(hang, lie));
    // The kind decides whether the second point applies.
    UpdateTable();
  }
}

void CExtraLoadTable::AddLoad() {
  CDamData* d = Data();
  if (!d) return;
  d->m_arrExtraLoads.push_back(CDamExtraLoad());
  const int n = static_cast<int>(d->m_arrExtraLoads.size());
  UpdateTable();
  SetCurRow(n);
  Notify(dam_tables::kSketch, dam_tables::Where(n, 1));
}

bool CExtraLoadTable::DeleteLoad() {
  CDamData* d = Data();
  const int r = GetCurHang();
  if (!d || r < 1 || r > static_cast<int>(d->m_arrExtraLoads.size())) return false;
  d->m_arrExtraLoads.erase(d->m_arrExtraLoads.begin() + (r - 1));
  UpdateTable();
  Notify(dam_tables::kSketch, dam_tables::Where(static_cast<int>(d->m_arrExtraLoads.size()), 1));
  return true;
}

// ---- uplift, silt and waves ------------------------------------------------------------

namespace {
// Seepage and uplift coefficients are fractions of the head.
void Coefficient(CETCell* c) {
  if (c) c->SetLimit(0.0f, 1.0f);
}
// The base drains lie downstream of the heel; the calculation's input check
// holds them inside the base.
void Drain(CETCell* c) {
  if (!c) return;
  c->SetLimit(0.0f, 1e9f);
  c->SetTiShi(kParamHint);
}
}  // namespace

int CUpliftTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(7, 0, kTwoPairs, nullptr);
  const bool curtain = d->m_bCurtainDrain != 0;
  const bool pumped = curtain && d->m_bPumpedDrain != 0;
  const bool pipes = d->m_bDrainPipe != 0;
  AddText(1, 1, "防渗帷幕和排水孔");
  AddInt(1, 2, &d->m_bCurtainDrain, 2, d->m_strUpliftOptionNames);
  AddText(2, 1, "排水孔位置d(m)");
  Drain(OnlyWhile(AddFloat(2, 2, &d->m_fMainDrainPos, "%.3f"), curtain));
  AddText(2, 3, "渗透压力系数α");
  Coefficient(OnlyWhile(AddFloat(2, 4, &d->m_fSeepageCoef, "%.2f"), curtain && !pumped));
  AddText(3, 1, "坝基抽排系统");
  OnlyWhile(AddInt(3, 2, &d->m_bPumpedDrain, 2, d->m_strUpliftOptionNames), curtain);
  AddText(4, 1, "副排水孔位置d1(m)");
  Drain(OnlyWhile(AddFloat(4, 2, &d->m_fAuxDrainPos1, "%.3f"), pumped));
  AddText(4, 3, "副排水孔位置d2(m)");
  Drain(OnlyWhile(AddFloat(4, 4, &d->m_fAuxDrainPos2, "%.3f"), pumped));
  AddText(5, 1, "主扬压力系数α1");
  Coefficient(OnlyWhile(AddFloat(5, 2, &d->m_fMainUpliftCoef, "%.2f"), pumped));
  AddText(5, 3, "残余扬压力系数α2");
  Coefficient(OnlyWhile(AddFloat(5, 4, &d->m_fResidualUpliftCoef, "%.2f"), pumped));
  AddText(6, 1, "坝内排水管");
  AddInt(6, 2, &d->m_bDrainPipe, 2, d->m_strUpliftOptionNames);
  AddText(7, 1, "坝内排水管位置d3(m)");
  OnlyWhile(AddFloat(7, 2, &d->m_fDrainPipePos, "%.3f"), pipes)->SetTiShi(kParamHint);
  AddText(7, 3, "坝内渗透压力系数α3");
  Coefficient(OnlyWhile(AddFloat(7, 4, &d->m_fPipeSeepageCoef, "%.2f"), pipes));
  SetHangNum(7);
  return 1;
}

void CUpliftTable::AfterDataChange(int hang, int lie) {
  const WPARAM where = dam_tables::Where(hang, lie);
  const bool switchCell = lie == 2 && (hang == 1 || hang == 3 || hang == 6);
  // Every drain is drawn where its position puts it, the second secondary drain too.
  const bool positionCell = (lie == 2 && (hang == 2 || hang == 4 || hang == 7)) || (lie == 4 && hang == 4);
  if (switchCell) {
    // A switch: the drains drawn and the cells that apply change.
    Notify(dam_tables::kSketch, where);
    Notify(dam_tables::kRefresh, where);
    UpdateTable();
  } else if (positionCell) {
    Notify(dam_tables::kSketch, where);
  }
}

int CSiltTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(6, 0, kLabelValue, nullptr);
  const bool silt = d->m_bSilt != 0;
  AddText(1, 1, "上游有无淤沙");
  AddInt(1, 2, &d->m_bSilt, 2, d->m_strSiltOptionNames);
  AddText(2, 1, "淤沙上表面标高(m)");
  OnlyWhile(AddFloat(2, 2, &d->m_fSiltTopElev, "%.3f"), silt);
  AddText(3, 1, "淤沙厚度(m)");
  OnlyWhile(AddFloat(3, 2, &d->m_fSiltThickness, "%.3f"), silt);
  AddText(4, 1, "淤沙天然容重(kN/m3)");
  OnlyWhile(AddFloat(4, 2, &d->m_fSiltGamma, "%.3f"), silt);
  AddText(5, 1, "淤沙浮容重(kN/m3)");
  OnlyWhile(AddFloat(5, 2, &d->m_fSiltGammaBuoyant, "%.3f"), silt);
  AddText(6, 1, "淤沙的内摩擦角(度)");
  OnlyWhile(AddFloat(6, 2, &d->m_fSiltPhi, "%.3f"), silt)->SetLimit(0.0f, 90.0f);
  SetHangNum(6);
  return 1;
}

void CSiltTable::AfterDataChange(int hang, int lie) {
  if (lie != 2) return;
  const WPARAM where = dam_tables::Where(hang, lie);
  if (hang <= 3) Notify(dam_tables::kSketch, where);
  if (hang == 1) {
    Notify(dam_tables::kRefresh, where);
    UpdateTable();
  }
}

int CWindTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(5, 0, kLabelValue, nullptr);
  const bool wave = d->m_bWave != 0;
  AddText(1, 1, "是否风浪作用");
  AddInt(1, 2, &d->m_bWave, 2, d->m_strWaveOptionNames);
  AddText(2, 1, "坝体位置类型");
  OnlyWhile(AddInt(2, 2, &d->m_nDamSite, 3, d->m_strDamSiteNames), wave);
  AddText(3, 1, "计算风速(50年一遇)(m/s)");
  OnlyWhile(AddFloat(3, 2, &d->m_fWindSpeed50, "%.3f"), wave);
  AddText(4, 1, "计算风速(多年平均最大)(m/s)");
  OnlyWhile(AddFloat(4, 2, &d->m_fWindSpeedMean, "%.3f"), wave);
  AddText(5, 1, "底坡");
  OnlyWhile(AddFloat(5, 2, &d->m_fBottomSlope, "%.3f"), wave)->SetTiShi("采用建筑物迎水面前一定距离内的平均值");
  SetHangNum(5);
  return 1;
}

void CWindTable::AfterDataChange(int hang, int lie) {
  if (hang != 1 || lie != 2) return;
  // The fetch grid follows the switch as well.
  Notify(dam_tables::kRefresh, dam_tables::Where(hang, lie));
  UpdateTable();
}

int CFetchTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 80, 200, 340, -1};
  static const char* const titles[] = {"水位状况", "风区长度(m)", "风区内平均水深(m)"};
  IniEasyTable(3, 0, columns, titles);
  const bool wave = d->m_bWave != 0;
  for (int c = 0; c < 3; ++c) {
    AddText(c + 1, 1, "%s", G_strWaterCaseNames[c]);
    OnlyWhile(AddFloat(c + 1, 2, &d->m_fFetch[c], "%.3f"), wave);
    OnlyWhile(AddFloat(c + 1, 3, &d->m_fFetchDepth[c], "%.3f"), wave);
  }
  SetHangNum(3);
  return 1;
}

// ---- ice, fills and earthquake ---------------------------------------------------------

int CIceTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(9, 0, kLabelValue, nullptr);
  const bool still = d->m_nIceKind == 1, moving = d->m_nIceKind == 2;
  AddText(1, 1, "冰作用");
  AddInt(1, 2, &d->m_nIceKind, 3, d->m_strIceKindNames);
  AddText(2, 1, "静冰冰层厚度(m)");
  OnlyWhile(AddFloat(2, 2, &d->m_fIceThickness, "%.3f"), still)->SetLimit(0.0f, 1e10f);
  AddText(3, 1, "静冰压力标准值(kN/m)");
  CETCell* c = OnlyWhile(AddFloat(3, 2, &d->m_fStaticIcePressure, "%.3f"), still);
  c->SetLimit(0.0f, 1e20f);
  c->SetTiShi("静冰压力标准值与静冰冰层厚度有关");
  AddText(4, 1, "静冰容重(kN/m3)");
  OnlyWhile(AddFloat(4, 2, &d->m_fIceGamma, "%.3f"), still)->SetLimit(0.0f, 1e10f);
  AddText(5, 1, "动冰冰块流速(m/s)");
  OnlyWhile(AddFloat(5, 2, &d->m_fIceFloeSpeed, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  AddText(6, 1, "动冰冰块厚度(m)");
  OnlyWhile(AddFloat(6, 2, &d->m_fIceFloeThickness, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  AddText(7, 1, "动冰冰块面积(m2)");
  OnlyWhile(AddFloat(7, 2, &d->m_fIceFloeArea, "%.3f"), moving)->SetLimit(0.0f, 1e10f);
  AddText(8, 1, "动冰作用宽度(m)");
  OnlyWhile(AddFloat(8, 2, &d->m_fIceActionLength, "%.3f"), moving)->SetLimit(0.01f, 1e10f);
  AddText(9, 1, "动冰的抗压强度(MPa)");
  OnlyWhile(AddFloat(9, 2, &d->m_fIceStrength, "%.3f"), moving)->SetLimit(0.0f, 1e20f);
  SetHangNum(9);
  return 1;
}

void CIceTable::AfterDataChange(int hang, int lie) {
  CDamData* d = Data();
  if (!d || lie != 2 || (hang != 1 && hang != 2)) return;
  Notify(dam_tables::kRefresh, dam_tables::Where(hang, lie));
  // A pressure typed in its own row stays until the thickness is edited again.
  if (hang == 2) d->LookupStaticIcePressure();
  UpdateTable();
}

int CEarthTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 140, 240, 340, -1};
  static const char* const titles[] = {"", "上游土", "下游土"};
  IniEasyTable(10, 0, columns, titles);
  static const char* const labels[] = {"是否有填土",          "土层上表面标高(m)",    "土层厚度(m)",
                                       "土层是否透水",        "土的天然容重(kN/m3)",  "土的浮容重(kN/m3)",
                                       "土压力系数K",         "土压力修正系数",       "土的外摩擦角δ(度)",
                                       "土的内摩擦角φ(度)"};
  for (int r = 0; r < 10; ++r) AddText(r + 1, 1, "%s", labels[r]);
  for (int s = 0; s < 2; ++s) {
    const int col = 2 + s;
    const bool fill = d->m_bFill[s] != 0;
    AddInt(1, col, &d->m_bFill[s], 2, d->m_strEarthOptionNames);
    OnlyWhile(AddFloat(2, col, &d->m_fFillTopElev[s], "%.3f"), fill);
    OnlyWhile(AddFloat(3, col, &d->m_fFillThickness[s], "%.3f"), fill);
    // Shown only: the earth pressure is worked out for the kind of fill the sketch shows.
    AddInt(4, col, &d->m_nFillPermeable[s], 2, d->m_strPermeableNames)->SetState(fill ? ETCELL_STATE_READONLY : ETCELL_STATE_DISABLE);
    OnlyWhile(AddFloat(5, col, &d->m_fFillGamma[s], "%.3f"), fill);
    OnlyWhile(AddFloat(6, col, &d->m_fFillGammaBuoyant[s], "%.3f"), fill);
    OnlyWhile(AddFloat(7, col, &d->m_fEarthPressureCoef[s], "%.3f"), fill)
        ->SetTiShi("静止土压力系数\n按右侧按钮可以\n选择静止土压力\n系数的计算方式");
    OnlyWhile(AddFloat(8, col, &d->m_fEarthPressureCorr[s], "%.2f"), fill);
    OnlyWhile(AddFloat(9, col, &d->m_fFillDelta[s], "%.2f"), fill)->SetLimit(0.0f, 90.0f);
    OnlyWhile(AddFloat(10, col, &d->m_fFillPhi[s], "%.2f"), fill)->SetLimit(0.0f, 90.0f);
  }
  SetHangNum(10);
  return 1;
}

void CEarthTable::AfterDataChange(int hang, int lie) {
  if ((lie != 2 && lie != 3) || hang == 4) return;
  const WPARAM where = dam_tables::Where(hang, lie);
  if (hang <= 3) Notify(dam_tables::kSketch, where);
  Notify(dam_tables::kRefresh, where);
  UpdateTable();
}

int CSeismicTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  IniEasyTable(9, 0, kLabelValue, nullptr);
  const bool on = d->m_bSeismic != 0;
  AddText(1, 1, "是否考虑地震作用影响");
  AddInt(1, 2, &d->m_bSeismic, 2, d->m_strYesNoNames);
  AddText(2, 1, "设计烈度");
  OnlyWhile(AddInt(2, 2, &d->m_nIntensity, 3, d->m_strIntensityNames), on)->SetTiShi("不计算竖向地震惯性力影响");
  AddText(3, 1, "水平向地震设计加速度(g)");
  CETCell* accel = OnlyWhile(AddFloat(3, 2, &d->m_fSeismicAccel, "%.2f"), on);
  accel->SetLimit(0.0f, 1.0f);
  accel->SetTiShi("水平向设计地震\n加速度与重力加\n速度的比值");
  AddText(4, 1, "地震作用效应折减系数");
  OnlyWhile(AddFloat(4, 2, &d->m_fSeismicReduction, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  AddText(5, 1, "分层厚度(m)");
  CETCell* c = OnlyWhile(AddFloat(5, 2, &d->m_fSeismicLayerThickness, "%.3f"), on);
  c->SetLimit(1.0f, 100.0f);
  c->SetTiShi("计算动态分布系数时的分层厚度,会影响分布系数的精度");
  AddText(6, 1, "最大分层数");
  c = OnlyWhile(AddInt(6, 2, &d->m_nSeismicMaxLayers), on);
  // Fewer than one layer leaves the distribution of the inertia forces undefined.
  c->SetLimit(1.0f, 10000.0f);
  c->SetTiShi("计算动态分布系数时的最大分层数,会影响分布系数的精度");
  AddText(7, 1, "地震主动土压力的计算系数");
  OnlyWhile(AddFloat(7, 2, &d->m_fSeismicEarthCoef, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  AddText(8, 1, "地震主动土压力的修正系数");
  OnlyWhile(AddFloat(8, 2, &d->m_fSeismicEarthCorr, "%.2f"), on)->SetLimit(0.01f, 1e10f);
  AddText(9, 1, "下游地震主动土压力的计算方法");
  OnlyWhile(AddInt(9, 2, &d->m_nDownSeismicEarth, 2, d->m_strDownSeismicEarthNames), on && d->m_bFill[1] != 0);
  SetHangNum(9);
  return 1;
}

void CSeismicTable::AfterDataChange(int hang, int lie) {
  CDamData* d = Data();
  if (!d || lie != 2 || (hang != 1 && hang != 2)) return;
  Notify(dam_tables::kRefresh, dam_tables::Where(hang, lie));
  // A typed acceleration stays until the intensity is chosen again.
  if (hang == 2) d->SetSeismicAccelByIntensity();
  UpdateTable();
}

// ---- checks ----------------------------------------------------------------------------

namespace {
// A cross and a tick, drawn as texts where the grid has no pictures of them.
const char* const kCrossTick[] = {"×", "√"};
}

int CCheckCombinationTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d || m_nKind < 0 || m_nKind > 8) return 1;
  static const int columns[] = {0, 25, 200, 230, -1};
  static const char* const titles[] = {"编号", "荷载组合名称", "计算"};
  const int n = static_cast<int>(d->m_arrCombinations.size());
  IniEasyTable(n, 0, columns, titles);
  for (int i = 0; i < n; ++i) {
    CDamLoadCombination& c = d->m_arrCombinations[static_cast<size_t>(i)];
    AddText(i + 1, 1, "%2d", i + 1);
    AddText(i + 1, 2, "%s", c.m_szName.c_str());
    AddInt(i + 1, 3, &c.m_nCheck[m_nKind], 2, kCrossTick);
  }
  SetHangNum(n);
  return 1;
}

int CCheckSectionTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  std::vector<float>* list = Sections();
  if (!d || !list) return 1;
  static const int columns[] = {0, 25, 80, -1};
  static const char* const titles[] = {"编号", "截面与坝顶\n距离(m)"};
  const int n = static_cast<int>(list->size());
  IniEasyTable(n, 0, columns, titles);
  for (int j = 0; j < n; ++j) {
    AddText(j + 1, 1, "%2d\n", j + 1);
    AddFloat(j + 1, 2, &(*list)[static_cast<size_t>(j)], "%.3f")->SetLimit(0.0f, d->m_fDamHeight);
  }
  SetHangNum(n);
  return 1;
}

void CCheckSectionTable::AddSection() {
  CDamData* d = Data();
  std::vector<float>* list = Sections();
  if (!d || !list) return;
  float depth = 10.0f;
  if (!list->empty()) {
    depth = list->back() + 5.0f;
    if (depth >= d->m_fDamHeight) depth = d->m_fDamHeight;
  }
  list->push_back(depth);
  UpdateTable();
  SetCurRow(static_cast<int>(list->size()));
}

bool CCheckSectionTable::DeleteSection() {
  std::vector<float>* list = Sections();
  if (!list) return false;
  const int r = GetCurHang();
  const bool removed = r >= 1 && r <= static_cast<int>(list->size());
  if (removed) list->erase(list->begin() + (r - 1));
  UpdateTable();
  return removed;
}

int CStressGridTable::FillTable() {
  ClearEasyTable();
  CDamData* d = Data();
  if (!d) return 1;
  static const int columns[] = {0, 65, 105, -1};
  IniEasyTable(7, 0, columns, nullptr);
  AddText(1, 1, "网格高度");
  // A grid step of zero or less would never reach the base.
  CETCell* c = AddFloat(1, 2, &d->m_fGridHeight, "%.1f");
  c->SetLimit(0.1f, 1e10f);
  c->SetTiShi("计算网格高度(m)");
  AddText(2, 1, "网格宽度");
  c = AddFloat(2, 2, &d->m_fGridWidth, "%.1f");
  c->SetLimit(0.1f, 1e10f);
  c->SetTiShi("计算网格宽度(m)");
  AddText(3, 1, "最大行数");
  c = AddInt(3, 2, &d->m_nGridMaxRows);
  c->SetLimit(1.0f, 100000.0f);
  c->SetTiShi("网格最大划分行数");
  AddText(4, 1, "网格");
  AddInt(4, 2, &d->m_bDrawGrid, 2, d->m_strDrawNames)->SetTiShi("应力云图中是否\n绘制网格");
  AddText(5, 1, "标注应力值");
  AddInt(5, 2, &d->m_bLabelStress, 2, d->m_strLabelNames)->SetTiShi("应力云图中是否\n标注网格点的应\n力值,单位kPa");
  AddText(6, 1, "应力等值线");
  AddInt(6, 2, &d->m_bDrawContours, 2, d->m_strDrawNames)->SetTiShi("应力云图中是否\n绘制应力等值线");
  AddText(7, 1, "等高值间距");
  c = OnlyWhile(AddFloat(7, 2, &d->m_fContourStep, "%.f"), d->m_bDrawContours != 0);
  c->SetLimit(1.0f, 1e20f);
  c->SetTiShi("应力云图中应力\n等高值的间距\n单位kPa");
  SetHangNum(7);
  return 1;
}

void CStressGridTable::AfterDataChange(int hang, int lie) {
  if (hang != 6 || lie != 2) return;
  Notify(dam_tables::kRefresh, dam_tables::Where(hang, lie));
  UpdateTable();
}
