// The unsteady analysis and the result file that keeps its states.
#include <cmath>
#include <cstring>

#include "PorflowFem.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

namespace {

template <class T>
void Put(std::vector<char>& b, const T& v) {
  const char* p = reinterpret_cast<const char*>(&v);
  b.insert(b.end(), p, p + sizeof v);
}

template <class T>
bool Get(const std::string& b, size_t& at, T& v) {
  if (at > b.size() || b.size() - at < sizeof v) return false;
  std::memcpy(&v, b.data() + at, sizeof v);
  at += sizeof v;
  return true;
}

}  // namespace

CPorflowResultFile::CPorflowResultFile() : m_bytes(400, 0) {}

int CPorflowResultFile::Append(const CPorflowFem& fem, int step, float time) {
  if (step < 0 || step >= 100) return 0;
  const int32_t at = static_cast<int32_t>(m_bytes.size());
  std::memcpy(m_bytes.data() + 4 * step, &at, 4);
  Put(m_bytes, time);
  Put(m_bytes, static_cast<int32_t>(fem.m_aNode.size()));
  Put(m_bytes, static_cast<int32_t>(fem.m_aEle.size()));
  if (step == 0) {
    for (const CPorflowNode& n : fem.m_aNode) Put(m_bytes, n);
    for (const CPorflowElement& e : fem.m_aEle) Put(m_bytes, e);
    return 1;
  }
  for (const CPorflowNode& n : fem.m_aNode) {
    for (float v : {n.m_fH, n.m_fVx, n.m_fVy, n.m_fGx, n.m_fGy, n.m_fValue}) Put(m_bytes, v);
    Put(m_bytes, n.m_nSeep);
    Put(m_bytes, n.m_nFixed);
  }
  for (const CPorflowElement& e : fem.m_aEle)
    for (float v : {e.m_fVx, e.m_fVy, e.m_fGx, e.m_fGy}) Put(m_bytes, v);
  return 1;
}

int CPorflowResultFile::Write(const std::string& path) const {
  FILE* fp = open_file_no_comment(path.c_str(), "wb");
  if (!fp) return 0;
  const bool ok = fwrite(m_bytes.data(), 1, m_bytes.size(), fp) == m_bytes.size();
  return close_file(fp) == 0 && ok ? 1 : 0;
}

int CPorflowFem::WriteResultFile(const std::string& path) const {
  CPorflowResultFile file;
  file.Append(*this, 0, 0.0f);
  return file.Write(path);
}

int CPorflowFem::SeekResultStep(const std::string& path, int step, float time) {
  FILE* fp = open_file_no_comment(path.c_str(), "rb");
  if (!fp) return 0;
  std::string b;
  char buf[65536];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, fp)) > 0) b.append(buf, got);
  close_file(fp);
  if (step < 0 || step >= 100 || b.size() < 400) return 0;
  // A step's offset into the file; a negative one (a damaged table) reads as
  // 0, which no step has.
  auto slot = [&](int s) -> size_t {
    int32_t at = 0;
    std::memcpy(&at, b.data() + 4 * s, 4);
    return at < 0 ? 0 : static_cast<size_t>(at);
  };
  size_t at = slot(0);
  float flag;
  int32_t N, E;
  if (at < 400 || !Get(b, at, flag) || !Get(b, at, N) || !Get(b, at, E) || N < 0 || E < 0 ||
      b.size() - at < static_cast<size_t>(N) * sizeof(CPorflowNode) + static_cast<size_t>(E) * sizeof(CPorflowElement))
    return 0;
  std::vector<CPorflowNode> nodes(N);
  std::vector<CPorflowElement> ele(E);
  for (CPorflowNode& n : nodes) Get(b, at, n);
  for (CPorflowElement& e : ele) Get(b, at, e);
  // Corner numbers must name stored nodes.
  for (const CPorflowElement& e : ele)
    for (int k = 0; k < 3; ++k)
      if (e.m_nNode[k] < 1 || e.m_nNode[k] > N) return 0;
  // The model of step 0 is loaded first; a later step that cannot be read
  // leaves it in place.
  Free_Mem();
  m_aNode.swap(nodes);
  m_aEle.swap(ele);
  auto settle = [this] {
    m_dH.resize(m_aNode.size());
    m_dP.resize(m_aNode.size());
    for (size_t i = 0; i < m_aNode.size(); ++i) {
      m_dH[i] = m_aNode[i].m_fH;
      m_dP[i] = m_aNode[i].m_fH - m_aNode[i].m_fy;
    }
  };
  settle();
  if (step > 0) {
    at = slot(step);
    if (at == 0) return 0;
    int32_t n2, e2;
    if (at < 400 || !Get(b, at, flag)) return 0;
    if (!ResultTimeMatches(flag, time)) {
      tell_error(0, "结果文件中时间标志不符 !");
      return 0;
    }
    if (!Get(b, at, n2) || !Get(b, at, e2) || n2 != N || e2 != E) {
      tell_error(0, "结果文件中节点、单元数不符 !");
      return 0;
    }
    if (b.size() - at < static_cast<size_t>(N) * 32 + static_cast<size_t>(E) * 16) return 0;
    for (CPorflowNode& n : m_aNode) {
      for (float* v : {&n.m_fH, &n.m_fVx, &n.m_fVy, &n.m_fGx, &n.m_fGy, &n.m_fValue}) Get(b, at, *v);
      Get(b, at, n.m_nSeep);
      Get(b, at, n.m_nFixed);
    }
    for (CPorflowElement& e : m_aEle)
      for (float* v : {&e.m_fVx, &e.m_fVy, &e.m_fGx, &e.m_fGy}) Get(b, at, *v);
    settle();
  }
  return 1;
}

