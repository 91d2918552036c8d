// Overall stability of the body walls: the slip-circle check of a combination
// through the calculation base, its drawing set below the combination's
// earth-pressure drawing, and the governing combination.
#include <algorithm>
#include <cstdio>
#include <string>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/globals.h"
#include "drawkit3d/textfile.h"
#include "drawkit3d/varscript.h"
#include "murus/dtq_base.h"
#include "murus/jisuan.h"
#include "murus/wall_output.h"

namespace {
// The stability drawing below the earth-pressure drawing of the combination, at 0.8 of its size.
void InsertBelow(const std::string& tylPath, const std::string& wdPath) {
  CBase_SGT c, s;
  if (!c.Read_FileDxf_To_Mem(tylPath.c_str()) || !s.Read_FileDxf_To_Mem(wdPath.c_str())) return;
  CFRect rc, rs;
  if (!c.GetFRect(rc) || !s.GetFRect(rs)) return;
  c.InsertDxf(&s, 10000, rc.top - rs.bottom - 3000, 0, 0.8f, 0.8f);
  Murus_WriteDrawing(c, tylPath);
}
}  // namespace

int Murus_ZTWD_YanSuan(CDTQ_JiSuan& j, CDTQ_Base* m, FILE* book, int k, int section, const char* tag, int number,
                       bool drawn) {
  if (!m) return 0;
  CString name;
  if (Murus_IsPlainStem(m->m_strBaseName))
    name.Format("%s%s_ZTWD%d.DXF", m->m_strBaseName.GetString(), tag, number >= 0 ? number : k + 1);
  FILE* saved = j.m_pFile;
  j.m_pFile = book;
  j.m_fWD_K_Req = m->m_fZTWD_AnQuan;
  const int ok = j.ZhengTi_Slipcal_YanSuan(m, 0, section, name);
  j.m_pFile = saved;
  const int entry = k + 1;
  if (!name.IsEmpty() && drawn && entry < CJsBaseData::kMaxResults && VarnothScript_IsSafeDxfName(m->m_strResultDxf[entry].GetString())) {
    const std::string tyl = std::string(G_strWorkPath.GetString()) + m->m_strResultDxf[entry].GetString(),
                      wd = std::string(G_strWorkPath.GetString()) + name.GetString();
    if (!Murus_Draw_TuYaLi_End(j, tyl, wd)) InsertBelow(tyl, wd);
  }
  return ok;
}

int Murus_Out_Worst_ZTWD(CDTQ_JiSuan& j, FILE* fp, CDTQ_Base* m, int section) {
  if (!fp || !m) return 0;
  // The model holds the combinations as they were calculated (the case set-up writes the cases of
  // the other standards into it) and the factor the item asks for, whatever the last case left.
  j.Out_Result_Worst_Slipcal(m, section, fp);
  // The summary leaves the last case's circle and factor as they were; the verdict is the worst case's.
  float K = 100000;
  for (int i = 0; i < std::clamp(m->m_nZuHeNum, 0, CDTQ_JiSuan::kMaxGK); ++i) K = std::min(K, j.m_fWD_K_ZuHe[i]);
  return K >= m->m_fZTWD_AnQuan ? 1 : 2;
}
