// The column section input document and its "ZhuJM20" file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "calcore/ColumnFrontEnd.h"
#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "calcore/ZhuJM.h"
#include "codebook/material.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_io.h"
#include "mfc/encoding.h"

namespace {

// One field of a line: 'd' int, 'f' float, 's' axis label.
struct Field {
  char kind;
  // The pointer must fit kind, since ReadLine casts by kind alone; for 's' it must be a buffer of
  // kLabelSize bytes.
  void* to;
};

// The next line, split into exactly as many fields as given, each converted
// whole; false for anything else. Labels arrive in the stored encoding.
bool ReadLine(FILE* fp, std::initializer_list<Field> fields) {
  std::string line;
  std::vector<std::string> parts;
  if (!liangjm_io::NextLine(fp, line) || !liangjm_io::Fields(line, fields.size(), parts)) return false;
  size_t i = 0;
  // Fields are stored one by one, so a line that fails at its third field has already changed the
  // first two targets. The loaders below therefore read into a copy and assign it once the whole
  // record has passed.
  for (const Field& f : fields) {
    const std::string& s = parts[i++];
    switch (f.kind) {
      case 'd':
        if (!liangjm_io::ToInt(s, *static_cast<int*>(f.to))) return false;
        break;
      case 'f':
        if (!liangjm_io::ToFloat(s, *static_cast<float*>(f.to))) return false;
        break;
      default: {
        // The length is tested after conversion, because a character can take two bytes in GBK but
        // three in UTF-8; the buffer must also hold the terminating zero.
        const std::string text = enc::GbkToUtf8(s);
        if (text.size() >= static_cast<size_t>(CZhuJMData::kLabelSize)) return false;
        memcpy(f.to, text.c_str(), text.size() + 1);
        break;
      }
    }
  }
  return true;
}

// A label must end within its buffer and hold no comma. The file has no quoting, so a label such
// as A,1 would give the section line fifteen fields where LoadData asks for fourteen, and the
// saved file could not be read back.
bool LabelStorable(const char* label) {
  return strnlen(label, CZhuJMData::kLabelSize) < static_cast<size_t>(CZhuJMData::kLabelSize) &&
         !strchr(label, ',');
}

void Refuse() { tell_error(201, "柱截面数据文件格式错误!"); }

}  // namespace

// The line carries no names, so the order, with m_fMy before m_fMx, must match SaveData. A bad
// line returns 0 and leaves this set unchanged.
int CZhuNeiLi::LoadData(FILE* fp) {
  if (!fp) return 0;
  CZhuNeiLi n(*this);
  if (!ReadLine(fp, {{'f', &n.m_fN}, {'f', &n.m_fMy}, {'f', &n.m_fMx}, {'f', &n.m_fVx}, {'f', &n.m_fVy},
                     {'f', &n.m_fT}}))
    return 0;
  *this = n;
  return 1;
}

int CZhuNeiLi::SaveData(FILE* fp) const {
  if (!fp) return 0;
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f\n", m_fN, m_fMy, m_fMx, m_fVx, m_fVy, m_fT);
  return 1;
}

