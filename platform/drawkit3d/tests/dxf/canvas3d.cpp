// The 3-D canvas: entities keep their z, and a drawing inserted with a
// matrix lands where the matrix puts it.
#include <gtest/gtest.h>

#include <memory>

#include "drawkit3d/dxf_3d.h"

namespace {

TEST(Canvas3D, EntitiesKeepTheirSpacePoints) {
  std::unique_ptr<CDXF_3D> d(NewMem3DDxf());
  d->SetCurColor(3);
  const float a[3] = {1, 2, 3}, b[3] = {4, 5, 6};
  d->Draw_Line(a, b);
  d->Draw_Text(7, 8, 9, 100, 0, "t");
  d->Draw_Circle(1, 1, 5, 10);
  const float c[3] = {0, 0, 1};
  d->Draw_3DFace(a, b, c, c);
  ASSERT_EQ(d->GetEntityCount(), 4);
  auto* l = static_cast<DxfLine*>(d->m_pHead);
  EXPECT_EQ(l->m_fZ1, 3);
  EXPECT_EQ(l->m_fZ2, 6);
  EXPECT_EQ(l->m_nColor, 3);
  auto* t = static_cast<DxfText*>(l->m_pNext);
  EXPECT_EQ(t->m_fZ, 9);
  EXPECT_EQ(static_cast<DxfCircle*>(t->m_pNext)->m_fCZ, 5);
  EXPECT_EQ(d->m_pTail->m_nType, DXF_3DFACE);
}

TEST(Canvas3D, InsertWithAMatrixTurnsAPlaneSymbolIntoSpace) {
  std::unique_ptr<CBase_SGT> sym(NewMemDxf());
  sym->Draw_Line(0, 0, 10, 0);
  std::unique_ptr<CDXF_3D> d(NewMem3DDxf());
  // Local x along global z.
  const float base[3] = {100, 0, 0}, M[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};
  ASSERT_TRUE(d->InsertDxf(sym.get(), base, M, nullptr));
  auto* l = static_cast<DxfLine*>(d->m_pHead);
  ASSERT_NE(l, nullptr);
  EXPECT_FLOAT_EQ(l->m_fX2, 100);
  EXPECT_FLOAT_EQ(l->m_fZ2, 10);
}

}  // namespace
