// Check of the plates between the piles.
#include "pilex/zm_jisuan_ban.h"

#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"
#include "pilex/capdesign.h"
#include "pilex/khz_jisuan.h"
#include "zm_book.h"

using pilex::Book;
using pilex::BookColour;
using pilex::BookMargin;

namespace {
constexpr float kBandEnd = 0.0004f;  // the plates end this far above the fixing point
}

CZM_JiSuan_Ban::CZM_JiSuan_Ban()
    : m_pTYL(std::make_unique<CZM_JiSuan_TYL>()), m_pHuaPo(std::make_unique<CZM_JiSuan_HuaPo>()) {}
CZM_JiSuan_Ban::~CZM_JiSuan_Ban() = default;

float CZM_JiSuan_Ban::Get_ft(int grade) {
  static const float ft[14] = {0.91f, 1.10f, 1.27f, 1.43f, 1.57f, 1.71f, 1.80f,
                               1.89f, 1.96f, 2.04f, 2.09f, 2.14f, 2.18f, 2.22f};
  // Grades step by 5 from 15: grade 30 gives index 3 and 1.43. Integer division lets a grade in
  // between take the lower entry, and the clamp keeps grades outside the table on its first or
  // last value.
  return ft[std::clamp(grade / 5 - 3, 0, 13)];
}

// ---------------------------------------------------------------- arched plate

int CZM_JiSuan_Ban::Cal_HuBan(int model, float l, float h, float q, float t, float& M, float& V, float& N, float& f,
                              float& A1, float& k, float& H, float& angleM, float& angleV) {
  // Model 0 treats the plate as simply supported, other models as a two-hinged arch with thrust.
  // It returns 0 when the rise is not positive or exceeds the radius, and M then carries the
  // radius for the caller's message instead of a moment.
  const double L = l, hh = h, Q = q;
  if (model == 0) M = static_cast<float>(Q * L * L / 8);
  if (!(h > 0)) {
    M = 0;
    return 0;
  }
  // The radius follows from the chord and the rise: a span of 4 and a rise of 1 give (1 + 4) / 2 =
  // 2.5.
  const double r = (hh * hh + L * L / 4) / (2 * hh);
  // This happens when the rise is more than half the span: span 4 and rise 3 give a radius of
  // 2.167. The angles below assume at most a half circle.
  if (r + 0.000001 < hh) {
    M = static_cast<float>(r);
    return 0;
  }
  const double pi2 = 1.57079632679489662;
  // Half the opening angle of the arch. For a half circle the centre lies on the chord and the
  // quotient would divide by zero, hence the quarter turn.
  const double a0 = r - hh > 1e-12 ? std::atan((L / 2) / (r - hh)) : pi2;
  // Sections are named by their angle at the centre, from ts at the support to a quarter turn at
  // the crown. Load and arch are symmetric, so scanning one half in 1000 steps is enough.
  const double ts = pi2 - a0, dt = a0 / 1000;
  auto x_at = [&](double th) { return r * std::cos(ts) - r * std::cos(th); };
  double Vm = 0, Nm = 0, Mm = 0, thV = ts, thM = ts;
  if (model == 0) {
    for (int i = 0;; ++i) {
      const double th = ts + i * dt;
      // The crown can be left out here because its shear is zero.
      if (th >= pi2) break;
      const double Vb = Q * L / 2 - Q * x_at(th);
      if (std::fabs(Vb * std::sin(th)) > Vm) Vm = std::fabs(Vb * std::sin(th)), thV = th;
      Nm = std::max(Nm, std::fabs(Vb * std::cos(th)));
    }
    V = static_cast<float>(Vm), N = static_cast<float>(Nm);
    // Only the shear section is searched for; the moment of this model is the beam value at
    // midspan. f, A1, k and H are not written in this branch.
    angleM = angleV = static_cast<float>(thV);
    return 1;
  }
  // Circular two-hinged arch under a load uniform on its chord, with the thrust
  // reduced by the shortening of the arch axis.
  const double F = hh / L, S = 4 * F, D = 1 - 4 * F * F, C = 1 + 4 * F * F;
  // S / C and D / C are the sine and cosine of half the opening angle: with F = 0.25, S = 1, D =
  // 0.75 and C = 1.25, giving 0.927, the same as a0. The check on the radius above keeps the angle
  // within the range of asin.
  const double phi0 = std::asin(S / C);
  const double Den = phi0 * (S * S + 3 * D * D) - 3 * S * D;
  const double X = phi0 + S * D / (C * C);
  const double G = X * S * S * S * S / (4 * Den);
  // The thickness arrives in millimetres and the rest is in metres, so 200 becomes 0.2 and i2, the
  // squared radius of gyration, 0.00333.
  const double i2 = (t / 1000.0) * (t / 1000.0) / 12;
  const double K = 1 / (1 + G * i2 / (hh * hh));
  const double A = (phi0 * D * (D * D - S * S) + S * (4 * S * S / 3 - D * D)) / (16 * Den);
  const double Hx = A * K * Q * L * L / hh;
  for (int i = 0;; ++i) {
    const double th = ts + i * dt;
    // The crown must be included here, since the largest moment can lie there; the small allowance
    // keeps rounding from dropping the last step.
    if (th > pi2 + 1e-12) break;
    const double x = x_at(th), y = r * std::sin(th) - r * std::sin(ts);
    const double Vb = Q * L / 2 - Q * x;
    // The sign is opposite to the usual beam moment: the load's part comes out negative and the
    // thrust's part positive. Magnitudes are compared, so M is returned without a sign.
    const double Mt = Q * x * x / 2 + Hx * y - (Q * L / 2) * x;
    // The vertical shear and the horizontal thrust are resolved along the axis for Nt and across
    // it for Vt.
    const double Nt = Vb * std::cos(th) + Hx * std::sin(th);
    const double Vt = Vb * std::sin(th) - Hx * std::cos(th);
    if (std::fabs(Mt) > Mm) Mm = std::fabs(Mt), thM = th;
    if (std::fabs(Vt) > Vm) Vm = std::fabs(Vt), thV = th;
    Nm = std::max(Nm, std::fabs(Nt));
  }
  // Kept in the object as well, because Cal_Ban_One passes the thrust on to the sketch from there.
  m_fTuiLi = static_cast<float>(Hx);
  M = static_cast<float>(Mm), V = static_cast<float>(Vm), N = static_cast<float>(Nm);
  angleM = static_cast<float>(thM), angleV = static_cast<float>(thV);
  f = static_cast<float>(F), A1 = static_cast<float>(A), k = static_cast<float>(K), H = static_cast<float>(Hx);
  return 1;
}

