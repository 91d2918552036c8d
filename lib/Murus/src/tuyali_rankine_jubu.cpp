// Rankine pressure behind a building-slope wall: the soil and full-width loads,
// the local loads measured from the imaginary back and the cut slope, either as
// strip surcharges or by the graphical construction, summed at the key heights.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "mfc/paths.h"
#include "murus/dtq_base.h"
#include "murus/jpdtq.h"
#include "murus/tuyali.h"
#include "murus/wall_output.h"

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 1e-5f;
constexpr int kPlaces = 12;  // ten loads of a segment and the two cut-slope strips

// Null for a null model, for one that denies being a building-slope wall, and for one whose type
// lacks those queries; callers have to test the result.
CJPDTQ_Base* AsJP(CDTQ_Base* m) { return m && m->IsJPDTQ() ? dynamic_cast<CJPDTQ_Base*>(m) : nullptr; }
int SegCount(const CDTQ_Base* m) { return std::clamp(m->m_nPoXianNum, 0, CDTQ_Base::kMaxPoXian); }
int LoadCount(const CPoMianXianDuan& s) { return std::clamp(s.m_nTuZhuNum, 0, CPoMianXianDuan::kMaxTuZhu); }

// Keeps the list descending and without near duplicates.
void AddDepth(std::vector<float>& list, float v) {
  for (float e : list)
    if (std::fabs(e - v) < kEps) return;
  list.insert(std::find_if(list.begin(), list.end(), [v](float e) { return e < v; }), v);
}

// Rankine coefficient of level ground in the layer at y; just above the wall top the top layer's.
float LevelKa(CMurusTuYaLi_LangKen& e, CDTQ_Base* m, float y) {
  const float t = std::tan((45 - e.Get_Faii(m, std::min(y, -10 * kEps)) / 2) * kPi / 180);
  return t * t;
}

// Parallel arrays with one index per load. Types as the routines below use them: 0 is ignored, 1
// full-width, 2 uniform strip, 4 strip growing from zero, 5 line load.
struct Entries {
  int types[kPlaces] = {};
  float values[kPlaces] = {}, dists[kPlaces] = {}, widths[kPlaces] = {}, offsets[kPlaces] = {};
};
}  // namespace

// Takes the larger of the engine's and the model's distance to the back, so SetFangPo splits the
// cut slope at the farther one.
float CMurusTuYaLi_LangKen::FangPo_B(CDTQ_Base* m) {
  const float B = Get_JXQB_B(m);
  CJPDTQ_Base* jp = AsJP(m);
  return jp ? std::max(B, jp->Get_JXQB_B()) : B;
}

// Returns 1 for any building-slope model, and n then says whether the graphical construction
// applies: 0 means the cut slope comes in as strip loads instead. A return of 0 sends the caller
// to the surcharge method.
int CMurusTuYaLi_LangKen::IsJianPo2013_ZT(CDTQ_Base* m, int& n) {
  if (!m || !m->IsJPDTQ()) return 0;
  CJPDTQ_Base* jp = AsJP(m);
  if (!jp || jp->m_nFangPoMethod != 1) {
    n = 0;
    return 1;
  }
  // The graphical construction holds only for a face flatter than the soil's friction angle.
  if (!jp->CheckFangPo(m_fFangPo_PoLv)) --n;
  return 1;
}

// Picks out full-width loads on a level first segment. GetFenBuLi_ManBu adds them to the soil
// stress and ConvertFPCzToJKCz skips them; both rely on this one test, so such a load is counted
// once.
int CMurusTuYaLi_LangKen::IsManbuByJs(float& q, CDTQ_Base* m, int k, int j) {
  q = 0;
  if (k != 0 || SegCount(m) < 1 || !m->m_PoXian[0].IsHor()) return 0;
  const CPoMianXianDuan& s = m->m_PoXian[0];
  if (j < 0 || j >= LoadCount(s) || s.m_TuZhu[j].m_nLeiXing != 2) return 0;
  q = s.m_TuZhu[j].m_fQ;
  return 1;
}

