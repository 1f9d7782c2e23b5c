// The TWAIN application and its capability cache.
#include "engine/twain/twapp.h"

#include "engine/twain/twimage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Compares two identities byte for byte, leaving out the Id because the manager assigns it when a
// source is opened. Bytes behind a text's terminator count too.
bool SameSource(const TW_IDENTITY& a, const TW_IDENTITY& b)
{
    TW_IDENTITY left = a;
    TW_IDENTITY right = b;
    left.Id = 0;
    right.Id = 0;
    return std::memcmp(&left, &right, sizeof(left)) == 0;
}

// m_pDsm is a connection handle of its own beside the one inside the container, so the manager
// library stays loaded as long as either exists.
CTwainSimpleApp::CTwainSimpleApp(int readVersion)
    : m_pSource(std::make_unique<CTwAppDS>(this)), m_pContainer(std::make_unique<CTwDsmContainer>()),
      m_pDsm(std::make_unique<CTwDsm>())
{
    if (readVersion)
        ReadVersionInfo();
}

CTwainSimpleApp::~CTwainSimpleApp()
{
    // Steps the connection down one level at a time and reads the state afresh before each step.
    // From state 5 it disables to 4, closes the source to 3 and closes the manager to 2. The
    // pointers are null after a failed OpenDsm.
    if (m_pSource && CTwDsm::GetState() > TWSTATE_SOURCE_OPEN)
        m_pSource->Disable();
    if (m_pContainer && CTwDsm::GetState() > TWSTATE_DSM_OPEN)
        m_pContainer->CloseSource();
    if (m_pContainer && CTwDsm::GetState() > TWSTATE_DSM_LOADED)
        m_pContainer->CloseDsm();
    // The handles go last, because the closing calls above still need the manager library to be
    // loaded.
    m_pSource.reset();
    m_pDsm.reset();
    m_pContainer.reset();
}

void CTwainSimpleApp::ReadVersionInfo()
{
    char path[MAX_PATH];
    // A null module means the running program, so the identity shown to sources is taken from the
    // executable's version resource. If any of the early steps fails, the fields keep the values
    // they had.
    if (!GetModuleFileNameA(nullptr, path, sizeof(path)))
        return;
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return;
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path, 0, size, block.data()))
        return;
    void* value = nullptr;
    UINT length = 0;
    char prefix[64] = "\\StringFileInfo\\";
    if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &length) && length >= 4)
    {
        const WORD* translation = static_cast<const WORD*>(value);
        // The translation block holds a language word and a code page word, and the string table
        // is named by both in hex: 0x0409 and 0x04B0 give 040904b0. At least 4 bytes are required
        // so that both words can be read.
        const unsigned long code = (static_cast<unsigned long>(translation[0]) << 16) | translation[1];
        std::snprintf(prefix, sizeof(prefix), "\\StringFileInfo\\%08lx\\", code);
    }
    // A missing key gives an empty string. The text is cut at its terminator or at the reported
    // length, whichever comes first, so it is never read past the value.
    auto read = [&](const char* key) -> std::string {
        std::string query = std::string(prefix) + key;
        void* text = nullptr;
        UINT chars = 0;
        if (!VerQueryValueA(block.data(), query.c_str(), &text, &chars) || !text || chars == 0)
            return std::string();
        return std::string(static_cast<const char*>(text), strnlen(static_cast<const char*>(text), chars));
    };
    m_CompanyName = read("CompanyName");
    m_ProductName = read("ProductName");
    m_FileDescription = read("FileDescription");
    m_ProductVersion = read("ProductVersion");
    // atoi stops at the first character that is not a digit, so "5.12.3" gives major 5 and, from
    // behind the first dot, minor 12. An empty version gives 0 and 0.
    m_VersionMajor = static_cast<TW_UINT16>(std::atoi(m_ProductVersion.c_str()));
    const size_t dot = m_ProductVersion.find('.');
    m_VersionMinor =
        dot == std::string::npos ? 0 : static_cast<TW_UINT16>(std::atoi(m_ProductVersion.c_str() + dot + 1));
}

