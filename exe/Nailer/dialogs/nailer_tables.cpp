// The input grids of the classic soil-nail wall dialog.
#include "dialogs/NailerTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drawkit3d/globals.h"
#include "nalc/fuhe.h"
#include "nalc/gui/pictures.h"
#include "nalc/options.h"

using namespace nalc;

namespace {

const int kFormWide[] = {0, 150, 318, -1};
// Angles that must stay short of a right angle (friction, nail inclination): the
// largest single-precision value below 90.
const float kBelowRightAngle = std::nextafter(90.0f, 0.0f);
// The least a length or spacing that must be greater than nothing may be.
const float kAboveZero = 0.00001f;
// Where only a lower bound holds (no layer has a negative thickness, yet how thick
// one may be is the engineer's matter): an upper end no number typed reaches.
const float kNoUpper = 1e9f;

CETCell* Limited(CETCell* c, float low, float high) {
  c->SetLimit(low, high);
  return c;
}

// The wall height changed: the slope line and the soil profile follow it.
void AfterGeometry(CTDQData& w) {
  w.UpdatePoXianData();
  w.m_TuCengData.SetDMBG(w.GetNailerQiangDepth());
  const float h = w.GetNailerQiangDepth();
  w.m_TuCengData.SetDXSBG(h - w.m_fWaterDepthIn, h - w.m_fWaterDepthOut);
}

}  // namespace

// Steps typed as "2,3": each a depth increment; the wall's own rule then fits
// them to its height. Text that holds no positive number changes nothing.
bool ParseSteps(const char* text, CTDQData& w) {
  float steps[50];
  int n = 0;
  const char* p = text;
  while (*p && n < 50) {
    char* end = nullptr;
    const float v = std::strtof(p, &end);
    if (end == p) {
      ++p;
      continue;
    }
    if (v > 0.1f) steps[n++] = v;  // steps of 0.1 m or less are dropped
    p = end;
  }
  if (n == 0) return false;
  // Steps that stop short of the pit bottom get the rest as one more step.
  float sum = 0;
  for (int i = 0; i < n; ++i) sum += steps[i];
  const float rest = w.GetNailerQiangDepth() - sum;
  if (rest >= 0.01f && n < 50) steps[n++] = rest;
  std::copy(steps, steps + n, w.m_fStep);
  w.m_nStepNum = n;
  w.ValidateKaiWaStep();
  // A shorter list removes the steps beyond it, as the other grids' counts do.
  std::fill(w.m_fStep + w.m_nStepNum, w.m_fStep + 50, 0.0f);
  return true;
}

CString FormatSteps(CTDQData& w) {
  w.ValidateKaiWaStep();
  CString text;
  for (int i = 0; i < w.m_nStepNum; ++i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, i ? ",%.1f" : "%.1f", double(w.m_fStep[i]));
    text += buf;
  }
  return text;
}

namespace {

}  // namespace

CString CNailerTable::Text(int hang, int lie) { return GetCell(hang, lie) ? GetHangLieString(hang, lie) : CString(""); }

void CNailerTable::NotApplicable(int hang, int lie) { AddText(hang, lie, "---")->SetState(ETCELL_STATE_READONLY); }

void CNailerTable::Notify(bool rowsChanged, WPARAM wp) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return;
  if (rowsChanged) parent->SendMessage(nailer_tables::kTableUpdate, wp, 0);
  parent->SendMessage(nailer_tables::kSketchUpdate, wp, 0);
}

void CNailerTable::Send(UINT message, WPARAM wp, LPARAM lp, bool aboveParent) {
  CWnd* to = m_hWnd ? GetParent() : nullptr;
  if (to && aboveParent) to = to->GetParent();
  if (to) to->SendMessage(message, wp, lp);
}

// ---- basic parameters ------------------------------------------------------------------------------

int CTabJiBenCanShu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  m_strSteps = FormatSteps(w);
  // A wall from an older file may hold a method no longer offered: it is shown as
  // it is, not as the first offered one, and stays unless another is chosen.
  w.m_nMethod = std::clamp(w.m_nMethod, 0, 6);
  int methods = 3;
  m_nMethodChoice = -1;
  for (int i = 0; i < 3; ++i) {
    m_methodTexts[i] = G_strJiSuanFangFa[nailer_tables::kOfferedMethods[i]];
    if (w.m_nMethod == nailer_tables::kOfferedMethods[i]) m_nMethodChoice = i;
  }
  if (m_nMethodChoice < 0) {
    m_methodTexts[3] = G_strJiSuanFangFa[w.m_nMethod];
    m_nMethodChoice = 3;
    methods = 4;
  }
  m_fPileTop = -w.m_fPileTopDepth;
  m_fPileLength = w.m_fPileBottomDepth - w.m_fPileTopDepth;
  // The stored flag is 1 for design, while the list puts "设计" first.
  static const char* const kTargetValues[] = {"1", "0"};
  AddText(kTarget, 1, "计算目标");
  AddInt(kTarget, 2, &w.m_bSheJi, 2, G_strJiSuanMuBiao, nullptr, kTargetValues);
  AddText(kMethod, 1, "规程或方法");
  AddInt(kMethod, 2, &m_nMethodChoice, methods, m_methodTexts);
  // The depth and the two counts are brought to the nearest end of their ranges once
  // typed (see AfterDataChange), as their hints tell.
  AddText(kDepth, 1, "开挖深度(m)");
  AddFloat(kDepth, 2, &w.m_fDigDepth)->SetTiShi("基坑开挖深度取值为1-100m。");
  AddText(kSteps, 1, "开挖步骤(m)");
  AddCString(kSteps, 2, &m_strSteps)->SetTiShi("每步开挖深度，用逗号隔开。");
  AddText(kWaterIn, 1, "坑内地下水深度(m)");
  Limited(AddFloat(kWaterIn, 2, &w.m_fWaterDepthIn), w.m_fDigDepth, 1e4f)->SetTiShi("坑内地下水的深度，从地面开始算起，单位为m。");
  AddText(kWaterOut, 1, "坑外地下水深度(m)");
  Limited(AddFloat(kWaterOut, 2, &w.m_fWaterDepthOut), 0, 1e4f)->SetTiShi("坑外地下水的深度，从地面开始算起，单位为m。");
  AddText(kSlopeCount, 1, "坡线段数");
  AddInt(kSlopeCount, 2, &w.m_nPoXianNum)->SetTiShi("基坑边坡坡线段数，从坡脚开始算起，取值范围1-10。");
  AddText(kLoadCount, 1, "超载个数");
  AddInt(kLoadCount, 2, &w.m_nLoadNum)->SetTiShi("超载个数，取值范围0-10。");
  static const char* const kPileValues[] = {"1", "0"};
  AddText(kPile, 1, "支护形式");
  AddInt(kPile, 2, &w.m_bWithPile, 2, G_strZhiHuType, nullptr, kPileValues);
  AddText(kPileTop, 1, "桩顶标高(m)");
  AddText(kPileLength, 1, "桩长(m)");
  if (w.m_bWithPile) {
    Limited(AddFloat(kPileTop, 2, &m_fPileTop), -w.m_fDigDepth, -0.001f)->SetTiShi("桩顶到地面的距离，为负值，取值范围-0.0~-100.0m。");
    Limited(AddFloat(kPileLength, 2, &m_fPileLength), 0.001f, 1000);
  } else {
    NotApplicable(kPileTop, 2);
    NotApplicable(kPileLength, 2);
  }
  SetHangNum(kPileLength);
  return 1;
}

