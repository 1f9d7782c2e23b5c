// Code page to character set.
#include "foundation/halvoime.h"

namespace
{
struct CodePageCharset
{
    UINT codePage;
    BYTE charset;
};

constexpr CodePageCharset kCharsets[] = {
    {874, THAI_CHARSET},        {932, SHIFTJIS_CHARSET},    {936, GB2312_CHARSET},   {949, HANGUL_CHARSET},
    {950, CHINESEBIG5_CHARSET}, {1250, EASTEUROPE_CHARSET}, {1251, RUSSIAN_CHARSET}, {1253, GREEK_CHARSET},
    {1254, TURKISH_CHARSET},    {1255, HEBREW_CHARSET},     {1256, ARABIC_CHARSET},  {1257, BALTIC_CHARSET},
};
} // namespace

BYTE CharsetOfCodePage(UINT codePage)
{
    for (const CodePageCharset& entry : kCharsets)
    {
        if (entry.codePage == codePage)
            return entry.charset;
    }
    return ANSI_CHARSET;
}

BYTE CharsetFromCodePage()
{
    return CharsetOfCodePage(GetACP());
}

BOOL IsDbcsSystem()
{
    return GetSystemMetrics(SM_DBCSENABLED);
}
