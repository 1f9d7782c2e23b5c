// The file page of a scan that goes through the wizard's corrections: the destination, with the
// all-images switch checked whenever the run holds several scanned images.
#pragma once

#include "pages/output/filesave.h"

class CFileSavePage : public CFileSave
{
    DECLARE_DYNCREATE(CFileSavePage)
public:
    CFileSavePage();

    BOOL OnInitDialog() override;

    int m_AllImagesCopy = 0; // the page's own copy of IDC_FILE_ALL_IMAGES

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAllImages();
    DECLARE_MESSAGE_MAP()
};
