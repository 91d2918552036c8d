#pragma once
// Overall stability of a reinforced-earth wall: slip circles through the
// reinforced body and the backfill behind it, held back by the strips they cut.
#include <cstdio>
#include <vector>

#include "murus/ztwd.h"

class CDTQ_JiaJinTu;
class CDTQ_JiSuan_JiaJinTu;
class CBase_SGT;

class CDTQ_ZTWD_JiaJinTu : public CDTQ_ZTWD_Base {
 public:
  // The wall's own stability settings, its face and slope line, its strips, soils and water. The
  // toe of the face lies at the origin, the face runs up to (0, H).
  explicit CDTQ_ZTWD_JiaJinTu(CDTQ_JiaJinTu& m);
  float Get_C(float x, float y) override;
  float Get_Fai(float x, float y) override;
  float Get_GuDu_Ti(float x, float y) override;
  float Get_JinDai_KangLi(int i, float xc, float yc, float R, float xs, float ys, float xe, float ye) override;
  // Strip layer i cut by the circle, its part beyond it from (xs, ys) to (xe, ye): the lesser of
  // its pull-out and its material resistance, per metre of wall.
  float Get_JinDai_Ti(int i, float xs, float ys, float xe, float ye) override;
  // The pore water on the base of a slice: the water at its base midpoint, in front of the face
  // no higher than the ground there.
  float Get_TuTiao_Wf(float xc, float yc, float R, float t1, float t2) override;
  // A slice weighs the column over its base midpoint, with its total weight below the water.
  float Get_TuTiao_W(float xc, float yc, float R, float t1, float t2) override;
  int Get_DiZhen_XiaHuaLi(float xc, float yc, float R, float& P, float& T) override;
  // The radii pass through the toe of the face on their way down; a factor of 1000 or more is no
  // circle.
  float SouSuo_BanJing(float xc, float yc, float rmin, float rmax, float& R, int& flag) override;

  // The columns under one x: the upper one from the toe level up, the foundation one from the toe
  // level down; each property query forms them for its own x.
  int Form_TuZhu(float x, float y);
  // Its lookups in those columns, with the contracts of the wall engine's.
  static int Get_TuCengID(const CSlipcalTuCeng* col, int n, float depth) {
    return CDTQ_ZTWD::Get_TuCengID(col, n, depth);
  }
  static float Get_TuZhu_JiFen(CSlipcalTuCeng* col, int n, float depth, int quantity) {
    return CDTQ_ZTWD::Get_TuZhu_JiFen(col, n, depth, quantity);
  }
  int m_nTuZhuNum = 0;
  CSlipcalTuCeng m_TuZhu[21];
  int m_nDiJiTuNum = 0;
  CSlipcalTuCeng m_DiJiTu[21];
  int m_bDiZhen = 1;  // earthquake switch of the load case
  int m_bShuiWei = 1;
  int m_nCurGK = 0;
  CDTQ_JiaJinTu* m_pJJT;
  CDTQ_JiSuan_JiaJinTu* m_pJiSuan = nullptr;  // supplies the strip parameters; null: a temporary one
  float m_fH = 0;
  // Water heights above the toe in front of the face and behind it.
  float m_fShuiWei_Qian = -10000, m_fShuiWei_Hou = -10000;
  // The wall stands in water: the soil below it weighs saturated, whether or not the combination
  // takes the pore water (m_bShuiWei) off the slices' friction.
  int m_bJinShui = 0;

 private:
  // Water level at x from the top: behind the face the back one, else the front one.
  float ShuiWei(float x) const;
  Soil m_JiaJin, m_HouTu, m_JiChu;
  // Bottom depth and strip length of each strip-length interval, the last reaching the wall height.
  std::vector<float> m_DuanDi, m_DuanChang;
  // Width and vertical stress of each strip layer, asked once per check.
  std::vector<float> m_fB, m_fSigma;
  std::vector<char> m_bCanShu;
};

// The whole check of a reinforced-earth wall by its own settings (centres and boxes measured from
// the toe, as the results): xc, yc, R, K of the governing circle, the report lines to fp, the
// drawing on sgt. Returns 1.
int JiaJinTu_ZTWD_JiSuan(CDTQ_JiaJinTu* m, CBase_SGT* sgt, FILE* fp, float& xc, float& yc, float& R, float& K,
                         int bDiZhen, int bShuiWei, int gk, CDTQ_JiSuan_JiaJinTu* js);
