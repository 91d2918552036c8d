// The beam section result file.
#include <cstring>
#include <string>
#include <vector>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "codebook/gangjin.h"
#include "drawkit3d/exactprint.h"
#include "liangjm_io.h"

using liangjm_io::Fields;
using liangjm_io::NextLine;
using liangjm_io::Reader;
using liangjm_io::ToFloat;
using liangjm_io::ToInt;

namespace {

// Writes a beam section result as comma-separated text lines and reads it back in the same order.
// Each save routine has a load routine that must take the fields and blocks in exactly the written
// sequence, since nothing in the stream names them. What the bar texts imply, such as areas,
// counts, diameters and joined edge texts, is worked out again on reading. The load methods fill a
// scratch object and copy it over the target only after all checks have passed. The linked input
// supplies covers for the bar distances and decides whether the trailing records are read.
constexpr float kPi = 3.1415927f;

// The pointer belongs to the string passed in, so use it before that string changes or goes out of
// scope.
const char* T(const CString& s) { return s.GetString(); }

// The two groups of a row text ("2D20+1D18" gives "2D20" and "1D18").
void SplitRow(const CString& row, CString& g1, CString& g2) {
  const std::string s = row.GetString();
  const size_t plus = s.find('+');
  g1 = s.substr(0, plus).c_str();
  g2 = plus == std::string::npos ? "" : s.substr(plus + 1).c_str();
}

float TextArea(const CString& text) {
  if (text.IsEmpty()) return 0;
  CGangJin g;
  if (g.FromString(text.GetString()) != 1) return 0;
  return g.m_nCount1 * kPi * g.m_nDiameter1 * g.m_nDiameter1 / 4 +
         g.m_nCount2 * kPi * g.m_nDiameter2 * g.m_nDiameter2 / 4;
}

// One line with the three row texts and the row count, then one line of eight fields for each row.
// LoadEdge relies on that count to know how many row lines follow.
void SaveEdge(FILE* fp, const CZongJinOneEdge& e) {
  fprintf(fp, "%s,%s,%s,%d\n", T(e.m_szPaiPJ[0]), T(e.m_szPaiPJ[1]), T(e.m_szPaiPJ[2]), e.m_nPaiShu);
  for (int r = 0; r < e.m_nPaiShu && r < 3; ++r) {
    CString g1, g2;
    SplitRow(e.m_szPaiPJ[r], g1, g2);
    // The marks travel with the bars: a drawing of a result read back numbers them as before.
    const CZongJinPai& p = e.m_Pai[r];
    // A row with one group leaves the sixth field empty, which keeps the marks in their places.
    // LoadEdge skips both group texts, because the row text in the edge's first line already holds
    // them.
    fprintf_exact(fp, "%d,%f,%d,%d,%s,%s,%d,%d\n", e.m_Pai[r].m_nNum, static_cast<double>(p.m_fPaiJu), p.m_nBianHao1, p.m_nBianHao2, T(g1),
            T(g2), p.m_nExt1, p.m_nExt2);
  }
}

// The block order here is the file format: LoadSelection reads the same sequence, top edge before
// bottom edge, so a change must be made in both.
void SaveSelection(FILE* fp, const CLiangXuanJinRes& x) {
  x.m_vsZongJin.SaveData(fp);
  x.m_vsGuJin.SaveData(fp);
  SaveEdge(fp, x.m_ZongJinShang);
  SaveEdge(fp, x.m_ZongJinXia);
  x.m_YaoJin.SaveData(fp);
  x.m_GuJin.SaveData(fp);
  for (const CYiYuanJin* f : {&x.m_YiYuanJinShang, &x.m_YiYuanJinXia, &x.m_YiYuanJinInput}) f->SaveData(fp);
}

// `texts` joins the rows into the edge text as the selection itself does, so
// that a candidate read back reads as the one written.
bool LoadEdge(Reader& rd, CZongJinOneEdge& e, const CLiangXuanJinRes& texts, float cover, bool haveCover) {
  if (!rd.Next(4)) return false;
  int rows = 0;
  // The count is checked before any row line is read, because it later serves as the index limit
  // for the row arrays.
  if (!rd.Text(0, e.m_szPaiPJ[0]) || !rd.Text(1, e.m_szPaiPJ[1]) || !rd.Text(2, e.m_szPaiPJ[2]) ||
      !ToInt(rd.f[3], rows) || rows < 0 || rows > 3)
    return false;
  e.m_nPaiShu = rows;
  e.m_fAs = 0;
  e.m_szPJ.Empty();
  // All three rows are cleared first, so rows beyond the stored count hold no bars.
  for (int r = 0; r < 3; ++r) e.m_Pai[r].m_nNum = 0;
  for (int r = 0; r < rows; ++r) {
    CZongJinPai& p = e.m_Pai[r];
    if (!rd.Next(8) || !ToInt(rd.f[0], e.m_Pai[r].m_nNum) || !ToFloat(rd.f[1], p.m_fPaiJu) || !ToInt(rd.f[2], p.m_nBianHao1) ||
        !ToInt(rd.f[3], p.m_nBianHao2) || !ToInt(rd.f[6], p.m_nExt1) || !ToInt(rd.f[7], p.m_nExt2))
      return false;
    e.m_fAs += TextArea(e.m_szPaiPJ[r]);
  }
  // Only rows within the count take part in the joined text; the others are passed as empty.
  e.m_szPJ = texts.GetOneEdgeszPJ(rows > 0 ? e.m_szPaiPJ[0] : CString(), rows > 1 ? e.m_szPaiPJ[1] : CString(),
                                  rows > 2 ? e.m_szPaiPJ[2] : CString());
  // The distance is estimated from the row count, as in the selection's first passes for a beam: a
  // cover of 25 with two rows gives 25 + 35 = 60. With no input there is no cover, and the field
  // is left alone.
  if (haveCover) e.m_fas = cover + (rows >= 3 ? 60 : rows == 2 ? 35 : 10);
  return true;
}

// May leave x half filled when it returns false, so callers pass a scratch object.
bool LoadSelection(Reader& rd, CLiangXuanJinRes& x, CLiangJMData* data) {
  if (!x.m_vsZongJin.LoadData(rd.fp) || !x.m_vsGuJin.LoadData(rd.fp)) return false;
  // Stands in when there is no input, so that joining the texts still has data to refer to. Both
  // locals end with this call, and x takes no link to them.
  CLiangJMData defaults;
  CLiangXuanJinRes texts;
  texts.m_pData = data ? data : &defaults;
  if (!LoadEdge(rd, x.m_ZongJinShang, texts, data ? data->m_fCShang : 0, data != nullptr)) return false;
  if (!LoadEdge(rd, x.m_ZongJinXia, texts, data ? data->m_fCXia : 0, data != nullptr)) return false;
  if (!x.m_YaoJin.LoadData(rd.fp)) return false;
  CGuJin& g = x.m_GuJin;
  if (!g.LoadData(rd.fp)) return false;
  if (g.m_nZhiShu < 1 || g.m_nZhiShu > 4) return false;
  // Diameter and spacing come from the text alone; an empty text is accepted and leaves both at
  // zero.
  g.m_nGuD = g.m_nJianJu = 0;
  CGangJin parsed;
  if (!g.m_szPJ.IsEmpty()) {
    // Stirrups at no spacing are a damaged text, not bars.
    if (parsed.FromString(g.m_szPJ.GetString()) != 1 || parsed.m_nSpacing <= 0) return false;
    g.m_nGuD = parsed.m_nDiameter1;
    g.m_nJianJu = parsed.m_nSpacing;
  }
  // Must follow the leg count, diameter and spacing set above, just as the selection calls it
  // after changing the legs.
  g.Reset();
  for (CYiYuanJin* f : {&x.m_YiYuanJinShang, &x.m_YiYuanJinXia, &x.m_YiYuanJinInput}) {
    if (!f->LoadData(rd.fp)) return false;
    // Area, bar count, stirrup diameter and spacing are derived from the two texts. Unlike the
    // main stirrups, a flange text that does not parse leaves zeros and does not fail the load.
    f->m_fAs = TextArea(f->m_szZJ);
    f->m_nNum = 0;
    f->m_nGJ_D = f->m_nGJ_JianJu = 0;
    CGangJin z, s;
    // Both groups count: 2 bars and 1 bar give 3.
    if (!f->m_szZJ.IsEmpty() && z.FromString(f->m_szZJ.GetString()) == 1) f->m_nNum = z.m_nCount1 + z.m_nCount2;
    if (!f->m_szGJ.IsEmpty() && s.FromString(f->m_szGJ.GetString()) == 1) {
      f->m_nGJ_D = s.m_nDiameter1;
      f->m_nGJ_JianJu = s.m_nSpacing;
    }
  }
  return true;
}

// Tells whether the records at the end of a result belong to the document being loaded; a missing
// input counts as not its own.
bool OwnKind(const CLiangJMData* d) {
  if (!d) return false;
  const CString& k = d->m_strKindTag;
  return k == "LJM" || k == "YXT" || k == "KTJ";
}

}  // namespace

