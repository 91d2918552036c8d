// The building-slope wall model: parts, base defaults, the four solid wall
// types' outlines and queries, and the data files.
#include "murus/jpdtq.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "drawkit3d/geometry.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/textfile.h"
#include "mfc/paths.h"
#include "murus/wallio.h"

using murus::io::Clamp;
using murus::io::Reader;
using murus::io::Writer;

namespace {
constexpr float kPi = 3.1415927f;
constexpr float kEps = 0.00001f;
constexpr int kBlockVersion = 5;
constexpr const char* kOptionHeader = "Varnoth JPHoldfastQiang Option File V1.0";

// Pairs each close with one step down of the shared open-file count. Code that needs the result of
// fclose, as SavePath does, closes by itself and must lower the count by hand.
void CloseCounted(FILE* fp) {
  std::fclose(fp);
  --JS_OpenFileNum;
}

// The first line of a file without its line end and without a byte-order mark.
std::string FirstLine(FILE* fp) {
  std::string s;
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') s.push_back(static_cast<char>(c));
  // A file with CR LF line ends can leave the CR at the end of the line, and ReadTag would then
  // see a stray character after the identifier.
  if (!s.empty() && s.back() == '\r') s.pop_back();
  // compare clamps its length to the string, so an empty or one-character line simply differs from
  // the mark and is left as it is.
  if (s.compare(0, 3, "\xEF\xBB\xBF") == 0) s.erase(0, 3);
  return s;
}

// Meeting point of the line through (x1, y1) with direction (dx1, dy1) and the
// line through (x2, y2) with direction (dx2, dy2); the first point when parallel.
void Meet(float x1, float y1, float dx1, float dy1, float x2, float y2, float dx2, float dy2, float& x, float& y) {
  float a1, b1, c1, a2, b2, c2;
  line_func(x1, y1, x1 + dx1, y1 + dy1, a1, b1, c1);
  line_func(x2, y2, x2 + dx2, y2 + dy2, a2, b2, c2);
  // The preset carries the parallel case: x and y already hold the first point if no crossing is
  // found.
  x = x1, y = y1;
  line_func_inter(a1, b1, c1, a2, b2, c2, x, y);
}
}  // namespace

const char* const G_strCheLiangDengJi[14] = {
    "汽车-10级(计算荷载)", "汽车-15级(计算荷载)", "汽车-20级(计算荷载)", "汽车-超20级(计算荷载)",
    "履带-50级(验算荷载)", "挂车-80级(验算荷载)", "挂车-100级(验算荷载)", "挂车-120级(验算荷载)",
    "公路-I级",             "公路-II级",            "城-A级",               "城-B级",
    "用户交互(计算荷载)",   "用户交互(验算荷载)"};

// ---------------------------------------------------------------- parts

void CEp::IniData(float zheJian, float gama, float fai, float c, float h) {
  // Sets the inputs only. The force, its position and its angle stay as they were until CalcuEp
  // runs.
  m_fZheJian = zheJian, m_fGama = gama, m_fFai = fai, m_fC = c, m_fH = h;
}

// Passive pressure over the height m_fH: p0 at the top comes from cohesion alone, p1 at the bottom
// adds the soil weight, and the force is the area of that trapezoid. With c = 0, gama = 20, fai =
// 30 and h = 1, Kp is 3, p1 is 60 and the force is 30.
void CEp::CalcuEp() {
  const float t = std::tan((45 + m_fFai / 2) * kPi / 180);
  const float Kp = t * t;
  const float p0 = 2 * m_fC * std::sqrt(Kp), p1 = p0 + m_fGama * m_fH * Kp;
  m_fEp = m_fH * (p0 + p1) / 2;
  m_fX = 0;
  m_fAngle = 0;
  // Height of the resultant above the bottom: the rectangle p0 acts at half the height, the
  // triangle p1 - p0 at a third, and the sum of moments is divided by the force. A triangle alone
  // gives h / 3. Zero force gives 0 instead of a division by zero.
  m_fY = m_fEp > 0 ? (p0 * m_fH * m_fH / 2 + (p1 - p0) * m_fH * m_fH * 0.33333f / 2) / m_fEp : 0;
}

// The angle is in degrees. atan gives only -90 to 90, so the sign of a negative m_fDx is lost and
// CalcuDxDy rebuilds the same offsets only for segments with m_fDx not below zero. A near-vertical
// segment skips the division and gets 90.
void CXianDuan::CalcuAngle() {
  m_fJiaoDu = std::fabs(m_fDx) < kEps ? 90.0f : std::atan(m_fDy / m_fDx) * 180 / kPi;
}
void CXianDuan::CalcuLen() { m_fLen = std::sqrt(m_fDx * m_fDx + m_fDy * m_fDy); }
// The way back from length and angle to offsets. The four fields are not tied together, so whoever
// edits one pair has to call the matching functions for the other.
void CXianDuan::CalcuDxDy() {
  m_fDx = m_fLen * std::cos(m_fJiaoDu * kPi / 180);
  m_fDy = m_fLen * std::sin(m_fJiaoDu * kPi / 180);
}
// Offsets, angle and length are all stored although they depend on each other. LoadData takes them
// as written and recalculates nothing.
int CXianDuan::SaveData(Writer& w) const {
  w.Line("%f,%f,%f,%f\n", m_fDx, m_fDy, m_fJiaoDu, m_fLen);
  return 1;
}
int CXianDuan::LoadData(Reader& r) {
  r.Scan("%f,%f,%f,%f", &m_fDx, &m_fDy, &m_fJiaoDu, &m_fLen);
  return 1;
}

// The section's own line goes before the segment's line, and LoadData must read them in that same
// order.
int CJieGouMian::SaveData(Writer& w) const {
  w.Line("%f,%f,%f\n", m_fQiDian, m_fC, m_fFai);
  return CXianDuan::SaveData(w);
}
int CJieGouMian::LoadData(Reader& r) {
  r.Scan("%f,%f,%f", &m_fQiDian, &m_fC, &m_fFai);
  return CXianDuan::LoadData(r);
}

int CYanCeng::SaveData(Writer& w) const {
  w.Line("%f,%f,%f,%f,%d,%f,%f,%f\n", m_fGama, m_fC, m_fFai, m_fDelta, m_nK0Type, m_fK0, m_fMu, m_fFrbk);
  return 1;
}
int CYanCeng::LoadData(Reader& r) {
  r.Scan("%f,%f,%f,%f,%d,%f,%f,%f", &m_fGama, &m_fC, &m_fFai, &m_fDelta, &m_nK0Type, &m_fK0, &m_fMu, &m_fFrbk);
  return 1;
}

