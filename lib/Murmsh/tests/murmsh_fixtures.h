// Small exchange objects and table helpers shared by the Murmsh tests.
#pragma once

#include <cmath>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murmsh/Hpz.h"

namespace murmsh_test {

// One layer of sand (no water above the toe) under the whole support.
inline void one_layer(CLiMian_BaseShuJu& d, float gama, float fai, float c, float thick = 50.0f) {
  d.m_nSoilNum = 1;
  d.m_Soil[0] = CSoil_Layer{};
  d.m_Soil[0].m_nType = 0;  // soil, not rock
  d.m_Soil[0].m_fThick = thick;
  d.m_Soil[0].m_fGama = gama;
  d.m_Soil[0].m_fFai = fai;
  d.m_Soil[0].m_fC = c;
  d.m_fWaterOut = -100.0f;
  d.m_fWaterIn = -100.0f;
}

inline bool logged(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

// Table of the retained-side Rankine active pressure -gama z Ka from 0 to zmax.
inline void active_table(HPZ& h, float gama, float ka, float zmax) {
  h.press_num = 2;
  h.press_depth[0] = 0;
  h.press_above[0] = h.press_below[0] = 0;
  h.press_depth[1] = zmax;
  h.press_above[1] = h.press_below[1] = -gama * zmax * ka;
}

// Nodes of largest |m_above| (case 0).
inline int max_moment_node(const HPZ& h) {
  int best = 0;
  for (int n = 1; n < h.node_num; ++n)
    if (std::fabs(h.node[n].m_above[0]) > std::fabs(h.node[best].m_above[0])) best = n;
  return best;
}

}  // namespace murmsh_test
