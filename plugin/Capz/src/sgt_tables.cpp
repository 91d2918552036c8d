// The grids of the construction drawings.
#include "capz/SgtTables.h"

#include <algorithm>
#include <cmath>

#include "codebook/gui/guifantable.h"
#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_blocks.h"
#include "table_cells.h"

using capz::Hinted;
using capz::Limited;
using capz::ReadOnly;

namespace capz {

// Mind the order of the grades: the analysis grade comes first here but second in SgtNewArea.
// Swapped, the area would be converted the wrong way round.
float HuanSuanAs(int analysisGrade, int drawingGrade, float area) {
  // The drawing set's own conversion, by the edition's strengths, so the page and the sheets agree.
  return pilex::SgtNewArea(drawingGrade, analysisGrade, area);
}

// Gives the plate kinds of the analysis, up to kZmMaxBanKinds of them, the chosen diameter and a
// bar count that covers their steel area. The count is the area over one bar's area, plus 1, cut
// to a whole number: 500 mm^2 with 16 mm bars of 201 mm^2 gives 3.49, so 3 bars. A required area
// of 0 still gives 1 bar.
void SeedPlateBars(const CCapdesignData& m, CZM_SGT_BanData& b) {
  const int d = m.m_Ban.m_nXuanJinD;
  const int n = std::min(m.m_Ban.m_nKindNum, pilex::kZmMaxBanKinds);
  if (n <= 0) return;
  const float a = 3.1415927f * (d / 2.0f) * (d / 2.0f);
  for (int i = 0; i < n; ++i) {
    b.m_OneBan[i].m_nZjZhiJing = d;
    // A diameter of 0 makes the bar's area 0; the count is then left as it was instead of being
    // divided by it.
    if (a > 0) b.m_OneBan[i].m_nZjGenShu = static_cast<int>(m.m_Ban.m_Kind[i].m_fAs / a + 1);
  }
}

}  // namespace capz

namespace {

// Marks an area cell whose provided steel is below the required.
constexpr COLORREF kShort = RGB(255, 0, 0);

CETCell* Grade(CGuiFanEasyTableWnd& t, int row, int col, int* grade) {
  CETCell* c = CGuiFanEasyTableWnd::Add_ZongJin_JiBie(t, row, col, grade);
  if (c) c->AddReact(4);
  return c;
}

// Column edges, closed by -1: two pairs of a caption 175 wide and a value 50 wide, one pair for
// each of the two bar kinds or pile sides shown next to each other.
const int kFourColumns[] = {0, 175, 225, 400, 450, -1};

void Captions(CEasyTableWnd& t, const char* left, const char* right) {
  t.AddText(1, 1, "%s", left);
  t.AddText(1, 2, "%s", "");
  t.AddText(1, 3, "%s", right);
  t.AddText(1, 4, "%s", "");
}

// The cell is made with the address of the caller's field, so v must point into data that lives as
// long as the table, not at a local.
CETCell* Spacing(CEasyTableWnd& t, int row, int col, int* v, int low, int high, const char* hint) {
  return Hinted(Limited(t.AddInt(row, col, v), float(low), float(high)), hint);
}

// The grade and diameter rows of a bar kind in columns c (captions) and c + 1 (cells);
// a new grade asks the bar-layout dialog to refresh its tables, so the diameters follow.
void GradeAndDiameter(CGuiFanEasyTableWnd& t, int c, CSteelData& d) {
  t.AddText(2, c, "%s", "├钢筋级别");
  if (CETCell* g = CGuiFanEasyTableWnd::Add_ZongJin_JiBie(t, 2, c + 1, &d.m_nGrade))
    g->AddReact(5, capz::kTableUpdate, 0, 0);
  // The diameter cell gets the grade's value at the time of filling, not its address. A later
  // change of grade reaches it when the table is filled again, which is why the grade cell above
  // sends kTableUpdate.
  t.AddText(3, c, "%s", "├钢筋直径");
  CGuiFanEasyTableWnd::Add_GangJin_ZhiJin(t, 3, c + 1, &d.m_nDia, d.m_nGrade);
}

}  // namespace

// Fills the grid from nothing each time, a pattern the other grids follow too: clear, stay empty
// if there is no data, set the columns, bind cells to the pile's own fields, set the row count
// last. As the cells hold the fields themselves, nothing has to be copied back after an edit.
int CSgtZhuangShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  IniEasyTable(3, 0, kFourColumns, nullptr);
  Captions(*this, "桩背侧布筋参数", "桩面侧布筋参数");
  CSteelData* sides[2] = {&m_pData->m_sdBei, &m_pData->m_sdMian};
  for (int s = 0; s < 2; ++s) {
    CSteelData& d = *sides[s];
    // Side 0 takes columns 1 and 2, side 1 columns 3 and 4.
    const int c = 1 + 2 * s;
    GradeAndDiameter(*this, c, d);
    AddText(4, c, "├排间距(mm)");
    Spacing(*this, 4, c + 1, &d.m_nDis, 10, 10000, "指上下排之间的中心距。");
    AddText(5, c, "├最小束间距(mm)");
    Spacing(*this, 5, c + 1, &d.m_nMinDis, 10, 10000, "指钢筋束之间允许的最小中心距。");
    AddText(6, c, "└最大束间距(mm)");
    Spacing(*this, 6, c + 1, &d.m_nMaxDis, 10, 10000, "指钢筋束之间允许的最大中心距。");
  }
  SetHangNum(6);
  return 1;
}

