// The beam section's report texts by face: the member design writes them by
// tension and compression side, the book reads them by top and bottom.
#include <cmath>
#include <cstdlib>

#include "calcore/LiangJM.h"

namespace {

// A text that does not begin with a number reads as 0, that is, as a flag not set.
int FlagOf(const CVarStore& vs, const char* name) { return atoi(vs.GetValue(name).GetString()); }

// Bending texts of one design; `sagging` is the sign of its own moment.
void BendingByFace(const CLiangJMData& d, CVarStore& vs, bool sagging, float A0) {
  const char* la = "Wan.bChaoJinLa";
  const char* ya = "Wan.bChaoJinYa";
  // Sagging puts tension at the bottom, hogging at the top. An over-reinforced tension side thus
  // sets the bottom flag for a positive moment and the top flag for a negative one.
  const int overBottom = FlagOf(vs, sagging ? la : ya), overTop = FlagOf(vs, sagging ? ya : la);
  const int minBottom = FlagOf(vs, sagging ? "Wan.bGouZaoLa" : "Wan.bGouZaoYa");
  const int minTop = FlagOf(vs, sagging ? "Wan.bGouZaoYa" : "Wan.bGouZaoLa");
  CString compression;
  // In this case the compression text is written afresh from the minimum ratio instead of taken
  // from the design. A ratio of 0.002 over 125000 gives 250 mm2 and 0.20%.
  if (d.m_bDanJin == 1) {
    const float rho = static_cast<float>(atof(vs.GetValue("Wan.rou_min_ya").GetString()));
    compression.Format("按构造配筋As=%.0fmm^2~，配筋率ρ=%.2f%%\n", rho * A0, 100 * rho);
  } else {
    compression = vs.GetValue("Wan.RTF.As1");
  }
  const CString tension = vs.GetValue("Wan.RTF.As");
  vs.SetVar("Wan.bChaoJinXia", sagging ? "下侧配筋是否超配筋率,1-超,0-不超" : "下侧配筋是否超配筋率", "%d", overBottom);
  vs.SetVar("Wan.bChaoJinShang", sagging ? "上侧配筋是否超配筋率,1-超,0-不超" : "上侧配筋是否超配筋率", "%d", overTop);
  vs.SetVar("Wan.bGouZaoXia", "下侧筋是否构造配筋,1-是,0-不是", "%d", minBottom);
  vs.SetVar("Wan.bGouZaoShang", "上侧筋是否构造配筋,1-是,0-不是", "%d", minTop);
  vs.SetVar("Wan.RTF.AsXia", "下侧配筋mm2", "%s", (sagging ? tension : compression).GetString());
  vs.SetVar("Wan.RTF.AsShang", "上侧配筋mm2", "%s", (sagging ? compression : tension).GetString());
  // The names by side are removed once the names by face are written. A second pass over the same
  // store would no longer find its sources, so each store is converted once.
  for (const char* name : {la, ya, "Wan.bGouZaoLa", "Wan.bGouZaoYa", "Wan.RTF.As", "Wan.RTF.As1"}) vs.RemoveVar(name);
}

// Flags pass through an integer. Texts go through \"%s\" rather than serving as the format
// themselves, because they can hold percent signs, as the reinforcement ratio does.
void Copy(CVarStore& to, const CVarStore& from, const char* name, const char* caption, const char* format) {
  if (format[1] == 'd')
    to.SetVar(name, caption, "%d", FlagOf(from, name));
  else
    to.SetVar(name, caption, "%s", from.GetValue(name).GetString());
}

}  // namespace

