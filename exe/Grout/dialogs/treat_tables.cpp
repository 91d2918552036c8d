#include "dialogs/TreatTables.h"

#include <algorithm>

namespace {
const int kTwoColumns[] = {0, 240, 400, -1};
const char* const kYesNo[] = {"否", "是"};
const char* const kFoundationType[] = {"条形基础", "矩形基础"};
const char* const kPressureMode[] = {"计算", "交互"};
const char* const kClassNames[] = {"A", "B", "C"};
const char* const kSheets[] = {"A0", "A1", "A2", "A3", "A4"};
}  // namespace

CString CTreatTable::Text(int hang, int lie) {
  CETCell* cell = GetCell(hang, lie);
  return cell ? cell->GetText() : CString();
}

void CTreatTable::NotApplicable(int hang, int lie) { AddText(hang, lie, "---")->SetState(ETCELL_STATE_READONLY); }

void CTreatTable::Notify(bool rowsChanged) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (rowsChanged) parent->SendMessage(treat_tables::kDataChanged, 0, 0);
  parent->SendMessage(treat_tables::kSketchChanged, 0, 0);
}

// ---- method page -----------------------------------------------------------------------------

int CTabTreatMethod::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  IniEasyTable(0, 0, kTwoColumns, nullptr);
  static const char* names[treat_tables::kOfferedCount];
  for (int i = 0; i < treat_tables::kOfferedCount; ++i) names[i] = G_strMethodName[treat_tables::kOfferedMethods[i]];
  const auto* at = std::find(std::begin(treat_tables::kOfferedMethods), std::end(treat_tables::kOfferedMethods), item.m_nMethod);
  m_nChoice = at == std::end(treat_tables::kOfferedMethods) ? 0 : static_cast<int>(at - std::begin(treat_tables::kOfferedMethods));
  AddText(kMethod, 1, "地基处理方法");
  AddInt(kMethod, 2, &m_nChoice, treat_tables::kOfferedCount, names);
  if (item.m_nMethod == 0) {
    CTreatCushion& c = item.m_Cushion;
    const bool rect = !item.m_Foundation.IsStrip();
    AddText(kClass, 1, "垫层材料类型");
    AddInt(kClass, 2, &c.m_nClass, 3, kClassNames);
    AddText(kEs, 1, "垫层压缩模量(MPa)");
    AddFloat(kEs, 2, &c.m_fEs)->SetLimit(0.01f, 1e6f);
    AddText(kZ, 1, "垫层厚度z(m)");
    AddFloat(kZ, 2, &c.m_fZ)->SetLimit(0.0001f, 1000.0f);
    AddText(kB1, 1, "垫层顶面宽度B1(m)");
    AddFloat(kB1, 2, &c.m_fB1)->SetLimit(0.01f, 1e4f);
    AddText(kB2, 1, "垫层底面宽度B2(m)");
    AddFloat(kB2, 2, &c.m_fB2)->SetLimit(0.01f, 1e4f);
    AddText(kL1, 1, "垫层顶面长度L1(m)");
    AddText(kL2, 1, "垫层底面长度L2(m)");
    if (rect) {
      AddFloat(kL1, 2, &c.m_fL1)->SetLimit(0.01f, 1e4f);
      AddFloat(kL2, 2, &c.m_fL2)->SetLimit(0.01f, 1e4f);
    } else {
      NotApplicable(kL1, 2);
      NotApplicable(kL2, 2);
    }
    AddText(kFak, 1, "垫层承载力特征值fak(kPa)");
    AddFloat(kFak, 2, &c.m_fFak)->SetLimit(0.0f, 1e6f);
    AddText(kTheta, 1, "压力扩散角θ(度)");
    AddFloat(kTheta, 2, &c.m_fTheta)->SetLimit(0.0f, 89.99f);
    SetHangNum(kTheta);
    return 1;
  }
  CTreatMethod& m = *item.GetMethod();
  int row = kMethod;
  AddText(++row, 1, "桩布置形式");
  AddInt(row, 2, &m.m_nLayout, 3, G_strPileLayout);
  AddText(++row, 1, m.m_nLayout == 2 ? "桩间距s(m)" : "桩水平间距s(m)");
  AddFloat(row, 2, &m.m_fSpacing)->SetLimit(0.01f, 100.0f);
  AddText(++row, 1, "桩竖向间距(m)");
  if (m.m_nLayout == 2) NotApplicable(row, 2);
  else AddFloat(row, 2, &m.m_fRowSpacing)->SetLimit(0.01f, 100.0f);
  AddText(++row, 1, "桩直径D(mm)");
  AddInt(row, 2, &m.m_nDiameter)->SetLimit(10, 5000);
  AddText(++row, 1, "桩长L(m)");
  AddFloat(row, 2, &m.m_fLength)->SetLimit(0.1f, 200.0f);
  AddText(++row, 1, "垫层厚度(mm)");
  AddInt(row, 2, &m.m_nCushionThick)->SetLimit(0, 5000);
  AddText(++row, 1, "垫层超出桩外侧的距离(mm)");
  AddInt(row, 2, &m.m_nCushionExtend)->SetLimit(0, 10000);
  AddText(++row, 1, "基础边缘外桩的排数(横向)");
  AddInt(row, 2, &m.m_nRowsOutX)->SetLimit(0, 100);
  AddText(++row, 1, "基础边缘外桩的排数(竖向)");
  AddInt(row, 2, &m.m_nRowsOutY)->SetLimit(0, 100);
  const bool bonded = item.m_nMethod == 3 || item.m_nMethod == 4 || item.m_nMethod == 5 || item.m_nMethod == 6 ||
                      item.m_nMethod == 11 || item.m_nMethod == 12;
  if (bonded) {
    auto& cfg = static_cast<CCfgPileMethod&>(m);
    AddText(++row, 1, "单桩承载力特征值Ra(kN)");
    AddFloat(row, 2, &cfg.m_fRa)->SetLimit(0.0f, 1e6f);
    AddText(++row, 1, "单桩承载力发挥系数λ");
    AddFloat(row, 2, &cfg.m_fLambda1)->SetLimit(0.0f, 10.0f);
    AddText(++row, 1, "桩间土承载力折减系数β");
    AddFloat(row, 2, &cfg.m_fLambda2)->SetLimit(0.0f, 10.0f);
    AddText(++row, 1, "桩身强度fcu(MPa)");
    AddFloat(row, 2, &cfg.m_fFcu)->SetLimit(0.0f, 1000.0f);
  } else {
    AddText(++row, 1, "承载力计算公式");
    static const char* const kFormula[] = {"按桩体承载力", "按桩土应力比"};
    AddInt(row, 2, &m.m_nFormula, 2, kFormula);
    AddText(++row, 1, "桩土应力比n");
    if (m.m_nFormula == 1) AddFloat(row, 2, &m.m_fStressRatio)->SetLimit(0.0f, 100.0f);
    else NotApplicable(row, 2);
    AddText(++row, 1, "桩体承载力特征值fpk(kPa)");
    if (m.m_nFormula == 0) AddFloat(row, 2, &m.m_fFpk)->SetLimit(0.0f, 1e6f);
    else NotApplicable(row, 2);
  }
  SetHangNum(row);
  return 1;
}

