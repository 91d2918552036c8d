// The slice-table headers of the stability report: one header per kind of
// slice routine and method variant, written before the first row of a table.
#include "drawkit3d/textfile.h"
#include <cstdio>

#include "stability/SlipCircle.h"

namespace {

// Which header of a kind applies.
enum HeaderSelect { kAny, kRoad, kNotRoad, kVariant0, kVariantOther };

struct SliceHeader {
  int kind;
  int select;
  const char* lines[3];
  int rule;  // number of "-" of the rule line
};

constexpr SliceHeader kHeaders[] = {
  {0, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重      Ci     li      下滑力     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)    (kPa)   (m)      (kN)      (kN)\n"}, 77},
  {1, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重      Ci     li       Wli    Ui     mi     下滑力    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)    (kPa)   (m)\t  (kN)                  (kN)      (kN)\n"}, 99},
  {2, kRoad, {"  土条 起始x  土条面   土条自   条上荷  总重    αi       sinαi     cosαi     Cqi       Φqi      下滑力    Qi   增大系数  yQi/R  抗滑力   抗滑力\n", "  编号  (m)   积(m2)   重(kN)  重(kN)  (kN)   (度)               (kPa)  (度)   (kN)    (kN)            (m)  WicosαitanΦq   CiLi\n"}, 171},
  {2, kNotRoad, {"  土条 起始x  土条面   土条自   条上荷  总重    αi       sinαi     cosαi     Cqi       Φqi      下滑力      抗滑力   抗滑力\n", "  编号  (m)   积(m2)   重(kN)  重(kN)  (kN)   (度)               (kPa)  (度)   (kN)    WicosαitanΦq   CiLi\n"}, 142},
  {3, kAny, {"                                                                                                                抗滑力   抗滑力  抗滑力\n", "  土条 起始x  土条面   土条自   条上荷  总重     αi       sinαi     cosαi     Cqi       Φqi      Ui         Φgi       Woi        Wli    下滑力 Woicosαi    CiLi    %s\n", "  编号  (m)   积(m2)   重(kN)  重(kN)  (kN)    (度)               (kPa)  (度)   (度)           (kN)   (kN)  (kN)   tanΦqi            %stanΦgi\n"}, 186},
  {4, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi 下滑力   Ci    Φi  ΔXi     Woi    hwi     Wwi     Wli   Ui   mai     Ki\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                 (kN)  (kPa)  (度)  (m)     (kN)   (m)     (kN)    (kN)\n"}, 135},
  {4, kVariantOther, {"  土条 起始x  土条面  土条自   条上荷   总重     αi  Sinαj Cosαj  下滑力  Cqj   Φqj  ΔXj     Wj    maj       Kj\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)    (度)                 (kN)  (kPa)  (度)  (m)    (kN)            (kN)\n"}, 111},
  {6, kRoad, {"  土条 起始x  土条面  土条自    条上荷   总重      αi      sinαi   cosαi      li        Ci      Φqi        下滑力      Qi     增大系数  yQi/R WicosαitanΦq  cili   (hciγc - hwiγw)bi  γlihlibi  抗滑力 \n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)   (度)               (m)  (kPa) (度)     (kN)      (kN)              (m)     (kN)     (kN)     (kN)     (kN)    (kN)\n"}, 162},
  {6, kNotRoad, {"  土条 起始x  土条面  土条自    条上荷   总重      αi      sinαi   cosαi      li        Ci      Φqi        下滑力  WicosαitanΦq  cili   (hciγc - hwiγw)bi  γlihlibi  抗滑力 \n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)   (度)               (m)  (kPa) (度)     (kN)     (kN)    (kN)      (kN)     (kN)    (kN)\n"}, 132},
  {7, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi   Φgi   Ui      Wli     Woi       Wwi     Wci    下滑力    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)    (kN)     (kN)\n"}, 145},
  {7, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi   Φgi   Ui      Wli     Woi       Wwi     Wci     maj   下滑力    Kj\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)          (kN)     (kN)\n"}, 151},
  {8, kAny, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi 下滑力   Woi       Wli      Wwi      Wci    Ci     Φi  ΔXi   Ui     Msi      Mci     msi   mci    Ki\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                 (kN)    (kN)     (kN)     (kN)     (kN)  (kPa)   (度)  (m)          (kN)     (kN)                 (kN)\n"}, 166},
  {9, kRoad, {"  土条 起始x  土条面   土条自   条上荷  总重      αi         sinαi     cosαi      Cqi       Φqi       下滑力      Qi     增大系数   yQi/R   WicosαitanΦq     cili          τcili          抗滑力\n", "  编号  (m)   积(m2)   重(kN)  重(kN)  (kN)    (度)                 (kPa)  (度)    (kN)     (kN)                (m)      (kN)       (kN)       (kN)     (kN)\n"}, 156},
  {9, kNotRoad, {"  土条 起始x  土条面   土条自   条上荷  总重     αi  sinαi  cosαi  Cqi   Φqi      下滑力    WicosαitanΦq   cili   τcili  抗滑力\n", "  编号  (m)   积(m2)   重(kN)  重(kN)  (kN)      (度)      (kPa)  (度)   (kN)    (kN)    (kN)    (kN)    (kN)\n"}, 133},
  {10, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi   Φgi   Ui      Wli     Woi       下滑力    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)\n"}, 132},
  {10, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi   Φgi   Ui      Wli     Woi       下滑力   maj   抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)            (kN)\n"}, 136},
  {11, kAny, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi 下滑力   Woi       Wli      Wwi      Ci     Φi  ΔXi   Ui     Msi      Zsi     msi   mci    Ki\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                 (kN)    (kN)     (kN)     (kN)     (kPa)   (度)  (m)          (kN)                          (kN)\n"}, 166},
  {12, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重    αi       sinαi        cosαi       Cqi       Φqi       li      下滑力     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)   (度)                   (kPa)  (度)  (m)   (kN)      (kN)\n"}, 89},
  {13, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重    αi       sinαi        cosαi       Cqi       Φc       li      下滑力     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)   (度)                   (kPa)  (度)  (m)   (kN)      (kN)\n"}, 90},
  {14, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重    αi       sinαi        cosαi       Cqi       Φqi       li      下滑力     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)   (度)                   (kPa)  (度)  (m)   (kN)      (kN)\n"}, 91},
  {15, kAny, {"  土条 起始x  土条面  土条自    条上荷  总重    αi       sinαi        cosαi       Cqi       Φqi       li      下滑力     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)   (度)                   (kPa)  (度)  (m)   (kN)      (kN)\n"}, 91},
  {16, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重    αi      sinαi    cosαi      下滑力   Ci    Φi        ΔXi        Woi         hwi        Wwi             Wli      mai       抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)   (度)                (kN)  (kPa)  (度)   (m)    (kN)     (kN)    (m)       (kN)          (kN)\n"}, 145},
  {16, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重    αi       sinαj    cosαj      下滑力  Cqj     Φqj       ΔXj         Wj        maj        抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)    (度)                 (kN)  (kPa)    (度)   (m)     (kN)          (kN)\n"}, 121},
  {17, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重     αi      sinαi    cosαi      下滑力   Ci    Φi        ΔXi         ΔTi           Woi          hwi        Wwi          Wli         mai     抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)    (度)                (kN)  (kPa)  (度)  (m)       (kN)    (kN)     (m)     (kN)     (kN)          (kN)\n"}, 145},
  {17, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重     αi      sinαj    cosαj     下滑力  Cqj    Φqj      ΔXj         ΔTj          Wj        maj      抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)  (kN)    (度)                 (kN)  (kPa)  (度)   (m)     (kN)    (kN)          (kN)\n"}, 121},
  {18, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi         sinαi   cosαi     下滑力     Woi     Wli       Wwi     Wci     Ci     Φi         ΔXi        Msi          Mci       msi     mci      抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                  (kN)    (kN)     (kN)     (kN)     (kN)   (kPa)                                            (kN)\n"}, 161},
  {18, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi    Wli     Woi       Wwi     Wci     maj   下滑力    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)          (kN)     (kN)\n"}, 151},
  {19, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi         sinαi   cosαi     下滑力     Woi           Wli           Wwi         Wci       Ci       Φi        ΔXi          ΔTj          Msi           Mci       msi     mci      抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                  (kN)    (kN)     (kN)     (kN)     (kN)   (kPa)                                            (kN)\n"}, 161},
  {19, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  sinαi  cosαi li    Ci   Φi    ΔTj    Wli     Woi       Wwi     Wci     maj   下滑力    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)          (kN)     (kN)\n"}, 151},
  {20, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi         sinαi   cosαi     下滑力     Woi       Wli      Wwi    Ci    Φi         ΔXi        Msi          Zsi       msi     mci       抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                  (kN)    (kN)     (kN)     (kN)    (kPa)                                             (kN)\n"}, 161},
  {20, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  cosαi  sinαi li    Ci   Φi    Wli     Woi       下滑力      maj    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)          (kN)     (kN)\n"}, 151},
  {21, kVariant0, {"  土条 起始x  土条面  土条自    条上荷   总重   αi         cosαi   sinαi       下滑力    Woi      Wli      Wwi     Ci     Φi      ΔXi        ΔTj          Msi           Zsi       msi     mci      抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                  (kN)    (kN)     (kN)     (kN)   (kPa)                (kN)                                  (kN)\n"}, 161},
  {21, kVariantOther, {"  土条 起始x  土条面  土条自    条上荷   总重   αi  cosαi  sinαi li    Ci   Φi    ΔTj    Wli     Woi       下滑力        maj    抗滑力\n", "  编号  (m)   积(m2)  重(kN)   重(kN)   (kN)  (度)                (m)  (kPa)                     (kN)     (kN)     (kN)     (kN)          (kN)     (kN)\n"}, 151},
};

bool Applies(const SliceHeader& h, int roadGrid, int variant) {
  switch (h.select) {
    case kRoad: return roadGrid != 0;
    case kNotRoad: return roadGrid == 0;
    case kVariant0: return variant == 0;
    case kVariantOther: return variant != 0;
    default: return true;
  }
}

}  // namespace

int CSlipCircleCalc::WriteSliceHeader(FILE* report, int kind, int variant) {
  if (!report) return 0;
  if (kind == m_nHeaderKind && variant == m_nHeaderVariant) return 0;
  m_nHeaderKind = kind;
  m_nHeaderVariant = variant;
  fprintf_stored(report, "%s", "\n");
  const int roadGrid = m_pItem ? m_pItem->HasRoadGeogrid() : 0;
  for (const SliceHeader& h : kHeaders) {
    if (h.kind != kind || !Applies(h, roadGrid, variant)) continue;
    if (kind == 3) {
      const int f = m_pItem ? m_pItem->m_nStrengthFormula : 0;
      const char* a = f == 0 ? "σilicosαi" : f == 1 ? "σiliCos" : "σili";
      const char* b = f == 0 ? "cosαi" : f == 1 ? "αi" : "";
      fprintf_stored(report, "%s", h.lines[0]);
      fprintf_stored(report, h.lines[1], a);
      fprintf_stored(report, h.lines[2], b);
    } else {
      for (const char* line : h.lines)
        if (line) fprintf_stored(report, "%s", line);
    }
    fprintf_stored(report, "%s", "  ");
    for (int i = 0; i < h.rule; i++) std::fputc('-', report);
    fprintf_stored(report, "%s", "\n");
    break;
  }
  return 1;
}
