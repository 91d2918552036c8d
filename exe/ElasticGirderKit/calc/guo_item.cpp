#include "calc/guo_item.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"

namespace {

const char* const kSpanMark = "梁跨以及荷载参数";
const char* const kReinforceMark = "配筋参数";

}  // namespace

CBeamGuoSpan& CBeamGuoSpan::operator=(const CBeamGuoSpan& other) {
  if (this == &other) return *this;
  CopyFrom(other);
  unitLength = other.unitLength;
  return *this;
}

int CBeamGuoSpan::ClearLoads() {
  loads.clear();
  return 0;
}

void CBeamGuoSpan::CopyFrom(const CBeamGuoSpan& other) {
  if (this == &other) return;
  segmentCount = other.segmentCount, halfLength = other.halfLength, foundationModulus = other.foundationModulus;
  beamModulus = other.beamModulus, height = other.height, width = other.width, unitWeight = other.unitWeight;
  userT = other.userT;
  ClearLoads();
  for (const auto& l : other.loads) {
    auto copy = std::make_unique<CBeamLoad>();
    copy->CopyFrom(*l);
    loads.push_back(std::move(copy));
  }
}

int CBeamGuoSpan::ClampLoadPositions() {
  const float l = halfLength;
  for (auto& load : loads) {
    if (load->kind == 0 || load->kind == 1 || load->kind == 6) {
      if (load->X1 - l > 0.00001f) load->X1 = l;
      else if (load->X1 + l < -0.00001f) load->X1 = -l;
    } else if (load->kind >= 2 && load->kind <= 5) {
      if (load->X1 < -0.00001f) load->X1 = 0;
    }
  }
  return 1;
}

int CBeamGuoSpan::Read(FILE* fp) {
  char line[kBeamLineSize];
  CBeamGuoSpan read = *this;
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%d,%d", &read.halfLength, &read.foundationModulus, &read.beamModulus,
          &read.height, &read.width, &read.unitWeight, &read.unitLength, &read.segmentCount, &read.userT);
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  int count = -1;
  vsscanf(line, "%d", &count);
  if (count < 0 || count > kGuoMaxLoads) {
    tell_error1(201, "荷载个数 %d 超出范围 (0 ~ %d)，数据文件有误!", count, kGuoMaxLoads);
    return 0;
  }
  read.ClearLoads();
  for (int i = 0; i < count; ++i) {
    auto load = std::make_unique<CBeamLoad>();
    if (!load->Read(fp)) {
      tell_error1(201, "数据文件只有 %d 个荷载，少于所说的 %d 个!", i, count);
      return 0;
    }
    read.loads.push_back(std::move(load));
  }
  *this = read;
  return 1;
}

int CBeamGuoSpan::Write(FILE* fp) const {
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%d,%d\n", halfLength, foundationModulus, beamModulus, height, width,
                unitWeight, unitLength, segmentCount, userT);
  std::fprintf(fp, "%d\n", static_cast<int>(loads.size()));
  for (const auto& l : loads) l->Write(fp);
  return 1;
}

int CBeamGuoSpan::SelfWeightPerMetre(float* out) const {
  *out = unitWeight * width * height;
  return 1;
}

CBeamGuoItem::CBeamGuoItem() = default;

CBeamGuoItem& CBeamGuoItem::operator=(const CBeamGuoItem& other) {
  if (this == &other) return *this;
  adoptedT = other.adoptedT;
  base.CopyFrom(other.base);
  span.CopyFrom(other.span);
  const CBeamReinforceData results = reinforcement;
  reinforcement = other.reinforcement;
  reinforcement.maxLowerAs = results.maxLowerAs, reinforcement.maxUpperAs = results.maxUpperAs;
  reinforcement.maxAv = results.maxAv, reinforcement.shearSectionOk = results.shearSectionOk;
  characteristicLength = other.characteristicLength;
  return *this;
}

