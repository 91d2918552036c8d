// Input checks, combined results, reactions, listings and the model and
// result files of the analysis model.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "meshx/fem_base.h"
#include "mfc/msgbox.h"

namespace {

// Angles of relative coordinate systems may reach this stored bound (just above 2π).
constexpr double kAngleLimit = 6.283185492025146;
// Spacing warnings listed in the question; later ones are only counted.
constexpr int kMaxListedPairs = 19;
// Load cases a model file may announce; more marks a damaged file.
constexpr int kMaxLoadCases = 100000;

const char* const kDamagedModel = "模型文件已损坏或不是有限元模型文件，已保留原有模型 !";

}  // namespace

CFemBase::UsedNodesScope::UsedNodesScope(CFemBase& f) : fem(f), previous(f.m_pUsedNodes) {
  for (CFemElement* el : fem.m_aElement) used.insert(el->m_aNode.begin(), el->m_aNode.end());
  fem.m_pUsedNodes = &used;
}
CFemBase::UsedNodesScope::~UsedNodesScope() { fem.m_pUsedNodes = previous; }

int CFemBase::IfGuLiDian(CFemNode* node) {
  if (m_pUsedNodes) return m_pUsedNodes->count(node) ? 0 : 1;
  for (CFemElement* el : m_aElement)
    if (el->LinkNode(node) >= 0) return 0;
  return 1;
}

int CFemBase::CheckData() {
  const int n = m_nFreedom;
  if (n < 1 || n > 6) return tell_error1(201, "错误：一个节点的自由度数必需在1~6之间，您设置为 %d !", n), 0;
  for (int i = 0; i < n; ++i)
    if (m_nFreedomMap[i] < 0 || m_nFreedomMap[i] > 5)
      return tell_error1(201, "错误：节点自由度的对应关系必需在0~5之间，您设置为 %d !", m_nFreedomMap[i]), 0;
  if (m_nBlockSize < 1000) return tell_error1(201, "错误：刚度块尺寸不能小于 1000，您设置为 %d", m_nBlockSize), 0;
  static const char* const kAngleMsg[3] = {"错误：第%d个相对坐标系的进动角 = %.5f，不在-2π~2π之间",
                                           "错误：第%d个相对坐标系的章动角 = %.5f，不在-2π~2π之间",
                                           "错误：第%d个相对坐标系的自转角 = %.5f，不在-2π~2π之间"};
  for (size_t i = 0; i < m_aCoordinate.size(); ++i)
    for (int k = 0; k < 3; ++k)
      if (std::fabs(m_aCoordinate[i]->m_dAngle[k]) > kAngleLimit)
        return tell_error1(201, kAngleMsg[k], static_cast<int>(i) + 1, m_aCoordinate[i]->m_dAngle[k]), 0;
  const int nodes = static_cast<int>(m_aNode.size()), systems = static_cast<int>(m_aCoordinate.size());
  if (nodes == 0) return tell_error(201, "错误：节点个数为零，不能计算"), 0;
  for (int i = 0; i < nodes; ++i) {
    const CFemNode* node = m_aNode[i];
    if (node->m_nFreedom != n)
      return tell_error1(201, "错误：第%d个节点的自由度个数 = %d，与总体要求的%d不等", i + 1, node->m_nFreedom, n), 0;
    if (node->m_nCoordinate < 0 || node->m_nCoordinate > systems)
      return tell_error1(201, "错误：第%d个节点的相对坐标系编号 = %d，超出给定范围 %d", i + 1, node->m_nCoordinate,
                         systems),
             0;
    for (int p = 0; p < n; ++p)
      if (node->m_nYueShu[p] < 0 || node->m_nYueShu[p] > 3)
        return tell_error1(201, "错误：第%d个节点第%d个约束错误", i + 1, p + 1), 0;
    for (size_t k = 0; k < node->m_aLoad.size(); ++k) {
      const int c = node->m_aLoad[k]->m_nLoadCase;
      if (c < 1 || c > m_nLoadCaseNum)
        return tell_error1(201, "错误：第%d个节点的第%d个荷载工况号=%d，超出给定范围 %d", i + 1,
                           static_cast<int>(k) + 1, c, m_nLoadCaseNum),
               0;
    }
  }
  if (m_aElement.empty()) return tell_error(201, "错误：单元个数为零，不能计算"), 0;
  for (size_t i = 0; i < m_aElement.size(); ++i) {
    const CFemElement* el = m_aElement[i];
    if (el->m_aNode.empty() || std::find(el->m_aNode.begin(), el->m_aNode.end(), nullptr) != el->m_aNode.end())
      return tell_error1(201, "错误：第%d个单元中节点数据指针未赋值", static_cast<int>(i) + 1), 0;
    for (size_t k = 0; k < el->m_aLoad.size(); ++k) {
      const int c = el->m_aLoad[k]->m_nLoadCase;
      if (c < 1 || c > m_nLoadCaseNum)
        return tell_error1(201, "错误：第%d个单元的第%d个荷载工况号=%d，超出给定范围 %d", static_cast<int>(i) + 1,
                           static_cast<int>(k) + 1, c, m_nLoadCaseNum),
               0;
    }
  }
  for (size_t i = 0; i < m_aZhuCong.size(); ++i) {
    const CFemZhuCongGuanXi* z = m_aZhuCong[i];
    const int no = static_cast<int>(i) + 1;
    if (z->m_nMaster < 1 || z->m_nMaster > nodes)
      return tell_error1(201, "错误：第%d个主从关系主节点=%d，超出给定范围 %d", no, z->m_nMaster, nodes), 0;
    for (int s : z->m_aSlave)
      if (s < 1 || s > nodes) return tell_error1(201, "错误：第%d个主从关系从节点=%d，超出给定范围 %d", no, s, nodes), 0;
    if (z->m_nCount < 1 || z->m_nCount > 6)
      return tell_error1(201, "错误：第%d个主从关系相关自由度数= %d 超出给定范围1~6", no, z->m_nCount), 0;
    for (int k = 0; k < z->m_nCount; ++k)
      if (z->m_nFreedom[k] < 0 || z->m_nFreedom[k] >= n)
        return tell_error1(201, "错误：第%d个主从关系第%d个自由度=%d，不在给定自由度范围内", no, k + 1, z->m_nFreedom[k]),
               0;
  }
  std::unordered_set<int> slaves;
  for (CFemZhuCongGuanXi* z : m_aZhuCong) slaves.insert(z->m_aSlave.begin(), z->m_aSlave.end());
  for (size_t i = 0; i < m_aZhuCong.size(); ++i)
    if (slaves.count(m_aZhuCong[i]->m_nMaster))
      return tell_error1(201, "错误：第%d个主从关系的主结点%d同时也是从结点，软件不能处理", static_cast<int>(i) + 1,
                         m_aZhuCong[i]->m_nMaster),
             0;
  // A slave of an earlier coupling; one named twice in its own coupling
  // still has one master.
  std::unordered_set<int> seen;
  for (size_t i = 0; i < m_aZhuCong.size(); ++i) {
    std::unordered_set<int> own;
    for (int s : m_aZhuCong[i]->m_aSlave)
      if (own.insert(s).second && !seen.insert(s).second)
        return tell_error1(201, "错误：第%d个主从关系的从自由度%d存在一仆两主关系，软件不能处理", static_cast<int>(i) + 1,
                           s),
               0;
  }
  return CheckNodeSpacing();
}

