// The item number printed in the "(%d)" headings of the calculation book.
// The design routines that number their book items reset it to 1 when a
// calculation starts and count it up with every heading, so the numbers of one
// calculation always run 1, 2, 3 ... whatever was written before.
#pragma once

extern int g_nJssItem;
