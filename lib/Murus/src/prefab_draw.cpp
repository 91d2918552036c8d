// Drawings of the prefabricated walls: calculation sketch, elevation, plan and
// lifting layout. A model point (x, y) in metres is drawn at (s(x0 + x), s(y0 + y)).
// Every view leaves the canvas's colour, linetype and dimension style as it found them.
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/geometry.h"
#include "murus/prefab.h"
#include "murus/wallio.h"

using murus::io::Clamp;

namespace {
constexpr float kPi = 3.1415927f;

struct Map {
  CBase_SGT* c;
  float x0, y0, s;
  float X(float x) const { return s * (x0 + x); }
  float Y(float y) const { return s * (y0 + y); }
  void Line(float x1, float y1, float x2, float y2) const { c->Draw_Line(X(x1), Y(y1), X(x2), Y(y2), 1.0f); }
  // The label is the value passed in, in model metres, and does not depend on the drawn distance
  // or the scale.
  void Dim(float x1, float y1, float x2, float y2, float value, int a, int b) const {
    c->Draw_Dim_Points(X(x1), Y(y1), X(x2), Y(y2), CStringFormat("%.2f", value), a, b);
  }
  void Rect(float w, float h, float left, float bottom) const { c->Draw_Rect_LB(s * w, s * h, X(left), Y(bottom), 0); }
};
}  // namespace

// Text height in model metres, for spacing between items. A setting above 100 is taken as
// thousandths, so 350 and 0.35 both give 0.35.
float CDTQ_XuanBi_ZP::TextH2() const { return m_fTextH > 100 ? m_fTextH / 1000 : m_fTextH; }

// Sizes follow the raw m_fTextH, in drawing units. This overwrites the canvas's style, so callers
// put it between Push_ENV and Pop_ENV.
void CDTQ_XuanBi_ZP::SetCurDimStyle(CBase_SGT* c) const {
  const float h = m_fTextH;
  const float sizes[8] = {3 * h, 1.5f * h, 1.5f * h, 0.5f * h, 0.05f * h, h, 0.5f * h, 0.1f * h};
  for (int i = 0; i < 8; ++i) c->m_DimStyle[i] = sizes[i];
  c->m_DimStyle.nMode = 2;
}

int CDTQ_XuanBi_ZP::Draw_Slipcal_DTQ(CBase_SGT*) { return m_bZTWD ? 0 : 1; }

