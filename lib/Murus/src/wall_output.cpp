// Books and earth-pressure drawings of the wall calculations. The text of a
// book goes to the temp folder and becomes the RTF book in the work folder, so
// the work folder only ever holds finished results.
#include "murus/wall_output.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "mfc/encoding.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/jisuan_banzhongli.h"
#include "murus/jisuan_fubi.h"
#include "murus/jisuan_hengzhong.h"
#include "murus/jisuan_jiajintu.h"
#include "murus/jisuan_xieheban.h"
#include "murus/sketch.h"
#include "murus/walls.h"

bool Murus_IsPlainStem(const CString& name) {
  const std::string s = name.GetString();
  return !s.empty() && s.find_first_of("/\\:") == std::string::npos && s.find("..") == std::string::npos;
}

CString Murus_PlainStem(const CString& name) {
  std::string s = name.GetString();
  const size_t cut = s.find_last_of("/\\:");
  if (cut != std::string::npos) s = s.substr(cut + 1);
  while (s.find("..") != std::string::npos) s.erase(s.find(".."), 2);
  return s.c_str();
}

CWallBook::~CWallBook() {
  if (m_fp) std::fclose(m_fp);
  if (!m_txt.empty()) {
    std::error_code ec;
    std::filesystem::remove(m_txt, ec);
  }
}

FILE* CWallBook::Open(CDTQ_Base* m, const char* kind, bool keyOnly) {
  if (!m || !Murus_IsPlainStem(m->m_strBaseName)) return nullptr;
  const CString rtf = keyOnly ? CString("TuSunDesign.dat") : m->m_strResultRtf[0];
  if (!Murus_IsPlainStem(rtf)) return nullptr;
  m_plain = keyOnly;
  std::error_code ec;
  const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
  if (ec) return nullptr;
  m_txt = (tmp / (std::string("murus_") + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "_" +
                  m->m_strBaseName.GetString() + ".txt"))
              .string();
  m_rtf = std::string(G_strWorkPath.GetString()) + rtf.GetString();
  m_fp = open_file_no_comment(m_txt.c_str(), "wt");
  if (!m_fp) return nullptr;
  --JS_OpenFileNum;  // Close closes it
  static const char* const kBiaoZhun[4] = {"通用", "铁路", "公路", "水利"};
  if (m->m_nBiaoZhun >= 0 && m->m_nBiaoZhun < 4)
    fprintf_stored(m_fp, "%s挡土墙验算[执行标准：%s]\n", kind, kBiaoZhun[m->m_nBiaoZhun]);
  fprintf_stored(m_fp, "计算项目： %s\n", m->m_strTitle.GetString());
  m->Out_Date(m_fp);
  fprintf_stored(m_fp, "%s\n原始条件:\n", std::string(72, '-').c_str());
  return m_fp;
}

int CWallBook::Close() {
  if (!m_fp) return 0;
  std::fclose(m_fp), m_fp = nullptr;
  if (m_plain) {
    // The text as written, put beside the results under a temporary name first.
    std::error_code ec;
    const std::string tmp = m_rtf + ".tmp";
    std::filesystem::copy_file(m_txt, tmp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(tmp, m_rtf, ec);
    if (ec) {
      std::filesystem::remove(tmp, ec);
      tell_error(1, CStringFormat("计算书%s无法写出。", m_rtf.c_str()).GetString());
      return 0;
    }
    return 1;
  }
  CRTF rtf;
  const int ok = rtf.Open(m_rtf.c_str()) && rtf.TransInTextFile(m_txt.c_str()) && rtf.Close();
  if (!ok) tell_error(1, CStringFormat("计算书%s无法写出。", m_rtf.c_str()).GetString());
  return ok;
}

namespace {
bool ReadWhole(const std::string& path, std::string& bytes) {
  FILE* r = std::fopen(path.c_str(), "rb");
  if (!r) return false;
  bytes.clear();
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, r)) > 0;) bytes.append(buf, n);
  std::fclose(r);
  return true;
}
}  // namespace

