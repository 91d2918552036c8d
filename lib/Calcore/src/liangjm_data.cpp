// The beam section input document and its "LiangJM20" file.
#include <cstring>

#include "calcore/LiangJM.h"
#include "calcore/VarStoreEx.h"
#include "drawkit3d/exactprint.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "liangjm_io.h"

// The defaults form a plain rectangle of 250 by 500 (m_nJieMian 0) that can be calculated as it
// stands. m_nGuiFan is copied from the global G_guifan here, so that global has to be set before a
// document is built.
CLiangJMData::CLiangJMData()
    : m_fAsXia(35), m_fAsShang(35), m_bFromZhu(0), m_bRealAs(0), m_bShowPaiShu(0), m_bCheckPeiJin(1),
      m_bKeepInputZJ(0), m_nReserved(0), m_bJian(1), m_bLieFeng(1), m_bNiu(0), m_bWan(1), m_nGuiFan(G_guifan),
      m_nFileInt(0), m_nGouJian(0), m_nJieMian(0), m_nKangZhen(0), m_nKangZhenEx(0), m_bDanJin(1), m_fZeta(1.2f),
      m_fL(3.0f), m_bNoDuanBuXb(1), m_bJiaMiQu(0), m_fWlim(0.4f), m_fCXia(25), m_fCShang(25), m_fBiaoGao(3.0f),
      m_nZJJiBie(3), m_nGJJiBie(1), m_nHNT(25), m_bDanWanJu(1), m_bDiZhen(0), m_fM(60), m_fM2(0), m_fV(10), m_fT(0),
      m_fMk(42.86f), m_fMk2(0), m_bDiaoChe(0), m_bChongFu(0), m_fB(250), m_fH(500), m_fBfShang(500),
      m_fHfShang(100), m_fDhShang(0), m_fBfXia(400), m_fHfXia(100), m_fDhXia(0), m_nZJMinD(12), m_nZJPreD(20),
      m_nZJMaxD(50), m_nGJMinD(8), m_nGJPreD(8), m_nGJMaxD(14), m_nGJMinS(70), m_nGJWorkS(10000), m_nGJMaxS(300),
      m_fAsXiShu(1.0f), m_bLieFengPeiJin(0), m_bAddZhiShu(1), m_nJianZhuWuJiBie(2) {
  m_strJsTitle = "梁(板)截面设计与验算";
  m_strTitle2 = "梁截面配筋修改与承载力验算";
  m_strKindTag = "LJM";
  // The frame option the calculation hands to the drawings; the calculation
  // narrows it by the shape.
  m_nOption = G_guifan == 2002 || G_guifan == 2010 ? 2 : 1;
  for (const char* t : {"配筋简图", "内力简图", "尺寸简图"}) AddJtTitle(t);
  // A beam section and its sketches are drawn at 1:20; its bars are not
  // numbered unless a drawing asks for it.
  m_fDrawScale = 20;
  m_fDrawScale2 = 20;
  m_nFirstBH = 0;
  // The book heads with the section's name: an unnamed section's book has
  // none (its sketches are still "NONAME_JT<n>.DXF").
  m_strName = "";
}


