// A letter template as a word processor may have saved it, or damaged it: opening, saving again and reopening.

#include "fuzz_input.h"
#include "office/document/word_document.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& file = Fuzz::AsFile(data, size, ".docx");
    try
    {
        Office::WordDocument document = Office::WordDocument::Open(file);
        const std::filesystem::path saved = file.parent_path() / "saved.docx";
        document.Save(saved);
        Office::WordDocument::Open(saved);
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
