#include "calc/guo_calc.h"

#include <cmath>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"

namespace {

void Store(GuoSectionValue& coef, GuoSectionValue& value, int block, float c, float v) {
  if (block == 0) coef.p = c, value.p = v;
  else if (block == 1) coef.QL = coef.QR = c, value.QL = value.QR = v;
  else coef.ML = coef.MR = c, value.ML = value.MR = v;
}

// A table coefficient (100 times the dimensionless value) as a force or
// moment: c 0.01 P times the length to the power, in this order of operations.
float Scaled(float c, float P, float length, int power) {
  const float v = c * 0.01f * P;
  switch (power) {
    case -2: return v / (length * length);
    case -1: return v / length;
    case 1: return v * length;
    default: return v;
  }
}

void Add(GuoSectionValue& a, const GuoSectionValue& b, float f) {
  a.p += f * b.p, a.QL += f * b.QL, a.QR += f * b.QR, a.ML += f * b.ML, a.MR += f * b.MR;
}

}  // namespace

int CGuoTableCalc::SplitDistributedLoad(int k, float q1, float q2, float length, float e, float* F, float* c) {
  *F = 0, *c = 0;
  if (length < kEps || e < kEps) return 0;
  const int m = static_cast<int>(std::ceil(length / e));
  const float fk = static_cast<float>(k);
  const float qa = q1 + (e / length) * fk * (q2 - q1);
  float qb = q1 + (e / length) * (fk + 1) * (q2 - q1), w = e;
  if (k == m - 1) qb = q2, w = length - fk * e;
  *F = (qa + qb) / 2 * w;
  *c = fk * e;
  if (qa + qb > kEps) *c += w * (qa / 3 + 2 * qb / 3) / (qa + qb);
  return 1;
}

float CGuoTableCalc::Blend(const float (*lower)[21], const float (*upper)[21], float s, float a, float d) const {
  const float lo = LookupConcentrated(s, a, lower, d), up = LookupConcentrated(s, a, upper, d);
  return lo + (up - lo) * m_fWeight;
}

void CGuoTableCalc::NeededTables(float t, bool* need) const {
  const CBeamGuoItem& it = *m_pItem;
  const float l = it.span.halfLength, L = it.characteristicLength, e = it.span.unitLength;
  for (int f = 0; f < kGuoTableCount; ++f) need[f] = false;
  float q[3] = {0, it.base.fullDeadLoad, it.base.fullLiveLoad};
  if (it.base.selfWeight == 1) it.span.SelfWeightPerMetre(&q[0]);
  if (std::fabs(q[0]) > kEps || std::fabs(q[1]) > kEps || std::fabs(q[2]) > kEps) {
    const bool beyond = t - 50 > kEps;
    const bool useLong = it.span.userT == 0 ? beyond : (beyond && l >= 3 * L);
    need[useLong ? kGuoLongUniform : kGuoUniform] = true;
  }
  const bool finite = t - 10 <= kEps;
  for (const auto& p : it.span.loads) {
    const CBeamLoad& load = *p;
    const bool nearEnd = 2 * L >= std::fabs(l - load.X1) || 2 * L >= std::fabs(-l - load.X1);
    if (load.kind == 0) need[finite ? kGuoForce : nearEnd ? kGuoSemiForce : kGuoLongForce] = true;
    if (load.kind == 1) need[finite ? kGuoCouple : nearEnd ? kGuoSemiCouple : kGuoLongCouple] = true;
    if (load.kind == 6 && e >= 0.00001f && load.X2 >= kEps) {
      if (finite) {
        need[kGuoForce] = true;
        continue;
      }
      const int m = static_cast<int>(std::ceil(load.X2 / e));
      for (int k = 0; k < m; ++k) {
        float F, ck;
        SplitDistributedLoad(k, load.P1, load.P2, load.X2, e, &F, &ck);
        const float xk = load.X1 + ck;
        need[std::fabs(l - xk) <= 2 * L || std::fabs(-xk - l) <= 2 * L ? kGuoSemiForce : kGuoLongForce] = true;
      }
    }
    float X = load.X1;
    if (load.kind == 2 || load.kind == 4 ? X < -kEps : X < kEps) X = 0;
    if ((load.kind == 2 || load.kind == 3) && !(1 + X / l - 2.9f > 0.00001f)) need[kGuoEdge] = true;
    if ((load.kind == 4 || load.kind == 5) &&
        !(load.X2 < 0.00001f || X - 1.9f * l > 0.00001f || e < 0.00001f))
      need[kGuoEdge] = true;
  }
}

