// The plates of anchored building-slope walls kind by kind: the design load of
// the kind's height range, its forces, its bending bars and concrete shear
// check, and its section of the calculation book.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <memory>

#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/rtf.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpjs_ban.h"
#include "murus/jpjs_gegou.h"

namespace {
constexpr float kPi = 3.1415927f;

// A null book turns the call into a no-op, so the calculation runs the same without a report. The
// attribute makes the compiler check each format string against its arguments.
void Text(CRTF* r, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void Text(CRTF* r, const char* fmt, ...) {
  if (!r) return;
  va_list ap;
  va_start(ap, fmt);
  r->InsertTextV(fmt, ap);
  va_end(ap);
}

void Margin(CRTF* r, int m) {
  if (r) r->SetCurLeftMargin(m);
}

// Goes by the object's dynamic type, not by m_nType; a null wall counts as no lattice.
bool IsLattice(const CJPDTQ_Base* m) { return dynamic_cast<const CJPDTQ_GeGou*>(m) != nullptr; }

// The text style has to be added before it is made current. The caller owns the result, so a
// drawing can be measured on its own before it is inserted into another.
std::unique_ptr<CBase_SGT> NewDrawing() {
  std::unique_ptr<CBase_SGT> d(NewMemDxf());
  d->New_MemDxf();
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->SetCurStyle("HZ");
  return d;
}
}  // namespace

// Concrete shear capacity 0.7·ft·B·h0 in kN, from B and h0 in mm. The table starts at grade 15 and
// steps by 5, the integer division rounding a grade in between down: grade 30 gives index 3, ft =
// 1.43, and with B = 1000 and h0 = 165 about 165.2 kN. A grade outside the table gives 0, so a
// positive shear then fails the check.
float CJPDTQ_BanJiSuan::Vc(int grade, float B, float h0) {
  static const float ft[14] = {0.91f, 1.10f, 1.27f, 1.43f, 1.57f, 1.71f, 1.80f,
                               1.89f, 1.96f, 2.04f, 2.09f, 2.14f, 2.18f, 2.22f};
  const int i = grade / 5 - 3;
  return i < 0 || i >= 14 ? 0.0f : 0.7f * ft[i] * B * h0 / 1000;
}

// Loads the support spacing, shape flag and width that Cal_Ban_KuaDu reads, so it has to run
// first. A lattice counts as rectangular. The result is 1 even when the wall is of another type,
// and the fields then keep their former values.
int CJPDTQ_BanJiSuan::Get_YiYuan_Data() {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m) return 1;
  if (auto* g = dynamic_cast<CJPDTQ_GeGou*>(m)) {
    m_fZhuJianJu = g->m_fShuLiangJianJu, m_bJuXing = 1, m_fZhuKuan = g->m_fShuLiangB;
  } else {
    m_fZhuJianJu = m->m_LiZhu.m_fJianJu, m_bJuXing = m->m_LiZhu.m_nShape, m_fZhuKuan = m->m_LiZhu.m_fB;
  }
  return 1;
}

// The span is the clear distance between supports plus m_fDaJieLen: a spacing of 3 m, a width of
// 0.5 m and 0.2 m of m_fDaJieLen give 2.7 m. Supports with m_bJuXing zero take off m_fD instead of
// the width. Returns 0 for a wall that is no CJPDTQ_MaoGan_Base.
float CJPDTQ_BanJiSuan::Cal_Ban_KuaDu() const {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m) return 0;
  const float a = m->m_Ban.m_fDaJieLen;
  if (!m_bJuXing) return a + (m_fZhuJianJu - m->m_LiZhu.m_fD);
  // A continuous plate runs over the whole lattice.
  if (auto* g = dynamic_cast<CJPDTQ_GeGou*>(m); g && m->m_Ban.m_nBanMoXing == 1) return g->Get_L_X();
  return a + (m_fZhuJianJu - m_fZhuKuan);
}

