// Exact stiffness and equivalent nodal loads of a grillage beam on a Winkler
// foundation (modulus K, kN/m3, under a beam of width B, m) that also resists
// twisting. Freedoms per node as the grillage beam: w (m, along the load),
// twist (rad), theta = -dw/dx (rad); element vectors w1, tw1, th1, w2, tw2, th2.
// E, G in kPa, I and It in m4, lengths in m, loads in kN, kN/m, kN*m.
#pragma once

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
