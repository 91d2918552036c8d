// The beam section calculation: input checks and the required areas of the
// section by the code edition in force.
#include <cmath>

#include "calcore/LiangJM.h"
#include "calcore/BeamCivil.h"
#include "calcore/JssItem.h"
#include "calcore/VarStoreEx.h"
#include "codebook/material.h"
#include "codebook/pen.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

// DesignOnce hands this kind to the front end's Ini. Kind 2, which CheckDataBase treats as the
// frame beam, has no case of its own and reaches the default together with unknown values.
BEAM_TYPE BeamTypeOf(int gouJian) {
  switch (gouJian) {
    case 1: return BEAM_SLAB;
    case 0:
    case 3:
    case 4: return BEAM_ORDINARY;
    // An unknown member kind is designed under the stricter frame-beam rules.
    default: return BEAM_FRAME;
  }
}

// Copies the results, settings and design objects but leaves m_pData and m_pResult alone, so the
// target stays linked to its own document. It returns a status of 1, not a reference, so
// assignments cannot be chained.
int CLiangJMJiSuan::operator=(const CLiangJMJiSuan& o) {
  if (this == &o) return 1;
  m_Result = o.m_Result;
  m_nGuJinZhiShu = o.m_nGuJinZhiShu;
  m_nMaxFangAn = o.m_nMaxFangAn;
  m_fBiLi2 = o.m_fBiLi2;
  m_fBiLi = o.m_fBiLi;
  m_DataBak = o.m_DataBak;
  m_Beam = o.m_Beam;
  m_BeamI = o.m_BeamI;
  m_ChengZai = o.m_ChengZai;
  m_XuanJinRes = o.m_XuanJinRes;
  m_bAlwaysPJ = o.m_bAlwaysPJ;
  m_bMinPJ = o.m_bMinPJ;
  m_arrZJD = o.m_arrZJD;
  m_arrGJD = o.m_arrGJD;
  m_arrGJS = o.m_arrGJS;
  m_bBoardStrict = o.m_bBoardStrict;
  m_bXuanYaoJin = o.m_bXuanYaoJin;
  m_bWide = o.m_bWide;
  return 1;
}

int CLiangJMJiSuan::CopyJisuanData(CLiangJMData& srcData, CLiangJMResult& srcResult, CLiangJMJiSuan& srcCalc,
                                   CLiangJMData& dstData, CLiangJMResult& dstResult) {
  // The data and the result are copied before the links are set, so nothing carried over from the
  // source can overwrite the links to the destination.
  dstData = srcData;
  dstResult = srcResult;
  *this = srcCalc;
  dstResult.m_pData = &dstData;
  m_pData = &dstData;
  m_pResult = &dstResult;
  return 1;
}

