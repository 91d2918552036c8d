// The column section result and its bar schemes: copies, comparison, texts
// and the result file.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calcore/ZhuJMResult.h"
#include "codebook/gangjin.h"
#include "codebook/pen.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/messages.h"
#include "bar_records.h"
#include "liangjm_io.h"

using liangjm_io::Reader;
using liangjm_io::ToFloat;
using liangjm_io::ToInt;

namespace {


void Refuse() { tell_error(201, "柱截面结果文件格式错误!"); }

// Compares the row texts alone. Group texts, marks and areas are derived from them and are not
// looked at.
bool SameTexts(const CZongJinOneEdge& a, const CZongJinOneEdge& b) {
  for (int r = 0; r < 3; ++r)
    if (a.m_szPaiPJ[r] != b.m_szPaiPJ[r]) return false;
  return true;
}

// Leaves out the bar count, areas, diameter and spacing of the flange record, because
// ResetGangJinPos derives them from these two texts.
bool SameFlange(const CYiYuanJin& a, const CYiYuanJin& b) { return a.m_szZJ == b.m_szZJ && a.m_szGJ == b.m_szGJ; }

}  // namespace


// The section data is shared by pointer, not duplicated, so both schemes afterwards refer to the
// same section. m_pResult, which Get_vs needs, is not assigned here and keeps the target's value.
CZhuXuanJinRes& CZhuXuanJinRes::operator=(const CZhuXuanJinRes& o) {
  if (this == &o) return *this;
  m_pData = o.m_pData;
  m_vsZongJin = o.m_vsZongJin;
  m_vsGuJin = o.m_vsGuJin;
  m_ZJShang = o.m_ZJShang, m_ZJXia = o.m_ZJXia, m_ZJZuo = o.m_ZJZuo, m_ZJYou = o.m_ZJYou;
  m_GuJin1 = o.m_GuJin1, m_GuJin2 = o.m_GuJin2;
  m_ZJAll = o.m_ZJAll;
  m_YYJShang = o.m_YYJShang, m_YYJXia = o.m_YYJXia;
  return *this;
}

// Leg counts are compared as well as the stirrup texts, so changing the legs alone already makes
// bModified report a change.
bool CZhuXuanJinRes::operator==(const CZhuXuanJinRes& o) const {
  // Every editable text counts: an edit that compared equal would be
  // designed over by the crack-controlled reinforcement.
  return SameTexts(m_ZJXia, o.m_ZJXia) && SameTexts(m_ZJShang, o.m_ZJShang) && SameTexts(m_ZJZuo, o.m_ZJZuo) &&
         SameTexts(m_ZJYou, o.m_ZJYou) && SameTexts(m_ZJAll, o.m_ZJAll) && m_GuJin1.m_szPJ == o.m_GuJin1.m_szPJ &&
         m_GuJin2.m_szPJ == o.m_GuJin2.m_szPJ && m_GuJin1.m_nZhiShu == o.m_GuJin1.m_nZhiShu &&
         m_GuJin2.m_nZhiShu == o.m_GuJin2.m_nZhiShu && SameFlange(m_YYJXia, o.m_YYJXia) &&
         SameFlange(m_YYJShang, o.m_YYJShang);
}

// The order here is the file format: text sets, four faces, stirrups, flanges, then the round
// section's ring. LoadData reads back in the same order, so a change to one needs the same change
// in the other.
int CZhuXuanJinRes::SaveData(FILE* fp) const {
  if (!fp) return 0;
  m_vsZongJin.SaveData(fp);
  m_vsGuJin.SaveData(fp);
  for (const CZongJinOneEdge* e : {&m_ZJShang, &m_ZJXia, &m_ZJZuo, &m_ZJYou}) e->SaveData(fp);
  for (const CGuJin* g : {&m_GuJin1, &m_GuJin2}) g->SaveData(fp);
  for (const CYiYuanJin* y : {&m_YYJShang, &m_YYJXia}) y->SaveData(fp);
  m_ZJAll.SaveData(fp);
  return 1;
}

// Reads into a local scheme and assigns it at the end, so a failed read leaves this object as it
// was, although the file position has moved on.
int CZhuXuanJinRes::LoadData(FILE* fp) {
  if (!fp) return 0;
  CZhuXuanJinRes n;
  if (!n.m_vsZongJin.LoadData(fp) || !n.m_vsGuJin.LoadData(fp)) return 0;
  for (CZongJinOneEdge* e : {&n.m_ZJShang, &n.m_ZJXia, &n.m_ZJZuo, &n.m_ZJYou})
    if (!e->LoadData(fp)) return 0;
  for (CGuJin* g : {&n.m_GuJin1, &n.m_GuJin2})
    if (!g->LoadData(fp)) return 0;
  for (CYiYuanJin* y : {&n.m_YYJShang, &n.m_YYJXia})
    if (!y->LoadData(fp)) return 0;
  if (!n.m_ZJAll.LoadData(fp)) return 0;
  // The section pointer is not stored in the file. Without this line the assignment would replace
  // the target's pointer with the one of the freshly constructed scheme.
  n.m_pData = m_pData;
  *this = n;
  return 1;
}

