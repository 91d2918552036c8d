// The calculation driver of the pile-anchor item.
#include "pilex/capdesign_jisuan.h"

#include <memory>
#include <new>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "pilex/capdesign.h"
#include "pilex/zm_jisuan_ban.h"
#include "pilex/zm_jisuan_qiang.h"
#include "pilex/zm_jisuan_zhuang.h"

// Sets m_fPoXianY0 from the pile's m_fL1 first, because the calculation receives the whole data
// object. The report is optional: without a name, or if it cannot be opened, m_pRtf is null and
// the calculation still runs. Any nonzero result is returned as 1.
int CCapdesignJiSuan::JiSuan_Pile() {
  if (!m_pData) return 0;
  CCapdesignData& m = *m_pData;
  m.m_fPoXianY0 = m.m_Zhuang.m_fL1;
  // The nothrow form gives null when memory runs out, so the failure can be reported here instead
  // of leaving as an exception.
  std::unique_ptr<CZM_JiSuan_Zhuang> calc(new (std::nothrow) CZM_JiSuan_Zhuang());
  if (!calc) {
    tell_error(301, "内存不足!");
    return 0;
  }
  CRTF rtf;
  const bool named = !m.GetRtfFileName(1).IsEmpty();
  if (named) rtf.Open((G_strWorkPath + m.GetRtfFileName(1)).GetString());
  calc->m_pRtf = rtf.IsOpen() ? &rtf : nullptr;
  const int ok = calc->JiSuan(&m);
  if (rtf.IsOpen()) rtf.Close();
  return ok ? 1 : 0;
}

int CCapdesignJiSuan::JiSuan_WallBan() {
  if (!m_pData) return 0;
  CCapdesignData& m = *m_pData;
  m.m_fPoXianY0 = m.m_Zhuang.m_fL1;
  const bool plates = m.m_nZhiHuType == 1;
  // Result 2 is the third entry, so it is renamed only when at least three exist; its file names
  // are passed back unchanged.
  if (m.GetResultNum() > 2)
    m.SetResult(2, plates ? "板计算结果" : "墙计算结果", m.GetDxfFileName(2).GetString(), m.GetRtfFileName(2).GetString());
  CRTF rtf;
  if (!m.GetRtfFileName(2).IsEmpty()) rtf.Open((G_strWorkPath + m.GetRtfFileName(2)).GetString());
  CRTF* book = rtf.IsOpen() ? &rtf : nullptr;
  // Stays 1 on the wall branch, where no result is taken from Cal_ZJQ; only the plate calculation
  // can change it.
  int ok = 1;
  if (plates) {
    std::unique_ptr<CZM_JiSuan_Ban> calc(new (std::nothrow) CZM_JiSuan_Ban());
    if (!calc) {
      tell_error(301, "内存不足!");
      return 0;
    }
    calc->m_pData = &m;
    ok = calc->Cal_Ban(book);
  } else {
    std::unique_ptr<CZM_JiSuan_Qiang> calc(new (std::nothrow) CZM_JiSuan_Qiang());
    if (!calc) {
      tell_error(301, "内存不足!");
      return 0;
    }
    calc->m_pData = &m;
    calc->Cal_ZJQ(book);
  }
  if (rtf.IsOpen()) rtf.Close();
  return ok;
}
