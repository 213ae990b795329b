#include "src/letters/folders/template_manager.h"

#include "include/host/forms/forms.h"
#include "include/host/forms/messages.h"
#include "include/host/util/message_text.h"
#include "include/host/util/tstring.h"
#include "src/frame/module_instance.h"
#include "src/letters/data/letter_kinds.h"
#include "src/letters/folders/letter_folders.h"
#include "src/letters/template_documents.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace
{

constexpr SHORT kLettersTable = 1999;
constexpr SHORT kWarning = 0;
constexpr SHORT kNameDialog = 1921;
constexpr SHORT kTypeDialog = 1922;
constexpr std::size_t kLongestDisplayName = 252;
constexpr std::size_t kLongestFileName = 259;
constexpr std::size_t kMessageSize = 1024;
constexpr LONG kKindRadioSize = 2;
constexpr const char* kAllowedPunctuation = "$%'-_@~`!(){}^#&+,;=[]";

enum LettersMessage : SHORT
{
    kMovingTitle = 10,
    kDeletingTitle = 11,
    kMoveQuestion = 12,
    kSameTypeChosen = 14,
    kIllegalName = 15,
    kEmptyName = 18,
    kExistsInTarget = 19,
    kNoSuchName = 20,
    kDeleteQuestion = 21,
    kExistsAlready = 24,
    kNamesTooLong = 28,
};

void Warn(SHORT message)
{
    WarnMsgO(kWarning, Util::SourceContext(), GetModuleInstance(), kLettersTable, message, false);
}

std::string Text(SHORT message)
{
    char text[kMessageSize] = {};
    GetIndStringC(text, GetModuleInstance(), kLettersTable, message);
    return text;
}

bool AskYesNo(SHORT title, SHORT question)
{
    return MessageContextContainer::YesNoMsgO(Util::SourceContext(), Text(title).c_str(), Text(question).c_str()) == 1;
}

std::string Lowercase(std::string text)
{
    for (char& byte : text)
        byte = static_cast<char>(std::tolower(static_cast<unsigned char>(byte)));
    return text;
}

bool IsLegalNameByte(unsigned char byte)
{
    return byte >= 128 || std::isalnum(byte) || byte == ' ' || std::strchr(kAllowedPunctuation, byte) != nullptr;
}

std::optional<fs::path> CompanyTypeFolder(std::int32_t type)
{
    return GetLetterTemplateFolder(type, LetterFolderBase::Company);
}

bool NameExists(const std::string& name, LHLetterTypes type)
{
    const auto folder = CompanyTypeFolder(type);
    std::error_code error;
    return folder && (fs::exists(*folder / (name + ".doc"), error) || fs::exists(*folder / (name + ".docx"), error));
}

void ShowSystemError(const char* caption, const std::error_code& error)
{
    LHWarnMsgO(kWarning, Util::SourceContext(), (std::string(caption) + "\n\n" + error.message()).c_str(), false);
}

} // namespace

bool CWLTemplateManager::Init(LHLetterTypes type)
{
    m_type = type;
    m_rows.clear();
    const auto folder = CompanyTypeFolder(type);
    std::error_code error;
    if (!folder || !fs::is_directory(*folder, error))
        return true;
    bool skippedLong = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(*folder, error))
    {
        const std::string fileName = entry.path().filename().string();
        const std::string extension = Lowercase(entry.path().extension().string());
        if (!entry.is_regular_file(error) || extension.rfind(".doc", 0) != 0)
            continue;
        // Word keeps its lock files beside an open document.
        if (fileName.front() == '~')
            continue;
        const std::string displayName = entry.path().stem().string();
        if (fileName.size() > kLongestFileName || displayName.size() > kLongestDisplayName)
        {
            skippedLong = true;
            continue;
        }
        m_rows.push_back({displayName, fileName});
    }
    if (error)
        return false;
    std::sort(m_rows.begin(), m_rows.end(),
              [](const Row& a, const Row& b) { return Lowercase(a.displayName) < Lowercase(b.displayName); });
    if (skippedLong)
        Warn(kNamesTooLong);
    return true;
}

fs::path CWLTemplateManager::PathOfRow(std::int32_t row) const
{
    const auto folder = CompanyTypeFolder(m_type);
    return folder && IsRow(row) ? *folder / m_rows[static_cast<std::size_t>(row)].fileName : fs::path();
}

bool CWLTemplateManager::CheckLetterName(const std::string& name, LHLetterTypes type, CheckLetterNameType mode,
                                         bool show)
{
    const auto refuse = [show](SHORT message) {
        if (show)
            Warn(message);
        return false;
    };
    if (name.empty())
        return refuse(kEmptyName);
    if (!std::all_of(name.begin(), name.end(),
                     [](char byte) { return IsLegalNameByte(static_cast<unsigned char>(byte)); }))
        return refuse(kIllegalName);
    const bool exists = NameExists(name, type);
    if (mode == kNameMustNotExist && exists)
        return refuse(kExistsAlready);
    if (mode == kNameMustNotExistInTarget && exists)
        return refuse(kExistsInTarget);
    if (mode == kNameMustExist && !exists)
        return refuse(kNoSuchName);
    return true;
}

