// A comma-separated file that a user hands to the import: the header, then every record until the reader stops.

#include "fuzz_input.h"
#include "module_attached.h"
#include "src/import/engine/import_delimited_data_reader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::AttachModule();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& file = Fuzz::AsFile(data, size, ".csv");
    const Util::TString<char> name(file.c_str());
    ImportDelimitedDataReader reader(&name, nullptr, ',');
    if (reader.Open().Succeeded())
    {
        std::uint32_t count = 0;
        reader.ReadHeader(&count);
        while (reader.ReadNextRecord(&count).Succeeded())
        {
        }
        reader.Close();
    }
    return 0;
}
