// Defaults, option tests and the calculation storage of the slope data.
#include <algorithm>
#include <cstring>

#include "drawkit3d/textfile.h"
#include "mfc/msgbox.h"
#include "slopemodel/SlipcalData.h"
#include "slopemodel/slope_file.h"

// Sets up a slope item's default geometry, brings its options in line with the chosen design code,
// and builds the coordinates and water crossings a calculation starts from. Small predicates on
// m_nGuiFan and the edition flags in m_nGuiFanBan drive both option passes and the safety factor
// choice. Prepare turns the segments' steps into end points and fills this program-wide crossing
// list, which holds one item's crossings at a time. Preparing another item therefore replaces
// them, and g_crossingsOf records whose they are.
std::vector<float> g_ShuiMianJiaoDian;

namespace {
// The item whose preparation the crossings are. A copy going (a search
// thread's, a clone's) leaves them to that item, whose slices still break at
// them.
const CSlipcalData* g_crossingsOf = nullptr;
}  // namespace

namespace {

struct GradeRow {
  int grade;
  const char* name;
};

// The bar grades the book names.
constexpr GradeRow kGrades[] = {{1, "HPB235"}, {2, "HRB335"}, {3, "HRB400"}, {4, "RRB400"}};

// Gives null for a grade outside the table, which GangJinMingCheng turns into an empty name.
const GradeRow* FindGrade(int grade) {
  for (const GradeRow& r : kGrades)
    if (r.grade == grade) return &r;
  return nullptr;
}

}  // namespace

const char* GangJinMingCheng(int grade) {
  const GradeRow* r = FindGrade(grade);
  return r ? r->name : "";
}

CSlipcalData::CSlipcalData() {
  // The result lists of the slope kinds: centre and factor, then the resisting forces.
  AddResult("滑动圆心", "滑动安全系数", "");
  AddResult("总的抗滑力", "筋带在滑弧法向产生的抗滑力", "");
  m_PoXian[0].m_fDx = 10.0f;
  m_PoXian[0].m_fDy = 8.0f;
  m_PoXian[1].m_fDx = 10.0f;
  m_PoXian[1].m_fDy = 0.0f;
  m_PoXian[1].m_nChaoZaiShu = 1;
  // Distance and width run along the segment, so this surcharge covers 2 to 8 of the 10 long
  // crest.
  m_PoXian[1].m_ChaoZai[0].m_fJuLi = 2.0f;
  m_PoXian[1].m_ChaoZai[0].m_fKuanDu = 6.0f;
  const float wdx[6] = {1, 2, 3, 4, 5, 6};
  const float wdy[6] = {0.5f, 1, 1, 1, 1, 0.5f};
  const float qdy[6] = {0.5f, 0.5f, 1, 0.5f, 0.5f, 1};
  for (int i = 0; i < 6; ++i) {
    m_ShuiXian[i].m_fDx = wdx[i];
    m_ShuiXian[i].m_fDy = wdy[i];
    m_ShuiXianQian[i].m_fDx = wdx[i];
    m_ShuiXianQian[i].m_fDy = qdy[i];
  }
  // The steps add up to 20 across and 8 up, the same totals as the two ground segments above.
  const float hdx[5] = {3, 4, 4, 3, 6};
  const float hdy[5] = {0.5f, 1, 3, 1, 2.5f};
  for (int i = 0; i < 5; ++i) {
    m_HuaMianXian[i].m_fDx = hdx[i];
    m_HuaMianXian[i].m_fDy = hdy[i];
  }
}

// A copy that was never prepared must not empty the shared list while another item still owns it;
// the storage is released here by the owner, or when nobody owns it.
CSlipcalData::~CSlipcalData() {
  if (g_crossingsOf == this || !g_crossingsOf) CSlipcalData::FreeCalcStorage();
}

