// The composite soil-nail wall dialog, its calculate command and its book.
#include "dialogs/FuHeWallDlg.h"

#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QWidget>
#include <cmath>
#include <ctime>

#include "dialogs/ClassicWallDlg.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "framework/calculation.h"
#include "framework/mainframe.h"
#include "framework/refusal.h"
#include "framework/split_dialog.h"
#include "framework/views.h"
#include "mfc/clock.h"
#include "mfc/msgbox.h"
#include "nalc/drawings.h"
#include "nalc/limits.h"
#include "nalc/gui/tables.h"
#include "nalc/gui/wizards.h"
#include "nalc/gui/pictures.h"
#include "nalc/options.h"

using namespace nalc;

namespace {

// Rows of the grids stand in parallel arrays (a nail and its pipe): an
// inserted row repeats the row at its place, a deleted one is closed over.
template <class... Rows>
void OpenRowAt(int count, int at, Rows*... rows) {
  for (int i = count; i > at; --i) ((rows[i] = rows[i - 1]), ...);
}
template <class... Rows>
void CloseRowAt(int count, int at, Rows*... rows) {
  for (int i = at; i + 1 < count; ++i) ((rows[i] = rows[i + 1]), ...);
}

const char kExt[] = "FHTD";
// The pages' resources and the area of the dialog they cover.
const UINT kPageIds[CFuHeTDQDlg::kPages] = {352, 353, 354, 355};
const CRect kPageArea(452, 44, 1192, 564);
const CRect kSlotRects[CFuHeTDQDlg::kPages][CFuHeTDQDlg::kSlots] = {
    {CRect(452, 48, 1188, 330), CRect(452, 338, 1188, 446), CRect(452, 454, 1188, 560), CRect()},
    {CRect(452, 48, 1188, 122), CRect(452, 130, 1188, 470), CRect(452, 478, 1188, 560), CRect()},
    {CRect(452, 48, 1188, 74), CRect(452, 78, 1188, 300), CRect(452, 304, 1188, 330), CRect(452, 334, 1188, 560)},
    {CRect(452, 48, 1188, 372), CRect(452, 380, 1188, 560), CRect(), CRect()}};
// The reference picture of anchors' ultimate bond strengths by soil and grouting.
const int kBmpAnchorBond = 368;
const char kSeparator[] = "\n----------------------------------------------------------------------\n";
// The second parameter of the table message after an anchor count or spacing edit.
constexpr int kAnchorRowsMark = 4362;
const char kWaterDepths[] = "1,2,3,4,5,6,7,8,9,10,12,14,16,18,20,24,28,32,50";

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The support form follows the curtain, the micro-piles and the anchors.
void DeriveSupportForm(CFuHeTDQData& w) {
  static const int kForms[2][2][2] = {{{0, 2}, {3, 6}}, {{1, 4}, {5, 7}}};
  w.m_nZhiHuXingShi = kForms[w.m_bJSWM ? 1 : 0][w.m_bWXZ ? 1 : 0][w.m_nMaoGanNum > 0 ? 1 : 0];
}

// The steps as the wall holds them, the first always, then each further one up to the
// count; a rebuild only shows them (the steps are tidied when they are typed).
CString StepsText(const CTDQData& w) {
  CString text;
  text.Format("%.1f", double(w.m_fStep[0]));
  for (int i = 1; i < std::min(w.m_nStepNum, 50); ++i) {
    CString step;
    step.Format(",%.1f", double(w.m_fStep[i]));
    text += step;
  }
  return text;
}

// The composite sheet's steps as typed: each value read takes the place of the step
// it stands for, a value of 0.01 m or less keeps that step as it was, the count is the
// number of values read, and reading ends at the first text that is no number. The
// wall's own step rule then fits the list to its height: the last step reaches the foot.
void ReadSteps(const CString& typed, CTDQData& w) {
  CString text = typed;
  text += "\n";
  sscanf_next_begin();
  int n = 0;
  float v = 0;
  while (n < 50 && sscanf_next(text.GetString(), "%f", &v)) {
    if (v > 0.01f) w.m_fStep[n] = v;
    ++n;
  }
  w.m_nStepNum = n;
  w.ValidateKaiWaStep();
}

constexpr int kMargin = 12, kBarWidth = 2, kTabStrip = 30, kButtonGap = 40;

CString Filter() {
  CString f;
  f.Format("%s文件(*.%s)|*.%s||", "复合土钉墙(GB50739-2011)", kExt, kExt);
  return f;
}

}  // namespace

// ---- the composite grid --------------------------------------------------------------------------------

// ---- work-condition sheets -------------------------------------------------------------------------------------

int CTabGongKuangXinXi_FHTD::ReSetCellData() {
  ClearEasyTable();
  static const int kCols[] = {0, 80, 250, -1};
  IniEasyTable(7, 0, kCols, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  SetHangNum(0);
  return 1;
}

int CTabGongKuang_FHTD::ReSetCellData() {
  ClearEasyTable();
  static const int kCols[] = {0, 30, 95, 175, 250, -1};
  static const char* const kTitles[] = {"工况\n号", "工况\n类型", "深度\n(m)", "支锚\n道号"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, kCols, kTitles);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  SetHangNum(0);
  return 1;
}

// ---- basic sheet ----------------------------------------------------------------------------------------------

int CTabJiBen_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  const int cols[] = {0, m_nLiePos1, m_nLiePos2, -1};
  IniEasyTable(3, 0, cols, nullptr);
  // After an edit the library tells the page: the sketch, then the tables.
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  m_labels.assign(1, CString());
  int r = 0;
  auto label = [&](const char* text) {
    AddText(++r, 1, "%s", text);
    m_labels.push_back(text);
  };
  auto real = [&](const char* text, float* v, float low, float high, const char* tip = nullptr, const char* fmt = "%.3f") {
    label(text);
    CETCell* c = AddFloat(r, 2, v, fmt);
    c->SetLimit(low, high);
    if (tip) c->SetTiShi(tip);
  };
  static const char* const kTargets[] = {"验算", "设计"};
  static const char* const kBooks[] = {"简明", "详细"};
  static const char* const kGrades[] = {"一级", "二级", "三级"};
  static const char* const kNoYesText[] = {"否", "是"};
  label("规范或方法");
  AddText(r, 2, "复合土钉墙基坑支护技术规范GB50739-2011");
  label("计算目标");
  w->m_bSheJi = w->m_bSheJi ? 1 : 0;
  AddInt(r, 2, &w->m_bSheJi, 2, kTargets)->SetTiShi("设计：计算土钉长度和配筋；验算：采用输入的长度和配筋。");
  label("计算书类型");
  w->m_bDetailCZL = w->m_bDetailCZL ? 1 : 0;
  AddCheck(r, 2, &w->m_bDetailCZL, kBooks);
  label("基坑等级");
  w->m_nAnQuanDengJi = std::clamp(w->m_nAnQuanDengJi, 0, 2);
  AddInt(r, 2, &w->m_nAnQuanDengJi, 3, kGrades)->SetTiShi("注意:\n    建筑基坑侧壁安全等级。");
  real("支护结构重要性系数", &w->m_fGama0, 0.1f, 10, "一级基坑  1.10\n二级基坑  1.00\n三级基坑  0.90");
  GetCell(r, 2)->SetSelectList("0.9,1.0,1.1");
  real("基坑深度(m)", &w->m_fDigDepth, 1, 50, "基坑开挖深度取值为1-50m。");
  GetCell(r, 2)->SetSelectList("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18");
  label("开挖步骤[每步开挖深度](m)");
  m_strKaiWaBuZhou = StepsText(*w);
  AddCString(r, 2, &m_strKaiWaBuZhou)->SetTiShi("每步开挖深度，用逗号隔开。");
  label("设置截水帷幕");
  w->m_bJSWM = w->m_bJSWM ? 1 : 0;
  AddCheck(r, 2, &w->m_bJSWM, kNoYesText);
  if (w->m_bJSWM) {
    real("├顶标高(m)", &w->m_fJSWMTop, -1000, 1000, "注意:\n    相对于地面，向上为正向下为负。");
    real("├距坑边距离(m)", &w->m_fJSWMDist, 0, 100000, "注意:\n    截水帷幕近坑边距坑边的距离。");
    real("├长度(m)", &w->m_fJSWMLength, 0.001f, 1000, "注意:\n    截水帷幕底部应位于基坑底以下。");
    real("├厚度(m)", &w->m_fJSWMB, 0.001f, 100);
    real("└抗剪强度(kPa)", &w->m_fJSWMTau, 0, 100000,
         "无试验资料时，深层搅拌法截水帷幕可按水泥土抗压强度查表：\n0.5～1.0MPa 100～250kPa；1.0～1.5MPa 150～300kPa；\n"
         "1.5～2.0MPa 200～400kPa；>2.0MPa 400kPa。\n高压喷射注浆帷幕取水泥土抗压强度设计标准值的15%～20%，且不大于800kPa。");
  }
  label("设置微型桩");
  w->m_bWXZ = w->m_bWXZ ? 1 : 0;
  AddCheck(r, 2, &w->m_bWXZ, kNoYesText);
  if (w->m_bWXZ) {
    real("├顶标高(m)", &w->m_fWXZTop, -1000, 1000, "注意:\n    相对于地面，向上为正向下为负。");
    real("├距坑边距离(m)", &w->m_fWXZDist, 0, 100, "注意:\n    微型桩近坑边距坑边的距离。", "%.2f");
    real("├长度(m)", &w->m_fWXZLength, 0.001f, 1000, "注意:\n    微型桩底部应位于基坑底以下。");
    real("├间距(m)", &w->m_fWXZSpace, 0.001f, 100);
    real("├截面积(mm^2~)", &w->m_fWXZArea, 0.01f, 1e8f, nullptr, "%.2f");
    real("└抗剪强度(MPa)", &w->m_fWXZTau, 0, 100000);
  }
  label("坡线段数");
  AddInt(r, 2, &w->m_nPoXianNum)->SetLimit(1, 10);
  GetCell(r, 2)->SetTiShi("注意：\n    坡线段数");
  GetCell(r, 2)->SetSelectList("1,2,3,4,5,6,7,8,9,10");
  w->UpdatePoXianData();
  w->m_TuCengData.SetDMBG(w->GetNailerQiangDepth());
  label("超载个数");
  AddInt(r, 2, &w->m_nLoadNum)->SetLimit(0, 10);
  GetCell(r, 2)->SetTiShi("注意：\n    超载个数。");
  GetCell(r, 2)->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
  SetHangNum(r);
  return 1;
}

