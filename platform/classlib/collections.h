// The collections: the templates CArray, CList and CMap with their typed-pointer faces, and the classic
// non-template arrays, lists and maps built on them.
#pragma once

#include <classlib/carray.h>
#include <classlib/clist.h>
#include <classlib/cmap.h>
#include <classlib/elements.h>
#include <classlib/typedptr.h>
