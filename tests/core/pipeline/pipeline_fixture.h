// A controller with a hidden sheet whose six correction pages are scripted: each records its calls and
// answers as the test says (a new image, its own input, or nothing). Images are the reference host's, so
// the fixture's end sees whether any was leaked or freed twice.
#pragma once
#include "../controller/fixture.h"
#include "pages/expert.h"
#include "pages/scnsheet.h"

#include <functional>
#include <string>
#include <vector>

namespace qvxtest
{
// A correction page whose final effect the test scripts.
class ScriptedEffectPage : public CScanPropertyPage
{
public:
    enum Answer
    {
        ANSWER_NEW,   // a new image: the input with its first byte changed
        ANSWER_INPUT, // the input itself (nothing changed)
        ANSWER_NONE,  // the effect failed
    };
    ScriptedEffectPage(int pageIndex, std::vector<std::string>* log) : m_nPageIndex(pageIndex), m_pLog(log) {}
    _rimage* ApplyFinalEffect(_rimage* image) override;

    int m_nPageIndex;
    Answer m_Answer = ANSWER_NEW;
    std::vector<std::string>* m_pLog;
    std::vector<int> m_InputTypes; // the type of every image the page was given
};

class PipelineTest : public ControllerTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CScanController& Controller() { return *m_pController; }
    ScriptedEffectPage& Page(int pageIndex);
    // Switches a correction on for the current image type (it is chosen by the constant table).
    void SwitchOn(int pageIndex);
    // A current scan record for an image of this size and resolution (dots per inch), without images.
    CScanExpert& AddRecord(int width, int height, int dpi);

    static ImagePtr MakeImage(int type, int width, int height, int dpi, BYTE value = 100);
    // A 24-bit image at 100 dpi in four quadrants: top-left red, top-right green, bottom-left blue,
    // bottom-right yellow (kQuadrants, in that order).
    static ImagePtr QuadrantImage(int width, int height);
    static constexpr COLORREF kQuadrants[4] = {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    static int LiveImages() { return GetHostImagingCounters().images; }
    static int Dpi(const _rimage& image);

    CScanSheet* m_pSheet = nullptr;
    std::vector<std::string> m_Log; // "page N" for every final effect applied
    std::vector<CScanPropertyPage*> m_OriginalPages;
};
} // namespace qvxtest
