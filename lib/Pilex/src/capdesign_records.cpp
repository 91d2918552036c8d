// Records of the pile-anchor model and their blocks of the item file.
#include <algorithm>
#include <cmath>

#include "capdesign_io.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "pilex/capdesign_records.h"
#include "pilex/maogan.h"

using pilex::kZmLine;
using pilex::ZmLine;

namespace pilex {

// Reads and writes the records of a pile-anchor model as comma-separated text lines, and works out
// a few section figures from them. The loaders take lines through ZmLine, which fails on a null
// file or when no further line can be read, and needs a buffer of kZmLine characters. They parse
// straight into the members, so a failed load can leave a record partly overwritten. Lines carry
// no field names, so each save and load pair must keep the same line and field order. Larger
// records write a layout number that tells the loader which optional lines follow, and counted
// lists go through ReadZmBlocks.
bool ZmLine(FILE* fp, char* buf) { return fp && fgets_skip_comment(buf, kZmLine, fp) != nullptr; }

// This is a warning and stops nothing: ReadZmBlocks calls it once per overlong list and then
// carries on reading.
void ReportZmSurplus(const char* what, int inFile, int capacity) {
  tell_error1(101, "数据文件中%s数(%d)超过上限 %d，多余的数据未读入 !", what, inFile, capacity);
}

// Returns the number of records kept, or -1 as soon as one block cannot be read; a zero or
// negative count reads nothing and gives 0. With inFile 7 and capacity 5, blocks 0 to 4 fill
// items, blocks 5 and 6 go into a throwaway record, and the result is 5. The caller's array must
// hold capacity records.
template <class T>
int ReadZmBlocks(FILE* fp, int inFile, T* items, int capacity, const char* what) {
  if (inFile <= 0) return 0;
  if (inFile > capacity) ReportZmSurplus(what, inFile, capacity);
  for (int i = 0; i < inFile; ++i) {
    T surplus;
    // Surplus blocks are still parsed, because the length of a block is known to its own LoadData.
    // Skipping them would leave the next reader in the middle of this list.
    if (!(i < capacity ? items[i] : surplus).LoadData(fp)) return -1;
  }
  return std::min(inFile, capacity);
}

// The template body sits in this source file, so other source files can link to it just for the
// types instantiated here. A new record type needs its own line, a default constructor and a
// LoadData that returns 0 on failure.
template int ReadZmBlocks<CFuJiaLi_JieGou>(FILE*, int, CFuJiaLi_JieGou*, int, const char*);
template int ReadZmBlocks<CZM_BanShuJu>(FILE*, int, CZM_BanShuJu*, int, const char*);
template int ReadZmBlocks<CZM_TuCengLayer>(FILE*, int, CZM_TuCengLayer*, int, const char*);
template int ReadZmBlocks<CZM_GongKuang>(FILE*, int, CZM_GongKuang*, int, const char*);
template int ReadZmBlocks<CZM_FFX_TuCeng>(FILE*, int, CZM_FFX_TuCeng*, int, const char*);
template int ReadZmBlocks<CHuaMianXianDuan>(FILE*, int, CHuaMianXianDuan*, int, const char*);
template int ReadZmBlocks<CJP_MaoGanItem>(FILE*, int, CJP_MaoGanItem*, int, const char*);

}  // namespace pilex

// ---------------------------------------------------------------- small records

int CFuJiaLi_JieGou::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // LoadData has no read for this heading. It relies on fgets_skip_comment passing over it, so the
  // ## prefix must stay.
  std::fprintf(fp, "##结构附加力荷载\n");
  std::fprintf(fp, "%d,%d,%f,%f\n", m_nLeiXing, m_nXingShi, m_fX, m_fY);
  std::fprintf(fp, "%f,%f,%f\n", m_fP, m_fJiaoDu, m_fM);
  return 1;
}

int CFuJiaLi_JieGou::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%f,%f", &m_nLeiXing, &m_nXingShi, &m_fX, &m_fY);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f", &m_fP, &m_fJiaoDu, &m_fM);
  return 1;
}

