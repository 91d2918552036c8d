// The node and region grids.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalFuZa.h"
#include "tables/SlopeRegionTables.h"

namespace {

// The position of a name is the value kept in m_nQiangDuLeiXing: 0 is the c-φ soil that Fill tests
// as K0, 1 the vane soil it tests as K1. Reordering the names would change what stored regions
// mean.
const char* const kKinds[] = {"C、φ值", "十字板τ"};
// The position is the value kept in m_nZuHeQiangDu. GetLieTiShi relies on 2 and 3 being the
// logarithmic and exponential models when it renames the second parameters.
const char* const kModels[] = {"不考虑", "组合强度", "对数模型", "指数模型"};
const char* const kListTip =
    "输入区域时注意：\n1. 输入节点编号，而不是节点序号。\n2. 按逆时针顺序输入节点编号。\n3. 同一区域节点编号不可重复。\n"
    "4. 一个区域至少3个节点，最多300个节点。\n5. 点击右侧按钮可从左侧图中选取围域点。\n";

}  // namespace

// Slope points come first as plain text, because they follow from the segments; the extra nodes
// below them are edited in place. With 3 segments and 2 extra nodes the grid has 6 rows, numbered
// 0, -1, -2, -3, 1, 2.
int CTabJieDian::ReSetCellData() {
  auto& d = static_cast<CSlipcalData_FuZa&>(*m_pData);
  ClearEasyTable();
  // These are running column positions already, so they go to IniEasyTable without the
  // LieWid2LiePos step that Fill needs for its widths.
  int pos[] = {0, 32, 82, 145, 207, 351, -1};
  const char* const titles[] = {"节点\n序号", "节点\n编号", "坐标X\n(m)", "坐标Y\n(m)", "注释"};
  const int slope = std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  const int nodes = std::clamp(d.m_nJieDianShu, 0, CSlipcalData_FuZa::kMaxJieDian);
  IniEasyTable(4, 0, pos, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_REDRAW, 0);
  int row = 0;
  // The bound is inclusive because a line of n segments has n + 1 points, the origin being point
  // 0.
  for (int j = 0; j <= slope; ++j) {
    float x, y;
    d.GetPoXianPoint(-j, &x, &y);
    ++row;
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%d", -j);
    AddText(row, 3, "%.3f", x);
    AddText(row, 4, "%.3f", y);
    AddText(row, 5, "坡面节点 %d", -j);
  }
  for (int k = 1; k <= nodes; ++k) {
    CFZJieDian& n = d.m_JieDian[k - 1];
    ++row;
    AddText(row, 1, "%d", row);
    AddText(row, 2, "%d", k);
    for (CETCell* c : {AddFloat(row, 3, &n.m_fX, "%.3f"), AddFloat(row, 4, &n.m_fY, "%.3f")}) {
      c->SetButton(1, kPickPointButton);
      c->SetTiShi("点击右侧按钮可用鼠标在左侧图中拾取坐标点");
    }
    AddText(row, 5, "附加节点 %d", k);
  }
  SetHangNum(row);
  return 1;
}

CSlipcalData_FuZa* CTabQuYu::FuZa() const { return static_cast<CSlipcalData_FuZa*>(m_pData); }

namespace {

// The vertex numbers of a region, each followed by a comma.
CString ListText(const CFZTuCeng& r) {
  // The list ends in a comma too: vertices 1, 2, 3 give "1,2,3,". An empty region gives an empty
  // text.
  CString list;
  for (int k = 0; k < r.DingDianShu(); ++k) {
    CString one;
    one.Format("%d,", r.m_nDingDian[k]);
    list += one;
  }
  return list;
}

}  // namespace

int CTabQuYu::ReSetCellData() { return m_pData->UseZuHeQiangDu() ? ReSetCellData_ZuHe() : ReSetCellData_PuTong(); }

