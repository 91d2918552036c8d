// The landslide thrust item: a slide section of three polylines (ground line,
// water line, slip surface) with added loads on the ground, the soil, water and
// earthquake settings and the calculation target; its item file "VAV_HPTL_V10",
// the remaining sliding force by the transfer method, the search of the most
// dangerous slip surface, the back-analysis of C or Φ, and its two drawings.
//
// Coordinates: every polyline starts at abscissa 0 at its own start elevation
// and goes on by the segments' projections (m). The slide moves towards smaller
// abscissae: its top is at the right end of the slip surface, the toe at 0.
// Every slip-surface segment is one block.
#pragma once

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

#include "drawkit3d/jsbasedata.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class CBase_SGT;

namespace pilex {
inline constexpr int kHuaPoMaxSegments = 100;
inline constexpr int kHuaPoMaxLoads = 10;
inline constexpr int kHuaPoResults = 110;
// Trials of one slip-surface search at most (some eight seconds of a frozen window);
// only a step so fine that it would pass this is widened.
inline constexpr long kHuaPoMaxSearchTrials = 1000000;
}  // namespace pilex

// One added load on a ground-line segment.
class CFuJiaLi {
 public:
  CFuJiaLi() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp) const;

  float m_fDingWei = 1.0f;  // distance along the segment from its start (m, along the slope)
  float m_fPx = 0.0f;       // horizontal, positive in the sliding direction (kN)
  float m_fPy = 600.0f;     // vertical, positive downwards (kN)
  // Carried for the pile-anchor analysis; this item's own calculation reads only the three above.
  int m_nLeiXing = 0;
  float m_fBaoLiu = 0.0f;
  float m_fQ1 = 100.0f;
  float m_fQ2 = 100.0f;
  float m_fChangDu = 1.0f;
};

// One polyline segment; a slip-surface segment is a block with its strength.
class CHuaMianXianDuan {
 public:
  CHuaMianXianDuan() = default;
  int LoadData(FILE* fp);
  int SaveData(FILE* fp);

  float m_fDx = 5.0f;
  float m_fDy = 2.0f;  // positive when the line rises to the right
  int m_nFuJiaLiNum = 0;
  CFuJiaLi m_FuJiaLi[pilex::kHuaPoMaxLoads];
  float m_fNianJuLi = 10.0f;  // kPa
  float m_fMoCaJiao = 20.0f;  // degrees
};

class CHuaPo : public CJsBaseData {
 public:
  CHuaPo();
  CHuaPo(const CHuaPo& o) = default;
  CHuaPo& operator=(const CHuaPo& o) = default;
  ~CHuaPo() override = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  virtual float Get_ZiZhong(float s, float b, float hw);
  virtual float Get_ZiZhong1(float s, float b, float hw);
  virtual int Form_XList(float x1, float x2, CArray<float, float>& xs);
  virtual int Get_A_A1_W_W1_fL_fD_fS_Up(float x1, float x2, float& A, float& A1, float& W, float& W1, float& Gs,
                                        float& Hs, float& Vs, float& L, float& D, float& U, float& Afy, float& Asf);
  // A copy of the same kind, for the trial surfaces of a search.
  virtual std::unique_ptr<CHuaPo> Clone() const { return std::make_unique<CHuaPo>(*this); }

  // Input echo of the calculation book; 0 for a null file.
  int Out_TiaoJian(FILE* fp);

  // Points of a line (type 0 slip surface, 1 ground, 2 water): x[0] = 0, then the
  // projections added up; the point count. Arrays of at least 103 values.
  int Get_ZuoBiao(float* x, float* y, int type) const;
  // The same with the virtual extensions (water line from −10, ground and water
  // lines on to the slip surface's end plus 10).
  int Get_ZuoBiao_XuNi(float* x, float* y, int type) const;
  float Get_Max_X(int type) const;
  // Elevation of a line at x; `side` 1 takes the elevation after a vertical step, 0 before it.
  float Get_XsY(float x, int type, int side) const;
  static float Get_XsY(int n, const float* xs, const float* ys, float x, int side);
  static int Add_OneX(float lo, float hi, float x, CArray<float, float>& xs);
  // Sum of the added loads whose point lies in (x1, x2]; 1.
  int Get_FuJiaLi_Up(float x1, float x2, float& Px, float& Py) const;
  int In_FanYaMa(float) const { return 0; }
  int In_ShuaFang(float) const { return 0; }

  // Why the item cannot be calculated, or empty: counts, indices and values the
  // calculation would divide by or index with.
  CString CheckData() const;

