// The class-library layer used by calculation code: strings, containers, files,
// archives, encodings, paths and message boxes. No GUI here.
#pragma once

#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/encoding.h"
#include "mfc/file.h"
#include "mfc/msgbox.h"
#include "mfc/paths.h"
#include "mfc/types.h"
