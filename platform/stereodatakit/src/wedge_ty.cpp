/*
 * Saves and reloads the stereographic wedge data as comma-separated text, imports lists of
 * structural planes, and converts attitudes between numbers and text such as 180∠10. SaveData and
 * LoadData walk the same sequence of lines, so a change in one needs the same change in the other.
 * Both loaders fill temporaries and hand them over after the last check, so a file that fails
 * leaves the object's data as it was. Plane lists and their attitude texts sit in parallel vectors
 * that must keep the same length and order.
 */
#include "stereodatakit/wedge_ty.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"

namespace {
constexpr int kLine = 290;
constexpr const char kAngle[] = "∠";

// Two decimals, then trailing zeros and a bare point go: 45.5 prints as 45.50 and becomes 45.5,
// 180 prints as 180.00 and becomes 180. The point stops the zero loop, so the zero of 180 itself
// survives.
std::string Trimmed(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

bool ParseNumber(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // The number must use up the whole string, so 45x fails. strtod also accepts inf and nan, which
  // the finite check turns away. out is untouched on failure.
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  out = float(v);
  return true;
}

bool HasFolder(const char* name) {
  return std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, "..") || std::strchr(name, ':');
}

std::string CutName(const std::string& s) {
  if (s.size() <= size_t(SPlaneRecord::kMaxName)) return s;
  // s[n] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx) the cut
  // would split a character, so n moves back to that character's first byte and the whole
  // character goes.
  size_t n = SPlaneRecord::kMaxName;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // whole characters only
  return s.substr(0, n);
}

// Text lines carry one text behind ':' so that an empty text keeps its line.
void PutText(FILE* fp, const std::string& s) { fprintf_stored(fp, ":%s\n", s.c_str()); }
}  // namespace

// ------------------------------------------------------------------ attitude

void CZhuanHuan::ToChanZhuang(float dipDir, float dip) {
  m_strText = Trimmed(dipDir) + kAngle + Trimmed(dip);
  m_nValid = 1;
}

int CZhuanHuan::FromChanZhuang(const char* text, float& dipDir, float& dip) {
  // Cleared first, so every refusal below leaves the object marked invalid, while its old text and
  // the caller's two values stay.
  m_nValid = 0;
  if (!text) return 0;
  const std::string s = text;
  // strtod skips leading blanks, so blanks have to be refused here or "180∠ 10" would pass.
  if (s.find_first_of(" \t\r\n") != std::string::npos) return 0;
  const size_t at = s.find(kAngle);
  if (at == std::string::npos) return 0;
  float dd = 0, d = 0;
  // The angle sign takes several bytes in UTF-8, hence strlen and not 1 to step over it.
  if (!ParseNumber(s.substr(0, at), dd) || !ParseNumber(s.substr(at + std::strlen(kAngle)), d)) return 0;
  // 360 is refused because that direction is written 0. A dip of 0 is refused too, as a horizontal
  // plane has no dip direction: 0∠90 passes, 360∠45 and 90∠0 do not.
  if (dd < 0 || dd >= 360.0f || d <= 0 || d > 90.0f) return 0;
  dipDir = dd, dip = d;
  m_strText = s;
  m_nValid = 1;
  return 1;
}

// ------------------------------------------------------------------ names

int CWedge_TY::SetFileName(CString name) {
  // A refused name returns before anything changes, so the previous base name and results remain.
  if (name.IsEmpty() || HasFolder(name.GetString())) return 0;
  m_strBaseName = name;
  ClearResults();
  AddResult("赤平投影图", name + "_CPTY.DXF", name + "_CPTY.RTF");
  // Both results share one text book: the name W1 gives W1_CPTY.DXF and W1_CPTY_JG.DXF, each
  // paired with W1_CPTY.RTF.
  AddResult("计算结果", name + "_CPTY_JG.DXF", name + "_CPTY.RTF");
  return 1;
}

// ------------------------------------------------------------------ data object

CWedge_TYEXT::CWedge_TYEXT() {
  m_Top.fDipDir = 180.0f, m_Top.fDip = 10.0f, m_Top.strName = "坡顶面";
  m_Face.fDipDir = 180.0f, m_Face.fDip = 60.0f, m_Face.strName = "边坡面";
  m_Top.conv.ToChanZhuang(m_Top.fDipDir, m_Top.fDip);
  m_Face.conv.ToChanZhuang(m_Face.fDipDir, m_Face.fDip);
  // With the face and top above, these planes form a valid wedge. They lie symmetrically about
  // 180, so their line of intersection trends 180 and plunges atan(tan 45 · cos 65) = 22.9
  // degrees, between the top's 10 and the face's 60.
  m_PlaneA = {115.0f, 45.0f, 50.0f, 20.0f, "J1"};
  m_PlaneB = {245.0f, 45.0f, 30.0f, 10.0f, "J2"};
  GrowProjPlanes(2);
  m_ProjPlanes[0].fDipDir = m_PlaneA.fDipDir, m_ProjPlanes[0].fDip = m_PlaneA.fDip;
  m_ProjPlanes[1].fDipDir = m_PlaneB.fDipDir, m_ProjPlanes[1].fDip = m_PlaneB.fDip;
  // GrowProjPlanes made its texts from the record's default attitude, so they are written again
  // after the planes are set.
  for (int k = 0; k < 2; ++k) m_ProjConv[k].ToChanZhuang(m_ProjPlanes[k].fDipDir, m_ProjPlanes[k].fDip);
  ResizeStatPlanes(m_nStatCount);
}

