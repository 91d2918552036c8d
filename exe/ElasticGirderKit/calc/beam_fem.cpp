#include "calc/beam_fem.h"

#include "calc/beam_easy_model.h"
#include "calc/beam_interact.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/numerics.h"
#include "meshx/ele_beam2d.h"
#include "meshx/plate_elements.h"
#include "settlement/edge_defo.h"
#include "settlement/layer_defo.h"

int CBeamFemModel::FindNodeIndex(int number) const {
  for (size_t i = 0; i < m_aNumber.size(); ++i)
    if (m_aNumber[i] == number) return static_cast<int>(i);
  return -1;
}

int CBeamFemModel::Build(CBeamFemModelData& data) {
  Clear();
  m_pData = &data;
  m_aNumber.clear();
  m_aBeam.clear();
  m_nFreedom = 3;
  for (const auto& rec : data.nodes) {
    if (FindNodeIndex(rec->number) >= 0) {
      tell_error1(201, "错误：节点编号 %d 重复，无法建立计算模型!", rec->number);
      return 0;
    }
    auto* node = new CFemNode(3);
    node->m_nNumber = rec->number;
    node->m_dX = rec->x, node->m_dY = rec->y;
    if (rec->support == 1) node->AddYueShu(0, FEM_YUESHU_FIXED, 0), node->AddYueShu(2, FEM_YUESHU_FIXED, 0);
    if (rec->support == 2) node->AddYueShu(0, FEM_YUESHU_FIXED, 0);
    m_aNode.push_back(node);
    m_aNumber.push_back(rec->number);
  }
  for (const auto& rec : data.elements) {
    const int a = FindNodeIndex(rec->startNode), b = FindNodeIndex(rec->endNode);
    if (a < 0 || b < 0 || a == b) {
      tell_error1(201, "错误：第 %d 号单元的节点 %d、%d 不存在或相同，无法建立计算模型!", rec->number,
                  rec->startNode, rec->endNode);
      return 0;
    }
    auto* beam = new CEleBeamH2D;
    beam->m_nNumber = rec->number;
    // The engine takes the nodes by their place in its list.
    beam->m_nNodeID[0] = a + 1, beam->m_nNodeID[1] = b + 1;
    beam->m_fE = rec->modulus;
    beam->m_fB = rec->width;
    beam->m_fK = rec->bedCoefficient;
    beam->m_fMju = rec->poisson;
    beam->m_fIy = rec->inertia;
    beam->m_fIt = rec->inertia;
    beam->m_fG = rec->modulus / (2 * (1 + rec->poisson));
    for (const auto& load : rec->loads) {
      if (load->kind == 0) {
        auto* p = new CBeamH2D_JiZhongLoad;
        p->m_nID = 1;
        p->m_fP = load->P1, p->m_fM = load->P2, p->m_fPos = load->X1;
        beam->AddLoad(p);
      } else {
        auto* q = new CBeamH2D_FenBuLoad;
        q->m_nID = 1;
        q->m_fQ1 = load->P1, q->m_fQ2 = load->P2, q->m_fPos = load->X1, q->m_fLen = load->X2;
        beam->AddLoad(q);
      }
    }
    m_aElement.push_back(beam);
    m_aBeam.push_back(beam);
  }
  return SetNodeInElement() == 1 ? 1 : 0;
}

void CBeamFemModel::Collect() {
  double factors[1] = {1};
  Out_Disp(factors);
  for (size_t i = 0; i < m_aBeam.size() && i < m_pData->elements.size(); ++i) {
    CEleBeamH2D* beam = m_aBeam[i];
    CBeamFemElementRec& rec = *m_pData->elements[i];
    double xs[2], w[2];
    beam->GetCurveWeiYi(1, xs, w);
    rec.dispStart = static_cast<float>(w[0]), rec.dispEnd = static_cast<float>(w[1]);
    for (int kind : {7, 5}) {
      CArray<float, float> pos, left, right;
      beam->GetCurveNeiLi(kind, 1, pos, left, right);
      if (pos.GetSize() < 2) continue;
      const float start = right[0], end = left[pos.GetSize() - 1];
      if (kind == 7) rec.momentStart = start, rec.momentEnd = end;
      else rec.shearStart = start, rec.shearEnd = end;
    }
  }
  Disp_NodeWeiYi();
}

