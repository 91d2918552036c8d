// Lines and echo rows that the three soil records (layer, inclined-layer
// definition, region) share field for field.
#pragma once

#include <cstdio>

#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalRecords.h"

namespace slipcal {

// The strength lines after a soil record's first line: `lines` strength lines
// announced, then the bond line when the marker is 22. 0 when the file ends
// before a line it announced.
template <class Soil>
int LoadStrengthLines(FILE* fp, Soil& s, int lines, int bondMarker) {
  char line[kLineSize + 2];
  if (lines == 0) {
    // Files without strength lines hold one strength pair, and every value
    // the later lines would give is taken from it: the cohesion for the
    // under-water and vane strengths, the friction angle for the under-water
    // angle and for both vane increases.
    s.m_fC_Shui = s.m_fC;
    s.m_fTao = s.m_fC;
    s.m_fTao_Shui = s.m_fC;
    s.m_fFai_Shui = s.m_fFai;
    s.m_fZengZhang = s.m_fFai;
    s.m_fZengZhang_Shui = s.m_fFai;
  }
  if (lines >= 1) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%d,%f,%f,%f,%f,%f,%f", &s.m_nQiangDuLeiXing, &s.m_fC_Shui, &s.m_fFai_Shui, &s.m_fTao,
            &s.m_fZengZhang, &s.m_fTao_Shui, &s.m_fZengZhang_Shui);
  }
  if (lines >= 2) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%d,%f,%f,%f,%f", &s.m_nZuHeQiangDu, &s.m_fC1, &s.m_fFai1, &s.m_fC1_Shui, &s.m_fFai1_Shui);
  }
  if (bondMarker == 22) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f", &s.m_fNianJieQiangDu);
  }
  return 1;
}

template <class Soil>
void SaveStrengthLines(FILE* fp, const Soil& s) {
  fprintf(fp, "%d,%f,%f,%f,%f,%f,%f\n", s.m_nQiangDuLeiXing, s.m_fC_Shui, s.m_fFai_Shui, s.m_fTao, s.m_fZengZhang,
          s.m_fTao_Shui, s.m_fZengZhang_Shui);
  fprintf(fp, "%d,%f,%f,%f,%f\n", s.m_nZuHeQiangDu, s.m_fC1, s.m_fFai1, s.m_fC1_Shui, s.m_fFai1_Shui);
}

// Echo rows of kinds 1 (strength), 2 (with the second envelope) and 3 (vane).
// noWaterEnd closes a row's under-water pair when water is not considered;
// the uniform-layer echo draws it with four dashes, the others with three.
template <class Soil>
int OutStrengthRow(FILE* fp, const Soil& s, int number, int kind, int water, const char* noWaterEnd) {
  const bool vane = s.m_nQiangDuLeiXing != 0;
  if (kind == 1) {
    if (vane) {
      fprintf(fp, "    %5d     ---       ---       ---       --- \n", number);
      return 1;
    }
    fprintf(fp, "    %5d  %8.3f %8.3f", number, s.m_fC, s.m_fFai);
    if (water) fprintf(fp, "  %8.3f   %8.3f\n", s.m_fC_Shui, s.m_fFai_Shui);
    else fputs(noWaterEnd, fp);
    return 1;
  }
  if (kind == 2) {
    if (vane) {
      fprintf(fp, "    %5d     ---       ---       ---       ---       ---       ---       ---       --- \n", number);
      return 1;
    }
    fprintf(fp, "    %5d  %8.3f %8.3f", number, s.m_fC, s.m_fFai);
    if (water) fprintf(fp, "  %8.3f   %8.3f", s.m_fC_Shui, s.m_fFai_Shui);
    else fputs("     ---       ---", fp);
    if (s.m_nZuHeQiangDu == 1) {
      fprintf(fp, "  %8.3f %8.3f", s.m_fC1, s.m_fFai1);
      if (water) fprintf(fp, "  %8.3f   %8.3f \n", s.m_fC1_Shui, s.m_fFai1_Shui);
      else fputs(noWaterEnd, fp);
    } else {
      fputs("     ---       ---       ---       --- \n", fp);
    }
    return 1;
  }
  if (kind == 3) {
    if (s.m_nQiangDuLeiXing == 1) {
      fprintf(fp, "    %5d  %8.3f %8.3f", number, s.m_fTao, s.m_fZengZhang);
      if (water) fprintf(fp, "  %8.3f   %8.3f\n", s.m_fTao_Shui, s.m_fZengZhang_Shui);
      else fputs(noWaterEnd, fp);
    } else {
      fprintf(fp, "    %5d     ---       ---       ---       --- \n", number);
    }
    return 1;
  }
  return 0;
}

inline constexpr const char* kUniformNoWater = "      ----     ----\n";
inline constexpr const char* kOtherNoWater = "     ---       ---\n";

}  // namespace slipcal