// The defaults describe a 400 by 400 section under 200 kN and a moment of 100 kNm. m_nGJS starts
// at 10000, far above m_nGJMaxS, so ResetData brings it down to that limit of 300.
CZhuJMData::CZhuJMData()
    : m_fasXia(35), m_fasShang(35), m_fasZuo(35), m_fasYou(35), m_bPeiJinOK(1), m_nReserve1(0), m_nReserve2(1),
      m_nReserve3(1), m_bLieFeng(1), m_bDanXiang(1), m_fZhouXianX(200), m_fZhouXianY(200), m_szZhouHaoY{"A"},
      m_szZhouHaoX{"1"}, m_nGuiFan(G_guifan), m_nZhuType(0), m_nJMType(0), m_nKangZhen(0), m_nLieDu(0),
      m_nReserve4(1), m_bDuiCheng(1), m_fL0(3.0f), m_bJiaMi(0), m_nReserve5(1), m_fBaoHuCeng(25), m_nZJJiBie(3),
      m_nGJJiBie(1), m_nHNTDengJi(25), m_bDiZhen(0), m_nReserve6(0), m_nReserve7(0), m_fN(200), m_fMx(100),
      m_fMy(0), m_fVx(0), m_fVy(50), m_fNk(150), m_fMyk(0), m_fMxk(80), m_fWlim(0.4f), m_fT(0), m_fZeta(1.2f),
      m_nNiuGouZao(0), m_nNeiLiNum(0), m_fB(400), m_fH(400), m_fBf1(500), m_fHf1(100), m_fDh1(0), m_fBf(400),
      m_fHf(100), m_fDh(0), m_nZJMinD(12), m_nZJD(20), m_nZJMaxD(40), m_nGJMinD(8), m_nGJD(8), m_nGJMaxD(14),
      m_nGJMinS(50), m_nGJS(10000), m_nGJMaxS(300), m_fFangDa(1.0f), m_bLieFengPeiJin(0), m_nFangXiang(1),
      m_nGZType(0), m_nCengShu(6), m_nBuWei(0), m_nChangDi(2), m_bDuoZhiGu(1), m_bDanXiangOpt(0),
      m_bFangXiangOpt(0), m_nSPYOption(0), m_nJianZhuWuJiBie(2), m_nJieGouLeiXing(0), m_nZhuWeiZhi(0) {
  m_strJsTitle = "柱截面设计";
  m_strTitle2 = "柱截面配筋修改";
  m_strKindTag = "ZJM";
  AddJtTitle("配筋简图");
  AddJtTitle("尺寸内力简图");
  // A column section is drawn at 1:20 and its bars numbered from 1.
  m_fDrawScale = 20;
  m_nFirstBH = 1;
}