// These two lines are embedded in the blocks of CZM_Ban and CZM_SuoKouHuBi, so a line added here
// shifts what both of them read next.
int CPeiJinCS::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%f,%d,%d\n", m_nHNTDj, m_fBaoHuCeng, m_nZhuJinDj, m_nGuJinDj);
  std::fprintf(fp, "%d\n", m_nBaoLiu);
  return 1;
}

int CPeiJinCS::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%d,%d", &m_nHNTDj, &m_fBaoHuCeng, &m_nZhuJinDj, &m_nGuJinDj);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d", &m_nBaoLiu);
  return 1;
}

// ---------------------------------------------------------------- pile

CZM_Zhuang::CZM_Zhuang() = default;

// Any m_nJieMian other than 1 counts as round and uses m_fD. A rectangular pile with m_fB 2 and
// m_fH 3 gives 6; a round one with m_fD 2 gives about 3.14.
float CZM_Zhuang::Get_DiMianJi() const {
  if (m_nJieMian == 1) return m_fB * m_fH;
  return 3.1415927f * (m_fD * m_fD) / 4;
}

// Unit weight times area times the three lengths together: m_fGama 25, area 6 and lengths 5, 3 and
// 2 give 1500.
float CZM_Zhuang::Get_ZiZhong() const { return m_fGama * Get_DiMianJi() * (m_fL1 + m_fL2 + m_fLe); }

int CZM_Zhuang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // The count in the file must equal the number of load blocks after it, so the line and the loop
  // share this clamped copy. The member itself is not changed.
  const int n = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  // The closing 2 is the layout number. It promises the loader both the m_fXiShu line and the load
  // blocks, so adding another line means raising it here and testing for it in LoadData.
  std::fprintf(fp, "%f,%f,%f,%d,%f,%f,%d\n", m_fL1, m_fL2, m_fLe, m_nJieMian, m_fB, m_fGama, 2);
  std::fprintf(fp, "%f,%f,%f,%d\n", m_fH, m_fD, m_fJianJu, m_nZhiCheng);
  std::fprintf(fp, "%f,%f,%d\n", m_fA1, m_fA, m_nTXing);
  std::fprintf(fp, "%f,%f,%f,%f,%d\n", m_fBaoLiuL, m_fDb, m_fHf, m_fBaoLiu, n);
  std::fprintf(fp, "%d,%d,%d,%d,%f,%f,%f,%f\n", m_nSheJiOption, m_nHNTDj, m_nZhuJinDj, m_nGuJinDj, m_fSheJiL,
               m_fSheJiJiao, m_fSheJiBi, m_fBaoHuCeng);
  std::fprintf(fp, "%f,%d,%d,%d\n", m_fXiShu, m_nBaoLiuInt[0], m_nBaoLiuInt[1], m_nBaoLiuInt[2]);
  for (int i = 0; i < n; ++i) m_FuJiaLi[i].SaveData(fp);
  return 1;
}

int CZM_Zhuang::LoadData(FILE* fp) {
  char buf[kZmLine];
  // Stays 0 when the first line has no seventh number, which selects the shortest form of the
  // block.
  int layout = 0;
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d,%f,%f,%d", &m_fL1, &m_fL2, &m_fLe, &m_nJieMian, &m_fB, &m_fGama, &layout);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d", &m_fH, &m_fD, &m_fJianJu, &m_nZhiCheng);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d", &m_fA1, &m_fA, &m_nTXing);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%d", &m_fBaoLiuL, &m_fDb, &m_fHf, &m_fBaoLiu, &m_nFuJiaLiNum);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%d,%d,%f,%f,%f,%f", &m_nSheJiOption, &m_nHNTDj, &m_nZhuJinDj, &m_nGuJinDj, &m_fSheJiL,
          &m_fSheJiJiao, &m_fSheJiBi, &m_fBaoHuCeng);
  // Layouts build on each other: 1 adds this line, 2 adds the load blocks as well. Members whose
  // lines are absent keep the values they had before the load.
  if (layout >= 1) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%f,%d,%d,%d", &m_fXiShu, &m_nBaoLiuInt[0], &m_nBaoLiuInt[1], &m_nBaoLiuInt[2]);
  }
  if (layout >= 2) {
    // The count goes in as read, before the clamp below, because ReadZmBlocks needs the real
    // number to step past surplus blocks.
    const int n = pilex::ReadZmBlocks(fp, m_nFuJiaLiNum, m_FuJiaLi, pilex::kZmMaxLoads, "桩顶附加力");
    if (n < 0) return 0;
  }
  // From here on the count is a valid bound for m_FuJiaLi. It also covers layouts below 2, where
  // ReadZmBlocks was not called; a negative count becomes 0.
  m_nFuJiaLiNum = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  return 1;
}

