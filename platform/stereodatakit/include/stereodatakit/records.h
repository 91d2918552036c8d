// Line and plane records by their attitude. Angles are degrees; a direction is
// measured clockwise from north. A line record's dip is its plunge and its dip
// direction its trend. A plane record adds the cohesion (kPa) and friction angle
// (degrees) of the discontinuity; passed as a line record it is cut to that part.
//
// Text form (each record on its own lines, after any "##" heading lines):
//   line  "<flag>,<dip>,<dip direction>"            then two lines ":<text>"
//   plane "<flag>,<dip>,<dip direction>,<c>,<phi>"  then two lines ":<text>"
// The texts are stored in the files' encoding (GBK).
#pragma once

#include <cstdio>
#include <string>

struct SXian3D {
  int nFlag = 1;
  float fDip = 45.0f;
  float fDipDir = 0.0f;
  std::string strText1;
  std::string strText2;

  SXian3D() = default;
  SXian3D(float dip, float dipDir) : fDip(dip), fDipDir(dipDir) {}

  // 1 when written; 0 for a null file or a failed write.
  int Save(FILE* fp) const;
  // 1 when read; 0 when the lines are missing or short, the record then unchanged.
  int Load(FILE* fp);
};

struct SMian3D : SXian3D {
  float fC = 0.0f;
  float fPhi = 0.0f;

  SMian3D() = default;
  SMian3D(float dip, float dipDir, float c = 0.0f, float phi = 0.0f) : SXian3D(dip, dipDir), fC(c), fPhi(phi) {}

  int Save(FILE* fp) const;
  int Load(FILE* fp);
};
