// The input grids of the anti-slide pile and wall dialogs.
#include "dialogs/KhzTables.h"

#include <algorithm>
#include <cmath>

#include "dialogs/HuaPoTables.h"

using namespace khz_tables;

namespace {

constexpr double kDegree = 3.14159265358979 / 180.0;

const char* const kShapes[] = {"圆桩", "方桩"};
const char* const kSupports[] = {"自由", "铰接", "固定"};
const char* const kMethods[] = {"M法", "C法", "K法"};
const char* const kThrustShapes[] = {"矩形", "三角形", "梯形"};
const char* const kYesNo[] = {"不考虑", "考虑"};
const char* const kSites[] = {"一般地区", "浸水地区", "抗震地区", "抗震浸水地区"};
const char* const kIntensities[] = {"不考虑地震", "设计烈度6度", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
const char* const kGrounds[] = {"土质地基", "岩石地基", "坚硬岩石地基"};
const char* const kFigures[] = {"均匀分布", "倒梯形分布"};
const char* const kAnchorKinds[] = {"锚杆", "锚索"};
const char* const kBarGrades[] = {"HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF335", "HRBF400", "HRBF500"};
const char* const kBarValues[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kConcretes[] = {"C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"};
const char* const kConcreteValues[] = {"20", "25", "30", "35", "40", "45", "50", "55", "60"};
const char* const kAnchorCounts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

CETCell* Fixed(CETCell* c) {
  if (c) c->SetState(ETCELL_STATE_READONLY);
  return c;
}

CETCell* Limited(CETCell* c, float low, float high) {
  c->SetLimit(low, high);
  return c;
}


}  // namespace

void SyncSupports(CKHZ_PinwallZhuang& pile) {
  for (int i = 0; i < CKHZ_PinwallZhuang::kMaxMaoGan; ++i) {
    pile.m_ZhiCheng[i].m_fJianJu = pile.m_MaoGan[i].m_fShuJianJu;
    pile.m_ZhiCheng[i].m_fGangDu = pile.m_MaoGan[i].m_fShuiPingGangDu;
    pile.m_ZhiCheng[i].m_fYuJiaLi = pile.m_MaoGan[i].m_fYuJiaLi;
  }
}

// ---- the family ------------------------------------------------------------------------------

CString CKhzTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

int CKhzTable::RowOf(const char* caption) {
  for (int r = 1; r <= m_nRow; ++r)
    if (Text(r, 1) == caption) return r;
  return 0;
}

void CKhzTable::AfterDataChange(int hang, int) { Notify(CodeOf(hang)); }

bool CKhzTable::BeginForm() {
  ClearEasyTable();
  m_nRow = 0;
  m_codes.clear();
  if (!m_pData) return false;
  m_form = {0, m_nCaptionWidth, m_nCaptionWidth + m_nValueWidth, -1};
  IniEasyTable(0, 0, m_form.data(), nullptr);
  return true;
}

CETCell* CKhzTable::Float(const char* caption, float* v, float low, float high, const char* fmt) {
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return Limited(AddFloat(m_nRow, 2, v, fmt), low, high);
}

CETCell* CKhzTable::Int(const char* caption, int* v, int low, int high) {
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return Limited(AddInt(m_nRow, 2, v), float(low), float(high));
}

CETCell* CKhzTable::Choice(const char* caption, int* v, const char* const* texts, int n) {
  AddText(++m_nRow, 1, "%s", caption);
  m_codes.push_back(-1);
  return AddInt(m_nRow, 2, v, n, texts);
}

void CKhzTable::EndForm() {
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(m_nRow);
}

void CKhzTable::Notify(int code) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (code >= 0) parent->SendMessage(pinwall_tables::kTableUpdate, WPARAM(code), 0);
  parent->SendMessage(pinwall_tables::kSketchUpdate, 0, 0);
}

// ---- slope line ------------------------------------------------------------------------------

int CPoXianCanShuTableWnd::ReSetCellData() {
  if (!BeginForm()) return 1;
  CDTQ_Base& m = *m_pData;
  Int("坡面线段数", &m.m_nPoXianNum, 1, CDTQ_Base::kMaxPoXian)->SetTiShi("线段数，取值范围1-100。");
  Marks(kRowsChanged);
  Float("坡面起始距离(m)", &m.m_fPoQiShiJuLi, 0, 1000);
  Float("地面横坡角度(度)", &m.m_fHengPoJiao, 0, 89);
  Float("填土对横坡面的摩擦角(度)", &m.m_fHengPo_Fai, 0, 89);
  Float("墙顶标高(m)", &m.m_fQiangDingBiaoGao, -10000, 10000);
  // Water levels matter only on a submerged site.
  CETCell* back = Float("挡墙内侧常年水位标高(m)", &m.m_fShuiWei_Nei, -10000, 10000);
  CETCell* front = Float("挡墙外侧常年水位标高(m)", &m.m_fShuiWei_Wai, -10000, 10000);
  if (!m.IsJinShui()) Fixed(back), Fixed(front);
  Float("挡墙分段长度(m)", &m.m_fFenDuanChang, 0.1f, 1000);
  EndForm();
  return 1;
}

int CPoXianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CDTQ_Base& m = *m_pData;
  static const int kCols[] = {0, 40, 120, 200, 270, 340, 440, -1};
  static const char* const kTitles[] = {"序号", "水平投影长(m)", "竖向投影长(m)", "长度(m)", "倾角(度)", "换算土柱数"};
  IniEasyTable(0, 0, kCols, kTitles);
  const int n = std::clamp(m.m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian);
  m_length.assign(size_t(n), 0.0f);
  m_angle.assign(size_t(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    CPoMianXianDuan& s = m.m_PoXian[i];
    AddText(i + 1, kNo, "%d", i + 1);
    Limited(AddFloat(i + 1, kDx, &s.m_fDx), 0, 10000);
    Limited(AddFloat(i + 1, kDy, &s.m_fDy), -10000, 10000);
    m_length[size_t(i)] = float(std::hypot(double(s.m_fDx), double(s.m_fDy)));
    m_angle[size_t(i)] = float(std::atan2(double(s.m_fDy), double(s.m_fDx)) / kDegree);
    Fixed(AddFloat(i + 1, kLength, &m_length[size_t(i)]));
    Fixed(AddFloat(i + 1, kAngle, &m_angle[size_t(i)], "%.2f"));
    Limited(AddInt(i + 1, kColumns, &s.m_nTuZhuNum), 0, float(CPoMianXianDuan::kMaxTuZhu));
  }
  AddReact(ETCELL_REACT_RESETCELL);
  SetHangNum(n);
  return 1;
}

void CPoXianTableWnd::AfterDataChange(int, int) { Notify(-1); }

// ---- thrust ----------------------------------------------------------------------------------

int CTuiLiTableWnd::ReSetCellData() {
  if (!BeginForm()) return 1;
  if (auto* w = dynamic_cast<CKHZ_QiTiWall*>(m_pData)) {
    Float("剩余下滑力(kN/m)", &w->m_fTuiLi, 0, 1e6f);
    Float("推力与水平面夹角(度)", &w->m_fTuiLiJiao, -89, 89);
    Float("推力作用点距离墙顶的距离(m)", &w->m_fTuiLiH, 0, 1000);
  } else if (auto* p = dynamic_cast<CKHZ_ZhuangBan*>(m_pData)) {
    Choice("推力分布类型", &p->m_nTuiLiFenBu, kThrustShapes, 3);
    Marks(kRowsChanged);
    Float("墙后剩余下滑力水平分力(kN/m)", &p->m_fTuiLi, 0, 1e6f);
    CETCell* q = Float("梯形荷载q1/q2(0-2.0)", &p->m_fQ1Q2, 0, 2);
    if (p->m_nTuiLiFenBu != 2) Fixed(q);
  }
  EndForm();
  return 1;
}

int CZhuangTuiLiTableWnd::ReSetCellData() {
  auto* p = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!p || !BeginForm()) return 1;
  Choice("推力分布类型", &p->m_nTuiLiFenBu, kThrustShapes, 3);
  Marks(kRowsChanged);
  Float("桩后剩余下滑力水平分力(kN/m)", &p->m_fTuiLi, 0, 1e6f);
  Float("桩前剩余抗滑力水平分力(kN/m)", &p->m_fQianKangLi, 0, 1e6f);
  CETCell* q = Float("梯形荷载q1/q2(0-2.0)", &p->m_fQ1Q2, 0, 2);
  if (p->m_nTuiLiFenBu != 2) Fixed(q);
  Choice("桩前覆土的被动土压力", &p->m_nFuTuBeiDong, kYesNo, 2);
  Marks(kRowsChanged);
  CETCell* cover[] = {Float("覆土重度(kN/m3)", &p->m_fFuTuGama, 1, 100), Float("覆土浮重度(kN/m3)", &p->m_fFuTuGamaF, 0, 100),
                      Float("覆土内摩擦角(度)", &p->m_fFuTuFai, 0, 89), Float("覆土粘聚力(kPa)", &p->m_fFuTuC, 0, 10000),
                      Float("覆土被动土压力调整系数", &p->m_fFuTuXiShu, 0, 10)};
  if (!p->m_nFuTuBeiDong)
    for (CETCell* c : cover) Fixed(c);
  EndForm();
  return 1;
}

