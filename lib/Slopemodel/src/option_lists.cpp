// Entries of the slope grids' drop-down lists.
#include <cstdlib>

#include "slopemodel/SlipcalOptionLists.h"

// Holds the label texts of the drop-down lists as fixed arrays and finds the position of a stored
// number in a list of values. Three label arrays have a partner of the same length that holds, as
// text, the number standing for each label, tied to it by position alone. OptionIndexOfValue
// searches such a partner, and the index it returns then picks the label.
const char* const G_strGuiFan[9] = {"通用方法",
                                    "堤防工程设计规范(GB 50286-2013)",
                                    "碾压式土石坝设计规范",
                                    "碾压式土石坝设计规范(SL274-2001)",
                                    "浙江省海塘工程技术规定",
                                    "建筑边坡工程技术规范(50330--2013)",
                                    "水电水利工程边坡设计规范 DL/T 5353--2006",
                                    "水利水电工程边坡设计规范 SL 386--2007",
                                    "有色金属矿山排土场设计规范 GB 50421-2007"};
const char* const G_strJiSuanGongQi[3] = {"稳定渗流期", "施工期", "水位降落期"};
const char* const G_strJiSuanYongTu[3] = {"安全系数计算", "剩余下滑力计算", "锚杆(索)设计"};
const char* const G_strHuaMianXingZhuang[3] = {"圆弧滑动法", "直线滑动法", "折线形滑面"};
const char* const G_strTuCanShuZhiBiao[2] = {"输入C、Φ", "输入十字板剪切强度"};
const char* const G_strDiZhenLieDu[4] = {"不考虑地震", "7度", "8度", "9度"};
const char* const G_strYuanHuMuBiao[6] = {"自动搜索最危险滑裂面",       "指定圆心范围搜索最危险滑裂面",
                                          "给定圆心、半径计算安全系数", "给定圆心计算安全系数",
                                          "给定圆弧出、入口范围搜索危险滑面", "给定滑弧三点坐标计算安全系数"};
const char* const G_strYuanHuFangFa[3] = {"瑞典条分法", "简化Bishop法", "Janbu法"};
const char* const G_strFanXiangFenLi[2] = {"当下滑力看待", "当抗滑力看待"};
const char* const G_strZhiXianMuBiao[3] = {"自动搜索最危险滑裂面", "自动搜索过某点的最危险滑裂面", "过某点某一角度的安全系数"};
const char* const G_strZheXianMuBiao[2] = {"指定滑面计算安全系数", "自动搜索最危险滑面"};
const char* const G_strZheXianFangFa[4] = {"简化Bishop法", "简化Janbu法", "摩根斯顿—普赖斯法", "Janbu普遍条分法"};
// Position 0 stands for 2, not 0, so reordering the labels above without the same change here
// would select another method.
const char* const G_strZheXianFangFaZhi[4] = {"2", "1", "0", "3"};
const char* const G_strTiaoJianLiHanShu[2] = {"f(x) = 1", "f(x) = 半正弦曲线"};
const char* const G_strTiaoJianLiHanShuZhi[2] = {"0", "2"};
const char* const G_strXiaHuaLiMuBiao[4] = {"计算剩余下滑力", "自动搜索最危险滑动面", "已知安全系数计算C,Φ", "计算安全系数"};
const char* const G_strAnQuanXiShuMoXing[2] = {"扩大自重下滑力(KT模型)", "降低抗剪强度(R/K模型)"};
const char* const G_strBianHuaYinSu[2] = {"改变Φ", "改变C"};
const char* const G_strCanShuQuZhi[2] = {"取土层", "取滑面"};
const char* const G_strJinDaiLeiXing[3] = {"土工布", "锚杆", "锚索"};
const char* const G_strMaoGanLeiXing[2] = {"锚杆", "锚索"};
const char* const G_strMaoGanLeiXingZhi[2] = {"1", "2"};
const char* const G_strJinDaiLiFangXiang[2] = {"作用于滑面切线方向", "作用于筋带方向"};
const char* const G_strFouShi[2] = {"否", "是"};
const char* const G_strYingLiFa[2] = {"有效应力法", "总应力法"};
const char* const G_strShuiYaFangFa[2] = {"采用近似方法计算", "采用渗流方法计算"};
const char* const G_strKaoLv[2] = {"不考虑", "考虑"};

// Entries are compared as numbers through atoi: the first match wins, and text without a leading
// number counts as 0. Searching G_strZheXianFangFaZhi for 0 passes "2" and "1" and returns 2.
int OptionIndexOfValue(const char* const* values, int n, int value) {
  for (int i = 0; i < n; ++i)
    if (std::atoi(values[i]) == value) return i;
  // -1 is no valid position, so test it before indexing; an n of zero ends here too.
  return -1;
}