void CTabJiBen_FHTD::AfterDataChange(int hang, int) {
  CFuHeTDQData& w = *Wall();
  DeriveSupportForm(w);
  const CString label = hang > 0 && hang < static_cast<int>(m_labels.size()) ? m_labels[size_t(hang)] : CString();
  if (!w.m_bJSWM) w.m_bCheck[1] = 0;  // no curtain, no seepage beside it
  // The steps are fitted to the pit only when they or the depth were edited.
  if (hang == kSteps) ReadSteps(m_strKaiWaBuZhou, w);
  if (hang == kDepth) w.ValidateKaiWaStep();
  // The micro-pile is round: its diameter follows the section.
  if (label == "├截面积(mm^2~)") w.m_fWXZD = 2.0f * std::sqrt(w.m_fWXZArea / 3.1415927f);
  // What the sketch and the other sheets derive from the edited values.
  w.UpdatePoXianData();
  const float h = w.GetNailerQiangDepth();
  w.m_TuCengData.SetDMBG(h);
  w.m_TuCengData.SetDXSBG(h - w.m_fWaterDepthIn, h - w.m_fWaterDepthOut);
  w.Calculate_PoDianZuoBiao();
  w.Calculate_NailerZuoBiao();
}

int CTabFangPo_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  int cols[] = {0, 60, 120, 180, 240, -1};
  if (m_nLieKuan > 0)
    for (int i = 1; i <= 4; ++i) cols[i] = i * m_nLieKuan;
  static const char* const kTitles[] = {"序号", "水平投影长(m)", "竖直投影长(m)", "坡角(°)"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, cols, kTitles);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  const int n = std::clamp(w->m_nPoXianNum, 1, 10);
  m_arrPoJiao.assign(size_t(n), 0.0f);
  for (int i = 0; i < n; ++i) {
    CPoXian& p = w->m_PoXian[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    CETCell* dx = AddFloat(r, 2, &p.m_fDx);
    dx->SetLimit(0, 1000000);
    // The lowest line's width follows from its angle only.
    if (r == 1) dx->SetTiShi("坡线号从坑底开始算起。"), dx->SetState(ETCELL_STATE_READONLY);
    CETCell* dy = AddFloat(r, 3, &p.m_fDy);
    dy->SetLimit(0, 1000000);
    // The last line takes what the wall height leaves it.
    if (r == n) dy->SetState(ETCELL_STATE_READONLY);
    m_arrPoJiao[size_t(i)] = p.Get_Alfa();
    AddFloat(r, 4, &m_arrPoJiao[size_t(i)], "%.2f")->SetLimit(0.1f, 90);
  }
  SetHangNum(n);
  return 1;
}

void CTabFangPo_FHTD::AfterDataChange(int hang, int lie) {
  CFuHeTDQData& w = *Wall();
  if (lie == 4 && hang >= 1 && hang <= static_cast<int>(m_arrPoJiao.size())) {
    const float a = m_arrPoJiao[size_t(hang - 1)];
    CPoXian& p = w.m_PoXian[hang - 1];
    // The angle sets the width; the height stays.
    p.m_fDx = std::fabs(a - 90.0f) >= 0.00001f ? p.m_fDy / std::tan(DEGToRAD(a)) : 0.0f;
  }
  if (w.m_nPoXianNum == 1) w.m_PoXian[0].m_fDy = w.m_fDigDepth;
  w.UpdatePoXianData();
  Notify(true);
}

int CTabHeZai_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 50, 140, 230, 320, 410, 500, 560, 680, -1};
  static const char* const kTitles[] = {"序号", "荷载类型", "超载值\n(kPa)", "作用深度\n(m)", "作用宽度\n(m)", "到边坑距离\n(m)", "形式", "长度(m)"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, kCols, kTitles);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  nalc::InstallNailerPictures();
  for (int i = 0; i < w->m_nLoadNum; ++i) {
    CLoad& q = w->m_Load[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    // The list shows each type as its picture; the cell keeps the type's name.
    AddInt(r, 2, &q.m_nType, 4, G_strLoadType, nalc::kLoadTypePictures);
    // No load pulls on the ground, and a band or a footing has a size.
    AddFloat(r, 3, &q.m_fValue)->SetLimit(0.001f, 1e5f);
    if (q.m_nType == 0) {
      for (int c = 4; c <= 8; ++c) NotApplicable(r, c);
      continue;
    }
    AddFloat(r, 4, &q.m_fDepth)->SetLimit(0, 1000);
    AddFloat(r, 5, &q.m_fWidth)->SetLimit(0.00001f, 1e4f);
    AddFloat(r, 6, &q.m_fDistance);
    if (q.m_nType == 1) {
      AddInt(r, 7, &q.m_nForm, 2, G_strTiaoJiJuJi)->SetTiShi("考虑基坑附近建筑的影响，分别模拟条形基础和矩形基础。");
      if (q.m_nForm == 0) {
        CETCell* length = AddFloat(r, 8, &q.m_fLength);
        length->SetLimit(0, 1e4f);
        length->SetTiShi("为矩形基础的平行于基坑边得方向上的长度。");
      } else {
        NotApplicable(r, 8);
      }
    } else {
      NotApplicable(r, 7);
      NotApplicable(r, 8);
    }
  }
  SetHangNum(w->m_nLoadNum);
  // A type or form change changes which cells of the row apply.
  AddReact(4);
  return 1;
}

// ---- soil page -----------------------------------------------------------------------------------------------

int CTabTuCengShu_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 100, 180, 280, 360, -1};
  IniEasyTable(0, 0, kCols, nullptr);
  static const char* const kNoYesText[] = {"否", "是"};
  AddText(1, 1, "土层数");
  AddInt(1, 2, &w->m_TuCengData.m_nNum)->SetLimit(1, 50);
  GetCell(1, 2)->SetTiShi("注意: \n土层数\n从地表开始向下编号。");
  GetCell(1, 2)->SetSelectList("1,2,3,4,5,6,7,8,9,10");
  AddText(1, 3, "采用加固土");
  w->m_bJiaGu = w->m_bJiaGu ? 1 : 0;
  AddCheck(1, 4, &w->m_bJiaGu, kNoYesText)->SetTiShi("坑内侧是否采用人工加固土。");
  AddText(2, 1, "坑内水位深度(m)");
  // The water inside the pit stands no higher than its bottom.
  AddFloat(2, 2, &w->m_fWaterDepthIn)->SetLimit(w->m_fDigDepth, 10000);
  GetCell(2, 2)->SetTiShi("注意: 基坑内侧地下水深度(m)，该深度不能高于基坑底部。");
  GetCell(2, 2)->SetSelectList(kWaterDepths);
  AddText(2, 3, "坑外水位深度(m)");
  AddFloat(2, 4, &w->m_fWaterDepthOut)->SetLimit(0, 10000);
  GetCell(2, 4)->SetTiShi("注意: 基坑外侧地下水深度(m)。");
  GetCell(2, 4)->SetSelectList(kWaterDepths);
  SetHangNum(2);
  return 1;
}

void CTabTuCengShu_FHTD::AfterDataChange(int, int) {
  CFuHeTDQData* w = Wall();
  w->UpdateInvariants();
  Notify(true);
}

int CTabTuCeng_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 50, 110, 170, 230, 290, 350, 410, 476, 566, -1};
  static const char* const kTitles[] = {"序号", "土类型", "层厚\n(m)", "重度\n(kN/m^3~)", "饱和重度\n(kN/m^3~)", "粘聚力\n(kPa)",
                                        "摩擦角\n(°)", "土钉的qsk\n(kPa)", "与锚固体摩擦\n阻力(kPa)"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, kCols, kTitles);
  const char* qsk = "土钉与土的粘结强度标准值qsk(kPa)(表5.1.7)：\n素填土 15～30\n淤泥质土 10～20\n"
                    "黏性土 流塑 15～25 软塑 20～35 可塑 30～50 硬塑 45～70 坚硬 55～80\n"
                    "粉土 稍密 20～40 中密 35～70 密实 55～90\n砂土 松散 25～50 稍密 45～90 中密 60～120 密实 75～150\n"
                    "注：1 采用压力注浆或二次注浆时可适当提高；\n"
                    "    2 外径48mm、倒刺间距0.25～1.0m的带倒刺钢管注浆土钉，直径可按60～100mm取用，倒刺密时取大值；\n"
                    "    3 同一密实度的粉土，湿度大时取低值；\n"
                    "    4 同一密实度的砂土，细砂取低值，中砂取中值，粗砂、砾砂取高值；\n"
                    "    5 位于地下水位以下的土钉取低值。";
  CTuCengData& p = w->m_TuCengData;
  float top = 0;
  for (int i = 0; i < p.m_nNum; ++i) {
    CTuCeng& t = p.m_TuCeng[i];
    const int r = i + 1;
    const float bottom = top - t.m_fHd;
    AddText(r, 1, "%d", r);
    t.m_nType = std::clamp(t.m_nType, 0, 19);
    AddInt(r, 2, &t.m_nType, 20, G_strTuCengType);
    // A layer of no thickness is taken here; the calculation refuses it by name.
    AddFloat(r, 3, &t.m_fHd)->SetLimit(0, 10000);
    AddFloat(r, 4, &t.m_fGama)->SetLimit(0, 100);
    // Only a layer that reaches down to the water has a saturated weight to give.
    if (bottom <= -w->m_fWaterDepthOut || bottom <= -w->m_fWaterDepthIn) {
      AddFloat(r, 5, &t.m_fGamaSat)->SetLimit(t.m_fGama, 100);
      GetCell(r, 5)->SetTiShi("注意:    饱和重度应大于自然重度!");
    } else {
      NotApplicable(r, 5);
    }
    AddFloat(r, 6, &t.m_fC)->SetLimit(0, 10000);
    GetCell(r, 6)->SetTiShi("若土层水上水下粘聚力指标不同，需要分两层进行输入。");
    AddFloat(r, 7, &t.m_fFai)->SetLimit(0, 90);
    GetCell(r, 7)->SetTiShi("若土层水上水下摩擦角指标不同，需要分两层进行输入。");
    AddFloat(r, 8, &t.m_fQsNail)->SetLimit(0, 100000);
    GetCell(r, 8)->SetTiShi(qsk);
    // The anchors' bond table is a picture: the text tip only opens it.
    CETCell* anchorBond = AddFloat(r, 9, &t.m_fQsMaoGan);
    anchorBond->SetLimit(0, 100000);
    anchorBond->SetTiShi(" ");
    anchorBond->SetTiShi_BMP(kBmpAnchorBond);
    top = bottom;
  }
  SetHangNum(p.m_nNum);
  AddReact(4);  // a thickness moves the water levels' reach
  return 1;
}

