// Gradually varied flow: the prismatic profile by the step method from the
// control depth, and the non-prismatic profile section by section from the
// energy equation.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <utility>

#include "channel/OpenChannel.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kRed = 255;
constexpr float kG = 9.8f;
const char* const kDashes70 = "----------------------------------------------------------------------";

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
  void Put(const char* fmt, ...) __attribute__((format(printf, 2, 3))) {
    if (!m_fp) return;
    va_list a;
    va_start(a, fmt);
    std::vfprintf(m_fp, fmt, a);
    va_end(a);
  }
  void Coloured(COLORREF colour, const char* fmt, ...) __attribute__((format(printf, 3, 4))) {
    if (!m_fp) return;
    char buf[1024];
    va_list a;
    va_start(a, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, a);
    va_end(a);
    // a book line ends with its own break; the coloured block brings one
    const size_t n = std::strlen(buf);
    if (n && buf[n - 1] == '\n') buf[n - 1] = 0;
    VarnothScript_Text(m_fp, buf, colour, 1.0f);
  }

 private:
  FILE* m_fp = nullptr;
};

void Head(Book& book, const COpenChannelData& c, FILE* fp) {
  c.WriteReportHead(fp);
  book.Put("    渠道流量：%.3f(m3/s)\n", c.m_fQ);
  book.Put("    渠道底坡：%g\n", c.m_fSlope);
  book.Put("    渠道全长：%.3f(m)\n\n", c.m_fLength);
}

// One segment further along the reach: each size grows by its change over the
// whole length times the segment's share of it.
void Advance(ChannelDims& d, const ChannelDims& a, const ChannelDims& b, float step, float L) {
  auto grow = [&](float ChannelDims::*m) { d.*m += (b.*m - a.*m) * step / L; };
  for (float ChannelDims::*m : {&ChannelDims::b, &ChannelDims::H, &ChannelDims::b1, &ChannelDims::b2, &ChannelDims::h1,
                               &ChannelDims::h2, &ChannelDims::m1, &ChannelDims::m2, &ChannelDims::m3, &ChannelDims::m4})
    grow(m);
}

// The depths that decide the shape, in the words of the book; the conclusion
// follows on the same line.
void WriteProfileReasons(Book& book, int type, float h0, float hk, float hc) {
  static const char* const relation[3] = {"=", ">", "<"};
  const int side = type <= 8 ? type % 3 : 0;
  if (type <= 5) {
    book.Put("     因为控制水深%.3fm%s临界水深%.3fm,", hc, relation[side], hk);
  } else if (type <= 8) {
    book.Put("     因为临界水深%.3fm=均匀流水深%.3fm,", hk, h0);
    book.Put("而且控制水深%.3fm%s临界水深%.3fm,", hc, relation[side], hk);
  } else if (type == 9) {
    book.Put("     因为均匀流水深%.3fm>临界水深%.3fm,而且控制水深%.3fm>均匀流水深%.3fm,", h0, hk, hc, h0);
  } else if (type == 10) {
    book.Put("     因为控制水深%.3fm>临界水深%.3fm,而且控制水深%.3fm<均匀流水深%.3fm,", hc, hk, hc, h0);
  } else if (type == 11) {
    book.Put("     因为均匀流水深%.3fm>临界水深%.3fm,而且控制水深%.3fm<临界水深%.3fm,", h0, hk, hc, hk);
  } else if (type == 12) {
    book.Put("     因为均匀流水深%.3fm<临界水深%.3fm,而且控制水深%.3fm>临界水深%.3fm,", h0, hk, hc, hk);
  } else if (type == 13) {
    book.Put("     因为均匀流水深%.3fm<控制水深%.3fm<临界水深%.3fm,", h0, hc, hk);
  } else {
    book.Put("     因为均匀流水深%.3fm<临界水深%.3fm,而且控制水深%.3fm<均匀流水深%.3fm,", h0, hk, hc, h0);
  }
}

}  // namespace

COpenChannelData::SectionState COpenChannelData::StateAt(int kind, const ChannelDims& d) const {
  const float A = SectionArea(kind, d);
  SectionState s;
  s.R = HydraulicRadius(A, WettedPerimeter(kind, d));
  s.v = m_fQ / A;
  s.E = GetSpecificEnergy(d.y, s.v);
  GetChezyRough(s.R, GetEquivalentRoughness(kind, d), s.C);
  return s;
}

