#include "framework/bbcntritem.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include "drawkit3d/gui/rtf_document.h"
#include "framework/bbdoc.h"

CBbCntrItem::CBbCntrItem(CBbDoc* doc, const QImage& picture, const CString& source)
    : m_pDoc(doc), m_strSource(source), m_size(picture.size()) {
  m_strName = AddDocumentImage(doc->Report(), picture);
}

void CBbCntrItem::InsertAt(QTextCursor& cursor) const {
  QTextImageFormat f;
  f.setName(m_strName);
  f.setWidth(m_size.width());
  f.setHeight(m_size.height());
  cursor.insertImage(f);
}

int CBbCntrItem::UpdateLink() {
  if (m_strSource.IsEmpty()) return 0;
  QImage picture(QString::fromUtf8(m_strSource.GetString()));
  if (picture.isNull()) return 0;
  m_pDoc->Report()->addResource(QTextDocument::ImageResource, QUrl(m_strName), QVariant(picture));
  m_size = picture.size();
  // The layout holds the old picture until the document is told it changed.
  m_pDoc->Report()->markContentsDirty(0, m_pDoc->Report()->characterCount());
  return 1;
}

CBbCntrItem* CBbDoc::CreateClientItem(const QImage& picture, const CString& source) {
  if (picture.isNull()) return nullptr;
  if (!m_pClientItems) m_pClientItems = std::make_unique<CBbCntrItemList>();
  m_pClientItems->items.push_back(std::make_unique<CBbCntrItem>(this, picture, source));
  return m_pClientItems->items.back().get();
}

int CBbDoc::UpdateLinkedItems() {
  if (!m_pClientItems) return 0;
  int n = 0;
  for (auto& item : m_pClientItems->items) n += item->UpdateLink();
  return n;
}
