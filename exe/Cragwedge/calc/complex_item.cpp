/*
 * Holds the data of the complex planar item, reads and writes its file, and derives from the
 * geometry the quantities the solvers need. The sliding surface is a chain of units laid end to
 * end from the toe at the origin, and neighbours are divided by an inner plane stored with the
 * left one. GetUnitBoundaryPoints turns that chain into coordinates, and weights, water forces,
 * anchor forces and the input check build on it. The check has to pass before a calculation,
 * because the geometry methods take the shape as given. Loading fills a copy and replaces the item
 * only when the whole file was accepted.
 */
#include "complex_item.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {
// Size of the line buffers in LoadData. NextLine passes it on as the limit, so a buffer given to
// it must be at least this long.
constexpr int kLine = 290;
bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLine, fp) != nullptr; }
}  // namespace

CRockComplexItem::CRockComplexItem() {
  // Equals the sum of the segment rises below, 24 + 6 + 10 + 13.5. Anchor heads and the
  // groundwater level are measured from this height while the outline comes from the segments, so
  // the two must be changed together.
  m_fSlopeHeight = 53.5f;
  m_nSegCount = 4;
  const float segs[4][2] = {{30, 24}, {20, 6}, {20, 10}, {17, 13.5f}};
  for (int i = 0; i < 4; ++i) m_Segs[i][0] = segs[i][0], m_Segs[i][1] = segs[i][1];
  m_nLayerCount = 4;
  const float layers[4][3] = {{0, 18, 40}, {0, 21.5f, 60}, {-18, 20, 60}, {-28, 22, 80}};
  for (int j = 0; j < 4; ++j) m_Layers[j].fY = layers[j][0], m_Layers[j].fGama = layers[j][1], m_Layers[j].fFrb = layers[j][2];
  m_nSectionCount = 10;
  const float sections[10][5] = {{-65, 1, 8, 8, 17},  {-40, 1, 8, 10, 16},   {-10, 1, 7, 12, 12},
                                 {0.001f, 1, 0, 17, 10}, {29, 10, 0, 17, 16}, {40, 10, 0, 16, 18},
                                 {55, 9, 5, 15, 15},  {70, 13, 0, 15.5f, 16.3f}, {100, 17.6f, 0, 14.2f, 13.9f},
                                 {130, 16, 0, 15.6f, 12.8f}};
  for (int s = 0; s < 10; ++s) {
    m_Sections[s].fX = sections[s][0];
    for (int j = 0; j < 4; ++j) m_Sections[s].fThick[j] = sections[s][j + 1];
  }
  m_nAnchorCount = 3;
  const float anchors[3][3] = {{10, 10, 35}, {10, 10, 35}, {15, 10, 45}};
  for (int a = 0; a < 3; ++a)
    m_Anchors[a].fVSpacing = anchors[a][0], m_Anchors[a].fBondLength = anchors[a][1], m_Anchors[a].fFreeLength = anchors[a][2];
  m_nUnitCount = 5;
  const float units[5][7] = {{18, 2, 0, 12, 10, 0, 0},        {25, -3, -3, 5, 25, 10, 10},
                             {35, 18, 5, 13.6f, 20, 8, 20},   {30, 23.6f, 0, 20.6f, 11, 25, 5},
                             {13, 12.3f, -2.5f, 30, 5, 30, 5}};
  for (int i = 0; i < 5; ++i) {
    CRockUnit& u = m_Units[i];
    u.fDx = units[i][0], u.fDy = units[i][1], u.fDelta = units[i][2], u.fC = units[i][3], u.fPhi = units[i][4];
    u.fCi = units[i][5], u.fPhii = units[i][6];
  }
  // The book's figures are those of the slope the grid shows.
  EndLastUnitOnSlope();
}

int CRockComplexItem::SetFileName(CString name) {
  m_strBaseName = name;
  // Clears the old entries first, so a second call does not add them twice. The order of the
  // entries matters, because the calculation asks for its files by index: 1 for the curve drawing
  // and 2 for the intermediate text.
  ClearResults();
  AddResult("计算简图", name + "_KZ_PP_JT.DXF", name + "_KZ_PP_JT.RTF");
  AddResult("计算结果", name + "_KZ_PP_JG.DXF", name + "_KZ_PP_JT.RTF");
  AddResult("中间结果", name + "_KZ_PP_JG.DXF", name + "_KZ_PP_ZJ.RTF");
  return 1;
}