int CGuoTableCalc::Calculate(float t) {
  std::string error;
  bool need[kGuoTableCount];
  NeededTables(t, need);
  m_tables = LoadGuoTables(&error, GuoTableFolder(), need);
  m_pTables = m_tables.get();
  if (!m_pTables) {
    tell_error(301, error.c_str());
    return -1;
  }
  if (m_pItem->BuildSections() != 1) return -1;
  BracketFlexibility(t, m_nLower, m_nUpper, m_fWeight);
  UniformLoads(t);
  SingleLoads(t);
  float te = t;
  if (te < -kEps) te = 0;
  if (te > 10 - kEps) te = 10;
  BracketFlexibility(te, m_nLower, m_nUpper, m_fWeight);
  EdgeLoads(te);
  UpdateAllMaxima();
  return 1;
}

void CGuoTableCalc::UniformLoads(float t) {
  CBeamGuoItem& it = *m_pItem;
  const float l = it.span.halfLength, L = it.characteristicLength;
  const bool beyond = t - 50 > kEps;  // a computed 50.000004 is the table's last row
  const bool useLong = it.span.userT == 0 ? beyond : (beyond && l >= 3 * L);
  it.base.beamType = useLong ? 1 : 0;
  float q[3] = {0, it.base.fullDeadLoad, it.base.fullLiveLoad};
  if (it.base.selfWeight == 1) it.span.SelfWeightPerMetre(&q[0]);
  if (std::fabs(q[0]) <= kEps && std::fabs(q[1]) <= kEps && std::fabs(q[2]) <= kEps) return;
  const auto& x = it.sections;
  for (int r = 0; r < 3; ++r)
    for (int b = 0; b < 3; ++b)
      for (size_t i = 0; i < x.size(); ++i) {
        float c, v;
        if (!useLong) {
          c = LookupUniform(t, std::fabs(x[i]) / l, m_pTables->uniformT, m_pTables->uniform[b]);
          if (b == 1 && x[i] < -kEps) c = -c;
          const float scale = b == 0 ? 1 : b == 1 ? l : l * l;
          v = c * 0.01f * q[r] * scale;
        } else {
          const float d = x[i] >= -kEps ? l - x[i] : l + x[i];
          const float beta = d / L;
          if (d >= 3 * L) {
            // The interior of a long beam: the pressure is the load, the shear
            // gone, and the moment the interior's 0.21 q L^2, which stays on
            // the safe side of the half-plane beam's as the beam grows.
            c = b == 0 ? 100 : b == 1 ? 0 : 21;
          } else {
            c = LookupLongUniform(beta, m_pTables->longUniform[b]);
          }
          const float sign = b == 1 && x[i] > 0 ? -1.0f : 1.0f;
          const float scale = b == 0 ? 1 : b == 1 ? L : L * L;
          v = sign * c * 0.01f * q[r] * scale;
        }
        Store(it.coefficients[r][i], it.values[r][i], b, c, v);
      }
}

// The finite-beam rule: mirrored for a load left of the centre, the
// section at the load taken just left of the jump.
float CGuoTableCalc::FiniteRule(bool couple, int block, float x, float xP, float, bool& atLoad) const {
  const float l = m_pItem->span.halfLength;
  float a = xP / l, s = x / l;
  const bool mirrored = a < -kEps;
  if (mirrored) a = -a, s = -x / l;
  const int jump = couple ? 2 : 1;
  atLoad = false;
  if (std::fabs(s - a) >= 0.00005f) s += 0.00001f;
  else if (block == jump) s -= 0.00001f, atLoad = true;
  const float d = block != jump ? 0.0f : couple ? 1.0f : -1.0f;
  const auto& lo = couple ? m_pTables->couple[m_nLower][block] : m_pTables->force[m_nLower][block];
  const auto& up = couple ? m_pTables->couple[m_nUpper][block] : m_pTables->force[m_nUpper][block];
  float c = Blend(lo, up, s, a, d);
  if (mirrored) {
    if (!couple && block == 1) c = -c;
    if (couple && block != 1) c = -c;
    if (atLoad) c += couple ? -100.0f : 100.0f;
  }
  return c;
}

