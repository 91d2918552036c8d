// Slip-circle preview of a factor label.
#include "stability/ItemQuery.h"

#include <memory>

#include "items/ComplexDamData.h"
#include "items/ComplexSubgradeData.h"
#include "items/SimpleDamData.h"
#include "items/SoftSoilData.h"
#include "stability/SlipCircle.h"

namespace {

std::unique_ptr<CSoftSoilData> NewItemOfType(int type) {
  switch (type) {
    case 0: return std::make_unique<CSoftSoilData>();
    case 1: return std::make_unique<CComplexSubgradeData>();
    case 2: return std::make_unique<CSimpleDamData>();
    case 3: return std::make_unique<CComplexDamData>();
    default: return nullptr;  // the widening item has no single-item preview
  }
}

}  // namespace

int DrawItemQuery(int type, const char* file, CBase_SGT* canvas, float xc, float yc, float R) {
  if (!canvas || !file) return 1;
  // A fresh item: the query file is the calculation's copy, not the item
  // the user is editing.
  std::unique_ptr<CSoftSoilData> item = NewItemOfType(type);
  if (!item || !item->LoadFile(file)) return 1;
  CSlipCircleCalc calc(item.get());
  calc.m_pCanvas = canvas;
  calc.DrawCircle(0, 0, xc, yc, R, 1);
  return 1;
}
