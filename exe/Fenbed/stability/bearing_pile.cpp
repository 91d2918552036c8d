// Capacity of a single rigid or cement-soil pile from the side and end
// resistance of the soil layers it passes at one bore hole.
#include <algorithm>

#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "stability/FoundationBearing.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

// Partial factors below this are taken as not given.
constexpr float kLeastFactor = 0.001f;

// Side resistance of the layers from the pile head (depth 0) to the tip at
// depth L; each layer's term is u qs l, times its psi_s when sized. Rows go
// into the book as the walk passes them.
struct PileLayerWalk {
  CSoftSoilData& item;
  int hole;
  float L;
  float u;
  bool sized;  // large-diameter cast pipe piles: psi_s and psi_p apply and are written
  CRTF* book;
  int tipLayer = -1;

  // The side sum; -1 when the bore hole has no layers.
  float Run() {
    const int top = item.Get_TuCeng_id(0, 0, hole);
    const int bottom = item.Get_TuCeng_id(L, 1, hole);
    if (top < 0 || bottom < 0) return -1;
    tipLayer = bottom;
    float t = 0, b = 0;
    item.GetLayerDepths(top, t, b, hole);
    float Q = Term(top, std::min(b, L));
    for (int i = top + 1; i < bottom; ++i) Q += Term(i, item.m_aGroundLayers[i].m_fBoreThick[hole]);
    item.GetLayerDepths(bottom, t, b, hole);
    // A pile ending in its first layer counts that layer once; its row is still written again.
    const float last = Term(bottom, L - t);
    if (top < bottom) Q += last;
    return Q;
  }

  float Term(int i, float l) {
    CFenbedTuCeng& layer = item.m_aGroundLayers[i];
    const float qs = LayerSideResistance(layer), qp = LayerEndResistance(layer);
    float q = u * qs * l;
    if (sized) q *= LayerSideSizeFactor(layer);
    if (book) {
      if (sized)
        book->InsertText("%d    %.3f   %.3f   %.3f   %.3f  %.3f\n", i + 1, l, qs, qp, LayerSideSizeFactor(layer),
                         LayerEndSizeFactor(layer));
      else
        book->InsertText("%d    %.3f   %.3f   %.3f\n", i + 1, l, qs, qp);
    }
    return q;
  }
};

void WriteHoleHeading(CRTF* book, int hole, int perHole) {
  if (!book || !perHole) return;
  book->InsertText("\n");
  book->InsertText("定位点%d\n", hole + 1);
  book->InsertText("定位点%d处土层：\n", hole + 1);
}

int HoleIndex(int hole, int perHole) {
  if (!perHole) return 0;
  return std::clamp(hole, 0, kMaxBoreholes - 1);
}

}  // namespace

namespace {

// The item whose pile zone is meant: a widening item working on its new
// embankment means the new embankment's zone, which stands on the widening
// item's ground, so that ground is carried into it first.
CSoftSoilData& PilePart(CSoftSoilData& item) {
  auto* w = dynamic_cast<CWideningData*>(&item);
  if (!w) return item;
  CSoftSoilData* part = w->ActiveItem();
  if (part != &item) CWideningData::CopyGroundProfile(part, &item);
  return *part;
}

}  // namespace

float CRigidPileBearing::PileCapacity(int zone, int hole, int perHole, CRTF* book) {
  if (!m_pItem || zone < 0 || zone >= kMaxTreatmentZones) return 0;
  CSoftSoilData& P = PilePart(*m_pItem);
  const RigidPileZoneRec& z = P.m_aRigidZones[zone];
  const int kind = z.m_nPileType;
  const float d = z.m_fDiameter, t = z.m_fWallThick / 1000.0f, L = z.m_fLength;
  const int h = HoleIndex(hole, perHole);

  WriteHoleHeading(book, hole, perHole);
  if (book) {
    if (kind == kPilePCC)
      book->InsertText("土层号    厚度   侧阻力特征值    端阻力特征值    侧阻力尺寸  端阻力尺寸\n");
    else
      book->InsertText("土层号    厚度   侧阻力特征值    端阻力特征值\n");
  }

  float Ap = 0;
  if (kind == kPileSquare) {
    Ap = d * d;
  } else if (kind == kPileBored) {
    Ap = kPi * d * d / 4;
  } else {
    // The wall ring bears fully, the plugged core by the plug factor.
    const float core = (d - 2 * t) * (d - 2 * t);
    Ap = PilePlugFactor(P) * kPi * core / 4 + kPi * (d * d - core) / 4;
  }
  const float u = kind == kPileSquare ? 4 * d : kPi * d;

  PileLayerWalk walk{P, h, L, u, kind == kPilePCC, book};
  const float Q = walk.Run();
  if (Q < 0) return 0;

  // A missing partial factor would multiply the capacity by a thousand; the
  // calculation stops instead and the engineer is told which factor is missing.
  const float gamma = PileResistanceFactor(P);
  bool stopped = false;
  if (gamma < kLeastFactor) {
    tell_error1(101, "桩侧阻力修正系数不能为0");
    tell_error1(101, "桩端阻力修正系数不能为0");
    stopped = true;
  }
  if (stopped) return 0;
  const float Qs = Q / gamma;

  CFenbedTuCeng& tip = P.m_aGroundLayers[walk.tipLayer];
  const float factor = P.m_bRigidPiles ? 1.0f : PileTipReduction(P);
  float Qp = factor * LayerEndResistance(tip) * Ap / gamma;
  if (kind == kPilePCC) Qp *= LayerEndSizeFactor(tip);
  return Qs + Qp;
}

float CCementSoilPileBearing::PileCapacity(int zone, int hole, int perHole, CRTF* book) {
  if (!m_pItem || zone < 0 || zone >= kMaxTreatmentZones) return 0;
  CSoftSoilData& P = *m_pItem;
  const CementSoilZoneRec& z = P.m_aCementZones[zone];
  const float d = z.m_fDiameter;
  m_fLength = z.m_fLength;
  m_nDiameter = static_cast<int>(d * 1000.0f + 0.1f);
  // The body area uses the whole-millimetre diameter, so 0.7 m is 700 mm exactly.
  m_fAp = static_cast<float>(m_nDiameter) * static_cast<float>(m_nDiameter) * kPi * 1e-6f / 4;
  const int h = HoleIndex(hole, perHole);

  WriteHoleHeading(book, hole, perHole);
  if (book) book->InsertText("土层号    厚度   侧阻力特征值    端阻力特征值\n");
  PileLayerWalk walk{P, h, m_fLength, kPi * d, false, book};
  const float Q = walk.Run();
  if (Q < 0) return 0;
  const float Ra = PileTipReduction(P) * LayerEndResistance(P.m_aGroundLayers[walk.tipLayer]) * kPi * d * d / 4 + Q;

  const float body = PileStrengthReduction(P) * PileMaterialStrength(P) * m_fAp;
  if (book) {
    book->InsertText("桩身抗力Ra = %.3f。", Ra);
    book->InsertText("桩身强度ηfcuAp = %.3f。\n", body);
  }
  if (Ra - body > 0.001f) {
    if (book) book->InsertText("单桩承载力Ra＞ηfcuAp，不满足要求!");
    // The shortfall is told; the soil's value goes back and the engineer
    // decides in the dialog what to keep.
    tell_error1(6, "定位点%d处的单桩承载力不能满足要求!", hole + 1);
    return Ra;
  }
  if (book) book->InsertText("单桩承载力Ra≤ηfcuAp，满足要求!");
  return Ra;
}
