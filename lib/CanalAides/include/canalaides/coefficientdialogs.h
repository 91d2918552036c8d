// What the coefficient dialogs show and do, without their windows: the five
// reference dialogs' captions and pictures, the pipe materials of the
// equivalent-roughness dialog with their pictures, and the trash-rack table
// that edits a copy of a part and recomputes its loss coefficient on OK.
#pragma once

#include "canalaides/pipeparts.h"

// Notices the trash-rack table sends after a change; the dialog passes both
// on to its parent's parent.
inline constexpr unsigned kTableNeedRedraw = 0x1601;
inline constexpr unsigned kSketchNeedRedraw = 0x1610;

struct CoefficientDialog {
  const char* name;
  int templateId;
  int width, height;  // dialog units
  const char* caption;
  int picture;  // the reference picture; 0 for a dialog whose picture follows a choice
  int pictureX, pictureY, pictureWidth, pictureHeight;  // where the picture stands (dialog units)
};
// "进口局部阻力系数", "出水口局部阻力系数", "粗糙系数n值", "水的动力粘滞系数和运动粘滞系数",
// "各种材料的等值粗糙高度K", "拦污栅", in that order.
extern const CoefficientDialog kCoefficientDialogs[6];

struct RoughnessMaterial {
  const char* name;
  int picture;
};
inline constexpr int kRoughnessMaterialCount = 10;
extern const RoughnessMaterial kRoughnessMaterials[kRoughnessMaterialCount];
// The picture of the chosen material (0-based); 0 for no or another choice.
int RoughnessPicture(int selection);

// One row of the trash-rack table.
struct TrashRackRow {
  const char* label;
  bool choice;         // the bar shape, chosen among pictures
  const char* format;  // "%.3f" for the numbers
  float low, high;     // limits of a number
};
inline constexpr int kTrashRackRows = 4;
extern const TrashRackRow kTrashRackRowList[kTrashRackRows];
// The bar shapes' pictures, shape 0 to 6.
extern const int kTrashRackShapePictures[7];

// The trash-rack dialog's table over a copy of the part being edited.
class CTrashRackEdit {
 public:
  explicit CTrashRackEdit(CLanWuShan& part);

  // The value a row shows (the shape as its number).
  float Value(int row) const;
  // An entry into a row: a number outside the row's limits or an unknown
  // shape is refused (0) and changes nothing; 1 when taken, the two notices
  // then due in notices (redraw of the sketch first, then of the table).
  int Enter(int row, float value, unsigned notices[2]);
  // The coefficient the part had when the table was built.
  float KeptXi() const { return m_fKeptXi; }
  const CLanWuShan& Local() const { return m_local; }
  // The copy, for a table that edits it in place.
  CLanWuShan& Copy() { return m_local; }

  // OK recomputes the copy's loss coefficient and puts the copy back into
  // the part; Cancel leaves the part as it was.
  int Ok();
  void Cancel() {}

 private:
  CLanWuShan& m_part;
  CLanWuShan m_local;
  float m_fKeptXi;
};