void CWedge_TYEXT::ResizeStatPlanes(int n) {
  n = n < 0 ? 0 : n;
  m_StatPlanes.resize(size_t(n));
  m_StatConv.resize(size_t(n));
  // Only entries without a text get one. A text already present survives a resize.
  for (size_t k = 0; k < m_StatConv.size(); ++k)
    if (m_StatConv[k].m_strText.empty()) m_StatConv[k].ToChanZhuang(m_StatPlanes[k].fDipDir, m_StatPlanes[k].fDip);
}

void CWedge_TYEXT::GrowProjPlanes(int n) {
  while (int(m_ProjPlanes.size()) < n) {
    SPlaneRecord r;
    // The number follows the current size, so with two planes stored the next one is named J3.
    r.strName = "J" + std::to_string(m_ProjPlanes.size() + 1);
    m_ProjPlanes.push_back(r);
    CZhuanHuan c;
    c.ToChanZhuang(r.fDipDir, r.fDip);
    m_ProjConv.push_back(c);
  }
}

int CWedge_TYEXT::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kStereoTag);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d\n", m_nKind, m_nBackground, m_nHemisphere, m_bShowNet, m_bSolidScale, m_bWater);
  PutText(fp, m_strDescription);
  std::fprintf(fp, "%d,%f,%f,%d,%f,%f\n", m_ElemA.nKind, m_ElemA.fDipDir, m_ElemA.fDip, m_ElemB.nKind, m_ElemB.fDipDir,
               m_ElemB.fDip);
  std::fprintf(fp, "%f,%f,%f,%d\n", m_fH, m_fGamma, m_fGammaW, m_bHasTop);
  for (const SFaceRecord* f : {&m_Top, &m_Face}) {
    std::fprintf(fp, "%f,%f,%d\n", f->fDipDir, f->fDip, f->conv.m_nValid);
    PutText(fp, f->conv.m_strText);
    PutText(fp, f->strName);
  }
  for (const SWedgePlane* p : {&m_PlaneA, &m_PlaneB}) {
    std::fprintf(fp, "%f,%f,%f,%f\n", p->fDipDir, p->fDip, p->fC, p->fPhi);
    PutText(fp, p->strName);
  }
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", m_nStatMethod, m_nInterval, m_bShowMesh, m_nRoseOrder, m_nContours,
               m_bFill, m_nTablePos, m_nDecimals, m_nInputMethod, m_nMode);
  // Writes the count in use and the stored length separately, because the loader sizes its vectors
  // by the second number. conv must be at least as long as planes, as k runs over planes alone.
  auto list = [&](int count, const std::vector<SPlaneRecord>& planes, const std::vector<CZhuanHuan>& conv) {
    std::fprintf(fp, "%d,%d\n", count, int(planes.size()));
    for (size_t k = 0; k < planes.size(); ++k) {
      std::fprintf(fp, "%d,%f,%f,%d\n", planes[k].nFlag, planes[k].fDipDir, planes[k].fDip, conv[k].m_nValid);
      PutText(fp, conv[k].m_strText);
      PutText(fp, planes[k].strName);
    }
  };
  list(m_nProjCount, m_ProjPlanes, m_ProjConv);
  list(m_nStatCount, m_StatPlanes, m_StatConv);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered output may reach the disk only at this point, so a failed close counts as a failed
  // save.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CWedge_TYEXT::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Everything is read into this copy, and *this is replaced in one assignment at the end.
  CWedge_TYEXT read(*this);
  bool ok = read.CheckBiaoShi(fp, kStereoTag) != 0;
  char buf[kLine];
  auto line = [&](int need, const char* fmt, auto*... v) {
    // ok is sticky: after the first failure the && chain reads no further line, so the calls below
    // need no checks of their own.
    ok = ok && fgets_skip_comment(buf, kLine, fp) && vsscanf(buf, fmt, v...) >= need;
  };
  auto text = [&](std::string& s) {
    if (!ok) return;
    // The leading ':' tells a text line from a numeric one, so a missing text is noticed instead
    // of the next line being taken for it.
    ok = fgets_skip_comment(buf, kLine, fp) && buf[0] == ':';
    if (!ok) return;
    size_t n = std::strlen(buf);
    while (n > 1 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) --n;
    // An empty text is stored as ":" and a newline. Stripping stops at n = 1, and zero characters
    // are copied.
    s.assign(buf + 1, n - 1);
  };
  line(6, "%d,%d,%d,%d,%d,%d", &read.m_nKind, &read.m_nBackground, &read.m_nHemisphere, &read.m_bShowNet,
       &read.m_bSolidScale, &read.m_bWater);
  text(read.m_strDescription);
  line(6, "%d,%f,%f,%d,%f,%f", &read.m_ElemA.nKind, &read.m_ElemA.fDipDir, &read.m_ElemA.fDip, &read.m_ElemB.nKind,
       &read.m_ElemB.fDipDir, &read.m_ElemB.fDip);
  line(4, "%f,%f,%f,%d", &read.m_fH, &read.m_fGamma, &read.m_fGammaW, &read.m_bHasTop);
  for (SFaceRecord* f : {&read.m_Top, &read.m_Face}) {
    line(3, "%f,%f,%d", &f->fDipDir, &f->fDip, &f->conv.m_nValid);
    text(f->conv.m_strText);
    text(f->strName);
  }
  for (SWedgePlane* p : {&read.m_PlaneA, &read.m_PlaneB}) {
    line(4, "%f,%f,%f,%f", &p->fDipDir, &p->fDip, &p->fC, &p->fPhi);
    text(p->strName);
  }
  // The file's mode is parsed so that the line still has to hold ten values, but it goes into a
  // local and is dropped: the object keeps its current mode.
  int mode = read.m_nMode;
  line(10, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &read.m_nStatMethod, &read.m_nInterval, &read.m_bShowMesh,
       &read.m_nRoseOrder, &read.m_nContours, &read.m_bFill, &read.m_nTablePos, &read.m_nDecimals,
       &read.m_nInputMethod, &mode);
  auto list = [&](int& count, int maxCount, std::vector<SPlaneRecord>& planes, std::vector<CZhuanHuan>& conv) {
    int n = 0;
    line(2, "%d,%d", &count, &n);
    // Checked before n sizes the vectors, so a damaged number cannot ask for a negative or huge
    // allocation.
    ok = ok && n >= 0 && n <= maxCount;
    if (!ok) return;
    planes.assign(size_t(n), SPlaneRecord());
    conv.assign(size_t(n), CZhuanHuan());
    for (int k = 0; k < n && ok; ++k) {
      line(4, "%d,%f,%f,%d", &planes[k].nFlag, &planes[k].fDipDir, &planes[k].fDip, &conv[k].m_nValid);
      text(conv[k].m_strText);
      text(planes[k].strName);
      planes[k].strName = CutName(planes[k].strName);
    }
  };
  list(read.m_nProjCount, kMaxProjPlanes, read.m_ProjPlanes, read.m_ProjConv);
  list(read.m_nStatCount, kMaxStatPlanes, read.m_StatPlanes, read.m_StatConv);
  // The item name and the result names stay this object's: a data file must
  // not say where the book and the drawings are written.
  const CString base = m_strBaseName, name = m_strName;
  ok = ok && read.CJsBaseData::LoadData(fp) != 0;
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "赤平极射分析数据文件不完整或已损坏，数据未读入 !");
    return 0;
  }
  read.m_nMode = m_nMode;
  read.ClearResults();
  // Emptied first, so that without a base name the loaded object ends up with no result names.
  // Otherwise SetFileName builds them again from this object's own base.
  read.m_strBaseName.Empty();
  if (!base.IsEmpty()) read.SetFileName(base);
  read.m_strName = name;
  read.SetFileName_(path);
  *this = read;
  return 1;
}