// ---- physical and seismic parameters ----------------------------------------------------------

int CWuLiCanShuTableWnd::ReSetCellData() {
  if (!BeginForm()) return 1;
  CDTQ_Base& m = *m_pData;
  Choice("场地环境", &m.m_nHuanJing, kSites, 4);
  Float("墙后填土内摩擦角(度)", &m.m_fTianTu_Fai, 0, 89);
  Float("墙背与墙后填土摩擦角(度)", &m.m_fQiangBei_Delta, 0, 89);
  // The pile's anchors are bonded in the fill: the reference table sits behind a button.
  if (auto* p = dynamic_cast<CKHZ_ZhuangBase*>(m_pData)) {
    Float("横坡以上土摩阻力(kPa)", &p->m_fMoZuLi_Shang, 0, 100000)->SetButton(1, kBondButton);
    Float("横坡以下土摩阻力(kPa)", &p->m_fMoZuLi_Xia, 0, 100000)->SetButton(1, kBondButton);
  }
  Float("墙后填土重度(kN/m3)", &m.m_fTianTu_Gama, 1, 100);
  CETCell* buoyant = Float("墙后填土浮重度(kN/m3)", &m.m_fTianTu_GamaF, 0, 100);
  if (!m.IsJinShui()) Fixed(buoyant);
  CETCell* intensity = Choice("地震烈度", &m.m_nLieDu, kIntensities, 5);
  if (!m.IsDiZhen()) Fixed(intensity);
  CETCell* water[] = {Float("墙前地震动水压力系数", &m.m_fDongShui_Mian, 0, 10),
                      Float("墙后地震动水压力系数", &m.m_fDongShui_Bei, 0, 10)};
  if (!(m.IsDiZhen() && m.IsJinShui()))
    for (CETCell* c : water) Fixed(c);
  // A pile stands in its embedded soil, not on a foundation.
  if (!dynamic_cast<CKHZ_ZhuangBase*>(m_pData) && !dynamic_cast<CKHZ_ZhuangBan*>(m_pData)) {
    Float("地基土重度(kN/m3)", &m.m_fDiJi_Gama, 1, 100);
    Float("地基土容许承载力(kPa)", &m.m_fChengZaiLi, 1, 100000);
    Float("基底摩擦系数", &m.m_fJiDiMoCa, 0, 5);
    CETCell* uplift = Float("地基浮力系数", &m.m_fFuLiXiShu, 0, 1);
    if (!m.IsJinShui()) Fixed(uplift);
    Choice("地基土类型", &m.m_nDiJiTuLeiXing, kGrounds, 3);
  }
  EndForm();
  return 1;
}