// Draws the ground line and the load columns standing on it. With onlyCase set, only the columns
// belonging to the current combination appear; otherwise all with a usable size do.
int CDTQ_XuanBi_ZP::DrawColumns(CBase_SGT* c, float x0, float y0, float s, bool onlyCase) {
  if (!c) return 0;
  // The map has no offset because sx and sy already contain x0 and y0.
  const Map m{c, 0, 0, s};
  float sx, sy;
  if (m_bPoQiQiangBei) sx = x0 + Get_X0Po(m_fPoQiShenDu), sy = y0 - m_fPoQiShenDu;
  else sx = x0 - m_fPoQiShiJuLi, sy = y0;
  // The crowd column is derived from the crowd load here, on the model's own segment.
  CPoMianXianDuan& seg = m_PoXian[0];
  const float dx = seg.m_fDx, dy = seg.m_fDy, L = get_dist(0.0f, 0.0f, dx, dy), th = get_line_angle(0.0f, 0.0f, dx, dy);
  c->Push_ENV();
  c->SetCurColor(0);
  m.Line(sx, sy, sx + dx, sy + dy);
  const int n = Clamp(seg.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu);
  // The loop runs one step past the stored columns: index n stands for the crowd column.
  for (int i = 0; i <= n; ++i) {
    if (onlyCase) {
      const bool crowd = i == n;
      bool draw = false;
      // The first combination shows either the vehicles or the crowd, the second shows vehicles,
      // and the others show no column.
      if (m_nCurZuHe == 0) draw = m_bZuHe1_CheLiang ? !crowd : crowd;
      else if (m_nCurZuHe == 1) draw = !crowd;
      if (!draw) continue;
    }
    float a, w, hc;
    const char* colour = "1";
    if (i < n) {
      const CHuanSuanTuZhu& t = seg.m_TuZhu[i];
      a = t.m_fJuLi, w = t.m_fB0, hc = t.m_fH0;
      // Classes 2 and 3 get heights 0.6 and 0.4, and classes up to 1 get 0.5.
      if (m_nGuiFanYiJu == 1 && t.m_nGongLu < 4) {
        // Municipal loads are shown by class, not by their stored column.
        if (t.m_nGongLu <= 1) hc = 0.5f, colour = "3";
        else hc = 1 - 0.2f * t.m_nGongLu, colour = "2";
        // A width of 1000 means up to the end of the segment, as the limits below cut it: with a =
        // 1 and L = 5 it becomes 5, then 4.
        w = 1000;
        if (m_nTuYaLiFangFa == 1) a = 0, w = dx;
      }
    } else {
      // This call updates the crowd column held in the model, so it must come before the three
      // values are read.
      seg.SetRenQunHeZai(m_fTianTu_Gama);
      a = seg.m_RenQun.m_fJuLi, w = seg.m_RenQun.m_fB0, hc = seg.m_RenQun.m_fH0;
      if (m_nGuiFanYiJu == 1 && m_nTuYaLiFangFa == 1) a = 0, w = dx;
    }
    if (hc < 0.001f || w < 0) continue;
    // Start and width are kept within the segment so that no column stands beyond the ground line.
    a = std::clamp(a, 0.0f, L);
    w = std::min(w, L);
    if (a + w > L) w = L - a;
    c->SetCurColor(colour);
    // Distances run along the sloping ground, while the column sides rise vertically from it.
    const float ax = sx + a * std::cos(th), ay = sy + a * std::sin(th);
    const float bx = sx + (a + w) * std::cos(th), by = sy + (a + w) * std::sin(th);
    m.Line(ax, ay, ax, ay + hc);
    m.Line(bx, by, bx, by + hc);
    m.Line(ax, ay + hc, bx, by + hc);
  }
  c->Pop_ENV();
  return 1;
}

int CDTQ_XuanBi_ZP::Draw_TuZhu(CBase_SGT* c, float x0, float y0, float s) { return DrawColumns(c, x0, y0, s, false); }
int CDTQ_XuanBi_ZP::Draw_TuZhu_Out(CBase_SGT* c, float x0, float y0, float s) { return DrawColumns(c, x0, y0, s, true); }

int CDTQ_XuanBi_ZP::Draw_FangZhuangLanGan(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  const Map m{c, x0, y0, s};
  const float t = m_fT;
  m.Rect(t / 2, m_fLanGanGao, t / 4, 0);
  std::vector<std::pair<float, float>> loads;  // height, magnitude
  for (int i = 0; i < Clamp(m_nChongJiNum, 0, kMaxChongJi); ++i) loads.push_back({m_fChongJiH[i], m_fChongJiP[i]});
  // Lowest first, by pairwise exchange: loads at one height keep the order this exchange leaves them in.
  for (size_t i = 0; i < loads.size(); ++i)
    for (size_t j = i + 1; j < loads.size(); ++j)
      if (loads[i].first - loads[j].first > 0.00001) std::swap(loads[i], loads[j]);
  const float g = 3 * TextH2();
  // Each height dimension moves two text heights further left. As the loads are sorted lowest
  // first, the longer dimensions end up outside the shorter ones: text 0.35 gives offsets 0, 0.7
  // and 1.4.
  float o = 0;
  c->Push_ENV();
  // The two divisors differ by 1000, matching the two scales in which the text height may be
  // given.
  const float f = m_fTextH > 100 ? 1.5f : 1500.0f;
  c->m_fArrowLen /= f, c->m_fArrowWidth /= f;
  for (const auto& [hk, pk] : loads) {
    c->SetCurColor(3);
    c->MoveTo(m.X(3 * t / 4 + g), m.Y(hk));
    c->ArrowTo(m.X(3 * t / 4), m.Y(hk));
    c->SetCurColor(0);
    c->Draw_Text(m.X(3 * t / 4 + g), m.Y(hk), m_fTextH, 0, CStringFormat("%.2fkN", pk));
    SetCurDimStyle(c);
    m.Dim(t / 4 - o, hk, t / 4 - o, 0, hk, 0, 1);
    o += 2 * TextH2();
  }
  c->Pop_ENV();
  return 1;
}

