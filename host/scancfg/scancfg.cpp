// scancfg.exe: the scanner set-up program. Without arguments (or with the wizard's "HalvoSCAN8") it shows
// its dialog for the current scanner setting. "/setup [product]" sets the named source (else the current
// setting's) up for use without its own dialog, measuring it, and ends with 0 on success.
#include "engine/scanapp.h"
#include "engine/scanerr.h"
#include "foundation/rdlutils.h"
#include "scandialog.h"
#include "scansetup.h"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace
{

int SetUpWithoutDialog(const std::string& product)
{
    HWND window =
        CreateWindowA("STATIC", "scancfg", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
    CScannerError error;
    CScanManager manager(&error);
    manager.EnumerateScanners(window, nullptr);
    CScanSetting* chosen = manager.GetCurrentSetting();
    for (INT_PTR i = 0; i < manager.m_SettingNames.GetSize() && !product.empty(); ++i)
    {
        void* found = nullptr;
        if (manager.m_Settings.Lookup(manager.m_SettingNames[i], found) &&
            static_cast<CScanSetting*>(found)->DriverName == product.c_str())
            chosen = static_cast<CScanSetting*>(found);
    }
    int result = 1;
    ScannerMeasure measure;
    if (chosen && MeasureScanner(chosen->DriverName, window, 0, measure))
    {
        chosen->UIState = 0;
        chosen->ADFState = 0;
        chosen->BedWidth = measure.bedWidth;
        chosen->BedHeight = measure.bedHeight;
        chosen->OpticalRes = measure.opticalRes;
        CompleteSetting(*chosen);
        chosen->Save();
        manager.SelectSetting(chosen->m_Section);
        result = 0;
    }
    manager.CloseAll();
    DestroyWindow(window);
    return result;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The engine's messages and names come from the wizard's resource library.
    HINSTANCE resources = LoadResourceDll("scnintl.dll");
    if (resources)
        SetResourceInstance(resources);
    std::string arguments = commandLine ? commandLine : "";
    int result = 0;
    if (arguments.rfind("/setup", 0) == 0)
    {
        std::string product = arguments.size() > 6 ? arguments.substr(7) : std::string();
        if (product.size() >= 2 && product.front() == '"' && product.back() == '"')
            product = product.substr(1, product.size() - 2);
        result = SetUpWithoutDialog(product);
    }
    else
    {
        result = RunScannerDialog(instance);
    }
    if (resources)
        FreeResourceDll(resources);
    return result;
}