// ---------------------------------------------------------------- plates

int CZM_BanShuJu::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%f,%d, %f\n", m_nHouDu, m_fKuan, m_nShu, m_fShiGao);
  return 1;
}

int CZM_BanShuJu::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%d, %f", &m_nHouDu, &m_fKuan, &m_nShu, &m_fShiGao);
  return 1;
}

// m_Kind[0] goes out twice, alone at the head of the block and again as the first entry of the
// kind list. LoadData follows the same order, so when the list is read its copy is the one that
// stays.
int CZM_Ban::SaveData(FILE* fp) const {
  if (!fp) return 0;
  const int kinds = std::clamp(m_nKindNum, 0, pilex::kZmMaxBanKinds);
  const int loads = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  m_Kind[0].SaveData(fp);
  std::fprintf(fp, "##板类型\n");
  // The closing 4 says that every optional part is present. The parts do not follow in the order
  // of their numbers: the lines of layouts 3 and 4 come first, then the loads of layout 1 and the
  // kinds of layout 2.
  std::fprintf(fp, "%d,%d,%d,%d,%f,%d\n", m_nLeiXing, kinds, m_nGongZhiCheng, loads, m_fDaJie, 4);
  std::fprintf(fp, "%f\n", m_fXiShu);
  std::fprintf(fp, "%d\n", m_nXuanJinD);
  std::fprintf(fp, "##板附加力\n");
  for (int i = 0; i < loads; ++i) m_FuJiaLi[i].SaveData(fp);
  std::fprintf(fp, "##板数据\n");
  for (int i = 0; i < kinds; ++i) m_Kind[i].SaveData(fp);
  return m_PeiJin.SaveData(fp);
}

int CZM_Ban::LoadData(FILE* fp) {
  char buf[kZmLine];
  int layout = 0;
  if (!m_Kind[0].LoadData(fp)) return 0;
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%d,%d,%f,%d", &m_nLeiXing, &m_nKindNum, &m_nGongZhiCheng, &m_nFuJiaLiNum, &m_fDaJie, &layout);
  if (layout >= 3) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%f", &m_fXiShu);
  }
  if (layout >= 4) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%d", &m_nXuanJinD);
  }
  // A layout 0 block holds exactly one load whatever the count says, so it goes straight into the
  // first slot. From layout 1 on, the count decides.
  if (layout >= 1) {
    if (pilex::ReadZmBlocks(fp, m_nFuJiaLiNum, m_FuJiaLi, pilex::kZmMaxLoads, "板附加力") < 0) return 0;
  } else if (!m_FuJiaLi[0].LoadData(fp)) {
    return 0;
  }
  m_nFuJiaLiNum = std::clamp(m_nFuJiaLiNum, 0, pilex::kZmMaxLoads);
  if (layout >= 2) {
    // Kinds keep their results: the area of each kind is not stored.
    if (pilex::ReadZmBlocks(fp, m_nKindNum, m_Kind, pilex::kZmMaxBanKinds, "板类型") < 0) return 0;
  }
  // The lower bound is 1 and not 0, because m_Kind[0] was already filled from the head of the
  // block. A record saved with no kinds therefore comes back with one.
  m_nKindNum = std::clamp(m_nKindNum, 1, pilex::kZmMaxBanKinds);
  return m_PeiJin.LoadData(fp);
}