int CDTQ_XuanBi_ZP::Draw_LiMian(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  const Map m{c, x0, y0, s};
  float x[20], y[20];
  // This call must precede the reading of m_fY_ZhongDi below, since it sets that member for the
  // current dimensions.
  const int n = GetQiangJiaoDian(x, y);
  for (int i = 0; i < n; ++i) x[i] = m.X(x[i]), y[i] = m.Y(y[i]);
  c->Draw_Lines(n, x, y);
  const float H = m_fH, Hs = m_fHs, B1 = m_fB1, B2 = m_fB2, t = m_fT, Hc = m_fHc, yH = m_fY_ZhongDi, h2 = TextH2();
  c->Push_ENV();
  SetCurDimStyle(c);
  m.Dim(-B1 - 3 * h2, 0, -B1 - 3 * h2, -H, H, 0, 1);
  // The counterfort wall skips these dimensions because its own Draw_LiMian splits the panel
  // height and heel width at the rib.
  if (m_nType == DTQ_XUANBI_ZP) {
    m.Dim(-B1, 0, -B1, -Hs, Hs, 0, 1);
    m.Dim(-B1, -Hs, -B1, yH, -Hs - yH, 0, 1);
    if (m_nGouZaoXingShi == 2) m.Dim(-B1, yH, -B1, yH - Hc, Hc, 0, 1);
    m.Dim(0, -Hs, -B1, -Hs, B1, 0, 1);
    m.Dim(t, -Hs, 0, -Hs, t, 0, 1);
    m.Dim(t + B2, -Hs, t, -Hs, B2, 0, 1);
  }
  float yTotal = -H;
  if (m_nGouZaoXingShi == 2) {
    // The chain under the key starts at the toe, and each dimension begins where the last one
    // ended.
    float px = -B1;
    const float steps[4] = {m_fChiCaoJuZhi, Hc * m_fM1, m_fBc, Hc * m_fM1};
    for (float st : steps) m.Dim(px, -H, px + st, -H, st, 1, 1), px += st;
    // The total width drops two text heights to stay clear of that chain.
    yTotal = -H - 2 * h2;
  }
  m.Dim(-B1, yTotal, t + B2, yTotal, B1 + t + B2, 1, 1);
  c->Pop_ENV();
  if (m_nGouZaoXingShi == 1) {
    const float B = Get_B_JiChu();
    c->Draw_Text_Along_Line(m.X(-B1), m.Y(-H + B * std::tan(m_fJiDiJiao * kPi / 180)), m.X(t + B2), m.Y(-H), 3, 1,
                            CStringFormat("1 : %.2f", m_fJiDiPo), m_fTextH, 0.1f);
  }
  // Three lines show the foot of the panel sunk m_fHk into the base.
  m.Line(0, -Hs, 0, -Hs - m_fHk);
  m.Line(0, -Hs - m_fHk, t, -Hs - m_fHk);
  m.Line(t, -Hs - m_fHk, t, -Hs);
  return 1;
}