int CWedge_TYEXT::LoadJGMData(const char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  char buf[kLine];
  int n = 0;
  bool ok = fgets_skip_comment(buf, kLine, fp) && vsscanf(buf, "%d", &n) == 1 && n >= kMinStatPlanes &&
            n <= kMaxStatPlanes;
  std::vector<SPlaneRecord> planes;
  std::vector<CZhuanHuan> conv;
  for (int k = 0; ok && k < n; ++k) {
    SPlaneRecord r;
    char name[kLine] = "";
    // Two values are enough because the name is optional. The ranges are those FromChanZhuang
    // accepts.
    ok = fgets_skip_comment(buf, kLine, fp) && vsscanf(buf, "%f,%f,%s", &r.fDipDir, &r.fDip, name) >= 2 &&
         r.fDipDir >= 0 && r.fDipDir < 360.0f && r.fDip > 0 && r.fDip <= 90.0f;
    if (!ok) break;
    size_t len = std::strlen(name);
    while (len > 0 && (name[len - 1] == '\n' || name[len - 1] == '\r')) name[--len] = 0;
    r.strName = CutName(name);
    planes.push_back(r);
    CZhuanHuan c;
    c.ToChanZhuang(r.fDipDir, r.fDip);
    conv.push_back(c);
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "结构面数据文件格式不正确或结构面数目不在5～10000之间，数据未读入 !");
    return 0;
  }
  // Reached after every line has passed, so count, planes and texts change together.
  m_nStatCount = n;
  m_StatPlanes = std::move(planes);
  m_StatConv = std::move(conv);
  return 1;
}
