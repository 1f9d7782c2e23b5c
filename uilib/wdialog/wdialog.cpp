// WDialog: plug-ins, tooltip relay, creation through its own dialog procedure and command routing.
#include "uilib/wdialog/wdialog.h"

#include "foundation/rdlutils.h"
#include "resource.h"

// Lets a C++ object own a window built from a dialog template, shown modeless or modal.
// CreateModeless and DoModal hook window creation, so the object is attached before WDialogProc
// hands it the font and initialisation messages. WindowProc gives plug-ins a turn before and after
// the class library's handling. The tooltip object lives as long as the dialog object, but its
// window exists only from OnInitDialog to OnDestroy. m_nIDHelp has to be set before the first
// message, because the help plug-in is built from it then.
IMPLEMENT_DYNAMIC(WDialog, CDialog)

BEGIN_MESSAGE_MAP(WDialog, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void WDialog::CommonConstruct()
{
    m_pToolTip = new CToolTipCtrl;
    m_bHelpInstalled = FALSE;
}

WDialog::WDialog()
{
    CommonConstruct();
}

WDialog::WDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    CommonConstruct();
}

WDialog::~WDialog()
{
    // The window goes first, so no message reaches a half-destroyed object.
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // Deleted after the window: OnDestroy runs inside DestroyWindow and still reads m_pToolTip.
    delete m_pToolTip;
}

void WDialog::OnFinalRelease()
{
    delete this;
}

HINSTANCE WDialog::GetTemplateInstance()
{
    return nullptr;
}

HINSTANCE WDialog::TemplateInstance(LPCSTR templateName)
{
    HINSTANCE instance = GetTemplateInstance();
    return instance != nullptr ? instance : AfxFindResourceHandle(templateName, RT_DIALOG);
}

BOOL WDialog::CreateModeless(LPCSTR templateName, CWnd* parent, LPARAM param)
{
    if (parent == nullptr)
    {
        ReportAssertion("wdialog", 307);
        parent = AfxGetMainWnd();
    }
    m_lpszTemplateName = templateName;
    // Set before the window is created, because the first message builds the help plug-in from
    // m_nIDHelp. A template named by text has no number to use, and a help id already set is kept.
    if (IS_INTRESOURCE(templateName) && m_nIDHelp == 0)
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(templateName));
    HINSTANCE instance = TemplateInstance(templateName);
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogParamA(instance, templateName, parent->GetSafeHwnd(), WDialogProc, param);
    // A hook still pending means creation failed before a window was attached, so no WM_NCDESTROY
    // will come and PostNcDestroy is called directly. An override may delete the object there, so
    // only the local hWnd is read afterwards.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    return hWnd != nullptr;
}

BOOL WDialog::CreateModeless(UINT templateId, CWnd* parent, LPARAM param)
{
    return CreateModeless(MAKEINTRESOURCEA(templateId), parent, param);
}

int WDialog::DoModal()
{
    HWND hWndParent = PreModal();
    AfxHookWindowCreate(this);
    // Stays -1 when the object has neither a template name nor an in-memory template; PostModal
    // still runs to undo PreModal.
    INT_PTR result = -1;
    if (m_lpszTemplateName != nullptr)
        result =
            ::DialogBoxParamA(TemplateInstance(m_lpszTemplateName), m_lpszTemplateName, hWndParent, WDialogProc, 0);
    else if (m_lpDialogTemplate != nullptr)
    {
        HINSTANCE instance = GetTemplateInstance();
        result = ::DialogBoxIndirectParamA(instance != nullptr ? instance : AfxGetInstanceHandle(), m_lpDialogTemplate,
                                           hWndParent, WDialogProc, 0);
    }
    AfxUnhookWindowCreate();
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    PostModal();
    return static_cast<int>(result);
}

