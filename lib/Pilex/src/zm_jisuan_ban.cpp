// Check of the plates between the piles.
#include "pilex/zm_jisuan_ban.h"

#include <algorithm>
#include <cmath>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/numerics.h"
#include "pilex/capdesign.h"
#include "pilex/khz_jisuan.h"
#include "zm_book.h"

using pilex::Book;
using pilex::BookColour;
using pilex::BookMargin;

namespace {
constexpr float kBandEnd = 0.0004f;  // the plates end this far above the fixing point
}

CZM_JiSuan_Ban::CZM_JiSuan_Ban()
    : m_pTYL(std::make_unique<CZM_JiSuan_TYL>()), m_pHuaPo(std::make_unique<CZM_JiSuan_HuaPo>()) {}
CZM_JiSuan_Ban::~CZM_JiSuan_Ban() = default;

float CZM_JiSuan_Ban::Get_ft(int grade) {
  static const float ft[14] = {0.91f, 1.10f, 1.27f, 1.43f, 1.57f, 1.71f, 1.80f,
                               1.89f, 1.96f, 2.04f, 2.09f, 2.14f, 2.18f, 2.22f};
  return ft[std::clamp(grade / 5 - 3, 0, 13)];
}

// ---------------------------------------------------------------- arched plate

int CZM_JiSuan_Ban::Cal_HuBan(int model, float l, float h, float q, float t, float& M, float& V, float& N, float& f,
                              float& A1, float& k, float& H, float& angleM, float& angleV) {
  const double L = l, hh = h, Q = q;
  if (model == 0) M = static_cast<float>(Q * L * L / 8);
  if (!(h > 0)) {
    M = 0;
    return 0;
  }
  const double r = (hh * hh + L * L / 4) / (2 * hh);
  if (r + 0.000001 < hh) {
    M = static_cast<float>(r);
    return 0;
  }
  const double pi2 = 1.57079632679489662;
  const double a0 = r - hh > 1e-12 ? std::atan((L / 2) / (r - hh)) : pi2;
  const double ts = pi2 - a0, dt = a0 / 1000;
  auto x_at = [&](double th) { return r * std::cos(ts) - r * std::cos(th); };
  double Vm = 0, Nm = 0, Mm = 0, thV = ts, thM = ts;
  if (model == 0) {
    for (int i = 0;; ++i) {
      const double th = ts + i * dt;
      if (th >= pi2) break;
      const double Vb = Q * L / 2 - Q * x_at(th);
      if (std::fabs(Vb * std::sin(th)) > Vm) Vm = std::fabs(Vb * std::sin(th)), thV = th;
      Nm = std::max(Nm, std::fabs(Vb * std::cos(th)));
    }
    V = static_cast<float>(Vm), N = static_cast<float>(Nm);
    angleM = angleV = static_cast<float>(thV);
    return 1;
  }
  // Circular two-hinged arch under a load uniform on its chord, with the thrust
  // reduced by the shortening of the arch axis.
  const double F = hh / L, S = 4 * F, D = 1 - 4 * F * F, C = 1 + 4 * F * F;
  const double phi0 = std::asin(S / C);
  const double Den = phi0 * (S * S + 3 * D * D) - 3 * S * D;
  const double X = phi0 + S * D / (C * C);
  const double G = X * S * S * S * S / (4 * Den);
  const double i2 = (t / 1000.0) * (t / 1000.0) / 12;
  const double K = 1 / (1 + G * i2 / (hh * hh));
  const double A = (phi0 * D * (D * D - S * S) + S * (4 * S * S / 3 - D * D)) / (16 * Den);
  const double Hx = A * K * Q * L * L / hh;
  for (int i = 0;; ++i) {
    const double th = ts + i * dt;
    if (th > pi2 + 1e-12) break;
    const double x = x_at(th), y = r * std::sin(th) - r * std::sin(ts);
    const double Vb = Q * L / 2 - Q * x;
    const double Mt = Q * x * x / 2 + Hx * y - (Q * L / 2) * x;
    const double Nt = Vb * std::cos(th) + Hx * std::sin(th);
    const double Vt = Vb * std::sin(th) - Hx * std::cos(th);
    if (std::fabs(Mt) > Mm) Mm = std::fabs(Mt), thM = th;
    if (std::fabs(Vt) > Vm) Vm = std::fabs(Vt), thV = th;
    Nm = std::max(Nm, std::fabs(Nt));
  }
  m_fTuiLi = static_cast<float>(Hx);
  M = static_cast<float>(Mm), V = static_cast<float>(Vm), N = static_cast<float>(Nm);
  angleM = static_cast<float>(thM), angleV = static_cast<float>(thV);
  f = static_cast<float>(F), A1 = static_cast<float>(A), k = static_cast<float>(K), H = static_cast<float>(Hx);
  return 1;
}

