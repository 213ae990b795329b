/*
 * Finds the running program's folder on the first call and keeps it, with a closing slash, until
 * the process ends. If the link can't be read, the folder is "./".
 */
#include "include/host/core/directories.h"

#include <filesystem>
#include <string>
#include <system_error>

const char* GetStartupDir()
{
    static const std::string folder = [] {
        std::error_code error;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string("./") : program.parent_path().string() + "/";
    }();
    return folder.c_str();
}