float COpenChannelData::CriticalResidual(int kind, const ChannelDims& d) const {
  const float A = SectionArea(kind, d), B = TopWidth(kind, d);
  return m_fAlpha * m_fQ * m_fQ / kG - A * A * A / B;
}

int COpenChannelData::CalcCriticalDepth(int kind, ChannelDims d, float trial, float from) {
  auto F = [&](float h) {
    d.y = h;
    return CriticalResidual(kind, d);
  };
  float b = trial;
  const float Fb = F(b);
  if (std::fabs(Fb) <= 1e-6f) {
    m_fCritDepth = b;
    return 1;
  }
  float a = from;
  if (Fb < 0) {
    float Fa = 0;
    do {
      a -= 1.0f;
      if (a < 0) a = 0.01f;
      Fa = F(a);
    } while (!(Fa >= 0 || a <= 0.01f));
    if (Fa < 0 && std::fabs(a - 0.01f) <= 1e-6f) return -1;
  } else {
    // A circle is full at its diameter, where its surface closes.
    const float top = kind == 1 ? d.b : FLT_MAX;
    int steps = 0;
    for (;;) {
      a = std::min(a + 1.0f, top);
      const float Fa = F(a);
      if (Fa <= 0) break;
      if (!std::isfinite(Fa) || a >= top || ++steps > 10000) return -1;
    }
  }
  // The residual is in m^5: below a discharge of about 30 m3/s the whole range
  // of F is only a few units, so the tolerance shrinks with it.
  const float tol = std::min(1.0f, 0.01f * m_fAlpha * m_fQ * m_fQ / kG);
  for (;;) {
    const float m = (a + b) / 2;
    m_fCritDepth = m;
    const float Fm = F(m);
    // A bracket closed on its sign change has found the depth, though
    // single precision cannot bring F itself below the tolerance there.
    if (std::fabs(a - b) < 0.00001f || m == a || m == b) return std::isfinite(Fm) ? 1 : -1;
    if (std::fabs(Fm) < tol) return 1;
    if (F(b) * Fm >= 0)
      b = m;
    else
      a = m;
  }
}

int COpenChannelData::ClassifyProfile(float h0, float hk, float hc) const {
  const float i = m_fSlope;
  if (std::fabs(i) <= 1e-6f || i < 0) {
    const int base = i < 0 ? 3 : 0;
    if (std::fabs(hc - hk) <= 1e-6f) return base;
    return hc > hk ? base + 1 : base + 2;
  }
  if (std::fabs(h0 - hk) <= 0.001f) {
    if (std::fabs(hc - hk) <= 1e-6f) return 6;
    return hc > hk ? 7 : 8;
  }
  // A control depth equal to h0 or hk joins the curve it bounds.
  if (h0 > hk) {
    if (hc >= h0) return 9;
    if (hc > hk) return 10;
    return 11;
  }
  if (hc >= hk) return 12;
  if (hc > h0) return 13;
  return 14;
}

float COpenChannelData::GetProfileStep(int type) {
  switch (type) {
    case 1:
    case 4:
    case 10:
    case 13: return -0.01f;
    case 0:
    case 3:
    case 6: return 0;
    default: return 0.01f;
  }
}