int CLiangXuanJinRes::SaveData(FILE* fp) const {
  if (!fp) return 0;
  SaveSelection(fp, *this);
  return 1;
}

// On failure this object keeps its old content, but the stream has already moved on. Set m_pData
// beforehand if the bar distances are to be worked out, since the covers are taken from it.
int CLiangXuanJinRes::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  CLiangXuanJinRes x;
  if (!LoadSelection(rd, x, m_pData)) return 0;
  // The scratch object has its own link, so the caller's is put back after the assignment.
  CLiangJMData* const link = m_pData;
  *this = x;
  m_pData = link;
  return 1;
}

int CLiangJMResult::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The flanges' shares placed by the bar selection (half of each flange's
  // torsion bars) stand with the other placed areas; their whole torsion
  // areas stand with the design's in the third line.
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", m_fAsXiaZong, m_fAsShangZong, m_fAsvZong, m_fAsYiShang, m_fGJYiShang,
          m_fAsYiXia, m_fGJYiXia, m_fAsn);
  // The slab beside the beam's top is part of its drawing: it travels with
  // the result.
  fprintf_exact(fp, "%f,%f,%d,%d,%d,%f,%d\n", m_fasXia, m_fasShang, m_nMianJiState, m_nXuanJinState, m_nDrawMode, m_fBanHou,
          m_nBanPos);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f\n", m_fAsWanXia, m_fAsWanShang, m_fAvS, m_fAstXiaYi, m_fAst, m_fAstShangYi,
          m_fAst1S);
  // The first number is the count of candidate blocks that follow, and LoadData reads exactly that
  // many.
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f,%f,%f\n", m_nFangAnNum, m_nRes1, m_nRes2, m_fMu, m_fVu, m_fRes3, m_fWmax,
          m_fSigmaSk);
  for (int i = 0; i < m_nFangAnNum && i < m_arrFangAn.GetSize(); ++i) m_arrFangAn[i].SaveData(fp);
  m_XuanJin.SaveData(fp);
  m_vsWan.SaveData(fp);
  m_vsJianNiu.SaveData(fp);
  m_vsWan2.SaveData(fp);
  m_vsJianNiu2.SaveData(fp);
  fprintf(fp, "%d,%d,%d\n", m_nShangD, m_nXiaD, m_nGuZhi);
  // The record count comes last, followed by the records themselves, so a reader of another kind
  // can stop before them.
  fprintf(fp, "%d\n", G_vsNewJss.GetEntryCount());
  for (int i = 0; i < G_vsNewJss.GetEntryCount(); ++i) G_vsNewJss.GetEntry(i).SaveData(fp);
  return 1;
}

