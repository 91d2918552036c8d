// Consolidation blocks of a soft-soil item: the ground is divided at its
// drainage layers into runs of soil that drain through their faces; vertical
// drains and granular piles may add a division at their tip. Also the depth
// averages of the consolidation coefficients and permeabilities.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "items/SoftSoilData.h"
#include "items/WideningData.h"
#include "items/consol_memo.h"
#include "settlement/Consolidation.h"
#include "settlement/SoilColumn.h"

namespace {

constexpr float kTipTol = 0.001f;
constexpr float kZoneTol = 0.001f;

// A layer as the block rules see it.
struct BlockLayer {
  float thick = 0;
  int drain = 0;
  int source = 0;    // item layer it stands for
  int inserted = 0;  // the zero-thickness drainage level at a drain tip
};

using Block = ConsolBlock;

// The layers with the thicknesses they hold: those of the ground column
// built last (BuildGroundColumnAt writes them), so that between boreholes a
// block ends where the ground under the calculation point does.
std::vector<BlockLayer> ItemLayers(const CSoftSoilData& d) {
  std::vector<BlockLayer> list;
  const int n = std::clamp(d.m_nGroundLayerCount, 0, kMaxSoilLayers);
  for (int i = 0; i < n; ++i)
    list.push_back({d.m_aGroundLayers[i].m_fThick, d.m_aGroundLayers[i].m_bDrainLayer == 1 ? 1 : 0, i, 0});
  return list;
}

// The plain rule: a block starts at each soft layer that opens the ground or
// follows a drainage layer and runs over the soft layers below it.
std::vector<Block> PlainBlocks(const std::vector<BlockLayer>& layers, int baseDrains) {
  std::vector<Block> blocks;
  float depth = 0;
  const int n = int(layers.size());
  for (int i = 0; i < n; ++i) {
    const float top = depth;
    depth += layers[i].thick;
    if (layers[i].drain) continue;
    if (i == 0 || layers[i - 1].drain) {
      blocks.push_back({top, depth, i, i, 1, 1});
    } else if (!blocks.empty()) {
      blocks.back().bottom = depth;
      blocks.back().last = i;
    }
  }
  if (!blocks.empty() && n > 0 && !layers[n - 1].drain && !baseDrains) blocks.back().bottomDrained = 0;
  return blocks;
}

// The railway institute's rule: the drain tip becomes a thin drainage level.
std::vector<BlockLayer> LayersWithDrainTip(CSoftSoilData& d, float x) {
  std::vector<BlockLayer> items = ItemLayers(d);
  CSoilColumn column;
  column.m_fTop = 0;
  column.m_fWater = -d.m_fWaterDepth;
  column.m_fLower = -10000;
  column.Prepare_Memery(int(items.size()));
  for (int i = 0; i < int(items.size()) && i < column.m_nCount; ++i) {
    column[i].nLayer = i;
    column[i].nItemLayer = i;
    column[i].fThick = items[i].thick;
  }
  float c = -1;
  if (const TreatmentZoneRec* zone = d.DrainZoneAt(x)) {
    c = zone->m_fLength;
    if (d.m_bCementSoil) c = d.m_aCementZones[0].m_fLength;
  }
  if (c > 0 && !items.empty()) {
    SoilLayerRec tip;
    tip.nLayer = -1;
    tip.fThick = 0.001f;
    column.InsertLevel(tip, -c);
  }
  std::vector<BlockLayer> out;
  for (int i = 0; i < column.m_nCount && !items.empty(); ++i) {
    const SoilLayerRec& r = column[i];
    if (r.nLayer == -1) {
      out.push_back({0, 1, out.empty() ? 0 : out.back().source, 1});
    } else {
      const int src = std::clamp(r.nLayer, 0, int(items.size()) - 1);
      out.push_back({r.fThick, items[src].drain, src, 0});
    }
  }
  return out;
}

// The layer holding depth z in the ground under the calculation point, with
// its top and bottom: the tip is judged in the layers the blocks are made of,
// not in those of one borehole. A depth on a boundary belongs to the layer
// below it; the lowest layer reaches down without end.
int LayerAtDepth(const std::vector<BlockLayer>& layers, float z, float& top, float& bottom) {
  constexpr double kTol = 0.00001;
  const int n = int(layers.size());
  double t = 0;
  for (int i = 0; i < n; ++i) {
    const double b = t + layers[i].thick;
    int at = -1;
    if (t < z && z < b) at = i;
    else if (std::fabs(z - t) < kTol) at = i;
    else if (std::fabs(z - b) < kTol) at = i < n - 1 ? i + 1 : i;
    else if (i == n - 1 && z > b) at = i;
    if (at >= 0) {
      if (at > i) {
        t = b;
        top = float(t);
        bottom = float(t + layers[at].thick);
      } else {
        top = float(t);
        bottom = float(b);
      }
      return at;
    }
    t = b;
  }
  return -1;
}

int SplitUsed(CSoftSoilData& d) {
  return (d.m_bDrains || d.m_bGranular) && (d.m_nDrainEffect == 2 || d.m_nStageCorrection == 1);
}

// The split rule: a tip inside a run of soft soil divides its block.
std::vector<Block> SplitBlocks(CSoftSoilData& d, float x) {
  const std::vector<BlockLayer> layers = ItemLayers(d);
  std::vector<Block> plain = PlainBlocks(layers, d.m_bBaseDrains);
  const TreatmentZoneRec* zone = d.DrainZoneAt(x);
  if (!zone || layers.empty()) return plain;
  const float L = zone->m_fLength;
  float t = 0, b = 0;
  const int c = LayerAtDepth(layers, L, t, b);
  if (c < 0) return plain;
  const int n = int(layers.size());
  const int above = c == 0 ? 1 : layers[c - 1].drain;
  const int below = c == n - 1 ? 1 : layers[c + 1].drain;
  bool grows;
  if (std::fabs(L - t) < kTipTol) grows = !above && !layers[c].drain;
  else if (std::fabs(L - b) < kTipTol) grows = !layers[c].drain && !below;
  else grows = !layers[c].drain;
  if (!grows) return plain;
  std::vector<Block> out;
  bool split = false;
  for (const Block& blk : plain) {
    if (!split && blk.top < L && L < blk.bottom) {
      Block upper = blk, lower = blk;
      upper.bottom = L;
      upper.last = c;
      upper.bottomDrained = 0;
      lower.top = L;
      lower.first = c;
      lower.topDrained = 0;
      lower.bottomDrained = 1;
      out.push_back(upper);
      out.push_back(lower);
      split = true;
    } else {
      Block other = blk;
      other.bottomDrained = 1;
      out.push_back(other);
    }
  }
  // The count grows only when a block really holds the tip.
  return split ? out : plain;
}

std::vector<Block> RailwayBlocks(CSoftSoilData& d, float x) {
  const std::vector<BlockLayer> layers = LayersWithDrainTip(d, x);
  std::vector<Block> blocks = PlainBlocks(layers, d.m_bBaseDrains);
  const int n = int(layers.size());
  for (Block& blk : blocks) {
    const int l = blk.last;
    if (l < n - 2) {
      if (layers[l + 1].inserted && !layers[l + 2].drain) blk.bottomDrained = 0;
    } else if (!d.m_bBaseDrains) {
      blk.bottomDrained = 0;
    }
    blk.first = layers[blk.first].source;
    blk.last = layers[blk.last].source;
  }
  return blocks;
}

// The plain rule's blocks follow from the layers' thicknesses, their
// drainage and whether the base drains, nothing else: the last ones worked
// out on the thread are kept with what they came from.
const std::vector<Block>& PlainBlocksOf(const CSoftSoilData& d) {
  struct Kept {
    bool valid = false;
    int n = 0, baseDrains = 0;
    std::uint32_t thick[kMaxSoilLayers] = {};
    int drain[kMaxSoilLayers] = {};
    std::vector<Block> blocks;
  };
  thread_local Kept kept;
  const int n = std::clamp(d.m_nGroundLayerCount, 0, kMaxSoilLayers);
  bool same = kept.valid && kept.n == n && kept.baseDrains == d.m_bBaseDrains;
  for (int i = 0; same && i < n; ++i)
    same = kept.thick[i] == std::bit_cast<std::uint32_t>(d.m_aGroundLayers[i].m_fThick) &&
           kept.drain[i] == (d.m_aGroundLayers[i].m_bDrainLayer == 1 ? 1 : 0);
  if (!same) {
    kept.valid = true;
    kept.n = n;
    kept.baseDrains = d.m_bBaseDrains;
    for (int i = 0; i < n; ++i) {
      kept.thick[i] = std::bit_cast<std::uint32_t>(d.m_aGroundLayers[i].m_fThick);
      kept.drain[i] = d.m_aGroundLayers[i].m_bDrainLayer == 1 ? 1 : 0;
    }
    kept.blocks = PlainBlocks(ItemLayers(d), d.m_bBaseDrains);
  }
  return kept.blocks;
}

std::vector<Block> BuildBlocks(CSoftSoilData& d, float x) {
  if (d.UsesDrainConsolidation()) return RailwayBlocks(d, x);
  if (SplitUsed(d)) return SplitBlocks(d, x);
  return PlainBlocksOf(d);
}

// The callers read the blocks at once, before anything can ask again.
const std::vector<Block>& Blocks(CSoftSoilData& d, float x) {
  thread_local std::vector<Block> unkept;
  // Only a drain tip divides the blocks differently along the section.
  const bool alongX = d.UsesDrainConsolidation() || SplitUsed(d);
  // The plain blocks are kept by what they come from, the thicknesses among it.
  if (!alongX) return PlainBlocksOf(d);
  ConsolProfileMemo* memo = ConsolProfileMemo::For(d);
  if (!memo) return unkept = BuildBlocks(d, x);
  if (!memo->haveBlocks || memo->blocksX != x) {
    memo->blocks = BuildBlocks(d, x);
    memo->blocksX = x;
    memo->haveBlocks = true;
  }
  return memo->blocks;
}

// The item's values for a record of the shared column.
const CFenbedTuCengSample& ColumnSoil(const CSoftSoilData& d, const SoilLayerRec& r) {
  if (r.nLayer == -2 && d.IsWidening())
    return static_cast<const CWideningData&>(d).m_NewEmbankment.m_ShallowLayer.m_Sample;
  if (r.nLayer < 0) return d.m_ShallowLayer.m_Sample;
  return d.m_aGroundLayers[std::min(r.nLayer, kMaxSoilLayers - 1)].m_Sample;
}

const CFenbedTuCengSample& LowestSoil(const CSoftSoilData& d) {
  const int n = std::clamp(d.m_nGroundLayerCount, 1, kMaxSoilLayers);
  return d.m_aGroundLayers[n - 1].m_Sample;
}

template <class Get>
int DepthAverage(const CSoftSoilData& d, float z1, float z2, float& a, float& b, Get get) {
  double sa = 0, sb = 0, top = 0;
  const CSoilColumn& col = G_CalcSoilColumn;
  for (int i = 0; i < col.m_nCount; ++i) {
    const double bottom = top + col[i].fThick;
    double h = std::min<double>(z2, bottom) - std::max<double>(z1, top);
    if (h < 0) h = 0;
    float va = 0, vb = 0;
    get(ColumnSoil(d, col[i]), va, vb);
    sa += h * va;
    sb += h * vb;
    top = bottom;
  }
  double range = z2 - z1;
  if (range < 1e-7) range = 1e-7;
  a = float(sa / range);
  b = float(sb / range);
  return 1;
}

template <class Get>
int ValueAt(const CSoftSoilData& d, float z, float& a, float& b, Get get) {
  double bottom = 0;
  const CSoilColumn& col = G_CalcSoilColumn;
  for (int i = 0; i < col.m_nCount; ++i) {
    bottom += col[i].fThick;
    if (bottom > z) {
      get(ColumnSoil(d, col[i]), a, b);
      return 1;
    }
  }
  get(LowestSoil(d), a, b);
  return 1;
}

void Coefficients(const CFenbedTuCengSample& s, float& cv, float& ch) { cv = s.m_fCv, ch = s.m_fCh; }
void Permeabilities(const CFenbedTuCengSample& s, float& kv, float& kh) { kv = s.m_fkv, kh = s.m_fkh; }

}  // namespace

