// Base of the section-design data documents: identifier line, calculation
// title, result picture titles and the names of the files a calculation
// writes beside its data.
//
// The order of the virtual operations is fixed: documents are driven through
// this table by callers compiled against it.
#pragma once

#include <cstdio>

#include "mfc/cstring.h"

class CBase_SGT;

class CJsDataBase {
 public:
  static constexpr int kMaxPictures = 30;

  CJsDataBase() = default;
  CJsDataBase(const CJsDataBase&) = default;
  CJsDataBase& operator=(const CJsDataBase&) = default;

  // 1 when the document holds no parameters of its own (the first two words are 0).
  virtual int bHaveCanShu();
  // Writes the tag alone on a line; 1.
  virtual int SetBiaoShi(FILE* fp, char* tag, int flag);
  // Reads one line; 1 when it is the tag (alone, or followed by ',' or a
  // blank), else the file is reported as foreign (level 201) and 0.
  virtual int CheckBiaoShi(FILE* fp, char* tag, int flag);
  // Deletes the result files named after `name` in the work folder; 1.
  virtual int Remove_Result_Files(CString name);
  virtual int CopyModelFiles(char* from, char* to);
  // Names of the files beside the data, from m_strName: data, result,
  // picture n, contour n, book n.
  virtual CString GetDataFileName(int n);
  virtual CString GetResFileName();
  virtual CString GetJtFileName(int n);
  virtual CString GetYunTuFileName(int n);
  virtual CString GetJssFileName(int n);
  virtual int LoadData(char* path);
  virtual int SaveData(char* path);
  virtual int DrawJianTu(CBase_SGT* canvas);
  virtual int LoadData_Ex(char* path);
  virtual ~CJsDataBase() = default;

  // Sketch n's file name, "<name>_JT<n>.DXF": only the name's last part
  // counts, so that a sketch is always a file of the work folder whatever
  // folder an item's name points to; a document without a name is "NONAME".
  CString JtFileName(int n) const;

  // Picture titles in the order of the calculation's picture index; 0 past the table.
  int AddJtTitle(const char* title);

  CString m_strName = "NONAME";  // base of the file names
  CString m_strJsTitle;          // calculation title
  CString m_strJtTitle[kMaxPictures];
  int m_nJtNum = 0;
  float m_fDrawScale = 100.0f;
  int m_nWord[5] = {0, 0, 0, 0, 0};

  // Construction-drawing settings the document hands to the drawings made
  // from its results, and takes back after the engineer changed them.
  int m_bSgtInsertCad = 0;
  CString m_strSgtName = "L-1";
  float m_fSgtBiLiXiangTu = 40, m_fSgtBiLiPouMian = 20, m_fSgtBiLiTuZhi = 100;
  int m_nSgtGangJinHao = 1;
  int m_bSgtCloseAfterInsert = 0;

  // What the section documents keep for their calculations and drawings.
  // Not stored in the documents' files; a copy of the document carries them.
  CString m_strKindTag;   // module code of the document, e.g. "LJM"
  CString m_strTitle2;    // title of the reinforcement-editing step
  // Set while a construction drawing drives the design: the range notices
  // stay silent, an empty stirrup spacing range falls back to its largest
  // spacing, a section without moments is designed about its depth and a
  // drawing without a designed scheme shows default bars.
  int m_bFrameData = 0;
  int m_bKuangJia = 0;  // drawn within a frame's drawing: the sketches leave out the force symbols
  int m_nFirstBH = 0;        // first bar mark of the drawings; 0 or less: not numbered
  float m_fDrawScale2 = 20;  // scale of the calculation sketches
  CString m_strDrawTitle;    // title written under a section drawing
  // The option a document hands to the drawings made from its results (the
  // beam: 2 for a rectangle under 2002 and 2010, 1 otherwise).
  int m_nOption = 0;
};
