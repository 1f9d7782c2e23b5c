// CToolBar: a control bar over the common toolbar control: buttons from resources, button states from the
// frame's update handlers, borders outside the control's client area.
#include <classlib/frame.h>
#include <classlib/gdi.h>
#include <classlib/modulestate.h>
#include <classlib/toolbar.h>

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace
{
// A TOOLBAR resource: version 1, the image size and the button count, then the command id of each
// button (0 for a gap), all 16-bit.
struct ToolBarResource
{
    WORD wVersion;
    WORD wWidth;
    WORD wHeight;
    WORD wItemCount;
};

// The image size and the button ids of a TOOLBAR resource. Besides the 16-bit layout, the GNU resource
// compiler's is read: width, height and count, then the ids, all 32-bit and without a version. A
// resource shorter than its count claims is refused.
bool ReadToolBarResource(const BYTE* pData, DWORD cbSize, CSize& sizeImage, std::vector<UINT>& ids)
{
    if (cbSize >= sizeof(ToolBarResource))
    {
        ToolBarResource header;
        memcpy(&header, pData, sizeof(header));
        if (header.wVersion == 1 && cbSize >= sizeof(header) + header.wItemCount * sizeof(WORD))
        {
            sizeImage = CSize(header.wWidth, header.wHeight);
            const BYTE* pItem = pData + sizeof(header);
            ids.resize(header.wItemCount);
            for (UINT& id : ids)
            {
                WORD item;
                memcpy(&item, pItem, sizeof(item));
                id = item;
                pItem += sizeof(item);
            }
            return true;
        }
    }
    DWORD header[3];
    if (cbSize < sizeof(header))
        return false;
    memcpy(header, pData, sizeof(header));
    if (header[2] > (cbSize - sizeof(header)) / sizeof(DWORD) || header[0] == 0 || header[0] > 0xFFFF ||
        header[1] == 0 || header[1] > 0xFFFF)
        return false;
    sizeImage = CSize(static_cast<int>(header[0]), static_cast<int>(header[1]));
    const BYTE* pItem = pData + sizeof(header);
    ids.resize(header[2]);
    for (UINT& id : ids)
    {
        DWORD item;
        memcpy(&item, pItem, sizeof(item));
        id = item;
        pItem += sizeof(item);
    }
    return true;
}

// A button is this much larger than its image (the control's own margins around the glyph).
constexpr int kButtonExtraX = 7;
constexpr int kButtonExtraY = 7;

// Updates one button of a toolbar through its button state, for the frame's update handlers.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        auto* pToolBar = static_cast<CToolBar*>(m_pOther);
        UINT nNewStyle = pToolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        if (!bOn)
            nNewStyle = (nNewStyle | TBBS_DISABLED) & ~TBBS_PRESSED;
        pToolBar->SetButtonStyle(static_cast<int>(m_nIndex), nNewStyle);
    }
    void SetCheck(int nCheck) override
    {
        auto* pToolBar = static_cast<CToolBar*>(m_pOther);
        UINT nNewStyle = pToolBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1)
            nNewStyle |= TBBS_CHECKED;
        else if (nCheck == 2)
            nNewStyle |= TBBS_INDETERMINATE;
        // A button that shows a check state is a check box from now on.
        pToolBar->SetButtonStyle(static_cast<int>(m_nIndex), nNewStyle | TBBS_CHECKBOX);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR) override {}
};
} // namespace

CToolBar::CToolBar() : m_sizeButton(23, 22), m_sizeImage(16, 15)
{
    SetBorders(1, 1, 1, 1);
}

