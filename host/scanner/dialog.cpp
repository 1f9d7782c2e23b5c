// The virtual scanner's own dialog: a preview of the bed or the next feeder page, the paper source,
// pixel type and resolution, and Scan and Cancel. Scan announces the transfer; Cancel asks to be closed.
#include "source.h"
#include "vscanner_res.h"

#include <algorithm>
#include <cstdio>

namespace vscan
{
namespace
{

// Pairs a list entry's text with its TWAIN value. The value travels as the combo box's item data,
// so the order of entries and their wording can change without touching Scan.
struct PixelTypeChoice
{
    const char* text;
    TW_UINT16 pixelType;
};

constexpr PixelTypeChoice kPixelTypes[] = {
    {"Black and white", TWPT_BW}, {"Grey", TWPT_GRAY}, {"Colour", TWPT_RGB}, {"256 colours", TWPT_PALETTE}};

// Must stay in ascending order, because FillControls relies on it to select the right entry.
constexpr int kResolutions[] = {75, 100, 150, 200, 300, 400, 600, 1200};

bool FeederChosen(HWND dialog)
{
    return IsDlgButtonChecked(dialog, IDC_VS_FEEDER) == BST_CHECKED;
}

// Run once, on WM_INITDIALOG, since it appends to the combo boxes without emptying them. The
// choices start from the current capability values, so whatever the application has negotiated is
// shown first.
void FillControls(HWND dialog, const Source& source)
{
    const bool feeder = source.caps.feederEnabled;
    CheckRadioButton(dialog, IDC_VS_FLATBED, IDC_VS_FEEDER, feeder ? IDC_VS_FEEDER : IDC_VS_FLATBED);
    EnableWindow(GetDlgItem(dialog, IDC_VS_FEEDER), source.settings.feeder);

    HWND types = GetDlgItem(dialog, IDC_VS_PIXELTYPE);
    for (const PixelTypeChoice& choice : kPixelTypes)
    {
        // The returned index is used for the item data and the selection, so that both stay with
        // the entry wherever the control places it.
        const auto index = SendMessageA(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.text));
        SendMessageA(types, CB_SETITEMDATA, index, choice.pixelType);
        if (choice.pixelType == source.caps.pixelType)
            SendMessageA(types, CB_SETCURSEL, index, 0);
    }

