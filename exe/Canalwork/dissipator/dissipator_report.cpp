/*
 * Writes the calculation book for one dissipator: title, reference to the sketch, input
 * conditions, then the report of the chosen kind. Calculate checks the input, opens the file and
 * hands it to that report. A design that goes on to floor and apron passes through FloorAndApron,
 * which closes and reopens the file around a dialog, so the file pointer travels by reference and
 * may come back null. A result of 1 means the book was written, 0 a file failure and -1 refused
 * input or a cancelled dialog.
 */
#include <cstdio>
#include <string>

#include "dissipator/EnergyDissipator.h"
#include "services/HydroServices.h"
#include "services/ReportText.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace {

const char* const kDashes = "----------------------------------------------------------------------\n";
const char* const kStars = "**********************************************************************\n";

}  // namespace

// Prints the table itself only when PrintDissipatorGroups returns zero; otherwise that call has
// dealt with the groups.
void CEnergyDissipatorData::WriteGroupTable(FILE* fp) {
  if (PrintDissipatorGroups(fp, *this)) return;
  // Uplift matters only to the floor slab, and a ski jump (kind 3) has none. The same flag steers
  // heading, unit line and rows, which keeps the columns matched.
  const bool uplift = m_nCalcSlab == 1 && m_nKind != 3;
  // printf pads by bytes, while a Chinese label takes several bytes per character. The widths
  // therefore come from StoredFieldWidth, so that the labels line up with the numbers below.
  std::fprintf(fp, "    %*s%*s%*s%*s%s\n", StoredFieldWidth(6, "序号"), "序号", StoredFieldWidth(14, "单宽流量"), "单宽流量",
               StoredFieldWidth(14, "上游水位"), "上游水位", StoredFieldWidth(14, "下游水位"), "下游水位",
               uplift ? "        扬压力" : "");
  std::fprintf(fp, "    %6s%14s%14s%14s%s\n", "", "(m3/s*m)", "(m)", "(m)", uplift ? "         (kPa)" : "");
  for (int i = 0; i < m_nGroupCount; ++i) {
    std::fprintf(fp, "    %6d%14.3f%14.3f%14.3f", i + 1, m_fUnitQ[i], m_fUpLevels[i], m_fDownLevels[i]);
    if (uplift) std::fprintf(fp, "%14.3f", m_fUplift[i]);
    std::fprintf(fp, "\n");
  }
}