void CTabTuCeng_FHTD::AfterDataChange(int hang, int lie) {
  if (lie == 2 && hang >= 1) Wall()->m_TuCengData.m_TuCeng[hang - 1].SetDefaultShuiTuHeSuan();
  Notify(true);
}

void CTabTuCeng_FHTD::Changed() {
  Wall()->UpdateInvariants();
  UpdateTable();
  Notify(true, nailer_tables::kRowCommand);
}

int CTabTuCeng_FHTD::DealMenuCmdAdd() {
  SetFocus();
  CTuCengData& p = Wall()->m_TuCengData;
  if (p.m_nNum >= CTuCengData::kMaxLayers) return 0;
  ++p.m_nNum;  // the new last layer is what its slot held
  Changed();
  return 1;
}

int CTabTuCeng_FHTD::DealMenuCmdDel(int hang) {
  SetFocus();
  CTuCengData& p = Wall()->m_TuCengData;
  if (p.m_nNum <= 1 || hang < 1 || hang > p.m_nNum) return 0;
  CloseRowAt(p.m_nNum, hang - 1, p.m_TuCeng);
  --p.m_nNum;
  Changed();
  return 1;
}

int CTabTuCeng_FHTD::DealMenuCmdIns(int hang) {
  SetFocus();
  CTuCengData& p = Wall()->m_TuCengData;
  if (p.m_nNum >= CTuCengData::kMaxLayers || hang < 1 || hang > p.m_nNum) return 0;
  // The layer at the row stays, so the new row is a copy of it.
  OpenRowAt(p.m_nNum, hang - 1, p.m_TuCeng);
  ++p.m_nNum;
  Changed();
  return 1;
}

int CTabTuCeng_FHTD::DealMenuCmdCopy(int hang) {
  SetFocus();
  const CTuCengData& p = Wall()->m_TuCengData;
  if (hang < 1 || hang > p.m_nNum) return 0;
  m_TuCengClip = p.m_TuCeng[hang - 1];
  return 1;
}

int CTabTuCeng_FHTD::DealMenuCmdPaste(int hang) {
  if (!DealMenuCmdIns(hang)) {
    Notify(true, nailer_tables::kRowCommand);
    return 0;
  }
  Wall()->m_TuCengData.m_TuCeng[hang - 1] = m_TuCengClip;
  Changed();
  return 1;
}

int CTabJiaGuTu_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 80, 160, 240, 320, 400, 480, 560, -1};
  static const char* const kTitles[] = {"土类名称", "宽度\n(m)", "层厚\n(m)", "重度\n(kN/m^3~)", "饱含重度\n(kN/m^3~)", "粘聚力\n(kPa)", "摩擦角\n(°)"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, kCols, kTitles);
  AddText(1, 1, "人工加固土");
  CTuCeng& t = w->m_JiaGuTu;
  struct Cell {
    float* value;
    float low, high;
  } const cells[] = {{&w->m_fJiaGuWidth, 0, 10000}, {&t.m_fHd, 0, 10000}, {&t.m_fGama, 0, 100},
                     {&t.m_fGamaSat, t.m_fGama, 100}, {&t.m_fC, 0, 10000}, {&t.m_fFai, 0, 90}};
  for (int c = 0; c < 6; ++c) {
    if (w->m_bJiaGu)
      AddFloat(1, c + 2, cells[c].value)->SetLimit(cells[c].low, cells[c].high);
    else
      NotApplicable(1, c + 2);
  }
  SetHangNum(1);
  return 1;
}

void CTabJiaGuTu_FHTD::AfterDataChange(int, int) { Notify(true); }

// ---- nail page --------------------------------------------------------------------------------------------------

int CTabDaoShu_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kNailCols[] = {0, 80, 140, -1};
  static const int kAnchorCols[] = {0, 80, 140, 260, 360, -1};
  const bool nails = m_nMoShi == kNails;
  IniEasyTable(0, 0, nails ? kNailCols : kAnchorCols, nullptr);
  if (nails) {
    AddText(1, kCountCaption, "土钉道数");
    CETCell* c = AddInt(1, kCount, &w->m_nNailerNum);
    c->SetLimit(0, 50);
    c->SetTiShi("土钉道数。");
    c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
    c->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
  } else {
    AddText(1, kCountCaption, "支锚道数");
    CETCell* c = AddInt(1, kCount, &w->m_nMaoGanNum);
    c->SetLimit(0, 50);
    c->SetTiShi("支锚道数。");
    c->SetSelectList("0,1,2,3,4,5,6,7,8,9,10");
    c->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, kAnchorRowsMark);
    static const char* const kWays[] = {"交互抗拉力", "交互配筋信息"};
    w->m_bMaoGanPeiJin = w->m_bMaoGanPeiJin ? 1 : 0;
    AddText(1, kWayCaption, "抗拉力交互方式");
    AddInt(1, kWay, &w->m_bMaoGanPeiJin, 2, kWays)
        ->SetTiShi("如果材料是钢筋，可交互配筋信息或直接交互抗拉力\n如果是钢绞线或其它材料，请直接交互抗拉力");
  }
  SetHangNum(1);
  return 1;
}

void CTabDaoShu_FHTD::AfterDataChange(int, int) {
  CFuHeTDQData& w = *Wall();
  DeriveSupportForm(w);
  // The rows below move with the counts: the nails' places down the face follow.
  w.Calculate_NailerZuoBiao();
  Notify(true);
}

int CTabNailer_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 40, 90, 150, 210, 270, 330, 380, 440, 500, 550, 600, -1};
  static const char* const kTitles[] = {"序号", "材料", "水平间距\n(m)", "竖向间距\n(m)", "入射角\n(°)", "钻孔直径\n(mm)",
                                        "长度\n(m)", "配筋", "钢材牌号", "外径\n(mm)", "壁厚\n(mm)"};
  SetTitleHeight(30);
  IniEasyTable(0, 0, kCols, kTitles);
  const char* spacing = "土钉长度和间距经验值(表5.2.1)：\n土类  水平间距  竖向间距  长度与基坑深度比\n"
                        "素填土 1.0～1.2 1.0～1.2 1.2～2.0\n淤泥质土 0.8～1.2 0.8～1.2 1.5～3.0\n"
                        "黏性土 软塑 1.0～1.2 1.0～1.2 1.5～2.5\n       可塑 1.2～1.5 1.2～1.5 1.0～1.5\n"
                        "       硬塑 1.4～1.8 1.4～1.8 0.8～1.2\n       坚硬 1.8～2.0 1.8～2.0 0.5～1.0\n"
                        "粉土 稍密、中密 1.0～1.5 1.0～1.4 1.2～2.0\n     密实 1.2～1.8 1.2～1.5 0.6～1.2\n"
                        "砂土 稍密、中密 1.2～1.6 1.0～1.5 1.0～2.0\n     密实 1.4～1.8 1.4～1.8 0.6～1.0";
  static const char* const kMaterials[] = {"钢筋", "钢管"};
  static const char* const kSteel[] = {"Q235钢", "Q345钢", "Q390钢", "Q420钢"};
  const bool check = !w->m_bSheJi;
  m_bars.assign(size_t(w->m_nNailerNum), CString());
  for (int i = 0; i < w->m_nNailerNum; ++i) {
    CNailer& n = w->m_Nailer[i];
    CGangGuan& g = w->m_GangGuan[i];
    g.m_nFlag = g.m_nFlag == 1 ? 1 : 0;
    const bool pipe = g.IsPipe();
    const int r = i + 1;
    AddText(r, kNo, "%d", i + 1);
    AddInt(r, kMaterial, &g.m_nFlag, 2, kMaterials);
    AddFloat(r, kSpaceH, &n.m_fSpaceH)->SetLimit(0.00001f, 10000);
    GetCell(r, kSpaceH)->SetTiShi(spacing);
    AddFloat(r, kSpaceV, &n.m_fSpaceV)->SetLimit(0.00001f, 10000);
    GetCell(r, kSpaceV)->SetTiShi(spacing);
    AddFloat(r, kAngle, &n.m_fAngle)->SetLimit(0.00001f, 90.00001f);
    if (pipe) NotApplicable(r, kHole);
    else AddInt(r, kHole, &n.m_nHoleDia)->SetLimit(1, 10000);
    if (check) AddFloat(r, kLength, &n.m_fLength)->SetLimit(0.00001f, 10000);
    else NotApplicable(r, kLength);
    m_bars[size_t(i)] = n.m_GangJin.GetString();
    if (check && !pipe) AddCString(r, kBars, &m_bars[size_t(i)])->SetTiShi("钢筋根数、级别和直径，如\"1D20\"。");
    else NotApplicable(r, kBars);
    if (!pipe) {
      for (int c : {kGrade, kOuter, kWall}) NotApplicable(r, c);
      continue;
    }
    g.m_nGrade = std::clamp(g.m_nGrade, 0, 3);
    if (check) AddInt(r, kGrade, &g.m_nGrade, 4, kSteel);
    else NotApplicable(r, kGrade);
    // A ring holds at least its two walls.
    if (check && g.m_fD < 2 * g.m_fT) g.m_fD = 2 * g.m_fT;
    AddFloat(r, kOuter, &g.m_fD, "%.1f")->SetLimit(check ? 2 * g.m_fT : 0.1f, 100000);
    if (check) {
      AddFloat(r, kWall, &g.m_fT, "%.1f")->SetLimit(0.1f, 16);
      GetCell(r, kWall)->SetTiShi("本程序支持小于16mm壁厚的钢管");
    } else {
      NotApplicable(r, kWall);
    }
  }
  SetHangNum(w->m_nNailerNum);
  AddReact(4);  // the material and the wall thickness change the cells of the row
  return 1;
}

