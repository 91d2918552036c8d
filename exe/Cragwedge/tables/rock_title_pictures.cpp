// The title rows of the face line, rock layer and wedge plane tables are
// pictures: the grid draws them over the whole title row, so a caption may
// stand in a column too narrow for its text on one line (the numbers column).
// The pictures are drawn here from the tables' own widths and captions.
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <map>

#include "tables/RockTables.h"

namespace {

// A caption too wide for its column is set one character to a line.
QString Fitted(const QString& text, const QFontMetrics& m, int width) {
  for (const QString& line : text.split('\n'))
    if (m.horizontalAdvance(line) > width - 2) {
      QString stacked;
      for (const QChar c : QString(text).remove('\n')) stacked += stacked.isEmpty() ? QString(c) : QString('\n') + c;
      return stacked;
    }
  return text;
}

template <class Table>
struct Open : Table {
  QImage Picture() {
    this->InitialAllData();
    int width = 0;
    for (int w : this->m_LieWidth) width += w;
    QImage image(std::max(width, 1), std::max(this->m_nTitleHeight, 1), QImage::Format_RGB32);
    image.fill(QColor(236, 233, 216));
    QPainter p(&image);
    QFont font;
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics metrics(font);
    int x = 0;
    for (int lie = 1; lie <= int(this->m_LieWidth.size()); ++lie) {
      const int w = this->m_LieWidth[lie - 1];
      const QRect cell(x, 0, w, image.height());
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      const QString text = QString::fromUtf8(this->GetHangLieString(0, lie).GetString());
      p.drawText(cell, Qt::AlignCenter, Fitted(text, metrics, w));
      x += w;
    }
    return image;
  }
};

struct Pictures {
  bool installed = false;
  std::map<int, QString> files;
  QString folder;
  std::function<CString(int)> previous;
  ~Pictures() {
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
  }
};

Pictures& ThePictures() {
  static Pictures pictures;
  return pictures;
}

}  // namespace

void rock_tables::InstallTitlePictures() {
  Pictures& f = ThePictures();
  if (f.installed) return;
  f.installed = true;  // first: drawing a picture lays its table out again
  // The grid reads bitmaps from image files: ours live in a folder of this run's own.
  f.folder = QDir::temp().filePath(QString("cragwedge-titles-%1").arg(QCoreApplication::applicationPid()));
  if (QDir().mkpath(f.folder)) {
    const std::pair<int, QImage> made[] = {{kFaceLineTitle, Open<CRockFaceLineTable>().Picture()},
                                           {kLayerTitle, Open<CRockLayerTable>().Picture()},
                                           {kWedgePlaneTitle, Open<CRockWedgePlaneTable>().Picture()}};
    for (const auto& [id, image] : made) {
      const QString file = QDir(f.folder).filePath(QString("%1.png").arg(id));
      if (image.save(file, "PNG")) f.files[id] = file;
    }
  }
  f.previous = GetTableBitmapLookup();
  SetTableBitmapLookup([](int id) {
    const Pictures& p = ThePictures();
    if (auto it = p.files.find(id); it != p.files.end()) return CString(it->second.toUtf8().constData());
    return p.previous ? p.previous(id) : CString();
  });
}
