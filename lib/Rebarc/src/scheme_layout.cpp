// Layout searches: longitudinal bars of one face, stirrups, erection bars, and
// the combined scheme of a pile section.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "rebarc/Scheme.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr int kFallbackStirrupSpacing = 400;
// Indexed by grade minus one, so grade 1 writes "d" and grade 8 writes "R". CheckSteelString must
// accept each of these letters in its stirrup set.
const char kGradeLetters[] = "dDEFGPQR";
}  // namespace

// ---- longitudinal bars ---------------------------------------------------

int CSchemeRF::SetData(int b, int h, int c, int As, const CSteelData* steel) {
  m_nB = b;
  m_nH = h;
  m_nC = c;
  m_nAs = As;
  m_nSteelNo = steel ? steel->m_nIndex + 1 : 1;
  m_nDia = steel ? steel->m_nDia : 0;
  // The members are already overwritten when this test fails, so after a 0 the caller must not go
  // on to Scheme(). For the whole numbers, "less than 0.001" means zero or negative.
  if (!steel || b < 0.001 || h < 0.001 || c < 0.001 || As < 0.001 || m_nDia < 0.001) {
    AfxMessageBox("b或h或c或As或D数据为0，不能布筋。", MB_OK);
    return 0;
  }
  // The layout divides by both spacings and needs room for at least two bars
  // side by side.
  if (steel->m_nMinDis < 1 || steel->m_nMaxDis < 1 || b - 2 * c - 2 * m_nDia <= 0) {
    AfxMessageBox("截面宽度或钢筋间距不足以布筋，请检查数据。", MB_OK);
    return 0;
  }
  m_nRowDis = steel->m_nDis;
  m_nMinDis = steel->m_nMinDis;
  m_nMaxDis = steel->m_nMaxDis;
  return 1;
}

// Turns the area into a bar count and the width into limits. With b 300, c 35, diameter 20, As
// 1000 and spacings from 50 to 200, one bar counts 314, so 4 bars are needed. The 210 between the
// outer bar centres asks for at least 3, and 190 / 50 + 1 gives 4 positions, hence capacities of
// 8, 16 and 36.
int CSchemeRF::PrepareData() {
  const int A1 = static_cast<int>(kPi * m_nDia * m_nDia / 4 + 0.5f);
  m_nNum = m_nAs / A1 + (m_nAs % A1 > 0 ? 1 : 0);
  const int clear = m_nB - 2 * m_nC - m_nDia;
  m_nMinNum = clear / m_nMaxDis + 1 + (clear % m_nMaxDis > 0 ? 1 : 0);
  m_nPos = (m_nB - 2 * m_nC - 2 * m_nDia) / m_nMinDis + 1;
  m_nCap1 = 2 * m_nPos;
  m_nCap2 = 4 * m_nPos;
  m_nCap3 = 9 * m_nPos;
  return 1;
}

// Picks the fewest rows whose capacity holds the bars: with 4 positions, 8 bars stay in one row, 9
// take two and 17 take three. A count below the minimum is raised to it and flagged, and the last
// test still rejects it if one row cannot hold that many.
int CSchemeRF::JsNumRow() {
  m_bMinNum = m_bFail = 0;
  if (m_nNum < m_nMinNum) {
    m_scheme.m_nRow = 1;
    m_nNum = m_nMinNum;
    m_bMinNum = 1;
  } else if (m_nNum > m_nCap3) {
    m_bFail = 1;
  } else {
    m_scheme.m_nRow = m_nNum <= m_nCap1 ? 1 : (m_nNum <= m_nCap2 ? 2 : 3);
  }
  // One bundle position cannot be spaced, and one row cannot take more extra
  // bars than it has bundles: both are layouts that do not exist.
  if (!m_bFail && ((m_scheme.m_nRow > 1 && m_nPos < 2) || (m_scheme.m_nRow == 1 && m_nNum > m_nCap1))) m_bFail = 1;
  return 1;
}

CWiresSteel CSchemeRF::Bundle(int bars) const {
  CWiresSteel w;
  w.m_nNum = bars;
  for (int j = 0; j < bars; ++j) w.m_nSteel[j] = m_nSteelNo;
  return w;
}