int ReadInitialHeadField(const CPorflowData_YXY& item, CChang& field, const InitialFieldConfirmation& confirm) {
  field.Clear();
  if (item.m_nType != 1 || item.m_nInitMethod != 2) return 1;
  if (!item.m_szInitField[0]) {
    tell_error1(201, "初始压力水头场数据文件名为空 !");
    return 0;
  }
  std::string work = G_strWorkPath.GetString();
  if (!work.empty() && work.back() != '/') work += '/';
  const std::string path = work + item.m_szInitField + ".vrjq";
  // The name comes from the item file: it must not lead out of the work folder.
  if (!IsBareStem(item.m_szInitField)) {
    tell_error1(201, "找不到初始压力水头场文件 %s", path.c_str());
    return 0;
  }
  FILE* fp = open_file_no_comment(path.c_str(), "r");
  if (!fp) {
    tell_error1(201, "找不到初始压力水头场文件 %s", path.c_str());
    return 0;
  }
  char line[1024];
  if (!fgets_skip_comment(line, sizeof line, fp, "") ||
      !std::strstr(line, "##Varnoth接口数据文件: 渗流 --> 边坡稳定")) {
    AfxMessageBox("文件格式错误 !");
    close_file(fp);
    return 0;
  }
  int ok = 1;
  if (Find_BiaoShi(fp, "##孔隙水压力场", 0, 999999999)) {
    fgets_skip_comment(line, sizeof line, fp, "");
    ok = field.LoadData(fp) ? 1 : 0;
    // A damaged field gives no heads to start from.
    if (!ok) tell_error1(201, "文件格式错误 !");
    else if (confirm && confirm(item, field) != 1)
      ok = 0;
  }
  close_file(fp);
  return ok;
}

int CPorflowFem::Form_InitialState() {
  const int n = static_cast<int>(m_aNode.size());
  const CPorflowData_YXY& d = *m_pItem;
  m_dH.assign(n, 0.0);
  if (d.m_nInitMethod == 0) {
    for (int i = 0; i < n; ++i) {
      const float L = d.GetInitialWaterLineY(m_aNode[i].m_fx, 1);
      m_dH[i] = L >= m_aNode[i].m_fy ? L : m_aNode[i].m_fy - 1.0;
    }
  } else if (d.m_nInitMethod == 1) {
    tell_error1(0, "正在做 0 时刻的稳定流分析...\n");
    m_dP.assign(n, 0.1);
    Iterate(false, 0.0f, 0.0f);
    tell_error1(0, "稳定流分析结束\n");
    if (JS_ERROR_CODE) return 0;
  } else {
    CChang field;
    if (!ReadInitialHeadField(d, field)) return 0;
    // Without a field every head would start at its node's elevation.
    if (field.m_aNode.empty()) {
      tell_error1(201, "初始压力水头场文件 %s 中没有孔隙水压力场 !", d.m_szInitField);
      return 0;
    }
    field.m_nValueIndex = 0;
    for (int i = 0; i < n; ++i)
      m_dH[i] = field.Get_Value(m_aNode[i].m_fx, m_aNode[i].m_fy) / 10.0 + m_aNode[i].m_fy;
  }
  m_dP.assign(n, 0.0);
  for (int i = 0; i < n; ++i) m_dP[i] = m_dH[i] - m_aNode[i].m_fy;
  m_dPStep = m_dP;
  Calc_Velocity();
  return 1;
}

int CPorflowFem::Iterate_Step(float t0, float t1) {
  for (CPorflowNode& nd : m_aNode) {
    nd.SaveBoundary(0);
    nd.m_nFixed = 0;
    nd.m_fValue = nd.GetHead(t1);
    nd.SaveBoundary(0);
  }
  m_dP = m_dPStep;
  const int converged = Iterate(true, t0, t1);
  if (JS_ERROR_CODE || m_dH.size() != m_aNode.size()) return 0;
  Calc_Velocity();
  return converged;
}

int CPorflowFem::Calculate_Unsteady(CPorflowResultFile& file) {
  JS_ERROR_CODE = 0;
  if (m_aNode.empty() || m_aEle.empty()) {
    tell_error1(301, "    没有可剖分的区域!");
    return 0;
  }
  for (CPorflowNode& nd : m_aNode) nd.SaveBoundary(1);
  if (!LayoutStore()) return 0;
  if (!Form_InitialState()) return 0;
  for (CPorflowNode& nd : m_aNode) nd.SaveBoundary(0);
  file.Append(*this, 0, 0.0f);
  const CPorflowData_YXY& d = *m_pItem;
  float t = 0.0f;
  for (int s = 0; s < d.m_nTimeSegment; ++s) {
    tell_error1(0, "时间增量步 %d", s + 1);
    for (int r = 0; r < d.m_Time[s].m_nRepeat; ++r) {
      const float t1 = t + d.m_Time[s].m_fStep;
      tell_error1(0, "    * 第 %.3f 天", t1);
      if (!Iterate_Step(t, t1)) return 0;
      t = t1;
      m_dPStep = m_dP;
    }
    if (!file.Append(*this, s + 1, t)) return 0;
  }
  return JS_ERROR_CODE == 0 ? 1 : 0;
}
