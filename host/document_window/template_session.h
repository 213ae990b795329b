#pragma once

// A letter template shown to the user through a working copy: the template is written to a ".docx" file that the
// desktop's word processor edits, and taken back from it before anything is added to it and whenever it is saved.
// What the user saved in the copy is always taken in first, so a field that is added never costs the user's typing.

#include "host/desktop/working_copy.h"
#include "include/platform/com/com_ptr.h"
#include "office/word/application.h"

#include <filesystem>
#include <string>
#include <vector>

namespace WordServer
{
class Document;
} // namespace WordServer

namespace DocumentWindow
{

/// What an action answers: the file it wrote, or why it wrote nothing.
struct Outcome
{
    std::filesystem::path written;
    std::string problem;
};

class TemplateSession
{
public:
    TemplateSession(_com_ptr_t<WordServer::Application> application, _com_ptr_t<WordServer::Document> document,
                    const std::filesystem::path& folder);
    ~TemplateSession();
    TemplateSession(const TemplateSession&) = delete;
    TemplateSession& operator=(const TemplateSession&) = delete;

    std::string Title() const { return m_title; }
    const std::filesystem::path& WorkingCopy() const { return m_copy.Path(); }
    /// The template's own file, where Save and Close put it back.
    std::filesystem::path Template() const;
    /// Writes the working copy from the template; false when it could not be written.
    bool Write();
    bool OpenInDesktop() { return m_copy.OpenInDesktop(); }
    /// The merge fields that the add-in's menu offers for the template's letter type.
    std::vector<WordServer::MenuItem> Fields() const;
    /// Takes in what the user saved, adds the field's merge field at the end of the letter, and writes the working
    /// copy again.
    Outcome InsertField(const WordServer::MenuItem& field);
    /// Takes in what the user saved and saves the template to its own file.
    Outcome Save();
    /// Whether the working copy or the template holds something that the template's file lacks.
    bool HasUnsaved() const;
    /// Closes the template without saving and quits its word processor, as closing the program does.
    void Close();
    /// Whether the template or its application is gone.
    bool IsGone() const;
    bool Shows(const WordServer::Application& application) const;

private:
    /// Reloads the template from the working copy when the user saved something there since.
    void TakeWorkingCopy();

    _com_ptr_t<WordServer::Application> m_application;
    _com_ptr_t<WordServer::Document> m_document;
    std::string m_title;
    Desktop::WorkingCopy m_copy;
    /// The template holds something that its file lacks.
    bool m_changed = false;
};

} // namespace DocumentWindow