  int m_nMuBiao = 0;  // 0 given surface, 1 search, 2 back-analysis of C or Φ, 3 factor at zero thrust
  float m_fHuaTiGama = 19.0f;
  float m_fHuaTiGamaSat = 20.0f;
  float m_fAnQuanXiShu = 1.0f;
  int m_nDongShui = 1;
  float m_fKongXiDu = 0.1f;
  int m_nChengYaShui = 0;
  float m_fChengYaShuiTou = 0.0f;
  int m_nLieDu = 0;  // 0 none, otherwise intensity − 5 (1..5)
  float m_fZongHeXiShu = 0.25f;
  float m_fZhongYaoXiShu = 1.0f;
  float m_fKh[5] = {0.05f, 0.1f, 0.2f, 0.4f, 0.4f};
  int m_nBianHao = 1;   // 1-based movable / back-analysed segment (0 = all for the back-analysis)
  int m_nDianShu = 1;   // points the search inserts (at most 3 act)
  float m_fBuChang = 0.5f;
  int m_nJingShui = 0;
  float m_fPoMianY0 = 6.0f;
  float m_fShuiMianY0 = 2.0f;
  float m_fHuaMianY0 = 0.0f;
  int m_nPoMianNum = 9;
  int m_nShuiMianNum = 4;
  int m_nHuaMianNum = 6;
  CHuaMianXianDuan m_PoMian[pilex::kHuaPoMaxSegments];
  CHuaMianXianDuan m_ShuiMian[pilex::kHuaPoMaxSegments];
  CHuaMianXianDuan m_HuaMian[pilex::kHuaPoMaxSegments];
  int m_nFanSuanC = 0;
  float m_fMaxC = 100.0f;
  float m_fMaxFai = 50.0f;
  int m_nFanSuanBaoLiu = 0;
  // Remaining sliding forces at the slip-surface points from the top end down;
  // filled by the calculation, not stored.
  float m_fShengYuXiaHuaLi[pilex::kHuaPoResults] = {};
  int m_nJiSuanFangFa = 0;  // 0 "KT法", 1 "R/K法"


 private:
  int LoadBody(FILE* fp);
  const CHuaMianXianDuan* Line(int type, int& n, float& y0) const;
};

// Runs the item's target and writes its book (plain text under the first result
// entry's report name in the work folder). 0 when the calculation fails (a
// failed back-analysis, invalid data, a stopped search), otherwise 1.
// `stop` (may be null) is looked at between the trials of a search.
int TuiLiJiSuan(CHuaPo* m);
int TuiLiJiSuan(CHuaPo* m, const std::atomic<bool>* stop);

// The pieces of the calculation, for callers that need one of them.
namespace pilex {
// One block: segment a with the thrust P in direction beta from the block above;
// theta and E of the block out. Report lines when fp is not null.
int TuiLi_OneKuai(CHuaPo* m, int a, float beta, float P, float& theta, float& E, FILE* fp);
// The whole slip surface from the top down; the thrust at the toe.
float TuiLi_HuaMian(CHuaPo* m, FILE* fp);
// The thrust at the toe of a trial surface; empty: TuiLi_HuaMian. A landslide whose blocks
// are calculated by another rule hands its own.
using ThrustOf = std::function<float(CHuaPo*)>;
// Searches the most dangerous surface on m (a copy of the caller's); 0 when stopped or refused.
// `progress` false: the trials go only to the message window, as each one is reported there.
int SouSuo_HuaMian(CHuaPo* m, const std::atomic<bool>* stop, const ThrustOf& thrust = {}, bool progress = true);
// Back-analyses C or Φ on m (a copy); 0 on failure (messages given).
int FanSuan_C_Fai(CHuaPo* m, const ThrustOf& thrust = {});
// The safety factor at which the thrust is zero; `converged` false after the step limit.
float ZeroThrustFactor(CHuaPo* m, bool& converged, const ThrustOf& thrust = {});

// Pieces of the landslide book shared by the reports that write one.
// The book under the first result entry's report name in the work folder; null without one.
FILE* OpenLandslideBook(CHuaPo& m);
void CloseLandslideBook(FILE* fp);
// The head and the input echo; `sketch` puts the calculation sketch after "原始条件:".
void OutLandslideHead(FILE* fp, CHuaPo& m, bool sketch);
// The segments of a surface as the book lists them; `only` > 0 lists that segment alone.
void OutHuaMian(FILE* fp, const CHuaPo& m, const char* header, int only);
// A searched surface's sketch replaces the drawing of the first result entry.
void DrawSearchSketch(CHuaPo* m);
}  // namespace pilex

// The calculation sketch and the remaining-sliding-force curve (mm, model × 1000); 1.
int Draw_HuaPo(CHuaPo* m, CBase_SGT* c);
int Draw_LeftE_QuXian(CHuaPo* m, CBase_SGT* c);