// The layer takes five lines with a fixed order of fields. Lines carry no names, so a field added
// or moved here must change in LoadData at the same position.
int CJP_TuCengLayer::SaveData(Writer& w) const {
  w.Line("%d,%d,%f,%f,%f\n", m_nType, m_nFlag, m_fHou, m_fGama, m_fGamaF);
  w.Line("%f,%f,%f,%f,%f,%f\n", m_fC, m_fFai, m_fValue7, m_fValue8, m_fFrbk, m_fValue10);
  w.Line("%d,%f,%f,%f\n", m_nKangLiMethod, m_fM, m_fCm, m_fK);
  w.Line("%f,%f,%f,%f,%f\n", m_fValue16, m_fValue17, m_fValue18, m_fValue19, m_fValue20);
  w.Line("%d,%f,%f,%f\n", m_nFlag21, m_fValue22, m_fValue23, m_fValue24);
  return 1;
}
int CJP_TuCengLayer::LoadData(Reader& r) {
  r.Scan("%d,%d,%f,%f,%f", &m_nType, &m_nFlag, &m_fHou, &m_fGama, &m_fGamaF);
  r.Scan("%f,%f,%f,%f,%f,%f", &m_fC, &m_fFai, &m_fValue7, &m_fValue8, &m_fFrbk, &m_fValue10);
  r.Scan("%d,%f,%f,%f", &m_nKangLiMethod, &m_fM, &m_fCm, &m_fK);
  r.Scan("%f,%f,%f,%f,%f", &m_fValue16, &m_fValue17, &m_fValue18, &m_fValue19, &m_fValue20);
  r.Scan("%d,%f,%f,%f", &m_nFlag21, &m_fValue22, &m_fValue23, &m_fValue24);
  return 1;
}

// Starts from the default values and replaces the safety and adjustment factors. The four m_fE_
// limits are not touched and stay at their defaults.
CJP_RongXuData CJP_RongXuData::Seismic() {
  CJP_RongXuData s;
  s.m_fK_HuaYi = 1.1f, s.m_fK_QingFu = 1.3f, s.m_fValue7 = 0, s.m_fValue8 = 0;
  s.m_fK_YuanHu = 1.1f, s.m_fK_PingMian = 1.1f;
  s.m_fKZ_DiJi = 1.3f, s.m_fKZ_QiTiYa = 0.9f, s.m_fKZ_SuTongYa = 0.8f, s.m_fKZ_QiTiJian = 0.75f;
  s.m_fKZ_SuTongJian = 0.85f, s.m_fValue16 = 0.75f, s.m_fValue17 = 0.85f;
  return s;
}

int CJP_RongXuData::SaveData(Writer& w) const {
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fK_HuaYi, m_fK_QingFu, m_fE_TuZhi, m_fE_YanZhi, m_fE_QiTi, m_fE_SuTong,
         m_fValue7, m_fValue8, m_fK_YuanHu, m_fK_PingMian);
  w.Line("%f,%f,%f,%f,%f,%f,%f\n", m_fKZ_DiJi, m_fKZ_QiTiYa, m_fKZ_SuTongYa, m_fKZ_QiTiJian, m_fKZ_SuTongJian,
         m_fValue16, m_fValue17);
  return 1;
}

// Fills both lines from the reader without checking anything itself; the callers look at the
// header or at the reader's damage state.
int CJP_RongXuData::LoadData(Reader& r) {
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fK_HuaYi, &m_fK_QingFu, &m_fE_TuZhi, &m_fE_YanZhi, &m_fE_QiTi,
         &m_fE_SuTong, &m_fValue7, &m_fValue8, &m_fK_YuanHu, &m_fK_PingMian);
  r.Scan("%f,%f,%f,%f,%f,%f,%f", &m_fKZ_DiJi, &m_fKZ_QiTiYa, &m_fKZ_SuTongYa, &m_fKZ_QiTiJian, &m_fKZ_SuTongJian,
         &m_fValue16, &m_fValue17);
  return 1;
}

namespace {
constexpr const char* kOptionFile = "JPDTQ.cfg";
// As the other option files: the user's copy in the user's data folder, the
// program folder's copy supplying the first values.
CString UserRongXuPath() { return paths::UserDataFolder("Murus") + kOptionFile; }
// Reading prefers the user's copy and falls back to the one beside the program. Saving goes to the
// user's path only, so after the first save the program folder's copy is no longer read for this
// user.
CString RongXuPath() {
  const CString user = UserRongXuPath();
  return paths::FileExists(user) ? user : paths::FindNoCase(G_strExePath, kOptionFile);
}
}  // namespace

int CJP_RongXuData::SaveData() const {
  std::error_code ec;
  // The error code overload does not throw. If the folder can't be made, opening the file below
  // fails and the function returns 0.
  std::filesystem::create_directories(paths::UserDataFolder("Murus").str(), ec);
  const CString path = UserRongXuPath();
  FILE* fp = open_file_no_comment(path.GetString(), "wt");
  if (!fp) return 0;
  Writer w(fp);
  w.Line("%s\n", kOptionHeader);
  SaveData(w);
  // fclose stands first in the condition so that it runs even after a failed write. It also
  // flushes the buffer, so a full disk may show up only here.
  const bool ok = std::fclose(fp) == 0 && !w.Failed();
  --JS_OpenFileNum;
  return ok ? 1 : 0;
}

int CJP_RongXuData::LoadData() {
  FILE* fp = open_file_no_comment(RongXuPath().GetString(), "rt");
  if (!fp) return 0;
  char head[290] = {};
  // strstr accepts the header anywhere in the first line, so a byte-order mark in front of it does
  // no harm. Without the header, nothing is read and the current values stay.
  const bool ok = std::fgets(head, sizeof head, fp) && std::strstr(head, kOptionHeader);
  if (ok) {
    // Read into a copy: a cut file keeps the values it does not hold.
    CJP_RongXuData read = *this;
    Reader r(fp);
    read.LoadData(r);
    *this = read;
  }
  CloseCounted(fp);
  return ok ? 1 : 0;
}

// ---------------------------------------------------------------- base

