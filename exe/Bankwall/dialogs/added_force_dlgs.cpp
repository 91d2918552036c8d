// The custom-loads dialog and the passive and seepage pressure dialogs.
#include <algorithm>
#include <cmath>

#include "dialogs/AddedForceDlgs.h"
#include "drawkit3d/geometry.h"
#include "mfc/msgbox.h"
#include "murus/tuyali.h"

namespace {

const char kPassiveName[] = "墙前被动土压力";
const char kDynamicName[] = "墙后动水压力";
const char kPointHint[] = "    坐标原点为墙的左上角点，\nx轴向右为正，y轴向上为正。\n";
constexpr float kDeg = 57.2957763671875f;

CETCell* Real(CEasyTableWnd& g, int r, int c, float* v, float low, float high, const char* hint = nullptr) {
  CETCell* cell = g.AddFloat(r, c, v, "%.3f");
  cell->SetLimit(low, high);
  if (hint) cell->SetTiShi(hint);
  return cell;
}

int Count(const CJPDTQ_Base& m) { return std::clamp(m.m_nWaiLiNum, 0, 5); }

// Appends a force to the wall's custom loads; the new record keeps what it held otherwise.
CDTQ_WaiLi& Append(CJPDTQ_Base& m, const CDTQ_WaiLi& f, const char* name) {
  CDTQ_WaiLi& r = m.m_WaiLi[Count(m)];
  m.m_nWaiLiNum = Count(m) + 1;
  r.m_fX = f.m_fX, r.m_fY = f.m_fY, r.m_fP = f.m_fP, r.m_fJiao = f.m_fJiao;
  r.m_strName[0] = name;
  return r;
}

// The x of the wall back at depth d below its top back corner (x1).
float BackX(CJPDTQ_Base& m, float x1, float d) {
  if (auto* c = dynamic_cast<CJPDTQ_XuanBi_Base*>(&m)) {
    if (m.m_nType == 6 || d <= 0.00001f) return x1;
    const float hb = c->m_fH - c->m_fDH1;
    return x1 + c->GetQiangBeiN1() * (d >= hb - 0.00001f ? hb : d);
  }
  return x1 + m.Get_X0Po(d);
}

}  // namespace

// ---- grids ------------------------------------------------------------------------------------------------

int CCustomLoadCountTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pModel) return 1;
  int cols[] = {0, 90, 120, -1};
  LieWid2LiePos(cols);
  IniEasyTable(1, 0, cols, nullptr);
  AddUpdateReacts();
  AddText(1, 1, "自定义荷载数");
  AddInt(1, 2, &m_pModel->m_nWaiLiNum)->SetLimit(0, 5);
  SetHangNum(1);
  return 1;
}

int CCustomLoadTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pModel) return 1;
  static const char* const kTitles[] = {"序号", "作用点\nx坐标(m)", "作用点\ny坐标(m)", "荷载值\n(kN)", "作用角\n(度)", "备注"};
  int cols[] = {0, 30, 60, 60, 60, 60, 100, -1};
  LieWid2LiePos(cols);
  const int n = Count(*m_pModel);
  IniEasyTable(n, 0, cols, kTitles);
  SetTitleHeight(35);
  AddUpdateReacts();
  for (int i = 0; i < n; ++i) {
    CDTQ_WaiLi& f = m_pModel->m_WaiLi[i];
    const int r = i + 1;
    if (f.m_strName[0].IsEmpty()) f.m_strName[0] = "附加集中力";
    AddText(r, 1, "%d", r);
    Real(*this, r, 2, &f.m_fX, -10000, 10000, kPointHint);
    Real(*this, r, 3, &f.m_fY, -10000, 10000, kPointHint);
    Real(*this, r, 4, &f.m_fP, 0, 1000000);
    Real(*this, r, 5, &f.m_fJiao, 0, 360);
    AddCString(r, 6, &f.m_strName[0]);
  }
  SetHangNum(n);
  return 1;
}

int CAddedForceTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pForce) return 1;
  static const char* const kTitles[] = {"序号", "作用点\nx坐标(m)", "作用点\ny坐标(m)", "荷载值\n(kN)", "作用角\n(度)"};
  int cols[] = {0, 30, 60, 60, 60, 60, -1};
  LieWid2LiePos(cols);
  IniEasyTable(1, 0, cols, kTitles);
  SetTitleHeight(35);
  AddUpdateReacts();
  AddText(1, 1, "%d", 1);
  CETCell* cells[] = {Real(*this, 1, 2, &m_pForce->m_fX, -10000, 10000, kPointHint),
                      Real(*this, 1, 3, &m_pForce->m_fY, -10000, 10000, kPointHint),
                      Real(*this, 1, 4, &m_pForce->m_fP, 0, 1000000), Real(*this, 1, 5, &m_pForce->m_fJiao, 0, 360)};
  if (!m_nCalculated)
    for (CETCell* c : cells) c->SetState(ETCELL_STATE_DISABLE);
  SetHangNum(1);
  return 1;
}

int CPassivePressureParamTable::ReSetCellData() {
  ClearEasyTable();
  if (!m_pEp) return 1;
  const int cols[] = {0, 150, 270, -1};
  IniEasyTable(5, 0, cols, nullptr);
  AddUpdateReacts();
  const struct {
    const char* label;
    float* value;
    float high;
  } rows[] = {{"被动土压力折减系数", &m_pEp->m_fZheJian, 100}, {"墙前土高度(m)", &m_pEp->m_fH, 100},
              {"墙前土容重(kN/m^3~)", &m_pEp->m_fGama, 100}, {"墙前土粘聚力(kPa)", &m_pEp->m_fC, 100},
              {"墙前土内摩擦角(度)", &m_pEp->m_fFai, 89.9f}};
  int r = 0;
  for (const auto& row : rows) {
    AddText(++r, 1, "%s", row.label);
    Real(*this, r, 2, row.value, 0, row.high);
  }
  SetHangNum(5);
  return 1;
}

// ---- the custom loads -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCustomLoadsDlg, CDialog)
ON_BN_CLICKED(CCustomLoadsDlg::IDC_PASSIVE, OnPassive)
ON_BN_CLICKED(CCustomLoadsDlg::IDC_DYNAMIC, OnDynamic)
ON_MESSAGE(bankwall::kTableUpdate, OnRefresh)
ON_MESSAGE(bankwall::kSketchUpdate, OnChanged)
END_MESSAGE_MAP()

void CCustomLoadsDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "自定义荷载";
  l.absolute = true;
  l.size = CSize(560, 360);
  l.Place(CtlKind::Frame, IDC_COUNT, "", CRect(8, 8, 300, 36));
  l.Place(CtlKind::Frame, IDC_LIST, "", CRect(8, 44, 552, 300));
  l.Place(CtlKind::Button, IDC_PASSIVE, "加入墙前被动土压力", CRect(8, 316, 160, 344));
  l.Place(CtlKind::Button, IDC_DYNAMIC, "加入墙后动水压力", CRect(168, 316, 320, 344));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(368, 316, 456, 344));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(464, 316, 552, 344));
}

BOOL CCustomLoadsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabCount.m_pModel = m_pModel, m_tabList.m_pModel = m_pModel;
  CreateEasyTable(this, &m_tabCount, IDC_COUNT, 5);
  CreateEasyTable(this, &m_tabList, IDC_LIST, 5);
  return TRUE;
}

LRESULT CCustomLoadsDlg::OnRefresh(WPARAM, LPARAM) {
  m_tabCount.UpdateTable();
  m_tabList.UpdateTable();
  return 0;
}

LRESULT CCustomLoadsDlg::OnChanged(WPARAM, LPARAM) {
  if (CWnd* p = GetParent()) p->SendMessage(bankwall::kSketchUpdate, 0, 0);
  return 0;
}

bool CCustomLoadsDlg::Has(const char* name) const {
  for (int i = 0; i < Count(*m_pModel); ++i)
    if (m_pModel->m_WaiLi[i].m_strName[0] == name) return true;
  return false;
}