void CTabJiBenCanShu::AfterDataChange(int hang, int) {
  CTDQData& w = *m_pData;
  switch (hang) {
    case kDepth:
      w.m_fDigDepth = std::clamp(w.m_fDigDepth, 1.0f, 100.0f);
      break;
    case kSlopeCount:
      w.m_nPoXianNum = std::clamp(w.m_nPoXianNum, 1, 10);
      break;
    case kLoadCount:
      w.m_nLoadNum = std::clamp(w.m_nLoadNum, 0, 10);
      break;
    case kMethod:
      if (m_nMethodChoice >= 0 && m_nMethodChoice < 3) w.m_nMethod = nailer_tables::kOfferedMethods[m_nMethodChoice];
      w.m_nWBFangFa = w.m_nMethod == 2 ? 1 : 0;
      break;
    case kSteps:
      ParseSteps(m_strSteps, w);
      break;
    case kPileTop:
      w.m_fPileBottomDepth = -m_fPileTop + (w.m_fPileBottomDepth - w.m_fPileTopDepth);
      w.m_fPileTopDepth = -m_fPileTop;
      break;
    case kPileLength:
      w.m_fPileBottomDepth = w.m_fPileTopDepth + m_fPileLength;
      break;
    default:
      break;
  }
  AfterGeometry(w);
  w.ValidateKaiWaStep();
  Notify(true);
}

// ---- surcharges ---------------------------------------------------------------------------------------

namespace {
const int kClassicLoadCols[] = {0, 40, 120, 190, 260, 330, 400, 460, 530, -1};
const char* const kClassicLoadTitles[] = {"序号", "类型", "超载值(kPa)", "作用深度(m)", "作用宽度(m)", "距坑边距离(m)", "形式", "长度(m)"};
}  // namespace

int CTabJiKengChaoZai::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kClassicLoadCols, kClassicLoadTitles);
  nalc::InstallNailerPictures();
  for (int i = 0; i < w.m_nLoadNum; ++i) {
    CLoad& q = w.m_Load[i];
    const int r = i + 1;
    AddText(r, 1, "%d", r);
    // The list shows each type as its picture; the cell keeps the type's name.
    AddInt(r, 2, &q.m_nType, 4, G_strLoadType, nalc::kLoadTypePictures);
    Limited(AddFloat(r, 3, &q.m_fValue, "%.1f"), 0.001f, 1e5f);
    if (q.m_nType == 0) {
      for (int c = 4; c <= 8; ++c) NotApplicable(r, c);
      continue;
    }
    Limited(AddFloat(r, 4, &q.m_fDepth), 0, 1000);
    Limited(AddFloat(r, 5, &q.m_fWidth), 0.00001f, 1e4f);
    AddFloat(r, 6, &q.m_fDistance);
    if (q.m_nType == 1) {
      AddInt(r, 7, &q.m_nForm, 2, G_strTiaoJiJuJi)->SetTiShi("考虑基坑附近建筑物的影响，分别模拟条形基础和矩形基础。");
      if (q.m_nForm == 0)
        Limited(AddFloat(r, 8, &q.m_fLength), 0, 1e4f)->SetTiShi("为矩形基础的平行于基坑边的方向上长度。");
      else
        NotApplicable(r, 8);
    } else {
      NotApplicable(r, 7);
      NotApplicable(r, 8);
    }
  }
  SetHangNum(w.m_nLoadNum);
  // A type or form change changes which cells of the row apply.
  AddReact(4);
  return 1;
}

void CTabJiKengChaoZai::AfterDataChange(int, int lie) {
  // The sheet sends an edit's notices itself, a type change announced first.
  if (lie == 2) Send(nailer_tables::kLoadTypeChanged);
  Notify(true);
}

// ---- slope line ---------------------------------------------------------------------------------------

int CTabPoXian::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  static const int kCols[] = {0, 70, 180, 290, 380, -1};
  static const char* const kTitles[] = {"坡线段号", "水平投影长度(m)", "竖向投影长度(m)", "坡角(°)"};
  IniEasyTable(0, 0, kCols, kTitles);
  m_angles.assign(size_t(w.m_nPoXianNum), 0.0f);
  for (int i = 0; i < w.m_nPoXianNum; ++i) {
    CPoXian& p = w.m_PoXian[i];
    AddText(i + 1, 1, "%d", i + 1);
    CETCell* dx = Limited(AddFloat(i + 1, 2, &p.m_fDx), 0, 50);
    if (i == 0) dx->SetTiShi("坡线号从坑底开始算起。");
    // The last segment closes the slope: its height is what the others leave of the wall.
    CETCell* dy = Limited(AddFloat(i + 1, 3, &p.m_fDy), 0, w.GetNailerQiangDepth());
    if (i == w.m_nPoXianNum - 1) dy->SetState(ETCELL_STATE_READONLY);
    m_angles[size_t(i)] = float(std::atan2(double(p.m_fDy), double(p.m_fDx)) * 180.0 / 3.14159265358979);
    // A face steeper than vertical, or a flat one, has no height to give the angle.
    Limited(AddFloat(i + 1, 4, &m_angles[size_t(i)], "%.2f"), 0.1f, 90);
  }
  SetHangNum(w.m_nPoXianNum);
  return 1;
}

void CTabPoXian::AfterDataChange(int hang, int lie) {
  if (lie == 4 && hang >= 1 && hang <= m_pData->m_nPoXianNum) {
    CPoXian& p = m_pData->m_PoXian[hang - 1];
    const double a = double(m_angles[size_t(hang - 1)]) * 3.14159265358979 / 180.0;
    p.m_fDx = m_angles[size_t(hang - 1)] >= 90.0f ? 0.0f : float(double(p.m_fDy) / std::tan(a));
  }
  AfterGeometry(*m_pData);
  Notify(true);
}