void CTabNailer_FHTD::AfterDataChange(int hang, int lie) {
  CFuHeTDQData& w = *Wall();
  if (m_bJieXiPeiJin && hang >= 1 && lie == kBars && size_t(hang - 1) < m_bars.size()) {
    CNailer& n = w.m_Nailer[hang - 1];
    CGangJin_T bar = n.m_GangJin;
    if (bar.ResolveString(m_bars[size_t(hang - 1)]) > 0) n.m_GangJin = bar;
  }
  if (lie == kSpaceV) w.Calculate_NailerZuoBiao();
  Notify(false);
}

void CTabNailer_FHTD::RowsChanged() {
  Wall()->Calculate_NailerZuoBiao();
  Notify(true, nailer_tables::kRowCommand);
}

int CTabNailer_FHTD::DealMenuCmdAdd() {
  SetFocus();
  CFuHeTDQData& w = *Wall();
  if (w.m_nNailerNum >= 50) return 0;
  ++w.m_nNailerNum;  // the new last nail is what its slot held
  RowsChanged();
  return 1;
}

int CTabNailer_FHTD::DealMenuCmdDel(int hang) {
  SetFocus();
  CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (w.m_nNailerNum <= 1 || at < 0 || at >= w.m_nNailerNum) return 0;
  CloseRowAt(w.m_nNailerNum, at, w.m_Nailer, w.m_GangGuan);
  --w.m_nNailerNum;
  RowsChanged();
  return 1;
}

int CTabNailer_FHTD::DealMenuCmdIns(int hang) {
  SetFocus();
  CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (w.m_nNailerNum >= 50 || at < 0 || at >= w.m_nNailerNum) return 0;
  // The nail at the row stays, so the new row repeats it.
  OpenRowAt(w.m_nNailerNum, at, w.m_Nailer, w.m_GangGuan);
  ++w.m_nNailerNum;
  RowsChanged();
  return 1;
}

int CTabNailer_FHTD::DealMenuCmdCopy(int hang) {
  SetFocus();
  const CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (at < 0 || at >= w.m_nNailerNum) return 0;
  m_NailerClip = w.m_Nailer[at];
  m_GangGuanClip = w.m_GangGuan[at];
  return 1;
}

int CTabNailer_FHTD::DealMenuCmdPaste(int hang) {
  if (!DealMenuCmdIns(hang)) {
    Notify(true, nailer_tables::kRowCommand);
    return 0;
  }
  CFuHeTDQData& w = *Wall();
  w.m_Nailer[hang - 1] = m_NailerClip;
  w.m_GangGuan[hang - 1] = m_GangGuanClip;
  RowsChanged();
  return 1;
}

void CTabMaoGan_FHTD::SetMaoGanShu(int n) {
  const int form = Wall()->m_nZhiHuXingShi;
  Wall()->m_nMaoGanNum = (form == 0 || form == 1 || form == 3 || form == 5) ? 0 : n;
}

void CTabMaoGan_FHTD::RowsChanged() {
  Wall()->Calculate_NailerZuoBiao();
  Notify(true, nailer_tables::kRowCommand);
}

int CTabMaoGan_FHTD::DealMenuCmdAdd() {
  SetFocus();
  if (GetMaoGanShu() >= 50) return 0;
  SetMaoGanShu(GetMaoGanShu() + 1);
  RowsChanged();
  return 1;
}

int CTabMaoGan_FHTD::DealMenuCmdDel(int hang) {
  SetFocus();
  CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (w.m_nMaoGanNum <= 1 || at < 0 || at >= w.m_nMaoGanNum) return 0;
  CloseRowAt(w.m_nMaoGanNum, at, w.m_MaoGan);
  SetMaoGanShu(w.m_nMaoGanNum - 1);
  RowsChanged();
  return 1;
}

int CTabMaoGan_FHTD::DealMenuCmdIns(int hang) {
  SetFocus();
  CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (w.m_nMaoGanNum >= 50 || at < 0 || at >= w.m_nMaoGanNum) return 0;
  OpenRowAt(w.m_nMaoGanNum, at, w.m_MaoGan);
  ++w.m_nMaoGanNum;
  RowsChanged();
  return 1;
}

int CTabMaoGan_FHTD::DealMenuCmdCopy(int hang) {
  SetFocus();
  const CFuHeTDQData& w = *Wall();
  const int at = hang - 1;
  if (at < 0 || at >= w.m_nMaoGanNum) return 0;
  m_MaoGanClip = w.m_MaoGan[at];
  return 1;
}

int CTabMaoGan_FHTD::DealMenuCmdPaste(int hang) {
  if (!DealMenuCmdIns(hang)) {
    Notify(true, nailer_tables::kRowCommand);
    return 0;
  }
  Wall()->m_MaoGan[hang - 1] = m_MaoGanClip;
  RowsChanged();
  return 1;
}

int CTabMaoGan_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  static const int kCols[] = {0, 50, 100, 160, 220, 270, 320, 370, 430, 500, 570, -1};
  static const char* const kTitles[] = {"序号", "类型", "水平间距\n(m)", "竖向间距\n(m)", "入射角\n(°)", "总长\n(m)", "锚固长\n(m)",
                                        "锚固体\n直径(mm)", "抗拉力\n标准值(kN)", "抗拉力\n设计值(kN)"};
  // With the strength entered by bars the ninth column holds them and the design force goes.
  const bool byBars = w->m_bMaoGanPeiJin != 0;
  static const char* const kBarTitles[] = {"序号", "类型", "水平间距\n(m)", "竖向间距\n(m)", "入射角\n(°)", "总长\n(m)", "锚固长\n(m)",
                                           "锚固体\n直径(mm)", "配筋"};
  static const int kBarCols[] = {0, 50, 100, 160, 220, 270, 320, 370, 430, 500, -1};
  SetTitleHeight(30);
  if (byBars) IniEasyTable(0, 0, kBarCols, kBarTitles);
  else IniEasyTable(0, 0, kCols, kTitles);
  m_bars.assign(size_t(std::max(w->m_nMaoGanNum, 0)), CString());
  for (int i = 0; i < w->m_nMaoGanNum; ++i) {
    CMaoGan& a = w->m_MaoGan[i];
    const int r = i + 1;
    AddText(r, kNo, "%d", i + 1);
    AddText(r, kKind, "锚杆");
    AddFloat(r, kSpaceH, &a.m_fSpaceH)->SetLimit(0.00001f, 10000);
    AddFloat(r, kSpaceV, &a.m_fSpaceV)->SetLimit(0.00001f, std::max(0.00001f, w->m_fDigDepth));
    // The spacing moves the anchors down the face: the other sheets follow.
    GetCell(r, kSpaceV)->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, kAnchorRowsMark);
    AddFloat(r, kAngle, &a.m_fAngle)->SetLimit(0.00001f, 90.00001f);
    AddFloat(r, kLength, &a.m_fLength)->SetLimit(0.00001f, 10000);
    a.m_fMaoGuLength = std::min(a.m_fMaoGuLength, a.m_fLength);
    AddFloat(r, kBond, &a.m_fMaoGuLength)->SetLimit(0.00001f, a.m_fLength);
    GetCell(r, kBond)->SetTiShi("锚固长 = 锚杆总长 - 自由锻长度");
    AddInt(r, kHole, &a.m_nHoleDia)->SetLimit(1, 10000);
    GetCell(r, kHole)->SetTiShi("锚固锻的直径\n用此参数来计算锚杆的抗拔力。");
    if (byBars) {
      m_bars[size_t(i)] = a.m_GangJin.GetString();
      AddCString(r, kTyk, &m_bars[size_t(i)])->SetTiShi("钢筋根数、级别和直径，如\"1D20\"。");
      continue;
    }
    AddFloat(r, kTyk, &a.m_fTyk)->SetLimit(0.00001f, 1000000);
    GetCell(r, kTyk)->SetTiShi("此参数用于整体稳定计算，计算时取该值与滑弧外锚杆抗拔力的较小值。");
    AddFloat(r, kTy, &a.m_fTy)->SetLimit(0.00001f, 1000000);
    GetCell(r, kTy)->SetTiShi("此参数用于局部抗拉计算");
  }
  SetHangNum(w->m_nMaoGanNum);
  AddReact(4);  // the total length bounds the bond
  AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableNote, 0, 0);
  return 1;
}

void CTabMaoGan_FHTD::AfterDataChange(int hang, int lie) {
  CFuHeTDQData& w = *Wall();
  if (hang >= 1 && lie == kTyk && w.m_bMaoGanPeiJin && size_t(hang - 1) < m_bars.size()) {
    // A text that is no bar keeps the bars the anchor had.
    CGangJin_T bar = w.m_MaoGan[hang - 1].m_GangJin;
    if (bar.ResolveString(m_bars[size_t(hang - 1)]) > 0) w.m_MaoGan[hang - 1].m_GangJin = bar;
  }
  if (lie == kSpaceV) w.Calculate_NailerZuoBiao();
  Notify(false);
}

// ---- overall stability page ------------------------------------------------------------------------------------

