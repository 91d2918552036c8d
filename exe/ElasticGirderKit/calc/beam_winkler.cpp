#include "calc/beam_winkler.h"

#include <algorithm>
#include <cmath>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "drawkit3d/rtf.h"
#include "mfc/clock.h"

const char* const kBeamSupportNames[3] = {"自由", "固定", "铰支"};

CBeamSpan& CBeamSpan::operator=(const CBeamSpan& other) {
  if (this == &other) return *this;
  length = other.length, inertia = other.inertia, width = other.width, bedCoefficient = other.bedCoefficient;
  modulus = other.modulus, height = other.height, unitWeight = other.unitWeight, area = other.area;
  poisson = other.poisson;
  loads.clear();
  for (const auto& l : other.loads) {
    auto copy = std::make_unique<CBeamLoad>();
    copy->CopyFrom(*l);
    loads.push_back(std::move(copy));
  }
  return *this;
}

void CBeamSpan::UpdateSection() {
  inertia = width * height * height * height / 12 * 10000;
  area = width * height;
}

std::unique_ptr<CBeamLoad> CBeamSpan::NewDistributedLoad() const {
  auto l = std::make_unique<CBeamLoad>();
  l->kind = 1, l->P1 = 20, l->P2 = 20, l->X1 = 0, l->X2 = length;
  return l;
}

void CBeamSpan::ClampLoads() {
  for (auto& l : loads) {
    l->X1 = std::clamp(l->X1, 0.0f, length);
    if (l->kind == 1) l->X2 = std::clamp(l->X2, 0.0f, length - l->X1);
  }
}

CBeamWinklerItem::CBeamWinklerItem() : spans(1), supports(2, 0) {}

int CBeamWinklerItem::SetFileName(CString name) {
  CJsBaseData::SetFileName(name);
  CJsBaseData::ClearResults();
  AddResult("计算结果", name + "_JG.DXF", name + "_JG.RTF");
  return 1;
}