int CBeamFemModel::Solve(CBeamFemModelData& data) {
  if (!Build(data)) return 1;
  if (Calculate() != 1) {
    tell_error(201, "错误：梁的有限元模型不能求解（梁缺少地基或支承，可以自由移动或转动），请修改数据再计算!");
    return 2;
  }
  Collect();
  return 0;
}

namespace {

// Tributary values, widths and distances below it stand at it.
constexpr double kTiny = 1e-6;
constexpr double kPi = 3.1415927;

// x ln|x|, 0 at 0.
double XLogX(double x) { return std::fabs(x) < 1e-300 ? 0.0 : x * std::log(std::fabs(x)); }

// Where a beam ends in a short element the last-but-one node's tributary
// strip is not centred on it: seen from the last node its centre lies off
// by a quarter of the difference of its two elements.
double TributaryCentre(int n, const double* x, int i, int j) {
  if (i != n - 2 || j != n - 1 || i < 1) return x[i];
  return x[i] + ((x[j] - x[i]) - (x[i] - x[i - 1])) / 4;
}

bool ElasticFoundationValid(double E0, double mu) {
  if (!(E0 * 1000 >= kTiny) || !(mu >= kTiny && mu < 1)) {
    tell_error1(201, "错误：地基变形模量 E0=%.3f MPa 或泊松比 μ0=%.3f 超出范围（E0>0，0<μ0<1），不能计算地基柔度!", E0,
                mu);
    return false;
  }
  return true;
}

}  // namespace

int CHalfSpaceFlexibility::FillFlexibilityMatrix(int n, const double* x, const double*, const double* area,
                                                 const double* length, double* f) {
  for (int i = 0; i < n * n; ++i) f[i] = 0;
  if (!ElasticFoundationValid(m_dE0, m_dMu)) return 0;
  const double r = (1 - m_dMu * m_dMu) / (kPi * 1000 * m_dE0);
  for (int i = 0; i < n; ++i) {
    const double c = std::max(length[i], kTiny), A = std::max(area[i], kTiny), b = std::max(A / c, kTiny);
    const double g = c / b, s = std::sqrt(g * g + 1);
    f[i * n + i] = b / A * 2 * r * (g * std::log((s + 1) / g) + std::log(g + s));
    // Every other node feels the unit force spread over the row node's
    // rectangle, not a point force: next to a wide beam's short element r/d
    // is far too large and the matrix stops being positive (reactions of
    // either sign under a uniform load).
    for (int j = 0; j < n; ++j)
      if (j != i) f[i * n + j] = RectangleSettlement(r / A, TributaryCentre(n, x, i, j) - x[j], c, b);
  }
  return 1;
}

double CHalfSpaceFlexibility::RectangleSettlement(double rq, double d, double c, double b) {
  // Integral of 1/rho over the quarter-rectangle a x e from its corner.
  auto corner = [](double a, double e) {
    if (a <= 0 || e <= 0) return 0.0;
    const double diag = std::sqrt(a * a + e * e);
    return a * std::log((e + diag) / a) + e * std::log((a + diag) / e);
  };
  // Signed in the length: the rectangle from d - c/2 to d + c/2 seen from
  // the point, both halves of the width alike.
  auto signedCorner = [&](double a) { return a < 0 ? -corner(-a, b / 2) : corner(a, b / 2); };
  return 2 * rq * (signedCorner(d + c / 2) - signedCorner(d - c / 2));
}