// ---------------------------------------------------------------- anchor block

int CZM_MaoDun::SaveData(FILE* fp) {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%f,%f,%f,%f,%f,%f\n", m_nHNTDj, m_fA, m_fB, m_fa, m_fb, m_fd, m_fFc);
  std::fprintf(fp, "%d,%d,%f,%d,%d,%f\n", m_nN1, m_nD1, m_fBianJu1, m_nN2, m_nD2, m_fBianJu2);
  std::fprintf(fp, "%f,%f,%f,%d\n", m_fS, m_fT, m_fTd, m_nGangJinDj);
  if (m_fS < 1) m_fS = 1;
  return 1;
}

int CZM_MaoDun::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f,%f,%f", &m_nHNTDj, &m_fA, &m_fB, &m_fa, &m_fb, &m_fd, &m_fFc);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%f,%d,%d,%f", &m_nN1, &m_nD1, &m_fBianJu1, &m_nN2, &m_nD2, &m_fBianJu2);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%d", &m_fS, &m_fT, &m_fTd, &m_nGangJinDj);
  // Get_RouV uses m_fS as a divisor, so values below 1 in the file, zero and negatives included,
  // become 1.
  if (m_fS < 1) m_fS = 1;
  return 1;
}

float CZM_MaoDun::Get_Al() const { return m_fa * m_fb; }

// The loaded area m_fa by m_fb is widened on each side by its shorter edge, and each direction is
// capped at the size of the block. With m_fa 200, m_fb 300, m_fA 500 and m_fB 1000 the spread is
// 200: one side would be 600 but stops at 500, the other is 700, giving 350000.
float CZM_MaoDun::Get_Ab() const {
  const float c = m_fb <= m_fa ? m_fb : m_fa;
  const float w = m_fA > m_fa + 2 * c ? m_fa + 2 * c : m_fA;
  const float h = m_fB > m_fb + 2 * c ? m_fb + 2 * c : m_fB;
  return w * h;
}

// Volume of both bar sets divided by the enclosed core volume over one spacing m_fS. With a 500 by
// 500 block, edge distances 50, four bars of diameter 10 each way and m_fS 100, l1 and l2 are 400,
// each set has 125664 of steel, and the result is 251327 / 16000000, about 0.0157.
float CZM_MaoDun::Get_RouV(float* ratio) const {
  // Edge distances beyond half the block leave no bar length, not a negative one.
  const float l1 = std::max(0.0f, m_fA - 2 * m_fBianJu1);
  const float l2 = std::max(0.0f, m_fB - 2 * m_fBianJu2);
  float acor = l1 * l2;
  // A core without area would make the divisor below zero, so it gets a tiny positive value.
  if (acor < 0.00001f) acor = 0.00001f;
  // The factor is a quarter of pi, so this is the area of one round bar: diameter 10 gives 78.54.
  const float as1 = 0.7853982f * m_nD1 * m_nD1;
  const float as2 = 0.7853982f * m_nD2 * m_nD2;
  const float v1 = m_nN1 * as1 * l1;
  const float v2 = m_nN2 * as2 * l2;
  // The caller may pass null if the ratio is not wanted. With practically no steel in the second
  // direction, 100000 takes the place of a division by zero.
  if (ratio) *ratio = v2 > 0.00001f ? v1 / v2 : 100000.0f;
  return acor * m_fS > 0.00001f ? (v1 + v2) / (acor * m_fS) : 1.0f;
}

// ---------------------------------------------------------------- layers and stages

