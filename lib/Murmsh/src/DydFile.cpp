/*
 * Writes and reads the DYD exchange text file, which holds one section for each of the five
 * support types, in a fixed order, whichever type is current. Each record's IO_Txt does both
 * directions, chosen by its read argument, so its write format and its read indices must change
 * together. Writing copies the current record into a full set of sections and prints them all.
 * Reading fills a fresh set line by line and hands out a copy of the current type's record only.
 * All read helpers share g_read, where the first failure makes each later line read fail too.
 */
#include "murmsh/DydFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"

namespace {
constexpr const char* kHead = "KOVA3.00 DATA FILE HEAD BY QRX 980101 DON'T CHANGE IT";
// Only this leading part of the head line is looked for when reading, so a head with a different
// ending is still accepted.
constexpr const char* kHeadKey = "KOVA3.00 DATA FILE";

// Reading state of the file being read: its line number and whether a line
// was missing, short or beyond a capacity.
struct ReadState {
  int line = 0;
  bool failed = false;
};
// Shared by the whole read and reset by Read_DYD_File, so two files cannot be read at the same
// time.
ReadState g_read;

// Reports the first failure only; later ones are consequences of it and would bury the line number
// that matters.
void fail_line(const char* what) {
  if (!g_read.failed) tell_error1(201, "DYD文件第%d行%s，文件已损坏，不能读入 !", g_read.line, what);
  g_read.failed = true;
}

bool next_line(FILE* fp, std::string& out) {
  out.clear();
  if (g_read.failed) return false;
  char buf[512];
  bool any = false;
  while (std::fgets(buf, sizeof buf, fp)) {
    any = true;
    out += buf;
    // A line longer than the buffer arrives in pieces, which are joined until its newline comes; a
    // last line without a newline is accepted as well.
    if (!out.empty() && out.back() == '\n') break;
  }
  if (!any) {
    // Counted although nothing was read, so the message names the line that should have been
    // there.
    ++g_read.line;
    fail_line("缺失");
    return false;
  }
  ++g_read.line;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // Converted before anyone looks at it, because the pipe heading is searched for with a literal
  // of this source.
  out = enc::StoredToUtf8(out);
  return true;
}

// Comma-separated numbers of a line, after its label when it has one.
bool read_values(FILE* fp, bool labelled, std::vector<double>& v, size_t need) {
  std::string s;
  v.clear();
  if (!next_line(fp, s)) return false;
  size_t p = 0;
  if (labelled) {
    // The label ends at the first blank, so a label written to the file must not contain one
    // itself.
    p = s.find(' ');
    if (p == std::string::npos) {
      fail_line("没有数据");
      return false;
    }
  }
  const char* c = s.c_str() + p;
  while (*c) {
    while (*c == ' ' || *c == '\t' || *c == ',') ++c;
    if (!*c) break;
    char* end = nullptr;
    const double x = std::strtod(c, &end);
    // Stops at the first text that is not a number; what was read up to there must satisfy need.
    // Surplus values are kept in v and ignored by the callers. Repeated commas count as one
    // separator: "1,,2" gives two values, not three.
    if (end == c) break;
    v.push_back(x);
    c = end;
  }
  if (v.size() < need) {
    fail_line("数据不全");
    return false;
  }
  return true;
}

// A count line; a count beyond the record's capacity marks the file damaged
// (it comes from another program and would overrun the arrays).
bool read_count(FILE* fp, int& n, int cap) {
  std::vector<double> v;
  if (!read_values(fp, true, v, 1)) return false;
  // Compared as read: a number beyond int (1e+30) has no int to convert to.
  if (!(v[0] >= 0 && v[0] < cap + 1.0)) {
    tell_error1(201, "DYD文件第%d行的个数 %.15g 超出范围 0~%d !", g_read.line, v[0], cap);
    g_read.failed = true;
    return false;
  }
  // Truncates, in step with the test above: with a capacity of 20, 20.9 passes and becomes 20,
  // while 21 is refused. The test is written as a negation so that a NaN is refused too.
  n = static_cast<int>(v[0]);
  return true;
}

bool skip_line(FILE* fp) {
  std::string s;
  return next_line(fp, s);
}

// A whole-number field; a number no int can hold makes the line damaged.
int I(double x) {
  // The bounds are open and one beyond the int range because the cast drops the fraction:
  // 2147483647.9 still becomes 2147483647. NaN fails both comparisons. The 0 returned on failure
  // is not tested by the record readers; the failed flag carries the error.
  if (x > -2147483649.0 && x < 2147483648.0) return static_cast<int>(x);
  fail_line("数据超出范围");
  return 0;
}
float F(double x) {
  // The limit is the largest finite float; infinities and NaN fail the comparison as well.
  if (std::fabs(x) <= 3.4028234663852886e38) return static_cast<float>(x);
  fail_line("数据超出范围");
  return 0;
}
}  // namespace

