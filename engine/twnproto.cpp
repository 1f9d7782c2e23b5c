// Scan protocols and their factory.
#include "engine/twnproto.h"

#include "engine/scanimg.h"
#include "engine/scanutil.h"
#include "engine/twain/dsmcont.h"
#include "engine/twain/glueimage.h"
#include "engine/twain/twnglue.h"
#include "foundation/rdlutils.h"
#include "resources/resource.h"

#include <algorithm>
#include <cstring>

// Keeps the list of scan sources of a protocol and drives a TWAIN scan from the choice of a source
// to the end of the transfer. OpenProtocol() lists the installed sources and selects the default
// one; SelectSource() changes the choice, and the stored name is the key by which later calls find
// the identity. TWAIN settings are read and written through m_pApp, which must have a usable
// source. Acquire() enables the source and pumps window messages until the application object
// reports the end.
CScanProtocol::CScanProtocol(int type, CProtocolErrorObject* error) : m_Type(type), m_pError(error)
{
    m_Identities.InitHashTable(10);
}

CScanProtocol::~CScanProtocol()
{
    for (TW_IDENTITY* identity : m_AllIdentities)
        delete identity;
}

// Takes ownership of identity. When two sources share a product name, the map keeps the later one
// but m_AllIdentities keeps both, so both are freed.
void CScanProtocol::AddSource(const CString& name, TW_IDENTITY* identity)
{
    m_SourceNames.Add(name);
    m_Identities.SetAt(name, identity);
    m_AllIdentities.push_back(identity);
}

TW_IDENTITY* CScanProtocol::FindSource(const CString& name)
{
    void* identity = nullptr;
    return m_Identities.Lookup(name, identity) ? static_cast<TW_IDENTITY*>(identity) : nullptr;
}

BOOL CScanProtocol::OpenProtocol()
{
    if (!Open())
        return FALSE;
    m_bOpen = TRUE;
    return TRUE;
}

// An unlisted name leaves the current source as it was. The result says only that the name was
// found, not that a profile exists.
BOOL CScanProtocol::SelectSource(const CString& name)
{
    bool listed = false;
    for (INT_PTR i = 0; i < m_SourceNames.GetSize() && !listed; ++i)
        listed = m_SourceNames[i] == name;
    if (!listed)
        return FALSE;
    m_CurrentSource = name;
    ProfileCurrentSource();
    return TRUE;
}

// If Close() refuses, nothing is freed and the identities stay valid. After success, pointers
// obtained from FindSource() are dangling.
BOOL CScanProtocol::CloseAll()
{
    if (!Close())
        return FALSE;
    m_SourceNames.RemoveAll();
    for (TW_IDENTITY* identity : m_AllIdentities)
        DeleteIdentity(identity);
    m_AllIdentities.clear();
    m_Identities.RemoveAll();
    m_bOpen = FALSE;
    return TRUE;
}

TW_IDENTITY* CScanProtocol::GetCurrentIdentity()
{
    return m_CurrentSource.IsEmpty() ? nullptr : FindSource(m_CurrentSource);
}

CTWAINProtocol::CTWAINProtocol(CProtocolErrorObject* error, HWND parent, HWND owner)
    : CScanProtocol(PROTOCOL_TWAIN, error), m_hParent(parent), m_hOwner(owner)
{
}

CTWAINProtocol::~CTWAINProtocol()
{
    // Explicit resets fix the order, application before container, whatever the order of the
    // members.
    m_pApp.reset();
    m_pContainer.reset();
}

bool CTWAINProtocol::Usable()
{
    return m_pApp && m_pApp->IsSourceUsable();
}

// Kind and depth must both match: SCANKIND_GREY with 8 gives TWPT_GRAY, with 1 it is refused and
// pixelType stays untouched. GetImageType() holds the reverse mapping and must be kept in step.
bool CTWAINProtocol::PixelTypeOfImageKind(int kind, int bitDepth, TW_UINT32& pixelType)
{
    struct KindDepth
    {
        int kind;
        int depth;
        TW_UINT32 pixelType;
    };
    static constexpr KindDepth kTable[] = {
        {SCANKIND_BW, 1, TWPT_BW},
        {SCANKIND_GREY, 8, TWPT_GRAY},
        {SCANKIND_COLOR, 24, TWPT_RGB},
        {SCANKIND_PALETTE, 8, TWPT_PALETTE},
    };
    for (const KindDepth& entry : kTable)
    {
        if (entry.kind == kind && entry.depth == bitDepth)
        {
            pixelType = entry.pixelType;
            return true;
        }
    }
    return false;
}