// ------------------------------------------------------------------ file

int CRockComplexItem::SaveData(char* path) {
  // A tendon the file cannot be read back with would lose the item: the old file stays.
  if (CheckTendons() != 0) return 0;
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kComplexTag);
  WriteBlock(fp);
  // LoadData reads the fields in exactly this order and tells older files by their number, so a
  // new field belongs at the end of the line. The same goes for the unit lines below.
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f,%d,%d,%f,%d,%.3f\n", m_nMethod, m_nUnitCount, m_bWater, m_fFsFrom, m_fFsTo,
                m_fFsStep, m_nTarget, m_nIterScheme, m_fGivenFs, m_bInnerWater, m_fGroundWaterDepth);
  for (int i = 0; i < m_nUnitCount; ++i) {
    const CRockUnit& u = m_Units[i];
    fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", u.fDx, u.fDy, u.fC, u.fPhi, u.fDelta, u.fCi, u.fPhii,
                  u.fFissureDepth, u.fH, u.fV, u.fWaterFactor);
  }
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered data may reach the disk only at the close, so its result decides whether the save
  // succeeded.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CRockComplexItem::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Reading goes into a copy, so a file that fails halfway leaves this item as it was. Fields that
  // a shorter header lacks keep the values copied here.
  CRockComplexItem read(*this);
  if (!read.CheckBiaoShi(fp, kComplexTag)) {
    std::fclose(fp);
    --JS_OpenFileNum;
    return 0;
  }
  char buf[kLine];
  bool ok = read.ReadBlock(fp) && NextLine(fp, buf);
  if (ok) {
    int count = read.m_nUnitCount;
    const int got = vsscanf(buf, "%d,%d,%d,%f,%f,%f,%d,%d,%f,%d,%f", &read.m_nMethod, &count, &read.m_bWater,
                            &read.m_fFsFrom, &read.m_fFsTo, &read.m_fFsStep, &read.m_nTarget, &read.m_nIterScheme,
                            &read.m_fGivenFs, &read.m_bInnerWater, &read.m_fGroundWaterDepth);
    if (got < 8) ok = false;
    if (got == 8) read.m_bInnerWater = 1;  // older files knew water in the inner planes only
    // The stored count is bounded to the array, but the loop still reads as many lines as the file
    // announces. Surplus units go into a scratch unit and are dropped, which leaves the file at
    // the right place for the base class data that follows.
    read.m_nUnitCount = std::clamp(count, 1, kMaxUnits);
    for (int i = 0; ok && i < std::max(count, 0); ++i) {
      CRockUnit u = i < kMaxUnits ? read.m_Units[i] : CRockUnit();
      if (!NextLine(fp, buf)) {
        ok = false;
        break;
      }
      const int n = vsscanf(buf, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &u.fDx, &u.fDy, &u.fC, &u.fPhi, &u.fDelta, &u.fCi,
                            &u.fPhii, &u.fFissureDepth, &u.fH, &u.fV, &u.fWaterFactor);
      if (n < 10) ok = false;
      // A line with ten values comes without the water pressure factor; 1 leaves the water force
      // unchanged.
      if (n == 10) u.fWaterFactor = 1.0f;
      if (i < kMaxUnits) read.m_Units[i] = u;
    }
  }
  ok = ok && read.CJsBaseData::LoadData(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "复杂平面滑动数据文件不完整或已损坏，数据未读入 !");
    return 0;
  }
  // Only a damaged file names a method the program does not have: such an item
  // could neither be shown nor calculated.
  if (read.m_nMethod < 0 || read.m_nMethod > 2) {
    tell_error1(201, "复杂平面滑动数据文件的“计算方法”为 %d，不是通用方法、Sarma法或Sarma改进法，文件已损坏，数据未读入 !",
                read.m_nMethod);
    return 0;
  }
  read.SetFileName_(path);
  // The rise stored for the last unit is replaced by the one that fits the slope just read, so the
  // sliding surface ends on the outline.
  read.EndLastUnitOnSlope();
  *this = read;
  return 1;
}

