// The ground-layer tables of the input echo.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "mfc/encoding.h"
#include "settlement/InputEcho.h"

namespace {

// The pressure levels of the compression header written last; a count of -1
// makes the next header be written whatever its levels.
struct LastLevels {
  int count = -1;
  float levels[kPressureTableSize] = {};
};
LastLevels g_lastLevels;

int LevelCount(const CFenbedTuCeng& layer) { return std::clamp(layer.m_Sample.m_nPressureNum, 0, kPressureTableSize); }

// The layer values are read from the representative sample, which the
// calculation fills from the samples before the echo: for the vane methods its
// c holds the vane strength, for the effective-stress methods the effective
// c and phi.
int StrengthMethodOf(const CSoftSoilData* item) {
  // A reinforced road subgrade is calculated with total-stress strengths.
  if (item->IsRoadItem() && (item->IsSimpleSubgrade() || item->IsComplexSubgrade()) && item->m_bGeogrid) return 2;
  return item->m_nStabMethod;
}

int MainRow(int method, const CFenbedTuCeng& layer, const float* thick, int number, FILE* fp, int columns,
            const SoilEchoColumns& cols) {
  const CFenbedTuCengSample& s = layer.m_Sample;
  fprintf_stored(fp, method > 3 ? " %5d " : " %5d  ", number);
  for (int k = 0; k < columns; ++k) fprintf_stored(fp, " %8.3f", thick[k]);
  const double g = s.m_fGama, g1 = s.m_fGama1, fa = s.m_fFa_CZL, cv = s.m_fCv, ch = s.m_fCh;
  const double kv = s.m_fkv, kh = s.m_fkh;
  if (!cols.permeability) {
    switch (method) {
      case 0: fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %8.3f  %9.2f   %9.2f", g, g1, fa, double(s.m_fC), cv, ch); break;
      case 1:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %8.3f %8.3f %9.2f   %9.2f", g, g1, fa, double(s.m_fC), double(s.m_fmm),
                       cv, ch);
        break;
      case 2:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %6.3f %7.3f %9.2f  %10.2f", g, g1, fa, double(s.m_fC), double(s.m_fFai),
                       cv, ch);
        break;
      case 3:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %7.3f  %6.3f %7.3f %10.2f  %10.2f", g, g1, fa, double(s.m_fC),
                       double(s.m_fFai), double(s.m_fFai_g), cv, ch);
        break;
      default:
        fprintf_stored(fp, "%8.3f  %8.3f  %8.3f  %8.3f  %8.3f %11.2f  %11.2f", g, g1, fa, double(s.m_fC), double(s.m_fFai),
                       cv, ch);
        break;
    }
  } else {
    switch (method) {
      case 0:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %8.3f  %12.2f   %12.2f  %10.4f   %10.4f", g, g1, fa, double(s.m_fC), cv,
                       ch, kv, kh);
        break;
      case 1:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %8.3f %8.3f %12.2f   %12.2f %10.4f   %10.4f", g, g1, fa, double(s.m_fC),
                       double(s.m_fmm), cv, ch, kv, kh);
        break;
      case 2:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %6.3f %7.3f %12.2f  %12.2f %10.4f  %10.4f", g, g1, fa, double(s.m_fC),
                       double(s.m_fFai), cv, ch, kv, kh);
        break;
      case 3:
        fprintf_stored(fp, " %8.3f  %8.3f  %8.3f  %7.3f  %6.3f %7.3f %12.2f  %12.2f %10.4f  %10.4f", g, g1, fa,
                       double(s.m_fC), double(s.m_fFai), double(s.m_fFai_g), cv, ch, kv, kh);
        break;
      default:
        fprintf_stored(fp, "%8.3f  %8.3f  %8.3f  %8.3f  %8.3f %14.2f  %14.2f %12.4f  %12.4f", g, g1, fa, double(s.m_fC),
                       double(s.m_fFai), cv, ch, kv, kh);
        break;
    }
  }
  if (cols.secondary) fprintf_stored(fp, "    %9.5f  %9.3f", double(s.m_fCa), double(layer.m_fPrimaryEnd));
  fprintf_stored(fp, "      %s\n", YesNo(layer.m_bDrainLayer));
  return 1;
}

