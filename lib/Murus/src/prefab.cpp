/*
 * Models prefabricated cantilever and counterfort retaining walls: default data, load
 * combinations, outline polygons, self weights, result file names and the text record. The entered
 * dimensions are the source; Fill_Added_Variant derives secondary dimensions from them and has to
 * run again after they change. Geometry is in metres with the origin at the top front corner of
 * the wall panel, x towards the heel and y upwards, so points below the top are negative.
 * GetQiangJiaoDian returns the outline and also stores the toe, heel and heel-bottom positions in
 * members. The counterfort wall reuses the cantilever's code and puts its own lines before the
 * cantilever's in the record.
 */
#include <cmath>
#include <cstdio>
#include <memory>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/paths.h"
#include "murus/prefab.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kPi = 3.1415927f;

// The callers list corners clockwise with y upwards; the sign change gives them the positive area
// from which weights are built.
void Polygon(int n, const float* x, const float* y, float& area, float& xc, float& yc) {
  area = -area_poli(n, x, y);
  centroid_poli(n, x, y, xc, yc);
}
}  // namespace

CDTQ_XuanBi_ZP::CDTQ_XuanBi_ZP() {
  m_nType = DTQ_XUANBI_ZP;
  m_nBiaoZhun = BZ_GONGLU;
  m_DiZhen.Reset(BZ_GONGLU);
  m_nPoXianNum = 1;
  m_fPoQiShiJuLi = 0;
  m_PoXian[0].m_fDx = 5.0f;
  m_PoXian[0].m_fDy = 0;
  m_fHengPoJiao = 0;
  m_nTuCengNum = 1;
  m_fMaiShen = 1.0f;
  for (int i = 0; i < kMaxChongJi; ++i) m_fChongJiP[i] = 10, m_fChongJiH[i] = i == 0 ? 0.4f : (i == 1 ? 0.7f : 0.5f);
  m_Option.m_fValue[2] = 1.0f / 6.0f;
  Init_LoadGroup(m_nTuYaLiFangFa);
  Fill_Added_Variant();
}

// Fills the four load combinations for the earth pressure method. Method 1 also sets the distances
// of the stored load columns to 0, and a later call with method 0 does not bring the old distances
// back.
int CDTQ_XuanBi_ZP::Init_LoadGroup(int method) {
  static const char* const kNames[4] = {"组合Ⅰ", "组合Ⅳ", "组合Ⅴ", "组合Ⅵ"};
  for (int i = 0; i < 4; ++i) m_ZuHe[i].m_strZuHeMing = kNames[i];
  auto set = [](CDTQ_HeZaiZuHe& z, int i, const char* name, const char* kind, float f, int part = 1) {
    z.m_strHeZaiName[i] = name;
    z.m_aLeiXing[i] = kind;
    z.m_fFenXiang[i] = f;
    z.m_bCanYu[i] = part;
  };
  // These four entries open three of the combinations. Self weight appears twice, with factor 1.2
  // where it acts unfavourably and 1.0 where it helps.
  auto permanent = [&](CDTQ_HeZaiZuHe& z) {
    set(z, 0, "主动土压力", "永久荷载", 1.2f);
    set(z, 1, "墙身自重不利", "永久荷载", 1.2f);
    set(z, 2, "墙身自重有利", "永久荷载", 1.0f);
    set(z, 3, "踵板上有效土重", "永久荷载", 1.2f);
  };
  // This combination holds self weight alone whatever the method, so it is set before the early
  // return; for a method other than 0 or 1 the rest keep their previous loads.
  CDTQ_HeZaiZuHe& z5 = m_ZuHe[2];
  z5.m_nHeZaiNum = 1;
  set(z5, 0, "墙身自重", "永久荷载", 1.2f);
  if (method != 0 && method != 1) return 1;
  CDTQ_HeZaiZuHe &z1 = m_ZuHe[0], &z4 = m_ZuHe[1], &z6 = m_ZuHe[3];
  permanent(z1), permanent(z4), permanent(z6);
  if (method == 0) {
    z1.m_nHeZaiNum = 4;
    z4.m_nHeZaiNum = 5;
    set(z4, 4, "车辆冲击荷载", "偶然荷载", 1.4f);
    z6.m_nHeZaiNum = 5;
    set(z6, 4, "墙身水平地震荷载", "偶然荷载", 1.4f);
  } else {
    // Vehicle and crowd loads are both listed, but m_bZuHe1_CheLiang lets exactly one of them take
    // part.
    z1.m_nHeZaiNum = 6;
    set(z1, 4, "车辆荷载", "基本可变荷载", 1.4f, m_bZuHe1_CheLiang ? 1 : 0);
    set(z1, 5, "人群荷载", "基本可变荷载", 1.4f, m_bZuHe1_CheLiang ? 0 : 1);
    z4.m_nHeZaiNum = 6;
    set(z4, 4, "车辆荷载", "基本可变荷载", 1.4f);
    set(z4, 5, "车辆冲击荷载", "偶然荷载", 1.4f);
    z6.m_nHeZaiNum = 6;
    set(z6, 4, "地震动土压力", "偶然荷载", 1.4f);
    set(z6, 5, "墙身水平地震荷载", "偶然荷载", 1.4f);
    // The Rankine loads start at the wall.
    for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i)
      for (int j = 0; j < Clamp(m_PoXian[i].m_nTuZhuNum, 0, 10); ++j) m_PoXian[i].m_TuZhu[j].m_fJuLi = 0;
  }
  return 1;
}

