// Profile geometry, the shared interpolation helpers and the face resultants.
#include <algorithm>
#include <cmath>

#include "dam_data.h"

namespace {
// The tables these helpers read are single precision, so the tolerance is taken in the same
// precision: a value at the edge then falls on the side the stored figures put it.
float RelTolerance(int digits) { return digits > 0 ? std::pow(10.0f, static_cast<float>(-digits)) : 1e-4f; }
float RelDifference(float a, float b) {
  const float s = std::max(std::fabs(a), std::fabs(b)) + 1.0f;
  return (a - b) / s;
}
}  // namespace

int FloatEqualRel(float a, float b, int digits) {
  return std::fabs(RelDifference(a, b)) < RelTolerance(digits) ? 1 : 0;
}

int FloatGreaterRel(float a, float b, int digits) { return RelDifference(a, b) >= RelTolerance(digits) ? 1 : 0; }

int FloatLessRel(float a, float b, int digits) { return RelDifference(a, b) <= -RelTolerance(digits) ? 1 : 0; }

int ValueInRange(float a, float b, float x, int mode) {
  auto eq = [](float u, float e) { return FloatEqualRel(u - e, 0, 5) != 0; };
  auto above = [](float u, float e) { return FloatGreaterRel(u - e, 0, 5) != 0; };
  auto below = [](float u, float e) { return FloatLessRel(u - e, 0, 5) != 0; };
  if (FloatEqualRel(a - b, 0, 5)) return eq(x, a) && eq(x, b) ? 1 : 0;
  const float lo = a < b ? a : b, hi = a < b ? b : a;
  // which of the two ends is open, by the order the caller gave them
  bool loOpen = false, hiOpen = false;
  const bool aOpen = mode == 1 || mode == 3, bOpen = mode == 2 || mode == 3;
  (a < b ? loOpen : hiOpen) = aOpen;
  (a < b ? hiOpen : loOpen) = bOpen;
  const bool overLo = loOpen ? above(x, lo) : (above(x, lo) || eq(x, lo));
  const bool underHi = hiOpen ? below(x, hi) : (below(x, hi) || eq(x, hi));
  return overLo && underHi ? 1 : 0;
}

int FindInterval(int n, const float* a, float v, int& interval, float& offset) {
  if (n <= 0 || !a) return 0;
  interval = 1;
  offset = 0;
  if (n == 1) return 1;
  // A table whose ends stand level is searched as a descending one.
  const float d = a[n - 1] - a[0] > 0 ? 1.0f : -1.0f;
  if (d * (v - a[0]) < 0) v = a[0];
  if (d * (v - a[n - 1]) > 0) v = a[n - 1];
  int i = 1;
  while (d * (v - a[i]) > 0 && i < n - 1) ++i;
  interval = i;
  offset = v - a[i - 1];
  return 1;
}

int GetPolylineXAtY(int n, const float* a, const float* b, float v, float& out) {
  if (n <= 0 || !a || !b) return 0;
  if (n == 1) {
    out = b[0];
    return 1;
  }
  int i = 1;
  float off = 0;
  FindInterval(n, a, v, i, off);
  const float t = FloatEqualRel(a[i], a[i - 1], 4) ? 0.5f : off / (a[i] - a[i - 1]);
  out = (1 - t) * b[i - 1] + t * b[i];
  return 1;
}

int ClipPolylineAtY(int n, const float* y, const float* v, int part, float cut, int& outCount,
                    std::vector<float>& outY, std::vector<float>& outV) {
  outY.clear();
  outV.clear();
  outCount = 0;
  if (n <= 0 || !y || !v) return 0;
  int i = 1;
  float off = 0;
  FindInterval(n, y, cut, i, off);
  const float c = y[i - 1] + off;
  float cv = 0;
  GetPolylineXAtY(n, y, v, c, cv);
  if (part == 0) {
    for (int k = 0; k < i && k < n; ++k) {
      outY.push_back(y[k]);
      outV.push_back(v[k]);
    }
    outY.push_back(c);
    outV.push_back(cv);
  } else {
    outY.push_back(c);
    outV.push_back(cv);
    for (int k = i; k < n; ++k) {
      outY.push_back(y[k]);
      outV.push_back(v[k]);
    }
  }
  outCount = static_cast<int>(outY.size());
  return 1;
}

