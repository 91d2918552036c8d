// Where the bars of a column scheme lie across each face: the inner stirrup
// legs first, then every row through the beam's bar layout, the side faces
// laid over the depth with their corner bars counted in.
#include <algorithm>
#include <cmath>

#include "calcore/BeamXuanJin.h"
#include "calcore/ColumnXuanJin.h"
#include "calcore/ZhuJMJiSuan.h"
#include "calcore/ZhuJMResult.h"
#include "codebook/gangjin.h"

namespace {

// The drawn bar sizes, and so the room a bar takes in the layout, are those
// of the input's drawing scale.
float ScaleOf(const CZhuJMData& d) { return d.DrawScale(); }

void LayLegs(CGuJin& g, float L, float scale) {
  float dz, dg, c, unused;
  GetDrawGangJin(dz, dg, c, unused, scale);
  const float W = L - 2 * c + dg;
  const int n = g.m_nZhiShu;
  if (n == 5) {
    g.m_fDuanKuan[0] = W / 4;
    g.m_fDuanKuan[1] = g.m_fDuanKuan[2] = W / 4 - dz / 2 - dg / 2;
  } else if (n == 4) {
    g.m_fDuanKuan[0] = g.m_fDuanKuan[2] = W / 3;
    g.m_fDuanKuan[1] = W / 3 - dz - dg;
  } else {
    g.m_nNeiZhi1 = 0;
    g.m_nNeiZhi2 = n == 3 ? 1 : 0;
  }
}

void ToScheme(const CZongJinOneEdge& face, const int nA[3], const int nB[3], const int dA[3], const int dB[3],
              CFangAn& f) {
  f.m_nPaiShu = face.m_nPaiShu;
  CZongJin* rows[3] = {&f.m_Pai1, &f.m_Pai23[0], &f.m_Pai23[1]};
  for (int r = 0; r < 3; ++r) {
    CZongJin& z = *rows[r];
    z.m_nNum1 = nA[r], z.m_nD1 = dA[r], z.m_nNum2 = nB[r], z.m_nD2 = dB[r];
    // Two groups of one diameter still take positions of their own.
    if (z.m_nD1 == z.m_nD2 && z.m_nD1 != 0) CZhuXuanJinRes::SetVirtualD(z.m_nD1, z.m_nD2);
    z.m_fAs = 0;
  }
}

// Raises (by +2) or lowers (by -2) row 1's first count of every row in use:
// a side face is laid out with the corner bars of the main faces.
bool Corners(CFangAn& f, int by) {
  CZongJin* rows[3] = {&f.m_Pai1, &f.m_Pai23[0], &f.m_Pai23[1]};
  bool ok = true;
  for (CZongJin* z : rows) {
    z->m_nNum1 += by;
    if (z->m_nNum1 + z->m_nNum2 >= 201) ok = false;
  }
  return ok;
}

// A side face's rows hold the corner bars too (`corners` 2).
void Positions(const CFangAn& f, CZongJinOneEdge& face, int corners) {
  for (int r = 0; r < 3; ++r) {
    CZongJinPai& pai = face.m_Pai[r];
    pai.m_arrGangJin.RemoveAll();
    const int n = r < f.m_nPaiShu && face.m_Pai[r].m_nNum > 0 ? std::min(face.m_Pai[r].m_nNum + corners, 200) : 0;
    for (int j = 0; j < n; ++j) pai.m_arrGangJin.Add(f.m_GangJin[r][j]);
  }
}

}  // namespace

int CColumnXuanJin::GetPaiWeiOffset(float offsets[3], float length) const {
  if (IsRound()) return 1;
  float dd, w, o, unused;
  GetDrawGangJin(dd, w, o, unused, ScaleOf(m_ZhuData));
  if (m_ZhuData.m_nJMType == 1) {
    offsets[0] = offsets[2] = (length - m_ZhuData.m_fB) / 2;
    offsets[1] = length - 2 * o - 2 * offsets[0] - dd;
  } else {
    offsets[0] = 0;
    offsets[2] = length - m_ZhuData.m_fB;
    offsets[1] = length - 2 * o - offsets[2] - dd;
  }
  return 1;
}

int CZhuJMJiSuan::SetGuJinWei(CZhuXuanJinRes& res) {
  const CZhuJMData* d = res.m_pData;
  if (!d) return 0;
  const float La = d->m_nFangXiang == 1 ? d->m_fB : d->m_fH;
  const float Lb = d->m_nFangXiang == 1 ? d->m_fH : d->m_fB;
  LayLegs(res.m_GuJin1, La, ScaleOf(*d));
  if (d->m_nJMType == 0) LayLegs(res.m_GuJin2, Lb, ScaleOf(*d));
  return 1;
}

