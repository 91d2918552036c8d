// Input echo of the wall model: the common part, the seismic paragraph, the
// component records and the framing lines of a calculation book. Layered fill
// takes its first layer from the single-fill values; the echo stores them there
// before the layer table, so the table and the calculation after it read the same
// layer. K0 is shown as computed here, not read from the model.
#include <cmath>
#include <ctime>

#include "drawkit3d/rtf.h"
#include "mfc/clock.h"
#include "murus/dtq_base.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::NameAt;

namespace {
// Turns the effective friction angle from degrees into radians for the K0 table. Being float, it
// keeps that calculation in single precision, the same as the model's values.
constexpr float kPi = 3.1415927f;

// The position of a name is its stored code: 1 is submerged, 2 seismic, 3 both. Out_TiaoJian and
// Out_YUANSHUJU test these same numbers, so a name can't be moved without changing their
// conditions.
const char* const kHuanJing[] = {"一般地区", "浸水地区", "抗震地区", "抗震浸水地区"};
// Entry 0 means earthquakes are not considered, and entries 1 to 4 are intensities 6 to 9.
// Out_DiZhenPara subtracts one from the code to index its seismic arrays.
const char* const kLieDu[] = {"不考虑地震", "设计烈度6度", "设计烈度7度", "设计烈度8度", "设计烈度9度"};
const char* const kDiJi[] = {"土质地基", "岩石地基", "坚硬岩石地基"};
const char* const kTieLuDengJi[] = {"1级铁路", "2级铁路", "3级铁路", "1级工业企业铁路"};
const char* const kGongLuDengJi[] = {"高速公路抗震重点工程", "高速公路一般工程", "1级公路抗震重点工程", "1级公路一般工程",
                                     "2级公路抗震重点工程", "2级公路一般工程", "3级公路抗震重点工程", "3级公路一般工程",
                                     "4级公路抗震重点工程"};
// The code chosen here also steers Out_TiaoJian: 0 prints the pressure distribution, 1 the active
// pressure factor, 2 the at-rest table.
const char* const kFangFa[] = {"库仑", "朗肯", "静止"};
const char* const kFenBuMG[] = {"三角形分布", "上三角形下矩形分布"};
const char* const kFenBuXHB[] = {"三角形分布", "矩形分布"};
const char* const kChaoZai[] = {"等代土柱法", "弹性理论法"};
const char* const kMuBiao[] = {"自动搜索最危险滑裂面", "指定范围搜索最危险滑裂面", "给定圆心,半径计算安全系数",
                               "给定圆心计算安全系数"};
// These names end with their own line break, so the format that prints them has none. A name added
// without one would run into the next line of the book.
const char* const kJinDai[] = {"筋带力沿圆弧切线\n", "筋带力沿筋带方向\n", "不考虑筋带力作用\n"};
// Entries 0 to 19 are ordered by sleeper, then soil, then line class, so the index is 10 * sleeper
// + 5 * soil + class. Index 17 = 10 + 5 + 2 is timber sleepers, non-permeable soil, third class.
// Entry 20 marks user input, which Out_Line tests by number.
const char* const kTieLu[] = {
    "1级特重型,渗水土,砼枕",    "1级重型,渗水土,砼枕",    "1,2级次重型,渗水土,砼枕",    "2级中型,渗水土,砼枕",
    "3级轻型,渗水土,砼枕",      "1级特重型,非渗水土,砼枕", "1级重型,非渗水土,砼枕",       "1,2级次重型,非渗水土,砼枕",
    "2级中型,非渗水土,砼枕",    "3级轻型,非渗水土,砼枕",   "1级特重型,渗水土,木枕",       "1级重型,渗水土,木枕",
    "1,2级次重型,渗水土,木枕",  "2级中型,渗水土,木枕",     "3级轻型,渗水土,木枕",         "1级特重型,非渗水土,木枕",
    "1级重型,非渗水土,木枕",    "1,2级次重型,非渗水土,木枕", "2级中型,非渗水土,木枕",     "3级轻型,非渗水土,木枕",
    "用户输入"};
// Out_Line tests positions 12 to 15 by number: 12 and 13 are the user's own loads, 14 and 15 the
// two loads of the 2004 subgrade code. New entries belong at the end, or those tests must move as
// well.
const char* const kGongLu[] = {"汽车-10级(计算荷载)", "汽车-15级(计算荷载)", "汽车-20级(计算荷载)",
                               "汽车-超20级(计算荷载)", "履带-50级(验算荷载)", "挂车-80级(验算荷载)",
                               "挂车-100级(验算荷载)", "挂车-120级(验算荷载)", "公路-I级", "公路-II级", "城-A级",
                               "城-B级", "用户输入(计算荷载)", "用户输入(验算荷载)", "2004路基规范挡土墙车辆荷载",
                               "2004路基规范挡土墙人群荷载"};
const char* const kLeiXing[] = {"局部均载", "集中荷载", "满布均载"};
const char* const kWeekDay[] = {"日", "一", "二", "三", "四", "五", "六"};
}  // namespace

// ---------------------------------------------------------------- component records