// Rise the last unit needs to end on the slope: slope height at the far end minus the rises of the
// units before it. In the default item the far end is at x = 121 and the earlier rises add up to
// 40.6, so a slope height of 53.5 there gives 12.9.
float CRockComplexItem::LastUnitRiseOnSlope() const {
  const int n = std::clamp(m_nUnitCount, 0, kMaxUnits);
  if (n <= 0) return 0.0f;
  float xs = 0, ys = 0;
  for (int i = 0; i < n - 1; ++i) xs += m_Units[i].fDx, ys += m_Units[i].fDy;
  return GetSlopeYAtX(xs + m_Units[n - 1].fDx, 0) - ys;
}

void CRockComplexItem::EndLastUnitOnSlope() {
  const int n = std::clamp(m_nUnitCount, 0, kMaxUnits);
  if (n > 0) m_Units[n - 1].fDy = LastUnitRiseOnSlope();
}

// Unlike EndLastUnitOnSlope it refuses a last unit that would have to fall: it then returns 0 and
// changes nothing. At least one unit must exist, since the last one is indexed without a test.
int CRockComplexItem::FitLastUnitToSlope() {
  float X = 0, Y = 0;
  for (int i = 0; i < m_nUnitCount; ++i) X += m_Units[i].fDx;
  for (int i = 0; i < m_nUnitCount - 1; ++i) Y += m_Units[i].fDy;
  const float top = GetSlopeYAtX(X, 1);
  if (Y > top) return 0;
  m_Units[m_nUnitCount - 1].fDy = top - Y;
  return 1;
}

// ------------------------------------------------------------------ unit quantities

int CRockComplexItem::GetUnitBoundaryPoints(int i, float& x0, float& y0, float& x1, float& y1, float& xt,
                                            float& yt) const {
  // Gives the two base ends of unit i and the top of the inner plane on its right, where that
  // plane meets the slope. The last unit has no such plane, so its top is its own right end. The
  // result is -1 when the plane does not meet the outline.
  x0 = y0 = 0;
  for (int k = 0; k < i; ++k) x0 += m_Units[k].fDx, y0 += m_Units[k].fDy;
  x1 = x0 + m_Units[i].fDx, y1 = y0 + m_Units[i].fDy;
  xt = x1, yt = y1;
  if (i >= m_nUnitCount - 1) return 0;
  // The angle is measured from the vertical: 0 points straight up, and a positive angle leans the
  // plane towards larger x.
  const float sd = std::sin(m_Units[i].fDelta * kRad), cd = std::cos(m_Units[i].fDelta * kRad);
  // Looks upwards along the plane first, and downwards only if nothing is met. The second
  // direction finds the outline when the base point lies above it.
  for (float dir : {1.0f, -1.0f}) {
    const float ex = x1 + dir * 10000.0f * sd, ey = y1 + dir * 10000.0f * cd;
    float ax = 0, ay = 0;
    for (int s = 0; s <= m_nSegCount; ++s) {
      float bx, by;
      // After the last segment the outline goes on as one long line at the top angle, so planes
      // behind the crest find a surface too.
      if (s < m_nSegCount) bx = ax + m_Segs[s][0], by = ay + m_Segs[s][1];
      else bx = ax + 10000.0f, by = ay + 10000.0f * std::tan(m_fTopAngle * kRad);
      if (JH_GetInterPoint_LineSection_LineSection(x1, y1, ex, ey, ax, ay, bx, by, xt, yt, 0.01f) == 1) return 0;
      ax = bx, ay = by;
    }
  }
  return -1;
}

