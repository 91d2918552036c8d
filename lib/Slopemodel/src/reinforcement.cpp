// Reinforcement strips: their force where a slip surface crosses them, the
// strip input checks and the steel of the anchor design.
#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "slopemodel/SlipcalData.h"

namespace {
constexpr float kPi = 3.1415927f;

// Design strength of the bar (N/mm2) by its grade number.
float BarDesignStrength(int grade) {
  switch (grade) {
    case 1: return 270.0f;
    case 2:
    case 6: return 300.0f;
    case 5:
    case 8: return 435.0f;
    // Grades without a case of their own also take 360, so the strength is never zero and
    // CalcPeiJinMianJi can divide by it.
    default: return 360.0f;
  }
}

}  // namespace

// The soil kinds split the anchorage by their layers or regions; without soil there is nothing to split by.
void CSlipcalData::GetMaoGuFenDuan(int, int*) {}

// Recomputes both ends of each strip: the head on the slope face at height m_fGaoDu, the inner end
// m_fZongChang further on, dipping by m_fQingJiao degrees. A 10 m strip at 15 degrees ends 9.66 m
// further right and 2.59 m lower. OuterPointIsHead reads these arrays, so this must run first
// whenever strips or slope have changed.
void CSlipcalData::CalcJinDaiDuanDian() {
  for (int i = 0; i < std::clamp(m_nJinDaiShu, 0, kMaxJinDai); ++i) {
    const CWDMaoGan& s = m_JinDai[i];
    const float a = s.m_fQingJiao * kPi / 180.0f;
    m_fJinDaiTouY[i] = s.m_fGaoDu;
    m_fJinDaiTouX[i] = Get_YsX(s.m_fGaoDu, 1);
    m_fJinDaiWeiX[i] = m_fJinDaiTouX[i] + s.m_fZongChang * std::cos(a);
    m_fJinDaiWeiY[i] = m_fJinDaiTouY[i] - s.m_fZongChang * std::sin(a);
  }
}

float CSlipcalData::ClipJinDaiLength(int strip, float px, float py, float ox, float oy) const {
  return std::min(std::hypot(ox - px, oy - py), m_JinDai[strip].m_fMaoGuChang);
}

// The nearer end decides; a point equally far from both counts as the inner end.
bool CSlipcalData::OuterPointIsHead(int strip, float x, float y) const {
  return std::hypot(x - m_fJinDaiTouX[strip], y - m_fJinDaiTouY[strip]) <
         std::hypot(x - m_fJinDaiWeiX[strip], y - m_fJinDaiWeiY[strip]);
}

// Turns m_fMaoGuZhiJing into the width that bonds: taken as it is for type 0, as a circumference
// (pi times diameter) for the other types.
float CSlipcalData::GetZhouChangXiShu() const { return m_nJinDaiLeiXing == 0 ? 1.0f : kPi; }

// Bond of just the part that s falls in, from that part's start up to s. The distances are
// cumulative: with boundaries 3, 7 and 12 and s = 5, the loop stops at i = 1 with c = 3, giving 2
// m at the second strength. Whole parts before it are summed by the caller, whose loops use the
// same strict "<", so a boundary equal to s is not counted twice.
float CSlipcalData::GetMaoGuNianJieLi(int strip, float s, int parts) const {
  float c = 0.0f;
  int i = 0;
  while (i < parts && m_fFenDuanJuLi[i] < s) c = m_fFenDuanJuLi[i++];
  // Beyond the last part the cleared arrays hold no bond.
  i = std::min(i, kMaxFenDuan - 1);
  return GetMaoGuXiShu() * m_JinDai[strip].m_fMaoGuZhiJing * GetZhouChangXiShu() * m_fFenDuanQiangDu[i] * (s - c);
}

