// The input echo at the head of a soft-soil calculation book.
//
// The simple subgrade writes its whole echo through EchoSimpleSubgradeInput;
// the other item types write their own general data and then call the shared
// writers of settlement/SettlementCalc.h (EchoLayerRow, EchoLayerSummary,
// EchoTreatments, EchoFillMaterials, EchoConsolidationParams), which are
// built from the pieces below.
//
// Every writer does nothing without a stream and returns 1 (0 only where
// stated). Texts are written in the book's stored encoding (GBK); a text
// column is padded by its stored width so that a table of Chinese words keeps
// its columns.
#pragma once

#include <cstdio>
#include <string>

class CSoftSoilData;
class CFenbedTuCeng;

// The whole echo of a simple-subgrade item; 0 without a stream, else 1.
// A reinforced road subgrade is echoed with the total-stress strengths
// (strength method 2), as it is calculated; the item's method is restored.
int EchoSimpleSubgradeInput(CSoftSoilData* item, FILE* fp);

// ---- soil layers -----------------------------------------------------------------
// The ground-layer tables: main rows, compression rows and, with shallow
// treatment, the treated layer's tables. columns = thickness columns (1, or
// the number of boreholes; kept within 1..5).
int EchoSoilLayers(CSoftSoilData* item, FILE* fp, int columns);

// Which optional columns the layer table of the item shows.
struct SoilEchoColumns {
  int permeability = 0;  // vertical drains with well resistance: kv and kh
  int secondary = 0;     // total settlement by formula: secondary coefficient and primary end
};
SoilEchoColumns SoilEchoColumnsOf(const CSoftSoilData* item);

// The two caption lines of the main layer table for the item's strength method.
int EchoSoilLayerHeader(const CSoftSoilData* item, FILE* fp, int columns, const SoilEchoColumns& cols);
// One main row: number, thickness per column, unit weights, bearing capacity,
// the strengths of the method, Cv, Ch, [kv, kh], [secondary values], drainage layer.
int EchoSoilLayerRow(const CSoftSoilData* item, const CFenbedTuCeng& layer, int number, FILE* fp, int columns,
                     const SoilEchoColumns& cols);

// Compression tables. kind: 0 e-p, 1 e-lgp, 2 modulus, 3 coefficient. The
// header is written only when the layer's pressure levels differ from the last
// ones written (another count, or a level differing by more than 0.1); 1 when
// it was written, 0 when the last one still holds.
int EchoCompressionHeader(const CFenbedTuCeng& layer, int kind, FILE* fp);
int EchoCompressionRow(const CFenbedTuCeng& layer, int number, int kind, FILE* fp);
// Forgets the last written levels, so that the next compression header is written.
void ResetCompressionHeader();

// ---- fill materials and treatments ---------------------------------------------------
// The EPS and cast foamed-soil blocks (each only when its option is on).
int EchoEps(const CSoftSoilData* item, FILE* fp);
// The vertical-drain block after its title: one layout or the zone table.
int EchoDrains(const CSoftSoilData* item, FILE* fp);
// The first active vertical treatment (drains, granular, cement-soil or rigid
// piles); nothing with shallow treatment.
int EchoGroundTreatment(CSoftSoilData* item, FILE* fp);
// The bearing-capacity parameters.
int EchoBearingParams(const CSoftSoilData* item, FILE* fp);

// ---- calculation parameters ----------------------------------------------------------
// The stability parameters, from "\n  稳定计算参数:\n" on.
int EchoStabilityParams(const CSoftSoilData* item, FILE* fp);
// Name of a stability method as the echo prints it; null when the echo prints
// no line for it (method 4 of a road item, an unknown code).
const char* StabilityMethodName(const CSoftSoilData* item, int method);

// ---- small helpers shared by the echo files ---------------------------------------------
// "是" / "否".
inline const char* YesNo(int flag) { return flag ? "是" : "否"; }
// The text right-aligned in a field of the given width counted in stored
// (GBK) bytes, as "%<width>s" places it in the stored book.
std::string StoredField(const char* text, int width);
// 1 when one of the item's surcharges in use counts in the settlement (which = 0)
// or in the stability (which = 1).
int AnySurchargeCounts(const CSoftSoilData* item, int which);
