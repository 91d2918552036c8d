#include "drawkit3d/gui/title_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

QString Fitted(const QString& text, const QFontMetrics& m, int width) {
  for (const QString& line : text.split('\n'))
    if (m.horizontalAdvance(line) > width - 2) {
      QString flat = text;
      flat.remove('\n');
      QString stacked;
      for (const QChar c : flat) stacked += stacked.isEmpty() ? QString(c) : QString('\n') + c;
      return stacked;
    }
  return text;
}

}  // namespace

QImage DrawTitlePicture(const std::vector<int>& widths, int height, const std::vector<QString>& captions,
                        const std::vector<TitlePictureGroup>& groups) {
  int width = 0;
  for (int w : widths) width += w;
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
  image.fill(QColor(236, 233, 216));
  QPainter p(&image);
  QFont font;
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetrics metrics(font);
  std::vector<int> left(widths.size() + 1, 0);
  for (size_t i = 0; i < widths.size(); ++i) left[i + 1] = left[i] + widths[i];
  const int n = static_cast<int>(widths.size());
  const int upper = image.height() / 2;
  std::vector<bool> grouped(widths.size(), false);
  for (const TitlePictureGroup& g : groups) {
    const int a = std::clamp(g.first, 1, n), b = std::clamp(g.last, a, n);
    if (n == 0) break;
    const QRect cell(left[a - 1], 0, left[b] - left[a - 1], upper);
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    p.drawText(cell, Qt::AlignCenter, Fitted(g.words, metrics, cell.width()));
    for (int lie = a; lie <= b; ++lie) grouped[lie - 1] = true;
  }
  for (int lie = 1; lie <= n; ++lie) {
    const int top = grouped[lie - 1] ? upper : 0;
    const QRect cell(left[lie - 1], top, widths[lie - 1], image.height() - top);
    p.drawRect(cell.adjusted(0, 0, -1, -1));
    const QString text = lie <= static_cast<int>(captions.size()) ? captions[lie - 1] : QString();
    p.drawText(cell, Qt::AlignCenter, Fitted(text, metrics, widths[lie - 1]));
  }
  return image;
}
