// The short result summary of a rectangular slab, "Prompt.txt" of the work
// folder, as the calculation dialog shows it.
#include <cstring>
#include <string>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/rtf.h"
#include "mfc/cstring.h"
#include "slab_driver_texts.h"

namespace {

constexpr int kColourBody = 1, kColourPass = 2, kColourFail = 6;

// Gives the area with its steel ratio over a strip 1000 mm wide: 600 mm² at a thickness of 120 is
// 600 / (1000 * 120) * 100, printed as 600(0.50%). A negative area is a mark, not a quantity, so
// it is caught before the division.
CString AreaText(float area, float thick) {
  if (area < 0) return CString(kSlabOverReinText);
  return CStringFormat("%.0f(%.2f%%)", area, area / (1000 * thick) * 100);
}

// The selected area after a bar text; nothing after a mark or a missing text.
CString AreaSuffix(const char* bars, float selected) {
  // The marks are compared by content because SelectBars copies them into the result's own
  // buffers, so their addresses would not match.
  if (!bars[0] || std::strcmp(bars, kSlabBarsFailedText) == 0 || std::strcmp(bars, kSlabNoBarsText) == 0)
    return CString();
  return CStringFormat("(%.0f)", selected);
}

void Style(CRTF* rtf, int colour) { rtf->SetCurTextStyle(0, 21, colour, 0, 0, 0); }

// The word of a verdict in its colour, then the body colour again.
void Verdict(CRTF* rtf, bool pass, const char* text) {
  Style(rtf, pass ? kColourPass : kColourFail);
  rtf->InsertText("%s", text);
  Style(rtf, kColourBody);
}

}  // namespace

// Returns 0 when nothing is calculated, no work folder is set or the file cannot be opened;
// otherwise the outcome of closing it. The writer's own return value can be dropped, as its guards
// are already met here.
int CJuXingBanJiSuan::CreatePrompt() {
  if (!m_pData || !m_pResult || !m_pResult->m_bCalcOK || G_strWorkPath.IsEmpty()) return 0;
  CRTF rtf;
  if (!rtf.Open((G_strWorkPath + "Prompt.txt").GetString())) return 0;
  CreatePrompt_rtf(&rtf);
  return rtf.Close();
}

