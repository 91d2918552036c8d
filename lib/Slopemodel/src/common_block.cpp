// The block every slope data file carries after its identifier line: options,
// slope surface, water lines, given slip surface, strips and parameters.
#include <algorithm>

#include "drawkit3d/textfile.h"
#include "slopemodel/SlipcalData.h"

using slipcal::kLineSize;
using slipcal::NextLine;

namespace {

// Writes and reads the common block as comma-separated lines whose meaning depends on position
// alone, so SaveCommonData and LoadCommonData must keep the same fields in the same order. The
// line of table counts comes first, then the records of each table, then the parameter lines. The
// loader also accepts shorter forms of the block: the version that closes the count line and small
// marker numbers at the end or near the end of some lines tell it which lines follow. Fields with
// no stored line either keep what the object held or get fixed values. Any line that cannot be
// read ends the load with 0.
constexpr int kBlockVersion = 24;

// Reads `n` records of a table; 0 when the file ends before them.
template <class Rec>
int LoadRecords(FILE* fp, Rec* recs, int n) {
  // Records before the one that fails are already overwritten by then. LoadSlopeFile can afford
  // this because it reads into a copy and drops that copy on failure.
  for (int i = 0; i < n; ++i)
    if (!recs[i].LoadData(fp)) return 0;
  return 1;
}

// Passes over records of a count beyond the table, so that the lines after
// them are read as what they are; 0 when the file ends first.
template <class Rec>
int SkipRecords(FILE* fp, int n) {
  // One scratch record takes each surplus entry in turn. Going through the record's own LoadData
  // passes over exactly the lines such a record occupies, even where that number varies from
  // record to record.
  Rec scratch;
  for (int i = 0; i < n; ++i)
    if (!scratch.LoadData(fp)) return 0;
  return 1;
}

// Clamps a count read from a file into 0..max and passes over the surplus
// records; 0 when the file cannot hold them.
template <class Rec>
int LoadTable(FILE* fp, int& count, Rec* recs, int max) {
  // The stored count is kept before the clamp because it alone tells how many records stand in the
  // file. With 12 stored and a max of 10, count becomes 10, ten records are loaded and two
  // skipped. A negative count becomes 0, nothing is read and the result is 1.
  const int stored = count;
  count = std::clamp(count, 0, max);
  if (!LoadRecords(fp, recs, count)) return 0;
  return stored > max ? SkipRecords<Rec>(fp, stored - max) : 1;
}

}  // namespace

