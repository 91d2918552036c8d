// The Winkler item's calculation book: the input echoed, the end results
// of every element, and each span's left end, middle and right end with
// their reinforcement.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "calc/beam_book_tables.h"
#include "calc/beam_winkler.h"
#include "calcore/BeamFrontEnd.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"

namespace {

const char* const kRule = "----------------------------------------------------------------------\n";

// The span table names a pinned end "简支", as the books always have.
const char* const kLeftNames[3] = {"自由 ", "固定 ", "简支 "};
const char* const kRightNames[3] = {"自由", "固定", "简支"};

// Values of a span at its left end, its middle from either side and its right end.
struct SpanEnds {
  float M[4] = {0, 0, 0, 0}, Q[4] = {0, 0, 0, 0}, D[4] = {0, 0, 0, 0};  // left, middle (left), middle (right), right
};

// One place's design: areas, the faces' flags and whether a face is the
// compression face of single reinforcement.
struct PlaceRebar {
  float top = 0, bottom = 0, stirrups = 0;
  bool topFlag = false, bottomFlag = false, topCompression = false, bottomCompression = false, shearShort = false;
};

class WinklerRebar {
 public:
  WinklerRebar(CBeamReinforceData& r, const CBeamBaseData& base) : m_r(r), m_base(base) {
    // A design object keeps the edition it is built under.
    G_guifan = base.codeKind == 1 ? 2010 : 2008;
    m_beam = std::make_unique<PJ_BEAM>();
    if (base.codeKind != 1) m_beam->m_fSG2008A = base.structuralFactor;
    const int a = static_cast<int>(r.cover);
    m_beam->Ini(r.concreteGrade, r.mainBarGrade, r.stirrupGrade, 0, a, a, BEAM_ORDINARY, 1, 1);
    r.ResetResults();
    r.shearSectionOk = 1;
  }

  PlaceRebar Design(float M, float V, float b, float h) {
    PlaceRebar out;
    m_base.ApplyFactor(&M, &V);
    PJ_BEAM& f = *m_beam;
    f.set_value(M * 1e6f, V * 1000, 0, b, h, 1, 1.2f, 0, 0, 1.0f);
    const bool single = m_r.arrangement == 0;
    if (single) f.Bent_DJ();
    else f.Bent_SJ();
    const bool over = f.m_bMsg[1] != 0, insufficient = f.m_bMsg[0] != 0;
    auto raise = [](float& a, float v) {
      if (v - a > 1e-6f) a = v;
    };
    if (M > -0.001f) {
      raise(out.top, f.m_fAs1), raise(out.bottom, f.m_fAs);
      out.bottomFlag = over;
      if (single) out.topCompression = true, out.bottomFlag = out.bottomFlag || insufficient;
      else out.bottomFlag = insufficient;
    } else {
      raise(out.top, f.m_fAs), raise(out.bottom, f.m_fAs1);
      out.topFlag = over;
      if (single) out.bottomCompression = true, out.topFlag = out.topFlag || insufficient;
      else out.topFlag = insufficient;
    }
    f.Sheer();
    raise(out.stirrups, f.m_fAv);
    out.shearShort = f.m_bMsg[0] != 0;
    out.stirrups *= m_r.stirrupSpacing;
    out.top *= m_r.adjustFactor, out.bottom *= m_r.adjustFactor, out.stirrups *= m_r.adjustFactor;
    m_r.maxUpperAs = std::max(m_r.maxUpperAs, out.top);
    m_r.maxLowerAs = std::max(m_r.maxLowerAs, out.bottom);
    m_r.maxAv = std::max(m_r.maxAv, out.stirrups);
    if (out.shearShort) m_r.shearSectionOk = 0;
    return out;
  }

 private:
  CBeamReinforceData& m_r;
  const CBeamBaseData& m_base;
  std::unique_ptr<PJ_BEAM> m_beam;
};

}  // namespace

int CBeamWinklerItem::WriteBook() {
  const CString path = G_strWorkPath + GetRtfFileName(0);
  CRTF rtf;
  if (!rtf.Open(path)) {
    tell_error1(300, "计算书文件打不开: %s", path.GetString());
    return 1;
  }
  WriteBookSections(rtf, G_strWorkPath + GetDxfFileName(0));
  if (!rtf.Close()) {
    tell_error1(300, "计算书文件写不进: %s", path.GetString());
    return 1;
  }
  return 0;
}

