// Walls and recorders that several of the library's test programs share.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/rtf.h"
#include "nalc/fuhe.h"

namespace nalc_test {

// An 8 m vertical cut: 3 m of fill over clay, five nails, four 2 m stages.
inline nalc::CFuHeTDQData EightMetreCut() {
  nalc::CFuHeTDQData w;
  w.m_fDigDepth = 8;
  w.m_PoXian[0].m_fDx = 0;
  w.m_nLoadNum = 0;
  nalc::CTuCengData& p = w.m_TuCengData;
  p.m_nNum = 2;
  p.m_TuCeng[0] = nalc::CTuCeng{};
  p.m_TuCeng[0].m_fHd = 3, p.m_TuCeng[0].m_fGama = p.m_TuCeng[0].m_fGamaSat = 18;
  p.m_TuCeng[0].m_fC = 10, p.m_TuCeng[0].m_fFai = 15, p.m_TuCeng[0].m_fQsNail = 40;
  p.m_TuCeng[1] = nalc::CTuCeng{};
  p.m_TuCeng[1].m_fHd = 20, p.m_TuCeng[1].m_fGama = p.m_TuCeng[1].m_fGamaSat = 19;
  p.m_TuCeng[1].m_fC = 18, p.m_TuCeng[1].m_fFai = 18, p.m_TuCeng[1].m_fQsNail = 60;
  w.m_nNailerNum = 5;
  for (int i = 0; i < 5; ++i) {
    nalc::CNailer& n = w.m_Nailer[i];
    n.m_fSpaceV = i == 0 ? 1.2f : 1.5f;
    n.m_fSpaceH = 1.5f, n.m_fAngle = 10, n.m_nHoleDia = 100, n.m_fLength = 3;
  }
  w.m_nStepNum = 4;
  for (int i = 0; i < 4; ++i) w.m_fStep[i] = 2;
  w.m_fLengthStep = 0.5f, w.m_fMaxNailerLength = 15;
  w.m_nNailerGrade = 3;
  w.m_fSliceWidth = 0.2f;
  w.m_fWaterDepthIn = w.m_fWaterDepthOut = 30;
  w.UpdateInvariants();
  return w;
}

// A book that keeps its text and formulas (one a line) instead of writing them.
class RecordingRtf : public CRTF {
 public:
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[2048];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
  int InsertFormula(const char* f) override {
    text += f;
    text += "\n";
    return 1;
  }
  bool Has(const std::string& s) const { return text.find(s) != std::string::npos; }
};

// The texts of a drawing that start with `start`.
inline std::vector<std::string> TextsFrom(CBase_SGT& d, const std::string& start) {
  std::vector<std::string> out;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) {
      const std::string t = static_cast<DxfText*>(e)->m_strText.GetString();
      if (t.rfind(start, 0) == 0) out.push_back(t);
    }
  return out;
}

}  // namespace nalc_test