// Always writes the newest form of the block, with every optional line present. The markers are
// therefore literals in the format strings, and a change of the line layout has to go together
// with kBlockVersion and the matching branch in LoadCommonData.
int CSlipcalData::SaveCommonData(FILE* fp) {
  if (!fp) return 0;
  fprintf(fp, "%d,%d,%d,%f,%f,%d,%d,%d,%d,%d,%d,%d,%f,%f,%d,%d,%d,%f\n", m_nMuBiao, m_nHuaMian, m_nLieDu, m_fDZZongHe,
          m_fDZZhongYao, m_bZongYingLi, m_bBuKaoLvShenTouLi, m_nQiangDuLeiXing, m_bShenTouKongXiShuiYa,
          m_bWaiCeJingShuiYa, m_nGuiFan, m_nGongQi, m_fBiaoZhuBiLi, m_fMianJiXiShu, m_bDZFaXiang, m_bShuXiangDiZhen,
          m_nShuXiangJiaSuDu, m_fShuXiangYuHe);
  // Has to come before the counts are printed: they also bound the record loops below, and a count
  // changed after printing would no longer match the number of records in the file.
  ClampCounts();
  fprintf(fp, "%d,%d,%d,%f,%f,%d,%f,%f,%d,%d,%d,%f,%d,%d,%f,%f,%d\n", m_nPoXianShu, m_bKaoLvShui, m_nShuiXianShu,
          m_fShuiXianX0, m_fShuiXianY0, m_nHuaMianXianShu, m_fHuaMianX0, m_fHuaMianY0, m_nJinDaiShu, m_nJinDaiLeiXing,
          m_bJinDaiFangXiang, m_fPoWaiShuiWei, m_nBaoLiu0, m_nShuiXianQianShu, m_fShuiXianQianX0, m_fShuiXianQianY0,
          kBlockVersion);
  // The tables follow in the order in which LoadCommonData reads them, which is not the order of
  // their counts: the count of m_ShuiXianQian stands near the end of the count line, yet its
  // records come third.
  for (int i = 0; i < m_nPoXianShu; ++i) m_PoXian[i].SaveData(fp);
  for (int i = 0; i < m_nShuiXianShu; ++i) m_ShuiXian[i].SaveData(fp);
  for (int i = 0; i < m_nShuiXianQianShu; ++i) m_ShuiXianQian[i].SaveData(fp);
  for (int i = 0; i < m_nHuaMianXianShu; ++i) m_HuaMianXian[i].SaveData(fp);
  for (int i = 0; i < m_nJinDaiShu; ++i) m_JinDai[i].SaveData(fp);
  // The closing 1 announces that the next line exists; the closing 2 of that line announces the
  // one after it in its full form, with the seepage reduction.
  fprintf(fp, "%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,1\n", m_nYuanHuFangFa, m_bTuTiaoFanXiang, m_nYuanHuMuBiao,
          m_fYuanXinX, m_fYuanXinY, m_fBanJing, m_fSouXMin, m_fSouYMin, m_fSouXMax, m_fSouYMax, m_fTuTiaoKuan,
          m_fYuanXinBuChang, m_fBanJingBuChang, m_fBanJingMin, m_fBanJingMax);
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,2\n", m_fChuKouX0, m_fChuKouX1, m_fRuKouX0, m_fRuKouX1, m_fChuKouBuChang,
          m_fRuKouBuChang, m_fHuDiShang, m_fHuDiXia, m_fZuiXiaoShiGao);
  fprintf(fp, "%f,%d,%f\n", m_fJinDaiLiTiaoZheng, m_bShenTouZheJian, m_fShenTouZheJian);
  fprintf(fp, "%d,%f,%f,%f,%f,%f,%f\n", m_nZhiXianMuBiao, m_fPoLieDianGao, m_fPoLieJiao, m_fYBuChang, m_fJiaoBuChang,
          m_fJiaoMin, m_fJiaoMax);
  // The 2 before the last field tells the loader that the two seismic lines follow. The 1 that
  // closes the second of them announces the iteration and polyline search lines.
  fprintf(fp, "%d,%f,%d,%d,%f,%f,%d,%f,%f,2,%d\n", m_nShengYuMuBiao, m_fShengYuK, m_nKeDongBian, m_nKeDongDianShu,
          m_fHuTuTiaoKuan, m_fShengYuBuChang, m_bGaiBianC, m_fCMax, m_fFaiMax, m_nAnQuanFangFa);
  fprintf(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fDZXiShu[0], m_fDZXiShu[1], m_fDZXiShu[2], m_fDZXiShu[3],
          m_fDZXiShu[4], m_fDZAlphaW[0], m_fDZAlphaW[1], m_fDZAlphaW[2], m_fDZAlphaW[3], m_fDZAlphaW[4]);
  fprintf(fp, "%d,%f,%f,%d,1\n", m_nJiaSuDuFenBu, m_fJiaSuDuDing, m_fJiaSuDuDi, m_bDZZhiXin);
  m_DieDai.SaveData(fp);
  fprintf(fp, "%d,%d,%d,%d\n", m_nZheXianMuBiao, m_nZheXianFangFa, m_nJanbuCan1, m_nJanbuCan2);
  m_ZheXianSouSuo.SaveData(fp);
  fprintf(fp, "%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d,%f\n", m_fKo, m_nGangJinDengJi, m_fGamma0, m_fGammaQ, m_fXi1,
          m_fXi2, m_fKBa, m_fMaoGuBuChang, m_fMaoGanMaxChang, m_fMaoGanBaoLiu, m_fGouZaoChang, m_nMaoGanBaoLiu,
          m_fMaoSuoQiangDu, m_fZiYouChaoChu, m_nGangJiaoXian, m_fKb);
  return 1;
}