// Builds widths, titles and m_lieNeiRong for the columns in use, then fills each region row by
// looking up its column's content. The optional columns shift the numbers, so GetLieTiShi and
// AfterDataChange must work from m_lieNeiRong and m_nListColumn as left by the latest fill.
int CTabQuYu::Fill(bool zuHe) {
  CSlipcalData_FuZa& d = *FuZa();
  const bool W = d.m_bKaoLvShui != 0, B = d.m_nJinDaiLeiXing != 0;
  const bool R = d.IsBaPoGuiFan() && d.m_nGongQi == 1 && d.m_bZongYingLi == 0;
  using C = SoilColumn;
  ClearEasyTable();
  // After the leading 0 there is one width per column with the bond column counted in: 20 with the
  // combined-strength columns, 15 without.
  std::vector<int> widths = zuHe ? std::vector<int>{0, 32, 56, 64, 64, 60, 56, 56, 64, 64, 64, 56, 64, 80, 80, 56, 64, 80, 80, 56, 200}
                                 : std::vector<int>{0, 32, 56, 64, 60, 56, 64, 64, 64, 80, 80, 64, 80, 80, 56, 200};
  std::vector<CString> titles = {"区域\n序号", "重度\n(kN/m3)", "饱和重度\n(kN/m3)"};
  // Each title pushed from here on needs its content pushed in the same order, or the values would
  // stand under the wrong headings.
  m_lieNeiRong = {C::kNumber, C::kZhongDu, C::kBaoHeZhongDu};
  if (B) {
    titles.push_back("粘结强度\n(kPa)");
    m_lieNeiRong.push_back(C::kNianJie);
  }
  titles.push_back("抗剪指标");
  m_lieNeiRong.push_back(C::kQiangDuLeiXing);
  if (zuHe) {
    titles.push_back("非线性\n指标");
    m_lieNeiRong.push_back(C::kZuHe);
  }
  for (const char* t : {"粘聚力\n(kPa)", "内摩擦\n角(度)", "水下粘\n聚力(kPa)", "水下内\n摩擦角(度)"}) titles.push_back(t);
  m_lieNeiRong.insert(m_lieNeiRong.end(), {C::kC, C::kFai, C::kCShui, C::kFaiShui});
  if (zuHe) {
    for (const char* t : {"粘聚力1\n(kPa)", "内摩擦\n角1(度)", "水下粘\n聚力1(kPa)", "水下内\n摩擦角1(度)"}) titles.push_back(t);
    m_lieNeiRong.insert(m_lieNeiRong.end(), {C::kC1, C::kFai1, C::kC1Shui, C::kFai1Shui});
  }
  for (const char* t : {"十字板τ\n(kPa)", "强度增\n长系数", "十字板τ水\n下值(kPa)", "强度增长系\n数水下值"}) titles.push_back(t);
  m_lieNeiRong.insert(m_lieNeiRong.end(), {C::kTao, C::kZengZhang, C::kTaoShui, C::kZengZhangShui});
  titles.push_back("全孔压\n系数");
  titles.push_back("本区域边界节点编号\n(请按逆时针顺序输入)");
  m_lieNeiRong.insert(m_lieNeiRong.end(), {C::kKongYa, C::kDingDian});
  if (!B) {
    // Without the bond column the following columns move left and the last
    // title is empty; the vertex list keeps its wide column.
    std::swap(widths[widths.size() - 2], widths.back());
    titles.push_back("");
  }
  widths.push_back(-1);
  LieWid2LiePos(widths.data());
  std::vector<const char*> titlePtrs;
  // The pointers refer to the strings' own buffers, so they are taken only once the title list is
  // complete; a later push_back could leave them dangling.
  for (const CString& t : titles) titlePtrs.push_back(t);
  const int n = std::clamp(d.m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng);
  IniEasyTable(4, 0, widths.data(), titlePtrs);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_CHANGED, 0);
  AddReact(5, WM_INPUT_REDRAW, 0);
  // The list cells edit these strings by address. Sizing for the maximum before the first cell is
  // added keeps the addresses from moving during the fill.
  m_szDingDian.assign(CSlipcalData_FuZa::kMaxTuCeng, CString());
  m_nListColumn = static_cast<int>(m_lieNeiRong.size());
  for (int i = 0; i < n; ++i) {
    CFZTuCeng& r = d.m_TuCeng[i];
    const int row = i + 1;
    const bool K0 = r.m_nQiangDuLeiXing == 0, K1 = r.m_nQiangDuLeiXing == 1;
    // The second envelope belongs to c-φ soils only, so a model left over in a vane region does
    // not open its columns.
    const bool Z = K0 && r.IsZuHeQiangDu();
    for (int col = 1; col <= static_cast<int>(m_lieNeiRong.size()); ++col) {
      const C c = m_lieNeiRong[col - 1];
      CETCell* cell = nullptr;
      bool applies = true;
      switch (c) {
        // The continue goes on with the next column, so the number cell bypasses the common tip
        // step after the switch.
        case C::kNumber: AddText(row, col, "%d", row); continue;
        // The page refills the grid on its refresh message.
        case C::kQiangDuLeiXing: cell = AddInt(row, col, &r.m_nQiangDuLeiXing, 2, kKinds); break;
        case C::kZuHe:
          if ((applies = K0)) cell = AddInt(row, col, &r.m_nZuHeQiangDu, 4, kModels);
          break;
        case C::kDingDian: {
          CString& list = m_szDingDian[i];
          list = ListText(r);
          cell = AddCString(row, col, &list);
          cell->SetButton(1, kPickRegionButton);
          cell->SetTiShi(kListTip);  // the list's own rules, not its column's tip
          continue;
        }
        default:
          applies = SoilValueApplies(c, W, K0, K1, Z, R);
          if (applies) {
            cell = AddFloat(row, col, SoilField(r, c), "%.3f");
            if (c == C::kZhongDu || c == C::kBaoHeZhongDu) cell->SetLimit(kUnitWeightLow, kUnitWeightHigh);
            if (c == C::kNianJie) cell->SetLimit(0.001f, 10000.0f);
          }
      }
      // A "---" cell tells what its column holds as well: what the row would
      // take under another choice.
      if (!applies) cell = AddText(row, col, "---");
      cell->SetTiShi(GetLieTiShi(row, col));
    }
  }
  SetHangNum(n);
  return 1;
}

