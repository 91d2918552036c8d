// The input echo each anti-slide item writes at the head of its calculation
// book, around the common echo of the wall model.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "mfc/encoding.h"
#include "murus/wallio.h"
#include "pilex/khz_models.h"

using murus::io::NameAt;

namespace {
// The entries here and in kFangFa end in their own line break, so the formats that print them have
// none. Callers clamp the index to 0 to 2 first.
const char* const kZhuangDi[] = {"自由\n", "铰接\n", "固定\n"};
const char* const kFenBu[] = {"矩形", "三角形", "梯形"};
const char* const kFangFa[] = {"M法\n", "C法\n", "K法\n"};

// A right-aligned text field as wide as the book counts it: in bytes of its stored encoding.
CString Field(const char* text, int width) {
  // Chinese characters take two bytes in GBK but three in UTF-8, so padding by the UTF-8 length
  // would come out too narrow. "锚索" at width 10 counts as 4 bytes and gets 6 spaces. Text wider
  // than the field is neither cut nor padded.
  const int bytes = static_cast<int>(enc::Utf8ToGbk(text).size());
  return CString(std::string(std::max(0, width - bytes), ' ').c_str()) + text;
}
// A shape outside 0 to 2 takes the nearest entry. The width of 20 makes the name end where the
// thrust value ends: a 12-byte caption plus 20 and a 22-byte caption plus 10 both come to 32.
CString FenBu(int shape) { return Field(kFenBu[std::clamp(shape, 0, 2)], 20); }
// Bar grades are 1-based into the table of the 2010 code.
const char* Grade(int grade) { return NameAt(G_GangJin_JiBie_GB2010, 8, grade - 1); }

// Slopes are stored as the m of 1:m, so the "1:" is part of the format and a back slope leaning
// the other way prints as a negative m.
template <class W>
void WallBody(FILE* fp, const W& w) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    墙身高: %.3f(m)\n", w.m_fH);
  fprintf_stored(fp, "    墙顶宽: %.3f(m)\n", w.m_fDingKuan);
  fprintf_stored(fp, "    面坡倾斜坡度: 1:%.3f\n", w.m_fMianPo);
  fprintf_stored(fp, "    背坡倾斜坡度: 1:%.3f\n", w.m_fBeiPo);
}

// Writes nothing at all when the step option is off; with the option on but no step counted, it
// says so in one line.
template <class W>
void Steps(FILE* fp, const W& w) {
  if (w.m_nTaiJie != 1) return;
  const int n = w.Get_TaiJieNum();
  if (n == 0) {
    fprintf_stored(fp, "    不设扩展墙址台阶\n");
    return;
  }
  if (n == 1) {
    fprintf_stored(fp, "    采用1个扩展墙址台阶:\n");
    // A single step may sit in either pair of fields. The first pair is taken when both its sizes
    // exceed 1 mm, otherwise the second: b1 = 0 with b2 = 0.3 prints b2 and h2.
    if (w.m_fB1 > 0.001f && w.m_fH1 > 0.001f) {
      fprintf_stored(fp, "    墙趾台阶b1: %.3f(m)\n", w.m_fB1);
      fprintf_stored(fp, "    墙趾台阶h1: %.3f(m)\n", w.m_fH1);
    } else {
      fprintf_stored(fp, "    墙趾台阶b2: %.3f(m)\n", w.m_fB2);
      fprintf_stored(fp, "    墙趾台阶h2: %.3f(m)\n", w.m_fH2);
    }
  } else {
    // Reached for a count other than 0 or 1, and prints both pairs without looking at their sizes.
    fprintf_stored(fp, "    采用2个扩展墙址台阶:\n");
    fprintf_stored(fp, "    墙趾台阶b1: %.3f(m)\n", w.m_fB1);
    fprintf_stored(fp, "    墙趾台阶h1: %.3f(m)\n", w.m_fH1);
    fprintf_stored(fp, "    墙趾台阶b2: %.3f(m)\n", w.m_fB2);
    fprintf_stored(fp, "    墙趾台阶h2: %.3f(m)\n", w.m_fH2);
  }
  // The step's own slope is printed only when it differs from the wall face, since otherwise the
  // face slope above already gives it.
  if (w.m_nTaiJieTongPo) fprintf_stored(fp, "    墙趾台阶与墙面坡坡度相同\n");
  else fprintf_stored(fp, "    墙趾台阶与墙面坡坡度不相同,其面坡坡度为: 1:%.3f\n", w.m_fTaiJiePo);
}

