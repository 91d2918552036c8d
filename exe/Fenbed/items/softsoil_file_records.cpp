// Lines of the records held by the soft-soil item: samples, layers,
// surcharges, property records, EPS stack layers and treatment zones.
#include <cstring>

#include "drawkit3d/textfile.h"
#include "items/SoftSoilData.h"
#include "items/softsoil_lines.h"

using softsoil_file::CountCommas;
using softsoil_file::kLineSize;
using softsoil_file::NextLine;
using softsoil_file::ReadRow;

namespace {

// The sample line version this writer produces.
constexpr int kSampleVersion = 4;
// Zone line version of the drain zones after the first.
constexpr int kDrainZoneVersion = 2;

void WriteRow(FILE* fp, const float* values, int count) {
  for (int j = 0; j < count; ++j) std::fprintf(fp, "%f,", values[j]);
  std::fprintf(fp, "\n");
}

// The label sits between two commas; a comma that reached it anyway is stored
// as the full-width comma so the line stays readable.
CString StoredLabel(const CString& label) {
  CString out;
  for (const char* c = label.GetString(); *c; ++c) {
    if (*c == ',')
      out += "，";
    else if (*c != '\r' && *c != '\n')
      out += *c;
  }
  return out;
}

int ClampSteps(int n) { return n < 0 ? 0 : n > kMaxPressureSteps ? kMaxPressureSteps : n; }

}  // namespace

// ---- samples ------------------------------------------------------------------

int CFenbedTuCengSample::Write(FILE* fp) const {
  const int n = ClampSteps(m_nPressureNum);
  fprintf_stored(fp,
                 "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%s,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f\n", m_fDepth,
                 m_fGama, m_fTao, m_fC, m_fFai, m_fC1, m_fFai1, m_fCv, m_fm, m_fFai_g, m_fCh, m_fPci, m_fCsi, n,
                 StoredLabel(m_strLabel).GetString(), m_fCa, m_fCaReserved, m_fCc, m_fGama1, m_fC_g, m_fmm,
                 kSampleVersion, m_fFa_CZL, m_fReserved[0], m_fReserved[1], m_fReserved[2], m_fk2_CZL, m_fkv, m_fkh);
  WriteRow(fp, m_fP, n);
  WriteRow(fp, m_fe, n);
  WriteRow(fp, m_fav, n);
  std::fprintf(fp, "%f,%f\n", m_fFactor[0], m_fFactor[1]);
  return 1;
}

int CFenbedTuCengSample::Read(FILE* fp) {
  char line[kLineSize];
  if (!NextLine(fp, line)) return 0;
  char label[kLineSize];
  std::strncpy(label, m_strLabel.GetString(), sizeof label - 1);
  label[sizeof label - 1] = '\0';
  int version = 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%s,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f", &m_fDepth,
          &m_fGama, &m_fTao, &m_fC, &m_fFai, &m_fC1, &m_fFai1, &m_fCv, &m_fm, &m_fFai_g, &m_fCh, &m_fPci, &m_fCsi,
          &m_nPressureNum, label, &m_fCa, &m_fCaReserved, &m_fCc, &m_fGama1, &m_fC_g, &m_fmm, &version, &m_fFa_CZL,
          &m_fReserved[0], &m_fReserved[1], &m_fReserved[2], &m_fk2_CZL, &m_fkv, &m_fkh);
  m_strLabel = label;
  if (version <= 0) {
    m_fFa_CZL = 80.0f;
    m_fReserved[0] = 1.0f;
    m_fReserved[1] = 15.0f;
    m_fReserved[2] = 200.0f;
    m_fk2_CZL = 1.0f;
    m_fkv = m_fkh = 0.000001f;
  }
  if (version <= 2) {  // cm2/s and cm/s then
    m_fCv *= 10000.0f;
    m_fCh *= 10000.0f;
    m_fkv *= 10000.0f;
    m_fkh *= 10000.0f;
  }
  // The sample table takes up to 16 steps and the writer writes them all, so
  // all 16 come back.
  m_nPressureNum = ClampSteps(m_nPressureNum);
  float* rows[3] = {m_fP, m_fe, m_fav};
  for (float* row : rows) {
    if (!NextLine(fp, line)) return 0;
    ReadRow(line, row, m_nPressureNum);
  }
  if (version > 3) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f,%f", &m_fFactor[0], &m_fFactor[1]);
  }
  return 1;
}

// ---- layers ---------------------------------------------------------------------

int CFenbedTuCeng::Write(FILE* fp) const {
  for (int b = 0; b < kMaxBoreholes; ++b) std::fprintf(fp, "%f,", m_fBoreThick[b]);
  std::fprintf(fp, "\n");
  std::fprintf(fp, "%f,%f,%d,%d,%f\n", m_fThick, m_fOcrAdjust, m_bDrainLayer, m_aSamples.GetSize(), m_fPrimaryEnd);
  m_Sample.Write(fp);
  for (int i = 0; i < m_aSamples.GetSize(); ++i) m_aSamples[i].Write(fp);
  return 1;
}

