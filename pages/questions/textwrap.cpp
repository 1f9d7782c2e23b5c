// Word wrapping of the question dialogs' message and the layout that follows it.
#include "pages/questions/textwrap.h"

#include "resources/resource.h"

#include <classlib/classlib.h>

namespace
{
constexpr int kControlSlack = 5;  // extra pixels below the last line of a grown message
constexpr int kButtonGap = 4;     // pixels between the message and its button
constexpr int kDialogBottom = 15; // pixels from the button's bottom to the dialog's bottom edge
// Italic and wide glyphs reach past their advance width: a line that fills the control to the last pixel
// loses part of its last letter when drawn.
constexpr int kGlyphOverhang = 4;
} // namespace

WrappedText WrapText(const std::string& text, int width, const MeasureLine& measure)
{
    WrappedText result;
    const int emptyHeight = measure(" ").cy;
    auto endLine = [&](const std::string& line) {
        if (result.lines > 0)
            result.text += "\r\n";
        result.text += line;
        result.height += line.empty() ? emptyHeight : measure(line).cy;
        result.lines++;
    };

    std::string line;
    size_t lastSpace = std::string::npos; // within line
    size_t i = 0;
    while (i < text.size())
    {
        const char c = text[i];
        if (c == '\r' || c == '\n')
        {
            endLine(line);
            line.clear();
            lastSpace = std::string::npos;
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        std::string grown = line + c;
        if (!line.empty() && measure(grown).cx > width)
        {
            if (c == ' ')
            {
                // The space that overflows ends the line by itself.
                endLine(line);
                line.clear();
                lastSpace = std::string::npos;
                i++;
                continue;
            }
            if (lastSpace != std::string::npos)
            {
                // The words after the last space start the next line; the space itself stays behind.
                std::string rest = line.substr(lastSpace + 1);
                line.resize(lastSpace);
                endLine(line);
                line = rest;
            }
            else
            {
                endLine(line);
                line.clear();
            }
            lastSpace = std::string::npos;
            for (size_t k = 0; k < line.size(); k++)
                if (line[k] == ' ')
                    lastSpace = k;
            continue; // measure c again against the new line
        }
        if (c == ' ')
            lastSpace = line.size();
        line = std::move(grown);
        i++;
    }
    if (!line.empty() || result.lines == 0 || (!text.empty() && (text.back() == '\n' || text.back() == '\r')))
        endLine(line);
    return result;
}

RECT GetChildRect(CWnd* dialog, CWnd* child)
{
    CRect rect;
    child->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return rect;
}

void WrapMessageText(CWnd* control)
{
    if (control == nullptr || control->GetSafeHwnd() == nullptr)
        return;
    CString text;
    control->GetWindowText(text);
    CWnd* parent = control->GetParent();
    if (parent == nullptr)
        return;
    CRect rect = GetChildRect(parent, control);

    HWND hWnd = control->GetSafeHwnd();
    CClientDC client(control);
    HDC dc = client.m_hDC;
    HGDIOBJ oldFont = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(hWnd, WM_GETFONT, 0, 0)));
    MeasureLine measure = [dc](const std::string& line) {
        SIZE size{0, 0};
        ::GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
        return size;
    };
    WrappedText wrapped = WrapText(std::string(text), rect.Width() - kGlyphOverhang, measure);
    ::SelectObject(dc, oldFont);

    // The control shows the lines as measured, so its own wrapping cannot disagree with the height.
    control->SetWindowText(wrapped.text.c_str());
    if (rect.Height() < wrapped.height)
        control->SetWindowPos(nullptr, 0, 0, rect.Width(), wrapped.height + kControlSlack,
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int FitQuestionLayout(CWnd* dialog, int buttonId)
{
    CWnd* message = dialog->GetDlgItem(IDC_QUESTION_TEXT);
    CWnd* button = dialog->GetDlgItem(buttonId);
    if (message == nullptr || button == nullptr)
        return -1;
    WrapMessageText(message);

    CRect messageRect = GetChildRect(dialog, message);
    CRect buttonRect = GetChildRect(dialog, button);
    const int top = messageRect.bottom + kButtonGap;
    if (buttonRect.top >= top)
        return -1;
    button->SetWindowPos(nullptr, buttonRect.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The window's height: its frame above the client area, the button's new bottom, then the margin.
    CRect window;
    dialog->GetWindowRect(&window);
    CPoint origin(0, 0);
    dialog->ClientToScreen(&origin);
    const int height = (origin.y - window.top) + top + buttonRect.Height() + kDialogBottom;
    dialog->SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return top;
}
