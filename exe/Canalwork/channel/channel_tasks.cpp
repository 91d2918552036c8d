// The channel tasks and their books.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdarg>

#include "channel/OpenChannel.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/msgbox.h"

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;
const char* const kDashes70 = "----------------------------------------------------------------------";
// Rounds of the zone recalculation before it counts as not settling.
constexpr int kMaxSettleRounds = 1000;
const char* const kStars70 = "**********************************************************************";

// The book of one task; a task without a work folder writes nothing.
class Book {
 public:
  explicit Book(const COpenChannelData& item) {
    if (G_strWorkPath.IsEmpty() || item.GetRtfFileName(0).IsEmpty()) return;
    m_fp = open_file(G_strWorkPath + item.GetRtfFileName(0), "wt");
  }
  ~Book() {
    if (!m_fp) return;
    std::fclose(m_fp);
    --JS_OpenFileNum;
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;
  FILE* fp() const { return m_fp; }
  void Line(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    if (!m_fp) return;
    va_list a;
    va_start(a, fmt);
    std::vfprintf(m_fp, fmt, a);
    va_end(a);
    std::fputc('\n', m_fp);
  }
  void Coloured(COLORREF colour, const char* fmt, ...) __attribute__((format(printf, 3, 4))) {
    if (!m_fp) return;
    char buf[1024];
    va_list a;
    va_start(a, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, a);
    va_end(a);
    VarnothScript_Text(m_fp, buf, colour, 1.0f);
  }

 private:
  FILE* m_fp = nullptr;
};

void Head(Book& book, const COpenChannelData& c) { c.WriteReportHead(book.fp()); }

void Process(Book& book, const COpenChannelData& c, int dashes = 70) {
  c.WriteGeometrySection(book.fp());
  c.WriteRoughnessSection(book.fp());
  book.Line("%s", "");
  book.Line("%.*s", dashes, kDashes70);
  book.Line("[ 计算过程 ]");
  book.Line("%s", kDashes70);
  book.Line("%s", "");
}

void VelocityCheck(Book& book, const COpenChannelData& c, float Q, float A) {
  if (c.m_nCheckVelocity == 0) c.WriteVelocityCheck(book.fp(), Q, A);
}

void book_colour(FILE* fp, COLORREF colour, const char* text) {
  if (fp) VarnothScript_Text(fp, text, colour, 1.0f);
}
void book_red(FILE* fp, const char* text) { book_colour(fp, kRed, text); }

bool SlopeRefused(const COpenChannelData& c) {
  if (c.m_fSlope > 1e-6f) return false;
  AfxMessageBox("渠道底坡为0，渠道中没有流量，请修改底坡重新计算。");
  return true;
}

// The design section's depth: a circle flows at h0, every other form full to H.
float DesignDepth(const COpenChannelData& c) { return c.m_nSectionKind == 1 ? c.m_fH0 : c.m_fH; }

const char* RecalcLine(int region) { return region == 0 ? "采用光滑区谢才系数计算公式。" : "采用过渡区谢才系数计算公式。"; }

// The verification of the assumed zone at the design section: the region
// found, with its Re.
int VerifyRegion(Book& book, const COpenChannelData& c, const ChannelDims& d, float& Re, float& Q, float& A) {
  ChannelElements e;
  c.HydraulicElements(d, e.A, e.chi, e.R, e.B, e.n);
  float C = 0;
  // A coefficient without a root is no coefficient: nothing is verified with it.
  if (c.GetChezyAssumed(c.m_fQ, e.A, e.R, e.n, C) != 1) {
    book.Coloured(kRed, "计算谢才系数时无解。");
    return -1;
  }
  Q = COpenChannelData::UniformDischarge(e.A, C, e.R, c.m_fSlope);
  A = e.A;
  book.Line("二、验算假定的水流区是否正确。");
  book.Line("  1、计算渠道流速。");
  const float v = COpenChannelData::GetVelocity(Q, e.A);
  book.Line("渠道流速为：%.3f(m/s)", v);
  Re = c.GetReynolds(v, e.R);
  const float X = c.GetRegionNumber(Re, e.R);
  book.Line("  2、计算雷诺数。");
  book.Line("雷诺数为：%.3f", Re);
  book.Line("所以，Re*K/(4R)等于：%.3f", X);
  const int region = COpenChannelData::JudgeFlowRegion(X);
  if (region == c.m_nFlowRegion) {
    book.Line("假定的水流状态正确。");
    book.Line("%s", "");
  } else {
    book.Coloured(kRed, "假定的水流状态不正确，水流处于%s。", G_strFlowRegion[region]);
    book.Line("%s", "");
    book.Line("三、重新计算。");
    book.Line("%s", "");
  }
  return region;
}

// The Pavlovsky exponent was fitted for 0.1 <= R <= 3.0 m and 0.011 <= n <=
// 0.04: outside them the book (or, in the slope task, a message) says so and
// the calculation goes on with the formula.
bool PavlovskyRadiusOutside(float R) { return R < 0.1f || R > 3.0f; }
bool PavlovskyRoughnessOutside(float n) { return n < 0.011f || n > 0.04f; }

void PavlovskyParagraphs(Book& book, float R, float n) {
  if (PavlovskyRadiusOutside(R)) {
    book.Coloured(kRed, "渠道断面的水力半径不满足选择的巴甫洛夫斯基公式。");
    book.Coloured(kRed, "其适用条件为：0.1<=水力半径<=3.0。");
    book.Coloured(kRed, "而渠道断面的水力半径为%.3f。", R);
    book.Coloured(kRed, "但程序将按照巴甫洛夫斯基公式继续计算。有可能导致结果不正确。");
    book.Line("%s", "");
  }
  if (PavlovskyRoughnessOutside(n)) {
    book.Coloured(kRed, "渠道断面的糙率不满足选择的巴甫洛夫斯基公式。");
    book.Coloured(kRed, "其适用条件为：0.011<=粗糙系数<=0.04。");
    book.Coloured(kRed, "而渠道断面的粗糙系数为%.3f。", n);
    book.Coloured(kRed, "但程序将按照巴甫洛夫斯基公式继续计算。有可能导致结果不正确。");
    book.Line("%s", "");
  }
}

void PavlovskyMessages(float R, float n) {
  if (PavlovskyRadiusOutside(R))
    AfxMessageBox("渠道断面的水力半径不满足选择的巴甫洛夫斯基公式。\n其适用条件为：0.1<=水力半径<=3.0。\n程序将按照巴甫洛夫斯基公式计算。");
  if (PavlovskyRoughnessOutside(n))
    AfxMessageBox("渠道断面的糙率不满足选择的巴甫洛夫斯基公式。\n其适用条件为：0.011<=粗糙系数<=0.04。\n程序将按照巴甫洛夫斯基公式计算。");
}

// A row of the economic table is one of several candidates: a row outside
// the velocities asks for other sizes rather than closing the book.
void EconomicRowCheck(Book& book, const COpenChannelData& c, float V) {
  book.Line("验算是否满足不冲不淤流速。");
  book.Line("      1、渠道的不冲流速。");
  book.Line("渠道的不冲流速为：%.3f(m/s)", c.m_fVc);
  book.Line("      2、渠道的不淤流速。");
  book.Line("渠道的不淤流速为：%.3f(m/s)", c.m_fVy);
  book.Line("      3、计算所得渠道中的流速为：%.3f(m/s)", V);
  if (V > c.m_fVc) {
    book.Coloured(kRed, "因为%.3f＞%.3f,所以渠道中的流速不满足不冲流速！", V, c.m_fVc);
    book.Coloured(kRed, "请调整尺寸重新计算。");
  } else if (V < c.m_fVy) {
    book.Coloured(kRed, "因为%.3f＜%.3f,所以渠道中的流速不满足不淤流速！", V, c.m_fVy);
    book.Coloured(kRed, "请调整尺寸重新计算。");
  } else {
    book.Line("渠道流速符合不冲不淤流速条件。");
  }
  book.Line("%s", "");
}

}  // namespace

