#include "calc/beam_section.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "drawkit3d/base_sgt.h"

#include "calc/beam_records.h"
#include "drawkit3d/textfile.h"

const char* const G_strSectionTypeName[8] = {"无", "矩形", "工字形", "倒T形", "方空形", "圆形", "圆环形", "无"};

namespace {

constexpr float kPi = 3.1415927f;

enum Size { kB = 1, kBf = 2, kBft = 3, kH = 4, kHf = 5, kDh = 6, kDht = 7, kHft = 8, kD = 9, kB0 = 10, kH0 = 11 };

// The power before the product, as the formulas read: the inertia's last
// float bit depends on it.
float Cube(float v) { return v * v * v; }

// Rectangles stacked from the bottom: area and inertia about their common centroid.
void Stacked(const float* w, const float* h, int n, float& area, float& inertia) {
  float A = 0, S = 0, y = 0;
  float yc[3], a[3];
  for (int i = 0; i < n; ++i) {
    yc[i] = h[i] / 2 + y;
    a[i] = w[i] * h[i];
    A += a[i];
    S += a[i] * yc[i];
    y += h[i];
  }
  area = A;
  inertia = 0;
  if (!(A > 0)) return;
  const float ybar = S / A;
  for (int i = 0; i < n; ++i) {
    const float d = yc[i] - ybar;
    inertia += w[i] * Cube(h[i]) / 12 + a[i] * (d * d);
  }
}

}  // namespace

CBeamSection::CBeamSection() {
  m_fSize[kB] = 1000, m_fSize[kBf] = 1200, m_fSize[kBft] = 1200, m_fSize[kH] = 1000, m_fSize[kHf] = 200;
  m_fSize[kDh] = 100, m_fSize[kDht] = 100, m_fSize[kHft] = 200, m_fSize[kD] = 800, m_fSize[kB0] = 800;
  m_fSize[kH0] = 800;
  CalcProperties();
}

int CBeamSection::CalcProperties() {
  m_fArea = 0, m_fInertia = 0;
  const float* s = m_fSize;
  switch (m_nType) {
    case 1:
      m_fArea = s[kB] * s[kH], m_fInertia = s[kB] * Cube(s[kH]) / 12;
      break;
    case 2: {
      const float w[3] = {s[kBf], s[kB], s[kBft]}, h[3] = {s[kHf], s[kH] - s[kHf] - s[kHft], s[kHft]};
      Stacked(w, h, 3, m_fArea, m_fInertia);
      break;
    }
    case 3: {
      const float w[2] = {s[kBf], s[kB]}, h[2] = {s[kHf], s[kH] - s[kHf]};
      Stacked(w, h, 2, m_fArea, m_fInertia);
      break;
    }
    case 4:
      m_fArea = s[kB] * s[kH] - s[kB0] * s[kH0];
      m_fInertia = s[kB] * Cube(s[kH]) / 12 - s[kB0] * Cube(s[kH0]) / 12;
      break;
    case 5:
      m_fArea = s[kH] * s[kH] * kPi / 4, m_fInertia = s[kH] * s[kH] * s[kH] * s[kH] * kPi / 64;
      break;
    case 6:
      m_fArea = (s[kH] * s[kH] - s[kD] * s[kD]) * 0.7853982f;
      m_fInertia = (s[kH] * s[kH] * s[kH] * s[kH] - s[kD] * s[kD] * s[kD] * s[kD]) * 0.049087387f;
      break;
    default:
      break;
  }
  return 1;
}

int CBeamSection::Normalize() {
  float* s = m_fSize;
  for (float& v : m_fSize) v = std::max(v, 0.0f);
  auto atLeastOne = [](float& v) { v = std::max(v, 1.0f); };
  switch (m_nType) {
    case 1:
      atLeastOne(s[kH]), atLeastOne(s[kB]);
      break;
    case 2:
      atLeastOne(s[kB]), atLeastOne(s[kBf]), atLeastOne(s[kBft]);
      if (s[kHf] + s[kDh] + s[kHft] + s[kDht] > s[kH]) s[kH] = s[kHf] + s[kDh] + s[kHft] + s[kDht];
      break;
    case 3:
      atLeastOne(s[kB]), atLeastOne(s[kBf]);
      if (s[kHf] + s[kDh] > s[kH]) s[kH] = s[kHf] + s[kDh];
      break;
    case 4:
      atLeastOne(s[kH]), atLeastOne(s[kB]);
      if (s[kH] < s[kH0]) s[kH] = s[kH0] + 1;
      if (s[kB] < s[kB0]) s[kB] = s[kB0] + 1;
      break;
    case 5:
      atLeastOne(s[kH]);
      break;
    case 6:
      atLeastOne(s[kH]);
      if (s[kH] < s[kD]) s[kH] = s[kD] + 1;
      break;
    default:
      break;
  }
  return 1;
}

