/*
 * Keeps a soil column as a top elevation and an owned array of layers, and cuts it at a level z
 * into the part below or the part above. Layer elevations are not stored: the lookup and both cuts
 * walk down from the top, subtracting thicknesses. The cuts take their layers through CopyLayers
 * and then set the thickness of the layer that z passes through.
 */
#include "settlement/soil_column.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"

namespace settlement {

soil_date_xy::~soil_date_xy() { free(); }

soil_date_xy::soil_date_xy(const soil_date_xy& other) { *this = other; }

soil_date_xy& soil_date_xy::operator=(const soil_date_xy& other) {
  if (this == &other) return *this;
  // The new array is filled before the old one is released, so an allocation that throws leaves
  // this column as it was.
  soil_layer_date* copy = other.num > 0 ? new soil_layer_date[other.num] : nullptr;
  std::copy(other.layers, other.layers + std::max(other.num, 0), copy);
  free();
  num = std::max(other.num, 0);
  top = other.top;
  water = other.water;
  head2 = other.head2;
  head3 = other.head3;
  head4 = other.head4;
  head5 = other.head5;
  layers = copy;
  return *this;
}

int soil_date_xy::Prepare_Memery(int n) {
  free();
  if (n <= 0) return 1;
  layers = new (std::nothrow) soil_layer_date[n];
  if (!layers) return 0;
  num = n;
  return 1;
}

void soil_date_xy::free() {
  delete[] layers;
  layers = nullptr;
  num = 0;
}

float soil_date_xy::Get_Total_Thick() const {
  float sum = 0;
  for (int i = 0; i < num; ++i) sum += layers[i].thick;
  return sum;
}

int soil_date_xy::Get_Z1_Z2(int n, float& z1, float& z2) const {
  float z = top;
  for (int i = 0; i < num; ++i) {
    const float bottom = z - layers[i].thick;
    if (i == n) {
      z1 = z;
      z2 = bottom;
      return 1;
    }
    z = bottom;
  }
  z1 = z2 = z;
  return 0;
}

namespace {

// Copies layers [first, src.num) or [0, last] of src into out with the header.
bool CopyLayers(const soil_date_xy& src, soil_date_xy& out, int first, int count, const char* where) {
  soil_date_xy part;
  part.top = src.top;
  part.water = src.water;
  part.head2 = src.head2;
  part.head3 = src.head3;
  part.head4 = src.head4;
  part.head5 = src.head5;
  if (count > 0 && !part.Prepare_Memery(count)) {
    tell_error1(301, "Out of memery in %s", where);
    return false;
  }
  std::copy(src.layers + first, src.layers + first + count, part.layers);
  // out is replaced only once part is complete, so a failed Prepare_Memery leaves the caller's
  // column untouched.
  out = part;
  return true;
}

}  // namespace

void get_soil_date_down(const soil_date_xy& src, soil_date_xy& out, float z, CutRule rule) {
  const bool dewatering = rule == CutRule::Dewatering;
  const float tol = dewatering ? 0.00001f : 1e-7f;
  float layerTop = src.top;
  for (int i = 0; i < src.num; ++i) {
    const float bottom = layerTop - src.layers[i].thick;
    // A level on a boundary goes to the layer below it. With top 0 and thicknesses 2 and 3, z = -2
    // keeps the second layer at its whole 3, and z = -3 leaves 2 of it. The second test lets a z
    // at or above the top use the first layer, which then reaches up to z.
    if (z > bottom + tol || (i == 0 && z >= layerTop)) {
      if (!CopyLayers(src, out, i, src.num - i, "get_soil_date_down")) return;
      out.top = z;
      float thick = std::fabs(z - layerTop) < tol ? src.layers[i].thick : z - bottom;
      if (dewatering) thick = std::max(thick, 0.0001f);
      out.layers[0].thick = thick;
      return;
    }
    layerTop = bottom;
  }
  if (z > layerTop - tol) {  // at the bottom of the last layer: nothing below
    CopyLayers(src, out, src.num, 0, "get_soil_date_down");
    out.top = z;
    return;
  }
  if (dewatering) {
    if (!CopyLayers(src, out, 0, src.num, "get_soil_date_down")) return;
    out.top = z;
    if (out.num > 0) out.layers[0].thick = 0.0001f;
    return;
  }
  tell_error(301, "Error in get_soil_date_down");
  // With JS_ERROR_CODE set, out stays as it was; otherwise it becomes a column without layers
  // whose top is z.
  if (JS_ERROR_CODE) return;
  CopyLayers(src, out, src.num, 0, "get_soil_date_down");
  out.top = z;
}

void get_soil_date_up(const soil_date_xy& src, soil_date_xy& out, float z, CutRule rule) {
  const bool dewatering = rule == CutRule::Dewatering;
  const float tol = 1e-7f;
  float layerTop = src.top;
  if (z <= src.top + tol) {
    for (int i = 0; i < src.num; ++i) {
      const float bottom = layerTop - src.layers[i].thick;
      // Here a boundary belongs to the layer above it: with top 0 and thicknesses 2 and 3, z = -2
      // gives one layer of 2.
      if (z >= bottom - tol) {
        if (!CopyLayers(src, out, 0, i + 1, "get_soil_date_up")) return;
        float thick = std::max(layerTop - z, 0.0f);
        if (dewatering) thick = std::max(thick, 0.0001f);
        out.layers[i].thick = thick;
        return;
      }
      layerTop = bottom;
    }
    if (dewatering) {
      CopyLayers(src, out, 0, src.num, "get_soil_date_up");
      return;
    }
  }
  // Reached with z above the top under either rule, or below the base under the standard one.
  tell_error(301, "Error in get_soil_date_up");
  if (JS_ERROR_CODE) return;
  CopyLayers(src, out, 0, 0, "get_soil_date_up");
}

}  // namespace settlement