int COpenChannelData::CheckInput() {
  auto refuse = [](const char* text) {
    AfxMessageBox(text);
    return -1;
  };
  const bool profile = m_nWaterKind == 0 && m_nFlowKind == 1;
  // The form the task evaluates: a non-prismatic reach is of its start form.
  const int kind = profile && m_nProfileKind == 1 ? m_nStartKind : m_nSectionKind;
  auto compoundFits = [&] { return !(m_fH < m_fH1 || m_fH < m_fH2); };
  auto circleHoldsStart = [&] { return !(m_fB <= m_fStartDepth || m_fEndB <= m_fStartDepth); };
  // 0 fits, 1 bottom narrower than its flat part, 2 arcs higher than the channel.
  auto arcToeFault = [&] {
    if (m_fB < m_fB1) return 1;
    const float R = ArcToeRadius(m_fB, m_fB1, m_fM1), th = std::atan(1 / m_fM1);
    return (TopWidth(3, MainDims(m_fH)) - m_fB1) / 2 < R * std::sin(th) ? 2 : 0;
  };
  const char* const compoundText = "复式断面的尺寸不合理，请重新输入。";
  const char* const circleText = "圆形断面的直径小于等于起始断面的控制水深，请重新输入。";
  const char* const arcToeText[3] = {"", "弧形坡脚梯形断面的几何尺寸不合理，\n请重新调整底宽b或b1或边坡m。",
                                     "弧形坡脚梯形断面的几何尺寸不合理，\n请调整底宽或深度,重新计算。"};
  if (m_nSectionKind == 0 && !compoundFits()) return refuse(compoundText);
  if (m_fQ < 0.00001f) return refuse("渠道的设计流量为0，请重新输入。");
  if (std::fabs(m_fLength) < 0.00001f) return refuse("渠道的长度为0，请重新输入。");
  if (profile) {
    if (m_nProfileKind == 0) {
      if (m_fStartDepth < 0.00001f) return refuse("推算水面曲线时的控制水深为0，请重新输入。");
      if (m_fStartDepth > m_fH) return refuse("推算水面曲线时的控制水深大于渠道的深度，请重新输入。");
    } else if (m_fStartDepth > (m_fLength > 0 ? m_fH : m_fEndH)) {
      return refuse("推算水面曲线时的控制水深大于渠道的深度，请重新输入。");
    }
    if ((m_nSectionKind == 1 || m_nEndKind == 1) && !circleHoldsStart()) return refuse(circleText);
  }
  if (m_nSectionKind == 3)
    if (const int fault = arcToeFault()) return refuse(arcToeText[fault]);
  // A start form other than the channel's form is the one calculated, on the
  // same sizes: it must fit them as well.
  if (kind != m_nSectionKind) {
    if (kind == 0 && !compoundFits()) return refuse(compoundText);
    if (kind == 1 && !circleHoldsStart()) return refuse(circleText);
    if (kind == 3)
      if (const int fault = arcToeFault()) return refuse(arcToeText[fault]);
  }
  // Inputs no formula can take: they would divide by zero or give no section.
  if (profile && m_nProfileKind == 1 && m_nEndKind != m_nStartKind) return refuse("渠道起始断面和终止断面的形式必须相同。");
  if (m_nWaterKind == 0 && m_nFlowKind == 0 && m_nTarget == 4 && !(m_fBH > 0))
    return refuse("渠道的宽深比必须大于0，请重新输入。");
  const float n[] = {m_fN, m_fN1, m_fN2, m_fN3, m_fN4, m_fN5, m_fN6};
  for (float v : n)
    if (!(v > 0)) return refuse("渠道的糙率必须大于0，请重新输入。");
  if (kind == 1 && m_nWaterKind == 0 && m_nFlowKind == 0 && m_nTarget != 2 && !(m_fH0 > 0 && m_fH0 < m_fB))
    return refuse("圆形断面的水深必须大于0并小于直径，请重新输入。");
  if (profile && m_nProfileKind == 1 && !(m_fSegLen > 0)) return refuse("水面曲线的分段长度必须大于0，请重新输入。");
  // Only a non-prismatic reach places its start by the sign of its length; a
  // prismatic one has its control side, and a length below zero is no channel.
  if (profile && m_nProfileKind == 0 && m_fLength < 0) return refuse("渠道全长必须大于0，请重新输入。");
  if (kind == 0 && m_nTarget == 0 && m_nFlowKind == 0 && m_nWaterKind == 0) {
    CString why;
    if (!m_pSection->IsValid(&why)) return refuse(why);
  }
  return 1;
}