float CRockComplexItem::GetInnerPlaneLength(int i) const {
  // Plane i is the left side of unit i and is found as the right side of unit i - 1. Index 0 and
  // the unit count stand for the free ends, which have length zero.
  if (i <= 0 || i >= m_nUnitCount) return 0.0f;
  float x0, y0, x1, y1, xt, yt;
  GetUnitBoundaryPoints(i - 1, x0, y0, x1, y1, xt, yt);
  return GetVectorLength(xt - x1, yt - y1);
}

// Takes the weight above the base and corrects it for leaning sides. A left plane leaning back
// adds the wedge above it and one leaning forward removes it; on the right side the signs are
// reversed. What one unit gains its neighbour loses, so the total is kept. Points are passed from
// left to right, and a vertical plane needs no correction.
float CRockComplexItem::GetUnitWeight(int i) const {
  float x0, y0, x1, y1, xt, yt;
  float W = 0;
  if (i >= 1) {
    float a0, b0, a1, b1, at, bt;
    GetUnitBoundaryPoints(i - 1, a0, b0, a1, b1, at, bt);
    const float d = m_Units[i - 1].fDelta;
    if (d < -1e-6f) W += WeightAboveSegment(at, bt, a1, b1, 'g');
    else if (d > 1e-6f) W -= WeightAboveSegment(a1, b1, at, bt, 'g');
  }
  GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
  W += WeightAboveSegment(x0, y0, x1, y1, 'g');
  if (i < m_nUnitCount - 1) {
    const float d = m_Units[i].fDelta;
    if (d < -1e-6f) W -= WeightAboveSegment(xt, yt, x1, y1, 'g');
    else if (d > 1e-6f) W += WeightAboveSegment(x1, y1, xt, yt, 'g');
  }
  // Later units are kept from a negative weight; the first unit is returned as computed.
  if (i > 0 && W < 0) W = 0;
  return W;
}

float CRockComplexItem::GetWaterHead(int i) const {
  if (!m_bWater || i <= 0 || i >= m_nUnitCount) return 0.0f;
  float x0, y0, x1, y1, xt, yt;
  if (GetUnitBoundaryPoints(i - 1, x0, y0, x1, y1, xt, yt) != 0) return 0.0f;
  const float d = m_Units[i - 1].fFissureDepth;
  // With water in the inner planes the level lies the fissure depth below the top of each plane.
  // Otherwise one level below the slope height serves all planes. A plane from 20 to 30 with a
  // fissure depth of 3 has its level at 27 and a head of 7.
  float level = m_bInnerWater ? yt - d : m_fSlopeHeight - m_fGroundWaterDepth;
  if (m_bInnerWater && d < -1e-6f) {
    tell_error(201, "警告：裂隙水位在坡顶之上！");
    level = yt;
  }
  // A level below the toe or below the foot of the plane gives no head. Water in an inner plane
  // may not stand above its top either.
  if (level >= 1e-6f && level > y1 - 1e-6f && (!m_bInnerWater || level < yt + 1e-6f)) return level - y1;
  return 0.0f;
}

float CRockComplexItem::GetSideWaterForce(int i) const {
  if (!m_bWater || i <= 0 || i >= m_nUnitCount || !m_bInnerWater) return 0.0f;
  const float h = GetWaterHead(i);
  const float s = std::sin((90.0f - m_Units[i - 1].fDelta) * kRad);
  if (std::fabs(s) < 1e-6f) return 0.0f;
  // Triangular pressure over the wetted length h / cos(delta). A head of 4 gives 8 kWaterGamma on
  // a vertical plane and twice that at delta = 60, where the sine is 0.5. The test above avoids a
  // division by zero for a horizontal plane.
  return 0.5f * kWaterGamma * h * h / s;
}

