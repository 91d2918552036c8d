// The earth-pressure figure of a load case, laid out as the retaining walls lay
// theirs out: the trial wedges' pressure against their rupture angle, the
// pressure over the height, the rupture planes behind the back and the force
// polygon of the governing wedge, with its caption.
#include <algorithm>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "mfc/encoding.h"
#include "murus/sketch.h"
#include "pilex/khz_jisuan.h"

int pilex::Draw_TuYaLi_Curves(CBase_SGT* c, const CMurusTuYaLi& e, bool second, float y0) {
  if (!c) return 0;
  // The first-plane record holds its last trial as well, the second-plane one does not.
  if (second)
    Draw_TuYaLi_QuXian1(c, 0, y0, std::clamp(e.m_nQuXian2, 0, 100), e.m_fQX2_Alfa, e.m_fQX2_Ea, e.m_fQX2_Ex,
                        e.m_fQX2_Ey, 1);
  else
    Draw_TuYaLi_QuXian1(c, 0, y0, std::clamp(e.m_nQuXian1 + 1, 0, 100), e.m_fQX1_Sita, e.m_fQX1_Ea, e.m_fQX1_Ex,
                        e.m_fQX1_Ey, 0);
  return 1;
}

void pilex::Draw_FenBu(CBase_SGT* c, float y0, const TYL_FENBU& dist) {
  if (!c) return;
  const int n = std::clamp(dist.m_nNum, 0, TYL_FENBU::kMax);
  std::vector<float> z(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) z[static_cast<size_t>(i)] = -dist.m_fZ[i];
  Draw_TuYaLi_QuXian2(c, 0, y0, n, z.data(), dist.m_fP_Shang, dist.m_fP_Xia, 0, nullptr, nullptr, nullptr);
}

int pilex::Draw_TuYaLi_Wedge(CBase_SGT* c, const CMurusTuYaLi& e, bool second, float y0, const EarthFigure& f,
                             const CString& caption) {
  if (!c) return 0;
  if (f.model)
    Draw_PoLieMian(11000, y0 + 3000, 2000, f.model, f.h, f.b, f.batter, f.alfa, f.sita, f.E, f.delta, f.ze, c);
  Draw_LiDuoBianXing(17000, y0 + 3000, 3000, std::clamp(second ? e.m_nLiShu2 : e.m_nLiShu1, 0, 10),
                     second ? e.m_fLi2 : e.m_fLi1, second ? e.m_fLiJiao2 : e.m_fLiJiao1, c, 0);
  const CString text = caption + (second ? "(出现第二破裂面)" : "(只有第一破裂面)");
  c->Push_ENV();
  c->SetCurStyle("HZ");
  c->SetCurColor("2");
  const float w = static_cast<float>(enc::Utf8ToGbk(text.GetString()).size());
  c->Draw_Text(10000 - w * 0.6f * 400 / 2, y0 - 1200, 400, 0, text.GetString());
  c->Draw_Line(5000, y0 - 1400, 15000, y0 - 1400, 1.0f);
  c->Pop_ENV();
  return 1;
}

int pilex::Draw_TuYaLi_Figure(CBase_SGT* c, const CMurusTuYaLi& e, bool second, float y0, const TYL_FENBU& dist,
                              const EarthFigure& f, const CString& caption) {
  if (!c) return 0;
  Draw_TuYaLi_Curves(c, e, second, y0);
  Draw_FenBu(c, y0, dist);
  return Draw_TuYaLi_Wedge(c, e, second, y0, f, caption);
}
