#include "mfc/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "mfc/durability.h"
#include "mfc/encoding.h"

namespace {

// Text files larger than this are no file of this system; they are taken as GBK unread.
constexpr long long kMaxJudgedFileBytes = 64ll << 20;

struct JudgedFile {
  dev_t dev;
  ino_t ino;
  off_t size;
  long long mtimeNs;
  enc::StoredEncoding encoding;
};

long long MtimeNs(const struct stat& st) {
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000ll + st.st_mtim.tv_nsec;
}

// A temporary beside the target, so the final rename stays on one file system.
std::string make_temp_beside(const std::string& path, FILE** fp, const char* mode) {
  std::string tmpl = path + ".~tmpXXXXXX";
  std::string buf = tmpl;
  int fd = mkstemp(buf.data());
  if (fd < 0) return std::string();
  mode_t mask = umask(0);  // mkstemp gives 0600; a saved file gets the usual permissions
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  *fp = fdopen(fd, mode);
  if (!*fp) {
    close(fd);
    std::remove(buf.c_str());
    return std::string();
  }
  return buf;
}

}  // namespace

CFile::~CFile() {
  if (m_fp) {
    if (m_writeError) Abort();
    else Close();
  }
}

BOOL CFile::Open(const char* path, UINT flags) {
  if (m_fp) Close();
  m_writeError = false;
  m_path = path ? path : "";
  m_tempPath.clear();
  if (!path || !*path) return FALSE;
  const bool write = (flags & (modeWrite | modeReadWrite)) != 0;
  if (flags & modeCreate) {
    if (flags & modeNoTruncate) {
      m_fp = std::fopen(path, "r+b");
      if (!m_fp) m_fp = std::fopen(path, "w+b");
      return m_fp != nullptr;
    }
    m_tempPath = make_temp_beside(path, &m_fp, (flags & modeReadWrite) ? "w+b" : "wb");
    return m_fp != nullptr;
  }
  m_fp = std::fopen(path, write ? ((flags & modeReadWrite) ? "r+b" : "r+b") : "rb");
  return m_fp != nullptr;
}

BOOL CFile::Close() {
  if (!m_fp) return TRUE;
  bool ok = !m_writeError;
  if (std::fflush(m_fp) != 0) ok = false;
  if (!m_tempPath.empty() && !durability::FlushToDisk(fileno(m_fp), m_path.GetString())) ok = false;
  if (std::fclose(m_fp) != 0) ok = false;
  m_fp = nullptr;
  if (!m_tempPath.empty()) {
    if (ok && std::rename(m_tempPath.c_str(), m_path.GetString()) != 0) ok = false;
    if (!ok) std::remove(m_tempPath.c_str());
    m_tempPath.clear();
  }
  return ok;
}

void CFile::Abort() {
  if (m_fp) std::fclose(m_fp);
  m_fp = nullptr;
  if (!m_tempPath.empty()) std::remove(m_tempPath.c_str());
  m_tempPath.clear();
}

UINT CFile::Read(void* buf, UINT count) {
  if (!m_fp || count == 0) return 0;
  return static_cast<UINT>(std::fread(buf, 1, count, m_fp));
}

void CFile::Write(const void* buf, UINT count) {
  if (!m_fp) { m_writeError = true; return; }
  if (count && std::fwrite(buf, 1, count, m_fp) != count) m_writeError = true;
}

long long CFile::Seek(long long offset, UINT from) {
  if (!m_fp) return -1;
  int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
  if (fseeko(m_fp, offset, whence) != 0) return -1;
  return ftello(m_fp);
}

long long CFile::GetPosition() const { return m_fp ? ftello(m_fp) : -1; }

long long CFile::GetLength() const {
  if (!m_fp) return 0;
  long long here = ftello(m_fp);
  fseeko(m_fp, 0, SEEK_END);
  long long len = ftello(m_fp);
  fseeko(m_fp, here, SEEK_SET);
  return len;
}

void CFile::Flush() {
  if (m_fp && std::fflush(m_fp) != 0) m_writeError = true;
}

CString CFile::GetFileName() const {
  int p = m_path.ReverseFind('/');
  return p < 0 ? m_path : m_path.Mid(p + 1);
}

