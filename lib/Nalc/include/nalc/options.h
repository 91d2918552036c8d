// The fixed option lists of the soil-nail wall: the display text of each stored
// integer choice, the index being the position in the list.
#pragma once

#include "mfc/cstring.h"

namespace nalc {

extern const CString G_strJiSuanMuBiao[2];
extern const CString G_strJiSuanFangFa[7];
extern const CString G_strLoadType[4];
extern const CString G_strTiaoJiJuJi[2];
extern const CString G_strLoadJieDuan[2];
extern const CString G_strShiFou[2];
extern const CString G_strZengChangMoShi[2];
extern const CString G_strTuCengType[20];
extern const CString G_strShuiTuHeSuan[2];
extern const CString G_strYouWu[2];
extern const CString G_strZhiHuType[2];
extern const CString G_strNailerBuZhiType[2];
extern const CString G_strWBWDFangFa[2];
extern const CString G_strZongYingLiFa[2];
extern const CString G_strJsType[4];
extern const CString G_strJsType1[3];
extern const CString G_strYuanHuFa[3];
extern const CString G_strT_Type[2];
extern const CString G_strTuFu[5];
extern const CString G_strGangJinjieBie[4];
extern const CString G_strGangJinZhiJing[11];
extern const CString G_strConcreteDegree[14];

}  // namespace nalc
