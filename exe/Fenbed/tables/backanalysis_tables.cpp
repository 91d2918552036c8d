// The observation and method grids of the settlement back-analysis window.
#include "tables/BackAnalysisTables.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "mfc/encoding.h"
#include "mfc/msgbox.h"

namespace {

constexpr DWORD kDropDownList = 0x0003;
constexpr int kMethodRows = 9;
constexpr size_t kComboTextMax = 190;

// The whole text as one number; a text that is not one is refused.
bool ReadNumber(const CString& text, double& v) {
  const char* s = text.GetString();
  char* end = nullptr;
  v = std::strtod(s, &end);
  if (end == s) return false;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0' && std::isfinite(v);
}

CString Fmt(const char* fmt, double v) {
  CString s;
  s.Format(fmt, v);
  return s;
}

struct RowText {
  const char* caption;
  const char* format;
  float CBackAnalysisData::*value;
  float scale;
};

// Rows 3 to 9 by method; a null caption leaves the row empty.
const RowText kRows[5][7] = {
    // 0 hyperbola
    {{"预测时间（天）", "%.0f", &CBackAnalysisData::m_fTPred, 1},
     {"预测沉降（cm）", "%.2f", &CBackAnalysisData::m_fSPred, 1},
     {"最终沉降（cm）", "%.2f", &CBackAnalysisData::m_fSFinal, 1},
     {"最大偏差（cm）", "%.3f", &CBackAnalysisData::m_fErrMax, 1},
     {"平均偏差（cm）", "%.3f", &CBackAnalysisData::m_fErrMean, 1},
     {"标准偏差（cm）", "%.3f", &CBackAnalysisData::m_fErrStd, 1},
     {nullptr, nullptr, nullptr, 1}},
    // 1 settlement rate: settlements in mm, shown in cm
    {{"m值", "%f", &CBackAnalysisData::m_fM, 1},
     {"α值", "%f", &CBackAnalysisData::m_fAlpha, 1},
     {"预测时间（天）", "%.0f", &CBackAnalysisData::m_fTPred, 1},
     {"预测沉降（cm）", "%.2f", &CBackAnalysisData::m_fSPred, 10},
     {"最终沉降（cm）", "%.2f", &CBackAnalysisData::m_fSFinal, 10},
     {"β", "%f", &CBackAnalysisData::m_fBeta, 1},
     {nullptr, nullptr, nullptr, 1}},
    // 2 Hoshino
    {{"假定瞬时时间（天）", "%f", &CBackAnalysisData::m_fT0, 1},
     {"假定瞬时沉降（cm）", "%f", &CBackAnalysisData::m_fS0, 1},
     {"预测时间（天）", "%.0f", &CBackAnalysisData::m_fTPred, 1},
     {"预测沉降（cm）", "%.2f", &CBackAnalysisData::m_fSPred, 1},
     {"最终沉降（cm）", "%.2f", &CBackAnalysisData::m_fSFinal, 1},
     {"最大偏差（cm）", "%.3f", &CBackAnalysisData::m_fErrMax, 1},
     {"标准偏差（cm）", "%.3f", &CBackAnalysisData::m_fErrStd, 1}},
    // 3 three-point: the observations are in cm, so is the prediction
    {{"α", "%f", &CBackAnalysisData::m_fAlpha, 1},
     {"β", "%f", &CBackAnalysisData::m_fBeta, 1},
     {"预测时间（天）", "%.0f", &CBackAnalysisData::m_fTPred, 1},
     {"预测沉降（cm）", "%.2f", &CBackAnalysisData::m_fSPred, 1},
     {"最终沉降", "%.2f", &CBackAnalysisData::m_fSFinal, 1},
     {nullptr, nullptr, nullptr, 1},
     {nullptr, nullptr, nullptr, 1}},
    // 4 consolidation coefficients from pore pressures
    {{"最大排水距离H(m)", "%.2f", &CBackAnalysisData::m_fH, 1},
     {"井径比n", "%.2f", &CBackAnalysisData::m_fN, 1},
     {"有效排水直径de(m)", "%.2f", &CBackAnalysisData::m_fDe, 1},
     {"Ch/Cv", "%.2f", &CBackAnalysisData::m_fChCv, 1},
     {"β", "%f", &CBackAnalysisData::m_fBeta, 1},
     {"竖向固结系数Cv", "%f", &CBackAnalysisData::m_fCv, 1},
     {"水平固结系数Ch", "%f", &CBackAnalysisData::m_fCh, 1}},
};

int MethodOf(const CBackAnalysisData* d) { return d ? std::clamp(d->m_nMethod, 0, 4) : 0; }

}  // namespace

