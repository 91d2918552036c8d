// Plate drawing data: the plate block of the construction-drawing data and the
// working dimensions of one plate type.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_ban.h"
#include "sgt_io.h"

using pilex::SgtLine;
using pilex::SgtPositive;

// The order and grouping of the fields are the file format: LoadData reads the same three lines,
// so both must change together.
int CZM_SGT_OneBanData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fBhcSX, m_fZjDuanHou, m_fBhcNW, m_fGjDuanHou);
  std::fprintf(fp, "%f,%d,%d,%d\n", m_fBeiYong, m_nZjGenShu, m_nZjZhiJing, m_nGjZhiJing);
  std::fprintf(fp, "%d,%d,%d\n", m_nGjJianJu, m_nZjBianHao, m_nGjBianHao);
  return 1;
}

// A line that is missing, or that breaks off early, leaves its remaining fields as they were, and
// the result is still 1. The values are not checked here but by the owning CZM_SGT_BanData.
int CZM_SGT_OneBanData::LoadData(FILE* fp) {
  if (!fp) return 0;
  char buf[pilex::kSgtLine];
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%f", &m_fBhcSX, &m_fZjDuanHou, &m_fBhcNW, &m_fGjDuanHou);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%d,%d,%d", &m_fBeiYong, &m_nZjGenShu, &m_nZjZhiJing, &m_nGjZhiJing);
  if (SgtLine(fp, buf)) vsscanf(buf, "%d,%d,%d", &m_nGjJianJu, &m_nZjBianHao, &m_nGjBianHao);
  return 1;
}

int CZM_SGT_BanData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%d\n", m_fBiLi_BuZhi, m_fBiLi_ChiCun, m_fBiLi_GangJin, m_nZjJiBie);
  std::fprintf(fp, "%d\n", m_nGjJiBie);
  // Each entry is written, whether or not the model uses that many plate types, so the file's
  // length does not depend on the model.
  for (const CZM_SGT_OneBanData& b : m_OneBan) b.SaveData(fp);
  return 1;
}

// Stops at the first bad value and reports only that one. All five plates are tested, including
// those beyond the model's number of types.
int CZM_SGT_BanData::CheckData() const {
  const char* bad = nullptr;
  if (!SgtPositive(m_fBiLi_BuZhi) || !SgtPositive(m_fBiLi_ChiCun) || !SgtPositive(m_fBiLi_GangJin))
    bad = "板的绘图比例";
  for (int i = 0; i < 5 && !bad; ++i) {
    const CZM_SGT_OneBanData& b = m_OneBan[i];
    if (b.m_nZjGenShu < 1) bad = "单块板主筋根数";
    else if (b.m_nGjJianJu <= 0) bad = "箍筋间距";
    else if (b.m_nZjZhiJing <= 0 || b.m_nGjZhiJing <= 0) bad = "钢筋直径";
  }
  if (!bad) return 1;
  tell_error1(201, "%s必须大于0 !", bad);
  return 0;
}

int CZM_SGT_BanData::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Reading goes into a copy that replaces this object only after the check, so a rejected file
  // changes nothing. The copy starts from the present values, which therefore stay where the file
  // is short. The result is 1 in both cases.
  CZM_SGT_BanData t = *this;
  char buf[pilex::kSgtLine];
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f,%d", &t.m_fBiLi_BuZhi, &t.m_fBiLi_ChiCun, &t.m_fBiLi_GangJin, &t.m_nZjJiBie);
  if (SgtLine(fp, buf)) vsscanf(buf, "%d", &t.m_nGjJiBie);
  for (CZM_SGT_OneBanData& b : t.m_OneBan) b.LoadData(fp);
  if (t.CheckData()) *this = t;
  return 1;
}