// ---------------------------------------------------------------- loads

int CZM_JiSuan_Ban::Get_HeZai(float z1, float z2, int n, const float* depth, const float* above, const float* below,
                              float& q) const {
  // Finds the largest pressure on the band from z1 to z2, never below 0. It looks at both ends and
  // every tabulated depth between them: with depths 0, 1, 2 and a band from 0.5 to 1.5 it checks
  // 0.5, 1.5 and 1.
  n = std::clamp(n, 0, CTYL_Res::kMax);
  q = 0;
  if (n < 1) return 1;
  auto v = [&](float z) {
    // The pressure may jump at a depth, so the values from both sides are read and the larger one
    // counts.
    return std::max(liner_inter_2_left(n, depth, above, below, z), liner_inter_2_right(n, depth, above, below, z));
  };
  q = std::max({0.0f, v(z1), v(z2)});
  for (int i = 0; i < n; ++i) {
    if (depth[i] < z1) continue;
    // Stopping at the first depth past the band relies on the depths being in rising order.
    if (depth[i] > z2) break;
    q = std::max(q, v(depth[i]));
  }
  return 1;
}

// ---------------------------------------------------------------- the check

void CZM_JiSuan_Ban::AdjustTYL(float factor, CTYL_Res* res) const {
  // Only the pressure ordinates are scaled; the resultants in the same record keep their values. A
  // factor of 0 takes the load away.
  for (int i = 0; i < std::clamp(res->n, 0, CTYL_Res::kMax); ++i) res->fQ1[i] *= factor, res->fQ2[i] *= factor;
}

void CZM_JiSuan_Ban::AddSYL(float a, float water, CTYL_Res* res, CRTF*) const {
  const CCapdesignData& d = *m_pData;
  // Water is added for the region kinds 1 and 3 alone; for the others the pressures stay as they
  // are.
  if (d.m_nDiQu != 1 && d.m_nDiQu != 3) return;
  VAV_AddWater_JiSuanNeiLi(d.m_Zhuang.m_fL1, a, d.m_fShuiXianY0, d.m_fShuiWeiQian, res->fh,
                           std::clamp(res->n, 0, CTYL_Res::kMax), res->fQ1, res->fQ2, water, 1);
}

int CZM_JiSuan_Ban::Get_Res(CTYL_Res from, CTYL_Res* to) const {
  to->fEa = from.fEa, to->fEx = from.fEx, to->fEy = from.fEy, to->fZy = from.fZy, to->fAngle = from.fAngle;
  // Only the first n rows are copied, so rows beyond n may still hold an earlier case and must not
  // be read.
  to->n = std::clamp(from.n, 0, CTYL_Res::kMax);
  for (int i = 0; i < to->n; ++i) to->fh[i] = from.fh[i], to->fQ1[i] = from.fQ1[i], to->fQ2[i] = from.fQ2[i];
  return 1;
}

