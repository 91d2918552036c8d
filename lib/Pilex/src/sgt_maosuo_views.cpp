// Views of the anchor-cable sheet: the anchor block's design and mesh views,
// the anchor-head elevation, the bearing plate and the two cable supports.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "codebook/pen.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_maosuo.h"
#include "sgt_io.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr char kDia = static_cast<char>(0x82);  // the drawing font's diameter sign

// Angles are kept in degrees throughout, as the pen's arcs take them. Results of acos and atan2
// therefore have to be turned back into degrees before use.
float Rad(float deg) { return deg * kPi / 180; }
float Sind(float deg) { return std::sin(Rad(deg)); }
float Cosd(float deg) { return std::cos(Rad(deg)); }
float Tand(float deg) { return std::tan(Rad(deg)); }

// A negative block size read from the model is taken as 1 mm.
float Size(float v) { return v < 0 ? 1.0f : v; }

// Dimension p1 -> p2 with its line through the text point; null text = measured.
void Dim(CPenSGT* pen, float x1, float y1, float x2, float y2, float tx, float ty, const char* text = nullptr) {
  pen->Draw_AlignedDim(0, x1, y1, x2, y2, tx, ty, "TC", text);
}

// The note lines under a view and its title below everything drawn so far.
void Notes(CPenSGT* pen, const std::vector<CString>& lines) {
  if (lines.empty()) return;
  // The extent is read once, before any line is written, so each line sits a fixed 6 below the one
  // before. In these rectangles top is the lower edge of the drawing and bottom the upper one.
  const CFRect R = pen->GetFRect();
  const float g6 = pen->GetAbsLength(6);
  pen->SetJTState(1);
  pen->SetCurColor("0");
  for (size_t i = 0; i < lines.size(); ++i)
    pen->Draw_Text(1, R.left + g6, R.top - g6 * static_cast<float>(i + 1), 0, lines[i].GetString(), "BL");
  pen->SetCurColor("1");
  pen->SetJTState(0);
}

// Reads the extent afresh and writes 10 below it, so it has to be called last; anything drawn
// under the view afterwards could run into the title.
void Title(CPenSGT* pen, const char* title) {
  const CFRect R = pen->GetFRect();
  pen->Draw_DrawingName((R.left + R.right) / 2, R.top - pen->GetAbsLength(10), title, true, 'B');
}

std::vector<int> Spacings(const CString& text) {
  return pilex::SgtCableText::Values(text);
}

float Sum(const std::vector<int>& v) {
  float s = 0;
  for (int e : v) s += static_cast<float>(e);
  return s;
}

// Bar drawn by length and angle, as the pen's bar polyline takes it.
void Bar(CPenSGT* pen, float d, float x, float y, float length, float angle) {
  pen->Draw_PLineSteel(d, x, y, length, angle, 0, 0, 0, 0, 1, 0, 2);
}

// A 45 degree tick centred on the point, reaching M to each side, which marks the bars a leader
// refers to.
void Slash(CPenSGT* pen, float x, float y, float M) { pen->Draw_Line(6, x - M, y - M, x + M, y + M, true); }

}  // namespace

// Shortens a long radius line from its centre end. The start moves r - lead / 2 along the ray and
// r becomes lead / 2, so the outer end stays put: r = 100 and lead = 40 move the start by 80 and
// leave 20. With flag 0, or r not above lead, the arguments stay untouched and 0 is returned.
int CZM_SGT_MaoSuo::Draw_Get_XcYc(float& x, float& y, float& r, float lead, float angle, int flag) {
  if (flag == 0 || !(r > lead)) return 0;
  const float d = r - lead / 2;
  x += d * Cosd(angle), y += d * Sind(angle);
  r = lead / 2;
  return 1;
}

// Draws a radius arrow with its "R" text. The returned 0 is the same whether or not anything was
// drawn, so it tells a caller nothing. Most callers here pass lead equal to r, which rules out
// shortening; the large arc in Draw_ZhiJia passes less.
int CZM_SGT_MaoSuo::Draw_Dim_Radius(CPenSGT* pen, float x, float y, float r, float angle, float factor, float lead,
                                    int decimals, int, int moveFlag, int mode) {
  if (!pen) return 0;
  const float ex = x + r * Cosd(angle), ey = y + r * Sind(angle);
  pilex::SgtPenState state(pen);
  pen->SetCurLayer("VR_DIM");
  pen->SetCurLType("BYLAYER");
  pen->SetDimColor("BYLAYER");
  pen->SetExtDataTuSu(8, 1);
  // Begin and End bracket the whole dimension. The one early return lies above this line, so the
  // pair is always closed.
  pen->BeginAddExtDataTuSu();
  // The shortening works on copies, because the text must still show the full radius r.
  float sx = x, sy = y, rr = r;
  const int moved = mode == 1 ? Draw_Get_XcYc(sx, sy, rr, lead, angle, moveFlag) : 0;
  CString text;
  // Here decimals is a plain switch: any nonzero value gives one decimal place.
  if (decimals) text.Format("R%.1f", r);
  else text.Format("R%.f", r);
  // The factor multiplies finished coordinates, so it scales the position about the origin as well
  // as the size. The printed radius is not scaled.
  const float f = factor;
  pen->SetCurColor("3");
  pen->Draw_Line(6, sx * f, sy * f, ex * f, ey * f, true);
  // The two strokes of the arrowhead run back from the outer end, 5 degrees to each side and a
  // fifth of the drawn length.
  for (float s : {5.0f, -5.0f})
    pen->Draw_Line(6, (ex - 0.2f * rr * Cosd(angle + s)) * f, (ey - 0.2f * rr * Sind(angle + s)) * f, ex * f, ey * f,
                   true);
  if (moved) {
    const float u = rr / 5;
    // A shortened line gets a kink at its start: out by u at 25 degrees to the ray, then back by 2
    // * u parallel to it, to show that the true centre lies further off.
    const float kx = sx + u * Cosd(angle + 25), ky = sy + u * Sind(angle + 25);
    pen->Draw_Line(6, sx * f, sy * f, kx * f, ky * f, true);
    pen->Draw_Line(6, kx * f, ky * f, (kx - 2 * u * Cosd(angle)) * f, (ky - 2 * u * Sind(angle)) * f, true);
    pen->SetCurColor("0");
    pen->Draw_Text(4, (sx + u * Cosd(angle)) * f, (sy + u * Sind(angle)) * f, angle, text.GetString(), "BL");
  } else {
    pen->SetCurColor("0");
    pen->Draw_Text(4, (sx + ex) / 2 * f, (sy + ey) / 2 * f, angle, text.GetString(), "BL");
  }
  pen->EndAddExtDataTuSu();
  return 0;
}

