/*
 * Fills the two grids of the projection dialog from one shared CWedge_TYEXT and takes the edits
 * back into it. The cells hold addresses of fields in that object, so each fill sizes the plane
 * lists before it binds rows to them. Choices that alter the rows send kDataChanged with the
 * tables to refill, while kTableEdited asks the dialog to redraw. In the plane table
 * DealChangeData keeps the old values of a row, then AfterDataChange checks the new ones, restores
 * or converts them and tells the dialog. Row numbers depend on the calculation kind and on whether
 * a top face is present, so the same mapping must hold for filling and for editing.
 */
#include <cmath>
#include <cstdio>

#include "stereo/CPTYTables.h"

using stereo::kDataChanged;
using stereo::kRefreshParams;
using stereo::kRefreshPlanes;
using stereo::kTableEdited;

namespace {
// The position in this list is the value of m_nKind: entry 7 is the stability of the rock mass,
// entry 8 the statistics of structural planes. Reordering the list would change the meaning of
// each test on the kind.
const char* const kKinds[] = {"直线的投影",     "平面的投影",           "平面和平面的交线",     "过两直线的结构面", "直线和直线的夹角",
                              "直线和平面法线的夹角", "平面和平面的夹角", "判定岩体稳定性", "结构面统计"};

// Passes the cell through, null included, so that it can wrap an Add call and be nested with Hint.
CETCell* Ranged(CETCell* c, float lo, float hi) {
  if (c) c->SetLimit(lo, hi);
  return c;
}
CETCell* Hint(CETCell* c, const char* h) {
  if (c) c->SetTiShi(h);
  return c;
}
}  // namespace

// Copies the attitude and name of the first two projected planes into wedge planes A and B.
// Cohesion and friction angle are left as they are, since the projected planes do not supply them
// here. With fewer than two planes nothing changes.
void FollowWedgePlanes(CWedge_TYEXT& d) {
  if (d.m_ProjPlanes.size() < 2) return;
  d.m_PlaneA.fDipDir = d.m_ProjPlanes[0].fDipDir;
  d.m_PlaneA.fDip = d.m_ProjPlanes[0].fDip;
  d.m_PlaneA.strName = d.m_ProjPlanes[0].strName;
  d.m_PlaneB.fDipDir = d.m_ProjPlanes[1].fDipDir;
  d.m_PlaneB.fDip = d.m_ProjPlanes[1].fDip;
  d.m_PlaneB.strName = d.m_ProjPlanes[1].strName;
}

// Chooses the layout by mode. The remembered row numbers go back to -1 first, so rows of an
// earlier layout cannot match an edit in AfterDataChange; only the stand-alone layout for kind 7
// sets them again.
int CCPTYParamTable::ReSetCellData() {
  ClearEasyTable();
  m_nSolidRow = m_nTopRow = m_nCountRow = -1;
  if (!m_pData) return 1;
  if (m_pData->m_nMode == 1) FillTableStandalone();
  else FillTableHost();
  return 1;
}

