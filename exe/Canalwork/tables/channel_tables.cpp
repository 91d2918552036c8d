// The channel item's grids: control, geometry (the section of its kind, the
// slope-by-slope list, the two ends of a non-prismatic reach), roughness,
// coefficients and the velocity check.
#include "channel/OpenChannel.h"
#include "tables/CanalTables.h"

namespace {
// Column positions from left to right, ended by -1.
const int kControlColumns[] = {0, 155, 340, -1};
const int kSectionColumns[] = {0, 185, 340, -1};
const int kEndColumns[] = {0, 85, 150, -1};
const int kSlopeCountColumns[] = {0, 100, 340, -1};
constexpr float kBig = 10000000.0f;
const char* const kSlopeTip = "当水流为均匀流时，渠道底坡必须为正坡。";
const char* const kProfileSlopeTip = "当水流为非均匀流时，渠道底坡可以为正坡、平坡、负坡。";
const char* const kDepthTip = "渠道中的水深必须小于渠道深度。";
const char* const kBermTip = "此值必须小于渠道中水深。";
const char* const kRoughTip = "对应位置参见下面位图。";
// The order of these texts is the meaning of the stored index: m_nQMethod 1 is the second text. A
// new method goes at the end, or saved choices change their meaning.
const char* const kQMethods[] = {"横截面整体计算", "横截面分区计算", "横截面按糙率分区计算"};
const char* const kDepthMethods[] = {"牛顿迭代法", "步长迭代法"};

// Looks at the flow kind alone. A sediment channel keeps whatever flow kind was last chosen, so
// the tests that single it out check m_nWaterKind as well.
bool Uniform(const COpenChannelData& d) { return d.m_nFlowKind == 0; }
}  // namespace

bool IsSlopeBySlopeCase(const COpenChannelData& d) {
  // All four options must be 0. The segment list reads and writes the lists of m_pSection only
  // while this holds; with any one of them changed, the geometry grid edits the plain members of
  // the data object instead.
  return d.m_nWaterKind == 0 && d.m_nFlowKind == 0 && d.m_nTarget == 0 && d.m_nSectionKind == 0;
}

bool IsNonPrismaticCase(const COpenChannelData& d) {
  return d.m_nWaterKind == 0 && d.m_nFlowKind == 1 && d.m_nProfileKind == 1;
}

// ---- control ---------------------------------------------------------------------------

int CChannelControlTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  IniEasyTable(1, 0, kControlColumns, nullptr);
  int row = 0;
  // The option cells ask for a rebuild because the rows below depend on them. The rebuild runs
  // this method again with the new value, so no row has to be added or removed one at a time.
  CETCell* cell = Both(Choice(row, "渠道类型", &d->m_nWaterKind, 2, G_strWaterKind));
  if (d->m_nWaterKind == 0) AddClearWaterRows(CString(), cell, &row);
  else AddSedimentRows(CString(), cell, &row);
  // The count is set last, when the options have decided how many rows there are; row then holds
  // the last one made.
  SetHangNum(row);
  return 1;
}

