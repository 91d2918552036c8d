// The node and region grids.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalFuZa.h"
#include "tables/SlopeRegionTables.h"

namespace {

const char* const kKinds[] = {"C、φ值", "十字板τ"};
const char* const kModels[] = {"不考虑", "组合强度", "对数模型", "指数模型"};
const char* const kListTip =
    "输入区域时注意：\n1. 输入节点编号，而不是节点序号。\n2. 按逆时针顺序输入节点编号。\n3. 同一区域节点编号不可重复。\n"
    "4. 一个区域至少3个节点，最多300个节点。\n5. 点击右侧按钮可从左侧图中选取围域点。\n";

}  // namespace

int CTabJieDian::ReSetCellData() {
  auto& d = static_cast<CSlipcalData_FuZa&>(*m_pData);
  ClearEasyTable();
  int pos[] = {0, 32, 82, 145, 207, 351, -1};
  const char* const titles[] = {"节点\n序号", "节点\n编号", "坐标X\n(m)", "坐标Y\n(m)", "注释"};
  const int slope = std::clamp(d.m_nPoXianShu, 0, CSlipcalData::kMaxSegments);
  const int nodes = std::clamp(d.m_nJieDianShu, 0, CSlipcalData_FuZa::kMaxJieDian);
  IniEasyTable(4, 0, pos, titles);
  SetTitleHeight(35);
  AddReact(5, kMsgSketchUpdate, 0);
  int row = 0;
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

int CTabQuYu::ReSetCellData() {
  CSlipcalData_FuZa& d = *FuZa();
  const bool zuHe = d.UseZuHeQiangDu();
  const bool W = d.m_bKaoLvShui != 0, B = d.m_nJinDaiLeiXing != 0;
  const bool R = d.IsBaPoGuiFan() && d.m_nGongQi == 1 && d.m_bZongYingLi == 0;
  ClearEasyTable();
  std::vector<int> widths = zuHe ? std::vector<int>{0, 32, 56, 64, 64, 60, 56, 56, 64, 64, 64, 56, 64, 80, 80, 56, 64, 80, 80, 56, 200}
                                 : std::vector<int>{0, 32, 56, 64, 60, 56, 64, 64, 64, 80, 80, 64, 80, 80, 56, 200};
  std::vector<CString> titles = {"区域\n序号", "重度\n(kN/m3)", "饱和重度\n(kN/m3)"};
  if (B) titles.push_back("粘结强度\n(kPa)");
  titles.push_back("抗剪指标");
  if (zuHe) titles.push_back("非线性\n指标");
  for (const char* t : {"粘聚力\n(kPa)", "内摩擦\n角(度)", "水下粘\n聚力(kPa)", "水下内\n摩擦角(度)"}) titles.push_back(t);
  if (zuHe)
    for (const char* t : {"粘聚力1\n(kPa)", "内摩擦\n角1(度)", "水下粘\n聚力1(kPa)", "水下内\n摩擦角1(度)"}) titles.push_back(t);
  for (const char* t : {"十字板τ\n(kPa)", "强度增\n长系数", "十字板τ水\n下值(kPa)", "强度增长系\n数水下值"}) titles.push_back(t);
  titles.push_back("全孔压\n系数");
  titles.push_back("本区域边界节点编号\n(请按逆时针顺序输入)");
  if (!B) {
    // Without the bond column the following columns move left and the last
    // title is empty; the vertex list keeps its wide column.
    std::swap(widths[widths.size() - 2], widths.back());
    titles.push_back("");
  }
  widths.push_back(-1);
  LieWid2LiePos(widths.data());
  std::vector<const char*> titlePtrs;
  for (const CString& t : titles) titlePtrs.push_back(t);
  const int n = std::clamp(d.m_nTuCengShu, 0, CSlipcalData_FuZa::kMaxTuCeng);
  IniEasyTable(4, 0, widths.data(), titlePtrs);
  SetTitleHeight(35);
  AddReact(5, kMsgTableUpdate, 0);
  AddReact(5, kMsgSketchUpdate, 0);
  m_szDingDian.assign(CSlipcalData_FuZa::kMaxTuCeng, CString());
  for (int i = 0; i < n; ++i) {
    CFZTuCeng& r = d.m_TuCeng[i];
    const int row = i + 1;
    int col = 0;
    // Every cell tells what its column holds, a "---" cell as well: the
    // tip says what the row would take under another choice.
    auto value = [&](float* f, bool applies, const char* tip) -> CETCell* {
      ++col;
      if (!applies) {
        AddText(row, col, "---")->SetTiShi(tip);
        return nullptr;
      }
      CETCell* c = AddFloat(row, col, f, "%.3f");
      c->SetTiShi(tip);
      return c;
    };
    AddText(row, ++col, "%d", row);
    value(&r.m_fZhongDu, true, "水位面以上的土采用重度。\n")->SetLimit(kUnitWeightLow, kUnitWeightHigh);
    if (CETCell* wet = value(&r.m_fBaoHeZhongDu, W, "水位面以下的土采用饱和重度。\n如此土层任何位置均不在水位面\n以下，则可不输入此参数。\n"))
      wet->SetLimit(kUnitWeightLow, kUnitWeightHigh);
    if (B) {
      AddFloat(row, ++col, &r.m_fNianJieQiangDu, "%.3f")->SetLimit(0.001f, 10000.0f);
      GetCell(row, col)->SetTiShi(d.IsDiFang98() || d.IsBaPoGuiFan2() ? "灌浆结石体与岩土孔壁间的黏结强度"
                                                                        : "地层与锚固体极限粘结强度标准值。");
    }
    CETCell* kind = AddInt(row, ++col, &r.m_nQiangDuLeiXing, 2, kKinds);
    kind->AddReact(4);
    kind->SetTiShi("请选择输入的抗剪强度指标。");
    const bool K0 = r.m_nQiangDuLeiXing == 0, K1 = r.m_nQiangDuLeiXing == 1;
    if (zuHe) {
      if (K0) {
        CETCell* model = AddInt(row, ++col, &r.m_nZuHeQiangDu, 4, kModels);
        model->AddReact(4);
        model->SetTiShi("请选择输入的非线性控制指标。");
      } else {
        AddText(row, ++col, "---")->SetTiShi("请选择输入的非线性控制指标。");
      }
    }
    value(&r.m_fC, K0, "请填入粘聚力 C");
    value(&r.m_fFai, K0, "请填入内摩擦角 φ");
    value(&r.m_fC_Shui, K0 && W, "请填入水下粘聚力 C");
    value(&r.m_fFai_Shui, K0 && W, "请填入水下内摩擦角 φ");
    if (zuHe) {
      const bool Z = K0 && r.IsZuHeQiangDu();
      // The second values are the model's own parameters where it is not the combined envelope.
      static const char* const kSecond[3][4] = {
          {"请填入粘聚力 C1", "请填入内摩擦角 φ1", "请填入水下粘聚力 C1", "请填入水下内摩擦角 φ1"},
          {"请填入非线性指标φ0", "请填入非线性指标Δφ", "请填入水下非线性指标φ0", "请填入水下非线性指标Δφ"},
          {"请填入非线性指标A", "请填入非线性指标B", "请填入水下非线性指标A", "请填入水下非线性指标B"}};
      const char* const* tips = kSecond[r.m_nZuHeQiangDu == 2 ? 1 : r.m_nZuHeQiangDu == 3 ? 2 : 0];
      value(&r.m_fC1, Z, tips[0]);
      value(&r.m_fFai1, Z, tips[1]);
      value(&r.m_fC1_Shui, Z && W, tips[2]);
      value(&r.m_fFai1_Shui, Z && W, tips[3]);
    }
    value(&r.m_fTao, K1, "请填入十字板剪切强度 τ");
    value(&r.m_fZengZhang, K1, "请填入抗剪强度随埋深增大系数");
    value(&r.m_fTao_Shui, K1 && W, "请填入十字板剪切强度水下值 τ");
    value(&r.m_fZengZhang_Shui, K1 && W, "请填入抗剪强度随埋深增大系数水下值");
    value(&r.m_fKongYaXiShu, R, "此参数用来计算施工期的孔隙水压力。");
    CString& list = m_szDingDian[i];
    for (int k = 0; k < r.DingDianShu(); ++k) {
      CString one;
      one.Format("%d,", r.m_nDingDian[k]);
      list += one;
    }
    CETCell* c = AddCString(row, ++col, &list);
    c->SetButton(1, kPickRegionButton);
    c->SetTiShi(kListTip);
    m_nListColumn = col;
  }
  SetHangNum(n);
  return 1;
}

void CTabQuYu::AfterDataChange(int hang, int lie) {
  if (lie == m_nListColumn && hang >= 1 && hang <= static_cast<int>(m_szDingDian.size()))
    ParseDingDian(hang, m_szDingDian[hang - 1]);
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
    r.m_nDingDian[count++] = std::clamp(std::atoi(unit), -d.m_nPoXianShu, d.m_nJieDianShu);
  } while (pos < len && count < CFZTuCeng::kMaxDingDian);
  r.m_nDingDianShu = count;
  return 1;
}
