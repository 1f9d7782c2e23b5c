// The five correction pages of the full wizard path. Each is the common correction page with its table of
// controls, its effect and what its automatic box resets.
#pragma once

#include "pages/corrections/correctionpage.h"

// Brightness, contrast, colour intensity and sharpness.
class CBrightPage : public CCorrectionPage
{
    DECLARE_DYNCREATE(CBrightPage)
public:
    explicit CBrightPage(CScanSheet* sheet = nullptr);

protected:
    std::unique_ptr<CEffect> MakeEffect() const override;
    void Configure(CEffect& effect, const CorrectionValues& values) const override;
    BOOL OnAutoSwitched(CScanController& controller, BOOL on) override;
};

// Background removal of grey pages, for text or for pictures.
class CBkgndRemovalPage : public CCorrectionPage
{
    DECLARE_DYNCREATE(CBkgndRemovalPage)
public:
    explicit CBkgndRemovalPage(CScanSheet* sheet = nullptr);

    int m_Method = 0; // 1 pictures (radio IDC_BKGND_METHOD_PICTURE), 0 text

protected:
    std::unique_ptr<CEffect> MakeEffect() const override;
    void Configure(CEffect& effect, const CorrectionValues& values) const override;
    BOOL OnAutoSwitched(CScanController& controller, BOOL on) override;
    void LoadMethod(CScanController& controller) override;
    void StoreMethod(CScanController& controller) override;
    int MethodValue() const override { return m_Method; }
    void EnableMethod(BOOL enable) override;
    BOOL OnExtraClick(int id) override;
    BOOL IsExtraControl(int id) const override;
    void ShowMethod();
};

class CMoirePage : public CCorrectionPage
{
    DECLARE_DYNCREATE(CMoirePage)
public:
    explicit CMoirePage(CScanSheet* sheet = nullptr);

protected:
    std::unique_ptr<CEffect> MakeEffect() const override;
    void Configure(CEffect& effect, const CorrectionValues& values) const override;
    BOOL OnAutoSwitched(CScanController& controller, BOOL on) override;
};

class CDustPage : public CCorrectionPage
{
    DECLARE_DYNCREATE(CDustPage)
public:
    explicit CDustPage(CScanSheet* sheet = nullptr);

protected:
    std::unique_ptr<CEffect> MakeEffect() const override;
    void Configure(CEffect& effect, const CorrectionValues& values) const override;
    BOOL OnAutoSwitched(CScanController& controller, BOOL on) override;
};

class CNoiseRemovalPage : public CCorrectionPage
{
    DECLARE_DYNCREATE(CNoiseRemovalPage)
public:
    explicit CNoiseRemovalPage(CScanSheet* sheet = nullptr);

protected:
    std::unique_ptr<CEffect> MakeEffect() const override;
    void Configure(CEffect& effect, const CorrectionValues& values) const override;
    BOOL OnAutoSwitched(CScanController& controller, BOOL on) override;
};
