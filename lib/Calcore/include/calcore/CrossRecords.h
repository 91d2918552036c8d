// The section records of the crack-width and deflection checks, and the bar data
// that go into a crack-width record.
//
// Both records are read by other deliverables compiled separately, so the order
// and width of the fields (all 32 bits) are fixed. A new record is all zero.
#pragma once

#include "codebook/gangjin.h"
#include "mfc/collections.h"

// Crack-width section record (N, mm, N/mm2).
struct cross_lf {
  int type = 0;        // 1 rectangle, 2 T (flange in compression), 3 T (flange in tension), 4 I, 5 circle (2010; diameter in h)
  float h = 0;         // section height
  float b = 0;         // web width
  float hf = 0;        // tension-flange thickness
  float bf = 0;        // tension-flange width
  float hf_c = 0;      // compression-flange thickness hf'
  float bf_c = 0;      // compression-flange width bf'
  float ftk = 0;       // characteristic tensile strength of the concrete
  float c = 0;         // cover to the outermost tension bars
  float d = 0;         // diameter (or equivalent diameter) of the tension bars
  float Es = 0;        // elastic modulus of the bars
  float fyk = 0;       // characteristic yield strength of the bars
  float nu = 0;        // relative bond coefficient
  float As = 0;        // tension bars, mm2
  float l0 = 0;        // effective length (eccentric compression)
  float a_s = 0;       // tension-bar centroid to the tension edge
  float a_s_c = 0;     // compression-bar centroid to the compression edge
  int crane = 0;       // 1: repeated crane loads without fatigue check (width x 0.85)
  int repeated = 0;    // 1: directly carries repeated loads (psi = 1)
  int mesh = 0;        // nonzero: surface bar mesh (width x 0.7; 2010)
  int prestress = 0;   // 0 ordinary; 1 prestressed (alpha1 1.0); 2 prestressed (alpha1 0.3); 2010
  float Ap = 0;        // prestressing steel in the tension zone (2010)
  float Ah = 0;        // duct area deducted from the tension area (2010, prestressed)
  float Np0 = 0;       // prestressing force at zero concrete stress, N (2010)
  float ep = 0;        // eccentricity of Np0 from the tension-steel centroid (2010)
};

// Deflection section record.
struct cross_nd {
  cross_nd();

  int type;         // 0 rectangle, 1 T (flange in compression), 2 I, 3 inverted T
  float h;
  float b;
  float hf;         // tension flange
  float bf;
  float hf_c;       // compression flange
  float bf_c;
  float ftk;
  float Ec;
  float Es;
  float fyk;        // the 2010 edition compares the bar stress with it
  float As;
  float As_c;
  float a_s;
  float l0;         // span of the deflection formula
  int repeated;     // nonzero: psi = 1 (2010)
  int use_mk;       // nonzero: stresses and deflection from Mk, else from Mq (2010)
  int prestress;    // 0 ordinary; 1 prestressed, uncracked; 2 prestressed, may crack (2010)
  float I0;         // transformed second moment of area (2010 prestressed)
  float sigma_pc;   // effective precompression at the tension edge (2010 prestressed)
  float W0;         // transformed section modulus at the tension edge (2010 prestressed)
};

static_assert(sizeof(cross_lf) == 25 * 4, "cross_lf is shared with other deliverables");
static_assert(sizeof(cross_nd) == 21 * 4, "cross_nd is shared with other deliverables");

// Relative bond coefficient of a bar grade under an edition (a G_guifan value);
// barKind 138 selects the special bar kind, 0 otherwise.
float GF_GetGangJinVi(int edition, int barGrade, int barKind);

// Equivalent diameter (mm) of the designations: sum(n d^2)/sum(n nu d), or for
// bar kind 138 four times area over perimeter. Designations whose value 1 is
// set are left out. 0 for an empty array, and 0 when every designation is left
// out (there is no equivalent diameter then).
float GF_GetGangJinEqDim(const CArray<CGangJin, CGangJin&>& bars, int edition, int barKind);

// A crack-width record from the section values and the material tables of the
// current edition; unknown grades are reported and replaced by fixed values.
cross_lf CreateLieFengJMData(int concreteGrade, int barGrade, float c, float d, float As, float a_s, float a_s_c,
                             float h, float b, float l0, int type, float hf, float bf, float hf_c, float bf_c,
                             int crane);
