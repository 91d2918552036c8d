#include "meshx/fem_object.h"

#include <bit>
#include <cstring>

#include "drawkit3d/messages.h"

static_assert(std::endian::native == std::endian::little, "the model file is little-endian");

int FemRead(FILE* fp, void* data, size_t bytes) { return fp && std::fread(data, 1, bytes, fp) == bytes ? 1 : 0; }
int FemWrite(FILE* fp, const void* data, size_t bytes) {
  return fp && std::fwrite(data, 1, bytes, fp) == bytes ? 1 : 0;
}

FEM_OBJ_TYPE GetNextType(FILE* fp) {
  int32_t type = FEM_OBJ_NONE;
  const long at = std::ftell(fp);
  if (!FemRead(fp, type)) type = FEM_OBJ_NONE;
  std::fseek(fp, at, SEEK_SET);
  return static_cast<FEM_OBJ_TYPE>(type);
}

int SetBiaoShi(FILE* fp, const char* text) {
  char block[100] = {};
  std::strncpy(block, text ? text : "", 99);
  return FemWrite(fp, block, sizeof block);
}

int CheckBiaoShi(FILE* fp, const char* text) {
  char block[101] = {};
  const int got = FemRead(fp, block, 100);
  const char* want = text ? text : "";
  if (got && std::strncmp(block, want, std::strlen(want)) == 0) return 1;
  tell_error1(201, "文件标识符不对应\n 本文件：%s\n 要  求：%s", block, want);
  return 0;
}

// ---- CFemObject -------------------------------------------------------------
int CFemObject::LoadBase(FILE* fp) { return FemRead(fp, m_nType) && FemRead(fp, m_nID); }
int CFemObject::SaveBase(FILE* fp) { return FemWrite(fp, m_nType) && FemWrite(fp, m_nID); }

// ---- CFemCoordinate -----------------------------------------------------------
CFemCoordinate::CFemCoordinate(double precession, double nutation, double spin) {
  m_nType = FEM_COORDINATE;
  m_dAngle[0] = precession;
  m_dAngle[1] = nutation;
  m_dAngle[2] = spin;
}
int CFemCoordinate::LoadData(FILE* fp) { return LoadBase(fp) && FemRead(fp, m_dAngle); }
int CFemCoordinate::SaveData(FILE* fp) { return SaveBase(fp) && FemWrite(fp, m_dAngle); }

// ---- CFemNodeLoad ----------------------------------------------------------------
int CFemNodeLoad::LoadData(FILE* fp) { return LoadBase(fp) && FemRead(fp, m_nLoadCase) && FemRead(fp, m_dLoad); }
int CFemNodeLoad::SaveData(FILE* fp) { return SaveBase(fp) && FemWrite(fp, m_nLoadCase) && FemWrite(fp, m_dLoad); }
int CFemNodeLoad::GetLoadFenLiang(double* out6) {
  std::memcpy(out6, m_dLoad, sizeof m_dLoad);
  return 1;
}

// ---- CFemEleLoad --------------------------------------------------------------------
int CFemEleLoad::LoadBase(FILE* fp) { return CFemObject::LoadBase(fp) && FemRead(fp, m_nLoadCase); }
int CFemEleLoad::SaveBase(FILE* fp) { return CFemObject::SaveBase(fp) && FemWrite(fp, m_nLoadCase); }

// ---- CFemNode ---------------------------------------------------------------------------
CFemNode::CFemNode(int8_t freedoms) : m_nFreedom(freedoms) { m_nType = FEM_NODE; }
CFemNode::~CFemNode() {
  for (CFemNodeLoad* l : m_aLoad) delete l;
}

int CFemNode::LoadData(FILE* fp) {
  int32_t count = 0;
  if (!(LoadBase(fp) && FemRead(fp, m_nNumber) && FemRead(fp, m_nFreedom) && FemRead(fp, m_nCoordinate) &&
        FemRead(fp, m_dX) && FemRead(fp, m_dY) && FemRead(fp, m_dZ) && FemRead(fp, m_nYueShu) &&
        FemRead(fp, m_dYueShu) && FemRead(fp, m_nEquation) && FemRead(fp, m_dDisp) && FemRead(fp, count)))
    return 0;
  if (m_nType != FEM_NODE || m_nFreedom < 1 || m_nFreedom > 6 || count < 0 || count > kFemMaxRecordCount) return 0;
  for (int i = 0; i < count; ++i) {
    if (GetNextType(fp) != FEM_NODE_LOAD) return 0;
    auto* load = new CFemNodeLoad;
    m_aLoad.push_back(load);
    if (!load->LoadData(fp)) return 0;
  }
  return 1;
}

