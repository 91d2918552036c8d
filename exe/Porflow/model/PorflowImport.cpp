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
  // The slope program's own reader takes the file apart.
  auto slope = std::make_unique<CSlipcalData_FuZa>();
  if (!slope->LoadData(const_cast<char*>(path))) return 0;
  const int segments = std::clamp(slope->m_nPoXianShu, 0, kPorflowMaxSegments);
  const int nodes = std::clamp(slope->m_nJieDianShu, 0, kPorflowMaxNodes);
  const int regions = std::clamp(slope->m_nTuCengShu, 0, kPorflowMaxRegions);
  // A corner naming a node the item cannot hold would become another point.
  for (int r = 0; r < regions; ++r) {
    const CFZTuCeng& g = slope->m_TuCeng[r];
    for (int k = 0; k < std::min(g.m_nDingDianShu, kPorflowMaxCorners); ++k)
      if (g.m_nDingDian[k] > nodes || g.m_nDingDian[k] < -segments) {
        tell_error1(200, "第%d个地层节点号不正确 !", r + 1);
        return 0;
      }
  }
  m_nSegment = segments;
  for (int i = 0; i < segments; ++i) m_Segment[i] = {slope->m_PoXian[i].m_fDx, slope->m_PoXian[i].m_fDy};
  m_nNode = nodes;
  for (int i = 0; i < nodes; ++i)
    m_Node[i] = {slope->m_JieDian[i].m_nBianHao, slope->m_JieDian[i].m_fX, slope->m_JieDian[i].m_fY};
  m_nRegion = regions;
  for (int r = 0; r < regions; ++r) {
    const CFZTuCeng& g = slope->m_TuCeng[r];
    CYXYTuCeng& mine = m_Region[r];
    mine.m_nCorner = std::clamp(g.m_nDingDianShu, 0, kPorflowMaxCorners);
    std::fill(mine.m_nNode, mine.m_nNode + kPorflowMaxCorners, 0);
    std::copy(g.m_nDingDian, g.m_nDingDian + mine.m_nCorner, mine.m_nNode);
    mine.m_nSoilType = std::clamp(mine.m_nSoilType, 0, 8);
  }
  return 1;
}
