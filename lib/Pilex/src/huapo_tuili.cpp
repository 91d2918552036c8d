// The remaining sliding force of a landslide by the transfer method, block by
// block from the top of the slide down to the toe; the search of the most
// dangerous slip surface, the back-analysis of C or Φ and the safety factor at
// which the thrust vanishes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/huapo.h"
#include "pilex/khz_jisuan.h"

namespace pilex {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Degrees per radian: angles are multiplied by it for printing and divided by it for calculation.
constexpr float kDeg = static_cast<float>(180.0 / kPi);
constexpr int kMaxIterations = 100;
constexpr float kMaxFactor = 100.0f;
}  // namespace

// Balances one block: driving forces plus the thrust P arriving at angle beta, less friction and
// cohesion on its base. Index a counts from the toe, while the calls come from the top, and theta
// and E become the next call's beta and P.
int TuiLi_OneKuai(CHuaPo* m, int a, float beta, float P, float& theta, float& E, FILE* fp) {
  // The signed thrust is kept for the stored results, since P itself loses its negative values on
  // the next line.
  const float P0 = P;
  if (P < 0) P = 0;  // a block that holds does not pull the one below
  float x1 = 0;
  for (int i = 0; i < a; ++i) x1 += m->m_HuaMian[i].m_fDx;
  const CHuaMianXianDuan& seg = m->m_HuaMian[a];
  const float x2 = x1 + seg.m_fDx;
  // A segment without horizontal width forms no block: the thrust, not below zero, and its angle
  // pass straight on to the next one.
  if (seg.m_fDx < 0.00001f) {
    E = P;
    theta = beta;
    return 1;
  }
  theta = get_line_angle(0.0f, 0.0f, seg.m_fDx, seg.m_fDy);
  // A segment that falls towards larger x is then carried and printed as, say, -10° instead of
  // 350°.
  if (theta > kPi) theta -= static_cast<float>(2 * kPi);

  float A, A1, W, W1, Gs, Hs, Vs, L, D, U, Afy, Asf;
  m->Get_A_A1_W_W1_fL_fD_fS_Up(x1, x2, A, A1, W, W1, Gs, Hs, Vs, L, D, U, Afy, Asf);
  if (m->m_nJingShui == 0) Gs = Hs = Vs = 0;
  float Px = 0, Py = 0;
  m->Get_FuJiaLi_Up(x1, x2, Px, Py);
  // Water pressure on the slope joins the applied loads here, and the printout subtracts it again
  // to show the loads alone.
  Px += Hs;
  Py += Vs;
  // Uplift is head times 10 times base length: a head of 2 m under 5 m gives 100 kN.
  const float Uc = m->m_nChengYaShui == 0 ? 0.0f : m->m_fChengYaShuiTou * 10 * L;
  const int code = m->m_nLieDu;
  // Codes 1 to 5 select an entry of m_fKh; the range test also keeps the index inside the table,
  // and other codes give no earthquake force.
  const float Q = (code >= 1 && code <= 5)
                      ? W * m->m_fZhongYaoXiShu * m->m_fZongHeXiShu * m->m_fKh[code - 1]
                      : 0.0f;
  if (m->m_nDongShui == 0) D = U = 0;
  if (D < 0) D = 0;
  const float K = m->m_fAnQuanXiShu;
  const bool kt = m->m_nJiSuanFangFa != 1;
  // The factor acts on one side only. With K = 1.2, driving forces of 100 and a resistance of 90,
  // the default method gives 120 - 90 = 30, and method 1 gives 100 - 90 / 1.2 = 25.
  const float Kd = kt ? K : 1.0f;
  const float c = seg.m_fNianJuLi;
  const float phi = seg.m_fMoCaJiao / kDeg;

  const float N = (W + Py) * std::cos(theta) - Px * std::sin(theta) - U - Uc;
  // A steeper block above presses this one onto its base: with beta 40°, theta 20° and P = 100, R
  // gains 34.2.
  const float R = N - std::sin(theta - beta) * P;
  float T = std::tan(phi) * R;
  // When uplift exceeds the normal load, friction drops to nothing instead of turning into a
  // driving force.
  if (T < 0) T = 0;
  float S = 0;
  for (float term : {D, Q, Px * std::cos(theta), W * std::sin(theta), Py * std::sin(theta)})
    S += term > 0 ? term * Kd : term;
  // The thrust from above is added unfactored, because the factor already entered when that block
  // was calculated.
  S += std::cos(theta - beta) * P;
  const float resist = c * L + T;
  if (kt)
    E = S - resist;
  else
    E = K > 0.00001f ? S - resist / K : 0.0f;
  // Reported only; E does not use it. With beta 40°, theta 20° and a friction angle of 10° it is
  // 0.940 - 0.176 × 0.342 = 0.879.
  const float psi = std::cos(beta - theta) - std::tan(phi) * std::sin(beta - theta);

  // Results are stored from the top: of four segments, a = 3 fills entry 0 and a = 0 fills entry
  // 3, each with the thrust entering the block. The thrust leaving the toe goes into entry 4.
  const int i = m->m_nHuaMianNum - a - 1;
  if (i >= 0 && i < kHuaPoResults) m->m_fShengYuXiaHuaLi[i] = P0;
  if (a == 0 && i + 1 < kHuaPoResults) m->m_fShengYuXiaHuaLi[i + 1] = E;

  if (fp) {
    std::fprintf(fp, "        上块传递推力 = %.3f(kN)   推力角度   = %.3f(度)\n", P, beta * kDeg);
    std::fprintf(fp, "        剩余下滑力传递系数 = %.3f\n", psi);
    std::fprintf(fp, "        本块滑面粘聚力   = %.3f(kPa)  滑面摩擦角 = %.3f(度)\n", c, seg.m_fMoCaJiao);
    std::fprintf(fp, "        本块总面积     = %.3f(m2)   浸水部分面积 = %.3f(m2)\n", A, A1);
    std::fprintf(fp, "        本块总重     = %.3f(kN)   浸水部分重 = %.3f(kN)\n", W, W1);
    if (Gs > 0.00001f) std::fprintf(fp, "        坡面以上静水压力水平分力 = %.3f(kN) 竖向分力 = %.3f(kN) \n", Hs, Vs);
    std::fprintf(fp, "        本块总附加力   Px= %.3f(kN)   Py = %.3f(kN)\n", Px - Hs, Py - Vs);
    if (m->m_nDongShui == 1) {
      std::fprintf(fp, "        本块动水压力     = %.3f(kN)\n", D);
      std::fprintf(fp, "        本块水浮托力     = %.3f(kN)\n", U);
    }
    if (code != 0) std::fprintf(fp, "        本块地震力     = %.3f(kN)\n", Q);
    if (m->m_nChengYaShui == 1) std::fprintf(fp, "        本块承压水浮托力     = %.3f(kN)\n", Uc);
    std::fprintf(fp, "        有效的滑动面长度     = %.3f(m)\n", L);
    std::fprintf(fp, "        下滑力 = %.3f(kN)\n", S);
    std::fprintf(fp, "        滑床反力   R= %.3f(kN) 滑面抗滑力 = %.3f(kN) 粘聚力抗滑力 =%.3f(kN)\n", R, T, c * L);
    std::fprintf(fp, "        --------------------------\n");
    std::fprintf(fp, "        本块剩余下滑力 = %.3f(kN)\n", E);
    std::fprintf(fp, "        本块下滑力角度   = %.3f(度)\n", theta * kDeg);
  }
  return 1;
}

