// Shared helpers of the wall-model tests: a private work folder and one
// default model of every wall type.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/encoding.h"
#include "murus/prefab.h"
#include "murus/walls.h"
#include "suite/test_support.h"

namespace wall_test {

// The check sections of a wall model, their depths below the top, as the calculation takes them.
template <class W>
std::vector<float> SectionDepths(W& w) {
  float depth[15];
  const int n = std::clamp(w.GetSection(depth), 0, 15);
  return std::vector<float>(depth, depth + n);
}

// A report that keeps what it is given instead of writing it.
struct RecordedReport : CRTF {
  std::string text;
  int InsertTextV(const char* fmt, va_list args) override {
    char buf[4000];
    std::vsnprintf(buf, sizeof buf, fmt, args);
    text += buf;
    return 1;
  }
};

struct WallKind {
  const char* name;
  int type;
  std::function<std::unique_ptr<CDTQ_Wall>()> make;
};

inline const std::vector<WallKind>& AllKinds() {
  static const std::vector<WallKind> kinds = {
      {"gravity", 1, [] { return std::make_unique<CDTQ_ZhongLi>(); }},
      {"balance_weight", 2, [] { return std::make_unique<CDTQ_HengZhong>(); }},
      {"reinforced_earth", 3, [] { return std::make_unique<CDTQ_JiaJinTu>(); }},
      {"semi_gravity", 4, [] { return std::make_unique<CDTQ_BanZhongLi>(); }},
      {"cantilever", 5, [] { return std::make_unique<CDTQ_XuanBi>(); }},
      {"counterfort", 6, [] { return std::make_unique<CDTQ_FuBi>(); }},
      {"pile_plate", 7, [] { return std::make_unique<CDTQ_ZhuangBan>(); }},
      {"anchored", 8, [] { return std::make_unique<CDTQ_MaoGan>(); }},
      {"anchor_plate", 9, [] { return std::make_unique<CDTQ_MaoDingBan>(); }},
      {"prestressed_anchor", 10, [] { return std::make_unique<CDTQ_YuYingLi>(); }},
      {"relief_shelf", 12, [] { return std::make_unique<CDTQ_XieHeBan>(); }},
      {"prefab_cantilever", 20, [] { return std::make_unique<CDTQ_XuanBi_ZP>(); }},
      {"prefab_counterfort", 21, [] { return std::make_unique<CDTQ_FuBi_ZP>(); }},
  };
  return kinds;
}

// Points the work folder at a private temporary folder for one test.
class WorkFolder {
 public:
  WorkFolder() : m_saved(G_strWorkPath) {
    G_strWorkPath = m_dir.Folder().c_str();
    ClearMessageLog();
  }
  ~WorkFolder() { G_strWorkPath = m_saved; }
  std::string File(const std::string& name) const { return m_dir.File(name); }
  std::string Folder() const { return m_dir.Folder(); }