// ---- counts ------------------------------------------------------------------------------------------

int CTabCount::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  const int cols[] = {0, m_look.labelWidth, m_look.labelWidth + m_look.valueWidth, -1};
  IniEasyTable(0, 0, cols, nullptr);
  AddText(1, 1, m_look.label);
  // Brought into range once typed (see AfterDataChange), not refused.
  AddInt(1, 2, &Count())->SetTiShi(m_look.tip);
  SetHangNum(1);
  return 1;
}

void CTabCount::AfterDataChange(int hang, int lie) {
  // A lowered count only hides the records beyond it, so raising it again brings
  // them back as they were.
  if (hang == 1 && lie == 2) {
    Count() = std::clamp(Count(), m_look.low, m_look.high);
    CountChanged();
    Send(nailer_tables::kTableUpdate, 1);
  }
  Send(nailer_tables::kSketchUpdate, 0, 0, m_look.sketchAboveParent);
}

namespace {
const CTabCount::Look kLayerCount{"土层数", "注意：土层数为1-50\n。从地表开始向下编号。", 90, 275, 1, 50, false};
const CTabCount::Look kNailCount{"土钉道数", "土钉道数取值范围为1-50。\n", 80, 285, 0, 50, false};
const CTabCount::Look kAnchorCount{"锚杆道数", "锚杆道数，取值范围为1-50。\n", 80, 285, 0, 50, false};
const CTabCount::Look kPipesInsideCount{"基坑内侧花管排数",
                                        "基坑内侧花管排数为1-50。\n在开挖到底后最后一种工况才考虑其作用。\n", 130, 235, 0,
                                        50, true};
const CTabCount::Look kPipesTopCount{"基坑外侧花管排数", "基坑外侧花管排数为1-50\n", 130, 235, 0, 50, true};
}  // namespace

CTabTuCengGeShu::CTabTuCengGeShu() : CTabCount(kLayerCount) {}
CTabNailerShu::CTabNailerShu() : CTabCount(kNailCount) {}
CTabMaoGanShu::CTabMaoGanShu() : CTabCount(kAnchorCount) {}
CTabHuaGuanNeiShu::CTabHuaGuanNeiShu() : CTabCount(kPipesInsideCount) {}
CTabHuaGuanWaiShu::CTabHuaGuanWaiShu() : CTabCount(kPipesTopCount) {}

// ---- soil layers ----------------------------------------------------------------------------------------

int CTabTuCeng::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTuCengData& t = m_pData->m_TuCengData;
  static const int kCols[] = {0, 30, 100, 155, 215, 285, 345, 405, 470, 545, 590, 640, 720, -1};
  static const char* const kTitles[] = {"层号", "土类型", "厚度(m)", "重度(kN/m3)", "饱和重度(kN/m3)", "粘聚力(kPa)", "内摩擦角(°)",
                                        "钉土摩阻力(kPa)", "锚杆和土的摩阻力(kPa)", "水土", "泊松比", "回弹模量(MPa)"};
  // Water and soil are taken apart or together layer by layer only under these codes.
  const bool byLayer = m_pData->m_nMethod == 0 || m_pData->m_nMethod == 3 || m_pData->m_nMethod == 4;
  static const char* const kTogetherFirst[] = {"1", "0"};  // "合算" is listed first and stores 1
  IniEasyTable(0, 0, kCols, kTitles);
  for (int i = 0; i < t.m_nNum; ++i) {
    CTuCeng& s = t.m_TuCeng[i];
    const int r = i + 1;
    AddText(r, 1, "%d", i + 1);
    AddInt(r, 2, &s.m_nType, 20, G_strTuCengType);
    // No layer is without thickness or weight, nor has a negative cohesion.
    Limited(AddFloat(r, 3, &s.m_fHd, "%.2f"), kAboveZero, kNoUpper);
    Limited(AddFloat(r, 4, &s.m_fGama, "%.1f"), kAboveZero, kNoUpper);
    Limited(AddFloat(r, 5, &s.m_fGamaSat, "%.1f"), kAboveZero, kNoUpper);
    Limited(AddFloat(r, 6, &s.m_fC, "%.1f"), 0, kNoUpper);
    Limited(AddFloat(r, 7, &s.m_fFai, "%.1f"), 0, kBelowRightAngle);
    // A bond below 0.1 kPa is lifted to 0.1 once typed (see AfterDataChange).
    CETCell* bond = AddFloat(r, 8, &s.m_fQsNail, "%.1f");
    // The codes with a table of recommended values have the page's button beside the grid.
    if (m_pData->m_nMethod >= 0 && m_pData->m_nMethod <= 3) bond->SetTiShi("可按下面的按钮，参照规范推荐值。");
    Limited(AddFloat(r, 9, &s.m_fQsMaoGan, "%.1f"), 0, kNoUpper);
    if (byLayer)
      AddInt(r, 10, &s.m_bHeSuan, 2, G_strShuiTuHeSuan, nullptr, kTogetherFirst);
    else
      NotApplicable(r, 10);
    // A ratio of one half or more is kept here and refused, naming the layer, by the
    // displacement calculation that cannot use it.
    Limited(AddFloat(r, 11, &s.m_fMu), 0.01f, 0.8f);
    Limited(AddFloat(r, 12, &s.m_fE, "%.2f"), kAboveZero, kNoUpper);
  }
  SetHangNum(t.m_nNum);
  return 1;
}

void CTabTuCeng::AfterDataChange(int hang, int lie) {
  CTuCengData& t = m_pData->m_TuCengData;
  if (hang < 1 || hang > t.m_nNum) return;
  CTuCeng& s = t.m_TuCeng[hang - 1];
  if (lie == 2) s.SetDefaultShuiTuHeSuan();
  if (lie == 8) s.m_fQsNail = std::max(s.m_fQsNail, 0.1f);
  Send(nailer_tables::kTableUpdate);
  Send(nailer_tables::kSketchUpdate);
}

// ---- nails ---------------------------------------------------------------------------------------------------

