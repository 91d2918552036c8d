// Each wall type's part of the input echo: dimensions and materials, then the
// common echo. Values the calculation derives (the counterfort overhang, a base
// inclination dropped on a foundation) are shown as derived, without storing them.
#include <cmath>

#include "murus/walls.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::NameAt;

const char* G_GangJin_JiBie_GB2010[8] = {"HPB300", "HRB335", "HRB400", "RRB400", "HRB500", "HRBF335", "HRBF400", "HRBF500"};
const char* G_GangJin_JiBie_GL2004[4] = {"R235", "HRB335", "HRB400", "KL400"};

namespace {
const char* const kQiTi[] = {"片石砌体", "块石砌体", "粗料石砌体", "混凝土C10", "混凝土C15", "混凝土C20", "混凝土C25", "混凝土C30"};
const char* const kShaJiang[] = {"M5", "M7.5", "M10", "M15", "M20"};
const char* const kQiangLeiXing[] = {"路肩墙", "路堤墙"};
const char* const kChaoZaiYaYingLi[] = {"弹性理论法", "应力扩散法"};
const char* const kXiaQiang[] = {"力多边形法", "公路路基手册中等效超载法"};
const char* const kZhuDi[] = {"自由\n", "铰接\n", "固定\n"};
const char* const kJiaYe[] = {"不加腋\n", "面坡加腋\n", "背坡加腋\n", "两边加腋\n"};
const char* const kBarGrade[] = {"    钢筋等级: R235\n", "    钢筋等级: HRB335\n", "    钢筋等级: HRB400\n", "    钢筋等级: KL400\n"};
const char* const kStrand[] = {"    锚索类型: 1X2\n", "    锚索类型: 1X3\n", "    锚索类型: 1X7\n"};

// Rebar grade name: 1-based (0-based for the pile-plate wall) into the table of the standard.
const char* Bar(const CDTQ_Base& m, int grade, bool zeroBased = false) {
  const int i = zeroBased ? grade : grade - 1;
  if (m.m_nBiaoZhun == BZ_GONGLU) return NameAt(G_GangJin_JiBie_GL2004, 4, i);
  return NameAt(G_GangJin_JiBie_GB2010, 8, i);
}

int Grade(int index) { return 15 + 5 * index; }

// Extended toe steps.
void BlockT(FILE* fp, int n, int sameSlope, float slope, float b1, float h1, float b2, float h2, const char* twoForm) {
  if (n == 1) {
    std::fprintf(fp, "    采用1个扩展墙址台阶:\n");
    if (b1 > 0.001f && h1 > 0.001f) {
      std::fprintf(fp, "    墙趾台阶b1: %.3f(m)\n", b1);
      std::fprintf(fp, "    墙趾台阶h1: %.3f(m)\n", h1);
    } else {
      std::fprintf(fp, "    墙趾台阶b2: %.3f(m)\n", b2);
      std::fprintf(fp, "    墙趾台阶h2: %.3f(m)\n", h2);
    }
    if (!sameSlope) std::fprintf(fp, "    墙趾台阶面坡坡度为: 1:%.3f\n", slope);
    else std::fprintf(fp, "    墙趾台阶与墙面坡坡度相同\n");
  } else if (n == 2) {
    std::fprintf(fp, "    采用2个扩展墙址台阶:\n");
    std::fprintf(fp, "    墙趾台阶b1: %.3f(m)\n", b1);
    std::fprintf(fp, "    墙趾台阶h1: %.3f(m)\n", h1);
    std::fprintf(fp, "    墙趾台阶b2: %.3f(m)\n", b2);
    std::fprintf(fp, "    墙趾台阶h2: %.3f(m)\n", h2);
    if (!sameSlope) std::fprintf(fp, twoForm, slope);
    else std::fprintf(fp, "    墙趾台阶与墙面坡坡度相同\n");
  } else {
    std::fprintf(fp, "    不设扩展墙址台阶\n");
  }
}

// Shear key.
void BlockK(FILE* fp, const CDTQ_Base& m, bool sizes, const char* heading = "    设防滑凸榫:\n") {
  if (!m.m_bTuSun) return;
  std::fprintf(fp, "%s", heading);
  if (sizes) {
    std::fprintf(fp, "    防滑凸榫尺寸BT1: %.3f(m)\n", m.m_fTuSun_BT1);
    std::fprintf(fp, "    防滑凸榫尺寸BT: %.3f(m)\n", m.m_fTuSun_BT);
    std::fprintf(fp, "    防滑凸榫尺寸HT: %.3f(m)\n", m.m_fTuSun_HT);
  }
  std::fprintf(fp, "    防滑凸榫被动土压力修正系数: %.3f\n", m.m_fTuSun_Kp);
  std::fprintf(fp, "    防滑凸榫容许弯曲拉应力: %.3f(MPa)\n", m.m_fTuSun_LaYingLi);
  std::fprintf(fp, "    防滑凸榫容许剪应力: %.3f(MPa)\n", m.m_fTuSun_JianYingLi);
}

void HighwayStrength(FILE* fp, const CDTQ_Base& m) {
  if (m.m_bSheJiZhi == 0) {
    std::fprintf(fp, "    材料抗压极限强度: %.3f(MPa)\n", m.m_fJiXian_Ya);
    std::fprintf(fp, "    材料抗力分项系数: %.3f\n", m.m_fKangLiXiShu);
  } else {
    std::fprintf(fp, "    材料抗压强度设计值: %.3f(MPa)\n", m.m_fSheJi_Ya);
  }
}

// Masonry.
void BlockM(FILE* fp, const CDTQ_Base& m) {
  std::fprintf(fp, "    圬工砌体容重: %.3f(kN/m3)\n", m.m_fQiTi_Gama);
  std::fprintf(fp, "    圬工之间摩擦系数: %.3f\n", m.m_fQiTiMoCa);
  std::fprintf(fp, "    地基土摩擦系数: %.3f\n", m.m_fDiJiMoCa2);
  const int bz = m.m_nBiaoZhun;
  if (bz == BZ_TIELU) {
    std::fprintf(fp, "    砌体种类: %s\n", NameAt(kQiTi, m.m_nQiTiZhongLei));
    std::fprintf(fp, "    水泥土砂浆强度等级: %s\n", NameAt(kShaJiang, m.m_nShaJiang));
  } else if (bz == BZ_GONGLU) {
    std::fprintf(fp, "    墙身砌体容许压应力: %.3f(kPa)\n", m.m_fRongXu_Ya);
    std::fprintf(fp, "    墙身砌体容许弯曲拉应力: %.3f(kPa)\n", m.m_fRongXu_WanLa);
    std::fprintf(fp, "    墙身砌体容许剪应力: %.3f(kPa)\n", m.m_fRongXu_Jian);
    HighwayStrength(fp, m);
    std::fprintf(fp, "    系数αs: %.4f\n", m.m_fAlphaS);
  } else {
    std::fprintf(fp, "    墙身砌体容许压应力: %.3f(kPa)\n", m.m_fRongXu_Ya);
    std::fprintf(fp, "    墙身砌体容许剪应力: %.3f(kPa)\n", m.m_fRongXu_Jian);
    std::fprintf(fp, "    墙身砌体容许拉应力: %.3f(kPa)\n", m.m_fRongXu_La);
    std::fprintf(fp, "    墙身砌体容许弯曲拉应力: %.3f(kPa)\n", m.m_fRongXu_WanLa);
  }
}

// Base section of the gravity-family walls.
void BlockB(FILE* fp, const CDTQ_Base& m, float n0, bool keySizes) {
  if (m.m_nJiChuLeiXing == 0 || m.m_nJiChuLeiXing == 3) {
    if (m.m_bTuSun) BlockK(fp, m, keySizes);
    else std::fprintf(fp, "    墙底倾斜坡率: %.3f:1\n", n0);
  } else if (m.m_nJiChuLeiXing == 1) {
    std::fprintf(fp, "    墙底倾斜坡率: %.3f:1\n", n0);
  }
}

void BlockH(FILE* fp, float b3, float h3) {
  if (b3 > 0.001f) {
    std::fprintf(fp, "    墙踵台阶b3: %.3f(m)\n", b3);
    std::fprintf(fp, "    墙踵台阶h3: %.3f(m)\n", h3);
  }
}

void PlateTable(FILE* fp, int n, const CDTQ_BanLeiXing* p, const char* row) {
  std::fprintf(fp, "    挡土板的类型数: %d\n", n);
  std::fprintf(fp, "    板类型号    板厚(m)    板宽(m)    板块数\n");
  for (int i = 0; i < Clamp(n, 0, 5); ++i) std::fprintf(fp, row, i + 1, p[i].m_fBanHou, p[i].m_fBanKuan, p[i].m_nBanShu);
}

void ColumnMaterials(FILE* fp, const CDTQ_Base& m, int hnt, float as, int zong, int gu, float gujj, int hntBan,
                     float asBan, int zongBan, const char* asFmt) {
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    立柱混凝土强度等级: C%d\n", Grade(hnt));
  std::fprintf(fp, asFmt, as);
  std::fprintf(fp, "    立柱纵筋级别: %s\n", Bar(m, zong));
  std::fprintf(fp, "    立柱箍筋级别: %s\n", Bar(m, gu));
  std::fprintf(fp, "    立柱箍筋间距: %.0f(mm)\n", gujj);
  std::fprintf(fp, "    挡土板混凝土强度等级: C%d\n", Grade(hntBan));
  std::fprintf(fp, "    板纵筋合力点到外皮距离: %.0f(mm)\n", asBan);
  std::fprintf(fp, "    挡土板板纵筋级别: %s\n", Bar(m, zongBan));
}
}  // namespace