// Draws the block seen square to its top face, centred on x0, y0: the W by H top face inside, the
// larger base outline around it, and four edges joining their corners.
int CZM_SGT_MaoSuo::Draw_TY_Maodun(CPenSGT* pen, float x0, float y0) const {
  if (!pen || !m_pModel) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fBiLi);
  const CZM_MaoDun& md = m_pModel->m_MaoDun;
  // The corner formulas divide by H: a block without that size is drawn 1 mm high.
  const float W = Size(md.m_fA), H = md.m_fB == 0 ? 1.0f : Size(md.m_fB), T = m_fH1, th = m_fQingJiao;
  // The block is T deep at the upper edge of the top face and G at the lower edge, deeper because
  // the face is tilted. With H = 400, th = 30 and T = 100, G is 300. Draw_LM_Maodun uses the same
  // two depths.
  const float G = H * Sind(th) + T;
  const float E = T * Tand(th) + T * Tand(m_fAlpha1);
  const float F = G * Tand(m_fAlpha2) - T * Tand(th);
  // Turns the two depths into lengths along the anchor axis. The tilt has to stay below 90
  // degrees, where the cosine reaches zero.
  const float Tc = T / Cosd(th), Gc = G / Cosd(th);
  const float KA1 = Tc * Tand(m_fJiaoA), KA2 = Gc * Tand(m_fJiaoA);
  const float KB1 = Tc * Tand(m_fJiaoB), KB2 = Gc * Tand(m_fJiaoB);
  struct P {
    float x, y;
  };
  // The side offset is KB2 level with the lower edge of the top face and KB1 level with the upper
  // one. The line through both is carried on to E above the face: with H = 400 and E = 100 the
  // factor is 1.25.
  const P p1{W / 2 + KB2 + (KB1 - KB2) * (H + E) / H, H / 2 + E};
  const P p2{W / 2 + KB2 - (KB1 - KB2) * (H + F) / H, -(H / 2 + F)};
  const P p3{-W / 2 - KA2 - (KA1 - KA2) * (H + E) / H, H / 2 + E};
  const P p4{-W / 2 - KA2 + (KA1 - KA2) * (H + F) / H, -(H / 2 + F)};
  // Adds the origin in one place, so the corner points can stay relative to the centre of the top
  // face.
  auto line = [&](float ax, float ay, float bx, float by) { pen->Draw_Line(6, x0 + ax, y0 + ay, x0 + bx, y0 + by, true); };
  pen->SetJTState(1);
  pen->SetCurColor("2");
  line(W / 2, H / 2, -W / 2, H / 2), line(-W / 2, H / 2, -W / 2, -H / 2);
  line(-W / 2, -H / 2, W / 2, -H / 2), line(W / 2, -H / 2, W / 2, H / 2);
  line(p3.x, p3.y, p4.x, p4.y), line(p4.x, p4.y, p2.x, p2.y), line(p2.x, p2.y, p1.x, p1.y), line(p1.x, p1.y, p3.x, p3.y);
  line(p3.x, p3.y, -W / 2, H / 2), line(p4.x, p4.y, -W / 2, -H / 2);
  line(p2.x, p2.y, W / 2, -H / 2), line(p1.x, p1.y, W / 2, H / 2);
  pen->Draw_Circle(6, x0, y0, md.m_fd / 2, true);
  // Each letter goes midway between the top face and the nearer of the two outer corners on that
  // side, so a slanting outer edge cannot cut it off. C is the lower face and D the upper, as the
  // notes below assume.
  pen->Draw_Text(0, x0 + (std::max(p3.x, p4.x) - W / 2) / 2, y0, 0, "A", "BL");
  pen->Draw_Text(0, x0 + (W / 2 + std::min(p1.x, p2.x)) / 2, y0, 0, "B", "BL");
  pen->Draw_Text(0, x0, y0 + (std::max(p4.y, p2.y) - H / 2) / 2, 0, "C", "BL");
  pen->Draw_Text(0, x0, y0 + (H / 2 + std::min(p3.y, p1.y)) / 2, 0, "D", "BL");
  pen->SetJTState(0);
  // Offsets grow with the scale, so the dimension lines keep their distance on paper.
  const float Z = 4 * m_fBiLi;
  Dim(pen, x0 + p4.x, y0 + p4.y - 2 * Z, x0 + p2.x, y0 + p2.y - 2 * Z, x0 + p2.x, y0 + p2.y - 3 * Z);
  Dim(pen, x0 + p3.x, y0 + p3.y + 2 * Z, x0 + p1.x, y0 + p1.y + 2 * Z, x0 + p1.x, y0 + p1.y + 3 * Z);
  CString n1, n2;
  // Angles less than 0.001 degrees apart share one note; otherwise each face is given its own
  // figure.
  if (std::fabs(m_fJiaoA - m_fJiaoB) < 0.001f) n1.Format("锚墩的A 和 B面与顶面夹角为%.0f(度),", m_fJiaoA);
  else n1.Format("锚墩的A面与顶面夹角为%.0f(度), B面与顶面夹角为%.0f(度),", m_fJiaoA, m_fJiaoB);
  if (std::fabs(m_fAlpha1 - m_fAlpha2) < 0.001f) n2.Format("锚墩的C 和 D面与水平面夹角为%.0f(度).", m_fAlpha2);
  else n2.Format("锚墩的C面与水平面夹角为%.0f, D面与水平面夹角为%.0f(度).", m_fAlpha2, m_fAlpha1);
  // Notes has to run before Title, because Title looks for the lowest point drawn so far and would
  // otherwise land on the notes.
  Notes(pen, {n1, n2});
  Title(pen, "锚墩设计图");
  return 1;
}

