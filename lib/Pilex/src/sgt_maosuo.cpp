// Anchor-cable drawing data: the block of the construction-drawing data, the
// spacing texts and the derivation from the model's anchor block.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign.h"
#include "pilex/sgt_maosuo.h"
#include "sgt_io.h"

namespace {
// Far above the layers the block's own derivation writes out entry by entry (eleven million
// for a near-vertical anchor), and below what a process can hold.
constexpr int kMostSpacingValues = 100000000;
}  // namespace

using pilex::SgtLine;
using pilex::SgtPositive;

int CZM_SGT_MaoSuo::Form_JianjuArray(CArray<int, int>& out, CString text) {
  out.RemoveAll();
  // Walked by position, not by cutting the rest off each time: a steep anchor's layer text holds
  // millions of entries, and copying what is left after each would never end.
  const std::string all = text.GetString();
  for (size_t from = 0; from < all.size();) {
    const size_t comma = all.find(',', from);
    const std::string part = all.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    from = comma == std::string::npos ? all.size() : comma + 1;
    const size_t at = part.find('@');
    const std::string count = at == std::string::npos ? std::string() : part.substr(0, at);
    const std::string value = at == std::string::npos ? part : part.substr(at + 1);
    if (value.empty()) break;
    const int n = count.empty() ? 1 : std::atoi(count.c_str());
    const int v = std::atoi(value.c_str());
    // A repeat is laid out in full, as if written entry by entry; only a text that would
    // hold more values than memory can (a slip such as "2000000000@1") stops where it is.
    for (int i = 0; i < n && out.GetSize() < kMostSpacingValues; ++i) out.Add(v);
  }
  return 1;
}

std::vector<int> pilex::SgtCableText::Values(const CString& text) {
  CArray<int, int> a;
  CZM_SGT_MaoSuo::Form_JianjuArray(a, text);
  return std::vector<int>(a.GetData(), a.GetData() + a.GetSize());
}

