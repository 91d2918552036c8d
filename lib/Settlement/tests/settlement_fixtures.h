// Soil columns for the settlement tests.
#pragma once

#include <initializer_list>
#include <utility>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "settlement/layer_defo.h"

namespace settlement_test {

// Layers (thickness m, Es kPa) from the top at elevation 0.
inline void MakeColumn(settlement::soil_date_xy& column, std::initializer_list<std::pair<float, float>> layers) {
  column.SetLayers(static_cast<int>(layers.size()));
  column.dmbg = 0.0f;
  int i = 0;
  for (const auto& [thick, es] : layers) {
    column.m_pLayer[i].Thick = thick;
    column.m_pLayer[i].Es = es;
    column.m_pLayer[i].Es1 = es;
    ++i;
  }
}

inline void ResetMessages() {
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

inline bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text == text) return true;
  return false;
}

}  // namespace settlement_test
