/*
 * Drives Word through COM automation to create, open and retag letter templates. The three entry
 * points share one path: check the file path, get the Word application, then work on the document
 * inside a try block, so that COM errors end here and not in the caller. Creating and retagging
 * both set the letter type through SetDocumentLetterType, which lets its errors pass to them. They
 * differ in how they clean up, since the Word session outlives a single call and must be given up
 * once its Word has quit.
 */
#include "src/letters/template_documents.h"

#include "include/host/forms/progress.h"
#include "include/host/util/ops.h"
#include "include/platform/com/com_error.h"
#include "include/platform/com/dispatch_call.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/letters/letters_usage.h"
#include "src/letters/word_automation.h"
#include "src/letters/word_session.h"

#include <array>
#include <cstring>

namespace
{

namespace Id = Word::DispId;

constexpr size_t kLongestPath = 260;
constexpr SHORT kCannotOpen = 13;
constexpr SHORT kCannotRetag = 15;

/// The document-property macro of each letter type, by `LHLetterTypes`.
constexpr std::array<const char*, 8> kLetterTypeMacros{
    "LHSetDocPropertyToCollectionLetter", "LHSetDocPropertyToCustomerLetter",   "LHSetDocPropertyToVendorLetter",
    "LHSetDocPropertyToEmployeeLetter",   "LHSetDocPropertyToOtherNamesLetter", "LHSetDocPropertyToAllNamesLetter",
    "LHSetDocPropertyToInvoiceLetter",    "LHSetDocPropertyToEstimateLetter",
};

// A null path fails too, and is tested first so that strlen isn't called on it.
bool PathFits(const char* fullPathName)
{
    return Util::Ops::Verify(fullPathName && std::strlen(fullPathName) <= kLongestPath,
                             "strlen(fullPathName) <= FILENAME_MAX");
}

// The format must hold exactly one integer place, which is filled with the Word version.
void Trace(const char* format, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)(format,
                                                                                           Letters::gWordVersion);
}

// A failure in either call leaves as a _com_error, so callers need a try block around it.
IDispatchPtr OpenDocument(IDispatch* word, const char* fullPathName)
{
    const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(word, Id::Application::kDocuments);
    return Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kOpen, fullPathName);
}

/// Closes a document of ours without saving it, after a failure; a second failure changes nothing.
} // namespace

void SetDocumentLetterType(IDispatch* word, IDispatch* document, LHLetterTypes type)
{
    // RunMacro gets the application and a macro name but no document, so activating this document
    // first is what directs the macro at it.
    Dispatch::Call(document, Id::Document::kActivate);
    // The type is the index into the table, so the table must keep the order of LHLetterTypes. A
    // type outside it runs no macro and raises no error; the document is just left active.
    if (type >= 0 && static_cast<size_t>(type) < kLetterTypeMacros.size())
        Letters::RunMacro(word, kLetterTypeMacros[static_cast<size_t>(type)]);
}

unsigned char LHWordCreateNewFile(const char* fullPathName, LHLetterTypes type)
{
    if (!PathFits(fullPathName))
        return false;
    WaitCursor wait;
    IDispatchPtr word;
    GetWordApplication(word);
    if (!word)
        return false;
    // Declared outside the try block so that the handler can reach it. It is still null if the
    // failure came before the document was added.
    IDispatchPtr document;
    try
    {
        const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(word, Id::Application::kDocuments);
        document = Dispatch::Call<IDispatchPtr>(documents, Id::Documents::kAdd);
        // The type is set before saving, so that the property is part of the file on disk.
        SetDocumentLetterType(word, document, type);
        Dispatch::Call(document, Id::Document::kSaveAs, fullPathName, Word::wdFormatDocument);
        InstallLetterTools();
        TrackLettersUsage(kTemplateCreatedOrOpened, kCollectionLetter, false);
        ShowWordToUser(word, true);
        return true;
    }
    catch (const _com_error&)
    {
        // A failed creation is only traced and reported by the return value; this function shows
        // no message of its own.
        Trace("CWordApplication::LHWordCreateNewFile failed in Word version = %d.");
        // The new document that could not be saved is nobody's: it goes, and so does a Word left with nothing.
        Letters::CloseUnsaved(document);
        EndWordSession();
        return false;
    }
}

unsigned char LHWordOpenFile(const char* fullPathName)
{
    if (!PathFits(fullPathName))
        return false;
    WaitCursor wait;
    IDispatchPtr word;
    GetWordApplication(word);
    if (!word)
        return false;
    try
    {
        const IDispatchPtr document = OpenDocument(word, fullPathName);
        Dispatch::Call(document, Id::Document::kActivate);
        InstallLetterTools();
        TrackLettersUsage(kTemplateCreatedOrOpened, kCollectionLetter, false);
        ShowWordToUser(word, true);
        return true;
    }
    catch (const _com_error& error)
    {
        // A message appears only when the error carries a failure code, but the cleanup below runs
        // either way.
        if (error.Error() != S_OK)
            MSIntgError(kCannotOpen);
        try
        {
            // Quit takes three optional arguments, all passed as missing. It has its own try block
            // so that a second error doesn't leave the handler before the session is released.
            Dispatch::Call(word, Id::Application::kQuit, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
        }
        catch (const _com_error&)
        {
            // A Word that can't be told to quit has ended already.
        }
        // Word has been told to quit, so the held application is given up whether or not the call
        // succeeded; the next operation has to obtain it anew.
        ReleaseWordApplication();
        return false;
    }
}

// Has no result: a caller can't tell success from failure, and the user learns of a COM error by
// message only. On success the document is closed again and Word isn't shown.
void LHWordSetLetterType(const char* fullPathName, LHLetterTypes type)
{
    if (!PathFits(fullPathName))
        return;
    WaitCursor wait;
    IDispatchPtr word;
    GetWordApplication(word);
    if (!word)
        return;
    IDispatchPtr document;
    try
    {
        document = OpenDocument(word, fullPathName);
        SetDocumentLetterType(word, document, type);
        // Saved explicitly before closing, so the new type is on disk by the time the document
        // goes.
        Dispatch::Call(document, Id::Document::kSave);
        Dispatch::Call(document, Id::Document::kClose, Word::wdSaveChanges);
    }
    catch (const _com_error& error)
    {
        if (error.Error() != S_OK)
            MSIntgError(kCannotRetag);
        // The document may be open with its type half changed; closing it unsaved keeps the file
        // as it was last saved.
        Letters::CloseUnsaved(document);
        // A session whose Word has quit is of no use to the next operation.
        if (QuitWordIfIdle(word, true))
            ReleaseWordApplication();
    }
}