BOOL CFile::Remove(const char* path) { return path && std::remove(path) == 0; }

BOOL CFile::Rename(const char* from, const char* to) { return from && to && std::rename(from, to) == 0; }

std::optional<enc::StoredEncoding> StoredEncodingOfStream(FILE* fp) {
  const int fd = fp ? fileno(fp) : -1;
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  // Readers ask once a line; the file is read once while it stays the same.
  static std::mutex lock;
  static std::map<FILE*, JudgedFile> judged;
  std::lock_guard<std::mutex> guard(lock);
  auto it = judged.find(fp);
  if (it != judged.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino &&
      it->second.size == st.st_size && it->second.mtimeNs == MtimeNs(st))
    return it->second.encoding;
  enc::StoredEncoding encoding = enc::StoredEncoding::Gbk;
  if (st.st_size <= kMaxJudgedFileBytes) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    encoding = enc::DecideStoredEncoding(bytes);
  }
  judged[fp] = JudgedFile{st.st_dev, st.st_ino, st.st_size, MtimeNs(st), encoding};
  return encoding;
}

BOOL CStdioFile::Open(const char* path, UINT flags) {
  m_encoding.reset();
  if (!CFile::Open(path, flags)) return FALSE;
  if (!(flags & (modeWrite | modeReadWrite | modeCreate))) m_encoding = StoredEncodingOfStream(m_fp);
  return TRUE;
}

