// The lattice wall's result drawing of one combination: the calculation
// sketch, the pressure on the wall back, the load diagrams of the frame, its
// displacements, support reactions and internal forces, each a small
// elevation of the lattice in the face plane.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "meshx/easy2d_convert.h"
#include "meshx/easy2d_model.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_gegou.h"

namespace {
// Draws the results of one combination onto the canvas m_pSGT, from the frame data and the solver
// that JiSuan_GeGou has filled. Draw_JieGuoTu_GG sets the scale and the place of each diagram, and
// the other methods draw one diagram each at the corner they are given. Pen turns face-plane
// metres into canvas units, and MemberEnds with Ends::At places values beside a member. The
// diagrams that read the solver first call Combine, so the factors of the last one drawn remain
// set afterwards.
constexpr float kTol = 0.00001f;
constexpr float kPi = 3.1415927f;

// End points of a member in metres in the face plane. Left at their defaults they describe a
// member of length zero.
struct Ends {
  float xa = 0, ya = 0, xb = 0, yb = 0;
  float L() const { return std::hypot(xb - xa, yb - ya); }
  // The point at fraction u of the member, shifted by d across it (right of a vertical member
  // seen from its top, above a horizontal one).
  void At(float u, float d, bool vertical, float& x, float& y) const {
    x = xa + u * (xb - xa), y = ya + u * (yb - ya);
    if (vertical) x += d;
    else y += d;
  }
};

// Pen at canvas scale s with the diagram's corner (x0, y0) in metres.
struct Pen {
  CBase_SGT* c;
  float s, x0, y0;
  // The corner is added before scaling, so x0 and y0 are in metres like the points, while the text
  // height h is already in canvas units.
  float X(float x) const { return (x + x0) * s; }
  float Y(float y) const { return (y + y0) * s; }
  void Line(float x1, float y1, float x2, float y2) const { c->Draw_Line(X(x1), Y(y1), X(x2), Y(y2), 0); }
  void Text(float x, float y, float h, const CString& t) const { c->Draw_Text(X(x), Y(y), h, 0, t.GetString()); }
  // A line from (x1, y1) to (x2, y2) with two strokes of length a (m) at its tip.
  void Arrow(float x1, float y1, float x2, float y2, float a) const {
    Line(x1, y1, x2, y2);
    const float L = std::hypot(x2 - x1, y2 - y1);
    // Without a length there is no direction to divide by, so the tip is left out.
    if (L < kTol) return;
    // The factor 0.7071 splits the stroke length evenly along and across the line, giving strokes
    // at 45 degrees. For an arrow to the right they end k behind the tip, one k below it and one k
    // above.
    const float ux = (x2 - x1) / L, uy = (y2 - y1) / L, k = 0.7071068f * a;
    Line(x2, y2, x2 - k * (ux - uy), y2 - k * (uy + ux));
    Line(x2, y2, x2 - k * (ux + uy), y2 - k * (uy - ux));
  }
};

CString F2(double v) { return CStringFormat("%.2f", v); }
}  // namespace

void CJPDTQ_JiSuan_GG::DrawTitle(CBase_SGT* c, float s, float t, float x0, float y0, const char* text) const {
  const CJPDTQ_GeGou* g = Lattice();
  if (!c || !g) return;
  // The title is first drawn on a canvas of its own, because its width has to be known to centre
  // it. It is then placed under the middle of the lattice, two text heights below the bottom edge.
  std::unique_ptr<CBase_SGT> title(NewMemDxf(c));
  title->SetCurStyle("HZ");
  title->SetCurColor(2);
  title->Draw_Text(0, 0, t, 0, text);
  const float w = title->GetFRect().Width();
  c->InsertDxf(title.get(), (g->Get_L_X() / 2 + x0) * s - w / 2, (y0 - g->Get_L_Y()) * s - 2 * t, 0, 1, 1);
}