int CTabNailer::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  static const int kCols[] = {0, 40, 120, 200, 270, 340, 410, 490, -1};
  static const char* const kTitles[] = {"道号", "水平间距(m)", "竖向间距(m)", "入射角(°)", "钻孔直径(mm)", "长度(m)", "配筋"};
  IniEasyTable(0, 0, kCols, kTitles);
  m_bars.assign(size_t(w.m_nNailerNum), CString());
  for (int i = 0; i < w.m_nNailerNum; ++i) {
    CNailer& n = w.m_Nailer[i];
    const int r = i + 1;
    AddText(r, 1, "%d", i + 1);
    Limited(AddFloat(r, 2, &n.m_fSpaceH), kAboveZero, kNoUpper);
    Limited(AddFloat(r, 3, &n.m_fSpaceV), kAboveZero, kNoUpper);
    Limited(AddFloat(r, 4, &n.m_fAngle), 0, kBelowRightAngle);
    // A nail has a hole and a length; how large they are is the engineer's matter.
    Limited(AddInt(r, 5, &n.m_nHoleDia), 1, kNoUpper);
    // A design finds each nail's length and bars: they are its results, not its input.
    if (w.m_bSheJi) {
      NotApplicable(r, 6);
      NotApplicable(r, 7);
      continue;
    }
    Limited(AddFloat(r, 6, &n.m_fLength), kAboveZero, kNoUpper);
    m_bars[size_t(i)] = n.m_GangJin.GetString();
    // The grade letters follow the edition in force.
    AddCString(r, 7, &m_bars[size_t(i)])
        ->SetTiShi(G_guifan == 2010 ? "土钉中钢筋的根数、级别和直径。其中\n"
                                      "d表示HPB300、D表示HRB335、 E表示HRB400、 F表示RRB400。\n"
                                      "G表示HRB500、P表示HRBF335、Q表示HRBF400、R表示HRBF500。\n"
                                      "如2D20表示二根直径为20mm的HPB335钢筋。"
                                    : "土钉中钢筋的根数、级别和直径。其中\n"
                                      "d表示HPB235、D表示HRB335、E表示HRB400、F表示RRB400。\n"
                                      "如2D20表示二根直径为20mm的HPB335钢筋。");
  }
  SetHangNum(w.m_nNailerNum);
  return 1;
}

void CTabNailer::AfterDataChange(int hang, int lie) {
  CTDQData& w = *m_pData;
  if (hang < 1 || hang > w.m_nNailerNum) return;
  if (lie == 7) {
    CNailer& n = w.m_Nailer[hang - 1];
    // A bar text that cannot be read keeps the bar the nail had.
    CGangJin_T bar = n.m_GangJin;
    if (bar.ResolveString(m_bars[size_t(hang - 1)]) > 0) n.m_GangJin = bar;
  }
  if (lie == 3) w.Calculate_NailerZuoBiao();
  Send(nailer_tables::kTableUpdate);
  Send(nailer_tables::kSketchUpdate);
}

int CTabNailer::InsertNail(int index) {
  CTDQData& w = *m_pData;
  if (w.m_nNailerNum >= 50 || index < 0 || index > w.m_nNailerNum) return 0;
  auto* composite = dynamic_cast<CFuHeTDQData*>(&w);
  for (int i = w.m_nNailerNum; i > index; --i) {
    w.m_Nailer[i] = w.m_Nailer[i - 1];
    if (composite) composite->m_GangGuan[i] = composite->m_GangGuan[i - 1];
  }
  w.m_Nailer[index] = CNailer();
  if (composite) composite->m_GangGuan[index] = CGangGuan();
  ++w.m_nNailerNum;
  w.Calculate_NailerZuoBiao();
  UpdateTable();
  Notify(true);
  return 1;
}

int CTabNailer::DeleteNail(int index) {
  CTDQData& w = *m_pData;
  if (index < 0 || index >= w.m_nNailerNum) return 0;
  auto* composite = dynamic_cast<CFuHeTDQData*>(&w);
  for (int i = index; i + 1 < w.m_nNailerNum; ++i) {
    w.m_Nailer[i] = w.m_Nailer[i + 1];
    if (composite) composite->m_GangGuan[i] = composite->m_GangGuan[i + 1];
  }
  --w.m_nNailerNum;
  // The freed record is a new nail again, should the count grow back.
  w.m_Nailer[w.m_nNailerNum] = CNailer();
  if (composite) composite->m_GangGuan[w.m_nNailerNum] = CGangGuan();
  w.Calculate_NailerZuoBiao();
  UpdateTable();
  Notify(true);
  return 1;
}

// ---- anchors -------------------------------------------------------------------------------------------------

int CTabMaoGan::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  int cols[] = {0, 50, 50, 50, 50, 50, 50, 50, 50, 70, -1};
  LieWid2LiePos(cols);
  static const char* const kTitles[] = {"序号", "类型", "水平间距\n(m)", "竖向间距\n(m)", "入射角\n(°)", "总长\n(m)", "锚固\n长(m)",
                                        "锚固体直\n径(mm)", "抗拉力\n(kN)"};
  IniEasyTable(0, 0, cols, kTitles);
  for (int i = 0; i < w.m_nMaoGanNum; ++i) {
    CMaoGan& a = w.m_MaoGan[i];
    const int r = i + 1;
    AddText(r, 1, "%d", i + 1);
    AddText(r, 2, "锚杆");
    CETCell* cells[] = {
        Limited(AddFloat(r, 3, &a.m_fSpaceH), kAboveZero, 10000),
        // An anchor row lies within the pit's depth.
        Limited(AddFloat(r, 4, &a.m_fSpaceV), kAboveZero, w.m_fDigDepth),
        Limited(AddFloat(r, 5, &a.m_fAngle), kAboveZero, 90.00001f),
        Limited(AddFloat(r, 6, &a.m_fLength), kAboveZero, 10000),
        // The bond is part of the anchor: no longer than the anchor as the cells are built.
        Limited(AddFloat(r, 7, &a.m_fMaoGuLength), kAboveZero, a.m_fLength),
        Limited(AddInt(r, 8, &a.m_nHoleDia), kAboveZero, 10000),
        Limited(AddFloat(r, 9, &a.m_fTy, "%.3f"), kAboveZero, 1000000)};
    cells[4]->SetTiShi("锚固长 = 锚杆总长 - 自由锻长度");
    cells[5]->SetTiShi("锚固锻的直径\n用此参数来计算锚杆的抗拔力。");
    cells[6]->SetButton(1, kCalculatorButton);
    cells[6]->SetTiShi("此参数用于计算整体稳定\n计算时取该值和滑弧外锚固段与土体\n摩擦阻力二者之中较小值。");
    // The page redraws, rebuilds and updates its anchor calculator after any change of
    // an anchor; a new spacing also tells the rebuild what moved.
    for (CETCell* c : cells) {
      c->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kSketchUpdate, 0, 0);
      c->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, 0);
      c->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableNote, 0, 0);
    }
    cells[1]->AddReact(ETCELL_REACT_MESSAGE, nailer_tables::kTableUpdate, 0, nailer_tables::kAnchorSpacingChanged);
  }
  SetHangNum(w.m_nMaoGanNum);
  return 1;
}

