#pragma once

// A workbook shown to the user through a working copy: the workbook is written to an ".xlsx" file that the desktop's
// spreadsheet program edits, and taken back from it when the user saves or adds the data. The copy is removed when
// the session ends only while it holds nothing that the workbook lacks, so the user's typing is never thrown away.

#include "host/desktop/working_copy.h"
#include "include/platform/com/com_ptr.h"

#include <filesystem>
#include <string>

namespace ExcelServer
{
class Application;
class Workbook;
} // namespace ExcelServer

namespace WorkbookWindow
{

/// What a save answers: the file saved, or why nothing was.
struct SaveOutcome
{
    std::filesystem::path saved;
    std::string problem;
    bool NeedsName() const { return saved.empty() && problem.empty(); }
};

class WorkingCopySession
{
public:
    WorkingCopySession(_com_ptr_t<ExcelServer::Application> application, _com_ptr_t<ExcelServer::Workbook> workbook,
                       std::filesystem::path folder);
    ~WorkingCopySession();
    WorkingCopySession(const WorkingCopySession&) = delete;
    WorkingCopySession& operator=(const WorkingCopySession&) = delete;

    /// The folder of working copies when none is given: the user's data folder.
    static std::filesystem::path DefaultFolder() { return Desktop::WorkingCopy::DefaultFolder(); }

    std::string Title() const { return m_title; }
    const std::filesystem::path& WorkingCopy() const { return m_copy.Path(); }
    /// Writes the working copy from the workbook; false when it could not be written.
    bool Write();
    /// Opens the working copy in the desktop's spreadsheet program, started without a shell.
    bool OpenInDesktop() { return m_copy.OpenInDesktop(); }
    /// The file that Save writes; empty for a new workbook that has no name yet.
    std::filesystem::path SaveTarget() const;
    /// Takes the working copy into the workbook and saves the workbook, under `chosen` when it has no name yet.
    /// Without a name and without `chosen`, nothing is saved and the outcome asks for one.
    SaveOutcome Save(const std::filesystem::path& chosen = {});
    /// Saves, then hands the saved workbook to the program that opened it for an import.
    SaveOutcome AddMyData(const std::filesystem::path& chosen = {});
    /// Whether the working copy holds something that the workbook hasn't taken yet.
    bool HasUnsavedTyping() const;
    /// Once the working copy holds typing, the workbook counts as changed, as one that the user typed into does.
    void NoticeTyping();
    /// Closes the workbook without saving and quits its application, as closing the program does.
    void Close();
    /// Whether the workbook or its application is gone.
    bool IsGone() const;
    bool Shows(const ExcelServer::Application& application) const;

private:
    /// Reloads the workbook from the working copy.
    void TakeWorkingCopy();

    _com_ptr_t<ExcelServer::Application> m_application;
    _com_ptr_t<ExcelServer::Workbook> m_workbook;
    std::string m_title;
    Desktop::WorkingCopy m_copy;
};

} // namespace WorkbookWindow