namespace {
// Takes a position in the member list, not a segment number, since lines and members are in the
// same order. An index out of range or an unknown node gives the zero-length default.
Ends MemberEnds(const CFemDataEasy2D& d, size_t i) {
  Ends e;
  if (i >= d.m_cLine.size()) return e;
  const CJsLine* l = d.m_cLine[i];
  auto node = [&](int id) -> const CJsNode* {
    // Nodes are normally stored with ID n at place n - 1, so this is tried before the search. An
    // ID of 0 wraps to a huge index and fails the size test.
    const auto k = static_cast<size_t>(id - 1);
    if (k < d.m_cNode.size() && d.m_cNode[k]->m_nID == id) return d.m_cNode[k];
    for (const CJsNode* n : d.m_cNode)
      if (n->m_nID == id) return n;
    return nullptr;
  };
  const CJsNode *a = node(l->m_nNodeID[0]), *b = node(l->m_nNodeID[1]);
  if (!a || !b) return e;
  e.xa = static_cast<float>(a->m_fx), e.ya = static_cast<float>(a->m_fy);
  e.xb = static_cast<float>(b->m_fx), e.yb = static_cast<float>(b->m_fy);
  return e;
}
}  // namespace

// Lays out the sheet in four rows, with y0 as the top edge of a lattice: sketch and pressure, load
// diagrams, characteristic results, design results. Nothing is drawn without a canvas, as in the
// design pass.
int CJPDTQ_JiSuan_GG::Draw_JieGuoTu_GG() {
  CBase_SGT* c = m_pSGT;
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData) return 0;
  // The lower limit keeps the scale finite for a lattice without height.
  const float LX = g->Get_L_X(), LY = std::max(g->Get_L_Y(), 0.01f);
  // The lattice is drawn 5000 units high: at 10 m, s is 500 units per metre and titles are 500 or
  // 250 high. Frames with fewer columns get the smaller titles.
  const float s = 5000 / LY, t = m_nC >= 5 ? s : s / 2;
  // E is the pitch of three diagrams in a row, F that of four in the same total width. With LX = 9
  // m, E is 14 m and F is 11.75 m.
  const float E = LX + 5, F = (3 * E + 5) / 4;
  Draw_JianTu_GG(c, s, t, (3 * E - 5) / 4 - LX / 2, LY);
  // The curve is 3000 units wide, so taking off 1500 / s centres it at three quarters of the row,
  // as the sketch is centred at one quarter.
  Draw_TuYaLi_Tu(c, s, t, (3 * E - 5) * 3 / 4 - 1500 / s, 0);
  Draw_ZhongLi_GG(c, s, t, 0, -5);
  Draw_FenPei_TYL_GG(c, s, t, F, -5);
  float x = 2 * F;
  // The place moves on only when this diagram is drawn, so water on the face alone takes the third
  // place instead of leaving a hole.
  if (g->IsJinShui() && m_bZH_ShuiYaLi) Draw_FenPei_HZ_GG(5, c, s, t, x, -5), x += F;
  if (g->IsJinShui() && m_bMianShui) Draw_FenPei_HZ_GG(6, c, s, t, x, -5);
  const float Y1 = -(LY + 10), Y2 = Y1 - (LY + 5);
  // Displacements and reactions are shown with all factors 1, followed by moments the same way;
  // the last row has moment, shear and torsion with the design factors.
  Draw_WeiYi_GG(c, s, t, 0, Y1, 0);
  Draw_ZhiFanLi_GG(c, s, t, E, Y1);
  Draw_NeiLi_GG(c, s, t, 2 * E, Y1, 2, 0);
  Draw_NeiLi_GG(c, s, t, 0, Y2, 2, 1);
  Draw_NeiLi_GG(c, s, t, E, Y2, 0, 1);
  Draw_NeiLi_GG(c, s, t, 2 * E, Y2, 1, 1);
  return 1;
}