float CDTQ_XuanBi_ZP::Get_B_JiChu() const { return std::fmax(m_fB1 + m_fT + m_fB2, 0.0f); }
// Turns a slope ratio into degrees: 0.2 gives about 11.31. The outline uses the angle m_fJiDiJiao
// while the thicknesses use the ratio m_fJiDiPo, so the two must describe the same slope.
float CDTQ_XuanBi_ZP::Get_JiDi_PoJiao(float n) { return std::atan(n) * 180 / kPi; }

void CDTQ_XuanBi_ZP::Fill_Added_Variant() {
  const float B = Get_B_JiChu(), n = m_fJiDiPo, base = m_fH - m_fHs;
  m_fQiangShenKuan = m_fT;
  m_fQiangShenPo = m_fZhiYeKuan = m_fZhiYeGao = m_fZhongYeKuan = m_fZhongYeGao = 0;
  if (m_nGouZaoXingShi == 1) {
    // The sloping base is thickest at the heel and loses n per metre towards the toe. With base =
    // 0.6, n = 0.1, m_fB1 = 1, m_fT = 0.3 and m_fB2 = 1.7, the four thicknesses are 0.3 at the toe
    // end, 0.4 and 0.43 at the panel faces, and 0.6 at the heel end.
    m_fZhiDuanGao = base - n * B;
    m_fZhiGenGao = base - n * (m_fT + m_fB2);
    m_fZhongGenGao = base - n * m_fB2;
    m_fZhongDuanGao = base;
  } else {
    // m_fH includes the depth of the key, so the key is taken off to get the slab's own even
    // thickness.
    const float h = m_nGouZaoXingShi == 2 ? base - m_fHc : base;
    m_fZhiDuanGao = m_fZhiGenGao = m_fZhongGenGao = m_fZhongDuanGao = h;
  }
  m_fZhiKuan = m_fB1;
  m_fZhongKuan = m_fB2;
  m_fChiCaoJu = m_fChiCaoJuZhi;
  // The key is a trapezoid, widest where it meets the slab: depth 0.5, side slope 0.2 and bottom
  // width 0.6 give 2 * 0.5 * 0.2 + 0.6 = 0.8.
  m_fChiCaoDingKuan = 2 * m_fHc * m_fM1 + m_fBc;
  m_fChiCaoShen = m_fHc;
  m_bChiCao = m_nGouZaoXingShi == 2 ? 1 : 0;
  m_nLieDu = m_DiZhen.m_nD + (m_nTuYaLiFangFa == 0 ? 1 : 0);
  // The first soil layer mirrors the backfill values. Its thickness of 1000 m carries it far below
  // the wall, so one layer is enough.
  m_TuCeng[0].m_fC = m_fTianTu_C;
  m_TuCeng[0].m_fFai = m_fTianTu_Fai;
  m_TuCeng[0].m_fGama = m_fTianTu_Gama;
  m_TuCeng[0].m_fGamaF = m_fTianTu_GamaF;
  m_TuCeng[0].m_fHou = 1000.0f;
  m_TuCeng[0].m_fTiaoZheng = 1.0f;
}