int CHuanSuanTuZhu::Out_Line(FILE* fp, int j, int standard, int method) const {
  // The standard decides which fields describe a column. The general standard, and the
  // water-conservancy one with every method except 1 (Rankine), show an equivalent soil column by
  // distance, width and height. With method 1, water conservancy shows a real load instead.
  if (standard == BZ_TONGYONG || (standard == BZ_SHUILI && method != 1)) {
    fprintf_stored(fp, "           第%d个: 距离%.3f(m),宽度%.3f(m),高度%.3f(m)\n", j, m_fJuLi, m_fB0, m_fH0);
  } else if (standard == BZ_SHUILI) {
    // A concentrated load (type 1) keeps its value in m_fP as kN/m; the other types keep theirs in
    // m_fQ as kPa. Value and unit are picked by the same test and must stay paired.
    const float v = m_nLeiXing == 1 ? m_fP : m_fQ;
    fprintf_stored(fp, "           第%d个: %s,距离%.3f(m),宽度%.3f(m),荷载值%.3f(%s)\n", j, NameAt(kLeiXing, m_nLeiXing),
                 m_fJuLi, m_fB0, v, m_nLeiXing == 1 ? "kN/m" : "kPa");
  } else if (standard == BZ_TIELU) {
    // Only the user-defined railway load prints its width and height. For the listed track types
    // the name stands in for the dimensions.
    if (m_nTieLu == 20)
      fprintf_stored(fp, "           第%d个: 距离%.3f(m),宽度%.3f(m),高度%.3f(m)(用户输入)\n", j, m_fJuLi, m_fB0, m_fH0);
    else
      fprintf_stored(fp, "           第%d个: 距离%.3f(m) %s\n", j, m_fJuLi, NameAt(kTieLu, m_nTieLu));
  } else if (m_nGongLu == 12 || m_nGongLu == 13) {
    // Standards not caught by the earlier tests reach this point and are read through the highway
    // load code. Both user-defined loads print their size, and the text in brackets says whether
    // it is a design or a checking load.
    fprintf_stored(fp, "           第%d个: 距离%.3f(m),宽度%.3f(m),高度%.3f(m)(%s)\n", j, m_fJuLi, m_fB0, m_fH0,
                 m_nGongLu == 12 ? "用户输入的计算荷载" : "用户输入的验算荷载");
  } else if (m_nGongLu == 14 || m_nGongLu == 15) {
    // The two loads of the 2004 code print their size as well as their name, unlike the other
    // named highway loads.
    fprintf_stored(fp, "           第%d个: 距离%.3f(m),宽度%.3f(m),高度%.3f(m) %s\n", j, m_fJuLi, m_fB0, m_fH0,
                 NameAt(kGongLu, m_nGongLu));
  } else {
    // Other named vehicle loads show only where they stand and what they are called; width and
    // height are left out of the line.
    fprintf_stored(fp, "           第%d个: 定位距离%.3f(m) %s\n", j, m_fJuLi, NameAt(kGongLu, m_nGongLu));
  }
  return 1;
}

// Prints one slope segment and, beneath it, the soil columns standing on it. The standard and the
// earth pressure method are only passed through, because Out_Line needs them to choose its
// wording.
int CPoMianXianDuan::Out_TiaoJian(FILE* fp, int number, int standard, int method) const {
  fprintf_stored(fp, " %7d  %14.3f  %14.3f  %11d\n", number, m_fDx, m_fDy, m_nTuZhuNum);
  // The row above shows the count as stored, while the loop is held to kMaxTuZhu. A negative count
  // prints no columns, and a count that is too large stops at the limit.
  for (int j = 0; j < Clamp(m_nTuZhuNum, 0, kMaxTuZhu); ++j) m_TuZhu[j].Out_Line(fp, j + 1, standard, method);
  return 1;
}

// The short form of the row for Out_YUANSHUJU, whose heading has no column for the number of soil
// columns.
int CPoMianXianDuan::Out_YUANSHUJU(FILE* fp, int number) const {
  fprintf_stored(fp, " %7d  %14.3f  %14.3f\n", number, m_fDx, m_fDy);
  return 1;
}

// Prints one row of the layer table, whose heading the caller has already written. submerged
// decides whether the buoyant weight is a number or dashes, and bond adds the bond strength before
// the adjustment factor. The heading always has a buoyant column, so the dashes keep later values
// under their titles.
int CDTQ_TuCeng::Out_TiaoJian(FILE* fp, int n, int submerged, int bond) const {
  if (submerged && bond)
    fprintf_stored(fp, "    %5d  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f\n", n, m_fHou, m_fGama, m_fGamaF, m_fFai,
                 m_fC, m_fFrb, m_fTiaoZheng);
  else if (submerged)
    fprintf_stored(fp, "    %5d  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f\n", n, m_fHou, m_fGama, m_fGamaF, m_fFai, m_fC,
                 m_fTiaoZheng);
  else if (bond)
    fprintf_stored(fp, "    %5d  %7.3f  %7.3f     ---     %7.3f  %7.3f  %7.3f  %7.3f\n", n, m_fHou, m_fGama, m_fFai, m_fC,
                 m_fFrb, m_fTiaoZheng);
  else
    fprintf_stored(fp, "    %5d  %7.3f  %7.3f     ---     %7.3f  %7.3f  %7.3f\n", n, m_fHou, m_fGama, m_fFai, m_fC,
                 m_fTiaoZheng);
  return 1;
}

// The last column is a mark, not a number: a tick when m_bBeiDong says the force is a passive
// earth pressure, a cross otherwise.
int CDTQ_WaiLi::Out_TiaoJian(FILE* fp, int n) const {
  fprintf_stored(fp, "    %5d  %7.3f  %7.3f  %7.3f  %7.3f        %s\n", n, m_fX, m_fY, m_fP, m_fJiao,
               m_bBeiDong ? "√" : "ㄨ");
  return 1;
}

// Gives position and intensity at the start point, then the same three at the end point. One angle
// serves the whole load, so it comes last and only once.
int CDTQ_WaiLi_FenBu::Out_TiaoJian(FILE* fp, int n) const {
  fprintf_stored(fp, "    %5d  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f  %7.3f\n", n, m_fX1, m_fY1, m_fQ1, m_fX2, m_fY2,
               m_fQ2, m_fJiao);
  return 1;
}