int COpenChannelData::CalcPrismaticProfile() {
  Book book(*this);
  Head(book, *this, book.fp());
  const int kind = m_nSectionKind;
  const float hc = m_fStartDepth, L = m_fLength, i = m_fSlope;
  book.Put("    推求水面曲线时的起始水深： %.3f(m)\n", hc);
  book.Put("    控制水深(即起始水深)的位置:%s\n\n", G_strControlSide[m_nControlSide]);
  book.Put("    采用的谢才系数计算公式为：%s\n", G_strChezyFormula[m_nChezyFormula]);
  WriteGeometrySection(book.fp());
  WriteRoughnessSection(book.fp());
  book.Put("\n%s\n[ 计算过程 ]\n%s\n\n一、水面曲线定性分析。\n\n", kDashes70, kDashes70);
  // A circle is full at its diameter, every other form at its depth H.
  const float top = kind == 1 ? m_fB : m_fH;
  float h0 = top;
  if (i > 0) {
    book.Put("  1、计算均匀流水深。\n");
    book.Put("     按照均匀流公式，计算渠道中的均匀流水深。\n");
    COpenChannelData uniform(*this);
    uniform.m_nFlowKind = 1;
    float lo = 0, hi = top;
    uniform.GetDepthTrialRange(lo, hi);
    const int r = uniform.TrialDepth(m_nFlowRegion, lo, hi, 0, h0);
    if (r == -1) {
      book.Coloured(kRed, "    计算谢才系数时无解。\n");
      return -1;
    }
    if (r == -2) {
      book.Coloured(kRed, "     经过试算，没有满足已知条件的均匀流水深。\n");
      return -1;
    }
    book.Coloured(kBlue, "     试算法求解，得渠道中的均匀流水深为:%.3f(m)\n", h0);
  } else {
    book.Put("  1、因为渠道的坡度≤0，所以不计算均匀流水深。\n");
  }
  m_fNormalDepth = h0;
  book.Put("\n  2、计算临界水深。\n");
  if (CalcCriticalDepth(kind, MainDims(0), h0, h0) != 1) {
    book.Coloured(kRed, "     求解临界水深的方程无解，程序退出计算。\n");
    return -1;
  }
  const float hk = m_fCritDepth;
  book.Coloured(kBlue, "     渠道的临界水深为：%.3f(m)\n", hk);
  book.Put("\n  3、判断水面曲线类型。\n     已知控制水深：%.3f(m)\n", hc);
  if (i > 0) book.Put("     计算得均匀流水深为：%.3f(m)\n", h0);
  book.Put("     计算得临界水深为：%.3f(m)\n", hk);
  m_nProfileType = ClassifyProfile(h0, hk, hc);
  static const char* const shapes[15] = {
      "平坡渠道上的临界水流。水面曲线为一条水平直线。", "平坡渠道上的b0型降水曲线。", "平坡渠道上的c0型壅水曲线。",
      "反坡渠道上的临界水流。水面曲线为一条直线。",     "反坡渠道上的b＇型降水曲线。", "反坡渠道上的c＇型壅水曲线。",
      "临界坡渠道上的临界水流。水面曲线为一条直线。",   "临界坡渠道上的aⅢ型壅水曲线。", "临界坡渠道上的cⅢ型壅水曲线。",
      "缓坡渠道上的aⅠ型壅水曲线。",                     "缓坡渠道上的bⅠ型降水曲线。", "缓坡渠道上的cⅠ型壅水曲线。",
      "陡坡渠道上的aⅡ型壅水曲线。",                     "陡坡渠道上的bⅡ型降水曲线。", "陡坡渠道上的cⅡ型壅水曲线。"};
  WriteProfileReasons(book, m_nProfileType, h0, hk, hc);
  book.Put("所以，水面曲线形状为：\n");
  book.Coloured(kBlue, "     %s\n", shapes[m_nProfileType]);
  const float dh = GetProfileStep(m_nProfileType);
  book.Put("\n二、水面曲线的定量计算。\n\n  1、设取水深求距离。\n\n");
  book.Put("     断面    水深   过水断面面积   湿周      水力半径   谢才系数   断面平均流速  断面单位能量  平均水力坡度      "
           "间距      总长度\n");
  book.Put("             (m)       (m2)       (m)         (m)                  (m/s)         (m)                        "
           "(m)        (m)\n\n");
  auto row = [&](int k, float h) {
    const ChannelDims d = MainDims(h);
    const SectionState s = StateAt(kind, d);
    book.Put("%6d %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f %12.3f\n", k, h, SectionArea(kind, d),
             WettedPerimeter(kind, d), s.R, s.C, s.v, s.E);
    return s;
  };
  auto interval = [&](const SectionState& a, const SectionState& b) {
    const float v = (a.v + b.v) / 2, C = (a.C + b.C) / 2, R = (a.R + b.R) / 2;
    const float J = v * v / (C * C * R);
    return std::make_pair(std::fabs(a.E - b.E) / std::fabs(i - J), J);
  };
  m_fProfileDepth[0] = hc;
  SectionState prev = row(0, hc);
  float S = 0;
  for (int k = 1;; ++k) {
    if (k > 999) {
      book.Coloured(kRed, "循环超过1000次，程序退出计算。");
      return -1;
    }
    const float h = m_fProfileDepth[k - 1] + (m_nControlSide == 0 ? -dh : dh);
    m_fProfileDepth[k] = h;
    const SectionState s = StateAt(kind, MainDims(h));
    const auto [ds, J] = interval(prev, s);
    m_fProfileDist[k - 1] = ds;
    S += ds;
    // The calculation-information window follows the march section by section.
    tell_error1(0, "  计算第%d段：间距等于%.3f", k, ds);
    book.Put("%101.8f %10.3f %10.3f\n", J, ds, S);
    row(k, h);
    const char* stop = nullptr;
    if (std::fabs(h - h0) <= 0.01f)
      stop = "  断面%d的水深接近于均匀流水深，程序结束计算。\n";
    else if (std::fabs(h - hk) <= 0.01f)
      stop = "  断面%d的水深接近于临界水深，程序结束计算。\n";
    else if (h > top)
      stop = "  断面%d的水深大于渠道深度，程序结束计算。\n";
    if (stop) {
      book.Coloured(kRed, stop, k);
      m_nProfileCount = k;
      return 1;
    }
    if (!(ds >= 0)) {
      book.Coloured(kRed, "  断面%d的水深小于0，程序结束计算。\n", k);
      return -1;
    }
    if (!(S < L && ds > 0 && h < top)) {
      book.Put("\n  2、求末端水深。\n  由上面的计算结果可知：断面%d到起始断面的距离大于渠道全长%.3fm。\n", k, S - L);
      book.Put("  试算法推算渠道末端水深。\n");
      const float rest = std::fabs(L - (S - ds));
      // From the previous depth towards this one in fifth-hundredths of the
      // step; the stepped depth itself ends the trial when nothing short of it
      // covers the remaining length.
      const float inc = (m_nControlSide == 0 ? -dh : dh) / 500;
      float end = h, last = ds;
      for (int n = 1; n <= 500 && inc != 0; ++n) {
        // counted from the previous depth, as a running sum drifts by a whole increment
        const float trial = m_fProfileDepth[k - 1] + static_cast<float>(n) * inc;
        const float d = interval(prev, StateAt(kind, MainDims(trial))).first;
        if (d >= rest) {
          end = trial;
          last = d;
          break;
        }
      }
      m_fProfileDepth[k] = end;
      m_fProfileDist[k - 1] = last;
      book.Coloured(kBlue, "  渠道末端水深为：%.3f(m)\n", end);
      m_nProfileCount = k;
      return 1;
    }
    prev = s;
  }
}

