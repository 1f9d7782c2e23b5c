// Delivery decisions: the overwrite question loop and the naming of a batch.
#include "core/delivery.h"

#include "core/outputname.h"
#include "core/qvxscan.h"
#include "foundation/rdlutils.h"
#include "pages/filtman.h"
#include "qvxscan/wscaninterface.h"
#include "resources/resource.h"

namespace
{
// Far more numbered files than any feeder holds: the walk over existing names stops there.
constexpr int MAX_BATCH_NUMBER = 1000;

CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('\\') + 1);
}
} // namespace

BOOL SettleOutputName(CString& path, int& yesToAll, BOOL askOverwrite, BOOL allowYesToAll, CDeliveryPrompts& prompts)
{
    while (askOverwrite && !yesToAll && CFilterManager::FileExists(path))
    {
        switch (prompts.AskOverwrite(path, allowYesToAll))
        {
        case CDeliveryPrompts::OVERWRITE_ALL:
            yesToAll = 1;
            return TRUE;
        case CDeliveryPrompts::OVERWRITE_YES:
            return TRUE;
        default:
            if (!prompts.AskOtherName(path) || path.IsEmpty())
                return FALSE;
        }
    }
    return !path.IsEmpty();
}

BOOL CollectExistingBatchFiles(const CString& base, int count, CStringArray& existing)
{
    existing.RemoveAll();
    for (int number = 0; number < MAX_BATCH_NUMBER; ++number)
    {
        CString numbered;
        if (!NumberedFileName(base, number, numbered))
            return FALSE;
        bool exists = CFilterManager::FileExists(numbered);
        if (exists)
            existing.Add(FileNameOf(numbered));
        if (!exists && number >= count)
            break;
    }
    return TRUE;
}

BOOL SaveAllImagesWith(CScanController& controller, CDeliveryPrompts& prompts)
{
    CString name;
    if (controller.m_ExpertCount <= 1)
    {
        controller.m_bAskOverwrite = 1;
        if (!controller.BuildOutputFileName(name, FALSE))
            return FALSE;
        if (!controller.m_bStandalone || controller.m_bYesToAll || !CFilterManager::FileExists(name))
            return TRUE;
        switch (prompts.AskOverwrite(name, FALSE))
        {
        case CDeliveryPrompts::OVERWRITE_ALL:
            controller.m_bYesToAll = 1;
            controller.m_bAskOverwrite = 0;
            return TRUE;
        case CDeliveryPrompts::OVERWRITE_YES:
            controller.m_bAskOverwrite = 0;
            return TRUE;
        default:
            return FALSE;
        }
    }

    CString base = controller.m_OutputPath;
    CStringArray held; // files to move out of the way of the new base
    CString chosenBase;
    for (BOOL firstQuestion = TRUE;; firstQuestion = FALSE)
    {
        CStringArray existing;
        if (!CollectExistingBatchFiles(base, controller.m_ExpertCount, existing))
            return FALSE;
        if (existing.GetSize() == 0)
        {
            BOOL allMoved = TRUE;
            if (!chosenBase.IsEmpty() && controller.m_pFilterManager)
                allMoved = controller.m_pFilterManager->RenameNumberedFiles(held, chosenBase);
            // With a single unnumbered name for every image, or a held file still in place, each image
            // must still ask before it replaces a file.
            controller.m_bAskOverwrite = controller.m_bDeliveringAll && allMoved ? 0 : 1;
            return TRUE;
        }
        int answer = prompts.AskBatchOverwrite(existing, firstQuestion);
        if (answer == CDeliveryPrompts::BATCH_OVERWRITE)
        {
            controller.m_bAskOverwrite = controller.m_bDeliveringAll ? 0 : 1;
            return TRUE;
        }
        CString head, extension;
        SplitAtFirstDot(base, head, extension);
        CString newBase = FileNameOf(head);
        if (answer != CDeliveryPrompts::BATCH_RENAME || !prompts.AskNewBase(newBase) || newBase.IsEmpty())
        {
            controller.m_bAskOverwrite = 1;
            return FALSE;
        }
        CString folder = head.Left(head.ReverseFind('\\') + 1);
        CString chosenExtension =
            controller.m_pFilterManager ? controller.m_pFilterManager->GetCurrentExtension() : extension;
        held.Copy(existing);
        base = folder + newBase + chosenExtension;
        // The existing files move to the new base; the batch keeps its own names.
        chosenBase = base;
    }
}

// Finds room for the file: while the drive is too small the user picks another folder, and later names
// keep it. FALSE when the user cancelled.
static BOOL SettleFolder(CScanController& controller, CDeliverySteps& steps)
{
    while (!steps.CheckSpace())
    {
        if (steps.IsCancelled())
            return FALSE;
        bool fixed = controller.m_bStandalone || (controller.m_pInterface && controller.m_pInterface->m_bAppPathFull);
        if (!fixed || controller.m_OutputPath.IsEmpty())
        {
            CString numbered;
            controller.BuildOutputFileName(numbered, FALSE);
            // From now on the host is not asked again, so the chosen folder holds for later images.
            if (!fixed && controller.m_pInterface)
                controller.m_pInterface->SetAppPathFull(1);
        }
        // The unnumbered name moves: each image of a batch adds its own number to it.
        CString path = controller.m_OutputPath;
        if (!steps.ChooseFolder(path))
            return FALSE;
        controller.m_OutputPath = path;
    }
    return !steps.IsCancelled();
}

BOOL DeliverImageWith(CScanController& controller, ImagePtr copy, CDeliverySteps& steps)
{
    if (!QVX_CHECK(copy))
        return FALSE;
    if (!SettleFolder(controller, steps))
        return FALSE;
    if (controller.m_bStandalone && controller.m_SaveRawData && !steps.SaveRawCopy(copy.get()))
        return FALSE;
    steps.ApplyColorPassReverse(copy.get());
    if (controller.m_RotationAngle != 0 && !controller.m_UIState)
    {
        ImagePtr rotated = steps.Rotate(copy.get());
        if (steps.IsCancelled() || !QVX_CHECK(rotated))
            return FALSE;
        copy = std::move(rotated);
    }
    // A failed preparation is a failed delivery: the unprocessed copy is not what the user chose.
    ImagePtr output = steps.PrepareOutput(std::move(copy));
    if (steps.IsCancelled())
        return FALSE;
    if (!output)
    {
        steps.ShowMessage(IDS_EXPORT_FAILED);
        return FALSE;
    }

    if (IsPrinterProcess(controller.m_ScanProcess))
    {
        if (!QVX_CHECK(controller.m_bStandalone))
            return FALSE;
        return steps.Print(output.get());
    }
    CString path;
    if (!controller.BuildOutputFileName(path, FALSE))
        return FALSE;
    if (controller.m_bStandalone &&
        !SettleOutputName(path, controller.m_bYesToAll, controller.m_bAskOverwrite, steps.RemainingScans() > 0, steps))
        return FALSE;
    if (!steps.Export(path, output.get()))
    {
        steps.ShowMessage(IDS_EXPORT_FAILED);
        return FALSE;
    }
    steps.SetDeliveredFile(path);
    if (!controller.m_bStandalone)
        steps.AnnounceFile(path);
    return TRUE;
}
