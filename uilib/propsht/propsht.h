// Dialog and property-sheet bases that remember where their window stood (through the dialog-position
// store) and give every control context help: a "What's this?" item in a per-control context menu,
// WinHelp on F1 and on the Help button. Help contexts come from the help-id map resource named by the
// dialog's help id: pairs (control id, help context) ended by a control id 0; a leading pair with control
// id 0 carries the dialog's own help context.
#pragma once
#include <classlib/classlib.h>

// Commands of the context-help menu item and of help on the whole dialog.
constexpr UINT ID_CONTEXT_HELP_TARGET = 53361;
constexpr UINT ID_CONTEXT_HELP_DIALOG = 53360;

// Binds a dialog or sheet window to the position store; embedded in the window object.
class WTrackingHelper
{
public:
    WTrackingHelper();
    ~WTrackingHelper();
    void Init(int keyId, CWnd* window, int fixedPage);
    void LoadActivePage();
    void Restore();
    void Save();
    BOOL IsBound() const { return m_bBound; }
    int GetSavedPage() const { return m_nSavedPage; }

    BOOL m_bById;
    char* m_pszKey; // owned; null when keyed by id
    BOOL m_bBound;
    int m_nId;
    BOOL m_bSaved;
    CWnd* m_pWnd;
    int m_nFixedPage;
    int m_nSavedPage;
};

class WTrackingDlg : public CDialog
{
    DECLARE_DYNAMIC(WTrackingDlg)
public:
    WTrackingDlg();
    WTrackingDlg(UINT templateId, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    WTrackingHelper m_tracking;
};

class WProdDialog : public WTrackingDlg
{
    DECLARE_DYNAMIC(WProdDialog)
public:
    WProdDialog(UINT templateId, int menuId, const int* menuMap, int extra, CWnd* parent);
    // Called just before a control's context menu is shown; the base changes nothing.
    virtual int PrepareContextMenu(int x, int y, int controlId, CMenu* submenu);

    int m_nMenuId;
    const int* m_pMenuMap;
    int m_nHelpCtrlId;
    HWND m_hWndHelpTarget;
    int m_nExtra;
    int m_nForcedSubmenu;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHelpButton();
    afx_msg void OnContextHelpTarget();
    afx_msg void OnContextHelpDialog();
    DECLARE_MESSAGE_MAP()
};

class WTrackingPropSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(WTrackingPropSheet)
public:
    WTrackingPropSheet();
    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    WTrackingHelper m_tracking;
};

// A sheet whose OK and Apply reach every page.
class WPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(WPropertySheet)
public:
    WPropertySheet();
    // Sends the message to every page that has a window, in page order; the AND of the answers for the
    // messages whose answer means success, else 0.
    LRESULT BroadcastToPages(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnOK();
    afx_msg void OnApplyNow();
    afx_msg void OnHelpButton();
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    DECLARE_MESSAGE_MAP()
};

class WProdSheet : public WTrackingPropSheet
{
    DECLARE_DYNAMIC(WProdSheet)
public:
    WProdSheet();
    int m_nHelpId;
    int m_nMenuId;
    const int* m_pMenuMap;
    int m_nHelpCtrlId;
    HWND m_hWndHelpTarget;
    int m_nForcedSubmenu;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT create);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg void OnHelpButton();
    afx_msg void OnContextHelpTarget();
    DECLARE_MESSAGE_MAP()
};

class WProdPage : public CPropertyPage
{
    DECLARE_DYNAMIC(WProdPage)
public:
    WProdPage();
    virtual int PrepareContextMenu(int x, int y, int controlId, CMenu* submenu);
    int m_nHelpId;
    int m_nMenuId;
    const int* m_pMenuMap;
    int m_nHelpCtrlId;
    HWND m_hWndHelpTarget;
    int m_nForcedSubmenu;

protected:
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* info);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextHelpTarget();
    DECLARE_MESSAGE_MAP()
};

// ---- the shared context-help logic, also used by tests -------------------------------------------

// The window a context-menu request names, for a window and a point in screen coordinates (from the
// keyboard: x or y -1, the centre of the named window): a control inside a group box rather than the box,
// the control after a static label rather than the label. *point receives the point used.
HWND ContextHelpTarget(HWND dialog, HWND named, POINT* point);
// The help-id map of a help id, from the current resource handle; null when there is none.
const DWORD* ContextHelpMap(int helpId);
// The dialog's own help context: the map's leading pair when it has one, else the help id.
DWORD ContextHelpDialogContext(const DWORD* map, int helpId);
// The control list of the map (after a leading dialog pair).
const DWORD* ContextHelpControls(const DWORD* map);
