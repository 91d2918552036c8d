// Numbering, profile, block assembly and the solution of the analysis model.
#include "meshx/fem_base.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <unistd.h>

#include "drawkit3d/geometry.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "fem_order.h"

namespace {

// The map is built at the first call, so elements can register from static initialisers in other
// files whatever the order in which those run.
std::map<int, FemElementMaker>& ElementMakers() {
  static std::map<int, FemElementMaker> makers;
  return makers;
}

// Indexed by kind, not by the position in a model.
const char* const kFreedomName[6] = {"Ux", "Uy", "Uz", "θx", "θy", "θz"};

}  // namespace

// A second registration of the same type replaces the first. The constant result lets a file
// register by initialising a variable.
bool FemRegisterElement(int type, FemElementMaker make) {
  ElementMakers()[type] = make;
  return true;
}

// Returns null for a type that nobody has registered; otherwise the registered maker is called
// anew each time.
CFemElement* FemCreateElement(int type) {
  auto it = ElementMakers().find(type);
  return it == ElementMakers().end() ? nullptr : it->second();
}

CFemBase::CFemBase() = default;
CFemBase::~CFemBase() { Clear(); }

// Drops equations, profile, matrix and loads but keeps nodes, elements and constraints, so Prepare
// can start again from the same model.
void CFemBase::FreeSolution() {
  m_nEquation = 0;
  m_nBlock = 0;
  // Swapping with an empty vector gives the memory back; clear() alone would keep the capacity.
  for (auto* v : {&m_aDiag, &m_aBlockEnd, &m_aTop, &m_aLow, &m_aFirst}) std::vector<int>().swap(*v);
  for (auto* v : {&m_aBuf1, &m_aBuf2, &m_aPivot, &m_aLoad}) std::vector<double>().swap(*v);
  m_bSolved = false;
}

// The model owns these objects through plain pointers. Emptying the arrays afterwards makes a
// second call, such as Clear followed by the destructor, harmless.
void CFemBase::DeleteObjects() {
  for (auto* o : m_aNode) delete o;
  for (auto* o : m_aElement) delete o;
  for (auto* o : m_aCoordinate) delete o;
  for (auto* o : m_aZhuCong) delete o;
  m_aNode.clear();
  m_aElement.clear();
  m_aCoordinate.clear();
  m_aZhuCong.clear();
}

void CFemBase::Clear() {
  FreeSolution();
  DeleteObjects();
}

// Removes nothing: it reports whether the last block file can still be found by name.
// OpenBlockFile has normally unlinked it already.
int CFemBase::DeleteTempFile() {
  return !m_strLastTempFile.empty() && std::filesystem::exists(m_strLastTempFile) ? 1 : 0;
}

// ---- numbering --------------------------------------------------------------------
int CFemBase::Form_Freedom_ID() {
  // Numbers the free positions 1 to N and marks the others -1. Example with three freedoms: node 1
  // is fixed, node 2 is free and node 3 follows node 2 in position 0. Node 2 gets 1, 2, 3; node 3
  // first gets 4 and 5 for its own positions, then takes over 1 for position 0.
  const int n = m_nFreedom;
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < 6; ++p) node->m_nEquation[p] = 0;
  UsedNodesScope scope(*this);
  for (CFemNode* node : m_aNode) {
    const bool isolated = IfGuLiDian(node) != 0;
    for (int p = 0; p < n; ++p)
      if (isolated || node->m_nYueShu[p] == FEM_YUESHU_FIXED) node->m_nEquation[p] = -1;
  }
  // Slave positions are marked before counting so that they use up no equation number of their
  // own.
  const int nodes = static_cast<int>(m_aNode.size());
  auto nodeOf = [&](int number) -> CFemNode* { return number >= 1 && number <= nodes ? m_aNode[number - 1] : nullptr; };
  for (CFemZhuCongGuanXi* z : m_aZhuCong)
    for (int s : z->m_aSlave)
      if (CFemNode* slave = nodeOf(s))
        for (int i = 0; i < z->m_nCount && i < 6; ++i)
          if (z->m_nFreedom[i] >= 0 && z->m_nFreedom[i] < n) slave->m_nEquation[z->m_nFreedom[i]] = -1;
  int N = 0;
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < n; ++p)
      if (node->m_nEquation[p] != -1) node->m_nEquation[p] = ++N;
  // Copying has to wait until the masters are numbered. Relations are handled in list order, so a
  // master that is itself a slave must have received its number from an earlier relation. Without
  // a valid master the slave stays at -1.
  for (CFemZhuCongGuanXi* z : m_aZhuCong) {
    CFemNode* master = nodeOf(z->m_nMaster);
    if (!master) continue;
    for (int s : z->m_aSlave)
      if (CFemNode* slave = nodeOf(s))
        for (int i = 0; i < z->m_nCount && i < 6; ++i) {
          const int p = z->m_nFreedom[i];
          if (p >= 0 && p < n) slave->m_nEquation[p] = master->m_nEquation[p];
        }
  }
  m_nEquation = N;
  if (m_bReorder && N > 2 && !UseSparse()) ReorderEquations(*this, N);
  return N >= 0 ? 1 : 0;
}

