// The building-slope wall model: defaults, parts, outlines, data files and the option file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "drawkit3d/globals.h"
#include "drawkit3d/messages.h"
#include "mfc/encoding.h"
#include "murus/jpdtq.h"
#include "murus/jpdtq_gegou.h"
#include "murus/jpdtq_maogan.h"
#include "murus/jpjs_zhongli.h"
#include "suite/test_support.h"

namespace {

using suite_test::ReadFile;
using suite_test::TempDir;
using suite_test::WriteFile;

TEST(BuildingSlopeModel, DefaultsOfANewModel) {
  CJPDTQ_ZhongLi m;
  EXPECT_EQ(m.m_nBiaoZhun, 4);
  EXPECT_EQ(m.IsGuiFan2013(), 1);
  ASSERT_EQ(m.m_nPoXianNum, 2);
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fDx, 7);
  EXPECT_FLOAT_EQ(m.m_PoXian[0].m_fDy, 2);
  EXPECT_FLOAT_EQ(m.m_PoXian[1].m_fDx, 10);
  EXPECT_EQ(m.m_nZuHeNum, 2);
  EXPECT_EQ(m.m_ZuHe[1].m_strZuHeMing, CString("组合2"));
  EXPECT_EQ(m.m_ZuHe[19].m_strZuHeMing, CString("组合20"));
  EXPECT_EQ(m.m_ZuHe[0].m_nHeZaiNum, 11);
  EXPECT_EQ(m.m_ZuHe[0].m_strHeZaiName[10], CString("墙面侧被动岩土压力"));
  EXPECT_EQ(m.m_ZuHe[0].m_aBiaoZhi[5], 1);
  EXPECT_EQ(m.m_ZuHe[0].m_aBiaoZhi[9], 4);
  EXPECT_EQ(m.m_ZuHe[0].m_aBiaoZhi[0], 0);
  EXPECT_EQ(m.m_nTuCengNum_Up, 1);
  EXPECT_EQ(m.m_nTuCengNum_Down, 1);
  EXPECT_FLOAT_EQ(m.m_MianCePoXian[1].m_fDy, 15);
  EXPECT_FLOAT_EQ(m.m_RongXu[0].m_fK_HuaYi, 1.3f);
  EXPECT_FLOAT_EQ(m.m_RongXu[1].m_fK_HuaYi, 1.1f);
  EXPECT_FLOAT_EQ(m.m_RongXu[1].m_fKZ_DiJi, 1.3f);
  EXPECT_EQ(m.TypeName(), CString("重力式挡墙"));
  EXPECT_EQ(m.TypeTag(), CString("jpzl"));
  EXPECT_FLOAT_EQ(m.m_fMaiShen, 0.8f);

  // A copy carries every entry of the fixed lists, also beyond the counts.
  m.m_TuCeng_Up[7].m_fFai = 33;
  m.m_MianCePoXian[12].m_fDx = 9;
  CJPDTQ_ZhongLi c = m;
  EXPECT_FLOAT_EQ(c.m_TuCeng_Up[7].m_fFai, 33);
  EXPECT_FLOAT_EQ(c.m_MianCePoXian[12].m_fDx, 9);
}

TEST(BuildingSlopeModel, PartsByHand) {
  CEp ep;
  ep.IniData(0.3f, 18, 30, 10, 2);
  ep.CalcuEp();
  EXPECT_NEAR(ep.m_fEp, 177.28, 0.01);  // Kp 3: 34.641 at the top, 142.641 at the bottom
  EXPECT_NEAR(ep.m_fY, 0.797, 0.001);
  EXPECT_NEAR(ep.m_fEp * ep.m_fZheJian, 53.18, 0.01);
  ep.IniData(0.3f, 18, 30, 0, 3);
  ep.CalcuEp();
  EXPECT_NEAR(ep.m_fY, 0.33333 * 3, 1e-4);

  CXianDuan v(0, 4), d(1, 1);
  EXPECT_FLOAT_EQ(v.m_fJiaoDu, 90);
  EXPECT_FLOAT_EQ(d.m_fJiaoDu, 45);
  EXPECT_NEAR(d.m_fLen, 1.41421, 1e-4);
}

TEST(BuildingSlopeOutlines, GravityAndItsSteps) {
  CJPDTQ_ZhongLi g;
  float x[20], y[20];
  ASSERT_EQ(g.GetQiangJiaoDian(x, y), 9);
  EXPECT_FLOAT_EQ(x[1], 0.66f);
  for (int i = 2; i <= 5; ++i) {
    EXPECT_NEAR(x[i], 2.1219, 1e-3);
    EXPECT_NEAR(y[i], -7.3094, 1e-3);
  }
  EXPECT_NEAR(x[6], -1.925, 1e-5);  // the toe
  EXPECT_NEAR(x[7], -1.8, 1e-5);
  EXPECT_NEAR(x[8], -1.5, 1e-5);
  EXPECT_NEAR(y[8], -6.0, 1e-5);
  EXPECT_NEAR(g.m_fZhiX, -1.925, 1e-5);

  // Either dimension of the upper step draws two steps; a step counts only with both.
  g.m_fB2 = 0.5f;
  EXPECT_EQ(g.GetQiangJiaoDian(x, y), 11);
  EXPECT_EQ(g.Get_TaiJieNum(), 1);
  g.m_fH2 = 0.4f;
  EXPECT_EQ(g.Get_TaiJieNum(), 2);
  g.m_fH2 = 0;

  // A shear key levels the base at the next outline.
  g.m_bTuSun = 1;
  g.GetQiangJiaoDian(x, y);
  EXPECT_FLOAT_EQ(g.m_fDiN2, 0);
  EXPECT_FLOAT_EQ(y[5], -6.5f);

  CJPDTQ_HengZhong h;
  const float platform = h.m_fH_up * h.m_fBeiN_up + h.m_fB_Tai;
  EXPECT_FLOAT_EQ(h.Get_X0Po(h.m_fH_up), platform);
  EXPECT_FLOAT_EQ(h.Get_X0Po(1.0f), 1.0f * h.m_fBeiN_up);
  EXPECT_EQ(h.GetQiangJiaoDian(x, y), 11);
  EXPECT_FLOAT_EQ(x[3], platform + h.m_fB);
}