int Header(int method, FILE* fp, int columns, const SoilEchoColumns& cols) {
  static const char* const kStrength[5] = {"十字板剪切  ", "十字板剪切  强度增  ", "快剪C    快剪Φ  ",
                                           "快剪C  快剪Φ  固结快剪   ", "有效剪切C  有效剪切Φ  "};
  const int m = std::clamp(method, 0, 4);
  fprintf_stored(fp, "    层号");
  if (columns == 1) {
    fprintf_stored(fp, " 土层厚度");
  } else {
    for (int k = 0; k < columns; ++k) fprintf_stored(fp, "  孔%02d层厚", k + 1);
  }
  fprintf_stored(fp, "    重度   饱和重度   地基承载力  %s", kStrength[m]);
  if (!cols.secondary)
    fprintf_stored(fp, cols.permeability ? "竖向固结系数  水平固结系数  竖向渗透系数 水平渗透系数  排水层\n"
                                         : "竖向固结系数  水平固结系数  排水层\n");
  else
    fprintf_stored(fp, cols.permeability
                           ? "竖向固结系数   水平固结系数 竖向渗透系数 水平渗透系数    次固结    主固结完成   排水层\n"
                           : "竖向固结系数   水平固结系数  次固结    主固结完成   排水层\n");

  fprintf_stored(fp, "        ");
  for (int k = 0; k < columns; ++k) fprintf_stored(fp, "   (m)   ");
  fprintf_stored(fp, "    (kN/m3)  (kN/m3)    (kPa)    ");
  switch (m) {
    case 0: fprintf_stored(fp, "τ(kPa)    "); break;
    case 1: fprintf_stored(fp, cols.secondary ? "     τ(kPa)    长系数   " : "   τ(kPa)     长系数   "); break;
    case 2: fprintf_stored(fp, "(kPa)     (度)   "); break;
    case 3: fprintf_stored(fp, "(kPa)   (度)   Φ(度)     "); break;
    default: fprintf_stored(fp, "(kPa)      (度)    "); break;
  }
  if (!cols.secondary)
    fprintf_stored(fp, cols.permeability ? "(10^-4cm2/s) (10^-4cm2/s)   (10^-4cm/s) (10^-4cm/s)\n"
                                         : "(10^-4cm2/s) (10^-4cm2/s) \n");
  else
    fprintf_stored(fp, cols.permeability ? "(10^-4cm2/s) (10^-4cm2/s)   (10^-4cm/s) (10^-4cm/s)   系数      时间(月)\n"
                                         : "(10^-4cm2/s) (10^-4cm2/s)   系数      时间(月)\n");
  return 1;
}

// Main rows, compression rows and, where the method needs them, the e-p rows
// of a list of layers, each with its own thickness columns.
void LayerTables(const CSoftSoilData* item, int method, const CFenbedTuCeng* const* layers, const float* const* thick,
                 int count, FILE* fp, int columns, const SoilEchoColumns& cols) {
  for (int i = 0; i < count; ++i) MainRow(method, *layers[i], thick[i], i + 1, fp, columns, cols);
  const int kind = std::clamp(item->m_nSettleMethod, 0, 3);
  for (int i = 0; i < count; ++i) {
    EchoCompressionHeader(*layers[i], kind, fp);
    EchoCompressionRow(*layers[i], i + 1, kind, fp);
  }
  if ((kind == 2 && !item->UsesFullLayerReport()) || kind == 3) {
    ResetCompressionHeader();
    for (int i = 0; i < count; ++i) {
      EchoCompressionHeader(*layers[i], 0, fp);
      EchoCompressionRow(*layers[i], i + 1, 0, fp);
    }
  }
}

}  // namespace

std::string StoredField(const char* text, int width) {
  const int stored = static_cast<int>(enc::Utf8ToGbk(text).size());
  return std::string(static_cast<size_t>(std::max(0, width - stored)), ' ') + text;
}

int AnySurchargeCounts(const CSoftSoilData* item, int which) {
  const int n = std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges);
  for (int i = 0; i < n; ++i) {
    const SurchargeRec& s = item->m_aSurcharges[i];
    if (which == 0 ? s.m_bSettlement : s.m_bStability) return 1;
  }
  return 0;
}

SoilEchoColumns SoilEchoColumnsOf(const CSoftSoilData* item) {
  SoilEchoColumns cols;
  cols.permeability = item->m_bDrains && item->m_aDrainZones[0].m_nWellMode > 0 ? 1 : 0;
  // Secondary consolidation is only calculated with the settlement formula.
  cols.secondary = !item->UsesFullLayerReport() && !item->m_bVacuum && !item->m_bRigidPiles && !item->IsWidening();
  return cols;
}

int EchoSoilLayerHeader(const CSoftSoilData* item, FILE* fp, int columns, const SoilEchoColumns& cols) {
  if (!fp || !item) return 1;
  return Header(StrengthMethodOf(item), fp, std::clamp(columns, 1, kMaxBoreholes), cols);
}