// Returns 0 at the first dimension error, which stops the design. The frame-beam remarks at the
// end are only shown: the result is still 1 after them.
int CLiangJMJiSuan::CheckDataBase() {
  const CLiangJMData& d = *m_pData;
  if (d.m_fH < 0 || d.m_fB < 0 || d.m_fBfXia < 0 || d.m_fBfShang < 0 || d.m_fHfXia < 0 || d.m_fHfShang < 0 ||
      d.m_fDhXia < 0 || d.m_fDhShang < 0) {
    tell_error(0, "截面尺寸<0错误!");
    return 0;
  }
  bool bad = false;
  // The flange tests are skipped for a slab strip, which is designed as a rectangle whatever its
  // shape number says.
  if (d.m_nGouJian != 1) {
    switch (d.m_nJieMian) {
      case 1:
        // Flanges and haunches together have to fit into the height, and each flange has to be
        // wider than the web. With H = 500 and 260 for each flange with its haunch, 520 > 500 is
        // refused; a flange exactly as wide as the web is refused too.
        bad = d.m_fHfShang + d.m_fDhShang + d.m_fHfXia + d.m_fDhXia > d.m_fH || d.m_fB >= d.m_fBfXia ||
              d.m_fB >= d.m_fBfShang;
        break;
      case 2:
      case 4: bad = d.m_fHfShang + d.m_fDhShang > d.m_fH || d.m_fB >= d.m_fBfShang; break;
      case 3: bad = d.m_fHfXia + d.m_fDhXia > d.m_fH || d.m_fB >= d.m_fBfXia; break;
      default: break;
    }
  }
  if (bad) {
    tell_error(0, "截面尺寸错误!");
    return 0;
  }
  // The covers have to leave at least 6 mm in the height and, with the smaller cover on both
  // sides, in the width. For H = 100 with covers 50 and 45, the sum 101 is refused.
  if (d.m_fCShang + d.m_fCXia + 6 > d.m_fH || 2 * std::min(d.m_fCShang, d.m_fCXia) + 6 > d.m_fB) {
    tell_error(0, "截面尺寸太小错误!");
    return 0;
  }
  if (d.m_nGouJian == 2) {
    // The limit sits just under 200 so that a width of 200 with a small float error raises no
    // remark.
    if (d.m_fB < 199.99998f) tell_error(0, "框架梁 b < 200mm 不宜");
    if (d.m_fB > 0 && d.m_fH / d.m_fB > 4) tell_error(0, "框架梁 h/b > 4 不宜");
    // The span is in metres and the height in millimetres: 2 m over 600 mm gives 2000 / 600 = 3.33
    // and raises the remark. The tests for a positive divisor here and above prevent a division by
    // zero.
    if (d.m_fH > 0 && d.m_fL * 1000 / d.m_fH < 4) tell_error(0, "框架梁 L/h < 4 不宜");
    if (d.m_nHNT < 30 && d.m_nKangZhen == 1)
      tell_error(0, "一级抗震框架梁,混凝土强度等级不应低于C30 错误");
    else if (d.m_nHNT < 20)
      tell_error(0, "框架梁,混凝土强度等级不应低于C20 错误");
  }
  return 1;
}

int CLiangJMJiSuan::CheckDataForXuanJin() {
  const CLiangJMData& d = *m_pData;
  // The preferred diameter has to lie between the limits, which also refuses a minimum above the
  // maximum.
  if (!(d.m_nZJMinD <= d.m_nZJPreD && d.m_nZJPreD <= d.m_nZJMaxD)) {
    tell_error(0, "纵筋直径范围错误!");
    return 0;
  }
  if (d.m_nGouJian != 1 && !(d.m_nGJMinD <= d.m_nGJPreD && d.m_nGJPreD <= d.m_nGJMaxD)) {
    tell_error(0, "箍筋直径范围错误!");
    return 0;
  }
  // Unlike the stirrup diameters, the spacing range is tested for a slab strip as well.
  if (d.m_nGJMaxS < d.m_nGJMinS) {
    tell_error(0, "箍筋间距范围错误!");
    return 0;
  }
  // Grade 1 is bounded from above and higher grades from below, each by the shared settings. With
  // m_nMinRibbedD at 12, a grade 2 range of 10 to 25 is refused and 12 to 25 passes.
  auto outside = [](int grade, int dMin, int dMax) {
    return (grade > 1 && dMin < G_QkEnv.m_nMinRibbedD) || (grade == 1 && dMax > G_QkEnv.m_nMaxPlainD);
  };
  if (outside(d.m_nZJJiBie, d.m_nZJMinD, d.m_nZJMaxD)) {
    tell_error(0, "纵筋直径范围不符合总设置要求!");
    return 0;
  }
  if (d.m_nGouJian != 1 && outside(d.m_nGJJiBie, d.m_nGJMinD, d.m_nGJMaxD)) {
    tell_error(0, "箍筋直径范围不符合总设置要求!");
    return 0;
  }
  return 1;
}

