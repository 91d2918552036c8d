#include "calc/beam_interact.h"

#include <algorithm>
#include <cmath>

#include "calc/beam_winkler.h"
#include "drawkit3d/globals.h"
#include "settlement/edge_defo.h"
#include "settlement/layer_defo.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

const char* const kInteractModelNames[4] = {"文克尔模型", "弹性半空间", "分层总和法", "弹性半平面"};
const char* const kSoilKindNames[17] = {"填土", "淤泥", "淤泥质土", "粘性土", "红粘土", "粉土",
                                        "湿陷性黄土", "粉砂", "细砂", "中砂", "粗砂", "砾砂",
                                        "圆砾", "角砾", "卵石", "碎石", "岩石"};

namespace {

void CopyLoads(std::vector<std::unique_ptr<CBeamLoad>>& to, const std::vector<std::unique_ptr<CBeamLoad>>& from) {
  to.clear();
  for (const auto& l : from) {
    auto copy = std::make_unique<CBeamLoad>();
    copy->CopyFrom(*l);
    to.push_back(std::move(copy));
  }
}

void WriteLoads(FILE* fp, const std::vector<std::unique_ptr<CBeamLoad>>& loads) {
  std::fprintf(fp, "%d\n", static_cast<int>(loads.size()));
  for (const auto& l : loads) l->Write(fp);
}

// A count line and as many load lines; 0 after a message when the count is
// out of range or lines are missing.
int ReadLoads(FILE* fp, std::vector<std::unique_ptr<CBeamLoad>>& loads) {
  char line[kBeamLineSize];
  int count = -1;
  if (!fgets_skip_comment(line, kBeamLineSize, fp) || vsscanf(line, "%d", &count) != 1 || count < 0 ||
      count > kInteractMaxLoads) {
    tell_error1(201, "荷载个数 %d 超出范围 (0 ~ %d)，数据文件有误!", count, kInteractMaxLoads);
    return 0;
  }
  loads.clear();
  for (int i = 0; i < count; ++i) {
    auto load = std::make_unique<CBeamLoad>();
    if (!load->Read(fp)) {
      tell_error1(201, "数据文件只有 %d 个荷载，少于所说的 %d 个!", i, count);
      return 0;
    }
    loads.push_back(std::move(load));
  }
  return 1;
}

}  // namespace

CBeamSpanEx& CBeamSpanEx::operator=(const CBeamSpanEx& other) {
  if (this == &other) return *this;
  reservedSupport = other.reservedSupport, rightSupport = other.rightSupport, length = other.length;
  section = other.section;
  section.CalcProperties();
  std::copy(std::begin(other.values), std::end(other.values), values);
  resultPositions = other.resultPositions;
  CopyLoads(loads, other.loads);
  return *this;
}

void CBeamSpanEx::ClearLoads() {
  loads.clear();
  resultPositions.RemoveAll();
}

void CBeamSpanEx::AddLoadPositions() {
  const float L = length;
  // A fraction of no length is no position.
  if (!(L >= 1e-6f)) return;
  auto add = [&](float s) { AddOneX2Array(resultPositions, s, 0, 1e-5f); };
  for (const auto& l : loads) {
    if (l->kind == 0 || l->kind == 1) add(l->X1 / L);
    if (l->kind == 4) add(l->X1 / L), add(1 - l->X1 / L);
    if (l->kind == 5) add(l->X1 / L), add((l->X1 + l->X2) / L);
  }
}

int CBeamSpanEx::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "##    梁端部约束\n%d,%d\n##    梁基本信息\n", reservedSupport, rightSupport);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", length, values[5], values[1], values[2], values[3], values[4],
                values[0], values[6]);
  std::fprintf(fp, "##    梁截面信息\n");
  section.WriteText(fp);
  std::fprintf(fp, "##    梁上荷载信息\n");
  WriteLoads(fp, loads);
  return 1;
}

int CBeamSpanEx::LoadData(FILE* fp) {
  if (!fp) return 0;
  char line[kBeamLineSize];
  CBeamSpanEx read;
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  vsscanf(line, "%d,%d", &read.reservedSupport, &read.rightSupport);
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f", &read.length, &read.values[5], &read.values[1], &read.values[2],
          &read.values[3], &read.values[4], &read.values[0], &read.values[6]);
  read.section.ReadText(fp);
  if (!ReadLoads(fp, read.loads)) return 0;
  *this = read;
  return 1;
}