int CDTQ_XuanBi_ZP::IsValidData() const {
  int ok = 1;
  // Each load above the barrier is reported, not just the first. The small tolerance lets a load
  // exactly at barrier height pass despite float rounding.
  for (int i = 0; i < Clamp(m_nChongJiNum, 0, kMaxChongJi); ++i)
    if (m_fChongJiH[i] - m_fLanGanGao > 0.00001) {
      tell_error1(6, "注意：第%d个冲击荷载超出了防撞栏干高度!", i + 1);
      ok = 0;
    }
  return ok;
}

CDTQ_Wall::ResultNames CDTQ_XuanBi_ZP::Names() const {
  return {"_XBZP_JT", "_XBZP", "", "", ""};
}

// Rebuilds the result list from the stem and the combinations' m_bJiSuan flags, so it must be
// called again when those flags change. Drawing numbers follow the combination, not the list
// position: with only the first and third switched on, the names end in _TYL1 and _TYL3. All
// entries share one RTF file.
int CDTQ_XuanBi_ZP::SetFileName(CString stem) {
  CJsBaseData::SetFileName(stem);
  m_strName = stem;
  ClearResults();
  const CString tag = Tag2();
  const CString rtf = stem + tag + ".RTF";
  static const char* const kTitles[4] = {"荷载组合Ⅰ土压力", "荷载组合Ⅳ土压力", "荷载组合Ⅴ面板内力", "荷载组合Ⅵ土压力"};
  AddResult("计算简图", stem + tag + "_JT.DXF", rtf);
  for (int c = 0; c < 4; ++c)
    if (m_ZuHe[c].m_bJiSuan) AddResult(kTitles[c], CStringFormat("%s%s_TYL%d.DXF", stem.GetString(), tag.GetString(), c + 1), rtf);
  return 1;
}

int CDTQ_XuanBi_ZP::Delete_Old_Result() {
  // The files the result list names, in the work folder. A name read from a
  // file is deleted only when it is one this item's stem gives: a damaged list
  // must never take another item's file with it.
  const CString stem = m_strName;
  // With an empty stem, or one that is not a bare name, nothing is deleted and the call still
  // returns 1.
  if (stem.IsEmpty() || !paths::IsBareName(stem)) return 1;
  // The permitted names are built on a copy, so this item's own list survives. All four
  // combinations are switched on there, so that a drawing left from a combination since switched
  // off is still recognised.
  std::unique_ptr<CDTQ_Wall> copy(NewCopy());
  CDTQ_XuanBi_ZP& own = static_cast<CDTQ_XuanBi_ZP&>(*copy);
  for (int c = 0; c < 4; ++c) own.m_ZuHe[c].m_bJiSuan = 1;
  own.SetFileName(stem);
  auto isOwn = [&](const CString& f) {
    for (int k = 0; k < own.GetResultNum(); ++k)
      if (f.CompareNoCase(own.GetDxfFileName(k)) == 0 || f.CompareNoCase(own.GetRtfFileName(k)) == 0) return true;
    return false;
  };
  const CString folder = paths::AsFolder(G_strWorkPath);
  for (int i = 0; i < GetResultMax(); ++i) {
    const CString files[2] = {GetDxfFileName(i), GetRtfFileName(i)};
    for (const CString& f : files) {
      if (f.IsEmpty() || !paths::IsBareName(f) || !isOwn(f)) continue;
      const CString path = paths::FindNoCase(folder, f);
      // The entries repeat the same RTF name; once it has been removed, this test passes over the
      // repeats.
      if (paths::FileExists(path)) std::remove(path);
    }
  }
  return 1;
}

