// Axis matrices of bars, Euler angles and point frames in space.
#include <cmath>

#include "drawkit3d/geometry.h"

void form_vecter_lamda(const float* v1, const float* v2, const float* v3, float* M) {
  if (!M) return;
  const float* rows[3] = {v1, v2, v3};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) M[3 * i + j] = rows[i] ? rows[i][j] : (i == j ? 1.0f : 0.0f);
}

void xyz_to_XYZ(const float* origin, const float* M, float* p) {
  if (!p) return;
  double q[3] = {p[0], p[1], p[2]};
  if (M)
    for (int i = 0; i < 3; ++i) q[i] = double(M[3 * i]) * p[0] + double(M[3 * i + 1]) * p[1] + double(M[3 * i + 2]) * p[2];
  for (int i = 0; i < 3; ++i) p[i] = static_cast<float>(q[i] + (origin ? origin[i] : 0.0f));
}

namespace {

template <class T>
int BarAxes(const T* xs, const T* ys, const T* zs, T beta, T* R) {
  if (!R) return 0;
  for (int i = 0; i < 9; ++i) R[i] = (i % 4 == 0) ? T(1) : T(0);
  if (!xs || !ys || !zs) return 0;
  double ex[3] = {double(xs[1]) - xs[0], double(ys[1]) - ys[0], double(zs[1]) - zs[0]};
  const double len = std::sqrt(ex[0] * ex[0] + ex[1] * ex[1] + ex[2] * ex[2]);
  if (len == 0.0) return 0;
  for (double& c : ex) c /= len;
  // Local y before the roll: Z x ex (horizontal), or global Y for a vertical bar.
  double ey[3] = {-ex[1], ex[0], 0.0};
  const double h = std::sqrt(ey[0] * ey[0] + ey[1] * ey[1]);
  if (h < 1e-9) {
    ey[0] = 0.0, ey[1] = 1.0, ey[2] = 0.0;
  } else {
    ey[0] /= h, ey[1] /= h;
  }
  const double ez[3] = {ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2], ex[0] * ey[1] - ex[1] * ey[0]};
  const double c = std::cos(double(beta)), s = std::sin(double(beta));
  for (int i = 0; i < 3; ++i) {
    R[3 * i + 0] = static_cast<T>(ex[i]);
    R[3 * i + 1] = static_cast<T>(c * ey[i] + s * ez[i]);
    R[3 * i + 2] = static_cast<T>(-s * ey[i] + c * ez[i]);
  }
  return 1;
}

template <class T>
void Euler(double psi, double theta, double phi, T* G) {
  if (!G) return;
  // Axis rotations (components in the turned axes): Rz(a) = [c s 0; -s c 0; 0 0 1].
  auto rz = [](double a, double* m) {
    const double c = std::cos(a), s = std::sin(a);
    const double v[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) m[i] = v[i];
  };
  auto rx = [](double a, double* m) {
    const double c = std::cos(a), s = std::sin(a);
    const double v[9] = {1, 0, 0, 0, c, s, 0, -s, c};
    for (int i = 0; i < 9; ++i) m[i] = v[i];
  };
  auto mul = [](const double* a, const double* b, double* out) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) out[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  };
  double a[9], b[9], c[9], t[9], g[9];
  rz(phi, a);
  rx(theta, b);
  rz(psi, c);
  mul(a, b, t);
  mul(t, c, g);
  for (int i = 0; i < 9; ++i) G[i] = static_cast<T>(g[i]);
}

}  // namespace

int form_zhigan_lamda(const float* xs, const float* ys, const float* zs, float beta, float* R) {
  return BarAxes(xs, ys, zs, beta, R);
}
int form_zhigan_lamda(const double* xs, const double* ys, const double* zs, double beta, double* R) {
  return BarAxes(xs, ys, zs, beta, R);
}
void form_euler_lamda(float psi, float theta, float phi, float* G) { Euler(psi, theta, phi, G); }
void form_euler_lamda(double psi, double theta, double phi, double* G) { Euler(psi, theta, phi, G); }
void form_euler_lamda(const double* angles, double* G) {
  if (angles) Euler(angles[0], angles[1], angles[2], G);
}