// Draws the mesh face on: L1 spaces the upright bars along x and L2 the level bars along y. The
// marks follow the same rule as Form_MaodunRows, so a change of marking has to be made in both.
int CZM_SGT_MaoSuo::Draw_PJ_MaoDun(CPenSGT* pen, float x0, float y0) const {
  if (!pen) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fXiangTuBiLi);
  const float b = m_nGangJinDengJi <= 1 ? 10.0f : 20.0f;
  // Adjusts the bar size by the ratio of the detail scale to the main one: b = 20 at scales 20 and
  // 50 gives 8. The same q serves as overhang and as inset of the corner dots.
  const float q = b * m_fXiangTuBiLi / m_fBiLi;
  pen->m_fDotSteelSize = pen->m_fLineSteelSize = q;
  const std::vector<int> L1 = Spacings(m_strJianjuL1), L2 = Spacings(m_strJianjuL2);
  const int e1 = static_cast<int>(L1.size()), e2 = static_cast<int>(L2.size());
  const float S1 = Sum(L1), S2 = Sum(L2);
  // Each bar overhangs the outer bars of the other direction by q at both ends.
  float x = x0;
  // Gaps are one fewer than bars, so the loop runs once more than the list is long and the last
  // bar takes no further step. An empty list still gives one bar.
  for (int i = 0; i <= e1; ++i) {
    Bar(pen, b, x, y0 - q, S2 + 2 * q, 90);
    if (i < e1) x += static_cast<float>(L1[i]);
  }
  float y = y0;
  for (int i = 0; i <= e2; ++i) {
    Bar(pen, b, x0 - q, y, S1 + 2 * q, 0);
    if (i < e2) y += static_cast<float>(L2[i]);
  }
  const float U = pen->GetAbsLength(10);
  x = x0;
  // One dimension per gap, placed by the running sum of the gaps, as the bars were.
  for (int v : L1) {
    Dim(pen, x, y0 - U, x + v, y0 - U, x, y0 - U - U / 2);
    x += static_cast<float>(v);
  }
  y = y0;
  for (int v : L2) {
    Dim(pen, x0 + S1 + U, y, x0 + S1 + U, y + v, x0 + S1 + U + U / 2, y);
    y += static_cast<float>(v);
  }
  // Four dots, set in by q from the outer bars, show the erection bars end on. Their number is the
  // count of 4 in the schedule.
  pen->Draw_DotSteel(x0 + q, y0 + q, 0, 0, nullptr);
  pen->Draw_DotSteel(x0 + S1 - q, y0 + q, 0, 0, nullptr);
  pen->Draw_DotSteel(x0 + q, y0 + S2 - q, 0, 0, nullptr);
  pen->Draw_DotSteel(x0 + S1 - q, y0 + S2 - q, 0, 0, nullptr);
  // Read after the dimensions, so the welding note falls below them and the title in turn below
  // the note.
  const CFRect R = pen->GetFRect();
  pen->SetJTState(1);
  pen->SetCurColor("0");
  pen->Draw_Text(1, R.left, R.top - U, 0, "注: 钢筋网各节点间采用焊接连接.", "BL");
  pen->SetCurColor("1");
  pen->SetJTState(0);
  Title(pen, "锚墩钢筋图");

  const float T5 = pen->GetAbsLength(5), M = 0.4f * T5;
  const bool square = m_nWangKuanL1 == m_nWangKuanL2;
  if (e2 > 0) {
    // The half width is cut to a whole number: S1 = 905 gives 452.
    const float xc = x0 + static_cast<float>(static_cast<int>(S1) / 2);
    y = y0;
    for (int i = 0; i < e2; ++i) {
      Slash(pen, xc, y, M);
      y += static_cast<float>(L2[i]);
    }
    // The upright bars end q above the last level bar, so this length takes the leader T5 beyond
    // them.
    pen->Draw_LeaderDim(xc, y0, 0, 0, S2 + T5 + q, 90, "N1", "TR");
  }
  if (e1 > 0) {
    const float yc = y0 + static_cast<float>(static_cast<int>(S2) / 2);
    x = x0 + S1;
    // Works from the right-hand bar to the left, taking the gaps in reverse. The loop stops short
    // of the bar at x0, which gets its tick afterwards.
    for (int i = e1 - 1; i >= 0; --i) {
      Slash(pen, x, yc, M);
      x -= static_cast<float>(L1[i]);
    }
    Slash(pen, x0, yc, M);
    pen->Draw_LeaderDim(x0 + S1, yc, 0, 0, S1 + T5 + q, 180, square ? "N1" : "N2", "TL");
  }
  // The mesh uses up N1 alone when square and N1 and N2 otherwise, so the erection bars take the
  // next free mark, as in the schedule.
  const char* erect = square ? "N2" : "N3";
  const float l1[1] = {S1 - 2 * q}, l2[1] = {S2 - 2 * q};
  pen->Draw_LeaderSteelDim(x0 + S1 - q, y0 + q, -M, M, S1 + T5 - M, 180, 1, l1, erect, "TL", -1, 1, 0, "");
  pen->Draw_LeaderSteelDim(x0 + S1 - q, y0 + S2 - q, -M, -M, S1 + T5 - M, 180, 1, l2, erect, "TL", -1, 1, 0, "");
  return 1;
}

// Draws the mesh layers edge on, in the upright frame of Draw_LM_Maodun: x runs along the anchor
// axis and y over the height of the head face. The caller supplies the scale and the frame.
int CZM_SGT_MaoSuo::Draw_LMPJ_Maodun(CPenSGT* pen, float x0, float y0) const {
  if (!pen || !m_pModel) return 0;
  const float H = Size(m_pModel->m_MaoDun.m_fB);
  const std::vector<int> L2 = Spacings(m_strJianjuL2), layers = Spacings(m_strCengJu);
  const float S2 = Sum(L2);
  const float b = m_nGangJinDengJi <= 1 ? 10.0f : 20.0f;
  pen->m_fDotSteelSize = pen->m_fLineSteelSize = b;
  // Centres the mesh on the block height: H = 600 with bars over 500 leaves 50 at each end.
  const float ys = y0 + (H - S2) / 2;
  std::vector<float> xs;
  float x = x0;
  // Each value is the step to the next layer and the first is measured from the face, so values
  // and layers are equal in number: steps of 100, 200 and 200 put layers at 100, 300 and 500. The
  // schedule counts layers the same way.
  for (int v : layers) xs.push_back(x += static_cast<float>(v));
  for (float xi : xs) {
    Bar(pen, b, xi, ys, S2, 90);
    // The spacings are copied to floats because the dot routine is handed an array of float steps.
    // The dots stand b beside the bar they cross.
    std::vector<float> steps(L2.begin(), L2.end());
    pen->Draw_DotSteel(xi + b, ys, 90, static_cast<int>(steps.size()), steps.data());
  }
  // Without layers there is no first or last position to read, so the erection bars are left out.
  if (!xs.empty()) {
    // The erection bars run from the first layer to b past the last layer's dots.
    const float len = xs.back() - xs.front() + 2 * b;
    Bar(pen, b, xs.front(), ys + b, len, 0);
    Bar(pen, b, xs.front(), ys + S2 - b, len, 0);
  }
  const float g10 = pen->GetAbsLength(10), g5 = pen->GetAbsLength(5);
  x = x0;
  for (int v : layers) {
    Dim(pen, x, y0 - g10, x + v, y0 - g10, x, y0 - g10 - g5);
    x += static_cast<float>(v);
  }
  return 1;
}