// ---- grouted pipes -----------------------------------------------------------------------------------------

namespace {
// Both pipe lists show a pipe row the same way; only the tension's places differ.
void AddPipeRows(CNailerTable& t, int count, CHuaGuan* pipes, const char* tensionFormat) {
  static const int kCols[] = {0, 40, 120, 200, 270, 350, 430, 500, 580, -1};
  static const char* const kTitles[] = {"序号", "横向间距(m)", "纵向间距(m)", "入射角(°)", "钻孔直径(mm)", "有效长度(m)", "发挥系数", "抗拉力(kN)"};
  t.IniEasyTable(0, 0, kCols, kTitles);
  for (int i = 0; i < count; ++i) {
    CHuaGuan& g = pipes[i];
    const int r = i + 1;
    t.AddText(r, 1, "%d", i + 1);
    Limited(t.AddFloat(r, 2, &g.m_fSpaceH), kAboveZero, kNoUpper);
    Limited(t.AddFloat(r, 3, &g.m_fSpaceL), kAboveZero, kNoUpper);
    // A pipe may lean either way, but never lie along the ground.
    Limited(t.AddFloat(r, 4, &g.m_fAngle, "%.1f"), kAboveZero, std::nextafter(180.0f, 0.0f));
    Limited(t.AddInt(r, 5, &g.m_nHoleDia), 1, kNoUpper);
    Limited(t.AddFloat(r, 6, &g.m_fLength), kAboveZero, kNoUpper);
    Limited(t.AddFloat(r, 7, &g.m_fXiShu, "%.2f"), 0, kNoUpper);
    Limited(t.AddFloat(r, 8, &g.m_fTy, tensionFormat), kAboveZero, kNoUpper)->SetTiShi("花管的抗拉强度。花管所提供的抗拉力不超过此值！");
  }
  t.SetHangNum(count);
}
}  // namespace

int CTabHuaGuanNei::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  AddPipeRows(*this, m_pData->m_nHuaGuanInNum, m_pData->m_HuaGuanIn, "%.2f");
  return 1;
}

void CTabHuaGuanNei::AfterDataChange(int, int) {
  // The wall dialog behind the pipe dialog redraws the sketch; no other grid shows these pipes.
  Send(nailer_tables::kSketchUpdate, 0, 0, true);
}

int CTabHuaGuanWai::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  AddPipeRows(*this, m_pData->m_nHuaGuanTopNum, m_pData->m_HuaGuanTop, "%.1f");
  return 1;
}

void CTabHuaGuanWai::AfterDataChange(int, int) {
  // The pipe dialog rebuilds its grids; the wall dialog behind it redraws the sketch.
  Send(nailer_tables::kTableUpdate);
  Send(nailer_tables::kSketchUpdate, 0, 0, true);
}

// ---- internal stability ----------------------------------------------------------------------------------

int CTabYuanHuSlipcal::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  w.m_nJsType = std::clamp(w.m_nJsType, 0, 3);
  w.m_nYuanHuFa = std::clamp(w.m_nYuanHuFa, 0, 2);
  w.m_nTType = std::clamp(w.m_nTType, 0, 1);
  const int t = w.m_nJsType;
  static const char* const kSearchBox = "    搜索时先采用较大的搜索范围，找到最\n不利圆心的大概位置，然后就可进一步缩小\n搜索范围。这样可加快分析速度。\n";
  int r = 0;
  AddText(++r, 1, "圆弧稳定计算目标");
  AddInt(r, 2, &w.m_nJsType, 4, G_strJsType)
      ->SetTiShi("    因为稳定计算时间较长，此参数的灵活使用\n可加快搜索速度。可在首次计算时选用自动搜索,\n"
                 "等找到最不利滑动圆心的大概位置后，选用指定\n范围搜索,这样就可节省大量分析时间。\n");
  AddText(++r, 1, "圆弧稳定分析方法");
  AddInt(r, 2, &w.m_nYuanHuFa, 3, G_strYuanHuFa)
      ->SetTiShi("    本软件提供了三种分析方法：\n1. 瑞典条分法, 2.简化Bishop法, 3. Janbu法\n"
                 "瑞典条分法不考虑条间力，结果偏于安全；\n简化Bishop法和Janbu法计算较慢，Janbu法有时不收敛。\n");
  AddText(++r, 1, "土条切向分力与滑动方向反向时");
  if (w.m_nYuanHuFa == 0)
    AddInt(r, 2, &w.m_nTType, 2, G_strT_Type)
        ->SetTiShi("土条重力的切向分力与滑动方向相反时，\n可将其作为抗滑力，或作为负的下滑力。\n");
  else
    NotApplicable(r, 2);
  // The radius range is typed into copies: an end that would pass the other is
  // refused before it reaches the wall.
  m_fRMinTyped = w.m_fRMin, m_fRMaxTyped = w.m_fRMax;
  // Coordinates may lie anywhere; a radius must be one. The widths, steps and radii
  // of the search are brought into their ranges once typed (see AfterDataChange).
  struct Row {
    const char* caption;
    float* value;
    bool applies;
    bool limited;
    float low, high;
    const char* hint;
  } const rows[] = {
      {"圆心X坐标(m)", &w.m_fCenterX, t == 2 || t == 3, true, -kNoUpper, kNoUpper, nullptr},
      {"圆心Y坐标(m)", &w.m_fCenterY, t == 2 || t == 3, true, -kNoUpper, kNoUpper, nullptr},
      {"半径(m)", &w.m_fRadius, t == 2, true, kAboveZero, kNoUpper, nullptr},
      {"搜索范围左下角点X(m)", &w.m_fSearchX1, t == 1, true, -kNoUpper, kNoUpper, kSearchBox},
      {"搜索范围左下角点Y(m)", &w.m_fSearchY1, t == 1, true, -kNoUpper, kNoUpper, kSearchBox},
      {"搜索范围右上角点X(m)", &w.m_fSearchX2, t == 1, true, -kNoUpper, kNoUpper, kSearchBox},
      {"搜索范围右上角点Y(m)", &w.m_fSearchY2, t == 1, true, -kNoUpper, kNoUpper, kSearchBox},
      {"条分法的土条宽度(m)", &w.m_fSliceWidth, true, false, 0, 0,
       "    如土条宽度太大，计算误差也会较大，一般取0.5\n米左右；首次搜索时可取较宽的土条。\n"},
      {"搜索时的圆心步长(m)", &w.m_fCenterStep, t == 1, false, 0, 0,
       "    搜索时的圆心步长，可先取较大值找到最不利\n圆心的大概位置，再取较小值细化。\n"},
      {"搜索时的半径步长(m)", &w.m_fRadiusStep, t == 1 || t == 3, false, 0, 0,
       "    搜索时的半径步长，可先取较大值，\n再取较小值细化。\n"},
      {"搜索范围最小半径R(m)", &m_fRMinTyped, t == 3, false, 0, 0, nullptr},
      {"搜索范围最大半径R(m)", &m_fRMaxTyped, t == 3, false, 0, 0, nullptr}};
  for (const Row& row : rows) {
    AddText(++r, 1, "%s", row.caption);
    if (row.applies) {
      CETCell* c = AddFloat(r, 2, row.value);
      if (row.limited) Limited(c, row.low, row.high);
      if (row.hint) c->SetTiShi(row.hint);
    } else {
      NotApplicable(r, 2);
    }
  }
  SetHangNum(r);
  return 1;
}

