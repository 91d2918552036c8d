// What a column of the soil-layer and region grids holds, and the tip that
// tells the engineer so; the same column content reads the same in every grid.
#pragma once

enum class SoilColumn {
  kNumber,
  kHouDu,     // layer thickness (uniform layers)
  kDingWei,   // positioning height (inclined layer definitions)
  kZhongDu,
  kBaoHeZhongDu,
  kNianJie,   // bond strength: the tip follows the design code
  kQiangDuLeiXing,
  kZuHe,      // combined-strength or non-linear model drop-down
  kC, kFai, kCShui, kFaiShui,
  kC1, kFai1, kC1Shui, kFai1Shui,  // second envelope: the region's model may rename them
  kTao, kZengZhang, kTaoShui, kZengZhangShui,
  kQingJiao,  // layer-top inclination (inclined layer definitions)
  kKongYa,
  kDingDian,  // a region's vertex list
};

// The field a value column edits in a layer or region record; none where the
// record has no such value.
template <class Soil>
float* SoilField(Soil& s, SoilColumn c) {
  switch (c) {
    case SoilColumn::kZhongDu: return &s.m_fZhongDu;
    case SoilColumn::kBaoHeZhongDu: return &s.m_fBaoHeZhongDu;
    case SoilColumn::kNianJie: return &s.m_fNianJieQiangDu;
    case SoilColumn::kC: return &s.m_fC;
    case SoilColumn::kFai: return &s.m_fFai;
    case SoilColumn::kCShui: return &s.m_fC_Shui;
    case SoilColumn::kFaiShui: return &s.m_fFai_Shui;
    case SoilColumn::kC1: return &s.m_fC1;
    case SoilColumn::kFai1: return &s.m_fFai1;
    case SoilColumn::kC1Shui: return &s.m_fC1_Shui;
    case SoilColumn::kFai1Shui: return &s.m_fFai1_Shui;
    case SoilColumn::kTao: return &s.m_fTao;
    case SoilColumn::kZengZhang: return &s.m_fZengZhang;
    case SoilColumn::kTaoShui: return &s.m_fTao_Shui;
    case SoilColumn::kZengZhangShui: return &s.m_fZengZhang_Shui;
    case SoilColumn::kKongYa: return &s.m_fKongYaXiShu;
    case SoilColumn::kQingJiao:
      if constexpr (requires { s.m_fQingJiao; }) return &s.m_fQingJiao;
      return nullptr;
    default: return nullptr;
  }
}

// The tip of a column whose text does not depend on the row or the code; the
// bond column's and the second envelope's are chosen by their grid.
inline const char* SoilColumnTip(SoilColumn c) {
  switch (c) {
    case SoilColumn::kNumber: return "";
    case SoilColumn::kHouDu: return "注意不能输入0\n";
    case SoilColumn::kDingWei: return "注意：此值必须由小到大输入，\n否则出错。\n";
    case SoilColumn::kZhongDu: return "水位面以上的土采用重度。\n";
    case SoilColumn::kBaoHeZhongDu:
      return "水位面以下的土采用饱和重度。\n如此土层任何位置均不在水位面\n以下，则可不输入此参数。\n";
    case SoilColumn::kNianJie: return "地层与锚固体极限粘结强度标准值。";
    case SoilColumn::kQiangDuLeiXing: return "请选择输入的抗剪强度指标。";
    case SoilColumn::kZuHe: return "请选择输入的非线性控制指标。";
    case SoilColumn::kC: return "请填入粘聚力 C";
    case SoilColumn::kFai: return "请填入内摩擦角 φ";
    case SoilColumn::kCShui: return "请填入水下粘聚力 C";
    case SoilColumn::kFaiShui: return "请填入水下内摩擦角 φ";
    case SoilColumn::kC1: return "请填入粘聚力 C1";
    case SoilColumn::kFai1: return "请填入内摩擦角 φ1";
    case SoilColumn::kC1Shui: return "请填入水下粘聚力 C1";
    case SoilColumn::kFai1Shui: return "请填入水下内摩擦角 φ1";
    case SoilColumn::kTao: return "请填入十字板剪切强度 τ";
    case SoilColumn::kZengZhang: return "请填入抗剪强度随埋深增大系数";
    case SoilColumn::kTaoShui: return "请填入十字板剪切强度水下值 τ";
    case SoilColumn::kZengZhangShui: return "请填入抗剪强度随埋深增大系数水下值";
    case SoilColumn::kQingJiao: return "注意：向下倾斜为正，向上倾斜为负\n";
    case SoilColumn::kKongYa: return "此参数用来计算施工期的孔隙水压力。";
    case SoilColumn::kDingDian: return "请按逆时针顺序输入。";
  }
  return "";
}

// The grouted-body bond text where the code words it so, the anchorage's otherwise.
inline const char* SoilBondTip(bool grouted) {
  return grouted ? "灌浆结石体与岩土孔壁间的黏结强度" : SoilColumnTip(SoilColumn::kNianJie);
}

// Whether a value column takes input for a soil: water (W), a c-φ soil (K0), a
// vane soil (K1), a second envelope (Z) and the construction-period pore
// pressure (R) decide it; the columns not named here always do.
inline bool SoilValueApplies(SoilColumn c, bool W, bool K0, bool K1, bool Z, bool R) {
  using C = SoilColumn;
  return c == C::kBaoHeZhongDu                         ? W
         : c == C::kC || c == C::kFai                   ? K0
         : c == C::kCShui || c == C::kFaiShui           ? K0 && W
         : c == C::kC1 || c == C::kFai1                 ? Z
         : c == C::kC1Shui || c == C::kFai1Shui         ? Z && W
         : c == C::kTao || c == C::kZengZhang           ? K1
         : c == C::kTaoShui || c == C::kZengZhangShui   ? K1 && W
         : c == C::kKongYa                              ? R
                                                        : true;
}
