// GDI objects and device contexts: their handle maps, creation through the resource search, selection
// that hands back the previous object, and the drawing calls that need more than one GDI call.
#include <classlib/exceptions.h>
#include <classlib/gdi.h>
#include <classlib/modulestate.h>
#include <classlib/wnd.h>

#include "wndstate.h"

#include <cstdlib>

// Pairs Windows GDI handles with C++ objects and forwards drawing to GDI. A handle enters an
// object through Attach, which records the pair in a handle map, and leaves through Detach, which
// removes the pair before the handle is freed. FromHandle looks a handle up in the same map, so
// selection can hand back the object that was attached, or a temporary one that does not own its
// handle. Drawing and setters go to m_hDC, while most queries go to m_hAttribDC. The window DCs
// give their handle back to the window in their own destructors, which leaves nothing for the CDC
// destructor to delete.
IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNCREATE(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace
{
// The handle is stored directly rather than through Attach, because Attach would enter this
// temporary object in the map as the permanent owner.
CObject* CreateTempGdiObject(void* h)
{
    CGdiObject* p = new CGdiObject;
    p->m_hObject = static_cast<HGDIOBJ>(h);
    return p;
}

// Clearing the handle first matters because the destructor calls DeleteObject, which would
// otherwise destroy a GDI object that belongs to someone else.
void ReleaseTempGdiObject(CObject* pObject)
{
    CGdiObject* p = static_cast<CGdiObject*>(pObject);
    p->m_hObject = nullptr; // temporary objects never own their handle
    delete p;
}

// Output and attribute handle start out the same, as they do after Attach, so queries on a
// temporary DC work at once.
CObject* CreateTempDC(void* h)
{
    CDC* p = new CDC;
    p->m_hDC = p->m_hAttribDC = static_cast<HDC>(h);
    return p;
}

// With m_hDC null the CDC destructor skips ::DeleteDC, so the DC stays usable for its real owner.
void ReleaseTempDC(CObject* pObject)
{
    CDC* p = static_cast<CDC*>(pObject);
    p->m_hDC = p->m_hAttribDC = nullptr;
    delete p;
}
} // namespace

// The map is made on first use and kept in the state AfxGetWndThreadState returns. The two
// callbacks tell it how to build and discard the wrappers it makes itself.
CHandleMapBase* AfxMapHGDIOBJ()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pmapHGDIOBJ == nullptr)
        pState->m_pmapHGDIOBJ = new CHandleMapBase(CreateTempGdiObject, ReleaseTempGdiObject);
    return pState->m_pmapHGDIOBJ;
}

// DCs have a map of their own, since their wrappers are CDC objects and need different callbacks
// from those of GDI objects.
CHandleMapBase* AfxMapHDC()
{
    AFX_WND_THREAD_STATE* pState = AfxGetWndThreadState();
    if (pState->m_pmapHDC == nullptr)
        pState->m_pmapHDC = new CHandleMapBase(CreateTempDC, ReleaseTempDC);
    return pState->m_pmapHDC;
}

// GDI objects

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// Callers use this on pointers that may be null, as CopyRgn does with its second region. The
// pointer is read through a volatile copy so that the null test is not dropped as always false.
HGDIOBJ CGdiObject::GetSafeHandle() const
{
    const CGdiObject* volatile self = this;
    return self == nullptr ? nullptr : self->m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return static_cast<CGdiObject*>(AfxMapHGDIOBJ()->FromHandle(hObject));
}

// A pointer that FromHandle made up for an unattached handle must not be kept past this call.
// Objects that were attached stay valid.
void PASCAL CGdiObject::DeleteTempMap()
{
    AfxMapHGDIOBJ()->DeleteTemp();
}

// The object must be empty, or the handle it holds would be lost. A null handle gives FALSE and
// changes nothing, which is how the Create and Load methods report a failed GDI call.
BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    ASSERT(m_hObject == nullptr);
    if (hObject == nullptr)
        return FALSE;
    AfxMapHGDIOBJ()->SetPermanent(hObject, this);
    m_hObject = hObject;
    return TRUE;
}

