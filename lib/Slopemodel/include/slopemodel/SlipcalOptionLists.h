// The drop-down lists of the slope input grids: one place for their entries
// in order. Entry i stores i unless a value list stands beside the list.
#pragma once

extern const char* const G_strGuiFan[9];
extern const char* const G_strJiSuanGongQi[3];
extern const char* const G_strJiSuanYongTu[3];
extern const char* const G_strHuaMianXingZhuang[3];
extern const char* const G_strTuCanShuZhiBiao[2];
extern const char* const G_strDiZhenLieDu[4];
extern const char* const G_strYuanHuMuBiao[6];
extern const char* const G_strYuanHuFangFa[3];
extern const char* const G_strFanXiangFenLi[2];
extern const char* const G_strZhiXianMuBiao[3];
extern const char* const G_strZheXianMuBiao[2];
extern const char* const G_strZheXianFangFa[4];
extern const char* const G_strZheXianFangFaZhi[4];  // values stored by G_strZheXianFangFa
extern const char* const G_strTiaoJianLiHanShu[2];
extern const char* const G_strTiaoJianLiHanShuZhi[2];
extern const char* const G_strXiaHuaLiMuBiao[4];
extern const char* const G_strAnQuanXiShuMoXing[2];
extern const char* const G_strBianHuaYinSu[2];
extern const char* const G_strCanShuQuZhi[2];
extern const char* const G_strJinDaiLeiXing[3];
extern const char* const G_strMaoGanLeiXing[2];
extern const char* const G_strMaoGanLeiXingZhi[2];
extern const char* const G_strJinDaiLiFangXiang[2];
extern const char* const G_strFouShi[2];
extern const char* const G_strYingLiFa[2];
extern const char* const G_strShuiYaFangFa[2];
extern const char* const G_strKaoLv[2];

// The index of the entry of a value list that stores value, or -1.
int OptionIndexOfValue(const char* const* values, int n, int value);
