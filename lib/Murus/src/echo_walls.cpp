// Each wall type's part of the input echo: dimensions and materials, then the
// common echo. A value the type derives from others (the counterfort overhang, the
// level base on a foundation, the least strip spacing) is stored as it is printed,
// so the calculation after the echo takes what the book shows.
#include <cmath>

#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::NameAt;

// The order is the stored grade index, and Bar passes the length 8 by hand. An added grade goes at
// the end, and the number in Bar has to grow with it.
const char* G_GangJin_JiBie_GB2010[8] = {"HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF335", "HRBF400", "HRBF500"};
// The highway counterpart of the table above. Positions 1 and 2 hold the same grades in both, but
// 0 and 3 differ, so switching the standard can change the steel named by one index.
const char* G_GangJin_JiBie_GL2004[4] = {"R235", "HRB335", "HRB400", "KL400"};

namespace {
const char* const kQiTi[] = {"片石砌体", "块石砌体", "粗料石砌体", "混凝土C10", "混凝土C15", "混凝土C20", "混凝土C25", "混凝土C30"};
const char* const kShaJiang[] = {"M5", "M7.5", "M10", "M15", "M20"};
const char* const kQiangLeiXing[] = {"路肩墙", "路堤墙"};
const char* const kChaoZaiYaYingLi[] = {"弹性理论法", "应力扩散法"};
const char* const kXiaQiang[] = {"力多边形法", "公路路基手册中等效超载法"};
// This table and kJiaYe carry their own line breaks, so their callers print them with a bare %s at
// the end of the format.
const char* const kZhuDi[] = {"自由\n", "铰接\n", "固定\n"};
const char* const kJiaYe[] = {"不加腋\n", "面坡加腋\n", "背坡加腋\n", "两边加腋\n"};
// Whole lines including the label, unlike the plain names above. The grades repeat
// G_GangJin_JiBie_GL2004 in the same order, so a change there is needed here too.
const char* const kBarGrade[] = {"    钢筋等级: R235\n", "    钢筋等级: HRB335\n", "    钢筋等级: HRB400\n", "    钢筋等级: KL400\n"};
// Indexed by the same m_nMaoGanDengJi as kBarGrade; the anchor material decides which of the two
// tables applies.
const char* const kStrand[] = {"    锚索类型: 1X2\n", "    锚索类型: 1X3\n", "    锚索类型: 1X7\n"};

// Rebar grade name: 1-based (0-based for the pile-plate wall) into the table of the standard.
const char* Bar(const CDTQ_Base& m, int grade, bool zeroBased = false) {
  // Grade 3 becomes index 2, HRB400 in both tables. A caller with zero-based storage passes true,
  // and its 2 is used directly.
  const int i = zeroBased ? grade : grade - 1;
  if (m.m_nBiaoZhun == BZ_GONGLU) return NameAt(G_GangJin_JiBie_GL2004, 4, i);
  return NameAt(G_GangJin_JiBie_GB2010, 8, i);
}

// Concrete grades are stored as steps of 5 starting at C15, so index 0 gives C15 and index 3 gives
// C30.
int Grade(int index) { return 15 + 5 * index; }

// Extended toe steps.
void BlockT(FILE* fp, int n, int sameSlope, float slope, float b1, float h1, float b2, float h2, const char* twoForm) {
  // A single step may be stored in either pair. The first is used when its width and height both
  // exceed 1 mm, otherwise the second: b1 = 0.3 with h1 = 0 prints b2 and h2.
  if (n == 1) {
    fprintf_stored(fp, "    采用1个扩展墙址台阶:\n");
    if (b1 > 0.001f && h1 > 0.001f) {
      fprintf_stored(fp, "    墙趾台阶b1: %.3f(m)\n", b1);
      fprintf_stored(fp, "    墙趾台阶h1: %.3f(m)\n", h1);
    } else {
      fprintf_stored(fp, "    墙趾台阶b2: %.3f(m)\n", b2);
      fprintf_stored(fp, "    墙趾台阶h2: %.3f(m)\n", h2);
    }
    if (!sameSlope) fprintf_stored(fp, "    墙趾台阶面坡坡度为: 1:%.3f\n", slope);
    else fprintf_stored(fp, "    墙趾台阶与墙面坡坡度相同\n");
  } else if (n == 2) {
    fprintf_stored(fp, "    采用2个扩展墙址台阶:\n");
    fprintf_stored(fp, "    墙趾台阶b1: %.3f(m)\n", b1);
    fprintf_stored(fp, "    墙趾台阶h1: %.3f(m)\n", h1);
    fprintf_stored(fp, "    墙趾台阶b2: %.3f(m)\n", b2);
    fprintf_stored(fp, "    墙趾台阶h2: %.3f(m)\n", h2);
    // twoForm is the caller's own format, since wall types word this line differently. It must
    // hold exactly one floating-point placeholder. The single-step case above always uses the
    // fixed wording.
    if (!sameSlope) fprintf_stored(fp, twoForm, slope);
    else fprintf_stored(fp, "    墙趾台阶与墙面坡坡度相同\n");
  } else {
    // Reached when the step count is neither 1 nor 2. Callers come here only with m_bTaiJie set,
    // so a wall without that flag prints no line about steps at all.
    fprintf_stored(fp, "    不设扩展墙址台阶\n");
  }
}

// Shear key.
void BlockK(FILE* fp, const CDTQ_Base& m, bool sizes, const char* heading = "    设防滑凸榫:\n") {
  // Tests the flag itself, so callers can use it without asking first. With sizes false the three
  // dimensions are dropped, while the passive pressure factor and the allowable stresses remain.
  if (!m.m_bTuSun) return;
  fprintf_stored(fp, "%s", heading);
  if (sizes) {
    fprintf_stored(fp, "    防滑凸榫尺寸BT1: %.3f(m)\n", m.m_fTuSun_BT1);
    fprintf_stored(fp, "    防滑凸榫尺寸BT: %.3f(m)\n", m.m_fTuSun_BT);
    fprintf_stored(fp, "    防滑凸榫尺寸HT: %.3f(m)\n", m.m_fTuSun_HT);
  }
  fprintf_stored(fp, "    防滑凸榫被动土压力修正系数: %.3f\n", m.m_fTuSun_Kp);
  fprintf_stored(fp, "    防滑凸榫容许弯曲拉应力: %.3f(MPa)\n", m.m_fTuSun_LaYingLi);
  fprintf_stored(fp, "    防滑凸榫容许剪应力: %.3f(MPa)\n", m.m_fTuSun_JianYingLi);
}

// m_bSheJiZhi says how the strength was entered. At 0 the book shows the ultimate strength
// together with its partial factor; otherwise only the design strength, which needs no factor
// beside it.
void HighwayStrength(FILE* fp, const CDTQ_Base& m) {
  if (m.m_bSheJiZhi == 0) {
    fprintf_stored(fp, "    材料抗压极限强度: %.3f(MPa)\n", m.m_fJiXian_Ya);
    fprintf_stored(fp, "    材料抗力分项系数: %.3f\n", m.m_fKangLiXiShu);
  } else {
    fprintf_stored(fp, "    材料抗压强度设计值: %.3f(MPa)\n", m.m_fSheJi_Ya);
  }
}

// Masonry.
void BlockM(FILE* fp, const CDTQ_Base& m) {
  fprintf_stored(fp, "    圬工砌体容重: %.3f(kN/m3)\n", m.m_fQiTi_Gama);
  fprintf_stored(fp, "    圬工之间摩擦系数: %.3f\n", m.m_fQiTiMoCa);
  fprintf_stored(fp, "    地基土摩擦系数: %.3f\n", m.m_fDiJiMoCa2);
  const int bz = m.m_nBiaoZhun;
  // The railway standard names the masonry and mortar instead of printing stresses. Highway prints
  // allowable stresses, the strength lines and the αs factor. The remaining standards print
  // allowable stresses only, with direct tension added.
  if (bz == BZ_TIELU) {
    fprintf_stored(fp, "    砌体种类: %s\n", NameAt(kQiTi, m.m_nQiTiZhongLei));
    fprintf_stored(fp, "    水泥土砂浆强度等级: %s\n", NameAt(kShaJiang, m.m_nShaJiang));
  } else if (bz == BZ_GONGLU) {
    fprintf_stored(fp, "    墙身砌体容许压应力: %.3f(kPa)\n", m.m_fRongXu_Ya);
    fprintf_stored(fp, "    墙身砌体容许弯曲拉应力: %.3f(kPa)\n", m.m_fRongXu_WanLa);
    fprintf_stored(fp, "    墙身砌体容许剪应力: %.3f(kPa)\n", m.m_fRongXu_Jian);
    HighwayStrength(fp, m);
    // Four decimals here, against three for the other values in this section.
    fprintf_stored(fp, "    系数αs: %.4f\n", m.m_fAlphaS);
  } else {
    fprintf_stored(fp, "    墙身砌体容许压应力: %.3f(kPa)\n", m.m_fRongXu_Ya);
    fprintf_stored(fp, "    墙身砌体容许剪应力: %.3f(kPa)\n", m.m_fRongXu_Jian);
    fprintf_stored(fp, "    墙身砌体容许拉应力: %.3f(kPa)\n", m.m_fRongXu_La);
    fprintf_stored(fp, "    墙身砌体容许弯曲拉应力: %.3f(kPa)\n", m.m_fRongXu_WanLa);
  }
}

// Base section of the gravity-family walls.
void BlockB(FILE* fp, const CDTQ_Base& m, float n0, bool keySizes) {
  // Foundation codes 0 and 3 show either the shear key or the base slope, never both. Code 1
  // always shows the slope and no key, even when m_bTuSun is set. The other codes print nothing
  // here.
  if (m.m_nJiChuLeiXing == 0 || m.m_nJiChuLeiXing == 3) {
    if (m.m_bTuSun) BlockK(fp, m, keySizes);
    else fprintf_stored(fp, "    墙底倾斜坡率: %.3f:1\n", n0);
  } else if (m.m_nJiChuLeiXing == 1) {
    fprintf_stored(fp, "    墙底倾斜坡率: %.3f:1\n", n0);
  }
}

// The width alone decides: a heel step of 1 mm or less counts as absent, and its height is then
// left out whatever it holds.
void BlockH(FILE* fp, float b3, float h3) {
  if (b3 > 0.001f) {
    fprintf_stored(fp, "    墙踵台阶b3: %.3f(m)\n", b3);
    fprintf_stored(fp, "    墙踵台阶h3: %.3f(m)\n", h3);
  }
}

// Shared by the pile-plate, anchored and anchor-plate walls, which differ only in column spacing.
// row must take an integer, two floating-point values and an integer, in that order.
void PlateTable(FILE* fp, int n, const CDTQ_BanLeiXing* p, const char* row) {
  fprintf_stored(fp, "    挡土板的类型数: %d\n", n);
  fprintf_stored(fp, "    板类型号    板厚(m)    板宽(m)    板块数\n");
  // At most five plate types are listed, while the line above gives the stored number.
  for (int i = 0; i < Clamp(n, 0, 5); ++i) fprintf_stored(fp, row, i + 1, p[i].m_fBanHou, p[i].m_fBanKuan, p[i].m_nBanShu);
}

// Materials of column and plate for the two walls with ribbed columns. Concrete arrives as an
// index for Grade and steel as a one-based grade for Bar.
void ColumnMaterials(FILE* fp, const CDTQ_Base& m, int hnt, float as, int zong, int gu, float gujj, int hntBan,
                     float asBan, int zongBan, const char* asFmt) {
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    立柱混凝土强度等级: C%d\n", Grade(hnt));
  // The label comes from the caller as a format with a single floating-point placeholder for the
  // cover distance.
  fprintf_stored(fp, asFmt, as);
  fprintf_stored(fp, "    立柱纵筋级别: %s\n", Bar(m, zong));
  fprintf_stored(fp, "    立柱箍筋级别: %s\n", Bar(m, gu));
  fprintf_stored(fp, "    立柱箍筋间距: %.0f(mm)\n", gujj);
  fprintf_stored(fp, "    挡土板混凝土强度等级: C%d\n", Grade(hntBan));
  fprintf_stored(fp, "    板纵筋合力点到外皮距离: %.0f(mm)\n", asBan);
  fprintf_stored(fp, "    挡土板板纵筋级别: %s\n", Bar(m, zongBan));
}
}  // namespace

