// Exact stiffness and equivalent nodal loads of a grillage beam on a Winkler
// foundation (modulus K, kN/m3, under a beam of width B, m) that also resists
// twisting. Freedoms per node as the grillage beam: w (m, along the load),
// twist (rad), theta = -dw/dx (rad); element vectors w1, tw1, th1, w2, tw2, th2.
// E, G in kPa, I and It in m4, lengths in m, loads in kN, kN/m, kN*m.
#pragma once

#include <utility>
#include <vector>

class CDiJiLiang {
 public:
  // 6x6 stiffness, L the distance of (xs[0], ys[0]) and (xs[1], ys[1]).
  void stiff_dijiliang(double* k, const double* xs, const double* ys, double E, double I, double It, double K,
                       double B, double G, double nu) const;
  // Load varying linearly from q1 at node 1 to q2 at node 2 over the whole member.
  void eload_dijiliang_fenbu(double* out, double L, double q1, double q2, double E, double I, double K,
                             double B) const;
  // Point force P and torque T at distance a from node 1.
  void eload_dijiLiang_jizhong(double* out, double L, double P, double T, double a, double E, double I, double It,
                               double K, double B, double G) const;
  // Load varying linearly from q1 at a1 to q2 at a2 (0 <= a1 < a2 <= L, from
  // node 1): the point-force solution integrated over the loaded part. Returns
  // 0 and leaves out untouched when the part does not lie on the member.
  int eload_dijiliang_fenbu_part(double* out, double L, double a1, double a2, double q1, double q2, double E,
                                 double I, double K, double B) const;

 private:
  void point_force(double* out, double L, double P, double a, double S) const;
};

// The exact deflection and twist inside a foundation member: on every stretch
// between load points the homogeneous solution of the beam on its foundation
// plus the particular solution of the spread loads on it, joined at the load
// points by continuity and the jumps of the point forces and torques, and
// meeting the member's end values. So the values inside converge with the
// nodal values whatever the member's length. Positions from node 1 (m).
class CDiJiLiangField {
 public:
  // E I the bending stiffness, K B the foundation, GpIt the twist stiffness and
  // mu the twisting characteristic of the member's stiffness.
  CDiJiLiangField(double L, double E, double I, double K, double B, double GpIt, double mu);
  // Force P along w at a.
  void AddPointForce(double a, double P);
  // Torque T at a, in the sense of the twist.
  void AddPointTorque(double a, double T);
  // Load along w varying linearly from q1 at a1 to q2 at a2.
  void AddSpreadLoad(double a1, double a2, double q1, double q2);
  // The end values (w1, twist1, theta1, w2, twist2, theta2), theta = -dw/dx;
  // false when the member or its loads leave the field undefined.
  bool Solve(const double* ue);
  // At x: w, theta, M = EI w'', V = EI w''' (the grillage's internal forces)
  // and the twist and torque. Just at a load point the stretch before it
  // answers.
  void At(double x, double& w, double& theta, double& M, double& V, double& twist, double& T) const;

 private:
  struct Stretch {
    double x0 = 0, x1 = 0;
    double q0 = 0, dq = 0;  // spread load at x0 and its slope
    bool krylov = true, krylovTwist = true;
    double c[4] = {}, d[2] = {};
  };
  void BendingBasis(const Stretch& s, double r, double out[4][4]) const;
  void Particular(const Stretch& s, double r, double out[4]) const;
  void TwistBasis(const Stretch& s, double r, double out[2][2]) const;
  int StretchAt(double x) const;

  double m_L, m_EI, m_k, m_lambda, m_GpIt, m_mu;
  std::vector<double> m_aCut;
  std::vector<std::pair<double, double>> m_aForce, m_aTorque;
  struct Spread { double a1, a2, q1, q2; };
  std::vector<Spread> m_aSpread;
  std::vector<Stretch> m_aStretch;
};
