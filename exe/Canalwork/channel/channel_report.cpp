// The parts every channel book opens with: the head, the section's sizes and
// roughness, and the closing velocity check.
#include <cstdio>

#include "channel/OpenChannel.h"
#include "drawkit3d/varscript.h"

namespace {

const char* const kStars = "**********************************************************************\n";
const char* const kLine = "----------------------------------------------------------------------\n";

}  // namespace

// Writes the banner, the sketch reference and the conditions block; a null fp writes nothing. The
// m_n fields index the G_str label tables directly, so each must lie inside its table before this
// runs. WriteGeometrySection and WriteRoughnessSection branch on the same water kind, flow kind
// and profile kind, so a new value has to be handled in all three.
void COpenChannelData::WriteReportHead(FILE* fp) const {
  if (!fp) return;
  // The cast hands %s a plain char pointer, since variable arguments don't convert a string object
  // by themselves.
  std::fprintf(fp, "%s计算项目：%s\n%s", kStars, static_cast<const char*>(channel::BookSafe(m_strTitle)), kStars);
  // Target 5 gets no sketch. With flow kind 0 the later sections also reduce that target to one
  // slope, one freeboard and one roughness.
  if (m_nTarget != 5) {
    std::fprintf(fp, "%s[ 渠道断面简图 ]\n%s", kLine, kLine);
    VarnothScript(fp, CStringFormat("InsertDxf=%s", static_cast<const char*>(GetDxfFileName(0))));
  }
  std::fprintf(fp, "\n%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kLine, kLine);
  std::fprintf(fp, "    渠道类型:    %s\n", G_strWaterKind[m_nWaterKind]);
  // Water kind 1 prints a fixed flow state and section type, so the flow kind, target and section
  // kind are not read for it.
  if (m_nWaterKind == 1) {
    std::fprintf(fp, "    适用地区:    %s\n    水流运动状态：均匀流\n    渠道断面类型：梯形\n", G_strRegion[m_nRegion]);
  } else {
    std::fprintf(fp, "    水流运动状态:%s\n", G_strFlowKind[m_nFlowKind]);
    if (m_nFlowKind == 0) {
      std::fprintf(fp, "    计算目标:    %s\n    断面类型:    %s\n", G_strTarget[m_nTarget], G_strSectionKind[m_nSectionKind]);
    } else if (m_nProfileKind == 0) {
      std::fprintf(fp, "    计算目标:    %s\n    断面类型:    %s\n", G_strProfileKind[0], G_strSectionKind[m_nSectionKind]);
    } else {
      std::fprintf(fp, "    计算目标:    %s\n    起始断面类型:%s\n    终止断面类型:%s\n", G_strProfileKind[1],
                   G_strStartSectionKind[m_nStartKind], G_strEndSectionKind[m_nEndKind]);
    }
    // m_fK is kept in millimetres and printed as it stands; the Chezy functions divide it by 1000
    // before setting it against R in metres.
    std::fprintf(fp, "\n    渠道的等值粗糙高度:%.3f(mm)\n    水的运动粘滞系数:  %.3f×10^-6~(m^2~/s)\n", m_fK, m_fNu);
  }
  std::fprintf(fp, "\n    计算谢才系数公式采用%s\n    是否验算不冲不淤流速:%s\n", G_strChezyFormula[m_nChezyFormula],
               G_strCheckVelocity[m_nCheckVelocity]);
  // Index 0 is the choice that turns the check on, so the two limits are listed only for 0.
  if (m_nCheckVelocity == 0)
    std::fprintf(fp, "    渠道的不冲流速Vc:%.3f(m/s)\n    渠道的不淤流速Vy:%.3f(m/s)\n", m_fVc, m_fVy);
  std::fprintf(fp, "\n");
}

namespace {

// The sizes a geometry writer prints: the end section's in mode 3, the main
// section's otherwise, and which of the lines the uniform-flow target leaves
// out (mode 0 lists only what the task was given).
struct SizeLines {
  // LinesOf fills these by position, so this order and its braces must change together. Two
  // swapped floats would still compile and print under the wrong labels.
  float b, H, b1, b2, h1, h2, m1, m2, m3, m4, fb;
  bool uniform, showB, showH, showBH, showH0;
};

// Modes 1 and 2 both read the main fields, as a start section is stored there. In mode 0 the
// target decides the lines: target 2 drops b, target 3 drops H, target 4 drops both and shows b/H
// instead, and target 0 adds h0. In the other modes b and H are shown whatever value the target
// holds.
SizeLines LinesOf(const COpenChannelData& c, int mode) {
  const bool end = mode == 3;
  const int t = c.m_nTarget;
  const bool uniform = mode == 0;
  return {end ? c.m_fEndB : c.m_fB,
          end ? c.m_fEndH : c.m_fH,
          end ? c.m_fEndB1 : c.m_fB1,
          end ? c.m_fEndB2 : c.m_fB2,
          end ? c.m_fEndH1 : c.m_fH1,
          end ? c.m_fEndH2 : c.m_fH2,
          end ? c.m_fEndM1 : c.m_fM1,
          end ? c.m_fEndM2 : c.m_fM2,
          end ? c.m_fEndM3 : c.m_fM3,
          end ? c.m_fEndM4 : c.m_fM4,
          end ? c.m_fEndFreeboard : c.m_fFreeboard,
          uniform,
          !uniform || (t != 2 && t != 4),
          !uniform || (t != 3 && t != 4),
          uniform && t == 4,
          uniform && t == 0};
}

// Stops a stray mode before LinesOf, which would otherwise treat it like mode 1.
bool KnownMode(int mode) { return mode >= 0 && mode <= 3; }

// The format must hold exactly one floating-point conversion, because v is the only argument
// passed on.
void Put(FILE* fp, const char* format, float v) { std::fprintf(fp, format, v); }

// n, then n1 to n(count-1), of the main section (end 0) or the end section (end 1).
void PutRoughness(FILE* fp, const COpenChannelData& c, int end, int count) {
  // A value other than 1 falls back to the main section.
  const bool e = end == 1;
  // Seven slots bound the loop below, so count must not exceed 7. A count of 3 prints n, n1 and
  // n2.
  const float n[7] = {e ? c.m_fEndN : c.m_fN,   e ? c.m_fEndN1 : c.m_fN1, e ? c.m_fEndN2 : c.m_fN2,
                      e ? c.m_fEndN3 : c.m_fN3, e ? c.m_fEndN4 : c.m_fN4, e ? c.m_fEndN5 : c.m_fN5,
                      e ? c.m_fEndN6 : c.m_fN6};
  std::fprintf(fp, "    渠道边坡的糙率n: %.5f\n", n[0]);
  for (int k = 1; k < count; ++k) std::fprintf(fp, "    渠道边坡的糙率n%d:%.5f\n", k, n[k]);
}

}  // namespace

// m_fBH and m_fH0 have no end-section choice here; their flags are set only in mode 0, which
// describes the main section.
void COpenChannelData::WriteCompoundGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, l.uniform ? "    渠道底宽b:%.3f(m)\n" : "    渠道底宽b:       %.3f(m)\n", l.b);
  if (l.showH) Put(fp, l.uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:       %.3f(m)\n", l.H);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
  Put(fp, "    渠道左戗道宽度b1:%.3f(m)\n", l.b1);
  Put(fp, "    渠道右戗道宽度b2:%.3f(m)\n", l.b2);
  if (l.showH0) Put(fp, "    渠道中水深h0:    %.3f(m)\n", m_fH0);
  Put(fp, "    渠道左戗道深度h1:%.3f(m)\n", l.h1);
  Put(fp, "    渠道右戗道深度h2:%.3f(m)\n", l.h2);
  Put(fp, "    渠道边坡系数m1:  %.3f\n", l.m1);
  Put(fp, "    渠道边坡系数m2:  %.3f\n", l.m2);
  Put(fp, "    渠道边坡系数m3:  %.3f\n", l.m3);
  Put(fp, "    渠道边坡系数m4:  %.3f\n", l.m4);
  Put(fp, "    渠道堤顶超高:    %.3f(m)\n", l.fb);
}

