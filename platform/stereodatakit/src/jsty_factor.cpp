#include <cmath>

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
}  // namespace

int CWedge_JSTY_Base::Cal_SafetyFactor(float& fs, CRTF* book) const {
  if (!m_pData) return 0;
  const SWedgePlane &pa = m_pData->m_PlaneA, &pb = m_pData->m_PlaneB;
  if (IsMianChongHe() > 0) return Refuse(book, "错误：结构面重合，不能构成楔体！");
  if (!Check_Wedge()) return Refuse(book, "结构面A、B不构成可滑出坡面的楔体。");
  if (pa.fC > 0 || pb.fC > 0 || m_pData->m_bWater)
    return Refuse(book, "错误：粘结强度和水压力需按楔体尺寸计算，请在岩质边坡楔体计算中进行。");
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
  if (nA < 0 || nB < 0) {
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
    book->InsertText("    安全系数 Fs = %.3f\n", factor);
  }
  return 1;
}
