// Back analysis of slip-surface strength of the pile-anchor item.
#include "pilex/zm_ffx.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/messages.h"
#include "pilex/capdesign.h"
#include "pilex/progress.h"
#include "pilex/zm_jisuan_huapo.h"
#include "zm_book.h"

using pilex::Book;

namespace {
// Each halving cuts the interval in two, so 100 is an upper stop and not a working number: a range
// of 40 is already below 0.0001 after 19 halvings.
constexpr int kMaxHalvings = 100;

// Edges are counted from 1 and 0 means the whole slip surface: edge 3 writes segment index 2, edge
// 0 writes all of them. An edge above the count writes nothing, so callers have to check the
// number themselves.
void SetStrength(CHuaPo& h, int edge, bool cohesion, float v) {
  for (int i = 0; i < std::clamp(h.m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments); ++i)
    if (edge == 0 || i == edge - 1) (cohesion ? h.m_HuaMian[i].m_fNianJuLi : h.m_HuaMian[i].m_fMoCaJiao) = v;
}

// The back analysis weighs an earthquake by the option's own coefficient, not the landslide's.
float KhOfCode(int code) {
  // A code outside 1 to 4 gives no earthquake at all. Fill sets m_nLieDu to 0, so the landslides
  // it builds are weighed with a coefficient of 0.
  switch (code) {
    case 1: return 0.05f;
    case 2: return 0.1f;
    case 3: return 0.2f;
    case 4: return 0.4f;
    default: return 0.0f;
  }
}

// The format comes from the caller and must take one int followed by four floating values, in the
// order of the table heading. With an edge below 1 all segments are listed, otherwise just that
// one under its own number.
void Rows(CRTF* rtf, const CHuaPo& h, int edge, const char* format) {
  Book(rtf, "    滑动面线段数: %d, 起始点标高 %.3f(m)\n", h.m_nHuaMianNum, h.m_fHuaMianY0);
  Book(rtf, "     段号   投影Dx(m)  投影Dy(m)  粘聚力(kPa) 内摩擦角(度)\n");
  for (int i = 0; i < h.m_nHuaMianNum; ++i)
    if (edge < 1 || i == edge - 1) {
      const CHuaMianXianDuan& s = h.m_HuaMian[i];
      Book(rtf, format, i + 1, s.m_fDx, s.m_fDy, s.m_fNianJuLi, s.m_fMoCaJiao);
    }
}
}  // namespace

