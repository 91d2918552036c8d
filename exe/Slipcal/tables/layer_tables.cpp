// The soil-layer grids: the uniform layers and the inclined-layer definitions
// share their columns but for the first and the line's inclination.
#include <algorithm>
#include <vector>

#include "slopemodel/SlipcalDengHou.h"
#include "slopemodel/SlipcalQingXie.h"
#include "tables/SlopeLayerTables.h"

namespace {

const char* const kKinds[] = {"C、φ值", "十字板τ"};
const char* const kModels[] = {"不考虑", "组合强度"};

struct LayerLayout {
  const char* firstTitle;  // number column
  const char* secondTitle;
  bool inclination;        // the definitions' line inclination before the pore-pressure column
};

// Fills one row a record; first(r) is the record's thickness or position.
template <class Soil, class First>
void FillLayers(CSlopeTable& t, Soil* rows, int n, const LayerLayout& layout, First first) {
  const CSlipcalData& d = *t.m_pData;
  const bool zuHe = d.UseZuHeQiangDu();
  const bool W = d.m_bKaoLvShui != 0, B = d.m_nJinDaiLeiXing != 0;
  const bool R = d.IsBaPoGuiFan() && d.m_nGongQi == 1 && d.m_bZongYingLi == 0;
  std::vector<int> widths = zuHe ? std::vector<int>{0, 32, 50, 56, 56, 64, 60, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56, 56, 64, 64, 56}
                                 : std::vector<int>{0, 32, 50, 56, 64, 64, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56};
  std::vector<CString> titles = {layout.firstTitle, layout.secondTitle, "重度\n(kN/m3)", "饱和重度\n(kN/m3)"};
  if (B) titles.push_back("粘结强度\n(kPa)");
  titles.push_back("抗剪指标");
  if (zuHe) titles.push_back("非线性\n控制");
  for (const char* s : {"粘聚力\n(kPa)", "内摩擦\n角(度)", "水下粘\n聚力(kPa)", "水下内\n摩擦角(度)"}) titles.push_back(s);
  if (zuHe)
    for (const char* s : {"粘聚力1\n(kPa)", "内摩擦\n角1(度)", "水下粘\n聚力1(kPa)", "水下内\n摩擦角1(度)"}) titles.push_back(s);
  for (const char* s : {"十字板τ\n(kPa)", "强度增\n长系数", "十字板τ水\n下值(kPa)", "强度增长系\n数水下值"}) titles.push_back(s);
  if (layout.inclination) {
    widths.insert(widths.end() - 1, 60);
    if (!zuHe) widths[5] = 60;  // the definitions' plain layout draws its bond column narrower
    titles.push_back("层顶线倾\n角(度)");
  }
  titles.push_back(zuHe && layout.inclination ? "孔隙水压\n力系数1" : "孔隙水压\n力系数");
  // Without the bond column the later columns move left under the same
  // widths, and the last column stays with an empty title.
  if (!B) titles.push_back("");
  widths.push_back(-1);
  CEasyTableWnd::LieWid2LiePos(widths.data());
  std::vector<const char*> titlePtrs;
  for (const CString& s : titles) titlePtrs.push_back(s);
  t.ClearEasyTable();
  t.IniEasyTable(4, 0, widths.data(), titlePtrs);
  t.SetTitleHeight(35);
  if (!zuHe) t.AddReact(5, kMsgTableUpdate, 0);
  t.AddReact(5, kMsgSketchUpdate, 0);
  const char* bondTip = d.m_nGuiFan == 7 ? "灌浆结石体与岩土孔壁间的黏结强度" : "地层与锚固体极限粘结强度标准值。";
  for (int i = 0; i < n; ++i) {
    Soil& s = rows[i];
    const int row = i + 1;
    int col = 0;
    // Every cell tells what its column holds, a "---" cell as well: the
    // tip says what the row would take under another choice.
    auto value = [&](float* f, bool applies, const char* tip) -> CETCell* {
      ++col;
      if (applies) {
        CETCell* c = t.AddFloat(row, col, f, "%.3f");
        c->SetTiShi(tip);
        return c;
      }
      t.AddText(row, col, "---")->SetTiShi(tip);
      return nullptr;
    };
    t.AddText(row, ++col, "%d", row);
    value(&first(s), true, layout.inclination ? "注意：此值必须由小到大输入，\n否则出错。\n" : "注意不能输入0\n")
        ->SetLimit(0.001f, 10000000.0f);
    value(&s.m_fZhongDu, true, "水位面以上的土采用重度。\n")->SetLimit(kUnitWeightLow, kUnitWeightHigh);
    if (CETCell* wet = value(&s.m_fBaoHeZhongDu, W, "水位面以下的土采用饱和重度。\n如此土层任何位置均不在水位面\n以下，则可不输入此参数。\n"))
      wet->SetLimit(kUnitWeightLow, kUnitWeightHigh);
    if (B) value(&s.m_fNianJieQiangDu, true, bondTip)->SetLimit(0.001f, 10000.0f);
    CETCell* kind = t.AddInt(row, ++col, &s.m_nQiangDuLeiXing, 2, kKinds);
    kind->AddReact(4);
    kind->SetTiShi("请选择输入的抗剪强度指标。");
    const bool K0 = s.m_nQiangDuLeiXing == 0, K1 = s.m_nQiangDuLeiXing == 1;
    if (zuHe) {
      if (K0) {
        CETCell* model = t.AddInt(row, ++col, &s.m_nZuHeQiangDu, 2, kModels);
        model->AddReact(4);
        model->SetTiShi("请选择输入的非线性控制指标。");
      } else {
        t.AddText(row, ++col, "---")->SetTiShi("请选择输入的非线性控制指标。");
      }
    }
    value(&s.m_fC, K0, "请填入粘聚力 C");
    value(&s.m_fFai, K0, "请填入内摩擦角 φ");
    value(&s.m_fC_Shui, K0 && W, "请填入水下粘聚力 C");
    value(&s.m_fFai_Shui, K0 && W, "请填入水下内摩擦角 φ");
    if (zuHe) {
      const bool Z = K0 && s.m_nZuHeQiangDu > 0;
      value(&s.m_fC1, Z, "请填入粘聚力 C1");
      value(&s.m_fFai1, Z, "请填入内摩擦角 φ1");
      value(&s.m_fC1_Shui, Z && W, "请填入水下粘聚力 C1");
      value(&s.m_fFai1_Shui, Z && W, "请填入水下内摩擦角 φ1");
    }
    value(&s.m_fTao, K1, "请填入十字板剪切强度 τ");
    value(&s.m_fZengZhang, K1, "请填入抗剪强度随埋深增大系数");
    value(&s.m_fTao_Shui, K1 && W, "请填入十字板剪切强度水下值 τ");
    value(&s.m_fZengZhang_Shui, K1 && W, "请填入抗剪强度随埋深增大系数水下值");
    if constexpr (requires { s.m_fQingJiao; }) value(&s.m_fQingJiao, true, "注意：向下倾斜为正，向上倾斜为负\n");
    value(&s.m_fKongYaXiShu, R, "此参数用来计算施工期的孔隙水压力。");
  }
  t.SetHangNum(n);
}

}  // namespace