// Height of one matrix column as this element needs it, from its smallest active equation down to
// the diagonal. For equations {4, -1, 9}, index 2 gives 9 - 4 + 1 = 6, index 0 gives 1, and the
// restrained index 1 gives 0.
int CFemBase::Find_Half_Band(int count, const int* eq, int index) {
  int lo = 0;
  for (int i = 0; i < count; ++i)
    if (eq[i] > 0 && (lo == 0 || eq[i] < lo)) lo = eq[i];
  const int e = eq[index];
  return e > 0 ? std::max(1, e - lo + 1) : 0;
}

int CFemBase::Form_m() {
  const int N = m_nEquation;
  if (N < 0) return 0;
  // The array serves twice: first it collects the tallest column height over all elements, then
  // the running sum below turns it into storage positions.
  m_aDiag.assign(N + 1, 0);
  // At least one entry, so that a model without elements still has a valid buffer.
  std::vector<int> eq(std::max(1, Get_Max_EleFreedomNumber()));
  for (CFemElement* el : m_aElement) {
    const int cnt = el->Get_ijk_fr(eq.data(), m_nFreedom, m_nFreedomMap);
    for (int i = 0; i < cnt; ++i)
      if (eq[i] > 0) m_aDiag[eq[i]] = std::max(m_aDiag[eq[i]], Find_Half_Band(cnt, eq.data(), i));
  }
  // Springs alone (a node that only a spring holds) still need their diagonal.
  for (int c = 1; c <= N; ++c) m_aDiag[c] = std::max(m_aDiag[c], 1);
  // Heights 1, 2, 2 become 1, 3, 5: the place of each diagonal term, counted from 1, in the packed
  // columns. Entry 0 must stay 0 for the sum to start right.
  for (int c = 1; c <= N; ++c) m_aDiag[c] += m_aDiag[c - 1];
  return 1;
}

int CFemBase::Form_col() {
  // divide_block hands back an array that is copied and released here. Entry b is the last
  // equation of block b; entry 0 is the bound before the first block.
  int* ends = nullptr;
  int B = 0;
  if (!divide_block(m_nEquation, m_nBlockSize, m_aDiag.data(), B, ends)) return 0;
  m_aBlockEnd.assign(ends, ends + B + 1);
  delete[] ends;
  m_nBlock = B;
  return 1;
}

int CFemBase::Get_Max_EleFreedomNumber() {
  // Gives 0 for a model without elements, which is why callers raise it to 1 before sizing
  // buffers.
  int m = 0;
  for (CFemElement* el : m_aElement) m = std::max(m, el->GetNumFreedom());
  return m;
}

