// Input checks and book sections shared by the planar items.
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "planar_base.h"

namespace {
// Reports the text under code 301 and leaves JS_ERROR_CODE at 0, so a caller has to go by the
// returned -1 to know that the input was refused.
int Refuse(const char* text) {
  tell_error(301, text);
  JS_ERROR_CODE = 0;
  return -1;
}
}  // namespace

// Walks the profile from the toe up and stops at the first fault: 0 when the lines are usable, -1
// after a message. Needs at least one segment, because the last one is read after the loop.
int CPlanarRockBase::CheckSlopeLines() {
  CString m;
  int prevKind = -1;
  float prevSlope = 0;
  for (int i = 0; i < m_nSegCount; ++i) {
    const float dx = m_Segs[i][0], dy = m_Segs[i][1];
    // The comma operator fills m first and then returns Refuse's -1; the other formatted refusals
    // here work the same way.
    if (dy < 0) return m.Format("错误：%d段坡线竖向投影小于零！", i + 1), Refuse(m);
    if (dx < 1e-5f && dy < 1e-5f) return m.Format("错误：%d段坡线dx,dy同时为零,为无意义坡线,请删除后再算！", i + 1), Refuse(m);
    // Kind 0 is an inclined line, 1 a horizontal one, 2 a vertical one: (3, 4) gives 0 with slope
    // 1.333, (2, 0) gives 1, (0, 5) gives 2. The slope is divided out for kind 0 alone, where dx
    // is above 1e-5.
    const int kind = dx > 1e-5f ? (dy > 1e-6f ? 0 : 1) : 2;
    const float slope = kind == 0 ? dy / dx : 0.0f;
    // Only direct neighbours are compared, so two lines of equal slope may stand on either side of
    // a berm. (1, 2) followed by (2, 4) is refused, both slopes being 2. The initial prevKind of
    // -1 matches no kind, which lets the first segment through.
    if (kind == prevKind) {
      if (kind == 0 && std::fabs(slope - prevSlope) < 1e-6f)
        return m.Format("错误：%d段和%d段坡线为连续两根斜率相同的斜线，请合并再算！", i, i + 1), Refuse(m);
      if (kind == 1) return m.Format("错误：%d段和%d段坡线为连续两根水平线，请合并再算！", i, i + 1), Refuse(m);
      if (kind == 2) return m.Format("错误：%d段和%d段坡线为连续两根竖线，请合并再算！", i, i + 1), Refuse(m);
    }
    prevKind = kind, prevSlope = slope;
  }
  const float last = m_Segs[m_nSegCount - 1][1];
  if (last < 0) return Refuse("错误：最后一段坡线竖向增量为负，请重新调整坡线参数后再算！");
  // The ground beyond the last segment follows m_fTopAngle, so the profile itself has to end with
  // a rising line.
  if (last <= 1e-6f) return Refuse("错误：坡顶水平坡线多余,请删除后再算！");
  return 0;
}