// Lists the cut-slope strips first and the segment's own loads after them. Entries written earlier
// by ConvertFpToJKCz are overwritten; only its count is used.
int CMurusTuYaLi_LangKen::ConvertFPCzToJKCz(CDTQ_Base* m, int k, int nFp, int* types, float* values, float* dists,
                                            float* widths, float* offsets) {
  if (!m || k < 0 || k >= SegCount(m)) return 0;
  const CPoMianXianDuan& seg = m->m_PoXian[k];
  // After a split, distances are taken as already measured from the back, so nothing more is
  // subtracted.
  const float Bq = m_bFangPoSplit ? 0 : Get_JXQB_B(m);
  nFp = std::clamp(nFp, 0, 2);
  const int places = std::min(nFp + LoadCount(seg), kPlaces);
  for (int i = 0; i < places; ++i) {
    // A slot that is skipped below keeps type 0, and the later loops pass over it.
    types[i] = 0, values[i] = dists[i] = widths[i] = offsets[i] = 0;
    CHuanSuanTuZhu L;
    if (i < nFp) {
      // Kind 3 is the face strip, growing from the toe; the top strip is a uniform one.
      const FangPoCz& c = i == 0 ? m_CzPo : m_CzDing;
      L.m_nLeiXing = i == 0 ? 3 : 0, L.m_fQ = c.q, L.m_fJuLi = c.d, L.m_fB0 = c.w, L.m_fP = 0;
    } else {
      const int j = i - nFp;
      float q;
      if (IsManbuByJs(q, m, k, j)) continue;  // the soil part of the distribution carries it
      L = seg.m_TuZhu[j];
      CHuanSuanTuZhu spread;
      if (ExtendCz(spread, m, k, j)) L = spread;
    }
    const float X = L.m_fJuLi, B = L.m_fB0;
    switch (L.m_nLeiXing) {
      case 0:
      case 3:
        types[i] = L.m_nLeiXing == 0 ? 2 : 4, values[i] = L.m_fQ;
        if (Bq <= X) dists[i] = X - Bq, widths[i] = B;
        else dists[i] = 0, widths[i] = B - (Bq - X);
        break;
      case 1:
        if (X < Bq) break;  // a line load in front of the imaginary back acts on the wall body
        types[i] = 5, values[i] = L.m_fP, dists[i] = X - Bq;
        break;
      case 2:
        types[i] = 1, values[i] = L.m_fQ, widths[i] = B - Bq;
        break;
      default:
        break;
    }
  }
  return places;
}

// Gives the heights at which local loads start and stop acting, so the diagram has keys where it
// bends or jumps. It also rebuilds the cut-slope fields and strips held by the engine.
int CMurusTuYaLi_LangKen::AddKeys_Cz(CDTQ_Base* m, std::vector<float>& list, int flag) {
  list.clear();
  CJPDTQ_Base* jp = AsJP(m);
  if (!jp) return 0;
  ConvertPxToJKFangPo(m);
  // Reset first, because the strips are refilled only under the condition below and values of an
  // earlier pass would otherwise remain.
  m_CzPo = m_CzDing = FangPoCz{};
  if (m_nFangPo >= 1 && (jp->m_nFangPoMethod != 1 || flag)) {
    float q[2], b[2], x[2];
    jp->TransFp2Cz(0, q, b, x, this);
    m_CzPo = {q[0], b[0], x[0]}, m_CzDing = {q[1], b[1], x[1]};
  }
  Entries e;
  const int nFp = ConvertFpToJKCz(m, e.types, e.values, e.dists, e.widths, e.offsets);
  // With flag set only the cut slope's own range counts (the water check asks for it).
  const int segs = flag ? std::min(SegCount(m), 1) : SegCount(m);
  for (int k = 0; k < segs; ++k) {
    int n = ConvertFPCzToJKCz(m, k, k == 0 ? nFp : 0, e.types, e.values, e.dists, e.widths, e.offsets);
    if (flag) n = std::min(n, nFp);
    for (int i = 0; i < n; ++i) {
      float z1 = 0, z2 = 0;
      // A full-width load has no start or end depth and so needs no key.
      if (e.types[i] == 0 || e.types[i] == 1) continue;
      if (!Get_ChaoZaiX(m, z1, z2, e.types[i], e.dists[i], e.widths[i], e.offsets[i])) continue;
      // Depths become negative heights here. A line load 1 m away at 30 degrees gives -0.58 and
      // -1.73, and its apex -1.15.
      AddDepth(list, -z1), AddDepth(list, -z2);
      // The apex of a line load's triangle lies between its ends; without a key there the
      // diagram would cut it off.
      if (e.types[i] == 5 && z2 > z1 + kEps) AddDepth(list, -(z1 + z2) / 2);
    }
  }
  return static_cast<int>(list.size());
}

