// The design-code library: material records, code names, bar grades and the rebar designation.
#pragma once

#include "codebook/gangjin.h"
#include "codebook/material.h"
#include "codebook/tables.h"
