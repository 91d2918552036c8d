// Inclined-layer slope data: layers bounded by straight inclined lines; the
// soil questions are answered from a column of horizontal layers built at the
// x asked about. Files "*.WD2".
#pragma once

#include "slopemodel/SlipcalData.h"
#include "slopemodel/SoilColumn.h"

class CSlipcalData_QingXie : public CSlipcalData {
 public:
  static constexpr int kMaxDef = 50;
  static constexpr int kMaxColumn = 100;
  static constexpr const char* kTag = "Slipcal_QX_V562";

  CSlipcalData_QingXie();
  CSlipcalData_QingXie(const CSlipcalData_QingXie&) = default;
  CSlipcalData_QingXie& operator=(const CSlipcalData_QingXie&) = default;

  int LoadData(char* path) override;
  int SaveData(char* path) override;
  int SetFileName(CString name) override;
  std::unique_ptr<CSlipcalData> Clone() const override { return std::make_unique<CSlipcalData_QingXie>(*this); }
  void TakeOver(const CSlipcalData& other) override { *this = static_cast<const CSlipcalData_QingXie&>(other); }
  float GetTuCengXiShu(float x, float y) override;
  int Out_TuCeng(FILE* fp) override;
  int ApplyQiangDuLeiXing() override;
  int SetZuHeQiangDu(int on) override;

  // Height (m) at abscissa x of the boundary line of a definition.
  float LineY(const CWDQingXieTuCeng& def, int upper, float x) const;
  int BuildTuCengColumn(float x);
  static int CopyTuCengValues(CWDTuCeng* layer, const CWDQingXieTuCeng* def);
  slipcal::SoilColumn Column() const;

  float GetTuZhuNianJuLi(float x, float y);
  float GetC_At(float x, float y);
  float GetFai_At(float x, float y);
  float GetNianJieQiangDu(float x, float y);
  int GetTuTiaoZhong(float x1, float y1, float x2, float y2, float* weight, float* px, float* py) override;

  // x positions where slices of a circular (arc a0..a1) or straight slip
  // surface must be divided: the layer lines, their meetings with each other
  // and with the surface, and the water's crossings of the lines.
  int GetArcLayerIntersections(std::vector<float>& list, float x0, float y0, float r, float a0, float a1);
  int GetLineLayerIntersections(std::vector<float>& list, float x1, float y1, float x2, float y2);
  int AddWaterLayerIntersections(std::vector<float>& list);
  // Cuts a strip's anchorage where it crosses the layer lines.
  void GetMaoGuFenDuan(int strip, int* parts) override;

  int LoadOwnBlock(FILE* fp);
  int SaveOwnBlock(FILE* fp);

  int m_nShangCengShu = 1;
  CWDTuCeng m_ShangCeng[kMaxColumn];
  int m_nXiaCengShu = 1;
  CWDTuCeng m_XiaCeng[kMaxColumn];
  int m_nShangQingXieShu = 3;
  CWDQingXieTuCeng m_ShangQingXie[kMaxDef];
  int m_nXiaQingXieShu = 3;
  CWDQingXieTuCeng m_XiaQingXie[kMaxDef];

 private:
  int Out_TuCengTable(FILE* fp, int upper);
};