CBeamInteractItem::CBeamInteractItem() : spans(1) {}

CBeamInteractItem& CBeamInteractItem::operator=(const CBeamInteractItem& other) {
  if (this == &other) return *this;
  sketchSelector = other.sketchSelector, currentLoadGroup = other.currentLoadGroup, currentSpan = other.currentSpan;
  base = other.base;
  quiet = other.quiet;
  leftSupport = other.leftSupport, rightSupport = other.rightSupport, model = other.model;
  ClearSpans();
  spans = other.spans;
  CopyLoads(leftEdgeLoads, other.leftEdgeLoads);
  CopyLoads(rightEdgeLoads, other.rightEdgeLoads);
  return *this;
}

void CBeamInteractItem::ClearSpans() {
  spans.clear();
  leftEdgeLoads.clear();
  rightEdgeLoads.clear();
}

int CBeamInteractItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  CJsBaseData::ClearResults();
  AddResult("计算简图", name + "_JT.DXF", name + "_JG.RTF");
  AddResult("计算结果简洁", name + "_JG.DXF", name + "_JG.RTF");
  AddResult("计算结果详细", name + "_JG.DXF", name + "_XXJG.RTF");
  return 1;
}

int CBeamInteractItem::ReadBody(FILE* fp) {
  if (!CheckBiaoShi(fp, kTag)) return 0;
  char line[kBeamLineSize];
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  vsscanf(line, "%d,%d,%d,%d,%d", &currentSpan, &leftSupport, &rightSupport, &model, &currentLoadGroup);
  if (model < 0 || model > 3) {
    tell_error1(201, "地基模型 %d 超出范围 (0 ~ 3)，数据文件有误!", model);
    return 0;
  }
  if (leftSupport < 0 || leftSupport > 2 || rightSupport < 0 || rightSupport > 2) {
    tell_error1(201, "梁端约束 %d、%d 不是 0、1、2，数据文件有误!", leftSupport, rightSupport);
    return 0;
  }
  if (!base.ReadBlock(fp)) return 0;
  if (!(base.minElementLength > 0)) {
    tell_error1(201, "最小单元长度 %.3f m 不大于零，数据文件有误!", base.minElementLength);
    return 0;
  }
  if (!reinforce.Read(fp)) return 0;
  int n = -1;
  if (!fgets_skip_comment(line, kBeamLineSize, fp) || vsscanf(line, "%d", &n) != 1 || n < 0 ||
      n > kInteractMaxSpans) {
    tell_error1(201, "梁跨数 %d 超出范围 (0 ~ %d)，数据文件有误!", n, kInteractMaxSpans);
    return 0;
  }
  ClearSpans();
  spans.resize(static_cast<size_t>(n));
  for (auto& s : spans) {
    if (!s.LoadData(fp)) return 0;
    if (s.rightSupport < 0 || s.rightSupport > 2) {
      tell_error1(201, "梁跨约束 %d 不是 0、1、2，数据文件有误!", s.rightSupport);
      return 0;
    }
  }
  if (!ReadLoads(fp, leftEdgeLoads) || !ReadLoads(fp, rightEdgeLoads)) return 0;
  // The indices choose a span or a load list: keep them on one.
  currentSpan = std::clamp(currentSpan, 0, std::max(n - 1, 0));
  currentLoadGroup = std::clamp(currentLoadGroup, 0, n + 1);
  return CJsBaseData::LoadData(fp);
}

int CBeamInteractItem::LoadData(char* path) { return LoadItemFile(path); }

int CBeamInteractItem::LoadItemFile(const char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  CBeamInteractItem read(*this);
  read.reinforce = reinforce;
  const int ok = read.ReadBody(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error1(201, "不是弹性地基梁（梁和地基刚度分别计算）数据文件，或文件已损坏: %s", path);
    return 0;
  }
  // The assignment leaves the item's name and results; the file's are taken here.
  CJsBaseData::operator=(read);
  *this = read;
  reinforce = read.reinforce;
  // A crafted result list could name any file of the work folder.
  SetFileName(BeamItemStem(path));
  SetFileName_(path);
  return 1;
}

