#include "calc/beam_winkler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <strings.h>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/clock.h"

const char* const kBeamSupportNames[3] = {"自由", "固定", "铰支"};

CBeamSpan& CBeamSpan::operator=(const CBeamSpan& other) {
  if (this == &other) return *this;
  leftSupport = other.leftSupport, rightSupport = other.rightSupport, reserved = other.reserved;
  length = other.length, inertia = other.inertia, width = other.width, bedCoefficient = other.bedCoefficient;
  modulus = other.modulus, height = other.height, unitWeight = other.unitWeight, area = other.area;
  poisson = other.poisson;
  ClearLoads();
  for (const auto& l : other.loads) {
    auto copy = std::make_unique<CBeamLoad>();
    copy->CopyFrom(*l);
    loads.push_back(std::move(copy));
  }
  return *this;
}

void CBeamSpan::UpdateSection() {
  inertia = width * height * height * height / 12 * 10000;
  area = width * height;
}

std::unique_ptr<CBeamLoad> CBeamSpan::NewDistributedLoad() const {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 1, l->P1 = 20, l->P2 = 20, l->X1 = 0, l->X2 = length;
  return l;
}

void CBeamSpan::ClearLoads() { loads.clear(); }

int CBeamSpan::WriteText(FILE* fp) const {
  if (!fp) return 1;
  std::fprintf(fp, "##    端部约束\n%d,%d\n##    基本信息\n", leftSupport, rightSupport);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", length, inertia, reserved, width, bedCoefficient, poisson,
                modulus, height, unitWeight, area);
  std::fprintf(fp, "##    荷载信息\n%d\n", static_cast<int>(loads.size()));
  for (const auto& l : loads) l->Write(fp);
  return 0;
}

int CBeamSpan::ReadText(FILE* fp) {
  if (!fp) return 1;
  char line[kBeamLineSize];
  CBeamSpan read;
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return -1;
  vsscanf(line, "%d,%d", &read.leftSupport, &read.rightSupport);
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return -1;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &read.length, &read.inertia, &read.reserved, &read.width,
          &read.bedCoefficient, &read.poisson, &read.modulus, &read.height, &read.unitWeight, &read.area);
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return -1;
  int count = -1;
  vsscanf(line, "%d", &count);
  if (count < 0 || count > kWinklerMaxLoads) {
    tell_error1(201, "荷载个数 %d 超出范围 (0 ~ %d)，数据文件有误!", count, kWinklerMaxLoads);
    return -1;
  }
  for (int i = 0; i < count; ++i) {
    auto load = std::make_unique<CBeamLoad>();
    if (!load->Read(fp)) {
      tell_error1(201, "数据文件只有 %d 个荷载，少于所说的 %d 个!", i, count);
      return -1;
    }
    read.loads.push_back(std::move(load));
  }
  *this = read;
  return 0;
}

int DivideWinklerSpan(const CBeamSpan& span, float& step, std::vector<float>& positions) {
  positions.clear();
  const float L = span.length;
  if (!(L > 0.001f)) {
    tell_error1(201, "梁跨长度 %.3f m 不大于零，不能划分单元!", L);
    return 0;
  }
  if (!(step > 0)) {
    tell_error1(201, "最小单元长度 %.3f m 不大于零，不能划分单元!", step);
    return 0;
  }
  if (std::lround(L / step) > kWinklerMaxRegularElements) step = L / kWinklerMaxRegularElements;
  CArray<float, float> cuts;
  auto add = [&](float x) { AddOneX2Array(cuts, std::clamp(x, 0.0f, L), 0, 0.00001f); };
  for (const auto& l : span.loads) {
    add(l->X1);
    if (l->kind == 1) add(l->X1 + l->X2);
  }
  // Counted, not summed, so the loop ends for any step the rounding allows.
  for (int i = 0; i <= kWinklerMaxRegularElements + 1 && static_cast<float>(i) * step < L; ++i)
    add(static_cast<float>(i) * step);
  add(L);
  add(L / 2);
  for (int i = 0; i < cuts.GetSize(); ++i) positions.push_back(cuts[i]);
  return 1;
}

// The sketch sizes travel in the file, so a new item saved before it is ever
// drawn stores those of its own beam.
CBeamWinklerItem::CBeamWinklerItem() : spans(1), supports(2, 0) { UpdateDrawingParams(); }