 private:
  suite_test::TempDir m_dir{"murus_test"};
  CString m_saved;
};

inline bool LogHas(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (std::string(m.text.GetString()).find(text) != std::string::npos) return true;
  return false;
}

inline char* P(std::string& s) { return s.data(); }

// The text of an RTF book: \uN characters (their code-page fallback bytes dropped), paragraphs
// and tabs; other control words and groups fall away.
inline std::string RtfPlain(const std::string& r) {
  std::string out;
  auto utf8 = [&out](unsigned c) {
    if (c < 0x80) out += static_cast<char>(c);
    else if (c < 0x800) out += static_cast<char>(0xC0 | (c >> 6)), out += static_cast<char>(0x80 | (c & 0x3F));
    else
      out += static_cast<char>(0xE0 | (c >> 12)), out += static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          out += static_cast<char>(0x80 | (c & 0x3F));
  };
  for (size_t i = 0; i < r.size();) {
    const char ch = r[i];
    if (ch == '{' || ch == '}' || ch == '\r' || ch == '\n') {
      ++i;
      continue;
    }
    if (ch != '\\') {
      out += ch, ++i;
      continue;
    }
    if (i + 1 < r.size() && r[i + 1] == '\'') {  // a fallback byte
      i += 4;
      continue;
    }
    size_t j = i + 1;
    while (j < r.size() && std::isalpha(static_cast<unsigned char>(r[j]))) ++j;
    const std::string word = r.substr(i + 1, j - i - 1);
    size_t k = j;
    if (k < r.size() && (r[k] == '-' || std::isdigit(static_cast<unsigned char>(r[k])))) ++k;
    while (k < r.size() && std::isdigit(static_cast<unsigned char>(r[k]))) ++k;
    const std::string num = r.substr(j, k - j);
    if (word == "u" && !num.empty()) utf8(static_cast<unsigned>(std::stoi(num)) & 0xFFFF);
    else if (word == "par") out += '\n';
    else if (word == "tab") out += '\t';
    else if (word.empty() && j < r.size()) out += r[j], k = j + 1;  // an escaped character
    if (k < r.size() && r[k] == ' ') ++k;
    i = k;
  }
  return out;
}

// Every text run of an RTF book: its colour (0x00BBGGRR) and its text.
inline std::vector<std::pair<unsigned, std::string>> RtfRuns(const std::string& rtf) {
  std::vector<unsigned> table;
  const size_t t = rtf.find("{\\colortbl;");
  const size_t end = t == std::string::npos ? t : rtf.find('}', t);
  for (size_t p = rtf.find("\\red", t); t != std::string::npos && p < end; p = rtf.find("\\red", p + 1)) {
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(rtf.c_str() + p, "\\red%u\\green%u\\blue%u", &r, &g, &b) == 3) table.push_back(r | g << 8 | b << 16);
  }
  std::vector<std::pair<unsigned, std::string>> runs;
  for (size_t p = rtf.find("\\cf", end); end != std::string::npos && p != std::string::npos; p = rtf.find("\\cf", p + 1)) {
    const unsigned i = static_cast<unsigned>(std::atoi(rtf.c_str() + p + 3));
    runs.emplace_back(i >= 1 && i <= table.size() ? table[i - 1] : 0u, RtfPlain(rtf.substr(p, rtf.find('}', p) - p)));
  }
  return runs;
}

inline std::string ReadBytes(const std::string& path) {
  std::string s;
  if (FILE* r = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) s.append(buf, n);
    std::fclose(r);
  }
  return s;
}

// Case k's section of a wall's book (k from 0): from its heading "第 k+1 种情况" to the next case's
// heading or the worst-case summary; empty when the book has no such case.
inline std::string CaseOfBook(const std::string& book, int k) {
  const size_t from = book.find("第 " + std::to_string(k + 1) + " 种情况");
  if (from == std::string::npos) return {};
  size_t to = std::min(book.find("第 " + std::to_string(k + 2) + " 种情况", from), book.find("各组合最不利结果", from));
  return book.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The number the book writes after the first `label` in text; NaN when the label is not there.
inline double NumberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + label.size(), nullptr);
}

// The earth pressure case k (from 0) of a book adopts for the whole wall: the last thrust the book
// tells before the case's sliding check. NaN where the book tells none.
struct Thrust {
  double Ea = std::nan(""), Ex = std::nan(""), Ey = std::nan(""), Zy = std::nan("");
};
inline Thrust ThrustOfCase(const std::string& book, int k) {
  std::string c = CaseOfBook(book, k);
  c = c.substr(0, c.find("(一)"));
  Thrust t;
  const size_t at = c.rfind("Ea=");
  if (at != std::string::npos)
    std::sscanf(c.c_str() + at, "Ea=%lf(kN) Ex=%lf(kN) Ey=%lf(kN) %*s Zy=%lf", &t.Ea, &t.Ex, &t.Ey, &t.Zy);
  return t;
}

// A wall calculation that takes its model by pointer writes what it designs back into it: a test
// that wants the model it built unchanged calculates a copy. The copy goes when this returns, so
// the calculation's model pointer is left hanging: read its results, never call an operation of it
// that reads the model (a writer, a design step) after this; such a test keeps its own model.
template <class J, class W>
int Calculate(J& j, const W& w) {
  if constexpr (requires(W* p) { j.JiSuan(p); }) {
    W copy = w;
    return j.JiSuan(&copy);
  } else if constexpr (requires { j.m_pWall = w; j.JiSuan(); }) {
    // The caller sets the model on the calculation, which runs on it.
    j.m_pWall = w;
    return j.JiSuan();
  } else {
    return j.JiSuan(w);
  }
}

// As CalculateBook, on the caller's own model, which keeps what the run writes back into it (the
// combinations with the factors each was checked with, a designed section).
template <class J, class W>
std::string CalculateBookOn(const WorkFolder& work, J& j, W& w, int& result) {
  // The calculation opens its own book, named by the model; an unnamed model is given a name.
  if (w.m_strResultRtf[0].IsEmpty()) w.SetFileName("book");
  const std::string rtf = work.File(w.m_strResultRtf[0].GetString()), key = work.File("TuSunDesign.dat");
  std::remove(rtf.c_str()), std::remove(key.c_str());
  if constexpr (requires(W* p) { j.JiSuan(p); }) {
    result = j.JiSuan(&w);
  } else {
    j.m_pWall = &w;
    result = j.JiSuan();
  }
  const std::string plain = ReadBytes(key);
  if (!plain.empty()) return enc::GbkToUtf8(plain);
  return RtfPlain(ReadBytes(rtf));
}

