/*
 * Turns grade indices of stone, mortar and concrete into the strengths used by the wall checks,
 * for the highway and the building rules. A calculator takes the indices from the model with
 * In_Para, Get_SheJiCanShu reads the tables and scales the strengths by 1000, and Out_Result puts
 * indices and results back; m_pDTQ must point to the model first. CDTQ_Base::Get_SheJiCanShu
 * drives the highway calculator in one pass and then replaces the results for the kinds that the
 * model numbers differently. The same kind number can mean different materials from one method to
 * another.
 */
#include "murus/materials.h"

#include "codebook/gridtable.h"
#include "codebook/material.h"
#include "murus/dtq_base.h"

using codebook::GridValue;

const char* G_GangJin_JiBie[4] = {"HPB235", "HRB335", "HRB400", "RRB400"};
const char* G_GangJin_JiBie_GB2010_Value[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
const char* G_GangJin_JiBie_GL2004_Value[4] = {"1", "2", "3", "4"};
const char* G_GangJin_JiBie_GongLu[5] = {"Ⅰ级钢筋", "Ⅱ级钢筋", "Ⅲ级钢筋", "Ⅳ级钢筋", "5号钢钢筋"};
// Index 3 is C30 here, counting up from C15. CMtrlBuild counts down from C80, where C30 is index
// 10, so an index from one must not be used in the other.
const char* G_HunNingTu_JiBie[14] = {"C15", "C20", "C25", "C30", "C35", "C40", "C45",
                                     "C50", "C55", "C60", "C65", "C70", "C75", "C80"};
// The steps are uneven, with no 35 or 45, so a grade has to be read from the list and cannot be
// worked out from its index.
const char* G_HunNingTu_JiBie_GongLu[7] = {"15", "20", "25", "30", "40", "50", "60"};
const char* G_strHeZi_ShiZheng[5] = {"公路—Ⅰ级", "公路—Ⅱ级", "城—A级", "城—B级", "用户交互"};
// The order is not one of strength: M15 and M20 come after 0, so a larger index does not always
// mean a weaker mortar.
const char* G_strShaJiangBiaoHao_2005[8] = {"M10", "M7.5", "M5", "M2.5", "M1.5", "0", "M15", "M20"};

namespace {
// Rows of the stacked tables: stone grade r of kind k starts at k * 8.
float Allowable(const char* kind, int stone, int mortar) {
  // Rows MU50..MU25 of the allowable tables are stone indices 4..7.
  if (stone < 4 || stone > 7) return 0;
  // Rubble takes rows 0 to 3 and any other kind rows 4 to 7; stone 5 of kind "b" reads row 4 + 5 -
  // 4 = 5.
  const int base = kind[0] == 'r' ? 0 : 4;
  return GridValue("wall_highway_allowable", base + stone - 4, mortar);
}

float AllowableRow(int row, int mortar) { return GridValue("wall_highway_allowable", row, mortar); }

// Strength reduction of masonry laid in a cement mortar weaker than M5.
void Reduce(bool applies, float& c, float& t, int& flag) {
  // Compression loses a tenth, tension and shear a fifth; the flag tells the caller whether the
  // cut was made.
  c = applies ? 0.9f : 1.0f;
  t = applies ? 0.8f : 1.0f;
  flag = applies ? 1 : 0;
}
}  // namespace

// ---------------------------------------------------------------- highway calculator

int CMtrlPara::In_Para() {
  // The calculator works on copies, so the model keeps its values until Out_Result is called.
  m_nKuaiCai = m_pDTQ->m_nKuaiCai_GL;
  m_nShaJiangDj = m_pDTQ->m_nShaJiang_GL;
  m_nHNTDj = m_pDTQ->m_nHNT_GL;
  m_nCaiLiao = m_pDTQ->m_nCaiLiao_GL;
  m_nLiaoShi = m_pDTQ->m_nLiaoShi_GL;
  return 1;
}

int CMtrlPara::Out_Result() {
  CDTQ_Base& m = *m_pDTQ;
  // Everything is written back, including fields that the chosen mode did not set; mode 0, for
  // one, leaves the ultimate strength and its factors untouched. Those must hold sensible values
  // beforehand.
  m.m_fRongXu_Ya = m_fRongXu_Ya, m.m_fRongXu_Jian = m_fRongXu_Jian, m.m_fRongXu_La = m_fRongXu_La;
  m.m_fRongXu_WanLa = m_fRongXu_WanLa;
  m.m_fKangLiXiShu = m_fKangLiXiShu, m.m_fJiXian_Ya = m_fJiXian_Ya, m.m_fSheJi_Ya = m_fSheJi_Ya, m.m_fAlphaS = m_fAlphaS;
  m.m_nKuaiCai_GL = m_nKuaiCai, m.m_nShaJiang_GL = m_nShaJiangDj, m.m_nHNT_GL = m_nHNTDj, m.m_nCaiLiao_GL = m_nCaiLiao;
  m.m_nLiaoShi_GL = m_nLiaoShi;
  return 1;
}

int CMtrlPara::Get_SheJiCanShu(int bLookUp) {
  const int s = m_nKuaiCai, j = m_nShaJiangDj, h = m_nHNTDj;
  if (m_nBiaoMoShi == 0) {
    // With bLookUp zero the strengths already in the calculator are kept and only the scaled
    // results are worked out again from them.
    if (bLookUp) {
      const float block = GridValue("wall_jtg_block_fcd", s, j);
      switch (m_nCaiLiao) {
        case 0:
          m_fQi_fcd = GridValue("wall_jtg_rubble_fcd", s, j);
          m_fQi_ftmd = GridValue("wall_jtg_masonry_ft_fv", 2, j);
          m_fQi_fvd = GridValue("wall_jtg_masonry_ft_fv", 3, j);
          break;
        case 1: case 2: case 3: case 4: case 5: {
          // Factors on the block strength by kind, so kind 3 gives 1.3 times the table value.
          // Entries 0 and 5 only fill the array, since those kinds read tables of their own.
          static const float kDressed[6] = {1.0f, 1.0f, 1.5f, 1.3f, 1.2f, 1.0f};
          m_fQi_fcd = m_nCaiLiao == 5 ? GridValue("wall_jtg_precast_fcd", s, j) : kDressed[m_nCaiLiao] * block;
          m_fQi_ftmd = GridValue("wall_jtg_masonry_ft_fv", 0, j);
          m_fQi_fvd = GridValue("wall_jtg_masonry_ft_fv", 1, j);
          break;
        }
        case 6:
          // Kinds 6 and 7 are laid in small-aggregate concrete, so the column is the concrete
          // grade h instead of the mortar j.
          m_fQi_fcd = GridValue("wall_jtg_smallagg_rubble_fcd", s, h);
          m_fQi_ftmd = GridValue("wall_jtg_smallagg_ft_fv", 0, h);
          m_fQi_fvd = GridValue("wall_jtg_smallagg_ft_fv", 1, h);
          break;
        case 7:
          m_fQi_fcd = GridValue("wall_jtg_smallagg_block_fcd", s, h);
          m_fQi_ftmd = GridValue("wall_jtg_smallagg_ft_fv", 2, h);
          m_fQi_fvd = GridValue("wall_jtg_smallagg_ft_fv", 3, h);
          break;
        case 8:
          // Concrete leaves the masonry strengths alone: the caller keeps them for a later change of kind.
          m_fHNT_fcd = GridValue("wall_jtg_concrete", 0, h);
          m_fHNT_ftmd = GridValue("wall_jtg_concrete", 1, h);
          m_fHNT_fvd = GridValue("wall_jtg_concrete", 2, h);
          break;
        default:
          m_fQi_fcd = m_fQi_ftmd = m_fQi_fvd = 0;
          break;
      }
    }
    if (m_nCaiLiao == 8) {
      m_fRongXu_Ya = 1000 * m_fHNT_fcd;
      m_fRongXu_Jian = 1000 * m_fHNT_fvd;
      m_fRongXu_La = m_fRongXu_WanLa = 1000 * m_fHNT_ftmd;
      return 1;
    }
    float c, t;
    // Only the mortar-laid kinds 0 to 5 can be reduced. A compressive table value of 2 then gives
    // 0.9 * 2 * 1000 = 1800, and a tensile value of 0.1 gives 80.
    Reduce(m_nCaiLiao >= 0 && m_nCaiLiao <= 5 && m_bShuiNiShaJiang == 1 && j >= 5, c, t, m_bZheJian);
    m_fRongXu_Ya = c * m_fQi_fcd * 1000;
    m_fRongXu_Jian = t * m_fQi_fvd * 1000;
    m_fRongXu_La = m_fRongXu_WanLa = t * m_fQi_ftmd * 1000;
    return 1;
  }
  // Mode 1: allowable stresses, ultimate strengths and partial factors.
  if (m_nCaiLiao == 0 || m_nCaiLiao == 1) {
    const bool rubble = m_nCaiLiao == 0;
    // Three rows follow for each kind, in the order shear, tension, bending tension: 8 to 10 for
    // rubble, 11 to 13 for block.
    const int base = rubble ? 8 : 11;
    m_fRongXu_Ya = 1000 * Allowable(rubble ? "r" : "b", s, j);
    m_fRongXu_Jian = 1000 * AllowableRow(base, j);
    m_fRongXu_La = 1000 * AllowableRow(base + 1, j);
    m_fRongXu_WanLa = 1000 * AllowableRow(base + 2, j);
  } else {
    // The other kinds have no allowable stresses in this mode, so zeros replace whatever an
    // earlier kind left behind.
    m_fRongXu_Ya = m_fRongXu_Jian = m_fRongXu_La = m_fRongXu_WanLa = 0;
  }
  float f1 = 1.0f, f2 = 1.0f;
  if (m_nLiaoShi == 0) f1 = 1.5f, f2 = 1.4f;
  else if (m_nLiaoShi == 1) f1 = 1.3f, f2 = 1.4f;
  else if (m_nLiaoShi == 2) f1 = 1.2f, f2 = 1.2f;
  // In the ultimate table, rubble fills rows 0 to 7 and block rows 8 to 15, so the precast rows,
  // chosen by concrete grade, begin at 16.
  const int sRow = s, pRow = 16 + h;
  // Kinds are numbered differently from mode 0: precast is 2 here and 5 there, concrete is 5 here
  // and 8 there. The small-aggregate ultimate table also has block first and rubble from row 8,
  // the reverse of the mortar-laid one.
  switch (m_nCaiLiao) {
    case 0:
      m_fSheJi_Ya = GridValue("wall_jtg_rubble_fcd", s, j);
      m_fJiXian_Ya = GridValue("wall_highway_ultimate", sRow, j), m_fKangLiXiShu = 2.31f;
      break;
    case 1:
      m_fSheJi_Ya = f1 * GridValue("wall_jtg_block_fcd", s, j);
      m_fJiXian_Ya = GridValue("wall_highway_ultimate", 8 + sRow, j), m_fKangLiXiShu = 1.92f;
      break;
    case 2:
      m_fSheJi_Ya = GridValue("wall_jtg_precast_fcd", h, j);
      m_fJiXian_Ya = GridValue("wall_highway_ultimate", pRow, j), m_fKangLiXiShu = 1.92f;
      break;
    case 3:
      m_fSheJi_Ya = GridValue("wall_jtg_smallagg_rubble_fcd", s, h);
      m_fJiXian_Ya = GridValue("wall_highway_smallagg_ultimate", 8 + sRow, h), m_fKangLiXiShu = 2.31f;
      break;
    case 4:
      m_fSheJi_Ya = f2 * GridValue("wall_jtg_smallagg_block_fcd", s, h);
      m_fJiXian_Ya = GridValue("wall_highway_smallagg_ultimate", sRow, h), m_fKangLiXiShu = 1.92f;
      break;
    case 5:
      m_fSheJi_Ya = GridValue("wall_jtg_concrete", 0, h);
      m_fJiXian_Ya = GridValue("wall_jtg_concrete", 3, h), m_fKangLiXiShu = 1.54f;
      break;
    default: break;
  }
  if (m_nCaiLiao >= 0 && m_nCaiLiao <= 2) m_fAlphaS = AllowableRow(14, j);
  else if (m_nCaiLiao >= 3 && m_nCaiLiao <= 5) m_fAlphaS = 0.002f;
  return 1;
}

// The model's highway material: table mode 1 with the model's own kind numbering.
int CDTQ_Base::Get_SheJiCanShu() {
  // For other standards this reports success and leaves the model's strengths as they are.
  if (m_nBiaoZhun != BZ_GONGLU) return 1;
  const int s = m_nKuaiCai_GL, j = m_nShaJiang_GL, h = m_nHNT_GL, kind = m_nCaiLiao_GL;
  CMtrlPara p;
  p.m_pDTQ = this;
  p.In_Para();
  p.m_nBiaoMoShi = 1;
  // Loaded beforehand because a kind outside the table sets none of these, and Out_Result would
  // otherwise write the calculator's own values over the model's.
  p.m_fKangLiXiShu = m_fKangLiXiShu, p.m_fJiXian_Ya = m_fJiXian_Ya, p.m_fSheJi_Ya = m_fSheJi_Ya, p.m_fAlphaS = m_fAlphaS;
  p.Get_SheJiCanShu(1);
  float f1 = 1.0f, f2 = 1.0f;
  if (m_nLiaoShi_GL == 0) f1 = 1.5f, f2 = 1.4f;
  else if (m_nLiaoShi_GL == 1) f1 = 1.3f, f2 = 1.4f;
  else if (m_nLiaoShi_GL == 2) f1 = 1.2f, f2 = 1.2f;
  // The model method differs from the calculator for rubble (dressed factor) and kinds 3 and 4.
  if (kind == 0) p.m_fSheJi_Ya = f1 * GridValue("wall_jtg_rubble_fcd", s, j);
  // The model has kinds 3 and 4 the other way round from mode 1: 3 is small-aggregate block and 4
  // is rubble, so design strength, ultimate strength and factor are all replaced together.
  if (kind == 3) {
    p.m_fSheJi_Ya = f2 * GridValue("wall_jtg_smallagg_block_fcd", s, h);
    p.m_fJiXian_Ya = GridValue("wall_highway_smallagg_ultimate", s, h), p.m_fKangLiXiShu = 1.92f;
  } else if (kind == 4) {
    p.m_fSheJi_Ya = f2 * GridValue("wall_jtg_smallagg_rubble_fcd", s, h);
    p.m_fJiXian_Ya = GridValue("wall_highway_smallagg_ultimate", 8 + s, h), p.m_fKangLiXiShu = 2.31f;
  }
  p.Out_Result();
  return 1;
}

// ---------------------------------------------------------------- building calculator

int CMtrlBuild::In_Para() {
  m_nKuaiCai = m_pDTQ->m_nKuaiCai_GL;
  m_nShaJiangDj = m_pDTQ->m_nShaJiang_GL;
  m_nHNTDj = m_pDTQ->m_nHNT_GL;
  // The only index that differs from the highway calculator: the building kind has its own field
  // in the model, and Out_Result returns it there.
  m_nCaiLiao = m_pDTQ->m_nCaiLiao_JZ;
  m_nLiaoShi = m_pDTQ->m_nLiaoShi_GL;
  return 1;
}

int CMtrlBuild::Out_Result() {
  CDTQ_Base& m = *m_pDTQ;
  m.m_fRongXu_Ya = m_fRongXu_Ya, m.m_fRongXu_Jian = m_fRongXu_Jian, m.m_fRongXu_La = m_fRongXu_La;
  m.m_fRongXu_WanLa = m_fRongXu_WanLa;
  m.m_fKangLiXiShu = m_fKangLiXiShu, m.m_fJiXian_Ya = m_fJiXian_Ya, m.m_fSheJi_Ya = m_fSheJi_Ya, m.m_fAlphaS = m_fAlphaS;
  m.m_nKuaiCai_GL = m_nKuaiCai, m.m_nShaJiang_GL = m_nShaJiangDj, m.m_nHNT_GL = m_nHNTDj, m.m_nCaiLiao_JZ = m_nCaiLiao;
  m.m_nLiaoShi_GL = m_nLiaoShi;
  return 1;
}

int CMtrlBuild::Get_SheJiCanShu(int bLookUp) {
  const int s = m_nKuaiCai, j = m_nShaJiangDj;
  if (bLookUp) {
    // Dressing factors for kinds 0 to 3, so kind 1 turns a table value of 3 into 4.2. Kind 4 is
    // rubble and must not index this array, which ends at 3.
    static const float kFactor[4] = {1.0f, 1.4f, 1.2f, 0.8f};
    // The table stacks seven dressed rows, then seven rubble rows. Without this test stone 7 would
    // read the first rubble row as a dressed strength; it gives 0 instead.
    const bool stoneOk = s >= 0 && s <= 6;
    if (m_nCaiLiao >= 0 && m_nCaiLiao <= 4) {
      const float dressed = stoneOk ? GridValue("wall_gb50003_stone_f", s, j) : 0;
      const float rubble = stoneOk ? GridValue("wall_gb50003_stone_f", 7 + s, j) : 0;
      m_fQi_fcd = m_nCaiLiao == 4 ? rubble : kFactor[m_nCaiLiao] * dressed;
      // Tension and shear depend on the mortar alone, so they are read even when the stone index
      // is out of range.
      m_fQi_ftmd = GridValue("wall_gb50003_stone_f", 14, j);
      m_fQi_fvd = GridValue("wall_gb50003_stone_f", 15, j);
    } else if (m_nCaiLiao == 5) {
      // Concrete index 0 is C80, falling by 5.
      Con_Prop c;
      get_rc_property_edition(2010, 80 - 5 * m_nHNTDj, &c);
      m_fHNT_fcd = c.fc;
      m_fHNT_ftmd = c.ft;
      // Shear strength is derived from the tensile one: ft = 1.43 gives about 0.55.
      m_fHNT_fvd = 0.385f * c.ft;
    } else {
      m_fQi_fcd = m_fQi_ftmd = m_fQi_fvd = 0;
    }
  }
  if (m_nCaiLiao == 5) {
    m_fRongXu_Ya = 1000 * m_fHNT_fcd;
    m_fRongXu_Jian = 1000 * m_fHNT_fvd;
    m_fRongXu_La = m_fRongXu_WanLa = 1000 * m_fHNT_ftmd;
    return 1;
  }
  float c, t;
  // The reduction starts at mortar index 2 here but at 5 in CMtrlPara, so the two limits are not
  // interchangeable.
  Reduce(m_nCaiLiao < 5 && m_bShuiNiShaJiang == 1 && j >= 2, c, t, m_bZheJian);
  m_fRongXu_Ya = c * m_fQi_fcd * 1000;
  m_fRongXu_Jian = t * m_fQi_fvd * 1000;
  m_fRongXu_La = m_fRongXu_WanLa = t * m_fQi_ftmd * 1000;
  return 1;
}

// Forces a grade into 1 to 4 in place, so 0 becomes 1 and 7 becomes 4; a null pointer is ignored.
void ReinDj_GL(int* grade) {
  if (!grade) return;
  if (*grade <= 0) *grade = 1;
  else if (*grade > 4) *grade = 4;
}