// b holds the diameter. The showH flag governs the h0 line here, so a circle lists its water depth
// where other shapes list their channel depth, and showH0 is not consulted.
void COpenChannelData::WriteCircleGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, "    圆形断面渠道直径b:%.3f(m)\n", l.b);
  // The end section of a profile has no depth of its own to list.
  if (mode != 3 && l.showH) Put(fp, "    渠道中水深h0: %.3f(m)\n", m_fH0);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
}

// No side slope is listed, since b and H alone fix the curve that ParabolaTop uses.
void COpenChannelData::WriteParabolaGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, l.uniform ? "    渠道上口宽b:%.3f(m)\n" : "    渠道上口宽b: %.3f(m)\n", l.b);
  if (l.showH) Put(fp, l.uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:   %.3f(m)\n", l.H);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
  if (l.showH0) Put(fp, "    渠道中水深h0:%.3f(m)\n", m_fH0);
  Put(fp, "    渠道堤顶超高:%.3f(m)\n", l.fb);
}

// b1 is the flat bed left between the two toe arcs, while b is the bed width out to where the side
// slopes would meet it. Both sides share m1.
void COpenChannelData::WriteArcToeGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, l.uniform ? "    渠道底宽b:%.3f(m)\n" : "    渠道底宽b:    %.3f(m)\n", l.b);
  if (l.showH) Put(fp, l.uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:    %.3f(m)\n", l.H);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
  Put(fp, "    渠道底宽度b1: %.3f(m)\n", l.b1);
  if (l.showH0) Put(fp, "    渠道中水深h0: %.3f(m)\n", m_fH0);
  Put(fp, "    渠道边坡系数m:%.3f\n", l.m1);
  Put(fp, "    渠道堤顶超高: %.3f(m)\n", l.fb);
}

