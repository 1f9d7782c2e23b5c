// Owner-drawn label-and-value lists.
#include "pages/summary/twocolumn.h"

#include <cstring>

namespace
{
constexpr int kLabelIndent = 2;
constexpr int kLabelGap = 15;
constexpr int kItemTextLength = 260;

void WriteClipped(HDC dc, const RECT& box, int x, const char* text)
{
    SIZE extent{};
    const int length = static_cast<int>(std::strlen(text));
    GetTextExtentPoint32A(dc, text, length, &extent);
    const int y = box.top + (box.bottom - box.top - extent.cy) / 2;
    ExtTextOutA(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &box, text, static_cast<UINT>(length), nullptr);
}
} // namespace

void DrawLabelValueRow(HDC dc, const RECT& item, int labelWidth, int rightEdge, const char* label, const char* value,
                       const RowColors& colors)
{
    const COLORREF oldText = GetTextColor(dc);
    const COLORREF oldBack = GetBkColor(dc);

    RECT labelBox = item;
    labelBox.right = item.left + labelWidth;
    SetTextColor(dc, colors.labelText);
    SetBkColor(dc, colors.labelBack);
    WriteClipped(dc, labelBox, item.left + kLabelIndent, label);

    RECT valueBox = item;
    valueBox.left = item.left + labelWidth;
    valueBox.right = rightEdge;
    SetTextColor(dc, colors.valueText);
    SetBkColor(dc, colors.valueBack);
    WriteClipped(dc, valueBox, valueBox.left, value);

    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
}

int ListStringWidth(CListCtrl& list, const char* text)
{
    return static_cast<int>(list.SendMessage(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
}

void SetTwoColumnWidths(CListCtrl& list, int widestLabel, int widestValue, int& labelWidth, int& valueWidth)
{
    labelWidth = widestLabel + kLabelGap;
    // The list's scroll bar is its own, not a sibling scroll-bar control, so it takes no extra width.
    valueWidth = widestValue;
    list.SetColumnWidth(0, labelWidth);
    list.SetColumnWidth(1, valueWidth);
    list.Invalidate();
}

BOOL InsertTwoColumns(CListCtrl& list, int labelWidth)
{
    for (int column = 0; column < 2; column++)
    {
        LVCOLUMNA info{};
        info.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        info.fmt = LVCFMT_LEFT;
        info.cx = labelWidth;
        info.pszText = const_cast<char*>("");
        info.iSubItem = column;
        if (list.InsertColumn(column, &info) < 0)
            return FALSE;
    }
    return TRUE;
}

BOOL AppendLabelValueRow(CListCtrl& list, const char* label, const char* value)
{
    char text[kItemTextLength] = {};
    std::strncpy(text, label, sizeof(text) - 1);
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = list.GetItemCount();
    item.pszText = text;
    const int index = list.InsertItem(&item);
    if (index < 0)
        return FALSE;
    return list.SetItemText(index, 1, value);
}