// One solution with the loads of a combination (0 design: dead and live
// factors; 1 characteristic), into the stations.
int CBeamWinklerItem::Solve(int combination) {
  CBeamFemModelData data;
  const float step = base.minElementLength > 0.01f ? base.minElementLength : 0.01f;
  float x0 = 0;
  int number = 0;
  auto node = [&](float x, int support) {
    auto n = std::make_unique<CBeamFemNodeRec>();
    n->number = static_cast<int>(data.nodes.size()) + 1, n->support = support, n->x = x;
    data.nodes.push_back(std::move(n));
  };
  node(0, supports.empty() ? 0 : supports[0]);
  const float fDead = combination == 0 ? base.deadFactor : 1, fLive = combination == 0 ? base.liveFactor : 1;
  for (size_t s = 0; s < spans.size(); ++s) {
    const CBeamSpan& sp = spans[s];
    // Element ends: equal steps no longer than the smallest element length,
    // and every point load.
    CArray<float, float> cuts;
    const int n = std::max(1, static_cast<int>(std::ceil(sp.length / step - 1e-6f)));
    for (int i = 0; i <= n; ++i) cuts.Add(sp.length * static_cast<float>(i) / static_cast<float>(n));
    for (const auto& l : sp.loads) {
      AddOneX2Array(cuts, l->X1, 0, 0.0001f);
      if (l->kind == 1) AddOneX2Array(cuts, l->X1 + l->X2, 0, 0.0001f);
    }
    for (int i = 1; i < cuts.GetSize(); ++i) {
      const float a = cuts[i - 1], b = cuts[i];
      const bool last = i + 1 == cuts.GetSize();
      node(x0 + b, last && s + 1 < supports.size() ? supports[s + 1] : 0);
      auto e = std::make_unique<CBeamFemElementRec>();
      e->number = ++number;
      e->startNode = static_cast<int>(data.nodes.size()) - 1, e->endNode = static_cast<int>(data.nodes.size());
      e->modulus = sp.modulus * 1000, e->width = sp.width, e->height = sp.height;
      e->bedCoefficient = sp.bedCoefficient, e->inertia = sp.inertia * 1e-4f, e->poisson = sp.poisson;
      float q = 0;
      if (base.selfWeight == 1) q += fDead * sp.unitWeight * sp.area;
      q += fDead * base.fullDeadLoad + fLive * base.fullLiveLoad;
      auto add = [&](int kind, float P1, float P2, float X1, float X2) {
        auto l = std::make_unique<CBeamLoad>();
        l->kind = kind, l->P1 = P1, l->P2 = P2, l->X1 = X1, l->X2 = X2;
        e->loads.push_back(std::move(l));
      };
      if (q != 0) add(1, q, q, 0, b - a);
      for (const auto& l : sp.loads) {
        const float f = l->loadClass == 1 ? fDead : fLive;
        if (l->kind == 0) {
          // A point load at an element end belongs to the element it starts.
          if (std::fabs(l->X1 - a) < 0.0001f || (last && std::fabs(l->X1 - b) < 0.0001f))
            add(0, f * l->P1, f * l->P2, std::fabs(l->X1 - a) < 0.0001f ? 0 : b - a, 0);
        } else if (l->X2 > 0 && l->X1 <= a + 0.0001f && l->X1 + l->X2 >= b - 0.0001f) {
          const float q1 = l->P1 + (l->P2 - l->P1) * (a - l->X1) / l->X2;
          const float q2 = l->P1 + (l->P2 - l->P1) * (b - l->X1) / l->X2;
          add(1, f * q1, f * q2, 0, b - a);
        }
      }
      data.elements.push_back(std::move(e));
    }
    x0 += sp.length;
  }
  CBeamFemModel model;
  const int r = model.Solve(data);
  if (r != 0) return r;
  stations.resize(data.elements.size() + 1);
  for (size_t i = 0; i < data.elements.size(); ++i) {
    const CBeamFemElementRec& e = *data.elements[i];
    WinklerStation& s = stations[i];
    s.x = data.nodes[i]->x;
    s.w[combination] = e.dispStart, s.M[combination] = e.momentStart, s.Q[combination] = e.shearStart;
    s.p[combination] = e.bedCoefficient * e.width * e.dispStart;
    WinklerStation& t = stations[i + 1];
    t.x = data.nodes[i + 1]->x;
    t.w[combination] = e.dispEnd, t.M[combination] = e.momentEnd, t.Q[combination] = e.shearEnd;
    t.p[combination] = e.bedCoefficient * e.width * e.dispEnd;
  }
  return 0;
}

int CBeamWinklerItem::Calculate() {
  if (spans.empty()) return tell_error(300, "没有梁跨，不能计算!"), -1;
  if (supports.size() != spans.size() + 1) supports.resize(spans.size() + 1, 0);
  for (size_t s = 0; s < spans.size(); ++s) {
    CBeamSpan& sp = spans[s];
    if (!(sp.length > 0.001f) || !(sp.modulus > 0) || !(sp.inertia > 0)) {
      tell_error1(300, "第 %d 跨的跨长、弹性模量或惯性矩不大于零，请修改数据再计算!", static_cast<int>(s + 1));
      return -1;
    }
    sp.ClampLoads();
  }
  stations.clear();
  for (int c = 0; c < 2; ++c)
    if (Solve(c) != 0) return -1;
  WriteResults();
  return 0;
}