BOOL CTWAINProtocol::GetSourceNames(CString& manufacturer, CString& product)
{
    TW_IDENTITY* identity = m_bOpen ? GetCurrentIdentity() : nullptr;
    if (!identity)
        return FALSE;
    manufacturer = identity->Manufacturer;
    product = identity->ProductName;
    return TRUE;
}

BOOL CTWAINProtocol::GetBedSize(double& width, double& height)
{
    float w = 0;
    float h = 0;
    if (!Usable() || !m_pApp->GetBedSize(w, h))
        return FALSE;
    width = w;
    height = h;
    return TRUE;
}

BOOL CTWAINProtocol::GetOpticalResolution(double& x, double& y)
{
    float fx = 0;
    float fy = 0;
    if (!Usable() || !m_pApp->GetOpticalResolution(fx, fy))
        return FALSE;
    x = fx;
    y = fy;
    return TRUE;
}

BOOL CTWAINProtocol::GetScanType(int& type)
{
    if (!Usable())
        return FALSE;
    type = m_pApp->GetScanType();
    return FALSE;
}

// One list serves both axes, so x and y receive equal values at the same index: 100, 200 and 300
// give three pairs. Values are appended to what the arrays already hold.
BOOL CTWAINProtocol::GetResolutions(CDoubleArray& x, CDoubleArray& y)
{
    CFloatArray list;
    if (!Usable() || !m_pApp->GetResolutionList(list) || list.empty())
        return FALSE;
    for (float value : list)
    {
        x.Add(value);
        y.Add(value);
    }
    return TRUE;
}

BOOL CTWAINProtocol::GetImageTypes(CDWordArray& types)
{
    CLongArray list;
    if (!Usable() || !m_pApp->GetPixelTypeList(list))
        return FALSE;
    if (!list.empty())
    {
        const int kind = ::ImageKindOfPixelType(list.front());
        if (kind)
            types.Add(static_cast<DWORD>(kind));
    }
    return types.GetSize() > 0;
}

// The depths follow from the kind alone. They are appended, so FALSE for an unknown kind relies on
// the array coming in empty.
BOOL CTWAINProtocol::GetBitDepths(int imageType, CDWordArray& depths)
{
    if (!Usable())
        return FALSE;
    switch (imageType)
    {
    case SCANKIND_COLOR_DEPTHS:
        depths.Add(24);
        break;
    case SCANKIND_BW:
        depths.Add(1);
        break;
    case SCANKIND_GREY:
        depths.Add(8);
        depths.Add(16);
        break;
    case SCANKIND_COLOR:
        depths.Add(24);
        depths.Add(48);
        break;
    case SCANKIND_PALETTE:
        depths.Add(8);
        break;
    default:
        break;
    }
    return depths.GetSize() > 0;
}

BOOL CTWAINProtocol::GetScanModes(CDWordArray& modes)
{
    if (!Usable())
        return FALSE;
    modes.Add(1);
    return FALSE;
}

BOOL CTWAINProtocol::GetFeederEnabled(int& enabled)
{
    return Usable() && m_pApp->GetFeederEnabled(enabled);
}

BOOL CTWAINProtocol::GetResolution(double& x, double& y)
{
    float value = 0;
    if (!Usable() || !m_pApp->GetCurrentResolution(value))
        return FALSE;
    x = y = value;
    return TRUE;
}