// Opens the section of physical parameters. Callers run it directly before Out_YUANSHUJU, so the
// common echo follows on from these lines.
template <class W>
void Masonry(FILE* fp, const W& w) {
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    圬工砌体容重: %.3f(kN/m3)\n", w.m_fGama);
  fprintf_stored(fp, "    墙身砌体容许压应力: %.3f(kPa)\n", w.m_fYaYingLi);
  fprintf_stored(fp, "    墙身砌体容许剪应力: %.3f(kPa)\n", w.m_fJianYingLi);
  fprintf_stored(fp, "    墙身砌体容许拉应力: %.3f(kPa)\n", w.m_fLaYingLi);
  fprintf_stored(fp, "    墙身砌体容许弯曲拉应力: %.3f(kPa)\n", w.m_fWanLaYingLi);
  fprintf_stored(fp, "    圬工之间摩擦系数: %.3f\n", w.m_fMoCa_WuGong);
  fprintf_stored(fp, "    地基土摩擦系数: %.3f\n", w.m_fMoCa_DiJi);
}

// Section and spacing lines shared by the pile and the pile-plate wall.
template <class P>
void PileBody(FILE* fp, const P& m) {
  fprintf_stored(fp, "\n 墙身尺寸: \n");
  fprintf_stored(fp, "    桩总长: %.3f(m)\n", m.m_fL);
  fprintf_stored(fp, "    嵌入深度: %.3f(m)\n", m.m_fQianRu);
  fprintf_stored(fp, "    截面形状: ");
  // The dimensions printed depend on the section: width and height for code 1, a diameter
  // otherwise, so unused dimensions stay out of the book.
  if (m.m_nJieMian == 1) {
    fprintf_stored(fp, "方桩\n");
    fprintf_stored(fp, "    桩宽: %.3f(m)\n", m.m_fZhuangKuan);
    fprintf_stored(fp, "    桩高: %.3f(m)\n", m.m_fZhuangGao);
  } else {
    fprintf_stored(fp, "圆桩\n");
    fprintf_stored(fp, "    桩径: %.3f(m)\n", m.m_fZhuangJing);
  }
  fprintf_stored(fp, "    桩间距: %.3f(m)\n", m.m_fJianJu);
}

// Like Masonry, opens the section of physical parameters, but for a concrete pile. Bar grades go
// through Grade, which turns the 1-based number into a name.
template <class P>
void PileMaterials(FILE* fp, const P& m) {
  fprintf_stored(fp, "\n 物理参数:\n");
  fprintf_stored(fp, "    桩混凝土强度等级: C%d\n", m.m_nZhuangHNT);
  fprintf_stored(fp, "    桩纵筋合力点到外皮距离: %.0f(mm)\n", m.m_fZhuangBaoHu);
  fprintf_stored(fp, "    桩纵筋级别: %s\n", Grade(m.m_nZhuangZongJin));
  fprintf_stored(fp, "    桩箍筋级别: %s\n", Grade(m.m_nZhuangGuJin));
  fprintf_stored(fp, "    桩箍筋间距: %.0f(mm)\n", m.m_fGuJinJianJu);
  // The arrangement of bars around the section concerns round piles only, so the other sections
  // are finished here.
  if (m.m_nJieMian != 0) return;
  fprintf_stored(fp, "    桩配筋形式: ");
  if (m.m_nJunYun) {
    fprintf_stored(fp, "纵筋均匀配筋\n");
  } else {
    fprintf_stored(fp, "纵筋非均匀配筋\n");
    // The tension-zone angle and the ratio of compression to tension bars describe an uneven
    // arrangement, so they are left out when bars are spread evenly.
    fprintf_stored(fp, "    桩拉区纵筋配筋范围: %.3f(度)\n", m.m_fLaQuJiao);
    fprintf_stored(fp, "    桩压区,拉区纵筋比: %.3f\n", m.m_fYaLaBi);
  }
}
}  // namespace