void CCustomLoadsDlg::OnPassive() {
  if (!m_pModel) return;
  if (Count(*m_pModel) >= 5) {
    AfxMessageBox("    自定义荷载个数已达到最大值(5个)，需至少去掉\n\n一个自定义荷载后，才能考虑墙前被动土压力。", MB_OK);
    return;
  }
  if (Has(kPassiveName)) {
    AfxMessageBox("    已存在墙前被动土压力。", MB_OK);
    return;
  }
  CPassivePressureDlg dlg(m_pModel, nullptr);
  if (dlg.DoModal() == IDOK) OnRefresh(0, 0), OnChanged(0, 0);
}

void CCustomLoadsDlg::OnDynamic() {
  if (!m_pModel) return;
  CJPDTQ_Base& m = *m_pModel;
  const char* refusal = nullptr;
  if (m.m_nHuanJing == 0 || m.m_nHuanJing == 2) refusal = "    非浸水挡土墙，不存在动水压力。";
  else if (murus::ShuiWei_Wai(m) > murus::ShuiWei_Nei(m)) refusal = "   墙背侧水位低于面侧水位，不存在动水压力。";
  else if (m.m_nBianPoType == JP_YANZHI) refusal = "   岩质边坡，目前程序不考虑动水压力。";
  else if (-m.Get_H_Qiang() > murus::ShuiWei_Nei(m)) refusal = "   墙背侧水位低于墙底，不存在动水压力。";
  else if (Count(m) >= 5)
    refusal = "    自定义荷载个数已达到最大值(5个)，需至少去掉\n\n一个自定义荷载后，才能考虑墙后动水压力。";
  else if (Has(kDynamicName)) refusal = "    已存在墙后动水压力。";
  if (refusal) {
    AfxMessageBox(refusal, MB_OK);
    return;
  }
  CDynamicWaterPressureDlg dlg(m_pModel, this);
  if (dlg.DoModal() == IDOK) OnRefresh(0, 0), OnChanged(0, 0);
}

// ---- passive earth pressure -------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CPassivePressureDlg, CDialog)
ON_BN_CLICKED(CPassivePressureDlg::IDC_CALC, Calculate)
END_MESSAGE_MAP()

void CPassivePressureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算墙前被动土压力";
  l.absolute = true;
  l.size = CSize(420, 300);
  l.Place(CtlKind::Frame, IDC_PARAMS, "", CRect(8, 8, 412, 140));
  l.Place(CtlKind::Frame, IDC_FORCE, "", CRect(8, 148, 412, 240));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(130, 260, 210, 288));
  l.Place(CtlKind::Button, IDOK, "应用", CRect(220, 260, 310, 288));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(320, 260, 412, 288));
}

BOOL CPassivePressureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  if (m_pModel) m_Ep.IniData(0.3f, m_pModel->m_fDiJi_Gama, m_pModel->m_fDiJi_Fai, m_pModel->m_fDiJi_C, m_pModel->m_fMaiShen);
  m_Ep.CalcuEp();
  m_tabParams.m_pModel = m_pModel, m_tabParams.m_pEp = &m_Ep;
  m_tabForce.m_pModel = m_pModel, m_tabForce.m_pForce = &m_Force;
  CreateEasyTable(this, &m_tabParams, IDC_PARAMS, 5);
  CreateEasyTable(this, &m_tabForce, IDC_FORCE, 5);
  return TRUE;
}

int CPassivePressureDlg::Calculate() {
  if (!m_pModel) return 0;
  m_tabForce.m_nCalculated = ++m_nCount;
  m_Ep.CalcuEp();
  float x[20 + CDTQ_Base::kMaxPoXian] = {}, y[20 + CDTQ_Base::kMaxPoXian] = {};
  m_pModel->GetQiangJiaoDian(x, y);
  float tx = 0, ty = 0;
  switch (m_pModel->m_nType) {
    case 5: tx = x[6], ty = y[6]; break;
    case 6: tx = x[5], ty = y[5]; break;
    case 1: tx = std::min(x[6], x[0]), ty = y[6]; break;
    case 2: tx = std::min(x[8], x[0]), ty = y[8]; break;
    default: break;
  }
  m_Force.m_fX = tx;
  m_Force.m_fY = ty + m_Ep.m_fY;
  m_Force.m_fP = m_Ep.m_fEp * m_Ep.m_fZheJian;
  m_Force.m_fJiao = m_Ep.m_fAngle;
  m_Force.m_bBeiDong = 1;
  m_Force.m_strName[0] = kPassiveName;
  m_tabParams.UpdateTable();
  m_tabForce.UpdateTable();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
  return 1;
}