// Reads eight text lines in the order SaveData(FILE*) writes them. The first line that fails to
// convert in full returns 0. The stream stays open for the caller, placed wherever reading
// stopped.
int CLiangJMData::LoadData(FILE* fp) {
  if (!fp) return 0;
  // Read into a copy: a damaged body changes nothing.
  CLiangJMData d(*this);
  std::string line;
  // sscanf returns the number of fields converted, so "1,1,0" read against four %d gives 3 and
  // fails the load. The format travels inside the pack, so pairing each %d with an int and each %f
  // with a float is up to the writer.
  auto read = [&](int expected, auto... fields) {
    return liangjm_io::NextLine(fp, line) && sscanf(line.c_str(), fields...) == expected;
  };
  if (!read(4, "%d,%d,%d,%d", &d.m_bJian, &d.m_bLieFeng, &d.m_bNiu, &d.m_bWan)) return 0;
  if (!read(3, "%d,%d,%d", &d.m_nGuiFan, &d.m_nFileInt, &d.m_bAddZhiShu)) return 0;
  if (!read(10, "%d,%d,%d,%d,%d,%f,%f,%d,%d,%f", &d.m_nGouJian, &d.m_nJieMian, &d.m_nKangZhen, &d.m_nKangZhenEx,
            &d.m_bDanJin, &d.m_fZeta, &d.m_fL, &d.m_bNoDuanBuXb, &d.m_bJiaMiQu, &d.m_fWlim))
    return 0;
  if (!read(3, "%f,%f,%f", &d.m_fCXia, &d.m_fCShang, &d.m_fBiaoGao)) return 0;
  if (!read(3, "%d,%d,%d", &d.m_nZJJiBie, &d.m_nGJJiBie, &d.m_nHNT)) return 0;
  if (!read(10, "%d,%d,%f,%f,%f,%f,%f,%f,%d,%d", &d.m_bDanWanJu, &d.m_bDiZhen, &d.m_fM, &d.m_fM2, &d.m_fV, &d.m_fT,
            &d.m_fMk, &d.m_fMk2, &d.m_bDiaoChe, &d.m_bChongFu))
    return 0;
  if (!read(8, "%f,%f,%f,%f,%f,%f,%f,%f", &d.m_fB, &d.m_fH, &d.m_fBfShang, &d.m_fHfShang, &d.m_fDhShang,
            &d.m_fBfXia, &d.m_fHfXia, &d.m_fDhXia))
    return 0;
  if (!read(12, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d", &d.m_nZJMinD, &d.m_nZJPreD, &d.m_nZJMaxD, &d.m_nGJMinD,
            &d.m_nGJPreD, &d.m_nGJMaxD, &d.m_nGJMinS, &d.m_nGJWorkS, &d.m_nGJMaxS, &d.m_fAsXiShu,
            &d.m_bLieFengPeiJin, &d.m_nJianZhuWuJiBie))
    return 0;
  // A class outside 1 to 5 does not fail the load: 0 or 7 becomes 2, the constructor's default.
  if (d.m_nJianZhuWuJiBie < 1 || d.m_nJianZhuWuJiBie > 5) d.m_nJianZhuWuJiBie = 2;
  *this = d;
  return 1;
}

// Field order and line breaks must match LoadData(FILE*), or its field counts fail. The result is
// 1 for any non-null stream; write errors are left for the path overload to find on the stream.
int CLiangJMData::SaveData(FILE* fp) const {
  if (!fp) return 0;
  // A typed value finer than six decimals must read back as typed.
  fprintf_exact(fp, "%d,%d,%d,%d\n", m_bJian, m_bLieFeng, m_bNiu, m_bWan);
  fprintf_exact(fp, "%d,%d,%d\n", m_nGuiFan, m_nFileInt, m_bAddZhiShu);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%f,%f,%d,%d,%f\n", m_nGouJian, m_nJieMian, m_nKangZhen, m_nKangZhenEx, m_bDanJin,
                m_fZeta, m_fL, m_bNoDuanBuXb, m_bJiaMiQu, m_fWlim);
  fprintf_exact(fp, "%f,%f,%f\n", m_fCXia, m_fCShang, m_fBiaoGao);
  fprintf_exact(fp, "%d,%d,%d\n", m_nZJJiBie, m_nGJJiBie, m_nHNT);
  fprintf_exact(fp, "%d,%d,%f,%f,%f,%f,%f,%f,%d,%d\n", m_bDanWanJu, m_bDiZhen, m_fM, m_fM2, m_fV, m_fT, m_fMk, m_fMk2,
                m_bDiaoChe, m_bChongFu);
  fprintf_exact(fp, "%f,%f,%f,%f,%f,%f,%f,%f\n", m_fB, m_fH, m_fBfShang, m_fHfShang, m_fDhShang, m_fBfXia, m_fHfXia,
                m_fDhXia);
  fprintf_exact(fp, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%f,%d,%d\n", m_nZJMinD, m_nZJPreD, m_nZJMaxD, m_nGJMinD, m_nGJPreD,
                m_nGJMaxD, m_nGJMinS, m_nGJWorkS, m_nGJMaxS, m_fAsXiShu, m_bLieFengPeiJin, m_nJianZhuWuJiBie);
  return 1;
}