int CHalfPlaneFlexibility::FillFlexibilityMatrix(int n, const double* x, const double*, const double*,
                                                 const double* length, double* f) {
  for (int i = 0; i < n * n; ++i) f[i] = 0;
  if (!ElasticFoundationValid(m_dE0, m_dMu)) return 0;
  if (!(m_dL > kTiny)) {
    tell_error1(201, "错误：梁的总长 %.3f m 不大于零，不能计算弹性半平面地基柔度!", m_dL);
    return 0;
  }
  // The half-plane's modulus is taken as it is typed, with no Poisson
  // factor, as the table method takes it.
  const double k = 1 / (kPi * 1000 * m_dE0);
  for (int i = 0; i < n; ++i) {
    const double c = std::max(length[i], kTiny);
    const double h = 2 * (std::log(100 * m_dL / c) + 1 + std::log(2.0));
    for (int j = 0; j < n; ++j) {
      const double u = 2 * std::fabs(x[i] - x[j]) / c;
      f[i * n + j] = k * (XLogX(u - 1) - XLogX(u + 1) + h);
    }
  }
  return 1;
}

int CFoundationFlexibility::EdgeLoadSum(int n, const double* x, int halfPlane, double reference, double* out) const {
  for (int i = 0; i < n; ++i) out[i] = 0;
  if (n < 1) return 1;
  settlement::CAL_TXDEFO defo;
  JS_ERROR_CODE = 0;
  const double nearest = m_dRatio * m_dBeamLength;
  for (int side = 0; side < 2; ++side) {
    const auto* loads = side == 0 ? m_pLeft : m_pRight;
    if (!loads) continue;
    for (const auto& l : *loads) {
      for (int i = 0; i < n; ++i) {
        const double d = side == 0 ? x[i] - x[0] : x[n - 1] - x[i];
        if (l->kind == 0) {
          const double D = std::max(static_cast<double>(l->X1), nearest) + d;
          if (!(D > kTiny)) continue;
          out[i] += halfPlane ? l->P1 * std::log((reference + D) / D) : l->P1 / D;
        } else if (l->kind == 1) {
          settlement::EdgeLoad e{l->P1, l->P2, l->X1, l->X2};
          defo.load = &e;
          defo.offset = std::max(d, kTiny);
          defo.reference = reference;
          defo.farSide = side == 0 ? 1 : 0;
          out[i] += halfPlane ? defo.HalfPlaneSettlement() : defo.HalfSpaceSettlement();
        }
      }
    }
  }
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    tell_error(201, "错误：边载引起的地基沉降积分不收敛，不能计算!");
    return 0;
  }
  return 1;
}

int CHalfSpaceFlexibility::EdgeLoadSettlement(int n, const double* x, const double*, double* out) {
  if (!ElasticFoundationValid(m_dE0, m_dMu)) return 0;
  if (!EdgeLoadSum(n, x, 0, 0, out)) return 0;
  const double r = (1 - m_dMu * m_dMu) / (kPi * 1000 * m_dE0);
  for (int i = 0; i < n; ++i) out[i] *= r;
  return 1;
}

int CHalfPlaneFlexibility::EdgeLoadSettlement(int n, const double* x, const double*, double* out) {
  if (!ElasticFoundationValid(m_dE0, m_dMu)) return 0;
  if (!EdgeLoadSum(n, x, 1, 100 * m_dL, out)) return 0;
  const double k = 2 / (kPi * 1000 * m_dE0);
  for (int i = 0; i < n; ++i) out[i] *= k;
  return 1;
}

int CWinklerFlexibility::FillFlexibilityMatrix(int n, const double*, const double*, const double* area,
                                               const double*, double* f) {
  for (int i = 0; i < n * n; ++i) f[i] = 0;
  if (!(m_dK >= kTiny)) {
    tell_error1(201, "错误：地基基床系数 K=%.3f kN/m^3 不大于零，地基柔度矩阵奇异，不能求出地基刚度，计算停止!", m_dK);
    return 0;
  }
  // A node without foundation area has no foundation stiffness either; its
  // entry stays 0 and the inversion reports the matrix as singular.
  for (int i = 0; i < n; ++i)
    if (m_dK * area[i] > 0) f[i * n + i] = 1.0 / (m_dK * area[i]);
  return 1;
}