// Expects keys descending. p2 and p3 hold the cut slope just above and below each key, r and s the
// local loads; they are summed only at the end.
int CMurusTuYaLi_LangKen::GetFenBuLi_FangPo_Jubu(CDTQ_Base* m, const std::vector<float>& keys,
                                                 std::vector<float>& above, std::vector<float>& below) {
  above.clear(), below.clear();
  if (!m) return 0;
  const size_t nk = keys.size();
  auto ka = [&](float y) { return LevelKa(*this, m, y); };
  std::vector<float> r(nk, 0.0f), s(nk, 0.0f), p2, p3;
  int n = m_nFangPo;
  if (IsJianPo2013_ZT(m, n)) {
    std::vector<float> Z, P;
    if (n > 0 && Get_FangPoX_ZuoTuFa(m, Z, P) == 1 && !Z.empty()) {
      size_t g = 0;
      if (nk > 0 && keys[0] > 0)
        while (g < nk && keys[g] > kEps) p2.push_back(0), p3.push_back(0), ++g;
      for (size_t j = 0; j + 1 < Z.size(); ++j)
        while (g < nk && Z[j] >= keys[g] && keys[g] > Z[j + 1]) {
          // Interpolates the construction's broken line. Between P = 0 at Z = 0 and P = 20 at Z =
          // -4, a key at -1 gets 5. The interval excludes its lower end, so keys at the last Z are
          // filled after the loop.
          const float v = P[j] + (keys[g] - Z[j]) * (P[j + 1] - P[j]) / (Z[j + 1] - Z[j]);
          p2.push_back(v), p3.push_back(v), ++g;
        }
      while (g < nk && std::fabs(keys[g] - Z.back()) < kEps) p2.push_back(P.back()), p3.push_back(P.back()), ++g;
      if (m_bFangPoSplit) p2.push_back(P.back()), p3.push_back(P.back());
    }
  } else {
    // Another standard carries its cut slope by the surcharge method.
    p2.assign(nk, 0.0f), p3.assign(nk, 0.0f);
    for (int c = 0; c < m_nFangPo; ++c) {
      float z1, z2, zH, q;
      Get_FangPoX_ChaoZaiFa(m, c, z1, z2, zH, q);
      for (size_t i = 0; i < nk; ++i) {
        const float y = keys[i], z = std::fabs(y);
        if (y > kEps) continue;
        if (z > z2) {
          // Below z2 the whole surcharge acts; above it the share grows from zero at z1. With z1 =
          // 2, z2 = 4 and q = 30, depth 3 carries 15 times the coefficient.
          p2[i] += q * ka(y + kEps), p3[i] += q * ka(y - kEps);
        } else if (z > z1) {
          const float f = (z - z1) / (z2 - z1);
          p2[i] += q * f * ka(y + kEps), p3[i] += q * f * ka(y - kEps);
        } else if (std::fabs(z1 - z2) < kEps && z1 < m_fH - kEps && std::fabs(z - z1) < kEps) {
          // When both depths coincide there is no ramp, and the load appears as a jump: nothing
          // above the key, all of it below.
          p3[i] += q * ka(y - kEps);
        }
      }
    }
  }
  Entries e;
  const int nFp = ConvertFpToJKCz(m, e.types, e.values, e.dists, e.widths, e.offsets);
  for (int k = 0; k < SegCount(m); ++k) {
    const int np = ConvertFPCzToJKCz(m, k, k == 0 ? nFp : 0, e.types, e.values, e.dists, e.widths, e.offsets);
    for (int i = 0; i < np; ++i) {
      const int type = e.types[i];
      float z1 = 0, z2 = 0;
      if (type == 0 || type == 1 || !Get_ChaoZaiX(m, z1, z2, type, e.dists[i], e.widths[i], e.offsets[i])) continue;
      auto F = [&](float z) { return Get_Fujiali(m, z, type, e.values[i], e.dists[i], e.widths[i], e.offsets[i]); };
      // A line load's triangle is already lateral pressure, so it takes 1; the strips are vertical
      // intensities and need the coefficient of the layer on that side of the key.
      auto K = [&](float y) { return type == 5 ? 1.0f : ka(y); };
      for (size_t j = 0; j < nk; ++j) {
        const float y = keys[j], z = std::fabs(y);
        // The millimetre of tolerance lets a key built from a range's end match that end despite
        // rounding. Keys above the wall top carry no local load.
        if (y > kEps || z < z1 - 0.001f || z > z2 + 0.001f) continue;
        if (std::fabs(z - z1) <= 0.001f) {
          // Where the load starts only the lower ordinate gets it, and where it ends only the
          // upper one, so the diagram jumps at both ends instead of sloping to the neighbouring
          // key.
          s[j] += F(z + kEps) * K(y - kEps);
        } else if (std::fabs(z - z2) <= 0.001f) {
          r[j] += F(z - kEps) * K(y + kEps);
        } else {
          r[j] += F(z - kEps) * K(y + kEps), s[j] += F(z + kEps) * K(y - kEps);
        }
      }
    }
  }
  above.resize(nk), below.resize(nk);
  for (size_t i = 0; i < nk; ++i) {
    // p2 and p3 may be shorter than the key list or empty when the construction does not apply;
    // missing entries count as zero.
    above[i] = r[i] + (i < p2.size() ? p2[i] : 0);
    below[i] = s[i] + (i < p3.size() ? p3[i] : 0);
  }
  return 1;
}

