// The file page of a scan that goes straight to a file: the destination, and on Next the names of the
// whole batch are settled (existing files overwritten, renamed or kept) before the scan goes on.
#pragma once

#include "pages/output/filesave.h"

class CRawPage : public CFileSave
{
    DECLARE_DYNCREATE(CRawPage)
public:
    CRawPage();

    LRESULT OnWizardNext() override;
};