// ---------------------------------------------------------------- loads

int CZM_JiSuan_Ban::Get_HeZai(float z1, float z2, int n, const float* depth, const float* above, const float* below,
                              float& q) const {
  n = std::clamp(n, 0, CTYL_Res::kMax);
  q = 0;
  if (n < 1) return 1;
  auto v = [&](float z) {
    return std::max(liner_inter_2_left(n, depth, above, below, z), liner_inter_2_right(n, depth, above, below, z));
  };
  q = std::max({0.0f, v(z1), v(z2)});
  for (int i = 0; i < n; ++i) {
    if (depth[i] < z1) continue;
    if (depth[i] > z2) break;
    q = std::max(q, v(depth[i]));
  }
  return 1;
}

// ---------------------------------------------------------------- the check

int CZM_JiSuan_Ban::Cal_Ban(CRTF* rtf) {
  CCapdesignData& d = *m_pData;
  Book(rtf, "桩间板验算\n");
  Book(rtf, "计算项目： %s\n", d.m_strName.GetString());
  Book(rtf, "%s\n", std::string(72, '-').c_str());
  Book(rtf, "原始条件:\n\n");
  std::fill(std::begin(m_fAs), std::end(m_fAs), 0.0f);
  std::fill(std::begin(m_bBuGou), std::end(m_bBuGou), false);
  m_bFailed = false;
  // Tyl, thrust, water of the ordinary and of the seismic row.
  float fac[2][3] = {{1, 1, 1}, {1, 1, 1}};
  const int rows = (d.m_nDiQu == 0 || d.m_nDiQu == 1) ? 1 : 2;
  for (int row = 0; row < rows; ++row)
    for (int e = 1; e < pilex::kHeZaiKinds; ++e) {
      const CLoadOne& L = d.m_HeZaiZuHe.m_Load[CZM_HeZaiZuHe::kBan][row][e];
      const float v = L.m_bCanYu ? L.m_fTiaoZheng : 0.0f;
      if (L.m_nKind == 4) fac[row][0] = v;
      if (L.m_nKind == 5) fac[row][1] = v;
      if (L.m_nKind == 9) fac[row][2] = v;
    }
  static const char* const kNames2[2] = {"滑坡推力", "土压力"};
  static const char* const kNames4[4] = {"滑坡推力(一般)", "土压力(一般)", "滑坡推力(地震)", "土压力(地震)"};
  const int cases = rows == 1 ? 2 : 4;
  std::unique_ptr<CBase_SGT> drawing(NewMemDxf());
  drawing->New_MemDxf();
  drawing->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  drawing->Write_Tables();
  const float H1 = d.m_Zhuang.m_fL1;
  for (int c = 0; c < cases; ++c) {
    const bool thrust = c % 2 == 0;
    const int seismic = c >= 2 ? 1 : 0;
    Book(rtf, "%s\n", std::string(69, '=').c_str());
    Book(rtf, "第 %d 种情况:  %s\n", c + 1, cases == 2 ? kNames2[c] : kNames4[c]);
    auto ban = std::make_unique<CZM_Ban>(d.m_Ban);
    const CTYL_Res* res = nullptr;
    if (thrust) {
      Book(rtf, "  [板后剩余下滑力]\n");
      m_pHuaPo->m_pData = &d;
      m_pHuaPo->Cal_HuPoTuiLi(rtf, seismic);
      res = &m_pHuaPo->m_ResZhuangHou;
    } else {
      Book(rtf, "  [板后土压力]\n");
      m_pTYL->m_pData = &d;
      m_pTYL->Cal_TYL_ZH(rtf, seismic);
      res = &m_pTYL->m_ResZH;
    }
    m_Res = *res;
    const float load = fac[seismic][thrust ? 1 : 0], water = fac[seismic][2];
    for (int i = 0; i < m_Res.n; ++i) m_Res.fQ1[i] *= load, m_Res.fQ2[i] *= load;
    if (std::fabs(water) > 0.00001f && (d.m_nDiQu == 1 || d.m_nDiQu == 3))
      VAV_AddWater_JiSuanNeiLi(H1, thrust ? H1 - d.m_fHuaXianY0 : 0.0f, d.m_fShuiXianY0, d.m_fShuiWeiQian, m_Res.fh,
                               m_Res.n, m_Res.fQ1, m_Res.fQ2, water, 1);
    d.OutJSS_SYL(rtf);
    std::unique_ptr<CBase_SGT> sheet(NewMemDxf(drawing.get()));
    sheet->SetCurStyle("HZ");
    if (!Cal_Ban_One(ban.get(), c, rtf, sheet.get())) m_bFailed = true;
    static const char* const kTitle2[2] = {"剩余下滑力作用", "土压力作用"};
    static const char* const kTitle4[4] = {"剩余下滑力(一般)作用", "土压力(一般)作用", "剩余下滑力(地震)作用", "土压力(地震)作用"};
    sheet->Draw_Text(1000, 2000, 200, 0, cases == 2 ? kTitle2[c] : kTitle4[c]);
    // The cases stack downwards (the rectangle's top is its least y).
    drawing->InsertDxf(sheet.get(), 0, c == 0 ? 0.0f : drawing->GetFRect().top - 4000, 0, 1, 1);
  }
  if (!d.GetDxfFileName(2).IsEmpty()) drawing->Write_MemDxf_To_File((G_strWorkPath + d.GetDxfFileName(2)).GetString());
  for (int i = 0; i < pilex::kZmMaxBanKinds; ++i) d.m_Ban.m_Kind[i].m_fAs = m_fAs[i];
  Book(rtf, "%s\n", std::string(50, '=').c_str());
  Book(rtf, "控制配筋结果\n\n");
  Book(rtf, "    板类型号         \t单块板计算配筋面积(mm^2~)\n");
  for (int i = 0; i < std::clamp(d.m_Ban.m_nKindNum, 0, pilex::kZmMaxBanKinds); ++i) {
    if (m_bBuGou[i]) {
      BookColour(rtf, 6);
      Book(rtf, "     %d                \t单筋不够\n", i + 1);
      BookColour(rtf, 0);
    } else {
      Book(rtf, "     %d                \t%.0f\n", i + 1, m_fAs[i]);
    }
  }
  if (d.m_Zhuang.m_nJieMian == 1 && d.m_Zhuang.m_nTXing == 1) Cal_YiYuan(rtf);
  return m_bFailed ? 0 : 1;
}