// Returns 0 when the graphical construction succeeds, since its line already contains the soil's
// weight and adding that again would count it twice. It reruns the cut-slope conversion, so those
// fields are rewritten.
int CMurusTuYaLi_LangKen::IsTuZiZhong_TYL(CDTQ_Base* m) {
  CJPDTQ_Base* jp = AsJP(m);
  if (!jp || jp->m_nFangPoMethod != 1) return 1;
  std::vector<float> Z, P;
  return ConvertPxToJKFangPo(m) >= 1 && Get_FangPoX_ZuoTuFa(m, Z, P) == 1 ? 0 : 1;
}

int CMurusTuYaLi_LangKen::GetFenBuLi_ManBu(CDTQ_Base* m, const std::vector<float>& keys, std::vector<float>& above,
                                           std::vector<float>& below) {
  if (!m || !m->IsJPDTQ()) return 0;
  float S = 0;
  for (int k = 0; k < SegCount(m); ++k)
    for (int j = 0; j < LoadCount(m->m_PoXian[k]); ++j) {
      float q;
      if (IsManbuByJs(q, m, k, j)) S += q;
    }
  CJPDTQ_Base* jp = AsJP(m);
  float poGao = 0;
  if (jp) poGao = jp->GetPoGao();
  else
    for (int k = 0; k < SegCount(m); ++k) poGao += m->m_PoXian[k].m_fDy;
  // When this fails both lists stay zero, full-width loads included, and the call still reports
  // success.
  const bool self = IsTuZiZhong_TYL(m) && m_fH > poGao;
  above.assign(keys.size(), 0.0f), below.assign(keys.size(), 0.0f);
  if (!self) return 1;
  auto ordinate = [&](float y) {
    const float K = LevelKa(*this, m, y), c = Get_Ci(m, std::min(y, -10 * kEps));
    // The full-width loads act as extra vertical stress. With K = 0.333, stress 18, S = 10 and
    // cohesion 5 this is 9.33 - 5.77 = 3.56. Negative values stay, for the zero-point search.
    return K * (Get_rhi(m, y, 0) + S) - 2 * c * std::sqrt(K);
  };
  for (size_t i = 0; i < keys.size(); ++i) above[i] = ordinate(keys[i] + kEps), below[i] = ordinate(keys[i] - kEps);
  return 1;
}

