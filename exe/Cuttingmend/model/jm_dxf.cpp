#include <vector>

#include "drawkit3d/dxf_3d.h"
#include "model/JMData.h"

namespace {

// The colour by status: normal, selected, anything else the frame colour.
int ColourOf(int status, int normal, int selected) { return status == 0 ? normal : status == 1 ? selected : 15; }

void Polyline(CDXF_3D& dxf, const CJMZheXian& z, float width, bool closed) {
  std::vector<float> xs, ys;
  for (const CJMJieDian* n : z.m_links)
    if (n) xs.push_back(n->m_fX), ys.push_back(n->m_fY);
  dxf.SetCurStyle("HZ");
  dxf.Draw_Pline(static_cast<int>(xs.size()), xs.data(), ys.data(), width, closed ? 1 : 0);
}

}  // namespace

void CJMData::DrawDXF(CDXF_3D& dxf) const {
  for (const auto& g : m_Contain.Items())
    if (IsVisible(g.get())) DrawGouJianDXF(dxf, *g);
}

int CJMData::DrawGouJianDXF(CDXF_3D& dxf, const CGouJian& g) const {
  const CJMSetting& s = m_Setting;
  const int status = g.get_m_byteStatus();
  dxf.Push_ENV();
  dxf.SetCurLayer(g.m_strLayer.empty() ? "0" : g.m_strLayer.c_str());
  int drawn = 1;
  switch (g.get_Gjlx()) {
    case kJMNode: {
      const auto& n = static_cast<const CJMJieDian&>(g);
      // A normal node or line takes its layer's colour.
      if (status == 0) dxf.SetCurColor("BYLAYER");
      else if (status == 1) dxf.SetCurColor(s.nNodeSelColour);
      dxf.Draw_Circle(n.m_fX, n.m_fY, 0.0f, s.fNodeRadius);
      break;
    }
    case kJMLine: {
      const auto& l = static_cast<const CJMLianXian&>(g);
      if (!l.m_pNode1 || !l.m_pNode2) {
        drawn = 0;
        break;
      }
      if (status == 0) dxf.SetCurColor("BYLAYER");
      else if (status == 1) dxf.SetCurColor(s.nLineSelColour);
      const float a[3] = {l.m_pNode1->m_fX, l.m_pNode1->m_fY, 0}, b[3] = {l.m_pNode2->m_fX, l.m_pNode2->m_fY, 0};
      dxf.Draw_Line(a, b, 1.0f);
      break;
    }
    case kJMRegion:
    case kJMSoil:
      dxf.SetCurColor(ColourOf(status, s.nRegionColour, s.nRegionSelColour));
      Polyline(dxf, static_cast<const CJMZheXian&>(g), s.fRegionWidth, true);
      break;
    case kJMOutline:
      dxf.SetCurColor(ColourOf(status, s.nOutlineColour, s.nOutlineSelColour));
      Polyline(dxf, static_cast<const CJMZheXian&>(g), s.fOutlineWidth, true);
      break;
    case kJMPhreatic:
      dxf.SetCurColor(ColourOf(status, s.nPhreaticColour, s.nPhreaticSelColour));
      Polyline(dxf, static_cast<const CJMZheXian&>(g), s.fPhreaticWidth, false);
      break;
    default: break;
  }
  dxf.Pop_ENV();
  return drawn;
}

int CJMData::SaveDxf(const char* path) const {
  CDXF_3D dxf;
  dxf.New_MemDxf();
  dxf.Write_Tables();
  DrawDXF(dxf);
  return dxf.Write_MemDxf_To_File(path);
}