BOOL CTwainSimpleApp::OpenDsm()
{
    if (!m_pContainer)
        return FALSE;
    // The application's identity must be complete before the manager is opened, because the open
    // call presents it to the manager.
    ReadVersionInfo();
    CTwDsm::SetAppVersionMajor(GetVersionMajor());
    CTwDsm::SetAppVersionMinor(GetVersionMinor());
    CTwDsm::SetAppManufacturer(GetManufacturer().c_str());
    CTwDsm::SetAppProductFamily(GetProductFamily().c_str());
    CTwDsm::SetAppProductName(GetProductName().c_str());
    m_bOpened = 1;
    if (m_pContainer->OpenDsm(GetParentWindow()))
        return TRUE;
    ReportError(APPERR_OPEN_DSM);
    // After a failure all three helpers are dropped, so this object cannot open the manager again:
    // OpenDsm, OpenSource and CloseSource then return FALSE at their container check.
    m_pSource.reset();
    m_pDsm.reset();
    m_pContainer.reset();
    return FALSE;
}

BOOL CTwainSimpleApp::ProcessEvent(MSG* message)
{
    return m_pSource && m_pSource->ProcessEvent(message);
}

CHalvoScanner::CHalvoScanner(int readVersion) : CTwainSimpleApp(readVersion)
{
    // Gives the layout a defined content until QueryCapabilities reads the real one from the
    // source.
    ClearTwLayout(m_Layout);
}

CHalvoScanner::~CHalvoScanner()
{
    // During destruction this call runs CHalvoScanner's own DestroyProfiler, even if a derived
    // class overrides it.
    if (m_pProfile)
        DestroyProfiler(m_pProfile);
}

CTwProfiler* CHalvoScanner::GetProfiler()
{
    return new CTwProfiler;
}

void CHalvoScanner::DestroyProfiler(CTwProfiler* profiler)
{
    delete profiler;
}

BOOL CHalvoScanner::HasProfileFor()
{
    // The profiler is made on first use and then kept. The answer is always about m_Identity as it
    // stands now, so the identity has to be set before asking.
    if (!m_pProfile)
        m_pProfile = GetProfiler();
    return m_pProfile && m_pProfile->Check(m_Identity);
}

BOOL CHalvoScanner::IsSourceUsable()
{
    if (!HasProfileFor())
        return FALSE;
    return m_pProfile->m_Grade == PROFILE_GRADE_DEFAULTS || m_pProfile->m_Grade == PROFILE_GRADE_FULL;
}

BOOL CHalvoScanner::SetSourceIdentity(const TW_IDENTITY& identity, int force, int needProfile)
{
    // Nothing changes if the same source is chosen again without force and any profile asked for
    // exists. The cached capabilities then stay valid.
    if (SameSource(identity, m_Identity) && !force && (!needProfile || HasProfileFor()))
        return TRUE;
    // The identity is stored before HasProfileFor is asked again, so that the check below is about
    // the new source. Marking the cache stale makes the next getter or setter read the new
    // source's capabilities.
    m_Identity = identity;
    TerminateIdentityStrings(m_Identity);
    m_bStale = 1;
    // The source is opened just when force is set or a needed profile is missing. A new source
    // without a profile is accepted at once with needProfile 0, but is opened and profiled with
    // needProfile 1.
    if ((HasProfileFor() || !needProfile) && !force)
        return TRUE;
    if (!OpenSource())
        return FALSE;
    // The result of profiling is not part of the return value; TRUE says that the source could be
    // opened. Callers learn of the profile through IsSourceUsable or EnsureCapabilities.
    if (m_pProfile)
        m_pProfile->Profile(m_Identity);
    CloseSource();
    return TRUE;
}