int CSoftSoilData::UsesDrainConsolidation() {
  return m_nDrainEffect != 0 && m_nDrainEffect != 2 && (m_bDrains || m_bGranular);
}

int CSoftSoilData::CountConsolidationBlocks(float x) { return int(Blocks(*this, x).size()); }

int CSoftSoilData::BlockRange(int n, float x, float& top, float& bottom, int& firstLayer, int& lastLayer,
                              int& topDrained, int& bottomDrained) {
  const std::vector<Block>& blocks = Blocks(*this, x);
  if (n < 0 || n >= int(blocks.size())) return 0;
  const Block& b = blocks[n];
  top = b.top;
  bottom = b.bottom;
  firstLayer = b.first;
  lastLayer = b.last;
  topDrained = b.topDrained;
  bottomDrained = b.bottomDrained;
  return 1;
}

TreatmentZoneRec* CSoftSoilData::DrainZoneAt(float x) {
  TreatmentZoneRec* found = nullptr;
  auto search = [&](auto* zones, int count, float& start) {
    if (IsSimpleSubgrade()) {
      // A simple subgrade is treated under its whole base, whatever was entered.
      start = 0;
      zones[0].m_fWidth = m_fTopWidth + 2 * m_fSlope * m_fEmbHeight + (m_bBerm ? 2 * m_fBermWidth : 0);
    }
    float left = start;
    for (int k = 0; k < std::clamp(count, 0, kMaxTreatmentZones); ++k) {
      if (x > left - kZoneTol && x < left + zones[k].m_fWidth - kZoneTol) found = &zones[k];
      left += zones[k].m_fWidth;
    }
  };
  if (m_bDrains) search(m_aDrainZones, m_nDrainZones, m_fDrainStartX);
  if (m_bGranular) search(m_aGranularZones, m_nGranularZones, m_fGranularStartX);
  return found;
}

