#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing
{

struct ProgramResult
{
    int status = 0; ///< The exit status, or 128 plus the signal that ended the program.
    std::string out;
    std::string err;
};

/// Runs a program to its end, without a shell, standard input or display.
ProgramResult RunProgram(const std::vector<std::string>& command, const std::filesystem::path& folder = ".");

/// Runs Python source text with these sys.argv[1:], and returns what it printed. Throws when it fails.
std::string RunPython(const std::string& source, const std::vector<std::string>& arguments = {});

/// Has LibreOffice load the file and save it in `folder` in the format of an extension. Returns the new file.
std::filesystem::path ConvertWithLibreOffice(const std::filesystem::path& file, const std::string& extension,
                                             const std::filesystem::path& folder);

/// Has LibreOffice load a workbook, calculate every formula itself and save it as .xlsx in `folder`: the values of
/// the new file are LibreOffice's own, not the ones the workbook was saved with.
std::filesystem::path RecalculateWithLibreOffice(const std::filesystem::path& file,
                                                 const std::filesystem::path& folder);

/// Has the package checker in the folder beside the project judge a workbook or document as Excel or Word would, and
/// fails the test on what it finds. Does nothing where the project stands alone, without that folder.
void ExpectSoundPackage(const std::filesystem::path& file);

} // namespace Testing