int CDiZhenCanShuTableWnd::ReSetCellData() {
  if (!BeginForm()) return 1;
  CDTQ_Base& m = *m_pData;
  m.m_DiZhen.SetD(m.m_nLieDu);
  Choice("地震烈度", &m.m_nLieDu, kIntensities, 5);
  Float("重要性修正系数", &m.m_DiZhen.m_fZhongYao, 0, 10);
  Float("综合影响系数", &m.m_DiZhen.m_fCz, 0, 10);
  Float("水平地震系数", &m.m_DiZhen.m_fKh[std::clamp(m.m_DiZhen.m_nD, 0, 3)], 0, 1);
  Choice("地震作用沿墙高分布", &m.m_DiZhen.m_nFenBu, kFigures, 2);
  CETCell* a = Float("分布系数a", &m.m_DiZhen.m_fFenBuA, 0, 10);
  CETCell* b = Float("分布系数b", &m.m_DiZhen.m_fFenBuB, 0, 10);
  if (m.m_DiZhen.m_nFenBu != 1) Fixed(a), Fixed(b);
  EndForm();
  return 1;
}

int CQiTiCaiLiaoTableWnd::ReSetCellData() {
  CKHZ_QiTiWall* w = m_pWall ? m_pWall : dynamic_cast<CKHZ_QiTiWall*>(m_pData);
  if (!w || !BeginForm()) return 1;
  Float("圬工砌体容重(kN/m3)", &w->m_fGama, 1, 100);
  Float("圬工之间摩擦系数", &w->m_fMoCa_WuGong, 0, 5);
  Float("地基土摩擦系数", &w->m_fMoCa_DiJi, 0, 5);
  Float("墙身砌体容许压应力(kPa)", &w->m_fYaYingLi, 1, 1e6f);
  Float("墙身砌体容许剪应力(kPa)", &w->m_fJianYingLi, 1, 1e6f);
  Float("墙身砌体容许拉应力(kPa)", &w->m_fLaYingLi, 1, 1e6f);
  Float("墙身砌体容许弯曲拉应力(kPa)", &w->m_fWanLaYingLi, 1, 1e6f);
  EndForm();
  return 1;
}

