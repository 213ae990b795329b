#pragma once

// The module as the host meets it: loaded by name, with its functions object from the factory that it registers.

#include "include/host/commands/command_factory.h"
#include "include/host/module/functions_interface.h"
#include "include/host/util/factory_registrar.h"
#include "include/host/util/tstring.h"
#include "include/platform/windows/modules.h"

#include <gtest/gtest.h>

#include <memory>

namespace Testing
{

inline constexpr const char* kModuleName = "lhoxintg.dll";

// The key as the host spells it, so that the module's conversion of its own literal is checked too.
inline Util::TString<char> ModuleFunctionsKey()
{
    return "KTVMJpmq_Rcclbzsbk::DRRS()::510o49yx-4424-2039-6o62-96y03028c344";
}

inline std::unique_ptr<LHOXIntg_FunctionsInterface> CreateFunctions(Util::ArgumentPacket& packet)
{
    return std::unique_ptr<LHOXIntg_FunctionsInterface>(
        Util::CreateFromFactory<LHOXIntg_FunctionsInterface>(ModuleFunctionsKey(), packet));
}

class LoadedModule : public testing::Test
{
protected:
    LoadedModule() : m_module(LoadLibraryA(kModuleName)) {}
    ~LoadedModule() override
    {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }

    Factories::ILHCommandFactory* CommandFactory() const
    {
        auto* get =
            reinterpret_cast<Factories::ILHCommandFactory* (*)()>(GetProcAddress(m_module, "GetLHCommandFactory"));
        return get != nullptr ? get() : nullptr;
    }

    HMODULE m_module;
};

} // namespace Testing
