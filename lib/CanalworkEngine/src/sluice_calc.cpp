// The sluice calculation's entry, the interpolation of its built-in tables and
// the book helpers its builders share.
#include <cmath>
#include <cstdarg>
#include <string>

#include "canalworkengine/sluice.h"
#include "drawkit3d/rtf.h"
#include "mfc/msgbox.h"

namespace {

const char* const kDashes = "----------------------------------------------------------------------";

}  // namespace

int CShuiZhaVOVData::ChaZhi(float x1, float x2, float y1, float y2, float x, float& y) {
  y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  return 1;
}

int CShuiZhaVOVData::Get_ZiBianLiang(int count, float start, float step, float x, float* xs, int& index) {
  if (count < 1) return 0;
  xs[0] = start;
  for (int i = 1; i < count; ++i) {
    xs[i] = xs[i - 1] + step;
    if (xs[i - 1] <= x && x <= xs[i]) {
      index = i;
      return 1;
    }
  }
  return 0;
}

float CShuiZhaVOVData::TableValue(const float* values, int count, float start, float step, float x) {
  constexpr int kMaxPoints = 64;
  float xs[kMaxPoints] = {};
  int index = 0;
  if (count > kMaxPoints) count = kMaxPoints;
  if (Get_ZiBianLiang(count, start, step, x, xs, index)) {
    float y = 0;
    ChaZhi(xs[index - 1], xs[index], values[index - 1], values[index], x, y);
    return y;
  }
  const float middle = start + step * static_cast<float>(count - 1) / 2.0f;
  return x <= middle ? values[0] : values[count - 1];
}

void CShuiZhaVOVData::Line(const char* fmt, ...) {
  if (!m_pRTF) return;
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  va_start(args, fmt);
  std::vsnprintf(s.data(), s.size(), fmt, args);
  va_end(args);
  s.resize(static_cast<size_t>(n > 0 ? n : 0));
  m_pRTF->InsertText("%s\n", s.c_str());
}

void CShuiZhaVOVData::Stored(int store, const char* key, int blanks) {
  if (!m_pRTF) return;
  const CString text = m_store[store - 1][key];
  m_pRTF->InsertText(blanks == 4 ? "    %s\n" : "   %s\n", static_cast<const char*>(text));
}

void CShuiZhaVOVData::Frame() {
  if (!m_pRTF) return;
  m_pRTF->InsertText("\n");
  m_pRTF->InsertText("%s\n", kDashes);
  m_pRTF->InsertText("[ 计算过程 ]\n");
  m_pRTF->InsertText("%s\n", kDashes);
  m_pRTF->InsertText("\n");
}

const char* CShuiZhaVOVData::SketchName() const {
  const bool weir = m_nFlowState == 0;
  const bool radial = m_nGate == 1;
  switch (m_nCrest) {
    case 0:
      return weir ? "KDY_WDK_YAN" : radial ? "KDY_WDK_KONG_HU" : "KDY_WDK_KONG_PING";
    case 1:
      if (weir) return m_nInletEdge == 0 ? "KDY_YDK_YAN_ZHIJIAO" : "KDY_YDK_YAN_XIUYUAN";
      return radial ? "KDY_YDK_KONG_HU" : "KDY_YDK_KONG_PING";
    default:
      if (weir) return "WES_YAN";
      if (radial) return "WES_KONG_HU";
      return m_nSharpEdge == 0 ? "WES_KONG_PING1" : "WES_KONG_PING2";
  }
}

int CShuiZhaVOVData::JiSuan() {
  // Each calculation books only what it records itself: a line an earlier
  // calculation left in a store must not stand in for one this one skips.
  for (CVarStore& store : m_store) store.Clear();
  IniData();
  if (!CheckData()) return -1;
  if (!m_pRTF) return 1;
  int r = 1;
  const bool orifice = m_nFlowState == 1;
  switch (m_nTarget) {
    case 0:
      if (m_nCrest == 0) r = orifice ? CreateJSS_Q_Kong_KDY_Wudikan() : CreateJSS_Q_Yan_KDY_Wudikan();
      else if (m_nCrest == 1) r = orifice ? CreateJSS_Q_Kong_KDY_Youdikan() : CreateJSS_Q_Yan_KDY_Youdikan();
      else r = orifice ? CreateJSS_Q_Kong_WES() : CreateJSS_Q_Yan_WES();
      break;
    case 1:
      if (m_nCrest == 0) r = orifice ? CreateJSS_B_Kong_KDY_Wudikan() : CreateJSS_B_Yan_KDY_Wudikan();
      else if (m_nCrest == 1) r = orifice ? CreateJSS_B_Kong_KDY_Youdikan() : CreateJSS_B_Yan_KDY_Youdikan();
      else r = orifice ? CreateJSS_B_Kong_WES() : CreateJSS_B_Yan_WES();
      break;
    default:
      if (m_nCrest == 0) r = CreateJSS_He_KDY_Wudikan();
      else if (m_nCrest == 1) r = CreateJSS_He_KDY_Youdikan_sousuo();
      else r = CreateJSS_He_WES();
      break;
  }
  return r == 1 ? 1 : 0;
}
