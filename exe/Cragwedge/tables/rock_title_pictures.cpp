// The title rows of the face line, rock layer and wedge plane tables are
// pictures: the grid draws them over the whole title row, so a caption may
// stand in a column too narrow for its text on one line (the numbers column).
// The pictures are drawn here from the tables' own widths and captions.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <map>

#include "drawkit3d/gui/title_picture.h"
#include "tables/RockTables.h"

namespace {

template <class Table>
struct Open : Table {
  QImage Picture() {
    this->InitialAllData();
    std::vector<QString> captions;
    for (int lie = 1; lie <= int(this->m_LieWidth.size()); ++lie)
      captions.push_back(QString::fromUtf8(this->GetHangLieString(0, lie).GetString()));
    return DrawTitlePicture(this->m_LieWidth, this->m_nTitleHeight, captions);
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
