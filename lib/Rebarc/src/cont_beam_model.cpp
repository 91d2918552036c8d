/*
 * Carries a continuous beam between Box_LXL_STRUCT and a comma-separated text file. The order of
 * lines is fixed: a head line with the span count, a design line, then each span line followed
 * directly by its own load lines. The counts in the head and span lines decide how many lines
 * follow, so LoadData and SaveData must change together. Loading reports the first bad line and
 * returns 0, and saving brings the counts in memory into range as it writes.
 */
#include <algorithm>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "rebarc/ContBeam.h"

// Loads are numbered from 1 while the array index starts at 0, so Load[0] carries nNo 1.
LXL_SPAN::LXL_SPAN() {
  for (int i = 0; i < kLxlMaxLoads; ++i) Load[i].nNo = i + 1;
}

Box_LXL_STRUCT::Box_LXL_STRUCT() {
  for (int k = 0; k < kLxlMaxSpans; ++k) Span[k].nNo = k + 1;
}

float Box_LXL_STRUCT::TotalLength() const {
  float total = 0;
  // The count is clamped because nSpanNum can be out of range in memory; a negative count gives a
  // length of 0.
  for (int k = 0; k < std::clamp(nSpanNum, 0, kLxlMaxSpans); ++k) total += Span[k].fLength;
  return total;
}

namespace {

constexpr int kLineSize = 290;

void Refuse(const char* path, int line, const char* why) {
  CString msg;
  msg.Format("连续梁数据文件“%s”第%d行%s，文件未读入。", path, line, why);
  AfxMessageBox(msg, MB_OK | MB_ICONWARNING);
}

// Reads the next data line; counts lines for the messages.
bool NextLine(FILE* fp, char* buf, int& lineNo) {
  // Counted before the read, so a file that ends early is reported at the line that was expected.
  ++lineNo;
  return fgets_skip_comment(buf, kLineSize, fp) != nullptr;
}

}  // namespace

int Box_LXL_STRUCT::LoadData(const char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  // Read into a copy: a file that is not a beam leaves the beam held as it was.
  Box_LXL_STRUCT m(*this);
  char buf[kLineSize];
  int lineNo = 0;
  bool ok = NextLine(fp, buf, lineNo) &&
            vsscanf(buf, "%d,%d,%d,%d", &m.nSpanNum, &m.nLeftSupport, &m.nRightSupport, &m.nCurSpan) == 4;
  if (!ok) Refuse(path, lineNo, "不是连续梁的跨数和支座");
  if (ok) {
    m.nSpanNum = std::clamp(m.nSpanNum, 0, kLxlMaxSpans);
    ok = NextLine(fp, buf, lineNo) &&
         vsscanf(buf, "%d,%d,%d,%d,%d,%d,%f,%f,%d,%f,%f,%d", &m.nSeismicGrade, &m.nConcrete, &m.nAs, &m.nBarGrade,
                 &m.nStirrupGrade, &m.nStirrupSpacing, &m.fBackFactor, &m.fMidFaceFactor, &m.nExtra, &m.fExtra1,
                 &m.fExtra2, &m.nSeismicAdjust) == 12;
    if (!ok) Refuse(path, lineNo, "不是连续梁的材料和设计参数");
  }
  for (int k = 0; ok && k < m.nSpanNum; ++k) {
    LXL_SPAN& s = m.Span[k];
    ok = NextLine(fp, buf, lineNo) &&
         vsscanf(buf, "%f,%d,%d,%d,%d", &s.fLength, &s.nWidth, &s.nHeight, &s.nLoadNum, &s.nFlag) == 5;
    if (!ok) {
      Refuse(path, lineNo, "不是连续梁的跨数据");
      break;
    }
    // A bad load count is refused and not clamped: dropping loads would change the beam, and the
    // surplus lines would then be read as spans.
    if (s.nLoadNum < 0 || s.nLoadNum > kLxlMaxLoads) {
      Refuse(path, lineNo, CStringFormat("的荷载数 %d 超过每跨最多 %d 个", s.nLoadNum, kLxlMaxLoads));
      ok = false;
      break;
    }
    for (int i = 0; ok && i < s.nLoadNum; ++i) {
      LXL_LOAD& l = s.Load[i];
      ok = NextLine(fp, buf, lineNo) &&
           vsscanf(buf, "%d,%d,%f,%f,%f,%f", &l.nCase, &l.nType, &l.fV1, &l.fV2, &l.fA, &l.fB) == 6;
      if (!ok) Refuse(path, lineNo, "不是连续梁的荷载数据");
    }
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  // Tested only after the file is closed and the open count lowered, so a refused file goes
  // through the same cleanup.
  if (!ok) return 0;
  *this = m;
  return 1;
}

int Box_LXL_STRUCT::SaveData(const char* path) {
  FILE* fp = open_file_no_comment(path, "wt");
  if (!fp) return 0;
  // The head line keeps the count as given; the groups written are those the
  // arrays hold.
  std::fprintf(fp, "%d,%d,%d,%d\n", nSpanNum, nLeftSupport, nRightSupport, nCurSpan);
  nSpanNum = std::clamp(nSpanNum, 0, kLxlMaxSpans);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d,%f,%f,%d,%f,%f,%d\n", nSeismicGrade, nConcrete, nAs, nBarGrade, nStirrupGrade,
               nStirrupSpacing, fBackFactor, fMidFaceFactor, nExtra, fExtra1, fExtra2, nSeismicAdjust);
  for (int k = 0; k < nSpanNum; ++k) {
    LXL_SPAN& s = Span[k];
    s.nLoadNum = std::clamp(s.nLoadNum, 0, kLxlMaxLoads);
    std::fprintf(fp, "%f,%d,%d,%d,%d\n", s.fLength, s.nWidth, s.nHeight, s.nLoadNum, s.nFlag);
    for (int i = 0; i < s.nLoadNum; ++i) {
      const LXL_LOAD& l = s.Load[i];
      std::fprintf(fp, "%d,%d,%f,%f,%f,%f\n", l.nCase, l.nType, l.fV1, l.fV2, l.fA, l.fB);
    }
  }
  // Buffered text may reach the disk only at fclose, so its result decides whether the save
  // succeeded.
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return written ? 1 : 0;
}