int COpenChannelData::Calculate() {
  if (CheckInput() == -1) return -1;
  int result = -1;
  bool drawing = true;
  if (m_nWaterKind == 1) {
    result = m_nRegion == 0 ? CalcSedimentYellowRiver() : CalcSedimentLoess();
  } else if (m_nFlowKind == 1) {
    result = m_nProfileKind == 0 ? CalcPrismaticProfile() : CalcNonPrismaticProfile();
  } else {
    drawing = m_nTarget >= 2;
    switch (m_nTarget) {
      case 0: result = CalcDischarge(); break;
      case 1: result = CalcSlope(); break;
      case 2: result = CalcWidth(); break;
      case 3: result = CalcDepth(); break;
      case 4: result = CalcWidthAndDepth(); break;
      case 5: result = CalcEconomicSection(); break;
      default: break;
    }
  }
  // The drawing shows a result, so it is written only for one.
  if (result == 1 && drawing) WriteResultDrawing();
  return result;
}

int COpenChannelData::CalcDischarge() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道底坡：   %g", m_fSlope);
  // A section given slope by slope has no single set of sizes to list: its
  // book points at the sketch and opens its own process.
  if (m_nSectionKind == 0) return CalcCompoundDischarge(book.fp());
  Process(book, *this);
  ChannelElements e;
  HydraulicElements(MainDims(m_fH0), e.A, e.chi, e.R, e.B, e.n);
  book.Line("一、假定水流处于:%s。", G_strFlowRegion[m_nFlowRegion]);
  book.Line("%s", "");
  book.Line("渠道的过水断面面积：%.3f(m2)", e.A);
  book.Line("渠道断面的湿周：%.3f(m)", e.chi);
  book.Line("渠道断面的水力半径：%.3f(m)", e.R);
  book.Line("渠道断面的水面宽：%.3f(m)", e.B);
  book.Line("%s", "");
  book.Line("二、计算流量。");
  book.Line("%s", "");
  book.Line(" 1、计算当量粗糙系数。");
  book.Line("当量粗糙系数为： %.5f", e.n);
  book.Line(" 2、计算谢才系数。");
  book.Line("采用的计算公式为：%s",
            m_nFlowRegion == 2 ? G_strChezyFormula[m_nChezyFormula] : RecalcLine(m_nFlowRegion));
  if (m_nChezyFormula == 1) PavlovskyParagraphs(book, e.R, e.n);
  // The first coefficient belongs to the zone assumed: the rough formula for
  // the rough zone, else the zone's equation at the rough formula's flow.
  float C = 0;
  GetChezyRough(e.R, e.n, C);
  const float roughQ = UniformDischarge(e.A, C, e.R, m_fSlope);
  if (m_nFlowRegion != 2 && std::fabs(roughQ) >= 1e-6f) {
    if (SolveChezy(m_nFlowRegion, 1, 150, GetReynolds(GetVelocity(roughQ, e.A), e.R), e.R, C) != 1) {
      book.Coloured(kRed, "计算谢才系数时无解。");
      return -1;
    }
  }
  book.Line("谢才系数为：%.5f", C);
  book.Line(" 3、计算渠道流量。");
  float Q = UniformDischarge(e.A, C, e.R, m_fSlope);
  // An adverse slope gives no real root, and a flow that is no number is not
  // printed as one.
  if (std::isfinite(Q)) book.Coloured(kBlue, "渠道流量为:%.3f(m3/s)", Q);
  if (!(std::fabs(Q) >= 1e-6f)) {
    book.Coloured(kRed, "渠道中没有流量。");
    return 1;
  }
  book.Line("%s", "");
  book.Line("三、验算假定的水流区是否正确。");
  book.Line("%s", "");
  book.Line(" 1、计算渠道流速。");
  const float v = GetVelocity(Q, e.A);
  book.Line("渠道流速为：%.3f(m/s)", v);
  const float Re = GetReynolds(v, e.R);
  const float X = GetRegionNumber(Re, e.R);
  book.Line(" 2、计算雷诺数。");
  book.Line("雷诺数为：%.3f", Re);
  book.Line("所以，Re*K/(4R)等于：%.3f", X);
  const int region = JudgeFlowRegion(X);
  if (region == m_nFlowRegion) {
    book.Line("假定的水流状态正确。");
  } else {
    book.Coloured(kRed, "假定的水流状态不正确，水流处于%s。", G_strFlowRegion[region]);
    book.Line("%s", "");
    book.Line("四、重新计算。");
    book.Line("%s", "");
    book.Line(" 1、计算谢才系数。");
    // Past the smooth zone the transition equation holds, and at a large
    // Re*K/(4R) it tends to the rough logarithmic law by itself.
    book.Line("%s", RecalcLine(region));
    if (SolveChezy(region, 1, 150, Re, e.R, C) != 1) {
      book.Coloured(kRed, "计算谢才系数时无解。");
      return -1;
    }
    book.Line("谢才系数为：%.5f", C);
    book.Line(" 2、计算渠道流量。");
    Q = UniformDischarge(e.A, C, e.R, m_fSlope);
    book.Coloured(kBlue, "渠道流量为:%.3f(m3/s)", Q);
  }
  book.Line("%s", "");
  VelocityCheck(book, *this, Q, e.A);
  return 1;
}