// Lists the outline clockwise from the top front corner and closes it on the starting point,
// always 13 points, so both arrays need at least that room. Index 4 is the heel bottom and index 9
// the toe bottom, and the members set here rely on those positions.
int CDTQ_XuanBi_ZP::GetQiangJiaoDian(float* x, float* y) {
  const float t = m_fT, Hs = m_fHs, B2 = m_fB2, B1 = m_fB1, H = m_fH, Hc = m_fHc;
  const float y4 = m_nGouZaoXingShi == 2 ? -(H - Hc) : -H;
  int k = 0;
  x[k] = 0, y[k++] = 0;
  x[k] = t, y[k++] = 0;
  x[k] = t, y[k++] = -Hs;
  x[k] = t + B2, y[k++] = -Hs;
  x[k] = t + B2, y[k++] = y4;
  m_fY_ZhongDi = y4;
  if (m_nGouZaoXingShi == 2) {
    // px starts at the key's upper corner nearest the heel and then steps back towards the toe:
    // side slope, flat bottom, side slope.
    float px = -B1 + m_fChiCaoJuZhi + 2 * Hc * m_fM1 + m_fBc;
    x[k] = px, y[k++] = y4;
    px -= Hc * m_fM1, x[k] = px, y[k++] = y4 - Hc;
    px -= m_fBc, x[k] = px, y[k++] = y4 - Hc;
    px -= Hc * m_fM1, x[k] = px, y[k++] = y4;
  } else {
    // Without a key, the heel corner is repeated four times in place of the key's corners, which
    // keeps the toe at index 9 and the count at 13.
    for (int i = 0; i < 4; ++i) x[k] = t + B2, y[k++] = y4;
  }
  float y9 = -H;
  // The toe end is raised by the slope over the whole base width: width 3, tangent 0.1 and m_fH =
  // 5 give -4.7.
  if (m_nGouZaoXingShi == 1) y9 = Get_B_JiChu() * std::tan(m_fJiDiJiao * kPi / 180) - H;
  else if (m_nGouZaoXingShi == 2) y9 = Hc - H;
  x[k] = -B1, y[k++] = y9;
  x[k] = -B1, y[k++] = -Hs;
  x[k] = 0, y[k++] = -Hs;
  x[k] = 0, y[k++] = 0;
  m_fZhongX = x[4], m_fZhongY = y[4];
  m_fZhiX = x[9], m_fZhiY = y[9];
  return 13;
}

// Gives the depths of four check sections at the quarter points of the panel above the base, so 4
// m yields 1, 2, 3 and 4. The outline call also refreshes the stored toe and heel points.
int CDTQ_XuanBi_ZP::GetSection(float* depth) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  const float h = -y[2];
  depth[0] = h / 4, depth[1] = h / 2, depth[2] = 3 * h / 4, depth[3] = h;
  return 4;
}

// Weight per metre of wall, including the length m_fHk set into the base: (4 + 0.2) * 0.3 * 25 =
// 31.5.
int CDTQ_XuanBi_ZP::Get_MianBan_G(float& weight, float& xc, float& yc) const {
  const float h = m_fHs + m_fHk;
  weight = h * m_fT * m_fGamaHNT;
  xc = m_fT / 2, yc = -h / 2;
  return 1;
}

int CDTQ_XuanBi_ZP::Get_JiChu_G(float& weight, float& xc, float& yc) const {
  const float t = m_fT, Hs = m_fHs, Hk = m_fHk, B1 = m_fB1, B2 = m_fB2, H = m_fH, Hc = m_fHc;
  // The first six corners follow the top of the base and dip into the pocket that holds the panel.
  // Leaving the pocket out means this weight and Get_MianBan_G can be added without counting that
  // concrete twice.
  float x[16] = {-B1, 0, 0, t, t, t + B2}, y[16] = {-Hs, -Hs, -Hs - Hk, -Hs - Hk, -Hs, -Hs};
  int k = 6;
  if (m_nGouZaoXingShi == 0) {
    x[k] = t + B2, y[k++] = -H;
    x[k] = -B1, y[k++] = -H;
  } else if (m_nGouZaoXingShi == 1) {
    x[k] = t + B2, y[k++] = -H;
    x[k] = -B1, y[k++] = Get_B_JiChu() * std::tan(m_fJiDiJiao * kPi / 180) - H;
  } else {
    x[k] = t + B2, y[k++] = Hc - H;
    float px = -B1 + m_fChiCaoJuZhi + 2 * Hc * m_fM1 + m_fBc;
    x[k] = px, y[k++] = Hc - H;
    px -= Hc * m_fM1, x[k] = px, y[k++] = -H;
    px -= m_fBc, x[k] = px, y[k++] = -H;
    px -= Hc * m_fM1, x[k] = px, y[k++] = Hc - H;
    x[k] = -B1, y[k++] = Hc - H;
  }
  float a;
  Polygon(k, x, y, a, xc, yc);
  weight = a * m_fGamaHNT;
  return 1;
}

