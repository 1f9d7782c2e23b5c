// Word wrapping of the question dialogs' message: the text is broken into lines that fit the message
// control, the control grows to hold them and the button below it moves down, so a long message never
// hides behind the buttons.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

class CWnd;

// Measures one line of text in the control's font (pixels).
using MeasureLine = std::function<SIZE(const std::string& line)>;

struct WrappedText
{
    std::string text; // the lines joined by "\r\n"
    int height = 0;   // the sum of the lines' heights
    int lines = 0;
};

// Breaks text into lines no wider than width: a line ends at a carriage return or line feed (a CR LF
// pair counts once), or before the character that makes it too wide, then just after its last space
// when it has one. A word wider than the whole line is cut where it overflows.
WrappedText WrapText(const std::string& text, int width, const MeasureLine& measure);

// A child window's rectangle in its dialog's client pixels.
RECT GetChildRect(CWnd* dialog, CWnd* child);

// Wraps the static control's text to its width and makes it as high as its lines (plus 5 pixels) when
// it is less high.
void WrapMessageText(CWnd* control);

// Wraps the dialog's message (control 341) and, when the button does not start 4 pixels below it, moves
// the button there and makes the dialog end 15 pixels below the button. Returns the button's new top in
// client pixels, or -1 when nothing moved.
int FitQuestionLayout(CWnd* dialog, int buttonId);
