#include "settlement/NumberChar.h"

int IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '*' ? 1 : 0; }
