#include "mfc/encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace enc {
namespace {

// Windows code page 936: glibc's "CP936" is GBK plus 0x80 = euro sign, as old files have it.
constexpr const char* kGbkName = "CP936";

size_t utf8_seq_len(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// Length of a well-formed UTF-8 sequence at s[i], 0 when malformed.
size_t utf8_valid_at(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = utf8_seq_len(c);
  if (n == 0 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  unsigned char c1 = static_cast<unsigned char>(s[i + 1 < s.size() ? i + 1 : i]);
  if (n == 3 && c == 0xE0 && c1 < 0xA0) return 0;  // overlong
  if (n == 3 && c == 0xED && c1 >= 0xA0) return 0;  // surrogates
  if (n == 4 && c == 0xF0 && c1 < 0x90) return 0;
  if (n == 4 && c == 0xF4 && c1 >= 0x90) return 0;
  return n;
}

std::string convert(std::string_view in, const char* to, const char* from, const char* bad, size_t badStep,
                    size_t* badCount = nullptr) {
  std::string out;
  if (badCount) *badCount = 0;
  if (in.empty()) return out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  out.reserve(in.size() * 2);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char buf[4096];
  while (srcLeft > 0) {
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // An unconvertible or broken character: mark it and step over it.
      out += bad;
      if (badCount) ++*badCount;
      size_t step = badStep;
      if (badStep == 0) {  // source is UTF-8: skip one whole character
        size_t n = utf8_valid_at(std::string_view(src, srcLeft), 0);
        step = n ? n : 1;
      } else {
        // A pair of GBK's shape that names no character is one mark; any other
        // broken byte is one mark of its own and the byte after it is read
        // afresh, so an ASCII letter or a whole character never goes with it.
        step = 1;
        const unsigned char lead = static_cast<unsigned char>(*src);
        if (srcLeft >= 2 && lead >= 0x81 && lead <= 0xFE) {
          const unsigned char trail = static_cast<unsigned char>(src[1]);
          if (trail >= 0x80 && trail <= 0xFE) step = 2;
        }
      }
      if (step > srcLeft) step = srcLeft;
      src += step;
      srcLeft -= step;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return convert(utf8, kGbkName, "UTF-8", "?", 0); }

std::string GbkToUtf8(std::string_view gbk) { return convert(gbk, "UTF-8", kGbkName, "\xEF\xBF\xBD", 1); }

std::string Utf8ToGbkEscaped(std::string_view utf8) {
  size_t unmapped = 0;
  std::string gbk = convert(utf8, kGbkName, "UTF-8", "?", 0, &unmapped);
  if (unmapped == 0) return gbk;
  // Character by character: the ones GBK holds as GBK, the others escaped.
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const size_t n = std::max<size_t>(utf8_valid_at(utf8, i), 1);
    const std::string_view ch = utf8.substr(i, n);
    i += n;
    if (n == 1) {
      out += static_cast<unsigned char>(ch[0]) < 0x80 ? ch[0] : '?';
      continue;
    }
    size_t bad = 0;
    const std::string one = convert(ch, kGbkName, "UTF-8", "?", 0, &bad);
    if (bad == 0) {
      out += one;
      continue;
    }
    const std::u32string cp = Utf8ToCodePoints(ch);
    if (cp.size() != 1 || cp[0] > 0xFFFF) {
      out += '?';
      continue;
    }
    char esc[8];
    std::snprintf(esc, sizeof esc, "\\U+%04X", static_cast<unsigned>(cp[0]));
    out += esc;
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = utf8_valid_at(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

bool IsValidGbk(std::string_view s) {
  bool ascii = true;
  for (unsigned char c : s) {
    if (c == 0xFF) return false;  // never a GBK byte
    if (c >= 0x80) ascii = false;
  }
  if (ascii) return true;
  size_t bad = 0;
  convert(s, "UTF-8", kGbkName, "", 1, &bad);
  return bad == 0;
}

bool IsTextLine(std::string_view line, bool cutAtLimit) {
  const std::string_view field = line.substr(0, std::min(line.size(), line.find('\0')));
  for (unsigned char c : field)
    if (c < 0x20 && c != '\t' && c != '\r') return false;
  for (size_t cut = 0; cut <= (cutAtLimit ? 3u : 0u) && cut <= field.size(); ++cut) {
    const std::string_view head = field.substr(0, field.size() - cut);
    if (IsValidUtf8(head) || IsValidGbk(head)) return true;
  }
  return false;
}

std::string StoredToUtf8(std::string_view stored) {
  if (IsValidUtf8(stored)) return std::string(stored);
  return GbkToUtf8(stored);
}

StoredEncoding DecideStoredEncoding(std::string_view whole) {
  if (whole.substr(0, 3) == "\xEF\xBB\xBF") return StoredEncoding::Utf8;
  // UTF-8 Chinese is nearly always valid GBK as well ("计算" reads "璁＄畻"), while GBK
  // Chinese of any length almost never forms UTF-8: well-formed UTF-8 decides.
  // But a few GBK characters can happen to form two-byte UTF-8 ("p值" is "p"
  // and a Hebrew point): those sequences only reach U+07FF, where this suite's
  // texts hold no more than signs and Greek letters, while its UTF-8 texts hold
  // Chinese beyond U+0800. So UTF-8 that decodes to nothing but other letters
  // of that range is GBK.
  if (!IsValidUtf8(whole)) return StoredEncoding::Gbk;
  bool nonAscii = false, plausible = true;
  for (size_t i = 0; i < whole.size();) {
    const unsigned char c = static_cast<unsigned char>(whole[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    nonAscii = true;
    const size_t n = utf8_valid_at(whole, i);
    if (n >= 3) return StoredEncoding::Utf8;
    const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(whole[i + 1]) & 0x3Fu);
    // Latin-1 signs (°, ², ±, ×, µ, ·) and the Greek letters of formulas.
    if (!(cp >= 0xA0 && cp <= 0xFF) && !(cp >= 0x391 && cp <= 0x3C9)) plausible = false;
    i += n;
  }
  return nonAscii && plausible ? StoredEncoding::Utf8 : StoredEncoding::Gbk;
}

std::string StoredToUtf8(std::string_view stored, StoredEncoding encoding) {
  if (encoding == StoredEncoding::Gbk) return GbkToUtf8(stored);
  if (IsValidUtf8(stored)) return std::string(stored);
  // A damaged UTF-8 file: keep what is readable, mark the rest.
  std::string out;
  for (size_t i = 0; i < stored.size();) {
    size_t n = utf8_valid_at(stored, i);
    if (n == 0) {
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(stored, i, n);
      i += n;
    }
  }
  return out;
}

std::string_view Utf8Prefix(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

std::string_view GbkPrefix(std::string_view s, size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  size_t i = 0;
  while (i < maxBytes) {
    size_t n = 1;
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead >= 0x81 && lead <= 0xFE && i + 1 < s.size()) {
      const unsigned char trail = static_cast<unsigned char>(s[i + 1]);
      if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) n = 2;
    }
    if (i + n > maxBytes) break;
    i += n;
  }
  return s.substr(0, i);
}

std::u32string Utf8ToCodePoints(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    size_t n = utf8_valid_at(s, i);
    if (n == 0) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = n == 1 ? c : (n == 2 ? (c & 0x1F) : (n == 3 ? (c & 0x0F) : (c & 0x07)));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

}  // namespace enc
