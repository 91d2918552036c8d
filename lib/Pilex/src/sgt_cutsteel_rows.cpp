// Bar places of the cut-off: sub-rows of slots, the order in which bars are
// cut (corners last, the rest symmetric and spread), the kinds given back to
// the slots and the merged bar-kind table of both sides.
#include <algorithm>

#include "pilex/sgt_cutsteel.h"

namespace {

// Distances d from the centre in the order their pairs of slots are numbered.
std::vector<int> FirstRowSequence(int P) {
  std::vector<int> seq;
  auto cls = [&](int lo, int hi, int mod, int rest) {
    for (int d = lo; d <= hi; ++d)
      if (d % mod == rest) seq.push_back(d);
  };
  if (P % 2 == 0) {
    cls(0, P - 3, 4, 0), cls(0, P - 3, 4, 2);
    seq.push_back(P - 2);
    cls(0, P - 3, 4, 1), cls(0, P - 3, 4, 3);
  } else {
    cls(1, P - 3, 4, 1), cls(1, P - 3, 4, 3);
    seq.push_back(0);
    seq.push_back(P - 2);
    cls(1, P - 3, 4, 2), cls(1, P - 3, 4, 0);
  }
  seq.push_back(P - 1);
  return seq;
}

// First position of the right half of a row of P positions.
int RightHalf(int P) { return P % 2 ? (P - 1) / 2 + 1 : P / 2; }

}  // namespace

std::vector<int> CutOrderNumbers(int S, bool firstOfRow) {
  std::vector<int> num(std::max(S, 0), 0);
  if (S <= 0) return num;
  int next = 1;
  auto pair = [&](int left) {
    num[left] = next++;
    num[S - 1 - left] = next++;
  };
  if (firstOfRow) {
    const int P = S / 2;
    if (P == 1) return {1, 2};
    for (int d : FirstRowSequence(P)) pair(P - 1 - d);
    return num;
  }
  const int P = S;
  if (P % 2 == 0) {
    const int top = P / 2 - 1;  // left slot s has d = top - s
    for (int d = 0; d < top; d += 2) pair(top - d);
    for (int d = 1; d < top; d += 2) pair(top - d);
    pair(0);
  } else {
    const int c = (P - 1) / 2;  // centre slot; left slot s has d = c - s
    for (int d = 1; d < c; d += 2) pair(c - d);
    for (int d = 2; d < c; d += 2) pair(c - d);
    num[c] = next++;
    if (c > 0) pair(0);
  }
  return num;
}

int CCutsteel::Form_ZiPai() {
  m_nPaiShu = std::clamp(m_nPaiShu, 0, 3);
  const int P = m_nPaiShu > 0 ? static_cast<int>(m_Pai[0].size()) : 0;
  m_nWeiZhi = P;
  m_nZiPaiShu = 2 * m_nPaiShu;
  m_ZiPai.assign(m_nZiPaiShu, CCutsteel_ZiPai{});
  for (int z = 0; z < m_nZiPaiShu; ++z) {
    CCutsteel_ZiPai& row = m_ZiPai[z];
    const int S = z % 2 == 0 ? 2 * P : P;
    row.m_nWeiShu = S;
    row.m_bYou.assign(S, 0);
    row.m_nXuHao.assign(S, 0);
    row.m_nLei.assign(S, 0);
    row.m_nWeiHao.resize(S);
    for (int s = 0; s < S; ++s) row.m_nWeiHao[s] = s + 1;
  }
  int total = 0;
  for (int r = 0; r < m_nPaiShu; ++r) {
    CCutsteel_ZiPai& a = m_ZiPai[2 * r];
    CCutsteel_ZiPai& b = m_ZiPai[2 * r + 1];
    // Rows never hold more positions than the first one.
    const int k_end = std::min<int>(P, m_Pai[r].size());
    for (int k = 0; k < k_end; ++k) {
      const CWiresSteel& w = m_Pai[r][k];
      if (w.m_nSteel[0]) a.m_bYou[2 * k] = 1, ++a.m_nGenShu;
      if (w.m_nSteel[1]) a.m_bYou[2 * k + 1] = 1, ++a.m_nGenShu;
      if (w.m_nSteel[2]) b.m_bYou[k] = 1, ++b.m_nGenShu;
    }
    total += a.m_nGenShu + b.m_nGenShu;
  }
  m_nZongGenShu = total;
  m_nMovedZiPai = -1;
  if (m_nZiPaiShu == 0) return 1;
  CCutsteel_ZiPai& last = m_ZiPai[m_nZiPaiShu - 1];
  CCutsteel_ZiPai& first = m_ZiPai[m_nZiPaiShu - 2];
  if (last.m_nGenShu == 0 && first.m_nGenShu < 2 * P) {
    // Single bars of the right half take the outer slot, mirroring the left half.
    m_nMovedZiPai = m_nZiPaiShu - 2;
    for (int k = RightHalf(P); k < P; ++k) {
      if (first.m_bYou[2 * k] && !first.m_bYou[2 * k + 1]) first.m_bYou[2 * k] = 0, first.m_bYou[2 * k + 1] = 1;
    }
  }
  return 1;
}

int CCutsteel::Order_ZiPai() {
  for (int z = 0; z < static_cast<int>(m_ZiPai.size()); ++z) {
    CCutsteel_ZiPai& row = m_ZiPai[z];
    if (row.m_nGenShu > 0) row.m_nXuHao = CutOrderNumbers(row.m_nWeiShu, z % 2 == 0);
  }
  return 1;
}