// Reads the block into the object it is called on, without undoing anything on failure, so a
// caller that must keep its data has to load into a copy as LoadSlopeFile does. It must run before
// LoadOwnBlock, which starts at the line where this block ends.
int CSlipcalData::LoadCommonData(FILE* fp) {
  char line[kLineSize + 2];
  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%d,%d,%f,%f,%d,%d,%d,%d,%d,%d,%d,%f,%f,%d,%d,%d,%f", &m_nMuBiao, &m_nHuaMian, &m_nLieDu,
          &m_fDZZongHe, &m_fDZZhongYao, &m_bZongYingLi, &m_bBuKaoLvShenTouLi, &m_nQiangDuLeiXing,
          &m_bShenTouKongXiShuiYa, &m_bWaiCeJingShuiYa, &m_nGuiFan, &m_nGongQi, &m_fBiaoZhuBiLi, &m_fMianJiXiShu,
          &m_bDZFaXiang, &m_bShuXiangDiZhen, &m_nShuXiangJiaSuDu, &m_fShuXiangYuHe);
  // Zero, negative and tiny scales are replaced, so 0.0005 becomes 1.0 while 0.001 stays.
  if (m_fBiaoZhuBiLi < 0.001f) m_fBiaoZhuBiLi = 1.0f;
  // The stored value is read only to keep the fields after it in position; whatever the file
  // holds, the factor is 1 after loading.
  m_fMianJiXiShu = 1.0f;

  if (!NextLine(fp, line)) return 0;
  // Starts at 0 so that a count line ending before this field is treated as older than every
  // version tested below.
  int version = 0;
  vsscanf(line, "%d,%d,%d,%f,%f,%d,%f,%f,%d,%d,%d,%f,%d,%d,%f,%f,%d", &m_nPoXianShu, &m_bKaoLvShui, &m_nShuiXianShu,
          &m_fShuiXianX0, &m_fShuiXianY0, &m_nHuaMianXianShu, &m_fHuaMianX0, &m_fHuaMianY0, &m_nJinDaiShu,
          &m_nJinDaiLeiXing, &m_bJinDaiFangXiang, &m_fPoWaiShuiWei, &m_nBaoLiu0, &m_nShuiXianQianShu,
          &m_fShuiXianQianX0, &m_fShuiXianQianY0, &version);
  if (!LoadTable(fp, m_nPoXianShu, m_PoXian, kMaxSegments)) return 0;
  if (!LoadTable(fp, m_nShuiXianShu, m_ShuiXian, kMaxSegments)) return 0;
  if (!LoadTable(fp, m_nShuiXianQianShu, m_ShuiXianQian, kMaxSegments)) return 0;
  if (!LoadTable(fp, m_nHuaMianXianShu, m_HuaMianXian, kMaxSegments)) return 0;
  if (!LoadTable(fp, m_nJinDaiShu, m_JinDai, kMaxJinDai)) return 0;
  ClampCounts();
  // A file without a water line for the state before the drawdown gets the default one. Count,
  // start point and segments are taken together from a fresh object, because the segments are
  // offsets that only make sense from their own start point.
  if (m_nShuiXianQianShu == 0) {
    const CSlipcalData defaults;
    m_nShuiXianQianShu = defaults.m_nShuiXianQianShu;
    m_fShuiXianQianX0 = defaults.m_fShuiXianQianX0;
    m_fShuiXianQianY0 = defaults.m_fShuiXianQianY0;
    std::copy(defaults.m_ShuiXianQian, defaults.m_ShuiXianQian + kTableSize, m_ShuiXianQian);
  }

  if (!NextLine(fp, line)) return 0;
  int marker4 = 0;
  vsscanf(line, "%d,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d", &m_nYuanHuFangFa, &m_bTuTiaoFanXiang,
          &m_nYuanHuMuBiao, &m_fYuanXinX, &m_fYuanXinY, &m_fBanJing, &m_fSouXMin, &m_fSouYMin, &m_fSouXMax,
          &m_fSouYMax, &m_fTuTiaoKuan, &m_fYuanXinBuChang, &m_fBanJingBuChang, &m_fBanJingMin, &m_fBanJingMax,
          &marker4);
  // Without the marker the line read next is already the one with m_nZhiXianMuBiao, so reading on
  // here would shift every later line by one.
  if (marker4 >= 1) {
    if (!NextLine(fp, line)) return 0;
    int marker5 = 0;
    vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%d", &m_fChuKouX0, &m_fChuKouX1, &m_fRuKouX0, &m_fRuKouX1,
            &m_fChuKouBuChang, &m_fRuKouBuChang, &m_fHuDiShang, &m_fHuDiXia, &m_fZuiXiaoShiGao, &marker5);
    if (marker5 >= 1) {
      if (!NextLine(fp, line)) return 0;
      vsscanf(line, "%f,%d,%f", &m_fJinDaiLiTiaoZheng, &m_bShenTouZheJian, &m_fShenTouZheJian);
      // The reduction of seepage forces came after this line's first form.
      if (marker5 == 1) {
        // Switched off with a neutral factor, so that neither value is left over from what the
        // object held before the load.
        m_bShenTouZheJian = 0;
        m_fShenTouZheJian = 1.0f;
      }
    }
  }

  if (!NextLine(fp, line)) return 0;
  vsscanf(line, "%d,%f,%f,%f,%f,%f,%f", &m_nZhiXianMuBiao, &m_fPoLieDianGao, &m_fPoLieJiao, &m_fYBuChang,
          &m_fJiaoBuChang, &m_fJiaoMin, &m_fJiaoMax);

  if (!NextLine(fp, line)) return 0;
  int marker = 0;
  vsscanf(line, "%d,%f,%d,%d,%f,%f,%d,%f,%f,%d,%d", &m_nShengYuMuBiao, &m_fShengYuK, &m_nKeDongBian, &m_nKeDongDianShu,
          &m_fHuTuTiaoKuan, &m_fShengYuBuChang, &m_bGaiBianC, &m_fCMax, &m_fFaiMax, &marker, &m_nAnQuanFangFa);
  // Marker 2 means two more lines, the second with a marker of its own. The variable is reset to 0
  // before that second line is read, otherwise the old 2 would survive a line that lacks the
  // field.
  if (marker == 2) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fDZXiShu[0], &m_fDZXiShu[1], &m_fDZXiShu[2], &m_fDZXiShu[3],
            &m_fDZXiShu[4], &m_fDZAlphaW[0], &m_fDZAlphaW[1], &m_fDZAlphaW[2], &m_fDZAlphaW[3], &m_fDZAlphaW[4]);
    if (!NextLine(fp, line)) return 0;
    marker = 0;
    vsscanf(line, "%d,%f,%f,%d,%d", &m_nJiaSuDuFenBu, &m_fJiaSuDuDing, &m_fJiaSuDuDi, &m_bDZZhiXin, &marker);
  }
  // A 1 can come from either place: directly from the m_nShengYuMuBiao line of a file without
  // seismic lines, or from the end of the second seismic line. With any other value the iteration
  // and polyline settings stay as they were.
  if (marker == 1) {
    if (!m_DieDai.LoadData(fp)) return 0;
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%d,%d,%d,%d", &m_nZheXianMuBiao, &m_nZheXianFangFa, &m_nJanbuCan1, &m_nJanbuCan2);
    if (!m_ZheXianSouSuo.LoadData(fp)) return 0;
  }
  // Stands after the seismic line is read because it replaces the five m_fDZAlphaW values that
  // line may just have set.
  if (version < 24) {
    const float alphaW[5] = {0.025f, 0.05f, 0.1f, 0.1f, 0.1f};
    std::copy(alphaW, alphaW + 5, m_fDZAlphaW);
  }
  // This is the last line of the block. For a version such as 21 it must not be read, since that
  // would swallow the first line of the kind's own block; the fixed values below stand in for it.
  // Version 22 has the line, but its m_fKb is set to 2.0.
  if (version >= 22) {
    if (!NextLine(fp, line)) return 0;
    vsscanf(line, "%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%d,%f", &m_fKo, &m_nGangJinDengJi, &m_fGamma0, &m_fGammaQ,
            &m_fXi1, &m_fXi2, &m_fKBa, &m_fMaoGuBuChang, &m_fMaoGanMaxChang, &m_fMaoGanBaoLiu, &m_fGouZaoChang,
            &m_nMaoGanBaoLiu, &m_fMaoSuoQiangDu, &m_fZiYouChaoChu, &m_nGangJiaoXian, &m_fKb);
    if (version == 22) m_fKb = 2.0f;
  } else {
    m_fKo = 1.3f;
    m_nGangJinDengJi = 2;
    m_fGamma0 = 1.0f;
    m_fGammaQ = 1.3f;
    m_fXi1 = 1.0f;
    m_fXi2 = 0.69f;
    m_fKBa = 1.4f;
    m_fMaoGuBuChang = 0.5f;
    m_fMaoGanMaxChang = 15.0f;
    m_fMaoGanBaoLiu = 0.0f;
    m_fGouZaoChang = 4.0f;
    m_nMaoGanBaoLiu = 0;
    m_fMaoSuoQiangDu = 1220.0f;
    m_fZiYouChaoChu = 0.0f;
    m_nGangJiaoXian = 1;
    m_fKb = 2.0f;
  }
  SetWaiCeJingShuiYa();
  // A virtual call: the uniform-layer class, for one, copies the strength kind read from the first
  // line into its layers.
  ApplyQiangDuLeiXing();
  CheckOptions();
  return 1;
}