// Thickness left under the pocket at the panel's toe-side face; Get_H_QangZhong does the same at
// the heel-side face. With b = 0.4, m_fT = 0.3, m_fB2 = 1.7 and a slope of 0.1, they give 0.2 and
// 0.23.
float CDTQ_XuanBi_ZP::Get_H_QangZhi() const {
  const float b = m_fH - m_fHs - m_fHk;
  if (m_nGouZaoXingShi == 1) return b - (m_fT + m_fB2) * m_fJiDiPo;
  if (m_nGouZaoXingShi == 2) return b - m_fHc;
  return b;
}

float CDTQ_XuanBi_ZP::Get_H_QangZhong() const {
  const float b = m_fH - m_fHs - m_fHk;
  if (m_nGouZaoXingShi == 1) return b - m_fB2 * m_fJiDiPo;
  if (m_nGouZaoXingShi == 2) return b - m_fHc;
  return b;
}

// Weight of the soil above the heel from the top down to a depth, which is limited to the range
// from 0 to the slab's underside. Xc and yc receive the centroid for methods 0 and 1; for another
// method the result is 0 and they are left alone.
float CDTQ_XuanBi_ZP::Get_Wtu_Hi(float depth, float& xc, float& yc) const {
  const float Hq = m_nGouZaoXingShi == 2 ? m_fH - m_fHc : m_fH;
  const float d = std::fmin(std::fmax(depth, 0.0f), Hq);
  const float t = m_fT, B2 = m_fB2, g = m_fTianTu_Gama;
  float a = 0;
  // The soil is a triangle widening from the wall top to the heel end. For Hq = 5, B2 = 2, g = 18
  // and d = 2.5 the width is 1 and the weight 22.5; the full rectangle of method 1 would give 90.
  if (m_nTuYaLiFangFa == 0) {
    const float x[3] = {t, t + d * B2 / Hq, t}, y[3] = {0, -d, -d};
    Polygon(3, x, y, a, xc, yc);
    return g * d * d * B2 / (2 * Hq);
  }
  if (m_nTuYaLiFangFa == 1) {
    const float x[4] = {t, t + B2, t + B2, t}, y[4] = {0, 0, -d, -d};
    Polygon(4, x, y, a, xc, yc);
    return g * B2 * d;
  }
  return 0;
}


void CDTQ_XuanBi_ZP::WriteXuanBiBlock(Writer& w) {
  m_nChongJiNum = Clamp(m_nChongJiNum, 0, kMaxChongJi);
  w.Line("%d,%d,%d\n", m_nGuiFanYiJu, m_nTuYaLiFangFa, m_nGouZaoXingShi);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f\n", m_fH, m_fHs, m_fB1, m_fB2, m_fT, m_fBx, m_fJiDiJiao,
         m_fHc, m_fM1, m_fBc, m_fHk, m_fA1, m_fA2, m_fLanGanGao, m_fChiCaoJuZhi, m_fMaiShen, m_bZuHe1_CheLiang, m_fJiDiPo);
  w.Line("%f,%f\n", m_fGamaHNT, m_fZengDaXiShu);
  // The closing 2 and 1 are format marks for ReadXuanBiBlock: 2 announces the extra line with
  // m_fD_DiBan and m_fD_LeiBan, and 1 says the grade indexes need no shift. Change them only
  // together with the reader.
  w.Line("%d,%d,%d,%d,%d,%f,%f,%f,%d,2,1\n", m_nHNT_GB, m_nZongJin_GB, m_nGuJin, m_nHNT_GL, m_nZongJin_GL, m_fD_MianBan,
         m_fAs, m_fLieFengXianZhi, m_nBaoLiu);
  w.Line("%f,%f\n", m_fD_DiBan, m_fD_LeiBan);
  w.Line("%d\n", m_nChongJiNum);
  for (int i = 0; i < m_nChongJiNum; ++i) w.Line("%f,%f\n", m_fChongJiP[i], m_fChongJiH[i]);
  for (int c = 0; c < 4; ++c) m_ZuHe[c].SaveData(w);
  // A text height above 100 is stored divided by 1000, so 350 is written, and later read back, as
  // 0.35.
  w.Line("%f,%f\n", m_fTextH > 100 ? m_fTextH / 1000 : m_fTextH, m_fBaoLiu);
  m_Option.SaveData(w);
}