int CLayeredFlexibility::FillFlexibilityMatrix(int n, const double* x, const double* y, const double* area,
                                               const double* length, double* f) {
  settlement::CAL_LAYERDEFO defo;
  for (int i = 0; i < n * n; ++i) f[i] = 0;
  // An error left by an earlier calculation would stop every sum at 0.
  JS_ERROR_CODE = 0;
  for (int j = 0; j < n; ++j) {
    if (!(area[j] > 0) || !(length[j] > 0)) continue;
    const float a = static_cast<float>(length[j]), b = static_cast<float>(area[j] / length[j]);
    const float p = static_cast<float>(1.0 / area[j]);
    for (int i = 0; i < n; ++i)
      f[i * n + j] = defo.UniformRectSettlement(p, 0, &m_layers, static_cast<float>(x[i]), static_cast<float>(y[i]), a,
                                                b, static_cast<float>(TributaryCentre(n, x, j, i)),
                                                static_cast<float>(y[j]));
  }
  // A layer the sums could not take (a modulus of 0, an integration that
  // did not converge) leaves entries at 0: that is no foundation.
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n * n; ++i) f[i] = 0;
    tell_error(201, "错误：分层总和法计算地基柔度时出错（土层压缩模量或积分错误），不能计算!");
    return 0;
  }
  return 1;
}

int CLayeredFlexibility::EdgeLoadSettlement(int n, const double* x, const double* y, double* out) {
  for (int i = 0; i < n; ++i) out[i] = 0;
  if (n < 1) return 1;
  settlement::CAL_LAYERDEFO defo;
  JS_ERROR_CODE = 0;
  const double nearest = m_dRatio * m_dBeamLength;
  for (int side = 0; side < 2; ++side) {
    const auto* loads = side == 0 ? m_pLeft : m_pRight;
    if (!loads) continue;
    const double end = side == 0 ? x[0] : x[n - 1], outward = side == 0 ? -1 : 1;
    const double B = std::max(side == 0 ? m_dLeftWidth : m_dRightWidth, 0.001);
    for (const auto& l : *loads) {
      if (l->kind == 0) {
        const double xL = end + outward * std::max(static_cast<double>(l->X1), nearest);
        for (int i = 0; i < n; ++i)
          out[i] += defo.PointLoadSettlement(l->P1, 0, &m_layers, static_cast<float>(xL), 0, static_cast<float>(x[i]),
                                             static_cast<float>(y[i]));
      } else if (l->kind == 1 && l->X2 > 0) {
        const double centre = end + outward * (l->X1 + l->X2 / 2.0);
        // P1 stands at the load's left end, P2 at its right, across the whole width.
        const float P[4] = {static_cast<float>(l->P1 / B), static_cast<float>(l->P2 / B),
                            static_cast<float>(l->P2 / B), static_cast<float>(l->P1 / B)};
        for (int i = 0; i < n; ++i)
          out[i] += defo.CalcLayerSettlement(&m_layers, l->X2, static_cast<float>(B), P, 0,
                                             static_cast<float>(x[i] - centre), static_cast<float>(y[i]));
      }
    }
  }
  if (JS_ERROR_CODE) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    tell_error(201, "错误：分层总和法计算边载引起的地基沉降时出错（土层压缩模量或积分错误），不能计算!");
    return 0;
  }
  return 1;
}

CFoundationElement::CFoundationElement(CBeamInteractItem* owner, int n)
    : item(owner), count(n), x(n), y(n), area(n), length(n), equivLoad(n) {
  m_nType = kFoundationElementType;
  m_aNodeNumber.resize(n);
  for (int i = 0; i < n; ++i) m_aNodeNumber[i] = i + 1;
}

