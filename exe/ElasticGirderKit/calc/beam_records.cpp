#include "calc/beam_records.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

const char* const kBeamLoadClassNames[2] = {"活载", "恒载"};
const char* const kGuoLoadKindNames[7] = {"集中力",       "集中力偶",     "左集中边荷载", "右集中边荷载",
                                          "左分布边荷载", "右分布边荷载", "梁上分布荷载"};
const char* const kBeamCodeNames[2] = {"水工SL191-2008", "国标GB50010-2010"};

namespace {

// The next data line, or nullptr at the end of the file.
char* NextLine(char* buf, FILE* fp) { return fp ? fgets_skip_comment(buf, kBeamLineSize, fp) : nullptr; }

}  // namespace

int CBeamLoad::Read(FILE* fp) {
  char line[kBeamLineSize];
  if (!NextLine(line, fp)) return 0;
  vsscanf(line, "%d,%d,%f,%f,%f,%f", &kind, &loadClass, &P1, &P2, &X1, &X2);
  return 1;
}

int CBeamLoad::Write(FILE* fp) const {
  if (fp) std::fprintf(fp, "%d,%d,%10.3f,%10.3f,%10.3f,%10.3f\n", kind, loadClass, P1, P2, X1, X2);
  return 0;
}

void CBeamLoad::CopyFrom(const CBeamLoad& other) {
  kind = other.kind, loadClass = other.loadClass;
  P1 = other.P1, P2 = other.P2, X1 = other.X1, X2 = other.X2;
}

int CBeamBaseData::ReadBlock(FILE* fp) {
  char line[kBeamLineSize];
  if (!NextLine(line, fp)) return -1;
  vsscanf(line, "%d,%d,%f,%f,%d,%d", &selfWeight, &codeKind, &designSituationFactor, &structuralFactor, &reinforce,
          &reportKind);
  float* single[10] = {&importanceFactor, &deadFactor,       &liveFactor,     &fullDeadLoad,      &fullLiveLoad,
                       &minElementLength, &drawScale,        &loadArrowSpacing, &supportSymbolSize, &bandHeight};
  for (float* v : single) {
    if (!NextLine(line, fp)) return -1;
    vsscanf(line, "%f", v);
  }
  if (!NextLine(line, fp)) return -1;
  int more = 0;
  vsscanf(line, "%f,%d", &spacingFactor, &more);
  return more;
}

int CBeamBaseData::WriteBlock(FILE* fp) const {
  fprintf_exact(fp, "%d,%d,%f,%f,%d,%d\n", selfWeight, codeKind, designSituationFactor, structuralFactor, reinforce,
                reportKind);
  for (float v : {importanceFactor, deadFactor, liveFactor, fullDeadLoad, fullLiveLoad, minElementLength, drawScale,
                  loadArrowSpacing, supportSymbolSize, bandHeight})
    fprintf_exact(fp, "%.3f\n", v);
  fprintf_exact(fp, "%.3f,%d\n", spacingFactor, 1);
  return 1;
}

int CBeamBaseData::ApplyFactor(float* a, float* b) const {
  if (a) *a *= importanceFactor;
  if (b) *b *= importanceFactor;
  return 1;
}

int CBeamBaseData::DeriveSketchSizes(float L, float h, float maxConcentrated, float maxDistributed) {
  SetSketchExtent(L, h);
  SetBandHeight();
  SetForceArrowLength();
  SetLoadBandHeight();
  SetTextOffset();
  SetTextHeight();
  SetArrowHeadSize();
  SetMaxConcentratedLoad(maxConcentrated);
  SetMaxDistributedLoad(maxDistributed);
  SetLoadArrowSpacing();
  SetSupportSymbolSize();
  SetDiagramHeight0();
  SetDiagramHeight1();
  SetDiagramHeight2();
  return 0;
}

