// The closing part of the book for the masonry sections: per section and
// check the combination with the largest excess over its allowable value.
#include <algorithm>
#include <cmath>
#include <functional>

#include "drawkit3d/textfile.h"
#include "murus/jisuan_qiangti.h"

// Checks masonry wall sections and names, per section and check, the combination that comes off
// worst. Murus_JieMian_YingLi turns the eccentricity and normal force of one section into edge
// stresses and leaves values and verdicts in r. Murus_Out_Worst_JieMian computes no stresses: it
// searches tables already filled by combination and section and prints its pick. Both pass their
// verdict lines to the calculation's CheckLine.
int Murus_Out_Worst_JieMian(CDTQ_JiSuan& j, FILE* fp, const Murus_JieMianZuHe& d,
                            std::initializer_list<Murus_JieMianTitle> list) {
  if (!fp || d.n <= 0) return 0;
  const int n = std::min(d.n, static_cast<int>(CDTQ_JiSuan::kMaxGK));
  // The combination with the largest excess; of equal excesses the first.
  auto worst = [&](const std::function<float(int)>& excess, float& kept) {
    int w = 0;
    // The excess is a difference, not a ratio, and is negative while a check passes: 480 against
    // 500 gives -20, 450 against 460 gives -10, so the second is named although its value is
    // smaller.
    kept = -100000;
    for (int z = 0; z < n; ++z)
      if (excess(z) > kept) kept = excess(z), w = z;
    return w;
  };
  auto name = [&](int z) { return d.names[z].GetString(); };
  for (const Murus_JieMianTitle& t : list) {
    const int k = std::clamp(t.k, 0, Murus_JieMianZuHe::kJM - 1);
    const float B = d.B[k];
    float m = 0;
    int g = 0;
    if (t.obliqueOnly) {
      fprintf_stored(fp, "%s", t.title);
      g = worst([&](int z) { return d.xie[z][k] - d.jian[z]; }, m);
      fprintf_stored(fp, "    斜截面剪应力检算最不利为: 组合%d(%s)\n", g + 1, name(g));
      j.CheckLine(fp, !(m > 0), m > 0 ? "      斜剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n" : "      斜剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n",
                  m + d.jian[g], d.jian[g]);
      continue;
    }
    fprintf_stored(fp, "%s[容许应力法]: \n", t.title);
    g = worst([&](int z) { return d.e[z][k] - d.rE[z] * B; }, m);
    fprintf_stored(fp, "\n    截面上偏心距验算最不利为：组合%d(%s)\n", g + 1, name(g));
    // The value is rebuilt from the kept excess: B 2, rE 0.25 and e 0.6 leave m = 0.1, so lim is
    // 0.5 and e1 0.6.
    const float e1 = d.rE[g] * B + m, lim = d.rE[g] * B;
    if (std::fabs(e1) > lim) j.CheckLine(fp, false, "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)\n", e1, d.rE[g], B, lim);
    else j.CheckLine(fp, true, "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)\n", e1, d.rE[g], B, lim);
    struct Block {
      const char *head, *no, *yes;
      const float (*v)[Murus_JieMianZuHe::kJM];
      const float* A;
    };
    // Each head must take a combination number and then a name, the caller's shearHead included.
    // Both shear rows use d.jian as their allowable.
    const Block blocks[] = {
        {"\n    压应力验算最不利为：组合%d(%s)\n", "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", d.sYa, d.ya},
        {"\n    拉应力验算最不利为：组合%d(%s)\n", "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", d.sLa, d.la},
        {d.shearHead, "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", d.tau, d.jian},
        {"    斜截面剪应力检算最不利为: 组合%d(%s)\n", "      斜剪应力验算不满足: 计算值= %.3f > %.3f(kPa)\n",
         "      斜剪应力验算满足: 计算值= %.3f <= %.3f(kPa)\n", t.oblique ? d.xie : nullptr, d.jian},
    };
    for (const Block& b : blocks) {
      // A null table drops its check; this is how oblique shear is left out unless the title asks
      // for it.
      if (!b.v) continue;
      g = worst([&](int z) { return b.v[z][k] - b.A[z]; }, m);
      fprintf_stored(fp, b.head, g + 1, name(g));
      // A value at its allowable passes.
      j.CheckLine(fp, !(m > 0), m > 0 ? b.no : b.yes, m + b.A[g], b.A[g]);
    }
    if (d.S && d.R && d.RPsi) {
      fprintf_stored(fp, "[极限状态法]: \n");
      // The same S meets two resistances, so strength and stability are searched separately and
      // may name different combinations.
      g = worst([&](int z) { return d.S[z][k] - d.R[z][k]; }, m);
      fprintf_stored(fp, "\n    强度验算最不利为：组合%d(%s)\n", g + 1, name(g));
      j.CheckLine(fp, !(m > 0), m > 0 ? "       强度验算不满足: 计算值= %.3f > %.3f(kN)\n" : "      强度验算满足: 计算值= %.3f <= %.3f(kN)\n",
                  d.S[g][k], d.R[g][k]);
      g = worst([&](int z) { return d.S[z][k] - d.RPsi[z][k]; }, m);
      fprintf_stored(fp, "\n    稳定验算最不利为：组合%d(%s)\n", g + 1, name(g));
      j.CheckLine(fp, !(m > 0), m > 0 ? "      稳定验算不满足: 计算值= %.3f > %.3f(kN)\n" : "      稳定验算满足: 计算值= %.3f <= %.3f(kN)\n",
                  d.S[g][k], d.RPsi[g][k]);
    }
  }
  return 1;
}

