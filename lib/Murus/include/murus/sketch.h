// Calculation sketches of the classic wall types: wall body, back slope with
// its surcharges, ground and water, foundation, dimensions, fill layers, added
// forces and the overall-stability picture.
//
// Drawing units are millimetres at 1:1 (model metres x 1000), x toward the fill,
// y up, the wall's top-front corner at the origin. Every routine saves and
// restores the pen state around what it sets. The composing routines draw from
// a copy of the wall: outline queries refresh derived points and foundation
// widths, and a sketch must leave the caller's model exactly as it was.
#pragma once

class CBase_SGT;
class CDTQ_Base;
class CDTQ_ZhongLi;
class CDTQ_HengZhong;
class CDTQ_XieHeBan;
class CDTQ_BanZhongLi;
class CDTQ_YuYingLi;
class CDTQ_XuanBi;
class CDTQ_FuBi;
class CDTQ_JiaJinTu;
class CDTQ_MaoGan;
class CDTQ_MaoDingBan;
class CDTQ_ZhuangBan;
class CDTQ_XuanBi_ZP;
class CDTQ_FuBi_ZP;

// Room for the longest outline any wall type hands out.
constexpr int kSketchMaxPoints = 100;

// Foundations under the base; (xt, yt) toe and (xh, yh) heel end, drawing units.
int Draw_JiChu_DTQ(CDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
int Draw_JiChu_HntDiBan_DTQ(CDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
int Draw_JiChu_TaiJie_DTQ(CDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
int Draw_JiChu_HuanTianTu_DTQ(CDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
int Draw_JiChu_MaoZhuang_DTQ(CDTQ_Base* wall, CBase_SGT* c, float n, float xt, float yt, float xh, float yh);
int Draw_ChiCun_HntDiBan_DTQ(CDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh);
int Draw_ChiCun_TaiJie_DTQ(CDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh);
int Draw_ChiCun_HuanTianTu_DTQ(CDTQ_Base* wall, CBase_SGT* c, float xh, float yh);
int Draw_ChiCun_MaoZhuang_DTQ(CDTQ_Base* wall, CBase_SGT* c, float xt, float yt, float xh, float yh);

// Dimensions of each wall type and of the back slope.
int Draw_ChiCun_ZhongLi(CDTQ_ZhongLi* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_HengZhong(CDTQ_HengZhong* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_XieHeBan(CDTQ_XieHeBan* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_YuYingLi(CDTQ_YuYingLi* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_BanZhongLi(CDTQ_BanZhongLi* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_XuanBi(CDTQ_XuanBi* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_FuBi(CDTQ_FuBi* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_JiaJinTu(CDTQ_JiaJinTu* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_MaoGan(CDTQ_MaoGan* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_MaoDingBan(CDTQ_MaoDingBan* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_ZhuangBan(CDTQ_ZhuangBan* wall, CBase_SGT* c, float ox, float oy);
int Draw_ChiCun_PoXian_DTQ(CDTQ_Base* wall, CBase_SGT* c, float xb, float yb);

// Fill-layer boundaries (0 when the fill is not layered) and added forces
// (0 for a wall type that takes none).
int Draw_TuCeng_DTQ(CDTQ_Base* wall, CBase_SGT* c, float ox, float oy);
int Draw_WaiLi_DTQ(CDTQ_Base* wall, CBase_SGT* c, float ox, float oy);

// Axes of the stability calculation; the stability picture (0 when the model
// does not check the overall stability); the reinforced-earth wall's own one.
int Draw_Axis(CDTQ_Base* wall, CBase_SGT* c);
int Draw_Slipcal_DTQ(CDTQ_Base* wall, CBase_SGT* c);
int Draw_Slipcal(CDTQ_JiaJinTu* wall, CBase_SGT* c);

// Back slope from its start reference (x0, y0) with the surcharges; the ground
// cross slope from the heel and the water levels.
int Draw_PoXian(CDTQ_Base* wall, CBase_SGT* c, float x0, float y0, int bSymbolicLoad);
int Draw_HengPo_ShuiWei(CDTQ_Base* wall, CBase_SGT* c, float xHeel, float yHeel, float h, float xToe, float yToe);

// Wall bodies: origin (x0, y0); key points into px/py (room for 8 points).
int Draw_QiangShen_ZhongLi(CDTQ_ZhongLi* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_HengZhong(CDTQ_HengZhong* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_XieHeBan(CDTQ_XieHeBan* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_BanZhongLi(CDTQ_BanZhongLi* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_YuYingLi(CDTQ_YuYingLi* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_XuanBi(CDTQ_XuanBi* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_FuBi(CDTQ_FuBi* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_JiaJinTu(CDTQ_JiaJinTu* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_MaoGan(CDTQ_MaoGan* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_MaoDingBan(CDTQ_MaoDingBan* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);
int Draw_QiangShen_ZhuangBan(CDTQ_ZhuangBan* wall, CBase_SGT* c, float x0, float y0, float* px, float* py);

// The whole sketch of a wall. The prefabricated types have their own sketch:
// these overloads draw nothing; their _ZTWD form draws the stability picture.
int Draw_HoldfastQiang(CDTQ_ZhongLi* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_HengZhong* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_XieHeBan* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_BanZhongLi* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_YuYingLi* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_XuanBi* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_FuBi* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_JiaJinTu* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_MaoGan* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_MaoDingBan* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_ZhuangBan* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_XuanBi_ZP* wall, CBase_SGT* c);
int Draw_HoldfastQiang(CDTQ_FuBi_ZP* wall, CBase_SGT* c);
int Draw_HoldfastQiang_ZTWD(CDTQ_XuanBi_ZP* wall, CBase_SGT* c);
int Draw_HoldfastQiang_ZTWD(CDTQ_FuBi_ZP* wall, CBase_SGT* c);
// The sketch of any classic wall, by its type; 0 for a type without one.
int Draw_Sketch_DTQ(CDTQ_Base* wall, CBase_SGT* c);

// Earth-pressure figures of a load case. Angles in radians; model lengths in metres.
// Ea, Ex, Ey over the trial rupture angles (bSecond: angles of the second plane).
int Draw_TuYaLi_QuXian1(CBase_SGT* c, float x0, float y0, int n, const float* theta, const float* ea,
                        const float* ex, const float* ey, int bSecond);
// Pressure over the height: z as negative depths, two pressure columns; an optional
// second set (m, z2, q1, q2). The caller's arrays are left as they are.
int Draw_TuYaLi_QuXian2(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* p1, const float* p2,
                        int m, const float* z2, const float* q1, const float* q2);
// The wall back with the pressure surface (alfa), the rupture plane (theta) and the resultant.
int Draw_PoLieMian(float x0, float y0, float size, CDTQ_Base* wall, float h, float b, float n, float alfa,
                   float theta, float ea, float delta, float ze, CBase_SGT* c);
// The same for the lower wall of a balance-weight wall (h total, h1 upper height, b shelf width).
int Draw_PoLieMian_XiaQiang(float x0, float y0, float size, CDTQ_Base* wall, float h, float h1, float b, float nU,
                            float nL, float theta1, float theta2, float ea, float delta, float ze, CBase_SGT* c,
                            int bShift);
// Force polygon: 0 Ea, 1 R, 2 G, then an optional horizontal F, Rc (bRc) and CL; 0 for fewer than 3 forces.
int Draw_LiDuoBianXing(float x0, float y0, float size, int n, const float* force, const float* angle, CBase_SGT* c,
                       int bRc);

// Earth-pressure pages of one load case at the row origin (x0, y0): a layered-soil
// engine computes the pressure on the wall (h, b, n: height, heel offset, back
// batter; angles in radians) and its curves, diagram, wall figure and force
// polygon are laid out in a row. 0: pressure surface alfa and rupture angle theta
// given, g the wall friction; 1: one rupture plane searched; 2: two planes; 3: the
// lower wall of a shelf wall (h1 the upper height, nU/nL the back batters).
int Draw_TuYaLi0(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, float alfa, float theta, float g,
                 CBase_SGT* c);
int Draw_TuYaLi1(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, CBase_SGT* c);
int Draw_TuYaLi2(float x0, float y0, CDTQ_Base* wall, float h, float b, float n, CBase_SGT* c);
int Draw_TuYaLi3(float x0, float y0, CDTQ_Base* wall, float h, float h1, float b, float nU, float nL, CBase_SGT* c);

class CDTQ_JiSuan;
// Rankine figure of a load case: wall and back slope scaled to 5000 high, the pressure
// plane a (m) behind the top-back corner, the resultant ea (kN) at ze (m) above the base.
// dx, dy and wall2 place a reinforced-earth wall and its slope. Under the water-conservancy
// standard with loads on the slope segments the rise at the plane is calc's Rankine engine's; a
// precast panel takes its own plane, height and level surface (a and h unused).
int Draw_TuYaLi_LangKen(CDTQ_Base* wall, CBase_SGT* c, float x0, float y0, float ea, float ze, float a, float h,
                        CDTQ_JiSuan* calc, float dx, float dy, CDTQ_Base* wall2);
// Two internal-force curves over the heights z (negative depths); z is left as it is.
int Draw_NeiLi_QuXian(CBase_SGT* c, float x0, float y0, int n, const float* z, const float* va, const float* vb,
                      const char* title);
// Two models' back slopes and layers side by side, written to a DXF file; 0 when it cannot be written.
int Show_PoXian_DuiBi(CDTQ_Base* a, CDTQ_Base* b, float angle, float h, float s, const char* path);
