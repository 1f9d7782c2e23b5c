// The suite's control bases: combo boxes, edits and numeric spins that the toolbars' items derive from.
// A spin is an edit whose value Up and Down step; it tells its owner through three hooks.
#pragma once
#include <classlib/classlib.h>

#include "hlvctl/export.h"

class HLVCTL_API WHalvoComboBox : public CComboBox
{
    DECLARE_DYNAMIC(WHalvoComboBox)
public:
    WHalvoComboBox();
};

// Widens its drop-down list to its widest item when it opens.
class HLVCTL_API WAutoSizeCombo : public WHalvoComboBox
{
    DECLARE_DYNAMIC(WAutoSizeCombo)
public:
    WAutoSizeCombo();
    // The width the list needs for its widest item, in pixels.
    int WidestItem();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class HLVCTL_API WHalvoEdit : public CEdit
{
    DECLARE_DYNAMIC(WHalvoEdit)
public:
    WHalvoEdit();
};

// Notification codes a spin passes to its hooks (and its owner may forward).
constexpr int SPIN_KILLFOCUS = 1;
constexpr int SPIN_SPINNING = 2;
constexpr int SPIN_CHANGE = 3;

class HLVCTL_API WSpinBase : public WHalvoEdit
{
    DECLARE_DYNAMIC(WSpinBase)
public:
    WSpinBase();
    virtual void OnSpinNotify(int code);
    // One step up (+1) or down (-1); the base does nothing.
    virtual void Step(int direction);
    // What the arrow keys and a spin's arrows do: a step, then the spinning and change notifications.
    void Spin(int direction);

protected:
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()
};

// A spin of a number with a range, a step and a number of decimals. Units belong to the caller: the
// value is held and shown as given (unit -1 means as held).
class HLVCTL_API WUnitSpinBase : public WSpinBase
{
    DECLARE_DYNAMIC(WUnitSpinBase)
public:
    WUnitSpinBase();
    void Initialize(double minimum, double maximum, double value, int unit, int decimals, double step, int displayUnit,
                    double resolution, double scale, void* unitObject);
    double GetValue(int unit = -1);
    void SetValue(double value, int unit = -1);
    void SetNumDecimalPlaces(int decimals);
    BOOL IsAmbiguous() const { return m_bAmbiguous; }
    // An ambiguous spin (several different values selected) shows an empty text until a value is set.
    void SetAmbiguous(BOOL ambiguous);
    void Step(int direction) override;

private:
    void Show();
    double m_dMin;
    double m_dMax;
    double m_dValue;
    double m_dStep;
    int m_nDecimals;
    BOOL m_bAmbiguous;
};