int COpenChannelData::CalcCompoundDischarge(FILE* fp) {
  static const char* const methods[3] = {"横截面整体计算", "横截面分区计算", "横截面按糙率分区计算"};
  CCompoundSection& z = *m_pSection;
  auto put = [fp](const char* text) {
    if (fp) std::fputs(text, fp);
  };
  if (fp) {
    std::fprintf(fp, "    计算流量方法：%s。\n\n[几何参数]\n\n    见图示。\n    渠道中水深：h0 = %.3f(m)\n",
                 methods[m_nQMethod], m_fH0);
    std::fprintf(fp, "\n%s\n[ 计算过程 ]\n%s\n\n", kDashes70, kDashes70);
    std::fprintf(fp, "一、假定水流处于:%s\n", G_strFlowRegion[m_nFlowRegion]);
  }
  const int rough = m_nChezyFormula + 2;
  z.m_bOK = 1;
  z.m_pFile = nullptr;
  std::fill(std::begin(z.m_fGroupQ), std::end(z.m_fGroupQ), 0.0f);
  z.m_fTotalQ = 0;
  // Repeats the calculation, each zone starting from its last discharge, until
  // the total moves by less than a hundredth: the smooth and transition
  // equations take the Reynolds number of the flow they give. Between rounds
  // the total is drawn a thousandth of the last total back towards it, which
  // the whole-section method starts its next round from. false when a
  // coefficient has no root, the flow vanishes or the total does not settle.
  auto settle = [&](int formula) {
    z.m_nFormula = formula;
    z.m_pFile = nullptr;
    for (int round = 0; round < kMaxSettleRounds; ++round) {
      const float before = z.m_fTotalQ;
      if (z.CalcDischarge() != 1 || !z.m_bOK || !(z.m_fTotalQ > 0)) return false;
      if (std::fabs(before - z.m_fTotalQ) < z.m_fTotalQ / 100) return true;
      if (before > z.m_fTotalQ)
        z.m_fTotalQ += before / 1000;
      else
        z.m_fTotalQ -= before / 1000;
    }
    return false;
  };
  z.SetCalcParams(m_nQMethod, rough, m_fH0, m_fSlope, m_fK, m_fNu);
  z.CalcGeometry();
  // The rough formula's flow gives the assumed zone its first Reynolds
  // number; the table shown is the assumed zone's, so that the zone it
  // confirms is the zone its discharge was calculated in.
  bool ok = z.CalcDischarge() == 1 && z.m_bOK;
  if (ok && m_nFlowRegion != 2) ok = settle(m_nFlowRegion);
  put("\n二、计算流量\n\n");
  // A failed calculation still shows its table: its last row is the zone
  // whose coefficient has no root.
  z.m_pFile = fp;
  z.CalcDischarge();
  z.m_pFile = nullptr;
  if (!ok || !z.m_bOK) {
    book_red(fp, "    由于谢才系数无解，无法计算流量。");
    return -1;
  }
  put("\n三、验算假定的水流区是否正确\n\n");
  CUniformFlow flow;
  const float A = z.m_fTotalArea, P = z.m_fTotalPerimeter, Q = z.m_fTotalQ;
  const float Re = flow.JsReyond(A, P, Q, m_fNu);
  const int found = flow.JudgeFlowType(Re, m_fK, A / P);
  if (fp) {
    std::fprintf(fp, "    雷诺数：Re = 4Rv/ν=4.0*%.8f*%.8f/%.8f*1.0e6= %.1f。\n", A / P, Q / A, m_fNu, Re);
    std::fprintf(fp, "    %s\n", static_cast<const char*>(flow.m_storeFlowType.GetValue("FlowType")));
  }
  if (found == m_nFlowRegion) {
    book_colour(fp, 0xFF0000, "    假定的水流状态正确。");
  } else {
    book_colour(fp, 255, "    假定的水流状态不正确。");
    put("\n四、重新计算\n\n");
    // A rough zone found is recalculated with Manning's formula.
    const bool settled = settle(found);
    z.m_pFile = fp;
    z.CalcDischarge();
    z.m_pFile = nullptr;
    if (!settled || !z.m_bOK) {
      book_red(fp, "    由于谢才系数无解，无法计算流量。");
      return -1;
    }
  }
  if (m_nCheckVelocity == 0 && fp) {
    std::fputc('\n', fp);
    WriteVelocityCheck(fp, z.m_fTotalQ, z.m_fTotalArea);
  }
  return 1;
}