int CBeamGuoItem::ReadBody(FILE* fp) {
  if (!CheckBiaoShi(fp, kTag)) return 0;
  const int more = base.ReadBlock(fp);
  if (more < 0) return 0;
  char line[kBeamLineSize];
  if (more == 1) {
    if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
    vsscanf(line, "%f", &adoptedT);
  }
  if (!CheckBiaoShi(fp, kSpanMark)) return 0;
  if (!span.Read(fp)) return 0;
  if (!CheckBiaoShi(fp, kReinforceMark)) return 0;
  if (!reinforcement.Read(fp)) return 0;
  return CJsBaseData::LoadData(fp);
}

int CBeamGuoItem::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  // Read into a copy, so a damaged file leaves the item as it was.
  CBeamGuoItem read(*this);
  read.span = span;
  static_cast<CJsBaseData&>(read) = static_cast<const CJsBaseData&>(*this);
  const int ok = read.ReadBody(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error1(201, "不是弹性地基梁（郭氏表格法）数据文件，或文件已损坏: %s", path);
    return 0;
  }
  static_cast<CJsBaseData&>(*this) = static_cast<const CJsBaseData&>(read);
  adoptedT = read.adoptedT;
  base = read.base;
  span = read.span;
  reinforcement = read.reinforcement;
  SetFileName_(path);
  return 1;
}

int CBeamGuoItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  base.WriteBlock(fp);
  fprintf_exact(fp, "%.3f\n", adoptedT);
  SetBiaoShi(fp, kSpanMark);
  span.Write(fp);
  SetBiaoShi(fp, kReinforceMark);
  reinforcement.Write(fp);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CBeamGuoItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  CJsBaseData::ClearResults();
  const CString jg = name + "_JG";
  AddResult("计算简图", jg + ".DXF", jg + ".RTF");
  AddResult("设计值组合结果图", name + "_SJ.DXF", jg + ".RTF");
  AddResult("标准值组合结果图", name + "_BZ.DXF", jg + ".RTF");
  SetResult(3, "中间结果图", name + "_ZJJG.DXF", name + "_ZJJG.RTF");
  SetResultNum(3);
  return 1;
}

int CBeamGuoItem::ComputeFlexibility(float* out) const {
  *out = 0;
  if (span.height < minHeight) return -1;
  const float E = span.beamModulus * 10000.0f;
  if (E < 0.00001f) {
    tell_error1(201, "梁的弹性模梁为零，请修改数据再计算!");
    return -1;
  }
  // The cube of the slenderness is a factor of its own: taken into the
  // product one ratio at a time the float lands on the other side of a
  // printed half (5 MPa under 3.25e4 MPa, l/h 6.5: 0.4225 shows as 0.422).
  const float r = span.halfLength / span.height;
  const float cube = r * r * r;
  *out = span.foundationModulus / E * 10.0f * cube;
  return 0;
}

float CBeamGuoItem::ComputeCharacteristicLength(float* out) const {
  *out = 0;
  if (span.height < minHeight) return -1.0f;
  if (span.foundationModulus < 0.00001f) {
    tell_error1(201, "地基的压缩模量为零，请修改数据再计算!");
    return -1.0f;
  }
  const float E = span.beamModulus * 10000.0f;
  *out = span.height * std::pow(E / 6.0f / span.foundationModulus, 0.33333334f);
  return 0.0f;
}