void CWallKeptFiles::Keep(const CString& name) {
  if (!Murus_IsPlainStem(name)) return;
  File f;
  f.path = std::string(G_strWorkPath.GetString()) + name.GetString();
  for (const File& k : m_files)
    if (k.path == f.path) return;
  f.existed = ReadWhole(f.path, f.bytes);
  m_files.push_back(std::move(f));
}

void CWallKeptFiles::KeepDrawings(const CDTQ_Base& m, const char* tag, int n, const int* ids) {
  for (int e = 1; e < m.GetResultMax(); ++e) Keep(m.m_strResultDxf[e]);
  if (!Murus_IsPlainStem(m.m_strBaseName)) return;
  for (int k = 0; k < std::clamp(n, 0, static_cast<int>(CDTQ_JiSuan::kMaxGK)); ++k) {
    Keep(CStringFormat("%s%s_ZTWD%d.DXF", m.m_strBaseName.GetString(), tag, k + 1));
    if (ids) Keep(CStringFormat("%s%s_ZTWD%d.DXF", m.m_strBaseName.GetString(), tag, ids[k]));
  }
}

CWallKeptFiles::~CWallKeptFiles() {
  if (m_done) return;
  for (const File& f : m_files) {
    std::string now;
    const bool exists = ReadWhole(f.path, now);
    if (!f.existed) {
      if (exists) std::remove(f.path.c_str());
      continue;
    }
    // A file the run left alone keeps its time as well as its bytes.
    if (exists && now == f.bytes) continue;
    const std::string tmp = f.path + ".tmp";
    FILE* w = std::fopen(tmp.c_str(), "wb");
    bool ok = w && std::fwrite(f.bytes.data(), 1, f.bytes.size(), w) == f.bytes.size();
    if (w && std::fclose(w) != 0) ok = false;
    if (!ok || std::rename(tmp.c_str(), f.path.c_str()) != 0) std::remove(tmp.c_str());
  }
}

namespace {
constexpr float kPi = 3.1415927f;

// A text centred on xc by its width in the stored encoding's bytes (two to a Chinese character).
float Centred(float xc, const std::string& t, float h) {
  return xc - static_cast<float>(enc::Utf8ToGbk(t).size()) * 0.6f * h / 2;
}

void Title(CBase_SGT& c, float xc, float y, float lineL, float lineR, float lineY, const std::string& t) {
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("2");
  c.Draw_Text(Centred(xc, t, 400), y, 400, 0, t.c_str());
  c.Draw_Line(lineL, lineY, lineR, lineY, 1.0f);
  c.Pop_ENV();
}

// The governing distribution of the case over the depth H, with its depths as the engines keep them.
int Distribution(CDTQ_JiSuan& j, CDTQ_Base* m, float H, float* z, float* pa, float* pb) {
  int n = 0;
  j.FengBu_TuYaLi(0, n, z, pa, pb, 0, H, m);
  return std::clamp(n, 0, TYL_FENBU::kMax);
}
}  // namespace

