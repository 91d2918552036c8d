// The two bar groups of one row of a face as the beam and column call-outs
// name them. Without a counter each group is the row's own stored text and
// mark; with one, both groups come from the row text and their marks run on
// from the counter. The group standing at the row's ends takes the offset
// meant for the corners, and a second group of the first group's diameter is
// told apart by a stand-in diameter.
#pragma once

#include "calcore/LiangJM.h"
#include "codebook/gangjin.h"

struct RowCallOutGroups {
  CGangJin g1, g2;
  int mark1 = 0, mark2 = 0;
  int d2 = 0;           // the diameter the second group's bars are found by
  float off1 = 0, off2 = 0;
};

// False when the face has no bars or the row is not one of its three.
inline bool GetRowCallOutGroups(const CZongJinOneEdge& face, int row, int grade, float off1, float off2, int* counter,
                                RowCallOutGroups& out) {
  if (row < 0 || row > 2) return false;
  const CZongJinPai& p = face.m_Pai[row];
  CGangJin rowSpec;
  rowSpec.FromString(face.m_szPaiPJ[row]);
  const bool firstAtEnd = p.m_arrGangJin.GetSize() > 0 && rowSpec.m_nDiameter1 == p.m_arrGangJin[0].m_nD;
  out.off1 = firstAtEnd ? off2 : off1;
  out.off2 = firstAtEnd ? off1 : off2;
  out.g1 = CGangJin();
  out.g2 = CGangJin();
  out.g1.m_nGrade = out.g2.m_nGrade = grade;
  out.mark1 = p.m_nBianHao1;
  out.mark2 = p.m_nBianHao2;
  if (!counter) {
    out.g1.FromString(p.m_szPJ1);
    out.g2.FromString(p.m_szPJ2);
  } else {
    CGangJin both;
    both.m_nGrade = grade;
    both.FromString(face.m_szPaiPJ[row]);
    out.g1 = CGangJin(0, both.m_nCount1, both.m_nGrade, both.m_nDiameter1);
    out.g2 = CGangJin(0, both.m_nCount2, both.m_nGrade, both.m_nDiameter2);
    out.mark1 = (*counter)++;
    if (out.g2.m_nCount1 >= 1) out.mark2 = (*counter)++;
  }
  out.d2 = out.g2.m_nDiameter1;
  if (out.d2 == out.g1.m_nDiameter1 && out.d2 != 0) CLiangXuanJinRes::SetVirtualD(out.g1.m_nDiameter1, out.d2);
  return true;
}
