// The sluice calculation's entry, the interpolation of its built-in tables and
// the book helpers its builders share.
#include <cmath>
#include <cstdarg>
#include <string>

#include "canalworkengine/sluice.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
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
  if (!m_pRtf) return;
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
  va_start(args, fmt);
  std::vsnprintf(s.data(), s.size(), fmt, args);
  va_end(args);
  s.resize(static_cast<size_t>(n > 0 ? n : 0));
  m_pRtf->InsertText("%s\n", s.c_str());
}

void CShuiZhaVOVData::Stored(int store, const char* key, int blanks) {
  if (!m_pRtf) return;
  const CString text = m_store[store - 1][key];
  m_pRtf->InsertText(blanks == 4 ? "    %s\n" : "   %s\n", static_cast<const char*>(text));
}

void CShuiZhaVOVData::RecordSigned(int store, const char* key, const char* caption, const char* positive,
                                   const char* negative, float value) {
  m_store[store - 1].SetVar(key, caption, value >= 0 ? positive : negative, value);
}

void CShuiZhaVOVData::Frame() {
  if (!m_pRtf) return;
  m_pRtf->InsertText("\n");
  m_pRtf->InsertText("%s\n", kDashes);
  m_pRtf->InsertText("[ 计算过程 ]\n");
  m_pRtf->InsertText("%s\n", kDashes);
  m_pRtf->InsertText("\n");
}