int CZhuangPeiJinTableWnd::ReSetCellData() {
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  if ((!m_pPile && !m_pPlate) || !BeginForm()) return 1;
  // The two pile types keep the same fields under the same names.
  auto rows = [this](auto& p) {
    AddText(++m_nRow, 1, "桩混凝土强度等级");
    m_codes.push_back(-1);
    AddInt(m_nRow, 2, &p.m_nZhuangHNT, 9, kConcretes, nullptr, kConcreteValues);
    AddText(++m_nRow, 1, "桩纵筋级别");
    m_codes.push_back(-1);
    AddInt(m_nRow, 2, &p.m_nZhuangZongJin, 8, kBarGrades, nullptr, kBarValues);
    AddText(++m_nRow, 1, "桩箍筋级别");
    m_codes.push_back(-1);
    AddInt(m_nRow, 2, &p.m_nZhuangGuJin, 8, kBarGrades, nullptr, kBarValues);
    Float("桩箍筋间距(mm)", &p.m_fGuJinJianJu, 50, 1000, "%.0f");
    Float("桩纵筋合力点到外皮距离(mm)", &p.m_fZhuangBaoHu, 10, 500, "%.0f");
    // Only a round pile may have its bars gathered on the tension side.
    static const char* const kLayouts[] = {"纵筋非均匀配筋", "纵筋均匀配筋"};
    CETCell* layout = Choice("桩配筋形式", &p.m_nJunYun, kLayouts, 2);
    Marks(kRowsChanged);
    CETCell* angle = Float("桩拉区纵筋配筋范围(度)", &p.m_fLaQuJiao, 10, 180);
    CETCell* ratio = Float("桩压区,拉区纵筋比", &p.m_fYaLaBi, 0, 1);
    if (p.m_nJieMian != 0) Fixed(layout);
    if (p.m_nJieMian != 0 || p.m_nJunYun) Fixed(angle), Fixed(ratio);
  };
  if (m_pPile) rows(*m_pPile);
  if (m_pPlate) {
    rows(*m_pPlate);
    AddText(++m_nRow, 1, "板混凝土强度等级");
    m_codes.push_back(-1);
    AddInt(m_nRow, 2, &m_pPlate->m_nBanHNT, 9, kConcretes, nullptr, kConcreteValues);
    AddText(++m_nRow, 1, "板纵筋级别");
    m_codes.push_back(-1);
    AddInt(m_nRow, 2, &m_pPlate->m_nBanZongJin, 8, kBarGrades, nullptr, kBarValues);
    Float("板纵筋合力点到外皮距离(mm)", &m_pPlate->m_fBanBaoHu, 10, 500, "%.0f");
  }
  EndForm();
  return 1;
}

