#include "calcore/JssItem.h"

int g_nJssItem = 1;
