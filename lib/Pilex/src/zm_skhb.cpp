// Locking collar and shaft lining of the pile hole as rings.
#include "pilex/zm_skhb.h"

#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "codebook/material.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "mfc/paths.h"
#include "pilex/capdesign_records.h"
#include "pilex/zm_jisuan_ban.h"
#include "zm_book.h"

using pilex::Book;
using pilex::BookColour;
using pilex::BookMargin;

// ---------------------------------------------------------------- ring model

CZM_Fem_Gong::CZM_Fem_Gong() : m_pEasy(std::make_unique<CFemDataEasy2D>()), m_pFem(std::make_unique<CFemEasyV2D>()) {}
CZM_Fem_Gong::~CZM_Fem_Gong() = default;

int CZM_Fem_Gong::Form_JsData(int part) {
  const CZM_SuoKouHuBi& r = *m_pData;
  m_nXingZhuang = r.m_nXingZhuang == 1 ? 1 : 0;
  const float t = part == 1 ? r.m_fB2 : r.m_fB1;
  m_fA = t, m_fI = t * t * t / 12, m_fIt = 0;
  m_nGouJian = m_nXingZhuang == 1 ? 2 : 1;
  if (m_nXingZhuang == 1)
    m_fHalf[0] = (t + r.m_fB) / 2, m_fHalf[1] = (t + r.m_fL) / 2;
  else
    m_fHalf[0] = m_fHalf[1] = (t + r.m_fD) / 2;
  m_nHNTDj = part == 1 ? r.m_PeiJin2.m_nHNTDj : r.m_PeiJin1.m_nHNTDj;
  m_fP = part == 1 ? r.m_fP2 : r.m_fP1;
  return 1;
}

CJsLineGouJian* CZM_Fem_Gong::Member(int id, int line) {
  Con_Prop c;
  get_rc_property(m_nHNTDj, &c);
  auto* g = new CJsLineGouJian;
  g->m_nID = id, g->m_nJsLineID = line, g->m_bVirtual = 0;
  g->m_fE = c.Ec * 1000, g->m_fG = g->m_fE / (2 * c.nu + 2);
  g->m_fA = m_fA, g->m_fIy = g->m_fIz = m_fI, g->m_fIt = m_fIt, g->m_fGama = 0, g->m_fFai = 0, g->m_fK = 0;
  auto* l = new CJsLineLoad;
  l->m_nID = 1, l->m_nGongKuangHao = 1, l->m_nType = 2, l->m_fP[1] = -m_fP;
  g->m_cLoad.push_back(l);
  m_pEasy->m_cLineGJ.push_back(g);
  return g;
}

int CZM_Fem_Gong::GenFemData_Fang() {
  CFemDataEasy2D& d = *m_pEasy;
  const double a = m_fHalf[0], c = m_fHalf[1];
  const double xy[3][2] = {{0, 0}, {0, a}, {c, a}};
  const double angle[3] = {90, 90, 0};
  const int ys[3][3] = {{2, 0, 2}, {0, 0, 0}, {2, 0, 2}};
  for (int i = 0; i < 3; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = xy[i][0], n->m_fy = xy[i][1], n->m_fAngle = angle[i];
    std::copy(ys[i], ys[i] + 3, n->m_eYS);
    d.m_cNode.push_back(n);
  }
  for (int i = 0; i < 2; ++i) {
    auto* l = new CJsLine;
    // Twenty elements a side: the line loads reach the members at their nodes, and two
    // elements a side would leave the corner moment several per cent off.
    l->m_nID = i + 1, l->m_nNodeID[0] = i + 1, l->m_nNodeID[1] = i + 2, l->m_fDivLen = (i == 0 ? a : c) / 20;
    l->m_cFixedDivPoint = {0, 0.5, 1.0};
    d.m_cLine.push_back(l);
    Member(i + 1, i + 1);
  }
  return 1;
}

int CZM_Fem_Gong::GenFemData_Yuan() {
  CFemDataEasy2D& d = *m_pEasy;
  const double R = m_fHalf[0];
  const double xy[2][2] = {{R, 0}, {0, R}};
  const int ys[2][3] = {{0, 2, 2}, {2, 0, 2}};
  for (int i = 0; i < 2; ++i) {
    auto* n = new CJsNode;
    n->m_nID = i + 1, n->m_fx = xy[i][0], n->m_fy = xy[i][1];
    std::copy(ys[i], ys[i] + 3, n->m_eYS);
    d.m_cNode.push_back(n);
  }
  auto* l = new CJsLine;
  l->m_nID = 1, l->m_nNodeID[0] = 1, l->m_nNodeID[1] = 2, l->m_bArc = 1, l->m_fxc = 0, l->m_fyc = 0;
  l->m_fDivLen = R / 20, l->m_cFixedDivPoint = {0, 0.5, 1.0};
  d.m_cLine.push_back(l);
  Member(1, 1);
  return 1;
}

