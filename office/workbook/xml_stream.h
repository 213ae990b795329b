#pragma once

#include "office/package/part_stream.h"

#include <string>
#include <string_view>

namespace Office
{

/// Receives the events of a part read piece by piece. Names are as written, prefixes included.
class XmlStreamHandler
{
public:
    virtual ~XmlStreamHandler() = default;
    /// `attributes` alternates names and values and ends with a null.
    virtual void Start(std::string_view name, const char** attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
    virtual void Comment(std::string_view) {}
    virtual void Instruction(std::string_view, std::string_view) {}
};

/// Streams a part through the handler without ever holding it whole. A document type declaration is refused,
/// as in every part we read. Throws PackageError (Damaged, Unsafe), or what the handler throws.
void StreamXml(PartReader& reader, XmlStreamHandler& handler, std::string_view partName);

/// The value of an attribute in an expat attribute list; null when it is not there.
const char* FindAttribute(const char** attributes, std::string_view name);

/// Writes events back as XML text: for the parts of a stream that are kept as they were.
class XmlCapture
{
public:
    void Start(std::string_view name, const char** attributes);
    void End(std::string_view name);
    void Text(std::string_view text);
    void Comment(std::string_view text);
    void Instruction(std::string_view target, std::string_view data);
    /// The text so far; the capture is empty afterwards.
    std::string Take();

private:
    void CloseStart();

    std::string m_text;
    bool m_startOpen = false;
};

} // namespace Office