TEST(BuildingSlopeOutlines, CantileverAndCounterfort) {
  CJPDTQ_XuanBi c;
  float x[20], y[20];
  ClearMessageLog();
  ASSERT_EQ(c.GetQiangJiaoDian(x, y), 10);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_FLOAT_EQ(x[6], -(8.5f - 0.5f) * 0.1f - 1.5f);
  EXPECT_FLOAT_EQ(y[4], 0.5f - 8.5f);
  float d[4];
  c.GetSection(d);
  EXPECT_NEAR(d[3], 8.0, 1e-3);  // the stem meets the slabs 0.5 m above the base

  // A heel end too thin for a base rising toward the heel.
  c.m_fDiN2 = -0.1f;
  c.m_fDH2 = 0.1f;
  ClearMessageLog();
  c.GetQiangJiaoDian(x, y);
  const auto log = MessageLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].text, CString("悬臂式挡土墙尺寸不合理!"));
  EXPECT_EQ(log[1].text, CString("请检查几何数据墙踵端部高度!"));

  CJPDTQ_FuBi f;
  ASSERT_EQ(f.GetQiangJiaoDian(x, y), 8);
  EXPECT_FLOAT_EQ(f.m_fDH1, f.m_fDH);
  EXPECT_FLOAT_EQ(x[3], 0.4f + 2.5f);
  f.GetSection(d);
  EXPECT_FLOAT_EQ(d[0], (8.5f - 0.5f) / 4);
  float h = 0, b = 0;
  f.Get_H_T(8.0f, h, b);
  EXPECT_FLOAT_EQ(h, 0.4f + 2.5f);
  EXPECT_FLOAT_EQ(b, std::min(0.4f + 12 * 0.4f, 3.0f));
}

template <class T>
std::string RoundTrip(T& m, const TempDir& dir, const char* name) {
  std::string a = dir.File(std::string(name) + ".a"), b = dir.File(std::string(name) + ".b");
  EXPECT_EQ(m.SaveData(a.data()), 1);
  T r;
  EXPECT_EQ(r.LoadData(a.data()), 1) << name;
  EXPECT_EQ(r.SaveData(b.data()), 1);
  EXPECT_EQ(ReadFile(a), ReadFile(b)) << name;
  return ReadFile(a);
}

TEST(BuildingSlopeFiles, EveryTypeRoundTripsAndKeepsItsFields) {
  TempDir dir("murus");
  CJPDTQ_ZhongLi g;
  g.m_nBianPoType = JP_YANZHI;
  g.m_YanCeng.m_fFrbk = 210;
  g.m_nTuCengNum_Up = 3;
  g.m_TuCeng_Up[2].m_fValue23 = 41;
  g.m_RongXu[1].m_fK_QingFu = 1.45f;
  g.m_bErJieZhiPo = 1;
  g.m_nFangPoMethod = 1;
  const std::string text = enc::GbkToUtf8(RoundTrip(g, dir, "g"));
  EXPECT_EQ(text.rfind("DTQ_JPZL_V10\n", 0), 0u);
  CJPDTQ_ZhongLi r;
  std::string path = dir.File("g.a");
  ASSERT_EQ(r.LoadData(path.data()), 1);
  EXPECT_FLOAT_EQ(r.m_YanCeng.m_fFrbk, 210);
  EXPECT_FLOAT_EQ(r.m_TuCeng_Up[2].m_fValue23, 41);
  EXPECT_FLOAT_EQ(r.m_RongXu[1].m_fK_QingFu, 1.45f);
  EXPECT_EQ(r.m_bErJieZhiPo, 1);
  EXPECT_EQ(r.m_nFangPoMethod, 1);

  CJPDTQ_HengZhong h;
  h.m_fB_Tai = 1.9f;
  RoundTrip(h, dir, "h");
  CJPDTQ_XuanBi c;
  c.m_nJiaYe = 3;
  c.m_fYB2 = 0.3f;
  RoundTrip(c, dir, "c");
  CJPDTQ_FuBi f;
  f.m_fFuBiJianJu = 3.5f;
  RoundTrip(f, dir, "f");

  // Another type's file is refused and the model kept.
  CJPDTQ_XuanBi held;
  held.m_fH = 7.25f;
  EXPECT_EQ(held.LoadData(path.data()), 0);
  EXPECT_FLOAT_EQ(held.m_fH, 7.25f);
}