// Prints the values that belong to the chosen kind and target. Kind, target and the option members
// index fixed tables of names, so kind must lie in 0 to 3 and the others in 0 to 1.
void CEnergyDissipatorData::WriteConditions(FILE* fp) {
  std::fprintf(fp, "\n%s[ 计算条件 ]\n%s\n[基本参数]\n\n", kDashes, kDashes);
  std::fprintf(fp, "    消能工类型:%s\n", G_strDissipatorKind[m_nKind]);
  if (m_nKind == 3) {
    std::fprintf(fp, "\n    挑流鼻坎顶部高程:%.3f(m)\n", m_fUpBottom);
    std::fprintf(fp, "    鼻坎的挑角:%.3f(度)\n", m_fBucketAngle);
    std::fprintf(fp, "    下游河床高程:%.3f(m)\n", m_fDownBottom);
    std::fprintf(fp, "\n    堰面流速系数:%.3f\n", m_fPhi);
    std::fprintf(fp, "    基岩冲刷系数:%.3f\n", m_fScourK);
    std::fprintf(fp, "    许可的冲刷坑最大后坡:%.3f\n", m_fBackSlope);
  } else {
    std::fprintf(fp, "    计算目标:%s\n", G_strDissipatorTarget[m_nTarget]);
    std::fprintf(fp, "\n    上游底部高程:%.3f(m)\n", m_fUpBottom);
    std::fprintf(fp, "    下游底部高程:%.3f(m)\n", m_fDownBottom);
    std::fprintf(fp, "    消力池首端宽度:%.3f(m)\n", m_fBasinWidth1);
    std::fprintf(fp, "    消力池末端宽度:%.3f(m)\n", m_fBasinWidth2);
    std::fprintf(fp, "\n    水流的动能校正系数:%.3f\n", m_fAlpha);
    std::fprintf(fp, "    泄水建筑物下游收缩断面处流速系数:%.3f\n", m_fPhi);
    if (m_nKind == 0) {
      std::fprintf(fp, "    消力池出流流速系数:%.3f\n", m_fPhi2);
      std::fprintf(fp, "    水跃淹没系数:%.3f\n", m_fSigma);
    } else if (m_nKind == 1) {
      std::fprintf(fp, "    消力坎后收缩断面处流速系数:%.3f\n", m_fPhi2);
      std::fprintf(fp, "    水跃淹没系数:%.3f\n", m_fSigma);
      std::fprintf(fp, "    过坎水流的流量系数:%.3f\n", m_fSillM);
    } else {
      std::fprintf(fp, "    坎后收缩断面处流速系数:%.3f\n", m_fPhi2);
      std::fprintf(fp, "    过坎水流的流量系数:%.3f\n", m_fSillM);
      std::fprintf(fp, "    水跃淹没系数:%.3f\n", m_fSigma);
    }
    // Sill height and basin length are input only when a given structure is checked; in a design
    // they are results and appear later in the book. Kinds 0 and 2 print their dimensions further
    // down for the same reason.
    if (m_nKind == 1 && m_nTarget == 1) {
      std::fprintf(fp, "\n    消力坎坎高:%.3f(m)\n", m_fSillHeight);
      std::fprintf(fp, "    消力坎前池长:%.3f(m)\n", m_fBasinLength);
    }
    std::fprintf(fp, "\n    是否计算消力池前段长度:%s\n", kFrontModes[m_nCalcFrontLength]);
    // With 0 the user gives the front length directly; otherwise it is worked out from the weir
    // data, so these are listed instead. The velocity coefficient is listed for the sloping front
    // alone.
    if (m_nCalcFrontLength == 0) {
      std::fprintf(fp, "    消力池前段长度:%.3f(m)\n", m_fFrontLength);
    } else {
      std::fprintf(fp, "    消力池前端型式:%s\n", G_strBasinFrontType[m_nFrontType]);
      if (m_nFrontType == 0) std::fprintf(fp, "    宽顶堰的流速系数:%.3f\n", m_fFrontWeirPhi);
      std::fprintf(fp, "    宽顶堰的流量系数:%.3f\n", m_fFrontWeirM);
      std::fprintf(fp, "    宽顶堰的堰顶高程:%.3f(m)\n", m_fFrontWeirCrest);
    }
    std::fprintf(fp, "    自由水跃跃长计算系数:%.3f\n", m_fJumpCoef);
    std::fprintf(fp, "    水跃长度校正系数:%.3f\n", m_fJumpCorrection);
    if (m_nTarget == 0) {
      const char* part = m_nKind == 2 ? "消能工" : "消力池";
      std::fprintf(fp, "\n    是否计算%s底板的厚度:%s\n", part, kFloorOptions[m_nCalcSlab]);
      if (m_nCalcSlab == 1) {
        std::fprintf(fp, "    %s底板计算系数K1:%.3f\n", part, m_fK1);
        std::fprintf(fp, "    %s底板安全系数K2:%.3f\n", part, m_fK2);
        std::fprintf(fp, "    %s底板的饱和重度:%.3f(kN/m^3~)\n", part, m_fSlabGamma);
        std::fprintf(fp, "    脉动压强系数:%.3f\n", m_fPulseCoef);
      }
      std::fprintf(fp, "    海漫长度计算系数Ks:%.3f\n", m_fKs);
      std::fprintf(fp, "    河床土质允许不冲流速:%.3f(m/s)\n", m_fAllowVelocity);
    } else if (m_nKind == 0) {
      std::fprintf(fp, "\n    消力池深度:%.3f(m)\n", m_fBasinDepth);
      std::fprintf(fp, "    消力池长度:%.3f(m)\n", m_fBasinLength);
    } else if (m_nKind == 2) {
      std::fprintf(fp, "\n    综合消力池深度:%.3f(m)\n", m_fBasinDepth);
      std::fprintf(fp, "    综合消力池坎高:%.3f(m)\n", m_fSillHeight);
      std::fprintf(fp, "    综合消力池长度:%.3f(m)\n", m_fBasinLength);
    }
  }
  std::fprintf(fp, "\n    水位流量的组数:%d\n\n", m_nGroupCount);
  WriteGroupTable(fp);
}

