// The back-analysis example file ("*.FAN"): the inputs of one example.
#include <cstdio>
#include <cstring>

#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "settlement/BackAnalysisData.h"

namespace {

// Stored lines are at most 290 characters; read as UTF-8 a GBK line can grow
// by half, so the buffer holds the longest one whole.
constexpr int kLineSize = 1024;

}  // namespace

int CBackAnalysisData::LoadData(char* path) { return LoadFile(path); }

int CBackAnalysisData::SaveData(char* path) { return SaveFile(path); }

int CBackAnalysisData::SaveFile(const char* path) {
  if (!path || !*path) return 0;
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, kFileTag);
  std::fprintf(fp, "%s\n", m_strExampleName.GetString());
  std::fprintf(fp, "%d,%d\n", m_nMethod, m_nCount);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f,%f\n", m_fTPred, m_fT0, m_fS0, m_fH, m_fN, m_fDe, m_fChCv);
  for (int i = 0; i < m_nCount && i < kMaxObservations; ++i)
    std::fprintf(fp, "%f,%f,%f\n", m_fT[i], m_fP[i], m_fS[i]);
  SetFileName_(path);
  CJsBaseData::SaveData(fp);
  // The file replaces the old one only when every write succeeded.
  const bool ok = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CBackAnalysisData::LoadFile(const char* path) {
  if (!path || !*path) return 0;
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  auto done = [fp](int result) {
    std::fclose(fp);
    --JS_OpenFileNum;
    return result;
  };
  if (!CheckBiaoShi(fp, kFileTag)) return done(0);

  // Everything goes into a copy first, so a cut or damaged file leaves this example as it was.
  CBackAnalysisData read(*this);
  char line[kLineSize];
  bool ok = fgets_skip_comment(line, kLineSize, fp) != nullptr;
  if (ok) {
    // Only the line end goes: the last line of a file may have none.
    size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
    read.m_strExampleName = line;
  }
  int method = -1, count = -1;
  ok = ok && fgets_skip_comment(line, kLineSize, fp) && vsscanf(line, "%d,%d", &method, &count) == 2 &&
       method >= kHyperbola && method <= kPorePressure && count >= 0;
  if (ok && count > kMaxObservations) {
    CString text;
    text.Format("沉降观测数据组数 %d 超过最大值 %d，文件未读入 !", count, kMaxObservations);
    AfxMessageBox(text, MB_OK);
    return done(0);
  }
  float v[7] = {};
  ok = ok && fgets_skip_comment(line, kLineSize, fp) &&
       vsscanf(line, "%f,%f,%f,%f,%f,%f,%f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]) == 7;
  if (ok) {
    read.m_nMethod = method;
    read.m_nCount = count;
    read.m_fTPred = v[0];
    read.m_fT0 = v[1];
    read.m_fS0 = v[2];
    read.m_fH = v[3];
    read.m_fN = v[4];
    read.m_fDe = v[5];
    read.m_fChCv = v[6];
    read.ResetResults();
  }
  for (int i = 0; ok && i < count; ++i)
    ok = fgets_skip_comment(line, kLineSize, fp) &&
         vsscanf(line, "%f,%f,%f", &read.m_fT[i], &read.m_fP[i], &read.m_fS[i]) == 3;
  if (!ok) {
    AfxMessageBox("沉降观测数据文件内容错误 !", MB_OK);
    return done(0);
  }
  // The base block carries nothing the back-analysis uses; a file without it still loads.
  read.CJsBaseData::LoadData(fp);
  done(1);
  *this = read;
  SetFileName_(path);
  return 1;
}