// Reads nine fixed lines, then two for each force set, m_NeiLi before m_NeiLiK, so a count of 3
// asks for six more lines. Members absent from the file, such as the four bar distances and
// m_bPeiJinOK, keep this object's present values, because d starts as a copy of it.
int CZhuJMData::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Read into a copy: a damaged body changes nothing.
  CZhuJMData d(*this);
  const bool body =
      ReadLine(fp, {{'d', &d.m_nReserve2}, {'d', &d.m_nReserve3}, {'d', &d.m_bLieFeng}}) &&
      ReadLine(fp, {{'d', &d.m_nGuiFan}, {'d', &d.m_bDuoZhiGu}, {'d', &d.m_bDanXiangOpt}, {'d', &d.m_bFangXiangOpt},
                    {'d', &d.m_nJianZhuWuJiBie}, {'d', &d.m_nJieGouLeiXing}, {'d', &d.m_nZhuWeiZhi}}) &&
      ReadLine(fp, {{'d', &d.m_nZhuType}, {'d', &d.m_nJMType}, {'d', &d.m_nKangZhen}, {'d', &d.m_nLieDu},
                    {'d', &d.m_bDuiCheng}, {'f', &d.m_fL0}, {'d', &d.m_bJiaMi}}) &&
      ReadLine(fp, {{'f', &d.m_fBaoHuCeng}}) &&
      ReadLine(fp, {{'d', &d.m_nZJJiBie}, {'d', &d.m_nGJJiBie}, {'d', &d.m_nHNTDengJi}}) &&
      ReadLine(fp, {{'d', &d.m_bDiZhen}, {'f', &d.m_fN}, {'f', &d.m_fMy}, {'f', &d.m_fMx}, {'f', &d.m_fVx},
                    {'f', &d.m_fVy}, {'d', &d.m_nNeiLiNum}, {'f', &d.m_fNk}, {'f', &d.m_fMxk}, {'d', &d.m_nReserve6},
                    {'f', &d.m_fMyk}, {'f', &d.m_fWlim}, {'d', &d.m_nReserve7}, {'d', &d.m_nSPYOption}}) &&
      ReadLine(fp, {{'f', &d.m_fB}, {'f', &d.m_fH}, {'f', &d.m_fBf1}, {'f', &d.m_fHf1}, {'f', &d.m_fDh1},
                    {'f', &d.m_fBf}, {'f', &d.m_fHf}, {'f', &d.m_fDh}, {'d', &d.m_nReserve4}, {'f', &d.m_fZhouXianX},
                    {'f', &d.m_fZhouXianY}, {'s', d.m_szZhouHaoY}, {'s', d.m_szZhouHaoX}, {'d', &d.m_bDanXiang}}) &&
      ReadLine(fp, {{'d', &d.m_nZJMinD}, {'d', &d.m_nZJD}, {'d', &d.m_nZJMaxD}, {'d', &d.m_nGJMinD}, {'d', &d.m_nGJD},
                    {'d', &d.m_nGJMaxD}, {'d', &d.m_nGJMinS}, {'d', &d.m_nGJS}, {'d', &d.m_nGJMaxS},
                    {'f', &d.m_fFangDa}, {'d', &d.m_nFangXiang}, {'d', &d.m_bLieFengPeiJin}}) &&
      ReadLine(fp, {{'d', &d.m_nGZType}, {'d', &d.m_nCengShu}, {'d', &d.m_nBuWei}, {'d', &d.m_nChangDi},
                    {'f', &d.m_fT}, {'d', &d.m_nNiuGouZao}, {'f', &d.m_fZeta}});
  // The arrays hold ten sets: a count beyond them is a damaged file, never a
  // reason to read on.
  if (!body || d.m_nNeiLiNum < 0 || d.m_nNeiLiNum > kMaxNeiLi) {
    Refuse();
    return 0;
  }
  for (int i = 0; i < d.m_nNeiLiNum; ++i) {
    if (!d.m_NeiLi[i].LoadData(fp) || !d.m_NeiLiK[i].LoadData(fp)) {
      Refuse();
      return 0;
    }
  }
  // Choices out of range fall back to the constructor's defaults instead of refusing the file: a
  // stored 7 for m_nJianZhuWuJiBie becomes 2.
  if (d.m_nJianZhuWuJiBie < 1 || d.m_nJianZhuWuJiBie > 5) d.m_nJianZhuWuJiBie = 2;
  if (d.m_nJieGouLeiXing < 0 || d.m_nJieGouLeiXing > 5) d.m_nJieGouLeiXing = 0;
  if (d.m_nZhuWeiZhi < 0 || d.m_nZhuWeiZhi > 3) d.m_nZhuWeiZhi = 0;
  // A section is designed by the code in force, whoever stored it.
  d.m_nGuiFan = G_guifan;
  *this = d;
  return 1;
}