// Stirrups on the left, erection bars on the right. Row 4 stands outside the loop because the two
// spacings differ in caption, hint and upper limit: 1000 for the stirrups, 10000 for the erection
// bars.
int CSgtZhuangGuJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  IniEasyTable(3, 0, kFourColumns, nullptr);
  Captions(*this, "箍筋布筋参数", "架立筋布筋参数");
  CSteelData* sides[2] = {&m_pData->m_sdGuJin, &m_pData->m_sdJiaLi};
  for (int s = 0; s < 2; ++s) {
    CSteelData& d = *sides[s];
    const int c = 1 + 2 * s;
    GradeAndDiameter(*this, c, d);
  }
  AddText(4, 1, "└箍筋最小间距(mm)");
  Spacing(*this, 4, 2, &m_pData->m_sdGuJin.m_nDis, 10, 1000, "箍筋之间的最小中心距。");
  AddText(4, 3, "└钢筋最小间距(mm)");
  Spacing(*this, 4, 4, &m_pData->m_sdJiaLi.m_nDis, 10, 10000, "钢筋之间的最小中心距。");
  SetHangNum(4);
  return 1;
}

// Sets the rules for cutting main bars short, with one CZM_SGT_PeiJinOpt for each side of the
// pile. The limits apply to each cell by itself; how the values depend on each other, on the pile
// length and on the number of bars is told in the hints.
int CSgtZhuangJieJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  IniEasyTable(3, 0, kFourColumns, nullptr);
  // One edit raises two messages: kSketchUpdate for the drawing and kTableUpdate for grids whose
  // contents follow from the pile's data.
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  Captions(*this, "背侧纵筋截断参数", "面侧纵筋截断参数");
  CZM_SGT_PeiJinOpt* sides[2] = {&m_pData->m_optBei, &m_pData->m_optMian};
  for (int s = 0; s < 2; ++s) {
    CZM_SGT_PeiJinOpt& o = *sides[s];
    const int c = 1 + 2 * s;
    AddText(2, c, "├钢筋归类数");
    Hinted(Limited(AddInt(2, c + 1, &o.m_nFenDuan), 1, 10000),
           "截断后钢筋按长度归类的最大类数，实际类数可能更少，由其它参数决定；\n1表示不截断，全部通长。");
    AddText(3, c, "├最少通长钢筋根数");
    Hinted(Limited(AddInt(3, c + 1, &o.m_nMinGenShu), 2, 10000),
           "不截断、全长配置的钢筋根数，至少2根；\n须小于钢筋总根数，否则全部钢筋归为一类。");
    AddText(4, c, "├钢筋截断后的最小长度(mm)");
    Hinted(Limited(AddFloat(4, c + 1, &o.m_fXiaXian, "%.f"), 0, 100000),
           "截断后的钢筋都长于此值；须小于桩长减相邻两类钢筋最小长度差，\n否则归为一类；0表示不考虑。");
    AddText(5, c, "├每类钢筋的最小根数");
    Hinted(Limited(AddInt(5, c + 1, &o.m_nMinZuGenShu), 1, 10000),
           "根数少于此值的类并入其它类；不得超过钢筋总根数减通长根数，\n否则归为一类；建议取3以上，1表示不考虑。");
    AddText(6, c, "└相邻两类钢筋最小长度差(mm)");
    Hinted(Limited(AddFloat(6, c + 1, &o.m_fMinJianJu, "%.f"), 0, 10000),
           "长度相差更小的相邻两类合并；须小于桩长减截断后的最小长度，\n否则归为一类；0表示不考虑。");
  }
  SetHangNum(6);
  return 1;
}

