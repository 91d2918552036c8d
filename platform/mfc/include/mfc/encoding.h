// The one place where stored encodings meet the UTF-8 text held inside.
// Stored text (data files, binary name fields, RTF, DXF) is GBK (code page 936);
// readers accept UTF-8 as well.
#pragma once

#include <string>
#include <string_view>

namespace enc {

// UTF-8 -> GBK. Characters GBK cannot hold become '?'.
std::string Utf8ToGbk(std::string_view utf8);

// GBK -> UTF-8. A byte that is not GBK becomes one U+FFFD and the byte after it
// is read on its own; a pair of GBK's shape that names no character is one U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

// UTF-8 -> GBK for a drawing's texts: a character GBK cannot hold (a
// replacement character among them) is written as the drawing's escape
// "\U+XXXX", which its readers take back as that character; one beyond
// U+FFFF, which the escape cannot name, is '?'.
std::string Utf8ToGbkEscaped(std::string_view utf8);

// True when the bytes form well-formed UTF-8 (ASCII included).
bool IsValidUtf8(std::string_view bytes);

// True when the bytes are GBK (code page 936) throughout: every character maps (ASCII included).
bool IsValidGbk(std::string_view bytes);

// True when a line of a stored text file is text: up to its first NUL (where a
// stored field ends) no control byte but tab and carriage return, and UTF-8 or
// GBK throughout. A line a reader cut off at its length limit may end inside a
// character: up to three bytes at its end are then let go.
bool IsTextLine(std::string_view line, bool cutAtLimit = false);

// Stored text of unknown origin: taken as UTF-8 when it is well-formed UTF-8, as GBK otherwise.
// Only for short texts handed over by callers; a file decides once, below.
std::string StoredToUtf8(std::string_view stored);

// The encoding of a stored text taken as a whole (a file, a binary name field):
// UTF-8 when it begins with a UTF-8 byte-order mark or holds non-ASCII bytes that
// are well-formed UTF-8 throughout, GBK otherwise. UTF-8 Chinese is most often
// valid GBK too, so validity as GBK decides nothing; GBK Chinese text is
// well-formed UTF-8 only by rare chance (a few two-character names).
enum class StoredEncoding { Gbk, Utf8 };
StoredEncoding DecideStoredEncoding(std::string_view whole);

// Stored text to UTF-8 in a known encoding (a byte-order mark is not removed here).
std::string StoredToUtf8(std::string_view stored, StoredEncoding encoding);

// The longest prefix of at most maxBytes bytes that does not split a UTF-8 character.
std::string_view Utf8Prefix(std::string_view utf8, size_t maxBytes);

// The longest prefix of at most maxBytes bytes that does not split a GBK character.
std::string_view GbkPrefix(std::string_view gbk, size_t maxBytes);

// Unicode code points of UTF-8 text (malformed bytes give U+FFFD).
std::u32string Utf8ToCodePoints(std::string_view utf8);

}  // namespace enc
