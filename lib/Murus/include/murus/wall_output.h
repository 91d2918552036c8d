// The calculation book and the per-combination earth-pressure drawings of the
// wall calculations, named from the item's result names in the work folder.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "mfc/cstring.h"

class CDTQ_Base;
class CDTQ_JiSuan;
class CBase_SGT;

// True for a name that stays in its folder: no separator, no "..", not empty.
bool Murus_IsPlainStem(const CString& name);
// The item name without any folder part or "..": the stem every result name is built from.
CString Murus_PlainStem(const CString& name);
// Writes the canvas's drawing whole under a temporary name and renames it to path, then closes
// the canvas; 0, and path as it was, when either step fails.
int Murus_WriteDrawing(CBase_SGT& c, const std::string& path);

class CWallBook {
 public:
  CWallBook() = default;
  CWallBook(const CWallBook&) = delete;
  CWallBook& operator=(const CWallBook&) = delete;
  ~CWallBook();
  // The text of the book with its heading ("<kind>挡土墙验算[执行标准：…]", title, date,
  // conditions); null when the model has no plain result name (nothing is written then).
  // keyOnly: the book of a shear-key design alone, the plain text "TuSunDesign.dat".
  FILE* Open(CDTQ_Base* m, const char* kind, bool keyOnly = false);
  // Turns the text into the model's RTF book in the work folder (or moves the key design's text
  // there whole); 0 when it could not be written.
  int Close();
  FILE* File() const { return m_fp; }
  const std::string& RtfPath() const { return m_rtf; }

 private:
  FILE* m_fp = nullptr;
  std::string m_txt, m_rtf;
  bool m_plain = false;
};

// The files of the work folder a wall run may write as it goes (the combinations' drawings, the
// slip-circle drawings, the members' result file), as they were before the run. A run that does
// not reach its end puts every one back byte for byte and removes one it created, so that a
// refused or failed run leaves the last good results; Keep every name before the first is
// written, and Done() once the run has ended.
class CWallKeptFiles {
 public:
  CWallKeptFiles() = default;
  CWallKeptFiles(const CWallKeptFiles&) = delete;
  CWallKeptFiles& operator=(const CWallKeptFiles&) = delete;
  ~CWallKeptFiles();
  // A bare file name of the work folder; a name that would leave it is not the run's to write.
  void Keep(const CString& name);
  // Every result drawing the model names, and the slip-circle drawing
  // "<item><tag>_ZTWD<number>.DXF" of each of the n combinations, numbered by its identifier or
  // by its place.
  void KeepDrawings(const CDTQ_Base& m, const char* tag, int n, const int* ids);
  void Done() { m_done = true; }

 private:
  struct File {
    std::string path;
    bool existed = false;
    std::string bytes;
  };
  std::vector<File> m_files;
  bool m_done = false;
};

// Earth-pressure drawing of the current combination into the model's result entry
// (its drawing name and title), and its picture block in the book; 0 when nothing was drawn.
// Row 0 starts the drawing; a later row (a part of the wall that carries the thrust of its own
// height H) is added to the drawing row 0 began. The drawing is held in the calculation until
// its case ends (Murus_Draw_TuYaLi_End), and only then gets the case's caption and is written.
// A later row with no drawing held is added to the file of that name. Nothing in a shear-key
// design run.
int Murus_Draw_TuYaLi(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, FILE* book, const CString& caseName,
                      const char* title = "全墙的土压力", int row = 0, float H = -1, CDTQ_Base* second = nullptr);
// The same with the row drawn by the wall type's own diagram routine: draw puts the row on the
// calculation's canvas, which holds the drawing while it runs.
int Murus_Draw_TuYaLi_Row(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, FILE* book, const CString& caseName, int row,
                          const std::function<int()>& draw);
// Opens the current combination's earth-pressure drawing of result entry `entry` for a wall that
// draws its first row itself, ending any drawing still held: the canvas for its rows, which then
// take the caption and the slip circle when the case ends (Murus_Draw_TuYaLi_End). Null when the
// entry names no drawing in the work folder.
CBase_SGT* Murus_Draw_TuYaLi_Begin(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, const CString& caseName);
// The current combination's drawing of the path `path` while it is held, for a check that adds
// figures of its own to it; null when none of that name is held.
CBase_SGT* Murus_Draw_TuYaLi_Canvas(CDTQ_JiSuan& j, const std::string& path);
// The end of the current combination's earth-pressure drawing: its caption after its rows, the
// slip-circle drawing of its stability check (when Murus_ZTWD_YanSuan named one) below them, and
// the drawing written whole under its name. Hands back `result`, the combination's own outcome,
// so that a case loop ends the drawing whatever the case returned.
int Murus_Draw_TuYaLi_End(CDTQ_JiSuan& j, int result = 1);
// The same end with the slip-circle drawing wdPath set below the drawing, when the calculation
// holds the drawing of the path tylPath; false (nothing done) when it holds none of that name.
bool Murus_Draw_TuYaLi_End(CDTQ_JiSuan& j, const std::string& tylPath, const std::string& wdPath);
// The earth-pressure figures of the case's last pressure calculation on c, in row `row` (stacked
// downward): under Coulomb the trial-wedge curves, the distribution, the rupture-plane sketch and
// the force polygon of the governing plane (a balance-weight wall's lower wall beneath them);
// under Rankine and at rest the distribution and the Rankine figure; the title underlined.
int Murus_Draw_TuYaLi_Tu(CDTQ_JiSuan& j, CBase_SGT& c, CDTQ_Base* m, int row, const char* title, float H,
                         CDTQ_Base* second);

// Overall stability of combination k (0-based) on its working copy m: the section "(n) 整体稳定验算"
// in the book, the slip-circle drawing "<item><tag>_ZTWD<number>.DXF" in the work folder (number k + 1
// unless the wall names its drawings by the combination's identifier), set below the combination's
// earth-pressure drawing (result entry k + 1). 1 when the least factor reaches the model's required
// factor; the factor goes to the base's per-combination record. Without `drawn` (the run drew no
// earth-pressure drawing of that combination) the drawing an earlier run left is not touched. The
// earth-pressure drawing the calculation holds ends here, the circle last; one written already
// (a wall that draws its own) gets the circle added to its file.
int Murus_ZTWD_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* book, int k, int section, const char* tag,
                       int number = -1, bool drawn = true);
// The governing combination of the overall stability over the model's combinations as section
// "(n) 整体稳定验算"; 1 satisfied, 2 not, 0 without a book.
int Murus_Out_Worst_ZTWD(CDTQ_JiSuan& j, FILE* fp, CDTQ_Base* m, int section);