int CSoftSoilData::AverageConsolidationCoefficients(float z1, float z2, float& cv, float& ch) {
  return DepthAverage(*this, z1, z2, cv, ch, Coefficients);
}

int CSoftSoilData::AveragePermeabilities(float z1, float z2, float& kv, float& kh) {
  return DepthAverage(*this, z1, z2, kv, kh, Permeabilities);
}

int CSoftSoilData::ConsolidationCoefficientsAt(float z, float& cv, float& ch) {
  return ValueAt(*this, z, cv, ch, Coefficients);
}

int CSoftSoilData::PermeabilitiesAt(float z, float& kv, float& kh) { return ValueAt(*this, z, kv, kh, Permeabilities); }

int CSoftSoilData::IsInDrainageLayer(float z) {
  float top = 0;
  for (int i = 0; i < std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers); ++i) {
    const float bottom = top + m_aGroundLayers[i].m_fThick;
    if (top <= z && z < bottom) return m_aGroundLayers[i].m_bDrainLayer == 1 ? 1 : 0;
    top = bottom;
  }
  return 0;
}

int CSoftSoilData::LayerDepthRange(int n, float& top, float& bottom) {
  const int count = std::clamp(m_nGroundLayerCount, 0, kMaxSoilLayers);
  if (n < 0 || n >= count) return 1;
  float t = 0;
  for (int i = 0; i < n; ++i) t += m_aGroundLayers[i].m_fThick;
  top = t;
  bottom = t + m_aGroundLayers[n].m_fThick;
  return 1;
}

float CSoftSoilData::ProfilePointDepth(int point, float x) {
  const int npts = ProfilePointsPerBlock();
  float top = 0, bottom = 0;
  int f = 0, l = 0, td = 1, bd = 1;
  if (point < 0 || !BlockRange(point / npts, x, top, bottom, f, l, td, bd)) return 0;
  return top + (bottom - top) * (point % npts) / (npts - 1);
}
