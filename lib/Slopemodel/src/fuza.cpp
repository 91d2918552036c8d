// Complex-layer slope data: defaults, its file, the editor's export, the
// seepage soil section, the mirror and the soil echo.
#include <algorithm>
#include <cstdio>
#include <string>

#include "drawkit3d/chang.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalFuZa.h"
#include "slopemodel/slope_file.h"

using slipcal::kLineSize;
using slipcal::NextLine;

namespace {

const char* const kTags[] = {"Slipcal_FZ_V562", "Slipcal_FZ_V10", "Slipcal_FZ_TX_V10"};

// The editor's export opens with its identifier lines, which are comment
// lines; whatever they say, a file that opens otherwise is not a model of the
// editor, however its numbers happen to read.
bool IsModelerExport(FILE* fp) {
  std::string head;
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') head.push_back(static_cast<char>(c));
  if (head.compare(0, 3, "\xEF\xBB\xBF") == 0) head.erase(0, 3);
  return head.compare(0, 2, "##") == 0;
}

// Reads a count line; a negative count means none. The editor refuses to
// export more than the slope's tables hold, so a larger count is a damaged or
// foreign file: cutting it down would hand back a slope the engineer never drew.
int ReadCount(FILE* fp, int& count, int max) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line) || vsscanf(line, "%d", &count) != 1 || count > max) return 0;
  count = std::max(count, 0);
  return 1;
}

}  // namespace

CSlipcalData_FuZa::CSlipcalData_FuZa() {
  m_nDataKind = 2;
  const float nodes[7][2] = {{-6, -5}, {9, -6}, {8, 2}, {20, -6}, {15, 3}, {25, 5}, {-8, 0}};
  for (int i = 0; i < 7; ++i) {
    m_JieDian[i].m_fX = nodes[i][0];
    m_JieDian[i].m_fY = nodes[i][1];
  }
  const std::vector<std::vector<int>> regions = {{0, 7, 1, 2, 3}, {2, 4, 5, 3}, {0, 3, -1}, {3, 5, -2, -1}, {5, 4, 6, -2}};
  for (size_t i = 0; i < regions.size(); ++i) {
    m_TuCeng[i].m_nDingDianShu = static_cast<int>(regions[i].size());
    std::copy(regions[i].begin(), regions[i].end(), m_TuCeng[i].m_nDingDian);
  }
}

int CSlipcalData_FuZa::LoadData(char* path) {
  return slipcal::LoadSlopeFile(*this, path, kTags, 3, &CheckTag, &ReportDamaged);
}

int CSlipcalData_FuZa::SaveData(char* path) { return slipcal::SaveSlopeFile(*this, path, kTag); }

int CSlipcalData_FuZa::SaveOwnBlock(FILE* fp) {
  m_nJieDianShu = std::clamp(m_nJieDianShu, 0, kMaxJieDian);
  m_nTuCengShu = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  fprintf(fp, "%d,%d,%f,%d\n", m_nJieDianShu, m_nTuCengShu, m_fTuTiaoWuCha, m_bPoMianXiFu);
  for (int i = 0; i < m_nJieDianShu; ++i) m_JieDian[i].SaveData(fp);
  for (int i = 0; i < m_nTuCengShu; ++i) m_TuCeng[i].SaveData(fp);
  return 1;
}

int CSlipcalData_FuZa::LoadOwnBlock(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%d,%f,%d", &m_nJieDianShu, &m_nTuCengShu, &m_fTuTiaoWuCha, &m_bPoMianXiFu);
  const int nodesStored = m_nJieDianShu, regionsStored = m_nTuCengShu;
  m_nJieDianShu = std::clamp(m_nJieDianShu, 0, kMaxJieDian);
  m_nTuCengShu = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  for (int i = 0; i < m_nTuCengShu; ++i) m_TuCeng[i].m_fNianJieQiangDu = m_JinDai[0].m_fNianJieQiangDu;
  CFZJieDian node;
  for (int i = 0; i < nodesStored; ++i)
    if (!(i < kMaxJieDian ? m_JieDian[i] : node).LoadData(fp)) return 0;
  CFZTuCeng* region = new CFZTuCeng;
  int ok = 1;
  for (int i = 0; ok && i < regionsStored; ++i) ok = (i < kMaxTuCeng ? m_TuCeng[i] : *region).LoadData(fp, 0);
  delete region;
  return ok;
}