// The wall material is masonry (0) or plain concrete (1); the checks read one of the two, so a
// file holding another kind is not one the program wrote and the model in hand stays.
template <class T>
void CheckMaterialKinds(const char* name) {
  SCOPED_TRACE(name);
  TempDir dir("murus");
  T m;
  m.m_nCaiLiao = 1;
  std::string path = dir.File(name);
  ASSERT_EQ(m.SaveData(path.data()), 1);
  const std::string text = ReadFile(path);
  // The material is the second field of the type's third line, after the identifier.
  size_t line = 0;
  for (int i = 0; i < 3; ++i) line = text.find('\n', line) + 1;
  const size_t field = text.find(',', line) + 1;
  ASSERT_EQ(text.substr(field, 2), "1,");
  const struct {
    const char* kind;
    int read;
  } cases[] = {{"0", 1}, {"1", 1}, {"2", 0}, {"-1", 0}, {"7", 0}};
  for (const auto& c : cases) {
    std::string edited = text;
    edited.replace(field, 1, c.kind);
    WriteFile(path, edited);
    T r;
    r.m_fH = 7.25f, r.m_nCaiLiao = 1;
    EXPECT_EQ(r.LoadData(path.data()), c.read) << c.kind;
    EXPECT_FLOAT_EQ(r.m_fH, c.read ? m.m_fH : 7.25f) << c.kind;
    EXPECT_EQ(r.m_nCaiLiao, c.read ? std::atoi(c.kind) : 1) << c.kind;
  }
}

TEST(BuildingSlopeFiles, AWallMaterialOfNeitherKindIsADamagedFile) {
  CheckMaterialKinds<CJPDTQ_ZhongLi>("zl");
  CheckMaterialKinds<CJPDTQ_HengZhong>("hz");
}

// What a stream form writes, from a fresh temporary stream.
template <class F>
std::string Streamed(F write, int expect = 1) {
  std::FILE* f = std::tmpfile();
  EXPECT_EQ(write(f), expect);
  std::string out(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  out.resize(std::fread(out.data(), 1, out.size(), f));
  std::fclose(f);
  return out;
}

// Each type's stream form holds what the others build on: the four solid walls' the whole
// file, the anchored walls' nothing (pile-row, plate-rib) or the lattice block, and the base's
// stream form the building-slope block that every file ends with.
template <class T>
void CheckStreamForms(const char* name, size_t ownLines, bool wholeFile) {
  SCOPED_TRACE(name);
  TempDir dir("murus");
  T m;
  std::string path = dir.File(name);
  ASSERT_EQ(m.SaveData(path.data()), 1);
  // The whole file is the type's: the building-slope base alone neither writes nor reads one.
  std::string other = dir.File(std::string(name) + "_base");
  EXPECT_EQ(m.CJPDTQ_Base::SaveData(other.data()), 0);
  EXPECT_EQ(std::fopen(other.c_str(), "r"), nullptr);
  T unread;
  EXPECT_EQ(unread.CJPDTQ_Base::LoadData(path.data()), 0);
  // The file is stored in GBK; the streams here hold the model's own text.
  const std::string file = enc::GbkToUtf8(ReadFile(path));
  const std::string own = Streamed([&](std::FILE* f) { return m.SaveData(f); });
  const std::string slope = Streamed([&](std::FILE* f) { return m.CJPDTQ_Base::SaveData(f); });
  EXPECT_EQ(Streamed([&](std::FILE*) { return m.SaveData(static_cast<std::FILE*>(nullptr)); }, 0), "");
  ASSERT_GT(slope.size(), 0u);
  EXPECT_EQ(file.compare(file.size() - slope.size(), slope.size(), slope), 0);
  const size_t afterTag = file.find('\n') + 1;
  if (wholeFile) {
    EXPECT_EQ(own, file);
    // The identifier and the type's three lines come before the building-slope block.
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) pos = file.find('\n', pos) + 1;
    EXPECT_EQ(file.substr(pos), slope);
  } else {
    EXPECT_EQ(file.compare(afterTag, own.size(), own), 0);
    EXPECT_EQ(static_cast<size_t>(std::count(own.begin(), own.end(), '\n')), ownLines);
  }
  // Reading: the type's stream form takes back exactly what it wrote.
  std::FILE* f = std::tmpfile();
  std::fputs(own.c_str(), f);
  std::fputs("X\n", f);
  std::rewind(f);
  T r;
  EXPECT_EQ(r.LoadData(f), 1);
  char rest[8] = {};
  EXPECT_NE(std::fgets(rest, sizeof rest, f), nullptr);
  EXPECT_STREQ(rest, "X\n");
  std::fclose(f);
  EXPECT_EQ(r.LoadData(static_cast<std::FILE*>(nullptr)), 0);
}

TEST(BuildingSlopeFiles, EachStreamFormHoldsItsOwnBlock) {
  CheckStreamForms<CJPDTQ_ZhongLi>("gravity", 0, true);
  CheckStreamForms<CJPDTQ_HengZhong>("balance", 0, true);
  CheckStreamForms<CJPDTQ_XuanBi>("cantilever", 0, true);
  CheckStreamForms<CJPDTQ_FuBi>("counterfort", 0, true);
  CheckStreamForms<CJPDTQ_PaiZhuang>("pilerow", 0, false);
  CheckStreamForms<CJPDTQ_BanLei>("platerib", 0, false);
  // Two lines, a spring line per beam row on each of the three sides, the bar-set lines.
  CJPDTQ_GeGou g;
  const std::string lattice = Streamed([&](std::FILE* f) { return g.SaveData(f); });
  EXPECT_GT(std::count(lattice.begin(), lattice.end(), '\n'), 2);
  CheckStreamForms<CJPDTQ_GeGou>("lattice", static_cast<size_t>(std::count(lattice.begin(), lattice.end(), '\n')),
                                 false);
}

