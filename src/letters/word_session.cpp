/*
 * Starts one Word for the process, keeps it behind a global session object, and drives it through
 * macros of the add-in template. GetWordApplication creates the session on first need, loads the
 * template, and only then runs the macros that live in it. COM errors are mostly caught at each
 * step and turned into a false result, so callers test results rather than catch. Letting go of
 * the session only drops references; Word itself ends through QuitWordIfIdle, which spares a Word
 * that is visible or has documents open.
 */
#include "src/letters/word_session.h"

#include "include/host/core/directories.h"
#include "include/host/forms/progress.h"
#include "include/host/util/ops.h"
#include "include/platform/com/com_error.h"
#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "src/frame/intgutil/office_apps.h"
#include "src/frame/intgutil/office_messages.h"
#include "src/frame/module_instance.h"
#include "src/letters/word_automation.h"

#include <cstdlib>
#include <string>

CWordApplication* gWordApplication = nullptr;

namespace
{

namespace Id = Word::DispId;
using Letters::gWordVersion;

constexpr int32_t kOldestWord = 9;
constexpr SHORT kTooOld = 26;
constexpr SHORT kAddInNotLoaded = 6;
constexpr SHORT kProgressCaptions = 1701;
constexpr SHORT kSettingUpWord = 4;
constexpr SHORT kWorkingMode = 1;
constexpr const char* kAddInFile = "LHWord.dot";
// Passed as text because the field entries in InstallMenuItems also send their masks as printed
// numbers.
constexpr const char* kLogoMask = "32";
constexpr const char* kLogoText = "Insert My Company Logo";
constexpr const char* kAddMergeField = "LHAddMergeField";
constexpr const char* kInsertPicture = "LHShowWordDialogInsertPicture";

// The format must hold exactly one %d, which receives gWordVersion; that is still 0 when the
// failure comes before the version was read.
void Trace(const char* format, const Util::SourceContext& where = {})
{
    Util::Ops::MessageFunctor(Util::TraceLevel::Failure, Util::TraceEvent::Failure, where)(format, gWordVersion);
}

} // namespace

// A COM error does not leave the constructor. Failure shows only as a null Word(), which callers
// have to test before they use the session.
CWordApplication::CWordApplication()
{
    WaitCursor wait;
    try
    {
        IDispatch* created = nullptr;
        const HRESULT started = CreateMsoApp(kWordProgId, &created);
        // The false makes the smart pointer take over the reference that came with the new object
        // instead of adding a second one, which would never be released.
        m_word = IDispatchPtr(created, false);
        if (FAILED(started))
        {
            MSOfficeAppNotInstalled(MSIntgAppWord);
            m_word = nullptr;
            return;
        }
        if (!VersionIsOk(true))
            m_word = nullptr;
        else
            Dispatch::Put(m_word, Id::Application::kVisible, false);
    }
    catch (const _com_error&)
    {
        m_word = nullptr;
        Trace("CWordApplication constructor failed with unknown error. Word version = %d.");
    }
}

// The release is done by hand inside a try so that a COM error is traced here; an exception
// leaving a destructor would end the program.
CWordApplication::~CWordApplication()
{
    try
    {
        m_word = nullptr;
    }
    catch (const _com_error&)
    {
        Trace("CWordApplication destructor failed releasing the Word interface. Word version = %d.");
    }
}

// Also stores the version for the trace lines. COM errors pass through to the caller; the
// constructor catches them.
unsigned char CWordApplication::VersionIsOk(unsigned char showMessage)
{
    const std::string version = Dispatch::Get<std::string>(m_word, Id::Application::kVersion);
    // atol stops at the point, so "16.0" gives 16 and "8.0" gives 8, which is below the limit.
    // Text without leading digits gives 0 and counts as too old.
    gWordVersion = static_cast<int32_t>(std::atol(version.c_str()));
    if (gWordVersion < kOldestWord && showMessage)
        MSIntgErrorEx(kTooOld, version.c_str());
    return gWordVersion >= kOldestWord;
}

// The macro belongs to the template, so LoadTemplateAddIn has to succeed first.
unsigned char CWordApplication::SetDataPath()
{
    try
    {
        Letters::RunMacroOnParent(m_word, "LHSetDataPath", {_variant_t(GetStartupDir())});
        return true;
    }
    catch (const _com_error&)
    {
        Trace("CWordApplication::SetDataPath failed to set data path in Word version = %d.");
        return false;
    }
}

// The delete macro runs before the create macro; if it raises, nothing is created and the answer
// is false.
unsigned char CWordApplication::InstallToolbars()
{
    try
    {
        Letters::RunMacro(m_word, "LHDeleteToolbars");
        Letters::RunMacro(m_word, "LHCreateToolbars");
        return true;
    }
    catch (const _com_error&)
    {
        Trace("CWordApplication::InstallToolbars failed to install toolbars in Word version = %d.");
        return false;
    }
}

