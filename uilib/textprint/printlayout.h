// The arithmetic of printing a plain text over pages: how much of a page the body may fill in whole
// lines, how many pages a body needs, and the page number put into header and footer texts.
#pragma once
#include <classlib/classlib.h>

struct PrintBodyLayout
{
    int linesPerPage; // whole body lines on one page; 0 or less when the page cannot hold one
    int bodyHeight;   // linesPerPage lines of the body font
};

// The page height less the header and footer, both margins and both gaps, cut to whole lines.
PrintBodyLayout LayoutPrintBody(int pageHeight, int headerHeight, int footerHeight, int topMargin, int bottomMargin,
                                int gapAfterHeader, int gapBeforeFooter, int lineHeight);
// The pages a body of that height fills (a part page counts as one); at least 1.
int PrintPageCount(int totalTextHeight, int bodyHeight);
// The text with its first "#p" replaced by the page number; later ones stay as they are.
CString ExpandPageNumber(const char* text, unsigned page);
