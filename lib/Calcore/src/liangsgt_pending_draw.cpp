// Drawing operations of the beam construction drawing until their own files land.
#include "calcore/LiangSGT.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// A weak definition gives way at link time to an ordinary one of the same signature, with no
// duplicate symbol error. The signature has to match exactly, or the linker sees two different
// functions and this one stays in use. Until it is replaced, a call draws nothing and returns 0.
__attribute__((weak)) int CLiangSGT::Draw_LiMian_PJ(CPenSGT* pen, float x, float y) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_LiMian_JT(CPenSGT* pen, float x, float y) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_LiMian_MoBan(CPenSGT* pen, float x, float y, int withHeights) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_GuJin_PJ(CPenSGT* pen, float x, float y, float rowPitch) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_ChiCun_PJ(CPenSGT* pen, float x, float y, float maxHeight, float rowPitch) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_PouMian_PJ(CPenSGT* pen, float x, float y) { return 0; }
// The four start and end tables are left unread and unwritten by this body.
__attribute__((weak)) int CLiangSGT::Draw_ZJBianHao(CPenSGT* pen, float x, float y, float markDx, float markDy, float rowPitch, int aKuaStart[31][3][2], int aKuaEnd[31][3][2], int aZhiZuoStart[31][3][2], int aZhiZuoEnd[31][3][2]) { return 0; }
__attribute__((weak)) int CLiangSGT::Draw_GangJin_Biao(CPenSGT* pen, float x, float y) { return 0; }
__attribute__((weak)) int CLiangSGT::DrawTabNum(CPenSGT* pen, float x, float y, float unit, const char* text) { return 0; }
