// The utility error box and its four texts.
#include "foundation/errorbox.h"

#include "resource.h"

#include "foundation/rdlutils.h"

#include <cstdio>
#include <cstring>

namespace
{
constexpr int kTextSize = 260;

char g_caption[kTextSize];
char g_textWithObject[kTextSize];
char g_text[kTextSize];
char g_defaultName[kTextSize];

void Load(UINT id, char (&buffer)[kTextSize])
{
    if (LoadStringA(GetResourceInstance(), id, buffer, kTextSize) <= 0)
        buffer[0] = 0;
}

// The format strings come from our own resources and take exactly these arguments.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void Format(char* out, int size, const char* format, const char* a, int code, const char* b, int line)
{
    snprintf(out, static_cast<size_t>(size), format, a, code, b, line);
}

void FormatText(char* out, int size, const char* format, const char* object)
{
    snprintf(out, static_cast<size_t>(size), format, object);
}
#pragma GCC diagnostic pop
} // namespace

void UtilErrorBoxInit()
{
    Load(IDS_ERRORBOX_CAPTION, g_caption);
    Load(IDS_ERRORBOX_TEXT_OBJECT, g_textWithObject);
    Load(IDS_ERRORBOX_TEXT, g_text);
    Load(IDS_ERRORBOX_NAME, g_defaultName);
}

void UtilErrorBoxTexts(int code, const char* source, int line, const char* name, const char* object, char* caption,
                       int captionSize, char* text, int textSize)
{
    if (!g_caption[0])
        UtilErrorBoxInit();
    char unit[kTextSize] = "";
    if (source)
        lstrcpynA(unit, source, sizeof unit);
    if (char* dot = std::strchr(unit, '.'))
        *dot = 0;
    CharUpperA(unit);
    Format(caption, captionSize, g_caption[0] ? g_caption : "%s %d %s %d", name ? name : g_defaultName, code, unit,
           line);
    if (object)
        FormatText(text, textSize, g_textWithObject[0] ? g_textWithObject : "%s", object);
    else
        lstrcpynA(text, g_text, textSize);
}

void UtilErrorBox(int code, const char* source, int line, const char* name, const char* object)
{
    char caption[kTextSize];
    char text[kTextSize * 2];
    UtilErrorBoxTexts(code, source, line, name, object, caption, sizeof caption, text, sizeof text);
    MessageBeep(MB_ICONERROR);
    MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}