int CLiangJMData::LoadData(char* path) {
  FILE* fp = path ? fopen(path, "rt") : nullptr;
  if (!fp) return 0;
  int ok = CheckBiaoShi(fp, const_cast<char*>(kFileTag), 1) && LoadData(fp);
  fclose(fp);
  if (!ok) return 0;
  // The value stored in the file gives way to the current G_guifan. Loading through the FILE*
  // overload keeps the stored one.
  m_nGuiFan = G_guifan;
  return 1;
}

int CLiangJMData::SaveData(char* path) {
  if (!path) return 0;
  // Written whole under a temporary name, so a failed write leaves the old file.
  const CString tmp = CString(path) + ".tmp";
  FILE* fp = fopen(tmp.GetString(), "wt");
  if (!fp) return 0;
  // The tag goes ahead of the body because LoadData(char*) checks it before reading any field.
  SetBiaoShi(fp, const_cast<char*>(kFileTag), 1);
  SaveData(fp);
  // SaveData drops the results of its writes, so the stream's error flag and the flush are what
  // reveal a full disk.
  const bool written = fflush(fp) == 0 && !ferror(fp);
  // fclose stands first in the condition, so the stream is closed on success and failure alike,
  // and before the rename.
  if (fclose(fp) != 0 || !written || rename(tmp.GetString(), path) != 0) {
    remove(tmp.GetString());
    return 0;
  }
  return 1;
}

// The maximum is raised to the minimum before the preferred size is clamped between them. Minimum
// 25, preferred 20, maximum 16 thus ends as 25, 25, 25.
int CLiangJMData::ResetData() {
  if (m_nZJMaxD < m_nZJMinD) m_nZJMaxD = m_nZJMinD;
  if (m_nZJPreD < m_nZJMinD) m_nZJPreD = m_nZJMinD;
  if (m_nZJPreD > m_nZJMaxD) m_nZJPreD = m_nZJMaxD;
  if (m_nGJMaxD < m_nGJMinD) m_nGJMaxD = m_nGJMinD;
  if (m_nGJPreD < m_nGJMinD) m_nGJPreD = m_nGJMinD;
  if (m_nGJPreD > m_nGJMaxD) m_nGJPreD = m_nGJMaxD;
  // For spacings the maximum wins instead: a minimum above it is lowered. The default m_nGJWorkS
  // of 10000 ends at the default maximum of 300.
  if (m_nGJMinS > m_nGJMaxS) m_nGJMinS = m_nGJMaxS;
  if (m_nGJWorkS > m_nGJMaxS) m_nGJWorkS = m_nGJMaxS;
  if (m_nGJWorkS < m_nGJMinS) m_nGJWorkS = m_nGJMinS;
  return 1;
}

// Calculates a copy at the current size and returns 1 when the tension steel ratio is acceptable.
// danJin is the user's own setting, passed in because GetAutoSize forces m_bDanJin to 1 during the
// search.
int CLiangJMData::JiSuanAutoSize(int danJin) {
  // A trial belongs to no book: the caller's book lines are kept as they were.
  const CVarStore_Ex book(G_vsNewJss);
  tell_error(-8888, "FALSE");
  CLiangJMData trial(*this);
  CLiangJMResult res;
  res.m_pData = &trial;
  CLiangJMJiSuan calc;
  calc.m_pData = &trial;
  calc.m_pResult = &res;
  const int r = calc.JiSuan_MianJi();
  tell_error(-8888, "TRUE");
  // Put back before the result is judged, so the early return leaves the caller's lines restored
  // too.
  G_vsNewJss = book;
  if (r == 0 || res.m_bChaoJin || res.m_vsJianNiu.GetValue("JianNiu.bChaoJM") == "1") return 0;
  const float As = m_fM > -0.0001f ? res.m_fAsXiaZong : res.m_fAsShangZong;
  float A = m_fB * m_fH;
  if (m_nJieMian != 0) {
    const float area = static_cast<float>(atof(res.m_vsWan.GetValue("Wan.Area").GetString()));
    if (area > 0) A = area;
  }
  // For 250 by 500 the limits are 875 of steel when danJin is 1 and 1250 otherwise. An area of
  // zero or less gives ratio 1, which rejects the size.
  const float ratio = A > 0 ? As / A : 1;
  return (danJin == 1 ? ratio > 0.007f : ratio > 0.01f) ? 0 : 1;
}

