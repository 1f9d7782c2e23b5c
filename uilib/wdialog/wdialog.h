// WDialog: the library's base for windows built from dialog templates of the resource library. It runs
// the window plug-ins around its window procedure (with the help plug-in installed on the first message),
// feeds a tooltip with the mouse messages, reads its caption from its template, creates itself through
// its own dialog procedure, and passes the application's commands it does not handle to its owner and
// the thread. The two rectangle conversions serve the archives of the roll-up windows.
#pragma once
#include <classlib/classlib.h>
#include <hlvctl/hlvctl.h>

class WDialog : public CDialog, public WWndPlugInClient
{
    DECLARE_DYNAMIC(WDialog)
public:
    WDialog();
    WDialog(UINT templateId, CWnd* parent);
    ~WDialog() override;

    // Creates the window modeless from a template of GetTemplateInstance (else found by the resource
    // search). A null parent is a caller's fault and becomes the thread's main window.
    BOOL CreateModeless(LPCSTR templateName, CWnd* parent, LPARAM param = 0);
    BOOL CreateModeless(UINT templateId, CWnd* parent, LPARAM param = 0);
    int DoModal() override;

    // The module that holds the template; null means the class library's resource search.
    virtual HINSTANCE GetTemplateInstance();
    // The title of the dialog's template (string IDS_DIALOG_UNTITLED when it has none), kept in m_strCaption.
    const CString& LoadCaptionFromTemplate();

    // right and bottom become left + width and top + height with the size in dialog base units (and back);
    // the origin stays in pixels.
    static void PixelsToDialogUnits(RECT* rect);
    static void DialogUnitsToPixels(RECT* rect);

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    // The last release deletes the object (its window goes with it), whether it was shown modeless or not.
    void OnFinalRelease() override;

    CString m_strCaption;
    CToolTipCtrl* m_pToolTip; // owned
    CStringArray m_ToolTexts;
    BOOL m_bHelpInstalled;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    HINSTANCE TemplateInstance(LPCSTR templateName);
};

// The dialog procedure of WDialog windows: font and initialisation go to the object, the rest to the
// window procedure that the class library attached.
INT_PTR CALLBACK WDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