CBeamWinklerItem& CBeamWinklerItem::operator=(const CBeamWinklerItem& other) {
  if (this == &other) return *this;
  currentSpan = other.currentSpan;
  base = other.base;
  supports = other.supports;
  spans = other.spans;
  return *this;
}

void CBeamWinklerItem::ClearSpans() {
  spans.clear();
  supports.clear();
}

int CBeamWinklerItem::ReadBody(FILE* fp) {
  if (!CheckBiaoShi(fp, kTag)) return 0;
  char line[kBeamLineSize];
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  int more = 0;
  vsscanf(line, "%d,%d", &currentSpan, &more);
  if (more == 1 && !reinforce.Read(fp)) return 0;
  if (base.ReadBlock(fp) < 0) return 0;
  if (!(base.minElementLength > 0)) {
    tell_error1(201, "最小单元长度 %.3f m 不大于零，数据文件有误!", base.minElementLength);
    return 0;
  }
  if (!fgets_skip_comment(line, kBeamLineSize, fp)) return 0;
  int n = -1;
  vsscanf(line, "%d", &n);
  if (n < 1 || n > kWinklerMaxSpans) {
    tell_error1(201, "梁跨数 %d 超出范围 (1 ~ %d)，数据文件有误!", n, kWinklerMaxSpans);
    return 0;
  }
  ClearSpans();
  for (int i = 0; i < n; ++i) {
    spans.emplace_back();
    if (spans.back().ReadText(fp) != 0) return 0;
  }
  for (int i = 0; i <= n; ++i) {
    int code = -1;
    if (!fgets_skip_comment(line, kBeamLineSize, fp) || vsscanf(line, "%d", &code) != 1) {
      tell_error1(201, "数据文件只有 %d 个支撑约束，少于所需的 %d 个!", i, n + 1);
      return 0;
    }
    if (code < 0 || code > 2) {
      tell_error1(201, "第 %d 个支撑约束 %d 不是 0、1、2，数据文件有误!", i + 1, code);
      return 0;
    }
    supports.push_back(code);
  }
  currentSpan = std::clamp(currentSpan, 0, n - 1);
  return CJsBaseData::LoadData(fp);
}

bool BeamFileHasSuffix(const char* path, const char* suffix) {
  const size_t n = std::strlen(path), m = std::strlen(suffix);
  return n >= m && strcasecmp(path + n - m, suffix) == 0;
}

CString BeamItemStem(const char* path) {
  std::string s(path);
  const size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s.erase(0, slash + 1);
  const size_t dot = s.find_last_of('.');
  if (dot != std::string::npos) s.erase(dot);
  return CString(s.c_str());
}

int CBeamWinklerItem::LoadData(char* path) { return LoadItemFile(path); }