void CBeamWinklerItem::WriteBookSections(CRTF& rtf, const CString& drawing) {
  WriteBeamBookHead(rtf, "文克尔有限元法");

  rtf.InsertText("%s[ 计算简图、位移图、剪力图、弯矩图 ]\n%s", kRule, kRule);
  rtf.InsertDXF(drawing, 150, 150);
  rtf.InsertText("\n");

  rtf.InsertText("%s[ 计算条件 ]\n%s\n[基本信息]\n", kRule, kRule);
  rtf.InsertTable(ReinforceChoiceRtfTable(base), 5, 85, 0, 1, 1);
  rtf.InsertText("\n");
  if (base.reinforce == 1) {
    rtf.InsertText("[配筋信息]\n");
    rtf.InsertTable(ReinforceRtfTable(reinforce, base, 1), 5, 85, 0, 1, 1);
    rtf.InsertText("\n");
  }
  rtf.InsertText("[各跨信息]\n");
  rtf.InsertText("  No.     L      Ix         B       H       A       γ         u       K        E      Ri   Rj\n");
  for (size_t i = 0; i < spans.size(); ++i) {
    const CBeamSpan& s = spans[i];
    rtf.InsertText("%4d ", static_cast<int>(i + 1));
    for (float v : {s.length, s.inertia, s.width, s.height, s.area}) rtf.InsertText("%8.3f ", v);
    for (float v : {s.unitWeight, s.poisson}) rtf.InsertText("%8.2f ", v);
    for (float v : {s.bedCoefficient, s.modulus}) rtf.InsertText("%8.1f ", v);
    const int l = i < supports.size() ? supports[i] : -1, r = i + 1 < supports.size() ? supports[i + 1] : -1;
    rtf.InsertText("%s%s\n", l >= 0 && l <= 2 ? kLeftNames[l] : "", r >= 0 && r <= 2 ? kRightNames[r] : "");
  }
  rtf.InsertText("注：\n");
  rtf.InsertText("  L  ----跨长，单位：m\n");
  rtf.InsertText("  Ix ----截面惯性矩，单位：m4/10000\n");
  rtf.InsertText("  B  ----截面底部宽度，单位：m\n");
  rtf.InsertText("  H  ----截面高度，单位：m\n");
  rtf.InsertText("  A  ----截面面积，单位：m2\n");
  rtf.InsertText("  γ ----材料容重，单位：kN/m3\n");
  rtf.InsertText("  u  ----材料泊松比\n");
  rtf.InsertText("  K  ----基床系数，单位：kN/m3\n");
  rtf.InsertText("  E  ----弹性模量，单位：MPa\n");
  rtf.InsertText("  Ri ----梁左端约束\n");
  rtf.InsertText("  Rj ----梁右端约束\n");

  rtf.InsertText("\n[荷载信息]\n");
  rtf.InsertTable(FullLoadRtfTable(base), 5, 120, 0, 1, 1);
  rtf.InsertText("\n");
  // The load table is the dialog's, of the item's current span.
  const int shown = currentSpan;
  for (size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].loads.empty()) continue;
    currentSpan = static_cast<int>(i);
    rtf.InsertText("第%d跨荷载信息\n", currentSpan + 1);
    rtf.InsertTable(WinklerLoadRtfTable(spans[static_cast<size_t>(currentSpan)]), 5, 120, 1, 1, 1);
    rtf.InsertText("\n");
  }
  currentSpan = shown;
  if (!spans.empty()) {
    rtf.InsertText("注：\n");
    rtf.InsertText("  P1、P2 ----对集中力单位：kN\n");
    rtf.InsertText("         ----对分布荷载单位：kN/m\n");
  }

  rtf.InsertText("%s[ 各单元计算结果 ]\n%s", kRule, kRule);
  rtf.InsertText("单元号     Xi       Xj      Qi       Qj       Mi       Mj       Di       Dj\n");
  std::vector<SpanEnds> ends(spans.size());
  size_t span = 0;
  float x0 = 0, L = spans.empty() ? 0 : spans[0].length;
  for (size_t k = 0; k < members.size(); ++k) {
    const WinklerMember& m = members[k];
    rtf.InsertText("%4d ", static_cast<int>(k + 1));
    for (float v : {m.xi, m.xj, m.Qi, m.Qj, m.Mi, m.Mj}) rtf.InsertText("%8.2f ", v);
    rtf.InsertText("%8.1f ", m.Di * 1000);
    rtf.InsertText("%8.1f ", m.Dj * 1000);
    rtf.InsertText("\n");
    if (span >= spans.size()) continue;
    SpanEnds& e = ends[span];
    auto take = [&](int place, float M, float Q, float D) { e.M[place] = M, e.Q[place] = Q, e.D[place] = D; };
    if (std::fabs(m.xi - x0) < 0.0001f) take(0, m.Mi, m.Qi, m.Di);
    if (std::fabs(m.xj - (x0 + L / 2)) < 0.0001f) take(1, m.Mj, m.Qj, m.Dj);
    if (std::fabs(m.xi - (x0 + L / 2)) < 0.0001f) take(2, m.Mi, m.Qi, m.Di);
    if (std::fabs(m.xj - (x0 + L)) < 0.0001f) {
      take(3, m.Mj, m.Qj, m.Dj);
      x0 += L;
      if (++span < spans.size()) L = spans[span].length;
    }
  }
  rtf.InsertText("注：\n");
  rtf.InsertText("   1.Xi----单元i端坐标(m)\n");
  rtf.InsertText("   2.Xj----单元j端坐标(m)\n");
  rtf.InsertText("   3.Qi----单元i端剪力(kN)\n");
  rtf.InsertText("   4.Qj----单元j端剪力(kN)\n");
  rtf.InsertText("   5.Mi----单元i端弯矩(kN.m)\n");
  rtf.InsertText("   6.Mj----单元j端弯矩(kN.m)\n");
  rtf.InsertText("   7.Di----单元i端位移(mm)\n");
  rtf.InsertText("   8.Dj----单元j端位移(mm)\n");

  rtf.InsertText("%s[ 各跨计算结果 ]\n%s", kRule, kRule);
  rtf.InsertText("  注：下面的“中”是指梁的几何中点，不一定是弯矩最大点\n");
  std::unique_ptr<WinklerRebar> rebar;
  if (base.reinforce == 1) rebar = std::make_unique<WinklerRebar>(reinforce, base);
  bool anyOver = false, anyCompression = false;
  for (size_t i = 0; i < spans.size(); ++i) {
    const SpanEnds& e = ends[i];
    rtf.InsertText("跨号：%3d         左        中                    右\n", static_cast<int>(i + 1));
    if (std::fabs(e.M[1] - e.M[2]) >= 0.01f)
      rtf.InsertText("弯矩(kN.m)：%8.2f   %8.2f(%8.2f)    %8.2f\n", e.M[0], e.M[1], e.M[2], e.M[3]);
    else
      rtf.InsertText("弯矩(kN.m)：%8.2f   %8.2f              %8.2f\n", e.M[0], e.M[1], e.M[3]);
    if (std::fabs(e.Q[1] - e.Q[2]) >= 0.01f)
      rtf.InsertText("剪力(kN)：  %8.2f   %8.2f(%8.2f)    %8.2f\n", e.Q[0], e.Q[1], e.Q[2], e.Q[3]);
    else
      rtf.InsertText("剪力(kN)：  %8.2f   %8.2f              %8.2f\n", e.Q[0], e.Q[1], e.Q[3]);
    rtf.InsertText("位移(mm)：  %8.2f   %8.2f              %8.2f\n", e.D[0] * 1000, e.D[1] * 1000, e.D[3] * 1000);
    if (rebar) {
      const CBeamSpan& s = spans[i];
      const float b = s.width * 1000, h = s.height * 1000;
      const PlaceRebar place[3] = {rebar->Design(e.M[0], e.Q[0], b, h),
                                   rebar->Design(std::max(e.M[1], e.M[2]), std::max(e.Q[1], e.Q[2]), b, h),
                                   rebar->Design(e.M[3], e.Q[3], b, h)};
      const bool single = reinforce.arrangement == 0;
      auto cell = [&](float area, bool flag, bool compression) {
        if (single && compression) {
          anyCompression = true;
          rtf.InsertText(" %7s ", "---");
        } else if (flag) {
          anyOver = true;
          rtf.SetCurColor(6);
          rtf.InsertText(" %7s ", "###");
          rtf.SetCurColor(0);
        } else {
          rtf.InsertText(" %8.1f  ", area);
        }
      };
      rtf.InsertText("上部纵筋(mm^2~)：");
      for (int t = 0; t < 3; ++t) {
        cell(place[t].top, place[t].topFlag, place[t].topCompression);
        if (t == 1) rtf.InsertText("         ");
      }
      rtf.InsertText("\n下部纵筋(mm^2~)：");
      for (int t = 0; t < 3; ++t) {
        cell(place[t].bottom, place[t].bottomFlag, place[t].bottomCompression);
        if (t == 1) rtf.InsertText("         ");
      }
      rtf.InsertText("\n");
      if (reinforce.stirrups == 1)
        rtf.InsertText("箍筋(mm^2~)：    %8.1f  %8.1f            %8.1f\n", place[0].stirrups, place[1].stirrups,
                       place[2].stirrups);
      rtf.InsertText("截面验算：      ");
      for (int t = 0; t < 3; ++t) {
        // Seven columns as the stored book counts them, two a character.
        if (place[t].shearShort) {
          rtf.SetCurColor(6);
          rtf.InsertText("%*s    ", StoredFieldWidth(7, "不足"), "不足");
          rtf.SetCurColor(0);
        } else {
          rtf.InsertText("%*s    ", StoredFieldWidth(7, "满足"), "满足");
        }
        if (t == 1) rtf.InsertText("         ");
      }
      rtf.InsertText("\n");
    }
    rtf.InsertText("\n");
  }
  rebar.reset();
  int note = 0;
  rtf.InsertText("注：\n");
  if (base.codeKind == 1) rtf.InsertText("  %d. 输出的内力值不包括“结构重要性系数γ`0~”", ++note);
  else rtf.InsertText("  %d. 输出的内力值不包括“承载力安全系数K”", ++note);
  rtf.InsertText("。\n");
  if (base.reinforce == 1) rtf.InsertText("  %d. 计算配筋时，已经将此系数考虑进去\n", ++note);
  if (anyOver) rtf.InsertText("  %d. 配筋面积中红色字体“###”表示超筋\n", ++note);
  if (anyCompression) rtf.InsertText("  %d. 单筋计算时，配筋面积中“---”表示应该构造配筋\n", ++note);
  rtf.InsertText("%s", kRule);
}