void CPassivePressureDlg::OnOK() {
  if (m_pModel && Count(*m_pModel) < 5) Append(*m_pModel, m_Force, kPassiveName).m_bBeiDong = 1;
  EndDialog(IDOK);
}

// ---- seepage pressure -------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDynamicWaterPressureDlg, CDialog)
ON_BN_CLICKED(CDynamicWaterPressureDlg::IDC_CALC, Calculate)
END_MESSAGE_MAP()

void CDynamicWaterPressureDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "计算墙后动水压力";
  l.absolute = true;
  l.size = CSize(420, 260);
  l.Place(CtlKind::Frame, IDC_INPUT, "", CRect(8, 8, 412, 80));
  l.Place(CtlKind::Frame, IDC_FORCE, "", CRect(8, 88, 412, 200));
  l.Place(CtlKind::Button, IDC_CALC, "计算", CRect(130, 220, 210, 248));
  l.Place(CtlKind::Button, IDOK, "应用", CRect(220, 220, 310, 248));
  l.Place(CtlKind::Button, IDCANCEL, "取消", CRect(320, 220, 412, 248));
}

void CDynamicWaterPressureDlg::InitAngles() {
  if (!m_pModel) return;
  const CJPDTQ_Base& m = *m_pModel;
  const float h = m.m_XianDuan[0].m_fDx, v = m.m_XianDuan[0].m_fDy;
  if (!m.m_nReserved1) m_fAlpha = 15;
  else if (std::fabs(h - 1) < 0.00001f && std::fabs(v - 1) < 0.00001f) m_fAlpha = 15;
  else if (std::fabs(h) < 0.00001f) m_fAlpha = 90;
  else m_fAlpha = std::atan(v / h) * kDeg;
  float sum = 0, weighted = 0;
  for (int i = 0; i < std::clamp(m.m_nTuCengNum, 0, 5); ++i) sum += m.m_TuCeng[i].m_fHou, weighted += m.m_TuCeng[i].m_fHou * m.m_TuCeng[i].m_fFai;
  const float phi = sum > 0 ? weighted / sum : m.m_fTianTu_Fai;
  m_fBeta = 45 - phi / 2;
}

BOOL CDynamicWaterPressureDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  InitAngles();
  m_input.AddText(1, 1, "水面坡角(度)");
  CETCell* a = m_input.AddFloat(1, 2, &m_fAlpha, "%.2f");
  a->SetTiShi("水力坡降方向与水平面的夹角");
  a->SetLimit(0, 90);
  m_input.AddText(2, 1, "破裂面角(度)");
  CETCell* b = m_input.AddFloat(2, 2, &m_fBeta, "%.2f");
  b->SetTiShi("此角度已经过计算，采用45-fai/2公式计算");
  b->SetLimit(0, 90);
  CreateEasyTable(this, &m_input, IDC_INPUT, 5);
  m_tabForce.m_pForce = &m_Force;
  CreateEasyTable(this, &m_tabForce, IDC_FORCE, 5);
  return TRUE;
}