// Finds the largest ordinate of a pressure diagram between two depths, looking at both ends of the
// band and at the points inside it. The depths in z must ascend, because the scan stops at the
// first point below the band.
int CJPDTQ_BanJiSuan::Get_HeZai(float top, float bottom, int n, const float* z, const float* upper, const float* lower,
                                float& q) {
  // Starting from zero means that a band under purely negative pressure, or an empty diagram,
  // yields no load.
  float m = 0;
  if (n > 0) {
    for (float d : {top, bottom})
      m = std::max({m, liner_inter_2_left(n, z, upper, lower, d), liner_inter_2_right(n, z, upper, lower, d)});
    // Points inside the band count with both their upper and lower value: a peak of 30 at 2 m
    // governs the band from 1 to 3 m even if both ends carry less.
    for (int i = 0; i < n && z[i] <= bottom; ++i)
      if (z[i] >= top) m = std::max({m, upper[i], lower[i]});
  }
  q = m;
  return 1;
}

// Runs the kinds on a copy of the plate data, so that the switch of model stays out of the stored
// wall, then places the sketches and writes the bar areas back to the wall's own record.
int CJPDTQ_BanJiSuan::Cal_Ban(CBase_SGT* canvas, CRTF* rtf) {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m) return 0;
  std::unique_ptr<CBase_SGT> plates = NewDrawing();
  CJPDTQ_Ban ban = m->m_Ban;
  // A plate-rib wall stores its arched plate as model 1.
  if (ban.m_nBanMoXing == 1 && m->m_nType == 15) ban.m_nBanMoXing = 2;
  // The result is not looked at: an arch that cannot be formed has already put kBuGou into
  // m_fAs_Zheng, and the loop at the end carries that into the record.
  Cal_Ban_One(ban, 0, rtf, plates.get());
  if (canvas) {
    // Half the difference in width shifts the insertion point to the left: for a wall 4000 wide
    // and plates 10000 wide it lies 3000 left of the wall's edge.
    const CFRect a = canvas->GetFRect(), b = plates->GetFRect();
    // A rectangle's top is its least y: the plates go under the wall's drawing, not into it.
    canvas->InsertDxf(plates.get(), a.left - (b.Width() - a.Width()) / 2, a.top - 3000, 0, 1, 1);
  }
  // A continuous plate needs its support bars too: the record keeps the larger of the two.
  for (int k = 0; k < std::clamp(m->m_Ban.m_nBanTypeNum, 0, kMaxTypes); ++k)
    m->m_Ban.m_BanType[k].m_fValue4 = std::max(m_fAs_Zheng[k], m_fAs_Fu[k]);
  return 1;
}