CString CTabQuYu::GetLieTiShi(int hang, int lie) {
  const CSlipcalData_FuZa& d = *FuZa();
  // The row bound also protects the region lookup below, which indexes with hang - 1.
  if (hang < 1 || hang > GetHangNum() || lie < 1 || lie > static_cast<int>(m_lieNeiRong.size())) return "";
  const SoilColumn c = m_lieNeiRong[lie - 1];
  if (c == SoilColumn::kNianJie) return SoilBondTip(d.IsDiFang98() || d.IsBaPoGuiFan2());
  // The second values are the model's own parameters where it is not the combined envelope.
  static const char* const kSecond[2][4] = {
      {"请填入非线性指标φ0", "请填入非线性指标Δφ", "请填入水下非线性指标φ0", "请填入水下非线性指标Δφ"},
      {"请填入非线性指标A", "请填入非线性指标B", "请填入水下非线性指标A", "请填入水下非线性指标B"}};
  const int model = d.m_TuCeng[hang - 1].m_nZuHeQiangDu;
  // Maps the four second-envelope columns to 0 to 3 and others to -1. For example, kFai1 under
  // model 3 reads kSecond[1][1], the tip for parameter B, while models 0 and 1 keep the ordinary
  // column tip.
  const int second = c == SoilColumn::kC1 ? 0 : c == SoilColumn::kFai1 ? 1 : c == SoilColumn::kC1Shui ? 2 : c == SoilColumn::kFai1Shui ? 3 : -1;
  if (second >= 0 && (model == 2 || model == 3)) return kSecond[model - 2][second];
  return SoilColumnTip(c);
}

// Only the vertex list needs work after an edit, since the other cells write straight into the
// region. The whole text is checked before ParseDingDian stores anything, so a refused entry
// leaves the region's vertices as they were.
void CTabQuYu::AfterDataChange(int hang, int lie) {
  if (lie != m_nListColumn || hang < 1 || hang > static_cast<int>(m_szDingDian.size())) return;
  CString& text = m_szDingDian[hang - 1];
  // A unit that is no number at all (letters) would become vertex 0, the
  // slope's first point, a vertex nobody entered: the list is refused whole.
  const int len = static_cast<int>(std::strlen(text));
  for (int pos = 0; pos < len;) {
    // Reading a unit also moves pos forward; the loop has no other step.
    const CString unit = read_one_unit_from_string(text, pos);
    // The grids' own rule for a number, so "nan" or "inf" is letters here too.
    if (unit.IsEmpty() || TableTextIsNumber(unit)) continue;
    AfxMessageBox(TableNumberRefusal(FieldName(hang, lie), unit, true), MB_OK | MB_ICONWARNING);
    // The stored vertices are still the old ones here, so the cell returns to the last accepted
    // list.
    text = ListText(FuZa()->m_TuCeng[hang - 1]);
    return;
  }
  ParseDingDian(hang, text);
}

int CTabQuYu::ParseDingDian(int hang, const char* text) {
  CSlipcalData_FuZa& d = *FuZa();
  if (hang < 1 || hang > CSlipcalData_FuZa::kMaxTuCeng) return 1;
  CFZTuCeng& r = d.m_TuCeng[hang - 1];
  const int len = static_cast<int>(std::strlen(text));
  // Every unit counts, an empty one as vertex 0, so an empty text is the one vertex 0.
  int pos = 0, count = 0;
  do {
    const CString unit = read_one_unit_from_string(text, pos);
    // Numbers outside the existing points are pulled to the nearest end, not dropped. With 3 slope
    // segments and 5 extra nodes, 7 becomes 5 and -9 becomes -3.
    r.m_nDingDian[count++] = std::clamp(std::atoi(unit), -d.m_nPoXianShu, d.m_nJieDianShu);
  } while (pos < len && count < CFZTuCeng::kMaxDingDian);
  // The count is set last and bounds what ListText reads; entries beyond it from a longer earlier
  // list stay in the array but no longer count.
  r.m_nDingDianShu = count;
  return 1;
}
