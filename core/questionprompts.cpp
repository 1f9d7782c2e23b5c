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

BOOL CQuestionPrompts::AskOtherName(CString&)
{
    return FALSE;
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
    if (question.DoModal() != IDOK)
        return FALSE;
    base = question.GetName();
    return !base.IsEmpty();
}
