// The module-program framework in one include.
#pragma once

#include "framework/bbdoc.h"
#include "framework/calculation.h"
#include "framework/itemfile.h"
#include "framework/mainframe.h"
#include "framework/module.h"
#include "framework/moduleapp.h"
#include "framework/project.h"
#include "framework/querylist.h"
#include "framework/resultstaging.h"
#include "framework/splitterframe.h"
#include "framework/templates.h"
#include "framework/views.h"
