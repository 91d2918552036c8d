/*
 * Saves and loads two kinds of wall result record as comma-separated text. A record is a title
 * line, a head line shared through the base class, fixed lines of numbers, a count, and one line
 * per counted section. Nothing in the text labels a value, so a loader must read in the very order
 * its saver writes. Counts are held to kMaxSections in both directions because the section arrays
 * are indexed up to that count.
 */
#include "murus/pjres.h"

#include "murus/wallio.h"

using murus::io::Reader;
using murus::io::Writer;

// The base part has nothing of its own to keep.
int CDTQ_PJRes_Base::Save_Data(FILE*) { return 1; }
int CDTQ_PJRes_Base::Load_Data(FILE*) { return 1; }

void CDTQ_PJRes_Base::SaveHead(FILE* fp) const {
  Writer w(fp);
  w.Line("%d,%d,%d,%f,%d,%f\n", m_nPJ_BiaoZhun, m_nPJ_ZongJin, m_nPJ_HNT, m_fPJ_As, m_nPJ_GuJin, m_fPJ_FenDuan);
}

void CDTQ_PJRes_Base::LoadHead(FILE* fp) {
  Reader r(fp);
  r.Scan("%d,%d,%d,%f,%d,%f", &m_nPJ_BiaoZhun, &m_nPJ_ZongJin, &m_nPJ_HNT, &m_fPJ_As, &m_nPJ_GuJin, &m_fPJ_FenDuan);
}

int CDTQ_PJRes_XuanBi::Save_Data(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  w.Line("XuanBi_Pj_Res\n");
  SaveHead(fp);
  const float *a = m_fZhi, *b = m_fZhiYe;
  w.Line("%d,%f,%f,%f,%f,%f,%f,%f,%f\n", m_bZhiYe, a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
  a = m_fZhong, b = m_fZhongYe;
  w.Line("%d,%f,%f,%f,%f,%f,%f,%f,%f\n", m_bZhongYe, a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
  // The count is limited before it is written, so the printed number equals the number of rows
  // that follow and the arrays are not read past kMaxSections.
  const int n = murus::io::Clamp(m_nLiQiangNum, 0, kMaxSections);
  w.Line("%d\n", n);
  for (int i = 0; i < n; ++i)
    w.Line("%f,%f,%f,%f\n", m_fLiQiang_B[i], m_fLiQiang_H[i], m_fLiQiang_As1[i], m_fLiQiang_As2[i]);
  return w.Failed() ? 0 : 1;
}

int CDTQ_PJRes_XuanBi::Load_Data(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  r.Next();  // title
  LoadHead(fp);
  float *a = m_fZhi, *b = m_fZhiYe;
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%f", &m_bZhiYe, &a[0], &a[1], &a[2], &a[3], &b[0], &b[1], &b[2], &b[3]);
  a = m_fZhong, b = m_fZhongYe;
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%f", &m_bZhongYe, &a[0], &a[1], &a[2], &a[3], &b[0], &b[1], &b[2], &b[3]);
  // Starting from the present count means a scan that stores nothing leaves the section count as
  // it was, apart from the limits below.
  int n = m_nLiQiangNum;
  r.Scan("%d", &n);
  if (n < 0) n = 0;
  m_nLiQiangNum = n > kMaxSections ? kMaxSections : n;
  for (int i = 0; i < m_nLiQiangNum; ++i)
    r.Scan("%f,%f,%f,%f", &m_fLiQiang_B[i], &m_fLiQiang_H[i], &m_fLiQiang_As1[i], &m_fLiQiang_As2[i]);
  // Surplus rows must still be passed over so that the stream stands at whatever follows: of
  // kMaxSections + 3 rows, the first kMaxSections are kept and Skip gets 3.
  if (n > kMaxSections) r.Skip(n - kMaxSections);
  return 1;
}

int CDTQ_PJRes_FuBi::Save_Data(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  w.Line("FuBi_Pj_Res\n");
  SaveHead(fp);
  const float* e = m_fZhi;
  w.Line("%f,%f,%f,%f\n", e[0], e[1], e[2], e[3]);
  w.Line("%f,%f,%f\n", m_fZhongJian[0], m_fZhongJian[1], m_fZhongJian[2]);
  // One line per array, in this order; the loop in Load_Data walks the same three.
  for (const float* f : {m_fZhongWan, m_fMianBanShuiPing, m_fMianBanShuZhi}) w.Line("%f,%f,%f,%f\n", f[0], f[1], f[2], f[3]);
  const int n = murus::io::Clamp(m_nLeiBanNum, 0, kMaxSections);
  w.Line("%d\n", n);
  for (int i = 0; i < n; ++i)
    w.Line("%f,%f,%f,%f,%f,%f,%f\n", m_fLei_B[i], m_fLei_H[i], m_fLei_BT[i], m_fLei_HT[i], m_fLei_As1[i], m_fLei_As2[i],
           m_fLei_Av[i]);
  return w.Failed() ? 0 : 1;
}

int CDTQ_PJRes_FuBi::Load_Data(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  r.Next();  // title
  LoadHead(fp);
  float* e = m_fZhi;
  r.Scan("%f,%f,%f,%f", &e[0], &e[1], &e[2], &e[3]);
  r.Scan("%f,%f,%f", &m_fZhongJian[0], &m_fZhongJian[1], &m_fZhongJian[2]);
  for (float* f : {m_fZhongWan, m_fMianBanShuiPing, m_fMianBanShuZhi}) r.Scan("%f,%f,%f,%f", &f[0], &f[1], &f[2], &f[3]);
  int n = m_nLeiBanNum;
  r.Scan("%d", &n);
  if (n < 0) n = 0;
  m_nLeiBanNum = n > kMaxSections ? kMaxSections : n;
  for (int i = 0; i < m_nLeiBanNum; ++i)
    r.Scan("%f,%f,%f,%f,%f,%f,%f", &m_fLei_B[i], &m_fLei_H[i], &m_fLei_BT[i], &m_fLei_HT[i], &m_fLei_As1[i],
           &m_fLei_As2[i], &m_fLei_Av[i]);
  if (n > kMaxSections) r.Skip(n - kMaxSections);
  return 1;
}