// Labels each member with its place in the list and its length, and below that its section. The
// number counts only members that exist, so the numbering has no gaps when an overhang is missing.
int CJPDTQ_JiSuan_GG::Draw_JianTu_GG(CBase_SGT* c, float s, float t, float x0, float y0) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  const Pen p{c, s, x0, y0};
  c->Push_ENV();
  for (size_t i = 0; i < m_pFemData->m_cLineGJ.size(); ++i) {
    const int seg = m_pFemData->m_cLineGJ[i]->m_nID;
    const Ends e = MemberEnds(*m_pFemData, i);
    const bool v = IsShu(seg);
    float b = 0, h = 0;
    Get_BH(b, h, seg);
    const float L = e.L();
    const float lx = v ? e.xa + 0.05f : e.xa + 0.2f * L, ly = v ? e.ya - 0.5f * L : e.ya + 0.1f;
    c->SetCurColor(4);
    p.Text(lx, ly, 50, CStringFormat("%d(%.2f)", static_cast<int>(i) + 1, L));
    c->SetCurColor(7);
    // The line is drawn at a fifth of the beam's true width, so that it lies inside the outline
    // drawn before.
    c->Draw_Pline(p.X(e.xa), p.Y(e.ya), p.X(e.xb), p.Y(e.yb), b * s * 0.2f, b * s * 0.2f);
    c->SetCurColor(3);
    c->Draw_Text(p.X(lx), p.Y(v ? ly : e.ya + 0.05f) - 100, 50, 0, CStringFormat("%.2f*%.2f", b, h).GetString());
  }
  c->Pop_ENV();
  DrawTitle(c, s, t, x0, y0, "计算简图(梁号(跨度) 截面宽*截面高)");
  return 1;
}

// Needs at least two pressure points, since the height range is taken from the last and the first.
int CJPDTQ_JiSuan_GG::Draw_TuYaLi_Tu(CBase_SGT* c, float s, float t, float x0, float y0) {
  const CJPDTQ_GeGou* g = Lattice();
  const int n = std::clamp(m_nTYL, 0, kMaxTYL);
  if (!c || !g || n < 2) return 0;
  // The diagram shows the pressure on the wall back, not its share normal to the face the
  // frame was loaded with: the projection is undone on copies.
  const float ex = std::fabs(m_fEx) < kTol ? kTol : m_fEx, th = std::atan(g->m_fPoDu);
  const float c2 = std::cos(th), c12 = std::cos(th + std::atan(m_fEy / ex)) * c2;
  // Where the projection factor is practically zero it cannot be undone, and the curve is drawn as
  // zero.
  const float k = std::fabs(c12) < kTol ? 0.0f : 1 / c12;
  std::vector<float> h(n), p1(n), p2(n), zero(n, 0.0f);
  float A = 1;
  for (int i = 0; i < n; ++i) {
    // This is the reverse of TouYing_TuYaLiFenBu: with a cosine of 0.8 and no vertical force, -5 m
    // goes back to -4 m and 12.8 to 20 kPa.
    h[i] = m_fTYL_Y[i] * c2, p1[i] = m_fTYL_Shang[i] * k, p2[i] = m_fTYL_Xia[i] * k;
    A = std::max({A, std::fabs(p1[i]), std::fabs(p2[i])});
  }
  // The scale is symmetric about zero with a fifth of margin. Because A starts at 1, a wall
  // without pressure still gets a range that is not empty.
  const float lo = -A - 0.2f * A, hi = A + 0.2f * A;
  c->Push_ENV();
  c->SetCurColor(7);
  c->Draw_Curve2(x0 * s, y0 * s, n, h.data(), p1.data(), p2.data(), h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4,
                 "高度(m)", "", 1, 1, 1);
  // A second curve of zeros over the same range draws the base line the pressure is read from.
  c->Draw_Curve2(x0 * s, y0 * s, n, h.data(), zero.data(), zero.data(), h[n - 1], h[0], lo, hi, 5000, 3000, 10, 4,
                 "", "", 1, 1, 1);
  std::unique_ptr<CBase_SGT> title(NewMemDxf(c));
  title->SetCurStyle("HZ");
  title->SetCurColor(7);
  title->Draw_Text(0, 0, t, 0, "土压力分布(kPa)");
  c->InsertDxf(title.get(), x0 * s + 1500 - title->GetFRect().Width() / 2, y0 * s - 2 * t - 500, 0, 1, 1);
  c->Pop_ENV();
  return 1;
}

