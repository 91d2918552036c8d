#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/JuXingBanResult.h"

int CJuXingBanJiSuan::SelectBars() { return 1; }
void CJuXingBanJiSuan::StoreServiceVerdicts() {}
int CJuXingBanJiSuan::CrackVerdict(float width, float limit) {
  if (!(width > 0.00001f)) return -1;
  return width < limit ? 1 : 0;
}
const char* CJuXingBanJiSuan::CrackVerdictText(int verdict) {
  return verdict == 1 ? "满足" : (verdict == 0 ? "不满足" : "裂缝未计算");
}
int CJuXingBanJiSuan::CreatePrompt() { return 0; }
int CJuXingBanJiSuan::CreateJt(int, CBase_SGT*, CChang*) { return 0; }
int CJuXingBanJiSuan::DrawSGT(DXF*, int, int) { return 1; }
