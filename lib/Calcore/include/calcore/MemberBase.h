// The common base of every member-design edition object (beams, beam checks,
// columns, piles, walls), the concrete stress-block parameters and the
// grow-then-bisect search that all of them share.
//
// Other libraries compile these declarations themselves and derive from them,
// so the order of the members and of the virtual operations is fixed: the five
// limit operations first, in this order, then whatever a derived class adds.
// PJ_BASE has no virtual destructor; never delete through a PJ_BASE pointer
// (the derived families make theirs virtual).
#pragma once

#include <cstdio>

#include "drawkit3d/varstore.h"

class PJ_BASE {
 public:
  // Three empty stores, both switches 1, and the six bending variables every
  // calculation book asks for declared with empty caption and value.
  PJ_BASE();
  PJ_BASE(const PJ_BASE&) = default;
  PJ_BASE& operator=(const PJ_BASE&) = default;
  ~PJ_BASE() = default;

  // Is a code limit exceeded by the last design operation.
  virtual int if_CJCX();
  // Writes the over-limit messages (red text blocks).
  virtual void Out_CJCX(FILE* f);
  // Does minimum reinforcement govern the last design operation.
  virtual int if_GZPJ();
  // Writes the minimum-reinforcement messages (plain text).
  virtual void Out_GZPJ(FILE* f);
  // Over-limit messages first, then the minimum-reinforcement ones; each group
  // only when its test answers nonzero.
  virtual void Out_Message(FILE* f);

  CVarStore vsWan;     // bending and axial variables ("Wan.", "Zhu.Wan.", "Zhu.Niu.")
  CVarStore vsReserve;  // copied with the others; nothing writes it
  CVarStore vsJian;     // shear and shear-torsion variables ("JianNiu.", "Zhu.Jian.")
  int bCalAlways;       // 1: design even for negligible forces
  int bMinPJ;           // 0: every minimum ratio of the edition is 0
};

// 1 when the axial force is tension (tension positive, compression negative);
// 0 counts as compression.
int IsShouLa(float N);

// Stress-block parameters of a concrete grade for the 2002 and 2010 codes.
struct canshu {
  float alpha1;  // intensity of the rectangular block / fc
  float beta1;   // depth of the block / neutral-axis depth
  float beta_c;  // strength factor of the shear section limit
  float eps_cu;  // ultimate compressive strain
};

// nConcrete is the cube-strength class (C-number); grade numbers beyond 80
// are judged by fc against the Codebook fc of C50 ... C80. The bar grade does
// not change the result.
canshu GetCanShu(int nConcrete, int nBarGrade, float fc);
// fc of grade 15, 20, ..., 80 as the last GetCanShu read it from Codebook; 0
// for any other grade or before the first call.
float GetCanShu_fc(int grade);

// One step of the search for the smallest value x that satisfies a condition:
// x grows by 20 % per step until the condition holds, then the last failing
// and first passing values are bisected until they lie within tol. k counts
// the steps of this search (0 first); condition tells whether the current *x
// passes. Returns 1 when the search is over (*x then passes), else 0 with a
// new *x to evaluate. Callers limit the steps (1001 in the beam designs).
// A start value that is not positive is replaced by a small positive one when
// it fails, so the search can grow. The bracket lives in process-wide state:
// one search at a time.
int GrowBisectStep(float* x, int condition, float tol, int k);