CString CZhuXuanJinRes::LayOutBars() {
  const CZhuJMData& d = *m_pData;
  CLiangJMData beam;
  if (!d.GetLiangDataFromZhu(beam)) return "截面形式错误";
  beam.m_fDrawScale = ScaleOf(d);
  CZhuJMJiSuan::SetGuJinWei(*this);
  CZongJinOneEdge* faces[4] = {&m_ZJXia, &m_ZJShang, &m_ZJZuo, &m_ZJYou};
  CFangAn f[4];
  for (int i = 0; i < 4; ++i) {
    int nA[3], nB[3], dA[3], dB[3];
    SetZongJinOneEdge(*faces[i], nA, nB, dA, dB);
    ToScheme(*faces[i], nA, nB, dA, dB, f[i]);
    f[i].m_bDuiCheng = 0, f[i].m_bDaJinXian = 1;
  }
  const char* failed[4] = {"下部纵筋排位失败!", "上部纵筋排位失败!", "左侧纵筋排位失败!", "右侧纵筋排位失败!"};
  auto legsOf = [](const CGuJin& g) { return g.m_nZhiShu; };
  auto zonesOf = [](const CGuJin& g, float z[3]) { std::copy(g.m_fDuanKuan, g.m_fDuanKuan + 3, z); };
  float z[3];
  if (d.m_nJMType == 0) {
    const bool tb = d.m_nFangXiang == 1;
    // The main faces span their own side; the other pair spans the other
    // side between the main faces' corner bars.
    const int m1 = tb ? 0 : 2, m2 = tb ? 1 : 3, s1 = tb ? 2 : 0, s2 = tb ? 3 : 1;
    CLiangJMData across = beam, deep = beam;
    deep.m_fB = d.m_fH;
    CLiangJMData& mainIn = tb ? across : deep;
    CLiangJMData& sideIn = tb ? deep : across;
    zonesOf(m_GuJin1, z);
    f[m1].m_Data = mainIn;
    if (f[m1].GJPaiWei(legsOf(m_GuJin1), z) == 0) return failed[m1];
    f[m2].m_Data = mainIn;
    if (f[m2].GJPaiWei(legsOf(m_GuJin1), z) == 0) return failed[m2];
    if (!Corners(f[s1], 2)) return "侧纵筋超过可处理根数";
    zonesOf(m_GuJin2, z);
    f[s1].m_Data = sideIn;
    const int got = f[s1].GJPaiWei(legsOf(m_GuJin2), z);
    Corners(f[s1], -2);
    if (got == 0) return failed[s1];
    f[s2] = f[s1];
  } else {
    CColumnXuanJin search;
    search.m_ZhuData = d;
    for (int i = 0; i < 2; ++i) {
      float width = i == 0 ? d.m_fBf : d.m_fBf1;
      if (!(width > d.m_fB + 0.0001f)) width += 0.01f;
      search.GetPaiWeiOffset(z, width);
      CLiangJMData in = beam;
      in.m_fB = width;
      f[i].m_Data = in;
      if (f[i].GJPaiWei(legsOf(m_GuJin1), z) == 0) return failed[i];
    }
    if (m_ZJZuo.m_Pai[0].m_nNum > 0) {
      float dd, w, o, unused;
      GetDrawGangJin(dd, w, o, unused, ScaleOf(d));
      CLiangJMData in = beam;
      in.m_nJieMian = 0;
      in.m_fB = d.m_fH - d.m_fHf - d.m_fHf1 + 2 * d.m_fasShang + 2 * (dd / 2 + o);
      if (!Corners(f[2], 2)) return "侧纵筋超过可处理根数";
      f[2].m_bDaJinXian = 0;
      zonesOf(m_GuJin1, z);
      f[2].m_Data = in;
      const int got = f[2].GJPaiWei(2, z);
      f[2].m_bDaJinXian = 1;
      Corners(f[2], -2);
      if (got == 0) return failed[2];
      f[3] = f[2];
    }
  }
  int sideCorners[4] = {0, 0, 2, 2};
  if (d.m_nJMType == 0 && d.m_nFangXiang != 1) sideCorners[0] = sideCorners[1] = 2, sideCorners[2] = sideCorners[3] = 0;
  for (int i = 0; i < 4; ++i) Positions(f[i], *faces[i], sideCorners[i]);
  return CString();
}
