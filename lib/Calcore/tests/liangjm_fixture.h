// Shared pieces of the beam section tests: the code edition in force while a
// case runs, the message log, and a section wired to its calculation.
#pragma once

#include <initializer_list>
#include <string>

#include "calcore/LiangJM.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace liangjm_test {

struct Edition {
  explicit Edition(int e) : saved(G_guifan) { G_guifan = e; }
  ~Edition() { G_guifan = saved; }
  int saved;
};

inline bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()) == text) return true;
  return false;
}

// An input document, its result and a calculation bound to both.
struct Section {
  Section() { Bind(); }
  explicit Section(const CLiangJMData& input) : d(input) { Bind(); }
  void Bind() {
    res.m_pData = &d;
    calc.m_pData = &d;
    calc.m_pResult = &res;
  }
  // Candidate stirrup diameters and spacings of the stirrup searches.
  void Lists(std::initializer_list<int> diameters, std::initializer_list<int> spacings) {
    calc.m_arrGJD.RemoveAll();
    calc.m_arrGJS.RemoveAll();
    for (int v : diameters) calc.m_arrGJD.Add(v);
    for (int v : spacings) calc.m_arrGJS.Add(v);
  }
  CLiangJMData d;
  CLiangJMResult res;
  CLiangJMJiSuan calc;
};

}  // namespace liangjm_test