// Loads one front end with the input and passes it to DesignSetUp. The pair tfb, tfh belongs to
// the tension side and cfb, cfh to the compression side; only PJ_BEAM_I receives them.
template <class FrontEnd>
int CLiangJMJiSuan::Design(FrontEnd& fe, BEAM_TYPE type, CLiangJMResult& res, bool flanged, float tfb, float tfh,
                           float cfb, float cfh) {
  const CLiangJMData& d = *m_pData;
  const bool bottomTension = d.m_fM > -0.0001f;
  // The bar distances are handed over as tension and compression, not as bottom and top, so they
  // swap when the moment changes sign. DesignSetUp turns the areas back to faces.
  const float as = bottomTension ? d.m_fAsXia : d.m_fAsShang;
  const float as1 = bottomTension ? d.m_fAsShang : d.m_fAsXia;
  // Adding 0.5 before the cast rounds the distance to the nearest whole millimetre, so 37.5 goes
  // in as 38 where a plain cast would give 37.
  fe.Ini(d.m_nHNT, d.m_nZJJiBie, d.m_nGJJiBie, d.m_nKangZhen, static_cast<int>(as + 0.5f),
         static_cast<int>(as1 + 0.5f), type, m_bAlwaysPJ, m_bMinPJ);
  // Converts kN·m to N·mm and kN to N, so 150 kN·m becomes 1.5e8. The signs are dropped because
  // the direction of the moment is already held in the order of the distances and flanges.
  const float M = std::fabs(d.m_fM) * 1e6f, V = std::fabs(d.m_fV) * 1e3f, T = std::fabs(d.m_fT) * 1e6f;
  // The span goes in as l0 (m): the seismic shear limit of the section is
  // chosen by l0/h, and a fixed 1 m would treat every beam as a deep one.
  if constexpr (std::is_same_v<FrontEnd, PJ_BEAM_I>) {
    fe.set_value(M, V, T, d.m_fB, d.m_fH, tfb, tfh, cfb, cfh, d.m_bNoDuanBuXb, d.m_fZeta, d.m_bDiZhen,
                 d.m_nJianZhuWuJiBie, d.m_fL);
  } else {
    fe.set_value(M, V, T, d.m_fB, d.m_fH, d.m_bNoDuanBuXb, d.m_fZeta, d.m_bDiZhen, d.m_nJianZhuWuJiBie, d.m_fL);
  }
  return DesignSetUp(fe, res, flanged, tfh, cfh);
}

// The beam front ends keep their own copies of the stores; an edition object
// used directly (the load-capacity check) carries them in its base.
template <class FrontEnd>
CVarStore& BendStore(FrontEnd& fe) {
  // The choice has to be made at compile time, because each branch names members that the other
  // kind of front end need not have. The reference returned points into fe and lives no longer
  // than it does.
  if constexpr (std::is_base_of_v<PJ_BASE, FrontEnd>)
    return fe.vsWan;
  else
    return fe.m_vsWan;
}
template <class FrontEnd>
CVarStore& ShearStore(FrontEnd& fe) {
  if constexpr (std::is_base_of_v<PJ_BASE, FrontEnd>)
    return fe.vsJian;
  else
    return fe.m_vsJianNiu;
}