// Adds one bar to each of m pairs of bundles, from both ends inwards, stopping before a middle
// bundle. slot must be the first free one, because m_nNum counts the filled slots from the front.
int CSchemeRF::InsertEven(std::vector<CWiresSteel>* row, int m, int slot) {
  const int size = static_cast<int>(row->size());
  for (int i = 0; i < m && i < size - 1 - i; ++i)
    for (int at : {i, size - 1 - i}) {
      CWiresSteel& w = (*row)[at];
      w.m_nSteel[slot] = m_nSteelNo;
      ++w.m_nNum;
    }
  return 1;
}

// Spreads k extra bars evenly, an odd one going to the middle. In 5 bundles k = 3 fills index 2,
// then 0 and 4; in 4 bundles the middle is index 1. k must not exceed the row size, since surplus
// pairs are dropped without a message.
int CSchemeRF::InsertSteel(std::vector<CWiresSteel>* row, int k, int slot) {
  if (k <= 0 || row->empty()) return 1;
  if (k % 2 == 1) {
    const int m = static_cast<int>(row->size() / 2.0 + 0.5 + 0.001);
    CWiresSteel& w = (*row)[m - 1];
    w.m_nSteel[slot] = m_nSteelNo;
    ++w.m_nNum;
    return InsertEven(row, (k - 1) / 2, slot);
  }
  return InsertEven(row, k / 2, slot);
}

int CSchemeRF::Scheme1Row() {
  CRFSteelScheme& s = m_scheme;
  const int clear = m_nB - 2 * m_nC - m_nDia;
  // Without the floor of 2, a width that takes a single bar would make a - 1 zero in the division
  // below.
  const int a = std::max(clear / m_nMinDis + 1, 2);
  std::vector<CWiresSteel>& row = s.m_listRow[0];
  if (m_nNum <= a) {
    for (int i = 0; i < m_nNum; ++i) row.push_back(Bundle(1));
    for (int i = 0; i < m_nNum - 1; ++i) s.m_arrDisWire.Add(clear / (m_nNum - 1));
  } else {
    for (int i = 0; i < a; ++i) row.push_back(Bundle(1));
    // At most one extra bar per bundle remains, because JsNumRow holds a single row to 2 * m_nPos
    // and a is at least m_nPos. With 7 bars in the PrepareData example, a is 5, the spacing is 190
    // / 4 = 47 and the two end bundles are doubled.
    const int extra = m_nNum - a;
    const int spacing = (extra == 1 ? clear : m_nB - 2 * m_nC - 2 * m_nDia) / (a - 1);
    for (int i = 0; i < a - 1; ++i) s.m_arrDisWire.Add(spacing);
    InsertSteel(&row, extra, 1);
  }
  for (size_t i = 0; i < row.size(); ++i) row[i].m_nNo = static_cast<int>(i) + 1;
  return 1;
}

// Row 0 gets two bars at each position and row 1 the rest: 11 bars on 4 positions leave 3, which
// land in bundles 0, 1 and 3. Bundles without bars stay in the list, because
// CRFSteelScheme::FromString wants one bundle more than there are spacings.
int CSchemeRF::Scheme2Row() {
  CRFSteelScheme& s = m_scheme;
  const int P = m_nPos;
  for (int i = 0; i < P; ++i) s.m_listRow[0].push_back(Bundle(2));
  for (int i = 0; i < P - 1; ++i) s.m_arrDisWire.Add((m_nB - 2 * m_nC - 2 * m_nDia) / (P - 1));
  const int rest = m_nNum - 2 * P;
  if (rest <= P) {
    for (int i = 0; i < P; ++i) s.m_listRow[1].push_back(Bundle(0));
    InsertSteel(&s.m_listRow[1], rest, 0);
  } else {
    for (int i = 0; i < P; ++i) s.m_listRow[1].push_back(Bundle(1));
    InsertSteel(&s.m_listRow[1], rest - P, 1);
  }
  return 1;
}