BOOL CTWAINProtocol::GetImageType(int& imageType, int& bitDepth)
{
    TW_UINT32 pixelType = 0;
    if (!Usable() || !m_pApp->GetPixelType(pixelType))
        return FALSE;
    switch (pixelType)
    {
    case TWPT_BW:
        imageType = SCANKIND_BW;
        bitDepth = 1;
        return TRUE;
    case TWPT_GRAY:
        imageType = SCANKIND_GREY;
        bitDepth = 8;
        return TRUE;
    case TWPT_RGB:
        imageType = SCANKIND_COLOR;
        bitDepth = 24;
        return TRUE;
    case TWPT_PALETTE:
        imageType = SCANKIND_PALETTE;
        bitDepth = 8;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CTWAINProtocol::GetScanMode(int& mode)
{
    if (!Usable())
        return FALSE;
    mode = 1;
    return TRUE;
}

BOOL CTWAINProtocol::GetFrame(double& left, double& top, double& right, double& bottom)
{
    float l = 0;
    float t = 0;
    float r = 0;
    float b = 0;
    if (!Usable() || !m_pApp->GetFrame(l, t, r, b))
        return FALSE;
    left = l;
    top = t;
    right = r;
    bottom = b;
    return TRUE;
}

BOOL CTWAINProtocol::SetFeederEnabled(int enabled)
{
    return Usable() && m_pApp->SetFeederEnabled(enabled);
}

BOOL CTWAINProtocol::SetResolution(double x, double y)
{
    // Only x is sent, as the application takes one resolution for both axes.
    QVX_ASSERT(x == y);
    return Usable() && m_pApp->SetResolution(static_cast<float>(x));
}

BOOL CTWAINProtocol::SetImageType(int imageType, int bitDepth)
{
    TW_UINT32 pixelType = 0;
    if (!Usable() || !PixelTypeOfImageKind(imageType, bitDepth, pixelType))
        return FALSE;
    return m_pApp->SetPixelType(pixelType);
}

// All four edges are required: a null pointer makes the call fail, it does not mean that an edge
// stays unchanged.
BOOL CTWAINProtocol::SetFrame(const double* left, const double* top, const double* right, const double* bottom)
{
    if (!Usable() || !left || !top || !right || !bottom)
        return FALSE;
    return m_pApp->SetFrame(static_cast<float>(*left), static_cast<float>(*top), static_cast<float>(*right),
                            static_cast<float>(*bottom));
}

BOOL CTWAINProtocol::Open()
{
    // An application whose manager could not be opened has dropped its TWAIN objects: start afresh.
    if (m_pApp && !m_pApp->HasConnection())
        m_pApp.reset();
    if (!m_pApp)
        m_pApp = std::make_unique<CTWAINGlueApp>(m_pError, m_hParent, m_hOwner);
    m_pContainer = std::make_unique<CTwDsmContainer>();
    if (!m_pApp->OpenDsm())
    {
        m_pContainer.reset();
        return FALSE;
    }
    // The unique_ptr owns the structure until a source is found in it, so the last, unused one is
    // freed by itself.
    auto identity = std::make_unique<TW_IDENTITY>();
    std::memset(identity.get(), 0, sizeof(TW_IDENTITY));
    BOOL found = m_pContainer->GetFirstSource(identity.get());
    while (found)
    {
        TW_IDENTITY* listed = identity.release();
        AddSource(listed->ProductName, listed);
        // AddSource() stores the pointer, not a copy, so the next source needs a structure of its
        // own.
        identity = std::make_unique<TW_IDENTITY>();
        std::memset(identity.get(), 0, sizeof(TW_IDENTITY));
        found = m_pContainer->GetNextSource(identity.get());
    }
    // Must follow the listing, as SelectSource() accepts listed names only. Without a default
    // source the opening still succeeds.
    TW_IDENTITY defaultSource{};
    if (m_pContainer->GetDefaultSource(&defaultSource))
        SelectSource(defaultSource.ProductName);
    // The list needs no open manager; OpenSource() opens it again when required.
    m_pContainer->CloseDsm();
    return TRUE;
}

// Without a container there is nothing to close, and the FALSE makes CloseAll() stop before it
// frees the list.
BOOL CTWAINProtocol::Close()
{
    if (!m_pContainer)
        return FALSE;
    m_pContainer.reset();
    return TRUE;
}

void CTWAINProtocol::DeleteIdentity(TW_IDENTITY* identity)
{
    delete identity;
}

// Opens the manager if needed and first closes a source left open, so that the current one is
// opened from the manager-open state. If that fails the manager is closed again, so no half-open
// session remains.
BOOL CTWAINProtocol::OpenSource()
{
    TW_IDENTITY* identity = GetCurrentIdentity();
    if (!m_pContainer || !m_pApp || !identity)
        return FALSE;
    if (CTwDsm::GetState() <= TWSTATE_DSM_LOADED && !m_pContainer->OpenDsm(m_hParent))
        return FALSE;
    if (CTwDsm::GetState() > TWSTATE_DSM_OPEN)
        m_pContainer->CloseSource();
    if (m_pContainer->OpenSource(identity))
    {
        // Frames and resolutions are sent in inches, also when this protocol opened the source.
        if (m_pApp->GetDataSource())
            m_pApp->GetDataSource()->SetCapOne(ICAP_UNITS, TWTY_UINT16, TWUN_INCHES);
        return TRUE;
    }
    m_pContainer->CloseDsm();
    return FALSE;
}

// Each level is closed only if the state shows it open, so a call with nothing open succeeds. A
// source that will not close ends the attempt, since TWAIN closes the manager only after it.
BOOL CTWAINProtocol::CloseSource()
{
    if (!m_pContainer)
        return FALSE;
    if (CTwDsm::GetState() > TWSTATE_DSM_OPEN && !m_pContainer->CloseSource())
        return FALSE;
    if (CTwDsm::GetState() > TWSTATE_DSM_LOADED && !m_pContainer->CloseDsm())
        return FALSE;
    return TRUE;
}

BOOL CTWAINProtocol::ProfileCurrentSource()
{
    TW_IDENTITY* identity = GetCurrentIdentity();
    if (!m_pApp || !identity)
        return FALSE;
    m_pApp->SetSourceIdentity(*identity, 0, 0);
    return m_pApp->HasProfileFor();
}

// Without this pump the source's messages would not reach ProcessEvent(), and neither a ready
// transfer nor a close request would be noticed. thread may be null; idle work is then skipped.
void CTWAINProtocol::RunAcquisitionLoop(CImageObject* sink)
{
    CWinThread* thread = AfxGetThread();
    bool idle = true;
    LONG idleCount = 0;
    while (!m_pApp->IsFinished())
    {
        MSG message;
        if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        {
            // OnIdle() gets a rising count until it returns FALSE: if it does so at count 2, it
            // ran three times. Idle work then rests until a message that IsIdleMessage() accepts.
            while (idle && thread && thread->OnIdle(idleCount++))
            {
            }
            idle = false;
            // The user gave up while the source had not yet sent anything: close it and end.
            if (sink && sink->m_bCancel && m_pApp->GetDataSource())
            {
                // Does by hand what ProcessEvent() does for MSG_CLOSEDSREQ: close first, then
                // report completion, so that the loop can end.
                m_pApp->GetDataSource()->OnCloseRequest();
                m_pApp->OnCloseRequestDone();
                continue;
            }
            // Waits at most 10 ms, so a change of m_bCancel is seen even if no message comes.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT)
        {
            // Leaving here would abandon the scan with the source still enabled. The exit code is
            // kept, and Acquire() posts the message again at its end.
            RememberQuitMessage(static_cast<int>(message.wParam));
            continue;
        }
        if (!m_pApp->ProcessEvent(&message))
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (!thread || thread->IsIdleMessage(&message))
        {
            idle = true;
            idleCount = 0;
        }
    }
}

// Transfer, sink and identity are attached before EnableSource(), because the source may report a
// ready image as soon as messages are pumped.
BOOL CTWAINProtocol::Acquire(CImageObject* sink, int showDialog)
{
    TW_IDENTITY* identity = GetCurrentIdentity();
    if (!m_pApp || !identity)
        return FALSE;
    auto image = std::make_unique<CTWAINGlueImage>(m_pError);
    image->AttachSink(sink);
    m_pApp->SetTransfer(image.get());
    m_pApp->SetSourceIdentity(*identity, 0, 0);
    image->AttachDataSource(m_pApp->GetDataSource());
    m_pApp->m_bCloseAfterTransfer = m_bShowUI;

    BOOL result = FALSE;
    if (m_pApp->EnableSource(showDialog))
    {
        RunAcquisitionLoop(sink);
        result = m_pApp->Succeeded();
    }
    // OnXferReady() finds the transfer through this registration, so it and the application's
    // pointer are cleared before the image is destroyed, also when enabling failed.
    CTwDsm::RegisterTransfer(nullptr);
    m_pApp->SetTransfer(nullptr);
    image.reset();
    RepostQuitMessageIfTaken();
    return result;
}

// The caller owns the object. Null means an unknown type or no memory.
CScanProtocol* CreateScanProtocol(int type, CProtocolErrorObject* error, HWND parent, HWND owner)
{
    switch (type)
    {
    case PROTOCOL_TWAIN:
        return new (std::nothrow) CTWAINProtocol(error, parent, owner);
    case PROTOCOL_ISIS:
        return new (std::nothrow) CISISProtocol(error);
    default:
        return nullptr;
    }
}

// A protocol that cannot be created is skipped, so one is enough for TRUE. The array holds plain
// pointers and does not delete the objects; the caller must.
BOOL CreateAllScanProtocols(CPtrArray& protocols, CProtocolErrorObject* error, HWND parent, HWND owner)
{
    for (int type : {PROTOCOL_TWAIN, PROTOCOL_ISIS})
    {
        CScanProtocol* protocol = CreateScanProtocol(type, error, parent, owner);
        if (protocol)
            protocols.Add(protocol);
    }
    return protocols.GetSize() > 0;
}

void GetProtocolName(int type, CString& name)
{
    switch (type)
    {
    case PROTOCOL_TWAIN:
        name = "TWAIN";
        break;
    case PROTOCOL_ISIS:
        name = "ISIS";
        break;
    default:
        // An unknown type gets the general scan error text in place of a name.
        name = LoadEngineString(IDS_SCANERR_GENERAL);
        break;
    }
}