// Ownership passes to the caller, who must now delete the handle. An empty object returns null and
// leaves the map alone.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject != nullptr)
        AfxMapHGDIOBJ()->RemoveHandle(hObject);
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach runs first, so the map entry is gone before GDI frees the handle value and can give
    // it to a new object.
    return ::DeleteObject(Detach());
}

// Creating in the constructor leaves no return value to test, so failure throws. The default
// constructor followed by CreatePen reports the same failure as FALSE.
CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(COLORREF crColor)
{
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(int nIndex, COLORREF crColor)
{
    if (!CreateHatchBrush(nIndex, crColor))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pBitmap)
{
    if (!CreatePatternBrush(pBitmap))
        AfxThrowResourceException();
}

// GDI takes its own copy of the pattern, so the bitmap may be deleted once the brush exists, but
// the bitmap must not be selected into a DC at the time of the call.
BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->GetSafeHandle())));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    return Attach(::CreateFontA(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline, cStrikeOut,
                                nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily, lpszFacename));
}

// lfHeight carries the point size in tenths here, not a height; CreatePointFontIndirect converts
// it. The zeroed fields leave weight, width and the rest to the font mapper's defaults.
BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    LOGFONTA logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    // Copies at most LF_FACESIZE - 1 characters and adds the terminator, so a longer face name is
    // cut short rather than overrunning the array.
    lstrcpynA(logFont.lfFaceName, lpszFaceName, LF_FACESIZE);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* lpLogFont, CDC* pDC)
{
    // Without a DC the screen's is borrowed, and it must be given back below once the conversions
    // are done.
    HDC hDC = pDC != nullptr ? pDC->m_hAttribDC : ::GetDC(nullptr);
    // lfHeight holds tenths of a point: convert to logical units of the DC, as a character height.
    LOGFONTA logFont = *lpLogFont;
    POINT pt;
    // An inch has 72 points, so 720 tenths. For 12 points, nPointSize 120 at 96 dots per inch
    // gives 96 * 120 / 720 = 16 pixels; 95 gives 12.67, which MulDiv rounds to 13.
    pt.y = ::MulDiv(::GetDeviceCaps(hDC, LOGPIXELSY), logFont.lfHeight, 720);
    pt.x = 0;
    ::DPtoLP(hDC, &pt, 1);
    POINT ptOrg = {0, 0};
    ::DPtoLP(hDC, &ptOrg, 1);
    // Subtracting the converted origin takes out any window or viewport offset, and abs takes out
    // the direction of the y axis. The minus sign asks for character height without internal
    // leading, so 16 pixels in MM_TEXT become -16.
    logFont.lfHeight = -std::abs(pt.y - ptOrg.y);
    if (pDC == nullptr)
        ::ReleaseDC(nullptr, hDC);
    return CreateFontIndirect(&logFont);
}

// The module is searched for first, since the bitmap may live in a library rather than in the
// program. A resource that cannot be loaded yields a null handle and so FALSE.
BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    return Attach(::LoadBitmapA(hInst, lpszResourceName));
}

BOOL CBitmap::LoadMappedBitmap(UINT nIDBitmap, UINT nFlags, LPCOLORMAP lpColorMap, int nMapSize)
{
    HINSTANCE hInst = AfxFindResourceHandle(MAKEINTRESOURCEA(nIDBitmap), RT_BITMAP);
    return Attach(::CreateMappedBitmap(hInst, static_cast<INT_PTR>(nIDBitmap), nFlags, lpColorMap, nMapSize));
}

// The colour format comes from the output DC. A fresh memory DC holds a one-pixel monochrome
// bitmap, so passing it here gives a monochrome result; pass the window or screen DC to get
// colour.
BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return Attach(::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

// The size is in tenths of a millimetre as set by SetBitmapDimensionEx, not in pixels, and stays 0
// by 0 when nobody set it. GetBitmap gives the pixel size.
CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = {};
    ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return size;
}

// Device contexts

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr), m_bPrinting(FALSE) {}

// Fits DCs made by CreateDC, CreateIC or CreateCompatibleDC. A DC borrowed from a window must be
// detached before this runs, as the destructors of the window DCs do.
CDC::~CDC()
{
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

HDC CDC::GetSafeHdc() const
{
    const CDC* volatile self = this;
    return self == nullptr ? nullptr : self->m_hDC;
}

CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    return static_cast<CDC*>(AfxMapHDC()->FromHandle(hDC));
}