int CDTQJc_HNTDiBan::Out_TiaoJian(FILE* fp) const {
  fprintf_stored(fp, "\n 基础类型: 钢筋混凝土底板基础\n");
  fprintf_stored(fp, "    悬挑长度: %.3f(m)\n", m_fXuanTiaoChang);
  fprintf_stored(fp, "    根部高度: %.3f(m)\n", m_fGenBuGao);
  fprintf_stored(fp, "    端头高度: %.3f(m)\n", m_fDuanTouGao);
  fprintf_stored(fp, "    榫头宽度: %.3f(m)\n", m_fSunTouKuan);
  fprintf_stored(fp, "    榫头高度: %.3f(m)\n", m_fSunTouGao);
  fprintf_stored(fp, "    基础容重: %.3f(kN/m3)\n", m_fGama);
  // Labelled MPa here, whereas the stepped foundation labels its own m_fFy as kPa. The same steel
  // strength therefore differs by a factor of 1000 between the two foundation classes.
  fprintf_stored(fp, "    钢筋抗拉强度设计值: %.3f(MPa)\n", m_fFy);
  fprintf_stored(fp, "    混凝土容许主拉应力: %.3f(MPa)\n", m_fZhuLaYingLi);
  fprintf_stored(fp, "    混凝土容许剪应力: %.3f(MPa)\n", m_fJianYingLi);
  fprintf_stored(fp, "    钢筋合力点到基底距离: %.0f(mm)\n", m_fAs);
  return 1;
}

// Prints the stepped foundation with two tables, one for the steps and one for the anchors. Each
// has its own count, and both loops are held to the same limit kMax.
int CDTQJc_TaiJie::Out_TiaoJian(FILE* fp) const {
  fprintf_stored(fp, "\n 基础类型: 台阶式基础\n");
  fprintf_stored(fp, "    基础砌体容重: %.3f(kN/m3)\n", m_fGama);
  fprintf_stored(fp, "    阶数: %d\n", m_nJieShu);
  fprintf_stored(fp, "    台阶号    高度(m)    宽度(m)\n");
  for (int i = 0; i < Clamp(m_nJieShu, 0, kMax); ++i) fprintf_stored(fp, " %6d  %10.3f %10.3f\n", i + 1, m_fH[i], m_fB[i]);
  fprintf_stored(fp, "    襟边宽度: %.3f(m)\n", m_fJinBian);
  fprintf_stored(fp, "    基胸坡度: 1:%.3f\n", m_fJiXiongPoDu);
  fprintf_stored(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  fprintf_stored(fp, "    锚杆数: %d\n", m_nMaoGanNum);
  fprintf_stored(fp, "    锚杆    距基顶距离(m)    入射角(度)\t   锚固长度(m)    水平间距(m)\n");
  // Four parallel arrays make up one anchor row, so entry i must describe the same anchor in each
  // of them. With a count of 0 only the heading appears.
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMax); ++i)
    fprintf_stored(fp, " %5d  %11.3f  %14.3f  %14.3f  %12.3f\n", i + 1, m_fMaoGanJuJiDing[i], m_fMaoGanJiao[i],
                 m_fMaoGuChang[i], m_fShuiPingJianJu[i]);
  fprintf_stored(fp, "    锚孔直径: %.0f(mm)\n", m_fMaoKongZhiJing);
  fprintf_stored(fp, "    钢筋抗拉强度设计值: %.3f(kPa)\n", m_fFy);
  fprintf_stored(fp, "    砂浆与岩石之间粘聚力标准值: %.3f(kPa)\n", m_fC_ShaJiangYanShi);
  fprintf_stored(fp, "    钢筋与砂浆之间粘聚力标准值: %.3f(kPa)\n", m_fC_GangJinShaJiang);
  fprintf_stored(fp, "    尺寸d1: %.3f(m)\n", m_fD1);
  fprintf_stored(fp, "    尺寸d2: %.3f(m)\n", m_fD2);
  fprintf_stored(fp, "    踵边宽度: %.3f(m)\n", m_fZhongBian);
  return 1;
}

int CDTQJc_HuanTianTu::Out_TiaoJian(FILE* fp) const {
  fprintf_stored(fp, "\n 基础类型: 换填土式基础\n");
  fprintf_stored(fp, "    换填部分尺寸: C = %.3f(m),H = %.3f(m)\n", m_fC, m_fH);
  fprintf_stored(fp, "    换填土内摩擦角: %.3f(度)\n", m_fFai);
  fprintf_stored(fp, "    换填土平均容重: %.3f(kN/m3)\n", m_fGama);
  fprintf_stored(fp, "    应力扩散角: %.3f(度)\n", m_fKuoSanJiao);
  fprintf_stored(fp, "    换填土修正后承载力: %.3f(kPa)\n", m_fChengZaiLi);
  fprintf_stored(fp, "    换填土摩擦系数: %.3f\n", m_fMoCaXiShu);
  return 1;
}

