// Drawings saved as Windows metafile files (".wmf"), drawn by the same writer as
// the calculation book's pictures. The file starts with the placeable header, so
// that a viewer knows the picture's size on paper.
#pragma once

#include <string>

class DXF;

// Saves the drawing fitted into widthMm × heightMm, keeping its proportions; the
// file is written whole under a temporary name and then renamed. False (and the
// old file, if any, left as it was) when the drawing has nothing to show or the
// file cannot be written.
bool SaveDxfWmfFile(const DXF& dxf, float widthMm, float heightMm, const char* path);

// The same metafile as the book's picture of the drawing (no placeable header),
// fitted into boxWMm × boxHMm; the fitted size on paper comes back in mm. False
// when the drawing has nothing to show.
bool BuildDxfMetafile(const DXF& dxf, float boxWMm, float boxHMm, std::string& bytes, float& widthMm,
                      float& heightMm);

// The metafile the drawing view copies of the drawing (no placeable header),
// with the picture's extents in hundredths of a millimetre (the longer 8000).
// False when the drawing has nothing to show. sequentialMargins and the texts'
// scale as for BuildDxfCopyWmf.
bool BuildDxfCopyMetafile(const DXF& dxf, std::string& bytes, int& xExt, int& yExt,
                          bool sequentialMargins = false);
