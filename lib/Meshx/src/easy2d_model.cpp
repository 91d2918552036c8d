// Construction, clearing and the FemEasy2D text of the easy 2D model.
#include <limits>
#include <memory>
#include <string>

#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "meshx/easy2d_model.h"

namespace {

// The first line of the file; a comment to the record reader, the identifier to LoadData.
constexpr const char* kFileTag = "##Varnoth有限元内部数据文件";

// Lines are read whole, however long: a domain of many boundary lines or a
// member of many holes writes a list line of any length, and a reader with a
// fixed buffer would take its tail for the next record. Comment lines and
// blank lines (a domain without line ids writes one) are passed over.
bool ReadRecord(FILE* fp, std::string& line) {
  for (;;) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::fgetc(fp)) != EOF) {
      any = true;
      if (c == '\n') break;
      if (c != '\r') line.push_back(static_cast<char>(c));
    }
    if (!any) return false;
    if (line.compare(0, 2, "##") == 0) continue;
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    return true;
  }
}

template <class T>
void DeleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
  list.clear();
}

// Hands every object of `from` over to `to`, after what `to` holds.
template <class T>
void MoveAll(std::vector<T*>& from, std::vector<T*>& to) {
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

template <class T>
int SaveList(FILE* fp, const std::vector<T*>& list) {
  for (T* p : list)
    if (!p->SaveData(fp)) return 0;
  return 1;
}

// One record of a known number of fields: a record that is missing, or that
// lacks a field the writer always writes, means the file cannot be read.
template <class... A>
bool ReadFields(FILE* fp, const char* fmt, A*... targets) {
  std::string s;
  return ReadRecord(fp, s) && vsscanf(s.c_str(), fmt, targets...) == static_cast<int>(sizeof...(A));
}

// Bytes from the stream's position to its end; a stream of unknown length gives
// the largest count, so the records themselves end the reading.
long long BytesLeft(FILE* fp) {
  const long pos = std::ftell(fp);
  if (pos < 0 || std::fseek(fp, 0, SEEK_END) != 0) return std::numeric_limits<long long>::max();
  const long end = std::ftell(fp);
  std::fseek(fp, pos, SEEK_SET);
  return end < pos ? 0 : end - pos;
}

// A count of records or list values the rest of the stream can hold: every one
// takes at least a digit and a separator. A small count is let through unmeasured
// (measuring moves the stream); its records, if missing, end the reading soon enough.
bool CountFits(FILE* fp, int count) {
  if (count < 0) return false;
  return count <= 4096 || count <= BytesLeft(fp) / 2;
}

// A list line of `count` values of one kind.
template <class T>
bool ReadValues(FILE* fp, int count, const char* fmt, std::vector<T>& out) {
  if (count == 0) return true;
  std::string s;
  if (!CountFits(fp, count) || !ReadRecord(fp, s)) return false;
  sscanf_next_begin();
  for (int i = 0; i < count; ++i) {
    T v{};
    if (!sscanf_next(s.c_str(), fmt, &v)) return false;
    out.push_back(v);
  }
  return true;
}

// Reads `count` objects of one kind and appends them; an object is kept only
// when its whole record (and what it owns) has been read.
template <class T>
bool LoadList(FILE* fp, int count, std::vector<T*>& list) {
  if (!CountFits(fp, count)) return false;
  for (int i = 0; i < count; ++i) {
    auto p = std::make_unique<T>();
    if (!p->LoadData(fp)) {
      p->Clear();
      return false;
    }
    list.push_back(p.release());
  }
  return true;
}

}  // namespace

// ---- loads ---------------------------------------------------------------------------------
int CJsNodeLoad::Init() {
  CJsObj::Init();
  m_nGongKuangHao = 0;
  m_fP[0] = m_fP[1] = m_fP[2] = 0;
  return 1;
}

int CJsNodeLoad::LoadData(FILE* fp) {
  if (!fp) return 0;
  return ReadFields(fp, "%d,%d,%d,%g,%g,%g,\n", &m_dwTmp, &m_nID, &m_nGongKuangHao, &m_fP[0], &m_fP[1], &m_fP[2]) ? 1 : 0;
}