// Sums the bars of a face by diameter, in order of first appearance. Rows of 4x25 and 2x25+2x20
// give count 6 for 25 and 2 for 20, hence two groups joined by "+". A diameter keeps the grade of
// the row where it first appears.
CString CZhuXuanJinRes::GetOneEdgeszPJ(const CString& row1, const CString& row2, const CString& row3) {
  // Three rows with two groups each give at most six different diameters, which is the size of
  // these arrays.
  int count[6] = {}, diameter[6] = {}, grade[6] = {};
  int used = 0;
  for (const CString* text : {&row1, &row2, &row3}) {
    CGangJin g;
    g.FromString(text->GetString());
    const int n[2] = {g.m_nCount1, g.m_nCount2}, d[2] = {g.m_nDiameter1, g.m_nDiameter2};
    for (int k = 0; k < 2; ++k) {
      if (d[k] <= 0) continue;
      int at = 0;
      while (at < used && diameter[at] != d[k]) ++at;
      if (at == used) {
        if (used == 6) continue;  // a seventh diameter has no entry
        diameter[used] = d[k], grade[used] = g.m_nGrade, ++used;
      }
      count[at] += n[k];
    }
  }
  CString out;
  for (int i = 0; i < used; ++i) {
    if (i) out += "+";
    out += CGangJin(0, count[i], grade[i], diameter[i]).ToString(0);
  }
  return out;
}

// Returns 1 in every case, so the return value does not tell whether a word was written. With legs
// outside 1 to 5 the buffer stays untouched; callers must therefore initialise it, as the stirrup
// lambda in Get_vs does.
int CZhuXuanJinRes::GetGJZhiString(int legs, char* buf, size_t size) {
  static const char* const kWords[] = {"单肢箍", "双肢箍", "三肢箍", "四肢箍", "五肢箍"};
  if (!buf || legs < 1 || legs > 5) return 1;
  snprintf(buf, size, "%s", kWords[legs - 1]);
  return 1;
}

// Returns the first message that applies, or an empty text when the scheme passes. It also edits
// the scheme: rows of a main face that lie beyond an empty row are cleared, so a call can change
// what is later drawn or saved.
CString CZhuXuanJinRes::CheckszPJ() {
  if (!m_pData) return "截面形式错误";
  const CZhuJMData& d = *m_pData;
  if (d.m_nJMType == 2) return "";
  struct Main {
    CZongJinOneEdge* face;
    const char* none;
  };
  // Direction 1 makes bottom and top the main faces, any other value left and right. A first row
  // is demanded of the main faces; the side faces may be empty.
  const bool topBottom = d.m_nFangXiang == 1;
  const Main mains[2] = {topBottom ? Main{&m_ZJXia, "下部无钢筋,错误!"} : Main{&m_ZJZuo, "左侧无钢筋,错误!"},
                         topBottom ? Main{&m_ZJShang, "上部无钢筋,错误!"} : Main{&m_ZJYou, "右侧无钢筋,错误!"}};
  // The two group texts go together with the row text, because SetZongJinOneEdge rebuilds the row
  // text from the groups and a leftover group would bring the row back.
  auto clearRow = [](CZongJinOneEdge& e, int r) {
    e.m_szPaiPJ[r].Empty();
    e.m_Pai[r].m_szPJ1.Empty();
    e.m_Pai[r].m_szPJ2.Empty();
  };
  for (const Main& m : mains) {
    CZongJinOneEdge& e = *m.face;
    if (e.m_szPaiPJ[0].IsEmpty()) {
      clearRow(e, 1);
      clearRow(e, 2);
      return m.none;
    }
    // With rows 1 and 3 filled and row 2 empty, row 3 is dropped, so the rows that remain follow
    // each other without a gap.
    if (e.m_szPaiPJ[1].IsEmpty()) clearRow(e, 2);
  }
  for (const CZongJinOneEdge* e : {&m_ZJShang, &m_ZJXia, &m_ZJZuo, &m_ZJYou}) {
    for (const CString& text : e->m_szPaiPJ) {
      if (text.IsEmpty()) continue;
      CGangJin g;
      if (g.FromString(text.GetString()) != 1) return text + "钢筋格式错误!";
      if (g.m_nCount1 + g.m_nCount2 > kMaxRowBars)
        return CStringFormat("一排钢筋根数超过%d根! 超出程序目前可处理范围.", kMaxRowBars);
      if (d.m_nZJJiBie == 1 && (g.m_nDiameter1 > G_QkEnv.m_nMaxPlainD || g.m_nDiameter2 > G_QkEnv.m_nMaxPlainD))
        return "纵筋级别与直径不对应!";
    }
  }
  // Just the first stirrup record is mandatory here; the second may be empty.
  if (m_GuJin1.m_szPJ.IsEmpty()) return "腹板箍筋不应空";
  if (d.m_nJMType == 1) {
    for (const CYiYuanJin* y : {&m_YYJShang, &m_YYJXia}) {
      if (y->m_szGJ.IsEmpty()) return "翼缘筋不应空";
      if (y->m_szZJ.IsEmpty()) return "翼缘内侧纵筋不应空";
      CGangJin g;
      if (g.FromString(y->m_szZJ.GetString()) != 1) return y->m_szZJ + "钢筋格式错误";
      if (d.m_nZJJiBie == 1 && g.m_nDiameter1 > G_QkEnv.m_nMaxPlainD) return "翼缘筋级别与直径不对应!";
    }
  }
  return "";
}