int COpenChannelData::CalcSlope() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：   %.3f(m3/s)", m_fQ);
  Process(book, *this);
  ChannelElements e;
  HydraulicElements(MainDims(DesignDepth(*this)), e.A, e.chi, e.R, e.B, e.n);
  book.Line("一、假定水流处于:%s。", G_strFlowRegion[m_nFlowRegion]);
  book.Line("渠道的过水断面面积：%.3f(m2)", e.A);
  book.Line("渠道断面的湿周：%.3f(m)", e.chi);
  book.Line("渠道断面的水力半径：%.3f(m)", e.R);
  book.Line("二、计算底坡。");
  book.Line("  1、计算当量粗糙系数。");
  book.Line("当量粗糙系数为： %.5f", e.n);
  book.Line("  2、计算谢才系数。");
  // As in the discharge task, the line names what gives the coefficient.
  book.Line("采用的计算公式为：%s",
            m_nFlowRegion == 2 ? G_strChezyFormula[m_nChezyFormula] : RecalcLine(m_nFlowRegion));
  if (m_nChezyFormula == 1) PavlovskyMessages(e.R, e.n);
  float C = 0;
  if (GetChezyAssumed(m_fQ, e.A, e.R, e.n, C) != 1) {
    book.Coloured(kRed, "计算谢才系数时无解。");
    return -1;
  }
  book.Line("谢才系数为：%.5f", C);
  const float v = GetVelocity(m_fQ, e.A);
  book.Line("  3、计算渠道流速。");
  book.Line("渠道中的流速为：%.3f(m/s)", v);
  book.Line("  4、计算渠道底坡。");
  float i = GetSlopeFromVelocity(v, C, e.R);
  book.Coloured(kBlue, "渠道底坡为:%.8f", i);
  book.Line("三、验算假定的水流区是否正确。");
  const float Re = GetReynolds(v, e.R);
  const float X = GetRegionNumber(Re, e.R);
  book.Line("计算雷诺数。");
  book.Line("雷诺数为：%.3f", Re);
  book.Line("所以，Re*K/(4R)等于：%.3f", X);
  const int region = JudgeFlowRegion(X);
  if (region == m_nFlowRegion) {
    book.Line("假定的水流状态正确。");
  } else {
    book.Coloured(kRed, "假定的水流状态不正确，水流处于%s。", G_strFlowRegion[region]);
    book.Line("%s", "");
    book.Line("四、重新计算。");
    book.Line("%s", "");
    book.Line(" 1、计算谢才系数。");
    // As in the discharge task: the transition equation past the smooth zone.
    book.Line("%s", RecalcLine(region));
    if (SolveChezy(region, 1, 150, Re, e.R, C) != 1) {
      book.Coloured(kRed, "计算谢才系数时无解。");
      return -1;
    }
    book.Line("谢才系数为：%.5f", C);
    book.Line("  2、计算渠道底坡。");
    i = GetSlopeFromVelocity(v, C, e.R);
    book.Coloured(kBlue, "渠道底坡为:%.8f", i);
  }
  book.Line("%s", "");
  VelocityCheck(book, *this, m_fQ, e.A);
  return 1;
}