BOOL CHalvoScanner::OpenSource()
{
    if (!m_pContainer)
        return FALSE;
    if (CTwDsm::GetState() < TWSTATE_DSM_OPEN)
        m_pContainer->OpenDsm(GetParentWindow());
    if (CTwDsm::GetState() > TWSTATE_DSM_OPEN)
    {
        // Above state 3 a source is already open. It is reused if it is the chosen one; otherwise
        // it must be closed first, since the connection holds one source at a time.
        const TW_IDENTITY* open = CTwDsm::GetSourceIdentity();
        if (open && SameSource(*open, m_Identity))
            return TRUE;
        if (!m_pContainer->CloseSource())
            return FALSE;
    }
    // The call writes the manager's identity back into m_Identity, including the new Id.
    // SameSource ignores that Id, so later comparisons still match.
    if (m_pContainer->OpenSource(&m_Identity))
    {
        // Resolutions, frames and bed sizes are handled in inches, so the unit is set right after
        // opening. A refusal does not fail the open.
        m_pSource->SetCapOne(ICAP_UNITS, TWTY_UINT16, TWUN_INCHES);
        return TRUE;
    }
    ReportError(APPERR_OPEN_SOURCE);
    return FALSE;
}

BOOL CHalvoScanner::CloseSource()
{
    if (!m_pContainer)
        return FALSE;
    // Closes the manager as well as the source, unlike the container's CloseSource. If the source
    // will not close, the manager is left open. With nothing open this succeeds without doing
    // anything.
    if (CTwDsm::GetState() > TWSTATE_DSM_OPEN && !m_pContainer->CloseSource())
        return FALSE;
    if (CTwDsm::GetState() > TWSTATE_DSM_LOADED)
        m_pContainer->CloseDsm();
    return TRUE;
}

int CHalvoScanner::ResolutionIndex(TW_UINT32 pixelType) const
{
    // Without per-type resolutions everything shares list 0. With them the pixel type is the
    // index, so TWPT_GRAY gives 1, and a type above TWPT_PALETTE gives -1, which callers must test
    // before indexing.
    if (!m_pProfile || !m_pProfile->m_bResPix)
        return 0;
    return pixelType <= TWPT_PALETTE ? static_cast<int>(pixelType) : -1;
}

TW_UINT32& CHalvoScanner::CurrentPixelTypeSlot()
{
    // Slot 1 belongs to the feeder and is used when the source has one, its pixel types differ by
    // mode and it is switched on. CurrentPixelTypes must use the same condition, or the current
    // type and its list would come from different modes.
    const bool byMode = m_pProfile && m_pProfile->m_bHasAdf && m_pProfile->m_bPixAdf && m_bFeederEnabled;
    return m_CurrentPixelTypes[byMode ? 1 : 0];
}

const CLongArray& CHalvoScanner::CurrentPixelTypes() const
{
    const bool byMode = m_pProfile && m_pProfile->m_bHasAdf && m_pProfile->m_bPixAdf && m_bFeederEnabled;
    return m_PixelTypes[byMode ? 1 : 0];
}

