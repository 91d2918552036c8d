#include "dialogs/item_run.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "drawkit3d/globals.h"
#include "drawkit3d/jsbasedata.h"
#include "drawkit3d/rtf.h"
#include "framework/calculation.h"
#include "canalworkengine/siphon.h"
#include "canalworkengine/sluice.h"
#include "channel/OpenChannel.h"
#include "dissipator/EnergyDissipator.h"
#include "services/ItemLimits.h"
#include "tunnel/HydroTunnel.h"

namespace fs = std::filesystem;

CInputLimits CanalItemLimits(const CJsBaseData& item) {
  if (auto* d = dynamic_cast<const CDaoHongXiHydroData*>(&item)) return SiphonLimits(*d);
  if (auto* d = dynamic_cast<const COpenChannelData*>(&item)) return ChannelLimits(*d);
  if (auto* d = dynamic_cast<const CShuiZhaVOVData*>(&item)) return SluiceLimits(*d);
  if (auto* d = dynamic_cast<const CHydroTunnelData*>(&item)) return TunnelLimits(*d);
  if (auto* d = dynamic_cast<const CEnergyDissipatorData*>(&item)) return DissipatorLimits(*d);
  return {};
}

int RunItemCalculation(CJsBaseData& item, const std::function<int()>& task, BookForm form, CWnd* dialog,
                       std::function<bool()> stoppedByPerson) {
  if (G_strWorkPath.IsEmpty() || item.m_strBaseName.IsEmpty() || item.GetRtfFileName(0).IsEmpty()) return -1;
  CItemCalculation calc;
  calc.baseName = item.m_strBaseName;
  calc.dialog = dialog;
  calc.stoppedByPerson = std::move(stoppedByPerson);
  calc.book = item.GetRtfFileName(0);
  calc.limits = [&item] { return CanalItemLimits(item); };
  const bool done = CalculateItemResults(calc, [&] {
    const int result = task();
    // The task wrote its text under the book's own name; the RTF replaces it.
    const std::string book = std::string(G_strWorkPath.GetString()) + item.GetRtfFileName(0).GetString();
    std::error_code ec;
    if (!fs::exists(book, ec)) return false;
    if (form == BookForm::kRtf) return result == 1;
    // A refused run's book is made whole too: the report pane shows it as the reason.
    const std::string text = book + ".TXT";
    fs::rename(book, text, ec);
    if (ec) return false;
    CRTF rtf;
    // Units and formulas carry their powers as mark-up ("m^3~/s"): printed raised.
    rtf.SetTextFileMarkup(true);
    const bool expanded = rtf.Open(book.c_str()) && rtf.TransInTextFile(text.c_str()) && rtf.Close();
    fs::remove(text, ec);
    return expanded && result == 1;
  });
  return done ? 1 : -1;
}