int CFoundationElement::LoadData(FILE* fp) {
  int32_t n = 0;
  if (!LoadBase(fp) || !FemRead(fp, n) || n <= 0 || n > kFemMaxRecordCount) return 0;
  count = n;
  for (auto* v : {&x, &y, &area, &length, &equivLoad}) v->assign(n, 0.0);
  stiffness.clear();
  return LoadNodeNumbers(fp, n);
}

int CFoundationElement::SaveData(FILE* fp) {
  const int32_t n = count;
  return SaveBase(fp) && FemWrite(fp, n) && SaveNodeNumbers(fp, n);
}


int CFoundationElement::GetNodeXY() {
  for (int i = 0; i < count && i < static_cast<int>(m_aNode.size()); ++i) x[i] = m_aNode[i]->m_dX, y[i] = m_aNode[i]->m_dY;
  return 1;
}

int CFoundationEleLoad::GetEquLoad(CFemElement* element, double* out) {
  auto* f = dynamic_cast<CFoundationElement*>(element);
  if (!f) return 0;
  for (int i = 0; i < f->count; ++i) out[i] = f->equivLoad[i];
  return 1;
}

namespace {

// How a listed row ends: a matrix row and the edge-load settlements as
// values of their line, the solved vectors as a line of the intermediate
// results, so a reader of the messages can tell them apart.
enum class RowEnd { Matrix, Settlements, Solved };

// A matrix (rows > 1) or a vector into the calculation messages.
void Dump(const char* title, const double* v, int rows, int columns, const char* format, RowEnd end = RowEnd::Matrix) {
  tell_error(6, title);
  if (rows > 1) tell_error1(0, "\n");
  tell_error(-8889, "FALSE");
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) tell_error1(0, format, v[i * columns + j]);
    if (end == RowEnd::Solved) tell_error(6, "\n");
    else tell_error1(0, end == RowEnd::Settlements ? "\n " : "\n");
  }
  tell_error(-8889, "TRUE");
}

}  // namespace

int CFoundationElement::GetEleStiff(double* k) {
  const int n = count;
  if (!item || n < 1) return 0;
  item->tributaryLengths = length.data();
  const int filled = item->FillFlexibilityMatrix(n, x.data(), y.data(), area.data(), k);
  // The lengths belong to this element, which the item may outlive.
  item->tributaryLengths = nullptr;
  if (!filled) return 0;
  const int quiet = item->quiet;
  if (!quiet) Dump("地基柔度矩阵", k, n, n, "%15.5e");
  // A singular flexibility has no stiffness: going on with a patched pivot
  // would give a foundation that is not the one described.
  std::vector<double> rhs(n, 0.0);
  if (!gaussj(k, n, rhs.data(), 1)) {
    tell_error(201, "错误：地基柔度矩阵奇异（有的节点没有地基或地基模量为零），不能求出地基刚度，计算停止!");
    return 0;
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) k[i * n + j] = k[j * n + i] = (k[i * n + j] + k[j * n + i]) / 2;
  if (!quiet) Dump("地基刚度矩阵", k, n, n, "%15.5e");
  stiffness.assign(k, k + static_cast<size_t>(n) * n);
  std::vector<double> w(n, 0.0);
  if (!item->EdgeLoadSettlement(n, x.data(), y.data(), w.data())) return 0;
  if (!quiet) Dump("边载附加沉降{W'}", w.data(), 1, n, "%15.5e", RowEnd::Settlements);
  mut_matrix(equivLoad.data(), stiffness.data(), w.data(), n, n, 1);
  return 1;
}