TEST(BuildingSlopeFiles, OlderBlockVersionsAndLayerCounts) {
  TempDir dir("murus");
  CJPDTQ_ZhongLi g;
  g.m_nBianPoType = JP_YANZHI;
  g.m_fZengDaXiShu2 = 1.4f;
  g.m_bErJieZhiPo = 1;
  std::string a = dir.File("g");
  ASSERT_EQ(g.SaveData(a.data()), 1);
  std::string text = ReadFile(a);
  // The block version is the fifth value of the building-slope block's first line.
  const size_t line = text.find("\n1,1,0,");
  ASSERT_NE(line, std::string::npos);
  const size_t fifth = text.find(",5,", line);
  ASSERT_NE(fifth, std::string::npos);
  text.replace(fifth, 3, ",2,");
  const size_t tail = text.rfind("1, 1, 0\n");
  ASSERT_NE(tail, std::string::npos);
  text.replace(tail, 8, "1\n");
  WriteFile(a, text);
  CJPDTQ_ZhongLi r;
  ASSERT_EQ(r.LoadData(a.data()), 1);
  EXPECT_EQ(r.m_bErJieZhiPo, 0);
  EXPECT_FLOAT_EQ(r.m_fZengDaXiShu2, 1.15f);  // a rock slope's default
  EXPECT_FLOAT_EQ(r.m_fXiuZhengBeta1, 1.3f);

  // Seven fill layers in memory are stored as five.
  CJPDTQ_ZhongLi many;
  many.m_bFenCengTianTu = 1;
  many.m_nTuCengNum = 7;
  std::string b = dir.File("many");
  ASSERT_EQ(many.SaveData(b.data()), 1);
  CJPDTQ_ZhongLi rm;
  ASSERT_EQ(rm.LoadData(b.data()), 1);
  EXPECT_EQ(rm.m_nTuCengNum, 5);
  EXPECT_NE(ReadFile(b).find("\n5, 0, 0\n"), std::string::npos);
}

TEST(BuildingSlopeFiles, ResultNamesFollowTheCombinations) {
  CJPDTQ_XuanBi c;
  c.m_nZuHeNum = 3;
  c.SetFileName("W");
  ASSERT_EQ(c.GetResultNum(), 4);
  EXPECT_EQ(c.GetResultTitle(0), CString("计算简图"));
  EXPECT_EQ(c.GetDxfFileName(0), CString("W_XB_JT.DXF"));
  EXPECT_EQ(c.GetResultTitle(3), CString("(3)组合3"));
  EXPECT_EQ(c.GetDxfFileName(3), CString("W_XB_TYL3.DXF"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.GetRtfFileName(i), CString("W_XB.RTF"));
}

TEST(BuildingSlopeOptions, TheAllowableValuesFile) {
  TempDir dir("murus");
  const CString keepExe = G_strExePath;
  const char* keepXdg = std::getenv("XDG_DATA_HOME");
  const std::string xdgKeep = keepXdg ? keepXdg : "";
  setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
  G_strExePath = dir.Folder().c_str();

  CJP_RongXuData ordinary;
  ASSERT_EQ(ordinary.SaveData(), 1);
  CJP_RongXuData r = CJP_RongXuData::Seismic();
  ASSERT_EQ(r.LoadData(), 1);
  EXPECT_FLOAT_EQ(r.m_fK_HuaYi, 1.3f);
  EXPECT_FLOAT_EQ(r.m_fValue8, 100);
  EXPECT_FLOAT_EQ(r.m_fKZ_DiJi, 1.0f);

  // The header may follow other text; a file with one value line keeps the other seven.
  const std::string user = dir.File("data") + "/GeoSuite/Murus/JPDTQ.cfg";
  WriteFile(user, "## Varnoth JPHoldfastQiang Option File V1.0\n1.2,1.5,0.2,0.2,0.3,0.2,0.2,90,1.2,1.2\n");
  CJP_RongXuData cut = CJP_RongXuData::Seismic();
  ASSERT_EQ(cut.LoadData(), 1);
  EXPECT_FLOAT_EQ(cut.m_fK_HuaYi, 1.2f);
  EXPECT_FLOAT_EQ(cut.m_fKZ_DiJi, 1.3f);
  WriteFile(user, "another file\n");
  EXPECT_EQ(cut.LoadData(), 0);
  EXPECT_FLOAT_EQ(cut.m_fK_HuaYi, 1.2f);

  G_strExePath = keepExe;
  if (keepXdg)
    setenv("XDG_DATA_HOME", xdgKeep.c_str(), 1);
  else
    unsetenv("XDG_DATA_HOME");
}

}  // namespace

