// File lines and echo rows of the slope records.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalRecords.h"
#include "soil_lines.h"

namespace slipcal {

namespace {

// Every line these readers take holds numbers only. A letter where a number
// belongs would stop the scan there and leave that line's later fields, and
// those of every table it counts, at what the item held before: the file is
// damaged, so it reads as one that ends here and is refused whole. An exponent
// is a number's own letter.
bool HoldsLetters(const char* line) {
  for (const char* c = line; *c; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    // Bytes from 0x80 up are refused before isalpha sees them, since its answer for them depends
    // on the locale.
    if (u >= 0x80) return true;
    if (!std::isalpha(u)) continue;
    // An e counts as an exponent only between a digit or point and a digit or sign: "1.5e-3" and
    // "2.E4" pass, "1e,5" does not, nor do "nan" and "inf". Testing c > line first keeps c[-1]
    // inside the buffer, and c[1] is at worst the terminator.
    const bool exponent = (*c == 'e' || *c == 'E') && c > line &&
                          (std::isdigit(static_cast<unsigned char>(c[-1])) || c[-1] == '.') &&
                          (std::isdigit(static_cast<unsigned char>(c[1])) || c[1] == '+' || c[1] == '-');
    if (!exponent) return true;
  }
  return false;
}

}  // namespace

// A missing file, the end of the file and a line with letters all give null, so callers need a
// single test. In the last case the line has already been consumed and buf overwritten.
char* NextLine(FILE* fp, char* buf) {
  if (!fp || !fgets_skip_comment(buf, kLineSize, fp)) return nullptr;
  return HoldsLetters(buf) ? nullptr : buf;
}

}  // namespace slipcal

using slipcal::kLineSize;
using slipcal::NextLine;

// ---- surcharge --------------------------------------------------------------

int CWDChaoZai::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f,%f,%f,%f,%d,%f\n", m_fJuLi, m_fKuanDu, m_fQ1, m_fQ2, m_fJiaoDu, m_bDiZhenLi, m_fGaoDu);
  return 1;
}

// A null from NextLine is the only failure here. The number of fields scanned is not checked, so a
// shorter line leaves the later fields at what the object held before.
int CWDChaoZai::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%d,%f", &m_fJuLi, &m_fKuanDu, &m_fQ1, &m_fQ2, &m_fJiaoDu, &m_bDiZhenLi, &m_fGaoDu);
  // Negative heights fall under this limit too and become zero.
  if (m_fGaoDu < 0.00001f) m_fGaoDu = 0.0f;
  return 1;
}

void CWDChaoZai::OutData(FILE* fp, int number) const {
  fprintf(fp, "             超载%d  距离%.3f(m)  宽%.3f(m)  荷载(%.2f--%.2fkPa) %.2f(度)\n", number, m_fJuLi, m_fKuanDu,
          m_fQ1, m_fQ2, m_fJiaoDu);
}

// ---- slope segment ----------------------------------------------------------

int CWDPoXian::SaveData(FILE* fp) {
  if (!fp) return 0;
  // Clamping the member, which is why this method is not const, makes the count on the line match
  // the surcharge lines written below it.
  m_nChaoZaiShu = std::clamp(m_nChaoZaiShu, 0, kMaxChaoZai);
  fprintf(fp, "%f,%f,%d\n", m_fDx, m_fDy, m_nChaoZaiShu);
  for (int i = 0; i < m_nChaoZaiShu; ++i) m_ChaoZai[i].SaveData(fp);
  return 1;
}

int CWDPoXian::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%d", &m_fDx, &m_fDy, &m_nChaoZaiShu);
  // The count comes from the file and bounds the writes into m_ChaoZai, so it is limited before
  // the loop. If a surcharge then fails to load, the segment fails with the earlier ones already
  // replaced.
  m_nChaoZaiShu = std::clamp(m_nChaoZaiShu, 0, kMaxChaoZai);
  for (int i = 0; i < m_nChaoZaiShu; ++i)
    if (!m_ChaoZai[i].LoadData(fp)) return 0;
  return 1;
}

void CWDPoXian::OutData(FILE* fp, int number) const {
  fprintf(fp, "   %8d  %10.3f  %10.3f  %10d\n", number, m_fDx, m_fDy, m_nChaoZaiShu);
  for (int i = 0; i < std::clamp(m_nChaoZaiShu, 0, kMaxChaoZai); ++i) m_ChaoZai[i].OutData(fp, i + 1);
}