int COpenChannelData::CalcWidth() {
  Book book(*this);
  Head(book, *this);
  book.Line("渠道流量：%.3f(m3/s)", m_fQ);
  book.Line("渠道底坡：%g", m_fSlope);
  if (SlopeRefused(*this)) return -1;
  Process(book, *this, 68);
  book.Line("一、假定水流处于:%s。", G_strFlowRegion[m_nFlowRegion]);
  const char* found = m_nSectionKind == 1 ? "试算法求解，得满足要求的圆形断面的直径为:%.3f(m)"
                                          : "试算法求解，得满足要求的宽度为:%.3f(m)";
  float low = 0, high = 100, w = 0;
  GetWidthTrialRange(low, high);
  auto search = [&](int region, float Re) {
    const int r = TrialWidth(region, low, high, Re, w);
    if (r == -1) book.Coloured(kRed, "在已知条件下，没有满足流量要求的宽度。");
    if (r == -2) book.Coloured(kRed, "计算谢才系数时无解。");
    return r;
  };
  if (search(m_nFlowRegion, 0) != 1) return -1;
  book.Coloured(kBlue, found, w);
  m_fB = w;
  ChannelDims d = MainDims(DesignDepth(*this));
  float Re = 0, Q = 0, A = 0;
  const int region = VerifyRegion(book, *this, d, Re, Q, A);
  if (region < 0) return -1;
  if (region != m_nFlowRegion) {
    book.Line("%s", RecalcLine(region));
    ChannelElements first;
    HydraulicElements(d, first.A, first.chi, first.R, first.B, first.n);
    float C = 0;
    if (SolveChezy(region, 1, 150, Re, first.R, C) != 1) {
      book.Coloured(kRed, "计算谢才系数时无解。");
      return -1;
    }
    book.Line("谢才系数为：%.5f", C);
    // The second search spans every width, so an arc-toe width below the flat
    // bottom can come out and is told apart below.
    low = 0;
    high = 100;
    if (search(region, Re) != 1) return -1;
    if (m_nSectionKind == 3 && w < m_fB1) {
      book.Coloured(kBlue, "在已知条件下，没有合理的满足流量要求的宽度。");
      return -1;
    }
    book.Coloured(kBlue, found, w);
    m_fB = w;
    ChannelElements e;
    HydraulicElements(MainDims(DesignDepth(*this)), e.A, e.chi, e.R, e.B, e.n);
    A = e.A;
    Q = m_fQ;
    book.Line("%s", "");
  }
  VelocityCheck(book, *this, Q, A);
  return 1;
}