int CZM_JiSuan_Ban::Cal_YiYuan(CRTF* rtf) {
  const CZM_Zhuang& z = m_pData->m_Zhuang;
  const float a = m_pData->m_Ban.m_fDaJie;
  // The largest plate reaction acts a third of the lap inside the flange edge.
  const float F = m_fMaxF, d = z.m_fDb - a / 3, Mk = F * d, M = Mk * z.m_fXiShu;
  Book(rtf, "\n\n%s\n", std::string(54, '=').c_str());
  pilex::BookBold(rtf, 1);
  Book(rtf, "\n桩T形翼缘计算\n");
  pilex::BookBold(rtf, 0);
  Book(rtf, "[内力计算]\n");
  BookMargin(rtf, 6);
  Book(rtf, "\n取各板中支座反力最大值计算\n");
  Book(rtf, "支座反力(单位宽度内) F = %.3f(kN)\n", F);
  Book(rtf, "作用点取距边缘1/3搭接长度处\n");
  Book(rtf, "作用点到翼缘根部距离 d = %.3f-%.3f/3 = %.3f(m)\n", z.m_fDb, a, d);
  Book(rtf, "翼缘根部最大弯矩 M = Fd = %.3f(kN·m)\n", Mk);
  PJ_BEAM beam;
  const int cover = static_cast<int>(z.m_fBaoHuCeng);
  beam.Ini(z.m_nHNTDj, z.m_nZhuJinDj, z.m_nGuJinDj, 0, cover, cover, BEAM_ORDINARY, 1, 1);
  beam.set_value(std::fabs(M) * 1000000, std::fabs(F) * 1000, 0, 1000, z.m_fHf * 1000, 1, 1.2f, 0, 2, 1.0f);
  beam.Bent_DJ();
  m_fYiYuanAs = beam.m_bMsg[0] ? 0.0f : beam.m_fAs;
  BookMargin(rtf, 0);
  Book(rtf, "[配筋计算]\n");
  BookMargin(rtf, 6);
  Book(rtf, "按单侧配筋计算\n");
  Book(rtf, "翼缘根部配筋截面b×h = %.0f(mm)×%.0f(mm)\n", 1000.0f, z.m_fHf * 1000);
  Book(rtf, "综合分项系数 k = %.3f", z.m_fXiShu);
  Book(rtf, "翼缘根部弯矩设计值 M = %.3f(kN·m)\n", M);
  if (beam.m_bMsg[0]) {
    BookColour(rtf, 6);
    Book(rtf, "单筋不够! 应加大截面尺或提高混凝土强度等级\n");
    BookColour(rtf, 0);
  } else {
    Book(rtf, "配筋面积 As = %.0f(mm^2~)\n\n", beam.m_fAs);
  }
  BookMargin(rtf, 0);
  return 1;
}