// The counts index fixed arrays, so a count from outside is brought into range before loops trust
// it.
void CSlipcalData::ClampCounts() {
  m_nPoXianShu = std::clamp(m_nPoXianShu, 0, kMaxSegments);
  m_nShuiXianShu = std::clamp(m_nShuiXianShu, 0, kMaxSegments);
  m_nShuiXianQianShu = std::clamp(m_nShuiXianQianShu, 0, kMaxSegments);
  m_nHuaMianXianShu = std::clamp(m_nHuaMianXianShu, 0, kMaxSegments);
  m_nJinDaiShu = std::clamp(m_nJinDaiShu, 0, kMaxJinDai);
}

// ---- option tests ------------------------------------------------------------

int CSlipcalData::IsDiFang2013() const { return m_nGuiFan == 1 && m_nGuiFanBan[1] != 0; }
int CSlipcalData::IsDiFang98() const { return m_nGuiFan == 1 && m_nGuiFanBan[1] == 0; }
int CSlipcalData::IsDiFang13OrSL274() const { return IsDiFang2013() || m_nGuiFan == 3; }
int CSlipcalData::IsBaPoGuiFan() const {
  return m_nGuiFan == 2 || IsDiFang13OrSL274() || m_nGuiFan == 6 || m_nGuiFan == 7;
}
// Same set as IsBaPoGuiFan without code 2, which the polyline and drawdown rules treat
// differently.
int CSlipcalData::IsBaPoGuiFan2() const { return IsDiFang13OrSL274() || m_nGuiFan == 6 || m_nGuiFan == 7; }
int CSlipcalData::IsBianPo2002OrPaiTu() const {
  return (m_nGuiFan == 5 && m_nGuiFanBan[5] == 0) || m_nGuiFan == 8 || m_bPaiTuChang;
}
int CSlipcalData::IsJianZhuBianPo2013() const { return m_nGuiFan == 5 && !m_bPaiTuChang && m_nGuiFanBan[5] != 0; }
int CSlipcalData::UseKangBaAnQuanXiShu() const {
  // Codes 0 and 8 have no edition test of their own here; they follow the edition chosen for code
  // 5.
  return m_nGuiFanBan[5] != 0 && (m_nGuiFan == 0 || m_nGuiFan == 5 || m_nGuiFan == 8);
}
int CSlipcalData::UseZuHeQiangDu() const {
  return (m_nGuiFan == 3 || m_nGuiFan == 6 || m_nGuiFan == 7) && (m_nMuBiao == 0 || m_nMuBiao == 2);
}
int CSlipcalData::NeedPorePressureField() const {
  if (!m_bKaoLvShui) return 0;
  if (m_nGuiFan == 0 && m_bZongYingLi) return 0;
  if ((IsDiFang98() || IsBaPoGuiFan()) && m_nGongQi == 1) return 0;
  return 1;
}
int CSlipcalData::NeedDrawdownWaterLine() const {
  return !m_bMaoGanSheJiZhong && m_nMuBiao == 0 && m_nHuaMian == 0 && IsBaPoGuiFan2() && m_nGongQi == 2 && m_bZongYingLi &&
         !m_bShenTouKongXiShuiYa;
}
int CSlipcalData::IsSanDianYuanHu() const {
  return (m_nMuBiao == 0 || m_nMuBiao == 2) && m_nHuaMian == 0 && m_nYuanHuMuBiao == 5;
}

int CSlipcalData::SetWaiCeJingShuiYa() {
  if (m_nGuiFan != 0 && m_nGuiFan != 4 && m_nGuiFan != 5 && m_nGuiFan != 8) m_bWaiCeJingShuiYa = 1;
  return 1;
}

float CSlipcalData::GetMaoGuXiShu() const {
  // The floor keeps a zero or negative factor from dividing by zero; the reciprocal then tops out
  // near 100000. A factor of 1.25 gives 0.8.
  const float k = std::max(m_fKBa, 0.00001f);
  if (UseKangBaAnQuanXiShu()) return 1.0f / k;
  if (m_nGuiFan == 0 || m_nGuiFan == 5 || m_nGuiFan == 8) return m_fXi1;
  return 1.0f / k;
}

