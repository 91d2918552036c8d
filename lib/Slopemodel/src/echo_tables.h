// The strength tables of the soil echo that the uniform and inclined layers share.
#pragma once

#include <cstdio>

#include "slopemodel/SlipcalData.h"

namespace slipcal {

// Writes the strength rows of n layers in two passes over the same array: cohesion and friction,
// then vane strength. With combined strengths the first pass uses kind 2 and a heading of eight
// values, otherwise kind 1 and four. n is not bounded here, so rows must hold at least that many.
template <class Soil>
void OutLayerStrengthTables(FILE* fp, const CSlipcalData& d, const Soil* rows, int n, const SoilEchoColumns& cols) {
  if (d.UseZuHeQiangDu()) {
    fputs("     层号    粘聚力   内摩擦角   水下粘聚  水下内摩    粘聚力1 内摩擦角1   水下粘聚  水下内摩   \n", fp);
    fputs("              (kPa)   (度)     力(kPa)   擦角(度)     (kPa)   (度)       力1(kPa)  擦角1(度)  \n", fp);
    for (int i = 0; i < n; ++i) rows[i].OutData(i + 1, fp, 2, cols);
    fputs("     \n", fp);
    fputs("     层号    十字板τ     强度增    十字板τ水  强度增长系  \n", fp);
    fputs("             (kPa)    长系数    下值(kPa)   数水下值   \n", fp);
  } else {
    fputs("     层号    粘聚力   内摩擦角   水下粘聚  水下内摩   \n", fp);
    fputs("              (kPa)   (度)       力(kPa)   擦角(度)   \n", fp);
    for (int i = 0; i < n; ++i) rows[i].OutData(i + 1, fp, 1, cols);
    fputs("     \n", fp);
    fputs("     层号    十字板τ     强度增    十字板τ水  强度增长系  \n", fp);
    fputs("              (kPa)   长系数    下值(kPa)   数水下值    \n", fp);
  }
  // Kind 3 serves both branches, whose vane headings differ only in spacing.
  for (int i = 0; i < n; ++i) rows[i].OutData(i + 1, fp, 3, cols);
}

}  // namespace slipcal
