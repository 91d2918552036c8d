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

// Fills one row a record; first(r) is the record's thickness or position. The
// columns' contents go to cols, from which every cell takes its tip.
template <class Soil, class First, class Table>
void FillLayers(Table& t, Soil* rows, int n, const LayerLayout& layout, First first, std::vector<SoilColumn>& cols,
                bool zuHe) {
  const CSlipcalData& d = *t.m_pData;
  const bool W = d.m_bKaoLvShui != 0, B = d.m_nJinDaiLeiXing != 0;
  const bool R = d.IsBaPoGuiFan() && d.m_nGongQi == 1 && d.m_bZongYingLi == 0;
  std::vector<int> widths = zuHe ? std::vector<int>{0, 32, 50, 56, 56, 64, 60, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56, 56, 64, 64, 56}
                                 : std::vector<int>{0, 32, 50, 56, 64, 64, 60, 56, 56, 64, 64, 56, 56, 64, 64, 56};
  using C = SoilColumn;
  std::vector<CString> titles = {layout.firstTitle, layout.secondTitle, "重度\n(kN/m3)", "饱和重度\n(kN/m3)"};
  cols = {C::kNumber, layout.inclination ? C::kDingWei : C::kHouDu, C::kZhongDu, C::kBaoHeZhongDu};
  if (B) {
    titles.push_back("粘结强度\n(kPa)");
    cols.push_back(C::kNianJie);
  }
  titles.push_back("抗剪指标");
  cols.push_back(C::kQiangDuLeiXing);
  if (zuHe) {
    titles.push_back("非线性\n控制");
    cols.push_back(C::kZuHe);
  }
  for (const char* s : {"粘聚力\n(kPa)", "内摩擦\n角(度)", "水下粘\n聚力(kPa)", "水下内\n摩擦角(度)"}) titles.push_back(s);
  cols.insert(cols.end(), {C::kC, C::kFai, C::kCShui, C::kFaiShui});
  if (zuHe) {
    for (const char* s : {"粘聚力1\n(kPa)", "内摩擦\n角1(度)", "水下粘\n聚力1(kPa)", "水下内\n摩擦角1(度)"}) titles.push_back(s);
    cols.insert(cols.end(), {C::kC1, C::kFai1, C::kC1Shui, C::kFai1Shui});
  }
  for (const char* s : {"十字板τ\n(kPa)", "强度增\n长系数", "十字板τ水\n下值(kPa)", "强度增长系\n数水下值"}) titles.push_back(s);
  cols.insert(cols.end(), {C::kTao, C::kZengZhang, C::kTaoShui, C::kZengZhangShui});
  if (layout.inclination) {
    widths.insert(widths.end() - 1, 60);
    if (!zuHe) widths[5] = 60;  // the definitions' plain layout draws its bond column narrower
    titles.push_back("层顶线倾\n角(度)");
    cols.push_back(C::kQingJiao);
  }
  titles.push_back(zuHe && layout.inclination ? "孔隙水压\n力系数1" : "孔隙水压\n力系数");
  cols.push_back(C::kKongYa);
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
  if (!zuHe) t.AddReact(5, WM_INPUT_CHANGED, 0);
  t.AddReact(5, WM_INPUT_REDRAW, 0);
  for (int i = 0; i < n; ++i) {
    Soil& s = rows[i];
    const int row = i + 1;
    const bool K0 = s.m_nQiangDuLeiXing == 0, K1 = s.m_nQiangDuLeiXing == 1;
    const bool Z = K0 && s.m_nZuHeQiangDu > 0;
    for (int col = 1; col <= static_cast<int>(cols.size()); ++col) {
      const C c = cols[col - 1];
      CETCell* cell = nullptr;
      bool applies = true;
      switch (c) {
        case C::kNumber: t.AddText(row, col, "%d", row); continue;
        case C::kHouDu:
        case C::kDingWei:
          cell = t.AddFloat(row, col, &first(s), "%.3f");
          cell->SetLimit(0.001f, 10000000.0f);
          break;
        case C::kQiangDuLeiXing:
          // The combined layout asks no page refresh, so its drop-downs refill
          // the grid themselves; the plain layout's page refills it.
          cell = t.AddInt(row, col, &s.m_nQiangDuLeiXing, 2, kKinds);
          if (zuHe) cell->AddReact(4);
          break;
        case C::kZuHe:
          if ((applies = K0)) {
            cell = t.AddInt(row, col, &s.m_nZuHeQiangDu, 2, kModels);
            cell->AddReact(4);
          }
          break;
        default:
          applies = SoilValueApplies(c, W, K0, K1, Z, R);
          if (applies) {
            cell = t.AddFloat(row, col, SoilField(s, c), "%.3f");
            if (c == C::kZhongDu || c == C::kBaoHeZhongDu) cell->SetLimit(kUnitWeightLow, kUnitWeightHigh);
            if (c == C::kNianJie) cell->SetLimit(0.001f, 10000.0f);
          }
      }
      // A "---" cell tells what its column holds as well: what the row would
      // take under another choice.
      if (!applies) cell = t.AddText(row, col, "---");
      cell->SetTiShi(t.GetLieTiShi(row, col));
    }
  }
  t.SetHangNum(n);
}