// B1 is a divisor and must not be zero. A positive e1 loads the face edge: B1 2, e1 0.5 and N 300
// give a mean of 150, sF 375 and sB -75, checked further down as a tension of 75. A failed check
// does not stop the later ones.
void Murus_JieMian_YingLi(CDTQ_JiSuan& j, FILE* f, float B1, float e1, float N, float tau, float ya, float la,
                          float jian, float kap, Murus_QiTiJieMian& r) {
  r = Murus_QiTiJieMian();
  r.okE = std::fabs(e1) <= kap * B1;
  if (r.okE) j.CheckLine(f, true, "      截面上偏心距验算满足: e1= %.3f <= %.3f*%.3f = %.3f(m)", e1, kap, B1, kap * B1);
  else j.CheckLine(f, false, "      截面上偏心距验算不满足: e1= %.3f > %.3f*%.3f = %.3f(m)", e1, kap, B1, kap * B1);
  // The linear distribution whatever the eccentricity: a negative edge value is tension the masonry must carry.
  r.sF = (1 + 6 * e1 / B1) * N / B1, r.sB = (1 - 6 * e1 / B1) * N / B1;
  if (f) fprintf_stored(f, "      截面上压应力: 面坡=%.3f  背坡=%.3f(kPa)\n", r.sF, r.sB);
  r.sMax = std::max(r.sF, r.sB);
  const float sMin = std::min(r.sF, r.sB);
  r.okYa = r.sMax <= ya;
  if (r.okYa) j.CheckLine(f, true, "      压应力验算满足: 计算值= %.3f <= %.3f(kPa)", r.sMax, ya);
  else j.CheckLine(f, false, "      压应力验算不满足: 计算值= %.3f > %.3f(kPa)", r.sMax, ya);
  // An edge value of exactly 0 still goes through the check, as tension 0; above 0 okLa is set and
  // no line is written.
  if (sMin <= 0) {
    r.tension = -sMin, r.okLa = r.tension <= la;
    if (r.okLa) j.CheckLine(f, true, "      拉应力验算满足: 计算值= %.3f <= %.3f(kPa)", r.tension, la);
    else j.CheckLine(f, false, "      拉应力验算不满足: 计算值= %.3f > %.3f(kPa)", r.tension, la);
  } else {
    r.okLa = 1;
  }
  if (f) fprintf_stored(f, "    切向应力检算:\n");
  r.okJian = tau <= jian;
  if (r.okJian) j.CheckLine(f, true, "      剪应力验算满足: 计算值= %.3f <= %.3f(kPa)", tau, jian);
  else j.CheckLine(f, false, "      剪应力验算不满足: 计算值= %.3f > %.3f(kPa)", tau, jian);
}