// Builds a complete landslide from the option's input: surface 0 takes m_S1, another value takes
// m_S2. The strengths copied here are the starting ones; the searches later overwrite those of the
// chosen edge.
int CZM_JiSuan_FanFenXi::Fill(CZM_HuaPo* h, int surface) const {
  const CFFXData& f = m_pData->m_FFXData;
  const CFFXData::Surface& s = surface == 0 ? f.m_S1 : f.m_S2;
  h->m_nMuBiao = 2;
  h->m_fPoMianY0 = s.m_fPoY0, h->m_fShuiMianY0 = s.m_fShuiY0, h->m_fHuaMianY0 = s.m_fHuaY0;
  // The counts come from input data and drive the loops below over fixed arrays, so they are
  // clamped before use.
  h->m_nPoMianNum = std::clamp(s.m_nPoNum, 0, pilex::kZmMaxSegments);
  h->m_nShuiMianNum = std::clamp(s.m_nShuiNum, 0, pilex::kZmMaxSegments);
  h->m_nHuaMianNum = std::clamp(s.m_nHuaNum, 0, pilex::kZmMaxSegments);
  float x0 = 0;
  for (int i = 0; i < h->m_nPoMianNum; ++i) {
    const CHuaMianXianDuan& g = s.m_Po[i];
    CHuaMianXianDuan& t = h->m_PoMian[i];
    t = CHuaMianXianDuan();
    t.m_fDx = g.m_fDx, t.m_fDy = g.m_fDy;
    // A vertical ground segment would divide by zero, so it gets a quarter turn directly.
    const float angle = std::fabs(g.m_fDx) <= 0.000001f ? 1.5707964f : std::atan(g.m_fDy / g.m_fDx);
    // The member function cuts against the slip line of m_S1 alone, so the second surface has to
    // hand its own slip line to the shared routine.
    if (surface == 0) Get_PoXianHeZai(&t, &g, x0, angle);
    else pilex::CutGroundLoads(&t, &g, x0, angle, s.m_Hua, h->m_nHuaMianNum);
    // x0 is where the current ground segment begins and may move on only after its loads are cut:
    // segments 3 and 4 long begin at 0 and 3.
    x0 += g.m_fDx;
  }
  for (int i = 0; i < h->m_nShuiMianNum; ++i) {
    h->m_ShuiMian[i] = CHuaMianXianDuan();
    h->m_ShuiMian[i].m_fDx = s.m_Shui[i].m_fDx, h->m_ShuiMian[i].m_fDy = s.m_Shui[i].m_fDy;
    h->m_ShuiMian[i].m_nFuJiaLiNum = 0;
  }
  // Resetting the whole segment first clears what an earlier use of the same landslide left in
  // fields that are not set here.
  for (int i = 0; i < h->m_nHuaMianNum; ++i) {
    h->m_HuaMian[i] = CHuaMianXianDuan();
    h->m_HuaMian[i].m_fDx = s.m_Hua[i].m_fDx, h->m_HuaMian[i].m_fDy = s.m_Hua[i].m_fDy;
    h->m_HuaMian[i].m_nFuJiaLiNum = 0;
    h->m_HuaMian[i].m_fNianJuLi = s.m_Hua[i].m_fNianJuLi, h->m_HuaMian[i].m_fMoCaJiao = s.m_Hua[i].m_fMoCaJiao;
  }
  h->m_fAnQuanXiShu = f.m_fK;
  h->m_nJiSuanFangFa = f.m_nMoXing;
  h->m_nDongShui = f.m_nDongShui, h->m_fKongXiDu = f.m_fKongXiDu, h->m_nJingShui = f.m_nJingShui;
  h->m_nChengYaShui = f.m_nChengYaShui, h->m_fChengYaShuiTou = f.m_fChengYaShuiTou;
  h->m_fHuaTiGama = h->m_fHuaTiGamaSat = 20.0f;
  h->m_nLieDu = 0;
  // Add appends, so without this a second call on the same landslide would pile the layers up
  // twice.
  h->m_TuCeng.RemoveAll();
  const int n = std::clamp(s.m_nTuCengNum, 0, pilex::kFfxMaxLayers);
  float top = s.m_fTuCengY0;
  for (int i = 0; i < n; ++i) {
    // Layers run upwards from m_fTuCengY0, and C keeps the level of each top. The last one is made
    // 1000 thick so that it reaches above the slope: from level 0, thicknesses 2, 3 and a last
    // layer give tops 2, 5 and 1005. CZM_HuaPo::Column relies on this rising order.
    const float t = i == n - 1 ? 1000.0f : s.m_TuCeng[i].m_fHou;
    top += t;
    CFShoot l;
    l.x = s.m_TuCeng[i].m_fGama, l.y = s.m_TuCeng[i].m_fGamaSat, l.z = t, l.C = top;
    h->m_TuCeng.Add(l);
  }
  h->m_nBianHao = f.m_nBianHao, h->m_fMaxC = f.m_fMaxC, h->m_fMaxFai = f.m_fMaxFai;
  return 1;
}

int CZM_JiSuan_FanFenXi::Get_HuaPo(CZM_HuaPo* h) const { return Fill(h, 0); }
int CZM_JiSuan_FanFenXi::Get_HuaPo2(CZM_HuaPo* h) const { return Fill(h, 1); }

int CZM_JiSuan_FanFenXi::Get_PoXianHeZai(CHuaMianXianDuan* target, const CHuaMianXianDuan* source, float x0,
                                         float angle) const {
  const CFFXData::Surface& s = m_pData->m_FFXData.m_S1;
  return pilex::CutGroundLoads(target, source, x0, angle, s.m_Hua, std::clamp(s.m_nHuaNum, 0, pilex::kZmMaxSegments));
}