int CBeamInteractItem::SaveData(char* path) {
  // The program's other methods keep their items in these files.
  for (const char* other : {".DJL", ".DJL2"})
    if (BeamFileHasSuffix(path, other)) {
      tell_error1(201, "弹性地基梁（梁和地基刚度分别计算）数据不能存入另一种计算方法的 *%s 数据文件: %s", other, path);
      return 0;
    }
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "##控制参数\n%d,%d,%d,%d,%d\n", currentSpan, leftSupport, rightSupport, model, currentLoadGroup);
  base.WriteBlock(fp);
  reinforce.Write(fp);
  std::fprintf(fp, "##梁跨参数\n%d\n", static_cast<int>(spans.size()));
  for (const auto& s : spans) s.SaveData(fp);
  std::fprintf(fp, "##边载信息\n");
  WriteLoads(fp, leftEdgeLoads);
  WriteLoads(fp, rightEdgeLoads);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CBeamInteractItem::DivideSpan(float L, int& n, float& e) const {
  if (!(L > 0) || !(e > 0) || n < 1) {
    tell_error1(201, "梁跨长度 %.3f m 或单元长度 %.3f m 不大于零，不能划分单元!", L, e);
    return 0;
  }
  if (e >= L - 1e-6f) e = L;
  const double k = std::floor(static_cast<double>(L) / e + 0.99);
  if (k > n) e = L / static_cast<float>(n);
  else n = static_cast<int>(k);
  if (n < 5) n = 5, e = L / 5;
  return 1;
}

int CBeamInteractItem::BuildResultPositions() {
  for (CBeamSpanEx& span : spans) {
    span.resultPositions.RemoveAll();
    span.AddLoadPositions();
    const float L = span.length;
    if (L < 1e-6f) break;
    int n = 100;
    float e = base.minElementLength;
    if (!DivideSpan(L, n, e)) break;
    for (int j = 0; j < n; ++j) AddOneX2Array(span.resultPositions, static_cast<float>(j) * e / L, 0, 1e-5f);
    AddOneX2Array(span.resultPositions, 0.5f, 0, 1e-5f);
    AddOneX2Array(span.resultPositions, 1.0f, 0, 1e-5f);
  }
  return 1;
}

float CBeamInteractItem::TotalLength() const {
  float L = 0;
  for (const auto& s : spans) L += s.length;
  return L;
}

int CBeamInteractItem::BuildSoilColumn(settlement::soil_date_xy& column, bool toDepth) const {
  const int n = std::clamp(base.layerCount, 1, kBeamMaxLayers);
  settlement::soil_date_xy whole;
  whole.dmbg = 0;
  if (!whole.SetLayers(n)) {
    tell_error(301, "申请土层信息时内存不足 !");
    return 0;
  }
  float total = 0;
  for (int k = 0; k < n; ++k) {
    if (!(std::fabs(base.layerEs[k]) >= 1e-5f)) {
      tell_error(301, "压缩模量错  !");
      return 0;
    }
    // A layer of no thickness would cut the column above its own top.
    if (!(base.layerThickness[k] > 0)) {
      tell_error1(301, "第 %d 层土层厚(m)不大于零 !", k + 1);
      return 0;
    }
    settlement::soil_layer_xy& layer = whole.m_pLayer[static_cast<size_t>(k)];
    layer.Thick = base.layerThickness[k];
    layer.Es = layer.Es1 = 1000 * base.layerEs[k];
    // The settlement object sums into these; the rest keep the layer defaults.
    layer.e = layer.w = layer.f = 0;
    layer.m_fGamaFu = std::max(layer.m_fGamaFu, 0.0f);
    total += layer.Thick;
  }
  whole.dxsbg = -(total + 1000000.0f);
  if (!toDepth) {
    column = whole;
    return 1;
  }
  const float depth = base.compressionDepth;
  // No compressible depth is no ground under the beam, not the whole column.
  if (!(depth > 1e-6f)) {
    tell_error1(301, "压缩层深度 %.3f m 不大于零 !", depth);
    return 0;
  }
  if (depth > total + 1e-6f) whole.m_pLayer[static_cast<size_t>(n - 1)].Thick += depth - total, total = depth;
  if (depth >= total - 1e-6f) {
    column = whole;
  } else {
    whole.get_soil_date_up(column, -depth);
    if (column.Layer_num < 1) {
      tell_error1(301, "压缩层深度 %.3f m 不能截取土层 !", depth);
      return 0;
    }
  }
  column.dxsbg = -(column.Get_Total_Thick() + 1);
  return 1;
}