int CFemBase::CheckNodeSpacing() {
  // Pairs closer than the minimum, found by a sweep along x instead of all pairs.
  UsedNodesScope scope(*this);
  std::vector<int> idx;
  for (int i = 0; i < static_cast<int>(m_aNode.size()); ++i)
    if (!IfGuLiDian(m_aNode[i])) idx.push_back(i);
  std::sort(idx.begin(), idx.end(), [&](int a, int b) { return m_aNode[a]->m_dX < m_aNode[b]->m_dX; });
  std::vector<std::pair<int, int>> close;
  const double lim = m_dMinNodeDist;
  for (size_t a = 0; a < idx.size(); ++a)
    for (size_t b = a + 1; b < idx.size() && m_aNode[idx[b]]->m_dX - m_aNode[idx[a]]->m_dX < lim; ++b) {
      const CFemNode *p = m_aNode[idx[a]], *q = m_aNode[idx[b]];
      if (get_dist(p->m_dX, p->m_dY, p->m_dZ, q->m_dX, q->m_dY, q->m_dZ) < lim)
        close.emplace_back(std::min(idx[a], idx[b]), std::max(idx[a], idx[b]));
    }
  if (close.empty()) return 1;
  std::sort(close.begin(), close.end());
  std::string text;
  for (size_t k = 0; k < close.size() && k < static_cast<size_t>(kMaxListedPairs); ++k) {
    const CFemNode *p = m_aNode[close[k].first], *q = m_aNode[close[k].second];
    char line[400];
    std::snprintf(line, sizeof line, "警告：节点%d(%.3f,%.3f,%.3f)与节点%d(%.3f,%.3f,%.3f)之间距离为%.3f(m) < 最小值%.3f(m)\n",
                  close[k].first + 1, p->m_dX, p->m_dY, p->m_dZ, close[k].second + 1, q->m_dX, q->m_dY, q->m_dZ,
                  get_dist(p->m_dX, p->m_dY, p->m_dZ, q->m_dX, q->m_dY, q->m_dZ), lim);
    text += line;
  }
  text += "\n\n是否继续计算 ?";
  return AfxMessageBox(text.c_str(), MB_YESNO) == IDYES ? 1 : 0;
}

