// The beam drawing data file: a plain text of comma-separated lines that
// begins with the beam name.
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/LiangSGT.h"
#include "drawkit3d/exactprint.h"
#include "liangjm_io.h"

using liangjm_io::Reader;

namespace {

// Far above any beam of 30 spans (three rows of two groups at 31 supports
// and 30 spans, with side bars); a larger count is damage.
constexpr int kMaxEntries = 2000;

// The characters refused here are the file's own separators: a comma inside a text would shift the
// fields after it, and a line break would start a new line. The length limit is the reader's own,
// so a text that could not be read back is not written. An empty text passes.
bool StorableText(const CString& s) {
  const char* t = s.GetString();
  return std::strlen(t) <= Reader::kMaxText && !std::strpbrk(t, ",\r\n");
}

// Checks the whole-row text and both group texts of the three rows, even rows beyond m_nPaiShu,
// and then that the row count itself lies in 0 to 3.
bool StorableEdge(const CZongJinOneEdge& e) {
  for (int r = 0; r < 3; ++r)
    if (!StorableText(e.m_szPaiPJ[r]) || !StorableText(e.m_Pai[r].m_szPJ1) || !StorableText(e.m_Pai[r].m_szPJ2))
      return false;
  return e.m_nPaiShu >= 0 && e.m_nPaiShu <= 3;
}

bool StorableKua(const LiangSGT_Kua& k) {
  return StorableEdge(k.ZJShang0) && StorableEdge(k.ZJXia0) && StorableEdge(k.ZJShang) &&
         StorableEdge(k.ZJXia) && StorableText(k.GJ0.m_szPJ) && StorableText(k.GJ.m_szPJ) &&
         StorableText(k.YJ0.m_szPJ) && StorableText(k.YJ.m_szPJ);
}

// The name line is read back whole, so it only has to survive the line
// reader: no line break, not blank, not taken for a comment.
bool StorableName(const char* name, size_t size) {
  // strnlen stops at size, so a name without a terminator gives len == size and is refused instead
  // of being read past its array.
  const size_t len = strnlen(name, size);
  if (len == 0 || len >= size || std::strpbrk(name, "\r\n")) return false;
  // Leading blanks are skipped before the test, so a name such as "  #2" is refused just like
  // "#2", and a name of blanks alone ends at the terminator and is refused too.
  const char* p = name + std::strspn(name, " \t");
  return *p && *p != '#';
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Tests the four references of the three rows against 0 to hi, both ends included. Zero is
// therefore a legal value in any row, used or not.
bool RefsInRange(const CZongJinOneEdge& e, int hi) {
  for (int r = 0; r < 3; ++r) {
    const CZongJinPai& p = e.m_Pai[r];
    if (!InRange(p.m_nBianHao1, 0, hi) || !InRange(p.m_nBianHao2, 0, hi) || !InRange(p.m_nExt1, 0, hi) ||
        !InRange(p.m_nExt2, 0, hi))
      return false;
  }
  return true;
}

}  // namespace

// Writes the basic part, which LoadData reads back line by line. The order and number of values on
// each line are the format, so a value added here must be added at the same place there. A refusal
// comes before anything is written.
int CLiangSGT::SaveData(FILE* fp) const {
  if (!fp || !InRange(m_nKua, 1, kMaxKua) || !StorableName(m_szName, sizeof m_szName)) return 0;
  const int n = m_nKua;
  fprintf(fp, "%s\n", m_szName);
  fprintf_exact(fp, "%d,%d,%f\n", m_nPouMianHao, m_nGangJinHao, m_fBiaoGao);
  // The 19 values match the rd.Next(19) in LoadData. The type goes out as a plain integer and is
  // range-checked there before it becomes an enum again.
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%f,%f,%f,%f,%f,%d,%d,%f,%f,%f,%d\n", m_nKua, m_bXuanTiaoZuo, m_bXuanTiaoYou,
          static_cast<int>(m_nType), m_nKangZhen, m_nHunNingTu, m_nZongJinJiBie, m_nGuJinJiBie, m_fXuanTiaoHZuo,
          m_fXuanTiaoHYou, m_fZhuBaoHu, m_fLiangBaoHu, m_fBanHou, m_bBanZuo, m_bBanYou, m_fBiLiXiangTu, m_fBiLiPouMian,
          m_fBiLiTuZhi, m_nOption);
  // A beam of n spans has n + 1 supports. Each line here holds a span with the support at the same
  // index, and the last support follows on a line of its own: 3 spans give three lines of six
  // values and one of three.
  for (int i = 0; i < n; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f,%f,%d\n", m_Kua[i].fB, m_Kua[i].fH, m_Kua[i].fL, m_ZhiZuo[i].fZuoKuan,
            m_ZhiZuo[i].fKuan, m_ZhiZuo[i].nZhuTou);
  fprintf_exact(fp, "%f,%f,%d\n", m_ZhiZuo[n].fZuoKuan, m_ZhiZuo[n].fKuan, m_ZhiZuo[n].nZhuTou);
  fprintf_exact(fp, "%f,%f,%d,%d,%d,%d\n", m_fFuJinXiShu, m_fLaTongJuLi, m_nDaJieFangShi, m_nLaJinHaoMax, m_nZongJinHaoMax,
          m_nGuJinHaoMax);
  // The flags share one line, with a comma after each but the last, which ends the line.
  for (int k = 0; k < kEditFlags; ++k) fprintf(fp, k + 1 < kEditFlags ? "%d," : "%d\n", m_bEdit[k]);
  return 1;
}