// Three decimals are kept here against six in the other records, so a length of 5.1234 comes back
// as 5.123.
int CHuaGuan::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "###超前花管 %.3f,%.3f,%.3f,%d,%.3f,%.3f\n", m_fV[0], m_fV[1], m_fV[2], m_nV, m_fLen, m_fV6);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 6)) return 0;
  m_fV[0] = F(v[0]); m_fV[1] = F(v[1]); m_fV[2] = F(v[2]); m_nV = I(v[3]); m_fLen = F(v[4]); m_fV6 = F(v[5]);
  return 1;
}

// The water flag is stored inverted: 1 in the file means water pressure taken separately, which is
// m_bCombined 0. m_fValue4 stands last on the line, away from its place in the struct. The
// subgrade method and the rock values m_fKH, m_fEta and m_fRc are not stored, so they keep their
// present values on reading.
int CSoil_Layer::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "###土数据: %d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f\n", m_nType, m_fThick, m_fGama, m_fC, m_fFai,
                   m_fValue6, m_fKaFactor, m_fKpFactor, m_bCombined ? 0 : 1, m_fKwFactor, m_fM, m_fCValue, m_fK, m_fValue4);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 14)) return 0;
  m_nType = I(v[0]); m_fThick = F(v[1]); m_fGama = F(v[2]); m_fC = F(v[3]); m_fFai = F(v[4]); m_fValue6 = F(v[5]);
  m_fKaFactor = F(v[6]); m_fKpFactor = F(v[7]); m_bCombined = I(v[8]) ? 0 : 1; m_fKwFactor = F(v[9]);
  m_fM = F(v[10]); m_fCValue = F(v[11]); m_fK = F(v[12]); m_fValue4 = F(v[13]);
  return 1;
}

// The load type is 0-based in the file and 1-based in the record, and the width comes before the
// distance, the reverse of the declaration.
int CSurPress::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "###超载数据 %d,%f,%f,%f,%f\n", m_nType - 1, m_fQ, m_fDepth, m_fWidth, m_fDistance);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 5)) return 0;
  m_nType = I(v[0]) + 1; m_fQ = F(v[1]); m_fDepth = F(v[2]); m_fWidth = F(v[3]); m_fDistance = F(v[4]);
  return 1;
}

int CFangPo::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "##放坡数 %d\n", m_nNum);
    // Levels go from the highest to the lowest: with two levels, level 1 is written first, then
    // level 0. The reading loop below runs in the same direction.
    for (int i = std::clamp(m_nNum, 0, 3) - 1; i >= 0; --i)
      fprintf_stored(fp, "###放坡数据 %f,%f,%f\n", m_fBerm[i], m_fHeight[i], m_fRatio[i]);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 1)) return 0;
  // Unlike the other counts, this one is clamped instead of refused.
  m_nNum = std::clamp(I(v[0]), 0, 3);
  for (int i = m_nNum - 1; i >= 0; --i) {
    if (!read_values(fp, true, v, 3)) return 0;
    m_fBerm[i] = F(v[0]); m_fHeight[i] = F(v[1]); m_fRatio[i] = F(v[2]);
  }
  return 1;
}

// The vertical distance comes before the spacing, the reverse of the declaration. Forces and the
// remaining design fields of the support are not stored.
int CMaoGan::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "###支锚数据 %f,%f,%f,%f,%f,%f,%d\n", m_fDist, m_fSpace, m_fStiff, m_fOverDig, m_fValue5, m_fPreForce,
                   m_nValue6);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 7)) return 0;
  m_fDist = F(v[0]); m_fSpace = F(v[1]); m_fStiff = F(v[2]); m_fOverDig = F(v[3]); m_fValue5 = F(v[4]);
  m_fPreForce = F(v[5]); m_nValue6 = I(v[6]);
  return 1;
}