BOOL CHalvoScanner::QueryCapabilities()
{
    // Reads everything in one session and then works from the cache. EnsureCapabilities has
    // already made sure that m_pProfile exists. On failure m_bStale stays set, so the next access
    // tries again.
    if (!OpenSource())
    {
        CloseSource();
        return FALSE;
    }
    auto fail = [this]() {
        CloseSource();
        return FALSE;
    };
    CTwAppDS& source = *m_pSource;
    const bool hasFeeder = m_pProfile->m_bHasAdf != 0;
    int feederWas = 0;
    m_bFeederEnabled = 0;
    if (hasFeeder)
    {
        long value = 0;
        if (!source.GetCapLong(CAP_FEEDERENABLED, MSG_GETCURRENT, value))
            return fail();
        // The feeder setting found is remembered for two uses: as the cached choice, and to put
        // the source back at the end. The feeder is then switched off so that the first pass reads
        // the flatbed.
        feederWas = value != 0;
        m_bFeederEnabled = feederWas;
        source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, 0);
    }
    for (CLongArray& list : m_PixelTypes)
        list.clear();
    // A second pass with the feeder on is needed when the profile says that pixel types depend on
    // the mode.
    const int modes = (hasFeeder && m_pProfile->m_bPixAdf) ? 2 : 1;
    for (int mode = 0; mode < modes; ++mode)
    {
        if (mode == 1)
            source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, 1);
        long current = 0;
        if (!source.GetCapLongs(ICAP_PIXELTYPE, MSG_GET, m_PixelTypes[mode]) ||
            !source.GetCapLong(ICAP_PIXELTYPE, MSG_GETCURRENT, current))
            return fail();
        m_CurrentPixelTypes[mode] = static_cast<TW_UINT32>(current);
        if (mode == 1)
            source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, 0);
    }
    for (CFloatArray& list : m_Resolutions)
        list.clear();
    const bool byType = m_pProfile->m_bResPix != 0;
    for (long type : m_PixelTypes[0])
    {
        if (type < 0 || type > TWPT_PALETTE)
            continue;
        // The type is set first because the supported resolutions can depend on it. With types 0,
        // 1 and 2 and per-type lists, lists 0, 1 and 2 are filled; with one shared list, the loop
        // ends after the first type in range.
        source.SetCapOne(ICAP_PIXELTYPE, TWTY_UINT16, static_cast<int>(type));
        const int index = byType ? static_cast<int>(type) : 0;
        source.GetCapFloats(ICAP_XRESOLUTION, MSG_GET, m_Resolutions[index]);
        source.GetCapFloat(ICAP_XRESOLUTION, MSG_GETCURRENT, m_CurrentResolutions[index]);
        if (!byType)
            break;
    }
    if (hasFeeder)
        source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, feederWas);
    source.GetImageLayout(m_Layout);
    CloseSource();
    // Cleared once everything has been read. ApplyRequests follows because the read has just
    // overwritten the current values with the source's own, and the caller's earlier choices must
    // be laid over them.
    m_bStale = 0;
    ApplyRequests();
    return TRUE;
}

BOOL CHalvoScanner::EnsureCapabilities()
{
    // The gate for nearly all getters and setters: it refuses sources without a usable profile,
    // then fills the cache if the identity has changed since the last read. Behind it m_pProfile
    // is never null.
    if (!HasProfileFor() || !IsSourceUsable())
        return FALSE;
    if (m_bStale)
        return QueryCapabilities();
    return TRUE;
}

TW_UINT32 ChoosePixelTypeIn(const CLongArray& list, TW_UINT32 value)
{
    for (long type : list)
        if (static_cast<TW_UINT32>(type) == value)
            return value;
    // An unsupported type falls back to the last entry: with 0, 1 and 2 in the list, asking for 3
    // gives 2. The list must not be empty.
    return static_cast<TW_UINT32>(list.back());
}

float NearestResolutionIn(const CFloatArray& list, float value)
{
    if (list.size() == 1)
        return list[0];
    // The first two entries decide the list's direction, and the search stops at the first entry
    // past the value. In 100, 200, 300 a request of 150 gives 200; in 600, 300, 150 a request of
    // 200 gives 150. The list must not be empty.
    const bool ascending = list[1] > list[0];
    for (float entry : list)
    {
        if (entry == value)
            return value;
        if (ascending ? entry > value : entry < value)
            return entry;
    }
    // Beyond every entry in either direction: the list's far end.
    return list.back();
}

TW_UINT32 CHalvoScanner::ChoosePixelType(TW_UINT32 value)
{
    return ChoosePixelTypeIn(CurrentPixelTypes(), value);
}

float CHalvoScanner::NearestResolution(float value)
{
    return NearestResolutionIn(m_Resolutions[ResolutionIndex(CurrentPixelTypeSlot())], value);
}

void CHalvoScanner::ApplyRequests()
{
    // The pixel type is settled first, because it decides which resolution list is used below.
    if (m_bPixelTypeRequested && !CurrentPixelTypes().empty())
        CurrentPixelTypeSlot() = ChoosePixelType(m_RequestedPixelType);
    if (m_bResolutionRequested)
    {
        const int index = ResolutionIndex(CurrentPixelTypeSlot());
        // The choice starts from the value first asked for, not from the last rounded one. A
        // request of 400 gives 300 in a list ending at 300, and 400 again once a type that offers
        // it is chosen.
        if (index >= 0 && !m_Resolutions[index].empty())
            m_CurrentResolutions[index] = NearestResolution(m_RequestedResolution);
    }
}