// Starts from two full rows of pairs and adds P bars per step. For 27 bars on 4 positions, row 0
// holds 12, row 1 holds 8, and row 2 takes 4 and then 3. JsNumRow has already refused P below 2,
// so P - 1 can divide.
int CSchemeRF::Scheme3Row() {
  CRFSteelScheme& s = m_scheme;
  const int P = m_nPos, n = m_nNum;
  for (int i = 0; i < P; ++i) {
    s.m_listRow[0].push_back(Bundle(2));
    s.m_listRow[1].push_back(Bundle(2));
    s.m_listRow[2].push_back(Bundle(0));
  }
  for (int i = 0; i < P - 1; ++i) s.m_arrDisWire.Add((m_nB - 2 * m_nC - 2 * m_nDia) / (P - 1));
  auto* r1 = &s.m_listRow[0];
  auto* r2 = &s.m_listRow[1];
  auto* r3 = &s.m_listRow[2];
  if (n <= 5 * P) {
    InsertSteel(r3, n - 4 * P, 0);
  } else if (n <= 6 * P) {
    InsertSteel(r1, P, 2);
    InsertSteel(r3, n - 5 * P, 0);
  } else if (n <= 7 * P) {
    InsertSteel(r1, P, 2);
    InsertSteel(r3, P, 0);
    InsertSteel(r3, n - 6 * P, 1);
  } else if (n <= 8 * P) {
    InsertSteel(r1, P, 2);
    InsertSteel(r2, P, 2);
    InsertSteel(r3, P, 0);
    InsertSteel(r3, n - 7 * P, 1);
  } else {
    InsertSteel(r1, P, 2);
    InsertSteel(r2, P, 2);
    InsertSteel(r3, P, 0);
    InsertSteel(r3, P, 1);
    InsertSteel(r3, n - 8 * P, 2);
  }
  return 1;
}

int CSchemeRF::Scheme() {
  PrepareData();
  JsNumRow();
  m_scheme.m_bMinNum = m_bMinNum;
  m_scheme.m_bFail = m_bFail;
  if (m_bFail) {
    DealZongjinFail();
    return 0;
  }
  // The scheme still holds its constructor's default bars or those of an earlier run, and the row
  // builders only append, so both lists must be emptied first.
  m_scheme.m_arrDisWire.RemoveAll();
  for (auto& row : m_scheme.m_listRow) row.clear();
  switch (m_scheme.m_nRow) {
    case 1: Scheme1Row(); break;
    case 2: Scheme2Row(); break;
    default: Scheme3Row(); break;
  }
  for (int i = 0; i < 3; ++i) m_scheme.m_nDisRow[i] = i < m_scheme.m_nRow - 1 ? m_nRowDis : 0;
  m_scheme.ToString();
  return 1;
}

// Cover, two diameters and the gaps between rows: c 35, diameter 20 and two rows 60 apart give 35
// + 40 + 60 = 135. Scheme() must have run, as it sets the gaps.
int CSchemeRF::JsTotalDis() const {
  int total = m_nC + 2 * m_nDia;
  for (int i = 0; i < m_scheme.m_nRow - 1 && i < 3; ++i) total += m_scheme.m_nDisRow[i];
  return total;
}

// Leaves two single bars in one row as something drawable, while Scheme() still returns 0 and
// m_bFail stays set.
int CSchemeRF::DealZongjinFail() {
  CRFSteelScheme& s = m_scheme;
  s.m_nDisRow[0] = s.m_nDisRow[1] = s.m_nDisRow[2] = 0;
  s.m_arrDisWire.RemoveAll();
  s.m_arrDisWire.Add(m_nB - 2 * m_nC - 2 * m_nDia);
  for (auto& row : s.m_listRow) row.clear();
  CWiresSteel w;
  w.m_nNum = 1;
  w.m_nSteel[0] = 1;
  s.m_listRow[0] = {w, w};
  // The texts follow the layout actually stored, so what is shown and saved
  // is what is drawn.
  s.m_nRow = 1;
  s.ToString();
  return 1;
}

// ---- stirrups and erection bars --------------------------------------------

int StirrupMaxSpacing(int depth) {
  if (depth <= 300) return 200;
  if (depth <= 500) return 300;
  if (depth <= 800) return 350;
  return 400;
}

CSchemeShearSide::CSchemeShearSide() {
  m_strSteel = "D6@8*280";
  FromString();
}

// Grade, kind and both spacing limits are not copied. A caller that needs the grade in the copy
// sets it afterwards, as CScheme::Scheme does.
void CSchemeShearSide::operator=(const CSchemeShearSide& o) {
  if (this == &o) return;
  m_strSteel = o.m_strSteel;
  m_arrDis = o.m_arrDis;
  m_nDia = o.m_nDia;
  m_nNeed = o.m_nNeed;
  m_nLegs = o.m_nLegs;
  m_nLen = o.m_nLen;
}

