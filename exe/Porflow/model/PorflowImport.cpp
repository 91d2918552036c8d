// The geometry of a complex-layer slope file taken over into a seepage item.
#include <algorithm>
#include <cstring>
#include <memory>

#include "PorflowItem.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalFuZa.h"

static_assert(CFZTuCeng::kMaxDingDian == kPorflowMaxCorners, "corner slots are copied whole");

int CPorflowData_YXY::ReadWD3File(const char* path) {
  FILE* fp = open_file_no_comment(path, "r");
  if (!fp) return 0;
  char line[1024] = {};
  const bool read = fgets_skip_comment(line, sizeof line, fp, "") != nullptr;
  close_file(fp);
  bool known = false;
  for (const char* tag : {"Slipcal_FZ_V562", "Slipcal_FZ_V10", "Slipcal_FZ_TX_V10"})
    known = known || (read && std::strstr(line, tag));
  if (!known) {
    AfxMessageBox("未知数据格式，不能读取！", MB_OK);
    return 0;
  }
  // The slope program's own reader takes the file apart. Its corner slots
  // start as the item's own, so the slots a layout does not write (beyond the
  // thirtieth or hundredth corner in older files) keep what the item held.
  auto slope = std::make_unique<CSlipcalData_FuZa>();
  for (int r = 0; r < kPorflowMaxRegions; ++r)
    std::copy(m_Region[r].m_nNode, m_Region[r].m_nNode + kPorflowMaxCorners, slope->m_TuCeng[r].m_nDingDian);
  if (!slope->LoadData(const_cast<char*>(path))) return 0;
  auto taken = std::make_unique<CPorflowData_YXY>(*this);
  CPorflowData_YXY& t = *taken;
  t.m_nSegment = std::clamp(slope->m_nPoXianShu, 0, kPorflowMaxSegments);
  for (int i = 0; i < t.m_nSegment; ++i) t.m_Segment[i] = {slope->m_PoXian[i].m_fDx, slope->m_PoXian[i].m_fDy};
  t.m_nNode = std::clamp(slope->m_nJieDianShu, 0, kPorflowMaxNodes);
  for (int i = 0; i < t.m_nNode; ++i)
    t.m_Node[i] = {slope->m_JieDian[i].m_nBianHao, slope->m_JieDian[i].m_fX, slope->m_JieDian[i].m_fY};
  t.m_nRegion = std::clamp(slope->m_nTuCengShu, 0, kPorflowMaxRegions);
  for (int r = 0; r < t.m_nRegion; ++r) {
    const CFZTuCeng& g = slope->m_TuCeng[r];
    CYXYTuCeng& mine = t.m_Region[r];
    mine.m_nCorner = std::clamp(g.m_nDingDianShu, 0, kPorflowMaxCorners);
    std::copy(g.m_nDingDian, g.m_nDingDian + kPorflowMaxCorners, mine.m_nNode);
    mine.m_nSoilType = std::clamp(mine.m_nSoilType, 0, 8);
  }
  // A corner that names no point at all would be calculated at (0, 0).
  for (int r = 0; r < t.m_nRegion; ++r)
    for (int k = 0; k < t.m_Region[r].m_nCorner; ++k)
      if (!t.IsDefinedNode(t.m_Region[r].m_nNode[k])) {
        tell_error1(200, "第%d个地层节点号不正确 !", r + 1);
        return 0;
      }
  *this = t;
  return 1;
}