// Builds the single table of the hosted mode, in which the planes are listed below the parameters.
// The rows that appear follow from the kind and, for statistics, from the method.
void CCPTYParamTable::FillTableHost() {
  CWedge_TYEXT& d = *m_pData;
  static const int kEdges[] = {0, 140, 320, -1};
  static const char* const kRose[] = {"玫瑰图", "极点图"};
  static const char* const kHemi[] = {"上半球投影", "下半球投影"};
  static const char* const kInterval[] = {" 5°", " 10°", " 15°"};
  IniEasyTable(0, 0, kEdges, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kDataChanged, 0, 0);
  AddReact(ETCELL_REACT_RESETCELL);
  int row = 0;
  AddText(++row, 1, "计算项目");
  Hint(AddInt(row, 2, &d.m_nKind, 9, kKinds), "请选择计算项目");
  const int k = d.m_nKind;
  if (k == 8) {
    AddText(++row, 1, "统计方式");
    AddCheck(row, 2, &d.m_nStatMethod, kRose);
  }
  AddText(++row, 1, "投影方式");
  AddCheck(row, 2, &d.m_nHemisphere, kHemi);
  AddText(++row, 1, k == 8 ? "是否显示极射网" : "是否显示经纬网");
  AddCheck(row, 2, &d.m_bShowNet);
  if (k == 8) {
    AddText(++row, 1, "是否显示三角网格");
    AddCheck(row, 2, &d.m_bShowMesh);
    if (d.m_nStatMethod == 0) {
      AddText(++row, 1, "结构面分组间隔");
      AddInt(row, 2, &d.m_nInterval, 3, kInterval);
    }
  }
  auto element = [&](SElement& e, const char* caption) {
    AddText(++row, 1, "%s", caption);
    Ranged(AddFloat(row, 2, &e.fDipDir, "%.2f"), 0, 360);
    AddText(++row, 1, "     └倾角(度)");
    Ranged(AddFloat(row, 2, &e.fDip, "%.2f"), 0, 90);
  };
  // Kinds 0 and 2 to 6 work on one or two elements, each a line or a plane. Filling the table also
  // stores that choice in nKind of the element, so the data agrees with the caption. For kind 5,
  // the angle between a line and the normal of a plane, element a becomes a line (0) and element b
  // a plane (1).
  if (k == 0 || (k >= 2 && k <= 6)) {
    const bool line = k == 0 || k == 3 || k == 4 || k == 5;
    d.m_ElemA.nKind = line ? 0 : 1;
    element(d.m_ElemA, line ? "直线a├倾向(度)" : "平面a├倾向(度)");
  }
  if (k >= 2 && k <= 6) {
    const bool line = k == 3 || k == 4;
    d.m_ElemB.nKind = line ? 0 : 1;
    element(d.m_ElemB, line ? "直线b├倾向(度)" : "平面b├倾向(度)");
  }
  if (k == 7) {
    auto angles = [&](float* dipDir, float* dip, const char* first, const char* second) {
      AddText(++row, 1, "%s", first);
      Ranged(AddFloat(row, 2, dipDir, "%.2f"), 0, 360);
      AddText(++row, 1, "%s", second);
      Ranged(AddFloat(row, 2, dip, "%.2f"), 0, 90);
    };
    AddText(++row, 1, "是否考虑水的作用");
    AddCheck(row, 2, &d.m_bWater);
    AddText(++row, 1, "边坡高度H(m)");
    Hint(Ranged(AddFloat(row, 2, &d.m_fH, "%.3f"), 0.01f, 1e10f), "平面A、坡顶面和坡面的交\n点到楔体底的垂直距离(m)。\n");
    AddText(++row, 1, "岩体容重(kN/m^3~)");
    Ranged(AddFloat(row, 2, &d.m_fGamma, "%.2f"), 0, 1e10f);
    AddText(++row, 1, "水容重(kN/m^3~)");
    CETCell* w = Ranged(AddFloat(row, 2, &d.m_fGammaW, "%.2f"), 0, 1e10f);
    // The unit weight of water stays visible but cannot be edited while water is left out of the
    // calculation.
    if (!d.m_bWater) w->SetState(ETCELL_STATE_DISABLE);
    angles(&d.m_Top.fDipDir, &d.m_Top.fDip, "坡顶面├倾向(度)", "      └倾角(度)");
    angles(&d.m_Face.fDipDir, &d.m_Face.fDip, "边坡面├倾向(度)", "      └倾角(度)");
    for (SWedgePlane* p : {&d.m_PlaneA, &d.m_PlaneB}) {
      angles(&p->fDipDir, &p->fDip, p == &d.m_PlaneA ? "平面A ├倾向(度)" : "平面B ├倾向(度)", "      ├倾角(度)");
      AddText(++row, 1, "      ├粘结强度(kPa)");
      Ranged(AddFloat(row, 2, &p->fC, "%.2f"), 0, 1e10f);
      AddText(++row, 1, "      └内摩擦角(度)");
      // tan φ grows without bound towards 90°, and an angle beyond it would
      // pass for another one.
      Ranged(AddFloat(row, 2, &p->fPhi, "%.2f"), 0, 89.99f);
    }
  }
  if (k == 1 || k == 8) {
    AddText(++row, 1, "结构面数目");
    // No list of planes runs beyond what the data file holds, nor below none.
    Ranged(AddInt(row, 2, &d.m_nStatCount), 0, CWedge_TYEXT::kMaxStatPlanes);
    // The list must have its final length before the loop, because the cells keep the addresses of
    // its floats and a later resize could move them.
    d.ResizeStatPlanes(d.m_nStatCount);
    for (size_t i = 0; i < d.m_StatPlanes.size(); ++i) {
      AddText(++row, 1, "结构面%d├倾向(度)", int(i + 1));
      Ranged(AddFloat(row, 2, &d.m_StatPlanes[i].fDipDir, "%.2f"), 0, 360);
      AddText(++row, 1, "       └倾角(度)");
      Ranged(AddFloat(row, 2, &d.m_StatPlanes[i].fDip, "%.2f"), 0, 90);
    }
  }
  SetHangNum(row);
}