int CJPDTQ_JiSuan_GG::Draw_ZhongLi_GG(CBase_SGT* c, float s, float t, float x0, float y0) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  // The scale comes from the loads of all cases, with 100 as the least maximum. Self-weight thus
  // stays small beside large pressures: -2.5 kN/m at Q = 100 is drawn 0.125 m from the member.
  double Q = 100;
  for (const CJsLineGouJian* m : m_pFemData->m_cLineGJ)
    for (const CJsLineLoad* q : m->m_cLoad) Q = std::max(Q, std::fabs(q->m_fP[1]));
  const Pen p{c, s, x0, y0};
  c->Push_ENV();
  for (size_t i = 0; i < m_pFemData->m_cLineGJ.size(); ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[i];
    const Ends e = MemberEnds(*m_pFemData, i);
    const bool v = IsShu(m->m_nID);
    for (const CJsLineLoad* q : m->m_cLoad) {
      // Case 1 is self-weight; the members carry the pressure cases in the same list.
      if (q->m_nGongKuangHao != 1 || std::fabs(q->m_fP[1]) <= kTol) continue;
      const auto d = static_cast<float>(q->m_fP[1] / Q * 5);
      float xa, ya, xb, yb;
      e.At(0, d, v, xa, ya), e.At(1, d, v, xb, yb);
      c->SetCurColor(3);
      p.Line(xa, ya, xb, yb);
      for (int k = 0; k <= 10; ++k) {
        float x1, y1, x2, y2;
        e.At(k / 10.0f, 0, v, x1, y1), e.At(k / 10.0f, d, v, x2, y2);
        p.Arrow(x1, y1, x2, y2, 0.02f);
      }
      float tx, ty;
      e.At(0.4f, d, v, tx, ty);
      c->SetCurColor(4);
      p.Text(v ? tx - 0.4f : tx, v ? ty : ty + 0.2f, 50, F2(q->m_fP[1]));
    }
  }
  c->Pop_ENV();
  DrawTitle(c, s, t, x0, y0, "自重的荷载图(kN/m)");
  return 1;
}

int CJPDTQ_JiSuan_GG::Draw_FenPei_TYL_GG(CBase_SGT* c, float s, float t, float x0, float y0) {
  return Draw_FenPei_HZ_GG(2, c, s, t, x0, y0);
}

