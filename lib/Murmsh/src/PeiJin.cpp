// Reinforcement of an analysed pile or wall from its exchange data: both
// design moments, the shear, and the choice of bars written back.
#include <algorithm>
#include <cmath>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "murmsh/HpzPj.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr int kDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

// Returns the first listed size that is at least d and within lo to hi, or hi if there is none.
// The table must stay ascending: 17 within 14 to 25 gives 18.
int round_up(int d, int lo, int hi) {
  for (int v : kDiameters)
    if (v >= d && v >= lo && v <= hi) return v;
  return hi;
}

// Bars from 28 up count with a reduced area, the inverse of the 310 / 290 used in ZJ_Xuanjin: a 28
// bar counts as 576 instead of 616.
float bar_area(int d) { return kPi / 4 * d * d * (d >= 28 ? 0.9354839f : 1.0f); }
}  // namespace

// Chooses longitudinal bars for the area As_. For a wall, second returns the bar spacing over a
// width of 1000; for a pile, the number of bars.
void HPZ_PJ::ZJ_Xuanjin(float As_, int* diameter, int* second) const {
  *second = 200;
  if (kind == HPZ_RECT) {
    // Truncating and adding 1 rounds up to a whole diameter at spacing 200. An area of 1500 needs
    // 19.5, so 20 is used and gives 1571.
    int d = static_cast<int>(std::sqrt(4 * As_ * 200 / kPi / 1000)) + 1;
    if (d <= 12) {
      *diameter = 12;
      return;
    }
    if (bar_grade == 1) {
      // This grade stays with 12 bars and closes up the spacing: for 900, spacing 150 gives only
      // 754 and 120 gives 942.
      for (int s : {150, 120, 100, 80}) {
        if (12 * 12 * kPi / 4 * 1000 / s >= As_) {
          *diameter = 12;
          *second = s;
          return;
        }
      }
      tell_error(20, "选不到合适纵筋!");
      *diameter = 12;
      *second = 80;
      return;
    }
    if (d <= 25) {
      *diameter = round_up(d, 14, 25);
      return;
    }
    // Closer spacing is tried before bars above 25. An area of 3000 needs 28 at 200 but only 24 at
    // 150, which becomes 25.
    for (int s : {150, 120, 100, 80}) {
      d = static_cast<int>(std::sqrt(4 * As_ * s / kPi / 1000)) + 1;
      if (d <= 25) {
        *diameter = d < 23 ? 22 : 25;
        *second = s;
        return;
      }
    }
    const float k = bar_grade == 2 ? 310.0f / 290.0f : 1.0f;
    d = static_cast<int>(std::sqrt(4 * As_ * k * 100 / kPi / 1000)) + 1;
    *second = 100;
    if (d < 41) {
      *diameter = round_up(d, 28, 40);
    } else {
      tell_error(20, "选不到合适纵筋!");
      *diameter = 40;
    }
    return;
  }
  const float circle = 2 * kPi * (b - as);
  if (bar_grade == 1) {
    *diameter = 12;
    const int n = static_cast<int>(As_ / (kPi / 4 * 144)) + 1;
    if (n <= 6) {
      *second = 6;
    } else if (circle / n < 100) {
      tell_error(20, "选不到合适纵筋!");
      *second = 100;
    } else {
      *second = n;
    }
    return;
  }
  // Takes the thinnest bar that needs at most 6 pieces or leaves at least 100 between bars. For
  // 6000 on a circle of 2827, size 16 needs 30 bars at 94 and fails, while 18 needs 24 at 118.
  for (int d : kDiameters) {
    const int n = static_cast<int>(As_ / bar_area(d)) + 1;
    if (n <= 6) {
      *diameter = d;
      *second = 6;
      return;
    }
    if (circle / n >= 100) {
      *diameter = d;
      *second = n;
      return;
    }
  }
  tell_error(20, "选不到合适纵筋!");
  *diameter = 40;
  *second = 100;
}