// b is the width at the top, not at the bed; ArcBottomRadius derives the arc from it together with
// H and m1.
void COpenChannelData::WriteArcBottomGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, l.uniform ? "    渠道上口宽b:%.3f(m)\n" : "    渠道上口宽b: %.3f(m)\n", l.b);
  if (l.showH) Put(fp, l.uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:   %.3f(m)\n", l.H);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
  if (l.showH0) Put(fp, "    渠道中水深h0:%.3f(m)\n", m_fH0);
  Put(fp, "    渠道边坡系数:%.3f\n", l.m1);
  Put(fp, "    渠道堤顶超高:%.3f(m)\n", l.fb);
}

void COpenChannelData::WriteTrapezoidGeometry(FILE* fp, int mode) const {
  if (!fp || !KnownMode(mode)) return;
  const SizeLines l = LinesOf(*this, mode);
  if (l.showB) Put(fp, "    渠道底宽b:     %.3f(m)\n", l.b);
  if (l.showH) Put(fp, "    渠道深度H:     %.3f(m)\n", l.H);
  if (l.showBH) Put(fp, "    渠道宽深比(b/H):%.3f\n", m_fBH);
  if (l.showH0) Put(fp, "    渠道中水深h0:  %.3f(m)\n", m_fH0);
  Put(fp, "    渠道边坡系数m1:%.3f\n", l.m1);
  Put(fp, "    渠道边坡系数m2:%.3f\n", l.m2);
  Put(fp, "    渠道堤顶超高:  %.3f(m)\n", l.fb);
}

// Seven values: n for the bed, n1 to n4 for the slopes, n5 and n6 for the berms, the same pairing
// GetEquivalentRoughness uses.
void COpenChannelData::WriteCompoundRoughness(FILE* fp, int end) const {
  if (fp) PutRoughness(fp, *this, end, 7);
}

// A single value is enough, because GetEquivalentRoughness returns m_fN unweighted for the circle
// and the parabola.
void COpenChannelData::WriteCircleRoughness(FILE* fp, int end) const {
  if (fp) std::fprintf(fp, "    渠道边坡的糙率n:%.5f\n", end == 1 ? m_fEndN : m_fN);
}

void COpenChannelData::WriteParabolaRoughness(FILE* fp, int end) const {
  if (fp) std::fprintf(fp, "    渠道边坡的糙率n:%.5f\n", end == 1 ? m_fEndN : m_fN);
}

// Five values: the flat bed, the two arcs, then the two straight sides.
void COpenChannelData::WriteArcToeRoughness(FILE* fp, int end) const {
  if (fp) PutRoughness(fp, *this, end, 5);
}

void COpenChannelData::WriteArcBottomRoughness(FILE* fp, int end) const {
  if (fp) PutRoughness(fp, *this, end, 3);
}

void COpenChannelData::WriteTrapezoidRoughness(FILE* fp, int end) const {
  if (fp) PutRoughness(fp, *this, end, 3);
}

namespace {

// Kind 5 and unknown kinds both print as a trapezoid, whereas SectionArea and its companions
// return 0 for an unknown kind.
void WriteKindGeometry(const COpenChannelData& c, FILE* fp, int kind, int mode) {
  switch (kind) {
    case 0: c.WriteCompoundGeometry(fp, mode); break;
    case 1: c.WriteCircleGeometry(fp, mode); break;
    case 2: c.WriteParabolaGeometry(fp, mode); break;
    case 3: c.WriteArcToeGeometry(fp, mode); break;
    case 4: c.WriteArcBottomGeometry(fp, mode); break;
    default: c.WriteTrapezoidGeometry(fp, mode); break;
  }
}

// The case numbers must stay in step with WriteKindGeometry and with the kinds in SectionArea.
void WriteKindRoughness(const COpenChannelData& c, FILE* fp, int kind, int end) {
  switch (kind) {
    case 0: c.WriteCompoundRoughness(fp, end); break;
    case 1: c.WriteCircleRoughness(fp, end); break;
    case 2: c.WriteParabolaRoughness(fp, end); break;
    case 3: c.WriteArcToeRoughness(fp, end); break;
    case 4: c.WriteArcBottomRoughness(fp, end); break;
    default: c.WriteTrapezoidRoughness(fp, end); break;
  }
}

}  // namespace