// Chains the blocks, starting with no thrust at the top, and returns the signed thrust at the toe.
// It also refreshes the stored results in the model; a null fp just leaves out the printout.
float TuiLi_HuaMian(CHuaPo* m, FILE* fp) {
  float beta = 0, P = 0;
  const int n = std::clamp(m->m_nHuaMianNum, 0, kHuaPoMaxSegments);
  for (int i = 0; i < n; ++i) {
    if (fp) std::fprintf(fp, "    第 %d 块滑体\n", i + 1);
    float theta = 0, E = 0;
    TuiLi_OneKuai(m, n - 1 - i, beta, P, theta, E, fp);
    beta = theta;
    P = E;
  }
  return P;
}

// Tries a grid of heights for up to three points inserted in segment m_nBianHao and leaves the
// surface with the largest thrust in m. Returns 0 for bad input, 1 when finished and 101 when
// stopped early.
int SouSuo_HuaMian(CHuaPo* m, const std::atomic<bool>* stop, const ThrustOf& thrust, bool progress) {
  auto E_of = [&](CHuaPo* t) { return thrust ? thrust(t) : TuiLi_HuaMian(t, nullptr); };
  const int p = m->m_nBianHao;
  const int s = m->m_nHuaMianNum;
  if (p < 1 || p > s) {
    tell_error(201, "自动搜索时可动滑动边号不正确 !");
    return 0;
  }
  if (m->m_nDianShu < 0) {
    tell_error(201, "自动搜索可动边上点数不能小于0 !");
    return 0;
  }
  int q = std::min(m->m_nDianShu, 3);
  const float r = std::max(m->m_fBuChang, 0.1f);
  // The inserted points must fit in the segment array; if it is full, the surface stays as it is
  // and counts as a success.
  if (s + q > kHuaPoMaxSegments) q = kHuaPoMaxSegments - s;
  if (q <= 0) return 1;

  // The trial surface: segment p split into q + 1 equal parts.
  std::unique_ptr<CHuaPo> trial = m->Clone();
  const CHuaMianXianDuan moved = m->m_HuaMian[p - 1];
  // Makes room for the parts: with s = 4, p = 2 and q = 2, segments 3 and 4 become 5 and 6, and
  // segments 2 to 4 hold the thirds.
  for (int i = s - 1; i >= p; --i) trial->m_HuaMian[i + q] = m->m_HuaMian[i];
  for (int k = 0; k <= q; ++k) {
    trial->m_HuaMian[p - 1 + k] = moved;
    trial->m_HuaMian[p - 1 + k].m_fDx = moved.m_fDx / (q + 1);
    trial->m_HuaMian[p - 1 + k].m_fDy = moved.m_fDy / (q + 1);
  }
  trial->m_nHuaMianNum = s + q;

  // Number of heights per point: a rise of 5 m with a step of 0.5 m gives 10, so two points need
  // 100 trials. A level or falling segment gets one height.
  int h = static_cast<int>(moved.m_fDy / r);
  if (h < 1) h = 1;
  // The trials grow as h^q; a step so fine that they would pass the cap is widened.
  long total = 1;
  for (int k = 0; k < q; ++k) total *= h;
  if (total > kHuaPoMaxSearchTrials) {
    // The small addend stops a root that is really whole, but computed just under it, from being
    // rounded down by one.
    h = static_cast<int>(std::floor(std::pow(static_cast<double>(kHuaPoMaxSearchTrials), 1.0 / q) + 1e-9));
    if (h < 1) h = 1;
    total = 1;
    for (int k = 0; k < q; ++k) total *= h;
    tell_error1(0, "注意：搜索试算次数超过%ld次，搜索步长已放大为%.3f(m)", kHuaPoMaxSearchTrials, moved.m_fDy / h);
  }
  const float l = moved.m_fDy / h;
  float mBelow = 0;
  for (int i = 0; i < p - 1; ++i) mBelow += m->m_HuaMian[i].m_fDy;

  // Point heights of the trial surface above its start, the inserted ones set per trial.
  const int nPts = s + q + 1;
  float height[kHuaPoMaxSegments + 1];
  height[0] = 0;
  for (int k = 0; k < s + q; ++k) height[k + 1] = height[k] + trial->m_HuaMian[k].m_fDy;

  // The evenly split surface is the starting answer. Since bestE starts at 0, it is also the
  // result when no trial has a positive thrust.
  std::unique_ptr<CHuaPo> best = trial->Clone();
  float bestE = 0;
  int idx[3] = {0, 0, 0};
  for (long t = 0; t < total; ++t) {
    if (stop && stop->load()) {
      *m = *best;
      return 101;
    }
    long rest = t;
    // Reads the trial number as q digits in base h: with h = 10 and q = 2, trial 37 sets the
    // points to levels 3 and 7.
    for (int k = q - 1; k >= 0; --k) idx[k] = static_cast<int>(rest % h), rest /= h;
    for (int k = 0; k < q; ++k) height[p + k] = mBelow + idx[k] * l;
    // Both ends of the split segment keep their heights, so the rises change but their sum does
    // not.
    for (int k = 0; k + 1 < nPts; ++k) trial->m_HuaMian[k].m_fDy = height[k + 1] - height[k];
    const float E = E_of(trial.get());
    if (q == 1)
      tell_error1(0, "(%d)E = %.3f", idx[0] + 1, E);
    else if (q == 2)
      tell_error1(0, "(%d,%d)E = %.3f", idx[0] + 1, idx[1] + 1, E);
    else
      tell_error1(0, "(%d,%d,%d)E = %.3f", idx[0] + 1, idx[1] + 1, idx[2] + 1, E);
    if (E > bestE) {
      bestE = E;
      *best = *trial;
    }
    if (progress && total > 1) Show_JsProgress(100.0 * static_cast<double>(t + 1) / static_cast<double>(total));
  }
  *m = *best;
  return 1;
}