namespace {

// Tributary values, widths and distances below it stand at it.
constexpr double kTiny = 1e-6;
constexpr double kPi = 3.1415927;

// x ln|x|, 0 at 0.
double XLogX(double x) { return std::fabs(x) < 1e-300 ? 0.0 : x * std::log(std::fabs(x)); }

// Where a beam ends in a short element the last-but-one node's tributary
// strip is not centred on it: seen from the last node its centre lies off
// by a quarter of the difference of its two elements.
double TributaryCentre(int n, const double* x, int i, int j) {
  if (i != n - 2 || j != n - 1 || i < 1) return x[i];
  return x[i] + ((x[j] - x[i]) - (x[i] - x[i - 1])) / 4;
}

bool ElasticFoundationValid(double E0, double mu) {
  if (!(E0 * 1000 >= kTiny) || !(mu >= kTiny && mu < 1)) {
    tell_error1(201, "错误：地基变形模量 E0=%.3f MPa 或泊松比 μ0=%.3f 超出范围（E0>0，0<μ0<1），不能计算地基柔度!", E0,
                mu);
    return false;
  }
  return true;
}

}  // namespace

double HalfSpaceRectangleSettlement(double rq, double d, double c, double b) {
  // Integral of 1/rho over the quarter-rectangle a x e from its corner.
  auto corner = [](double a, double e) {
    if (a <= 0 || e <= 0) return 0.0;
    const double diag = std::sqrt(a * a + e * e);
    return a * std::log((e + diag) / a) + e * std::log((a + diag) / e);
  };
  // Signed in the length: the rectangle from d - c/2 to d + c/2 seen from
  // the point, both halves of the width alike.
  auto signedCorner = [&](double a) { return a < 0 ? -corner(-a, b / 2) : corner(a, b / 2); };
  return 2 * rq * (signedCorner(d + c / 2) - signedCorner(d - c / 2));
}

int CBeamInteractItem::BuildFlexibility(int n, const double* x, const double* y, const double* area, double* F) const {
  for (int i = 0; i < n * n; ++i) F[i] = 0;
  if (model < 0 || model > 3) {
    tell_error1(201, "地基模型 %d 超出范围 (0 ~ 3)，不能计算!", model);
    return 0;
  }
  if (!tributaryLengths) return 0;
  switch (model) {
    case 0:
      return WinklerFlexibility(n, area, F);
    case 1:
      return HalfSpaceFlexibility(n, x, area, F);
    case 2:
      return LayeredFlexibility(n, x, y, area, F);
    default:
      return HalfPlaneFlexibility(n, x, F);
  }
}

int CBeamInteractItem::WinklerFlexibility(int n, const double* area, double* F) const {
  const double K = base.bedCoefficient;
  if (!(K >= kTiny)) {
    tell_error1(201, "错误：地基基床系数 K=%.3f kN/m^3 不大于零，地基柔度矩阵奇异，不能求出地基刚度，计算停止!", K);
    return 0;
  }
  // A node without foundation area has no foundation stiffness either; its
  // entry stays 0 and the inversion reports the matrix as singular.
  for (int i = 0; i < n; ++i)
    if (K * area[i] > 0) F[i * n + i] = 1.0 / (K * area[i]);
  return 1;
}

int CBeamInteractItem::HalfSpaceFlexibility(int n, const double* x, const double* area, double* F) const {
  const double E0 = base.foundationModulus, mu = base.foundationPoisson;
  if (!ElasticFoundationValid(E0, mu)) return 0;
  const double r = (1 - mu * mu) / (kPi * 1000 * E0);
  const double* length = tributaryLengths;
  for (int i = 0; i < n; ++i) {
    const double c = std::max(length[i], kTiny), A = std::max(area[i], kTiny), b = std::max(A / c, kTiny);
    const double g = c / b, s = std::sqrt(g * g + 1);
    F[i * n + i] = b / A * 2 * r * (g * std::log((s + 1) / g) + std::log(g + s));
    // Every other node feels the unit force spread over the row node's
    // rectangle, not a point force: next to a wide beam's short element r/d
    // is far too large and the matrix stops being positive (reactions of
    // either sign under a uniform load).
    for (int j = 0; j < n; ++j)
      if (j != i) F[i * n + j] = HalfSpaceRectangleSettlement(r / A, TributaryCentre(n, x, i, j) - x[j], c, b);
  }
  return 1;
}

