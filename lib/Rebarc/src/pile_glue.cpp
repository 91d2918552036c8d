#include <type_traits>

#include "drawkit3d/globals.h"
#include "rebarc/PileGlue.h"

namespace {

// Stirrups outside the densified zone: half the minimum volumetric ratio.
constexpr float kStirrupFactor = 0.5f;

// Readies one design object: shear of a compressed round section on the
// equivalent square, the pile's materials, stirrups not densified.
template <class Obj, class IniFn>
void Prepare(Obj* obj, IniFn ini) {
  if (!obj) return;
  obj->m_bAnZhuJian = 0;
  ini(*obj);
  // The 2010 objects read their own factor; the inherited 2002 one would be
  // ignored and leave the pile's stirrups counted as densified.
  if constexpr (std::is_base_of_v<PJ_COLUMN_2010, Obj>)
    obj->m_fRouVXiShu2010 = kStirrupFactor;
  else
    obj->m_fRouVXiShu = kStirrupFactor;
}

}  // namespace

float PileSectionRadius(const CPile_ShuJu& pile) { return 0.5f * pile.ZHIJING * 1000; }

// The pile is analysed over the pit depth, the embedment and the height of its
// top above the reference level.
float PileComputationalLength(const CPile_ShuJu& pile) { return (pile.m_fDepth + pile.m_fQRCD + pile.m_fZDBG) * 1000; }

int PileBarDistance(const CPile_ShuJu& pile) { return pile.m_nCover + 10; }

void Ini_HPZ_PJ_New(CPile_ShuJu* pile, PJ_PILE_2002* p2002, PJ_PILE_2010* p2010, PJ_PILE_FDC_2002* f2002,
                    PJ_PILE_FDC_2010* f2010, int seismic) {
  if (!pile) return;
  const int C = pile->m_nGrade, bar = pile->m_nMainGrade, stir = pile->m_nStirGrade;
  const int as = PileBarDistance(*pile);
  const bool is2010 = G_guifan == 2010;
  if (pile->m_bUniform) {
    auto ini = [&](auto& o) { o.Ini(C, bar, stir, seismic, as, 1, 1); };
    if (is2010) Prepare(p2010, ini);
    else Prepare(p2002, ini);
  } else {
    const float arc = pile->m_fTensionAngle / 360, ratio = pile->m_fAreaRatio;
    auto ini = [&](auto& o) { o.Ini_fdc(C, bar, stir, seismic, as, arc, ratio); };
    if (is2010) Prepare(f2010, ini);
    else Prepare(f2002, ini);
  }
}

void Cal_HPZ_PJ_New(CPile_ShuJu* pile, PJ_PILE_2002* p2002, PJ_PILE_2010* p2010, PJ_PILE_FDC_2002* f2002,
                    PJ_PILE_FDC_2010* f2010, float M, float N, float V, CString& /*message*/, int flag) {
  if (!pile) return;
  const float r = PileSectionRadius(*pile), l0 = PileComputationalLength(*pile);
  const bool is2010 = G_guifan == 2010;
  if (pile->m_bUniform) {
    auto run = [&](auto* o) {
      if (!o) return;
      o->set_value(M, V, 0, 0, N, r, 0, l0, COLUMN_ROUND, flag);
      o->PianLaYa();
      o->LaYaJian_x();
    };
    if (is2010) run(p2010);
    else run(p2002);
  } else {
    auto run = [&](auto* o) {
      if (!o) return;
      o->set_value(M, 0, 0, V, N, r, 0, l0, COLUMN_ROUND, flag);
      o->Round_PianLaYa_FJY();
      o->LaYaJian_y();
    };
    if (is2010) run(f2010);
    else run(f2002);
  }
}