namespace pilex {

double SgtBanLength(const CCapdesignData& model) {
  const CZM_Zhuang& pile = model.m_Zhuang;
  const bool round = pile.m_nJieMian == 0;
  const double d = round ? pile.m_fD : pile.m_fB;
  double L = pile.m_fJianJu - d + model.m_Ban.m_fDaJie;
  if (!round && pile.m_nTXing == 1) L -= 2.0 * pile.m_fDb;
  return L;
}

// Works in metres and degrees inside and gives lengths in millimetres and the two stirrup angles
// in radians. Distances at the plate's ends are turned into angles of the arc first and then
// projected onto the chord.
CZM_Ban_ChiCun SgtBanChiCun(const CCapdesignData& model, const CZM_SGT_BanData& data, int i) {
  constexpr double kPi = 3.1415927;
  const CZM_Ban& ban = model.m_Ban;
  // An index out of range is moved to the nearest plate type.
  i = std::clamp(i, 0, 4);
  const CZM_SGT_OneBanData& one = data.m_OneBan[i];
  const double L = SgtBanLength(model);
  const double t = ban.m_Kind[i].m_nHouDu / 1000.0;
  const double w = ban.m_Kind[i].m_fKuan;
  const double f = ban.m_Kind[i].m_fShiGao;
  const double c1 = one.m_fZjDuanHou / 1000.0, c2 = one.m_fGjDuanHou / 1000.0, ci = one.m_fBhcNW / 1000.0;

  CZM_Ban_ChiCun r;
  r.m_bHuBan = ban.m_nLeiXing;
  r.m_fBanChang = static_cast<float>(L * 1000);
  r.m_fBanKuan = static_cast<float>(w * 1000);
  r.m_fBanHou = static_cast<float>(t * 1000);
  r.m_fShiGao = static_cast<float>(f * 1000);
  if (f > 0) {
    // For a chord of 4 and a rise of 1 this gives 5 / 2 = 2.5, and a half angle of atan2(2, 1.5) =
    // 53.13 degrees.
    const double R = (f * f + L * L / 4) / (2 * f);  // arc of chord L and rise f
    // A half circle has its centre on the chord: its half angle is the right angle the
    // slightly flatter and deeper arcs approach, not 0, which would put both ends at the
    // crown and give the elevations an inner chord of 0.
    const double alpha = std::fabs(R - f) <= 1e-6 ? kPi / 2 : std::atan2(L / 2, R - f);
    // Angles are counted from the horizontal with the crown at 90: the example's arc runs from
    // 36.87 to 143.13.
    const double th1 = 90 - alpha * 180 / kPi, th2 = 90 + alpha * 180 / kPi;
    // R belongs to the middle of the thickness, so the inner face lies half a thickness nearer the
    // centre, and the inner bars lie one cover outside that face.
    const double Ri = R - t / 2, Rb = Ri + ci;
    // An end distance is an arc length on R: 0.05 on a radius of 2.5 is 0.02 rad or 1.15 degrees.
    const double phiM = th1 + (c1 / R) * 180 / kPi, phiS = th1 + (c2 / R) * 180 / kPi;
    auto cosd = [&](double a) { return std::cos(a * kPi / 180); };
    r.m_fNeiXian = static_cast<float>(2 * Ri * cosd(th1) * 1000);
    // Horizontal distance from the end of the inner chord to the first bar position on Rb. The
    // fields ending in Z measure the same on the middle radius.
    r.m_fZjTouYing = static_cast<float>((Ri * cosd(th1) - Rb * cosd(phiM)) * 1000);
    r.m_fGjTouYing = static_cast<float>((Ri * cosd(th1) - Rb * cosd(phiS)) * 1000);
    r.m_fZjTouYingZ = static_cast<float>((R * cosd(th1) - R * cosd(phiM)) * 1000);
    r.m_fGjTouYingZ = static_cast<float>((R * cosd(th1) - R * cosd(phiS)) * 1000);
    r.m_fBanJing = static_cast<float>(R * 1000);
    r.m_fGjBanJing = static_cast<float>(Rb * 1000);
    r.m_fGjJiao1 = static_cast<float>(phiS * kPi / 180);
    // The mirror image of the first angle, counted back from the arc's other end.
    r.m_fGjJiao2 = static_cast<float>((th2 - (c2 / R) * 180 / kPi) * kPi / 180);
  } else {
    // No rise: the arch has no centre, and a straight plate's ends lie at their end distances.
    r.m_fNeiXian = r.m_fBanChang;
    r.m_fZjTouYing = r.m_fZjTouYingZ = one.m_fZjDuanHou;
    r.m_fGjTouYing = r.m_fGjTouYingZ = one.m_fGjDuanHou;
  }
  r.m_fBhcShang = r.m_fBhcXia = one.m_fBhcSX;
  r.m_fZjDuan1 = r.m_fZjDuan2 = one.m_fZjDuanHou;
  r.m_fBhcNei = r.m_fBhcWai = one.m_fBhcNW;
  r.m_fGjDuan = one.m_fGjDuanHou;
  r.m_nZjGenShu = one.m_nZjGenShu, r.m_nZjZhiJing = one.m_nZjZhiJing, r.m_nGjZhiJing = one.m_nGjZhiJing;
  r.m_nGjJianJu = one.m_nGjJianJu, r.m_nZjBianHao = one.m_nZjBianHao, r.m_nGjBianHao = one.m_nGjBianHao;
  r.m_nZjJiBie = data.m_nZjJiBie;
  std::snprintf(r.m_pszZjText, sizeof r.m_pszZjText, "%d%c%d", one.m_nZjGenShu, static_cast<char>(129 + data.m_nZjJiBie),
                one.m_nZjZhiJing);
  std::snprintf(r.m_pszGjText, sizeof r.m_pszGjText, "%c%d@%d", static_cast<char>(129 + data.m_nGjJiBie),
                one.m_nGjZhiJing, one.m_nGjJianJu);
  r.m_fBiLi_BuZhi = data.m_fBiLi_BuZhi, r.m_fBiLi_ChiCun = data.m_fBiLi_ChiCun, r.m_fBiLi_GangJin = data.m_fBiLi_GangJin;
  return r;
}

}  // namespace pilex