// The checks come before the first byte, so a refusal writes nothing. Line and field order must
// stay in step with LoadData. Past the checks the result is 1 whatever the stream does; the path
// overload tests the stream itself.
int CZhuJMData::SaveData(FILE* fp) const {
  if (!fp || !LabelStorable(m_szZhouHaoY) || !LabelStorable(m_szZhouHaoX) || m_nNeiLiNum < 0 ||
      m_nNeiLiNum > kMaxNeiLi)
    return 0;
  // Six decimals where they hold the value, as the file has always read;
  // a value they would cut is written in full.
  fprintf_exact(fp, "%d,%d,%d\n", m_nReserve2, m_nReserve3, m_bLieFeng);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d\n", m_nGuiFan, m_bDuoZhiGu, m_bDanXiangOpt, m_bFangXiangOpt, m_nJianZhuWuJiBie,
          m_nJieGouLeiXing, m_nZhuWeiZhi);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%f,%d\n", m_nZhuType, m_nJMType, m_nKangZhen, m_nLieDu, m_bDuiCheng, m_fL0, m_bJiaMi);
  fprintf_exact(fp, "%f\n", m_fBaoHuCeng);
  fprintf_exact(fp, "%d,%d,%d\n", m_nZJJiBie, m_nGJJiBie, m_nHNTDengJi);
  fprintf_exact(fp, "%d,%f,%f,%f,%f,%f,%d,%f,%f,%d,%f,%f,%d,%d\n", m_bDiZhen, m_fN, m_fMy, m_fMx, m_fVx, m_fVy, m_nNeiLiNum,
          m_fNk, m_fMxk, m_nReserve6, m_fMyk, m_fWlim, m_nReserve7, m_nSPYOption);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f,%d,%f,%f,%s,%s,%d\n", m_fB, m_fH, m_fBf1, m_fHf1, m_fDh1, m_fBf, m_fHf, m_fDh,
          m_nReserve4, m_fZhouXianX, m_fZhouXianY, enc::Utf8ToGbk(m_szZhouHaoY).c_str(),
          enc::Utf8ToGbk(m_szZhouHaoX).c_str(), m_bDanXiang);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d\n", m_nZJMinD, m_nZJD, m_nZJMaxD, m_nGJMinD, m_nGJD, m_nGJMaxD,
          m_nGJMinS, m_nGJS, m_nGJMaxS, m_fFangDa, m_nFangXiang, m_bLieFengPeiJin);
  fprintf_exact(fp, "%d,%d,%d,%d,%f,%d,%f\n", m_nGZType, m_nCengShu, m_nBuWei, m_nChangDi, m_fT, m_nNiuGouZao, m_fZeta);
  for (int i = 0; i < m_nNeiLiNum; ++i) {
    m_NeiLi[i].SaveData(fp);
    m_NeiLiK[i].SaveData(fp);
  }
  return 1;
}

// The body is read from where the tag check left the stream, so the two calls must keep this
// order. The file is closed before the result is examined, which covers refused files too.
int CZhuJMData::LoadData(char* path) {
  FILE* fp = path ? fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  const int ok = CheckBiaoShi(fp, const_cast<char*>(kFileTag), 1) && LoadData(fp);
  fclose(fp);
  if (!ok) return 0;
  return 1;
}

int CZhuJMData::SaveData(char* path) {
  if (!path) return 0;
  // Written whole under a temporary name, so a failed write leaves the old file.
  const CString tmp = CString(path) + ".tmp";
  FILE* fp = fopen(tmp.GetString(), "wt");
  if (!fp) return 0;
  SetBiaoShi(fp, const_cast<char*>(kFileTag), 1);
  const int body = SaveData(fp);
  const bool written = body && fflush(fp) == 0 && !ferror(fp);
  // fclose stands first so that it runs in every case: the file is closed before rename or remove
  // touches it, and a close that fails to write the last bytes counts as a failed save.
  if (fclose(fp) != 0 || !written || rename(tmp.GetString(), path) != 0) {
    remove(tmp.GetString());
    return 0;
  }
  return 1;
}

// Brings the ranges into the order min <= preferred <= max. For diameters the minimum wins a
// conflict: min 25 with max 20 raises max to 25. For stirrup spacing the maximum wins: min 350
// with max 300 lowers min to 300. The limits must be settled before the preferred value is clamped
// between them.
int CZhuJMData::ResetData() {
  m_nZJMaxD = std::max(m_nZJMaxD, m_nZJMinD);
  m_nZJD = std::max(m_nZJD, m_nZJMinD);
  m_nZJD = std::min(m_nZJD, m_nZJMaxD);
  m_nGJMaxD = std::max(m_nGJMaxD, m_nGJMinD);
  m_nGJD = std::max(m_nGJD, m_nGJMinD);
  m_nGJD = std::min(m_nGJD, m_nGJMaxD);
  m_nGJMinS = std::min(m_nGJMinS, m_nGJMaxS);
  m_nGJS = std::min(m_nGJS, m_nGJMaxS);
  m_nGJS = std::max(m_nGJS, m_nGJMinS);
  return 1;
}

// Rounds up to a multiple of step, with a tolerance that leaves a value already on a multiple
// where it is. With step 50, 310 gives floor(7.2) = 7 and so 350, while 300 gives floor(6.9999) =
// 6 and stays 300. A step of 0 is not allowed.
float ZhuRoundUp(float x, float step) {
  return step * std::floor((100 * x / step + 99.99f) / 100 + 0.00001f);
}

