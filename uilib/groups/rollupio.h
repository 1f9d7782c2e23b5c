// The word fields of the group and page archives: every value goes in as a 16-bit word. Positions are
// read back with their sign, so a window left of or above its parent's origin stays there; identifiers
// and flags are read back without sign.
#pragma once
#include <classlib/classlib.h>

inline void StoreWord(CArchive& ar, int value)
{
    ar << static_cast<WORD>(value);
}

inline int LoadUnsigned(CArchive& ar)
{
    WORD word;
    ar >> word;
    return word;
}

inline int LoadSigned(CArchive& ar)
{
    WORD word;
    ar >> word;
    return static_cast<short>(word);
}

inline void LoadRect(CArchive& ar, RECT* rect)
{
    rect->left = LoadSigned(ar);
    rect->top = LoadSigned(ar);
    rect->right = LoadSigned(ar);
    rect->bottom = LoadSigned(ar);
}
