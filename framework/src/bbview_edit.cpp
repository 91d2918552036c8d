// Find and replace in the report, pictures as objects of the report, and the
// font and colour of its text.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextImageFormat>

#include "framework/bbcntritem.h"
#include "framework/bbdoc.h"
#include "framework/bbview_edit.h"
#include "framework/views.h"

namespace {

QString Q(const CString& s) { return QString::fromUtf8(s.GetString()); }

QTextDocument::FindFlags Flags(int matchCase) {
  return matchCase ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

const char* FormName(PasteForm f) {
  switch (f) {
    case kPastePicture: return "图片";
    case kPasteFormatted: return "带格式文本";
    default: return "无格式文本";
  }
}

std::vector<PasteForm> ClipboardForms() {
  std::vector<PasteForm> forms;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return forms;
  if (data->hasImage()) forms.push_back(kPastePicture);
  if (data->hasHtml()) forms.push_back(kPasteFormatted);
  if (data->hasText()) forms.push_back(kPastePlain);
  return forms;
}

const char* const kPictureFilter = "图片文件(*.BMP;*.PNG;*.JPG)|*.BMP;*.PNG;*.JPG;*.bmp;*.png;*.jpg|所有文件(*.*)|*.*||";

}  // namespace

// ---- dialogs ---------------------------------------------------------------------

void CFindTextDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "寻找";
  l.At(0, 0).Static("查找内容").Edit(IDC_WHAT);
  l.NextRow().Check(IDC_CASE, "区分大小写");
  l.NextRow().OkCancel();
}

void CFindTextDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_WHAT, m_strWhat);
  DDX_Check(dx, IDC_CASE, m_bMatchCase);
}

void CReplaceTextDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "替换";
  l.At(0, 0).Static("查找内容").Edit(IDC_WHAT);
  l.NextRow().Static("替换为").Edit(IDC_WITH);
  l.NextRow().Check(IDC_CASE, "区分大小写").Check(IDC_ALL, "全部替换");
  l.NextRow().OkCancel();
}

void CReplaceTextDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_WHAT, m_strWhat);
  DDX_Text(dx, IDC_WITH, m_strWith);
  DDX_Check(dx, IDC_CASE, m_bMatchCase);
  DDX_Check(dx, IDC_ALL, m_bAll);
}

void CPasteSpecialDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "特别粘贴";
  std::vector<CString> names;
  for (PasteForm f : m_forms) names.emplace_back(FormName(f));
  l.At(0, 0).Static("粘贴为").Combo(IDC_FORM, names);
  l.NextRow().OkCancel();
}

void CPasteSpecialDlg::DoDataExchange(CDataExchange* dx) { DDX_CBIndex(dx, IDC_FORM, m_nChoice); }

void CObjectPropsDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "对象属性";
  l.At(0, 0).Static("宽度(像素)").Edit(IDC_WIDTH);
  l.NextRow().Static("高度(像素)").Edit(IDC_HEIGHT);
  l.NextRow().OkCancel();
}

void CObjectPropsDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_WIDTH, m_nWidth);
  DDX_Text(dx, IDC_HEIGHT, m_nHeight);
}

void CFontColorDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "字体与颜色设置";
  l.At(0, 0).Static("字体").Edit(IDC_FACE);
  l.NextRow().Static("字号").Edit(IDC_SIZE);
  l.NextRow().Static("红").Edit(IDC_RED);
  l.NextRow().Static("绿").Edit(IDC_GREEN);
  l.NextRow().Static("蓝").Edit(IDC_BLUE);
  l.NextRow().OkCancel();
}

void CFontColorDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_FACE, m_strFace);
  DDX_Text(dx, IDC_SIZE, m_fSize);
  DDV_MinMaxFloat(dx, m_fSize, 1, 500);
  DDX_Text(dx, IDC_RED, m_nRed);
  DDV_MinMaxInt(dx, m_nRed, 0, 255);
  DDX_Text(dx, IDC_GREEN, m_nGreen);
  DDV_MinMaxInt(dx, m_nGreen, 0, 255);
  DDX_Text(dx, IDC_BLUE, m_nBlue);
  DDV_MinMaxInt(dx, m_nBlue, 0, 255);
}