int CSchemeShearSide::SetData(int kind, int need, float length, const CSteelData* steel) {
  if (!steel) return 0;
  m_nKind = kind;
  m_nNeed = need;
  m_nLen = static_cast<int>(length * 1000);
  m_nLegs = steel->m_nLegs;
  m_nGrade = steel->m_nGrade;
  m_nDia = steel->m_nDia;
  m_nLimitDis = steel->m_nDis;
  m_nMaxDis = kind == 0 ? steel->m_nMaxDis : 0;
  return m_nLimitDis < 1 || m_nDia < 1 || m_nLen < 1 || m_nLegs < 1 ? 0 : 1;
}

int CSchemeShearSide::Scheme() { return m_nKind == 0 ? SchemeShear() : SchemeSide(); }

int CSchemeShearSide::SchemeShear() {
  // No calculated need is no failure: the member still gets its constructional
  // stirrups at the widest spacing allowed.
  if (m_nNeed <= 0 && m_nMaxDis >= 1 && m_nLimitDis >= 1) {
    m_arrDis.RemoveAll();
    for (int i = 0; i < m_nLen / m_nMaxDis; ++i) m_arrDis.Add(m_nMaxDis);
    ToString();
    return 1;
  }
  // Without a widest spacing a need that is not positive has no spacing; tested
  // before dividing.
  if (m_nNeed <= 0 || m_nLimitDis < 1) {
    DealGujinFail();
    return 0;
  }
  // m_nNeed is an area per metre of member, hence the factor 1000. Two legs of diameter 8 give
  // 100.5, so a need of 500 leads to a spacing of 201.
  const int s = static_cast<int>(kPi * m_nDia * m_nDia / 4 * m_nLegs / m_nNeed * 1000);
  // The limit is at least 1 here, so this also stops a spacing of 0 before it divides the length.
  if (s < m_nLimitDis) {
    DealGujinFail();
    return 0;
  }
  m_arrDis.RemoveAll();
  for (int i = 0; i < m_nLen / s; ++i) m_arrDis.Add(s);
  ToString();
  return 1;
}

int CSchemeShearSide::DealGujinFail() {
  m_arrDis.RemoveAll();
  for (int i = 0; i < m_nLen / kFallbackStirrupSpacing; ++i) m_arrDis.Add(kFallbackStirrupSpacing);
  ToString();
  return 1;
}

// Cuts the length into parts no shorter than the limit and stores one spacing fewer than there are
// parts: 930 with a limit of 300 gives 3 parts and two spacings of 310.
int CSchemeShearSide::SchemeSide() {
  const int count = m_nLimitDis >= 1 ? m_nLen / m_nLimitDis : 0;
  if (count <= 1) {
    DealJialijinFail();
    return 0;
  }
  m_arrDis.RemoveAll();
  for (int i = 0; i < count - 1; ++i) m_arrDis.Add(m_nLen / count);
  ToString();
  return 1;
}

int CSchemeShearSide::DealJialijinFail() {
  m_arrDis.RemoveAll();
  m_arrDis.Add(m_nLen / 2);
  ToString();
  return 1;
}

// Writes the count and the first spacing only, so the series has to be uniform for the text to
// describe it.
int CSchemeShearSide::ToString() {
  const char letter = m_nGrade >= 1 && m_nGrade <= 8 ? kGradeLetters[m_nGrade - 1] : 'd';
  // An empty series has no first value: the text then holds no spacing.
  if (m_arrDis.GetSize() == 0) m_strSteel.Format("%c%d@", letter, m_nDia);
  else m_strSteel.Format("%c%d@%d*%d", letter, m_nDia, m_arrDis.GetSize(), m_arrDis[0]);
  return 1;
}