int Murus_Draw_TuYaLi_Tu(CDTQ_JiSuan& j, CBase_SGT& c, CDTQ_Base* m, int row, const char* title, float H,
                         CDTQ_Base* second) {
  if (!m) return 0;
  const int type = m->m_nType;
  const bool anchored = type == DTQ_MAOGAN || type == DTQ_MAODINGBAN;
  float x[40], y[40];
  const int nq = std::clamp(m->GetQiangJiaoDian(x, y), 0, 40);
  auto corner = [&](int i) { return i < nq ? x[i] : 0.0f; };
  const float x0 = anchored ? 1.5f * 1000 * m->Get_H_Qiang() : 0;
  // The anchored walls keep the method of the case; the others draw what their model asks for.
  const int method = anchored ? j.m_nTuYaLiFangFa : m->m_nTuYaLiFangFa;
  float z[TYL_FENBU::kMax], pa[TYL_FENBU::kMax], pb[TYL_FENBU::kMax];
  const int held = j.m_nTuYaLiFangFa;
  j.m_nTuYaLiFangFa = method;
  int n = Distribution(j, m, H, z, pa, pb);
  j.m_nTuYaLiFangFa = held;
  // The relief shelf draws, under either method, the relieved distribution it keeps itself.
  if (const auto* x = dynamic_cast<const CDTQ_JiSuan_XieHeBan*>(&j); x && type == DTQ_XIEHEBAN) {
    n = std::clamp(x->m_nTYL_FenBu, 0, std::min(TYL_FENBU::kMax, CDTQ_JiSuan_XieHeBan::kMaxFenBu));
    std::copy(x->m_fTYL_FenBu[0], x->m_fTYL_FenBu[0] + n, z);
    std::copy(x->m_fTYL_FenBu[1], x->m_fTYL_FenBu[1] + n, pa);
    std::copy(x->m_fTYL_FenBu[2], x->m_fTYL_FenBu[2] + n, pb);
  }
  const std::string base = title ? title : "";
  if (method != 0) {
    const float y0 = -8000.0f * row;
    CMurusTuYaLi_LangKen& r = j.m_TuYaLi_LangKen;
    if (type != DTQ_XIEHEBAN) {
      // The Rankine table as the engine computed it, over its own depths: stretched over the height
      // asked for, a table that reaches above or below that height would be drawn with other pressures.
      // Copied into the figure's arrays, which the relief-shelf wall fills with its own table.
      n = std::clamp(r.m_nKeyNum, 0, TYL_FENBU::kMax);
      std::copy(r.m_fKeyY, r.m_fKeyY + n, z);
      std::copy(r.m_fP_Shang, r.m_fP_Shang + n, pa);
      std::copy(r.m_fP_Xia, r.m_fP_Xia + n, pb);
    }
    // The engine's height where it keeps one, else the height it was asked for.
    const float rh = r.m_fH > 0.001f ? r.m_fH : H;
    float dx = 12000, a = std::max(0.0f, rh * std::tan(j.m_fAlfa)), h = rh, px = 0, py = 0;
    if (type == DTQ_BANZHONGLI) {
      // The back's own batter, not its angle turned back into one.
      a = std::max(0.0f, rh * static_cast<CDTQ_BanZhongLi*>(m)->m_fBeiPo);
    } else if (type == DTQ_FUBI) {
      dx = 10000 - 1000 * corner(5), a = std::max(0.0f, corner(4) - corner(1));
    } else if (type == DTQ_HENGZHONG) {
      a = std::max(corner(3), corner(7)) - static_cast<CDTQ_HengZhong*>(m)->m_fB_Ding;
    } else if (type == DTQ_JIAJINTU) {
      // The reinforced body's pressure acts on its back extended up to the slope, over the height
      // from the ground there to the base (the engine's): the diagram's heights go back to the
      // wall's top, and the wall is drawn hanging from that ground point.
      const auto* e = dynamic_cast<CDTQ_JiSuan_JiaJinTu*>(&j);
      dx = 15000, a = 0, px = e ? e->m_fX_YanChang : 0, py = e ? e->m_fY_YanChang : 0;
      // The engine's own table takes the shift too; the next pressure calculation rebuilds it.
      for (int i = 0; i < n; ++i) z[i] -= py, r.m_fKeyY[i] -= py;
    } else if (anchored) {
      dx = 10000 + 1000 * (type == DTQ_MAOGAN ? static_cast<CDTQ_MaoGan*>(m)->m_fLeiZhuGao
                                              : static_cast<CDTQ_MaoDingBan*>(m)->m_fLeiZhuGao);
      a = 0;
    } else if (type == DTQ_XIEHEBAN) {
      a = corner(3) - static_cast<CDTQ_XieHeBan*>(m)->m_fB_Ding, h = n > 0 ? z[n - 1] : 0;
    }
    // The relief shelf labels its figure with the resultant of the relieved diagram it draws, the
    // balance-weight wall with its first plane's. The others name the thrust their combination
    // takes, with the height of its point of action the checks take with it (above the heel, not
    // above the foot of the engine's wall). Either is none where the combination leaves the earth
    // pressure out, though its diagram is still drawn.
    const bool relieved = type == DTQ_XIEHEBAN || type == DTQ_HENGZHONG,
               taken = type == DTQ_BANZHONGLI || type == DTQ_FUBI || type == DTQ_JIAJINTU || anchored;
    const float ea = relieved ? j.m_fEa1 : taken ? j.m_fEa : r.m_fEa;
    float zy = relieved ? j.m_fZy1 : taken ? j.m_fZy : r.m_fZy;
    // The figure is drawn as soon as the pressure is found, before the forces set the height the
    // checks take: the semi-gravity and counterfort walls' is their thrust's height above the heel,
    // the figure's foot, as that pressure gave it.
    if (const auto* b = dynamic_cast<const CDTQ_JiSuan_BanZhongLi*>(&j); b && type == DTQ_BANZHONGLI) zy = b->m_fZy_Heel;
    if (const auto* f = dynamic_cast<const CDTQ_JiSuan_FuBi*>(&j); f && type == DTQ_FUBI) zy = f->m_fZy_Heel;
    Draw_TuYaLi_QuXian2(&c, x0, y0, n, z, pa, pb, 0, nullptr, nullptr, nullptr);
    Draw_TuYaLi_LangKen(m, &c, x0 + dx, y0, ea, zy, a, h, &j, px, py, second);
    Title(c, x0 + 10000, y0 - 1200, x0 + 5000, x0 + 15000, y0 - 1400, base);
    return 1;
  }
  const float y0 = (type == DTQ_HENGZHONG ? -16000.0f : -8000.0f) * row;
  const bool twoPlanes = type != DTQ_JIAJINTU && j.m_bDiErPoLieMian;
  if (type == DTQ_XIEHEBAN) {
    // The relief shelf cuts the pressure into its own table: that is what it draws.
    Draw_TuYaLi_QuXian2(&c, x0, y0, n, z, pa, pb, 0, nullptr, nullptr, nullptr);
  } else {
    const CMurusTuYaLi& e = twoPlanes ? j.m_TuYaLi2 : j.m_TuYaLi;
    // The governing solution's own table over its own depths: the balance-weight upper wall's
    // reaches the shelf only, and stretched over the whole wall its pressures would shrink.
    const TYL_FENBU& own = e.m_TYL_FenBu;
    n = std::clamp(own.m_nNum, 0, TYL_FENBU::kMax);
    std::copy(own.m_fZ, own.m_fZ + n, z);
    std::copy(own.m_fP_Shang, own.m_fP_Shang + n, pa);
    std::copy(own.m_fP_Xia, own.m_fP_Xia + n, pb);
    if (twoPlanes)
      Draw_TuYaLi_QuXian1(&c, x0, y0, std::clamp(e.m_nQuXian2, 0, 100), e.m_fQX2_Alfa, e.m_fQX2_Ea, e.m_fQX2_Ex,
                          e.m_fQX2_Ey, 1);
    else
      Draw_TuYaLi_QuXian1(&c, x0, y0, std::clamp(e.m_nQuXian1 + 1, 0, 100), e.m_fQX1_Sita, e.m_fQX1_Ea, e.m_fQX1_Ex,
                          e.m_fQX1_Ey, 0);
    // The counterfort's surcharge by the elastic method has a diagram of its own beside the fill's.
    const TYL_FENBU& q = j.m_TuYaLi.m_TYL_CZTXF[0];
    const bool surcharge = type == DTQ_FUBI && m->IsChaoZaiTanXingFa() && m->HaveChaoZai() && q.m_nNum > 0;
    Draw_TuYaLi_QuXian2(&c, x0, y0, n, z, pa, pb, surcharge ? std::min(q.m_nNum, TYL_FENBU::kMax) : 0,
                        surcharge ? q.m_fZ : nullptr, surcharge ? q.m_fP_Shang : nullptr,
                        surcharge ? q.m_fP_Xia : nullptr);
    float alfa = j.m_fAlfa;
    // The sketch shows the wall the solution was found for: a balance-weight wall's upper wall, not
    // the whole height drawn.
    const float he = e.m_fCanShu[1] > 0.001f ? e.m_fCanShu[1] : H;
    // The shelf wall's upper back runs from its top to the shelf edge.
    if (type == DTQ_HENGZHONG) alfa = he > 0.001f ? std::atan((std::tan(j.m_fAlfa) * he + j.m_fDx0) / he) : kPi / 2;
    const float wx = anchored ? x0 + 2000 : x0 + 11000, wy = anchored ? y0 - 4000 : y0 + 3000;
    const float wl = anchored ? (twoPlanes ? 2000 : 3000) : 2000;
    if (twoPlanes)
      Draw_PoLieMian(wx, wy, wl, m, he, j.m_fDx0, std::tan(alfa), e.m_fAlfa2, e.m_fSita2, e.m_fEa2,
                     m->m_fTianTu_Fai * kPi / 180, e.m_TYL_FenBu.m_fZy, &c);
    else
      Draw_PoLieMian(wx, wy, wl, m, he, j.m_fDx0, std::tan(alfa), alfa, e.m_fSita1, e.m_fEa1, j.m_fDelta,
                     e.m_TYL_FenBu.m_fZy, &c);
    const int nl = std::clamp(twoPlanes ? e.m_nLiShu2 : e.m_nLiShu1, 0, 10);
    Draw_LiDuoBianXing(anchored ? x0 + 8000 : x0 + 17000, wy, 3000, nl, twoPlanes ? e.m_fLi2 : e.m_fLi1,
                       twoPlanes ? e.m_fLiJiao2 : e.m_fLiJiao1, &c, 0);
    if (auto* hz = dynamic_cast<CDTQ_JiSuan_HengZhong*>(&j); hz && hz->m_fEa_XiaQiang > 0) {
      // The lower wall one step down, by the method the engineer chose for it: every row carries
      // its own, since each section's pressure was computed with the shelf above it.
      CMurusTuYaLi& l = j.m_TuYaLi_XiaQiang;
      auto* w = static_cast<CDTQ_HengZhong*>(m);
      const bool polygon = w->m_nXiaQiangFangFa == 0;
      const float ly = y0 - 7000;
      if (polygon)
        Draw_TuYaLi_QuXian1(&c, x0, ly, std::clamp(l.m_nQuXian3, 0, 100), l.m_fQX3_Sita, l.m_fQX3_Ea, l.m_fQX3_Ex,
                            l.m_fQX3_Ey, 0);
      else
        Draw_TuYaLi_QuXian1(&c, x0, ly, std::clamp(l.m_nQuXian1 + 1, 0, 100), l.m_fQX1_Sita, l.m_fQX1_Ea,
                            l.m_fQX1_Ex, l.m_fQX1_Ey, 0);
      // Under the equivalent surcharge the table's depths, from the shelf, become depths from the
      // wall's top in the table itself; the next pressure calculation rebuilds it.
      TYL_FENBU& f = l.m_TYL_FenBu;
      const int nf = std::clamp(f.m_nNum, 0, TYL_FENBU::kMax);
      float lz[TYL_FENBU::kMax];
      for (int i = 0; i < nf; ++i) {
        if (!polygon) f.m_fZ[i] += w->m_fH_Shang;
        lz[i] = f.m_fZ[i];
      }
      Draw_TuYaLi_QuXian2(&c, x0, ly, nf, lz, f.m_fP_Shang, f.m_fP_Xia, 0, nullptr, nullptr, nullptr);
      Draw_PoLieMian_XiaQiang(x0 + 11000, ly + 3000, 4000, m, w->Get_H_Qiang(), w->m_fH_Shang, w->m_fTaiKuan,
                              w->m_fBeiPo_Shang, w->m_fBeiPo_Xia, hz->m_bDiErPoLieMian ? hz->m_fSita2 : hz->m_fSita1,
                              hz->m_fSita_XiaQiang, hz->m_fEa_XiaQiang, j.m_fDelta, hz->m_fZy_XiaQiang, &c, 0);
      Draw_LiDuoBianXing(polygon ? x0 + 18500 : x0 + 17000, ly + 3000, polygon ? 4000 : 3000,
                         std::clamp(l.m_nLiShu1, 0, 10), l.m_fLi1, l.m_fLiJiao1, &c, polygon ? 1 : 0);
    }
  }
  const std::string t = type == DTQ_JIAJINTU ? base : base + (twoPlanes ? "(出现第二破裂面)" : "(只有第一破裂面)");
  if (anchored) Title(c, x0 + 6000, y0 - 12000, x0 + 2000, x0 + 8000, y0 - 12400, t);
  else Title(c, 10000, y0 - 1200, 5000, 15000, y0 - 1400, t);
  return 1;
}