// Runs bending, then shear and torsion, on a front end whose values are already set, and spreads
// the areas over the faces. A return of -10 means over-reinforced, but res is still filled
// completely, so callers must not read it as an aborted design.
template <class FrontEnd>
int CLiangJMJiSuan::DesignSetUp(FrontEnd& fe, CLiangJMResult& res, bool flanged, float tfh, float cfh) {
  const CLiangJMData& d = *m_pData;
  const bool bottomTension = d.m_fM > -0.0001f;
  const bool slab = d.m_nGouJian == 1;
  constexpr bool civil = std::is_same_v<FrontEnd, PJ_BEAM_RF_2002>;

  // Bending.
  int ret = 1;
  float asTension = 0, asCompression = 0;
  if constexpr (civil) {
    // The two messages are independent: both can be shown in one run, and either one alone makes
    // the result -10.
    fe.Bent_SJ();
    asCompression = fe.m_fAs1;
    if (fe.m_bMsg[1]) {
      tell_error(0, "超人防最大配筋率,超筋!");
      ret = -10;
    }
    if (fe.m_bMsg[0]) {
      tell_error(0, "截面不足,计算超筋!");
      ret = -10;
    }
  } else if (d.m_bDanJin) {
    fe.Bent_DJ();
    const bool hydraulic = G_guifan == 96 || G_guifan == 2008;
    const float a = bottomTension ? d.m_fAsShang : d.m_fAsXia;
    // The single-reinforcement design gives no compression area, so the minimum ratio supplies it.
    // With ratio 0.002, b = 250 and h = 500 it is 250 mm^2; under the codes 96 and 2008 with a =
    // 40 the effective depth counts, giving 0.002 * 250 * 460 = 230 mm^2. An unflanged slab gets
    // none.
    asCompression = (slab && !flanged) ? 0 : fe.m_fRouMinYa * d.m_fB * (hydraulic ? d.m_fH - a : d.m_fH);
    if (fe.m_bMsg[0]) {
      tell_error(0, "单筋不够,超筋!");
      ret = -10;
    }
  } else {
    fe.Bent_SJ();
    asCompression = fe.m_fAs1;
  }
  asTension = fe.m_fAs;
  res.m_bChaoJin = ret == -10;
  if constexpr (!civil) res.m_fK = fe.m_fK;

  // Shear and torsion.
  float Ast = 0, Avt = 0, Asv = 0;
  // A slab strip has no stirrups and skips this part; SlabShear checks its concrete section
  // afterwards.
  if (!slab) {
    if (std::fabs(d.m_fT) > 0.00001f) {
      fe.Sheer();
      // The pure shear area and its texts are taken out before Sheer_Twist runs on the same front
      // end. The comparison below needs them once the combined values are in place.
      const float avShear = fe.m_fAv;
      const CString avText = ShearStore(fe).GetValue("JianNiu.RTF.Av");
      const CString rouText = ShearStore(fe).GetValue("JianNiu.rou_min");
      fe.Sheer_Twist();
      float asvTwist = fe.m_fAsv;
      if constexpr (std::is_same_v<FrontEnd, PJ_BEAM_I>) {
        // The flanged front end splits the torsion over three parts. Part 2 is used as the web
        // here; parts 1 and 3 are the flanges and are added further down.
        Ast = fe.Ast2;
        Avt = fe.Avt2;
        asvTwist = fe.Asv;
      } else {
        Ast = fe.m_fAst;
        Avt = fe.m_fAst1;
      }
      // Combined stirrups must not fall below those for shear alone. If the combination gives 0.9
      // and pure shear 1.1, then 1.1 is kept, and the stored texts are rewritten so that the book
      // shows where the larger value came from.
      if (asvTwist < avShear) {
        asvTwist = avShear;
        const float avt = static_cast<float>(atof(ShearStore(fe).GetValue(flanged ? "JianNiu.Avt2" : "JianNiu.Avt")));
        const float av = static_cast<float>(atof(ShearStore(fe).GetValue("JianNiu.Av")));
        CString text;
        text.Format(flanged ? "%s (2*Avt2+Av)/s=%.2fmm^2~/m" : "%s (2*Avt+Av)/s=%.2fmm^2~/m", avText.GetString(),
                    2 * avt + av);
        const CString asvText = ShearStore(fe).GetValue("JianNiu.RTF.Asv");
        ShearStore(fe).SetVar("JianNiu.RTF.Asv", "腹板抗剪扭箍筋", "%s ；按纯剪计算的箍筋 %s。", asvText.GetString(),
                              text.GetString());
        ShearStore(fe).SetVar("JianNiu.rou_min", "抗剪箍筋最小配筋率", "%s", rouText.GetString());
      }
      // The book tells how the shear and the torsion stirrups were combined
      // once torsion took part; the flanged report carries that in its web
      // results instead.
      if (!flanged) {
        // Only these two types get the extra line, which takes the next number of the running
        // book. It has to follow the rewriting above so that it prints the final stirrup text.
        const CString type = ShearStore(fe).GetValue("JianNiu.strType");
        if (type == "JN" || type == "N")
          G_vsNewJss.AddVar("JIANNIU", "InsertText", "　(%d)箍筋合并:%s", g_nJssItem++,
                            ShearStore(fe).GetValue("JianNiu.RTF.Asv").GetString());
      }
      // Turns mm^2 per mm of length into mm^2 per metre, the unit of the stirrup areas in the
      // result: 1.1 becomes 1100.
      Asv = asvTwist * 1000;
      Avt *= 1000;
    } else {
      fe.Sheer();
      Asv = fe.m_fAv * 1000;
    }
  }

  // Back from tension and compression to bottom and top. For a hogging moment the tension area
  // lands on the top face.
  res.m_fAsWanXia = bottomTension ? asTension : asCompression;
  res.m_fAsWanShang = bottomTension ? asCompression : asTension;
  res.m_fAst = Ast;
  res.m_fAst1S = Avt;
  res.m_fAvS = Asv;

  // Cleared first because only the flanged front end fills these, and the sums below add them in
  // for a rectangular section as well.
  res.m_fAstXiaYi = res.m_fAstShangYi = res.m_fAsYiXia = res.m_fAsYiShang = 0;
  res.m_fGJYiXia = res.m_fGJYiShang = 0;
  if constexpr (std::is_same_v<FrontEnd, PJ_BEAM_I>) {
    // Part 1 is the flange passed in as the tension one and part 3 the compression one, so the
    // sign of the moment decides which is the lower flange.
    const float tension = fe.Ast1, compression = fe.Ast3;
    res.m_fAstXiaYi = bottomTension ? tension : compression;
    res.m_fAstShangYi = bottomTension ? compression : tension;
    res.m_fGJYiXia = (bottomTension ? fe.Avt1 : fe.Avt3) * 1000;
    res.m_fGJYiShang = (bottomTension ? fe.Avt3 : fe.Avt1) * 1000;
    // Half of a flange's torsion bars count towards the longitudinal bars of that face;
    // m_fAstXiaYi and m_fAstShangYi keep the full amounts.
    res.m_fAsYiXia = res.m_fAstXiaYi / 2;
    res.m_fAsYiShang = res.m_fAstShangYi / 2;
  }

  if (slab) {
    res.m_fAsXiaZong = res.m_fAsWanXia;
    res.m_fAsShangZong = res.m_fAsWanShang;
    res.m_fAsn = 0;
    res.m_fAsvZong = 0;
  } else {
    // The web depth decides whether torsion bars are also put on the sides. This starting value,
    // the height less both bar distances, serves rectangular sections.
    float hw = d.m_fH - d.m_fAsShang - d.m_fAsXia;
    if (flanged) {
      switch (d.m_nJieMian) {
        case 1: hw = d.m_fH - tfh - cfh; break;
        // The thicknesses are those of the flange pair the design was given;
        // a side the design takes as the web alone counts none.
        case 2:
        case 4: hw = d.m_fH - cfh - d.m_fAsXia; break;
        case 3: hw = d.m_fH - tfh - d.m_fAsShang; break;
        default: break;
      }
    }
    const float b = d.m_fB, h = d.m_fH;
    if (hw > 200) {
      // Torsion bars are shared out along the perimeter. With Ast = 600, b = 200 and h = 400, the
      // bottom and the top get 600 * 200 / 600 / 2 = 100 each and the sides 400, which adds up to
      // 600 again. At a web depth of 200 or less the sides get none and each face takes half, 300.
      res.m_fAsXiaZong = res.m_fAsWanXia + Ast * b / (b + h) / 2 + res.m_fAsYiXia;
      res.m_fAsShangZong = res.m_fAsWanShang + Ast * b / (b + h) / 2 + res.m_fAsYiShang;
      res.m_fAsn = Ast * h / (b + h);
    } else {
      res.m_fAsXiaZong = res.m_fAsWanXia + Ast / 2 + res.m_fAsYiXia;
      res.m_fAsShangZong = res.m_fAsWanShang + Ast / 2 + res.m_fAsYiShang;
      res.m_fAsn = 0;
    }
    // Avt is the area of one leg of the closed torsion stirrup, so it counts twice beside the
    // shear area.
    res.m_fAsvZong = 2 * Avt + Asv;
  }
  // The side-bar area is now the design's, not a detailing one.
  res.m_bAsnGouZao = 0;
  res.m_fasXia = d.m_fAsXia;
  res.m_fasShang = d.m_fAsShang;
  // The stores are copied last, when the torsion part has finished changing the stirrup texts.
  res.m_vsWan = BendStore(fe);
  res.m_vsJianNiu = ShearStore(fe);
  return ret;
}