int CZM_JiSuan_Ban::Draw_JianTu(CBase_SGT* c, float l, float h, float q, int n, float H, int hinged, float M) const {
  if (!c) return 0;
  const float L = l * 1000, top = h > 0 ? h * 1000 : 0.0f;
  const double r = h > 0 ? (double(h) * h + double(l) * l / 4) / (2 * h) : 0;
  auto arch_y = [&](double x) {  // height of the plate axis above the chord at x (m)
    if (h <= 0) return 0.0;
    const double dx = x - l / 2.0;
    return std::sqrt(std::max(0.0, r * r - dx * dx)) - (r - h);
  };
  c->Push_ENV();
  c->SetCurStyle("HZ");
  CString t;
  t.Format("板类型号%d", n);
  c->Draw_Text(-1000, top + 1000, 200, 0, t.GetString());
  c->SetCurColor(7);
  std::vector<float> px(21), py(21);
  for (int i = 0; i <= 20; ++i) px[i] = L * i / 20, py[i] = static_cast<float>(arch_y(l * i / 20.0) * 1000);
  c->Draw_Lines(21, px.data(), py.data());
  // Supports: a pinned left end, the right one sliding unless the arch is held.
  for (int end = 0; end < 2; ++end) {
    const float x = end * L;
    c->Draw_Circle(x, -50, 50), c->Draw_Circle(x, -250, 50), c->Draw_Line(x, -100, x, -200);
    c->Draw_Line(x - 200, -300, x + 200, -300);
    if (end == 0 || hinged) {
      const float s = end == 0 ? -1.0f : 1.0f;
      c->Draw_Line(x + s * 50, -50, x + s * 200, -50), c->Draw_Circle(x + s * 250, -50, 50);
    }
  }
  c->SetCurColor(3);
  for (int i = 0; i <= 10; ++i) c->DrawLineArrow(L * i / 10, top + 600, L * i / 10, top + 200);
  c->Draw_Line(0, top + 600, L, top + 600);
  t.Format("%.3fkN/m", q);
  c->Draw_Text(L / 2, top + 800, 200, 0, t.GetString());
  c->Draw_Line(0, -500, L, -500), c->Draw_Line(0, -600, 0, -400), c->Draw_Line(L, -600, L, -400);
  t.Format("%.3fm", l);
  c->Draw_Text(L / 2 - 500, -400, 200, 0, t.GetString());
  // Moment diagram under the sketch: the beam's, or the held arch's with its thrust.
  c->SetCurColor(7);
  c->Draw_Line(0, -2500, L, -2500);
  c->Draw_Text(-500, -2500, 200, 0, "弯矩");
  c->SetCurColor(2);
  std::vector<float> mv(21);
  float ref = 0;
  for (int i = 0; i <= 20; ++i) {
    const double x = l * i / 20.0;
    mv[i] = static_cast<float>(hinged ? q * x * x / 2 + H * arch_y(x) - q * l / 2 * x : q * x * (l - x) / 2);
    ref = std::max(ref, std::fabs(mv[i]));
  }
  for (int i = 0; i <= 20; ++i) {
    const float d = ref > 0.000001f ? 500 * mv[i] / ref : 0.0f;
    px[i] = L * i / 20, py[i] = -2500 - d;
    c->Draw_Line(px[i], -2500, px[i], py[i]);
  }
  c->Draw_Lines(21, px.data(), py.data());
  t.Format("%.3fkN*m", M);
  c->Draw_Text(L / 2, -3300, 200, 0, t.GetString());
  // Shear of the plate (along the arch its section shear, with the thrust of a held arch).
  c->SetCurColor(7);
  c->Draw_Line(0, -4500, L, -4500);
  c->Draw_Text(-500, -4500, 200, 0, "剪力");
  c->SetCurColor(2);
  float vref = 0;
  std::vector<float> vv(21);
  for (int i = 0; i <= 20; ++i) {
    const double x = l * i / 20.0, Vb = q * l / 2 - q * x;
    double v = Vb;
    if (h > 0) {
      const double th = std::atan2(arch_y(x) + (r - h), x - l / 2.0);
      v = hinged ? Vb * std::sin(th) - H * std::cos(th) : Vb * std::sin(th);
    }
    vv[i] = static_cast<float>(v);
    vref = std::max(vref, std::fabs(vv[i]));
  }
  for (int i = 0; i <= 20; ++i) {
    const float d = vref > 0.000001f ? 500 * vv[i] / vref : 0.0f;
    px[i] = L * i / 20, py[i] = -4500 - d;
    c->Draw_Line(px[i], -4500, px[i], py[i]);
  }
  c->Draw_Lines(21, px.data(), py.data());
  t.Format("%.3fkN", vref);
  c->Draw_Text(0, -3900, 200, 0, t.GetString());
  // Axial force of an arch, then the reactions below it.
  float yr = -6500;
  if (h > 0) {
    c->SetCurColor(7);
    c->Draw_Line(0, -6500, L, -6500);
    c->Draw_Text(-500, -6500, 200, 0, "轴力");
    c->SetCurColor(2);
    float nref = 0;
    std::vector<float> nv(21);
    for (int i = 0; i <= 20; ++i) {
      const double x = l * i / 20.0, Vb = q * l / 2 - q * x;
      const double th = std::atan2(arch_y(x) + (r - h), x - l / 2.0);
      nv[i] = static_cast<float>(Vb * std::cos(th) + (hinged ? H * std::sin(th) : 0.0));
      nref = std::max(nref, std::fabs(nv[i]));
    }
    for (int i = 0; i <= 20; ++i) {
      const float d = nref > 0.000001f ? 500 * nv[i] / nref : 0.0f;
      px[i] = L * i / 20, py[i] = -6500 - d;
      c->Draw_Line(px[i], -6500, px[i], py[i]);
    }
    c->Draw_Lines(21, px.data(), py.data());
    t.Format("%.3fkN", nref);
    c->Draw_Text(0, -5900, 200, 0, t.GetString());
    yr = -8500;
  }
  // Reactions: the vertical ones at both supports, the thrust of a held arch inwards.
  c->SetCurColor(7);
  c->Draw_Line(0, yr, L, yr);
  c->Draw_Text(hinged ? -2000.0f : -1000.0f, yr, 200, 0, "支座反力");
  c->SetCurColor(2);
  t.Format("%.3fkN", q * l / 2);
  for (float x : {0.0f, L}) {
    c->DrawLineArrow(x, yr - 1000, x, yr);
    c->Draw_Text(x, yr - 1500, 200, 0, t.GetString());
  }
  if (hinged) {
    t.Format("%.3fkN", H);
    c->DrawLineArrow(-1000, yr, 0, yr), c->DrawLineArrow(L + 1000, yr, L, yr);
    c->Draw_Text(-1200, yr + 200, 200, 0, t.GetString());
  }
  c->Pop_ENV();
  return 1;
}