// Draws the loads of one case lc, at most 1 m away from the member, since Q is the largest
// ordinate of all cases. Diagrams of different cases can therefore be compared by size.
int CJPDTQ_JiSuan_GG::Draw_FenPei_HZ_GG(int lc, CBase_SGT* c, float s, float t, float x0, float y0) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  double Q = 0.0001;
  size_t most = 0;
  for (const CJsLineGouJian* m : m_pFemData->m_cLineGJ) {
    for (const CJsLineLoad* q : m->m_cLoad) Q = std::max({Q, std::fabs(q->m_fP[1]), std::fabs(q->m_fP[2])});
    // The arrows thin out by what a member carries in all, its self-weight and every case
    // together, so each load diagram of one frame is drawn alike.
    most = std::max(most, m->m_cLoad.size());
  }
  // More than three loads on any member give four arrows per piece of a vertical beam instead of
  // eleven. Horizontal beams keep eleven.
  const int div = most > 3 ? 3 : 10;
  const float bottom = -g->Get_L_Y();
  const Pen p{c, s, x0, y0};
  c->Push_ENV();
  for (size_t i = 0; i < m_pFemData->m_cLineGJ.size(); ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[i];
    const Ends e = MemberEnds(*m_pFemData, i);
    const float L = std::max(e.L(), kTol);
    const bool v = IsShu(m->m_nID);
    // Counts the loads of this case only, in the order AddJsLineLoad added them; the first three
    // pieces of a horizontal beam belong to one panel.
    int piece = 0;
    for (const CJsLineLoad* q : m->m_cLoad) {
      if (q->m_nGongKuangHao != lc) continue;
      const auto q1 = static_cast<float>(q->m_fP[1]), q2 = static_cast<float>(q->m_fP[2]);
      // Start and length are stored in metres and become fractions of the member. A piece from 1 m
      // over 2 m on a 4 m beam runs from 0.25 to 0.75.
      const float u1 = static_cast<float>(q->m_fP[3]) / L, u2 = u1 + static_cast<float>(q->m_fP[4]) / L;
      // The counter moves on before pieces without load are skipped, so the later ones still land
      // on the right side.
      const int index = piece++;
      if (!v) {
        // The pieces of the panel above a beam on one side, those of the panel below on the other.
        const float side = index < 3 ? 1.0f : -1.0f, d = side * (q1 + q2) / 2 / static_cast<float>(Q);
        if (std::fabs(q1) <= kTol) continue;
        float xa, ya, xb, yb;
        e.At(u1, d, false, xa, ya), e.At(u2, d, false, xb, yb);
        c->SetCurColor(3);
        p.Line(xa, ya, xb, yb);
        for (int k = 0; k <= 10; ++k) {
          float x1, y1, x2, y2;
          const float u = u1 + (u2 - u1) * static_cast<float>(k) / 10;
          e.At(u, 0, false, x1, y1), e.At(u, d, false, x2, y2);
          p.Arrow(x1, y1, x2, y2, 0.02f);
        }
        float tx, ty;
        e.At(u1 + 0.4f * (u2 - u1), d, false, tx, ty);
        c->SetCurColor(4);
        p.Text(tx, ty + (side > 0 ? 0.1f : -0.3f), 50, F2((q1 + q2) / 2));
      } else {
        // The two ends are scaled separately, because the load on a vertical beam varies along the
        // piece; a horizontal beam shows the mean of its piece.
        const float d1 = q1 / static_cast<float>(Q), d2 = q2 / static_cast<float>(Q);
        float xa, ya, xb, yb;
        e.At(u1, d1, true, xa, ya), e.At(u2, d2, true, xb, yb);
        c->SetCurColor(3);
        p.Line(xa, ya, xb, yb);
        for (int k = 0; k <= div; ++k) {
          const float w = static_cast<float>(k) / static_cast<float>(div), u = u1 + (u2 - u1) * w;
          float x1, y1, x2, y2;
          e.At(u, 0, true, x1, y1), e.At(u, d1 + (d2 - d1) * w, true, x2, y2);
          p.Arrow(x2, y2, x1, y1, 0.02f);
        }
        c->SetCurColor(4);
        // The starting value is written once per member, at its first piece. End values appear
        // only at the bottom edge of the lattice, which keeps the inner crossings readable.
        if (index == 0) p.Text(xa, ya + (g->m_Ban.m_bHaveBan ? 0.0f : 0.3f), 50, F2(q1));
        if (std::fabs(yb - bottom) < 0.1f) p.Text(xb, yb - 0.3f, 50, F2(q2));
      }
    }
  }
  c->Pop_ENV();
  const char* title = lc == 2   ? "土压力的荷载图(kN/m)"
                      : lc == 5 ? "背侧水压力的荷载图(kN/m)"
                      : lc == 6 ? "面侧水压力的荷载图(kN/m)"
                                : "未知荷载的荷载图(kN/m)";
  DrawTitle(c, s, t, x0, y0, title);
  return 1;
}

int CJPDTQ_JiSuan_GG::Draw_YuJiaLi_GG(CBase_SGT* c, float s, float, float x0, float y0) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  const Pen p{c, s, x0, y0};
  const float th = std::atan(g->m_fPoDu);
  c->Push_ENV();
  for (const CJsNode* n : m_pFemData->m_cNode) {
    // Only held nodes have an anchor; the ends of the overhangs are passed over.
    if (!n->m_eYS[0]) continue;
    const int row = (n->m_nID - 1) / (m_nC + 3);
    const CJP_MaoGanItem& a = g->m_MaoGan[std::clamp(row - 1, 0, CJPDTQ_MaoGan_Base::kMaxMaoGan - 1)];
    const auto x = static_cast<float>(n->m_fx), y = static_cast<float>(n->m_fy);
    c->SetCurColor(4);
    // The same normal part of the prestress that AddJsNodeLoad puts on the frame, here without its
    // minus sign.
    p.Text(x, y, 100, F2(a.m_fYuJiaLi * std::cos(a.m_fJiaoDu * kPi / 180 - th)));
    c->SetCurColor(1);
    p.Arrow(x, y - 0.8f, x, y, 0.2f);
  }
  c->SetCurStyle("HZ"), c->SetCurColor(2);
  c->Draw_Text((x0 + 0.3f * g->Get_L_X()) * s, (y0 - g->Get_L_Y() - 1) * s, s / 2, 0, "预加力分布图(kN)");
  c->Pop_ENV();
  return 1;
}