void CTabYuanHuSlipcal::AfterDataChange(int hang, int lie) {
  CTDQData& w = *m_pData;
  switch (hang) {
    case kSliceWidth: w.m_fSliceWidth = std::clamp(w.m_fSliceWidth, 0.01f, 10.0f); break;
    case kCenterStep: w.m_fCenterStep = std::clamp(w.m_fCenterStep, 0.01f, 10.0f); break;
    case kRadiusStep: w.m_fRadiusStep = std::clamp(w.m_fRadiusStep, 0.05f, 10.0f); break;
    case kRMin:
    case kRMax: {
      const float typed = std::clamp(hang == kRMin ? m_fRMinTyped : m_fRMaxTyped, 0.1f, 200.0f);
      // A range whose least radius passes its greatest holds no circle to search.
      if (hang == kRMin ? typed > w.m_fRMax : typed < w.m_fRMin) {
        CString why;
        why.Format("“%s”的输入值 %s 使最小半径大于最大半径，未被采用，原值保留 !", GetFieldName(hang, lie).GetString(),
                   Text(hang, lie).GetString());
        m_fRMinTyped = w.m_fRMin, m_fRMaxTyped = w.m_fRMax;
        AfxMessageBox(why, MB_OK | MB_ICONWARNING);
        return;
      }
      (hang == kRMin ? w.m_fRMin : w.m_fRMax) = typed;
      (hang == kRMin ? m_fRMinTyped : m_fRMaxTyped) = typed;
      break;
    }
    default: break;
  }
  // The target, the method and the slice view change which rows apply: the grid
  // rebuilds itself, the page only redraws.
  if (hang <= 3) UpdateTable();
  Send(nailer_tables::kSketchUpdate);
}

// ---- external stability ------------------------------------------------------------------------------------

int CTabWaiBuSlipcal::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  w.m_nWBFangFa = std::clamp(w.m_nWBFangFa, 0, 1);
  const bool gb = w.m_nWBFangFa == 0;
  AddText(kMethod, 1, "外部稳定计算方法");
  AddInt(kMethod, 2, &w.m_nWBFangFa, 2, G_strWBWDFangFa);
  AddText(kWidth, 1, "土钉墙计算宽度L(m)");
  Limited(AddFloat(kWidth, 2, &w.m_fCalWidth), kAboveZero, kNoUpper)->SetTiShi("将土钉墙看成挡土墙，其底部计算长度。\n");
  AddText(kBeta, 1, "墙后地面的倾角β");
  Limited(AddFloat(kBeta, 2, &w.m_fDiMianBeta, "%.1f"), 0, 90);
  AddText(kAlfa, 1, "土钉墙墙背倾角α");
  Limited(AddFloat(kAlfa, 2, &w.m_fQiangAlfa, "%.1f"), 30, std::nextafter(180.0f, 0.0f));
  AddText(kDelta, 1, "土和墙背的摩擦角δ");
  Limited(AddFloat(kDelta, 2, &w.m_fDelta, "%.1f"), 0, 90)
      ->SetTiShi("墙背平滑，排水不良      （0.00~0.33）φ\n墙背粗糙，排水良好      （0.33~0.50）φ\n"
                 "墙背很粗糙，排水良好    （0.50~0.67）φ\n墙背与填土间不可能滑动  （0.67~1.00）φ\nφ墙背填土的内摩擦角。\n");
  AddText(kMu, 1, "土和墙基底的摩擦系数μ");
  Limited(AddFloat(kMu, 2, &w.m_fMuBase), 0.1f, 0.9f)
      ->SetTiShi("粘性土     可塑         0.25~0.30\n           硬塑         0.30~0.35\n           坚硬         0.35~0.45\n"
                 "粉土       Sr<=0.5      0.30~0.40\n中砂、粗砂、砾砂        0.40~0.50\n碎石土                  0.40~0.60\n"
                 "软质岩石                0.40~0.60\n表面粗糙的硬质岩石       0.65~0.75\n");
  AddText(kLq, 1, "墙趾距坡脚的距离Lq(m)");
  // The toe lies under the block: strictly short of its width.
  Limited(AddFloat(kLq, 2, &w.m_fLq), 0, std::max(0.0f, std::nextafter(w.m_fCalWidth, 0.0f)));
  AddText(kEaRatio, 1, "Ea作用点深度对墙高的比值");
  Limited(AddFloat(kEaRatio, 2, &w.m_fEaRatio), kAboveZero, 1);
  AddText(kEaDepth, 1, "Ea作用点深度");
  m_fEaDepth = w.GetNailerQiangDepth() * w.m_fEaRatio;
  AddFloat(kEaDepth, 2, &m_fEaDepth)->SetState(ETCELL_STATE_READONLY);
  AddText(kFak, 1, "地基承载力(kPa)");
  Limited(AddFloat(kFak, 2, &w.m_fFak, "%.1f"), kAboveZero, kNoUpper);
  AddText(kSlide, 1, gb ? "抗滑移安全系数" : "抗滑移抗力分项系数");
  Limited(AddFloat(kSlide, 2, &w.m_fKs), kAboveZero, kNoUpper);
  AddText(kOverturn, 1, gb ? "抗倾覆安全系数" : "抗倾覆抗力系数");
  Limited(AddFloat(kOverturn, 2, &w.m_fKt), kAboveZero, kNoUpper);
  SetHangNum(kOverturn);
  return 1;
}

void CTabWaiBuSlipcal::AfterDataChange(int, int) { Notify(true); }

// ---- reinforced soil in the pit ---------------------------------------------------------------------------