int Interpolate2D(int n, int k, const float* axis1, const float* axis2, const float* table, float a1, float a2,
                  float& out) {
  if (n <= 0 || k <= 0 || !axis1 || !axis2 || !table) return 0;
  auto locate = [](int m, const float* ax, float v, int& i, float& w) {
    if (m == 1) {
      i = 1;
      w = 0;
      return;
    }
    float off = 0;
    FindInterval(m, ax, v, i, off);
    const float d = ax[i] - ax[i - 1];
    w = FloatEqualRel(ax[i], ax[i - 1], 4) ? 0.5f : off / d;
  };
  int i = 1, j = 1;
  float wi = 0, wj = 0;
  locate(n, axis1, a1, i, wi);
  locate(k, axis2, a2, j, wj);
  auto at = [&](int r, int c) {
    r = std::clamp(r, 0, n - 1);
    c = std::clamp(c, 0, k - 1);
    return table[r * k + c];
  };
  out = (1 - wi) * (1 - wj) * at(i - 1, j - 1) + wi * (1 - wj) * at(i, j - 1) + (1 - wi) * wj * at(i - 1, j) +
        wi * wj * at(i, j);
  return 1;
}

// ---- layers ----------------------------------------------------------------------

int CDamData::CalcLayerGeometry() {
  float xu = 0, xd = m_fCrestWidth, y = m_fCrestElev;
  for (CDamLayer& l : m_arrLayers) {
    l.m_fXUpTop = xu;
    l.m_fXDownTop = xd;
    l.m_fYUpTop = l.m_fYDownTop = y;
    l.m_fXUpBottom = xu - l.m_fThick * l.m_fSlopeUp;
    l.m_fXDownBottom = xd - l.m_fThick * l.m_fSlopeDown;
    l.m_fYUpBottom = l.m_fYDownBottom = y - l.m_fThick;
    xu = l.m_fXUpBottom;
    xd = l.m_fXDownBottom;
    y = l.m_fYUpBottom;
  }
  return 1;
}

int CDamData::CheckLayers(std::string& message) const {
  message.clear();
  if (m_arrLayers.empty()) {
    message = "坝体断面分层数不能是0!";
    return 0;
  }
  float sum = 0;
  for (const CDamLayer& l : m_arrLayers) sum += l.m_fThick;
  if (std::fabs(sum - m_fDamHeight) > 0.01f) {
    message = "坝体高度与坝体各分层厚度不一致!";
    return 0;
  }
  return 1;
}

void CDamData::SumLayerHeights() {
  float sum = 0;
  for (const CDamLayer& l : m_arrLayers) sum += l.m_fThick;
  m_fDamHeight = sum;
}

void CDamData::FitLayersToHeight() {
  if (m_arrLayers.empty()) {
    m_arrLayers.push_back(CDamLayer(m_fDamHeight, 0, 0));
    return;
  }
  float s = 0;
  for (size_t i = 0; i < m_arrLayers.size(); ++i) {
    if (s + m_arrLayers[i].m_fThick + 0.0001f > m_fDamHeight) {
      m_arrLayers[i].m_fThick = m_fDamHeight - s;
      m_arrLayers.resize(i + 1);
      return;
    }
    s += m_arrLayers[i].m_fThick;
  }
  m_arrLayers.back().m_fThick += m_fDamHeight - s;
}

