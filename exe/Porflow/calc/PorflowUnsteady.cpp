// The unsteady analysis and the result file that keeps its states.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "PorflowFem.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"

namespace {

// Values go out as raw memory, so a reader needs the same type sizes and struct layout.
template <class T>
bool Put(FILE* fp, const T& v) {
  return fwrite(&v, sizeof v, 1, fp) == 1;
}

template <class T>
bool Get(FILE* fp, T& v) {
  return fread(&v, sizeof v, 1, fp) == 1;
}

// Bytes left after the stream's position; a record that claims more than
// that is a damaged file, not a reason to allocate.
long Remaining(FILE* fp) {
  // The position is put back before returning. A failure gives 0, which makes the callers' length
  // checks refuse any record that needs bytes.
  const long at = ftell(fp);
  if (at < 0 || fseek(fp, 0, SEEK_END) != 0) return 0;
  const long end = ftell(fp);
  return fseek(fp, at, SEEK_SET) == 0 && end >= at ? end - at : 0;
}

}  // namespace

// The stream starts with a 400-byte table of 100 offsets, all zero, and SeekResultStep takes zero
// as "step not stored". The caller owns the stream and must close it.
FILE* CPorflowFem::NewResultStream() {
  FILE* fp = std::tmpfile();
  if (!fp) return nullptr;
  const int32_t table[100] = {};
  if (fwrite(table, sizeof table, 1, fp) != 1) {
    fclose(fp);
    return nullptr;
  }
  return fp;
}

// Copies from the start whatever the position was, and leaves the source open for its owner.
int CPorflowFem::CopyResultStream(FILE* fp, const std::string& path) {
  if (!fp || fflush(fp) != 0 || fseek(fp, 0, SEEK_SET) != 0) return 0;
  FILE* out = open_file_no_comment(path.c_str(), "wb");
  if (!out) return 0;
  char buf[65536];
  size_t got;
  bool ok = true;
  while (ok && (got = fread(buf, 1, sizeof buf, fp)) > 0) ok = fwrite(buf, 1, got, out) == got;
  ok = ok && !ferror(fp);
  // The output is closed first in this test, so it is closed even when the copy failed, and an
  // error on closing also counts as failure.
  return close_file(out) == 0 && ok ? 1 : 0;
}

// Adds a record at the end of the stream and enters its offset in the table: step 3 uses the four
// bytes at offset 12. The record is the time followed by what WriteResultStep puts out, the order
// in which SeekResultStep reads it.
int CPorflowFem::AppendResultStep(FILE* fp, int step, float time) const {
  // The table has a slot for steps 0 to 99 only.
  if (!fp || step < 0 || step >= 100) return 0;
  if (fseek(fp, 0, SEEK_END) != 0) return 0;
  const long end = ftell(fp);
  const int32_t at = static_cast<int32_t>(end);
  // A stream shorter than the table did not come from NewResultStream and is refused.
  if (end < 400 || fseek(fp, 4L * step, SEEK_SET) != 0 || !Put(fp, at)) return 0;
  if (fseek(fp, 0, SEEK_END) != 0 || !Put(fp, time)) return 0;
  return WriteResultStep(fp, step);
}

int CPorflowFem::WriteResultStep(FILE* fp, int step) const {
  bool ok = Put(fp, static_cast<int32_t>(m_aNode.size())) && Put(fp, static_cast<int32_t>(m_aEle.size()));
  // Step 0 holds the whole nodes and elements, mesh included. Later steps hold only what changes,
  // 32 bytes a node and 16 an element, so the field order here must match ReadResultStep.
  if (step == 0) {
    for (const CPorflowNode& n : m_aNode) ok = ok && Put(fp, n);
    for (const CPorflowElement& e : m_aEle) ok = ok && Put(fp, e);
    return ok ? 1 : 0;
  }
  for (const CPorflowNode& n : m_aNode) {
    for (float v : {n.m_fH, n.m_fVx, n.m_fVy, n.m_fGx, n.m_fGy, n.m_fValue}) ok = ok && Put(fp, v);
    ok = ok && Put(fp, n.m_nSeep) && Put(fp, n.m_nFixed);
  }
  for (const CPorflowElement& e : m_aEle)
    for (float v : {e.m_fVx, e.m_fVy, e.m_fGx, e.m_fGy}) ok = ok && Put(fp, v);
  return ok ? 1 : 0;
}

int CPorflowFem::SeekResultStep(FILE* fp, int step, float time) {
  if (!fp || step < 0 || step >= 100) return 0;
  // A later record has no coordinates or corners, so step 0 is loaded first to supply them. If the
  // later step then fails, the model holds step 0 although 0 is returned.
  if (step > 0 && !SeekResultStep(fp, 0, 0.0f)) return 0;
  int32_t at = 0;
  if (fseek(fp, 4L * step, SEEK_SET) != 0 || !Get(fp, at)) return 0;
  if (at == 0) return 0;
  // An offset into the table or before the start is a damaged file.
  float flag = 0.0f;
  if (at < 400 || fseek(fp, at, SEEK_SET) != 0 || !Get(fp, flag)) return 0;
  if (!ResultTimeMatches(flag, time)) {
    tell_error(0, "结果文件中时间标志不符 !");
    return 0;
  }
  return ReadResultStep(fp, step);
}

