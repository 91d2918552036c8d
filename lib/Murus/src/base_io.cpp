// The common block of the wall data files and the item's own block of
// combinations kept for the highway standard.
#include <cstring>
#include <filesystem>
#include <system_error>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/paths.h"
#include "murus/dtq_base.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::Reader;
using murus::io::Writer;

namespace murus {
void ReportDamagedFile(const char* path, int line) {
  tell_error1(201, "数据文件“%s”第%d行数据无法识别，文件未读入，保留原有数据。", path ? path : "", line);
}
void ReportWriteFailure(const char* path) { tell_error1(201, "数据文件“%s”写入失败，原文件未被改动。", path ? path : ""); }
}  // namespace murus

namespace {
// Marks the item's own block. LoadData_JianRong takes a file without this tag for an older one, so
// changing the text would cut off the blocks already saved.
constexpr const char* kOwnBlock = "HZZH_GongLu";

void SkipSegment(Reader& r, bool withCrowd) {
  // A surplus slope segment: its line, its columns and (new form) its crowd column.
  int n = 0;
  float dx, dy, q;
  r.Scan("%.5f,%.5f,%d,%f", &dx, &dy, &n, &q);
  // With three columns in the new form, four more lines are passed over. A negative count is taken
  // as none.
  r.Skip((n > 0 ? static_cast<long long>(n) : 0LL) + (withCrowd ? 1 : 0));
}

void SkipLayer(Reader& r) {
  int v = 0;
  float f[6];
  r.Scan("%f,%f,%f,%f,%f,%f,%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &v);
  // A closing 1 announces one further line belonging to the layer.
  if (v == 1) r.Skip(1);
}

void SkipWaiLi(Reader& r) {
  int w1 = 0, w2 = 0, b = 0;
  float f[6];
  r.Scan("%f,%f,%f,%f,%d,%d,%f,%f", &f[0], &f[1], &f[2], &f[3], &w1, &b, &f[4], &f[5]);
  if (w1 != 1) return;
  r.Next();
  // The version closes the line; texts hold no commas, so it is the last field.
  const std::string& l = r.Line();
  const size_t c = l.find_last_of(',');
  if (c != std::string::npos) w2 = std::atoi(l.c_str() + c + 1);
  // Two lines have been read by now, so a complete force record takes 21 lines, the same figure
  // ReadCommon uses to pass over surplus distributed forces.
  if (w2 == 1) r.Skip(19);
}
}  // namespace

// The order of these lines is the file format, and ReadCommon must follow it step by step. The
// literal numbers closing many lines are form marks that the reader tests to learn what comes
// next. Counts are limited in the members before they are written, so each count matches the
// records after it.
void CDTQ_Base::WriteCommon(Writer& w) {
  w.Line("%d,%d,%d,%d,%d,%d,%f,%d,%d, %f, %d\n", m_nType, m_nJiSuanMuBiao, m_nJiChuLeiXing, m_nHuanJing, m_nJiDiKuanDu,
         m_nQingFuKaiGuan, m_fDiJi_C, m_nTuYaLiFangFa, m_bJiChuDiQiSuan, m_fQiangDingWanJu, 1);
  m_nPoXianNum = Clamp(m_nPoXianNum, 0, kMaxPoXian);
  // The 1 after m_fFenDuanChang announces the earthquake data and the new segment form; the
  // closing 1 tells the reader that this line's later fields hold real values.
  w.Line("%d,%f,%f,%f,%f,%f,%f,%d,%d,%d,%f,%f,%f,%d,%f,%f,%d,%d\n", m_nPoXianNum, m_fPoQiShiJuLi, m_fHengPoJiao,
         m_fQiangDingBiaoGao, m_fShuiWei_Nei, m_fShuiWei_Wai, m_fFenDuanChang, 1, m_bDuoPoJuBu, m_nChaoZaiFangFa,
         m_fEr_Beta, m_fHengPo_Beta, m_fHengPo_Fai, m_nTuYaLiFenBu, m_fFenDuanBiLi, m_fShuiPingZengDa, m_nTuSunSheJi, 1);
  m_DiZhen.SaveData(w);
  for (int i = 0; i < m_nPoXianNum; ++i) m_PoXian[i].SaveData_New(w);
  m_nTuCengNum = Clamp(m_nTuCengNum, 1, kMaxTuCengStored);
  m_nWaiLiNum = Clamp(m_nWaiLiNum, 0, kMaxWaiLiStored);
  m_nWaiLiFenBuNum = Clamp(m_nWaiLiFenBuNum, 0, kMaxWaiLiStored);
  // The 1 before m_nWaiLiFenBuNum announces the seepage line below, and the closing 1 announces
  // the burial depth and the distributed forces.
  w.Line("%f,%f,%f,%f,%d,%f,%f,%f,%f,%d,%d,%f,%f,%d,%d,%f,%d,%f,%d,%d,%d,%d,%d\n", m_fTianTu_Fai, m_fQiangBei_Delta,
         m_fTianTu_Gama, m_fTianTu_GamaF, m_nLieDu, m_fDiJi_Gama, m_fChengZaiLi, m_fJiDiMoCa, m_fFuLiXiShu,
         m_nDiJiTuLeiXing, m_nKZ_PianXin, m_fKZ_TiGao, m_fDiZhenTiaoZheng, m_nGongLuDengJi, m_nTieLuDengJi, m_fDiJi_Fai,
         m_bFenCengTianTu, m_fTianTu_C, m_nTuCengNum, m_nWaiLiNum, 1, m_nWaiLiFenBuNum, 1);
  w.Line("%f,%f,%d,%f,1\n", m_fDongShui_Mian, m_fDongShui_Bei, m_bPoQiQiangBei, m_fPoQiShenDu);
  w.Line("%f,1\n", m_fTuSun_Kp);
  w.Line("Reserved\n");
  switch (m_nJiChuLeiXing) {
    case 1: m_JcHNTDiBan.SaveData(w); break;
    case 2: m_JcTaiJie.SaveData(w); break;
    case 3: m_JcHuanTianTu.SaveData(w); break;
    case 4: m_JcMaoZhuang.SaveData(w); break;
    default: break;
  }
  // The reader decides by the same two members whether layers follow, so this condition and the
  // one in ReadCommon must change together.
  if (m_nTuYaLiFangFa == 2 || m_bFenCengTianTu == 1)
    for (int i = 0; i < m_nTuCengNum; ++i) m_TuCeng[i].SaveData(w);
  for (int i = 0; i < m_nWaiLiNum; ++i) m_WaiLi[i].SaveData(w);
  w.Line("%f,%d\n", m_fMaiShen, m_bMaiShen);
  for (int i = 0; i < m_nWaiLiFenBuNum; ++i) m_WaiLiFenBu[i].SaveData(w);
  m_nZuHeNum = Clamp(m_nZuHeNum, 0, kMaxZuHe);
  w.Line("%d\n", m_nZuHeNum);
  for (int i = 0; i < m_nZuHeNum; ++i) m_ZuHe[i].SaveData(w);
  w.Line("%f,%f,1\n", m_fZhongYaoXing, m_fZhuDongZengDa);
  // The closing 2, unlike the 1 on other lines, is what makes the reader go on to the last line of
  // the block.
  w.Line("%f,%f,%f,%f,%f,%f,%f,2\n", m_fTiGao_Zhong, m_fTiGao_Zhi, m_fKZ_TiGao_Zhong, m_fKZ_TiGao_Zhi, m_fTuSun_LaYingLi,
         m_fTuSun_JianYingLi, m_fTiGao_PingJun);
  w.Line("%d,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f\n", m_bZTWD, m_fDiJi_GamaF, m_fQiangTi_Fai,
         m_fQiangTi_C, m_nZTWD_MuBiao, m_fYuanXinX, m_fYuanXinY, m_fBanJing, m_fXMin, m_fYMin, m_fXMax, m_fYMax, m_fRMin,
         m_fRMax, m_fZTWD_CanShu1, m_fYuanXinBuChang, m_fBanJingBuChang, m_nJinDaiZuoYong, m_nZTWD_CanShu2,
         m_fZTWD_AnQuan);
}

// Reads straight into the members, so after a 0 return the object is partly overwritten and a
// caller wanting the old data needs its own copy. The standard is tested here but not read, so
// m_nBiaoZhun must be set beforehand.
int CDTQ_Base::ReadCommon(Reader& r) {
  int V1 = 0, N2 = 0, K = 1, T = 0, type = 0;
  r.Scan("%d,%d,%d,%d,%d,%d,%f,%d,%d, %f, %d", &type, &m_nJiSuanMuBiao, &m_nJiChuLeiXing, &m_nHuanJing,
         &m_nJiDiKuanDu, &m_nQingFuKaiGuan, &m_fDiJi_C, &m_nTuYaLiFangFa, &m_bJiChuDiQiSuan, &m_fQiangDingWanJu, &V1);
  // Starts from the present count, so a line that breaks off before this field keeps it. The other
  // counts are seeded the same way.
  int nPo = m_nPoXianNum;
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%d,%d,%d,%f,%f,%f,%d,%f,%f,%d,%d", &nPo, &m_fPoQiShiJuLi, &m_fHengPoJiao,
         &m_fQiangDingBiaoGao, &m_fShuiWei_Nei, &m_fShuiWei_Wai, &m_fFenDuanChang, &K, &m_bDuoPoJuBu, &m_nChaoZaiFangFa,
         &m_fEr_Beta, &m_fHengPo_Beta, &m_fHengPo_Fai, &m_nTuYaLiFenBu, &m_fFenDuanBiLi, &m_fShuiPingZengDa,
         &m_nTuSunSheJi, &N2);
  // A water level above the wall top is kept as entered; the input echo warns of it.
  if (K == 1) {
    m_DiZhen.LoadData(r);
  }
  // A section length of practically zero is replaced by 10.
  if (m_fFenDuanChang < 0.001f) m_fFenDuanChang = 10;
  if (nPo < 0) nPo = 0;
  m_nPoXianNum = nPo > kMaxPoXian ? kMaxPoXian : nPo;
  for (int i = 0; i < m_nPoXianNum; ++i) {
    if (K == 1) m_PoXian[i].LoadData_New(r);
    else m_PoXian[i].LoadData(r);
  }
  // Records beyond the array are read and dropped so that the next line is found in its place.
  // Asking Holds first and stopping on damage keeps an absurd count from driving a long loop.
  if (r.Holds(static_cast<long long>(nPo) - m_nPoXianNum))
    for (int i = m_nPoXianNum; i < nPo && !r.Damaged(); ++i) SkipSegment(r, K == 1);

