// A page with one choice: whether a preview scan of the whole bed is made first (the controller's
// m_PrescanImage). It is not on the wizard's path; it can be made through its run-time class.
#pragma once

#include "pages/scnprpg.h"

class CPrescanPage : public CScanPropertyPage
{
    DECLARE_DYNCREATE(CPrescanPage)
public:
    CPrescanPage();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Checks one of the two radios by m_PrescanImage.
    void ShowChoice();
};
