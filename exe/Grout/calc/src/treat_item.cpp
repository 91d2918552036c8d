/*
 * Holds one ground-treatment design: soil layers, foundation, cushion and one object for each pile
 * method, and moves it between the data file, the input checks and the settlement sums. The method
 * number selects who does the method-specific work: 0 goes to the cushion, 1 to 12 to the object
 * at that index. PrepareLayers derives calculation layers from the input layers, splitting one at
 * the short piles' tip, and SyncLayerTreatment carries the treated moduli back. For settlement,
 * the base pressures and a layer list are built first and handed to the settlement engine, whose
 * per-layer results are then printed or collected.
 */
#include "grout/treat_item.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "settlement/edge_defo.h"
#include "treat_io.h"

// Indexed by the method number, so the order must match the slots of m_Methods; entry 0 is the
// cushion method, which has no object there.
const char* const G_strMethodName[13] = {"换填垫层法", "振冲法",         "砂石桩法",   "CFG桩法",  "夯实水泥土桩法",
                                         "水泥土搅拌桩法", "旋喷桩法",   "石灰桩法",   "灰土挤密桩和土挤密桩法",
                                         "柱锤冲扩法", "复合地基",       "多桩型复合地基", "微型桩"};

// Slot 0 stays null because method 0 is served by m_Cushion. Slots 1 to 12 are filled here, and
// CopyFrom, SaveData and ReadBody dereference them without a null test. The back pointers are
// linked before InitCompositeAngles runs, so the methods can already reach their item.
CTreatItem::CTreatItem() {
  m_Methods[1] = std::make_unique<CVibroMethod>();
  m_Methods[2] = std::make_unique<CSandPileMethod>();
  m_Methods[3] = std::make_unique<CCfgPileMethod>();
  m_Methods[4] = std::make_unique<CRammedPileMethod>();
  m_Methods[5] = std::make_unique<CMixingPileMethod>();
  m_Methods[6] = std::make_unique<CJetGroutMethod>();
  m_Methods[7] = std::make_unique<CLimePileMethod>();
  m_Methods[8] = std::make_unique<CCompactionPileMethod>();
  m_Methods[9] = std::make_unique<CColumnHammerMethod>();
  m_Methods[10] = std::make_unique<CTreatMethod>();
  m_Methods[11] = std::make_unique<CMultiPileMethod>();
  m_Methods[12] = std::make_unique<CMicroPileMethod>();
  LinkMembers();
  m_fCalcCompressDepth = m_SoilLayers.m_fCompressDepth;
  for (int i = 1; i <= 10; ++i) m_Methods[i]->InitCompositeAngles(nullptr, 1);
}

CTreatItem::CTreatItem(const CTreatItem& other) : CJsBaseData(other) { CopyFrom(other); }

CTreatItem& CTreatItem::operator=(const CTreatItem& other) {
  if (this != &other) {
    CJsBaseData::operator=(other);
    CopyFrom(other);
  }
  return *this;
}

// A new data field has to be added here as well: LoadData reads into a copy and assigns it back,
// so a field left out would lose its loaded value without any message.
void CTreatItem::CopyFrom(const CTreatItem& o) {
  m_nMethod = o.m_nMethod;
  m_nTarget = o.m_nTarget;
  m_fCostFactor = o.m_fCostFactor;
  m_fTimeFactor = o.m_fTimeFactor;
  m_bCost = o.m_bCost;
  m_nSheet = o.m_nSheet;
  m_nDrawScale = o.m_nDrawScale;
  m_fDrawDepth = o.m_fDrawDepth;
  m_nTabOrder = o.m_nTabOrder;
  m_fStressScale = o.m_fStressScale;
  m_fSettleScale = o.m_fSettleScale;
  m_SoilLayers = o.m_SoilLayers;
  m_Foundation = o.m_Foundation;
  m_Cushion = o.m_Cushion;
  // Each item owns its own method objects, so changing a copy leaves the source alone. The
  // assignment destroys the objects held before, which makes pointers obtained earlier from
  // GetMethod or MethodObject invalid after a copy or a successful LoadData.
  for (int i = 1; i <= 12; ++i) m_Methods[i] = o.m_Methods[i]->Clone();
  m_fCalcCompressDepth = o.m_fCalcCompressDepth;
  // The parts just copied must point to this item, not to the one they came from, whose lifetime
  // may be shorter, as with the temporary in LoadData.
  LinkMembers();
}