// ---- water-line segment -----------------------------------------------------

int CWDXianDuan::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f\n", m_fDx, m_fDy);
  return 1;
}

int CWDXianDuan::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f", &m_fDx, &m_fDy);
  return 1;
}

void CWDXianDuan::OutData(FILE* fp, int number) const { fprintf(fp, " %8d  %10.3f  %10.3f\n", number, m_fDx, m_fDy); }

// ---- given slip segment -----------------------------------------------------

int CWDHuaMianXianDuan::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf(fp, "%f,%f,%f,%d,%f,%f,%f,%f,%d\n", m_fDx, m_fDy, m_fShiGao, m_bQiangDu, m_fC, m_fFai, m_fC1, m_fFai1,
          m_bZuHeQiangDu);
  return 1;
}

int CWDHuaMianXianDuan::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%f,%d,%f,%f,%f,%f,%d", &m_fDx, &m_fDy, &m_fShiGao, &m_bQiangDu, &m_fC, &m_fFai, &m_fC1,
          &m_fFai1, &m_bZuHeQiangDu);
  return 1;
}

// Half the chord is the rise of a semicircle and serves as the upper limit. A segment of 3 by 4
// has a chord of 5, so a value of 3 becomes 2.5; smaller and negative values stay as they are.
void CWDHuaMianXianDuan::ClampShiGao() {
  const float half = 0.5f * std::sqrt(m_fDx * m_fDx + m_fDy * m_fDy);
  if (m_fShiGao > half) m_fShiGao = half;
}

void CWDHuaMianXianDuan::OutData(FILE* fp, int number, int showSecond) const {
  fprintf(fp, "     %5d  %10.3f  %10.3f  %9.3f", number, m_fDx, m_fDy, m_fShiGao);
  // Without a strength of its own the row shows dashes in all four strength columns. With one, the
  // second pair still shows dashes unless the caller asks for it and m_bZuHeQiangDu is exactly 1.
  if (m_bQiangDu) {
    fprintf(fp, " %9.3f %9.3f", m_fC, m_fFai);
    if (showSecond && m_bZuHeQiangDu == 1)
      fprintf(fp, "  %9.3f %9.3f  \n", m_fC1, m_fFai1);
    else
      fprintf(fp, "        ----         ----  \n");
  } else {
    fprintf(fp, "    ----        ----        ----         ----  \n");
  }
}

// ---- reinforcement strip ----------------------------------------------------

int CWDMaoGan::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The three closing numbers steer LoadData: 1 announces the second line, 22 the third, and a
  // last number other than zero says that the diameter is stored as such. They have to change
  // together with the tests there.
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,1,22,1182\n", m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi,
          m_fMaoGuChang, m_fMaoGuZhiJing, m_fNianJieQiangDu);
  fprintf(fp, "%f,%f,%f,%f\n", m_fLiTiaoZheng, m_fKangBaZuiXiao, m_fBaoLiu1, m_fFaXiangXiShu);
  // The order 2, 4, 3 is part of the file format, and LoadData reads the fields back in the same
  // order.
  fprintf(fp, "%f,%f,%f\n", m_fBaoLiu2, m_fBaoLiu4, m_fBaoLiu3);
  return 1;
}

int CWDMaoGan::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  // The markers start at zero because a shorter line does not reach them. Such a record is taken
  // as a single line, and its m_fMaoGuZhiJing is multiplied by 1/pi: a perimeter of 0.314 becomes
  // a diameter of 0.1.
  int more = 0, extra = 0, diameterMarker = 0;
  vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d", &m_fGaoDu, &m_fJianJu, &m_fZongChang, &m_fQingJiao, &m_fKangLaLi,
          &m_fMaoGuChang, &m_fMaoGuZhiJing, &m_fNianJieQiangDu, &more, &extra, &diameterMarker);
  // A line announced by its marker must be there: if it cannot be read the whole record fails,
  // with the fields of the first line already set.
  if (more == 1) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f,%f,%f,%f", &m_fLiTiaoZheng, &m_fKangBaZuiXiao, &m_fBaoLiu1, &m_fFaXiangXiShu);
  }
  if (extra == 22) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f,%f,%f", &m_fBaoLiu2, &m_fBaoLiu4, &m_fBaoLiu3);
  }
  // Older files stored the anchorage perimeter.
  if (diameterMarker == 0) m_fMaoGuZhiJing *= 0.31830987f;
  return 1;
}

