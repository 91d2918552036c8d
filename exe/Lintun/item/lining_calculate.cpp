// The calculate command's core: the book with its input echo and the
// section's results, and the drawings of the section and its results.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "item/LiningItem.h"
#include "sections/LiningSection.h"

using namespace lining;

namespace {

// The result drawings: file suffix, caption, state component (−1 the deformed
// shape, 6 the rock resistance).
struct Figure {
  const char* suffix;
  const char* caption;
  int component;
  const char* unit;
};
const Figure kFigures[] = {{"_HTL_N", "轴力图", kN, "单位:kN"},          {"_HTL_Q", "剪力图", kQ, "单位:kN"},
                           {"_HTL_M", "弯矩图", kM, "单位:kN.m"},        {"_HTL_U", "切向位移图", kU, "单位:mm"},
                           {"_HTL_V", "法向位移图", kV, "单位:mm"},      {"_HTL_W", "转角位移图", kW, "单位:度"},
                           {"_HTL_F", "抗力分布图", 6, "单位:kPa"},      {"_HTL_UV", "变形图", -1, "单位:(mm)"}};

// Width of a text at a height: a Chinese character is square, others half.
float TextWidth(const std::string& text, float height) {
  float w = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    w += (len >= 3 ? 1.0f : 0.5f) * height * 0.7f;
    i += len;
  }
  return w;
}

// A title centred on x.
void Centred(CBase_SGT& c, float x, float y, float height, const std::string& text) {
  c.Draw_Text(x - TextWidth(text, height) / 2, y, height, 0, text.c_str());
}

// Value of a figure at a node: kN, kN·m, mm, degrees or kPa.
double FigureValue(const LiningMember& m, const LiningRunResult& r, int member, int i, int component) {
  const double* y = r.Node(member, i);
  switch (component) {
    case kU:
    case kV:
      return y[component] * 1000;
    case kW:
      return y[component] * 180 / kPi;
    case 6:
      return r.flags[size_t(member * (r.segments + 1) + i)] ? 1000.0 * m.k * y[kV] : 0.0;
    default:
      return y[component];
  }
}

struct Canvas {
  CBase_SGT dxf;
  Canvas() {
    dxf.New_MemDxf();
    dxf.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    dxf.Write_Tables();
    dxf.SetCurStyle("HZ");
  }
  bool Write(const std::string& path) { return dxf.Write_MemDxf_To_File(path.c_str()) != 0; }
};

// Draws the member axes (and, with a figure, the diagram on the outward
// normal) in section coordinates scaled by s; mirrored copies for the right
// half of a symmetric section.
void DrawChain(CBase_SGT& c, const CLiningSection& sec, const std::vector<LiningMember>& chain, int n,
               const LiningRunResult* r, int component, float s, float textHeight) {
  const double a = sec.GetHalfWidth(1);
  double big = 0;
  if (r)
    for (int j = 0; j < int(chain.size()); ++j)
      for (int i = 0; i <= n; ++i) big = std::max(big, std::fabs(FigureValue(chain[size_t(j)], *r, j, i, component < 0 ? kV : component)));
  CFRect ext;
  sec.GetExtent(ext);
  // The largest ordinate of a diagram is an eighth of the section's size.
  const double size = std::max(ext.Width(), ext.Height());
  const double k = big > 1e-12 ? 0.125 * size / big : 0.0;
  const bool mirrored = sec.DrawMirrored() || (!r && sec.IsSymmetric());
  for (int side : {1, -1}) {
    if (side < 0 && !mirrored) break;
    for (int j = 0; j < int(chain.size()); ++j) {
      const LiningMember& m = chain[size_t(j)];
      std::vector<float> ax, ay, dx, dy;
      for (int i = 0; i <= n; ++i) {
        double x, y, nx, ny;
        sec.MemberPoint(m, n, i, x, y, nx, ny);
        x -= a;
        ax.push_back(float(side * x * s));
        ay.push_back(float(y * s));
        if (r && component >= 0) {
          const double v = FigureValue(m, *r, j, i, component) * k;
          dx.push_back(float(side * (x + nx * v) * s));
          dy.push_back(float((y + ny * v) * s));
        } else if (r) {
          // Deformed shape: u along the chain's tangent, v on the outward normal.
          const double* st = r->Node(j, i);
          const double tx = -ny, ty = nx;  // tangent turning from the normal
          const double u = st[kU] * k * 1000, w = st[kV] * k * 1000;
          dx.push_back(float(side * (x + nx * w + tx * u) * s));
          dy.push_back(float((y + ny * w + ty * u) * s));
        }
      }
      c.SetCurColor(r ? "7" : "8");
      c.Draw_Lines(int(ax.size()), ax.data(), ay.data());
      if (!r) {
        // The sketch shows the lining's faces half a thickness either side
        // of its axis.
        c.SetCurColor("2");
        for (double face : {-0.5, 0.5}) {
          std::vector<float> fx, fy;
          for (int i = 0; i <= n; ++i) {
            double x, y, nx, ny;
            sec.MemberPoint(m, n, i, x, y, nx, ny);
            const double t = m.t0 + (double(m.t1) - m.t0) * i / n;
            fx.push_back(float(side * (x - a + face * t * nx) * s));
            fy.push_back(float((y + face * t * ny) * s));
          }
          c.Draw_Lines(int(fx.size()), fx.data(), fy.data());
        }
      }
      if (!dx.empty()) {
        c.SetCurColor("3");
        c.Draw_Lines(int(dx.size()), dx.data(), dy.data());
        for (int i = 0; i <= n; i += std::max(1, n / 5)) c.Draw_Line(ax[size_t(i)], ay[size_t(i)], dx[size_t(i)], dy[size_t(i)]);
        if (component >= 0 && side > 0) {
          char text[40];
          for (int i : {0, n}) {
            const double v = FigureValue(m, *r, j, i, component);
            std::snprintf(text, sizeof text, component <= kM ? "%.1f" : "%.3f", v);
            c.Draw_Text(dx[size_t(i)], dy[size_t(i)], textHeight, 0, text);
          }
        }
      }
    }
  }
}

}  // namespace