int CLiangJMResult::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Starting from a copy lets members that are not in the file keep their present values, and any
  // return of 0 leaves this result untouched.
  CLiangJMResult r(*this);
  Reader rd{fp, {}, {}};
  // Reads one line of n numbers into the targets in order; n must match the length of the list,
  // which in turn must follow the order in SaveData.
  auto floats = [&](size_t n, std::initializer_list<float*> out) {
    if (!rd.Next(n)) return false;
    size_t i = 0;
    for (float* p : out)
      if (!ToFloat(rd.f[i++], *p)) return false;
    return true;
  };
  if (!floats(8, {&r.m_fAsXiaZong, &r.m_fAsShangZong, &r.m_fAsvZong, &r.m_fAsYiShang, &r.m_fGJYiShang,
                  &r.m_fAsYiXia, &r.m_fGJYiXia, &r.m_fAsn}))
    return 0;
  if (!rd.Next(7) || !ToFloat(rd.f[0], r.m_fasXia) || !ToFloat(rd.f[1], r.m_fasShang) ||
      !ToInt(rd.f[2], r.m_nMianJiState) || !ToInt(rd.f[3], r.m_nXuanJinState) || !ToInt(rd.f[4], r.m_nDrawMode) ||
      !ToFloat(rd.f[5], r.m_fBanHou) || !ToInt(rd.f[6], r.m_nBanPos))
    return 0;
  if (!floats(7, {&r.m_fAsWanXia, &r.m_fAsWanShang, &r.m_fAvS, &r.m_fAstXiaYi, &r.m_fAst, &r.m_fAstShangYi,
                  &r.m_fAst1S}))
    return 0;
  int count = 0;
  if (!rd.Next(8) || !ToInt(rd.f[0], count) || !ToInt(rd.f[1], r.m_nRes1) || !ToInt(rd.f[2], r.m_nRes2) ||
      !ToFloat(rd.f[3], r.m_fMu) || !ToFloat(rd.f[4], r.m_fVu) || !ToFloat(rd.f[5], r.m_fRes3) ||
      !ToFloat(rd.f[6], r.m_fWmax) || !ToFloat(rd.f[7], r.m_fSigmaSk))
    return 0;
  // The search keeps a handful of candidates; a count beyond any it keeps is damage.
  if (count < 0 || count > 100) return 0;
  r.m_arrFangAn.RemoveAll();
  // The blocks read by this result's input keep no link to it.
  for (int i = 0; i < count; ++i) {
    CLiangXuanJinRes x;
    // The link is lent for the read only: without it the edges would get no distance from the
    // cover.
    x.m_pData = m_pData;
    if (!x.LoadData(fp)) return 0;
    x.m_pData = nullptr;
    r.m_arrFangAn.Add(x);
  }
  r.m_nFangAnNum = count;
  CLiangXuanJinRes chosen;
  chosen.m_pData = m_pData;
  if (!chosen.LoadData(fp)) return 0;
  chosen.m_pData = nullptr;
  r.m_XuanJin = chosen;
  if (!r.m_vsWan.LoadData(fp) || !r.m_vsJianNiu.LoadData(fp) || !r.m_vsWan2.LoadData(fp) ||
      !r.m_vsJianNiu2.LoadData(fp))
    return 0;
  if (!rd.Next(3) || !ToInt(rd.f[0], r.m_nShangD) || !ToInt(rd.f[1], r.m_nXiaD) ||
      !ToInt(rd.f[2], r.m_nGuZhi))
    return 0;
  if (OwnKind(m_pData)) {
    int records = 0;
    if (!rd.Next(1) || !ToInt(rd.f[0], records) || records < 0) return 0;
    CVarStore_Ex book;
    book.Enable();
    for (int i = 0; i < records; ++i) {
      CVarStore e;
      if (!e.LoadData(fp)) return 0;
      // Each record names its own key under TYPE; that key then finds the record's hint and value.
      const CString type = e.GetTiShi("TYPE");
      // The value goes in as an argument to the format, so a percent sign within it stays plain
      // text.
      book.AddVar(type.GetString(), e.GetTiShi(type.GetString()).GetString(), "%s",
                  e.GetValue(type.GetString()).GetString());
    }
    // Replaced only once the whole list has been read. No failure return follows, so a refused
    // file leaves the earlier records in place.
    G_vsNewJss = book;
  } else {
    // Another document's records are its own to read; only an empty list
    // is consumed here.
    const long at = ftell(fp);
    std::string line;
    if (!(NextLine(fp, line) && line == "0")) fseek(fp, at, SEEK_SET);
  }
  r.m_bFromFile = 1;
  // Plain assignment would keep this object's draw mode, leg count, m_fSigmaSk and from-file mark,
  // losing the values just read.
  AssignWhole(r);
  // Positions are not stored: the chosen bars are placed again from their texts.
  if (m_pData) {
    // The chosen scheme was stored without a link, so it needs this one before its bars can be
    // placed. With no input, the positions are not rebuilt.
    m_XuanJin.m_pData = m_pData;
    m_XuanJin.ResetGangJinPos(1);
  }
  return 1;
}

