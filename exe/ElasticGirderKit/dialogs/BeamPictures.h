// The program's own pictures of the load kinds and the section kinds, under
// the ids the grids' drop-downs and the section dialog name them by.
#pragma once

#include <QImage>

namespace egk_pictures {
// Load kinds: 3007 a single force, 125 a couple, 127 a uniform load over the
// span, 130 a symmetric triangle peaking at mid-span, 131 a symmetric
// trapezoid, 132 a band of arrows from P1 to P2. Section kinds: 284 the
// rectangle, 3012 the I, 3013 the inverted T, 3014 the hollow box, 3015 the
// circle, 3016 the ring. 292 the flexibility formula. The interaction load
// page's pictures: 3022 and 3011 the left edge's force and band, 3023 and 3024
// the right edge's, 2013, 3018, 3019, 3020, 3021 and 3017 a span's force,
// couple, uniform, triangular, trapezoidal and local load. A null image for
// any other id.
QImage Picture(int id);
// The interaction load page's picture of a load-span choice (0 left edge, 1
// right edge, 2 on a span) and load kind; 0 for a choice below 0 or a kind the
// list has no picture of.
int InteractLoadPictureId(int choice, int kind);
// The picture of a section kind (1 ... 6); any other kind shows the rectangle's.
int SectionPictureId(int kind);
// The grids find the pictures by their ids from here on (once is enough).
void Install();
}  // namespace egk_pictures