int CBeamBaseData::SetSketchExtent(float L, float h) {
  sketchLength = L * drawScale;
  sketchBeamHeight = h * drawScale;
  return 0;
}
int CBeamBaseData::SetBandHeight() { return bandHeight = sketchLength / 5, 0; }
int CBeamBaseData::SetForceArrowLength() { return forceArrowLength = sketchLength / 30, 0; }
int CBeamBaseData::SetLoadBandHeight() { return loadBandHeight = sketchLength / 30, 0; }
int CBeamBaseData::SetTextOffset() { return textOffset = sketchLength / 20, 0; }
int CBeamBaseData::SetTextHeight() { return textHeight = sketchLength / 40, 0; }
int CBeamBaseData::SetArrowHeadSize() { return arrowHeadSize = sketchLength / 200, 0; }
int CBeamBaseData::SetMaxConcentratedLoad(float x) { return maxConcentratedLoad = x > 0.001f ? x : 0.001f, 0; }
int CBeamBaseData::SetMaxDistributedLoad(float x) {
  float m = std::max({x, std::fabs(fullLiveLoad), std::fabs(fullDeadLoad)});
  maxDistributedLoad = m < 0.001f ? 0.001f : m;
  return 0;
}
int CBeamBaseData::SetLoadArrowSpacing() { return loadArrowSpacing = sketchLength / 50, 0; }
int CBeamBaseData::SetSupportSymbolSize() { return supportSymbolSize = sketchLength / 100, 0; }
int CBeamBaseData::SetDiagramMaxima(float a, float b, float c) {
  diagramMax[0] = a, diagramMax[1] = b, diagramMax[2] = c;
  return 0;
}
int CBeamBaseData::SetDiagramHeight0() { return diagramHeight[0] = bandHeight * spacingFactor / 3, 0; }
int CBeamBaseData::SetDiagramHeight1() { return diagramHeight[1] = bandHeight * spacingFactor / 3, 0; }
int CBeamBaseData::SetDiagramHeight2() { return diagramHeight[2] = bandHeight * spacingFactor / 3, 0; }

int CBeamBaseData::ExceedsLabelGap(int kind, float a, float b, float c) const {
  float f = 0, g = 0;
  if (kind >= 0 && kind <= 2 && diagramMax[kind] != 0) {
    f = std::fabs(b - c) * diagramHeight[kind] / diagramMax[kind];
    g = std::fabs(b - a) * diagramHeight[kind] / diagramMax[kind];
  }
  return f >= textHeight || g >= textHeight ? 1 : 0;
}

CBeamInteractBaseData::CBeamInteractBaseData() {
  std::fill(std::begin(layerEs), std::end(layerEs), 20.0f);
  std::fill(std::begin(layerThickness), std::end(layerThickness), 5.0f);
}

int CBeamInteractBaseData::ReadBlock(FILE* fp) {
  if (CBeamBaseData::ReadBlock(fp) < 0) return 0;
  char line[kBeamLineSize];
  if (!NextLine(line, fp)) return 0;
  int count = layerCount;
  vsscanf(line, "%d,%d,%d,%f,%d", &count, &userMaterial, &option2, &compressionDepth, &option3);
  if (count < 1 || count > kBeamMaxLayers) {
    tell_error1(201, "土层数 %d 超出范围 (1 ~ %d)，数据文件有误!", count, kBeamMaxLayers);
    return 0;
  }
  if (!NextLine(line, fp)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f", &beamModulus, &beamPoisson, &beamUnitWeight, &bedCoefficient,
          &foundationModulus, &foundationPoisson);
  for (int i = 0; i < count; ++i) {
    if (!NextLine(line, fp)) return 0;
    vsscanf(line, "%f,%f,%d", &layerEs[i], &layerThickness[i], &layerSoilKind[i]);
  }
  layerCount = count;
  return 1;
}

int CBeamInteractBaseData::WriteBlock(FILE* fp) const {
  CBeamBaseData::WriteBlock(fp);
  fprintf_exact(fp, "%d,%d,%d,%.3f,%d\n", layerCount, userMaterial, option2, compressionDepth, option3);
  std::fprintf(fp, "##    梁材料-地基信息\n");
  fprintf_exact(fp, "%.1f,%.2f,%.2f,%.1f,%.1f,%.2f\n", beamModulus, beamPoisson, beamUnitWeight, bedCoefficient,
                foundationModulus, foundationPoisson);
  std::fprintf(fp, "##    土层Es,Hi信息\n");
  for (int i = 0; i < layerCount && i < kBeamMaxLayers; ++i)
    fprintf_exact(fp, "%.1f,%.3f,%d\n", layerEs[i], layerThickness[i], layerSoilKind[i]);
  return 1;
}

int CBeamReinforceData::ResetResults() {
  maxLowerAs = maxUpperAs = maxAv = 0;
  return 1;
}

int CBeamReinforceData::Write(FILE* fp) const {
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d %f,%f,%f\n", stirrups, spareSwitch, arrangement, concreteGrade, mainBarGrade,
                stirrupGrade, stirrupSpacing, adjustFactor, cover);
  return 1;
}

int CBeamReinforceData::Read(FILE* fp) {
  char line[kBeamLineSize];
  if (!NextLine(line, fp)) return 0;
  // The writer puts a blank, not a comma, after the sixth integer; older
  // lines carry the comma.
  int got = vsscanf(line, "%d,%d,%d,%d,%d,%d %f,%f,%f", &stirrups, &spareSwitch, &arrangement, &concreteGrade,
                    &mainBarGrade, &stirrupGrade, &stirrupSpacing, &adjustFactor, &cover);
  if (got == 6)
    vsscanf(line, "%*d,%*d,%*d,%*d,%*d,%*d,%f,%f,%f", &stirrupSpacing, &adjustFactor, &cover);
  return 1;
}
