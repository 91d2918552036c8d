/*
 * Draws the small diagrams and merged column headings that the input grids show, and serves them
 * as PNG files. A picture id reaches PictureFile through the table bitmap lookup set by
 * InstallPictures; the file is made on first request, kept in a temporary folder and reused until
 * the process ends. The drawing helpers share the text height g_h, so a caller that changes it
 * must refresh the drawing's sizes and put it back afterwards. DrawSectionBeside uses the same
 * helpers to place a section next to an existing drawing.
 */
#include "dialogs/TreatPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "drawkit3d/gui/dxf_render.h"
#include "drawkit3d/gui/report_book.h"
#include "drawkit3d/gui/tablewnd.h"
#include "drawkit3d/gui/title_picture.h"
#include "dialogs/TreatTables.h"

namespace treat_pictures {

namespace {

// Text height of the pictures' symbols; a section drawn beside another
// drawing takes that drawing's text height.
float g_h = 10.0f;

// Copies proportions of g_h into the drawing: at 10 the arrows are 5 long and 2 wide. The drawing
// does not follow later changes of g_h, so call this again after one.
void Sizes(CBase_SGT& d) {
  DxfDimStyle& st = d.m_DimStyle;
  st.fTextSize = g_h;
  st.fArrowSize = 0.5f * g_h;
  st.fArrowWidth = 0.2f * g_h;
  st.fExtBeyond = 0.3f * g_h;
  st.fExtOffset = 0.3f * g_h;
  st.fTextGap = 0.2f * g_h;
  st.fTextClear = 0.0f;
  d.m_fTextHeight = g_h;
  d.m_fArrowLen = 0.6f * g_h;
  d.m_fArrowWidth = 0.25f * g_h;
}

// The style is added before the tables are written and made current after that. DrawSectionBeside
// skips this step because its drawing already exists, and calls just Sizes.
void Start(CBase_SGT& d) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  Sizes(d);
}

// Ground, column and footing of width w with its base at depth D; the loads
// above the column when loads is set.
void Footing(CBase_SGT& d, float w, float D, bool loads) {
  d.SetCurColor("7");
  d.Draw_TuMianXian(-130, 0, 130, 0, 6);
  d.Draw_Rect_LB(w, 15, -w / 2, -D);
  // The column runs from the top of the 15-unit slab to 25 above ground. With D = 55 it is 65
  // high, from y = -40 to y = 25, so the load arrow ending at 27 stops just clear of it.
  d.Draw_Rect_LB(20, D - 15 + 25, -10, -D + 15);
  if (loads) {
    d.SetCurColor("1");
    d.DrawLineArrow(0, 58, 0, 27);
    d.Draw_Text(4, 46, g_h, 0, "N");
    d.DrawArcArrow(0, 40, 15, 200, 340);
    d.Draw_Text(17, 28, g_h, 0, "M");
  }
  d.SetCurColor("7");
}

// The sizes are fixed sketch units, not the user's input; the dimensions carry symbols in place of
// measured lengths.
void CushionSection(CBase_SGT& d) {
  const float D = 55, t = 60, B = 100, B1 = 140, B2 = 200, theta = 30;
  Footing(d, B, D, true);
  // The first corner is repeated as the fifth point to close the trapezoid.
  const float xs[5] = {-B1 / 2, B1 / 2, B2 / 2, -B2 / 2, -B1 / 2};
  const float ys[5] = {-D, -D, -D - t, -D - t, -D};
  d.SetCurColor("2");
  d.Draw_Lines(5, xs, ys);
  // The spread from the footing's edges through the cushion.
  d.SetCurColor("8");
  // For t = 60 and 30 degrees the spread is about 34.6, so the line meets the cushion's bottom at
  // 84.6, inside its half width of 100.
  const float spread = t * std::tan(theta * 3.14159265f / 180.0f);
  d.Draw_Line(B / 2, -D, B / 2 + spread, -D - t);
  d.Draw_Line(-B / 2, -D, -B / 2 - spread, -D - t);
  d.Draw_Line(B / 2, -D, B / 2, -D - t);
  d.SetCurColor("7");
  // 270 degrees points straight down, so the arc to 300 lies between the vertical and the spread
  // line.
  d.Draw_DimJiaoDu(B / 2, -D, 270, 270 + theta, "θ", g_h);
  d.Draw_Dim_Points(-B / 2, 10, B / 2, 10, "B", 1, 1);
  d.Draw_Dim_Points(-B1 / 2, -D + 6, B1 / 2, -D + 6, "B1", 1, 1);
  d.Draw_Dim_Points(-B2 / 2, -D - t - 8, B2 / 2, -D - t - 8, "B2", 0, 1);
  d.Draw_Dim_Points(-118, 0, -118, -D, "D", 0, 1);
  d.Draw_Dim_Points(-118, -D, -118, -D - t, "t", 0, 1);
}

// The three outlines share one centre and use half the section's widths: B2 is 200 there and 100
// here.
void CushionPlan(CBase_SGT& d, float cx, float cy) {
  const float B = 50, L = 40, B1 = 70, L1 = 56, B2 = 100, L2 = 80;
  d.SetCurColor("2");
  d.Draw_Rect_C(B2, L2, cx, cy);
  d.Draw_Rect_C(B1, L1, cx, cy);
  d.SetCurColor("7");
  d.Draw_Rect_C(B, L, cx, cy);
  d.Draw_Dim_Points(cx - B1 / 2, cy + L2 / 2 + 8, cx + B1 / 2, cy + L2 / 2 + 8, "B1", 1, 1);
  d.Draw_Dim_Points(cx - B2 / 2, cy - L2 / 2 - 8, cx + B2 / 2, cy - L2 / 2 - 8, "B2", 0, 1);
  d.Draw_Dim_Points(cx + B2 / 2 + 8, cy - L1 / 2, cx + B2 / 2 + 8, cy + L1 / 2, "L1", 0, 1);
  d.Draw_Dim_Points(cx - B2 / 2 - 8, cy - L2 / 2, cx - B2 / 2 - 8, cy + L2 / 2, "L2", 1, 1);
}

// A pile mark of the plan: kind 0 a circle, kind 1 a filled square.
void Mark(CBase_SGT& d, float x, float y, int kind) {
  if (kind == 0) {
    d.SetCurColor("3");
    d.Draw_Circle(x, y, 5);
  } else {
    d.SetCurColor("1");
    const float xs[4] = {x - 5, x + 5, x + 5, x - 5}, ys[4] = {y - 5, y - 5, y + 5, y + 5};
    d.Draw_Hatch(4, xs, ys, nullptr, nullptr, "SOLID", 0, 1);
  }
}

// Five piles stand 30 apart, centred on x = 0, with their tops at the cushion's underside.
void PileSection(CBase_SGT& d, bool twoKinds) {
  const float D = 55, t = 10, ZL = 150, dia = 8, C = 12, s = 30;
  Footing(d, 160, D, false);
  // The outer edge of the last pile: 2 * 30 + 4 = 64. The cushion reaches C = 12 further, to 76 on
  // both sides.
  const float outer = 2 * s + dia / 2;
  d.SetCurColor("2");
  d.Draw_Rect_LB(2 * (outer + C), t, -outer - C, -D - t);
  for (int i = 0; i < 5; ++i) {
    const float x = (i - 2) * s;
    // With two kinds, piles 1 and 3 are the second kind and are drawn at 0.7 of the length: 105
    // against 150, so their tips end at -170 and the others at -215.
    const bool second = twoKinds && i % 2 == 1;
    d.SetCurColor(second ? "1" : "3");
    d.Draw_Rect_LB(dia, second ? ZL * 0.7f : ZL, x - dia / 2, -D - t - (second ? ZL * 0.7f : ZL));
  }
  d.SetCurColor("7");
  d.Draw_Dim_Points(-80, 10, 80, 10, "B", 1, 1);
  d.Draw_Dim_Points(-118, 0, -118, -D, "D", 0, 1);
  d.Draw_Dim_Points(-118, -D, -118, -D - t, "t", 0, 1);
  d.Draw_Dim_Points(108, -D - t, 108, -D - t - ZL, "ZL", 1, 1);
  d.Draw_Dim_Points(2 * s - dia / 2, -D - t - ZL - 8, 2 * s + dia / 2, -D - t - ZL - 8, "d", 0, 1);
  d.Draw_Dim_Points(outer, -D - t - 8, outer + C, -D - t - 8, "C", 0, 1);
}

void PilePlan(CBase_SGT& d, float cx, float cy, bool staggered, bool twoKinds) {
  const float dx = 30, dy = 26;
  const int rows = 4, cols = 4;
  d.SetCurColor("2");
  // Staggered rows reach from -45 to 45 and from -30 to 60 about cx. Their common middle is 7.5, a
  // quarter of dx, and the outline moves there to enclose both.
  d.Draw_Rect_C(cols * dx + 20, rows * dy + 10, cx + (staggered ? dx / 4 : 0), cy);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j) {
      // The four columns sit at -45, -15, 15 and 45 about cx; odd rows of the staggered plan move
      // right by half a spacing.
      const float x = cx + (j - 1.5f) * dx + (staggered && i % 2 == 1 ? dx / 2 : 0);
      const float y = cy + (i - 1.5f) * dy;
      // On the grid the kinds alternate like a chessboard; in the staggered plan they alternate
      // along the row.
      Mark(d, x, y, twoKinds ? (staggered ? j % 2 : (i + j) % 2) : 0);
    }
  d.SetCurColor("7");
  const float top = cy + 1.5f * dy + 14, left = cx - 1.5f * dx;
  d.Draw_Dim_Points(left, top, left + dx, top, "dx", 1, 1);
  const float right = cx + 1.5f * dx + (staggered ? dx / 2 : 0) + 16;
  d.Draw_Dim_Points(right, cy + 0.5f * dy, right, cy + 1.5f * dy, "dy", 0, 1);
  // The legend below the plan pairs the circle with pile 1 and the square with pile 2. Mark
  // changes the colour, so it is set back before each label.
  if (twoKinds) {
    Mark(d, cx - 40, cy - 2 * dy - 16, 0);
    d.SetCurColor("7");
    d.Draw_Text(cx - 32, cy - 2 * dy - 20, g_h, 0, "桩1");
    Mark(d, cx + 10, cy - 2 * dy - 16, 1);
    d.SetCurColor("7");
    d.Draw_Text(cx + 18, cy - 2 * dy - 20, g_h, 0, "桩2");
  }
}

