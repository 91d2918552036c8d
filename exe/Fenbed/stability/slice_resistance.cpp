// Resisting force of a slice whose base lies in untreated soil, by the item's
// stability method, with the slice's row of the report's slice table and, for
// the simplified Bishop and Janbu methods, the slice's term for the iteration.
//
// Also the row writer the slice routines share: each row is its format and its
// values, so a format and its value list cannot drift apart unnoticed.
#include "drawkit3d/textfile.h"
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"
#include "stability/SliceConstants.h"

namespace {

using namespace slice_constants;

// tan(p), kept for the last few angles: a slice's friction angle is one of
// its few layers' angles, asked of nearly every slice of every circle.
float TanOf(float p) {
  struct Kept {
    // The key is the angle's bit pattern, so a hit returns exactly what std::tan gave for that
    // same float; 0.0 and -0.0 take separate entries.
    std::uint32_t bits = 0;
    float tan = 0;
    bool valid = false;
  };
  // The entries and the write position belong to the thread, so no lock is needed here.
  thread_local Kept kept[4];
  thread_local int next = 0;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(p);
  for (const Kept& k : kept)
    if (k.valid && k.bits == bits) return k.tan;
  const float t = std::tan(p);
  kept[next] = {bits, t, true};
  // The entry written longest ago is replaced, even if it was used since: a fifth distinct angle
  // overwrites the first.
  next = (next + 1) % 4;
  return t;
}

}  // namespace

// Copies fmt to fp, cutting out one conversion at a time and printing it alone with the next value
// of v, so a row can take its values as one array of doubles. Returns the number of conversions
// printed. With "%5d %6.2f\n" and n = 3, two values are printed, 2 is returned and one format
// fault is counted.
int CSlipCircleCalc::WriteRowValues(FILE* fp, const char* fmt, const double* v, int n) {
  int used = 0;
  char conv[32];
  for (const char* p = fmt; *p;) {
    if (*p != '%') {
      std::fputc(*p++, fp);
      continue;
    }
    if (p[1] == '%') {
      std::fputc('%', fp);
      p += 2;
      continue;
    }
    // One conversion: flags, width, precision, conversion letter.
    const char* q = p + 1;
    while (*q && std::strchr("-+ #0123456789.", *q)) q++;
    if (!*q) break;
    const size_t len = static_cast<size_t>(q - p + 1);
    // conv holds 31 characters and the closing zero; a longer conversion ends the row instead of
    // overrunning the buffer.
    if (len >= sizeof(conv)) break;
    std::memcpy(conv, p, len);
    conv[len] = 0;
    // A conversion beyond the last value prints 0 instead of reading past v; used still advances,
    // so the count at the end shows the mismatch.
    const double value = used < n ? v[used] : 0.0;
    // A variadic call does not convert its argument to suit the format, so %d must be given a real
    // int although the values arrive as doubles.
    if (*q == 'd') fprintf_stored(fp, conv, static_cast<int>(value));
    else fprintf_stored(fp, conv, value);
    used++;
    p = q + 1;
  }
  if (used != n) s_nRowFormatFaults++;
  return used;
}

// Every row begins with the row number, the left edge, the area, the self
// weight W - Q, the load and the weight; the pile-zone rows also with the base
// inclination in degrees.
void CSlipCircleCalc::WriteSliceRowAlpha(const char* fmt, float xa, float A, float W, float Q, float alphaDeg,
                                         std::initializer_list<double> further) {
  WriteSliceRowLead(fmt, xa, A, W, Q, 1, alphaDeg, further);
}

// Lines the values up in the order of the format: six leading ones, the base angle as a seventh if
// asked for, then further. A row with c, l, T and R after the six thus needs ten conversions.
// Without a report nothing happens and the row number stays.
void CSlipCircleCalc::WriteSliceRowLead(const char* fmt, float xa, float A, float W, float Q, int withAlpha,
                                        float alphaDeg, std::initializer_list<double> further) {
  if (!m_pReport) return;
  double v[40];
  int n = 0;
  v[n++] = m_nRowNo;
  v[n++] = xa;
  v[n++] = A;
  v[n++] = W - Q;
  v[n++] = Q;
  v[n++] = W;
  if (withAlpha) v[n++] = alphaDeg;
  // Values beyond the capacity of v are dropped, so a row may hold at most 40 with the leading
  // ones.
  for (double d : further)
    if (n < 40) v[n++] = d;
  WriteRowValues(m_pReport, fmt, v, n);
  // The zone parameter lines print only while this number is 1, so they have to be written before
  // the first row.
  m_nRowNo++;
}

