/*
 * Keeps a wedge's input, moves it to and from a text file, and turns it into corner points for a
 * line sketch in space. The geometry starts from plane orientations: pairs of planes give edge
 * directions, and lines along these are intersected, beginning at the toe in the origin. The draw
 * methods recompute the corners on each call, so nothing needs refreshing after an edit. Saving
 * and loading must keep the same line order, because values are found by position.
 */
#include "wedge_item.h"

#include <cmath>

#include "drawkit3d/dxf_3d.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/textfile.h"
#include "stereodatakit/vector_calc.h"

namespace {
constexpr int kLine = 290;
constexpr float kZero = 1e-6f;
using VC = CVectorCalculation;

SVector Normal(const SMian3D& p) { return VC::Get_Face_Normal_Vector(p); }
SVector Cross(const SXian3D& p, const SXian3D& q) { return VC::Get_Face_InterSection_Vector(p, q); }

// A zero length or component is replaced by 1e-6 after a warning, so that a
// degenerate sketch is still drawn.
void NonZero(float& v, const char* warning) {
  if (std::fabs(v) < kZero) {
    tell_error(1, warning);
    v = kZero;
  }
}
}  // namespace

CRockWedgeItem::CRockWedgeItem() {
  m_Face = SMian3D(60, 180);
  m_Top = SMian3D(10, 180);
  m_CrackPlane = SMian3D(70, 165);
  m_PlaneA = SMian3D(45, 115, 50, 20);
  m_PlaneB = SMian3D(45, 245, 30, 10);
  m_Anchor = SXian3D(30, 355);
  m_Load = SXian3D(30, 355);
  m_Quake = SXian3D(30, 185);
}

// Both results name the same DXF and RTF, so sketch and calculation share one pair of files.
// Clearing first keeps a second call from adding the two entries again.
int CRockWedgeItem::SetFileName(CString name) {
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_KZ_WG_JT.DXF", name + "_KZ_WG_JT.RTF");
  AddResult("计算结果", name + "_KZ_WG_JT.DXF", name + "_KZ_WG_JT.RTF");
  return 1;
}

// ------------------------------------------------------------------ file