int CSlipcalData_FuZa::ReadModelerFile(const char* path) {
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 0;
  --JS_OpenFileNum;
  auto read = std::make_unique<CSlipcalData_FuZa>(*this);
  auto body = [&]() -> int {
    char line[kLineSize + 2];
    if (!IsModelerExport(fp)) return 0;
    if (!ReadCount(fp, read->m_nPoXianShu, kMaxSegments)) return 0;
    for (int i = 0; i < read->m_nPoXianShu; ++i)
      if (!read->m_PoXian[i].LoadData(fp)) return 0;
    if (!ReadCount(fp, read->m_nJieDianShu, kMaxJieDian)) return 0;
    for (int i = 0; i < read->m_nJieDianShu; ++i) {
      if (!NextLine(fp, line)) return 0;
      CFZJieDian& n = read->m_JieDian[i];
      if (vsscanf(line, "%f,%f,%d", &n.m_fX, &n.m_fY, &n.m_nBianHao) != 3) return 0;
    }
    if (!ReadCount(fp, read->m_nTuCengShu, kMaxTuCeng)) return 0;
    for (int i = 0; i < read->m_nTuCengShu; ++i)
      if (!read->m_TuCeng[i].LoadData(fp, 0)) return 0;
    int water = 0;
    if (!NextLine(fp, line) || vsscanf(line, "%d", &water) != 1) return 0;
    if (water > kMaxSegments) return 0;
    if (water > 0) {
      if (!NextLine(fp, line) || vsscanf(line, "%f,%f", &read->m_fShuiXianX0, &read->m_fShuiXianY0) != 2) return 0;
      for (int i = 0; i < water; ++i)
        if (!read->m_ShuiXian[i].LoadData(fp)) return 0;
      read->m_nShuiXianShu = water;
      read->m_bKaoLvShui = 1;
      read->m_fPoWaiShuiWei = read->m_fShuiXianY0;
    } else {
      // The editor's "no water line" is kept as its count; the start point,
      // the segments and the water options stay as the slope had them, and
      // every reader of the count bounds it before it indexes a segment.
      read->m_nShuiXianShu = water;
    }
    if (!NextLine(fp, line)) return 0;
    float kind = static_cast<float>(read->m_nJinDaiLeiXing), along = static_cast<float>(read->m_bJinDaiFangXiang);
    int strips = 0;
    if (vsscanf(line, "%d,%f,%f", &strips, &kind, &along) != 3) return 0;
    // The editor stores the two switches as reals; they are whole numbers.
    read->m_nJinDaiLeiXing = std::clamp(static_cast<int>(kind + 0.5f), 0, 2);
    read->m_bJinDaiFangXiang = along >= 0.5f ? 1 : 0;
    if (strips > kMaxJinDai) return 0;
    read->m_nJinDaiShu = std::max(strips, 0);
    for (int i = 0; i < read->m_nJinDaiShu; ++i)
      if (!read->m_JinDai[i].LoadData(fp)) return 0;
    return 1;
  };
  const int ok = body();
  fclose(fp);
  if (!ok) {
    ReportDamaged();
    return 0;
  }
  *this = *read;
  return 1;
}

