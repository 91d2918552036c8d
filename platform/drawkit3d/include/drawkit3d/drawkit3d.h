// Everything of the drawing and data library in one include. Parts of the
// library that are not built yet are left out.
#pragma once

#if __has_include("drawkit3d/globals.h")
#include "drawkit3d/globals.h"
#endif
#if __has_include("drawkit3d/frect.h")
#include "drawkit3d/frect.h"
#endif
#if __has_include("drawkit3d/messages.h")
#include "drawkit3d/messages.h"
#endif
#if __has_include("drawkit3d/textfile.h")
#include "drawkit3d/textfile.h"
#endif
#if __has_include("drawkit3d/jsbasedata.h")
#include "drawkit3d/jsbasedata.h"
#endif
#if __has_include("drawkit3d/gangjinbase.h")
#include "drawkit3d/gangjinbase.h"
#endif
#if __has_include("drawkit3d/geometry.h")
#include "drawkit3d/geometry.h"
#endif
#if __has_include("drawkit3d/numerics.h")
#include "drawkit3d/numerics.h"
#endif
#if __has_include("drawkit3d/dxf.h")
#include "drawkit3d/dxf.h"
#endif
#if __has_include("drawkit3d/base_sgt.h")
#include "drawkit3d/base_sgt.h"
#endif
#if __has_include("drawkit3d/shx.h")
#include "drawkit3d/shx.h"
#endif
#if __has_include("drawkit3d/rtf.h")
#include "drawkit3d/rtf.h"
#endif
#if __has_include("drawkit3d/varscript.h")
#include "drawkit3d/varscript.h"
#endif
#if __has_include("drawkit3d/varstore.h")
#include "drawkit3d/varstore.h"
#endif