int BuildFoundationElement(CBeamEasyModel& model, CBeamInteractItem& item) {
  if (model.FillFemData() <= 0) return 0;
  const int n = static_cast<int>(model.m_aNode.size());
  if (n == 0) return 0;
  std::unique_ptr<CFoundationElement> f;
  try {
    f = std::make_unique<CFoundationElement>(&item, n);
  } catch (const std::bad_alloc&) {
    tell_error1(0, "错误: 构造地基单元时内存不足,地基单元节点数为 %d", n);
    return 0;
  }
  f->m_aNode = model.m_aNode;
  f->GetNodeXY();
  for (int i = 0; i < n; ++i) {
    std::vector<CFemElement*> users;
    model.GetDianSElement(model.m_aNode[i], users);
    for (CFemElement* el : users) {
      if (auto* plate = dynamic_cast<CElePlateTri3*>(el); plate && el->m_nType == FEM_PLATE_TRI3) {
        // A slab rests on the ground with its whole area, a third at each corner.
        double xs[3], ys[3];
        plate->GetNodeXY(xs, ys);
        f->area[i] += std::fabs((xs[1] - xs[0]) * (ys[2] - ys[0]) - (xs[2] - xs[0]) * (ys[1] - ys[0])) / 2 / 3;
        continue;
      }
      auto* beam = dynamic_cast<CEleBeamH2D*>(el);
      if (!beam) continue;
      double xs[2], ys[2];
      beam->GetNodeXY(xs, ys);
      const double l = std::hypot(xs[1] - xs[0], ys[1] - ys[0]);
      f->area[i] += l * beam->m_fB / 2;
      f->length[i] += l / 2;
    }
  }
  f->AddLoad(new CFoundationEleLoad);
  model.m_aElement.push_back(f.release());
  return model.Calculate();
}

int FoundationReactions(CBeamEasyModel& fem, double* factors) {
  fem.Out_Disp(factors);
  const int quiet = fem.quiet;
  const int n = static_cast<int>(fem.m_aNode.size());
  // The foundation element counts among the elements: a beam alone on it
  // makes two.
  if (n < 2 || fem.m_aElement.size() < 2) {
    tell_error(6, "nNumNode < 2 || nNumEle < 2");
    return 0;
  }
  const CFoundationElement* f = nullptr;
  for (CFemElement* e : fem.m_aElement)
    if (e->m_nType == kFoundationElementType) f = static_cast<const CFoundationElement*>(e);
  if (!f) return tell_error(6, "不存在地基单元"), 0;
  if (f->count != n) return tell_error(6, "地基单元的节点数前后不一致"), 0;
  if (f->stiffness.size() != static_cast<size_t>(n) * n) return 0;
  std::vector<double> U(n), R(n, 0.0);
  for (int i = 0; i < n; ++i) U[i] = fem.m_aNode[i]->m_dDisp[0];
  mut_matrix(R.data(), f->stiffness.data(), U.data(), n, n, 1);
  Dump("节点位移", U.data(), 1, n, " %10.5e ", RowEnd::Solved);
  if (!quiet) {
    Dump("地基反力向量{R}=[Ks]{U}=", R.data(), 1, n, " %10.5e ", RowEnd::Solved);
    Dump("边载{P}=", f->equivLoad.data(), 1, n, " %10.5e ", RowEnd::Solved);
    Dump("梁节点对应的地基单元长度", f->length.data(), 1, n, " %2.3f ", RowEnd::Solved);
  }
  auto perLength = [&](int i) {
    const double r = R[i] - f->equivLoad[i], l = f->length[i];
    return l > 0.000001 ? r / l : r;
  };
  // The first n - 1 elements of the model are the beam, element i from
  // node i to node i + 1: the meshed line runs node by node.
  const int beams = std::min(n - 1, static_cast<int>(fem.m_aElement.size()));
  std::vector<double> listed;
  for (int i = 0; i < beams; ++i) {
    const double start = perLength(i), end = perLength(i + 1);
    // The beam's internal forces take the push along it from here.
    if (auto* beam = dynamic_cast<CEleBeamH2D*>(fem.m_aElement[i])) beam->m_fFanLi[0] = start, beam->m_fFanLi[1] = end;
    listed.push_back(start);
    if (i + 1 == beams) listed.push_back(end);
  }
  Dump("地基反力", listed.data(), 1, static_cast<int>(listed.size()), " %10.3f ", RowEnd::Solved);
  return 1;
}
