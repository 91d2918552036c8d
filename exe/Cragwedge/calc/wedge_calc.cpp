// The wedge's vector analysis (book steps 一 to 九), its calculation entry and
// the three targets (step 十): the safety factor, the least anchor force for a
// required factor, and the least factor under a load of given size.
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "stereodatakit/vector_calc.h"
#include "wedge_item.h"
#include "wedge_support.h"

namespace {
using namespace wedge;
using VC = CVectorCalculation;

float Dot(const SVector& u, const SVector& v) { return VC::MultipleNumeric(u, v); }

void Vec(FILE* fp, const char* label, const SVector& v) {
  std::fprintf(fp, "%s(%8.3f, %8.3f, %8.3f)\n", label, v.x, v.y, v.z);
}
}  // namespace

// ------------------------------------------------------------------ vectors

int CRockWedgeItem::CalcPlaneVectors(SVector& a, SVector& b, SVector& f, SVector& d, SVector& f5, SVector& t,
                                     SVector& e, SVector& qd, FILE* fp) const {
  // The eight directions are filled before the null check on fp, so a caller without a report
  // still gets all of them. f5 is computed even when no crack is set; m_bCrack only decides
  // whether it is printed.
  a = VC::Get_Face_Normal_Vector(m_PlaneA);
  b = VC::Get_Face_Normal_Vector(m_PlaneB);
  d = VC::Get_Face_Normal_Vector(m_Top);
  f = VC::Get_Face_Normal_Vector(m_Face);
  f5 = VC::Get_Face_Normal_Vector(m_CrackPlane);
  t = VC::Get_Line_Direction(m_Anchor);
  e = VC::Get_Line_Direction(m_Load);
  qd = VC::Get_Line_Direction(m_Quake);
  if (!fp) return 0;
  std::fprintf(fp, "\n一、平面法向矢量\n");
  Vec(fp, "a  平面A：    ", a);
  Vec(fp, "b  平面B：    ", b);
  Vec(fp, "d  边坡顶面： ", d);
  Vec(fp, "f  边坡坡面： ", f);
  if (m_bCrack) Vec(fp, "f5 裂隙面：   ", f5);
  // Rows follow m_bQuake and columns m_nTarget: 0 names anchor and load, 1 the load alone, 2 the
  // anchor alone. With a quake and target 1 the heading is kHeads[1][1]. The range test below
  // keeps another target from indexing past the table.
  static const char* const kHeads[2][3] = {
      {"\n二、锚杆(索)和荷载作用的方向矢量\n", "\n二、荷载作用的方向矢量\n", "\n二、锚杆(索)作用的方向矢量\n"},
      {"\n二、锚杆(索)、荷载和地震作用的方向矢量\n", "\n二、荷载和地震作用的方向矢量\n", "\n二、锚杆(索)和地震作用的方向矢量\n"}};
  if (m_nTarget >= 0 && m_nTarget <= 2) std::fprintf(fp, "%s", kHeads[m_bQuake ? 1 : 0][m_nTarget]);
  if (m_nTarget != 1) Vec(fp, "t  锚杆(索)： ", t);
  if (m_nTarget != 2) Vec(fp, "e  荷载：     ", e);
  if (m_bQuake) Vec(fp, "q  地震：     ", qd);
  return 0;
}