  T = 0;
  int nTu = m_nTuCengNum, nWl = m_nWaiLiNum, nFb = m_nWaiLiFenBuNum;
  r.Scan("%f,%f,%f,%f,%d,%f,%f,%f,%f,%d,%d,%f,%f,%d,%d,%f,%d,%f,%d,%d,%d,%d,%d", &m_fTianTu_Fai, &m_fQiangBei_Delta,
         &m_fTianTu_Gama, &m_fTianTu_GamaF, &m_nLieDu, &m_fDiJi_Gama, &m_fChengZaiLi, &m_fJiDiMoCa, &m_fFuLiXiShu,
         &m_nDiJiTuLeiXing, &m_nKZ_PianXin, &m_fKZ_TiGao, &m_fDiZhenTiaoZheng, &m_nGongLuDengJi, &m_nTieLuDengJi,
         &m_fDiJi_Fai, &m_bFenCengTianTu, &m_fTianTu_C, &nTu, &nWl, &K, &nFb, &T);
  if (V1 < 1) m_nLieDu += 1;  // files of that form counted intensity 6 as 0
  // Must follow the shift above: an old file with 0 first becomes 1 and then, under this standard,
  // 2.
  if (m_nBiaoZhun == BZ_SHUILI && m_nLieDu == 1) m_nLieDu = 2;
  // Stored indices into the name and coefficient tables are kept within them.
  m_nLieDu = Clamp(m_nLieDu, 0, 4);
  m_nHuanJing = Clamp(m_nHuanJing, 0, 3);
  m_nDiJiTuLeiXing = Clamp(m_nDiJiTuLeiXing, 0, 2);
  m_nGongLuDengJi = Clamp(m_nGongLuDengJi, 0, 8);
  m_nTieLuDengJi = Clamp(m_nTieLuDengJi, 0, 3);
  m_nTuYaLiFangFa = Clamp(m_nTuYaLiFangFa, 0, 2);
  m_nKZ_PianXin = Clamp(m_nKZ_PianXin, 0, 10);
  // Older files carry no real values for these settings, so defaults take their place. This has to
  // wait until the fill line is read, because the friction angle and unit weight come from it: a
  // column 2 high on fill of 18 gets a load of 36.
  if (N2 == 0) {
    m_bDuoPoJuBu = 1;
    m_nChaoZaiFangFa = 0;
    m_fEr_Beta = 0;
    m_fHengPo_Beta = 0;
    m_fHengPo_Fai = m_fTianTu_Fai;
    m_nTuYaLiFenBu = 0;
    m_fFenDuanBiLi = 1.0f;
    m_fShuiPingZengDa = 1.0f;
    m_nTuSunSheJi = 0;
    for (int i = 0; i < m_nPoXianNum; ++i)
      for (int j = 0; j < m_PoXian[i].m_nTuZhuNum; ++j) {
        m_PoXian[i].m_TuZhu[j].m_nLeiXing = 0;
        m_PoXian[i].m_TuZhu[j].m_fQ = m_PoXian[i].m_TuZhu[j].m_fH0 * m_fTianTu_Gama;
      }
  }
  // K is reused as a chain: each line read ends with the mark for the next one. Once a line does
  // not set it to 1, the later parts that depend on it are skipped.
  if (K == 1) {
    r.Scan("%f,%f,%d,%f,%d", &m_fDongShui_Mian, &m_fDongShui_Bei, &m_bPoQiQiangBei, &m_fPoQiShenDu, &K);
    if (K == 1) r.Scan("%f,%d", &m_fTuSun_Kp, &K);
  }
  r.Next();  // "Reserved"
  switch (m_nJiChuLeiXing) {
    case 1: m_JcHNTDiBan.LoadData(r); break;
    case 2: m_JcTaiJie.LoadData(r); break;
    case 3: m_JcHuanTianTu.LoadData(r); break;
    case 4: m_JcMaoZhuang.LoadData(r); break;
    default: break;
  }
  // At least one layer is kept, because layer 0 also serves as the plain fill in SetFirstTuCeng.
  if (nTu < 1) nTu = 1;
  m_nTuCengNum = nTu > kMaxTuCengStored ? kMaxTuCengStored : nTu;
  if (m_nTuYaLiFangFa == 2 || m_bFenCengTianTu == 1) {
    for (int i = 0; i < m_nTuCengNum; ++i) m_TuCeng[i].LoadData(r);
    if (r.Holds(static_cast<long long>(nTu) - m_nTuCengNum))
      for (int i = m_nTuCengNum; i < nTu && !r.Damaged(); ++i) SkipLayer(r);
  }
  if (nWl < 0) nWl = 0;
  m_nWaiLiNum = nWl > kMaxWaiLiStored ? kMaxWaiLiStored : nWl;
  for (int i = 0; i < m_nWaiLiNum; ++i) m_WaiLi[i].LoadData(r);
  if (r.Holds(static_cast<long long>(nWl) - m_nWaiLiNum))
    for (int i = m_nWaiLiNum; i < nWl && !r.Damaged(); ++i) SkipWaiLi(r);
  if (T == 1) {
    r.Scan("%f,%d", &m_fMaiShen, &m_bMaiShen);
    if (nFb < 0) nFb = 0;
    m_nWaiLiFenBuNum = nFb > kMaxWaiLiStored ? kMaxWaiLiStored : nFb;
    for (int i = 0; i < m_nWaiLiFenBuNum; ++i) m_WaiLiFenBu[i].LoadData(r);
    // Each surplus distributed force takes 21 lines in the file.
    r.Skip(21LL * (static_cast<long long>(nFb) - m_nWaiLiFenBuNum));
  } else {
    m_nWaiLiFenBuNum = Clamp(nFb, 0, kMaxWaiLiStored);
    // Without the stored line, only these four wall types keep the burial depth they had.
    if (!(m_nType == 5 || m_nType == 6 || m_nType == 20 || m_nType == 21)) m_fMaiShen = 0;
  }
  // Done after both the earthquake data and the limited intensity are in; at 0 the earthquake
  // object keeps what it loaded.
  if (m_nLieDu > 0) m_DiZhen.SetD(m_nLieDu);
  if (K == 1) {
    int nZh = m_nZuHeNum;
    r.Scan("%d", &nZh);
    if (nZh < 0) nZh = 0;
    m_nZuHeNum = nZh > kMaxZuHe ? kMaxZuHe : nZh;
    for (int i = 0; i < m_nZuHeNum; ++i) m_ZuHe[i].LoadData(r);
    // Combinations past the table are passed over so that the factor line after them is read as
    // such.
    CDTQ_HeZaiZuHe::SkipSurplus(r, static_cast<long long>(nZh) - m_nZuHeNum);
    r.Scan("%f,%f,%d", &m_fZhongYaoXing, &m_fZhuDongZengDa, &K);
    if (K == 1)
      r.Scan("%f,%f,%f,%f,%f,%f,%f,%d", &m_fTiGao_Zhong, &m_fTiGao_Zhi, &m_fKZ_TiGao_Zhong, &m_fKZ_TiGao_Zhi,
             &m_fTuSun_LaYingLi, &m_fTuSun_JianYingLi, &m_fTiGao_PingJun, &K);
  }
  // Only the line with seven factors can set this 2, so files that stop earlier keep the present
  // values.
  if (K == 2)
    r.Scan("%d,%f,%f,%f,%d,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%f", &m_bZTWD, &m_fDiJi_GamaF, &m_fQiangTi_Fai,
           &m_fQiangTi_C, &m_nZTWD_MuBiao, &m_fYuanXinX, &m_fYuanXinY, &m_fBanJing, &m_fXMin, &m_fYMin, &m_fXMax,
           &m_fYMax, &m_fRMin, &m_fRMax, &m_fZTWD_CanShu1, &m_fYuanXinBuChang, &m_fBanJingBuChang, &m_nJinDaiZuoYong,
           &m_nZTWD_CanShu2, &m_fZTWD_AnQuan);
  m_nZTWD_MuBiao = Clamp(m_nZTWD_MuBiao, 0, 3);
  m_nJinDaiZuoYong = Clamp(m_nJinDaiZuoYong, 0, 2);
  return r.Damaged() ? 0 : 1;
}