// Writes into a document the caller has opened and will close. It only reads stored results, so
// SelectBars and StoreServiceVerdicts must have run for the bars and verdicts to be current.
int CJuXingBanJiSuan::CreatePrompt_rtf(CRTF* rtf) {
  if (!rtf || !m_pData || !m_pResult || !m_pResult->m_bCalcOK) return 0;
  const CJuXingBanData& d = *m_pData;
  const CJuXingBanResult& r = *m_pResult;
  const float h = d.m_fThick;
  // Raised only when a block is really printed, so the numbers stay consecutive: without the
  // free-edge block, the crack list becomes (3).
  int n = 0;
  Style(rtf, kColourBody);

  rtf->InsertText("(%d)跨中: [水平]\t[竖向]\n", ++n);
  rtf->InsertText("   弯矩 %4.1f\t\t%4.1f\n", r.m_fMx, r.m_fMy);
  // Index 1 is the area SelectBars chose the midspan bars for, so the required and selected steel
  // belong together.
  rtf->InsertText("   面积 %s\t%s\n", AreaText(r.m_fAsX[1], h).GetString(), AreaText(r.m_fAsY[1], h).GetString());
  rtf->InsertText("   实配 %s%s\t%s%s\n", r.m_strBarX, AreaSuffix(r.m_strBarX, r.m_fAsSelX).GetString(), r.m_strBarY,
                  AreaSuffix(r.m_strBarY, r.m_fAsSelY).GetString());

  // Edges in the summary's order: top, bottom, left, right.
  const int order[4] = {2, 0, 3, 1};
  CString area[4], bars[4];
  for (int k = 0; k < 4; ++k) {
    const int e = order[k];
    area[k] = AreaText(r.m_fAsSupport[e][0], h);
    bars[k] = CString(r.m_strBarSupport[e]) + AreaSuffix(r.m_strBarSupport[e], r.m_fAsSelSupport[e]);
  }
  rtf->InsertText("(%d)四边: [上]\t\t[下]\t\t[左]\t\t[右]\n", ++n);
  // The moments are indexed by edge directly, not through order, so a change to that array must be
  // repeated here.
  rtf->InsertText("   弯矩 %4.1f  \t%4.1f\t\t%4.1f\t\t%4.1f\n", r.m_fMSupport[2], r.m_fMSupport[0], r.m_fMSupport[3],
                  r.m_fMSupport[1]);
  rtf->InsertText("   面积 %s\t%s\t%s\t%s\n", area[0].GetString(), area[1].GetString(), area[2].GetString(),
                  area[3].GetString());
  rtf->InsertText("   实配 %s\t%s\t%s\t%s\n", bars[0].GetString(), bars[1].GetString(), bars[2].GetString(),
                  bars[3].GetString());

  // Two opposite free edges with the other pair supported make a one-way
  // strip whose bars the blocks above already give.
  const int* E = d.m_nEdgeSupport;
  // A zero marks a free edge. {0,1,0,1} is a strip and skips the block; {0,1,1,1} and {0,0,0,1}
  // are not and print it.
  const bool anyFree = !E[0] || !E[1] || !E[2] || !E[3];
  const bool stripY = !E[0] && !E[2] && E[1] && E[3];
  const bool stripX = !E[1] && !E[3] && E[0] && E[2];
  if (anyFree && !stripY && !stripX) {
    rtf->InsertText("(%d)平行板边: [左]\t\t[中]\t\t[右]\n", ++n);
    static const char* const kEdge[4] = {"下边", "右边", "上边", "左边"};
    for (int e = 0; e < 4; ++e) {
      // Same condition as in SelectBars, which leaves the strip texts of supported edges empty.
      if (E[e] != 0) continue;
      rtf->InsertText("   %s弯矩: %4.1f\t\t%4.1f\t\t%4.1f\n", kEdge[e], r.m_fMFreeStart[e], r.m_fMFreeMid[e],
                      r.m_fMFreeEnd[e]);
      rtf->InsertText("   %s配筋: %s\t%s\t%s\n", kEdge[e], AreaText(r.m_fAsFreeStart[e], h).GetString(),
                      AreaText(r.m_fAsFreeMid[e], h).GetString(), AreaText(r.m_fAsFreeEnd[e], h).GetString());
      rtf->InsertText("   %s实配: %s%s\t%s%s\t%s%s\n\n", kEdge[e], r.m_strBarFreeStart[e],
                      AreaSuffix(r.m_strBarFreeStart[e], r.m_fAsSelFreeStart[e]).GetString(), r.m_strBarFreeMid[e],
                      AreaSuffix(r.m_strBarFreeMid[e], r.m_fAsSelFreeMid[e]).GetString(), r.m_strBarFreeEnd[e],
                      AreaSuffix(r.m_strBarFreeEnd[e], r.m_fAsSelFreeEnd[e]).GetString());
    }
  }

  static const char* const kSection[6] = {"左", "水平跨中", "右", "下", "竖向跨中", "上"};
  // The reset value -5 matches neither state asked for below, so sections left at it are not
  // listed.
  auto anyState = [&](int state) {
    for (int s : m_nCrackState)
      if (s == state) return true;
    return false;
  };
  if (anyState(2) || anyState(-1)) {
    rtf->InsertText("(%d)裂缝控制配筋：\n", ++n);
    auto list = [&](int state, const char* title) {
      if (!anyState(state)) return;
      rtf->InsertText("%s", title);
      for (int s = 0; s < 6; ++s)
        if (m_nCrackState[s] == state) rtf->InsertText("[%s] ", kSection[s]);
      rtf->InsertText("\n");
    };
    list(2, "   按裂缝控制配筋截面：");
    list(-1, "   裂缝控制配筋失败截面：");
  }

  if (d.m_bCheckService == 1 && G_guifan != 96 && G_guifan != 2008) {
    // A deflection the check never reached has no line; one it tried and
    // could not give in full is said so, never left to read as a pass.
    if (r.m_bBarsOK == 1 && d.m_nCalMethod == 0 && r.m_bServiceChecked && r.m_bDeflectionDone == 1) {
      const int verdict = r.m_nDeflectionVerdict;
      if (verdict < 0) {
        rtf->InsertText("(%d)挠度验算: ", ++n);
        Verdict(rtf, false, "挠度未计算\n");
      } else {
        const bool cantilever = r.m_bDeflectionCantilever != 0;
        // The sign follows the stored verdict, not the rounded figures beside it.
        rtf->InsertText(verdict == 1 ? "(%d)挠度验算: %.2f<f\x60max~=%.2fmm," : "(%d)挠度验算: %.2f>f\x60max~=%.2fmm,", ++n,
                        r.m_fDeflection, r.m_fDeflectionLimit);
        // For a cantilever the line break is held back so that the note on the limit ends the same
        // line, in the body colour Verdict has restored.
        const std::string word = std::string(DeflectionVerdictText(verdict)) + (cantilever ? "" : "\n");
        Verdict(rtf, verdict == 1, word.c_str());
        if (cantilever) rtf->InsertText("(按悬臂[f]=2L/C)\n");
      }
    }
    if (r.m_bBarsOK == 1) {
      auto crack = [&](const char* name, float w, int verdict) {
        // CrackVerdict gives -1 for a width of practically zero or one that is not finite; such a
        // width gets no line and uses up no number.
        if (verdict < 0) return;
        rtf->InsertText(verdict == 1 ? "(%d)%s: %.2f<[ω\x60max~]=%.2fmm," : "(%d)%s: %.2f>[ω\x60max~]=%.2fmm,", ++n, name,
                        w, d.m_fCrackLimit);
        Verdict(rtf, verdict == 1, verdict == 1 ? "满足\n" : "不满足\n");
      };
      crack("支座最大裂缝", r.m_fCrackSupportMax, r.m_nCrackSupportVerdict);
      crack("跨中最大裂缝", r.m_fCrackMidMax, r.m_nCrackMidVerdict);
    }
  }
  // The minimum ratio is stored as a fraction, so 0.002 prints as 0.20%.
  rtf->InsertText("  [弯矩单位:kN.m/m,  配筋面积:mm^2~/m, 构造配筋率:%.2f%%]", r.m_fRhoMin * 100);
  return 1;
}