int CTabRenGongJiaGu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  static const int kCols[] = {0, 80, 160, 240, 330, 410, 490, 560, 650, -1};
  static const char* const kTitles[] = {"宽度(m)", "厚度(m)", "重度(kN/m3)", "饱和重度(kN/m3)", "粘聚力(kPa)", "内摩擦角(°)", "泊松比", "回弹模量(MPa)"};
  IniEasyTable(0, 0, kCols, kTitles);
  CTuCeng& t = w.m_JiaGuTu;
  // The block's values are taken as typed but for what no soil has: no size, no
  // weight, a negative cohesion, a friction of a right angle, or an elastic ratio
  // outside 0..0.5, which the displacement model cannot use.
  struct Cell {
    float* value;
    const char* fmt;
    float low, high;
  } const cells[] = {{&w.m_fJiaGuWidth, "%.3f", kAboveZero, kNoUpper}, {&t.m_fHd, "%.3f", kAboveZero, kNoUpper},
                     {&t.m_fGama, "%.1f", kAboveZero, kNoUpper},      {&t.m_fGamaSat, "%.1f", kAboveZero, kNoUpper},
                     {&t.m_fC, "%.1f", 0, kNoUpper},                  {&t.m_fFai, "%.1f", 0, kBelowRightAngle},
                     {&t.m_fMu, "%.3f", kAboveZero, std::nextafter(0.5f, 0.0f)}, {&t.m_fE, "%.3f", kAboveZero, kNoUpper}};
  for (int c = 0; c < 8; ++c) {
    if (w.m_bJiaGu)
      Limited(AddFloat(1, c + 1, cells[c].value, cells[c].fmt), cells[c].low, cells[c].high);
    else
      NotApplicable(1, c + 1);
  }
  SetHangNum(1);
  return 1;
}

void CTabRenGongJiaGu::AfterDataChange(int, int) { Notify(true); }

COLORREF CTabRenGongJiaGu::GetHangLieBkColor(int hang, int lie) {
  const bool open = CanEdit(hang, lie) != 0;
  if ((lie == 1 || open) && IfMutiSelection(hang)) return RGB(160, 220, 230);
  // The cell's own colour while it takes input; otherwise the label colour in the
  // first column and the read-only colour elsewhere.
  if (open) return CEasyTableWnd::GetHangLieBkColor(hang, lie);
  return CTableWnd::GetHangLieBkColor(hang, lie);
}

// ---- slip-surface search options ------------------------------------------------------------------------

int CTabQiTaCanShu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  // CECS 96:97 and the Guangzhou rules keep their own reduction (1.0 by default).
  float* zj = (w.m_nMethod == 1 || w.m_nMethod == 3) ? &w.m_fZheJian13 : &w.m_fZheJian;
  AddText(kZheJian, 1, "土钉抗滑摩阻力折减系数");
  Limited(AddFloat(kZheJian, 2, zj), 0, 10)
      ->SetTiShi("土钉拉力在滑面上产生的阻力的折减系数,\nCECS96:97和广州规范缺省值取1.0外，\n其他规范缺省值取0.5。\n");
  w.m_nZongYingLi = std::clamp(w.m_nZongYingLi, 0, 1);
  AddText(kWater, 1, "考虑地下水的计算方法");
  AddInt(kWater, 2, &w.m_nZongYingLi, 2, G_strZongYingLiFa);
  AddText(kCutDepth, 1, "基坑下稳定计算截止深度(m)");
  Limited(AddFloat(kCutDepth, 2, &w.m_fCutDepth), 0, 100)
      ->SetTiShi("圆弧滑动法中圆弧经过的基坑底面以下最大深度(m)。\n此参数和搜索步长只在开挖到底即最后一种工况考虑。");
  AddText(kCutStep, 1, "基坑下稳定计算搜索步长(m)");
  Limited(AddFloat(kCutStep, 2, &w.m_fCutStep), 0.001f, std::max(0.001f, w.m_fCutDepth))
      ->SetTiShi("圆弧滑动法中圆弧经过的基坑底面以下、最大深度\n以上圆弧搜索深度增加步长(m)。");
  // "是" (the search sees the reinforcement) stores 0: the stored flag searches without it.
  static const char* const kYesNo[] = {"0", "1"};
  w.m_bJiaJin = w.m_bJiaJin ? 1 : 0;
  AddText(kReinforced, 1, "搜索最不利滑裂面是否考虑加筋");
  AddInt(kReinforced, 2, &w.m_bJiaJin, 2, G_strShiFou, nullptr, kYesNo)
      ->SetTiShi("在自动搜索圆弧滑裂面时，是否\n考虑土钉、花管、锚杆的影响。");
  SetHangNum(kReinforced);
  return 1;
}

void CTabQiTaCanShu::AfterDataChange(int, int) { Send(nailer_tables::kTableUpdate); }

// ---- face layer ---------------------------------------------------------------------------------------------

int CTabMianCeng::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  const char* barHint = "面层钢筋的级别、直径和间距。其中\nd表示HPB300、D表示HRB335、E表示HRB400、F表示RRB400\n"
                        "G表示HRB500、P表示HRBF335、Q表示HRBF400、R表示HRBF500\n如d8@200表示直径为8mm间距为200mm的HPB300钢筋。";
  AddText(kThickness, 1, "面层厚度(mm)");
  Limited(AddInt(kThickness, 2, &w.m_nMianCengHd), 50, 500)->SetTiShi("面层厚度的取值范围为50~500mm\n");
  w.m_nConcrete = std::clamp(w.m_nConcrete, 0, 13);
  AddText(kConcrete, 1, "混凝土强度等级");
  AddInt(kConcrete, 2, &w.m_nConcrete, 14, G_strConcreteDegree);
  m_strBarsH = w.m_GuJinH.GetString(), m_strBarsV = w.m_GuJinV.GetString();
  AddText(kBarsH, 1, "水平配筋");
  AddCString(kBarsH, 2, &m_strBarsH)->SetTiShi(barHint);
  AddText(kBarsV, 1, "竖向配筋");
  AddCString(kBarsV, 2, &m_strBarsV)->SetTiShi(barHint);
  AddText(kAs, 1, "配筋计算as(mm)");
  Limited(AddInt(kAs, 2, &w.m_nAs), 0, 500)->SetTiShi("受拉区钢筋合力点到板外皮的距离(mm)");
  AddText(kJiaQiang, 1, "局部加强钢筋长度(mm)");
  Limited(AddInt(kJiaQiang, 2, &w.m_nJiaQiangLength), 0, kNoUpper)->SetTiShi("面层中锚杆端部局部构造配筋的长度，\n不参与计算，仅用于施工图绘制。");
  w.m_nBuZhi = std::clamp(w.m_nBuZhi, 0, 1);
  AddText(kLayout, 1, "土钉分布形式");
  AddInt(kLayout, 2, &w.m_nBuZhi, 2, G_strNailerBuZhiType);
  AddText(kFactor, 1, "荷载分项系数");
  Limited(AddFloat(kFactor, 2, &w.m_fMianCengLoadFactor), kAboveZero, std::nextafter(10.0f, 0.0f))->SetTiShi("仅用于面层计算。");
  w.m_nTuFu = std::clamp(w.m_nTuFu, 0, 4);
  AddText(kSheet, 1, "施工图图幅");
  AddInt(kSheet, 2, &w.m_nTuFu, 5, G_strTuFu);
  AddText(kScale, 1, "施工图比例1：");
  Limited(AddInt(kScale, 2, &w.m_nScale), 1, 100000);
  AddText(kDetailScale, 1, "详图比例1：");
  Limited(AddInt(kDetailScale, 2, &w.m_nDetailScale), 1, 100000);
  SetHangNum(kDetailScale);
  return 1;
}