int CCutsteel::FenPei_ZiPai() {
  size_t kind = 0;
  int left = m_ZhongLei.empty() ? 0 : m_ZhongLei[0].m_nNum;
  for (CCutsteel_ZiPai& row : m_ZiPai) {
    row.m_Lei.clear();
    int need = row.m_nGenShu;
    while (need > 0 && kind < m_ZhongLei.size()) {
      const int take = std::min(need, left);
      if (take > 0) {
        CCutsteel_JieDuan e = m_ZhongLei[kind];
        e.m_nNum = take;
        row.m_Lei.push_back(e);
        need -= take, left -= take;
      }
      if (left == 0 && ++kind < m_ZhongLei.size()) left = m_ZhongLei[kind].m_nNum;
    }
    row.m_nLeiShu = static_cast<int>(row.m_Lei.size());
    if (row.m_Lei.empty()) row.m_Lei.push_back(CCutsteel_JieDuan{0, 0, 0, 0, 0});
  }
  return 1;
}

int CCutsteel::TiaoZheng_ZiPai() {
  for (CCutsteel_ZiPai& row : m_ZiPai) {
    if (row.m_nGenShu == 0 || row.m_nLeiShu < 2) continue;
    std::vector<CCutsteel_JieDuan>& e = row.m_Lei;
    const int last = row.m_nLeiShu - 1;
    auto give = [&](int i) {  // entry i hands one bar to the entry before it
      --e[i].m_nNum;
      ++e[i - 1].m_nNum;
    };
    // Bars of one kind go in mirrored pairs, so each kind but a centre one is even.
    if (row.m_nGenShu % 2 == 0) {
      for (int i = last; i >= 1; --i)
        if (e[i].m_nNum % 2) give(i);
    } else if (m_nWeiZhi % 2) {
      for (int i = last; i >= 2; --i)
        if (e[i].m_nNum % 2) give(i);
      if (e[0].m_nNum == 1 && e[1].m_nNum >= 2) e[0].m_nNum += 2, e[1].m_nNum -= 2;
    } else {
      if (e[last].m_nNum % 2 == 0 && e[last].m_nNum > 0) give(last);
      for (int i = last - 1; i >= 1; --i)
        if (e[i].m_nNum % 2) give(i);
    }
  }
  m_ZhongLeiHeJi = m_ZhongLei;
  for (CCutsteel_JieDuan& k : m_ZhongLeiHeJi) {
    k.m_nNum = 0;
    for (const CCutsteel_ZiPai& row : m_ZiPai)
      for (int i = 0; i < row.m_nLeiShu; ++i)
        if (row.m_Lei[i].m_nNo == k.m_nNo) k.m_nNum += row.m_Lei[i].m_nNum;
  }
  return 1;
}

int CCutsteel::Set_ZhongLei() {
  for (CCutsteel_ZiPai& row : m_ZiPai) {
    if (row.m_nGenShu == 0) continue;
    int b = 0;
    for (int order = row.m_nWeiShu; order >= 1; --order) {
      for (int s = 0; s < row.m_nWeiShu; ++s) {
        if (row.m_nXuHao[s] != order || !row.m_bYou[s]) continue;
        ++b;
        int sum = 0;
        for (int i = 0; i < row.m_nLeiShu; ++i) {
          sum += row.m_Lei[i].m_nNum;
          if (sum >= b) {
            row.m_nLei[s] = row.m_Lei[i].m_nNo;
            break;
          }
        }
      }
    }
  }
  return 1;
}

int CCutsteel::Output_JieGuo() {
  m_OutSteel.clear();
  m_OutGenShu.clear();
  for (size_t k = 0; k < m_ZhongLeiHeJi.size(); ++k) {
    const CCutsteel_JieDuan& j = m_ZhongLeiHeJi[k];
    COneSteel s;
    s.m_nNo = static_cast<int>(k) + 1;
    s.m_nGrade = m_nJiBie;
    s.m_nDia = m_nZhiJing;
    s.m_nExtra1 = static_cast<int>(j.m_fLen);
    s.m_nExtra2 = static_cast<int>(m_fL * 1000 - j.m_fEnd);
    m_OutSteel.push_back(s);
    m_OutGenShu.push_back(j.m_nNum);
  }
  for (int r = 0; r < 3; ++r) m_OutPai[r] = m_Pai[r];
  if (m_nMovedZiPai >= 0) {
    CCutsteel_ZiPai& row = m_ZiPai[m_nMovedZiPai];
    // Every single bar of the right half comes back to the bundle's first entry,
    // the ones that stood there as the ones the rows gave as second entries.
    for (int k = RightHalf(m_nWeiZhi); k < m_nWeiZhi; ++k) {
      if (!row.m_bYou[2 * k + 1] || row.m_bYou[2 * k]) continue;
      row.m_bYou[2 * k] = 1, row.m_bYou[2 * k + 1] = 0;
      row.m_nLei[2 * k] = row.m_nLei[2 * k + 1];
      row.m_nLei[2 * k + 1] = 0;
    }
    m_nMovedZiPai = -1;
  }
  for (int r = 0; r < m_nPaiShu; ++r) {
    const CCutsteel_ZiPai& a = m_ZiPai[2 * r];
    const CCutsteel_ZiPai& b = m_ZiPai[2 * r + 1];
    const int k_end = std::min<int>(m_nWeiZhi, m_OutPai[r].size());
    for (int k = 0; k < k_end; ++k) {
      m_OutPai[r][k].m_nSteel[0] = a.m_nLei[2 * k];
      m_OutPai[r][k].m_nSteel[1] = a.m_nLei[2 * k + 1];
      m_OutPai[r][k].m_nSteel[2] = b.m_nLei[k];
    }
  }
  return 1;
}
