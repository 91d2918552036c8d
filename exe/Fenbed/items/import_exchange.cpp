// Reading the exchange file of the site-investigation converter.
#include <cstring>

#include "items/SoilImport.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr int kLineSize = 290;
constexpr int kSkippedLineSize = 390;
constexpr const char* kBlockMark = "###TuCeng";
// The block lines c and c1 are read with this comment mark, so that the
// block's own "###" line is not taken for a comment.
constexpr const char* kBlockComment = ";";

class ExchangeReader {
 public:
  explicit ExchangeReader(FILE* fp) : m_fp(fp) {}

  // Next line with the default comment mark; false at the end of the file.
  bool Line(const char* mark = kCommentMark) {
    ++m_line;
    return fgets_skip_comment(m_buf, sizeof m_buf, m_fp, mark) != nullptr;
  }
  // The ignored line before each block, read without skipping comments.
  bool RawLine() {
    ++m_line;
    return fgets_skip_comment(m_raw, sizeof m_raw, m_fp, nullptr) != nullptr;
  }
  const char* Text() const { return m_buf; }
  int LineNo() const { return m_line; }

  // Reads n values of the current line in turn; values missing at the end keep
  // what the targets held.
  void Values(float* out, int n) {
    sscanf_next_begin();
    for (int i = 0; i < n; ++i) {
      float v = 0;
      if (!sscanf_next(m_buf, "%f", &v)) break;
      out[i] = v;
    }
  }

 private:
  FILE* m_fp;
  int m_line = 0;
  char m_buf[kLineSize + 2] = {};
  char m_raw[kSkippedLineSize + 2] = {};
};

bool Fail(CString* why, const char* text, int line) {
  if (why) why->Format("%s (第%d行)", text, line);
  return false;
}

// One "###TuCeng" block (lines c ... c17) into a fresh record.
bool ReadBlock(ExchangeReader& in, SurveyLayerRec& rec, CString* why) {
  // Curve points that the line does not give count as missing test points.
  for (float& v : rec.modulus) v = -1.0f;
  for (float& v : rec.voidRatio) v = -1.0f;

  if (!in.Line(kBlockComment)) return Fail(why, "岩土接口文件不完整", in.LineNo());
  if (!strstr(in.Text(), kBlockMark)) return Fail(why, "岩土接口文件缺少###TuCeng标志", in.LineNo());
  int skip = 0;
  if (!in.Line(kBlockComment)) return Fail(why, "岩土接口文件不完整", in.LineNo());  // c1
  vsscanf(in.Text(), "%d,%d,%d,%d,%d,%d,%f", &skip, &skip, &skip, &skip, &skip, &skip, &rec.depth);
  if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());  // c2
  vsscanf(in.Text(), "%f,%f,%f", &rec.thickness, &rec.gamma, &rec.gammaSat);
  for (int c = 3; c <= 4; ++c)
    if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
  if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());  // c5
  in.Values(rec.modulus, 15);
  for (int c = 6; c <= 8; ++c)
    if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
  for (int c = 0; c < 5; ++c) {  // c9 ... c13
    if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
    float* g = rec.g + 4 * c;
    vsscanf(in.Text(), "%f,%f,%f,%f", &g[0], &g[1], &g[2], &g[3]);
  }
  if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());  // c14
  float unused = 0;
  vsscanf(in.Text(), "%f,%f,%f,%f,%f", &rec.ch, &unused, &unused, &rec.csi, &rec.pci);
  if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());  // c15
  in.Values(rec.voidRatio, kSurveyPressureCount);
  for (int c = 16; c <= 17; ++c)
    if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
  return true;
}

}  // namespace

int ReadSurveyExchange(FILE* fp, SurveyData& data, CString* why) {
  data = SurveyData();
  if (!fp) return 0;
  ExchangeReader in(fp);
  if (!in.Line()) return Fail(why, "岩土接口文件为空", in.LineNo());
  char label[kLineSize + 2] = "";
  vsscanf(in.Text(), "%d,%s", &data.borehole, label);
  // The label ends at the first comma, so it can be stored between the
  // commas of a sample line; only a line end may still cling to it.
  label[strcspn(label, "\r\n")] = '\0';
  data.label = label;
  if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
  int n = -1;
  if (vsscanf(in.Text(), "%d", &n) != 1 || n < 1) return Fail(why, "岩土接口文件土层数不正确", in.LineNo());
  if (n > kSurveyMaxLayers) n = kSurveyMaxLayers;  // the rest of the file is ignored
  data.layers.resize(n);
  for (SurveyLayer& layer : data.layers) {
    if (!in.Line()) return Fail(why, "岩土接口文件不完整", in.LineNo());
    int m = -1;
    if (vsscanf(in.Text(), "%d", &m) != 1 || m < 1 || m > kSurveyMaxSamples)
      return Fail(why, "岩土接口文件取样数不正确", in.LineNo());
    layer.samples.resize(m);
    for (SurveyLayerRec& rec : layer.samples) {
      if (!in.RawLine()) return Fail(why, "岩土接口文件不完整", in.LineNo());
      if (!ReadBlock(in, rec, why)) return 0;
    }
  }
  return 1;
}
