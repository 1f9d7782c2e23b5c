// WNumbox: the numeric entry box. An edit for a length or a plain number with a column of up and down
// arrows at its right, and optionally a caption label, a unit label and a unit combo of the same dialog.
// The value is a double in internal units (0.1 micrometre for lengths) shown in the current unit; the
// user types it (with an optional unit suffix), spins it with the arrows or the Up and Down keys, drags
// the divider between the arrows, opens a larger editor or the properties dialog, or picks a unit from
// the context menu. Every change reaches the parent as WM_COMMAND (box id, NBN_* code, box window).
//
// Dialog templates hold the box as a control of the window class kNumboxClassName; the class makes the
// WNumbox object for each window and deletes it with the window. A page reaches it with FromDlgItem and
// drives it with Init, SetParameters and the value, unit and enable operations.
#pragma once
#include <classlib/classlib.h>

class WNumboxEdit;
class WFullEdit;
class WNumboxCombo;

constexpr char kNumboxClassName[] = "QVX60_Numbox";

// Notification codes (the high word of the WM_COMMAND the parent receives).
constexpr int NBN_COMMIT = 15;  // a value was committed (edit left or Enter, editor, properties, spin end)
constexpr int NBN_STEP = 16;    // one spin step with an arrow or a key
constexpr int NBN_SPINEND = 17; // a spin or a divider drag ended
constexpr int NBN_TYPED = 19;   // the text was changed by typing
constexpr int NBN_LEAVE = 20;   // the focus left the box

// Style bits of WNumbox::Init.
constexpr int NBS_NOEDITOR = 0x0001;     // no "larger editor" item in the context menu
constexpr int NBS_ABBREVLABEL = 0x0002;  // the unit label shows the abbreviation
constexpr int NBS_NOKEYSPIN = 0x0004;    // Up and Down do not spin
constexpr int NBS_NOUNITMENU = 0x0010;   // no units submenu
constexpr int NBS_RESOLUTION = 0x0020;   // SetParameters' resolution argument sets the pixel resolution
constexpr int NBS_DISPLAYSCALE = 0x0040; // ... or, when not 0, the scale the properties dialog shows
constexpr int NBS_MEDIUMSTEP = 0x0100;   // default step: the unit's medium nudge
constexpr int NBS_LARGESTEP = 0x0200;    // default step: the unit's large nudge (wins over medium)
constexpr int NBS_DEFAULT = 0x0400;      // added by Init unless 0x0800 or NBS_STOREDVALUE is given
constexpr int NBS_PLAIN = 0x0800;
constexpr int NBS_STOREDVALUE = 0x1000;     // GetValue returns the stored value without reading the text
constexpr int NBS_DEFAULTUNITITEM = 0x2000; // the units submenu begins with a default-unit item
constexpr int NBS_NOMENU = 0x4000;          // no context menu

// Unit argument meaning internal units.
constexpr int NB_INTERNAL = -1;
// GetScale kinds.
constexpr int NB_SCALE_DISPLAY = 30;
constexpr int NB_SCALE_RESOLUTION = 31;
// Command of the units submenu's default-unit item (the other items carry their unit code).
constexpr UINT NB_CMD_DEFAULTUNIT = 50;

// Sets a window's text unless it already shows exactly that text (no flicker when nothing changes).
void SetWindowTextIfChanged(HWND window, LPCSTR text);

class WNumbox : public CWnd
{
    DECLARE_DYNAMIC(WNumbox)
public:
    WNumbox();
    ~WNumbox() override;

    // The window class of dialog templates; registered for the wizard's and the resource instance.
    static BOOL RegisterClass(HINSTANCE instance);
    static void UnregisterClass(HINSTANCE instance);
    // The box of a dialog item, or null when the item is not a numeric box.
    static WNumbox* FromHandle(HWND window);
    static WNumbox* FromDlgItem(CWnd* dialog, int id);

    // Operations of the pages.
    BOOL Init(CWnd* dialog, int style, int captionId, int unitLabelId, int comboId, int userData);
    BOOL SetParameters(double minimum, double maximum, double value, const int* unitList, int defaultUnit,
                       double resolution, double increment, int argumentUnit);
    BOOL SetValue(double value, int unit);
    double GetValue(int unit);
    double GetIncrement(int unit);
    void SetPrecision(int decimals);
    int GetPrecision() const { return m_nPrecision; } // 10000: no decimals, 0: the unit's default
    int GetUnit() const { return m_nUnit; }
    int GetStyle() const { return m_nStyle; }
    double GetMin(int unit);
    double GetMax(int unit);
    double GetScale(int kind);
    BOOL SyncUnitFromCombo(int comboId);
    BOOL SetUnit(int unit);
    void EnableAll(BOOL enable);
    BOOL GetCaptionText(CString& out);
    void GetEditText(CString& out);
    void NotifyParent(int code);
    int GetUserData() const { return m_nUserData; }

    virtual void Layout();
    virtual BOOL CreateEdit(DWORD style);
    virtual double ReadValue(BOOL internal);
    virtual BOOL ShowValue(double value);

    // Used by the box's parts.
    double ClampToRange(double value) const;
    double ParseInternal(LPCSTR text, BOOL* parsed = nullptr);
    void EndSpin();
    void Spin(int steps);
    void GetPartRects(RECT* up, RECT* down, RECT* divider) const;
    WNumboxEdit* GetInnerEdit() const { return m_pEdit; }

    // The box's state; public so that its parts and dialog read it as the box does.
    CStatic* m_pCaption;
    CStatic* m_pUnitLabel;
    WNumboxCombo* m_pUnitCombo;
    WFullEdit* m_pFullEdit;
    BOOL m_bTracking;
    BOOL m_bKeySpin;
    BOOL m_bDragging;
    BOOL m_bOffArrow;
    BOOL m_bDefaultUnitChecked;
    int m_nDirection;
    int m_nStyle;
    int m_nMaxChars;
    BOOL m_bHasValue;
    double m_dValue;
    double m_dMin;
    double m_dMax;
    double m_dResolution;
    double m_dDisplayScale;
    double m_dIncrement;
    int m_nUnit;
    const int* m_pUnitList;
    int m_nPrecision;
    int m_nDefaultUnit;
    POINT m_ptPress;
    int m_nHeldMs;
    RECT m_rcEdit;
    RECT m_rcArrows;
    int m_nUserData;
    WNumboxEdit* m_pEdit;
    BOOL m_bHot;
    int m_nPressedPart;

protected:
    void PostNcDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnFullEditor();
    afx_msg void OnHelpCommand();
    afx_msg void OnProperties();
    afx_msg void OnEnable(BOOL bEnable);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnEditKillFocus();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg LRESULT OnHotOn(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHotOff(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    friend class WNumboxEdit;
    BOOL IsActive();
    BOOL IsFlatPlain();
    void DrawPart(CDC* dc, int part, BOOL pressed);
    void RedrawHot(BOOL hot);
    void StartPress(int part, CPoint point);
    void OpenFullEditor();
    void ShowContextMenu(CPoint point, BOOL fromKeyboard);

public:
    // The context menu's popup as it would be shown, built into a loaded menu 21761 (for tests).
    HMENU BuildContextMenu(HMENU menu);

private:
    // The text ShowValue wrote last: while the edit still shows it, the stored value is the value (the
    // text is rounded to the decimals shown).
    CString m_strShown;
    // Set once SetParameters has given a range; shown values are clamped to it from then on.
    BOOL m_bHasRange;
};
