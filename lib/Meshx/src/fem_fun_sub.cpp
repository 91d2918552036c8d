// Static condensation of a block-stored system onto its first unknowns.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/messages.h"
#include "meshx/fem_fun.h"

struct CFemFun::Substructure {
  int N = 0, nb = 0, Ni = 0;
  std::vector<double> Kbb;           // nb×nb dense
  std::vector<std::vector<double>> Kib;  // per internal column c: rows 1..min(nb, c) from its top
  std::vector<int> kibTop;           // first stored boundary row of each internal column (0: none)
  std::vector<int> dIn, topIn;       // internal profile, 1-based
  std::vector<double> Kii;           // internal packed skyline, not factorised
  std::vector<double> factor, pivots;  // its factorisation
  bool factorised = false;
};

int CFemFun::stiff_condense_muti_block_prepare(FILE* fp, int B, int N, int blockSize, const int* blockEnd,
                                                const int* d, int nb, double* buf) {
  if (nb < 0 || nb > N) return 0;
  auto sub = std::make_shared<Substructure>();
  sub->N = N, sub->nb = nb, sub->Ni = N - nb;
  sub->Kbb.assign(static_cast<size_t>(nb) * nb, 0.0);
  sub->Kib.resize(sub->Ni + 1);
  sub->kibTop.assign(sub->Ni + 1, 0);
  sub->dIn.assign(sub->Ni + 1, 0);
  for (int c = nb + 1; c <= N; ++c) {
    const int top = c - (d[c] - d[c - 1]) + 1;
    sub->dIn[c - nb] = sub->dIn[c - nb - 1] + (c - std::max(top, nb + 1) + 1);
  }
  sub->Kii.assign(sub->dIn[sub->Ni], 0.0);
  tell_error(-2, "正在做刚度阵与荷载凝聚....");
  std::vector<double> own(fp ? blockSize : 0);
  for (int b = 1; b <= B; ++b) {
    tell_error1(0, "正在凝聚 %d /(%d->%d)块", b, B, 1);
    const double* blk = buf;
    if (fp) {
      if (!ReadBlock(fp, b, blockSize, own.data())) return 0;
      blk = own.data();
    }
    const int base = d[blockEnd[b - 1]];
    for (int c = blockEnd[b - 1] + 1; c <= blockEnd[b]; ++c) {
      const int top = c - (d[c] - d[c - 1]) + 1;
      const double* col = blk + (d[c - 1] - base);
      for (int r = top; r <= c; ++r) {
        const double v = col[r - top];
        if (c <= nb) {
          sub->Kbb[(r - 1) * nb + c - 1] = sub->Kbb[(c - 1) * nb + r - 1] = v;
        } else if (r <= nb) {
          const int ci = c - nb;
          if (sub->Kib[ci].empty()) sub->kibTop[ci] = r, sub->Kib[ci].assign(nb - r + 1, 0.0);
          sub->Kib[ci][r - sub->kibTop[ci]] = v;
        } else {
          const int ci = c - nb, ri = r - nb;
          sub->Kii[sub->dIn[ci] - (ci - ri) - 1] = v;
        }
      }
    }
  }
  sub->topIn.assign(sub->Ni + 1, 0);
  for (int c = 1; c <= sub->Ni; ++c) sub->topIn[c] = c - (sub->dIn[c] - sub->dIn[c - 1]) + 1;
  m_pSub = sub;
  return 1;
}

int CFemFun::get_sub_struc_kii(FILE* out, int blockSize, int*& dIn, int& BIn, int*& blockEndIn) {
  if (!m_pSub || !out) return 0;
  const Substructure& s = *m_pSub;
  dIn = new int[s.Ni + 1];
  std::copy(s.dIn.begin(), s.dIn.end(), dIn);
  if (!divide_block(s.Ni, blockSize, dIn, BIn, blockEndIn)) return 0;
  std::vector<double> buf(blockSize);
  for (int b = 1; b <= BIn; ++b) {
    std::fill(buf.begin(), buf.end(), 0.0);
    std::copy(s.Kii.begin() + dIn[blockEndIn[b - 1]], s.Kii.begin() + dIn[blockEndIn[b]], buf.begin());
    if (!WriteBlock(out, b, blockSize, buf.data())) return 0;
  }
  return 1;
}