// ------------------------------------------------ automatic reference sizes

namespace {

bool IsSet(const CVarStore& vs, const char* name) { return atoi(vs.GetValue(name).GetString()) == 1; }

// Trial designs belong to no book, and their messages to no one: the
// caller's book lines and message state are kept as they were.
struct QuietTrials {
  QuietTrials() : book(G_vsNewJss) { tell_error(-8888, "FALSE"); }
  ~QuietTrials() {
    tell_error(-8888, "TRUE");
    G_vsNewJss = book;
  }
  CVarStore_Ex book;
};

int AutoSizeFailed() {
  tell_error(0, "自动生成尺寸参考失败!");
  return 0;
}

}  // namespace

// Replaces the section size with a proposal for the present forces and grades. m_nZhuType 4 takes
// a fixed 240 by 240 whatever its shape. When 0 is returned the sizes are as they were.
int CZhuJMData::GetAutoSize() {
  if (m_nZhuType == 4) {
    m_fB = m_fH = 240;
    return 1;
  }
  switch (m_nJMType) {
    case 0:
      return GetAutoSizeJX();
    case 1:
      return GetAutoSizeGZX();
    case 2:
      return GetAutoSizeYX();
    default:
      return 0;
  }
}

// Estimates a rectangle from the axial force, then enlarges it by trial designs until the steel is
// at most 0.5 percent of the section. The trials use the larger of the two moments, with r as
// width and q as depth in its plane; D remembers which of m_fB and m_fH receives the depth.
int CZhuJMData::GetAutoSizeJX() {
  const bool hasX = std::fabs(m_fMx) > 0.0001f, hasY = std::fabs(m_fMy) > 0.0001f;
  float M = 0, h0 = 0;
  int D = 1;
  if (hasX && (!hasY || std::fabs(m_fMx) >= std::fabs(m_fMy))) {
    M = m_fMx, D = 1, h0 = m_fB - 35;
  } else if (hasY) {
    M = m_fMy, D = 0, h0 = m_fH - 35;
  }
  M = std::fabs(M);
  const float N = m_fN;
  if (N < 0) {
    m_fB = m_fH = 300;
    return 1;
  }
  Con_Prop con;
  if (!get_rc_property(m_nHNTDengJi, &con) || !(con.fc > 0)) return AutoSizeFailed();
  // Solves N = 0.75 fc a^2 for the side, with N turned from kN into N. For N = 3000 and fc = 11.9
  // the root is about 580, which rounds up to 600.
  const float a = std::max(300.0f, ZhuRoundUp(std::sqrt(N * 1000 / con.fc / 0.75f), 50));
  if (M < 0.0001f) {
    if (a > 3000) return AutoSizeFailed();
    m_fB = m_fH = a;
    return 1;
  }
  // With a moment and no axial force the eccentricity is unbounded: the
  // larger depth factor applies.
  const float e0 = N > 0 ? M / N * 1000 : 1e30f;
  float k = 1.6f;
  if (0.3f * h0 > e0) {
    const float e = e0 + a / 30 * (1 - (h0 != 0 ? e0 / h0 : 0));
    k = 0.3f * h0 > e ? 1.3f : 1.6f;
  }
  float r = a, q = ZhuRoundUp(a * k, 50);
  bool found = false;
  {
    QuietTrials quiet;
    PJ_COLUMN col;
    // The width is bounded as the depth is, so an always-slender column
    // cannot keep the search going.
    while (q <= 4000 && r <= 4000) {
      col.Ini(m_nHNTDengJi, m_nZJJiBie, m_nGJJiBie, m_nKangZhen, static_cast<int>(m_fasXia), 1, 1, 0, 0, 0);
      col.set_value(M * 1e6f, 0, 0, 0, -N * 1000, r, q, m_fL0 * 1000, COLUMN_RECT, m_bDiZhen, 2);
      // This flag is read straight after set_value, before the bar design runs. An overloaded
      // section gets deeper and a slender one wider, and after either change the trial starts
      // again from Ini.
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoZYB")) {
        q += 50;
        continue;
      }
      col.PianLaYa();
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoChangXiBi")) {
        r += 50;
        continue;
      }
      if (col.As_x / (r * q) <= 0.005f) {
        found = true;
        break;
      }
      q += 50;
      // Keeps the depth within twice the width: with k = 1.6, 300 by 650 becomes 450 by 650.
      if (2 * r < q) r = ZhuRoundUp(q / k, 50);
    }
  }
  // quiet has gone out of scope here, so messages are switched on again before this failure is
  // reported.
  if (!found) return AutoSizeFailed();
  // When the smaller moment is at least half the larger, the narrow side is widened: 300 by 500
  // becomes 400 by 500, as 500 / 1.3 = 385 rounds up to 400. With nearly equal moments the section
  // becomes square.
  if (hasX && hasY) {
    const float rho = std::fabs(m_fMy) / std::fabs(m_fMx);
    if (rho >= 0.5f && rho <= 2) {
      if (q / 1.3f > r)
        r = ZhuRoundUp(q / 1.3f, 50);
      else
        q = ZhuRoundUp(1.3f * r, 50);
      if (rho >= 0.9f && rho <= 1.1f) r = q;
    }
  }
  if (D == 1)
    m_fB = r, m_fH = q;
  else
    m_fB = q, m_fH = r;
  return 1;
}

