// The calculation conditions at the head of every slope calculation book.
#include <algorithm>

#include "slopemodel/SlipcalData.h"

namespace {

// Writes the input conditions of a slope calculation to an open text file, so the calculation book
// can be read without the model. Out_TiaoJian drives it: control parameters, earthquake, slope
// segments and soil first, then water, slip surface, strips and the calculation target through the
// helper methods. The text is appended in call order to one FILE pointer, so the order of calls is
// the order of sections. Which lines appear depends on the design code, the target and the slip
// surface shape held in the object.
const char* const kGongQi[] = {"稳定渗流期", "施工期", "水位降落期"};
const char* const kYuanHuMuBiao[] = {"自动搜索最危险滑裂面",       "指定圆心范围搜索最危险滑裂面",
                                     "给定圆心、半径计算安全系数", "给定圆心计算安全系数",
                                     "给定圆弧出入、口范围搜索危险滑面", "给定滑弧三点坐标计算安全系数"};
const char* const kZheXianFangFa[] = {"摩根斯顿—普赖斯法", "简化Janbu法", "简化Bishop法", "Janbu普遍条分法"};
const char* const kZhiXianMuBiao[] = {"自动搜索最危险滑裂面", "自动搜索过某点的最危险滑裂面", "过某点某一角度的安全系数"};
const char* const kShengYuMuBiao[] = {"计算剩余下滑力", "自动搜索最危险滑动面", "已知安全系数计算C,Φ", "计算安全系数"};

// An index outside the table gives an empty string, so a stored option that is out of range still
// prints its label, with nothing after it. The caller passes n by hand, so it must change together
// with the table: 3 for kGongQi, 6 for kYuanHuMuBiao.
const char* Pick(const char* const* list, int n, int i) { return i >= 0 && i < n ? list[i] : ""; }

}  // namespace