void CTabTreatMethod::AfterDataChange(int hang, int) {
  if (hang == kMethod && m_pItem) {
    m_pItem->m_nMethod = treat_tables::kOfferedMethods[std::clamp(m_nChoice, 0, treat_tables::kOfferedCount - 1)];
    Notify(true);
    return;
  }
  Notify(true);
}

// ---- foundation page ----------------------------------------------------------------------------

int CTabFoundation::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatFoundation& f = m_pItem->m_Foundation;
  const bool rect = !f.IsStrip(), entered = f.m_nPressureMode == 1;
  IniEasyTable(0, 0, kTwoColumns, nullptr);
  int row = 0;
  AddText(++row, 1, "基础类型");
  AddInt(row, 2, &f.m_nType, 2, kFoundationType);
  AddText(++row, 1, "埋深D(m)");
  AddFloat(row, 2, &f.m_fD)->SetLimit(-1e4f, 1e4f);
  AddText(++row, 1, "宽度B(m)");
  AddFloat(row, 2, &f.m_fB)->SetLimit(-1e4f, 1e4f);
  AddText(++row, 1, "长度L(m)");
  if (rect) AddFloat(row, 2, &f.m_fL)->SetLimit(-1e4f, 1e4f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "交互或计算基底压力");
  AddInt(row, 2, &f.m_nPressureMode, 2, kPressureMode);
  AddText(++row, 1, "轴力N(kN)");
  if (!entered) AddFloat(row, 2, &f.m_fN)->SetLimit(-1e7f, 1e7f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "弯矩Mx(kN.m)");
  if (!entered) AddFloat(row, 2, &f.m_fMx)->SetLimit(-1e7f, 1e7f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "弯矩My(kN.m)");
  if (!entered && rect) AddFloat(row, 2, &f.m_fMy)->SetLimit(-1e7f, 1e7f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "基底压力平均值p(kPa)");
  if (entered) AddFloat(row, 2, &f.m_fP)->SetLimit(-1e6f, 1e6f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "基底压力最大值pMax(kPa)");
  if (entered) AddFloat(row, 2, &f.m_fPmax)->SetLimit(-1e6f, 1e6f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "基础覆土容重(kN/m3)");
  AddFloat(row, 2, &f.m_fGama)->SetLimit(-1e3f, 1e3f);
  AddText(++row, 1, "沉降点坐标X0(m)");
  AddFloat(row, 2, &f.m_fX0)->SetLimit(-1e4f, 1e4f);
  AddText(++row, 1, "沉降点坐标Y0(m)");
  if (rect) AddFloat(row, 2, &f.m_fY0)->SetLimit(-1e4f, 1e4f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "条基计算的总长(m)");
  if (!rect) AddFloat(row, 2, &f.m_fLs)->SetLimit(0.0f, 1e6f);
  else NotApplicable(row, 2);
  AddText(++row, 1, "矩基的计算个数");
  if (rect) AddInt(row, 2, &f.m_nCount)->SetLimit(0, 100000);
  else NotApplicable(row, 2);
  SetHangNum(row);
  return 1;
}