CJPDTQ_Base::CJPDTQ_Base() {
  m_nBiaoZhun = BZ_JIANZHU;
  m_DiZhen.Reset(BZ_JIANZHU);
  m_nChaoZaiFangFa = 0;
  m_fMaiShen = 0.8f;
  // Only the first m_nPoXianNum segments count. The two set here are a rise of 2 over 7 and then a
  // level stretch of 10.
  m_nPoXianNum = 2;
  m_PoXian[0].m_fDx = 7.0f, m_PoXian[0].m_fDy = 2.0f;
  m_PoXian[1].m_fDx = 10.0f, m_PoXian[1].m_fDy = 0.0f;
  ClearExcerpts();
  AddExcerpt("(一) 作用在挡土墙上的力系计算", "基础边缘地基承载力");
  static const char* const kLoads[11] = {"挡墙结构自重",       "岩土重力",           "墙顶上的有效永久荷载",
                                         "墙顶与第二破裂面间有效荷载", "墙背侧岩土侧压力", "墙背侧地表荷载引起岩土侧压力",
                                         "计算水位的浮力",     "墙背侧计算水位的静水压力", "墙面侧计算水位的静水压力",
                                         "地震作用力",         "墙面侧被动岩土压力"};
  // All kMaxZuHe combinations are filled, not only the two in use, so raising m_nZuHeNum later
  // finds named combinations with 11 loads, each taking part with factor 1.
  for (int i = 0; i < kMaxZuHe; ++i) {
    CDTQ_HeZaiZuHe& z = m_ZuHe[i];
    z.m_strZuHeMing = CStringFormat("组合%d", i + 1);
    z.m_fZuHeXiShu = 1.0f;
    z.m_nHeZaiNum = 11;
    for (int k = 0; k < 11; ++k) {
      z.m_strHeZaiName[k] = kLoads[k];
      z.m_bCanYu[k] = 1;
      z.m_fFenXiang[k] = 1.0f;
      // The marks follow the positions in kLoads: index 5, the pressure from surface loads, gets
      // 1, index 9, the earthquake action, gets 4, and the others get 0. Reordering kLoads means
      // changing these numbers too.
      z.m_aBiaoZhi[k] = k == 5 ? 1 : (k == 9 ? 4 : 0);
    }
  }
  m_nZuHeNum = 2;
  m_MianCePoXian[0] = CXianDuan(5, 0);
  m_MianCePoXian[1] = CXianDuan(2, 15);
  // Entry 0 keeps the ordinary defaults and entry 1 holds the seismic set. WriteJP and ReadJP
  // store them in this order.
  m_RongXu[1] = CJP_RongXuData::Seismic();
}

int CJPDTQ_Base::Is_HNT_GangJin() {
  switch (m_nType) {
    case 1: case 2: case 5: case 6: case 13: case 14: case 15: return 1;
    default: return 0;
  }
}

// Rebuilds the list of result files from the given base name. Clearing first keeps repeated calls
// from piling up entries. The sketch comes first, then one diagram per combination, numbered from
// 1, and all of them share one report file.
int CJPDTQ_Base::ResultNames(CString name) {
  CJsBaseData::SetFileName(name);
  m_strName = name;
  ClearResults();
  // The count is clamped because it indexes m_ZuHe below.
  const int n = Clamp(m_nZuHeNum, 0, kMaxZuHe);
  const CString rtf = name + ReportSuffix() + ".RTF";
  AddResult("计算简图", name + SketchSuffix() + ".DXF", rtf);
  for (int i = 1; i <= n; ++i)
    AddResult(CStringFormat("(%d)%s", i, m_ZuHe[i - 1].m_strZuHeMing.GetString()),
              CStringFormat(DiagramFormat(), name.GetString(), i), rtf);
  return 1;
}

// Keeps three points of the last outline: the heel, the toe, and the corner where the back line
// meets the base line. The outline functions call it, so the points are only as fresh as the last
// outline; code that needs them, such as GetQiangBeiN1, asks for the outline first.
void CJPDTQ_Base::Record(float zx, float zy, float tx, float ty, float kx, float ky) {
  m_fZhongX = zx, m_fZhongY = zy;
  m_fZhiX = tx, m_fZhiY = ty;
  m_fQiangJiaoX = kx, m_fQiangJiaoY = ky;
}

// ---------------------------------------------------------------- files

int CJPDTQ_Base::WriteJP(FILE* fp) {
  Writer w(fp);
  // The fifth value is the block version. ReadJP chooses by it which later parts to expect, so a
  // change of layout needs a higher number and a branch there.
  w.Line("%d,%d,%d,%f,%d,%f,%f\n", m_nBianPoType, m_nBianPoDengJi, m_nBianPoChengYin, m_fJiDiMoCa, kBlockVersion,
         m_fZengDaXiShu2, m_fXiuZhengBeta1);
  m_JcHNTDiBan.SaveData(w);
  m_YanCeng.SaveData(w);
  w.Line("%d,%d,%f,%d,%f\n", m_bQiangBeiJGM, m_bLaLieXi, m_fLaLieXiDist, m_bLieXiShui, m_fLieXiShuiDepth);
  m_QiangBeiJGM.SaveData(w);
  // The clamp changes the member itself, so the count written on the next line and the number of
  // records that follow always agree.
  m_nXianDuanNum = Clamp(m_nXianDuanNum, 0, kMaxXianDuan);
  w.Line("%d,%f,%d\n", m_nReserved1, m_fReserved2, m_nXianDuanNum);
  for (int i = 0; i < m_nXianDuanNum; ++i) m_XianDuan[i].SaveData(w);
  w.Line("%d,%d,%d,%d,%d,%f,%f,%f,%d,%d,%f\n", m_nTuYaLiMethod, m_nYanShiYaLiMethod, m_bYouXianTianTu, m_bKuLunSouSuo,
         m_nShuiMethod, m_fTiaoZhengXiShu, m_fZengDaXiShu, m_fJingZhiBeta1, m_nReserved4, m_nYaLiFenBu,
         m_fBeiDongZheJian);
  // These three counts are brought into range before the line that stores them, for the same
  // reason as the segment count above.
  m_nMianCePoXianNum = Clamp(m_nMianCePoXianNum, 0, kMaxXianDuan);
  m_nTuCengNum_Up = Clamp(m_nTuCengNum_Up, 0, kMaxJPTuCeng);
  m_nTuCengNum_Down = Clamp(m_nTuCengNum_Down, 0, kMaxJPTuCeng);
  w.Line("%f,%d,%d,%d,%f,%f,%d,%d\n", m_fReserved5, m_nMianCePoXianNum, m_bZhengTiJGM, m_bLieXiMian, m_fLieXiDist,
         m_fZongHeGama, m_nTuCengNum_Up, m_nTuCengNum_Down);
  for (int i = 0; i < m_nMianCePoXianNum; ++i) m_MianCePoXian[i].SaveData(w);
  m_ZhengTiJGM.SaveData(w);
  for (int i = 0; i < m_nTuCengNum_Up; ++i) m_TuCeng_Up[i].SaveData(w);
  for (int i = 0; i < m_nTuCengNum_Down; ++i) m_TuCeng_Down[i].SaveData(w);
  m_RongXu[0].SaveData(w);
  m_RongXu[1].SaveData(w);
  // The base class writes to the same stream right after this block. A failure so far is checked
  // first, because the tail uses a new Writer and would not show it.
  if (w.Failed() || !CDTQ_Base::SaveData(fp)) return 0;
  Writer tail(fp);
  // At least one layer is written even when the count is 0, and at most kMaxTuCengStored.
  const int layers = Clamp(m_nTuCengNum, 1, kMaxTuCengStored);
  tail.Line("%d, %d, %d\n", layers, m_bErJieZhiPo, m_nFangPoMethod);
  for (int i = 0; i < layers; ++i) m_TuCeng[i].SaveData(tail);
  return tail.Failed() ? 0 : 1;
}

