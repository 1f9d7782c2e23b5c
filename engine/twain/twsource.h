// The calls addressed to the open data source, each refused without a call in the wrong TWAIN state, and
// the source's events (transfer ready, close request). CTwAppDS forwards the events to its application.
#pragma once

#include "engine/twain/dsmcont.h"
#include "engine/twain/twcontainer.h"

class CTwainImageAcquire;
class CTwainSimpleApp;

class CTwDataSource
{
public:
    CTwDataSource() = default;
    virtual ~CTwDataSource() = default;
    CTwDataSource(const CTwDataSource&) = delete;
    CTwDataSource& operator=(const CTwDataSource&) = delete;

    // Offers a window message to the source; true when the source claimed it.
    BOOL ProcessEvent(MSG* message);
    BOOL Enable(int showDialog);
    BOOL Disable();
    // The pending count after the transfer, 0 on failure.
    TW_UINT16 EndXfer();
    BOOL ResetXfers();
    BOOL SetupMemXfer(TW_SETUPMEMXFER& setup);
    BOOL SetupFileXfer(TW_SETUPFILEXFER& setup);
    BOOL ImageMemXfer(TW_IMAGEMEMXFER& transfer);
    HANDLE ImageNativeXfer();
    BOOL ImageFileXfer();
    BOOL GetImageInfo(TW_IMAGEINFO& info);
    BOOL GetImageLayout(TW_IMAGELAYOUT& layout);
    BOOL SetImageLayout(TW_IMAGELAYOUT& layout);
    BOOL GetPalette8(TW_PALETTE8& palette);

    BOOL GetCapability(CTwainContainerHolder& out, TW_UINT16 cap, TW_UINT16 msg);
    BOOL SetCapability(TW_UINT16 cap, CTwainOneValue& value);
    // Shorthands over the two above.
    BOOL GetCapLong(TW_UINT16 cap, TW_UINT16 msg, long& value);
    BOOL GetCapFloat(TW_UINT16 cap, TW_UINT16 msg, float& value);
    BOOL GetCapLongs(TW_UINT16 cap, TW_UINT16 msg, CLongArray& values);
    BOOL GetCapFloats(TW_UINT16 cap, TW_UINT16 msg, CFloatArray& values);
    BOOL SetCapOne(TW_UINT16 cap, TW_UINT16 itemType, int value);
    BOOL SetCapFix32(TW_UINT16 cap, float value);

    virtual void OnXferReady();
    // Disables, closes the source and closes the manager, as far as the state allows; false when the
    // source could not be disabled.
    virtual BOOL OnCloseRequest();
    virtual void OnTransferDone(CTwainImageAcquire* transfer);
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnSourceClosed() {}
    virtual void OnDsmClosed() {}
    virtual void AfterCloseRequest() {}

    int m_bTransferDone = 0;
    int m_bCancelled = 0;
    int m_bKeepDsmOpen = 0;
    int m_bParentDisabled = 0;
    TW_USERINTERFACE m_UI{};

protected:
    CTwDsm m_Dsm;
};

class CTwAppDS : public CTwDataSource
{
public:
    explicit CTwAppDS(CTwainSimpleApp* app = nullptr) : m_pApp(app) {}
    void OnTransferDone(CTwainImageAcquire* transfer) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSourceClosed() override;
    void OnDsmClosed() override;
    void AfterCloseRequest() override;

private:
    CTwainSimpleApp* m_pApp;
};
