// CJsBaseData: the base of every calculation item's data object. It holds what
// the module framework knows of an item: its kind, title and name, the file it
// came from, and the list of its results (up to 30 entries of caption, drawing,
// report and field file, each a bare name in the work folder; an item whose
// load cases need more widens its own list, up to 41).
//
// An item file is: the identifier line (SetBiaoShi), the item's own lines, and
// the base block written by SaveData(FILE*), which is the file's last part:
//   ##JsBaseData,1,<result count>
//   ##Name <item name>
//   ##Title <item title>
//   ##ChaXun,<caption>,<drawing>,<report>[,<field file>]    one line per result
// Every line of the block begins with "##", so the items' own readers pass over
// it as comment lines; the framework finds "##Name" and "##ChaXun" lines by
// their keyword. Texts are stored in GBK; a comma in a caption is stored as "，".
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

class CJsBaseData {
 public:
  // The list length every item has, and the longest list an item may widen its own to
  // (a wall drawing two sheets for each of its 20 highway combinations after its sketch).
  static constexpr int kMaxResults = 30;
  static constexpr int kMaxResultsWide = 41;
  static constexpr int kMaxExcerpts = 30;

  CJsBaseData() = default;
  CJsBaseData(const CJsBaseData&) = default;
  CJsBaseData& operator=(const CJsBaseData&) = default;
  virtual ~CJsBaseData();

  // Virtual operations in slot order (derived items add theirs after these).
  // The base's path forms read and write a file that holds only the base block.
  virtual int LoadData(char* path);
  virtual int SaveData(char* path);
  // Stores the result base name; 1.
  virtual int SetFileName(CString name);
  // 1 when the item holds reinforcement bars of an older grade table; the base has none.
  virtual int Is_HNT_GangJin();

  // Identifier line: the tag alone on the first line (a tag may carry its own
  // suffix, "DTQ_ZL_V10,4.1"). CheckBiaoShi reads one line and returns 1 when it
  // is the tag, or the tag followed by ',' or a blank; otherwise it reports the
  // file as foreign (level 201) and returns 0.
  int SetBiaoShi(FILE* fp, const char* tag);
  int CheckBiaoShi(FILE* fp, const char* tag);

  // The base block at the current position. LoadData reads exactly what SaveData
  // wrote; a missing, cut or damaged block is reported (level 201) and leaves the
  // object as it was. Result names that are not bare names are refused on reading
  // (the entry keeps its caption, the name becomes empty).
  int SaveData(FILE* fp);
  int LoadData(FILE* fp);
  // Blocks of older files read the same way.
  int LoadData_Before20110730(FILE* fp) { return LoadData(fp); }

  // Records the path the item was read from or written to.
  int SetFileName_(const char* path);
  const CString& GetFileName() const { return m_strFileName; }

  // Result list. Names are bare names in the work folder; an empty name is allowed.
  // AddResult refuses an entry beyond the list's length (30 unless widened) and a name
  // with a folder part (0, nothing changed).
  int AddResult(const char* caption, const char* dxf, const char* rtf, const char* chg = "");
  // Sets entry i (0..length-1) without changing the count, so an entry can be kept
  // beyond the count; 0 for a bad index or name.
  int SetResult(int i, const char* caption, const char* dxf, const char* rtf, const char* chg = "");
  int SetResultNum(int n);  // clamped to 0..length
  // Widens this item's list to n entries (kMaxResults..kMaxResultsWide); the length in force.
  // A stored block of more entries than the list holds reads as many as it holds; files of
  // earlier builds never hold more than 30.
  int WidenResults(int n);
  int GetResultMax() const {
    return m_nResultMax < kMaxResults ? kMaxResults : m_nResultMax > kMaxResultsWide ? kMaxResultsWide : m_nResultMax;
  }
  void ClearResults();
  int GetResultNum() const { return m_nResultNum; }
  CString GetResultTitle(int i) const;
  CString GetDxfFileName(int i) const;
  CString GetRtfFileName(int i) const;
  CString GetChgFileName(int i) const;

  // The item file kept beside result drawing `entry` of the item with this
  // base name: the item as that drawing's calculation saw it, which the
  // drawing view reads to preview the circle of a factor label. The
  // calculation that writes the drawing and the view that reads it both name
  // the file here, so an entry always finds its own file.
  static CString QueryFileName(const char* baseName, int entry);

  // Deletes the drawing, report and field files of the counted entries from the
  // work folder. Only bare names are deleted; missing files are ignored. 1.
  int Remove_Result_Files();

  // Report excerpts: pairs of texts where an excerpt of the calculation book
  // begins and ends. Set by the items' constructors, not stored in the file.
  int AddExcerpt(const char* begin, const char* end);
  void ClearExcerpts() { m_nExcerptNum = 0; }

 public:
  CString m_strKindTitle;  // kind of item, e.g. "行业标准和其他方法"
  CString m_strKindTag;    // short tag of the kind, e.g. "TD"
  CString m_strTitle;      // item title printed in the report heading
  CString m_strName;       // item name: the "##Name" line
  CString m_strBaseName;   // base of the result file names (SetFileName)
  CString m_strFileName;   // path of the item file (SetFileName_)

  int m_nResultNum = 0;
  int m_nResultMax = kMaxResults;  // the list's length: kMaxResults unless widened
  CString m_strResultTitle[kMaxResultsWide];
  CString m_strResultDxf[kMaxResultsWide];
  CString m_strResultRtf[kMaxResultsWide];
  CString m_strResultChg[kMaxResultsWide];

  // Set while the construction drawing drives the item's design: the range
  // notices stay silent and an empty stirrup spacing range falls back to its
  // largest spacing. Not stored; a copy of the item carries it.
  int m_bFrameData = 0;

  int m_nExcerptNum = 0;
  CString m_strExcerptBegin[kMaxExcerpts];
  CString m_strExcerptEnd[kMaxExcerpts];
};