// Reads what WriteJP wrote, in the same order, and fills in what older block versions lack. A
// failure can leave the object half filled, which is why LoadPath reads into a copy.
int CJPDTQ_Base::ReadJP(FILE* fp) {
  Reader r(fp);
  int version = 0;
  r.Scan("%d,%d,%d,%f,%d,%f,%f", &m_nBianPoType, &m_nBianPoDengJi, &m_nBianPoChengYin, &m_fJiDiMoCa, &version,
         &m_fZengDaXiShu2, &m_fXiuZhengBeta1);
  // Blocks before version 3 have no usable values for these two factors, so they are set here:
  // 1.15 for a rock slope, 1.3 for other slopes, and 1.3 for the second factor.
  if (version < 3) {
    m_fZengDaXiShu2 = m_nBianPoType == JP_YANZHI ? 1.15f : 1.3f;
    m_fXiuZhengBeta1 = 1.3f;
  }
  // A version 0 block has no base slab record. Reading one there would take the rock layer's line
  // for it and shift everything after it.
  if (version > 0) m_JcHNTDiBan.LoadData(r);
  m_YanCeng.LoadData(r);
  r.Scan("%d,%d,%f,%d,%f", &m_bQiangBeiJGM, &m_bLaLieXi, &m_fLaLieXiDist, &m_bLieXiShui, &m_fLieXiShuiDepth);
  m_QiangBeiJGM.LoadData(r);
  r.Scan("%d,%f,%d", &m_nReserved1, &m_fReserved2, &m_nXianDuanNum);
  // Counts index fixed lists: a count beyond them means the file is not one of ours.
  if (m_nXianDuanNum < 0 || m_nXianDuanNum > kMaxXianDuan) return r.MarkDamaged(), 0;
  for (int i = 0; i < m_nXianDuanNum; ++i) m_XianDuan[i].LoadData(r);
  r.Scan("%d,%d,%d,%d,%d,%f,%f,%f,%d,%d,%f", &m_nTuYaLiMethod, &m_nYanShiYaLiMethod, &m_bYouXianTianTu, &m_bKuLunSouSuo,
         &m_nShuiMethod, &m_fTiaoZhengXiShu, &m_fZengDaXiShu, &m_fJingZhiBeta1, &m_nReserved4, &m_nYaLiFenBu,
         &m_fBeiDongZheJian);
  r.Scan("%f,%d,%d,%d,%f,%f,%d,%d", &m_fReserved5, &m_nMianCePoXianNum, &m_bZhengTiJGM, &m_bLieXiMian, &m_fLieXiDist,
         &m_fZongHeGama, &m_nTuCengNum_Up, &m_nTuCengNum_Down);
  // All three counts are tested before any loop uses them as a limit for its array.
  if (m_nMianCePoXianNum < 0 || m_nMianCePoXianNum > kMaxXianDuan || m_nTuCengNum_Up < 0 ||
      m_nTuCengNum_Up > kMaxJPTuCeng || m_nTuCengNum_Down < 0 || m_nTuCengNum_Down > kMaxJPTuCeng)
    return r.MarkDamaged(), 0;
  for (int i = 0; i < m_nMianCePoXianNum; ++i) m_MianCePoXian[i].LoadData(r);
  m_ZhengTiJGM.LoadData(r);
  for (int i = 0; i < m_nTuCengNum_Up; ++i) m_TuCeng_Up[i].LoadData(r);
  for (int i = 0; i < m_nTuCengNum_Down; ++i) m_TuCeng_Down[i].LoadData(r);
  m_RongXu[0].LoadData(r);
  m_RongXu[1].LoadData(r);
  // The base class block follows on the same stream, so it must be read exactly here, between the
  // two allowable-value records and the layer tail.
  if (r.Damaged() || !CDTQ_Base::LoadData(fp)) return 0;
  if (version >= 2) {
    Reader tail(fp);
    int layers = 1;
    // The tail grew with the version: 2 and 3 hold only the layer count, 4 adds m_bErJieZhiPo, and
    // 5 adds m_nFangPoMethod. For version 4, m_nFangPoMethod keeps the value it had before
    // loading.
    if (version <= 3) {
      tail.Scan("%d", &layers);
      m_bErJieZhiPo = 0;
    } else if (version == 4) {
      tail.Scan("%d, %d", &layers, &m_bErJieZhiPo);
    } else {
      tail.Scan("%d, %d, %d", &layers, &m_bErJieZhiPo, &m_nFangPoMethod);
    }
    if (layers < 0 || layers > kMaxTuCeng) return 0;
    m_nTuCengNum = layers;
    for (int i = 0; i < layers; ++i) m_TuCeng[i].LoadData(tail);
    if (tail.Damaged()) return 0;
  }
  // The search flag has a meaning only for a soil slope with the JP_KULUN method. In any other
  // combination a stored flag is cleared.
  if (!(m_nBianPoType == JP_TUZHI && m_nTuYaLiMethod == JP_KULUN && m_bKuLunSouSuo)) m_bKuLunSouSuo = 0;
  // Without layered fill, one layer remains, set up by SetFirstTuCeng. This has to follow the
  // tail, which would otherwise put the stored count back.
  if (!m_bFenCengTianTu) {
    m_nTuCengNum = 1;
    SetFirstTuCeng();
  }
  return 1;
}

int CJPDTQ_Base::SaveData(FILE* fp) { return fp ? WriteJP(fp) : 0; }

// Consumes the first line and leaves the stream at the type's own block. The identifier must be
// followed by the line end, a comma or a space, so for a tag AB the line "AB,1" passes, while
// "ABC" is refused with a message.
int CJPDTQ_Base::ReadTag(FILE* fp) {
  const std::string first = FirstLine(fp);
  const size_t n = std::strlen(Tag());
  if (first.compare(0, n, Tag()) != 0 || (first.size() > n && first[n] != ',' && first[n] != ' ')) {
    tell_error1(201, "文件不是本类挡土墙的数据文件(标识: %s)。", first.c_str());
    return 0;
  }
  return 1;
}

int CJPDTQ_Base::LoadData(FILE* fp) { return fp ? ReadJP(fp) : 0; }

namespace {
// The stream form of a gravity, balance-weight, cantilever or counterfort wall: the
// identifier, the type's own block, then the building-slope block.
template <class Own, class Wall>
int SaveSolid(Wall& wall, FILE* fp, const char* tag) {
  // The texts are checked before the first line goes out, so a refused model writes nothing.
  if (!fp || !wall.CheckTexts()) return 0;
  Writer w(fp);
  w.Line("%s\n", tag);
  // The qualified call picks the intermediate class's block. A plain wall.SaveData would come back
  // into this function and never end.
  if (w.Failed() || !wall.Own::SaveData(fp)) return 0;
  return wall.CJPDTQ_Base::SaveData(fp);
}
}  // namespace