// Bisects C or the friction angle until the toe thrust is within 1 kN of zero. The found value
// stays in m, so callers who need their input pass a copy. Number 0 varies all segments together.
int FanSuan_C_Fai(CHuaPo* m, const ThrustOf& thrust) {
  auto E_of = [&](CHuaPo* t) { return thrust ? thrust(t) : TuiLi_HuaMian(t, nullptr); };
  const int p = m->m_nBianHao;
  if (p < 0 || p > m->m_nHuaMianNum) {
    tell_error(201, "可变C，Φ的滑动边号不正确 !");
    return 0;
  }
  const bool varyC = m->m_nFanSuanC == 1;
  auto set = [&](float v) {
    for (int i = 0; i < m->m_nHuaMianNum; ++i)
      if (p == 0 || i == p - 1) (varyC ? m->m_HuaMian[i].m_fNianJuLi : m->m_HuaMian[i].m_fMoCaJiao) = v;
  };
  float lo = 0, hi = varyC ? m->m_fMaxC : m->m_fMaxFai;
  set(lo);
  const float Elo = E_of(m);
  if (std::fabs(Elo) < 1) return 1;
  set(hi);
  const float Ehi = E_of(m);
  if (std::fabs(Ehi) < 1) return 1;
  // Bisection needs opposite signs at the two ends. These two tests refuse the cases where even
  // the extreme values leave the thrust on one side of zero.
  if (Elo < 0 && Ehi < 0) {
    tell_error(201, varyC ? "即使不考虑此段C作用，剩余下滑力仍然小于0 !" : "即使不考虑此段Φ作用，剩余下滑力仍然小于0 !");
    return 0;
  }
  if (Elo > 0 && Ehi > 0) {
    tell_error(201, varyC ? "即使选用最大的参数C， 剩余下滑力仍然大于0 !" : "即使选用最大的参数Φ，剩余下滑力仍然大于0 !");
    return 0;
  }
  for (int step = 1; step <= kMaxIterations; ++step) {
    const float mid = (lo + hi) / 2;
    set(mid);
    const float E = E_of(m);
    if (std::fabs(E) < 1) return 1;
    // The end with the same sign moves to the middle: from 0 to 40 with a positive thrust at 0 and
    // at 20, the next try is 30.
    if ((E < 0) == (Elo < 0))
      lo = mid;
    else
      hi = mid;
    // Running out of steps is only a warning; the last middle value stays in place and the result
    // still counts as found.
    if (step == kMaxIterations) tell_error(0, "注意：未达到收敛精度 !");
  }
  return 1;
}

