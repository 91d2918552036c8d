// The explanatory pictures of the treatment input: the section of a cushion
// or of the piles under the foundation, and the pile plan of each layout,
// named with the symbols the rows of the method page use (B, B1, B2, L1, L2,
// D, t, θ, d, dx, dy, ZL, C). They are drawn by the program, not loaded: a
// picture is a drawing of the drawing kit, and the grids' hints show it as
// an image the program renders once into the temporary folder.
#pragma once

#include <QImage>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "grout/treat_item.h"

namespace treat_pictures {

enum : int {
  kCushionStrip = 306,     // cushion under a strip foundation, section
  kCushionRect = 318,      // the same beside the plan of a rectangular foundation's cushion
  kPileGrid = 312,         // piles in a rectangular grid, plan beside section
  kPileStaggered = 309,    // every other row shifted by half a spacing
  kTwoPileGrid = 329,      // two pile types alternating in a rectangular grid
  kTwoPileStaggered = 330  // the same staggered
};

// The title rows drawn as pictures: their group words stand over several
// columns, which a grid's own one-caption-a-column titles cannot show.
enum : int {
  kCushionAngleTitle = 313,     // z/b; 类别 over A, B, C
  kCompositeLayerTitle = 319,   // the composite foundation's treated layers
  kCushionLayerTitle = 322,     // the layers the cushion replaces
  kTwoZoneLayerTitle = 338      // the two-pile method's joint and long-pile zones
};
// The title row's height of those grids: two lines of words.
constexpr int kTitlePictureHeight = 36;

// The picture a row of the method page carries with its hint, chosen by the
// item's method, the method's layout and the foundation type.
int HintPicture(const CTreatItem& item);

// Draws picture id into d (a fresh drawing); false for an id that is no picture.
bool DrawPicture(int id, CBase_SGT& d);

// The section of the item's treatment (the cushion, the piles, or two pile
// types) drawn left of what d holds, as tall as it, with texts of textHeight:
// the foundation page's plan names B, L, dx, dy and the moments, the section
// B, D, t, ZL, d and C.
void DrawSectionBeside(const CTreatItem& item, CBase_SGT& d, float textHeight);

// The title picture id drawn for columns of the given widths (pixels); a null
// image for an id that is no title picture.
QImage TitlePicture(int id, const std::vector<int>& widths);

// The image file of picture id, rendered at the first call; empty for an id
// that is no picture or when the file cannot be written.
CString PictureFile(int id);

// The formula picture of a book's "InsertBmp=" block, as the report view puts
// it in place; a null image for a number the program has no picture of.
QImage BookPicture(int number);

// Makes the grids find these pictures by id; other ids go on to the lookup
// that was there before.
void InstallPictures();

}  // namespace treat_pictures