int CJPDTQ_Base::SavePath(char* path) {
  // This has to come before opening, since mode "wt" empties an existing file at once.
  if (!CheckTexts()) return 0;
  FILE* fp = open_file(path, "wt");
  if (!fp) return 0;
  const int ok = WriteFile(fp);
  const bool closed = std::fclose(fp) == 0;
  --JS_OpenFileNum;
  if (!ok || !closed) {
    murus::ReportWriteFailure(path);
    return 0;
  }
  // The model takes the new file name only after a complete write and a good close.
  SetFileName_(path);
  return 1;
}

int CJPDTQ_Base::LoadPath(char* path) {
  FILE* fp = open_file(path, "rt");
  if (!fp) return 0;
  // Read into a copy: a foreign, cut or damaged file leaves the model as it was.
  std::unique_ptr<CJPDTQ_Base> copy(NewCopy());
  const int ok = copy->ReadFile(fp);
  CloseCounted(fp);
  if (!ok) {
    tell_error1(201, "数据文件“%s”无法读入，保留原有数据。", path);
    return 0;
  }
  TakeFrom(*copy);
  SetFileName_(path);
  return 1;
}

// ---------------------------------------------------------------- gravity types

CJPDTQ_ZhongLi_Base::CJPDTQ_ZhongLi_Base() { m_fTuSun_LaYingLi = 0.23f; }

// Horizontal distance of the wall back from its top edge at depth d. Below the wall it stays at
// the value for the full height: with m_fH = 5 and m_fBeiN1 = 0.2, depth 3 gives 0.6 and depth 7
// gives 1.0.
float CJPDTQ_ZhongLi_Base::Get_X0Po(float d) {
  if (d <= kEps) return 0;
  return d < m_fH - kEps ? d * m_fBeiN1 : m_fH * m_fBeiN1;
}

// The two angles go out in radians, while nF, nB and n2 stay slopes, horizontal per vertical for
// face and back and vertical per horizontal for the base.
int CJPDTQ_ZhongLi_Base::Set_JSCS(float& H, float& backAngle, float& delta, float& nF, float& nB, float& n2) {
  H = m_fH;
  backAngle = std::atan(m_fBeiN1);
  delta = m_fQiangBei_Delta * kPi / 180;
  nF = m_fMianN, nB = m_fBeiN1, n2 = m_fDiN2;
  return 1;
}

// Makes the options agree by zeroing the sizes of those switched off; the old values are lost. The
// outline functions call it, so even asking for corner points can change the model.
void CJPDTQ_ZhongLi_Base::Check_XieTiaoXing() {
  // This must come first, because m_bTuSun decides below whether the base slope or the m_fTuSun_
  // sizes are cleared.
  if (m_bKuoZhanJiChu) m_bTuSun = 0;
  if (!m_bQiangZhiTaiJie) m_fB1 = m_fH1 = m_fB2 = m_fH2 = 0;
  if (m_bTuSun)
    m_fDiN2 = 0;
  else
    m_fTuSun_BT1 = m_fTuSun_BT = m_fTuSun_HT = 0;
}

// The outline builds a step that has only a width or only a height.
int CJPDTQ_ZhongLi_Base::Has_TaiJie(int k) const {
  if (!m_bQiangZhiTaiJie) return 0;
  const float b = k == 0 ? m_fB1 : m_fB2, h = k == 0 ? m_fH1 : m_fH2;
  return b >= 0.001f || h >= 0.001f;
}

// A step counts (its top is a section to check) only with both a width and a height.
int CJPDTQ_ZhongLi_Base::Get_TaiJieNum() const {
  if (!m_bQiangZhiTaiJie) return 0;
  const int lower = m_fB1 >= 0.001f && m_fH1 >= 0.001f, upper = m_fB2 >= 0.001f && m_fH2 >= 0.001f;
  return lower + upper;
}

// Gives the face side of the foot from the toe at index 0 upward; the arrays need room for 5
// points. The origin is the top of the face, x grows toward the back and y is negative downward.
// The result is 1, 3 or 5 points, for no steps, the lower step only, or both.
int CJPDTQ_ZhongLi_Base::ToePoints(float* x, float* y) const {
  const float H = m_fH, nF = m_fMianN, nS = m_bTaiJieTongPo == 1 ? m_fMianN : m_fTaiJieN;
  if (!m_bQiangZhiTaiJie) {
    x[0] = -H * nF, y[0] = -H;
    return 1;
  }
  if (!Has_TaiJie(1)) {
    // Works down from the face's end to the toe. With H = 5, m_fH1 = 0.5, m_fB1 = 0.3 and both
    // slopes 0.1, the face ends at (-0.45, -4.5), the step's edge is at (-0.75, -4.5) and the toe
    // at (-0.8, -5).
    const float s2y = -(H - m_fH1), s2x = s2y * nF;
    x[2] = s2x, y[2] = s2y;
    x[1] = s2x - m_fB1, y[1] = s2y;
    x[0] = x[1] - m_fH1 * nS, y[0] = -H;
    return 3;
  }
  const float s4y = -(H - m_fH1 - m_fH2), s4x = s4y * nF;
  x[4] = s4x, y[4] = s4y;
  x[3] = s4x - m_fB2, y[3] = s4y;
  x[2] = x[3] - m_fH2 * nS, y[2] = -(H - m_fH1);
  x[1] = x[2] - m_fB1, y[1] = y[2];
  x[0] = x[1] - m_fH1 * nS, y[0] = -H;
  return 5;
}

int CJPDTQ_ZhongLi_Base::SaveData(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f\n", m_fH, m_fB, m_fH_up, m_fB_Tai, m_fMianN, m_fBeiN_up, m_fBeiN1, m_fDiN2);
  w.Line("%d,%f,%f,%f,%f,%d,%f,%d,%f,%f,%d,%d,%f,%f,%f,%d,%d\n", m_bQiangZhiTaiJie, m_fB1, m_fH1, m_fB2, m_fH2,
         m_bTaiJieTongPo, m_fTaiJieN, m_bQiangZhongTaiJie, m_fB3, m_fH3, m_bKuoZhanJiChu, m_bTuSun, m_fTuSun_BT1,
         m_fTuSun_BT, m_fTuSun_HT, m_JcHNTDiBan.m_nHNT, m_JcHNTDiBan.m_nGangJin);
  w.Line("%f,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d\n", m_fQiTi_Gama, m_nCaiLiao, m_nHntGrade, m_fQiTi_f, m_fValueA,
         m_fQiTi_fv, m_fValueB, m_fValueC, m_fZhouLiXiShu, m_fGamaBeta, m_fAlphaSJ, m_nFlagA, m_nFlagB, m_bJianZhouLi);
  return w.Failed() ? 0 : 1;
}

