// The berm and fly-ash row grids.
#include "tables/BermTables.h"

#include <cmath>
#include <cstdlib>

namespace {

// The whole text as one number; anything else is refused.
bool ReadNumber(const CString& text, double& v) {
  const char* s = text.GetString();
  char* end = nullptr;
  v = std::strtod(s, &end);
  if (end == s) return false;
  while (*end == ' ' || *end == '\t') ++end;
  return *end == '\0' && std::isfinite(v);
}

CString Value(float v) {
  CString s;
  s.Format("%.3f", v);
  return s;
}

struct Row {
  const char* caption;
  float CSoftSoilData::*value;
  float high;  // largest value the row accepts
};

constexpr float kNoBound = 1e30f;

const Row kBermRows[] = {
    {"反压护道的设计高度(m):", &CSoftSoilData::m_fBermHeight, kNoBound},
    {"反压护道的设计单侧顶宽度(m)", &CSoftSoilData::m_fBermWidth, kNoBound},
    {"反压护道的边坡比例系数", &CSoftSoilData::m_fBermSlope, kNoBound},
    {"反压护道的重度(kN/m3)", &CSoftSoilData::m_fBermGamma, kNoBound},
    {"反压护道的C(kPa)", &CSoftSoilData::m_fBermC, kNoBound},
    {"反压护道的Φ(度)", &CSoftSoilData::m_fBermPhi, 90},
};
constexpr int kBermRowCount = 6;

const Row kFlyAshRows[] = {
    {"粉煤灰的重度(kN/m3)", &CSoftSoilData::m_fFlyAshGamma, kNoBound},
    {"粉煤灰的C(kPa)", &CSoftSoilData::m_fFlyAshC, kNoBound},
    {"粉煤灰的Φ(度)", &CSoftSoilData::m_fFlyAshPhi, kNoBound},
};
constexpr int kFlyAshRowCount = 3;

const char kFlyAshHint[] =
    "       粉煤灰的C、Φ参考值\n"
    "__________________________________________\n"
    "\t类型       压实度%    Φ(度)   C(kPa)\n"
    "__________________________________________\n"
    "重 型 压实饱水\t 90\t\t  18~33\t   10~20\n"
    "重型压实不饱水\t 90\t\t  30~42\t   25~50\n"
    "轻 型 压实饱水\t90~95\t  14~33\t    6~20\n"
    "轻型压实不饱水\t90~95\t  28~35\t   21~25\n"
    "__________________________________________\n"
    "\t\t\t\t\t\t\t\t\t\t \n"
    "粉煤灰的C值建议取低值，Φ取中低值，规范建\n"
    "议的参数为：压实后湿容重15kN/m3, C取10kPa\n"
    "Φ取28度\n";

CString RowText(CSoftSoilData* d, const Row* rows, int count, int hang, int lie) {
  if (lie < 1 || lie > 2 || hang > count || hang < 0) return CString();
  if (hang == 0) return "无定义";
  if (lie == 1) return rows[hang - 1].caption;
  return d ? Value(d->*rows[hang - 1].value) : CString("---");
}

}  // namespace

// ---- berm -------------------------------------------------------------------------------

void CBermTable::InitialAllData() {
  SetLieWidth({220, 220});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = kBermRowCount;
}

int CBermTable::UseCombo(int, int) { return 0; }
void CBermTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }
CComboBox* CBermTable::GetComboPtr(int, int) { return nullptr; }
CString CBermTable::GetComboText(int, int, int) { return CString(); }

CString CBermTable::GetHangLieString(int hang, int lie) {
  return RowText(m_pData, kBermRows, kBermRowCount, hang, lie);
}

int CBermTable::CanEdit(int hang, int lie) {
  if (hang < 1 || lie < 2 || hang > kBermRowCount || lie > 2) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

void CBermTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  CSoftSoilData* d = m_pData;
  double v = 0;
  if (!d || str == "---" || lie != 2 || hang < 1 || hang > kBermRowCount || !ReadNumber(str, v)) return;
  const Row& row = kBermRows[hang - 1];
  // A negative berm dimension, weight or strength would turn the section and
  // the fill column inside out; such a value is not stored.
  if (v < 0 || v > row.high) return;
  d->*row.value = static_cast<float>(v);
  if (d->IsSimpleSubgrade() || d->IsComplexSubgrade()) {
    const float offset = d->BermOffset();
    d->RaiseLevels(offset - d->m_fAppliedBermOffset);
    d->m_fAppliedBermOffset = offset;
  }
  InvalidateHang(hang);
  Notify(WM_TABLE_REFRESH, 0, 0);
  Notify(WM_TABLE_CHANGED, 0, 0);
}

// ---- fly ash ------------------------------------------------------------------------------

void CFlyAshTable::InitialAllData() {
  SetLieWidth({220, 220});
  m_nTitleHeight = 1;
  m_nHangHeight = 20;
  m_nHangNum = kFlyAshRowCount;
}

int CFlyAshTable::UseCombo(int, int) { return 0; }
void CFlyAshTable::DrawTitle(CDC* pDC) { DrawBmpTitle(pDC, 0); }
CComboBox* CFlyAshTable::GetComboPtr(int, int) { return nullptr; }
CString CFlyAshTable::GetComboText(int, int, int) { return CString(); }

CString CFlyAshTable::GetHangLieString(int hang, int lie) {
  return RowText(m_pData, kFlyAshRows, kFlyAshRowCount, hang, lie);
}

CString CFlyAshTable::GetHangLieTiShi(int hang, int lie) {
  if (lie == 2 && hang >= 1 && hang <= kFlyAshRowCount) return kFlyAshHint;
  return CString();
}

int CFlyAshTable::CanEdit(int hang, int lie) {
  if (hang < 1 || lie < 2 || hang > kFlyAshRowCount || lie > 2) return 0;
  return GetHangLieString(hang, lie) == "---" ? 0 : 1;
}

void CFlyAshTable::DealChangeData(int hang, int lie, CString str) {
  CommitScope scope(this);
  CSoftSoilData* d = m_pData;
  double v = 0;
  if (!d || str == "---" || lie != 2 || hang < 1 || hang > kFlyAshRowCount || !ReadNumber(str, v)) return;
  d->*kFlyAshRows[hang - 1].value = v < 0 ? 0.0f : static_cast<float>(v);
  InvalidateHang(hang);
  Notify(WM_TABLE_CHANGED, 0, 0);
}