int CJsNodeLoad::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,\t%d,\t%g,%g,%g,\n", static_cast<int>(m_dwTmp), m_nID, m_nGongKuangHao, m_fP[0], m_fP[1],
               m_fP[2]);
  return 1;
}

int CJsLineLoad::Init() {
  CJsObj::Init();
  m_nGongKuangHao = 0, m_nType = 0;
  for (double& p : m_fP) p = 0;
  return 1;
}

int CJsLineLoad::LoadData(FILE* fp) {
  if (!fp) return 0;
  return ReadFields(fp, "%d,%d,%d,%d,%g,%g,%g,%g\n", &m_dwTmp, &m_nID, &m_nGongKuangHao, &m_nType, &m_fP[1], &m_fP[2],
                    &m_fP[3], &m_fP[4])
             ? 1
             : 0;
}

int CJsLineLoad::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,\t%d,%d,\t%g,%g,%g,%g\n", static_cast<int>(m_dwTmp), m_nID, m_nGongKuangHao, m_nType,
               m_fP[1], m_fP[2], m_fP[3], m_fP[4]);
  return 1;
}

int CJsMianLoad::Init() {
  CJsObj::Init();
  m_pHostNode = nullptr, m_pHostLineGJ = nullptr, m_pHostDomain = nullptr;
  m_nGongKuangHao = 0, m_nLoadType = 0, m_fQ = 0, m_nHostID = 0, m_nDaoHeType = -1;
  return 1;
}

int CJsMianLoad::LoadData(FILE* fp) {
  if (!fp) return 0;
  return ReadFields(fp, "%d,%d,%d,%d,%g,%d,%d\n", &m_dwTmp, &m_nID, &m_nGongKuangHao, &m_nLoadType, &m_fQ, &m_nHostID,
                    &m_nDaoHeType)
             ? 1
             : 0;
}

int CJsMianLoad::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,%d,%d,%g,%d,%d\n", static_cast<int>(m_dwTmp), m_nID, m_nGongKuangHao, m_nLoadType, m_fQ,
               m_nHostID, m_nDaoHeType);
  return 1;
}

// ---- nodes, lines, domains -----------------------------------------------------------------
int CJsNode::Clear() {
  DeleteAll(m_cLoad);
  return 1;
}

int CJsNode::Init() {
  CJsObj::Init();
  m_fx = m_fy = m_fAngle = 0;
  for (int i = 0; i < 3; ++i) m_eYS[i] = 0, m_fYSValue[i] = 0;
  return 1;
}

int CJsNode::LoadData(FILE* fp) {
  if (!fp) return 0;
  int n = 0;
  if (!ReadFields(fp, "%d,%d,%g,%g,%g,%d,%d,%d,%g,%g,%g,%d\n", &m_dwTmp, &m_nID, &m_fx, &m_fy, &m_fAngle, &m_eYS[0],
                  &m_eYS[1], &m_eYS[2], &m_fYSValue[0], &m_fYSValue[1], &m_fYSValue[2], &n))
    return 0;
  return LoadList(fp, n, m_cLoad) ? 1 : 0;
}

int CJsNode::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,\t%g,%g,%g,\t%d,%d,%d,\t%g,%g,%g,\t%d\n", static_cast<int>(m_dwTmp), m_nID, m_fx, m_fy,
               m_fAngle, m_eYS[0], m_eYS[1], m_eYS[2], m_fYSValue[0], m_fYSValue[1], m_fYSValue[2],
               static_cast<int>(m_cLoad.size()));
  return SaveList(fp, m_cLoad);
}

int CJsLine::Clear() {
  m_cFixedDivPoint.clear();
  return 1;
}

int CJsLine::Init() {
  CJsObj::Init();
  m_pNode[0] = m_pNode[1] = nullptr;
  m_nNodeID[0] = m_nNodeID[1] = 0;
  m_bArc = 0, m_fxc = m_fyc = 0, m_fDivLen = 0;
  for (int i = 0; i < 3; ++i) m_eYS[i] = 0, m_fYSValue[i] = 0;
  return 1;
}