int CBeamWinklerItem::WriteResults() {
  if (G_strWorkPath.IsEmpty() || GetResultNum() < 1 || stations.size() < 2) return 0;
  float length = 0;
  for (const auto& s : spans) length += s.length;
  const float S = 1000, D = S * length;
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  const float th = D / 80;
  c.SetCurColor("0");
  c.Draw_Rect_LB(D, D / 40, 0, 0, 0, 0);
  float x = 0;
  for (size_t i = 0; i < supports.size(); ++i) {
    c.Draw_Text(S * x, -2 * th, th, 0, kBeamSupportNames[std::clamp(supports[i], 0, 2)]);
    if (i < spans.size()) x += spans[i].length;
  }
  static const char* const kTitles[3] = {"地基反力 p (kN/m)", "剪力 Q (kN)", "弯矩 M (kN.m)"};
  for (int d = 0; d < 3; ++d) {
    const float y0 = -(d + 1) * D / 4;
    float big = 0.000005f;
    for (const auto& s : stations) big = std::max(big, std::fabs(d == 0 ? s.p[0] : d == 1 ? s.Q[0] : s.M[0]));
    const float k = D / 10 / big;
    c.SetCurColor("0");
    c.Draw_Line(0, y0, D, y0);
    c.SetCurColor("2");
    for (size_t i = 1; i < stations.size(); ++i) {
      const WinklerStation &a = stations[i - 1], &b = stations[i];
      const float va = d == 0 ? a.p[0] : d == 1 ? a.Q[0] : a.M[0], vb = d == 0 ? b.p[0] : d == 1 ? b.Q[0] : b.M[0];
      c.Draw_Line(S * a.x, y0 - va * k, S * b.x, y0 - vb * k);
    }
    c.SetCurColor("7");
    c.Draw_Text(0, y0 + D / 20, th * 1.5f, 0, kTitles[d]);
  }
  // The book shows the drawing, so the drawing goes first.
  int ok = c.Write_MemDxf_To_File(G_strWorkPath + GetDxfFileName(0));
  CRTF rtf;
  if (!rtf.Open(G_strWorkPath + GetRtfFileName(0))) return 0;
  const std::tm now = mfc::LocalNow();
  char when[64];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &now);
  rtf.InsertText("\n弹性地基梁计算书\n计算方法：文克尔地基梁有限元法\n计算时间：%s\n", when);
  rtf.InsertText("[ 梁跨信息 ]\n");
  CRtfTable t;
  t.headerRows = 1;
  t.rows.push_back({"跨号", "跨长(m)", "I(10^-4~m^4~)", "B(m)", "K(kN/m^3~)", "E(MPa)", "荷载个数"});
  for (size_t i = 0; i < spans.size(); ++i) {
    const CBeamSpan& s = spans[i];
    char row[7][32];
    std::snprintf(row[0], 32, "%d", static_cast<int>(i + 1));
    std::snprintf(row[1], 32, "%.3f", s.length);
    std::snprintf(row[2], 32, "%.3f", s.inertia);
    std::snprintf(row[3], 32, "%.3f", s.width);
    std::snprintf(row[4], 32, "%.1f", s.bedCoefficient);
    std::snprintf(row[5], 32, "%.1f", s.modulus);
    std::snprintf(row[6], 32, "%d", static_cast<int>(s.loads.size()));
    t.rows.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6]});
  }
  rtf.InsertTable(t, 5, 150, 0, 1, 1);
  for (int comb = 0; comb < 2; ++comb) {
    rtf.InsertText(comb == 0 ? "\n[设计值荷载组合内力]\n" : "\n[标准值荷载组合内力]\n");
    rtf.InsertText("  节点     X(m)     w(mm)     p(kN/m)    Q(kN)     M(kN.m)\n");
    for (size_t i = 0; i < stations.size(); ++i) {
      const WinklerStation& s = stations[i];
      rtf.InsertText("%5d %9.3f %9.3f %10.2f %10.2f %10.2f\n", static_cast<int>(i + 1), s.x, s.w[comb] * 1000,
                     s.p[comb], s.Q[comb], s.M[comb]);
    }
  }
  rtf.InsertDXF(G_strWorkPath + GetDxfFileName(0), 150, 100);
  ok &= rtf.Close();
  return ok;
}