int CPorflowFem::ReadResultStep(FILE* fp, int step) {
  int32_t N = 0, E = 0;
  if (!Get(fp, N) || !Get(fp, E) || N < 0 || E < 0) return 0;
  // Heads are stored as floats, and the solver's double arrays are rebuilt from them: head 12.5 at
  // elevation 10 gives pressure head 2.5.
  auto settle = [this] {
    m_dH.resize(m_aNode.size());
    m_dP.resize(m_aNode.size());
    for (size_t i = 0; i < m_aNode.size(); ++i) {
      m_dH[i] = m_aNode[i].m_fH;
      m_dP[i] = m_aNode[i].m_fH - m_aNode[i].m_fy;
    }
  };
  if (step == 0) {
    if (Remaining(fp) < static_cast<long>(N) * long(sizeof(CPorflowNode)) + static_cast<long>(E) * long(sizeof(CPorflowElement)))
      return 0;
    // Reading into local arrays keeps the present model intact until the whole record has been
    // read and its corners checked.
    std::vector<CPorflowNode> nodes(static_cast<size_t>(N));
    std::vector<CPorflowElement> ele(static_cast<size_t>(E));
    for (CPorflowNode& n : nodes)
      if (!Get(fp, n)) return 0;
    for (CPorflowElement& e : ele)
      if (!Get(fp, e)) return 0;
    // Corner numbers must name stored nodes.
    for (const CPorflowElement& e : ele)
      for (int k = 0; k < 3; ++k)
        if (e.m_nNode[k] < 1 || e.m_nNode[k] > N) return 0;
    Free_Mem();
    m_aNode.swap(nodes);
    m_aEle.swap(ele);
    settle();
    return 1;
  }
  if (static_cast<size_t>(N) != m_aNode.size() || static_cast<size_t>(E) != m_aEle.size()) {
    tell_error(0, "结果文件中节点、单元数不符 !");
    return 0;
  }
  // A later step that cannot be read whole leaves the model of step 0 in place.
  if (Remaining(fp) < static_cast<long>(N) * 32 + static_cast<long>(E) * 16) return 0;
  // The length check above has made sure the bytes are there, so these reads are not tested
  // singly.
  for (CPorflowNode& n : m_aNode) {
    for (float* v : {&n.m_fH, &n.m_fVx, &n.m_fVy, &n.m_fGx, &n.m_fGy, &n.m_fValue}) Get(fp, *v);
    Get(fp, n.m_nSeep);
    Get(fp, n.m_nFixed);
  }
  for (CPorflowElement& e : m_aEle)
    for (float* v : {&e.m_fVx, &e.m_fVy, &e.m_fGx, &e.m_fGy}) Get(fp, *v);
  settle();
  return 1;
}

// Returns 1 with an empty field when the item does not start from a file, so success alone does
// not mean there are heads. A caller's confirmation, when given, must return 1 for the field to be
// accepted.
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
  // A file without this section leaves the result at 1 and the field empty; Form_InitialState
  // checks for that itself.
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

// Sets the total heads in one of three ways: from a given water line, from a steady analysis or
// from a field file. Pressure heads, the start values of the first step and the velocities then
// follow from them, in that order.
int CPorflowFem::Form_InitialState() {
  const int n = static_cast<int>(m_aNode.size());
  const CPorflowData_YXY& d = *m_pItem;
  m_dH.assign(n, 0.0);
  if (d.m_nInitMethod == 0) {
    for (int i = 0; i < n; ++i) {
      const float L = d.GetInitialWaterLineY(m_aNode[i].m_fx, 1);
      // Below the water line the head is the line's elevation. Above it the pressure head is set
      // to -1: a line at 10 and a node at 12 give head 11.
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
    // The interface file holds ten times the value, as WriteInterfaceField writes it. A stored 25
    // at elevation 4 gives 2.5 + 4 = 6.5.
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
    // Boundary heads are taken at the end of the step, t1, not at its start.
    nd.m_fValue = nd.GetHead(t1);
    nd.SaveBoundary(0);
  }
  // The iteration starts from the pressures at the start of the step, which Form_InitialState or
  // the previous step left in m_dPStep.
  m_dP = m_dPStep;
  const int converged = Iterate(true, t0, t1);
  if (JS_ERROR_CODE || m_dH.size() != m_aNode.size()) return 0;
  Calc_Velocity();
  return converged;
}

// Writes the initial state as step 0 and then one state per time segment, not per repeat. Segments
// of 4 × 0.5 and 3 × 1 days store times 0, 2 and 5. The offset table ends at step 99, so a 100th
// segment makes the run fail.
int CPorflowFem::Calculate_Unsteady(FILE* file) {
  JS_ERROR_CODE = 0;
  if (m_aNode.empty() || m_aEle.empty()) {
    tell_error1(301, "    没有可剖分的区域!");
    return 0;
  }
  for (CPorflowNode& nd : m_aNode) nd.SaveBoundary(1);
  if (!LayoutStore()) return 0;
  if (!Form_InitialState()) return 0;
  for (CPorflowNode& nd : m_aNode) nd.SaveBoundary(0);
  if (!AppendResultStep(file, 0, 0.0f)) return 0;
  const CPorflowData_YXY& d = *m_pItem;
  float t = 0.0f;
  for (int s = 0; s < d.m_nTimeSegment; ++s) {
    tell_error1(0, "时间增量步 %d", s + 1);
    for (int r = 0; r < d.m_Time[s].m_nRepeat; ++r) {
      const float t1 = t + d.m_Time[s].m_fStep;
      tell_error1(0, "    * 第 %.3f 天", t1);
      if (!Iterate_Step(t, t1)) return 0;
      t = t1;
      // Reached only after a step has succeeded, so a failed step never becomes the start of
      // another.
      m_dPStep = m_dP;
    }
    if (!AppendResultStep(file, s + 1, t)) return 0;
  }
  return JS_ERROR_CODE == 0 ? 1 : 0;
}