BOOL CStdioFile::ReadString(CString& line) {
  line.Empty();
  if (!m_fp) return FALSE;
  const bool first = ftello(m_fp) == 0;
  std::string raw;
  int c;
  bool any = false;
  while ((c = std::fgetc(m_fp)) != EOF) {
    any = true;
    if (c == '\n') break;
    raw += static_cast<char>(c);
  }
  if (!any) return FALSE;
  if (!raw.empty() && raw.back() == '\r') raw.pop_back();
  if (first && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
  line = m_encoding ? enc::StoredToUtf8(raw, *m_encoding) : enc::StoredToUtf8(raw);
  return TRUE;
}

void CStdioFile::WriteString(const char* text) {
  if (!text) return;
  std::string gbk = enc::Utf8ToGbk(text);
  Write(gbk.data(), static_cast<UINT>(gbk.size()));
}

UINT CArchive::Read(void* buf, UINT count) {
  UINT got = m_file ? m_file->Read(buf, count) : 0;
  if (got < count) {
    std::memset(static_cast<char*>(buf) + got, 0, count - got);
    m_error = true;
  }
  return got;
}

void CArchive::Write(const void* buf, UINT count) {
  if (!m_file) { m_error = true; return; }
  m_file->Write(buf, count);
  if (m_file->HasWriteError()) m_error = true;
}

namespace {
template <class T>
void put_le(CArchive& ar, T v) {
  unsigned char b[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<unsigned char>((static_cast<unsigned long long>(v) >> (8 * i)) & 0xFF);
  ar.Write(b, sizeof(T));
}
template <class T>
T get_le(CArchive& ar) {
  unsigned char b[sizeof(T)] = {};
  ar.Read(b, sizeof(T));
  unsigned long long v = 0;
  for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<unsigned long long>(b[i]) << (8 * i);
  return static_cast<T>(v);
}
}  // namespace

CArchive& CArchive::operator<<(WORD v) { put_le(*this, v); return *this; }
CArchive& CArchive::operator<<(DWORD v) { put_le(*this, v); return *this; }
CArchive& CArchive::operator<<(long long v) { put_le(*this, static_cast<unsigned long long>(v)); return *this; }
CArchive& CArchive::operator<<(float v) {
  DWORD d;
  std::memcpy(&d, &v, 4);
  return *this << d;
}
CArchive& CArchive::operator<<(double v) {
  unsigned long long d;
  std::memcpy(&d, &v, 8);
  put_le(*this, d);
  return *this;
}
CArchive& CArchive::operator>>(WORD& v) { v = get_le<WORD>(*this); return *this; }
CArchive& CArchive::operator>>(DWORD& v) { v = get_le<DWORD>(*this); return *this; }
CArchive& CArchive::operator>>(long long& v) { v = static_cast<long long>(get_le<unsigned long long>(*this)); return *this; }
CArchive& CArchive::operator>>(float& v) {
  DWORD d = get_le<DWORD>(*this);
  std::memcpy(&v, &d, 4);
  return *this;
}
CArchive& CArchive::operator>>(double& v) {
  unsigned long long d = get_le<unsigned long long>(*this);
  std::memcpy(&v, &d, 8);
  return *this;
}

void CArchive::WriteCount(DWORD n) {
  if (n < 0xFFFF) {
    *this << static_cast<WORD>(n);
  } else {
    *this << static_cast<WORD>(0xFFFF);
    *this << n;
  }
}

DWORD CArchive::ReadCount() {
  WORD w = 0;
  *this >> w;
  if (w != 0xFFFF) return w;
  DWORD d = 0;
  *this >> d;
  return d;
}

CArchive& CArchive::operator<<(const CString& s) {
  std::string gbk = enc::Utf8ToGbk(s.str());
  size_t n = gbk.size();
  if (n < 0xFF) {
    *this << static_cast<BYTE>(n);
  } else if (n < 0xFFFE) {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
  } else {
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
  }
  Write(gbk.data(), static_cast<UINT>(n));
  return *this;
}

bool CArchive::Holds(unsigned long long count, unsigned long long bytesEach) {
  if (m_error) return false;
  if (count == 0 || !m_file) return true;
  // The length of a file being loaded stays; asking once spares a seek to its end per string.
  if (m_length == kLengthUnknown || IsStoring()) m_length = m_file->GetLength();
  const long long len = m_length, pos = m_file->GetPosition();
  if (len < 0 || pos < 0 || pos > len) return true;
  const unsigned long long left = static_cast<unsigned long long>(len - pos);
  if (bytesEach != 0 && count > left / bytesEach) {
    m_error = true;
    return false;
  }
  return true;
}

CArchive& CArchive::operator>>(CString& s) {
  // A stored string longer than this is a damaged file, not text.
  constexpr DWORD kMaxString = 64u << 20;
  BYTE b = 0;
  *this >> b;
  DWORD n = b;
  if (b == 0xFF) {
    WORD w = 0;
    *this >> w;
    n = w;
    if (w == 0xFFFE) {  // wide-character marker: not written by this system
      m_error = true;
      s.Empty();
      return *this;
    }
    if (w == 0xFFFF) {
      DWORD d = 0;
      *this >> d;
      n = d;
    }
  }
  if (m_error || n > kMaxString || !Holds(n, 1)) {
    m_error = true;
    s.Empty();
    return *this;
  }
  std::string raw(n, '\0');
  if (n) Read(raw.data(), n);
  // Each string is its own stored text: GBK, as written here, unless it cannot be.
  s = enc::StoredToUtf8(raw, enc::DecideStoredEncoding(raw));
  return *this;
}

FILE* CSaveFile::Open(const char* path, const char* mode) {
  Discard();
  if (!path || !*path) return nullptr;
  m_path = path;
  m_temp = make_temp_beside(m_path, &m_fp, mode && std::strchr(mode, '+') ? "w+" : "w");
  if (!m_fp) m_temp.clear();
  return m_fp;
}

BOOL CSaveFile::Commit() {
  if (!m_fp) return FALSE;
  bool ok = std::ferror(m_fp) == 0;
  if (std::fflush(m_fp) != 0) ok = false;
  if (!durability::FlushToDisk(fileno(m_fp), m_path)) ok = false;
  if (std::fclose(m_fp) != 0) ok = false;
  m_fp = nullptr;
  if (ok && std::rename(m_temp.c_str(), m_path.c_str()) != 0) ok = false;
  if (!ok) std::remove(m_temp.c_str());
  m_temp.clear();
  return ok;
}

void CSaveFile::Discard() {
  if (m_fp) std::fclose(m_fp);
  m_fp = nullptr;
  if (!m_temp.empty()) std::remove(m_temp.c_str());
  m_temp.clear();
}