void PASCAL CDC::DeleteTempMap()
{
    AfxMapHDC()->DeleteTemp();
}

// SetAttribDC is virtual, so a derived class can choose another DC for queries; by default both
// handles end up equal.
BOOL CDC::Attach(HDC hDC)
{
    ASSERT(m_hDC == nullptr);
    if (hDC == nullptr)
        return FALSE;
    AfxMapHDC()->SetPermanent(hDC, this);
    m_hDC = hDC;
    SetAttribDC(m_hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    // The handle is saved first because ReleaseOutputDC clears m_hDC, and it is still needed for
    // the map and the return value.
    HDC hDC = m_hDC;
    if (hDC != nullptr)
        AfxMapHDC()->RemoveHandle(hDC);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

// A memory or printer DC belongs to no window, and ::WindowFromDC then returns null.
CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODEA*>(lpInitData)));
}

// An information context answers queries about a device, such as GetDeviceCaps, but cannot be
// drawn on.
BOOL CDC::CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput, const void* lpInitData)
{
    return Attach(::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODEA*>(lpInitData)));
}

// A null pDC gives a memory DC compatible with the screen. A bitmap has to be selected into the
// new DC before drawing on it is of use.
BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(::CreateCompatibleDC(pDC->GetSafeHdc()));
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    return ::DeleteDC(Detach());
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    HGDIOBJ hOldObj = nullptr;
    // Output and attribute DC are served separately only when they differ. Selecting twice into
    // one DC would return the new object as the old one, and the caller could no longer restore
    // the original.
    if (m_hDC != m_hAttribDC && m_hDC != nullptr)
        hOldObj = ::SelectObject(m_hDC, hObject);
    // When both DCs exist and differ, the object replaced in the attribute DC is the one returned.
    if (m_hAttribDC != nullptr)
        hOldObj = ::SelectObject(m_hAttribDC, hObject);
    return hOldObj;
}

// The returned object may be a temporary one from the handle map. Use it to restore the selection
// soon and don't store it.
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(SelectObject(pObject->GetSafeHandle()));
}