// Builds the parameter table of the stand-alone mode, which offers kinds 8 and 7 only. The
// attitudes are not listed here; CCPTYPlaneTable shows them in a grid of its own.
void CCPTYParamTable::FillTableStandalone() {
  CWedge_TYEXT& d = *m_pData;
  static const int kEdges[] = {0, 160, 320, -1};
  static const char* const kItems[] = {"结构面统计", "投影图"};
  // Stored values for the two choices, in the order of kItems: the first choice puts 8 into
  // m_nKind and the second 7, not their positions 0 and 1.
  static const char* const kItemKinds[] = {"8", "7"};
  static const char* const kInput[] = {"倾向倾角", "产状"};
  static const char* const kMethods[] = {"玫瑰图", "极点图", "极点等密图"};
  static const char* const kInterval[] = {"5°", "10°", "15°"};
  static const char* const kOrder[] = {"倾向玫瑰图在前", "倾角玫瑰图在前"};
  static const char* const kFill[] = {"不填充颜色", "填充颜色"};
  static const char* const kPos[] = {"下侧", "右侧"};
  IniEasyTable(0, 0, kEdges, nullptr);
  AddReact(ETCELL_REACT_MESSAGE, kTableEdited, 0, 0);
  int row = 0;
  AddText(++row, 1, "计算项目");
  CETCell* item = Hint(AddInt(row, 2, &d.m_nKind, 2, kItems, nullptr, kItemKinds), "请选择计算项目");
  // Both tables change with the kind, so the message names both. The dialog looks for
  // kRefreshPlanes in the first parameter only, whereas kRefreshParams is accepted in either, so
  // the order of the two matters.
  item->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, kRefreshParams);
  AddText(++row, 1, "结构面录入方式");
  AddInt(row, 2, &d.m_nInputMethod, 2, kInput)->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, 0);
  if (d.m_nKind == 8) {
    AddText(++row, 1, "统计方式");
    // The method decides which rows follow (interval and order for the rose, mesh, contours and
    // fill for method 2), hence this table refills itself.
    Hint(AddInt(row, 2, &d.m_nStatMethod, 3, kMethods), "请选择统计方式")
        ->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshParams, 0);
    AddText(++row, 1, "显示极式网");
    AddCheck(row, 2, &d.m_bShowNet);
    if (d.m_nStatMethod == 2) {
      AddText(++row, 1, "显示三角形网");
      AddCheck(row, 2, &d.m_bShowMesh);
    }
    if (d.m_nStatMethod == 0) {
      AddText(++row, 1, "结构面分组间隔");
      Hint(AddInt(row, 2, &d.m_nInterval, 3, kInterval), "请选择结构面分组间隔5°/10°/15°");
    }
    AddText(++row, 1, "结构面数目");
    CETCell* n = Hint(Ranged(AddInt(row, 2, &d.m_nStatCount), CWedge_TYEXT::kMinStatPlanes, CWedge_TYEXT::kMaxStatPlanes),
                      "结构面数目nNum范围：5≤nNum≤10000");
    n->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, 0);
    if (d.m_nStatMethod == 0) {
      AddText(++row, 1, "图置前");
      AddCheck(row, 2, &d.m_nRoseOrder, kOrder);
    }
    if (d.m_nStatMethod == 2) {
      AddText(++row, 1, "等密线条数");
      Hint(Ranged(AddInt(row, 2, &d.m_nContours), 5, 20), "等密线条数nNum范围：5≤nNum ≤20");
      AddText(++row, 1, "是否填充颜色");
      AddCheck(row, 2, &d.m_bFill, kFill);
    }
  } else if (d.m_nKind == 7) {
    AddText(++row, 1, "显示经纬网");
    AddCheck(row, 2, &d.m_bShowNet);
    AddText(++row, 1, "实体比例投影图");
    CETCell* solid = AddCheck(row, 2, &d.m_bSolidScale);
    // A drawing to the scale of the solid needs a closed wedge: a top face and exactly two planes.
    // Otherwise the box is read-only, and AfterDataChange clears its value.
    if (!(d.m_bHasTop && d.m_nProjCount == 2)) solid->SetState(ETCELL_STATE_READONLY);
    // The row numbers are noted while filling because they shift with the layout; AfterDataChange
    // recognises the three rows by them.
    m_nSolidRow = row;
    AddText(++row, 1, "表格显示位置");
    AddCheck(row, 2, &d.m_nTablePos, kPos);
    AddText(++row, 1, "是否有坡顶面");
    AddCheck(row, 2, &d.m_bHasTop)->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, kRefreshParams);
    m_nTopRow = row;
    AddText(++row, 1, "结构面数目");
    CETCell* n = Hint(Ranged(AddInt(row, 2, &d.m_nProjCount), 1, CWedge_TYEXT::kMaxProjPlanes),
                      "投影图中结构面的数目nNum取值范围为：1≤nNum ≤5");
    n->AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, kRefreshParams);
    m_nCountRow = row;
  }
  SetHangNum(row);
}

