// What the bearing tests share: a settlement calculation that records the
// points a check prepares, the report capture and the message texts.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/SettlementCalc.h"
#include "suite/test_support.h"

// Records the calculation points a check prepares through the settlement
// calculation it is given.
class CRecordingSettlementCalc : public CSettlementCalc {
 public:
  int SetCalculationPoint(float x) override {
    m_aPoints.push_back(x);
    return CSettlementCalc::SetCalculationPoint(x);
  }
  std::vector<float> m_aPoints;
};

// What a check wrote to its report stream, as UTF-8.
class ReportCapture {
 public:
  ReportCapture() : m_fp(std::tmpfile()) {}
  ~ReportCapture() {
    if (m_fp) std::fclose(m_fp);
  }
  ReportCapture(const ReportCapture&) = delete;
  ReportCapture& operator=(const ReportCapture&) = delete;
  FILE* fp() const { return m_fp; }
  std::string Text() const {
    std::fflush(m_fp);
    std::rewind(m_fp);
    std::string bytes;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, m_fp)) > 0) bytes.append(buf, n);
    std::fseek(m_fp, 0, SEEK_END);
    return enc::GbkToUtf8(bytes);
  }
  // The coloured verdict lines, in order.
  std::vector<ReportScriptRun> Styled() const {
    std::vector<ReportScriptRun> runs, styled;
    VarnothScript_Parse(Text().c_str(), runs);
    for (const ReportScriptRun& r : runs)
      if (r.kind == ReportScriptRun::kStyledText) styled.push_back(r);
    return styled;
  }

 private:
  FILE* m_fp;
};

inline std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const JsMessage& m : MessageLog()) texts.emplace_back(static_cast<const char*>(m.text));
  return texts;
}