int CSlipcalData_FuZa::LoadTuCengJieKou(FILE* fp) {
  char line[kLineSize + 2];
  auto read = std::make_unique<CSlipcalData_FuZa>(*this);
  if (!fgets(line, sizeof line, fp)) return 0;
  int nodes = 0;
  vsscanf(line, "%d", &nodes);
  const int storedNodes = nodes;
  read->m_nJieDianShu = std::clamp(nodes, 0, kMaxJieDian);
  for (int i = 0; i < storedNodes; ++i) {
    if (!fgets(line, sizeof line, fp)) return 0;
    if (i < kMaxJieDian) {
      CFZJieDian& n = read->m_JieDian[i];
      vsscanf(line, "%d,%f,%f", &n.m_nBianHao, &n.m_fX, &n.m_fY);
    }
  }
  if (!fgets(line, sizeof line, fp)) return 0;
  int regions = 0;
  vsscanf(line, "%d", &regions);
  const int storedRegions = regions;
  read->m_nTuCengShu = std::clamp(regions, 0, kMaxTuCeng);
  CFZTuCeng* scratch = new CFZTuCeng;
  int ok = 1;
  for (int i = 0; ok && i < storedRegions; ++i) ok = (i < kMaxTuCeng ? read->m_TuCeng[i] : *scratch).LoadData(fp, 1);
  delete scratch;
  if (!ok) return 0;
  *this = *read;
  return 1;
}

int CSlipcalData_FuZa::Assign(CSlipcalData_FuZa* target) const {
  const CString path = target->GetFileName();
  *target = *this;
  target->m_strFileName = path;
  // The mirror is another state: it may not answer from the source's resolved points.
  target->m_nPointCacheStamp = 0;
  // Its strips run through the mirrored regions: their pieces are cut afresh.
  target->m_nJinDaiDuanShu = -1;
  // The source's region tree and outlines stand where the source has its regions.
  target->DropPreparedRegions();
  float X = 0.0f, Y = 0.0f;
  for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) {
    X += m_PoXian[i].m_fDx;
    Y += m_PoXian[i].m_fDy;
  }
  MirrorSlope(target, X, Y);
  target->m_fPoWaiShuiWei -= Y;
  for (int i = 0; i < std::clamp(m_nJieDianShu, 0, kMaxJieDian); ++i) {
    target->m_JieDian[i].m_fX = X - m_JieDian[i].m_fX;
    target->m_JieDian[i].m_fY = m_JieDian[i].m_fY - Y;
  }
  const int nSlope = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  for (int i = 0; i < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++i) {
    const CFZTuCeng& src = m_TuCeng[i];
    CFZTuCeng& dst = target->m_TuCeng[i];
    const int n = src.DingDianShu();
    for (int k = 0; k < n; ++k) {
      const int v = src.m_nDingDian[n - 1 - k];
      // The origin becomes the end of the slope line and back.
      dst.m_nDingDian[k] = v > 0 ? v : -(nSlope + v);
    }
  }
  if (target->NeedPorePressureField() && target->m_bShenTouKongXiShuiYa == 1) MirrorPorePressureField(path, X, Y);
  return 1;
}

int CSlipcalData_FuZa::MirrorPorePressureField(const CString& targetPath, float X, float Y) const {
  // A target with no file of its own has no place for a companion field.
  if (targetPath.IsEmpty()) return 0;
  const CString from = PorePressureFieldPath();
  // A slope without its field (or with one that does not read) is mirrored
  // without one, and nothing is said: the mirror is of the slope.
  FILE* fp = from.IsEmpty() ? nullptr : std::fopen(from, "rt");
  if (!fp) return 0;
  CChang field;
  const int read = field.LoadData(fp);
  std::fclose(fp);
  if (!read) return 0;
  for (CChangNode& n : field.m_aNode) n.x = X - n.x, n.y = n.y - Y;
  // Mirroring reverses the sense of rotation; swapping two corners restores it.
  for (CChangTri& t : field.m_aTri) std::swap(t.n[0], t.n[1]);
  FILE* out = std::fopen(targetPath + ".SLC", "wt");
  if (!out) return 0;
  const int written = field.SaveData(out);
  return std::fclose(out) == 0 && written ? 1 : 0;
}

int CSlipcalData_FuZa::SetFileName(CString name) {
  m_strName = name;
  m_strBaseName = name;
  ClearResults();
  AddResult("计算简图", name + "_WD_FZ_JT.DXF", name + "_WD_FZ.RTF");
  AddResult("计算结果图", name + "_WD_FZ_AQXS.DXF", name + "_WD_FZ.RTF");
  return 1;
}

int CSlipcalData_FuZa::ApplyQiangDuLeiXing() {
  for (int i = 0; i < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++i) m_TuCeng[i].m_nQiangDuLeiXing = m_nQiangDuLeiXing;
  return 1;
}

