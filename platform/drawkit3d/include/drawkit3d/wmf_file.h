// Drawings saved as Windows metafile files (".wmf"), drawn by the same writer as
// the calculation book's pictures. The file starts with the placeable header, so
// that a viewer knows the picture's size on paper.
#pragma once

class DXF;

// Saves the drawing fitted into widthMm × heightMm, keeping its proportions; the
// file is written whole under a temporary name and then renamed. False (and the
// old file, if any, left as it was) when the drawing has nothing to show or the
// file cannot be written.
bool SaveDxfWmfFile(const DXF& dxf, float widthMm, float heightMm, const char* path);
