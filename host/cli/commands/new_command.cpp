/*
 * Creates a company file, empty or filled with sample books, and then puts the stock letter
 * templates in a folder beside it. The file comes first, and trouble with the templates is only
 * told to the user: the company stays and the run still succeeds.
 */
#include "host/cli/commands/new_command.h"

#include "host/cli/output.h"
#include "host/cli/sample/sample_company.h"
#include "host/company/company.h"
#include "include/host/core/directories.h"

#include <system_error>

namespace Host::Cli
{

namespace
{

constexpr const char* kLetterTemplates = "Ledgerhawk Letter Templates";

// Copies what is missing of the program's stock letter templates beside the company file; a file that is there
// already is the user's and stays.
void CopyMissing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // An existing folder is no error here, so the copy can be repeated, and each level of the
    // recursion makes its own folder before filling it.
    std::filesystem::create_directories(to);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(from))
    {
        const std::filesystem::path target = to / entry.path().filename();
        if (entry.is_directory())
            CopyMissing(entry.path(), target);
        else if (!std::filesystem::exists(target))
            std::filesystem::copy_file(entry.path(), target);
    }
}

void PutLetterTemplatesBeside(const std::filesystem::path& company)
{
    const std::filesystem::path stock = std::filesystem::path(GetStartupDir()) / kLetterTemplates;
    // With an error code, a folder that is absent or can't be examined gives false instead of
    // throwing, and both cases end in the message below.
    std::error_code error;
    if (!std::filesystem::is_directory(stock, error))
    {
        Say("The stock letter templates are not installed beside the program; the company has none.");
        return;
    }
    // Copying stops at the first file that fails; those already copied stay. Catching here keeps
    // the exception from making a finished company look like a failed run.
    try
    {
        // A bare file name has an empty parent path, so it is first resolved against the current
        // directory.
        CopyMissing(stock, std::filesystem::absolute(company).parent_path() / kLetterTemplates);
    }
    catch (const std::filesystem::filesystem_error& failure)
    {
        Say(std::string("The letter templates could not be copied beside the company: ") + failure.what());
    }
}

} // namespace

void NewCommand::Declare(CLI::App& command)
{
    command.add_option("COMPANY", m_company, "The company file to make")->required();
    command.add_flag("--sample", m_sample, "Fill it with a small business and a year of its books");
}

ExitStatus NewCommand::Run(const GlobalOptions&)
{
    // An ordinary company is named after its file without the folder and extension:
    // "books/Shop.dat" gives "Shop".
    const std::string name = m_sample ? std::string(kSampleCompanyName) : m_company.stem().string();
    // The empty function stands for a company with nothing to add; its type is spelled out so that
    // both arms of the conditional convert to std::function.
    const auto company =
        Company::Create(m_company, name, m_sample ? AddSampleBusiness : std::function<void(Company&)>{});
    Trace("made company " + company->Info().identity);
    PutLetterTemplatesBeside(m_company);
    Say(m_sample ? "Made the sample company " + m_company.string() + "."
                 : "Made the company " + m_company.string() + ".");
    ReportWritten(m_company);
    return kDone;
}

} // namespace Host::Cli
