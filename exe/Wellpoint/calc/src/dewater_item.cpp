/*
 * Holds one dewatering case: it fills in a sample geometry, saves and reloads the case as
 * comma-separated text records, and derives from its fields the model picture, single-well yield,
 * well layout and base heave check. SaveData and LoadData mirror each other record by record, so a
 * field added or moved in one must change in the other, with the revision number telling older
 * layouts apart. ApplyModelRules overwrites combinations that the chosen code does not offer. The
 * calculations read the fields as they stand and do not call it themselves.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "wellpoint/DewaterCalc.h"
#include "wellpoint/DewaterItem.h"

namespace wellpoint {

namespace {

constexpr const char* kTagV10 = "WELLPOINT_V10";
constexpr const char* kTagV20 = "WELLPOINT_V20";
constexpr int kLineSize = 290;
// The record revision the writer writes: 0 no record 2, 1 record 2 without
// the layers' coefficients, 2 everything.
constexpr int kRevision = 2;

struct ResultName {
  const char* title;
  const char* suffix;
};
constexpr ResultName kResults[] = {
    {"计算简图", "_WLQ_JT"},          {"井位布置图", "_WLQ_JW"},        {"各点降深图", "_WLQ_JS"},
    {"地表各点沉降图", "_WLQ_CJ"},    {"降深等值线", "_WLQ_JSDZX"},     {"地表沉降等值线", "_WLQ_CJDZX"},
    {"建筑物角点降深沉降", "_WLQ_JZ_JSCJ"}, {"观察剖面降深沉降", "_WLQ_PM_JSCJ"},
};

// One record line into the fields (missing fields keep their values); false at the end of the file.
bool NextLine(FILE* fp, char* buf) { return fgets_skip_comment(buf, kLineSize, fp) != nullptr; }

}  // namespace

// An unknown code number gets the JGJ 120-2012 name, since that code is the default branch.
const char* CodeShortName(int code) {
  switch (code) {
    case kJGJ120_99: return "《建筑基坑规程》(99)";
    case kJGJ167_2009: return "《黄土基坑规程》(2009)";
    case kDB11_489_2007: return "《北京基坑规程》(2007)";
    default: return "《建筑基坑规程》(2012)";
  }
}

// The sample is a four-cornered pit, wells on the corners of a 60 by 30 rectangle and an L-shaped
// building. Only the points are filled here, not their counts.
CDewaterItem::CDewaterItem() {
  m_PitPoints[0] = {10, 5, 40};
  m_PitPoints[1] = {50, 5, 40};
  m_PitPoints[2] = {50, 25, 40};
  m_PitPoints[3] = {0, 25, 40};
  m_Wells[0] = {0, 0, 40};
  m_Wells[1] = {60, 0, 40};
  m_Wells[2] = {60, 30, 40};
  m_Wells[3] = {0, 30, 40};
  const float bx[] = {55, 65, 65, 60, 60, 55}, by[] = {20, 20, 30, 30, 25, 25};
  for (int i = 0; i < 6; ++i) m_BuildingPoints[i] = {bx[i], by[i], 40};
}

CDewaterItem::~CDewaterItem() = default;

// The old list is cleared first, so a second call does not add every result twice. For the name
// "a" the first drawing is a_WLQ_JT.DXF, while all results share the one report a_WLQ.RTF.
int CDewaterItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  ClearResults();
  const std::string base = name.GetString();
  for (const ResultName& r : kResults)
    AddResult(r.title, (base + r.suffix + ".DXF").c_str(), (base + "_WLQ.RTF").c_str());
  return 1;
}

// Returns 0 when the file cannot be opened or closed properly. The layout is a tag line, the fixed
// records, the counted rows and last the base class's block.
int CDewaterItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTagV20);
  fprintf_exact(fp, "%d,%d,%d,%d,%f,%f,%f,%f,%d\n", m_nWaterType, m_nWellType, m_nBoundary, m_nThickAquifer, m_fSd,
                m_fRw, m_fL, m_fH, kRevision);
  fprintf_exact(fp, "%d,%d,%d,%d,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nGuiFan, m_nShape, m_nFlow, m_nWellKind,
                m_fQTotal, m_nPipes, m_fPipeArea, m_fPitLength, m_fGamma, m_fGammaW, m_fD, m_fTrans, m_fTime, m_fKh,
                m_fSw);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%d,%f,%d,%d,%f\n", m_fB1, m_fB2, m_fM, m_fK, m_fQWell, m_fPsi, m_nRMode, m_fR,
                m_nDrawdownFormula, m_nSettleMethod, m_fRs);
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nGridX, m_nGridY, m_fXMin, m_fXMax, m_fYMin, m_fYMax,
                m_fLineX1, m_fLineY1, m_fLineX2, m_fLineY2);
  const int layers = std::clamp(m_nLayers, 0, kMaxLayers);
  const int pits = std::clamp(m_nPitPoints, 0, kMaxPitPoints);
  const int wells = std::clamp(m_nWells, 0, kMaxWells);
  // The layer, pit point and well counts go out as stored, while the loops below write clamped
  // numbers of rows. LoadData applies the same clamps to the counts it reads, so it expects
  // exactly the rows written here.
  fprintf_exact(fp, "%d,%f,%d,%d,%f,%f\n", m_nLayers, m_fDw, m_nPitPoints, m_nWells, m_fWellSpacing, m_fWellOffset);
  for (int i = 0; i < layers; ++i)
    fprintf_exact(fp, "%d,%f,%f,%f,%f\n", i + 1, m_Layers[i].fThick, m_Layers[i].fSpare, m_Layers[i].fEs,
                  m_Layers[i].fCoef);
  for (int i = 0; i < pits; ++i) fprintf_exact(fp, "%d,%f,%f\n", i + 1, m_PitPoints[i].x, m_PitPoints[i].y);
  for (int i = 0; i < wells; ++i)
    fprintf_exact(fp, "%d,%f,%f,%f\n", i + 1, m_Wells[i].x, m_Wells[i].y, m_Wells[i].q);
  m_nBuildingPoints = std::clamp(m_nBuildingPoints, 0, kMaxBuildingPoints);
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f\n", m_nBuildingPoints, m_fBaseDepth, m_fSectX1, m_fSectY1, m_fSectX2,
                m_fSectY2);
  for (int i = 0; i < m_nBuildingPoints; ++i)
    fprintf_exact(fp, "%d,%f,%f\n", i + 1, m_BuildingPoints[i].x, m_BuildingPoints[i].y);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered output may reach the disk only at the close, so a failure there makes the save fail.
  const bool written = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return written ? 1 : 0;
}

// All records go into the copy d, and *this changes only after the last block has been read.
// Damage is reported through refuse, which closes the file and returns 0; a file that cannot be
// opened returns 0 without a message.
int CDewaterItem::LoadData(char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  auto refuse = [&](const char* why) {
    std::fclose(fp);
    --JS_OpenFileNum;
    AfxMessageBox(why, MB_OK);
    return 0;
  };
  char buf[kLineSize + 2] = {};
  bool known = false;
  // Each tag is looked for in the first line, hence the rewind before each try. On a match the
  // file stands at the first record, where NextLine goes on. Both tags take the same path from
  // here; the revision number decides the layout.
  for (const char* tag : {kTagV10, kTagV20}) {
    std::rewind(fp);
    if (std::fgets(buf, kLineSize, fp) && std::strstr(buf, tag)) {
      known = true;
      break;
    }
  }
  if (!known) return refuse("未知数据格式，不能读取！");

  // Read into a copy: a file cut short leaves the item as it was.
  CDewaterItem d(*this);
  int revision = 0;
  bool whole = NextLine(fp, buf);
  if (whole)
    vsscanf(buf, "%d,%d,%d,%d,%f,%f,%f,%f,%d", &d.m_nWaterType, &d.m_nWellType, &d.m_nBoundary,
            &d.m_nThickAquifer, &d.m_fSd, &d.m_fRw, &d.m_fL, &d.m_fH, &revision);
  // A file without record 2 names no code, so it is taken as JGJ 120-99. Record 2, if there is
  // one, overwrites this.
  d.m_nGuiFan = kJGJ120_99;
  if (whole && (revision == 1 || revision == 2)) {
    whole = NextLine(fp, buf);
    if (whole)
      vsscanf(buf, "%d,%d,%d,%d,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f", &d.m_nGuiFan, &d.m_nShape, &d.m_nFlow,
              &d.m_nWellKind, &d.m_fQTotal, &d.m_nPipes, &d.m_fPipeArea, &d.m_fPitLength, &d.m_fGamma,
              &d.m_fGammaW, &d.m_fD, &d.m_fTrans, &d.m_fTime, &d.m_fKh, &d.m_fSw);
    // A drawdown of zero or below in record 2 is replaced by 5 m.
    if (d.m_fSw < 0.00001f) d.m_fSw = 5.0f;
  }
  if (whole && (whole = NextLine(fp, buf)))
    vsscanf(buf, "%f,%f,%f,%f,%f,%f,%d,%f,%d,%d,%f", &d.m_fB1, &d.m_fB2, &d.m_fM, &d.m_fK, &d.m_fQWell, &d.m_fPsi,
            &d.m_nRMode, &d.m_fR, &d.m_nDrawdownFormula, &d.m_nSettleMethod, &d.m_fRs);
  if (whole && (whole = NextLine(fp, buf)))
    vsscanf(buf, "%d,%d,%f,%f,%f,%f,%f,%f,%f,%f", &d.m_nGridX, &d.m_nGridY, &d.m_fXMin, &d.m_fXMax, &d.m_fYMin,
            &d.m_fYMax, &d.m_fLineX1, &d.m_fLineY1, &d.m_fLineX2, &d.m_fLineY2);
  if (whole && (whole = NextLine(fp, buf)))
    vsscanf(buf, "%d,%f,%d,%d,%f,%f", &d.m_nLayers, &d.m_fDw, &d.m_nPitPoints, &d.m_nWells, &d.m_fWellSpacing,
            &d.m_fWellOffset);
  // The counts come from the file and index fixed-size arrays, so they are clamped before any row
  // is read.
  d.m_nLayers = std::clamp(d.m_nLayers, 0, kMaxLayers);
  d.m_nPitPoints = std::clamp(d.m_nPitPoints, 0, kMaxPitPoints);
  d.m_nWells = std::clamp(d.m_nWells, 0, kMaxWells);
  for (int i = 0; whole && i < d.m_nLayers; ++i) {
    SoilLayerRec& l = d.m_Layers[i];
    if ((whole = NextLine(fp, buf))) vsscanf(buf, "%*d,%f,%f,%f,%f", &l.fThick, &l.fSpare, &l.fEs, &l.fCoef);
    // The coefficient is a multiplier in SettleJGJ2012, so 1 leaves the settlement of older files
    // unreduced.
    if (revision != 2) l.fCoef = 1.0f;
  }
  for (int i = 0; whole && i < d.m_nPitPoints; ++i)
    if ((whole = NextLine(fp, buf))) vsscanf(buf, "%*d,%f,%f", &d.m_PitPoints[i].x, &d.m_PitPoints[i].y);
  for (int i = 0; whole && i < d.m_nWells; ++i)
    if ((whole = NextLine(fp, buf)))
      vsscanf(buf, "%*d,%f,%f,%f", &d.m_Wells[i].x, &d.m_Wells[i].y, &d.m_Wells[i].q);
  if (whole && (whole = NextLine(fp, buf)))
    vsscanf(buf, "%d,%f,%f,%f,%f,%f", &d.m_nBuildingPoints, &d.m_fBaseDepth, &d.m_fSectX1, &d.m_fSectY1,
            &d.m_fSectX2, &d.m_fSectY2);
  d.m_nBuildingPoints = std::clamp(d.m_nBuildingPoints, 0, kMaxBuildingPoints);
  for (int i = 0; whole && i < d.m_nBuildingPoints; ++i)
    if ((whole = NextLine(fp, buf)))
      vsscanf(buf, "%*d,%f,%f", &d.m_BuildingPoints[i].x, &d.m_BuildingPoints[i].y);
  // The base block closes every item file; without it the file is damaged.
  if (!whole) return refuse("数据文件不完整，不能读取！");
  std::rewind(fp);
  if (!Find_BiaoShi(fp, "##JsBaseData", 0, 100000) || !d.CJsBaseData::LoadData(fp))
    return refuse("数据文件不完整，不能读取！");
  std::fclose(fp);
  --JS_OpenFileNum;
  // What a file does not store stays as it was.
  d.m_nCurWell = m_nCurWell;
  d.m_bQTotalByFormula = m_bQTotalByFormula;
  d.m_bQWellByFormula = m_bQWellByFormula;
  d.m_bHeaveCheck = m_bHeaveCheck;
  *this = d;
  SetFileName_(path);
  return 1;
}

// Picks the picture by water type, full or partial penetration, and boundary 0 to 3, which is the
// index into each table. Another boundary returns 1 before any table is indexed. JGJ 120-2012
// changes only the entry for boundary 0, and the thick aquifer flag only that for partial phreatic
// wells at boundary 1.
int CDewaterItem::GetModelBitmap() const {
  const bool code3 = m_nGuiFan == kJGJ120_2012;
  const bool full = m_nWellType == 1;
  if (m_nBoundary < 0 || m_nBoundary > 3) return 1;
  const int b = m_nBoundary;
  switch (m_nWaterType) {
    case kPhreatic:
      if (full) {
        const int ids[] = {code3 ? 2033 : 1353, 180, 181, 182};
        return ids[b];
      } else {
        const int ids[] = {code3 ? 2100 : 183, m_nThickAquifer ? 185 : 184, kNoModelBitmap, 187};
        return ids[b];
      }
    case kConfined:
      if (full) {
        const int ids[] = {code3 ? 111 : 190, 191, 192, 193};
        return ids[b];
      } else {
        const int ids[] = {code3 ? 2122 : 194, 195, kNoModelBitmap, 197};
        return ids[b];
      }
    case kConfinedPhreatic:
      if (full) {
        const int ids[] = {code3 ? 2133 : 198, kNoModelBitmap, kNoModelBitmap, 200};
        return ids[b];
      } else {
        const int ids[] = {kNoModelBitmap, 199, kNoModelBitmap, 201};
        return ids[b];
      }
    default: return kNoModelBitmap;
  }
}

// The order matters: shape and flow are cleared first for every code but DB11/489, so the second
// block can act only under that code. For example, DB11/489 with flow 1 and confined–phreatic
// water ends as phreatic, fully penetrating, boundary 0 and drawdown formula 0.
void CDewaterItem::ApplyModelRules() {
  if (m_nGuiFan != kDB11_489_2007) m_nShape = m_nFlow = 0;
  if (m_nShape == 1 || m_nFlow == 1) {
    if (m_nWaterType == kConfinedPhreatic) m_nWaterType = kPhreatic;
    m_nWellType = 1;
    m_nBoundary = 0;
  }
  if (m_nGuiFan == kJGJ120_2012) {
    m_nBoundary = 0;
    m_nDrawdownFormula = 1;
    if (m_nWaterType == kConfinedPhreatic) m_nWellType = 1;
  }
  if (m_nGuiFan == kDB11_489_2007 && m_nFlow == 1) m_nDrawdownFormula = 0;
}

// 120π written as the codes print it.
constexpr float k120Pi = 376.99112f;

// Kind 0 with rs = 0.2, L = 5 and k = 8 gives 376.99 · 0.2 · 5 · 2 = 754 m3/d. Kinds other than 0
// and 1 return the yield that was entered.
float CDewaterItem::CalcWellYield() const {
  switch (m_nWellKind) {
    case 0: return k120Pi * m_fRw * m_fL * std::cbrt(m_fK);  // tube well, JGJ 120-2012 7.3.16
    case 1: return CalcRadialWellYield();
    default: return m_fQWell;
  }
}

float CDewaterItem::CalcRadialWellYield() const {
  const int n = std::max(m_nPipes, 0);
  const float A = m_fPipeArea, L = m_fPitLength, S = m_fSd, H = m_fH, M = m_fM, k = m_fK;
  // The equivalent radius: with shape 1, L = 20 and two pipes give 20 · 0.25^(1/2) = 10; otherwise
  // it is the radius of a circle of area A.
  const float r0 = m_nShape == 1 ? L * std::pow(0.25f, 1.0f / static_cast<float>(n)) : std::sqrt(A / kPi);
  float R;
  // Mode 1 estimates the radius of influence from the drawdown: S = 3, k = 4, H = 9 give 2 · 3 · 6
  // = 36 in phreatic water, and 10 · 3 · 2 = 60 in the other types. Any other mode takes the
  // entered radius.
  if (m_nRMode == 1)
    R = m_nWaterType == kPhreatic ? 2 * S * std::sqrt(k * H) : 10 * S * std::sqrt(k);
  else
    R = m_fR;
  const float lg = std::log10((R + r0) / r0);
  if (m_nWaterType == kConfined) return 2.73f * k * M * S / lg;
  if (m_nWaterType == kPhreatic) return 1.36f * k * (H * H - (H - S) * (H - S)) / lg;
  return 0;  // the codes give radial wells in confined–phreatic water no formula
}

// Moves every pit edge outwards by offset, joins neighbouring edges into a ring and spaces wells
// along it. Only x and y of the wells are written, so their yields stay. With fewer than two pit
// points the wells remain as they were.
int CDewaterItem::ArrangeWells(float spacing, float offset) {
  const int n = std::clamp(m_nPitPoints, 0, kMaxPitPoints);
  if (n < 2) return 1;
  std::vector<float> xs(n), ys(n);
  for (int i = 0; i < n; ++i) {
    xs[i] = m_PitPoints[i].x;
    ys[i] = m_PitPoints[i].y;
  }
  // Outwards is to the right of the edges of a counter-clockwise outline and
  // to their left of a clockwise one.
  const float side = area_poli(n, xs.data(), ys.data()) < 0 ? -1.0f : 1.0f;
  auto shifted = [&](int a, int b, float& x1, float& y1, float& x2, float& y2) {
    const float ang = get_line_angle(xs[a], ys[a], xs[b], ys[b]) - side * kPi / 2;
    const float dx = offset * std::cos(ang), dy = offset * std::sin(ang);
    x1 = xs[a] + dx;
    y1 = ys[a] + dy;
    x2 = xs[b] + dx;
    y2 = ys[b] + dy;
  };
  std::vector<float> cx(n), cy(n);
  for (int i = 0; i < n; ++i) {
    // Corner i belongs to pit point i + 1, where edges i and i + 1 meet. For a counter-clockwise
    // rectangle from (0,0) to (40,20) and offset 2, corner 0 is (42,-2).
    const int p1 = (i + 1) % n, p2 = (i + 2) % n;
    float ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
    shifted(i, p1, ax1, ay1, ax2, ay2);
    shifted(p1, p2, bx1, by1, bx2, by2);
    float x, y;
    if (JH_GetInterPoint_Line(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y, 0.00001f)) {
      cx[i] = x;
      cy[i] = y;
    } else {
      // Edges in one straight line have no single crossing. Their shifted ends then coincide at
      // the shared pit point, and the mean is that position.
      cx[i] = (ax2 + bx1) / 2;
      cy[i] = (ay2 + by1) / 2;
    }
  }
  int placed = 0;
  for (int i = 0; i < n && placed < kMaxWells; ++i) {
    const int j = (i + 1) % n;
    // Rounding down makes the gaps at least the spacing asked for: a side of 44 at spacing 10 gets
    // 4 wells 11 apart. A side shorter than the spacing still gets the one at its start.
    const int m = std::max(1, static_cast<int>(get_dist(cx[i], cy[i], cx[j], cy[j]) / spacing));
    // t stops before m because the far corner is the first well of the next side; including it
    // would place two wells there.
    for (int t = 0; t < m && placed < kMaxWells; ++t, ++placed) {
      m_Wells[placed].x = cx[i] + t * (cx[j] - cx[i]) / m;
      m_Wells[placed].y = cy[i] + t * (cy[j] - cy[i]) / m;
    }
  }
  m_nWells = placed;
  return 1;
}

// Returns 1 when the base passes and writes the comparison into text. With K = 1.2, hw = 5, γw =
// 10 and γ = 20, DB11/489 needs 3 m, so D = 4 passes; JGJ 120-2012 compares K with 4 · 20 / (5 ·
// 10) = 1.6 and passes too. Other codes return 1 and leave text alone.
int CDewaterItem::CheckBaseHeave(float gamma, float gammaW, float hw, float K, float D, CString& text) const {
  char line[200];
  if (m_nGuiFan == kDB11_489_2007) {
    if (std::fabs(gamma) < 0.0001f) gamma = 0.0001f;
    const float t = K * hw * gammaW / gamma;  // DB11/489-2007: required thickness
    int safe;
    // Values closer than 0.001 count as equal, and equality does not pass.
    if (std::fabs(D - t) < 0.001f) {
      std::snprintf(line, sizeof line, "    hp = %.3f(m) = kHγw /γ= %.3f(m)", D, t);
      safe = 0;
    } else if (D > t) {
      std::snprintf(line, sizeof line, "    hp = %.3f(m) > kHγw /γ= %.3f(m)", D, t);
      safe = 1;
    } else {
      std::snprintf(line, sizeof line, "    hp = %.3f(m) < kHγw /γ= %.3f(m)", D, t);
      safe = 0;
    }
    text = line;
    return safe;
  }
  if (m_nGuiFan == kJGJ120_2012) {
    if (std::fabs(gammaW) < 0.0001f) gammaW = 0.0001f;
    const float r = D * gamma / (hw * gammaW);  // JGJ 120-2012 C.0.1
    int safe;
    if (std::fabs(K - r) < 0.001f) {
      std::snprintf(line, sizeof line, "    Kb = %.3f = Dγ/hwγw = %.3f", K, r);
      safe = 0;
    } else if (K > r) {
      std::snprintf(line, sizeof line, "    Kb = %.3f > Dγ/hwγw = %.3f", K, r);
      safe = 0;
    } else {
      std::snprintf(line, sizeof line, "    Kb = %.3f < Dγ/hwγw = %.3f", K, r);
      safe = 1;
    }
    text = line;
    return safe;
  }
  return 1;
}

int CDewaterItem::CanCheckBaseHeave() const {
  return m_nGuiFan == kDB11_489_2007 && (m_nWaterType == kConfined || m_nWaterType == kConfinedPhreatic);
}

}  // namespace wellpoint