int CRockWedgeItem::CalcIntersectionVectors(SVector& g, SVector& g5, SVector& i, SVector& j, SVector& j5,
                                            SVector& k, SVector& l, FILE* fp) const {
  g = VC::Get_Face_InterSection_Vector(m_PlaneA, m_Face);
  g5 = VC::Get_Face_InterSection_Vector(m_PlaneA, m_CrackPlane);
  i = VC::Get_Face_InterSection_Vector(m_PlaneA, m_PlaneB);
  j = VC::Get_Face_InterSection_Vector(m_Top, m_Face);
  j5 = VC::Get_Face_InterSection_Vector(m_Top, m_CrackPlane);
  // The operand order fixes the signs of k and l. Contact() multiplies the weight by k.z and l.z
  // while the other forces enter through dot products, so swapping one pair would turn the weight
  // against the rest.
  k = VC::MultipleVector(i, VC::Get_Face_Normal_Vector(m_PlaneB));
  l = VC::MultipleVector(VC::Get_Face_Normal_Vector(m_PlaneA), i);
  if (!fp) return 0;
  std::fprintf(fp, "\n三、平面交线的方向矢量\n");
  Vec(fp, "g  平面A和边坡坡面的交线： ", g);
  if (m_bCrack) Vec(fp, "g5 平面A和裂隙面的交线：   ", g5);
  Vec(fp, "i  平面A和平面B的交线：    ", i);
  Vec(fp, "j  边坡顶面和坡面的交线：  ", j);
  if (m_bCrack) Vec(fp, "j5 边坡顶面和裂隙面的交线：", j5);
  Vec(fp, "k  平面B中垂直于i的矢量：  ", k);
  Vec(fp, "l  平面A中垂直于i的矢量：  ", l);
  return 0;
}

