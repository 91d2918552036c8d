// Uniform-layer slope data: horizontal layers of uniform thickness above and
// below the slope toe; files "*.WD1" (also the soil-nail program's export).
#pragma once

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SoilColumn.h"

class CSlipcalData_DengHou : public CSlipcalData {
 public:
  static constexpr int kMaxCeng = 50;
  static constexpr const char* kTag = "Slipcal_DH_V562";

  CSlipcalData_DengHou();
  CSlipcalData_DengHou(const CSlipcalData_DengHou&) = default;
  CSlipcalData_DengHou& operator=(const CSlipcalData_DengHou&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  std::unique_ptr<CSlipcalData> Clone() const override { return std::make_unique<CSlipcalData_DengHou>(*this); }
  void TakeOver(const CSlipcalData& other) override { *this = static_cast<const CSlipcalData_DengHou&>(other); }
  float GetTuCengXiShu(float x, float y) override;
  int Out_TuCeng(FILE* fp) override;
  int ApplyQiangDuLeiXing() override;
  int SetZuHeQiangDu(int on) override;

  // Soil queries (kN/m, kPa, degrees; see SoilColumn).
  slipcal::SoilColumn Column() const;
  int FindTuCeng(int lower, float d) const { return Column().FindTuCeng(lower, d); }
  float SumTuCengValue(int lower, float d, int kind) const { return Column().SumTuCengValue(lower, d, kind); }
  float GetTuZhuZhong(float x, float y, int upper) const { return Column().GetTuZhuZhong(*this, x, y, upper); }
  float GetTuZhuNianJuLi(float x, float y) const { return Column().GetTuZhuNianJuLi(*this, x, y); }
  float GetC_At(float x, float y) const { return Column().GetC_At(*this, x, y); }
  float GetFai_At(float x, float y) const { return Column().GetFai_At(*this, x, y); }
  float GetNianJieQiangDu(float y) const;
  // Slice weight and the surcharge forces on it (the surcharges are the calculation's).
  int GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py) override;

  // Slice-division abscissae where a circle or a straight slip segment crosses a
  // layer boundary or the water line crosses one (appended, duplicates allowed).
  int GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float a0, float a1);
  int GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2);
  int AddWaterLayerIntersections(std::vector<float>& list);

  // Cuts a strip's anchorage where it crosses layer boundaries.
  void GetMaoGuFenDuan(int strip, int* parts) override;

  int LoadOwnBlock(FILE* fp);
  int SaveOwnBlock(FILE* fp);

  int m_nShangCengShu = 1;
  CWDTuCeng m_ShangCeng[kMaxCeng];
  int m_nXiaCengShu = 2;
  CWDTuCeng m_XiaCeng[kMaxCeng];

 private:
  int Out_TuCengTable(FILE* fp, int upper);
};