INT_PTR CALLBACK WDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SETFONT && message != WM_INITDIALOG)
        return 0;
    CWnd* window = CWnd::FromHandlePermanent(hWnd);
    if (window == nullptr && (::GetWindowLongPtrA(hWnd, GWL_STYLE) & WS_CHILD))
        window = CWnd::FromHandlePermanent(::GetParent(hWnd));
    CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, window);
    if (dialog == nullptr)
        return message == WM_INITDIALOG;

    // CWnd::Default reads the thread's current message, so handlers called from here must find
    // this one in it. The outer message is put back afterwards, since its handler may still be
    // running.
    MSG* current = AfxGetCurrentMessage();
    const MSG saved = *current;
    current->hwnd = hWnd;
    current->message = message;
    current->wParam = wParam;
    current->lParam = lParam;
    INT_PTR result = 0;
    try
    {
        if (message == WM_SETFONT)
            dialog->OnSetFont(CFont::FromHandle(reinterpret_cast<HFONT>(wParam)));
        else
            result = dialog->OnInitDialog();
    }
    catch (CException* e)
    {
        // The exception must not travel through the system's calling frames. It ends here, and a
        // modal dialog then returns 3 from DoModal.
        e->Delete();
        ::EndDialog(hWnd, 3);
    }
    *current = saved;
    return result;
}

BOOL WDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // True on first use and again after OnDestroy, so an object shown a second time gets a new
    // tooltip window on the same control object.
    if (m_pToolTip->m_hWnd == nullptr)
        m_pToolTip->Create(this);
    return TRUE;
}

void WDialog::OnDestroy()
{
    if (m_pToolTip->m_hWnd != nullptr)
        m_pToolTip->DestroyWindow();
    m_ToolTexts.RemoveAll();
    CDialog::OnDestroy();
}

LRESULT WDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bHelpInstalled)
    {
        // Set before AddPlugIn, so a message that arrives while the plug-in is being added does
        // not install a second one.
        m_bHelpInstalled = TRUE;
        AddPlugIn(new WPlugInHelp(m_nIDHelp, 0));
    }
    const HWND hWnd = m_hWnd;
    LRESULT result = 0;
    // A plug-in that claims the message here supplies the result, and neither the class library
    // nor the later plug-ins see it.
    if (PLGINWndProcHelper(hWnd, message, wParam, lParam, &result, PLUGIN_BEFORE))
        return result;
    result = CDialog::WindowProc(message, wParam, lParam);
    // A message may have destroyed the window, or the object with it: the later plug-ins see only a live one.
    if (::IsWindow(hWnd) && FromHandlePermanent(hWnd) == this)
        PLGINWndProcHelper(hWnd, message, wParam, lParam, &result, PLUGIN_AFTER);
    return result;
}