// Runs thrust and earth pressure, each again for the earthquake where it applies, and keeps the
// largest steel area per plate kind. A failed case is remembered in the return value, but the
// remaining cases are still calculated and written.
int CZM_JiSuan_Ban::Cal_Ban(CRTF* rtf) {
  CCapdesignData& d = *m_pData;
  Book(rtf, "桩间板验算\n");
  Book(rtf, "计算项目： %s\n", d.m_strName.GetString());
  Book(rtf, "%s\n", std::string(72, '-').c_str());
  Book(rtf, "原始条件:\n\n");
  // Cal_Ban_One only ever raises these results, so they have to be cleared before the first case.
  std::fill(std::begin(m_fAs), std::end(m_fAs), 0.0f);
  std::fill(std::begin(m_bBuGou), std::end(m_bBuGou), false);
  m_bFailed = false;
  // Tyl, thrust, water of the ordinary and of the seismic row.
  float fac[2][3] = {{1, 1, 1}, {1, 1, 1}};
  // Region kinds 0 and 1 have just the ordinary row; the others add the seismic one, which doubles
  // the cases from 2 to 4.
  const int rows = (d.m_nDiQu == 0 || d.m_nDiQu == 1) ? 1 : 2;
  for (int row = 0; row < rows; ++row)
    for (int e = 1; e < pilex::kHeZaiKinds; ++e) {
      const CLoadOne& L = d.m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kBan][row][e];
      // A load that takes no part gets the factor 0, while a kind missing from the table keeps the
      // 1 it was initialised with.
      const float v = L.m_bCanYu ? L.m_fTiaoZheng : 0.0f;
      if (L.m_nKind == 4) fac[row][0] = v;
      if (L.m_nKind == 5) fac[row][1] = v;
      if (L.m_nKind == 9) fac[row][2] = v;
    }
  static const char* const kNames2[2] = {"滑坡推力", "土压力"};
  static const char* const kNames4[4] = {"滑坡推力(一般)", "土压力(一般)", "滑坡推力(地震)", "土压力(地震)"};
  const int cases = rows == 1 ? 2 : 4;
  std::unique_ptr<CBase_SGT> drawing(NewMemDxf());
  drawing->New_MemDxf();
  drawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  drawing->Write_Tables();
  const float H1 = d.m_Zhuang.m_fL1;
  for (int c = 0; c < cases; ++c) {
    // Even cases are thrust and odd ones earth pressure, and from index 2 on they are seismic: c =
    // 3 is the seismic earth pressure.
    const bool thrust = c % 2 == 0;
    const int seismic = c >= 2 ? 1 : 0;
    Book(rtf, "%s\n", std::string(69, '=').c_str());
    Book(rtf, "第 %d 种情况:  %s\n", c + 1, cases == 2 ? kNames2[c] : kNames4[c]);
    auto ban = std::make_unique<CZM_Ban>(d.m_Ban);
    CTYL_Res* res = nullptr;
    if (thrust) {
      Book(rtf, "  [板后剩余下滑力]\n");
      m_pHuaPo->m_pData = &d;
      m_pHuaPo->Cal_HuPoTuiLi(rtf, seismic);
      res = &m_pHuaPo->m_ResZhuangHou;
    } else {
      Book(rtf, "  [板后土压力]\n");
      m_pTYL->m_pData = &d;
      m_pTYL->Cal_TYL_ZH(rtf, seismic);
      res = &m_pTYL->m_ResZH;
    }
    const float load = fac[seismic][thrust ? 1 : 0], water = fac[seismic][2];
    // The scaling happens inside the calculator's own result, which is why every case calculates
    // it afresh. Water comes afterwards so that the load factor does not multiply it too.
    AdjustTYL(load, res);
    if (std::fabs(water) > 0.00001f) AddSYL(thrust ? H1 - d.m_fHuaXianY0 : 0.0f, water, res, rtf);
    // Cal_Ban_One reads m_Res, so the copy has to follow both the scaling and the water.
    Get_Res(*res, &m_Res);
    d.OutJSS_SYL(rtf);
    std::unique_ptr<CBase_SGT> sheet(NewMemDxf(drawing.get()));
    sheet->SetCurStyle("HZ");
    if (!Cal_Ban_One(ban.get(), c, rtf, sheet.get())) m_bFailed = true;
    static const char* const kTitle2[2] = {"剩余下滑力作用", "土压力作用"};
    static const char* const kTitle4[4] = {"剩余下滑力(一般)作用", "土压力(一般)作用", "剩余下滑力(地震)作用", "土压力(地震)作用"};
    sheet->Draw_Text(1000, 2000, 200, 0, cases == 2 ? kTitle2[c] : kTitle4[c]);
    // The cases stack downwards (the rectangle's top is its least y); the first goes 4000
    // below the empty drawing's extent, as every later one below the cases before it.
    drawing->InsertDxf(sheet.get(), 0, drawing->GetFRect().top - 4000, 0, 1, 1);
  }
  if (!d.GetDxfFileName(2).IsEmpty()) drawing->Write_MemDxf_To_File((G_strWorkPath + d.GetDxfFileName(2)).GetString());
  // The whole array goes back into the project data, so kinds that were not designed are set to 0
  // there.
  for (int i = 0; i < pilex::kZmMaxBanKinds; ++i) d.m_Ban.m_Kind[i].m_fAs = m_fAs[i];
  Book(rtf, "%s\n", std::string(50, '=').c_str());
  Book(rtf, "控制配筋结果\n\n");
  Book(rtf, "    板类型号         \t单块板计算配筋面积(mm^2~)\n");
  for (int i = 0; i < std::clamp(d.m_Ban.m_nKindNum, 0, pilex::kZmMaxBanKinds); ++i) {
    if (m_bBuGou[i]) {
      BookColour(rtf, 6);
      Book(rtf, "     %d                \t单筋不够\n", i + 1);
      BookColour(rtf, 0);
    } else {
      Book(rtf, "     %d                \t%.0f\n", i + 1, m_fAs[i]);
    }
  }
  // This must wait for all cases, since the flange is designed for the largest plate reaction
  // found in any of them.
  if (d.m_Zhuang.m_nJieMian == 1 && d.m_Zhuang.m_nTXing == 1) Cal_YiYuan(rtf);
  return m_bFailed ? 0 : 1;
}