int CZM_JiSuan_FanFenXi::Cal_XiaHuaLi_OneKuai(CZM_HuaPo* h, int block, float beta, float P, float& theta, float& E,
                                             CRTF* rtf) {
  // The block routine writes its lines to a stream: a scratch one carries them into the book.
  FILE* lines = rtf ? std::tmpfile() : nullptr;
  // The block is calculated whether or not there is a stream, so a null book or a failed tmpfile
  // loses the text but not theta and E.
  pilex::ZmBlock(h, block, beta, P, theta, E, m_pData->m_FFXData.m_nMoXing, KhOfCode(h->m_nLieDu), lines);
  if (!lines) return 1;
  // After writing, the stream position is the length of the text. ftell reports failure as -1,
  // which is raised to 0 here, and the string is then cut to what was really read.
  std::string text(static_cast<size_t>(std::max(0L, std::ftell(lines))), '\0');
  std::rewind(lines);
  text.resize(std::fread(text.data(), 1, text.size(), lines));
  std::fclose(lines);
  // The text goes in as an argument and not as the format, so a percent sign within it is printed
  // as it stands.
  if (!text.empty()) Book(rtf, "%s", text.c_str());
  return 1;
}

// Passes the thrust from block to block and returns that of the last one calculated, which is the
// residual thrust the searches bring to zero. With no segments it returns 0. Each call overwrites
// the block arrays that Sketch draws from.
float CZM_JiSuan_FanFenXi::Cal_XiaHuaLi(CZM_HuaPo* h, CRTF* rtf) {
  const int n = std::clamp(h->m_nHuaMianNum, 0, pilex::kHuaPoMaxSegments);
  float beta = 0, P = 0;
  for (int k = 0; k < n; ++k) {
    Book(rtf, "    第 %d 块滑体\n", k + 1);
    float theta = 0, E = 0;
    // The blocks are taken from the far end of the slip line: with 3 segments the indices are 2,
    // 1, 0. The block arrays are filled in this order of calculation, not in segment order.
    Cal_XiaHuaLi_OneKuai(h, n - k - 1, beta, P, theta, E, rtf);
    // The angle and thrust just found load the next block, so the blocks cannot be calculated
    // independently or in another order.
    beta = theta, P = E;
    m_fKuaiTuiLi[k] = E, m_fKuaiJiaoDu[k] = theta;
  }
  return P;
}

// Finds by halving the one strength at which the residual thrust is within 1 of zero. The
// landslide passed in is changed only on success; a refused edge or a range without a change of
// sign leaves it as it was.
int CZM_JiSuan_FanFenXi::Seek(CZM_HuaPo* h, bool cohesion, CRTF*) {
  const int edge = h->m_nBianHao;
  // An edge beyond the slip surface names no segment to change.
  if (edge < 0 || edge > h->m_nHuaMianNum) {
    tell_error(201, "可变C，Φ的滑动边号不正确 !");
    return 0;
  }
  float lo = 0, hi = cohesion ? h->m_fMaxC : h->m_fMaxFai;
  CZM_HuaPo trial(*h);
  auto at = [&](float v) {
    // Each trial starts from the untouched landslide, so nothing is carried over from the trial
    // before. It also stays set to the last value tried, which is why copying it back delivers the
    // answer.
    trial = *h;
    SetStrength(trial, edge, cohesion, v);
    return Cal_XiaHuaLi(&trial, nullptr);
  };
  const float E0 = at(lo);
  if (std::fabs(E0) < 1) return *h = trial, 1;
  const float E1 = at(hi);
  if (std::fabs(E1) < 1) return *h = trial, 1;
  // Values within 1 of zero have returned already, so the signs are definite here. Two negative
  // ends mean that the slope holds even with zero strength, two positive ends that the largest
  // allowed strength is not enough; halving has nothing to close in on in either case.
  if (E0 < 0 && E1 < 0) {
    tell_error(201, cohesion ? "即使不考虑此段C作用，剩余下滑力仍然小于0 !" : "即使不考虑此段Φ作用，剩余下滑力仍然小于0 !");
    return 0;
  }
  if (E0 > 0 && E1 > 0) {
    tell_error(201, cohesion ? "即使选用最大的参数C， 剩余下滑力仍然大于0 !" : "即使选用最大的参数Φ，剩余下滑力仍然大于0 !");
    return 0;
  }
  for (int k = 1; k <= kMaxHalvings; ++k) {
    const float m = (lo + hi) / 2;
    const float E = at(m);
    if (std::fabs(E) < 1) return *h = trial, 1;
    // lo stays on the side with the sign of E0. With a range of 0 to 40 and E0 positive, a
    // positive thrust at 20 makes the range 20 to 40 and the next trial 30.
    if ((E >= 0) == (E0 >= 0)) lo = m;
    else hi = m;
    // Running out of halvings is reported but not treated as failure: the last trial is kept and 1
    // is returned.
    if (k == kMaxHalvings) tell_error(0, "注意：未达到收敛精度 !");
  }
  *h = trial;
  return 1;
}