void HPZ_PJ::GJ_Xuanjin(float Asv_, int* diameter, int* grade_out, int grade) const {
  // The area is shared by two legs, so each needs half: 150 gives 75 per leg and a diameter of 10.
  const float leg = std::fabs(Asv_) / 2;
  int d = static_cast<int>(std::sqrt(4 * leg / kPi)) + 1;
  if (grade == 1) {
    if (d <= 6) d = 6;
    else if (d <= 8) d = 8;
    else if (d <= 10) d = 10;
    else {
      tell_error(20, "HPB235级别的钢筋，选不到合适桩箍筋(d>10)");
      d = 10;
      tell_error(20, "建议选用较高级别的钢筋!");
    }
  } else if (d > 40) {
    tell_error(20, "选不到合适桩箍筋(d>40)");
    d = 40;
  } else {
    d = round_up(d, 12, 40);
  }
  *diameter = d;
  *grade_out = grade;
}

namespace {
// Only the pile and the diaphragm wall carry reinforcement data; a cement-soil
// wall read through the wall's fields would be designed from its other values.
bool has_reinforcement(const CLiMian_ZQSNTShuJu* data) {
  if (data->m_nType == 0 || data->m_nType == 1) return true;
  tell_error(301, "只有桩和地下连续墙可以配筋 !");
  return false;
}
}  // namespace

void Ini_HPZ_PJ(CLiMian_ZQSNTShuJu* data, HPZ_PJ* pj) {
  if (!has_reinforcement(data)) return;
  const bool pile = data->m_nType == 0;
  const HPZ_TYPE kind = pile ? HPZ_ROUND : HPZ_RECT;
  int sym, con, bar, stir, space;
  float angle, ratio;
  if (pile) {
    const CPile_ShuJu* p = static_cast<const CPile_ShuJu*>(data);
    sym = p->m_bUniform;
    con = p->m_nGrade;
    bar = p->m_nMainGrade;
    stir = p->m_nStirGrade;
    space = p->m_nStirSpace;
    angle = p->m_fTensionAngle;
    ratio = p->m_fAreaRatio;
  } else {
    const CWall_ShuJu* w = static_cast<const CWall_ShuJu*>(data);
    sym = w->m_bSymmetric;
    con = w->m_nGrade;
    bar = w->m_nMainGrade;
    stir = 1;
    space = 1;
    angle = 90.0f;
    ratio = 0.5f;
  }
  const float as = static_cast<float>(data->m_nCover);
  // The 2004 setting takes neither the tension angle nor the area ratio; the other one gets the
  // angle as a fraction of the circle, 0.25 for 90 degrees.
  if (G_guifan == 2004) pj->Ini_GL2004(con, bar, stir, as, kind, sym, space);
  else pj->Ini(con, bar, stir, as, kind, sym, space, angle / 360.0f, ratio);
}

int Cal_HPZ_PJ(CLiMian_ZQSNTShuJu* data, HPZ_PJ* pj, float M, float N, float V, CString& text) {
  if (JS_ERROR_CODE || !has_reinforcement(data)) return 0;
  const bool pile = data->m_nType == 0;
  // A pile passes its radius and a wall a strip 1000 wide, the width ZJ_Xuanjin also assumes.
  const float size = pile ? static_cast<const CPile_ShuJu*>(data)->ZHIJING * 0.5f * 1000 : 1000.0f;
  const float h = pile ? 0.0f : Get_Section_Thick(data) * 1000;
  const float l = (data->m_fQRCD + data->m_fDepth) * 1000;
  if (!pile || pj->symmetric == 1) {
    pj->set_value(M, N, V, size, h, l);
    pj->ZhouYaBi();
    pj->PianLaYa();
  } else if (pj->symmetric == 0) {
    pj->set_value(M, N, V, size, h, l);
    pj->ZhouYaBi();
    pj->Round_PianLaYa_FJY();
  } else {
    // A bar layout the design does not know must not pass as designed.
    tell_error(301, "桩的纵筋布置方式错误 !");
    return 0;
  }
  pj->Out_CJCX(text);
  pj->LaYaJian_x();
  pj->Out_CJCX(text);
  return JS_ERROR_CODE ? 0 : 1;
}