int CZM_JiSuan_Ban::Cal_YiYuan(CRTF* rtf) {
  const CZM_Zhuang& z = m_pData->m_Zhuang;
  const float a = m_pData->m_Ban.m_fDaJie;
  // The largest plate reaction acts a third of the lap inside the flange edge.
  const float F = m_fMaxF, d = z.m_fDb - a / 3, Mk = F * d, M = Mk * z.m_fXiShu;
  Book(rtf, "\n\n%s\n", std::string(54, '=').c_str());
  pilex::BookBold(rtf, 1);
  Book(rtf, "\n桩T形翼缘计算\n");
  pilex::BookBold(rtf, 0);
  Book(rtf, "[内力计算]\n");
  BookMargin(rtf, 6);
  Book(rtf, "\n取各板中支座反力最大值计算\n");
  Book(rtf, "支座反力(单位宽度内) F = %.3f(kN)\n", F);
  Book(rtf, "作用点取距边缘1/3搭接长度处\n");
  Book(rtf, "作用点到翼缘根部距离 d = %.3f-%.3f/3 = %.3f(m)\n", z.m_fDb, a, d);
  Book(rtf, "翼缘根部最大弯矩 M = Fd = %.3f(kN·m)\n", Mk);
  PJ_BEAM beam;
  const int cover = static_cast<int>(z.m_fBaoHuCeng);
  beam.Ini(z.m_nHNTDj, z.m_nZhuJinDj, z.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  // The section routine is fed in N·mm, N and mm, hence the factors; 1000 is the unit strip of one
  // metre. Ini and set_value must come before Bent_DJ, and the message and the area are read after
  // it.
  beam.set_value(std::fabs(M) * 1000000, std::fabs(F) * 1000, 0, 1000, z.m_fHf * 1000, 1, 1.2f, 0, 2, 1.0f);
  beam.Bent_DJ();
  BookMargin(rtf, 0);
  Book(rtf, "[配筋计算]\n");
  BookMargin(rtf, 6);
  Book(rtf, "按单侧配筋计算\n");
  Book(rtf, "翼缘根部配筋截面b×h = %.0f(mm)×%.0f(mm)\n", 1000.0f, z.m_fHf * 1000);
  Book(rtf, "综合分项系数 k = %.3f", z.m_fXiShu);
  Book(rtf, "翼缘根部弯矩设计值 M = %.3f(kN·m)\n", M);
  if (beam.m_bMsg[0]) {
    BookColour(rtf, 6);
    Book(rtf, "单筋不够! 应加大截面尺或提高混凝土强度等级\n");
    BookColour(rtf, 0);
  } else {
    Book(rtf, "配筋面积 As = %.0f(mm^2~)\n\n", beam.m_fAs);
  }
  BookMargin(rtf, 0);
  return 1;
}

// ---------------------------------------------------------------- sketches

namespace {

constexpr double kHalfPi = 1.57079632679489662;

// The pen of one plate sheet, everything placed from the sheet's origin (the left support).
struct PlateSheet {
  // The canvas is borrowed, so whoever made it must keep it alive while the pen is in use.
  CBase_SGT* c;
  float x0, y0;
  void Line(float x1, float y1, float x2, float y2) const { c->Draw_Line(x0 + x1, y0 + y1, x0 + x2, y0 + y2); }
  void Circle(float x, float y, float r) const { c->Draw_Circle(x0 + x, y0 + y, r); }
  void Text(float x, float y, const char* t) const { c->Draw_Text(x0 + x, y0 + y, 200, 0, t); }
  void Value(float x, float y, const char* fmt, double v) const {
    CString t;
    t.Format(fmt, v);
    Text(x, y, t.GetString());
  }
  // An arrow whose head is two strokes 100 back and 100 aside.
  void Arrow(float x1, float y1, float x2, float y2) const {
    Line(x1, y1, x2, y2);
    const float l = std::hypot(x2 - x1, y2 - y1);
    // An arrow without length has no direction, and its head would divide by zero.
    if (l <= 0) return;
    const float ux = (x2 - x1) / l, uy = (y2 - y1) / l;
    // The strokes run back along the shaft and out to either side: an arrow from (0, 600) to (0,
    // 200) gets strokes to (100, 300) and (-100, 300).
    Line(x2, y2, x2 - 100 * ux - 100 * uy, y2 - 100 * uy + 100 * ux);
    Line(x2, y2, x2 - 100 * ux + 100 * uy, y2 - 100 * uy - 100 * ux);
  }
  // A link support under (x, 0); a pinned one also holds it sideways on its outer side.
  void Support(float x, bool pinned, float outer) const {
    Circle(x, -50, 50), Circle(x, -250, 50), Line(x, -100, x, -200);
    Line(x - 200, -300, x + 200, -300);
    if (!pinned) return;
    // outer is -1 for the left support and 1 for the right, which turns the sideways link away
    // from the span.
    Line(x + outer * 50, -50, x + outer * 200, -50), Circle(x + outer * 250, -50, 50);
    Line(x + outer * 300, -250, x + outer * 300, 150);
  }
  // The span with its end ticks and slashes.
  void Span(float L, float l, float tick) const {
    Line(0, -500, L, -500);
    for (float x : {0.0f, L}) Line(x, -500 - tick, x, -500 + tick), Line(x - tick, -500 - tick, x + tick, -500 + tick);
    Value(L / 2 - 500, -400, "%.3fm", l);
  }
  // 11 load arrows down to `head` from `tail`, their tails (and, on an arch, their heads) joined.
  void Load(float L, float tail, float head, bool joinHeads, float q, float textY) const {
    for (int i = 0; i <= 10; ++i) Arrow(L * i / 10, tail, L * i / 10, head);
    Line(0, tail, L, tail);
    if (joinHeads) Line(0, head, L, head);
    Value(L / 2, textY, "%.3fkN/m", q);
  }
};

// A circular plate between its supports: geometry in metres, sheet positions in millimetres.
struct PlateArch {
  double l, h, r;
  // The radius divides by the rise, so an arch may only be formed with a rise above 0; both arch
  // sketches check this first.
  PlateArch(float span, float rise) : l(span), h(rise), r((double(rise) * rise + double(span) * span / 4) / (2 * rise)) {}
  double Y(double x) const {  // height of the axis above the chord (m)
    const double dx = x - l / 2;
    // Rounding can make the root's argument slightly negative for a half circle at the supports,
    // and the square root would then be no number.
    return std::sqrt(std::max(0.0, r * r - dx * dx)) - (r - h);
  }
  // Measured at the centre from the right-hand horizontal, so it falls from left to right: span 4
  // and rise 1 give about 143° at the left support, 90° at the crown and 37° at the right.
  double Theta(double x) const { return std::atan2(Y(x) + (r - h), x - l / 2); }
  // The arch drawn at `down` below its own place.
  void Draw(const PlateSheet& s, float down) const {
    const double a = std::atan2(r - h, -l / 2) * 180 / 3.14159265358979;
    // The arc runs from the right support to the left one. Metres become millimetres here, so l *
    // 500 is half the span and the centre lies r - h below the chord.
    s.c->Draw_Arc(s.x0 + static_cast<float>(l * 500), s.y0 + static_cast<float>((h - r) * 1000) - down,
                  static_cast<float>(r * 1000), static_cast<float>(180 - a), static_cast<float>(a));
  }
};

// A diagram of 21 ordinates over the span, each 500 × value / ref long, from base points
// along directions (ux, uy); the ordinates joined to their base and to each other.
void Diagram(const PlateSheet& s, const float* bx, const float* by, const float* ux, const float* uy, const double* v,
             double ref) {
  float px[21], py[21];
  for (int i = 0; i <= 20; ++i) {
    // An ordinate equal to ref is 500 long and one of half that value 250. When ref is practically
    // zero the diagram collapses onto its base instead of dividing by zero.
    const float d = ref > 0.000001 ? static_cast<float>(500 * v[i] / ref) : 0.0f;
    px[i] = bx[i] + d * ux[i], py[i] = by[i] + d * uy[i];
    s.Line(bx[i], by[i], px[i], py[i]);
  }
  for (int i = 0; i < 20; ++i) s.Line(px[i], py[i], px[i + 1], py[i + 1]);
}

// The reactions under the supports at `level`: upward arrows, their values below them.
void Reactions(const PlateSheet& s, float L, float level, double F) {
  for (float x : {0.0f, L}) {
    // Both supports get the same value, because load and plate are symmetric.
    s.Arrow(x, level - 1000, x, level);
    s.Value(x, level - 1500, "%.3fkN", F);
  }
}

void BeginSheet(CBase_SGT* c) {
  // Every sheet is a memory drawing of its own, so the text style is added before anything is
  // written on it.
  c->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c->SetCurStyle("HZ");
}

// Shear or axial force of an arch at its 21 ordinates, laid along the normal of the arch
// drawn at `down`, positive towards its centre; the value at both ends.
void ArchNormalDiagram(const PlateSheet& s, const PlateArch& a, float down, double ref, const char* label,
                       const double* v, double shown) {
  const float L = static_cast<float>(a.l * 1000);
  s.c->SetCurColor(7);
  a.Draw(s, down);
  s.c->SetCurColor(2);
  s.Text(-500, -down, label);
  float bx[21], by[21], ux[21], uy[21];
  for (int i = 0; i <= 20; ++i) {
    const double x = a.l * i / 20, th = a.Theta(x);
    bx[i] = L * i / 20, by[i] = static_cast<float>(a.Y(x) * 1000) - down;
    // The centre lies opposite to the direction given by th, so the negated sine and cosine point
    // inwards from the axis.
    ux[i] = static_cast<float>(-std::cos(th)), uy[i] = static_cast<float>(-std::sin(th));
  }
  Diagram(s, bx, by, ux, uy, v, ref);
  // Both ends carry the value handed in, which the callers set to the same maximum that scales the
  // ordinates.
  s.Value(-300, -down - 600, "%.3fkN", shown);
  s.Value(L + 100, -down - 600, "%.3fkN", shown);
}

// The sketch heading an arched plate's sheet: its number, the arch on its two
// supports (the right one pinned or sliding), the load and the span.
void ArchSketch(const PlateSheet& s, const PlateArch& a, int n, float L, float top, float l, float q, bool rightPinned) {
  CBase_SGT* c = s.c;
  CString t;
  t.Format("板类型号%d", n);
  s.Text(-1000, 1500, t.GetString());
  c->SetCurColor(2);
  s.Text(-500, 1000, "简图");
  c->SetCurColor(7);
  a.Draw(s, 0);
  s.Support(0, true, -1), s.Support(L, rightPinned, 1);
  c->SetCurColor(3);
  // The arrows end 200 above the crown, so the load band clears the arch whatever its rise.
  s.Load(L, top + 600, top + 200, true, q, top + 800);
  s.Span(L, l, 50);
}

}  // namespace

int CZM_JiSuan_Ban::Draw_JianTu_ZhiBan(float l, float q, int n, CBase_SGT* c, float x0, float y0) const {
  if (!c) return 0;
  // Style and colours change throughout the sketch; Pop_ENV at the end restores them, so an early
  // return between the two would leave the drawing altered.
  c->Push_ENV();
  BeginSheet(c);
  const PlateSheet s{c, x0, y0};
  const float L = l * 1000;
  const double Mmax = double(q) * l * l / 8, Vmax = double(q) * l / 2;
  CString t;
  t.Format("板类型号%d", n);
  s.Text(-1000, 1000, t.GetString());
  c->SetCurColor(2);
  s.Text(-500, 0, "简图");
  c->SetCurColor(7);
  s.Line(0, 0, L, 0);
  s.Support(0, true, -1), s.Support(L, false, 1);
  c->SetCurColor(3);
  s.Load(L, 500, 0, false, q, 700);
  s.Span(L, l, 100);
  float bx[21], by[21], ux[21], uy[21];
  double mv[21], vv[21];
  for (int i = 0; i <= 20; ++i) {
    const double x = l * i / 20.0;
    bx[i] = L * i / 20, ux[i] = 0, uy[i] = -1;
    // With l = 4 and q = 10 both maxima are 20. At x = 1 the moment is 15 and the shear 10, so
    // their ordinates are 375 and 250 long.
    mv[i] = q * x * (l - x) / 2, vv[i] = q * l / 2 - q * x;
  }
  c->SetCurColor(7);
  s.Line(0, -2500, L, -2500);
  c->SetCurColor(2);
  s.Text(-500, -2500, "弯矩");
  // Every diagram has its own base level, 2000 apart; the same abscissas serve both and only the
  // base ordinates are refilled.
  std::fill(by, by + 21, -2500.0f);
  Diagram(s, bx, by, ux, uy, mv, Mmax);
  s.Value(L / 2, -3300, "%.3fkN*m", Mmax);
  c->SetCurColor(7);
  s.Line(0, -4500, L, -4500);
  c->SetCurColor(2);
  s.Text(-500, -4500, "剪力");
  std::fill(by, by + 21, -4500.0f);
  Diagram(s, bx, by, ux, uy, vv, Vmax);
  s.Value(0, -5300, "%.3fkN", Vmax);
  s.Value(L, -3800, "%.3fkN", Vmax);
  c->SetCurColor(7);
  s.Line(0, -6500, L, -6500);
  c->SetCurColor(2);
  s.Text(-1000, -6500, "支座反力");
  Reactions(s, L, -6500, Vmax);
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_Ban::Draw_JianTu_HuBan1(float l, float h, float q, int n, float V, float N, float aV, CBase_SGT* c,
                                       float x0, float y0) const {
  if (!c || !(h > 0)) return 0;
  c->Push_ENV();
  BeginSheet(c);
  const PlateSheet s{c, x0, y0};
  const PlateArch a(l, h);
  const float L = l * 1000, top = h * 1000;
  const double Mmax = double(q) * l * l / 8;
  // Without horizontal restraint the right support slides, so the arch takes no thrust and the
  // beam's own moment is drawn on the curved axis.
  ArchSketch(s, a, n, L, top, l, q, false);
  float bx[21], by[21], ux[21], uy[21];
  double mv[21], vv[21], nv[21];
  for (int i = 0; i <= 20; ++i) {
    const double x = l * i / 20.0, Vb = q * l / 2 - q * x, th = a.Theta(x);
    bx[i] = L * i / 20, by[i] = static_cast<float>(a.Y(x) * 1000) - 2500, ux[i] = 0, uy[i] = -1;
    // The beam shear Vb is split by the slope of the axis into a part across it and a part along
    // it.
    mv[i] = q * x * (l - x) / 2, vv[i] = Vb * std::sin(th), nv[i] = Vb * std::cos(th);
  }
  c->SetCurColor(7);
  a.Draw(s, 2500);
  c->SetCurColor(2);
  s.Text(-500, -2500, "弯矩");
  Diagram(s, bx, by, ux, uy, mv, Mmax);
  s.Value(L / 2, top - 3300, "%.3fkN*m", Mmax);
  ArchNormalDiagram(s, a, 4500, V, "剪力", vv, V);
  ArchNormalDiagram(s, a, 6500, N, "轴力", nv, N);
  c->SetCurColor(7);
  a.Draw(s, 8500);
  c->SetCurColor(2);
  s.Text(-1000, -8500, "支座反力");
  Reactions(s, L, -8500, double(q) * l / 2);
  (void)aV;  // the sheet marks no section; the book gives its place
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_Ban::Draw_JianTu_HuBan2(float l, float h, float q, int n, float M, float V, float N, float H, float aM,
                                       float aV, CBase_SGT* c, float x0, float y0) const {
  if (!c || !(h > 0)) return 0;
  c->Push_ENV();
  BeginSheet(c);
  const PlateSheet s{c, x0, y0};
  const PlateArch a(l, h);
  const float L = l * 1000, top = h * 1000;
  ArchSketch(s, a, n, L, top, l, q, true);
  float bx[21], by[21], ux[21], uy[21];
  double mv[21], vv[21], nv[21];
  for (int i = 0; i <= 20; ++i) {
    const double x = l * i / 20.0, Vb = q * l / 2 - q * x, th = a.Theta(x);
    // The moments below have the opposite sign to those of the other two sketches, so the
    // direction is turned upwards and sagging still shows below the axis.
    bx[i] = L * i / 20, by[i] = static_cast<float>(a.Y(x) * 1000) - 2500, ux[i] = 0, uy[i] = 1;
    mv[i] = q * x * x / 2 + H * a.Y(x) - q * l / 2 * x;
    vv[i] = Vb * std::sin(th) - H * std::cos(th), nv[i] = Vb * std::cos(th) + H * std::sin(th);
  }
  c->SetCurColor(7);
  a.Draw(s, 2500);
  c->SetCurColor(2);
  s.Text(-500, -2500, "弯矩");
  Diagram(s, bx, by, ux, uy, mv, M);
  {
    // The largest moment is written beside its section, on the side its ordinate is drawn.
    const double xm = std::clamp(l / 2.0 - a.r * std::cos(double(aM)), 0.0, double(l));
    const double vm = q * xm * xm / 2 + H * a.Y(xm) - q * l / 2 * xm;
    const float ym = static_cast<float>(a.Y(xm) * 1000) - 2500;
    s.Value(static_cast<float>(xm * 1000), vm >= 0 ? ym + 600 : ym - 800, "%.3fkN*m", M);
  }
  ArchNormalDiagram(s, a, 4500, V, "剪力", vv, V);
  ArchNormalDiagram(s, a, 6500, N, "轴力", nv, N);
  c->SetCurColor(7);
  a.Draw(s, 8500);
  c->SetCurColor(2);
  s.Text(-2000, -8500, "支座反力");
  Reactions(s, L, -8500, double(q) * l / 2);
  // The supports push inwards against the thrust, so the two arrows point towards each other.
  s.Arrow(-1000, -8500, 0, -8500), s.Arrow(L + 1000, -8500, L, -8500);
  s.Value(-1200, -8500, "%.3fkN", H);
  s.Value(L + 1000, -8500, "%.3fkN", H);
  (void)aV;
  c->Pop_ENV();
  return 1;
}

// Goes down the pile kind by kind, each covering a band of m_nShu plates, and designs it for the
// largest pressure of m_Res in that band. Areas and flags are merged with those of earlier cases.
int CZM_JiSuan_Ban::Cal_Ban_One(CZM_Ban* ban, int, CRTF* rtf, CBase_SGT* canvas) {
  const CCapdesignData& d = *m_pData;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float s = z.m_nJieMian == 1 ? z.m_fB : z.m_fD;
  const bool flanged = z.m_nJieMian == 1 && z.m_nTXing == 1;
  // The clear distance between neighbouring piles plus the lap: spacing 5, pile width 1.5, flanges
  // of 0.5 and a lap of 0.4 give 2.9, or 3.9 without flanges.
  const float l = z.m_fJianJu - s - (flanged ? 2 * z.m_fDb : 0.0f) + ban->m_fDaJie;
  const bool arch = ban->m_nLeiXing == 1;
  // The plate kind's span, load and section, alike whether or not its arch can be formed.
  auto SpanAndLoad = [&](CRTF* book, float span, float load, float bottom, const CZM_BanShuJu& K) {
    if (flanged)
      Book(book, "板的计算长度 l = %.3f-%.3f-%.3f×2+%.3f = %.3f (m)\n", z.m_fJianJu, s, z.m_fDb, ban->m_fDaJie, span);
    else
      Book(book, "板的计算长度 l = %.3f-%.3f+%.3f = %.3f (m)\n", z.m_fJianJu, s, ban->m_fDaJie, span);
    Book(book, "板上荷载(取板段最大荷载力)：q = %.3f (kN/m)\n", load);
    Book(book, "板下缘距顶距离：%.3f (m)\n", bottom);
    Book(book, "板厚：b = %.0f (mm)\n", static_cast<float>(K.m_nHouDu));
    if (arch) Book(book, "弧板矢高：h = %.3f (m)\n", K.m_fShiGao);
  };
  if (arch) {
    Book(rtf, "\n板类型：弧板\n");
    Book(rtf, ban->m_nGongZhiCheng == 1 ? "        弧板约束条件：水平约束\n" : "        弧板约束条件：简支约束\n");
  } else {
    Book(rtf, "\n板类型：直板\n");
  }
  Book(rtf, "        取单位宽度板长计算\n");
  const float end = z.m_fL1 + z.m_fL2 - kBandEnd;
  float z1 = 0;
  const int kinds = std::clamp(ban->m_nKindNum, 0, pilex::kZmMaxBanKinds);
  bool last = false;
  for (int e = 0; e < kinds && !last; ++e) {
    const CZM_BanShuJu& K = ban->m_Kind[e];
    float z2 = z1 + K.m_nShu * K.m_fKuan;
    // A band reaching past the pile's free length is cut there and ends the loop, so kinds further
    // down are not designed.
    if (z2 > end) z2 = end, last = true;
    PJ_BEAM beam;
    const int as = static_cast<int>(ban->m_PeiJin.m_fBaoHuCeng);
    beam.Ini(ban->m_PeiJin.m_nHNTDj, ban->m_PeiJin.m_nZhuJinDj, ban->m_PeiJin.m_nGuJinDj, 0, as, as, BEAM_ORDINARY, 1, 1);
    float q = 0;
    Get_HeZai(z1, z2, m_Res.n, m_Res.fh, m_Res.fQ1, m_Res.fQ2, q);
    float M = 0, V = 0, N = 0, f = 0, A1 = 0, k = 0, H = 0, aM = 0, aV = 0;
    if (arch) {
      if (!Cal_HuBan(ban->m_nGongZhiCheng, l, K.m_fShiGao, q, static_cast<float>(K.m_nHouDu), M, V, N, f, A1, k, H, aM,
                     aV)) {
        BookMargin(rtf, 0);
        pilex::BookBold(rtf, 1);
        Book(rtf, "\n板类型号: %d\n", e + 1);
        pilex::BookBold(rtf, 0);
        BookMargin(rtf, 6);
        SpanAndLoad(rtf, l, q, z2, K);
        // M holds the arch radius after a refusal by Cal_HuBan, not a moment. Returning here
        // leaves the remaining kinds of this case undesigned, and Cal_Ban records the failure.
        Book(rtf, "弧半径：r = %.3f (m)\n", M);
        BookColour(rtf, 6);
        Book(rtf, "出现矢高h > 半径r, 程序中止计算，请修改弧板矢高后再计算!\n\n");
        BookColour(rtf, 0);
        BookMargin(rtf, 0);
        return 0;
      }
    } else {
      M = q * l * l / 8, V = q * l / 2, N = 0;
    }
    const float F = q * l / 2;
    // Remembered without the load factor; Cal_YiYuan applies the pile's own factor to the flange
    // moment.
    m_fMaxF = std::max(m_fMaxF, F);
    BookMargin(rtf, 0);
    pilex::BookBold(rtf, 1);
    Book(rtf, "\n板类型号: %d\n", e + 1);
    pilex::BookBold(rtf, 0);
    BookMargin(rtf, 6);
    SpanAndLoad(rtf, l, q, z2, K);
    BookMargin(rtf, 2);
    Book(rtf, "[内力计算]\n");
    BookMargin(rtf, 6);
    if (arch && ban->m_nGongZhiCheng == 1) {
      const float r = (K.m_fShiGao * K.m_fShiGao + l * l / 4) / (2 * K.m_fShiGao);
      Book(rtf, "按《建筑结构静力计算手册》圆弧拱计算\n");
      Book(rtf, "板的高跨比：f = h/l = %.3f\n", f);
      Book(rtf, "计算系数：A`1~ = %.3f\n", A1);
      Book(rtf, "          k = %.3f\n", k);
      Book(rtf, "支座水平力：H = A`1~kql^2~ = %.3f (kN)\n", H);
      Book(rtf, "板上最大弯矩：M = %.3f (kN·m)\n", M);
      // r cos(aM) is the distance of the section from midspan. By symmetry an equal maximum lies
      // at the same distance from the other end.
      Book(rtf, "最大弯矩出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aM));
      Book(rtf, "板上最大剪力：V = %.3f (kN)\n", V);
      Book(rtf, "最大剪力出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aV));
      Book(rtf, "板上支座竖向反力：F = ql/2 = %.3f (kN)\n", F);
    } else if (arch) {
      const float r = (K.m_fShiGao * K.m_fShiGao + l * l / 4) / (2 * K.m_fShiGao);
      Book(rtf, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
      Book(rtf, "板上最大剪力：V = %.3f (kN)\n", V);
      Book(rtf, "最大剪力出现的位置：与水平面夹角α = %.3f°\n", aV / pilex::kZmPi * 180);
      Book(rtf, "最大剪力出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aV));
      Book(rtf, "板上最大支座反力：F = ql/2 = %.3f (kN)\n", F);
    } else {
      Book(rtf, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
      Book(rtf, "板上最大剪力：V = ql/2 = %.3f (kN)\n", V);
      Book(rtf, "板上支座反力：F = ql/2 = %.3f (kN)\n", F);
    }
    const float ks = ban->m_fXiShu;
    // These have to be saved before the next line multiplies M and V by the factor. N is not
    // multiplied.
    const float Mk = M, Vk = V;  // the sketch shows the characteristic forces
    M *= ks, V *= ks;
    BookMargin(rtf, 2);
    Book(rtf, "[混凝土抗剪计算]\n");
    BookMargin(rtf, 6);
    Book(rtf, "板作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "剪力设计值：V = %.3f (kN)\n", V);
    // V is per metre of plate height: the concrete of at most one metre of plate carries it.
    const float ft = Get_ft(ban->m_PeiJin.m_nHNTDj), b = std::min(K.m_fKuan, 1.0f) * 1000;
    // The result is in newtons and is divided by 1000 to compare with V: ft = 1.43, b = 500 and h0
    // = 165 give about 82583 N, or 82.6 kN.
    const float h0 = K.m_nHouDu - static_cast<float>(as), Vc = 0.7f * ft * b * h0;
    if (Vc / 1000 >= V) {
      Book(rtf, "V <= 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, b, h0, Vc, Vc / 1000);
      BookColour(rtf, 2);
      Book(rtf, "混凝土抗剪满足要求\n");
    } else {
      Book(rtf, "V > 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, b, h0, Vc, Vc / 1000);
      // The plate is designed whatever the concrete carries: the verdict is a highlight, not a stop.
      BookColour(rtf, 2);
      Book(rtf, "混凝土抗剪不满足要求\n");
    }
    BookColour(rtf, 0);
    beam.set_value(std::fabs(M) * 1000000, std::fabs(V) * 1000, N, 1000, static_cast<float>(K.m_nHouDu), 1, 1.2f, 0,
                   2, 1.0f);
    beam.Bent_DJ();
    const bool short_ = beam.m_bMsg[0] != 0;
    // When single reinforcement is not enough, a very large area stands in so that it normally
    // wins the maximum over the cases. The flag set below keeps it from being printed as a result.
    const float As = short_ ? 1000000.0f : beam.m_fAs;
    // As belongs to one metre of plate, so 800 on a plate 0.5 wide makes 400.
    const float AsB = As * K.m_fKuan;
    BookMargin(rtf, 2);
    Book(rtf, "[配筋计算]\n");
    BookMargin(rtf, 6);
    Book(rtf, "板作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "弯矩设计值：M = %.3f (kN·m)\n", M);
    if (short_) {
      BookColour(rtf, 6);
      Book(rtf, "单筋不够! 应加大截面尺或提高混凝土强度等级\n");
      BookColour(rtf, 0);
    } else {
      Book(rtf, "计算配筋面积：A`s~ = %.0f (mm^2~)\n", As);
      Book(rtf, "板宽：B = %.3f (m)\n", K.m_fKuan);
      Book(rtf, "单块板上配筋面积：A`s~ = A`s~B = %.0f (mm^2~)\n", AsB);
    }
    BookMargin(rtf, 0);
    m_fAs[e] = std::max(m_fAs[e], AsB);
    // Set here and never cleared within a run, so one case that falls short marks the kind for the
    // final table.
    if (short_) m_bBuGou[e] = true;
    if (canvas) {
      // The kinds of a case line up to the right.
      std::unique_ptr<CBase_SGT> sheet(NewMemDxf(canvas));
      if (!arch)
        Draw_JianTu_ZhiBan(l, q, e + 1, sheet.get(), 0, 0);
      else if (ban->m_nGongZhiCheng == 1)
        Draw_JianTu_HuBan2(l, K.m_fShiGao, q, e + 1, Mk, Vk, N, m_fTuiLi, aM, aV, sheet.get(), 0, 0);
      else
        Draw_JianTu_HuBan1(l, K.m_fShiGao, q, e + 1, Vk, N, aV, sheet.get(), 0, 0);
      // The extent is read before inserting, so each further kind starts 1000 to the right of
      // those already placed.
      const CFRect r = canvas->GetFRect();
      canvas->InsertDxf(sheet.get(), e == 0 ? 0.0f : r.right + 1000, 0, 0, 1, 1);
    }
    // The next kind begins where this band ended, so the order of the kinds is their order down
    // the pile.
    z1 = z2;
  }
  return 1;
}