void CDTQ_XuanBi_ZP::ReadXuanBiBlock(Reader& r) {
  r.Scan("%d,%d,%d", &m_nGuiFanYiJu, &m_nTuYaLiFangFa, &m_nGouZaoXingShi);
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f", &m_fH, &m_fHs, &m_fB1, &m_fB2, &m_fT, &m_fBx,
         &m_fJiDiJiao, &m_fHc, &m_fM1, &m_fBc, &m_fHk, &m_fA1, &m_fA2, &m_fLanGanGao, &m_fChiCaoJuZhi, &m_fMaiShen,
         &m_bZuHe1_CheLiang, &m_fJiDiPo);
  r.Scan("%f,%f", &m_fGamaHNT, &m_fZengDaXiShu);
  // Both marks start at 0, so a line that ends before them is handled as the older layout.
  int v1 = 0, v2 = 0;
  r.Scan("%d,%d,%d,%d,%d,%f,%f,%f,%d,%d,%d", &m_nHNT_GB, &m_nZongJin_GB, &m_nGuJin, &m_nHNT_GL, &m_nZongJin_GL,
         &m_fD_MianBan, &m_fAs, &m_fLieFengXianZhi, &m_nBaoLiu, &v1, &v2);
  if (v1 == 2) r.Scan("%f,%f", &m_fD_DiBan, &m_fD_LeiBan);
  if (v2 == 0) m_nZongJin_GB += 1, m_nGuJin += 1, m_nZongJin_GL += 1;  // older lists lacked the first grade
  int n = m_nChongJiNum;
  r.Scan("%d", &n);
  if (n < 0) n = 0;
  m_nChongJiNum = n > kMaxChongJi ? kMaxChongJi : n;
  for (int i = 0; i < m_nChongJiNum; ++i) r.Scan("%f,%f", &m_fChongJiP[i], &m_fChongJiH[i]);
  // Surplus loads are skipped, or the combinations below would be read from the wrong lines.
  if (n > kMaxChongJi) r.Skip(n - kMaxChongJi);
  for (int c = 0; c < 4; ++c) m_ZuHe[c].LoadData(r);
  r.Scan("%f,%f", &m_fTextH, &m_fBaoLiu);
  m_Option.LoadData(r);
  // The shape selects branches throughout the geometry code, so a stored value outside 0 to 2 is
  // brought to the nearest end.
  m_nGouZaoXingShi = Clamp(m_nGouZaoXingShi, 0, 2);
}

void CDTQ_XuanBi_ZP::WriteOwn(Writer& w) { WriteXuanBiBlock(w); }
void CDTQ_XuanBi_ZP::ReadOwn(Reader& r) { ReadXuanBiBlock(r); }

int CDTQ_XuanBi_ZP::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  ReadXuanBiBlock(r);
  return r.Damaged() ? 0 : 1;
}

int CDTQ_XuanBi_ZP::SaveData(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  WriteXuanBiBlock(w);
  return w.Failed() ? 0 : 1;
}

// ---------------------------------------------------------------- counterfort

CDTQ_FuBi_ZP::CDTQ_FuBi_ZP() {
  m_nType = DTQ_FUBI_ZP;
  m_strTypeName = "装配式扶壁挡墙", m_strTypeTag = "zpfb";
  m_fHk = 0.25f;
  Fill_Added_Variant();
}

void CDTQ_FuBi_ZP::WriteOwn(Writer& w) {
  w.Line("%f,%f,%f,%f,%f\n", m_fHs2, m_fBz, m_fBd, m_fHz, m_fT1);
  w.Line("%f,%f,%f,%f,%d,%d,%d\n", m_fHanJiao, m_fHanFengQiangDu, m_fBetaF, m_fHanFengLiBi, m_nMianBanMoXing,
         m_nZhongBanMoXing, m_nZhongYaLiFangFa);
  WriteXuanBiBlock(w);
}