int CDTQJc_MaoZhuang::Out_TiaoJian(FILE* fp) const {
  fprintf_stored(fp, "\n 基础类型: 锚桩式基础\n");
  fprintf_stored(fp, "    襟边宽度: %.3f(m)\n", m_fJinBian);
  fprintf_stored(fp, "    基础高: %.3f(m)\n", m_fGao);
  fprintf_stored(fp, "    基础容重: %.3f(kN/m3)\n", m_fGama);
  fprintf_stored(fp, "    锚杆纵向间距: %.3f(m)\n", m_fZongXiangJianJu);
  fprintf_stored(fp, "    锚桩有效深度: %.3f(m)\n", m_fYouXiaoShenDu);
  fprintf_stored(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  fprintf_stored(fp, "    锚孔直径: %.0f(mm)\n", m_fMaoKongZhiJing);
  fprintf_stored(fp, "    钢筋容许抗拉强度: %.3f(kPa)\n", m_fRongXuLa);
  fprintf_stored(fp, "    钢筋容许抗剪强度: %.3f(kPa)\n", m_fRongXuJian);
  fprintf_stored(fp, "    锚孔壁对砂浆容许抗剪强度: %.3f(kPa)\n", m_fRongXuJian_KongBi);
  fprintf_stored(fp, "    锚杆排数: %d\n", m_nPaiShu);
  fprintf_stored(fp, "    锚杆序号   锚桩距基础边缘距离(m)\n");
  // The number of rows printed above is the stored one, while the table stops at kMax entries.
  for (int i = 0; i < Clamp(m_nPaiShu, 0, kMax); ++i) fprintf_stored(fp, " %7d  %16.3f\n", i + 1, m_fJuBianYuan[i]);
  return 1;
}

// ---------------------------------------------------------------- the model

int CDTQ_Base::Out_DiZhenPara(FILE* fp) {
  // A null file gives 0 here, while Out_TiaoJian and Out_YUANSHUJU return 1 in that case. Both of
  // them ignore this result.
  if (!fp) return 0;
  const int n = m_nLieDu;
  // Intensity code 0 means earthquakes are not considered, so no parameters follow and this still
  // counts as success.
  if (n <= 0) return 1;
  // Codes 1 to 4 become array positions 0 to 3: code 2, intensity 7, reads entry 1. A code above 4
  // is held at the entry for intensity 9.
  const int i = Clamp(n - 1, 0, 3);
  const CDiZhenPara& d = m_DiZhen;
  fprintf_stored(fp, "\t水上地震角: %.2f\n", d.m_fJiaoShang[i]);
  fprintf_stored(fp, "\t水下地震角: %.2f\n", d.m_fJiaoXia[i]);
  fprintf_stored(fp, "\t水平地震系数: %.2f\n", d.KhAt(i));
  // Under the highway standard the importance factor is looked up from the road class; the other
  // standards print the stored value.
  fprintf_stored(fp, "\t重要性修正系数: %.2f\n", m_nBiaoZhun == BZ_GONGLU ? d.ZhongYao_GL(m_nGongLuDengJi) : d.m_fZhongYao);
  // The railway standard takes the overall influence factor from the foundation soil type, so
  // changing that type changes this line. The other standards print the stored value.
  fprintf_stored(fp, "\t综合影响系数: %.2f\n", m_nBiaoZhun == BZ_TIELU ? d.Cz_TL(m_nDiJiTuLeiXing) : d.m_fCz);
  // The highway book has no line for the shape of the seismic force over the height. For the
  // others, coefficients a and b follow only the inverted trapezoid, and a shape code other than 0
  // or 1 prints nothing.
  if (m_nBiaoZhun != BZ_GONGLU) {
    if (d.m_nFenBu == 0) {
      fprintf_stored(fp, "\t水平地震作用沿竖向分布形式: 梯形\n");
    } else if (d.m_nFenBu == 1) {
      fprintf_stored(fp, "\t水平地震作用沿竖向分布形式: 倒梯形\n");
      fprintf_stored(fp, "\t倒梯形分布图上部系数a: %.2f\n", d.m_fFenBuA);
      fprintf_stored(fp, "\t倒梯形分布图下部系数b: %.2f\n", d.m_fFenBuB);
    }
  }
  return 1;
}

// Writes the common conditions in book order: site and soils, layers, earth pressure method, slope
// and loads, levels, foundation, then stability. Wall type, standard and environment decide which
// lines appear.
int CDTQ_Base::Out_TiaoJian(FILE* fp) {
  // A null file returns before SetFirstTuCeng, so in that case the model's first layer is not
  // updated.
  if (!fp) return 1;
  const int env = m_nHuanJing, t = m_nType, bz = m_nBiaoZhun;
  const bool seismic = env == 2 || env == 3;
  fprintf_stored(fp, "    场地环境: %s\n", NameAt(kHuanJing, env));
  // Single-fill values are shown only when they describe the whole fill. With layered fill the
  // same properties appear per layer in the table further down.
  if (!m_bFenCengTianTu) {
    fprintf_stored(fp, "    墙后填土内摩擦角: %.3f(度)\n", m_fTianTu_Fai);
    fprintf_stored(fp, "    墙后填土粘聚力: %.3f(kPa)\n", m_fTianTu_C);
    fprintf_stored(fp, "    墙后填土容重: %.3f(kN/m3)\n", m_fTianTu_Gama);
  }
  // Types 7, 8 and 9 take a short path without bearing capacity, base friction or their increase
  // factors. They show the foundation soil only when the overall stability check is on.
  if (t == 7 || t == 8 || t == 9) {
    fprintf_stored(fp, "    墙背与墙后填土摩擦角: %.3f(度)\n", m_fQiangBei_Delta);
    if (env == 1 && !m_bFenCengTianTu) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    if (seismic) {
      fprintf_stored(fp, "    地震烈度: %s\n", NameAt(kLieDu, m_nLieDu));
      Out_DiZhenPara(fp);
    }
    // The buoyant weight is printed at two places: before the seismic lines for a submerged site,
    // and after them for a site both submerged and seismic. The two conditions exclude each other,
    // so it appears at most once.
    if (env == 3 && !m_bFenCengTianTu) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    if (m_bZTWD) {
      fprintf_stored(fp, "    地基土容重: %.3f(kN/m3)\n", m_fDiJi_Gama);
      fprintf_stored(fp, "    地基土浮容重: %.3f(kN/m3)\n", m_fDiJi_GamaF);
      fprintf_stored(fp, "    地基土内摩擦角: %.3f(度)\n", m_fDiJi_Fai);
      fprintf_stored(fp, "    地基土粘聚力: %.3f(kPa)\n", m_fDiJi_C);
    }
  } else {
    const bool railway = bz == BZ_TIELU;
    // Type 3 leaves out the wall friction angle here, and further down the buoyant weight and
    // cohesion of the foundation soil, even when m_bZTWD is set.
    if (t != 3) fprintf_stored(fp, "    墙背与墙后填土摩擦角: %.3f(度)\n", m_fQiangBei_Delta);
    fprintf_stored(fp, "    地基土容重: %.3f(kN/m3)\n", m_fDiJi_Gama);
    if (t != 3 && m_bZTWD) fprintf_stored(fp, "    地基土浮容重: %.3f(kN/m3)\n", m_fDiJi_GamaF);
    // One stored value under two names: the railway standard speaks of allowable bearing capacity,
    // the others of a characteristic value. The heading of the increase factors below follows the
    // same choice.
    fprintf_stored(fp, railway ? "    修正后地基土容许承载力: %.3f(kPa)\n" : "    修正后地基承载力特征值: %.3f(kPa)\n",
                 m_fChengZaiLi);
    fprintf_stored(fp, railway ? "    地基土容许承载力提高系数: \n" : "    地基承载力特征值提高系数: \n");
    fprintf_stored(fp, "        墙趾值提高系数: %.3f\n", m_fTiGao_Zhi);
    fprintf_stored(fp, "        墙踵值提高系数: %.3f\n", m_fTiGao_Zhong);
    fprintf_stored(fp, "        平均值提高系数: %.3f\n", m_fTiGao_PingJun);
    if (seismic) {
      fprintf_stored(fp, "        地震作用墙趾值提高系数: %.3f\n", m_fKZ_TiGao_Zhi);
      fprintf_stored(fp, "        地震作用墙踵值提高系数: %.3f\n", m_fKZ_TiGao_Zhong);
      fprintf_stored(fp, "        地震作用平均值提高系数: %.3f\n", m_fKZ_TiGao);
    }
    fprintf_stored(fp, "    墙底摩擦系数: %.3f\n", m_fJiDiMoCa);
    fprintf_stored(fp, "    地基土类型: %s\n", NameAt(kDiJi, m_nDiJiTuLeiXing));
    fprintf_stored(fp, "    地基土内摩擦角: %.3f(度)\n", m_fDiJi_Fai);
    if (t != 3 && m_bZTWD) fprintf_stored(fp, "    地基土粘聚力: %.3f(kPa)\n", m_fDiJi_C);
    if (env == 1 && !m_bFenCengTianTu) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    if (env == 1) fprintf_stored(fp, "    地基浮力系数: %.3f\n", m_fFuLiXiShu);
    if (seismic) fprintf_stored(fp, "    地震烈度: %s\n", NameAt(kLieDu, m_nLieDu));
    if (env == 3) {
      fprintf_stored(fp, "    面侧地震动水压力系数: %.3f\n", m_fDongShui_Mian);
      fprintf_stored(fp, "    背侧地震动水压力系数: %.3f\n", m_fDongShui_Bei);
    }
    if (seismic) {
      Out_DiZhenPara(fp);
      fprintf_stored(fp, "    抗震基底容许偏心距:");
      // The stored code counts from zero and the divisor from three, so code 0 prints B/3 and code
      // 1 prints B/4.
      fprintf_stored(fp, "B/%d\n", m_nKZ_PianXin + 3);
      // This is the same m_fKZ_TiGao already printed above as the seismic factor for the mean
      // pressure; the railway book repeats it under this label.
      if (railway) fprintf_stored(fp, "    抗震地基容许承载力提高系数: %.3f\n", m_fKZ_TiGao);
      if (bz == 0 || bz == 3) fprintf_stored(fp, "    地震力调整系数: %.3f\n", m_fDiZhenTiaoZheng);
      if (railway) fprintf_stored(fp, "    铁路等级: %s\n", NameAt(kTieLuDengJi, m_nTieLuDengJi));
      if (bz == BZ_GONGLU) fprintf_stored(fp, "    公路等级及工程类别: %s\n", NameAt(kGongLuDengJi, m_nGongLuDengJi));
    }
    if (env == 3 && !m_bFenCengTianTu) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    if (env == 3) fprintf_stored(fp, "    地基浮力系数: %.3f\n", m_fFuLiXiShu);
  }

  // Limits both the layer table and the at-rest table below to kMaxTuCeng entries. The layer count
  // in the book is still the stored one.
  const int nLayers = Clamp(m_nTuCengNum, 0, kMaxTuCeng);
  if (m_bFenCengTianTu) {
    // Only type 8 under the highway standard has a bond strength for each layer. The flag picks
    // the heading here and the row shape in CDTQ_TuCeng::Out_TiaoJian, so both must get the same
    // value.
    const int bond = bz == BZ_GONGLU && t == 8;
    fprintf_stored(fp, "    墙后填土土层数: %d\n", m_nTuCengNum);
    if (bond) {
      fprintf_stored(fp, "    土层号    层厚     容重     浮容重  内摩擦角    粘聚力   粘结强度   土压力\n");
      fprintf_stored(fp, "              (m)   (kN/m3)   (kN/m3)   (度)      (kPa)    frb(kPa) 调整系数\n");
    } else {
      fprintf_stored(fp, "    土层号    层厚     容重     浮容重  内摩擦角  粘聚力    土压力\n");
      fprintf_stored(fp, "              (m)   (kN/m3)   (kN/m3)   (度)    (kPa)    调整系数\n");
    }
    // The at-rest table further down reads the same array, so it must stay after this call too.
    SetFirstTuCeng();
    for (int i = 0; i < nLayers; ++i) m_TuCeng[i].Out_TiaoJian(fp, i + 1, IsJinShui(), bond);
  }

  fprintf_stored(fp, "    土压力计算方法: %s\n", NameAt(kFangFa, m_nTuYaLiFangFa));
  if (m_nTuYaLiFangFa == 0) {
    if (t == 8 || t == 9) {
      fprintf_stored(fp, "    土压力分布形式: %s\n", NameAt(kFenBuMG, m_nTuYaLiFenBu));
      if (m_nTuYaLiFenBu == 1) {
        fprintf_stored(fp, "    土压力分段比例: %.3f\n", m_fFenDuanBiLi);
        if (t == 9) fprintf_stored(fp, "    水平土压力增大系数: %.3f\n", m_fShuiPingZengDa);
      }
    } else if (t == 12) {
      fprintf_stored(fp, "    下墙土压力分布形式: %s\n", NameAt(kFenBuXHB, m_nTuYaLiFenBu));
    }
  } else if (m_nTuYaLiFangFa == 1) {
    fprintf_stored(fp, "    主动土压力增大系数: %.3f\n", m_fZhuDongZengDa);
  } else if (m_nTuYaLiFangFa == 2) {
    // The at-rest method reuses m_fZhuDongZengDa, printed as the active pressure increase factor
    // for Rankine. Only the label differs, so the field's meaning depends on the chosen method.
    fprintf_stored(fp, "    静止土压力调整系数: %.3f\n", m_fZhuDongZengDa);
    fprintf_stored(fp, "    层号  有效内摩角φ'(度)  静止土压力系数  估算公式\n");
    for (int i = 0; i < nLayers; ++i) {
      const CDTQ_TuCeng& l = m_TuCeng[i];
      const float s = std::sin(l.m_fFaiYouXiao * kPi / 180);
      // Code 2 shows the entered K0 and dashes for the angle, since no formula is used. Code 0
      // takes 1 - sin and the remaining codes 0.95 - sin. With an effective angle of 30 degrees
      // the sine is 0.5, giving 0.500 and 0.450.
      if (l.m_nK0 == 2) fprintf_stored(fp, "     %d       ---         %.3f       直接交互\n", i + 1, l.m_fK0);
      else if (l.m_nK0 == 0)
        fprintf_stored(fp, "     %d       %.3f        %.3f       K0 = 1 - sin(φ')\n", i + 1, l.m_fFaiYouXiao, 1 - s);
      else
        fprintf_stored(fp, "     %d       %.3f        %.3f       K0 = 0.95 - sin(φ')\n", i + 1, l.m_fFaiYouXiao, 0.95f - s);
    }
    fprintf_stored(fp, "\n");
  }

  fprintf_stored(fp, "\n 坡线土柱:\n");
  fprintf_stored(fp, "    坡面线段数: %d\n", m_nPoXianNum);
  // The last column shows the same stored count in either case; only its title changes, between
  // loads on the slope line and equivalent soil columns.
  fprintf_stored(fp, "    折线序号    水平投影长(m)    竖向投影长(m)    %s\n", IsDuoPoJuBuChaoZai() ? "坡线荷载数" : "换算土柱数");
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) m_PoXian[i].Out_TiaoJian(fp, i + 1, bz, m_nTuYaLiFangFa);
  if (bz == BZ_TIELU && m_nTuYaLiFangFa == 0 && (t == 5 || t == 6 || t == 7))
    fprintf_stored(fp, "    超载处理方法: %s\n", NameAt(kChaoZai, m_nChaoZaiFangFa));
  // The table needs both a wall that accepts extra forces and at least one force, so a count left
  // over on another wall type does not reach the book.
  if (bCanFuJiaLi() && m_nWaiLiNum > 0) {
    fprintf_stored(fp, "\n    作用于墙上的附加集中荷载数: %d (作用点坐标相对于墙左上角点)\n", m_nWaiLiNum);
    fprintf_stored(fp, "     荷载号    X        Y        P      作用角  是否为被动土压力\n");
    fprintf_stored(fp, "              (m)      (m)     (kN/m)    (度)\n");
    for (int i = 0; i < Clamp(m_nWaiLiNum, 0, kMaxWaiLi); ++i) m_WaiLi[i].Out_TiaoJian(fp, i + 1);
  }
  if (bCanFuJiaLi_FenBu() && m_nWaiLiFenBuNum > 0) {
    fprintf_stored(fp, "    作用于墙上的附加分布荷载数: %d (作用点坐标相对于墙左上角点)\n", m_nWaiLiFenBuNum);
    fprintf_stored(fp, "     荷载号  起点X    起点Y     起点q    终点X    终点Y    终点q    作用角\n");
    fprintf_stored(fp, "              (m)      (m)      (kPa)     (m)      (m)     (kPa)     (度)\n");
    for (int i = 0; i < Clamp(m_nWaiLiFenBuNum, 0, kMaxWaiLi); ++i) m_WaiLiFenBu[i].Out_TiaoJian(fp, i + 1);
  }
  if (t == 12) {
    fprintf_stored(fp, " \n");
    fprintf_stored(fp, "    墙顶集中弯矩(以逆时针为正): %.3f(kN-m)\n", m_fQiangDingWanJu);
  }
  fprintf_stored(fp, " \n");
  // Where the slope starts is shown either as a depth below the wall top or as a distance, never
  // both. Types 2, 5 and 6 have only the first form and print nothing when m_bPoQiQiangBei is
  // clear.
  if (m_bPoQiQiangBei && (t == 1 || t == 2 || t == 4 || t == 5 || t == 6 || t == 10))
    fprintf_stored(fp, "    坡面起始距墙顶距离: %.3f(m)\n", m_fPoQiShenDu);
  else if (!m_bPoQiQiangBei && (t == 1 || t == 4 || t == 10))
    fprintf_stored(fp, "    坡面起始距离: %.3f(m)\n", m_fPoQiShiJuLi);
  fprintf_stored(fp, "    地面横坡角度: %.3f(度)\n", m_fHengPoJiao);
  fprintf_stored(fp, "    填土对横坡面的摩擦角: %.3f(度)\n", m_fHengPo_Fai);
  fprintf_stored(fp, "    墙顶标高: %.3f(m)\n", m_fQiangDingBiaoGao);
  if (IsJinShui()) {
    fprintf_stored(fp, "    挡墙内侧常年水位标高: %.3f(m)\n", m_fShuiWei_Nei);
    fprintf_stored(fp, "    挡墙外侧常年水位标高: %.3f(m)\n", m_fShuiWei_Wai);
    // Only the water-conservancy standard takes water above the wall top as a
    // matter of course; under the others such a level is read as entered rather
    // than dropped, so the book says the calculation takes it as it stands.
    if (bz != BZ_SHUILI && (m_fShuiWei_Nei > m_fQiangDingBiaoGao || m_fShuiWei_Wai > m_fQiangDingBiaoGao))
      fprintf_stored(fp, "    注意：水位标高高于墙顶标高，计算按交互的水位进行。\n");
  }
  // Only the number of load combinations is given here. The factors of each one are written by
  // OutLoadGroupTiaoJian.
  if (bz == BZ_GONGLU) {
    fprintf_stored(fp, "    挡墙分段长度: %.3f(m)\n", m_fFenDuanChang);
    fprintf_stored(fp, "\n 荷载组合信息:\n");
    fprintf_stored(fp, "    结构重要性系数: %.3f\n", m_fZhongYaoXing);
    fprintf_stored(fp, "    荷载组合数: %d\n", m_nZuHeNum);
  }
  // Foundation codes 1 to 4 each print their own record; 0 and unknown codes print nothing. Only 1
  // and 4 let the user choose where earth pressure starts, while 2 and 3 always state the bottom
  // of the structure.
  switch (m_nJiChuLeiXing) {
    case 1:
    case 4:
      fprintf_stored(fp, m_bJiChuDiQiSuan == 1 ? "\n土压力起算点: 从基础底面起算\n" : "\n土压力起算点: 从结构底面起算\n");
      if (m_nJiChuLeiXing == 1) m_JcHNTDiBan.Out_TiaoJian(fp);
      else m_JcMaoZhuang.Out_TiaoJian(fp);
      break;
    case 2:
      fprintf_stored(fp, "\n土压力起算点: 从结构底面起算\n");
      m_JcTaiJie.Out_TiaoJian(fp);
      break;
    case 3:
      fprintf_stored(fp, "\n土压力起算点: 从结构底面起算\n");
      m_JcHuanTianTu.Out_TiaoJian(fp);
      break;
    default: break;
  }
  // Type 3 gets the stability parameters even when the overall stability check is off.
  if (m_bZTWD || t == 3) {
    fprintf_stored(fp, "\n 计算参数:\n");
    fprintf_stored(fp, "    稳定计算目标: %s\n", NameAt(kMuBiao, m_nZTWD_MuBiao));
    const int target = m_nZTWD_MuBiao;
    if (target == 1) {
      fprintf_stored(fp, "    搜索范围最小X: %.3f(m)\n", m_fXMin);
      fprintf_stored(fp, "    搜索范围最大X: %.3f(m)\n", m_fXMax);
      fprintf_stored(fp, "    搜索范围最小Y: %.3f(m)\n", m_fYMin);
      fprintf_stored(fp, "    搜索范围最大Y: %.3f(m)\n", m_fYMax);
    }
    // Targets 0 and 1 search for the circle, so they show the steps for centre and radius; target
    // 1 has already shown its search window. Targets 2 and 3 have a given centre: 2 adds one
    // radius, 3 a radius step with its range.
    if (target == 0 || target == 1) {
      fprintf_stored(fp, "    搜索时的圆心步长: %.3f(m)\n", m_fYuanXinBuChang);
      fprintf_stored(fp, "    搜索时的半径步长: %.3f(m)\n", m_fBanJingBuChang);
    } else if (target == 2 || target == 3) {
      fprintf_stored(fp, "    圆心X坐标: %.3f(m)\n", m_fYuanXinX);
      fprintf_stored(fp, "    圆心Y坐标: %.3f(m)\n", m_fYuanXinY);
      if (target == 2) {
        fprintf_stored(fp, "    半径: %.3f(m)\n", m_fBanJing);
      } else {
        fprintf_stored(fp, "    搜索时的半径步长: %.3f\n", m_fBanJingBuChang);
        fprintf_stored(fp, "    搜索范围最小半径为: %.3f\n", m_fRMin);
        fprintf_stored(fp, "    搜索范围最大半径为: %.3f\n", m_fRMax);
      }
    }
    fprintf_stored(fp, "    筋带对稳定的作用: %s", NameAt(kJinDai, m_nJinDaiZuoYong));
  }
  return 1;
}

