// Calculation books as Qt rich-text documents: RTF and plain text in, RTF and
// plain text out.
//
// Reading RTF (what the report writer CRTF writes, and ordinary files of word
// processors):
// - groups and control words; \ansicpg, font charsets (134 GB2312 and the 936
//   code page read as GBK, 0 as Windows-1252, 2 Symbol as Greek letters),
//   \'hh bytes, \uN with \ucN skipping (a control word or \'hh counts as one
//   skipped character);
// - font and colour tables, \fs, \b \i \ul \strike, \cf, \highlight,
//   \sub \super \nosupersub (\up \dn too), \plain;
// - \par \line \tab \page and the usual special characters; \pard \li \ri
//   \fi \sb \sa \ql \qc \qr \qj;
// - tables: \trowd \cellx \intbl \cell \row become a QTextTable (columns from
//   the widest row, widths from the \cellx boundaries of the first row);
// - pictures: \pngblip, \jpegblip, \dibitmap, \wmetafile (played by the
//   metafile player); any other picture, or one that cannot be decoded, becomes
//   a framed placeholder of the picture's size. Pictures are decoded at the
//   size the page shows them (never above their own), and all of a document's
//   decoded pictures together stay within a bound: a picture beyond it becomes
//   a placeholder that gives its pixel size;
// - {\* ...} groups and the document's side parts (style sheet, info, headers,
//   footers, list tables, ...) are skipped; fields show their result.
// Damaged input never crashes: group nesting deeper than 200 is skipped,
// stray closing braces are ignored, truncated hex loses its last half byte,
// \bin lengths are held to the data that is there.
//
// Images live in the document's resources under names of the form
// "dkimg:<n>"; the writer takes them from there.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QUrl>

// The report font: "宋体" (character set 134) at 10 pt, with CJK fallbacks that
// exist on this system.
QFont ReportDefaultFont();

// Replaces the document's content by the RTF. 1 when the input was complete
// RTF; 0 when it was damaged or truncated (the document holds what could be
// read) or is not RTF at all (the document then holds it as plain text).
// The bound of a document's decoded pictures together (bytes).
inline constexpr qint64 kMaxDocumentPictureBytes = 256ll << 20;
int RtfToDocument(const QByteArray& rtf, QTextDocument* doc, qint64 pictureBytes = kMaxDocumentPictureBytes);

// Replaces the document's content by plain text in the encoding the bytes
// decide as a whole (enc::DecideStoredEncoding; a byte-order mark is dropped),
// all in the report font. Line ends "\r\n", "\n" and "\r" all end a paragraph.
int TextToDocument(const QByteArray& bytes, QTextDocument* doc);

// Adds an image to the document's resources under a fresh "dkimg:<n>" name
// and returns the name. The document then draws its pictures scaled smoothly
// to the size they are shown at (metafiles are held at twice that size), so a
// thin line of a sketch never falls between the pixel rows a screen shows.
QString AddDocumentImage(QTextDocument* doc, const QImage& image);

// Where a picture read from a metafile keeps that metafile, and the control
// words it came with ("\\wmetafile8\\picw…\\pich…"), beside its image: the
// image only shows it, and the writer gives the metafile back as it was read.
QUrl DocumentMetafileUrl(const QString& imageName);
QUrl DocumentMetafileHeadUrl(const QString& imageName);

// The document as RTF in code page 936: font and colour tables, sizes, bold,
// italic, underline, strike-out, colours, sub- and superscripts, paragraph
// alignment and indents, tables, and pictures as \pngblip (a picture read from
// a metafile as that metafile). Non-ASCII text is
// written as \uN followed by its GBK bytes (\uc2), so readers without Unicode
// support still see the Chinese text.
QByteArray DocumentToRtf(const QTextDocument& doc);

// The document as plain text in GBK: every paragraph (the last one too) with
// "\r\n"; a last empty paragraph adds nothing. Pictures are left out, line
// breaks inside a paragraph become "\r\n", table cells are separated by tabs
// and rows end lines.
QByteArray DocumentToText(const QTextDocument& doc);