int CDamData::GetFacePolyline(int face, int& count, std::vector<float>& x, std::vector<float>& y) const {
  x.clear();
  y.clear();
  for (const CDamLayer& l : m_arrLayers) {
    x.push_back(face == 0 ? l.m_fXUpTop : l.m_fXDownTop);
    y.push_back(l.m_fYUpTop);
  }
  if (!m_arrLayers.empty()) {
    const CDamLayer& l = m_arrLayers.back();
    x.push_back(face == 0 ? l.m_fXUpBottom : l.m_fXDownBottom);
    y.push_back(l.m_fYUpBottom);
  }
  count = static_cast<int>(x.size());
  return 1;
}

int CDamData::GetSectionEnds(float fH, int& layer, float& xu, float& yu, float& xd, float& yd) const {
  const float y = m_fCrestElev - fH;
  yu = yd = y;
  std::vector<float> ux, uy, dx, dy;
  int n = 0, m = 0;
  GetFacePolyline(0, n, ux, uy);
  GetFacePolyline(1, m, dx, dy);
  xu = xd = 0;
  layer = 1;
  if (n == 0) return 1;
  GetPolylineXAtY(n, uy.data(), ux.data(), y, xu);
  GetPolylineXAtY(m, dy.data(), dx.data(), y, xd);
  float off = 0;
  FindInterval(n, uy.data(), y, layer, off);
  return 1;
}

int CDamData::GetProfileBetween(int face, float upper, float lower, int& count, std::vector<float>& x,
                                std::vector<float>& y) const {
  x.clear();
  y.clear();
  count = 0;
  if (upper < lower) return 0;
  std::vector<float> px, py;
  int n = 0;
  GetFacePolyline(face, n, px, py);
  if (n == 0) return 0;
  std::vector<float> y1, x1, y2, x2;
  int n1 = 0, n2 = 0;
  ClipPolylineAtY(n, py.data(), px.data(), 1, upper, n1, y1, x1);
  ClipPolylineAtY(n1, y1.data(), x1.data(), 0, lower, n2, y2, x2);
  x = x2;
  y = y2;
  count = n2;
  return 1;
}

int CDamData::GetWaterDepths(int side, float& gamma, float& level, float& bottom) const {
  gamma = 0;
  level = 0;
  bottom = m_fCrestElev - m_fDamHeight;
  if (m_nWaterCase < 0 || m_nWaterCase > 3 || side < 0 || side > 1) return 0;
  gamma = m_fWaterGamma[m_nWaterCase];
  level = m_fWaterLevel[m_nWaterCase][side];
  if (m_nWaterCase == 3 && side == 0 && m_nIceKind == 1) level -= m_fIceThickness;
  if (!m_bFill[side]) return 1;
  if (m_nFillPermeable[side] == 0) bottom = level > m_fFillTopElev[side] ? m_fFillTopElev[side] : level;
  level = std::max(level, bottom);
  return 1;
}

int CDamData::CheckSectionHeight(float fH, std::string* message) const {
  if (message) message->clear();
  if (fH >= 0 && fH <= m_fDamHeight + 0.001f) return 1;
  if (message) {
    char buf[160];
    if (fH > m_fDamHeight)
      std::snprintf(buf, sizeof buf, "fH大于坝体高度 fH=%8.3f  坝体高度=%8.3f", fH, m_fDamHeight);
    else
      std::snprintf(buf, sizeof buf, "fH<0.0f fH=%8.3f", fH);
    *message = buf;
  }
  return 0;
}

int CDamData::GetSectionGeometry(float fH, float& x0, float& y0, float& T, float& m1, float& m2) const {
  x0 = y0 = T = m1 = m2 = 0;
  if (!CheckSectionHeight(fH)) return 0;
  int layer = 1;
  float xu, yu, xd, yd;
  GetSectionEnds(fH, layer, xu, yu, xd, yd);
  x0 = 0.5f * (xu + xd);
  y0 = 0.5f * (yu + yd);
  T = std::hypot(xd - xu, yd - yu);
  if (!m_arrLayers.empty()) {
    const CDamLayer& l = m_arrLayers[static_cast<size_t>(std::clamp(layer - 1, 0, int(m_arrLayers.size()) - 1))];
    m1 = l.m_fSlopeUp;
    m2 = l.m_fSlopeDown;
  }
  return 1;
}