namespace {

// The hints describe the notation that the schemes read with FromString, so a change there has to
// be made here as well. n*d repeats a spacing: "100,2*200,300" stands for 100, 200, 200, 300.
const char kRowHint[] =
    "从截面外侧向内各排之间的中心距，须与排数一致，\n如\"100,200,300\"、\"100,2*200,300\"或\"5*200\"。";
const char kBundleHint[] =
    "钢筋束之间的中心距(mm)，须与束布置一致，\n如\"100,200,300\"、\"100,2*200,300\"或\"5*200\"。";
// A factor before a bracket repeats a whole bundle, so the second example makes four bundles and
// the third five. The names N1, N2 and so on are those the bar schedule shows in its first column.
// A 0 keeps the place of a missing bundle, so the ones after it stay in line with the first row.
const char kLayoutHint[] =
    "该排各束的钢筋，束之间用逗号分开，\n如\"N1N2N1,N2N1N2,N3N1N3\"、\"N1N1N1,2*(N2N1N2),N1N1N1\"或\"5*(N1N2N1)\"；\n"
    "N1N2N3表示一束三根，背侧从左下角起逆时针、面侧从左上角起顺时针放置；\n"
    "束数少于第一排时缺少的束写0，如\n第一排：N1N1,N2N2,N1N1\n第二排：N1N1,0,N1N1";
// The first distance counts from the edge of the section and the others from the bar before:
// D18@100,3*200,100 puts stirrups at 100, 300, 500, 700 and 800 mm.
const char kShearHint[] =
    "表示方式：\n    D18@100,200,300 或D18@100,3*200,100\nD表示钢筋等级,18表示钢筋直径，@后数字表示从上到下间距系列，\n"
    "第一个数字表示第一根箍筋到截面外缘的距离，后面依次为箍筋中心距，\n间距相同的情况可以简写为3*200的形式。\n"
    "d:HPB300,D:HRB335,E:HRB400,F:RRB400,\nG:HRB500,P:HRBF335,Q:HRBF400,R:HRBF500\n";

// Picks the grade the analysis worked with, which can differ from the one now set for the drawing.
int AnalysisGrade(const CZM_SGT_Zhuang& z, bool stirrups) {
  if (!z.m_pData) return stirrups ? z.m_sdGuJin.m_nGrade : z.m_sdBei.m_nGrade;
  return stirrups ? z.m_pData->m_Zhuang.m_nGuJinDj : z.m_pData->m_Zhuang.m_nZhuJinDj;
}

// Converts an area required by the analysis to the grade on the drawing. The index which is 0 for
// the back side, 1 for the face side and 2 for the stirrups, and it also decides whether the
// main-bar or the stirrup grade is converted from. Without a model the result is 0, so no cell is
// marked as short.
float Required(const CZM_SGT_Zhuang& z, int which, int drawingGrade) {
  if (!z.m_pData) return 0;
  return capz::HuanSuanAs(AnalysisGrade(z, which == 2), drawingGrade, z.m_pData->m_Zhuang.m_fAsXu[which]);
}

}  // namespace

// Shows the bar scheme of one side, the back for m_nType 0 and the face otherwise. Lines are
// counted as they are added, because their number follows the scheme: one row of bars makes 4
// lines, two make 6 and three make 7.
int CSgtZhuangFangAnTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 100, 380, -1};
  IniEasyTable(3, 0, kEdges, nullptr);
  // Every edit refreshes the page (the area line follows the scheme); only a parsed one redraws.
  AddReact(5, capz::kTableUpdate, 0, 0);
  const bool back = m_nType == 0;
  CRFSteelScheme& s = back ? m_pData->m_schemeBei : m_pData->m_schemeMian;
  const int grade = back ? m_pData->m_sdBei.m_nGrade : m_pData->m_sdMian.m_nGrade;
  // The fraction is dropped before the comparison, so 2035.9 provided counts as 2035 and is marked
  // short against a required 2035.5.
  const int provided = static_cast<int>(m_pData->Get_As(s));
  const float required = Required(*m_pData, back ? 0 : 1, grade);
  int row = 1;
  AddText(row, 1, "%s", back ? "背侧布筋方案" : "面侧布筋方案");
  CETCell* area = AddText(row, 2, "实配[计算]面积(mm^2~)： %d[%.f]", provided, double(required));
  if (area && provided < required) area->SetTextColor(kShort);
  AddText(++row, 1, "├排数");
  Limited(AddInt(row, 2, &s.m_nRow), 1, 3)->AddReact(4);
  // The loop below reads m_strRow up to m_nRow, so a stored count outside 1 to 3 is pulled in
  // first: 0 becomes 1, 5 becomes 3. ToString has to follow with the settled count, yet run before
  // the text cells are added.
  s.m_nRow = std::clamp(s.m_nRow, 1, 3);
  s.ToString();
  // A single row has no distance to a next one, so this line is left out and the lines below move
  // up.
  if (s.m_nRow >= 2) {
    AddText(++row, 1, "├排间距(mm)");
    Hinted(AddCString(row, 2, &s.m_strDisRow), kRowHint);
  }
  AddText(++row, 1, "├束间距(mm)");
  Hinted(AddCString(row, 2, &s.m_strDisWire), kBundleHint);
  for (int k = 0; k < s.m_nRow; ++k) {
    AddText(++row, 1, k + 1 == s.m_nRow ? "└第%d排束布置" : "├第%d排束布置", k + 1);
    Hinted(AddCString(row, 2, &s.m_strRow[k]), kLayoutHint);
  }
  SetHangNum(row);
  return 1;
}

// Has the scheme of this grid's side read its texts again after an edit in any cell. A text that
// FromString refuses sends no message, so the sheet is not redrawn from it.
void CSgtZhuangFangAnTableWnd::AfterDataChange(int, int) {
  if (!m_pData) return;
  CRFSteelScheme& s = m_nType == 0 ? m_pData->m_schemeBei : m_pData->m_schemeMian;
  if (s.FromString() && GetParent()) GetParent()->SendMessage(capz::kSketchUpdate, 0, 0);
}