// A case's drawing between its first row and its end; one the calculation never ends is dropped,
// never written.
struct MurusCaseDrawing {
  CBase_SGT canvas;
  std::string path;     // where it goes
  std::string caption;  // drawn after the rows
  bool open = false;
};

namespace {
// The caption after the rows, the circle below everything, and the drawing written whole.
int EndCase(MurusCaseDrawing& d, const std::string& circle) {
  if (!d.open) return 0;
  d.open = false;
  CBase_SGT& c = d.canvas;
  c.Push_ENV();
  c.SetCurStyle("HZ");
  c.SetCurColor("3");
  c.Draw_Text(Centred(10000, d.caption, 600), 7000, 600, 0, d.caption.c_str());
  c.Pop_ENV();
  if (!circle.empty()) {
    // At 0.8 of its size below the drawing, caption included.
    CBase_SGT s;
    CFRect rc, rs;
    if (s.Read_FileDxf_To_Mem(circle.c_str()) && c.GetFRect(rc) && s.GetFRect(rs))
      c.InsertDxf(&s, 10000, rc.top - rs.bottom - 3000, 0, 0.8f, 0.8f);
  }
  return Murus_WriteDrawing(c, d.path);
}
}  // namespace

int Murus_WriteDrawing(CBase_SGT& c, const std::string& path) {
  const std::string tmp = path + ".tmp";
  const bool written = c.Write_MemDxf_To_File(tmp.c_str());
  c.Close();
  if (!written || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return 0;
  }
  return 1;
}

