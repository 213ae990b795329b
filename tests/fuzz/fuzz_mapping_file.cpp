// A mapping file carried from another company file, or made by hand: reading it, and each mapping it offers.

#include "fuzz_input.h"
#include "module_attached.h"
#include "src/import/dialogs/mapping_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::AttachModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& file = Fuzz::AsFile(data, size, ".map");
    ImportMappingsImporter importer;
    if (importer.Read(Util::TString<char>(file.c_str())).Succeeded())
        for (std::int32_t index = 0; index < importer.GetMappingCount(); ++index)
            if (const ImportMapping* mapping = importer.GetMapping(index))
                (void)mapping->GetName();
    return 0;
}