int CDTQ_ZhongLi::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  std::fprintf(fp, "    背坡倾斜坡度: 1:%.3f\n", m_fBeiPo);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台阶面坡坡度为: 1:%.3f\n");
  BlockH(fp, m_fB3, m_fH3);
  BlockB(fp, *this, m_fJiDiPoLv, m_nTuSunSheJi == 0);
  std::fprintf(fp, "\n 物理参数:\n");
  BlockM(fp, *this);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_HengZhong::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    上墙高: %.3f(m)\n", m_fH_Shang);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    台宽: %.3f(m)\n", m_fTaiKuan);
  std::fprintf(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  std::fprintf(fp, "    上墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Shang);
  std::fprintf(fp, "    下墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Xia);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台面坡坡度为: 1:%.3f\n");
  BlockB(fp, *this, m_fJiDiPoLv, true);
  BlockH(fp, m_fB3, m_fH3);
  std::fprintf(fp, "    下墙土压力计算方法: %s\n", NameAt(kXiaQiang, m_nXiaQiangFangFa));
  std::fprintf(fp, "\n 物理参数：\n");
  BlockM(fp, *this);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_XieHeBan::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    上墙高: %.3f(m)\n", m_fH_Shang);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    卸荷板长: %.3f(m)\n", m_fXieHeBanChang);
  std::fprintf(fp, "    卸荷板端部板厚h1: %.3f(m)\n", m_fBan_h1);
  std::fprintf(fp, "    卸荷板端部板厚h2: %.3f(m)\n", m_fBan_h2);
  std::fprintf(fp, "    卸荷板根部长l1: %.3f(m)\n", m_fBan_l1);
  std::fprintf(fp, "    卸荷板根部长l2: %.3f(m)\n", m_fBan_l2);
  std::fprintf(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  std::fprintf(fp, "    上墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Shang);
  std::fprintf(fp, "    下墙背坡倾斜坡度: 1:%.3f\n", m_fBeiPo_Xia);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台面坡坡度为: 1:%.3f\n");
  BlockB(fp, *this, m_fJiDiPoLv, true);
  BlockH(fp, m_fB3, m_fH3);
  std::fprintf(fp, "\n 物理参数：\n");
  std::fprintf(fp, "    卸荷板容重: %.3f(kN/m3)\n", m_fGama_XieHeBan);
  BlockM(fp, *this);
  std::fprintf(fp, "\n 卸荷板参数：\n");
  std::fprintf(fp, "   悬臂支点位置(mm)：%d\n", m_nZhiDian);
  std::fprintf(fp, "   计算分项系数：%.3f\n", m_fFenXiangXiShu);
  std::fprintf(fp, "   混凝土强度等级：C%d\n", m_nHNTDengJi);
  std::fprintf(fp, "   钢筋合力点到边缘距离as(mm)：%.0f\n", m_fAs);
  std::fprintf(fp, "   钢筋纵筋级别：%s\n", Bar(*this, m_nZongJin));
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_YuYingLi::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    面坡倾斜坡度: 1:%.3f\n", m_fMianPo);
  std::fprintf(fp, "    背坡倾斜坡度: 1:%.3f\n", m_fBeiPo);
  // On a stepped, replaced-fill or anchor-pile foundation the base is level;
  // the calculation takes it so, the entered value stays with the item.
  if (m_nJiChuLeiXing == 0 || m_nJiChuLeiXing == 1) std::fprintf(fp, "    墙底倾斜坡率: %.3f:1\n", m_fJiDiPoLv);
  if (m_bTaiJie)
    BlockT(fp, Get_TaiJieNum(), m_bTaiJieMianPoTong, m_fTaiJieMianPo, m_fB1, m_fH1, m_fB2, m_fH2,
           "    墙趾台阶与墙面坡坡度不相同,其面坡坡度为: 1:%.3f\n");
  std::fprintf(fp, "    锚杆间距: %.3f(m)\n", m_fMaoGanJianJu);
  std::fprintf(fp, "    锚杆有效预拉力: %.3f(kN)\n", m_fYuLaLi);
  std::fprintf(fp, "    锚杆锚固段长度: %.3f(m)\n", m_fMaoGuDuan);
  std::fprintf(fp, "    锚杆定位距离: %.3f(m)\n", m_fDingWeiJuLi);
  std::fprintf(fp, "\n 物理参数:\n");
  BlockM(fp, *this);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_BanZhongLi::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    面坡倾斜坡度: 1: %.3f\n", m_fMianPo);
  std::fprintf(fp, "    背坡倾斜坡度: 1: %.3f\n", m_fBeiPo);
  std::fprintf(fp, "    墙趾台阶尺寸DL: %.3f(m)\n", m_fDL);
  std::fprintf(fp, "    墙趾台阶尺寸DH: %.3f(m)\n", m_fDH);
  std::fprintf(fp, "    墙趾台阶尺寸DH0: %.3f(m)\n", m_fDH0);
  BlockK(fp, *this, true);
  std::fprintf(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  if (m_nBiaoZhun == BZ_TIELU || m_nBiaoZhun == BZ_GONGLU) {
    std::fprintf(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
    std::fprintf(fp, "    钢筋级别: %s\n", Bar(*this, m_nGangJinJiBie));
    std::fprintf(fp, "    墙体容许压应力: %.3f(MPa)\n", m_fHNT_Ya);
    std::fprintf(fp, "    墙体容许弯拉应力: %.3f(MPa)\n", m_fHNT_La);
    std::fprintf(fp, "    墙体容许剪应力: %.3f(MPa)\n", m_fHNT_Jian);
    if (m_nBiaoZhun == BZ_GONGLU) HighwayStrength(fp, *this);
  } else {
    std::fprintf(fp, "    混凝土设计压应力: %.3f(MPa)\n", m_fHNT_Ya);
    std::fprintf(fp, "    混凝土容许剪应力: %.3f(MPa)\n", m_fHNT_Jian);
    std::fprintf(fp, "    混凝土设计拉应力: %.3f(MPa)\n", m_fHNT_La);
    std::fprintf(fp, "    钢筋设计拉应力: %.3f(MPa)\n", m_fGangJin_La);
  }
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_XuanBi::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙顶宽: %.3f(m)\n", m_fB_Ding);
  std::fprintf(fp, "    面坡倾斜坡度: 1: %.3f\n", m_fMianPo);
  std::fprintf(fp, "    背坡倾斜坡度: 1: %.3f\n", m_fBeiPo);
  std::fprintf(fp, "    墙趾悬挑长DL: %.3f(m)\n", m_fDL);
  std::fprintf(fp, "    墙趾跟部高DH: %.3f(m)\n", m_fDH);
  std::fprintf(fp, "    墙趾端部高DH0: %.3f(m)\n", m_fDH0);
  std::fprintf(fp, "    墙踵悬挑长DL1: %.3f(m)\n", m_fDL1);
  std::fprintf(fp, "    墙踵跟部高DH1: %.3f(m)\n", m_fDH1);
  std::fprintf(fp, "    墙踵端部高DH2: %.3f(m)\n", m_fDH2);
  if (std::fabs(m_fJiDiPoLv) > 0.00001f) std::fprintf(fp, "    墙底倾斜坡率:  %.3f:1\n", m_fJiDiPoLv);
  std::fprintf(fp, "    加腋类型:%s", NameAt(kJiaYe, m_nJiaYe));
  if (m_nJiaYe == 1 || m_nJiaYe == 3) {
    std::fprintf(fp, "    面坡腋宽YB1: %.3f(m)\n", m_fYB1);
    std::fprintf(fp, "    面坡腋高YH1: %.3f(m)\n", m_fYH1);
  }
  if (m_nJiaYe == 2 || m_nJiaYe == 3) {
    std::fprintf(fp, "    背坡腋宽YB2: %.3f(m)\n", m_fYB2);
    std::fprintf(fp, "    背坡腋高YH2: %.3f(m)\n", m_fYH2);
  }
  BlockK(fp, *this, true, "    设防滑凸榫\n");
  std::fprintf(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  std::fprintf(fp, "    墙趾埋深: %.3f(m)\n", m_fMaiShen);
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  std::fprintf(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
  std::fprintf(fp, "    纵筋级别: %s\n", Bar(*this, m_nZongJin));
  std::fprintf(fp, "    抗剪腹筋级别: %s\n", Bar(*this, m_nKangJian));
  std::fprintf(fp, "    裂缝计算钢筋直径: %.0f(mm)\n", m_fLieFengZhiJing);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_FuBi::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    墙宽: %.3f(m)\n", m_fB);
  std::fprintf(fp, "    墙趾悬挑长DL: %.3f(m)\n", m_fDL);
  std::fprintf(fp, "    墙踵悬挑长DL1: %.3f(m)\n", m_fDL1);
  std::fprintf(fp, "    底板高DH: %.3f(m)\n", m_fDH);
  std::fprintf(fp, "    墙趾端部高DH0: %.3f(m)\n", m_fDH0);
  if (std::fabs(m_fJiDiPoLv) > 0.00001f) std::fprintf(fp, "    墙底倾斜坡率:  %.3f:1\n", m_fJiDiPoLv);
  std::fprintf(fp, "    扶肋间距: %.3f(m)\n", m_fFuLeiJianJu);
  std::fprintf(fp, "    扶肋厚: %.3f(m)\n", m_fFuLeiHou);
  std::fprintf(fp, "    扶壁两端墙面板悬挑长度: %.3f(m)\n", XuanTiao_JiSuan());
  BlockK(fp, *this, true);
  std::fprintf(fp, "    钢筋合力点到外皮距离: %.0f(mm)\n", m_fAs);
  std::fprintf(fp, "    墙趾埋深: %.3f(m)\n", m_fMaiShen);
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    混凝土墙体容重: %.3f(kN/m3)\n", m_fGama_HNT);
  std::fprintf(fp, "    混凝土强度等级: C%d\n", Grade(m_nHNTDengJi));
  std::fprintf(fp, "    纵筋级别: %s\n", Bar(*this, m_nZongJin));
  std::fprintf(fp, "    抗剪腹筋级别: %s\n", Bar(*this, m_nKangJian));
  std::fprintf(fp, "    裂缝计算钢筋直径: %.0f(mm)\n", m_fLieFengZhiJing);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_JiaJinTu::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  if (m_nBiaoZhun == BZ_TIELU) std::fprintf(fp, "    挡墙类型: %s\n", NameAt(kQiangLeiXing, m_nQiangLeiXing));
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  if (m_bJianJuBuDeng) {
    std::fprintf(fp, "    筋带竖向间距是否不等: 是\n");
    std::fprintf(fp, "    筋带数: %d\n", m_nJinDaiNum);
  } else {
    std::fprintf(fp, "    筋带竖向间距是否不等: 否\n");
  }
  if (m_nJiSuanMuBiao == 1) std::fprintf(fp, "    单个筋带宽: %.0f(mm)\n", m_fJinDaiKuan);
  std::fprintf(fp, "    单个筋带厚: %.0f(mm)\n", m_fJinDaiHou);
  std::fprintf(fp, "    筋带水平方向间距: %.3f(m)\n", m_fJianJu_ShuiPing);
  if (!m_bJianJuBuDeng) std::fprintf(fp, "    筋带竖直方向间距: %.3f(m)\n", m_fJianJu_ShuZhi);
  std::fprintf(fp, "    筋带长度竖向分段数: %d\n", m_nFenDuanNum);
  std::fprintf(fp, "    分段序号    高度(m)    筋带长(m)\n");
  for (int i = 0; i < Clamp(m_nFenDuanNum, 0, kMaxFenDuan); ++i)
    std::fprintf(fp, " %7d  %11.3f  %10.3f\n", i + 1, m_fFenDuanGao[i], m_fFenDuanChang[i]);
  const int rows = JinDaiNum();
  if (m_bJianJuBuDeng) {
    std::fprintf(fp, "    筋带序号    距墙顶距离(m)    筋带宽(m)\n");
    for (int i = 0; i < rows; ++i) std::fprintf(fp, " %7d  %11.3f  %13.3f\n", i + 1, m_fJinDaiJuDing[i], m_fJinDaiKuanDu[i]);
  } else {
    std::fprintf(fp, "    筋带序号    筋带宽(m)\n");
    for (int i = 0; i < rows; ++i) std::fprintf(fp, " %7d  %11.3f\n", i + 1, m_fJinDaiKuanDu[i]);
  }
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    加筋土容重: %.3f(kN/m3)\n", m_fGama_JiaJin);
  std::fprintf(fp, "    加筋土内摩擦角: %.3f(度)\n", m_fFai_JiaJin);
  std::fprintf(fp, "    筋带容许拉应力: %.3f(MPa)\n", m_fJinDaiLaYingLi);
  std::fprintf(fp, "    土与筋带之间的摩擦系数: %.3f\n", m_fJinDaiMoCa);
  if (IsJinShui()) {
    std::fprintf(fp, "    加筋土浮容重: %.3f(kN/m3)\n", m_fGama_JiaJin_Fu);
    std::fprintf(fp, "    地基土浮容重: %.3f(kN/m3)\n", m_fGama_DiJi_Fu);
  }
  if (m_nBiaoZhun == BZ_GONGLU) {
    std::fprintf(fp, "    筋带抗拔力计算调节系数: %.3f\n", m_fKangBaTiaoJie);
    std::fprintf(fp, "    筋带材料抗拉计算调节系数: %.3f\n", m_fKangLaTiaoJie);
    std::fprintf(fp, "    筋带材料强度标准值: %.3f(MPa)\n", m_fQiangDuBiaoZhun);
    std::fprintf(fp, "    筋带材料抗拉性能的分项系数: %.3f\n", m_fKangLaFenXiang);
    std::fprintf(fp, "    \n");
  }
  CDTQ_Base::Out_TiaoJian(fp);
  if (m_nNeiBuFangFa == 0) {
    std::fprintf(fp, "    内部稳定分析采用方法: 应力分析法\n");
    if (m_nBiaoZhun == BZ_TIELU) std::fprintf(fp, "    超载土压应力计算方法: %s\n", NameAt(kChaoZaiYaYingLi, m_nChaoZaiYaYingLi));
  } else {
    std::fprintf(fp, "    内部稳定分析采用方法: 楔体平衡分析法\n");
  }
  std::fprintf(fp, "    条分法的土条宽度: %.3f(m)\n", m_fTuTiaoKuanDu);
  std::fprintf(fp, "    墙后填土粘聚力: %.3f(kPa)\n", m_fC_QiangHou);
  std::fprintf(fp, "    墙体填土粘聚力: %.3f(kPa)\n", m_fC_QiangTi);
  std::fprintf(fp, "    地基土粘聚力: %.3f(kPa)\n", m_fC_DiJi);
  std::fprintf(fp, "    土条切向分力与滑动方向反向时: %s", m_nFanXiangTuTiao == 0 ? "当作下滑力对待\n" : "当作抗滑力对待\n");
  return 1;
}

int CDTQ_ZhuangBan::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    桩总长: %.3f(m)\n", m_fZhuangChang);
  std::fprintf(fp, "    嵌入深度: %.3f(m)\n", m_fQianRuShenDu);
  std::fprintf(fp, "    截面形状: ");
  if (m_nJieMianXingZhuang == 1) {
    std::fprintf(fp, "方桩\n");
    std::fprintf(fp, "    桩宽: %.3f(m)\n", m_fZhuangKuan);
    std::fprintf(fp, "    桩高: %.3f(m)\n", m_fZhuangGao);
  } else {
    std::fprintf(fp, "圆桩\n");
    std::fprintf(fp, "    桩径: %.3f(m)\n", m_fZhuangJing);
  }
  std::fprintf(fp, "    桩间距: %.3f(m)\n", m_fZhuangJianJu);
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %11.3f %11.3f %7d\n");
  std::fprintf(fp, "    嵌入段土层数: %d\n", m_nQianRuTuCengNum);
  std::fprintf(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  std::fprintf(fp, "    计算方法: ");
  const float* col = m_fXiShuM;
  const char* rowFmt = " %7d %13.3f %13.3f %13.3f\n";
  if (m_nJiSuanFangFa == 0) {
    std::fprintf(fp, "M法\n");
    std::fprintf(fp, "    土层序号    土层厚(m)    重度(kN/m3)    M(MN/m4)\n");
  } else if (m_nJiSuanFangFa == 1) {
    col = m_fXiShuC;
    std::fprintf(fp, "C法\n");
    std::fprintf(fp, "    土层序号    土层厚(m)    重度(kN/m3)    C(MN/m3.5)\n");
  } else {
    col = m_fXiShuK;
    rowFmt = " %7d %13.3f %13.3f  %12.3f\n";
    std::fprintf(fp, "K法\n");
    std::fprintf(fp, "    土层序号    土层厚(m)    重度(kN/m3)    K(MN/m3)\n");
  }
  for (int i = 0; i < Clamp(m_nQianRuTuCengNum, 0, kMaxTuCengQR); ++i)
    std::fprintf(fp, rowFmt, i + 1, m_fTuCengHou[i], m_fTuCengGama[i], col[i]);
  if (m_nJiSuanFangFa != 2) {
    std::fprintf(fp, "    初始弹性系数A: %.3f(MN/m3)\n", m_fA);
    std::fprintf(fp, "    初始弹性系数A1: %.3f(MN/m3)\n", m_fA1);
  }
  std::fprintf(fp, "\n 物理参数:\n");
  std::fprintf(fp, "    桩混凝土强度等级: C%d\n", Grade(m_nHNT_Zhuang));
  std::fprintf(fp, "    桩纵筋合力点到外皮距离: %.0f(mm)\n", m_fAs_Zhuang);
  std::fprintf(fp, "    桩纵筋级别: %s\n", Bar(*this, m_nZongJin_Zhuang, true));
  std::fprintf(fp, "    桩箍筋级别: %s\n", Bar(*this, m_nGuJin_Zhuang, true));
  std::fprintf(fp, "    桩箍筋间距: %.0f(mm)\n", m_fGuJinJianJu);
  if (m_nJieMianXingZhuang == 0) {
    std::fprintf(fp, "    桩配筋形式: ");
    if (m_nPeiJinXingShi == 0) {
      std::fprintf(fp, "纵筋非均匀配筋\n");
      std::fprintf(fp, "    桩拉区纵筋配筋范围: %.3f(度)\n", m_fLaQuFanWei);
      std::fprintf(fp, "    桩压区,拉区纵筋比: %.3f\n", m_fYaLaBi);
    } else {
      std::fprintf(fp, "纵筋均匀配筋\n");
    }
  }
  std::fprintf(fp, "    板混凝土强度等级: C%d\n", Grade(m_nHNT_Ban));
  std::fprintf(fp, "    板纵筋合力点到外皮距离: %.0f(mm)\n", m_fAs_Ban);
  std::fprintf(fp, "    板纵筋级别: %s\n", Bar(*this, m_nZongJin_Ban, true));
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_MaoGan::Out_TiaoJian(FILE* fp) {
  const bool highway = m_nBiaoZhun == BZ_GONGLU;
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    肋柱的宽: %.3f(m)\n", m_fLeiZhuKuan);
  std::fprintf(fp, "    肋柱的高: %.3f(m)\n", m_fLeiZhuGao);
  std::fprintf(fp, "    肋柱的间距: %.3f(m)\n", m_fLeiZhuJianJu);
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %11.3f %11.3f %7d\n");
  std::fprintf(fp, "    锚杆数: %d\n", m_nMaoGanNum);
  const CMaoGan_GLHY& g = m_MaoGan_GLHY;
  if (highway) {
    if (g.m_nMaoGanCaiLiao == 0) {
      std::fprintf(fp, "    锚杆材料类型: 锚杆\n");
      std::fprintf(fp, "%s", NameAt(kBarGrade, g.m_nMaoGanDengJi));
    } else {
      std::fprintf(fp, "    锚杆材料类型: 锚索\n");
      std::fprintf(fp, "%s", NameAt(kStrand, g.m_nMaoGanDengJi));
    }
    std::fprintf(fp, "    钢筋材料标准值: %.3f(MPa)\n", g.m_fBiaoZhunZhi);
    std::fprintf(fp, "    钢筋材料设计值: %.3f(MPa)\n", g.m_fSheJiZhi);
    std::fprintf(fp, "    锚杆序号    距顶距离(m)    入射角(度)    自由段长度(m)    锚固段长度(m)    配筋\n");
  } else {
    std::fprintf(fp, "    锚杆序号    距顶距离(m)    入射角(度)    自由段长度(m)    锚固段长度(m)\n");
  }
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    if (highway)
      std::fprintf(fp, " %7d  %12.3f %14.3f %13.3f  %14.3f       %s\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanJiao[i],
                   m_fZiYouDuan[i], m_fMaoGuDuan[i], g.m_aGangJin[i].GetString().GetString());
    else
      std::fprintf(fp, " %7d  %12.3f %14.3f %13.3f  %14.3f\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanJiao[i],
                   m_fZiYouDuan[i], m_fMaoGuDuan[i]);
  }
  if (!highway) std::fprintf(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  std::fprintf(fp, "    锚孔直径: %.0f(mm)\n", m_fMaoKongZhiJing);
  std::fprintf(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  ColumnMaterials(fp, *this, m_nHNT_LiZhu, m_fAs_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_nHNT_Ban,
                  m_fAs_Ban, m_nZongJin_Ban, "    钢筋纵筋合力点到外皮距离: %.f(mm)\n");
  if (highway) {
    std::fprintf(fp, "    注浆体与锚杆体间粘结强度设计值fb: %.3f(kPa)\n", m_fC_GangJinShaJiang);
    std::fprintf(fp, "    地基土与注浆体间粘结强度设计值frb: %.3f(kPa)\n", m_fFrb_DiJi);
    std::fprintf(fp, m_bFenCengTianTu ? "    墙后第一层填土与注浆体间粘结强度设计值frb: %.3f(kPa)\n"
                                      : "    墙后填土与注浆体间粘结强度设计值frb: %.3f(kPa)\n",
                 m_fFrb_TianTu);
    std::fprintf(fp, "    锚杆杆体抗拉安全系数K1: %.3f\n", m_fK1);
    std::fprintf(fp, "    锚固体抗拔安全系数K2: %.3f\n", m_fK2);
  } else {
    std::fprintf(fp, "    钢筋抗拉强度设计值: %.3f(kPa)\n", m_fFy);
    std::fprintf(fp, "    砂浆与岩石之间粘聚力标准值: %.3f(kPa)\n", m_fC_ShaJiangYanShi);
    std::fprintf(fp, "    钢筋与砂浆之间粘聚力标准值: %.3f(kPa)\n", m_fC_GangJinShaJiang);
  }
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}

int CDTQ_MaoDingBan::Out_TiaoJian(FILE* fp) {
  std::fprintf(fp, "\n 墙身尺寸: \n");
  std::fprintf(fp, "    墙身总高: %.3f(m)\n", m_fH);
  std::fprintf(fp, "    肋柱的宽: %.3f(m)\n", m_fLeiZhuKuan);
  std::fprintf(fp, "    肋柱的高: %.3f(m)\n", m_fLeiZhuGao);
  std::fprintf(fp, "    肋柱的间距: %.3f(m)\n", m_fLeiZhuJianJu);
  PlateTable(fp, m_nBanLeiXingNum, m_Ban, " %7d %12.3f %10.3f %7d\n");
  std::fprintf(fp, "    锚杆数: %d\n", m_nMaoGanNum);
  std::fprintf(fp, "    锚杆序号    距顶距离(m)    长度(m)    锚定板宽(m)    锚定板高(m)\n");
  for (int i = 0; i < Clamp(m_nMaoGanNum, 0, kMaxLaGan); ++i)
    std::fprintf(fp, " %7d %13.3f %13.3f %11.3f %13.3f\n", i + 1, m_fMaoGanJuDing[i], m_fMaoGanChang[i],
                 m_fMaoDingBanKuan[i], m_fMaoDingBanGao[i]);
  std::fprintf(fp, "    钢筋直径: %.0f(mm)\n", m_fGangJinZhiJing);
  std::fprintf(fp, "    柱底支承条件: %s", NameAt(kZhuDi, m_nZhuDiZhiCheng));
  ColumnMaterials(fp, *this, m_nHNT_LiZhu, m_fAs_LiZhu, m_nZongJin_LiZhu, m_nGuJin_LiZhu, m_fGuJinJianJu, m_nHNT_Ban,
                  m_fAs_Ban, m_nZongJin_Ban, "    钢筋纵筋合力点到外皮距离: %.0f(mm)\n");
  std::fprintf(fp, "    钢筋抗拉强度设计值: %.3f(kPa)\n", m_fFy);
  std::fprintf(fp, "    \n");
  return CDTQ_Base::Out_TiaoJian(fp);
}
