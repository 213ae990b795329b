#pragma once

#include "office/package/package.h"
#include "office/package/zip_input.h"

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Office
{

/// One entry of an archive being written: copied raw from the archive it was read from, or new bytes, or produced.
struct ZipOutputEntry
{
    std::string name;
    const ZipInput* source = nullptr;
    const ZipInput::Entry* original = nullptr;
    const std::string* bytes = nullptr;
    const PartProducerFactory* producer = nullptr;
};

/// Builds the archive and hands its bytes to `sink` in order. Throws PackageError, or what a producer threw.
void WriteZip(const std::vector<ZipOutputEntry>& entries, const std::function<void(std::string_view)>& sink);

} // namespace Office