// Keeps the wedge data consistent after an edit of the solid, top face or plane count row in the
// stand-alone kind 7. Edits in other rows do not affect it.
void CCPTYParamTable::AfterDataChange(int hang, int) {
  if (!m_pData || m_pData->m_nKind != 7 || m_pData->m_nMode != 1) return;
  if (hang != m_nSolidRow && hang != m_nTopRow && hang != m_nCountRow) return;
  CWedge_TYEXT& d = *m_pData;
  // The list grows before the copy below, since FollowWedgePlanes does nothing while fewer than
  // two planes exist.
  if (hang == m_nCountRow && d.m_nProjCount > int(d.m_ProjPlanes.size())) d.GrowProjPlanes(d.m_nProjCount);
  if (d.m_nProjCount == 2) FollowWedgePlanes(d);
  if (!d.m_bHasTop || d.m_nProjCount != 2) d.m_bSolidScale = 0;
}

// Finds the dip direction, dip and converter behind a table row. An empty result means that the
// row has no plane, so callers test dipDir before using the others. The pointers lead into the
// vectors of the data object and hold only until those are resized.
CCPTYPlaneTable::RowRef CCPTYPlaneTable::Row(int hang) {
  RowRef r;
  if (!m_pData || hang < 1) return r;
  CWedge_TYEXT& d = *m_pData;
  if (d.m_nKind == 8) {
    const size_t i = size_t(hang - 1);
    if (i < d.m_StatPlanes.size() && i < d.m_StatConv.size())
      r = {&d.m_StatPlanes[i].fDipDir, &d.m_StatPlanes[i].fDip, &d.m_StatConv[i]};
  } else if (d.m_nKind == 7) {
    // Brings both layouts to one numbering: 1 is the top face, 2 the slope face, 3 to 7 the
    // planes. Without a top face table row 1 becomes 2, the slope face, and row 2 becomes 3, the
    // plane with index 0.
    int h = d.m_bHasTop ? hang : hang + 1;
    if (h == 1) r = {&d.m_Top.fDipDir, &d.m_Top.fDip, &d.m_Top.conv};
    else if (h == 2) r = {&d.m_Face.fDipDir, &d.m_Face.fDip, &d.m_Face.conv};
    else if (size_t i = size_t(h - 3); h <= 7 && int(i) < d.m_nProjCount && i < d.m_ProjPlanes.size() && i < d.m_ProjConv.size())
      r = {&d.m_ProjPlanes[i].fDipDir, &d.m_ProjPlanes[i].fDip, &d.m_ProjConv[i]};
  }
  return r;
}

// Replaces an attitude text that is empty or contains a blank by "Error", and colours the given
// cell red for such a text or for a failed conversion, black otherwise. The text is changed even
// when there is no cell.
void CCPTYPlaneTable::MarkAttitudeCell(CETCell* cell, CString& text, const CZhuanHuan& conv) {
  const bool replaced = text.IsEmpty() || text.Find(' ') >= 0;
  if (replaced) text = "Error";
  if (cell) cell->SetTextColor(replaced || conv.m_nValid == 0 ? RGB(255, 0, 0) : RGB(0, 0, 0));
}