// ---- results ----------------------------------------------------------------------------
double CFemBase::GetSolution(int loadCase, int equation) const {
  const int N = m_nEquation;
  if (loadCase < 1 || equation < 1 || equation > N) return 0;
  const size_t at = static_cast<size_t>(loadCase - 1) * N + equation - 1;
  return at < m_aLoad.size() ? m_aLoad[at] : 0;
}

int CFemBase::Out_Disp(double* factors) {
  const int n = m_nFreedom, cases = std::max(m_nLoadCaseNum, 1);
  for (CFemNode* node : m_aNode) {
    double u[6] = {0, 0, 0, 0, 0, 0};
    for (int p = 0; p < n; ++p) {
      const int e = node->m_nEquation[p];
      if (e > 0 && factors)
        for (int k = 1; k <= cases; ++k) u[p] += factors[k - 1] * GetSolution(k, e);
    }
    double T[36];
    if (GetNodeT(node, T, n, m_nFreedomMap)) {
      double g[6] = {0, 0, 0, 0, 0, 0};
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) g[i] += T[i * n + j] * u[j];
      std::copy(g, g + 6, u);
    }
    std::copy(u, u + 6, node->m_dDisp);
  }
  for (CFemElement* el : m_aElement) {
    if (factors)
      el->m_aLoadFactor.assign(factors, factors + cases);
    else
      el->m_aLoadFactor.clear();
  }
  return 1;
}

int CFemBase::GetDianSElement(CFemNode* node, std::vector<CFemElement*>& out) {
  for (CFemElement* el : m_aElement)
    for (CFemNode* p : el->m_aNode)
      if (p == node) out.push_back(el);
  return out.empty() ? 0 : 1;
}

int CFemBase::GetNodeZhiFanLi(int number, double* out) {
  const int n = m_nFreedom;
  std::fill(out, out + n, 0.0);
  if (number < 1 || number > static_cast<int>(m_aNode.size())) return 0;
  CFemNode* node = m_aNode[number - 1];
  if (!node->IsZhiZuo()) return 0;
  double r[6] = {0, 0, 0, 0, 0, 0};
  std::vector<CFemElement*> els;
  GetDianSElement(node, els);
  std::vector<double> F;
  for (CFemElement* el : els) {
    const int k = el->LinkNode(node), nf = el->GetNodeFreeNum();
    int kinds[6];
    el->GetNodeFreeMap(kinds);
    F.assign(el->GetNumFreedom(), 0.0);
    el->GetJieDianLi(F.data());
    for (int i = 0; i < n; ++i)
      for (int q = 0; q < nf; ++q)
        if (kinds[q] == m_nFreedomMap[i]) r[i] += F[static_cast<size_t>(nf) * k + q];
  }
  for (CFemNodeLoad* load : node->m_aLoad) {
    double c = 0;
    if (!m_aElement.empty()) c = m_aElement[0]->LoadFactor(load->m_nLoadCase);
    for (int i = 0; i < n; ++i) r[i] -= load->m_dLoad[i] * c;
  }
  double R[36];
  if (GetNodeR(node, R, n, m_nFreedomMap)) {
    for (int i = 0; i < n; ++i) {
      double s = 0;
      for (int j = 0; j < n; ++j) s += R[j * n + i] * r[j];
      out[i] = s;
    }
  } else {
    std::copy(r, r + n, out);
  }
  return 1;
}

int CFemBase::GetNodeWeiYi(int number, double* out) {
  if (number < 1 || number > static_cast<int>(m_aNode.size())) return 0;
  std::copy(m_aNode[number - 1]->m_dDisp, m_aNode[number - 1]->m_dDisp + m_nFreedom, out);
  return 1;
}