int CJsLine::LoadData(FILE* fp) {
  if (!fp) return 0;
  int n = 0;
  if (!ReadFields(fp, "%d,%d,%d,%d,%d,%g,%g,%g,%d,%d,%d,%g,%g,%g,%d,\n", &m_dwTmp, &m_nID, &m_nNodeID[0],
                  &m_nNodeID[1], &m_bArc, &m_fxc, &m_fyc, &m_fDivLen, &m_eYS[0], &m_eYS[1], &m_eYS[2], &m_fYSValue[0],
                  &m_fYSValue[1], &m_fYSValue[2], &n))
    return 0;
  return ReadValues(fp, n, "%g,", m_cFixedDivPoint) ? 1 : 0;
}

int CJsLine::SaveData(FILE* fp) {
  if (!fp) return 0;
  const int n = static_cast<int>(m_cFixedDivPoint.size());
  std::fprintf(fp, "%d,%d,\t%d,%d,%d,\t%g,%g,\t%g,\t%d,%d,%d,\t%g,%g,%g,%d\n", static_cast<int>(m_dwTmp), m_nID,
               m_nNodeID[0], m_nNodeID[1], m_bArc, m_fxc, m_fyc, m_fDivLen, m_eYS[0], m_eYS[1], m_eYS[2],
               m_fYSValue[0], m_fYSValue[1], m_fYSValue[2], n);
  if (n > 0) {
    for (double t : m_cFixedDivPoint) std::fprintf(fp, "%g,\t", t);
    std::fprintf(fp, "\n");
  }
  return 1;
}

int CJsDomain::Clear() {
  m_cLine.clear();
  m_cLineID.clear();
  m_cNode.clear();
  return 1;
}

int CJsDomain::LoadData(FILE* fp) {
  if (!fp) return 0;
  int n = 0;
  if (!ReadFields(fp, "%d,%d,%d\n", &m_dwTmp, &m_nID, &n)) return 0;
  return ReadValues(fp, n, "%d,", m_cLineID) ? 1 : 0;
}

int CJsDomain::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,\t%d\n", static_cast<int>(m_dwTmp), m_nID, static_cast<int>(m_cLineID.size()));
  for (int id : m_cLineID) std::fprintf(fp, "%d,\t", id);
  std::fprintf(fp, "\n");
  return 1;
}

// ---- members -------------------------------------------------------------------------------
int CJsLineGouJian::Clear() {
  DeleteAll(m_cLoad);
  m_cFemEle.clear();
  return 1;
}

int CJsLineGouJian::Init() {
  CJsObj::Init();
  m_pJsLine = nullptr;
  m_nJsLineID = 0, m_bVirtual = 0, m_bJiao[0] = m_bJiao[1] = 0;
  m_fE = m_fIy = m_fIt = m_fG = m_fFai = m_fB = m_fK = m_fMju = m_fA = m_fIz = m_fGama = 0;
  return 1;
}

int CJsLineGouJian::LoadData(FILE* fp) {
  if (!fp) return 0;
  int n = 0;
  if (!ReadFields(fp, "%d,%d,%d,%d,%d,%d,%g,%g,%g,%g,%g,%g,%g,%g,%g,%g,%d,%g\n", &m_dwTmp, &m_nID, &m_nJsLineID,
                  &m_bVirtual, &m_bJiao[0], &m_bJiao[1], &m_fE, &m_fIy, &m_fIt, &m_fG, &m_fFai, &m_fB, &m_fK, &m_fMju,
                  &m_fA, &m_fIz, &n, &m_fGama))
    return 0;
  return LoadList(fp, n, m_cLoad) ? 1 : 0;
}