// The template body stands in this source file, so this instantiation is what lets another source
// file link against it with this front end.
template int CLiangJMJiSuan::DesignSetUp<PJ_BEAM_RF_2002>(PJ_BEAM_RF_2002&, CLiangJMResult&, bool, float, float);

int CLiangJMJiSuan::CalBeam(BEAM_TYPE type, CLiangJMResult& res) {
  return Design(m_Beam, type, res, false, 0, 0, 0, 0);
}

// Sorts the flanges into a tension and a compression one by the sign of the moment before calling
// Design. A side without a flange keeps the web width and a thickness of 0.
int CLiangJMJiSuan::CalBeamI(BEAM_TYPE type, CLiangJMResult& res) {
  const CLiangJMData& d = *m_pData;
  const bool bottomTension = d.m_fM > -0.0001f;
  // Half of the haunch height is added to the flange thickness: a 100 mm flange with a 60 mm
  // haunch counts as 130 mm.
  const float bot = d.m_fHfXia + d.m_fDhXia / 2, top = d.m_fHfShang + d.m_fDhShang / 2;
  float tfb = d.m_fB, tfh = 0, cfb = d.m_fB, cfh = 0;
  switch (d.m_nJieMian) {
    case 1:
      tfb = bottomTension ? d.m_fBfXia : d.m_fBfShang;
      tfh = bottomTension ? bot : top;
      cfb = bottomTension ? d.m_fBfShang : d.m_fBfXia;
      cfh = bottomTension ? top : bot;
      break;
    case 3:
      // Shape 3 has only a lower flange, which is in tension under a sagging moment and in
      // compression under a hogging one.
      if (bottomTension) {
        tfb = d.m_fBfXia;
        tfh = bot;
      } else {
        cfb = d.m_fBfXia;
        cfh = bot;
      }
      break;
    case 2:
    case 4:
      // Shapes 2 and 4 have only an upper flange, so the assignment is the reverse of shape 3.
      if (bottomTension) {
        cfb = d.m_fBfShang;
        cfh = top;
      } else {
        tfb = d.m_fBfShang;
        tfh = top;
      }
      break;
    default: break;
  }
  return Design(m_BeamI, type, res, true, tfb, tfh, cfb, cfh);
}

