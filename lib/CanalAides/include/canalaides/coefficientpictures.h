// The reference pictures of the coefficient dialogs, drawn rather than
// shipped as images, so that they scale with their windows: the tables to
// read a loss coefficient, a roughness or a viscosity from, and the bars of a
// trash rack.
#pragma once

#include <memory>
#include <vector>

class CBase_SGT;

// The picture of that number as a closed drawing; null for a number without one.
// Numbers: 2036 inlet, 2037 outlet, 231 roughness n, 2038 viscosity, the pipe
// materials' equivalent roughness (see kRoughnessMaterials), 2040 the trash
// rack, 2002 to 2008 its bar shapes (see kTrashRackShapePictures).
std::unique_ptr<CBase_SGT> DrawCoefficientPicture(int id);

// An empty open picture with the text style and line types the pictures use,
// for the program's own reference pictures too.
std::unique_ptr<CBase_SGT> NewReferencePicture();

inline constexpr float kReferenceRow = 10, kReferenceText = 4;

// A ruled table from its top-left corner downwards, the first row its head;
// answers the bottom's y.
float DrawReferenceTable(CBase_SGT& c, float x, float y, const std::vector<float>& widths,
                         const std::vector<std::vector<const char*>>& rows, float rowHeight = kReferenceRow);
