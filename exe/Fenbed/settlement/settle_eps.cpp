// The checks of lightweight embankments (EPS blocks, cast foamed light soil):
// the last section of a subgrade item's calculation book.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "settlement/SettlementCalc.h"

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;
constexpr float kSlidingLimit = 1.5f;
// The stack walk gives up after this many layers, as the layer table holds no more.
constexpr int kMaxWalkedLayers = 61;
// Wheel contact length and width of a new item, m; used when an item carries none.
constexpr float kWheelLength = 0.6f;
constexpr float kWheelWidth = 0.2f;

void Satisfied(FILE* fp) { VarnothScript_Text(fp, "满足!\n", kBlue, 1.0f); }
void NotSatisfied(FILE* fp) { VarnothScript_Text(fp, "不满足!\n", kRed, 1.0f); }

}  // namespace

void CSettlementCalc::SectionNumber(char* out) {
  if (!out || !m_pItem) return;
  switch (m_pItem->m_nCalcTarget) {
    case 0: std::strcpy(out, "(六)"); break;
    case 1: std::strcpy(out, "(五)"); break;
    case 2:
    case 3: out[0] = '\0'; break;
    default: break;
  }
}

int CSettlementCalc::WriteEpsChecks(int kind, FILE* fp) {
  if (!fp || !m_pItem) return 1;
  char number[16] = "";
  SectionNumber(number);
  fprintf_stored(fp, "%s\n", std::string(76, '=').c_str());
  if (kind == 0) {
    fprintf_stored(fp, "%s EPS路堤验算\n\n", number);
    fprintf_stored(fp, "    竖向应力验算\n");
    CheckVerticalStress(fp);
    fprintf_stored(fp, "\n    抗滑验算\n");
    CheckSliding(0, fp);
  } else {
    fprintf_stored(fp, "%s 现浇泡沫轻质土验算\n\n", number);
    fprintf_stored(fp, "\n    抗滑验算\n");
    CheckSliding(1, fp);
  }
  return 1;
}

int CSettlementCalc::CheckVerticalStress(FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  // Dead load and depth of the layers above the top EPS layer, walking down
  // the stack (stored from the bottom up).
  const CArray<LoadStripRec>& stack = item->m_aLoads;
  float sumH = 0, q = 0;
  const int n = stack.GetSize();
  for (int i = n - 1, walked = 0; i >= 0 && walked < kMaxWalkedLayers; --i, ++walked) {
    const LoadStripRec& layer = stack[i];
    if (layer.kind == kEpsBlock) break;
    sumH += layer.thick;
    q += item->EpsMaterialValue(layer.kind, 1) * item->EpsMaterialValue(layer.kind, 0);
  }
  const float theta = item->m_fWheelAngle * 3.1415927f / 180.0f;
  const float z = 2.0f * sumH * std::tan(theta);
  const float a = item->m_fEpsValue2 > 0.00001f ? item->m_fEpsValue2 : kWheelLength;
  const float b = item->m_fEpsValue3 > 0.00001f ? item->m_fEpsValue3 : kWheelWidth;
  const float sigma = q + (1.0f + item->m_fImpact) * item->m_fWheelLoad / ((a + z) * (b + z));
  const float allowed = item->m_fEpsStrength;

  if (allowed + 0.00001f > sigma) {
    if (fp) {
      fprintf_stored(fp, "    σz=%.3fkPa ≤ [σz]=%.3fkPa, ", double(sigma), double(allowed));
      Satisfied(fp);
    }
    return 1;
  }
  if (fp) {
    fprintf_stored(fp, "    σz=%.3fkPa > [σz]=%.3f", double(sigma), double(allowed));
    NotSatisfied(fp);
  }
  return 0;
}

int CSettlementCalc::CheckSliding(int kind, FILE* fp) {
  CSoftSoilData* item = m_pItem;
  if (!item) return 0;
  float w = item->EpsStackLoad(kind, 0, nullptr, 1);
  // The berms resist the sliding of a road EPS embankment; their weight is
  // only counted (and named in the book) there.
  float bermWeight = 0;
  const bool bermCounted = item->m_bBerm && item->IsEpsRoad();
  if (bermCounted) {
    bermWeight = 2.0f * item->BermWeight();
    w += bermWeight;
  }
  const int surcharges = std::clamp(item->m_nSurchargeCount, 0, kMaxSurcharges);
  for (int i = 0; i < surcharges; ++i) w += item->m_aSurcharges[i].m_fWidth * item->m_aSurcharges[i].m_fValue;

  const float e = item->m_fLateralForce;
  int result;
  if (e < 0.00001f) {
    // Nothing pushes the embankment: the check holds.
    if (fp) {
      fprintf_stored(fp, "    侧向总压力为零，抗滑验算");
      Satisfied(fp);
    }
    result = 1;
  } else {
    const float fs = w * item->m_fFriction / e;
    if (fs <= kSlidingLimit - 0.00001f) {
      if (fp) {
        fprintf_stored(fp, "    Fs=%.3f < %.3f, ", double(fs), double(kSlidingLimit));
        NotSatisfied(fp);
      }
      result = 0;
    } else {
      if (fp) {
        fprintf_stored(fp, "    Fs=%.3f ≥ %.3f, ", double(fs), double(kSlidingLimit));
        Satisfied(fp);
      }
      result = 1;
    }
  }
  if (fp && bermCounted)
    fprintf_stored(fp, "    （考虑了反压护道引起的抗力增长，反压护道自重为%.3fkN）", double(bermWeight));
  return result;
}