int CFemNode::SaveData(FILE* fp) {
  const int32_t count = static_cast<int32_t>(m_aLoad.size());
  if (!(SaveBase(fp) && FemWrite(fp, m_nNumber) && FemWrite(fp, m_nFreedom) && FemWrite(fp, m_nCoordinate) &&
        FemWrite(fp, m_dX) && FemWrite(fp, m_dY) && FemWrite(fp, m_dZ) && FemWrite(fp, m_nYueShu) &&
        FemWrite(fp, m_dYueShu) && FemWrite(fp, m_nEquation) && FemWrite(fp, m_dDisp) && FemWrite(fp, count)))
    return 0;
  for (CFemNodeLoad* l : m_aLoad)
    if (!l->SaveData(fp)) return 0;
  return 1;
}

int CFemNode::IsZhiZuo() {
  for (int i = 0; i < m_nFreedom; ++i)
    if (m_nYueShu[i] != FEM_YUESHU_FREE) return 1;
  return 0;
}

int CFemNode::AddYueShu(int position, int kind, double value) {
  if (position < 0 || position >= m_nFreedom || kind <= m_nYueShu[position]) return 0;
  m_nYueShu[position] = kind;
  m_dYueShu[position] = value;
  return 1;
}

CFemNodeLoad* CFemNode::AddLoad(int loadCase, const double* components6) {
  auto* load = new CFemNodeLoad;
  load->m_nLoadCase = static_cast<int16_t>(loadCase);
  for (int i = 0; i < 6; ++i) load->m_dLoad[i] = components6[i];
  m_aLoad.push_back(load);
  return load;
}

// ---- CFemElement ------------------------------------------------------------------------------
CFemElement::~CFemElement() {
  for (CFemEleLoad* l : m_aLoad) delete l;
}

int CFemElement::LoadBase(FILE* fp) { return CFemObject::LoadBase(fp) && FemRead(fp, m_nNumber); }
int CFemElement::SaveBase(FILE* fp) { return CFemObject::SaveBase(fp) && FemWrite(fp, m_nNumber); }

double CFemElement::GetMaxDisp() { return 0; }
double CFemElement::GetMaxJiZhongLi() { return 0; }
double CFemElement::GetMaxFenBuLi() { return 0; }
double CFemElement::GetMaxNeiLi(int) { return 0; }

int CFemElement::GetNodeFreeNum() { return 6; }
int CFemElement::GetNodeFreeMap(int* kinds) {
  for (int i = 0; i < 6; ++i) kinds[i] = i;
  return 1;
}
int CFemElement::GetNumFreedom() { return static_cast<int>(m_aNode.size()) * GetNodeFreeNum(); }

int CFemElement::LinkNode(const CFemNode* node) const {
  for (size_t i = 0; i < m_aNode.size(); ++i)
    if (m_aNode[i] == node) return static_cast<int>(i);
  return -1;
}

int CFemElement::Get_ijk_fr(int* eq, int modelCount, const int* modelMap) {
  const int nf = GetNodeFreeNum();
  int kinds[6];
  GetNodeFreeMap(kinds);
  int k = 0;
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < nf; ++p) {
      int e = -1;
      for (int q = 0; q < modelCount; ++q)
        if (modelMap[q] == kinds[p]) {
          e = node->m_nEquation[q];
          break;
        }
      eq[k++] = e;
    }
  return k;
}

int CFemElement::GetGlobalDisp(double* u) {
  const int nf = GetNodeFreeNum();
  int k = 0;
  for (CFemNode* node : m_aNode)
    for (int p = 0; p < nf; ++p) u[k++] = node->m_dDisp[p];
  return 1;
}

int CFemElement::GetUe(double* ue) {
  const int N = GetNumFreedom();
  std::vector<double> U(N), L(static_cast<size_t>(N) * N);
  GetGlobalDisp(U.data());
  if (!GetEleLamda(L.data())) {
    std::memcpy(ue, U.data(), sizeof(double) * N);
    return 1;
  }
  for (int i = 0; i < N; ++i) {
    double s = 0;
    for (int j = 0; j < N; ++j) s += L[static_cast<size_t>(i) * N + j] * U[j];
    ue[i] = s;
  }
  return 1;
}