int CLiangSGT::SaveDataRes(FILE* fp) const {
  if (!fp || !InRange(m_nKua, 1, kMaxKua) || !StorableName(m_szName, sizeof m_szName)) return 0;
  // Everything is checked before the first line goes out, so that a refusal
  // never leaves half a file behind.
  const int n = m_nKua;
  for (int i = 0; i <= n; ++i) {
    const LiangSGT_ZhiZuo& z = m_ZhiZuo[i];
    // A label that fills its array without a terminator gives len == kLabelSize and is refused,
    // because it could not be handled as a text later.
    const size_t len = strnlen(z.szZhouHao, LiangSGT_ZhiZuo::kLabelSize);
    if (len >= static_cast<size_t>(LiangSGT_ZhiZuo::kLabelSize) || std::memchr(z.szZhouHao, ',', len) ||
        !StorableEdge(z.ZJ0) || !StorableEdge(z.ZJ))
      return 0;
    if (i < n && !StorableKua(m_Kua[i])) return 0;
  }
  // LoadDataRes refuses a count above the same limit, so a longer list would make a file that
  // cannot be opened again.
  if (m_aGangJin.GetSize() > kMaxEntries) return 0;
  // The result needs no test, because the conditions under which SaveData returns 0 were already
  // checked at the top of this method.
  SaveData(fp);
  // The order is span, support, axis position for each index, and the last round has no span.
  // LoadDataRes walks through the file in the same order.
  for (int i = 0; i <= n; ++i) {
    if (i < n) m_Kua[i].SaveData(fp);
    m_ZhiZuo[i].SaveData(fp);
    fprintf_exact(fp, "%f\n", m_fZhouX[i]);
  }
  fprintf(fp, "%d\n", m_aGangJin.GetSize());
  for (int k = 0; k < m_aGangJin.GetSize(); ++k) m_aGangJin[k].SaveData(fp);
  // The error flag of the stream stays set once a write fails, so this one test covers the earlier
  // lines too. Output still in the buffer is not covered, which is why SaveFile flushes and tests
  // again.
  return ferror(fp) ? 0 : 1;
}