int HUAN_LIANG::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "###环梁数据 BG,B,H,AS1JB,AS1ZJ,AS1GS,AS2JB,AS2ZJ,AS2GS,AS3JB,AS3ZJ,AS3GS\n");
    fprintf_stored(fp, "   %f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", BG, B, H, AS1.JB, AS1.ZJ, AS1.GS, AS2.JB, AS2.ZJ, AS2.GS,
                   AS3.JB, AS3.ZJ, AS3.GS);
    return 1;
  }
  std::vector<double> v;
  if (!skip_line(fp) || !read_values(fp, false, v, 12)) return 0;
  BG = F(v[0]); B = I(v[1]); H = I(v[2]);
  JKJS_PJ_STRUC* sets[3] = {&AS1, &AS2, &AS3};
  // Three values per bar set after BG, B and H: for k = 1, AS2 takes v[6], v[7] and v[8].
  for (int k = 0; k < 3; ++k) *sets[k] = {I(v[3 + 3 * k]), I(v[4 + 3 * k]), I(v[5 + 3 * k])};
  return 1;
}

int CNailer::IO_Txt(FILE* fp, int read) {
  if (!read) {
    // The constant seventh value is ignored on reading, which asks for six.
    fprintf_stored(fp, "###土钉数据 %f,%f,%f,%f,%f,%d,%f\n", m_fV[0], m_fV[1], m_fV[2], m_fV[3], m_fV[4], m_nV, 1.0);
    return 1;
  }
  std::vector<double> v;
  if (!read_values(fp, true, v, 6)) return 0;
  for (int k = 0; k < 5; ++k) m_fV[k] = F(v[k]);
  m_nV = I(v[5]);
  return 1;
}

int CLiMian_BaseShuJu::IO_Txt(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "#--------------------------------------支护类型 %d\n", m_nType);
    // Water levels are stored as depths, positive downward: an elevation of -6 m is written as 6,
    // and the reader negates it again.
    fprintf_stored(fp, "##基坑深度及地下水位标高 %f,%f,%f\n", m_fDepth, -m_fWaterOut, -m_fWaterIn);
    fprintf_stored(fp, "##右侧花管数 %d\n", m_nRightPipes);
    for (int i = 0; i < std::clamp(m_nRightPipes, 0, kMaxPipes); ++i) m_RightPipe[i].IO_Txt(fp, 0);
    fprintf_stored(fp, "##左侧花管数 %d\n", m_nLeftPipes);
    for (int i = 0; i < std::clamp(m_nLeftPipes, 0, kMaxPipes); ++i) m_LeftPipe[i].IO_Txt(fp, 0);
    fprintf_stored(fp, "##土层数 %d\n", m_nSoilNum);
    for (int i = 0; i < std::clamp(m_nSoilNum, 0, kMaxSoil); ++i) m_Soil[i].IO_Txt(fp, 0);
    fprintf_stored(fp, "##超载数 %d\n", m_nSurNum);
    for (int i = 0; i < std::clamp(m_nSurNum, 0, kMaxSur); ++i) m_Sur[i].IO_Txt(fp, 0);
    m_FangPo.IO_Txt(fp, 0);
    return 1;
  }
  std::vector<double> v;
  // The skipped line is the section heading; its type number is not taken into m_nType.
  if (!skip_line(fp) || !read_values(fp, true, v, 3)) return 0;
  m_fDepth = F(v[0]); m_fWaterOut = -F(v[1]); m_fWaterIn = -F(v[2]);
  // Files of earlier versions have no pipe lines.
  const long at = std::ftell(fp);
  const int line = g_read.line;
  std::string s;
  if (!next_line(fp, s)) return 0;
  // The line was only peeked at. Position and line number both go back, so that the next reader
  // gets the same line and error messages still count correctly.
  std::fseek(fp, at, SEEK_SET);
  g_read.line = line;
  m_nRightPipes = m_nLeftPipes = 0;
  if (s.find("##右侧花管数") != std::string::npos) {
    if (!read_count(fp, m_nRightPipes, kMaxPipes)) return 0;
    for (int i = 0; i < m_nRightPipes; ++i)
      if (!m_RightPipe[i].IO_Txt(fp, 1)) return 0;
    if (!read_count(fp, m_nLeftPipes, kMaxPipes)) return 0;
    for (int i = 0; i < m_nLeftPipes; ++i)
      if (!m_LeftPipe[i].IO_Txt(fp, 1)) return 0;
  }
  if (!read_count(fp, m_nSoilNum, kMaxSoil)) return 0;
  for (int i = 0; i < m_nSoilNum; ++i)
    if (!m_Soil[i].IO_Txt(fp, 1)) return 0;
  if (!read_count(fp, m_nSurNum, kMaxSur)) return 0;
  for (int i = 0; i < m_nSurNum; ++i)
    if (!m_Sur[i].IO_Txt(fp, 1)) return 0;
  return m_FangPo.IO_Txt(fp, 1);
}