int CSchemeShearSide::FromString() {
  std::string text = m_strSteel.GetString();
  if (static_cast<int>(text.size()) > kSchemeDisTextMax) {
    AfxMessageBox(CStringFormat("钢筋字符串超过%d个字符，请重新填写!", kSchemeDisTextMax), MB_OK);
    return 0;
  }
  if (!CheckSteelString(text.c_str(), 2)) return 0;
  const size_t at = text.find('@');
  if (at == std::string::npos) {
    AfxMessageBox("字符串中没有@，请重新填写!", MB_OK);
    return 0;
  }
  const std::string head = text.substr(0, at), typed = text;
  const char stored = m_nGrade >= 1 && m_nGrade <= 8 ? kGradeLetters[m_nGrade - 1] : 'd';
  // The stored grade and diameter win: a written letter of another grade is
  // replaced at the head of the text, a written diameter that differs brings
  // the stored one; what the engineer typed otherwise stays as typed.
  int written = 0;
  for (int g = 1; g <= 8; ++g) {
    if (head.find(kGradeLetters[g - 1]) == std::string::npos) continue;
    written = g;
    if (g == m_nGrade) continue;
    // Skips the whole run of the first character, so with grade 1 stored "D8@10*200" becomes
    // "d8@10*200".
    const size_t keep = text.find_first_not_of(text[0]);
    text = std::string(1, stored) + (keep == std::string::npos ? std::string() : text.substr(keep));
  }
  if (written == 0) {
    AfxMessageBox("字符串钢筋编号填写方式不对，请重新填写!", MB_OK);
    return 0;
  }
  const std::string dia = !head.empty() && head[0] == kGradeLetters[written - 1] ? head.substr(1) : head;
  const std::string tail = typed.substr(at);
  // The tail comes from the typed text, so with grade 1 and diameter 8 stored, "D10@10*200" ends
  // as "d8@10*200".
  if (std::atoi(dia.c_str()) != m_nDia) text = std::string(1, stored) + std::to_string(m_nDia) + tail;
  m_strSteel = text.c_str();
  if (m_nDia < 6) {
    AfxMessageBox("字符串钢筋直径不对，请重新填写!", MB_OK);
    m_nDia = 6;
    return 0;
  }
  std::string list = tail;
  while (!list.empty() && list[0] == '@') list.erase(0, 1);
  // Parsed into a local array, so a refused list leaves m_arrDis as it was.
  CArray<int, int> v;
  if (!StringToDisList(list.c_str(), &v)) return 0;
  m_arrDis = v;
  return 1;
}

int CSchemeShearSide::LoadData(FILE* fp) {
  CString text;
  if (!ReadSchemeToken(fp, text)) return 0;
  m_strSteel = text;
  return FromString();
}

int CSchemeShearSide::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%s\n", m_strSteel.GetString());
  return 1;
}

// ---- combined scheme ---------------------------------------------------------

int CScheme::SetData(int b, int h, float L, int c, int AsBack, int AsFace, int reserve, int Asv, CSteelData* back,
                     CSteelData* face, CSteelData* side, CSteelData* shear) {
  m_nB = b;
  m_nH = h;
  m_fL = L;
  m_nC = c;
  m_nAsBack = AsBack;
  m_nAsFace = AsFace;
  m_nReserve = reserve;
  m_nAsv = Asv;
  // The pointers are only borrowed: Scheme() reads through them later, so the bar data must live
  // until then.
  m_pSteelBack = back;
  m_pSteelFace = face;
  m_pSteelSide = side;
  m_pSteelShear = shear;
  return 1;
}

int CScheme::Scheme() {
  // One object serves both faces, as each SetData replaces its inputs. When a SetData refuses,
  // that part keeps its earlier layout and result.
  CSchemeRF rf;
  if (rf.SetData(m_nB, m_nH, m_nC, m_nAsBack, m_pSteelBack)) {
    m_nResult[0] = rf.Scheme();
    m_Back = rf.m_scheme;
  }
  if (rf.SetData(m_nB, m_nH, m_nC, m_nAsFace, m_pSteelFace)) {
    m_nResult[1] = rf.Scheme();
    m_Face = rf.m_scheme;
  }
  CSchemeShearSide shear;
  if (shear.SetData(0, m_nAsv, m_fL, m_pSteelShear)) {
    if (shear.m_nMaxDis < 1) shear.m_nMaxDis = StirrupMaxSpacing(m_nH);
    m_nResult[2] = shear.Scheme();
    m_Shear = shear;
    m_Shear.m_nGrade = shear.m_nGrade;
  }
  float height = (m_nH - 2 * m_nC) / 1000.0f;
  // A height used up by the covers is raised to 1 mm so that SetData can accept it. SchemeSide
  // then finds fewer than two parts and takes its fallback.
  if (height < 0.000001f) height = 0.001f;
  CSchemeShearSide side;
  const int accepted = side.SetData(1, 0, height, m_pSteelSide);
  if (accepted) {
    m_nResult[3] = side.Scheme();
    m_Side = side;
    m_Side.m_nGrade = side.m_nGrade;
  }
  // Speaks for the side bars' data only. The layout outcomes are in m_nResult, in the order back,
  // face, stirrups, side.
  return accepted;
}
