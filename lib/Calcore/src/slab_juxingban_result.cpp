/*
 * Keeps the result of one slab calculation as a text file and takes it back. Saving writes a tag
 * line and then 42 data lines that mix the result's own fields with those of the model m_JsModel
 * inside m_pData. Loading reads the same lines in the same order into copies, tests the numbers,
 * compares spans and edge supports with the current slab, and only then changes the result and the
 * model. A line changed in one direction has to be changed in the other as well.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "calcore/JuXingBanData.h"
#include "calcore/JuXingBanResult.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "slab_file_lines.h"

namespace {
const char kTag[] = "JuXingBan20";
constexpr int kLineLength = 490;
}  // namespace

// Clears the numbers and texts listed here and leaves the flags m_bCalcOK and m_bBarsOK as they
// are, so a caller that wants the result to count as not calculated sets them itself.
int CJuXingBanResult::ResetRes() {
  m_fMx = m_fMy = 0;
  for (int k = 0; k < 4; ++k) {
    m_fMSupport[k] = m_fMFreeStart[k] = m_fMFreeMid[k] = m_fMFreeEnd[k] = 0;
    m_fAsSupport[k][0] = m_fAsSupport[k][1] = 0;
    m_fAsFreeStart[k] = m_fAsFreeMid[k] = m_fAsFreeEnd[k] = 0;
    m_strBarSupport[k][0] = '\0';
  }
  m_fAsX[0] = m_fAsX[1] = m_fAsY[0] = m_fAsY[1] = 0;
  m_strBarX[0] = m_strBarY[0] = '\0';
  return 1;
}

// m_pData is tested before the file is opened, so no file with only a tag line comes about. The
// return value is 1 only when fclose succeeds too.
int CJuXingBanResult::SaveData(char* path) {
  if (!path || !m_pData) return 0;
  // open_file writes the whole file under a temporary name and puts it in
  // place at fclose, so a failed save keeps the old file.
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  std::fprintf(fp, "%s\n", kTag);
  SaveData(fp);
  const bool written = std::fclose(fp) == 0;
  // The file is closed with plain fclose, so JS_OpenFileNum is taken down by hand, here and in
  // LoadData.
  --JS_OpenFileNum;
  return written ? 1 : 0;
}

// Writes to a file the caller has opened and leaves it open; the tag line is the caller's part.
// The values carry no names, so the order of the lines is the file format and LoadData knows each
// value only by its position.
int CJuXingBanResult::SaveData(FILE* fp) {
  if (!m_pData) return 0;
  const CBoxBanData& m = m_pData->m_JsModel;
  // A ratio such as 0.0021375 would lose its last digits to six decimals.
  fprintf_exact(fp, "%d,%d,%d,%f,%f,%f\n", m_bCalcOK, m_bBarsOK, m_bDrawLoads, m_fTextHeight, m_fMx, m_fMy);
  for (int i = 0; i < 4; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f\n", m_fMSupport[i], m_fMFreeStart[i], m_fMFreeMid[i], m_fMFreeEnd[i]);
  fprintf_exact(fp, "%f,%f,%f,%f\n", m_fAsX[0], m_fAsY[0], m_fAsX[1], m_fAsY[1]);
  for (int i = 0; i < 4; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m_fAsSupport[i][0], m_fAsSupport[i][1], m_fAsFreeStart[i], m_fAsFreeMid[i],
                 m_fAsFreeEnd[i]);
  fprintf_exact(fp, "%s,%s\n", m_strBarX, m_strBarY);
  for (int i = 0; i < 4; ++i)
    fprintf_exact(fp, "%s,%s,%s,%s\n",
                  m_strBarSupport[i], m_strBarFreeStart[i], m_strBarFreeMid[i], m_strBarFreeEnd[i]);
  // The four support texts were already the first column of the rows above. LoadData reads both
  // places into the same fields, so this later line is the one that stays.
  fprintf_exact(fp, "%s,%s,%s,%s\n", m_strBarSupport[0], m_strBarSupport[1], m_strBarSupport[2], m_strBarSupport[3]);
  const float* s = m_fMStandard;
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", s[0], s[1], s[2], s[3], s[4], s[5]);
  const float* e = m_fMSupportElastic;
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fMxElastic, m_fMyElastic, e[0], e[1], e[2], e[3]);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m.m_fMx, m.m_fMy, m.m_fMSupport[0], m.m_fMSupport[1], m.m_fMSupport[2],
               m.m_fMSupport[3]);
  // One line for each position k, with the four edges side by side; the area tables further down
  // are turned in the same way.
  for (int k = 0; k < 3; ++k)
    fprintf_exact(fp, "%f,%f,%f,%f\n", m.m_fMFreeEdge[0][k], m.m_fMFreeEdge[1][k], m.m_fMFreeEdge[2][k],
                 m.m_fMFreeEdge[3][k]);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m.m_fUniformLoad, m.m_fTriangleLoad, m.m_fLx, m.m_fLy, m_pData->m_fLx,
               m_pData->m_fLy);
  fprintf_exact(fp, "%f,%f,%f,%f,%f\n", m.m_fAsMid[0][0], m.m_fAsMid[0][1], m.m_fAsMid[1][0], m.m_fAsMid[1][1],
               m_fRhoMin);
  for (int k = 0; k < 2; ++k)
    fprintf_exact(fp, "%f,%f,%f,%f\n", m.m_fAsSupport[0][k], m.m_fAsSupport[1][k], m.m_fAsSupport[2][k],
                 m.m_fAsSupport[3][k]);
  for (int k = 0; k < 3; ++k)
    fprintf_exact(fp, "%f,%f,%f,%f\n", m.m_fAsFreeEdgeBottom[0][k], m.m_fAsFreeEdgeBottom[1][k],
                 m.m_fAsFreeEdgeBottom[2][k], m.m_fAsFreeEdgeBottom[3][k]);
  for (int k = 0; k < 3; ++k)
    fprintf_exact(fp, "%f,%f,%f,%f\n", m.m_fAsFreeEdgeTop[0][k], m.m_fAsFreeEdgeTop[1][k], m.m_fAsFreeEdgeTop[2][k],
                 m.m_fAsFreeEdgeTop[3][k]);
  for (int i = 0; i < 4; ++i) fprintf_exact(fp, "%d,%d\n", m.m_nEdgeSupport[i], m.m_nCornerColumn[i]);
  // Elements 0, 3, 5 and 6 are stored. The other four keep the current model's values on loading,
  // because LoadData starts from a copy of it.
  fprintf_exact(fp, "%f,%f,%f,%f\n", m.m_fBeamSize[0], m.m_fBeamSize[3], m.m_fBeamSize[5], m.m_fBeamSize[6]);
  fprintf_exact(fp, "%f,%f\n", m_fAsSelX, m_fAsSelY);
  for (int i = 0; i < 4; ++i)
    fprintf_exact(fp, "%f,%f,%f,%f\n",
                  m_fAsSelSupport[i], m_fAsSelFreeStart[i], m_fAsSelFreeMid[i], m_fAsSelFreeEnd[i]);
  return 1;
}

int CJuXingBanResult::LoadData(char* path) {
  if (!path) return 0;
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  char line[kLineLength + 10];
  int ok = 0;
  // The character after the tag must end the line or be a comma, so a longer tag with the same
  // start is refused: in "JuXingBan201" the 11 tag characters match, but the next one is '1'.
  if (fgets_skip_comment(line, kLineLength, fp, nullptr) && std::strncmp(line, kTag, std::strlen(kTag)) == 0 &&
      (line[std::strlen(kTag)] == '\n' || line[std::strlen(kTag)] == '\0' || line[std::strlen(kTag)] == ','))
    ok = LoadData(fp);
  else
    tell_error1(201, "文件格式不对，不是%s结果文件!", kTag);
  std::fclose(fp);
  --JS_OpenFileNum;
  return ok;
}

// Expects fp just behind the tag line. On a damaged line, a number that is not finite or a file of
// another slab it reports the error, returns 0 and leaves this result and m_pData untouched.
int CJuXingBanResult::LoadData(FILE* fp) {
  if (!m_pData) {
    tell_error(201, "读结果文件时没有对应的板数据!");
    return 0;
  }
  // Everything is read into copies first; the result and the slab data
  // change only when the file proves to belong to this slab.
  CJuXingBanResult r(*this);
  CBoxBanData m(m_pData->m_JsModel);
  float dataLx = m_pData->m_fLx, dataLy = m_pData->m_fLy;
  char line[kLineLength + 10];
  // Fetches the next line into the shared buffer. When no line can be read the buffer is emptied,
  // or the previous line would be parsed again in its place.
  auto next = [&]() -> const char* {
    if (!fgets_skip_comment(line, kLineLength, fp)) line[0] = '\0';
    return line;
  };
  bool damaged = false;
  // The arguments are evaluated first, so DamagedLine sees the line that was just parsed. Once
  // damaged is true it stays true; the remaining lines are still read and the verdict is given
  // once at the end.
  auto scan = [&](int stored, const char* fmt) { damaged = damaged || slab_files::DamagedLine(line, stored, fmt); };
  scan(vsscanf(next(), "%d,%d,%d,%f,%f,%f", &r.m_bCalcOK, &r.m_bBarsOK, &r.m_bDrawLoads, &r.m_fTextHeight, &r.m_fMx,
               &r.m_fMy),
       "%d,%d,%d,%f,%f,%f");
  for (int i = 0; i < 4; ++i)
    scan(vsscanf(next(), "%f,%f,%f,%f", &r.m_fMSupport[i], &r.m_fMFreeStart[i], &r.m_fMFreeMid[i], &r.m_fMFreeEnd[i]),
         "%f,%f,%f,%f");
  scan(vsscanf(next(), "%f,%f,%f,%f", &r.m_fAsX[0], &r.m_fAsY[0], &r.m_fAsX[1], &r.m_fAsY[1]), "%f,%f,%f,%f");
  for (int i = 0; i < 4; ++i)
    scan(vsscanf(next(), "%f,%f,%f,%f,%f", &r.m_fAsSupport[i][0], &r.m_fAsSupport[i][1], &r.m_fAsFreeStart[i],
                 &r.m_fAsFreeMid[i], &r.m_fAsFreeEnd[i]),
         "%f,%f,%f,%f,%f");
  // Bar texts are read at most 49 bytes each: they go into 50-byte fields.
  scan(vsscanf(next(), "%49s,%49s", r.m_strBarX, r.m_strBarY), "%49s,%49s");
  for (int i = 0; i < 4; ++i)
    scan(vsscanf(next(), "%49s,%49s,%49s,%49s", r.m_strBarSupport[i], r.m_strBarFreeStart[i], r.m_strBarFreeMid[i],
                 r.m_strBarFreeEnd[i]),
         "%49s,%49s,%49s,%49s");
  scan(vsscanf(next(), "%49s,%49s,%49s,%49s", r.m_strBarSupport[0], r.m_strBarSupport[1], r.m_strBarSupport[2],
               r.m_strBarSupport[3]),
       "%49s,%49s,%49s,%49s");
  float* s = r.m_fMStandard;
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f", &s[0], &s[1], &s[2], &s[3], &s[4], &s[5]), "%f,%f,%f,%f,%f,%f");
  float* e = r.m_fMSupportElastic;
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f", &r.m_fMxElastic, &r.m_fMyElastic, &e[0], &e[1], &e[2], &e[3]),
       "%f,%f,%f,%f,%f,%f");
  scan(vsscanf(next(), "%f,%f,%f,%f,%f,%f", &m.m_fMx, &m.m_fMy, &m.m_fMSupport[0], &m.m_fMSupport[1], &m.m_fMSupport[2],
               &m.m_fMSupport[3]),
       "%f,%f,%f,%f,%f,%f");
  for (int k = 0; k < 3; ++k)
    scan(vsscanf(next(), "%f,%f,%f,%f", &m.m_fMFreeEdge[0][k], &m.m_fMFreeEdge[1][k], &m.m_fMFreeEdge[2][k],
                 &m.m_fMFreeEdge[3][k]),
         "%f,%f,%f,%f");
  scan(
      vsscanf(next(), "%f,%f,%f,%f,%f,%f", &m.m_fUniformLoad, &m.m_fTriangleLoad, &m.m_fLx, &m.m_fLy, &dataLx, &dataLy),
      "%f,%f,%f,%f,%f,%f");
  scan(vsscanf(next(), "%f,%f,%f,%f,%f", &m.m_fAsMid[0][0], &m.m_fAsMid[0][1], &m.m_fAsMid[1][0], &m.m_fAsMid[1][1],
               &r.m_fRhoMin),
       "%f,%f,%f,%f,%f");
  for (int k = 0; k < 2; ++k)
    scan(vsscanf(next(), "%f,%f,%f,%f", &m.m_fAsSupport[0][k], &m.m_fAsSupport[1][k], &m.m_fAsSupport[2][k],
                 &m.m_fAsSupport[3][k]),
         "%f,%f,%f,%f");
  for (int k = 0; k < 3; ++k)
    scan(vsscanf(next(), "%f,%f,%f,%f", &m.m_fAsFreeEdgeBottom[0][k], &m.m_fAsFreeEdgeBottom[1][k],
                 &m.m_fAsFreeEdgeBottom[2][k], &m.m_fAsFreeEdgeBottom[3][k]),
         "%f,%f,%f,%f");
  for (int k = 0; k < 3; ++k)
    scan(vsscanf(next(), "%f,%f,%f,%f", &m.m_fAsFreeEdgeTop[0][k], &m.m_fAsFreeEdgeTop[1][k], &m.m_fAsFreeEdgeTop[2][k],
                 &m.m_fAsFreeEdgeTop[3][k]),
         "%f,%f,%f,%f");
  int edges[4], corners[4];
  for (int i = 0; i < 4; ++i) {
    edges[i] = m.m_nEdgeSupport[i];
    corners[i] = m.m_nCornerColumn[i];
    scan(vsscanf(next(), "%d,%d", &edges[i], &corners[i]), "%d,%d");
  }
  scan(vsscanf(next(), "%f,%f,%f,%f", &m.m_fBeamSize[0], &m.m_fBeamSize[3], &m.m_fBeamSize[5], &m.m_fBeamSize[6]),
       "%f,%f,%f,%f");
  scan(vsscanf(next(), "%f,%f", &r.m_fAsSelX, &r.m_fAsSelY), "%f,%f");
  for (int i = 0; i < 4; ++i)
    scan(vsscanf(next(), "%f,%f,%f,%f", &r.m_fAsSelSupport[i], &r.m_fAsSelFreeStart[i], &r.m_fAsSelFreeMid[i],
                 &r.m_fAsSelFreeEnd[i]),
         "%f,%f,%f,%f");
  // The scanf family takes "nan" and "inf" for valid %f values, so a complete line can still hold
  // a number that no calculation can use.
  auto finite = [](const float* v, int n) {
    for (int i = 0; i < n; ++i)
      if (!std::isfinite(v[i])) return false;
    return true;
  };
  // The spans have to be finite before the comparison further down: a NaN makes it false and would
  // be reported as another slab instead of a damaged file.
  const float heads[] = {r.m_fTextHeight, r.m_fMx,     r.m_fMy, r.m_fMxElastic, r.m_fMyElastic,   r.m_fRhoMin,
                         r.m_fAsSelX,     r.m_fAsSelY, m.m_fMx, m.m_fMy,        m.m_fUniformLoad, m.m_fTriangleLoad,
                         m.m_fLx,         m.m_fLy,     dataLx,  dataLy};
  // Two-dimensional tables are passed as one run of floats from their first element: 4 edges by 3
  // positions are 12, 4 by 2 are 8.
  damaged = damaged || !finite(heads, sizeof heads / sizeof heads[0]) || !finite(r.m_fMSupport, 4) ||
            !finite(r.m_fMFreeStart, 4) || !finite(r.m_fMFreeMid, 4) || !finite(r.m_fMFreeEnd, 4) ||
            !finite(r.m_fAsX, 2) || !finite(r.m_fAsY, 2) || !finite(&r.m_fAsSupport[0][0], 8) ||
            !finite(r.m_fAsFreeStart, 4) || !finite(r.m_fAsFreeMid, 4) || !finite(r.m_fAsFreeEnd, 4) ||
            !finite(r.m_fMStandard, 6) || !finite(r.m_fMSupportElastic, 4) || !finite(m.m_fMSupport, 4) ||
            !finite(&m.m_fMFreeEdge[0][0], 12) || !finite(&m.m_fAsMid[0][0], 4) || !finite(&m.m_fAsSupport[0][0], 8) ||
            !finite(&m.m_fAsFreeEdgeBottom[0][0], 12) || !finite(&m.m_fAsFreeEdgeTop[0][0], 12) ||
            !finite(m.m_fBeamSize, 8) || !finite(r.m_fAsSelSupport, 4) || !finite(r.m_fAsSelFreeStart, 4) ||
            !finite(r.m_fAsSelFreeMid, 4) || !finite(r.m_fAsSelFreeEnd, 4);
  if (damaged) {
    tell_error(201, "矩形板结果文件已损坏，未读入!");
    return 0;
  }
  // A result of another slab would overwrite this slab's spans and supports.
  bool same = std::fabs(dataLx - m_pData->m_fLx) < 0.001f && std::fabs(dataLy - m_pData->m_fLy) < 0.001f;
  for (int i = 0; i < 4; ++i) same = same && edges[i] == m_pData->m_nEdgeSupport[i];
  if (!same) {
    tell_error(201, "结果文件与当前板的跨度或支承条件不一致，未读入!");
    return 0;
  }
  for (int i = 0; i < 4; ++i) m.m_nEdgeSupport[i] = edges[i], m.m_nCornerColumn[i] = corners[i];
  // The link to the slab is kept across the assignment and set again, so it does not depend on
  // what copying a result does with m_pData.
  CJuXingBanData* data = m_pData;
  *this = r;
  m_pData = data;
  data->m_JsModel = m;
  return 1;
}