// ---- find and replace --------------------------------------------------------------

int CBbView::FindText(const CString& what, int matchCase) {
  if (!m_edit || what.IsEmpty()) return 0;
  QTextDocument* doc = m_edit->document();
  QTextCursor found = doc->find(Q(what), m_edit->textCursor(), Flags(matchCase));
  if (found.isNull()) found = doc->find(Q(what), 0, Flags(matchCase));
  if (found.isNull()) {
    QApplication::beep();
    return 0;
  }
  m_edit->setTextCursor(found);
  return 1;
}

int CBbView::ReplaceText(const CString& what, const CString& with, int matchCase, int all) {
  if (!m_edit || what.IsEmpty()) return 0;
  QTextDocument* doc = m_edit->document();
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (all) {
    int n = 0;
    QTextCursor edit(doc);
    edit.beginEditBlock();  // one undo step for the whole replacement
    for (QTextCursor c = doc->find(Q(what), 0, Flags(matchCase)); !c.isNull();
         c = doc->find(Q(what), c, Flags(matchCase))) {
      c.insertText(Q(with));
      ++n;
    }
    edit.endEditBlock();
    return n;
  }
  QTextCursor c = m_edit->textCursor();
  int n = 0;
  if (c.hasSelection() && c.selectedText().compare(Q(what), cs) == 0) {
    c.insertText(Q(with));
    m_edit->setTextCursor(c);
    n = 1;
  }
  FindText(what, matchCase);
  return n;
}

void CBbView::OnEditFind() {
  CFindTextDlg dlg(this);
  dlg.m_strWhat = m_strFind;
  dlg.m_bMatchCase = m_bMatchCase;
  if (dlg.DoModal() != IDOK) return;
  m_strFind = dlg.m_strWhat;
  m_bMatchCase = dlg.m_bMatchCase;
  FindText(m_strFind, m_bMatchCase);
}

void CBbView::OnEditRepeat() {
  if (m_strFind.IsEmpty())
    OnEditFind();
  else
    FindText(m_strFind, m_bMatchCase);
}

void CBbView::OnEditReplace() {
  CReplaceTextDlg dlg(this);
  dlg.m_strWhat = m_strFind;
  dlg.m_strWith = m_strReplace;
  dlg.m_bMatchCase = m_bMatchCase;
  if (dlg.DoModal() != IDOK) return;
  m_strFind = dlg.m_strWhat;
  m_strReplace = dlg.m_strWith;
  m_bMatchCase = dlg.m_bMatchCase;
  ReplaceText(m_strFind, m_strReplace, m_bMatchCase, dlg.m_bAll);
}

// ---- objects ---------------------------------------------------------------------

int CBbView::InsertPicture(const QImage& picture, const CString& source) {
  CBbDoc* doc = GetDoc();
  if (!m_edit || !doc) return 0;
  CBbCntrItem* item = doc->CreateClientItem(picture, source);
  if (!item) return 0;
  QTextCursor c = m_edit->textCursor();
  item->InsertAt(c);
  m_edit->setTextCursor(c);
  return 1;
}

void CBbView::OnEditPasteSpecial() {
  if (!m_edit) return;
  CPasteSpecialDlg dlg(ClipboardForms(), this);
  if (dlg.m_forms.empty() || dlg.DoModal() != IDOK) return;
  if (dlg.m_nChoice < 0 || dlg.m_nChoice >= static_cast<int>(dlg.m_forms.size())) return;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return;
  QTextCursor c = m_edit->textCursor();
  switch (dlg.m_forms[dlg.m_nChoice]) {
    case kPastePicture: InsertPicture(qvariant_cast<QImage>(data->imageData())); return;
    case kPasteFormatted: c.insertHtml(data->html()); break;
    case kPastePlain: c.insertText(data->text()); break;
  }
  m_edit->setTextCursor(c);
}