void CTreatItem::LinkMembers() {
  m_SoilLayers.m_pItem = this;
  m_Cushion.m_pItem = this;
  for (int i = 1; i <= 12; ++i)
    if (m_Methods[i]) m_Methods[i]->m_pItem = this;
}

// Gives null for 0 and for numbers outside 1 to 12, so callers must handle a method without an
// object. The item keeps ownership of what is returned.
CTreatMethod* CTreatItem::MethodObject(int index) const {
  return (index >= 1 && index <= 12) ? m_Methods[index].get() : nullptr;
}

CTreatMethod* CTreatItem::GetMethod() const { return MethodObject(m_nMethod); }

// The cast relies on slot 11 holding a CMultiPileMethod, as the constructor sets it. Other
// methods, and piles without two lengths, give 0, and the calculation layers then match the input
// layers one to one.
int CTreatItem::HasTwoPileZones() const {
  if (m_nMethod != 11) return 0;
  return static_cast<const CMultiPileMethod*>(m_Methods[11].get())->TwoLengths() ? 1 : 0;
}

// The result list is cleared before the four drawings are registered under the new name; all four
// share one RTF file.
int CTreatItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  ClearResults();
  const CString rtf = name + "_GQTX_JT.RTF";
  AddResult("计算简图", name + "_GQTX_JT.DXF", rtf);
  AddResult("应力分布图", name + "_GQTX_JG.DXF", rtf);
  AddResult("沉降分布图", name + "_GQTX_CJ.DXF", rtf);
  AddResult("施工图", name + "_GQTX_SG.DXF", rtf);
  return 1;
}

// ---- file ----------------------------------------------------------------------------

int CTreatItem::SaveData(char* path) {
  CSaveFile file;
  FILE* fp = file.Open(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kTag);
  // The closing 1 is the mark ReadBody looks for: it says that the blocks of methods 11 and 12
  // follow the first ten.
  fprintf_exact(fp, "%d,%d,%f,%f,%d,%d,%d,%f,%d,%d\n", m_nMethod, m_nTarget, m_fCostFactor, m_fTimeFactor, m_bCost, m_nSheet,
                m_nDrawScale, m_fDrawDepth, m_nTabOrder, 1);
  m_SoilLayers.SaveData(fp);
  m_Foundation.Write(fp);
  m_Cushion.Write(fp);
  // Method 10 is written before method 9. ReadBody uses the same sequence, and since the blocks
  // are read purely by position, a change on one side alone would make files unreadable.
  static const int kOrder[12] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12};
  for (int index : kOrder) m_Methods[index]->Write(fp);
  fprintf_exact(fp, "%f,%f\n", m_fStressScale, m_fSettleScale);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  if (!file.Commit()) {
    tell_error1(301, "错误：文件%s写入失败！", path);
    // The failure has been reported and is returned as 0, so the global code is cleared to keep
    // later calculations, which test it, from stopping on it.
    JS_ERROR_CODE = 0;
    return 0;
  }
  return 1;
}