CZhuJMResult::CZhuJMResult() {
  for (const char* n : {"Zhu.Wan.rou_min_ya", "Zhu.Wan.rou_max_all", "Zhu.Wan.RTF.LaYaType", "Zhu.Wan.RTF.AsAll",
                        "Zhu.Wan.RTF.ZhouYaBi", "Zhu.Wan.bGouZao_All", "Zhu.Wan.bGouZaoZuo", "Zhu.Wan.bGouZaoYou",
                        "Zhu.Wan.bGouZaoShang", "Zhu.Wan.bGouZaoXia", "Zhu.Wan.bChaoChangXiBi"})
    m_vsWan.SetVar(n, "", nullptr);
  for (const char* n : {"Zhu.Jian.bGouZao_X", "Zhu.Jian.bGouZao_Y", "Zhu.Jian.RTF.JieMian_Y", "Zhu.Jian.RTF.Avy"})
    m_vsJian.SetVar(n, "", nullptr);
}

// Returns 1 instead of a reference, so assignments of results cannot be chained. The crack values,
// m_nDrawMode and m_bHaveResult are not assigned; a caller that wants them must set them itself,
// as LoadData does.
int CZhuJMResult::operator=(const CZhuJMResult& o) {
  // The guard is needed for more than speed: RemoveAll below would empty the source's scheme list
  // if source and target were the same object.
  if (this == &o) return 1;
  m_pData = o.m_pData;
  m_fasXia = o.m_fasXia, m_fasShang = o.m_fasShang, m_fasZuo = o.m_fasZuo, m_fasYou = o.m_fasYou;
  m_fAsShang = o.m_fAsShang, m_fAsXia = o.m_fAsXia, m_fAsZuo = o.m_fAsZuo, m_fAsYou = o.m_fAsYou;
  m_fAsvX = o.m_fAsvX, m_fAsvY = o.m_fAsvY, m_fResReserve1 = o.m_fResReserve1, m_fResReserve2 = o.m_fResReserve2;
  m_fAsAll = o.m_fAsAll, m_fAvt = o.m_fAvt;
  m_vsWan = o.m_vsWan, m_vsJian = o.m_vsJian;
  m_nFangAnNum = o.m_nFangAnNum;
  m_arFangAn.RemoveAll();
  for (int i = 0; i < o.m_arFangAn.GetSize(); ++i) m_arFangAn.Add(o.m_arFangAn[i]);
  m_XuanJinRes = o.m_XuanJinRes;
  m_nResReserve2 = o.m_nResReserve2;
  m_nMianJiOK = o.m_nMianJiOK, m_nXuanJinOK = o.m_nXuanJinOK;
  return 1;
}

// Compares the current bars with the first scheme only, so choosing a different scheme from the
// list also counts as modified. Without schemes there is nothing to compare with and the answer is
// 0.
int CZhuJMResult::bModified() {
  m_XuanJinRes.m_pData = m_pData;
  return m_arFangAn.GetSize() > 0 && !(m_XuanJinRes == m_arFangAn[0]) ? 1 : 0;
}