// A null fp returns 0 before anything is written; otherwise the result is 1, whatever the single
// writes return.
int CSlipcalData::Out_TiaoJian(FILE* fp) {
  if (!fp) return 0;
  fputs("[控制参数]:\n", fp);
  fprintf(fp, "    采用规范:\t%s\n", GuiFanName());
  // Codes 0, 4, 5 and 8 get no work period line.
  if (m_nGuiFan == 1 || m_nGuiFan == 2 || m_nGuiFan == 3 || m_nGuiFan == 6 || m_nGuiFan == 7)
    fprintf(fp, "    计算工期:\t%s\n", Pick(kGongQi, 3, m_nGongQi));
  if (m_nMuBiao == 0) fputs("    计算目标:\t安全系数计算\n", fp);
  else if (m_nMuBiao == 1) fputs("    计算目标:\t剩余下滑力计算\n", fp);
  else fputs("    计算目标:\t锚杆设计\n", fp);
  // The shape is a choice only for safety factor and anchor design. The residual thrust target has
  // its surface listed segment by segment further down instead.
  if (m_nMuBiao == 0 || m_nMuBiao == 2) {
    if (m_nHuaMian == 0) fputs("    滑裂面形状: 圆弧滑动法\n", fp);
    else if (m_nHuaMian == 1) fputs("    滑裂面形状: 直线滑动法\n", fp);
    else fputs("    滑裂面形状: 折线形滑面\n", fp);
  }
  // Zero or less means no earthquake. The stored value counts from 1: 1 prints as 7 degrees and
  // takes coefficient 0, 3 prints as 9 and takes coefficient 2. The clamp keeps the index within 0
  // to 4.
  if (m_nLieDu > 0) {
    fprintf(fp, "    地震烈度: %d 度\n", m_nLieDu + 6);
    fprintf(fp, "    水平地震系数: %.3f\n", m_fDZXiShu[std::clamp(m_nLieDu - 1, 0, 4)]);
    fprintf(fp, "    地震作用综合系数:  %.3f\n", m_fDZZongHe);
    fprintf(fp, "    地震作用重要性系数: %.3f\n", m_fDZZhongYao);
    fputs(m_bDZZhiXin ? "    地震力作用位置: 质心处\n" : "    地震力作用位置: 滑弧处\n", fp);
    // Only the trapezoid and the polygon have top and bottom coefficients; any other value is
    // printed as the rectangle, which has none.
    if (m_nJiaSuDuFenBu == 1) {
      fputs("    水平加速度分布类型：倒梯形\n", fp);
      fprintf(fp, "    倒梯形顶部系数: %.3f\n", m_fJiaSuDuDing);
      fprintf(fp, "    倒梯形底部系数: %.3f\n", m_fJiaSuDuDi);
    } else if (m_nJiaSuDuFenBu == 2) {
      fputs("    水平加速度分布类型：多边形\n", fp);
      fprintf(fp, "    多边形顶部系数: %.3f\n", m_fJiaSuDuDing);
      fprintf(fp, "    多边形底部系数: %.3f\n", m_fJiaSuDuDi);
    } else {
      fputs("    水平加速度分布类型：矩形\n", fp);
    }
  } else {
    fputs("    不考虑地震\n", fp);
  }
  fputs("\n[坡面信息]\n", fp);
  fprintf(fp, "    坡面线段数 %d\n", m_nPoXianShu);
  fputs("      坡面线号  水平投影(m)  竖直投影(m)    超载数\n", fp);
  // The line above prints the stored count, while the loop is clamped to stay inside m_PoXian.
  // Rows are numbered from 1.
  for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) m_PoXian[i].OutData(fp, i + 1);
  fputs("\n[土层信息]\n", fp);
  Out_TuCeng(fp);
  OutShuiMian(fp);
  // A given slip surface is listed for residual thrust, and for complex-layer data (kind 2, as
  // CSlipcalData_FuZa sets it) when a polyline surface is checked rather than searched for.
  if (m_nMuBiao == 1 || (m_nDataKind == 2 && m_nHuaMian == 2 && m_nZheXianMuBiao == 0)) {
    fputs("\n[滑面信息]\n", fp);
    fprintf(fp, "    滑面线段数 %d", m_nHuaMianXianShu);
    fprintf(fp, "    滑面线起始点坐标: (%.3f,%.3f)\n", m_fHuaMianX0, m_fHuaMianY0);
    fputs("    滑动面线号 水平投影(m)  竖直投影(m)  矢高(m)  粘聚力(kPa) 内摩擦角(度)  粘聚力1(kPa) 内摩擦角1(度)\n", fp);
    for (int i = 0; i < std::clamp(m_nHuaMianXianShu, 0, kMaxSegments); ++i)
      m_HuaMianXian[i].OutData(fp, i + 1, UseZuHeQiangDu());
  }
  if (m_nJinDaiShu > 0) OutJinDai(fp);
  OutJiSuanTiaoJian(fp);
  return 1;
}