// Draws the side view of the block and, turned into it, the anchor-head detail. It is not const
// because it stores the first anchor's inclination in m_fQingJiao, from which both parts take
// their tilt.
int CZM_SGT_MaoSuo::Draw_LM_Maodun(CPenSGT* pen, float x0, float y0) {
  if (!pen || !m_pModel) return 0;
  // Guards the read of m_MaoGan[0] below. Having no anchors counts as done here, so 1 is returned
  // with nothing drawn.
  if (m_pModel->m_nMaoGanNum <= 0) return 1;
  pilex::SgtPenState state(pen);
  const float s = m_fBiLi;
  pen->SetCurBiLi(s);
  const CZM_MaoDun& md = m_pModel->m_MaoDun;
  m_fQingJiao = m_pModel->m_MaoGan[0].m_fJiaoDu;
  const float th = m_fQingJiao, T = m_fH1;
  const float H = Size(md.m_fB), P = Size(md.m_fb), d = md.m_fd;
  const float G = H * Sind(th) + T, c1 = H * Cosd(th), tD = T * Tand(m_fAlpha1), tC = G * Tand(m_fAlpha2);
  // The base is the vertical at x0 and the block stands to its left. The head face runs from q1, G
  // out, to q2, T out. With H = 500, th = 30 and T = 100 these points are 250 apart across and 433
  // up, which gives back the length of 500.
  const float q1x = x0 - G, q1y = y0 + tC, q2x = x0 - T, q2y = y0 + tC + c1, top = y0 + tC + c1 + tD;
  auto g = [pen](float n) { return pen->GetAbsLength(n); };
  pen->AddXiangTu(3);
  pen->SetJTState(1);
  pen->SetCurColor("2");
  pen->Draw_Line(6, x0, y0 - g(5), x0, top + 1.5f * g(5), true);
  pen->Draw_Line(6, x0, y0, q1x, q1y, true);
  pen->Draw_Line(6, q1x, q1y, q2x, q2y, true);
  pen->Draw_Line(6, x0, top, q2x, q2y, true);
  pen->SetCurColor("0");
  // These level lines are one leg of the marked angle. At a zero angle they would coincide with
  // the block's own edge, so they are left out, and so are the angular dimensions.
  if (m_fAlpha1 > 0.00001f) pen->Draw_Line(6, q2x, q2y, x0, q2y, true);
  if (m_fAlpha2 > 0.00001f) pen->Draw_Line(6, q1x, q1y, x0, q1y, true);
  pen->SetJTState(0);
  const float D5 = 5 * s;
  Dim(pen, x0 + 2 * D5, y0, x0 + 2 * D5, top, x0 + 3 * D5, top);
  Dim(pen, x0, top + 2 * g(5), x0 - T, top + 2 * g(5), x0 - T, top + 3 * g(5));
  if (m_fAlpha1 > 0.00001f) pen->Draw_AngularDim(0, x0 - T, q2y, 0, m_fAlpha1, T / 2, T / 2, "TC", nullptr);
  if (m_fAlpha2 > 0.00001f) pen->Draw_AngularDim(0, q1x, q1y, -m_fAlpha2, m_fAlpha2, G / 2, G / 2, "TC", nullptr);

  // The detail along the anchor axis, drawn upright and turned into place.
  auto detail = std::make_unique<CPenSGT>(nullptr);
  // A borrowed pointer; detail keeps ownership, so dp must not be used after the reset below.
  CPenSGT* dp = detail.get();
  {
    // The inner block ends this state before detail is released, since it refers to that pen.
    pilex::SgtPenState ds(dp);
    dp->SetCurBiLi(s);
    dp->SetJTState(1);
    const float t = m_fDianBanHou, w = m_fMaoTouKuan, h = m_fMaoTouHou;
    const float Bt = m_fFengBiDingKuan, Bb = m_fFengBiDiKuan, Hf = m_fFengBiHou;
    // Joins successive points and leaves the outline open. The missing side lies on the face the
    // part rests on, which is drawn already.
    auto poly = [dp](std::initializer_list<float> pts) {
      const std::vector<float> v(pts);
      for (size_t i = 2; i + 1 < v.size(); i += 2) dp->Draw_Line(6, v[i - 2], v[i - 1], v[i], v[i + 1], true);
    };
    dp->SetCurColor("1");
    poly({0, (H - P) / 2, -t, (H - P) / 2, -t, (H + P) / 2, 0, (H + P) / 2});
    poly({-t, (H - w) / 2, -t - h, (H - w) / 2, -t - h, (H + w) / 2, -t, (H + w) / 2});
    dp->SetCurColor("2");
    poly({0, (H - Bb) / 2, -Hf, (H - Bt) / 2, -Hf, (H + Bt) / 2, 0, (H + Bb) / 2});
    dp->SetCurColor("1");
    // Length of the axis from the middle of the head face to the base: the mean of the two depths,
    // divided by the cosine because the axis is tilted.
    const float M = ((T + G) / 2) / Cosd(th);
    // The upper edge of the hole ends earlier than the axis and the lower one later, by tan(th) *
    // d / 2. Once the detail is turned, both ends lie on the vertical base line.
    dp->Draw_Line(6, 0, (H + d) / 2, M - Tand(th) * d / 2, (H + d) / 2, true);
    dp->Draw_Line(6, 0, (H - d) / 2, M + Tand(th) * d / 2, (H - d) / 2, true);
    dp->SetCurColor("3");
    dp->Draw_Line(7, 0, H / 2, M, H / 2, true);
    dp->SetCurColor("1");
    dp->Draw_Text(0, M - 10 * s, H / 2 + s, 0, "锚索孔", "BL");
    dp->SetJTState(0);
    const float g5 = dp->GetAbsLength(5);
    Dim(dp, -Hf - g5, (H - Bt) / 2, -Hf - g5, (H + Bt) / 2, -Hf - 2 * g5, (H + Bt) / 2);
    Dim(dp, -Hf - 2 * g5, (H - Bb) / 2, -Hf - 2 * g5, (H + Bb) / 2, -Hf - 3 * g5, (H + Bb) / 2);
    Dim(dp, -Hf - 3 * g5, 0, -Hf - 3 * g5, H, -Hf - 4 * g5, H);
    Dim(dp, -Hf, H + g5 / 2, 0, H + g5 / 2, -Hf, H + 1.5f * g5);
    // Needs the origin 0, 0 because the mesh shares the detail's frame; both take H from the same
    // field through Size.
    Draw_LMPJ_Maodun(dp, 0, 0);
    const float X1 = -t / 2 - 12 * s, Y1 = (H - P) / 2 + P / 10 - 36 * s;
    const float X2 = X1 + 3 * s * Tand(th), Y2 = Y1 + 3 * s;
    auto leader = [&](float x, float y, float kx, float ky, float len, const char* text) {
      // The extra th cancels the turn made on insertion, so the leader text comes out level on the
      // sheet.
      dp->Draw_LeaderDim(x, y, kx - x, ky - y, len, th + 180, text, "C");
    };
    leader(-t / 2, (H - P) / 2 + P / 10, X1, Y1, 12 * s, "垫板");
    leader(-t - h / 2, (H - w) / 2 + w / 10, X2, Y2, 12 * s, "锚头");
    CString seal;
    seal.Format("C%d混凝土封闭", m_nFengBiDengJi);
    leader(-(t + h + Hf) / 2, (H - P) / 2 + P / 10, X2 + 5.5f * s * Tand(th), Y2 + 5.5f * s, 20 * s,
           seal.GetString());
  }
  // Turning by -th carries the detail's origin to q1 and its point (0, H) to q2, so its head face
  // falls exactly on the block's. This has to come before the reset that frees the detail.
  pen->InsertDxf(dp, q1x, q1y, -th, 1, 1);
  detail.reset();
  CString note;
  note.Format("注:用 C%d 混凝土封闭后的外锚头为正四棱台形.", m_nFengBiDengJi);
  // Note and title are written after the insertion, so that they clear the detail too.
  Notes(pen, {note});
  Title(pen, "锚头结构图");
  return 1;
}

