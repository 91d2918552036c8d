// Title pictures drawn by a program instead of loaded from its resources: the
// grid lays a title picture over its whole title row, so the picture is drawn
// from the grid's own column widths and title height. A caption too wide for
// its column is set one character to a line; group words stand over a run of
// columns, their captions under them (a two-level header), and a column
// outside every group takes the whole height.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

struct TitlePictureGroup {
  int first = 1;  // first and last column under the words, from 1
  int last = 1;
  QString words;
};

QImage DrawTitlePicture(const std::vector<int>& widths, int height, const std::vector<QString>& captions,
                        const std::vector<TitlePictureGroup>& groups = {});