int CCPTYPlaneTable::ReSetCellData() {
  if (!m_pData) return 1;
  CWedge_TYEXT& d = *m_pData;
  if (d.m_nKind != 7 && d.m_nKind != 8) return 1;
  ClearEasyTable();
  char fmt[16];
  // The doubled percent sign survives as one: with two decimals the result is "%.2f".
  std::snprintf(fmt, sizeof fmt, "%%.%df", d.m_nDecimals);
  // Only one form of input is open at a time: method 0 edits the two numbers, method 1 the
  // attitude text. The other form shows the converted value.
  const int numbersState = d.m_nInputMethod == 1 ? ETCELL_STATE_READONLY : ETCELL_STATE_NORMAL;
  const int textState = d.m_nInputMethod == 0 ? ETCELL_STATE_READONLY : ETCELL_STATE_NORMAL;
  m_attitudes.clear();
  m_names.clear();
  // Bound strings must not move while the cells point at them.
  m_attitudes.reserve(size_t(d.m_nKind == 8 ? d.m_nStatCount : 7) + 1);
  // Top face, slope face and five planes make seven names, so eight places keep the strings from
  // moving while cells are bound to them.
  m_names.reserve(8);
  // The row's mark (its number or its name) tells a bad attitude at a glance;
  // the attitude itself takes the same colour.
  auto angles = [&](int row, float* dipDir, float* dip, CZhuanHuan& conv, CETCell* mark) {
    Hint(AddFloat(row, 2, dipDir, fmt), "倾向fQX取值范围: 0≤fQX<360 ")->SetState(numbersState);
    Hint(AddFloat(row, 3, dip, fmt), "倾角fQJ取值范围: 0<fQJ≤90 ")->SetState(numbersState);
    // The cell edits a copy of the converter's text. The copies are added in row order, which lets
    // AfterDataChange find one at hang - 1.
    m_attitudes.emplace_back(conv.m_strText.c_str());
    CString& text = m_attitudes.back();
    CETCell* c = AddCString(row, 4, &text);
    c->SetState(textState);
    MarkAttitudeCell(mark, text, conv);
    // Taken over after MarkAttitudeCell has coloured the mark, so the text cell gets the new
    // colour.
    if (mark) c->SetTextColor(mark->GetTextColor());
  };
  const bool statistics = d.m_nKind == 8;
  if (statistics) {
    static const int kEdges[] = {0, 40, 110, 180, 320, -1};
    static const char* const kTitles[] = {"序号", "倾向（度）", "倾角（度）", "产状"};
    IniEasyTable(0, 0, kEdges, kTitles);
    // Sizes the planes before any address is taken.
    d.ResizeStatPlanes(d.m_nStatCount);
    for (size_t i = 0; i < d.m_StatPlanes.size(); ++i) {
      CETCell* number = AddText(int(i + 1), 1, "%d", int(i + 1));
      angles(int(i + 1), &d.m_StatPlanes[i].fDipDir, &d.m_StatPlanes[i].fDip, d.m_StatConv[i], number);
    }
    SetHangNum(int(d.m_StatPlanes.size()));
  } else {
    static const int kEdges[] = {0, 50, 100, 150, 230, 320, -1};
    static const char* const kTitles[] = {"结构面", "倾向\n（度）", "倾角\n（度）", "产状", "结构面名称"};
    IniEasyTable(0, 0, kEdges, kTitles);
    int row = 0;
    // Adds one row for a face or plane. The name is added together with the attitude, so m_names
    // and m_attitudes share the index row - 1.
    auto named = [&](const char* caption, float* dipDir, float* dip, CZhuanHuan& conv, const std::string& name) {
      AddText(++row, 1, "%s", caption);
      m_names.emplace_back(name.c_str());
      CETCell* nameCell = AddCString(row, 5, &m_names.back());
      angles(row, dipDir, dip, conv, nameCell);
    };
    // Top face, slope face, planes: Row and the name branch of AfterDataChange count on this
    // order.
    if (d.m_bHasTop) named("坡顶面", &d.m_Top.fDipDir, &d.m_Top.fDip, d.m_Top.conv, d.m_Top.strName);
    named("边坡面", &d.m_Face.fDipDir, &d.m_Face.fDip, d.m_Face.conv, d.m_Face.strName);
    d.GrowProjPlanes(d.m_nProjCount);
    for (int i = 0; i < d.m_nProjCount && i < int(d.m_ProjPlanes.size()); ++i) {
      char caption[32];
      std::snprintf(caption, sizeof caption, "%s%d", "平面", i + 1);
      named(caption, &d.m_ProjPlanes[size_t(i)].fDipDir, &d.m_ProjPlanes[size_t(i)].fDip, d.m_ProjConv[size_t(i)],
            d.m_ProjPlanes[size_t(i)].strName);
    }
    SetHangNum(row);
  }
  AddReact(ETCELL_REACT_MESSAGE, kTableEdited, 0, 0);
  // In the statistics an edit here also refills the parameter table; in the projection only this
  // table is refilled.
  AddReact(ETCELL_REACT_MESSAGE, kDataChanged, kRefreshPlanes, statistics ? kRefreshParams : 0);
  return 1;
}