void Titles(CBase_SGT& d, float sectionY, float planX, float planY) {
  d.SetCurColor("7");
  d.Draw_Text(-20, sectionY, g_h, 0, "剖面");
  d.Draw_Text(planX - 10, planY, g_h, 0, "平面");
}

struct Files {
  QString folder;
  // Only pictures that were saved are entered here, so a failed one is tried again at the next
  // request.
  std::map<int, QString> files;
  std::function<CString(int)> previous;
  bool installed = false;
  ~Files() {
    // An empty path means the current directory to QDir, so without this test a run that made no
    // picture would delete the working directory at exit.
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
  }
};

Files& TheFiles() {
  // Being static, the object is destroyed at normal program exit, and its destructor then removes
  // the picture folder.
  static Files f;
  return f;
}

}  // namespace

int HintPicture(const CTreatItem& item) {
  const CTreatMethod* m = item.m_nMethod == 0 ? nullptr : item.GetMethod();
  // Layout 1 is the rectangular grid; a different layout, or a missing method object, counts as
  // staggered. Method 3 with layout 2 thus gives kPileStaggered.
  const bool grid = m && m->m_nLayout == 1;
  if (item.m_nMethod == 0) return item.m_Foundation.m_nType == 0 ? kCushionStrip : kCushionRect;
  if (item.m_nMethod == 11) return grid ? kTwoPileGrid : kTwoPileStaggered;
  if (item.m_nMethod >= 1 && item.m_nMethod <= 12) return grid ? kPileGrid : kPileStaggered;
  return kPileGrid;
}