CMethodTabCombo::~CMethodTabCombo() = default;

// ---- observations -------------------------------------------------------------------------

int CObservationTable::TitleBitmap() const {
  switch (MethodOf(m_pData)) {
    case CBackAnalysisData::kSettlementRate: return kBmpTitleRate;
    case CBackAnalysisData::kPorePressure: return kBmpTitlePorePressure;
    default: return kBmpTitleSettlement;
  }
}

void CObservationTable::InitialAllData() {
  SetLieWidth({32, 63, 71, 82});
  m_nTitleHeight = 36;
  m_nHangHeight = 20;
  m_nHangNum = m_pData ? std::clamp(m_pData->m_nCount, 0, CBackAnalysisData::kMaxObservations) : 0;
}

int CObservationTable::UseCombo(int, int) { return 0; }

void CObservationTable::DrawTitle(CDC* pDC) {
  DrawBmpTitle(pDC, TitleBitmap());
  DrawBmpTitle(pDC, 0);
}

CString CObservationTable::GetHangLieString(int hang, int lie) {
  if (!m_pData || lie < 1 || lie > 4) return CString();
  const int method = MethodOf(m_pData);
  if (hang == 0) {
    static const char* const kTitles[] = {"序号", "观测时间(天)", "荷载(kPa)"};
    if (lie <= 3) return kTitles[lie - 1];
    return method == CBackAnalysisData::kSettlementRate ? "沉降速率(mm/d)"
           : method == CBackAnalysisData::kPorePressure ? "孔隙水压力(kPa)"
                                                        : "观测沉降(cm)";
  }
  if (hang < 1 || hang > m_nHangNum) return CString();
  const int i = hang - 1;
  switch (lie) {
    case 1: {
      CString s;
      s.Format("%d", hang);
      return s;
    }
    case 2: return Fmt("%3.0f", m_pData->m_fT[i]);
    case 3: return method == CBackAnalysisData::kSettlementRate ? Fmt("%3.1f", m_pData->m_fP[i]) : CString("---");
    default: return Fmt("%3.1f", m_pData->m_fS[i]);
  }
}

CString CObservationTable::GetHangLieTiShi(int hang, int lie) {
  if (hang >= 1 && lie == 3 && MethodOf(m_pData) == CBackAnalysisData::kSettlementRate)
    return "到观测时间止施加的所有荷载";
  return CString();
}

int CObservationTable::CanEdit(int hang, int lie) {
  if (!m_pData || hang < 1 || hang > m_nHangNum || lie < 2 || lie > 4) return 0;
  if (MethodOf(m_pData) == CBackAnalysisData::kThreePoint && hang > 3) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

void CObservationTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  double v = 0;
  if (str == "---" || !CanEdit(hang, lie) || !ReadNumber(str, v)) return;
  CBackAnalysisData* d = m_pData;
  const int i = hang - 1;
  const float f = static_cast<float>(v);
  switch (MethodOf(d)) {
    case CBackAnalysisData::kSettlementRate:
      if (lie == 2 && (hang == 1 ? f > 0.000001f : f >= d->m_fT[i - 1])) d->m_fT[i] = f;
      if (lie == 3 && (hang == 1 ? f >= 0.000001f : f >= d->m_fP[i - 1])) d->m_fP[i] = f;
      if (lie == 4 && f > 0) d->m_fS[i] = f;
      break;
    case CBackAnalysisData::kThreePoint:
      if (lie == 2 && (hang == 1 ? f >= 0 : f > d->m_fT[i - 1])) d->m_fT[i] = f;
      if (lie == 4 && (hang == 1 ? f >= 0 : f > d->m_fS[i - 1])) d->m_fS[i] = f;
      break;
    default:
      if (lie == 2 && (hang == 1 ? f >= 0 : f > 0)) d->m_fT[i] = f;
      if (lie == 4 && f > 0) d->m_fS[i] = f;
      break;
  }
  InvalidateHang(hang);
}