int CZM_JiSuan_FanFenXi::SouSuo_C_to_Fai(CZM_HuaPo* h, CRTF* rtf) { return Seek(h, false, rtf); }
int CZM_JiSuan_FanFenXi::SouSuo_Fai_to_C(CZM_HuaPo* h, CRTF* rtf) { return Seek(h, true, rtf); }

// The same halving for cohesion alone, but silent, because SouSuo_C_and_Fai calls it for every
// friction angle and many of them have no solution. h is not changed; c is left alone when the
// range holds no change of sign.
int CZM_JiSuan_FanFenXi::Get_Fai_to_C(CZM_HuaPo* h, int edge, float lo, float hi, float& c) {
  CZM_HuaPo trial(*h);
  auto at = [&](float v) {
    trial = *h;
    SetStrength(trial, edge, true, v);
    return Cal_XiaHuaLi(&trial, nullptr);
  };
  const float E0 = at(lo);
  if (std::fabs(E0) < 1) return c = lo, 1;
  const float E1 = at(hi);
  if (std::fabs(E1) < 1) return c = hi, 1;
  if ((E0 < 0 && E1 < 0) || (E0 > 0 && E1 > 0)) return 0;
  float m = lo;
  for (int k = 1; k <= kMaxHalvings; ++k) {
    m = (lo + hi) / 2;
    const float E = at(m);
    if (std::fabs(E) < 1) return c = m, 1;
    if ((E >= 0) == (E0 >= 0)) lo = m;
    else hi = m;
  }
  // Unlike Seek, an unconverged search counts as not found here, although c receives the last
  // midpoint.
  c = m;
  return 0;
}