int CLiningItem::Calculate(const std::string& folder, const std::string& base) {
  const bool crackPass = !m_Seismic.m_bSeismic && m_Reinforcement.m_bCrack;
  m_nPassResult[0] = m_nPassResult[1] = -1;
  m_nLastOutcome = crackPass ? -2 : -1;
  CLiningSection* sec = CurrentSection();
  if (!sec) return kRunBadInput;
  // A shape that cannot be formed is refused before anything is written, so
  // the results of an earlier run stay as they were.
  if (const std::string why = sec->CheckShape(); !why.empty()) {
    tell_error(201, why.c_str());
    return kRunBadInput;
  }
  namespace fs = std::filesystem;
  const std::string stage = folder + base + "_HTL_new/";
  std::error_code ec;
  fs::remove_all(stage, ec);
  fs::create_directories(stage, ec);
  const std::string textBook = stage + base + "_HTL_JT.TXT";
  FILE* book = std::fopen(textBook.c_str(), "wb");
  if (!book) return kRunNoStream;
  WriteReportHeader(book, base);
  tell_error(-1111, "");
  FILE* mid = m_bIntermediate ? std::fopen((stage + base + "_HTL_JG.TXT").c_str(), "wb") : nullptr;
  m_pMidFile = mid;
  WriteMidHeader(mid);
  fprintf_stored(book, "\n%s\n[ 计算结果 ]\n%s\n", std::string(70, '-').c_str(), std::string(70, '-').c_str());
  fprintf_stored(book, "注：\n  纵筋面积和配筋率结果中，如果出现红色数字，则表示配筋率大于2.5%%。\n");
  if (m_Code.m_nCode == 1)
    fprintf_stored(book, "  下面内力配筋结果的中内力（轴力、剪力、弯矩）未包含γ0，配筋时乘以此系数。\n");
  else
    fprintf_stored(book, "  下面内力配筋结果的中内力（轴力、剪力、弯矩）未包含承载力安全系数K，配筋时乘以此系数。\n");
  m_Reinforcement.ResetResults();
  m_Reinforcement.m_bShearOk = 1;
  sec->m_nAreaRaised = sec->m_nAreaRaisedHigh = sec->m_nNoCrackShown = 0;

  const int r1 = RunPasses(book, mid, sec, 1, 0);
  int outcome = r1;
  std::fprintf(book, "\n");
  int r2 = -1;
  // The crack pass has the design pass's bars; the drawings show the design pass.
  if (crackPass) {
    const LiningRunResult design = sec->m_Result;
    const std::vector<LiningMember> chain = sec->m_Chain;
    r2 = RunPasses(book, mid, sec, 1, 1);
    sec->WriteResultNotes(book);
    sec->m_nCalcKind = 0;
    sec->m_Result = design;
    sec->m_Chain = chain;
    if (outcome >= 0) outcome = r2 < 0 ? r2 : std::max(outcome, r2);
  }
  m_nPassResult[0] = r1;
  m_nPassResult[1] = r2;
  if (crackPass)
    m_nLastOutcome = r1 == 0 ? (r2 == 0 ? 0 : 1) : (r2 == 0 ? 2 : -2);
  else
    m_nLastOutcome = r1 == 0 ? 0 : -1;
  fprintf_stored(book, "\n%s\n[ %s ]\n%s\n", std::string(70, '-').c_str(),
                 m_Seismic.m_bSeismic ? "配筋结果" : "满足裂缝限制的配筋结果", std::string(70, '-').c_str());
  m_Reinforcement.WriteResults(book);
  std::fprintf(book, "%s\n", std::string(70, '-').c_str());
  m_pMidFile = nullptr;
  if (mid) std::fclose(mid);

  // Drawings: the sketch always, the result figures only from computed states.
  const float size = 1000.0f, textHeight = 40.0f;
  CFRect ext;
  sec->GetExtent(ext);
  const float s = size / std::max(0.001f, std::max(ext.Width(), ext.Height()));
  const int n = m_nSegments;
  std::vector<std::pair<std::string, std::string>> drawings;  // suffix, caption
  bool written = true;
  {
    Canvas c;
    DrawChain(c.dxf, *sec, sec->GeometryChain(), n, nullptr, 0, s, textHeight);
    // Load figures: the largest pressure stands a sixth of the section's size.
    const CLiningLoads& L = m_Loads;
    float biggest = 0;
    for (float v : {L.m_fTopSide, L.m_fTopMid, L.m_fTopRight, L.m_fBottomSide, L.m_fBottomMid, L.m_fSideUpper,
                    L.m_fSideLower, L.m_fRightUpper, L.m_fRightLower})
      biggest = std::max(biggest, std::fabs(v));
    const float k = biggest > 0 ? sec->m_fLoadScale * std::max(ext.Width(), ext.Height()) / 6 / biggest : 0;
    m_Loads.DrawRockPressure(c.dxf, ext, sec->IsOpenSection(), sec->GetHeight(1), sec->GetHeight(0), s, textHeight, k);
    m_Loads.DrawWaterPressure(c.dxf, ext, 0, s, textHeight);
    c.dxf.SetCurColor("4");
    c.dxf.Draw_Text(ext.left * s, (ext.top * s) - 3 * textHeight, textHeight, 0, "计算简图");
    written &= c.Write(stage + base + "_HTL_JT.DXF");
    drawings.emplace_back("_HTL_JT", "计算简图");
  }
  const bool results = outcome >= 0 && !sec->m_Chain.empty();
  const char* const valueCaption = m_Seismic.m_bSeismic ? "(设计值,不含地震作用)" : "(设计值)";
  if (results)
    for (const Figure& f : kFigures) {
      Canvas c;
      DrawChain(c.dxf, *sec, sec->m_Chain, n, &sec->m_Result, f.component, s, textHeight);
      // Title with the values' kind and the unit below, under the figure.
      c.dxf.SetCurColor("7");
      const float f3 = 1.5f * textHeight, xt = (ext.left + ext.right) / 2 * s;
      const float yt = std::min(ext.top, ext.bottom) * s - 3 * textHeight;
      Centred(c.dxf, xt, yt, f3, std::string(f.caption) + valueCaption);
      Centred(c.dxf, xt, yt - f3, f3 / 2, f.unit);
      written &= c.Write(stage + base + f.suffix + ".DXF");
      drawings.emplace_back(f.suffix, f.caption);
    }
  for (const auto& d : drawings) {
    fprintf_stored(book, "\n%s\n", d.second.c_str());
    VarnothScript(book, ("InsertDxf=" + base + d.first + ".DXF").c_str());
  }
  written &= std::fclose(book) == 0;
  CRTF rtf;
  written &= rtf.Open((stage + base + "_HTL_JT.RTF").c_str()) && rtf.TransInTextFile(textBook.c_str()) && rtf.Close();
  fs::remove(textBook, ec);
  if (mid) {
    CRTF trace;
    const std::string t = stage + base + "_HTL_JG.TXT";
    written &= trace.Open((stage + base + "_HTL_JG.RTF").c_str()) && trace.TransInTextFile(t.c_str()) && trace.Close();
    fs::remove(t, ec);
  }
  if (!written) {
    fs::remove_all(stage, ec);
    return kRunNoStream;
  }
  // The new set replaces the old one whole: no figure of an earlier run stays
  // beside a book that does not show it.
  for (const char* suffix : {"_HTL_JT", "_HTL_JG"}) {
    fs::remove(folder + base + suffix + ".DXF", ec);
    fs::remove(folder + base + suffix + ".RTF", ec);
  }
  for (const Figure& f : kFigures) fs::remove(folder + base + f.suffix + ".DXF", ec);
  ClearResults();
  for (const auto& entry : fs::directory_iterator(stage, ec)) {
    const fs::path to = fs::path(folder) / entry.path().filename();
    fs::rename(entry.path(), to, ec);
  }
  fs::remove_all(stage, ec);
  AddResult("计算书", (base + "_HTL_JT.DXF").c_str(), (base + "_HTL_JT.RTF").c_str());
  for (size_t i = 1; i < drawings.size(); ++i)
    AddResult(drawings[i].second.c_str(), (base + drawings[i].first + ".DXF").c_str(), (base + "_HTL_JT.RTF").c_str());
  return outcome;
}