// method 0 finite beam, 1 infinite beam, 2 semi-infinite beam.
void CGuoTableCalc::PointLoad(size_t row, int kind, float P, float xP, float t, int method) {
  CBeamGuoItem& it = *m_pItem;
  const bool couple = kind == 1;
  const float l = it.span.halfLength, L = it.characteristicLength;
  const int jump = couple ? 2 : 1;
  for (int b = 0; b < 3; ++b)
    for (size_t i = 0; i < it.sections.size(); ++i) {
      const float x = it.sections[i];
      bool atLoad = false;
      float c = 0;
      // The power of the length in the block's scale: P / l, P, P l for a
      // force; M / l^2, M / l, M for a couple (L on the long beams).
      const int power = (couple ? -1 : 0) + (b == 0 ? -1 : b == 1 ? 0 : 1);
      const float length = method == 0 ? l : L;
      if (method == 0) {
        c = FiniteRule(couple, b, x, xP, t, atLoad);
      } else if (method == 1) {
        float beta = std::fabs(x - xP) / L;
        const bool left = x - xP < -kEps;
        // At the load only the block that jumps is read just left of it; the
        // others take the table's own entry at the load.
        if (beta >= 0.00005f) beta += 0.00001f;
        else if (b == jump) atLoad = true, beta -= 0.00001f;
        const float* v = couple ? m_pTables->longCouple[b] : m_pTables->longForce[b];
        c = LookupLong(beta, v);
        if (left && !atLoad && ((!couple && b == 1) || (couple && b != 1))) c = -c;
        if (atLoad) c += couple ? -100.0f : 100.0f;
      } else {
        const bool fromRight = couple ? xP > 0 : xP > 0.00005f;
        float a = fromRight ? (l - xP) / L : (l + xP) / L;
        float s = fromRight ? (l - x) / L : (l + x) / L;
        if (std::fabs(s - a) >= 0.00005f) s += 0.00001f;
        else if (b == jump) s -= 0.00001f, atLoad = true;
        const float d = b != jump ? 0.0f : couple ? 1.0f : -1.0f;
        c = LookupSemiInfinite(s, a, couple ? m_pTables->semiCouple[b] : m_pTables->semiForce[b], d);
        if (fromRight) {
          if ((!couple && b == 1) || (couple && b != 1)) c = -c;
          if (atLoad) c += couple ? -100.0f : 100.0f;
        }
      }
      Store(it.coefficients[row][i], it.values[row][i], b, c, Scaled(c, P, length, power));
      if (method == 1 && ((!couple && b == 1) || (couple && b != 1)) &&
          (x - xP < -kEps || std::fabs(x - xP) / L < 0.00005f)) {
        // The infinite beam's table holds the side right of its load; left of
        // it, and at it, the coefficient row shows the table's own sign.
        GuoSectionValue& cf = it.coefficients[row][i];
        if (b == 0) cf.p = -c;
        else if (b == 1) cf.QL = cf.QR = -c;
        else cf.ML = cf.MR = -c;
      }
      if (atLoad) {
        // Right of the load the jump: the force's shear drops, the couple's moment rises.
        const float cr = couple ? c + 100 : c - 100;
        if (couple) it.coefficients[row][i].MR = cr, it.values[row][i].MR = Scaled(cr, P, length, power);
        else it.coefficients[row][i].QR = cr, it.values[row][i].QR = Scaled(cr, P, length, power);
      }
    }
}