// 1 when read; 0 when refused with its own message; -1 for a damaged file
// (a line short of the values its format names, or a file that ends early).
int CTreatItem::ReadBody(FILE* fp, int oldMethod) {
  // Stays 0 when the header has only nine values, because a missing value leaves its target
  // untouched; methods 11 and 12 are then not read and keep what the item held.
  int mark = 0;
  // Files of the older identifier end the header before the mark.
  if (!grout_io::Line(fp, 9, "%d,%d,%f,%f,%d,%d,%d,%f,%d,%d", &m_nMethod, &m_nTarget, &m_fCostFactor, &m_fTimeFactor,
                      &m_bCost, &m_nSheet, &m_nDrawScale, &m_fDrawDepth, &m_nTabOrder, &mark))
    return -1;
  // These two numbers are refused before the rest is read. Returning 0 rather than -1 keeps
  // LoadData from adding its damaged-file message to the one shown here.
  if (m_nMethod == 7 || m_nMethod == 10) {
    MessageBox("由于《建筑地基处理技术规范》JGJ79-2012不包含该方法，\n本版不支持其计算", "提示", MB_OK | MB_ICONINFORMATION);
    m_nMethod = oldMethod;
    return 0;
  }
  if (!m_SoilLayers.LoadData(fp) || !m_Foundation.Read(fp) || !m_Cushion.Read(fp)) return -1;
  LinkMembers();
  static const int kOrder[10] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  for (int index : kOrder)
    if (!m_Methods[index]->Read(fp)) return -1;
  if (mark == 1 && (!m_Methods[11]->Read(fp) || !m_Methods[12]->Read(fp))) return -1;
  if (!grout_io::Whole(fp, "%f,%f", &m_fStressScale, &m_fSettleScale)) return -1;
  LinkMembers();
  return 1;
}

// Returns 1 only when the identifier, the body and the base block have all been read; on any other
// outcome this item is unchanged. A file that can't be opened gives 0 without a message.
int CTreatItem::LoadData(char* path) {
  FILE* fp = std::fopen(path, "rt");
  if (!fp) return 0;
  bool known = false;
  for (const char* tag : {"GQTX_GJ_V30", "GQTX_GJ_V20"}) {
    // Each identifier is tested against the first data line, so the file is rewound for each try.
    // After a match the position is just past that line, where ReadBody expects the header. Which
    // of the two matched is not passed on.
    std::rewind(fp);
    char line[grout_io::kLine] = "";
    if (fgets_skip_comment(line, grout_io::kLine, fp, nullptr) && std::strstr(line, tag)) {
      known = true;
      break;
    }
  }
  if (!known) {
    std::fclose(fp);
    AfxMessageBox("未知数据格式，不能读取!", MB_OK);
    return 0;
  }
  // The file is read into a copy: a refused or cut file leaves this item as it
  // was, and what an older file does not hold keeps what the item held.
  CTreatItem fresh(*this);
  int ok = fresh.ReadBody(fp, m_nMethod);
  // Both identifiers' files close with the base block; one missing or cut is
  // damage like a short line, or the item would take this file's inputs under
  // the last file's name and results.
  if (ok == 1 && !fresh.CJsBaseData::LoadData(fp)) ok = -1;
  std::fclose(fp);
  if (ok == -1) AfxMessageBox("数据文件不完整或已损坏，不能读取！", MB_OK);
  if (ok != 1) return 0;
  fresh.SetFileName_(path);
  // The depth read from the file becomes the new reference value, as in the constructor; it is set
  // before the assignment so that CopyFrom carries it over.
  fresh.m_fCalcCompressDepth = fresh.m_SoilLayers.m_fCompressDepth;
  *this = fresh;
  return 1;
}

// ---- layers ------------------------------------------------------------------------------

