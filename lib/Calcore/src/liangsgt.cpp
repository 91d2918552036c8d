// The span, support and bar-schedule records of a beam construction drawing.
#include <cmath>
#include <cstring>

#include "bar_records.h"
#include "calcore/LiangSGT.h"
#include "drawkit3d/exactprint.h"
#include "liangjm_io.h"

using liangjm_io::Reader;

// Writes and reads the drawing's records as comma-separated text, and compares bars for the
// schedule. Each LoadData takes the fields in the order its SaveData wrote them, so a change to
// one needs the same change in the other. Loading fills a local record and assigns it to the
// object only when everything was read, so a failure returns 0 and leaves the object as it was.
int LiangSGT_Kua::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%f,%d,%f,%f,%f,%f,%f,%f\n", fL0, nKuaShangState, fL, fH, fB, fCanShu,
                m_fSpare1, m_fSpare2);
  fprintf_exact(fp, "%f,%f,%f,%d,%f,%f\n", fAsXia, fAsShang, fAsv, nJiaMiJianJu,
                fDongKouX, fDongKouB);
  // The eight bar records follow without any tag, so only their order tells them apart on loading.
  ZJShang0.SaveData(fp);
  ZJXia0.SaveData(fp);
  GJ0.SaveData(fp);
  YJ0.SaveData(fp);
  ZJShang.SaveData(fp);
  ZJXia.SaveData(fp);
  GJ.SaveData(fp);
  YJ.SaveData(fp);
  return 1;
}

int LiangSGT_Kua::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  LiangSGT_Kua n = *this;
  // The && chain also fixes the reading order and stops at the first failure, before later records
  // are touched.
  const bool ok =
      rd.Next(8) && rd.Float(0, n.fL0) && rd.Int(1, n.nKuaShangState) && rd.Float(2, n.fL) &&
      rd.Float(3, n.fH) && rd.Float(4, n.fB) && rd.Float(5, n.fCanShu) && rd.Float(6, n.m_fSpare1) &&
      rd.Float(7, n.m_fSpare2) && rd.Next(6) && rd.Float(0, n.fAsXia) && rd.Float(1, n.fAsShang) &&
      rd.Float(2, n.fAsv) && rd.Int(3, n.nJiaMiJianJu) && rd.Float(4, n.fDongKouX) &&
      rd.Float(5, n.fDongKouB) && n.ZJShang0.LoadData(fp) &&
      n.ZJXia0.LoadData(fp) && n.GJ0.LoadData(fp) &&
      n.YJ0.LoadData(fp) && n.ZJShang.LoadData(fp) &&
      n.ZJXia.LoadData(fp) && n.GJ.LoadData(fp) && n.YJ.LoadData(fp);
  if (!ok) return 0;
  *this = n;
  return 1;
}

int LiangSGT_ZhiZuo::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // A label that fills the whole array has no terminator, and a comma inside it would shift the
  // fields after it. Both are refused before anything is written.
  const size_t len = strnlen(szZhouHao, kLabelSize);
  if (len >= kLabelSize || std::memchr(szZhouHao, ',', len)) return 0;
  fprintf_exact(fp, "%d,%d,%s,%f,%f,%d,%d,%f\n", nShangState, nZhuTou, szZhouHao, fZuoKuan, fKuan,
                nLaTongKind, nShangMode, fAs);
  ZJ0.SaveData(fp);
  ZJ.SaveData(fp);
  return 1;
}

int LiangSGT_ZhiZuo::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  LiangSGT_ZhiZuo n = *this;
  // The label must be shorter than the array to leave room for its terminator, so the copy below
  // never cuts it.
  if (!rd.Next(8) || rd.f[2].size() >= static_cast<size_t>(kLabelSize)) return 0;
  const bool ok = rd.Int(0, n.nShangState) && rd.Int(1, n.nZhuTou) && rd.Float(3, n.fZuoKuan) &&
                  rd.Float(4, n.fKuan) && rd.Int(5, n.nLaTongKind) && rd.Int(6, n.nShangMode) &&
                  rd.Float(7, n.fAs);
  if (!ok) return 0;
  std::snprintf(n.szZhouHao, kLabelSize, "%s", rd.f[2].c_str());
  if (!n.ZJ0.LoadData(fp) || !n.ZJ.LoadData(fp)) return 0;
  *this = n;
  return 1;
}

int LiangSGT_GangJin::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d,%f,%f,%f,%f,%f,%f\n", nD, nNum, nId, nHao,
                nShangXia, nWeiZhi, nPai, nIndex, fX0, nJiBie, bGou, fLen, fL1, fDx,
                fDy, fL2, fGou);
  return 1;
}

int LiangSGT_GangJin::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader rd{fp, {}, {}};
  // Starts from a default record, not from a copy of this one; the 17 fields are 8 integers, fX0,
  // nJiBie, bGou and 6 floats.
  LiangSGT_GangJin n;
  if (!rd.Next(17)) return 0;
  int* ints[] = {&n.nD, &n.nNum, &n.nId, &n.nHao, &n.nShangXia, &n.nWeiZhi, &n.nPai, &n.nIndex};
  for (size_t i = 0; i < 8; ++i)
    if (!rd.Int(i, *ints[i])) return 0;
  if (!rd.Float(8, n.fX0) || !rd.Int(9, n.nJiBie) || !rd.Int(10, n.bGou)) return 0;
  float* floats[] = {&n.fLen, &n.fL1, &n.fDx, &n.fDy, &n.fL2, &n.fGou};
  for (size_t i = 0; i < 6; ++i)
    if (!rd.Float(11 + i, *floats[i])) return 0;
  *this = n;
  return 1;
}

// Needs nD, nJiBie and the geometry set first, and must run again when they change, because IsSame
// compares the stored results. A grade 1 bar with nD = 20, fDx = 3000, fDy = 0 and legs of 200 and
// -200 gets fGou = 125 and fLen = 3000 + 400 + 250 = 3650.
int LiangSGT_GangJin::CalLength() {
  bGou = nJiBie == 1 ? 1 : 0;
  fGou = nJiBie == 1 ? 6.25f * nD : 0;
  fLen = std::sqrt(fDx * fDx + fDy * fDy) + std::fabs(fL1) +
              std::fabs(fL2) + 2 * fGou;
  return 1;
}

int LiangSGT_GangJin::IsSame(const LiangSGT_GangJin& o) const {
  // Exact comparison: entries made from the same bar geometry compute the
  // same values, and a schedule must not merge bars that differ at all.
  if (nD != o.nD || nJiBie != o.nJiBie || bGou != o.bGou || fLen != o.fLen) return 0;
  // The legs may be swapped, so 200 and 300 match 300 and 200, but fDx and fDy must agree in sign
  // too. Count, number and position play no part.
  const bool legs = (fL1 == o.fL1 && fL2 == o.fL2) ||
                    (fL1 == o.fL2 && fL2 == o.fL1);
  if (!legs) return 0;
  return fDx == o.fDx && fDy == o.fDy && fGou == o.fGou ? 1 : 0;
}