int CBeamInteractItem::HalfPlaneFlexibility(int n, const double* x, double* F) const {
  const double E0 = base.foundationModulus, mu = base.foundationPoisson, L = TotalLength();
  if (!ElasticFoundationValid(E0, mu)) return 0;
  if (!(L > kTiny)) {
    tell_error1(201, "错误：梁的总长 %.3f m 不大于零，不能计算弹性半平面地基柔度!", L);
    return 0;
  }
  // The half-plane's modulus is taken as it is typed, with no Poisson
  // factor, as the table method takes it.
  const double k = 1 / (kPi * 1000 * E0);
  const double* length = tributaryLengths;
  for (int i = 0; i < n; ++i) {
    const double c = std::max(length[i], kTiny);
    const double h = 2 * (std::log(100 * L / c) + 1 + std::log(2.0));
    for (int j = 0; j < n; ++j) {
      const double u = 2 * std::fabs(x[i] - x[j]) / c;
      F[i * n + j] = k * (XLogX(u - 1) - XLogX(u + 1) + h);
    }
  }
  return 1;
}

int CBeamInteractItem::LayeredFlexibility(int n, const double* x, const double* y, const double* area,
                                          double* F) const {
  settlement::soil_date_xy layers;
  if (!BuildSoilColumn(layers)) return 0;
  settlement::CAL_LAYERDEFO defo;
  const double* length = tributaryLengths;
  // An error left by an earlier calculation would stop every sum at 0.
  JS_ERROR_CODE = 0;
  // Row i: the unit force of node i spread over its tributary rectangle,
  // felt at every node j.
  for (int i = 0; i < n; ++i) {
    const double c = std::max(length[i], kTiny), A = std::max(area[i], kTiny), b = std::max(A / c, kTiny);
    const float p = static_cast<float>(A > kTiny ? 1.0 / A : 1.0);
    for (int j = 0; j < n; ++j)
      F[i * n + j] = defo.UniformRectSettlement(p, 0, &layers, static_cast<float>(x[j]), static_cast<float>(y[j]),
                                                static_cast<float>(c), static_cast<float>(b),
                                                static_cast<float>(TributaryCentre(n, x, i, j)),
                                                static_cast<float>(y[i]));
  }
  // A layer the sums could not take (a modulus of 0, an integration that
  // did not converge) leaves entries at 0: that is no foundation.
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n * n; ++i) F[i] = 0;
    tell_error(201, "错误：分层总和法计算地基柔度时出错（土层压缩模量或积分错误），不能计算!");
    return 0;
  }
  return 1;
}

int CBeamInteractItem::BuildEdgeSettlement(int n, const double* x, const double* y, double* W) const {
  const int ok = EdgeSettlementDown(n, x, y, W);
  // The settlements are downward, the model's vertical axis points up.
  for (int i = 0; i < n; ++i) W[i] = -W[i];
  return ok;
}

int CBeamInteractItem::EdgeSettlementDown(int n, const double* x, const double* y, double* W) const {
  for (int i = 0; i < n; ++i) W[i] = 0;
  const double E0 = base.foundationModulus, mu = base.foundationPoisson;
  switch (model) {
    case 0:
      return 1;
    case 1: {
      if (!ElasticFoundationValid(E0, mu)) return 0;
      if (!EdgeLoadSum(n, x, 0, 0, W)) return 0;
      const double r = (1 - mu * mu) / (kPi * 1000 * E0);
      for (int i = 0; i < n; ++i) W[i] *= r;
      return 1;
    }
    case 2:
      return LayeredEdgeSettlement(n, x, y, W);
    case 3: {
      if (!ElasticFoundationValid(E0, mu)) return 0;
      if (!EdgeLoadSum(n, x, 1, 100 * TotalLength(), W)) return 0;
      const double k = 2 / (kPi * 1000 * E0);
      for (int i = 0; i < n; ++i) W[i] *= k;
      return 1;
    }
    default:
      tell_error1(201, "地基模型 %d 超出范围 (0 ~ 3)，不能计算!", model);
      return 0;
  }
}