void CBbView::OnInsertObject() {
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPictureFilter, this);
  if (dlg.DoModal() != IDOK) return;
  const QImage picture(Q(dlg.GetPathName()));
  if (!InsertPicture(picture)) AfxMessageBox(CString("文件打不开 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
}

void CBbView::OnEditLinks() {
  // A picture chosen here stays linked to its file: choosing again, or
  // cancelling, brings every linked picture up to date with its file.
  CBbDoc* doc = GetDoc();
  if (!doc) return;
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, kPictureFilter, this);
  if (dlg.DoModal() == IDOK) {
    const QImage picture(Q(dlg.GetPathName()));
    if (!InsertPicture(picture, dlg.GetPathName()))
      AfxMessageBox(CString("文件打不开 : ") + dlg.GetPathName(), MB_OK | MB_ICONWARNING);
  }
  doc->UpdateLinkedItems();
}

int CBbView::PictureAtCaret() const {
  if (!m_edit) return -1;
  const QTextCursor c = m_edit->textCursor();
  for (int pos : {c.selectionStart(), c.position() - 1, c.position()}) {
    if (pos < 0) continue;
    QTextCursor at(m_edit->document());
    at.setPosition(pos);
    at.setPosition(pos + 1, QTextCursor::KeepAnchor);
    if (at.charFormat().isImageFormat() && at.selectedText() == QString(QChar::ObjectReplacementCharacter)) return pos;
  }
  return -1;
}

int CBbView::SetPictureSize(int width, int height) {
  const int pos = PictureAtCaret();
  if (pos < 0 || width <= 0 || height <= 0) return 0;
  QTextCursor at(m_edit->document());
  at.setPosition(pos);
  at.setPosition(pos + 1, QTextCursor::KeepAnchor);
  QTextImageFormat f = at.charFormat().toImageFormat();
  f.setWidth(width);
  f.setHeight(height);
  at.setCharFormat(f);
  return 1;
}

void CBbView::OnObjectProperties() {
  const int pos = PictureAtCaret();
  if (pos < 0) return;
  QTextCursor at(m_edit->document());
  at.setPosition(pos + 1);
  const QTextImageFormat f = at.charFormat().toImageFormat();
  CObjectPropsDlg dlg(this);
  dlg.m_nWidth = static_cast<int>(f.width());
  dlg.m_nHeight = static_cast<int>(f.height());
  if (dlg.DoModal() == IDOK) SetPictureSize(dlg.m_nWidth, dlg.m_nHeight);
}

// ---- font and colour -----------------------------------------------------------------

int CBbView::ApplyFontAndColor(const CString& face, float points, unsigned rgb) {
  if (!m_edit || points <= 0) return 0;
  QTextCharFormat f;
  if (!face.IsEmpty()) f.setFontFamilies({Q(face)});
  f.setFontPointSize(points);
  f.setForeground(QColor::fromRgb(rgb & 0xFFFFFF));
  QTextCursor c = m_edit->textCursor();
  if (c.hasSelection())
    c.mergeCharFormat(f);
  else
    m_edit->mergeCurrentCharFormat(f);  // what is typed next
  return 1;
}

void CBbView::OnFontAndColor() {
  if (!m_edit) return;
  const QTextCharFormat now = m_edit->currentCharFormat();
  CFontColorDlg dlg(this);
  const QStringList families = now.fontFamilies().toStringList();
  dlg.m_strFace = families.isEmpty() ? "" : families.front().toUtf8().constData();
  dlg.m_fSize = now.fontPointSize() > 0 ? static_cast<float>(now.fontPointSize()) : 10.0f;
  const QColor colour = now.foreground().color();
  dlg.m_nRed = colour.red();
  dlg.m_nGreen = colour.green();
  dlg.m_nBlue = colour.blue();
  if (dlg.DoModal() != IDOK) return;
  ApplyFontAndColor(dlg.m_strFace, dlg.m_fSize, (dlg.m_nRed << 16) | (dlg.m_nGreen << 8) | dlg.m_nBlue);
}