namespace {

// Kii⁻¹·x for m vectors of Ni entries (in place), with the kept factor.
void SolveInternal(CFemFun& f, const std::vector<double>& factor, const std::vector<int>& d,
                   const std::vector<int>& top, const std::vector<double>& pivots, int Ni, int m, double* x) {
  const int ends[2] = {0, Ni};
  f.back_symmetri_one_block(factor.data(), Ni, ends, d.data(), top.data(), pivots.data(), m, x);
}

}  // namespace

int CFemFun::stiff_load_condense_muti_block(int m, const double* f, double* S, double* g) {
  if (!m_pSub) return 0;
  Substructure& s = *m_pSub;
  const int nb = s.nb, Ni = s.Ni, N = s.N;
  if (Ni > 0) {
    s.factor = s.Kii;
    s.pivots.assign(Ni + 1, 0.0);
    CFemFun inner;  // its own pivot handling: the warning below names the equation of this system
    inner.m_dTolerance = m_dTolerance, inner.m_dRelTolerance = m_dRelTolerance;
    const int ends[2] = {0, Ni};
    inner.tri_symmetri_one_block(s.factor.data(), Ni, ends, s.dIn.data(), s.topIn.data(), s.pivots.data());
    if (inner.GetSolveStatus() == FEM_SOLVE_SINGULAR) {
      const int e = inner.GetSingularEquation();
      tell_error1(1, "警告：子结构凝聚时发现第 %d 个对角元 = %.5f太小，子结构不稳定。", nb + e, s.pivots[e]);
    }
  }
  s.factorised = true;
  // X = Kii⁻¹·Kib, one column per boundary unknown.
  std::vector<double> X(static_cast<size_t>(nb) * Ni, 0.0);
  for (int ci = 1; ci <= Ni; ++ci)
    for (size_t k = 0; k < s.Kib[ci].size(); ++k) X[static_cast<size_t>(s.kibTop[ci] + k - 1) * Ni + ci - 1] = s.Kib[ci][k];
  auto kib = [&](int r, int ci) -> double {  // K(r, nb + ci), r ≤ nb
    const int t = s.kibTop[ci];
    return t && r >= t ? s.Kib[ci][r - t] : 0.0;
  };
  if (Ni > 0) SolveInternal(*this, s.factor, s.dIn, s.topIn, s.pivots, Ni, nb, X.data());
  for (int i = 0; i < nb; ++i)
    for (int j = 0; j < nb; ++j) {
      double v = s.Kbb[static_cast<size_t>(i) * nb + j];
      for (int ci = 1; ci <= Ni; ++ci) v -= kib(i + 1, ci) * X[static_cast<size_t>(j) * Ni + ci - 1];
      S[static_cast<size_t>(i) * nb + j] = v;
    }
  for (int k = 0; k < m && f && g; ++k) {
    const double* fk = f + static_cast<size_t>(k) * N;
    for (int i = 0; i < nb; ++i) {
      double v = fk[i];
      for (int ci = 1; ci <= Ni; ++ci) v -= X[static_cast<size_t>(i) * Ni + ci - 1] * fk[nb + ci - 1];
      g[static_cast<size_t>(k) * nb + i] = v;
    }
  }
  return 1;
}

int CFemFun::get_sub_struc_ui_muti_block(int m, const double* f, double* u) {
  if (!m_pSub || !m_pSub->factorised) return 0;
  const Substructure& s = *m_pSub;
  const int nb = s.nb, Ni = s.Ni, N = s.N;
  if (Ni == 0) return 1;
  std::vector<double> rhs(static_cast<size_t>(m) * Ni);
  for (int k = 0; k < m; ++k)
    for (int ci = 1; ci <= Ni; ++ci) {
      double v = f[static_cast<size_t>(k) * N + nb + ci - 1];
      const int t = s.kibTop[ci];
      for (size_t r = 0; t && r < s.Kib[ci].size(); ++r) v -= s.Kib[ci][r] * u[static_cast<size_t>(k) * N + t + r - 1];
      rhs[static_cast<size_t>(k) * Ni + ci - 1] = v;
    }
  SolveInternal(*this, s.factor, s.dIn, s.topIn, s.pivots, Ni, m, rhs.data());
  for (int k = 0; k < m; ++k)
    for (int ci = 1; ci <= Ni; ++ci) u[static_cast<size_t>(k) * N + nb + ci - 1] = rhs[static_cast<size_t>(k) * Ni + ci - 1];
  return 1;
}
