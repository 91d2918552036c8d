/*
 * Draws the visible components into an in-memory DXF document, whose tables are written before the
 * first entity, and saves it to a path.
 */
#include "drawkit3d/dxf_3d.h"
#include "model/JMData.h"

void CJMData::DrawDXF(CDXF_3D& dxf) const {
  for (const auto& g : m_Contain.Items())
    if (IsVisible(g.get())) DrawGouJianDXF(dxf, *g);
}

int CJMData::DrawGouJianDXF(CDXF_3D& dxf, const CGouJian& g) const { return g.DrawDXF(dxf); }

int CJMData::SaveDxf(const char* path) const {
  CDXF_3D dxf;
  dxf.New_MemDxf();
  dxf.Write_Tables();
  DrawDXF(dxf);
  return dxf.Write_MemDxf_To_File(path);
}