void CSlipCircleCalc::WriteSliceNoteNow(int kind, int variant, const char* note) {
  WriteSliceHeader(m_pReport, kind, variant);
  // The note passes through %s, so a percent sign in it is printed as text and not taken for a
  // conversion.
  if (note) fprintf_stored(m_pReport, "%s", note);
}

// Takes a record that ClearSliceTerms has set aside and allocates one only when there is none, so
// repeated circles reuse the same memory. The arguments overwrite what a reused record held for an
// earlier slice.
void CSlipCircleCalc::AppendSliceTerm(float numer, float T, float alpha, float phi, float composite, float part1,
                                      float part2, float phi2) {
  SlipSliceTerm* t = nullptr;
  if (m_aSpareTerms.empty()) {
    t = new SlipSliceTerm;
  } else {
    t = m_aSpareTerms.back();
    m_aSpareTerms.pop_back();
  }
  t->fNumer = numer;
  t->fSliding = T;
  t->fAlpha = alpha;
  t->fPhi = phi;
  t->fComposite = composite;
  t->fNumer1 = part1;
  t->fNumer2 = part2;
  t->fPhi2 = phi2;
  // The sine, cosine and tangent in a reused record belong to an earlier slice, so they count as
  // unset until the caller fills them and raises this flag.
  t->bTrig = 0;
  m_aSliceTerms.Add(t);
}

// Reads the seismic values of the current entry for the report; an index outside the arrays gives
// 0, so the column still prints.
float CSlipCircleCalc::CurrentSeismic(int which) const {
  if (m_nSeisIndex < 0 || m_nSeisIndex >= kMaxSeisEntries) return 0;
  if (which == 0) return m_afSeisQ[m_nSeisIndex];
  if (which == 1) return m_afSeisAmp[m_nSeisIndex];
  return m_afSeisLever[m_nSeisIndex];
}

void CSlipCircleCalc::SliceTrig::Form(float a, float p) {
  valid = 1;
  alpha = a;
  phi = p;
  sa = std::sin(a), ca = std::cos(a), tp = TanOf(p);
}