int CTabYuanHu_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  const int cols[] = {0, m_nLiePos1, m_nLiePos2, -1};
  IniEasyTable(3, 0, cols, nullptr);
  w->m_nJsType = std::clamp(w->m_nJsType, 0, 3);
  w->m_nYuanHuFa = std::clamp(w->m_nYuanHuFa, 0, 2);
  AddText(kTarget, 1, "圆弧滑动计算目标");
  AddInt(kTarget, 2, &w->m_nJsType, 4, G_strJsType)->SetState(ETCELL_STATE_READONLY);
  AddText(kMethod, 1, "圆弧滑动分析方法");
  AddInt(kMethod, 2, &w->m_nYuanHuFa, 3, G_strYuanHuFa)->SetState(ETCELL_STATE_READONLY);
  w->m_nZongYingLi = w->m_nZongYingLi ? 1 : 0;
  AddText(kStress, 1, "应力状况");
  AddCheck(kStress, 2, &w->m_nZongYingLi, G_strZongYingLiFa);
  AddText(kSlice, 1, "土条宽度(m)");
  AddFloat(kSlice, 2, &w->m_fSliceWidth)->SetLimit(0.01f, 100);
  GetCell(kSlice, 2)->SetSelectList("0.1,0.2,0.3,0.4,0.5,0.6,0.8,1,1.2,1.5,2.0");
  GetCell(kSlice, 2)->SetTiShi("    土条宽度影响计算结果，土条太宽误差较大，一般取0.5m左右；\n首次搜索可取较宽的土条，缩小范围后再取较小值。");
  AddText(kCutDepth, 1, "基坑下稳定计算截止深度(m)");
  AddFloat(kCutDepth, 2, &w->m_fCutDepth)->SetLimit(0, 100);
  GetCell(kCutDepth, 2)->SetTiShi("圆弧滑动法中圆弧经过的基坑底面以下最大深度(m)。\n此参数和搜索步长只在开挖到底即最后一种工况考虑。");
  AddText(kCutStep, 1, "基坑下稳定计算搜索步长(m)");
  AddFloat(kCutStep, 2, &w->m_fCutStep)->SetLimit(0.001f, std::max(0.001f, w->m_fCutDepth));
  GetCell(kCutStep, 2)->SetTiShi("圆弧滑动法中圆弧经过的基坑底面以下、最大深度\n以上圆弧搜索深度增加步长(m)。");
  AddText(kReinforced, 1, "搜索最不利滑裂面是否考虑加筋");
  if (w->m_nNailerNum < 1) {
    NotApplicable(kReinforced, 2);
  } else {
    static const char* const kYesNoText[] = {"是", "否"};  // the stored flag searches without the nails
    w->m_bJiaJin = w->m_bJiaJin ? 1 : 0;
    AddCheck(kReinforced, 2, &w->m_bJiaJin, kYesNoText)
        ->SetTiShi("不考虑加筋：搜索整体稳定最不利滑裂面过程中土钉不参与计算;\n  考虑加筋：搜索整体稳定最不利滑裂面过程中土钉参与计算");
  }
  static const char* const kDirectionText[] = {"当下滑力对待", "当抗滑力对待"};
  w->m_nTType = w->m_nTType ? 1 : 0;
  AddText(kDirection, 1, "土条切向分力与滑动方向反向时");
  AddCheck(kDirection, 2, &w->m_nTType, kDirectionText);
  SetHangNum(kDirection);
  AddReact(4);  // the cut-off depth bounds the step below it
  return 1;
}

void CTabYuanHu_FHTD::AfterDataChange(int, int) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (parent) parent->SendMessage(nailer_tables::kSketchUpdate, 0, 0);
}

int CTabZheJianXiShu_FHTD::ReSetCellData() {
  ClearEasyTable();
  CFuHeTDQData* w = Wall();
  if (!w) return 1;
  const int cols[] = {0, m_nLiePos1, m_nLiePos2, -1};
  IniEasyTable(3, 0, cols, nullptr);
  static const char* const kSign[] = {"+", "-"};
  AddText(1, 1, "组合作用折减系数");
  AddCheck(1, 2, &m_bZhanKai, kSign);
  if (m_bZhanKai) {
    const bool present[] = {w->m_nNailerNum >= 1, w->m_nMaoGanNum >= 1, w->m_bJSWM != 0, w->m_bWXZ != 0};
    static const char* const kNames[] = {"├土钉", "├预应力锚杆", "├截水帷幕", "└微型桩"};
    for (int i = 0; i < 4; ++i) {
      AddText(i + 2, 1, "%s", kNames[i]);
      if (present[i])
        AddFloat(i + 2, 2, &w->m_fEta[i])->SetLimit(0, 100);
      else
        NotApplicable(i + 2, 2);
    }
  }
  SetHangNum(m_bZhanKai ? 5 : 1);
  AddReact(4);  // the group opens or closes
  return 1;
}

void CTabZheJianXiShu_FHTD::AfterDataChange(int, int) { Notify(false); }

// ---- the pages ------------------------------------------------------------------------------------------

BOOL CFuHeTDQPage::OnInitDialog() {
  for (int slot = 0; CNailerTable* t = Grid(slot); ++slot) t->m_pData = m_pData;
  return CPageOver<ETSLayoutDialog>::OnInitDialog();
}

void CFuHeTDQPage::HostGrids(int page) {
  for (int slot = 0; CNailerTable* t = Grid(slot); ++slot) Host(t, CFuHeTDQDlg::GridId(page, slot), kSlotRects[page][slot]);
}

void CFuHeTDQPage::LayOutGrids(const std::vector<std::pair<CNailerTable*, bool>>& stack) {
  CPane page = CreateRoot(VERTICAL, 5);
  bool first = true;
  for (const auto& [table, keeps] : stack) {
    // A grid stands in its placeholder and follows it: the placeholder is what is laid out.
    const auto g = std::find_if(m_grids.begin(), m_grids.end(), [t = table](const Hosted& h) { return h.table == t; });
    if (g == m_grids.end()) continue;
    if (!first) page->Space(4);
    page->Item(g->id, keeps ? KEEP_HEIGHT : GREEDY);
    first = false;
  }
  UpdateLayout();
}

std::array<int, 2> CFuHeTDQPage::HalfAndAll(CWnd* grid) {
  CRect client;
  grid->GetClientRect(&client);
  return {client.Width() / 2, client.Width()};
}

BEGIN_MESSAGE_MAP(CFuHeTDQPage, ETSLayoutDialog)
ON_MESSAGE(nailer_tables::kTableUpdate, OnTableUpdate)
END_MESSAGE_MAP()

LRESULT CFuHeTDQPage::OnTableUpdate(WPARAM, LPARAM) {
  UpdatePageGrids();
  return 0;
}

LRESULT CFuHeTDQPage::PassSketch(WPARAM wp, LPARAM lp) {
  CWnd* dialog = GetParent();
  return dialog ? dialog->SendMessage(nailer_tables::kSketchUpdate, wp, lp) : 0;
}

BEGIN_MESSAGE_MAP(CFuHeTDQPageJiBen, CFuHeTDQPage)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CFuHeTDQPageJiBen::CFuHeTDQPageJiBen() : CFuHeTDQPage(kPageIds[0], kPageArea) { HostGrids(0); }

CNailerTable* CFuHeTDQPageJiBen::Grid(int slot) {
  CNailerTable* const grids[] = {&m_tabJiBen, &m_tabPoXian, &m_tabChaoZai};
  return slot >= 0 && slot < int(std::size(grids)) ? grids[slot] : nullptr;
}

void CFuHeTDQPageJiBen::UpdatePageGrids() {
  m_tabJiBen.UpdateTable();
  m_tabPoXian.UpdateTable();
  m_tabChaoZai.UpdateTable();
}

BOOL CFuHeTDQPageJiBen::OnInitDialog() {
  CFuHeTDQPage::OnInitDialog();
  LayOutGrids({{&m_tabJiBen, false}, {&m_tabPoXian, true}, {&m_tabChaoZai, true}});
  return TRUE;
}

void CFuHeTDQPageJiBen::RelayoutPage() {
  // A page hidden when the dialog moved it has not laid its grids out again yet.
  UpdateLayout();
  if (m_tabJiBen.m_hWnd) m_tabJiBen.SetLiePos(HalfAndAll(&m_tabJiBen).data());
  // The slope lines share the sheet's width, yet each keeps room for its number.
  if (m_tabPoXian.m_hWnd) {
    CRect client;
    m_tabPoXian.GetClientRect(&client);
    m_tabPoXian.m_nLieKuan = std::max(50, (client.Width() - 4) / 4);
  }
  UpdatePageGrids();
}

LRESULT CFuHeTDQPageJiBen::OnSketchUpdate(WPARAM wp, LPARAM lp) {
  UpdatePageGrids();
  return PassSketch(wp, lp);
}

BEGIN_MESSAGE_MAP(CFuHeTDQPageTuCeng, CFuHeTDQPage)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CFuHeTDQPageTuCeng::CFuHeTDQPageTuCeng() : CFuHeTDQPage(kPageIds[1], kPageArea) { HostGrids(1); }

CNailerTable* CFuHeTDQPageTuCeng::Grid(int slot) {
  CNailerTable* const grids[] = {&m_tabTuCengShu, &m_tabTuCeng, &m_tabJiaGuTu};
  return slot >= 0 && slot < int(std::size(grids)) ? grids[slot] : nullptr;
}

void CFuHeTDQPageTuCeng::UpdatePageGrids() {
  m_tabTuCengShu.UpdateTable();
  m_tabTuCeng.UpdateTable();
  m_tabJiaGuTu.UpdateTable();
}

BOOL CFuHeTDQPageTuCeng::OnInitDialog() {
  CFuHeTDQPage::OnInitDialog();
  LayOutGrids({{&m_tabTuCengShu, true}, {&m_tabTuCeng, false}, {&m_tabJiaGuTu, true}});
  return TRUE;
}

void CFuHeTDQPageTuCeng::RelayoutPage() {
  UpdateLayout();
  UpdatePageGrids();
}

LRESULT CFuHeTDQPageTuCeng::OnSketchUpdate(WPARAM wp, LPARAM lp) { return PassSketch(wp, lp); }

BEGIN_MESSAGE_MAP(CFuHeTDQPageZhengTi, CFuHeTDQPage)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CFuHeTDQPageZhengTi::CFuHeTDQPageZhengTi() : CFuHeTDQPage(kPageIds[3], kPageArea) { HostGrids(3); }

CNailerTable* CFuHeTDQPageZhengTi::Grid(int slot) {
  CNailerTable* const grids[] = {&m_tabYuanHu, &m_tabZheJian};
  return slot >= 0 && slot < int(std::size(grids)) ? grids[slot] : nullptr;
}

void CFuHeTDQPageZhengTi::UpdatePageGrids() {
  m_tabYuanHu.UpdateTable();
  m_tabZheJian.UpdateTable();
}

BOOL CFuHeTDQPageZhengTi::OnInitDialog() {
  CFuHeTDQPage::OnInitDialog();
  // The reduction factors' placeholder is 180 high.
  LayOutGrids({{&m_tabYuanHu, false}, {&m_tabZheJian, true}});
  return TRUE;
}

void CFuHeTDQPageZhengTi::RelayoutPage() {
  UpdateLayout();
  if (m_tabYuanHu.m_hWnd) m_tabYuanHu.SetLiePos(HalfAndAll(&m_tabYuanHu).data());
  if (m_tabZheJian.m_hWnd) m_tabZheJian.SetLiePos(HalfAndAll(&m_tabZheJian).data());
  UpdatePageGrids();
}