int CZM_TuCengLayer::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%d,%f,%f,%f\n", m_nBaoLiu, m_nLeiXing, m_fHou, m_fGama, m_fGamaF);
  std::fprintf(fp, "%f,%f,%f,%f,%f,%f\n", m_fC, m_fFai, m_fBaoLiu, m_fFaiE, m_fMoZu, m_fFaiZH);
  std::fprintf(fp, "%d,%f,%f,%f,%f\n", m_nDiJiFa, m_fM, m_fCc, m_fK, m_fChengZai);
  std::fprintf(fp, "%f,%f,%f,%f,%f\n", m_fKH, m_fEta, m_fR, m_fTuYaXiShu, m_fBaoLiu2);
  return 1;
}

int CZM_TuCengLayer::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%d,%f,%f,%f", &m_nBaoLiu, &m_nLeiXing, &m_fHou, &m_fGama, &m_fGamaF);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f,%f", &m_fC, &m_fFai, &m_fBaoLiu, &m_fFaiE, &m_fMoZu, &m_fFaiZH);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f", &m_nDiJiFa, &m_fM, &m_fCc, &m_fK, &m_fChengZai);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f,%f", &m_fKH, &m_fEta, &m_fR, &m_fTuYaXiShu, &m_fBaoLiu2);
  return 1;
}

int CZM_GongKuang::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%f,%f,%f,%f\n", m_nLeiXing, m_fShenDu, m_fXiShu[0], m_fXiShu[1], m_fXiShu[2]);
  // m_nMaoGan stands between m_fXiShu[3] and m_fXiShu[4]. LoadData has the same split, and the two
  // must change together.
  std::fprintf(fp, "%f,%d,%f,%f,%f\n", m_fXiShu[3], m_nMaoGan, m_fXiShu[4], m_fXiShu[5], m_fXiShu[6]);
  return 1;
}

int CZM_GongKuang::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%f", &m_nLeiXing, &m_fShenDu, &m_fXiShu[0], &m_fXiShu[1], &m_fXiShu[2]);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%d,%f,%f,%f", &m_fXiShu[3], &m_nMaoGan, &m_fXiShu[4], &m_fXiShu[5], &m_fXiShu[6]);
  return 1;
}

// ---------------------------------------------------------------- collar and lining

int CZM_SuoKouHuBi::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fD, m_fL1, m_fL2, m_fB1);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fB2, m_fA1, m_fA2, m_fH1);
  std::fprintf(fp, "%f,%d,%f,%f\n", m_fH2, m_nXingZhuang, m_fL, m_fB);
  m_PeiJin1.SaveData(fp);
  m_PeiJin2.SaveData(fp);
  // The closing 3 announces the three optional lines after this one; each step of the number
  // stands for one more line.
  std::fprintf(fp, "%f,%f,%d,%d\n", m_fP1, m_fP2, m_nHuBi, 3);
  std::fprintf(fp, "%f,%f\n", m_fXiShu1, m_fXiShu2);
  std::fprintf(fp, "%f,%f,%f,%f\n", m_fMXiShu[0], m_fMXiShu[1], m_fMXiShu[2], m_fMXiShu[3]);
  std::fprintf(fp, "%d,%d\n", m_nD1, m_nD2);
  return 1;
}

int CZM_SuoKouHuBi::LoadData(FILE* fp) {
  char buf[kZmLine];
  int ext = 0;
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f", &m_fD, &m_fL1, &m_fL2, &m_fB1);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%f,%f", &m_fB2, &m_fA1, &m_fA2, &m_fH1);
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%d,%f,%f", &m_fH2, &m_nXingZhuang, &m_fL, &m_fB);
  if (!m_PeiJin1.LoadData(fp) || !m_PeiJin2.LoadData(fp)) return 0;
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%f,%f,%d,%d", &m_fP1, &m_fP2, &m_nHuBi, &ext);
  // The tests are cumulative: an ext of 2 reads this line and the m_fMXiShu line but leaves m_nD1
  // and m_nD2 as they were.
  if (ext >= 1) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%f,%f", &m_fXiShu1, &m_fXiShu2);
  }
  if (ext >= 2) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%f,%f,%f,%f", &m_fMXiShu[0], &m_fMXiShu[1], &m_fMXiShu[2], &m_fMXiShu[3]);
  }
  if (ext >= 3) {
    if (!ZmLine(fp, buf)) return 0;
    vsscanf(buf, "%d,%d", &m_nD1, &m_nD2);
  }
  return 1;
}

