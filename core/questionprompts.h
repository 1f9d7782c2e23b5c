// The delivery questions as the user sees them: the wizard's own question dialogs, owned by the sheet.
#pragma once

#include "core/delivery.h"

class CQuestionPrompts : public CDeliveryPrompts
{
public:
    explicit CQuestionPrompts(CWnd* parent) : m_pParent(parent) {}
    int AskOverwrite(const CString& path, BOOL allowYesToAll) override;
    // The quick file dialog that asks for another name belongs to the file output pages; until it is
    // there, No to the overwrite question ends the delivery, so the file stays as it is.
    BOOL AskOtherName(CString& path) override;
    int AskBatchOverwrite(const CStringArray& files, BOOL firstTime) override;
    BOOL AskNewBase(CString& base) override;

private:
    CWnd* m_pParent;
};