int CTreatItem::PrepareLayers() {
  CTreatSoilLayers& S = m_SoilLayers;
  // The old records are saved because m_fQsi and m_fQp of the calculation layers have to survive
  // the rebuild; copy() takes them back by target index while the array is being overwritten.
  std::array<CTreatSoilLayer, CTreatSoilLayers::kRecords> before = S.m_CalcLayers;
  S.m_nCalcLayers = S.m_nLayers;
  auto copy = [&](int to, int from, bool keepResistances) {
    CTreatSoilLayer l = S.m_Layers[from];
    if (keepResistances) {
      l.m_fQsi = before[to].m_fQsi;
      l.m_fQp = before[to].m_fQp;
    }
    l.m_nSource = from;
    S.m_CalcLayers[to] = l;
  };
  if (!HasTwoPileZones()) {
    for (int i = 0; i < S.m_nLayers; ++i) copy(i, i, true);
    return 1;
  }
  const auto* multi = static_cast<const CMultiPileMethod*>(m_Methods[11].get());
  const float t = multi->ShortPileTip();
  float z = 0.0f;
  int shift = 0;
  for (int i = 0; i < S.m_nLayers; ++i) {
    const float h = S.m_Layers[i].m_fThick;
    z += h;
    if (t > z - 0.001f) {
      copy(i, i, true);
    } else if (t - (z - h) <= 0.001f) {
      // Below the tip, records move down by one once a layer has been cut. The old record at that
      // index may belong to a different layer, so the resistances come from the input layer
      // instead.
      copy(i + shift, i, false);
    } else {
      ++S.m_nCalcLayers;
      copy(i, i, true);
      // With a layer from 2 to 6 m and the tip at 5 m, h = 4 and z = 6: the upper part gets 4 - (6
      // - 5) = 3 m and the lower part 6 - 5 = 1 m. Both keep the resistances of the upper record.
      S.m_CalcLayers[i].m_fThick = h - (z - t);
      copy(i + 1, i, true);
      S.m_CalcLayers[i + 1].m_fQsi = S.m_CalcLayers[i].m_fQsi;
      S.m_CalcLayers[i + 1].m_fQp = S.m_CalcLayers[i].m_fQp;
      S.m_CalcLayers[i + 1].m_fThick = z - t;
      shift = 1;
    }
  }
  return 1;
}

// Copies m_fEsp from the calculation layers back to the input layers. If layer 1 was cut, the
// sources run 0, 1, 1, 2: records 0 and 1 match their index, record 2 repeats its predecessor's
// source and is skipped, and record 3 goes to input layer 2. A cut layer thus takes the value of
// its upper part.
int CTreatItem::SyncLayerTreatment() {
  CTreatSoilLayers& S = m_SoilLayers;
  if (S.m_nCalcLayers == S.m_nLayers) {
    for (int j = 0; j < S.m_nLayers; ++j) S.m_Layers[j].m_fEsp = S.m_CalcLayers[j].m_fEsp;
  } else if (S.m_nCalcLayers == S.m_nLayers + 1) {
    for (int i = 0; i < S.m_nCalcLayers; ++i) {
      if (S.m_CalcLayers[i].m_nSource == i) S.m_Layers[i].m_fEsp = S.m_CalcLayers[i].m_fEsp;
      else if (i >= 1 && S.m_CalcLayers[i - 1].m_nSource != S.m_CalcLayers[i].m_nSource)
        S.m_Layers[i - 1].m_fEsp = S.m_CalcLayers[i].m_fEsp;
    }
  }
  return 1;
}

// The caller's array needs room for m_nCalcLayers values, which can be one more than the input
// layers.
void CTreatItem::GetLayerValues(float* values) const {
  for (int i = 0; i < m_SoilLayers.m_nCalcLayers; ++i) values[i] = m_SoilLayers.GetDiffusionAngle(i);
}

// ---- calculation road ----------------------------------------------------------------

float CTreatItem::GetTreatmentDepth() const {
  if (m_nMethod == 0) return m_Foundation.m_fD + m_Cushion.m_fZ;
  const CTreatMethod* m = GetMethod();
  return m ? m_Foundation.m_fD + m->CushionThick() + m->m_fLength : m_Foundation.m_fD;
}