// An unknown id returns false with the drawing untouched. The title pictures have no case here and
// are made by TitlePicture.
bool DrawPicture(int id, CBase_SGT& d) {
  switch (id) {
    case kCushionStrip:
      Start(d);
      CushionSection(d);
      d.SetCurColor("7");
      d.Draw_Text(-20, -150, g_h, 0, "剖面");
      return true;
    case kCushionRect:
      Start(d);
      CushionSection(d);
      CushionPlan(d, 240, -40);
      Titles(d, -150, 240, -130);
      return true;
    case kPileGrid:
    case kPileStaggered:
    case kTwoPileGrid:
    case kTwoPileStaggered: {
      const bool staggered = id == kPileStaggered || id == kTwoPileStaggered;
      const bool two = id == kTwoPileGrid || id == kTwoPileStaggered;
      Start(d);
      PileSection(d, two);
      PilePlan(d, 230, -80, staggered, two);
      Titles(d, -245, 230, -170);
      return true;
    }
    default:
      return false;
  }
}

void DrawSectionBeside(const CTreatItem& item, CBase_SGT& d, float textHeight) {
  CFRect r;
  // The section is scaled to the existing drawing, so one without an extent or without height gets
  // nothing.
  if (!d.GetFRect(r)) return;
  const float height = std::fabs(r.bottom - r.top);
  if (height <= 0) return;
  // The pictures' sections stand about 300 units tall around y = -90 and 260 wide.
  const float s = height / 300.0f;
  // g_h is shared with the hint pictures, so the old value must come back before returning.
  const float saved = g_h;
  g_h = textHeight;
  d.Push_ENV();
  d.m_fScale = s;
  // The section reaches 130 units right of its origin; 150 units plus four text heights leave a
  // gap to the drawing. At a height of 600 the scale is 2 and the origin lies 300 plus that gap to
  // the left.
  d.m_fOrgX = std::min(r.left, r.right) - 150.0f * s - 4 * textHeight;
  d.m_fOrgY = (r.top + r.bottom) / 2 + 90.0f * s;
  Sizes(d);
  if (item.m_nMethod == 0) CushionSection(d);
  else PileSection(d, item.m_nMethod == 11);
  d.Pop_ENV();
  g_h = saved;
}