LRESULT CFuHeTDQPageZhengTi::OnSketchUpdate(WPARAM wp, LPARAM lp) {
  UpdatePageGrids();
  return PassSketch(wp, lp);
}

BEGIN_MESSAGE_MAP(CFuHeTDQPageNailer, CFuHeTDQPage)
ON_BN_CLICKED(CFuHeTDQPageNailer::IDC_GONGKUANG, OnGongKuang)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

CFuHeTDQPageNailer::CFuHeTDQPageNailer() : CFuHeTDQPage(kPageIds[2], kPageArea) { HostGrids(2); }

CNailerTable* CFuHeTDQPageNailer::Grid(int slot) {
  CNailerTable* const grids[] = {&m_tabNailerShu, &m_tabNailer, &m_tabMaoGanShu, &m_tabMaoGan};
  return slot >= 0 && slot < int(std::size(grids)) ? grids[slot] : nullptr;
}

void CFuHeTDQPageNailer::UpdatePageGrids() {
  m_tabNailerShu.UpdateTable();
  m_tabNailer.UpdateTable();
  m_tabMaoGan.UpdateTable();
  m_tabMaoGanShu.UpdateTable();
}

void CFuHeTDQPageNailer::RelayoutPage() {
  UpdateLayout();
  UpdatePageGrids();
}

LRESULT CFuHeTDQPageNailer::OnSketchUpdate(WPARAM wp, LPARAM lp) { return PassSketch(wp, lp); }

void CFuHeTDQPageNailer::BuildLayout(CDialogLayout& l) {
  CFuHeTDQPage::BuildLayout(l);
  l.Place(CtlKind::Button, IDC_HUAGUAN, "花管", CRect(560, 4, 640, 28), WS_DISABLED);
  l.Place(CtlKind::Button, IDC_GONGKUANG, "工况", CRect(648, 4, 728, 28), WS_DISABLED);
}

void CFuHeTDQPageNailer::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDC_GONGKUANG, m_btnGongKuang); }

BOOL CFuHeTDQPageNailer::OnInitDialog() {
  m_tabNailerShu.m_nMoShi = CTabDaoShu_FHTD::kNails;
  CFuHeTDQPage::OnInitDialog();
  for (UINT id : {IDC_HUAGUAN, IDC_GONGKUANG})
    if (CWnd* b = GetDlgItem(int(id))) b->ShowWindow(SW_HIDE);
  // Each count stands over its rows.
  LayOutGrids({{&m_tabNailerShu, true}, {&m_tabNailer, false}, {&m_tabMaoGanShu, true}, {&m_tabMaoGan, false}});
  return TRUE;
}

void CFuHeTDQPageNailer::OnGongKuang() {
  if (!m_pData) return;
  CFuHeGongKuangDlg dlg(*m_pData, this);
  dlg.DoModal();
}

BEGIN_MESSAGE_MAP(CFuHeGongKuangDlg, CDialog)
ON_MESSAGE(nailer_tables::kTableUpdate, OnTableUpdate)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
END_MESSAGE_MAP()

void CFuHeGongKuangDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "工况信息";
  l.absolute = true;
  l.size = CSize(420, 380);
  l.Place(CtlKind::Frame, IDC_STRIP, "", CRect(10, 10, 410, 60));
  l.Place(CtlKind::Frame, IDC_LIST, "", CRect(10, 66, 410, 330));
  l.Place(CtlKind::Button, IDC_AUTO, "自动生成工况", CRect(10, 342, 130, 370));
  l.Place(CtlKind::Button, IDOK, "确定", CRect(330, 342, 410, 370));
}

BOOL CFuHeGongKuangDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabXinXi.m_pData = m_tabGongKuang.m_pData = &m_data;
  CreateEasyTable(this, &m_tabXinXi, IDC_STRIP, 5);
  CreateEasyTable(this, &m_tabGongKuang, IDC_LIST, 5);
  return TRUE;
}

void CFuHeGongKuangDlg::OnOK() {
  m_tabGongKuang.EndEdit(TRUE);
  CDialog::OnOK();
}

LRESULT CFuHeGongKuangDlg::OnTableUpdate(WPARAM, LPARAM) {
  m_tabXinXi.UpdateTable();
  m_tabGongKuang.UpdateTable();
  return 0;
}

LRESULT CFuHeGongKuangDlg::OnSketchUpdate(WPARAM wp, LPARAM lp) {
  CWnd* parent = GetParent() ? GetParent() : m_pParentWnd;
  CWnd* grand = parent ? parent->GetParent() : nullptr;
  return grand ? grand->SendMessage(nailer_tables::kSketchUpdate, wp, lp) : 0;
}

// ---- the dialog -----------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFuHeTDQDlg, ETSLayoutDialog)
ON_COMMAND(CFuHeTDQDlg::IDC_READ, OnReadData)
ON_COMMAND(CFuHeTDQDlg::IDC_SAVE, OnSaveData)
ON_COMMAND(CFuHeTDQDlg::IDC_SAVE_TD, OnSaveAsTD)
ON_COMMAND(CFuHeTDQDlg::ID_CALCULATE, OnCalculate)
ON_COMMAND(CFuHeTDQDlg::IDC_TEMPLATE, OnAddTemplate)
ON_COMMAND(CFuHeTDQDlg::ID_RETURN, OnReturn)
ON_NOTIFY(TCN_SELCHANGE, CFuHeTDQDlg::IDC_TAB, OnSelchangeTab)
ON_MESSAGE(nailer_tables::kTableUpdate, OnTableUpdate)
ON_MESSAGE(nailer_tables::kSketchUpdate, OnSketchUpdate)
ON_MESSAGE(WM_DXFWND_MOUSE, OnDxfMouse)
// Also what the bar sends when the engineer has moved it.
ON_MESSAGE(CFuHeTDQDlg::kRelayout, OnTableUpdate)
END_MESSAGE_MAP()
static_assert(CFuHeTDQDlg::kRelayout == WM_SPLITTER_MOVED);

CFuHeTDQDlg::CFuHeTDQDlg(CFuHeTDQData& data, const std::string& baseName, CWnd* parent)
    : ETSLayoutDialog(IDD, parent), m_pData(&data), m_strBase(baseName) {}

CFuHeTDQDlg::~CFuHeTDQDlg() = default;

void CFuHeTDQDlg::BuildLayout(CDialogLayout& l) {
  l.caption = "复合土钉墙基坑支护";
  l.absolute = true;
  l.size = CSize(1200, 640);
  // The first size of every control; the layout keeps the sizes it does not grow.
  l.Place(CtlKind::Frame, IDC_SKETCH, "", CRect(12, 12, 444, 560));
  l.Place(CtlKind::Static, IDC_LABEL, "工程名称：", CRect(12, 572, 88, 596));
  l.Place(CtlKind::Edit, IDC_NAME, "", CRect(92, 570, 444, 596));
  l.Place(CtlKind::Static, IDC_SPLITTER, "", CRect(447, 12, 447 + kBarWidth, 628));
  l.Place(CtlKind::Tab, IDC_TAB, "", CRect(452, 12, 1188, 12 + kTabStrip));
  l.Place(CtlKind::GroupBox, IDC_GROUP, "", CRect(452, 566, 1188, 632));
  l.Place(CtlKind::Button, IDOK, "计算", CRect(988, 590, 1068, 618));
  l.Place(CtlKind::Button, IDCANCEL, "返回", CRect(1068, 590, 1148, 618));
}

void CFuHeTDQDlg::ResizePages() {
  if (!m_tab.m_hWnd) return;
  const CRect strip = framework::ChildRect(*this, m_tab);
  int bottom = strip.bottom + 1;
  if (CWnd* g = GetDlgItem(IDC_GROUP); g && g->m_hWnd) bottom = std::max(bottom, framework::ChildRect(*this, *g).top - 4);
  if (m_nPages < 1) return;
  for (int i = 0; i < m_nPages; ++i)
    if (CFuHeTDQPage* page = m_pPages[size_t(i)]; page->m_hWnd)
      page->MoveWindow(CRect(strip.left + 2, strip.bottom + 2, std::max(strip.left + 3, strip.right - 2), std::max(strip.bottom + 3, bottom)));
}

void CFuHeTDQDlg::OnSize(UINT type, int cx, int cy) {
  ETSLayoutDialog::OnSize(type, cx, cy);
  if (m_wndSplitter.m_hWnd) m_wndSplitter.RecalcLayout();
  OnRelayout();
  ResizePages();
}

BOOL CFuHeTDQDlg::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  if (m_dxfWnd.m_hWnd) m_dxfWnd.MouseWheel(flags, delta, pt);
  return ETSLayoutDialog::OnMouseWheel(flags, delta, pt);
}

void CFuHeTDQDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, IDC_TAB, m_tab);
  DDX_Text(dx, IDC_NAME, m_strName);
}

LRESULT CFuHeTDQDlg::DefWindowProc(UINT message, WPARAM wp, LPARAM lp) { return ETSLayoutDialog::DefWindowProc(message, wp, lp); }

CNailerTable* CFuHeTDQDlg::PageTable(int page, int slot) {
  return page >= 0 && page < m_nPages && slot >= 0 && slot < kSlots ? m_pPages[size_t(page)]->Grid(slot) : nullptr;
}

