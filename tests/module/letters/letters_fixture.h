/*
 * Sets up and takes down the surroundings that the Word letter tests share: a registered Word
 * server, COM, the attached module and a front end that records messages instead of showing them.
 * The fixture registers Word through a member initialiser, so that happens before its constructor
 * body starts COM and attaches the module. Tests then call the letter functions, look at the
 * recorded texts and the running Words, and read a saved template's tag through a Python script.
 */
#pragma once

#include "host/forms/model/front_end.h"
#include "include/platform/com/activation.h"
#include "include/platform/windows/modules.h"
#include "office/word/application.h"
#include "office/word/word_registration.h"
#include "platform/com/server_faults.h"
#include "src/letters/word_session.h"

#include "tests/support/files/programs.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LettersTesting
{

/// Records the messages that the user would see, and answers each as read.
class RecordingFrontEnd final : public Forms::FrontEnd
{
public:
    void RunModal(Forms::Window&) override {}
    SHORT Ask(Forms::MessageRequest& message) override
    {
        texts.push_back(message.text);
        return 1;
    }
    std::optional<std::string> ChooseFile(const Forms::FileRequest&) override { return std::nullopt; }
    std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }

    std::vector<std::string> texts;
};

inline constexpr const char* kLetterTypeReader = R"PY(
import re, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as package:
    custom = package.read('docProps/custom.xml') if 'docProps/custom.xml' in package.namelist() else b''
    found = re.search(rb'name="LetterType"><vt:lpwstr>([^<]*)<', custom)
print(found.group(1).decode() if found else '')
)PY";

inline std::string LetterTypeOf(const std::string& file)
{
    // The script prints an empty line when the package has no LetterType property, so after the
    // newlines are cut such a file gives an empty string.
    std::string type = Testing::RunPython(kLetterTypeReader, {file});
    while (!type.empty() && type.back() == '\n')
        type.pop_back();
    return type;
}

class WordLayerTest : public ::testing::Test
{
protected:
    WordLayerTest()
    {
        // Each run keeps its temporary files, the merge data among them, in a folder of its own.
        ::setenv("TMP", m_temporary.Path().c_str(), 1);
        CoInitialize(nullptr);
        // Attached as the host attaches it, so that its message tables are found.
        m_module = LoadLibraryA("lhoxintg");
        Forms::SetFrontEnd(&m_frontEnd);
    }

    ~WordLayerTest() override
    {
        // The session's Word goes first, while COM and the module are still up. The front end is
        // unset before the member it points to is destroyed, and the registration is reset by hand
        // because members are destroyed after this body, which would be after CoUninitialize.
        ReleaseWordApplication();
        Forms::SetFrontEnd(nullptr);
        FreeLibrary(m_module);
        Com::Faults::ClearAll();
        m_registration.reset();
        CoUninitialize();
    }

    static std::vector<WordServer::Application*> Running() { return WordServer::Application::Running(); }

    Testing::ScratchFolder m_temporary;
    Testing::ScratchFolder m_folder;
    std::unique_ptr<OfficeServers::WordRegistration> m_registration = OfficeServers::RegisterWord();
    RecordingFrontEnd m_frontEnd;
    HMODULE m_module = nullptr;
};

} // namespace LettersTesting
