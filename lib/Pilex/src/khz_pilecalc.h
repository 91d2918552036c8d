// What the anti-slide pile and the pile-plate wall calculations do alike to
// their one pile; each calculation holds the pile's data and results itself.
#pragma once

#include "pilex/khz_jisuan.h"

namespace pilex::pilecalc {
// The thrust distribution of case 0: E behind over h1, R in front over t (t < 0: no front lines).
template <class C>
void ThrustPoints(C& self, float E, float R, float h1, float t, int shape, float n, float s);
// The Coulomb case: active pressure over h1 into the point table and the base's resultant record.
template <class C>
int CoulombPoints(C& self, CDTQ_Base* copy, float h1);
// Elastic-support solution of the factored load table; 0 with m_strError on failure.
template <class C>
int Solve(C& self, const PileInput& in);
template <class C>
int PointNum(const C& self);
template <class C>
PilePoint GetPoint(const C& self, int i);
template <class C>
int NodeAt(const C& self, float z);
// The largest moments on either side, shear and displacement of the result points.
template <class C>
void WriteMaxima(const C& self, FILE* fp, const char* dispLabel);
// Bars at every result point, written to the book; over-limit messages in red.
template <class C>
int PeiJin(C& self, const PileInput& in, bool raiseSmallMoments);
// The four internal-force panels of a row; with reference lines the soil reaction carries them.
template <class C>
int DrawNeiLi(C& self, int row, const char* caption, const float* refA, const float* refB);
// A case drawing begun, and finished with its title into the work folder.
template <class C>
void NewCaseDrawing(C& self);
template <class C>
void FinishCaseDrawing(C& self, const CString& title, const CString& file);
template <class C>
void DrawTrialCurves(C& self, int code);
template <class C>
int DrawLoadCaption(C& self, CDTQ_Base* m, int code, const char* caption);
}  // namespace pilex::pilecalc