void CCPTYPlaneTable::DealChangeData(int hang, int lie, CString str) {
  // The values before the edit, to put back when the rules refuse the new one.
  if (RowRef r = Row(hang); r.dipDir) {
    m_fOldDipDir = *r.dipDir;
    m_fOldDip = *r.dip;
    m_strOldAttitude = r.conv->m_strText.c_str();
  }
  CEasyTableWnd::DealChangeData(hang, lie, str);
}

// Checks an edited cell, brings numbers, text and name into agreement and informs the dialog. A
// refused value is put back from the copies made in DealChangeData.
void CCPTYPlaneTable::AfterDataChange(int hang, int lie) {
  RowRef r = Row(hang);
  if (!r.dipDir) return;
  CWedge_TYEXT& d = *m_pData;
  // The direction lies in 0 to below 360: 0 is accepted, while 360 is refused because it names the
  // same direction. The tolerance also catches a float just under 360.
  if (lie == 2 && (*r.dipDir > 360 || std::fabs(*r.dipDir - 360) < 0.00001f || *r.dipDir < 0)) {
    *r.dipDir = m_fOldDipDir;
    AfxMessageBox("提示：\n    倾向输入不合理！请重新录入！", MB_OK);
  }
  // The dip lies above 0 and up to 90: 90 is accepted, 0 is refused.
  if (lie == 3 && (*r.dip > 90 || std::fabs(*r.dip) < 0.00001f || *r.dip < 0)) {
    *r.dip = m_fOldDip;
    AfxMessageBox("提示：\n    倾角输入不合理！请重新录入！", MB_OK);
  }
  // Runs after a refusal too, so the text is rebuilt from the restored numbers rather than from
  // the rejected one.
  if (lie == 2 || lie == 3) r.conv->ToChanZhuang(*r.dipDir, *r.dip);
  const size_t textIndex = size_t(hang - 1);
  if (lie == 4 && textIndex < m_attitudes.size()) {
    // The conversion works on copies, so a text that cannot be read leaves the plane as it was.
    float dd = *r.dipDir, dp = *r.dip;
    r.conv->FromChanZhuang(m_attitudes[textIndex].GetString(), dd, dp);
    if (r.conv->m_nValid) {
      *r.dipDir = dd;
      *r.dip = dp;
    } else {
      r.conv->m_strText = m_strOldAttitude.GetString();
      r.conv->m_nValid = 1;
      AfxMessageBox("提示：\n    产状输入不合理！请重新录入！", MB_OK);
    }
  }
  if (lie == 5 && d.m_nKind == 7 && textIndex < m_names.size()) {
    const std::string name = m_names[textIndex].GetString();
    // The same shift as in Row. With a top face, row 4 gives 4 and thus the plane with index 1.
    // Only the names of planes are cut to kMaxName.
    const int h = d.m_bHasTop ? hang : hang + 1;
    if (h == 1) d.m_Top.strName = name;
    else if (h == 2) d.m_Face.strName = name;
    else if (size_t(h - 3) < d.m_ProjPlanes.size()) d.m_ProjPlanes[size_t(h - 3)].strName = name.substr(0, SPlaneRecord::kMaxName);
  }
  // Planes A and B of the wedge are separate copies and must follow each accepted edit before the
  // dialog redraws.
  if (d.m_nKind == 7 && d.m_nProjCount == 2) FollowWedgePlanes(d);
  if (CWnd* owner = GetParent()) {
    // The first message updates the controls and the second redraws from the data settled above.
    // Zero parameters name no table to refill.
    owner->SendMessage(kDataChanged, 0, 0);
    owner->SendMessage(kTableEdited, 0, 0);
  }
}