int CKHZ_ZhongLi::Out_TiaoJian(FILE* fp) {
  // Without a file nothing is written, yet the result is 1 as after a full echo, so the return
  // value does not tell the two apart. The other Out_TiaoJian methods do the same.
  if (!fp) return 1;
  WallBody(fp, *this);
  Steps(fp, *this);
  // The key and the sloping base exclude each other in the book: with a key its three sizes are
  // printed, and the base slope only without one.
  if (m_nTuSun == 1) {
    fprintf_stored(fp, "    设防滑凸榫:\n");
    fprintf_stored(fp, "    防滑凸榫尺寸BT1: %.3f(m)\n", m_fBT1);
    fprintf_stored(fp, "    防滑凸榫尺寸BT: %.3f(m)\n", m_fBT);
    fprintf_stored(fp, "    防滑凸榫尺寸HT: %.3f(m)\n", m_fHT);
  } else {
    fprintf_stored(fp, "    墙底倾斜坡率: %.3f:1\n", m_fDiPo);
  }
  Masonry(fp, *this);
  // The common echo stands between the item's own parameters and its thrust table; moving the call
  // changes the order of the book.
  Out_YUANSHUJU(fp);
  fprintf_stored(fp, "\n         参数名称               参数值\n");
  fprintf_stored(fp, "    剩余下滑力%24.3f(kN/m)\n", m_fTuiLi);
  fprintf_stored(fp, "    推力与水平面夹角%16.3f(度)\n", m_fTuiLiJiao);
  fprintf_stored(fp, "    推力作用点距墙顶的距离%11.3f(m)\n", m_fTuiLiH);
  fprintf_stored(fp, "    \n");
  return 1;
}

int CKHZ_YuYingLi::Out_TiaoJian(FILE* fp) {
  if (!fp) return 1;
  WallBody(fp, *this);
  // This wall has no key, so the base slope is always printed, and it comes before the toe steps.
  fprintf_stored(fp, "    墙底倾斜坡率: %.3f:1\n", m_fDiPo);
  Steps(fp, *this);
  fprintf_stored(fp, "    锚杆间距: %.3f(m)\n", m_fMaoGanJianJu);
  fprintf_stored(fp, "    锚杆有效预拉力: %.3f(kN)\n", m_fYuLaLi);
  fprintf_stored(fp, "    锚杆锚固段长度: %.3f(m)\n", m_fMaoGuL);
  fprintf_stored(fp, "    锚杆定位距离: %.3f(m)\n", m_fMaoGanDingWei);
  Masonry(fp, *this);
  Out_YUANSHUJU(fp);
  fprintf_stored(fp, "\n         参数名称                 参数值\n");
  fprintf_stored(fp, "    剩余下滑力%24.3f(kN/m)\n", m_fTuiLi);
  fprintf_stored(fp, "    推力与水平面夹角%18.3f(度)\n", m_fTuiLiJiao);
  fprintf_stored(fp, "    推力作用点距墙顶的距离%13.3f(m)\n", m_fTuiLiH);
  fprintf_stored(fp, "    \n");
  return 1;
}

