// What a rock slope item can have: heights, projections, strengths, unit
// weights and angles against what the slope allows, anchors by their row.
#pragma once

#include "framework/inputlimits.h"

class CRockPlaneItem;
class CRockComplexItem;
class CRockWedgeItem;
class CWedge_TYEXT;

CInputLimits PlaneLimits(const CRockPlaneItem& item);
CInputLimits ComplexLimits(const CRockComplexItem& item);
CInputLimits WedgeLimits(const CRockWedgeItem& item);
// The stereographic item: its planes' attitudes, and the wedge it analyses.
CInputLimits ProjectionLimits(const CWedge_TYEXT& item);