BOOL CFuHeTDQDlg::OnInitDialog() {
  if (!m_strBase.empty()) SetOwnResultNames(*m_pData, m_strBase.c_str());
  SetWindowText("复合土钉墙(GB50739-2011)");
  m_strName = m_pData->m_strName;
  UpdateData(FALSE);
  ETSLayoutDialog::OnInitDialog();
  CreateChildren();
  // The page's own buttons stand over the pages.
  for (CWnd* c : GetChildren())
    if (c->m_hWnd && c->GetDlgCtrlID() != IDC_TAB && !dynamic_cast<CFuHeTDQPage*>(c)) c->m_hWnd->raise();
  CMenu menu;
  menu.LoadMenu({{"辅助功能",
                  {{"读入数据文件", IDC_READ},
                   {"数据存盘到文件", IDC_SAVE},
                   {"保存为其他规范方法文件", IDC_SAVE_TD},
                   {"计算", ID_CALCULATE},
                   {"将此例题加入模板库", IDC_TEMPLATE},
                   {"返回", ID_RETURN}}}});
  // Set once every child stands: the bar moves them all down together.
  SetMenu(&menu);
  m_wndSplitter.BindWithControl(this, IDC_SPLITTER);
  m_wndSplitter.SetMinWidth(50, 240);
  m_wndSplitter.AttachAsLeftPane(IDC_SKETCH);
  m_wndSplitter.AttachAsLeftPane(IDC_NAME);
  m_wndSplitter.AttachAsRightPane(IDC_TAB);
  m_wndSplitter.AttachAsRightPane(IDC_GROUP);
  // Left the sketch over the name, right the tabs over the buttons' group; the left side
  // keeps the width the bar gives it. The tab control is only its strip here: the room
  // it would grow into is the pages'.
  CPane left = NewPane(VERTICAL);
  CPane nameRow = NewPane(HORIZONTAL);
  nameRow->Item(IDC_LABEL, KEEP_WIDTH).Space(4).Item(IDC_NAME);
  left->Item(IDC_SKETCH).Space(8).Add(nameRow, KEEP_HEIGHT);
  CPane group = NewPane(HORIZONTAL, 0, IDC_GROUP);
  group->Grow().Item(IDOK, KEEP_SIZE).Space(kButtonGap).Item(IDCANCEL, KEEP_SIZE).Space(kButtonGap);
  CPane right = NewPane(VERTICAL);
  right->Item(IDC_TAB, KEEP_HEIGHT).Grow().Add(group, KEEP_HEIGHT);
  CreateRoot(HORIZONTAL, kMargin)->Add(left, KEEP_WIDTH).Item(IDC_SPLITTER, KEEP_WIDTH).Add(right);
  ShowWindow(SW_SHOWMAXIMIZED);
  UpdateLayout();
  m_wndSplitter.RecalcLayout();
  OnRelayout();
  if (m_dxfWnd.m_hWnd) m_dxfWnd.All();
  if (m_hWnd) m_hWnd->setCursor(Qt::ArrowCursor);
  return TRUE;
}

BOOL CFuHeTDQDlg::CreateModeless() { return Create(nullptr); }

void CFuHeTDQDlg::CreateChildren() {
  m_tab.SetMinTabWidth(70);
  CreateDxfWnd(this, &m_dxfWnd, IDC_SKETCH, 5);
  CreatePages();
  BuildTabs();
  RedrawSketch();
}

void CFuHeTDQDlg::CreatePages() {
  CFuHeTDQPage* const pages[] = {&m_pageJiBen, &m_pageTuCeng, &m_pageNailer, &m_pageZhengTi};
  for (CFuHeTDQPage* page : pages) page->m_pData = m_pData;
  for (CFuHeTDQPage* page : pages) page->CreateOver(this);
}

void CFuHeTDQDlg::BuildTabs() {
  for (int i = 0; i < m_nPages; ++i) m_pPages[size_t(i)]->ShowWindow(SW_HIDE);
  m_tab.DeleteAllItems();
  m_pPages.fill(nullptr);
  m_nPages = 0;
  RegisterPage("基本信息", &m_pageJiBen);
  RegisterPage("土层信息", &m_pageTuCeng);
  RegisterPage("土钉和锚杆", &m_pageNailer);
  RegisterPage("整体稳定", &m_pageZhengTi);
  for (int i = 0; i < m_nPages; ++i) AddPage(m_szTitles[i], m_pPages[size_t(i)]);
  m_tab.SetCurSel(0);
  ShowPage(0);
}

void CFuHeTDQDlg::RegisterPage(const char* title, CFuHeTDQPage* page) {
  if (m_nPages >= kMaxPages) return;
  std::snprintf(m_szTitles[m_nPages], sizeof m_szTitles[m_nPages], "%s", title);
  m_pPages[size_t(m_nPages++)] = page;
}

void CFuHeTDQDlg::AddPage(const char* title, CFuHeTDQPage* page) {
  m_tab.InsertItem(m_tab.GetItemCount(), title);
  // The tab control is only its strip here: the page is the dialog's child over the
  // room under the strip (ResizePages keeps it there), hidden until its tab is chosen.
  page->MoveWindow(page->Area(), FALSE);
  page->ShowWindow(SW_HIDE);
}

void CFuHeTDQDlg::ShowPage(int page) {
  if (page < 0 || page >= m_nPages) return;
  for (int p = 0; p < m_nPages; ++p) {
    m_pPages[size_t(p)]->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
    for (int slot = 0; slot < kSlots; ++slot)
      if (CNailerTable* t = PageTable(p, slot)) t->ShowWindow(p == page ? SW_SHOW : SW_HIDE);
  }
  if (m_tab.GetCurSel() != page) m_tab.SetCurSel(page);
}

void CFuHeTDQDlg::OnSelchangeTab(NMHDR*, LRESULT* result) {
  const int page = m_tab.GetCurSel();
  ShowPage(page);
  if (page >= 0 && page < m_nPages) m_pPages[size_t(page)]->SetFocus();
  RedrawSketch();
  OnRelayout();
  if (result) *result = 0;
}

LRESULT CFuHeTDQDlg::OnTableUpdate(WPARAM, LPARAM) {
  OnRelayout();
  return 0;
}

void CFuHeTDQDlg::OnRelayout() {
  if (m_dxfWnd.m_hWnd) MoveWndToBtn(IDC_SKETCH, this, &m_dxfWnd);
  ResizePages();
  ResizePages();
  for (CFuHeTDQPage* page : {static_cast<CFuHeTDQPage*>(&m_pageJiBen), static_cast<CFuHeTDQPage*>(&m_pageTuCeng),
                             static_cast<CFuHeTDQPage*>(&m_pageNailer), static_cast<CFuHeTDQPage*>(&m_pageZhengTi)})
    page->RelayoutPage();
  RedrawSketch();
}

LRESULT CFuHeTDQDlg::OnSketchUpdate(WPARAM, LPARAM) {
  RedrawSketch();
  return 0;
}

int CFuHeTDQDlg::RedrawSketch() {
  m_dxfWnd.SetDxf(nullptr);
  m_pCanvas.reset();
  auto canvas = std::make_unique<CBase_SGT>();
  canvas->New_MemDxf();
  canvas->Write_Tables();
  canvas->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  canvas->SetCurStyle("HZ");
  canvas->SetCurColor(7);
  m_pData->Calculate_PoDianZuoBiao();
  m_pData->Calculate_NailerZuoBiao();
  // The same sketch the calculation writes: sizes, layer table, loads, face layer, curtain,
  // micro-piles and walings, so what the engineer edits is what the book will show.
  Draw_FuHeJianTu(*canvas, *m_pData);
  m_pCanvas = std::move(canvas);
  ++m_nSketches;
  if (m_dxfWnd.m_hWnd) {
    m_dxfWnd.SetDxf(m_pCanvas.get());
    m_dxfWnd.All();
  }
  return 1;
}

void CFuHeTDQDlg::RefreshFromData() {
  m_strName = m_pData->m_strName;
  UpdateData(FALSE);
  for (CFuHeTDQPage* page : {static_cast<CFuHeTDQPage*>(&m_pageJiBen), static_cast<CFuHeTDQPage*>(&m_pageTuCeng),
                             static_cast<CFuHeTDQPage*>(&m_pageNailer), static_cast<CFuHeTDQPage*>(&m_pageZhengTi)})
    page->UpdatePageGrids();
  ShowPage(m_tab.GetCurSel());
  ResizePages();
  RedrawSketch();
}

void CFuHeTDQDlg::OnReturn() {
  UpdateData(TRUE);
  m_pData->m_strName = m_strName;
  EndDialog(IDCANCEL);
}

void CFuHeTDQDlg::OnReadData() {
  m_dxfWnd.SetFocus();
  CFileDialog dlg(TRUE, nullptr, "*.FHTD", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, Filter(), this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  const int answer = int(dlg.DoModal());
  if (answer == IDOK) {
    std::string p = dlg.GetPathName().GetString();
    if (m_pData->LoadData(p.data())) {
      SetOwnResultNames(*m_pData, m_strBase.c_str());
      RefreshFromData();
      OnRelayout();
      RedrawSketch();
    } else {
      AfxMessageBox(("数据文件读不出 : " + p).c_str(), MB_OK | MB_ICONWARNING);
    }
  }
  SetOwnResultNames(*m_pData, m_strBase.c_str());
  if (chdir(G_strWorkPath) != 0) {
    // The work folder is gone; the next file dialog starts where it can.
  }
}

void CFuHeTDQDlg::OnSaveData() {
  // Leaving a grid ends the edit open in it, so the file holds what was typed.
  m_dxfWnd.SetFocus();
  CFileDialog dlg(FALSE, nullptr, "*.FHTD", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Filter(), this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() == IDOK) {
    CString path = dlg.GetPathName();
    ConfirmFileExt(path, kExt);
    std::string p = path.GetString();
    if (!m_pData->SaveData(p.data())) AfxMessageBox(("数据文件写不进 : " + p).c_str(), MB_OK | MB_ICONWARNING);
  }
  SetOwnResultNames(*m_pData, m_strBase.c_str());
}

void CFuHeTDQDlg::OnSaveAsTD() {
  m_dxfWnd.SetFocus();
  CFileDialog dlg(FALSE, nullptr, "*.TD", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "其他规范方法文件(*.TD)|*.TD||", this);
  dlg.m_ofn.lpstrInitialDir = G_strWorkPath;
  if (dlg.DoModal() != IDOK) return;
  CString path = dlg.GetPathName();
  ConfirmFileExt(path, "TD");
  // The classic layout of the same wall, written from a copy: writing names the
  // written file the wall's own, and the item keeps its file.
  CFuHeTDQData classic = *m_pData;
  std::string p = path.GetString();
  if (!classic.SaveData_TD(p.data())) AfxMessageBox(("数据文件写不进 : " + p).c_str(), MB_OK | MB_ICONWARNING);
}

void CFuHeTDQDlg::OnAddTemplate() {
  if (!UpdateData(TRUE)) return;
  m_pData->m_strName = m_strName;
  if (CBaseMFrame* frame = GetMainFrame()) frame->Save_MoBan(0);
}

void CFuHeTDQDlg::OnCalculate() {
  // A value no cell would take (one read from a file) is refused before anything runs.
  if (RefuseValuesBeyondLimits(this)) return;
  if (!UpdateData(TRUE)) return;
  // Then what the wall's structure can have (a nail below the pit bottom), its field named.
  if (const CString why = FirstImpossibleInput(nalc::CompositeLimits(*m_pData)); !why.IsEmpty()) {
    AfxMessageBox(why, MB_OK | MB_ICONWARNING);
    return;
  }
  m_pData->m_strName = m_strName;
  m_nLastRun = 0;
  CWnd* buttons[] = {GetDlgItem(IDOK), GetDlgItem(IDCANCEL)};
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(FALSE);
  SetOwnResultNames(*m_pData, m_strBase.c_str());
  CFuHeWizardDlgs dialogs(this);
  FuHeWizard* wizard = m_pWizard ? m_pWizard : &dialogs;
  int ok = 0;
  CRefusalWatch refusal;
  {
    WaitCursor wait;
    ok = Calculate(*m_pData, wizard);
  }
  // Designed lengths and bars show in the pages whatever the outcome.
  RefreshFromData();
  m_nLastRun = ok == 1 ? 1 : 0;
  if (ok < 0) AfxMessageBox("计算书或简图写不进工作目录!", MB_OK | MB_ICONWARNING);
  else if (ok == 0) refusal.Tell();
  for (CWnd* b : buttons)
    if (b) b->EnableWindow(TRUE);
  if (m_nLastRun) {
    // The item opens showing its book, as the classic wall's does.
    if (CBbView* view = CurrentReportView()) view->OpenReportFile(G_strWorkPath + m_pData->GetRtfFileName(0));
    if (CCxView* draw = CurrentDrawView()) draw->ShowDxfFile(G_strWorkPath + m_pData->GetDxfFileName(0));
    UpdateData(TRUE);
    m_pData->m_strName = m_strName;
    EndDialog(IDOK);
  }
}

CString CalcTimeLine(time_t t) {
  static const char* const kDays[] = {"日", "一", "二", "三", "四", "五", "六"};
  std::tm tm{};
  localtime_r(&t, &tm);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &tm);
  CString line;
  line.Format("计算时间：%s 星期%s\n", when, kDays[tm.tm_wday % 7]);
  return line;
}