// Draws the plate face on and, to its right, a section with the steel sleeve broken in the middle.
// Both share y0, so plate edges, sleeve and grout hole line up across the two.
int CZM_SGT_MaoSuo::Draw_DianBan(CPenSGT* pen, float x0, float y0) const {
  if (!pen || !m_pModel) return 0;
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fXiangTuBiLi);
  const CZM_MaoDun& md = m_pModel->m_MaoDun;
  const float PW = md.m_fa, PH = md.m_fb, Ds = md.m_fd, K = m_fDianBanHou;
  // Small offsets and overruns are tied to a tenth of the sleeve diameter, so they grow with the
  // part and not with the scale.
  const float x1 = x0 + PW, y1 = y0 + PH, t = 0.1f * Ds, D2 = pen->GetAbsLength(2);
  const float cx = x0 + PW / 2, cy = y0 + PH / 2;
  CString hole;
  // The 27 is twice the 13.5 radius used for every drawing of this hole; the two have to change
  // together.
  hole.Format("注浆孔%c%.f", kDia, 27.0);
  // The leader's starting point, on the hole's circle at 120 degrees: half a radius left of the
  // centre and 0.866 of a radius above it.
  const float xa = x1 - 50 - 13.5f / 2, ya = y1 - 50 + 0.866f * 13.5f;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  pen->Draw_Line(6, x0, y0, x1, y0, true), pen->Draw_Line(6, x1, y0, x1, y1, true);
  pen->Draw_Line(6, x1, y1, x0, y1, true), pen->Draw_Line(6, x0, y1, x0, y0, true);
  pen->Draw_Circle(6, x1 - 50, y1 - 50, 13.5f, true);
  pen->SetCurColor("6");
  pen->Draw_Circle(7, cx, cy, Ds / 2, true);
  // The second circle is 4 smaller in radius and shows the sleeve wall. The section repeats this
  // thickness in its heights.
  pen->Draw_Circle(7, cx, cy, Ds / 2 - 4, true);
  pen->SetCurColor("3");
  pen->Draw_Line(7, cx - Ds / 2 - t, cy, cx + Ds / 2 + t, cy, true);
  pen->Draw_Line(7, cx, cy - Ds / 2 - t, cx, cy + Ds / 2 + t, true);
  pen->SetCurColor("1");
  pen->Draw_Text(0, xa - 22 * t, ya + 10 * t, 0, hole.GetString(), "BL");
  pen->SetJTState(0);
  Dim(pen, x0, y0 - 2 * D2, x1, y0 - 2 * D2, x1, y0 - 4 * D2);
  Dim(pen, x0 - 2 * D2, y0, x0 - 2 * D2, y1, x0 - 4 * D2, y1);
  Dim(pen, x1, y1 + 2 * D2, x1 - 50, y1 + 2 * D2, x1, y1 + 4 * D2);
  Dim(pen, x1 + 2 * D2, y1 - 50, x1 + 2 * D2, y1, x1 + 4 * D2, y1);
  pen->Draw_LeaderDim(xa, ya, -5 * t, 10 * t, 15 * t, 180, "", "C");

  // P is the plate face the sleeve starts from, yb the sleeve's lowest edge centred on the plate,
  // and yh the height of the grout hole, 50 below the top as in the face view.
  const float xs = x1 + 10 * D2, P = xs + K, yb = y0 + (PH - Ds) / 2, yh = y0 + PH - 50, J = 200;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  pen->Draw_Line(6, xs, y0, xs + K, y0, true), pen->Draw_Line(6, xs + K, y0, xs + K, y1, true);
  pen->Draw_Line(6, xs + K, y1, xs, y1, true), pen->Draw_Line(6, xs, y1, xs, y0, true);
  // Outer and inner edge of the lower wall, then of the upper one. The same list draws the sleeve
  // again beyond the break, so both parts stay in line.
  const float heights[4] = {yb, yb + 4, yb + Ds, yb + Ds - 4};
  for (float h : heights) pen->Draw_Line(6, P, h, P + J, h, true);
  pen->SetCurColor("3");
  pen->Draw_Line(7, P + t, yh, P - K - t, yh, true);
  pen->SetCurColor("6");
  pen->Draw_Line(7, P, yh + 13.5f, P - K, yh + 13.5f, true);
  pen->Draw_Line(7, P, yh - 13.5f, P - K, yh - 13.5f, true);
  pen->SetCurColor("3");
  // Centre line of the hole through the upper sleeve wall, 100 from the plate; the lines after it
  // draw its rims and sides.
  pen->Draw_Line(7, P + 100, yb + Ds + t, P + 100, yb + Ds - 4 - t, true);
  pen->SetCurColor("1");
  pen->Draw_Line(6, P + 100 - 13.5f, yb + Ds, P + 100 + 13.5f, yb + Ds, true);
  pen->Draw_Line(6, P + 100 - 13.5f, yb + Ds - 4, P + 100 + 13.5f, yb + Ds - 4, true);
  pen->SetCurColor("2");
  for (float hx : {P + 100 - 13.5f, P + 100 + 13.5f}) pen->Draw_Line(6, hx, yb + Ds, hx, yb + Ds - 4, true);
  // The break symbols across the sleeve swing 2t off it over a run of t; the
  // pen's own sizes come back after them.
  const float swing = pen->m_fBreakSwing, run = pen->m_fBreakRun;
  pen->m_fBreakSwing = 2 * t, pen->m_fBreakRun = t;
  pen->SetCurColor("1");
  pen->Draw_BreakLine(P + J, yb, P + J, yb + Ds);
  pen->Draw_BreakLine(P + J + t, yb, P + J + t, yb + Ds);
  pen->m_fBreakSwing = swing, pen->m_fBreakRun = run;
  // The sleeve resumes at the second break symbol and runs on for another J.
  const float xb = P + J + t;
  pen->SetCurColor("2");
  for (float h : heights) pen->Draw_Line(6, xb, h, xb + J, h, true);
  pen->Draw_Line(6, xb + J, yb, xb + J, yb + Ds, true);
  pen->SetCurColor("3");
  pen->Draw_Line(7, P - K - 4 * t, y0 + PH / 2, xb + J + 4 * t, y0 + PH / 2, true);
  pen->SetCurColor("1");
  pen->Draw_Text(0, P + 200, yh + 10 * t, 0, hole.GetString(), "BL");
  pen->SetJTState(0);
  const float yc = y0 + (PH + Ds) / 2;
  pen->Draw_LeaderDim(P, yh, 200, 10 * t, 0, 0, "", "C");
  // Starts on the sleeve's upper edge and rises by whatever brings it to the end of the leader
  // above: both reach P + 200, yh + 10 * t, so one text serves both holes.
  pen->Draw_LeaderDim(P + 100, yc, 100, 10 * t + yh - yc, 20 * t, 0, "", "C");
  Dim(pen, P, yc - 2 * t, P + 100, yc - 2 * t, P + 100, yc - 3 * t);
  // The sleeve is drawn broken, so the measured distance would be wrong and the letter L stands in
  // its place.
  Dim(pen, P, yb - 2 * D2, xb + J, yb - 2 * D2, P, yb - 4 * D2, "L");
  Dim(pen, xb + J + 2 * D2, yb + 4, xb + J + 2 * D2, yb + Ds - 4, xb + J + 4 * D2, yb + 4);
  Dim(pen, xb + J + 4 * D2, yb, xb + J + 4 * D2, yb + Ds, xb + J + 6 * D2, yb);
  Dim(pen, P, y1 + 2 * D2, P - K, y1 + 2 * D2, P, y1 + 4 * D2);
  Title(pen, "钢套筒垫板");
  return 1;
}