namespace {

bool PositiveSpacings(const CString& text) {
  const std::vector<int> v = pilex::SgtCableText::Values(text);
  return !v.empty() && *std::min_element(v.begin(), v.end()) > 0;
}

// Mesh spacings of one direction: k bars over the width W with a wide gap
// left for the cable hole of diameter d.
CString MeshSpacings(int k, int W, float d) {
  CString s;
  if (k <= 2) {
    s.Format("%d", W - 20);
    return s;
  }
  const int g = (W - 20 - static_cast<int>(1.5f * d)) / (k - 2);
  const int p = static_cast<int>(g / 10.0 + 0.5) * 10;
  CString part;
  for (int i = 0; i < (k - 1) / 2; ++i) part.Format("%d,", p), s += part;
  part.Format("%d", W - 20 - (k - 2) * p);
  s += part;
  for (int i = (k + 1) / 2; i <= k - 2; ++i) part.Format(",%d", p), s += part;
  return s;
}

// The third line holds two numbers, the layer and the two mesh texts and the
// grade, all between commas. The two mesh texts are laid out to the mesh
// widths less 20 mm, so each is the run of entries, from the end backward,
// whose sum comes closest to its width; the layer text is what is left. A
// text with an empty entry could not have been written whole and is emptied
// so that the check refuses the block naming it.
void SplitThirdLine(const std::string& line, CZM_SGT_MaoSuo& t) {
  vsscanf(line.c_str(), "%f,%f", &t.m_fFengBiHou, &t.m_fFuYuChang);
  std::vector<std::string> tok;
  for (size_t from = 0;;) {
    const size_t comma = line.find(',', from);
    tok.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  if (tok.size() < 6) return;  // not the three texts and the grade: they are kept
  t.m_nGangJinDengJi = std::atoi(tok.back().c_str());
  const size_t first = 2, last = tok.size() - 1;  // the texts are tok[first, last)
  auto join = [&](size_t a, size_t b) {
    std::string s;
    for (size_t i = a; i < b; ++i) s += (i > a ? "," : "") + tok[i];
    return s;
  };
  // Running sums of the entries' values, so that any run's sum is one subtraction.
  std::vector<long> run(tok.size() + 1, 0);
  for (size_t k = 0; k < tok.size(); ++k) {
    std::vector<int> v;
    if (k >= first && k < last) v = pilex::SgtCableText::Values(tok[k].c_str());
    long s = 0;
    for (int e : v) s += e;
    run[k + 1] = run[k] + s;
  }
  auto sum = [&](size_t a, size_t b) { return run[b] - run[a]; };
  // The start in [lo, hi) of the run tok[start, hi) nearest the target; the shorter run on a tie.
  auto closest = [&](size_t lo, size_t hi, long target) {
    size_t best = hi - 1;
    for (size_t j = hi - 1; j >= lo; --j)
      if (std::labs(sum(j, hi) - target) < std::labs(sum(best, hi) - target)) best = j;
    return best;
  };
  const size_t j = closest(first + 2, last, t.m_nWangKuanL2 - 20L);
  const size_t i = closest(first + 1, j, t.m_nWangKuanL1 - 20L);
  auto whole = [](const std::string& s) {
    return s.empty() || s.front() == ',' || s.back() == ',' || s.find(",,") != std::string::npos ? std::string() : s;
  };
  t.m_strCengJu = whole(join(first, i)).c_str();
  t.m_strJianjuL1 = whole(join(i, j)).c_str();
  t.m_strJianjuL2 = whole(join(j, last)).c_str();
}

int RoundUp01(float x) { return static_cast<int>(x + 0.1f); }

}  // namespace

int CZM_SGT_MaoSuo::CheckData() const {
  const char* bad = nullptr;
  if (!SgtPositive(m_fBiLi) || !SgtPositive(m_fXiangTuBiLi) || !SgtPositive(m_fZhiJiaBiLi))
    bad = "锚索施工图的绘图比例";
  else if (!PositiveSpacings(m_strCengJu))
    bad = "锚墩网片钢筋层距";
  else if (!PositiveSpacings(m_strJianjuL1))
    bad = "锚墩网片钢筋L1向间距";
  else if (!PositiveSpacings(m_strJianjuL2))
    bad = "锚墩网片钢筋L2向间距";
  if (!bad) return 1;
  tell_error1(201, "%s必须大于0 !", bad);
  return 0;
}

int CZM_SGT_MaoSuo::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f\n", m_fH1, m_fQingJiao, m_fJiaoA, m_fJiaoB, m_fAlpha1, m_fAlpha2);
  std::fprintf(fp, "%f,%f,%f,%d,%f,%f\n", m_fDianBanHou, m_fMaoTouKuan, m_fMaoTouHou, m_nFengBiDengJi,
               m_fFengBiDingKuan, m_fFengBiDiKuan);
  fprintf_stored(fp, "%f,%f,%s,%s,%s,%d\n", m_fFengBiHou, m_fFuYuChang, m_strCengJu.GetString(),
                 m_strJianjuL1.GetString(), m_strJianjuL2.GetString(), m_nGangJinDengJi);
  std::fprintf(fp, "%d,%d,%d,%d,%d,%d\n", m_nZhiJingL1, m_nZhiJingL2, m_nWangKuanL1, m_nWangKuanL2, m_nJiaLiJinChang,
               m_nJiaLiJinZhiJing);
  std::fprintf(fp, "%f,%f,%f\n", m_fBiLi, m_fXiangTuBiLi, m_fZhiJiaBiLi);
  return 1;
}

