// Drawing and column fitting of the wizard's owner-drawn label-and-value lists (the settings summary and
// a setting's properties).
#pragma once

#include <classlib/classlib.h>

// Colours of one row's two texts.
struct RowColors
{
    COLORREF labelText;
    COLORREF labelBack;
    COLORREF valueText;
    COLORREF valueBack;
};

// Writes the label 2 pixels right of the item's left edge, clipped at labelWidth, and the value from
// labelWidth to rightEdge; the DC's colours are restored afterwards.
void DrawLabelValueRow(HDC dc, const RECT& item, int labelWidth, int rightEdge, const char* label, const char* value,
                       const RowColors& colors);

// The width of text in the list's font (LVM_GETSTRINGWIDTH).
int ListStringWidth(CListCtrl& list, const char* text);
// Sets the two columns to fit, the widest label plus 15 and the widest value, then redraws.
void SetTwoColumnWidths(CListCtrl& list, int widestLabel, int widestValue, int& labelWidth, int& valueWidth);

// Fits the columns to the rows' label and value texts.
template <class Row>
void FitTwoColumns(CListCtrl& list, const Row* rows, int count, int& labelWidth, int& valueWidth)
{
    int widestLabel = 0;
    int widestValue = 0;
    for (int i = 0; i < count; i++)
    {
        const int label = ListStringWidth(list, rows[i].label);
        const int value = ListStringWidth(list, rows[i].value);
        widestLabel = label > widestLabel ? label : widestLabel;
        widestValue = value > widestValue ? value : widestValue;
    }
    SetTwoColumnWidths(list, widestLabel, widestValue, labelWidth, valueWidth);
}

// Inserts the two left-aligned columns, each labelWidth wide; FALSE when one could not be inserted.
BOOL InsertTwoColumns(CListCtrl& list, int labelWidth);
// Appends a row: the label as the item, the value as sub-item 1; FALSE when it could not be inserted.
BOOL AppendLabelValueRow(CListCtrl& list, const char* label, const char* value);
