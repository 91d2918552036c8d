/*
 * Writes the output of a ground-treatment item: formula pictures, the calculation book with its
 * drawings, and the cost and labour estimate. Calculate checks the input, puts out the sketch,
 * writes the book through WriteReportHead and WriteResults, then asks for the result diagrams, and
 * it stops at the first step that fails. Method 0 is served by the item's own cushion, other
 * numbers by the object that GetMethod returns. WriteCostAndDuration makes the same choice, and
 * both of its branches share WriteCushionCostBlock. Text goes straight to the open book, so write
 * errors show up only in Calculate's check at the end.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/varscript.h"
#include "grout/treat_item.h"
#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "mfc/file.h"

namespace {

const char kDash[] = "----------------------------------------------------------------------";

// fmt must hold exactly one floating-point conversion, because value is the only argument passed.
// Text beyond 127 bytes is cut off.
void Total(FILE* fp, const char* fmt, float value) {
  char text[128];
  std::snprintf(text, sizeof text, fmt, value);
  VarnothScript_Text(fp, text, kSatisfiedColour, 1.0f);
}

// The same formulas with their subscripts marked: "_{...}" is written lowered and smaller.
const char* FormulaMarkup(int picture) {
  // A number without a formula gives an empty string rather than null, so the caller can test the
  // first character directly.
  switch (picture) {
    case 285: return "f_{a} = f_{ak} + η_{b}γ(b - b_{0}) + η_{d}γ_{m}(d - d_{0})";
    case 292: return "f_{spk} = m·f_{pk} + (1 - m)·f_{sk}";
    case 293: return "f_{spk} = [1 + m(n - 1)]·f_{sk}";
    case 307: return "f_{spk} = λ·m·R_{a}/A_{p} + β·(1 - m)·f_{sk}";
    case 308: return "f_{spk} = k_{1}·λ_{1}·m·f_{pk} + λ_{2}·(1 - m)·f_{sk}";
    case 314: return "f_{spk} = [k_{1}·λ_{1}·m·n + λ_{2}·(1 - m)]·f_{sk}";
    case 323: return "f_{spk} = [λ·m·n + β·(1 - m)]·f_{sk}";
    default: return "";
  }
}

// Draws a marked formula as a one-line drawing.
void DrawFormula(CBase_SGT& d, const std::string& markup) {
  d.New_MemDxf();
  d.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d.Write_Tables();
  d.SetCurStyle("HZ");
  // Subscripts are 0.6 of the line height and start 0.35 of it below the baseline: with H = 10
  // they are 6 high and begin at y = -3.5.
  const float H = 10.0f, sub = 0.6f * H;
  float x = 0;
  bool lowered = false;
  std::string piece;
  // Draws the characters gathered so far at the current height and moves x past them. An empty run
  // draws nothing, so a formula may begin or end with a subscript.
  auto flush = [&] {
    if (piece.empty()) return;
    const float h = lowered ? sub : H;
    d.Draw_Text(x, lowered ? -0.35f * H : 0.0f, h, 0, piece.c_str());
    // Letters of the text font run about 0.6 of their height; other characters about 0.9.
    for (size_t i = 0; i < piece.size();) {
      const unsigned char c = static_cast<unsigned char>(piece[i]);
      // The lead byte of a UTF-8 sequence gives its length. A Greek letter such as η takes two
      // bytes but must advance x once, by 0.9 h, or the text after it would drift to the right.
      const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      x += (n == 1 ? 0.6f : 0.9f) * h;
      i += n;
    }
    piece.clear();
  };
  for (size_t i = 0; i < markup.size(); ++i) {
    // Each marker closes the run before it, as one run has one height. "f_{a} = " draws f at x =
    // 0, a lowered at x = 6 and the rest at x = 9.6. The extra ++i skips the brace. Subscripts do
    // not nest: inside one, "_{" is ordinary text.
    if (!lowered && markup.compare(i, 2, "_{") == 0) {
      flush();
      lowered = true;
      ++i;
    } else if (lowered && markup[i] == '}') {
      flush();
      lowered = false;
    } else {
      piece += markup[i];
    }
  }
  // The last run has no marker behind it, so it has to be drawn here.
  flush();
  // A frame of white space keeps the picture's height to the line's.
  d.SetCurColor("7");
  // The two corner points span y from -10 to 15 whatever the formula holds, so pictures of
  // different formulas come out at the same height.
  d.Draw_Point(-H, -H);
  d.Draw_Point(x + H, 1.5f * H);
}

}  // namespace

// Returns 0 and leaves d untouched when the picture has no formula, 1 once the formula is drawn.
int DrawTreatFormula(CBase_SGT& d, int picture) {
  const char* markup = FormulaMarkup(picture);
  if (!*markup) return 0;
  DrawFormula(d, markup);
  return 1;
}

// sketch is written into the book as given. Calculate passes the bare file name, so the book does
// not carry the path of the work folder. With null or empty text the heading stays and the picture
// is left out.
int CTreatItem::WriteReportHead(FILE* fp, const char* sketch) {
  if (!fp) return -1;
  std::fprintf(fp, "%s\n", kDash);
  std::fprintf(fp, "计算项目: %s\n", m_strName.GetString());
  std::fprintf(fp, "%s\n", kDash);
  std::fprintf(fp, "\n[ 计算简图 ]\n");
  if (sketch && *sketch) {
    char text[300];
    std::snprintf(text, sizeof text, "InsertDxf=%s", sketch);
    VarnothScript(fp, text);
  }
  std::fprintf(fp, "\n%s\n", kDash);
  std::fprintf(fp, "[ 计算条件 ]\n");
  std::fprintf(fp, "%s", kDash);
  std::fprintf(fp, "\n\n[ 基本参数 ]\n\n");
  // The range test guards the index into the name table. A number outside 0 to 12 prints an empty
  // name.
  std::fprintf(fp, "    地基处理方法：%s\n", (m_nMethod >= 0 && m_nMethod <= 12) ? G_strMethodName[m_nMethod] : "");
  m_Foundation.WriteParams(fp);
  m_SoilLayers.WriteReport(fp);
  // When GetMethod returns null the parameters are left out and the head still counts as written.
  if (m_nMethod == 0) m_Cushion.WriteParams(fp);
  else if (CTreatMethod* m = GetMethod()) m->WriteParameters(fp);
  return 1;
}

// The return value tells only whether there was a file to write to. Whether the design passes its
// checks is stated in the text, not returned.
int CTreatItem::WriteResults(FILE* fp) {
  if (!fp) return -1;
  std::fprintf(fp, "\n\n%s\n", kDash);
  std::fprintf(fp, "计算结果:\n");
  std::fprintf(fp, "%s\n", kDash);
  if (m_nMethod == 0) m_Cushion.WriteResults(fp);
  else if (CTreatMethod* m = GetMethod()) m->WriteResults(fp);
  return 1;
}

// Returns 0 when all files are written, the code of CheckInput when the input is refused, and -2
// for a missing folder, an unusable name or a failed file. workFolder must end in a separator,
// because file names are appended to it directly.
int CTreatItem::Calculate(const char* workFolder, const CBase_SGT* shownSketch) {
  if (!workFolder || !*workFolder) return -2;
  // The settlement step may deepen this working depth, as CTreatCushion::BuildSettlementLayers
  // does. Starting again from the entered value keeps one run's change out of the next.
  m_fCalcCompressDepth = m_SoilLayers.m_fCompressDepth;
  // The layers stand as the dialog left them: a split layer's lower part holds
  // a modulus of its own that no input layer keeps.
  if (int r = CheckInput()) return r;
  const std::string folder = workFolder;
  // The item's name serves when no base name is set. A slash in it would lead into another folder,
  // so such a name is refused, as is an empty one.
  const std::string base = m_strBaseName.IsEmpty() ? std::string(m_strName.GetString()) : std::string(m_strBaseName.GetString());
  if (base.empty() || base.find('/') != std::string::npos) return -2;
  const std::string sketchName = base + "_GQTX_JT.DXF";
  const std::string sketchPath = folder + sketchName;
  // A sketch already on show is saved as it stands; otherwise a new one is drawn to the same path.
  if (!(shownSketch ? shownSketch->Write_MemDxf_To_File(sketchPath.c_str()) : DrawSketch(sketchPath.c_str()))) {
    tell_error1(301, "错误：计算简图%s不能写入！", sketchPath.c_str());
    JS_ERROR_CODE = 0;
    return -2;
  }
  // The book as the report writer makes it (GBK); the report view puts its pictures in place.
  const std::string book = folder + base + "_GQTX_JT.RTF";
  FILE* fp = open_file_no_comment(book.c_str(), "wt");
  if (!fp) {
    tell_error1(301, "错误：计算书%s不能写入！", book.c_str());
    JS_ERROR_CODE = 0;
    return -2;
  }
  WriteReportHead(fp, sketchName.c_str());
  WriteResults(fp);
  // The error flag has to be read before fclose, after which the stream may no longer be used.
  // fclose needs its own test, since buffered text may first fail to reach the disk there.
  const bool written = !std::ferror(fp);
  const bool closed = std::fclose(fp) == 0;
  // fclose knows nothing of the program's count of open files, so it is lowered by hand.
  --JS_OpenFileNum;
  if (!written || !closed) {
    // A book that was only partly written is removed, so that it cannot be taken for a complete
    // one.
    std::remove(book.c_str());
    tell_error1(301, "错误：计算书%s不能写入！", book.c_str());
    JS_ERROR_CODE = 0;
    return -2;
  }
  const std::string stress = folder + base + "_GQTX_JG.DXF", settle = folder + base + "_GQTX_CJ.DXF",
                    sheet = folder + base + "_GQTX_SG.DXF";
  // Stays false when GetMethod returns null, so a method without an object ends in the error
  // below. The && chains stop at the first drawing that fails; files written before it, the book
  // included, remain.
  bool drawn = false;
  if (m_nMethod == 0) {
    drawn = m_Cushion.DrawStressDistribution(stress.c_str()) && m_Cushion.DrawSettlementCurve(settle.c_str()) &&
            m_Cushion.DrawConstructionDrawing(sheet.c_str());
  } else if (CTreatMethod* m = GetMethod()) {
    drawn = m->DrawStressDiagram(stress.c_str()) && m->DrawSettlementCurves(settle.c_str()) &&
            m->DrawConstructionDrawing(sheet.c_str());
  }
  if (!drawn) {
    tell_error1(301, "错误：结果图不能写入%s！", folder.c_str());
    JS_ERROR_CODE = 0;
    return -2;
  }
  return 0;
}

// ---- cost and duration -----------------------------------------------------------------

int CTreatItem::WriteCostAndDuration(FILE* fp) {
  // With the estimate switched off nothing is written, not even a heading.
  if (!m_bCost) return 0;
  if (m_nMethod == 0) return WriteCushionCost(fp);
  WritePileCost(fp);
  return 0;
}

namespace {

// The headings that tell a replacement cushion's estimate from a pile cushion's.
struct CushionCostTitles {
  const char* cost;       // one footing's (one metre's) cost
  const char* totalCost;  // the whole work's cost
  const char* hours;      // one footing's (one metre's) labour
  const char* totalHours; // the whole work's labour
  // This is a printf format, unlike the plain headings above. It receives the unit cost as a
  // float, the footing count as an int, then the factor and the total as floats. Strips pass an
  // empty string because their branch does not use it.
  const char* rectTotal;  // the rectangle's total cost line
};

// A cushion of volume V per footing (per metre of strip): its cost and labour
// for one footing and for them all; the totals come back in C and T.
void WriteCushionCostBlock(FILE* fp, const CushionCostTitles& titles, bool strip, float V, float unitCost, float costFactor,
                           float unitTime, float timeFactor, int count, float length, float Fc, float Ft, float& C,
                           float& T) {
  // C1 and T1 stand for one footing or one metre of strip. With V = 2 m3/m, a price of 100 and a
  // factor of 1, C1 is 200 per metre; 30 m of strip with Fc = 1.1 then cost 200 * 30 * 1.1 = 6600.
  const float C1 = unitCost * V * costFactor, T1 = unitTime * V * timeFactor;
  const char* volume = strip ? "        体积：\t\t\t\t\t\t%10.3f(m3/m)\n" : "        体积：\t\t\t\t\t\t%10.3f(m3)\n";
  std::fprintf(fp, "%s", titles.cost);
  std::fprintf(fp, "        单位体积的造价：\t\t\t\t\t%10.3f(元/m3)\n", unitCost);
  std::fprintf(fp, "        单位体积的造价调整系数：\t\t\t\t%10.3f\n", costFactor);
  std::fprintf(fp, volume, V);
  std::fprintf(fp, strip ? "        造价：%.3f*%.3f*%.3f\t\t\t%10.3f(元/m)\n" : "        造价：%.3f*%.3f*%.3f\t\t\t%10.3f(元)\n", unitCost,
               V, costFactor, C1);
  std::fprintf(fp, "%s", titles.totalCost);
  if (strip) {
    C = C1 * length * Fc;
    std::fprintf(fp, "        条基总长度：\t\t\t\t\t%10.3f\n", length);
    std::fprintf(fp, "        总造价调整系数：\t\t\t\t\t%10.3f\n", Fc);
    std::fprintf(fp, "        工程总造价：%.3f*%.3f*%.3f \t\t%10.3f(元)\n", C1, length, Fc, C);
  } else {
    // Footings are counted, not measured, so the count takes the place that the length has for a
    // strip.
    C = count * C1 * Fc;
    std::fprintf(fp, "        基础总个数：\t\t\t\t\t%10d\n", count);
    std::fprintf(fp, "        总造价调整系数：\t\t\t\t\t%10.3f\n", Fc);
    std::fprintf(fp, titles.rectTotal, C1, count, Fc, C);
  }
  std::fprintf(fp, "%s", titles.hours);
  std::fprintf(fp, "        单位体积的工时：\t\t\t\t\t%10.3f(人.天/m3)\n", unitTime);
  std::fprintf(fp, "        单位体积的工时调整系数：\t\t\t\t%10.3f\n", timeFactor);
  std::fprintf(fp, volume, V);
  std::fprintf(fp, strip ? "        工时：%.3f*%.3f*%.3f\t\t\t%10.3f(人.天/m)\n" : "        工时：%.3f*%.3f*%.3f\t\t\t%10.3f(人.天)\n",
               unitTime, V, timeFactor, T1);
  std::fprintf(fp, "%s", titles.totalHours);
  if (strip) {
    T = T1 * length * Ft;
    std::fprintf(fp, "        条基总长度：\t\t\t\t\t%10.3f\n", length);
    std::fprintf(fp, "        总工时调整系数：\t\t\t\t\t%10.3f\n", Ft);
    std::fprintf(fp, "        工程总工时：%.3f*%.3f*%.3f\t\t\t%10.3f(人.天)\n", T1, length, Ft, T);
  } else {
    T = count * T1 * Ft;
    std::fprintf(fp, "        基础总个数：\t\t\t\t\t%10d\n", count);
    std::fprintf(fp, "        总工时调整系数：\t\t\t\t\t%10.3f\n", Ft);
    std::fprintf(fp, "        工程总工时：%.3f*%d*%.3f\t\t\t%10.3f(人.天)\n", T1, count, Ft, T);
  }
}

}  // namespace

int CTreatItem::WriteCushionCost(FILE* fp) {
  const CTreatCushion& c = m_Cushion;
  const CTreatFoundation& f = m_Foundation;
  const bool strip = f.IsStrip();
  // For a strip this is the trapezoid section, and so the volume of one metre: widths of 3 and 4
  // with a thickness of 1 give 3.5 m3/m.
  float V = (c.m_fB1 + c.m_fB2) / 2.0f * c.m_fZ;
  if (!strip) {
    const float a1 = c.m_fB1 * c.m_fL1, a2 = c.m_fB2 * c.m_fL2;
    // Volume of a truncated pyramid between the top and bottom areas. Areas of 4 and 9 with a
    // thickness of 1 give (4 + 9 + 6) / 3 = 6.333.
    V = (a1 + a2 + std::sqrt(a1 * a2)) * c.m_fZ / 3.0f;
  }
  const CushionCostTitles titles =
      strip ? CushionCostTitles{"    单位长度条基的换填垫层造价计算\n", "\n    总造价计算\n", "\n    单位长度条基的换填垫层工时计算\n",
                                "\n    总工时计算\n", ""}
            : CushionCostTitles{"    单个基础垫层的造价计算\n", "\n    总造价计算\n", "\n    单位基础的工时计算\n", "\n    总工时计算\n",
                                "        工程总造价：%.3f*%.d*%.3f \t%10.3f(元)\n"};
  float C = 0, T = 0;
  WriteCushionCostBlock(fp, titles, strip, V, c.m_fUnitCost, c.m_fCostFactor, c.m_fUnitTime, c.m_fTimeFactor, f.m_nCount,
                        f.m_fLs, m_fCostFactor, m_fTimeFactor, C, T);
  Total(fp, "\n    工程总造价：\t\t\t\t%10.3f(元)\n", C);
  Total(fp, "    工程总工时：\t\t\t\t%10.3f(人.天)\n", T);
  return 0;
}

// Shares the pile total, rounded down, between the two pile kinds and leaves the counts in the
// object at slot 11. The cast is unchecked, so that slot must hold a CMultiPileMethod.
int CTreatItem::SplitPileCounts(float total) {
  auto* multi = static_cast<CMultiPileMethod*>(m_Methods[11].get());
  const long N = static_cast<long>(std::floor(total));
  long n1 = 0, n2 = 0;
  if (multi->m_nLayout == 1) {
    // The kinds share the piles evenly and the first takes the odd one: 9 piles become 5 and 4.
    n1 = N % 2 == 0 ? N / 2 : N / 2 + 1;
    n2 = N - n1;
  } else {
    const float half = multi->m_fSpacing / 2.0f;
    // Columns stand half a spacing apart and alternate between the kinds. A width of 3 with a
    // spacing of 1.5 and no outer rows gives c = 5, so a = 3 and b = 2.
    const long c = (half > 0 ? static_cast<long>(m_Foundation.m_fB / half) : 0) + 2 * multi->m_nRowsOutX + 1;
    const long a = (c + 1) / 2, b = c / 2;
    const long m = c > 0 ? N / c : 0;
    // Piles beyond the last full row add one more row of the first kind alone. With c = 5, 20
    // piles give 12 and 8, while 22 give 15 and 8, so the two counts need not add up to N.
    n1 = (m * c == N) ? m * a : (m + 1) * a;
    n2 = m * b;
    // The split above gives the outer columns to kind 1; a nonzero m_nFirstRow gives them to kind
    // 2.
    if (multi->m_nFirstRow) std::swap(n1, n2);
  }
  multi->m_fCount1 = static_cast<float>(n1);
  multi->m_fCount2 = static_cast<float>(n2);
  return 1;
}

int CTreatItem::WritePileCost(FILE* fp) {
  CTreatMethod* m = GetMethod();
  if (!m) return -1;
  const CTreatFoundation& f = m_Foundation;
  const bool multi = m_nMethod == 11, strip = f.IsStrip();
  auto* mp = static_cast<CMultiPileMethod*>(m_Methods[11].get());
  std::fprintf(fp, "    ***桩部分***\n\n");
  // A strip counts its piles per metre; a zero length would make that infinite.
  const float Ls = f.m_fLs > 0.001f ? f.m_fLs : 0.001f;
  // For a strip the piles are counted over its whole length and then divided by it: 120 piles on
  // 40 m are 3 per metre.
  const float N = m->GetPileCount(nullptr, nullptr, strip ? f.m_fLs : 1.0f);
  float n1 = strip ? N / Ls : N, n2 = 0;
  if (multi) {
    // The split must see the whole count, because it rounds down; a per-metre figure such as 2.4
    // would lose its fraction. The division to piles per metre therefore follows it.
    SplitPileCounts(N);
    if (strip) {
      mp->m_fCount1 /= Ls;
      mp->m_fCount2 /= Ls;
    }
    n1 = mp->m_fCount1;
    n2 = mp->m_fCount2;
  }
  // One pile kind's (or each of the two kinds') price, factor and count lines.
  struct Kind {
    const char* name;
    float value, factor, count;
  };
  // With cost true the records carry prices and price factors, otherwise labour and its factors;
  // the counts are the same. In the two-kind method, pile 1 has fields of its own and pile 2 uses
  // those of CTreatMethod.
  auto kinds = [&](bool cost) {
    std::vector<Kind> out;
    if (multi) {
      out.push_back({"桩1", cost ? mp->m_fPileCost1 : mp->m_fPileHours1, cost ? mp->m_fPileCostFactor1 : mp->m_fPileHoursFactor1, n1});
      out.push_back({"桩2", cost ? m->m_fPileCost : m->m_fPileHours, cost ? m->m_fPileCostFactor : m->m_fPileHoursFactor, n2});
    } else {
      out.push_back({"单桩", cost ? m->m_fPileCost : m->m_fPileHours, cost ? m->m_fPileCostFactor : m->m_fPileHoursFactor, n1});
    }
    return out;
  };
  // Writes the lines of one section and returns the sum for one footing or one metre, before the
  // overall factors. 9 piles at 200 with a factor of 1.1 give 1980.
  auto section = [&](bool cost) {
    const std::vector<Kind> ks = kinds(cost);
    float sum = 0;
    for (const Kind& k : ks) {
      sum += k.count * k.value * k.factor;
      std::fprintf(fp, cost ? "        %s的造价：\t\t\t\t\t%10.3f(元/根)\n" : "        %s的工时：\t\t\t\t\t%10.3f(人.天/根)\n", k.name, k.value);
      std::fprintf(fp, cost ? "        %s的造价调整系数：\t\t\t\t%10.3f\n" : "        %s的工时调整系数：\t\t\t\t%10.3f\n", k.name, k.factor);
      // A strip prints a fractional count with %f, a footing a whole one with %d. The two calls
      // below must follow the same choice, as a mismatch between format and argument type is
      // undefined.
      const char* count = multi ? (strip ? "        桩数：\t\t\t\t\t%10.2f(根/m)\n" : "        桩数：\t\t\t\t\t%10d(根)\n")
                                : (strip ? "        桩数：\t\t\t\t\t\t%10.2f(根/m)\n" : "        桩数：\t\t\t\t\t\t%10d(根)\n");
      if (strip) std::fprintf(fp, count, k.count);
      else std::fprintf(fp, count, static_cast<int>(k.count));
    }
    const char* word = cost ? "造价" : "工时";
    const char* unit = cost ? (strip ? "元/m" : "元") : "人.天";
    // Each branch pairs its own format with matching arguments; the strip or footing choice
    // decides between %f and %d for the counts.
    char line[256];
    if (multi && strip)
      std::snprintf(line, sizeof line, "        %s：%.3f*%.2f*%.3f+%.3f*%.2f*%.3f\t\t%10.3f(%s)\n", word, ks[0].value, ks[0].count,
                    ks[0].factor, ks[1].value, ks[1].count, ks[1].factor, sum, unit);
    else if (multi)
      std::snprintf(line, sizeof line, "        %s：%.3f*%d*%.3f+%.3f*%d*%.3f\t\t%10.3f(%s)\n", word, ks[0].value,
                    static_cast<int>(ks[0].count), ks[0].factor, ks[1].value, static_cast<int>(ks[1].count), ks[1].factor, sum,
                    unit);
    else if (strip && cost)
      std::snprintf(line, sizeof line, "        %s：%.3f*%.3f*%.3f\t\t\t\t%10.3f(%s)\n", word, ks[0].value, ks[0].count,
                    ks[0].factor, sum, unit);
    else if (strip)
      std::snprintf(line, sizeof line, "        %s：%.3f*%.2f*%.3f\t\t\t%10.3f(%s)\n", word, ks[0].value, ks[0].count, ks[0].factor,
                    sum, unit);
    else
      std::snprintf(line, sizeof line, "        %s：%.3f*%d*%.3f\t\t\t%10.3f(%s)\n", word, ks[0].value,
                    static_cast<int>(ks[0].count), ks[0].factor, sum, unit);
    std::fprintf(fp, "%s", line);
    return sum;
  };
  float C = 0, T = 0;
  std::fprintf(fp, strip ? "    单位长度条基复合地基的造价计算\n" : "    单个基础的造价计算\n");
  const float C1 = section(true);
  std::fprintf(fp, "\n    总造价计算(桩)\n");
  if (strip) {
    // The length turns the cost of one metre into that of the whole strip; C is kept because the
    // closing total adds the cushion to it.
    C = C1 * f.m_fLs * m_fCostFactor;
    std::fprintf(fp, "        条基总长度：\t\t\t\t\t%10.3f(m)\n", f.m_fLs);
    std::fprintf(fp, "        总造价调整系数：\t\t\t\t\t%10.3f\n", m_fCostFactor);
    std::fprintf(fp, "        工程总造价：%.3f*%.3f*%.3f\t\t\t%10.3f(元)\n", C1, f.m_fLs, m_fCostFactor, C);
  } else {
    C = f.m_nCount * C1 * m_fCostFactor;
    std::fprintf(fp, "        基础总个数：\t\t\t\t\t%10d\n", f.m_nCount);
    std::fprintf(fp, "        总造价调整系数：\t\t\t\t\t%10.3f\n", m_fCostFactor);
    std::fprintf(fp, "        工程总造价：%.3f*%d*%.3f \t%10.3f(元)\n", C1, f.m_nCount, m_fCostFactor, C);
  }
  std::fprintf(fp, strip ? "\n    单位长度条基复合地基的工时计算\n" : "\n    单个基础的工时计算\n");
  const float T1 = section(false);
  std::fprintf(fp, "\n    总工时计算(桩)\n");
  if (strip) {
    T = T1 * f.m_fLs * m_fTimeFactor;
    std::fprintf(fp, "        条基总长度：\t\t\t\t\t%10.3f(m)\n", f.m_fLs);
    std::fprintf(fp, "        总工时调整系数：\t\t\t\t\t%10.3f\n", m_fTimeFactor);
    std::fprintf(fp, "        工程总工时：%.3f*%.3f*%.3f\t\t\t%10.3f(人.天)\n", T1, f.m_fLs, m_fTimeFactor, T);
  } else {
    T = f.m_nCount * T1 * m_fTimeFactor;
    std::fprintf(fp, "        基础总个数：\t\t\t\t\t%10d\n", f.m_nCount);
    std::fprintf(fp, "        总工时调整系数：\t\t\t\t\t%10.3f\n", m_fTimeFactor);
    std::fprintf(fp, "        工程总工时：%.3f*%d*%.3f\t\t\t%10.3f(人.天)\n", T1, f.m_nCount, m_fTimeFactor, T);
  }
  // A value of 1 or less counts as no cushion, and the estimate then ends with the pile totals
  // above.
  if (m->m_nCushionThick <= 1) return 0;
  const float t = m->CushionThick();
  float W = 0, Lc = 0;
  m->GetCushionPlanSize(W, Lc);
  std::fprintf(fp, "\n    ***垫层部分***\n\n");
  const CushionCostTitles titles =
      strip ? CushionCostTitles{"    单位长度条基的垫层造价计算\n", "\n    垫层总造价计算\n", "\n    单位长度条基的换填垫层工时计算\n",
                                "\n    垫层总工时计算\n", ""}
            : CushionCostTitles{"    单个基础垫层的造价计算\n", "\n    垫层总造价计算\n", "\n    单位基础垫层的工时计算\n",
                                "\n    垫层总工时计算\n", "        工程总造价：%.3f*%.d*%.3f \t %10.3f(元)\n"};
  float Cc = 0, Tc = 0;
  // This cushion has one plan size for top and bottom, so its volume is a plain box: 2 * 3 * 0.3 =
  // 1.8 m3. Lc plays no part for a strip.
  WriteCushionCostBlock(fp, titles, strip, strip ? W * t : W * Lc * t, m->m_fCushionCost, m->m_fCushionCostFactor,
                        m->m_fCushionHours, m->m_fCushionHoursFactor, f.m_nCount, f.m_fLs, m_fCostFactor, m_fTimeFactor, Cc, Tc);
  // Both parts already include the footing count or length and the overall factors, so they are
  // simply added.
  Total(fp, "\n    工程总造价：\t\t\t\t%10.3f(元)\n", C + Cc);
  Total(fp, "    工程总工时：\t\t\t\t%10.3f(人.天)\n", T + Tc);
  return 0;
}