int COpenChannelData::CalcDepth() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：   %.3f(m3/s)", m_fQ);
  book.Line("    渠道底坡：   %g", m_fSlope);
  if (SlopeRefused(*this)) return -1;
  Process(book, *this, 68);
  if (m_nSectionKind == 1) {
    book.Coloured(kRed, "圆形断面没有此项计算。");
    return 1;
  }
  book.Line("一、假定水流处于:%s。", G_strFlowRegion[m_nFlowRegion]);
  float low = 0, high = 50, h = 0;
  GetDepthTrialRange(low, high);
  auto search = [&](int region, float Re) {
    const int r = TrialDepth(region, low, high, Re, h);
    if (r == -1) book.Coloured(kRed, "计算谢才系数时无解。");
    if (r == -2) book.Coloured(kRed, "经过试算，没有满足已知条件的深度。");
    return r;
  };
  if (search(m_nFlowRegion, 0) != 1) return -1;
  book.Coloured(kBlue, "试算法求解，得满足要求的渠道深度为:%.3f(m)", h);
  m_fH0 = m_fH = h;
  float Re = 0, Q = 0, A = 0;
  const int region = VerifyRegion(book, *this, MainDims(h), Re, Q, A);
  if (region < 0) return -1;
  if (region != m_nFlowRegion) {
    book.Line("%s", region == 0 ? "采用水力光滑区谢才系数计算公式。" : RecalcLine(region));
    if (search(region, Re) != 1) return -1;
    book.Coloured(kBlue, "试算法求解，得满足要求的渠道深度为:%.3f(m)", h);
    m_fH0 = m_fH = h;
    A = SectionArea(MainDims(h));
    Q = m_fQ;
    book.Line("%s", "");
  }
  VelocityCheck(book, *this, Q, A);
  return 1;
}

int COpenChannelData::CalcWidthAndDepth() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：  %.3f(m3/s)", m_fQ);
  book.Line("    渠道底坡：  %g", m_fSlope);
  if (SlopeRefused(*this)) return -1;
  Process(book, *this);
  if (m_nSectionKind == 1) {
    book.Coloured(kRed, "圆形断面没有此项计算。");
    return 1;
  }
  book.Line("一、假定水流处于:%s。", G_strFlowRegion[m_nFlowRegion]);
  float low = 0, high = 100, w = 0;
  GetWidthTrialRange(low, high);
  auto search = [&](int region, float Re) {
    const int r = TrialWidthAndDepth(region, low, high, Re, w);
    if (r == -1) book.Coloured(kBlue, "在已知条件下，没有满足流量要求的底宽和深度。");
    if (r == -2) book.Coloured(kRed, "计算谢才系数时无解。");
    return r;
  };
  auto take = [&]() {
    book.Coloured(kBlue, "试算法求解，得满足要求的底宽为:%.3f(m)", w);
    m_fB = w;
    m_fH = w / m_fBH;
    book.Coloured(kBlue, "相应的渠道深度为：%.3f(m)", m_fH);
    m_fH0 = m_fH;
  };
  if (search(m_nFlowRegion, 0) != 1) return -1;
  take();
  float Re = 0, Q = 0, A = 0;
  const int region = VerifyRegion(book, *this, MainDims(m_fH), Re, Q, A);
  if (region < 0) return -1;
  if (region != m_nFlowRegion) {
    book.Line("%s", RecalcLine(region));
    low = 0;
    high = 100;
    if (search(region, Re) != 1) return -1;
    take();
    A = SectionArea(MainDims(m_fH));
    Q = m_fQ;
    book.Line("%s", "");
  }
  VelocityCheck(book, *this, Q, A);
  return 1;
}

