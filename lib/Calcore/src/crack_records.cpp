#include "calcore/CrossRecords.h"

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

cross_nd::cross_nd()
    : type(0), h(0), b(0), hf(0), bf(0), hf_c(0), bf_c(0), ftk(0), Ec(0), Es(0), fyk(0), As(0), As_c(0), a_s(0),
      l0(0), repeated(0), use_mk(0), prestress(0), I0(0), sigma_pc(0), W0(0) {}

float GF_GetGangJinVi(int edition, int barGrade, int barKind) {
  const bool plain = barGrade <= 1;
  if (edition == 89) return plain ? 1.0f : 0.7f;
  if (edition == 96) return plain ? 1.4f : 1.0f;
  if ((edition == 2002 || edition == 2010) && barKind == 138) return plain ? 1.0f : 0.7f;
  return plain ? 0.7f : 1.0f;
}

float GF_GetGangJinEqDim(const CArray<CGangJin, CGangJin&>& bars, int edition, int barKind) {
  const int n = bars.GetSize();
  if (n < 1) return 0;
  float s1 = 0, s2 = 0;
  for (int i = 0; i < n; ++i) {
    const CGangJin& gj = bars[i];
    if (gj.Value(1) != 0) continue;
    if (barKind == 138) {
      s1 += gj.Area();
      s2 += gj.ZhouChang();
      continue;
    }
    const float nu = GF_GetGangJinVi(edition, gj.Value(2), barKind);
    const int groups[2][2] = {{gj.Value(3), gj.Value(4)}, {gj.Value(6), gj.Value(7)}};
    for (const auto& g : groups) {
      const int count = g[0], d = g[1];
      if (count <= 0) continue;
      s1 += static_cast<float>(count * d * d);
      s2 += static_cast<float>(count * d) * nu;
    }
  }
  // A set made only of left-out designations has no equivalent diameter.
  if (s2 == 0) return 0;
  return barKind == 138 ? 4 * s1 / s2 : s1 / s2;
}

cross_lf CreateLieFengJMData(int concreteGrade, int barGrade, float c, float d, float As, float a_s, float a_s_c,
                             float h, float b, float l0, int type, float hf, float bf, float hf_c, float bf_c,
                             int crane) {
  cross_lf r;
  Con_Prop con;
  if (get_rc_property(concreteGrade, &con)) {
    r.ftk = con.Value(7);
  } else {
    tell_error(0, "混凝土标号错误");
    r.ftk = 1.5f;
  }
  Rein_Prop rein;
  if (get_rein_property(barGrade, &rein)) {
    r.Es = rein.Value(5);
    r.fyk = rein.Value(4);
  } else {
    tell_error(0, "钢筋标号错误");
    r.Es = 200000;
    r.fyk = 235;
  }
  r.type = type;
  r.h = h;
  r.b = b;
  r.hf = hf;
  r.bf = bf;
  r.hf_c = hf_c;
  r.bf_c = bf_c;
  r.c = c;
  r.d = d;
  r.As = As;
  r.l0 = l0;
  r.a_s = a_s;
  r.a_s_c = a_s_c;
  r.crane = crane;
  r.nu = GF_GetGangJinVi(G_guifan, barGrade, 0);
  return r;
}