int CTabDengHouTuCeng::ReSetCellData() {
  auto& d = static_cast<CSlipcalData_DengHou&>(*m_pData);
  const int n = std::clamp(m_bShangBu ? d.m_nShangCengShu : d.m_nXiaCengShu, 0, CSlipcalData_DengHou::kMaxCeng);
  FillLayers(*this, m_bShangBu ? d.m_ShangCeng : d.m_XiaCeng, n,
             {m_bShangBu ? "以上\n层号" : "以下\n层号", "层厚度\n(m)", false}, [](CWDTuCeng& s) -> float& { return s.m_fHouDu; });
  return 1;
}

int CTabQingXieTuCeng::ReSetCellData() {
  auto& d = static_cast<CSlipcalData_QingXie&>(*m_pData);
  const int n = std::clamp(m_bShangBu ? d.m_nShangQingXieShu : d.m_nXiaQingXieShu, 0, CSlipcalData_QingXie::kMaxDef);
  FillLayers(*this, m_bShangBu ? d.m_ShangQingXie : d.m_XiaQingXie, n,
             {m_bShangBu ? "以上\n层号" : "以下\n层号", "定位高\n度(m)", true},
             [](CWDQingXieTuCeng& s) -> float& { return s.m_fDingWei; });
  return 1;
}
