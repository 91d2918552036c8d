// The pictures the lining program draws for its grids and its firmness table.
#include "dialogs/LiningPictures.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QString>
#include <map>
#include <string>

#include "drawkit3d/gui/tablewnd.h"
#include "tables/LiningTables.h"

namespace lining_pictures {

namespace {

// Pixel measures shared by FontOf and DrawFormula. Height and baseline are fixed, so a larger font
// size here needs both checked again.
constexpr int kBaseSize = 16, kScriptSize = 11, kHeight = 26, kBaseline = 19;

// Runs of a formula: text and its level (0 on the line, −1 below, 1 above).
struct Run {
  QString text;
  int level;
};

// Splits the markup into runs: '_' lowers and '^' raises either the next single character or a
// whole {…} group, and other text stays on the line. "q_v=γh" gives q at 0, v at −1 and =γh at 0.
// Groups do not nest: the first '}' ends one, and a marker inside a group stays plain text.
std::vector<Run> Parse(const QString& f) {
  std::vector<Run> runs;
  auto add = [&](const QString& t, int level) {
    if (t.isEmpty()) return;
    // Plain characters arrive one at a time; joining neighbours of one level lets them be measured
    // and drawn as one string.
    if (!runs.empty() && runs.back().level == level) runs.back().text += t;
    else runs.push_back({t, level});
  };
  for (int i = 0; i < f.size(); ++i) {
    const QChar c = f[i];
    // A marker that is the last character has nothing to shift, so it falls through to the else
    // branch and is drawn as itself.
    if ((c == '_' || c == '^') && i + 1 < f.size()) {
      const int level = c == '_' ? -1 : 1;
      if (f[i + 1] == '{') {
        const int end = f.indexOf('}', i + 2);
        // A group without its closing brace runs to the end of the formula.
        const int stop = end < 0 ? f.size() : end;
        add(f.mid(i + 2, stop - i - 2), level);
        // Leaves i on the closing brace, which the loop's own ++i then steps over.
        i = stop;
      } else {
        add(f.mid(i + 1, 1), level);
        ++i;
      }
    } else {
      add(QString(c), 0);
    }
  }
  return runs;
}

QFont FontOf(int level) {
  QFont font;
  font.setPixelSize(level == 0 ? kBaseSize : kScriptSize);
  font.setItalic(false);
  return font;
}

// The formulas' pictures while the program runs: id → image file.
struct PictureFiles {
  std::map<std::string, int> ids;
  std::map<int, QString> files;
  QString folder;
  PictureFiles() {
    // The lookup holds this pointer, so the object must stay where it is; that is why copying is
    // deleted and Files() keeps it as a static. An unknown id gives an empty path.
    SetTableBitmapLookup([this](int id) {
      auto it = files.find(id);
      return it == files.end() ? CString() : CString(it->second.toUtf8().constData());
    });
  }
  ~PictureFiles() {
    // The test matters: QDir of an empty name means the current directory, which would then be
    // removed with its contents.
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
  }
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;
};

// Built at the first call, which is also the moment the bitmap lookup is registered.
PictureFiles& Files() {
  static PictureFiles files;
  return files;
}

}  // namespace

// Measures the runs first, because the image needs its width before anything can be drawn, then
// draws them from left to right. The text has 8 pixels clear on both sides; a null or empty
// formula gives a blank 16 x 26 picture.
QImage DrawFormula(const char* formula) {
  const std::vector<Run> runs = Parse(QString::fromUtf8(formula ? formula : ""));
  int width = 8;
  for (const Run& r : runs) width += QFontMetrics(FontOf(r.level)).horizontalAdvance(r.text);
  QImage image(width + 8, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  int x = 8;
  for (const Run& r : runs) {
    p.setFont(FontOf(r.level));
    // drawText takes the baseline, and y grows downwards: a subscript sits at 19 + 4 = 23, a
    // superscript at 19 − 7 = 12.
    const int y = kBaseline + (r.level < 0 ? 4 : r.level > 0 ? -7 : 0);
    p.drawText(x, y, r.text);
    // Must advance with the same font as the width loop above, or the last run would miss the
    // right margin.
    x += QFontMetrics(FontOf(r.level)).horizontalAdvance(r.text);
  }
  return image;
}

// Returns the id of the formula's picture, drawing and saving it the first time the markup is
// asked for and finding it in ids afterwards. When the file cannot be saved it returns 0 and
// records nothing, so a later call tries again.
int FormulaPicture(const char* formula) {
  PictureFiles& f = Files();
  const std::string key = formula ? formula : "";
  if (auto it = f.ids.find(key); it != f.ids.end()) return it->second;
  if (f.folder.isEmpty()) {
    // The process id keeps two running copies of the program apart; otherwise the first to close
    // would delete the other's pictures.
    f.folder = QDir::temp().filePath(QString("lintun-pictures-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(f.folder);
  }
  // Ids follow the order of first request: 2101, then 2102. ids grows after a successful save and
  // never shrinks, so no two formulas share an id.
  const int id = 2101 + int(f.ids.size());
  const QString file = QDir(f.folder).filePath(QString("%1.png").arg(id));
  if (!DrawFormula(formula).save(file, "PNG")) return 0;
  f.ids[key] = id;
  f.files[id] = file;
  return id;
}

QImage DrawSafetyFactorTable() {
  // Rows of the hydraulic code's table of K: the building grade heads the
  // columns, each grade split into the basic and the accidental combination.
  const char* const rows[][7] = {
      {"水工建筑物级别", "1", "", "2、3", "", "4、5", ""},
      {"荷载效应组合", "基本组合", "偶然组合", "基本组合", "偶然组合", "基本组合", "偶然组合"},
      {"钢筋混凝土、预应力混凝土", "1.35", "1.15", "1.20", "1.00", "1.15", "1.00"},
      {"素混凝土：按受压承载力计算的受压构件、局部承压", "1.45", "1.25", "1.30", "1.10", "1.25", "1.05"},
      {"素混凝土：按受拉承载力计算的受压、受弯构件", "2.20", "1.90", "2.00", "1.70", "1.90", "1.60"},
  };
  const int nRows = int(sizeof rows / sizeof rows[0]);
  const int first = 330, other = 72, row = 30, title = 30;
  // 330 + 6·72 + 1 = 763 wide and 30 + 5·30 + 1 = 181 high. The extra pixel holds the right and
  // bottom borders, since drawRect puts its far edge at x + width.
  const int width = first + 6 * other + 1, height = title + row * nRows + 1;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  QFont font;
  font.setPixelSize(13);
  p.setFont(font);
  p.drawText(QRect(0, 0, width, title), Qt::AlignCenter, QString::fromUtf8("混凝土结构构件的承载力安全系数K"));
  for (int r = 0; r < nRows; ++r) {
    const int y = title + r * row;
    p.drawRect(0, y, first, row);
    p.drawText(QRect(6, y, first - 12, row), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(rows[r][0]));
    for (int c = 1; c < 7; ++c) {
      // The grade row spans each grade's two combination columns.
      if (r == 0 && c % 2 == 0) continue;
      // Column 3 starts at 330 + 2·72 = 474. In the grade row its cell is 144 wide and so covers
      // column 4, whose empty string is skipped.
      const int x = first + (c - 1) * other, w = r == 0 ? 2 * other : other;
      p.drawRect(x, y, w, row);
      p.drawText(QRect(x, y, w, row), Qt::AlignCenter, QString::fromUtf8(rows[r][c]));
    }
  }
  return image;
}

// Saves the table under its fixed id, so a cell naming that id finds it through the same lookup as
// the formulas. Repeated calls return at once, while a failed save leaves no entry and is tried
// again.
void RegisterSafetyFactorPicture() {
  PictureFiles& f = Files();
  if (f.files.count(lining_tables::kSafetyFactorPicture)) return;
  // Whichever picture is asked for first creates the folder, so the name must match the one in
  // FormulaPicture.
  if (f.folder.isEmpty()) {
    f.folder = QDir::temp().filePath(QString("lintun-pictures-%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(f.folder);
  }
  const QString file = QDir(f.folder).filePath(QString("%1.png").arg(lining_tables::kSafetyFactorPicture));
  if (DrawSafetyFactorTable().save(file, "PNG")) f.files[lining_tables::kSafetyFactorPicture] = file;
}

// Ordered by falling f, from 20 to 0.3. The values are text drawn as written, so "1.0" keeps its
// decimal. The row count is fixed by kFirmnessRows and has to change together with the list.
const FirmnessRow kFirmness[kFirmnessRows] = {
    {"极坚硬", "最坚硬的，致密的及坚韧的石英岩和玄武岩，非常坚硬的其他岩石", "20"},
    {"极坚硬", "极坚硬的花岗岩，石英斑岩，砂质片岩，最坚硬的砂岩及石灰岩", "15"},
    {"极坚硬", "致密的花岗岩，极坚硬的砂岩及石灰岩，坚硬的砾岩，极坚硬的铁矿", "10"},
    {"坚硬", "坚硬的石灰岩，不坚硬的花岗岩，坚硬的砂岩，大理石，黄铁矿，白云石", "8"},
    {"坚硬", "普通砂岩，铁矿", "6"},
    {"坚硬", "砂质页岩，片岩状砂岩", "5"},
    {"中等", "坚硬的粘土质片岩，不坚硬的砂岩，石灰岩，软的砾岩", "4"},
    {"中等", "不坚硬的片岩，致密的泥灰岩，坚硬的胶结粘土", "3"},
    {"中等", "软的片岩，软的石灰岩，冻土，普通的泥灰岩，破坏的砂岩，胶结的卵石和砂砾，掺石的土", "2"},
    {"中等", "碎石土，破坏的片岩，卵石和碎石，硬粘土，坚硬的煤", "1.5"},
    {"中等", "密实的粘土，普通煤，坚硬冲积土，粘土质土，混有石子的土", "1.0"},
    {"中等", "轻砂质粘土，黄土，砂砾，软煤", "0.8"},
    {"松软", "湿砂，沙壤土，种植土，泥炭，轻砂壤土", "0.6"},
    {"不稳定", "散砂，小砂砾，新积土，开采出来的煤", "0.5"},
    {"不稳定", "流砂，沼泽土含水的黄土及其他含水的土（f = 0.1～0.3）", "0.3"},
};

QImage DrawFirmnessTable() {
  // Sized to fill the dialog's picture button (313 x 298 dialog units); the
  // longest kinds of rock take two lines.
  const int columns[3] = {62, 414, 70}, head = 30, row = 35;
  const int width = columns[0] + columns[1] + columns[2] + 1, height = head + row * kFirmnessRows + 1;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  QFont font;
  font.setPixelSize(13);
  p.setFont(font);
  const char* const titles[3] = {"等级", "类别", "坚固系数f"};
  int x = 0;
  for (int c = 0; c < 3; ++c) {
    p.drawRect(x, 0, columns[c], head);
    p.drawText(QRect(x, 0, columns[c], head), Qt::AlignCenter, QString::fromUtf8(titles[c]));
    x += columns[c];
  }
  for (int r = 0; r < kFirmnessRows; ++r) {
    const int y = head + r * row;
    const char* const cells[3] = {kFirmness[r].grade, kFirmness[r].rocks, kFirmness[r].f};
    x = 0;
    for (int c = 0; c < 3; ++c) {
      p.drawRect(x, y, columns[c], row);
      // The rocks column alone wraps; grades and values are short and centred.
      const int align = c == 1 ? int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap) : int(Qt::AlignCenter);
      p.drawText(QRect(x + 4, y, columns[c] - 8, row), align, QString::fromUtf8(cells[c]));
      x += columns[c];
    }
  }
  return image;
}

// Draws the arch for kCrownGroutPicture and the roof slab for any other value. The structure
// scales with width and height, while text, arrowheads and load arrows keep their pixel sizes.
QImage DrawGroutPicture(int picture, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font;
  font.setPixelSize(13);
  p.setFont(font);
  const QPen structure(Qt::black, 2), load(QColor(0, 128, 0), 1), dimension(QColor(0, 0, 160), 1);
  // Draws a line with two barbs at its end, each reaching 6 pixels back and 3 to the side; d is
  // the unit direction and n its normal. The 1e-9 floor avoids dividing by zero when both points
  // coincide.
  auto arrow = [&p](QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1e-9, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    p.drawLine(to, to - 6 * d + 3 * n);
    p.drawLine(to, to - 6 * d - 3 * n);
  };
  const double cx = width / 2.0, caption = height - 22;
  if (picture == kCrownGroutPicture) {
    // The crown arch on its springings; Pd presses on it over αp each side of the crown.
    const double r = std::min(width * 0.36, (caption - 40) * 0.8), cy = 30 + r + 20;
    p.setPen(structure);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so the
    // arch runs from 10° to 170°.
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), 10 * 16, 160 * 16);
    const double alpha = 40 * M_PI / 180;
    p.setPen(load);
    // Nine arrows 10° apart, from 50° to 130° with the crown at 90°. The sine is subtracted
    // because y grows downwards.
    for (int i = -4; i <= 4; ++i) {
      const double a = M_PI / 2 + alpha * i / 4;
      const QPointF on(cx + r * std::cos(a), cy - r * std::sin(a)), off(cx + (r + 24) * std::cos(a), cy - (r + 24) * std::sin(a));
      arrow(off, on);
    }
    p.drawText(QPointF(cx + 8, cy - r - 28), "Pd");
    p.setPen(dimension);
    for (int side : {-1, 1}) {
      const double a = M_PI / 2 + side * alpha;
      p.drawLine(QPointF(cx, cy), QPointF(cx + (r - 4) * std::cos(a), cy - (r - 4) * std::sin(a)));
    }
    p.drawLine(QPointF(cx, cy), QPointF(cx, cy - r + 4));
    p.drawText(QPointF(cx - 26, cy - r * 0.45), "αp");
    p.drawText(QPointF(cx + 10, cy - r * 0.45), "αp");
  } else {
    // The roof slab between the walls; Pd presses on it between Xp from either end.
    const double left = width * 0.12, right = width * 0.88, top = caption * 0.38, slab = 12;
    p.setPen(structure);
    p.drawRect(QRectF(left, top, right - left, slab));
    p.drawLine(QPointF(left, top + slab), QPointF(left, caption - 20));
    p.drawLine(QPointF(right, top + slab), QPointF(right, caption - 20));
    // The unloaded strip is a fifth of the span: at width 500 the slab runs from 60 to 440, Xp is
    // 76 and the load lies between 136 and 364.
    const double xp = (right - left) * 0.2;
    p.setPen(load);
    for (int i = 0; i <= 8; ++i) {
      const double x = left + xp + (right - left - 2 * xp) * i / 8;
      arrow(QPointF(x, top - 28), QPointF(x, top));
    }
    p.drawLine(QPointF(left + xp, top - 28), QPointF(right - xp, top - 28));
    p.drawText(QPointF(cx - 8, top - 34), "Pd");
    p.setPen(dimension);
    const double dy = top + slab + 22;
    // Four ticks bound the two Xp strips; the loaded middle gets no dimension line.
    for (double x : {left, left + xp, right - xp, right}) p.drawLine(QPointF(x, dy - 6), QPointF(x, dy + 6));
    p.drawLine(QPointF(left, dy), QPointF(left + xp, dy));
    p.drawLine(QPointF(right - xp, dy), QPointF(right, dy));
    p.drawText(QPointF(left + xp / 2 - 8, dy - 4), "Xp");
    p.drawText(QPointF(right - xp / 2 - 8, dy - 4), "Xp");
  }
  p.setPen(Qt::black);
  p.drawText(QRectF(0, caption, width, 20), Qt::AlignCenter,
             picture == kCrownGroutPicture ? "顶拱灌浆压力分布图" : "顶板灌浆压力分布图");
  return image;
}

}  // namespace lining_pictures

void CFirmnessTableDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "坚固系数取值表";
  l.absolute = true;
  const CRect area = CDialogLayout::Dlu(0, 0, 327, 330);
  l.size = CSize(area.Width(), area.Height());
  l.Place(CtlKind::Button, IDC_PICTURE, "岩石坚固系数取值表", CDialogLayout::Dlu(7, 7, 313, 298),
          static_cast<DWORD>(BS_OWNERDRAW) | static_cast<DWORD>(WS_DISABLED));
  l.Place(CtlKind::Button, IDOK, "确定", CDialogLayout::Dlu(270, 310, 50, 14));
  // Hidden again in OnInitDialog.
  l.Place(CtlKind::Button, IDCANCEL, "Cancel", CDialogLayout::Dlu(7, 310, 50, 14));
}

BOOL CFirmnessTableDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->ShowWindow(SW_HIDE);
  m_picture = lining_pictures::DrawFirmnessTable();
  // The button is disabled so that the table cannot be pressed; a picture
  // inside a disabled widget is greyed, so the table lies over the button.
  if (CWnd* button = GetDlgItem(IDC_PICTURE); button && button->m_hWnd) {
    QWidget* face = button->m_hWnd;
    // A sibling of the button, not its child, so it does not inherit the disabled state. The
    // parent widget owns the label and deletes it.
    auto* label = new QLabel(face->parentWidget());
    label->setPixmap(QPixmap::fromImage(m_picture));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both share one parent, so the button's geometry can be used unchanged.
    label->setGeometry(face->geometry());
    label->raise();
    label->show();
  }
  return TRUE;
}