// Searches upward from one step below an estimate until JiSuanAutoSize accepts. On success the
// members hold the accepted size. On failure they keep the last size tried, and m_bDanJin is
// restored either way.
int CLiangJMData::GetAutoSize() {
  const int danJin = m_bDanJin;
  m_bDanJin = 1;
  const bool slab = m_nGouJian == 1;
  const bool frame = m_nGouJian == 2;
  const bool flanged = m_nJieMian != 0;
  float h;
  if (slab) {
    h = m_fL / 35 * 1000;
    // Rounds up to tens: m_fL 3 gives 85.7, then 90. The 10 taken off below is added back by the
    // first pass of the loop.
    h = static_cast<int>((h + 9.999f) / 10 + 0.00001f) * 10.0f;
    if (h < 60) h = 60;
    h -= 10;
  } else {
    h = m_fL / 12 * 1000;
    if (m_fL > 9) h *= 1.2f;
    // Rounds up to fifties: m_fL 4 gives 333.3, then 350, and the loop's first step undoes the 50
    // taken off below.
    h = static_cast<int>((2 * h + 99.99f) / 100 + 0.00001f) * 50.0f;
    if (h < 100) h = 100;
    h -= 50;
  }
  float b = flanged ? h / 2.8f : h / 2.1f;
  float bf = h / 1.2f;
  b = static_cast<int>(2 * b / 100 + 0.00001f) * 50.0f;
  if (b < (frame ? 200.0f : 100.0f)) b = frame ? 200.0f : 100.0f;
  for (;;) {
    float hf = m_fHfXia;
    if (slab) {
      h += 10;
      b = 1000;
    } else {
      h += 50;
      if (flanged) {
        // A narrow web widens along preferred sizes: 100, 120, 140, 150, 160, 180, 200. The test
        // on 40 is what makes 140 step to 150.
        if (b / h <= 0.2631579f) {
          const int ib = static_cast<int>(b + 0.5f);
          b += ((ib / 10) % 2 == 1 || ib % 100 == 40) ? 10 : 20;
        }
        bf = h / 1.2f;
      } else if (b / h <= 0.33333334f) {
        b += 50;
      }
      if (b < (frame ? 200.0f : 100.0f)) b = frame ? 200.0f : 100.0f;
      bf = static_cast<int>(bf / 50 + 0.00001f) * 50.0f;
      if (bf < b + 50) bf = b + 50;
      // Flange depth grows by a quarter of the height beyond 450. Height 400 gives 87.5, set to
      // 80; 650 gives 150, kept; 700 gives 162.5, rounded to 160.
      hf = (h - 450) / 4 + 100;
      if (hf < 100)
        hf = 80;
      else if (hf > 200)
        hf = 200;
      else if (hf > 140 && hf < 160)
        hf = 150;
      else
        hf = static_cast<int>(hf * 5 / 100 + 0.50001f) * 20.0f;
      // Keeps at least 50 of web between two flanges: height 100 with flange depth 80 becomes 210.
      if (h < 2 * hf + 50) h = 2 * hf + 50;
    }
    m_fH = h;
    m_fB = b;
    if (!slab) {
      switch (m_nJieMian) {
        case 1:
          m_fBfXia = m_fBfShang = bf;
          m_fHfXia = m_fHfShang = hf;
          m_fDhXia = m_fDhShang = 0;
          break;
        case 2:
        case 4:
          m_fBfShang = bf;
          m_fHfShang = hf;
          m_fDhShang = 0;
          break;
        case 3:
          m_fBfXia = bf;
          m_fHfXia = hf;
          m_fDhXia = 0;
          break;
        default: break;
      }
    }
    // A flange the shape lacks is not tested, since its stored width was not set by this search.
    const bool flangeOut = flanged && !slab && (m_fBfXia > 3000 && m_nJieMian != 2 && m_nJieMian != 4);
    if (h > 4000 || flangeOut || (flanged && !slab && m_fBfShang > 3000 && m_nJieMian != 3)) {
      tell_error(0, "自动生成尺寸参考失败!");
      m_bDanJin = danJin;
      return 0;
    }
    if (JiSuanAutoSize(danJin)) break;
  }
  m_bDanJin = danJin;
  return 1;
}

CString CLiangJMData::GetJtFileName(int n) const { return JtFileName(n); }
