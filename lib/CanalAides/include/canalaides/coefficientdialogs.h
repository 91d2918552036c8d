// What the coefficient dialogs show and do, without their windows: the five
// reference dialogs' captions and pictures, the pipe materials of the
// equivalent-roughness dialog with their pictures, and the rows of the
// trash-rack table.
#pragma once

#include "canalaides/pipeparts.h"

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
