#pragma once

// The mapping of a formatted template: each field of the template's type takes the column of its defined name
// ("LHCF" and the field id for customers, "LHVF" for vendors, "LHIF" for items), so that a template keeps working
// when its columns move with their names, and is refused when a name was removed.

#include "include/host/util/tstring.h"

#include <cstdint>

class ExcelTemplateReader;
class ImportMapping;

class ExcelTemplateMapping
{
public:
    ExcelTemplateMapping(const std::uint16_t* fieldIds, std::uint16_t fieldCount, std::uint16_t importType,
                         ExcelTemplateReader* reader)
        : m_fieldIds(fieldIds), m_fieldCount(fieldCount), m_importType(importType), m_reader(reader)
    {
    }
    virtual ~ExcelTemplateMapping() = default;
    ExcelTemplateMapping(const ExcelTemplateMapping&) = delete;
    ExcelTemplateMapping& operator=(const ExcelTemplateMapping&) = delete;

    /// 0 when every field found its column; the reader's negative answer for the first name that it couldn't.
    virtual std::int32_t BuildMapping(ImportMapping* mapping);
    virtual void GetNamePrefix(Util::TString<char>* prefix) const = 0;

protected:
    std::uint16_t FieldCount() const { return m_fieldCount; }

private:
    const std::uint16_t* m_fieldIds;
    std::uint16_t m_fieldCount;
    std::uint16_t m_importType;
    ExcelTemplateReader* m_reader;
};

/// Builds the mapping of a template type from the reader's workbook: 0 when built, nonzero when a name is missing.
std::int32_t CreateTemplateMapping(std::uint16_t templateType, ExcelTemplateReader* reader, ImportMapping* mapping);
