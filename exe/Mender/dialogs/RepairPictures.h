// The explanatory picture under the sketch of the repair dialog: one per
// page, naming on a schematic slope what that page's tables enter (the slip,
// slope and water lines and their segments, the loads, the piles, the berm
// and the top cut). The program draws them; none is loaded from a file.
#pragma once

#include <QImage>
#include <QSize>

#include "drawkit3d/base_sgt.h"

namespace repair_pictures {

enum : int {
  kControl = 196,  // 控制: the whole repair on one slope
  kSlip = 202,     // 滑面: slip and water lines, their segments and the origin
  kSlope = 203,    // 坡面: the slope line and the loads on it
  kPile = 204,     // 抗滑桩: a pile row across the slip line and the thrust on it
  kBerm = 205,     // 反压码: the counter-pressure berm at the toe
  kCut = 206       // 刷方: the top cut at the crest
};

// The picture of page (0 .. 5 in the tab's order); the control page's for any other.
int PictureOfPage(int page);

// Draws picture id into d (a fresh drawing); false for an id that is no picture.
bool DrawPicture(int id, CBase_SGT& d);

// The picture as an image of the given size on white; a null image for an id that is no picture.
QImage PictureImage(int id, QSize size);

}  // namespace repair_pictures