// Returns 0 when the calculation may go on, otherwise the first failing check's code. The
// foundation and layer checks come first because the pressure and depth tests below compute with
// their values.
int CTreatItem::CheckInput() {
  if (int r = m_Foundation.Check()) return r;
  if (int r = m_SoilLayers.Check()) return r;
  // A base wholly in tension has no pressure to design the ground for. A
  // strip's redistributed pressure needs a pressed width B/2 - e, which a
  // moment without axial force, or one eccentric past the edge, leaves
  // none of (its settlement would run on a negative width); a rectangle's
  // edge pressures need no such width and calculate, with the warning of a
  // zero axial force.
  if (m_Foundation.m_nPressureMode != 1) {
    const CTreatFoundation& f = m_Foundation;
    bool tension = false;
    if (f.IsStrip())
      tension = std::fabs(f.m_fN) < 1e-5f ? std::fabs(f.m_fMx) > 0 : std::fabs(f.m_fMx) / f.m_fN >= f.m_fB / 2.0f - 1e-5f;
    float pk = 0, pkmax = 0;
    GetBasePressure(pk, &pkmax);
    if (pkmax <= 0.0f) tension = true;
    if (tension) {
      tell_error1(201, "错误：基础底面全部受拉，请检查荷载或调整基础底面尺寸！");
      return -1;
    }
  }
  const float t = GetTreatmentDepth();
  if (m_SoilLayers.m_fCompressDepth < t) {
    tell_error1(201, "沉降计算压缩层深度不够！");
    return -1;
  }
  if (t > m_SoilLayers.GetTotalThickness()) {
    tell_error1(201, "给定土层的深度小于等于处理深度！");
    return -1;
  }
  const int own = m_nMethod == 0 ? m_Cushion.Check() : (GetMethod() ? GetMethod()->Check() : -1);
  if (own) return own;
  // These two only warn; missing quantities for the cost estimate do not stop the calculation.
  if (m_bCost) {
    if (m_Foundation.IsStrip() && m_Foundation.m_fLs < 0.001f) tell_error1(201, "警告：计算费用工期时条形基础总长度小于0！");
    if (!m_Foundation.IsStrip() && m_Foundation.m_nCount < 1) tell_error1(201, "警告：计算费用工期时独立基础个数小于1！");
  }
  return 0;
}

void CTreatItem::GetBasePressure(float& pk, float* pkmax, float* pkmin) const {
  const CTreatFoundation& f = m_Foundation;
  float mx = 0, mn = 0;
  if (f.m_nPressureMode == 1) {
    pk = f.m_fP;
    mx = f.m_fPmax;
    mn = f.m_fP;
  } else {
    // A strip is calculated per metre of length, so its second dimension is 1.
    const float c = f.IsStrip() ? 1.0f : f.m_fL;
    float F = f.m_fGama * f.m_fD * f.m_fB * c + f.m_fN;
    // Groundwater above the base takes off uplift at 10 per metre of head: base at 3 m and water
    // at 1 m reduce the pressure by 20.
    if (m_SoilLayers.m_fWaterDepth < f.m_fD) F -= 10.0f * (f.m_fD - m_SoilLayers.m_fWaterDepth) * f.m_fB * c;
    pk = F / (f.m_fB * c);
    float n = f.m_fN;
    if (std::fabs(n) < 1e-5f) {
      tell_error(1, "警告：计算基础底面压力偏心时正压力等于0！");
      n = 1e-5f;
    }
    // A moment's sign says only which edge is the more pressed: the maximum
    // lies at that edge either way (a negative moment would otherwise give a
    // "maximum" below the average, checked on the less pressed edge).
    const float Mx = std::fabs(f.m_fMx), My = std::fabs(f.m_fMy);
    const float e1 = Mx / n;
    if (f.m_nType == 1) {
      const float wl = f.m_fB * f.m_fL * f.m_fL / 6.0f, wb = f.m_fL * f.m_fB * f.m_fB / 6.0f;
      mx = pk + Mx / wl + My / wb;
      mn = pk - Mx / wl - My / wb;
    } else if (f.m_nType == 0) {
      const float w = f.m_fB * f.m_fB / 6.0f;
      if (e1 < f.m_fB / 6.0f) {
        mx = pk + Mx / w;
        mn = pk - Mx / w;
      } else {
        if (f.m_fB / 2.0f - e1 >= 1e-5f) {
          mx = 2.0f * F / (3.0f * (f.m_fB / 2.0f - e1));
        } else {
          tell_error(101, "警告：计算偏心荷载时基底压力时0.5f*b - ex小于0！");
          // The same formula with the remaining B/2 - e held at 1e-5, which gives a very large
          // finite pressure instead of a division by zero or a negative value.
          mx = 2.0f * F / 3.0f * 1e5f;
        }
        mn = 0.0f;
      }
    }
  }
  if (pkmax) *pkmax = mx;
  if (pkmin) *pkmin = mn;
}

