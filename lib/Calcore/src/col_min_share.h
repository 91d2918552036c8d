// Sharing a whole-section minimum among the faces of a column section.
// Internal.
#pragma once

namespace colshare {

// The book line after a share in which some face kept its design.
inline const char* const kKeptLine = "　  （计算配筋大于按边长分配值的一侧保留其计算配筋）";

// Raises the faces to the total by their side lengths, but no face goes
// below the area its own design gave it: a face whose design exceeds its
// share keeps the design, and the rest of the total is shared among the
// other faces by their lengths. A plain share by length would take bars
// away from a face that needs them for the bending. weight: the side length
// of each face; design: its area before; out: its area after (may alias
// design). 1 when some face kept its design.
inline int ShareTotal(float total, int n, const float* weight, const float* design, float* out) {
  constexpr int kMax = 8;
  int kept[kMax] = {};
  float d[kMax];
  for (int i = 0; i < n && i < kMax; ++i) d[i] = design[i];
  int any = 0;
  float lambda = 0;
  for (int pass = 0; pass <= n; ++pass) {
    float rest = total, w = 0;
    for (int i = 0; i < n; ++i) {
      if (kept[i])
        rest -= d[i];
      else
        w += weight[i];
    }
    lambda = w > 0 ? rest / w : 0;
    int more = 0;
    for (int i = 0; i < n; ++i)
      if (!kept[i] && d[i] > lambda * weight[i]) {
        kept[i] = 1;
        more = any = 1;
      }
    if (!more) break;
  }
  for (int i = 0; i < n; ++i) out[i] = kept[i] ? d[i] : lambda * weight[i];
  return any;
}

}  // namespace colshare