// Saving and loading by path pass the same tag, so the two must change together.
int CLiangJMResult::SaveData(const char* path) const { return liangjm_io::SaveTagged(*this, path, kFileTag); }

int CLiangJMResult::LoadData(const char* path) { return liangjm_io::LoadTagged(*this, path, kFileTag); }

// Empties both stores, then registers the names in table order, so the order of the tables is the
// order of the entries. The bending names start at "0", which the selection reads as a section not
// exceeded, and the shear and torsion names start empty.
int CLiangJMResult::IniVarStore() {
  static const char* const kWan[] = {
      "Wan.bChaoJM",     "Wan.Ksai",        "Wan.Ksaib",         "Wan.bChaoJinShang", "Wan.bChaoJinXia",
      "Wan.bGouZaoShang", "Wan.bGouZaoXia",  "Wan.x",             "Wan.h0",            "Wan.rou_min",
      "Wan.rou_min_ya",  "Wan.rou_max",     "Wan.Area",          "Wan.bChaoStress",   "Wan.RTF.Ksai",
      "Wan.RTF.AsShang", "Wan.RTF.AsXia",   "Wan.RTF.LieFeng",   "Wan.RTF.Stress",    "XuanJin.RTF.ShangZJ",
      "XuanJin.RTF.XiaZJ"};
  // Some names come twice; a second registration finds the first and
  // leaves the store's order as it was.
  static const char* const kJianNiu[] = {
      "JianNiu.Wt",          "JianNiu.h0",           "JianNiu.rou_min",         "JianNiu.strType",
      "JianNiu.beta_c",      "JianNiu.bChaoJM",      "JianNiu.bGouZao",         "JianNiu.bGouZaoNiuZJ",
      "JianNiu.Av",          "JianNiu.Ast",          "JianNiu.Asv",             "JianNiu.Avt",
      "JianNiu.Wt",          "JianNiu.Wt1",          "JianNiu.Wt2",             "JianNiu.Wt3",
      "JianNiu.bGouZao",     "JianNiu.bGouZaoNiuZJ", "JianNiu.bGouZaoNiuGJXia", "JianNiu.bGouZaoNiuGJShang",
      "JianNiu.bGouZaoNiuZJXia", "JianNiu.bGouZaoNiuZJShang", "JianNiu.RTF.Av", "JianNiu.RTF.AvtXia",
      "JianNiu.RTF.Asv",     "JianNiu.RTF.AvtShang", "JianNiu.RTF.AstXia",      "JianNiu.RTF.Ast",
      "JianNiu.RTF.AstShang", "JianNiu.RTF.PanDuan", "JianNiu.RTF.Asv",         "JianNiu.RTF.Ast",
      "JianNiu.RTF.JieMian", "XuanJin.RTF.GuJin",    "XuanJin.RTF.YaoJin"};
  m_vsWan.Clear();
  m_vsJianNiu.Clear();
  for (const char* name : kWan) m_vsWan.SetVar(name, "0", "0");
  for (const char* name : kJianNiu) m_vsJianNiu.SetVar(name, "", nullptr);
  return 1;
}