int CEnergyDissipatorData::Calculate() {
  // The check comes before the file is opened, because mode "wt" empties an existing book: refused
  // input leaves the earlier one untouched.
  if (CheckInput() == -1) return -1;
  // Without a work folder there is nowhere the book may go.
  if (G_strWorkPath.IsEmpty() || GetRtfFileName(0).IsEmpty()) return 0;
  const CString path = G_strWorkPath + GetRtfFileName(0);
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  static const char* const headings[4] = {"[ 消力池断面简图 ]\n", "[ 消力坎断面简图 ]\n", "[ 综合式消力池断面简图 ]\n",
                                          "[ 连续式挑流鼻坎断面简图 ]\n"};
  std::fprintf(fp, "%s计算项目：%s\n%s", kStars, static_cast<const char*>(canalwork::BookSafe(m_strTitle)), kStars);
  std::fprintf(fp, "%s%s%s", kDashes, headings[m_nKind], kDashes);
  // The book holds just the name of the drawing. DrawFromResource writes the picture under the
  // same GetDxfFileName(0).
  VarnothScript(fp, CStringFormat("InsertDxf=%s", static_cast<const char*>(GetDxfFileName(0))));
  WriteConditions(fp);
  std::fprintf(fp, "\n%s[ 计算过程 ]\n%s\n", kDashes, kDashes);
  const int result = m_nKind == 0   ? WriteBasinReport(fp)
                     : m_nKind == 1 ? WriteSillReport(fp)
                     : m_nKind == 2 ? WriteCombinedReport(fp)
                                    : WriteSkiJumpReport(fp);
  // Starts true for the case where the report has already closed the file and left fp null; the
  // result then decides alone.
  bool written = true;
  if (fp) {  // the floor step closes the book for its dialog and may fail to reopen it
    // fclose writes out what is still buffered, so a full disk may show up only here. That is why
    // its return value counts towards success.
    written = std::fclose(fp) == 0;
    --JS_OpenFileNum;
  }
  // Tested after the file is closed, so a cancel does not leave it open or the open-file count too
  // high.
  if (result == -1) return -1;
  return written && result == 1 ? 1 : 0;
}

int CEnergyDissipatorData::WriteBasinReport(FILE*& fp) {
  int counter = 1;
  Groups g;
  if (m_nTarget == 1) return RunBasinCheck(fp, counter, g);
  if (RunBasinDesign(fp, counter, g) != 1) return 1;  // no basin needed, or data the book reports
  return FloorAndApron(fp, counter, g);
}

// Adds the floor thickness, if asked for, and the apron to a finished design. On success fp is
// open again and Calculate closes it; on a cancel or a file failure it is null.
int CEnergyDissipatorData::FloorAndApron(FILE*& fp, int& counter, const Groups& g) {
  // The book stands whole on disk before each later part: the user weighs the
  // floor loads against it in the dialog, and a cancel keeps it as it stands.
  const CString path = G_strWorkPath + GetRtfFileName(0);
  // Keeps three things in step: the file, the count of open files and the pointer. Without the
  // null, Calculate would close the same file a second time.
  auto close = [&fp] {
    const bool written = std::fclose(fp) == 0;
    --JS_OpenFileNum;
    fp = nullptr;
    return written;
  };
  if (!close()) return 0;
  if (m_nCalcSlab == 1) {
    // The loads are computed before the dialog opens, so it receives this object with the current
    // water weight and pulsation filled in.
    CalcSlabLoads(g);
    if (AskSlabLoads() == -1) return -1;
    // Append mode keeps the part already written; "wt" would erase the design.
    if (!(fp = open_file(path, "at"))) return 0;
    CalcSlabThickness(fp, counter);
    if (!close()) return 0;
  }
  if (!(fp = open_file(path, "at"))) return 0;
  CalcApron(fp, counter, g);
  return 1;
}

// One SkiJump is handed through the three steps in turn, so their order matters to whoever changes
// them. The file stays open throughout, hence fp by value.
int CEnergyDissipatorData::WriteSkiJumpReport(FILE* fp) {
  int counter = 1;
  SkiJump s;
  CalcScourDepth(fp, counter, s);
  CalcThrowDistance(fp, counter, s);
  CheckScourBackSlope(fp, counter, s);
  return 1;
}