// Returns 0 without designing when the shape number lies outside 0 to 4, unless the member is a
// slab strip.
int CLiangJMJiSuan::DesignOnce(CLiangJMResult& res) {
  const BEAM_TYPE type = BeamTypeOf(m_pData->m_nGouJian);
  if (m_pData->m_nGouJian == 1 || m_pData->m_nJieMian == 0) return CalBeam(type, res);
  if (m_pData->m_nJieMian >= 1 && m_pData->m_nJieMian <= 4) return CalBeamI(type, res);
  return 0;
}

// Checks the shear capacity of the slab without stirrups. It has to run after the design: that
// replaces the shear store of res, which would lose the texts written here, and under code 2008 it
// leaves the factor K in m_Beam.
void CLiangJMJiSuan::SlabShear(CLiangJMResult& res) {
  const CLiangJMData& d = *m_pData;
  Con_Prop c;
  // If the concrete grade is not found the strength is 0, the capacity becomes 0, and any shear
  // force is reported as exceeding it.
  const float ft = get_rc_property(d.m_nHNT, &c) ? c.ft : 0;
  const float h0 = d.m_fH - (d.m_fM > -0.0001f ? d.m_fAsXia : d.m_fAsShang);
  // The depth used for the size factor is held between 800 and 2000. Up to 800 mm the factor is 1;
  // at 1000 mm it is (800/1000)^0.25 = 0.946.
  const float h0c = h0 < 800 ? 800 : h0 > 2000 ? 2000 : h0;
  const float betaH = std::pow(800 / h0c, 0.25f);
  // In newtons: with ft = 1.43, a 1000 mm strip, h0 = 100 and a factor of 1, this is 100100 N,
  // stored in m_fVc as 100.1 kN.
  const float Vc = 0.7f * betaH * ft * d.m_fB * h0;
  g_nJssItem = 1;
  G_vsNewJss.AddVar("JIAN", "InsertText", "　(%d)截面验算，按混凝土规范公式(6.3.3)", g_nJssItem++);
  G_vsNewJss.AddVar("JIAN", "InsertText", "　　β`h~=(800/%.0f)^1/4~=%.3f", h0c, betaH);
  res.m_vsJianNiu.SetVar("JianNiu.bChaoJM", "板截面不足", "%d", 0);
  const bool k2008 = G_guifan == 2008;
  const float V = std::fabs(d.m_fV) * (k2008 ? m_Beam.m_fK : 1.0f);
  res.m_fVc = Vc / 1000;
  // Vc is in N and V in kN, hence the factor 1000. Equality passes.
  if (Vc >= 1000 * V) {
    res.m_vsJianNiu.SetVar("JianNiu.RTF.JieMian", "板截面是否满足",
                           k2008 ? "KV=%.2fkN < 0.7β`h~f`t~bh`0~=%.2fkN 截面满足"
                                 : "V=%.0fkN < 0.7β`h~f`t~bh`0~=%.2fkN 截面满足",
                           V, Vc / 1000);
    G_vsNewJss.AddVar("JIAN", "InsertText",
                      k2008 ? "　　KV=%.2fkN < 0.7β`h~f`t~bh`0~=0.7×%.3f×%.2f×%.0f×%.0f=%.2fkN 截面满足"
                            : "　　V=%.0fkN < 0.7β`h~f`t~bh`0~=0.7×%.3f×%.2f×%.0f×%.0f=%.2fkN 截面满足",
                      V, betaH, ft, d.m_fB, h0, Vc / 1000);
  } else {
    res.m_vsJianNiu.SetVar("JianNiu.bChaoJM", "板截面不足", "%d", 1);
    res.m_vsJianNiu.SetVar("JianNiu.RTF.JieMian", "板截面是否满足",
                           k2008 ? "\x01" "06KV=%.2fkN > 0.7β`h~\x01" "06f`t~\x01" "06bh`0~\x01" "06=%.2fkN \x01" "06截面不足~"
                                 : "\x01" "06V=%.0fkN > 0.7β`h~\x01" "06f`t~\x01" "06bh`0~\x01" "06=%.2fkN \x01" "06截面不足~",
                           V, Vc / 1000);
    G_vsNewJss.AddVar("JIAN", "InsertText",
                      k2008 ? "　　\x01" "06KV=%.2fkN > 0.7β`h~\x01" "06f`t~\x01" "06bh`0~\x01" "06=0.7×%.3f×%.2f×%.0f×%.0f=%.2fkN \x01" "06截面不足!~"
                            : "　　\x01" "06V=%.0fkN > 0.7β`h~\x01" "06f`t~\x01" "06bh`0~\x01" "06=0.7×%.3f×%.2f×%.0f×%.0f=%.2fkN \x01" "06截面不足!~",
                      V, betaH, ft, d.m_fB, h0, Vc / 1000);
  }
}

