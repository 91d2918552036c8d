// What the beam construction drawing's bar schedule lists, worked out apart
// from the drawing so that a program (or a test) can read the quantities the
// sheet shows.
#pragma once

#include <vector>

#include "mfc/cstring.h"

class CLiangSGT;

// One row of the bar schedule.
struct LiangSGT_BiaoRow {
  int nHao = 0;      // bar mark as the schedule shows it
  int nKind = 0;     // 0 longitudinal bar, 1 stirrup, 2 tie bar
  int nJiBie = 0;    // grade
  int nD = 0;        // diameter, mm
  int nSource = -1;  // bar-list index (longitudinal bars) or span index
  float fLen = 0;    // length of one bar as listed, mm
  int nCount = 0;    // bars as listed
  float fWeight = 0;  // kg
  CString szSpec, szLen, szCount, szWeight;  // the row's texts
};

// The rows in schedule order, one per mark: longitudinal bars in bar-list
// order, then stirrups and ties span by span. Marks are read as they stand
// (the drawing shifts them by the first bar number before it asks); entries
// whose indices or marks cannot belong to the beam are left out.
std::vector<LiangSGT_BiaoRow> LiangSGT_GetBiaoRows(CLiangSGT& sgt);

// Concrete of the beam in m³: spans at their clear lengths, supports once,
// tapered cantilevers at their mean height.
float LiangSGT_GetHunNingTuTiJi(const CLiangSGT& sgt);
