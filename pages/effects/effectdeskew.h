// The deskew effect: turns a scanned page by whole degrees through the host. The angle is the crop page's,
// or one of the two detectors' (the wizard's own for text scans, the host's for every other destination);
// through the scanner's own dialog the page is measured once, on a copy reduced to 30 dots per inch.
#pragma once

#include "pages/effects/effect.h"

class CEffectDeskew : public CEffect
{
public:
    CEffectDeskew() : CEffect(EFFECT_DESKEW) {}
    // Only the progress record: the host makes the rotated image.
    int PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress) override;
    ImagePtr Apply(_rimage* source) override;

    int m_nAngle = 0;                      // degrees, anticlockwise positive
    int m_bAutoDetect = 0;                 // the angle comes from a detector
    int m_bDetected = 0;                   // this object has measured its page
    int m_nRotateMode = 0;                 // passed to the host's rotation
    BYTE m_FillColor[3] = {255, 255, 255}; // red, green, blue of the corners the rotation uncovers

    // The image rotated by -m_nAngle degrees; null when the host cannot.
    ImagePtr Rotate(_rimage& source);

protected:
    bool Accepts(int type) const override { return type == IMAGE_RGB24 || type == IMAGE_GREY8; }
    UINT StatusText() const override;
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;

private:
    void ChooseStoredAngle(bool ownFirst);
    // Measures the page once and keeps the angle; false when the page has no resolution or cannot be copied.
    bool Detect(_rimage& source);
};

// A copy of the image at `dpi` dots per inch; null when it is not above that already, has no resolution, or
// the host cannot make it.
ImagePtr ReduceResolution(_rimage& image, int dpi);
