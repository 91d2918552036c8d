#include "nalc/options.h"
#include "nalc/records.h"

#include <cmath>

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace nalc {


float DEGToRAD(float x) { return x * 3.1415927f / 180.0f; }
float RADToDEG(float x) { return x * 180.0f / 3.1415927f; }

namespace {
int GradeLimit() { return G_guifan == 2010 ? 8 : 4; }

bool Listed(int grade, int d) {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, grade, list, 0);
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i] == d) return true;
  return false;
}

int Largest(int grade, int fallback) {
  CArray<int, int> list;
  GF_GetGangJinDimList(G_guifan, grade, list, 0);
  return list.GetSize() > 0 ? list[list.GetSize() - 1] : fallback;
}

char* ReadLine(char* buf, int size, FILE* fp) { return fgets_skip_comment(buf, size, fp); }
}  // namespace

int CGangJin_T::Set(int number, int grade, int diameter) {
  if (number > 0 && number < 100) m_nNumber = number;
  if (grade >= 1 && grade <= GradeLimit()) m_nDegree = grade;
  if (Listed(m_nDegree, diameter))
    m_nDiameter = diameter;
  else
    m_nDiameter = Largest(m_nDegree, m_nDiameter);
  return 1;
}

int CGangJin_T::FindZhiJin(int d) const { return Listed(m_nDegree, d) ? 1 : 0; }

CString CGangJin_T::GetString() const { return CGangJin(0, m_nNumber, m_nDegree, m_nDiameter).ToString(0); }

int CGangJin_T::ResolveString(const char* text) {
  CGangJin g(0, m_nNumber, m_nDegree, m_nDiameter);
  if (!text || g.FromString(text) != 1 || g.m_nKind != 0) return -1;
  m_nNumber = g.m_nCount1;
  m_nDegree = g.m_nGrade;
  m_nDiameter = g.m_nDiameter1;
  return 1;
}

float CGangJin_T::GetAs() const {
  // The squared radius is one factor of the product: multiplying the radius in twice
  // rounds the last digit of some areas differently.
  const float r = m_nDiameter / 2.0f;
  return m_nNumber * kPi * (r * r);
}

float CGangJin_T::GetTy(int design) const {
  Rein_Prop p;
  get_rein_property(m_nDegree, &p);
  return GetAs() * (design ? p.fy : p.fyk) / 1000.0f;
}

float CGangJin_T::GetE() const {
  Rein_Prop p;
  get_rein_property(m_nDegree, &p);
  return p.Es;
}

int CGangJin_T::Load(FILE* fp) {
  if (!fp) return 1;
  char buf[290];
  if (ReadLine(buf, sizeof buf, fp)) vsscanf(buf, "%d,%d,%d", &m_nNumber, &m_nDiameter, &m_nDegree);
  return 1;
}

int CGangJin_T::Save(FILE* fp) const {
  if (fp) std::fprintf(fp, "%d,%d,%d\n", m_nNumber, m_nDiameter, m_nDegree);
  return 1;
}

CString CGuJin_TD::GetString() const {
  CGangJin g(2, 1, m_GangJin.m_nDegree, m_GangJin.m_nDiameter);
  g.m_nSpacing = m_nJianJu;
  return g.ToString(2);
}

CString CGuJin_TD::GetStringSGT() const {
  CString s;
  s.Format("%s%d@%d", GF_GetGangJinSign(G_guifan, m_GangJin.m_nDegree, 2), m_GangJin.m_nDiameter, m_nJianJu);
  return s;
}

int CGuJin_TD::ResolveString(const char* text) {
  CGangJin g(2, 1, m_GangJin.m_nDegree, m_GangJin.m_nDiameter);
  if (!text || g.FromString(text) != 1 || !g.IsSpacingForm() || g.m_nSpacing <= 0) return -1;
  m_nJianJu = g.m_nSpacing;
  m_GangJin.m_nDegree = g.m_nGrade;
  m_GangJin.m_nDiameter = g.m_nDiameter1;
  return 1;
}

int CGuJin_TD::FindZhiJin(int d) const { return m_GangJin.FindZhiJin(d); }