// Walks the friction angle upwards, finds for each value the cohesion that balances the first
// surface, and tries that pair on the second. The first pair that balances both is taken; a and b
// are written only then.
int CZM_JiSuan_FanFenXi::SouSuo_C_and_Fai(CZM_HuaPo* a, CZM_HuaPo* b, CRTF*) {
  const CFFXData& f = m_pData->m_FFXData;
  const int edge = a->m_nBianHao;
  CZM_HuaPo A(*a), B(*b);
  const bool sameSegment = f.m_nBianHao2 != 0;
  std::unique_ptr<pilex::IProgress> progress;
  if (m_pProgressParent) {
    progress = pilex::BeginProgress(static_cast<int>(a->m_fMaxFai));
    progress->SetText("开始");
  }
  // The window ends on every way out.
  struct Ender {
    // Declared after the progress pointer, so it is destroyed first and End still has a living
    // window to act on.
    pilex::IProgress* p;
    ~Ender() {
      if (p) p->End();
    }
  } ender{progress.get()};
  int steps = 0;
  // The angle is worked out from the step count rather than by adding 0.01 repeatedly, so rounding
  // does not build up: step 1500 gives 15. The upper bound itself is not tried.
  for (float phi = 0; phi < a->m_fMaxFai; phi = ++steps * 0.01f) {
    if (progress && steps % 100 == 0 && steps > 0) {
      CString t;
      t.Format("φ=%.2f", phi);
      // 100 steps of 0.01 make one degree, and the window's range is counted in whole degrees.
      progress->SetPos(steps / 100);
      progress->SetText(t.GetString());
    }
    SetStrength(A, edge, false, phi);
    float c = 1.0f;
    const int found = Get_Fai_to_C(&A, edge, 0, a->m_fMaxC, c);
    SetStrength(A, edge, true, c);
    if (!found) continue;
    // With m_nBianHao2 set, the pair goes to the segment of the same number in the second surface;
    // otherwise edge 0 spreads it over that whole surface.
    const int e2 = sameSegment ? edge : 0;
    SetStrength(B, e2, false, phi);
    SetStrength(B, e2, true, c);
    if (std::fabs(Cal_XiaHuaLi(&B, nullptr)) < 1) {
      *a = A, *b = B;
      return 1;
    }
  }
  return 0;
}

namespace {
// A further picture of the back analysis above what the drawing holds.
void Above(CBase_SGT* c, const std::function<void(CBase_SGT*)>& draw) {
  std::unique_ptr<CBase_SGT> d(NewMemDxf(c));
  d->Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  d->SetCurStyle("HZ");
  draw(d.get());
  // The extent is read after drawing but before inserting, so each picture lands 10000 above
  // everything placed so far. The rectangle's bottom is its greatest y.
  const CFRect r = c->GetFRect();
  c->InsertDxf(d.get(), r.left, r.bottom + 10000, 0, 1, 1);
}
}  // namespace

int CZM_JiSuan_FanFenXi::Sketch(CBase_SGT* c, const CZM_HuaPo& h, float x, float y) const {
  if (!c) return 0;
  // A line of n segments has n + 1 points, so the arrays are longer than the segment limit. The
  // thrusts drawn are those of the last Cal_XiaHuaLi, which therefore has to have run on this same
  // landslide.
  float xg[pilex::kHuaPoMaxSegments + 3], yg[pilex::kHuaPoMaxSegments + 3];
  float xs[pilex::kHuaPoMaxSegments + 3], ys[pilex::kHuaPoMaxSegments + 3];
  const int ng = h.Get_ZuoBiao(xg, yg, 1), ns = h.Get_ZuoBiao(xs, ys, 0);
  return pilex::DrawSlideBody(c, ng, xg, yg, ns, xs, ys, m_fKuaiTuiLi, m_fKuaiJiaoDu, x, y, 1000);
}

int CZM_JiSuan_FanFenXi::Draw_HuaPoTi(CBase_SGT* c, float x, float y) { return Sketch(c, m_HuaPo, x, y); }

int CZM_JiSuan_FanFenXi::Draw(CBase_SGT* c) {
  if (!c) return 0;
  // The block arrays hold the surface last calculated: each sketch follows its own calculation.
  if (m_pData->m_FFXData.m_nMuBiao == 2) {
    Cal_XiaHuaLi(&m_HuaPo, nullptr);
    Draw_HuaPoTi(c, 0, 0);
    Cal_XiaHuaLi(&m_HuaPo2, nullptr);
    Above(c, [&](CBase_SGT* d) { Sketch(d, m_HuaPo2, 0, 0); });
  } else {
    // No new calculation is needed here: Cal_FFX has just run this surface for the book, and its
    // block arrays are still in place.
    Draw_HuaPoTi(c, 0, 0);
  }
  Above(c, [&](CBase_SGT* d) { m_pData->m_FFXData.Draw_HuaPo(d); });
  return 1;
}

