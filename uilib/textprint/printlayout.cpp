// Page layout of the text print dialog.
#include "uilib/textprint/printlayout.h"

#include <cstring>

PrintBodyLayout LayoutPrintBody(int pageHeight, int headerHeight, int footerHeight, int topMargin, int bottomMargin,
                                int gapAfterHeader, int gapBeforeFooter, int lineHeight)
{
    const int available =
        pageHeight - headerHeight - footerHeight - topMargin - bottomMargin - gapAfterHeader - gapBeforeFooter;
    if (lineHeight <= 0 || available < lineHeight)
        return {0, 0};
    const int lines = available / lineHeight;
    return {lines, lines * lineHeight};
}

int PrintPageCount(int totalTextHeight, int bodyHeight)
{
    if (bodyHeight <= 0 || totalTextHeight <= bodyHeight)
        return 1;
    return totalTextHeight / bodyHeight + (totalTextHeight % bodyHeight ? 1 : 0);
}

CString ExpandPageNumber(const char* text, unsigned page)
{
    if (!text)
        return CString();
    const char* mark = std::strstr(text, "#p");
    if (!mark)
        return CString(text);
    CString number;
    number.Format("%u", page);
    CString result(text, static_cast<int>(mark - text));
    result += number;
    result += mark + 2;
    return result;
}