// Everything is read into the copy t and assigned to this object only at the end, so a file that
// breaks off halfway leaves the beam as it was. The stream position has moved on even then.
int CLiangSGT::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  std::string name;
  // A name that would not fit with its terminator is refused, not cut.
  if (!liangjm_io::NextLine(fp, name) || name.size() >= sizeof m_szName) return 0;
  CLiangSGT t(*this);
  std::snprintf(t.m_szName, sizeof t.m_szName, "%s", name.c_str());
  if (!rd.Next(3) || !rd.Int(0, t.m_nPouMianHao) || !rd.Int(1, t.m_nGangJinHao) || !rd.Float(2, t.m_fBiaoGao))
    return 0;
  if (!rd.Next(19)) return 0;
  int type = 0;
  const bool base = rd.Int(0, t.m_nKua) && rd.Int(1, t.m_bXuanTiaoZuo) && rd.Int(2, t.m_bXuanTiaoYou) &&
                    rd.Int(3, type) && rd.Int(4, t.m_nKangZhen) && rd.Int(5, t.m_nHunNingTu) &&
                    rd.Int(6, t.m_nZongJinJiBie) && rd.Int(7, t.m_nGuJinJiBie) && rd.Float(8, t.m_fXuanTiaoHZuo) &&
                    rd.Float(9, t.m_fXuanTiaoHYou) && rd.Float(10, t.m_fZhuBaoHu) && rd.Float(11, t.m_fLiangBaoHu) &&
                    rd.Float(12, t.m_fBanHou) && rd.Int(13, t.m_bBanZuo) && rd.Int(14, t.m_bBanYou) &&
                    rd.Float(15, t.m_fBiLiXiangTu) && rd.Float(16, t.m_fBiLiPouMian) && rd.Float(17, t.m_fBiLiTuZhi) &&
                    rd.Int(18, t.m_nOption);
  // The span count is checked before it serves as a loop limit and as the index of the last
  // support below; an unchecked count would write outside the arrays.
  if (!base || !InRange(t.m_nKua, 1, kMaxKua) || !InRange(type, LIANXU_LIANG, QIANG_LIANG)) return 0;
  t.m_nType = static_cast<LIANG_SGT_TYPE>(type);
  const int n = t.m_nKua;
  for (int i = 0; i < n; ++i) {
    if (!rd.Next(6) || !rd.Float(0, t.m_Kua[i].fB) || !rd.Float(1, t.m_Kua[i].fH) ||
        !rd.Float(2, t.m_Kua[i].fL) || !rd.Float(3, t.m_ZhiZuo[i].fZuoKuan) ||
        !rd.Float(4, t.m_ZhiZuo[i].fKuan) || !rd.Int(5, t.m_ZhiZuo[i].nZhuTou))
      return 0;
  }
  if (!rd.Next(3) || !rd.Float(0, t.m_ZhiZuo[n].fZuoKuan) || !rd.Float(1, t.m_ZhiZuo[n].fKuan) ||
      !rd.Int(2, t.m_ZhiZuo[n].nZhuTou))
    return 0;
  if (!rd.Next(6) || !rd.Float(0, t.m_fFuJinXiShu) || !rd.Float(1, t.m_fLaTongJuLi) ||
      !rd.Int(2, t.m_nDaJieFangShi) || !rd.Int(3, t.m_nLaJinHaoMax) || !rd.Int(4, t.m_nZongJinHaoMax) ||
      !rd.Int(5, t.m_nGuJinHaoMax))
    return 0;
  if (!rd.Next(kEditFlags)) return 0;
  for (int k = 0; k < kEditFlags; ++k)
    if (!rd.Int(static_cast<size_t>(k), t.m_bEdit[k])) return 0;
  *this = t;
  // These two are set again after the assignment, so that the loaded values hold whatever the
  // assignment operator does with them.
  m_nLaJinHaoMax = t.m_nLaJinHaoMax;
  std::memcpy(m_bEdit, t.m_bEdit, sizeof m_bEdit);
  return 1;
}

