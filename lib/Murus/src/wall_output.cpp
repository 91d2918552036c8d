// Books and earth-pressure drawings of the wall calculations. The text of a
// book goes to the temp folder and becomes the RTF book in the work folder, so
// the work folder only ever holds finished results.
#include "murus/wall_output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"

bool Murus_IsPlainStem(const CString& name) {
  const std::string s = name.GetString();
  return !s.empty() && s.find_first_of("/\\:") == std::string::npos && s.find("..") == std::string::npos;
}

CWallBook::~CWallBook() {
  if (m_fp) std::fclose(m_fp);
  if (!m_txt.empty()) {
    std::error_code ec;
    std::filesystem::remove(m_txt, ec);
  }
}

FILE* CWallBook::Open(CDTQ_Base* m, const char* kind) {
  if (!m || !Murus_IsPlainStem(m->m_strBaseName)) return nullptr;
  const CString rtf = m->m_strResultRtf[0].IsEmpty() ? CString() : m->m_strResultRtf[0];
  if (!Murus_IsPlainStem(rtf)) return nullptr;
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) return nullptr;
  m_txt = (tmp / (std::string("murus_") + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                  m->m_strBaseName.GetString() + ".txt"))
              .string();
  m_rtf = std::string(G_strWorkPath.GetString()) + rtf.GetString();
  m_fp = std::fopen(m_txt.c_str(), "wb");
  if (!m_fp) return nullptr;
  static const char* const kBiaoZhun[4] = {"通用", "铁路", "公路", "水利"};
  if (m->m_nBiaoZhun >= 0 && m->m_nBiaoZhun < 4)
    fprintf_stored(m_fp, "%s挡土墙验算[执行标准：%s]\n", kind, kBiaoZhun[m->m_nBiaoZhun]);
  fprintf_stored(m_fp, "计算项目： %s\n", m->m_strTitle.GetString());
  m->Out_Date(m_fp);
  fprintf_stored(m_fp, "%s\n原始条件:\n", std::string(72, '-').c_str());
  return m_fp;
}

int CWallBook::Close() {
  if (!m_fp) return 0;
  std::fclose(m_fp), m_fp = nullptr;
  CRTF rtf;
  const int ok = rtf.Open(m_rtf.c_str()) && rtf.TransInTextFile(m_txt.c_str()) && rtf.Close();
  if (!ok) tell_error(1, CStringFormat("计算书%s无法写出。", m_rtf.c_str()).GetString());
  return ok;
}

int Murus_Draw_TuYaLi(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, FILE* book) {
  if (!m || entry < 1 || entry >= CJsBaseData::kMaxResults || !Murus_IsPlainStem(m->m_strBaseName)) return 0;
  const CString name = m->m_strResultDxf[entry], title = m->m_strResultTitle[entry];
  if (!VarnothScript_IsSafeDxfName(name.GetString())) return 0;
  // The engines' tables stay as computed: the drawing works on its own copy.
  float z[TYL_FENBU::kMax], pA[TYL_FENBU::kMax], pB[TYL_FENBU::kMax];
  int n = 0;
  const float H = m->Get_H_Qiang();
  j.FengBu_TuYaLi(0, n, z, pA, pB, 0, H, m);
  n = std::clamp(n, 0, TYL_FENBU::kMax);
  CBase_SGT c;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  c.SetCurStyle("HZ");
  // The wall outline, mm, from its top front corner.
  float x[40], y[40];
  const int nq = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  float xMax = 0;
  for (int i = 0; i < nq; ++i) x[i] *= 1000, y[i] *= 1000, xMax = std::max(xMax, x[i]);
  if (nq > 1) c.Draw_Pline(nq, x, y, 0, 1);
  // The pressure ordinates to a scale that keeps the largest at 3000 mm.
  float pMax = 1e-5f;
  for (int i = 0; i < n; ++i) pMax = std::max({pMax, std::fabs(pA[i]), std::fabs(pB[i])});
  const float s = 3000 / pMax, x0 = xMax + 1000;
  std::vector<float> px{x0}, py{0};
  for (int i = 0; i < n; ++i) {
    px.push_back(x0 + pA[i] * s), py.push_back(-z[i] * 1000);
    px.push_back(x0 + pB[i] * s), py.push_back(-z[i] * 1000);
  }
  px.push_back(x0), py.push_back(-H * 1000);
  c.Draw_Pline(static_cast<int>(px.size()), px.data(), py.data(), 0, 1);
  for (int i = 0; i < n; ++i)
    if (i == 0 || i == n - 1 || std::fabs(pA[i] - pB[i]) > 1e-3f)
      c.Write_Text(x0 + std::max(pA[i], pB[i]) * s + 200, -z[i] * 1000, 0, 300, 0,
                   CStringFormat("%.2f", std::max(pA[i], pB[i])).GetString(), "HZ");
  // Title width in the stored encoding's bytes: a Chinese character is two of them.
  const float w = static_cast<float>(enc::Utf8ToGbk(title.GetString()).size()) * 0.6f * 600;
  c.Write_Text(10000 - w / 2, 7000, 0, 600, 0, title.GetString(), "HZ", "0", "3");
  c.Close();
  const std::string path = std::string(G_strWorkPath.GetString()) + name.GetString();
  if (!c.Write_MemDxf_To_File(path.c_str())) return 0;
  if (book) VarnothScript(book, (CString("InsertDxf=") + name).GetString());
  return 1;
}