// Each step feeds the next: equation numbers, then column heights, then blocks, then the lookup
// arrays for blocks. Any failure is reported and returns 0, and the solvers must not run after it.
int CFemBase::Prepare() {
  FreeSolution();
  // Numbers must equal place plus one, because relations find slaves by m_nNumber and masters by
  // indexing m_aNode.
  for (size_t i = 0; i < m_aNode.size(); ++i) m_aNode[i]->m_nNumber = static_cast<int>(i) + 1;
  for (size_t i = 0; i < m_aElement.size(); ++i) m_aElement[i]->m_nNumber = static_cast<int>(i) + 1;
  if (!Form_Freedom_ID()) return tell_error(201, "形成自由度编号时出错 !"), 0;
  if (!Form_m()) return tell_error(201, "形成对角元存储位置时出错 !"), 0;
  if (!Form_col()) return tell_error(201, "形成刚度阵分块信息时出错 !"), 0;
  const int N = m_nEquation;
  // A skyline column must fit into one block; the sparse solver has no blocks.
  if (N > m_nBlockSize && !UseSparse()) return tell_error(201, "刚度块尺寸太小，分析结果有可能出错 !"), 0;
  int *top = nullptr, *low = nullptr, *first = nullptr;
  if (!get_blk_free_assist_info(m_nBlock, N, m_aBlockEnd.data(), m_aDiag.data(), top, low, first))
    return tell_error(201, "计算分块与自由度辅助信息时出错 !"), 0;
  // These arrays are indexed from 1, by equation or by block, hence the extra entry. The helper's
  // own arrays are freed once copied.
  m_aTop.assign(top, top + N + 1);
  m_aLow.assign(low, low + m_nBlock + 1);
  m_aFirst.assign(first, first + m_nBlock + 1);
  delete[] top, delete[] low, delete[] first;
  m_bSparse = UseSparse();
  try {
    // The matrix never takes more than two blocks of the block size, whatever
    // the model; a model of one block needs no second buffer.
    const size_t bufSize = static_cast<size_t>(m_nBlockSize);
    if (!m_bSparse) m_aBuf1.assign(bufSize, 0.0);
    if (m_nBlock >= 2 && !m_bSparse) m_aBuf2.assign(bufSize, 0.0);
    m_aPivot.assign(N + 1, 0.0);
    // One run of N values per load case, one after the other; a model with no load case still gets
    // one run.
    m_aLoad.assign(static_cast<size_t>(std::max(m_nLoadCaseNum, 1)) * N, 0.0);
  } catch (const std::bad_alloc&) {
    // Gives back whichever buffers were obtained before the allocation failed.
    FreeSolution();
    return tell_error(201, "为刚度阵、荷载向量申请内存时出错 !"), 0;
  }
  return 1;
}

// ---- transformations ------------------------------------------------------------------
CFemZhuCongGuanXi* CFemBase::GetZhuCongGuanXi(const CFemNode* node) {
  // A node listed in several relations gets the first one. The match uses m_nNumber, so the nodes
  // must have been numbered in place order before.
  for (CFemZhuCongGuanXi* z : m_aZhuCong)
    for (int s : z->m_aSlave)
      if (s == node->m_nNumber) return z;
  return nullptr;
}

