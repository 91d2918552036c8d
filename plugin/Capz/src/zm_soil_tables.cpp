// The ground behind and in front of the pile: the layer counts, the layers above
// and of the fixed length, and the transverse slopes.
#include <algorithm>
#include <vector>

#include "capz/ZmTables.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;

namespace {

// The lower bound sits just above zero, so zero itself falls outside the range of a cell limited
// with this pair.
constexpr float kLow = 0.001f, kHigh = 100000.0f;
// Asks the user to split a layer at the water line and to enter above-water values for the upper
// part and underwater values for the lower. The front table also shows it on the unit weight,
// because that layout has no separate buoyant weight column.
const char kH1[] =
    "注意： 土层中存在水位分界线时，\n       请将此土层按水位线分为上下层，   \n       水上交互水上指标，水下交互水下指标。";
const char kH2[] = "即岩土体与锚杆的粘结强度，用于计算锚杆锚固长度\n";
const char kH2Code[] = "参见《建筑边坡工程技术规范》GB50330-2013\n表8.2.3-2、表8.2.3-3。\n";

// Names quantities, not positions: LayerRows takes the table column from the place in the caller's
// list. kMoZu, for example, lands in column 9 of the spring layout, 7 of the load layout and 8 of
// the front layout.
enum Column { kNo, kKind, kThick, kGama, kGamaF, kC, kFai, kFaiZH, kMoZu, kMethod, kCoef, kBearing, kKH, kEta, kR };

// Area types 1 and 3 are the two flooded ones, without and with earthquake.
bool InWater(const CCapdesignData& m) { return m.m_nDiQu == 1 || m.m_nDiQu == 3; }

// Builds the one-row grid shared by both layer counts. The cell is bound to the address passed in,
// so each caller edits its own count in the model.
void CountGrid(CZmTable& t, int* count, const char* hint) {
  static const int kEdges[] = {0, 90, 190, -1};
  t.IniEasyTable(1, 0, kEdges, nullptr);
  t.AddReact(5, capz::kSketchUpdate, 0, 0);
  t.AddReact(5, capz::kTableUpdate, 0, 0);
  t.AddText(1, 1, "土层数");
  CETCell* c = Hinted(Limited(t.AddInt(1, 2, count), 1, float(pilex::kZmMaxLayers)), hint);
  c->SetSelectList("1,2,3,4,5,6,7,8,9,10");
  t.SetHangNum(1);
}

// The rows of a layer list in the given column layout.
void LayerRows(CZmTable& t, CZM_TuCengLayer* layers, int count, const std::vector<Column>& columns, bool limitAll,
               const char* gamaHint, const CString& boundHint) {
  const CCapdesignData& m = *t.m_pData;
  static const char* const kKinds[] = {"土层", "岩层"};
  static const char* const kMethods[] = {"m法", "c法", "K法"};
  static const char* const kCoefHints[] = {"请交互m值(MN/m^4~)", "请交互c值(MN/m^3.5~)", "请交互K值(MN/m^3~)"};
  // A negative count gives no rows, and a count above kZmMaxLayers stops at that limit, so the
  // loop stays within the layers the model is meant to hold.
  const int n = std::clamp(count, 0, pilex::kZmMaxLayers);
  for (int i = 0; i < n; ++i) {
    CZM_TuCengLayer& l = layers[i];
    const int row = i + 1;
    // Rock switches on KH, η and R and switches off the composite friction angle; soil does the
    // reverse, as far as the slope choice allows.
    const bool rock = l.m_nLeiXing == 1;
    for (size_t k = 0; k < columns.size(); ++k) {
      // Columns are numbered from 1 in list order, so the title array of the calling table has to
      // follow the same order as its column list.
      const int col = int(k) + 1;
      CETCell* c = nullptr;
      switch (columns[k]) {
        case kNo: t.AddText(row, col, " %d ", row); break;
        case kKind: t.AddInt(row, col, &l.m_nLeiXing, 2, kKinds)->AddReact(4); break;
        case kThick:
          c = t.AddFloat(row, col, &l.m_fHou, "%.3f");
          // Only the load model passes limitAll. The other layouts leave thickness, cohesion and
          // friction angle without a range here, while the unit weights are limited in all of
          // them.
          if (limitAll) Limited(c, kLow, kHigh);
          break;
        case kGama: Hinted(Limited(t.AddFloat(row, col, &l.m_fGama, "%.3f"), kLow, kHigh), gamaHint); break;
        case kGamaF:
          c = Limited(t.AddFloat(row, col, &l.m_fGamaF, "%.3f"), kLow, kHigh);
          // Outside flooded areas the buoyant weight keeps its stored value and its column, but
          // takes no input.
          if (!InWater(m)) c->SetState(ETCELL_STATE_DISABLE);
          break;
        case kC:
        case kFai:
          c = Hinted(t.AddFloat(row, col, columns[k] == kC ? &l.m_fC : &l.m_fFai, "%.3f"), kH1);
          if (limitAll) Limited(c, kLow, kHigh);
          break;
        case kFaiZH:
          c = Hinted(t.AddFloat(row, col, &l.m_fFaiZH, "%.3f"), "桩前横坡较大时，采用此参数计算地层的横向容许承载力");
          // The composite angle serves the lateral bearing capacity on a steep transverse slope,
          // so it is open only for a soil layer with the steep slope chosen.
          if (m.m_nHengPo == 0 || rock) c->SetState(ETCELL_STATE_DISABLE);
          break;
        case kMoZu: Hinted(t.AddFloat(row, col, &l.m_fMoZu, "%.3f"), boundHint); break;
        case kMethod: t.AddInt(row, col, &l.m_nDiJiFa, 3, kMethods)->AddReact(4); break;
        case kCoef: {
          // The clamp keeps an odd stored method from indexing past the three hints. Each method
          // has its own field, so changing it shows another number and leaves the former one in
          // the model: method 1 edits m_fCc, and going back to 0 shows the old m_fM again.
          const int method = std::clamp(l.m_nDiJiFa, 0, 2);
          float* v = method == 0 ? &l.m_fM : method == 1 ? &l.m_fCc : &l.m_fK;
          Hinted(t.AddFloat(row, col, v, "%.3f"), kCoefHints[method]);
          break;
        }
        case kBearing: Hinted(t.AddFloat(row, col, &l.m_fChengZai, "%.3f"), "请交互地基土的竖向地基承载力。"); break;
        case kKH:
        case kEta:
        case kR: {
          float* v = columns[k] == kKH ? &l.m_fKH : columns[k] == kEta ? &l.m_fEta : &l.m_fR;
          const char* hint = columns[k] == kKH    ? "在水平方向的换算系数，可采用0.5~1.0。"
                             : columns[k] == kEta ? "换算系数，可采用0.3~0.45。"
                                                  : "岩石单轴抗压强度(单位为MPa)。";
          c = Hinted(t.AddFloat(row, col, v, "%.3f"), hint);
          // KH, η and R describe rock only; for a soil layer the cells stay visible with their
          // values but are disabled.
          if (!rock) c->SetState(ETCELL_STATE_DISABLE);
          break;
        }
      }
    }
  }
  t.SetHangNum(n);
  t.SetTitleHeight(35);
}

// Adds the reference to the code's tables only when the caller allows it and m_nOption[4] is 1;
// otherwise the plain explanation is returned alone.
CString BondHint(const CCapdesignData& m, bool withCode) {
  return withCode && m.m_nOption[4] == 1 ? CString(kH2) + kH2Code : CString(kH2);
}

}  // namespace