int CPlanarRockBase::CheckBase() {
  if (CheckSlopeLines() != 0) return -1;
  if (m_fSlopeHeight < 1e-6f) return Refuse("错误：边坡高度小于等于0.0！");
  CString m;
  // Control elevations may not rise from one layer to the next; equal ones pass within 0.0001 m.
  // With -10 followed by -9 the message names layer 2.
  for (int j = 1; j < m_nLayerCount; ++j)
    if (m_Layers[j].fY > m_Layers[j - 1].fY + 0.0001f)
      return m.Format("错误:第%d层岩土的控制点标高大于上一层岩土的出坡点标高！", j + 1), Refuse(m);
  // Must precede the two loops below, which read the sections through m_nSorted. Sorting also
  // brings equal abscissas next to each other, so comparing neighbours finds every duplicate.
  SortSections(0);
  for (int i = 0; i + 1 < m_nSectionCount; ++i)
    if (std::fabs(m_Sections[m_nSorted[i]].fX - m_Sections[m_nSorted[i + 1]].fX) < 1e-6f)
      return m.Format("错误:岩层控制截面%d、%d重合！", i + 1, i + 2), Refuse(m);
  for (int i = 0; i < m_nSectionCount; ++i)
    if (std::fabs(m_Sections[m_nSorted[i]].fX) < 1e-6f)
      return m.Format("错误:岩层控制截面%d在坐标原点，与控制标高重复！", i + 1), Refuse(m);
  if (m_bAnchorsActive == 1) {
    for (int a = 0; a < m_nAnchorCount; ++a) {
      const CRockAnchor& r = m_Anchors[a];
      if (r.fHSpacing < 1e-6f) {
        tell_error1(301, "错误：第%d道锚杆(索)的水平间距为0！", a + 1);
        JS_ERROR_CODE = 0;
        return -1;
      }
      float xh, yh, xs, ys, xe, ye;
      AnchorGeometry(a, xh, yh, xs, ys, xe, ye, 0);
      if (yh < -1e-6f) return m.Format("错误:锚杆(索)%d在原点以下！", a + 1), Refuse(m);
      // Where anchors are designed, one common angle applies to all of them; otherwise each anchor
      // keeps its own.
      const float theta = (IsNotAnchorDesign() == 1) ? r.fAngle : m_fAnchorAngle;
      const int s = GetSegmentIndexAtY(yh, 1);
      if (s < 0) return -1;
      // An index at or past the segment count means the head lies on the ground above the profile,
      // whose inclination is m_fTopAngle.
      const float tau = s >= m_nSegCount ? m_fTopAngle : GetSegmentAngle(s);
      // Theta is measured downward from the horizontal, and the two limits are the directions up
      // and down along the face itself. On a 60 degree face, theta may run from -60 to 120;
      // anything beyond points out of the rock.
      if (theta < -tau || theta > 180.0f - tau)
        return m.Format("错误：锚杆(索)%d的入射角超过边坡所限定的范围！", a + 1), Refuse(m);
      // Points below ground at both ends do not prove that the anchor stays in the rock, since a
      // broken profile can cut it in between. Hence the crossings are counted too, and up to two
      // are accepted.
      if (ys > GetSlopeYAtX(xs, 1) + 1e-5f || ye > GetSlopeYAtX(xe, 1) + 1e-5f ||
          CountGroundCrossings(xh, yh, xe, ye) > 2)
        return m.Format("错误：锚杆(索)%d超过边坡所限定的范围！", a + 1), Refuse(m);
    }
    if (m_fBarLoadFactor < 0.001f) return Refuse("错误：配筋分项系数小于等于零！");
  }
  return 0;
}

// ------------------------------------------------------------------ book

void CPlanarRockBase::WriteSlopeLines(FILE* fp) const {
  if (!fp) return;
  std::fprintf(fp, "\n[ 坡线参数 ]\n\n");
  std::fprintf(fp, "坡线段数             %d\n", m_nSegCount);
  std::fprintf(fp, "序号 水平投影(m) 竖向投影(m) 倾角(°)\n");
  for (int i = 0; i < m_nSegCount; ++i)
    std::fprintf(fp, "%3d %10.3f %10.3f %8.1f\n", i + 1, m_Segs[i][0], m_Segs[i][1], GetSegmentAngle(i));
}

void CPlanarRockBase::WriteLayers(FILE* fp) const {
  if (!fp) return;
  std::fprintf(fp, "\n[ 岩层参数 ]\n");
  std::fprintf(fp, "层数                 %d\n", m_nLayerCount);
  std::fprintf(fp, "序号  控制点Y坐标    容重    锚杆和岩石粘结强度\n");
  std::fprintf(fp, "          (m)      (kN/m3)    frb(kPa)\n");
  for (int j = 0; j < m_nLayerCount; ++j)
    std::fprintf(fp, "%2d %10.3f %10.1f %10.1f\n", j + 1, m_Layers[j].fY, m_Layers[j].fGama, m_Layers[j].fFrb);
}

void CPlanarRockBase::WriteSections(FILE* fp) const {
  if (!fp || m_nSectionCount <= 0) return;
  std::fprintf(fp, "\n控制截面数量：%2d\n", m_nSectionCount);
  std::fprintf(fp, "岩层序号      ");
  for (int s = 0; s < m_nSectionCount; ++s) std::fprintf(fp, "控制截面%2d  ", s + 1);
  std::fprintf(fp, "\n截面坐标X(m) ");
  // Columns follow the stored order of the sections, not m_nSorted, both here and in the thickness
  // rows.
  for (int s = 0; s < m_nSectionCount; ++s) std::fprintf(fp, "%10.3f", m_Sections[s].fX);
  std::fprintf(fp, "\n");
  for (int j = 0; j < m_nLayerCount; ++j) {
    std::fprintf(fp, "岩层%2d厚度(m)", j + 1);
    for (int s = 0; s < m_nSectionCount; ++s) {
      // Layers before the first one present at this section get dashes instead of a thickness: a
      // FirstLayerAt result of 2 dashes layers 1 and 2. The dash text is 10 characters wide, like
      // %10.3f, which keeps the columns aligned.
      if (j < FirstLayerAt(m_Sections[s].fX, 0)) std::fprintf(fp, "   -------");
      else std::fprintf(fp, "%10.3f", m_Sections[s].fThick[j]);
    }
    std::fprintf(fp, "\n");
  }
}

