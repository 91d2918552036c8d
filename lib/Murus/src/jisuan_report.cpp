// The report channels of a calculation: report-script blocks in the text
// report, the same lines in the rich-text book, and the finished texts of a
// reinforced-concrete section design.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "drawkit3d/rtf.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murus/jisuan.h"
#include "murus/records.h"
#include "rebarc/WallCheck.h"

namespace {
// The book's palette entry of a report colour: satisfied blue, failed red, else the style's.
const char* BookColour(unsigned long colour) {
  if (colour == 16711680ul) return "02";
  if (colour == 255ul) return "06";
  return "00";
}
}  // namespace

int CDTQ_JiSuan::VarnothScript(FILE* fp, const char* text, int newLines) {
  if (!fp) return 0;
  fprintf_stored(fp, newLines ? "\n%s%s%s\n" : "%s%s%s", kVarnothScriptBegin, text ? text : "", kVarnothScriptEnd);
  return 1;
}

int CDTQ_JiSuan::VarnothScript_Text(FILE* fp, const char* text, unsigned long colour, float size, int newLines) {
  if (!fp) return 0;
  char buf[1000];
  // The report view reads the style from a field of fixed width after "TextStyle=".
  std::snprintf(buf, sizeof buf, "TextStyle=%11lu %9.3f%s", colour, size, text ? text : "");
  VarnothScript(fp, buf, newLines);
  return 1;
}

void CDTQ_JiSuan::Out(const char* fmt, ...) {
  char buf[2000];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  Put(m_pFile, "%s", buf);
}

void CDTQ_JiSuan::Put(FILE* fp, const char* fmt, ...) {
  char buf[2000];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (fp) fprintf_stored(fp, "%s", buf);
  if (m_pRTF) m_pRTF->InsertText("%s", buf);
}

void CDTQ_JiSuan::ColourLine(FILE* fp, bool ok, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  VarnothScript_Text(fp, m_szLine, ok ? 16711680ul : 255ul, 1.0f, 1);
}

void CDTQ_JiSuan::CheckLine(FILE* fp, bool ok, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(m_szLine, sizeof m_szLine, fmt, ap);
  va_end(ap);
  const unsigned long colour = ok ? 16711680ul : 255ul;
  VarnothScript_Text(fp, m_szLine, colour, 1.0f, 1);
  // A colour switch holds to the end of its line.
  if (m_pRTF) m_pRTF->InsertText("\x01%s%s", BookColour(colour), m_szLine);
}

namespace {
// The lines of one design record, shared by the two section shapes.
template <class PJ>
int PJLines(CRTF* rtf, PJ* pj, int standard, int bShear, int bBending, int bCrack, bool rect, int bCapacity,
            float fIncline) {
  if (!rtf || !pj) return 1;
  auto val = [](const CVarStore& v, const char* key) { return v[key]; };
  auto crack = [&] {
    const CString stress = val(pj->m_vsLieFeng, "LieFeng.stress");
    rtf->InsertText("\t%s\n", stress.GetString());
    // Steel that has yielded leaves no crack width to speak of: the stress line says so, and a
    // width printed after it would read as a result.
    if (std::string_view(stress.GetString()).starts_with("\x01" "06")) return;
    rtf->InsertText("\t%s\n", val(pj->m_vsLieFeng, "LieFeng.w").GetString());
  };
  if (standard == BZ_TONGYONG) {
    if (bBending) {
      rtf->InsertText("\t纵向受拉钢筋：%s\n", val(pj->m_vsWan, "Wan.RTF.As").GetString());
      if (std::abs(fIncline) > 0.00001f) rtf->InsertText("\t纵筋转化为斜钢筋：As/cosα= %.0f(mm^2~)\n", pj->m_fAsXie);
    }
    if (bShear) {
      const CString sec = val(pj->m_vsJian, "JianNiu.RTF.JieMian"), av = val(pj->m_vsJian, "JianNiu.RTF.Av");
      if (rect) {
        rtf->InsertText("\t抗剪截面验算：%s\n", sec.GetString());
        rtf->InsertText(bCapacity ? "\t抗剪承载力验算：%s\n" : "\t抗剪箍筋：%s\n", av.GetString());
      } else {
        rtf->InsertText("\t抗剪箍筋：%s\n", av.GetString());
        rtf->InsertText("\t抗剪截面验算：%s\n", sec.GetString());
      }
    }
    if (bCrack) crack();
  } else if (standard == BZ_GONGLU) {
    if (bBending) rtf->InsertText("\t%s\n", val(pj->m_vsWan, "Wan.RTF.As").GetString());
    if (bShear) rtf->InsertText("\t%s\n", val(pj->m_vsJian, "JianNiu.RTF.Av").GetString());
    if (bCrack) {
      if (std::atoi(val(pj->m_vsLieFeng, "LieFeng.bPianYa").GetString()) == 0) crack();
      else rtf->InsertText("\t按照规范规定对于e0/h0≤0.55的偏心受压构件，可不验算裂缝宽度。\n");
    }
  }
  return 1;
}
}  // namespace

int CDTQ_JiSuan::Out_PJ_Result(CRTF* rtf, DTQ_PJ_I* pj, int standard, int bShear, int bBending, int bCrack, int,
                               float fIncline) {
  return PJLines(rtf, pj, standard, bShear, bBending, bCrack, false, 0, fIncline);
}

int CDTQ_JiSuan::Out_PJ_Result(CRTF* rtf, DTQ_PJ* pj, int standard, int bShear, int bBending, int bCrack,
                               int bCapacity, float fIncline) {
  return PJLines(rtf, pj, standard, bShear, bBending, bCrack, true, bCapacity, fIncline);
}