// Pull-out force from bond between the crossing (xc, yc) and the outer point (xe, ye). Where
// GetMaoGuFenDuan leaves the part count at 0, the result is 0.
float CSlipcalData::GetMaoGuKangBaLi(int strip, float xc, float yc, float xe, float ye) {
  CalcJinDaiDuanDian();
  // Cleared before each split because GetMaoGuNianJieLi may read the entry just past the last part
  // and counts on a zero strength there.
  std::fill(std::begin(m_fFenDuanJuLi), std::end(m_fFenDuanJuLi), 0.0f);
  std::fill(std::begin(m_fFenDuanQiangDu), std::end(m_fFenDuanQiangDu), 0.0f);
  int parts = 0;
  GetMaoGuFenDuan(strip, &parts);
  const float perimeter = GetZhouChangXiShu() * m_JinDai[strip].m_fMaoGuZhiJing, bond = GetMaoGuXiShu();
  auto part = [&](int k) {
    const float start = k ? m_fFenDuanJuLi[k - 1] : 0.0f;
    return (m_fFenDuanJuLi[k] - start) * perimeter * bond * m_fFenDuanQiangDu[k];
  };
  const float held = std::min(std::hypot(xe - xc, ye - yc), m_JinDai[strip].m_fMaoGuChang);
  // Anchored toward the head (the surface passes behind the inner end): the
  // bond held is that of the stretch next to the head, in its own soils.
  if (OuterPointIsHead(strip, xe, ye)) {
    float toHead = 0.0f;
    for (int k = 0; k < parts && m_fFenDuanJuLi[k] < held; ++k) toHead += part(k);
    return toHead + GetMaoGuNianJieLi(strip, held, parts);
  }
  float all = 0.0f, before = 0.0f;
  for (int k = 0; k < parts; ++k) all += part(k);
  // The distances run from the head, so the last `held` metres are the total less the first l
  // metres. With boundaries 3, 7 and 10, a total length of 10 and held = 4, l is 6: the first part
  // and 3 m of the second are taken off, leaving 1 m + 3 m.
  const float l = m_JinDai[strip].m_fZongChang - held;
  for (int k = 0; k < parts && m_fFenDuanJuLi[k] < l; ++k) before += part(k);
  return all - before - GetMaoGuNianJieLi(strip, l, parts);
}

// Force of one strip per metre of slope. It also stores the pull-out force and the tensile value
// used on the strip, and updates the strip's largest force.
float CSlipcalData::GetJinDaiLi(int strip, float xc, float yc, float xe, float ye) {
  CWDMaoGan& s = m_JinDai[strip];
  const float L = s.m_fMaoGuChang, a = s.m_fQingJiao * kPi / 180.0f;
  float xs = xc, ys = yc;
  // With more than the anchorage length beyond the crossing, the bond starts L away from the outer
  // point instead of at the crossing.
  if (std::hypot(xe - xc, ye - yc) >= L) {
    CalcJinDaiDuanDian();
    if (OuterPointIsHead(strip, xe, ye)) {
      // The anchorage lies between the crossing and the head: its last L
      // runs from the head into the slope, not out of it into the air.
      xs = xe + L * std::cos(a);
      ys = ye - L * std::sin(a);
    } else {
      // From the inner end back toward the head: left and up, since the strip dips to the right.
      xs = xe - L * std::cos(a);
      ys = ye + L * std::sin(a);
    }
  }
  float R = GetMaoGuKangBaLi(strip, xs, ys, xe, ye);
  // Added before the comparison with the tensile resistance, so it cannot lift the force above
  // that limit.
  if (m_nJinDaiLeiXing == 0) R += s.m_fKangBaZuiXiao;
  s.m_fKangBaLi = R;
  s.m_fKangLaLiJiSuan = s.m_fKangLaLi;
  float F = std::min(R, s.m_fKangLaLi);
  // The design takes the tensile resistance the anchorage calls for; the
  // user's own value stays as entered.
  if (m_nJinDaiLeiXing != 0 && m_nMuBiao == 2 && R > s.m_fKangLaLi) {
    s.m_fKangLaLiJiSuan = R;
    F = R;
  }
  // Grows over all calls and is not reset here; CalcPeiJinMianJi sizes the steel from it. It is
  // recorded before the early returns below, so it is the force of a whole strip, not per metre.
  m_fJinDaiZuiDaLi[strip] = std::max(m_fJinDaiZuiDaLi[strip], F);
  // A strip without spacing carries nothing per metre of slope.
  if (s.m_fJianJu <= 0.00001f) return 0.0f;
  // A start point above the ground gives no force. The higher of the two surface readings is used,
  // so a point within the height of a vertical step still counts as inside.
  if (ys > std::max(Get_XsY(xs, 1), Get_XsY(xs, 0))) return 0.0f;
  // For example, a force of 60 with factor 1 and spacing 1.5 gives 40 per metre.
  return F * s.m_fLiTiaoZheng / s.m_fJianJu;
}