int CFemBase::GetNodeWeiYiLocal(int number, double* out) {
  if (!GetNodeWeiYi(number, out)) return 0;
  const int n = m_nFreedom;
  double R[36], u[6];
  if (!GetNodeR(m_aNode[number - 1], R, n, m_nFreedomMap)) return 1;
  std::copy(out, out + n, u);
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += R[j * n + i] * u[j];
    out[i] = s;
  }
  return 1;
}

int CFemBase::Disp_NodeWeiYi() {
  UsedNodesScope scope(*this);
  int k = 0;
  for (CFemNode* node : m_aNode) {
    if (IfGuLiDian(node)) continue;
    const double* u = node->m_dDisp;
    tell_error1(0, "%d  %14.5e %14.5e %14.5e %14.5e %14.5e %14.5e (%14.5e %14.5e %14.5e)", ++k, u[0], u[1], u[2], u[3],
                u[4], u[5], node->m_dX, node->m_dY, node->m_dZ);
  }
  return 1;
}

int CFemBase::Output_ID(FILE* fp) {
  for (CFemNode* node : m_aNode) {
    std::fprintf(fp, "%05d : ", node->m_nNumber);
    for (int p = 0; p < m_nFreedom; ++p) std::fprintf(fp, "%05d ", node->m_nEquation[p]);
    std::fprintf(fp, "\n");
  }
  std::fprintf(fp, "%s\n", std::string(40, '-').c_str());
  return 1;
}

int CFemBase::Output_m(FILE* fp) {
  for (size_t i = 0; i < m_aNode.size(); ++i) {
    std::fprintf(fp, "%5d: ", static_cast<int>(i) + 1);
    for (int p = 0; p < m_nFreedom; ++p) {
      const int e = m_aNode[i]->m_nEquation[p];
      std::fprintf(fp, "%10d ", e > 0 && e < static_cast<int>(m_aDiag.size()) ? m_aDiag[e] : 0);
    }
    std::fprintf(fp, "\n");
  }
  std::fprintf(fp, "%s\n", std::string(40, '-').c_str());
  return 1;
}

int CFemBase::AddOneCoordinate(double precession, double nutation, double spin) {
  const double a[3] = {precession, nutation, spin};
  for (size_t i = 0; i < m_aCoordinate.size(); ++i) {
    const double* b = m_aCoordinate[i]->m_dAngle;
    if (std::fabs(a[0] - b[0]) < 1e-7 && std::fabs(a[1] - b[1]) < 1e-7 && std::fabs(a[2] - b[2]) < 1e-7)
      return static_cast<int>(i) + 1;
  }
  m_aCoordinate.push_back(new CFemCoordinate(precession, nutation, spin));
  return static_cast<int>(m_aCoordinate.size());
}

// ---- files --------------------------------------------------------------------------------------
int CFemBase::SaveData(FILE* fp) {
  const int32_t head[5] = {m_nLoadCaseNum, static_cast<int32_t>(m_aCoordinate.size()),
                           static_cast<int32_t>(m_aZhuCong.size()), static_cast<int32_t>(m_aNode.size()),
                           static_cast<int32_t>(m_aElement.size())};
  if (!FemWrite(fp, head)) return 0;
  for (auto* o : m_aCoordinate)
    if (!o->SaveData(fp)) return 0;
  for (auto* o : m_aZhuCong)
    if (!o->SaveData(fp)) return 0;
  for (auto* o : m_aNode)
    if (!o->SaveData(fp)) return 0;
  for (auto* o : m_aElement)
    if (!o->SaveData(fp)) return 0;
  return 1;
}

int CFemBase::LoadData(FILE* fp) {
  // The file replaces the model; the model held stays until the file has
  // been read whole, and comes back when it cannot be.
  std::vector<CFemCoordinate*> coords;
  std::vector<CFemNode*> nodes;
  std::vector<CFemElement*> elements;
  std::vector<CFemZhuCongGuanXi*> couplings;
  coords.swap(m_aCoordinate);
  nodes.swap(m_aNode);
  elements.swap(m_aElement);
  couplings.swap(m_aZhuCong);
  const int cases = m_nLoadCaseNum;
  int ok = ReadModel(fp);
  if (!ok) {
    DeleteObjects();
    coords.swap(m_aCoordinate);
    nodes.swap(m_aNode);
    elements.swap(m_aElement);
    couplings.swap(m_aZhuCong);
    m_nLoadCaseNum = cases;
    return 0;
  }
  for (auto* o : nodes) delete o;
  for (auto* o : elements) delete o;
  for (auto* o : coords) delete o;
  for (auto* o : couplings) delete o;
  FreeSolution();
  return 1;
}

