#include "drawkit3d/textfile.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/durability.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/paths.h"

namespace {

// ---- atomic write streams -------------------------------------------------
// A stream opened for writing goes to a temporary beside its file; fclose moves
// it over the file only when every write succeeded.

struct AtomicStream {
  FILE* inner = nullptr;
  std::string target;
  std::string temp;      // empty for a stream that appends to the file itself
  bool failed = false;
  bool text = false;     // text streams store UTF-8 as GBK
  std::string pending;   // a character split between two writes
  FILE* outer = nullptr;
};

// Text streams that convert by themselves, so fprintf_stored does not convert twice.
std::set<FILE*>& converting_streams() {
  static std::set<FILE*> streams;
  return streams;
}

// Length of the well-formed UTF-8 sequence at s[i]; 0 when the bytes there are
// not UTF-8; -1 when they may be the start of one cut off at the end.
int utf8_run_at(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
  if (n <= 1) return n;
  for (int k = 1; k < n; ++k) {
    if (i + static_cast<size_t>(k) >= s.size()) return -1;
    if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// Callers print UTF-8 texts; the file gets GBK. Bytes that are not UTF-8 (text
// already in GBK) pass unchanged. At the end of a write an incomplete sequence
// waits for the next one, unless this is the last.
std::string to_stored(std::string& pending, bool last) {
  std::string out, run;
  size_t i = 0;
  auto flush_run = [&] {
    if (!run.empty()) out += enc::Utf8ToGbk(run);
    run.clear();
  };
  while (i < pending.size()) {
    int n = utf8_run_at(pending, i);
    if (n < 0 && !last) break;
    if (n > 0) {
      run.append(pending, i, static_cast<size_t>(n));
      i += static_cast<size_t>(n);
      continue;
    }
    flush_run();
    unsigned char c = static_cast<unsigned char>(pending[i]);
    size_t raw = (c >= 0x81 && c <= 0xFE && i + 1 < pending.size()) ? 2 : 1;  // a GBK pair stays a pair
    out.append(pending, i, raw);
    i += raw;
  }
  flush_run();
  pending.erase(0, i);
  return out;
}

bool write_inner(AtomicStream* s, const std::string& bytes) {
  if (bytes.empty()) return true;
  if (std::fwrite(bytes.data(), 1, bytes.size(), s->inner) != bytes.size()) s->failed = true;
  return !s->failed;
}

ssize_t atomic_write(void* cookie, const char* buf, size_t size) {
  auto* s = static_cast<AtomicStream*>(cookie);
  if (!s->text) {
    size_t n = std::fwrite(buf, 1, size, s->inner);
    if (n < size) s->failed = true;
    return n == 0 && size > 0 ? -1 : static_cast<ssize_t>(n);
  }
  s->pending.append(buf, size);
  return write_inner(s, to_stored(s->pending, false)) ? static_cast<ssize_t>(size) : -1;
}

int atomic_seek(void* cookie, off64_t* offset, int whence) {
  auto* s = static_cast<AtomicStream*>(cookie);
  if (s->text) write_inner(s, to_stored(s->pending, true));
  if (std::fflush(s->inner) != 0 || fseeko(s->inner, *offset, whence) != 0) return -1;
  *offset = ftello(s->inner);
  return *offset < 0 ? -1 : 0;
}

int atomic_close(void* cookie) {
  auto* s = static_cast<AtomicStream*>(cookie);
  if (s->text) write_inner(s, to_stored(s->pending, true));
  converting_streams().erase(s->outer);
  bool ok = !s->failed && std::ferror(s->inner) == 0;
  if (std::fflush(s->inner) != 0) ok = false;
  if (ok && !durability::FlushToDisk(fileno(s->inner), s->target)) ok = false;
  if (std::fclose(s->inner) != 0) ok = false;
  if (!s->temp.empty()) {
    if (ok && std::rename(s->temp.c_str(), s->target.c_str()) != 0) ok = false;
    if (!ok) std::remove(s->temp.c_str());
  }
  delete s;
  return ok ? 0 : EOF;
}

FILE* wrap_converting(AtomicStream* s) {
  cookie_io_functions_t io{nullptr, atomic_write, atomic_seek, atomic_close};
  FILE* fp = fopencookie(s, "w", io);
  if (!fp) return nullptr;
  s->outer = fp;
  if (s->text) converting_streams().insert(fp);
  return fp;
}

// A text stream that appends converts as the writing one does, so lines added to
// a book keep the book's one encoding.
FILE* open_appending_text(const std::string& path) {
  FILE* inner = std::fopen(path.c_str(), "ab");
  if (!inner) return nullptr;
  auto* s = new AtomicStream{inner, path, {}, false, true, {}};
  FILE* fp = wrap_converting(s);
  if (!fp) {
    std::fclose(inner);
    delete s;
  }
  return fp;
}

FILE* open_atomic(const std::string& path, bool text) {
  std::string temp = path + ".~tmpXXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return nullptr;
  mode_t mask = umask(0);  // mkstemp gives 0600; a saved file gets the usual permissions
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  FILE* inner = fdopen(fd, "wb");
  if (!inner) {
    close(fd);
    std::remove(temp.c_str());
    return nullptr;
  }
  auto* s = new AtomicStream{inner, path, temp, false, text, {}};
  FILE* fp = wrap_converting(s);
  if (!fp) {
    std::fclose(inner);
    std::remove(temp.c_str());
    delete s;
  }
  return fp;
}

bool is_plain_write_mode(const std::string& mode) {
  return !mode.empty() && mode[0] == 'w' && mode.find('+') == std::string::npos;
}

FILE* open_counted(const char* name, const char* mode, bool report) {
  FILE* fp = nullptr;
  CString path;
  if (name && *name && mode && *mode) {
    path = ResolveDataPath(name);
    std::string m;
    for (const char* c = mode; *c; ++c)
      if (*c != 't') m += *c;
    const bool text = m.find('b') == std::string::npos;
    if (is_plain_write_mode(m)) fp = open_atomic(path.str(), text);
    else if (text && m == "a") fp = open_appending_text(path.str());
    else fp = std::fopen(path, m.c_str());
  }
  if (fp) {
    ++JS_OpenFileNum;
    return fp;
  }
  if (report) {
    JS_ERROR_CODE = JS_ERROR_OPEN_FILE;
    tell_error1(200, "文件打不开: %s", path.IsEmpty() ? (name ? name : "") : path.GetString());
  }
  return nullptr;
}

// ---- line reading -----------------------------------------------------------

// One line of raw bytes without its "\n"; at most cap bytes are kept, the rest is
// consumed. False at the end of the file with nothing read.
bool read_raw_line(FILE* fp, std::string& line, size_t cap, bool& cut, bool& newline) {
  line.clear();
  cut = false;
  newline = false;
  int c;
  bool any = false;
  while ((c = std::getc(fp)) != EOF) {
    any = true;
    if (c == '\n') {
      newline = true;
      break;
    }
    if (line.size() < cap) line += static_cast<char>(c);
    else cut = true;
  }
  if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

// Stored bytes to UTF-8 in the file's encoding; a stream without a file behind
// it is judged line by line. A line that was cut may end inside a character:
// the broken tail is dropped first.
std::string stored_line_to_utf8(FILE* fp, const std::string& raw, bool cut) {
  const std::optional<enc::StoredEncoding> encoding = StoredEncodingOfStream(fp);
  if (!cut) return encoding ? enc::StoredToUtf8(raw, *encoding) : enc::StoredToUtf8(raw);
  if (encoding != enc::StoredEncoding::Gbk) {
    for (size_t drop = 0; drop < 4 && drop <= raw.size(); ++drop) {
      std::string_view head(raw.data(), raw.size() - drop);
      if (enc::IsValidUtf8(head)) return std::string(head);
    }
  }
  size_t whole = 0;  // the GBK characters that are there in full
  while (whole < raw.size()) {
    const size_t n = static_cast<unsigned char>(raw[whole]) >= 0x81 ? 2 : 1;
    if (whole + n > raw.size()) break;
    whole += n;
  }
  return enc::GbkToUtf8(std::string_view(raw.data(), whole));
}

bool starts_with(const std::string& s, const char* prefix) {
  size_t n = std::strlen(prefix);
  return s.size() >= n && s.compare(0, n, prefix) == 0;
}

bool make_one_folder(const std::string& path) {
  if (path.empty() || paths::FolderExists(path.c_str())) return true;
  return mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && paths::FolderExists(path.c_str()));
}

}  // namespace

CString ResolveDataPath(const char* name) {
  CString n = paths::Normalize(name ? name : "");
  if (n.IsEmpty()) return n;
  if (paths::IsBareName(n)) return paths::FindNoCase(paths::AsFolder(G_strWorkPath), n);
  int slash = n.ReverseFind('/');
  CString file = n.Mid(slash + 1);
  if (file.IsEmpty() || file == "." || file == "..") return n;
  return paths::FindNoCase(n.Left(slash + 1), file);
}

FILE* open_file(const char* name, const char* mode) { return open_counted(name, mode, true); }

FILE* open_file_no_comment(const char* name, const char* mode) { return open_counted(name, mode, false); }

int close_file(FILE* fp) {
  if (!fp) return EOF;
  const int r = std::fclose(fp);
  --JS_OpenFileNum;
  return r;
}

// The UTF-8 line into buf as fgets leaves it: whole characters only, the line
// end kept when there is room for it.
static char* copy_line_out(char* buf, int size, const std::string& text, bool newline) {
  size_t room = static_cast<size_t>(size) - 1;
  if (newline && room > 0) --room;
  std::string_view kept = enc::Utf8Prefix(text, room);
  std::memcpy(buf, kept.data(), kept.size());
  size_t n = kept.size();
  if (newline && n + 1 < static_cast<size_t>(size)) buf[n++] = '\n';
  buf[n] = '\0';
  return buf;
}

char* fgets_skip_comment(char* buf, int size, FILE* fp, const char* mark) {
  if (!buf || size < 1 || !fp) return nullptr;
  buf[0] = '\0';
  const bool skip = mark && *mark;
  const size_t cap = static_cast<size_t>(size) + 8;  // UTF-8 of a line is never shorter than its GBK
  std::string raw;
  bool cut = false, newline = false;
  for (;;) {
    if (!read_raw_line(fp, raw, cap, cut, newline)) return nullptr;
    // A byte-order mark (files saved by some editors) is no part of the first line.
    if (starts_with(raw, "\xEF\xBB\xBF")) raw.erase(0, 3);
    if (!skip || !starts_with(raw, mark)) break;
  }
  std::string text = stored_line_to_utf8(fp, raw, cut);
  return copy_line_out(buf, size, text, newline);
}

char* fgets_stored_bytes(char* buf, int size, int stored, FILE* fp) {
  if (!buf || size < 1 || stored < 1 || !fp) return nullptr;
  buf[0] = '\0';
  std::string raw;
  bool newline = false, any = false;
  int c;
  while (raw.size() < static_cast<size_t>(stored) && (c = std::getc(fp)) != EOF) {
    any = true;
    if (c == '\n') {
      newline = true;
      break;
    }
    raw += static_cast<char>(c);
  }
  if (!any) return nullptr;
  const bool cut = !newline && raw.size() == static_cast<size_t>(stored);
  if (cut) {
    // Keep whole characters; the broken tail is read again with the rest.
    size_t whole = 0;
    bool found = false;
    if (StoredEncodingOfStream(fp) != enc::StoredEncoding::Gbk) {
      for (size_t drop = 0; drop < 4 && drop <= raw.size() && !found; ++drop)
        if (enc::IsValidUtf8(std::string_view(raw.data(), raw.size() - drop))) {
          whole = raw.size() - drop;
          found = true;
        }
    }
    while (!found && whole < raw.size()) {
      const size_t n = static_cast<unsigned char>(raw[whole]) >= 0x81 ? 2 : 1;
      if (whole + n > raw.size()) break;
      whole += n;
    }
    if (whole > 0 && whole < raw.size() &&
        std::fseek(fp, -static_cast<long>(raw.size() - whole), SEEK_CUR) == 0)
      raw.resize(whole);
  } else if (!raw.empty() && raw.back() == '\r') {
    raw.pop_back();
  }
  if (starts_with(raw, "\xEF\xBB\xBF")) raw.erase(0, 3);
  std::string text = stored_line_to_utf8(fp, raw, false);
  return copy_line_out(buf, size, text, newline);
}

bool IsConvertingStream(FILE* fp) { return fp && converting_streams().count(fp) != 0; }

int fprintf_stored(FILE* fp, const char* fmt, ...) {
  if (!fp || !fmt) return EOF;
  va_list ap;
  va_start(ap, fmt);
  CString text;
  text.FormatV(fmt, ap);
  va_end(ap);
  if (converting_streams().count(fp)) return std::fputs(text.GetString(), fp);
  return std::fputs(enc::Utf8ToGbk(text.str()).c_str(), fp);
}

int Find_BiaoShi(FILE* fp, const char* marker, int first, int last) {
  if (!fp || !marker || !*marker) return 0;
  const long start = std::ftell(fp);
  if (start < 0) return 0;
  std::string raw;
  bool cut = false, newline = false;
  for (int line = 0; line <= last; ++line) {
    const long at = std::ftell(fp);
    if (!read_raw_line(fp, raw, 4096, cut, newline)) break;
    if (line < first) continue;
    if (stored_line_to_utf8(fp, raw, cut).find(marker) != std::string::npos) {
      std::fseek(fp, at, SEEK_SET);
      return 1;
    }
  }
  std::clearerr(fp);
  std::fseek(fp, start, SEEK_SET);
  return 0;
}

int if_file_exist(const char* name) {
  return name && *name && paths::FileExists(ResolveDataPath(name)) ? 1 : 0;
}

int CopyFile_InWorkPath(const char* src, const char* dst) {
  if (!src || !*src || !dst || !*dst) return 0;
  CString from = ResolveDataPath(src);
  CString to = ResolveDataPath(dst);
  FILE* in = std::fopen(from, "rb");
  if (!in) return 0;
  CSaveFile out;
  FILE* o = out.Open(to, "wb");
  if (!o) {
    std::fclose(in);
    return 0;
  }
  char block[65536];
  size_t n;
  bool ok = true;
  while ((n = std::fread(block, 1, sizeof block, in)) > 0)
    if (std::fwrite(block, 1, n, o) != n) {
      ok = false;
      break;
    }
  if (std::ferror(in)) ok = false;
  std::fclose(in);
  if (!ok) return 0;
  return out.Commit() ? 1 : 0;
}

int MakeDirectory(const char* path) {
  CString p = paths::Normalize(path ? path : "");
  p.Trim();
  if (p.IsEmpty()) return 0;
  const std::string& s = p.str();
  for (size_t i = 1; i <= s.size(); ++i) {
    if (i < s.size() && s[i] != '/') continue;
    if (!make_one_folder(s.substr(0, i))) return 0;
  }
  return paths::FolderExists(p) ? 1 : 0;
}

int MakeMutDir(const char* path) { return MakeDirectory(path); }

int ConfirmFileExt(CString& path, const char* ext) {
  CString e(ext ? ext : "");
  e.TrimLeft('.');
  if (e.IsEmpty()) return 0;
  e = "." + e;
  if (path.GetLength() >= e.GetLength() && path.Right(e.GetLength()).CompareNoCase(e) == 0) return 0;
  path += e;
  return 1;
}

int StoredFieldWidth(int width, const char* text) {
  if (!text) return width;
  const std::string_view utf8(text);
  if (!enc::IsValidUtf8(utf8)) return width;  // already stored bytes
  return width + static_cast<int>(utf8.size()) - static_cast<int>(enc::Utf8ToGbk(utf8).size());
}