// A group such as {2, 4, soil} puts one heading over columns 2 to 4, counted from 1. An unknown id
// gives a null image, which SavePicture refuses.
QImage TitlePicture(int id, const std::vector<int>& widths) {
  const QString soil = "土的承载力(kPa)", modulus = "压缩模量(MPa)";
  switch (id) {
    case kCushionAngleTitle:
      return DrawTitlePicture(widths, kTitlePictureHeight, {"z/b", "A", "B", "C"}, {{2, 4, "类别"}});
    case kCompositeLayerTitle:
      return DrawTitlePicture(widths, kTitlePictureHeight,
                              {"土层", "原土", "提高系数", "桩间土fs,k", "原土", "复合地基", "原土", "复合"},
                              {{2, 4, soil}, {5, 6, modulus}, {7, 8, "压力扩散角θ"}});
    case kCushionLayerTitle:
      return DrawTitlePicture(widths, kTitlePictureHeight,
                              {"土层", "原土", "提高系数", "换填垫层", "原土", "换填垫层", "原土", "换填垫层"},
                              {{2, 4, soil}, {5, 6, modulus}, {7, 8, "压力扩散角θ"}});
    case kTwoZoneLayerTitle:
      return DrawTitlePicture(widths, kTitlePictureHeight,
                              {"土 层", "原土", "系数", "桩间土", "原土", "复合", "原土", "复合"},
                              {{2, 4, soil}, {5, 6, modulus}, {7, 8, "压力扩散角(o)"}});
    default:
      return QImage();
  }
}