// The tip of a layer grid's cell by its column; empty beyond the rows.
CString LayerTip(const CSlopeTable& t, const std::vector<SoilColumn>& cols, int hang, int lie) {
  if (hang < 1 || hang > t.GetHangNum() || lie < 1 || lie > static_cast<int>(cols.size())) return "";
  if (cols[lie - 1] == SoilColumn::kNianJie) return SoilBondTip(t.m_pData->m_nGuiFan == 7);
  return SoilColumnTip(cols[lie - 1]);
}

}  // namespace

int CTabDengHouTuCeng::ReSetCellData() { return m_pData->UseZuHeQiangDu() ? ReSetCellData_ZuHe() : ReSetCellData_PuTong(); }

int CTabDengHouTuCeng::Fill(bool zuHe) {
  auto& d = static_cast<CSlipcalData_DengHou&>(*m_pData);
  const int n = std::clamp(m_bShangBu ? d.m_nShangCengShu : d.m_nXiaCengShu, 0, CSlipcalData_DengHou::kMaxCeng);
  FillLayers(*this, m_bShangBu ? d.m_ShangCeng : d.m_XiaCeng, n,
             {m_bShangBu ? "以上\n层号" : "以下\n层号", "层厚度\n(m)", false}, [](CWDTuCeng& s) -> float& { return s.m_fHouDu; },
             m_lieNeiRong, zuHe);
  return 1;
}

int CTabQingXieTuCeng::ReSetCellData() { return m_pData->UseZuHeQiangDu() ? ReSetCellData_ZuHe() : ReSetCellData_PuTong(); }

int CTabQingXieTuCeng::Fill(bool zuHe) {
  auto& d = static_cast<CSlipcalData_QingXie&>(*m_pData);
  const int n = std::clamp(m_bShangBu ? d.m_nShangQingXieShu : d.m_nXiaQingXieShu, 0, CSlipcalData_QingXie::kMaxDef);
  FillLayers(*this, m_bShangBu ? d.m_ShangQingXie : d.m_XiaQingXie, n,
             {m_bShangBu ? "以上\n层号" : "以下\n层号", "定位高\n度(m)", true},
             [](CWDQingXieTuCeng& s) -> float& { return s.m_fDingWei; }, m_lieNeiRong, zuHe);
  return 1;
}

CString CTabDengHouTuCeng::GetLieTiShi(int hang, int lie) { return LayerTip(*this, m_lieNeiRong, hang, lie); }

CString CTabQingXieTuCeng::GetLieTiShi(int hang, int lie) { return LayerTip(*this, m_lieNeiRong, hang, lie); }
