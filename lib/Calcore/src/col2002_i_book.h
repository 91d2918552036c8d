// Shared pieces of the I-section eccentric designs (symmetric and unequal
// bars) of the 2002 and 2010 codes: book macros, the section of one call, the
// eccentricity amplification and the design paths. The 2010 code runs the
// same paths with its own clause texts, no amplification and the compressive
// bar strength fy' wherever the compression bars A's work.
#pragma once

#include <functional>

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
  float fy2;   // fy' of the compression bars (fy under the 2002 code)
  int ed2010;  // 1: the 2010 code's texts and rules

  ISection() = default;
  ISection(const PJ_COLUMN_I_2002& c, float b_, float h_);
  // The section of the base record with the given flanges (2010 objects).
  ISection(const PJ_COLUMN_2002& c, float b_, float h_, float bfc_, float hfc_, float bf_, float hf_);
};

// "(k)计算相对界限受压区高度ξb" and the ξb line; the tension paths of the
// unequal-bar design write the heading without the comma (shortHead).
void XibLines(const ISection& s, int k, int shortHead = 0);

// η by clause 7.3.10 with ζ1 on the area A1, and its book lines (from the
// l0/i test on).
float Eta(const ISection& s, float l0, float ei, float i, float N0);

// The symmetric-bar design of one bending over h (2002 or 2010 by s.ed2010):
// the area of each flange into *As; on a section that admits no solution
// *As is left as passed in and fail is told why. l0, eta and the pile switch
// serve the 2002 amplification only.
void SymmetricDesign(PJ_COLUMN_2002& c, const ISection& s, float l0, float M, float N, float* As,
                     const std::function<void(const char*)>& fail);

// Raises A's (or, in small eccentric compression, As) to ρ'min·A with the
// floor text; returns the value to use.
float CompressionFloor(const PJ_COLUMN_2002& c, const ISection& s, float As);

// The whole unequal-bar design of one bending over h: far-face area *pAs,
// compression-face area *pAs1, both >= 0.
void FdcDesign(PJ_COLUMN_2002& c, const ISection& s, float l0, float M, float N, float* pAs, float* pAs1);

// Its paths: large eccentric compression (η·ei >= 0.3 h0; e1 is e'), small
// eccentric compression and tension; k is the running item number.
void FdcLargeCompression(PJ_COLUMN_2002& c, const ISection& s, float N, float e, float e1, float eta, float ei,
                         float* pAs, float* pAs1);
void FdcSmallCompression(PJ_COLUMN_2002& c, const ISection& s, int& k, float N, float e, float e0, float ea,
                         float eta, float ei, float* pAs, float* pAs1);
void FdcTension(PJ_COLUMN_2002& c, const ISection& s, int& k, float N, float e0, float* pAs, float* pAs1);

}  // namespace col2002i