int CKHZ_ZhuangBan::Out_TiaoJian(FILE* fp) {
  if (!fp) return 1;
  PileBody(fp, *this);
  // The rows are held to the size of the plate arrays, while the count line prints the number as
  // stored.
  const int plates = std::clamp(m_nBanNum, 0, kMaxBan);
  fprintf_stored(fp, "    挡土板的类型数: %d\n", m_nBanNum);
  fprintf_stored(fp, "\n    板类型号    板厚(m)    板宽(m)    板块数\n");
  for (int i = 0; i < plates; ++i)
    fprintf_stored(fp, " %7d %12.3f %10.3f %7d\n", i + 1, m_fBanHou[i], m_fBanKuan[i], m_nBanShu[i]);
  const int layers = std::clamp(m_nTuCengNum, 0, kMaxCeng);
  fprintf_stored(fp, "\n    嵌入段土层数: %d\n", m_nTuCengNum);
  fprintf_stored(fp, "    桩底支承条件: %s", kZhuangDi[std::clamp(m_nZhuangDi, 0, 2)]);
  // One clamped index picks the method's name, the table heading and the coefficient array, so
  // these three must keep the same order. Method 1 gives "C法", the heading in MN/m3.5 and the
  // values of m_fC.
  const int method = std::clamp(m_nFangFa, 0, 2);
  static const char* const kHead[3] = {"\n    土层序号    土层厚(m)    重度(kN/m3)    M(MN/m4)\n",
                                       "\n    土层序号    土层厚(m)    重度(kN/m3)    C(MN/m3.5)\n",
                                       "\n    土层序号    土层厚(m)    重度(kN/m3)    K(MN/m3)\n"};
  const float* coef[3] = {m_fM, m_fC, m_fK};
  fprintf_stored(fp, "    计算方法: %s%s", kFangFa[method], kHead[method]);
  // The layout for method 2 has one more space before the coefficient; the columns are otherwise
  // the same.
  for (int i = 0; i < layers; ++i)
    fprintf_stored(fp, method == 2 ? " %7d %13.3f %13.3f  %13.3f\n" : " %7d %13.3f %13.3f %13.3f\n", i + 1,
                   m_fTuCengHou[i], m_fTuCengGama[i], coef[method][i]);
  fprintf_stored(fp, "\n    初始弹性系数A: %.3f(MN/m3)\n", m_fA);
  fprintf_stored(fp, "    初始弹性系数A1: %.3f(MN/m3)\n", m_fA1);
  fprintf_stored(fp, "    桩顶锚索水平刚度: %.3f(MN/m)\n", m_fMaoSuoK);
  PileMaterials(fp, *this);
  fprintf_stored(fp, "    板混凝土强度等级: C%d\n", m_nBanHNT);
  fprintf_stored(fp, "    板纵筋合力点到外皮距离: %.0f(mm)\n", m_fBanBaoHu);
  fprintf_stored(fp, "    板纵筋级别: %s\n", Grade(m_nBanZongJin));
  Out_YUANSHUJU(fp);
  fprintf_stored(fp, "\n         参数名称              参数值\n");
  fprintf_stored(fp, "    推力分布类型%s\n", FenBu(m_nTuiLiFenBu).GetString());
  fprintf_stored(fp, "    墙后剩余下滑力水平分力%10.3f(kN/m)\n", m_fTuiLi);
  // The ratio q1/q2 has a meaning only for the trapezoidal distribution, which is shape 2.
  if (m_nTuiLiFenBu == 2) fprintf_stored(fp, "    梯形荷载(q1/q2)%18.3f\n", m_fQ1Q2);
  fprintf_stored(fp, "    \n");
  return 1;
}

