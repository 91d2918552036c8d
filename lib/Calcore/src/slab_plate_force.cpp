/*
 * Adds, subtracts and clears the moments of a plate member by member, with both operators going
 * through Combine.
 */
#include "calcore/PlateForce.h"

namespace {
template <class Op>
Plate_force Combine(const Plate_force& a, const Plate_force& b, Op op) {
  // Starting from a copy of a gives the members not combined below, such as m_fSpare, the left
  // operand's values: with 2 in a and 5 in b the sum keeps 2.
  Plate_force r(a);
  for (int k = 0; k < 4; ++k) {
    r.m_fEdgeExtra1[k] = op(a.m_fEdgeExtra1[k], b.m_fEdgeExtra1[k]);
    r.m_fEdgeMoment[k] = op(a.m_fEdgeMoment[k], b.m_fEdgeMoment[k]);
    r.m_fEdgeExtra2[k] = op(a.m_fEdgeExtra2[k], b.m_fEdgeExtra2[k]);
    r.m_fFreeStartMoment[k] = op(a.m_fFreeStartMoment[k], b.m_fFreeStartMoment[k]);
    r.m_fFreeMidMoment[k] = op(a.m_fFreeMidMoment[k], b.m_fFreeMidMoment[k]);
    r.m_fFreeEndMoment[k] = op(a.m_fFreeEndMoment[k], b.m_fFreeEndMoment[k]);
  }
  r.m_fMx = op(a.m_fMx, b.m_fMx);
  r.m_fMy = op(a.m_fMy, b.m_fMy);
  return r;
}
}  // namespace

Plate_force Plate_force::operator+(const Plate_force& other) const {
  return Combine(*this, other, [](float x, float y) { return x + y; });
}

Plate_force Plate_force::operator-(const Plate_force& other) const {
  return Combine(*this, other, [](float x, float y) { return x - y; });
}

// Also clears the three spare arrays, which Combine takes from the left operand only.
void Plate_force::Ini() {
  for (int k = 0; k < 4; ++k) {
    m_fSpare[k] = m_fSpareEdge1[k] = m_fSpareEdge2[k] = 0.0f;
    m_fEdgeExtra1[k] = m_fEdgeMoment[k] = m_fEdgeExtra2[k] = 0.0f;
    m_fFreeStartMoment[k] = m_fFreeMidMoment[k] = m_fFreeEndMoment[k] = 0.0f;
  }
  m_fMx = m_fMy = 0.0f;
}