// Expresses a slave's displacements through its master's by rigid-body motion, reduced to the
// freedoms in kinds. Returns 0 and leaves Q untouched when the node follows no valid master.
int CFemBase::GetNodeQ(const CFemNode* node, double* Q, int n, const int* kinds) {
  CFemZhuCongGuanXi* z = GetZhuCongGuanXi(node);
  const int nodes = static_cast<int>(m_aNode.size());
  if (!z || z->m_nMaster < 1 || z->m_nMaster > nodes) return 0;
  const CFemNode* m = m_aNode[z->m_nMaster - 1];
  const double dx = node->m_dX - m->m_dX, dy = node->m_dY - m->m_dY, dz = node->m_dZ - m->m_dZ;
  double L[6][6] = {};
  for (int i = 0; i < 6; ++i) L[i][i] = 1;
  // Rotation times arm. With dx = 2 and a master rotation θz of 0.1, the slave's Uy gains 0.2;
  // with dy = 3 its Ux loses 0.3.
  L[0][4] = dz, L[0][5] = -dy, L[1][3] = -dz, L[1][5] = dx, L[2][3] = dy, L[2][4] = -dx;
  std::fill(Q, Q + n * n, 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (z->bInclude_Freedom(i) && z->bInclude_Freedom(j)) Q[i * n + j] = L[kinds[i]][kinds[j]];
  return 1;
}

// Rotation matrix for a node with its own coordinate system. Systems are numbered from 1; any
// number outside the list means model axes and returns 0 with R unset.
int CFemBase::GetNodeR(const CFemNode* node, double* R, int n, const int* kinds) {
  const int c = node->m_nCoordinate;
  if (c < 1 || c > static_cast<int>(m_aCoordinate.size())) return 0;
  double G[9];
  form_euler_lamda(m_aCoordinate[c - 1]->m_dAngle, G);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      R[i * n + j] = (kinds[i] < 3) == (kinds[j] < 3) ? G[(kinds[j] % 3) * 3 + kinds[i] % 3] : 0.0;
  return 1;
}

// Joins the master relation and the node's own axes; a missing part counts as identity. When both
// are missing the result is 0 and T holds nothing, so callers must test the result before using
// it.
int CFemBase::GetNodeT(const CFemNode* node, double* T, int n, const int* kinds) {
  double Q[36], R[36];
  const int q = GetNodeQ(node, Q, n, kinds), r = GetNodeR(node, R, n, kinds);
  if (q && r) mut_matrix(T, Q, R, n, n, n);
  else if (q) std::copy(Q, Q + n * n, T);
  else if (r) std::copy(R, R + n * n, T);
  return q || r;
}

int CFemBase::GetEleT(CFemElement* el, double* T) {
  const int nf = el->GetNodeFreeNum(), N = el->GetNumFreedom();
  int kinds[6];
  el->GetNodeFreeMap(kinds);
  std::fill(T, T + static_cast<size_t>(N) * N, 0.0);
  // Starting from identity leaves nodes without a transformation unchanged. Only the diagonal
  // blocks are replaced: with three freedoms per node, the second node's block covers rows and
  // columns 3 to 5.
  for (int i = 0; i < N; ++i) T[static_cast<size_t>(i) * N + i] = 1;
  int any = 0;
  double t[36];
  for (size_t k = 0; k < el->m_aNode.size(); ++k)
    if (GetNodeT(el->m_aNode[k], t, nf, kinds)) {
      any = 1;
      for (int i = 0; i < nf; ++i)
        for (int j = 0; j < nf; ++j) T[(k * nf + i) * N + k * nf + j] = t[i * nf + j];
    }
  // A result of 0 tells callers that T is plain identity and the multiplication can be skipped.
  return any;
}

// ---- assembly -----------------------------------------------------------------------------
namespace {

// k <- Aᵀ·k·A for square matrices of size n, through a scratch.
void congruent(double* k, const double* A, int n, double* scratch) {
  // The product cannot be formed in place because k is still read while the result is written. The
  // scratch needs n × n values.
  mut_matrix_lr_1(scratch, A, k, A, n, n, n, n);
  std::copy(scratch, scratch + static_cast<size_t>(n) * n, k);
}

// g <- Aᵀ·g.
void transpose_apply(double* g, const double* A, int n, double* scratch) {
  // Loads take the transpose of the matrix that displacements take, which keeps the work done the
  // same in both descriptions.
  for (int i = 0; i < n; ++i) {
    double s = 0;
    for (int j = 0; j < n; ++j) s += A[static_cast<size_t>(j) * n + i] * g[j];
    scratch[i] = s;
  }
  std::copy(scratch, scratch + n, g);
}

}  // namespace

// Returns the number of element freedoms, or -1 when the element gives no stiffness. L and S are
// work space from the caller, and L is used for both transformations in turn.
int CFemBase::ElementStiffness(CFemElement* el, int* eq, double* k, double* L, double* S) {
  const int a = el->Get_ijk_fr(eq, m_nFreedom, m_nFreedomMap);
  std::fill(k, k + a * a, 0.0);
  // An element that cannot give its stiffness has said why; a model solved
  // without it would not be the one described.
  if (!el->GetEleStiff(k)) return -1;
  // The order matters: element axes to model axes first, because the node transformations that
  // follow expect model axes. Form_Load repeats the same order for loads.
  if (el->GetEleLamda(L)) congruent(k, L, a, S);
  if (GetEleT(el, L)) congruent(k, L, a, S);
  return a;
}

// Returns false, with s all zero, when no position of the node is a spring. m_dYueShu is a
// stiffness here, while for a given displacement the same field holds the displacement.
bool CFemBase::NodeSpring(CFemNode* node, double* s) {
  const int n = m_nFreedom;
  bool spring = false;
  std::fill(s, s + n * n, 0.0);
  for (int p = 0; p < n; ++p)
    if (node->m_nYueShu[p] == FEM_YUESHU_SPRING) s[p * n + p] = node->m_dYueShu[p], spring = true;
  double T[36], scratch[36];
  if (spring && GetNodeT(node, T, n, m_nFreedomMap)) congruent(s, T, n, scratch);
  return spring;
}

// Builds one block at a time in m_aBuf1 by walking the whole model for each. An element that
// touches several blocks is computed once for each of them, which costs time but needs only one
// buffer. Without a file the single block simply stays in the buffer for the solver.
int CFemBase::Form_Stiff(FILE* fp) {
  tell_error(-2, "正在集成刚度矩阵....");
  const int M = std::max(1, Get_Max_EleFreedomNumber()), n = m_nFreedom;
  std::vector<int> eq(M);
  std::vector<double> k(static_cast<size_t>(M) * M), L(k.size()), S(k.size());
  const int* d = m_aDiag.data();
  for (int b = 1; b <= m_nBlock; ++b) {
    tell_error1(0, "正在集成第 %d / %d 块", b, m_nBlock);
    std::fill(m_aBuf1.begin(), m_aBuf1.end(), 0.0);
    for (CFemElement* el : m_aElement) {
      const int a = el->Get_ijk_fr(eq.data(), n, m_nFreedomMap);
      // The equation numbers are cheap to obtain, so elements with nothing in this block are
      // dropped before their stiffness is computed.
      if (!if_in_this_blk(eq.data(), a, b, m_aBlockEnd.data())) continue;
      if (ElementStiffness(el, eq.data(), k.data(), L.data(), S.data()) < 0) return 0;
      sum_symmetri(b, k.data(), a, eq.data(), m_aBuf1.data(), m_aBlockEnd.data(), d, m_aTop.data());
    }
    for (CFemNode* node : m_aNode) {
      double s[36];
      if (!if_in_this_blk(node->m_nEquation, n, b, m_aBlockEnd.data()) || !NodeSpring(node, s)) continue;
      sum_symmetri(b, s, n, node->m_nEquation, m_aBuf1.data(), m_aBlockEnd.data(), d, m_aTop.data());
    }
    // The block must reach the file before the next pass clears the buffer.
    if (fp && !WriteBlock(fp, b, m_nBlockSize, m_aBuf1.data()))
      return tell_error(201, "刚度矩阵保存到文件中时出错，请检查磁盘空间是否已满 !"), 0;
  }
  return 1;
}

int CFemBase::Form_Load() {
  const int N = m_nEquation, n = m_nFreedom, cases = std::max(m_nLoadCaseNum, 1);
  std::fill(m_aLoad.begin(), m_aLoad.end(), 0.0);
  auto add = [&](int loadCase, int e, double v) {
    // Restrained positions and load cases outside the valid range are dropped. With N = 10,
    // equation 3 of case 2 goes to index 12.
    if (e > 0 && loadCase >= 1 && loadCase <= cases) m_aLoad[static_cast<size_t>(loadCase - 1) * N + e - 1] += v;
  };
  for (CFemNode* node : m_aNode)
    for (CFemNodeLoad* load : node->m_aLoad) {
      double c[6], T[36], scratch[6];
      load->GetLoadFenLiang(c);
      if (GetNodeT(node, T, n, m_nFreedomMap)) transpose_apply(c, T, n, scratch);
      for (int p = 0; p < n; ++p) add(load->m_nLoadCase, node->m_nEquation[p], c[p]);
    }
  const int M = std::max(1, Get_Max_EleFreedomNumber());
  std::vector<int> eq(M);
  std::vector<double> g(M), L(static_cast<size_t>(M) * M), scratch(M);
  for (CFemElement* el : m_aElement) {
    const int a = el->Get_ijk_fr(eq.data(), n, m_nFreedomMap);
    for (CFemEleLoad* load : el->m_aLoad) {
      std::fill(g.begin(), g.end(), 0.0);
      load->GetEquLoad(el, g.data());
      // Equivalent loads arrive in element axes, so they pass through both transformations before
      // they are added by equation number.
      if (el->GetEleLamda(L.data())) transpose_apply(g.data(), L.data(), a, scratch.data());
      if (GetEleT(el, L.data())) transpose_apply(g.data(), L.data(), a, scratch.data());
      for (int i = 0; i < a; ++i) add(load->m_nLoadCase, eq[i], g[i]);
    }
  }
  return 1;
}

// The range begins at m_aLow[b], so one given displacement can concern more than one block.
int CFemBase::IfBlock_Have_Gived_Disp(int b) {
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < m_nFreedom; ++p) {
      const int e = node->m_nEquation[p];
      if (node->m_nYueShu[p] == FEM_YUESHU_GIVEN && e > 0 && e >= m_aLow[b] && e <= m_aBlockEnd[b]) return 1;
    }
  return 0;
}

