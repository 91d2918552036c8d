#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "calcore/CrossRecords.h"
#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "calcore/NaoDu.h"
#include "calcore/SlabDeflection.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "slab_crack_calc.h"

namespace {

// Section s (left, x mid, right, bottom, y mid, top) and the edge of its support.
constexpr int kSectionEdge[6] = {3, -1, 1, 0, -1, 2};

struct SectionBars {
  char* text;
  float required;
  float* selected;
};

SectionBars BarsOf(CJuXingBanResult& r, int s, float M) {
  const int e = kSectionEdge[s];
  if (s == 1) return {r.m_strBarX, r.m_fAsX[1], &r.m_fAsSelX};
  if (s == 4) return {r.m_strBarY, r.m_fAsY[1], &r.m_fAsSelY};
  if (M > 0) return {r.m_strBarFreeMid[e], r.m_fAsFreeMid[e], &r.m_fAsSelFreeMid[e]};
  return {r.m_strBarSupport[e], r.m_fAsSupport[e][0], &r.m_fAsSelSupport[e]};
}

// The six section moments of the quasi-permanent combination by the elastic
// tables, taken as the standard ones are: a free edge's strip middle stands
// for its support, two opposite free edges leave their supports without
// moment. Worked out on copies, so that the documents keep their case.
void QuasiCrackMoments(const CJuXingBanJiSuan& calc, float* M) {
  const CJuXingBanData& data = *calc.m_pData;
  CJuXingBanData d = data;
  CJuXingBanResult r = *calc.m_pResult;
  CJuXingBanJiSuan js;
  js.m_pData = &d;
  js.m_pResult = &r;
  js.m_bOneWayRatio3 = calc.m_bOneWayRatio3;
  const int error = JS_ERROR_CODE;
  // The notes of this pass were shown when the case itself was calculated.
  tell_error(-8888, "FALSE");
  d.SetLoadCase(-2);
  d.DataToJs();
  js.Cal_BanTan();
  tell_error(-8888, "TRUE");
  JS_ERROR_CODE = error;
  const CBoxBanData& m = d.m_JsModel;
  const float six[6] = {m.m_fMSupport[3], m.m_fMx, m.m_fMSupport[1], m.m_fMSupport[0], m.m_fMy, m.m_fMSupport[2]};
  std::copy(six, six + 6, M);
  if (data.m_nCalMethod == 1) return;
  const int at[4] = {3, 2, 5, 0};
  for (int i = 0; i < 4; ++i)
    if (m.m_nEdgeSupport[i] == 0) M[at[i]] = m.m_fMFreeEdge[i][1];
  if (m.m_nEdgeSupport[0] == 0 && m.m_nEdgeSupport[2] == 0) M[3] = M[5] = 0;
  if (m.m_nEdgeSupport[1] == 0 && m.m_nEdgeSupport[3] == 0) M[0] = M[2] = 0;
}

}  // namespace