// Works down the wall kind by kind: load of the band, characteristic forces, one common factor to
// design values, bars, book and sketch. Returns 0 for a wall of another type, a lattice without
// kinds or an arch that cannot be formed.
int CJPDTQ_BanJiSuan::Cal_Ban_One(CJPDTQ_Ban& ban, int comb, CRTF* rtf, CBase_SGT* dxf) {
  auto* m = dynamic_cast<CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  if (!m) return 0;
  auto* g = dynamic_cast<CJPDTQ_GeGou*>(m);
  Get_YiYuan_Data();
  const float l = Cal_Ban_KuaDu();
  // The clamp keeps the point count within the fixed local arrays.
  const int n = std::clamp(m_nTYL, 0, kMaxTYL);
  // The water ordinates start at zero, so water that is not in the combination adds nothing below.
  float d[kMaxTYL], w7a[kMaxTYL] = {}, w7b[kMaxTYL] = {}, w8a[kMaxTYL] = {}, w8b[kMaxTYL] = {};
  // The stored levels run negative downwards; negated they are the ascending depths that Get_HeZai
  // needs.
  for (int i = 0; i < n; ++i) d[i] = -m_fTYL_Y[i];
  // Positions along a lattice face become heights for the water.
  const float c = g ? std::cos(std::atan(g->m_fPoDu)) : 1.0f, H = m->Get_H_Qiang_up();
  CJPDTQ_JiSuan_MaoGan* j = m_pJiSuan;
  const bool back = j && j->m_bZH_ShuiYaLi, face = j && j->m_bMianShui;
  const float g7 = back ? j->m_fFX_ShuiYaLi : 0, g8 = face ? j->m_fXiShu_MianShui : 0;
  for (int i = 0; i < n && j; ++i) {
    // The water is read 0.01 mm above and below the point, which gives an upper and a lower
    // ordinate as in the earth pressure diagram and keeps a jump at that level. A slope of 0.75
    // makes c = 0.8, so 5 m along the face are 4 m of height.
    if (back) w7a[i] = j->Get_pw(-d[i] * c + 0.00001f, H, H, 1), w7b[i] = j->Get_pw(-d[i] * c - 0.00001f, H, H, 1);
    if (face) w8a[i] = j->Get_pw(-d[i] * c + 0.00001f, H, H, 0), w8b[i] = j->Get_pw(-d[i] * c - 0.00001f, H, H, 0);
  }
  const int kinds = std::clamp(ban.m_nBanTypeNum, 0, kMaxTypes);
  if (g) {
    if (kinds == 0) return 0;
    Margin(rtf, 0);
    Text(rtf, "(按格构把板分为%d种类型)", kinds);
  }
  const float Hmax = g ? g->Get_L_Y() : m->m_LiZhu.m_fH1;
  const CJP_PeiJinCS& pj = ban.m_PeiJinCS;
  const int as = static_cast<int>(pj.m_fAs);
  // The combination being calculated decides on the earthquake, not the first of the model.
  const bool quake = j ? j->m_bZH_DiZhen != 0
                       : m->HaveDiZhenLi() && m->m_ZuHe[std::clamp(comb, 0, CDTQ_Base::kMaxZuHe - 1)].m_bCanYu[9];
  const float g0 = quake ? 1.0f : m->m_fZhongYaoXing;
  const int grade = quake ? 3 : 0;
  // The bands are stacked without gaps: the lower edge of one kind becomes the upper edge of the
  // next.
  float top = 0;
  for (int k = 0; k < kinds; ++k) {
    const CJP_BanTypeItem& row = ban.m_BanType[k];
    const int model = ban.m_nBanMoXing;
    const float f = model == 2 ? row.m_fShiGao : 0, B = row.m_fKuan * 1000, t = static_cast<float>(row.m_nHou);
    // Outside a lattice the height is the number of plates times their width: 4 plates of 500 mm
    // reach 2 m below the band's top. A lattice takes the length of its own segment.
    float bottom = top + (g ? g->m_fDuanL[std::min(k, CJPDTQ_GeGou::kMaxPingLiang)] : row.m_nNum * B / 1000);
    // Holds the edge 0.4 mm short of the full height, so the load is read inside the diagram and
    // not at its very end.
    if (bottom > Hmax - 0.0004f) bottom = Hmax - 0.0004f;
    float qE, q7, q8;
    // The three loads are looked up separately because they carry different partial factors
    // further down. Each peak counts wherever in the band it lies.
    Get_HeZai(top, bottom, n, d, m_fTYL_Shang, m_fTYL_Xia, qE);
    Get_HeZai(top, bottom, n, d, w7a, w7b, q7);
    Get_HeZai(top, bottom, n, d, w8a, w8b, q8);
    // Pressure times plate width in metres gives a line load: 40 kN/m² on a 500 mm plate is 20
    // kN/m.
    qE *= B / 1000, q7 *= B / 1000, q8 *= B / 1000;
    float q = qE + q7 - q8;
    // For an arch, slots 0 to 2 hold the moment, shear and axial force and slots 3 to 6 the
    // two-hinged terms the book prints. Slot 7 is the angle of the largest moment with two hinges
    // but of the largest shear with simple feet; slot 8 is the two-hinged shear angle.
    float M = 0, M2 = 0, V = 0, R = 0, third = 0, arch[9] = {};
    if (model == 1) {
      Cal_Ban_LxL(t / 1000, q, M, M2, V, R);
      third = R;
    } else if (model == 2) {
      const int ok = Cal_HuBan(ban.m_nGongJiaoYueShu, l, f, q, t, arch);
      // Printed before the result is tested, so that the book shows the data and the message about
      // the rise even when the arch is refused.
      Out_JiBen_HuBan(rtf, k + 1, model, ban.m_nGongJiaoYueShu, l, B, f, t, bottom, q);
      // That message leaves its warning colour set; the text that follows must not inherit it.
      if (rtf) rtf->SetCurColor(0), rtf->SetCurLeftMargin(0);
      // An arch that cannot be formed stops the plates: this kind and those below get no bars, and
      // say so, rather than bars for the forces of no arch.
      if (!ok) {
        // The book says so for a rise more than 0.1 mm above the radius; a rise just above it would
        // stop without a word.
        if (f > 0 && l > 0 && !(f - arch[0] > 0.0001f)) tell_error(1, "拱板矢高大于半跨，不能按圆弧拱计算。");
        std::fill(m_fAs_Zheng + k, m_fAs_Zheng + kinds, kBuGou);
        return 0;
      }
      M = arch[0], V = arch[1], third = arch[2], R = q * l / 2;
    } else {
      Cal_Ban_JianZhi(l, q, M, V, R);
    }
    // Guards the division below. The forces are already calculated from the true load and do not
    // change.
    if (std::fabs(q) < 0.0001f) q = 0.0001f;
    // The forces are proportional to q, so one ratio of design to characteristic load serves them
    // all; q - q7 + q8 is the earth share again. With 20 of earth at 1.35, 5 of back water at 1.0,
    // a reduction of 0.8 and γ0 = 1.1, gd = 0.88 × 32 / 25 = 1.126.
    const float gd = g0 * ban.m_fHeZaiZheJian * ((q - q7 + q8) * m_fXiShu_TYL + q7 * g7 - q8 * g8) / q;
    PJ_BEAM beam;
    beam.Ini(pj.m_nHntDengJi, pj.m_nZongJinJiBie, pj.m_nGuJinJiBie, grade, as, as, BEAM_ORDINARY, 1, 1);
    // Sizes the bars for one moment, converting kN·m to N·mm and kN to N. Any message from the
    // beam marks the section as failed, and kBuGou then stands in for the area.
    auto design = [&](float moment, int& bad) {
      beam.set_value(std::fabs(moment) * 1e6f * gd, std::fabs(V) * 1000 * gd, third * gd, B, t, 1, 1.2f, grade, 2,
                     1.0f);
      beam.Bent_DJ();
      bad = beam.m_bMsg[0] ? 1 : 0;
      return bad ? kBuGou : beam.m_fAs;
    };
    int bad = 0, bad2 = 0;
    // The first initialiser is complete before the second reads bad, so their order matters. Per
    // metre of plate, 600 mm² on a 500 mm width become 1200 mm²/m.
    const float As = design(M, bad), Asm = bad ? kBuGou : As * 1000 / B;
    // Keeps the larger value, so an area already stored for this kind is not lowered by a later
    // run.
    m_fAs_Zheng[k] = std::max(m_fAs_Zheng[k], Asm);
    float As2 = 0, As2m = 0;
    if (model == 1) {
      As2 = design(M2, bad2), As2m = bad2 ? kBuGou : As2 * 1000 / B;
      m_fAs_Fu[k] = std::max(m_fAs_Fu[k], As2m);
    }
    if (model != 2) Out_JiBen_ZhiBan(rtf, k + 1, model, l, B, t, bottom, q);
    Out_NeiLi_Ban(rtf, model, ban.m_nGongJiaoYueShu, l, f, R, M, V, M2, arch);
    // The shear is checked with γ0 like the bending.
    Out_KangJian_Ban(rtf, t, as, V, gd, pj.m_nHntDengJi, B);
    // γ0 is divided out again for the printed moments, while the areas passed along were
    // calculated with it.
    Out_PeiJin_Ban(rtf, M, M2, gd / g0, bad, bad2, As, Asm, As2, As2m);
    if (dxf) {
      std::unique_ptr<CBase_SGT> sketch = NewDrawing();
      // The sketch divides by the rise, so at least 0.05 m is drawn.
      if (model == 2 && ban.m_nGongJiaoYueShu)
        Draw_JianTu_HuBan2(l, std::max(f, 0.05f), q, k + 1, arch[0], arch[1], arch[2], m_fGongH, arch[7], arch[8],
                           sketch.get(), 0, 0);
      else if (model == 2)
        Draw_JianTu_HuBan1(l, std::max(f, 0.05f), q, k + 1, arch[1], arch[2], arch[7], sketch.get(), 0, 0);
      else
        Draw_JianTu_ZhiBan(model, l, q, k + 1, sketch.get(), 0, 0);
      const CFRect r = sketch->GetFRect();
      dxf->InsertDxf(sketch.get(), r.left + 1000, r.top - static_cast<float>(k) * 2000, 0, 1, 1);
    }
    top = bottom;
  }
  return 1;
}

