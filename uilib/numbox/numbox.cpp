// The numeric box: its window class, preparation, range, values and units.
#include "uilib/numbox/numbox.h"

#include "foundation/units.h"
#include "uilib/numbox/numboxparts.h"

#include <cstring>

// Keeps one number in internal units and shows it as text in a child edit, with its range, its
// step and the unit it is displayed in. Creating a window of the registered class makes the
// object; Init then lays out the box, creates the edit and attaches the dialog's labels and combo.
// SetParameters has to follow Init, because it reads the style and fills the combo attached there.
// A change of value, unit or decimals is shown by ShowValue, which clamps, formats and stores, and
// ReadValue goes the other way from the edit's text.
IMPLEMENT_DYNAMIC(WNumbox, CWnd)

namespace
{

// The class procedure makes the box object for every window a dialog template creates; from then on
// the class library's procedure serves the window, and this one is its default procedure.
LRESULT CALLBACK NumboxClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // SubclassWindow enters the object in the permanent map. When the message sent below comes
    // back here as the default procedure, the lookup finds the object and the call ends in
    // DefWindowProcA instead of creating another box.
    if (message == WM_NCCREATE && !CWnd::FromHandlePermanent(window))
    {
        auto* box = new WNumbox;
        box->SubclassWindow(window);
        return box->SendMessage(message, wParam, lParam);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

void SetWindowTextIfChanged(HWND window, LPCSTR text)
{
    char shown[256];
    const int length = GetWindowTextA(window, shown, sizeof shown);
    // A result of 255 fills the buffer and may be a longer text cut short, so the text is written
    // without trusting the comparison.
    if (length >= static_cast<int>(sizeof shown) - 1 || std::strcmp(shown, text) != 0)
        SetWindowTextA(window, text);
}

BOOL WNumbox::RegisterClass(HINSTANCE instance)
{
    WNDCLASSA wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = NumboxClassProc;
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = kNumboxClassName;
    // Dialogs are created with the wizard's or the resource library's instance: the class serves both.
    const HINSTANCE resources = AfxGetResourceHandle();
    for (const HINSTANCE target : {instance, resources})
    {
        if (!target || (target == resources && resources == instance))
            continue;
        wc.hInstance = target;
        if (!::RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return FALSE;
    }
    return TRUE;
}

void WNumbox::UnregisterClass(HINSTANCE instance)
{
    const HINSTANCE resources = AfxGetResourceHandle();
    ::UnregisterClassA(kNumboxClassName, instance);
    if (resources && resources != instance)
        ::UnregisterClassA(kNumboxClassName, resources);
}

WNumbox* WNumbox::FromHandle(HWND window)
{
    CWnd* wnd = window ? CWnd::FromHandlePermanent(window) : nullptr;
    return wnd && wnd->IsKindOf(RUNTIME_CLASS(WNumbox)) ? static_cast<WNumbox*>(wnd) : nullptr;
}

WNumbox* WNumbox::FromDlgItem(CWnd* dialog, int id)
{
    return dialog ? FromHandle(::GetDlgItem(dialog->GetSafeHwnd(), id)) : nullptr;
}

WNumbox::WNumbox()
    : m_pCaption(nullptr), m_pUnitLabel(nullptr), m_pUnitCombo(nullptr), m_pFullEdit(nullptr), m_bTracking(FALSE),
      m_bKeySpin(FALSE), m_bDragging(FALSE), m_bOffArrow(FALSE), m_bDefaultUnitChecked(FALSE), m_nDirection(0),
      m_nStyle(0), m_nMaxChars(32), m_bHasValue(FALSE), m_dValue(0), m_dMin(0), m_dMax(0), m_dResolution(0),
      m_dDisplayScale(1.0), m_dIncrement(0), m_nUnit(UNIT_IDENTITY_22), m_pUnitList(nullptr), m_nPrecision(0),
      m_nDefaultUnit(UNIT_IDENTITY_22), m_ptPress{}, m_nHeldMs(0), m_rcEdit{}, m_rcArrows{}, m_nUserData(0),
      m_pEdit(nullptr), m_bHot(FALSE), m_nPressedPart(0), m_bHasRange(FALSE)
{
}

WNumbox::~WNumbox()
{
    // The labels and the combo are controls of the dialog: only their objects go with the box.
    for (CWnd* part :
         {static_cast<CWnd*>(m_pCaption), static_cast<CWnd*>(m_pUnitLabel), static_cast<CWnd*>(m_pUnitCombo)})
    {
        // The dialog's window lives on, so it gets its own procedure back first; deleting an
        // object that still holds a handle would destroy the window too.
        if (part && part->GetSafeHwnd())
            part->UnsubclassWindow();
        delete part;
    }
    if (m_pFullEdit)
    {
        if (m_pFullEdit->GetFrame() && ::IsWindow(m_pFullEdit->GetFrame()))
            ::DestroyWindow(m_pFullEdit->GetFrame());
        delete m_pFullEdit;
    }
}

// The class procedure allocated the object with new, and this is the last call its window brings,
// so a box must live on the heap.
void WNumbox::PostNcDestroy()
{
    delete this;
}

// Control ids of 0 or below mean that the box has no such control. A control that cannot be
// attached makes the result FALSE, but the others are still tried. A second call keeps the edit
// and the controls already attached.
BOOL WNumbox::Init(CWnd* /*dialog: the box's parent holds the controls*/, int style, int captionId, int unitLabelId,
                   int comboId, int userData)
{
    m_nStyle = style;
    if (!(style & (NBS_PLAIN | NBS_STOREDVALUE)))
        m_nStyle |= NBS_DEFAULT;
    m_nUserData = userData;
    Layout();
    if (!CreateEdit(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL))
        return FALSE;
    CWnd* parent = GetParent();
    BOOL ok = TRUE;
    if (comboId > 0 && !m_pUnitCombo)
    {
        m_pUnitCombo = new WNumboxCombo;
        ok = m_pUnitCombo->SubclassDlgItem(comboId, parent) && m_pUnitCombo->SetBox(this) && ok;
    }
    if (unitLabelId > 0 && !m_pUnitLabel)
    {
        m_pUnitLabel = new CStatic;
        ok = m_pUnitLabel->SubclassDlgItem(unitLabelId, parent) && ok;
    }
    if (captionId > 0 && !m_pCaption)
    {
        m_pCaption = new CStatic;
        ok = m_pCaption->SubclassDlgItem(captionId, parent) && ok;
    }
    return ok;
}

BOOL WNumbox::SetParameters(double minimum, double maximum, double value, const int* unitList, int defaultUnit,
                            double resolution, double increment, int argumentUnit)
{
    // Settled before the conversions below, which use the resolution. With both style bits set, an
    // argument of 96 becomes the display scale and leaves the pixel resolution alone, while 0
    // falls through and is stored as the resolution.
    if (resolution != 0 && (m_nStyle & NBS_DISPLAYSCALE))
        m_dDisplayScale = resolution;
    else if (m_nStyle & NBS_RESOLUTION)
        m_dResolution = resolution;
    if (argumentUnit == NB_INTERNAL)
    {
        m_dMin = minimum;
        m_dMax = maximum;
        m_dValue = value;
        m_dIncrement = increment;
    }
    else
    {
        m_dMin = UnitsToInternal(argumentUnit, m_dResolution, minimum);
        m_dMax = UnitsToInternal(argumentUnit, m_dResolution, maximum);
        m_dValue = UnitsToInternal(argumentUnit, m_dResolution, value);
        m_dIncrement = UnitsToInternal(argumentUnit, m_dResolution, increment);
    }
    // Set before SetUnit, so that ShowValue already clamps the first value.
    m_bHasRange = TRUE;
    m_pUnitList = unitList;
    if (!m_pUnitList)
    {
        m_pUnitList = UnitsGetCodeList(UNITS_LIST_IDENTITY);
        if (defaultUnit != UNIT_IDENTITY_23)
            defaultUnit = UNIT_IDENTITY_22;
    }
    m_nDefaultUnit = defaultUnit;
    if (m_pUnitCombo)
    {
        const HWND parent = ::GetParent(m_hWnd);
        const int comboId = m_pUnitCombo->GetDlgCtrlID();
        UnitsFillList(parent, comboId, m_pUnitList, UNITS_IN_COMBO | UNITS_FORM_NAME);
        UnitsSelectInList(parent, comboId, UNITS_IN_COMBO | UNITS_FORM_NAME, defaultUnit);
    }
    if (defaultUnit < 1 || defaultUnit > UNIT_LAST_STEP_CODE)
        return FALSE;
    return SetUnit(defaultUnit);
}

// The upper limit is applied last and wins when the limits are crossed: with a minimum of 10 and a
// maximum of 5, 7 is first raised to 10 and then cut to 5.
double WNumbox::ClampToRange(double value) const
{
    if (value < m_dMin)
        value = m_dMin;
    if (value > m_dMax)
        value = m_dMax;
    return value;
}

BOOL WNumbox::SetValue(double value, int unit)
{
    if (unit != NB_INTERNAL)
        value = UnitsToInternal(unit, m_dResolution, value);
    return ShowValue(value);
}

// Reading also stores: the value parsed from the edit replaces m_dValue, clamped, while the text
// stays as typed. With a range of 0 to 100 internal units and an entry worth 150, both the result
// and the stored value are 100.
double WNumbox::GetValue(int unit)
{
    if (!(m_nStyle & NBS_STOREDVALUE))
        m_dValue = ClampToRange(ReadValue(TRUE));
    return unit == NB_INTERNAL ? m_dValue : UnitsFromInternal(unit, m_dResolution, m_dValue);
}

double WNumbox::GetIncrement(int unit)
{
    double step = m_dIncrement;
    // 0 stands for the current unit's nudge, worked out per call, so it follows a change of unit;
    // a given increment keeps its internal size.
    if (step == 0)
    {
        const int size = (m_nStyle & NBS_LARGESTEP)
                             ? UNITS_NUDGE_LARGE
                             : ((m_nStyle & NBS_MEDIUMSTEP) ? UNITS_NUDGE_MEDIUM : UNITS_NUDGE_SMALL);
        step = UnitsToInternal(m_nUnit, m_dResolution, UnitsNudgeStep(m_nUnit, size, TRUE));
    }
    // The default step is in internal units like a given one, so both convert alike.
    return unit == NB_INTERNAL ? step : UnitsFromInternal(unit, m_dResolution, step);
}

void WNumbox::SetPrecision(int decimals)
{
    // A stored 0 means the unit's default decimals, so a request for no decimals is kept as 10000.
    // The text is made from m_dValue and replaces an entry not yet committed.
    m_nPrecision = decimals == 0 ? 10000 : decimals;
    ShowValue(m_dValue);
}

double WNumbox::GetMin(int unit)
{
    return UnitsFromInternal(unit, m_dResolution, m_dMin);
}

double WNumbox::GetMax(int unit)
{
    return UnitsFromInternal(unit, m_dResolution, m_dMax);
}

double WNumbox::GetScale(int kind)
{
    if (kind == NB_SCALE_DISPLAY)
        return m_dDisplayScale;
    if (kind == NB_SCALE_RESOLUTION)
        return m_dResolution;
    return -1;
}

// The stored value is not converted, only shown anew. m_nUnit is set first because ShowValue
// formats with it; the label and the combo follow once that has worked.
BOOL WNumbox::SetUnit(int unit)
{
    m_nUnit = unit;
    if (!ShowValue(m_dValue))
        return FALSE;
    if (m_pUnitLabel)
        m_pUnitLabel->SetWindowText(
            UnitsGetName(unit, (m_nStyle & NBS_ABBREVLABEL) ? UNITS_FORM_ABBREV : UNITS_FORM_NAME));
    if (m_pUnitCombo)
        UnitsSelectInList(::GetParent(m_hWnd), m_pUnitCombo->GetDlgCtrlID(), UNITS_IN_COMBO | UNITS_FORM_NAME, unit);
    return TRUE;
}

// The selection is looked up in m_pUnitList, so a combo named by its id has to be filled from that
// same list.
BOOL WNumbox::SyncUnitFromCombo(int comboId)
{
    if (comboId == 0)
    {
        if (!m_pUnitCombo)
            return FALSE;
        comboId = m_pUnitCombo->GetDlgCtrlID();
    }
    const int code = UnitsGetSelected(::GetParent(m_hWnd), comboId, m_pUnitList, UNITS_IN_COMBO);
    if (code < 1 || code > 36)
        return FALSE;
    return SetUnit(code);
}

void WNumbox::EnableAll(BOOL enable)
{
    EnableWindow(enable);
    if (m_pEdit)
        m_pEdit->EnableWindow(enable);
    for (CWnd* part :
         {static_cast<CWnd*>(m_pCaption), static_cast<CWnd*>(m_pUnitLabel), static_cast<CWnd*>(m_pUnitCombo)})
        if (part && part->GetSafeHwnd())
            part->EnableWindow(enable);
    Invalidate(TRUE);
}

// On a double-byte system the text is cut at the first bracket, so "X(&W):" gives "X". Elsewhere
// the first & and the first colon go, then the trailing spaces: "&Width: " becomes "Width: ",
// "Width " and at last "Width". Without a caption control, out is left untouched.
BOOL WNumbox::GetCaptionText(CString& out)
{
    if (!m_pCaption || !m_pCaption->GetSafeHwnd())
        return FALSE;
    char text[256] = {};
    m_pCaption->GetWindowText(text, sizeof text);
    if (GetSystemMetrics(SM_DBCSENABLED))
    {
        if (char* bracket = std::strchr(text, '('))
        {
            *bracket = 0;
            out = text;
            return TRUE;
        }
    }
    else
    {
        for (const char remove : {'&', ':'})
            if (char* at = std::strchr(text, remove))
                std::memmove(at, at + 1, std::strlen(at));
        size_t length = std::strlen(text);
        while (length > 0 && text[length - 1] == ' ')
            text[--length] = 0;
    }
    out = text;
    return TRUE;
}

void WNumbox::GetEditText(CString& out)
{
    out.Empty();
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        m_pEdit->GetWindowText(out);
}

// The message is sent, not posted: the parent's handler has run when this returns and may have
// changed the box, so the box's state must be complete before the call.
void WNumbox::NotifyParent(int code)
{
    const HWND parent = ::GetParent(m_hWnd);
    if (parent)
        ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(m_hWnd));
}

// The arrows get the width of a vertical scroll bar, the edit the rest. With a bar of 17, a client
// area of 100 by 20 and a font 13 high, the arrows span 83 to 100, a line is 15 high, and the edit
// runs from 1 to 83 across and 2 to 17 down.
void WNumbox::Layout()
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    m_rcArrows = client;
    m_rcArrows.left = client.right - GetSystemMetrics(SM_CXVSCROLL);
    if (m_rcArrows.left < client.left)
        m_rcArrows.left = client.left;
    m_rcEdit = client;
    m_rcEdit.right = m_rcArrows.left;
    // The inner edit is one line of the dialog's font high, centred, so that its text sits in the middle.
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(::GetParent(m_hWnd), WM_GETFONT, 0, 0));
    HDC dc = ::GetDC(m_hWnd);
    const HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    const int line = metrics.tmHeight + 2;
    if (line < client.bottom - client.top)
    {
        m_rcEdit.top = client.top + (client.bottom - client.top - line) / 2;
        m_rcEdit.bottom = m_rcEdit.top + line;
    }
    m_rcEdit.left += 1;
}

