// The delivery questions through the wizard's question dialogs.
#include "core/questionprompts.h"

#include "core/qvxscan.h"
#include "pages/filtman.h"
#include "pages/questions/questions.h"
#include "resources/resource.h"

namespace
{
// Paths in messages are shortened to this many characters.
constexpr int MESSAGE_PATH_LENGTH = 40;
} // namespace

int CQuestionPrompts::AskOverwrite(const CString& path, BOOL allowYesToAll)
{
    CString format, message;
    LoadResString(format, IDS_ASK_OVERWRITE);
    message.Format(format, CFilterManager::CompactPath(path, MESSAGE_PATH_LENGTH));
    CQuestionYesAll question(message, allowYesToAll, m_pParent);
    question.DoModal();
    // The answer is taken from the dialog's field, not from DoModal's result. Anything other than
    // the two yes answers, such as a closed dialog that set neither, counts as no.
    switch (question.m_nAnswer)
    {
    case CQuestionYesAll::ANSWER_YES_TO_ALL:
        return OVERWRITE_ALL;
    case CQuestionYesAll::ANSWER_YES:
        return OVERWRITE_YES;
    default:
        return OVERWRITE_NO;
    }
}

BOOL CQuestionPrompts::AskOtherName(CString& path)
{
    // Without a controller there is nobody to ask, so the result is FALSE and the path stays as it
    // was.
    CScanController* controller = CScanController::Get();
    return controller && controller->AskOutputFileName(path);
}

int CQuestionPrompts::AskBatchOverwrite(const CStringArray& files, BOOL firstTime)
{
    CQuestionADF question(files, firstTime, m_pParent);
    question.DoModal();
    return question.m_nAnswer;
}

BOOL CQuestionPrompts::AskNewBase(CString& base)
{
    CQuestionRename question(base, m_pParent);
    // Cancelling leaves base untouched. After OK it is replaced even by an empty name, so a caller
    // must not use base when the result is FALSE.
    if (question.DoModal() != IDOK)
        return FALSE;
    base = question.GetName();
    return !base.IsEmpty();
}

void CQuestionPrompts::Tell(const CString& message)
{
    CQuestionOK question(message, m_pParent);
    question.DoModal();
}

BOOL CQuestionPrompts::AskYesNo(const CString& message)
{
    CQuestionYesNo question(message, m_pParent);
    return question.DoModal() == IDYES;
}

BOOL CQuestionPrompts::ConfirmDiskSpace(DiskSpaceVerdict verdict, double freeMegabytes, double outputMegabytes,
                                        double rawMegabytes)
{
    CString format, message;
    switch (verdict)
    {
    case DiskSpaceVerdict::TooSmallWithRawCopy:
        LoadResString(format, IDS_DISK_SPACE_WITH_RAW);
        // The second figure is the sum of both files: 500 for the output and 300 for the raw copy
        // are shown as 800. The resource string must take two floating-point values in this order.
        message.Format(format, freeMegabytes, outputMegabytes + rawMegabytes);
        AskYesNo(message);
        return FALSE;
    case DiskSpaceVerdict::TooSmall:
        LoadResString(format, IDS_DISK_SPACE);
        message.Format(format, freeMegabytes, outputMegabytes);
        Tell(message);
        return FALSE;
    default:
        return TRUE;
    }
}