// Chooses the mode for the shape writers: 0 for a uniform-flow task, 1 for a profile with one
// section, 2 and 3 for a profile between two different sections.
void COpenChannelData::WriteGeometrySection(FILE* fp) const {
  if (!fp) return;
  const bool simple = m_nWaterKind == 1 || (m_nFlowKind == 0 && m_nTarget == 5);
  std::fprintf(fp, "\n[几何参数]\n\n");
  if (m_nWaterKind == 1)
    std::fprintf(fp, "    渠道边坡系数m1:%.3f\n    渠道堤顶超高:  %.3f(m)\n", m_fM1, m_fFreeboard);
  else if (simple)
    std::fprintf(fp, "    渠道边坡系数m:%.3f\n    渠道堤顶超高:  %.3f(m)\n", m_fM1, m_fFreeboard);
  else if (m_nFlowKind == 0)
    WriteKindGeometry(*this, fp, m_nSectionKind, 0);
  else if (m_nProfileKind == 0)
    WriteKindGeometry(*this, fp, m_nSectionKind, 1);
  else {
    std::fprintf(fp, "起始断面：\n");
    // The start and end kinds are independent, so the two lists may have different lines.
    WriteKindGeometry(*this, fp, m_nStartKind, 2);
    std::fprintf(fp, "终止断面：\n");
    WriteKindGeometry(*this, fp, m_nEndKind, 3);
  }
}

void COpenChannelData::WriteRoughnessSection(FILE* fp) const {
  if (!fp) return;
  const bool simple = m_nWaterKind == 1 || (m_nFlowKind == 0 && m_nTarget == 5);
  std::fprintf(fp, "\n[糙率参数]\n\n");
  if (simple)
    std::fprintf(fp, "    渠道边坡的糙率n:%.5f\n", m_fN);
  else if (m_nFlowKind == 0 || m_nProfileKind == 0)
    WriteKindRoughness(*this, fp, m_nSectionKind, 0);
  else {
    std::fprintf(fp, "起始断面：\n");
    // The last argument is the end flag, not a geometry mode: 0 reads the main fields, 1 the end
    // fields.
    WriteKindRoughness(*this, fp, m_nStartKind, 0);
    std::fprintf(fp, "终止断面：\n");
    WriteKindRoughness(*this, fp, m_nEndKind, 1);
  }
}

// Compares the mean velocity Q / A with both limits, so A must be nonzero.
void COpenChannelData::WriteVelocityCheck(FILE* fp, float Q, float A) const {
  if (!fp) return;
  const float v = Q / A;
  std::fprintf(fp, "最后：验算是否满足不冲不淤流速。\n\n");
  std::fprintf(fp, "  1、渠道的不冲流速。\n     渠道的不冲流速为：%.3f(m/s)\n", m_fVc);
  std::fprintf(fp, "  2、渠道的不淤流速。\n     渠道的不淤流速为：%.3f(m/s)\n", m_fVy);
  std::fprintf(fp, "  3、计算所得渠道中的流速为：%.3f(m/s)\n", v);
  char buf[160];
  // Both limits count as passing. With Vc 1.5 and Vy 0.5, velocities of 1.5 and 0.5 pass, 1.6
  // fails the upper test and 0.4 the lower.
  if (v > m_fVc) {
    std::snprintf(buf, sizeof buf, "     因为%.3f＞%.3f,所以渠道中的流速不满足不冲流速！", v, m_fVc);
    VarnothScript_Text(fp, buf, 255, 1.0f);
  } else if (v >= m_fVy) {
    // The passing line hands the script 0xFF0000 where the two failing lines hand it 255.
    VarnothScript_Text(fp, "     渠道流速符合不冲不淤流速条件。", 0xFF0000, 1.0f);
  } else {
    std::snprintf(buf, sizeof buf, "     因为%.3f＜%.3f,所以渠道中的流速不满足不淤流速！", v, m_fVy);
    VarnothScript_Text(fp, buf, 255, 1.0f);
  }
}