// A distributed load on the beam, split into forces: by the finite-beam
// rule on a short beam, else by the long-beam tables element by element.
void CGuoTableCalc::DistributedOnBeam(size_t row, const CBeamLoad& load, float t, bool finite) {
  CBeamGuoItem& it = *m_pItem;
  const float l = it.span.halfLength, L = it.characteristicLength, e = it.span.unitLength;
  if (e < 0.00001f || load.X2 < kEps) return;
  const int m = static_cast<int>(std::ceil(load.X2 / e));
  for (auto& v : it.values[row]) v = GuoSectionValue();
  std::vector<GuoSectionValue> finiteSums(finite ? it.sections.size() : 0);
  size_t split = 0;
  for (size_t k = 0; k + 1 < row - 2 && k < it.span.loads.size(); ++k)
    if (it.span.loads[k]->kind == 6 && it.span.loads[k]->X2 > 0)
      split += static_cast<size_t>(std::ceil(it.span.loads[k]->X2 / e));
  for (int k = 0; k < m; ++k) {
    float F, ck;
    SplitDistributedLoad(k, load.P1, load.P2, load.X2, e, &F, &ck);
    const float xk = load.X1 + ck;
    GuoSectionValue* element = split + k < it.splitRows.size() ? it.splitRows[split + k].data() : nullptr;
    for (size_t i = 0; i < it.sections.size(); ++i) {
      const float x = it.sections[i];
      GuoSectionValue v;
      for (int b = 0; b < 3; ++b) {
        bool atLoad = false;
        float c;
        if (finite) {
          // The finite beam sums c 0.01 F over the elements first and scales
          // the sum by l once (below).
          c = FiniteRule(false, b, x, xk, t, atLoad);
          const float sum = c * 0.01f * F;
          GuoSectionValue& S = finiteSums[i];
          if (b == 0) S.p += sum, v.p = Scaled(c, F, l, -1);
          else if (b == 1) S.QL += sum, v.QL = v.QR = Scaled(c, F, l, 0);
          else S.ML += sum, v.ML = v.MR = Scaled(c, F, l, 1);
          continue;
        } else if (std::fabs(l - xk) <= 2 * L || std::fabs(-xk - l) <= 2 * L) {
          const bool fromRight = xk > 0;
          const float a = fromRight ? (l - xk) / L : (l + xk) / L;
          float s = fromRight ? (l - x) / L : (l + x) / L;
          if (std::fabs(s - a) >= 0.00005f) s += 0.00001f;
          else if (b == 1) s -= 0.00001f, atLoad = true;
          c = LookupSemiInfinite(s, a, m_pTables->semiForce[b], b == 1 ? -1.0f : 0.0f);
          if (b == 1 && xk > 0.00005f) {
            c = -c;
            if (atLoad) c += 100;
          }
        } else {
          c = LookupLong(std::fabs(x - xk) / L, m_pTables->longForce[b]);
          if (b == 1 && x - xk < -kEps) c = -c;
        }
        const float val = Scaled(c, F, L, b - 1);
        if (b == 0) v.p = val;
        else if (b == 1) v.QL = v.QR = val;
        else v.ML = v.MR = val;
      }
      if (element) element[i] = v;
      if (!finite) Add(it.values[row][i], v, 1);
    }
  }
  if (finite)
    for (size_t i = 0; i < it.sections.size(); ++i) {
      const GuoSectionValue& S = finiteSums[i];
      GuoSectionValue& v = it.values[row][i];
      v.p = S.p / l, v.QL = v.QR = S.QL, v.ML = v.MR = S.ML * l;
    }
}

void CGuoTableCalc::SingleLoads(float t) {
  CBeamGuoItem& it = *m_pItem;
  const float l = it.span.halfLength, L = it.characteristicLength;
  for (size_t k = 0; k < it.span.loads.size(); ++k) {
    CBeamLoad& load = *it.span.loads[k];
    const size_t row = 3 + k;
    const float xP = load.X1;
    const bool nearEnd = 2 * L >= std::fabs(l - xP) || 2 * L >= std::fabs(-l - xP);
    // The finite-beam levels reach t = 10 within the tolerance the bracket
    // and the edge loads' clamp use: a computed 10.000001 is the level 10.
    if (t - 10 <= kEps) {
      load.beamLengthKind = 0;
      if (load.kind == 0 || load.kind == 1) PointLoad(row, load.kind, load.P1, xP, t, 0);
      // A short beam keeps its finite-beam result for a distributed load.
      if (load.kind == 6) DistributedOnBeam(row, load, t, true);
    } else {
      if (load.kind == 0 || load.kind == 1) {
        load.beamLengthKind = nearEnd ? 2 : 1;
        PointLoad(row, load.kind, load.P1, xP, t, nearEnd ? 2 : 1);
      }
      if (load.kind == 6) DistributedOnBeam(row, load, t, false);
    }
  }
}