int CBeamSection::MakeTypeList(char*** names, char*** codes, int count, const int* list) {
  if (count <= 0) return count;
  char** n = new (std::nothrow) char*[count]();
  char** c = new (std::nothrow) char*[count]();
  auto release = [&] {
    for (int i = 0; i < count && n && c; ++i) delete[] n[i], delete[] c[i];
    delete[] n;
    delete[] c;
    return 0;
  };
  if (!n || !c) return release();
  for (int i = 0; i < count; ++i) {
    const int code = list[i];
    const char* name = code >= 0 && code < 8 ? G_strSectionTypeName[code] : "无";
    n[i] = new (std::nothrow) char[std::strlen(name) + 1];
    c[i] = new (std::nothrow) char[16];
    if (!n[i] || !c[i]) return release();
    std::strcpy(n[i], name);
    std::snprintf(c[i], 16, "%d", code);
  }
  *names = n, *codes = c;
  return count;
}

int CBeamSection::GetTypeList(char*** names, char*** codes) {
  static const int kCodes[6] = {1, 2, 3, 4, 5, 6};
  return MakeTypeList(names, codes, 6, kCodes);
}

int CBeamSection::GetBottomWidth(float* width) const {
  float w = m_fSize[kB];
  if (m_nType == 2 || m_nType == 3) w = m_fSize[kBf];
  else if (m_nType == 5 || m_nType == 6) w = m_fSize[kH];
  *width = std::max(w, 1.0f);
  return 1;
}

int CBeamSection::GetDesignShape(int* code) const {
  switch (m_nType) {
    case 1: return *code = 0, 1;
    case 2: return *code = 3, 1;
    case 3: return *code = 2, 1;
    case 4:
    case 5:
    case 6: return *code = 100, 0;
    default: return *code = 100, 1;
  }
}

int CBeamSection::GetDesignSizes(float* b, float* h, float* bf, float* hf, float* bft, float* hft) const {
  *b = m_fSize[kB], *h = m_fSize[kH], *bf = m_fSize[kBf], *hf = m_fSize[kHf], *bft = m_fSize[kBft];
  *hft = m_fSize[kHft];
  if (m_nType == 3) *bft = m_fSize[kB], *hft = 0;
  if (m_nType == 5) *b = *h = std::sqrt(kPi * (m_fSize[kH] * m_fSize[kH]) / 4);
  if (m_nType == 1 || m_nType == 5) *bf = *hf = *bft = *hft = 0;
  return 1;
}

int CBeamSection::WriteText(FILE* fp) const {
  std::fprintf(fp, "%d\n", m_nType);
  for (float v : m_fSize) std::fprintf(fp, "%.f,", v);
  std::fprintf(fp, "\n");
  return 1;
}

int CBeamSection::ReadText(FILE* fp) {
  char line[kBeamLineSize];
  if (fgets_skip_comment(line, kBeamLineSize, fp)) std::sscanf(line, "%d", &m_nType);
  if (fgets_skip_comment(line, kBeamLineSize, fp)) {
    const char* p = line;
    for (float& v : m_fSize) {
      float read = 0;
      if (std::sscanf(p, "%f", &read) == 1) v = read;
      const char* comma = std::strchr(p, ',');
      if (!comma) break;
      p = comma + 1;
    }
  }
  CalcProperties();
  return 1;
}

namespace {

CString SizeText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", v);
  return buf;
}

}  // namespace

