// The stress contour drawings: the stress file of the last calculation read
// back, triangulated between its grid sections, and drawn as the three fields
// σx, σy and τ side by side with their colour-field data.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dam_data.h"
#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dataline.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"

namespace {

constexpr int kStressLine = 300;
// More than any grid the input check admits; a file beyond them is foreign.
constexpr int kMaxSections = 1000, kMaxPoints = 100000;

// The file closes with its reader.
struct FileCloser {
  FILE* fp = nullptr;
  ~FileCloser() {
    if (fp) close_file(fp);
  }
};

}  // namespace

std::string CDamData::StressResultName(int j, const char* ext) const {
  char suffix[16];
  if (j + 1 < 10)
    std::snprintf(suffix, sizeof suffix, "_0%1d", j + 1);
  else
    std::snprintf(suffix, sizeof suffix, "_%2d", j + 1);
  return std::string(m_strBaseName.GetString()) + suffix + ext;
}

int CDamData::ReadStressFile(std::vector<StressField>& out, std::string& error) const {
  out.clear();
  error.clear();
  FileCloser f;
  f.fp = open_file_no_comment(StressGridFileName().c_str(), "rt");
  if (!f.fp) return error = "应力网格文件不能打开", 0;
  char line[kStressLine];
  auto next = [&]() { return fgets_skip_comment(line, sizeof line, f.fp) != nullptr; };
  int C = 0;
  // The count of combinations names the drawings: it must be that of the
  // combinations selected for the stresses.
  if (!next() || vsscanf(line, "%d", &C) != 1 || C < 1 || C != CountSelectedCombinations(8))
    return error = "应力网格文件的荷载组合数与选定的组合不符", 0;
  for (int j = 0; j < C; ++j) {
    int S = 0;
    float gh = 0, gw = 0;
    char name[kStressLine] = {};
    if (!next() || vsscanf(line, "%d,%f,%f,%s", &S, &gh, &gw, name) != 4 || S < 1 || S > kMaxSections)
      return error = "应力网格文件的截面数不正确", 0;
    StressField field;
    field.name = name;
    for (int h = 0; h < S; ++h) {
      int index = 0, P = 0;
      if (!next() || vsscanf(line, "%d,%d", &index, &P) != 2 || P < 1 || P > kMaxPoints)
        return error = "应力网格文件的截面点数不正确", 0;
      StressField::Section sec;
      for (int p = 0; p < P; ++p) {
        float y, x, sx, sy, t, s1, s2, a;
        if (!next() || vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f", &y, &x, &sx, &sy, &t, &s1, &s2, &a) != 8)
          return error = "应力网格文件的应力数据不完整", 0;
        sec.x.push_back(x);
        sec.y.push_back(y);
        const float vals[5] = {sx, sy, t, s1, s2};
        for (int k = 0; k < 5; ++k) sec.v[k].push_back(vals[k]);
      }
      field.sections.push_back(std::move(sec));
    }
    out.push_back(std::move(field));
  }
  return 1;
}

void CDamData::TriangulateStressField(const StressField& s, CChang& field) {
  field.Clear();
  std::vector<int> first, last;
  for (size_t h = 0; h < s.sections.size(); ++h) {
    const StressField::Section& sec = s.sections[h];
    first.push_back(h == 0 ? 1 : last[h - 1] + 1);
    last.push_back(first[h] + static_cast<int>(sec.x.size()) - 1);
    for (size_t p = 0; p < sec.x.size(); ++p) {
      CChangNode n;
      n.x = sec.x[p];
      n.y = sec.y[p];
      for (int k = 0; k < 5; ++k) n.v[k] = sec.v[k][p];
      n.value = n.v[0];
      field.m_aNode.push_back(n);
    }
  }
  auto X = [&](int n) { return field.m_aNode[static_cast<size_t>(n - 1)].x; };
  auto tri = [&](int p, int q, int r) {
    CChangTri t;
    t.n[0] = p;
    t.n[1] = q;
    t.n[2] = r;
    field.m_aTri.push_back(t);
  };
  for (size_t h = 1; h < s.sections.size(); ++h) {
    const int a = first[h - 1], b = last[h - 1], c = first[h], e = last[h];
    int pos = 0;
    // The lower section's points upstream of the upper section's first
    // point fan out from it; the fan ends at the lower section's last point.
    while (c + pos < e && !FloatEqualRel(X(a), X(c + pos), 4) && !(X(c + pos) <= X(a) && X(a) <= X(c + pos + 1))) {
      tri(c + pos + 1, a, c + pos);
      ++pos;
    }
    for (int f = a; f < b; ++f) {
      if (c + pos < e) {
        tri(c + pos + 1, f, c + pos);
        tri(f + 1, f, c + pos + 1);
        ++pos;
      } else {
        tri(f + 1, f, c + pos);  // the lower section has run out of points
      }
    }
    while (c + pos < e) {
      tri(c + pos + 1, b, c + pos);
      ++pos;
    }
  }
}

void CDamData::DrawStressMesh(CChang* field, CBase_SGT* canvas, float scale) {
  if (!field || !canvas) return;
  for (const CChangTri& t : field->m_aTri) {
    const CChangNode& A = field->m_aNode[static_cast<size_t>(t.n[0] - 1)];
    const CChangNode& B = field->m_aNode[static_cast<size_t>(t.n[1] - 1)];
    const CChangNode& C = field->m_aNode[static_cast<size_t>(t.n[2] - 1)];
    canvas->Draw_Line(A.x * scale, A.y * scale, B.x * scale, B.y * scale, 1);
    canvas->Draw_Line(A.x * scale, A.y * scale, C.x * scale, C.y * scale, 1);
    canvas->Draw_Line(C.x * scale, C.y * scale, B.x * scale, B.y * scale, 1);
  }
}

void CDamData::DrawStressValues(CChang* field, CBase_SGT* canvas, float scale, float height) {
  if (!field || !canvas) return;
  // Every node's shown value (kPa) at the node itself, in node order.
  char text[32];
  for (const CChangNode& n : field->m_aNode) {
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(n.value));
    canvas->Draw_Text(n.x * scale, n.y * scale, scale * height, 0, text);
  }
}

