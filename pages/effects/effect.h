// The correction effects: small objects that turn one host image into a corrected one through the host's
// filters. Each effect page owns one and fills its parameters before each call, from its controls for a
// preview or from the controller's stored values for the final image (then m_bFinal is set).
//
// Apply never frees or keeps its source: the result is a new image for the caller, or null for a type the
// effect does not handle, a cancelled run or a failure (the caller then keeps its image).
#pragma once

#include "qvxscan/hostimage.h"

#include <classlib/classlib.h>

// The effects as bits of the controller's m_Effects mask.
enum EffectBit : int
{
    EFFECT_DESKEW = 1,
    EFFECT_BKGND = 2,
    EFFECT_MOIRE = 4,
    EFFECT_DUST = 8,
    EFFECT_NOISE = 16,
    EFFECT_BCI = 32,
    EFFECT_EYE = 64,
};

class CEffect
{
public:
    explicit CEffect(int effectBit) : m_nEffectBit(effectBit) {}
    virtual ~CEffect() = default;
    CEffect(const CEffect&) = delete;
    CEffect& operator=(const CEffect&) = delete;

    // An image of the source's type, size and resolutions for the filter to write, and the progress record
    // {OnHostProgress, 0, source height}. 0 on success, 1 when the image cannot be made.
    virtual int PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress);
    virtual ImagePtr Apply(_rimage* source);

    int m_nEffectBit;
    _rimage* m_pLastSource = nullptr; // not owned: the last preview's source, null after a final run
    int m_bFinal = 0;

protected:
    // What the effects differ in: the types they take, their status text, whether a cancelled run stops
    // them before they start, and the host filter itself.
    virtual bool Accepts(int type) const = 0;
    virtual UINT StatusText() const { return 0; }
    virtual bool StopsWhenCancelled() const { return false; }
    // The corrected image: usually the destination, once the filter has written it.
    virtual ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) = 0;

    // The progress record alone, for the effects that make their images themselves.
    static void FillProgress(const _rimage& source, ScanLibProgress& progress);
    static int PrepareProgressOnly(_rimage& source, ImagePtr& destination, ScanLibProgress& progress);
};

// The whole image scaled by the host into a new one of the size and resolutions given; null when the host
// cannot make or fill it.
ImagePtr ScaleImage(_rimage& image, int width, int height, int xRes, int yRes, bool withProgress);

class CEffectBCI : public CEffect
{
public:
    CEffectBCI() : CEffect(EFFECT_BCI) {}
    int m_nBrightness = 0;
    int m_nContrast = 0;
    int m_nIntensity = 0;
    int m_nSharpness = 0;
    int m_bAuto = 1;

protected:
    bool Accepts(int) const override { return true; }
    UINT StatusText() const override;
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};

class CEffectBkgnd : public CEffect
{
public:
    CEffectBkgnd() : CEffect(EFFECT_BKGND) {}
    int PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress) override;
    int m_nLevel = 25;
    int m_nMethod = 0; // 0 removes the background of text for reading, else of pictures
    int m_bAuto = 0;

protected:
    bool Accepts(int type) const override { return type == IMAGE_GREY8; }
    bool StopsWhenCancelled() const override { return true; }
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};

class CEffectDust : public CEffect
{
public:
    CEffectDust() : CEffect(EFFECT_DUST) {}
    int m_nLevel = 0;
    int m_nRadius = 0;
    int m_bAuto = 0;

protected:
    bool Accepts(int type) const override { return type == IMAGE_RGB24 || type == IMAGE_GREY8; }
    UINT StatusText() const override;
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};

class CEffectNoise : public CEffect
{
public:
    CEffectNoise() : CEffect(EFFECT_NOISE) {}
    int m_nIntensity = 0;
    int m_nLevel = 0;
    int m_bAuto = 0;

protected:
    bool Accepts(int type) const override { return type == IMAGE_RGB24 || type == IMAGE_GREY8; }
    UINT StatusText() const override;
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};

// One red-eye area as the effect corrects it: its outline in image pixels and the colour found in it.
struct EyeArea
{
    CArray<CPoint, CPoint> points;
    ScanLibColor color{};
};

class CEffectEye : public CEffect
{
public:
    CEffectEye() : CEffect(EFFECT_EYE) {}
    // The destination starts as a copy of the source: each area is corrected on top of the previous ones.
    int PrepareDestination(_rimage& source, ImagePtr& destination, ScanLibProgress& progress) override;
    int m_nSourceWidth = 0;
    int m_nSourceHeight = 0;
    const CArray<EyeArea*, EyeArea*>* m_pAreas = nullptr; // not owned; the page's
    double m_ScaleX = 1.0;                                // from the areas' image to the source
    double m_ScaleY = 1.0;

protected:
    bool Accepts(int type) const override { return type == IMAGE_RGB24 && m_pAreas && m_pAreas->GetSize() > 0; }
    UINT StatusText() const override;
    bool StopsWhenCancelled() const override { return true; }
    ImagePtr Filter(_rimage& source, ImagePtr destination, ScanLibProgress& progress) override;
};