int CJsLineGouJian::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,\t%d,%d,%d,%d,\t%g,%g,%g,\t%g,%g,%g,\t%g,%g,%g,%g,\t%d,%g\n", static_cast<int>(m_dwTmp),
               m_nID, m_nJsLineID, m_bVirtual, m_bJiao[0], m_bJiao[1], m_fE, m_fIy, m_fIt, m_fG, m_fFai, m_fB, m_fK,
               m_fMju, m_fA, m_fIz, static_cast<int>(m_cLoad.size()), m_fGama);
  for (CJsLineLoad* load : m_cLoad) {
    std::fprintf(fp, "##CJsLineLoad: m_dwTmp,m_nID, m_nGongKuangHao,m_nType, m_fP[1,2,3,4]\n");
    if (!load->SaveData(fp)) return 0;
  }
  return 1;
}

int CJsMianGouJian::Clear() {
  m_cHole.clear();
  m_cHoleID.clear();
  DeleteAll(m_cLoad);
  m_cFemEle.clear();
  return 1;
}

int CJsMianGouJian::Init() {
  CJsObj::Init();
  m_pDomain = nullptr;
  m_nDomainID = 0, m_bVirtual = 0;
  m_fE = m_fMju = m_fK = m_fThick = m_fGama = 0;
  return 1;
}

int CJsMianGouJian::LoadData(FILE* fp) {
  if (!fp) return 0;
  int nHole = 0, nLoad = 0;
  if (!ReadFields(fp, "%d,%d,%d,%d,%g,%g,%g,%g,%d,%d,%g\n", &m_dwTmp, &m_nID, &m_nDomainID, &nHole, &m_fE, &m_fMju,
                  &m_fK, &m_fThick, &nLoad, &m_bVirtual, &m_fGama))
    return 0;
  return ReadValues(fp, nHole, "%d,", m_cHoleID) && LoadList(fp, nLoad, m_cLoad) ? 1 : 0;
}

int CJsMianGouJian::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,%d,%d,%g,%g,%g,%g,%d, %d,%g\n", static_cast<int>(m_dwTmp), m_nID, m_nDomainID,
               static_cast<int>(m_cHoleID.size()), m_fE, m_fMju, m_fK, m_fThick, static_cast<int>(m_cLoad.size()),
               m_bVirtual, m_fGama);
  if (!m_cHoleID.empty()) {
    for (int id : m_cHoleID) std::fprintf(fp, "%d,", id);
    std::fprintf(fp, "\n");
  }
  std::fprintf(fp, "##m_dwTmp, m_nID, m_nGongKuangHao, m_nLoadType,m_fQ, m_nHostID, m_nDaoHeType\n");
  return SaveList(fp, m_cLoad);
}

// ---- the model -----------------------------------------------------------------------------
int CFemDataEasy2D::Init() {
  m_nDivType = 0, m_eEleType3 = 60, m_eEleType4 = 130, m_nGauss = 0, m_nHammer = 0;
  return 1;
}

int CFemDataEasy2D::Clear() {
  DeleteAll(m_cNode);
  DeleteAll(m_cLine);
  DeleteAll(m_cDomain);
  DeleteAll(m_cLineGJ);
  DeleteAll(m_cMianGJ);
  return 1;
}

int CFemDataEasy2D::FemClear() {
  for (CJsLineGouJian* m : m_cLineGJ) m->m_cFemEle.clear();
  for (CJsMianGouJian* m : m_cMianGJ) m->m_cFemEle.clear();
  return 1;
}

