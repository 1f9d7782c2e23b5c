// The correction effects on the reference host's image library, wrapped so that tests see every call in
// order and the arguments the effects choose; a controller supplies the run's settings.
#pragma once
#include "core/qvxscan.h"
#include "imaging/table_wrap.h"
#include "support/hostimaging_test.h"

#include <vector>

namespace qvxtest
{
// Arguments of the calls whose choice the effects make themselves.
struct SeenCalls
{
    struct Descreen
    {
        _rimage* destination;
        _rimage* source;
        int mode, strength, count;
    };
    std::vector<Descreen> descreens;
    std::vector<_rimage*> redEyeSources;
    std::vector<std::vector<ScanLibPoint>> redEyePoints;
    std::vector<int> rotations;  // micro-degrees
    std::vector<int> skewWidths; // width of each image the host's detector was asked about
    int skewAnswer = 0;
};
SeenCalls& Seen();

class EffectsTest : public HostImagingTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ImagePtr MakeImage(int type, int width, int height, int dpi);
    // The host calls since the last look, without the frees of images and contexts.
    static std::vector<ScanLibSlot> Calls();

    CScanController* m_pController = nullptr;
};
} // namespace qvxtest
