// The about box's scroller: a static dialog item that shows a bitmap with a text moving over it, upward or
// downward, when the text is taller than the control. The user can drag the text with the mouse.
#pragma once
#include <classlib/classlib.h>

class WTextScrollCtrl : public CStatic
{
    DECLARE_DYNAMIC(WTextScrollCtrl)
public:
    WTextScrollCtrl();
    ~WTextScrollCtrl() override;

    // Takes over dialog item itemId and answers how much it grew to fit the bitmap (zero without one, or
    // without resize the growth it would need). A null text is an empty one; a null font is the dialog's.
    CSize Create(CWnd* dialog, UINT itemId, const char* text, UINT interval, COLORREF textColor, CFont* font,
                 BOOL resize, UINT bitmapId, int speed, int direction);
    // A new text from the top; null keeps the current one.
    void SetText(const char* text);
    // The timer runs only while the text is taller than the control.
    void StartTimer();
    void StopTimer();

    BOOL CanScroll() const { return m_nTextHeight > m_nClientHeight; }
    const CString& GetText() const { return m_strText; }
    int GetOffset() const { return m_nOffset; }
    int GetTextHeight() const { return m_nTextHeight; }
    int GetSpeed() const { return m_nSpeed; }
    void SetSpeed(int speed) { m_nSpeed = speed; }
    int GetDirection() const { return m_nDirection; }
    HPALETTE GetPalette() const { return static_cast<HPALETTE>(m_Palette.GetSafeHandle()); }
    BOOL IsTimerRunning() const { return m_bTimer; }

    // The palette messages that the dialog passes on.
    BOOL RealizeOwnPalette(BOOL background);

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnQueryNewPalette();
    afx_msg void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()

private:
    void FreeOffscreen();
    void FreeBitmap();
    BOOL LoadBitmapResource(UINT bitmapId);
    void MeasureText();
    const BITMAPINFO* BitmapInfo() const;
    const void* BitmapBits() const;

    UINT m_nBitmapId = 0;
    COLORREF m_crText = 0;
    CString m_strText;
    UINT m_nInterval = 55;
    CDC m_MemDC; // the off-screen drawing, with m_Offscreen and the font selected while it exists
    int m_nBitmapWidth = 0;
    int m_nBitmapHeight = 0;
    int m_nTextHeight = 0;
    int m_nSpeed = 1;
    int m_nDirection = 1;
    BOOL m_bCreated = FALSE;
    CBitmap m_Offscreen;
    HGDIOBJ m_hOldBitmap = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
    HGLOBAL m_hBitmapResource = nullptr; // a loaded resource: freed with its module
    CPalette m_Palette;                  // only on a display of 256 palette colours
    int m_nOffset = 0;
    int m_nClientWidth = 0;
    int m_nClientHeight = 0;
    int m_nLastX = 0;
    int m_nLastY = 0;
    BOOL m_bTimer = FALSE;
};