// Shows the support reactions with all factors 1. The sign is turned as in JiSuan_MaoGanLi, so a
// positive number pulls on the anchor, but the prestress is not included: a row with 145 there can
// show 55 here.
int CJPDTQ_JiSuan_GG::Draw_ZhiFanLi_GG(CBase_SGT* c, float s, float t, float x0, float y0) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData || !m_pFem) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  const double all[kCases] = {1, 1, 1, 1, 1, 1};
  Combine(all);
  const Pen p{c, s, x0, y0};
  c->Push_ENV();
  for (const CJsNode* n : m_pFemData->m_cNode) {
    if (!n->m_eYS[0]) continue;
    double r[6] = {};
    m_pFem->GetNodeZhiFanLi(n->m_nID, r);
    const auto x = static_cast<float>(n->m_fx), y = static_cast<float>(n->m_fy);
    c->SetCurColor(4);
    p.Text(x + 0.1f, y + 0.1f, 0.2f * s, F2(-r[0]));
    c->SetCurColor(1);
    p.Arrow(x, y, x + 0.8f, y - 0.8f, 0.2f);
  }
  c->Pop_ENV();
  DrawTitle(c, s, t, x0, y0, "支座反力图(标准值)(kN)");
  return 1;
}

int CJPDTQ_JiSuan_GG::Draw_WeiYi_GG(CBase_SGT* c, float s, float t, float x0, float y0, int comb) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData || !m_pFem) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  // With comb zero the factors stay at 1 and the values are characteristic; otherwise
  // DesignFactors replaces them.
  double f[kCases] = {1, 1, 1, 1, 1, 1};
  if (comb) DesignFactors(f);
  Combine(f);
  // The largest displacement is drawn 1 m long. The small starting value avoids dividing by zero
  // when nothing moves.
  double D = 0.0001;
  for (const CJsLineGouJian* m : m_pFemData->m_cLineGJ)
    if (!m->m_bVirtual) D = std::max(D, std::fabs(m->GetMaxDisp()));
  const Pen p{c, s, x0, y0};
  // Members before this place in the list are horizontal. This holds because AddJsLine adds the
  // horizontal ones first and leaves out the missing overhangs that this count also leaves out.
  const int nx = Get_Num_Liang_X();
  c->Push_ENV();
  for (size_t i = 0; i < m_pFemData->m_cLineGJ.size(); ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[i];
    if (m->m_bVirtual) continue;
    const Ends e = MemberEnds(*m_pFemData, i);
    const bool v = static_cast<int>(i) >= nx;
    // Left of a vertical member, above a horizontal one.
    const float side = v ? -1.0f : 1.0f;
    auto w = [&](double u) {
      double r = 0;
      m->GetMidWeiYi(&r, nullptr, u, 0);
      return r;
    };
    // The end values are sampled just inside the member rather than exactly at 0 and 1; the curve
    // below is clamped to the same limits, so it meets the end strokes.
    const double u3[3] = {0.00001, 0.5, 0.99999}, w3[3] = {w(u3[0]), w(u3[1]), w(u3[2])};
    c->SetCurColor(1);
    for (int k : {0, 2}) {
      float x1, y1, x2, y2;
      e.At(static_cast<float>(u3[k]), 0, v, x1, y1);
      e.At(static_cast<float>(u3[k]), side * static_cast<float>(w3[k] / D), v, x2, y2);
      p.Line(x1, y1, x2, y2);
    }
    const float at[3] = {0.25f, 0.5f, 0.75f};
    c->SetCurColor(4);
    for (int k = 0; k < 3; ++k) {
      float x, y;
      e.At(at[k], 0, v, x, y);
      // Displacements come in metres and are labelled in millimetres, as the title says: 0.0032 is
      // written as 3.20.
      p.Text(v ? x - 0.4f : x, v ? y : y + 0.2f, 50, F2(w3[k] * 1000));
    }
    c->SetCurColor(1);
    float px = 0, py = 0;
    for (int k = 0; k <= 10; ++k) {
      const double u = std::clamp(k / 10.0, 0.00001, 0.99999);
      float x, y;
      e.At(static_cast<float>(u), side * static_cast<float>(w(u) / D), v, x, y);
      if (k) p.Line(px, py, x, y);
      px = x, py = y;
    }
  }
  c->Pop_ENV();
  DrawTitle(c, s, t, x0, y0, comb ? "位移图(设计值)(mm)" : "位移图(标准值)(mm)");
  return 1;
}