int CBeamWinklerItem::LoadItemFile(const char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  CBeamWinklerItem read(*this);
  read.reinforce = reinforce;
  const int ok = read.ReadBody(fp);
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error1(201, "不是文克尔地基梁数据文件，或文件已损坏: %s", path);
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

int CBeamWinklerItem::SaveData(char* path) {
  // The program's other methods keep their items in these files.
  for (const char* other : {".DJL2", ".DJL3"})
    if (BeamFileHasSuffix(path, other)) {
      tell_error1(201, "文克尔地基梁数据不能存入另一种计算方法的 *%s 数据文件: %s", other, path);
      return 0;
    }
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  std::fprintf(fp, "##基本信息\n%d,%d\n", currentSpan, 1);
  reinforce.Write(fp);
  base.WriteBlock(fp);
  std::fprintf(fp, "##各跨信息\n%d\n", static_cast<int>(spans.size()));
  for (const auto& s : spans) s.WriteText(fp);
  std::fprintf(fp, "##支撑信息\n");
  for (size_t i = 0; i <= spans.size(); ++i) std::fprintf(fp, "%d\n", i < supports.size() ? supports[i] : 0);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CBeamWinklerItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  CJsBaseData::ClearResults();
  AddResult("计算结果", name + "_JG.DXF", name + "_JG.RTF");
  return 1;
}

// The model of the beam under the factored loads, listed and solved; the
// element ends' results into the members.
int CBeamWinklerItem::Solve() {
  for (auto& sp : spans)
    for (auto& l : sp.loads) l->applied = 0;
  model = std::make_unique<CBeamFemModelData>();
  CBeamFemModelData& data = *model;
  float x0 = 0;
  int number = 0;
  auto node = [&](float x, int support) {
    auto n = std::make_unique<CBeamFemNodeRec>();
    n->number = static_cast<int>(data.nodes.size()) + 1, n->support = support, n->x = x;
    data.nodes.push_back(std::move(n));
  };
  node(0, supports.empty() ? 0 : supports[0]);
  const float fDead = base.deadFactor, fLive = base.liveFactor;
  for (size_t s = 0; s < spans.size(); ++s) {
    const CBeamSpan& sp = spans[s];
    std::vector<float>& cuts = divisions;
    if (!DivideWinklerSpan(sp, base.minElementLength, cuts)) return 1;
    float q = fDead * base.fullDeadLoad + fLive * base.fullLiveLoad;
    if (base.selfWeight == 1) q += fDead * sp.area * sp.unitWeight;
    for (size_t i = 1; i < cuts.size(); ++i) {
      const float a = cuts[i - 1], b = cuts[i];
      const bool last = i + 1 == cuts.size();
      node(x0 + b, last && s + 1 < supports.size() ? supports[s + 1] : 0);
      auto e = std::make_unique<CBeamFemElementRec>();
      e->number = ++number;
      e->startNode = static_cast<int>(data.nodes.size()) - 1, e->endNode = static_cast<int>(data.nodes.size());
      e->modulus = sp.modulus * 1000, e->width = sp.width, e->height = sp.height;
      e->bedCoefficient = sp.bedCoefficient, e->inertia = sp.inertia * 1e-4f, e->poisson = sp.poisson;
      auto add = [&](int kind, float P1, float P2, float X1, float X2) {
        auto l = std::make_unique<CBeamLoad>();
        l->kind = kind, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
        e->loads.push_back(std::move(l));
      };
      for (const auto& l : sp.loads) {
        if (l->applied) continue;
        const float f = l->loadClass == 1 ? fDead : fLive;
        if (l->kind == 0) {
          // A force typed beyond the span would need a node past its end;
          // it stands at the end.
          const float X1 = std::clamp(l->X1, 0.0f, sp.length);
          // The first element that reaches the force takes it: on a node it
          // is the element that ends there.
          if (a <= X1 && X1 <= b) {
            add(0, f * l->P1, f * l->P2, X1 - a, 0);
            l->applied = 1;
          }
        } else if (l->kind == 1 && l->X2 >= 0 && a <= b && l->X1 + l->X2 > a && l->X1 < b) {
          const float s0 = std::max(l->X1, a), t0 = std::min(l->X1 + l->X2, b);
          auto p = [&](float x) {
            if (l->X2 < 1e-6f) return (l->P1 + l->P2) / 2;
            return l->P1 + (l->P2 - l->P1) * (x - l->X1) / l->X2;
          };
          add(1, f * p(s0), f * p(t0), s0 - a, t0 - s0);
        }
      }
      if (std::fabs(q) > 1e-7f) add(1, q, q, 0, b - a);
      data.elements.push_back(std::move(e));
    }
    x0 += sp.length;
  }
  WriteListing(data);
  const int r = solver.Solve(data);
  if (r != 0) return r;
  members.clear();
  for (const auto& e : data.elements) {
    WinklerMember m;
    m.xi = data.nodes[static_cast<size_t>(e->startNode - 1)]->x, m.xj = data.nodes[static_cast<size_t>(e->endNode - 1)]->x;
    // The model's moments and shears have the top fibre in tension; the
    // books' the bottom.
    m.Mi = -e->momentStart, m.Mj = -e->momentEnd, m.Qi = -e->shearStart, m.Qj = -e->shearEnd;
    m.Di = e->dispStart, m.Dj = e->dispEnd;
    members.push_back(m);
  }
  BuildColourFields();
  return 0;
}

void CBeamWinklerItem::WriteListing(const CBeamFemModelData& data) {
  CString& t = listing;
  t = "各跨信息\n";
  for (size_t i = 0; i < spans.size(); ++i) {
    const CBeamSpan& s = spans[i];
    t += "---------------------------------------------------------------------\n";
    t.AppendFormat("No.%3d L=%10.3f B=%10.3f E=%10.3f I=%10.3f μ=%10.3f K=%10.3f\n", static_cast<int>(i + 1), s.length,
                   s.width, s.modulus, s.inertia, s.poisson, s.bedCoefficient);
    for (size_t k = 0; k < s.loads.size(); ++k) {
      const CBeamLoad& l = *s.loads[k];
      t.AppendFormat("\t\tLoad No.%3d X1=%10.3f X2=%10.3f P1=%10.3f P2=%10.3f\n", static_cast<int>(k + 1), l.X1, l.X2,
                     l.P1, l.P2);
    }
  }
  t += "节点信息\n编号  约束  X  Y\n";
  for (const auto& n : data.nodes) t.AppendFormat("No.%3d  %3d  %10.3f  %10.3f\n", n->number, n->support, n->x, n->y);
  t += "约束0-自由\n约束1-固定\n约束2-铰接\n单元信息\n";
  for (const auto& e : data.elements) {
    t.AppendFormat("No.%3d i=%3d j=%3d B=%10.3f E=%10.0f I=%10.3f μ=%10.3f K=%10.0f\n", e->number, e->startNode,
                   e->endNode, e->width, e->modulus, e->inertia, e->poisson, e->bedCoefficient);
    for (size_t k = 0; k < e->loads.size(); ++k) {
      // The listing shows the loads as they act, downward negative.
      const CBeamLoad& l = *e->loads[k];
      t.AppendFormat("\t\tLoad No.%3d Type=%1d X1=%10.3f X2=%10.3f P1=%10.3f P2=%10.3f\n", static_cast<int>(k + 1),
                     l.kind, l.X1, l.X2, -l.P1, -l.P2);
    }
  }
}

int CBeamWinklerItem::Calculate() {
  if (spans.empty()) return tell_error(300, "没有梁跨，不能计算!"), 1;
  if (supports.size() != spans.size() + 1) supports.resize(spans.size() + 1, 0);
  for (size_t s = 0; s < spans.size(); ++s) {
    CBeamSpan& sp = spans[s];
    if (!(sp.length > 0.001f) || !(sp.modulus > 0) || !(sp.inertia > 0)) {
      tell_error1(300, "第 %d 跨的跨长、弹性模量或惯性矩不大于零，请修改数据再计算!", static_cast<int>(s + 1));
      return 1;
    }
    sp.leftSupport = supports[s], sp.rightSupport = supports[s + 1];
  }
  if (const int r = Solve(); r != 0) return r;
  return WriteResults() ? 0 : 3;
}

void CBeamWinklerItem::BuildColourFields() {
  for (CChang& f : fields) f.Clear();
  const float s = base.drawScale / 1000;
  for (const WinklerMember& m : members) {
    // The height of the span under the element's middle.
    const float mid = (m.xi + m.xj) / 2;
    float x0 = 0, H = spans.empty() ? 0 : spans.back().height;
    for (const CBeamSpan& sp : spans) {
      if (mid <= x0 + sp.length) {
        H = sp.height;
        break;
      }
      x0 += sp.length;
    }
    const float xi = m.xi * s, xj = m.xj * s, top = H * s;
    const double values[3][2] = {{m.Di * 1000.0, m.Dj * 1000.0}, {m.Mi / 1000.0, m.Mj / 1000.0},
                                 {m.Qi / 1000.0, m.Qj / 1000.0}};
    for (int k = 0; k < 3; ++k) {
      CChang& f = fields[k];
      const int base1 = static_cast<int>(f.m_aNode.size()) + 1;
      // Corners: i top, j top, i bottom, j bottom.
      const float cx[4] = {xi, xj, xi, xj}, cy[4] = {top, top, 0, 0};
      for (int c = 0; c < 4; ++c) {
        CChangNode n;
        n.id = base1 + c, n.x = cx[c], n.y = cy[c], n.value = values[k][c % 2], n.v[0] = static_cast<float>(n.value);
        f.m_aNode.push_back(n);
      }
      f.m_aTri.push_back({{base1, base1 + 1, base1 + 2}});
      f.m_aTri.push_back({{base1 + 1, base1 + 3, base1 + 2}});
    }
  }
}

// 1 when written or nothing is to be written (no work folder), 0 after a
// message.
int CBeamWinklerItem::WriteResults() {
  if (G_strWorkPath.IsEmpty() || GetResultNum() < 1 || members.empty()) return 1;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  DrawResultDrawing(c);
  // The book shows the drawing, so the drawing goes first.
  if (!c.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0))) {
    tell_error1(300, "结果图文件写不进: %s", (G_strWorkPath + GetDxfFileName(0)).GetString());
    return 0;
  }
  return WriteBook() == 0 ? 1 : 0;
}
