// The nine coefficient tables of the table method: the table files in the
// program folder's Table/ (per block a label line, one header line and
// white-space separated numbers; GBK), the readers that parse them, the
// flexibility levels and the interpolation rules. Every coefficient is 100
// times the dimensionless value. The files are the program's data: the
// maintenance tool tools/make_guo_tables writes them from the half-plane beam.
#pragma once

#include <memory>
#include <string>

enum GuoTableFile {
  kGuoUniform = 0,       // YunBuHZ.txt: uniform load, finite beam, rows t, columns xi 0 ... 1
  kGuoForce,             // JiZhongHZ.txt: force, finite beam, per level rows alpha 0 ... 1, columns xi -1 ... 1
  kGuoCouple,            // JiZhongMHZ.txt: couple, finite beam, as the force
  kGuoEdge,              // BianHZ.txt: edge force, per level rows alpha = 1 + X/l, columns xi -1 ... 1
  kGuoLongUniform,       // LongYunBuHZ.txt: uniform load, long beam, beta 0 ... 3 from the end
  kGuoLongForce,         // LongJiZhongLiHZ.txt: force, infinite beam, beta 0 ... 4 from the load
  kGuoLongCouple,        // LongJiZhongWJ.txt: couple, infinite beam
  kGuoSemiForce,         // BanLongJiZhongLi.txt: force, semi-infinite beam, rows alpha 0 ... 2, columns zeta 0 ... 4
  kGuoSemiCouple,        // BanLongJiZhongM.txt
  kGuoTableCount
};

extern const char* const kGuoTableFileNames[kGuoTableCount];

constexpr int kGuoLevelCount = 7;
extern const float kGuoLevels[kGuoLevelCount];  // 0, 1, 2, 3, 5, 7, 10
constexpr float kGuoEpsilon = 0.000005f;

// The table text as computed from the half-plane beam (UTF-8; the
// maintenance tool stores it as the table file).
std::string MakeGuoTableText(int file);

// Parsed tables. Blocks: 0 p, 1 Q, 2 M.
struct GuoTables {
  float uniformT[11];
  float uniform[3][11][11];
  float force[kGuoLevelCount][3][11][21];
  float couple[kGuoLevelCount][3][11][21];
  float edgeAlpha[kGuoLevelCount][3][15];
  float edge[kGuoLevelCount][3][15][21];
  float longUniform[3][16];
  float longForce[3][21];
  float longCouple[3][21];
  float semiForce[3][11][21];
  float semiCouple[3][11][21];
};

// Parses one table's text (UTF-8) into the tables: false with `error` naming
// the file (`shownName`, else the table's file name) and the label or value
// that is missing.
bool ParseGuoTable(int file, const char* text, GuoTables& into, std::string& error, const char* shownName = nullptr);
// The folder of the table files: Table/ in the program folder (G_strExePath,
// or the running program's folder when that is not set), ending in '/'.
std::string GuoTableFolder();
// Reads one table file of the folder (its encoding decided once, GBK unless
// it says UTF-8): false with `error` when it is missing or cannot be read.
bool ReadGuoTableFile(int file, const std::string& folder, GuoTables& into, std::string& error);
// The tables of the folder, read again only when one of the files changed;
// nullptr (and the error) when one of the `needed` files (indexed by
// GuoTableFile; all nine when null) is missing or cannot be read.
std::shared_ptr<const GuoTables> LoadGuoTables(std::string* error = nullptr,
                                               const std::string& folder = GuoTableFolder(),
                                               const bool* needed = nullptr);

// The bracketing flexibility levels of t and the weight of the upper one.
void BracketFlexibility(float t, int& lower, int& upper, float& weight);

// The interpolation rules; c the result.
float LookupUniform(float t, float xi, const float* labels, const float (*values)[11]);
float LookupConcentrated(float xi, float alpha, const float (*values)[21], float d);
float LookupEdge(float xi, float alpha, const float* labels, const float (*values)[21]);
float LookupLong(float beta, const float* values);
float LookupLongUniform(float beta, const float* values);
float LookupSemiInfinite(float zeta, float alpha, const float (*values)[21], float d);