int CChannelControlTable::AddClearWaterRows(CString, CETCell*, int* at) {
  COpenChannelData* d = m_pData;
  int& row = *at;
  Both(Choice(row, "水流运动状态", &d->m_nFlowKind, 2, G_strFlowKind));
  if (d->m_nFlowKind == 0) {
    Both(Choice(row, "计算目标", &d->m_nTarget, 6, G_strTarget));
    CETCell* kind = Both(Choice(row, "渠道断面类型", &d->m_nSectionKind, 6, G_strSectionKind));
    // The economic section, target 5, is worked out as a trapezoid whatever kind is stored, so the
    // choice is shown but cannot be changed. The stored kind is left alone and counts again under
    // another target.
    if (d->m_nTarget == 5) kind->SetState(ETCELL_STATE_DISABLE);
    // The discharge is a given for every target but 0, which calculates it.
    if (d->m_nTarget != 0) Limited(row, "渠道流量Q(m3/s)", &d->m_fQ, 0, 1e10f);
    // Together with the branches already taken, this is the same condition as IsSlopeBySlopeCase.
    // The method row and the segment list therefore appear and vanish together, and a change to
    // one condition has to be made in the other.
    if (d->m_nTarget == 0 && d->m_nSectionKind == 0)
      Tip(Choice(row, "计算流量方法", &d->m_nQMethod, 3, kQMethods),
          "横截面整体计算：计算总面积、湿周、当量粗糙系数，计算一个总流量；\n横截面分区计算：每个坡划分为一个区，分别计算流量；"
          "总流量累加；\n横截面按糙率分区计算：相邻的具有相同糙率的坡划分为一个区，分区计算。\n");
    if (d->m_nTarget != 1) Tip(Limited(row, "渠道底坡i", &d->m_fSlope, 0, 1, "%g"), kSlopeTip);
  } else {
    Both(Choice(row, "计算目标", &d->m_nProfileKind, 2, G_strProfileKind));
    if (d->m_nProfileKind == 0) {
      Both(Choice(row, "渠道断面类型", &d->m_nSectionKind, 6, G_strSectionKind));
      Limited(row, "渠道流量Q(m3/s)", &d->m_fQ, 0, 100000);
      // Non-uniform flow may run over a level or adverse bed, so the limits reach down to -1,
      // where the uniform branch starts at 0.
      Tip(Limited(row, "渠道底坡i", &d->m_fSlope, -1, 1, "%g"), kProfileSlopeTip);
      Tip(Limited(row, "渠道全长L(m)", &d->m_fLength, 5, 1e10f), "渠道中产生均匀流，必须保证渠道具有一定的长度。");
      Limited(row, "推算水面曲线的起始水深(m)", &d->m_fStartDepth, 0, 1000);
      Choice(row, "控制水深的位置", &d->m_nControlSide, 2, G_strControlSide);
    } else {
      Tip(Both(Choice(row, "渠道起始断面类型", &d->m_nStartKind, 6, G_strStartSectionKind)),
          "尽管始末端断面尺寸不同，\n但必须用同一种断面类型表示。");
      // Only the start kind can be chosen, since both ends must be of one kind. The grids of the
      // end section pick their rows by m_nEndKind, not by the start kind, so the two members have
      // to agree before those grids are rebuilt.
      Choice(row, "渠道末端断面类型", &d->m_nEndKind, 6, G_strEndSectionKind)->SetState(ETCELL_STATE_READONLY);
      Limited(row, "渠道流量Q(m3/s)", &d->m_fQ, 0, 100000);
      Tip(Limited(row, "渠道底坡i", &d->m_fSlope, -1, 1, "%g"), kProfileSlopeTip);
      // No limit is set here, unlike the prismatic case with its least length of 5: a negative
      // length is valid input and says that the starting depth lies at the downstream end.
      Tip(Number(row, "渠道全长L(m)", &d->m_fLength), "若起始水深在渠道的下游，将其值设为负值。");
      Tip(Limited(row, "推算水面曲线的起始水深(m)", &d->m_fStartDepth, 0, 1000),
          "起始水深默认在渠道的上游。\n若起始水深在渠道下游，请\n将“渠道全长”设置为负值。");
      // A zero segment would divide the reach into no sections at all, and a
      // stored length below 0.00001 reads back as the default 10 m.
      Limited(row, "水面曲线分段长度(m)", &d->m_fSegLen, 0.00001f, 1000000);
      AddText(++row, 1, "断面水深推算方法");
      AddCheck(row, 2, &d->m_nDepthMethod, kDepthMethods);
      Number(row, "水深推算求解精度", &d->m_fDepthTol);
    }
  }
  return 1;
}

int CChannelControlTable::AddSedimentRows(CString, CETCell*, int* at) {
  COpenChannelData* d = m_pData;
  int& row = *at;
  // Flow state and section shape are fixed for a sediment channel, so these two rows are plain
  // text bound to no member. The flow kind and section kind chosen for clear water stay stored
  // unchanged.
  Label(row, "水流运动状态", "均匀流");
  Label(row, "渠道断面类型", "梯形");
  Rebuild(Choice(row, "适用地区", &d->m_nRegion, 2, G_strRegion));
  Rebuild(Limited(row, "渠道流量Q(m3/s)", &d->m_fQ, 0, 1e10f));
  // Only region 0 takes the bed slope and the width coefficient. For the other region the grid
  // ends at the discharge, which makes four rows after the channel type instead of six.
  if (d->m_nRegion == 0) {
    Rebuild(Limited(row, "渠道底坡i", &d->m_fSlope, 0, 1, "%g"));
    Tip(Number(row, "水面宽与水深的关系系数", &d->m_fWidthCoef),
        "此系数根据本地区渠道断面稳定的经验而定。\n约为5-10，一般采用6-8，当土质稳定性很\n好时也可采用比上述低限更小的数值。");
  }
  return 1;
}

// ---- geometry --------------------------------------------------------------------------

int CChannelSectionTable::ReSetCellData() {
  COpenChannelData* d = m_pData;
  if (!d) {
    ClearEasyTable();
    return 1;
  }
  // This case has to be tested first. Its section kind is 0, so the switch below would otherwise
  // show the ordinary compound rows.
  if (IsSlopeBySlopeCase(*d)) {
    AddSegmentListRows();
  } else if (d->m_nWaterKind == 1 || (Uniform(*d) && d->m_nTarget == 5)) {
    AddTrapezoidRows();
  } else {
    switch (d->m_nSectionKind) {
      case 0: AddCompoundRows(); break;
      case 1: AddCircularRows(); break;
      case 2: AddParabolicRows(); break;
      case 3: AddArcToeRows(); break;
      case 4: AddArcBottomRows(); break;
      default: AddTrapezoidRows(); break;
    }
  }
  return 1;
}

void CChannelSectionTable::StartSectionRows() {
  ClearEasyTable();
  IniEasyTable(1, 0, kSectionColumns, nullptr);
}