CToolBar::~CToolBar()
{
    // The window goes first: the control must not hold the image well when it is freed.
    if (m_hWnd != nullptr && ::IsWindow(m_hWnd))
        DestroyWindow();
    if (m_hbmImageWell != nullptr)
        ::DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(m_cxLeftBorder, m_cyTopBorder, m_cxRightBorder, m_cyBottomBorder),
                    nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    SetBorders(rcBorders.left, rcBorders.top, rcBorders.right, rcBorders.bottom);
    // The low word holds the bar's styles; the control gets its own styles there instead.
    m_dwStyle = dwStyle & CBRS_ALL;
    if (m_dwStyle & CBRS_TOOLTIPS)
        dwCtrlStyle |= TBSTYLE_TOOLTIPS;
    DWORD dwWndStyle = (dwStyle & ~CBRS_ALL) | (dwCtrlStyle & 0xFFFF);
    // The frame places the bar; the control must not move or size itself.
    dwWndStyle |= CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    if (!CWnd::Create(TOOLBARCLASSNAMEA, nullptr, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

// Resources

BOOL CToolBar::LoadToolBar(LPCSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_TOOLBAR);
    HRSRC hRsrc = ::FindResourceA(hInst, lpszResourceName, RT_TOOLBAR);
    if (hRsrc == nullptr)
        return FALSE;
    const DWORD cbSize = ::SizeofResource(hInst, hRsrc);
    HGLOBAL hGlobal = ::LoadResource(hInst, hRsrc);
    const auto* pData = hGlobal != nullptr ? static_cast<const BYTE*>(::LockResource(hGlobal)) : nullptr;
    CSize sizeImage;
    std::vector<UINT> ids;
    if (pData == nullptr || !ReadToolBarResource(pData, cbSize, sizeImage, ids))
        return FALSE;
    if (!SetButtons(ids.data(), static_cast<int>(ids.size())))
        return FALSE;
    SetSizes(CSize(sizeImage.cx + kButtonExtraX, sizeImage.cy + kButtonExtraY), sizeImage);
    return LoadBitmap(lpszResourceName);
}

BOOL CToolBar::LoadBitmap(LPCSTR lpszResourceName)
{
    HINSTANCE hInst = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    // The standard greys of the glyphs become the system's 3-D colours.
    auto hbm = static_cast<HBITMAP>(::LoadImageA(hInst, lpszResourceName, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (hbm == nullptr)
        return FALSE;
    if (!SetBitmap(hbm))
    {
        ::DeleteObject(hbm);
        return FALSE;
    }
    return TRUE;
}

BOOL CToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    BITMAP bm{};
    if (hbmImageWell == nullptr || !::GetObjectA(hbmImageWell, sizeof(bm), &bm) || m_sizeImage.cx <= 0)
        return FALSE;
    const int nImages = bm.bmWidth / m_sizeImage.cx;
    if (m_hbmImageWell == nullptr)
    {
        TBADDBITMAP add{nullptr, reinterpret_cast<UINT_PTR>(hbmImageWell)};
        if (SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nImages), reinterpret_cast<LPARAM>(&add)) == -1)
            return FALSE;
    }
    else
    {
        TBREPLACEBITMAP replace{nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell), nullptr,
                                reinterpret_cast<UINT_PTR>(hbmImageWell), nImages};
        if (!SendMessage(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)))
            return FALSE;
        ::DeleteObject(m_hbmImageWell);
    }
    m_hbmImageWell = hbmImageWell;
    Invalidate();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    while (SendMessage(TB_BUTTONCOUNT) > 0)
        if (!SendMessage(TB_DELETEBUTTON, 0))
            return FALSE;
    std::vector<TBBUTTON> buttons(static_cast<size_t>(std::max(nIDCount, 0)));
    int iImage = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        button = TBBUTTON{};
        button.fsState = TBSTATE_ENABLED;
        const UINT nID = lpIDArray != nullptr ? lpIDArray[i] : ID_SEPARATOR;
        if (nID == ID_SEPARATOR)
            button.fsStyle = TBSTYLE_SEP;
        else
        {
            button.fsStyle = TBSTYLE_BUTTON;
            button.idCommand = static_cast<int>(nID);
            button.iBitmap = iImage++;
        }
    }
    if (nIDCount > 0 &&
        !SendMessage(TB_ADDBUTTONSA, static_cast<WPARAM>(nIDCount), reinterpret_cast<LPARAM>(buttons.data())))
        return FALSE;
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (m_hWnd == nullptr)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(sizeButton.cx, sizeButton.cy));
    Invalidate();
}

// Buttons

int CToolBar::GetCount() const
{
    return static_cast<int>(const_cast<CToolBar*>(this)->SendMessage(TB_BUTTONCOUNT));
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON* pButton) const
{
    *pButton = TBBUTTON{};
    return static_cast<BOOL>(const_cast<CToolBar*>(this)->SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex),
                                                                      reinterpret_cast<LPARAM>(pButton)));
}

void CToolBar::SetState(int nIndex, BYTE fsState)
{
    // By index: separators (and repeated commands) share their ids.
    TBBUTTONINFOA info{};
    info.cbSize = sizeof(info);
    info.dwMask = TBIF_BYINDEX | TBIF_STATE;
    info.fsState = fsState;
    SendMessage(TB_SETBUTTONINFOA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&info));
}