int CDamData::TransferMoment(float x0, float y0, float x, float y, float Fx, float Fy, float& M) {
  M = M + (y0 - y) * Fx - (x0 - x) * Fy;
  return 1;
}

int CDamData::GetFacePressureResultant(int side, int mode, float yUp, float yLow, float pUp, float pLow, float& x0,
                                       float& y0, float& Fx, float& Fy, float& M) const {
  x0 = y0 = Fx = Fy = M = 0;
  if (yLow + 0.001f > yUp) return 0;
  x0 = 0;
  y0 = yUp;
  std::vector<float> px, py;
  int n = 0;
  if (!GetProfileBetween(side, yUp, yLow, n, px, py)) return 1;
  auto pressureAt = [&](float y) {
    if (FloatEqualRel(yUp, yLow, 6)) return pUp;
    return pUp + (pLow - pUp) * (yUp - y) / (yUp - yLow);
  };
  for (int k = 0; k + 1 < n; ++k) {
    const float xa = px[k], ya = py[k], xb = px[k + 1], yb = py[k + 1];
    const float dx = std::fabs(xa - xb), dy = std::fabs(ya - yb);
    const float L = std::hypot(xb - xa, yb - ya);
    float l = -1, m = 0;
    if (L >= 0.001f) {
      l = (xb - xa) / L;
      m = (yb - ya) / L;
    }
    const float pa = pressureAt(ya), pb = pressureAt(yb);
    float cx = 0, cy = 0;
    const float proj[3] = {dx, dy, L};
    if (mode >= 0 && mode <= 2) {
      cx = proj[mode];
    } else if (mode <= 5) {
      cy = proj[mode - 3];
    } else if (mode <= 8) {
      const float s = proj[mode - 6];
      const float nx = side == 0 ? -m : m, ny = side == 0 ? l : -l;
      cx = s * nx;
      cy = s * ny;
    } else if (mode <= 11) {
      const float s = proj[mode - 9];
      cx = s * l;
      cy = s * m;
    }
    const float fux = pa * cx, fuy = pa * cy;
    const float ftx = 0.5f * (pb - pa) * cx, fty = 0.5f * (pb - pa) * cy;
    Fx += fux + ftx;
    Fy += fuy + fty;
    TransferMoment(x0, y0, 0.5f * (xa + xb), 0.5f * (ya + yb), fux, fuy, M);
    TransferMoment(x0, y0, (xa + 2 * xb) / 3, (ya + 2 * yb) / 3, ftx, fty, M);
  }
  return 1;
}

void CDamData::AddFaceResultant(int side, int mode, float yUp, float yLow, float pUp, float pLow, float ys, float& Fx,
                                float& Fy, float& M) const {
  float rx, ry, fx, fy, m;
  GetFacePressureResultant(side, mode, yUp, yLow, pUp, pLow, rx, ry, fx, fy, m);
  TransferMoment(0, ys, rx, ry, fx, fy, m);
  Fx += fx;
  Fy += fy;
  M += m;
}

void CDamData::GetUpliftSection(float fH, float& xu, float& yu, float& xd, float& yd, float& H1, float& H2,
                                float& gamma) const {
  int layer;
  GetSectionEnds(fH, layer, xu, yu, xd, yd);
  float top0, bot0, g1, top1, bot1;
  GetWaterDepths(0, gamma, top0, bot0);
  GetWaterDepths(1, g1, top1, bot1);
  H1 = std::max(0.0f, top0 - yu);
  H2 = std::max(0.0f, top1 - yu);
}

void CDamData::AddNote(const std::string& note) {
  if (!note.empty() && std::find(m_notes.begin(), m_notes.end(), note) == m_notes.end()) m_notes.push_back(note);
}