int CJPDTQ_ZhongLi_Base::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f", &m_fH, &m_fB, &m_fH_up, &m_fB_Tai, &m_fMianN, &m_fBeiN_up, &m_fBeiN1, &m_fDiN2);
  r.Scan("%d,%f,%f,%f,%f,%d,%f,%d,%f,%f,%d,%d,%f,%f,%f,%d,%d", &m_bQiangZhiTaiJie, &m_fB1, &m_fH1, &m_fB2, &m_fH2,
         &m_bTaiJieTongPo, &m_fTaiJieN, &m_bQiangZhongTaiJie, &m_fB3, &m_fH3, &m_bKuoZhanJiChu, &m_bTuSun,
         &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT, &m_JcHNTDiBan.m_nHNT, &m_JcHNTDiBan.m_nGangJin);
  r.Scan("%f,%d,%d,%f,%f,%f,%f,%f,%f,%f,%f,%d,%d,%d", &m_fQiTi_Gama, &m_nCaiLiao, &m_nHntGrade, &m_fQiTi_f, &m_fValueA,
         &m_fQiTi_fv, &m_fValueB, &m_fValueC, &m_fZhouLiXiShu, &m_fGamaBeta, &m_fAlphaSJ, &m_nFlagA, &m_nFlagB,
         &m_bJianZhouLi);
  // The checks know masonry and plain concrete only; any other kind was never written by us.
  if (!r.Damaged() && m_nCaiLiao != 0 && m_nCaiLiao != 1) r.MarkDamaged();
  return r.Damaged() ? 0 : 1;
}

int CJPDTQ_ZhongLi::SaveData(FILE* fp) { return SaveSolid<CJPDTQ_ZhongLi_Base>(*this, fp, Tag()); }
// The chain stops at the first part that fails. Its order is the file's order: identifier, gravity
// block, then building-slope block.
int CJPDTQ_ZhongLi::LoadData(FILE* fp) {
  return fp && ReadTag(fp) && CJPDTQ_ZhongLi_Base::LoadData(fp) && CJPDTQ_Base::LoadData(fp) ? 1 : 0;
}
int CJPDTQ_HengZhong::SaveData(FILE* fp) { return SaveSolid<CJPDTQ_ZhongLi_Base>(*this, fp, Tag()); }
int CJPDTQ_HengZhong::LoadData(FILE* fp) {
  return fp && ReadTag(fp) && CJPDTQ_ZhongLi_Base::LoadData(fp) && CJPDTQ_Base::LoadData(fp) ? 1 : 0;
}

CJPDTQ_ZhongLi::CJPDTQ_ZhongLi() {
  m_nType = DTQ_ZHONGLI;
  m_strKindTitle = "重力式挡墙";
  m_strKindTag = "jpzl";
}

// Walks from the top of the face over the back and heel to the toe and up the face, giving 7 to 11
// points. Indexes 0 to 5 have fixed meanings and the toe is always at 6.
int CJPDTQ_ZhongLi::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  float tx[5], ty[5];
  const int nt = ToePoints(tx, ty);
  float kx, ky;
  // The corner is where the back line, going down from the top, meets the base line through the
  // toe. With m_fB = 1, m_fBeiN1 = 0.2, a vertical face, a level base and H = 5 it lies at (2,
  // -5).
  Meet(m_fB, 0, m_fBeiN1, -1, tx[0], ty[0], 1, -m_fDiN2, kx, ky);
  x[0] = 0, y[0] = 0;
  x[1] = m_fB, y[1] = 0;
  // Points 2 to 5 start on the corner, so a wall without a back step keeps the same numbering,
  // with coinciding points.
  for (int i = 2; i <= 5; ++i) x[i] = kx, y[i] = ky;
  if (m_fB3 > 0.001f) {
    // L is the level of the back step's top, measured up from the toe. The step is built only if
    // that lies above the corner, which a sloping base can put lower than the toe.
    const float L = ty[0] + m_fH3;
    if (L > ky + 0.001f) {
      x[2] = m_fB - m_fBeiN1 * L, y[2] = L;
      x[3] = x[2] + m_fB3, y[3] = L;
      // The heel moves out only when the step reaches past the corner, and it then lies on the
      // extended base line. With the corner at (2, -5), a step 0.5 by 0.5 starts at (1.9, -4.5)
      // and puts the heel at (2.4, -5).
      if (x[3] >= kx)
        x[4] = x[3], y[4] = ty[0] - (x[3] - tx[0]) * m_fDiN2;
    }
  }
  for (int i = 0; i < nt; ++i) x[6 + i] = tx[i], y[6 + i] = ty[i];
  Record(x[4], y[4], tx[0], ty[0], kx, ky);
  return 6 + nt;
}

CJPDTQ_HengZhong::CJPDTQ_HengZhong() {
  m_nType = DTQ_HENGZHONG;
  m_strKindTitle = "衡重式挡墙";
  m_strKindTag = "jphz";
  m_fH = 9.6f;
  m_fMianN = 0.15f;
  m_fTaiJieN = 0.15f;
  m_fBeiN1 = -0.2f;
}

// Offset of the back, with a jump at the platform. For an upper height of 4 at slope 0.3, a
// platform of 1, a lower slope of -0.2 and a wall height of 9, depth 2 gives 0.6, depth 4 gives
// 2.2, the platform's outer edge, and depth 9 gives 1.2.
float CJPDTQ_HengZhong::Get_X0Po(float d) {
  if (d <= kEps) return 0;
  const float Hup = m_fH_up, top = Hup * m_fBeiN_up;
  if (d < Hup - kEps) return d * m_fBeiN_up;
  if (d <= Hup + kEps) return top + m_fB_Tai;
  return top + m_fB_Tai + m_fBeiN1 * (std::min(d, m_fH) - Hup);
}

// Like the gravity outline, but with two more points for the platform, so the heel is at index 6,
// the toe at 8, and the arrays need room for 13.
int CJPDTQ_HengZhong::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  float tx[5], ty[5];
  const int nt = ToePoints(tx, ty);
  x[0] = 0, y[0] = 0;
  x[1] = m_fB, y[1] = 0;
  x[2] = m_fB + m_fBeiN_up * m_fH_up, y[2] = -m_fH_up;
  x[3] = x[2] + m_fB_Tai, y[3] = y[2];
  float kx, ky;
  // Here the back line starts at the platform's outer edge, not at the wall top.
  Meet(x[3], y[3], m_fBeiN1, -1, tx[0], ty[0], 1, -m_fDiN2, kx, ky);
  for (int i = 4; i <= 7; ++i) x[i] = kx, y[i] = ky;
  if (m_fB3 > 0.001f) {
    const float L = ty[0] + m_fH3;
    if (L > ky + 0.001f) {
      x[4] = x[3] + (y[3] - L) * m_fBeiN1, y[4] = L;
      x[5] = x[4] + m_fB3, y[5] = L;
      if (x[5] >= kx) x[6] = x[5], y[6] = ty[0] - (x[5] - tx[0]) * m_fDiN2;
    }
  }
  for (int i = 0; i < nt; ++i) x[8 + i] = tx[i], y[8 + i] = ty[i];
  Record(x[6], y[6], tx[0], ty[0], kx, ky);
  return 8 + nt;
}

// ---------------------------------------------------------------- cantilever types

CJPDTQ_XuanBi_Base::CJPDTQ_XuanBi_Base() = default;