int CZM_Fem_Gong::FemJiSuan() {
  m_pFem = std::make_unique<CFemEasyV2D>();
  m_pFem->m_pEasyData = m_pEasy.get();
  m_pFem->m_nLoadCaseNum = 1;
  if (!m_pFem->FillFemData()) return 0;
  m_pFem->Calculate();
  double factors[100] = {1.0, 1.0};
  m_pFem->Out_Disp(factors);
  return 1;
}

int CZM_Fem_Gong::JiSuan(int part) {
  if (!m_pData) return 0;
  Form_JsData(part);
  m_pEasy = std::make_unique<CFemDataEasy2D>();
  if (m_nXingZhuang == 1)
    GenFemData_Fang();
  else
    GenFemData_Yuan();
  return FemJiSuan();
}

float CZM_Fem_Gong::GetResult(int kind, float t, int member) const {
  if (member < 0 || member >= static_cast<int>(m_pEasy->m_cLineGJ.size())) return 0;
  const CJsLineGouJian* g = m_pEasy->m_cLineGJ[member];
  double r[3] = {};
  if (kind == 0) {
    g->GetMidWeiYi(r, nullptr, t, 1);
    return static_cast<float>(r[0]);
  }
  if (kind < 1 || kind > 3) return 0;
  g->GetMidNeiLi(r, t);
  return static_cast<float>(kind == 1 ? r[2] : kind == 2 ? r[1] : r[0]);
}

// ---------------------------------------------------------------- collar and lining

namespace {
const char* PartName(int part) { return part == 1 ? "护壁" : "锁口"; }
}  // namespace

int CZM_JiSuan_SKHB::Cal_M(int part, CRTF* rtf, float& Mmax, float& Vmax, float& Msupport, float& Mspan) {
  CZM_Fem_Gong g;
  g.m_pData = m_pData;
  Mmax = Vmax = Msupport = Mspan = 0;
  if (!g.JiSuan(part)) return 0;
  for (int member = 0; member < 2; ++member)
    for (int i = 0; i <= 20; ++i) {
      const float t = std::clamp(i / 20.0f, 0.000001f, 0.999999f);
      Mmax = std::max(Mmax, std::fabs(g.GetResult(3, t, member)));
      Vmax = std::max(Vmax, std::fabs(g.GetResult(2, t, member)));
    }
  Msupport = std::fabs(g.GetResult(3, 0.000001f, 1));
  // The inner bars take the span moment of the longer side too, not that of one side only.
  Mspan = std::max(std::fabs(g.GetResult(3, 0.999999f, 1)), std::fabs(g.GetResult(3, 0.000001f, 0)));
  Draw_Ring(part, g, rtf, m_pCanvas);
  Book(rtf, "\n        %s最大弯矩 = %.3fkN·m\n", PartName(part), Mmax);
  return 1;
}

int CZM_JiSuan_SKHB::Draw_Ring(int part, const CZM_Fem_Gong& g, CRTF* rtf, CBase_SGT* c) {
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  d->New_MemDxf();
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->Write_Tables();
  d->SetCurStyle("HZ");
  const std::string name = std::string(PartName(part));
  if (g.m_nXingZhuang == 1) {
    // The centre line 5000 wide; the moment drawn across each side, mirrored over the quarter.
    const float W = 5000, Hh = 5000 * g.m_fHalf[0] / std::max(g.m_fHalf[1], 0.001f);
    d->SetCurColor(7);
    d->Draw_Rect_LB(W, Hh, 0, 0);
    float Mref = 0.001f;
    for (int member = 0; member < 2; ++member)
      for (float t : {0.000001f, 0.999999f}) Mref = std::max(Mref, std::fabs(g.GetResult(3, t, member)));
    const float k = std::min(W, Hh) / 4 / Mref;
    d->SetCurColor(2);
    for (int i = 0; i < 20; ++i) {
      const float t0 = std::max(i / 20.0f, 0.000001f), t1 = std::min((i + 1) / 20.0f, 0.999999f);
      // Member 1 along the top side from the corner to mid-span, member 0 down the side.
      const float m0 = g.GetResult(3, t0, 1) * k, m1 = g.GetResult(3, t1, 1) * k;
      const float xa = t0 * W / 2, xb = t1 * W / 2;
      d->Draw_Line(xa, Hh + m0, xb, Hh + m1), d->Draw_Line(W - xa, Hh + m0, W - xb, Hh + m1);
      const float s0 = g.GetResult(3, 1 - t0, 0) * k, s1 = g.GetResult(3, 1 - t1, 0) * k;
      const float ya = Hh - t0 * Hh / 2, yb = Hh - t1 * Hh / 2;
      d->Draw_Line(-s0, ya, -s1, yb), d->Draw_Line(-s0, Hh - ya, -s1, Hh - yb);
    }
    d->SetCurColor(3);
    d->Draw_Text(0, Hh + 1500, 200, 0, (name + "弯矩图(单位kN*m)").c_str());
  } else {
    d->SetCurColor(7);
    d->Draw_Circle(0, 0, 1000);
    d->SetCurColor(4);
    d->Draw_Circle(0, 0, 1200);
    d->SetCurColor(3);
    CString t;
    t.Format("%s轴力图(单位kN) N=%.3f", name.c_str(), std::fabs(g.GetResult(1, 0.5f, 0)));
    d->Draw_Text(-1200, 1500, 200, 0, t.GetString());
  }
  const std::string stem = m_strName.IsEmpty() ? std::string("&SKHB") : std::string(m_strName.GetString()) + "_SKHB";
  if (c) c->InsertDxf(d.get(), c->GetFRect().right + 1000, 0, 0, 1, 1);
  // Without a work folder the figure would land in whatever folder the process
  // happens to run in: it is not written, and the book says so.
  if (G_strWorkPath.IsEmpty()) {
    tell_error1(101, "没有指定工作路径，%s图形文件未写出", name.c_str());
    if (rtf) rtf->InsertText("(没有指定工作路径，%s图形未写出)\n", name.c_str());
    return 1;
  }
  const CString path = paths::Join(G_strWorkPath.GetString(), (stem + (part == 1 ? "_2.dxf" : "_1.dxf")).c_str());
  d->Write_MemDxf_To_File(path.GetString());
  const CFRect r = d->GetFRect();
  const float w = std::max(r.right - r.left, 1.0f);
  if (rtf) rtf->InsertDXF(path.GetString(), 100, 100 * (r.bottom - r.top) / w);
  return 1;
}

