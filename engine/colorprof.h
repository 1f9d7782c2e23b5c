// The host's colour profiles for scanners: their display names, which one the host uses now, and making
// one current, so that the controller can correct a scan with the scanner setting's profile and restore
// the host's choice afterwards.
#pragma once

#include <classlib/classlib.h>

#include "qvxscan/scanlib_types.h"

class CColorProfileList : public CStringArray
{
public:
    CColorProfileList();
    ~CColorProfileList() override;
    CColorProfileList(const CColorProfileList&) = delete;
    CColorProfileList& operator=(const CColorProfileList&) = delete;

    // The two name texts of an entry joined with " - "; empty without a list.
    CString GetProfileName(int group, int entry);
    BOOL FindProfile(const CString& name, int& group, int& entry);
    BOOL GetCurrentProfile(CString& name, int& noProfile, int& generic);
    BOOL SelectProfile(const CString& name, int noProfile, int generic);
    BOOL IsOpen() const { return m_pList != nullptr; }

    // The table name of an entry, read from the host's list record; empty when out of range.
    static CString CopyProfileTableName(const ScanLibProfileList* list, int group, int entry);

private:
    ScanLibProfileList* m_pList = nullptr;
};