// Has to follow both Form_Stiff and Form_Load because it alters matrix and loads together, and has
// to precede the factorisation. Blocks without a given displacement are not read or written. The
// same displacement applies in every load case.
int CFemBase::Deal_Gived_Disp(FILE* fp) {
  tell_error(-2, "正在处理节点给定位移....");
  const int cases = std::max(m_nLoadCaseNum, 1);
  for (int b = 1; b <= m_nBlock; ++b) {
    if (!IfBlock_Have_Gived_Disp(b)) continue;
    tell_error1(0, "正在处理第 %d 刚度块给定位移", b);
    if (fp && !ReadBlock(fp, b, m_nBlockSize, m_aBuf1.data())) return 0;
    for (CFemNode* node : m_aNode)
      for (int p = 0; p < m_nFreedom; ++p)
        if (node->m_nYueShu[p] == FEM_YUESHU_GIVEN && node->m_nEquation[p] > 0)
          gived_disp_symmetri(b, node->m_nEquation[p], node->m_dYueShu[p], m_aBuf1.data(), m_nEquation,
                              m_aBlockEnd.data(), m_aDiag.data(), m_aTop.data(), cases, m_aLoad.data());
    if (fp && !WriteBlock(fp, b, m_nBlockSize, m_aBuf1.data())) return 0;
  }
  return 1;
}