// Shows the text of the stirrups and of the erection bars next to the area each provides. The Get
// functions hand the area back through their first argument, hence the variables set to 0
// beforehand.
int CSgtZhuangKangJianTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 100, 290, 380, -1};
  static const char* const kTitles[] = {"选筋类型", "实配钢筋", "实配[计算]\n面积(mm^2~)"};
  IniEasyTable(5, 0, kEdges, kTitles);
  SetTitleHeight(28);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  CZM_SGT_Zhuang& z = *m_pData;
  float stirrups = 0;
  z.Get_GuJinL(stirrups, 1);
  const float need = Required(z, 2, z.m_sdGuJin.m_nGrade);
  AddText(1, 1, "箍筋");
  Hinted(AddCString(1, 2, &z.m_sideGuJin.m_strSteel), kShearHint)->AddReact(4);
  CETCell* a = AddText(1, 3, "%.0f[%.0f]", double(stirrups), double(need));
  if (a && need > stirrups) a->SetTextColor(kShort);
  float erection = 0;
  // The erection bars' area has a routine for each pile shape. No required area is looked up for
  // these bars, so its place shows --- and the cell is not marked.
  if (z.IsRound()) z.Get_YuanJLL(erection, 1);
  else z.Get_FangJLL(erection);
  AddText(2, 1, "架立筋");
  Hinted(AddCString(2, 2, &z.m_sideJiaLi.m_strSteel), kShearHint)->AddReact(4);
  AddText(2, 3, "%.0f[---]", double(erection));
  SetHangNum(2);
  return 1;
}

// The texts stand in column 2 of rows 1 and 2; edits elsewhere are ignored. The side takes the
// pile's grade and diameter before its text is read. Done afterwards, this would overwrite
// whatever FromString had set in those two fields.
void CSgtZhuangKangJianTableWnd::AfterDataChange(int hang, int lie) {
  if (!m_pData || lie != 2 || (hang != 1 && hang != 2)) return;
  CSchemeShearSide& s = hang == 1 ? m_pData->m_sideGuJin : m_pData->m_sideJiaLi;
  const CSteelData& d = hang == 1 ? m_pData->m_sdGuJin : m_pData->m_sdJiaLi;
  s.m_nGrade = d.m_nGrade;
  s.m_nDia = d.m_nDia;
  if (s.FromString() && GetParent()) GetParent()->SendMessage(capz::kSketchUpdate, 0, 0);
}

// One line for each bar of the schedule. The loop variable has to be a reference: the cells are
// made with the addresses of its fields, and those of a copy would be gone after each turn.
int CSgtZhuGangJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 50, 130, 210, 290, 370, -1};
  static const char* const kTitles[] = {"编号", "级别\n(mm)", "直径\n(mm)", "长度\n(mm)", "到桩顶距离\n(mm)"};
  IniEasyTable(3, 0, kEdges, kTitles);
  SetTitleHeight(35);
  int row = 0;
  for (COneSteel& s : m_pData->m_arrSteel) {
    AddText(++row, 1, "N%d", s.m_nNo);
    CETCell* g = CGuiFanEasyTableWnd::Add_ZongJin_JiBie(*this, row, 2, &s.m_nGrade);
    if (g) g->AddReact(5, capz::kTableUpdate, 0, 0), g->AddReact(4);
    Add_GangJin_ZhiJin(row, 3, &s.m_nDia, s.m_nGrade);
    AddInt(row, 4, &s.m_nExtra1);
    AddInt(row, 5, &s.m_nExtra2);
  }
  SetHangNum(row);
  return 1;
}

// Holds the cover and the scales of the pile drawings. A round pile gets one pair of columns with
// three lines and returns early; other shapes get two pairs, which leave room for the scale of the
// main-bar drawing.
int CSgtZhuangHuiTuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  CZM_SGT_Zhuang& z = *m_pData;
  // Used for the cover as well as for the scales, so a change of these limits affects both.
  auto scale = [&](int row, int col, float* v) { Limited(AddFloat(row, col, v, "%.f"), 1, 100000); };
  if (z.IsRound()) {
    static const int kEdges[] = {0, 180, 300, -1};
    IniEasyTable(3, 0, kEdges, nullptr);
    AddText(1, 1, "砼保护层厚度(mm)");
    scale(1, 2, &z.m_fBHC);
    AddText(2, 1, "立面图比例");
    scale(2, 2, &z.m_fBiLi_LM);
    AddText(3, 1, "详图比例");
    scale(3, 2, &z.m_fBiLi_XT);
    SetHangNum(3);
    return 1;
  }
  static const int kEdges[] = {0, 100, 190, 290, 380, -1};
  IniEasyTable(3, 0, kEdges, nullptr);
  AddText(1, 1, "砼保护层厚度(mm)");
  scale(1, 2, &z.m_fBHC);
  AddText(1, 3, "详图比例");
  scale(1, 4, &z.m_fBiLi_XT);
  AddText(2, 1, "立面图比例");
  scale(2, 2, &z.m_fBiLi_LM);
  AddText(2, 3, "主筋布置图比例");
  scale(2, 4, &z.m_fBiLi_ZJ);
  int rows = 2;
  // The tie-bar line is shown as soon as either side has more than one row of bars. The row counts
  // are looked at while the table fills, so a change of them shows at the next fill.
  if (z.m_schemeBei.m_nRow > 1 || z.m_schemeMian.m_nRow > 1) {
    AddText(3, 1, "拉接筋");
    Add_GangJin_String(*this, 3, 2, z.m_szLaJie, pilex::kSgtTextMax, 1, z.m_nJiBie_LaJie, 2);
    rows = 3;
  }
  SetHangNum(rows);
  return 1;
}