float CRockComplexItem::GetBaseWaterForce(int i) const {
  if (!m_bWater || i < 0 || i >= m_nUnitCount) return 0.0f;
  // The heads at the two ends of the base; the one beyond the last unit comes back as zero.
  const float a = GetWaterHead(i), b = GetWaterHead(i + 1);
  float U;
  if (i < m_nUnitCount - 1) {
    float L = UnitLength(i);
    if (!m_bInnerWater) {
      const float dy = m_Units[i].fDy;
      float e = 1.0f;
      // The water level may cut the base, and then only the wetted share of the length carries
      // pressure. With a head of 2 at the lower end and a rise of 5 the share is 0.4. A base
      // wholly under water gives more than 1 and is limited to its full length.
      if (dy > 1e-6f && a > 1e-6f) e = a / dy;
      else if (dy < -1e-6f && b > 1e-6f) e = -b / dy;
      L *= std::min(e, 1.0f);
    }
    U = 0.5f * kWaterGamma * (a + b) * L;
  } else {
    float alpha = UnitAngle(i);
    if (alpha < 1e-6f) {
      tell_error(201, "警告：最后一段结构面倾角小于等于0!计算结果可能有误差！");
      alpha = 1e-6f;
    }
    // On the last unit the pressure falls to zero at the water level, so the wetted length is the
    // head divided by the sine of the base angle. That is why the angle must be kept above zero.
    U = 0.5f * kWaterGamma * a * a / std::sin(alpha * kRad);
  }
  if (!m_bInnerWater) U *= m_Units[i].fWaterFactor;
  return U;
}

float CRockComplexItem::VerticalSeismicForce(int i) const {
  if (!m_bVertSeismic) return 0.0f;
  float Fv = m_fVertSeisCoef * GetUnitWeight(i);
  const float alpha = UnitAngle(i);
  // The force turns upwards on a base that is level or falls towards larger x.
  if (alpha < 1e-5f && alpha > -90.0f) Fv = -Fv;
  return Fv;
}

void CRockComplexItem::GetUnitAnchorForces(int i, float& Rx, float& Ry) {
  Rx = Ry = 0;
  if (i < 0 || i >= m_nUnitCount) return;
  float x0, y0, x1, y1, xt, yt;
  GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
  float lower = 0;
  if (i > 0) {
    float a0, b0, a1, b1, at, bt;
    GetUnitBoundaryPoints(i - 1, a0, b0, a1, b1, at, bt);
    lower = bt;
  }
  const float upper = i == m_nUnitCount - 1 ? y1 : yt;
  float drop = 0;
  for (int a = 0; a < m_nAnchorCount; ++a) {
    // Each spacing is measured from the anchor above, so it must be added before an anchor is
    // skipped. The default spacings 10, 10 and 15 put the heads at 43.5, 33.5 and 18.5.
    drop += m_Anchors[a].fVSpacing;
    const float yh = m_fSlopeHeight - drop;
    if (!(yh > lower && yh < upper)) continue;
    if (m_Anchors[a].fHSpacing < 1e-6f) {
      // Kept in the data, so that the next trial of a search spreads the force
      // the same way without warning again.
      tell_error1(201, "警告：第%d道锚杆(索)的水平间距为0！", a + 1);
      m_Anchors[a].fHSpacing = 0.01f;
    }
    const float F = AnchorForce(a) / m_Anchors[a].fHSpacing;
    const float th = m_Anchors[a].fAngle * kRad;
    Rx += F * std::cos(th), Ry += F * std::sin(th);
  }
}

float CRockComplexItem::GetSlipExitX() {
  float x0, y0, x1, y1, xt, yt;
  if (m_nUnitCount <= 0) return 0.0f;
  GetUnitBoundaryPoints(m_nUnitCount - 1, x0, y0, x1, y1, xt, yt);
  return x1;
}

float CRockComplexItem::GetAnchorInnerLength(int a) {
  if (a < 0 || a >= m_nAnchorCount) return 0.0f;
  // Length from the anchor head to the farthest crossing with a unit base or an inner plane, or 0
  // if there is none. The line is extended well past the anchor's end, so a surface the anchor
  // does not reach is found as well.
  float xh, yh, xs, ys, xe, ye;
  AnchorGeometry(a, xh, yh, xs, ys, xe, ye, 1);
  const float len = std::max(GetVectorLength(xe - xh, ye - yh), 1e-6f);
  const float lx = xe + 1000.0f * (xe - xh) / len, ly = ye + 1000.0f * (ye - yh) / len;
  float best = 0;
  for (int i = 0; i < m_nUnitCount; ++i) {
    float x0, y0, x1, y1, xt, yt, x, y;
    GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
    if (JH_GetInterPoint_LineSection_LineSection(xh, yh, lx, ly, x0, y0, x1, y1, x, y, 1e-5f) == 1)
      best = std::max(best, GetVectorLength(x - xh, y - yh));
    if (i < m_nUnitCount - 1 &&
        JH_GetInterPoint_LineSection_LineSection(xh, yh, lx, ly, x1, y1, xt, yt, x, y, 1e-5f) == 1)
      best = std::max(best, GetVectorLength(x - xh, y - yh));
  }
  return best;
}