// Newton's method on the safety factor, with the slope taken from one run on either side. The last
// factor is left in m, so the caller has to restore its own.
float ZeroThrustFactor(CHuaPo* m, bool& converged, const ThrustOf& thrust) {
  auto E_of = [&](CHuaPo* t) { return thrust ? thrust(t) : TuiLi_HuaMian(t, nullptr); };
  converged = false;
  float K = 1.0f, r = 0.1f;
  for (int step = 0; step < kMaxIterations; ++step) {
    const float Kc = K;
    const float h = std::max(r * Kc, 0.001f);
    m->m_fAnQuanXiShu = Kc + h;
    const float Ep = E_of(m);
    m->m_fAnQuanXiShu = Kc - h;
    const float Em = E_of(m);
    const float d = (Ep - Em) / (2 * h);
    m->m_fAnQuanXiShu = Kc;
    // A flat spot gives no usable slope, so the same factor is tried again with the interval
    // doubled; this uses up one of the steps.
    if (std::fabs(d) < 0.00001f) {
      r *= 2;
      continue;
    }
    r = 0.01f;
    const float E = E_of(m);
    // With K = 1, a thrust of 50 and a slope of 200, the next factor is 1 - 0.25 = 0.75.
    K = Kc - E / d;
    // The factor stays in (0, 100]: a step out of it goes half way to the bound.
    bool bounded = false;
    // Written as a negation so that a NaN is caught too. A step cut back at a bound never counts
    // as converged, however small it is.
    if (!(K > 0)) K = Kc / 2, bounded = true;
    if (K > kMaxFactor) K = kMaxFactor, bounded = true;
    if (!bounded && std::fabs(K - Kc) <= 0.001f) {
      converged = true;
      break;
    }
  }
  m->m_fAnQuanXiShu = K;
  return K;
}