int CKHZ_PinwallZhuang::Out_TiaoJian(FILE* fp) {
  if (!fp) return 1;
  PileBody(fp, *this);
  const int layers = std::clamp(m_nTuCengNum, 0, kMaxCeng);
  fprintf_stored(fp, "    嵌入段土层数: %d\n", m_nTuCengNum);
  fprintf_stored(fp, "    桩底支承条件: %s", kZhuangDi[std::clamp(m_nZhuangDi, 0, 2)]);
  const int method = std::clamp(m_nFangFa, 0, 2);
  // Only the coefficient's caption changes with the method here; the rest of the heading is
  // common, so it is filled into one format.
  static const char* const kCol[3] = {"M(MN/m4)", "C(MN/m3.5)", "K(MN/m3)"};
  // Must follow the order of kCol and kFangFa, as the same index reads all three.
  const float* coef[3] = {m_fM, m_fC, m_fK};
  fprintf_stored(fp, "    计算方法: %s", kFangFa[method]);
  fprintf_stored(fp, "    土层序号    土层厚(m)    重度(kN/m3)    内摩擦角(度)  土摩阻力(kPa)    %s   被动土压力调整系数\n",
                 kCol[method]);
  for (int i = 0; i < layers; ++i)
    fprintf_stored(fp, " %7d %13.3f %13.3f %13.2f %13.2f %13.3f %13.3f\n", i + 1, m_fTuCengHou[i], m_fTuCengGama[i],
                   m_fFai[i], m_fMoZuLi[i], coef[method][i], m_fBeiDongXiShu[i]);
  // The initial coefficients A and A1 are left out for the K method.
  if (method != 2) {
    fprintf_stored(fp, "    初始弹性系数A: %.3f(MN/m3)\n", m_fA);
    fprintf_stored(fp, "    初始弹性系数A1: %.3f(MN/m3)\n", m_fA1);
  }
  fprintf_stored(fp, "    桩前滑动土层厚: %.3f(m)\n", m_fHuaTuHou);
  fprintf_stored(fp, "\n 锚杆（索）参数:\n");
  fprintf_stored(fp, "    锚杆道数: %d \n", m_nMaoGanNum);
  // The heading takes two lines, names above units. The space after this line break belongs to the
  // start of the units line.
  fprintf_stored(fp, "    锚杆号   锚杆类型   竖向间距   水平刚度   入射角    锚固体   水平预加   筋浆强度 \n ");
  fprintf_stored(fp, "                      ( m )     ( MN/m )   ( 度 )   直径(mm)   力(kN)    fb(kPa)\n");
  for (int i = 0; i < std::clamp(m_nMaoGanNum, 0, kMaxMaoGan); ++i) {
    const pilex::CJP_MaoGanItem& a = m_MaoGan[i];
    // The anchor type goes through Field because a %10s would count UTF-8 bytes and shift the
    // columns after it.
    fprintf_stored(fp, "     %d %s  %9.3f  %9.3f %10.2f %8d %9.2f %10.2f\n", i + 1,
                   Field(a.m_nLeiXing == 1 ? "锚索" : "锚杆", 10).GetString(),
                   a.m_fShuJianJu, a.m_fShuiPingGangDu, a.m_fJiaoDu, a.m_nMaoGuZhiJing, a.m_fYuJiaLi, a.m_fFb);
  }
  PileMaterials(fp, *this);
  Out_YUANSHUJU(fp);
  fprintf_stored(fp, "\n         参数名称              参数值\n");
  fprintf_stored(fp, "    推力分布类型%s\n", FenBu(m_nTuiLiFenBu).GetString());
  if (m_nTuiLiFenBu == 2) fprintf_stored(fp, "    梯形荷载(q1/q2)%18.3f\n", m_fQ1Q2);
  fprintf_stored(fp, "    桩后剩余下滑力水平分力%10.3f(kN/m)\n", m_fTuiLi);
  fprintf_stored(fp, "    桩前剩余抗滑力水平分力%10.3f(kN/m)\n", m_fQianKangLi);
  // The covering soil's properties enter the book only when its passive pressure is taken into
  // account.
  if (m_nFuTuBeiDong) {
    fprintf_stored(fp, "    采用土压力计算时考虑了桩前覆土产生的被动土压力\n");
    fprintf_stored(fp, "    覆土重度(kN/m3):  %.3f\n", m_fFuTuGama);
    fprintf_stored(fp, "    覆土浮重度(kN/m3):  %.3f\n", m_fFuTuGamaF);
    fprintf_stored(fp, "    覆土内摩擦角(度): %.3f\n", m_fFuTuFai);
    fprintf_stored(fp, "    覆土粘聚力(kPa):  %.3f\n", m_fFuTuC);
    fprintf_stored(fp, "    覆土被动土压力调整系数: %.3f\n", m_fFuTuXiShu);
  }
  fprintf_stored(fp, "    \n");
  return 1;
}