// Runs through all checks and reports each failure before returning, so the user sees them
// together. Returns 1 when the input passes, 0 otherwise; m_bPaiTuChang is set in both cases.
int CSlipcalData::ValidateJinDai() {
  m_bPaiTuChang = m_nGuiFan == 8;
  bool failed = false;
  auto fail = [&](const char* text) {
    tell_error1(6, "%s", text);
    failed = true;
  };
  if (m_nHuaMian == 2 && m_nZheXianMuBiao == 1) {
    const CWDZheXianSouSuo& s = m_ZheXianSouSuo;
    if (s.m_fChuKouX1 < s.m_fChuKouX0 || s.m_fRuKouX1 < s.m_fRuKouX0) fail("滑裂面入口或出口点的起点大于了终点;");
    if (s.m_fRuKouX0 < s.m_fChuKouX0) fail("滑裂面出口点的起点大于了入口点的起点;");
    if (s.m_bJuBuSouSuo && s.m_nJuBuDieDai < 10) fail("局部搜索次数不能小于10次");
    if (s.m_nYouXiaoShu < 10) fail("有效滑面数不能小于10次");
  }
  if (m_nHuaMian == 0 && m_nYuanHuMuBiao == 4) {
    if (m_fChuKouX0 > m_fChuKouX1 || m_fRuKouX0 > m_fRuKouX1) fail("滑裂面入口或出口点的起点大于了终点;");
    if (m_fHuDiShang < m_fHuDiXia) fail("滑裂面深度范围上限小于了下限;");
    // The whole exit range must lie left of the whole entry range. Touching is accepted: 0 to 5
    // with 5 to 20 passes, 0 to 6 with 5 to 20 does not.
    if (std::max(m_fChuKouX0, m_fChuKouX1) > std::min(m_fRuKouX0, m_fRuKouX1)) fail("滑裂面入口点与出口点出现重合、交错或反位;");
  }
  const float H = GetMaxSurfaceY();
  for (int i = 0; i < std::clamp(m_nJinDaiShu, 0, kMaxJinDai); ++i) {
    if (H < m_JinDai[i].m_fGaoDu) {
      tell_error1(6, "第%d根筋带或锚杆超出了坡高；", i + 1);
      failed = true;
    }
    // The same limit as in GetJinDaiLi, where such a spacing would make the strip's force zero.
    if (m_JinDai[i].m_fJianJu <= 0.00001f) {
      tell_error1(6, "第%d根筋带或锚杆的水平间距为0，这是不允许的；", i + 1);
      failed = true;
    }
  }
  if (failed) tell_error1(6, "%s", "请调整参数后重新计算!");
  return failed ? 0 : 1;
}

// Here 1 means stop and 0 means go on, the reverse of ValidateJinDai.
int CSlipcalData::CheckMaoGanShu() {
  if (m_nMuBiao == 2 && m_nJinDaiShu <= 0) {
    tell_error(201, "锚杆数为零，请重新输入!");
    return 1;
  }
  return 0;
}

// Steel area of each strip from its largest force, so the forces must have been computed before.
// The 1000 turns kN into N: factor 2, force 180 kN and strength 360 N/mm2 give 1000 mm2.
int CSlipcalData::CalcPeiJinMianJi() {
  const bool edition2013 = m_nGuiFanBan[5] != 0;
  float factor = m_fKb;
  if (!edition2013) {
    factor = m_fGammaQ * m_fMianJiXiShu;
    // With m_fXi2 at zero the division is left out, and `check` below then makes every area zero.
    if (m_fXi2 > 0.00001f) factor /= m_fXi2;
  }
  const float f = m_nJinDaiLeiXing == 2 ? m_fMaoSuoQiangDu : BarDesignStrength(m_nGangJinDengJi);
  const float check = f * (edition2013 ? 1.0f : m_fXi2);
  for (int i = 0; i < std::clamp(m_nJinDaiShu, 0, kMaxJinDai); ++i) {
    const float N = m_fJinDaiZuiDaLi[i] < 0.00001f ? 0.0f : m_fJinDaiZuiDaLi[i];
    m_fPeiJinMianJi[i] = check > 0.00001f ? factor * N / f * 1000.0f : 0.0f;
  }
  return 1;
}

