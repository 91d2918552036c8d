// Objects held in the report: pictures pasted, inserted or linked into it.
// Each is an image resource of the report document, so the report's RTF
// writer stores it with the text and the reader brings it back.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

#include "mfc/gui/afxgui.h"

class CBbDoc;
class QTextCursor;

class CBbCntrItem {
 public:
  // picture: what is shown; source: the file a linked picture follows ("" when embedded).
  CBbCntrItem(CBbDoc* doc, const QImage& picture, const CString& source);

  // Puts the picture at the cursor, replacing its selection.
  void InsertAt(QTextCursor& cursor) const;
  // A linked picture reads its file again; 1 when the picture was replaced.
  int UpdateLink();

  CBbDoc* m_pDoc;
  QString m_strName;     // resource name in the report
  CString m_strSource;   // linked file, "" when embedded
  QSize m_size;          // picture size, pixels
};

struct CBbCntrItemList {
  std::vector<std::unique_ptr<CBbCntrItem>> items;
};
