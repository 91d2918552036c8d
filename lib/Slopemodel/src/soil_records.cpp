// File lines and echo rows of the soil layer, inclined-layer definition and region.
#include <algorithm>
#include <cmath>

#include "slopemodel/SlipcalRecords.h"
#include "soil_lines.h"

using namespace slipcal;

// ---- uniform layer ----------------------------------------------------------

int CWDTuCeng::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The closing 2 and 22 are what LoadData reads back as its line count and bond marker: two
  // strength lines follow, then the bond line. Change the lines written below and these two
  // numbers have to change with them.
  fprintf(fp, "%f,%f,%f,%f,%f,%f,2,22\n", m_fHouDu, m_fZhongDu, m_fBaoHeZhongDu, m_fC, m_fFai, m_fKongYaXiShu);
  SaveStrengthLines(fp, *this);
  fprintf(fp, "%f\n", m_fNianJieQiangDu);
  return 1;
}

int CWDTuCeng::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  // Both start at 0 because a line with only the six soil values leaves them untouched.
  // LoadStrengthLines then reads no further line and fills the under-water and vane strengths from
  // the one pair just read.
  int lines = 0, bond = 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%d,%d", &m_fHouDu, &m_fZhongDu, &m_fBaoHeZhongDu, &m_fC, &m_fFai, &m_fKongYaXiShu,
          &lines, &bond);
  return LoadStrengthLines(fp, *this, lines, bond);
}

int CWDTuCeng::OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const {
  // Kind 0 is the geometry and weight row built here. A kind outside 0 to 3 writes nothing and
  // returns 0.
  if (kind != 0) return OutStrengthRow(fp, *this, number, kind, cols.water, kUniformNoWater);
  fprintf(fp, "    %5d %8.3f %8.3f", number, m_fHouDu, m_fZhongDu);
  // Columns that do not apply are filled with dashes, so the ones after them stay roughly in
  // place.
  if (cols.showBond) {
    if (cols.water) fprintf(fp, "  %8.3f  %8.3f", m_fBaoHeZhongDu, m_fNianJieQiangDu);
    else fprintf(fp, "    ----    %8.3f", m_fNianJieQiangDu);
  } else {
    if (cols.water) fprintf(fp, "  %8.3f", m_fBaoHeZhongDu);
    else fputs("    ----   ", fp);
  }
  if (cols.showRu) fprintf(fp, "  %8.3f\n", m_fKongYaXiShu);
  else fputs("      --- \n", fp);
  return 1;
}

// ---- inclined-layer definition ---------------------------------------------

int CWDQingXieTuCeng::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,2,22\n", m_fDingWei, m_fZhongDu, m_fBaoHeZhongDu, m_fC, m_fFai, m_fQingJiao,
          m_fKongYaXiShu);
  SaveStrengthLines(fp, *this);
  fprintf(fp, "%f\n", m_fNianJieQiangDu);
  return 1;
}

// Returns 0 as soon as an announced line is missing; the fields read up to then keep their new
// values, so a failed load leaves a partly changed record.
int CWDQingXieTuCeng::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  int lines = 0, bond = 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%d,%d", &m_fDingWei, &m_fZhongDu, &m_fBaoHeZhongDu, &m_fC, &m_fFai,
          &m_fQingJiao, &m_fKongYaXiShu, &lines, &bond);
  return LoadStrengthLines(fp, *this, lines, bond);
}

int CWDQingXieTuCeng::OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const {
  if (kind != 0) return OutStrengthRow(fp, *this, number, kind, cols.water, kOtherNoWater);
  fprintf(fp, "    %5d %8.3f %8.3f", number, m_fDingWei, m_fZhongDu);
  if (cols.showBond) {
    // The angle is printed with or without water; only the saturated weight gives way to dashes.
    if (cols.water) fprintf(fp, "  %8.3f  %8.3f   %8.3f", m_fBaoHeZhongDu, m_fQingJiao, m_fNianJieQiangDu);
    else fprintf(fp, "     ---    %8.3f   %8.3f", m_fQingJiao, m_fNianJieQiangDu);
  } else {
    if (cols.water) fprintf(fp, "  %8.3f  %8.3f", m_fBaoHeZhongDu, m_fQingJiao);
    else fprintf(fp, "     ---    %8.3f", m_fQingJiao);
  }
  if (cols.showRu) fprintf(fp, "  %8.3f\n", m_fKongYaXiShu);
  else fputs("      --- \n", fp);
  return 1;
}

// ---- region -------------------------------------------------------------------

int CFZTuCeng::DingDianShu() const { return std::clamp(m_nDingDianShu, 0, kMaxDingDian); }

int CFZTuCeng::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // Unlike the two layer records, this line ends with the strength line count alone. The bond
  // marker travels on the third vertex line, since the bond value is written after the vertices.
  fprintf(fp, "%d,%f,%f,%f,%f,%f,2\n", m_nDingDianShu, m_fZhongDu, m_fBaoHeZhongDu, m_fC, m_fFai, m_fKongYaXiShu);
  SaveStrengthLines(fp, *this);
  // Every row of the table is written, whatever the vertex count. The number of rows has to agree
  // with the 3 + 27 that LoadData reads for layout 2, or the bond line is taken from the wrong
  // place.
  for (int row = 0; row < kMaxDingDian / 10; ++row) {
    const int* v = m_nDingDian + row * 10;
    fprintf(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
    // The third row tells the loader that more rows follow (1), in the long layout (2), and a bond
    // line after them (22).
    fputs(row == 2 ? ",1,2,22\n" : "\n", fp);
  }
  fprintf(fp, "%f\n", m_fNianJieQiangDu);
  return 1;
}