// Builds the whole diagram in a fixed order: cut slope, keys, strips, soil part, local loads, zero
// points, cut-off, resultant. Returns the point of application; the force is left in m_fEa. A
// model without the building-slope queries gives 0 and no diagram.
float CMurusTuYaLi_LangKen::GetFenBuLi_DuoPoJuBu(CDTQ_Base* m, float H) {
  CJPDTQ_Base* jp = AsJP(m);
  if (!jp) return 0;
  // Cleared before the conversion, which sets it only if the back cuts the face.
  m_fFangPoSplit_Y = 0;
  // The segment lines are taken from the wall-top level on this route, whatever an earlier
  // slope-line run of this engine left in the back's position.
  m_nPoJX = 0, m_fYDing = m_fYDi = m_fPoJX_Dx = 0;
  Get_IntersecPt_PoXian_and_JXQB(m);
  ConvertPxToJKFangPo(m);
  std::vector<float> keys;
  // The keys reach lower by the split height, so they can only be built once the conversion has
  // run.
  GetKeyPt(m, H + m_fFangPoSplit_Y, keys);
  Get_JXQB_B(m);
  m_CzPo = m_CzDing = FangPoCz{};
  if (jp->m_nFangPoMethod != 1 && m_nFangPo >= 1) {
    float q[2], b[2], x[2];
    jp->TransFp2Cz(0, q, b, x, this);
    m_CzPo = {q[0], b[0], x[0]}, m_CzDing = {q[1], b[1], x[1]};
  }
  std::vector<float> ma, mb, la, lb;
  GetFenBuLi_ManBu(m, keys, ma, mb);
  TransferDuoCengTutoDanCengTu(m, H);
  GetFenBuLi_FangPo_Jubu(m, keys, la, lb);
  // The list is capped at the size of the engine's arrays, because n is used to write into them.
  int n = std::min(static_cast<int>(keys.size()), kMaxKey);
  for (int i = 0; i < n; ++i) {
    m_fKeyY[i] = keys[i];
    // Soil tension and load pressure are added with their signs, so a local load can offset
    // tension before the cut-off.
    m_fP_Shang[i] = ma[i] + la[i];
    m_fP_Xia[i] = mb[i] + lb[i];
  }
  AddZeroPoint(n, m_fKeyY, m_fP_Shang, m_fP_Xia);
  for (int i = 0; i < n; ++i) {
    // The sign change follows AddZeroPoint, which needs descending heights, and precedes
    // Resultant, which needs depths.
    m_fKeyY[i] = -m_fKeyY[i];
    m_fP_Shang[i] = std::max(m_fP_Shang[i], 0.0f), m_fP_Xia[i] = std::max(m_fP_Xia[i], 0.0f);
  }
  const float Zy = Resultant(m, H, n);
  if (jp->m_nFangPoMethod != 1 && jp->m_bOutCzByFangPo == 1) OutDXF_CzByFangPo(m);
  return Zy;
}