int CFenbedTuCeng::ReadOneLine(const char* line) {
  CFenbedTuCengSample& s = m_Sample;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f", &m_fThick, &s.m_fGama, &s.m_fC,
          &s.m_fFai, &s.m_fCv, &s.m_fm, &s.m_fFai_g, &s.m_fe[0], &s.m_fe[1], &s.m_fe[2], &s.m_fe[3], &s.m_fe[4],
          &s.m_fe[5], &s.m_fe[6], &s.m_fe[7], &s.m_fe[8], &s.m_fPci, &s.m_fCsi, &s.m_fCvReserved, &m_fOcrAdjust,
          &m_bDrainLayer, &s.m_fmm);
  if (m_fOcrAdjust < 0.001f) m_fOcrAdjust = 1.0f;
  m_fBoreThick[0] = m_fThick;
  m_aSamples.RemoveAll();
  m_aSamples.Add(s);
  return 1;
}

int CFenbedTuCeng::Read(FILE* fp) {
  char line[kLineSize];
  if (!NextLine(fp, line)) return 0;
  if (CountCommas(line) > 5) return ReadOneLine(line);

  ReadRow(line, m_fBoreThick, kMaxBoreholes);
  if (!NextLine(fp, line)) return 0;
  int count = 0;
  vsscanf(line, "%f,%f,%d,%d,%f", &m_fThick, &m_fOcrAdjust, &m_bDrainLayer, &count, &m_fPrimaryEnd);
  if (m_fOcrAdjust < 0.001f) m_fOcrAdjust = 1.0f;
  // More samples than a layer can hold means the file is not what it claims.
  if (count < 0 || count > kMaxLayerSamples) return 0;
  if (!m_Sample.Read(fp)) return 0;
  // The borehole number is not in the file: a sample keeps the one it had.
  CArray<CFenbedTuCengSample> before = m_aSamples;
  m_aSamples.RemoveAll();
  for (int i = 0; i < count; ++i) {
    CFenbedTuCengSample s;
    if (i < before.GetSize()) s.m_nBorehole = before[i].m_nBorehole;
    if (!s.Read(fp)) return 0;
    m_aSamples.Add(s);
  }
  if (m_aSamples.IsEmpty()) m_aSamples.Add(CFenbedTuCengSample());
  return 1;
}

// ---- surcharges, property records, EPS layers ----------------------------------

int SurchargeRec::Write(FILE* fp) const {
  std::fprintf(fp, "%f,%f,%f,%f,1\n", m_fOffset, m_fWidth, m_fValue, m_fValue2);
  std::fprintf(fp, "%d,%d\n", m_bSettlement, m_bStability);
  return 1;
}

int SurchargeRec::Read(FILE* fp) {
  char line[kLineSize];
  if (!NextLine(fp, line)) return 0;
  int marker = 0;
  vsscanf(line, "%f,%f,%f,%f,%d", &m_fOffset, &m_fWidth, &m_fValue, &m_fValue2, &marker);
  if (marker == 1) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%d,%d", &m_bSettlement, &m_bStability);
  }
  return 1;
}

int SoilPropertyRec::Write(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f, %f, %f, %f, %f, %f, %f, %f, %f, %f, %f, %f\n", m_fThick, m_fGama, m_fGama1, m_fC, m_fFai,
               m_fReserved, m_fC1, m_fFai1, m_fValue[0], m_fValue[1], m_fValue[2], m_fValue[3]);
  return 1;
}

int SoilPropertyRec::Read(FILE* fp) {
  char line[kLineSize];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fThick, &m_fGama, &m_fGama1, &m_fC, &m_fFai, &m_fReserved,
          &m_fC1, &m_fFai1, &m_fValue[0], &m_fValue[1], &m_fValue[2], &m_fValue[3]);
  return 1;
}

int LoadStripRec::Write(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f, %f, %d, %f, %f, %d\n", x, y, kind, thick, width, flag);
  return 1;
}

int LoadStripRec::Read(FILE* fp) {
  char line[kLineSize];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%d,%f,%f,%d", &x, &y, &kind, &thick, &width, &flag);
  return 1;
}

// ---- treatment zones after the first ------------------------------------------

int DrainZoneRec::Write(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f\n", m_nPattern, m_fSpacing, m_fLength, m_fDiameter, m_fWidth,
               kDrainZoneVersion, m_nWellMode, m_fDrainPerm, m_fSmearRadius, m_fSmearPerm, m_fRadialFactor);
  return 1;
}

int DrainZoneRec::Read(const char* line) {
  int version = 0;
  vsscanf(line, "%d,%f,%f,%f,%f,%d,%d,%f,%f,%f,%f", &m_nPattern, &m_fSpacing, &m_fLength, &m_fDiameter, &m_fWidth,
          &version, &m_nWellMode, &m_fDrainPerm, &m_fSmearRadius, &m_fSmearPerm, &m_fRadialFactor);
  if (version == 0) {
    m_fDrainPerm = 0.01f;
    m_fSmearRadius = 0.2f;
    m_fSmearPerm = 0.00001f;
  }
  if (version <= 1) {  // cm/s then
    m_fDrainPerm *= 10000.0f;
    m_fSmearPerm *= 10000.0f;
  }
  if (m_fRadialFactor < 0.001f) m_fRadialFactor = 0.8f;
  return 1;
}

