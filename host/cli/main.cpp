/*
 * Runs one command line through to its exit code. The arguments are parsed into the global options
 * and the chosen command; then the trace, COM, the office servers, the front end and the two
 * presenters are set up in that order, and only after that does the command run. Bad usage, or an
 * answers script that raises an AnswersError, returns kWrongUsage before any command has run, and
 * a standard exception from the command gives kFailed.
 */
#include "host/cli/command.h"
#include "host/cli/output.h"
#include "host/company/company_error.h"
#include "host/document_window/presenter.h"
#include "host/forms/qt/front_end_choice.h"
#include "host/forms/qt/qt_front_end.h"
#include "host/forms/unattended/answers.h"
#include "host/workbook_window/presenter.h"
#include "include/platform/com/automation.h"
#include "office/excel/excel_registration.h"
#include "office/word/word_registration.h"

#include <algorithm>
#include <exception>
#include <string_view>

using namespace Host::Cli;

namespace
{

// The first word that is not an option of the program itself: the command that the user meant.
std::string_view CommandWord(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        // The value of --answers is a word of its own and must not be taken for the command: in
        // "--answers script.txt frob" both are stepped over and "frob" is returned. The form
        // --answers=script.txt starts with a dash and is skipped whole.
        const std::string_view word = argv[i];
        if (word == "--answers")
            ++i;
        else if (!word.starts_with("-"))
            return word;
    }
    return {};
}

bool IsCommand(const std::vector<std::unique_ptr<Command>>& commands, std::string_view word)
{
    return std::any_of(commands.begin(), commands.end(), [&](const auto& command) { return command->Name() == word; });
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The Ledgerhawk reference host: company files, reports, imports and letters."};
    app.require_subcommand(1);
    // The program's own options may also follow the command's.
    app.fallthrough();
    GlobalOptions options;
    app.add_flag("--verbose", options.verbose, "Show the trace on standard error");
    app.add_option("--answers", options.answers, "Answer the dialogs from this script")->check(CLI::ExistingFile);

    std::vector<std::unique_ptr<Command>> commands = AllCommands();
    for (const std::unique_ptr<Command>& command : commands)
        command->Declare(*app.add_subcommand(command->Name(), command->Description()));

    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        const std::string_view word = CommandWord(argc, argv);
        if (!word.empty() && !IsCommand(commands, word))
        {
            Say("ledgerhawk: \"" + std::string(word) + "\" is not a command; ledgerhawk --help lists them.");
            return kWrongUsage;
        }
        // CLI11 also reports --help by throwing, with an exit code of zero, so that ends as kDone;
        // its other codes are folded into kWrongUsage.
        const int shown = app.exit(error);
        return shown == 0 ? kDone : kWrongUsage;
    }

    SetVerbose(options.verbose);
    // The program's thread uses COM, as a desktop application's does; the office servers that the module activates
    // by ProgID are known for as long as the program runs.
    CoInitialize(nullptr);
    const auto excel = OfficeServers::RegisterExcel();
    const auto word = OfficeServers::RegisterWord();
    try
    {
        Forms::ChooseFrontEnd(options.answers);
    }
    catch (const Unattended::AnswersError& error)
    {
        Say(error.what());
        return kWrongUsage;
    }
    // An answers script turns windowed off even where there is a display.
    const bool windowed = options.answers.empty() && FormsQt::HasDisplay();
    WorkbookWindow::Install(windowed);
    DocumentWindow::Install(windowed);
    for (const std::unique_ptr<Command>& command : commands)
    {
        if (!app.got_subcommand(command->Name()))
            continue;
        try
        {
            return command->Run(options);
        }
        catch (const std::exception& error)
        {
            Say(error.what());
            return kFailed;
        }
    }
    // Parsing has required exactly one subcommand, and each was declared from this same list, so
    // the loop should have returned by now.
    return kWrongUsage;
}