int CFuHeTDQDlg::WriteBook(CFuHeTDQData& d, CRTF* w, CFuHeTDQResult* r) {
  const bool design = d.m_bSheJi != 0;
  w->Push_ENV();
  w->SetCurTextStyle(2, 30, 1, 1, 0, 0);
  w->InsertText(design ? "%s设计\n\n" : "%s验算\n\n", "复合土钉墙(GB50739-2011)");
  w->Pop_ENV();
  w->InsertText("计算项目：%s\n", d.m_strName.GetString());
  w->InsertText("%s", CalcTimeLine(mfc::Now()).GetString());
  w->InsertText("执行规范：\n");
  w->InsertText("[%d]《复合土钉墙基坑支护技术规范（GB50739-2011）》，本文简称《土钉规范》\n", 1);
  w->InsertText("[%d]《建筑基坑支护技术规程（JGJ120-2012）》，本文简称《基坑规范》\n", 2);
  w->InsertText("%s一、计算简图%s\n  ", kSeparator, kSeparator);
  w->InsertDXF(G_strWorkPath + d.GetDxfFileName(0), 160, 150);
  w->InsertText("\n\n");
  w->InsertText("%s二、已知条件%s", kSeparator, kSeparator);
  WriteInputEcho(d, w);
  w->InsertText("%s三、计算内容%s", kSeparator, kSeparator);
  WriteContentList(d, w);
  w->InsertText("%s四、计算结果%s", kSeparator, kSeparator);
  WriteResults(d, w, r);
  return 1;
}

int CFuHeTDQDlg::WriteInputEcho(CFuHeTDQData& d, CRTF* w) {
  if (!w) return 0;
  // Windowless copies of the dialog's own grids, printed as its pages show them.
  CTabJiBen_FHTD jiBen;
  CTabFangPo_FHTD poXian;
  CTabHeZai_FHTD chaoZai;
  CTabTuCengShu_FHTD tuCengShu;
  CTabTuCeng_FHTD tuCeng;
  CTabNailer_FHTD nailer;
  CTabMaoGan_FHTD maoGan;
  CTabYuanHu_FHTD yuanHu;
  CTabZheJianXiShu_FHTD zheJian;
  for (CNailerTable* t : std::initializer_list<CNailerTable*>{&jiBen, &poXian, &chaoZai, &tuCengShu, &tuCeng, &nailer,
                                                              &maoGan, &yuanHu, &zheJian}) {
    t->m_pData = &d;
    t->ReSetCellData();
  }
  int n = 0;
  auto heading = [&](const char* title) { w->InsertText("  %d.%d %s\n", 2, ++n, title); };
  auto table = [&](CTableWnd* t, int rows) {
    w->InsertTable(t, 6, 170, rows, 1, 1);
    w->InsertText("\n");
  };
  heading("基本信息");
  table(&jiBen, 0);
  heading("坡线信息");
  table(&poXian, 1);
  heading("超载信息");
  table(&chaoZai, 1);
  heading("土层信息");
  table(&tuCengShu, 0);
  table(&tuCeng, 1);
  heading("土钉和锚杆信息");
  w->InsertText("    土钉道数: %d\n", d.m_nNailerNum);
  table(&nailer, 1);
  if (d.m_nMaoGanNum > 0) {
    w->InsertText("    锚杆道数: %d\n", d.m_nMaoGanNum);
    table(&maoGan, 1);
  }
  heading("稳定计算信息");
  table(&yuanHu, 0);
  table(&zheJian, 0);
  heading("其他信息");
  if (d.m_bSheJi) {
    CTabSJCS_FHTD sj;
    sj.m_pData = &d;
    sj.ReSetCellData();
    table(&sj, 0);
  }
  CTabSJCS_FHTD_ADD add;
  add.m_pData = &d;
  add.ReSetCellData();
  table(&add, 0);
  return 1;
}

int CFuHeTDQDlg::WriteContentList(const CFuHeTDQData& d, CRTF* w) {
  if (!w) return 0;
  const bool design = d.m_bSheJi != 0;
  int n = 0;
  if (design ? d.m_bKangLaSheJi : d.m_bKangLaYanSuan)
    w->InsertText(design ? "（%d）土钉承载力设计\n" : "（%d）土钉承载力验算\n", ++n);
  if (design ? d.m_bZhengTiSheJi : d.m_bZhengTiYanSuan)
    w->InsertText(design ? "（%d）整体稳定性设计\n" : "（%d）整体稳定性验算\n", ++n);
  if (d.m_bAreaCal) w->InsertText("（%d）土钉杆体截面积计算\n", ++n);
  if (d.m_bCheck[0]) w->InsertText("（%d）抗隆起稳定性验算\n", ++n);
  if (d.m_bCheck[1]) w->InsertText("（%d）抗渗流稳定性验算\n", ++n);
  if (d.m_bCheck[2]) w->InsertText("（%d）抗突涌稳定性验算\n", ++n);
  return 1;
}

int CFuHeTDQDlg::WriteResults(const CFuHeTDQData& d, CRTF* w, CFuHeTDQResult* r) {
  if (!w || !r) return 0;
  const int design = d.m_bSheJi ? 1 : 0;
  int n = 0;
  auto heading = [&](const char* title) { w->InsertText("  %d.%d %s\n", 4, ++n, title); };
  if (design ? d.m_bKangLaSheJi : d.m_bKangLaYanSuan) {
    heading(design ? "土钉承载力设计" : "土钉承载力验算");
    w->InsertText("\n");
    if (d.m_bDetailCZL) {
      w->InsertText("     %d.%d.1 各工况土钉承载力详细计算过程\n\n", 4, n);
      r->Out_Rtf_CZL_GC(w, design, "     ");
      w->InsertText("     %d.%d.2 土钉承载力计算最终结果\n\n", 4, n);
    }
    r->Out_Rtf_CZL_JG(w, design, "");
    w->InsertText("\n");
  }
  if (design ? d.m_bZhengTiSheJi : d.m_bZhengTiYanSuan) {
    heading(design ? "整体稳定性设计" : "整体稳定性验算");
    w->InsertText("\n");
    r->Out_Rtf_ZTWD_New(w, design, 4, n, "    ");
    w->InsertText("\n");
  }
  if (d.m_bAreaCal) {
    if (design) {
      heading("土钉杆体截面积计算");
      w->InsertText("\n");
      r->Out_Rtf_Area(w, design, " ");
    }
    w->InsertText("\n");
    heading("土钉验收抗拔力计算");
    w->InsertText("    根据《复合土钉墙基坑支护技术规范》 GB 50739-2011 5.2.6条 ：\n\n");
    r->Out_Rtf_RYS(w, design, "    ");
    w->InsertText("\n");
  }
  if (d.m_bCheck[0]) {
    heading("抗隆起稳定性验算");
    r->Out_Rtf_KLQ(w, "     ");
    w->InsertText("\n");
  }
  if (d.m_bCheck[1]) {
    heading("抗渗流稳定性验算");
    r->Out_Rtf_KSL(w, "     ");
    w->InsertText("\n");
  }
  if (d.m_bCheck[2]) {
    heading("抗突涌稳定性验算");
    w->InsertText("\n");
    r->Out_Rtf_KTY(w, "     ");
    w->InsertText("\n\n");
  }
  return 1;
}

int CFuHeTDQDlg::Calculate(CFuHeTDQData& d, FuHeWizard* wizard) {
  auto result = std::make_unique<CFuHeTDQResult>();
  result->m_pData = &d;
  CFuHeTDQ_JiSuan run(&d, nullptr, result.get(), wizard);
  if (run.JiSuan() != 1) return 0;
  // The run has drawn its own pictures; the sketch and the book follow now,
  // so a failed run leaves the previous book in place.
  CRTF book;
  if (!Draw_FuHeJianTu(d, G_strWorkPath + d.GetDxfFileName(0)) || !book.Open(G_strWorkPath + d.GetRtfFileName(0))) return -1;
  book.InsertText("\n");
  WriteBook(d, &book, result.get());
  return book.Close() ? 1 : -1;
}

int RunCompositeWallDialog(CFuHeTDQData& data, const std::string& baseName, CWnd* owner) {
  CFuHeTDQDlg dlg(data, baseName, owner);
  return static_cast<int>(dlg.DoModal());
}