// ---- solution -------------------------------------------------------------------------------
int CFemBase::Solve_One_Block() {
  // The whole matrix stays in m_aBuf1, so no file is involved. Factorisation overwrites that
  // buffer, and the back substitution then uses it with the pivots on all load cases at once.
  if (!Form_Stiff(nullptr)) return tell_error(201, "形成刚度阵时出错 !"), 0;
  if (!Form_Load()) return tell_error(201, "形成荷载向量时出错 !"), 0;
  if (!Deal_Gived_Disp(nullptr)) return tell_error(201, "处理节点已知位移时出错 !"), 0;
  tri_symmetri_one_block(m_aBuf1.data(), m_nEquation, m_aBlockEnd.data(), m_aDiag.data(), m_aTop.data(),
                         m_aPivot.data());
  back_symmetri_one_block(m_aBuf1.data(), m_nEquation, m_aBlockEnd.data(), m_aDiag.data(), m_aTop.data(),
                          m_aPivot.data(), std::max(m_nLoadCaseNum, 1), m_aLoad.data());
  return 1;
}

namespace {

// A block file of its own for every solution: created exclusively in the
// system temp folder (never a fixed or caller-steered path) and unlinked at
// once, so it disappears however the solution ends.
FILE* OpenBlockFile(std::string& name) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  if (ec) dir = "/tmp";
  std::string pattern = (dir / "meshx_blocks_XXXXXX").string();
  // mkstemp writes the chosen name into its argument, so it needs a writable copy that ends in a
  // zero.
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  const int fd = mkstemp(buf.data());
  if (fd < 0) return nullptr;
  name = buf.data();
  FILE* fp = fdopen(fd, "w+b");
  if (!fp) {
    // No FILE owns the descriptor at this point, so it has to be closed by hand.
    close(fd);
    std::remove(name.c_str());
    return nullptr;
  }
  // An unlinked file stays usable through fp until it is closed; from here on the name serves only
  // for messages.
  std::remove(name.c_str());
  return fp;
}

}  // namespace

