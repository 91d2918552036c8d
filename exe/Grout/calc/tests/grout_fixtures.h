// Items and helpers of the ground-treatment tests.
#pragma once

#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "grout/treat_item.h"

namespace grout_test {

inline void ResetMessages() {
  JS_ERROR_CODE = 0;
  ClearMessageLog();
}

inline bool LogHas(const std::string& text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// A default item whose calculation layers are built from its input layers.
inline void Prepare(CTreatItem& item) {
  item.PrepareLayers();
  item.m_fCalcCompressDepth = item.m_SoilLayers.m_fCompressDepth;
}

}  // namespace grout_test