// Reads the basic part and then the bars into a copy. LoadData commits into that copy, so this
// object stays unchanged until the list and all the references checked below have passed.
int CLiangSGT::LoadDataRes(FILE* fp) {
  if (!fp) return 0;
  CLiangSGT t(*this);
  if (!t.LoadData(fp)) return 0;
  const int n = t.m_nKua;
  for (int i = 0; i <= n; ++i) {
    if (i < n && !t.m_Kua[i].LoadData(fp)) return 0;
    if (!t.m_ZhiZuo[i].LoadData(fp)) return 0;
    Reader rd{fp, {}, {}};
    if (!rd.Next(1) || !rd.Float(0, t.m_fZhouX[i])) return 0;
  }
  Reader rd{fp, {}, {}};
  int count = 0;
  if (!rd.Next(1) || !rd.Int(0, count) || !InRange(count, 0, kMaxEntries)) return 0;
  // The copy still holds the list this object had before; without clearing it, the loaded entries
  // would be appended to the old ones.
  t.m_aGangJin.RemoveAll();
  for (int k = 0; k < count; ++k) {
    LiangSGT_GangJin g;
    if (!g.LoadData(fp)) return 0;
    // Entries index supports, spans and rows; one that names a place the
    // beam does not have would send the drawings past their tables.
    const int last = g.nWeiZhi == 0 ? n : n - 1;
    // With 3 spans, index 3 is accepted for nWeiZhi 0, which counts supports 0 to 3, and refused
    // for nWeiZhi 1, which counts spans 0 to 2. Rows count from 1.
    if (!InRange(g.nShangXia, 0, 2) || !InRange(g.nWeiZhi, 0, 1) || !InRange(g.nPai, 1, 3) ||
        !InRange(g.nIndex, 0, last) || !InRange(g.nId, 0, count) || !InRange(g.nHao, 0, count) ||
        g.nD < 0 || g.nNum < 0)
      return 0;
    t.m_aGangJin.Add(g);
  }
  // Row references hold ids or marks of this list; marks of stirrups and
  // tie bars follow the longitudinal ones, one at most per span each.
  const int marks = count + 2 * kMaxKua;
  if (!InRange(t.m_nZongJinHaoMax, 0, count) || !InRange(t.m_nGuJinHaoMax, 0, marks) ||
      !InRange(t.m_nLaJinHaoMax, 0, marks))
    return 0;
  // Runs to n because there is one support more than spans; the break keeps the last round from
  // reaching for a span that does not exist.
  for (int i = 0; i <= n; ++i) {
    if (!RefsInRange(t.m_ZhiZuo[i].ZJ, count)) return 0;
    if (i == n) break;
    const LiangSGT_Kua& k = t.m_Kua[i];
    if (!RefsInRange(k.ZJShang, count) || !RefsInRange(k.ZJXia, count) || !InRange(k.YJ.m_nBianHao, 0, count) ||
        !InRange(k.GJ.m_nBianHao, 0, marks) || !InRange(k.YJ.m_nLaJinBianHao, 0, marks))
      return 0;
  }
  *this = t;
  m_nLaJinHaoMax = t.m_nLaJinHaoMax;
  std::memcpy(m_bEdit, t.m_bEdit, sizeof m_bEdit);
  return 1;
}

// Writes to a neighbouring ".tmp" file and renames it only when complete, so a failed save leaves
// an existing drawing file untouched.
int CLiangSGT::SaveFile(const char* path) const {
  if (!path || !*path) return 0;
  const std::string tmp = std::string(path) + ".tmp";
  FILE* fp = std::fopen(tmp.c_str(), "w");
  if (!fp) return 0;
  // The flush pushes buffered output to the system, where a full disk, for example, first shows
  // up.
  const bool written = SaveDataRes(fp) == 1 && std::fflush(fp) == 0 && !std::ferror(fp);
  // fclose stands first so that the file is closed on every path, and the rename is reached only
  // if closing and writing both succeeded. Any failure removes the temporary file.
  if (std::fclose(fp) != 0 || !written || std::rename(tmp.c_str(), path) != 0) {
    std::remove(tmp.c_str());
    return 0;
  }
  return 1;
}

// A null path or a file that cannot be opened gives 0. The stream is closed whether or not loading
// succeeds, and on failure the beam keeps its former content.
int CLiangSGT::LoadFile(const char* path) {
  FILE* fp = path ? std::fopen(path, "r") : nullptr;
  if (!fp) return 0;
  const int ok = LoadDataRes(fp);
  std::fclose(fp);
  return ok;
}
