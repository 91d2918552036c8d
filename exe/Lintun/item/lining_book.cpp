// The book's texts that belong to the item: the head with the input echo, the
// load and reinforcement echoes, the pass captions and the reinforcement
// results.
#include <cstdio>
#include <ctime>
#include <string>

#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "item/LiningItem.h"
#include "mfc/clock.h"
#include "mfc/encoding.h"
#include "sections/LiningSection.h"

namespace {

const char* const kTypeNames[] = {"圆形", "拱形", "圆拱直墙形(无底板)", "圆拱直墙形", "圆拱直墙形(底圆角)",
                                  "圆拱直墙形(底拱)", "直墙三心圆拱形", "三心圆拱形(地铁)", "马蹄形(平底)",
                                  "马蹄形", "马蹄形(开口)", "高壁拱", "渐变段", "矩形", "矩形开口", "其他"};
const char* const kCodeNames[] = {"水工砼规范SL191-2008", "砼规范GB50010-2010"};

void Rule(FILE* fp, char c, int count) { std::fprintf(fp, "%s\n", std::string(size_t(count), c).c_str()); }

void Heading(FILE* fp, const char* title) {
  Rule(fp, '-', 70);
  fprintf_stored(fp, "[ %s ]\n", title);
  Rule(fp, '-', 70);
}

// A right-aligned cell as wide as the stored text's width (a Chinese
// character is two columns there, as on the page), not its UTF-8 length.
std::string Cell(const char* text, size_t width) {
  const size_t stored = enc::Utf8ToGbk(text).size();
  return std::string(stored < width ? width - stored : 0, ' ') + text;
}

const char* YesNo(int v) { return v ? "是" : "否"; }
const char* Computed(int v) { return v ? "计算" : "不计算"; }

// The grade name and its strengths under the current edition.
void WriteGrade(FILE* fp, int grade) {
  Rein_Prop p;
  get_rein_property(grade, &p);
  fprintf_stored(fp, "%s", GetGradeFromString_GJ(grade).GetString());
  std::fprintf(fp, "(fy=%3.fMPa,fyk=%3.fMPa)\n", double(p.fy), double(p.fyk));
}

}  // namespace

const char* CLiningItem::SectionTypeName(int type) {
  return type >= 0 && type < kSectionTypeNames ? kTypeNames[type] : "";
}

int CLiningSeismic::GetSeismicStresses(float* out, float E, float G) {
  constexpr float kTwoPi = 6.2831855f;
  int ok = 1;
  const float a = m_fAh * 9.81f;
  // A velocity that is not positive would make the stresses infinite; the
  // record keeps the smallest velocity instead, and the caller is told.
  auto velocity = [&ok](float& v) -> float {
    if (v < 0.00001f) {
      v = 0.00001f;
      ok = 0;
    }
    return v;
  };
  out[0] = a * m_fTg * E / (kTwoPi * velocity(m_fVp));
  out[1] = a * m_fTg * G / (kTwoPi * velocity(m_fVs));
  const float vs = velocity(m_fVs);
  out[2] = a * m_fR0 * E / (vs * vs);
  for (int i = 0; i < 3; ++i) out[i] *= 1000;
  return ok;
}

int CLiningReinforcement::ResetResults() {
  m_fAsMax = m_fAs1Max = m_fAvMax = 0;
  return 1;
}

int CLiningReinforcement::WriteReport(FILE* fp, int code) const {
  G_guifan = code == 1 ? 2010 : 2008;
  if (!fp) return -1;
  fprintf_stored(fp, "\n[ 配筋参数 ]\n\n");
  fprintf_stored(fp, "    对称配筋：          \t\t\t%s\n", YesNo(m_bSymmetric));
  fprintf_stored(fp, "    混凝土等级：        \t\t\tC%d\n", m_nConcrete);
  fprintf_stored(fp, "    纵筋等级：          \t\t\t");
  WriteGrade(fp, m_nBarGrade);
  fprintf_stored(fp, "    拉结筋计算：          \t\t\t%s\n", Computed(m_bTieBars));
  if (m_bTieBars) {
    fprintf_stored(fp, "    拉结筋等级：          \t\t\t");
    WriteGrade(fp, m_nTieGrade);
    fprintf_stored(fp, "    拉结筋间距：          \t\t\t%.f(mm)\n", double(m_fTieSpacing));
  }
  fprintf_stored(fp, "    配筋计算as：        \t\t\t%.f(mm)\n", double(m_fAs));
  fprintf_stored(fp, "    配筋调整系数：      \t\t\t%.2f\n", double(m_fAdjust));
  fprintf_stored(fp, "    裂缝计算：          \t\t\t%s\n", Computed(m_bCrack));
  if (m_bCrack) {
    fprintf_stored(fp, "    最大裂缝宽度允许值：\t\t\t%.2f(mm)\n", double(m_fCrackLimit));
    if (m_bSymmetric) {
      fprintf_stored(fp, "    单侧拟采用纵筋直径：    \t\t\t%d(mm)\n", m_nInnerDia);
    } else {
      fprintf_stored(fp, "    内侧拟采用纵筋直径：    \t\t\t%d(mm)\n", m_nInnerDia);
      fprintf_stored(fp, "    外侧拟采用纵筋直径：    \t\t\t%d(mm)\n", m_nOuterDia);
    }
    fprintf_stored(fp, "    砼保护层厚度：      \t\t\t%.f(mm)\n", double(m_fCover));
  }
  return 0;
}

