#include "nalc/options.h"

namespace nalc {

const CString G_strJiSuanMuBiao[2] = {"设计", "验算"};
const CString G_strJiSuanFangFa[7] = {"《建筑基坑支护技术规程》JGJ 120-99", "《基坑土钉支护技术规程》CECS 96:97",
                                      "《建筑基坑工程技术规范》YB 9258-97", "《广州地区建筑基坑支护技术规定》",
                                      "《深圳地区建筑深基坑支护技术规范》", "王步云法", "北工大法（滑楔平衡法）"};
const CString G_strLoadType[4] = {"满布均布", "局部均布", "三角形(靠坑大)", "三角形(靠坑小)"};
const CString G_strTiaoJiJuJi[2] = {"矩形", "条形"};
const CString G_strLoadJieDuan[2] = {"开挖前", "开挖后"};
const CString G_strShiFou[2] = {"是", "否"};
const CString G_strZengChangMoShi[2] = {"等长", "不等长"};
const CString G_strTuCengType[20] = {"杂填土", "素填土", "淤泥", "淤泥质土", "粘性土", "红粘土", "粉土", "湿陷性黄土", "粉砂", "细砂",
                                     "中砂", "粗砂", "砾砂", "圆砾", "角砾", "卵石", "碎石", "强风化岩", "中风化岩", "微风化岩"};
const CString G_strShuiTuHeSuan[2] = {"合算", "分算"};
const CString G_strYouWu[2] = {"有", "无"};
const CString G_strZhiHuType[2] = {"土钉墙与排桩联合支护", "单独采用土钉墙支护"};
const CString G_strNailerBuZhiType[2] = {"网格形", "梅花形"};
const CString G_strWBWDFangFa[2] = {"《建筑地基基础设计规范》(GB50007-2002)", "《建筑基坑工程技术规范》YB 9258-97"};
const CString G_strZongYingLiFa[2] = {"有效应力法", "总应力法"};
const CString G_strJsType[4] = {"自动搜索最危险滑裂面", "指定圆心范围搜索最危险滑裂面", "给定圆心、半径计算安全系数", "给定圆心计算安全系数"};
const CString G_strJsType1[3] = {"自动搜索最危险滑裂面", "自动搜索过某点的最危险滑裂面", "过某点某一角度的安全系数"};
const CString G_strYuanHuFa[3] = {"瑞典条分法", "简化Bishop法", "Janbu法"};
const CString G_strT_Type[2] = {"当下滑力看待", "当抗滑力看待"};
const CString G_strTuFu[5] = {"A0", "A1", "A2", "A3", "A4"};
const CString G_strGangJinjieBie[4] = {"HPB235", "HRB335", "HRB400", "RRB400"};
const CString G_strGangJinZhiJing[11] = {"12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40"};
const CString G_strConcreteDegree[14] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60", "C65", "C70", "C75", "C80"};

}  // namespace nalc