// ---- the anti-slide pile ---------------------------------------------------------------------

namespace {

// Section rows of both pile types: the shape decides which sizes are asked.
template <class P>
void SectionRows(P& p, CETCell* width, CETCell* height, CETCell* diameter) {
  if (p.m_nJieMian == 1) Fixed(diameter);
  else Fixed(width), Fixed(height);
}

}  // namespace

int CZhuangShenTableWnd::ReSetCellData() {
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile || !BeginForm()) return 1;
  CKHZ_PinwallZhuang& p = *m_pPile;
  Float("桩总长(m)", &p.m_fL, 0.1f, 200);
  Float("嵌入段长度(m)", &p.m_fQianRu, 0.1f, 200);
  Choice("截面形状", &p.m_nJieMian, kShapes, 2);
  Marks(kRowsChanged);
  CETCell* w = Float("桩宽(m)", &p.m_fZhuangKuan, 0.1f, 20);
  CETCell* h = Float("桩高(m)", &p.m_fZhuangGao, 0.1f, 20);
  CETCell* d = Float("桩径(m)", &p.m_fZhuangJing, 0.1f, 20);
  SectionRows(p, w, h, d);
  Float("桩中心距(m)", &p.m_fJianJu, 0.1f, 100);
  Int("嵌入段土层数(<=20)", &p.m_nTuCengNum, 1, CKHZ_PinwallZhuang::kMaxCeng);
  Marks(kDependentChanged);
  Choice("桩底支承条件", &p.m_nZhuangDi, kSupports, 3);
  Choice("计算方法", &p.m_nFangFa, kMethods, 3);
  Marks(kDependentChanged);
  CETCell* a = Float("初始弹性系数A(MN/m3)", &p.m_fA, 0, 1e5f);
  CETCell* a1 = Float("初始弹性系数A1(MN/m3)", &p.m_fA1, 0, 1e5f);
  if (p.m_nFangFa == 2) Fixed(a), Fixed(a1);
  Float("桩前滑动土层厚(m)", &p.m_fHuaTuHou, 0, 200);
  Float("桩顶锚索水平刚度(MN/m)", &p.m_fMaoSuoK, 0, 1e6f);
  EndForm();
  return 1;
}

int CZhuangTuCengTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  if (!m_pPile && !m_pPlate) return 1;
  const int method = std::clamp(m_pPile ? m_pPile->m_nFangFa : m_pPlate->m_nFangFa, 0, 2);
  static const char* const kCoef[] = {"M(MN/m4)", "C(MN/m3.5)", "K(MN/m3)"};
  const int n = std::clamp(m_pPile ? m_pPile->m_nTuCengNum : m_pPlate->m_nTuCengNum, 0, CKHZ_PinwallZhuang::kMaxCeng);
  if (m_pPile) {
    static const int kCols[] = {0, 36, 100, 170, 240, 310, 380, 470, -1};
    const char* titles[] = {"层号", "厚度(m)", "重度(kN/m3)", "内摩擦角(度)", "土摩阻力(kPa)", kCoef[method], "被动土压力调整系数"};
    IniEasyTable(0, 0, kCols, titles);
    CKHZ_PinwallZhuang& p = *m_pPile;
    float* coef[] = {p.m_fM, p.m_fC, p.m_fK};
    for (int i = 0; i < n; ++i) {
      AddText(i + 1, 1, "%d", i + 1);
      Limited(AddFloat(i + 1, 2, &p.m_fTuCengHou[i]), 0.01f, 200);
      Limited(AddFloat(i + 1, 3, &p.m_fTuCengGama[i]), 1, 100);
      Limited(AddFloat(i + 1, 4, &p.m_fFai[i]), 0, 89);
      Limited(AddFloat(i + 1, 5, &p.m_fMoZuLi[i]), 0, 100000);
      Limited(AddFloat(i + 1, 6, &coef[method][i]), 0, 1e6f);
      Limited(AddFloat(i + 1, 7, &p.m_fBeiDongXiShu[i]), 0, 10);
    }
  } else {
    static const int kCols[] = {0, 40, 130, 230, 340, -1};
    const char* titles[] = {"层号", "厚度(m)", "重度(kN/m3)", kCoef[method]};
    IniEasyTable(0, 0, kCols, titles);
    CKHZ_ZhuangBan& p = *m_pPlate;
    float* coef[] = {p.m_fM, p.m_fC, p.m_fK};
    for (int i = 0; i < n; ++i) {
      AddText(i + 1, 1, "%d", i + 1);
      Limited(AddFloat(i + 1, 2, &p.m_fTuCengHou[i]), 0.01f, 200);
      Limited(AddFloat(i + 1, 3, &p.m_fTuCengGama[i]), 1, 100);
      Limited(AddFloat(i + 1, 4, &coef[method][i]), 0, 1e6f);
    }
  }
  SetHangNum(n);
  return 1;
}

void CMaoGanTableWnd::AfterDataChange(int, int) {
  // The supports follow the rows at once, so the sketch and the run see the anchors as typed.
  if (m_pPile) SyncSupports(*m_pPile);
  Notify(-1);
}

int CMaoGanShuTableWnd::ReSetCellData() {
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile || !BeginForm()) return 1;
  // A count the list lacks (up to 15 can be stored) is shown as it stands, not changed.
  if (m_pPile->m_nMaoGanNum <= 9) Choice("锚杆(索)道数", &m_pPile->m_nMaoGanNum, kAnchorCounts, 10);
  else Int("锚杆(索)道数", &m_pPile->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan);
  Marks(kRowsChanged);
  EndForm();
  return 1;
}

int CMaoGanTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pPile) m_pPile = dynamic_cast<CKHZ_PinwallZhuang*>(m_pData);
  if (!m_pPile) return 1;
  static const int kCols[] = {0, 40, 100, 170, 230, 300, 370, 440, 510, -1};
  static const char* const kTitles[] = {"锚杆号", "锚杆类型", "竖向间距(m)", "入射角(度)", "锚固体直径(mm)",
                                        "水平预加力(kN)", "水平刚度(MN/m)", "筋浆强度fb(kPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  const int n = std::clamp(m_pPile->m_nMaoGanNum, 0, CKHZ_PinwallZhuang::kMaxMaoGan);
  for (int i = 0; i < n; ++i) {
    pilex::CJP_MaoGanItem& a = m_pPile->m_MaoGan[i];
    AddText(i + 1, kNo, "%d", i + 1);
    AddInt(i + 1, kKind, &a.m_nLeiXing, 2, kAnchorKinds);
    Limited(AddFloat(i + 1, kSpacing, &a.m_fShuJianJu), 0.01f, 200);
    Limited(AddFloat(i + 1, kAngle, &a.m_fJiaoDu, "%.2f"), 0, 89);
    Limited(AddInt(i + 1, kDiameter, &a.m_nMaoGuZhiJing), 10, 5000);
    Limited(AddFloat(i + 1, kPreForce, &a.m_fYuJiaLi, "%.2f"), 0, 1e6f);
    Limited(AddFloat(i + 1, kStiffness, &a.m_fShuiPingGangDu), 0, 1e6f);
    Limited(AddFloat(i + 1, kFb, &a.m_fFb, "%.2f"), 0, 1e6f);
  }
  SetHangNum(n);
  return 1;
}

// ---- the masonry walls -----------------------------------------------------------------------

int CQiangShenTableWnd::ReSetCellData() {
  if (!m_pGravity) m_pGravity = dynamic_cast<CKHZ_ZhongLi*>(m_pData);
  if (!m_pAnchored) m_pAnchored = dynamic_cast<CKHZ_YuYingLi*>(m_pData);
  CKHZ_QiTiWall* w = m_pGravity ? static_cast<CKHZ_QiTiWall*>(m_pGravity) : m_pAnchored;
  if (!w || !BeginForm()) return 1;
  Float("墙身高(m)", &w->m_fH, 0.1f, 100);
  // A design finds the top width; the engineer gives the one it starts from.
  Float(w->m_nJiSuanMuBiao == 1 ? "墙顶宽初值(m)" : "墙顶宽(m)", &w->m_fDingKuan, 0.1f, 100);
  Float("面坡倾斜坡度(1:m)", &w->m_fMianPo, 0, 10);
  Float("背坡倾斜坡度(1:m)", &w->m_fBeiPo, -10, 10);
  static const char* const kSteps[] = {"不设", "设"};
  Choice("扩展墙趾台阶", &w->m_nTaiJie, kSteps, 2);
  Marks(kRowsChanged);
  CETCell* steps[] = {Float("墙趾台阶b1(m)", &w->m_fB1, 0, 100), Float("墙趾台阶h1(m)", &w->m_fH1, 0, 100),
                      Float("墙趾台阶b2(m)", &w->m_fB2, 0, 100), Float("墙趾台阶h2(m)", &w->m_fH2, 0, 100)};
  static const char* const kSame[] = {"不相同", "相同"};
  CETCell* same = Choice("台阶面坡与墙面坡坡度", &w->m_nTaiJieTongPo, kSame, 2);
  Marks(kRowsChanged);
  CETCell* slope = Float("台阶面坡坡度(1:m)", &w->m_fTaiJiePo, 0, 10);
  if (w->m_nTaiJie != 1) {
    for (CETCell* c : steps) Fixed(c);
    Fixed(same);
  }
  if (w->m_nTaiJie != 1 || w->m_nTaiJieTongPo) Fixed(slope);
  if (m_pGravity) {
    Choice("防滑凸榫", &m_pGravity->m_nTuSun, kSteps, 2);
    Marks(kRowsChanged);
    // A key replaces the inclined base.
    CETCell* base = Float("墙底倾斜坡率(m:1)", &w->m_fDiPo, 0, 1);
    CETCell* key[] = {Float("防滑凸榫尺寸BT1(m)", &m_pGravity->m_fBT1, 0, 100),
                      Float("防滑凸榫尺寸BT(m)", &m_pGravity->m_fBT, 0, 100),
                      Float("防滑凸榫尺寸HT(m)", &m_pGravity->m_fHT, 0, 100)};
    if (m_pGravity->m_nTuSun == 1) Fixed(base);
    else
      for (CETCell* c : key) Fixed(c);
  } else {
    Float("墙底倾斜坡率(m:1)", &w->m_fDiPo, 0, 1);
    Float("锚杆间距(m)", &m_pAnchored->m_fMaoGanJianJu, 0.1f, 100);
    Float("锚杆有效预拉力(kN)", &m_pAnchored->m_fYuLaLi, 0, 1e6f);
    Float("锚杆锚固段长度(m)", &m_pAnchored->m_fMaoGuL, 0.1f, 100);
    Float("锚杆定位距离(m)", &m_pAnchored->m_fMaoGanDingWei, 0, 100);
  }
  EndForm();
  return 1;
}