// Walks m_fields, so BuildMergeFieldList must have run; with an empty list only the logo entry is
// added. The first macro that raises stops the loop, and entries added before it stay.
unsigned char CWordApplication::InstallMenuItems()
{
    DoWorking(GetModuleInstance(), static_cast<LONG>(m_fields.size()), kProgressCaptions, kSettingUpWord, kWorkingMode);
    try
    {
        char mask[kMergeFieldTextSize];
        char description[kMergeFieldTextSize];
        char keyword[kMergeFieldTextSize];
        for (const std::unique_ptr<LHWordMergeFieldBase>& field : m_fields)
        {
            // Counted before the skip below, so that the steps add up to the m_fields.size()
            // announced to DoWorking.
            Percent(1, false);
            const uint32_t types = field->GetLetterTypes();
            // A field that belongs to no letter type gets no menu entry.
            if (types == 0)
                continue;
            std::snprintf(mask, sizeof mask, "%u", types);
            // Each _variant_t makes its own string copy, so the three buffers can be used again
            // for the next field.
            Letters::RunMacroOnParent(m_word, "LHAddMenuItem",
                                      {_variant_t(mask), _variant_t(field->GetDescription(description)),
                                       _variant_t(field->GetName(keyword)), _variant_t(kAddMergeField)});
        }
        // The logo entry passes the startup folder where a field passes its name, and a different
        // macro to run.
        Letters::RunMacroOnParent(
            m_word, "LHAddMenuItem",
            {_variant_t(kLogoMask), _variant_t(kLogoText), _variant_t(GetStartupDir()), _variant_t(kInsertPicture)});
        EndWorking();
        return true;
    }
    catch (const _com_error&)
    {
        // The progress display has to be closed on this path too, since the call above was skipped
        // by the exception.
        EndWorking();
        Trace("CWordApplication::InstallMenuItems failed to install menu items in Word version = %d.");
        return false;
    }
}

// The return value tells whether the macro ran, and shown holds what it answered. On failure shown
// keeps the caller's value.
unsigned char CWordApplication::ShowOTMInVB(unsigned char& shown)
{
    try
    {
        const _variant_t answer = Letters::RunMacroOnParent(m_word, "LHShowOTM", {});
        shown = Com::ValueAs<bool>(answer);
        return true;
    }
    catch (const _com_error&)
    {
        Trace("CWordApplication::ShowOTMInVB failed in Word version = %d.");
        return false;
    }
}

// True means only that no COM error was raised; the macro's own answer is not looked at.
unsigned char CWordApplication::ConvertToTable(int32_t rows, int32_t columns, bool bordered)
{
    try
    {
        Letters::RunMacroOnParent(m_word, "LHConvertToTable",
                                  {_variant_t(rows), _variant_t(columns), _variant_t(bordered)});
        return true;
    }
    catch (const _com_error&)
    {
        Trace("CWordApplication::ConvertToTable failed in Word version = %d.");
        return false;
    }
}

void CWordApplication::BuildMergeFieldList()
{
    // A flag is tested rather than the list, so even an empty catalogue is made once. It also
    // keeps pointers from LHWordGetMergeFieldList good, as the list is not replaced during a
    // session.
    if (m_fieldsBuilt)
        return;
    m_fields = MakeMergeFieldCatalogue();
    m_fieldsBuilt = true;
}

// Answers null when the session can't be set up. The half-made session is then removed, so the
// next call starts again from nothing.
void GetWordApplication(IDispatchPtr& word)
{
    word = nullptr;
    if (!gWordApplication)
    {
        // The global is set before the checks because LoadTemplateAddIn and RegisterEventHandler
        // read it. The order of the checks matters: Word must exist before the template is loaded,
        // and the template before its macros run.
        gWordApplication = new CWordApplication();
        if (!gWordApplication->Word() || !LoadTemplateAddIn() || !RegisterEventHandler() ||
            !gWordApplication->SetDataPath())
        {
            // A reference of its own, which QuitWordIfIdle clears without touching the session's
            // pointer.
            IDispatchPtr copy(gWordApplication->Word());
            QuitWordIfIdle(copy, true);
            ReleaseWordApplication();
            return;
        }
    }
    word = gWordApplication->Word();
}

void EndWordSession()
{
    // Quitting comes before the release, while the session can still supply the Word pointer.
    if (gWordApplication)
    {
        IDispatchPtr word(gWordApplication->Word());
        QuitWordIfIdle(word, true);
    }
    ReleaseWordApplication();
}

