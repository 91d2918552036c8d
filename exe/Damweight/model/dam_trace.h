// The diagnostic trace of the calculation routines, inside the model.
#pragma once

#include <cstdio>
#include <string>

#include "dam_data.h"

// A routine's entry and exit in the diagnostic trace, on every path out; the
// depth moves whether or not a stream is attached.
class TraceScope {
 public:
  TraceScope(const CDamData& d, const char* text, const char* exitText = nullptr)
      : m_d(d), m_exit(exitText ? exitText : text) {
    if (d.m_pTraceFile && G_nTraceDepth < G_nTraceMaxDepth) {
      TraceIndent(d.m_pTraceFile);
      std::fputs(text, d.m_pTraceFile);
    }
    ++G_nTraceDepth;
  }
  ~TraceScope() {
    --G_nTraceDepth;
    if (!m_d.m_pTraceFile || G_nTraceDepth >= G_nTraceMaxDepth) return;
    TraceIndent(m_d.m_pTraceFile);
    std::fprintf(m_d.m_pTraceFile, "end %s", m_exit);
  }
  // Values between the entry and the exit, only where the entry was written.
  void Values(const char* label, int n, const float* values) const {
    if (m_d.m_pTraceFile && G_nTraceDepth <= G_nTraceMaxDepth)
      TraceFloatArray(m_d.m_pTraceFile, label, "%.3f,", n, values);
  }
  // A line of text between the entry and the exit, such as a refusal's message.
  void Text(const std::string& text) const {
    if (!m_d.m_pTraceFile || G_nTraceDepth > G_nTraceMaxDepth) return;
    TraceIndent(m_d.m_pTraceFile);
    std::fprintf(m_d.m_pTraceFile, "%s\n", text.c_str());
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  const CDamData& m_d;
  const char* m_exit;
};