// The table is cleared before the model is checked, so without a model it ends up empty instead of
// showing cells bound to old data.
int CZmTuCengShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (m_pData) CountGrid(*this, &m_pData->m_nTuCengNum, "嵌入段以上土层数：1~20");
  return 1;
}

int CZmQianGuTuCengShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (m_pData) CountGrid(*this, &m_pData->m_nQianGuNum, "嵌入段土层数：1~20");
  return 1;
}

// Chooses between two layouts: fifteen columns when the cover soil acts as springs, seven when it
// acts as a load. The load layout drops the layer type, the calculation method and the rock
// values.
int CZmTuCengTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  const bool spring = m.IsFuTuTanHuang() != 0;
  if (spring) {
    // These are widths until LieWid2LiePos rewrites the array in place. It must stay a plain
    // local: a static array would be converted again on the next rebuild.
    int edges[] = {0, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, -1};
    LieWid2LiePos(edges);
    static const char* const kTitles[] = {"序号", "地层\n类型", "地层\n厚(m)", "重度\n(kN/m3)", "浮重度\n(kN/m3)",
                                          "粘聚力\n(kPa)", "内摩擦\n角(°)", "综合内摩\n擦角(°)", "土摩阻\n力(kPa)",
                                          "计算\n方法", "m,c,K", "承载\n力(kPa)", "KH", "η", "R\n(MPa)"};
    IniEasyTable(0, 0, edges, kTitles);
  } else {
    int edges[] = {0, 40, 50, 50, 70, 70, 70, 70, -1};
    LieWid2LiePos(edges);
    static const char* const kTitles[] = {"序号", "土层\n厚(m)", "重度\n(kN/m3)", "浮重度\n(kN/m3)", "粘聚力\n(kPa)",
                                          "内摩擦\n角(°)", "土摩阻\n力(kPa)"};
    IniEasyTable(0, 0, edges, kTitles);
  }
  AddReact(5, capz::kSketchUpdate, 0, 0);
  const std::vector<Column> springColumns = {kNo,   kKind,   kThick, kGama,    kGamaF, kC,   kFai, kFaiZH,
                                             kMoZu, kMethod, kCoef,  kBearing, kKH,    kEta, kR};
  const std::vector<Column> loadColumns = {kNo, kThick, kGama, kGamaF, kC, kFai, kMoZu};
  // The spring flag is passed inverted twice: the load model gets the extra limits and may get the
  // code reference in the bond hint, the spring model gets neither.
  LayerRows(*this, m.m_TuCeng, m.m_nTuCengNum, spring ? springColumns : loadColumns, !spring, nullptr,
            BondHint(m, !spring));
  return 1;
}

int CZmQianGuTuCengTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  // One column fewer than the spring layout behind the pile, as the buoyant weight is left out.
  // The widths, the titles and the column list below must be changed together.
  int edges[] = {0, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, -1};
  LieWid2LiePos(edges);
  static const char* const kTitles[] = {"序号", "地层\n类型", "地层\n厚(m)", "重度\n(kN/m3)", "粘聚力\n(kPa)",
                                        "内摩擦\n角(°)", "综合内摩\n擦角(°)", "土摩阻\n力(kPa)", "计算\n方法", "m,c,K",
                                        "承载\n力(kPa)", "KH", "η", "R\n(MPa)"};
  IniEasyTable(0, 0, edges, kTitles);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  LayerRows(*this, m.m_QianGu, m.m_nQianGuNum,
            {kNo, kKind, kThick, kGama, kC, kFai, kFaiZH, kMoZu, kMethod, kCoef, kBearing, kKH, kEta, kR}, false, kH1,
            BondHint(m, true));
  return 1;
}

// Looks only at the layers within the current count, so a rock layer left in the array beyond it
// does not matter. With no layers the answer is false.
bool CZmQianGuTuCengTableWnd::HasRock(const CCapdesignData& m) {
  for (int i = 0; i < std::clamp(m.m_nQianGuNum, 0, pilex::kZmMaxLayers); ++i)
    if (m.m_QianGu[i].m_nLeiXing == 1) return true;
  return false;
}

int CZmHengPoTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CCapdesignData& m = *m_pData;
  static const int kEdges[] = {0, 100, 190, 320, 420, -1};
  static const char* const kSlopes[] = {"无横坡", "横坡较大"};
  IniEasyTable(2, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddText(1, 1, "桩前是否有横坡");
  // The choice also decides whether the composite friction angle can be edited in the layer
  // tables, so it asks for a table refresh marked kFromGroundSlopes.
  Hinted(AddInt(1, 2, &m.m_nHengPo, 2, kSlopes),
         "1. 当选择“无横坡”时：即为地面无横坡或横坡较小的情况，\n   此时仅影响绘图，对横向地基承载力无影响。\n"
         "2. 当选择“横坡较大”时，即为地面横坡较大的情况，\n   此时对绘图和横向地基承载力均有影响。\n")
      ->AddReact(5, capz::kTableUpdate, 0, capz::kFromGroundSlopes);
  AddText(1, 3, "桩前横坡角(度)");
  Hinted(AddFloat(1, 4, &m.m_fHengPoQian, "%.3f"), "地层横向容许承载力计算需要此参数");
  AddText(2, 1, "桩后横坡角(度)");
  Hinted(AddFloat(2, 2, &m.m_fHengPoHou, "%.3f"), "桩后的主动土压力计算需要此参数");
  AddText(2, 3, "结构与土摩擦角(度)");
  // Only the wording depends on the support type, plate for 1 and wall otherwise; the same
  // m_fDelta is edited in both cases.
  Hinted(AddFloat(2, 4, &m.m_fDelta, "%.3f"), m.m_nZhiHuType == 1 ? "即为桩、板与土的摩擦角，\n用于桩、板后的主动土压力计算。"
                                                                 : "即为桩、墙与土的摩擦角，\n用于桩、墙后的主动土压力计算。");
  SetHangNum(2);
  return 1;
}
