#pragma once

#include <string>
#include <string_view>

namespace Office
{

/// Text that can stand in a part: valid UTF-8 (text that is not is read as Windows-1252, as the module's narrow
/// texts are), without the control characters that XML cannot hold. TAB, LF and CR are kept.
std::string XmlSafeText(std::string_view text);

/// Appends text escaped for an XML text node or attribute value.
void AppendEscaped(std::string& out, std::string_view text);

} // namespace Office