int CFZTuCeng::LoadData(FILE* fp, int geometryOnly) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  // With geometryOnly the strength lines are neither read nor skipped, so the vertex lines must
  // follow the first line directly. Weights and strengths keep their values.
  if (geometryOnly) {
    vsscanf(line, "%d", &m_nDingDianShu);
  } else {
    int lines = 0;
    vsscanf(line, "%d,%f,%f,%f,%f,%f,%d", &m_nDingDianShu, &m_fZhongDu, &m_fBaoHeZhongDu, &m_fC, &m_fFai,
            &m_fKongYaXiShu, &lines);
    // The bond line of this record comes after the vertex lines.
    if (!LoadStrengthLines(fp, *this, lines, 0)) return 0;
  }
  // A count beyond the table would index past the vertex list.
  m_nDingDianShu = std::clamp(m_nDingDianShu, 0, kMaxDingDian);
  // A third row holding just ten numbers leaves these at 0, which ends the record there: no
  // further rows, no bond line.
  int more = 0, layout = 0, bond = 0;
  for (int row = 0; row < 3; ++row) {
    if (!NextLine(fp, line)) return 0;
    int* v = m_nDingDian + row * 10;
    if (row < 2)
      vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
              &v[9]);
    else
      vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
              &v[8], &v[9], &more, &layout, &bond);
  }
  if (more == 1) {
    // With the three rows already read this makes 30 rows (300 vertices) for layout 2, otherwise
    // 10 rows (100 vertices). Row 3 starts at index 30.
    const int rows = layout == 2 ? 27 : 7;
    for (int row = 3; row < 3 + rows; ++row) {
      if (!NextLine(fp, line)) return 0;
      int* v = m_nDingDian + row * 10;
      vsscanf(line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
              &v[9]);
    }
  }
  if (bond == 22) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f", &m_fNianJieQiangDu);
  }
  return 1;
}

// Gives the pair c and fai for one point. The depth matters only to a vane strength, the stress
// sigma only to the combined models, and zuHe 0 forces the linear pair whatever model the region
// holds.
int CFZTuCeng::GetCFai(float* c, float* fai, float sigma, float depth, int underWater, int zuHe) const {
  *c = 0.0f;
  *fai = 0.0f;
  const float cc = underWater ? m_fC_Shui : m_fC;
  const float ff = underWater ? m_fFai_Shui : m_fFai;
  // Vane strength grows with depth and has no friction angle: tau 20 with an increase of 1.5 gives
  // c = 26 at depth 4, and fai stays 0.
  if (m_nQiangDuLeiXing != 0) {
    const float tau = underWater ? m_fTao_Shui : m_fTao;
    const float inc = underWater ? m_fZengZhang_Shui : m_fZengZhang;
    *c = tau + depth * inc;
    return 1;
  }
  const int model = zuHe ? m_nZuHeQiangDu : 0;
  const float a = underWater ? m_fC1_Shui : m_fC1;
  const float b = underWater ? m_fFai1_Shui : m_fFai1;
  const float rad = 3.14159265f / 180.0f;
  // The linear strength at the stress, which only the other models compare with.
  const auto linear = [&] { return cc + sigma * std::tan(ff * rad); };
  switch (model) {
    case 0:
      *c = cc;
      *fai = ff;
      break;
    // The lower of two envelopes at this stress, the second one on a tie. With 10 and 30° against
    // 30 and 15°, sigma 50 gives 38.9 against 43.4 and keeps the first pair; sigma 100 gives 67.7
    // against 56.8 and takes the second.
    case 1: {
      const float e1 = a + sigma * std::tan(b * rad);
      if (e1 > linear()) { *c = cc; *fai = ff; }
      else { *c = a; *fai = b; }
      break;
    }
    case 2:  // logarithmic model: a friction angle A without cohesion
      // The small margin keeps the linear pair when both strengths are equal but for rounding.
      if (linear() < sigma * std::tan(a * rad) - 0.00001f) { *c = 0.0f; *fai = a; }
      else { *c = cc; *fai = ff; }
      break;
    case 3: {  // exponential model: a fixed strength A·A^B
      // With A = 4 and B = 0.5 this is 4 · 2 = 8, whatever the stress, so it is handed back as
      // pure cohesion.
      const float m = a * std::pow(a, b);
      if (linear() < m - 0.00001f) { *c = m; *fai = 0.0f; }
      else { *c = cc; *fai = ff; }
      break;
    }
    // An unknown model leaves both results at the 0 set on entry, and the call still returns 1.
    default:
      break;
  }
  return 1;
}

int CFZTuCeng::OutData(int number, FILE* fp, int kind, const SoilEchoColumns& cols) const {
  if (kind != 0) return OutStrengthRow(fp, *this, number, kind, cols.water, kOtherNoWater);
  fprintf(fp, "    %5d %8.3f", number, m_fZhongDu);
  if (cols.showBond) {
    if (cols.water) fprintf(fp, "    %8.3f %8.3f", m_fBaoHeZhongDu, m_fNianJieQiangDu);
    else fprintf(fp, "     ---     %8.3f", m_fNianJieQiangDu);
  } else {
    if (cols.water) fprintf(fp, "    %8.3f", m_fBaoHeZhongDu);
    else fputs("     ---    ", fp);
  }
  if (cols.showRu) fprintf(fp, "  %8.3f   (", m_fKongYaXiShu);
  else fputs("      ---   ( ", fp);
  // The clamped count keeps the loop inside the vertex table even if the stored count was set
  // outside LoadData. Each number brings its own comma, so three vertices read "(4,7,9,)".
  for (int i = 0; i < DingDianShu(); ++i) fprintf(fp, "%d,", m_nDingDian[i]);
  fputs(")\n", fp);
  return 1;
}
