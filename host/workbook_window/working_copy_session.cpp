#include "host/workbook_window/working_copy_session.h"

#include "include/platform/excel/application.h"
#include "office/excel/application.h"
#include "office/excel/macros/import_template_macros.h"
#include "office/excel/workbook.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

extern char** environ;

namespace WorkbookWindow
{

namespace
{

constexpr const char* kOpener = "xdg-open";
constexpr const char* kCopyExtension = ".xlsx";
constexpr const char* kFolderName = "Ledgerhawk/Working Copies";
constexpr int kMostCopiesOfOneName = 1000;

Xl::Application AsApplication(const _com_ptr_t<ExcelServer::Application>& application)
{
    return Xl::Application(IDispatchPtr(static_cast<Excel::_Application*>(application.GetInterfacePtr())));
}

Xl::Workbook AsWorkbook(const _com_ptr_t<ExcelServer::Workbook>& workbook)
{
    return Xl::Workbook(IDispatchPtr(static_cast<Excel::_Workbook*>(workbook.GetInterfacePtr())));
}

/// A name in the folder that no file has yet: "Book1.xlsx", then "Book1 (2).xlsx" ...
std::filesystem::path UnusedName(const std::filesystem::path& folder, const std::string& stem)
{
    std::error_code error;
    for (int number = 1; number < kMostCopiesOfOneName; ++number)
    {
        const std::string suffix = number == 1 ? "" : " (" + std::to_string(number) + ")";
        const std::filesystem::path candidate = folder / (stem + suffix + kCopyExtension);
        if (!std::filesystem::exists(candidate, error))
            return candidate;
    }
    return folder / (stem + " (new)" + kCopyExtension);
}

std::string ProblemOf(const _com_error& error)
{
    const _bstr_t description(error.Description(), false);
    const std::string text = description.length() > 0 ? description.Narrow() : std::string();
    return text.empty() ? std::string("The spreadsheet could not be saved.") : text;
}

} // namespace

WorkingCopySession::WorkingCopySession(_com_ptr_t<ExcelServer::Application> application,
                                       _com_ptr_t<ExcelServer::Workbook> workbook, std::filesystem::path folder)
    : m_application(std::move(application)), m_workbook(std::move(workbook))
{
    m_title = m_workbook->Name();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    m_copy = UnusedName(folder, std::filesystem::path(m_title).stem().string());
}

WorkingCopySession::~WorkingCopySession()
{
    // Reap an opener that has ended, so that it leaves no trace in the process table.
    while (waitpid(-1, nullptr, WNOHANG) > 0)
    {
    }
    if (!HasUnsavedTyping())
    {
        std::error_code error;
        std::filesystem::remove(m_copy, error);
    }
}

std::filesystem::path WorkingCopySession::DefaultFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != 0)
        return std::filesystem::path(data) / kFolderName;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != 0)
        return std::filesystem::path(home) / ".local/share" / kFolderName;
    return std::filesystem::temp_directory_path() / kFolderName;
}

std::optional<std::size_t> WorkingCopySession::CopyFingerprint() const
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(m_copy, error);
    const auto size = error ? 0 : std::filesystem::file_size(m_copy, error);
    if (error)
        return std::nullopt;
    if (m_stamp && m_stamp->time == time && m_stamp->size == size)
        return m_stamp->fingerprint;
    std::ifstream file(m_copy, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    m_stamp = Stamp{time, size, std::hash<std::string>{}(bytes)};
    return m_stamp->fingerprint;
}

bool WorkingCopySession::Write()
{
    try
    {
        AsWorkbook(m_workbook).SaveCopyAs(m_copy.string());
        m_synced = CopyFingerprint();
        return m_synced.has_value();
    }
    catch (const _com_error&)
    {
        return false;
    }
}

bool WorkingCopySession::OpenInDesktop()
{
    // The path is one argument of the opener, never a command line: no shell sees it.
    std::string program = kOpener;
    std::string path = m_copy.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t child = 0;
    return posix_spawnp(&child, kOpener, nullptr, nullptr, argv, environ) == 0;
}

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
    m_workbook->Reload(m_copy);
    Office::CustomProperties& properties = m_workbook->Model().Custom();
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
        const std::optional<std::size_t> now = CopyFingerprint();
        if (!now)
            return {{}, "The working copy " + m_copy.string() + " can no longer be read."};
        if (now != m_synced)
            TakeWorkingCopy();
        const Xl::Workbook workbook = AsWorkbook(m_workbook);
        if (target == m_workbook->File())
            workbook.Save();
        else
            workbook.SaveAs(target.string());
        m_synced = now;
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
        return {{}, ProblemOf(error)};
    }
    return outcome;
}

bool WorkingCopySession::HasUnsavedTyping() const
{
    const std::optional<std::size_t> now = CopyFingerprint();
    return now.has_value() && now != m_synced;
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