void ZhuangQiang_PeiJin(CLiMian_ZQSNTShuJu* data, CString& text) {
  // Cleared because Cal_HPZ_PJ returns at once while an earlier error is set.
  JS_ERROR_CODE = 0;
  HPZ_PJ pj;
  if (!data->m_bResults) {
    tell_error(301, "请先计算内力!");
    if (JS_ERROR_CODE) {
      data->m_bPeiJinDone = 0;
      return;
    }
  }
  // Cleared first, so that an early return below leaves the design marked as not done.
  data->m_bPeiJinDone = 0;
  if (!has_reinforcement(data)) return;
  Ini_HPZ_PJ(data, &pj);
  const float M1 = data->m_fDesignM1 * 1e6f, M2 = data->m_fDesignM2 * 1e6f, V = data->m_fDesignV * 1000;
  const bool pile = data->m_nType == 0;
  CPile_ShuJu* p = pile ? static_cast<CPile_ShuJu*>(data) : nullptr;
  CWall_ShuJu* w = pile ? nullptr : static_cast<CWall_ShuJu*>(data);
  if (!Cal_HPZ_PJ(data, &pj, M1, 0, V, text)) return;
  // pj is used again for the second moment, so its areas must be stored before that call.
  if (pile) {
    if (pj.symmetric == 1) p->m_fAsAll = pj.As;
    else {
      p->m_fAsTension = pj.As1;
      p->m_fAsComp = pj.As2;
    }
    p->m_fAsv = pj.Asv;
  } else {
    w->m_fAs1 = pj.As1;
    w->m_fAs2 = pj.As2;
    w->m_fAsv = pj.Asv;
  }
  if (!Cal_HPZ_PJ(data, &pj, M2, 0, V, text)) return;
  // The second moment puts the opposite face in tension.
  if (pile) {
    if (pj.symmetric == 1) p->m_fAsAll = std::max(p->m_fAsAll, pj.As);
    else {
      // Stored areas of 3000 and 1500 with a second result of As1 2000 and As2 1800 give 3000 for
      // tension and 2000 for compression.
      p->m_fAsTension = std::max(p->m_fAsTension, pj.As2);
      p->m_fAsComp = std::max(p->m_fAsComp, pj.As1);
    }
  } else {
    w->m_fAs1 = std::max(w->m_fAs1, pj.As2);
    w->m_fAs2 = std::max(w->m_fAs2, pj.As1);
    // A symmetric wall takes the larger area on both faces.
    if (w->m_bSymmetric) w->m_fAs1 = w->m_fAs2 = std::max(w->m_fAs1, w->m_fAs2);
  }
  if (pile) {
    auto longitudinal = [&](float area, int a, int b) {
      int d, n;
      pj.ZJ_Xuanjin(area, &d, &n);
      p->m_Bars[a] = p->m_Bars[b] = {p->m_nMainGrade, d, n};
    };
    if (pj.symmetric == 1) longitudinal(p->m_fAsAll, 0, 5);
    else {
      longitudinal(p->m_fAsTension, 1, 6);
      longitudinal(p->m_fAsComp, 2, 7);
    }
    int d, g;
    pj.GJ_Xuanjin(p->m_fAsv, &d, &g, p->m_nStirGrade);
    p->m_Bars[3] = p->m_Bars[8] = {g, d, p->m_nStirSpace};
    p->m_Bars[4] = p->m_Bars[9] = {2, 14, 2000};
  } else {
    int d, s;
    pj.ZJ_Xuanjin(w->m_fAs1, &d, &s);
    w->m_Bars[0] = w->m_Bars[4] = {w->m_nMainGrade, d, s};
    pj.ZJ_Xuanjin(w->m_fAs2, &d, &s);
    w->m_Bars[1] = w->m_Bars[5] = {w->m_nMainGrade, d, s};
    w->m_Bars[2] = w->m_Bars[6] = {w->m_nDistGrade, 12, w->m_nDistSpace};
    w->m_Bars[3] = w->m_Bars[7] = {1, 6, 100};
  }
  // If an error code was set while choosing bars, the entries above stay written but the design is
  // not marked done.
  if (JS_ERROR_CODE) return;
  data->m_bPeiJinDone = 1;
}