double CFemElement::LoadFactor(int loadCase) const {
  if (loadCase < 1 || loadCase > static_cast<int>(m_aLoadFactor.size())) return 0;
  return m_aLoadFactor[static_cast<size_t>(loadCase) - 1];
}

int CFemElement::GetJieDianLi(double* f) {
  const int N = GetNumFreedom();
  std::vector<double> ue(N), k(static_cast<size_t>(N) * N), g(N), L(static_cast<size_t>(N) * N), r(N);
  GetUe(ue.data());
  GetEleStiff(k.data());
  for (int i = 0; i < N; ++i) {
    double s = 0;
    for (int j = 0; j < N; ++j) s += k[static_cast<size_t>(i) * N + j] * ue[j];
    r[i] = s;
  }
  for (CFemEleLoad* load : m_aLoad) {
    std::fill(g.begin(), g.end(), 0.0);
    load->GetEquLoad(this, g.data());
    const double c = LoadFactor(load->m_nLoadCase);
    for (int i = 0; i < N; ++i) r[i] -= c * g[i];
  }
  if (!GetEleLamda(L.data())) {
    std::memcpy(f, r.data(), sizeof(double) * N);
    return 1;
  }
  for (int i = 0; i < N; ++i) {
    double s = 0;
    for (int j = 0; j < N; ++j) s += L[static_cast<size_t>(j) * N + i] * r[j];
    f[i] = s;
  }
  return 1;
}

CFemEleLoad* CFemElement::AddLoad(CFemEleLoad* load) {
  m_aLoad.push_back(load);
  return load;
}

int CFemElement::SaveLoads(FILE* fp) {
  const int32_t count = static_cast<int32_t>(m_aLoad.size());
  if (!FemWrite(fp, count)) return 0;
  for (CFemEleLoad* l : m_aLoad)
    if (!l->SaveData(fp)) return 0;
  return 1;
}

int CFemElement::LoadLoads(FILE* fp, CFemEleLoad* (*make)(int type)) {
  int32_t count = 0;
  if (!FemRead(fp, count) || count < 0 || count > kFemMaxRecordCount) return 0;
  for (int i = 0; i < count; ++i) {
    CFemEleLoad* load = make ? make(GetNextType(fp)) : nullptr;
    if (!load) return 0;
    m_aLoad.push_back(load);
    if (!load->LoadData(fp)) return 0;
  }
  return 1;
}

int CFemElement::SaveNodeNumbers(FILE* fp, int count) {
  m_aNodeNumber.resize(count, 0);
  for (int i = 0; i < count; ++i)
    if (!FemWrite(fp, m_aNodeNumber[i])) return 0;
  return 1;
}

int CFemElement::LoadNodeNumbers(FILE* fp, int count) {
  m_aNodeNumber.assign(count, 0);
  for (int i = 0; i < count; ++i)
    if (!FemRead(fp, m_aNodeNumber[i])) return 0;
  return 1;
}

// ---- CFemZhuCongGuanXi --------------------------------------------------------------------------
int CFemZhuCongGuanXi::LoadData(FILE* fp) {
  int32_t s = 0;
  if (!(LoadBase(fp) && FemRead(fp, m_nMaster) && FemRead(fp, m_nCount) && FemRead(fp, m_nFreedom) &&
        FemRead(fp, s)))
    return 0;
  if (s < 0 || s > kFemMaxRecordCount) return 0;
  m_aSlave.assign(s, 0);
  for (int i = 0; i < s; ++i)
    if (!FemRead(fp, m_aSlave[i])) return 0;
  return 1;
}

int CFemZhuCongGuanXi::SaveData(FILE* fp) {
  const int32_t s = static_cast<int32_t>(m_aSlave.size());
  if (!(SaveBase(fp) && FemWrite(fp, m_nMaster) && FemWrite(fp, m_nCount) && FemWrite(fp, m_nFreedom) &&
        FemWrite(fp, s)))
    return 0;
  for (int32_t v : m_aSlave)
    if (!FemWrite(fp, v)) return 0;
  return 1;
}

int CFemZhuCongGuanXi::bInclude_Freedom(int position) const {
  for (int i = 0; i < m_nCount && i < 6; ++i)
    if (m_nFreedom[i] == position) return 1;
  return 0;
}