int CZM_JiSuan_Ban::Cal_Ban_One(CZM_Ban* ban, int, CRTF* rtf, CBase_SGT* canvas) {
  const CCapdesignData& d = *m_pData;
  const CZM_Zhuang& z = d.m_Zhuang;
  const float s = z.m_nJieMian == 1 ? z.m_fB : z.m_fD;
  const bool flanged = z.m_nJieMian == 1 && z.m_nTXing == 1;
  const float l = z.m_fJianJu - s - (flanged ? 2 * z.m_fDb : 0.0f) + ban->m_fDaJie;
  const bool arch = ban->m_nLeiXing == 1;
  // The plate kind's span, load and section, alike whether or not its arch can be formed.
  auto SpanAndLoad = [&](CRTF* book, float span, float load, float bottom, const CZM_BanShuJu& K) {
    if (flanged)
      Book(book, "板的计算长度 l = %.3f-%.3f-%.3f×2+%.3f = %.3f (m)\n", z.m_fJianJu, s, z.m_fDb, ban->m_fDaJie, span);
    else
      Book(book, "板的计算长度 l = %.3f-%.3f+%.3f = %.3f (m)\n", z.m_fJianJu, s, ban->m_fDaJie, span);
    Book(book, "板上荷载(取板段最大荷载力)：q = %.3f (kN/m)\n", load);
    Book(book, "板下缘距顶距离：%.3f (m)\n", bottom);
    Book(book, "板厚：b = %.0f (mm)\n", static_cast<float>(K.m_nHouDu));
    if (arch) Book(book, "弧板矢高：h = %.3f (m)\n", K.m_fShiGao);
  };
  if (arch) {
    Book(rtf, "\n板类型：弧板\n");
    Book(rtf, ban->m_nGongZhiCheng == 1 ? "        弧板约束条件：水平约束\n" : "        弧板约束条件：简支约束\n");
  } else {
    Book(rtf, "\n板类型：直板\n");
  }
  Book(rtf, "        取单位宽度板长计算\n");
  const float end = z.m_fL1 + z.m_fL2 - kBandEnd;
  float z1 = 0;
  const int kinds = std::clamp(ban->m_nKindNum, 0, pilex::kZmMaxBanKinds);
  bool last = false;
  for (int e = 0; e < kinds && !last; ++e) {
    const CZM_BanShuJu& K = ban->m_Kind[e];
    float z2 = z1 + K.m_nShu * K.m_fKuan;
    if (z2 > end) z2 = end, last = true;
    PJ_BEAM beam;
    const int as = static_cast<int>(ban->m_PeiJin.m_fBaoHuCeng);
    beam.Ini(ban->m_PeiJin.m_nHNTDj, ban->m_PeiJin.m_nZhuJinDj, ban->m_PeiJin.m_nGuJinDj, 0, as, as, BEAM_ORDINARY, 1, 1);
    float q = 0;
    Get_HeZai(z1, z2, m_Res.n, m_Res.fh, m_Res.fQ1, m_Res.fQ2, q);
    float M = 0, V = 0, N = 0, f = 0, A1 = 0, k = 0, H = 0, aM = 0, aV = 0;
    if (arch) {
      if (!Cal_HuBan(ban->m_nGongZhiCheng, l, K.m_fShiGao, q, static_cast<float>(K.m_nHouDu), M, V, N, f, A1, k, H, aM,
                     aV)) {
        BookMargin(rtf, 0);
        Book(rtf, "\n板类型号: %d\n", e + 1);
        BookMargin(rtf, 6);
        SpanAndLoad(rtf, l, q, z2, K);
        Book(rtf, "弧半径：r = %.3f (m)\n", M);
        BookColour(rtf, 6);
        Book(rtf, "出现矢高h > 半径r, 程序中止计算，请修改弧板矢高后再计算!\n\n");
        BookColour(rtf, 0);
        BookMargin(rtf, 0);
        return 0;
      }
    } else {
      M = q * l * l / 8, V = q * l / 2, N = 0;
    }
    const float F = q * l / 2;
    m_fMaxF = std::max(m_fMaxF, F);
    BookMargin(rtf, 0);
    Book(rtf, "\n板类型号: %d\n", e + 1);
    BookMargin(rtf, 6);
    SpanAndLoad(rtf, l, q, z2, K);
    BookMargin(rtf, 2);
    Book(rtf, "[内力计算]\n");
    BookMargin(rtf, 6);
    if (arch && ban->m_nGongZhiCheng == 1) {
      const float r = (K.m_fShiGao * K.m_fShiGao + l * l / 4) / (2 * K.m_fShiGao);
      Book(rtf, "按《建筑结构静力计算手册》圆弧拱计算\n");
      Book(rtf, "板的高跨比：f = h/l = %.3f\n", f);
      Book(rtf, "计算系数：A`1~ = %.3f\n", A1);
      Book(rtf, "          k = %.3f\n", k);
      Book(rtf, "支座水平力：H = A`1~kql^2~ = %.3f (kN)\n", H);
      Book(rtf, "板上最大弯矩：M = %.3f (kN·m)\n", M);
      Book(rtf, "最大弯矩出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aM));
      Book(rtf, "板上最大剪力：V = %.3f (kN)\n", V);
      Book(rtf, "最大剪力出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aV));
      Book(rtf, "板上支座竖向反力：F = ql/2 = %.3f (kN)\n", F);
    } else if (arch) {
      const float r = (K.m_fShiGao * K.m_fShiGao + l * l / 4) / (2 * K.m_fShiGao);
      Book(rtf, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
      Book(rtf, "板上最大剪力：V = %.3f (kN)\n", V);
      Book(rtf, "最大剪力出现的位置：与水平面夹角α = %.3f°\n", aV / pilex::kZmPi * 180);
      Book(rtf, "最大剪力出现在距右端点 %.3fm 处\n", l / 2 - r * std::cos(aV));
      Book(rtf, "板上最大支座反力：F = ql/2 = %.3f (kN)\n", F);
    } else {
      Book(rtf, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
      Book(rtf, "板上最大剪力：V = ql/2 = %.3f (kN)\n", V);
      Book(rtf, "板上支座反力：F = ql/2 = %.3f (kN)\n", F);
    }
    const float ks = ban->m_fXiShu;
    M *= ks, V *= ks;
    BookMargin(rtf, 2);
    Book(rtf, "[混凝土抗剪计算]\n");
    BookMargin(rtf, 6);
    Book(rtf, "板作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "剪力设计值：V = %.3f (kN)\n", V);
    // V is per metre of plate height: the concrete of at most one metre of plate carries it.
    const float ft = Get_ft(ban->m_PeiJin.m_nHNTDj), b = std::min(K.m_fKuan, 1.0f) * 1000;
    const float h0 = K.m_nHouDu - static_cast<float>(as), Vc = 0.7f * ft * b * h0;
    if (Vc / 1000 >= V) {
      Book(rtf, "V <= 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, b, h0, Vc, Vc / 1000);
      BookColour(rtf, 2);
      Book(rtf, "混凝土抗剪满足要求\n");
    } else {
      Book(rtf, "V > 0.7f`t~bh`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, b, h0, Vc, Vc / 1000);
      BookColour(rtf, 6);
      Book(rtf, "混凝土抗剪不满足要求\n");
    }
    BookColour(rtf, 0);
    beam.set_value(std::fabs(M) * 1000000, std::fabs(V) * 1000, N, 1000, static_cast<float>(K.m_nHouDu), 1, 1.2f, 0,
                   2, 1.0f);
    beam.Bent_DJ();
    const bool short_ = beam.m_bMsg[0] != 0;
    const float As = short_ ? 1000000.0f : beam.m_fAs;
    const float AsB = As * K.m_fKuan;
    BookMargin(rtf, 2);
    Book(rtf, "[配筋计算]\n");
    BookMargin(rtf, 6);
    Book(rtf, "板作用综合分项系数：k`s~ = %.3f\n", ks);
    Book(rtf, "弯矩设计值：M = %.3f (kN·m)\n", M);
    if (short_) {
      BookColour(rtf, 6);
      Book(rtf, "单筋不够! 应加大截面尺或提高混凝土强度等级\n");
      BookColour(rtf, 0);
    } else {
      Book(rtf, "计算配筋面积：A`s~ = %.0f (mm^2~)\n", As);
      Book(rtf, "板宽：B = %.3f (m)\n", K.m_fKuan);
      Book(rtf, "单块板上配筋面积：A`s~ = A`s~B = %.0f (mm^2~)\n", AsB);
    }
    BookMargin(rtf, 0);
    m_fAs[e] = std::max(m_fAs[e], AsB);
    if (short_) m_bBuGou[e] = true;
    if (canvas) {
      // The kinds of a case line up to the right.
      std::unique_ptr<CBase_SGT> sheet(NewMemDxf(canvas));
      const bool held = arch && ban->m_nGongZhiCheng == 1;
      Draw_JianTu(sheet.get(), l, arch ? K.m_fShiGao : 0.0f, q, e + 1, held ? H : 0.0f, held ? 1 : 0, M / ks);
      const CFRect r = canvas->GetFRect();
      canvas->InsertDxf(sheet.get(), e == 0 ? 0.0f : r.right + 1000, 0, 0, 1, 1);
    }
    z1 = z2;
  }
  return 1;
}