// ---- plates and wall ---------------------------------------------------------

int CSgtBanGangJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || !m_pModel) return 1;
  // At least one kind is shown even if the model counts none. kEdges holds five sets of columns,
  // for n from 1 to 5, so raising kZmMaxBanKinds above 5 needs more sets. With n = 3 the third set
  // is used: a caption column 160 wide and three value columns.
  const int n = std::clamp(m_pModel->m_Ban.m_nKindNum, 1, pilex::kZmMaxBanKinds);
  static const int kEdges[5][8] = {{0, 220, 400, -1},
                                   {0, 200, 310, 420, -1},
                                   {0, 160, 260, 340, 420, -1},
                                   {0, 180, 240, 300, 360, 420, -1},
                                   {0, 150, 210, 270, 330, 395, 465, -1}};
  IniEasyTable(10, 0, kEdges[n - 1], nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  static const char* const kCaptions[] = {"  板类型号", "主筋直径(mm)", "单块板主筋根数", "实配[计算]面积(mm^2~)",
                                          "箍筋直径(mm)", "箍筋间距(mm)", "主筋到两端砼厚度(mm)",
                                          "箍筋到两端砼厚度(mm)", "主筋编号", "箍筋编号"};
  for (int r = 0; r < 10; ++r) AddText(r + 1, 1, "%s", kCaptions[r]);
  const char kMarkHint[] = "输入图上钢筋编号，如输入0，只绘制圆圈不写编号，输入-1，不绘制编号";
  for (int i = 0; i < n; ++i) {
    CZM_SGT_OneBanData& b = m_pData->m_OneBan[i];
    // Column 1 holds the captions, so kind i stands in column i + 2.
    const int c = i + 2;
    AddText(1, c, "第%d类板", i + 1);
    Limited(AddInt(2, c, &b.m_nZjZhiJing), 0, 100000)->SetSelectList("6,8,10,12,14,16,18,20,22,25,28,32");
    Limited(AddInt(3, c, &b.m_nZjGenShu), 0, 100)->SetSelectList("1,2,3,4,5,6,7,8,9,10");
    // Halving by 2.0f keeps the fraction of odd diameters: 4 bars of 25 mm give 1963 mm^2, where
    // whole-number halving would give 1810.
    const float provided = b.m_nZjGenShu * 3.1415927f * (b.m_nZjZhiJing / 2.0f) * (b.m_nZjZhiJing / 2.0f);
    const float required = m_pModel->m_Ban.m_Kind[i].m_fAs;
    CETCell* a = AddText(4, c, "%.0f[%.0f]", double(provided), double(required));
    if (a && provided < required) a->SetTextColor(kShort);
    Limited(AddInt(5, c, &b.m_nGjZhiJing), 0, 100000)->SetSelectList("6,8,10,12,14,16,18,20");
    Limited(AddInt(6, c, &b.m_nGjJianJu), 1, 100000);
    Limited(AddFloat(7, c, &b.m_fZjDuanHou, "%.0f"), 0, 100000);
    Limited(AddFloat(8, c, &b.m_fGjDuanHou, "%.0f"), 0, 100000);
    // The mark numbers are not wrapped in Limited like the cells above, since -1 is a valid entry
    // that leaves the mark off the drawing.
    CETCell* zm = AddInt(9, c, &b.m_nZjBianHao);
    CETCell* gm = AddInt(10, c, &b.m_nGjBianHao);
    if (i + 1 == n) Hinted(zm, kMarkHint), Hinted(gm, kMarkHint);
  }
  SetHangNum(10);
  return 1;
}

int CSgtBanCanShuTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 200, 320, -1};
  IniEasyTable(7, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  CZM_SGT_BanData& b = *m_pData;
  // The covers are edited once, on the first kind, and hold for every kind.
  for (int i = 1; i < pilex::kZmMaxBanKinds; ++i) {
    // This runs at each fill and over the whole array, so kinds the model does not use are set
    // too, and covers stored for a later kind are replaced by those of the first.
    b.m_OneBan[i].m_fBhcSX = b.m_OneBan[0].m_fBhcSX;
    b.m_OneBan[i].m_fBhcNW = b.m_OneBan[0].m_fBhcNW;
  }
  static const char* const kGradeNames[] = {"HPB300", "HRB335", "HRB400", "RRB400",
                                            "HRB500", "HRBF335", "HRBF400", "HRBF500"};
  AddText(1, 1, "绘制比例n-钢筋布置图(1:n)");
  Limited(AddFloat(1, 2, &b.m_fBiLi_BuZhi, "%.0f"), 1, 100000);
  AddText(2, 1, "    |-尺寸图(1:n)");
  Limited(AddFloat(2, 2, &b.m_fBiLi_ChiCun, "%.0f"), 1, 100000);
  AddText(3, 1, "    |-钢筋图(1:n)");
  Limited(AddFloat(3, 2, &b.m_fBiLi_GangJin, "%.0f"), 1, 100000);
  AddText(4, 1, "主筋钢筋等级");
  // Grades count from 1 and the names from 0, so grade 3 shows HRB400. The clamp keeps the index
  // inside the table: a grade of 0 shows as HPB300. This is plain text, while the stirrup grade
  // below can be edited.
  AddText(4, 2, "%s", kGradeNames[std::clamp(b.m_nZjJiBie, 1, 8) - 1]);
  AddText(5, 1, "箍筋钢筋等级");
  CGuiFanEasyTableWnd::Add_GuJin_JieBie(*this, 5, 2, &b.m_nGjJiBie);
  AddText(6, 1, "上下保护层厚度(mm)");
  Limited(AddFloat(6, 2, &b.m_OneBan[0].m_fBhcSX, "%.0f"), 0, 100000);
  AddText(7, 1, "内外保护层厚度(mm)");
  Limited(AddFloat(7, 2, &b.m_OneBan[0].m_fBhcNW, "%.0f"), 0, 100000);
  SetHangNum(7);
  return 1;
}

// Both cells are bound to the same scale fields as the first two rows of the plate settings grid,
// shown here with five decimals instead of none.
int CSgtBanBiLiTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 180, 320, -1};
  IniEasyTable(11, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  AddReact(5, capz::kTableUpdate, 0, 0);
  AddText(1, 1, "钢筋布置图绘制比例");
  Limited(AddFloat(1, 2, &m_pData->m_fBiLi_BuZhi, "%.5f"), 1, 100000);
  AddText(2, 1, "示意图绘制比例");
  Limited(AddFloat(2, 2, &m_pData->m_fBiLi_ChiCun, "%.5f"), 1, 100000);
  SetHangNum(2);
  return 1;
}

// One class serves two wall grids: type 0 has the scales and the base slab's concrete and covers,
// any other type the slab's bars.
int CSgtQiangTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData || !m_pModel) return 1;
  static const int kEdges[] = {0, 160, 270, -1};
  IniEasyTable(m_nType == 0 ? 6 : 7, 0, kEdges, nullptr);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  // The area line of the slab's bars is worked out while the table fills, so an edit there calls
  // for a refill. The grid of type 0 shows no derived figure and needs none.
  if (m_nType != 0) AddReact(5, capz::kTableUpdate, 0, 0);
  CZM_SGT_Qiang& q = *m_pData;
  if (m_nType == 0) {
    AddText(1, 1, "挡土墙绘图比例(1:m)");
    AddFloat(1, 2, &q.m_fBiLi, "%.f");
    // The slab's lines are of use only when m_nJiChu is 1; otherwise the table ends after the
    // wall's own scale. MakePages hosts the slab grid by the same test.
    if (m_pModel->m_Qiang.m_nJiChu != 1) {
      SetHangNum(1);
      return 1;
    }
    AddText(2, 1, "底板配筋绘图比例(1:n)");
    AddFloat(2, 2, &q.m_fBiLiDiBan, "%.f");
    AddText(3, 1, "底板混凝土等级");
    CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, 3, 2, &q.m_nHntDiBan);
    AddText(4, 1, "左侧混凝土保护层厚度(mm)");
    AddInt(4, 2, &q.m_nBhcZuo);
    AddText(5, 1, "右侧混凝土保护层厚度(mm)");
    AddInt(5, 2, &q.m_nBhcYou);
    AddText(6, 1, "底部混凝土保护层厚度(mm)");
    AddInt(6, 2, &q.m_nBhcDi);
    SetHangNum(6);
    return 1;
  }
  AddText(1, 1, "横筋钢筋等级");
  Grade(*this, 1, 2, &q.m_nHengJinJiBie);
  AddText(2, 1, "纵筋钢筋等级");
  Grade(*this, 2, 2, &q.m_nZongJinJiBie);
  AddText(3, 1, "横筋直径(mm)");
  AddInt(3, 2, &q.m_nHengJinZhiJing)->AddReact(4);
  AddText(4, 1, "横筋间距(mm)");
  AddInt(4, 2, &q.m_nHengJinJianJu)->AddReact(4);
  const float d = float(q.m_nHengJinZhiJing);
  // The area in a strip of 1000 mm: bars of 12 mm at 150 mm give 113.1 * 1000 / 150 = 754 mm^2. A
  // spacing of 0 counts as no steel, which also avoids a division by zero.
  const float provided = q.m_nHengJinJianJu > 0 ? 3.1415927f * (d / 2) * (d / 2) * 1000 / q.m_nHengJinJianJu : 0;
  AddText(5, 1, "横筋实配[计算]面积(mm^2~)");
  CETCell* a = AddText(5, 2, "%.f[%.f]", double(provided), double(m_pModel->m_Qiang.m_fBanAs));
  if (a && provided < m_pModel->m_Qiang.m_fBanAs) a->SetTextColor(kShort);
  AddText(6, 1, "纵筋直径(mm)");
  AddInt(6, 2, &q.m_nZongJinZhiJing);
  AddText(7, 1, "纵筋间距(mm)");
  AddInt(7, 2, &q.m_nZongJinJianJu);
  SetHangNum(7);
  return 1;
}