int CRockWedgeItem::SaveData(char* path) {
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kWedgeTag);
  // The literal 1 is the water switch that LoadData reads just before the factor; with 1 there,
  // the factor is taken as saved.
  fprintf_exact(fp, "%d,%d,%d,%f,%d,%d,1,%f\n", m_nTarget, m_bCrack, m_bCrackWater, m_fRequiredFS, m_bOverhang,
                m_bShowAux, m_fWaterFactor);
  bool ok = true;
  for (const SMian3D* p : {&m_Face, &m_Top, &m_CrackPlane, &m_PlaneA, &m_PlaneB}) ok &= p->Save(fp) == 1;
  for (const SXian3D* l : {&m_Anchor, &m_Load, &m_Quake}) ok &= l->Save(fp) == 1;
  fprintf_exact(fp, "%f,%f\n", m_fH, m_fL);
  fprintf_exact(fp, "%f,%f\n", m_fT, m_fE);
  fprintf_exact(fp, "%f,%f\n", m_fReserved, m_fGamma);
  fprintf_exact(fp, "%f,%f,%f,%d\n", m_fKh, m_fCz, m_fCi, m_bQuake);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // Buffered text may reach the disk only at fclose, so a full disk can show up first here and has
  // to count as a failed save.
  ok &= std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CRockWedgeItem::LoadData(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Reads into a copy that replaces the item only after the whole load has succeeded; a wrong tag
  // or a broken record leaves the current data as it was.
  CRockWedgeItem read(*this);
  if (!read.CheckBiaoShi(fp, kWedgeTag)) {
    std::fclose(fp);
    --JS_OpenFileNum;
    return 0;
  }
  char buf[kLine];
  // A short numeric line leaves the fields it does not hold as they were.
  auto line = [&](const char* fmt, auto*... v) {
    if (fgets_skip_comment(buf, kLine, fp)) vsscanf(buf, fmt, v...);
  };
  // Both values are set before the read, so a line that ends early counts as water on with the
  // present factor. A stored switch of 0 gives factor 1.
  int hasWater = 1;
  float water = read.m_fWaterFactor;
  line("%d,%d,%d,%f,%d,%d,%d,%f", &read.m_nTarget, &read.m_bCrack, &read.m_bCrackWater, &read.m_fRequiredFS,
       &read.m_bOverhang, &read.m_bShowAux, &hasWater, &water);
  read.m_fWaterFactor = hasWater == 0 ? 1.0f : water;
  // The records are read whole or not at all: a record out of step would shift
  // every later line into the wrong fields.
  bool ok = true;
  for (SMian3D* p : {&read.m_Face, &read.m_Top, &read.m_CrackPlane, &read.m_PlaneA, &read.m_PlaneB})
    ok = ok && p->Load(fp) == 1;
  for (SXian3D* l : {&read.m_Anchor, &read.m_Load, &read.m_Quake}) ok = ok && l->Load(fp) == 1;
  if (ok) {
    line("%f,%f", &read.m_fH, &read.m_fL);
    line("%f,%f", &read.m_fT, &read.m_fE);
    line("%f,%f", &read.m_fReserved, &read.m_fGamma);
    line("%f,%f,%f,%d", &read.m_fKh, &read.m_fCz, &read.m_fCi, &read.m_bQuake);
    ok = read.CJsBaseData::LoadData(fp) != 0;
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  if (!ok) {
    tell_error(201, "三维楔形体数据文件不完整或已损坏，数据未读入 !");
    return 0;
  }
  read.SetFileName_(path);
  *this = read;
  return 1;
}

// ------------------------------------------------------------------ geometry

int CRockWedgeItem::GetWedgePoints(SPoint3D* P) const {
  // Fills P[0] to P[6], so the caller's array needs at least seven places. The block itself is
  // P[0] to P[3]; P[4] to P[6] are the crack triangle, computed even when m_bCrack is off.
  const float H = m_fH, L = m_fL;
  P[0] = SPoint3D(0, 0, 0);
  SVector dAF = Cross(m_PlaneA, m_Face);
  NonZero(dAF.z, "警告：坡面和A面的交线的竖向分量 = 0！");
  // Stretches the edge between plane A and the face until its height is H: direction (0.3, 0.4,
  // 0.5) with H = 10 gives (6, 8, 10).
  P[1] = SPoint3D(dAF.x * H / dAF.z, dAF.y * H / dAF.z, H);
  const SVector dAT = Cross(m_PlaneA, m_Top), dAB = Cross(m_PlaneA, m_PlaneB);
  VC::Get_Line_InterSection(P[1], dAT, P[0], dAB, P[2]);
  const SVector dTF = Cross(m_Top, m_Face), dBF = Cross(m_PlaneB, m_Face);
  VC::Get_Line_InterSection(P[1], dTF, P[0], dBF, P[3]);
  float len = dAT.mod();
  NonZero(len, "警告：面A和坡顶面的交线的矢量的长度 = 0！");
  P[4] = P[1] + dAT * (L / len);
  const SVector dAC = Cross(m_PlaneA, m_CrackPlane);
  VC::Get_Line_InterSection(P[4], dAC, P[0], dAB, P[5]);
  const SVector dTC = Cross(m_Top, m_CrackPlane), dBC = Cross(m_PlaneB, m_CrackPlane);
  VC::Get_Line_InterSection(P[4], dTC, P[5], dBC, P[6]);
  return 1;
}

// Length of the edge between plane A and the top, from P[1] to P[2]. The crack starts at distance
// L along this same edge, so CheckCrackDistance refuses an L beyond it.
float CRockWedgeItem::GetCrackLimit() const {
  const float H = m_fH;
  const SPoint3D P0(0, 0, 0);
  SVector dAF = Cross(m_PlaneA, m_Face);
  NonZero(dAF.z, "警告：坡面和A面的交线的竖向分量=0！");
  const SPoint3D P1(dAF.x * H / dAF.z, dAF.y * H / dAF.z, H);
  SPoint3D P2 = P1;
  VC::Get_Line_InterSection(P1, Cross(m_PlaneA, m_Top), P0, Cross(m_PlaneA, m_PlaneB), P2);
  return VC::Get_LineSection_Length(P1, P2);
}

// Fills Q[0] to Q[7]: the first four are a horizontal rectangle at the toe, Q[4] and Q[5] the ends
// of the crest line, Q[6] and Q[7] the far corners of the top. Sizes follow 1.5 times the crack
// limit, so a limit of 20 m reaches 30 m to each side.
int CRockWedgeItem::GetAuxiliaryPoints(SPoint3D* Q) const {
  const float s = 1.5f * GetCrackLimit();
  SPoint3D P[10];
  GetWedgePoints(P);
  const float eta = m_bOverhang ? -1.0f : 1.0f;
  const SMian3D floor(0, 0);
  const SVector dFH = Cross(m_Face, floor);
  const SVector hFH = VC::MultipleVector(dFH, SVector(0, 0, eta));
  float len = dFH.mod();
  NonZero(len, "警告：坡面和底面的交线的矢量的长度 = 0。");
  float k = s / len;
  Q[3] = -dFH * k;
  Q[2] = dFH * k;
  len = hFH.mod();
  if (len < kZero) {
    tell_error(1, "警告：vy的矢量长度 = 0！");
    k = s / kZero;
  } else {
    k = s / len;
  }
  Q[0] = Q[3] + hFH * k;
  Q[1] = Q[2] + hFH * k;
  const SVector dFT = Cross(m_Face, m_Top), nF = Normal(m_Face);
  const SVector uF = VC::MultipleVector(dFT, nF);
  // C is where a line up the face from the toe, square to the crest, meets the crest; the top
  // rectangle is centred on it.
  SPoint3D C = P[1];
  VC::Get_Line_InterSection(P[1], dFT, P[0], uF, C);
  len = dFT.mod();
  NonZero(len, "警告：坡面和坡顶面的交线的矢量的长度 = 0。");
  k = s / len;
  Q[4] = C - dFT * k;
  Q[5] = C + dFT * k;
  const SVector hT = VC::MultipleVector(dFT, Normal(m_Top));
  len = hT.mod();
  if (len < kZero) {
    tell_error(1, "警告：vy的矢量长度 = 0！");
    k = s / kZero;
  } else {
    k = s / len;
  }
  if (m_bOverhang) k = -k;
  Q[6] = Q[5] - hT * k;
  Q[7] = Q[4] - hT * k;
  return 1;
}

namespace {
// A pen with a current point in space. The corners go into the drawing as they
// are, in metres, so that a point read off the sketch is the wedge's own.
struct Pen3D {
  CDXF_3D* dxf;
  SPoint3D at;
  void MoveTo(const SPoint3D& p) { at = p; }
  void LineTo(const SPoint3D& p) {
    const float a[3] = {at.x, at.y, at.z}, b[3] = {p.x, p.y, p.z};
    dxf->Draw_Line(a, b);
    at = p;
  }
};
}  // namespace

int CRockWedgeItem::Draw(CDXF_3D* dxf) const {
  dxf->Push_ENV();
  dxf->SetCurStyle("HZ");
  DrawWedge(dxf);
  if (m_bShowAux) DrawAuxiliaryPlanes(dxf);
  dxf->Pop_ENV();
  return 1;
}

int CRockWedgeItem::DrawWedge(CDXF_3D* dxf) const {
  SPoint3D P[10];
  GetWedgePoints(P);
  dxf->Push_ENV();
  dxf->SetCurStyle("HZ");
  Pen3D pen{dxf, P[0]};
  dxf->SetCurColor("3");
  pen.MoveTo(P[0]);
  pen.LineTo(P[1]);
  pen.LineTo(P[2]);
  // Colour 8 sets off P[2]-P[0], the line where A and B meet; the other five edges of the
  // four-cornered block use colour 3.
  dxf->SetCurColor("8");
  pen.LineTo(P[0]);
  dxf->SetCurColor("3");
  pen.LineTo(P[3]);
  pen.LineTo(P[2]);
  pen.MoveTo(P[1]);
  pen.LineTo(P[3]);
  if (m_bCrack) {
    dxf->SetCurColor("8");
    pen.MoveTo(P[4]);
    pen.LineTo(P[5]);
    pen.LineTo(P[6]);
    dxf->SetCurColor("3");
    pen.LineTo(P[4]);
  }
  dxf->Pop_ENV();
  return 1;
}

int CRockWedgeItem::DrawAuxiliaryPlanes(CDXF_3D* dxf) const {
  SPoint3D P[10], Q[10];
  GetWedgePoints(P);
  GetAuxiliaryPoints(Q);
  dxf->Push_ENV();
  dxf->SetCurStyle("HZ");
  dxf->SetCurColor("7");
  Pen3D pen{dxf, Q[0]};
  pen.MoveTo(Q[0]);
  // The outline closes at Q[0]. The strokes after it leave the crest open between P[1] and P[3],
  // since DrawWedge draws that piece.
  for (int k : {1, 2, 5, 6, 7, 4, 3, 0}) pen.LineTo(Q[k]);
  pen.MoveTo(Q[2]);
  pen.LineTo(Q[3]);
  pen.MoveTo(Q[4]);
  pen.LineTo(P[1]);
  pen.MoveTo(P[3]);
  pen.LineTo(Q[5]);
  dxf->Pop_ENV();
  return 1;
}