const char* CSlipcalData::GuiFanName() const {
  switch (m_nGuiFan) {
    case 0: return "通用方法";
    case 1: return m_nGuiFanBan[1] ? "堤防工程设计规范(GB 50286-2013)" : "堤防工程设计规范(GB 50286-98)";
    case 2: return "碾压式土石坝设计规范";
    case 3: return "碾压式土石坝设计规范(SL274-2001)";
    case 4: return "浙江省海塘工程技术规定";
    case 5: return m_nGuiFanBan[5] ? "建筑边坡工程技术规范(50330--2013)" : "建筑边坡工程技术规范(50330--2002)";
    case 6: return "水电水利工程边坡设计规范 DL/T 5353--2006";
    case 7: return "水利水电工程边坡设计规范 SL 386--2007";
    case 8: return "有色金属矿山排土场设计规范 GB 50421-2007";
    default: return "";
  }
}

int CSlipcalData::UpdateOptionFlags() {
  // Must come first: IsJianZhuBianPo2013 below reads this flag, and a stale value would pick the
  // wrong branch.
  m_bPaiTuChang = m_nGuiFan == 8;
  if (m_nDataKind == 2) {
    if (m_nGuiFan != 0 && m_nGuiFan != 1 && !m_bZheXianYunXu && !IsBaPoGuiFan2()) {
      if (m_nHuaMian == 2) m_nHuaMian = 0;
      m_bZheXianKeYong = 0;
    } else {
      m_bZheXianKeYong = 1;
    }
  }
  // Code 0 leaves the entered water and stress options alone; the codes below overwrite them.
  if (m_nGuiFan == 0) return 1;
  if (IsDiFang98() || IsBaPoGuiFan()) {
    m_bTuTiaoFanXiang = 0;
    m_bBuKaoLvShenTouLi = 1;
    m_bWaiCeJingShuiYa = 1;
    m_bKaoLvShui = 1;
    // Under the 98 dike edition the period decides total stress outright: 0 clears it, any other
    // sets it. The other codes of this branch clear it for period 0 and otherwise keep the entered
    // choice.
    if (IsDiFang98()) m_bZongYingLi = m_nGongQi == 0 ? 0 : 1;
    else if (m_nGongQi == 0) m_bZongYingLi = 0;
    SetWaiCeJingShuiYa();
    // Without the polyline allowance the 2013 dike code calculates circles only, straight lines too.
    if (!IsDiFang98() && IsDiFang2013() && !m_bZheXianYunXu) m_nHuaMian = 0;
  } else if (m_nGuiFan == 4) {
    m_bTuTiaoFanXiang = 0;
    m_bBuKaoLvShenTouLi = 1;
  } else if (m_nGuiFan == 5 || m_nGuiFan == 8) {
    m_bTuTiaoFanXiang = 0;
    m_bShenTouKongXiShuiYa = 0;
    m_bZongYingLi = 0;
    m_bBuKaoLvShenTouLi = 0;
    // Has to follow the assignments above, since it turns m_bBuKaoLvShenTouLi back to 1 for the
    // 2013 edition and fixes the methods as well.
    if (IsJianZhuBianPo2013()) {
      m_bBuKaoLvShenTouLi = 1;
      m_nYuanHuFangFa = 1;
      m_nZheXianFangFa = 1;
      m_nAnQuanFangFa = 1;
    }
  }
  return 1;
}

int CSlipcalData::CheckOptions() {
  m_bZheXianKeYong = 0;
  if (m_nDataKind == 2) {
    if (m_nGuiFan != 0 && !m_bZheXianYunXu && !IsBaPoGuiFan2()) {
      if (m_nHuaMian == 2) m_nHuaMian = 0;
    } else {
      m_bZheXianKeYong = 1;
    }
  }
  // Seepage force is first switched off, then on again for target 1, or for circles under targets
  // 0 and 2 with circle method 0. This replaces the value UpdateOptionFlags gives these codes, so
  // running that one afterwards would undo it.
  if (IsBianPo2002OrPaiTu()) {
    m_bBuKaoLvShenTouLi = 1;
    if (m_nMuBiao == 1 || ((m_nMuBiao == 0 || m_nMuBiao == 2) && m_nHuaMian == 0 && m_nYuanHuFangFa == 0))
      m_bBuKaoLvShenTouLi = 0;
  }
  // -1 means the two Janbu settings follow the slip surface kind: 0 for circles, 1 for the others.
  // Any other value leaves them as they are.
  if (m_nJanbuXianShi == -1) {
    const int straightOrPolyline = m_nHuaMian != 0;
    m_nJanbuTiaoJianLi = straightOrPolyline;
    m_bJanbuJianHua = straightOrPolyline;
  }
  return 1;
}