int COpenChannelData::CalcEconomicSection() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：   %.3f(m3/s)", m_fQ);
  book.Line("    渠道底坡：   %g", m_fSlope);
  if (SlopeRefused(*this)) return -1;
  Process(book, *this);
  const float m = m_fM1, s = std::sqrt(1 + m * m);
  const float hm = GetBestDepth(), bm = GetBestWidth(hm);
  const float Am = bm * hm + m * hm * hm, Vm = m_fQ / Am;
  book.Line("一、计算水力最优断面");
  book.Line("   1、计算水力最优断面的深度hm。");
  book.Line("经计算，梯形渠道水力最优断面的深度为：%.3f(m)", hm);
  book.Line("   2、计算水力最优断面的宽度bm。");
  book.Line("经计算，梯形渠道水力最优断面的宽度为：%.3f(m)", bm);
  book.Line("   3、计算水力最优断面的流速Vm。");
  book.Line("经计算，梯形渠道水力最优断面的流速为：%.3f(m/s)", Vm);
  book.Line("%s", "");
  book.Line("二、计算实用经济断面的深度H和底宽b。");
  book.Line("%s", "");
  book.Line("            α       H/hm       β        h         b         V        A          R");
  float alpha = 1.0f;
  for (int k = 1; k <= 5; ++k, alpha += 0.01f) {
    const float H = GetEconomicDepth(hm, alpha);
    if (H < 0) {
      AfxMessageBox("    求解实用经济断面水深的方程无解。程序退出计算。");
      return -1;
    }
    const float beta = GetEconomicRatio(H, hm, alpha), b = beta * H;
    const float V = Vm / alpha, A = alpha * Am, R = A / (b + 2 * H * s);
    m_fEcoDepth[k - 1] = H;
    m_fEcoWidth[k - 1] = b;
    book.Line("   %d、%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f", k, alpha, H / hm, beta, H, b, V, A, R);
    book.Line("%s", "");
    if (m_nCheckVelocity == 0) EconomicRowCheck(book, *this, V);
  }
  // The five sections are drawn after the task from the stored rows; the
  // book shows that drawing at its end.
  book.Line("----------------------------------------------------------------------");
  book.Line("[ 计算所得渠道断面图为 ]");
  book.Line("----------------------------------------------------------------------");
  if (book.fp()) VarnothScript(book.fp(), CStringFormat("InsertDxf=%s", static_cast<const char*>(GetDxfFileName(0))));
  return 1;
}

int COpenChannelData::CalcSedimentYellowRiver() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：   %.3f(m3/s)", m_fQ);
  book.Line("    渠道底坡：   %g", m_fSlope);
  book.Line("    水面宽与渠深的关系系数(根据经验选取):%.3f", m_fWidthCoef);
  if (SlopeRefused(*this)) return -1;
  Process(book, *this);
  const float K = m_fWidthCoef, m = m_fM1;
  const float H = std::pow(m_fN * m_fQ / (std::sqrt(std::fabs(m_fSlope)) * K * K), 3.0f / 11.0f);
  book.Line("一、计算渠道断面深度。");
  book.Coloured(kBlue, "渠道断面的深度为：%.3f(m)", H);
  const float B = (K * H) * (K * H);
  book.Line("二、计算渠道的上口宽度。");
  book.Coloured(kBlue, "渠道的上口宽度为：%.3f(m)", B);
  const float b = B - 2 * m * H;
  book.Line("三、计算渠道底宽。");
  book.Coloured(kBlue, "渠道的底宽为：%.3f(m)", b);
  m_fH = m_fH0 = H;
  m_fB = b;
  book.Line("%s", "");
  VelocityCheck(book, *this, m_fQ, b * H + m * H * H);
  return 1;
}

int COpenChannelData::CalcSedimentLoess() {
  Book book(*this);
  Head(book, *this);
  book.Line("    渠道流量：   %.3f(m3/s)", m_fQ);
  Process(book, *this);
  const float m = m_fM1;
  const float b = 1.4f * std::sqrt(m_fQ);
  book.Line("一、计算渠道底宽。");
  book.Coloured(kBlue, "渠道的底宽为：%.3f(m)", b);
  const float A = 1.5f * std::pow(m_fQ, 5.0f / 6.0f);
  book.Line("二、计算渠道的过水断面面积。");
  book.Line("渠道的过水断面面积为：%.3f(m2)", A);
  // Upright sides make a rectangle: b H = A.
  const float H = std::fabs(m) < 1e-6f ? A / b : (std::sqrt(b * b + 4 * m * A) - b) / (2 * m);
  book.Line("三、计算渠道的深度。");
  book.Coloured(kBlue, "渠道的深度为：%.3f(m)", H);
  m_fB = b;
  m_fH = H;
  VelocityCheck(book, *this, m_fQ, A);
  return 1;
}
