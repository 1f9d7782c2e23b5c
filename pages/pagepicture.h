// Pictures of the resource library drawn on a page, stretched into the rectangle of a frame control.
#pragma once

#include <classlib/classlib.h>

// Draws bitmap bitmapId into the client rectangle of the page's control frameId, inside its border.
void DrawPagePicture(CWnd* page, CDC& dc, int frameId, int bitmapId);
// Redraws the page area under control frameId.
void InvalidatePagePicture(CWnd* page, int frameId);
