// The sample and sample-result grids of the soil-sample dialog.
#include <cmath>
#include <cstdlib>

#include "tables/SampleTables.h"

namespace {

enum : int { kBmpLevelsEp = 202, kBmpLevelsModulus = 203, kBmpLevelsCoefficient = 205 };

const char kShearLines[] =
    "当有下列情况时，请输入此参数：”\n1、稳定计算采用“总应力法(瑞典条分法)\n   或“有效固结应力法”时；\n"
    "2、路堤处理措施包含“加筋路堤”时。\n";
const char kConsolidatedLines[] = "当稳定计算采用“有效固结应力法”时请输入\n此参数。\n";
const char kSoilTypeLines[] =
    "也可按软土类型分别取值如下：\n    泥炭：     m = 0.35\n    腐殖质土： m = 0.20\n    有机质土： m = 0.25\n"
    "    粘质土：   m = 0.30\n    粉质土：   m = 0.25\n当稳定计算采用下列方法时,请输入此参数:\n";
const char kPermeabilityHint[] = "地基土的渗透系数，用于考虑井阻时竖向排水体的水平固结度计算。";
const char kElgpHint[] = "当采用e-lgp法计算沉降时，请输入此参数。\n";

// The horizontal-reinforcement option of a road item (or of a widening item's new embankment).
int HasReinforcement(CSoftSoilData* item) {
  if (item->HasRoadGeogrid()) return 1;
  const WideningTableHooks* hooks = GetWideningTableHooks();
  if (item->IsWidening() && hooks && hooks->newEmbankment) {
    CSoftSoilData* other = hooks->newEmbankment(item);
    return other && other != item && other->HasRoadGeogrid();
  }
  return 0;
}

int HasDrains(CSoftSoilData* item) {
  if (item->m_bDrains) return 1;
  const WideningTableHooks* hooks = GetWideningTableHooks();
  if (item->IsWidening() && hooks && hooks->newEmbankment) {
    CSoftSoilData* other = hooks->newEmbankment(item);
    return other && other->m_bDrains;
  }
  return 0;
}

}  // namespace

int ComputesSecondarySettlement(CSoftSoilData* item) { return item && !UsesEmpiricalSettlement(item) ? 1 : 0; }

// ---- samples ------------------------------------------------------------------------------

int CSoilSampleTable::ReSetCellData() {
  CSoftSoilData* d = DataObject(kBindItem);
  ClearEasyTable();
  if (!d || !m_pLayer) {
    SetHangNum(0);
    return 1;
  }
  const int n = m_pLayer->SampleCount();
  int pos[] = {0, 20, 40, 50, 50, 65, 50, 47, 49, 49, 49, 55, 55, 55, 55, 55, 85, 85, 85, 85, 65, 50, 40, 43, 51, -1};
  LieWid2LiePos(pos);
  static const char* const kTitles[] = {
      "点\n号",         "孔号",          "取样深\n度(m)",  "重度\n(kN/m3)",  "饱和重度\n(kN/m3)",
      "承载力\n值(kPa)", "快剪C\n(kPa)",  "快剪φ\n(度)",    "有效剪\nC(kPa)", "有效剪\nφ(度)",
      "固结快剪\nC(kPa)", "固结快剪\nφ(度)", "十字板剪\n切τ(kPa)", "剪切强度\n增长系数", "固结强度\n增长系数",
      "竖向固结系数\n(10^-4~cm2/s)", "水平固结系数\n(10^-4~cm2/s)", "竖向渗透系数\n(10^-4~cm/s)",
      "水平渗透系数\n(10^-4~cm/s)", "前期固结\n压力(kPa)", "回弹指数", "压力试\n验级数", "次固结\n系数", "压缩\n指数"};
  IniEasyTable(n, 0, pos, kTitles);
  m_nTitleHeight = 35;
  const int method = d->m_nSettleMethod;
  const bool drains = HasDrains(d) != 0;
  for (int i = 1; i <= n; ++i) {
    CFenbedTuCengSample& s = m_pLayer->m_aSamples[i - 1];
    AddText(i, 1, "%d", i);
    AddText(i, 2, "%s", s.m_strLabel.GetString());  // shown; the label is not edited here
    struct Col {
      int lie;
      float* value;
      const char* fmt;
    };
    const Col cols[] = {{3, &s.m_fDepth, "%.2f"},  {4, &s.m_fGama, "%.2f"},   {5, &s.m_fGama1, "%.2f"},
                        {6, &s.m_fFa_CZL, "%.2f"}, {7, &s.m_fC, "%.2f"},      {8, &s.m_fFai, "%.2f"},
                        {9, &s.m_fC1, "%.2f"},     {10, &s.m_fFai1, "%.2f"},  {11, &s.m_fC_g, "%.2f"},
                        {12, &s.m_fFai_g, "%.2f"}, {13, &s.m_fTao, "%.2f"},   {14, &s.m_fmm, "%.2f"},
                        {15, &s.m_fm, "%.2f"},     {16, &s.m_fCv, "%.5f"},    {17, &s.m_fCh, "%.5f"},
                        {18, &s.m_fkv, "%.7f"},    {19, &s.m_fkh, "%.7f"},    {20, &s.m_fPci, "%.2f"},
                        {21, &s.m_fCsi, "%.3f"},   {23, &s.m_fCa, "%.5f"}};
    for (const Col& k : cols) {
      CETCell* c = AddFloat(i, k.lie, k.value, k.fmt);
      c->SetLimit(0, 10000000);
      if (k.lie == 3) c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_CHANGED, 0, 0);
      if ((k.lie == 18 || k.lie == 19) && !drains) c->SetState(ETCELL_STATE_DISABLE);
    }
    CETCell* c = AddInt(i, 22, &s.m_nPressureNum);
    c->SetLimit(2, method == 0 || method == 1 ? kMaxPressureSteps : kMaxPressureSteps - 1);
    c->AddReact(ETCELL_REACT_MESSAGE, WM_TABLE_REFRESH, kRefreshPage, 0);
    if (d->m_bCcColumn) AddFloat(i, 24, &s.m_fCc, "%.5f")->SetLimit(0, 10000000);
    else AddText(i, 24, "%s", "---");
  }
  SetHangNum(n);
  return 1;
}