int CDTQ_XuanBi_ZP::Draw_PingMian(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  const Map m{c, x0, y0, s};
  const float Bx = m_fBx;
  // In plan the origin is the toe edge, not the panel face, so the panel starts at m_fB1. The
  // wall's length runs downwards from y0.
  m.Rect(Get_B_JiChu(), Bx, 0, -Bx);
  m.Rect(m_fT, Bx, m_fB1, -Bx);
  if (m_nGouZaoXingShi == 2) {
    c->Push_ENV();
    c->SetCurLType("DASHED");
    const float a = m_fHc * m_fM1;
    for (float xk : {a, a + m_fBc, 2 * a + m_fBc}) m.Line(xk, 0, xk, -Bx);
    c->Pop_ENV();
  }
  c->Push_ENV();
  SetCurDimStyle(c);
  m.Dim(-3 * TextH2(), 0, -3 * TextH2(), -Bx, Bx, 0, 1);
  c->Pop_ENV();
  return 1;
}

int CDTQ_XuanBi_ZP::Draw_DiaoZhuang(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  const Map m{c, x0, y0, s};
  // The panel is shown lying down, with its full height, including the embedded foot, along x and
  // its length along y.
  const float Hp = m_fHs + m_fHk, Bx = m_fBx, a1 = m_fA1, a2 = m_fA2;
  m.Rect(Hp, Bx, 0, -Bx);
  c->Push_ENV();
  SetCurDimStyle(c);
  m.Dim(a2, 0, 0, 0, a2, 0, 1);
  m.Dim(0, 0, 0, -a1, a1, 1, 1);
  c->SetCurColor(1);
  // Lifting points sit m_fA2 from the panel's top and foot and m_fA1 from its ends: Hp = 4.2 and
  // a2 = 0.8 put them at 0.8 and 3.4. The centre lines drawn below cross at these points.
  const float px[4] = {a2, Hp - a2, Hp - a2, a2}, py[4] = {-a1, -a1, -Bx + a1, -Bx + a1};
  for (int i = 0; i < 4; ++i) c->Draw_DoNut(m.X(px[i]), m.Y(py[i]), m_fTextH / 2, 0);
  c->SetCurColor(0);
  c->SetCurLType("CENTER2");
  m.Line(a2, 0, a2, -Bx);
  m.Line(Hp - a2, 0, Hp - a2, -Bx);
  m.Line(0, -a1, Hp, -a1);
  m.Line(0, -Bx + a1, Hp, -Bx + a1);
  c->Pop_ENV();
  return 1;
}

int CDTQ_XuanBi_ZP::Draw_JianTu(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  // The elevation comes first because it refreshes m_fY_ZhongDi, from which the ground lines below
  // are placed.
  Draw_LiMian(c, x0, y0, s);
  const float h2 = TextH2();
  // Shifting by m_fB1 lines the plan's toe edge up with the elevation's. At scales of 1001 and
  // above the plan is left out.
  if (s < 1001) Draw_PingMian(c, x0 - m_fB1, y0 - m_fH - 8 * h2, s);
  const Map m{c, x0, y0, s};
  const float t = m_fT, B1 = m_fB1, B2 = m_fB2, yH = m_fY_ZhongDi;
  c->Push_ENV();
  c->SetCurColor(0);
  SetCurDimStyle(c);
  const float dx = m_PoXian[0].m_fDx;
  m.Dim(t, 0, t + dx, 0, dx, 1, 1);
  // The ground line starts from the back of the panel, hence the added t.
  Draw_TuZhu(c, x0 + t, y0, s);
  c->SetCurColor(2);
  const float g = 10 * h2, size = s > 100 ? 100.0f : 0.1f;
  c->Draw_TuMianXian(m.X(t + B2), m.Y(yH), m.X(t + B2 + g), m.Y(yH), size, 1);
  // The front ground lies m_fMaiShen above the slab's underside. If it covers the toe, its line
  // runs on to the panel, otherwise it stops at the toe edge: yH = -5, depth 1 and m_fHs = 4.4
  // give -4, above -4.4, so it reaches the panel.
  const float yG = yH + m_fMaiShen, e = yG >= -m_fHs ? B1 : 0;
  c->Draw_TuMianXian(m.X(-B1 - g), m.Y(yG), m.X(-B1 + e), m.Y(yG), size, 1);
  c->Pop_ENV();
  c->Draw_Text(m.X(t + B2), m.Y(-m_fHs / 2), m_fTextH, 0, CStringFormat("r = %.2f", m_fTianTu_Gama));
  c->Draw_Text(m.X(t + B2), m.Y(-m_fHs / 2 - 2 * h2), m_fTextH, 0, CStringFormat("%c = %.2f", 129, m_fTianTu_Fai));
  Draw_FangZhuangLanGan(c, x0, y0, s);
  Draw_Slipcal_DTQ(c);
  return 1;
}