int CFemBase::ReadModel(FILE* fp) {
  int32_t head[5];
  if (!FemRead(fp, head)) return tell_error(201, kDamagedModel), 0;
  if (head[0] < 1 || head[0] > kMaxLoadCases) return tell_error(201, kDamagedModel), 0;
  for (int k = 1; k < 5; ++k)
    if (head[k] < 0 || head[k] > kFemMaxRecordCount) return tell_error(201, kDamagedModel), 0;
  for (int i = 0; i < head[1]; ++i) {
    if (GetNextType(fp) != FEM_COORDINATE) return tell_error(201, kDamagedModel), 0;
    m_aCoordinate.push_back(new CFemCoordinate);
    if (!m_aCoordinate.back()->LoadData(fp)) return tell_error(201, kDamagedModel), 0;
  }
  for (int i = 0; i < head[2]; ++i) {
    if (GetNextType(fp) != FEM_ZHUCONG) return tell_error(201, kDamagedModel), 0;
    m_aZhuCong.push_back(new CFemZhuCongGuanXi);
    if (!m_aZhuCong.back()->LoadData(fp)) return tell_error(201, kDamagedModel), 0;
  }
  for (int i = 0; i < head[3]; ++i) {
    if (GetNextType(fp) != FEM_NODE) return tell_error(201, kDamagedModel), 0;
    m_aNode.push_back(new CFemNode(static_cast<int8_t>(m_nFreedom)));
    if (!m_aNode.back()->LoadData(fp)) return tell_error(201, kDamagedModel), 0;
  }
  m_nLoadCaseNum = head[0];
  if (!LoadElement(head[4], fp)) return 0;
  return SetNodeInElement();
}

int CFemBase::SaveResult(FILE* fp) {
  const int32_t head[2] = {m_nLoadCaseNum, m_nEquation};
  if (!FemWrite(fp, head)) return 0;
  const size_t count = static_cast<size_t>(m_nLoadCaseNum) * m_nEquation;
  if (m_aLoad.size() < count) return 0;
  return FemWrite(fp, m_aLoad.data(), count * sizeof(double));
}

int CFemBase::LoadResult(FILE* fp) {
  for (size_t i = 0; i < m_aNode.size(); ++i) m_aNode[i]->m_nNumber = static_cast<int>(i) + 1;
  if (!Form_Freedom_ID()) return 0;
  int32_t head[2];
  if (!FemRead(fp, head) || head[0] != m_nLoadCaseNum || head[1] != m_nEquation) return 0;
  std::vector<double> v(static_cast<size_t>(head[0]) * head[1]);
  if (!v.empty() && !FemRead(fp, v.data(), v.size() * sizeof(double))) return 0;
  m_aLoad.swap(v);
  m_bSolved = true;
  m_nSolveStatus = FEM_SOLVE_OK;
  return 1;
}

// ---- helpers for the analysis types ------------------------------------------------------------
int CFemBase::LoadElementOf(int count, FILE* fp, const int* accepted, int nAccepted, const char* who) {
  for (int i = 0; i < count; ++i) {
    const int type = GetNextType(fp);
    const bool known = accepted == nullptr || std::find(accepted, accepted + nAccepted, type) != accepted + nAccepted;
    CFemElement* el = known ? FemCreateElement(type) : nullptr;
    if (!el) {
      std::string text = std::string("类型错误在 ") + who + "::LoadElement ";
      return tell_error(201, text.c_str()), 0;
    }
    m_aElement.push_back(el);
    if (!el->LoadData(fp)) return tell_error(201, kDamagedModel), 0;
  }
  return 1;
}

int CFemBase::SetNodeInElementOf(const char* who) {
  const int nodes = static_cast<int>(m_aNode.size());
  for (CFemElement* el : m_aElement) {
    el->m_aNode.clear();
    for (int k = 0; k < el->GetNodeNumberCount(); ++k) {
      const int a = el->GetNodeNumber(k);
      if (a < 1 || a > nodes) {
        std::string text = std::string(who) + "::SetNodeInElement 时单元节点编号超界!";
        return tell_error(201, text.c_str()), 0;
      }
      el->m_aNode.push_back(m_aNode[a - 1]);
    }
  }
  return 1;
}
