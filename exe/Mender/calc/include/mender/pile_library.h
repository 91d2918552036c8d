// The single-pile test library "MenderPile.Dat": horizontal static load tests
// of anti-slide piles, shipped as text in the program folder and edited by the
// engineer in the user's data folder; ticked tests become pile kinds of the
// repair item.
#pragma once

#include <string>
#include <vector>

#include "mender/repair_item.h"
#include "mfc/cstring.h"

class CPileTestRecord {
 public:
  int m_nXuanZhong = 0;  // ticked in the library list; not stored
  int m_nXuHao = 1;
  int m_nBianHao = 1;
  CString m_szZhuangHao = "Z1";
  CString m_szZhuangXing = "钢轨";
  float m_fGuiGe = 50.0f;
  float m_fZhuangChang = 2.6f;
  float m_fMaiShen = 2.0f;
  CString m_szTuZhi = "硬塑砂粘土、原状";
  CString m_szDiXing = "平地";
  float m_fJiXianChengZai = 52.6f;
  float m_fPingJunChengZai = 47.43f;

  // The list's "规格/桩径m" text: rail weight for a rail pile, else the size in metres.
  CString SizeText() const;
};

namespace mender {
// The library the engineer reads and edits: "MenderPile.Dat" in the user's data
// folder, copied there from the program folder the first time it is asked for
// (the program folder is only read). The folder is made when missing.
std::string PileLibraryPath();
}  // namespace mender

class CPileTestLibrary {
 public:
  // 1 when the file was read (the list replaced), 0 when it cannot be opened,
  // -1 when a line is no record of the library's layout (text fields and
  // numbers between commas): the file is damaged, the list kept, and
  // damagedLine (when given) is that line's number from 1.
  int Load(const char* path, int* damagedLine = nullptr);
  void Clear() { m_Records.clear(); }
  // The ticked records as the item takes them.
  std::vector<RepairPileEntry> Ticked() const;
  std::vector<CPileTestRecord> m_Records;
};
