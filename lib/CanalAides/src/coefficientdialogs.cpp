/*
 * Supplies the constant tables behind the coefficient dialogs: dialog frames, roughness materials,
 * the trash rack's input rows and its bar shapes. The picture numbers in the material and shape
 * lists are ids that DrawCoefficientPicture looks up.
 */
#include "canalaides/coefficientdialogs.h"

const CoefficientDialog kCoefficientDialogs[6] = {
    {"CDlgJinShuiKou", 244, 234, 175, "进口局部阻力系数", 2036, 7, 7, 220, 161},
    // The outlet table's frame is larger than its dialog; it stops at the
    // dialog's edges so that the whole table stays in sight.
    {"CDlgChuShuiKou", 246, 208, 154, "出水口局部阻力系数", 2037, 7, 7, 201, 147},
    {"CDlgN", 232, 289, 282, "粗糙系数n值", 231, 3, 3, 283, 276},
    {"CDlgWaterMuNu", 221, 271, 239, "水的动力粘滞系数和运动粘滞系数", 2038, 7, 7, 257, 225},
    {"CDlgK", 226, 242, 221, "各种材料的等值粗糙高度K", 0, 11, 41, 222, 170},
    {"CDlgLanWuShan", 2114, 259, 182, "拦污栅", 2040, 7, 51, 245, 107},
};

const RoughnessMaterial kRoughnessMaterials[kRoughnessMaterialCount] = {
    {"无缝金属管及玻璃管", 2032},    {"焊接钢管和铆接钢管", 2033},   {"镀锌钢管", 2034},
    {"铸铁管", 2035},                {"混凝土管及钢筋混凝土管", 2025}, {"石棉水泥管", 2026},
    {"木管", 2027},                  {"水龙带及橡胶软管", 2028},     {"岩石泄水管道", 2029},
    {"水利水电工程中的大口径压力管道", 2021},
};

// A selection outside the list, such as -1, gives 0, which is the id of no picture.
int RoughnessPicture(int selection) {
  if (selection < 0 || selection >= kRoughnessMaterialCount) return 0;
  return kRoughnessMaterials[selection].picture;
}

// The shape row's limits 0 to 6 are shape indexes; the minimum of 0.001 keeps b from being zero in
// s/b.
const TrashRackRow kTrashRackRowList[kTrashRackRows] = {
    {"栅条形状", true, "", 0, 6},
    {"栅条宽度s(m)", false, "%.3f", 0.001f, 1000000.0f},
    {"栅条间距b(m)", false, "%.3f", 0.001f, 1000000.0f},
    {"拦污栅与水平面夹角α(度)", false, "%.3f", 0.0f, 180.0f},
};

// Indexed by shape, not sorted by id: shape 6 has 2004.
const int kTrashRackShapePictures[7] = {2002, 2003, 2005, 2006, 2007, 2008, 2004};