BOOL CHalvoScanner::GetFeederEnabled(int& enabled)
{
    if (!EnsureCapabilities())
        return FALSE;
    enabled = m_bFeederEnabled;
    return TRUE;
}

BOOL CHalvoScanner::GetBedSize(float& width, float& height)
{
    if (!EnsureCapabilities())
        return FALSE;
    width = m_bFeederEnabled ? m_pProfile->m_AdfMaxX : m_pProfile->m_FBMaxX;
    height = m_bFeederEnabled ? m_pProfile->m_AdfMaxY : m_pProfile->m_FBMaxY;
    return TRUE;
}

BOOL CHalvoScanner::GetOpticalResolution(float& x, float& y)
{
    if (!EnsureCapabilities())
        return FALSE;
    const float optX = m_bFeederEnabled ? m_pProfile->m_AdfOptX : m_pProfile->m_FBOptX;
    const float optY = m_bFeederEnabled ? m_pProfile->m_AdfOptY : m_pProfile->m_FBOptY;
    // Both axes get the smaller value, so a 600 by 1200 scanner reports 600 for each.
    x = y = optX < optY ? optX : optY;
    return TRUE;
}

int CHalvoScanner::GetScanType()
{
    // Works from the profile alone and never opens the source; -1 means there is no profile.
    if (!HasProfileFor())
        return -1;
    return m_pProfile->m_ScanType;
}

BOOL CHalvoScanner::GetCurrentResolution(float& resolution)
{
    if (!EnsureCapabilities())
        return FALSE;
    const int index = ResolutionIndex(CurrentPixelTypeSlot());
    if (index < 0)
        return FALSE;
    resolution = m_CurrentResolutions[index];
    return TRUE;
}

BOOL CHalvoScanner::GetResolutionList(CFloatArray& list)
{
    if (!EnsureCapabilities())
        return FALSE;
    const int index = ResolutionIndex(CurrentPixelTypeSlot());
    if (index < 0)
        return FALSE;
    list = m_Resolutions[index];
    return TRUE;
}

int CHalvoScanner::GetResolutionCount()
{
    CFloatArray list;
    // Zero stands both for an empty list and for a source that could not be read.
    return GetResolutionList(list) ? static_cast<int>(list.size()) : 0;
}

BOOL CHalvoScanner::GetPixelTypeList(CLongArray& list)
{
    if (!EnsureCapabilities())
        return FALSE;
    list = CurrentPixelTypes();
    return TRUE;
}

int CHalvoScanner::GetPixelTypeCount()
{
    CLongArray list;
    return GetPixelTypeList(list) ? static_cast<int>(list.size()) : 0;
}

BOOL CHalvoScanner::GetPixelType(TW_UINT32& type)
{
    if (!EnsureCapabilities())
        return FALSE;
    type = CurrentPixelTypeSlot();
    return TRUE;
}

BOOL CHalvoScanner::GetFrame(float& left, float& top, float& right, float& bottom)
{
    if (!EnsureCapabilities())
        return FALSE;
    left = Fix32ToFloat(m_Layout.Frame.Left);
    top = Fix32ToFloat(m_Layout.Frame.Top);
    right = Fix32ToFloat(m_Layout.Frame.Right);
    bottom = Fix32ToFloat(m_Layout.Frame.Bottom);
    return TRUE;
}

BOOL CHalvoScanner::SetFeederEnabled(int enabled)
{
    if (!EnsureCapabilities())
        return FALSE;
    BOOL result = TRUE;
    if (m_pProfile->m_bHasAdf)
    {
        m_bFeederEnabled = enabled ? 1 : 0;
    }
    else
    {
        // Without a feeder, switching it off succeeds and switching it on fails, and the flag
        // stays 0 either way.
        m_bFeederEnabled = 0;
        result = enabled == 0;
    }
    // The mode change can select another pixel type slot, so the stored requests are applied to it
    // again.
    ApplyRequests();
    return result;
}

