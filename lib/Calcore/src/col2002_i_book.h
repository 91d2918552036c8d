// Shared pieces of the 2002 I-section eccentric designs (symmetric and
// unequal bars): book macros, the section of one call and the eccentricity
// amplification.
#pragma once

#include "calcore/Column2002I.h"
#include "calcore/VarStoreEx.h"

#define IBT(...) G_vsNewJss.AddVar("LAYA", "InsertText", __VA_ARGS__)
#define IBF(...) G_vsNewJss.AddVar("LAYA", "InsertFormula", __VA_ARGS__)

namespace col2002i {

constexpr const char* kTypeCap = "拉压类型:轴拉压;大偏拉压;小偏拉压;双偏拉压";
constexpr const char* kRtfCap = "拉压类型大小偏心";

// The section and materials of one eccentric design, in the symbols of the
// code: b'f x h'f is the compression flange (bfc, hfc), bf x hf the far one.
struct ISection {
  float b, h, h0, as, bfc, hfc, bf, hf;
  float A, A1, I;
  float fc, fy, Es, xib, a1, b1, ecu, a1fc;
  int seis;
  float gYa, gLa;

  ISection(const PJ_COLUMN_I_2002& c, float b_, float h_);
};

// "(k)计算相对界限受压区高度ξb" and the ξb line.
void XibLines(const ISection& s, int k);

// η by clause 7.3.10 with ζ1 on the area A1, and its book lines (from the
// l0/i test on).
float Eta(const ISection& s, float l0, float ei, float i, float N0);

}  // namespace col2002i

class PJ_COLUMN_I_FDC_2002;

namespace col2002i {

// Raises A's (or, in small eccentric compression, As) to ρ'min·A with the
// floor text; returns the value to use.
float CompressionFloor(const PJ_COLUMN_I_FDC_2002& c, const ISection& s, float As);

// The compression path of small eccentricity (η·ei < 0.3 h0) and the tension
// path of the unequal-bar design; k is the running item number.
void FdcSmallCompression(PJ_COLUMN_I_FDC_2002& c, const ISection& s, int& k, float N, float e, float e0, float ea,
                         float eta, float ei, float* pAs, float* pAs1);
void FdcTension(PJ_COLUMN_I_FDC_2002& c, const ISection& s, int& k, float N, float e0, float* pAs, float* pAs1);

}  // namespace col2002i