// Gives the pressure at the four corners in excess of the soil's own weight at base level, and the
// loaded area to use with it. The width can come out smaller than the foundation's, so callers
// must use the returned one.
void CTreatItem::GetBaseAddedPressure(float p[4], float& width, float& length) const {
  const CTreatFoundation& f = m_Foundation;
  const float sc = m_SoilLayers.GetSelfWeightStress(0.0f, f.m_fD, 0);
  width = f.m_fB;
  // The settlement engine takes a rectangle, so a strip is represented by one ten times as long as
  // it is wide.
  length = f.IsStrip() ? 10.0f * f.m_fB : f.m_fL;
  if (f.m_nPressureMode == 1) {
    const float net = std::max(f.m_fP - sc, 0.0f);
    p[0] = p[1] = p[2] = p[3] = net;
    return;
  }
  const float c = f.IsStrip() ? 1.0f : f.m_fL;
  const float F = f.m_fGama * f.m_fD * f.m_fB * c + f.m_fN;
  const float E = F - sc * f.m_fB * c;
  float n = f.m_fN;
  if (std::fabs(n) < 1e-5f) {
    tell_error(1, "警告：计算基础底面压力偏心时正压力等于0！");
    n = 1e-5f;
  }
  const float e1 = f.m_fMx / n;
  if (f.m_nType == 1) {
    const float wl = f.m_fB * f.m_fL * f.m_fL / 6.0f, wb = f.m_fL * f.m_fB * f.m_fB / 6.0f, q = E / (f.m_fB * f.m_fL);
    // The corners run around the base: a positive m_fMx loads 0 and 1, a positive m_fMy loads 1
    // and 2. With q = 100 and edge parts of 20 and 5 they become 115, 125, 85 and 75.
    p[0] = q + f.m_fMx / wl - f.m_fMy / wb;
    p[1] = q + f.m_fMx / wl + f.m_fMy / wb;
    p[2] = q - f.m_fMx / wl + f.m_fMy / wb;
    p[3] = q - f.m_fMx / wl - f.m_fMy / wb;
    return;
  }
  const float w = f.m_fB * f.m_fB / 6.0f;
  if (std::fabs(e1) < f.m_fB / 6.0f) {
    p[0] = p[1] = E / f.m_fB + f.m_fMx / w;
    p[2] = p[3] = E / f.m_fB - f.m_fMx / w;
    return;
  }
  // Past a sixth of the width the soil takes no tension on either side: a
  // negative moment puts the redistributed peak on the far corners, where the
  // linear formula would hand the settlement a corner in tension.
  float* peak = e1 >= 0.0f ? p : p + 2;
  float* bare = e1 >= 0.0f ? p + 2 : p;
  const float rest = f.m_fB / 2.0f - std::fabs(e1);
  if (std::fabs(rest) < 1e-5f) {
    tell_error(101, "警告：计算偏心受压基础底面压力时0.5f*b - e为0！");
    peak[0] = peak[1] = 2.0f * E / 3.0f * 1e5f;
  } else {
    peak[0] = peak[1] = 2.0f * E / (3.0f * rest);
    // Only the pressed part carries load, and the triangle on it must still sum to E. For B = 3, e
    // = 1 and E = 300, rest is 0.5, the peak 400 and the width 1.5, and 400 * 1.5 / 2 gives 300
    // again.
    width = 3.0f * rest;
  }
  bare[0] = bare[1] = 0.0f;
}

int CTreatItem::GetSettlementPoint(float& x0, float& y0) const {
  x0 = m_Foundation.m_fX0;
  y0 = m_Foundation.IsStrip() ? 0.0f : m_Foundation.m_fY0;
  return 1;
}

void CTreatItem::BuildSettlementLayers(settlement::soil_date_xy& list, int treated, int whole) {
  if (m_nMethod == 0) m_Cushion.BuildSettlementLayers(list, treated, whole);
  else if (CTreatMethod* m = GetMethod()) m->GetSettlementSoil(list, treated, whole);
}

