#include "calc/beam_interact.h"

#include <algorithm>
#include <cmath>

#include "calc/beam_winkler.h"
#include "drawkit3d/globals.h"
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
  resultPositions.clear();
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

int CBeamInteractItem::LoadData(char* path) {
  if (!BeamFileHasSuffix(path, kSuffix)) {
    tell_error1(201, "不是弹性地基梁（梁和地基刚度分别计算）数据文件（应为 *.DJL3）: %s", path);
    return 0;
  }
  return LoadItemFile(path);
}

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
  if (!BeamFileHasSuffix(path, kSuffix)) {
    tell_error1(201, "弹性地基梁（梁和地基刚度分别计算）数据文件应为 *.DJL3: %s", path);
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

float CBeamInteractItem::TotalLength() const {
  float L = 0;
  for (const auto& s : spans) L += s.length;
  return L;
}

int CBeamInteractItem::BuildSoilColumn(settlement::soil_date_xy& column, bool toDepth) const {
  const int n = std::clamp(base.layerCount, 1, kBeamMaxLayers);
  settlement::soil_date_xy whole;
  whole.top = 0;
  if (!whole.Prepare_Memery(n)) {
    tell_error(301, "申请土层信息时内存不足 !");
    return 0;
  }
  float total = 0;
  for (int k = 0; k < n; ++k) {
    if (!(std::fabs(base.layerEs[k]) >= 1e-5f) || !(base.layerThickness[k] > 0)) {
      tell_error1(301, "第 %d 层土的压缩模量或厚度错误 !", k + 1);
      return 0;
    }
    whole[k].thick = base.layerThickness[k];
    whole[k].Es = whole[k].E2 = 1000 * base.layerEs[k];
    total += whole[k].thick;
  }
  whole.water = -(total + 1000000.0f);
  if (!toDepth) {
    column = whole;
    return 1;
  }
  const float depth = base.compressionDepth;
  if (depth > total + 1e-6f) whole[n - 1].thick += depth - total, total = depth;
  if (!(depth > 1e-6f) || depth >= total - 1e-6f) {
    column = whole;
  } else {
    settlement::get_soil_date_up(whole, column, -depth);
    if (column.num < 1) {
      tell_error1(301, "压缩层深度 %.3f m 不能截取土层 !", depth);
      return 0;
    }
  }
  column.water = -(column.Get_Total_Thick() + 1);
  return 1;
}

std::unique_ptr<CFoundationFlexibility> CBeamInteractItem::MakeFoundation() const {
  std::unique_ptr<CFoundationFlexibility> f;
  switch (model) {
    case 0:
      return std::make_unique<CWinklerFlexibility>(base.bedCoefficient);
    case 1:
      f = std::make_unique<CHalfSpaceFlexibility>(base.foundationModulus, base.foundationPoisson);
      break;
    case 2: {
      settlement::soil_date_xy column;
      if (!BuildSoilColumn(column)) return nullptr;
      auto layered = std::make_unique<CLayeredFlexibility>(column);
      float left = 1000, right = 1000;
      if (!spans.empty()) spans.front().section.GetBottomWidth(&left), spans.back().section.GetBottomWidth(&right);
      layered->SetEdgeWidths(left / 1000.0, right / 1000.0);
      f = std::move(layered);
      break;
    }
    case 3:
      f = std::make_unique<CHalfPlaneFlexibility>(base.foundationModulus, base.foundationPoisson, TotalLength());
      break;
    default:
      tell_error1(201, "地基模型 %d 超出范围 (0 ~ 3)，不能计算!", model);
      return nullptr;
  }
  f->SetEdgeLoads(&leftEdgeLoads, &rightEdgeLoads, TotalLength(), base.distanceRatio);
  return f;
}

int CBeamInteractItem::FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area,
                                             double* out) const {
  for (int i = 0; i < n * n; ++i) out[i] = 0;
  auto foundation = MakeFoundation();
  if (!foundation || !tributaryLengths) return 0;
  return foundation->FillFlexibilityMatrix(n, x, y, area, tributaryLengths, out);
}

int CBeamInteractItem::EdgeLoadSettlement(int n, const double* x, const double* y, double* out) const {
  for (int i = 0; i < n; ++i) out[i] = 0;
  auto foundation = MakeFoundation();
  if (!foundation) return 0;
  return foundation->EdgeLoadSettlement(n, x, y, out);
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
    column[column.num - 1].thick -= result;
  }
  if (JS_ERROR_CODE || !(result >= 1e-6f)) {
    tell_error1(201, "在 %.0f m 深度以内找不到压缩层深度，请检查土层数据!", kMaxCompressionColumn);
    return -1.0f;
  }
  return result;
}