const char* CShuiZhaVOVData::SketchName() const {
  const bool weir = m_nFlowKind == 0;
  const bool radial = m_nGateType == 1;
  switch (m_nWeirType) {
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
  if (!m_pRtf) return 1;
  const bool orifice = m_nFlowKind == 1;
  switch (m_nTarget) {
    case 0:
      if (m_nWeirType == 0) orifice ? CreateJSS_Q_Kong_KDY_Wudikan() : CreateJSS_Q_Yan_KDY_Wudikan();
      else if (m_nWeirType == 1) orifice ? CreateJSS_Q_Kong_KDY_Youdikan() : CreateJSS_Q_Yan_KDY_Youdikan();
      else orifice ? CreateJSS_Q_Kong_WES() : CreateJSS_Q_Yan_WES();
      break;
    case 1:
      if (m_nWeirType == 0) orifice ? CreateJSS_B_Kong_KDY_Wudikan() : CreateJSS_B_Yan_KDY_Wudikan();
      else if (m_nWeirType == 1) orifice ? CreateJSS_B_Kong_KDY_Youdikan() : CreateJSS_B_Yan_KDY_Youdikan();
      else orifice ? CreateJSS_B_Kong_WES() : CreateJSS_B_Yan_WES();
      break;
    default:
      if (m_nWeirType == 0) CreateJSS_He_KDY_Wudikan();
      else if (m_nWeirType == 1) CreateJSS_He_KDY_Youdikan_sousuo();
      else CreateJSS_He_WES();
      break;
  }
  // A trial that finds no solution says so in the book, and that book is the
  // calculation's result: the engineer reads there why and what to change.
  return 1;
}

// ---- the sketch ------------------------------------------------------------------

namespace {

void Label(CBase_SGT* c, float x, float y, const char* text) { c->Draw_Text(x, y, 1.2f, 0, text); }

// A vertical measure from y1 to y2 at x, its symbol beside it.
void Measure(CBase_SGT* c, float x, float y1, float y2, const char* symbol) {
  c->DrawLineArrow(x, (y1 + y2) / 2, x, y2);
  c->DrawLineArrow(x, (y1 + y2) / 2, x, y1);
  c->Draw_Text(x + 0.5f, (y1 + y2) / 2, 1.0f, 0, symbol);
}

// The picture's water-level sign of size 1: a triangle with its tip on the
// surface and three shortening lines under it.
void WaterSign(CBase_SGT* c, float x, float y) {
  const float xs[4] = {x, x - 1, x + 1, x}, ys[4] = {y, y + 1, y + 1, y};
  c->Draw_Lines(4, xs, ys);
  c->Draw_Line(x - 3, y, x + 3, y);
  c->Draw_Line(x - 1, y - 0.5f, x + 1, y - 0.5f);
  c->Draw_Line(x - 0.5f, y - 1, x + 0.5f, y - 1);
}

}  // namespace

// The sketch is a picture of the crest form, the gate and the flow, with the
// labels of the levels and the symbols of the heads; no value of the item is
// drawn into it.
int CShuiZhaVOVData::Draw_JianTu(CBase_SGT* canvas) {
  if (!canvas) return -1;
  CBase_SGT* c = canvas;
  // The measures' arrow heads in the sketch's own units, beside labels 1 high
  // (a canvas's defaults are sized for drawings in millimetres).
  c->m_fArrowLen = 0.8f;
  c->m_fArrowWidth = 0.3f;
  const bool weir = m_nFlowKind == 0;
  const bool radial = m_nGateType == 1;
  const float P = m_nWeirType == 0 ? 0.0f : 6.0f;  // sill height
  const float H = 8.0f, hs = 5.0f, e = weir ? 10.0f : 3.0f;
  const float crest = P;
  // Beds and crest.
  c->SetCurColor(7);
  if (m_nWeirType == 0) {
    c->Draw_Line(-40, 0, 50, 0);
  } else if (m_nWeirType == 1) {
    c->Draw_Line(-40, 0, -8, 0);
    if (m_nInletEdge == 1) {
      c->Draw_Line(-8, 0, -8, P - 2);
      c->Draw_Arc(-6, P - 2, 2, 90, 180);
      c->Draw_Line(-6, P, 12, P);
    } else {
      c->Draw_Line(-8, 0, -8, P);
      c->Draw_Line(-8, P, 12, P);
    }
    c->Draw_Line(12, P, 12, -2);
    c->Draw_Line(12, -2, 50, -2);
  } else {
    // The WES crest: an upstream quadrant and the power-law face downstream.
    c->Draw_Line(-40, 0, -8, 0);
    c->Draw_Line(-8, 0, -8, P - 3);
    c->Draw_Arc(-3, P - 3, 5, 90, 180);
    float xs[13], ys[13];
    for (int k = 0; k < 13; ++k) {
      const float x = 1.5f * static_cast<float>(k);
      xs[k] = -3 + x;
      ys[k] = P + 2 - 0.5f * std::pow(x, 1.85f) / std::pow(4.0f, 0.85f);
    }
    c->Draw_Lines(13, xs, ys);
    c->Draw_Line(xs[12], ys[12], 30, -2);
    c->Draw_Line(30, -2, 50, -2);
  }
  // Water.
  c->SetCurColor("5");
  c->Draw_Line(-40, crest + H, -6, crest + H);
  c->Draw_Line(14, crest + hs, 50, crest + hs);
  c->SetCurColor(7);
  WaterSign(c, -30, crest + H);
  WaterSign(c, 40, crest + hs);
  Label(c, -38, crest + H + 2.5f, "上游水位");
  Label(c, 32, crest + hs + 2.5f, "下游水位");
  Label(c, 13, crest + 0.8f, "堰顶高程");
  Measure(c, -20, crest, crest + H, "H");
  Measure(c, 25, crest, crest + hs, "hs");
  // The gate.
  if (radial) {
    const float R = 12;
    c->Draw_Arc(R, crest + e, R, 180 - 25, 180, 1);
    c->Draw_Line(R, crest + e, 0, crest + e);
    c->Draw_Circle(R, crest + e, 0.4f);
    Label(c, R / 2, crest + e + 0.5f, "R");
  } else {
    c->Draw_Rect_LB(1.0f, H + 4, m_nSharpEdge == 1 ? 0.5f : -0.5f, crest + e);
  }
  if (!weir) Measure(c, 3, crest, crest + e, "e");
  if (G_strWorkPath.IsEmpty() || GetDxfFileName(0).IsEmpty()) return 1;
  c->Close();
  return c->Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0)) == 1 ? 1 : -1;
}
