// A small player for Windows metafiles (WMF): the pictures the report writer
// puts into calculation books, and simple pictures of other writers.
//
// Played records: SetWindowOrg/SetWindowExt, SetMapMode, SaveDC/RestoreDC,
// MoveTo, LineTo, Polyline, Polygon, PolyPolygon, Rectangle, Ellipse, Arc,
// Pie, Chord, SetPixel, TextOut, ExtTextOut, SetTextColor, SetTextAlign,
// SetBkColor, SetBkMode, CreatePenIndirect, CreateBrushIndirect,
// CreateFontIndirect, SelectObject, DeleteObject. Other object-creating
// records take their slot of the object table (so later indices stay right)
// but draw nothing; all other records are ignored.
//
// Choices: the logical window (SetWindowOrg/Ext) is stretched over the whole
// image; without a window the bounding box of an Aldus placeable header is
// used. Font texts are GBK for character set 134 (GB2312) and 136, Latin-1
// otherwise. A damaged metafile plays up to the first bad record.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// Logical size of the picture (the window extent, or the placeable box);
// an invalid size when the data is not a metafile or sets no window.
QSize WmfLogicalSize(const QByteArray& data);

// Plays the metafile into a new image of the given size on the background.
// A null image when the data is not a metafile or gives no window.
QImage WmfToImage(const QByteArray& data, QSize size, const QColor& background = Qt::white);
