#include "drawkit3d/shx.h"

#include <cstring>

#include "mfc/paths.h"

CShx G_ShapeFont;

namespace {

int RememberFont(CString& slot, const char* folder, const char* file) {
  if (!file || !*file) {
    slot.Empty();
    return 0;
  }
  slot = paths::FindNoCase(folder ? folder : "", file);
  return paths::FileExists(slot) ? 1 : 0;
}

}  // namespace

int CShx::SetTxtFont(const char* folder, const char* file) { return RememberFont(m_strTxtFont, folder, file); }

int CShx::SetHzFont(const char* folder, const char* file) { return RememberFont(m_strHzFont, folder, file); }

float CShx::TextWidth(const char* text, float height, float widthFactor) {
  if (!text) return 0.0f;
  if (widthFactor <= 0.0f) widthFactor = 1.0f;
  float units = 0.0f;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    if (p[0] == '%' && p[1] == '%' && p[2]) {
      char c = static_cast<char>(p[2] | 0x20);
      if (c == 'u' || c == 'o') {
        p += 3;
        continue;
      }
      if (c == 'd' || c == 'p' || c == 'c') {
        units += 0.7f;
        p += 3;
        continue;
      }
    }
    if (*p < 0x80) {
      units += 0.7f;
      ++p;
      continue;
    }
    // One non-ASCII character: skip its continuation bytes.
    units += 1.0f;
    ++p;
    while ((*p & 0xC0) == 0x80) ++p;
  }
  return units * height * widthFactor;
}

float CShx::GetTxtWidth(const char* text, float height, float widthFactor) const {
  return TextWidth(text, height, widthFactor);
}

float CShx::GetHzWidth(const char* text, float height, float widthFactor) const {
  return TextWidth(text, height, widthFactor);
}