// The width is what the width designs seek, the depth what the depth designs seek.
CETCell* CChannelSectionTable::WidthState(CETCell* c) {
  // In uniform flow target 2 locks the width, target 3 the depth, and target 4 both, while
  // RatioState opens the ratio for target 4 alone. In non-uniform flow width and depth stay open
  // and the ratio is locked.
  if (Uniform(*m_pData) && (m_pData->m_nTarget == 2 || m_pData->m_nTarget == 4)) c->SetState(ETCELL_STATE_DISABLE);
  return c;
}

CETCell* CChannelSectionTable::DepthState(CETCell* c) {
  if (Uniform(*m_pData) && (m_pData->m_nTarget == 3 || m_pData->m_nTarget == 4)) c->SetState(ETCELL_STATE_DISABLE);
  return c;
}

// Only the width-and-depth design takes a ratio of the two.
CETCell* CChannelSectionTable::RatioState(CETCell* c) {
  c->SetState(Uniform(*m_pData) && m_pData->m_nTarget == 4 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  return c;
}

// Only the discharge takes the water depth as given; every other task finds it.
CETCell* CChannelSectionTable::WaterDepthState(CETCell* c) {
  // The state is set both ways, so this wrapper overrides any state given to the cell before it.
  // Non-uniform flow locks the cell too, because the starting depth is entered in the control
  // grid.
  c->SetState(Uniform(*m_pData) && m_pData->m_nTarget == 0 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  return Tip(c, kDepthTip);
}

namespace {
// A size the sketch shows, from low up to ten million.
CETCell* Size(CETCell* c, float low = 0) {
  c->SetLimit(low, kBig);
  return c;
}
}  // namespace

int CChannelSectionTable::AddCompoundRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  int row = 0;
  // The calls nest around one cell: Number makes the row and has to be innermost, and each wrapper
  // outside it marks the same cell and returns it. A locked cell still shows its stored value.
  WidthState(Sketch(Size(Number(row, "渠道底宽b(m)", &d.m_fB))));
  Sketch(Size(Number(row, "左戗道宽度b1(m)", &d.m_fB1)));
  Sketch(Size(Number(row, "右戗道宽度b2(m)", &d.m_fB2)));
  RatioState(Number(row, "宽深比(b/H)", &d.m_fBH));
  DepthState(Sketch(Size(Number(row, "渠道深度H(m)", &d.m_fH))));
  WaterDepthState(Sketch(Size(Number(row, "渠底水深h0(m)", &d.m_fH0), 0.001f)));
  Tip(Sketch(Number(row, "左戗道深度h1(m)", &d.m_fH1)), kBermTip);
  Tip(Sketch(Number(row, "右戗道深度h2(m)", &d.m_fH2)), kBermTip);
  Sketch(Size(Number(row, "边坡系数m1", &d.m_fM1)));
  Sketch(Size(Number(row, "边坡系数m2", &d.m_fM2)));
  Sketch(Size(Number(row, "边坡系数m3", &d.m_fM3)));
  Sketch(Size(Number(row, "边坡系数m4", &d.m_fM4)));
  Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::AddCircularRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  const bool uniform = Uniform(d);
  const int t = d.m_nTarget;
  int row = 0;
  // The diameter shares m_fB with the bottom or top width of the other kinds, so a number entered
  // for one kind is still there after switching to another.
  CETCell* c = Sketch(Size(Number(row, "圆形断面的直径d(m)", &d.m_fB), 0.1f));
  // In uniform flow the diameter is given only for targets 0 and 1. Target 2 locks it and leaves
  // the water depth open; targets 3 and 4 lock both. Target 5 does not get here from
  // ReSetCellData, which shows a trapezoid for it.
  if (uniform) c->SetState(t == 0 || t == 1 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  // WaterDepthState does not fit a circle: it would open the depth for target 0 alone, and its tip
  // compares the depth with the channel depth instead of the diameter.
  c = Tip(Sketch(Size(Number(row, "渠道中水深h0(m)", &d.m_fH0), 0.001f)), "渠道中的水深必须小于圆形断面的直径。");
  c->SetState(uniform && t != 3 && t != 4 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE);
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::AddParabolicRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  int row = 0;
  WidthState(Sketch(Size(Number(row, "渠道上口宽度b(m)", &d.m_fB), 0.1f)));
  RatioState(Number(row, "渠道的宽深比(b/H)", &d.m_fBH));
  DepthState(Sketch(Size(Number(row, "渠道深度H(m)", &d.m_fH))));
  WaterDepthState(Sketch(Size(Number(row, "渠道水深h0(m)", &d.m_fH0), 0.001f)));
  Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::AddArcToeRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  int row = 0;
  WidthState(Sketch(Size(Number(row, "渠道底宽b(m)", &d.m_fB))));
  Tip(Sketch(Size(Number(row, "渠底水平段宽度b1", &d.m_fB1))), "此值应该小于等于渠道底宽b。");
  Tip(RatioState(Sketch(Number(row, "渠道的宽深比(b/H)", &d.m_fBH))), "如果左边的示意图不正确，\n则交互的参数不合理，\n请修改参数。");
  DepthState(Sketch(Size(Number(row, "渠道深度H(m)", &d.m_fH))));
  WaterDepthState(Sketch(Size(Number(row, "渠道水深h0(m)", &d.m_fH0), 0.001f)));
  // The single side slope is kept in m_fM1, the first slope of the kinds that have two or four.
  Sketch(Size(Number(row, "渠道边坡系数m", &d.m_fM1)));
  Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::AddArcBottomRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  int row = 0;
  WidthState(Sketch(Size(Number(row, "渠道上口宽b(m)", &d.m_fB))));
  RatioState(Sketch(Number(row, "渠道的宽深比(b/H)", &d.m_fBH)));
  DepthState(Sketch(Size(Number(row, "渠道深度H(m)", &d.m_fH))));
  WaterDepthState(Sketch(Size(Number(row, "渠道水深h0(m)", &d.m_fH0), 0.001f)));
  Sketch(Size(Number(row, "渠道边坡系数m", &d.m_fM1)));
  Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::AddTrapezoidRows() {
  StartSectionRows();
  COpenChannelData& d = *m_pData;
  int row = 0;
  // The economic section and the sediment channel find width and depth themselves.
  if (d.m_nWaterKind == 1 || (Uniform(d) && d.m_nTarget == 5)) {
    Sketch(Size(Number(row, "边坡系数m", &d.m_fM1)));
    Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
    SetHangNum(row);
    return 1;
  }
  WidthState(Sketch(Size(Number(row, "渠道底宽b(m)", &d.m_fB))));
  RatioState(Number(row, "渠道宽深比(b/H)", &d.m_fBH));
  DepthState(Sketch(Size(Number(row, "渠道深度H(m)", &d.m_fH))));
  WaterDepthState(Sketch(Size(Number(row, "渠底水深h0(m)", &d.m_fH0), 0.001f)));
  Sketch(Size(Number(row, "边坡系数m1", &d.m_fM1)));
  Sketch(Size(Number(row, "边坡系数m2", &d.m_fM2)));
  Sketch(Limited(row, "堤顶超高(m)", &d.m_fFreeboard, 0.001f, 20));
  SetHangNum(row);
  return 1;
}

int CChannelSectionTable::CopySegmentsFromSection() {
  // The grid works on its own copies. Refilling them can move their storage, and the cells hold
  // pointers into them, so this may run only after the old cells are cleared and before new ones
  // are added.
  const CCompoundSection& s = *m_pData->m_pSection;
  m_arDepthStep.clear();
  m_arSlope.clear();
  m_arWidth.clear();
  m_arRoughness.clear();
  m_arDepthStep.insert(m_arDepthStep.end(), s.m_arDepthStep.begin(), s.m_arDepthStep.end());
  m_arSlope.insert(m_arSlope.end(), s.m_arSlope.begin(), s.m_arSlope.end());
  m_arWidth.insert(m_arWidth.end(), s.m_arWidth.begin(), s.m_arWidth.end());
  m_arRoughness.insert(m_arRoughness.end(), s.m_arRoughness.begin(), s.m_arRoughness.end());
  return 1;
}

int CChannelSectionTable::AddSegmentListRows() {
  ClearEasyTable();
  // These are widths, while the other grids give positions, so they are converted before
  // IniEasyTable takes them. 40 and four times 75 end at 340, the same right edge as
  // kSectionColumns.
  int widths[] = {0, 40, 75, 75, 75, 75, -1};
  LieWid2LiePos(widths);
  CopySegmentsFromSection();
  // Sloped segments have a height and flat ones a width, so the two lists together count the
  // outline: 4 heights and 3 widths make 7 rows.
  const int n = static_cast<int>(m_arDepthStep.size() + m_arWidth.size());
  // With no segments the grid stays cleared, without titles or rows.
  if (n < 1) return 1;
  static const char* const titles[] = {"序号", "高度\n(m)", "边坡\n系数", "宽度\n(m)", "糙率"};
  IniEasyTable(n, 0, widths, titles);
  SetTitleHeight(30);
  AddReact(5, canal_tables::kSketch);
  for (int k = 1; k <= n; ++k) {
    AddText(k, 1, "%d", k);
    // Odd rows are sloped and even rows flat, and each sort has its own index. Row 5 takes height
    // and slope 2, the third of each; row 4 takes width 1, the second. Roughness has one entry a
    // row, so it goes by k - 1.
    const size_t sloped = static_cast<size_t>((k - 1) / 2);
    if (k % 2 == 1) {
      if (sloped < m_arDepthStep.size()) Tip(AddFloat(k, 2, &m_arDepthStep[sloped]), "右侧高度请填负值。");
      if (sloped < m_arSlope.size()) Tip(AddFloat(k, 3, &m_arSlope[sloped]), "右侧边坡系数请填负值。");
      AddText(k, 4, "---");
    } else {
      AddText(k, 2, "---");
      AddText(k, 3, "---");
      const size_t flat = static_cast<size_t>(k / 2 - 1);
      if (flat < m_arWidth.size()) AddFloat(k, 4, &m_arWidth[flat]);
    }
    // A list shorter than the outline leaves its cells empty rather than reading past it.
    if (static_cast<size_t>(k - 1) < m_arRoughness.size())
      AddFloat(k, 5, &m_arRoughness[static_cast<size_t>(k - 1)]);
  }
  SetHangNum(n);
  return 1;
}

void CChannelSectionTable::AfterDataChange(int, int) {
  // The other section kinds edit the data object directly and leave these lists as they were last
  // filled. Without the test, an edit there would write those old lists over the section.
  if (!m_pData || !IsSlopeBySlopeCase(*m_pData)) return;
  CCompoundSection& s = *m_pData->m_pSection;
  // All four lists go back whole, whichever cell changed. The grid's own vectors are only read, so
  // the cells' pointers into them stay valid.
  s.m_arDepthStep = m_arDepthStep;
  s.m_arSlope = m_arSlope;
  s.m_arWidth = m_arWidth;
  s.m_arRoughness = m_arRoughness;
}

int CSlopeSegmentTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  IniEasyTable(3, 0, kSlopeCountColumns, nullptr);
  AddReact(5, canal_tables::kSketch);
  // Besides redrawing the sketch, each edit has to rebuild the grids. The segment list then copies
  // the new outline; if it kept its old copies, its next edit would write them back and undo the
  // change made here.
  AddReact(5, canal_tables::kRebuild);
  // Every segment has one roughness, so that list gives the count. The cell edits this member and
  // not the section; AfterDataChange carries the new count into the lists.
  m_nSegments = static_cast<int>(d->m_pSection->m_arRoughness.size());
  AddText(1, 1, "坡段数");
  AddInt(1, 2, &m_nSegments)->SetLimit(1, 100);
  int row = 1;
  Tip(Limited(row, "渠道内水深(m)", &d->m_fH0, 0.001f, kBig), kDepthTip);
  // The section keeps its own water depth. It is brought up to date here, on the rebuild that
  // follows an edit of the depth cell.
  d->m_pSection->m_fDepth = d->m_fH0;
  Tip(Number(row, "绘图比例", &d->m_fDrawScale), "控制本截面的显示比例使图形协调。\n当尺寸变化较大时可调整此值。");
  SetHangNum(3);
  return 1;
}

void CSlopeSegmentTable::AfterDataChange(int hang, int) {
  // Only the first row, the segment count, needs work on the lists. The depth and the drawing
  // scale are already in the data object.
  if (!m_pData || hang != 1) return;
  CCompoundSection& s = *m_pData->m_pSection;
  // Working copies, because the section's lists are emptied below before they are filled again.
  std::vector<float> n = s.m_arRoughness, depth = s.m_arDepthStep, slope = s.m_arSlope, width = s.m_arWidth;
  // Relies on the cell's limits of 1 to 100: a negative count would turn into a huge unsigned one,
  // and the loop below would go on adding segments.
  const size_t want = static_cast<size_t>(m_nSegments);
  // Each new segment brings a value to every list; the rebuild below takes the
  // heights and slopes of the sloped ones and the widths of the flat ones.
  while (n.size() < want) {
    n.push_back(0.014f);
    depth.push_back(10.0f);
    slope.push_back(1.0f);
    width.push_back(10.0f);
  }
  // The loop has made the list at least this long, so the range is valid. A smaller count drops
  // segments from the right end.
  s.m_arRoughness.assign(n.begin(), n.begin() + static_cast<long>(want));
  s.m_arDepthStep.clear();
  s.m_arSlope.clear();
  s.m_arWidth.clear();
  // From 3 segments to 5: 2 heights and 1 width grow by two each to 4 and 3. Indexes 0, 2 and 4
  // then take heights 0 to 2, and indexes 1 and 3 take widths 0 and 1. The old values keep their
  // places and the surplus new ones are left out.
  for (size_t i = 0; i < want; ++i) {
    if (i % 2 == 0) {
      if (i / 2 < depth.size()) s.m_arDepthStep.push_back(depth[i / 2]);
      if (i / 2 < slope.size()) s.m_arSlope.push_back(slope[i / 2]);
    } else if ((i - 1) / 2 < width.size()) {
      s.m_arWidth.push_back(width[(i - 1) / 2]);
    }
  }
}

namespace {
// Pointers to the members of one end, so that one set of row methods serves both sections. They
// point into the data object, and a cell bound to one of them edits the item itself.
struct EndMembers {
  float *b, *b1, *b2, *H, *h1, *h2, *m1, *m2, *m3, *m4, *freeboard;
  float *n, *n1, *n2, *n3, *n4, *n5, *n6;
};
EndMembers Members(COpenChannelData& d, bool end) {
  // Both lists are matched to the struct by position. All entries are float pointers, so two in
  // the wrong order would compile and bind a label to the wrong member.
  if (end)
    return {&d.m_fEndB, &d.m_fEndB1, &d.m_fEndB2, &d.m_fEndH, &d.m_fEndH1, &d.m_fEndH2, &d.m_fEndM1, &d.m_fEndM2,
            &d.m_fEndM3, &d.m_fEndM4, &d.m_fEndFreeboard, &d.m_fEndN, &d.m_fEndN1, &d.m_fEndN2, &d.m_fEndN3,
            &d.m_fEndN4, &d.m_fEndN5, &d.m_fEndN6};
  return {&d.m_fB, &d.m_fB1, &d.m_fB2, &d.m_fH, &d.m_fH1, &d.m_fH2, &d.m_fM1, &d.m_fM2, &d.m_fM3, &d.m_fM4,
          &d.m_fFreeboard, &d.m_fN, &d.m_fN1, &d.m_fN2, &d.m_fN3, &d.m_fN4, &d.m_fN5, &d.m_fN6};
}
}  // namespace

int CChannelEndsTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  IniEasyTable(1, 0, kEndColumns, nullptr);
  AddReact(5, canal_tables::kSketch);
  AddReact(5, canal_tables::kRebuild);
  int row = 0;
  // Each end is laid out by its own kind, with the same numbering as m_nSectionKind; any number
  // outside 0 to 4 gives the trapezoid.
  switch (IsEndSection() ? d->m_nEndKind : d->m_nStartKind) {
    case 0: AddCompoundRows(nullptr, &row); break;
    case 1: AddCircularRows(nullptr, &row); break;
    case 2: AddParabolicRows(nullptr, &row); break;
    case 3: AddArcToeRows(nullptr, &row); break;
    case 4: AddArcBottomRows(nullptr, &row); break;
    default: AddTrapezoidRows(nullptr, &row); break;
  }
  SetHangNum(row);
  return 1;
}

namespace {
// The header row of either end: which section, which side of the page.
void EndHeader(CCanalTable& t, bool end, int* row) {
  // The header takes a row of its own, so the first size stands in row 2 and the count passed to
  // SetHangNum includes the header.
  ++*row;
  t.AddText(*row, 1, end ? "末端断面" : "起始断面");
  t.AddText(*row, 2, end ? "右边" : "左边");
}
}  // namespace

int CChannelEndsTable::AddCompoundRows(void*, int* row) {
  const bool end = IsEndSection();
  const EndMembers m = Members(*m_pData, end);
  EndHeader(*this, end, row);
  // From the berms on, the start grid's cells also tell the sketch themselves.
  auto own = [&](CETCell* c) { return end ? c : Sketch(c); };
  Limited(*row, "渠道底宽b(m)", m.b, 0, kBig);
  own(Limited(*row, "左戗道宽b1(m)", m.b1, 0, kBig));
  own(Limited(*row, "右戗道宽b2(m)", m.b2, 0, kBig));
  own(Limited(*row, end ? "渠道深度H(m)" : "渠道深H(m)", m.H, 0, kBig));
  own(Tip(Number(*row, "左戗道深h1(m)", m.h1), kBermTip));
  own(Tip(Number(*row, "右戗道深h2(m)", m.h2), kBermTip));
  own(Limited(*row, "边坡系数m1", m.m1, 0, kBig));
  own(Limited(*row, "边坡系数m2", m.m2, 0, kBig));
  own(Limited(*row, "边坡系数m3", m.m3, 0, kBig));
  own(Limited(*row, "边坡系数m4", m.m4, 0, kBig));
  own(Limited(*row, "堤顶超高(m)", m.freeboard, 0.001f, 20));
  return 1;
}

int CChannelEndsTable::AddCircularRows(void*, int* row) {
  const EndMembers m = Members(*m_pData, IsEndSection());
  EndHeader(*this, IsEndSection(), row);
  // As in the section grid, the diameter is stored in the width member and may not fall below 0.1.
  Limited(*row, "圆形直径b(m)", m.b, 0.1f, kBig);
  return 1;
}

int CChannelEndsTable::AddParabolicRows(void*, int* row) {
  const EndMembers m = Members(*m_pData, IsEndSection());
  EndHeader(*this, IsEndSection(), row);
  Limited(*row, "上口宽度b(m)", m.b, 0, kBig);
  Limited(*row, "渠道深度H(m)", m.H, 0, kBig);
  Limited(*row, "堤顶超高(m)", m.freeboard, 0.001f, 20);
  return 1;
}

int CChannelEndsTable::AddArcToeRows(void*, int* row) {
  const EndMembers m = Members(*m_pData, IsEndSection());
  EndHeader(*this, IsEndSection(), row);
  Limited(*row, "渠道底宽b(m)", m.b, 0, kBig);
  Limited(*row, "渠道底宽b1(m)", m.b1, 0, kBig);
  Limited(*row, "渠道深度H(m)", m.H, 0, kBig);
  Limited(*row, "边坡系数m", m.m1, 0, kBig);
  Limited(*row, "堤顶超高(m)", m.freeboard, 0.001f, 20);
  return 1;
}

int CChannelEndsTable::AddArcBottomRows(void*, int* row) {
  const bool end = IsEndSection();
  const EndMembers m = Members(*m_pData, end);
  EndHeader(*this, end, row);
  Limited(*row, "上口宽b(m)", m.b, 0, kBig);
  Limited(*row, end ? "渠道深度H(m)" : "渠道深H(m)", m.H, 0, kBig);
  Limited(*row, "边坡系数m1", m.m1, 0, kBig);
  Limited(*row, "堤顶超高(m)", m.freeboard, 0.001f, 20);
  return 1;
}

int CChannelEndsTable::AddTrapezoidRows(void*, int* row) {
  const bool end = IsEndSection();
  const EndMembers m = Members(*m_pData, end);
  EndHeader(*this, end, row);
  Limited(*row, "渠道底宽b(m)", m.b, 0, kBig);
  Limited(*row, "渠道深度H(m)", m.H, 0, kBig);
  Limited(*row, "边坡系数m1", m.m1, 0, kBig);
  Limited(*row, "边坡系数m2", m.m2, 0, kBig);
  CETCell* freeboard = Limited(*row, "堤顶超高(m)", m.freeboard, 0.001f, 20);
  if (!end) Sketch(freeboard);
  return 1;
}

// ---- roughness -------------------------------------------------------------------------

namespace {
// A zero roughness would make the Chezy coefficient infinite.
constexpr float kLeastRoughness = 0.00001f;
}  // namespace

int CChannelRoughnessTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  IniEasyTable(1, 0, kSectionColumns, nullptr);
  int row = 0;
  // One roughness serves the whole section here and goes into m_fN. The other roughness members
  // keep their values for the tasks that use them.
  if (d->m_nWaterKind == 1 || (Uniform(*d) && d->m_nTarget == 5))
    Limited(row, "渠道边坡的糙率n", &d->m_fN, kLeastRoughness, 1, "%.5f");
  else
    AddRoughnessRows(nullptr, &row);
  SetHangNum(row);
  return 1;
}