// ---- the pile-plate wall ---------------------------------------------------------------------

int CZhuangBanZhuangShenTableWnd::ReSetCellData() {
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  if (!m_pPlate || !BeginForm()) return 1;
  CKHZ_ZhuangBan& p = *m_pPlate;
  Float("桩总长(m)", &p.m_fL, 0.1f, 200);
  Float("嵌入深度(m)", &p.m_fQianRu, 0.1f, 200);
  Choice("截面形状", &p.m_nJieMian, kShapes, 2);
  Marks(kRowsChanged);
  CETCell* w = Float("桩宽(m)", &p.m_fZhuangKuan, 0.1f, 20);
  CETCell* h = Float("桩高(m)", &p.m_fZhuangGao, 0.1f, 20);
  CETCell* d = Float("桩径(m)", &p.m_fZhuangJing, 0.1f, 20);
  SectionRows(p, w, h, d);
  Float("桩间距(m)", &p.m_fJianJu, 0.1f, 100);
  Int("挡土板的类型数(<=5)", &p.m_nBanNum, 1, CKHZ_ZhuangBan::kMaxBan);
  Marks(kRowsChanged);
  Int("嵌入段土层数(<=20)", &p.m_nTuCengNum, 1, CKHZ_ZhuangBan::kMaxCeng);
  Marks(kDependentChanged);
  Choice("桩底支承条件", &p.m_nZhuangDi, kSupports, 3);
  Choice("计算方法", &p.m_nFangFa, kMethods, 3);
  Marks(kRowsChanged);
  CETCell* a = Float("初始弹性系数A(MN/m3)", &p.m_fA, 0, 1e5f);
  CETCell* a1 = Float("初始弹性系数A1(MN/m3)", &p.m_fA1, 0, 1e5f);
  if (p.m_nFangFa == 2) Fixed(a), Fixed(a1);
  Float("桩顶锚索水平刚度(MN/m)", &p.m_fMaoSuoK, 0, 1e6f);
  EndForm();
  return 1;
}

int CBanLeiXingTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pPlate) m_pPlate = dynamic_cast<CKHZ_ZhuangBan*>(m_pData);
  if (!m_pPlate) return 1;
  static const int kCols[] = {0, 50, 120, 190, 260, -1};
  static const char* const kTitles[] = {"板类型号", "板厚(m)", "板宽(m)", "板块数"};
  IniEasyTable(0, 0, kCols, kTitles);
  const int n = std::clamp(m_pPlate->m_nBanNum, 0, CKHZ_ZhuangBan::kMaxBan);
  for (int i = 0; i < n; ++i) {
    AddText(i + 1, 1, "%d", i + 1);
    Limited(AddFloat(i + 1, 2, &m_pPlate->m_fBanHou[i]), 0.01f, 10);
    Limited(AddFloat(i + 1, 3, &m_pPlate->m_fBanKuan[i]), 0.01f, 10);
    Limited(AddInt(i + 1, 4, &m_pPlate->m_nBanShu[i]), 0, 1000);
  }
  SetHangNum(n);
  return 1;
}