// ------------------------------------------------------------------ input check

int CRockComplexItem::CheckInput() {
  m_bAnchorsActive = m_nMethod == 0 ? 1 : 0;
  if (CheckBase() != 0) return -1;
  CString m;
  // Each refusal formats the message m and then calls this through a comma expression, so the
  // return yields its -1.
  auto refuse = [&]() {
    tell_error(301, m);
    JS_ERROR_CODE = 0;
    return -1;
  };
  const int n = m_nUnitCount;
  for (int i = 0; i < n; ++i) {
    float x0, y0, x1, y1, xt, yt;
    GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
    // The base may touch or cross the outline once, as the first unit does at the toe and the last
    // at its end. A second crossing means that it leaves the slope in between.
    int crossings = 0;
    float ax = 0, ay = 0;
    for (int s = 0; s < m_nSegCount; ++s) {
      const float bx = ax + m_Segs[s][0], by = ay + m_Segs[s][1];
      float x, y;
      crossings += JH_GetInterPoint_LineSection_LineSection(x0, y0, x1, y1, ax, ay, bx, by, x, y, 0.001f);
      ax = bx, ay = by;
    }
    if (y1 > GetSlopeYAtX(x1, 0) + 1e-6f || crossings > 1) return m.Format("错误：结构面%d超过坡面！", i + 1), refuse();
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Both angles are taken from the horizontal. An inner plane with delta = 10 stands at 80
    // degrees, so a base of 85 degrees under it is refused.
    const float alpha = UnitAngle(i), inner = 90.0f - m_Units[i].fDelta;
    if (inner < alpha)
      return m.Format("错误：结构面%d的倾角(%.1f°)大于前一个内部结构面的倾角(%.1f°)！", i + 1, alpha, inner), refuse();
  }
  // Compares neighbouring inner planes; crossing ones would leave the unit between them without a
  // proper shape.
  for (int i = 0; i + 2 < n; ++i) {
    float a0, b0, a1, b1, at, bt, c0, d0, c1, d1, ct, dt, x, y;
    GetUnitBoundaryPoints(i, a0, b0, a1, b1, at, bt);
    GetUnitBoundaryPoints(i + 1, c0, d0, c1, d1, ct, dt);
    if (JH_GetInterPoint_LineSection_LineSection(a1, b1, at, bt, c1, d1, ct, dt, x, y, 1e-6f) != 0)
      return m.Format("错误：结构面%d和结构面%d的内部结构面相交！", i + 1, i + 2), refuse();
  }
  // Joints between units must lie at least 0.001 below the slope, so that each inner plane has
  // some length. The last unit is left out because it has to end on the slope.
  for (int i = 0; i + 1 < n; ++i) {
    float x0, y0, x1, y1, xt, yt;
    GetUnitBoundaryPoints(i, x0, y0, x1, y1, xt, yt);
    if (y1 > GetSlopeYAtX(x1, 0) - 0.001f) return m.Format("错误：结构面%d的顶点超出坡面！", i + 1), refuse();
  }
  if (m_nTarget == 2 && m_fFsStep < 0.001f) return m.Format("错误：计算k-kc关系曲线时计算步长<0.001！"), refuse();
  // The bisection finds the factor from either end, so a search range typed the
  // wrong way round is calculated; the curve's points cannot run backwards.
  if (m_nTarget == 2 && m_fFsFrom > m_fFsTo)
    return m.Format("错误：安全系数计算范围的下限(%.3f)大于上限(%.3f)！", m_fFsFrom, m_fFsTo), refuse();
  return 0;
}
