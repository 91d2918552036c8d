// The civil-air-defence column of the symmetric 2002 design.
#include <cstring>

#include "calcore/Column2002Twist.h"
#include "col_rf_core.h"
#include "drawkit3d/varscript.h"

void PJ_COLUMN_RF_OLD::Ini(int concrete, int bar, int stirrup, int, int as_, float k, int reduce) {
  col_rf::DynamicStrengths(*this, concrete, bar, stirrup, as_, reduce);
  default_min_PJ();
  PJ_COLUMN_2002::default_max_PJ();
  m_fRouMaxLa = col_rf::TensionMax(concrete, bar, m_fRouMaxLa);
  fc *= k;
  ft *= k;
}

// The compression side takes the tension-side minimum of the dynamic design.
void PJ_COLUMN_RF_OLD::default_min_PJ() { col_rf::MinimumRatios(*this, false, -1); }

// The 2002 design names this case "大偏心受压"; a shorter name would never
// match and the limit would never apply.
bool PJ_COLUMN_RF_OLD::LargeCompression() const {
  return std::strcmp(vsWan.GetValue("Zhu.Wan.LaYaType").GetString(), "大偏心受压") == 0;
}

void PJ_COLUMN_RF_OLD::PianLaYa() {
  PJ_COLUMN_2002::PianLaYa();
  if (!LargeCompression() || !(b * h > 0)) return;
  for (float As : {As_x, As_y})
    if (As / (b * h) > m_fRouMaxLa) flags[2] = 1;
}

void PJ_COLUMN_RF_OLD::Out_Message_RF(FILE* f) {
  if (!f || !LargeCompression() || !(b * h > 0)) return;
  const char* fmt[2] = {"注意: X向一侧纵筋配筋率%.2f%%, 超过受拉钢筋限值%.2f%%\n",
                        "注意: Y向一侧纵筋配筋率%.2f%%, 超过受拉钢筋限值%.2f%%\n"};
  const float As[2] = {As_x, As_y};
  for (int i = 0; i < 2; ++i) {
    if (!(m_fRouMaxLa * b * h < As[i])) continue;
    char text[300];
    std::snprintf(text, sizeof text, fmt[i], As[i] / (b * h) * 100, m_fRouMaxLa * 100);
    VarnothScript_Text(f, text, 255, 1.0f);
  }
}