BOOL CHalvoScanner::SetPixelType(TW_UINT32 type)
{
    if (!EnsureCapabilities() || CurrentPixelTypes().empty())
        return FALSE;
    m_bPixelTypeRequested = 1;
    m_RequestedPixelType = type;
    ApplyRequests();
    return TRUE;
}

BOOL CHalvoScanner::SetResolution(float resolution)
{
    if (!EnsureCapabilities())
        return FALSE;
    const int index = ResolutionIndex(CurrentPixelTypeSlot());
    if (index < 0 || m_Resolutions[index].empty())
        return FALSE;
    // The request is stored unrounded after the list is known to exist, so a refused call leaves
    // the earlier request in place.
    m_bResolutionRequested = 1;
    m_RequestedResolution = resolution;
    m_CurrentResolutions[index] = NearestResolution(resolution);
    return TRUE;
}

BOOL CHalvoScanner::SetFrame(float left, float top, float right, float bottom)
{
    if (!EnsureCapabilities())
        return FALSE;
    // The frame is just kept here, in inches and unchecked; NegotiateCapabilities sends it to the
    // source.
    m_Layout.Frame = MakeTwFrame(left, top, right, bottom);
    return TRUE;
}

BOOL CHalvoScanner::NegotiateCapabilities()
{
    CTwAppDS& source = *m_pSource;
    // The feeder goes first because pixel types can depend on it, then the pixel type because
    // resolutions can depend on that. A feeder refusal ends the negotiation, while a refused pixel
    // type just skips the bit depth.
    if (m_pProfile->m_bHasAdf && !source.SetCapOne(CAP_FEEDERENABLED, TWTY_BOOL, m_bFeederEnabled))
    {
        ReportError(APPERR_FEEDER);
        return FALSE;
    }
    const TW_UINT32 type = CurrentPixelTypeSlot();
    if (source.SetCapOne(ICAP_PIXELTYPE, TWTY_UINT16, static_cast<int>(type)))
    {
        switch (type)
        {
        case TWPT_BW:
            // Thresholding is chosen before the depth goes to 1, so that the source knows how to
            // reduce grey to black and white.
            source.SetCapOne(ICAP_BITDEPTHREDUCTION, TWTY_UINT16, TWBR_THRESHOLD);
            source.SetCapOne(ICAP_BITDEPTH, TWTY_UINT16, 1);
            break;
        case TWPT_RGB:
            source.SetCapOne(ICAP_BITDEPTH, TWTY_UINT16, 24);
            break;
        case TWPT_GRAY:
        case TWPT_PALETTE:
            source.SetCapOne(ICAP_BITDEPTH, TWTY_UINT16, 8);
            break;
        default:
            break;
        }
    }
    const int index = ResolutionIndex(type);
    const float resolution = index >= 0 ? m_CurrentResolutions[index] : 0;
    // Stops at the first refusal, so the layout is sent after both resolutions have been accepted.
    return source.SetCapFix32(ICAP_XRESOLUTION, resolution) && source.SetCapFix32(ICAP_YRESOLUTION, resolution) &&
           source.SetImageLayout(m_Layout);
}

BOOL CHalvoScanner::EnableSource(int showDialog)
{
    if (!OpenSource())
        return FALSE;
    if (!m_pDsm)
    {
        ReportError(APPERR_NO_CONNECTION);
        return FALSE;
    }
    m_bShowSourceDialog = showDialog;
    // Must come before Enable, because the registered object's negotiation runs inside the
    // enabling call.
    CTwDsm::RegisterTransfer(GetImageAcquire());
    if (!showDialog)
    {
        // Without the source's dialog the settings cached here are sent to it; with the dialog the
        // user chooses there and nothing is negotiated at this point. The flag records whether the
        // source agreed to hide its progress indicator.
        m_bIndicatorsOff = m_pSource->SetCapOne(CAP_INDICATORS, TWTY_BOOL, 0);
        if (!NegotiateCapabilities())
            return FALSE;
    }
    if (!m_pSource->Enable(showDialog))
    {
        ReportError(APPERR_ENABLE);
        // Closes just the source, through the container, so the manager stays open for another
        // attempt.
        m_pContainer->CloseSource();
        return FALSE;
    }
    return TRUE;
}
