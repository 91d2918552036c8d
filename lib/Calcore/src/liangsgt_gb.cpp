// The construction drawing made from three section results per span.
#include "calcore/LiangSGT.h"

CLiangSGT_GB::CLiangSGT_GB() {
  for (int i = 0; i < 30; ++i) {
    m_fAsXia1[i] = m_fAsXia2[i] = 1000;
    m_nDXia1[i] = m_nDXia2[i] = 20;
    m_fAsv1[i] = m_fAsv2[i] = 0;
    m_nDGJ1[i] = m_nDGJ2[i] = 8;
    m_fYJ1[i] = m_fYJ2[i] = 0;
    m_nDYJ1[i] = m_nDYJ2[i] = 12;
  }
  for (int i = 0; i < 31; ++i) {
    m_fAsShang1[i] = m_fAsShang2[i] = 1000;
    m_nDShang1[i] = m_nDShang2[i] = 20;
  }
}