// The back angle is that of the assumed plane from the top back edge to the heel, with the fill's
// own friction angle acting on it. nB still returns the slope of the real stem back.
int CJPDTQ_XuanBi_Base::Set_JSCS(float& H, float& backAngle, float& delta, float& nF, float& nB, float& n2) {
  H = m_fH;
  backAngle = std::atan(GetQiangBeiN1());
  delta = m_fTianTu_Fai * kPi / 180;
  nF = m_fMianN, nB = m_fBeiN1, n2 = m_fDiN2;
  return 1;
}

void CJPDTQ_XuanBi_Base::Check_XieTiaoXing() {
  if (m_bTuSun)
    m_fDiN2 = 0;
  else
    m_fTuSun_BT1 = m_fTuSun_BT = m_fTuSun_HT = 0;
}

float CJPDTQ_XuanBi_Base::GetQiangBeiN1() {
  float x[20], y[20];
  // Called for its side effect too: it records the heel point used on the next line. With the top
  // back edge at x = 0.5 and the heel at (2.5, -5) the slope is 0.4.
  GetQiangJiaoDian(x, y);
  return -m_fZhongY > kEps ? (m_fZhongX - x[1]) / (-m_fZhongY) : 0;
}

// Stem thickness at a depth, found by cutting the back and face lines with a long horizontal line.
// xBack and xFace return the two cuts.
float CJPDTQ_XuanBi_Base::Get_B(float depth, float& xBack, float& xFace) {
  float x[20], y[20];
  GetQiangJiaoDian(x, y);
  // The lower end of the face has a different index in the two outlines: 7 in the counterfort's
  // eight points, 9 in the cantilever's ten.
  const int face = m_nType == DTQ_FUBI ? 7 : 9;
  float yy = -depth;
  JH_GetInterPoint_Line(x[1], y[1], x[2], y[2], -1000, -depth, 1000, -depth, xBack, yy, 0.00001f);
  yy = -depth;
  JH_GetInterPoint_Line(x[0], y[0], x[face], y[face], -1000, -depth, 1000, -depth, xFace, yy, 0.00001f);
  return std::fabs(xBack - xFace);
}

// T-section of a counterfort at depth y, both sizes growing linearly down to the base slab. With
// m_fB = 0.3, m_fDL1 = 2, m_fFuBiHou = 0.4, m_fFuBiJianJu = 3 and D = 4, depth 2 gives h = 1.3 and
// b = min(2.2, 1.7) = 1.7. The lower limit on D prevents a division by zero.
int CJPDTQ_XuanBi_Base::Get_H_T(float y, float& h, float& b) const {
  const float D = std::max(m_fH - m_fDH, 0.00001f);
  h = m_fB + m_fDL1 * y / D;
  b = std::min(m_fFuBiHou + 12 * m_fB * y / D, m_fFuBiHou + (m_fFuBiJianJu - m_fFuBiHou) * y / D);
  return 1;
}

int CJPDTQ_XuanBi_Base::SaveData(FILE* fp) {
  if (!fp) return 0;
  Writer w(fp);
  w.Line("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f\n", m_fH, m_fB, m_fMianN, m_fBeiN1, m_fDL, m_fDH, m_fDH0, m_fDL1, m_fDH1,
         m_fDH2, m_fDiN2);
  w.Line("%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f\n", m_nJiaYe, m_fYB1, m_fYH1, m_fYB2, m_fYH2, m_fFuBiJianJu, m_fFuBiHou,
         m_fFuBiXuanTiao, m_bTuSun, m_fTuSun_BT1, m_fTuSun_BT, m_fTuSun_HT);
  w.Line("%f,%d,%d,%d,%f,%f,%d\n", m_fGamaQiang, m_nHntGrade, m_nZongJinGrade, m_nGuJinGrade, m_fZongJinD, m_fAs,
         m_nFlagC);
  return w.Failed() ? 0 : 1;
}

int CJPDTQ_XuanBi_Base::LoadData(FILE* fp) {
  if (!fp) return 0;
  Reader r(fp);
  r.Scan("%f,%f,%f,%f,%f,%f,%f,%f,%f,%f,%f", &m_fH, &m_fB, &m_fMianN, &m_fBeiN1, &m_fDL, &m_fDH, &m_fDH0, &m_fDL1,
         &m_fDH1, &m_fDH2, &m_fDiN2);
  r.Scan("%d,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%f", &m_nJiaYe, &m_fYB1, &m_fYH1, &m_fYB2, &m_fYH2, &m_fFuBiJianJu,
         &m_fFuBiHou, &m_fFuBiXuanTiao, &m_bTuSun, &m_fTuSun_BT1, &m_fTuSun_BT, &m_fTuSun_HT);
  r.Scan("%f,%d,%d,%d,%f,%f,%d", &m_fGamaQiang, &m_nHntGrade, &m_nZongJinGrade, &m_nGuJinGrade, &m_fZongJinD, &m_fAs,
         &m_nFlagC);
  return r.Damaged() ? 0 : 1;
}

int CJPDTQ_XuanBi::SaveData(FILE* fp) { return SaveSolid<CJPDTQ_XuanBi_Base>(*this, fp, Tag()); }
int CJPDTQ_XuanBi::LoadData(FILE* fp) {
  if (!(fp && ReadTag(fp) && CJPDTQ_XuanBi_Base::LoadData(fp) && CJPDTQ_Base::LoadData(fp))) return 0;
  // A rock slope's cantilever wall takes its pressure from the rock methods.
  if (m_nBianPoType == JP_YANZHI) m_nTuYaLiFangFa = 0;
  return 1;
}
int CJPDTQ_FuBi::SaveData(FILE* fp) { return SaveSolid<CJPDTQ_XuanBi_Base>(*this, fp, Tag()); }
int CJPDTQ_FuBi::LoadData(FILE* fp) {
  return fp && ReadTag(fp) && CJPDTQ_XuanBi_Base::LoadData(fp) && CJPDTQ_Base::LoadData(fp) ? 1 : 0;
}

CJPDTQ_XuanBi::CJPDTQ_XuanBi() {
  m_nType = DTQ_XUANBI;
  m_strKindTitle = "悬臂式挡墙";
  m_strKindTag = "jpxb";
  m_fFuBiJianJu = m_fFuBiHou = m_fFuBiXuanTiao = 0;
}