// Rebuilds the list from the set's calculation layers, with the ground at level 0 and depths
// negative, so water at 2 m becomes -2. Moduli are multiplied by 1000 here, which
// GetEquivalentModulus and the printed table divide out again. Returns 0 if the list can't be
// allocated.
int CTreatItem::ToSettlementLayers(const CTreatSoilLayers& set, settlement::soil_date_xy& list) const {
  list.free();
  list.dmbg = 0.0f;
  list.dxsbg = -m_SoilLayers.m_fWaterDepth;
  if (!list.SetLayers(set.m_nCalcLayers)) {
    tell_error(301, "申请土层信息时内存不足 !");
    return 0;
  }
  for (int i = 0; i < set.m_nCalcLayers; ++i) {
    const CTreatSoilLayer& l = set.m_CalcLayers[i];
    settlement::soil_layer_xy& r = list.m_pLayer[static_cast<size_t>(i)];
    r.Thick = l.m_fThick;
    r.Gama = l.m_fGama;
    r.m_fGamaFu = std::max(l.m_fGamaSat - 10.0f, 0.0f);
    r.Es = r.Es1 = l.m_fEs * 1000.0f;
    // The settlement sums keep the layer's compression and integral here.
    r.e = r.w = 0.0f;
    if (std::fabs(l.m_fEs) < 1e-5f) {
      tell_error(301, "压缩模量错  !");
      if (JS_ERROR_CODE) return 0;
    }
  }
  return 1;
}

// Divides the sum of the integrals by the sum of integral over modulus, so it needs l.w as filled
// by the settlement run. Integrals 0.6 at 4000 and 0.3 at 12000 give 0.9 / 0.000175 = 5143,
// returned as 5.14. A pending error gives -1.
float CTreatItem::GetEquivalentModulus(const settlement::soil_date_xy& list) const {
  if (JS_ERROR_CODE) return -1.0f;
  double a = 0, b = 0;
  for (const settlement::soil_layer_xy& l : list.m_pLayer) {
    a += l.w;
    if (l.Es > 0) b += l.w / l.Es;
  }
  if (b < 1e-7) {
    tell_error(1, "警告：因沉降值很小，压缩模量的当量值计算误差将较大 !");
    b = 1e-7;
  }
  return static_cast<float>(a / b / 1000.0);
}