namespace {

// Drilled-hole diameter and strand count of the model's first anchor.
void FirstAnchor(const CCapdesignData& m, float& D, int& n) {
  // Without anchors both values become 0, which the callers' size tests then turn away. The strand
  // count is kept within 0 to 100, as it sets how many circles are drawn.
  D = m.m_nMaoGanNum > 0 ? static_cast<float>(m.m_MaoGan[0].m_nMaoGuZhiJing) : 0.0f;
  n = m.m_nMaoGanNum > 0 ? std::clamp(m.m_MaoGan[0].m_GangJin.GetNumber(), 0, 100) : 0;
}

void HoleText(CPenSGT* pen, float cx, float cy, float D) {
  CString s;
  s.Format("钻孔%c%.fmm", kDia, D);
  pen->Draw_Text(4, cx + D / 4 + 0.8f * pen->GetAbsLength(10), cy + 0.866f * D / 2 + pen->GetAbsLength(10), 0,
                 s.GetString(), "BL");
}

}  // namespace

// Draws the centring support end on inside the drilled hole, with a side view to the right.
// Everything is derived from the hole diameter and strand count of the first anchor.
int CZM_SGT_MaoSuo::Draw_ZhiJia(CPenSGT* pen, float x0, float y0) const {
  if (!pen || !m_pModel) return 0;
  float D = 0;
  int n = 0;
  FirstAnchor(*m_pModel, D, n);
  // Above 80 the strand ring radius D / 2 - 40 is positive, and R1 is then more than 25, so the
  // square root below has a positive argument.
  if (!(D > 80)) return 0;  // a hole too small for the support has nothing to draw
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fZhiJiaBiLi);
  const float cx = x0 + D / 2, cy = y0 + D / 2, R1 = D / 2 - 15, Rp = D / 2 - 40, r = 5;
  // Ra is the radius of an arc over a chord of D with a rise of 10: D = 130 gives (4225 + 100) /
  // 20 = 216.25. The other value, h, is where a line offset by r from the centre meets the circle
  // R1.
  const float Ra = (D * D / 4 + 100) / 20, h = std::sqrt(R1 * R1 - r * r);
  auto g = [pen](float v) { return pen->GetAbsLength(v); };
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->Draw_Circle(6, cx, cy, D / 2, true);
  pen->SetCurColor("2");
  pen->Draw_Circle(6, cx, cy, R1, true);
  pen->Draw_Circle(6, cx, cy, 13.5f, true);
  pen->SetCurColor("3");
  pen->Draw_Circle(7, cx, cy, Rp, true);
  pen->SetCurColor("2");
  // Centre distance of the four rounded knobs. Their tips reach R1 + 2 * r, which leaves 5 to the
  // wall of the hole.
  const float e = R1 + r;
  pen->Draw_Arc(6, cx - e, cy, r, 90, 270, true);
  pen->Draw_Line(6, cx - e, cy + r, cx - h, cy + r, true), pen->Draw_Line(6, cx - e, cy - r, cx - h, cy - r, true);
  pen->Draw_Arc(6, cx, cy - e, r, 180, 360, true);
  pen->Draw_Line(6, cx - r, cy - e, cx - r, cy - h, true), pen->Draw_Line(6, cx + r, cy - e, cx + r, cy - h, true);
  pen->Draw_Arc(6, cx + e, cy, r, -90, 90, true);
  pen->Draw_Line(6, cx + e, cy + r, cx + h, cy + r, true), pen->Draw_Line(6, cx + e, cy - r, cx + h, cy - r, true);
  pen->Draw_Arc(6, cx, cy + e, r, 0, 180, true);
  pen->Draw_Line(6, cx - r, cy + e, cx - r, cy + h, true), pen->Draw_Line(6, cx + r, cy + e, cx + r, cy + h, true);
  for (int i = 0; i < n; ++i)
    pen->Draw_Circle(6, cx + Rp * Cosd(i * 360.0f / n), cy + Rp * Sind(i * 360.0f / n), 12.5f, true);
  HoleText(pen, cx, cy, D);
  pen->SetCurColor("2");
  pen->SetJTState(0);
  Draw_Dim_Radius(pen, cx, cy, 13.5f, 30, 1, 13.5f, 1, 0, 1, 1);
  Draw_Dim_Radius(pen, cx, cy, Rp, 240, 1, Rp, 0, 0, 1, 1);
  pen->Draw_LeaderDim(cx + D / 4, cy + 0.866f * D / 2, g(10), g(10), g(10), 0, "", "C");
  // The angle divides by the strand count, so a support without strands gets no strand dimension.
  if (n > 0) {
    const float a = 360.0f / n;
    Draw_Dim_Radius(pen, cx + Rp * Cosd(a), cy + Rp * Sind(a), 12.5f, a, 1, 12.5f, 0, 0, 0, 1);
  }
  Draw_Dim_Radius(pen, cx, cy + R1 + r, 5, 3, 1, 5, 0, 0, 0, 1);
  Draw_Dim_Radius(pen, cx, cy, R1, -20, 1, R1, 0, 0, 0, 1);
  // Midway between the strands' outer edge and the rim, so the plastic label's leader starts in
  // the material itself.
  const float X = (R1 + Rp + 12.5f) / 2;
  pen->Draw_LeaderDim(cx + X * Cosd(135), cy + X * Sind(135), Cosd(135) * (D / 2 - X) - g(10),
                      g(10) + Sind(135) * (D / 2 - X), g(10), 180, "硬塑料", "C");
  // The height 15 is the lowest point of circle R1 when y0 is 0, the origin the sheet uses, so the
  // two views stand level.
  const float xs = cx + 0.75f * D + g(20), ys = 15;
  // The angle at which the arc meets the ends of its chord, about 72.5 degrees for D = 130. The
  // clamp keeps rounding from pushing the ratio outside the range of acos.
  const float ae = std::acos(std::clamp((D / 2) / Ra, -1.0f, 1.0f)) * 180 / kPi;
  pen->SetJTState(1);
  pen->SetCurColor("2");
  pen->Draw_Line(6, xs, ys, xs + D, ys, true), pen->Draw_Line(6, xs + D, ys, xs + D, ys + 2 * R1, true);
  pen->Draw_Line(6, xs + D, ys + 2 * R1, xs, ys + 2 * R1, true), pen->Draw_Line(6, xs, ys + 2 * R1, xs, ys, true);
  // The centre is set so that the arc tops out 2 * r above the rectangle and ends on its upper
  // corners. The next arc mirrors it below.
  pen->Draw_Arc(6, xs + D / 2, ys + 2 * R1 - Ra + 2 * r, Ra, ae, 180 - ae, true);
  pen->Draw_Arc(6, xs + D / 2, ys + Ra - 2 * r, Ra, 180 + ae, 360 - ae, true);
  pen->Draw_Line(6, xs, ys + R1 + r, xs + D, ys + R1 + r, true);
  pen->Draw_Line(6, xs, ys + R1 - r, xs + D, ys + R1 - r, true);
  pen->SetCurColor("3");
  pen->Draw_Line(7, xs, ys + R1, xs + D, ys + R1, true);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  const float yd = ys + 2 * R1 + 15 + g(5), xr = xs + D + g(5);
  Dim(pen, xs, yd, xs + D, yd, xs, yd + g(5));
  Dim(pen, xr, ys, xr, ys - 2 * r, xr + g(5), ys);
  Dim(pen, xr, ys + R1 + r, xr, ys + R1 - r, xr + g(5), ys + R1 + r);
  Dim(pen, xr, ys + 2 * R1 + 2 * r, xr, ys + 2 * R1, xr + g(5), ys + 2 * R1 + 2 * r);
  // Ra is far larger than the view, so the arrow is shortened: with lead D / 2 it is drawn D / 4
  // long and kinked, still showing the full radius.
  Draw_Dim_Radius(pen, xs + D / 2, ys + 2 * R1 - Ra + 2 * r, Ra, (ae + 90) / 2, 1, D / 2, 0, 0, 1, 1);
  Title(pen, "对中支架");
  return 1;
}

