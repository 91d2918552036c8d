#pragma once

// 1 for the characters of a number text ('0' ... '9', '.', and '*' of a
// repeat such as "3*0.5"), else 0; signs and exponents do not count.
int IsNumberChar(char c);
