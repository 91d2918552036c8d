/*
 * Picks the code branch: 85 and 2004 use the highway look-ups, other values fall back to the
 * general ones. The property functions test the global G_guifan, while the bar factor takes its
 * code as an argument. A fallback miss returns 0, leaving the record untouched.
 */
#include "rebarc/HighwayBeam.h"

#include "calcore/CrossRecords.h"
#include "codebook/highway.h"
#include "drawkit3d/globals.h"

int get_rc_property_GX(int grade, Con_Prop* rec) {
  if (G_guifan == 85 || G_guifan == 2004) return codebook::GetHighwayConcrete(G_guifan, grade, rec);
  if (!rec) return 0;
  // The building-code look-up clears the record on a miss; this one keeps it.
  Con_Prop found;
  if (!get_rc_property(grade, &found)) return 0;
  *rec = found;
  return 1;
}

int get_rein_property_GX(int grade, Rein_Prop* rec) {
  if (G_guifan == 85 || G_guifan == 2004) return codebook::GetHighwayRebar(G_guifan, grade, rec);
  if (!rec) return 0;
  Rein_Prop found;
  if (!get_rein_property(grade, &found)) return 0;
  *rec = found;
  return 1;
}

float GetGangJinVi_GongLu(int guifan, int barGrade) {
  if (guifan == 85 || guifan == 2004) return barGrade > 1 ? 1.0f : 1.4f;
  return GF_GetGangJinVi(guifan, barGrade, 0);
}