BOOL WNumbox::CreateEdit(DWORD style)
{
    if (m_pEdit)
        return TRUE;
    m_pEdit = new WNumboxEdit;
    if (!m_pEdit->Create(style, m_rcEdit, this, 1))
    {
        // Reset to null, because the other methods take a non-null m_pEdit for an existing edit.
        delete m_pEdit;
        m_pEdit = nullptr;
        return FALSE;
    }
    m_pEdit->SetBox(this);
    if (const HFONT font = reinterpret_cast<HFONT>(::SendMessageA(::GetParent(m_hWnd), WM_GETFONT, 0, 0)))
        m_pEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return TRUE;
}

double WNumbox::ParseInternal(LPCSTR text, BOOL* parsed)
{
    CString lower(text);
    lower.MakeLower();
    double value = 0;
    const BOOL ok = UnitsParse(lower, m_nUnit, &value, m_dResolution);
    if (parsed)
        *parsed = ok;
    // A text that does not parse (pasted, or left by Delete) keeps the last value.
    return ok ? UnitsToInternal(m_nUnit, m_dResolution, value) : m_dValue;
}

// A value of 1.23456 shown as 1.235 reads back as 1.23456 while the edit is untouched, where
// parsing the text would give 1.235.
double WNumbox::ReadValue(BOOL internal)
{
    CString text;
    GetEditText(text);
    double value = m_dValue;
    // The text shows the value rounded to its decimals: while it is unchanged, the stored value stands.
    if (UnitsIsIdentity(m_nUnit) || text != m_strShown)
        value = ParseInternal(text);
    return internal ? value : UnitsFromInternal(m_nUnit, m_dResolution, value);
}

// Formatting comes before the state changes, so FALSE leaves the old value and text in place.
// m_strShown must equal what the edit receives, since ReadValue compares the two to see whether
// the entry was changed.
BOOL WNumbox::ShowValue(double value)
{
    // Until SetParameters gives a range both limits are 0, and clamping would turn the value into
    // 0.
    if (m_bHasRange)
        value = ClampToRange(value);
    const char* text = UnitsFormat(value, m_nUnit, m_dResolution, m_nPrecision);
    if (!text)
        return FALSE;
    m_dValue = value;
    m_bHasValue = TRUE;
    m_strShown = text;
    if (m_pEdit && m_pEdit->GetSafeHwnd())
        SetWindowTextIfChanged(m_pEdit->GetSafeHwnd(), text);
    return TRUE;
}