// Without water a single line is written and every other water setting is left out, even if values
// are stored.
void CSlipcalData::OutShuiMian(FILE* fp) const {
  if (!m_bKaoLvShui) {
    fputs("    不考虑水的作用\n", fp);
    return;
  }
  fputs("\n[水面信息]\n", fp);
  if (m_nGuiFan != 4) fputs(m_bZongYingLi ? "    采用总应力法\n" : "    采用有效应力法\n", fp);
  // The pore pressure method is left out in one case only: code 0 with total stress.
  if (!(m_nGuiFan == 0 && m_bZongYingLi))
    fputs(m_bShenTouKongXiShuiYa ? "    孔隙水压力采用渗流方法计算\n" : "    孔隙水压力采用近似方法计算\n", fp);
  fputs(m_bBuKaoLvShenTouLi ? "    不考虑渗透力作用\n" : "    考虑渗透力作用\n", fp);
  fputs(m_bWaiCeJingShuiYa ? "    考虑边坡外侧静水压力\n" : "    不考虑边坡外侧静水压力\n", fp);
  if (m_nGuiFan != 0 && m_nGuiFan != 5 && m_nGuiFan != 8) fprintf(fp, "    坝坡外水位: %.3f(m)\n", m_fPoWaiShuiWei);
  // In a drawdown two water lines are echoed. The one before the drop is written here, and the
  // heading that closes this block introduces the common water line below as the one after it.
  // Without a drawdown that line stands alone.
  if (NeedDrawdownWaterLine()) {
    fputs("\n   库水位降落前参数：", fp);
    fprintf(fp, "\n    水面线段数 %d", m_nShuiXianQianShu);
    fprintf(fp, "    水面线起始点坐标: (%.3f,%.3f)\n", m_fShuiXianQianX0, m_fShuiXianQianY0);
    fputs("     水面线号   水平投影(m) 竖直投影(m)\n", fp);
    for (int i = 0; i < std::clamp(m_nShuiXianQianShu, 0, kMaxSegments); ++i) m_ShuiXianQian[i].OutData(fp, i + 1);
    fputs("\n   库水位降落后参数：", fp);
  }
  fprintf(fp, "\n    水面线段数 %d", m_nShuiXianShu);
  fprintf(fp, "    水面线起始点坐标: (%.3f,%.3f)\n", m_fShuiXianX0, m_fShuiXianY0);
  fputs("     水面线号   水平投影(m) 竖直投影(m)\n", fp);
  for (int i = 0; i < std::clamp(m_nShuiXianShu, 0, kMaxSegments); ++i) m_ShuiXian[i].OutData(fp, i + 1);
}