// Works in place on the result's stores: the first moment, then torsion, then the second moment,
// whose texts may replace those of the first face by face.
int CLiangJMJiSuan::ResetPeiJinMsg() {
  const CLiangJMData& d = *m_pData;
  CLiangJMResult& r = *m_pResult;
  const bool sagging = d.m_fM > -0.0001f;
  const bool hydraulic = G_guifan == 96 || G_guifan == 2008;
  // The effective depth is measured from the tension face. For 250 by 600 with 40 to the bars the
  // area is 250 * 560 = 140000 under the two codes named above and 250 * 600 = 150000 otherwise.
  const float h0 = d.m_fH - (sagging ? d.m_fAsXia : d.m_fAsShang);
  const float A0 = d.m_fB * (hydraulic ? h0 : d.m_fH);
  BendingByFace(d, r.m_vsWan, sagging, A0);

  const bool torsion = std::fabs(d.m_fT) > 0.0001f;
  if (d.m_nJieMian != 0 && torsion) {
    CVarStore& jn = r.m_vsJianNiu;
    struct Row {
      const char* target;
      const char* caption;
      const char* format;
      const char* sagging;
      const char* hogging;
    };
    // Each row names one target and its source for either sign of the moment; the web's bars have
    // the same source for both. The row count 9 is repeated in the array of values and in both
    // loops, so a new row must raise all three.
    static const Row kRows[] = {
        {"JianNiu.bGouZaoNiuGJXia", "下翼缘抗扭箍筋是否构造配筋", "%d", "JianNiu.bGouZaoNiuGJLa", "JianNiu.bGouZaoNiuGJYa"},
        {"JianNiu.bGouZaoNiuGJShang", "上翼缘抗扭箍筋是否构造配筋", "%d", "JianNiu.bGouZaoNiuGJYa",
         "JianNiu.bGouZaoNiuGJLa"},
        {"JianNiu.bGouZaoNiuZJXia", "下翼缘抗扭纵筋是否构造配筋", "%d", "JianNiu.bGouZaoNiuZJLa", "JianNiu.bGouZaoNiuZJYa"},
        {"JianNiu.bGouZaoNiuZJShang", "上翼缘抗扭纵筋是否构造配筋", "%d", "JianNiu.bGouZaoNiuZJYa",
         "JianNiu.bGouZaoNiuZJLa"},
        {"JianNiu.RTF.AvtXia", "下翼缘抗扭箍筋", "%s", "JianNiu.RTF.Avt1", "JianNiu.RTF.Avt3"},
        {"JianNiu.RTF.AvtShang", "上翼缘抗扭箍筋", "%s", "JianNiu.RTF.Avt3", "JianNiu.RTF.Avt1"},
        {"JianNiu.RTF.AstXia", "下翼缘抗扭纵筋", "%s", "JianNiu.RTF.Ast1", "JianNiu.RTF.Ast3"},
        {"JianNiu.RTF.Ast", "腹板抗扭纵筋", "%s", "JianNiu.RTF.Ast2", "JianNiu.RTF.Ast2"},
        {"JianNiu.RTF.AstShang", "上翼缘抗扭纵筋", "%s", "JianNiu.RTF.Ast3", "JianNiu.RTF.Ast1"},
    };
    // Read every source before writing, so that a target can never feed another row.
    CString values[9];
    for (int i = 0; i < 9; ++i) values[i] = jn.GetValue(sagging ? kRows[i].sagging : kRows[i].hogging);
    for (int i = 0; i < 9; ++i) {
      if (kRows[i].format[1] == 'd')
        jn.SetVar(kRows[i].target, kRows[i].caption, "%d", atoi(values[i].GetString()));
      else
        jn.SetVar(kRows[i].target, kRows[i].caption, "%s", values[i].GetString());
    }
    // Comes after the values have been read, and removes the names by side so that only those by
    // face remain.
    for (const char* name : {"JianNiu.bGouZaoNiuGJYa", "JianNiu.bGouZaoNiuGJLa", "JianNiu.bGouZaoNiuZJYa",
                             "JianNiu.bGouZaoNiuZJLa", "JianNiu.RTF.Avt1", "JianNiu.RTF.Avt3", "JianNiu.RTF.Ast1",
                             "JianNiu.RTF.Ast2", "JianNiu.RTF.Ast3"})
      jn.RemoveVar(name);
  }
  // Applies to rectangles too, so it stands outside the flange block. The width test guards the
  // division below.
  if (torsion && d.m_fB > 0) {
    r.m_XuanJin.m_pData = m_pData;
    const float hw = r.m_XuanJin.Get_hw();
    // With b = 200 and hw = 1300 the ratio is 6.5. The notice is put in front of the existing
    // text, which is kept.
    if (hw / d.m_fB > 6) {
      const CString before = r.m_vsJianNiu.GetValue("JianNiu.RTF.JieMian");
      r.m_vsJianNiu.SetVar("JianNiu.RTF.JieMian", "抗剪截面限制判断式", "\x01" "06hw/b > 6 抗扭截面超出规范要求!~ %s。",
                           before.GetString());
    }
  }

  if (d.m_bDanWanJu == 0) {
    CVarStore& second = r.m_vsWan2;
    // The second design is turned by the sign of its own moment, which may be opposite to the
    // first. This must happen before the copies below, since they read the names by face.
    BendingByFace(d, second, d.m_fM2 > -0.0001f, A0);
    // A zero flag hands this face over to the second design: its two flags and its area text
    // replace the first's together, so they always describe the same design.
    if (r.m_bShangM1 == 0) {
      Copy(r.m_vsWan, second, "Wan.bChaoJinShang", "上侧配筋是否超配筋率,1-超,0-不超", "%d");
      Copy(r.m_vsWan, second, "Wan.bGouZaoShang", "上侧筋是否构造配筋,1-是,0-不是", "%d");
      Copy(r.m_vsWan, second, "Wan.RTF.AsShang", "上侧配筋mm2", "%s");
    }
    if (r.m_bXiaM1 == 0) {
      Copy(r.m_vsWan, second, "Wan.bChaoJinXia", "下侧配筋是否超配筋率,1-超,0-不超", "%d");
      Copy(r.m_vsWan, second, "Wan.bGouZaoXia", "下侧筋是否构造配筋,1-是,0-不是", "%d");
      Copy(r.m_vsWan, second, "Wan.RTF.AsXia", "下侧配筋mm2", "%s");
    }
    const int over = std::max(FlagOf(r.m_vsWan, "Wan.bChaoJM"), FlagOf(second, "Wan.bChaoJM"));
    r.m_vsWan.SetVar("Wan.bChaoJM", "是否超截面,1-超,0-不超", "%d", over);
    // If either design exceeds the section, both faces show the notice instead of an area. This
    // has to follow the copies, which would otherwise overwrite it.
    if (over == 1) {
      r.m_vsWan.SetVar("Wan.RTF.AsShang", "超截面配筋mm2", "%s", "　\x01" "06ξ > ξ`b~ 超筋!");
      r.m_vsWan.SetVar("Wan.RTF.AsXia", "超截面配筋mm2", "%s", "　\x01" "06ξ > ξ`b~ 超筋!");
    }
  }
  return 1;
}
