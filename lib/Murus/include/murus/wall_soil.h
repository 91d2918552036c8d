// The ground line behind a wall and the soil resting on parts of the wall.
#pragma once

#include <utility>
#include <vector>

class CDTQ_Base;

using MurusLine = std::vector<std::pair<float, float>>;

// The ground line from its start in wall coordinates (topBackX: x of the top back
// corner the slope start is measured from), the last segment extended far enough
// to pass any wall.
MurusLine Murus_GroundLine(CDTQ_Base* m, float topBackX);
// Ground height at x.
float Murus_GroundY(const MurusLine& g, float x);
// Soil over the wall between the ends of `bottom` (points on the wall, left to
// right) up to the ground line: its area and centroid.
float Murus_SoilOver(const MurusLine& g, const MurusLine& bottom, float& cx, float& cy);
// The same with the outline of the soil body.
float Murus_SoilOver(const MurusLine& g, const MurusLine& bottom, float& cx, float& cy, std::vector<float>& x,
                     std::vector<float>& y);
// Fill unit weight (dry or buoyant) down to a depth: the layers' thickness-weighted mean.
float Murus_MeanGama(const CDTQ_Base* m, float depth, bool buoyant);
// The part of a polygon below the level y = w.
MurusLine Murus_PolyBelow(const std::vector<float>& x, const std::vector<float>& y, float w);
// Weight of the soil body (outline x, y) of unit weight gd above the level and gf below it; its centroid.
float Murus_SoilWeight(const std::vector<float>& x, const std::vector<float>& y, float gd, float gf, float level,
                       float& cx, float& cy);
