/*
 * Moves a wall between its data file and the model, and derives its area, centroid and result
 * sheet names. A file is one identifier line, the wall's own lines through ReadOwn or WriteOwn,
 * then the block of CDTQ_Base, all on one FILE position, so the three parts must run in that
 * order. The path forms wrap the stream forms, and loading works on a copy that replaces the model
 * only after a full read.
 */
#include <cstring>
#include <memory>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Reader;
using murus::io::Writer;

namespace {
// The first line of a file without its line end (and without a byte-order mark).
std::string FirstLine(FILE* fp) {
  std::string s;
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') s.push_back(static_cast<char>(c));
  if (!s.empty() && s.back() == '\r') s.pop_back();
  if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

void CloseCounted(FILE* fp) {
  std::fclose(fp);
  --JS_OpenFileNum;
}
}  // namespace

// The identifier must be followed by the line end, a comma or a space, so a longer identifier with
// the same beginning is refused.
int CDTQ_Wall::AcceptTag(const char* line) const {
  const char* tag = ReadTag();
  const size_t n = std::strlen(tag);
  return std::strncmp(line, tag, n) == 0 && (line[n] == '\0' || line[n] == ',' || line[n] == ' ');
}

void CDTQ_Wall::ReportForeign(const char* first) const {
  tell_error1(201, "文件不是本类挡土墙的数据文件(标识: %s)。", first);
}

int CDTQ_Wall::ReadFile(FILE* fp) {
  if (!fp) return 0;
  const std::string first = FirstLine(fp);
  if (!AcceptTag(first.c_str())) {
    ReportForeign(first.c_str());
    return 0;
  }
  Reader r(fp);
  ReadOwn(r);
  if (r.Damaged()) return 0;
  // The Reader stops in front of the base block, where this call picks up. The qualified name
  // avoids virtual dispatch, which could lead back here through a wall's own LoadData.
  return CDTQ_Base::LoadData(fp);
}

int CDTQ_Wall::WriteFile(FILE* fp) {
  if (!fp || !CheckTexts()) return 0;
  Writer w(fp);
  w.Line("%s\n", WriteTag());
  WriteOwn(w);
  if (w.Failed()) return 0;
  return CDTQ_Base::SaveData(fp);
}

int CDTQ_Wall::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy: a foreign, cut or damaged file leaves the model as it was.
  std::unique_ptr<CDTQ_Wall> copy(NewCopy());
  const int ok = copy->ReadFile(fp);
  CloseCounted(fp);
  if (!ok) {
    tell_error1(201, "数据文件“%s”无法读入，保留原有数据。", path);
    return 0;
  }
  TakeFrom(*copy);
  SetFileName_(path);
  return 1;
}

int CDTQ_Wall::SaveData(char* path) {
  // Checked before opening, because "wt" empties the existing file at once.
  if (!CheckTexts()) return 0;
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  const int ok = WriteFile(fp);
  // Buffered output may fail only on closing, so the result of fclose counts as well.
  const bool closed = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok || !closed) {
    murus::ReportWriteFailure(path);
    return 0;
  }
  SetFileName_(path);
  return 1;
}

int CDTQ_Wall::GetQiangJiHeCanShu(float& A, float& xc, float& yc) {
  float x[40], y[40];
  // Must come first: it also sets m_fZhiX and m_fZhiY, from which the shear key is placed.
  const int n = GetQiangJiaoDian(x, y);
  A = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
  if (m_bTuSun) {
    // The shear key below the base, from the toe bottom point.
    const float a = m_fTuSun_BT * m_fTuSun_HT;
    const float kx = m_fZhiX + m_fTuSun_BT1 + m_fTuSun_BT / 2, ky = m_fZhiY - m_fTuSun_HT / 2;
    if (A + a > 0) {
      xc = (A * xc + a * kx) / (A + a);
      yc = (A * yc + a * ky) / (A + a);
    }
    A += a;
  }
  return 1;
}

int CDTQ_Wall::SetFileName(CString name) {
  const ResultNames nm = Names();
  CJsBaseData::SetFileName(name);
  m_strName = name;
  ClearResults();
  const bool highway = m_nBiaoZhun == BZ_GONGLU;
  // Sheet 0 is the sketch, so 3 highway combinations give 4 sheets; other standards have 8 cases
  // and 9 sheets.
  const int count = highway ? murus::io::Clamp(m_nZuHeNum, 0, kMaxZuHe) + 1 : 9;
  const CString rtf = name + nm.report + ".RTF";
  SetResultNum(count);
  SetResult(0, "计算简图", name + nm.sketch + ".DXF", rtf);
  for (int i = 1; i < 9; ++i)
    SetResult(i, CStringFormat(nm.perCase, i), CStringFormat(nm.drawing, name.GetString(), i), rtf);
  if (highway)
    for (int i = 1; i < count; ++i)
      SetResult(i, CStringFormat(nm.highway, i, m_ZuHe[i - 1].m_strZuHeMing.GetString()),
                CStringFormat(nm.drawing, name.GetString(), i), rtf);
  SetResultNum(count);
  return 1;
}
