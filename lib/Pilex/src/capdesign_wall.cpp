// The wall between the piles: its record, file block and section corners.
#include <algorithm>

#include "capdesign_io.h"
#include "codebook/material.h"
#include "drawkit3d/geometry.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign_records.h"

using pilex::kZmLine;
using pilex::ZmLine;

// Keeps the record of the wall between the piles, stores it as text lines and turns its sizes into
// a section outline. The constructor looks up strengths by the preset grades and sets m_fBanJian
// to 0.7 of m_fBanZhuLa; a failed lookup leaves the preset strength in place. SaveData and
// LoadData must agree line for line, and a layout number written just ahead of the loads decides
// which later parts are read. GetQiangJiaoDian first clears the sizes of parts that are switched
// off, then has ZmWallCorners compute the corners.
CZM_Qiang::CZM_Qiang() {
  Rein_Prop bar;
  if (get_rein_property(m_nBanGangJinDj, &bar)) m_fBanFy = bar.fy;
  Con_Prop rc;
  if (get_rc_property(m_nBanHNTDj, &rc)) m_fBanZhuLa = rc.ft;
  m_fBanJian = 0.7f * m_fBanZhuLa;
}

int CZM_Qiang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  const int loads = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fH, m_fDingKuan, m_fMianPo, m_fBeiPo);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fJiDiQingXie, m_fB1, m_fH1, m_fBT1);
  std::fprintf(fp, "%f,%f,%d,%d\n", m_fBT, m_fHT, m_nTaiJie, m_nTuQi);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fB2, m_fH2, m_fB3, m_fH3);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fQiTiGama, m_fRongXu_Ya, m_fRongXu_Jian, m_fRongXu_La);
  std::fprintf(fp, "%f,%d,%d,%d\n", m_fRongXu_WanLa, m_nQiTiLeiXing, m_nShaJiang, m_nTieLuDj);
  std::fprintf(fp, "%f,%f,%d,%f\n", m_fDiJiMoCa, m_fQiTiMoCa, m_nTaiJiePoTong, m_fTaiJiePo);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fBaoLiu[0], m_fBaoLiu[1], m_fBaoLiu[2], m_fDuanChang);
  std::fprintf(fp, "%d,%f,%f,%f\n", m_nJiDiKuan, m_fChengZai, m_fJiDiMoCa, m_fFuLiXiShu);
  std::fprintf(fp, "%d,%d,%f,%f\n", m_nDiJiLeiXing, m_nDiZhenPianXin, m_fDiZhenChengZai, m_fDiZhenLi);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fTiGao[0], m_fTiGao[1], m_fTiGao[2], m_fTiGao[3]);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fTiGao[4], m_fTuQi_WanLa, m_fTuQi_Jian, m_fTuQi_BeiDong);
  // The load count and the layout number share this line, so the loader knows both before it
  // reaches the first part that depends on them.
  std::fprintf(fp, "%f,%f,%d,%d,%d\n", m_fDongShui[0], m_fDongShui[1], m_nFuLiQingFu, loads, 3);
  for (int i = 0; i < loads; ++i) m_FuJiaLi[i].SaveData(fp);
  std::fprintf(fp, "%d,%f,%f,%f\n", m_nJiChu, m_fBanTiaoChu, m_fBanGenGao, m_fBanDuanGao);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fSunKuan, m_fSunGao, m_fJiChuGama, m_fBanFy);
  std::fprintf(fp, "%f,%f,%f,%f,%f\n", m_fBanZhuLa, m_fBanJian, m_fBanBaoHu, m_fZhuangQiangJu, m_fBanXiShu);
  // Repeats m_fBanFy, m_fBanZhuLa and m_fBanJian from the two lines before. LoadData reads both
  // sets, so with layout 3 the values here are the ones that stay, while lower layouts use the
  // earlier ones.
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d,%f,%d,%d,%f,%f,%f,\n", m_nCaiLiao[0], m_nCaiLiao[1], m_nCaiLiao[2],
               m_nCaiLiao[3], m_nCaiLiaoOption, m_bShuiNiShaJiang, m_fBaoLiu4, m_nBanHNTDj, m_nBanGangJinDj, m_fBanFy,
               m_fBanZhuLa, m_fBanJian);
  std::fprintf(fp, "%f, %f, %f, %f, %f, %f\n", m_fQiangDu[0], m_fQiangDu[1], m_fQiangDu[2], m_fQiangDu[3],
               m_fQiangDu[4], m_fQiangDu[5]);
  return 1;
}

