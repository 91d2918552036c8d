// The result list of the widening item.
#include <algorithm>
#include <string>
#include <vector>

#include "items/WideningData.h"

namespace {

struct Entry {
  std::string title;
  CString suffix;
  bool stageStability = false;  // a plain "第%d级荷载稳定图" entry
};

}  // namespace

int CWideningData::SetResultFiles(const char* baseName) {
  // The consolidation plots keep the list every item has for them.
  if (m_nConsolPlotMode == 1 || m_nConsolPlotMode == 2) return CSoftSoilData::SetResultFiles(baseName);

  const CString base = baseName ? baseName : "";
  const CString rtf = base + "_ZQ.RTF";
  CComplexDamData& e = m_NewEmbankment;
  const bool dam = m_nEmbankmentType == 2 || m_nEmbankmentType == 3;
  const int s = CountActiveSurcharges(&e);
  const bool surcharge = s > 0 && e.m_bStabAtSurcharge;
  const int m = std::clamp(e.m_nStageCount, 0, kMaxStages);
  const int extra = (dam ? 1 : 0) + (surcharge ? 1 : 0);

  std::vector<Entry> list;
  auto add = [&](const char* title, const char* suffix) { list.push_back({title, suffix}); };
  add("计算简图", "_ZQ_JT");
  add("給定时间地基各点固结度", "_CJ1_JT");
  if (m_bVacuum) add("原路堤真空预压结束时盆形沉降简图", "_CJ10_JT");
  if (e.m_bVacuum) add("新路堤真空预压结束时盆形沉降简图", "_CJ11_JT");
  if (m_nBuildForm == 0) add("新路堤开始修建时盆形沉降简图", "_CJ9_JT");
  add("路面竣工时盆形沉降简图", "_CJ2_JT");
  add("工后基准期结束时盆形沉降简图", "_CJ5_JT");
  add("工后基准期残余沉降量盆形曲线", "_CJ6_JT");
  add("最终沉降量盆形曲线", "_CJ7_JT");
  for (int k = 1; k <= m + extra; ++k) {
    CString title, suffix;
    title.Format("第%d级荷载稳定图", k);
    suffix.Format("_ZQ_WD_%d", k);
    list.push_back({title.GetString(), suffix, true});
  }
  add("填土--时间--沉降曲线", "_CJ3_JT");
  add("填土--时间--固结度曲线", "_CJ4_JT");

  // The last stability entries name the events after completion.
  const int N = static_cast<int>(list.size());
  auto retitle = [&](int i, const char* title) {
    list[i].title = title;
    list[i].stageStability = false;
  };
  const char* water = "堤坝工作水位稳定图";
  const char* load = "施加超载时的稳定图";
  if (surcharge) {
    if (!dam) {
      retitle(N - 3, load);
    } else if (e.m_fSurchargeInterval < m_fFillMonths) {
      retitle(N - 4, load);
      retitle(N - 3, water);
    } else {
      retitle(N - 4, water);
      retitle(N - 3, load);
    }
  } else if (dam) {
    retitle(N - 3, water);
  }

  // The list holds 30 entries. Many stages with both vacuum troughs and both
  // events would pass that; the highest plain stage entries give way, so the
  // event drawings and the two time curves stay listed.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0 && static_cast<int>(list.size()) > kMaxResults; --i)
    if (list[i].stageStability) list.erase(list.begin() + i);

  ClearResults();
  SetFileName(base);
  for (const Entry& entry : list) AddResult(entry.title.c_str(), base + entry.suffix + ".DXF", rtf);
  return 1;
}