int CZM_SGT_MaoSuo::LoadData(FILE* fp) {
  if (!fp) return 0;
  CZM_SGT_MaoSuo t = *this;
  char buf[pilex::kSgtLine];
  if (SgtLine(fp, buf))
    vsscanf(buf, "%f,%f,%f,%f,%f,%f", &t.m_fH1, &t.m_fQingJiao, &t.m_fJiaoA, &t.m_fJiaoB, &t.m_fAlpha1, &t.m_fAlpha2);
  if (SgtLine(fp, buf))
    vsscanf(buf, "%f,%f,%f,%d,%f,%f", &t.m_fDianBanHou, &t.m_fMaoTouKuan, &t.m_fMaoTouHou, &t.m_nFengBiDengJi,
            &t.m_fFengBiDingKuan, &t.m_fFengBiDiKuan);
  CString third;
  const bool hasThird = pilex::SgtTextLine(fp, third);
  if (SgtLine(fp, buf))
    vsscanf(buf, "%d,%d,%d,%d,%d,%d", &t.m_nZhiJingL1, &t.m_nZhiJingL2, &t.m_nWangKuanL1, &t.m_nWangKuanL2,
            &t.m_nJiaLiJinChang, &t.m_nJiaLiJinZhiJing);
  if (SgtLine(fp, buf)) vsscanf(buf, "%f,%f,%f", &t.m_fBiLi, &t.m_fXiangTuBiLi, &t.m_fZhiJiaBiLi);
  // The widths of the line after it tell where the three texts part.
  if (hasThird) SplitThirdLine(third.GetString(), t);
  if (!t.CheckData()) return 1;
  *this = t;
  return 1;
}

int CZM_SGT_MaoSuo::IniData_FromZT() {
  if (!m_pModel) return 0;
  const CZM_MaoDun& md = m_pModel->m_MaoDun;
  m_nGangJinDengJi = md.m_nGangJinDj;
  m_nZhiJingL1 = RoundUp01(static_cast<float>(md.m_nD1));
  m_nZhiJingL2 = RoundUp01(static_cast<float>(md.m_nD2));
  m_nWangKuanL1 = RoundUp01(md.m_fA - 2 * md.m_fBianJu1);
  m_nWangKuanL2 = RoundUp01(md.m_fB - 2 * md.m_fBianJu2);
  if (m_pModel->m_nMaoGanNum <= 0) return 1;
  m_fQingJiao = m_pModel->m_MaoGan[0].m_fJiaoDu;

  int n = 1;
  const double cosT = std::cos(m_fQingJiao * 3.1415927 / 180.0);
  const double s = md.m_fS;
  // With π rounded up a 90° anchor has a cosine just below zero, so the depth
  // comes out negative and the block gets its one layer.
  const double c = m_fH1 / cosT;
  if (s > 0 && c > 50) {
    const double count = std::trunc(1 + (c - 100) / s);
    // Past an int the count, the layer text's length or the erection bar's
    // length (whole millimetres) cannot be held: such a layout is refused and
    // the layers of the block stay as they were.
    char entry[64];
    const int entryChars = 1 + std::snprintf(entry, sizeof entry, "%.f", s);
    const double step = std::max(1.0, std::round(s)), most = std::numeric_limits<int>::max();
    if (!(count <= std::min({most, (most - 2) / entryChars, (most - 20) / step}))) {
      tell_error1(201, "锚墩网片层距%g与锚索倾角%g度给出的网片层数超出范围，网片层距未改 !", s, m_fQingJiao);
      m_strJianjuL1 = MeshSpacings(md.m_nN1, m_nWangKuanL1, md.m_fd);
      m_strJianjuL2 = MeshSpacings(md.m_nN2, m_nWangKuanL2, md.m_fd);
      return 1;
    }
    n = static_cast<int>(count);
  }
  CString text = "50", part;
  for (int i = 1; i < n; ++i) part.Format(",%.f", s), text += part;
  m_strCengJu = text;
  CArray<int, int> layers;
  Form_JianjuArray(layers, m_strCengJu);
  int sum = 0;
  for (int i = 1; i < layers.GetSize(); ++i) sum += layers[i];
  m_nJiaLiJinChang = sum + 20;
  m_strJianjuL1 = MeshSpacings(md.m_nN1, m_nWangKuanL1, md.m_fd);
  m_strJianjuL2 = MeshSpacings(md.m_nN2, m_nWangKuanL2, md.m_fd);
  return 1;
}