CString CSoilSampleTable::GetHangLieTiShi(int hang, int lie) {
  if (!m_pData || !m_pLayer || hang < 1 || hang > m_pLayer->SampleCount()) return CString();
  const CString secondMethod =
      m_pData->IsDam() ? "  2、采用“改进的Φ=0法”时。\n" : "  2、采用“改进的总强度法”时。\n";
  CString h;
  switch (lie) {
    case 2: case 3: case 17: return CString();
    case 4: return "    请输入土层的天然重度。\n";
    case 5: return "    请输入土层的饱和重度。\n";
    case 6: return "    请输入土层的承载力基本容许值。\n";
    case 7: h = "    请输入该土层的快剪(直剪)内聚力\n"; h += kShearLines; return h;
    case 8: h = "    请输入该土层的快剪内摩擦角。\n"; h += kShearLines; return h;
    case 9:
      return "    请输入该土层有效内聚力。\n当稳定计算采用“有效应力法\n(简化Bishop法或Janbu普遍条分法)”时请输入此参\n数。\n";
    case 10:
      return "    请输入该土层有效内摩擦角。\n当稳定计算采用“有效应力法\n(简化Bishop法或Janbu普遍条分法)”时请输入此参数。\n";
    case 11: h = "    请输入该土层的固结快剪(直剪)内聚力\n"; h += kConsolidatedLines; return h;
    case 12: h = "    请输入该土层的固结快剪(直剪)内摩擦角\n"; h += kConsolidatedLines; return h;
    case 13: return "    请输入该土层天然十字板抗剪强度\n当稳定计算采用“Φ=0法”或“改进的\n总强度法”时,请输入此参数。\n";
    case 14:
      h = "地基土层的剪切强度增长系数m可由试验确定\n";
      h += kSoilTypeLines;
      h += "  1、采用“Φ=0法”时或\n";
      h += secondMethod;
      return h;
    case 15:
      h = "地基土层的固结强度增长系数m可由试验确定\n";
      h += kSoilTypeLines;
      h += secondMethod;
      return h;
    case 16: return "竖向固结系数由试验确定，通常0.001~0.01\n";
    case 18: case 19: return kPermeabilityHint;
    case 20: case 21: return kElgpHint;
    case 22:
      return "压力试验的级数；\n当采用e-p曲线或e-lgp曲线法时，取值2~16；\n当采用压缩模量或压缩系数法时，取值2~15；\n";
    case 23:
      return "    仅用于计算次固结沉降。当总沉降计算\n方法采用“公式法”时请输入此参数。\n    正常固结：          0.005~0.02\n"
             "    塑性大的土、有机土：>= 0.03\n    超固结土(OCR>2)>    <0.001\n";
    case 24: return "    用于e-lg(p)法计算沉降。\n";
    default: return "无定义";
  }
}

int CSoilSampleTable::IsGreyColumn(int lie) {
  CSoftSoilData* d = m_pData;
  if (!d) return 0;
  const bool R = HasReinforcement(d) != 0;
  const int S = d->m_nStabMethod, M = d->m_nSettleMethod;
  switch (lie) {
    case 7: case 8: return !R && S != 2 && S != 3 && !(S >= 4 && d->m_bToTotalStress);
    case 9: case 10: return R || S < 4;
    case 11: return R || S != 3 || !d->m_bCohesionGain;
    case 12: return R || S != 3;
    case 13: return R || S > 1;
    case 14: return R || (S != 0 && S != 1);
    case 15: return R || S == 0 || S == 3 || S >= 4;
    case 16: case 17: return R;
    case 20: case 21: return R || M != 1;
    case 23: return !ComputesSecondarySettlement(d);
    case 24: return M != 1;
    default: return 0;
  }
}

