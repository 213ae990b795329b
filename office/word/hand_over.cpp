/*
 * Makes sure that documents left for the user exist as files. A saved document answers its own
 * path; a never-saved one is written under a free name, which the document remembers, so that a
 * repeated call writes nothing. The batch form applies this across the running applications.
 */
#include "office/word/hand_over.h"

#include "office/word/application.h"
#include "office/word/document.h"

#include <system_error>

namespace WordServer
{

namespace
{

constexpr const char* kExtension = ".docx";

// With "Letter.docx" and "Letter 2.docx" taken, the answer is "Letter 3.docx". If the check itself
// fails, exists answers false through the error code and the name counts as free.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::string& stem)
{
    std::error_code error;
    std::filesystem::path file = folder / (stem + kExtension);
    for (int number = 2; std::filesystem::exists(file, error); ++number)
        file = folder / (stem + " " + std::to_string(number) + kExtension);
    return file;
}

} // namespace

std::filesystem::path HandOver(Document& document, const std::filesystem::path& folder, const std::string& stem)
{
    if (!document.File().empty())
        return document.File();
    if (document.HandedOver().empty())
    {
        const std::filesystem::path file = FreeName(folder, stem);
        document.Model().Save(file);
        // Recorded only after the save has returned, so a save that throws is tried again by the
        // next call.
        document.SetHandedOver(file);
    }
    return document.HandedOver();
}

std::vector<std::filesystem::path> HandOverShownDocuments(const std::filesystem::path& folder, const std::string& stem)
{
    std::vector<std::filesystem::path> written;
    for (Application* application : Application::Running())
    {
        for (const _com_ptr_t<Document>& document : application->OpenDocuments())
        {
            if (!document->File().empty() || (!application->Visible() && !document->ForUser()))
                continue;
            // A document handed over earlier is listed again with its first file.
            written.push_back(HandOver(*document, folder, stem));
        }
    }
    return written;
}

} // namespace WordServer
