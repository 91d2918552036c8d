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
  const int filled = item->BuildFlexibility(n, x.data(), y.data(), area.data(), k);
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
  if (!item->BuildEdgeSettlement(n, x.data(), y.data(), w.data())) return 0;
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