// Prints the wall's own size and masonry, then ends with the common echo, so site and soil lines
// always follow the wall's. Most wall types below are built the same way and return the common
// echo's result.
int CDTQ_ZhongLi::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  fprintf_stored(fp, "    背坡倾斜坡度: 1:%.3f\n", m_fBeiPo);
  // With the flag clear, steps are not mentioned at all. With it set, BlockT goes by the count
  // from Get_TaiJieNum, which may still lead to the line saying there are none.
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台阶面坡坡度为: 1:%.3f\n");
  BlockH(fp, m_fB3, m_fH3);
  // The key's dimensions are shown only when m_nTuSunSheJi is 0. Other values leave just its
  // pressure factor and allowable stresses in the book.
  BlockB(fp, *this, m_fJiDiPoLv, m_nTuSunSheJi == 0);
  fprintf_stored(fp, "\n 物理参数:\n");
  BlockM(fp, *this);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_HengZhong::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    上墙高: %.3f(m)\n", m_fH_Shang);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    台宽: %.3f(m)\n", m_fTaiKuan);
  fprintf_stored(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  fprintf_stored(fp, "    上墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Shang);
  fprintf_stored(fp, "    下墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Xia);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台面坡坡度为: 1:%.3f\n");
  // Base before heel step here, the reverse of the order in CDTQ_ZhongLi. The key's dimensions are
  // always included, as there is no m_nTuSunSheJi test.
  BlockB(fp, *this, m_fJiDiPoLv, true);
  BlockH(fp, m_fB3, m_fH3);
  // Two ways of finding the pressure on the lower wall. The line stands with the dimensions, ahead
  // of the materials.
  fprintf_stored(fp, "    下墙土压力计算方法: %s\n", NameAt(kXiaQiang, m_nXiaQiangFangFa));
  fprintf_stored(fp, "\n 物理参数：\n");
  BlockM(fp, *this);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_XieHeBan::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    上墙高: %.3f(m)\n", m_fH_Shang);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    卸荷板长: %.3f(m)\n", m_fXieHeBanChang);
  fprintf_stored(fp, "    卸荷板端部板厚h1: %.3f(m)\n", m_fBan_h1);
  fprintf_stored(fp, "    卸荷板端部板厚h2: %.3f(m)\n", m_fBan_h2);
  fprintf_stored(fp, "    卸荷板根部长l1: %.3f(m)\n", m_fBan_l1);
  fprintf_stored(fp, "    卸荷板根部长l2: %.3f(m)\n", m_fBan_l2);
  fprintf_stored(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  fprintf_stored(fp, "    上墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Shang);
  fprintf_stored(fp, "    下墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Xia);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台面坡坡度为: 1:%.3f\n");
  // As in CDTQ_HengZhong, the base comes before the heel step and the key is shown with its
  // dimensions whenever BlockB reaches it.
  BlockB(fp, *this, m_fJiDiPoLv, true);
  BlockH(fp, m_fB3, m_fH3);
  fprintf_stored(fp, "\n 物理参数：\n");
  fprintf_stored(fp, "    卸荷板容重: %.3f(kN/m3)\n", m_fGama_XieHeBan);
  BlockM(fp, *this);
  fprintf_stored(fp, "\n 卸荷板参数：\n");
  fprintf_stored(fp, "   悬臂支点位置(mm)：%d\n", m_nZhiDian);
  fprintf_stored(fp, "   计算分项系数：%.3f\n", m_fFenXiangXiShu);
  fprintf_stored(fp, "   混凝土强度等级：C%d\n", m_nHNTDengJi);
  fprintf_stored(fp, "   钢筋合力点到边缘距离as(mm)：%.0f\n", m_fAs);
  // A one-based grade, so 1 is the first name in the table of the standard in use.
  fprintf_stored(fp, "   钢筋纵筋级别：%s\n", Bar(*this, m_nZongJin));
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_YuYingLi::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  fprintf_stored(fp, "    背坡倾斜坡度: 1:%.3f\n", m_fBeiPo);
  // A stepped, replaced-fill or anchor-pile foundation gives the wall a level base.
  if (m_nJiChuLeiXing == 0 || m_nJiChuLeiXing == 1) fprintf_stored(fp, "    墙底倾斜坡率: %.3f:1\n", m_fJiDiPoLv);
  else m_fJiDiPoLv = 0;
  // This wall words the slope of two steps more fully than the others. The text is passed as
  // BlockT's format and must keep its single placeholder.
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台阶与墙面坡坡度不相同,其面坡坡度为: 1:%.3f\n");
  fprintf_stored(fp, "    锚杆间距: %.3f(m)\n", m_fMaoGanJianJu);
  fprintf_stored(fp, "    锚杆有效预拉力: %.3f(kN)\n", m_fYuLaLi);
  fprintf_stored(fp, "    锚杆锚固段长度: %.3f(m)\n", m_fMaoGuDuan);
  fprintf_stored(fp, "    锚杆定位距离: %.3f(m)\n", m_fDingWeiJuLi);
  fprintf_stored(fp, "\n 物理参数:\n");
  BlockM(fp, *this);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_BanZhongLi::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    面坡倾斜坡度: 1: %.3f\n", m_fMianPo);
  fprintf_stored(fp, "    背坡倾斜坡度: 1: %.3f\n", m_fBeiPo);
  fprintf_stored(fp, "    墙趾台阶尺寸DL: %.3f(m)\n", m_fDL);
  fprintf_stored(fp, "    墙趾台阶尺寸DH: %.3f(m)\n", m_fDH);
  fprintf_stored(fp, "    墙趾台阶尺寸DH0: %.3f(m)\n", m_fDH0);
  // Called without a test for the key, because BlockK returns at once when m_bTuSun is clear.
  BlockK(fp, *this, true);
  fprintf_stored(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  // The same fields get different names by standard: m_fHNT_Ya, m_fHNT_La and m_fHNT_Jian are
  // allowable stresses for railway and highway, while the others read the first two as design
  // stresses. Only railway and highway show the concrete and steel grades; only the others show
  // the steel's design stress.
  if (m_nBiaoZhun == BZ_TIELU || m_nBiaoZhun == BZ_GONGLU) {
    fprintf_stored(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
    fprintf_stored(fp, "    钢筋级别: %s\n", Bar(*this, m_nGangJinJiBie));
    fprintf_stored(fp, "    墙体容许压应力: %.3f(MPa)\n", m_fHNT_Ya);
    fprintf_stored(fp, "    墙体容许弯拉应力: %.3f(MPa)\n", m_fHNT_La);
    fprintf_stored(fp, "    墙体容许剪应力: %.3f(MPa)\n", m_fHNT_Jian);
    // Comes in addition to the allowable stresses above; the railway book has no such lines.
    if (m_nBiaoZhun == BZ_GONGLU) HighwayStrength(fp, *this);
  } else {
    fprintf_stored(fp, "    混凝土设计压应力: %.3f(MPa)\n", m_fHNT_Ya);
    fprintf_stored(fp, "    混凝土容许剪应力: %.3f(MPa)\n", m_fHNT_Jian);
    fprintf_stored(fp, "    混凝土设计拉应力: %.3f(MPa)\n", m_fHNT_La);
    fprintf_stored(fp, "    钢筋设计拉应力: %.3f(MPa)\n", m_fGangJin_La);
  }
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_XuanBi::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  fprintf_stored(fp, "    面坡倾斜坡度: 1: %.3f\n", m_fMianPo);
  fprintf_stored(fp, "    背坡倾斜坡度: 1: %.3f\n", m_fBeiPo);
  fprintf_stored(fp, "    墙趾悬挑长DL: %.3f(m)\n", m_fDL);
  fprintf_stored(fp, "    墙趾跟部高DH: %.3f(m)\n", m_fDH);
  fprintf_stored(fp, "    墙趾端部高DH0: %.3f(m)\n", m_fDH0);
  fprintf_stored(fp, "    墙踵悬挑长DL1: %.3f(m)\n", m_fDL1);
  fprintf_stored(fp, "    墙踵跟部高DH1: %.3f(m)\n", m_fDH1);
  fprintf_stored(fp, "    墙踵端部高DH2: %.3f(m)\n", m_fDH2);
  // A level base is left out of the book. The absolute value lets a slope of either sign through,
  // and the small tolerance treats rounding residue as level.
  if (std::fabs(m_fJiDiPoLv) > 0.00001f) fprintf_stored(fp, "    墙底倾斜坡率:  %.3f:1\n", m_fJiDiPoLv);
  fprintf_stored(fp, "    加腋类型:%s", NameAt(kJiaYe, m_nJiaYe));
  // Haunch codes are 1 for the face, 2 for the back and 3 for both. Code 3 passes this test and
  // the next one, so both pairs of sizes are printed; code 0 passes neither.
  if (m_nJiaYe == 1 || m_nJiaYe == 3) {
    fprintf_stored(fp, "    面坡腋宽YB1: %.3f(m)\n", m_fYB1);
    fprintf_stored(fp, "    面坡腋高YH1: %.3f(m)\n", m_fYH1);
  }
  if (m_nJiaYe == 2 || m_nJiaYe == 3) {
    fprintf_stored(fp, "    背坡腋宽YB2: %.3f(m)\n", m_fYB2);
    fprintf_stored(fp, "    背坡腋高YH2: %.3f(m)\n", m_fYH2);
  }
  // Gives its own heading, without the colon of the default; the rest of the key section is the
  // same as for the other walls.
  BlockK(fp, *this, true, "    设防滑凸榫\n");
  fprintf_stored(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  fprintf_stored(fp, "    墙趾埋深: %.3f(m)\n", m_fMaiShen);
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  fprintf_stored(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
  fprintf_stored(fp, "    纵筋级别: %s\n", Bar(*this, m_nZongJin));
  fprintf_stored(fp, "    抗剪腹筋级别: %s\n", Bar(*this, m_nKangJian));
  fprintf_stored(fp, "    裂缝计算钢筋直径: %.0f(mm)\n", m_fLieFengZhiJing);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_FuBi::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    墙宽: %.3f(m)\n", m_fB);
  fprintf_stored(fp, "    墙趾悬挑长DL: %.3f(m)\n", m_fDL);
  fprintf_stored(fp, "    墙踵悬挑长DL1: %.3f(m)\n", m_fDL1);
  fprintf_stored(fp, "    底板高DH: %.3f(m)\n", m_fDH);
  fprintf_stored(fp, "    墙趾端部高DH0: %.3f(m)\n", m_fDH0);
  // Same rule as for CDTQ_XuanBi: the slope appears only when it differs from zero by more than
  // 0.00001.
  if (std::fabs(m_fJiDiPoLv) > 0.00001f) fprintf_stored(fp, "    墙底倾斜坡率:  %.3f:1\n", m_fJiDiPoLv);
  fprintf_stored(fp, "    扶肋间距: %.3f(m)\n", m_fFuLeiJianJu);
  fprintf_stored(fp, "    扶肋厚: %.3f(m)\n", m_fFuLeiHou);
  // Whatever m_fXuanTiao held before is replaced at each echo, so a value set by hand does not
  // outlast this call. The assignment must stay ahead of the line that prints it.
  m_fXuanTiao = XuanTiao_JiSuan();
  fprintf_stored(fp, "    扶壁两端墙面板悬挑长度: %.3f(m)\n", m_fXuanTiao);
  BlockK(fp, *this, true);
  fprintf_stored(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  fprintf_stored(fp, "    墙趾埋深: %.3f(m)\n", m_fMaiShen);
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  fprintf_stored(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
  fprintf_stored(fp, "    纵筋级别: %s\n", Bar(*this, m_nZongJin));
  fprintf_stored(fp, "    抗剪腹筋级别: %s\n", Bar(*this, m_nKangJian));
  fprintf_stored(fp, "    裂缝计算钢筋直径: %.0f(mm)\n", m_fLieFengZhiJing);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

// Prints the strips and the reinforced fill, then the common echo, then the internal stability
// method. Unequal and equal vertical spacing give different lines throughout, chosen by
// m_bJianJuBuDeng.
int CDTQ_JiaJinTu::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  if (m_nBiaoZhun == BZ_TIELU) fprintf_stored(fp, "    挡墙类型: %s\n", NameAt(kQiangLeiXing, m_nQiangLeiXing));
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  // The number of strips is printed only for unequal spacing, where it is entered. For equal
  // spacing the vertical spacing is shown instead, and the rows are counted further down.
  if (m_bJianJuBuDeng) {
    fprintf_stored(fp, "    筋带竖向间距是否不等: 是\n");
    fprintf_stored(fp, "    筋带数: %d\n", m_nJinDaiNum);
  } else {
    fprintf_stored(fp, "    筋带竖向间距是否不等: 否\n");
  }
  // A single strip width is stated only when m_nJiSuanMuBiao is 1. The width of each strip is in
  // the table below in either case.
  if (m_nJiSuanMuBiao == 1) fprintf_stored(fp, "    单个筋带宽: %.0f(mm)\n", m_fJinDaiKuan);
  fprintf_stored(fp, "    单个筋带厚: %.0f(mm)\n", m_fJinDaiHou);
  fprintf_stored(fp, "    筋带水平方向间距: %.3f(m)\n", m_fJianJu_ShuiPing);
  if (!m_bJianJuBuDeng) fprintf_stored(fp, "    筋带竖直方向间距: %.3f(m)\n", m_fJianJu_ShuZhi);
  fprintf_stored(fp, "    筋带长度竖向分段数: %d\n", m_nFenDuanNum);
  fprintf_stored(fp, "    分段序号    高度(m)    筋带长(m)\n");
  // Length can vary with height, so each section pairs a height with a strip length. The loop is
  // held to kMaxFenDuan.
  for (int i = 0; i < Clamp(m_nFenDuanNum, 0, kMaxFenDuan); ++i)
    fprintf_stored(fp, " %7d  %11.3f  %10.3f\n", i + 1, m_fFenDuanGao[i], m_fFenDuanChang[i]);
  // Counted after the spacing line: the count raises a spacing below 0.03 m in the model, and
  // the book shows the spacing as entered.
  const int rows = GetJinDaiNum();
  // Unequal spacing needs the depth of every strip, so its table has one column more. Both loops
  // run to the count from GetJinDaiNum, which must stay within the length of the strip arrays.
  if (m_bJianJuBuDeng) {
    fprintf_stored(fp, "    筋带序号    距墙顶距离(m)    筋带宽(m)\n");
    for (int i = 0; i < rows; ++i) fprintf_stored(fp, " %7d  %11.3f  %13.3f\n", i + 1, m_fJinDaiJuDing[i], m_fJinDaiKuanDu[i]);
  } else {
    fprintf_stored(fp, "    筋带序号    筋带宽(m)\n");
    for (int i = 0; i < rows; ++i) fprintf_stored(fp, " %7d  %11.3f\n", i + 1, m_fJinDaiKuanDu[i]);
  }
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    加筋土容重: %.3f(kN/m3)\n", m_fGama_JiaJin);
  fprintf_stored(fp, "    加筋土内摩擦角: %.3f(度)\n", m_fFai_JiaJin);
  fprintf_stored(fp, "    筋带容许拉应力: %.3f(MPa)\n", m_fJinDaiLaYingLi);
  fprintf_stored(fp, "    土与筋带之间的摩擦系数: %.3f\n", m_fJinDaiMoCa);
  // Buoyant weights matter only with water on site, so a dry wall's book does not show them.
  if (IsJinShui()) {
    fprintf_stored(fp, "    加筋土浮容重: %.3f(kN/m3)\n", m_fGama_JiaJin_Fu);
    fprintf_stored(fp, "    地基土浮容重: %.3f(kN/m3)\n", m_fGama_DiJi_Fu);
  }
  if (m_nBiaoZhun == BZ_GONGLU) {
    fprintf_stored(fp, "    筋带抗拔力计算调节系数: %.3f\n", m_fKangBaTiaoJie);
    fprintf_stored(fp, "    筋带材料抗拉计算调节系数: %.3f\n", m_fKangLaTiaoJie);
    fprintf_stored(fp, "    筋带材料强度标准值: %.3f(MPa)\n", m_fQiangDuBiaoZhun);
    fprintf_stored(fp, "    筋带材料抗拉性能的分项系数: %.3f\n", m_fKangLaFenXiang);
    fprintf_stored(fp, "    \n");
  }
  // Not the last step here, unlike in the other wall types: the stability lines below belong after
  // the common part. Its result is dropped and the function returns 1 itself.
  CDTQ_Base::Out_TiaoJian(fp);
  if (m_nNeiBuFangFa == 0) {
    fprintf_stored(fp, "    内部稳定分析采用方法: 应力分析法\n");
    // Only the stress method offers this choice, and only under the railway standard.
    if (m_nBiaoZhun == BZ_TIELU) fprintf_stored(fp, "    超载土压应力计算方法: %s\n", NameAt(kChaoZaiYaYingLi, m_nChaoZaiYaYingLi));
  } else {
    fprintf_stored(fp, "    内部稳定分析采用方法: 楔体平衡分析法\n");
  }
  fprintf_stored(fp, "    条分法的土条宽度: %.3f(m)\n", m_fTuTiaoKuanDu);
  fprintf_stored(fp, "    墙后填土粘聚力: %.3f(kPa)\n", m_fC_QiangHou);
  fprintf_stored(fp, "    墙体填土粘聚力: %.3f(kPa)\n", m_fC_QiangTi);
  fprintf_stored(fp, "    地基土粘聚力: %.3f(kPa)\n", m_fC_DiJi);
  // Says how soil slices whose tangential force runs against the sliding direction are counted: 0
  // as driving force, any other code as resistance. Both texts bring their own line break.
  fprintf_stored(fp, "    土条切向分力与滑动方向反向时: %s", m_nFanXiangTuTiao == 0 ? "当作下滑力对待\n" : "当作抗滑力对待\n");
  return 1;
}

// Prints pile, plates and embedded soil layers, then the materials, then the common echo. The
// calculation method decides which soil coefficient fills the last column of the layer table.
int CDTQ_ZhuangBan::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    桩总长: %.3f(m)\n", m_fZhuangChang);
  fprintf_stored(fp, "    嵌入深度: %.3f(m)\n", m_fQianRuShenDu);
  fprintf_stored(fp, "    截面形状: ");
  // Only code 1 is a square pile with width and height; any other code prints as round with a
  // diameter.
  if (m_nJieMianXingZhuang == 1) {
    fprintf_stored(fp, "方桩\n");
    fprintf_stored(fp, "    桩宽: %.3f(m)\n", m_fZhuangKuan);
    fprintf_stored(fp, "    桩高: %.3f(m)\n", m_fZhuangGao);
  } else {
    fprintf_stored(fp, "圆桩\n");
    fprintf_stored(fp, "    桩径: %.3f(m)\n", m_fZhuangJing);
  }
  fprintf_stored(fp, "    桩间距: %.3f(m)\n", m_fZhuangJianJu);
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %11.3f %11.3f %7d\n");
  fprintf_stored(fp, "    嵌入段土层数: %d\n", m_nQianRuTuCengNum);
  fprintf_stored(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  fprintf_stored(fp, "    计算方法: ");
  // Points at the coefficient array of the chosen method, so a single loop serves all three. It
  // starts on the M column and is moved for C and K.
  const float* col = m_fXiShuM;
  // Must take an integer and three floating-point values. The K method swaps in a version that
  // differs only in spacing, to suit its heading.
  const char* rowFmt = " %7d %13.3f %13.3f %13.3f\n";
  if (m_nJiSuanFangFa == 0) {
    fprintf_stored(fp, "M法\n");
    fprintf_stored(fp, "    土层序号    土层厚(m)    重度(kN/m3)    M(MN/m4)\n");
  } else if (m_nJiSuanFangFa == 1) {
    // Pointer, method name and heading unit are set together in each branch. A mismatch would
    // print the right numbers under the wrong unit.
    col = m_fXiShuC;
    fprintf_stored(fp, "C法\n");
    fprintf_stored(fp, "    土层序号    土层厚(m)    重度(kN/m3)    C(MN/m3.5)\n");
  } else {
    col = m_fXiShuK;
    rowFmt = " %7d %13.3f %13.3f  %12.3f\n";
    fprintf_stored(fp, "K法\n");
    fprintf_stored(fp, "    土层序号    土层厚(m)    重度(kN/m3)    K(MN/m3)\n");
  }
  // Runs after the branches above have set the array and written the heading. Layers beyond
  // kMaxTuCengQR are not listed.
  for (int i = 0; i < Clamp(m_nQianRuTuCengNum, 0, kMaxTuCengQR); ++i)
    fprintf_stored(fp, rowFmt, i + 1, m_fTuCengHou[i], m_fTuCengGama[i], col[i]);
  // The initial elastic coefficients go with the M and C methods; the K method has no lines for
  // them.
  if (m_nJiSuanFangFa != 2) {
    fprintf_stored(fp, "    初始弹性系数A: %.3f(MN/m3)\n", m_fA);
    fprintf_stored(fp, "    初始弹性系数A1: %.3f(MN/m3)\n", m_fA1);
  }
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    桩混凝土强度等级: C%d\n", Grade(m_nHNT_Zhuang));
  fprintf_stored(fp, "    桩纵筋合力点到外皮距离: %.0f(mm)\n", m_fAs_Zhuang);
  // This wall stores its steel grades from zero, hence the true. An index of 1 gives HRB335 in
  // either table; without the flag it would be read as the entry before.
  fprintf_stored(fp, "    桩纵筋级别: %s\n", Bar(*this, m_nZongJin_Zhuang, true));
  fprintf_stored(fp, "    桩箍筋级别: %s\n", Bar(*this, m_nGuJin_Zhuang, true));
  fprintf_stored(fp, "    桩箍筋间距: %.0f(mm)\n", m_fGuJinJianJu);
  // The reinforcement pattern is a question only for round piles. Uneven reinforcement adds the
  // angle of the tension zone and the ratio of compression to tension bars; even reinforcement
  // needs neither.
  if (m_nJieMianXingZhuang == 0) {
    fprintf_stored(fp, "    桩配筋形式: ");
    if (m_nPeiJinXingShi == 0) {
      fprintf_stored(fp, "纵筋非均匀配筋\n");
      fprintf_stored(fp, "    桩拉区纵筋配筋范围: %.3f(度)\n", m_fLaQuFanWei);
      fprintf_stored(fp, "    桩压区,拉区纵筋比: %.3f\n", m_fYaLaBi);
    } else {
      fprintf_stored(fp, "纵筋均匀配筋\n");
    }
  }
  fprintf_stored(fp, "    板混凝土强度等级: C%d\n", Grade(m_nHNT_Ban));
  fprintf_stored(fp, "    板纵筋合力点到外皮距离: %.0f(mm)\n", m_fAs_Ban);
  fprintf_stored(fp, "    板纵筋级别: %s\n", Bar(*this, m_nZongJin_Ban, true));
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

// Highway anchors carry their own material record in m_MaoGan_GLHY, with grade, strengths and bars
// per anchor. The other standards use one bar diameter for all anchors, so the table and the
// strength lines differ.
int CDTQ_MaoGan::Out_TiaoJian(FILE* fp) {
  const bool highway = m_nBiaoZhun == BZ_GONGLU;
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    肋柱的宽: %.3f(m)\n", m_fLeiZhuKuan);
  fprintf_stored(fp, "    肋柱的高: %.3f(m)\n", m_fLeiZhuGao);
  fprintf_stored(fp, "    肋柱的间距: %.3f(m)\n", m_fLeiZhuJianJu);
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %11.3f %11.3f %7d\n");
  fprintf_stored(fp, "    锚杆数: %d\n", m_nMaoGanNum);
  const CMaoGan_GLHY& g = m_MaoGan_GLHY;
  if (highway) {
    // Material 0 is a bar, anything else a strand. m_nMaoGanDengJi is read against the matching
    // table, so the same number means a steel grade in one case and a strand type in the other.
    if (g.m_nMaoGanCaiLiao == 0) {
      fprintf_stored(fp, "    锚杆材料类型: 锚杆\n");
      fprintf_stored(fp, "%s", NameAt(kBarGrade, g.m_nMaoGanDengJi));
    } else {
      fprintf_stored(fp, "    锚杆材料类型: 锚索\n");
      fprintf_stored(fp, "%s", NameAt(kStrand, g.m_nMaoGanDengJi));
    }
    fprintf_stored(fp, "    钢筋材料标准值: %.3f(MPa)\n", g.m_fBiaoZhunZhi);
    fprintf_stored(fp, "    钢筋材料设计值: %.3f(MPa)\n", g.m_fSheJiZhi);
    fprintf_stored(fp, "    锚杆序号    距顶距离(m)    入射角(度)    自由段长度(m)    锚固段长度(m)    配筋\n");
  } else {
    fprintf_stored(fp, "    锚杆序号    距顶距离(m)    入射角(度)    自由段长度(m)    锚固段长度(m)\n");
  }
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    // The highway row ends with the anchor's bars as text, matching the extra heading column. The
    // first GetString formats the bars and the second gives the characters; a temporary made in
    // between lasts until the statement ends.
    if (highway)
      fprintf_stored(fp, " %7d  %12.3f %14.3f %13.3f  %14.3f       %s\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanJiao[i],
                   m_fZiYouDuan[i], m_fMaoGuDuan[i], g.m_aGangJin[i].GetString().GetString());
    else
      fprintf_stored(fp, " %7d  %12.3f %14.3f %13.3f  %14.3f\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanJiao[i],
                   m_fZiYouDuan[i], m_fMaoGuDuan[i]);
  }
  // Left out for highway, where each anchor row already shows its own bars.
  if (!highway) fprintf_stored(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  fprintf_stored(fp, "    锚孔直径: %.0f(mm)\n", m_fMaoKongZhiJing);
  fprintf_stored(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  // The format passed at the end uses %.f, which in printf means no decimals, the same as %.0f.
  ColumnMaterials(fp, *this, m_nHNT_LiZhu, m_fAs_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_nHNT_Ban,
                  m_fAs_Ban, m_nZongJin_Ban, "    钢筋纵筋合力点到外皮距离: %.f(mm)\n");
  if (highway) {
    // The same field appears further down for the other standards as the bond between steel and
    // mortar. Only the label changes with the standard.
    fprintf_stored(fp, "    注浆体与锚杆体间粘结强度设计值fb: %.3f(kPa)\n", m_fC_GangJinShaJiang);
    fprintf_stored(fp, "    地基土与注浆体间粘结强度设计值frb: %.3f(kPa)\n", m_fFrb_DiJi);
    // With layered fill this strength belongs to the first layer only, and the label says so. The
    // bond column of the layer table shows the value for each layer.
    fprintf_stored(fp, m_bFenCengTianTu ? "    墙后第一层填土与注浆体间粘结强度设计值frb: %.3f(kPa)\n"
                                      : "    墙后填土与注浆体间粘结强度设计值frb: %.3f(kPa)\n",
                 m_fFrb_TianTu);
    fprintf_stored(fp, "    锚杆杆体抗拉安全系数K1: %.3f\n", m_fK1);
    fprintf_stored(fp, "    锚固体抗拔安全系数K2: %.3f\n", m_fK2);
  } else {
    fprintf_stored(fp, "    钢筋抗拉强度设计值: %.3f(kPa)\n", m_fFy);
    fprintf_stored(fp, "    砂浆与岩石之间粘聚力标准值: %.3f(kPa)\n", m_fC_ShaJiangYanShi);
    fprintf_stored(fp, "    钢筋与砂浆之间粘聚力标准值: %.3f(kPa)\n", m_fC_GangJinShaJiang);
  }
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

// Built like CDTQ_MaoGan but with anchor plates: each row gives the tie length and the plate's
// width and height in place of inclination and bond length. There is no separate highway form.
int CDTQ_MaoDingBan::Out_TiaoJian(FILE* fp) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身总高: %.3f(m)\n", m_fH);
  fprintf_stored(fp, "    肋柱的宽: %.3f(m)\n", m_fLeiZhuKuan);
  fprintf_stored(fp, "    肋柱的高: %.3f(m)\n", m_fLeiZhuGao);
  fprintf_stored(fp, "    肋柱的间距: %.3f(m)\n", m_fLeiZhuJianJu);
  // Same table as for the anchored wall, with slightly different column widths in the row format.
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %12.3f %10.3f %7d\n");
  fprintf_stored(fp, "    锚杆数: %d\n", m_nMaoGanNum);
  fprintf_stored(fp, "    锚杆序号    距顶距离(m)    长度(m)    锚定板宽(m)    锚定板高(m)\n");
  // Limited by this class's own kMaxLaGan. The four arrays run in parallel, so entry i describes
  // one tie and its plate.
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxLaGan); ++i)
    fprintf_stored(fp, " %7d %13.3f %13.3f %11.3f %13.3f\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanChang[i],
                 m_fMaoDingBanKuan[i], m_fMaoDingBanGao[i]);
  fprintf_stored(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  fprintf_stored(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  ColumnMaterials(fp, *this, m_nHNT_LiZhu, m_fAs_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_nHNT_Ban,
                  m_fAs_Ban, m_nZongJin_Ban, "    钢筋纵筋合力点到外皮距离: %.0f(mm)\n");
  fprintf_stored(fp, "    钢筋抗拉强度设计值: %.3f(kPa)\n", m_fFy);
  fprintf_stored(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}
