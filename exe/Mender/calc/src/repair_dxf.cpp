// Slip, slope and water lines of a repair item from a DXF drawing.
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "drawkit3d/dxf.h"
#include "drawkit3d/dxf_entity.h"
#include "mender/repair_draw.h"

namespace mender {

int ImportRepairLines(CRepairItem& item, const char* path, float factor, CString& error) {
  DXF dxf;
  if (!path || !dxf.Read_FileDxf_To_Mem(path)) {
    error = "读取DXF失败，请保存为R12版本的DXF再试!";
    return 0;
  }
  // Index 0 slip (yellow), 1 slope (green), 2 water (blue).
  std::vector<DxfVertex> lines[3];
  bool found[3] = {};
  for (const DxfEntity* e = dxf.m_pHead; e; e = e->m_pNext) {
    if (e->m_nType != DXF_POLYLINE) continue;
    int colour = e->m_nColor;
    // The drawing's own index finds the layer: one look-up per line, however many layers.
    if (colour == DXF_BYLAYER)
      if (const DxfLayer* l = std::as_const(dxf).FindLayer(e->m_strLayer)) colour = std::abs(l->color);
    const int k = colour == 2 ? 0 : colour == 3 ? 1 : colour == 5 ? 2 : -1;
    const auto* p = static_cast<const DxfPolyline*>(e);
    if (k < 0 || p->m_aVertex.empty()) continue;
    lines[k] = p->m_aVertex, found[k] = true;
  }
  if (!found[0] && !found[1] && !found[2]) {
    error = "DXF文件中没有找到黄色、绿色或蓝色的多义线 !";
    return 0;
  }
  static constexpr const char* kNames[3] = {"滑面线", "坡面线", "水面线"};
  for (int k = 0; k < 3; ++k) {
    if (!found[k]) continue;
    // Blocks are cut from the slip line's points left to right; a line drawn the other way would give none.
    if (lines[k].back().x < lines[k].front().x) {
      error = CString(kNames[k]) + "应从左向右绘制 !";
      return 0;
    }
    if (lines[k].size() > static_cast<size_t>(kMaxSegments + 1)) {
      error = CString(kNames[k]) + "的线段数超过100 !";
      return 0;
    }
  }
  CRepairItem read(item);
  float x0 = 0, y0 = 0;
  if (found[0]) x0 = lines[0].front().x * factor, y0 = lines[0].front().y * factor;
  else x0 = 0, y0 = 0;
  CRepairSegment* segs[3] = {read.m_HuaMian, read.m_PoMian, read.m_ShuiMian};
  int* counts[3] = {&read.m_nHuaMianNum, &read.m_nPoMianNum, &read.m_nShuiMianNum};
  for (int k = 0; k < 3; ++k) {
    if (!found[k]) continue;
    const std::vector<DxfVertex>& v = lines[k];
    *counts[k] = static_cast<int>(v.size()) - 1;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
      segs[k][i].m_fDx = (v[i + 1].x - v[i].x) * factor;
      segs[k][i].m_fDy = (v[i + 1].y - v[i].y) * factor;
    }
  }
  if (found[1]) read.m_fPoMianX0 = lines[1].front().x * factor - x0;
  if (found[2]) read.m_fShuiMianX0 = lines[2].front().x * factor - x0, read.m_fShuiMianY0 = lines[2].front().y * factor - y0;
  item = read;
  return 1;
}

}  // namespace mender
