/*
 * Default behaviour of a calculation item: its identifier line, the names of its output files and
 * a capped list of picture titles. SetBiaoShi writes the line by which CheckBiaoShi later
 * recognises a data file. The loading, saving, copying and drawing methods do nothing here and
 * return 0.
 */
#include "drawkit3d/jsdatabase.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/paths.h"

int CJsDataBase::bHaveCanShu() { return m_nWord[0] == 0 && m_nWord[1] == 0 ? 1 : 0; }

int CJsDataBase::SetBiaoShi(FILE* fp, char* tag, int) {
  if (!fp || !tag) return 0;
  std::fprintf(fp, "%s\n", tag);
  return 1;
}

// Reads one line from fp, so the caller goes on after it. The tag must be followed by the line's
// end, a comma or a space: tag "AB" accepts "AB,2" but not "ABC".
int CJsDataBase::CheckBiaoShi(FILE* fp, char* tag, int) {
  if (!fp || !tag) return 0;
  char line[512];
  if (fgets_skip_comment(line, sizeof line, fp, nullptr)) {
    const size_t n = std::strlen(tag);
    if (std::strncmp(line, tag, n) == 0) {
      const char next = line[n];
      if (next == '\0' || next == '\n' || next == ',' || next == ' ') return 1;
    }
  }
  tell_error1(201, "文件格式不对，不是%s数据文件!", tag);
  return 0;
}

// Returns 1 whether or not a file was there to delete. A name with a folder in it deletes nothing.
int CJsDataBase::Remove_Result_Files(CString name) {
  const CString names[] = {name + ".RES", name + "_JT0.DXF", name + "_JT1.DXF", name + "_JT2.DXF",
                           name + "_JT3.DXF", name + "_JSS0.RTF", name + "_JSS1.RTF"};
  for (const CString& n : names)
    if (paths::IsBareName(n)) std::remove((CString(G_strWorkPath) + n).str().c_str());
  return 1;
}

int CJsDataBase::CopyModelFiles(char*, char*) { return 0; }
CString CJsDataBase::GetDataFileName(int) { return m_strName + ".DAT"; }
CString CJsDataBase::GetResFileName() { return m_strName + ".RES"; }
CString CJsDataBase::GetJtFileName(int n) { return JtFileName(n); }
// Drops the folder part: "a/K1" with n = 2 gives "K1_JT2.DXF".
CString CJsDataBase::JtFileName(int n) const {
  CString stem = m_strName;
  const int slash = std::max(stem.ReverseFind('/'), stem.ReverseFind('\\'));
  if (slash >= 0) stem = stem.Mid(slash + 1);
  if (stem.IsEmpty() || stem == "." || stem == "..") stem = "NONAME";
  return stem + CStringFormat("_JT%d.DXF", n);
}
CString CJsDataBase::GetYunTuFileName(int n) { return m_strName + CStringFormat("_YT%d.DXF", n); }
CString CJsDataBase::GetJssFileName(int n) { return m_strName + CStringFormat("_JSS%d.RTF", n); }
int CJsDataBase::LoadData(char*) { return 0; }
int CJsDataBase::SaveData(char*) { return 0; }
int CJsDataBase::DrawJianTu(CBase_SGT*) { return 0; }
int CJsDataBase::LoadData_Ex(char*) { return 0; }

// Returns 0 and drops the title once kMaxPictures titles are held.
int CJsDataBase::AddJtTitle(const char* title) {
  if (m_nJtNum >= kMaxPictures) return 0;
  m_strJtTitle[m_nJtNum++] = title;
  return 1;
}