int CChannelRoughnessTable::AddRoughnessRows(void*, int* row) {
  COpenChannelData& d = *m_pData;
  // Gives every roughness the same limits and format, so a new row cannot miss the lower limit
  // that keeps zero out. The tip points to the picture and is left off where the last argument is
  // false.
  auto n = [&](const char* label, float* v, bool tip = true) {
    CETCell* c = Limited(*row, label, v, kLeastRoughness, 1, "%.5f");
    if (tip) c->SetTiShi(kRoughTip);
  };
  // The kinds share the members n to n6, each with its own meaning: n1 is the lower left slope of
  // a compound section but the left toe of an arc-toe one. Values therefore carry over when the
  // kind changes.
  switch (d.m_nSectionKind) {
    case 0:
      n("渠道底部的糙率n", &d.m_fN);
      n("渠道左下边坡的糙率n1", &d.m_fN1);
      n("渠道右下边坡的糙率n2", &d.m_fN2);
      n("渠道左上边坡的糙率n3", &d.m_fN3);
      n("渠道右上边坡的糙率n4", &d.m_fN4, false);
      n("渠道左戗道的糙率n5", &d.m_fN5);
      n("渠道右戗道的糙率n6", &d.m_fN6);
      break;
    case 1: n("渠道内表面的糙率n", &d.m_fN, false); break;
    case 2: n("渠床的糙率n", &d.m_fN, false); break;
    case 3:
      n("渠道底部的糙率n", &d.m_fN);
      n("渠道左坡脚的糙率n1", &d.m_fN1);
      n("渠道右坡脚的糙率n2", &d.m_fN2);
      n("渠道左上边坡的糙率n3", &d.m_fN3);
      n("渠道右上边坡的糙率n4", &d.m_fN4);
      break;
    case 4:
      n("渠道弧形底的糙率n", &d.m_fN);
      n("渠道左边坡的糙率n1", &d.m_fN1);
      n("渠道右边坡的糙率n2", &d.m_fN2);
      break;
    default:
      n("渠道底部的糙率n", &d.m_fN);
      n("渠道左边坡的糙率n1", &d.m_fN1);
      n("渠道右边坡的糙率n2", &d.m_fN2);
      break;
  }
  return 1;
}

int CChannelEndsRoughnessTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  IniEasyTable(1, 0, kEndColumns, nullptr);
  int row = 0;
  switch (IsEndSection() ? d->m_nEndKind : d->m_nStartKind) {
    case 0: AddCompoundRows(nullptr, &row); break;
    case 1: AddCircularRows(nullptr, &row); break;
    case 2: AddParabolicRows(nullptr, &row); break;
    case 3: AddArcToeRows(nullptr, &row); break;
    case 4: AddArcBottomRows(nullptr, &row); break;
    default: AddTrapezoidRows(nullptr, &row); break;
  }
  SetHangNum(row);
  return 1;
}

// The header, then the first count of n, n1 … n6 of this end.
int CChannelEndsRoughnessTable::AddRows(int* row, int count) {
  const bool end = IsEndSection();
  const EndMembers m = Members(*m_pData, end);
  ++*row;
  AddText(*row, 1, end ? "末端断面" : "起始断面。");
  AddText(*row, 2, end ? "右边" : "左边");
  // Pointers and labels run in step, and count may not exceed their 7 entries. A count of 3 gives
  // n, n1 and n2 in rows 2 to 4 below the header.
  float* all[] = {m.n, m.n1, m.n2, m.n3, m.n4, m.n5, m.n6};
  const char* const labels[] = {"边坡糙率n", "边坡糙率n1", "边坡糙率n2", "边坡糙率n3", "边坡糙率n4", "边坡糙率n5", "边坡糙率n6"};
  for (int i = 0; i < count; ++i) Limited(*row, labels[i], all[i], kLeastRoughness, 1, "%.5f");
  return 1;
}