// One of three layouts is chosen: anchors being designed, anchors with given dimensions, or
// geotextile for type 0. The first two return early, so the geotextile part must stay last. Each
// layout passes OutData its own selector, which has to be changed along with the column heading
// above it.
void CSlipcalData::OutJinDai(FILE* fp) const {
  fputs("\n[筋带信息]\n", fp);
  const int n = std::clamp(m_nJinDaiShu, 0, kMaxJinDai);
  const bool codes058 = m_nGuiFan == 0 || m_nGuiFan == 5 || m_nGuiFan == 8;
  // Matters only for codes 0, 5 and 8, where it replaces the bond working condition coefficient
  // with a safety factor K. The other codes print a safety factor either way.
  const bool switch2013 = m_nGuiFanBan[5] != 0;
  if (m_nJinDaiLeiXing != 0 && m_nMuBiao == 2) {
    fprintf(fp, "    锚杆(索)道数: %d\n", m_nJinDaiShu);
    if (m_nJinDaiLeiXing == 1) {
      // A grade outside 1 to 4 drops the whole line instead of asking for a name.
      if (m_nGangJinDengJi >= 1 && m_nGangJinDengJi <= 4)
        fprintf(fp, "    锚杆等级: %s\n", GangJinMingCheng(m_nGangJinDengJi));
    } else {
      fprintf(fp, "    锚索强度: %.3f\n", m_fMaoSuoQiangDu);
    }
    // Cleared only when the working condition coefficient is printed, since the tensile safety
    // factor Kb does not go with it.
    bool kb = true;
    if (codes058) {
      if (switch2013) {
        fprintf(fp, "    锚杆锚固体抗拔安全系数K: %.3f\n", m_fKBa);
      } else {
        fprintf(fp, "    锚固体与地层粘结工作条件系数: %.3f\n", m_fXi1);
        kb = false;
      }
    } else {
      fprintf(fp, "    锚固体最小抗拔安全系数: %.3f\n", m_fKBa);
    }
    if (kb) fprintf(fp, "    锚杆杆体抗拉安全系数Kb: %.3f\n", m_fKb);
    fprintf(fp, "    筋带力调整系数: %.3f\n", m_fJinDaiLiTiaoZheng);
    fprintf(fp, "    锚杆(索)最大长度: %.3f\n", m_fMaoGanMaxChang);
    fprintf(fp, "    锚固构造长度: %.3f\n", m_fGouZaoChang);
    fprintf(fp, "    锚固增加步长: %.3f\n", m_fMaoGuBuChang);
    fprintf(fp, "    自由长度超过滑面长度: %.3f\n\n", m_fZiYouChaoChu);
    fputs("    筋带号   距地面   水平间距   倾角\t锚固段   法向力发\n", fp);
    fputs("             高度(m)     (m)    (度)     直径(m)  挥系数\n", fp);
    for (int i = 0; i < n; ++i) m_JinDai[i].OutData(fp, i + 1, 33, 1);
    return;
  }
  if (m_nJinDaiLeiXing != 0) {
    if (m_nJinDaiLeiXing == 1) {
      fputs("    采用锚杆\n", fp);
      fprintf(fp, "    锚杆道数: %d\n", m_nJinDaiShu);
    } else {
      fputs("    采用锚索\n", fp);
      fprintf(fp, "    锚索道数: %d\n", m_nJinDaiShu);
    }
    fprintf(fp, "    筋带力调整系数: %.3f\n", m_fJinDaiLiTiaoZheng);
    // Code 5 with the switch off prints m_fXi1; code 5 with it on, or code 1 with either setting,
    // prints m_fKBa.
    if (switch2013 || !codes058) fprintf(fp, "    锚固体抗拔安全系数K: %.3f\n", m_fKBa);
    else fprintf(fp, "    锚固体与地层粘结工作条件系数: %.3f\n", m_fXi1);
    // A polyline surface swaps the last column from the normal force factor to the minimum
    // pull-out value. Both heading lines and the row selector (2 instead of 1) follow this one
    // flag, so that they agree.
    const bool polyline = m_nHuaMian == 2;
    fprintf(fp, "       筋带号  距地面  水平间距  总长度\t  倾角    材料抗拉\t锚固段\t  锚固段  %s\n",
            polyline ? "抗拔最小" : "法向力发");
    fprintf(fp, "               高度(m)    (m)     (m)\t  (度)     力(kN)\t长度(m)  直径(m)  %s\n",
            polyline ? "值(kN)" : "挥系数");
    for (int i = 0; i < n; ++i) m_JinDai[i].OutData(fp, i + 1, polyline ? 2 : 1, m_nJinDaiLeiXing);
    return;
  }
  fputs("    采用土工布\n", fp);
  fprintf(fp, "    筋带道数: %d\n", m_nJinDaiShu);
  fputs(m_bJinDaiFangXiang ? "    筋带拉力作用方向: \t筋带力作用于筋带方向\n" : "    筋带拉力作用方向: \t筋带力作用于滑面切线方向\n", fp);
  fprintf(fp, "    筋带力调整系数: %.3f\n", m_fJinDaiLiTiaoZheng);
  fprintf(fp, "    锚固体最小抗拔安全系数: %.3f\n", m_fKBa);
  // The normal force factor gets its extra column only when the pull acts along the strip and the
  // surface is not a polyline.
  if (m_nHuaMian != 2 && m_bJinDaiFangXiang) {
    fputs("       筋带号  距地面  水平间距  总长度\t  倾角    材料抗拉\t锚固段\t  锚固段   粘结强   抗拔最小  法向力发\n", fp);
    fputs("               高度(m)    (m)     (m)\t  (度)     力(kN)\t长度(m)  直径(m)  度(kPa)  值(kN)    挥系数\n", fp);
    for (int i = 0; i < n; ++i) m_JinDai[i].OutData(fp, i + 1, 0, 0);
  } else {
    fputs("       筋带号  距地面  水平间距  总长度\t  倾角    材料抗拉\t锚固段\t  锚固段   粘结强   抗拔最小\n", fp);
    fputs("               高度(m)    (m)     (m)\t  (度)     力(kN)\t长度(m)  直径(m)  度(kPa)  值(kN)\n", fp);
    for (int i = 0; i < n; ++i) m_JinDai[i].OutData(fp, i + 1, 2, 0);
  }
}