int CDynamicWaterPressureDlg::Calculate() {
  if (!m_pModel) return 0;
  CJPDTQ_Base& m = *m_pModel;
  float x[50 + CDTQ_Base::kMaxPoXian] = {}, y[50 + CDTQ_Base::kMaxPoXian] = {};
  const int n = m.GetQiangJiaoDian(x, y);
  if (n <= 3) return 0;
  float beta = m_fBeta;
  const float n1 = m.GetQiangBeiN1();
  if (n1 < 0.00001f && -std::atan(n1) * kDeg > beta) beta = -std::atan(n1) * kDeg;
  const float x1 = x[1], y1 = y[1];
  // Water levels in the wall's frame (the top at 0).
  const float yW = std::min(murus::ShuiWei_Nei(m), y1);
  std::vector<float> px{BackX(m, x1, y1 - yW)}, py{yW};
  float xs = 0, ys = 0;
  int walk = 0;
  switch (m.m_nType) {
    case 5: xs = m.m_fZhongX, ys = m.m_fZhongY, walk = 6; break;
    case 6: xs = m.m_fZhongX, ys = m.m_fZhongY, walk = 5; break;
    case 1: xs = x[4], ys = y[4], walk = 5; break;
    case 2: xs = x[6], ys = y[6], walk = 7; break;
    default: return 0;
  }
  const float tb = std::tan(beta / kDeg), ta = std::tan(m_fAlpha / kDeg);
  float yF = murus::ShuiWei_Wai(m);
  const bool floor = yF >= ys;
  float lx = xs, ly = ys;
  if (!floor) yF = ys;
  else lx = BackX(m, x1, -yF), ly = yF;
  for (int k = 2; k < std::min(walk, n); ++k) {
    if (y[k] > yW - 0.00001f) continue;
    if (y[k] < yF + 0.00001f) break;
    px.push_back(x[k]), py.push_back(y[k]);
  }
  px.push_back(lx), py.push_back(ly);
  if (floor) px.push_back(xs + tb * (yF - ys)), py.push_back(yF);
  float ix = 0, iy = 0;
  if (!JH_GetInterPoint_Line(xs, ys, xs + 1000 * tb, ys + 1000, px[0], py[0], px[0] + 1000, yW + 1000 * ta, ix, iy, 0.00001f)) {
    AfxMessageBox("水力坡降与破裂面平行，程序暂未处理!", MB_OK);
    return 0;
  }
  // A gradient steeper than β' is not handled; one steeper than the rupture plane itself (α from the
  // horizontal above 90° − β', β' being from the vertical) would meet the plane in front of the wall
  // and give a wedge folded over itself, so it is refused the same way.
  if (m_fAlpha > beta || m_fAlpha > 90 - beta) {
    AfxMessageBox("水力坡降大于破裂面角度，程序暂未处理!", MB_OK);
    return 0;
  }
  px.push_back(ix), py.push_back(iy);
  const int np = static_cast<int>(px.size());
  const float area = std::fabs(area_poli(np, px.data(), py.data()));
  if (area < 0.00001f) {
    AfxMessageBox("渗流区面积为0，可能是破裂面过小!", MB_OK);
    return 0;
  }
  float cx = 0, cy = 0;
  centroid_poli(np, px.data(), py.data(), cx, cy);
  const int lower = floor ? np - 3 : np - 2;  // the lower end's index
  float ax = lx, ay = ly;
  const float ca = std::cos(m_fAlpha / kDeg), sa = std::sin(m_fAlpha / kDeg);
  JH_GetInterPoint_Line(cx, cy, cx - 100 * ca, cy - 100 * sa, px[lower - 1], py[lower - 1], px[lower], py[lower], ax, ay, 0.00001f);
  m_Force.m_fP = 10 * ta * area;
  m_Force.m_fJiao = m_fAlpha + 180;
  m_Force.m_fY = ay;
  m_Force.m_fX = BackX(m, x1, y1 - ay);
  m_Force.m_nZuHeZhi[0] = 1;
  m_tabForce.m_nCalculated += 1;
  m_tabForce.UpdateTable();
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
  return 1;
}

void CDynamicWaterPressureDlg::OnOK() {
  if (m_pModel && Count(*m_pModel) < 5) {
    CJPDTQ_Base& m = *m_pModel;
    CXianDuan& g = m.m_XianDuan[0];
    if (!m.m_nReserved1) m.m_nReserved1 = 1, g.m_fDx = 1, g.m_fDy = std::tan(m_fAlpha / kDeg);
    else if (m_fAlpha >= 90) g.m_fDx = 0;
    else g.m_fDy = std::tan(m_fAlpha / kDeg) * g.m_fDx;
    CDTQ_WaiLi& r = Append(m, m_Force, kDynamicName);
    for (int& t : r.m_nZuHeZhi) t = 1;
  }
  EndDialog(IDOK);
}
