// The steps of a delivery as a wizard run takes them: the controller's space check, folder choice, colour
// pass, rotation, output preparation, the host's export filters and printing, with the status dialog's
// progress and the wizard's question dialogs. DeliverImageWith (core/delivery.h) decides their order.
#pragma once

#include "core/delivery.h"
#include "core/questionprompts.h"

// The progress procedure of the host's export filters: data is the status text (may be null). Opens the
// status dialog when none is open; FALSE stops the filter (cancelled, or no dialog could be opened).
int __cdecl ScanProgressCallback(int percent, void* data);

// The name of the host program shown while the file is handed to it, chosen by the running program's
// file name without folder and extension (any case); "Halvo Application" for any other.
const char* HostProductName(const char* programBaseName);

class CControllerDeliverySteps : public CDeliverySteps
{
public:
    explicit CControllerDeliverySteps(CScanController& controller);

    int AskOverwrite(const CString& path, BOOL allowYesToAll) override;
    BOOL AskOtherName(CString& path) override;
    int AskBatchOverwrite(const CStringArray& files, BOOL firstTime) override;
    BOOL AskNewBase(CString& base) override;

    BOOL IsCancelled() override;
    BOOL CheckSpace() override;
    BOOL ChooseFolder(CString& path) override;
    BOOL SaveRawCopy(_rimage* image) override;
    void ApplyColorPassReverse(_rimage* image) override;
    ImagePtr Rotate(_rimage* image) override;
    ImagePtr PrepareOutput(ImagePtr image) override;
    int RemainingScans() override;
    void SetDeliveredFile(const CString& path) override;
    BOOL Export(const CString& path, _rimage* image) override;
    BOOL Print(_rimage* image) override;
    void AnnounceFile(const CString& path) override;
    void ShowMessage(UINT stringId) override;

private:
    CScanController& m_Controller;
    CQuestionPrompts m_Prompts;
};
