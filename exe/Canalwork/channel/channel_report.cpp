// The parts every channel book opens with: the head, the section's sizes and
// roughness, and the closing velocity check.
#include <cstdio>

#include "channel/OpenChannel.h"
#include "drawkit3d/varscript.h"

namespace {

const char* const kStars = "**********************************************************************\n";
const char* const kLine = "----------------------------------------------------------------------\n";

}  // namespace

void COpenChannelData::WriteReportHead(FILE* fp) const {
  if (!fp) return;
  std::fprintf(fp, "%s计算项目：%s\n%s", kStars, static_cast<const char*>(channel::BookSafe(m_strTitle)), kStars);
  if (m_nTarget != 5) {
    std::fprintf(fp, "%s[ 渠道断面简图 ]\n%s", kLine, kLine);
    VarnothScript(fp, CStringFormat("InsertDxf=%s", static_cast<const char*>(GetDxfFileName(0))));
  }
  std::fprintf(fp, "\n%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kLine, kLine);
  std::fprintf(fp, "    渠道类型:    %s\n", G_strWaterKind[m_nWaterKind]);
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
    std::fprintf(fp, "\n    渠道的等值粗糙高度:%.3f(mm)\n    水的运动粘滞系数:  %.3f×10^-6~(m^2~/s)\n", m_fK, m_fNu);
  }
  std::fprintf(fp, "\n    计算谢才系数公式采用%s\n    是否验算不冲不淤流速:%s\n", G_strChezyFormula[m_nChezyFormula],
               G_strCheckVelocity[m_nCheckVelocity]);
  if (m_nCheckVelocity == 0)
    std::fprintf(fp, "    渠道的不冲流速Vc:%.3f(m/s)\n    渠道的不淤流速Vy:%.3f(m/s)\n", m_fVc, m_fVy);
  std::fprintf(fp, "\n");
}

