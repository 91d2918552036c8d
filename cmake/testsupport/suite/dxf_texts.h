// What a reader of a written drawing sees of its texts: the texts printed over
// one another, Chinese texts in a style that names no big font (a CAD program
// drawing with SHX fonts shows no glyph for them), and numbers with float
// noise. For the tests of every drawing writer; the drawing is read
// back from its file, as a viewer would.
#pragma once

#include <stdio.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"

namespace suite_test {

struct DrawingTexts {
  bool read = false;
  std::vector<DxfText> texts;  // model space, as written
  std::vector<DxfStyle> styles;
};

inline DrawingTexts ReadDrawingTexts(const std::string& path) {
  DrawingTexts out;
  DXF d;
  if (d.Read_FileDxf_To_Mem(path.c_str()) != 1) return out;
  out.read = true;
  for (DxfEntity* e = d.m_pHead; e; e = e->m_pNext)
    if (e->m_nType == DXF_TEXT) out.texts.push_back(*static_cast<DxfText*>(e));
  out.styles = d.m_aStyle;
  return out;
}

// Pairs of texts whose boxes overlap by more than a tenth of the smaller text's
// height each way ("a" over "b"), as "a | b"; touching boxes do not count.
inline std::vector<std::string> OverlappingTexts(const std::vector<DxfText>& texts) {
  std::vector<std::string> out;
  for (size_t i = 0; i < texts.size(); ++i) {
    const CFRect a = texts[i].GetBox();
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const CFRect b = texts[j].GetBox();
      const float m = 0.1f * std::min(texts[i].m_fHeight, texts[j].m_fHeight);
      const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
      const float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      if (w > m && h > m) out.push_back(std::string(texts[i].m_strText.GetString()) + " | " + texts[j].m_strText.GetString());
    }
  }
  return out;
}

inline bool HoldsNonAscii(const CString& s) {
  for (char c : s.str())
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// Chinese texts written in a style without a big font.
inline std::vector<std::string> ChineseTextsWithoutBigFont(const DrawingTexts& d) {
  std::vector<std::string> out;
  for (const DxfText& t : d.texts) {
    if (!HoldsNonAscii(t.m_strText)) continue;
    auto s = std::find_if(d.styles.begin(), d.styles.end(),
                          [&](const DxfStyle& st) { return st.name.CompareNoCase(t.m_strStyle) == 0; });
    if (s == d.styles.end() || s->bigFont.IsEmpty())
      out.push_back(std::string(t.m_strText.GetString()) + " in " + t.m_strStyle.GetString());
  }
  return out;
}

// Texts that print a value no reader wants: float noise ("-1.555e-07"). A
// signed zero ("-0.00") is the value as its format printed it, not noise.
inline std::vector<std::string> NoisyNumbers(const DrawingTexts& d) {
  static const std::regex noise(R"(\d[eE][-+]?0*[5-9]|\d[eE][-+]?[1-9]\d)");
  std::vector<std::string> out;
  for (const DxfText& t : d.texts) {
    const std::string s = t.m_strText.GetString();
    if (std::regex_search(s, noise)) out.push_back(s);
  }
  return out;
}

// With SUITE_SCREENSHOTS set, renders the drawing with ezdxf to
// <temp>/suite_screens/<suite>.<test>/<name>.png, the reviewers' screenshot;
// false when not asked for or where the renderer cannot run.
inline bool Screenshot(const std::string& dxf, const std::string& name) {
  if (!std::getenv("SUITE_SCREENSHOTS")) return false;
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "suite_screens" /
                                       (std::string(info ? info->test_suite_name() : "tests") + "." + (info ? info->name() : "any"));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_SUPPORT + "dxf_render.py '" + dxf +
                          "' '" + (folder / (name + ".png")).string() + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0;
}

}  // namespace suite_test