// Calculates the ten points without running the checks. Check_XieTiaoXing needs the points itself,
// and going through GetQiangJiaoDian would make the two call each other without end.
int CJPDTQ_XuanBi::Outline(float* x, float* y) {
  const float H = m_fH, nF = m_fMianN, nB = m_fBeiN1;
  // m_nJiaYe selects the haunches: 1 on the face, 2 on the back, 3 on both. An unselected haunch
  // counts as zero size, so its two points coincide.
  const bool faceH = m_nJiaYe == 1 || m_nJiaYe == 3, backH = m_nJiaYe == 2 || m_nJiaYe == 3;
  const float yb1 = faceH ? m_fYB1 : 0, yh1 = faceH ? m_fYH1 : 0, yb2 = backH ? m_fYB2 : 0, yh2 = backH ? m_fYH2 : 0;
  // Depths at which the straight back (f) and the straight face (m) end and the haunches begin.
  const float f = H - m_fDH1 - yh2, m = H - m_fDH - yh1;
  x[0] = 0, y[0] = 0;
  x[1] = m_fB, y[1] = 0;
  x[2] = m_fB + f * nB, y[2] = -f;
  x[3] = x[2] + yb2, y[3] = -(H - m_fDH1);
  x[4] = x[3] + m_fDL1, y[4] = m_fDH2 - H;
  // The face side is filled from the stem outward to the toe, because each x builds on the one
  // before. Point 5 comes last, as its level depends on the distance from the toe.
  x[9] = -m * nF, y[9] = -m;
  x[8] = x[9] - yb1, y[8] = -(H - m_fDH);
  x[7] = x[8] - m_fDL, y[7] = -(H - m_fDH0);
  x[6] = x[7], y[6] = -H;
  x[5] = x[4], y[5] = -H - (x[5] - x[6]) * m_fDiN2;
  Record(x[5], y[5], x[6], y[6], x[5], y[5]);
  return 10;
}

void CJPDTQ_XuanBi::Check_XieTiaoXing() {
  // The base class runs first because it may set m_fDiN2 to zero, which changes the heel tested
  // below.
  CJPDTQ_XuanBi_Base::Check_XieTiaoXing();
  float x[10], y[10];
  Outline(x, y);
  // The heel's underside must lie below its top. The check only reports; the outline is still
  // returned to the caller.
  if (!(y[5] < y[4] - kEps)) {
    tell_error1(6, "%s", "悬臂式挡土墙尺寸不合理!");
    tell_error1(6, "%s", "请检查几何数据墙踵端部高度!");
  }
}

int CJPDTQ_XuanBi::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  return Outline(x, y);
}

int CJPDTQ_XuanBi::GetSection(float* depth) {
  float x[10], y[10];
  GetQiangJiaoDian(x, y);
  // Depth at which a stem line, extended through the haunch, meets the line of the slab's top.
  // Lines with equal x at both ends are tilted by 0.01 before they are crossed.
  auto junction = [](float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    if (std::fabs(ax - bx) < 0.00001f) bx += 0.01f;
    if (std::fabs(cx - dx) < 0.00001f) dx += 0.01f;
    float px = ax, py = ay;
    line_point_inter(ax, ay, bx, by, cx, cy, dx, dy, px, py);
    return -py;
  };
  const float dFace = junction(x[0], y[0], x[9], y[9], x[7], y[7], x[8], y[8]);
  const float dBack = junction(x[1], y[1], x[2], y[2], x[4], y[4], x[3], y[3]);
  // The shallower of the two junctions counts as the stem's root. A root at depth 4 gives sections
  // at 1, 2, 3 and 4, the last one at the root itself.
  const float d = std::min(dFace, dBack);
  for (int i = 0; i < 4; ++i) depth[i] = d * (i + 1) / 4;
  return 4;
}

// How far the sloping base has dropped below the toe under five points: both ends of the face
// haunch, both ends of the back haunch, and the heel. A point 2 away from the toe with a base
// slope of 0.1 gives 0.2.
int CJPDTQ_XuanBi::GetDH_QingXie(float* dh) {
  float x[10], y[10];
  GetQiangJiaoDian(x, y);
  const int at[5] = {8, 9, 3, 2, 5};
  for (int i = 0; i < 5; ++i) dh[i] = (x[at[i]] - x[6]) * m_fDiN2;
  return 5;
}

// Lean of the stem back from the vertical, in radians. The back is straight, so the depth argument
// makes no difference.
float CJPDTQ_XuanBi::Get_Sita_GangJin(float) {
  float x[10], y[10];
  GetQiangJiaoDian(x, y);
  return std::atan((x[2] - x[1]) / (y[1] - y[2]));
}

CJPDTQ_FuBi::CJPDTQ_FuBi() {
  m_nType = DTQ_FUBI;
  m_strKindTitle = "扶壁式挡墙";
  m_strKindTag = "jpfb";
  m_fMianN = m_fBeiN1 = 0;
  m_fFuBiJianJu = 3.0f;
  m_fFuBiHou = 0.4f;
  m_fFuBiXuanTiao = 2.5f;
  m_nJiaYe = 0;
  m_fYB1 = m_fYH1 = m_fYB2 = m_fYH2 = 0;
  // Equal thicknesses give the heel slab a level top; the value is the base class's default for
  // m_fDH.
  m_fDH1 = m_fDH2 = m_fDH;
}

void CJPDTQ_FuBi::Check_XieTiaoXing() { CJPDTQ_XuanBi_Base::Check_XieTiaoXing(); }

// Eight points, with a vertical stem and no haunches, so m_fMianN, m_fBeiN1 and m_nJiaYe have no
// effect here. The toe, point 5, is set before the heel, point 4, whose level is measured from it.
int CJPDTQ_FuBi::GetQiangJiaoDian(float* x, float* y) {
  Check_XieTiaoXing();
  const float H = m_fH;
  x[0] = 0, y[0] = 0;
  x[1] = m_fB, y[1] = 0;
  x[2] = m_fB, y[2] = m_fDH - H;
  x[3] = m_fB + m_fDL1, y[3] = m_fDH - H;
  x[5] = -m_fDL, y[5] = -H;
  x[4] = x[3], y[4] = -H - (x[3] - x[5]) * m_fDiN2;
  x[6] = -m_fDL, y[6] = m_fDH0 - H;
  x[7] = 0, y[7] = m_fDH - H;
  Record(x[4], y[4], x[5], y[5], x[4], y[4]);
  return 8;
}

// Without haunches the root is simply the top of the base slab, and the four sections divide that
// height evenly.
int CJPDTQ_FuBi::GetSection(float* depth) {
  const float d = m_fH - m_fDH;
  for (int i = 0; i < 4; ++i) depth[i] = d * (i + 1) / 4;
  return 4;
}

int CJPDTQ_FuBi::GetDH_QingXie(float* dh) {
  float x[8], y[8];
  GetQiangJiaoDian(x, y);
  // Indexes 7 and 2 appear twice because there are no haunches. The five values thus keep the same
  // places as the cantilever's.
  const int at[5] = {7, 7, 2, 2, 4};
  for (int i = 0; i < 5; ++i) dh[i] = (x[at[i]] - x[5]) * m_fDiN2;
  return 5;
}

// Lean of the counterfort's sloping edge, from the top of the stem back to the end of the heel
// slab, in radians from the vertical. The cantilever version measures the stem back instead.
float CJPDTQ_FuBi::Get_Sita_GangJin(float) {
  float x[8], y[8];
  GetQiangJiaoDian(x, y);
  return std::atan((x[3] - x[1]) / (y[1] - y[3]));
}
