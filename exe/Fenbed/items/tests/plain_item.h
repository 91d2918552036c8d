// A default simple-subgrade item stripped to a plain embankment: one fill
// layer of the given unit weight, dry ground, no treatment, no surcharge.
#pragma once

#include "items/SoftSoilData.h"

inline void MakePlain(CSoftSoilData& d, float gama = 20.0f) {
  d.m_nOutlineMode = 0;
  d.m_fLeftOffset = 0;
  d.m_nEmbLayerCount = 1;
  d.m_aEmbLayers[0].m_fThick = d.m_fEmbHeight;
  d.m_aEmbLayers[0].m_Sample.m_fGama = gama;
  d.m_aEmbLayers[0].m_Sample.m_fGama1 = gama;
  d.m_fWaterDepth = 1000;
  d.m_nSurchargeCount = 0;
  d.m_nSurchargeStress = 0;
  d.m_nBasePressure = 0;
  d.m_bBerm = d.m_bCushion = d.m_bFlyAsh = d.m_bFoamSoil = d.m_bShallow = 0;
  d.m_bDrains = d.m_bGranular = d.m_bCementSoil = d.m_bRigidPiles = d.m_bVacuum = 0;
  d.m_bRigidCap = 0;
  d.m_nWorkCount = 0;
}