void CDTQ_FuBi_ZP::ReadOwn(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f", &m_fHs2, &m_fBz, &m_fBd, &m_fHz, &m_fT1);
  r.Scan("%f,%f,%f,%f,%d,%d,%d", &m_fHanJiao, &m_fHanFengQiangDu, &m_fBetaF, &m_fHanFengLiBi, &m_nMianBanMoXing,
         &m_nZhongBanMoXing, &m_nZhongYaLiFangFa);
  ReadXuanBiBlock(r);
}

int CDTQ_FuBi_ZP::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  r.Scan("%f,%f,%f,%f,%f", &m_fHs2, &m_fBz, &m_fBd, &m_fHz, &m_fT1);
  r.Scan("%f,%f,%f,%f,%d,%d,%d", &m_fHanJiao, &m_fHanFengQiangDu, &m_fBetaF, &m_fHanFengLiBi, &m_nMianBanMoXing,
         &m_nZhongBanMoXing, &m_nZhongYaLiFangFa);
  // The counterfort wall is a cantilever wall with ribs: the cantilever's lines follow its own.
  ReadXuanBiBlock(r);
  return r.Damaged() ? 0 : 1;
}

int CDTQ_FuBi_ZP::SaveData(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  w.Line("%f,%f,%f,%f,%f\n", m_fHs2, m_fBz, m_fBd, m_fHz, m_fT1);
  w.Line("%f,%f,%f,%f,%d,%d,%d\n", m_fHanJiao, m_fHanFengQiangDu, m_fBetaF, m_fHanFengLiBi, m_nMianBanMoXing,
         m_nZhongBanMoXing, m_nZhongYaLiFangFa);
  WriteXuanBiBlock(w);
  return w.Failed() ? 0 : 1;
}

// Corners of the rib as drawn, including the part that reaches m_fHk into the base. The last point
// runs up the panel's back to the wall top.
int CDTQ_FuBi_ZP::GetLeiBanJiaoDian(float* x, float* y) const {
  const float t = m_fT, Hs = m_fHs, Hk = m_fHk;
  const float px[6] = {t, t + m_fBd, t + m_fBz, t + m_fBz, t, t};
  const float py[6] = {m_fHs2 - Hs, m_fHs2 - Hs, m_fHz - Hk - Hs, -Hs - Hk, -Hs - Hk, 0};
  for (int i = 0; i < 6; ++i) x[i] = px[i], y[i] = py[i];
  return 6;
}

// The same rib cut off at the top of the base, for its weight, since the buried part lies inside
// the base.
int CDTQ_FuBi_ZP::GetLeiBanJiaoDian2(float* x, float* y) const {
  const float t = m_fT, Hs = m_fHs, Hk = m_fHk;
  x[0] = t, y[0] = m_fHs2 - Hs;
  x[1] = t + m_fBd, y[1] = m_fHs2 - Hs;
  if (m_fHz > Hk) {
    x[2] = t + m_fBz, y[2] = m_fHz - Hk - Hs;
    x[3] = t + m_fBz, y[3] = -Hs;
  } else {
    // The sloping edge meets the base before reaching full width, so the width there comes from
    // similar triangles. With m_fBd = 0.3, m_fBz = 1.5, m_fHs2 = 2.2, Hk = 0.3 and m_fHz = 0.1 it
    // is 0.3 + 1.2 * 2.2 / 2.4 = 1.4. Points 2 and 3 then coincide, which keeps the count at six.
    const float wdt = m_fBd + (m_fBz - m_fBd) * m_fHs2 / (m_fHs2 + Hk - m_fHz);
    x[2] = x[3] = t + wdt;
    y[2] = y[3] = -Hs;
  }
  x[4] = t, y[4] = -Hs;
  x[5] = t, y[5] = 0;
  return 6;
}

int CDTQ_FuBi_ZP::Get_LeiBan_G(float& weight, float& xc, float& yc, float& volume) const {
  float x[6], y[6];
  GetLeiBanJiaoDian2(x, y);
  float a;
  // Five corners only: the sixth is the line up the panel and encloses no rib.
  Polygon(5, x, y, a, xc, yc);
  // One rib serves a length m_fBx, so its volume is spread per metre of wall: area 2, thickness
  // 0.2 and length 2 give 0.2. A length of zero or less gives 0.
  volume = m_fBx > 0 ? a * m_fT1 / m_fBx : 0;
  weight = volume * m_fGamaHNT;
  return 1;
}