int CLiningReinforcement::WriteResults(FILE* fp) const {
  if (!fp) return 0;
  fprintf_stored(fp, "衬砌内侧纵筋最大面积As = %.1fmm2，外侧纵筋最大面积As1 = %.1fmm2；\n", double(m_fAsMax),
                 double(m_bSymmetric ? m_fAsMax : m_fAs1Max));
  if (m_bTieBars) fprintf_stored(fp, "拉结筋最大面积Av = %.1fmm2。\n", double(m_fAvMax));
  fprintf_stored(fp, "截面尺寸(抗剪)验算：");
  if (m_bShearOk)
    fprintf_stored(fp, "  %*s\n", StoredFieldWidth(7, "满足。\n"), "满足。\n");
  else
    VarnothScript_Text(fp, "   不满足。\n", 255, 1.0f);
  return 1;
}

int CLiningLoads::WriteReport(FILE* fp, int openSection, int archedCrown, int noOtherGrouting) const {
  if (!fp) return -1;
  auto line = [fp](const char* fmt, float v) { fprintf_stored(fp, fmt, double(v)); };
  if (!openSection) {
    line("    底部山岩压力(侧)：            \t\t%.3f(kN/m)\n", m_fBottomSide);
    line("    底部山岩压力(中)：            \t\t%.3f(kN/m)\n", m_fBottomMid);
    line("    侧向山岩压力(上)：            \t\t%.3f(kN/m)\n", m_fSideUpper);
    line("    侧向山岩压力(下)：            \t\t%.3f(kN/m)\n", m_fSideLower);
    line("    顶部山岩压力(侧)：            \t\t%.3f(kN/m)\n", m_fTopSide);
    line("    顶部山岩压力(中)：            \t\t%.3f(kN/m)\n", m_fTopMid);
  } else if (m_bSymmetric) {
    line("    顶部山岩压力(侧)：            \t\t%.3f(kN/m)\n", m_fTopSide);
    line("    顶部山岩压力(中)：            \t\t%.3f(kN/m)\n", m_fTopMid);
    line("    侧向山岩压力(上)：            \t\t%1.3f(kN/m)\n", m_fSideUpper);
    line("    侧向山岩压力(下)：            \t\t%10.3f(kN/m)\n", m_fSideLower);
  } else {
    line("    侧向山岩压力(左下)：          \t\t%.3f(kN/m)\n", m_fSideLower);
    line("    侧向山岩压力(左上)：          \t\t%.3f(kN/m)\n", m_fSideUpper);
    line("    顶部山岩压力(左)              \t\t%.3f(kN/m)\n", m_fTopSide);
    line("    顶部山岩压力(中)              \t\t%.3f(kN/m)\n", m_fTopMid);
    line("    顶部山岩压力(右)              \t\t%.3f(kN/m)\n", m_fTopRight);
    line("    侧向山岩压力(右上)：          \t\t%.3f(kN/m)\n", m_fRightUpper);
    line("    侧向山岩压力(右下)：          \t\t%.3f(kN/m)\n", m_fRightLower);
  }
  line("    内水压力水头：                \t\t%.3f(m)\n", m_fInnerHead);
  line("    外水压力水头：                \t\t%.3f(m)\n", m_fOuterHead);
  line("    外水压力折减系数(β)：        \t\t%.3f\n", m_fBeta);
  if (archedCrown) {
    line("    顶拱灌浆压力：                \t\t%.3f(kPa)\n", m_fCrownGrout);
    line("    顶拱灌浆压力作用范围角：      \t\t%.3f(度)\n", m_fGroutAngle);
  } else {
    line("    顶板灌浆压力：                \t\t%.3f(kPa)\n", m_fCrownGrout);
    line("    顶板灌浆压力作用起点距离：    \t\t%.3f(m)\n", m_fRoofGroutStart);
  }
  if (!noOtherGrouting) line("    其它段灌浆压力：              \t\t%.3f(kPa)\n", m_fOtherGrout);
  line("    衬砌容重：                    \t\t%.3f(kN/m3)\n", m_fUnitWeight);
  return 0;
}

