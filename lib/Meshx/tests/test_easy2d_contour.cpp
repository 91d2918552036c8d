// Result fields and contour drawings of solved easy 2D models.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawkit3d/base_sgt.h"
#include "drawkit3d/chang.h"
#include "drawkit3d/dxf_entity.h"
#include "easy2d_test_util.h"
#include "fem_test_util.h"
#include "meshx/easy2d_convert.h"

namespace {

struct Audit {
  int errors = -1;
  std::map<std::string, int> counts;
};

Audit AuditDxf(const std::string& path) {
  Audit a;
  const std::string cmd = std::string(SUITE_SYSTEM_PYTHON) + " " + SUITE_TEST_DATA + "easy2d_dxf_audit.py " + path + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return a;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) {
    std::string line(buf);
    if (line.rfind("AUDIT ", 0) == 0) {
      a.errors = std::stoi(line.substr(6));
    } else if (line.rfind("COUNT ", 0) == 0) {
      const size_t sp = line.rfind(' ');
      a.counts[line.substr(6, sp - 6)] = std::stoi(line.substr(sp + 1));
    } else {
      ADD_FAILURE() << "ezdxf: " << line;
    }
  }
  pclose(p);
  return a;
}

// A square slab on four supported edges under a uniform pressure.
struct Slab {
  CFemDataEasy2D d;
  CFemEasyH2D fem;
  Slab() {
    E2Rect(d, 0, 0, 0, 4, 4, 0.5, 1);
    auto* m = new CJsMianGouJian;
    m->m_nID = 1, m->m_nDomainID = 1, m->m_fE = 3e7, m->m_fMju = 0.2, m->m_fThick = 0.2;
    auto* l = new CJsMianLoad;
    l->m_nGongKuangHao = 1, l->m_fQ = -10;
    m->m_cLoad.push_back(l);
    d.m_cMianGJ.push_back(m);
    for (CJsLine* line : d.m_cLine) line->m_eYS[0] = 2;
    fem.m_pEasyData = &d;
  }
};

TEST(Easy2DContour, SlabDeflectionContoursAreAValidDrawing) {
  Slab s;
  ASSERT_EQ(s.fem.FillFemData(), 1);
  ASSERT_TRUE(s.fem.Calculate());
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  ASSERT_EQ(s.fem.DrawDengGaoXian(4, dxf.get(), nullptr, 0), 1);
  EXPECT_EQ(s.fem.m_pChang, nullptr);
  TempPath path("easy2d_contour.dxf");
  ASSERT_TRUE(dxf->Write_MemDxf_To_File(path.path.c_str()));
  Audit a = AuditDxf(path.path);
  EXPECT_EQ(a.errors, 0);
  EXPECT_GT(a.counts["LINE"], 20);
  EXPECT_GE(a.counts["TEXT"], static_cast<int>(s.fem.m_aNode.size()));  // node values and two bounds

  std::unique_ptr<CBase_SGT> bands(NewMemDxf());
  ASSERT_EQ(s.fem.Draw_YunTu(6, bands.get(), nullptr, 0), 1);
  ASSERT_TRUE(bands->Write_MemDxf_To_File(path.path.c_str()));
  EXPECT_EQ(AuditDxf(path.path).errors, 0);
}

TEST(Easy2DContour, FieldOfTheCaller) {
  Slab s;
  ASSERT_EQ(s.fem.FillFemData(), 1);
  ASSERT_TRUE(s.fem.Calculate());
  CChang field;
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  ASSERT_EQ(s.fem.Draw_YunTu(4, dxf.get(), &field, 0), 1);
  EXPECT_EQ(s.fem.m_pChang, nullptr);
  ASSERT_EQ(field.m_aNode.size(), s.fem.m_aNode.size());
  EXPECT_EQ(field.m_aTri.size(), s.d.m_cMianGJ[0]->m_cFemEle.size());
  double lo, hi;
  ASSERT_TRUE(field.GetMinMax(lo, hi));
  EXPECT_LE(hi, 0);  // negated magnitudes; the supported edges stay at 0
  EXPECT_NEAR(hi, 0, 1e-12);
  EXPECT_LT(lo, 0);
  // The centre moves most: the Navier series of a simply supported square plate,
  // w = 0.00406 q a^4 / D.
  const double D = 3e7 * std::pow(0.2, 3) / (12 * (1 - 0.04));
  EXPECT_NEAR(-lo, 0.00406 * 10 * 256 / D, 0.1 * 0.00406 * 10 * 256 / D);
}

