// The wizard's registered window messages. Every source file that includes this header registers its own
// copies when the library loads; Windows gives the same id for the same name, so all copies agree.
// Only "TerminateHalvoSCAN" leaves the wizard: it is posted to the host's window (wParam 0, lParam 0).
#pragma once
#include <windows.h>

[[maybe_unused]] static const UINT g_msgNewScan = RegisterWindowMessageA("NewScan");
[[maybe_unused]] static const UINT g_msgAllScansDone = RegisterWindowMessageA("AllScansDone");
[[maybe_unused]] static const UINT g_msgCreateStatus = RegisterWindowMessageA("CreateStatus");
[[maybe_unused]] static const UINT g_msgDestroyStatus = RegisterWindowMessageA("DestroyStatus");
[[maybe_unused]] static const UINT g_msgScannerConfigurationDone = RegisterWindowMessageA("ScannerConfigurationDone");
[[maybe_unused]] static const UINT g_msgUpdateCrop = RegisterWindowMessageA("UpdateCrop");
[[maybe_unused]] static const UINT g_msgRectChanged = RegisterWindowMessageA("RectChanged");
[[maybe_unused]] static const UINT g_msgUpdateAngle = RegisterWindowMessageA("UpdateAngle");
[[maybe_unused]] static const UINT g_msgUpdateZoom = RegisterWindowMessageA("UpdateZoom");
[[maybe_unused]] static const UINT g_msgColorPickerDone = RegisterWindowMessageA("ColorPickerDone");
[[maybe_unused]] static const UINT g_msgTerminateHalvoSCAN = RegisterWindowMessageA("TerminateHalvoSCAN");
[[maybe_unused]] static const UINT g_msgWizardFinish = RegisterWindowMessageA("WizardFinish");
[[maybe_unused]] static const UINT g_msgWizardNext = RegisterWindowMessageA("WizardNext");
[[maybe_unused]] static const UINT g_msgProceedWithNextScan = RegisterWindowMessageA("ProceedWithNextScan");
[[maybe_unused]] static const UINT g_msgProceedWithNextPartialScan =
    RegisterWindowMessageA("ProceedWithNextPartialScan");
[[maybe_unused]] static const UINT g_msgNewRedEyeArea = RegisterWindowMessageA("NewRedEyeArea");
[[maybe_unused]] static const UINT g_msgSettingRemoved = RegisterWindowMessageA("SettingRemoved");