namespace {

bool Said(const char* text) {
  for (const JsMessage& m : MessageLog())
    if (m.text == CString(text)) return true;
  return false;
}

TEST(BuildingSlopeChecks, BackSlopeSteeperThanTheFill) {
  // The steep rise is a cut slope: the code appendix's method refuses it (β > φ), the
  // equivalent surcharge carries it.
  CJPDTQ_ZhongLi m;
  m.m_nTuYaLiFangFa = 1, m.m_nChaoZaiFangFa = 1;
  m.m_nTuYaLiMethod = JP_LANGKEN;
  m.m_nPoXianNum = 1;
  m.m_PoXian[0].m_fDx = 1, m.m_PoXian[0].m_fDy = 2;  // 63° against a fill of 35°
  ASSERT_EQ(m.Check_PoJiao(), 1);
  m.m_nFangPoMethod = 1;
  ClearMessageLog();
  EXPECT_EQ(m.CheckData(), 0);
  EXPECT_TRUE(Said("放坡土压力计算条件应符合：β≤φ，请使用“等效超载法”计算。\n（β为放坡倾角，φ为墙后土层加权平均内摩擦角）"));
  m.m_nFangPoMethod = 0;
  ClearMessageLog();
  EXPECT_EQ(m.CheckData(), 1);

  // A vertical rise is no cut slope: the Rankine pressure has no value.
  m.m_PoXian[0].m_fDx = 0;
  ASSERT_EQ(m.Check_PoJiao(), 1);
  ASSERT_EQ(m.HasFangPo(), 0);
  ClearMessageLog();
  EXPECT_EQ(m.CheckData(), 0);
  EXPECT_TRUE(Said("注意：背侧坡线倾角大于岩土体内摩擦角，朗肯公式无法计算！"));
}

// A body no wall can have is refused before anything is weighed, naming the size at fault;
// the message window gets the refusal, and the calculation never starts.
TEST(BuildingSlopeChecks, AGravityBodyThatFoldsOverItselfIsRefused) {
  struct Case {
    const char* what;
    float H, h1, h2, Hup;
    int type;
    const char* said;
  } cases[] = {
      {"wall 0.3 m high on a 0.5 m toe step", 0.3f, 0.5f, 0, 0, 1, "注意：墙趾台阶尺寸h1+h2(0.500m)应小于墙身高(0.300m)！"},
      {"two steps as high as the wall", 1.0f, 0.5f, 0.5f, 0, 1, "注意：墙趾台阶尺寸h1+h2(1.000m)应小于墙身高(1.000m)！"},
      {"no height", 0, 0, 0, 0, 1, "注意：墙身高(m)应大于0！"},
      {"negative height", -6.5f, 0.5f, 0, 0, 1, "注意：墙身高(m)应大于0！"},
      {"a negative step", 6.5f, -0.5f, 0, 0, 1, "注意：墙趾台阶尺寸b1、h1、b2、h2不能小于0！"},
      {"upper wall taller than the wall", 6.0f, 0.5f, 0, 6.5f, 2, "注意：上墙高(m)应大于0且小于墙身高(m)！"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CJPDTQ_ZhongLi_Base> m;
    if (c.type == 1) m.reset(new CJPDTQ_ZhongLi);
    else m.reset(new CJPDTQ_HengZhong);
    m->m_fH = c.H, m->m_fH1 = c.h1, m->m_fH2 = c.h2;
    if (c.type == 2) m->m_fH_up = c.Hup;
    ClearMessageLog();
    EXPECT_EQ(m->CheckData(), 0) << c.what;
    EXPECT_TRUE(Said(c.said)) << c.what;
    EXPECT_EQ(MessageLog().back().text, CString("数检失败：请检查输入数据！")) << c.what;
    // The calculation stops at the check with nothing in its book.
    CJPDTQ_JiSuan_ZhongLi j;
    j.m_nQiangXing = c.type;
    j.m_pJPDTQ = m.get();
    EXPECT_EQ(j.JiSuan(), 0) << c.what;
  }
  // A low wall with its step below the top stands, and so does the default balance wall.
  CJPDTQ_ZhongLi low;
  low.m_nTuYaLiMethod = JP_LANGKEN;
  low.m_fH = 0.8f, low.m_fH1 = 0.5f;
  ClearMessageLog();
  EXPECT_EQ(low.CheckData(), 1);
  ClearMessageLog();
  CJPDTQ_HengZhong balance;
  balance.m_nTuYaLiMethod = JP_LANGKEN;
  EXPECT_EQ(balance.CheckData(), 1);
}

TEST(BuildingSlopeChecks, SeismicRankineAndTheTwoStepSlope) {
  CJPDTQ_ZhongLi m;
  m.m_nTuYaLiMethod = JP_LANGKEN;
  m.m_nHuanJing = 2;
  ClearMessageLog();
  EXPECT_EQ(m.CheckData(), 0);
  EXPECT_TRUE(Said("注意：地震场地环境下无法计算朗肯土压力！"));
  EXPECT_EQ(MessageLog().back().text, CString("数检失败：请检查输入数据！"));

  CJPDTQ_ZhongLi two;
  two.m_nTuYaLiMethod = JP_ERJIE;
  two.m_fBeiN1 = 0;
  two.m_nPoXianNum = 3;
  two.m_PoXian[0].m_fDx = 2, two.m_PoXian[0].m_fDy = 0;
  two.m_PoXian[1].m_fDx = 0, two.m_PoXian[1].m_fDy = 3;
  two.m_PoXian[2].m_fDx = 10, two.m_PoXian[2].m_fDy = 0;
  two.m_GongShiFaPara.m_fH = 6;
  two.IsErJieZhiPo();
  EXPECT_FLOAT_EQ(two.m_fErJie_H1, 2);
  EXPECT_FLOAT_EQ(two.m_fErJie_H2, 3.0f / 9);

  CJPDTQ_ZhongLi oblique = two;
  oblique.m_PoXian[1].m_fDx = 1;
  ClearMessageLog();
  EXPECT_EQ(oblique.IsErJieZhiPo(), 0);
  EXPECT_TRUE(Said("二阶直坡的坡线只能是正交坡线，不支持斜线坡线！"));

  CJPDTQ_ZhongLi vertical = two;
  vertical.m_nPoXianNum = 4;
  for (int i = 3; i > 0; --i) vertical.m_PoXian[i] = vertical.m_PoXian[i - 1];
  vertical.m_PoXian[0].m_fDx = 0, vertical.m_PoXian[0].m_fDy = 1;
  ClearMessageLog();
  vertical.IsErJieZhiPo();
  EXPECT_EQ(vertical.m_nPoXianNum, 3);
  EXPECT_FLOAT_EQ(vertical.m_PoXian[0].m_fDx, 2);
  EXPECT_TRUE(Said("墙后坡线超出墙顶，自动调整为满足二阶直坡的坡线数据！"));
}

TEST(BuildingSlopeChecks, WaterBecomesLayersAndMeansOverLayers) {
  CJPDTQ_ZhongLi m;
  m.m_fQiangDingBiaoGao = 100;
  m.m_fShuiWei_Nei = 97;
  m.m_fTianTu_GamaF = 9;
  m.ResetTuCeng(1);
  ASSERT_EQ(m.m_nTuCengNum, 2);
  EXPECT_FLOAT_EQ(m.m_TuCeng[0].m_fHou, 3);
  EXPECT_FLOAT_EQ(m.m_TuCeng[1].m_fHou, 1000);
  EXPECT_FLOAT_EQ(m.m_TuCeng[1].m_fGama, 19);
  EXPECT_FLOAT_EQ(m.m_fShuiWei_Nei, -50);

  CDTQ_TuCeng one, mean;
  one.m_fC = 12, one.m_fFai = 28, one.m_fGama = 18.5f;
  GetAveParaTuCeng(7.5f, 1, &one, &mean);
  EXPECT_FLOAT_EQ(mean.m_fC, 12);
  EXPECT_FLOAT_EQ(mean.m_fFai, 28);
  EXPECT_FLOAT_EQ(mean.m_fGama, 18.5f);

  CDTQ_TuCeng two[2];
  two[0].m_fHou = 2, two[0].m_fFai = 20;
  two[1].m_fFai = 35;
  GetAveParaTuCeng(5, 2, two, &mean);
  EXPECT_FLOAT_EQ(mean.m_fFai, (2 * 20 + 3 * 35) / 5.0f);
}

TEST(BuildingSlopeChecks, LoadsLeftOutOfTheCombinations) {
  struct Case {
    int type, environment, intensity, load, out;
  } cases[] = {
      {1, 0, 0, 7, 1},  {1, 0, 0, 5, 0},  {1, 1, 0, 9, 1},  {1, 2, 2, 9, 0}, {1, 2, 0, 9, 1},
      {1, 0, 0, 10, 1}, {1, 0, 0, 1, 1},  {2, 0, 0, 3, 1},  {2, 0, 0, 1, 0}, {5, 3, 0, 9, 1},
      {5, 3, 2, 9, 0},  {1, 0, 0, -3, 0},
      // The anchored walls keep their water pressures; the lattice leaves out what the column
      // walls leave out, and the passive pressure in front as well.
      {13, 1, 0, 1, 1}, {13, 1, 0, 3, 1}, {13, 1, 0, 6, 1}, {13, 1, 0, 7, 0}, {13, 1, 0, 8, 0},
      {13, 1, 0, 10, 1}, {13, 1, 0, 4, 0}, {14, 1, 0, 2, 1}, {14, 1, 0, 6, 1}, {14, 1, 0, 7, 0},
      {14, 1, 0, 10, 0}, {15, 1, 0, 5, 0},
  };
  for (const Case& c : cases) {
    std::unique_ptr<CJPDTQ_Base> m;
    if (c.type == 1) m = std::make_unique<CJPDTQ_ZhongLi>();
    if (c.type == 2) m = std::make_unique<CJPDTQ_HengZhong>();
    if (c.type == 5) m = std::make_unique<CJPDTQ_XuanBi>();
    if (c.type == 13) m = std::make_unique<CJPDTQ_GeGou>();
    if (c.type == 14) m = std::make_unique<CJPDTQ_PaiZhuang>();
    if (c.type == 15) m = std::make_unique<CJPDTQ_BanLei>();
    m->m_nHuanJing = c.environment;
    m->m_nLieDu = c.intensity;
    EXPECT_EQ(m->IsHeZaiLueGuo(c.load), c.out) << c.type << " " << c.environment << " " << c.load;
  }
}

// A seismic site acts on rock and soil slopes alike: the force acts exactly where the
// combinations keep the seismic load, and a rock slope in a submerged seismic site takes the
// seismic switch and the seismic allowables.
TEST(BuildingSlopeChecks, SeismicSitesActOnRockAndSoilSlopes) {
  const struct {
    int kind, environment, intensity, seismic;
  } cases[] = {
      {JP_TUZHI, 0, 2, 0},  {JP_TUZHI, 1, 2, 0},  {JP_TUZHI, 2, 2, 1},  {JP_TUZHI, 3, 2, 1},  {JP_TUZHI, 3, 0, 0},
      {JP_YANZHI, 0, 2, 0}, {JP_YANZHI, 1, 2, 0}, {JP_YANZHI, 2, 2, 1}, {JP_YANZHI, 3, 2, 1}, {JP_YANZHI, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.environment << " " << c.intensity);
    CJPDTQ_ZhongLi m;
    m.m_nBianPoType = c.kind, m.m_nHuanJing = c.environment, m.m_nLieDu = c.intensity;
    EXPECT_EQ(m.HaveDiZhenLi(), c.seismic);
    EXPECT_EQ(m.IsHeZaiLueGuo(9), 1 - c.seismic);
  }

  CJPDTQ_ZhongLi rock;
  rock.m_nBianPoType = JP_YANZHI, rock.m_nHuanJing = 3, rock.m_nLieDu = 2;
  rock.m_ZuHe[0].m_bCanYu[9] = 1;
  CJPDTQ_JiSuan_ZhongLi run;
  ASSERT_EQ(run.Set_FenXiangXiShu(&rock, 0), 1);
  EXPECT_EQ(run.m_bZH_DiZhen, 1);
  ASSERT_EQ(run.Set_RongXuXiShu(&rock, 0), 1);
  EXPECT_FLOAT_EQ(run.m_fKc, rock.m_RongXu[1].m_fK_HuaYi);
  EXPECT_FLOAT_EQ(run.m_fTiGao_PingJun, rock.m_RongXu[1].m_fKZ_DiJi);
  EXPECT_NE(rock.m_RongXu[0].m_fK_HuaYi, rock.m_RongXu[1].m_fK_HuaYi);
}

TEST(BuildingSlopeChecks, AddedForcesForSlidingAndOverturning) {
  CJPDTQ_ZhongLi m;
  m.m_nWaiLiNum = 1;
  CDTQ_WaiLi& f = m.m_WaiLi[0];
  f.m_fX = 1, f.m_fY = -2, f.m_fP = 50, f.m_fJiao = 0;
  f.m_bCanYu[0] = 1;
  float X = 0, Y = 0;
  m.GetFuJiaLi_HuaYi(0, X, Y, -10, 0, 0);
  EXPECT_FLOAT_EQ(X, -50);
  EXPECT_NEAR(Y, 0, 1e-4);
  // The sums take −F cos a and −F sin a, and the walls add them to the face-ward thrust and the
  // downward load: an angle-0 force pushes into the fill and one at 90° lifts. Their moments about
  // the toe must agree, or a force that holds the wall against sliding would also overturn it.
  struct Case {
    float angle, resist, overturn;
  } cases[] = {
      {0, 50 * 4.5f, 0},     // into the fill 4.5 m above the toe: holds the wall back
      {180, 0, 50 * 4.5f},   // toward the face at the same height: turns it over
      {90, 0, 150},          // lifting 3 m behind the toe: turns it over
      {270, 150, 0},         // pressing down there: holds it
  };
  for (const Case& c : cases) {
    f.m_fJiao = c.angle;
    float mr = -1, mo = -1;
    m.GetFuJiaLi_QingFu(0, -2, -6.5f, mr, mo, -10, 0, 0);
    EXPECT_NEAR(mr, c.resist, 1e-3) << c.angle;
    EXPECT_NEAR(mo, c.overturn, 1e-3) << c.angle;
  }
  f.m_fJiao = 0;
  m.GetFuJiaLi_HuaYi(0, X, Y, -1, 0, 0);  // the force lies below the level asked for
  EXPECT_FLOAT_EQ(X, 0);
}

TEST(BuildingSlopeChecks, BackSlopeOfTheWallByType) {
  CJPDTQ_ZhongLi gravity;
  gravity.m_fBeiN1 = 0.15f;
  CJPDTQ_HengZhong balance;
  balance.m_fBeiN_up = 0.3f;
  CJPDTQ_XuanBi cantilever;  // the stem's own back, not the line to the heel's end
  cantilever.m_fBeiN1 = 0;
  CJPDTQ_FuBi counterfort;
  CJPDTQ_GeGou lattice;  // the face of the lattice is its back
  lattice.m_fPoDu = 0.25f;
  CJPDTQ_PaiZhuang piles;
  struct Case {
    CJPDTQ_Base* wall;
    float slope;
  } cases[] = {{&gravity, 0.15f}, {&balance, 0.3f}, {&cantilever, 0},
               {&counterfort, 0}, {&lattice, 0.25f}, {&piles, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.wall->GetQBSlope(), c.slope) << c.wall->m_nType;

  // A cantilever with an upright stem takes the two-step slope behind it.
  cantilever.m_nTuYaLiMethod = JP_ERJIE;
  cantilever.m_nPoXianNum = 3;
  cantilever.m_PoXian[0].m_fDx = 2, cantilever.m_PoXian[0].m_fDy = 0;
  cantilever.m_PoXian[1].m_fDx = 0, cantilever.m_PoXian[1].m_fDy = 3;
  cantilever.m_PoXian[2].m_fDx = 10, cantilever.m_PoXian[2].m_fDy = 0;
  cantilever.m_GongShiFaPara.m_fH = 8.5f;
  ClearMessageLog();
  EXPECT_EQ(cantilever.IsErJieZhiPo(), 1);
  EXPECT_FALSE(Said("计算出错，墙背应为竖直！"));
  EXPECT_FLOAT_EQ(cantilever.m_fErJie_H2, 3 / 11.5f);
}

TEST(BuildingSlopeChecks, RockBodyOfALatticeStartsBelowItsToe) {
  // Lattice 10 m high at 1:0.2: toe (-2, -10); the plane starts 10 m below it on the face-side
  // lines (5, 0), (2, 15), at (-8.333, -20), and rises at 30 degrees. The back slope is level
  // from the top of the beam (0.7845, -0.1569); the crack stands d beyond that point.
  struct Case {
    float crack;
    int result;
  } cases[] = {
      {24.5f, 1},  // the plane meets the crack 0.59 m under the ground
      {27.0f, -4}  // the plane meets the crack line above the ground
  };
  for (const Case& c : cases) {
    CJPDTQ_GeGou g;
    g.m_nBianPoType = JP_YANZHI;
    g.m_nPoXianNum = 1;
    g.m_PoXian[0].m_fDx = 40, g.m_PoXian[0].m_fDy = 0;
    g.m_fLieXiDist = c.crack;
    EXPECT_EQ(g.Check_Cragwedge_ZTWD(), c.result) << c.crack;
  }
}

TEST(BuildingSlopeChecks, WaterInTheLastLayerAndOneLayerMeans) {
  CJPDTQ_ZhongLi m;
  m.m_bFenCengTianTu = 1;
  m.m_nTuCengNum = 2;
  m.m_TuCeng[0].m_fHou = 2, m.m_TuCeng[0].m_fGamaF = 9;
  m.m_TuCeng[1].m_fHou = 2, m.m_TuCeng[1].m_fGamaF = 11;
  m.m_fQiangDingBiaoGao = 100;
  m.m_fShuiWei_Nei = 95;  // 3 m into the last layer, which reaches 1000 m down
  m.ResetTuCeng(1);
  ASSERT_EQ(m.m_nTuCengNum, 3);
  EXPECT_FLOAT_EQ(m.m_TuCeng[1].m_fHou, 3);
  EXPECT_FLOAT_EQ(m.m_TuCeng[2].m_fHou, 997);
  EXPECT_FLOAT_EQ(m.m_TuCeng[2].m_fGama, 21);

  // Layered fill with a single layer: reduced to the plain fill like any layered one.
  CJPDTQ_ZhongLi one;
  one.m_bFenCengTianTu = 1;
  one.m_nTuCengNum = 1;
  one.m_TuCeng[0].m_fC = 7, one.m_TuCeng[0].m_fFai = 27, one.m_TuCeng[0].m_fGama = 18.5f;
  one.m_TuCeng[0].m_fFaiYouXiao = 30, one.m_TuCeng[0].m_nK0 = 0;
  CDTQ_TuCeng mean;
  one.JiaQuanTuCeng(&mean);
  EXPECT_EQ(mean.m_nK0, 2);
  EXPECT_NEAR(mean.m_fK0, 0.5f, 1e-5);
  one.JiaQuanTuCeng(nullptr);
  EXPECT_EQ(one.m_bFenCengTianTu, 0);
  EXPECT_FLOAT_EQ(one.m_fTianTu_C, 7);
  EXPECT_FLOAT_EQ(one.m_fTianTu_Fai, 27);
  EXPECT_FLOAT_EQ(one.m_fTianTu_Gama, 18.5f);
  EXPECT_EQ(one.m_TuCeng[0].m_nK0, 2);
}

TEST(BuildingSlopeChecks, TheEarlierFillReduction) {
  // method, submerged, water and soil apart: layer count after the reduction (two layers, water 3 m down)
  struct Case {
    int method, environment, shuiMethod, layers;
  } cases[] = {
      {JP_XZ_KULUN, 0, 1, 1}, {JP_ERJIE, 0, 1, 2},  // dry: only the modified Coulomb averages
      {JP_KULUN, 1, 0, 1},    {JP_XZ_KULUN, 1, 1, 1},  // wet: split at the water, then averaged
      {JP_LANGKEN, 1, 0, 3},  {JP_LANGKEN, 1, 1, 2},   // others: split only with water and soil apart
      {JP_ERJIE, 1, 0, 2},                             // beyond the modified Rankine: nothing
  };
  for (const Case& c : cases) {
    CJPDTQ_ZhongLi m;
    m.m_bFenCengTianTu = 1;
    m.m_nTuCengNum = 2;
    m.m_TuCeng[0].m_fHou = 2, m.m_TuCeng[1].m_fHou = 5;
    m.m_fQiangDingBiaoGao = 100, m.m_fShuiWei_Nei = 97;
    m.m_nTuYaLiMethod = c.method, m.m_nHuanJing = c.environment, m.m_nShuiMethod = c.shuiMethod;
    EXPECT_EQ(m.ResetSoilSlope_old(), 1);
    EXPECT_EQ(m.m_nTuCengNum, c.layers) << c.method << " " << c.environment << " " << c.shuiMethod;
  }
}

}  // namespace
