// The utility library's error box: a system-modal message naming the failed operation's code, source
// unit and line. Its texts are loaded once, at the library's start, so that it works when memory is short.
#pragma once

#include <windows.h>

// Error codes of the box.
enum UtilErrorCode : int
{
    UTIL_ERROR_LIST_ALLOC = 1000,
    UTIL_ERROR_LIST_LOCK = 1001,
    UTIL_ERROR_LIST_RESIZE = 1002,
    UTIL_ERROR_UNIT_CODE = 5002,
};

void UtilErrorBoxInit();
// source is the unit's name ("listman"); name and object may be null.
void UtilErrorBox(int code, const char* source, int line, const char* name, const char* object);
// The caption and text that UtilErrorBox shows, without showing them.
void UtilErrorBoxTexts(int code, const char* source, int line, const char* name, const char* object, char* caption,
                       int captionSize, char* text, int textSize);