int CZM_Qiang::LoadData(FILE* fp) {
  char b[kZmLine];
  int layout = 0;
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fH, &m_fDingKuan, &m_fMianPo, &m_fBeiPo);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fJiDiQingXie, &m_fB1, &m_fH1, &m_fBT1);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%d,%d", &m_fBT, &m_fHT, &m_nTaiJie, &m_nTuQi);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fB2, &m_fH2, &m_fB3, &m_fH3);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fQiTiGama, &m_fRongXu_Ya, &m_fRongXu_Jian, &m_fRongXu_La);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%d,%d,%d", &m_fRongXu_WanLa, &m_nQiTiLeiXing, &m_nShaJiang, &m_nTieLuDj);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%d,%f", &m_fDiJiMoCa, &m_fQiTiMoCa, &m_nTaiJiePoTong, &m_fTaiJiePo);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fBaoLiu[0], &m_fBaoLiu[1], &m_fBaoLiu[2], &m_fDuanChang);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%f,%f", &m_nJiDiKuan, &m_fChengZai, &m_fJiDiMoCa, &m_fFuLiXiShu);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%d,%f,%f", &m_nDiJiLeiXing, &m_nDiZhenPianXin, &m_fDiZhenChengZai, &m_fDiZhenLi);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fTiGao[0], &m_fTiGao[1], &m_fTiGao[2], &m_fTiGao[3]);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fTiGao[4], &m_fTuQi_WanLa, &m_fTuQi_Jian, &m_fTuQi_BeiDong);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%d,%d,%d", &m_fDongShui[0], &m_fDongShui[1], &m_nFuLiQingFu, &m_nFuJiaLiNum, &layout);
  // From layout 1 the count governs how many load blocks follow. Layout 0 has one block in every
  // case, read into the first slot.
  if (layout >= 1) {
    if (pilex::ReadZmBlocks(fp, m_nFuJiaLiNum, m_FuJiaLi, pilex::kZmMaxLoads, "墙附加力") < 0) return 0;
  } else if (!m_FuJiaLi[0].LoadData(fp)) {
    return 0;
  }
  m_nFuJiaLiNum = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%d,%f,%f,%f", &m_nJiChu, &m_fBanTiaoChu, &m_fBanGenGao, &m_fBanDuanGao);
  if (!ZmLine(fp, b)) return 0;
  vsscanf(b, "%f,%f,%f,%f", &m_fSunKuan, &m_fSunGao, &m_fJiChuGama, &m_fBanFy);
  if (!ZmLine(fp, b)) return 0;
  // The fifth number belongs to layout 2 and later. For older blocks it is not asked for, and
  // m_fBanXiShu keeps its value.
  if (layout >= 2)
    vsscanf(b, "%f,%f,%f,%f,%f", &m_fBanZhuLa, &m_fBanJian, &m_fBanBaoHu, &m_fZhuangQiangJu, &m_fBanXiShu);
  else
    vsscanf(b, "%f,%f,%f,%f", &m_fBanZhuLa, &m_fBanJian, &m_fBanBaoHu, &m_fZhuangQiangJu);
  if (layout >= 3) {
    if (!ZmLine(fp, b)) return 0;
    vsscanf(b, "%d,%d,%d,%d,%d,%d,%f,%d,%d,%f,%f,%f", &m_nCaiLiao[0], &m_nCaiLiao[1], &m_nCaiLiao[2], &m_nCaiLiao[3],
            &m_nCaiLiaoOption, &m_bShuiNiShaJiang, &m_fBaoLiu4, &m_nBanHNTDj, &m_nBanGangJinDj, &m_fBanFy, &m_fBanZhuLa,
            &m_fBanJian);
    if (!ZmLine(fp, b)) return 0;
    vsscanf(b, "%f,%f,%f,%f,%f,%f", &m_fQiangDu[0], &m_fQiangDu[1], &m_fQiangDu[2], &m_fQiangDu[3], &m_fQiangDu[4],
            &m_fQiangDu[5]);
  }
  return 1;
}

// Brings the sizes into line with the switches. Without m_nTaiJie the sizes of both steps become
// 0; with m_nTuQi set the base tilt becomes 0, so the two are not combined. The cleared sizes are
// lost, and setting the switch again does not bring them back.
void CZM_Qiang::Check_XieTiaoXing() {
  if (m_nTaiJie == 0) m_fB1 = m_fH1 = m_fB2 = m_fH2 = 0;
  if (m_nTuQi == 0)
    m_fBT1 = m_fBT = m_fHT = 0;
  else
    m_fJiDiQingXie = 0;
}

