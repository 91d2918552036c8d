#include "calc/beam_interact_book.h"

#include "calc/beam_book_tables.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace {

const char* const kLine = "----------------------------------------------------------------------\n";

}  // namespace

void CBeamInteractItem::WriteBookHeader(CRTF& rtf) const { WriteBeamBookHead(rtf, "梁和地基刚度分别计算的有限元法"); }

// The conditions reprint the item's input tables.
void CBeamInteractItem::WriteConditions(CRTF& rtf) const {
  const CBeamInteractItem& item = *this;
  rtf.InsertText("%s[ 计算条件 ]\n%s\n[基本信息]\n\n", kLine, kLine);
  rtf.InsertTable(SupportRtfTable(item, 1), 5, 50, 0, 1, 1);
  rtf.InsertTable(SupportRtfTable(item, 2), 5, 50, 0, 1, 1);
  rtf.InsertText("\n");
  rtf.InsertTable(InteractSpanRtfTable(item), 5, 100, 1, 1, 1);
  rtf.InsertText("\n[土层信息]\n\n");
  rtf.InsertTable(SupportRtfTable(item, 3), 5, 50, 0, 1, 1);
  rtf.InsertText("\n");
  if (item.model == 2) {
    rtf.InsertTable(SupportRtfTable(item, 4), 5, 90, 0, 1, 1);
    rtf.InsertText("\n");
  }
  rtf.InsertTable(SoilLayerRtfTable(item), 5, 100, 1, 1, 1);
}

// The span and edge loads are left to the load sketch.
void CBeamInteractItem::WriteLoadInfo(CRTF& rtf) const {
  rtf.InsertText("\n[荷载信息]\n\n");
  rtf.InsertTable(SelfWeightRtfTable(*this), 5, 50, 0, 1, 1);
  rtf.InsertTable(FullLoadRtfTable(base), 5, 100, 0, 1, 1);
  rtf.InsertText("\n");
}

void CBeamInteractItem::WriteOtherInfo(CRTF& rtf) const {
  rtf.InsertText("\n[其他信息]\n\n");
  rtf.InsertTable(InteractParamRtfTable(*this, 1), 5, 80, 0, 1, 1);
  rtf.InsertText("\n");
  rtf.InsertTable(InteractParamRtfTable(*this, 2), 5, 80, 0, 1, 1);
  rtf.InsertText("\n");
  rtf.InsertTable(ReinforceRtfTable(reinforce, base, 3), 5, 80, 0, 1, 1);
}

int CBeamInteractItem::WriteBookIntro(CRTF& rtf) const {
  WriteBookHeader(rtf);
  WriteConditions(rtf);
  WriteLoadInfo(rtf);
  WriteOtherInfo(rtf);
  return 1;
}

void CBeamInteractResult::WritePointTables(CRTF& rtf) const {
  const CBeamInteractResult& r = *this;
  int number = 1;
  for (size_t k = 0; k < r.spans.size(); ++k) {
    rtf.InsertText("\n第 %d 跨详细计算结果\n", static_cast<int>(k + 1));
    rtf.InsertText("\n截面i    Xi       w       p        QL       QR       ML       MR");
    rtf.InsertText("\n        (m)      (mm)    (kN/m)   (kN)     (kN)     (kN.m)   (kN.m)\n");
    for (const CBeamPointResult& p : r.spans[k].points) {
      rtf.InsertText("%4d ", number++);
      rtf.InsertText("%7.3f ", p.x);
      rtf.InsertText("%7.1f ", p.w);
      rtf.InsertText("%8.2f ", p.p);
      rtf.InsertText("%8.2f ", p.shear[0]);
      rtf.InsertText("%8.2f ", p.shear[1]);
      rtf.InsertText("%8.2f ", p.moment[0]);
      rtf.InsertText("%8.2f ", p.moment[1]);
      rtf.InsertText("\n");
    }
  }
  rtf.InsertText("\n");
}