// Prints all segments when only is 0, otherwise just the one with that number, counted from 1.
void OutHuaMian(FILE* fp, const CHuaPo& m, const char* header, int only) {
  if (!fp) return;
  std::fprintf(fp, "    滑动面线段数: %d, 起始点标高 %.3f(m)\n", m.m_nHuaMianNum, m.m_fHuaMianY0);
  std::fprintf(fp, "%s", header);
  for (int i = 0; i < m.m_nHuaMianNum; ++i) {
    if (only > 0 && i != only - 1) continue;
    const CHuaMianXianDuan& s = m.m_HuaMian[i];
    std::fprintf(fp, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  \n", i + 1, s.m_fDx, s.m_fDy, s.m_fNianJuLi, s.m_fMoCaJiao);
  }
}

void DrawSearchSketch(CHuaPo* m) {
  const CString name = m->GetDxfFileName(0);
  if (name.IsEmpty()) return;
  const CString path = G_strWorkPath + name;
  auto c = std::make_unique<CBase_SGT>();
  c->New_MemDxf();
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->Write_Tables();
  Draw_HuaPo(m, c.get());
  c->Write_MemDxf_To_File(path.GetString());
  c->Close();
}

// Returns null when the model names no book; the calculation then runs the same way without
// writing.
FILE* OpenLandslideBook(CHuaPo& m) {
  const CString rtf = m.GetRtfFileName(0);
  return rtf.IsEmpty() ? nullptr : open_file((G_strWorkPath + rtf).GetString(), "wt");
}

void CloseLandslideBook(FILE* fp) {
  if (!fp) return;
  std::fclose(fp);
  // The count of open files goes down only for a file really closed here, not for a null one.
  --JS_OpenFileNum;
}

void OutLandslideHead(FILE* fp, CHuaPo& m, bool sketch) {
  if (!fp) return;
  std::fprintf(fp, "滑坡剩余下滑力计算\n");
  std::fprintf(fp, "计算项目： %s\n", m.m_strName.GetString());
  std::fprintf(fp, "%s\n", std::string(69, '=').c_str());
  std::fprintf(fp, "原始条件:\n");
  if (sketch) Script(fp, ("InsertDxf=" + m.GetDxfFileName(0)).GetString());
  m.Out_TiaoJian(fp);
  std::fprintf(fp, "\n--------------------------------------------------------------\n");
}
}  // namespace pilex