// Designs for the first moment and, if asked, for the second, then keeps the larger longitudinal
// areas of each face. The return value is that of the first design; the second contributes areas
// and stores only.
int CLiangJMJiSuan::BeamJMJiSuan(CLiangJMResult& res) {
  CLiangJMData& d = *m_pData;
  // The book tells the last design only: a pass designed again for other
  // bar distances replaces the lines of the one before.
  G_vsNewJss.ClearEx();
  // res may hold an earlier run, so its stores are reset first; a design that returns early would
  // otherwise leave old texts standing.
  res.IniVarStore();
  res.m_vsWan2.Clear();
  res.m_vsJianNiu2.Clear();
  const int r = DesignOnce(res);
  // A flag of 1 says that the first moment governs the face. It is cleared below only when the
  // second needs strictly more, so a tie stays with the first.
  res.m_bXiaM1 = res.m_bShangM1 = 1;
  if (d.m_bDanWanJu == 0) {
    CLiangJMResult second;
    const float M = d.m_fM;
    // DesignOnce reads the moment from the input, so the second value is put in its place for one
    // call and the first is restored at once. Shear and torsion are the same in both passes.
    d.m_fM = d.m_fM2;
    DesignOnce(second);
    d.m_fM = M;
    if (second.m_fAsXiaZong > res.m_fAsXiaZong) {
      res.m_fAsXiaZong = second.m_fAsXiaZong;
      res.m_bXiaM1 = 0;
    }
    if (second.m_fAsShangZong > res.m_fAsShangZong) {
      res.m_fAsShangZong = second.m_fAsShangZong;
      res.m_bShangM1 = 0;
    }
    // The bending areas are compared on their own, so they may come from a different moment than
    // the total of the same face.
    res.m_fAsWanXia = std::max(res.m_fAsWanXia, second.m_fAsWanXia);
    res.m_fAsWanShang = std::max(res.m_fAsWanShang, second.m_fAsWanShang);
    res.m_vsWan2 = second.m_vsWan;
    res.m_vsJianNiu2 = second.m_vsJianNiu;
  }
  // Done last, on the final res, because the slab check writes into its shear store.
  if (d.m_nGouJian == 1) SlabShear(res);
  return r;
}