// The names are checked before the first byte goes out. Save_HZZH_GongLu has to run before the
// blocks are written, since SaveData_JianRong stores the last standard and the kept table it
// updates. The common block, the base block and the item's own block follow in the order LoadData
// expects.
int CDTQ_Base::SaveData(FILE* fp) {
  if (!fp || !CheckTexts()) return 0;
  Writer w(fp);
  Save_HZZH_GongLu();
  WriteCommon(w);
  if (w.Failed()) return 0;
  if (!CJsBaseData::SaveData(fp)) return 0;
  return SaveData_JianRong(fp);
}

// Load_HZZH_GongLu comes last because it compares the present standard with the one read by
// LoadData_JianRong, and may replace the combinations ReadCommon has just loaded.
int CDTQ_Base::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  if (!ReadCommon(r)) return 0;
  if (!CJsBaseData::LoadData(fp)) return 0;
  if (!LoadData_JianRong(Is_HNT_GangJin(), fp)) return 0;
  return Load_HZZH_GongLu();
}

// The standard at this save and the highway combinations kept for a return to
// that standard live with the item, after the base block.
int CDTQ_Base::SaveData_JianRong(FILE* fp) {
  Writer w(fp);
  // The count is written as 0 when nothing is kept, so the reader looks for no records.
  w.Line("%s,%d,%d,%d\n", kOwnBlock, m_nBiaoZhun, m_bZuHe_GongLu, m_bZuHe_GongLu ? m_nZuHeNum_GongLu : 0);
  if (m_bZuHe_GongLu)
    for (int i = 0; i < Clamp(m_nZuHeNum_GongLu, 0, kMaxZuHe); ++i) m_ZuHe_GongLu[i].SaveData(w);
  return w.Failed() ? 0 : 1;
}

