// What the load tests share: one action evaluated at a section of the
// default dam, and a relative comparison to 0.1 %.
#pragma once

#include <cmath>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"

namespace dam_test {

struct Force {
  float x = 0, y = 0, Fx = 0, Fy = 0, M = 0;
  int result = 0;
  // The moment about another point.
  float MAbout(float px, float py) const {
    float m = M;
    CDamData::TransferMoment(px, py, x, y, Fx, Fy, m);
    return m;
  }
};

inline Force Act(CDamData& d, DamActionFunc f, float fH) {
  Force r;
  r.result = (d.*f)(fH, r.x, r.y, r.Fx, r.Fy, r.M);
  return r;
}

// The default dam (crest 120 m, height 70 m, crest width 5 m; layers 10 m with
// faces 0 / -0.7 and 2 x 30 m with faces 0.3 / -0.9) at the normal pool.
inline CDamData Dam() {
  CDamData d;
  d.CalcLayerGeometry();
  d.m_nWaterCase = 0;
  return d;
}

// A calculation as the design dialog's command runs it: the sketch first (the
// book shows that file), then the book, the result names the stress selection
// gives, and the contour drawings of the stress grid the book wrote.
inline int CalculateAsTheCommand(CDamData& d) {
  CBase_SGT canvas;
  canvas.New_MemDxf();
  canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas.Write_Tables();
  d.DrawSketch(&canvas);
  canvas.Write_MemDxf_To_File(G_strWorkPath + d.GetDxfFileName(0));
  if (d.Calculate() == 0) return 0;
  d.SetFileName(d.m_strBaseName);
  d.DrawStressContours();
  return 1;
}

}  // namespace dam_test

#define EXPECT_REL(actual, expected) \
  EXPECT_NEAR((actual), (expected), std::fabs(static_cast<double>(expected)) * 1e-3 + 1e-4)
