// Data files: opening by name, comment-skipping line reading, comma-separated
// field parsing, and a few folder and file helpers.
//
// Names: a bare name (no folder part) is taken in the work folder G_strWorkPath;
// any name is matched without regard to letter case in its folder when the exact
// name is absent, so "&ZQ_0001.dat" and "&ZQ_0001.DAT" are one file.
//
// Lines of stored files are GBK or UTF-8, decided once for the whole file (see
// enc::DecideStoredEncoding): a file that holds non-ASCII text and is UTF-8
// throughout is UTF-8, any other is GBK. The readers here hand out UTF-8.
#pragma once

#include <vector>

#include <cstdio>

#include "mfc/cstring.h"

// Set in JS_ERROR_CODE by open_file when a file cannot be opened.
constexpr int JS_ERROR_OPEN_FILE = 200;

// The path a name stands for (see above).
CString ResolveDataPath(const char* name);

// Opens a data file; every successful open adds 1 to JS_OpenFileNum, which the
// caller takes back after fclose. Modes as fopen ("t" is accepted and ignored).
// A plain write mode ("w", "wt", "wb") writes to a temporary beside the file and
// puts it in place at fclose, so a failed save leaves the old file; fclose then
// reports the failure. A text write or append mode ("w", "wt", "a", "at") stores
// what the caller prints (UTF-8) as GBK; bytes that are already GBK pass
// unchanged. Book text files are written through these streams only, so a book
// has one encoding whoever wrote its lines.
// open_file reports a failure ("文件打不开: <path>", level 200) and sets
// JS_ERROR_CODE to JS_ERROR_OPEN_FILE; open_file_no_comment fails quietly and
// leaves JS_ERROR_CODE alone, for files whose absence is normal (project and
// item files of a new project).
FILE* open_file(const char* name, const char* mode);
FILE* open_file_no_comment(const char* name, const char* mode);

// The default comment mark of fgets_skip_comment: lines beginning with it are headings.
inline constexpr const char* kCommentMark = "##";

// Reads the next line that does not begin with `mark` (nullptr or "" skips no
// line) into buf as UTF-8, like fgets: the line keeps its "\n" (a "\r" before it
// is dropped, so CRLF files read the same); the last line of a file may lack it.
// A line that does not fit is cut at a character boundary, keeping its "\n", and
// the rest of it is consumed. Returns buf, or nullptr at the end of the file.
char* fgets_skip_comment(char* buf, int size, FILE* fp, const char* mark = kCommentMark);

// Reads at most `stored` bytes of the file, its "\n" included, and hands them
// out as UTF-8 in buf like fgets_skip_comment (no line is skipped): a longer
// line is read in parts, the rest of it being the next line, as fgets with
// stored + 1 reads the file itself. A character that the limit would split goes
// whole into the next part. Returns buf, or nullptr at the end of the file.
char* fgets_stored_bytes(char* buf, int size, int stored, FILE* fp);

// True for a stream of open_file's text write or append mode, which stores UTF-8 as GBK by
// itself: text for it is written as UTF-8, since GBK bytes that happen to form
// UTF-8 would be converted a second time.
bool IsConvertingStream(FILE* fp);

// Writes printf-formatted UTF-8 text in the stored encoding (GBK); the writers
// of data files use it for lines that carry texts. Returns what fputs returns
// (non-negative on success).
int fprintf_stored(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The printf field width that makes `text` (UTF-8) fill `width` bytes once
// stored as GBK: a "%*s" with it pads a Chinese text in a book's column as the
// stored file counts its bytes, two to a character, not the three of UTF-8.
int StoredFieldWidth(int width, const char* text);

// Parses comma-separated fields of a line by a printf-like format; a C++
// overload beside the C library's vsscanf(const char*, const char*, va_list),
// which a call with value pointers never selects.
//   %d %i %u %x (with h, hh, l, ll)  integers; %f %e %a float; %lf %le %g %lg double; %Lf long double
//   %s      the text up to the next comma or the line end (may be empty; leading blanks
//           dropped); %99s keeps at most 99 bytes, cut at a character boundary. A bare
//           %s is bounded only by the line, so the caller's buffer must hold a line.
//   %c      one character; %n the bytes consumed so far (not counted)
//   %*,  %*s  %*d  %*f ...   skip a field without storing it
//   a blank, tab or line break in the format matches any blanks (also none);
//   blanks before a comma and before a number are passed over.
// Widths and precisions of numbers are ignored. Parsing stops at the first value
// that is missing or cannot be read, leaving that target and all later ones
// unchanged. Returns the number of values stored.
int vsscanf(const char* line, const char* fmt, ...);

// Successive values of one text: sscanf_next_begin() starts at the text's
// beginning; each sscanf_next(text, "%f", &v) stores the next value (commas and
// blanks between values are passed over) and returns 1, or 0 at the end or at a
// value it cannot read. The position belongs to the calling thread.
void sscanf_next_begin();
int sscanf_next(const char* text, const char* fmt, ...);

// The next unit of a list such as "1, 2,3*0.5 4": units are separated by a comma
// or by blanks (blanks around a '*' stay inside the unit); the unit comes without
// its blanks, may be empty ("1,,3"), and pos moves past its separator. At the end
// pos is the length of the text.
CString read_one_unit_from_string(const char* text, int& pos);

// Appends the numbers of a node list such as "1,3,5~8" (units as above; a
// range's ends may be negative and it may run downwards) and gives 1; 0 at
// the first unit that is neither a number nor a range, or a range of more than
// 10000 steps, the numbers read before it staying appended.
int FenXi_String1(const char* text, std::vector<int>& list);

// Looks, from the current position, through lines first..last (counted from 0)
// for one containing `marker`; when found leaves the file at the start of that
// line and returns 1, otherwise puts the file back where it was and returns 0.
int Find_BiaoShi(FILE* fp, const char* marker, int first, int last);

// Whether the file exists (a bare name is looked for in the work folder).
int if_file_exist(const char* name);

// Copies src over dst (bare names in the work folder); dst is replaced whole or
// not at all. A missing src leaves dst as it was. 1 when copied.
int CopyFile_InWorkPath(const char* src, const char* dst);

// Creates the folder with all missing parents; non-zero when it exists afterwards.
int MakeDirectory(const char* path);
int MakeMutDir(const char* path);

// Gives path the extension ext ("dxf" or ".dxf") unless it already ends in it
// (letter case aside); 1 when the extension was added.
int ConfirmFileExt(CString& path, const char* ext);
