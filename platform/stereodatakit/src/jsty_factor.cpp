#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/rtf.h"
#include "stereodatakit/jsty.h"
#include "stereodatakit/vector_calc.h"

namespace {
using VC = CVectorCalculation;
constexpr float kRad = 3.1415927f / 180.0f;

int Refuse(CRTF* book, const char* why) {
  if (book) book->InsertText("    %s\n", why);
  return 0;
}

float Length(const SVector& v) { return std::sqrt(VC::MultipleNumeric(v, v)); }
// Sine of the angle between two lines, cosine of the angle between a line and a normal.
float SinBetween(const SVector& u, const SVector& v) { return Length(VC::MultipleVector(u, v)) / (Length(u) * Length(v)); }
float CosBetween(const SVector& u, const SVector& n) { return std::fabs(VC::MultipleNumeric(u, n)) / (Length(u) * Length(n)); }

// The wedge's factor with cohesion and water by the wedge's height: the planes'
// lines against the slope face (3) and the top (4) size the cohesive areas and
// the water on them, the water at its greatest when the wedge is full of it.
struct SizedWedge {
  float X = 0, Y = 0, A = 0, B = 0, fs = 0;
};
bool SizeTheWedge(const SWedgePlane& pa, const SWedgePlane& pb, const SMian3D& face, const SMian3D& top, float H,
                  float gamma, float gammaW, bool water, SizedWedge& w) {
  const SMian3D a(pa.fDip, pa.fDipDir), b(pb.fDip, pb.fDipDir);
  const SVector na = VC::Get_Face_Normal_Vector(a), nb = VC::Get_Face_Normal_Vector(b);
  const SVector n3 = VC::Get_Face_Normal_Vector(face), n4 = VC::Get_Face_Normal_Vector(top);
  const SVector l1 = VC::MultipleVector(na, n3), l2 = VC::MultipleVector(nb, n3), l3 = VC::MultipleVector(na, n4),
                l4 = VC::MultipleVector(nb, n4), l5 = VC::MultipleVector(na, nb);
  for (const SVector* l : {&l1, &l2, &l3, &l4, &l5})
    if (Length(*l) < 1e-6f) return false;
  const float cosNaNb = VC::MultipleNumeric(na, nb) / (Length(na) * Length(nb));
  const float sin2 = 1 - cosNaNb * cosNaNb;
  const float sinPsi5 = std::fabs(l5.z) / Length(l5);
  const float den45 = SinBetween(l4, l5) * CosBetween(l2, na), den35 = SinBetween(l3, l5) * CosBetween(l1, nb);
  if (sin2 < 1e-8f || sinPsi5 < 1e-6f || den45 < 1e-6f || den35 < 1e-6f || H <= 0 || gamma <= 0) return false;
  w.X = SinBetween(l2, l4) / den45;
  w.Y = SinBetween(l1, l3) / den35;
  const float ca = std::cos(pa.fDip * kRad), cb = std::cos(pb.fDip * kRad);
  w.A = (ca - cb * cosNaNb) / (sinPsi5 * sin2);
  w.B = (cb - ca * cosNaNb) / (sinPsi5 * sin2);
  const float u = water ? gammaW / (2 * gamma) : 0.0f;
  w.fs = 3 / (gamma * H) * (pa.fC * w.X + pb.fC * w.Y) + (w.A - u * w.X) * std::tan(pa.fPhi * kRad) +
         (w.B - u * w.Y) * std::tan(pb.fPhi * kRad);
  return true;
}
}  // namespace

