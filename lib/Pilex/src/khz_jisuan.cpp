// The base of the anti-slide calculations: load cases, factors from the
// module's option set, the earthquake-free working copies and the net water
// pressure on piles.
#include "pilex/khz_jisuan.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <filesystem>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/paths.h"
#include "murus/dtq_base.h"
#include "murus/wallio.h"

// The module's one option set, which Set_RongXuXiShu reads at each call, so a change takes effect
// from the next load case set up.
CKHZ_Option G_VAV_Option;

namespace {
constexpr const char* kFolder = "Pilex";
CString UserOptionPath() { return paths::UserDataFolder(kFolder) + CKHZ_Option::kFile; }
}  // namespace

// Prefers the user's own copy and falls back to the file in the program folder. Returns 1 only
// when the whole set was read; on a missing file, a foreign header or damaged values the options
// in memory stay as they were.
int CKHZ_Option::LoadData() {
  const CString user = UserOptionPath();
  const CString path = paths::FileExists(user) ? user : paths::FindNoCase(G_strExePath, kFile);
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  char first[290] = {};
  const bool headerOk = std::fgets(first, sizeof first, fp) && std::strstr(first, kHeader);
  int ok = 0;
  if (headerOk) {
    // Values are read into a copy and taken over only if all lines were sound, so a damaged file
    // cannot leave a half-read set.
    CKHZ_Option read(*this);
    murus::io::Reader r(fp);
    float* v = read.m_fValue;
    // The 22 values lie in lines of 10, 6 and 6, and SaveData must write them in the same layout.
    r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    r.Scan("%f,%f,%f,%f,%f,%f", &v[10], &v[11], &v[12], &v[13], &v[14], &v[15]);
    r.Scan("%f,%f,%f,%f,%f,%f", &v[16], &v[17], &v[18], &v[19], &v[20], &v[21]);
    if (!r.Damaged()) {
      *this = read;
      ok = 1;
    } else {
      // The header was consumed before the reader started, so one is added to give the line number
      // in the file itself.
      murus::ReportDamagedFile(path, r.DamagedLine() + 1);
    }
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  return ok;
}

int CKHZ_Option::SaveData() const {
  const CString path = UserOptionPath();
  // The error code form does not throw; if the folder cannot be made, opening the file fails and 0
  // is returned.
  std::error_code ec;
  std::filesystem::create_directories(paths::UserDataFolder(kFolder).str(), ec);
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  murus::io::Writer w(fp);
  const float* v = m_fValue;
  w.Line("%s\n", kHeader);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
  w.Line("%f,%f,%f,%f,%f,%f\n", v[10], v[11], v[12], v[13], v[14], v[15]);
  w.Line("%f,%f,%f,%f,%f,%f\n", v[16], v[17], v[18], v[19], v[20], v[21]);
  // Buffered data may only reach the disk on closing, so a failed close counts as a failed write.
  const bool closed = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (w.Failed() || !closed) {
    murus::ReportWriteFailure(path);
    return 0;
  }
  return 1;
}

// Wraps the text in the script marks on a line of its own; a null text gives an empty script.
int pilex::Script(FILE* fp, const char* text) {
  if (!fp) return 0;
  fprintf_stored(fp, "\n%s%s%s\n", kVarnothScriptBegin, text ? text : "", kVarnothScriptEnd);
  return 1;
}

int pilex::ScriptText(FILE* fp, const char* text, unsigned long colour, float factor) {
  if (!fp) return 0;
  return Script(fp, VarnothScript_StyleInner(text, static_cast<COLORREF>(colour), factor).GetString());
}

// ---------------------------------------------------------------- water

int VAV_Get_pw(float top, float depth, float levelBack, float levelFront, float* p, float factor) {
  const float y = top - depth;
  // Water weighs 10 kN/m³, and a side whose level lies below the point gives 0. With top 100,
  // depth 8, back level 97 and front level 94, y is 92, the sides give 50 and 20, and the net
  // pressure is 30 times the factor.
  float back = 10.0f * (levelBack - y), front = 10.0f * (levelFront - y);
  if (back < 0.00001f) back = 0;
  if (front < 0.00001f) front = 0;
  if (p) *p = (back - front) * factor;
  return 1;
}

// Adds the net water pressure to the values just above and just below each depth, in place. Depths
// must ascend, since every point after the start counts. For depths 0, 2, 4, 6 and start 2, the
// point at 2 gets only its lower value, 4 gets both and 6 only its upper one, so no load falls
// outside the stretch.
void VAV_AddWater_JiSuanNeiLi(float top, float start, float levelBack, float levelFront, const float* depth, int n,
                              float* above, float* below, float factor, int sign) {
  bool started = false;
  for (int i = 0; i < n; ++i) {
    const bool isStart = std::fabs(depth[i] - start) < 0.001f;
    if (!started && (isStart || depth[i] > start)) started = true;
    if (!started) continue;
    float p = 0;
    VAV_Get_pw(top, depth[i], levelBack, levelFront, &p, factor);
    // A sign of 0 reverses the direction of the load.
    if (sign == 0) p = -p;
    if (!isStart) above[i] += p;
    if (i != n - 1) below[i] += p;
  }
}

// ---------------------------------------------------------------- cases and factors

int CKHZ_JiSuan::Get_GongKuang(CDTQ_Base* m, int* codes, CString* names) {
  // Both arrays need room for three entries; the result tells how many were filled.
  codes[0] = 0, names[0] = "滑坡推力作用情况";
  codes[1] = 1, names[1] = "库仑土压力(一般情况)";
  if (m && m->IsDiZhen()) {
    codes[2] = 2, names[2] = "库仑土压力(地震情况)";
    return 3;
  }
  return 2;
}

int CKHZ_JiSuan::Set_RongXuXiShu(CDTQ_Base* m, int bDiZhen, int, int) {
  const float* v = G_VAV_Option.m_fValue;
  // The load factors are the same with and without earthquake; only the safety, eccentricity and
  // stress factors below differ.
  m_fFX_QiangZhong = v[16], m_fFX_QiangZhong2 = v[17];
  m_fFX_TuYaLi = v[18], m_fFX_ShuiYaLi = v[19], m_fFX_FuLi = v[20], m_fFX_DiZhen = v[21];
  if (!bDiZhen) {
    m_fKc = v[0], m_fK0 = v[1], m_fPianXin_JiDi = v[2], m_fPianXin_JieMian = v[3];
    m_fTiGao_Ya = m_fTiGao_La = m_fTiGao_Jian = 1.0f;
    m_fTiGao_PingJun = 1.0f;
    return 1;
  }
  m_fKc = v[4], m_fK0 = v[5], m_fPianXin_JieMian = v[6];
  m_fTiGao_Ya = v[7], m_fTiGao_La = v[8], m_fTiGao_Jian = v[9];
  if (m) {
    static const float kJiDi[4] = {1.0f / 3, 1.0f / 4, 1.0f / 5, 1.0f / 6};
    // The model's choice 0 to 3 stands for 1/3 to 1/6; with another choice, or no model, the base
    // limit keeps its earlier value.
    if (m->m_nKZ_PianXin >= 0 && m->m_nKZ_PianXin <= 3) m_fPianXin_JiDi = kJiDi[m->m_nKZ_PianXin];
    m_fTiGao_PingJun = m->m_fKZ_TiGao;
  }
  return 1;
}

int CKHZ_JiSuan::Get_JiSuanTiaoJian(CDTQ_Base*, int code, int& bDiZhen, int& bZhuLi, int& bZuHe12) {
  // A code other than 0, 1 or 2 leaves the three flags as the caller set them.
  if (code == 0 || code == 1) bDiZhen = bZhuLi = bZuHe12 = 0;
  else if (code == 2) bDiZhen = 1, bZhuLi = bZuHe12 = 0;
  return 1;
}

int CKHZ_JiSuan::Reset_h0_bDiZheng(int code, CDTQ_Base* m, float, float, float, int) {
  if (!m || (code != 0 && code != 1)) return 1;
  // Takes the earthquake out of the model itself, turning setting 2 into 0 and 3 into 1, so the
  // caller should pass a working copy. Case 2 never gets here.
  if (m->m_nHuanJing == 2) m->m_nHuanJing = 0, m->m_nLieDu = 0;
  else if (m->m_nHuanJing == 3) m->m_nHuanJing = 1, m->m_nLieDu = 0;
  return 1;
}

// ---------------------------------------------------------------- book

void CKHZ_JiSuan::ColourLine(bool ok, const char* fmt, ...) {
  if (!m_pFile) return;
  va_list ap;
  va_start(ap, fmt);
  // A line longer than the buffer is cut, not overrun.
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  // Colours are in COLORREF order, blue in the high byte: passed checks appear blue, failed ones
  // red.
  pilex::ScriptText(m_pFile, m_szLine, ok ? 0xFF0000 : 255, 1.0f);
}

// Closes the previous book first, even if the new name is then refused. A name carrying a path
// leaves no book open, and ColourLine then writes nothing.
void CKHZ_JiSuan::OpenBook(const CString& name) {
  CloseBook();
  if (name.IsEmpty() || !paths::IsBareName(name.GetString())) return;
  m_pFile = open_file((G_strWorkPath + name).GetString(), "wt");
}

void CKHZ_JiSuan::CloseBook() {
  if (!m_pFile) return;
  std::fclose(m_pFile);
  // Goes with the close, as the count of open files is kept by hand; clearing the pointer lets a
  // second call return at once.
  --JS_OpenFileNum;
  m_pFile = nullptr;
}
