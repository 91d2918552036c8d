// The cross-section of a span of the interaction method: one of six
// shapes, its sizes in millimetres, and its area and moment of inertia.
// The calculation takes the width on the ground, the area and the inertia;
// the reinforcement takes the design shape and sizes.
#pragma once

#include <cstdio>

class CBase_SGT;

// Shape names by code: 0 and 7 "无", 1 rectangle ... 6 ring.
extern const char* const G_strSectionTypeName[8];

class CBeamSection {
 public:
  CBeamSection();
  virtual ~CBeamSection() = default;
  CBeamSection(const CBeamSection&) = default;
  CBeamSection& operator=(const CBeamSection&) = default;

  // Area and inertia from the shape and sizes; both 0 for a shape outside 1 ... 6. 1.
  int CalcProperties();
  // Sizes made consistent (negative ones to 0, widths at least 1, heights
  // and outer sizes enough for their parts); the properties are not
  // recomputed. 1.
  int Normalize();
  // Names and codes ("1" ... "6") of the six shapes, new arrays the caller
  // deletes; 6.
  static int GetTypeList(char*** names, char*** codes);
  static int MakeTypeList(char*** names, char*** codes, int count, const int* list);
  // The width bearing on the ground, mm: bf of the I shape and inverted T,
  // D of the circle and ring, b otherwise; at least 1. 1.
  int GetBottomWidth(float* width) const;
  // The reinforcement facade's section code: rectangle 0, inverted T 2,
  // I shape 3; the box, circle and ring are not designed (0, code 100).
  int GetDesignShape(int* code) const;
  // b, h, bf, hf, bf', hf' for the design; the circle as the square of equal area. 1.
  int GetDesignSizes(float* b, float* h, float* bf, float* hf, float* bft, float* hft) const;
  // Two lines: the shape code, then the fifteen sizes "%.f,". Reading
  // takes as many sizes as the line holds and recomputes the properties. 1.
  // The outline (layer "6") and its dimensions (layer "2", sizes in mm) at
  // k drawing units a millimetre, the bounding box's lower left corner at
  // the origin (circles centred on it); nothing for a code outside 1 ... 6.
  // The pen needs the text style "TC" (added when missing). 1.
  int DrawShape(CBase_SGT& pen, float k = 1) const;
  // The section 5000 drawing units high into the canvas, at its origin. 1.
  int Draw(CBase_SGT& canvas) const;
  int WriteText(FILE* fp) const;
  int ReadText(FILE* fp);

  int m_nType = 1;
  float m_fSize[15] = {};
  float m_fFactor1 = 1.0f, m_fFactor2 = 1.0f;  // stored and copied only
  float m_fArea = 0;      // mm^2
  float m_fInertia = 0;   // mm^4, about the centroid's horizontal axis
};