// Calculates w with j, its book written into the work folder; the book as UTF-8 text and the
// calculation's return value in result.
template <class J, class W>
std::string CalculateBook(const WorkFolder& work, J& j, const W& w, int& result) {
  constexpr bool byPointer = requires(W* p) { j.JiSuan(p); };
  constexpr bool bySetModel = requires(W* p) { j.m_pWall = p; j.JiSuan(); };
  if constexpr (byPointer || bySetModel) {
    W copy = w;
    return CalculateBookOn(work, j, copy, result);
  } else {
    const std::string path = work.File("book.txt");
    FILE* f = std::fopen(path.c_str(), "wb");
    result = f ? j.JiSuan(w, f) : 0;
    if (f) std::fclose(f);
    return enc::GbkToUtf8(ReadBytes(path));
  }
}

// Where a combination's drawing stores its caption: the position of the text among its entities
// and the number of texts stored before it; -1 when the file holds no such caption.
struct CaptionPlace {
  int at = -1, textsBefore = 0;
};
inline CaptionPlace CaptionOf(const std::string& dxf, const std::string& caption) {
  CBase_SGT sgt;
  CaptionPlace p;
  if (sgt.Read_FileDxf_To_Mem(dxf.c_str()) != 1) return p;
  int at = 0, texts = 0;
  for (const DxfEntity* e = sgt.m_pHead; e; e = e->m_pNext, ++at) {
    if (e->m_nType != DXF_TEXT) continue;
    const std::string s = static_cast<const DxfText*>(e)->m_strText.GetString();
    if (p.at < 0 && (s == caption || s == enc::Utf8ToGbk(caption))) p.at = at, p.textsBefore = texts;
    ++texts;
  }
  sgt.Close();
  return p;
}

// The closing summary of a two-combination run whose bases were lifted off as `lifted` says:
// each lifted combination is marked and booked without pressures, and the bearing part names as
// worst only the combinations whose pressures were found (`worst`; null when both were lifted,
// and the bearing check then fails).
template <class J>
void ExpectBearingSummaryOfLiftedBases(const std::string& book, const J& j, const int (&lifted)[2], const char* worst) {
  const size_t summary = book.find("    各组合最不利结果\n");
  ASSERT_NE(summary, std::string::npos) << j.m_strError.GetString();
  ASSERT_EQ(j.m_nGK, 2);
  for (int k = 0; k < 2; ++k) EXPECT_EQ(j.m_bDiJi_NoN[k], lifted[k]) << k;
  // Each lifted combination's base section ends at its total force: no pressure is made up for it.
  size_t pressures = 0;
  for (size_t at = 0; (at = book.find("    基底压应力: 趾部=", at)) < summary; ++at) ++pressures;
  EXPECT_EQ(pressures, static_cast<size_t>(2 - lifted[0] - lifted[1])) << book;
  const size_t from = book.find("(三) 地基验算\n", summary), to = book.find("(四)", from);
  ASSERT_LT(from, to);
  const std::string base = book.substr(from, to - from);
  if (!worst) {
    EXPECT_EQ(base.find("最不利为"), std::string::npos) << base;
    EXPECT_EQ(j.m_bChengZai_OK, 0);
    return;
  }
  const int k = lifted[0] ? 1 : 0;
  for (const char* head : {"作用于基底的合力偏心距验算最不利为：", "墙趾处地基承载力验算最不利为：",
                           "墙踵处地基承载力验算最不利为：", "地基平均承载力验算最不利为："})
    EXPECT_NE(base.find(std::string(head) + worst + "\n"), std::string::npos) << head << base;
  char toe[64];
  std::snprintf(toe, sizeof toe, "压应力=%.3f <= %.3f(kPa)", j.m_fYingLi_QiangZhi[k], j.m_fRongXu_QiangZhi[k]);
  EXPECT_GT(j.m_fYingLi_QiangZhi[k], 1.0f);
  EXPECT_NE(base.find(toe), std::string::npos) << toe << base;
  EXPECT_EQ(base.find("压应力=0.000"), std::string::npos) << base;
}

}  // namespace wall_test