CComboBox* CObservationTable::GetComboPtr(int, int) { return nullptr; }
CString CObservationTable::GetComboText(int, int, int) { return CString(); }

// ---- method, inputs and results ------------------------------------------------------------

CBackAnalysisTable::CBackAnalysisTable() = default;

CBackAnalysisTable::~CBackAnalysisTable() {
  if (m_pCombo) m_pCombo->DestroyWindow();
  delete m_pCombo;
}

int CBackAnalysisTable::OnCreate(LPCREATESTRUCT cs) {
  if (CTableWnd::OnCreate(cs) == -1) return -1;
  if (!m_pCombo) {
    m_pCombo = new CMethodTabCombo;
    m_pCombo->Create(kDropDownList | WS_VSCROLL | WS_TABSTOP, CRect(0, 0, 30, 30), this, 1);
    for (const char* text : G_strBackAnalysisMethod) m_pCombo->AddString(text);
  }
  return 0;
}

void CBackAnalysisTable::InitialAllData() {
  SetLieWidth({113, 135});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = kMethodRows;
}

int CBackAnalysisTable::UseCombo(int hang, int) { return hang == 1 ? 1 : 0; }

void CBackAnalysisTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }

CString CBackAnalysisTable::GetHangLieString(int hang, int lie) {
  if (!m_pData || hang < 1 || hang > kMethodRows || lie < 1 || lie > 2) return CString();
  const int method = MethodOf(m_pData);
  if (hang == 1) return lie == 1 ? CString("计算方法") : CString(G_strBackAnalysisMethod[method]);
  if (hang == 2) {
    if (lie == 1) return "数据组数";
    CString s;
    s.Format("%d", m_pData->m_nCount);
    return s;
  }
  const RowText& r = kRows[method][hang - 3];
  if (!r.caption) return CString();
  if (lie == 1) return r.caption;
  return Fmt(r.format, m_pData->*r.value / r.scale);
}

CString CBackAnalysisTable::GetHangLieTiShi(int hang, int lie) {
  if (lie != 2 || !m_pData) return CString();
  switch (MethodOf(m_pData)) {
    case CBackAnalysisData::kHoshino:
      if (hang == 3) return "假定瞬时沉降时的时间";
      if (hang == 4) return "假定瞬时沉降";
      if (hang == 5) return "预测沉降时间，在t0附近不适合！";
      break;
    case CBackAnalysisData::kPorePressure:
      if (hang == 4) return "排水体有效排水直径与排水体直径之比";
      if (hang == 5) return "地下排水体的有效排水直径";
      if (hang == 6) return "若有水平排水，输入Cv和Ch之比";
      break;
    default: break;
  }
  return CString();
}

int CBackAnalysisTable::CanEdit(int hang, int lie) {
  if (!m_pData || lie != 2 || hang < 1 || hang > kMethodRows) return 0;
  if (GetHangLieString(hang, lie) == "---") return 0;
  if (hang == 1) return 1;
  switch (MethodOf(m_pData)) {
    case CBackAnalysisData::kHyperbola: return hang == 2 || hang == 3;
    case CBackAnalysisData::kSettlementRate: return hang == 2 || hang == 4 || hang == 5;
    case CBackAnalysisData::kHoshino: return hang >= 2 && hang <= 5;
    case CBackAnalysisData::kThreePoint: return hang == 5;
    default: return hang >= 2 && hang <= 6;
  }
}

void CBackAnalysisTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  if (lie != 2 || str == "---" || hang < 1 || hang > kMethodRows || !CanEdit(hang, lie)) return;
  CBackAnalysisData* d = m_pData;
  const int method = MethodOf(d);

  if (hang == 1) {
    int n = -1;
    for (int k = 0; k < G_strBackAnalysisMethod_N; ++k)
      if (str == G_strBackAnalysisMethod[k]) n = k;
    if (n < 0) return;
    // The hyperbola and Hoshino methods read the same observations.
    const bool sameData = (method == 0 && n == 2) || (method == 2 && n == 0);
    if (method != n && !sameData) {
      if (::MessageBox("切换计算方法时，是否保存原有数据？", "沉降反算", MB_YESNO) == IDYES)
        Notify(WM_COMMAND, kCmdSaveBackAnalysis, 0);
      d->m_nMethod = n;
      d->ResetResults();
      d->SetDefaults();
    }
    d->m_nMethod = n;
    Redraw();
    Refresh();
    return;
  }

  double v = 0;
  if (!ReadNumber(str, v)) return;
  const float f = static_cast<float>(v);
  if (hang == 2) {
    if (v != std::floor(v)) return;
    long n = std::lround(std::clamp(v, -1e6, 1e6));
    if (method == CBackAnalysisData::kSettlementRate) {
      if (n > CBackAnalysisData::kMaxTableCount) n = CBackAnalysisData::kMaxTableCount;
      // New rows repeat the last one, so the rates and loads stay in order.
      const int last = d->m_nCount - 1;
      if (last >= 0)
        for (long r = d->m_nCount + 1; r <= n; ++r) {
          d->m_fT[r - 1] = d->m_fT[last];
          d->m_fS[r - 1] = d->m_fS[last];
          d->m_fP[r - 1] = d->m_fP[last];
        }
    }
    d->m_nCount = static_cast<int>(
        std::clamp(n, static_cast<long>(CBackAnalysisData::kMinTableCount), static_cast<long>(CBackAnalysisData::kMaxTableCount)));
    Refresh();
    Redraw();
    return;
  }

  const bool predictionRow = (method == CBackAnalysisData::kHyperbola && hang == 3) ||
                             (method != CBackAnalysisData::kHyperbola && method != CBackAnalysisData::kPorePressure && hang == 5);
  if (predictionRow) {
    if (method == CBackAnalysisData::kSettlementRate && f < 0) return;
    d->m_fTPred = f;
    d->PredictAtTime();
    Refresh();
    Redraw();
    return;
  }
  switch (method) {
    case CBackAnalysisData::kSettlementRate:
      if (hang == 4) d->m_fAlpha = f;
      break;
    case CBackAnalysisData::kHoshino:
      if (hang == 3) d->m_fT0 = f;
      if (hang == 4) d->m_fS0 = f;
      break;
    case CBackAnalysisData::kPorePressure:
      if (hang == 3 && f > 0.00001f) d->m_fH = f;
      if (hang == 4 && f > 1) d->m_fN = f;
      if (hang == 5 && f > 0.00001f) d->m_fDe = f;
      if (hang == 6 && f >= 0) d->m_fChCv = f;
      d->EvaluateFit();
      Refresh();
      return;
    default: return;
  }
  Refresh();
  Redraw();
}

CComboBox* CBackAnalysisTable::GetComboPtr(int hang, int) { return hang == 1 ? m_pCombo : nullptr; }

CString CBackAnalysisTable::GetComboText(int hang, int, int index) {
  if (hang != 1 || !m_pCombo || !m_pCombo->m_hWnd) return CString();
  CString text;
  if (index >= 0 && index < m_pCombo->GetCount()) text = m_pCombo->GetLBText(index);
  else m_pCombo->GetWindowText(text);
  return CString(std::string(enc::Utf8Prefix(text.GetString(), kComboTextMax)).c_str());
}