// The target is tested before the shape: residual thrust returns first, so m_nHuaMian has no
// effect on it. After that come arc, polyline and, for any other shape value, the straight line.
void CSlipcalData::OutJiSuanTiaoJian(FILE* fp) const {
  fputs("\n[计算条件]\n", fp);
  if (m_nMuBiao == 1) {
    fprintf(fp, "    剩余下滑力计算目标: %s\n", Pick(kShengYuMuBiao, 4, m_nShengYuMuBiao));
    fprintf(fp, "    安全系数的使用方法: %s\n", m_nAnQuanFangFa ? "降低抗剪强度(R/K模型)" : "扩大自重下滑力(KT模型)");
    bool arcs = false;
    // One segment with a rise above 0.001 is enough to count the surface as curved. The slice
    // width is then worth printing for targets 0 and 3; targets 1 and 2 print it regardless.
    for (int i = 0; i < std::clamp(m_nHuaMianXianShu, 0, kMaxSegments); ++i) arcs = arcs || m_HuaMianXian[i].m_fShiGao > 0.001f;
    auto safety = [&] { fprintf(fp, "    剩余下滑力计算时的安全系数:  %.3f\n", m_fShengYuK); };
    auto arcWidth = [&] { fprintf(fp, "    圆弧面条分法土条宽度:        %.3f(m)\n", m_fHuTuTiaoKuan); };
    auto edge = [&] { fprintf(fp, "    自动搜索时可动的滑动边号:    %d\n", m_nKeDongBian); };
    switch (m_nShengYuMuBiao) {
      case 0:
        safety();
        if (arcs) arcWidth();
        break;
      case 1:
        safety();
        edge();
        fprintf(fp, "    自动搜索可动边上点数:        %d\n", m_nKeDongDianShu);
        arcWidth();
        fprintf(fp, "    搜索步长:                    %.3f(m)\n", m_fShengYuBuChang);
        break;
      case 2:
        safety();
        edge();
        arcWidth();
        // The flag names the parameter that varies, and the limit printed next belongs to that
        // same parameter.
        fputs(m_bGaiBianC ? "    固定Φ,改变C\n" : "    固定C,改变Φ\n", fp);
        if (m_bGaiBianC) fprintf(fp, "    最大的C:   %.3f(kPa)", m_fCMax);
        else fprintf(fp, "    最大的Φ:  %.3f(度)", m_fFaiMax);
        break;
      case 3:
        if (arcs) arcWidth();
        break;
      default:
        break;
    }
    return;
  }
  if (m_nHuaMian == 0) {
    const char* methods[] = {"    圆弧稳定分析方法:   瑞典条分法\n", "    圆弧稳定分析方法:   Bishop法\n",
                             "    圆弧稳定分析方法:   Janbu法\n"};
    // Any value but the ordinary method's and Bishop's is weighed as Janbu's.
    fputs(methods[m_nYuanHuFangFa == 0 || m_nYuanHuFangFa == 1 ? m_nYuanHuFangFa : 2], fp);
    fputs(m_bTuTiaoFanXiang ? "    土条重切向分力与滑动方向反向时: 当抗滑力对待\n"
                            : "    土条重切向分力与滑动方向反向时: 当下滑力对待\n",
          fp);
    fprintf(fp, "    稳定计算目标: %s\n", Pick(kYuanHuMuBiao, 6, m_nYuanHuMuBiao));
    fprintf(fp, "    条分法的土条宽度: %.3f(m)\n", m_fTuTiaoKuan);
    auto steps = [&] {
      fprintf(fp, "    搜索时的圆心步长: %.3f(m)\n", m_fYuanXinBuChang);
      fprintf(fp, "    搜索时的半径步长: %.3f(m)\n", m_fBanJingBuChang);
    };
    auto centre = [&] {
      fprintf(fp, "    圆心X坐标: %.3f(m)\n", m_fYuanXinX);
      fprintf(fp, "    圆心Y坐标: %.3f(m)\n", m_fYuanXinY);
    };
    // Each target prints only the inputs it uses: a fully given circle (2) has no search steps,
    // and a given centre (3) has a radius step and radius range but no centre step.
    switch (m_nYuanHuMuBiao) {
      case 0:
        steps();
        break;
      case 1:
        fprintf(fp, "    搜索范围最小X: %.3f(m)\n", m_fSouXMin);
        fprintf(fp, "    搜索范围最大X: %.3f(m)\n", m_fSouXMax);
        fprintf(fp, "    搜索范围最小Y: %.3f(m)\n", m_fSouYMin);
        fprintf(fp, "    搜索范围最大Y: %.3f(m)\n", m_fSouYMax);
        steps();
        break;
      case 2:
        centre();
        fprintf(fp, "    半径: %.3f(m)\n", m_fBanJing);
        break;
      case 3:
        centre();
        fprintf(fp, "    搜索时的半径步长: %.3f(m)\n", m_fBanJingBuChang);
        fprintf(fp, "    搜索范围最小半径为: %.3f(m)\n", m_fBanJingMin);
        fprintf(fp, "    搜索范围最大半径为: %.3f(m)\n", m_fBanJingMax);
        break;
      case 4:
        fprintf(fp, "    圆弧入口起点x坐标: %.3f(m)\n", m_fRuKouX0);
        fprintf(fp, "    圆弧入口终点x坐标: %.3f(m)\n", m_fRuKouX1);
        fprintf(fp, "    圆弧出口起点x坐标: %.3f(m)\n", m_fChuKouX0);
        fprintf(fp, "    圆弧出口终点x坐标: %.3f(m)\n", m_fChuKouX1);
        fprintf(fp, "    搜索时的圆心步长: %.3f(m)\n", m_fYuanXinBuChang);
        fprintf(fp, "    入口搜索步长: %.3f(m)\n", m_fRuKouBuChang);
        fprintf(fp, "    出口搜索步长: %.3f(m)\n", m_fChuKouBuChang);
        fprintf(fp, "    搜索圆弧底的上限: %.3f(m)\n", m_fHuDiShang);
        fprintf(fp, "    搜索圆弧底的下限: %.3f(m)\n", m_fHuDiXia);
        fprintf(fp, "    圆弧限制最小矢高: %.3f(m)\n", m_fZuiXiaoShiGao);
        break;
      default:
        break;
    }
    return;
  }
  if (m_nHuaMian == 2) {
    fprintf(fp, "    稳定计算目标: %s\n", m_nZheXianMuBiao == 0 ? "指定滑面的安全系数" : "自动搜索最危险滑面");
    fprintf(fp, "    稳定分析方法: %s\n", Pick(kZheXianFangFa, 4, m_nZheXianFangFa));
    fprintf(fp, "    土条宽度(m): %.3f\n", m_fTuTiaoKuan);
    // Method 0 is Morgenstern-Price, the first entry of kZheXianFangFa. The interslice force
    // function and the second tolerance are printed for it alone.
    const bool mp = m_nZheXianFangFa == 0;
    if (mp) fprintf(fp, "    条间力函数类型: %s\n", m_DieDai.m_nTiaoJianLi == 2 ? "半正弦曲线" : "常量");
    fprintf(fp, "    非线性方程求解容许误差: %.5f\n", m_DieDai.m_fRongXu);
    if (mp) fprintf(fp, "    非线性方程组求解容许误差: %.5f\n", m_DieDai.m_fRongXuZu);
    fprintf(fp, "    方程求解允许的最大迭代次数: %d\n", m_DieDai.m_nDieDaiShu);
    // A given surface needs no search, so the search settings below are skipped.
    if (m_nZheXianMuBiao == 0) return;
    const CWDZheXianSouSuo& s = m_ZheXianSouSuo;
    fprintf(fp, "    搜索有效滑面数: %d\n", s.m_nYouXiaoShu);
    if (s.m_bJiaoDuXian) {
      fprintf(fp, "    起始段夹角上限(度): %.3f\n", s.m_fJiaoDuShang);
      fprintf(fp, "    起始段夹角下限(度): %.3f\n", s.m_fJiaoDuXia);
    } else {
      fputs("    起始段夹角上限(度): 5\n", fp);
      fputs("    起始段夹角下限(度): 45\n", fp);
    }
    // Limits the user did not set are printed as defaults derived from this height. With H = 9 the
    // segment length runs from 3 to 6 and the exit range starts at -9.
    const float H = GetMaxSurfaceY();
    fprintf(fp, "    段长最小值(m): %.3f\n", s.m_bDuanChangXian ? s.m_fDuanChangMin : H / 3.0f);
    fprintf(fp, "    段长最大值(m): %.3f\n", s.m_bDuanChangXian ? s.m_fDuanChangMax : 2.0f * H / 3.0f);
    float xs[kMaxSegments + 3], ys[kMaxSegments + 3];
    const int n = GetPoMianPoints(xs, ys);
    // The last of the n points is left out of the maximum. The range must not be empty, so this
    // relies on GetPoMianPoints giving at least two points.
    const float xmax = *std::max_element(xs, xs + n - 1);
    fprintf(fp, "    出口点起始x坐标(m): %.3f\n", s.m_bChuRuKouXian ? s.m_fChuKouX0 : -H);
    fprintf(fp, "    出口点结束x坐标(m): %.3f\n", s.m_bChuRuKouXian ? s.m_fChuKouX1 : GetCrestX());
    fprintf(fp, "    入口点起始x坐标(m): %.3f\n", s.m_bChuRuKouXian ? s.m_fRuKouX0 : 0.0f);
    fprintf(fp, "    入口点结束x坐标(m): %.3f\n", s.m_bChuRuKouXian ? s.m_fRuKouX1 : xmax);
    return;
  }
  fprintf(fp, "    稳定计算目标: %s\n", Pick(kZhiXianMuBiao, 3, m_nZhiXianMuBiao));
  // Target 0 varies both height and angle, target 1 fixes the height and varies the angle, and any
  // other value fixes both.
  if (m_nZhiXianMuBiao == 0) {
    fprintf(fp, "     自动搜索时Y坐标增量:    %.3f(m)\n", m_fYBuChang);
    fprintf(fp, "     自动搜索时角度的增量:   %.3f(度)\n", m_fJiaoBuChang);
    fprintf(fp, "     破裂面的最小角度:       %.3f(度)\n", m_fJiaoMin);
    fprintf(fp, "     破裂面的最大角度:       %.3f(度)\n", m_fJiaoMax);
  } else if (m_nZhiXianMuBiao == 1) {
    fprintf(fp, "     破裂点的高度:\t\t    %.3f(m)\n", m_fPoLieDianGao);
    fprintf(fp, "     自动搜索时角度的增量:  %.3f(度)\n", m_fJiaoBuChang);
    fprintf(fp, "     破裂面的最小角度:      %.3f(度)\n", m_fJiaoMin);
    fprintf(fp, "     破裂面的最大角度:      %.3f(度)\n", m_fJiaoMax);
  } else {
    fprintf(fp, "     破裂点的高度:\t\t    %.3f(m)\n", m_fPoLieDianGao);
    fprintf(fp, "     破裂面的角度:          %.3f(度)\n", m_fPoLieJiao);
  }
}