int CDTQ_Base::LoadData_JianRong(int, FILE* fp) {
  Reader r(fp);
  m_bHaveOwnHZZH = 0;
  // A missing tag is no error: the item is older, and its combinations are looked for in the work
  // folder.
  if (!r.Next() || r.Line().compare(0, std::strlen(kOwnBlock), kOwnBlock) != 0) {
    Load_HZZH_OldSideFiles();
    return 1;
  }
  int last = m_nLastBiaoZhun, kept = 0, n = 0;
  // The buffer is as long as the whole line plus its terminator, so the text field cannot run past
  // it.
  std::string tag(r.Line().size() + 1, '\0');
  r.ScanCurrent("%s,%d,%d,%d", tag.data(), &last, &kept, &n);
  m_bHaveOwnHZZH = 1;
  m_nLastBiaoZhun = last;
  m_bZuHe_GongLu = kept ? 1 : 0;
  if (n < 0) n = 0;
  m_nZuHeNum_GongLu = n > kMaxZuHe ? kMaxZuHe : n;
  for (int i = 0; i < m_nZuHeNum_GongLu; ++i) m_ZuHe_GongLu[i].LoadData(r);
  CDTQ_HeZaiZuHe::SkipSurplus(r, static_cast<long long>(n) - m_nZuHeNum_GongLu);
  return r.Damaged() ? 0 : 1;
}