int CLiMian_ZQSNTShuJu::IO_Supports(FILE* fp, int read) {
  if (!read) {
    fprintf_stored(fp, "##地下室层数 %d\n", m_nStoreyNum);
    for (int i = 0; i < std::clamp(m_nStoreyNum, 0, kMaxStorey); ++i) fprintf_stored(fp, "###地下室层高 %f\n", m_fStorey[i]);
    fprintf_stored(fp, "##支锚道数 %d\n", m_nMaoNum);
    for (int i = 0; i < std::clamp(m_nMaoNum, 0, kMaxMao); ++i) m_MaoGan[i].IO_Txt(fp, 0);
    fprintf_stored(fp, "##环梁道数 %d\n", m_nRingNum);
    for (int i = 0; i < std::clamp(m_nRingNum, 0, kMaxRing); ++i) m_Ring[i].IO_Txt(fp, 0);
    return 1;
  }
  std::vector<double> v;
  if (!read_count(fp, m_nStoreyNum, kMaxStorey)) return 0;
  for (int i = 0; i < m_nStoreyNum; ++i) {
    if (!read_values(fp, true, v, 1)) return 0;
    m_fStorey[i] = F(v[0]);
  }
  if (!read_count(fp, m_nMaoNum, kMaxMao)) return 0;
  for (int i = 0; i < m_nMaoNum; ++i)
    if (!m_MaoGan[i].IO_Txt(fp, 1)) return 0;
  if (!read_count(fp, m_nRingNum, kMaxRing)) return 0;
  for (int i = 0; i < m_nRingNum; ++i)
    if (!m_Ring[i].IO_Txt(fp, 1)) return 0;
  return 1;
}

int CLiMian_ZQSNTShuJu::IO_Txt(FILE* fp, int read) {
  return CLiMian_BaseShuJu::IO_Txt(fp, read) && IO_Supports(fp, read);
}

namespace {
// The capping-beam and grade lines shared by the pile and the wall sections.
bool io_cap_and_grade(FILE* fp, int read, int& cap, float& b, float& h, float& k, int& grade) {
  if (!read) {
    fprintf_stored(fp, "##计算方法 经典法,M,C,K,经典土压力模型:\n");
    fprintf_stored(fp, "not usable\n");
    fprintf_stored(fp, "##压顶梁数据 有无,宽,高,水平侧刚度\n");
    fprintf_stored(fp, "  %d,%f,%f,%f\n", cap, b, h, k);
    fprintf_stored(fp, "##配筋数据 \n");
    fprintf_stored(fp, "  %d\n", grade);
    return true;
  }
  std::vector<double> v;
  // Skips the method heading, its "not usable" line and the beam heading. The calculation method
  // is therefore not carried by the file.
  if (!skip_line(fp) || !skip_line(fp) || !skip_line(fp) || !read_values(fp, false, v, 4)) return false;
  cap = I(v[0]); b = F(v[1]); h = F(v[2]); k = F(v[3]);
  if (!skip_line(fp) || !read_values(fp, false, v, 1)) return false;
  grade = I(v[0]);
  return true;
}
}  // namespace

int CPile_ShuJu::IO_Txt(FILE* fp, int read) {
  if (!CLiMian_ZQSNTShuJu::IO_Txt(fp, read)) return 0;
  std::vector<double> v;
  if (!read) {
    // The top elevation keeps its sign here, unlike the water levels of the base section.
    fprintf_stored(fp, "##基本数据 ZDBG,QRCD,ZHIJING,JIANJU:\n");
    fprintf_stored(fp, "  %f,%f,%f,%f\n", m_fZDBG, m_fQRCD, ZHIJING, JIANJU);
  } else {
    if (!skip_line(fp) || !read_values(fp, false, v, 4)) return 0;
    m_fZDBG = F(v[0]); m_fQRCD = F(v[1]); ZHIJING = F(v[2]); JIANJU = F(v[3]);
  }
  return io_cap_and_grade(fp, read, m_bCapBeam, m_fCapB, m_fCapH, m_fCapStiff, m_nGrade) ? 1 : 0;
}