// The seven are the bottom, four side slopes and two berms.
int CChannelEndsRoughnessTable::AddCompoundRows(void*, int* row) { return AddRows(row, 7); }
int CChannelEndsRoughnessTable::AddCircularRows(void*, int* row) { return AddRows(row, 1); }
int CChannelEndsRoughnessTable::AddParabolicRows(void*, int* row) { return AddRows(row, 1); }
int CChannelEndsRoughnessTable::AddArcToeRows(void*, int* row) { return AddRows(row, 3); }
int CChannelEndsRoughnessTable::AddArcBottomRows(void*, int* row) { return AddRows(row, 3); }
int CChannelEndsRoughnessTable::AddTrapezoidRows(void*, int* row) { return AddRows(row, 3); }

// ---- coefficients and velocity ---------------------------------------------------------

int CChannelCoefficientTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 170, 316, -1};
  IniEasyTable(3, 0, columns, nullptr);
  int row = 0;
  CETCell* c = Rebuild(Number(row, "动能修正系数α", &d->m_fAlpha));
  // The energy coefficient is open only for non-uniform flow and the viscosity only for uniform
  // flow. Both rows are shown in either case, so the three rows keep their places.
  c->SetState(Uniform(*d) ? ETCELL_STATE_DISABLE : ETCELL_STATE_NORMAL);
  Tip(c, "用来改正用断面平均流速表达实际动能所引起的误差。\n它的大小决定于断面上流速分布的均匀性，流速分布\n"
         "愈不均匀，其值愈大，是一个大于1的数。在一般流速\n分布情况下，其值为1.05-1.10。");
  c = Rebuild(Limited(row, "水的运动粘滞系数10^-6~(m^2~/s)", &d->m_fNu, 0.00001f, 100));
  if (!Uniform(*d)) c->SetState(ETCELL_STATE_DISABLE);
  Tip(c, "水的运动粘滞系数不能为0！\n点击右侧按钮，可以查阅该值。");
  Tip(Limited(row, "等值粗糙高度K(mm)", &d->m_fK, 0.0001f, 1000000),
      "表征渠道表面的粗糙程度，单位mm。\n其值的参考资料比较多，应根据实际情况确定。\n程序中给出了《水工设计手册》中的资料，\n"
      "点击右侧按钮，可以查阅该值。");
  SetHangNum(row);
  return 1;
}

int CChezyFormulaTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 170, 330, -1};
  IniEasyTable(1, 0, columns, nullptr);
  int row = 0;
  // The formula is fixed for these tasks and shown as text. The stored m_nChezyFormula is not
  // changed, and the choice comes back with its old value under other tasks.
  if (d->m_nWaterKind == 1 || (Uniform(*d) && d->m_nTarget == 5))
    Label(row, "谢才系数计算公式", "manning公式");
  else
    Rebuild(Choice(row, "谢才系数计算公式", &d->m_nChezyFormula, 4, G_strChezyFormula));
  SetHangNum(row);
  return 1;
}

int CVelocityCheckTable::ReSetCellData() {
  ClearEasyTable();
  COpenChannelData* d = m_pData;
  if (!d) return 1;
  static const int columns[] = {0, 150, 340, -1};
  IniEasyTable(3, 0, columns, nullptr);
  int row = 0;
  // A profile has no single section velocity to check.
  const bool profile = d->m_nWaterKind == 0 && d->m_nFlowKind == 1;
  // This writes to the item during a rebuild: 1 turns the check off, and it stays off after a
  // return to uniform flow until the user chooses it again. It must come before the choice cell
  // and the state below, which both read the value.
  if (profile) d->m_nCheckVelocity = 1;
  CETCell* c = Rebuild(Choice(row, "是否验算不冲不淤流速", &d->m_nCheckVelocity, 2, G_strCheckVelocity));
  if (profile) c->SetState(ETCELL_STATE_READONLY);
  // 0 means that the check is made, so only then are the two limit velocities open. The choice
  // cell asks for a rebuild so that this state follows it.
  const int state = d->m_nCheckVelocity == 0 ? ETCELL_STATE_NORMAL : ETCELL_STATE_DISABLE;
  c = Rebuild(Number(row, "渠道的容许不冲流速(m/s)", &d->m_fVc));
  c->SetState(state);
  Tip(c, "是指挟带一定含沙量的水流通过渠道时，\n不致冲刷渠床上的泥沙的断面平均流速。\n清水渠道时，等于起动流速。\n请按规范选取该值。");
  c = Rebuild(Number(row, "渠道的容许不淤流速(m/s)", &d->m_fVy));
  c->SetState(state);
  Tip(c, "挟带一定含沙量的水流通过渠道时，水流\n的挟沙能力刚能挟运定量的泥沙而不淤积时\n的断面平均流速。请按规范选取该值。");
  SetHangNum(row);
  return 1;
}