COLORREF CSoilSampleTable::GetHangLieTextColor(int hang, int lie) {
  if (hang >= 1 && IsGreyColumn(lie)) return kGreyText;
  return CInputEasyTable::GetHangLieTextColor(hang, lie);
}

// ---- compression-test levels ----------------------------------------------------------------

int CSampleResultTable::Method() const { return m_pData ? m_pData->m_nSettleMethod : 0; }

int CSampleResultTable::Levels() const {
  return m_pSample ? ClampCount(m_pSample->m_nPressureNum, 0, kMaxPressureSteps) : 0;
}

int CSampleResultTable::TitleBitmap() const {
  switch (Method()) {
    case 2: return kBmpLevelsModulus;
    case 3: return kBmpLevelsCoefficient;
    default: return kBmpLevelsEp;
  }
}

void CSampleResultTable::InitialAllData() {
  if (Method() == 2 || Method() == 3) SetLieWidth({38, 51, 52, 49});
  else SetLieWidth({47, 75, 68});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = Levels();
}

void CSampleResultTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, TitleBitmap());
  DrawBmpTitle(pDC, 0);
}

CString CSampleResultTable::GetHangLieString(int hang, int lie) {
  const int columns = Method() == 2 || Method() == 3 ? 4 : 3;
  if (hang == 0) {
    static const char* const kTitles[] = {"级别", "压力(kPa)", "孔隙比"};
    if (lie >= 1 && lie <= 3) return kTitles[lie - 1];
    if (lie == 4 && columns == 4) return Method() == 2 ? "压缩模量MPa" : "压缩系数av";
    return CString();
  }
  const int n = Levels();
  if (hang < 1 || hang > n) return CString();
  if (lie < 1 || lie > 4) return "无定义";
  if (lie > columns) return CString();
  const int i = hang - 1;
  CString s;
  switch (lie) {
    case 1: s.Format("%d", hang); break;
    case 2: s.Format("%.2f", m_pSample->m_fP[i]); break;
    case 3:
      if (Method() == 2 && !ComputesSecondarySettlement(m_pData)) return "---";
      s.Format("%.3f", m_pSample->m_fe[i]);
      break;
    default:
      if (hang == n) return "---";
      s.Format("%.5f", m_pSample->m_fav[i]);
      break;
  }
  return s;
}

int CSampleResultTable::CanEdit(int hang, int lie) {
  const int columns = Method() == 2 || Method() == 3 ? 4 : 3;
  if (!m_pSample || hang < 1 || hang > Levels() || lie < 2 || lie > columns) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

CString CSampleResultTable::GetHangLieTiShi(int hang, int lie) {
  const int n = Levels();
  if (hang < 1 || hang > n) return CString();
  if (lie < 1 || lie > 4) return "无定义";
  if (lie <= 2) return CString();
  const float p = m_pSample->m_fP[hang - 1];
  const float p2 = m_pSample->m_fP[std::min(hang + 1, n) - 1];
  CString s;
  switch (Method()) {
    case 0: s.Format("e~p曲线中，对应p=%.2f(kPa)时的孔隙比", p); break;
    case 1: s.Format("e~lgp曲线中，对应p=%.2f(kPa)时的孔隙比", p); break;
    case 2:
      if (lie == 3) s.Format("对应p=%.2f(kPa)时的孔隙比\n此处输入空隙比e仅为了求次固结沉降", p);
      else s.Format("对应p=%.2f~%.2f(kPa)时的压缩模量(MPa)", p, p2);
      break;
    case 3:
      if (lie == 3) s.Format("对应p=%.2f(kPa)时的孔隙比", p);
      else s.Format("对应p=%.2f~%.2f(kPa)时的压缩系数av(1/MPa)", p, p2);
      break;
    default: break;
  }
  return s;
}

void CSampleResultTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  if (!m_pSample || str == "---" || hang < 1 || hang > Levels() || !CanEdit(hang, lie)) return;
  // A negative pressure, void ratio or test value no soil has, and letters
  // are no number: both are refused with the level and column named.
  static const char* const kColumns[] = {"压力(kPa)", "孔隙比", "压缩模量(MPa)", "压缩系数av(1/MPa)"};
  CString field;
  field.Format("第%d级%s", hang, kColumns[lie == 4 && Method() == 3 ? 3 : lie - 2]);
  double v = 0;
  if (!TakeTypedNonNegative(str, field, v)) {
    InvalidateHang(hang);
    return;
  }
  const int i = hang - 1;
  const float f = static_cast<float>(v);
  if (lie == 2) m_pSample->m_fP[i] = f;
  else if (lie == 3) m_pSample->m_fe[i] = f;
  else m_pSample->m_fav[i] = f;
  InvalidateHang(hang);
  Notify(WM_TABLE_CHANGED, 0, 0);
}