int CJuXingBanJiSuan::CrackCaculate() {
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  CBoxBanData& model = d.m_JsModel;
  if (d.m_bCheckService == 1) {
    if (d.m_nCalMethod == 1) {
      const float m[6] = {r.m_fMSupportElastic[3], r.m_fMxElastic, r.m_fMSupportElastic[1],
                          r.m_fMSupportElastic[0], r.m_fMyElastic, r.m_fMSupportElastic[2]};
      std::copy(m, m + 6, r.m_fMStandard);
    } else {
      // The free-edge strip's middle moment is taken as the model holds it,
      // which after a full calculation is the design case: the free edge is
      // checked under the larger moment.
      const int at[4] = {3, 2, 5, 0};
      for (int i = 0; i < 4; ++i) m_fFreeEdgeMidMoment[i] = model.m_fMFreeEdge[i][1];
      for (int i = 0; i < 4; ++i)
        if (model.m_nEdgeSupport[i] == 0) r.m_fMStandard[at[i]] = m_fFreeEdgeMidMoment[i];
      if (model.m_nEdgeSupport[0] == 0 && model.m_nEdgeSupport[2] == 0) r.m_fMStandard[3] = r.m_fMStandard[5] = 0;
      if (model.m_nEdgeSupport[1] == 0 && model.m_nEdgeSupport[3] == 0) r.m_fMStandard[0] = r.m_fMStandard[2] = 0;
    }
  }
  // GB 50010-2010 takes the crack width of a reinforced member under the
  // quasi-permanent combination (sigma_sq); the other editions under the
  // standard one. Moments the user gives are standard ones: they stand.
  float M6[6];
  std::copy(r.m_fMStandard, r.m_fMStandard + 6, M6);
  if (G_guifan == 2010 && !d.m_bUseUserMoment) {
    if (d.m_bCheckService == 1) QuasiCrackMoments(*this, M6);
    else std::copy(r.m_fMQuasi, r.m_fMQuasi + 6, M6);
  }
  SlabCrackInput in{};
  in.revise = (d.m_bCrackControlBars && d.m_bCheckService == 1) ? 1 : 0;
  in.limit = d.m_fCrackLimit;
  in.dMin = d.m_nSupportDiaMin;
  in.dMax = d.m_nSupportDiaMax;
  in.sMin = d.m_nSpacingMin;
  in.sMax = d.m_nSpacingMax;
  in.h = d.m_fThick;
  in.concrete = d.m_nConcreteGrade;
  in.barKind = m_bOneWayRatio3 ? 138 : 0;
  for (int s = 0; s < 6; ++s) {
    const float M = M6[s];
    in.cover = M > 0 ? d.m_fCoverBottom : d.m_fCoverTop;
    in.as = M > 0 ? d.m_fAsBottom : d.m_fAsTop;
    in.asC = M > 0 ? d.m_fAsTop : d.m_fAsBottom;
    in.M = M * 1e6f;
    SectionBars bars = BarsOf(r, s, M);
    in.required = bars.required;
    float w = 0, area = 0;
    m_nCrackState[s] = SlabCrackSection(in, bars.text, CJuXingBanResult::kBarText, w, area);
    r.m_fCrack[s] = w > 0 ? w : 0.0f;
    *bars.selected = area;
  }
  if (!d.m_bCrackControlBars)
    for (int& state : m_nCrackState) state = -5;
  std::copy(r.m_fCrack, r.m_fCrack + 6, model.m_fCrack);
  r.m_fCrackMax = MaxOfFloats(6, r.m_fCrack);
  const float supports[4] = {r.m_fCrack[0], r.m_fCrack[3], r.m_fCrack[2], r.m_fCrack[5]};
  r.m_fCrackSupportMax = MaxOfFloats(4, supports);
  r.m_fCrackMidMax = std::max(r.m_fCrack[1], r.m_fCrack[4]);
  return 1;
}