int GranularZoneRec::Write(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nPattern, m_fSpacing, m_fLength, m_fDiameter, m_fWidth,
               m_fHeight, m_fStressRatio, m_fGamma, m_fReserved1, m_fPhi, m_fDrainFactor, m_fPileModulus);
  return 1;
}

int GranularZoneRec::Read(const char* line) {
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_nPattern, &m_fSpacing, &m_fLength, &m_fDiameter, &m_fWidth,
          &m_fHeight, &m_fStressRatio, &m_fGamma, &m_fReserved1, &m_fPhi, &m_fDrainFactor, &m_fPileModulus);
  return 1;
}

int CementSoilZoneRec::WriteShort(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nPattern, m_fSpacing, m_fLength, m_fDiameter,
               m_fWidth, m_fHeight, m_fStressRatio, m_fValue1, m_fShearStrength, m_fValue2, m_fPileModulus, m_fRa,
               m_fBeta, m_fBodyStrength);
  return 1;
}

int CementSoilZoneRec::ReadShort(const char* line) {
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_nPattern, &m_fSpacing, &m_fLength, &m_fDiameter,
          &m_fWidth, &m_fHeight, &m_fStressRatio, &m_fValue1, &m_fShearStrength, &m_fValue2, &m_fPileModulus, &m_fRa,
          &m_fBeta, &m_fBodyStrength);
  return 1;
}

int CementSoilZoneRec::Write(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_nPattern, m_fSpacing, m_fLength, m_fStressRatio,
               m_fDiameter, m_fValue1, m_fShearStrength, m_fValue2, m_fWidth, m_fHeight, m_fPileModulus,
               m_fBodyStrength, m_fRa, m_fBeta);
  return 1;
}

int CementSoilZoneRec::Read(const char* line) {
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_nPattern, &m_fSpacing, &m_fLength, &m_fStressRatio,
          &m_fDiameter, &m_fValue1, &m_fShearStrength, &m_fValue2, &m_fWidth, &m_fHeight, &m_fPileModulus,
          &m_fBodyStrength, &m_fRa, &m_fBeta);
  return 1;
}

int RigidPileZoneRec::WriteShort(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f\n", m_nPattern, m_fSpacing, m_fLength,
               m_fDiameter, m_fWidth, m_fHeight, m_fStressRatio, m_fWallThick, m_fValue1, m_fValue2, m_fRa, m_fValue4,
               m_fBeta, m_fPileModulus, m_nPileType, m_fShearStrength);
  return 1;
}

int RigidPileZoneRec::ReadShort(const char* line) {
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f", &m_nPattern, &m_fSpacing, &m_fLength,
          &m_fDiameter, &m_fWidth, &m_fHeight, &m_fStressRatio, &m_fWallThick, &m_fValue1, &m_fValue2, &m_fRa,
          &m_fValue4, &m_fBeta, &m_fPileModulus, &m_nPileType, &m_fShearStrength);
  return 1;
}

int RigidPileZoneRec::Write(FILE* fp) const {
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f\n", m_nPattern, m_fSpacing, m_fLength,
               m_fStressRatio, m_fDiameter, m_fWallThick, m_fValue1, m_fValue2, m_fRa, m_fValue4, m_fBeta, m_fWidth,
               m_fPileModulus, m_nPileType, m_fShearStrength, m_fValue8, m_fValue5, m_fValue3, m_fSpreadAngle);
  return 1;
}

int RigidPileZoneRec::Read(const char* line) {
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f,%f,%f", &m_nPattern, &m_fSpacing, &m_fLength,
          &m_fStressRatio, &m_fDiameter, &m_fWallThick, &m_fValue1, &m_fValue2, &m_fRa, &m_fValue4, &m_fBeta,
          &m_fWidth, &m_fPileModulus, &m_nPileType, &m_fShearStrength, &m_fValue8, &m_fValue5, &m_fValue3,
          &m_fSpreadAngle);
  return 1;
}

int VacuumRec::Write(FILE* fp) const {
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f\n", m_fCoef[0], m_fCoef[1], m_fCoef[2], m_fCoef[3], m_fCoef[4],
               m_fPressure, m_fDuration, m_bSurcharge, m_fSurchargeQ, m_fSettleFactor, m_fInterval);
  return 1;
}

int VacuumRec::Read(const char* line) {
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f", &m_fCoef[0], &m_fCoef[1], &m_fCoef[2], &m_fCoef[3], &m_fCoef[4],
          &m_fPressure, &m_fDuration, &m_bSurcharge, &m_fSurchargeQ, &m_fSettleFactor, &m_fInterval);
  return 1;
}
