// The process-wide TWAIN connection: the data source manager library, the application's and the open
// source's identities and the TWAIN state (1 to 7). Every object that talks TWAIN holds a CTwDsm handle;
// the first handle loads the manager, the last one unloads it. CTwDsmContainer adds the manager-level
// operations with their state preconditions.
#pragma once

#include <windows.h>

#include <twain/twain.h>

class CTwainImageAcquire;

// TWAIN states as the standard numbers them.
enum TwState : TW_UINT16
{
    TWSTATE_PRESESSION = 1,
    TWSTATE_DSM_LOADED = 2,
    TWSTATE_DSM_OPEN = 3,
    TWSTATE_SOURCE_OPEN = 4,
    TWSTATE_SOURCE_ENABLED = 5,
    TWSTATE_TRANSFER_READY = 6,
    TWSTATE_TRANSFERRING = 7,
};

// Condition code of a call that could not even fetch its status.
constexpr TW_UINT16 TWCC_NO_STATUS = 12;

class CTwDsm
{
public:
    CTwDsm();
    ~CTwDsm();
    CTwDsm(const CTwDsm&) = delete;
    CTwDsm& operator=(const CTwDsm&) = delete;

    // Detaches from the connection (the destructor does it too); the last handle unloads the manager.
    void Release();

    // Predicts the state the call leads to, calls the manager, fetches the condition on failure and
    // commits the state.
    TW_UINT16 Call(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg, TW_MEMREF data);

    // Takes ownership of the identity (or null) as the open source's identity.
    static void SetSourceIdentity(TW_IDENTITY* identity);

    static void SetAppVersionMajor(TW_UINT16 major);
    static void SetAppVersionMinor(TW_UINT16 minor);
    static void SetAppProtocolMajor(TW_UINT16 major);
    static void SetAppProtocolMinor(TW_UINT16 minor);
    static void SetAppManufacturer(const char* text);
    static void SetAppProductFamily(const char* text);
    static void SetAppProductName(const char* text);

    // The transfer code moves to state 6 when the source says a transfer is ready.
    static void ForceTransferReady();

    static TW_UINT16 GetState();
    static TW_UINT16 GetLastCondition();
    static void SetLastCondition(TW_UINT16 condition);
    static HWND GetParentWindow();
    static void SetParentWindow(HWND parent);
    static const TW_IDENTITY* GetSourceIdentity();
    static const TW_IDENTITY* GetAppIdentity();
    static bool IsLoaded();

    // The transfer object whose negotiation runs inside MSG_ENABLEDS (null to unregister).
    static void RegisterTransfer(CTwainImageAcquire* transfer);
    static CTwainImageAcquire* GetRegisteredTransfer();

    // Full path of the manager library, in the Windows directory where the installation test looks (or,
    // for a 64-bit process, in the system directory). The library is never looked for along the search path.
    static bool GetManagerPath(char* path, size_t size, bool systemFolder = false);

private:
    void Predict(TW_UINT32 dg, TW_UINT16 dat, TW_UINT16 msg);
    void Commit(TW_UINT16 msg, TW_UINT16 code);

    TW_UINT16 m_PredictedState = TWSTATE_PRESESSION;
    int m_bPredicted = 0;
    int m_bInCall = 0;
    int m_bAttached = 0;
};

// Copies a text into a TW_STR32 field, cut to fit and always terminated.
void CopyTwString(TW_STR32& field, const char* text);

// Terminates each text field of an identity that came from outside, so that it can be read as a C string.
void TerminateIdentityStrings(TW_IDENTITY& identity);

class CTwDsmContainer
{
public:
    BOOL OpenDsm(HWND parent);
    BOOL CloseDsm();
    BOOL GetDefaultSource(TW_IDENTITY* identity);
    BOOL GetFirstSource(TW_IDENTITY* identity);
    BOOL GetNextSource(TW_IDENTITY* identity);
    // Opens the source and writes back the identity the manager returned (with the Id it assigned).
    BOOL OpenSource(TW_IDENTITY* identity);
    BOOL CloseSource();

    CTwDsm& Dsm() { return m_Dsm; }

private:
    BOOL Refuse();
    BOOL QueryIdentity(TW_UINT16 msg, TW_IDENTITY* identity);

    CTwDsm m_Dsm;
};
