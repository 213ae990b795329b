#include "src/frame/commands/command_factory.h"

#include "include/host/commands/instance.h"
#include "include/host/util/string_functions.h"
#include "src/frame/commands/module_commands.h"
#include "src/frame/module_targets.h"

#include <memory>
#include <new>

namespace Factories
{
namespace
{

constexpr const char* kImportExcel = "lhw:import_excel";
constexpr const char* kSynchronizeContacts = "lhw:synchronize_contacts";
constexpr const char* kWriteLetters = "lhw:write_letters";

bool IsNamed(const Util::TString<char>& name, const char* fullName)
{
    return Util::CompareStrings(name.c_str(), fullName, Util::CaseSensitivity::Insensitive) ==
           Util::StringCompareResult::Equal;
}

/// A command on the host's instance that runs only while a company file is open.
template <class Command>
LHCommand* CreateCompanyCommand(const char* internalName)
{
    auto command = std::unique_ptr<Command>(new (std::nothrow) Command(GetLHWinInstance(), internalName));
    if (!command)
        return nullptr;
    AConstrictorList constrictors;
    constrictors.AddConstrictor(AConstrictor::CompanyFileOpen, AConstrictorSense::Required,
                                AConstrictorDomain::CompanyFile);
    command->AddConstrictors(constrictors);
    return command.release();
}

} // namespace

LHCommand* LHOXIntgLHCommandFactory::CreateCommand(const Util::TString<char>& name)
{
    if (IsNamed(name, kImportExcel))
        return CreateCompanyCommand<ImportLHCommands>("import_excel");
    if (IsNamed(name, kSynchronizeContacts))
        return CreateCompanyCommand<SyncContactCommand>("sync_contacts");
    if (IsNamed(name, kWriteLetters))
        return CreateWriteLettersCommand();
    return nullptr;
}

} // namespace Factories

extern "C" __attribute__((visibility("default"))) Factories::ILHCommandFactory* GetLHCommandFactory()
{
    static Factories::LHOXIntgLHCommandFactory factory;
    return &factory;
}