int COpenChannelData::SolveSectionDepth(int kind, const ChannelDims& d0, float hk, float delta, float len,
                                        const SectionState& prev, float& depth) {
  ChannelDims d = d0;
  const float i = m_fSlope, tau = m_fDepthTol;
  auto at = [&](float h) {
    d.y = h;
    const SectionState s = StateAt(kind, d);
    const float v = (prev.v + s.v) / 2, C = (prev.C + s.C) / 2, R = (prev.R + s.R) / 2;
    return std::make_pair(s, v * v / (C * C * R));
  };
  if (m_nDepthMethod == 0) {
    auto G = [&](float h) {
      const auto [s, J] = at(h);
      return s.E - prev.E - (i - J) * len;
    };
    float h = hk;
    for (int n = 0; n < 1000; ++n) {
      const float D = std::fabs(h) > tau ? std::fabs(h) * 0.0001f : 0.0001f;
      const float g = G(h), dg = (G(h + D) - g) / D;
      // Near the critical depth the energy is flat in h; a plain residual
      // step moves the depth off it.
      const float c = std::fabs(dg) > tau ? -g / dg : -g;
      h += c;
      if (std::fabs(c) <= tau * std::fabs(h)) {
        depth = h;
        return 1;
      }
    }
    return -1;
  }
  // The miss of the segment length: what the reach still lacks at depth h.
  auto miss = [&](float h) {
    const auto [s, J] = at(h);
    return len - (s.E - prev.E) / (i - J);
  };
  float h = hk, d1 = 0;
  bool reached = false, passed = false;
  for (int j = 1; j <= 9999; ++j) {
    const float was = h;
    h = was + delta;
    d1 = miss(h);
    // A depth at or below the bottom has no section: nothing further on is a root.
    if (!(h > 0) || !std::isfinite(d1)) return -1;
    (d1 >= 0 ? reached : passed) = true;
    if (!(reached && passed)) continue;
    // The sign changed within this step. A millimetre can be worth more than
    // the tolerance in distance, so the step is halved until the depth after
    // the change misses by no more than it; a change at a pole never does.
    float lo = was, hi = h;
    const bool loReached = d1 < 0;
    while (std::fabs(d1) > tau) {
      const float mid = (lo + hi) / 2;
      if (mid == lo || mid == hi) return -1;
      const float dm = miss(mid);
      if (!std::isfinite(dm)) return -1;
      if ((dm >= 0) == loReached) {
        lo = mid;
      } else {
        hi = mid;
        d1 = dm;
      }
    }
    depth = lo;
    return 1;
  }
  return -1;
}