// Calculates areas without selecting bars. Returns 0 on missing links, refused dimensions or an
// unsupported shape, and otherwise the code from the design, -10 included.
int CLiangJMJiSuan::JiSuan_MianJi() {
  if (!m_pData || !m_pResult) return 0;
  m_pResult->m_bFromFile = 0;
  // The design works on a copy of the input, so the caller's document is
  // left exactly as it was.
  CLiangJMData* caller = m_pData;
  m_DataBak = *caller;
  CLiangJMData work(*caller);
  m_pData = &work;
  int r = 0;
  // Areas only: the book's texts by face and the result's status belong to
  // the full calculation.
  if (CheckDataBase()) r = BeamJMJiSuan(*m_pResult);
  // work ends with this function, so the link has to go back to the caller's data before
  // returning, also when the check has failed.
  m_pData = caller;
  return r;
}

// Full calculation: sets the links and switches, runs areas and bar selection through
// JiSuan_MianJi_XuanJin, then restores the links. It changes switches on the caller's input for
// good, unlike JiSuan_MianJi.
int CLiangJMJiSuan::Cal_LiangJM(FILE*) {
  if (!m_pData || !m_pResult) return 0;
  m_pResult->m_pData = m_pData;
  m_pResult->m_XuanJin.m_pData = m_pData;
  // A result designed anew is no longer the one a file held: the drawing
  // title of a file's result must not follow it.
  m_pResult->m_bFromFile = 0;
  m_pResult->m_nDrawFlag = 1;
  m_pResult->m_nDrawMode = 1;
  m_nMaxFangAn = 3;
  CLiangJMData* caller = m_pData;
  // Under the codes 2002 and 2010 the option follows the shape, 2 for a rectangle and 1 for a
  // flanged section. Under other codes the caller's option stays.
  if (G_guifan == 2002 || G_guifan == 2010) caller->m_nOption = caller->m_nJieMian == 0 ? 2 : 1;
  // This run designs one moment pair with legs that may grow, and the input
  // keeps saying so: the crack check and a later selection of bars read
  // these switches on the input and must take what the design took.
  caller->m_bDanWanJu = 1;
  caller->m_bAddZhiShu = 1;
  int r = JiSuan_MianJi_XuanJin();
  // The civil-air-defence run moves the link to its own input.
  m_pData = caller;
  m_pResult->m_pData = caller;
  m_pResult->m_XuanJin.m_pData = caller;
  // Only 0 clears the two states; an over-reinforced design returns another value and keeps its
  // states.
  if (r == 0) {
    m_pResult->m_nMianJiState = 0;
    m_pResult->m_nXuanJinState = 0;
  }
  return r;
}

// Clears and enables the shared book before the run; code that calls Cal_LiangJM directly has to
// prepare the book itself.
int CLiangJMJiSuan::JiSuan() {
  // The top-level run owns the book: it starts it afresh.
  G_vsNewJss.ClearEx();
  G_vsNewJss.Enable();
  return Cal_LiangJM(nullptr);
}
