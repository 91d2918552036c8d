// Zones of the vertical ground treatments and the vacuum-preloading record.
//
// A treatment (vertical drains, granular, cement-soil or rigid piles) is laid
// out zone by zone across the section from the treatment's start abscissa:
// each zone has its own pattern, spacing, length, diameter and width. The
// first zone of a treatment lives in the treatment's own line of the item
// file; Read/Write here handle the lines of the zones after it.
//
// Units: lengths m (the rigid-pile wall thickness mm), stresses kPa, moduli
// MPa, capacities kN, permeabilities 1e-4 cm/s.
#pragma once

#include <cstdio>

// Zone kinds.
enum TreatmentKind {
  kZoneDrain = 1,
  kZoneGranular = 2,
  kZoneCementSoil = 3,
  kZoneRigidPile = 4,
  kZoneShallow = 5,
};

// Zones per treatment.
inline constexpr int kMaxTreatmentZones = 10;

struct TreatmentZoneRec {
  int m_nKind = 6;              // TreatmentKind; 6 for a bare record
  int m_nReserved = 0;
  int m_nPattern = 0;           // 0 square, 1 equilateral triangle
  float m_fSpacing = 1.5f;      // centre distance, m
  float m_fLength = 15.0f;      // length below ground, m
  float m_fDiameter = 0.1f;     // diameter or side, m
  float m_fWidth = 40.0f;       // width of the zone, m
  float m_fHeight = 0;          // part above the ground (dam items), m
  float m_fStressRatio = 2.0f;  // pile-soil stress ratio n
  float m_fPileModulus = 30.0f; // compression modulus of the pile body, MPa
  float m_fShearStrength = 10.0f;  // shear strength of the pile body, kPa
};

struct DrainZoneRec : TreatmentZoneRec {
  DrainZoneRec() { m_nKind = kZoneDrain; }
  // The line of a drain zone after the first ("%d,%f,...,%d,%d,%f,%f,%f,%f\n",
  // zone version 2); older zone versions are converted on reading. 1.
  int Read(const char* line);
  int Write(FILE* fp) const;

  int m_nWellMode = 0;          // well resistance: 0 none, 1 by permeabilities and smear, 2 by reduction factor
  float m_fDrainPerm = 100.0f;  // drain permeability, 1e-4 cm/s
  float m_fSmearRadius = 0.2f;  // m
  float m_fSmearPerm = 0.1f;    // smear-zone permeability, 1e-4 cm/s
  float m_fRadialFactor = 0.8f; // radial reduction factor
};

struct GranularZoneRec : TreatmentZoneRec {
  GranularZoneRec() {
    m_nKind = kZoneGranular;
    m_fSpacing = 2.0f;
    m_fDiameter = 0.5f;
    m_fHeight = 25.0f;
    m_fStressRatio = 3.0f;
  }
  int Read(const char* line);
  int Write(FILE* fp) const;

  float m_fGamma = 22.0f;       // unit weight of the pile material
  float m_fReserved1 = 15.0f;
  float m_fPhi = 38.0f;         // friction angle of the pile material
  float m_fDrainFactor = 1.0f;  // drain-equivalent diameter reduction factor
  float m_fFpk = 500.0f;        // pile bearing capacity fpk, kPa
};

struct CementSoilZoneRec : TreatmentZoneRec {
  CementSoilZoneRec() {
    m_nKind = kZoneCementSoil;
    m_fSpacing = 2.0f;
    m_fDiameter = 0.5f;
    m_fWidth = 30.0f;
    m_fHeight = 10.0f;
    m_fStressRatio = 3.5f;
    m_fShearStrength = 15.0f;
  }
  // Short form (written after the granular zones) and full form (the file's
  // last lines, which win on reading). 1.
  int ReadShort(const char* line);
  int WriteShort(FILE* fp) const;
  int Read(const char* line);
  int Write(FILE* fp) const;

  float m_fValue1 = 20.0f;
  float m_fValue2 = 40.0f;
  float m_fRa = 500.0f;             // single-pile capacity Ra, kN
  float m_fBeta = 1.0f;             // reduction factor beta of the soil between piles
  float m_fBodyStrength = 2000.0f;  // pile-body strength, kPa
  float m_fReserved1[2] = {0, 0};
};

enum RigidPileType { kPilePTC = 0, kPilePHC = 1, kPileSquare = 2, kPileBored = 3, kPilePCC = 4 };

struct RigidPileZoneRec : TreatmentZoneRec {
  RigidPileZoneRec() {
    m_nKind = kZoneRigidPile;
    m_fSpacing = 3.5f;
    m_fDiameter = 1.0f;
    m_fWidth = 30.0f;
    m_fHeight = 10.0f;
    m_fStressRatio = 10.0f;
    m_fPileModulus = 1000.0f;
  }
  int ReadShort(const char* line);
  int WriteShort(FILE* fp) const;
  int Read(const char* line);
  int Write(FILE* fp) const;

  float m_fWallThick = 20.0f;   // wall thickness of a pipe pile, mm
  float m_fValue1 = 23.5f;
  float m_fValue2 = 0.5f;
  float m_fValue3 = 1.0f;
  float m_fSpreadAngle = 0;     // pressure-spread angle theta of the pile foundation, degrees
  float m_fRa = 800.0f;         // single-pile capacity Ra, kN
  float m_fValue4 = 1.0f;
  float m_fBeta = 0.9f;
  float m_fValue5 = 1000.0f;
  int m_nPileType = kPilePTC;   // RigidPileType
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  float m_fValue6 = 150.0f;
  float m_fValue7 = 1.0f;
  float m_fValue8 = 0.8f;
  float m_fValue9 = 1.5f;
};

struct VacuumRec {
  // The vacuum line ("%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f\n"). 1.
  int Read(const char* line);
  int Write(FILE* fp) const;

  float m_fCoef[5] = {0.3f, 1.0f, 1.0f, 1.0f, 1.0f};
  float m_fPressure = 70.0f;    // membrane pressure, kPa
  float m_fDuration = 6.0f;     // months
  float m_fInterval = 1.0f;     // interval before the embankment, months
  int m_bSurcharge = 1;         // combined with a surcharge
  float m_fSurchargeQ = 20.0f;  // surcharge intensity, kPa
  float m_fSettleFactor = 0.9f; // settlement empirical factor
};