int CWall_ShuJu::IO_Txt(FILE* fp, int read) {
  if (!CLiMian_ZQSNTShuJu::IO_Txt(fp, read)) return 0;
  std::vector<double> v;
  if (!read) {
    fprintf_stored(fp, "##基本数据 墙顶标高,嵌入长度,墙厚:\n");
    fprintf_stored(fp, "  %f,%f,%f\n", m_fZDBG, m_fQRCD, m_fThick);
  } else {
    if (!skip_line(fp) || !read_values(fp, false, v, 3)) return 0;
    m_fZDBG = F(v[0]); m_fQRCD = F(v[1]); m_fThick = F(v[2]);
  }
  return io_cap_and_grade(fp, read, m_bCapBeam, m_fCapB, m_fCapH, m_fCapStiff, m_nGrade) ? 1 : 0;
}

int CSNT_ShuJu::IO_Txt(FILE* fp, int read) {
  // Calls the base reader directly and passes over the support class in between, so this section
  // has no storey, support or ring lines.
  if (!CLiMian_BaseShuJu::IO_Txt(fp, read)) return 0;
  if (!read) {
    fprintf_stored(fp, "##基本数据 墙厚,墙重,顶标高,嵌入深度:\n");
    fprintf_stored(fp, "  %f,%f,%f,%f\n", m_fThick, m_fGama, m_fZDBG, m_fQRCD);
    fprintf_stored(fp, "##截面数据: 抗拉强度设计值,水泥土弹性模量,当前截面类型,s,t,t1,t2\n");
    // The section type is 0-based in the file. The thicknesses go in the order s, t, t1, t2, not
    // as declared, and m_fValue8 follows as an eighth value that the heading does not name.
    fprintf_stored(fp, "  %f,%f,%d,%f,%f,%f,%f,%f\n", m_fFt, m_fE, m_nSecType - 1, m_fS, m_fT, m_fT1, m_fT2, m_fValue8);
    return 1;
  }
  std::vector<double> v;
  if (!skip_line(fp) || !read_values(fp, false, v, 4)) return 0;
  m_fThick = F(v[0]); m_fGama = F(v[1]); m_fZDBG = F(v[2]); m_fQRCD = F(v[3]);
  if (!skip_line(fp) || !read_values(fp, false, v, 8)) return 0;
  m_fFt = F(v[0]); m_fE = F(v[1]); m_nSecType = I(v[2]) + 1; m_fS = F(v[3]); m_fT = F(v[4]); m_fT1 = F(v[5]);
  m_fT2 = F(v[6]); m_fValue8 = F(v[7]);
  return 1;
}

int CTDQ_ShuJu::IO_Txt(FILE* fp, int read) {
  if (!CLiMian_BaseShuJu::IO_Txt(fp, read)) return 0;
  if (!read) {
    fprintf_stored(fp, "##基本数据 坡角\n");
    fprintf_stored(fp, "  %f\n", m_fAngle);
    fprintf_stored(fp, "##土钉道数 %d\n", m_nNailNum);
    for (int i = 0; i < std::clamp(m_nNailNum, 0, kMaxNail); ++i) m_Nail[i].IO_Txt(fp, 0);
    return 1;
  }
  std::vector<double> v;
  if (!skip_line(fp) || !read_values(fp, false, v, 1)) return 0;
  m_fAngle = F(v[0]);
  if (!read_count(fp, m_nNailNum, kMaxNail)) return 0;
  for (int i = 0; i < m_nNailNum; ++i)
    if (!m_Nail[i].IO_Txt(fp, 1)) return 0;
  return 1;
}

// Stores the shared base data only; m_nCarry and m_fArrays stay out of the file.
int CTRFangPo_ShuJu::IO_Txt(FILE* fp, int read) { return CLiMian_BaseShuJu::IO_Txt(fp, read); }