// The two bound labels read a thousand times the field's bounds: the slab's
// centre deflection of about 0.5 mm and the supported edges' 0.
TEST(Easy2DContour, BoundLabelsInThousandths) {
  Slab s;
  ASSERT_EQ(s.fem.FillFemData(), 1);
  ASSERT_TRUE(s.fem.Calculate());
  for (bool contours : {false, true}) {
    SCOPED_TRACE(contours ? "contours" : "colour field");
    CChang field;
    std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
    ASSERT_EQ(contours ? s.fem.DrawDengGaoXian(4, dxf.get(), &field, 0) : s.fem.Draw_YunTu(4, dxf.get(), &field, 0), 1);
    std::vector<std::string> labels;  // texts written along the drawing's width, in order
    for (DxfEntity* e = dxf->m_pHead; e; e = e->m_pNext)
      if (e->m_nType == DXF_TEXT) labels.push_back(static_cast<DxfText*>(e)->m_strText.GetString());
    ASSERT_GE(labels.size(), 2u);
    const std::string lo = labels[labels.size() - 2], hi = labels.back();
    const double D = 3e7 * std::pow(0.2, 3) / (12 * (1 - 0.04));
    const double wmm = 0.00406 * 10 * 256 / D * 1000;
    EXPECT_NEAR(-std::stod(lo), wmm, 0.1 * wmm) << lo;
    EXPECT_EQ(hi, "0.000");
  }
}

TEST(Easy2DContour, KindsTheTrianglesDoNotHaveAreRefused) {
  Slab s;
  ASSERT_EQ(s.fem.FillFemData(), 1);
  ASSERT_TRUE(s.fem.Calculate());
  CChang field;
  std::unique_ptr<CBase_SGT> dxf(NewMemDxf());
  for (int kind : {0, 3, 8, 12, 99}) {
    EXPECT_EQ(s.fem.DrawDengGaoXian(kind, dxf.get(), nullptr, 0), 0) << kind;
    EXPECT_EQ(s.fem.FillChang(&field, kind, 0), 0) << kind;
  }
  EXPECT_EQ(s.fem.FillChang(&field, 4, 100), 0);
  EXPECT_TRUE(field.m_aNode.empty());
  EXPECT_EQ(dxf->GetEntityCount(), 0);

  // A plane region shows its stresses, not plate moments.
  CFemDataEasy2D d;
  E2Rect(d, 0, 0, 0, 4, 2, 0.5, 1);
  auto* m = new CJsMianGouJian;
  m->m_nDomainID = 1, m->m_fE = 2e7, m->m_fMju = 0.3, m->m_fThick = 1, m->m_fGama = 20;
  d.m_cMianGJ.push_back(m);
  d.m_cLine[0]->m_eYS[0] = d.m_cLine[0]->m_eYS[1] = 2;
  CFemEasyV2D v;
  v.m_pEasyData = &d;
  ASSERT_EQ(v.FillFemData(), 1);
  ASSERT_TRUE(v.Calculate());
  EXPECT_EQ(v.FillChang(&field, 6, 0), 0);
  ASSERT_EQ(v.FillChang(&field, 13, 0), 1);
  // Vertical stress under the weight of a free-standing block: about -γ·depth.
  double lo, hi;
  field.GetMinMax(lo, hi);
  EXPECT_LT(lo, -20);
  EXPECT_GT(lo, -60);
}

}  // namespace