namespace {

// The widths the grids give the columns under each title picture.
std::vector<int> TitleWidths(int id) {
  std::vector<int> borders;
  switch (id) {
    case kCushionAngleTitle:
      // These borders must match the ones the grids pass to IniEasyTable, or the headings drift
      // off their columns. The two Columns lists repeat those in
      // CCompositeLayerTable::ReSetCellData.
      borders = {0, 85, 130, 175, 220, -1};
      break;
    case kCompositeLayerTitle:
    case kCushionLayerTitle:
      borders = treat_tables::Columns({0, 20, 70, 120, 170, 220, 270, 315, 360});
      break;
    case kTwoZoneLayerTitle:
      borders = treat_tables::Columns({0, 58, 102, 149, 193, 234, 275, 318, 360});
      break;
    default:
      return {};
  }
  std::vector<int> widths;
  // The -1 ends the borders and is not a width: 0, 85, 130, 175, 220, -1 gives 85, 45, 45, 45.
  for (size_t i = 0; i + 1 < borders.size() && borders[i + 1] >= 0; ++i) widths.push_back(borders[i + 1] - borders[i]);
  return widths;
}

bool SavePicture(Files& f, int id, const QImage& image) {
  if (f.folder.isEmpty()) {
    // The process id in the name keeps two running copies of the program out of each other's
    // folder.
    f.folder = QDir::temp().filePath(QString("grout-pictures-%1").arg(QCoreApplication::applicationPid()));
    if (!QDir().mkpath(f.folder)) {
      // Cleared so that the next request tries to make the folder again.
      f.folder.clear();
      return false;
    }
  }
  const QString file = QDir(f.folder).filePath(QString("%1.png").arg(id));
  if (image.isNull() || !image.save(file, "PNG")) return false;
  f.files[id] = file;
  return true;
}

}  // namespace

// Looks in the cache first, then tries the id as a title, then as a drawing. An empty string means
// there is no such picture or it could not be saved.
CString PictureFile(int id) {
  Files& f = TheFiles();
  if (auto it = f.files.find(id); it != f.files.end()) return CString(it->second.toUtf8().constData());
  if (const std::vector<int> widths = TitleWidths(id); !widths.empty())
    return SavePicture(f, id, TitlePicture(id, widths)) ? CString(f.files[id].toUtf8().constData()) : CString();
  CBase_SGT d;
  if (!DrawPicture(id, d)) return CString();
  return SavePicture(f, id, DxfToImage(d, QSize(440, 270))) ? CString(f.files[id].toUtf8().constData()) : CString();
}

void InstallPictures() {
  Files& f = TheFiles();
  // A second pass would store this module's own lookup as the previous one, and an id with no
  // picture would then recurse without end.
  if (f.installed) return;
  f.installed = true;
  f.previous = GetTableBitmapLookup();
  SetTableBitmapLookup([](int id) {
    CString file = PictureFile(id);
    const Files& files = TheFiles();
    // Ids this module cannot serve go on to the lookup that was installed before it.
    if (file.IsEmpty() && files.previous) file = files.previous(id);
    return file;
  });
}

QImage BookPicture(int number) {
  CBase_SGT sheet;
  // A number DrawTreatFormula does not draw gives a null image.
  return DrawTreatFormula(sheet, number) ? ReportDxfPicture(sheet) : QImage();
}

}  // namespace treat_pictures