// Returns 1 on every path, since a missing side file only means there is nothing to take over.
int CDTQ_Base::Load_HZZH_OldSideFiles() {
  // Items saved before the combinations lived in the item file: take what the
  // work folder holds; the next save keeps the data with the item.
  CString path = paths::FindNoCase(G_strWorkPath, "lastbiaozhun.tmp");
  FILE* fp = open_file_no_comment(path, "rt");
  if (!fp) return 1;
  {
    Reader r(fp);
    r.Scan("%d", &m_nLastBiaoZhun);
  }
  std::fclose(fp);
  // The count of open files is lowered by hand after each fclose here; keep the two together.
  --JS_OpenFileNum;
  // The second file matters only when the item is now under the highway standard and was last
  // saved under another.
  if (m_nBiaoZhun != BZ_GONGLU || m_nLastBiaoZhun == BZ_GONGLU) return 1;
  path = paths::FindNoCase(G_strWorkPath, "glhzzh.tmp");
  fp = open_file_no_comment(path, "rt");
  if (!fp) return 1;
  {
    Reader r(fp);
    r.Next();  // "公路荷载组合"
    int n = 0;
    r.Scan("%d", &n);
    if (n < 0) n = 0;
    const int kept = n > kMaxZuHe ? kMaxZuHe : n;
    // Read into a local table first, so a damaged or empty file leaves the present combinations as
    // they are.
    CDTQ_HeZaiZuHe read[kMaxZuHe];
    for (int i = 0; i < kept; ++i) read[i].LoadData(r);
    if (!r.Damaged() && kept > 0) {
      m_nZuHeNum = kept;
      for (int i = 0; i < kept; ++i) m_ZuHe[i] = read[i];
    }
  }
  std::fclose(fp);
  --JS_OpenFileNum;
  // The table set aside belongs to one item: once taken it must not replace the
  // combinations of the next older item read from this folder.
  std::error_code ec;
  // With the error code passed in, a failed removal does not throw, and the load still succeeds.
  std::filesystem::remove(path.GetString(), ec);
  return 1;
}