// ---------------------------------------------------------------- book

int CJPDTQ_BanJiSuan::Out_JiBen_ZhiBan(CRTF* r, int kind, int model, float l, float B, float t, float tk, float q) {
  if (!r) return 1;
  r->SetCurLeftMargin(0), r->SetCurBold(1);
  Text(r, "\n板类型号: %d\n", kind);
  r->SetCurBold(0), r->SetCurLeftMargin(2);
  Text(r, "\n[基本信息]\n");
  r->SetCurLeftMargin(6);
  // A plate of model 1 outside a lattice gets no type line.
  if (model == 0) Text(r, "板类型：简支板\n");
  else if (model == 1 && IsLattice(m_pJPDTQ)) Text(r, "板类型：连续板\n");
  Text(r, "板的计算长度 l = %.3f (m)\n", l);
  Text(r, "板厚：b = %.0f (mm)\n", t);
  Text(r, "板宽：B = %.3f (m)\n", B / 1000);
  Text(r, "板下缘距顶距离：%.3f (m)\n", tk);
  Text(r, "板上荷载(取板段最大荷载力)：q = e`a~×B = %.3f (kN/m)\n", q);
  return 1;
}

int CJPDTQ_BanJiSuan::Out_JiBen_HuBan(CRTF* r, int kind, int, int twoHinged, float l, float B, float f, float t,
                                      float tk, float q) {
  if (!r) return 1;
  r->SetCurLeftMargin(0), r->SetCurBold(1);
  Text(r, "\n板类型号: %d\n", kind);
  r->SetCurBold(0), r->SetCurLeftMargin(2);
  Text(r, "\n[基本信息]\n");
  r->SetCurLeftMargin(6);
  // Radius from span and rise: 4 m and 1 m give (1 + 4) / 2 = 2.5 m. A rise of zero has no radius
  // and is printed as 0.
  const float rad = f > 0 ? (f * f + l * l / 4) / (2 * f) : 0;
  Text(r, "板类型：弧板\n");
  Text(r, twoHinged ? "弧板拱脚约束：双铰\n" : "弧板拱脚约束：简支\n");
  Text(r, "板的计算长度 l = %.3f (m)\n", l);
  Text(r, "板宽：B = %.3f (m)\n", B / 1000);
  Text(r, "弧板矢高：h = %.3f (m)\n", f);
  Text(r, "弧半径：r = %.3f (m)\n", rad);
  Text(r, "板厚：b = %.0f (mm)\n", t);
  Text(r, "板下缘距顶距离：%.3f (m)\n", tk);
  Text(r, "板上荷载(取板段最大荷载力)：q = e`a~×B = %.3f (kN/m)\n", q);
  // The rise exceeds the radius once it is more than half the span: 3 m over a 4 m span has a
  // radius of 2.167 m. The colour set here stays on and is reset by Cal_Ban_One.
  if (f - rad > 0.0001f) {
    r->SetCurColor(6);
    Text(r, "出现矢高h > 半径r, 程序中止计算，请修改弧板矢高后再计算!\n\n");
  }
  return 1;
}