// The cast relies on CPen adding no data to CGdiObject, since a temporary object from the map is
// created as a plain CGdiObject. The overloads for brushes, fonts and bitmaps rely on the same.
CPen* CDC::SelectObject(CPen* pPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(SelectObject(pPen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(SelectObject(pBrush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(SelectObject(pFont->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(SelectObject(pBitmap->GetSafeHandle())));
}

// For a region GDI returns its complexity (such as SIMPLEREGION or NULLREGION) in place of an old
// handle, so the value is turned into a number and never looked up. The DC keeps a copy, so the
// region can be deleted afterwards.
int CDC::SelectObject(CRgn* pRgn)
{
    return static_cast<int>(reinterpret_cast<INT_PTR>(SelectObject(pRgn->GetSafeHandle())));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPoint CDC::GetBrushOrg() const
{
    POINT pt = {};
    ::GetBrushOrgEx(m_hDC, &pt);
    return pt;
}

CPoint CDC::SetBrushOrg(int x, int y)
{
    POINT pt = {};
    ::SetBrushOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::GetViewportOrg() const
{
    POINT pt = {};
    ::GetViewportOrgEx(m_hAttribDC, &pt);
    return pt;
}

// Like the other origin and extent setters, it returns the previous value, so a caller can save it
// and put it back. If GDI fails, the zeroed point comes back.
CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT pt = {};
    ::SetViewportOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT pt = {};
    ::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &pt);
    return pt;
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE size = {};
    ::SetViewportExtEx(m_hDC, cx, cy, &size);
    return size;
}

CPoint CDC::GetWindowOrg() const
{
    POINT pt = {};
    ::GetWindowOrgEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT pt = {};
    ::SetWindowOrgEx(m_hDC, x, y, &pt);
    return pt;
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT pt = {};
    ::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &pt);
    return pt;
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE size = {};
    ::SetWindowExtEx(m_hDC, cx, cy, &size);
    return size;
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    // A size converts as the difference of two points.
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hAttribDC, pts, 2);
    // With the viewport origin at (5, 5) in MM_TEXT, a size of 20 by 10 converts to the points
    // (-5, -5) and (15, 5), whose difference is again 20 by 10. Signs are kept, so a height turns
    // negative where the y axis points up.
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    POINT pts[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hAttribDC, pts, 2);
    lpSize->cx = pts[1].x - pts[0].x;
    lpSize->cy = pts[1].y - pts[0].y;
}

// A null region removes the clipping. GDI copies the region, so the caller keeps its own.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    return ::SelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

// A null region is accepted only with RGN_COPY, where it resets the clipping; the other modes need
// a region to combine.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    return ::ExtSelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), nMode);
}

CPoint CDC::GetCurrentPosition() const
{
    POINT pt = {};
    ::GetCurrentPositionEx(m_hAttribDC, &pt);
    return pt;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT pt = {};
    ::MoveToEx(m_hDC, x, y, &pt);
    return pt;
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    // An opaque empty text output fills a rectangle without creating a brush.
    COLORREF clrOld = ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, clrOld);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    // A negative width or height gives a rectangle with swapped edges that extends back from the
    // starting point. Draw3dRect uses this for its right and bottom lines.
    CRect rect(x, y, x + cx, y + cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

// Draws a frame one unit thick inside the rectangle. For 10 by 5 at (0, 0), the top line covers x
// 0 to 8 and the left line y 0 to 3, so the top right and bottom left corners are left to the
// second colour.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // Width -1 from x + cx covers the last column inside: with x 0 and cx 10 the edges are 10 and
    // 9, which is column 9.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    return ::FillRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), static_cast<HBRUSH>(pBrush->GetSafeHandle()));
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    return ::FrameRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()), static_cast<HBRUSH>(pBrush->GetSafeHandle()),
                      nWidth, nHeight);
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    return ::InvertRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    return ::PaintRgn(m_hDC, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

// pSrcDC may be null for raster operations that use no source, such as PATCOPY.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC->GetSafeHdc(), xSrc, ySrc, nSrcWidth, nSrcHeight, dwRop);
}

// nCount is a length in bytes, and the string needs no terminator.
BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

// Measures on the output DC, where GetTextExtent asks the attribute DC. The results can differ
// only when the two DCs do.
CSize CDC::GetOutputTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size = {};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}

// With a null lpfnOutput, GDI draws the text itself and takes lpData as a pointer to the string.
BOOL CDC::GrayString(CBrush* pBrush, GRAYSTRINGPROC lpfnOutput, LPARAM lpData, int nCount, int x, int y, int nWidth,
                     int nHeight)
{
    return ::GrayStringA(m_hDC, static_cast<HBRUSH>(pBrush->GetSafeHandle()), lpfnOutput, lpData, nCount, x, y, nWidth,
                         nHeight);
}

int CDC::StartDoc(LPCSTR lpszDocName)
{
    // The zeroed fields matter: a null lpszOutput sends the job to the device of the DC rather
    // than to a file.
    DOCINFOA di = {};
    di.cbSize = sizeof(di);
    di.lpszDocName = lpszDocName;
    return StartDoc(&di);
}

// Window DCs

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->m_hWnd)
{
    // BeginPaint also marks the update region as valid, which stops further WM_PAINT messages for
    // it. If it fails, the throw leaves m_hDC null, so the CDC destructor has nothing to delete.
    if (!Attach(::BeginPaint(m_hWnd, &m_ps)))
        AfxThrowResourceException();
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the DC, so Detach only drops the map entry and clears the
    // handles. Without it the CDC destructor would call ::DeleteDC on a DC it does not own.
    Detach();
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    if (!Attach(::GetDC(m_hWnd)))
        AfxThrowResourceException();
}

// Detach gives the handle to ::ReleaseDC and leaves m_hDC null, so the CDC destructor that runs
// next does nothing.
CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd->GetSafeHwnd())
{
    if (!Attach(::GetWindowDC(m_hWnd)))
        AfxThrowResourceException();
}

CWindowDC::~CWindowDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