// A shorter echo without layers, earth pressure method or extra loads. Types 17 and 18 add the
// foundation soil and its seismic checks; the other types show only the fill and the seismic
// parameters.
int CDTQ_Base::Out_YUANSHUJU(FILE* fp) {
  if (!fp) return 1;
  const int env = m_nHuanJing, t = m_nType;
  fprintf_stored(fp, "    场地环境: %s\n", NameAt(kHuanJing, env));
  fprintf_stored(fp, "    墙后填土内摩擦角: %.3f(度)\n", m_fTianTu_Fai);
  fprintf_stored(fp, "    墙背与墙后填土摩擦角: %.3f(度)\n", m_fQiangBei_Delta);
  fprintf_stored(fp, "    墙后填土容重: %.3f(kN/m3)\n", m_fTianTu_Gama);
  // Anything this call writes lands between the fill values and the foundation values, so its
  // position fixes the order in the book.
  Out_TiaoJian_FuJia(fp);
  if (t == 17 || t == 18) {
    fprintf_stored(fp, "    地基土容重: %.3f(kN/m3)\n", m_fDiJi_Gama);
    fprintf_stored(fp, "    修正后地基土容许承载力: %.3f(kPa)\n", m_fChengZaiLi);
    fprintf_stored(fp, "    墙底摩擦系数: %.3f\n", m_fJiDiMoCa);
    fprintf_stored(fp, "    地基土类型: %s\n", NameAt(kDiJi, m_nDiJiTuLeiXing));
    fprintf_stored(fp, "    地基土内摩擦角: %.3f(度)\n", m_fDiJi_Fai);
    if (env == 1) {
      fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
      fprintf_stored(fp, "    地基浮力系数: %.3f\n", m_fFuLiXiShu);
    }
    if (env == 2 || env == 3) {
      fprintf_stored(fp, "    地震烈度: %s\n", NameAt(kLieDu, m_nLieDu));
      Out_DiZhenPara(fp);
      fprintf_stored(fp, "    抗震基底容许偏心距: B/%d\n", m_nKZ_PianXin + 3);
      fprintf_stored(fp, "    抗震地基容许承载力提高系数: %.3f\n", m_fKZ_TiGao);
      fprintf_stored(fp, "    墙身地震力调整系数: %.3f\n", m_fDiZhenTiaoZheng);
      if (env == 3) {
        fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
        fprintf_stored(fp, "    地基浮力系数: %.3f\n", m_fFuLiXiShu);
      }
    }
  } else {
    if (env == 1) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    if (env == 2 || env == 3) {
      fprintf_stored(fp, "    地震烈度: %s\n", NameAt(kLieDu, m_nLieDu));
      Out_DiZhenPara(fp);
      if (env == 3) fprintf_stored(fp, "    墙后填土浮容重: %.3f(kN/m3)\n", m_fTianTu_GamaF);
    }
  }
  fprintf_stored(fp, "\n 坡线与滑坡推力:\n");
  fprintf_stored(fp, "    坡面线段数: %d\n", m_nPoXianNum);
  fprintf_stored(fp, "\n    折线序号    水平投影长(m)    竖向投影长(m) \n");
  for (int i = 0; i < Clamp(m_nPoXianNum, 0, kMaxPoXian); ++i) m_PoXian[i].Out_YUANSHUJU(fp, i + 1);
  fprintf_stored(fp, "    \n");
  if (t == 17 || t == 18) fprintf_stored(fp, "    坡面起始距离: %.3f(m)\n", m_fPoQiShiJuLi);
  fprintf_stored(fp, "    地面横坡角度: %.3f(度)\n", m_fHengPoJiao);
  fprintf_stored(fp, "    墙顶标高: %.3f(m)\n", m_fQiangDingBiaoGao);
  if (IsJinShui()) {
    fprintf_stored(fp, "    挡墙内侧常年水位标高: %.3f(m)\n", m_fShuiWei_Nei);
    fprintf_stored(fp, "    挡墙外侧常年水位标高: %.3f(m)\n", m_fShuiWei_Wai);
  }
  return 1;
}