void CJuXingBanJiSuan::DiscountCaculate(float& factor) {
  factor = 1.0f;
  CJuXingBanData& d = *m_pData;
  CJuXingBanResult& r = *m_pResult;
  cross_nd rec;
  CJsNaoDu nd;
  nd.m_bNoRouFloor = 1;
  const double h = d.m_fThick / 1000.0;
  double I = 1 * h * h * h * 1e12 / 12;
  if (TellDirection() != 1) I /= 0.9722222;
  rec.type = 1;
  rec.h = d.m_fThick;
  rec.b = 1000;
  rec.hf = rec.bf = rec.hf_c = rec.bf_c = 0;
  rec.l0 = 1.0f;
  Con_Prop con;
  Rein_Prop rein;
  get_rc_property(d.m_nConcreteGrade, &con);
  get_rein_property(d.m_nSupportSteelGrade, &rein);
  rec.ftk = con.ftk;
  rec.Ec = con.Ec;
  rec.Es = rein.Es;
  rec.fyk = rein.fyk;
  I *= con.Ec;
  float B[6] = {0, 0, 0, 0, 0, 0};
  for (int s = 0; s < 6; ++s) {
    const float Mk = r.m_fMStandard[s], Mq = r.m_fMQuasi[s];
    const int e = kSectionEdge[s];
    float As = 0, AsC = 0;
    switch (s) {
      case 1: As = r.m_fAsSelX; break;
      case 4: As = r.m_fAsSelY; break;
      case 0:
      case 2:
        As = Mk > 0 ? r.m_fAsSelX : r.m_fAsSelSupport[e];
        AsC = Mk > 0 ? r.m_fAsSelSupport[e] : r.m_fAsSelX;
        break;
      default:
        As = Mk > 0 ? r.m_fAsSelY : r.m_fAsSelSupport[e];
        AsC = Mk > 0 ? r.m_fAsSelSupport[e] : r.m_fAsSelY;
        break;
    }
    rec.As = As;
    rec.As_c = AsC;
    rec.a_s = (s == 1 || s == 4 || Mk > 0) ? d.m_fAsBottom : d.m_fAsTop;
    // A section without bars has no cracked stiffness to give.
    if ((std::fabs(Mk) > 1e-7f || std::fabs(Mq) > 1e-7f) && As > 0)
      B[s] = nd.cqgd(std::fabs(Mk) * 1e6f, std::fabs(Mq) * 1e6f, &rec);
  }
  // A member's stiffness is that of its section of largest moment (the
  // sagging one where there is one, as a span's deflection is governed by
  // its mid-span), never that of a lightly loaded, stiffer section. A strip
  // takes only the sections across its own span.
  int first = 0, last = 5;
  if (TellDirection() == 1) {
    const int direction = SlabStripDirection(d);
    if (direction == 1 || direction == 4) first = 3, last = 5;
    else if (direction != 0) first = 0, last = 2;
  }
  int governing = -1;
  bool sagging = false;
  for (int s = first; s <= last; ++s) {
    const float Mk = r.m_fMStandard[s];
    if (!(std::fabs(Mk) > 1e-7f)) continue;
    const bool down = Mk > 0;
    if (governing < 0 || (down && !sagging) ||
        (down == sagging && std::fabs(Mk) > std::fabs(r.m_fMStandard[governing]))) {
      governing = s;
      sagging = down;
    }
  }
  const float Bg = governing < 0 ? 0.0f : B[governing];
  factor = I > 0 && std::isfinite(Bg) ? static_cast<float>(Bg / I) : 0.0f;
}

int CJuXingBanJiSuan::bModifyRes() {
  const CJuXingBanResult& a = *m_pResult;
  const CJuXingBanResult& b = m_Result;
  auto differ = [](const char* x, const char* y) { return std::strcmp(x, y) != 0; };
  if (differ(a.m_strBarX, b.m_strBarX) || differ(a.m_strBarY, b.m_strBarY)) return 1;
  for (int e = 0; e < 4; ++e)
    if (differ(a.m_strBarSupport[e], b.m_strBarSupport[e]) || differ(a.m_strBarFreeStart[e], b.m_strBarFreeStart[e]) ||
        differ(a.m_strBarFreeMid[e], b.m_strBarFreeMid[e]) || differ(a.m_strBarFreeEnd[e], b.m_strBarFreeEnd[e]))
      return 1;
  return 0;
}

int CJuXingBanJiSuan::JiSuan_AfterModify() {
  if (!m_pData || !m_pResult) return 1;
  CJuXingBanData& d = *m_pData;
  const CJuXingBanResult& r = *m_pResult;
  if (d.m_bCheckService != 1 || !r.m_bCalcOK || !r.m_bNoOverRein || !r.m_bBarsOK || !bModifyRes()) return 1;
  // The user's bars are checked as they stand, never revised behind their back.
  const int keep = d.m_bCrackControlBars;
  d.m_bCrackControlBars = 0;
  CrackCaculate();
  d.m_bCrackControlBars = keep;
  for (int& state : m_nCrackState) state = -2;
  FlexCaculate();
  StoreServiceVerdicts();
  d.SetLoadCase(0);
  m_Result = *m_pResult;
  return 1;
}