// Draws shear for kind 0, torsion for 1 and bending moment for 2; any other kind draws nothing and
// returns 0. comb chooses between characteristic and design factors as in Draw_WeiYi_GG.
int CJPDTQ_JiSuan_GG::Draw_NeiLi_GG(CBase_SGT* c, float s, float t, float x0, float y0, int kind, int comb) {
  CJPDTQ_GeGou* g = Lattice();
  if (!c || !g || !m_pFemData || !m_pFem || kind < 0 || kind > 2) return 0;
  g->Draw_Liang_GeGou(0, s, c, x0, y0);
  double f[kCases] = {1, 1, 1, 1, 1, 1};
  if (comb) DesignFactors(f);
  Combine(f);
  // Starts far below any real force, so the first member that is not virtual sets the maximum.
  double F = -1e300;
  for (const CJsLineGouJian* m : m_pFemData->m_cLineGJ)
    if (!m->m_bVirtual) F = std::max(F, m->GetMaxNeiLi(kind + 5));
  // A diagram of next to nothing is drawn flat rather than blown up.
  if (F < 0.005) F = 1.0;
  const Pen p{c, s, x0, y0};
  const int nx = Get_Num_Liang_X();
  c->Push_ENV();
  for (size_t i = 0; i < m_pFemData->m_cLineGJ.size(); ++i) {
    const CJsLineGouJian* m = m_pFemData->m_cLineGJ[i];
    if (m->m_bVirtual) continue;
    const Ends e = MemberEnds(*m_pFemData, i);
    const bool v = static_cast<int>(i) >= nx;
    // Right of a vertical member, below a horizontal one.
    const float side = v ? 1.0f : -1.0f;
    auto q = [&](double u) {
      // The solver returns all three forces at fraction u, and kind picks the one wanted.
      double r[3] = {};
      m->GetMidNeiLi(r, u);
      return r[kind];
    };
    const double u3[3] = {0.0001, 0.5, 0.9999}, v3[3] = {q(u3[0]), q(u3[1]), q(u3[2])};
    c->SetCurColor(1);
    for (int k : {0, 2}) {
      float x1, y1, x2, y2;
      e.At(static_cast<float>(u3[k]), 0, v, x1, y1);
      e.At(static_cast<float>(u3[k]), side * static_cast<float>(v3[k] / F), v, x2, y2);
      p.Line(x1, y1, x2, y2);
    }
    const float at[3] = {0.25f, 0.5f, 0.75f};
    c->SetCurColor(4);
    for (int k = 0; k < 3; ++k) {
      float x, y;
      e.At(at[k], 0, v, x, y);
      // On vertical members the label has the opposite sign of the value that places the curve.
      // With F = 24 a moment of 12 is drawn 0.5 m to the right and labelled -12.00.
      p.Text(v ? x - 0.4f : x, v ? y : y + 0.2f, 50, F2(v ? -v3[k] : v3[k]));
    }
    c->SetCurColor(1);
    float px = 0, py = 0;
    for (int k = 0; k <= 10; ++k) {
      // Ten straight pieces approximate the curve, with the ends held at the same fractions as the
      // end strokes so that the outline closes.
      const double u = std::clamp(k / 10.0, 0.0001, 0.9999);
      float x, y;
      e.At(static_cast<float>(u), side * static_cast<float>(q(u) / F), v, x, y);
      if (k) p.Line(px, py, x, y);
      px = x, py = y;
    }
  }
  c->Pop_ENV();
  static const char* titles[3][2] = {{"剪力图(标准值)(kN)", "剪力图(设计值)(kN)"},
                                     {"扭矩图(标准值)(kN.m)", "扭矩图(设计值)(kN.m)"},
                                     {"弯矩图(标准值)(kN.m)", "弯矩图(设计值)(kN.m)"}};
  DrawTitle(c, s, t, x0, y0, titles[kind][comb ? 1 : 0]);
  return 1;
}
