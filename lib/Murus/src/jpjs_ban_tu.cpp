// Sketches of a plate kind's standard results: the plate with its load and
// span, the moment and shear diagrams, the axial force of an arch and the
// support reactions, side by side.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_ban.h"

namespace {
constexpr float kH = 200;  // text height
constexpr float kDeg = 57.29578f;

CString F1(float v) { return CStringFormat("%.1f", v); }

// A value over its normaliser; nothing to normalise by draws zero.
float Over(float v, float n) { return std::fabs(n) < 0.000001f ? 0.0f : v / n; }

void Title(CBase_SGT* c, float x, float y, const char* t, float h = kH) {
  c->Push_ENV();
  c->SetCurColor(2);
  c->Draw_Text(x, y, h, 0, t);
  c->Pop_ENV();
}

// A pinned support under (x, y) of size a.
void Pin(CBase_SGT* c, float x, float y, float a) {
  c->Draw_Circle(x, y - a / 4, a / 4);
  c->Draw_Line(x, y - a / 2, x - a / 2, y - a * 1.2f, 1);
  c->Draw_Line(x, y - a / 2, x + a / 2, y - a * 1.2f, 1);
  c->Draw_Line(x - a, y - a * 1.2f, x + a, y - a * 1.2f, 1);
  for (int i = 0; i < 4; ++i) {
    const float u = x - a + static_cast<float>(i) * a / 2;
    c->Draw_Line(u, y - a * 1.2f, u - a / 3, y - a * 1.6f, 1);
  }
}

// A downward arrow onto (x, y) from h above.
void Down(CBase_SGT* c, float x, float y, float h, float a) {
  c->Draw_Line(x, y + h, x, y, 1);
  c->Draw_Line(x, y, x - a / 2, y + a, 1);
  c->Draw_Line(x, y, x + a / 2, y + a, 1);
}

// The span line below a plate with its ticks and length.
void Span(CBase_SGT* c, float x1, float x2, float y, float tick, float l) {
  c->Draw_Line(x1, y, x2, y, 1);
  for (float x : {x1, x2}) {
    c->Draw_Line(x, y - tick, x, y + tick, 1);
    c->Draw_Line(x - tick / 2, y - tick / 2, x + tick / 2, y + tick / 2, 1);
  }
  c->Draw_Text((x1 + x2) / 2, y + tick, kH, 0, CStringFormat("%.1fm", l).GetString());
}
}  // namespace

// ---------------------------------------------------------------- the strip of a continuous plate

namespace {
// The strip's pins and members, with their line loads in the model sketch only: a diagram stands
// on the bare strip.
void Strip(const CFemDataEasy2D& d, double load, CBase_SGT* c, float x0, float y0, float s, bool loads) {
  c->Push_ENV();
  c->SetCurColor("7");
  const double q = std::max(std::fabs(load), 0.0001);
  for (const CJsNode* n : d.m_cNode)
    if (n->m_eYS[0] == 2) Pin(c, (x0 / 1000 + static_cast<float>(n->m_fx)) * s, y0 - 20, 0.2f * s);
  for (const CJsLine* l : d.m_cLine) {
    if (l->m_nNodeID[0] < 1 || l->m_nNodeID[1] > static_cast<int>(d.m_cNode.size())) continue;
    const float xa = static_cast<float>(d.m_cNode[static_cast<size_t>(l->m_nNodeID[0] - 1)]->m_fx);
    const float xb = static_cast<float>(d.m_cNode[static_cast<size_t>(l->m_nNodeID[1] - 1)]->m_fx);
    c->SetCurColor("7");
    c->Draw_Line((x0 / 1000 + xa) * s, y0, (x0 / 1000 + xb) * s, y0, 1);
    if (!loads) continue;
    c->SetCurColor("3");
    const float h = static_cast<float>(0.4 / q * std::fabs(load)) * s;
    c->Draw_Line((x0 / 1000 + xa) * s, y0 + h, (x0 / 1000 + xb) * s, y0 + h, 1);
    for (int k = 0; k <= 4; ++k) Down(c, (x0 / 1000 + xa + (xb - xa) * static_cast<float>(k) / 4) * s, y0, h, 0.1f * s);
  }
  c->Pop_ENV();
}
}  // namespace

int CJP_Fem_Ban::Draw_Model(CBase_SGT* c, float x0, float y0, float s) {
  if (!c || !m_pFemData) return 0;
  Strip(*m_pFemData, m_dQ, c, x0, y0, s, true);
  return 1;
}