// Writes the factors of one load combination: the built-in loads first, then the extra forces on
// the wall, under one running number.
int CDTQ_Base::OutLoadGroupTiaoJian(int zuhe, FILE* fp) {
  if (!fp || m_nZuHeNum <= 0) return 1;
  // zuhe counts from zero. With three combinations, 5 is held at 2 and -1 at 0. The inner limit is
  // at least 1, so the upper bound can't fall below zero.
  const int c = Clamp(zuhe, 0, Clamp(m_nZuHeNum, 1, kMaxZuHe) - 1);
  const CDTQ_HeZaiZuHe& z = m_ZuHe[c];
  fprintf_stored(fp, "=============================================\n");
  fprintf_stored(fp, "    组合系数: %.3f\n", z.m_fZuHeXiShu);
  // Counts printed lines, not array positions, so a skipped load leaves no gap. If item 1 of 0 to
  // 2 is skipped, items 0 and 2 become numbers 1 and 2, and the first extra force is 3.
  int k = 1;
  for (int i = 0; i < Clamp(z.m_nHeZaiNum, 0, CDTQ_HeZaiZuHe::kItems); ++i) {
    if (IsHeZaiLueGuo(i)) continue;
    fprintf_stored(fp, "    %d. %s 分项系数 = %.3f %s\n", k++, z.m_strHeZaiName[i].GetString(), z.m_fFenXiang[i],
                 z.m_bCanYu[i] == 1 ? "√" : "×");
  }
  // The extra forces hold their factors for kZuHe combinations, a limit separate from kMaxZuHe. A
  // combination beyond it reads the last one they have.
  const int wc = Clamp(c, 0, CDTQ_WaiLi::kZuHe - 1);
  for (int j = 0; j < Clamp(m_nWaiLiNum, 0, kMaxWaiLi); ++j) {
    const CDTQ_WaiLi& f = m_WaiLi[j];
    fprintf_stored(fp, "    %d. %s 分项系数 = %.3f %s\n", k++, f.m_strName[wc].GetString(), f.m_fFenXiang[wc],
                 f.m_bCanYu[wc] == 1 ? "√" : "×");
  }
  fprintf_stored(fp, "=============================================\n");
  return 1;
}

namespace {
// Returns the local time as text and hands back the weekday separately, because its Chinese name
// comes from kWeekDay. Both Out_Date versions use it, so file and RTF books share one format.
CString DateText(int& weekday) {
  std::tm tmv = mfc::LocalNow();
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tmv);
  // tm_wday runs from 0 for Sunday to 6 for Saturday, which is why kWeekDay begins with Sunday.
  weekday = tmv.tm_wday;
  return buf;
}
}  // namespace

int CDTQ_Base::Out_Date(FILE* fp) {
  if (!fp) return 1;
  int wd = 0;
  const CString t = DateText(wd);
  fprintf_stored(fp, "计算时间：%s 星期%s\n", t.GetString(), NameAt(kWeekDay, wd));
  return 1;
}

int CDTQ_Base::Out_Date(CRTF* rtf) {
  if (!rtf) return 1;
  int wd = 0;
  const CString t = DateText(wd);
  rtf->InsertText("计算时间：%s 星期%s\n", t.GetString(), NameAt(kWeekDay, wd));
  return 1;
}