// Writes three number lines of 7, 10 and 5 fields, then the schemes, the chosen bars and the two
// text sets. The field counts and their order must match the Next calls in LoadData.
int CZhuJMResult::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The smaller of the recorded number and the real list size keeps the loop inside the list: 5
  // recorded with 3 stored saves 3. A negative number is written as 0 and the loop does not run.
  const int count = std::min(m_nFangAnNum, static_cast<int>(m_arFangAn.GetSize()));
  fprintf_exact(fp, "%f,%f,%f,%f,%d,%d,%d\n", static_cast<double>(m_fasXia), static_cast<double>(m_fasShang),
          static_cast<double>(m_fasZuo), static_cast<double>(m_fasYou), m_nMianJiOK, m_nXuanJinOK, m_nDrawMode);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", static_cast<double>(m_fAsShang), static_cast<double>(m_fAsXia),
          static_cast<double>(m_fAsZuo), static_cast<double>(m_fAsYou), static_cast<double>(m_fAsvX),
          static_cast<double>(m_fAsvY), static_cast<double>(m_fResReserve1), static_cast<double>(m_fResReserve2),
          static_cast<double>(m_fAsAll), static_cast<double>(m_fAvt));
  fprintf_exact(fp, "%d,%d,%f,%f,%d\n", count < 0 ? 0 : count, m_nResReserve2, static_cast<double>(m_fLieFeng),
          static_cast<double>(m_fSigmaSk), m_nLieFengDir);
  for (int i = 0; i < count; ++i) {
    CZhuXuanJinRes scratch(m_arFangAn[i]);
    scratch.SaveData(fp);
  }
  m_XuanJinRes.SaveData(fp);
  m_vsWan.SaveData(fp);
  m_vsJian.SaveData(fp);
  return 1;
}

int CZhuJMResult::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Read into a copy: a damaged body changes nothing.
  CZhuJMResult r;
  r.m_pData = m_pData;
  Reader rd{fp, {}, {}};
  int count = 0;
  // The chain runs left to right and stops at the first failure, so each Next has fetched its line
  // before the fields are read. Note the order within the lines: the first has Xia before Shang,
  // the second Shang before Xia, both as SaveData writes them.
  const bool head =
      rd.Next(7) && rd.Float(0, r.m_fasXia) && rd.Float(1, r.m_fasShang) && rd.Float(2, r.m_fasZuo) &&
      rd.Float(3, r.m_fasYou) && rd.Int(4, r.m_nMianJiOK) && rd.Int(5, r.m_nXuanJinOK) && rd.Int(6, r.m_nDrawMode) &&
      rd.Next(10) && rd.Float(0, r.m_fAsShang) && rd.Float(1, r.m_fAsXia) && rd.Float(2, r.m_fAsZuo) &&
      rd.Float(3, r.m_fAsYou) && rd.Float(4, r.m_fAsvX) && rd.Float(5, r.m_fAsvY) && rd.Float(6, r.m_fResReserve1) &&
      rd.Float(7, r.m_fResReserve2) && rd.Float(8, r.m_fAsAll) && rd.Float(9, r.m_fAvt) && rd.Next(5) &&
      rd.Int(0, count) && rd.Int(1, r.m_nResReserve2) && rd.Float(2, r.m_fLieFeng) && rd.Float(3, r.m_fSigmaSk) &&
      rd.Int(4, r.m_nLieFengDir);
  // The count is checked before it drives the loop, so a damaged number cannot ask for more than
  // kMaxFangAn schemes. Zero schemes are accepted.
  if (!head || count < 0 || count > kMaxFangAn) {
    Refuse();
    return 0;
  }
  r.m_nFangAnNum = count;
  for (int i = 0; i < count; ++i) {
    CZhuXuanJinRes x;
    if (!x.LoadData(fp)) {
      Refuse();
      return 0;
    }
    r.m_arFangAn.Add(x);
  }
  CZhuXuanJinRes chosen;
  if (!chosen.LoadData(fp) || !r.m_vsWan.LoadData(fp) || !r.m_vsJian.LoadData(fp)) {
    Refuse();
    return 0;
  }
  r.m_XuanJinRes = chosen;
  r.m_XuanJinRes.m_pData = m_pData;
  // The crack values and the drawing mode are the file's; assignment keeps
  // them the target's, so they are set here.
  *this = r;
  m_fLieFeng = r.m_fLieFeng, m_fSigmaSk = r.m_fSigmaSk, m_nLieFengDir = r.m_nLieFengDir;
  m_nDrawMode = r.m_nDrawMode;
  // The file holds the chosen bars' texts only: their summaries, areas and
  // positions are rebuilt for the section they belong to.
  if (m_pData) {
    m_XuanJinRes.m_pData = m_pData;
    // This needs the section data. A result loaded while m_pData is null keeps its texts, but the
    // summaries and positions are not rebuilt.
    m_XuanJinRes.ResetGangJinPos(1);
  }
  // Set last, after every part has been read, since the assignment above does not carry this flag.
  m_bHaveResult = 1;
  return 1;
}

// Saving and loading by path must name the same kFileTag.
int CZhuJMResult::SaveData(const char* path) const { return liangjm_io::SaveTagged(*this, path, kFileTag); }

int CZhuJMResult::LoadData(const char* path) { return liangjm_io::LoadTagged(*this, path, kFileTag); }
