#include "dialogs/NoteBox.h"

#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

void DrawNoteBox(CDC* dc, const CString& text, CPoint at, const CRect& client) {
  QPainter* p = dc ? dc->GetPainter() : nullptr;
  if (!p || text.IsEmpty()) return;
  CFont font;
  font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
  CFont* old = dc->SelectObject(&font);
  std::vector<std::string> lines;
  const std::string all = text.GetString();
  for (size_t from = 0; from <= all.size();) {
    const size_t end = std::min(all.find('\n', from), all.size());
    if (end > from) lines.push_back(all.substr(from, end - from));
    from = end + 1;
  }
  int width = 0, lineHeight = 0;
  for (const std::string& l : lines) {
    const CSize size = dc->GetTextExtent(l.c_str());
    width = std::max(width, int(size.cx));
    lineHeight = std::max(lineHeight, int(size.cy));
  }
  const int height = lineHeight * int(lines.size());
  int left = at.x, top = at.y - height;
  if (left + width + 3 > client.right) left = at.x - width;
  if (top - 3 < client.top) top = at.y;
  p->save();
  p->setPen(QPen(QColor(0, 0, 255), 1));
  p->setBrush(QColor(255, 255, 192));
  p->drawRoundedRect(QRect(left - 3, top - 3, width + 6, height + 6), 5, 5);
  p->restore();
  const int mode = dc->SetBkMode(TRANSPARENT);
  const COLORREF colour = dc->SetTextColor(0xFF0000);
  for (size_t i = 0; i < lines.size(); ++i) dc->TextOut(left, top + int(i) * lineHeight, lines[i].c_str());
  dc->SetTextColor(colour);
  dc->SetBkMode(mode);
  dc->SelectObject(old);
}
