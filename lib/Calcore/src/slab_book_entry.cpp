/*
 * Hands the slab, report kind and target book to CJuXingBanBook.
 */
#include "calcore/JuXingBanJiSuan.h"
#include "calcore/slab_book.h"

int CJuXingBanJiSuan::CreateJss(int kind, CRTF* book) { return CJuXingBanBook::CreateJss(*this, kind, book); }