// The same search for a circle of diameter D, with at most 1 percent of steel. The front end is
// given the radius and a second size of 0, and the diameter is stored in both m_fB and m_fH.
int CZhuJMData::GetAutoSizeYX() {
  const float N = std::max(0.0f, m_fN);
  const float M = m_fMx;
  Con_Prop con;
  if (!get_rc_property(m_nHNTDengJi, &con) || !(con.fc > 0)) return AutoSizeFailed();
  float D = std::max(300.0f, ZhuRoundUp(std::sqrt(4 * N * 1000 / (con.fc * 3.14159265f * 0.75f)), 50));
  if (m_nZhuType == 1) D = std::max(D, 350.0f);
  if (std::fabs(M) < 0.0001f) {
    if (D > 3000) return AutoSizeFailed();
    m_fB = m_fH = D;
    return 1;
  }
  bool found = false;
  {
    QuietTrials quiet;
    PJ_COLUMN col;
    for (; D <= 3000; D += 50) {
      col.Ini(m_nHNTDengJi, m_nZJJiBie, m_nGJJiBie, m_nKangZhen, static_cast<int>(m_fasXia), 1, 1, 0, 0, 0);
      col.set_value(M * 1e6f, 0, 0, 0, -N * 1000, D / 2, 0, m_fL0 * 1000, COLUMN_ROUND, m_bDiZhen, 2);
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoZYB")) continue;
      col.PianLaYa();
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoChangXiBi")) continue;
      if (col.As_all / (3.14159265f * D * D / 4) > 0.01f) continue;
      found = true;
      break;
    }
  }
  if (!found) return AutoSizeFailed();
  m_fB = m_fH = D;
  return 1;
}