int CBeamSection::DrawShape(CBase_SGT& pen, float k) const {
  const float* s = m_fSize;
  pen.Push_ENV();
  if (!pen.FindStyle("TC")) pen.Add_STyle("TC", "txt", "hztxt", 0, 0.75f);
  pen.Add_Layer("6", 6);
  pen.Add_Layer("2", 2);
  const float o1 = 200;  // dimension offset, drawing units; outer dimensions 400 further
  for (int i = 0; i < 8; ++i) pen.m_DimStyle[i] = 0;
  pen.m_DimStyle[0] = 150, pen.m_DimStyle[1] = 100, pen.m_DimStyle[2] = 35, pen.m_DimStyle[3] = 75;
  pen.m_DimStyle[5] = 75, pen.m_DimStyle[6] = 50, pen.m_DimStyle[7] = 15;
  auto outline = [&](std::initializer_list<float> xy) {
    std::vector<float> xs, ys;
    bool x = true;
    for (float v : xy) (x ? xs : ys).push_back(v * k), x = !x;
    pen.SetCurLayer("6");
    pen.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), 0, 1);
  };
  // A dimension from (x1, y1) to (x2, y2) in mm, moved `off` drawing units
  // along (nx, ny).
  auto dim = [&](float x1, float y1, float x2, float y2, float value, float nx, float ny, float off) {
    pen.SetCurLayer("2");
    pen.SetCurStyle("TC");
    pen.Draw_Dim_Points(x1 * k + nx * off, y1 * k + ny * off, x2 * k + nx * off, y2 * k + ny * off, SizeText(value), 0, 1);
  };
  const float b = s[kB], h = s[kH];
  switch (m_nType) {
    case 1:
      outline({0, 0, b, 0, b, h, 0, h});
      dim(0, 0, b, 0, b, 0, -1, o1);
      dim(0, 0, 0, h, h, -1, 0, o1);
      break;
    case 2: {
      const float bf = s[kBf], bft = s[kBft], hf = s[kHf], hft = s[kHft], dh = s[kDh], dht = s[kDht];
      const float W = std::max(bf, bft), c = bf / 2;  // centred on the bottom flange
      const float ct = c;
      outline({0, 0, bf, 0, bf, hf, c + b / 2, hf + dh, c + b / 2, h - hft - dht, ct + bft / 2, h - hft,
               ct + bft / 2, h, ct - bft / 2, h, ct - bft / 2, h - hft, c - b / 2, h - hft - dht, c - b / 2, hf + dh,
               0, hf});
      dim(0, 0, bf, 0, bf, 0, -1, o1);
      dim(ct - bft / 2, h, ct + bft / 2, h, bft, 0, 1, o1);
      const float right = c + W / 2;
      if (hf > 0.0001f) dim(right, 0, right, hf, hf, 1, 0, o1);
      if (dh > 0.0001f) dim(right, hf, right, hf + dh, dh, 1, 0, o1);
      if (dht > 0.0001f) dim(right, h - hft - dht, right, h - hft, dht, 1, 0, o1);
      if (hft > 0.001f) dim(right, h - hft, right, h, hft, 1, 0, o1);
      dim(c - W / 2, 0, c - W / 2, h, h, -1, 0, o1);
      dim(c - b / 2, h / 2, c + b / 2, h / 2, b, 0, 1, 0);
      break;
    }
    case 3: {
      const float bf = s[kBf], hf = s[kHf], dh = s[kDh], c = bf / 2;
      outline({0, 0, bf, 0, bf, hf, c + b / 2, hf + dh, c + b / 2, h, c - b / 2, h, c - b / 2, hf + dh, 0, hf});
      dim(0, 0, bf, 0, bf, 0, -1, o1);
      if (hf > 0.0001f) dim(bf, 0, bf, hf, hf, 1, 0, o1);
      if (dh > 0.0001f) dim(bf, hf, bf, hf + dh, dh, 1, 0, o1);
      dim(c - b / 2, h, c + b / 2, h, b, 0, 1, o1);
      dim(0, 0, 0, h, h, -1, 0, o1);
      break;
    }
    case 4: {
      const float b0 = s[kB0], h0 = s[kH0], x0 = (b - b0) / 2, y0 = (h - h0) / 2;
      if (h0 > 0 && b0 > 0) {
        outline({x0, y0, x0 + b0, y0, x0 + b0, y0 + h0, x0, y0 + h0});
        dim(x0, y0, x0 + b0, y0, b0, 0, -1, o1);
        dim(x0, y0, x0, y0 + h0, h0, -1, 0, o1);
      }
      outline({0, 0, b, 0, b, h, 0, h});
      dim(0, 0, b, 0, b, 0, -1, o1 + 400);
      dim(0, 0, 0, h, h, -1, 0, o1 + 400);
      break;
    }
    case 5:
      pen.SetCurLayer("6");
      pen.Draw_Circle(0, 0, h / 2 * k);
      dim(-h / 2, -h / 2, h / 2, -h / 2, h, 0, -1, o1);
      break;
    case 6: {
      const float d = s[kD];
      pen.SetCurLayer("6");
      pen.Draw_Circle(0, 0, d / 2 * k);
      pen.Draw_Circle(0, 0, h / 2 * k);
      dim(-d / 2, -d / 2, d / 2, -d / 2, d, 0, -1, o1);
      dim(-h / 2, -h / 2, h / 2, -h / 2, h, 0, -1, o1 + 400);
      break;
    }
    default:
      break;
  }
  pen.Pop_ENV();
  return 1;
}

int CBeamSection::Draw(CBase_SGT& canvas) const {
  canvas.Push_ENV();
  CBase_SGT pen;
  pen.New_MemDxf();
  pen.Add_STyle("TC", "txt", "hztxt", 0, 0.75f);
  pen.Write_Tables();
  const float h = m_fSize[kH];
  DrawShape(pen, h > 1 ? 5000 / h : 1);
  canvas.InsertDxf(&pen, 0, 0, 0, 1, 1);
  canvas.Pop_ENV();
  return 1;
}