void CWDMaoGan::OutData(FILE* fp, int number, int kind, int notGeotextile) const {
  // Each format is named after its number of arguments, the row number included. A field added to
  // a call needs the matching format, since fprintf cannot notice a mismatch.
  const char* nine = "     %5d  %8.2f %8.2f %8.2f %8.2f  %8.2f %8.2f %8.2f %8.2f\n";
  const char* ten = "     %5d  %8.2f %8.2f %8.2f %8.2f  %8.2f %8.2f %8.2f %8.2f %8.2f\n";
  const char* eleven = "     %5d  %8.2f %8.2f %8.2f %8.2f  %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f\n";
  // The kind decides which strength factors close the row. Kinds 1 and 2 can share the nine-column
  // format, yet the last column is m_fFaXiangXiShu for the first and m_fKangBaZuiXiao for the
  // second. A kind not listed prints nothing.
  switch (kind) {
    case 33:
      fprintf(fp, "  %5d  %8.2f  %8.2f %8.2f %8.2f %8.2f\n", number, m_fGaoDu, m_fJianJu, m_fQingJiao, m_fMaoGuZhiJing,
              m_fFaXiangXiShu);
      break;
    case 1:
      fprintf(fp, nine, number, m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi, m_fMaoGuChang,
              m_fMaoGuZhiJing, m_fFaXiangXiShu);
      break;
    case 2:
      if (notGeotextile)
        fprintf(fp, nine, number, m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi, m_fMaoGuChang,
                m_fMaoGuZhiJing, m_fKangBaZuiXiao);
      else
        fprintf(fp, ten, number, m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi, m_fMaoGuChang,
                m_fMaoGuZhiJing, m_fNianJieQiangDu, m_fKangBaZuiXiao);
      break;
    case 0:
      if (notGeotextile)
        fprintf(fp, ten, number, m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi, m_fMaoGuChang,
                m_fMaoGuZhiJing, m_fKangBaZuiXiao, m_fFaXiangXiShu);
      else
        fprintf(fp, eleven, number, m_fGaoDu, m_fJianJu, m_fZongChang, m_fQingJiao, m_fKangLaLi, m_fMaoGuChang,
                m_fMaoGuZhiJing, m_fNianJieQiangDu, m_fKangBaZuiXiao, m_fFaXiangXiShu);
      break;
    default:
      break;
  }
}

// ---- solver and search constants -------------------------------------------

int CWDDieDaiCanShu::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // %f writes six decimals, so a tolerance below 0.0000005 would be read back as zero.
  fprintf(fp, "%f,%f,%d,%f,%d\n", m_fRongXu, m_fRongXuZu, m_nDieDaiShu, m_fXiShu, m_nTiaoJianLi);
  return 1;
}

int CWDDieDaiCanShu::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%f,%f,%d,%f,%d", &m_fRongXu, &m_fRongXuZu, &m_nDieDaiShu, &m_fXiShu, &m_nTiaoJianLi);
  return 1;
}

int CWDZheXianSouSuo::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // Four integers, eight reals and two integers, in the order LoadData scans them. Moving a field
  // on one side only would put its value into another field without any error.
  fprintf(fp, "%d,%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d\n", m_nYouXiaoShu, m_bJiaoDuXian, m_bDuanChangXian,
          m_bChuRuKouXian, m_fJiaoDuShang, m_fJiaoDuXia, m_fDuanChangMin, m_fDuanChangMax, m_fChuKouX0, m_fChuKouX1,
          m_fRuKouX0, m_fRuKouX1, m_bJuBuSouSuo, m_nJuBuDieDai);
  return 1;
}

int CWDZheXianSouSuo::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d", &m_nYouXiaoShu, &m_bJiaoDuXian, &m_bDuanChangXian,
          &m_bChuRuKouXian, &m_fJiaoDuShang, &m_fJiaoDuXia, &m_fDuanChangMin, &m_fDuanChangMax, &m_fChuKouX0,
          &m_fChuKouX1, &m_fRuKouX0, &m_fRuKouX1, &m_bJuBuSouSuo, &m_nJuBuDieDai);
  return 1;
}

// ---- nodes -------------------------------------------------------------------

int CFZJieDian::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // Coordinates are rounded to six decimals here, so a node read back can differ slightly from the
  // one saved.
  fprintf(fp, "%d,%f,%f\n", m_nBianHao, m_fX, m_fY);
  return 1;
}

int CFZJieDian::LoadData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%f,%f", &m_nBianHao, &m_fX, &m_fY);
  return 1;
}
