// The program's own pictures of the load kinds and the section kinds, under
// the ids the grids' drop-downs and the section dialog name them by.
#pragma once

#include <QImage>

namespace egk_pictures {
// Load kinds: 3007 a single force, 125 a couple, 127 a uniform load over the
// span, 130 a symmetric triangle peaking at mid-span, 131 a symmetric
// trapezoid, 132 a band of arrows from P1 to P2. Section kinds: 284 the
// rectangle, 3012 the I, 3013 the inverted T, 3014 the hollow box, 3015 the
// circle, 3016 the ring. 292 the flexibility formula. A null image for any
// other id.
QImage Picture(int id);
// The picture of a section kind (1 ... 6); any other kind shows the rectangle's.
int SectionPictureId(int kind);
// The grids find the pictures by their ids from here on (once is enough).
void Install();
}  // namespace egk_pictures
