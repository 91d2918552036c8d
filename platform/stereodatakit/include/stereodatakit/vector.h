// Vectors in the rock-mechanics frame: x east, y north, z up; single precision
// as the wedge calculations work. A point and a vector are the same three floats.
#pragma once

#include <cmath>

struct SVector {
  float x = 0, y = 0, z = 0;

  SVector() = default;
  SVector(float ax, float ay, float az) : x(ax), y(ay), z(az) {}

  float mod() const { return std::sqrt(x * x + y * y + z * z); }
  SVector operator+(const SVector& o) const { return {x + o.x, y + o.y, z + o.z}; }
  SVector operator-(const SVector& o) const { return {x - o.x, y - o.y, z - o.z}; }
  SVector operator-() const { return {-x, -y, -z}; }
  SVector operator*(float k) const { return {x * k, y * k, z * k}; }
  SVector operator/(float k) const { return {x / k, y / k, z / k}; }
};

using SPoint3D = SVector;
