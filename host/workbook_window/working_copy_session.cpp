/*
 * Moves a workbook's content out to an ".xlsx" copy and back again, driving the workbook through
 * its automation interface. Write makes the copy; Save takes it back if it has changed and then
 * saves the workbook; AddMyData does a Save and then runs the macro that marks the file for
 * import. Each step records what the workbook already has, so that later calls can tell new typing
 * from old. COM errors don't leave these methods: they become false, a problem text or "gone".
 */
#include "host/workbook_window/working_copy_session.h"

#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/macros/import_template_macros.h"
#include "office/excel/workbook.h"

namespace WorkbookWindow
{

namespace
{

constexpr const char* kCopyExtension = ".xlsx";

Xl::Application AsApplication(const _com_ptr_t<ExcelServer::Application>& application)
{
    return Xl::Application(IDispatchPtr(static_cast<Excel::_Application*>(application.GetInterfacePtr())));
}

Xl::Workbook AsWorkbook(const _com_ptr_t<ExcelServer::Workbook>& workbook)
{
    return Xl::Workbook(IDispatchPtr(static_cast<Excel::_Workbook*>(workbook.GetInterfacePtr())));
}

// The answer is never empty: a SaveOutcome with no file and no problem would read as a request for
// a name.
std::string ProblemOf(const _com_error& error)
{
    const _bstr_t description(error.Description(), false);
    const std::string text = description.length() > 0 ? description.Narrow() : std::string();
    return text.empty() ? std::string("The spreadsheet could not be saved.") : text;
}

} // namespace

// Each member is built from the one before it, m_title from m_workbook and m_copy from m_title, so
// their order in the class matters. A title "Import1.xls" gives the copy the base name "Import1".
WorkingCopySession::WorkingCopySession(_com_ptr_t<ExcelServer::Application> application,
                                       _com_ptr_t<ExcelServer::Workbook> workbook, std::filesystem::path folder)
    : m_application(std::move(application)), m_workbook(std::move(workbook)), m_title(m_workbook->Name()),
      m_copy(folder, std::filesystem::path(m_title).stem().string(), kCopyExtension)
{
}

WorkingCopySession::~WorkingCopySession() = default;

bool WorkingCopySession::Write()
{
    try
    {
        AsWorkbook(m_workbook).SaveCopyAs(m_copy.Path().string());
        // Marked at once, so that the content just written doesn't count as the user's typing.
        return m_copy.MarkTaken();
    }
    catch (const _com_error&)
    {
        return false;
    }
}

// Empty means either closed or unnamed. Save rules out the first with IsGone before it asks.
std::filesystem::path WorkingCopySession::SaveTarget() const
{
    if (!m_workbook->IsOpen())
        return {};
    if (!m_workbook->File().empty())
        return m_workbook->File();
    return ExcelServer::ImportTemplateMacros::SaveAsNameOf(*m_workbook);
}

void WorkingCopySession::TakeWorkingCopy()
{
    // A spreadsheet program may drop document properties that it doesn't show; they belong to the workbook, not to
    // the user's typing, so the workbook keeps every one that the copy lost.
    const Office::CustomProperties kept = m_workbook->Model().Custom();
    // `kept` has to be a copy made before this call, which replaces the workbook's content.
    m_workbook->Reload(m_copy.Path());
    Office::CustomProperties& properties = m_workbook->Model().Custom();
    // The copy's values win: if the workbook had A=1 and B=2 and the copy brings back only A=5,
    // the result is A=5 and B=2.
    for (const Office::CustomProperty& property : kept.All())
        if (properties.Find(property.name) == nullptr)
            properties.Set(property.name, property.value);
}

SaveOutcome WorkingCopySession::Save(const std::filesystem::path& chosen)
{
    if (IsGone())
        return {{}, "The spreadsheet is no longer open."};
    std::filesystem::path target = SaveTarget();
    if (target.empty())
        target = chosen;
    if (target.empty())
        return {};
    try
    {
        // Taken before the copy is read: if the spreadsheet program writes the file again
        // meanwhile, the mark set below is the older one and the newer typing still counts as
        // untaken.
        const std::optional<std::size_t> now = m_copy.Fingerprint();
        if (!now)
            return {{}, "The working copy " + m_copy.Path().string() + " can no longer be read."};
        if (m_copy.HasUntaken())
            TakeWorkingCopy();
        const Xl::Workbook workbook = AsWorkbook(m_workbook);
        // A name that the template suggests or the user chose differs from the current file and
        // goes through SaveAs.
        if (target == m_workbook->File())
            workbook.Save();
        else
            workbook.SaveAs(target.string());
        // Reached only after a successful save; when saving throws, the typing stays untaken and
        // the next Save reads it again.
        m_copy.MarkTaken(now);
        return {m_workbook->File(), {}};
    }
    catch (const _com_error& error)
    {
        return {{}, ProblemOf(error)};
    }
}

SaveOutcome WorkingCopySession::AddMyData(const std::filesystem::path& chosen)
{
    SaveOutcome outcome = Save(chosen);
    if (outcome.saved.empty())
        return outcome;
    try
    {
        AsApplication(m_application).Run("MarkForImport", outcome.saved.string());
    }
    catch (const _com_error& error)
    {
        // The file has been written by now; the empty `saved` says that it wasn't marked.
        return {{}, ProblemOf(error)};
    }
    return outcome;
}

bool WorkingCopySession::HasUnsavedTyping() const
{
    return m_copy.HasUntaken();
}

void WorkingCopySession::NoticeTyping()
{
    if (IsGone() || !HasUnsavedTyping())
        return;
    try
    {
        AsWorkbook(m_workbook).SetSaved(false);
    }
    catch (const _com_error&)
    {
        // The workbook is closing; there is nothing left to mark.
    }
}

void WorkingCopySession::Close()
{
    try
    {
        if (m_workbook->IsOpen())
            AsWorkbook(m_workbook).Close(false);
    }
    catch (const _com_error&)
    {
        // Quit below closes whatever is left.
    }
    // A separate try, so that a workbook that fails to close doesn't keep the application from
    // quitting.
    try
    {
        AsApplication(m_application).Quit();
    }
    catch (const _com_error&)
    {
        // It had already gone.
    }
}

bool WorkingCopySession::IsGone() const
{
    if (!m_workbook->IsOpen())
        return true;
    // The value of Visible doesn't matter; the call is a probe that throws once the application no
    // longer answers.
    try
    {
        (void)AsApplication(m_application).Visible();
        return false;
    }
    catch (const _com_error&)
    {
        return true;
    }
}

bool WorkingCopySession::Shows(const ExcelServer::Application& application) const
{
    return m_application.GetInterfacePtr() == &application;
}

} // namespace WorkbookWindow