// Destroys the merge-field list as well, so a pointer from LHWordGetMergeFieldList must not be
// used afterwards. Calling it with no session does nothing.
void ReleaseWordApplication()
{
    delete gWordApplication;
    gWordApplication = nullptr;
}

// The list is empty until BuildMergeFieldList has run.
const MergeFieldList* LHWordGetMergeFieldList()
{
    if (!Util::Ops::Verify(gWordApplication != nullptr, "gWordApplication"))
        return nullptr;
    return &gWordApplication->Fields();
}

// The result points into a static string that the next call rewrites. No separator is added, so
// the startup folder has to end with one.
const char* GetWordTemplatePath()
{
    static std::string path;
    path = std::string(GetStartupDir()) + kAddInFile;
    return path.c_str();
}

unsigned char LoadTemplateAddIn()
{
    try
    {
        const IDispatchPtr addIns = Dispatch::Get<IDispatchPtr>(gWordApplication->Word(), Id::Application::kAddIns);
        // The 0 only enters the template in Word's list of add-ins; setting Installed afterwards
        // is what loads it and makes its macros available.
        const IDispatchPtr addIn =
            Dispatch::Call<IDispatchPtr>(addIns, Id::AddIns::kAdd, GetWordTemplatePath(), static_cast<int16_t>(0));
        Dispatch::Put(addIn, Id::AddIn::kInstalled, true);
        return true;
    }
    catch (const _com_error&)
    {
        MSIntgError(kAddInNotLoaded);
        return false;
    }
}

// Fails without a message or trace; GetWordApplication answers a false by giving up the session.
unsigned char RegisterEventHandler()
{
    try
    {
        Letters::RunMacro(gWordApplication->Word(), "LHRegister_Event_Handler");
        return true;
    }
    catch (const _com_error&)
    {
        return false;
    }
}

// Needs an existing session. The catalogue is built first because InstallMenuItems makes one entry
// from each usable field.
unsigned char InstallLetterTools()
{
    if (gWordApplication->Word())
    {
        gWordApplication->BuildMergeFieldList();
        if (gWordApplication->InstallToolbars() && gWordApplication->InstallMenuItems())
            return true;
    }
    IDispatchPtr copy(gWordApplication->Word());
    QuitWordIfIdle(copy, true);
    return false;
}

// False stands both for a COM error and for a macro that answered false; the caller can't tell
// them apart.
unsigned char PrintEnvelope(unsigned char isLast, unsigned char printReturnAddress, unsigned char barcode,
                            const Util::TString<char>& sizeName, const Util::TString<char>& returnAddress,
                            const Util::TString<char>& address)
{
    try
    {
        const _variant_t answer = Letters::RunMacroOnParent(
            gWordApplication->Word(), "LHPrintEnvelope",
            {_variant_t(static_cast<bool>(isLast)), _variant_t(static_cast<bool>(printReturnAddress)),
             _variant_t(static_cast<bool>(barcode)), _variant_t(sizeName.c_str()), _variant_t(returnAddress.c_str()),
             _variant_t(address.c_str())});
        return Com::ValueAs<bool>(answer);
    }
    catch (const _com_error&)
    {
        return false;
    }
}

// A null pointer is accepted and answers false.
unsigned char QuitWordIfIdle(IDispatchPtr& word, unsigned char swallowErrors)
{
    bool quit = false;
    try
    {
        if (word && !Dispatch::Get<bool>(word, Id::Application::kVisible))
        {
            const IDispatchPtr documents = Dispatch::Get<IDispatchPtr>(word, Id::Application::kDocuments);
            if (Dispatch::Get<int32_t>(documents, Id::Documents::kCount) == 0)
            {
                // Set before the call, so that an error raised by Quit itself still answers true
                // when errors are swallowed.
                quit = true;
                Dispatch::Call(word, Id::Application::kQuit, Dispatch::Missing, Dispatch::Missing, Dispatch::Missing);
            }
        }
    }
    catch (const _com_error&)
    {
        // Cleared before the rethrow, so the caller's pointer is released whichever way the
        // function ends.
        word = nullptr;
        if (!swallowErrors)
            throw;
        return quit;
    }
    word = nullptr;
    return quit;
}

// The pointer is taken by value, so this reference lasts when the session's own is dropped at the
// end. COM errors are not caught; one raised here skips the release and leaves the session in
// place.
void ShowWordToUser(IDispatchPtr word, unsigned char showToolbars)
{
    Dispatch::Put(word, Id::Application::kVisible, true);
    Dispatch::Call(word, Id::Application::kActivate);
    Dispatch::Put(word, Id::Application::kWindowState, Word::wdWindowStateMaximize);
    if (showToolbars)
        Letters::RunMacro(word, "LHShowHideToolbars");
    ReleaseWordApplication();
}