int EchoSoilLayerRow(const CSoftSoilData* item, const CFenbedTuCeng& layer, int number, FILE* fp, int columns,
                     const SoilEchoColumns& cols) {
  if (!fp || !item) return 1;
  return MainRow(StrengthMethodOf(item), layer, layer.m_fBoreThick, number, fp, std::clamp(columns, 1, kMaxBoreholes),
                 cols);
}

void ResetCompressionHeader() { g_lastLevels.count = -1; }

int EchoCompressionHeader(const CFenbedTuCeng& layer, int kind, FILE* fp) {
  if (!fp) return 0;
  const int n = LevelCount(layer);
  const float* p = layer.m_Sample.m_fP;
  bool same = g_lastLevels.count == n;
  for (int i = 0; same && i < n; ++i) same = std::fabs(g_lastLevels.levels[i] - p[i]) <= 0.1f;
  if (same) return 0;
  g_lastLevels.count = n;
  std::copy(p, p + n, g_lastLevels.levels);

  fprintf_stored(fp, "\n    层号  ");
  switch (kind) {
    case 0:
    case 1:
      for (int i = 0; i < n; ++i) fprintf_stored(fp, "  e(%3.0f)", double(p[i]));
      fprintf_stored(fp, kind == 0 ? "\n" : "  前期固结压力kPa   回弹指数   超固结判别调整系数\n");
      break;
    case 2:
      for (int i = 0; i + 1 < n; ++i) fprintf_stored(fp, "  Es(%3.0f-%3.0f)", double(p[i]), double(p[i + 1]));
      fprintf_stored(fp, "\n");
      fprintf_stored(fp, "       ");
      for (int i = 0; i + 1 < n; ++i) fprintf_stored(fp, "        (MPa)");
      fprintf_stored(fp, "\n");
      break;
    default:
      for (int i = 0; i + 1 < n; ++i) fprintf_stored(fp, "  av(%3.0f-%3.0f)", double(p[i]), double(p[i + 1]));
      fprintf_stored(fp, "\n");
      break;
  }
  return 1;
}

int EchoCompressionRow(const CFenbedTuCeng& layer, int number, int kind, FILE* fp) {
  if (!fp) return 1;
  const CFenbedTuCengSample& s = layer.m_Sample;
  const int n = LevelCount(layer);
  if (kind == 0 || kind == 1) {
    fprintf_stored(fp, " %5d   ", number);
    for (int i = 0; i < n; ++i) fprintf_stored(fp, "%8.3f", double(s.m_fe[i]));
    if (kind == 0)
      fprintf_stored(fp, "\n");
    else
      fprintf_stored(fp, "    %8.3f    %8.3f   %8.3f\n", double(s.m_fPci), double(s.m_fCsi), double(layer.m_fOcrAdjust));
  } else {
    fprintf_stored(fp, " %5d ", number);
    for (int i = 0; i + 1 < n; ++i) fprintf_stored(fp, "     %8.5f", double(s.m_fav[i]));
    fprintf_stored(fp, "\n");
  }
  return 1;
}

int EchoSoilLayers(CSoftSoilData* item, FILE* fp, int columns) {
  if (!fp || !item) return 1;
  const int c = std::clamp(columns, 1, kMaxBoreholes);
  const SoilEchoColumns cols = SoilEchoColumnsOf(item);
  const int method = StrengthMethodOf(item);

  const int n = std::clamp(item->m_nGroundLayerCount, 0, kMaxSoilLayers);
  const CFenbedTuCeng* layers[kMaxSoilLayers];
  const float* thick[kMaxSoilLayers];
  for (int i = 0; i < n; ++i) {
    item->m_aGroundLayers[i].m_nWork[2] = cols.permeability;
    layers[i] = &item->m_aGroundLayers[i];
    thick[i] = item->m_aGroundLayers[i].m_fBoreThick;
  }
  // Each book starts its own compression tables: levels written into an
  // earlier book do not stand for this one.
  ResetCompressionHeader();
  Header(method, fp, c, cols);
  LayerTables(item, method, layers, thick, n, fp, c, cols);

  if (item->m_bShallow) {
    CFenbedTuCeng& treated = item->m_ShallowLayer;
    treated.m_nWork[2] = cols.permeability;
    fprintf_stored(fp, "\n  浅层处置\n");
    Header(method, fp, 1, cols);
    const CFenbedTuCeng* one[1] = {&treated};
    const float* oneThick[1] = {&treated.m_fThick};
    LayerTables(item, method, one, oneThick, 1, fp, 1, cols);
  }
  return 1;
}