int COpenChannelData::CalcNonPrismaticProfile() {
  Book book(*this);
  Head(book, *this, book.fp());
  const int kind = m_nStartKind;
  const float L = m_fLength;
  book.Put("    推求水面曲线时的起始水深：%.3f(m)\n\n", m_fStartDepth);
  book.Put("    采用的谢才系数计算公式为：%s\n", G_strChezyFormula[m_nChezyFormula]);
  WriteGeometrySection(book.fp());
  WriteRoughnessSection(book.fp());
  book.Put("\n%s\n[ 计算过程 ]\n%s\n\n", kDashes70, kDashes70);
  const int N = std::abs(static_cast<int>(std::ceil(L / m_fSegLen)));
  // ceil takes a short reach laid upstream to no segment at all, and its
  // length would be divided by zero.
  if (N < 1) {
    book.Coloured(kRed, "     渠道全长%.3f(m)不足一段分段长度%.3f(m)，无法分段，程序退出计算。\n", L, m_fSegLen);
    return -1;
  }
  m_nProfileCount = N;
  m_fSegStep = L / static_cast<float>(N);
  book.Put("一、将渠道分为%d段，每段的长度为%.3f(m)。\n\n二、计算水面曲线。\n\n", N, m_fSegStep);
  // The sizes change along the reach; every section keeps the start
  // section's roughness, whatever the end section lists.
  const ChannelDims start = MainDims(0), end = EndDims(0);
  float h = m_fStartDepth;
  if (CalcCriticalDepth(kind, start, start.H, m_fH0) != 1) {
    book.Coloured(kRed, "     求解断面0的临界水深的方程无解，程序退出计算。\n");
    return -1;
  }
  const float delta = h > m_fCritDepth ? 0.001f : -0.001f;
  ChannelDims d = start;
  d.y = h;
  SectionState prev = StateAt(kind, d);
  book.Put("\n     断面  临界水深   过水断面面积    湿周       水力半径    谢才系数   断面平均流速 断面单位能量  平均水力坡度   间距  "
           "实际水深\n");
  book.Put("             (m)         (m2)         (m)         (m)                   (m/s)        (m)                     (m)    "
           "(m)\n\n");
  book.Put("      0%10.3f%12.3f%12.3f%12.3f%12.3f%12.3f%12.3f%32.3f\n", m_fCritDepth, SectionArea(kind, d),
           WettedPerimeter(kind, d), prev.R, prev.C, prev.v, prev.E, h);
  m_fProfileDepth[0] = h;
  const float limit = L > 0 ? m_fH : m_fEndH;
  for (int e = 1; e <= N; ++e) {
    if (e > 999) {
      book.Coloured(kRed, "循环超过1000次，程序退出计算。");
      return -1;
    }
    Advance(d, start, end, m_fSegStep, L);
    if (CalcCriticalDepth(kind, d, d.H, m_fH0) != 1) {
      book.Coloured(kRed, "     求解断面%d的临界水深的方程无解，程序退出计算。\n", e);
      return -1;
    }
    const float hk = m_fCritDepth;
    float he = 0;
    if (SolveSectionDepth(kind, d, hk, delta, m_fSegStep, prev, he) != 1) {
      book.Coloured(kRed, "     求解断面%d的水深时无解。\n", e);
      return -1;
    }
    if (he > limit) {
      book.Coloured(kRed, "  断面%d的水深大于渠道深度，程序结束计算。\n", e);
      return -1;
    }
    d.y = he;
    const SectionState s = StateAt(kind, d);
    const float v = (prev.v + s.v) / 2, C = (prev.C + s.C) / 2, R = (prev.R + s.R) / 2;
    book.Put("%95s%.8f   %.3f\n", "", v * v / (C * C * R), m_fSegStep);
    book.Put("%7d%10.3f%12.3f%12.3f%12.3f%12.3f%12.3f%12.3f%32.3f\n", e, hk, SectionArea(kind, d),
             WettedPerimeter(kind, d), s.R, s.C, s.v, s.E, he);
    m_fProfileDepth[static_cast<size_t>(e)] = he;
    m_fProfileDist[static_cast<size_t>(e - 1)] = std::fabs(m_fSegStep);
    prev = s;
    h = he;
  }
  return 1;
}