// ---- anchor block ------------------------------------------------------------

namespace capz {

// Accepts digits and commas, as in "200,150", and stops with one message at the first other
// character, so a decimal point, a blank or a minus sign is refused. Null is read as an empty
// text, and an empty text passes.
int CheckShuZiDouHao(const char* text) {
  for (const char* c = text ? text : ""; *c; ++c) {
    if ((*c >= '0' && *c <= '9') || *c == ',') continue;
    AfxMessageBox("输入字符串中有非法字符!\n只能输入0-9、逗号!\n", MB_OK);
    return 0;
  }
  return 1;
}

}  // namespace capz

namespace {
// Ties 0, 1 and 2 to the layer distance and the spacings along L1 and L2. This order must match
// rows 6 to 8 of the grid and the entries of m_strLast. i is not checked and has to be 0 to 2.
CString* MeshText(CZM_SGT_MaoSuo& m, int i) {
  CString* texts[3] = {&m.m_strCengJu, &m.m_strJianjuL1, &m.m_strJianjuL2};
  return texts[i];
}
}  // namespace

// Keeps the three mesh texts as the ones to fall back on when an entry is refused. It has to be
// called again if they are changed from outside the grid, because the next fill of a type 0 grid
// writes the kept copies back over them.
void CSgtMaoDunTableWnd::TakeLastValid() {
  if (!m_pData) return;
  for (int i = 0; i < 3; ++i) m_strLast[i] = *MeshText(*m_pData, i);
}

// Type 0 shows the block's shape, mesh and erection bars; any other type shows the bearing plate,
// the anchor head, the outer concrete and the scales. Both work on the same CZM_SGT_MaoSuo.
int CSgtMaoDunTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  CZM_SGT_MaoSuo& m = *m_pData;
  AddReact(5, capz::kSketchUpdate, 0, 0);
  auto row = [&](int r, const char* caption) { AddText(r, 1, "%s", caption); };
  auto mm = [&](int r, float* v) { Limited(AddFloat(r, 2, v, "%.f"), 1, 100000); };
  if (m_nType == 0) {
    static const int kEdges[] = {0, 150, 270, -1};
    IniEasyTable(10, 0, kEdges, nullptr);
    // The kept texts go back into the block before the cells are bound to them, so a refill cannot
    // bring up an entry that was never accepted.
    for (int i = 0; i < 3; ++i) *MeshText(m, i) = m_strLast[i];
    auto angle = [&](int r, float* v) { Limited(AddFloat(r, 2, v, "%.2f"), 0, 89.9f); };
    row(1, "锚墩h1(mm)");
    // The height may be 0, so it does not go through the mm helper, whose lower limit is 1.
    Limited(AddFloat(1, 2, &m.m_fH1, "%.f"), 0, 100000);
    row(2, "   ├α1(度)");
    angle(2, &m.m_fAlpha1);
    row(3, "   ├α2(度)");
    angle(3, &m.m_fAlpha2);
    row(4, "   ├A面与顶面夹角(度)");
    angle(4, &m.m_fJiaoA);
    row(5, "   └B面与顶面夹角(度)");
    angle(5, &m.m_fJiaoB);
    row(6, "锚墩网片钢筋层距(mm)");
    AddCString(6, 2, &m.m_strCengJu);
    row(7, "锚墩网片钢筋L1向间距(mm)");
    AddCString(7, 2, &m.m_strJianjuL1);
    row(8, "锚墩网片钢筋L2向间距(mm)");
    AddCString(8, 2, &m.m_strJianjuL2);
    row(9, "锚墩架立筋直径(mm)");
    // There is no grade cell for these bars, so the diameter cell is made for the fixed grade 1.
    Add_GangJin_ZhiJin(9, 2, &m.m_nJiaLiJinZhiJing, 1);
    row(10, "锚索富余长度(m)");
    Limited(AddFloat(10, 2, &m.m_fFuYuChang, "%.1f"), 0, 100000);
    SetHangNum(10);
    return 1;
  }
  static const int kEdges[] = {0, 120, 210, -1};
  IniEasyTable(10, 0, kEdges, nullptr);
  row(1, "垫板厚度(mm)");
  mm(1, &m.m_fDianBanHou);
  row(2, "锚头厚度(mm)");
  mm(2, &m.m_fMaoTouHou);
  row(3, "   └宽度(mm)");
  mm(3, &m.m_fMaoTouKuan);
  row(4, "外锚头砼等级");
  CGuiFanEasyTableWnd::Add_HunNingTu_JieBie(*this, 4, 2, &m.m_nFengBiDengJi);
  row(5, "   ├厚度(mm)");
  mm(5, &m.m_fFengBiHou);
  row(6, "   ├顶面宽度(mm)");
  mm(6, &m.m_fFengBiDingKuan);
  row(7, "   └底面宽度(mm)");
  mm(7, &m.m_fFengBiDiKuan);
  row(8, "绘图比例");
  Hinted(Limited(AddFloat(8, 2, &m.m_fBiLi, "%.f"), 1, 100000), "锚墩");
  row(9, "详图比例");
  mm(9, &m.m_fXiangTuBiLi);
  row(10, "支架绘图比例");
  mm(10, &m.m_fZhiJiaBiLi);
  SetHangNum(10);
  return 1;
}