int CBeamInteractResult::WriteResults(const CBeamInteractItem& item, CRTF& rtf, int detailed) const {
  const CBeamInteractResult& r = *this;
  rtf.InsertText("%s[ 各跨计算结果 ]\n%s", kLine, kLine);
  if (detailed) WritePointTables(rtf);
  bool anyRebar = false, anyOver = false;
  for (size_t k = 0; k < r.spans.size() && k < item.spans.size(); ++k) {
    const CBeamSpanResult& s = r.spans[k];
    const int t = item.spans[k].section.m_nType >= 0 && item.spans[k].section.m_nType < 8 ? item.spans[k].section.m_nType : 0;
    rtf.InsertText("跨号：%3d      跨长 = %.3fm       梁截面：%s\n", static_cast<int>(k + 1), item.spans[k].length,
                   G_strSectionTypeName[t]);
    // Chinese cells take their widths as the stored book counts them, two a character.
    rtf.InsertText("  %*s  %*s  %*s  %*s\n", StoredFieldWidth(10, " "), " ", StoredFieldWidth(10, "左"), "左",
                   StoredFieldWidth(10, "中"), "中", StoredFieldWidth(10, "右"), "右");
    rtf.InsertText("  %*s  %10.2f  %10.2f  %10.2f\n", StoredFieldWidth(10, "弯矩(+)："), "弯矩(+)：",
                   s.positiveMoment[0], s.positiveMoment[1], s.positiveMoment[2]);
    rtf.InsertText("  %*s  %10.2f  %10.2f  %10.2f\n", StoredFieldWidth(10, "弯矩(-)："), "弯矩(-)：",
                   s.negativeMoment[0], s.negativeMoment[1], s.negativeMoment[2]);
    rtf.InsertText("  %*s  %10.2f  %10.2f  %10.2f\n", StoredFieldWidth(10, "剪   力："), "剪   力：", s.shear[0],
                   s.shear[1], s.shear[2]);
    if (item.base.reinforce == 1) {
      int shape = 0;
      if (!item.spans[k].section.GetDesignShape(&shape) || !s.designed) continue;
      anyRebar = true;
      auto bars = [&](const char* label, const float* as, const int* over) {
        rtf.InsertText("  %*s  ", StoredFieldWidth(10, label), label);
        for (int t = 0; t < 3; ++t) {
          if (over[t]) {
            anyOver = true;
            rtf.SetCurColor(6);
            rtf.InsertText("%10s  ", "###");
          } else {
            rtf.SetCurColor(1);
            rtf.InsertText("%10.1f  ", as[t]);
          }
          rtf.SetCurColor(1);
        }
        rtf.InsertText("\n");
      };
      bars("上纵筋： ", s.topAs, s.topShort);
      bars("下纵筋： ", s.bottomAs, s.bottomShort);
      if (item.reinforce.stirrups == 1)
        rtf.InsertText("  %*s  %10.1f  %10.1f  %10.1f\n", StoredFieldWidth(10, "箍  筋： "), "箍  筋： ", s.stirrupAs[0],
                       s.stirrupAs[1], s.stirrupAs[2]);
      rtf.InsertText("  %*s  ", StoredFieldWidth(10, "截  面： "), "截  面： ");
      for (int t = 0; t < 3; ++t) {
        rtf.SetCurColor(s.sectionFail[t] ? 6 : 2);
        const char* verdict = s.sectionFail[t] ? "不足" : "满足";
        rtf.InsertText("%*s  ", StoredFieldWidth(10, verdict), verdict);
        rtf.SetCurColor(1);
      }
      rtf.InsertText("\n");
    }
    rtf.InsertText("\n");
  }
  rtf.InsertText("\n注：\n");
  int note = 0;
  if (detailed) {
    rtf.InsertText("   1.Xi----截面i的x坐标(m)\n");
    rtf.InsertText("   2.w-----截面i的地基沉降(mm)\n");
    rtf.InsertText("   3.p-----截面i的地基反力(kN)\n");
    rtf.InsertText("   4.QL----截面i左端剪力(kN)\n");
    rtf.InsertText("   5.QR----截面i右端剪力(kN)\n");
    rtf.InsertText("   6.ML----截面i左端弯矩(kN.m)\n");
    rtf.InsertText("   7.MR----截面i右端弯矩(kN.m)\n");
    rtf.InsertText("   8.x坐标以梁左端点为原点，水平向右为正方向\n");
    note = 8;
    rtf.InsertText("   %d. 地基反力以地基受压为正，受拉为负\n", ++note);
    rtf.InsertText("      弯矩以梁的下缘受拉为正，\n");
    rtf.InsertText("      剪力以使梁截面左侧产生顺时针转动为正\n");
  } else {
    rtf.InsertText("   %d. 弯矩以梁的下缘受拉为正；\n", ++note);
    rtf.InsertText("      剪力以使梁截面左侧产生顺时针转动为正\n");
  }
  if (item.base.codeKind == 1) rtf.InsertText("   %d. 内力值不包括“结构重要性系数γ`0~”", ++note);
  else rtf.InsertText("   %d. 内力值不包括“承载力安全系数K”", ++note);
  rtf.InsertText("\n");
  if (item.base.reinforce == 1 && anyRebar) {
    rtf.InsertText("   %d. 计算配筋时，已经将此系数考虑进去\n", ++note);
    if (anyOver) rtf.InsertText("   %d. 配筋面积中红色字体“###”表示ξ > ξb 超筋!\n", ++note);
  }
  rtf.InsertText("%s", kLine);
  return 1;
}

int WriteInteractBooks(const CBeamInteractItem& item, const CBeamInteractResult& result) {
  if (G_strWorkPath.IsEmpty() || item.GetResultNum() < 3) return 0;
  int ok = 1;
  for (int detailed = 0; detailed < 2; ++detailed) {
    CRTF rtf;
    if (!rtf.Open(G_strWorkPath + item.GetRtfFileName(detailed == 0 ? 0 : 2))) {
      ok = 0;
      continue;
    }
    item.WriteBookIntro(rtf);
    result.WriteResults(item, rtf, detailed);
    ok &= rtf.Close();
  }
  return ok;
}