int CBeamInteractItem::EdgeLoadSum(int n, const double* x, int halfPlane, double reference, double* W) const {
  if (n < 1) return 1;
  settlement::CAL_TXDEFO defo;
  JS_ERROR_CODE = 0;
  const double nearest = base.distanceRatio * TotalLength();
  for (int side = 0; side < 2; ++side) {
    for (const auto& l : side == 0 ? leftEdgeLoads : rightEdgeLoads) {
      for (int i = 0; i < n; ++i) {
        const double d = side == 0 ? x[i] - x[0] : x[n - 1] - x[i];
        if (l->kind == 0) {
          const double D = std::max(static_cast<double>(l->X1), nearest) + d;
          if (!(D > kTiny)) continue;
          W[i] += halfPlane ? l->P1 * std::log((reference + D) / D) : l->P1 / D;
        } else if (l->kind == 1) {
          settlement::EdgeLoad e{l->P1, l->P2, l->X1, l->X2};
          defo.load = &e;
          defo.offset = std::max(d, kTiny);
          defo.reference = reference;
          defo.farSide = side == 0 ? 1 : 0;
          W[i] += halfPlane ? defo.HalfPlaneSettlement() : defo.HalfSpaceSettlement();
        }
      }
    }
  }
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n; ++i) W[i] = 0;
    tell_error(201, "错误：边载引起的地基沉降积分不收敛，不能计算!");
    return 0;
  }
  return 1;
}

int CBeamInteractItem::LayeredEdgeSettlement(int n, const double* x, const double* y, double* W) const {
  if (n < 1) return 1;
  settlement::soil_date_xy layers;
  if (!BuildSoilColumn(layers)) return 0;
  float leftWidth = 1000, rightWidth = 1000;
  if (!spans.empty()) spans.front().section.GetBottomWidth(&leftWidth), spans.back().section.GetBottomWidth(&rightWidth);
  settlement::CAL_LAYERDEFO defo;
  JS_ERROR_CODE = 0;
  const double nearest = base.distanceRatio * TotalLength();
  for (int side = 0; side < 2; ++side) {
    const double end = side == 0 ? x[0] : x[n - 1], outward = side == 0 ? -1 : 1;
    const double B = std::max((side == 0 ? leftWidth : rightWidth) / 1000.0, 0.001);
    for (const auto& l : side == 0 ? leftEdgeLoads : rightEdgeLoads) {
      if (l->kind == 0) {
        const double xL = end + outward * std::max(static_cast<double>(l->X1), nearest);
        for (int i = 0; i < n; ++i)
          W[i] += defo.PointLoadSettlement(l->P1, 0, &layers, static_cast<float>(xL), 0, static_cast<float>(x[i]),
                                           static_cast<float>(y[i]));
      } else if (l->kind == 1 && l->X2 > 0) {
        const double centre = end + outward * (l->X1 + l->X2 / 2.0);
        // P1 stands at the load's left end, P2 at its right, across the whole width.
        const float P[4] = {static_cast<float>(l->P1 / B), static_cast<float>(l->P2 / B),
                            static_cast<float>(l->P2 / B), static_cast<float>(l->P1 / B)};
        for (int i = 0; i < n; ++i)
          W[i] += defo.CalcLayerSettlement(&layers, l->X2, static_cast<float>(B), P, 0,
                                           static_cast<float>(x[i] - centre), static_cast<float>(y[i]));
      }
    }
  }
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n; ++i) W[i] = 0;
    tell_error(201, "错误：分层总和法计算边载引起的地基沉降时出错（土层压缩模量或积分错误），不能计算!");
    return 0;
  }
  return 1;
}

float CBeamInteractItem::CalcCompressionDepth() const {
  settlement::soil_date_xy column;
  if (spans.empty() || !BuildSoilColumn(column, false)) return -1.0f;
  float width = 0;
  for (const auto& s : spans) {
    float w = 0;
    s.section.GetBottomWidth(&w);
    width += w;
  }
  const float b = width / static_cast<float>(spans.size()) / 1000, L = TotalLength();
  if (!(L > 0)) {
    tell_error(201, "梁的总长不大于零，不能计算压缩层深度!");
    return -1.0f;
  }
  settlement::CAL_LAYERDEFO defo;
  const float P[4] = {1, 1, 1, 1};
  float result = 0;
  JS_ERROR_CODE = 0;
  // Each unmet try doubles the column: a bound keeps the floats finite and
  // the tries few.
  for (int i = 0; i < 1000 && result < 1e-6f; ++i) {
    result = defo.CalcCompressionDepth(&column, b, L, P, 0, 0, 0, 0.025f);
    if (JS_ERROR_CODE) break;
    if (result >= 1e-6f) break;
    if (column.Get_Total_Thick() - result > kMaxCompressionColumn) break;
    column.m_pLayer[static_cast<size_t>(column.Layer_num - 1)].Thick -= result;
  }
  if (JS_ERROR_CODE || !(result >= 1e-6f)) {
    tell_error1(201, "在 %.0f m 深度以内找不到压缩层深度，请检查土层数据!", kMaxCompressionColumn);
    return -1.0f;
  }
  return result;
}