int CZM_JiSuan_SKHB::Cal_Yuan(int part, CRTF* rtf, float& N) {
  CZM_Fem_Gong g;
  g.m_pData = m_pData;
  N = 0;
  if (!g.JiSuan(part)) return 0;
  N = std::fabs(g.GetResult(1, 0.5f, 0));
  Draw_Ring(part, g, rtf, m_pCanvas);
  Book(rtf, "\n        %s最大弯矩 = 0.0kN·m\n", PartName(part));
  Book(rtf, "\n        %s最大剪力 = 0.0kN\n", PartName(part));
  Book(rtf, "\n        %s最大轴力 = %.3fkN\n", PartName(part), N);
  return 1;
}

int CZM_JiSuan_SKHB::Cal_As(int part, CRTF*, float M, float V, float& As) {
  const CPeiJinCS& p = part == 1 ? m_pData->m_PeiJin2 : m_pData->m_PeiJin1;
  const float t = part == 1 ? m_pData->m_fB2 : m_pData->m_fB1;
  PJ_BEAM beam;
  const int cover = static_cast<int>(p.m_fBaoHuCeng);
  beam.Ini(p.m_nHNTDj, p.m_nZhuJinDj, p.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  beam.set_value(std::fabs(M) * 1e6f, std::fabs(V) * 1000, 0, 1000, t * 1000, 1, 1.2f, 0, 2, 1.0f);
  beam.Bent_DJ();
  As = beam.m_fAs;
  return beam.m_bMsg[0] ? 0 : 1;
}

int CZM_JiSuan_SKHB::Cal_SKHB(CRTF* rtf, CBase_SGT* canvas) {
  m_pCanvas = canvas;
  CZM_SuoKouHuBi& r = *m_pData;
  const std::string rule(72, '-');
  const bool rect = r.m_nXingZhuang == 1;
  const int parts = r.m_nHuBi == 1 ? 2 : 1;
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "内力计算\n\n");
  for (int k = 0; k < 2; ++k) m_fMmax[k] = m_fVmax[k] = m_fN[k] = m_fMsupport[k] = m_fMspan[k] = 0;
  for (int k = 0; k < parts; ++k) {
    Book(rtf, k == 0 ? "锁口计算\n" : "\n护壁计算\n");
    if (rect)
      Cal_M(k, rtf, m_fMmax[k], m_fVmax[k], m_fMsupport[k], m_fMspan[k]);
    else
      Cal_Yuan(k, rtf, m_fN[k]);
  }
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "混凝土抗剪计算\n");
  for (int k = 0; k < parts; ++k) {
    const CPeiJinCS& p = k == 1 ? r.m_PeiJin2 : r.m_PeiJin1;
    const float t = k == 1 ? r.m_fB2 : r.m_fB1, ks = k == 1 ? r.m_fXiShu2 : r.m_fXiShu1;
    const float V = m_fVmax[k] * ks, ft = CZM_JiSuan_Ban::Get_ft(p.m_nHNTDj), h0 = t * 1000 - p.m_fBaoHuCeng;
    const float Vc = 0.7f * ft * 1000 * h0;
    Book(rtf, k == 0 ? "[锁口]\n" : "[护壁]\n");
    BookMargin(rtf, 6);
    Book(rtf, k == 0 ? "锁口厚度：h = %.3f (m)\n" : "护壁厚度：h = %.3f (m)\n", t);
    Book(rtf, "剪力最大值：V`max~ = %.3f (kN)\n", m_fVmax[k]);
    Book(rtf, k == 0 ? "锁口作用综合分项系数：k`s~ = %.3f\n" : "护壁作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "剪力设计值：V = %.3f (kN)\n", V);
    m_bShearOK[k] = Vc / 1000 >= V;
    if (m_bShearOK[k]) {
      Book(rtf, "V <= 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, 1000.0f, h0, Vc, Vc / 1000);
      BookColour(rtf, 2);
      Book(rtf, "混凝土抗剪满足要求\n");
    } else {
      Book(rtf, "V > 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, 1000.0f, h0, Vc, Vc / 1000);
      BookColour(rtf, 6);
      Book(rtf, "混凝土抗剪不满足要求\n");
    }
    BookColour(rtf, 0);
    // The ring force of a round ring (p R) is carried by the concrete in compression.
    if (!rect) {
      Con_Prop c;
      get_rc_property(p.m_nHNTDj, &c);
      const float N = m_fN[k] * ks, Nc = c.fc * 1000 * t;
      m_bAxialOK[k] = N <= Nc;
      Book(rtf, "环向轴力设计值：N = %.3f (kN)  N`c~ = f`c~bh = %.3f (kN)\n", N, Nc);
      BookColour(rtf, m_bAxialOK[k] ? 2 : 6);
      Book(rtf, m_bAxialOK[k] ? "环向受压满足要求\n" : "环向受压不满足要求\n");
      BookColour(rtf, 0);
    }
    BookMargin(rtf, 0);
  }
  Book(rtf, "\n%s\n", rule.c_str());
  Book(rtf, "配筋计算\n\n");
  float As[4] = {};
  for (int k = 0; k < parts; ++k) {
    const float ks = k == 1 ? r.m_fXiShu2 : r.m_fXiShu1;
    const float k1 = r.m_fMXiShu[2 * k], k2 = r.m_fMXiShu[2 * k + 1];
    const float t = k == 1 ? r.m_fB2 : r.m_fB1;
    Book(rtf, k == 0 ? "  [锁口配筋]\n" : "\n  [护壁配筋]\n");
    Book(rtf, "  取单位宽度(b=1000mm)计算\n\n");
    BookMargin(rtf, 6);
    Book(rtf, k == 0 ? "锁口截面厚度 h = %.0f(mm)\n" : "护壁截面厚度 h = %.0f(mm)\n", t * 1000);
    Book(rtf, "  支座弯矩最大值：M`max1~ = %.3f (kN·m)\n", m_fMsupport[k]);
    Book(rtf, "  跨中弯矩最大值：M`max2~ = %.3f (kN·m)\n", m_fMspan[k]);
    Book(rtf, k == 0 ? "锁口作用综合分项系数：k`s~ = %.3f\n" : "护壁综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "  外侧弯矩调整系数：k`1~ = %.3f\n", k1);
    Book(rtf, "  外侧弯矩设计值：M = k`s~k`1~M`max1~ = %.3f (kN·m)\n", ks * k1 * m_fMsupport[k]);
    Book(rtf, "  内侧弯矩调整系数：k`2~ = %.3f\n", k2);
    Book(rtf, "  内侧弯矩设计值：M = k`s~k`2~M`max2~ = %.3f (kN·m)\n\n", ks * k2 * m_fMspan[k]);
    for (int side = 0; side < 2; ++side) {
      const float M = ks * (side == 0 ? k1 * m_fMsupport[k] : k2 * m_fMspan[k]);
      float a = 0;
      const int ok = Cal_As(k, rtf, M, m_fVmax[k], a);
      As[2 * k + side] = a;
      BookMargin(rtf, 6);
      if (ok) {
        Book(rtf, side == 0 ? "外侧钢筋计算面积：As1 = %.0f (mm^2~)\n" : "内侧钢筋计算面积：As2 = %.0f (mm^2~)\n", a);
      } else {
        BookColour(rtf, 6);
        Book(rtf, side == 0 ? "外侧配筋失败！请加大截面尺或提高混凝土强度等级\n"
                            : "内侧配筋失败！请加大截面尺或提高混凝土强度等级\n");
        BookColour(rtf, 0);
      }
      BookMargin(rtf, 0);
    }
  }
  std::copy(As, As + 4, r.m_fAs);
  return 1;
}