// Draws the strand spacer end on at its own origin and takes no notice of the position passed in;
// the sheet places it by its extent.
int CZM_SGT_MaoSuo::Draw_GeLiJia(CPenSGT* pen, float, float) const {
  if (!pen || !m_pModel) return 0;
  float D = 0;
  int n = 0;
  FirstAnchor(*m_pModel, D, n);
  // Above 50 the strand ring radius D / 2 - 25 stays positive.
  if (!(D > 50)) return 0;  // a hole too small for the spacer has nothing to draw
  pilex::SgtPenState state(pen);
  pen->SetCurBiLi(m_fZhiJiaBiLi);
  const float cx = D / 2, cy = D / 2, R1 = D / 2 - 10, Rp = D / 2 - 25;
  pen->SetJTState(1);
  pen->SetCurColor("1");
  pen->Draw_Circle(6, cx, cy, D / 2, true);
  pen->SetCurColor("2");
  pen->Draw_Circle(6, cx, cy, 13.5f, true);
  for (int i = 0; i < n; ++i)
    pen->Draw_Circle(6, cx + Rp * Cosd(i * 360.0f / n), cy + Rp * Sind(i * 360.0f / n), 9.0f, true);
  // The rim between the notches; without strands it is one whole circle.
  if (n == 0) pen->Draw_Circle(6, cx, cy, R1, true);
  for (int i = 0; i < n; ++i) {
    // Notches sit halfway between strands, centred on the wall of the hole: six strands at 0, 60,
    // 120 degrees and so on put them at 30, 90, 150.
    const float f = i * 360.0f / n + 180.0f / n;
    const float pfx = cx + D / 2 * Cosd(f), pfy = cy + D / 2 * Sind(f);
    float ax = 0, ay = 0, bx = 0, by = 0;
    // The notch ends where its circle of 15 cuts the rim. A result below 1 means there is no such
    // point, and that notch is passed over with its stretch of rim.
    if (JH_GetInterPoint_Circle_Circle(cx, cy, R1, pfx, pfy, 15, ax, ay, bx, by, 0.00001f) < 1) continue;
    // The notch's counter-clockwise end: the point left of the ray at f.
    const float ux = Cosd(f), uy = Sind(f);
    // The sign of the cross product tells on which side of the ray the point lies. It is needed
    // because the order of the two intersections is not relied on.
    const bool aLeft = ux * (ay - cy) - uy * (ax - cx) > 0;
    const float ix = aLeft ? ax : bx, iy = aLeft ? ay : by;
    float o = std::atan2(iy - pfy, ix - pfx) * 180 / kPi;
    if (o < 0) o += 360;
    // The notch is symmetrical about the ray pointing inwards, at f + 180, so its other end is 2 *
    // f + 360 - o. With D = 130 and f = 30 the arc runs from about 167 to 253 degrees, centred on
    // 210.
    pen->Draw_Arc(6, pfx, pfy, 15, o, 2 * f + 360 - o, true);
    float o2 = std::atan2(iy - cy, ix - cx) * 180 / kPi;
    if (o2 < 0) o2 += 360;
    // Runs from this notch to the next. The step of 360 / n loses half a notch, o2 - f, at each
    // end: for D = 130 and six strands that is 60 - 2 * 10.7, about 38.5 degrees of rim.
    pen->Draw_Arc(6, cx, cy, R1, o2, o2 + 360.0f / n - 2 * (o2 - f), true);
  }
  pen->SetCurColor("3");
  pen->Draw_Circle(7, cx, cy, Rp, true);
  pen->SetCurColor("2");
  HoleText(pen, cx, cy, D);
  pen->SetCurColor("1");
  pen->SetJTState(0);
  const float g10 = pen->GetAbsLength(10);
  Draw_Dim_Radius(pen, cx, cy, 13.5f, 30, 1, 13.5f, 1, 0, 1, 1);
  Draw_Dim_Radius(pen, cx, cy, R1, 240, 1, R1, 0, 0, 1, 1);
  Draw_Dim_Radius(pen, cx, cy, Rp, -30, 1, Rp, 0, 0, 1, 1);
  pen->Draw_LeaderDim(cx + D / 4, cy + 0.866f * D / 2, g10, g10, g10, 0, "", "C");
  if (n > 0) {
    const float a = 360.0f / n, f = 180.0f / n;
    Draw_Dim_Radius(pen, cx + Rp * Cosd(a), cy + Rp * Sind(a), 9.0f, a, 1, 9.0f, 0, 0, 0, 1);
    Draw_Dim_Radius(pen, cx + D / 2 * Cosd(f), cy + D / 2 * Sind(f), 15, 3, 1, 15, 0, 0, 0, 1);
  }
  Title(pen, "隔离支架");
  return 1;
}