int CFemDataEasy2D::LoadData(FILE* fp) {
  if (!fp) return 0;
  // The file is read whole into a fresh model and joins this one only when every
  // record was there: a damaged or foreign file leaves the model as it was.
  std::string head;
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') head.push_back(static_cast<char>(c));
  if (head.compare(0, 3, "\xEF\xBB\xBF") == 0) head.erase(0, 3);
  while (!head.empty() && (head.back() == '\r' || head.back() == ' ' || head.back() == '\t')) head.pop_back();
  if (enc::StoredToUtf8(head) != kFileTag) return 0;
  CFemDataEasy2D read;
  int n[5] = {0, 0, 0, 0, 0};
  if (!ReadFields(fp, "%d,%d,%d,%d,%d\n", &read.m_nDivType, &read.m_eEleType3, &read.m_eEleType4, &read.m_nGauss,
                  &read.m_nHammer) ||
      !ReadFields(fp, "%d,%d,%d,%d,%d\n", &n[0], &n[1], &n[2], &n[3], &n[4]) || !LoadList(fp, n[0], read.m_cNode) ||
      !LoadList(fp, n[1], read.m_cLine) || !LoadList(fp, n[2], read.m_cDomain) ||
      !LoadList(fp, n[3], read.m_cLineGJ) || !LoadList(fp, n[4], read.m_cMianGJ))
    return 0;
  m_nDivType = read.m_nDivType, m_eEleType3 = read.m_eEleType3, m_eEleType4 = read.m_eEleType4;
  m_nGauss = read.m_nGauss, m_nHammer = read.m_nHammer;
  // The file's objects go after those held: callers that build one model from
  // several files rely on it, and a caller that wants a fresh model clears first.
  MoveAll(read.m_cNode, m_cNode), MoveAll(read.m_cLine, m_cLine), MoveAll(read.m_cDomain, m_cDomain);
  MoveAll(read.m_cLineGJ, m_cLineGJ), MoveAll(read.m_cMianGJ, m_cMianGJ);
  return 1;
}

int CFemDataEasy2D::SaveData(FILE* fp) {
  if (!fp) return 0;
  // The one line that carries text is stored in GBK, as every data file.
  fprintf_stored(fp, "%s\n", kFileTag);
  std::fprintf(fp, "##m_nDivType m_eEleType3 m_eEleType4 m_nGauss m_nHammer\n");
  std::fprintf(fp, "%d, \t%d, \t%d, \t%d, \t%d \n", m_nDivType, m_eEleType3, m_eEleType4, m_nGauss, m_nHammer);
  std::fprintf(fp, "##nNode nLine nDomain nLineGj nMianGj\n");
  std::fprintf(fp, "%d, \t%d, \t%d, \t%d, \t%d, \n", static_cast<int>(m_cNode.size()),
               static_cast<int>(m_cLine.size()), static_cast<int>(m_cDomain.size()),
               static_cast<int>(m_cLineGJ.size()), static_cast<int>(m_cMianGJ.size()));
  std::fprintf(fp, "##CJsNodeLoad: m_dwTmp,m_nID, m_nGongKuangHao, m_fP[1,2,3]\n");
  std::fprintf(fp,
               "##CJsNode: m_dwTmp,m_nID,m_fx, m_fy, m_fAnglem_eYS[0,1,2], m_fYSValue[0,1,2], m_cLoad.GetSize\n");
  if (!SaveList(fp, m_cNode)) return 0;
  std::fprintf(fp,
               "##CJsLine m_dwTmp, m_nID, m_nNodeID[0,1], m_bArc, m_fxc, m_fyc,m_fDivLen,m_eYS[0,1,2],"
               "m_fYSValue[0,1,2], m_cFixedDivPoint \n");
  if (!SaveList(fp, m_cLine)) return 0;
  std::fprintf(fp, "##m_cDomain: m_dwTmp, m_nID,   m_cLineID\n");
  if (!SaveList(fp, m_cDomain)) return 0;
  std::fprintf(fp,
               "##m_cLineGJ:m_dwTmp, m_nID,m_nJsLineID, m_bVirtual, m_bJiao[0,1], m_fE,  m_fIy,  m_fIt, m_fG,  "
               "m_fFai,  m_fB,  m_fK,m_fMju,\t  m_fA,  m_fIz,  m_cLoad, m_fGama \n");
  if (!SaveList(fp, m_cLineGJ)) return 0;
  std::fprintf(fp,
               "##m_cMianGJ:m_dwTmp, m_nID,m_nDomainID,  nHole, m_fE,m_fMju,   m_fK, m_fThick, m_cLoad, "
               "m_bVirtual, m_fGama\n");
  return SaveList(fp, m_cMianGJ);
}