void CPlanarRockBase::WriteAnchorParameters(FILE* fp, int designTable) const {
  if (!fp) return;
  // UsesAnchors is not a const method, hence the cast; an override that changed members would
  // alter the item while its book is being written.
  const int uses = const_cast<CPlanarRockBase*>(this)->UsesAnchors();
  const int n = m_nAnchorCount;
  if (uses == 1 && n > 0) {
    std::fprintf(fp, "\n[ 锚杆(索)控制参数 ]\n\n");
    std::fprintf(fp, "锚杆杆体抗拉安全系数：      \t%3.2f\n", m_fKb);
    std::fprintf(fp, "钢筋与锚固体抗拔安全系数：  \t%3.2f\n", m_fK);
    const char* own = m_bUserBarStrength ? "是" : "否";
    // printf pads by bytes, not by visible columns, so the width for Chinese text is obtained from
    // StoredFieldWidth for each string.
    std::fprintf(fp, "交互锚杆钢筋的抗拉强度：    \t%*s\n", StoredFieldWidth(4, own), own);
  }
  // The anchor list below depends only on the count, so it is written even when UsesAnchors does
  // not return 1.
  if (n <= 0) return;
  std::fprintf(fp, "\n[ 锚杆(索)参数 ]\n");
  std::fprintf(fp, "钢筋类型对应关系：d-HPB300,D-HRB335,E-HRB400,F-RRB400,G-HRB500,P-HRBF335,Q-HRBF400,R-HRBF500\n\n");
  std::fprintf(fp, "锚杆(索)道数             %d\n", n);
  if (uses == 1 && IsNotAnchorDesign() == 0) {
    std::fprintf(fp, "锚杆(索)入射角(°)       %4.1f\n", m_fAnchorAngle);
    std::fprintf(fp, "锚杆钢筋级别             %6s\n", RockBarGradeName(m_nBarGrade));
    std::fprintf(fp, "锚固构造长度(m)          %2.3f\n", m_fMinBondLength);
  }
  // The design table leaves out angle, bond length and bars. Each heading has to stay in step with
  // its row format in the loop below.
  if (designTable) {
    std::fprintf(fp, "\n编号 支护类型 水平间距 竖向间距 锚固体直径 自由段长度  锚筋fy  钢筋与砂浆\n");
    std::fprintf(fp, "              (m)      (m)      (mm)       (m)      (MPa)    fb(kPa)\n");
  } else {
    std::fprintf(fp, "\n序号 支护类型 水平间距 竖向间距 入射角 锚固体直径 自由段长度 锚固段长度  配筋  ");
    std::fprintf(fp, " 锚筋fy  ");
    std::fprintf(fp, " 钢筋与砂浆\n");
    std::fprintf(fp, "              (m)      (m)    (°)     (mm)       (m)      (m)            ");
    std::fprintf(fp, " (MPa)   ");
    std::fprintf(fp, " fb(kPa)\n");
  }
  for (int a = 0; a < n; ++a) {
    const CRockAnchor& r = m_Anchors[a];
    const char* type = r.bar.nType == 1 ? "锚索" : "锚杆";
    // Strands always show their own fFy; bars show it only when the user enters strengths, and
    // dashes otherwise. Each dash format is as wide as the number it replaces, 11 characters in
    // the design table and 8 in the other.
    const bool ownFy = m_bUserBarStrength || r.bar.nType == 1;
    if (designTable) {
      std::fprintf(fp, "%2d %*s %8.3f %8.3f %7d %10.3f", a + 1, StoredFieldWidth(6, type), type, r.fHSpacing, r.fVSpacing, r.nDiameter,
                   r.fFreeLength);
      if (ownFy) std::fprintf(fp, " %10.1f", r.fFy);
      else std::fprintf(fp, " %9s ", "---");
    } else {
      // Kept in a named variable because its buffer is used twice in the call below, for the width
      // and for the text.
      const CString bar = r.bar.ToString();
      std::fprintf(fp, "%2d %*s %8.3f %8.3f %7.1f %7d %9.3f %9.3f %*s", a + 1, StoredFieldWidth(6, type), type,
                   r.fHSpacing, r.fVSpacing, r.fAngle, r.nDiameter, r.fFreeLength, r.fBondLength,
                   StoredFieldWidth(8, bar.GetString()), bar.GetString());
      if (ownFy) std::fprintf(fp, " %7.1f", r.fFy);
      else std::fprintf(fp, " %6s ", "---");
    }
    std::fprintf(fp, "   %7.1f\n", r.fFb);
  }
}