CBase_SGT* Murus_Draw_TuYaLi_Canvas(CDTQ_JiSuan& j, const std::string& path) {
  MurusCaseDrawing* d = j.m_pCaseDrawing.get();
  return d && d->open && d->path == path ? &d->canvas : nullptr;
}

int Murus_Draw_TuYaLi_End(CDTQ_JiSuan& j, int result) {
  if (j.m_pCaseDrawing) EndCase(*j.m_pCaseDrawing, {});
  j.m_pCaseDrawing.reset();
  return result;
}

bool Murus_Draw_TuYaLi_End(CDTQ_JiSuan& j, const std::string& tylPath, const std::string& wdPath) {
  if (!j.m_pCaseDrawing || !j.m_pCaseDrawing->open || j.m_pCaseDrawing->path != tylPath) return false;
  EndCase(*j.m_pCaseDrawing, wdPath);
  j.m_pCaseDrawing.reset();
  return true;
}

namespace {
// A new drawing for the current combination at path, the one still held ended first.
CBase_SGT& OpenCase(CDTQ_JiSuan& j, const std::string& path, const CString& caseName) {
  // A case that was not ended (its loop went on past a failed case) is written as it stands.
  Murus_Draw_TuYaLi_End(j);
  std::shared_ptr<MurusCaseDrawing>& held = j.m_pCaseDrawing;
  held = std::make_shared<MurusCaseDrawing>();
  CBase_SGT& c = held->canvas;
  c.New_MemDxf();
  c.Add_STyle("HZ", "txt", "hztxt", 0, 0.75f);
  c.Write_Tables();
  held->caption =
      CStringFormat("第 %d 种情况: %s", std::clamp(j.m_nCurGK, 0, CDTQ_JiSuan::kMaxGK - 1) + 1, caseName.GetString())
          .GetString();
  held->path = path;
  held->open = true;
  return c;
}


// The row drawn through the calculation's canvas, which is the case's drawing only while it is drawn.
void DrawOn(CDTQ_JiSuan& j, CBase_SGT& c, const std::function<int()>& draw) {
  CBase_SGT* const held = j.m_pSGT;
  j.m_pSGT = &c;
  draw();
  j.m_pSGT = held;
}
}  // namespace