void CDamData::DrawStressContours() {
  if (CountSelectedCombinations(8) < 1) return;
  std::vector<StressField> fields;
  std::string error;
  if (!ReadStressFile(fields, error)) return;
  CalcLayerGeometry();
  int layer = 0;
  float xu = 0, yu = 0, xd = 0, yd = 0;
  GetSectionEnds(m_fDamHeight, layer, xu, yu, xd, yd);
  const float Bw = std::fabs(xd - xu), H = m_fDamHeight, yb = m_fCrestElev - H;
  const float scale = 1000;
  for (size_t j = 0; j < fields.size(); ++j) {
    CChang field;
    TriangulateStressField(fields[j], field);
    const size_t N = field.m_aNode.size(), T = field.m_aTri.size();
    // σy above, τ beside σx: the same mesh shifted, its shown value replaced.
    for (int k = 1; k <= 2; ++k) {
      for (size_t i = 0; i < N; ++i) {
        CChangNode n = field.m_aNode[i];
        n.x += 1.2f * Bw;
        if (k == 1) n.y += 1.2f * H;
        n.v[0] = n.v[k];  // the field data holds the shown value in slot 0
        n.value = n.v[0];
        field.m_aNode.push_back(n);
      }
      for (size_t i = 0; i < T; ++i) {
        CChangTri t = field.m_aTri[i];
        for (int& v : t.n) v += k * static_cast<int>(N);
        field.m_aTri.push_back(t);
      }
    }
    CBase_SGT canvas;
    canvas.New_MemDxf();
    canvas.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
    canvas.Write_Tables();
    canvas.Push_ENV();
    canvas.SetCurColor("7");
    canvas.SetCurStyle("HZ");
    const struct {
      const char* text;
      float xt, yt;
    } titles[3] = {{"正应力x", xu + 0.6f * Bw, yb - 0.15f * H},
                   {"正应力y", xu + 1.8f * Bw, yb + 1.2f * H - 0.15f * H},
                   {"剪应力x", xu + 1.8f * Bw, yb - 0.15f * H}};
    for (const auto& t : titles)
      canvas.Draw_Text((t.xt - 0.2f * Bw) * scale, t.yt * scale, 0.05f * H * scale, 0, t.text);
    canvas.Pop_ENV();
    if (m_bDrawGrid) {
      canvas.Push_ENV();
      canvas.SetCurColor("7");
      DrawStressMesh(&field, &canvas, scale);
      canvas.Pop_ENV();
    }
    if (m_bLabelStress) {
      canvas.Push_ENV();
      canvas.SetCurColor("7");
      DrawStressValues(&field, &canvas, scale, std::min(0.2f * m_fGridHeight, 2.0f));
      canvas.Pop_ENV();
    }
    if (m_bDrawContours) field.Trace(m_fContourStep, &canvas, scale);
    const std::string work = G_strWorkPath.GetString();
    // A drawing that could not be written keeps its old field data beside it.
    if (!canvas.Write_MemDxf_To_File((work + StressResultName(static_cast<int>(j), ".DXF")).c_str())) continue;
    FILE* fp = open_file((work + StressResultName(static_cast<int>(j), ".CST")).c_str(), "wt");
    if (!fp) continue;
    field.SaveData(fp);
    close_file(fp);
  }
}
