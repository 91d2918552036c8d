#include "dialogs/MaterialChecks.h"

#include "items/SoftSoilData.h"

void SyncExclusiveMaterialBoxes(int& reinforced, int& eps, int& foam, const CSoftSoilData& item) {
  if (reinforced != item.m_bGeogrid) {
    reinforced = item.m_bGeogrid;
    if (reinforced) eps = foam = 0;
  }
  if (eps != item.m_bEps) {
    eps = item.m_bEps;
    if (eps) reinforced = foam = 0;
  }
  if (foam != item.m_bFoamSoil) {
    foam = item.m_bFoamSoil;
    if (foam) reinforced = eps = 0;
  }
}