int CDTQ_FuBi_ZP::Draw_LiMian(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  // The cantilever drawing supplies the outline, the total height and the base widths, and sets
  // m_fY_ZhongDi for the dimensions here.
  CDTQ_XuanBi_ZP::Draw_LiMian(c, x0, y0, s);
  const Map m{c, x0, y0, s};
  float x[8], y[8];
  GetLeiBanJiaoDian(x, y);
  for (int i = 0; i < 6; ++i) x[i] = m.X(x[i]), y[i] = m.Y(y[i]);
  c->Draw_Lines(6, x, y);
  const float Hs = m_fHs, Hs2 = m_fHs2, B1 = m_fB1, t = m_fT, yH = m_fY_ZhongDi;
  c->Push_ENV();
  SetCurDimStyle(c);
  m.Dim(-B1, 0, -B1, -(Hs - Hs2), Hs - Hs2, 0, 1);
  m.Dim(-B1, -(Hs - Hs2), -B1, -Hs, Hs2, 0, 1);
  m.Dim(-B1, -Hs, -B1, yH, -Hs - yH, 0, 1);
  if (m_nGouZaoXingShi == 2) m.Dim(-B1, yH, -B1, yH - m_fHc, m_fHc, 0, 1);
  m.Dim(0, -Hs, -B1, -Hs, B1, 0, 1);
  m.Dim(t, -Hs, 0, -Hs, t, 0, 1);
  // The heel is dimensioned in two parts, under the rib and beyond it, which together make m_fB2.
  m.Dim(t + m_fBz, -Hs, t, -Hs, m_fBz, 0, 1);
  m.Dim(t + m_fB2, -Hs, t + m_fBz, -Hs, m_fB2 - m_fBz, 0, 1);
  m.Dim(t + m_fBz, -Hs - m_fHk, t + m_fBz, -Hs - m_fHk + m_fHz, m_fHz, 0, 1);
  c->Pop_ENV();
  return 1;
}

int CDTQ_FuBi_ZP::Draw_PingMian(CBase_SGT* c, float x0, float y0, float s) {
  if (!c) return 0;
  CDTQ_XuanBi_ZP::Draw_PingMian(c, x0, y0, s);
  const Map m{c, x0, y0, s};
  // The single rib is centred on the wall's length, so its edges lie half a thickness either side
  // of yM.
  const float yM = -m_fBx / 2, B1 = m_fB1, t = m_fT, t1 = m_fT1, h2 = TextH2();
  c->Push_ENV();
  SetCurDimStyle(c);
  m.Dim(B1 + t + m_fBz, yM - t1 / 2, B1 + t + m_fBz, yM + t1 / 2, t1, 1, 1);
  m.Dim(B1 + t + m_fBd, yM + t1 / 2, B1 + t, yM + t1 / 2, m_fBd, 0, 1);
  c->SetCurColor(0);
  c->SetCurLType("CENTER2");
  m.Line(-2 * h2, yM, Get_B_JiChu() + 2 * h2, yM);
  c->Pop_ENV();
  m.Rect(m_fBz, t1, B1 + t, yM - t1 / 2);
  // This line marks where the rib's level top ends and its sloping edge begins.
  m.Line(B1 + t + m_fBd, yM - t1 / 2, B1 + t + m_fBd, yM + t1 / 2);
  return 1;
}