// Serves both the report and the curves: the table is printed only with a file, the points are
// added only when both vectors are given. The returned settlement is in metres and without the
// factor psi, whereas the collected values are in millimetres and include it.
float CTreatItem::WriteSettlement(FILE* fp, std::vector<float>* depth, std::vector<float>* settle, int treated) {
  float p[4] = {0, 0, 0, 0}, width = 0, length = 0;
  GetBaseAddedPressure(p, width, length);
  settlement::soil_date_xy layers;
  BuildSettlementLayers(layers, treated, 0);
  auto calc = std::make_unique<settlement::CAL_TXDEFO>();
  float x0 = 0, y0 = 0;
  GetSettlementPoint(x0, y0);
  const float s = calc->CalcLayerSettlement(&layers, width, length, p, 0.0f, x0, y0);
  // A pending 301 would make GetEquivalentModulus return -1 in the table below, so it is cleared;
  // other codes stay.
  if (JS_ERROR_CODE == 301) JS_ERROR_CODE = 0;
  const float psi = m_SoilLayers.m_fPsiS, D = m_Foundation.m_fD;
  if (fp) {
    std::fprintf(fp, "沉降计算点坐标(X0,Y0) = (%.3f,%.3f)\n", x0, y0);
    std::fprintf(fp, "    层号    厚度    压缩模量    Z1       Z2     压缩量    应力系数积分值  \n");
    std::fprintf(fp, "            (m)      (MPa)     (m)      (m)     (mm)      (z2a2-z1a1)     \n");
  }
  const bool twoZones = HasTwoPileZones() != 0;
  const float longTip = twoZones ? D + GetMethod()->CushionThick() + GetMethod()->m_fLength : 0.0f;
  for (int i = 0; i < layers.Layer_num; ++i) {
    float e1 = 0, e2 = 0;
    layers.Get_Z1_Z2(i, e1, e2);
    // Get_Z1_Z2 gives levels; subtracting them from dmbg turns them into depths that grow
    // downwards from the base, and adding D gives depths from the ground.
    const float z1 = layers.dmbg - e1, z2 = layers.dmbg - e2;
    const settlement::soil_layer_xy& l = layers.m_pLayer[static_cast<size_t>(i)];
    if (fp) {
      if (twoZones) {
        // Each row names the calculation layer it lies in: above the short
        // piles' tip (the layer keeps its own index as source) both piles act,
        // below it the long piles alone, below their tip the natural soil.
        char label[64];
        const float top = D + z1;
        const int k = std::max(m_SoilLayers.Get_TuCeng_id(D + (z1 + z2) / 2.0f, 1), 0);
        const int src = m_SoilLayers.m_CalcLayers[k].m_nSource;
        if (top >= longTip - 0.001f) std::snprintf(label, sizeof label, "%d(原土区)", src + 1);
        else std::snprintf(label, sizeof label, "%d(%s)", src + 1, src == k ? "联合区" : "长桩区");
        std::fprintf(fp, "    %s %8.2f %8.3f %8.2f %8.2f %8.2f %12.4f\n", label, z2 - z1, l.Es / 1000.0f, z1, z2,
                     l.e * 1000.0f, l.w);
      } else {
        // The row's middle is looked up because its ends may lie exactly on a layer boundary.
        const int k = m_SoilLayers.Get_TuCeng_id(D + (z1 + z2) / 2.0f, 1);
        std::fprintf(fp, "    %3d %8.2f %8.3f %8.2f %8.2f %8.2f %12.4f\n", k + 1, z2 - z1, l.Es / 1000.0f, z1, z2,
                     l.e * 1000.0f, l.w);
      }
    }
    if (depth && settle) {
      depth->push_back(z2);
      settle->push_back(psi * l.e * 1000.0f);
    }
  }
  if (fp) {
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    压缩模量的当量值：          %8.3f(MPa)\n", GetEquivalentModulus(layers));
    std::fprintf(fp, "    沉降计算经验系数：          %8.3f\n", psi);
    std::fprintf(fp, "    总沉降量：%5.3f *%8.2f = %8.2f(mm)\n", psi, s * 1000.0f, psi * s * 1000.0f);
    std::fprintf(fp, "\n");
    std::fprintf(fp, "    ***Z1  -- 基础底面至本计算分层顶面的距离\n");
    std::fprintf(fp, "    ***Z2  -- 基础底面至本计算分层底面的距离\n");
  }
  return s;
}

// Stores its result in m_fCompressDepth and returns 0 in either case; when no depth is found, the
// former value stays.
int CTreatItem::CalcCompressionDepth() {
  float p[4] = {0, 0, 0, 0}, width = 0, length = 0;
  GetBaseAddedPressure(p, width, length);
  settlement::soil_date_xy layers;
  BuildSettlementLayers(layers, 1, 1);
  auto calc = std::make_unique<settlement::CAL_TXDEFO>();
  const float z = calc->CalcCompressionDepth(&layers, width, length, p, 0.0f, 0.0f, 0.0f, 0.025f);
  if (z >= 1e-5f) {
    float zb = z + m_Foundation.m_fD;
    const float t = GetTreatmentDepth();
    // The depth must not end above the treated ground, or CheckInput would refuse it. With the
    // base at 2 m, z = 5 and treatment down to 8 m, zb is 7 and is raised to 8.1.
    if (zb < t + 0.001f) {
      tell_error1(301, "提示:计算压缩层底深度%.3f(m)小于地基处理深度%.3f(m), 设压缩层深度底为%.3f(m)!", zb, t, t + 0.1f);
      zb = t + 0.1f;
      JS_ERROR_CODE = 0;
    }
    m_SoilLayers.m_fCompressDepth = zb;
  } else {
    tell_error(301, "输入的土层未达到规范要求的压缩层深度 !");
    JS_ERROR_CODE = 0;
  }
  return 0;
}
