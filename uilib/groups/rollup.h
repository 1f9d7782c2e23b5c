// WRollup: one page of a roll-up group. A modeless child dialog from a template of the resource library
// that its group creates when it shows the page; a page whose template title carries the keep marker as
// its second line is hidden instead of destroyed while its group stays open. A page can be driven by a
// message callback instead of its own handlers. Its identity, flags and rectangles go into archives.
#pragma once
#include "uilib/wdialog/wdialog.h"

class WGroup;

// Messages between a group and its pages.
constexpr UINT WM_ROLLUP_QUERYCLOSE = 0x5020;  // lParam: BOOL* the page sets to refuse closing
constexpr UINT WM_ROLLUP_SYSCOMMAND = 0x5095;  // wParam: the command; lParam: RollupSysCommand*
constexpr UINT WM_ROLLUP_STAYOPEN = 0x5097;    // keep an unpinned group open while deactivated
constexpr UINT WM_ROLLUP_MAYCLOSE = 0x5098;    // the page no longer asks to stay
constexpr UINT WM_ROLLUP_GETINSTANCE = 0x5400; // to a callback: lParam HINSTANCE* of the template's module
// A callback's answer for messages it leaves to the dialog.
constexpr LRESULT ROLLUP_UNHANDLED = static_cast<LRESULT>(0x80000000);

struct RollupSysCommand
{
    LPARAM lParam;
    LRESULT result;
};

using RollupHandler = LRESULT (*)(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

class WRollup : public WDialog
{
    DECLARE_SERIAL(WRollup)
public:
    WRollup();
    WRollup(int id, UINT templateId, UINT commandId, BOOL resizable = FALSE, RollupHandler handler = nullptr);

    void Serialize(CArchive& ar) override;
    HINSTANCE GetTemplateInstance() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Called before the group's context menu is shown; the base changes nothing.
    virtual void PrepareMenu(CMenu* menu);
    // Offers a system command of the group to the page; the page's answer (0: not handled).
    virtual LRESULT OfferSysCommand(UINT command, LPARAM lParam);

    WGroup* GetGroup() const;
    // The title: the template's, without the keep marker line.
    CString GetTitle();
    void SetTitle(LPCSTR title) { m_strTitle = title; }
    // Creates the window inside the group with the tab position as its creation parameter.
    BOOL CreateInGroup(WGroup* group, int tabPosition);
    // Closes the window: hidden when not destroyed on close, else destroyed.
    void ClosePage();
    BOOL IsOpen() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }
    BOOL AsksToStay() const { return m_bStayOpen; }

    int m_nId;
    int m_nTemplateId;
    int m_nCommandId;
    BOOL m_bCreated;
    int m_nReserved;
    BOOL m_bResizable;
    RECT m_rectInit;
    RECT m_rectLast;
    BOOL m_bKeepFocus;
    BOOL m_bPersistent;
    BOOL m_bDestroyOnClose;
    RollupHandler m_pfnHandler;
    BOOL m_bStayOpen;
    CDWordArray m_TabState;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void HandFocusBack();

private:
    void CommonConstruct();
    LRESULT OnNcCreate(CREATESTRUCTA* create);
    // The page's own messages; TRUE with *result when handled.
    BOOL OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT DialogWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    void OnDestroyPage();
    CString m_strTitle;
};