void CGuoTableCalc::EdgeLoads(float) {
  CBeamGuoItem& it = *m_pItem;
  const float l = it.span.halfLength, e = it.span.unitLength;
  const int order[4] = {2, 3, 4, 5};
  auto lookup = [&](int b, float s, float a) {
    const float lo = LookupEdge(s, a, m_pTables->edgeAlpha[m_nLower][b], m_pTables->edge[m_nLower][b]);
    const float up = LookupEdge(s, a, m_pTables->edgeAlpha[m_nUpper][b], m_pTables->edge[m_nUpper][b]);
    return lo + (up - lo) * m_fWeight;
  };
  for (int kind : order)
    for (size_t k = 0; k < it.span.loads.size(); ++k) {
      const CBeamLoad& load = *it.span.loads[k];
      if (load.kind != kind) continue;
      const size_t row = 3 + k;
      const bool left = kind == 2 || kind == 4;
      float X = load.X1;
      if (left ? X < -kEps : X < kEps) X = 0;
      // The tables hold a load right of the beam; a left one is its mirror
      // image, whose shear changes sign.
      const float side = left ? -1.0f : 1.0f;
      if (kind == 2 || kind == 3) {
        const float a = 1 + X / l;
        if (a - 2.9f > 0.00001f) continue;
        for (size_t i = 0; i < it.sections.size(); ++i) {
          const float s = left ? -it.sections[i] / l : it.sections[i] / l;
          for (int b = 0; b < 3; ++b) {
            float c = lookup(b, s, a);
            if (b == 1) c *= side;
            Store(it.coefficients[row][i], it.values[row][i], b, c, Scaled(c, load.P1, l, b - 1));
          }
        }
        continue;
      }
      if (load.X2 < 0.00001f || X - 1.9f * l > 0.00001f || e < 0.00001f) continue;
      float q1 = left ? load.P2 : load.P1, q2 = left ? load.P1 : load.P2, length = load.X2;
      if (X + length - 1.9f * l > 0.00001f) {
        const float cut = 1.9f * l - X;
        q2 = q1 + (q2 - q1) * (cut / load.X2);
        length = cut;
      }
      const int m = static_cast<int>(std::ceil(length / e));
      for (auto& v : it.values[row]) v = GuoSectionValue();
      for (int n = 0; n < m; ++n) {
        float F, cn;
        SplitDistributedLoad(n, q1, q2, length, e, &F, &cn);
        const float a = 1 + (X + cn) / l;
        for (size_t i = 0; i < it.sections.size(); ++i) {
          const float s = left ? -it.sections[i] / l : it.sections[i] / l;
          GuoSectionValue& v = it.values[row][i];
          const float p = lookup(0, s, a), q = side * lookup(1, s, a), mm = lookup(2, s, a);
          v.p += p * 0.01f * F / l;
          v.QL += q * 0.01f * F, v.QR += q * 0.01f * F;
          v.ML += mm * 0.01f * F * l, v.MR += mm * 0.01f * F * l;
        }
      }
    }
}

GuoSectionValue CGuoTableCalc::Combined(int combination, size_t section) const {
  GuoSectionValue sum;
  for (size_t r = 0; r < m_pItem->values.size(); ++r) {
    float f = 1;
    m_pItem->CombinationFactor(&f, combination, static_cast<int>(r));
    if (section < m_pItem->values[r].size()) Add(sum, m_pItem->values[r][section], f);
  }
  return sum;
}

void CGuoTableCalc::UpdateAllMaxima() {
  CBeamGuoItem& it = *m_pItem;
  for (auto& m : it.maxima) m = GuoMaximum();
  for (size_t i = 0; i < it.sections.size(); ++i) {
    for (int c = 0; c < 2; ++c) {
      const GuoSectionValue v = Combined(c, i);
      it.UpdateMaxima(v.p, v.QL, v.QR, v.ML, v.MR, &it.maxima[c]);
    }
    for (const auto& row : it.values) {
      const GuoSectionValue& v = row[i];
      it.UpdateMaxima(v.p, v.QL, v.QR, v.ML, v.MR, &it.maxima[2]);
    }
  }
}
