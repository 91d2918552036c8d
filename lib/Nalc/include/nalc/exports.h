// Hand-over of a soil-nail wall to the slope-stability program (*.WD1) and to
// the pit-support exchange file (*.DYD).
#pragma once

#include "nalc/wall.h"

class CSlipcalData_DengHou;
class CTDQ_ShuJu;

namespace nalc {

// Fills a uniform-layer slope from the wall; 1.
int ToSlipcalDengHou(const CTDQData& w, CSlipcalData_DengHou* target);
// Writes the wall as a uniform-layer slope file; 1 written, 0 when the file cannot be written.
int Write_Slipcal(const CTDQData& w, const char* path);

int ToKOVA(const CBaseData& w, CTDQ_ShuJu* target);
int FromKOVA(CBaseData& w, const CTDQ_ShuJu& source);
// Exchange file; 1 done, 0 when it cannot be written or read (the wall then stays as it was).
int Write_kova(const CBaseData& w, const char* path);
int Read_kova(CBaseData& w, const char* path);

}  // namespace nalc