int CLiningCombination::WriteLoadTable(FILE* fp, int seismic) const {
  if (!fp) return -1;
  fprintf_stored(fp, "\t%s \t%s \t%s \t%s \n", Cell("编号", 4).c_str(), Cell("荷载名称", 8).c_str(),
                 Cell("是否计算", 5).c_str(), Cell("分项系数", 4).c_str());
  const int rows = seismic ? 9 : 8;
  for (int k = 0; k < rows; ++k) {
    const CLiningCombinationLoad& e = m_Loads[k];
    fprintf_stored(fp, "\t%3d \t%s \t%s \t%12.2f \n", k + 1, Cell(LiningLoadKindName(e.m_nKind), 8).c_str(),
                   Cell(e.m_bInclude ? "√" : "〤", 5).c_str(), double(e.m_fGamma));
  }
  std::fprintf(fp, "\n");
  return 1;
}

int CLiningItem::WriteReportHeader(FILE* fp, const std::string& base) const {
  if (!fp) return 0;
  const CLiningSection* sec = GetSection();
  Rule(fp, '*', 70);
  fprintf_stored(fp, "计算项目：%s\n", m_strName.GetString());
  char when[40] = "";
  const std::tm local = mfc::LocalNow();
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  fprintf_stored(fp, "计算时间：%s\n", when);
  Rule(fp, '*', 70);
  Heading(fp, "计算简图");
  VarnothScript(fp, ("InsertDxf=" + base + "_HTL_JT.DXF").c_str());
  std::fprintf(fp, "\n");
  Rule(fp, '-', 69);
  fprintf_stored(fp, "[ 计算条件 ]\n");
  Rule(fp, '-', 70);
  fprintf_stored(fp, "\n[ 基本参数 ]\n\n");
  const int code = m_Code.m_nCode == 1 ? 1 : 0;
  fprintf_stored(fp, "    规范标准：          \t\t\t%s\n", kCodeNames[code]);
  if (code == 0)
    fprintf_stored(fp, "    承载力安全系数K： \t\t\t%.2f\n", double(m_Code.m_fGama0));
  else
    fprintf_stored(fp, "    结构重要性系数γ0：\t\t\t%.2f\n", double(m_Code.m_fGama0));
  fprintf_stored(fp, "    衬砌断面类型：      \t\t\t%s\n", SectionTypeName(m_nSectionType));
  fprintf_stored(fp, "    每段计算的分段数：  \t\t\t%d\n", m_nSegments);
  if (sec) {
    fprintf_stored(fp, "    计算迭代次数：      \t\t\t%d\n", sec->m_nIterMax);
    fprintf_stored(fp, "    抗力验证要求：      \t\t\t%s\n", sec->m_nCheckLevel ? "高" : "低");
    sec->WriteParamsReport(fp);
  }
  fprintf_stored(fp, "\n[ 荷载参数 ]\n\n");
  if (sec) m_Loads.WriteReport(fp, sec->IsOpenSection(), sec->HasCrownArch(), sec->HasNoOtherGrouting());
  fprintf_stored(fp, "\n[ 荷载组合参数 ]\n\n");
  m_Combination.WriteLoadTable(fp, m_Seismic.m_bSeismic);
  m_Reinforcement.WriteReport(fp, m_Code.m_nCode);
  return 0;
}

void CLiningItem::WriteMidHeader(FILE* fp) const {
  if (!fp) return;
  fprintf_stored(fp, "[ 中间结果输出抗力假设验证的情况 ]\n\n");
  fprintf_stored(fp, "    程序对每个单元的抗力-位移进行验证,当抗力验证要求选择“低”时,仅对每个单元的起点进行验证;");
  fprintf_stored(fp, "当抗力验证要求选择“高”时,对每个单元的起点和中点都进行验证。\n");
  fprintf_stored(fp, "\n    抗力假定为“1”表示有围岩抗力的作用；抗力假定为“0”表示没有抗力作用；\n");
}

int CLiningItem::RunPasses(FILE* report, FILE* mid, CLiningSection* section, int count, int pass) {
  static const char* const kCaptions[] = {"内力配筋计算", "根据裂缝限制调整后的纵筋面积", "正常使用极限状态长期组合计算"};
  if (!section || pass < 0 || pass > 2) return lining::kRunBadInput;
  std::string caption = kCaptions[pass];
  if (pass == 0 && m_Seismic.m_bSeismic) caption += "(以下内力叠加了地震作用效应)";
  int result = 0;
  for (int c = 0; c < count; ++c) {
    section->m_nComb = c;
    tell_error1(6, "[ %s计算 ]", caption.c_str());
    for (FILE* fp : {report, mid})
      if (fp) Heading(fp, caption.c_str());
    section->m_nCalcKind = pass;
    const int r = section->Calculate(report);
    if (r != 0 && result == 0) result = r;
  }
  return result;
}