void CToolBar::SetButton(int nIndex, TBBUTTON* pButton)
{
    TBBUTTON current;
    if (!GetButton(nIndex, &current))
        return;
    if (current.idCommand == pButton->idCommand && current.fsStyle == pButton->fsStyle &&
        current.iBitmap == pButton->iBitmap)
    {
        // Only the state: changed in place, and not at all when it is the same (idle updates repeat).
        if (current.fsState != pButton->fsState)
            SetState(nIndex, pButton->fsState);
        return;
    }
    pButton->dwData = current.dwData;
    pButton->iString = current.iString;
    SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(nIndex));
    SendMessage(TB_INSERTBUTTONA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pButton));
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i)
    {
        TBBUTTON button;
        if (GetButton(i, &button) && !(button.fsStyle & TBSTYLE_SEP) && static_cast<UINT>(button.idCommand) == nIDFind)
            return i;
    }
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return 0;
    return static_cast<UINT>(button.idCommand);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!const_cast<CToolBar*>(this)->SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(nIndex),
                                                  reinterpret_cast<LPARAM>(lpRect)))
        ::SetRectEmpty(lpRect);
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return 0;
    // TBBS_DISABLED is the control's enabled bit the other way round.
    return MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED);
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return;
    button.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    button.fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    SetButton(nIndex, &button);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    TBBUTTON button;
    GetButton(nIndex, &button);
    nID = static_cast<UINT>(button.idCommand);
    nStyle = MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED);
    iImage = button.iBitmap;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    TBBUTTON button;
    if (!GetButton(nIndex, &button))
        return;
    button.idCommand = static_cast<int>(nID);
    button.fsStyle = static_cast<BYTE>(LOWORD(nStyle));
    button.fsState = static_cast<BYTE>(HIWORD(nStyle) ^ TBSTATE_ENABLED);
    // A separator's image is its width.
    button.iBitmap = iImage;
    SetButton(nIndex, &button);
}

// Layout, updates and painting

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    // Vertical bars stack their buttons: each one ends its own row.
    const int nCount = GetCount();
    for (int i = 0; i < nCount; ++i)
    {
        TBBUTTON button;
        if (!GetButton(i, &button))
            continue;
        const BYTE wanted = bHorz ? (button.fsState & ~TBSTATE_WRAP) : (button.fsState | TBSTATE_WRAP);
        if (wanted != button.fsState)
            SetState(i, wanted);
    }
    // The buttons as the control places them, then the borders around them.
    CRect extent(0, 0, 0, 0);
    for (int i = 0; i < nCount; ++i)
    {
        CRect item;
        GetItemRect(i, &item);
        extent.right = std::max(extent.right, item.right);
        extent.bottom = std::max(extent.bottom, item.bottom);
    }
    if (nCount == 0)
        extent = CRect(0, 0, m_sizeButton.cx, m_sizeButton.cy);
    CRect inside(0, 0, 0, 0);
    CalcInsideRect(inside, bHorz);
    CSize size(extent.Width() - inside.Width(), extent.Height() - inside.Height());
    constexpr int kStretched = 32767;
    if (bStretch && bHorz)
        size.cx = kStretched;
    if (bStretch && !bHorz)
        size.cy = kStretched;
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    const int nCount = GetCount();
    state.m_nIndexMax = static_cast<UINT>(nCount);
    for (int i = 0; i < nCount; ++i)
    {
        TBBUTTON button;
        if (!GetButton(i, &button) || (button.fsStyle & TBSTYLE_SEP))
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    // Windows placed on the bar (combo boxes, edits) are updated by their control ids.
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

void CToolBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    Default();
    CRect inside(lpncsp->rgrc[0]);
    CalcInsideRect(inside, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    // Never inside out, when the bar is smaller than its borders.
    inside.right = std::max(inside.right, inside.left);
    inside.bottom = std::max(inside.bottom, inside.top);
    lpncsp->rgrc[0] = inside;
}

void CToolBar::OnNcPaint()
{
    Default();
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    CRect client(window);
    CalcInsideRect(client, (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
    // Only the frame around the control's client area is painted here.
    dc.ExcludeClipRect(&client);
    dc.FillSolidRect(&window, ::GetSysColor(COLOR_BTNFACE));
    DrawBorders(&dc, window);
}

void CToolBar::OnPaint()
{
    // The control paints its buttons; the borders are outside its client area.
    Default();
}