// Adds the slice's resistance to R, which keeps what the caller had in it, and only reads T, the
// sliding force, for the rows and the term. The sign of ym picks the formula: above 0 the full
// weight W acts with phi, otherwise the split into Wo and Wl or the cohesion alone is used.
// Returns 1 in every case.
int CSlipCircleCalc::SliceResistance(float ym, float alpha, float l, float c, float W, float phi, float U, float mc,
                                     float Wo, float Wl, float Uw, float Ww, float Cg, float phig, float Q, float A,
                                     float xa, float b, float& T, float& R) {
  (void)Ww;
  if (!m_pItem) return 1;
  CSoftSoilData* item = m_pItem;
  const bool fill = ym > 0;
  const SliceTrig* kept = m_pKeptTrig;
  // The kept values serve one call: clearing the pointer stops the next slice from finding values
  // its caller did not hand over.
  m_pKeptTrig = nullptr;
  float sa = 0, ca = 0, tp = 0;
  if (kept && kept->For(alpha, phi)) {
    sa = kept->sa, ca = kept->ca, tp = kept->tp;
  } else {
    SliceTrig trig;
    trig.Form(alpha, phi);
    sa = trig.sa, ca = trig.ca, tp = trig.tp;
  }
  const float cl = c * l;
  // With c = 10, l = 2, W = 100, alpha = 30 degrees and phi = 20 degrees, cl is 20 and the
  // friction 100 * 0.866 * 0.364 = 31.5, so R0 is 51.5.
  const float R0 = cl + W * ca * tp;  // the total-stress value every switch falls back to
  static const char* kRowA =
      "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %6.2f %6.2f %6.2f %9.2f %9.2f %9.2f\n";
  static const char* kRowB = "%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %9.2f %9.2f\n";
  // The row lambdas capture R by reference, so they must be called after R has been increased; the
  // friction column is then R - cl.
  auto rowA = [&](const char* note) {
    WriteSliceNote(2, 0, note);
    WriteSliceRow(kRowA, xa, A, W, Q, {alpha * kDeg, sa, ca, c, phi * kDeg, T, R - cl, cl});
  };
  auto rowB = [&](const char* note) {
    WriteSliceNote(0, 0, note);
    WriteSliceRow(kRowB, xa, A, W, Q, {c, l, T, R});
  };

  switch (item->m_nStabMethod) {
    case 0:
      if (fill) {
        R += R0;
        rowA(nullptr);
      } else {
        R += cl;
        rowB(nullptr);
      }
      break;

    case 1: {
      float Ri = R0, Rz = R0;
      if (!fill) {
        Rz = cl;
        // Ri adds the strength gained under Wl to the cohesion, and only for ym < 0; at ym = 0
        // both values are cl.
        Ri = ym < 0 ? cl + InclinedProduct(Wl, U, mc, alpha) : cl;
      }
      // The margin kEps keeps a mere rounding difference from switching the method and printing
      // the note.
      if (item->m_bToPhi0 && Ri - Rz < -kEps) {
        R += Rz;
        if (fill) rowA("转为Φ=0法\n");
        else rowB("转为Φ=0法\n");
      } else {
        R += Ri;
        if (fill) {
          rowA(nullptr);
        } else {
          WriteSliceNote(1, 0, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %6.2f %8.2f %7.4f %5.2f %9.2f %9.2f\n", xa, A, W,
                        Q, {c, l, Wl, U, mc, T, R});
        }
      }
      break;
    }

    case 2:
      R += R0;
      // The rows' values are gathered only where there is a report to take them.
      if (!m_pReport) break;
      WriteSliceNote(2, 0, nullptr);
      // The geogrid layout has three seismic columns more, between T and the friction part, so
      // format and value list must change together.
      if (item->HasRoadGeogrid())
        WriteSliceRow("%5d %8.2f %9.2f %12.2f %9.2f %11.2f %8.2f %8.2f %8.2f %8.2f %8.2f %9.2f %9.2f %8.3f %8.3f "
                      "%9.2f %11.2f\n",
                      xa, A, W, Q,
                      {alpha * kDeg, sa, ca, c, phi * kDeg, T, CurrentSeismic(0), CurrentSeismic(1),
                       CurrentSeismic(2), R - cl, cl});
      else
        WriteSliceRow("%5d %8.2f %9.2f %12.2f %9.2f %11.2f %8.2f %8.2f %8.2f %8.2f %8.2f %9.2f %11.2f %11.2f\n", xa,
                      A, W, Q, {alpha * kDeg, sa, ca, c, phi * kDeg, T, R - cl, cl});
      break;

    case 3: {
      float Ri = R0, G = 0;
      if (!fill) {
        const float tg = TanOf(phig);
        // The formulas differ in how the base slope enters. With U = 0.8, Wl = 50, tg = 0.4 and ca
        // = 0.866, formula 0 gives 13.9, formula 1 gives 16 and the others 18.5. The last divides
        // by ca, so a nearly vertical base gets no gain instead of an unbounded one.
        switch (item->m_nStrengthFormula) {
          case 0: G = U * Wl * ca * tg; break;
          case 1: G = U * Wl * tg; break;
          default:
            if (ca > kEps) G = U * Wl * tg / ca;
            break;
        }
        // The gain counts only where Cg exceeds c, so it cannot lower the strength: c = 10, Cg =
        // 16, U = 0.8 and l = 2 add 9.6.
        if (item->m_bCohesionGain && Cg > c) G += (Cg - c) * U * l;
        Ri = cl + Wo * ca * tp + G;
      }
      if (item->m_bToTotalStress && Ri - R0 < -kEps) {
        R += R0;
        rowA("转为总应力法\n");
      } else {
        R += Ri;
        if (fill) {
          WriteSliceNote(2, 0, nullptr);
          WriteSliceRow("%5d %9.2f %10.2f %10.2f %9.2f %10.2f %8.2f %8.2f %8.2f %8.2f %8.2f %9.2f %12.2f %12.2f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, c, phi * kDeg, T, R - cl, cl});
        } else {
          WriteSliceNote(3, 0, nullptr);
          WriteSliceRow("%5d %9.2f %10.2f %10.2f %9.2f %10.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.4f %8.2f %8.2f "
                        "%8.2f %8.2f %8.2f %8.2f %8.2f\n",
                        xa, A, W, Q,
                        {alpha * kDeg, sa, ca, c, phi * kDeg, U, phig * kDeg, Wo, Wl, T, Wo * ca * tp, cl, G});
        }
      }
      break;
    }

    case 4: {
      const float ma0 = ca + sa * tp;
      if (std::fabs(ma0) < kEps) {
        // The quasi-Bishop divisor vanishes: the slice keeps its total-stress
        // value instead of an unbounded one.
        m_nMAlphaFallbacks++;
        R += R0;
        rowA("转为总应力法\n");
        break;
      }
      const float ma = Bounded(ma0);
      // The cohesion acts on the width b here, not on the base length l, because the division by
      // ma brings in the slope. With c = 10, b = 2, W = 100, alpha = 30 and phi = 20 degrees, ma
      // is 1.048 and Ri = 56.4 / 1.048 = 53.8.
      const float Ri = fill ? (c * b + W * tp) / ma : (c * b + (Wo + U * Wl) * tp) / ma;
      if (item->m_bToTotalStress && Ri - R0 < -kEps) {
        R += R0;
        rowA("转为总应力法\n");
      } else {
        R += Ri;
        const float head = b > kEps ? Uw / (10 * b) : 0;
        if (!fill) {
          WriteSliceNote(4, 0, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %4.2f %5.2f %8.2f "
                        "%5.2f%8.1f%8.1f%5.4f%5.2f%6.1f\n",
                        xa, A, W, Q,
                        {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, Wo, head, Uw, Wl, U, ma, R});
        } else {
          WriteSliceNote(4, 1, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %5.2f %5.2f %8.2f %5.2f "
                        "%8.1f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, W, ma, R});
        }
      }
      break;
    }

    case 5:
    case 6: {
      const int janbu = item->m_nStabMethod == 6;
      const float F = TrialFactor();
      // CircleFactor adds the end-face resistance itself only when m_nIterMode is 0; here it goes
      // into both Rt and Nr, so the comparison between them stays even.
      const float E = m_fArcEndResistance;
      // tanPhi: the tangent of the friction angle the term was stored with.
      const auto keepTrig = [&](float tanPhi) {
        SlipSliceTerm& term = *m_aSliceTerms[m_aSliceTerms.GetSize() - 1];
        term.bTrig = 1;
        term.fSinAlpha = sa, term.fCosAlpha = ca, term.fTanPhi = tanPhi;
      };
      // The lookup goes by m_nSliceNo, which SumSlices advances before the slice is evaluated. For
      // Bishop dT is 0 and the formulas below need no second form.
      const float dT = janbu ? ShearDifference(m_nSliceNo) : 0;
      const float ma0 = ca + sa * tp / F;
      const float Rt = R0 + E;
      if (std::fabs(ma0) < kEps) {
        // The Bishop divisor vanishes at this trial factor: the slice keeps its
        // total-stress value, stored so that every later pass reproduces it
        // (the iteration divides an ordinary term with phi 0 by cos alpha).
        m_nMAlphaFallbacks++;
        R += Rt;
        rowA("转为总应力法\n");
        AppendSliceTerm(R * Bounded(ca), T, alpha, 0, 0, 0, 0, 0);
        // The stored tangent has to agree with the stored angle, which is 0 here and not the
        // slice's phi.
        keepTrig(0);
        break;
      }
      const float ma = Bounded(ma0);
      const float N = fill ? W + dT : Wo + Wl + dT;
      float Nr = c * b + E;
      // A normal force that is negative or nearly zero gives no friction and does not eat into the
      // cohesion: W = 30 with dT = -40 leaves Nr at c * b + E.
      if (N >= kEps) Nr += N * tp;
      const float Ri = Nr / ma;
      if (item->m_bToTotalStress && Ri - Rt < -kEps) {
        R += Rt;
        rowA("转为总应力法\n");
        // Multiplying by ma0 cancels the divisor of this trial factor: R = 50 with ma0 = 1.01 is
        // stored as 50.5, and 50.5 / 1.01 gives 50 again.
        AppendSliceTerm(R * ma0, T, alpha, phi, 0, 0, 0, 0);
        keepTrig(tp);
        break;
      }
      R += Ri;
      if (m_pReport) {
        const float head = b > kEps ? Uw / (10 * b) : 0;
        if (!fill && !janbu) {
          WriteSliceNote(16, 0, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %4.2f %5.2f %8.2f% 8.2f "
                        "%8.2f %8.2f %5.2f %8.2f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, Wo, head, Uw, Wl, ma, R});
        } else if (!fill) {
          WriteSliceNote(17, 0, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %5.2f %5.2f %8.2f %8.2f "
                        "%8.2f %8.2f %8.2f %5.2f %6.2f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, dT, Wo, head, Uw, Wl, ma, R});
        } else if (!janbu) {
          WriteSliceNote(16, 1, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %8.2f %5.2f %8.2f %5.2f "
                        "%8.2f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, W, ma, R});
        } else {
          WriteSliceNote(17, 1, nullptr);
          WriteSliceRow("%5d %6.2f %6.2f %8.2f %6.2f %8.2f %6.2f %5.2f %5.2f %8.2f %5.2f %5.2f %5.2f %8.2f %8.2f "
                        "%5.2f %8.2f\n",
                        xa, A, W, Q, {alpha * kDeg, sa, ca, T, c, phi * kDeg, b, dT, W, ma, R});
        }
      }
      // The term keeps the numerator without the divisor, since the divisor depends on the trial
      // factor. If R came in as 0, this is Nr again.
      AppendSliceTerm(R * ma, T, alpha, phi, 0, 0, 0, 0);
      keepTrig(tp);
      break;
    }

    // An unlisted method leaves R as it was, writes no row and appends no term, yet the call still
    // returns 1.
    default:
      break;
  }
  return 1;
}