int CBeamGuoItem::CheckInput() const {
  if (span.segmentCount < kGuoMinSegments || span.segmentCount > kGuoMaxSegments) {
    tell_error1(300, "计算分段数 %d 超出范围 (%d ~ %d)，请修改数据再计算!", span.segmentCount, kGuoMinSegments,
                kGuoMaxSegments);
    return 0;
  }
  if (!(span.unitLength >= 0.001f)) {
    tell_error1(300, "分布荷载的单元长度 %.4f 小于 0.001 m，请修改数据再计算!", span.unitLength);
    return 0;
  }
  double rows = 0;
  for (const auto& l : span.loads)
    if (l->kind == 6 && l->X2 > 0) rows += std::ceil(l->X2 / span.unitLength);
  if (rows > kGuoMaxSplitRows) {
    tell_error1(300, "梁上分布荷载分成的集中力过多 (%.0f 个)，请加大单元长度再计算!", rows);
    return 0;
  }
  for (const auto& l : span.loads)
    if (l->kind < 0 || l->kind > 6 || l->loadClass < 0 || l->loadClass > 1) {
      tell_error1(300, "荷载类型 %d 或荷载类别 %d 错误，请修改数据再计算!", l->kind, l->loadClass);
      return 0;
    }
  return 1;
}

int CBeamGuoItem::BuildSections() {
  sections.clear();
  const float L = 2 * span.halfLength;
  if (L < 0.000005f) return -1;
  const int n = span.segmentCount;
  CArray<float, float> list;
  for (int i = 0; i <= n; ++i) list.Add(L * static_cast<float>(i) / static_cast<float>(n) - L / 2);
  for (const auto& l : span.loads) {
    if (l->kind == 0 || l->kind == 1) AddOneX2Array(list, l->X1, 0, 0.00001f);
    if (l->kind == 6) {
      AddOneX2Array(list, l->X1, 0, 0.00001f);
      AddOneX2Array(list, l->X1 + l->X2, 0, 0.00001f);
    }
  }
  for (int i = 0; i < list.GetSize(); ++i) sections.push_back(list[i]);
  int m = 0;
  for (const auto& l : span.loads)
    if (l->kind == 6 && span.unitLength > 0 && l->X2 > 0) m += static_cast<int>(std::ceil(l->X2 / span.unitLength));
  const size_t rows = span.loads.size() + 3;
  const std::vector<GuoSectionValue> zero(sections.size());
  values.assign(rows, zero);
  coefficients.assign(rows, zero);
  splitRows.assign(static_cast<size_t>(m), zero);
  return 1;
}

void CBeamGuoItem::ClearResults() {
  sections.clear();
  values.clear();
  coefficients.clear();
  splitRows.clear();
  for (auto& m : maxima) m = GuoMaximum();
}

int CBeamGuoItem::CombinationFactor(float* out, int combination, int row) const {
  if (combination == 1) return *out = 1.0f, 1;
  if (row == 0 || row == 1) return *out = base.deadFactor, 1;
  if (row == 2) return *out = base.liveFactor, 1;
  const size_t i = static_cast<size_t>(row - 3);
  const bool dead = row >= 3 && i < span.loads.size() && span.loads[i]->loadClass == 1;
  *out = dead ? base.deadFactor : base.liveFactor;
  return 1;
}

int CBeamGuoItem::UpdateMaxima(float p, float QL, float QR, float ML, float MR, GuoMaximum* record) const {
  if (!record) return -1;
  auto take = [](float& entry, float v) {
    if (std::fabs(v) - std::fabs(entry) > 0.000005f) entry = v;
  };
  take(record->p, p);
  take(record->Q, QL);
  take(record->Q, QR);
  take(record->M, ML);
  take(record->M, MR);
  return 1;
}

int CBeamGuoItem::DiagramScale(float* out, int type, const GuoMaximum* record) const {
  float v = 0;
  if (record) v = std::fabs(type == 0 ? record->p : type == 1 ? record->Q : record->M);
  *out = std::max(v, 0.000005f);
  return 1;
}

int CBeamGuoItem::PrepareSketch() {
  float pMax = 0, qMax = 0;
  for (const auto& l : span.loads) {
    if (l->kind != 1) pMax = std::max(pMax, std::fabs(l->P1));
    if (l->kind >= 4 && l->kind <= 6) qMax = std::max(qMax, std::fabs(std::max(l->P1, l->P2)));
  }
  return base.DeriveSketchSizes(2 * span.halfLength, span.height, pMax, qMax);
}
