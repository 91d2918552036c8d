// Inline mark-up and the formula language of the calculation book, turned
// into runs of text with a vertical position and a colour.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "drawkit3d/rtf.h"

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AddRun(std::vector<RtfMarkupRun>& runs, std::string_view text, int vpos, int colour) {
  if (text.empty()) return;
  if (!runs.empty() && !runs.back().paragraph && runs.back().vpos == vpos && runs.back().colour == colour) {
    runs.back().text.append(text);
    return;
  }
  RtfMarkupRun r;
  r.text = std::string(text);
  r.vpos = vpos;
  r.colour = colour;
  runs.push_back(std::move(r));
}

// Letters of the Symbol font, as the formula texts name Greek letters.
char32_t GreekOfLetter(char c) {
  static const char32_t lower[26] = {
      0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03C6, 0x03BA, 0x03BB, 0x03BC,
      0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
  static const char32_t upper[26] = {
      0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
      0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
  if (c >= 'a' && c <= 'z') return lower[c - 'a'];
  if (c >= 'A' && c <= 'Z') return upper[c - 'A'];
  return 0;
}

std::string GreekText(std::string_view arg) {
  static const char* const names[24] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta",
                                        "iota", "kappa", "lambda", "mu", "nu", "xi", "omicron", "pi",
                                        "rho", "sigma", "tau", "upsilon", "phi", "chi", "psi", "omega"};
  std::string out;
  if (arg.size() > 1) {
    for (int k = 0; k < 24; ++k) {
      size_t n = std::strlen(names[k]);
      if (arg.size() != n) continue;
      bool lowerMatch = true, upperMatch = std::toupper(static_cast<unsigned char>(arg[0])) == arg[0];
      for (size_t j = 0; j < n; ++j) {
        if (std::tolower(static_cast<unsigned char>(arg[j])) != names[k][j]) lowerMatch = upperMatch = false;
      }
      if (lowerMatch) {
        char32_t cp = 0x03B1 + static_cast<char32_t>(k) + (k >= 17 ? 1 : 0);  // final sigma is skipped
        if (upperMatch) cp -= 0x20;
        AppendUtf8(out, cp);
        return out;
      }
    }
  }
  for (char c : arg) {
    char32_t g = GreekOfLetter(c);
    if (g)
      AppendUtf8(out, g);
    else
      out += c;
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool IsWordByte(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return std::isalnum(u) || u >= 0x80;
}

class FormulaParser {
 public:
  explicit FormulaParser(std::string_view s) : m_s(s) {}

  std::vector<RtfMarkupRun> Run() {
    Sequence(0, m_s.size(), 0);
    return std::move(m_runs);
  }

 private:
  void Emit(std::string_view text, int vpos) { AddRun(m_runs, text, vpos, -1); }

  // Position of the ')' that closes the '(' at open, or end when unbalanced.
  size_t Closing(size_t open, size_t end) const {
    int depth = 0;
    for (size_t k = open; k < end; ++k) {
      if (m_s[k] == '(') ++depth;
      if (m_s[k] == ')' && --depth == 0) return k;
    }
    return end;
  }

  std::vector<std::string_view> Args(size_t from, size_t to) const {
    std::vector<std::string_view> args;
    int depth = 0;
    size_t start = from;
    for (size_t k = from; k < to; ++k) {
      char c = m_s[k];
      if (c == '(') ++depth;
      if (c == ')') --depth;
      if (c == ',' && depth == 0) {
        args.push_back(m_s.substr(start, k - start));
        start = k + 1;
      }
    }
    args.push_back(m_s.substr(start, to - start));
    return args;
  }

  // Parses the text of view (a piece of m_s) at vpos.
  void Piece(std::string_view view, int vpos) {
    size_t from = static_cast<size_t>(view.data() - m_s.data());
    Sequence(from, from + view.size(), vpos);
  }

  static bool IsFunction(std::string_view w) {
    return w == "greek" || w == "mark" || w == "sqr" || w == "sum" || w == "str" || w == "brace";
  }

  // name( at m_pos: handles the call and moves past its ')'.
  void Function(std::string_view name, size_t open, size_t end, int vpos) {
    size_t close = Closing(open, end);
    std::vector<std::string_view> args = Args(open + 1, close);
    m_pos = close < end ? close + 1 : end;
    std::string_view whole = m_s.substr(open + 1, close - open - 1);
    if (name == "greek") {
      Emit(GreekText(Trim(whole)), vpos);
    } else if (name == "str") {
      Emit(whole, vpos);
    } else if (name == "sqr") {
      Emit("\xE2\x88\x9A(", vpos);  // √
      Piece(whole, vpos);
      Emit(")", vpos);
    } else if (name == "sum") {
      Emit("\xCE\xA3", vpos);  // Σ
      bool compound = false;
      int depth = 0;
      for (char c : whole) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (depth == 0 && (c == '+' || c == '-')) compound = true;
      }
      if (compound) Emit("(", vpos);
      Piece(whole, vpos);
      if (compound) Emit(")", vpos);
    } else if (name == "brace") {
      if (args.size() < 3) {
        Piece(whole, vpos);
        return;
      }
      size_t contentFrom = static_cast<size_t>(args[2].data() - m_s.data());
      Emit(Trim(args[0]), vpos);
      Sequence(contentFrom, close, vpos);
      Emit(Trim(args[1]), vpos);
    } else {  // mark(base, subscript, superscript or prime)
      Piece(Trim(args[0]), vpos);
      if (args.size() > 1) Piece(Trim(args[1]), -1);
      if (args.size() > 2) {
        std::string_view sup = Trim(args[2]);
        if (sup == "'")
          Emit("'", vpos);
        else
          Piece(sup, 1);
      }
    }
  }

  // The operand of a subscript or superscript at m_pos.
  void Atom(size_t end, int vpos) {
    if (m_pos >= end) return;
    char c = m_s[m_pos];
    if (c == '(') {
      size_t close = Closing(m_pos, end);
      size_t from = m_pos + 1;
      m_pos = close < end ? close + 1 : end;
      Sequence(from, close, vpos);
      return;
    }
    if (IsWordByte(c)) {
      size_t k = m_pos;
      while (k < end && (IsWordByte(m_s[k]) ||
                         (m_s[k] == '.' && k > m_pos && std::isdigit(static_cast<unsigned char>(m_s[k - 1])) &&
                          k + 1 < end && std::isdigit(static_cast<unsigned char>(m_s[k + 1])))))
        ++k;
      std::string_view word = m_s.substr(m_pos, k - m_pos);
      if (IsFunction(word) && k < end && m_s[k] == '(') {
        Function(word, k, end, vpos);
        return;
      }
      Emit(word, vpos);
      m_pos = k;
      return;
    }
    Emit(m_s.substr(m_pos, 1), vpos);
    ++m_pos;
  }

  void Sequence(size_t from, size_t end, int vpos) {
    size_t saved = m_pos;
    m_pos = from;
    while (m_pos < end) {
      char c = m_s[m_pos];
      char next = m_pos + 1 < end ? m_s[m_pos + 1] : '\0';
      if (std::isalpha(static_cast<unsigned char>(c))) {
        size_t k = m_pos;
        while (k < end && std::isalpha(static_cast<unsigned char>(m_s[k]))) ++k;
        std::string_view word = m_s.substr(m_pos, k - m_pos);
        if (IsFunction(word) && k < end && m_s[k] == '(') {
          Function(word, k, end, vpos);
        } else {
          Emit(word, vpos);
          m_pos = k;
        }
        continue;
      }
      if (c == '*') {
        if (next == '*') {
          Emit("\xC3\x97", vpos);  // ×
          m_pos += 2;
        } else {
          ++m_pos;
        }
        continue;
      }
      if (c == '`' || c == '^') {
        ++m_pos;
        Atom(end, c == '`' ? -1 : 1);
        continue;
      }
      if (c == '~') {
        ++m_pos;
        continue;
      }
      if (next == '=' && (c == '>' || c == '<' || c == '!')) {
        Emit(c == '>' ? "\xE2\x89\xA5" : c == '<' ? "\xE2\x89\xA4" : "\xE2\x89\xA0", vpos);
        m_pos += 2;
        continue;
      }
      if (c == '\n' || c == '\r') {
        ++m_pos;
        continue;
      }
      Emit(m_s.substr(m_pos, 1), vpos);
      ++m_pos;
    }
    m_pos = saved > end ? saved : end;
  }

  std::string_view m_s;
  size_t m_pos = 0;
  std::vector<RtfMarkupRun> m_runs;
};

}  // namespace

std::vector<RtfMarkupRun> RtfParseMarkup(const std::string& s) {
  std::vector<RtfMarkupRun> runs;
  struct Open {
    char kind;  // 's' subscript, 'p' superscript, 'c' colour
    int prevColour;
  };
  std::vector<Open> stack;
  int colour = -1;
  std::string cur;
  auto vpos = [&] {
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
      if (it->kind == 's') return -1;
      if (it->kind == 'p') return 1;
    }
    return 0;
  };
  auto flush = [&] {
    AddRun(runs, cur, vpos(), colour);
    cur.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    switch (c) {
      case '`':
      case '^':
        flush();
        stack.push_back({c == '`' ? 's' : 'p', colour});
        break;
      case '~':
        if (stack.empty()) {
          cur += '~';
          break;
        }
        flush();
        if (stack.back().kind == 'c') colour = stack.back().prevColour;
        stack.pop_back();
        break;
      case '\x01':
        if (i + 2 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 2]))) {
          flush();
          int code = (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
          int open = -1;
          for (int k = static_cast<int>(stack.size()) - 1; k >= 0; --k)
            if (stack[static_cast<size_t>(k)].kind == 'c') {
              open = k;
              break;
            }
          if (code == 0) {
            if (open >= 0) {
              colour = stack[static_cast<size_t>(open)].prevColour;
              stack.erase(stack.begin() + open);
            }
          } else if (open >= 0) {
            colour = code;
          } else {
            stack.push_back({'c', colour});
            colour = code;
          }
          i += 2;
        }
        break;
      case '\n': {
        flush();
        stack.clear();
        colour = -1;
        RtfMarkupRun p;
        p.paragraph = true;
        runs.push_back(p);
        break;
      }
      case '\r':
        break;
      default:
        cur += c;
    }
  }
  flush();
  return runs;
}

std::vector<RtfMarkupRun> RtfParseFormula(const std::string& utf8) { return FormulaParser(utf8).Run(); }

std::string RtfRunsText(const std::vector<RtfMarkupRun>& runs) {
  std::string out;
  for (const RtfMarkupRun& r : runs) out += r.paragraph ? std::string("\n") : r.text;
  return out;
}