CBase_SGT* Murus_Draw_TuYaLi_Begin(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, const CString& caseName) {
  if (!m || entry < 1 || entry >= m->GetResultMax() || !Murus_IsPlainStem(m->m_strBaseName)) return nullptr;
  const CString name = m->m_strResultDxf[entry];
  if (!VarnothScript_IsSafeDxfName(name.GetString())) return nullptr;
  return &OpenCase(j, std::string(G_strWorkPath.GetString()) + name.GetString(), caseName);
}

int Murus_Draw_TuYaLi(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, FILE* book, const CString& caseName, const char* title,
                      int row, float H, CDTQ_Base* second) {
  return Murus_Draw_TuYaLi_Row(j, m, entry, book, caseName, row, [&] {
    return j.m_pSGT ? Murus_Draw_TuYaLi_Tu(j, *j.m_pSGT, m, row, title, H > 0 ? H : m->Get_H_Qiang(), second) : 0;
  });
}

int Murus_Draw_TuYaLi_Row(CDTQ_JiSuan& j, CDTQ_Base* m, int entry, FILE* book, const CString& caseName, int row,
                          const std::function<int()>& draw) {
  if (!m || entry < 1 || entry >= m->GetResultMax() || !Murus_IsPlainStem(m->m_strBaseName)) return 0;
  // A key design alone draws nothing, but the report pass after a sizing draws as always.
  const int t = m->m_nType;
  const bool sizing = m->m_nJiSuanMuBiao == 1 && (t == DTQ_BANZHONGLI || t == DTQ_HENGZHONG || t == DTQ_XIEHEBAN);
  if (j.m_bTuSunSheJi && !sizing) return 0;
  const CString name = m->m_strResultDxf[entry];
  if (!VarnothScript_IsSafeDxfName(name.GetString())) return 0;
  const std::string path = std::string(G_strWorkPath.GetString()) + name.GetString();
  std::shared_ptr<MurusCaseDrawing>& held = j.m_pCaseDrawing;
  if (row > 0 && !(held && held->open && held->path == path)) {
    // A further row of a drawing written already (a wall that draws its first row itself).
    CBase_SGT c;
    if (!c.Read_FileDxf_To_Mem(path.c_str())) return 0;
    c.SetCurStyle("HZ");
    DrawOn(j, c, draw);
    return Murus_WriteDrawing(c, path);
  }
  if (row == 0) OpenCase(j, path, caseName);
  CBase_SGT& c = held->canvas;
  c.SetCurStyle("HZ");
  DrawOn(j, c, draw);
  if (book && row == 0) VarnothScript(book, (CString("InsertDxf=") + name).GetString());
  return 1;
}