void COpenChannelData::WriteSectionSizes(FILE* fp, int kind, int mode) const {
  if (!fp) return;
  const bool end = mode == 3;
  const float b = end ? m_fEndB : m_fB, H = end ? m_fEndH : m_fH;
  const float b1 = end ? m_fEndB1 : m_fB1, b2 = end ? m_fEndB2 : m_fB2, h1 = end ? m_fEndH1 : m_fH1,
              h2 = end ? m_fEndH2 : m_fH2;
  const float m1 = end ? m_fEndM1 : m_fM1, m2 = end ? m_fEndM2 : m_fM2, m3 = end ? m_fEndM3 : m_fM3,
              m4 = end ? m_fEndM4 : m_fM4, fb = end ? m_fEndFreeboard : m_fFreeboard;
  const int t = m_nTarget;
  const bool uniform = mode == 0;
  const bool showB = !uniform || (t != 2 && t != 4), showH = !uniform || (t != 3 && t != 4);
  const bool showBH = uniform && t == 4, showH0 = uniform && t == 0;
  auto put = [fp](const char* f, float v) { std::fprintf(fp, f, v); };
  switch (kind) {
    case 0:
      if (showB) put(uniform ? "    渠道底宽b:%.3f(m)\n" : "    渠道底宽b:       %.3f(m)\n", b);
      if (showH) put(uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:       %.3f(m)\n", H);
      if (showBH) put("    渠道宽深比(b/H):%.3f\n", m_fBH);
      put("    渠道左戗道宽度b1:%.3f(m)\n", b1);
      put("    渠道右戗道宽度b2:%.3f(m)\n", b2);
      if (showH0) put("    渠道中水深h0:    %.3f(m)\n", m_fH0);
      put("    渠道左戗道深度h1:%.3f(m)\n", h1);
      put("    渠道右戗道深度h2:%.3f(m)\n", h2);
      put("    渠道边坡系数m1:  %.3f\n", m1);
      put("    渠道边坡系数m2:  %.3f\n", m2);
      put("    渠道边坡系数m3:  %.3f\n", m3);
      put("    渠道边坡系数m4:  %.3f\n", m4);
      put("    渠道堤顶超高:    %.3f(m)\n", fb);
      break;
    case 1:
      if (showB) put("    圆形断面渠道直径b:%.3f(m)\n", b);
      if (mode != 3 && (!uniform || (t != 3 && t != 4))) put("    渠道中水深h0: %.3f(m)\n", m_fH0);
      if (showBH) put("    渠道宽深比(b/H):%.3f\n", m_fBH);
      break;
    case 2:
    case 4:
      if (showB) put(uniform ? "    渠道上口宽b:%.3f(m)\n" : "    渠道上口宽b: %.3f(m)\n", b);
      if (showH) put(uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:   %.3f(m)\n", H);
      if (showBH) put("    渠道宽深比(b/H):%.3f\n", m_fBH);
      if (showH0) put("    渠道中水深h0:%.3f(m)\n", m_fH0);
      if (kind == 4) put("    渠道边坡系数:%.3f\n", m1);
      put("    渠道堤顶超高:%.3f(m)\n", fb);
      break;
    case 3:
      if (showB) put(uniform ? "    渠道底宽b:%.3f(m)\n" : "    渠道底宽b:    %.3f(m)\n", b);
      if (showH) put(uniform ? "    渠道深度H:%.3f(m)\n" : "    渠道深度H:    %.3f(m)\n", H);
      if (showBH) put("    渠道宽深比(b/H):%.3f\n", m_fBH);
      put("    渠道底宽度b1: %.3f(m)\n", b1);
      if (showH0) put("    渠道中水深h0: %.3f(m)\n", m_fH0);
      put("    渠道边坡系数m:%.3f\n", m1);
      put("    渠道堤顶超高: %.3f(m)\n", fb);
      break;
    default:
      if (showB) put("    渠道底宽b:     %.3f(m)\n", b);
      if (showH) put("    渠道深度H:     %.3f(m)\n", H);
      if (showBH) put("    渠道宽深比(b/H):%.3f\n", m_fBH);
      if (showH0) put("    渠道中水深h0:  %.3f(m)\n", m_fH0);
      put("    渠道边坡系数m1:%.3f\n", m1);
      put("    渠道边坡系数m2:%.3f\n", m2);
      put("    渠道堤顶超高:  %.3f(m)\n", fb);
      break;
  }
}

void COpenChannelData::WriteSectionRoughness(FILE* fp, int kind, bool end) const {
  if (!fp) return;
  const float n[7] = {end ? m_fEndN : m_fN,   end ? m_fEndN1 : m_fN1, end ? m_fEndN2 : m_fN2, end ? m_fEndN3 : m_fN3,
                      end ? m_fEndN4 : m_fN4, end ? m_fEndN5 : m_fN5, end ? m_fEndN6 : m_fN6};
  if (kind == 1 || kind == 2) {
    std::fprintf(fp, "    渠道边坡的糙率n:%.5f\n", n[0]);
    return;
  }
  const int count = kind == 0 ? 7 : kind == 3 ? 5 : 3;
  std::fprintf(fp, "    渠道边坡的糙率n: %.5f\n", n[0]);
  for (int k = 1; k < count; ++k) std::fprintf(fp, "    渠道边坡的糙率n%d:%.5f\n", k, n[k]);
}

void COpenChannelData::WriteGeometrySection(FILE* fp) const {
  if (!fp) return;
  const bool simple = m_nWaterKind == 1 || (m_nFlowKind == 0 && m_nTarget == 5);
  std::fprintf(fp, "\n[几何参数]\n\n");
  if (m_nWaterKind == 1)
    std::fprintf(fp, "    渠道边坡系数m1:%.3f\n    渠道堤顶超高:  %.3f(m)\n", m_fM1, m_fFreeboard);
  else if (simple)
    std::fprintf(fp, "    渠道边坡系数m:%.3f\n    渠道堤顶超高:  %.3f(m)\n", m_fM1, m_fFreeboard);
  else if (m_nFlowKind == 0)
    WriteSectionSizes(fp, m_nSectionKind, 0);
  else if (m_nProfileKind == 0)
    WriteSectionSizes(fp, m_nSectionKind, 1);
  else {
    std::fprintf(fp, "起始断面：\n");
    WriteSectionSizes(fp, m_nStartKind, 2);
    std::fprintf(fp, "终止断面：\n");
    WriteSectionSizes(fp, m_nEndKind, 3);
  }
}

void COpenChannelData::WriteRoughnessSection(FILE* fp) const {
  if (!fp) return;
  const bool simple = m_nWaterKind == 1 || (m_nFlowKind == 0 && m_nTarget == 5);
  std::fprintf(fp, "\n[糙率参数]\n\n");
  if (simple)
    std::fprintf(fp, "    渠道边坡的糙率n:%.5f\n", m_fN);
  else if (m_nFlowKind == 0 || m_nProfileKind == 0)
    WriteSectionRoughness(fp, m_nSectionKind, false);
  else {
    std::fprintf(fp, "起始断面：\n");
    WriteSectionRoughness(fp, m_nStartKind, false);
    std::fprintf(fp, "终止断面：\n");
    WriteSectionRoughness(fp, m_nEndKind, true);
  }
}

void COpenChannelData::WriteVelocityCheck(FILE* fp, float Q, float A) const {
  if (!fp) return;
  const float v = Q / A;
  std::fprintf(fp, "最后：验算是否满足不冲不淤流速。\n\n");
  std::fprintf(fp, "  1、渠道的不冲流速。\n     渠道的不冲流速为：%.3f(m/s)\n", m_fVc);
  std::fprintf(fp, "  2、渠道的不淤流速。\n     渠道的不淤流速为：%.3f(m/s)\n", m_fVy);
  std::fprintf(fp, "  3、计算所得渠道中的流速为：%.3f(m/s)\n", v);
  char buf[160];
  if (v > m_fVc) {
    std::snprintf(buf, sizeof buf, "     因为%.3f＞%.3f,所以渠道中的流速不满足不冲流速！", v, m_fVc);
    VarnothScript_Text(fp, buf, 255, 1.0f);
  } else if (v >= m_fVy) {
    VarnothScript_Text(fp, "     渠道流速符合不冲不淤流速条件。", 0xFF0000, 1.0f);
  } else {
    std::snprintf(buf, sizeof buf, "     因为%.3f＜%.3f,所以渠道中的流速不满足不淤流速！", v, m_fVy);
    VarnothScript_Text(fp, buf, 255, 1.0f);
  }
}
