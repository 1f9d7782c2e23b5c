// The moire effect: descreening passes and resampling steps towards the destination's resolution, chosen
// by the kind of original and the level. Resolutions here are whole dots per inch.
#pragma once

#include "pages/effects/effect.h"

struct DpiPair
{
    int x = 0;
    int y = 0;
};

class CEffectMoire : public CEffect
{
public:
    CEffectMoire() : CEffect(EFFECT_MOIRE) {}
    // Only the progress record: the chain makes its images itself.
    int PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress) override;

    int m_nLevel = 0; // 0 to 10
    int m_bAuto = 0;
    ScanLibProgress m_Params{}; // the descreen filter's progress record, for the length of one run
    DpiPair m_ScanDpi;
    DpiPair m_TargetDpi;

protected:
    bool Accepts(int type) const override { return type == IMAGE_RGB24 || type == IMAGE_GREY8; }
    UINT StatusText() const override;
    bool StopsWhenCancelled() const override { return true; }
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};

// Whole dots per inch of a host resolution (dots per kilometre), rounded.
int MoireDpiOf(int hostResolution);