void CMurusTuYaLi_LangKen::OutDXF_CzByFangPo(CDTQ_Base* m) {
  // Written on every pass, with or without a cut slope, so that the book never pastes the picture
  // of an earlier calculation.
  if (!AsJP(m)) return;
  CBase_SGT c;
  c.New_MemDxf();
  // Paired with the Pop_ENV at the end, so a new early return in between would have to restore the
  // environment too.
  c.Push_ENV();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  CString lin = G_strExePath;
  lin += "acad.lin";
  c.Add_LType(lin.GetString(), "DASHED");
  c.SetCurStyle("HZ");
  // The slope line from its start, in millimetres.
  float ox = -1000 * m->m_fPoQiShiJuLi, oy = 0;
  if (m->m_bPoQiQiangBei) ox = 1000 * m->Get_X0Po(m->m_fPoQiShenDu), oy = -1000 * m->m_fPoQiShenDu;
  c.SetCurColor(7);
  c.SetCurLType("DASHED");
  float x = ox, y = oy;
  for (int k = 0; k < SegCount(m); ++k) {
    const float nx = x + 1000 * m->m_PoXian[k].m_fDx, ny = y + 1000 * m->m_PoXian[k].m_fDy;
    c.Draw_Line(x, y, nx, ny);
    x = nx, y = ny;
  }
  c.SetCurLType("CONTINUOUS");
  char text[64];
  // The face strip's peak is drawn as tall as the cut slope, so the picture's load scale changes
  // with the slope and only the texts give intensities.
  const float Lface = 1000 * m_fFangPo_H;
  for (int s = 0; s < 2; ++s) {
    const FangPoCz& z = s == 0 ? m_CzPo : m_CzDing;
    // The top strip's height is measured against the face strip's intensity.
    if (s == 1 && m_CzPo.q <= 0) break;
    // With 40 on the face, 20 on top and a face drawn 3000 high, the top strip is drawn 1500 high.
    // The check above also keeps this division from meeting zero.
    const float x0 = 1000 * z.d, w = 1000 * z.w, L = s == 0 ? Lface : z.q / m_CzPo.q * Lface;
    // Arrows stand at the quarter points. The face strip starts at 1 because its intensity at the
    // toe is zero and the arrow would have no length.
    for (int i = s == 0 ? 1 : 0; i <= 4; ++i) {
      const float ax = ox + x0 + i * w / 4, h = s == 0 ? i / 4.0f * L : L;
      c.Draw_Line(ax, oy, ax, oy + h);
      c.Draw_Line(ax, oy, ax + 40, oy + 200);
      c.Draw_Line(ax, oy, ax - 40, oy + 200);
    }
    if (s == 0 || z.q > 0) {
      // The face strip is bounded by a rising line from zero to its peak, the top strip by a level
      // one.
      if (s == 0) c.Draw_Line(ox + x0, oy, ox + x0 + w, oy + L);
      else c.Draw_Line(ox + x0, oy + L, ox + x0 + w, oy + L);
      c.Draw_Line(ox + x0, oy, ox + x0 + w, oy);
    }
    std::snprintf(text, sizeof text, "%.3fkPa", z.q);
    c.Draw_Text(ox + x0 + w / 2, oy + (s == 0 ? L : L - 600), 300, 0, text);
    std::snprintf(text, sizeof text, "%.3fm", z.w);
    c.Draw_Dim_Points(ox + x0, oy - 1500, ox + x0 + w, oy - 1500, text, 0, 1);
  }
  c.Close();
  CString path = paths::RunTempFolder();
  path += "czbyfangpo.dxf";
  Murus_WriteDrawing(c, path.GetString());
  c.Pop_ENV();
}
