// Files and archives.
//
// CFile opened with modeCreate writes to a temporary file in the same folder and
// renames it over the target on Close(), so a failed save leaves the old file;
// Abort() (or destruction after a write error) discards the temporary.
// CArchive writes the class library's binary layout: little-endian scalars,
// counts and strings with the short/long length prefixes; strings are stored
// in GBK. A short read does not throw: it sets the archive's error flag and
// yields zeros, so a reader checks IsError() and reports a damaged file.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/encoding.h"
#include "mfc/types.h"

// The encoding of the whole file behind a stream (see enc::DecideStoredEncoding),
// decided from all of its bytes without moving the stream, and remembered while
// the file stays as it is. Empty for streams without a regular file behind them
// (pipes, memory streams): their lines can only be judged one by one.
std::optional<enc::StoredEncoding> StoredEncodingOfStream(FILE* fp);

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  CFile(const char* path, UINT flags) { Open(path, flags); }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  virtual BOOL Open(const char* path, UINT flags);
  // Finishes the file: a file being created is moved to its name now. FALSE when that failed.
  virtual BOOL Close();
  // Drops a file being created; the old file under that name stays.
  virtual void Abort();

  UINT Read(void* buf, UINT count);
  void Write(const void* buf, UINT count);
  long long Seek(long long offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  long long SeekToEnd() { return Seek(0, end); }
  long long GetPosition() const;
  long long GetLength() const;
  void Flush();
  bool IsOpen() const { return m_fp != nullptr; }
  bool HasWriteError() const { return m_writeError; }
  const CString& GetFilePath() const { return m_path; }
  CString GetFileName() const;

  static BOOL Remove(const char* path);
  static BOOL Rename(const char* from, const char* to);

 protected:
  FILE* m_fp = nullptr;
  CString m_path;
  std::string m_tempPath;  // non-empty while a created file is being written
  bool m_writeError = false;
};

// Text lines in the stored encoding (GBK; a UTF-8 file is accepted on reading,
// the encoding being decided once for the whole file).
class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  CStdioFile(const char* path, UINT flags) { Open(path, flags); }
  BOOL Open(const char* path, UINT flags) override;
  // One line without its end (LF or CR LF), converted to UTF-8. FALSE at the end of the file.
  BOOL ReadString(CString& line);
  // Writes the text converted to GBK; "\n" is written as given.
  void WriteString(const char* text);

 private:
  std::optional<enc::StoredEncoding> m_encoding;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  CArchive(CFile* file, UINT mode) : m_file(file), m_mode(mode) {}
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }
  bool IsError() const { return m_error; }
  void SetError() { m_error = true; }
  CFile* GetFile() const { return m_file; }
  void Flush() { if (m_file) m_file->Flush(); }
  void Close() { Flush(); }

  UINT Read(void* buf, UINT count);
  void Write(const void* buf, UINT count);

  // Element counts: a 16-bit word, escaped to 32 bits at 0xFFFF.
  void WriteCount(DWORD n);
  DWORD ReadCount();

  // Whether the rest of the file can hold count items of bytesEach bytes; sets
  // the error flag when it cannot. A reader asks before it allocates for a
  // count or length it has read, so a damaged one costs nothing. A file whose
  // length cannot be told (not a regular file) is taken at its word.
  bool Holds(unsigned long long count, unsigned long long bytesEach);

  CArchive& operator<<(BYTE v) { return put(&v, 1); }
  CArchive& operator<<(char v) { return put(&v, 1); }
  CArchive& operator<<(bool v) { BYTE b = v ? 1 : 0; return put(&b, 1); }
  CArchive& operator<<(WORD v);
  CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
  CArchive& operator<<(int v) { return *this << static_cast<DWORD>(v); }
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(long long v);
  CArchive& operator<<(float v);
  CArchive& operator<<(double v);
  CArchive& operator<<(const CString& s);

  CArchive& operator>>(BYTE& v) { return get(&v, 1); }
  CArchive& operator>>(char& v) { return get(&v, 1); }
  CArchive& operator>>(bool& v) { BYTE b = 0; get(&b, 1); v = b != 0; return *this; }
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(short& v) { WORD w = 0; *this >> w; v = static_cast<short>(w); return *this; }
  CArchive& operator>>(int& v) { DWORD d = 0; *this >> d; v = static_cast<int>(d); return *this; }
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(long long& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(double& v);
  CArchive& operator>>(CString& s);

 private:
  CArchive& put(const void* p, UINT n) { Write(p, n); return *this; }
  CArchive& get(void* p, UINT n) { Read(p, n); return *this; }
  static constexpr long long kLengthUnknown = -2;
  CFile* m_file;
  UINT m_mode;
  bool m_error = false;
  long long m_length = kLengthUnknown;
};

// A C stream written to a temporary name and moved over the target by Commit();
// without Commit() (an error path) the target is left as it was.
class CSaveFile {
 public:
  CSaveFile() = default;
  CSaveFile(const CSaveFile&) = delete;
  CSaveFile& operator=(const CSaveFile&) = delete;
  ~CSaveFile() { Discard(); }
  // mode "wt"/"wb"/"w"; nullptr when the temporary cannot be created.
  FILE* Open(const char* path, const char* mode = "wb");
  FILE* Stream() const { return m_fp; }
  // Closes and renames; FALSE when any write, the close or the rename failed.
  BOOL Commit();
  void Discard();

 private:
  FILE* m_fp = nullptr;
  std::string m_path;
  std::string m_temp;
};
