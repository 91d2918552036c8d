// The surcharge and given-slip-surface grids.
#include <algorithm>

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SlipcalOptionLists.h"
#include "tables/SlopeLoadTables.h"

namespace {

// Fills two grids from m_pData, the surcharges on the slope segments and the segments of a given
// slip surface, and supplies their tips. The surcharge grid flattens a two-level list, segment
// then load, so its count, its index lookup and its fill have to walk the segments in the same
// order with the same clamps. The slip-surface grid changes its columns with UseZuHeQiangDu, and
// its AfterDataChange corrects dependent fields after an edit.
const char* const kVehicleTail = "    对于铁路、公路行业可点击右边的箭\n头自动计算车辆荷载。\n";
const char* const kZuHeTexts[] = {"不考虑", "组合强度"};

}  // namespace

// Clamps each count as ReSetCellData does, so the total equals the number of rows that grid shows;
// GetHangLieTiShi uses it as the row limit.
int CTabChaoZaiCanShu::GetChaoZaiShu() const {
  int n = 0;
  for (int j = 0; j < std::clamp(m_pData->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++j)
    n += std::clamp(m_pData->m_PoXian[j].m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai);
  return n;
}

// Turns a zero-based load index into a segment and a load on it. With 2, 0 and 3 loads on three
// segments, index 2 passes the first two with before at 2, and 2 + 3 >= 3 gives *seg = 2, *k = 0,
// the row labelled 3-1. An index past the last load returns 0 and writes neither output.
int CTabChaoZaiCanShu::GetChaoZaiWeiZhi(int index, int* seg, int* k) const {
  if (index < 0) return 1;
  int before = 0;
  for (int j = 0; j < std::clamp(m_pData->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++j) {
    const int here = std::clamp(m_pData->m_PoXian[j].m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai);
    if (before + here >= index + 1) {
      *seg = j;
      *k = index - before;
      return 1;
    }
    before += here;
  }
  return 0;
}

int CTabChaoZaiCanShu::ReSetCellData() {
  ClearEasyTable();
  // These are column positions already, the running sums of the widths 32, 49, 50, 59, 59 and 68;
  // CTabHuaMian lists widths and has LieWid2LiePos convert them.
  int pos[] = {0, 32, 81, 131, 190, 249, 317, -1};
  const char* const titles[] = {"超载\n序号", "定位距\n离(m)", "分布宽\n度(m)", "超载值\nq1(kPa)", "超载值\nq2(kPa)", "作用角度\n(0～360度)"};
  IniEasyTable(4, 0, pos, titles);
  SetTitleHeight(35);
  AddReact(5, WM_INPUT_REDRAW, 0);
  AddReact(5, WM_INPUT_CHANGED, 0);
  int row = 0;
  for (int j = 0; j < std::clamp(m_pData->m_nPoXianShu, 0, CSlipcalData::kMaxSegments); ++j) {
    CWDPoXian& s = m_pData->m_PoXian[j];
    for (int k = 0; k < std::clamp(s.m_nChaoZaiShu, 0, CWDPoXian::kMaxChaoZai); ++k) {
      CWDChaoZai& q = s.m_ChaoZai[k];
      ++row;
      AddText(row, 1, "%d-%d", j + 1, k + 1);
      AddFloat(row, 2, &q.m_fJuLi, "%.3f")->SetLimit(0.01f, 10000000.0f);
      AddFloat(row, 3, &q.m_fKuanDu, "%.3f")->SetLimit(0.01f, 10000000.0f);
      AddFloat(row, 4, &q.m_fQ1, "%.3f")->SetLimit(0.0f, 10000000.0f);
      AddFloat(row, 5, &q.m_fQ2, "%.3f")->SetLimit(0.0f, 10000000.0f);
      AddFloat(row, 6, &q.m_fJiaoDu, "%.3f")->SetLimit(0.0f, 360.0f);
    }
  }
  SetHangNum(row);
  return 1;
}

CString CTabChaoZaiCanShu::GetHangLieTiShi(int hang, int lie) {
  if (hang < 1 || hang > GetChaoZaiShu()) return "";
  if (lie < 1 || lie > 8) return "无定义";
  CString tip = "注意：\n";
  switch (lie) {
    case 2: tip += "    定位距离是相对于本段坡面线的起点\n而不是坐标原点。\n"; break;
    case 3: tip += "   分布宽度是在坡面线上的分布长度，而\n非X向的投影。\n   分布宽度不可大于坡面线长度，否则计\n算结果将错误。\n"; break;
    case 4:
    case 5: tip += "    此值为边坡纵向单位宽度内的荷载值。\n对于在边坡纵向并非连续分布的荷载，请用\n户根据实际情况折算到单位宽度内。\n"; break;
    case 6: tip += "    角度起始于x轴，逆时针方向为正。\n"; break;
    default: return "";
  }
  return tip + kVehicleTail;
}

CString CTabHuaMian::GetHangLieTiShi(int hang, int lie) {
  const CSlipcalData& d = *m_pData;
  if (hang < 1 || hang > std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments)) return "";
  // The second-strength layout has the non-linear column after the choice of values.
  const bool ten = d.UseZuHeQiangDu();
  // The limit follows the layout built in ReSetCellData: column 6 is the non-linear choice among
  // ten columns but the cohesion among seven.
  if (lie < 1 || lie > (ten ? 10 : 7)) return "无定义";
  if (lie == 4) return "注意：\n    本软件通过矢高来定义滑动面是直线\n还是圆弧，当矢高为0时代表直线，否则\n代表圆弧。\n";
  if (lie == 5) return "注意：\n    通过此参数选择滑动面上的参数的取法。\n可以取滑动面上的统一值，也可取所穿过土层\n的值。\n";
  if (ten && lie == 6) return "这是滑动面上的非线性指标值。\n";
  if (lie >= 6) return "这是滑动面上的统一参数值。\n";
  return "";
}

int CTabHuaMian::ReSetCellData() {
  CSlipcalData& d = *m_pData;
  const bool zuHe = d.UseZuHeQiangDu();
  ClearEasyTable();
  int seven[] = {0, 32, 56, 56, 66, 56, 56, 56, -1};
  int ten[] = {0, 32, 56, 56, 56, 66, 56, 56, 56, 56, 56, -1};
  const char* const t7[] = {"折线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "矢高\n(m)", "参数取值", "粘聚力\n(kPa)", "内摩擦\n角(度)"};
  const char* const t10[] = {"折线\n序号", "水平投影\n长(m)", "竖向投影\n长(m)", "矢高\n(m)", "参数取值",
                             "非线性\n指标", "粘聚力\n(kPa)", "内摩擦\n角(度)", "粘聚力1\n(kPa)", "内摩擦\n角1(度)"};
  int* pos = zuHe ? ten : seven;
  LieWid2LiePos(pos);
  IniEasyTable(4, 0, pos, zuHe ? ETTitles(t10) : ETTitles(t7));
  SetTitleHeight(35);
  const bool inUse = d.m_nMuBiao == 1 || (d.m_nHuaMian == 2 && d.m_nZheXianMuBiao == 0);
  SetTableState(inUse ? 1 : 2);
  AddReact(5, WM_INPUT_REDRAW, 0);
  // In this mode AfterDataChange derives the last segment's vertical projection, so that cell is
  // plain text, and the cells it depends on refill the grid to show the new value.
  const bool fixedEnd = d.m_nMuBiao == 0 && d.m_nHuaMian == 2;
  // With fixedEnd set, the strength columns close under target 1 or while the local search is on.
  const bool strength = !fixedEnd || (d.m_nZheXianMuBiao != 1 && !d.m_ZheXianSouSuo.m_bJuBuSouSuo);
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments);
  const int off = zuHe ? 1 : 0;
  for (int i = 0; i < n; ++i) {
    CWDHuaMianXianDuan& s = d.m_HuaMianXian[i];
    const int row = i + 1;
    AddText(row, 1, "%d", row);
    CETCell* dx = AddFloat(row, 2, &s.m_fDx, "%.3f");
    dx->SetLimit(0.0f, 10000000.0f);
    if (fixedEnd) dx->AddReact(4);
    if (fixedEnd && i == n - 1) AddText(row, 3, "%.3f", s.m_fDy);
    else if (fixedEnd) AddFloat(row, 3, &s.m_fDy, "%.3f")->AddReact(4);
    else AddFloat(row, 3, &s.m_fDy, "%.3f");
    if (fixedEnd) AddText(row, 4, "---");
    else AddFloat(row, 4, &s.m_fShiGao, "%.3f")->SetLimit(0.0f, 10000000.0f);
    if (strength) AddInt(row, 5, &s.m_bQiangDu, 2, G_strCanShuQuZhi)->AddReact(4);
    else AddText(row, 5, "---");
    if (zuHe) {
      if (strength && s.m_bQiangDu) AddInt(row, 6, &s.m_bZuHeQiangDu, 2, kZuHeTexts)->AddReact(4);
      else AddText(row, 6, "---");
    }
    // The strength a back analysis solves for is not entered.
    const bool solved = d.m_nMuBiao == 1 && d.m_nShengYuMuBiao == 2 && row == d.m_nKeDongBian;
    // The segment must use its own surface values; the solved test then closes one of the pair. On
    // the movable edge with m_bGaiBianC at 1 the cohesion shows --- and the friction angle stays
    // editable.
    const bool own = strength && s.m_bQiangDu;
    if (own && !(solved && d.m_bGaiBianC == 1)) AddFloat(row, 6 + off, &s.m_fC, "%.3f")->SetLimit(0.0f, 10000000.0f);
    else AddText(row, 6 + off, "---");
    if (own && !(solved && d.m_bGaiBianC == 0)) AddFloat(row, 7 + off, &s.m_fFai, "%.3f")->SetLimit(0.0f, 10000000.0f);
    else AddText(row, 7 + off, "---");
    if (zuHe) {
      if (own && s.m_bZuHeQiangDu) {
        AddFloat(row, 9, &s.m_fC1, "%.3f")->SetLimit(0.0f, 10000000.0f);
        AddFloat(row, 10, &s.m_fFai1, "%.3f")->SetLimit(0.0f, 10000000.0f);
      } else {
        AddText(row, 9, "---");
        AddText(row, 10, "---");
      }
    }
  }
  SetHangNum(n);
  return 1;
}

void CTabHuaMian::AfterDataChange(int hang, int) {
  CSlipcalData& d = *m_pData;
  const int n = std::clamp(d.m_nHuaMianXianShu, 0, CSlipcalData::kMaxSegments);
  // Runs before the return below, so the edited segment's rise is clamped for other purposes and
  // shapes as well.
  if (hang >= 1 && hang <= n) d.m_HuaMianXian[hang - 1].ClampShiGao();
  if (!(d.m_nMuBiao == 0 && d.m_nHuaMian == 2) || n == 0) return;
  float x = d.m_fHuaMianX0, y = d.m_fHuaMianY0;
  for (int i = 0; i < n; ++i) {
    x += d.m_HuaMianXian[i].m_fDx;
    y += d.m_HuaMianXian[i].m_fDy;
  }
  CWDHuaMianXianDuan& last = d.m_HuaMianXian[n - 1];
  // y includes the last segment, so y - last.m_fDy is the height where that segment starts. With
  // projections 2, 3 and 1 from height 0 and Get_XsY giving 7 at the end, the last becomes 7 - (6
  // - 1) = 2 and the surface ends at 7.
  last.m_fDy = d.Get_XsY(x, 0) - (y - last.m_fDy);
}
