// The embedment increase factor of an anchored wall's columns.
#include <algorithm>

#include "dialogs/WallDesignDlg.h"

namespace bankwall {

float EmbedmentFactor(const CJPDTQ_Base& w) {
  static const float kXi[3] = {1.5f, 1.4f, 1.3f};
  return kXi[std::clamp(w.m_nBianPoDengJi, 0, 2)];
}

}  // namespace bankwall