// Composes the whole sheet. Each view is drawn on a pen of its own, measured, then inserted beside
// or below what is already there, so the order of the insertions decides the layout. It returns 0
// with nothing drawn when there are no anchors or too many layers.
int CZM_SGT_MaoSuo::Draw_MaoSuo_SGT(CPenSGT* pen, float x0, float y0) {
  if (!pen || !m_pModel || m_pModel->m_nMaoGanNum <= 0) return 0;
  // Every mesh layer is drawn with its bars, dots and dimension. A near-vertical anchor gives
  // millions of layers, whose sheet would take the drawing window's memory and not be done in any
  // time the engineer waits: such a sheet is refused, naming the field, and nothing is drawn.
  constexpr long kMostDrawnLayers = 100000;
  const char* layerText = m_strCengJu.GetString();
  // Commas are counted in the raw text, so the limit is tested without building the list. An empty
  // text counts as one layer.
  const long layers = 1 + static_cast<long>(std::count(layerText, layerText + m_strCengJu.GetLength(), ','));
  if (layers > kMostDrawnLayers) {
    tell_error1(201, "锚墩网片钢筋层距共%ld层，超过%ld层，锚索施工图不能绘制 !", layers, kMostDrawnLayers);
    return 0;
  }
  pilex::SgtPenState state(pen);
  constexpr float kSheet = 100;  // the sheet's scale
  pen->SetCurBiLi(kSheet);
  const float U = pen->GetAbsLength(10);
  // An inset drawn at its own scale keeps its paper size on the sheet when
  // inserted at sheet/scale; its extents are given in sheet units.
  struct Inset {
    // The inset owns its pen, so it can be moved but not copied, and it has to live until it has
    // been inserted.
    std::unique_ptr<CPenSGT> pen = std::make_unique<CPenSGT>(nullptr);
    float k = 1;
    CFRect R;
  };
  auto draw = [&](float scale, auto fn) {
    Inset p;
    p.pen->SetCurBiLi(scale);
    fn(p.pen.get());
    // A view at scale 20 is inserted at 5 times its size, so a width of 1000 in the view takes
    // 5000 on the sheet. The extent is scaled by the same factor, so that placing can be done in
    // sheet units.
    p.k = kSheet / scale;
    const CFRect r = p.pen->GetFRect();
    p.R = CFRect(r.left * p.k, r.top * p.k, r.right * p.k, r.bottom * p.k);
    return p;
  };
  auto figure = [&](const char* name) {
    Inset p;
    CString path;
    path.Format("%sWMF/%s", G_strExePath.GetString(), name);
    // A missing figure leaves its place empty; the sheet is composed all the same.
    p.pen->Read_FileDxf_To_Mem(path.GetString());
    p.k = 100;
    // A figure is placed by its extents in the file's own units, though it is
    // inserted a hundred times its size.
    p.R = p.pen->GetFRect();
    return p;
  };
  // Offsets are relative to the sheet's origin and x0, y0 is added here, which is why sheet()
  // takes the origin off again.
  auto put = [&](const Inset& p, float x, float y) { pen->InsertDxf(p.pen.get(), x0 + x, y0 + y, 0, p.k, p.k); };
  // Gives the extent of everything inserted so far. It is a copy, so it has to be taken again
  // after an insertion before the next view can clear it.
  auto sheet = [&]() {
    CFRect r = pen->GetFRect();
    r = CFRect(r.left - x0, r.top - y0, r.right - x0, r.bottom - y0);
    return r;
  };

  const Inset p1 = draw(m_fBiLi, [&](CPenSGT* p) { Draw_TY_Maodun(p, 0, 0); });
  // Puts the upper left corner of the first view on the origin; bottom is the upper edge of these
  // rectangles.
  put(p1, -p1.R.left, -p1.R.bottom);
  CFRect Rs = sheet();
  const Inset p2 = draw(m_fXiangTuBiLi, [&](CPenSGT* p) { Draw_PJ_MaoDun(p, 0, 0); });
  // Stands to the right of the first view with a gap of 4 * U, lower edges level.
  put(p2, Rs.right - p2.R.left + 4 * U, Rs.top - p2.R.top);
  Rs = sheet();
  const Inset p3 = figure("maosuo.dxf");
  // Kept by name because the cable schedule is later hung below this figure, using Y3.
  const float X3 = Rs.right - p3.R.left + 4 * U, Y3 = Rs.top - p3.R.top;
  put(p3, X3, Y3);
  Rs = sheet();
  const Inset p4 = draw(m_fBiLi, [&](CPenSGT* p) { Draw_LM_Maodun(p, 0, 0); });
  // Starts the second row: left edges in line, and the view's upper edge 2 * U below all that is
  // drawn.
  put(p4, Rs.left - p4.R.left, Rs.top - p4.R.bottom - 2 * U);
  Rs = sheet();
  const Inset p5 = draw(kSheet, [&](CPenSGT* p) { Draw_MaodunTable(p, 0, 0); });
  put(p5, p4.R.Width() - p5.R.left + 4 * U, Rs.top - p5.R.top + 2 * U);
  const Inset p6 = draw(kSheet, [&](CPenSGT* p) { Draw_MaosuoTable(p, 0, 0); });
  // Set beside the block schedule by the widths of the two insets before it, with its upper edge 2
  // * U below the insertion height of the first figure.
  put(p6, p4.R.Width() + p5.R.Width() - p6.R.left + 8 * U, Y3 - p6.R.bottom - 2 * U);
  Rs = sheet();
  const Inset p7 = draw(m_fZhiJiaBiLi, [&](CPenSGT* p) { Draw_ZhiJia(p, 0, 0); });
  // Starts the third row below everything so far. The spacer, second figure and bearing plate then
  // line up with its lower edge through the extent taken next.
  put(p7, Rs.left - p7.R.left, Rs.top - p7.R.bottom - 2 * U);
  Rs = sheet();
  const Inset p8 = draw(m_fZhiJiaBiLi, [&](CPenSGT* p) { Draw_GeLiJia(p, 0, 0); });
  put(p8, p7.R.Width() - p8.R.left + 4 * U, Rs.top - p8.R.top);
  const Inset p9 = figure("DaoXM.dxf");
  const float X9 = p7.R.Width() + p8.R.Width() - p9.R.left + 8 * U, Y9 = Rs.top - p9.R.top;
  put(p9, X9, Y9);
  // The bearing plate by its own extents, beside the second figure: the
  // figure's offsets would put it wherever that file happens to lie.
  const Inset p10 = draw(m_fXiangTuBiLi, [&](CPenSGT* p) { Draw_DianBan(p, 0, 0); });
  // A figure's extent is in file units, so its right edge has to be multiplied by k here; the
  // plate's own extent is scaled already.
  put(p10, X9 + p9.k * p9.R.right + 2 * U - p10.R.left, Rs.top - p10.R.top);
  Rs = sheet();
  // Centres the contents across a frame 594 wide at sheet scale: contents of 50000 leave 9400, so
  // the frame starts 4700 to their left. Its lower edge is 55 below the contents.
  const float bx = Rs.left - (594 * kSheet - Rs.Width()) / 2, by = Rs.top - pen->GetAbsLength(55);
  pen->Draw_Border(594.0f, 420.0f, x0 + bx, y0 + by, 0, 0, true, 0, 0, 200, 40, nullptr, nullptr, nullptr, true, 0, 3,
                   25, 5, nullptr);
  pen->SetJTState(1);
  pen->SetCurColor("1");
  // The units note is placed from the frame's left edge and the second figure's height, so it can
  // be written only once both are known.
  pen->Draw_Text(0, x0 + bx + pen->GetAbsLength(300), y0 + Y9 - pen->GetAbsLength(20), 0,
                 "注: 本图尺寸除注明者外均以毫米计.", "BL");
  pen->SetJTState(0);
  return 1;
}