int TuiLiJiSuan(CHuaPo* m) { return TuiLiJiSuan(m, nullptr); }

// Returns 1 when done, 0 on failure and 101 for a stopped search. Goals 1 and 2 work on a copy, so
// their surface and forces do not reach m; goals 0 and 3 leave the forces in m.
int TuiLiJiSuan(CHuaPo* m, const std::atomic<bool>* stop) {
  using namespace pilex;
  FILE* fp = OpenLandslideBook(*m);
  // Every return below goes through this, so the book is closed on failure as well.
  auto close = [&](int result) {
    CloseLandslideBook(fp);
    return result;
  };
  OutLandslideHead(fp, *m, false);
  const CString why = m->CheckData();
  if (!why.IsEmpty()) {
    tell_error(201, why.GetString());
    if (fp) std::fprintf(fp, "%s\n计算失败!\n", why.GetString());
    return close(0);
  }

  switch (m->m_nMuBiao) {
    case 0:
      TuiLi_HuaMian(m, fp);
      break;
    case 1: {
      auto copy = std::make_unique<CHuaPo>(*m);
      const int done = SouSuo_HuaMian(copy.get(), stop);
      if (done == 0) {
        if (fp) std::fprintf(fp, "计算失败!\n");
        return close(0);
      }
      DrawSearchSketch(copy.get());
      if (fp) {
        if (done == 101) std::fprintf(fp, "    注意：搜索已中止，结果为中止前找到的最危险滑面\n");
        std::fprintf(fp, "    最不利的滑面数据：\n");
        OutHuaMian(fp, *copy, "     段号   投影Dx(m) 投影Dy(m)  粘聚力(kPa) 摩擦角(度)\n", 0);
      }
      // The search ran without the book, so the found surface is calculated once more to print its
      // blocks. This is done for a stopped search too, before 101 is returned.
      TuiLi_HuaMian(copy.get(), fp);
      if (done == 101) {
        tell_error(0, "搜索已中止，结果为中止前找到的最危险滑面");
        return close(101);
      }
      break;
    }
    case 2: {
      auto copy = std::make_unique<CHuaPo>(*m);
      if (!FanSuan_C_Fai(copy.get())) {
        if (fp) std::fprintf(fp, "计算失败!\n");
        return close(0);
      }
      if (fp) {
        std::fprintf(fp, "    反算结果：\n");
        OutHuaMian(fp, *copy, "     段号   投影Dx(m)  投影Dy(m)  粘聚力(kPa) 内摩擦角(度)\n",
                   m->m_nBianHao < 1 ? 0 : m->m_nBianHao);
        std::fprintf(fp, "    最不利的滑面数据：\n");
      }
      TuiLi_HuaMian(copy.get(), fp);
      break;
    }
    case 3: {
      const float K0 = m->m_fAnQuanXiShu;
      bool converged = false;
      const float K = ZeroThrustFactor(m, converged);
      if (!converged) {
        tell_error(0, "注意：未达到收敛精度 !");
        if (fp) std::fprintf(fp, "\n注意：未达到收敛精度 !\n");
      }
      if (fp) std::fprintf(fp, "\n滑坡推力为0时的安全系数为：K = %.5f\n\n", K);
      TuiLi_HuaMian(m, fp);
      // The blocks above were printed with the factor found; the user's own factor is put back
      // afterwards.
      m->m_fAnQuanXiShu = K0;
      break;
    }
    default:
      break;
  }
  return close(1);
}