    HWND resolutions = GetDlgItem(dialog, IDC_VS_RESOLUTION);
    for (int dpi : kResolutions)
    {
        if (dpi < source.settings.minResolution || dpi > source.settings.maxResolution)
            continue;
        char text[32];
        std::snprintf(text, sizeof text, "%d dpi", dpi);
        const auto index = SendMessageA(resolutions, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        SendMessageA(resolutions, CB_SETITEMDATA, index, dpi);
        // Each entry not above the current resolution takes over the selection, which leaves the
        // highest such one: 250 dpi ends on 200. If even the first entry is above it, the CB_ERR
        // test selects that entry, so that something is chosen.
        if (dpi <= source.caps.xResolution || SendMessageA(resolutions, CB_GETCURSEL, 0, 0) == CB_ERR)
            SendMessageA(resolutions, CB_SETCURSEL, index, 0);
    }
}

// Depends on the pages left, so it is run again by UpdateScanDialog after the dialog was opened.
void ShowFeederInfo(HWND dialog, const Source& source)
{
    char text[128] = "";
    if (!source.settings.feeder)
        std::snprintf(text, sizeof text, "This scanner has no document feeder.");
    else if (source.feederLeft == 0)
        std::snprintf(text, sizeof text, "The document feeder is empty.");
    else
        std::snprintf(text, sizeof text, "%d page%s in the document feeder, next page %d.", source.feederLeft,
                      source.feederLeft == 1 ? "" : "s", source.feederPage);
    SetDlgItemTextA(dialog, IDC_VS_FEEDERINFO, text);
}

// The bed (or the next feeder page) scaled to fit the preview, with the frame outlined.
void DrawPreview(const Source& source, bool feeder, const DRAWITEMSTRUCT& item)
{
    const RECT& box = item.rcItem;
    FillRect(item.hDC, &box, GetSysColorBrush(COLOR_3DFACE));
    const double widthInches = feeder ? kFeederWidth : kBedWidth;
    const double heightInches = feeder ? kFeederHeight : kBedHeight;
    // The smaller of the two scales makes the whole page fit, and the 2 pixels leave a margin of
    // one on each side. The same scale later places the frame, which is in inches.
    const double dpi = std::min((box.right - box.left - 2) / widthInches, (box.bottom - box.top - 2) / heightInches);
    const int width = static_cast<int>(widthInches * dpi);
    const int height = static_cast<int>(heightInches * dpi);
    if (width <= 0 || height <= 0)
        return;
    Scene scene;
    // Page 0 stands for the bed, so a feeder preview uses at least page 1.
    scene.page = feeder ? std::max(1, source.feederPage) : 0;
    scene.picture = !feeder && source.hasPicture ? &source.picture : nullptr;
    // Rows of a DIB are padded to a multiple of four bytes: 101 pixels take 303 bytes and are
    // stored in 304.
    const int stride = (width * 3 + 3) / 4 * 4;
    std::vector<uint8_t> bits(static_cast<size_t>(stride) * height);
    std::vector<Rgb> row(width);
    for (int y = 0; y < height; ++y)
    {
        SceneRow(scene, y, 0, width, dpi, dpi, row.data());
        // A positive biHeight means a bottom-up image, so the top row goes to the end of the
        // buffer.
        uint8_t* out = bits.data() + static_cast<size_t>(stride) * (height - 1 - y);
        for (int x = 0; x < width; ++x)
        {
            out[3 * x] = row[x].b;
            out[3 * x + 1] = row[x].g;
            out[3 * x + 2] = row[x].r;
        }
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int left = box.left + (box.right - box.left - width) / 2;
    const int top = box.top + (box.bottom - box.top - height) / 2;
    SetDIBitsToDevice(item.hDC, left, top, width, height, 0, 0, 0, height, bits.data(), &info, DIB_RGB_COLORS);

    const Frame& f = source.frame;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 120, 215));
    HGDIOBJ oldPen = SelectObject(item.hDC, pen);
    // Without the null brush, Rectangle would fill the frame and hide the preview.
    HGDIOBJ oldBrush = SelectObject(item.hDC, GetStockObject(NULL_BRUSH));
    // Rectangle leaves out its right and bottom edges, hence the added 1. A frame larger than the
    // previewed paper is cut to it, which can happen because the feeder button changes the preview
    // before Scan changes the frame.
    Rectangle(item.hDC, left + static_cast<int>(f.left * dpi), top + static_cast<int>(f.top * dpi),
              left + static_cast<int>(std::min(f.right, widthInches) * dpi) + 1,
              top + static_cast<int>(std::min(f.bottom, heightInches) * dpi) + 1);
    // The old objects go back first, as a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(item.hDC, oldBrush);
    SelectObject(item.hDC, oldPen);
    DeleteObject(pen);
}

// Cancel is left out, so the user can still ask to close while a transfer is running. The feeder
// button comes back only if the scanner has a feeder.
void EnableChoices(HWND dialog, const Source& source, bool enable)
{
    for (int id : {IDC_VS_FLATBED, IDC_VS_PIXELTYPE, IDC_VS_RESOLUTION, IDOK})
        EnableWindow(GetDlgItem(dialog, id), enable);
    EnableWindow(GetDlgItem(dialog, IDC_VS_FEEDER), enable && source.settings.feeder);
}

// Returns the TWAIN value or dpi that FillControls attached to the selected entry.
LPARAM SelectedData(HWND dialog, int id)
{
    HWND combo = GetDlgItem(dialog, id);
    return SendMessageA(combo, CB_GETITEMDATA, SendMessageA(combo, CB_GETCURSEL, 0, 0), 0);
}

// Carries the dialog's choices into the capability values and then announces the transfer. Nothing
// is stored until this point, so a cancelled dialog leaves the negotiated values alone.
void Scan(HWND dialog, Source& source)
{
    // In state 5 the source is enabled with no transfer announced yet; in a later state the
    // choices belong to a running burst.
    if (source.state != 5)
        return;
    const bool feeder = FeederChosen(dialog);
    if (feeder && source.feederLeft == 0)
    {
        MessageBoxA(dialog, "Put pages in the document feeder, or choose the flatbed.", "Virtual Scanner",
                    MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Skipped without a feeder, where the capability does not exist. A change of paper source also
    // resets the frame to the full new area.
    if (source.settings.feeder)
        SetCapabilityValue(source, CAP_FEEDERENABLED, feeder);
    // This also puts the bit depth back to the first one of the chosen type, even if the type
    // stays the same.
    SetCapabilityValue(source, ICAP_PIXELTYPE, static_cast<double>(SelectedData(dialog, IDC_VS_PIXELTYPE)));
    // Stored directly, because the combo box holds dpi while SetCapabilityValue would read the
    // number in the application's units.
    source.caps.xResolution = source.caps.yResolution = static_cast<double>(SelectedData(dialog, IDC_VS_RESOLUTION));
    // Locks the choices before the signal is posted: the state stays 5 until the signal is
    // handled, so a second click on Scan would otherwise post another one.
    EnableChoices(dialog, source, false);
    SignalApplication(source, MSG_XFERREADY);
}

// Over the application's window, but whole on its screen.
void CentreOverOwner(HWND dialog)
{
    RECT box;
    GetWindowRect(dialog, &box);
    HWND owner = GetWindow(dialog, GW_OWNER);
    RECT area;
    MONITORINFO monitor{sizeof monitor};
    GetMonitorInfoA(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    area = monitor.rcWork;
    // Without an owner the dialog is centred on the work area itself.
    RECT around = area;
    if (owner)
        GetWindowRect(owner, &around);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const int left = area.left;
    const int top = area.top;
    // On a work area from 0 to 1920, an owner from 1700 to 1900 and a width of 600 give 1500,
    // which is pulled back to 1320. The inner std::max keeps the upper limit from falling below
    // the lower one, as std::clamp requires; a dialog wider than the screen then starts at its
    // left edge.
    const int x =
        std::clamp<int>((around.left + around.right - width) / 2, left, std::max<int>(left, area.right - width));
    const int y =
        std::clamp<int>((around.top + around.bottom - height) / 2, top, std::max<int>(top, area.bottom - height));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Uses the dialog handle it is given and not source.dialog, which is still null while
// WM_INITDIALOG runs inside CreateDialogParamA.
INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Source& source = TheSource();
    switch (message)
    {
    case WM_INITDIALOG:
        FillControls(dialog, source);
        ShowFeederInfo(dialog, source);
        CentreOverOwner(dialog);
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == IDC_VS_PREVIEW)
        {
            DrawPreview(source, FeederChosen(dialog), *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_COMMAND:
        switch (LOWORD(wParam))
        {
        case IDOK:
            Scan(dialog, source);
            return TRUE;
        case IDCANCEL:
            // Only asks the application to close. The window stays until the application disables
            // or closes the source, which leads to CloseScanDialog.
            SignalApplication(source, MSG_CLOSEDSREQ);
            return TRUE;
        case IDC_VS_FLATBED:
        case IDC_VS_FEEDER:
            // The button just changes the preview here; the paper source itself changes in Scan.
            // No erasing is needed, because DrawPreview fills the whole box.
            InvalidateRect(GetDlgItem(dialog, IDC_VS_PREVIEW), nullptr, FALSE);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

} // namespace

// Creates a modeless dialog, so the call returns at once and the application's message loop drives
// the window. An existing dialog is shown again with its choices intact.
bool ShowScanDialog(Source& source, HWND parent)
{
    if (!source.dialog)
        source.dialog = CreateDialogParamA(ModuleInstance(), MAKEINTRESOURCEA(IDD_VSCANNER),
                                           IsWindow(parent) ? parent : nullptr, DialogProc, 0);
    if (!source.dialog)
        return false;
    ShowWindow(source.dialog, SW_SHOW);
    SetForegroundWindow(source.dialog);
    return true;
}

// Can be called with no dialog open. Clearing the handle lets the next ShowScanDialog create a new
// window.
void CloseScanDialog(Source& source)
{
    if (source.dialog)
        DestroyWindow(source.dialog);
    source.dialog = nullptr;
}

// Undoes the lock set by Scan and refreshes what depends on the feeder, so that another scan can
// start from the same dialog.
void UpdateScanDialog(Source& source)
{
    if (!source.dialog)
        return;
    EnableChoices(source.dialog, source, true);
    ShowFeederInfo(source.dialog, source);
    InvalidateRect(GetDlgItem(source.dialog, IDC_VS_PREVIEW), nullptr, FALSE);
}

// A modeless dialog gets its keyboard handling, such as Tab and Enter, only if the message loop
// passes messages through IsDialogMessageA. ProcessEvent does so with the events the application
// hands over.
bool ScanDialogMessage(Source& source, MSG& msg)
{
    return source.dialog && IsDialogMessageA(source.dialog, &msg);
}

} // namespace vscan
