#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "nalc/wall.h"

using namespace nalc;

namespace {

// The table index of a virtual member, read from its member pointer as the Itanium ABI
// lays it out (the ARM variant marks a virtual in the adjustment instead); -1 for a
// member that is not virtual. Callers outside this build (the composite wall, the
// drivers) reach the wall through these indices, so their order is part of the class.
template <class M>
long Slot(M member) {
  struct Rep {
    std::uintptr_t ptr;
    std::ptrdiff_t adj;
  };
  static_assert(sizeof(M) == sizeof(Rep));
  Rep r;
  std::memcpy(&r, &member, sizeof r);
#if defined(__arm__) || defined(__aarch64__)
  return (r.adj & 1) ? static_cast<long>(r.ptr / sizeof(void*)) : -1;
#else
  return (r.ptr & 1) ? static_cast<long>((r.ptr - 1) / sizeof(void*)) : -1;
#endif
}

struct Named {
  const char* name;
  long slot;
};

}  // namespace

TEST(WallSlots, TheWallsOwnOperationsFollowTheBaseInTheirOrder) {
  using W = CTDQData;
  const std::vector<Named> order = {
      {"CreateGongKuangTDQData", Slot(&W::CreateGongKuangTDQData)},
      {"JSS_JubuKangLaYanSuan", Slot(&W::JSS_JubuKangLaYanSuan)},
      {"JSS_JubuKangLaYanSuan_Res", Slot(&W::JSS_JubuKangLaYanSuan_Res)},
      {"JSS_JubuKangLaSheJi", Slot(&W::JSS_JubuKangLaSheJi)},
      {"JSS_JubuKangLaSheJi_Res", Slot(&W::JSS_JubuKangLaSheJi_Res)},
      {"GetNailerKangLaChengZaiLi", Slot(&W::GetNailerKangLaChengZaiLi)},
      {"GetFXXS_KangBaCZL", Slot(&W::GetFXXS_KangBaCZL)},
      {"GetAQXS_KangBa", Slot(&W::GetAQXS_KangBa)},
      {"GetZYXXS_KangBa", Slot(&W::GetZYXXS_KangBa)},
      {"GetFXXS_KangBaHZ", Slot(&W::GetFXXS_KangBaHZ)},
      {"CalAQXS_KangBaLa", Slot(&W::CalAQXS_KangBaLa)},
      {"Draw_NeiBuSlipcalSheJiJieGuo", Slot(&W::Draw_NeiBuSlipcalSheJiJieGuo)},
      {"Get_eajk", Slot(&W::Get_eajk)},
      {"Get_qajk_Tu", Slot(&W::Get_qajk_Tu)},
      {"Get_NailerHeZaiRange", Slot(&W::Get_NailerHeZaiRange)},
      {"Get_k_NeiBuSlipcalSheJi", Slot(&W::Get_k_NeiBuSlipcalSheJi)},
      {"Get_JinDai_Ti", Slot(&W::Get_JinDai_Ti)},
      {"Get_JinDai_Ti_Nailer", Slot(&W::Get_JinDai_Ti_Nailer)},
      {"GetNailerChengZaiLi (circle)",
       Slot(static_cast<float (W::*)(int, int, float, float, float, float) const>(&W::GetNailerChengZaiLi))},
      {"GetNailerChengZaiLi (depth)", Slot(static_cast<float (W::*)(int, float)>(&W::GetNailerChengZaiLi))},
      {"GetNailerMaoGuLength", Slot(&W::GetNailerMaoGuLength)},
      {"JuBuKangLaSheJi (condition)",
       Slot(static_cast<int (W::*)(int, FILE*, CBase_SGT*, CRTF*)>(&W::JuBuKangLaSheJi))},
      {"JuBuKangLaSheJi (all)", Slot(static_cast<int (W::*)(FILE*, CBase_SGT*, CRTF*)>(&W::JuBuKangLaSheJi))},
      {"JuBuKangLaYanSuan (condition)",
       Slot(static_cast<int (W::*)(int, FILE*, CBase_SGT*, CRTF*)>(&W::JuBuKangLaYanSuan))},
      {"JuBuKangLaYanSuan (all)", Slot(static_cast<int (W::*)(FILE*, CBase_SGT*, CRTF*)>(&W::JuBuKangLaYanSuan))},
      {"NeiBuSlipcalSheJi (condition)", Slot(static_cast<int (W::*)(int, FILE*, CBase_SGT*)>(&W::NeiBuSlipcalSheJi))},
      {"NeiBuSlipcalSheJi (all)", Slot(static_cast<int (W::*)(FILE*, CBase_SGT*)>(&W::NeiBuSlipcalSheJi))},
      {"AddNeiBuSlipcalHuaHuPoint", Slot(&W::AddNeiBuSlipcalHuaHuPoint)},
      {"OutNeiBuSlipcalSheJiResult", Slot(&W::OutNeiBuSlipcalSheJiResult)},
      {"NeiBuSlipcalSheJi_KOVA", Slot(&W::NeiBuSlipcalSheJi_KOVA)},
      {"NeiBuSlipcalYanSuan (condition)",
       Slot(static_cast<int (W::*)(int, CBase_SGT*, FILE*)>(&W::NeiBuSlipcalYanSuan))},
      {"NeiBuSlipcalYanSuan (all)", Slot(static_cast<int (W::*)(FILE*, CBase_SGT*)>(&W::NeiBuSlipcalYanSuan))},
      {"NeiBuSlipcalSheJiYanSuan", Slot(&W::NeiBuSlipcalSheJiYanSuan)},
      {"NeiBuSlipcalYanSuan_KOVA", Slot(&W::NeiBuSlipcalYanSuan_KOVA)},
      {"OutNeiBuSlipcalYanSuanResult", Slot(&W::OutNeiBuSlipcalYanSuanResult)},
      {"JiSuanNailerPeiJin", Slot(&W::JiSuanNailerPeiJin)},
      {"GetClassNameA", Slot(&W::GetClassNameA)},
      {"NewMe", Slot(&W::NewMe)},
  };
  // The base's operations keep the base's places; the wall's own start right after the
  // last of them, one after another with nothing between.
  const long baseLast = Slot(&CBaseData::Draw_JianTu);
  ASSERT_GT(baseLast, Slot(&CBaseData::ValidateData));
  EXPECT_EQ(Slot(static_cast<int (W::*)(char*)>(&W::LoadData)), Slot(static_cast<int (CJsBaseData::*)(char*)>(&CJsBaseData::LoadData)));
  EXPECT_EQ(Slot(&W::ValidateData), Slot(&CBaseData::ValidateData));
  long expected = baseLast + 1;
  for (const Named& n : order) {
    EXPECT_EQ(n.slot, expected) << n.name;
    expected = n.slot + 1;
  }
}
