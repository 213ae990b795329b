#include "host/settings/ini_file.h"
#include "host/settings/session.h"
#include "include/host/settings/ini_files.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr const char* kUserIniPrefix = "ledgerhawk-user-";
constexpr const char* kIniSuffix = ".ini";
constexpr const char* kDataIni = "ledgerhawk-data.ini";
constexpr const char* kDebugIni = "ledgerhawk-debug.ini";
constexpr const char* kNobody = "nobody";
constexpr const char* kSystemProfile = "win.ini";

// A user's name as part of a file name: letters and digits stay, anything else becomes '_'.
std::string FileWord(const std::string& name)
{
    std::string word;
    for (const char c : name)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        word += plain ? c : '_';
    }
    return word.empty() ? kNobody : word;
}

// The functions hand out C texts that must outlive the call: each file's name is kept here.
const char* Kept(std::string& kept, const std::filesystem::path& path)
{
    kept = path.string();
    return kept.c_str();
}

// The largest prefix that fits in `size` bytes with a terminator, without cutting a character.
std::size_t FittingLength(const std::string& text, std::size_t size)
{
    if (size == 0)
        return 0;
    std::size_t length = std::min(text.size(), size - 1);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

} // namespace

const char* GetLHUserIniFileName()
{
    static thread_local std::string kept;
    const Host::Session* session = Host::Session::Current();
    const std::string user = session ? FileWord(session->User().fullName) : kNobody;
    return Kept(kept, Host::SettingsFolder() / (kUserIniPrefix + user + kIniSuffix));
}

const char* GetLHDataIniFileName()
{
    static thread_local std::string kept;
    return Kept(kept, Host::SettingsFolder() / kDataIni);
}

const char* GetLHDebugIniFileName()
{
    static thread_local std::string kept;
    return Kept(kept, Host::SettingsFolder() / kDebugIni);
}

DWORD _UtilGetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size, LPCSTR file)
{
    if (!buffer || size == 0)
        return 0;
    std::optional<std::string> value;
    if (section && key && file)
        value = Host::IniFile::Load(file).Get(section, key);
    const std::string text = value.value_or(fallback ? fallback : "");
    const std::size_t length = FittingLength(text, size);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

int _UtilGetPrivateProfileInt(LPCSTR section, LPCSTR key, int fallback, LPCSTR file)
{
    if (!section || !key || !file)
        return fallback;
    const std::optional<std::string> value = Host::IniFile::Load(file).Get(section, key);
    if (!value || value->empty())
        return fallback;
    char* end = nullptr;
    const long number = std::strtol(value->c_str(), &end, 10);
    return end == value->c_str() ? fallback : static_cast<int>(number);
}

BOOL _UtilWritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file)
{
    if (!section || !file)
        return FALSE;
    Host::IniFile ini = Host::IniFile::Load(file);
    if (!key)
        ini.RemoveSection(section);
    else if (!value)
        ini.Remove(section, key);
    else
        ini.Set(section, key, value);
    return ini.Save(file) ? TRUE : FALSE;
}

const char* GetSystemProfileFileName()
{
    static thread_local std::string kept;
    return Kept(kept, Host::SettingsFolder() / kSystemProfile);
}

DWORD _UtilGetProfileString(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, DWORD size)
{
    return _UtilGetPrivateProfileString(section, key, fallback, buffer, size, GetSystemProfileFileName());
}