// ---------------------------------------------------------------- load combinations

const char* const G_ZM_HeZaiName[12] = {"开始",           "结构自重",         "结构上恒载",       "结构上活载",
                                        "结构后主动土压力", "结构后滑坡推力",   "结构前被动土压力", "结构前剩余抗滑力",
                                        "水平地震惯性力",   "静水压力",         "扬压力",           "结束"};

int CLoadOne::SaveData(FILE* fp) const {
  if (!fp) return 0;
  std::fprintf(fp, "%d,%f,%f,%f,%d,%d,%d\n", m_nKind, m_fFenXiang, m_fXiShu2, m_fTiaoZheng, m_bYouXiao, m_bCanYu,
               m_nBaoLiu);
  return 1;
}

int CLoadOne::LoadData(FILE* fp) {
  char buf[kZmLine];
  if (!ZmLine(fp, buf)) return 0;
  vsscanf(buf, "%d,%f,%f,%f,%d,%d,%d", &m_nKind, &m_fFenXiang, &m_fXiShu2, &m_fTiaoZheng, &m_bYouXiao, &m_bCanYu,
          &m_nBaoLiu);
  return 1;
}

// Entry 0 is skipped by the loop and keeps its member defaults. The other entries get their name,
// their own index as kind, and a flag for whether the load applies to that element.
CZM_HeZaiZuHe::CZM_HeZaiZuHe() {
  for (int t = 0; t < 3; ++t)
    for (int row = 0; row < 2; ++row)
      for (int k = 1; k < pilex::kHeZaiKinds; ++k) {
        CLoadOne& e = m_Load[t][row][k];
        // k also indexes the name table, so kHeZaiKinds must not exceed its 12 entries.
        e.m_strName = G_ZM_HeZaiName[k];
        e.m_nKind = k;
        // The numbers are positions in G_ZM_HeZaiName, so reordering that table changes which
        // loads are switched on. kZhuang takes 1 to 7 and 9, and kBan takes 4, 5 and 9. kQiang
        // leaves out 8, the horizontal earthquake inertia, in row 0 but takes it in row 1.
        if (t == kZhuang) e.m_bYouXiao = (k <= 7 || k == 9) ? 1 : 0;
        if (t == kBan) e.m_bYouXiao = (k == 4 || k == 5 || k == 9) ? 1 : 0;
        if (t == kQiang) e.m_bYouXiao = (row == 1 || k != 8) ? 1 : 0;
      }
}

// The element index changes fastest, then the kind, then the row: three lines for kind 0, three
// for kind 1, and so on. Load nests its loops the same way; a different nesting in one of them
// would put values into the wrong entries without any error.
int CZM_HeZaiZuHe::SaveData(FILE* fp) const {
  if (!fp) return 0;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < pilex::kHeZaiKinds; ++k)
      for (int t = 0; t < 3; ++t) m_Load[t][row][k].SaveData(fp);
  return 1;
}

// entries is the number of kinds per row in the file and must not exceed kHeZaiKinds. Kinds from
// entries upward keep what the constructor or an earlier load gave them.
int CZM_HeZaiZuHe::Load(FILE* fp, int entries) {
  if (!fp) return 0;
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < entries; ++k)
      for (int t = 0; t < 3; ++t)
        if (!m_Load[t][row][k].LoadData(fp)) return 0;
  return 1;
}

int CZM_HeZaiZuHe::LoadData(FILE* fp) { return Load(fp, pilex::kHeZaiKinds); }
// The older table had no uplift entry.
int CZM_HeZaiZuHe::LoadData_old(FILE* fp) { return Load(fp, pilex::kHeZaiKinds - 1); }