BOOL WDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip->m_hWnd != nullptr && pMsg->message >= WM_MOUSEMOVE && pMsg->message <= WM_MBUTTONDBLCLK)
    {
        // The tip wants the message addressed to the tool window under the point, in its coordinates.
        MSG relay = *pMsg;
        // Starts in screen coordinates, as the tool window is not known yet; the conversion to
        // client coordinates has to wait for it.
        POINT point = pMsg->pt;
        HWND hWndTool =
            reinterpret_cast<HWND>(m_pToolTip->SendMessage(TTM_WINDOWFROMPOINT, 0, reinterpret_cast<LPARAM>(&point)));
        if (hWndTool != nullptr)
        {
            relay.hwnd = hWndTool;
            ::ScreenToClient(hWndTool, &point);
            relay.lParam = MAKELPARAM(point.x, point.y);
            m_pToolTip->RelayEvent(&relay);
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL WDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Application commands only: control ids and system commands stay with the dialog.
    if ((nCode != static_cast<int>(CN_COMMAND) && nCode != static_cast<int>(CN_UPDATE_COMMAND_UI)) || nID < 0x8000 ||
        nID > 0xEFFF)
        return FALSE;
    // With CN_COMMAND, id 0x8001 goes on to the owner and then the thread, while 0x7FFF has
    // already ended above with FALSE. Comparing target with this prevents endless recursion.
    CWnd* target = GetOwner();
    if (target == nullptr || target == this)
        target = GetParent();
    if (target != nullptr && target != this && target->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinThread* thread = AfxGetThread();
    return thread != nullptr && thread->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

namespace
{
// Skips a menu or class entry of a template: none (0), an ordinal (0xFFFF and a number) or a text.
const WORD* SkipTemplateEntry(const WORD* p, const WORD* end)
{
    // A start at or past end gives end, so an entry cut short is caught by the next call. The
    // ordinal 0xFFFF, 0x0080 moves p on by two words, the text "AB" by three with its terminator.
    if (p >= end)
        return end;
    if (*p == 0)
        return p + 1;
    if (*p == 0xFFFF)
        return p + 2;
    while (p < end && *p != 0)
        p++;
    return p < end ? p + 1 : end;
}
} // namespace

const CString& WDialog::LoadCaptionFromTemplate()
{
    m_strCaption.Empty();
    HINSTANCE instance = GetTemplateInstance();
    if (instance == nullptr)
        instance = m_lpszTemplateName != nullptr ? AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG)
                                                 : AfxGetResourceHandle();
    HRSRC found = m_lpszTemplateName != nullptr ? ::FindResourceA(instance, m_lpszTemplateName, RT_DIALOG) : nullptr;
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (found != nullptr)
    {
        data = static_cast<const BYTE*>(::LockResource(::LoadResource(instance, found)));
        size = ::SizeofResource(instance, found);
    }
    else if (m_lpDialogTemplate != nullptr)
    {
        // An in-memory template carries no size: its title lies within a few hundred bytes of its start.
        data = reinterpret_cast<const BYTE*>(m_lpDialogTemplate);
        size = 1024;
    }
    if (data != nullptr && size >= sizeof(DLGTEMPLATE))
    {
        // The resource compiler writes the extended form (version 1, signature 0xFFFF) for DIALOGEX
        // and the classic one for DIALOG.
        const WORD* words = reinterpret_cast<const WORD*>(data);
        // The header takes 26 bytes in the extended form and 18 in the classic one. An extended
        // template with no menu, no class and the title "Scan" has its title at byte 30 (26 + 2 +
        // 2) with length 4.
        const bool extended = size >= 26 && words[0] == 1 && words[1] == 0xFFFF;
        const WORD* p = reinterpret_cast<const WORD*>(data + (extended ? 26 : 18));
        const WORD* end = reinterpret_cast<const WORD*>(data + size);
        p = SkipTemplateEntry(p, end); // menu
        p = SkipTemplateEntry(p, end); // class
        const WORD* title = p;
        while (p < end && *p != 0)
            p++;
        const int length = static_cast<int>(p - title);
        if (length > 0)
        {
            const LPCWSTR wide = reinterpret_cast<LPCWSTR>(title);
            // The first call only measures, because the ANSI text can need more bytes than the
            // title has characters. The explicit length keeps a terminator out of the count.
            const int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide, length, nullptr, 0, nullptr, nullptr);
            LPSTR text = m_strCaption.GetBufferSetLength(bytes);
            ::WideCharToMultiByte(CP_ACP, 0, wide, length, text, bytes, nullptr, nullptr);
            m_strCaption.ReleaseBuffer(bytes);
        }
    }
    if (m_strCaption.IsEmpty())
        m_strCaption.LoadString(IDS_DIALOG_UNTITLED);
    return m_strCaption;
}

void WDialog::PixelsToDialogUnits(RECT* rect)
{
    const LONG units = ::GetDialogBaseUnits();
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    // With baseX 8 a width of 200 becomes 100. Integer division drops the remainder, so 201 also
    // becomes 100 and comes back from DialogUnitsToPixels as 200.
    rect->right = rect->left + (rect->right - rect->left) * 4 / baseX;
    rect->bottom = rect->top + (rect->bottom - rect->top) * 4 / baseY;
}

void WDialog::DialogUnitsToPixels(RECT* rect)
{
    const LONG units = ::GetDialogBaseUnits();
    const int baseX = LOWORD(units);
    const int baseY = HIWORD(units);
    rect->right = rect->left + (rect->right - rect->left) * baseX / 4;
    rect->bottom = rect->top + (rect->bottom - rect->top) * baseY / 4;
}