// Copies everything through AssignWhole, then puts back the members that belong to the target. Use
// AssignWhole directly where those must come across too, as loading and accepting a design do.
CLiangJMResult& CLiangJMResult::operator=(const CLiangJMResult& o) {
  if (this == &o) return *this;
  // What the target's own drawing and search set stays with it.
  const int yaoGouZao = m_bAsnGouZao, fromFile = m_bFromFile, drawMode = m_nDrawMode, groups = m_bSGTGroups,
            legs = m_nGuZhi;
  const float a = m_fDrawZongJinD, b = m_fDrawGuJinW, c = m_fDrawGuJinOffset, d = m_fDrawPaiJu, work = m_fDrawYaoJinJu, sigma = m_fSigmaSk;
  // The buffers are copied as raw bytes at their full size, so their content need not be
  // terminated text.
  char width[sizeof m_szReserve1], height[sizeof m_szReserve2];
  memcpy(width, m_szReserve1, sizeof width);
  memcpy(height, m_szReserve2, sizeof height);
  AssignWhole(o);
  memcpy(m_szReserve1, width, sizeof width);
  memcpy(m_szReserve2, height, sizeof height);
  m_bAsnGouZao = yaoGouZao, m_bFromFile = fromFile, m_nDrawMode = drawMode, m_bSGTGroups = groups, m_nGuZhi = legs;
  m_fDrawZongJinD = a, m_fDrawGuJinW = b, m_fDrawGuJinOffset = c, m_fDrawPaiJu = d, m_fDrawYaoJinJu = work, m_fSigmaSk = sigma;
  return *this;
}