void CSlipcalData::Out_MaoGanSheJi(FILE* fp, int, float k) const {
  if (!fp) return;
  fputs("\n------------------------------------------------------------------------\n", fp);
  fputs("锚杆设计结果:\n", fp);
  fputs("------------------------------------------------------------------------\n", fp);
  fprintf(fp, "锚杆总数: %d\n", m_nJinDaiShu);
  fputs("\n 锚杆号    锚杆总长      锚固长度      自由长度      轴向力     配筋面积\n", fp);
  fputs("             (m)           (m)          (m)     (标准值)(kN)    (mm2)\n", fp);
  // Above the required factor the slope needs no anchors, so forces and areas print as zero; k
  // equal to m_fKo still prints them.
  const bool stable = k > m_fKo;
  for (int i = 0; i < std::clamp(m_nJinDaiShu, 0, kMaxJinDai); ++i) {
    const CWDMaoGan& s = m_JinDai[i];
    fprintf(fp, " %4d  %10.3f  %10.3f  %12.3f  %10.3f  %10.3f\n", i + 1, s.m_fZongChang, s.m_fMaoGuChang,
            s.m_fZongChang - s.m_fMaoGuChang, stable ? 0.0f : m_fJinDaiZuiDaLi[i], stable ? 0.0f : m_fPeiJinMianJi[i]);
  }
}

int CSlipcalData::IsDanYiHuaMian() const {
  return (m_nHuaMian == 0 && (m_nYuanHuMuBiao == 2 || m_nYuanHuMuBiao == 5)) ||
                 (m_nHuaMian == 1 && m_nZhiXianMuBiao == 2) || (m_nHuaMian == 2 && m_nZheXianMuBiao == 0)
             ? 1
             : 0;
}

namespace {

void TellSafe(const char* fmt, float k, float ko) { tell_error1(201, fmt, k, ko); }

const char* const kSafeOne = "边坡自然安全系数k=%.3f大于(等于)安全系数Ko=%.3f";
const char* const kSafeLeast = "边坡最小自然安全系数k=%.3f大于(等于)安全系数Ko=%.3f";

}  // namespace

// Makes no comparison itself: the caller must already have found m_fK sufficient.
int CSlipcalData::ReportZiRanAnQuan(int) {
  TellSafe(IsDanYiHuaMian() ? kSafeOne : kSafeLeast, m_fK, m_fKo);
  return 101;
}

// Compares m_fK with m_fKo only for a single given surface, where 0 lets the design go on. For a
// search it reports and returns 101 at once.
int CSlipcalData::CheckZiRanAnQuan() {
  if (!IsDanYiHuaMian()) {
    TellSafe(kSafeLeast, m_fK, m_fKo);
    return 101;
  }
  if (m_fK >= m_fKo) {
    TellSafe(kSafeOne, m_fK, m_fKo);
    return 101;
  }
  return 0;
}

// For a single surface, no crossing is an input problem to correct; for a search, the slope is
// reported as stable without anchors.
int CSlipcalData::ReportMaoGanWuJiao() {
  if (IsDanYiHuaMian())
    tell_error(201, "锚杆与滑弧不相交，请修改相关参数后设计!");
  else
    TellSafe(kSafeLeast, m_fK, m_fKo);
  return 101;
}

// Computes no diameter: the result is 0 only when there are strips and they are of type 0,
// otherwise 1.
int CSlipcalData::CalcGangJinZhiJing() { return m_nJinDaiShu > 0 && m_nJinDaiLeiXing == 0 ? 0 : 1; }