int CWedge_JSTY_Base::Cal_SafetyFactor(float& fs, CRTF* book) const {
  if (!m_pData) return 0;
  if (book) {
    // The wedge as the window beside the net shows it; planes that form none leave the drawing empty.
    CDXF_3D space;
    space.New_MemDxf();
    space.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    space.Write_Tables();
    CBase_SGT seen;
    seen.New_MemDxf();
    seen.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    seen.Write_Tables();
    if (Draw_Wedge(&space)) ProjectSpaceDrawing(space, seen);
    WriteSecondDrawing(seen);
  }
  const SWedgePlane &pa = m_pData->m_PlaneA, &pb = m_pData->m_PlaneB;
  if (IsMianChongHe() > 0) return Refuse(book, "错误：结构面重合，不能构成楔体！");
  // A friction angle of 90° or more has no tangent a plane can take (210° passed for 30°).
  if (!(pa.fPhi >= 0 && pa.fPhi < 90)) return Refuse(book, "错误：平面A的内摩擦角应大于等于0度并小于90度！");
  if (!(pb.fPhi >= 0 && pb.fPhi < 90)) return Refuse(book, "错误：平面B的内摩擦角应大于等于0度并小于90度！");
  if (!Check_Wedge()) return Refuse(book, "结构面A、B不构成可滑出坡面的楔体。");
  const bool sized = pa.fC > 0 || pb.fC > 0 || m_pData->m_bWater;
  const SMian3D a(pa.fDip, pa.fDipDir), b(pb.fDip, pb.fDipDir);
  SXian3D line;
  VC::Get_Planes_InterSection_Line(a, b, line);
  const SVector i = VC::Get_Line_Direction(line), na = VC::Get_Face_Normal_Vector(a), nb = VC::Get_Face_Normal_Vector(b);
  // Unit weight straight down; the planes take the part of it across the line.
  const SVector w(0, 0, -1);
  const float drive = VC::MultipleNumeric(w, i);
  const SVector across = w - i * drive;
  const float aa = VC::MultipleNumeric(na, na), ab = VC::MultipleNumeric(na, nb), bb = VC::MultipleNumeric(nb, nb);
  const float ra = -VC::MultipleNumeric(across, na), rb = -VC::MultipleNumeric(across, nb);
  const float det = aa * bb - ab * ab;
  float nA = (ra * bb - rb * ab) / det, nB = (aa * rb - ab * ra) / det;
  const float ta = std::tan(pa.fPhi * kRad), tb = std::tan(pb.fPhi * kRad);
  float factor;
  const char* how = "双面滑动";
  SizedWedge sizedWedge;
  if (sized) {
    if (nA < 0 || nB < 0)
      return Refuse(book, "错误：楔体沿单个结构面滑动，粘结强度和水压力需按楔体尺寸计算，请在岩质边坡楔体计算中进行。");
    // A top that is not given is taken as level.
    const SMian3D top = m_pData->m_bHasTop ? SMian3D(m_pData->m_Top.fDip, m_pData->m_Top.fDipDir) : SMian3D(0, 0);
    const SMian3D face(m_pData->m_Face.fDip, m_pData->m_Face.fDipDir);
    if (!SizeTheWedge(pa, pb, face, top, m_pData->m_fH, m_pData->m_fGamma, m_pData->m_fGammaW, m_pData->m_bWater != 0,
                      sizedWedge))
      return Refuse(book, "错误：坡面、坡顶面与结构面A、B不能围成楔体，不能按楔体尺寸计算粘结强度和水压力。");
    factor = sizedWedge.fs;
  } else if (nA < 0 || nB < 0) {
    // One plane lifts off: the wedge slides down the dip of the other.
    const SWedgePlane& p = nA < 0 ? pb : pa;
    factor = std::tan(p.fPhi * kRad) / std::tan(p.fDip * kRad);
    nA = nA < 0 ? 0.0f : std::cos(pa.fDip * kRad);
    nB = nB < 0 ? 0.0f : std::cos(pb.fDip * kRad);
    how = nA > 0 ? "沿平面A单面滑动" : "沿平面B单面滑动";
  } else {
    factor = (nA * ta + nB * tb) / drive;
  }
  fs = factor;
  if (book) {
    book->InsertText("    计算结果:\n");
    book->InsertText("    交线倾向 = %.2f°, 交线倾角 = %.2f°\n", line.fDipDir, line.fDip);
    book->InsertText("    楔体夹角 = %.2f°\n", VC::Get_Wedge_Angle(a, b));
    book->InsertText("    滑动方式：%s\n", how);
    book->InsertText("    单位重量下平面A法向力 = %.4f, 平面B法向力 = %.4f\n", nA, nB);
    if (sized) {
      book->InsertText("    楔体高度 H = %.2f m, 岩体容重 = %.2f kN/m3, 水容重 = %.2f kN/m3%s\n", m_pData->m_fH,
                       m_pData->m_fGamma, m_pData->m_fGammaW, m_pData->m_bWater ? ", 楔体充满水" : "");
      book->InsertText("    X = %.4f, Y = %.4f, A = %.4f, B = %.4f\n", sizedWedge.X, sizedWedge.Y, sizedWedge.A,
                       sizedWedge.B);
    }
    book->InsertText("    安全系数 Fs = %.3f\n", factor);
  }
  return 1;
}
