#pragma once

// A document: its model, the file it came from, and its mail-merge settings. Once it is closed (or its application
// has quit), every call refuses.

#include "include/platform/com/dispatch_object.h"
#include "office/document/word_document.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string>

namespace WordServer
{

class Application;

/// A document's settings as a mail-merge main document.
struct MergeSettings
{
    int32_t mainDocumentType;
    int32_t destination;
    std::filesystem::path dataSource; ///< empty until a data source is opened
};

class Document : public Com::DispatchObject<Document>
{
public:
    static const Com::DispatchTable<Document>& Table();

    Document(Application& application, Office::WordDocument model, std::filesystem::path file, std::string name,
             bool readOnly);

    IDispatchPtr Tables();
    IDispatchPtr Sections();
    IDispatchPtr MailMerge();
    std::string FullName() const;
    void SaveAs(const std::u16string& fileName, const VARIANT& fileFormat, const VARIANT& lockComments,
                const VARIANT& password, const VARIANT& addToRecentFiles, const VARIANT& writePassword,
                const VARIANT& readOnlyRecommended, const VARIANT& embedTrueTypeFonts,
                const VARIANT& saveNativePictureFormat, const VARIANT& saveFormsData, const VARIANT& saveAsAOCELetter);
    void Save();
    void Activate();
    IDispatchPtr PageSetup();
    void Close(const VARIANT& saveChanges, const VARIANT& originalFormat, const VARIANT& routeDocument);

    // For the server's other objects.
    Office::WordDocument& Model();
    Application& App() const;
    const std::filesystem::path& File() const { return m_file; }
    /// A document made for the user to print or keep, such as the envelopes: it is handed over even from a hidden Word.
    void GiveToUser() { m_forUser = true; }
    bool ForUser() const { return m_forUser; }
    /// The file that a never-saved document was written to for the user, once it was; empty before.
    const std::filesystem::path& HandedOver() const { return m_handedOver; }
    void SetHandedOver(std::filesystem::path file) { m_handedOver = std::move(file); }
    /// Takes the document's content from another file, as the word processor does when the user reloads it from
    /// there. Custom properties that the file lacks are kept: they carry what the letters know of the document.
    void Reload(const std::filesystem::path& file);
    MergeSettings& Merge() { return m_merge; }
    /// Where the search for the next marked detail table goes on; null at the start.
    pugi::xml_node& DetailTableCursor() { return m_detailTableCursor; }
    /// The application has quit or let the document go: it refuses from now on.
    void Detach() noexcept { m_application = nullptr; }

private:
    void CheckOpen() const;
    void SaveTo(const std::filesystem::path& file);

    Application* m_application;
    Office::WordDocument m_model;
    std::filesystem::path m_file; ///< empty for a document never saved
    std::string m_name;
    bool m_readOnly;
    bool m_forUser = false;
    std::filesystem::path m_handedOver;
    MergeSettings m_merge;
    pugi::xml_node m_detailTableCursor;
};

} // namespace WordServer