// Fills W in dependency order: vectors, cosines, coefficients, shape check, areas and weight,
// water. Each section is printed as soon as it is known, so a refusal leaves the earlier sections
// in the report. W is complete only when the function reaches its end; Contact() needs such a
// complete W.
int CRockWedgeItem::CalcWedgeTerms(WedgeTerms& W, FILE* fp) const {
  SVector f, d, g, g5, j, j5;
  CalcPlaneVectors(W.a, W.b, f, d, W.f5, W.t, W.e, W.qd, fp);
  CalcIntersectionVectors(g, g5, W.i, j, j5, W.k, W.l, fp);
  const bool crack = m_bCrack != 0;
  // eta turns the sign tests and the crack force round for an overhanging face.
  const float eta = m_bOverhang ? -1.0f : 1.0f;
  const SVector &a = W.a, &b = W.b, &i = W.i;

  W.m = Dot(g, d), W.m5 = Dot(g5, d), W.n = Dot(b, j), W.n5 = Dot(b, j5), W.p = Dot(i, d);
  W.q = Dot(b, g), W.q5 = Dot(b, g5), W.r = Dot(a, b);
  W.s = Dot(a, W.t), W.v = Dot(b, W.t), W.w = Dot(i, W.t);
  W.se = Dot(a, W.e), W.ve = Dot(b, W.e), W.we = Dot(i, W.e);
  W.sq = Dot(a, W.qd), W.vq = Dot(b, W.qd), W.wq = Dot(i, W.qd);
  W.s5 = Dot(a, W.f5), W.v5 = Dot(b, W.f5), W.w5 = Dot(i, W.f5);
  W.lambda = Dot(i, g), W.lambda5 = Dot(i, g5), W.eps = Dot(f, W.f5);
  if (fp) {
    std::fprintf(fp, "\n四、向量夹角余弦\n");
    std::fprintf(fp, "(g , d ) m     =     %10.3f\n", W.m);
    if (crack) std::fprintf(fp, "(g5, d )m5     =     %10.3f\n", W.m5);
    std::fprintf(fp, "(b , j )n      =     %10.3f\n", W.n);
    if (crack) std::fprintf(fp, "(b , j5)n5     =     %10.3f\n", W.n5);
    std::fprintf(fp, "(i , d )P      =     %10.3f\n", W.p);
    std::fprintf(fp, "(b , g )g      =     %10.3f\n", W.q);
    if (crack) std::fprintf(fp, "(b , g5)g5     =     %10.3f\n", W.q5);
    std::fprintf(fp, "(a , b )r      =     %10.3f\n", W.r);
    if (m_nTarget != 1) {
      std::fprintf(fp, "(a , t )S      =     %10.3f\n", W.s);
      std::fprintf(fp, "(b , t )V      =     %10.3f\n", W.v);
      std::fprintf(fp, "(i , t )W      =     %10.3f\n", W.w);
    }
    if (m_nTarget != 2) {
      std::fprintf(fp, "(a , e )Se     =     %10.3f\n", W.se);
      std::fprintf(fp, "(b , e )Ve     =     %10.3f\n", W.ve);
      std::fprintf(fp, "(i , e )We     =     %10.3f\n", W.we);
    }
    if (m_bQuake) {
      std::fprintf(fp, "(a , q )Sq     =     %10.3f\n", W.sq);
      std::fprintf(fp, "(b , q )Vq     =     %10.3f\n", W.vq);
      std::fprintf(fp, "(i , q )Wq     =     %10.3f\n", W.wq);
    }
    if (crack) {
      std::fprintf(fp, "(a , f5)S5     =     %10.3f\n", W.s5);
      std::fprintf(fp, "(b , f5)V5     =     %10.3f\n", W.v5);
      std::fprintf(fp, "(i , f5)W5     =     %10.3f\n", W.w5);
    }
    std::fprintf(fp, "(i , g )λ     =     %10.3f\n", W.lambda);
    if (crack) {
      std::fprintf(fp, "(i , g5)λ5    =     %10.3f\n", W.lambda5);
      std::fprintf(fp, "(f , f5)ε     =     %10.3f\n", W.eps);
    }
  }

  // Planes A and B parallel, a line of intersection along the slope top, a
  // slope top along plane B's trace on the face or a trace of A on the face
  // without fall: the closed form divides by these, and no wedge exists.
  const float r2 = 1.0f - W.r * W.r;
  // Comparing r2 with kZero squared tests R against kZero before the root is taken. It also stops
  // an r rounded slightly above 1, which would make r2 negative.
  if (r2 < kZero * kZero || std::fabs(W.p) < kZero || std::fabs(W.n) < kZero || std::fabs(g.z) < kZero)
    return Refuse("错误：不能形成楔体，停止计算！");

  W.R = std::sqrt(r2);
  W.rho = Sgn(W.n * W.q) / (W.R * W.R);
  W.mu = Sgn(W.m * W.q) / (W.R * W.R);
  W.nu = Sgn(W.p) / W.R;
  W.G = g.x * g.x + g.y * g.y + g.z * g.z;
  W.G5 = g5.x * g5.x + g5.y * g5.y + g5.z * g5.z;
  // When m*p has the sign of eta, the radicand is the squared length of p*g - m*i. That vector has
  // no part along d, because both products with d equal m*p and cancel, so it follows the trace of
  // plane A on the slope top.
  W.M = std::sqrt(W.G * (W.p * W.p) - 2.0f * std::fabs(W.m * W.p) * W.lambda * eta + (W.m * W.m) * (W.R * W.R));
  W.M5 = std::sqrt(W.G5 * (W.p * W.p) - 2.0f * std::fabs(W.m5 * W.p) * W.lambda5 + (W.m5 * W.m5) * (W.R * W.R));
  W.h = m_fH / std::fabs(g.z);
  // Written as !(M5 >= kZero) so that a NaN from a negative radicand counts as degenerate too. The
  // refusal waits until the shape check; here the flag only keeps h5 from being divided by a
  // useless M5.
  const bool crackDegenerate = crack && (!(W.M5 >= kZero) || std::fabs(W.n5) < kZero);
  // A larger m_fL makes h5 smaller. Once |p| * m_fL exceeds M * h it turns negative, and the crack
  // is refused below.
  W.h5 = crackDegenerate ? 0.0f : (W.M * W.h - std::fabs(W.p) * m_fL) / W.M5;
  const float tA = TanDeg(m_PlaneA.fPhi), tB = TanDeg(m_PlaneB.fPhi);
  // mu and rho differ only in sign, so mu * r / rho is simply r or -r. With n*q positive and m*q
  // negative it is -r.
  W.B = (tA * tA + tB * tB - 2.0f * (W.mu * W.r / W.rho) * tA * tB) / (W.R * W.R);
  if (fp) {
    std::fprintf(fp, "\n五、各种系数\n");
    std::fprintf(fp, "R：                  %10.3f\n", W.R);
    std::fprintf(fp, "ρ：                 %10.3f\n", W.rho);
    std::fprintf(fp, "μ：                 %10.3f\n", W.mu);
    std::fprintf(fp, "ν：                 %10.3f\n", W.nu);
    std::fprintf(fp, "G：                  %10.3f\n", W.G);
    if (crack) std::fprintf(fp, "G5：                 %10.3f\n", W.G5);
    std::fprintf(fp, "M：                  %10.3f\n", W.M);
    if (crack) std::fprintf(fp, "M5：                 %10.3f\n", W.M5);
    std::fprintf(fp, "h：                  %10.3f\n", W.h);
    if (crack) std::fprintf(fp, "h5：                 %10.3f\n", W.h5);
    std::fprintf(fp, "B：                  %10.3f\n", W.B);
  }

  // Dividing by R brings i to unit length, since the cross product of two unit normals with cosine
  // r has length R. Clamp1 keeps rounding from leaving the range of asin. The signs of p and i.z
  // are not compared until the shape check, so a wedge about to be refused may print a negative
  // angle.
  W.psiI = Deg(std::asin(Clamp1(W.nu * i.z)));
  // A line due east or west divides by a zero i.y: the infinite tangent is
  // the right trend. Only a vertical line (0/0) has none; it takes 180.
  W.alphaI = Deg(i.x == 0.0f && i.y == 0.0f ? 0.0f : std::atan(i.x / i.y)) + 180.0f;
  // The tangent gives the line but not the end it falls toward: a line that
  // plunges into the northern half would show the opposite trend. Its lower
  // end decides; a trend already pointing there keeps its value.
  if (i.z != 0.0f) {
    const float down = i.z > 0 ? -1.0f : 1.0f;
    // Tests the trend against the horizontal part of the downward end. For i.x = i.y = 1 the
    // arctangent gives 45 + 180 = 225. With i.z > 0 the lower end is -i and 225 stays; with i.z <
    // 0 the product is negative and the trend becomes 45.
    if (std::sin(W.alphaI * kRad) * down * i.x + std::cos(W.alphaI * kRad) * down * i.y < 0)
      W.alphaI = W.alphaI < 180.0f ? W.alphaI + 180.0f : W.alphaI - 180.0f;
  }
  if (fp) {
    std::fprintf(fp, "\n六、平面A和B交线的倾角和倾向\n");
    std::fprintf(fp, "ψi：                %10.3f(°)\n", W.psiI);
    std::fprintf(fp, "αi：                %10.3f(°)\n", W.alphaI);
  }

  // The book keeps each finding of the check as it is made, so a refused crack
  // still shows that the wedge itself was formed.
  if (fp) std::fprintf(fp, "\n七、检查楔形体的几何形状\n");
  // The negated form also refuses NaN. Passing it guarantees that q is not zero, which the crack
  // ratios below divide by.
  if (!(W.p * i.z >= kZero && eta * W.q * i.z >= kZero)) return Refuse("错误：不能形成楔体，停止计算！");
  if (fp) std::fprintf(fp, "形成楔形体！\n");
  if (crack) {
    // crackDegenerate must come first: it short-circuits the division by n5. The two ratios
    // compare the part cut off by the crack with the whole wedge; m5*h5 = 6 against m*h = 4 gives
    // 1.5, and the crack is refused.
    if (crackDegenerate || eta * W.eps * W.q5 * i.z < 0 || W.h5 < 0 || std::fabs(W.m5 * W.h5 / (W.m * W.h)) > 1.0f ||
        std::fabs(W.n * W.q5 * W.m5 * W.h5 / (W.n5 * W.q * W.m * W.h)) > 1.0f)
      return Refuse("错误：张裂缝不成立，停止计算！");
    if (fp) std::fprintf(fp, "形成张裂隙面！\n");
  }

  const float m = W.m, m5 = W.m5, n = W.n, n5 = W.n5, p = std::fabs(W.p), q = W.q, q5 = W.q5, h = W.h, h5 = W.h5;
  if (crack) {
    // Whole triangle less the piece behind the crack. With |m*q| = 0.5, h = 10, |m5*q5| = 0.4, h5
    // = 5 and p = 0.5 this is (50 - 10) / 1 = 40. A1, A2 and the weight all reduce to the other
    // branch when h5 is 0, so the two branches must be changed together.
    W.A1 = (std::fabs(m * q) * (h * h) - std::fabs(m5 * q5) * (h5 * h5)) / (2 * p);
    W.A2 = (std::fabs(q / n) * (m * m) * (h * h) - std::fabs(q5 / n5) * (m5 * m5) * (h5 * h5)) / (2 * p);
    W.A5 = std::fabs(m5 * q5 * (h5 * h5) / (2 * n5));
    W.W = m_fGamma * ((q * q) * (m * m) * (h * h * h) / std::fabs(n) - (q5 * q5) * (m5 * m5) * (h5 * h5 * h5) / std::fabs(n5)) / (6 * p);
  } else {
    W.A1 = std::fabs(m * q) * (h * h) / (2 * p);
    W.A2 = std::fabs(q / n) * (m * m) * (h * h) / (2 * p);
    W.A5 = 0;
    W.W = m_fGamma * (q * q) * (m * m) * (h * h * h) / (6 * std::fabs(n) * p);
  }

  const float xi = m_fWaterFactor;
  // Both pressures stay 0 when crack water is off, which clears U1, U2 and V. With a crack, one
  // mean pressure acts on A, B and the crack face alike; without one, only u1 is set.
  float u1 = 0, u5 = 0;
  if (m_bCrackWater && crack) {
    u1 = u5 = xi * 10.0f * h5 * std::fabs(m5) / (3 * d.z);
  } else if (m_bCrackWater) {
    u1 = xi * 10.0f * h * std::fabs(m * i.z / W.p) / 6;
  }
  W.U1 = u1 * W.A1;
  W.U2 = u1 * W.A2;
  // A crack square to the face (eps exactly 0) would give 0/0; it takes the
  // sign +1, as sgn does for 0.
  W.V = 0.0f;
  // eps / |eps| supplies just the sign, so the size of V is u5 * A5. Without a crack V is 0 and
  // the f5 terms drop out of Contact().
  if (crack) W.V = W.eps == 0.0f ? u5 * W.A5 * eta : u5 * W.A5 * eta * W.eps / std::fabs(W.eps);
  if (!fp) return 0;
  std::fprintf(fp, m_bQuake ? "\n八、楔面的面积、楔体的重量和地震力\n" : "\n八、楔面的面积和楔体的重量\n");
  std::fprintf(fp, "平面A面积：          %10.3f(m2)\n", W.A1);
  std::fprintf(fp, "平面B面积：          %10.3f(m2)\n", W.A2);
  if (crack) std::fprintf(fp, "裂隙面面积：         %10.3f(m2)\n", W.A5);
  std::fprintf(fp, "楔体的重量：         %10.1f(MN)\n", MN(W.W));
  // The same product as in GetSeismicForce(); a change to one must be made in the other, or the
  // report and the calculation part ways. MN() scales only the printed figure, W.W itself is left
  // as it is.
  if (m_bQuake) std::fprintf(fp, "地震力：             %10.1f(MN)\n", MN(W.W * m_fKh * m_fCz * m_fCi));
  std::fprintf(fp, "\n九、裂隙水压力\n");
  std::fprintf(fp, "平均水压：           %10.3f(MN/m2)\n", MN(u1));
  std::fprintf(fp, "平面A的水压力：      %10.1f(MN)\n", MN(W.U1));
  std::fprintf(fp, "平面B的水压力：      %10.1f(MN)\n", MN(W.U2));
  if (crack) std::fprintf(fp, "裂隙面的水压力：     %10.1f(MN)\n", MN(W.V));
  return 0;
}