int CZM_JiSuan_FanFenXi::Cal_FFX(CRTF* rtf, CBase_SGT* drawing) {
  const CFFXData& f = m_pData->m_FFXData;
  Get_HuaPo(&m_HuaPo);
  int ok = 0;
  // The resistance is divided by K under every method but the first: a zero K would turn every
  // trial into an infinite thrust and the halvings into a result that balances nothing.
  if (f.m_nMoXing != 0 && std::fabs(f.m_fK) < 0.00001f)
    tell_error(200, "数据出错：R/K法反分析时安全系数K不能为零!");
  // No slope has a factor of 0 or below: under the first method it would take the driving forces
  // away and the search would "find" a strength of 0; under the others it turns the resistance.
  else if (!(f.m_fK >= 0.00001f))
    tell_error(200, "数据出错：反分析时安全系数K必须大于0!");
  else if (f.m_nMuBiao == 0) ok = SouSuo_C_to_Fai(&m_HuaPo, rtf);
  else if (f.m_nMuBiao == 1) ok = SouSuo_Fai_to_C(&m_HuaPo, rtf);
  else {
    // The second surface is filled for this target alone; the single searches do not touch
    // m_HuaPo2.
    Get_HuaPo2(&m_HuaPo2);
    ok = SouSuo_C_and_Fai(&m_HuaPo, &m_HuaPo2, rtf);
  }
  if (!ok) {
    Book(rtf, "计算失败!");
    tell_error(201, "计算失败!");
    return 0;
  }
  const int edge = m_HuaPo.m_nBianHao;
  pilex::BookColour(rtf, 2);
  if (f.m_nMuBiao != 2) {
    Book(rtf, "反算结果：\n");
    if (edge > 0) {
      // Seek refuses an edge beyond the slip surface, so the index is valid once a single search
      // has succeeded.
      const CHuaMianXianDuan& s = m_HuaPo.m_HuaMian[edge - 1];
      if (f.m_nMuBiao == 0) Book(rtf, "    内摩擦角 = %.3f(度)\n", s.m_fMoCaJiao);
      else Book(rtf, "    粘聚力 = %.3f(kPa)\n", s.m_fNianJuLi);
      Book(rtf, "\n");
    }
    pilex::BookColour(rtf, 0);
    Rows(rtf, m_HuaPo, edge, "     %d  %10.3f  %10.3f  %10.3f  %10.3f  \n");
    Book(rtf, "\n");
    Book(rtf, "最不利的滑面数据：\n");
    // The searches ran without a book, so the balanced surface is calculated once more to write
    // its blocks. This also refills the block arrays before Draw.
    Cal_XiaHuaLi(&m_HuaPo, rtf);
    Draw(drawing);
    return 1;
  }
  Book(rtf, "反算结果：\n\n");
  for (int k = 0; k < 2; ++k) {
    CZM_HuaPo& h = k == 0 ? m_HuaPo : m_HuaPo2;
    pilex::BookColour(rtf, 2);
    Book(rtf, k == 0 ? "  第一滑面结果：\n" : "\n  第二滑面结果：\n");
    if (edge > 0) {
      Book(rtf, "    内摩擦角 = %.2f(度)\n", h.m_HuaMian[std::min(edge, h.m_nHuaMianNum) - 1].m_fMoCaJiao);
      Book(rtf, "    粘聚力 = %.3f(kPa)\n", h.m_HuaMian[std::min(edge, h.m_nHuaMianNum) - 1].m_fNianJuLi);
      Book(rtf, "\n");
    }
    pilex::BookColour(rtf, 0);
    Rows(rtf, h, edge, "     %d  %10.3f  %10.3f  %10.3f  %10.2f  \n");
  }
  Book(rtf, "\n======================================================\n");
  Book(rtf, "最不利的滑面数据：\n\n");
  Book(rtf, "  第一滑面数据：\n");
  Cal_XiaHuaLi(&m_HuaPo, rtf);
  Book(rtf, "-------------------------------------------------------------\n");
  Book(rtf, "  第二滑面数据：\n");
  Cal_XiaHuaLi(&m_HuaPo2, rtf);
  Draw(drawing);
  return 1;
}