// Checks an edit of the mesh texts, which are rows 6 to 8 in column 2 of a type 0 grid.
// Subtracting 6 from the row gives the text's number: row 7 is text 1, the spacing along L1. An
// accepted text becomes the new fallback; a refused one is replaced by the old.
void CSgtMaoDunTableWnd::AfterDataChange(int hang, int lie) {
  if (m_nType != 0 || !m_pData || lie != 2 || hang < 6 || hang > 8) return;
  CString& text = *MeshText(*m_pData, hang - 6);
  if (capz::CheckShuZiDouHao(text.GetString()))
    m_strLast[hang - 6] = text;
  else
    text = m_strLast[hang - 6];
  // Has to come last: the refill writes m_strLast into the block, so an accepted text not yet
  // stored there would be undone.
  UpdateTable();
}

// ---- round piles -------------------------------------------------------------

int CSgtZhuangXuanJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 80, 160, 240, 350, -1};
  static const char* const kTitles[] = {"选筋类型", "级别", "实配钢筋", "实配[计算]面积\n(mm^2~)"};
  IniEasyTable(5, 0, kEdges, kTitles);
  SetTitleHeight(30);
  AddReact(5, capz::kSketchUpdate, 0, 0);
  CZM_SGT_Zhuang& z = *m_pData;
  // Parsed into a local object for the sake of its area; what the pile keeps is the text.
  CGangJin main;
  main.FromString(z.m_szZhuJin);
  AddText(1, 1, "纵筋");
  Grade(*this, 1, 2, &z.m_nJiBie_ZhuJin);
  Hinted(Add_GangJin_String(*this, 1, 3, z.m_szZhuJin, pilex::kSgtTextMax, 0, z.m_nJiBie_ZhuJin, 2), "桩配筋构造要求：纵筋根数为偶数，若为奇数则+1。\n")
      ->AddReact(4);
  // A round pile has no back and face side, so all its main steel is held against the area at
  // index 0.
  const float needMain = Required(z, 0, z.m_nJiBie_ZhuJin);
  CETCell* a = AddText(1, 4, "%.0f[%.0f]", double(main.Area()), double(needMain));
  if (a && main.Area() < needMain) a->SetTextColor(kShort);
  float spiral = 0;
  z.Get_GuJinL(spiral, 0);
  const float needSpiral = Required(z, 2, z.m_nJiBie_GuJin);
  AddText(2, 1, "箍筋");
  Grade(*this, 2, 2, &z.m_nJiBie_GuJin);
  Add_GangJin_String(*this, 2, 3, z.m_szGuJin, pilex::kSgtTextMax, 2, z.m_nJiBie_GuJin, 2)->AddReact(4);
  CETCell* b = AddText(2, 4, "%.0f[%.0f]", double(spiral), double(needSpiral));
  if (b && spiral < needSpiral) b->SetTextColor(kShort);
  float ring = 0;
  z.Get_YuanJLL(ring, 1);
  AddText(3, 1, "架立筋");
  Grade(*this, 3, 2, &z.m_nJiBie_JiaLi);
  Add_GangJin_String(*this, 3, 3, z.m_szJiaLi, pilex::kSgtTextMax, 2, z.m_nJiBie_JiaLi, 2)->AddReact(4);
  AddText(3, 4, "%.0f[---]", double(ring));
  SetHangNum(3);
  return 1;
}

// The main bars of a round pile are kept in the back side's data, m_sdBei. The left pair of
// columns has two lines and the stirrups on the right three, so the last line stays empty on the
// left.
int CSgtZhuangGangJinTableWnd::ReSetCellData() {
  ClearEasyTable();
  if (!m_pData) return 1;
  static const int kEdges[] = {0, 100, 160, 260, 320, -1};
  IniEasyTable(3, 0, kEdges, nullptr);
  CZM_SGT_Zhuang& z = *m_pData;
  AddText(1, 1, "纵筋等级");
  Grade(*this, 1, 2, &z.m_sdBei.m_nGrade);
  AddText(2, 1, "  └直径");
  Add_GangJin_ZhiJin(2, 2, &z.m_sdBei.m_nDia, z.m_sdBei.m_nGrade);
  AddText(1, 3, "箍筋等级");
  Grade(*this, 1, 4, &z.m_sdGuJin.m_nGrade);
  AddText(2, 3, "  ├直径");
  Add_GangJin_ZhiJin(2, 4, &z.m_sdGuJin.m_nDia, z.m_sdGuJin.m_nGrade);
  AddText(3, 3, "  └最大间距");
  AddInt(3, 4, &z.m_sdGuJin.m_nMaxDis);
  SetHangNum(3);
  return 1;
}