int CJP_Fem_Ban::Draw_NeiLi(CBase_SGT* c, int kind, float x0, float y0, float s) {
  if (!c || !m_pFemData || !m_pFem || (kind != 7 && kind != 5)) return 0;
  Strip(*m_pFemData, m_dQ, c, x0, y0, s, false);
  std::unique_ptr<CBase_SGT> d(NewMemDxf(c));
  m_pFem->Draw_NeiLi(kind, d.get(), 1);
  // Drawing sets the solution to the load case it draws; the strip's own factors are set back, so
  // that what is read afterwards is what the strip calculated.
  m_pFem->Out_Disp(m_dFactor);
  c->InsertDxf(d.get(), x0, y0, 0, s / 1000, s / 1000);
  return 1;
}

int CJP_Fem_Ban::Draw_ZhiFanLi(CBase_SGT* c, float x0, float y0, float s) {
  if (!c || !m_pFemData || !m_pFem) return 0;
  c->Push_ENV();
  c->SetCurColor(7);
  if (!m_pFemData->m_cNode.empty())
    c->Draw_Line((x0 / 1000 + static_cast<float>(m_pFemData->m_cNode.front()->m_fx)) * s, y0,
                 (x0 / 1000 + static_cast<float>(m_pFemData->m_cNode.back()->m_fx)) * s, y0, 1);
  c->SetCurColor(2);
  for (const CJsNode* n : m_pFemData->m_cNode) {
    if (n->m_eYS[0] != 2) continue;
    double r[6] = {};
    m_pFem->GetNodeZhiFanLi(n->m_nID, r);
    const float x = (x0 / 1000 + static_cast<float>(n->m_fx)) * s;
    c->Draw_Text(x, y0, 100, 0, F1(static_cast<float>(r[0])).GetString());
    c->DrawLineArrow(x, y0 - 800, x, y0);
  }
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- simply supported and continuous plates

int CJPDTQ_BanJiSuan::Draw_JianTu_ZhiBan(int model, float l, float q, int, CBase_SGT* c, float x0, float y0) {
  if (!c || l <= 0) return 0;
  float s = 3 / l * 1000, G = 2000, P = l;
  if (auto* g = dynamic_cast<CJPDTQ_GeGou*>(m_pJPDTQ)) {
    s = 5 / std::max(g->Get_L_Y(), 0.01f) * 1000, G = 5 * s, P = (3 * g->Get_L_X() - 2) * 0.25f;
  }
  auto start = [&](int k) { return x0 + static_cast<float>(k) * (P * s + G); };
  if (model == 1) {
    s *= 0.8f;
    Title(c, start(0) - 2 * s, y0 + 2 * s, "简图", 100);
    m_FemBan.Draw_Model(c, x0, y0, s);
    const char* titles[3] = {"弯矩标准值(kN.m)", "剪力标准值(kN)", "支座反力(kN)"};
    for (int k = 1; k <= 3; ++k) {
      Title(c, start(k) - 0.5f * s, y0 + 2 * s, titles[k - 1]);
      c->Push_ENV();
      c->SetCurColor(7);
      if (k == 1) m_FemBan.Draw_NeiLi(c, 7, start(k), y0, s);
      if (k == 2) m_FemBan.Draw_NeiLi(c, 5, start(k), y0, s);
      if (k == 3) m_FemBan.Draw_ZhiFanLi(c, start(k), y0, s);
      c->Pop_ENV();
    }
    return 1;
  }
  const float L = P * s, M0 = q * l * l / 8, V0 = q * l / 2;
  // Panel 0: the plate on its two supports, its load and its span.
  float x = start(0);
  c->Push_ENV();
  c->SetCurColor(7);
  Pin(c, x, y0, 0.2f * s), Pin(c, x + L, y0, 0.2f * s);
  c->Draw_Line(x, y0, x + L, y0, 1);
  Title(c, x - s, y0 + 0.4f * s, "简图");
  c->SetCurColor(3);
  c->Draw_Line(x, y0 + 0.5f * s, x + L, y0 + 0.5f * s, 1);
  for (int i = 0; i <= 10; ++i) Down(c, x + L * static_cast<float>(i) / 10, y0, 0.5f * s, 0.1f * s);
  c->Draw_Text(x + L / 2, y0 + 0.6f * s, kH, 0, CStringFormat("%.1fkN/m", q).GetString());
  c->SetCurColor(7);
  Span(c, x, x + L, y0 - 0.5f * s, 0.1f * s, l);
  // Panel 1: the parabola of the simple beam.
  x = start(1);
  Title(c, x - s, y0 + 0.4f * s, "弯矩标准值(kN.m)");
  c->SetCurColor(2);
  c->Draw_Line(x, y0, x + L, y0, 1);
  // Sampled over the half span and mirrored, so that both halves are alike to the unit.
  float half[11];
  for (int i = 0; i <= 10; ++i) {
    const float u = static_cast<float>(i) / 20;
    half[i] = Over(q * (u * l) * (l - u * l) / 2, M0) * 0.5f * s * 0.3f;
  }
  auto ordinate = [&](int i) { return i <= 10 ? half[i] : half[20 - i]; };
  for (int i = 0; i <= 20; ++i) {
    const float u = static_cast<float>(i) / 20;
    c->Draw_Line(x + u * L, y0, x + u * L, y0 - ordinate(i), 1);
    const float up = static_cast<float>(i - 1) / 20;
    if (i > 0) c->Draw_Line(x + up * L, y0 - ordinate(i - 1), x + u * L, y0 - ordinate(i), 1);
  }
  c->Draw_Text(x + 0.4f * L, y0 - 0.7f * s, kH, 0, F1(M0).GetString());
  // Panel 2: the shear line.
  x = start(2);
  Title(c, x - s, y0 + 0.4f * s, "剪力标准值(kN)");
  c->Draw_Line(x, y0, x + L, y0, 1);
  for (int i = 0; i <= 20; ++i) {
    const float u = static_cast<float>(i) / 20, d = Over(q * l / 2 - q * (u * l), V0) * 0.5f * s;
    c->Draw_Line(x + u * L, y0, x + u * L, y0 + d, 1);
    if (i > 0) {
      const float up = static_cast<float>(i - 1) / 20, dp = Over(q * l / 2 - q * (up * l), V0) * 0.5f * s;
      c->Draw_Line(x + up * L, y0 + dp, x + u * L, y0 + d, 1);
    }
  }
  c->Draw_Text(x, y0 - 0.5f * s, kH, 0, F1(V0).GetString());
  c->Draw_Text(x + L, y0 + 0.5f * s, kH, 0, F1(V0).GetString());
  // Panel 3: the reactions.
  x = start(3);
  Title(c, x - s, y0 + 0.4f * s, "支座反力(kN)");
  for (float u : {x, x + L}) c->DrawLineArrow(u, y0 - s, u, y0);
  for (float u : {x, x + L}) c->Draw_Text(u, y0 - 0.5f * s, kH, 0, F1(V0).GetString());
  c->Pop_ENV();
  return 1;
}

// ---------------------------------------------------------------- arched plates

namespace {
// The circular arch of span l and rise f (m) over panels of 1000 units a metre.
struct Arch {
  float l, f, R, cy;  // radius and centre height below the springing line (units)
  Arch(float l_, float f_) : l(l_), f(f_) {
    R = 1000 * (f * f + l * l / 4) / (2 * f);
    cy = 1000 * (l * l / (8 * f) - f / 2);
  }
  // Height of the arch above the springings at x (m from the left springing); 0 off the circle.
  float Y(float x) const {
    const float u = 1000 * (x - l / 2), r2 = R * R - u * u;
    return r2 < 0.000001f ? 0.0f : std::sqrt(r2) - cy;
  }
  // Angle φ of the section at x, from the horizontal at the centre.
  float Phi(float x) const { return std::acos(std::clamp(1000 * (l / 2 - x) / R, -1.0f, 1.0f)); }
  void Draw(CBase_SGT* c, float x, float y) const {
    const float a = std::asin(std::clamp(500 * l / R, -1.0f, 1.0f)) * kDeg;
    c->Draw_Arc(x + 500 * l, y - cy, R, 90 - a, 90 + a);
  }
};
}  // namespace

namespace {
// The row of an arched plate's diagrams; H = 0 for simply supported feet.
void ArchRow(CBase_SGT* c, const CJPDTQ_Base* wall, float l, float f, float q, int kind, float Mmax, float V, float N,
             float H, bool twoHinged, float x0, float y0) {
  const bool lattice = dynamic_cast<const CJPDTQ_GeGou*>(wall) != nullptr;
  const float G = lattice ? 3000 : 1100, L = 1000 * l, y = 1000 * y0 - 2000 * static_cast<float>(kind - 1);
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->SetCurStyle("HZ");
  const Arch a(l, f);
  auto start = [&](int k) { return x0 + static_cast<float>(k) * (L + G); };
  c->Push_ENV();
  for (int k = 0; k < 5; ++k) {
    c->SetCurColor(7);
    a.Draw(c, start(k), y);
  }
  // Panel 0: supports, load and span.
  float x = start(0);
  Pin(c, x, y, 200), Pin(c, x + L, y, 200);
  if (!twoHinged || !lattice)
    Title(c, x - 1000, y + (twoHinged ? 3000 : 2000), CStringFormat("板类型号%d", kind).GetString());
  Title(c, x, y + 1000 * f + 900, "简图");
  c->SetCurColor(3);
  const float top = y + 1000 * f;
  c->Draw_Line(x, top + 200, x + L, top + 200, 1);
  c->Draw_Line(x, top + 600, x + L, top + 600, 1);
  for (int i = 0; i <= 10; ++i) Down(c, x + L * static_cast<float>(i) / 10, top + 200, 400, 100);
  c->Draw_Text(x + L / 2, top + 700, kH, 0, CStringFormat("%.1fkN/m", q).GetString());
  c->SetCurColor(7);
  Span(c, x, x + L, y - 500, 100, l);
  // Panels 1 to 3: moment, shear and axial force hung from the arch.
  auto M = [&](float u) {
    return twoHinged ? q * l / 2 * u - q * u * u / 2 - a.Y(u) / 1000 * H : q * l / 2 * u - q * u * u / 2;
  };
  auto Q = [&](float u) {
    const float p = a.Phi(u), v = q * l / 2 - q * u;
    return twoHinged ? v * std::sin(p) - H * std::cos(p) : v * std::sin(p);
  };
  auto Nf = [&](float u) {
    const float p = a.Phi(u), v = q * l / 2 - q * u;
    return twoHinged ? v * std::cos(p) + H * std::sin(p) : v * std::cos(p);
  };
  const float norm[3] = {twoHinged ? Mmax : q * l * l / 8, V, N};
  const char* titles[3] = {"弯矩标准值(kN.m)", "剪力标准值(kN)", "轴力(kN)"};
  for (int k = 1; k <= 3; ++k) {
    x = start(k);
    Title(c, x, y + 1000 * f + 900, titles[k - 1]);
    c->SetCurColor(2);
    for (int i = 0; i <= 20; ++i) {
      const float u = l * static_cast<float>(i) / 20, v = k == 1 ? M(u) : k == 2 ? Q(u) : Nf(u);
      const float d = Over(v, norm[k - 1]) * 500, p = a.Phi(u), ay = y + a.Y(u);
      // Along the arch's normal, outward.
      c->Draw_Line(x + 1000 * u, ay, x + 1000 * u - d * std::cos(p), ay + d * std::sin(p), 1);
    }
    // The moment at the crown, the shear beside both ends, the axial force below both springings.
    const CString t = F1(std::fabs(norm[k - 1]));
    if (k == 1) c->Draw_Text(x + L / 2, y + 1000 * f + 300, kH, 0, t.GetString());
    if (k == 2) c->Draw_Text(x - 600, y, kH, 0, t.GetString()), c->Draw_Text(x + L + 100, y, kH, 0, t.GetString());
    if (k == 3) c->Draw_Text(x, y - 800, kH, 0, t.GetString()), c->Draw_Text(x + L, y - 800, kH, 0, t.GetString());
  }
  // Panel 4: the reactions.
  x = start(4);
  Title(c, x, y + 1000 * f + 900, "支座反力(kN)");
  c->SetCurColor(2);
  for (float u : {x, x + L}) {
    c->DrawLineArrow(u, y - 1000, u, y);
    c->Draw_Text(u, y - 500, kH, 0, F1(q * l / 2).GetString());
  }
  if (twoHinged) {
    c->DrawLineArrow(x - 1000, y, x, y), c->DrawLineArrow(x + L + 1000, y, x + L, y);
    c->Draw_Text(x - 1200, y + 100, kH, 0, F1(H).GetString());
    c->Draw_Text(x + L + 1000, y + 100, kH, 0, F1(H).GetString());
  }
  c->Pop_ENV();
}
}  // namespace

int CJPDTQ_BanJiSuan::Draw_JianTu_HuBan1(float l, float f, float q, int kind, float V, float N, float, CBase_SGT* c,
                                         float x0, float y0) {
  if (!c || l <= 0 || f <= 0) return 0;
  ArchRow(c, m_pJPDTQ, l, f, q, kind, q * l * l / 8, V, N, 0, false, x0, y0);
  return 1;
}

int CJPDTQ_BanJiSuan::Draw_JianTu_HuBan2(float l, float f, float q, int kind, float M, float V, float N, float H,
                                         float, float, CBase_SGT* c, float x0, float y0) {
  if (!c || l <= 0 || f <= 0) return 0;
  ArchRow(c, m_pJPDTQ, l, f, q, kind, M, V, N, H, true, x0, y0);
  return 1;
}