int CFemBase::Solve_Muti_Block() {
  std::string name;
  FILE* fp = OpenBlockFile(name);
  m_strLastTempFile = name;
  if (!fp) return tell_error1(201, "创建分块刚度阵文件时出错，文件名为：%s !", name.c_str()), 0;
  int ok = 0;
  const int cases = std::max(m_nLoadCaseNum, 1);
  // The chain stops at the first step that fails, reports it and still reaches the fclose below,
  // which also frees the disk space.
  if (!Form_Stiff(fp)) tell_error(201, "形成刚度阵时出错 !");
  else if (!Form_Load()) tell_error(201, "形成荷载向量时出错 !");
  else if (!Deal_Gived_Disp(fp)) tell_error(201, "处理节点已知位移时出错 !");
  else if (!tri_symmetri(fp, m_nBlock, m_nEquation, m_nBlockSize, m_aBlockEnd.data(), m_aDiag.data(), m_aTop.data(),
                         m_aLow.data(), m_aFirst.data(), m_aPivot.data(), m_aBuf1.data(), m_aBuf2.data()))
    tell_error(201, "三角分解时出错 !");
  else if (!back_symmetri(fp, m_nBlock, m_nEquation, m_nBlockSize, m_aBlockEnd.data(), m_aDiag.data(),
                          m_aTop.data(), m_aLow.data(), m_aFirst.data(), m_aPivot.data(), cases, m_aLoad.data(),
                          m_aBuf1.data()))
    tell_error(201, "回代时出错 !");
  else
    ok = 1;
  std::fclose(fp);
  return ok;
}

int CFemBase::Calculate() {
  m_bSolved = false;
  m_nSolveStatus = FEM_SOLVE_NONE;
  m_nSingularEquation = 0;
  // Prepare runs only when the data check passes. m_bSparse and m_nBlock, which choose the solver
  // below, are valid only after it.
  if (!CheckData() || !Prepare()) {
    m_nSolveStatus = FEM_SOLVE_FAILED;
    return 0;
  }
  const int ok = m_bSparse ? Solve_Sparse() : m_nBlock < 2 ? Solve_One_Block() : Solve_Muti_Block();
  if (!ok) {
    m_nSolveStatus = FEM_SOLVE_FAILED;
    return 0;
  }
  // A singular matrix also returns 0 but keeps its own status, so callers can tell it from a
  // failed run.
  if (m_nSolveStatus == FEM_SOLVE_SINGULAR) return 0;
  m_bSolved = true;
  return 1;
}

int CFemBase::Out_ErrorU_Msg(int e, double* pivots) {
  // Finds the node behind equation e. Slaves share their master's number, so the first holder in
  // node order is named. Returns 0 when no node has this equation.
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < m_nFreedom; ++p)
      if (node->m_nEquation[p] == e) {
        char line[512];
        std::string text = "\n\n警告：\n\n";
        std::snprintf(line, sizeof line, "    三角分解时，结构总刚矩阵对角元U[%d]=%e，原因是约束\n", e, pivots[e]);
        text += line;
        text += "施加不足或结构不稳定，计算将继续进行，但结果有可能出现误差。\n\n";
        text += "    请按下列步骤检查：\n\n";
        text += "    1.请仔细阅读“技术条件”中有关约束与可动体系的章节。\n";
        const int kind = m_nFreedomMap[p];
        std::snprintf(line, sizeof line, "    2.请检查节点(%.3f %.3f %.3f)的第%d个自由度(%s)是否未被约束。\n", node->m_dX,
                      node->m_dY, node->m_dZ, p + 1, kind >= 0 && kind < 6 ? kFreedomName[kind] : "?");
        text += line;
        text += "    3.请检查结构是否为可动体系。\n";
        tell_error1(201, "%s", text.c_str());
        return 1;
      }
  return 0;
}