void CTabMianCeng::AfterDataChange(int hang, int) {
  CTDQData& w = *m_pData;
  // A mesh text that does not read as bars (grade letter, diameter, spacing) keeps the mesh.
  if (hang == kBarsH) {
    CGuJin_TD g = w.m_GuJinH;
    if (g.ResolveString(m_strBarsH.GetString()) == 1) w.m_GuJinH = g;
  }
  if (hang == kBarsV) {
    CGuJin_TD g = w.m_GuJinV;
    if (g.ResolveString(m_strBarsV.GetString()) == 1) w.m_GuJinV = g;
  }
  Send(nailer_tables::kTableUpdate);
}

// ---- factors by code -----------------------------------------------------------------------------------

int CTabAnQuanXiShu::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CTDQData& w = *m_pData;
  IniEasyTable(0, 0, kFormWide, nullptr);
  struct Row {
    const char* caption;
    float* value;
    const char* hint = nullptr;
  };
  static const char* const kAreaHint = "可用来对设计得到的钢筋面积进行调整。\n调整的方法是将设计结果乘以该系数。\n";
  std::vector<Row> rows;
  bool waterRow = false, seepRow = false;
  switch (w.m_nMethod) {
    case 0:
    case 3:
      rows = {{"基坑侧壁重要性系数γ0", &w.m_fGama0, "一级基坑  1.10\n二级基坑  1.00\n三级基坑  0.90"},
              {"土钉拉力分项系数", &w.m_fLoadFactor, "规范推荐值 1.25\n"},
              {"土钉拉力抗力分项系数γs", &w.m_fGamaS, "规范推荐值 1.30\n"},
              {"整体滑动安全系数γk", &w.m_fGamaK, "规范推荐值 1.30\n"},
              {"土钉钢筋面积放大系数", &w.m_fAsFactor, kAreaHint}};
      seepRow = w.m_nMethod == 3;
      break;
    case 1:
      rows = {{"土钉的局部抗拉安全系数Fs,d", &w.m_fFsd, "取1.2~1.4，基坑深度较大时取大值。"},
              {"内部整体稳定性安全系数Fs", &w.m_fFs, "基坑深度(m)   <=6   6-12  >=12\n安全系数>=    1.2    1.3   1.4\n"},
              {"考虑坡角的土压力折减系数", &w.m_fPoJiaoZheJian},
              {"土钉钢筋面积放大系数", &w.m_fAsFactor, kAreaHint}};
      waterRow = true;
      break;
    case 2:
      rows = {{"土钉抗力分项系数K", &w.m_fK, "一级基坑  1.80\n二级基坑  1.60\n三级基坑  1.40"},
              {"基坑整体稳定抗力分项系数γRS", &w.m_fGamaRS, ">=1.1~1.2"},
              {"土钉钢筋面积放大系数", &w.m_fAsFactor, kAreaHint}};
      break;
    case 4:
      rows = {{"土钉抗拔安全系数", &w.m_fKKangBa_SZ, "二级基坑  1.50\n三级基坑  1.30"},
              {"整体稳定安全系数", &w.m_fKZhengTi_SZ, "二级基坑  1.30\n三级基坑  1.20"},
              {"土钉钢筋面积放大系数", &w.m_fAsFactor, kAreaHint}};
      break;
    case 5:
      rows = {{"局部抗拉安全系数", &w.m_fKKangLa_W, "取值1.3~2.0\n"},
              {"内部稳定安全系数", &w.m_fKNeiBu_W},
              {"王步云法中的工作条件系数", &w.m_fWorkFactor_W, "使用期限不超过俩年的临时性工程，取1.10,\n超过两年的，取1.20。"},
              {"土钉钢筋面积放大系数", &w.m_fAsFactor, kAreaHint},
              {"考虑坡角的土压力折减系数", &w.m_fPoJiaoZheJian,
               "王步云法局部抗拉计算中考虑放坡的土压力折减系数。\n无放坡、基坑边坡坡角为90度时取1.0。\n"}};
      waterRow = true;
      break;
    default:
      rows = {{"土楔抗滑安全系数", &w.m_fKTuXie_B, "建议值 1.50\n"},
              {"土钉承载力安全系数", &w.m_fKChengZai_B, "建议值 1.30\n"},
              {"整体稳定安全系数", &w.m_fKZhengTi_B},
              {"主筋安全系数", &w.m_fAsFactor, "建议值 1.30\n"}};
      break;
  }
  int r = 0;
  for (const Row& row : rows) {
    AddText(++r, 1, "%s", row.caption);
    // A factor of nothing would wipe out the load or resistance it scales.
    CETCell* c = Limited(AddFloat(r, 2, row.value), kAboveZero, 10);
    if (row.hint) c->SetTiShi(row.hint);
  }
  // Water and soil apart, or seepage under the wall, only where water stands above the toe.
  const bool water = w.GetNailerQiangDepth() > w.m_fWaterDepthOut;
  if (waterRow || seepRow) {
    AddText(++r, 1, waterRow ? "局部抗拉计算中水土合算或分算" : "墙底有无渗流");
    static const char* const kYesFirst[] = {"1", "0"};  // "有" is listed first and stores 1
    if (water && waterRow)
      AddInt(r, 2, &w.m_bFenSuan, 2, G_strShuiTuHeSuan)
          ->SetTiShi(w.m_nMethod == 5 ? "王步云法局部抗拉计算中不支持每一土层的\n水土分算合算模式，而是从来整体考虑。\n" : "");
    else if (water)
      AddInt(r, 2, &w.m_bQiangDiSeep, 2, G_strYouWu, nullptr, kYesFirst);
    else
      NotApplicable(r, 2);
  }
  SetHangNum(r);
  return 1;
}

void CTabAnQuanXiShu::AfterDataChange(int, int) { Send(nailer_tables::kTableUpdate); }