// Not const, because the check may change the wall itself. Both arrays need room for 11 points.
int CZM_Qiang::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  return pilex::ZmWallCorners(*this, x, y);
}

// The origin is the front top corner, with y upwards, so depths are negative. Points run from the
// front top to the back top, down the back, along the base to the toe and up the front steps. The
// count is 7 with no step, 9 with one and 11 with two. For H 5, t 1, m1 0.25, m2 0 and a flat base
// the toe is (-1.25, -5) and the back foot (1, -5).
int pilex::ZmWallCorners(const CZM_Qiang& w, float* x, float* y) {
  const float H = w.m_fH, t = w.m_fDingKuan, m1 = w.m_fMianPo, m2 = w.m_fBeiPo, n = w.m_fJiDiQingXie;
  // The step risers take the slope of the front face if m_nTaiJiePoTong is set, otherwise their
  // own.
  const float s = w.m_nTaiJiePoTong ? m1 : w.m_fTaiJiePo;
  x[0] = 0, y[0] = 0;
  x[1] = t, y[1] = 0;
  int count = 4;
  if (!w.m_nTaiJie) {
    x[3] = -H * m1, y[3] = -H;
  } else if (w.m_fB2 < 0.001f || w.m_fH2 < 0.001f) {
    // One step, worked from the face down to the toe. With H 5, m1 0.25, step height 1, width 0.5
    // and s 0, point 5 is (-1, -4), point 4 is (-1.5, -4) and the toe, point 3, is (-1.5, -5).
    y[5] = -(H - w.m_fH1), x[5] = y[5] * m1;
    x[4] = x[5] - w.m_fB1, y[4] = y[5];
    x[3] = x[4] - w.m_fH1 * s, y[3] = -H;
    count = 6;
  } else {
    // Two steps: the upper one uses m_fB2 and m_fH2, the lower one m_fB1 and m_fH1, and the toe is
    // again point 3.
    y[7] = -(H - w.m_fH1 - w.m_fH2), x[7] = y[7] * m1;
    x[6] = x[7] - w.m_fB2, y[6] = y[7];
    x[5] = x[6] - w.m_fH2 * s, y[5] = -(H - w.m_fH1);
    x[4] = x[5] - w.m_fB1, y[4] = y[5];
    x[3] = x[4] - w.m_fH1 * s, y[3] = -H;
    count = 8;
  }
  float a1, b1, c1, a2, b2, c2;
  // The base passes through the toe and falls by n for each unit to the right. With the toe at
  // (-1.25, -5), n 0.1 and a vertical back at x 1, the back foot lies at y -5.225.
  line_func(x[3], y[3], x[3] + 1, y[3] - n, a1, b1, c1);
  line_func(t, 0, t + m2, -1, a2, b2, c2);
  // Presets the back foot to the toe, so the point has a value before the intersection is asked
  // for.
  x[2] = x[3], y[2] = y[3];
  line_func_inter(a1, b1, c1, a2, b2, c2, x[2], y[2]);
  // Frees places 2 to 4 for the rear projection. The loop runs downwards because source and target
  // overlap; running upwards would overwrite points that have not been moved yet.
  for (int i = count - 1; i >= 2; --i) x[i + 3] = x[i], y[i + 3] = y[i];
  // Without a rear projection these three points coincide with the back foot, now point 5, so the
  // numbering is the same for both shapes.
  for (int i = 2; i <= 4; ++i) x[i] = x[5], y[i] = y[5];
  count += 3;
  // The projection is built if it has a width and its top lies above the back foot. Point 2 is on
  // the back face, and point 3 is m_fB3 further out at the same level.
  if (w.m_fB3 > 0.001f && -H + w.m_fH3 > y[5] + 0.001f) {
    y[2] = y[6] + w.m_fH3;
    x[2] = t - m2 * y[2];
    x[3] = x[2] + w.m_fB3, y[3] = y[2];
    // If the projection ends short of the back foot, its outer edge runs down to that foot.
    // Otherwise it drops vertically to the prolonged base line.
    if (x[3] < x[5])
      x[4] = x[5], y[4] = y[5];
    else
      x[4] = x[3], y[4] = y[6] - (x[3] - x[6]) * n;
  }
  return count;
}

// Slopes are printed as 1 to m, the sideways offset per unit of height, which is how ZmWallCorners
// uses them.
int CZM_Qiang::Out_TiaoJian(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fDingKuan);
  std::fprintf(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  std::fprintf(fp, "    背坡倾斜坡度: 1:%.3f\n", m_fBeiPo);
  std::fprintf(fp, "    \n");
  return 1;
}
