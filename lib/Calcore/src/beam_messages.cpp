// Message writers of the flanged beams and of the load-capacity check. The
// over-limit messages go into the book as red text blocks, the
// minimum-reinforcement messages as plain text, each group in its fixed
// order of slots.
#include <cstdio>

#include "calcore/BeamFlanged.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"

// ---------------------------------------------------------------- flanged beams

// The torsion minimum messages follow the base's minimum messages.
int PJ_BEAM_I_OLD::if_GZPJ() {
  if (PJ_BEAM_OLD::if_GZPJ()) return 1;
  for (int flag : bGouZaoNiu)
    if (flag) return 1;
  return 0;
}

void PJ_BEAM_I_OLD::Out_GZPJ(FILE* f) {
  if (!f) return;
  PJ_BEAM_OLD::Out_GZPJ(f);
  for (int k = 0; k < 4; ++k)
    if (bGouZaoNiu[k]) fprintf_stored(f, "%s", strGouZaoNiu[k]);
}

int PJ_BEAM_I_2002::if_GZPJ() { return PJ_BEAM_I_OLD::if_GZPJ(); }

void PJ_BEAM_I_2002::Out_GZPJ(FILE* f) { PJ_BEAM_I_OLD::Out_GZPJ(f); }

// ---------------------------------------------------------------- load-capacity check

// The check's findings: over-limit [2], [3]; minimum bars [1], then stirrups [0].
int LCHZLJS_OLD::if_CJCX() { return m_bLcMsg[2] || m_bLcMsg[3]; }

void LCHZLJS_OLD::Out_CJCX(FILE* f) {
  for (int k = 2; k <= 3; ++k) {
    if (!m_bLcMsg[k]) continue;
    char text[1000];
    snprintf(text, sizeof text, "%s", m_szLcMsg[k]);
    VarnothScript_Text(f, text, 255, 1.0f);
  }
}

int LCHZLJS_OLD::if_GZPJ() { return m_bLcMsg[1] || m_bLcMsg[0]; }

void LCHZLJS_OLD::Out_GZPJ(FILE* f) {
  if (!f) return;
  if (m_bLcMsg[1]) fprintf_stored(f, "%s", m_szLcMsg[1]);
  if (m_bLcMsg[0]) fprintf_stored(f, "%s", m_szLcMsg[0]);
}

