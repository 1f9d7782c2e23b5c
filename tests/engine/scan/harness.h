// Scans through Wine's TWAIN manager and the virtual scanner into real host images: an isolated
// configuration with the virtual scanner set up to be driven without its dialog, a stand-in for the
// controller that keeps what the sink delivers, and the pixels the virtual scanner's bed should give.
#pragma once

#include "engine/scanapp.h"
#include "engine/scanerr.h"
#include "engine/scanrimg.h"
#include "resources/resource.h"
#include "support/isolated_test.h"

#include <string>
#include <vector>

namespace enginetest
{

constexpr char kProduct[] = "Halvo Virtual Scanner";
constexpr char kSetting[] = "Virtual scanner (default)";

// What a scan asks for: the image kind and depth of the engine's interface, dots per inch, the frame in
// inches (left, top, right, bottom).
struct ScanRequest
{
    int kind = 4;
    int depth = 24;
    double dpi = 100;
    double frame[4] = {1, 2, 3, 3.5};
};

// Keeps what the sink hands to the controller; can ask for a cancel once progress passes a mark.
class FakeController : public CScanSinkClient
{
public:
    ~FakeController() override { FreeImages(); }
    BOOL IsUsingSourceUI() override { return m_bSourceUI; }
    void SetProgress(int percent, const char*) override;
    void OpenStatusDialog(const char*) override { ++m_Opened; }
    void CloseStatusDialog() override { ++m_Closed; }
    int GetScannerType() override { return m_ScannerType; }
    void OnNewScannedImage(_rimage* image) override { m_Images.push_back(image); }
    void FreeImages();

    std::vector<_rimage*> m_Images;
    std::vector<int> m_Progress;
    int m_Opened = 0;
    int m_Closed = 0;
    int m_bSourceUI = 0;
    int m_ScannerType = 0;
    int m_CancelAbove = -1; // percent past which the sink is told to cancel
    // A message posted once, at the first progress report past 0, while strips arrive.
    HWND m_PostWindow = nullptr;
    UINT m_PostMessage = 0;
    CImageObject* m_pSink = nullptr;
};

class EngineTest : public qvxtest::IsolatedTest
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The virtual scanner's settings file, read at every open of the source.
    static void WriteScannerSettings(const std::string& text);
    // The configuration with the virtual scanner as current setting.
    static void WriteScanConfig(int uiState, int adfState);
    // Opens the source, sets resolution, frame and image type, acquires and closes the source again, as
    // the controller does.
    BOOL Scan(CScanManager& manager, const ScanRequest& request);
    // Texts of the message boxes shown since the last call.
    std::vector<std::string> TakeMessages();
    static std::string MessageText(UINT id);

    static HWND s_Parent;
    CScannerError m_Error;
    FakeController m_Controller;
    CScannedImageObject m_Sink{&m_Controller};
};

// Checks an image against the bed's pixels for the request; page 0 is the flatbed, 1 and up the feeder.
void ExpectScene(const _rimage& image, const ScanRequest& request, int page, const char* what);

} // namespace enginetest