namespace {
struct Sections {
  CPile_ShuJu pile;
  CWall_ShuJu wall;
  CSNT_ShuJu snt;
  CTDQ_ShuJu tdq;
  CTRFangPo_ShuJu slope;
  CLiMian_BaseShuJu* at(int type) {
    CLiMian_BaseShuJu* all[5] = {&pile, &wall, &snt, &tdq, &slope};
    return type >= 0 && type < 5 ? all[type] : nullptr;
  }
  int io(FILE* fp, int read) {
    // This order is the file format. A failing section ends the chain, so nothing after it is
    // read.
    return pile.IO_Txt(fp, read) && wall.IO_Txt(fp, read) && snt.IO_Txt(fp, read) && tdq.IO_Txt(fp, read) &&
           slope.IO_Txt(fp, read);
  }
};

// The casts are unchecked: m_nType must agree with the real class of d. For any other type number
// nothing is copied and the sections keep their constructed values.
void copy_into(Sections& s, const CLiMian_BaseShuJu* d) {
  switch (d->m_nType) {
    case 0: s.pile = *static_cast<const CPile_ShuJu*>(d); break;
    case 1: s.wall = *static_cast<const CWall_ShuJu*>(d); break;
    case 2: s.snt = *static_cast<const CSNT_ShuJu*>(d); break;
    case 3: s.tdq = *static_cast<const CTDQ_ShuJu*>(d); break;
    case 4: s.slope = *static_cast<const CTRFangPo_ShuJu*>(d); break;
    default: break;
  }
}

// Copies all support records, not just those counted. Storeys and rings are not passed on.
void pass_supports(CLiMian_ZQSNTShuJu& to, const CLiMian_ZQSNTShuJu& from) {
  to.m_nMaoNum = from.m_nMaoNum;
  std::copy(from.m_MaoGan, from.m_MaoGan + CLiMian_ZQSNTShuJu::kMaxMao, to.m_MaoGan);
}
}  // namespace

int Write_DYD_File(const CLiMian_BaseShuJu* data, const char* path, int flag) {
  auto s = std::make_unique<Sections>();
  copy_into(*s, data);
  for (int t = 0; t < 5; ++t) s->at(t)->SetStaticData(data);
  // With flag set, pile and wall exchange supports, so that the other section of the pair carries
  // the same ones; the remaining types have none to pass.
  if (flag && data->m_nType == 0) pass_supports(s->wall, *static_cast<const CPile_ShuJu*>(data));
  if (flag && data->m_nType == 1) pass_supports(s->pile, *static_cast<const CWall_ShuJu*>(data));
  CSaveFile file;
  FILE* fp = file.Open(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, "%s\n", kHead);
  fprintf_stored(fp, "#基坑侧壁重要性系数 %f,%f,%f,%f,%f\n", s->pile.m_fZhongYao, s->wall.m_fZhongYao, s->snt.m_fZhongYao,
                 s->tdq.m_fZhongYao, s->slope.m_fZhongYao);
  // Types are numbered from 1 on this line: a pile, type 0, is written as 1, and the reader
  // subtracts 1 again.
  fprintf_stored(fp, "#当前支护类型代号 %d\n", data->m_nType + 1);
  s->io(fp, 0);
  return file.Commit() ? 1 : 0;
}

// On success *out receives a new object that the caller must delete; on failure it is left
// untouched. A file that cannot be opened or has a foreign head returns 0 without a message from
// here.
int Read_DYD_File(CLiMian_BaseShuJu** out, const char* path) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  // Without this reset, a failure in an earlier file would make next_line refuse the first line of
  // this one.
  g_read = ReadState{};
  auto s = std::make_unique<Sections>();
  std::string head;
  std::vector<double> v;
  int ok = next_line(fp, head) && head.find(kHeadKey) != std::string::npos;
  int type = 0;
  if (ok && (ok = read_values(fp, true, v, 5))) {
    for (int t = 0; t < 5; ++t) s->at(t)->m_fZhongYao = F(v[t]);
  }
  // Out-of-range numbers are pulled to the nearest type: 9 becomes 4, the slope, which the default
  // branch below creates.
  if (ok && (ok = read_values(fp, true, v, 1))) type = std::clamp(I(v[0]) - 1, 0, 4);
  if (ok) ok = s->io(fp, 1);
  std::fclose(fp);
  // The flag is needed besides ok: a value out of range on the very last line sets it while that
  // record still returns 1.
  if (!ok || g_read.failed) return 0;
  CLiMian_BaseShuJu* made = nullptr;
  switch (type) {
    case 0: made = new CPile_ShuJu(s->pile); break;
    case 1: made = new CWall_ShuJu(s->wall); break;
    case 2: made = new CSNT_ShuJu(s->snt); break;
    case 3: made = new CTDQ_ShuJu(s->tdq); break;
    default: made = new CTRFangPo_ShuJu(s->slope); break;
  }
  *out = made;
  return 1;
}
