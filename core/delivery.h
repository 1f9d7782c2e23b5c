// The questions of delivery and the decisions built on their answers, apart from the dialogs that ask
// them, so that the rule "a file the user did not agree to overwrite is never overwritten" can be proved
// without windows. The controller answers through the wizard's question dialogs; tests answer directly.
#pragma once

#include <classlib/classlib.h>

#include "qvxscan/hostimage.h"

class CScanController;

class CDeliveryPrompts
{
public:
    // The answers of the overwrite question, as its dialog gives them.
    enum OverwriteAnswer : int
    {
        OVERWRITE_ALL = 1,
        OVERWRITE_YES = 2,
        OVERWRITE_NO = 3,
    };
    // The answers of the batch question.
    enum BatchAnswer : int
    {
        BATCH_OVERWRITE = 0,
        BATCH_RENAME = 1,
        BATCH_CANCEL = 2,
    };
    virtual ~CDeliveryPrompts() = default;
    virtual int AskOverwrite(const CString& path, BOOL allowYesToAll) = 0;
    // Another name for a file the user would not overwrite; FALSE when cancelled.
    virtual BOOL AskOtherName(CString& path) = 0;
    // Overwriting is offered only the first time a batch asks.
    virtual int AskBatchOverwrite(const CStringArray& files, BOOL firstTime) = 0;
    // A new base name (offered without extension); FALSE when cancelled.
    virtual BOOL AskNewBase(CString& base) = 0;
};

// Settles the name one delivery writes. While the file exists and overwriting must be asked about
// (askOverwrite set, yesToAll not), the user is asked; No asks for another name, which is tested again.
// FALSE when the user cancelled: then nothing may be written.
BOOL SettleOutputName(CString& path, int& yesToAll, BOOL askOverwrite, BOOL allowYesToAll, CDeliveryPrompts& prompts);

// The file names (without folder) of the batch names of base that exist: numbers 0, 1, ... are tried
// while files exist or the number is below count. FALSE when base has no extension.
BOOL CollectExistingBatchFiles(const CString& base, int count, CStringArray& existing);

// Settles the names of a batch before it is delivered and decides m_bAskOverwrite: the overwrite
// question stays armed unless the user agreed to every file a name falls on. FALSE: the batch is not
// delivered.
BOOL SaveAllImagesWith(CScanController& controller, CDeliveryPrompts& prompts);

// The steps of one delivery that belong to other parts of the run (space check, folder choice, colour
// pass, rotation, output preparation, export, printing, the host's notice), so that the order of a
// delivery and its exits are one piece of code. Images passed by ImagePtr are taken over.
class CDeliverySteps : public CDeliveryPrompts
{
public:
    virtual BOOL IsCancelled() = 0;
    virtual BOOL CheckSpace() = 0;
    // A folder for the file; FALSE when the user cancelled.
    virtual BOOL ChooseFolder(CString& path) = 0;
    virtual BOOL SaveRawCopy(_rimage* image) = 0;
    virtual void ApplyColorPassReverse(_rimage* image) = 0;
    virtual ImagePtr Rotate(_rimage* image) = 0;
    // Null when the output cannot be made.
    virtual ImagePtr PrepareOutput(ImagePtr image) = 0;
    virtual int RemainingScans() = 0;
    // The record's file, once the image is in it.
    virtual void SetDeliveredFile(const CString& path) = 0;
    virtual BOOL Export(const CString& path, _rimage* image) = 0;
    // FALSE when cancelled before the image went to the printer.
    virtual BOOL Print(_rimage* image) = 0;
    virtual void AnnounceFile(const CString& path) = 0;
    virtual void ShowMessage(UINT stringId) = 0;
};

// Delivers one image (the full-size copy, which it owns and frees on every road). TRUE only when the
// file was written or the image printed.
BOOL DeliverImageWith(CScanController& controller, ImagePtr copy, CDeliverySteps& steps);
