// The wizard's paths from the welcome page, one table for the page-order rules and the real sheet: the
// choices of a run and the pages Next visits under them. The sheet suite walks each path that a sheet can
// be set up for and retraces it with Back.
#pragma once

#include "pages/pageorder.h"
#include "qvxscan/imagetypes.h"

#include <algorithm>
#include <vector>

struct RunChoices
{
    int wizardMode = 1;
    int uiState = 0;
    int standalone = 1;
    int scanProcess = 7; // fax: a destination of its own resolution, asked of no scanner
    int outputColor = 3;
    int imageType = 7;
    int scanImageType = IMAGE_RGB24;
    int multipleImages = 0; // a feeder batch: several images
    int newShell = 1;
    int inCycle = 0; // a further scan with the same settings
};

struct PathCase
{
    const char* name;
    RunChoices choices;
    std::vector<int> path;
    // The rules alone: the sheet cannot be given this run (the system's shell, a feeder, or a colour the
    // destination page does not offer).
    bool rulesOnly = false;
};

inline RunChoices With(void (*adjust)(RunChoices&))
{
    RunChoices choices;
    adjust(choices);
    return choices;
}

inline const std::vector<PathCase>& WizardPaths()
{
    static const std::vector<PathCase> paths = {
        {"full colour path", RunChoices{}, {0, 4, 2, 5, 8, 13, 14, 11, 15, 17}},
        {"several images skip red eye",
         With([](RunChoices& c) { c.multipleImages = 1; }),
         {0, 4, 2, 5, 8, 13, 11, 15, 17},
         true},
        {"grey output skips red eye", With([](RunChoices& c) { c.outputColor = 1; }), {0, 4, 2, 5, 8, 13, 11, 15, 17}},
        {"hosted has no raw page", With([](RunChoices& c) { c.standalone = 0; }), {0, 4, 2, 5, 8, 13, 14, 11, 17}},
        {"old shell has no raw page",
         With([](RunChoices& c) { c.newShell = 0; }),
         {0, 4, 2, 5, 8, 13, 14, 11, 17},
         true},
        {"indexed colour", With([](RunChoices& c) { c.outputColor = 2; }), {0, 4, 2, 5, 3, 8, 13, 14, 11, 15, 17}},
        {"hosted indexed colour",
         With([](RunChoices& c) {
             c.standalone = 0;
             c.outputColor = 2;
         }),
         {0, 4, 2, 5, 3, 8, 13, 14, 11, 17}},
        {"printer", With([](RunChoices& c) { c.scanProcess = 0; }), {0, 4, 2, 5, 7, 8, 13, 14, 11, 17}},
        {"indexed colour to the printer",
         With([](RunChoices& c) {
             c.scanProcess = 1;
             c.outputColor = 2;
         }),
         {0, 4, 2, 5, 3, 7, 8, 13, 14, 11, 17},
         true},
        {"scanner's own dialog", With([](RunChoices& c) { c.uiState = 1; }), {0, 2, 5, 8, 13, 14, 11, 15, 17}},
        {"quick mode", With([](RunChoices& c) { c.wizardMode = 0; }), {0, 1, 0}},
        {"unknown mode", With([](RunChoices& c) { c.wizardMode = 5; }), {0, 0}, true},
        {"text page in colour reaches only noise",
         With([](RunChoices& c) {
             c.imageType = 3;
             c.scanProcess = 9;
             c.outputColor = 0;
         }),
         {0, 4, 2, 5, 8, 12, 15, 17}},
        {"text page in grey adds background",
         With([](RunChoices& c) {
             c.imageType = 3;
             c.scanProcess = 9;
             c.outputColor = 0;
             c.scanImageType = IMAGE_GREY8;
         }),
         {0, 4, 2, 5, 8, 9, 12, 15, 17}},
        {"black and white takes no effect",
         With([](RunChoices& c) { c.scanImageType = IMAGE_BW1; }),
         {0, 4, 2, 5, 8, 15, 17}},
        {"further scan with the same settings", With([](RunChoices& c) { c.inCycle = 1; }), {0, 4, 15, 17}},
    };
    return paths;
}

// Follows the rules from the welcome page until a page comes back or the final page is reached.
template <class NextOf>
std::vector<int> FollowPath(NextOf nextOf)
{
    std::vector<int> path{PAGE_WELCOME};
    for (int step = 0; step < 20; ++step)
    {
        const int next = nextOf(path.back());
        const bool repeats = std::find(path.begin(), path.end(), next) != path.end();
        path.push_back(next);
        if (repeats || next == PAGE_SCANPROGRESS)
            break;
    }
    return path;
}
