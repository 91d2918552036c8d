// Small services other modules share: a symmetric text-file stream, the
// trace writer and text checks.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "objectarx/host.h"

namespace VrShareArxFun {

// The same sequence of StreamIO calls writes a record and reads it back. A
// text holding the separator is written with a mark before it, so it reads
// back as the one field it was.
class CVrFileIO {
 public:
  enum EVrFileIOType { eFileIORead = 0, eFileIOWrite = 1 };

  CVrFileIO() = default;
  CVrFileIO(const CVrFileIO&) = delete;
  CVrFileIO& operator=(const CVrFileIO&) = delete;
  virtual ~CVrFileIO();

  // Writing goes to a private temporary file that replaces `path` on Close.
  int Open(const char* path, EVrFileIOType type);
  // 0 when closed cleanly (or nothing was open); -1 when the written file
  // could not be finished, and then `path` is left as it was.
  int Close();
  FILE* GetFile() const { return m_file; }
  EVrFileIOType GetFileType() const { return m_type; }
  int IsRead() const { return m_type == eFileIORead ? 1 : 0; }

  void StreamIO(int& v, char sep);
  void StreamIO(std::int32_t& v, char sep, bool isLong);  // a "long" field: 32 bits on every system
  void StreamIO(float& v, char sep);
  void StreamIO(double& v, char sep);
  void StreamIO(std::string& v, char sep);
  // A caller's buffer: 1 when the field fit (terminator included), else 0 and
  // the buffer is left as it was.
  int StreamIO(char* buf, std::size_t size, char sep);

  int PushPosition();
  int PopPosition();
  void SetFileVersion(int v) { m_version = v; }
  int GetFileVersion() const { return m_version; }
  void StreamIOFileVersion(int& v, char sep);

 protected:
  std::string ReadString(char sep);

 private:
  void WriteText(const std::string& s, char sep);
  void WriteReal(double v, char sep, bool narrow);
  FILE* m_file = nullptr;
  EVrFileIOType m_type = eFileIORead;
  std::vector<long> m_positions;
  int m_version = 0;
  std::string m_target, m_temp;
};

class CVrTrace {
 public:
  CVrTrace(const char* file, int line) : m_file(file), m_line(line) {}
  virtual ~CVrTrace() = default;
  void operator()(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  static bool m_bTraceFullPath;
  static bool m_bTraceThreadId;
  static std::string m_strFileName;  // empty: the standard error stream

 private:
  const char* m_file;
  int m_line;
};

}  // namespace VrShareArxFun

namespace VrShareMfcFun {
// Texts are UTF-8 inside; wide texts are UTF-16. Each converts into a new
// terminated buffer (new[]) that the caller frees; the count of characters
// (or bytes) converted. A null text gives 0 and no buffer; a byte or
// surrogate that forms no character is one U+FFFD.
int Str_MultiByteToWideChar(const char* text, unsigned short*& out);
int Str_WideCharToMultiByte(const unsigned short* text, char*& out);
std::string Str_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Sends the text with its terminating zero as a copy-data message (data
// word 1), as UTF-16 with the wide flag; the window's answer, 0 for none.
long SendStrCopyDataToWnd(arx::Window* wnd, const char* text, int wide);
// The host's release number by the title of its main window: 140 for a
// title "AutoCAD" not followed by " 2", 150 to 190 for the known years
// 2000 to 2013, 0 for another year or a title of another program.
int GetAutoCadRelease(const char* title);
// Of top-level window titles in the system's order, the index of the host's
// main window: the first that begins with "AutoCAD" and is not its text
// window; -1 when none is.
int FindAutoCadWindow(const std::vector<std::string>& titles);
// The host's main window and release; 1 when the release is known. The
// stand-in host has no top-level windows to search: the window is null, the
// release 0 and the result 0. FindAutoCadWindow and GetAutoCadRelease are
// the search's rules.
int GetAutoCadWnd(arx::Window*& wnd, int& release);
// 1 when a 32-bit process runs on a 64-bit system: never on this one.
inline int IsWin64() { return 0; }
// 1 when the text is a number of that base (2, 8, 10 or 16): an optional
// leading sign, then digits of the base with at most one point; a lone sign
// counts as a number. Else 0, also for an empty text.
int Str_IsNumString(const char* text, int base);
// Frees every element as raw memory (no destructor runs: they must come from
// the global operator new) and empties the list, which keeps its capacity.
void DelReomvePtrArrayObject(std::vector<void*>& list);
}  // namespace VrShareMfcFun