// Runs the whole analysis again on each call, silently because of the null fp.
float CRockWedgeItem::GetWedgeWeight() const {
  WedgeTerms w;
  CalcWedgeTerms(w, nullptr);
  return w.W;
}

float CRockWedgeItem::GetSeismicForce() const {
  if (!m_bQuake) return 0.0f;
  float f = GetWedgeWeight() * m_fKh;
  f *= m_fCz;
  f *= m_fCi;
  return f;
}

// ------------------------------------------------------------------ contact cases

WedgeContact CRockWedgeItem::Contact(const WedgeTerms& w, float T, float E, float Eq) const {
  // Works out three cases side by side for force sizes T, E and Eq along t, e and qd: contact on
  // both planes, on A alone and on B alone. It does not choose between them; that is left to the
  // caller, who has the normal forces to judge by.
  WedgeContact c;
  const float r = w.r, V = w.V, W = w.W;
  const float tA = TanDeg(m_PlaneA.fPhi), tB = TanDeg(m_PlaneB.fPhi);
  // Na and Nb are already net of water pressure, so Q below applies friction to them directly. A
  // negative value means the plane is being pulled open.
  c.Na = w.rho * (W * w.k.z + T * (r * w.v - w.s) + E * (r * w.ve - w.se) + Eq * (r * w.vq - w.sq) +
                  V * (r * w.v5 - w.s5)) -
         w.U1;
  c.Nb = w.mu * (W * w.l.z + T * (r * w.s - w.v) + E * (r * w.se - w.ve) + Eq * (r * w.sq - w.vq) +
                 V * (r * w.s5 - w.v5)) -
         w.U2;
  c.S = w.nu * (W * w.i.z - T * w.w - E * w.we - Eq * w.wq - V * w.w5);
  c.Q = c.Na * tA + c.Nb * tB + m_PlaneA.fC * w.A1 + m_PlaneB.fC * w.A2;

  // Contact on A alone. NaA is still gross of U1, which is taken off only in Qa; U2 keeps pushing
  // along b. Removing NaA * a from the total force leaves the shear in the plane. For weight
  // alone, W = 100 and a = (0.6, 0, 0.8) give NaA = 80, Sx = -48, Sz = 36 and Sa = 60.
  c.NaA = W * w.a.z - T * w.s - E * w.se - Eq * w.sq - V * w.s5 - w.U2 * r;
  c.Sx = -(T * w.t.x + E * w.e.x + Eq * w.qd.x + c.NaA * w.a.x + V * w.f5.x + w.U2 * w.b.x);
  c.Sy = -(T * w.t.y + E * w.e.y + Eq * w.qd.y + c.NaA * w.a.y + V * w.f5.y + w.U2 * w.b.y);
  c.Sz = W - (T * w.t.z + E * w.e.z + Eq * w.qd.z + c.NaA * w.a.z + V * w.f5.z + w.U2 * w.b.z);
  c.Sa = std::sqrt(c.Sx * c.Sx + c.Sy * c.Sy + c.Sz * c.Sz);
  c.Qa = (c.NaA - w.U1) * tA + m_PlaneA.fC * w.A1;

  // The mirror case on B alone: U1 now acts along a as an outside force and U2 is taken off in Qb.
  c.NbB = W * w.b.z - T * w.v - E * w.ve - Eq * w.vq - V * w.v5 - w.U1 * r;
  c.Tx = -(T * w.t.x + E * w.e.x + Eq * w.qd.x + c.NbB * w.b.x + V * w.f5.x + w.U1 * w.a.x);
  c.Ty = -(T * w.t.y + E * w.e.y + Eq * w.qd.y + c.NbB * w.b.y + V * w.f5.y + w.U1 * w.a.y);
  c.Tz = W - (T * w.t.z + E * w.e.z + Eq * w.qd.z + c.NbB * w.b.z + V * w.f5.z + w.U1 * w.a.z);
  c.Sb = std::sqrt(c.Tx * c.Tx + c.Ty * c.Ty + c.Tz * c.Tz);
  c.Qb = (c.NbB - w.U2) * tB + m_PlaneB.fC * w.A2;
  return c;
}

// The order of the tests matters: without driving force the result is 999 even if Q is negative. Q
// = -5 with S = 10 gives 0, and Q = 30 with S = 20 gives 1.5.
float CRockWedgeItem::SafetyFactor(float Q, float S) {
  if (S <= 0) return 999.0f;
  if (Q < 0) return 0.0f;
  return Q / S;
}