int CSlipcalData_FuZa::SetZuHeQiangDu(int on) {
  if (!UseZuHeQiangDu()) return 1;
  for (int i = 0; i < std::clamp(m_nTuCengShu, 0, kMaxTuCeng); ++i) m_TuCeng[i].m_nZuHeQiangDu = on;
  for (int i = 0; i < std::clamp(m_nHuaMianXianShu, 0, kMaxSegments); ++i) m_HuaMianXian[i].m_bZuHeQiangDu = on;
  return 1;
}

int CSlipcalData_FuZa::Out_TuCeng(FILE* fp) {
  const int nSlope = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  fprintf(fp, "    坡面节点数 %d\n", nSlope + 1);
  fputs("        编号        X(m)      Y(m)\n", fp);
  for (int k = 0; k <= nSlope; ++k) {
    float x, y;
    GetPoXianPoint(-k, &x, &y);
    fprintf(fp, "      %5d   %10.3f  %10.3f\n", -k, x, y);
  }
  const int nNodes = std::clamp(m_nJieDianShu, 0, kMaxJieDian);
  fprintf(fp, "    附加节点数 %d\n", nNodes);
  fputs("        编号        X(m)      Y(m)\n", fp);
  for (int i = 0; i < nNodes; ++i) fprintf(fp, "      %5d   %10.3f  %10.3f\n", i + 1, m_JieDian[i].m_fX, m_JieDian[i].m_fY);
  const int n = std::clamp(m_nTuCengShu, 0, kMaxTuCeng);
  fprintf(fp, "    不同土性区域数 %d\n", n);
  SoilEchoColumns cols;
  cols.water = m_bKaoLvShui;
  cols.showBond = m_nJinDaiLeiXing != 0;
  cols.showRu = IsBaPoGuiFan() && m_bZongYingLi == 0 && m_nGongQi == 1;
  if (cols.showBond) {
    fputs("     区号    重度     饱和重度    粘结强度  孔隙水压    节点 \n", fp);
    fputs("              (kN/m3)   (kN/m3)    (kpa)     力系数     编号 \n", fp);
  } else {
    fputs("     区号    重度     饱和重度    孔隙水压    节点 \n", fp);
    fputs("              (kN/m3)   (kN/m3)     力系数     编号 \n", fp);
  }
  for (int i = 0; i < n; ++i) m_TuCeng[i].OutData(i + 1, fp, 0, cols);
  fputs("     \n", fp);
  const char* vaneHead = "     区号    十字板τ     强度增    十字板τ水  强度增长系  \n";
  int kind = 1;
  if (IsDiFang13OrSL274() && m_nMuBiao == 0) {
    fputs("    区号     粘聚力   内摩擦角   水下粘聚  水下内摩    粘聚力1 内摩擦角1   水下粘聚  水下内摩   \n", fp);
    fputs("              (kPa)   (度)     力(kPa)   擦角(度)     (kPa)   (度)       力1(kPa)  擦角1(度)  \n", fp);
    kind = 2;
  } else if (m_nMuBiao == 2) {
    fputs("     区号    粘聚力   内摩擦角   水下粘聚  水下内摩\n", fp);
    fputs("              (kPa)   (度)       力(kPa)   擦角(度)\n", fp);
  } else {
    fputs("     区号    粘聚力   内摩擦角   水下粘聚  水下内摩   \n", fp);
    fputs("              (kPa)   (度)       力(kPa)   擦角(度)   \n", fp);
  }
  for (int i = 0; i < n; ++i) m_TuCeng[i].OutData(i + 1, fp, kind, cols);
  fputs("     \n", fp);
  fputs(vaneHead, fp);
  fputs(kind == 2 ? "             (kPa)    长系数    下值(kPa)   数水下值   \n"
                  : "              (kPa)   长系数    下值(kPa)   数水下值    \n",
        fp);
  for (int i = 0; i < n; ++i) m_TuCeng[i].OutData(i + 1, fp, 3, cols);
  fputs("     \n", fp);
  return 1;
}