int CZhuJMData::GetAutoSizeGZX() {
  const float M = m_fMx * 1e6f, N = m_fN * 1000;
  Con_Prop con;
  if (!get_rc_property(m_nHNTDengJi, &con) || !(con.fc > 0)) return AutoSizeFailed();
  // A column in tension has no size from its axial force: the least depth.
  float h = std::max(300.0f, ZhuRoundUp(std::sqrt(std::max(0.0f, 12 * N / (0.75f * 7 * con.fc))), 50));
  float bf = 0, bw = 0, hf = 0;
  bool found = false;
  {
    QuietTrials quiet;
    PJ_COLUMN_I col;
    for (; h <= 4000; h += 50) {
      // The other sizes follow from h: 800 gives bf = 700, bw = 300 and hf = 200. At h = 300 the
      // flange formula gives 62.5, so the least thickness of 120 applies.
      bf = ZhuRoundUp(h / 1.2f, 50);
      bw = std::max(100.0f, ZhuRoundUp(h / 2.8f, 20));
      hf = (h - 450) / 4 + 100;
      hf = hf < 120 ? 120 : ZhuRoundUp(hf, 20);
      if (std::fabs(M) < 1) {
        found = true;
        break;
      }
      col.Ini(m_nHNTDengJi, m_nZJJiBie, m_nGJJiBie, m_nKangZhen, static_cast<int>(m_fasXia), 0, 0, 0);
      col.set_value(M, 0, 0, m_fVy * 1000, -N, bw, h, bf, hf, bf, hf, m_fL0 * 1000, COLUMN_RECT, m_bDiZhen, 2);
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoZYB")) continue;
      col.PianLaYa();
      if (IsSet(col.m_vsWan, "Zhu.Wan.bChaoChangXiBi")) continue;
      // Enclosing rectangle less the two side recesses; for h = 800 this is 560000 - 160000 =
      // 400000 mm2, which allows 2800 mm2 of steel.
      const float A = bf * h - (bf - bw) * (h - 2 * hf);
      if (!(A > 0) || col.As_x / A > 0.007f) continue;
      found = true;
      break;
    }
  }
  if (!found) return AutoSizeFailed();
  m_fB = bw, m_fH = h;
  m_fBf = m_fBf1 = bf;
  m_fHf = m_fHf1 = hf;
  m_fDh = m_fDh1 = 0;
  return 1;
}

// ------------------------------------------------ the beam section of a column face

int CZhuJMData::GetLiangDataFromZhu(CLiangJMData& l) const {
  // l is filled in place. A round section has no beam counterpart and returns 0 after these first
  // fields are already written, so l must not be used then.
  l.m_fDrawScale = DrawScale();
  l.m_bDanJin = 0;
  l.m_bJiaMiQu = m_bJiaMi;
  l.m_bDiZhen = m_bDiZhen;
  l.m_nGouJian = 2;
  if (m_nJMType == 0)
    l.m_nJieMian = 0;
  else if (m_nJMType == 1)
    l.m_nJieMian = 1;
  else
    return 0;
  l.m_fAsXia = m_fasXia, l.m_fAsShang = m_fasShang;
  l.m_fB = m_fB, l.m_fH = m_fH;
  // The members ending in 1 describe the top flange, those without it the bottom flange.
  l.m_fBfShang = m_fBf1, l.m_fHfShang = m_fHf1, l.m_fDhShang = m_fDh1;
  l.m_fBfXia = m_fBf, l.m_fHfXia = m_fHf, l.m_fDhXia = m_fDh;
  l.m_fCXia = l.m_fCShang = m_fBaoHuCeng;
  l.m_fL = m_fL0;
  l.m_fM = m_fMx;
  l.m_fV = m_fVy;
  l.m_fAsXiShu = m_fFangDa;
  l.m_nHNT = m_nHNTDengJi, l.m_nGJJiBie = m_nGJJiBie, l.m_nZJJiBie = m_nZJJiBie;
  l.m_nKangZhen = m_nKangZhen, l.m_nKangZhenEx = m_nLieDu;
  // A column's stirrup legs are its own: the frame-beam leg rule does not apply.
  l.m_bFromZhu = 1;
  l.m_nZJMinD = m_nZJMinD, l.m_nZJPreD = m_nZJD, l.m_nZJMaxD = m_nZJMaxD;
  l.m_nGJMinD = m_nGJMinD, l.m_nGJPreD = m_nGJD, l.m_nGJMaxD = m_nGJMaxD;
  l.m_nGJMinS = m_nGJMinS, l.m_nGJWorkS = m_nGJS, l.m_nGJMaxS = m_nGJMaxS;
  return 1;
}

CString CZhuJMData::GetJtFileName(int n) const { return JtFileName(n); }