float CGuJin_TD::CalculateAS() const {
  if (m_nJianJu <= 0) return 0;  // a spacing of 0 would give an infinite area
  const float r = m_GangJin.m_nDiameter / 2.0f;
  return kPi * (r * r) * 1000.0f / m_nJianJu;
}

int CGuJin_TD::Load(FILE* fp) {
  if (!fp) return 1;
  char buf[290];
  if (ReadLine(buf, sizeof buf, fp)) vsscanf(buf, "%d,%d,%d", &m_GangJin.m_nDiameter, &m_GangJin.m_nDegree, &m_nJianJu);
  return 1;
}

int CGuJin_TD::Save(FILE* fp) const {
  if (fp) std::fprintf(fp, "%d,%d,%d\n", m_GangJin.m_nDiameter, m_GangJin.m_nDegree, m_nJianJu);
  return 1;
}

float CPoXian::Get_Alfa() const {
  if (std::fabs(m_fDy) < 0.00001f) return 0;
  if (std::fabs(m_fDx) < 0.00001f) return 90.0f;
  return std::atan(m_fDy / m_fDx) * 57.29578f;
}

CNailer::CNailer() {
  ClearTempVariables();
  m_fAs = m_GangJin.GetAs();
}

void CNailer::ClearTempVariables() {
  m_fX = m_fY = 0;
  m_fCalLength = 1.0f;
  m_nWork1 = m_nWork2 = 0;
  m_fRes1 = 0;
  m_nRes2 = 1;
  m_fRes3 = 0;
  m_nRes4 = 1;
  m_fRes5 = 1.0f;
  m_fRes6 = m_fRes7 = m_fRes8 = 0;
  m_fNeiBuLength = 0;
}

float CNailer::Get_ex(float L) const { return m_fX + L * std::cos(DegToRad(m_fAngle)); }
float CNailer::Get_ey(float L) const { return m_fY - L * std::sin(DegToRad(m_fAngle)); }

void CNailer::IncrementLength(float step, float maximum) {
  m_fCalLength += step;
  if (m_fCalLength > maximum) m_fCalLength = maximum;
}

float CNailer::GetYita(int code, float beta, float fai) {
  if (code != 0 && code != 3) return 0;
  if (std::fabs(std::tan(DegToRad(beta))) < 1e-6f) return 0;  // a horizontal face has no reduction
  const float k = std::tan(DegToRad(45.0f - fai / 2.0f));
  if (k * k < 1e-9f) return 0;
  return std::tan(DegToRad((beta - fai) / 2.0f)) *
         (1.0f / std::tan(DegToRad((beta + fai) / 2.0f)) - 1.0f / std::tan(DegToRad(beta))) / (k * k);
}

float CMaoGan::Get_ex() const { return m_fX + m_fLength * std::cos(DegToRad(m_fAngle)); }
float CMaoGan::Get_ey() const { return m_fY - m_fLength * std::sin(DegToRad(m_fAngle)); }
float CMaoGan::Get_mx() const { return m_fX + (m_fLength - m_fMaoGuLength) * std::cos(DegToRad(m_fAngle)); }
float CMaoGan::Get_my() const { return m_fY - (m_fLength - m_fMaoGuLength) * std::sin(DegToRad(m_fAngle)); }
float CMaoGan::GetTy(int design, int given) const {
  if (given) return design ? m_fTy : m_fTyk;
  return m_GangJin.GetTy(design);
}

float CHuaGuan::Get_ex() const { return m_fX + m_fLength * std::cos(DegToRad(m_fAngle)); }
float CHuaGuan::Get_ey() const { return m_fY - m_fLength * std::sin(DegToRad(m_fAngle)); }

float CTuCeng::Get_Ka() const {
  const float t = std::tan(DegToRad(45.0f - m_fFai / 2.0f));
  return t * t;
}

void CTuCeng::SetDefaultShuiTuHeSuan() {
  if (m_nType < 0 || m_nType > 19) return;
  m_bHeSuan = (m_nType >= 8 && m_nType <= 16) ? 0 : 1;
}

const char* SoilKindName(int kind) { return (kind >= 0 && kind < 20) ? G_strTuCengType[kind].GetString() : ""; }

}  // namespace nalc