void CTabFoundation::AfterDataChange(int, int) { Notify(true); }

// ---- soil page -------------------------------------------------------------------------------------

int CTabSoil::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  static const int kCols[] = {0, 40, 150, 220, 290, 370, 440, 510, 580, 650, -1};
  static const char* const kTitles[] = {"层号", "土类型", "厚度(m)", "容重", "饱和容重", "Es(MPa)", "fak(kPa)", "qs(kPa)",
                                        "qp(kPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  AddText(kWater, 1, "水位");
  AddText(kWater, 2, "地下水埋深(m)");
  AddFloat(kWater, 3, &S.m_fWaterDepth)->SetLimit(-1e4f, 1e4f);
  AddText(kCompress, 1, "压缩");
  AddText(kCompress, 2, "压缩层底深度(m)");
  AddFloat(kCompress, 3, &S.m_fCompressDepth)->SetLimit(0.0f, 1e4f);
  AddText(kPsi, 1, "ψs");
  AddText(kPsi, 2, "沉降经验系数");
  AddFloat(kPsi, 3, &S.m_fPsiS)->SetLimit(0.0f, 10.0f);
  AddText(kLayers, 1, "层数");
  AddText(kLayers, 2, "土层层数");
  AddInt(kLayers, 3, &S.m_nLayers)->SetLimit(1, CTreatSoilLayers::kMaxInput);
  for (int i = 0; i < S.m_nLayers; ++i) {
    const int r = kFirstLayer + i;
    CTreatSoilLayer& l = S.m_Layers[i];
    AddText(r, 1, "%d", i + 1);
    AddInt(r, 2, &l.m_nType, 17, G_strTuLeiXing);
    AddFloat(r, 3, &l.m_fThick)->SetLimit(0.0f, 1e4f);
    AddFloat(r, 4, &l.m_fGama, "%.2f")->SetLimit(0.0f, 100.0f);
    AddFloat(r, 5, &l.m_fGamaSat, "%.2f")->SetLimit(0.0f, 100.0f);
    AddFloat(r, 6, &l.m_fEs)->SetLimit(0.0f, 1e6f);
    AddFloat(r, 7, &l.m_fFak, "%.1f")->SetLimit(0.0f, 1e6f);
    AddFloat(r, 8, &l.m_fQsi, "%.1f")->SetLimit(0.0f, 1e6f);
    AddFloat(r, 9, &l.m_fQp, "%.1f")->SetLimit(0.0f, 1e6f);
  }
  SetHangNum(kFirstLayer + S.m_nLayers - 1);
  return 1;
}

void CTabSoil::AfterDataChange(int hang, int lie) {
  if (!m_pItem) return;
  CTreatSoilLayers& S = m_pItem->m_SoilLayers;
  // A composite modulus that was never given follows the natural one.
  const int i = hang - kFirstLayer;
  if (i >= 0 && i < S.m_nLayers && lie == 6) S.m_Layers[i].m_fEsp = S.m_Layers[i].m_fEs;
  Notify(hang == kLayers);
}

// ---- cost and other page -------------------------------------------------------------------------

int CTabCostAndOther::ReSetCellData() {
  ClearEasyTable();
  if (!m_pItem) return 1;
  CTreatItem& item = *m_pItem;
  IniEasyTable(0, 0, kTwoColumns, nullptr);
  int row = 0;
  AddText(++row, 1, "是否计算工程造价及工期");
  AddInt(row, 2, &item.m_bCost, 2, kYesNo);
  AddText(++row, 1, "总造价调整系数");
  AddFloat(row, 2, &item.m_fCostFactor)->SetLimit(0.0f, 1e6f);
  AddText(++row, 1, "总工期调整系数");
  AddFloat(row, 2, &item.m_fTimeFactor)->SetLimit(0.0f, 1e6f);
  AddText(++row, 1, "施工图图幅");
  AddInt(row, 2, &item.m_nSheet, 5, kSheets);
  AddText(++row, 1, "施工图比例1：");
  AddInt(row, 2, &item.m_nDrawScale)->SetLimit(1, 100000);
  AddText(++row, 1, "土层深度绘制范围(m)");
  AddFloat(row, 2, &item.m_fDrawDepth)->SetLimit(0.1f, 1e4f);
  SetHangNum(row);
  return 1;
}

void CTabCostAndOther::AfterDataChange(int, int) { Notify(false); }