// ---- virtual slots with a base behaviour ------------------------------------

float CSlipcalData::GetTuCengXiShu(float, float) { return 0.0f; }
int CSlipcalData::Out_TuCeng(FILE*) { return 1; }
int CSlipcalData::ApplyQiangDuLeiXing() { return 1; }
int CSlipcalData::SetZuHeQiangDu(int) { return 1; }

// ---- calculation storage ---------------------------------------------------

int CSlipcalData::Prepare() {
  // Clears the old crossings before new ones are appended. It also resets m_bPrepared, so the flag
  // can be raised only after this call.
  FreeCalcStorage();
  m_bPrepared = 1;
  float x = 0.0f, y = 0.0f;
  // Running sums turn steps into end points: steps (10, 8) and (10, 0) give (0, 0) to (10, 8),
  // then (10, 8) to (20, 8).
  for (int i = 0; i < std::clamp(m_nPoXianShu, 0, kMaxSegments); ++i) {
    CWDPoXian& s = m_PoXian[i];
    s.m_fX0 = x;
    s.m_fY0 = y;
    x += s.m_fDx;
    y += s.m_fDy;
    s.m_fX1 = x;
    s.m_fY1 = y;
    s.m_nIndex = i;
  }
  // Unlike the ground, which starts at the origin, the water line starts at its own entered point.
  x = m_fShuiXianX0;
  y = m_fShuiXianY0;
  for (int i = 0; i < std::clamp(m_nShuiXianShu, 0, kMaxSegments); ++i) {
    CWDXianDuan& s = m_ShuiXian[i];
    s.m_fX0 = x;
    s.m_fY0 = y;
    x += s.m_fDx;
    y += s.m_fDy;
    s.m_fX1 = x;
    s.m_fY1 = y;
    s.m_nIndex = i;
  }
  if (m_bKaoLvShui) AppendWaterCrossings(g_ShuiMianJiaoDian);
  // Claimed last, because FreeCalcStorage above resets the owner to null.
  g_crossingsOf = this;
  return 1;
}

void CSlipcalData::FreeCalcStorage() {
  m_bPrepared = 0;
  // Swapping with an empty temporary gives the memory back, where clear() would keep the capacity.
  std::vector<float>().swap(g_ShuiMianJiaoDian);
  g_crossingsOf = nullptr;
}

// ---- identifier line --------------------------------------------------------

int CSlipcalData::CheckTag(FILE* fp, const char* const* tags, int n) {
  // Only the first line is searched, and a tag may stand anywhere in it. On a match the file is
  // left just past what was read, so the caller can go on from there; an empty file is reported as
  // unreadable.
  char line[slipcal::kLineSize + 2];
  rewind(fp);
  if (fgets(line, sizeof line, fp)) {
    for (int i = 0; i < n; ++i)
      if (std::strstr(line, tags[i])) return 1;
  }
  ReportUnreadable();
  return 0;
}

void CSlipcalData::ReportUnreadable() { AfxMessageBox("未知数据格式，不能读取！", MB_OK); }

void CSlipcalData::ReportDamaged() { AfxMessageBox("数据文件不完整或已损坏，不能读取！", MB_OK); }

namespace slipcal {

// Puts the read position back after measuring. A failed seek to the end counts as too large, while
// a size of exactly kMaxFileBytes still passes.
int FileTooLarge(FILE* fp) {
  const long here = ftell(fp);
  if (fseek(fp, 0, SEEK_END) != 0) return 1;
  const long size = ftell(fp);
  fseek(fp, here, SEEK_SET);
  return size > kMaxFileBytes ? 1 : 0;
}

}  // namespace slipcal
