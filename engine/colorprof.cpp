// The host's scanner colour profiles.
#include "engine/colorprof.h"

#include "core/scanlib.h"

#include <cstring>

namespace
{

constexpr int kNameChars = 260;

} // namespace

CColorProfileList::CColorProfileList()
{
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    ScanLibProfileList* list = nullptr;
    // Without the host's optional profile database the list stays closed and empty, without a report.
    if (ScanLib::HasProfileDatabase() && ScanLib::OpenProfileList(&list, ScanLib::GetProfileDatabase(0), 0) == 0)
        m_pList = list;
    if (m_pList)
    {
        const int groups = ScanLib::GetProfileGroupCount(m_pList);
        for (int group = 0; group < groups; ++group)
        {
            ScanLibProfileGroupInfo info{};
            if (ScanLib::GetProfileGroupInfo(m_pList, PROFILE_DEVICE_SCANNER, group, &info) != 0)
                continue;
            for (int entry = 0; entry < info.entryCount; ++entry)
                Add(GetProfileName(group, entry));
        }
    }
    SetCursor(previous);
}

CColorProfileList::~CColorProfileList()
{
    if (m_pList)
        ScanLib::CloseProfileList(m_pList);
    RemoveAll();
}

CString CColorProfileList::GetProfileName(int group, int entry)
{
    if (!m_pList)
        return CString();
    char first[kNameChars] = "";
    char second[kNameChars] = "";
    ScanLib::GetProfileName(m_pList, group, entry, first, second);
    first[kNameChars - 1] = 0;
    second[kNameChars - 1] = 0;
    return CString(first) + " - " + second;
}

BOOL CColorProfileList::FindProfile(const CString& name, int& group, int& entry)
{
    group = 0;
    entry = 0;
    if (!m_pList)
        return FALSE;
    const int groups = ScanLib::GetProfileGroupCount(m_pList);
    for (int g = 0; g < groups; ++g)
    {
        ScanLibProfileGroupInfo info{};
        if (ScanLib::GetProfileGroupInfo(m_pList, PROFILE_DEVICE_SCANNER, g, &info) != 0)
            continue;
        for (int e = 0; e < info.entryCount; ++e)
        {
            if (GetProfileName(g, e) == name)
            {
                group = g;
                entry = e;
                return TRUE;
            }
        }
    }
    return FALSE;
}

BOOL CColorProfileList::GetCurrentProfile(CString& name, int& noProfile, int& generic)
{
    noProfile = 0;
    generic = 0;
    if (!m_pList)
        return FALSE;
    if (!ScanLib::HasColorProfiles())
    {
        noProfile = 1;
        return TRUE;
    }
    if (ScanLib::IsProfileDisabled(PROFILE_DEVICE_SCANNER))
    {
        generic = 1;
        return TRUE;
    }
    char first[kNameChars] = "";
    char second[kNameChars] = "";
    int group = 0;
    int entry = 0;
    if (ScanLib::GetCurrentProfile(PROFILE_DEVICE_SCANNER, first, second) &&
        ScanLib::FindProfile(m_pList, first, second, PROFILE_DEVICE_SCANNER, &group, &entry) == 0)
    {
        name = GetProfileName(group, entry);
        return TRUE;
    }
    return FALSE;
}

CString CColorProfileList::CopyProfileTableName(const ScanLibProfileList* list, int group, int entry)
{
    if (!list || !list->groups || group < 0 || group >= list->groupCount)
        return CString();
    const ScanLibProfileGroup& record = list->groups[group];
    if (!record.entries || entry < 0 || entry >= record.entryCount)
        return CString();
    const char* name = record.entries[entry].tableName;
    return CString(name, static_cast<int>(strnlen(name, sizeof(record.entries[entry].tableName))));
}

BOOL CColorProfileList::SelectProfile(const CString& name, int noProfile, int generic)
{
    if (!m_pList)
        return FALSE;
    char out[kNameChars] = "";
    if (noProfile)
        return ScanLib::SelectProfile(PROFILE_DEVICE_SCANNER, nullptr, PROFILE_GROUP_NONE, 0, out, 1) == 0;
    if (generic)
        return ScanLib::SelectProfile(PROFILE_DEVICE_SCANNER, nullptr, PROFILE_GROUP_GENERIC, 0, out, 1) == 0;
    int group = 0;
    int entry = 0;
    if (!FindProfile(name, group, entry))
        return FALSE;
    const CString table = CopyProfileTableName(m_pList, group, entry);
    return ScanLib::SelectProfile(PROFILE_DEVICE_SCANNER, table, group, entry, out, 1) == 0;
}