int CJPDTQ_BanJiSuan::Out_NeiLi_Ban(CRTF* r, int model, int twoHinged, float l, float f, float R, float M, float V,
                                    float M2, const float* a) {
  if (!r) return 1;
  r->SetCurLeftMargin(2);
  Text(r, "[内力计算]\n");
  r->SetCurLeftMargin(6);
  const float rad = f > 0 ? (f * f + l * l / 4) / (2 * f) : 0;
  // Where a section at angle φ from the horizontal lies, measured from the right end.
  auto from = [&](float phi) { return l / 2 - rad * std::cos(phi); };
  if (model == 2 && twoHinged) {
    Text(r, "按《建筑结构静力计算手册》圆弧拱计算\n");
    Text(r, "板的高跨比：f = h/l = %.3f\n", a[3]);
    Text(r, "计算系数：A`1~ = %.3f\n", a[4]);
    Text(r, "          k = %.3f\n", a[5]);
    Text(r, "支座水平力：H = A`1~kql^2~ = %.3f (kN)\n", a[6]);
    Text(r, "按照双铰拱板计算板内力(标准值)结果如下：\n");
    Text(r, "板上最大弯矩：M = %.3f (kN·m)\n", M);
    // At the crown, φ = 90°, this gives half the span; at the right springing the cosine term
    // equals l/2 and the distance is zero.
    Text(r, "最大弯矩出现在距右端点 %.3fm 处\n", from(a[7]));
    Text(r, "板上最大剪力：V = %.3f (kN)\n", V);
    Text(r, "最大剪力出现在距右端点 %.3fm 处\n", from(a[8]));
    Text(r, "板上支座竖向反力：F = ql/2 = %.3f (kN)\n", R);
  } else if (model == 2) {
    Text(r, "按照简支弧板计算板内力(标准值)结果如下：\n");
    Text(r, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
    Text(r, "板上最大剪力：V = %.3f (kN)\n", V);
    Text(r, "最大剪力出现的位置：与水平面夹角α = %.3f°\n", a[7] * 180 / kPi);
    Text(r, "最大剪力出现在距右端点 %.3fm 处\n", from(a[7]));
    Text(r, "板上最大支座反力：F = ql/2 = %.3f (kN)\n", R);
  } else if (model == 1) {
    Text(r, "按照连续板计算板内力(标准值)结果如下：\n");
    Text(r, "板上最大正弯矩：M1 =  %.3f (kN·m)\n", M);
    Text(r, "板上最大负弯矩：M2 =  %.3f (kN·m)\n", M2);
    Text(r, "板上最大剪力：V =  %.3f (kN)\n", V);
    Text(r, "板上最大支座反力：F =  %.3f (kN)\n", R);
  } else {
    Text(r, "按照简支板计算板内力(标准值)结果如下：\n");
    Text(r, "板上最大弯矩：M = ql^2~/8 = %.3f (kN·m)\n", M);
    Text(r, "板上最大剪力：V = ql/2 = %.3f (kN)\n", V);
    Text(r, "板上支座反力：F = ql/2 = %.3f (kN)\n", R);
  }
  return 1;
}

// Here x is the full factor with γ0 and the load reduction, so Vd is the shear the bars were
// designed with.
int CJPDTQ_BanJiSuan::Out_KangJian_Ban(CRTF* r, float t, int as, float V, float x, int grade, float B) {
  if (!r) return 1;
  const auto* m = dynamic_cast<const CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  const float Vd = V * x, h0 = t - static_cast<float>(as), vc = Vc(grade, B, h0);
  // ft is worked back from the capacity, so the printed product agrees with it; a section without
  // effective depth prints 0.
  const float ft = B * h0 > 0 ? vc * 1000 / (0.7f * B * h0) : 0;
  r->SetCurLeftMargin(2);
  Text(r, "[混凝土抗剪计算]\n");
  r->SetCurLeftMargin(6);
  Text(r, "板荷载折减系数：k`s~ = %.3f\n", m ? m->m_Ban.m_fHeZaiZheJian : 1.0f);
  Text(r, "剪力设计值：V = %.3f (kN)\n", Vd);
  if (Vd <= vc) {
    Text(r, "V ≤ 0.7f`t~*B*h`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, B, h0, vc * 1000, vc);
    r->SetCurColor(2);
    Text(r, "混凝土抗剪满足要求\n");
  } else {
    Text(r, "V > 0.7f`t~*B*h`0~ = 0.7×%.3f×%.3f×%.3f = %.3f(N) = %.3f(kN)\n", ft, B, h0, vc * 1000, vc);
    r->SetCurColor(6);
    Text(r, "混凝土抗剪不满足要求\n");
  }
  r->SetCurColor(0);
  return 1;
}

int CJPDTQ_BanJiSuan::Out_PeiJin_Ban(CRTF* r, float M, float M2, float x, int bad, int bad2, float As, float Asm,
                                     float As2, float As2m) {
  if (!r) return 1;
  const auto* m = dynamic_cast<const CJPDTQ_MaoGan_Base*>(m_pJPDTQ);
  r->SetCurLeftMargin(2);
  Text(r, "[配筋计算]\n");
  // The saved environment confines the small type to this note, and the margin has to be set again
  // after it is restored.
  r->Push_ENV(), r->SetCurZiTi(2), r->SetCurLeftMargin(6);
  Text(r, "注:下列内力配筋结果中的内力(弯矩、剪力等)未包含结构重要性系数γ0，配筋时乘以此系数\n");
  r->Pop_ENV();
  r->SetCurLeftMargin(6);
  Text(r, "板荷载折减系数：k`s~ = %.3f\n", m ? m->m_Ban.m_fHeZaiZheJian : 1.0f);
  Text(r, "边坡重要性系数：γ`0~ = %.3f\n", m ? m->m_fZhongYaoXing : 1.0f);
  auto warn = [&](const char* t) {
    r->Push_ENV(), r->SetCurColor(6);
    Text(r, "%s\n", t);
    r->Pop_ENV();
  };
  // The two-moment form needs a lattice as well as model 1, since the stored model of a plate-rib
  // wall is also 1 although its plate was calculated as an arch.
  if (m && IsLattice(m) && m->m_Ban.m_nBanMoXing == 1) {
    Text(r, "正弯矩设计值：M1 = %.3f (kN·m)\n", M * x);
    // With a failed section the area is just the kBuGou marker, so the warning is printed in its
    // place.
    if (bad) {
      warn("正弯矩计算单筋不够! 应加大截面尺或提高混凝土强度等级");
    } else {
      Text(r, "正弯矩计算配筋面积：A`s~ = %.0f (mm^2~)\n", As);
      Text(r, "正弯矩实际配筋面积：A`s1~ = A`s~/B = %.0f (mm^2~/m)\n", Asm);
    }
    Text(r, "负弯矩设计值：M2 = %.3f (kN·m)\n", M2 * x);
    if (bad2) {
      warn("负弯矩计算单筋不够! 应加大截面尺或提高混凝土强度等级");
    } else {
      Text(r, "负弯矩计算配筋面积：A`ss~ = %.0f (mm^2~)\n", As2);
      Text(r, "负弯矩实际配筋面积：A`ss1~ = A`ss~/B = %.0f (mm^2~/m)\n", As2m);
    }
  } else {
    Text(r, "弯矩设计值：M = %.3f (kN·m)\n", M * x);
    if (bad) {
      warn("单筋不够! 应加大截面尺或提高混凝土强度等级");
    } else {
      Text(r, "计算配筋面积：A`s~ = %.0f (mm^2~)\n", As);
      Text(r, "实际配筋面积：A`s~ = A`s~/B = %.0f (mm^2~/m)\n", Asm);
    }
  }
  r->SetCurLeftMargin(0);
  return 1;
}