bool CWLTemplateManager::ConfirmLetterOpMsg(LetterOpType operation)
{
    switch (operation)
    {
    case kLetterOpMove:
        return AskYesNo(kMovingTitle, kMoveQuestion);
    case kLetterOpDelete:
        return AskYesNo(kDeletingTitle, kDeleteQuestion);
    case kLetterOpDuplicate:
    case kLetterOpRename:
        return true;
    case kLetterOpUnknown:
        break;
    }
    return false;
}

bool AskLetterTemplateName(std::string& name, LHLetterTypes type)
{
    Util::TString<char> edited(name.c_str());
    SHORT pressed = FormButton::Ok;
    if (!FormWinCreate(GetModuleInstance(), kNameDialog, &FormDefaultProc, nullptr, 0, nullptr, 0, 0, nullptr, 1,
                       &pressed, FormBinding::Edit, FormBinding::ByAddress, &edited) ||
        pressed == FormButton::Cancel)
        return false;
    name = edited.c_str();
    return CWLTemplateManager::CheckLetterName(name, type, kNameMustNotExist, true);
}

void CWLTemplateManager::SelectName(std::int16_t& row, const std::string& name) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row& r) { return r.displayName == name; });
    row = found == m_rows.end() ? static_cast<std::int16_t>(-1) : static_cast<std::int16_t>(found - m_rows.begin());
}

bool CWLTemplateManager::CopyOrMove(std::int16_t& row, const std::string& proposed, bool move)
{
    if (!IsRow(row))
        return false;
    const fs::path source = PathOfRow(row);
    std::string name = proposed;
    if (!AskLetterTemplateName(name, m_type))
        return false;
    const fs::path target = source.parent_path() / (name + source.extension().string());
    std::error_code error;
    if (fs::exists(target, error))
        error = std::make_error_code(std::errc::file_exists);
    else if (move)
        fs::rename(source, target, error);
    else
        fs::copy_file(source, target, fs::copy_options::none, error);
    if (error)
    {
        ShowSystemError(move ? "Error: Cannot Rename File" : "Error: Cannot Duplicate File", error);
        return false;
    }
    if (!Init(m_type))
        return false;
    SelectName(row, name);
    return true;
}

bool CWLTemplateManager::DuplicateLetterAtRow(std::int16_t& row)
{
    return IsRow(row) && CopyOrMove(row, "copy of " + m_rows[static_cast<std::size_t>(row)].displayName, false);
}

bool CWLTemplateManager::RenameLetterAtRow(std::int16_t& row)
{
    return IsRow(row) && CopyOrMove(row, m_rows[static_cast<std::size_t>(row)].displayName, true);
}

bool CWLTemplateManager::MoveLetterAtRow(std::int16_t& row)
{
    if (!IsRow(row))
        return false;
    std::int16_t kind = LetterTypeToWizardKind(m_type);
    SHORT pressed = FormButton::Ok;
    if (!FormWinCreate(GetModuleInstance(), kTypeDialog, &FormDefaultProc, nullptr, 0, nullptr, 0, 0, nullptr, 1,
                       &pressed, FormBinding::Radio, FormBinding::ByAddress, &kind, kKindRadioSize, FormBinding::Radio,
                       FormBinding::ByAddress, &kind, kKindRadioSize, FormBinding::Radio, FormBinding::ByAddress, &kind,
                       kKindRadioSize, FormBinding::Radio, FormBinding::ByAddress, &kind, kKindRadioSize,
                       FormBinding::Radio, FormBinding::ByAddress, &kind, kKindRadioSize, FormBinding::Radio,
                       FormBinding::ByAddress, &kind, kKindRadioSize, FormBinding::Radio, FormBinding::ByAddress, &kind,
                       kKindRadioSize) ||
        pressed == FormButton::Cancel)
        return false;
    const LHLetterTypes target = WizardKindToLetterType(kind);
    if (target == m_type)
    {
        Warn(kSameTypeChosen);
        return false;
    }
    const Row moved = m_rows[static_cast<std::size_t>(row)];
    if (!CheckLetterName(moved.displayName, target, kNameMustNotExistInTarget, true) ||
        !ConfirmLetterOpMsg(kLetterOpMove))
        return false;
    const auto targetFolder = CompanyTypeFolder(target);
    std::error_code error;
    if (!targetFolder || !fs::is_directory(*targetFolder, error))
        return false;
    const fs::path to = *targetFolder / moved.fileName;
    fs::rename(PathOfRow(row), to, error);
    if (error)
    {
        ShowSystemError("Error: Cannot Move File", error);
        return false;
    }
    LHWordSetLetterType(to.string().c_str(), target);
    if (!Init(target))
        return false;
    SelectName(row, moved.displayName);
    return true;
}

bool CWLTemplateManager::DeleteLetterAtRow(std::int16_t row)
{
    if (!IsRow(row) || !ConfirmLetterOpMsg(kLetterOpDelete))
        return false;
    std::error_code error;
    fs::remove(PathOfRow(row), error);
    if (error)
    {
        ShowSystemError("Error: Cannot Delete File", error);
        return false;
    }
    return Init(m_type);
}
